#include "assets/ekran/SabitKiymetEkranlari.h"
#include "ui_AmortismanDefteriEkrani.h"
#include "ui_AmortismanEntegreEkrani.h"
#include "ui_AmortismanHesaplaEkrani.h"
#include "ui_DonemselAmortismanEkrani.h"
#include "ui_SabitKiymetKodDegistirEkrani.h"
#include "ui_SabitKiymetlerEkrani.h"

#include "assets/AmortismanEntegrasyonu.h"
#include "assets/AmortismanHesabi.h"
#include "assets/SabitKiymetOrtak.h"
#include "assets/ekran/SabitKiymetGrupDialoglari.h"
#include "assets/ekran/SabitKiymetKartiDialogu.h"
#include "common/Cevirmeler_Harf.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

QString oranMetni(double oran)
{
    return QString::number(oran, 'f', 2);
}

// The design lays out the list's rows by the fields named, in the model's column order.
void raporYazdir(QWidget *ekran, QTableView *grid, const QString &dosya, const QString &baslik,
                 const QStringList &alanlar, QList<QPair<QString, QVariant>> degiskenler)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    istek.RaporAdi = baslik;
    istek.SonRaporuTemizle = true;
    istek.Grid = grid;
    degiskenler.prepend({u"RaporAdi"_s, baslik});
    istek.Degiskenler = std::move(degiskenler);
    istek.DegiskenDoldur = [ekran, grid, alanlar] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            auto *veri = ekran->findChild<Rapor::TModelVeriSeti *>(u"frxListe"_s);
            if (!veri) {
                veri = new Rapor::TModelVeriSeti(u"Liste"_s, ekran);
                veri->setObjectName(u"frxListe"_s);
            }
            veri->SetModel(grid->model(), alanlar);
            r->DataSetBagla(veri, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

QString evetHayir(bool b)
{
    return b ? u"Evet"_s : u"Hayır"_s;
}

} // namespace

// ---- The asset list ----

