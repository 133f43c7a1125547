/*
 * Turns a table name, a field list, criteria and joins into a SELECT and opens it as this data
 * set, optionally filling a grid. Open guards ac, which writes the statement text, binds the
 * values and then opens through a runner that works on this same object and is kept until Close.
 * Opening and fetching may run on a worker thread; row events raised there are held back and
 * announced as one signal when control returns. Commits and rollbacks go to the update
 * transaction, which may differ from the reading one.
 */
#include "database/VOZTablo.h"

#include "common/Cevirmeler.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/VOZVelnaField.h"
#include "database/VeritabaniMesaj.h"

#include <QRegularExpression>
#include <QSet>
#include <QThread>

// Stands in for the user code when nobody is logged in. It is not the administrator's code, so the
// permission join is still added for such a user.
const QString IcerikYetkisiYedekKullaniciKodu = QStringLiteral("misafir");

namespace {

// Matches a name that needs no quoting: a Latin letter or underscore, then letters, digits,
// underscores or dollar signs. Built once and shared by all calls.
const QRegularExpression &duzenliAd()
{
    static const QRegularExpression r(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return r;
}

// Firebird folds an unquoted name to upper case; doing it here keeps the quoting rule from turning "pel_x" into
// a case-sensitive "pel_x".
QString tabloAdiniDuzelt(const QString &ad)
{
    // A name outside the plain pattern, such as one with a blank or a Turkish letter, is only
    // trimmed and keeps its case.
    const QString a = ad.trimmed();
    return duzenliAd().match(a).hasMatch() ? a.toUpper() : a;
}

// Needs Turkish lower casing: in "YÖNETİCİ" the dotted capital İ has to become a plain i for the
// comparison to match.
bool yoneticiMi(const QString &kod)
{
    return TurkceKucukHarfeCevir(kod.trimmed()) == QStringLiteral("yönetici");
}

// Splits at commas outside brackets and quotes.
QStringList virgulleBol(const QString &metin)
{
    // Gives "AD" and " COALESCE(B,0) DESC" for "AD, COALESCE(B,0) DESC", since the second comma
    // lies at depth 1. A quote is ended only by the same kind of quote. The pieces are not
    // trimmed, and an empty text gives one empty piece.
    QStringList parcalar;
    QString parca;
    int derinlik = 0;
    QChar tirnak;
    for (const QChar c : metin) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == '\'' || c == '"')
            tirnak = c;
        else if (c == '(')
            ++derinlik;
        else if (c == ')')
            --derinlik;
        else if (c == ',' && derinlik == 0) {
            parcalar << parca;
            parca.clear();
            continue;
        }
        parca += c;
    }
    parcalar << parca;
    return parcalar;
}

} // namespace

// The name to put before a joined table's columns: "CARI AS C" gives C and "CARI" gives CARI. The
// 4 is the length of " AS " with both blanks.
QString JoinTakmaAdi(const QString &tabloAdi)
{
    const qsizetype i = tabloAdi.indexOf(QStringLiteral(" AS "), 0, Qt::CaseInsensitive);
    return i < 0 ? tabloAdi.trimmed() : tabloAdi.mid(i + 4).trimmed();
}

// ---------------------------------------------------------------------------------------------------------------

VOZTablo::VOZTablo(QObject *owner, TVeriTAsarimi *tasarim) : QObject(owner)
{
    SetTasarim(tasarim ? tasarim : VarsayilanVeriTasarimi);
}

VOZTablo::~VOZTablo()
{
    // Signals stay blocked while the runner is taken down, so listeners are not called about an
    // object that is being destroyed.
    const QSignalBlocker sessiz(this);
    for (auto &alan : fVelnaFieldList)
        alan->BaglantiyiKes();
    fSorguCalistir.reset();
}

void VOZTablo::SetTasarim(TVeriTAsarimi *tasarim)
{
    fTasarim = tasarim;
    // An open data set keeps its database and transactions; only the schema pointer has changed by
    // now.
    if (Active())
        return;
    TVeritabani *d = tasarim ? tasarim->DefaultDatabase : nullptr;
    if (!d && VarsayilanVeriTasarimi)
        d = VarsayilanVeriTasarimi->DefaultDatabase;
    SetDatabase(d);
    if (!d)
        return;
    // A transaction set earlier is kept as long as it belongs to the same database. The update
    // transaction, in contrast, is replaced each time a database is found.
    if (!Transaction() || Transaction()->Veritabani() != d)
        SetTransaction(d->DefaultTransaction());
    UpdateTransaction = d->DefaultUpdateTransaction();
}

