// The statements' footnotes over the real schema, without the program: the statutory list, the stored firm file
// (Windows-1254, only notes with a value), the blank arguments and a damaged stored file.
#include "database/FbVeritabani.h"
#include "database/FirmaDosyalari.h"
#include "ledger/DipNot.h"
#include "tests/support/TestVeritabani.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DipNotTesti : public TamVeritabaniTesti
{
protected:
    void liste(TDipNotlar &d, const QString &ad = BilancoDipNotDosyaAdi(2019))
    {
        d.FirmaKodu = u"F1"_s;
        d.Yil = 2019;
        d.XMLDosyaAdi = ad;
    }
    QByteArray saklanan(const QString &ad = BilancoDipNotDosyaAdi(2019))
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        if (!FirmaDosyasiOku(ad, &b, QString(), 2019, u"F1"_s, QString()))
            return {};
        return b.data();
    }
    void sakla(const QByteArray &veri, const QString &ad = BilancoDipNotDosyaAdi(2019))
    {
        QBuffer b;
        b.setData(veri);
        b.open(QIODevice::ReadOnly);
        ASSERT_TRUE(FirmaDosyasiKaydet(ad, &b, QString(), QString(), 2019, u"F1"_s, QString()));
    }
    static QStringList kodlar(const TDipNotlar &d)
    {
        QStringList s;
        for (int i = 0; i < d.Count(); ++i)
            s << d.Items(i)->Kod;
        return s;
    }
};

TEST_F(DipNotTesti, ANewListHoldsTheStatutoryNotesInOrder)
{
    TDipNotlar d;
    liste(d);
    QString mesaj;
    ASSERT_TRUE(d.Yukle(&mesaj));
    EXPECT_TRUE(mesaj.isEmpty());
    ASSERT_EQ(d.Count(), 56);
    QStringList beklenen;
    for (int k = 4001; k <= 4036; ++k)
        beklenen << QString::number(k);
    for (int k = 7001; k <= 7020; ++k)
        beklenen << QString::number(k);
    EXPECT_EQ(kodlar(d), beklenen);
    for (int i = 0; i < d.Count(); ++i)
        EXPECT_FALSE(d.Items(i)->DegerVar()) << d.Items(i)->Kod.toStdString();

    struct Satir
    {
        const char *Kod;
        int MaddeNo;
        QString Madde, Aciklama;
    };
    const QList<Satir> satirlar = {
        {"4001", 1, u""_s, u"Kayıtlı sermaye sistemini kabul etmiş bulunan ortaklıklarda kayıtlı sermaye tavanı"_s},
        {"4014", 17, u"c"_s,
         u"Varsa, cari dönemdeki yöntem değişikliğinin stoklarda meydana getirdiği artış (+) veya azalış (-) tutarı"_s},
        {"4025", 19, u"6"_s, u"İştirakler ticari borç"_s},
        {"4036", 30, u""_s, u"Bilançonun onaylanarak kesinleştiği tarih"_s},
        // the texts that begin with a blank keep it
        {"7003", 1, u"a"_s, u" aa) Normal amortisman giderleri"_s},
        {"4018", 18, u"c"_s,
         u" 1. Cari dönemde ortaya çıkan varlık maliyetlerindeki yeniden değerleme artışları (+)"_s},
        {"7020", 13, u""_s,
         u"Adi ve imtiyazlı hisse senetleri için ayrı ayrı gösterilmek koşuluyla, hisse başına kâr ve kâr payı "
         u"oranları"_s},
    };
    for (const Satir &s : satirlar) {
        const TDipNot *n = d.Bul(QString::fromLatin1(s.Kod));
        ASSERT_NE(n, nullptr) << s.Kod;
        EXPECT_EQ(n->MaddeNo, s.MaddeNo) << s.Kod;
        EXPECT_EQ(n->Madde, s.Madde) << s.Kod;
        EXPECT_EQ(n->Aciklama, s.Aciklama) << s.Kod;
        EXPECT_EQ(n->HesapTuru, dhtPasif) << s.Kod;
    }
}