TSabSabitKiymetler::TSabSabitKiymetler(QWidget *parent)
    : TListeEkrani(u"SabSabitKiymetler"_s, u"SABİT KIYMETLER"_s, u"SABİT KIYMETLER"_s, parent),
      ui(std::make_unique<Ui::TSabSabitKiymetler>())
{
    ui->setupUi(this);
    using R = TSabitKiymetSatiri;
    mdListe = new TDegerListesiModeli<R>(
        {
            TDegerListesiModeli<R>::TSutun::Uyesi(u"KODU"_s, TSutunTuru::Metin,
                                                  [](const R &r) { return r.Kart.DemirbasKodu; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"SABİT KIYMET ADI (Cinsi)"_s, TSutunTuru::Metin,
                                                  [](const R &r) { return r.Kart.DemirbasAdi; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"Miktar"_s, TSutunTuru::Tutar,
                                                  [](const R &r) { return r.Kart.Miktar; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"Birimi"_s, TSutunTuru::Metin,
                                                  [](const R &r) { return r.Kart.Birim; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"Faydalı Ömrü"_s, TSutunTuru::Sayi,
                                                  [](const R &r) { return r.Kart.FaydaliOmur; },
                                                  [](const R &r) { return QString::number(r.Kart.FaydaliOmur); }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"ALIŞ TARİHİ"_s, TSutunTuru::Tarih,
                                                  [](const R &r) { return r.Kart.AlisTarihi; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"ALIŞ TUTARI"_s, TSutunTuru::Para,
                                                  [](const R &r) { return r.Kart.AlisTutari; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"ALIŞ KDV"_s, TSutunTuru::Para,
                                                  [](const R &r) { return r.Kart.AlisKDV; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"ALIŞ TOPLAM"_s, TSutunTuru::Para, &R::AlisToplami),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"DURUMU"_s, TSutunTuru::Metin,
                                                  [](const R &r) { return DurumMetni(r.Durum); }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"SATIŞ HURDA TARİHİ"_s, TSutunTuru::Tarih,
                                                  [](const R &r) { return r.Kart.SatisTarihi; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"SATIŞ TUTARI"_s, TSutunTuru::Para,
                                                  [](const R &r) { return r.Kart.SatisTutari; }),
            TDegerListesiModeli<R>::TSutun::Uyesi(u"GRUBU"_s, TSutunTuru::Metin, &R::GrupMetni),
        },
        this);
    listeyiBagla(ui->grListe, mdListe, 1, 0);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati);
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Sil->OnGerceklestir = [this] { SatiriSil(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(ui->grListe); };
    for (QCheckBox *c : {ui->chAktif, ui->chSuresiDolan, ui->chSatilan, ui->chHurda})
        connect(c, &QCheckBox::toggled, this, [this] {
            mdListe->Temizle();
            satisSutunlari();
        });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    satisSutunlari();
}

TSabSabitKiymetler::~TSabSabitKiymetler() = default;

void TSabSabitKiymetler::satisSutunlari()
{
    const bool satis = ui->chSatilan->isChecked() || ui->chHurda->isChecked();
    ui->grListe->setColumnHidden(10, !satis);
    ui->grListe->setColumnHidden(11, !satis);
}

void TSabSabitKiymetler::Hazirla()
{
    QSet<int> durumlar;
    if (ui->chAktif->isChecked())
        durumlar << 1;
    if (ui->chSuresiDolan->isChecked())
        durumlar << 2;
    if (ui->chSatilan->isChecked())
        durumlar << 3;
    if (ui->chHurda->isChecked())
        durumlar << 4;
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Tam()) {
        mdListe->Temizle();
        return;
    }
    const QList<TSabitKiymetSatiri> l = SabitKiymetListesi(b, durumlar);
    mdListe->SatirlariAta(std::vector<TSabitKiymetSatiri>(l.begin(), l.end()), b.Yil);
}

QString TSabSabitKiymetler::OdaktakiKod() const
{
    const QModelIndex i = ui->grListe->currentIndex();
    return i.isValid() ? mdListe->Satir(i.row()).Kart.DemirbasKodu : QString();
}

void TSabSabitKiymetler::Ekle()
{
    if (YeniSabitKiymetFormu()->Execute(QString()))
        Hazirla();
}

void TSabSabitKiymetler::Ac()
{
    const QString kod = OdaktakiKod();
    if (!kod.isEmpty() && YeniSabitKiymetFormu()->Execute(kod))
        Hazirla();
}

bool TSabSabitKiymetler::SatiriSil()
{
    const QString kod = OdaktakiKod();
    if (kod.isEmpty())
        return false;
    for (const QString &soru :
         {u"\"%1\" kodlu demirbaş silinecektir. İşleme devam etmek istiyor musunuz ?"_s.arg(kod),
          u"\"%1\" kodlu demirbaş muhasebe kayıtlarından da silinecektir, yine de işleme devam etmek istiyor musunuz ?"_s
              .arg(kod)})
        if (MesajKutusuGoster(soru, u"DİKKAT"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
    const TSabitKiymetIslemi s = SabitKiymetSil(GecerliCalismaBaglami(), kod);
    if (!s.Basarili) {
        MesajKutusuGoster(s.Mesaj, s.Baslik, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    Hazirla();
    return true;
}

void TSabSabitKiymetler::Yazdir()
{
    raporYazdir(this, ui->grListe, u"Sabit Kıymetler Listesi.fr3"_s, u"SABİT KIYMETLER LİSTESİ"_s,
                {u"Kodu"_s, u"Adi"_s, u"Miktar"_s, u"Birim"_s, u"Omur"_s, u"AlisTarihi"_s, u"AlisTutari"_s,
                 u"AlisKDV"_s, u"AlisToplam"_s, u"Durumu"_s, u"SatisTarihi"_s, u"SatisTutari"_s, u"Grubu"_s},
                {});
}

// ---- The code change ----

TSabSabitKiymetKodDegistir::TSabSabitKiymetKodDegistir(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSabSabitKiymetKodDegistir>())
{
    VelnaForm1 = CalismaEkraniKur(this, u"SabSabitKiymetKodDegistir"_s, u"SABİT KIYMET KOD DEĞİŞİKLİĞİ"_s);
    ui->setupUi(this);
    connect(ui->edEskiKod, &QLineEdit::editingFinished, this, [this] { EskiKodAdiniGoster(); });
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] { Kaydet(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        ui->edEskiKod->clear();
        ui->edYeniKod->clear();
        ui->lbEskiAdi->clear();
    };
}

TSabSabitKiymetKodDegistir::~TSabSabitKiymetKodDegistir() = default;

void TSabSabitKiymetKodDegistir::EskiKodAdiniGoster()
{
    TSabitKiymet k;
    ui->edEskiKod->setText(TurkceBuyukHarfeCevir(ui->edEskiKod->text()));
    if (SabitKiymetOku(GecerliCalismaBaglami(), ui->edEskiKod->text().trimmed(), k))
        ui->lbEskiAdi->setText(k.DemirbasAdi);
    else
        ui->lbEskiAdi->setText(u"DİKKAT !  Bu koda sahip herhangi bir sabit kıymet yoktur."_s);
}

bool TSabSabitKiymetKodDegistir::Kaydet()
{
    ui->edEskiKod->setText(TurkceBuyukHarfeCevir(ui->edEskiKod->text().trimmed()));
    ui->edYeniKod->setText(TurkceBuyukHarfeCevir(ui->edYeniKod->text().trimmed()));
    const TSabitKiymetIslemi s =
        SabitKiymetKodDegistir(GecerliCalismaBaglami(), ui->edEskiKod->text(), ui->edYeniKod->text());
    MesajKutusuGoster(s.Mesaj, s.Baslik, s.Basarili ? mrTamam1 : mrDikkat1, Dugmeler({dgTamam}));
    if (!s.Basarili) {
        VelnaForm1->Islemler()->Kayit->Hata = true;
        return false;
    }
    ui->edEskiKod->clear();
    ui->edYeniKod->clear();
    ui->lbEskiAdi->clear();
    ui->edEskiKod->setFocus();
    // an open asset list shows the new code
    for (QWidget *form : UygulamaFormlari())
        if (auto *liste = qobject_cast<TSabSabitKiymetler *>(form))
            liste->Hazirla();
    return true;
}

// ---- The period computation ----

TSabDonemAmortismanlariniAyir::TSabDonemAmortismanlariniAyir(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSabDonemAmortismanlariniAyir>())
{
    VelnaForm1 = CalismaEkraniKur(this, u"SabDonemAmortismanlariniAyir"_s, u"DÖNEM AMORTİSMANLARINI HESAPLA"_s,
                                  u"Dönem Amortisman Hesaplama"_s);
    ui->setupUi(this);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    is->Sil->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    is->Kayit->OnGerceklestir = [this] { Hesapla(); };
    is->Sil->OnGerceklestir = [this] { DonemiSil(); };
}

TSabDonemAmortismanlariniAyir::~TSabDonemAmortismanlariniAyir() = default;

int TSabDonemAmortismanlariniAyir::Ceyrek() const
{
    return ui->cbDonem->currentIndex() + 1;
}

bool TSabDonemAmortismanlariniAyir::Hesapla()
{
    const TAmortismanCalismasi s = DonemAmortismanlariniAyir(GecerliCalismaBaglami(), Ceyrek(), [](const QString &m) {
        MesajKutusuGoster(m, u"UYARI"_s, mrDikkat1, Dugmeler({dgTamam}));
    });
    if (!s.Basarili) {
        VelnaForm1->Islemler()->Kayit->Hata = true;
        MesajKutusuGoster(s.Hata, u"HATA"_s, mrProblem, Dugmeler({dgTamam}));
    }
    return s.Basarili;
}

bool TSabDonemAmortismanlariniAyir::DonemiSil()
{
    if (MesajKutusuGoster(u"Seçtiğiniz döneme ait amortisman hesaplamaları silinecektir. İşleme devam etmek istiyor "
                          "musunuz ?"_s,
                          u"UYARI"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const TAmortismanCalismasi s = DonemAmortismanlariniSil(GecerliCalismaBaglami(), Ceyrek());
    if (!s.Basarili) {
        VelnaForm1->Islemler()->Sil->Hata = true;
        MesajKutusuGoster(s.Hata, u"HATA"_s, mrProblem, Dugmeler({dgTamam}));
    }
    return s.Basarili;
}

// ---- The depreciation posting ----

TSabDefterlereEntegre::TSabDefterlereEntegre(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSabDefterlereEntegre>())
{
    VelnaForm1 = CalismaEkraniKur(this, u"SabDefterlereEntegre"_s, u"AMORTİSMAN GİDERLERİ ENTEGRASYONU"_s,
                                  u"Amortisman Entegre"_s);
    ui->setupUi(this);
    TIslem *e = VelnaForm1->Islemler()->Entegre;
    e->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    e->OnGerceklestir = [this] { EntegreEt(); };
}

TSabDefterlereEntegre::~TSabDefterlereEntegre() = default;

bool TSabDefterlereEntegre::EntegreEt()
{
    // the posting service shows its own error list
    const TAmortismanEntegreSonucu s =
        AmortismanEntegreEt(GecerliCalismaBaglami(), ui->cbDonem->currentIndex() + 1, ui->chToplam->isChecked(), true);
    if (!s.Basarili)
        VelnaForm1->Islemler()->Entegre->Hata = true;
    return s.Basarili;
}

// ---- The depreciation book ----

TSabAmortismanDefteri::TSabAmortismanDefteri(QWidget *parent)
    : TListeEkrani(u"SabAmortismanDefteri"_s, u"AMORTİSMAN DEFTERİ"_s, u"AMORTİSMAN DEFTERİ"_s, parent),
      ui(std::make_unique<Ui::TSabAmortismanDefteri>())
{
    ui->setupUi(this);
    using R = TAmortismanDefteriSatiri;
    using S = TDegerListesiModeli<R>::TSutun;
    mdListe = new TDegerListesiModeli<R>(
        {
            S::Uyesi(u"No."_s, TSutunTuru::Sayi, &R::No, [](const R &r) { return QString::number(r.No); }),
            S::Uyesi(u"Şube Kodu"_s, TSutunTuru::Metin, &R::SubeKodu),
            S::Uyesi(u"Kodu"_s, TSutunTuru::Metin, &R::Kodu),
            S::Uyesi(u"SABİT KIYMET ADI"_s, TSutunTuru::Metin, &R::Adi),
            S::Uyesi(u"Alış Tarihi"_s, TSutunTuru::Tarih, &R::AlisTarihi),
            S::Uyesi(u"Oran"_s, TSutunTuru::Sayi, &R::Oran, [](const R &r) { return oranMetni(r.Oran); }),
            S::Uyesi(u"Yöntem"_s, TSutunTuru::Metin, &R::Yontem),
            S::Uyesi(u"KKEG %"_s, TSutunTuru::Sayi, &R::KKEG, [](const R &r) { return oranMetni(r.KKEG); }),
            S::Uyesi(u"Alış Tutarı"_s, TSutunTuru::Para, &R::AlisTutari),
            S::Uyesi(u"Envanter Değeri"_s, TSutunTuru::Para, &R::EnvanterDegeri),
            S::Uyesi(u"Birikmiş Amortismanlar"_s, TSutunTuru::Para, &R::Birikmis),
            S::Uyesi(u"Yeniden Değerleme Artış Fonu"_s, TSutunTuru::Para, &R::YDFonu),
            S::Uyesi(u"Yeniden Değerleme Artış Fonu"_s, TSutunTuru::Para, &R::DonemYDFonu),
            S::Uyesi(u"Sabit Kıymet Değer Artışı"_s, TSutunTuru::Para, &R::DegerArtisi),
            S::Uyesi(u"Amortisman Değer Artışı"_s, TSutunTuru::Para, &R::AmortismanArtisi),
            S::Uyesi(u"Cari Yıl Amortismanı"_s, TSutunTuru::Para, &R::CariYil),
            S::Uyesi(u"Envanter Değeri"_s, TSutunTuru::Para, &R::SonEnvanter),
            S::Uyesi(u"Birikmiş Amortismanlar"_s, TSutunTuru::Para, &R::SonBirikmis),
            S::Uyesi(u"Yeniden Değerleme Artış Fonu"_s, TSutunTuru::Para, &R::SonYDFonu),
        },
        this);
    listeyiBagla(ui->grListe, mdListe, 3, 2);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati);
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(ui->grListe); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
}

TSabAmortismanDefteri::~TSabAmortismanDefteri() = default;

void TSabAmortismanDefteri::Hazirla()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Tam()) {
        mdListe->Temizle();
        return;
    }
    const QList<TAmortismanDefteriSatiri> l = AmortismanDefteri(b, ui->chAktifOlmayan->isChecked(),
                                                                ui->chSatilan->isChecked(), ui->chHurda->isChecked());
    mdListe->SatirlariAta(std::vector<TAmortismanDefteriSatiri>(l.begin(), l.end()), b.Yil);
}

void TSabAmortismanDefteri::Yazdir()
{
    raporYazdir(this, ui->grListe, u"Amortisman Defteri.fr3"_s, u"AMORTİSMAN DEFTERİ"_s,
                {u"No"_s, u"Sube"_s, u"Kodu"_s, u"Adi"_s, u"AlisTarihi"_s, u"Oran"_s, u"Yontem"_s, u"KKEG"_s,
                 u"AlisTutari"_s, u"Envanter"_s, u"Birikmis"_s, u"YDFonu"_s, u"DonemYDFonu"_s, u"DegerArtisi"_s,
                 u"AmortismanArtisi"_s, u"CariYil"_s, u"SonEnvanter"_s, u"SonBirikmis"_s, u"SonYDFonu"_s},
                {{u"Dönem"_s, QString::number(Firma.Yil)},
                 {u"AktifOlmayan"_s, evetHayir(ui->chAktifOlmayan->isChecked())},
                 {u"Satılan"_s, evetHayir(ui->chSatilan->isChecked())},
                 {u"Hurda"_s, evetHayir(ui->chHurda->isChecked())}});
}

// ---- The periodic table ----

TSabDonemselAmortismanlar::TSabDonemselAmortismanlar(QWidget *parent)
    : TListeEkrani(u"SabDonemselAmortismanlar"_s, u"DÖNEMSEL AMORTİSMAN TABLOSU"_s,
                   u"DÖNEMSEL AMORTİSMAN TABLOSU"_s, parent),
      ui(std::make_unique<Ui::TSabDonemselAmortismanlar>())
{
    ui->setupUi(this);
    using R = TDonemselAmortismanSatiri;
    using S = TDegerListesiModeli<R>::TSutun;
    mdListe = new TDegerListesiModeli<R>(
        {
            S::Uyesi(u"GRUP"_s, TSutunTuru::Metin, &R::GrupMetni),
            S::Uyesi(u"KODU"_s, TSutunTuru::Metin, &R::Kodu),
            S::Uyesi(u"SABİT KIYMET ADI"_s, TSutunTuru::Metin, &R::Adi),
            S::Uyesi(u"ŞUBE KODU"_s, TSutunTuru::Metin, &R::SubeKodu),
            S::Uyesi(u"ALIŞ TARİHİ"_s, TSutunTuru::Tarih, &R::AlisTarihi),
            S::Uyesi(u"ALIŞ TUTARI"_s, TSutunTuru::Para, &R::AlisTutari),
            S::Uyesi(u"ORAN"_s, TSutunTuru::Sayi, &R::Oran, [](const R &r) { return oranMetni(r.Oran); }),
            S::Uyesi(u"YÖNTEM"_s, TSutunTuru::Metin, &R::Yontem),
            S::Uyesi(u"YILLIK AMORTS."_s, TSutunTuru::Para, &R::Yillik),
            S::Uyesi(u"1.DÖNEM (1-3)"_s, TSutunTuru::Para, &R::Q1),
            S::Uyesi(u"2.DÖNEM (4-6)"_s, TSutunTuru::Para, &R::Q2),
            S::Uyesi(u"3.DÖNEM (7-9)"_s, TSutunTuru::Para, &R::Q3),
            S::Uyesi(u"4.DÖNEM (10-12)"_s, TSutunTuru::Para, &R::Q4),
            S::Uyesi(u"ÇIKIŞ TARİHİ"_s, TSutunTuru::Tarih, &R::CikisTarihi),
            S::Uyesi(u"ÇIKIŞ TUTARI"_s, TSutunTuru::Para, &R::CikisTutari),
            S::Uyesi(u"ÇIKIŞ ŞEKLİ"_s, TSutunTuru::Metin, &R::CikisSekli),
            S::Uyesi(u"NO"_s, TSutunTuru::Sayi, &R::No, [](const R &r) { return QString::number(r.No); }),
        },
        this);
    listeyiBagla(ui->grListe, mdListe, 2, 1);
    ui->grListe->setColumnHidden(16, true);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati);
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
}

TSabDonemselAmortismanlar::~TSabDonemselAmortismanlar() = default;

void TSabDonemselAmortismanlar::Hazirla()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Tam()) {
        mdListe->Temizle();
        return;
    }
    const QList<TDonemselAmortismanSatiri> l =
        DonemselAmortismanTablosu(b, ui->chAktif->isChecked(), ui->chAktifOlmayan->isChecked(),
                                  ui->chSatilan->isChecked(), ui->chHurda->isChecked());
    mdListe->SatirlariAta(std::vector<TDonemselAmortismanSatiri>(l.begin(), l.end()), b.Yil);
}

void TSabDonemselAmortismanlar::Yazdir()
{
    raporYazdir(this, ui->grListe, u"Dönemsel Amortisman Raporu.fr3"_s, u"DÖNEMSEL AMORTİSMAN RAPORU"_s,
                {u"Grup"_s, u"Kodu"_s, u"Adi"_s, u"Sube"_s, u"AlisTarihi"_s, u"AlisTutari"_s, u"Oran"_s, u"Yontem"_s,
                 u"Yillik"_s, u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s, u"CikisTarihi"_s, u"CikisTutari"_s,
                 u"CikisSekli"_s, u"No"_s},
                {{u"Dönem"_s, QString::number(Firma.Yil)},
                 {u"Aktif"_s, evetHayir(ui->chAktif->isChecked())},
                 {u"AktifOlmayan"_s, evetHayir(ui->chAktifOlmayan->isChecked())},
                 {u"Satılan"_s, evetHayir(ui->chSatilan->isChecked())},
                 {u"Hurda"_s, evetHayir(ui->chHurda->isChecked())}});
}

// ---- Registration ----

void SabitKiymetEkranlariniKaydet()
{
    FormSinifiKaydet(TSabSabitKiymetler::staticMetaObject, [](QWidget *s) { return new TSabSabitKiymetler(s); });
    FormSinifiKaydet(TSabSabitKiymetKodDegistir::staticMetaObject,
                     [](QWidget *s) { return new TSabSabitKiymetKodDegistir(s); });
    FormSinifiKaydet(TSabDonemAmortismanlariniAyir::staticMetaObject,
                     [](QWidget *s) { return new TSabDonemAmortismanlariniAyir(s); });
    FormSinifiKaydet(TSabDefterlereEntegre::staticMetaObject, [](QWidget *s) { return new TSabDefterlereEntegre(s); });
    FormSinifiKaydet(TSabAmortismanDefteri::staticMetaObject, [](QWidget *s) { return new TSabAmortismanDefteri(s); });
    FormSinifiKaydet(TSabDonemselAmortismanlar::staticMetaObject,
                     [](QWidget *s) { return new TSabDonemselAmortismanlar(s); });
}

void SabitKiymetGruplariniAc()
{
    SabitKiymetGuruplariFormu()->Execute(false, QString());
}
