#include "database/Kriterler.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"

#include <QRegularExpression>

namespace {

bool TanimlayiciKarakteri(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads SQL outside string literals, quoted names and comments and keeps the bracket depth. The state carries from
// one line of a statement to the next, so a literal or comment may span lines.
class SqlTarayici
{
public:
    // Calls f(index, depth before the character) for every character of code in metin.
    template <typename F> void Tara(const QString &metin, F &&f)
    {
        for (qsizetype i = 0; i < metin.size(); ++i) {
            const QChar c = metin.at(i);
            const QChar sonraki = i + 1 < metin.size() ? metin.at(i + 1) : QChar();
            switch (fKip) {
            case Kip::BlokYorum:
                if (c == u'*' && sonraki == u'/') {
                    fKip = Kip::Kod;
                    ++i;
                }
                continue;
            case Kip::Tirnak:
                // A doubled '' leaves and re-enters the literal.
                if (c == u'\'')
                    fKip = Kip::Kod;
                continue;
            case Kip::CiftTirnak:
                if (c == u'"')
                    fKip = Kip::Kod;
                continue;
            case Kip::Kod:
                break;
            }
            if (c == u'-' && sonraki == u'-') {
                const qsizetype satirSonu = metin.indexOf(u'\n', i);
                if (satirSonu < 0)
                    return;
                i = satirSonu;
                continue;
            }
            if (c == u'/' && sonraki == u'*') {
                fKip = Kip::BlokYorum;
                ++i;
                continue;
            }
            if (c == u'\'') {
                fKip = Kip::Tirnak;
                continue;
            }
            if (c == u'"') {
                fKip = Kip::CiftTirnak;
                continue;
            }
            f(i, fDerinlik);
            if (c == u'(')
                ++fDerinlik;
            else if (c == u')')
                --fDerinlik;
        }
    }

    // At the start of the next line: outside literals and comments and outside every bracket.
    bool UstDuzeyde() const { return fKip == Kip::Kod && fDerinlik <= 0; }

private:
    enum class Kip { Kod, Tirnak, CiftTirnak, BlokYorum };
    Kip fKip = Kip::Kod;
    int fDerinlik = 0;
};

bool KelimeMi(const QString &metin, qsizetype konum, QStringView kelime)
{
    if (QStringView(metin).mid(konum, kelime.size()).compare(kelime, Qt::CaseInsensitive) != 0)
        return false;
    if (konum > 0 && TanimlayiciKarakteri(metin.at(konum - 1)))
        return false;
    const qsizetype son = konum + kelime.size();
    return son >= metin.size() || !TanimlayiciKarakteri(metin.at(son));
}

// Position of the first WHERE keyword outside brackets, literals and comments; -1 when there is none. Scans the
// whole text so that the scanner's state is right for the next line.
qsizetype UstDuzeyWhereKonumu(SqlTarayici &tarayici, const QString &metin)
{
    qsizetype bulunan = -1;
    tarayici.Tara(metin, [&](qsizetype i, int derinlik) {
        if (bulunan < 0 && derinlik <= 0 && KelimeMi(metin, i, u"WHERE"))
            bulunan = i;
    });
    return bulunan;
}

enum class SatirTuru { Ac, Kapa, Baglac, Where, Diger };

SatirTuru SatirTuruBul(const QString &satir)
{
    const QString s = satir.trimmed().toUpper();
    if (s == u"(")
        return SatirTuru::Ac;
    if (s == u")")
        return SatirTuru::Kapa;
    if (s == u"AND" || s == u"OR")
        return SatirTuru::Baglac;
    if (s == u"WHERE")
        return SatirTuru::Where;
    return SatirTuru::Diger;
}

// A line at which the WHERE part has ended.
bool WhereSonrasiSatiri(const QString &satir)
{
    static const QRegularExpression kalip(
        QStringLiteral(
            R"(^\s*(ORDER\s+BY|GROUP\s+BY|HAVING|PLAN|ROWS|UNION|FOR\s+UPDATE|WITH\s+LOCK|OFFSET|FETCH|WINDOW|RETURNING|INTO)(?![\w$]))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return kalip.match(satir).hasMatch();
}

struct WhereBolumu
{
    qsizetype bas; // the line holding WHERE
    qsizetype son; // the first line after the part
};

QList<WhereBolumu> WhereBolumleri(const QStringList &sql)
{
    QList<WhereBolumu> bolumler;
    bool acik = false;
    SqlTarayici tarayici;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (acik && tarayici.UstDuzeyde() && WhereSonrasiSatiri(sql.at(i))) {
            bolumler.last().son = i;
            acik = false;
        }
        if (UstDuzeyWhereKonumu(tarayici, sql.at(i)) >= 0) {
            if (acik)
                bolumler.last().son = i;
            bolumler.append({i, -1});
            acik = true;
        }
    }
    if (acik)
        bolumler.last().son = sql.size();
    return bolumler;
}

// The condition without its leading AND / OR word; false when it has none.
bool BaglacKelimesiniAt(const QString &satir, QString &kalan)
{
    static const QRegularExpression kalip(QStringLiteral(R"(^\s*(AND|OR)(?![\w$])\s*)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = kalip.match(satir);
    if (!m.hasMatch())
        return false;
    kalan = satir.mid(m.capturedEnd());
    return true;
}

// One step of the clean-up inside one WHERE part; true when a line changed.
bool WhereBolumunuTemizle(QStringList &sql, qsizetype bas, qsizetype son)
{
    for (qsizetype i = bas + 1; i < son; ++i) {
        const SatirTuru tur = SatirTuruBul(sql.at(i));
        const SatirTuru once = SatirTuruBul(sql.at(i - 1));
        const bool sonraKapa = i + 1 < son && SatirTuruBul(sql.at(i + 1)) == SatirTuru::Kapa;
        // Nothing before it to connect to.
        const bool bastaDuruyor = once == SatirTuru::Where || once == SatirTuru::Ac || once == SatirTuru::Baglac;
        if (tur == SatirTuru::Ac && sonraKapa) {
            sql.remove(i, 2);
            return true;
        }
        if (tur == SatirTuru::Baglac && (bastaDuruyor || sonraKapa || i + 1 == son)) {
            sql.removeAt(i);
            return true;
        }
        QString kalan;
        if (tur == SatirTuru::Diger && bastaDuruyor && BaglacKelimesiniAt(sql.at(i), kalan)) {
            sql[i] = kalan;
            return true;
        }
    }
    if (son == bas + 1 && SatirTuruBul(sql.at(bas)) == SatirTuru::Where) {
        sql.removeAt(bas);
        return true;
    }
    return false;
}

bool NitelikliAdMi(const QString &metin)
{
    for (const QChar c : metin) {
        if (!TanimlayiciKarakteri(c) && c != u'.' && c != u'"' && !c.isSpace())
            return false;
    }
    return true;
}

QString ParametreMetni(const QString &alanAdi, const QString &parametreAdi, const QString &onEk)
{
    if (parametreAdi.trimmed().isEmpty())
        return onEk + alanAdi;
    return QString(onEk + parametreAdi).replace(QStringLiteral("::"), QStringLiteral(":"));
}

QVariant KriterDegeriOku(const TKriterDegerleri &degerler, TKriterKosulu kosul, int indeks)
{
    if (indeks < 0 || indeks >= degerler.size())
        return QVariant();
    if (kosul == kkContaining)
        return QVariant(AramaIcinBuyukHarf(degerler.at(indeks).toString()));
    return degerler.at(indeks);
}

TTabloKriteri YapiOgesi(const QString &metin, bool onay)
{
    TTabloKriteri k;
    k.AlanAdi = metin;
    k.Onay = onay;
    return k;
}

} // namespace

TTabloKritericlass::TTabloKritericlass(const TTabloKriteri &kriter)
    : AlanAdi(kriter.AlanAdi), Kosul(kriter.Kosul), Deger(kriter.Deger), Oprtr(kriter.Oprtr),
      ParametreAdi(kriter.ParametreAdi), Onay(kriter.Onay)
{
}

TTabloKriteri TTabloKritericlass::Kayit() const
{
    return {AlanAdi, Kosul, Deger, Oprtr, ParametreAdi, Onay};
}

TTabloKriteri Kriter(const QString &alanAdi, const QVariant &deger, TKriterKosulu kosul, TSqlOperator oprtr,
                     const QString &parametreAdi, bool onay, const QString &onEk)
{
    return KriterDizili(alanAdi, TKriterDegerleri{deger}, kosul, oprtr, parametreAdi, onay, onEk);
}

TTabloKriteri KriterDizili(const QString &alanAdi, const TKriterDegerleri &degerler, TKriterKosulu kosul,
                           TSqlOperator oprtr, const QString &parametreAdi, bool onay, const QString &onEk)
{
    return {alanAdi, kosul, degerler, oprtr, ParametreMetni(alanAdi, parametreAdi, onEk), onay};
}

TTabloKriteri KriterGuid(const QString &alanAdi, const QUuid &guid, TKriterKosulu kosul, TSqlOperator oprtr,
                         const QString &parametreAdi, bool onay, const QString &onEk)
{
    return Kriter(alanAdi, QVariant::fromValue(guid), kosul, oprtr, parametreAdi, onay, onEk);
}

TTabloKriteri OzelKriter(const QString &metin, TSqlOperator oprtr, bool onay)
{
    TTabloKriteri k;
    k.AlanAdi = metin;
    k.Oprtr = oprtr;
    k.Onay = onay;
    return k;
}

TTabloKriteri KriterParantezAc(bool onay)
{
    return YapiOgesi(QStringLiteral("("), onay);
}

TTabloKriteri KriterParantezKapat(bool onay)
{
    return YapiOgesi(QStringLiteral(")"), onay);
}

TTabloKriteri KriterVe(bool onay)
{
    return YapiOgesi(QStringLiteral("AND"), onay);
}

void MetniKriterDegerlerineCevir(const QString &metin, TKriterDegerleri &degerler)
{
    degerler.clear();
    for (const QString &parca : KriterDegerListesiniBol(metin))
        degerler.append(QVariant(parca));
}

QStringList KriterDegerListesiniBol(const QString &metin)
{
    return MetniParcala(metin, QStringLiteral(",; "), true);
}

QVariant KriterDegeri(const TTabloKriteri &kriter, int indeks)
{
    return KriterDegeriOku(kriter.Deger, kriter.Kosul, indeks);
}

QVariant KriterDegeri(const TTabloKritericlass &kriter, int indeks)
{
    return KriterDegeriOku(kriter.Deger, kriter.Kosul, indeks);
}

bool KriterYapiOgesiMi(const QString &metin)
{
    const QString s = metin.trimmed();
    return s == u"(" || s == u")" || s.compare(u"AND", Qt::CaseInsensitive) == 0 ||
           s.compare(u"OR", Qt::CaseInsensitive) == 0;
}

QString KriterSQLOlustur(const QString &alanAdi, TKriterKosulu kosul, const QString &parametreAdi, bool ekle,
                         const QString &onEk)
{
    QString sonuc = alanAdi;

    // A structure item that a caller put a table name in front of loses the name.
    const QStringList parcalar = MetniParcala(alanAdi, QStringLiteral("."), true);
    if (parcalar.size() == 2 && KriterYapiOgesiMi(parcalar.at(1)))
        sonuc = parcalar.at(1);

    // table.alias.field becomes alias.field. Only for a plain qualified name: cutting an expression at its dots
    // (COALESCE(A.X,B.Y), A.TUTAR*1.18) would wreck it.
    if (sonuc.count(u'.') > 1 && NitelikliAdMi(sonuc)) {
        const QStringList adlar = MetniParcala(sonuc, QStringLiteral("."), true);
        if (adlar.size() > 2)
            sonuc = adlar.at(adlar.size() - 2) + u'.' + adlar.last();
    }

    if (KriterYapiOgesiMi(sonuc))
        return sonuc;
    if (!ekle || sonuc.trimmed().isEmpty())
        return sonuc;

    switch (kosul) {
    case kkEsit:
        sonuc += u"=";
        break;
    case kkEsitDegil:
        sonuc += u"<>";
        break;
    case kkBuyuk:
        sonuc += u">";
        break;
    case kkBuyukEsit:
        sonuc += u">=";
        break;
    case kkKucuk:
        sonuc += u"<";
        break;
    case kkKucukEsit:
        sonuc += u"<=";
        break;
    case kkLike:
        sonuc += u" LIKE ";
        break;
    case kkIn:
        sonuc += u" IN (";
        break;
    case kkContaining:
        sonuc += u" CONTAINING ";
        break;
    case kkBetween:
        sonuc += QStringLiteral(" BETWEEN ") + BetweenKosuluOlustur(alanAdi, parametreAdi);
        break;
    case kkIsNull:
        sonuc += u" IS NULL ";
        break;
    case kkNotLike:
        sonuc += u" NOT LIKE ";
        break;
    case kkNotIn:
        sonuc += u" NOT IN (";
        break;
    case kkNotContaining:
        sonuc += u" NOT CONTAINING ";
        break;
    case kkNotBetween:
        sonuc += QStringLiteral(" NOT BETWEEN ") + BetweenKosuluOlustur(alanAdi, parametreAdi);
        break;
    case kkIsNotNull:
        sonuc += u" IS NOT NULL ";
        break;
    }

    const QString parametre = parametreAdi.trimmed().isEmpty() ? alanAdi : parametreAdi;
    if (kosul != kkBetween && kosul != kkNotBetween && kosul != kkIsNull && kosul != kkIsNotNull)
        sonuc += QString(onEk + parametre).replace(QStringLiteral("::"), QStringLiteral(":"));
    if (kosul == kkIn || kosul == kkNotIn)
        sonuc += u')';
    return sonuc;
}

QString BetweenKosuluOlustur(const QString &alanAdi, const QString &parametreAdi)
{
    const QStringList operandlar = KriterDegerListesiniBol(parametreAdi);
    if (operandlar.size() != 2) {
        QString mesaj = QStringLiteral("Between parametre hatası : ") + alanAdi + QStringLiteral(" | ") + parametreAdi +
                        QStringLiteral(" | ");
        for (const QString &satir : operandlar)
            mesaj += satir + u'\n';
        throw TVeritabaniHatasi(mesaj);
    }
    return operandlar.at(0) + QStringLiteral(" AND ") + operandlar.at(1);
}

void WhereKosuluEkle(QStringList &sql, bool &fWhr, const QString &metin, TSqlOperator oprtr)
{
    if (metin.trimmed().isEmpty())
        return;
    if (!fWhr) {
        // An update or delete statement may carry the WHERE part of an earlier run: the new one replaces it.
        static const QRegularExpression degistirme(QStringLiteral(R"(^\s*(UPDATE|DELETE)\s)"),
                                                   QRegularExpression::CaseInsensitiveOption);
        QString tum = sql.join(u'\n');
        if (degistirme.match(tum).hasMatch()) {
            SqlTarayici tarayici;
            const qsizetype konum = UstDuzeyWhereKonumu(tarayici, tum);
            if (konum >= 0) {
                tum.truncate(konum);
                while (!tum.isEmpty() && tum.back().isSpace())
                    tum.chop(1);
                sql = tum.isEmpty() ? QStringList() : tum.split(u'\n');
            }
        }
        sql.append(QStringLiteral("WHERE"));
        sql.append(metin);
    } else if (KriterYapiOgesiMi(metin) || (!sql.isEmpty() && sql.last().trimmed() == u"(")) {
        sql.append(metin);
    } else {
        sql.append((oprtr == sopOR ? QStringLiteral("OR ") : QStringLiteral("AND ")) + metin);
    }
    fWhr = true;
}

// Criteria not in force leave bracket groups empty. Inside every WHERE part (from the line holding WHERE up to a
// line such as ORDER BY, GROUP BY, PLAN, ROWS or UNION outside brackets; those lines are never touched), repeated
// until nothing changes:
// - a line "(" directly followed by a line ")" goes;
// - a connector line "AND" / "OR" goes when it stands first (after "WHERE", "(" or another connector), last in the
//   part or directly before ")";
// - a condition line after "WHERE", "(" or a connector line loses its leading "AND" / "OR" word;
// - a line "WHERE" with nothing left in its part goes.
// Lines are compared trimmed and upper-cased.
void BosParantezGruplariniTemizle(QStringList &sql)
{
    for (bool degisti = true; degisti;) {
        degisti = false;
        for (const WhereBolumu &b : WhereBolumleri(sql)) {
            if (WhereBolumunuTemizle(sql, b.bas, b.son)) {
                degisti = true;
                break;
            }
        }
    }
}