TVeriTAsarimi *VOZTablo::etkinTasarim() const
{
    return fTasarim ? fTasarim : VarsayilanVeriTasarimi;
}

TBooleanTipi VOZTablo::BooleanTipi() const
{
    return fTasarim ? fTasarim->BooleanTipi : btInteger;
}

// --- criteria and joins --------------------------------------------------------------------------------------------

void VOZTablo::KriterEkle(const TTabloKriteri &kriter)
{
    // Field name and parameter name together identify a criterion. TARIH with :T1 and TARIH with
    // :T2 stand side by side, while a second TARIH with :T1 overwrites the first in place, so its
    // position and pointers to it stay valid.
    if (TTabloKritericlass *k = KriterBul(kriter.AlanAdi, kriter.ParametreAdi)) {
        *k = TTabloKritericlass(kriter);
        return;
    }
    fKriterler.push_back(std::make_unique<TTabloKritericlass>(kriter));
}

// Compares both names exactly, including case. The list keeps ownership; the pointer is valid
// until the criteria are cleared.
TTabloKritericlass *VOZTablo::KriterBul(const QString &alanAdi, const QString &parametreAdi) const
{
    for (const auto &k : fKriterler)
        if (k->AlanAdi == alanAdi && k->ParametreAdi == parametreAdi)
            return k.get();
    return nullptr;
}

void VOZTablo::KriterleriTemizle()
{
    fKriterler.clear();
}

void VOZTablo::JoinEkle(const TJoin &join)
{
    fJoinler.push_back(std::make_unique<TJoinclass>(join));
}

// A join that serves a hidden column is not added at all, so the statement does not carry it.
void VOZTablo::Join(bool sutunGorunur, const QString &anahtarAlan, const QString &tabloAdi,
                    const QString &eslestirilenAlan, const QString &veriAlani, const QString &ozelKosul,
                    const QString &yontem)
{
    if (sutunGorunur)
        JoinEkle(TJoin{tabloAdi, eslestirilenAlan, anahtarAlan, veriAlani, ozelKosul, yontem});
}

void VOZTablo::JoinleriTemizle()
{
    fJoinler.clear();
}

void VOZTablo::OzelAlanEkle(const QString &alanAdi, const QString &asAlanAdi, bool kosul)
{
    // There is a runner only from the first opening until Close; at other times the call has no
    // effect.
    if (fSorguCalistir)
        fSorguCalistir->OzelAlanEkle(alanAdi, asAlanAdi, kosul);
}

// --- opening -------------------------------------------------------------------------------------------------------

void VOZTablo::hataBildir(const QString &mesaj)
{
    HataMesaji = mesaj;
    if (!HataMesajiVerme)
        VeritabaniMesajiGoster(QStringLiteral("SQL HATASI :\n") + mesaj + QStringLiteral("\n---------------------\n") +
                                   SelectSQL.join('\n'),
                               QStringLiteral("HATA"), TVtMesajTuru::Hata);
}

bool VOZTablo::Open(const QString &tabloAdi, const QStringList &alanlar, const QList<TTabloKriteri> &kriterler,
                    const QString &firmaKodu, int yil, bool silinmeyenKayitlar, bool sadeceSQLOlustur,
                    bool threadKullan)
{
    // Drops the text of an earlier failure, so after the call a non-empty HataMesaji belongs to
    // this opening.
    HataMesaji.clear();
    bool acik = false;
    try {
        acik = ac(tabloAdi, alanlar, kriterler, firmaKodu, yil, silinmeyenKayitlar, sadeceSQLOlustur, threadKullan);
    } catch (const TVeritabaniHatasi &e) {
        hataBildir(e.Mesaj());
        return false;
    } catch (const std::exception &e) {
        hataBildir(QString::fromUtf8(e.what()));
        return false;
    }
    // outside the open's error guard: the grid's row event reports its own errors to the caller
    if (acik && !sadeceSQLOlustur && fGridView && fSorguCalistir)
        fSorguCalistir->GrideDoldur(fGridView, -1, -1, fGridSatiriDoldurProc);
    return acik;
}

