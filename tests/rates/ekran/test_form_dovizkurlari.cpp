#include "common/Cevirmeler_Tarih.h"
#include "components/kontroller/ResimliKomboKolonu.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "rates/DovizKurlari.h"
#include "rates/ekran/Form_DovizKurlari.h"
#include "tests/rates/KurSunucusu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kCuma(2024, 3, 1);
const QDate kPazartesi(2024, 3, 4);

} // namespace

class DovizKurlariEkraniTesti : public KurVeritabaniTesti
{
protected:
    void SetUp() override
    {
        KurVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Sorular << form.Metin->text();
            return Cevap;
        });
        FrameworkServisleri().IslemIlerlemeOlayi = [this](TIslem *islem, const QString &metin, double) {
            Ilerlemeler << metin;
            if (Ilerlemeler.size() == IptalSirasi)
                islem->Iptal();
        };
        FrameworkServisleri().DevamEdilebilirHataOlayi = [this](const std::exception &hata) {
            Hatalar << QString::fromUtf8(hata.what());
        };
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        FrameworkServisleri().IslemIlerlemeOlayi = nullptr;
        FrameworkServisleri().DevamEdilebilirHataOlayi = nullptr;
        KurVeritabaniTesti::TearDown();
    }
    // The combo boxes of the bulk download.
    static QComboBox *Kutu(TDovizKurlari &ekran, const char *ad) { return ekran.findChild<QComboBox *>(ad); }

    TMesajDugmesi Cevap = dgEvet;
    QStringList Sorular;
    QStringList Ilerlemeler;
    QStringList Hatalar;
    int IptalSirasi = -1;
};

