#include "database/VeritabaniOlusturucu.h"
#include "database/SorguCalistir.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Log.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

QStringList SonOlusturmaKomutlari;

namespace {

const QString kDbVersion = u"DBVERSION"_s;

const QString kAlanSilmeHatasi =
    u"Veritabanı güncellemesi sırasında alan silme hatası meydana geldi.  Lütfen diğer terminallerde programdan "
    u"çıkıp, programı yeniden başlatınız."_s;
const QString kForeignKeySilmeHatasi =
    u"Veritabanı güncellemesi sırasında foreign key silme hatası meydana geldi.  Lütfen diğer terminallerde "
    u"programdan çıkıp, programı yeniden başlatınız."_s;
const QString kIndeksSilmeHatasi =
    u"Veritabanı güncellemesi sırasında indeks silme hatası meydana geldi.  Lütfen diğer terminallerde programdan "
    u"çıkıp, programı yeniden başlatınız."_s;

std::optional<QStringList> &komutSatiri()
{
    static std::optional<QStringList> argumanlar;
    return argumanlar;
}

bool ayniAd(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool bos(const QString &s)
{
    return s.trimmed().isEmpty();
}

bool bos(const QStringList &satirlar)
{
    for (const QString &s : satirlar)
        if (!bos(s))
            return false;
    return true;
}

// The server's text, which spans several lines, as one line of the run's messages.
QString tekSatir(const QString &metin)
{
    QStringList parcalar;
    for (const QString &p : metin.split(u'\n')) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            parcalar << t;
    }
    return parcalar.join(u' ');
}

// A name read from the catalog, as an identifier of a statement: plain upper-case names as they are, others
// (created quoted) in double quotes, so that a drop hits the object the catalog named.
QString tanimlayici(const QString &ad)
{
    static const QRegularExpression duz(u"^[A-Z][A-Z0-9_$]*$"_s);
    if (duz.match(ad).hasMatch())
        return ad;
    return TirnakliAd(ad);
}

// The table names of one connection for the length of a run: the run asks for them at every table, and only its own
// statements change them.
struct TabloListesi
{
    TVeritabani *Vt = nullptr;
    std::optional<QSet<QString>> Adlar; // upper case
};
thread_local TabloListesi *etkinTabloListesi = nullptr;

class TabloListesiKapsami
{
public:
    explicit TabloListesiKapsami(TVeritabani *vt) : fOnceki(etkinTabloListesi)
    {
        fListe.Vt = vt;
        etkinTabloListesi = &fListe;
    }
    ~TabloListesiKapsami() { etkinTabloListesi = fOnceki; }
    TabloListesiKapsami(const TabloListesiKapsami &) = delete;
    TabloListesiKapsami &operator=(const TabloListesiKapsami &) = delete;

private:
    TabloListesi fListe;
    TabloListesi *fOnceki;
};

// A statement that went through and makes or drops a table keeps the run's list true.
void tabloListesiniIzle(TVeritabani *vt, const QString &sql)
{
    TabloListesi *l = etkinTabloListesi;
    if (!l || l->Vt != vt)
        return;
    static const QRegularExpression ifade(uR"(^\s*(CREATE|RECREATE|DROP)\s+TABLE\s+"?([^\s("]+))"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ifade.match(sql);
    if (!m.hasMatch())
        return;
    if (!l->Adlar) {
        // read before the change is counted in: the list sees committed tables only
        QSet<QString> adlar;
        for (const QString &a : vt->TabloAdlari())
            adlar.insert(a.trimmed().toUpper());
        l->Adlar = std::move(adlar);
    }
    const QString ad = m.captured(2).toUpper();
    if (m.captured(1).compare(u"DROP"_s, Qt::CaseInsensitive) == 0)
        l->Adlar->remove(ad);
    else
        l->Adlar->insert(ad);
}

// A group of the run: its statements share one commit. Firebird undoes a failed statement alone, but the run then
// takes the whole group back and runs it again statement by statement, the way that reports every failure as it
// comes; so does a commit that fails.
thread_local bool topluKipte = false;
struct GrupBozuldu
{
};

// Messages of a group wait for its commit: a group that runs again shows them then, once.
thread_local QList<TVtMesaj> bekleyenMesajlar;

void mesajGoster(const QString &metin, const QString &baslik = QString(), TVtMesajTuru tur = TVtMesajTuru::Bilgi)
{
    if (topluKipte)
        bekleyenMesajlar.append(TVtMesaj{metin, baslik, tur, {}});
    else
        VeritabaniMesajiGoster(metin, baslik, tur);
}

void tabloListesiniUnut()
{
    if (etkinTabloListesi)
        etkinTabloListesi->Adlar.reset();
}

QStringList *hataListesi(const TFirebirdTableCreator &tablo)
{
    return tablo.Designer() ? &tablo.Designer()->VeritabaniBaglantiHatalari : nullptr;
}

// Runs the statements of one step on the connection's update transaction. Outside a group each statement is
// committed on its own: Firebird applies most DDL at commit, so a failure there is rolled back alone and the next
// statement starts on a clean transaction.
class Calistirici
{
public:
    Calistirici(TVeritabani *vt, QStringList *hatalar) : fVt(vt), fTr(vt->DefaultUpdateTransaction()), fHatalar(hatalar)
    {
    }

    std::optional<TVeritabaniHatasi> yurut(const QString &sql)
    {
        SonOlusturmaKomutlari << sql;
        if (topluKipte) {
            bool bozuldu = false;
            try {
                fVt->Calistir(sql, fTr);
            } catch (const TVeritabaniHatasi &) {
                bozuldu = true;
            }
            if (bozuldu)
                throw GrupBozuldu();
            tabloListesiniIzle(fVt, sql);
            return std::nullopt;
        }
        try {
            fVt->Calistir(sql, fTr);
            fTr->CommitRetaining();
            tabloListesiniIzle(fVt, sql);
            return std::nullopt;
        } catch (const TVeritabaniHatasi &e) {
            geriAl();
            qCInfo(lcDatabase).noquote() << "komut başarısız:" << tekSatir(e.Mesaj());
            return e;
        }
    }

    // False and the server's text when the statement or its commit failed; nothing is reported.
    bool dene(const QString &sql, QString *hata = nullptr)
    {
        const auto e = yurut(sql);
        if (e && hata)
            *hata = tekSatir(e->Mesaj());
        return !e;
    }

    // A failure adds "<what failed>: <server's text>" to the run's messages.
    bool calistir(const QString &sql, const QString &neYapilamadi)
    {
        QString hata;
        if (dene(sql, &hata))
            return true;
        hataEkle(neYapilamadi + u": "_s + hata);
        return false;
    }

    void hataEkle(const QString &satir)
    {
        qCWarning(lcDatabase).noquote() << satir;
        if (fHatalar)
            *fHatalar << satir;
    }

    // A catalog read; its errors reach the caller.
    QList<QVector<QVariant>> oku(const QString &sql, const QList<std::pair<QString, QVariant>> &parametreler = {})
    {
        SonOlusturmaKomutlari << sql;
        QList<QVector<QVariant>> satirlar;
        {
            TSorgu s(fVt, fTr);
            s.SetSQL(sql);
            for (const auto &[ad, deger] : parametreler)
                s.ParamByName(ad).SetValue(deger);
            s.ExecQuery();
            while (!s.Eof()) {
                satirlar << s.Satir();
                s.Next();
            }
        }
        return satirlar;
    }

    void commit()
    {
        if (!topluKipte)
            fTr->CommitRetaining();
    }

private:
    void geriAl()
    {
        try {
            fTr->RollbackRetaining();
        } catch (const TVeritabaniHatasi &) {
            try {
                fTr->Rollback();
            } catch (const TVeritabaniHatasi &e) {
                qCWarning(lcDatabase).noquote() << "transaction geri alınamadı:" << tekSatir(e.Mesaj());
            }
        }
    }

    TVeritabani *fVt;
    TTransaction *fTr;
    QStringList *fHatalar;
};

// --- catalog ---------------------------------------------------------------------------------------------------

struct Sutun
{
    QString Ad;
    int Uzunluk = 0;     // character length, 0 for columns that are not characters
    bool Alanli = false; // typed by a user domain: never widened or dropped here
};

QList<Sutun> sutunlariOku(Calistirici &c, const QString &tablo)
{
    QList<Sutun> sutunlar;
    const auto satirlar =
        c.oku(u"SELECT TRIM(RF.RDB$FIELD_NAME), TRIM(RF.RDB$FIELD_SOURCE), "
              u"CASE WHEN F.RDB$FIELD_TYPE IN (14, 37) THEN COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
              u"ELSE 0 END "
              u"FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
              u"WHERE RF.RDB$RELATION_NAME = :TABLO ORDER BY RF.RDB$FIELD_POSITION"_s,
              {{u"TABLO"_s, tablo.trimmed().toUpper()}});
    for (const auto &s : satirlar)
        sutunlar << Sutun{s.value(0).toString(), s.value(2).toInt(), !s.value(1).toString().startsWith(u"RDB$"_s)};
    return sutunlar;
}

struct Indeks
{
    QString Ad;
    QString Kisit; // the constraint the index carries: "PRIMARY KEY", "FOREIGN KEY", "UNIQUE" or empty
};

QList<Indeks> indeksleriOku(Calistirici &c, const QString &tablo)
{
    QList<Indeks> liste;
    const auto satirlar = c.oku(u"SELECT TRIM(I.RDB$INDEX_NAME), (SELECT FIRST 1 TRIM(RC.RDB$CONSTRAINT_TYPE) "
                                u"FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
                                u"FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :TABLO "
                                u"AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$' ORDER BY I.RDB$INDEX_ID"_s,
                                {{u"TABLO"_s, tablo.trimmed().toUpper()}});
    for (const auto &s : satirlar)
        liste << Indeks{s.value(0).toString(), s.value(1).toString()};
    return liste;
}

bool indeksVar(Calistirici &c, const QString &tablo, const QString &indeks)
{
    return !c.oku(u"SELECT 1 FROM RDB$INDICES WHERE RDB$RELATION_NAME = :TABLO AND RDB$INDEX_NAME = :INDEKS"_s,
                  {{u"TABLO"_s, tablo.trimmed().toUpper()}, {u"INDEKS"_s, indeks.trimmed().toUpper()}})
                .isEmpty();
}

QStringList yabanciAnahtarlariOku(Calistirici &c, const QString &tablo)
{
    QStringList adlar;
    for (const auto &s : c.oku(u"SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                               u"WHERE RDB$RELATION_NAME = :TABLO AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' "
                               u"ORDER BY RDB$CONSTRAINT_NAME"_s,
                               {{u"TABLO"_s, tablo.trimmed().toUpper()}}))
        adlar << s.value(0).toString();
    return adlar;
}

bool generatorVar(Calistirici &c, const QString &ad)
{
    return !c.oku(u"SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :AD"_s, {{u"AD"_s, ad.toUpper()}})
                .isEmpty();
}

bool viewVar(Calistirici &c, const QString &ad)
{
    return !c.oku(u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :AD AND RDB$VIEW_BLR IS NOT NULL"_s,
                  {{u"AD"_s, ad.trimmed().toUpper()}})
                .isEmpty();
}

// --- headers of triggers and procedures ------------------------------------------------------------------------
// Firebird keeps only the body of a procedure (and of a trigger, from its AS on) as source text, so "the stored
// source occurs in the new text" misses a changed header. The header is read by a small parser and compared
// with the catalog; whatever the parser does not understand counts as changed (an ALTER is harmless).

struct Sozcuk
{
    QString Metin; // words upper-cased; quoted names as written; other signs one by one
    bool Tirnakli = false;
};

QList<Sozcuk> sozcuklereAyir(const QString &s)
{
    QList<Sozcuk> liste;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (s.mid(i, 2) == u"--"_s) {
            const qsizetype j = s.indexOf(u'\n', i);
            i = j < 0 ? n : j + 1;
        } else if (s.mid(i, 2) == u"/*"_s) {
            const qsizetype j = s.indexOf(u"*/"_s, i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            QString ic;
            while (j < n) {
                if (s.at(j) == c) {
                    if (j + 1 < n && s.at(j + 1) == c) {
                        ic += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                ic += s.at(j++);
            }
            liste << Sozcuk{c == u'"' ? ic : u'\'' + ic + u'\'', true};
            i = j + 1;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
            qsizetype j = i;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == u'_' || s.at(j) == u'$'))
                ++j;
            liste << Sozcuk{s.mid(i, j - i).toUpper(), false};
            i = j;
        } else {
            liste << Sozcuk{QString(c), false};
            ++i;
        }
    }
    return liste;
}

bool sozcukMu(const Sozcuk &s, const char *kelime)
{
    return !s.Tirnakli && s.Metin == QLatin1StringView(kelime);
}

// The words ahead of the AS that opens the body; nullopt when there is none.
std::optional<QList<Sozcuk>> baslik(const QStringList &kod)
{
    const QList<Sozcuk> t = sozcuklereAyir(kod.join(u'\n'));
    int derinlik = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (sozcukMu(t[i], "("))
            ++derinlik;
        else if (sozcukMu(t[i], ")"))
            --derinlik;
        else if (derinlik == 0 && sozcukMu(t[i], "AS"))
            return t.mid(0, i);
    }
    return std::nullopt;
}

// What a trigger's code says ahead of its AS. ALTER TRIGGER leaves what the code does not name as it was, so
// only what is named is compared.
struct TriggerBasligi
{
    std::optional<int> Tip; // RDB$TRIGGER_TYPE
    std::optional<int> Konum;
    std::optional<bool> Pasif;
};

std::optional<TriggerBasligi> triggerBasligiCoz(const QStringList &kod)
{
    const auto b = baslik(kod);
    if (!b)
        return std::nullopt;
    const QList<Sozcuk> &t = *b;
    TriggerBasligi sonuc;
    int i = 0;
    const auto var = [&](const char *k) { return i < t.size() && sozcukMu(t[i], k); };
    if (var("ACTIVE") || var("INACTIVE")) {
        sonuc.Pasif = var("INACTIVE");
        ++i;
    }
    if (var("BEFORE") || var("AFTER")) {
        const int onek = var("AFTER") ? 1 : 0;
        ++i;
        // Firebird's encoding of the event list: slots of two bits from bit 1 on, INSERT 1, UPDATE 2, DELETE 3.
        int ek = 0;
        for (int yuva = 0;; ++yuva) {
            int olay;
            if (var("INSERT"))
                olay = 1;
            else if (var("UPDATE"))
                olay = 2;
            else if (var("DELETE"))
                olay = 3;
            else
                return std::nullopt;
            if (yuva > 2)
                return std::nullopt;
            ek |= olay << (1 + 2 * yuva);
            ++i;
            if (!var("OR"))
                break;
            ++i;
        }
        sonuc.Tip = onek + ek - 1;
    }
    if (var("POSITION")) {
        ++i;
        bool tamam = false;
        const int konum = i < t.size() ? t[i].Metin.toInt(&tamam) : 0;
        if (!tamam)
            return std::nullopt;
        sonuc.Konum = konum;
        ++i;
    }
    if (i != t.size())
        return std::nullopt;
    return sonuc;
}

struct Parametre
{
    QString Ad;
    QString Tip; // "INTEGER", "VARCHAR(20)", "DECIMAL(18,4)", "BLOB SUB_TYPE 1" ...
    QString KarakterSeti;
    bool BosOlamaz = false;
    QString Varsayilan; // the default's words after "=" or DEFAULT, joined by blanks
};

// The words of a default value as one text, so that the header's and the catalogue's compare.
QString varsayilanMetni(const QList<Sozcuk> &t, qsizetype bas)
{
    QStringList l;
    for (qsizetype i = bas; i < t.size(); ++i)
        l << t[i].Metin;
    return l.join(u' ');
}

struct ProsedurBasligi
{
    QList<Parametre> Girdiler, Ciktilar;
};

std::optional<Parametre> parametreCoz(const QList<Sozcuk> &t)
{
    if (t.size() < 2)
        return std::nullopt;
    Parametre p;
    p.Ad = t[0].Metin;
    int j = 1;
    const auto var = [&](const char *k) { return j < t.size() && sozcukMu(t[j], k); };
    const auto sayi = [&](int &deger) {
        bool tamam = false;
        deger = j < t.size() && !t[j].Tirnakli ? t[j].Metin.toInt(&tamam) : 0;
        ++j;
        return tamam;
    };
    const auto uzunluk = [&](int &deger) {
        if (!var("("))
            return false;
        ++j;
        if (!sayi(deger) || !var(")"))
            return false;
        ++j;
        return true;
    };
    static const QSet<QString> tekKelime = {u"SMALLINT"_s, u"INTEGER"_s, u"BIGINT"_s,    u"FLOAT"_s,
                                            u"DATE"_s,     u"TIME"_s,    u"TIMESTAMP"_s, u"BOOLEAN"_s};
    const QString w = t[j].Tirnakli ? QString() : t[j].Metin;
    if (tekKelime.contains(w) || w == u"INT"_s) {
        p.Tip = w == u"INT"_s ? u"INTEGER"_s : w;
        ++j;
    } else if (w == u"DOUBLE"_s) {
        ++j;
        if (!var("PRECISION"))
            return std::nullopt;
        ++j;
        p.Tip = u"DOUBLE PRECISION"_s;
    } else if (w == u"DECIMAL"_s || w == u"NUMERIC"_s) {
        ++j;
        int hassasiyet = 0, olcek = 0;
        if (!var("("))
            return std::nullopt;
        ++j;
        if (!sayi(hassasiyet))
            return std::nullopt;
        if (var(",")) {
            ++j;
            if (!sayi(olcek))
                return std::nullopt;
        }
        if (!var(")"))
            return std::nullopt;
        ++j;
        p.Tip = u"%1(%2,%3)"_s.arg(w).arg(hassasiyet).arg(olcek);
    } else if (w == u"VARCHAR"_s || w == u"CHAR"_s || w == u"CHARACTER"_s) {
        ++j;
        bool degisken = w == u"VARCHAR"_s;
        if (!degisken && var("VARYING")) {
            degisken = true;
            ++j;
        }
        int n = 1;
        if (degisken || var("(")) {
            if (!uzunluk(n))
                return std::nullopt;
        }
        p.Tip = u"%1(%2)"_s.arg(degisken ? u"VARCHAR"_s : u"CHAR"_s).arg(n);
    } else if (w == u"BLOB"_s) {
        ++j;
        int altTip = 0;
        for (;;) {
            if (var("SUB_TYPE")) {
                ++j;
                if (var("TEXT")) {
                    altTip = 1;
                    ++j;
                } else if (var("BINARY")) {
                    altTip = 0;
                    ++j;
                } else if (!sayi(altTip)) {
                    return std::nullopt;
                }
            } else if (var("SEGMENT")) {
                ++j;
                int boy = 0;
                if (!var("SIZE"))
                    return std::nullopt;
                ++j;
                if (!sayi(boy))
                    return std::nullopt;
            } else {
                break;
            }
        }
        p.Tip = u"BLOB SUB_TYPE %1"_s.arg(altTip);
    } else {
        return std::nullopt; // domains, TYPE OF and the like
    }
    while (j < t.size()) {
        if (var("CHARACTER") && j + 2 < t.size() && sozcukMu(t[j + 1], "SET")) {
            p.KarakterSeti = t[j + 2].Metin.toUpper();
            j += 3;
        } else if (var("NOT") && j + 1 < t.size() && sozcukMu(t[j + 1], "NULL")) {
            p.BosOlamaz = true;
            j += 2;
        } else if (var("=") || var("DEFAULT")) {
            p.Varsayilan = varsayilanMetni(t, j + 1); // the default ends the parameter
            break;
        } else {
            return std::nullopt; // collations: not compared, so counted as changed
        }
    }
    return p;
}

// The parameter list from the "(" at t[i] on; i ends after its ")".
std::optional<QList<Parametre>> parametreListesiCoz(const QList<Sozcuk> &t, int &i)
{
    QList<Parametre> liste;
    if (i >= t.size() || !sozcukMu(t[i], "("))
        return std::nullopt;
    ++i;
    QList<Sozcuk> parca;
    int derinlik = 0;
    for (; i < t.size(); ++i) {
        const Sozcuk &s = t[i];
        if (sozcukMu(s, "("))
            ++derinlik;
        if (derinlik == 0 && (sozcukMu(s, ",") || sozcukMu(s, ")"))) {
            if (!parca.isEmpty() || sozcukMu(s, ",")) {
                const auto p = parametreCoz(parca);
                if (!p)
                    return std::nullopt;
                liste << *p;
            }
            parca.clear();
            if (sozcukMu(s, ")")) {
                ++i;
                return liste;
            }
            continue;
        }
        if (sozcukMu(s, ")"))
            --derinlik;
        parca << s;
    }
    return std::nullopt;
}

std::optional<ProsedurBasligi> prosedurBasligiCoz(const QStringList &kod)
{
    const auto b = baslik(kod);
    if (!b)
        return std::nullopt;
    const QList<Sozcuk> &t = *b;
    ProsedurBasligi sonuc;
    int i = 0;
    if (i < t.size() && sozcukMu(t[i], "(")) {
        const auto l = parametreListesiCoz(t, i);
        if (!l)
            return std::nullopt;
        sonuc.Girdiler = *l;
    }
    if (i < t.size() && sozcukMu(t[i], "RETURNS")) {
        ++i;
        const auto l = parametreListesiCoz(t, i);
        if (!l)
            return std::nullopt;
        sonuc.Ciktilar = *l;
    }
    if (i != t.size())
        return std::nullopt;
    return sonuc;
}

// The type of a catalog field in the parser's words; empty when it has none of them.
QString katalogTipi(int tip, int altTip, int karakter, int hassasiyet, int olcek)
{
    switch (tip) {
    case 7:
    case 8:
    case 16:
        if (altTip == 1 || altTip == 2)
            return u"%1(%2,%3)"_s.arg(altTip == 1 ? u"NUMERIC"_s : u"DECIMAL"_s).arg(hassasiyet).arg(-olcek);
        if (olcek != 0)
            return {};
        return tip == 7 ? u"SMALLINT"_s : tip == 8 ? u"INTEGER"_s : u"BIGINT"_s;
    case 10:
        return u"FLOAT"_s;
    case 27:
        return u"DOUBLE PRECISION"_s;
    case 12:
        return u"DATE"_s;
    case 13:
        return u"TIME"_s;
    case 35:
        return u"TIMESTAMP"_s;
    case 23:
        return u"BOOLEAN"_s;
    case 14:
        return u"CHAR(%1)"_s.arg(karakter);
    case 37:
        return u"VARCHAR(%1)"_s.arg(karakter);
    case 261:
        return u"BLOB SUB_TYPE %1"_s.arg(altTip);
    default:
        return {};
    }
}

struct KayitliProsedur
{
    QString Kaynak;
    QList<Parametre> Girdiler, Ciktilar;
};

std::optional<KayitliProsedur> prosedurOku(Calistirici &c, const QString &ad)
{
    const auto kaynak = c.oku(u"SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                              u"WHERE RDB$PROCEDURE_NAME = :AD AND RDB$PACKAGE_NAME IS NULL"_s,
                              {{u"AD"_s, ad}});
    if (kaynak.isEmpty())
        return std::nullopt;
    KayitliProsedur p;
    p.Kaynak = kaynak.first().value(0).toString();
    const auto satirlar =
        c.oku(u"SELECT TRIM(P.RDB$PARAMETER_NAME), P.RDB$PARAMETER_TYPE, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
              u"COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), "
              u"COALESCE(F.RDB$FIELD_SCALE, 0), TRIM(CS.RDB$CHARACTER_SET_NAME), COALESCE(P.RDB$NULL_FLAG, 0), "
              u"P.RDB$DEFAULT_SOURCE "
              u"FROM RDB$PROCEDURE_PARAMETERS P "
              u"LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
              u"LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
              u"WHERE P.RDB$PROCEDURE_NAME = :AD AND P.RDB$PACKAGE_NAME IS NULL "
              u"ORDER BY P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER"_s,
              {{u"AD"_s, ad}});
    for (const auto &s : satirlar) {
        Parametre prm;
        prm.Ad = s.value(0).toString();
        prm.Tip = katalogTipi(s.value(2).toInt(), s.value(3).toInt(), s.value(4).toInt(), s.value(5).toInt(),
                              s.value(6).toInt());
        prm.KarakterSeti = s.value(7).toString().toUpper();
        prm.BosOlamaz = s.value(8).toInt() != 0;
        // stored as written: "= -1" or "DEFAULT 'x'"
        if (const QString v = s.value(9).toString().trimmed(); !v.isEmpty())
            prm.Varsayilan = varsayilanMetni(sozcuklereAyir(v), 1);
        (s.value(1).toInt() == 0 ? p.Girdiler : p.Ciktilar) << prm;
    }
    return p;
}

bool parametrelerAyni(const QList<Parametre> &yeni, const QList<Parametre> &kayitli)
{
    if (yeni.size() != kayitli.size())
        return false;
    for (int i = 0; i < yeni.size(); ++i) {
        const Parametre &a = yeni[i];
        const Parametre &b = kayitli[i];
        if (a.Ad != b.Ad || b.Tip.isEmpty() || a.Tip != b.Tip || a.BosOlamaz != b.BosOlamaz ||
            a.Varsayilan != b.Varsayilan)
            return false;
        if (!a.KarakterSeti.isEmpty() && a.KarakterSeti != b.KarakterSeti)
            return false;
    }
    return true;
}

struct KayitliTrigger
{
    QString Kaynak;
    int Tip = 0;
    int Konum = 0;
    bool Pasif = false;
};

std::optional<KayitliTrigger> triggerOku(Calistirici &c, const QString &ad, const QString &tablo)
{
    const auto satirlar = c.oku(u"SELECT RDB$TRIGGER_SOURCE, RDB$TRIGGER_TYPE, COALESCE(RDB$TRIGGER_SEQUENCE, 0), "
                                u"COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                u"WHERE RDB$TRIGGER_NAME = :AD AND RDB$RELATION_NAME = :TABLO "
                                u"AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s,
                                {{u"AD"_s, ad}, {u"TABLO"_s, tablo}});
    if (satirlar.isEmpty())
        return std::nullopt;
    const auto &s = satirlar.first();
    return KayitliTrigger{s.value(0).toString(), s.value(1).toInt(), s.value(2).toInt(), s.value(3).toInt() != 0};
}

// --- texts -----------------------------------------------------------------------------------------------------

QString kuralMetni(TFirebirdForeignKeyType kural)
{
    switch (kural) {
    case fktCascade:
        return u"CASCADE"_s;
    case fktSetNull:
        return u"SET NULL"_s;
    case fktSetDefault:
        return u"SET DEFAULT"_s;
    case fktNoAction:
    default:
        return u"NO ACTION"_s;
    }
}

QString alanListesi(const QString &alanlar)
{
    QStringList l;
    for (const QString &a : alanlar.split(u','))
        l << a.trimmed().toUpper();
    return l.join(u',');
}

// The character set of a widened column. The server keeps the column's collation, and refuses a COLLATE
// clause in ALTER COLUMN ... TYPE, so only the set is named.
QString genisletmeKarakterSeti(const TFirebirdFieldDef &alan, const TVeriTAsarimi *bilesen)
{
    QString ks = alan.KarakterSeti.trimmed();
    if (ks.isEmpty() && bilesen)
        ks = bilesen->KarakterSeti.trimmed();
    return ks.isEmpty() ? QString() : u" CHARACTER SET "_s + ks;
}

// Points every table of the model at the run's connection and back again afterwards, so that no table keeps a
// pointer to the connection the run releases.
class TabloBaglantilari
{
public:
    TabloBaglantilari(TFirebirdDatabaseDesigner &d, TVeritabani *vt) : fVt(vt)
    {
        for (const auto &t : d)
            ekle(*t);
    }
    ~TabloBaglantilari()
    {
        for (const auto &[t, eski] : fEski)
            t->Connection = eski;
    }
    void ekle(TFirebirdTableCreator &t)
    {
        fEski.append({&t, t.Connection});
        t.Connection = fVt;
    }

private:
    TVeritabani *fVt;
    QList<std::pair<TFirebirdTableCreator *, TVeritabani *>> fEski;
};

TFirebirdTableCreator *dbVersionTablosu(TFirebirdDatabaseDesigner &d)
{
    const int i = d.IndexOf(kDbVersion);
    TFirebirdTableCreator *t = i >= 0 ? d[i] : d.Add();
    t->TableName = kDbVersion;
    if (!t->FieldDefs.Bul(u"ID"_s))
        t->FieldDefs.Add(u"ID"_s, fbtAutoInc, 0, false, 0, true);
    if (!t->FieldDefs.Bul(u"VERSION"_s))
        t->FieldDefs.Add(u"VERSION"_s, fbtInteger);
    if (!t->FieldDefs.Bul(u"DURUM"_s))
        t->FieldDefs.Add(u"DURUM"_s, fbtInteger);
    return t;
}

struct DBVersionSatiri
{
    bool SatirVar = false;
    bool DurumVar = false;
};

DBVersionSatiri dbVersionSatiri(TVeritabani *vt)
{
    DBVersionSatiri d;
    const QString sql = u"SELECT * FROM DBVERSION"_s;
    SonOlusturmaKomutlari << sql;
    TSorgu s(vt, vt->DefaultUpdateTransaction());
    s.SetSQL(sql);
    s.ExecQuery();
    d.SatirVar = !s.Eof();
    d.DurumVar = s.FieldIndex(u"DURUM"_s) >= 0;
    return d;
}

void dbVersionKomutu(TVeritabani *vt, const QString &sql)
{
    SonOlusturmaKomutlari << sql;
    vt->Calistir(sql, vt->DefaultUpdateTransaction());
    vt->DefaultUpdateTransaction()->CommitRetaining();
}

// The upgrade itself (the version check has passed). DURUM is 1 while it runs and 0 afterwards, whatever
// happened; VERSION is raised only when every step went through.
bool guncelle(TFirebirdDatabaseDesigner &d, TVeritabani *vt, TabloBaglantilari &baglantilar, int version,
              bool yeniVersiyonuKaydetme, bool silinenTablolarKaldirilsin)
{
    bool sonuc = true;
    QStringList &hatalar = d.VeritabaniBaglantiHatalari;
    const auto hata = [&](const QString &kalip, const QString &ad) {
        hatalar << kalip.arg(ad);
        sonuc = false;
    };
    const auto tabloAdimi = [&](TFirebirdTableCreator &t) {
        if (d.Tasarim)
            t.Tasarim = d.Tasarim;
        if (!CreateTable(t, d.fCharBooleanTipi))
            hata(u"%1 Tablosu Oluşturulamadı/Güncellenemedi."_s, t.TableName);
    };

    const int onceki = d.IndexOf(kDbVersion);
    TFirebirdTableCreator *dbv = dbVersionTablosu(d);
    if (onceki < 0)
        baglantilar.ekle(*dbv);
    bool durumYazildi = false;
    try {
        tabloAdimi(*dbv);
        DBVersionDurumYaz(vt, 1);
        durumYazildi = true;

        // Domains, generators and tables; then indexes; foreign keys; procedures; triggers; views: each group
        // stands on the ones before, committed.
        const auto grup = [&](const std::function<void()> &adim) {
            const QStringList oncekiHatalar = hatalar;
            const bool oncekiSonuc = sonuc;
            {
                topluKipte = true;
                bekleyenMesajlar.clear();
                bool bozuldu = false;
                try {
                    adim();
                    vt->DefaultUpdateTransaction()->CommitRetaining();
                } catch (const GrupBozuldu &) {
                    bozuldu = true;
                } catch (const TVeritabaniHatasi &e) {
                    qCInfo(lcDatabase).noquote() << "toplu commit başarısız:" << tekSatir(e.Mesaj());
                    bozuldu = true;
                } catch (...) {
                    topluKipte = false;
                    bekleyenMesajlar.clear();
                    throw;
                }
                topluKipte = false;
                const QList<TVtMesaj> mesajlar = std::exchange(bekleyenMesajlar, {});
                if (!bozuldu) {
                    for (const TVtMesaj &m : mesajlar)
                        VeritabaniMesajiGoster(m.Metin, m.Baslik, m.Tur);
                    return;
                }
            }
            vt->DefaultUpdateTransaction()->RollbackRetaining();
            tabloListesiniUnut();
            hatalar = oncekiHatalar;
            sonuc = oncekiSonuc;
            adim();
        };
        QList<TFirebirdTableCreator *> tablolar;
        for (const auto &t : d)
            if (!ayniAd(t->TableName, kDbVersion))
                tablolar << t.get();
        grup([&] {
            for (TFirebirdTableCreator *t : tablolar)
                tabloAdimi(*t);
        });
        grup([&] {
            for (TFirebirdTableCreator *t : tablolar)
                if (!CreateIndeks(*t))
                    hata(u"%1 Tablosunda İndeks Oluşturulamadı/Güncellenemedi."_s, t->TableName);
        });
        grup([&] {
            for (TFirebirdTableCreator *t : tablolar)
                if (!CreateForeignKeys(*t))
                    hata(u"%1 Tablosunda İlişkili Alan Oluşturulamadı/Güncellenemedi."_s, t->TableName);
        });
        grup([&] {
            if (!CreateProcedures(d, vt)) {
                hatalar << u"Saklı Prosedürler Oluşturulamadı/Güncellenemedi."_s;
                sonuc = false;
            }
        });
        grup([&] {
            for (TFirebirdTableCreator *t : tablolar)
                if (!CreateTriggers(*t))
                    hata(u"%1 Tablosunda Trigger Oluşturulamadı/Güncellenemedi."_s, t->TableName);
        });

        Calistirici c(vt, &hatalar);
        if (silinenTablolarKaldirilsin) {
            for (const QString &ad : vt->TabloAdlari()) {
                if (ayniAd(ad, kDbVersion) || KullaniciNesnesiMi(ad) || d.IndexOf(ad) >= 0)
                    continue;
                if (!c.calistir(u"DROP TABLE "_s + tanimlayici(ad) + u';', u"%1 tablosu silinemedi"_s.arg(ad)))
                    hata(u"%1 Tablosu silinemedi."_s, ad);
            }
        }

        // Views go from the last to the first, so that a view is dropped before the ones it reads.
        for (int i = d.Viewler.Count() - 1; i >= 0; --i) {
            const TVeriTasarimiView *v = d.Viewler[i];
            if (bos(v->ViewName) || KullaniciNesnesiMi(v->ViewName))
                continue;
            if (viewVar(c, v->ViewName))
                c.dene(u"DROP VIEW "_s + v->ViewName);
        }
        for (const auto &v : d.Viewler) {
            if (bos(v->ViewName) || bos(v->ViewSQL))
                continue;
            const QString sql = u"RECREATE VIEW "_s + v->ViewName + u'\n' + ViewASKontrolu(v->ViewSQL).join(u'\n');
            if (!c.calistir(sql, u"%1 görünümü oluşturulamadı"_s.arg(v->ViewName)))
                hata(u"%1 Gorunumu Oluşturulamadı/Güncellenemedi."_s, v->ViewName);
        }

        if (sonuc && !yeniVersiyonuKaydetme)
            DBVersionYaz(vt, version, 0);
        else
            DBVersionDurumYaz(vt, 0);
    } catch (...) {
        if (durumYazildi) {
            try {
                DBVersionDurumYaz(vt, 0);
            } catch (const TVeritabaniHatasi &e) {
                qCWarning(lcDatabase).noquote() << "DURUM geri alınamadı:" << tekSatir(e.Mesaj());
            }
        }
        throw;
    }
    return sonuc;
}

} // namespace

// --- small questions -------------------------------------------------------------------------------------------

bool UzakVeritabaniMi(const QString &ad)
{
    const QString a = ad.trimmed();
    return !a.startsWith(u'/') && a.indexOf(u':') > 0;
}

bool KullaniciNesnesiMi(const QString &Ad)
{
    return Ad.left(4).compare(u"usr_"_s, Qt::CaseInsensitive) == 0;
}

bool TabloVarMi(const QString &TabloAdi, TVeritabani *Connection)
{
    if (!Connection || !Connection->Connected() || bos(TabloAdi))
        return false;
    if (TabloListesi *l = etkinTabloListesi; l && l->Vt == Connection) {
        if (!l->Adlar) {
            QSet<QString> adlar;
            for (const QString &ad : Connection->TabloAdlari())
                adlar.insert(ad.trimmed().toUpper());
            l->Adlar = std::move(adlar);
        }
        return l->Adlar->contains(TabloAdi.trimmed().toUpper());
    }
    for (const QString &ad : Connection->TabloAdlari())
        if (ayniAd(ad, TabloAdi))
            return true;
    return false;
}

bool KomutSatirindaVarMi(const QString &Kelime)
{
    const QStringList argumanlar =
        komutSatiri().value_or(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
    const QString aranan = Kelime.toLower();
    for (const QString &a : argumanlar)
        if (a.toLower() == aranan)
            return true;
    return false;
}

void KomutSatiriArgumanlariniAta(std::optional<QStringList> Argumanlar)
{
    komutSatiri() = std::move(Argumanlar);
}

QStringList ViewASKontrolu(const QStringList &ViewSQL)
{
    const QString metin = ViewSQL.join(u'\n');
    // Find the first SELECT word outside quotes and comments and whether an AS word comes before it.
    const QList<Sozcuk> t = sozcuklereAyir(metin);
    bool asVar = false;
    bool selectVar = false;
    for (const Sozcuk &s : t) {
        if (sozcukMu(s, "AS"))
            asVar = true;
        if (sozcukMu(s, "SELECT")) {
            selectVar = true;
            break;
        }
    }
    if (!selectVar || asVar)
        return ViewSQL;
    // The word's place in the text: the first "select" not inside a quote or a comment.
    static const QRegularExpression select(u"\\bselect\\b"_s, QRegularExpression::CaseInsensitiveOption);
    qsizetype konum = -1;
    for (auto m = select.globalMatch(metin); m.hasNext();) {
        const qsizetype k = m.next().capturedStart();
        const QList<Sozcuk> once = sozcuklereAyir(metin.left(k) + u" SELECT"_s);
        if (!once.isEmpty() && sozcukMu(once.last(), "SELECT")) {
            konum = k;
            break;
        }
    }
    if (konum < 0)
        return ViewSQL;
    QString bas = metin.left(konum);
    while (!bas.isEmpty() && bas.back().isSpace())
        bas.chop(1);
    QStringList sonuc;
    if (!bas.isEmpty())
        sonuc << bas.split(u'\n');
    sonuc << u"AS"_s;
    sonuc << metin.mid(konum).split(u'\n');
    return sonuc;
}

bool IndeksReferansliMi(const TFirebirdTableCreator &Tablo, const QString &IndeksAdi)
{
    if (!Tablo.Tasarim)
        return false;
    const TFirebirdIndexDef *indeks = Tablo.IndexDefs.Bul(IndeksAdi);
    if (!indeks)
        return false;
    const QString alanlar = alanListesi(indeks->Fields);
    for (const auto &t : Tablo.Tasarim->YuklenmisTablolar())
        for (const auto &k : t->ForeignKeys)
            if (ayniAd(k->MasterTable, Tablo.TableName) && alanListesi(k->MasterFields) == alanlar)
                return true;
    return false;
}

// --- the file --------------------------------------------------------------------------------------------------

bool VeritabaniDosyasiOlustur(const QString &DosyaAdi, const QString &KullaniciAdi, const QString &Sifre,
                              int SayfaBoyutu, const QString &UzunlukMetni, const QString &IkinciDosya, int Dialect,
                              const QString &KarakterSeti, QString *Hata, QString *Ayrinti)
{
    if (Hata)
        Hata->clear();
    if (Ayrinti)
        Ayrinti->clear();
    const auto bildir = [&](const TVeritabaniHatasi &e) {
        const QString acik = e.KullaniciMesaji();
        if (Hata)
            *Hata = acik.isEmpty() ? tekSatir(e.Mesaj()) : acik;
        if (Ayrinti)
            *Ayrinti = tekSatir(e.Mesaj());
    };
    const QString kullanici = bos(KullaniciAdi) ? u"SYSDBA"_s : KullaniciAdi.trimmed();
    const bool uzak = UzakVeritabaniMi(DosyaAdi);
    if (uzak) {
        // A server's file is not visible from here: it exists when it can be attached.
        TVeritabani dene;
        dene.DatabaseName = DosyaAdi;
        dene.KullaniciAdi = kullanici;
        dene.Sifre = Sifre;
        try {
            dene.Connect();
            dene.Disconnect();
            return true;
        } catch (const TVeritabaniHatasi &e) {
            if (e.Tur() != TVtHataTuru::DosyaYok) {
                bildir(e);
                return false;
            }
        }
    } else {
        const QFileInfo bilgi(DosyaAdi);
        if (bilgi.exists()) {
            if (bilgi.size() != 0)
                return true;
            if (!QFile::remove(DosyaAdi))
                qCWarning(lcDatabase) << "boş veritabanı dosyası silinemedi:" << DosyaAdi;
        }
    }

    const QString karakterSeti = bos(KarakterSeti) ? u"WIN1254"_s : KarakterSeti.trimmed();
    const int dialect = Dialect < 1 ? 1 : Dialect;
    bool olustu = false;
    try {
        TVeritabani::VeritabaniOlustur(DosyaAdi, kullanici, Sifre, SayfaBoyutu, karakterSeti, dialect);
        olustu = true;
        if (!bos(IkinciDosya)) {
            TVeritabani vt;
            vt.DatabaseName = DosyaAdi;
            vt.KullaniciAdi = kullanici;
            vt.Sifre = Sifre;
            vt.SQLDialect = dialect;
            vt.Connect();
            QString sql =
                u"ALTER DATABASE ADD FILE '"_s + QString(IkinciDosya.trimmed()).replace(u'\'', u"''"_s) + u'\'';
            if (!bos(UzunlukMetni))
                sql += u' ' + UzunlukMetni.trimmed();
            SonOlusturmaKomutlari << sql;
            vt.Calistir(sql, vt.DefaultUpdateTransaction());
            vt.DefaultUpdateTransaction()->Commit();
            vt.Disconnect();
        }
        return true;
    } catch (const TVeritabaniHatasi &e) {
        bildir(e);
        // A file made here whose secondary file could not be added is new and empty: nothing is left half-made.
        if (olustu && !uzak)
            QFile::remove(DosyaAdi);
        return false;
    }
}

// --- the version -----------------------------------------------------------------------------------------------

TDBVersiyonu DBVersionSatiriniOku(TVeritabani &vt, TTransaction &tr)
{
    TDBVersiyonu v;
    // older versions lack DURUM
    TSorgu s(&vt, &tr);
    s.SetSQL(u"SELECT * FROM DBVERSION"_s);
    s.ExecQuery();
    if (!s.Eof()) {
        const int vi = s.FieldIndex(u"VERSION"_s);
        if (vi >= 0 && !s.Value(vi).isNull())
            v.Version = s.Value(vi).toInt();
        const int di = s.FieldIndex(u"DURUM"_s);
        if (di >= 0)
            v.Durum = s.Value(di).toInt();
    }
    return v;
}

TDBVersiyonu DBVersionOku(TVeritabani *Connection)
{
    TDBVersiyonu v;
    try {
        if (TabloVarMi(kDbVersion, Connection)) {
            SonOlusturmaKomutlari << u"SELECT * FROM DBVERSION"_s;
            v = DBVersionSatiriniOku(*Connection, *Connection->DefaultUpdateTransaction());
        }
        Connection->DefaultUpdateTransaction()->CommitRetaining();
    } catch (const TVeritabaniHatasi &e) {
        qCWarning(lcDatabase).noquote() << "DBVERSION okunamadı:" << tekSatir(e.Mesaj());
    }
    return v;
}

void DBVersionYaz(TVeritabani *Connection, int version, int Durum)
{
    const DBVersionSatiri d = dbVersionSatiri(Connection);
    const QString v = QString::number(version);
    QString sql;
    if (d.DurumVar && Durum >= 0)
        sql = d.SatirVar
                  ? u"UPDATE DBVERSION SET VERSION="_s + v + u", DURUM="_s + QString::number(Durum)
                  : u"INSERT INTO DBVERSION(VERSION,DURUM) VALUES ("_s + v + u", "_s + QString::number(Durum) + u')';
    else
        sql = d.SatirVar ? u"UPDATE DBVERSION SET VERSION="_s + v
                         : u"INSERT INTO DBVERSION(VERSION) VALUES ("_s + v + u')';
    dbVersionKomutu(Connection, sql);
}

void DBVersionDurumYaz(TVeritabani *Connection, int Durum)
{
    const DBVersionSatiri d = dbVersionSatiri(Connection);
    if (!d.DurumVar) {
        Connection->DefaultUpdateTransaction()->CommitRetaining();
        return;
    }
    const QString n = QString::number(Durum);
    dbVersionKomutu(Connection, d.SatirVar ? u"UPDATE DBVERSION SET DURUM="_s + n
                                           : u"INSERT INTO DBVERSION(DURUM) VALUES ("_s + n + u')');
}

QString BagliBilgisayarlar(TVeritabani *Connection)
{
    // A transaction of its own: the monitoring tables are a snapshot taken once per transaction.
    TTransaction tr(Connection, {u"read"_s, u"read_committed"_s, u"rec_version"_s, u"nowait"_s});
    const QString sql = u"SELECT TRIM(MON$REMOTE_ADDRESS), TRIM(MON$REMOTE_PROCESS), MON$REMOTE_PID "
                        u"FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                        u"AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION ORDER BY MON$ATTACHMENT_ID"_s;
    SonOlusturmaKomutlari << sql;
    QStringList adresler;
    {
        TSorgu s(Connection, &tr);
        s.SetSQL(sql);
        s.ExecQuery();
        while (!s.Eof()) {
            QString adres = s.Value(0).toString().trimmed();
            if (adres.isEmpty()) {
                // Embedded or local attachments carry no address; name what is known of the process.
                adres = u"yerel bağlantı"_s;
                const QString surec = QFileInfo(s.Value(1).toString().trimmed()).fileName();
                if (!surec.isEmpty())
                    adres += u" ("_s + surec + (s.Value(2).isNull() ? QString() : u", pid "_s + s.Value(2).toString()) +
                             u')';
            }
            if (!adresler.contains(adres))
                adresler << adres;
            s.Next();
        }
    }
    tr.Commit();
    return adresler.join(u'\n');
}

// --- one table -------------------------------------------------------------------------------------------------

bool CreateTable(TFirebirdTableCreator &Tablo, bool CharBooleanTipi)
{
    if (!Tablo.Connection || bos(Tablo.TableName))
        return false;
    Calistirici c(Tablo.Connection, hataListesi(Tablo));
    const QString &tablo = Tablo.TableName;
    const bool vardi = TabloVarMi(tablo, Tablo.Connection);
    const QList<Sutun> sutunlar = vardi ? sutunlariOku(c, tablo) : QList<Sutun>();
    const auto sutunBul = [&](const QString &ad) -> const Sutun * {
        for (const Sutun &s : sutunlar)
            if (ayniAd(s.Ad, ad))
                return &s;
        return nullptr;
    };
    bool tamam = true;

    // Character columns are widened, never shortened; other kinds are left as they are.
    if (vardi) {
        for (const auto &alan : Tablo.FieldDefs) {
            if (alan->DataType != fbtString && alan->DataType != fbtWideString)
                continue;
            const Sutun *s = sutunBul(alan->Name);
            if (!s || s->Alanli)
                continue;
            const QString alanAdi = alan->Name.toUpper();
            if (s->Uzunluk < alan->Size) {
                const QString sql = u"ALTER TABLE "_s + tablo + u"\nALTER COLUMN "_s + alanAdi + u"\nTYPE "_s +
                                    FirebirdTipMetni(alan->DataType, alan->Size, alan->Precision, CharBooleanTipi) +
                                    genisletmeKarakterSeti(*alan, Tablo.Tasarim) + u';';
                tamam &= c.calistir(sql, u"%1 tablosunun %2 alanı genişletilemedi"_s.arg(tablo, alanAdi));
            } else if (s->Uzunluk > alan->Size) {
                mesajGoster(tablo + u": "_s + alanAdi + u" alanının "_s + QString::number(s->Uzunluk) +
                            u" olan uzunluğunu "_s + QString::number(alan->Size) + u" olarak küçültemezsiniz."_s);
            }
        }
    }

    // Fields whose kind has no column type cannot be columns; a statement naming them would only fail.
    QStringList tanimlar;
    for (const auto &alan : Tablo.FieldDefs) {
        if (FirebirdTipMetni(alan->DataType, alan->Size, alan->Precision, CharBooleanTipi).isEmpty()) {
            qCWarning(lcDatabase) << "sütun türü olmayan alan atlandı:" << tablo << alan->Name;
            continue;
        }
        if (!vardi || !sutunBul(alan->Name))
            tanimlar << AlanTanimMetni(*alan, CharBooleanTipi);
    }
    bool olusturuldu = false;
    if (!vardi) {
        const QString sql = u"CREATE TABLE "_s + tablo + u" (\n"_s + tanimlar.join(u",\n"_s) + u"\n);"_s;
        olusturuldu = c.calistir(sql, u"%1 tablosu oluşturulamadı"_s.arg(tablo));
        tamam &= olusturuldu;
    } else if (!tanimlar.isEmpty()) {
        QStringList satirlar{u"ALTER TABLE "_s + tablo + u' '};
        for (const QString &t : std::as_const(tanimlar))
            satirlar << u"ADD "_s + t;
        const QString sql = satirlar.first() + u'\n' + satirlar.mid(1).join(u",\n"_s) + u';';
        tamam &= c.calistir(sql, u"%1 tablosuna alan eklenemedi"_s.arg(tablo));
    }

    if (vardi) {
        bool mesajVerildi = false;
        for (const Sutun &s : sutunlar) {
            if (s.Alanli || KullaniciNesnesiMi(s.Ad) || Tablo.FieldDefs.Bul(s.Ad))
                continue;
            if (!c.calistir(u"ALTER TABLE "_s + tablo + u"\nDROP "_s + tanimlayici(s.Ad),
                            u"%1 tablosunun %2 alanı silinemedi"_s.arg(tablo, s.Ad))) {
                tamam = false;
                if (!std::exchange(mesajVerildi, true))
                    mesajGoster(kAlanSilmeHatasi, u"HATA"_s, TVtMesajTuru::Uyari);
            }
        }

        mesajVerildi = false;
        for (const QString &ad : yabanciAnahtarlariOku(c, tablo)) {
            if (KullaniciNesnesiMi(ad))
                continue;
            bool semada = false;
            for (const auto &k : Tablo.ForeignKeys)
                semada = semada || ayniAd(k->Name, ad);
            if (semada)
                continue;
            if (!c.calistir(u"ALTER TABLE "_s + tablo + u" \nDROP CONSTRAINT "_s + tanimlayici(ad) + u"; "_s,
                            u"%1 tablosunun %2 ilişkisi silinemedi"_s.arg(tablo, ad))) {
                tamam = false;
                if (!std::exchange(mesajVerildi, true))
                    mesajGoster(kForeignKeySilmeHatasi, u"HATA"_s, TVtMesajTuru::Uyari);
            }
        }

        // Only a table whose schema names indexes loses the others. The indexes of primary and foreign keys
        // belong to those constraints, which the steps above look after.
        mesajVerildi = false;
        if (!Tablo.IndexDefs.isEmpty()) {
            for (const Indeks &i : indeksleriOku(c, tablo)) {
                if (KullaniciNesnesiMi(i.Ad) || Tablo.IndexDefs.Bul(i.Ad) || i.Kisit == u"PRIMARY KEY"_s ||
                    i.Kisit == u"FOREIGN KEY"_s)
                    continue;
                QString hata;
                // A UNIQUE constraint's index goes with its constraint.
                if (c.dene(u"DROP INDEX "_s + tanimlayici(i.Ad) + u"; "_s) ||
                    c.dene(u"ALTER TABLE %1 DROP CONSTRAINT %2;"_s.arg(tablo, tanimlayici(i.Ad)), &hata))
                    continue;
                c.hataEkle(u"%1 tablosunun %2 indeksi silinemedi: %3"_s.arg(tablo, i.Ad, hata));
                tamam = false;
                if (!std::exchange(mesajVerildi, true))
                    mesajGoster(kIndeksSilmeHatasi, u"HATA"_s, TVtMesajTuru::Uyari);
            }
        }
    }

    // Numbering of a new table: a generator and a trigger that fills the field on insert when it is null. An
    // AutoInc field added later to an existing table gets neither.
    if (olusturuldu) {
        for (const auto &alan : Tablo.FieldDefs) {
            if (alan->DataType != fbtAutoInc)
                continue;
            const QString g = tablo + u'_' + alan->Name + u"_AI"_s;
            const QString t = NumaralamaTetikleyicisiAdi(tablo, alan->Name);
            if (!generatorVar(c, g))
                tamam &= c.calistir(u"CREATE GENERATOR "_s + g, u"%1 sayacı oluşturulamadı"_s.arg(g));
            tamam &= c.calistir(u"SET GENERATOR "_s + g + u" TO 0"_s, u"%1 sayacı sıfırlanamadı"_s.arg(g));
            const QString sql = u"CREATE TRIGGER "_s + t + u" FOR "_s + tablo +
                                u"\nACTIVE BEFORE INSERT POSITION 0\nAS\nbegin\nIF (NEW."_s + alan->Name +
                                u" IS NULL) THEN NEW."_s + alan->Name + u"=GEN_ID("_s + g + u",1);\nend"_s;
            tamam &= c.calistir(sql, u"%1 trigger'ı oluşturulamadı"_s.arg(t));
        }
    }
    c.commit();
    return tamam;
}

bool CreateIndeks(TFirebirdTableCreator &Tablo)
{
    if (!Tablo.Connection || bos(Tablo.TableName))
        return false;
    if (Tablo.IndexDefs.isEmpty())
        return true;
    Calistirici c(Tablo.Connection, hataListesi(Tablo));
    const QString &tablo = Tablo.TableName;
    if (!TabloVarMi(tablo, Tablo.Connection)) {
        c.hataEkle(u"%1 tablosu veritabanında yok; indeksleri oluşturulamadı"_s.arg(tablo));
        return false;
    }
    bool tamam = true;
    for (const auto &i : Tablo.IndexDefs) {
        if (bos(i->Name) || indeksVar(c, tablo, i->Name))
            continue;
        QString sql;
        if (IndeksReferansliMi(Tablo, i->Name)) {
            sql = u"ALTER TABLE %1 ADD CONSTRAINT %2 UNIQUE (%3);"_s.arg(tablo, i->Name, i->Fields);
        } else {
            QStringList satirlar{u"CREATE "_s};
            if (i->Options.testFlag(fixUnique))
                satirlar << u"UNIQUE "_s;
            if (i->Options.testFlag(fixDescending))
                satirlar << u"DESCENDING "_s;
            satirlar << u"INDEX "_s + i->Name + u" ON "_s + tablo + u'(' + i->Fields + u");"_s;
            sql = satirlar.join(u'\n');
        }
        const auto e = c.yurut(sql);
        if (!e)
            continue;
        tamam = false;
        c.hataEkle(u"%1 indeksi oluşturulamadı: %2"_s.arg(i->Name, tekSatir(e->Mesaj())));
        mesajGoster(e->IBErrorCode() == 335544351
                        ? u"Index içindeki alan adları maksimum uzunluktan büyük :\n\n"_s + sql
                        : QString::number(e->IBErrorCode()) + u"   "_s + e->Mesaj() + u"\n\n"_s + sql,
                    QString(), TVtMesajTuru::Hata);
    }
    c.commit();
    return tamam;
}

bool CreateForeignKeys(TFirebirdTableCreator &Tablo)
{
    if (!Tablo.Connection || bos(Tablo.TableName))
        return false;
    if (Tablo.ForeignKeys.isEmpty())
        return true;
    Calistirici c(Tablo.Connection, hataListesi(Tablo));
    const QString &tablo = Tablo.TableName;
    if (!TabloVarMi(tablo, Tablo.Connection)) {
        c.hataEkle(u"%1 tablosu veritabanında yok; ilişkileri oluşturulamadı"_s.arg(tablo));
        return false;
    }
    const QStringList mevcut = yabanciAnahtarlariOku(c, tablo);
    bool tamam = true;
    for (const auto &k : Tablo.ForeignKeys) {
        if (bos(k->Name) || mevcut.contains(k->Name.trimmed(), Qt::CaseInsensitive))
            continue;
        QStringList satirlar{u"ALTER TABLE "_s + tablo,
                             u"ADD CONSTRAINT "_s + k->Name + u" FOREIGN KEY ("_s + k->Fields + u") REFERENCES "_s +
                                 k->MasterTable + u'(' + k->MasterFields + u')',
                             u" ON DELETE "_s + kuralMetni(k->Delete), u" ON UPDATE "_s + kuralMetni(k->Update)};
        if (!bos(k->IndexName))
            satirlar << u" USING INDEX \""_s + k->IndexName.trimmed() + u'"';
        const QString sql = satirlar.join(u'\n');
        if (!c.calistir(sql, u"%1 ilişkisi oluşturulamadı"_s.arg(k->Name))) {
            tamam = false;
            mesajGoster(u"Foreignkey oluşturma hatası : \n"_s + sql, u"HATA"_s, TVtMesajTuru::Hata);
        }
    }
    c.commit();
    return tamam;
}

QString NumaralamaTetikleyicisiAdi(const QString &tablo, const QString &alan)
{
    return u"TG_"_s + tablo + u'_' + alan;
}

bool CreateTriggers(TFirebirdTableCreator &Tablo)
{
    if (!Tablo.Connection || bos(Tablo.TableName))
        return false;
    if (Tablo.Triggers.isEmpty())
        return true;
    Calistirici c(Tablo.Connection, hataListesi(Tablo));
    const QString &tablo = Tablo.TableName;
    if (!TabloVarMi(tablo, Tablo.Connection)) {
        c.hataEkle(u"%1 tablosu veritabanında yok; trigger'ları oluşturulamadı"_s.arg(tablo));
        return false;
    }
    bool tamam = true;
    for (const auto &g : Tablo.Triggers) {
        if (bos(g->Name) || bos(g->Code))
            continue;
        const auto kayitli = triggerOku(c, g->Name.trimmed().toUpper(), tablo.trimmed().toUpper());
        const QString kod = g->Code.join(u'\n');
        const QString sql = kayitli ? u"ALTER TRIGGER "_s + g->Name + u'\n' + kod
                                    : u"CREATE TRIGGER "_s + g->Name + u"\nFOR "_s + tablo + u'\n' + kod;
        if (kayitli && !kayitli->Kaynak.isEmpty() && sql.contains(kayitli->Kaynak)) {
            const auto b = triggerBasligiCoz(g->Code);
            if (b && b->Tip.value_or(kayitli->Tip) == kayitli->Tip &&
                b->Konum.value_or(kayitli->Konum) == kayitli->Konum &&
                b->Pasif.value_or(kayitli->Pasif) == kayitli->Pasif)
                continue;
        }
        tamam &= c.calistir(sql, u"%1 trigger'ı oluşturulamadı/güncellenemedi"_s.arg(g->Name));
    }
    c.commit();
    return tamam;
}

bool CreateProcedures(TFirebirdDatabaseDesigner &Tasarimci, TVeritabani *Connection, TVeritabani *IstegeBagliDatabase)
{
    TVeritabani *vt = IstegeBagliDatabase ? IstegeBagliDatabase : Connection;
    if (!vt)
        return false;
    Calistirici c(vt, &Tasarimci.VeritabaniBaglantiHatalari);
    bool tamam = true;
    for (const auto &p : Tasarimci.Prosedurler) {
        if (bos(p->Name) || bos(p->Code))
            continue;
        const auto kayitli = prosedurOku(c, p->Name.trimmed().toUpper());
        const QString sql =
            (kayitli ? u"ALTER PROCEDURE "_s : u"CREATE PROCEDURE "_s) + p->Name + u'\n' + p->Code.join(u'\n');
        if (kayitli && !kayitli->Kaynak.isEmpty() && sql.contains(kayitli->Kaynak)) {
            const auto b = prosedurBasligiCoz(p->Code);
            if (b && parametrelerAyni(b->Girdiler, kayitli->Girdiler) &&
                parametrelerAyni(b->Ciktilar, kayitli->Ciktilar))
                continue;
        }
        tamam &= c.calistir(sql, u"%1 prosedürü oluşturulamadı/güncellenemedi"_s.arg(p->Name));
    }
    c.commit();
    return tamam;
}

// --- the run ---------------------------------------------------------------------------------------------------

bool CreateDataBase(TFirebirdDatabaseDesigner &tasarimci, const QString &DatabaseName,
                    bool AgUzerindenGuncellemeyeZorla, int version, bool CharBooleanTipi, bool YeniVersiyonuKaydetme,
                    bool SilinenTablolarKaldirilsin, const QString &VeritabaniKullaniciAdi,
                    const QString &VeritabaniSifresi, TVeritabani *Baglanti)
{
    TFirebirdDatabaseDesigner &d = tasarimci;
    QStringList &hatalar = d.VeritabaniBaglantiHatalari;
    hatalar.clear();
    d.VeritabaniBaglantiHataAyrintilari.clear();
    SonOlusturmaKomutlari.clear();
    const TVeriTAsarimi *bilesen = d.Tasarim;
    const QString karakterSeti =
        bilesen && !bos(bilesen->KarakterSeti) ? bilesen->KarakterSeti.trimmed() : u"WIN1254"_s;
    d.fCharBooleanTipi = bilesen ? bilesen->BooleanTipi == btString : CharBooleanTipi;

    // A model that failed to load (or is empty) would make the upgrade drop what the database holds.
    bool tabloVar = false;
    for (const auto &t : d)
        tabloVar = tabloVar || (!bos(t->TableName) && !ayniAd(t->TableName, kDbVersion));
    if (!tabloVar) {
        hatalar << u"Veri tasarımında tablo yok (tasarım yüklenemedi ya da boş). Veritabanı oluşturulmadı ve "
                   u"güncellenmedi."_s;
        return false;
    }

    const QString kullanici = bos(VeritabaniKullaniciAdi) ? u"SYSDBA"_s : VeritabaniKullaniciAdi.trimmed();
    bool dosyaTamam = false;
    try {
        QString neden, ayrinti;
        dosyaTamam = VeritabaniDosyasiOlustur(DatabaseName, kullanici, VeritabaniSifresi, 4096, QString(), QString(), 3,
                                              karakterSeti, &neden, &ayrinti);
        if (!dosyaTamam) {
            hatalar << u"Veritabanı oluşturulamadı."_s;
            if (!neden.isEmpty())
                hatalar << neden;
            if (!ayrinti.isEmpty() && ayrinti != neden)
                d.VeritabaniBaglantiHataAyrintilari << ayrinti;
        }
    } catch (const std::exception &e) {
        hatalar << u"Veritabanı oluşturulamadı!"_s << QString::fromUtf8(e.what());
    }
    if (version == 0)
        return dosyaTamam;
    if (!dosyaTamam && !AgUzerindenGuncellemeyeZorla)
        return false;

    bool sonuc = true;
    int eski = -1;
    std::unique_ptr<TVeritabani> kendi;
    if (!Baglanti) {
        kendi = std::make_unique<TVeritabani>();
        kendi->KullaniciAdi = kullanici;
        kendi->Sifre = VeritabaniSifresi;
        kendi->SQLDialect = 3;
    } else if (Baglanti->DatabaseName != DatabaseName) {
        Baglanti->Disconnect();
    }
    TVeritabani *vt = Baglanti ? Baglanti : kendi.get();
    vt->DatabaseName = DatabaseName;
    TabloBaglantilari baglantilar(d, vt);
    TabloListesiKapsami tabloListesi(vt);
    try {
        vt->Connect();
    } catch (const TVeritabaniHatasi &e) {
        sonuc = false;
        // What the creation already told is not told twice.
        hatalar << u"Veritabanı bağlantısı kurulamadı."_s;
        const QString acik = e.KullaniciMesaji();
        const QString motor = tekSatir(e.Mesaj());
        if (acik.isEmpty()) {
            if (!hatalar.contains(motor))
                hatalar << motor;
        } else {
            if (!hatalar.contains(acik))
                hatalar << acik;
            if (!d.VeritabaniBaglantiHataAyrintilari.contains(motor))
                d.VeritabaniBaglantiHataAyrintilari << motor;
        }
    }

    if (vt->Connected()) {
        const TDBVersiyonu okunan = DBVersionOku(vt);
        eski = okunan.Version;
        const bool duzelt = KomutSatirindaVarMi(u"guncellemeduzelt"_s);
        if (okunan.Durum == 1 && !duzelt) {
            sonuc = false;
            hatalar << u"Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."_s;
        }
        if (sonuc && eski < version) {
            const QString digerleri = BagliBilgisayarlar(vt);
            if (!digerleri.isEmpty()) {
                sonuc = false;
                hatalar << u"Güncelleme yapılması için aşağıda bilgisayar yada ip adresi bulunan kullanıcıların "
                           u"uygulamadan çıkmış olması gerekir."_s +
                               u'\n' + digerleri;
            } else {
                sonuc = guncelle(d, vt, baglantilar, version, YeniVersiyonuKaydetme, SilinenTablolarKaldirilsin);
            }
        } else if (sonuc && okunan.Durum == 1) {
            // The switch let a state left behind pass and there is nothing to upgrade: clear it, or every later
            // start would be refused again.
            DBVersionDurumYaz(vt, 0);
        }
        vt->DefaultUpdateTransaction()->Commit();
    }

    d.Version_Eski = eski;
    d.Version_Yeni = (YeniVersiyonuKaydetme || !sonuc) ? eski : version;
    return sonuc;
}

// --- index statistics ------------------------------------------------------------------------------------------

namespace {
// The active user indexes of the tables (all of them for none), as the catalogue names them.
QStringList istatistikIndeksleri(TVeritabani &vt, TTransaction *tr, const QStringList &tablolar)
{
    QStringList adlar;
    TSorgu s(&vt, tr);
    QString kosul;
    for (int i = 0; i < tablolar.size(); ++i)
        kosul += (i ? u", :T"_s : u" AND RDB$RELATION_NAME IN (:T"_s) + QString::number(i);
    if (!kosul.isEmpty())
        kosul += u')';
    s.SetSQL(u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
             u"COALESCE(RDB$INDEX_INACTIVE, 0) = 0"_s +
             kosul + u" ORDER BY RDB$INDEX_NAME"_s);
    for (int i = 0; i < tablolar.size(); ++i)
        s.ParamByName(u"T"_s + QString::number(i)).SetValue(tablolar.at(i).toUpper());
    for (s.ExecQuery(); !s.Eof(); s.Next())
        adlar << s.Value(0).toString();
    return adlar;
}

void istatistikleriYenile(TVeritabani &vt, TTransaction *tr, const QStringList &adlar)
{
    // The names come from the catalogue and are quoted as they stand there.
    for (const QString &ad : adlar)
        vt.Calistir(u"SET STATISTICS INDEX \""_s + QString(ad).replace(u'"', u"\"\""_s) + u'"', tr);
}
} // namespace

int IndeksIstatistikleriniYenile(TVeritabani &vt, const QString &tablo)
{
    if (!vt.Connected())
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı açık değil."_s);
    TTransaction *tr = vt.DefaultUpdateTransaction();
    const QStringList adlar = istatistikIndeksleri(vt, tr, tablo.isEmpty() ? QStringList() : QStringList{tablo});
    try {
        istatistikleriYenile(vt, tr, adlar);
        tr->CommitRetaining();
    } catch (...) {
        try {
            tr->RollbackRetaining();
        } catch (const TVeritabaniHatasi &) {
        }
        throw;
    }
    return int(adlar.size());
}

int IndeksIstatistikleriniYenile(TVeritabani &vt, const QStringList &tablolar, TTransaction &islem)
{
    if (!vt.Connected())
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı açık değil."_s);
    const QStringList adlar = istatistikIndeksleri(vt, &islem, tablolar);
    istatistikleriYenile(vt, &islem, adlar);
    return int(adlar.size());
}