// Joins the permission rows of the content kind YetkiIcerikTipi to the main table's ID, limited to
// the current user or one of his groups. User 7 in groups 4 and 5 gives KULLANICI_ID equal to 7 or
// KULLANICI_GRUBU_ID in (4,5). It must follow the Select call, as it appends to that text.
void VOZTablo::icerikYetkisiEkle(const QString &tablo)
{
    const TKullaniciBilgisi &k = AktifKullanici;
    // Nobody logged in (no code, or the ID of the empty record): the fallback user, who sees what user 2 and the
    // groups 3, 2 and 1 may see, rather than nothing.
    const bool girisYapildi = !k.KullaniciKodu.trimmed().isEmpty() && k.KullaniciID >= 0;
    const qint32 kullanici = girisYapildi ? k.KullaniciID : 2;
    const QString gruplar = girisYapildi ? GrupIDleriSQLMetni(k.UyeOlduguGrupIDleri) : QStringLiteral("3,2,1");
    const QString kod = girisYapildi ? k.KullaniciKodu : IcerikYetkisiYedekKullaniciKodu;
    // The administrator gets no permission join.
    if (yoneticiMi(kod))
        return;
    const QString n = QString::number(YetkiIcerikTipi), u = QString::number(kullanici);
    TSorguCalistir &r = *fSorguCalistir;
    r.Ekle("LEFT JOIN YON_ICERIK_YETKILERI ON (YON_ICERIK_YETKILERI.ICERIK_ID=" + tablo + ".ID)");
    r.Ekle("     AND (YON_ICERIK_YETKILERI.ICERIK_KODU=" + n + ")");
    r.Ekle("     AND (");
    r.Ekle("         (COALESCE(YON_ICERIK_YETKILERI.KULLANICI_ID,0)=COALESCE(" + u + ",0))");
    // An empty list would give IN (), which is not valid SQL, so the group line is left out.
    if (!gruplar.trimmed().isEmpty())
        r.Ekle("         OR (COALESCE(YON_ICERIK_YETKILERI.KULLANICI_GRUBU_ID,0) IN (" + gruplar.trimmed() + "))");
    r.Ekle("          )");
}

