#include "office/ucret/ekran/TahakkukKayitlari.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/YardimVideosu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "office/ucret/ekran/TahakkukDetay.h"
#include "ui_TahakkukKayitlari.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

using namespace OfisEkran;

namespace {

void listeHazirla(QTableWidget *g)
{
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    BasliklariSigdir(g);
}

} // namespace

TOfis_Tahakkuk_Kayitlari::TOfis_Tahakkuk_Kayitlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        CalismaEkraniKur(this, QStringLiteral("Ofis_Tahakkuk_Kayitlari"), QStringLiteral("TAHAKKUK KAYITLARI"));
    Ui::TOfis_Tahakkuk_Kayitlari ui;
    ui.setupUi(this);
    aMukellef = ui.aMukellef;
    aListelemeTuru = ui.aListelemeTuru;
    grTahakkuklar = ui.grTahakkuklar;
    grIslemler = ui.grIslemler;
    grTahakkuklar->setColumnCount(sSutunSayisi);
    grTahakkuklar->setHorizontalHeaderLabels(
        {QStringLiteral("TARİH"), QStringLiteral("ÖDEME KODU"), QStringLiteral("GELİR TÜRÜ"), QStringLiteral("DÖNEMİ"),
         QStringLiteral("TAHAKKUK"), QStringLiteral("TAHSİL EDİLEN"), QStringLiteral("ÖDENEN"),
         QStringLiteral("TAHSİL EDİLECEK"), QStringLiteral("EMANET ALINAN"), QStringLiteral("ADINA YATAN")});
    listeHazirla(grTahakkuklar);
    grDetay = ui.grDetay;
    for (QTableWidget *g : {grDetay, grIslemler}) {
        g->setColumnCount(5);
        g->setHorizontalHeaderLabels({QStringLiteral("TARİH"), QStringLiteral("İŞLEM TÜRÜ"),
                                      QStringLiteral("BELGE NO"), QStringLiteral("AÇIKLAMA"),
                                      QStringLiteral("TUTAR")});
        listeHazirla(g);
        g->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    }
    connect(grTahakkuklar, &QTableWidget::currentCellChanged, this, [this] { detayiYukle(); });
    connect(grDetay, &QTableWidget::cellDoubleClicked, this, [this](int r) { IslemAc(r, true); });
    aListelemeTuru->setCurrentIndex(1);
    connect(aMukellef, &QComboBox::activated, this, [this] { TahakkukListesiniYenile(); });
    connect(aListelemeTuru, &QComboBox::activated, this, [this] { TahakkukListesiniYenile(); });
    connect(grTahakkuklar, &QTableWidget::cellDoubleClicked, this, [this] { TahakkukAc(); });
    connect(grIslemler, &QTableWidget::cellDoubleClicked, this, [this](int r) { IslemAc(r); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { TahakkukListesiniYenile(); };
    is->Duzenle->OnGerceklestir = [this] { TahakkukAc(); };
    is->Sil->OnGerceklestir = [this] { TahakkukSil(); };
    const QString kategori = QStringLiteral("Tahakkuk İşlemleri");
    OzelIslem(this, QStringLiteral("TahakkukEkle"), QStringLiteral("Tahakkuk Ekle"), kategori,
              [this] { TahakkukEkle(); });
    OzelIslem(this, QStringLiteral("MusteriTahsilati"), QStringLiteral("Müşteri Tahsilatı"), kategori,
              [this] { IslemBaslat(ikOfis_MusteridenTahsilat); });
    OzelIslem(this, QStringLiteral("MusteriOdeme"), QStringLiteral("Müşteri Ödeme"), kategori,
              [this] { IslemBaslat(ikOfis_MusteriOdemesi); });
    OzelIslem(this, QStringLiteral("MusteriKendiOdedi"), QStringLiteral("Müşteri Kendi Ödedi"), kategori,
              [this] { IslemBaslat(ikOfis_KendiOdedi); });
    OzelIslem(this, QStringLiteral("VadesiGecmisKaydi"), QStringLiteral("Vadesi Geçmiş Kaydı"), kategori,
              [this] { IslemBaslat(ikOfis_OdemeYapmadi); });
    OzelIslem(this, QStringLiteral("TahakkukOlustur"), QStringLiteral("Tahakkuk Oluştur"), kategori,
              [this] { TahakkukOlustur(); });
    YardimVideosuIslemi(this, "ayrOfisTahakkukKayitlariYardimVideosu");
    const auto firma = [this] {
        MusterileriDoldur(aMukellef, Muhasebeci(), false);
        KoduSec(aMukellef, Firma.GercekKod);
        // another client than the current firm only with the free-lance module
        aMukellef->setEnabled(Firma.Moduller.SMeslek);
        TahakkukListesiniYenile();
    };
    VelnaForm1->OnCreate = firma;
    VelnaForm1->Olaylar()->OnFirmaDegisti = firma;
    VelnaForm1->Olaylar()->OnYilDegisti = firma;
}

QString TOfis_Tahakkuk_Kayitlari::Musteri() const
{
    return SeciliKod(aMukellef).trimmed();
}

void TOfis_Tahakkuk_Kayitlari::TahakkukListesiniYenile()
{
    const int odakSatir = grTahakkuklar->currentRow();
    grTahakkuklar->setRowCount(0);
    fKodlar.clear();
    try {
        for (const TOdemeKodu &k : OdemeKodlariniOku(Baglam()))
            fKodlar.insert(k.RefNo, k);
        fTahakkuklar = Musteri().isEmpty() ? QList<TTahakkuk>()
                                           : TahakkukListesi(Baglam(), Musteri(), aListelemeTuru->currentIndex());
    } catch (const std::exception &e) {
        Uyar(QStringLiteral("Tahakkuklar okunamadı : %1").arg(QString::fromUtf8(e.what())));
        fTahakkuklar.clear();
    }
    grTahakkuklar->setRowCount(int(fTahakkuklar.size()));
    for (int i = 0; i < fTahakkuklar.size(); ++i) {
        const TTahakkuk &t = fTahakkuklar.at(i);
        const bool gelir = fKodlar.value(t.AnaKodRefNo).GelirTurudur;
        HucreYaz(grTahakkuklar, i, sTarih, t.Tarih.toString(QStringLiteral("dd.MM.yyyy")));
        HucreYaz(grTahakkuklar, i, sOdemeKodu, fKodlar.value(t.AnaKodRefNo).OdemeAdi);
        HucreYaz(grTahakkuklar, i, sGelirTuru, gelir ? QStringLiteral("MUHASEBE") : QStringLiteral("VERGİ VB."));
        HucreYaz(grTahakkuklar, i, sDonem, t.Tarih.toString(QStringLiteral("yyyy-MM")));
        HucreYaz(grTahakkuklar, i, sTahakkuk, TutarMetni(t.TahakkukTutari));
        HucreYaz(grTahakkuklar, i, sTahsilEdilen, TutarMetni(t.TahsilEdilen));
        HucreYaz(grTahakkuklar, i, sOdenen, TutarMetni(t.Odenen));
        HucreYaz(grTahakkuklar, i, sTahsilEdilecek, TutarMetni(t.TahsilEdilecek));
        HucreYaz(grTahakkuklar, i, sEmanet, TutarMetni(t.EmanetAlinan));
        HucreYaz(grTahakkuklar, i, sAdinaYatan, TutarMetni(t.AdinaYatan));
    }
    if (odakSatir >= 0 && odakSatir < grTahakkuklar->rowCount())
        grTahakkuklar->selectRow(odakSatir);
    detayiYukle();
    islemleriYukle();
}

void TOfis_Tahakkuk_Kayitlari::detayiYukle()
{
    grDetay->setRowCount(0);
    const TTahakkuk *t = odak();
    try {
        fDetay = t ? TahakkukIslemleri(Baglam(), t->RefNo) : QList<TOfisIslemSatiri>();
    } catch (const std::exception &) {
        fDetay.clear();
    }
    grDetay->setRowCount(int(fDetay.size()));
    for (int i = 0; i < fDetay.size(); ++i) {
        const TOfisIslemSatiri &s = fDetay.at(i);
        HucreYaz(grDetay, i, 0, s.Tarih.toString(QStringLiteral("dd.MM.yyyy")));
        HucreYaz(grDetay, i, 1, IslemTuruAdi(TOfisIslemKodlari(s.IslemTuru)));
        HucreYaz(grDetay, i, 2, s.BelgeNo);
        HucreYaz(grDetay, i, 3, s.Aciklama);
        HucreYaz(grDetay, i, 4, TutarMetni(s.Tutar));
    }
}

void TOfis_Tahakkuk_Kayitlari::islemleriYukle()
{
    grIslemler->setRowCount(0);
    try {
        fIslemler = Musteri().isEmpty() ? QList<TOfisIslemSatiri>()
                                         : OfisIslemleriListesi(Baglam(), Musteri(), QDate(1900, 1, 1),
                                                                QDate(2999, 12, 31));
    } catch (const std::exception &) {
        fIslemler.clear();
    }
    grIslemler->setRowCount(int(fIslemler.size()));
    for (int i = 0; i < fIslemler.size(); ++i) {
        const TOfisIslemSatiri &s = fIslemler.at(i);
        HucreYaz(grIslemler, i, 0, s.Tarih.toString(QStringLiteral("dd.MM.yyyy")));
        HucreYaz(grIslemler, i, 1, IslemTuruAdi(TOfisIslemKodlari(s.IslemTuru)));
        HucreYaz(grIslemler, i, 2, s.BelgeNo);
        HucreYaz(grIslemler, i, 3, s.Aciklama);
        HucreYaz(grIslemler, i, 4, TutarMetni(s.Tutar));
    }
}

const TTahakkuk *TOfis_Tahakkuk_Kayitlari::odak() const
{
    const int r = grTahakkuklar->currentRow();
    return r >= 0 && r < fTahakkuklar.size() ? &fTahakkuklar.at(r) : nullptr;
}

void TOfis_Tahakkuk_Kayitlari::TahakkukEkle()
{
    if (Musteri().isEmpty()) {
        Uyar(QStringLiteral("Öncelikle müşteri hesabı seçiniz.."));
        aMukellef->setFocus();
        return;
    }
    TOfis_Tahakkuk_Detay *d = TahakkukDetayFormunuAl();
    d->MukellefKoduAcilan = Musteri();
    d->Yeni();
    if (d->Tag == 1)
        TahakkukListesiniYenile();
}

void TOfis_Tahakkuk_Kayitlari::TahakkukAc()
{
    const TTahakkuk *t = odak();
    if (!t)
        return;
    TOfis_Tahakkuk_Detay *d = TahakkukDetayFormunuAl();
    d->Ac(t->RefNo);
    if (d->Tag == 1)
        TahakkukListesiniYenile();
}

bool TOfis_Tahakkuk_Kayitlari::TahakkukSil()
{
    const TTahakkuk *t = odak();
    if (!t)
        return false;
    if (!Onayla(QStringLiteral("Silme işlemi yapılacaktır. Onaylıyor musunuz?"), QStringLiteral("SİL")))
        return false;
    const TOfisSonuc s = ::TahakkukSil(Baglam(), Muhasebeci(), t->RefNo);
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    TahakkukListesiniYenile();
    return true;
}

void TOfis_Tahakkuk_Kayitlari::TahakkukOlustur()
{
    if (Musteri().isEmpty()) {
        Uyar(QStringLiteral("Öncelikle müşteri seçimi yapınız."));
        return;
    }
    QStringList hatalar;
    const QDate donem = Firma.Donem1.isValid() ? Firma.Donem1 : QDate::currentDate();
    if (SablondanTahakkukOlustur(Baglam(), Muhasebeci(), Firma.Yil, donem.month(), Musteri(), &hatalar))
        TahakkukListesiniYenile();
    if (!hatalar.isEmpty())
        Uyar(hatalar.join(QLatin1Char('\n')));
}

void TOfis_Tahakkuk_Kayitlari::IslemBaslat(int islemKodu)
{
    if (Musteri().isEmpty()) {
        Uyar(QStringLiteral("Öncelikle müşteri hesabı seçiniz.."));
        aMukellef->setFocus();
        return;
    }
    TOfis_Musteri_Islemi_Sanal *d = MusteriIslemiFormunuAl();
    const TTahakkuk *t = odak();
    if (islemKodu == ikOfis_MusteridenTahsilat) {
        Currency kalan;
        for (const TTahakkuk &a : std::as_const(fTahakkuklar))
            kalan += a.TahsilEdilecek;
        if (kalan <= Currency()) {
            Uyar(QStringLiteral("Müşteriye ait tahsil edilecek tahakkuk yoktur."));
            return;
        }
        d->AcilanIslemKodu = islemKodu;
        d->Ac(-1, t ? t->Tarih.year() : Firma.Yil, -1, islemKodu, Musteri());
    } else {
        if (!t)
            return;
        if (fKodlar.value(t->AnaKodRefNo).GelirTurudur) {
            Uyar(QStringLiteral("Ödeme türü gelir olarak seçilmiştir. Bu tahakkuk için sadece tahsilat işlemi "
                                "yapılabilir."));
            return;
        }
        if (t->TahakkukTutari - t->Odenen - t->OdenenKendi <= Currency()) {
            Uyar(QStringLiteral("Seçilen tahakkukun tamamı ödenmiştir."));
            return;
        }
        d->AcilanIslemKodu = islemKodu;
        d->Ac(-1, t->Tarih.year(), t->RefNo, islemKodu, Musteri());
    }
    if (d->Tag == 1)
        TahakkukListesiniYenile();
}

void TOfis_Tahakkuk_Kayitlari::IslemAc(int satir, bool detay)
{
    const QList<TOfisIslemSatiri> &l = detay ? fDetay : fIslemler;
    if (satir < 0 || satir >= l.size())
        return;
    const TOfisIslemSatiri s = l.at(satir);
    // from the accrual's level its year; from the page "İşlemler" the transaction's
    const TTahakkuk *t = odak();
    const qint32 yil = detay && t ? t->Tarih.year() : s.Tarih.year();
    TOfis_Musteri_Islemi_Sanal *d = MusteriIslemiFormunuAl();
    d->Ac(s.IslemID, yil, s.ThkRefNo, s.IslemTuru, Musteri());
    if (d->Tag == 1)
        TahakkukListesiniYenile();
}
