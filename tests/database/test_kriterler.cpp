#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/Kriterler.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::string Metin(const QStringList &satirlar)
{
    return satirlar.join(u" | "_s).toStdString();
}

QString BetweenHatasi(const QString &alan, TKriterKosulu kosul, const QString &parametre)
{
    try {
        KriterSQLOlustur(alan, kosul, parametre, true, QString());
    } catch (const TVeritabaniHatasi &h) {
        return h.Mesaj();
    }
    return u"(no error)"_s;
}

} // namespace

TEST(Kriterler, KriterSQLOlustur)
{
    struct Durum
    {
        QString alan;
        TKriterKosulu kosul;
        QString parametre;
        QString onEk;
        QString beklenen;
        bool ekle = true;
    };
    const std::vector<Durum> durumlar = {
        {u"YIL"_s, kkEsit, QString(), u":"_s, u"YIL=:YIL"_s},
        {u"YIL"_s, kkEsitDegil, u":Y"_s, QString(), u"YIL<>:Y"_s},
        {u"YIL"_s, kkBuyuk, u":Y"_s, QString(), u"YIL>:Y"_s},
        {u"YIL"_s, kkBuyukEsit, u":Y"_s, QString(), u"YIL>=:Y"_s},
        {u"YIL"_s, kkKucuk, u":Y"_s, QString(), u"YIL<:Y"_s},
        {u"YIL"_s, kkKucukEsit, u":Y"_s, QString(), u"YIL<=:Y"_s},
        {u"YIL"_s, kkLike, QString(), u":"_s, u"YIL LIKE :YIL"_s},
        {u"YIL"_s, kkNotLike, u":Y"_s, QString(), u"YIL NOT LIKE :Y"_s},
        {u"AD"_s, kkContaining, u":AD"_s, QString(), u"AD CONTAINING :AD"_s},
        {u"AD"_s, kkNotContaining, u":AD"_s, QString(), u"AD NOT CONTAINING :AD"_s},
        {u"YIL"_s, kkIsNull, u":YIL"_s, u":"_s, u"YIL IS NULL "_s},
        {u"YIL"_s, kkIsNotNull, QString(), u":"_s, u"YIL IS NOT NULL "_s},
        {u"KOD"_s, kkIn, u":K1,:K2"_s, u":"_s, u"KOD IN (:K1,:K2)"_s},
        {u"KOD"_s, kkNotIn, u":K1"_s, QString(), u"KOD NOT IN (:K1)"_s},
        {u"KOD"_s, kkBetween, u" :B1  :B2 "_s, u":"_s, u"KOD BETWEEN :B1 AND :B2"_s},
        {u"KOD"_s, kkNotBetween, u":B1;:B2"_s, u":"_s, u"KOD NOT BETWEEN :B1 AND :B2"_s},
        // Exactly one colon whether the parameter text brings its own or not.
        {u"KOD"_s, kkEsit, u":KOD"_s, u":"_s, u"KOD=:KOD"_s},
        {u"KOD"_s, kkEsit, u"KOD"_s, u":"_s, u"KOD=:KOD"_s},
        {u"EXTRACT(MONTH FROM TARIH)"_s, kkEsit, u":DONEM"_s, QString(), u"EXTRACT(MONTH FROM TARIH)=:DONEM"_s},
        // table.alias.field loses the table; an expression with several dots is left whole.
        {u"PEL_A.PEL_B.KOD"_s, kkEsit, u":KOD"_s, QString(), u"PEL_B.KOD=:KOD"_s},
        {u"COALESCE(A.X,B.Y)"_s, kkBuyukEsit, u":T"_s, QString(), u"COALESCE(A.X,B.Y)>=:T"_s},
        {u"F.TUTAR*1.18"_s, kkBuyuk, u":T"_s, QString(), u"F.TUTAR*1.18>:T"_s},
        // A structure item renders as itself, also behind a table name, whatever the kind.
        {u"T.("_s, kkEsit, u":X"_s, u":"_s, u"("_s},
        {u"T.AND"_s, kkIn, u":X"_s, u":"_s, u"AND"_s},
        {u"T.)"_s, kkBetween, QString(), u":"_s, u")"_s},
        {u"OR"_s, kkLike, QString(), u":"_s, u"OR"_s},
        // Without the append flag only the field text.
        {u"PEL_A.PEL_B.KOD"_s, kkBetween, QString(), u":"_s, u"PEL_B.KOD"_s, false},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(KriterSQLOlustur(d.alan, d.kosul, d.parametre, d.ekle, d.onEk), d.beklenen)
            << d.alan.toStdString() << " kind " << int(d.kosul);
    }
}