TEST_F(DipNotTesti, SavingKeepsValuesAndOwnNotesAndDropsNotesWithoutValues)
{
    {
        TDipNotlar d;
        liste(d);
        ASSERT_TRUE(d.Yukle());
        TDipNot *n = d.Bul(u"4026"_s);
        n->Deger1 = u"12"_s;
        n->Deger5 = u"Şubat & <Mart>"_s;
        n->Aciklama = u"başka metin"_s;
        n->MaddeNo = 99;
        // blank values only: not a value
        d.Bul(u"4001"_s)->Deger2 = u"   "_s;
        TDipNot *kendi = d.Ekle(u"9001"_s, 0, QString(), u"Ortaklara ait özel not"_s, u"Ğüşiöç"_s, false);
        kendi->Deger3 = u"3"_s;
        ASSERT_TRUE(d.Kaydet());
    }
    const QByteArray belge = saklanan();
    ASSERT_FALSE(belge.isEmpty());
    EXPECT_TRUE(belge.startsWith(R"(<?xml version="1.0" encoding="Windows-1254"?>)"));
    // Turkish letters in the code page, one byte each; a tab a level
    EXPECT_TRUE(belge.contains("<Deger1>\xD0\xFC\xFEi\xF6\xE7</Deger1>"));
    EXPECT_TRUE(belge.contains("\n\t<Dipnot>\n\t\t<Kod>4026</Kod>"));
    EXPECT_EQ(belge.count("<Dipnot>"), 2);
    // a statutory note's text is not stored, an own note's is
    EXPECT_FALSE(belge.contains("ba\xFEka metin"));
    EXPECT_TRUE(belge.contains("<Aciklama>Ortaklara ait \xF6zel not</Aciklama>"));
    EXPECT_FALSE(belge.contains("<Deger2>"));

    TDipNotlar d;
    liste(d);
    ASSERT_TRUE(d.Yukle());
    ASSERT_EQ(d.Count(), 57);
    // stored notes first, in file order; then the statutory notes not stored
    EXPECT_EQ(kodlar(d).mid(0, 3), (QStringList{u"4026"_s, u"9001"_s, u"4001"_s}));
    const TDipNot *n = d.Bul(u"4026"_s);
    EXPECT_EQ(n->Deger1, u"12"_s);
    EXPECT_EQ(n->Deger5, u"Şubat & <Mart>"_s);
    EXPECT_EQ(n->Aciklama, u"Cari dönemdeki ortalama toplam personel sayısı"_s);
    EXPECT_EQ(n->MaddeNo, 20);
    const TDipNot *k = d.Bul(u"9001"_s);
    EXPECT_EQ(k->Aciklama, u"Ortaklara ait özel not"_s);
    EXPECT_EQ(k->Deger1, u"Ğüşiöç"_s);
    EXPECT_EQ(k->Deger3, u"3"_s);
    EXPECT_FALSE(d.Bul(u"4001"_s)->DegerVar());

    // the income statement's notes are another file
    TDipNotlar g;
    liste(g, GelirTablosuDipNotDosyaAdi(2019));
    ASSERT_TRUE(g.Yukle());
    EXPECT_EQ(g.Count(), 56);
    EXPECT_FALSE(g.Bul(u"4026"_s)->DegerVar());
}

TEST_F(DipNotTesti, AStoredStatutoryNoteTakesTextArticleAndMarkFromTheList)
{
    // a file written elsewhere: text, article and mark are not stored fields of a statutory note
    sakla("<?xml version=\"1.0\" encoding=\"Windows-1254\"?>\n<Dipnotlar>\n\t<Dipnot>\n\t\t<Kod>4026</Kod>\n"
          "\t\t<Aciklama>eski</Aciklama>\n\t\t<Deger2>7</Deger2>\n\t</Dipnot>\n</Dipnotlar>\n");
    TDipNotlar d;
    liste(d);
    ASSERT_TRUE(d.Yukle());
    EXPECT_EQ(d.Count(), 56);
    const TDipNot *n = d.Items(0);
    EXPECT_EQ(n->Kod, u"4026"_s);
    EXPECT_EQ(n->Aciklama, u"Cari dönemdeki ortalama toplam personel sayısı"_s);
    EXPECT_EQ(n->MaddeNo, 20);
    EXPECT_EQ(n->Madde, u""_s);
    EXPECT_EQ(n->Deger2, u"7"_s);
    EXPECT_EQ(n->Deger1, u""_s);
}