// The screen opens offscreen on today, by its registered name too; choosing a day without stored rates downloads
// the bulletin before it into the grid's 18 rows and names its date in the note; Save writes all 18 rows with the
// descriptions cut to the column and a typed own rate, which a later update of the day keeps.
TEST_F(DovizKurlariEkraniTesti, ADayIsDownloadedIntoTheGridAndSaved)
{
    Kurlar.DosyaGunu(kCuma);
    DovizKurlariSinifiniKaydet();
    ASSERT_NE(FormSinifiBul(u"TDovizKurlari"_s), nullptr);

    TDovizKurlari ekran;
    ekran.show();
    EXPECT_EQ(ekran.windowTitle(), u"Döviz Kurları"_s);
    EXPECT_EQ(ekran.SeciliTarih(), QDate::currentDate());
    EXPECT_EQ(ekran.Model()->rowCount(), 18);
    EXPECT_EQ(Kutu(ekran, "aYil")->count(), 16);
    EXPECT_EQ(Kutu(ekran, "aYil")->itemText(0), QString::number(QDate::currentDate().addDays(365).year()));
    EXPECT_EQ(Kutu(ekran, "aYil")->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(Kutu(ekran, "aAy")->count(), 13);
    EXPECT_EQ(Kutu(ekran, "aAy")->currentIndex(), QDate::currentDate().month() - 1);
    EXPECT_EQ(ekran.BilgiNotu(), u"Seçilen tarihe ait yayımlanmış kur bilgisi bulunamadı"_s);

    Kurlar.Istenenler.clear();
    ekran.TarihSec(kPazartesi);
    EXPECT_EQ(Kurlar.Istenenler, (QStringList{u"03032024"_s, u"02032024"_s, u"01032024"_s}));
    ASSERT_EQ(ekran.Model()->rowCount(), 18);
    EXPECT_TRUE(ekran.KayitliKurBulundu);
    EXPECT_EQ(ekran.YayimlamaTarihi, kCuma);
    EXPECT_EQ(ekran.BilgiNotu(), TarihiKisaMetneCevir(kCuma) +
                                     u" Günü Saat 15:30'da Belirlenen Gösterge Niteliğindeki Türkiye Cumhuriyet "
                                     "Merkez Bankası Kurları"_s);
    TDovizKurlariModeli &m = *ekran.Model();
    const int usd = ekran.SatirBul(u" USD "_s);
    ASSERT_EQ(usd, 0);
    EXPECT_EQ(ekran.SatirBul(u"XAU"_s), -1);
    EXPECT_EQ(m.index(usd, dkkAciklama).data().toString(), u"1 ABD DOLARI"_s);
    EXPECT_EQ(m.index(usd, dkkIlkKur).data().toString(), u"31,1234"_s);
    EXPECT_EQ(m.index(usd, dkkIlkKur + int(kcOzel1Alis)).data().toString(), QString());
    EXPECT_EQ(m.index(usd, dkkTarih).data().toString(), TarihiKisaMetneCevir(kPazartesi));
    EXPECT_EQ(m.index(usd, dkkYayimlamaTarihi).data().toString(), TarihiKisaMetneCevir(kCuma));
    EXPECT_EQ(m.index(ekran.SatirBul(u"KWD"_s), dkkIlkKur).data().toString(), u"100,8743"_s);
    EXPECT_EQ(m.headerData(dkkIlkKur + int(kcEfektifSatis), Qt::Horizontal).toString(), u"TCMB Efektif Satış"_s);
    EXPECT_FALSE(m.flags(m.index(usd, dkkDovizCinsi)) & Qt::ItemIsEditable);
    ASSERT_TRUE(m.setData(m.index(usd, dkkIlkKur + int(kcOzel1Alis)), u"35,5"_s));

    ekran.VelnaForm1->Kayit();
    EXPECT_TRUE(Hatalar.isEmpty()) << Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(KurSayisi(u"TARIH = '2024-03-04'"_s), 18);
    EXPECT_EQ(Tek(u"SELECT DOVIZ_CINSI_ACIKLAMA FROM KURLAR WHERE DOVIZ_CINSI = 'SAR'"_s).toString(),
              u"1 SUUDİ ARABİST"_s);
    EXPECT_EQ(Tek(u"SELECT OZEL1_ALIS FROM KURLAR WHERE DOVIZ_CINSI = 'USD'"_s).value<Currency>().Ham(), 355000);

    Kurlar.Istenenler.clear();
    ekran.actDoviz_YenidenIndir->trigger();
    EXPECT_TRUE(Hatalar.isEmpty()) << Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(Kurlar.Istenenler.size(), 3);
    EXPECT_EQ(m.index(usd, dkkIlkKur + int(kcOzel1Alis)).data().toString(), u"35,5000"_s);
    EXPECT_EQ(KurSayisi(), 18);
}

// Dates with nothing to show: a date after today shows the bare list and the not-found note without going to the
// network, and Save writes nothing; an empty date shows the bare list once.
TEST_F(DovizKurlariEkraniTesti, DatesWithoutRatesShowTheBareList)
{
    TDovizKurlari ekran;
    Kurlar.DosyaGunu(kCuma);
    Kurlar.Istenenler.clear();
    ekran.TarihSec(QDate::currentDate().addDays(3));
    EXPECT_TRUE(Kurlar.Istenenler.isEmpty());
    EXPECT_EQ(ekran.Model()->rowCount(), 18);
    EXPECT_EQ(ekran.BilgiNotu(), u"Seçilen tarihe ait yayımlanmış kur bilgisi bulunamadı"_s);
    for (const TDovizKuruSatiri &s : ekran.Model()->Satirlar())
        for (const auto &kur : s.Kurlar) {
            EXPECT_FALSE(kur.has_value()) << s.Kod.toStdString();
        }
    ekran.VelnaForm1->Kayit();
    EXPECT_EQ(KurSayisi(), 0);

    ekran.TarihSec(SifirTarih());
    EXPECT_EQ(ekran.Model()->rowCount(), 18);
    EXPECT_EQ(ekran.Model()->Satirlar().at(17).Kod, u"PKR"_s);
    EXPECT_EQ(ekran.Model()->Satirlar().at(17).Aciklama, u"1 PAKİSTAN RUPİSİ"_s);
}

// Delete asks first; Hayır keeps everything, Evet removes every row of the day whatever its currency, then
// empties the date and the grid. Other days keep theirs.
TEST_F(DovizKurlariEkraniTesti, DeleteRemovesTheWholeDayAfterAsking)
{
    Calistir(u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2024-03-04', 2024, 'XAU', 1)"_s);
    Calistir(u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, YAYIM_TARIHI) VALUES ('2024-03-04', 2024, "
             "'USD', 31, '2024-03-01')"_s);
    Calistir(u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2024-03-05', 2024, 'USD', 32)"_s);
    TDovizKurlari ekran;
    ekran.TarihSec(kPazartesi);
    EXPECT_EQ(ekran.Model()->index(0, dkkIlkKur).data().toString(), u"31,0000"_s);

    Cevap = dgHayir;
    ekran.VelnaForm1->Sil();
    EXPECT_EQ(KurSayisi(), 3);
    ASSERT_EQ(Sorular.size(), 1);
    EXPECT_EQ(Sorular.at(0), TarihiKisaMetneCevir(kPazartesi) +
                                 u" Tarihindeki Sisteme kayıtlı kurları silmek istediğinizden eminmisiniz?"_s);
    Cevap = dgEvet;
    ekran.VelnaForm1->Sil();
    EXPECT_TRUE(Hatalar.isEmpty()) << Hatalar.join(u'\n').toStdString();
    EXPECT_EQ(KurSayisi(), 1);
    EXPECT_EQ(KurSayisi(u"TARIH = '2024-03-05'"_s), 1);
    EXPECT_TRUE(TarihBosMu(ekran.SeciliTarih()));
    EXPECT_EQ(ekran.Model()->rowCount(), 0);
}

// Bulk downloads: a month queries each of its days, "Tüm Yılı" every day of the year (31 December of a leap year
// too), each progress step names its day; a cancel is seen the next day; without a connection the run stops at
// once with the reason, and a question not answered Evet starts nothing.
TEST_F(DovizKurlariEkraniTesti, BulkDownloadsQueryEveryDayAndStopOnCancel)
{
    TDovizKurlari ekran;
    // Answers of any day are server errors: one request per day, nothing stored.
    Kurlar.Varsayilan = TTestYaniti::Metin(500, "hata");
    QComboBox *yil = Kutu(ekran, "aYil");
    QComboBox *ay = Kutu(ekran, "aAy");
    ASSERT_GE(yil->findText(u"2024"_s), 0);
    yil->setCurrentIndex(yil->findText(u"2024"_s));

    struct TTopluDurum
    {
        const char *Ad;
        int Ay;
        int IptalSirasi;
        TMesajDugmesi Cevap;
        int BeklenenGun;
        int BeklenenIstek;
        QString IlkIlerleme, SonIlerleme;
        QString IlkIstek, SonIstek;
    };
    const std::vector<TTopluDurum> durumlar = {
        {"February of a leap year", 1, -1, dgEvet, 29, 29, u"01.02.2024"_s, u"29.02.2024"_s, u"31012024"_s,
         u"28022024"_s},
        {"the whole leap year", 12, -1, dgEvet, 366, 366, u"01.01.2024"_s, u"31.12.2024"_s, u"31122023"_s,
         u"30122024"_s},
        {"cancelled on the third day", 12, 3, dgEvet, 3, 2, u"01.01.2024"_s, u"03.01.2024"_s, u"31122023"_s,
         u"01012024"_s},
        {"question answered Hayır", 1, -1, dgHayir, 0, 0, {}, {}, {}, {}},
    };
    for (const TTopluDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ay->setCurrentIndex(d.Ay);
        Sorular.clear();
        Ilerlemeler.clear();
        Kurlar.Istenenler.clear();
        IptalSirasi = d.IptalSirasi;
        Cevap = d.Cevap;
        ekran.actDoviz_TopluIndir->trigger();
        EXPECT_TRUE(Hatalar.isEmpty()) << Hatalar.join(u'\n').toStdString();
        ASSERT_EQ(Sorular.size(), 1);
        EXPECT_EQ(Sorular.at(0), u"2024/"_s + ay->currentText() +
                                     u" Dönemine ait TCMB kurları toplu olarak indirilecektir. Onaylıyormusunuz ?"_s);
        EXPECT_EQ(Ilerlemeler.size(), d.BeklenenGun);
        EXPECT_EQ(Kurlar.Istenenler.size(), d.BeklenenIstek);
        if (d.BeklenenGun > 0) {
            EXPECT_EQ(Ilerlemeler.first(), d.IlkIlerleme + u" Tarihi Sorgulanıyor..."_s);
            EXPECT_EQ(Ilerlemeler.last(), d.SonIlerleme + u" Tarihi Sorgulanıyor..."_s);
            EXPECT_EQ(Kurlar.Istenenler.first(), d.IlkIstek);
            EXPECT_EQ(Kurlar.Istenenler.last(), d.SonIstek);
        }
    }
    IptalSirasi = -1;
    EXPECT_EQ(KurSayisi(), 0);

    // No connection: the first day fails with the reason and the run goes no further.
    Kurlar.Sunucu.Durdur();
    Ilerlemeler.clear();
    Cevap = dgEvet;
    ay->setCurrentIndex(12);
    ekran.actDoviz_TopluIndir->trigger();
    EXPECT_EQ(Ilerlemeler.size(), 1);
    ASSERT_EQ(Hatalar.size(), 1);
    EXPECT_TRUE(Hatalar.at(0).contains(u"internet bağlantısı yok"_s)) << Hatalar.at(0).toStdString();
}

// The currency column shows its codes through the shared currency picker: the twenty codes valued by code, no
// "Tanımsız", each grid row drawn with its code and the shared picture of its number.
TEST_F(DovizKurlariEkraniTesti, TheCurrencyColumnUsesTheSharedCurrencyPicker)
{
    QList<QIcon> resimler;
    for (int i = 0; i < 20; ++i) {
        QPixmap p(8, 8);
        p.fill(QColor(0, i * 10, 0));
        resimler << QIcon(p);
    }
    FirmaServisleri().DovizResimleri = [&resimler] { return resimler; };
    TDovizKurlari ekran;
    FirmaServisleri().DovizResimleri = nullptr;

    auto *izgara = ekran.findChild<QTableView *>(u"cxGrid1"_s);
    ASSERT_NE(izgara, nullptr);
    TResimliKomboKolonu *kolon = ekran.DovizKolonu();
    ASSERT_NE(kolon, nullptr);
    EXPECT_EQ(izgara->itemDelegateForColumn(dkkDovizCinsi), kolon);
    ASSERT_EQ(kolon->Ogeler().size(), 20);
    EXPECT_EQ(kolon->Ogeler().at(0), (TResimliKomboOgesi{u"TL"_s, u"TL"_s, 0}));
    EXPECT_EQ(kolon->Ogeler().at(19), (TResimliKomboOgesi{u"PKR"_s, u"PKR"_s, 19}));

    const struct
    {
        QString kod;
        int numara;
    } satirlar[] = {{u"USD"_s, 1}, {u"EUR"_s, 4}, {u"JPY"_s, 12}, {u"PKR"_s, 19}};
    for (const auto &d : satirlar) {
        const int satir = ekran.SatirBul(d.kod);
        ASSERT_GE(satir, 0) << d.kod.toStdString();
        QStyleOptionViewItem secenek;
        secenek.initFrom(izgara);
        kolon->initStyleOption(&secenek, ekran.Model()->index(satir, dkkDovizCinsi));
        EXPECT_EQ(secenek.text, d.kod);
        EXPECT_EQ(secenek.icon.cacheKey(), resimler.at(d.numara).cacheKey()) << d.kod.toStdString();
    }
}

// The screen's own links stand in the side panel's group the panel reads from their category.
TEST_F(DovizKurlariEkraniTesti, TheScreensLinksNameTheirSidePanelGroup)
{
    TDovizKurlari ekran;
    int baglanti = 0;
    for (const TOzelIslem *islem : ekran.findChildren<TOzelIslem *>()) {
        if (!islem->Aksiyon)
            continue;
        ++baglanti;
        EXPECT_EQ(islem->Aksiyon->property(AksiyonKategorisi).toString(), u"Diğer İşlemler"_s)
            << islem->Aksiyon->text().toStdString();
    }
    EXPECT_EQ(baglanti, 2);
}