// The extra lines as they are sent: refused when a line could end the statement or hide the rest of it; the names
// of an ORDER BY are written as identifiers and, when the schema knows the table, must be its fields or names of
// the field list.
QStringList VOZTablo::ilaveSQLKontrol() const
{
    // The lines are checked as one text, so a bracket or quote may open on one line and close on a
    // later one.
    const QString metin = fIlaveSQL.join('\n');
    auto reddet = [](const QString &neden) {
        throw TVeritabaniHatasi(QStringLiteral("Ek SQL metni kabul edilmedi (%1).").arg(neden));
    };
    // Depth is tested at each closing bracket and not just at the end, so ")(" is refused although
    // its counts match.
    int derinlik = 0;
    QChar tirnak;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // Inside quotes only the closing quote matters: the semicolon in 'a;b' is data and passes.
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == '\'' || c == '"')
            tirnak = c;
        else if (c == ';')
            reddet(QStringLiteral("noktalı virgül"));
        else if ((c == '-' && metin.mid(i, 2) == "--") || (c == '/' && metin.mid(i, 2) == "/*"))
            reddet(QStringLiteral("açıklama"));
        else if (c == '(')
            ++derinlik;
        else if (c == ')' && --derinlik < 0)
            reddet(QStringLiteral("parantez"));
    }
    if (!tirnak.isNull())
        reddet(QStringLiteral("tırnak"));
    if (derinlik != 0)
        reddet(QStringLiteral("parantez"));

    // Without a schema, or for a table the schema does not know, this stays null and the sort
    // names are not compared with any field list.
    const TVeriTAsarimi *s = etkinTasarim();
    const TFirebirdTableCreator *tablo = s ? s->TabloBul(fTabloAdi) : nullptr;
    const int dialect = Database() ? Database()->SQLDialect : 3;
    static const QSet<QString> yonler = {"ASC", "ASCENDING", "DESC", "DESCENDING", "NULLS", "FIRST", "LAST"};
    static const QRegularExpression nitelikli(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    static const QRegularExpression siraBasi(QStringLiteral("^\\s*ORDER\\s+BY\\s+"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList sonuc;
    for (const QString &satir : fIlaveSQL) {
        // Only a line that begins with ORDER BY is taken apart and written anew; others go through
        // unchanged once the scan above has passed.
        const QRegularExpressionMatch m = siraBasi.match(satir);
        if (!m.hasMatch()) {
            sonuc << satir;
            continue;
        }
        QStringList ogeler;
        for (const QString &oge : virgulleBol(satir.mid(m.capturedEnd()))) {
            const QStringList sozcukler = oge.simplified().split(' ', Qt::SkipEmptyParts);
            if (sozcukler.isEmpty())
                reddet(QStringLiteral("boş sıralama"));
            // an expression goes as written (the checks above keep it inside the statement)
            if (!nitelikli.match(sozcukler.first()).hasMatch()) {
                ogeler << oge.trimmed();
                continue;
            }
            // After the name only direction and null-order words are accepted, or COLLATE with a
            // plain name, which is skipped as a pair. "AD COLLATE X DESC" passes, "AD FOO" is
            // refused.
            for (int k = 1; k < sozcukler.size(); ++k) {
                if (sozcukler.at(k).toUpper() == "COLLATE" && k + 1 < sozcukler.size() &&
                    duzenliAd().match(sozcukler.at(k + 1)).hasMatch())
                    ++k;
                else if (!yonler.contains(sozcukler.at(k).toUpper()))
                    reddet(oge.trimmed());
            }
            const QStringList adlar = sozcukler.first().toUpper().split('.');
            const QString alan = adlar.last();
            // A qualified name such as C.AD may belong to a joined table, so it is not looked up
            // in the main table's fields.
            bool biliniyor = !tablo || adlar.size() > 1 || tablo->FieldDefs.Bul(alan);
            // a name of the field list (an alias of a computed field) is known too
            for (const QString &secilen : SelectSQL) {
                // Only the lines before FROM are field entries. SelectSQL must therefore be
                // written already, which is why ac calls this check after Select.
                if (biliniyor || secilen.trimmed().toUpper() == "FROM")
                    break;
                QString t = secilen.trimmed();
                if (t.endsWith(','))
                    t.chop(1);
                biliniyor = AlanAdiniAyir(t, true).compare(alan, Qt::CaseInsensitive) == 0;
            }
            if (!biliniyor)
                reddet(QStringLiteral("%1 alanı %2 tablosunda yok").arg(alan, fTabloAdi));
            QStringList yazilan;
            for (const QString &a : adlar)
                yazilan << TanimlayiciYaz(a, dialect);
            // Each part of the name is written as an identifier and joined by the dot again, while
            // the words after it stay as typed: "c.ad desc" becomes C and AD as identifiers,
            // followed by desc.
            ogeler << (QStringList{yazilan.join('.')} + sozcukler.mid(1)).join(' ');
        }
        sonuc << "ORDER BY " + ogeler.join(", ");
    }
    return sonuc;
}

bool VOZTablo::ac(const QString &tabloAdi, const QStringList &alanlar, const QList<TTabloKriteri> &kriterler,
                  const QString &firmaKodu, int yil, bool silinmeyenKayitlar, bool sadeceSQLOlustur, bool threadKullan)
{
    // Conditions and extra lines are written before any value is bound, because a parameter exists
    // only when its name is in the text. Errors leave through exceptions that Open turns into
    // false.
    TVeriTAsarimi *S = etkinTasarim();
    const QString tablo = tabloAdiniDuzelt(tabloAdi);
    if (!fSorguCalistir)
        fSorguCalistir = std::make_unique<TSorguCalistir>(dtHariciDataSet, this, S, SerbestSQL);
    TSorguCalistir &r = *fSorguCalistir;
    // The catalogue is asked only when the runner has no key yet, the database is connected and a
    // table is named; when that brings nothing, ID is taken.
    if (r.BirincilAnahtar().trimmed().isEmpty()) {
        TVeritabani *d = S ? S->DefaultDatabase : nullptr;
        QString k = d && d->Connected() && !tablo.isEmpty() ? BirincilAnahtarBul(d, tablo).trimmed() : QString();
        r.SetBirincilAnahtar(k.isEmpty() ? QStringLiteral("ID") : k);
    }
    const QString K = r.BirincilAnahtar();
    fTabloAdi = tablo;

    QList<TTabloKriteri> argumanKriterleri;
    bool yilKosulu = false, firmaKosulu = false;
    // With SerbestSQL this whole block is passed over: no joins, criteria, year or firm conditions
    // are added and no values are bound here.
    if (!SerbestSQL) {
        // The data set writes its modify statements from the table and key itself; the runner builds none.
        UpdateTableName = tablo;
        KeyFields = K;
        // Table PEL_X with key ID uses the generator PEL_X_ID_AI.
        GeneratorName = tablo + "_" + K + "_AI";
        WhenGetGenID = wgOnNewRecord;
        InsertSQL.clear();
        UpdateSQL.clear();
        DeleteSQL.clear();
        RefreshSQL.clear();
        r.SetSadeceSelect(true);

        const int dialect = Database() ? Database()->SQLDialect : 3;
        const QString anaTablo = TanimlayiciYaz(tablo, dialect);
        // A bound grid decides the field list itself; the alanlar argument counts only without
        // one.
        QStringList alanListesi = fGridView ? GridAlanListesi(*fGridView, *this, anaTablo, K) : alanlar;
        r.SetTabloAdi(tablo);
        r.Skip() = fSkip;

        QString from = tablo;
        // A join naming neither of its two fields has no ON condition to write, so its table is
        // listed after the main one with a comma and the link has to come from the criteria.
        for (const auto &j : fJoinler)
            if (j->EslesmeAlani.trimmed().isEmpty() && j->AnahtarAlan.trimmed().isEmpty())
                from += ", " + j->TabloAdi.trimmed();
        // The permission join brings in a second table, so a bare ID is tied to the main table to
        // keep it unambiguous.
        if (YetkiIcerikTipi > 0) {
            const qsizetype i = alanListesi.indexOf(QStringLiteral("ID"));
            if (i >= 0)
                alanListesi[i] = anaTablo + ".ID";
        }
        r.Select(silinmeyenKayitlar, from, alanListesi, CiftKayitlariTemizle);
        if (YetkiIcerikTipi > 0)
            icerikYetkisiEkle(anaTablo);

        for (const auto &j : fJoinler) {
            QString y = j->Yontem.trimmed();
            if (y.isEmpty())
                y = QStringLiteral("LEFT");
            // A join whose text is already in the statement is not written again, so adding the
            // same one twice is harmless to the result.
            if (SelectSQL.join('\n').contains(y + " JOIN " + j->TabloAdi))
                continue;
            if (j->EslesmeAlani.trimmed().isEmpty() || j->AnahtarAlan.trimmed().isEmpty())
                continue;
            // A key field without a dot is taken from the main table. For PEL_X, the join "CARI AS
            // C" with match field ID and key CARI_ID gives LEFT JOIN CARI AS C ON
            // C.ID=PEL_X.CARI_ID.
            const QString anahtar = j->AnahtarAlan.contains('.') ? j->AnahtarAlan : anaTablo + "." + j->AnahtarAlan;
            r.Ekle(y + " JOIN " + j->TabloAdi + " ON " + JoinTakmaAdi(j->TabloAdi) + "." + j->EslesmeAlani + "=" +
                   anahtar + " " + j->OzelKosul);
        }

        for (const auto &k : fKriterler)
            if (!k->AlanAdi.isEmpty() && k->Onay)
                r.KriterEkle(KriterSQLOlustur(k->AlanAdi, k->Kosul, k->ParametreAdi, true, QStringLiteral(":")),
                             k->Oprtr);
        for (const TTabloKriteri &k : kriterler) {
            if (k.AlanAdi.isEmpty() || !k.Onay)
                continue;
            // An empty Deger means that AlanAdi is itself the text to add. Otherwise the column is
            // qualified as soon as there are joins, since another table may have a column of the
            // same name.
            if (k.Deger.isEmpty())
                r.KriterEkle(k.AlanAdi, k.Oprtr);
            else
                r.KriterEkle(KriterSQLOlustur(fJoinler.empty() ? k.AlanAdi : anaTablo + "." + k.AlanAdi, k.Kosul,
                                              k.ParametreAdi, true, QString()),
                             k.Oprtr);
            argumanKriterleri << k;
        }
        // Both flags are used twice, here for the conditions and further down for the values, so
        // that a value is bound exactly when its parameter was written. Year 0 filters, -1 does
        // not.
        yilKosulu = yil >= 0;
        firmaKosulu = !firmaKodu.isEmpty();
        if (yilKosulu)
            r.KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
        if (firmaKosulu)
            r.KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
        // Comes after all conditions, because an ORDER BY has to follow them.
        if (!fIlaveSQL.isEmpty())
            for (const QString &satir : ilaveSQLKontrol())
                r.Ekle(satir);

        for (const auto &k : fKriterler) {
            if (k->AlanAdi.isEmpty() || KriterYapiOgesiMi(k->AlanAdi) || !k->Onay || k->ParametreAdi.isEmpty())
                continue;
            // For a stored criterion both an exception and a non-empty result of the assignment
            // lead to the message.
            bool hatali = false;
            try {
                hatali = !KriterDegerleriniAta(r, k->Kayit()).isEmpty();
            } catch (const std::exception &) {
                hatali = true;
            }
            if (hatali)
                VeritabaniMesajiGoster("Hatalı Parametre=\"" + k->AlanAdi + "\"", QStringLiteral("HATA"),
                                       TVtMesajTuru::Hata);
        }
        for (const TTabloKriteri &k : std::as_const(argumanKriterleri)) {
            if (KriterYapiOgesiMi(k.AlanAdi) || !k.ParametreAdi.trimmed().startsWith(':') || k.Deger.isEmpty())
                continue;
            try {
                KriterDegerleriniAta(r, k); // a name the statement lacks is skipped
            } catch (const std::exception &) {
                VeritabaniMesajiGoster("Hatalı Parametre=" + k.AlanAdi + ", " + k.ParametreAdi, QStringLiteral("HATA"),
                                       TVtMesajTuru::Hata);
            }
        }
        if (yilKosulu)
            r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        if (firmaKosulu)
            r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    }

    r.SetTransactionTipi(TransactionTipi);
    if (!SerbestSQL) {
        r.Skip() = fSkip;
        // Taken once the values are bound, because the conditions that limit the count depend on
        // them.
        if (KayitSayisiCekilsin)
            fKayitSayisi = r.KayitSayisiCek();
    }
    // The last hook before the data is read: text and values are complete, and a call that only
    // builds the text does not reach it.
    if (!sadeceSQLOlustur && OnInternalOpen)
        OnInternalOpen(this);
    mesgulCalistir([&] { r.Open(sadeceSQLOlustur, threadKullan || Thread); });
    if (!sadeceSQLOlustur && Active())
        First();
    // Tells whether the data set is open. After a call that only builds the text, false is
    // therefore no sign of failure; HataMesaji is.
    return Active();
}

// Runs f with the busy flag set and afterwards announces what a worker thread changed. f must not
// return before its worker has finished, or the later events would miss the announcement.
void VOZTablo::mesgulCalistir(const std::function<void()> &f)
{
    fMesgul = true;
    fBekleyenAcilis = false;
    try {
        f();
    } catch (...) {
        // The failure path announces as well, since rows may have changed before the error, and
        // then passes the exception on.
        fMesgul = false;
        if (std::exchange(fBekleyenAcilis, false))
            Active() ? Q_EMIT Acildi() : Q_EMIT Kapandi();
        throw;
    }
    // The busy flag and the pending mark are both cleared before the signal goes out, so a slot
    // that starts another opening finds a clean state.
    fMesgul = false;
    if (std::exchange(fBekleyenAcilis, false))
        Active() ? Q_EMIT Acildi() : Q_EMIT Kapandi();
}

void VOZTablo::kumeOlayi(TKumeOlayi olay, int satir, int son)
{
    // Rows that a worker thread changes are announced once it is done, as a whole new set.
    if (QThread::currentThread() != thread()) {
        // Only the fact is noted: 500 rows added by a worker lead to a single Acildi, or to
        // Kapandi when the set ends up closed.
        fBekleyenAcilis = true;
        return;
    }
    switch (olay) {
    case TKumeOlayi::Acildi:
        Q_EMIT Acildi();
        break;
    case TKumeOlayi::Kapandi:
        Q_EMIT Kapandi();
        break;
    case TKumeOlayi::SatirEklendi:
        Q_EMIT SatirEklendi(satir);
        break;
    case TKumeOlayi::SatirDegisti:
        Q_EMIT SatirDegisti(satir);
        break;
    case TKumeOlayi::Kaydedildi:
        Q_EMIT Kaydedildi(satir);
        break;
    case TKumeOlayi::Silindi:
        Q_EMIT Silindi(satir);
        break;
    case TKumeOlayi::SatirlarGeldi:
        Q_EMIT SatirlarGeldi(satir, son);
        break;
    }
}

void VOZTablo::Close()
{
    // The data set is closed while its runner still exists. Criteria and joins stay for the next
    // opening, which creates a new runner and looks up the key again.
    TVeriKumesi::Close();
    fSorguCalistir.reset();
}

// --- transactions --------------------------------------------------------------------------------------------------

// The transaction the posts went to; committing another one would leave them pending.
TTransaction *VOZTablo::commitTransaction() const
{
    if (UpdateTransaction)
        return UpdateTransaction;
    // Falls back to the default database's update transaction. Without that the result is null and
    // the four calls below do nothing.
    if (VarsayilanVeriTasarimi && VarsayilanVeriTasarimi->DefaultDatabase)
        return VarsayilanVeriTasarimi->DefaultDatabase->DefaultUpdateTransaction();
    return nullptr;
}

void VOZTablo::Commit()
{
    if (TTransaction *t = commitTransaction())
        t->Commit();
}

void VOZTablo::CommitRetaining()
{
    if (TTransaction *t = commitTransaction())
        t->CommitRetaining();
}

void VOZTablo::RollBack()
{
    if (TTransaction *t = commitTransaction())
        t->Rollback();
}

void VOZTablo::RollBackRetaining()
{
    if (TTransaction *t = commitTransaction())
        t->RollbackRetaining();
}

// --- rows ----------------------------------------------------------------------------------------------------------

int VOZTablo::FindRecord(const QString &alanAdi, const QVariant &deger) const
{
    // Gives the position counted from 1, so a hit in the first row returns 1. A closed set, an
    // unknown field, a value that does not fit the column type and a value not found all give -1.
    if (!Active())
        return -1;
    const int i = FieldIndex(alanAdi);
    if (i < 0)
        return -1;
    QVariant aranan;
    try {
        // The searched value is converted to the column's type first, so that a number given as
        // text can equal a stored number.
        aranan = AlanTipineCevir(Alanlar().at(i), deger);
    } catch (const TVeritabaniHatasi &) {
        return -1;
    }
    for (int n = 0; n < RecordCount(); ++n) {
        const QVariant v = SatirDegeri(n, i);
        // Null matches only null, and of several equal rows the first one is returned.
        if (v.isNull() == aranan.isNull() && (v.isNull() || v == aranan))
            return n + 1;
    }
    return -1;
}

void VOZTablo::FetchAll()
{
    if (!Active())
        return;
    // The base class does the fetching, on a worker when Thread is set; the wrapper turns that
    // worker's row events into one announcement.
    mesgulCalistir([this] { SQLIsParcacigindaCalistir("FetchThr", Thread, [this] { TVeriKumesi::FetchAll(); }); });
}

VOZVelnaField &VOZTablo::FieldByName2(const QString &alanAdi)
{
    const QString ad = VelnaAlanAdi(alanAdi);
    for (const auto &a : fVelnaFieldList)
        if (a->AlanAdi() == ad)
            return *a;
    // The holder is made on first request without checking that the field exists. It is allocated
    // separately, so references returned earlier survive the growth of the list.
    fVelnaFieldList.push_back(std::make_unique<VOZVelnaField>(this, ad));
    return *fVelnaFieldList.back();
}

void VOZTablo::VeriAlanlariniHafizayaAl()
{
    for (int i = 0; i < FieldCount(); ++i) {
        try {
            FieldByName2(Alanlar().at(i).Ad).HafizayaAl();
        } catch (const std::exception &) {
            // one field that cannot be read does not keep the others from their copies
        }
    }
}