TEST_F(DipNotTesti, BlankArgumentsGiveTheirMessageAndTouchNothing)
{
    struct Durum
    {
        QString Firma;
        int Yil;
        QString Dosya;
        QString Mesaj;
    };
    const QList<Durum> durumlar = {
        {u"F1"_s, 2019, u" "_s, u"Dipnotlar: XML Dosya Adı Belirtilmemiş."_s},
        // the file name is checked first
        {u""_s, 0, u""_s, u"Dipnotlar: XML Dosya Adı Belirtilmemiş."_s},
        {u" "_s, 2019, u"BilDip.xml"_s, u"Dipnotlar: FirmaKodu Belirtilmemiş."_s},
        {u"F1"_s, 0, u"BilDip.xml"_s, u"Dipnotlar: Yıl Belirtilmemiş."_s},
        {u"F1"_s, -3, u"BilDip.xml"_s, u"Dipnotlar: Yıl Belirtilmemiş."_s},
    };
    for (const Durum &d : durumlar) {
        TDipNotlar l;
        l.FirmaKodu = d.Firma;
        l.Yil = d.Yil;
        l.XMLDosyaAdi = d.Dosya;
        QString mesaj;
        EXPECT_FALSE(l.Yukle(&mesaj));
        EXPECT_EQ(mesaj, d.Mesaj);
        EXPECT_EQ(l.Count(), 0) << d.Mesaj.toStdString();
        l.Hazirla();
        l.Items(0)->Deger1 = u"1"_s;
        mesaj.clear();
        EXPECT_FALSE(l.Kaydet(&mesaj));
        EXPECT_EQ(mesaj, d.Mesaj);
    }
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM GNL_FIRMA_DOSYALARI", true).toInt(), 0);
}

TEST_F(DipNotTesti, ADamagedStoredFileIsNamedAndLeftAsItIs)
{
    const QByteArray bozuk = "<?xml version=\"1.0\" encoding=\"Windows-1254\"?>\n<Dipnotlar>\n\t<Dipnot>\n"
                             "\t\t<Kod>4026</Kod>\n\t\t<Deger1>5</Deger1>\n\t</Dipnot>\n\t<Dipnot><Kod>9001";
    sakla(bozuk);
    TDipNotlar d;
    liste(d);
    QString mesaj;
    EXPECT_FALSE(d.Yukle(&mesaj));
    EXPECT_TRUE(mesaj.contains(BilancoDipNotDosyaAdi(2019))) << mesaj.toStdString();
    // the statutory notes are shown, nothing of the damaged file
    ASSERT_EQ(d.Count(), 56);
    EXPECT_EQ(d.Items(0)->Kod, u"4001"_s);
    EXPECT_FALSE(d.Bul(u"4026"_s)->DegerVar());
    EXPECT_EQ(saklanan(), bozuk);
}

TEST_F(DipNotTesti, AddingWithAndWithoutLookingUp)
{
    TDipNotlar d;
    TDipNot *a = d.Ekle(u"4026"_s, 1, u"x"_s, u"ilk"_s, u"10"_s, false);
    EXPECT_EQ(a->Deger1, u"10"_s);
    // without looking up a second note of the same code is appended
    TDipNot *b = d.Ekle(u"4026"_s, 2, u"y"_s, u"ikinci"_s, u"20"_s, false);
    EXPECT_NE(a, b);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Bul(u"4026"_s), a);
    // looking up renews the first one's four fields and leaves its values
    TDipNot *c = d.Ekle(u"4026"_s, 3, u"z"_s, u"üçüncü"_s, u"30"_s, true);
    EXPECT_EQ(c, a);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(a->MaddeNo, 3);
    EXPECT_EQ(a->Aciklama, u"üçüncü"_s);
    EXPECT_EQ(a->Deger1, u"10"_s);
    // the code is compared exactly
    EXPECT_EQ(d.Bul(u" 4026"_s), nullptr);
    TDipNot *e = d.Ekle(u"04026"_s, 0, QString(), QString(), QString(), true);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(e->Kod, u"04026"_s);
    EXPECT_TRUE(StandartDipNotKodu(u"04026"_s));
    EXPECT_FALSE(StandartDipNotKodu(u"9001"_s));
    EXPECT_FALSE(StandartDipNotKodu(u"3999"_s));
    EXPECT_TRUE(StandartDipNotKodu(u"7999"_s));
}

TEST_F(DipNotTesti, OnlyTheFileNamePartNamesTheStoredFile)
{
    TDipNotlar d;
    liste(d, u"C:\\Pelorin\\2019\\F1\\"_s + BilancoDipNotDosyaAdi(2019));
    ASSERT_TRUE(d.Yukle());
    d.Bul(u"4004"_s)->Deger1 = u"100"_s;
    ASSERT_TRUE(d.Kaydet());
    EXPECT_TRUE(saklanan().contains("<Kod>4004</Kod>"));
    EXPECT_EQ(BilancoDipNotDosyaAdi(2019), u"BilDip_01012019_31122019.xml"_s);
    EXPECT_EQ(GelirTablosuDipNotDosyaAdi(2020), u"GelDip_01012020_31122020.xml"_s);
}

} // namespace
