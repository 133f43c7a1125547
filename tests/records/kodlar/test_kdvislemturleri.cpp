#include "records/kodlar/KDVIslemTurleri.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct TSonuc
{
    bool bulundu;
    QString madde, metin, uzunMetin;
    bool aliciTevkif;
    QString tevkifatKodu;
};

// Outputs start with stale values, as a caller's variables would.
TSonuc Bul(const QString &kod)
{
    TSonuc s{false, QStringLiteral("eski"),  QStringLiteral("eski"), QStringLiteral("eski"),
             true,  QStringLiteral("önceki")};
    s.bulundu = KDVIslemTuruBul(kod, s.madde, s.metin, s.uzunMetin, s.aliciTevkif, s.tevkifatKodu);
    return s;
}

QString Karsiligi(const QString &kod)
{
    QString sonuc = QStringLiteral("eski");
    KDVIslemTuruKarsiligi(kod, sonuc);
    return sonuc;
}

const QString Satir410 = QStringLiteral("Yapım işleri ile bu işlerle birlikte ifa edilen Mühendislik-Mimarlık ve "
                                        "Etüt-Proje Hizmetleri [GT 117-Bölüm (3.2.1)]");

} // namespace

TEST(KDVIslemTurleri, TablesHaveTheirShape)
{
    KDVKodTablolariniHazirla();
    KDVKodTablolariniHazirla(); // a second call changes nothing
    struct Ornek
    {
        const char *ad;
        const TMatris &m;
        int sutun, satir;
        const char *ilk, *son;
    };
    const Ornek ornekler[] = {
        {"full exemptions", TamIstisnaKodlari(), 3, 36, "301", "351"},
        {"partial exemptions", KismiIstisnaKodlari(), 3, 39, "201", "250"},
        {"other refund transactions", DigerIadeIslemKodlari(), 3, 5, "501", "550"},
        {"refund claims", IadeTalepKodlari(), 5, 42, "401", "450"},
        {"deductions", IndirimKodlari(), 3, 10, "102", "151"},
    };
    QSet<QString> tumKodlar;
    int toplam = 0;
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(o.ad);
        EXPECT_EQ(o.m.Sutun(), o.sutun);
        ASSERT_EQ(o.m.Satir(), o.satir);
        EXPECT_EQ(o.m.GetCells(0, 0).toString(), QString::fromLatin1(o.ilk));
        EXPECT_EQ(o.m.GetCells(0, o.satir - 1).toString(), QString::fromLatin1(o.son));
        for (int i = 0; i < o.m.Satir(); ++i) {
            const QString kod = o.m.GetCells(0, i).toString();
            EXPECT_EQ(kod.size(), 3) << kod.toStdString();
            EXPECT_FALSE(o.m.GetCells(2, i).toString().isEmpty()) << kod.toStdString();
            tumKodlar.insert(kod);
        }
        toplam += o.m.Satir();
    }
    // No code is in two tables or twice in one, so the search order never hides a row.
    EXPECT_EQ(tumKodlar.size(), toplam);

    // Withheld by the buyer: the rows with a withholding code, and 417, 422, 424, 429.
    const QSet<QString> isaretli = {QStringLiteral("417"), QStringLiteral("422"), QStringLiteral("424"),
                                    QStringLiteral("429")};
    const TMatris &iade = IadeTalepKodlari();
    for (int i = 0; i < iade.Satir(); ++i) {
        const QString kod = iade.GetCells(0, i).toString();
        const bool beklenen = !iade.GetCells(4, i).toString().isEmpty() || isaretli.contains(kod);
        EXPECT_EQ(iade.GetCells(3, i).toString(), beklenen ? QStringLiteral("True") : QStringLiteral("False"))
            << kod.toStdString();
    }
}