TEST(Kriterler, BetweenIkiOperandIster)
{
    EXPECT_EQ(BetweenHatasi(u"KOD"_s, kkBetween, u":B1"_s), u"Between parametre hatası : KOD | :B1 | :B1\n"_s);
    EXPECT_EQ(BetweenHatasi(u"KOD"_s, kkNotBetween, u":A,:B;:C"_s),
              u"Between parametre hatası : KOD | :A,:B;:C | :A\n:B\n:C\n"_s);
    EXPECT_EQ(BetweenHatasi(u"KOD"_s, kkBetween, QString()), u"Between parametre hatası : KOD |  | "_s);
    EXPECT_EQ(BetweenKosuluOlustur(u"KOD"_s, u":B1,:B2"_s), u":B1 AND :B2"_s);
}

TEST(Kriterler, BuilderlarParametreAdiniKurar)
{
    // Parameter names given with or without their colon, or taken from the field.
    TTabloKriteri k = Kriter(u"EXTRACT(MONTH FROM TARIH)"_s, 3, kkEsit, sopAND, u"DONEM"_s);
    EXPECT_EQ(k.ParametreAdi, u":DONEM"_s);
    EXPECT_EQ(KriterSQLOlustur(k.AlanAdi, k.Kosul, k.ParametreAdi, true, QString()),
              u"EXTRACT(MONTH FROM TARIH)=:DONEM"_s);
    EXPECT_EQ(Kriter(u"X"_s, 1, kkEsit, sopAND, u":DONEM"_s).ParametreAdi, u":DONEM"_s);
    EXPECT_EQ(Kriter(u"X"_s, 1, kkEsit, sopAND, u"P"_s, true, u"@"_s).ParametreAdi, u"@P"_s);

    k = Kriter(u"FIS_NO"_s, 12, kkBuyuk, sopOR, QString(), false);
    EXPECT_EQ(k.AlanAdi, u"FIS_NO"_s);
    EXPECT_EQ(k.Kosul, kkBuyuk);
    EXPECT_EQ(k.Oprtr, sopOR);
    EXPECT_FALSE(k.Onay);
    EXPECT_EQ(k.ParametreAdi, u":FIS_NO"_s);
    EXPECT_EQ(k.Deger, TKriterDegerleri{12});

    k = KriterDizili(u"KOD"_s, {u"A"_s, u"B"_s}, kkIn, sopAND, u":K1,:K2"_s);
    EXPECT_EQ(k.Deger.size(), 2);
    EXPECT_EQ(k.ParametreAdi, u":K1,:K2"_s);

    const QUuid guid = QUuid::createUuid();
    k = KriterGuid(u"GUID"_s, guid);
    ASSERT_EQ(k.Deger.size(), 1);
    EXPECT_EQ(k.Deger.at(0).value<QUuid>(), guid);
    EXPECT_EQ(k.Deger.at(0).typeId(), QMetaType::QUuid);
    EXPECT_EQ(k.ParametreAdi, u":GUID"_s);

    k = OzelKriter(u"COALESCE(UST_REF_NO,0)=0"_s, sopOR, false);
    EXPECT_EQ(k.AlanAdi, u"COALESCE(UST_REF_NO,0)=0"_s);
    EXPECT_EQ(k.Kosul, kkEsit);
    EXPECT_TRUE(k.Deger.isEmpty());
    EXPECT_TRUE(k.ParametreAdi.isEmpty());
    EXPECT_EQ(k.Oprtr, sopOR);
    EXPECT_FALSE(k.Onay);

    EXPECT_EQ(KriterParantezAc(false).AlanAdi, u"("_s);
    EXPECT_FALSE(KriterParantezAc(false).Onay);
    EXPECT_EQ(KriterParantezKapat(true).AlanAdi, u")"_s);
    EXPECT_EQ(KriterVe(true).AlanAdi, u"AND"_s);
    EXPECT_TRUE(KriterVe(true).Deger.isEmpty());
    EXPECT_TRUE(KriterYapiOgesiMi(u" or "_s));
    EXPECT_FALSE(KriterYapiOgesiMi(u"ORDER"_s));

    // The object form carries the same six fields.
    const TTabloKritericlass nesne(Kriter(u"YIL"_s, 2024, kkKucuk, sopOR, u"Y"_s, false));
    const TTabloKriteri geri = nesne.Kayit();
    EXPECT_EQ(geri.AlanAdi, u"YIL"_s);
    EXPECT_EQ(geri.Kosul, kkKucuk);
    EXPECT_EQ(geri.Deger, TKriterDegerleri{2024});
    EXPECT_EQ(geri.Oprtr, sopOR);
    EXPECT_EQ(geri.ParametreAdi, u":Y"_s);
    EXPECT_FALSE(geri.Onay);
}

TEST(Kriterler, MetniParcalaVeDegerListesi)
{
    struct Durum
    {
        QString metin;
        QString ayiricilar;
        bool atla;
        QStringList beklenen;
    };
    const std::vector<Durum> durumlar = {
        {u" a , b,,c "_s, u","_s, true, {u"a"_s, u"b"_s, u"c"_s}},
        {u" a , b,,c "_s, u","_s, false, {u"a"_s, u"b"_s, QString(), u"c"_s}},
        // The part after the last separator only when it is not empty.
        {u",a,"_s, u","_s, false, {QString(), u"a"_s}},
        {u"a;b c"_s, u",; "_s, true, {u"a"_s, u"b"_s, u"c"_s}},
        // Nothing but separators: the trimmed text itself.
        {u" ,; "_s, u",;"_s, true, {u",;"_s}},
        {u"  tek  "_s, u","_s, true, {u"tek"_s}},
        {QString(), u","_s, true, {}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(MetniParcala(d.metin, d.ayiricilar, d.atla), d.beklenen) << d.metin.toStdString();

    EXPECT_EQ(KriterDegerListesiniBol(u":A; :B ,:C  :D"_s), (QStringList{u":A"_s, u":B"_s, u":C"_s, u":D"_s}));

    TKriterDegerleri degerler{1, 2, 3};
    MetniKriterDegerlerineCevir(u"10, 20"_s, degerler);
    ASSERT_EQ(degerler.size(), 2);
    EXPECT_EQ(degerler.at(0).typeId(), QMetaType::QString);
    EXPECT_EQ(degerler.at(1).toString(), u"20"_s);

    EXPECT_EQ(AramaIcinBuyukHarf(u"ılgın çiçek é"_s), u"ILGIN ÇİÇEK é"_s);
}

TEST(Kriterler, KriterDegeri)
{
    const TTabloKriteri icerir = Kriter(u"AD"_s, u"çiçek"_s, kkContaining);
    EXPECT_EQ(KriterDegeri(icerir, 0), QVariant(u"ÇİÇEK"_s));
    EXPECT_EQ(KriterDegeri(TTabloKritericlass(icerir), 0), QVariant(u"ÇİÇEK"_s));

    const TTabloKriteri icermez = Kriter(u"AD"_s, u"çiçek"_s, kkNotContaining);
    EXPECT_EQ(KriterDegeri(icermez, 0), QVariant(u"çiçek"_s));

    // Any other kind passes the stored value with its type; a missing value is Null.
    const TTabloKriteri arada = KriterDizili(u"YIL"_s, {2023, 2024}, kkBetween, sopAND, u":Y1,:Y2,:Y3"_s);
    EXPECT_EQ(KriterDegeri(arada, 1), QVariant(2024));
    EXPECT_EQ(KriterDegeri(arada, 1).typeId(), QMetaType::Int);
    for (int indeks : {-1, 2, 100}) {
        EXPECT_TRUE(KriterDegeri(arada, indeks).isNull()) << indeks;
        EXPECT_TRUE(KriterDegeri(TTabloKritericlass(arada), indeks).isNull()) << indeks;
    }
}

TEST(Kriterler, WhereKosuluEkleBirlestirir)
{
    QStringList sql{u"SELECT * FROM T"_s};
    bool fWhr = false;
    WhereKosuluEkle(sql, fWhr, u"   "_s, sopAND);
    EXPECT_FALSE(fWhr);
    EXPECT_EQ(sql, QStringList{u"SELECT * FROM T"_s});

    WhereKosuluEkle(sql, fWhr, u"A=:A"_s, sopOR);
    WhereKosuluEkle(sql, fWhr, u"AND"_s, sopOR);
    WhereKosuluEkle(sql, fWhr, u"("_s, sopAND);
    WhereKosuluEkle(sql, fWhr, u"B=:B"_s, sopAND);
    WhereKosuluEkle(sql, fWhr, u"C=:C"_s, sopOR);
    WhereKosuluEkle(sql, fWhr, u")"_s, sopOR);
    WhereKosuluEkle(sql, fWhr, u"or"_s, sopAND);
    WhereKosuluEkle(sql, fWhr, u"D=:D"_s, sopAND);
    EXPECT_TRUE(fWhr);
    EXPECT_EQ(sql, (QStringList{u"SELECT * FROM T"_s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u"B=:B"_s, u"OR C=:C"_s,
                                u")"_s, u"or"_s, u"AND D=:D"_s}));

    // The first condition may itself open a bracket.
    sql = QStringList{u"SELECT * FROM T"_s};
    fWhr = false;
    WhereKosuluEkle(sql, fWhr, u"("_s, sopAND);
    WhereKosuluEkle(sql, fWhr, u"B=:B"_s, sopOR);
    EXPECT_EQ(sql, (QStringList{u"SELECT * FROM T"_s, u"WHERE"_s, u"("_s, u"B=:B"_s}));
}

TEST(Kriterler, WhereKosuluEkleEskiWhereKesilir)
{
    struct Durum
    {
        QStringList sql;
        QStringList beklenen;
    };
    const std::vector<Durum> durumlar = {
        {{u"UPDATE T SET A=:A"_s, u"WHERE"_s, u"ID=:ESKI"_s}, {u"UPDATE T SET A=:A"_s, u"WHERE"_s, u"ID=:ID"_s}},
        {{u"  delete from T where X=1"_s}, {u"  delete from T"_s, u"WHERE"_s, u"ID=:ID"_s}},
        // A WHERE inside a sub-select or a literal is not the statement's own.
        {{u"UPDATE T SET A=(SELECT MAX(B) FROM U WHERE U.X=T.X),"_s, u"N='WHERE '"_s, u"WHERE ID=1"_s},
         {u"UPDATE T SET A=(SELECT MAX(B) FROM U WHERE U.X=T.X),"_s, u"N='WHERE '"_s, u"WHERE"_s, u"ID=:ID"_s}},
        {{u"UPDATE T SET NOWHERE=1"_s}, {u"UPDATE T SET NOWHERE=1"_s, u"WHERE"_s, u"ID=:ID"_s}},
    };
    for (const Durum &d : durumlar) {
        QStringList sql = d.sql;
        bool fWhr = false;
        WhereKosuluEkle(sql, fWhr, u"ID=:ID"_s, sopAND);
        EXPECT_EQ(sql, d.beklenen) << Metin(d.sql);
    }
}

TEST(Kriterler, BosParantezGruplariTemizlenir)
{
    struct Durum
    {
        const char *ad;
        QStringList sql;
        QStringList beklenen;
    };
    const QString s = u"SELECT * FROM T"_s;
    const std::vector<Durum> durumlar = {
        {"middle",
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u")"_s, u"AND B=:B"_s},
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"B=:B"_s}},
        {"start", {s, u"WHERE"_s, u"("_s, u")"_s, u"AND B=:B"_s}, {s, u"WHERE"_s, u"B=:B"_s}},
        {"end", {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u")"_s}, {s, u"WHERE"_s, u"A=:A"_s}},
        {"before an AND item",
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u")"_s, u"AND"_s, u"("_s, u"C=:C"_s, u"OR D=:D"_s, u")"_s},
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u"C=:C"_s, u"OR D=:D"_s, u")"_s}},
        {"nested",
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u"("_s, u")"_s, u"OR"_s, u"("_s, u")"_s, u")"_s, u"AND B=:B"_s},
         {s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"B=:B"_s}},
        {"inner group emptied",
         {s, u"WHERE"_s, u"("_s, u"("_s, u")"_s, u"OR C=:C"_s, u")"_s},
         {s, u"WHERE"_s, u"("_s, u"C=:C"_s, u")"_s}},
        {"whole WHERE", {s, u"WHERE"_s, u"("_s, u")"_s}, {s}},
        {"whole WHERE before ORDER BY", {s, u"WHERE"_s, u"("_s, u")"_s, u"ORDER BY A"_s}, {s, u"ORDER BY A"_s}},
        {"lower case", {s, u"where"_s, u" ( "_s, u")"_s, u" and b=1"_s}, {s, u"where"_s, u"b=1"_s}},
        {"WHERE inside a line",
         {u"SELECT * FROM T WHERE A=1"_s, u"AND"_s, u"("_s, u")"_s},
         {u"SELECT * FROM T WHERE A=1"_s}},
        // Lines after the WHERE part stay as they are, even when they look like an empty group.
        {"after the WHERE part",
         {u"SELECT A, COUNT(*) FROM T"_s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u")"_s, u"GROUP BY A"_s, u"HAVING"_s,
          u"("_s, u")"_s, u"AND"_s},
         {u"SELECT A, COUNT(*) FROM T"_s, u"WHERE"_s, u"A=:A"_s, u"GROUP BY A"_s, u"HAVING"_s, u"("_s, u")"_s,
          u"AND"_s}},
        {"union",
         {u"SELECT A FROM T"_s, u"WHERE"_s, u"("_s, u")"_s, u"UNION"_s, u"SELECT A FROM U"_s, u"("_s, u")"_s,
          u"WHERE"_s, u"X=1"_s, u"AND"_s, u"("_s, u")"_s, u"ORDER BY 1"_s, u"ROWS 10"_s},
         {u"SELECT A FROM T"_s, u"UNION"_s, u"SELECT A FROM U"_s, u"("_s, u")"_s, u"WHERE"_s, u"X=1"_s, u"ORDER BY 1"_s,
          u"ROWS 10"_s}},
        // ORDER BY inside a sub-select of a condition does not end the WHERE part; quoted brackets do not count.
        {"sub-select",
         {s, u"WHERE"_s, u"A IN (SELECT X FROM U"_s, u"ORDER BY X ROWS 1)"_s, u"AND B = ')'"_s, u"AND"_s, u"("_s,
          u")"_s},
         {s, u"WHERE"_s, u"A IN (SELECT X FROM U"_s, u"ORDER BY X ROWS 1)"_s, u"AND B = ')'"_s}},
        {"nothing to do",
         {u"SELECT A,"_s, u"(SELECT MAX(B) FROM U"_s, u"WHERE U.X=T.X) AS M"_s, u"FROM T"_s, u"WHERE"_s, u"A=:A"_s,
          u"AND"_s, u"("_s, u"B=:B"_s, u"OR C=:C"_s, u")"_s, u"ORDER BY A"_s},
         {u"SELECT A,"_s, u"(SELECT MAX(B) FROM U"_s, u"WHERE U.X=T.X) AS M"_s, u"FROM T"_s, u"WHERE"_s, u"A=:A"_s,
          u"AND"_s, u"("_s, u"B=:B"_s, u"OR C=:C"_s, u")"_s, u"ORDER BY A"_s}},
    };
    for (const Durum &d : durumlar) {
        QStringList sql = d.sql;
        BosParantezGruplariniTemizle(sql);
        EXPECT_EQ(sql, d.beklenen) << d.ad << ": " << Metin(sql);
    }
}