TEST(KDVIslemTurleri, Lookup)
{
    const QString normal = QStringLiteral("Normal - (Kısmi Tev.Uygulaması Yok)");
    const QString ozel = QStringLiteral("Özel Matraha Tabi");
    const QString uzun701 =
        QStringLiteral("İhracatı Yapılacak Nihai Ürünlerin Kanunun 11/1-c Maddesi Kapsamında Teslimi");
    const QString uzun702 = QStringLiteral("Dahilde İşleme veya Geçici kabul Rejimleri Kapsamında İhracatı Yapılacak "
                                           "Ürünün İmalinde Kullanılacak Malların DİİB veya GKİB sahiplerine Kanunun "
                                           "Geçici 17nci Maddesi Kapsamında Teslimi");
    const QString onceki = QStringLiteral("önceki");
    struct Ornek
    {
        QString kod;
        TSonuc beklenen;
    };
    const Ornek ornekler[] = {
        // special kinds, matched after trimming; the withholding code is not theirs to write
        {QString(), {true, {}, normal, normal, false, onceki}},
        {QStringLiteral("  "), {true, {}, normal, normal, false, onceki}},
        {QStringLiteral("10000"), {true, {}, ozel, ozel, false, onceki}},
        {QStringLiteral("701"), {true, {}, QStringLiteral("İhraç Kaydıyla (701)"), uzun701, false, onceki}},
        {QStringLiteral(" 10001 "), {true, {}, QStringLiteral("İhraç Kaydıyla (701)"), uzun701, false, onceki}},
        {QStringLiteral("702"), {true, {}, QStringLiteral("İhraç Kaydıyla (702)"), uzun702, false, onceki}},
        // table rows
        {QStringLiteral("410"),
         {true, QStringLiteral("9/1"), Satir410, QStringLiteral("410 (9/1) ") + Satir410, true, QStringLiteral("601")}},
        {QStringLiteral("350"),
         {true, {}, QStringLiteral("Diğerleri"), QStringLiteral("350 Diğerleri"), false, onceki}},
        {QStringLiteral("201"),
         {true, QStringLiteral("17/1"), QStringLiteral("Kültür ve eğitim amacı taşıyan işlemler"),
          QStringLiteral("201 (17/1) Kültür ve eğitim amacı taşıyan işlemler"), false, onceki}},
        {QStringLiteral("318"),
         {true, QStringLiteral("Geçici 29"),
          QStringLiteral("3996 sayılı Kanuna göre Yap-İşlet-Devret veya 3359 sayılı Kanuna göre Kiralama karşılığı "
                         "yaptırılan projelere ilişkin teslim ve hizmet"),
          QStringLiteral("318 (Geçici 29) 3996 sayılı Kanuna göre Yap-İşlet-Devret veya 3359 sayılı Kanuna göre "
                         "Kiralama karşılığı yaptırılan projelere ilişkin teslim ve hizmet"),
          false, onceki}},
        {QStringLiteral("504"),
         {true,
          {},
          QStringLiteral("Alınan Malların İadesi, Gerçekleşmeyen İşlemler"),
          QStringLiteral("504 Alınan Malların İadesi, Gerçekleşmeyen İşlemler"),
          false,
          onceki}},
        {QStringLiteral("110"),
         {true, {}, QStringLiteral("İthalde Ödenen KDV"), QStringLiteral("110 İthalde Ödenen KDV"), false, onceki}},
        // refund claims always write the flag and the code, an empty code included
        {QStringLiteral("401"),
         {true, QStringLiteral("8/2"), QStringLiteral("(x) Fazla ve yersiz ödenen vergiler"),
          QStringLiteral("401 (8/2) (x) Fazla ve yersiz ödenen vergiler"), false, QString()}},
        {QStringLiteral("429"),
         {true, QStringLiteral("9/1"),
          QStringLiteral("(x) Büyük ve küçükbaş hayvan etlerinin tesliminde alıcı tarafından tevkif edilen KDV"),
          QStringLiteral("429 (9/1) (x) Büyük ve küçükbaş hayvan etlerinin tesliminde alıcı tarafından tevkif "
                         "edilen KDV"),
          true, QString()}},
        {QStringLiteral("450"),
         {true,
          {},
          QStringLiteral("Diğerleri (2/10, 5/10, 7/10, 9/10)"),
          QStringLiteral("450 Diğerleri (2/10, 5/10, 7/10, 9/10)"),
          true,
          QStringLiteral("650")}},
        // the tables are searched untrimmed
        {QStringLiteral(" 410"), {false, {}, {}, {}, false, onceki}},
        {QStringLiteral("410 "), {false, {}, {}, {}, false, onceki}},
        {QStringLiteral("999"), {false, {}, {}, {}, false, onceki}},
    };
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(("'" + o.kod + "'").toStdString());
        const TSonuc s = Bul(o.kod);
        EXPECT_EQ(s.bulundu, o.beklenen.bulundu);
        EXPECT_EQ(s.madde, o.beklenen.madde);
        EXPECT_EQ(s.metin, o.beklenen.metin);
        EXPECT_EQ(s.uzunMetin, o.beklenen.uzunMetin);
        EXPECT_EQ(s.aliciTevkif, o.beklenen.aliciTevkif);
        EXPECT_EQ(s.tevkifatKodu, o.beklenen.tevkifatKodu);
    }
}

TEST(KDVIslemTurleri, WithholdingCounterpart)
{
    const std::pair<QString, QString> ornekler[] = {
        {QStringLiteral("410"), QStringLiteral("601")},
        {QStringLiteral("438"), QStringLiteral("623")},
        {QStringLiteral("450"), QStringLiteral("650")},
        {QStringLiteral("401"), QString()},             // a claim without a withholding transaction
        {QStringLiteral("999"), QStringLiteral("999")}, // no such claim: the code itself
        {QStringLiteral("301"), QStringLiteral("301")}, // other tables do not count
        {QStringLiteral(" 410"), QStringLiteral(" 410")},
        {QString(), QString()},
    };
    for (const auto &[kod, sonuc] : ornekler)
        EXPECT_EQ(Karsiligi(kod), sonuc) << kod.toStdString();
}