TEST(Kriterler, KapaliKriterlerinBiraktigiGrupAcilir)
{
    // What the table data set does with criteria partly out of force: render, join, then clean up.
    const TKriterArray kriterler = {
        Kriter(u"A"_s, 1),
        KriterVe(true),
        KriterParantezAc(true),
        Kriter(u"B"_s, 2, kkEsit, sopAND, QString(), false),
        Kriter(u"C"_s, 3, kkEsit, sopOR, QString(), false),
        KriterParantezKapat(true),
        Kriter(u"D"_s, u"x"_s, kkContaining),
    };
    QStringList sql{u"SELECT * FROM T"_s};
    bool fWhr = false;
    for (const TTabloKriteri &k : kriterler) {
        if (!k.Onay)
            continue;
        const QString metin =
            k.Deger.isEmpty() ? k.AlanAdi : KriterSQLOlustur(k.AlanAdi, k.Kosul, k.ParametreAdi, true, QString());
        WhereKosuluEkle(sql, fWhr, metin, k.Oprtr);
    }
    EXPECT_EQ(sql, (QStringList{u"SELECT * FROM T"_s, u"WHERE"_s, u"A=:A"_s, u"AND"_s, u"("_s, u")"_s,
                                u"AND D CONTAINING :D"_s}));
    BosParantezGruplariniTemizle(sql);
    EXPECT_EQ(sql.join(u' '), u"SELECT * FROM T WHERE A=:A AND D CONTAINING :D"_s);
}
