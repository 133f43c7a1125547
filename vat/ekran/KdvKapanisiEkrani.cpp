#include "vat/ekran/KdvKapanisiEkrani.h"
#include "ui_KdvKapanisi.h"
#include "ui_KdvTanimi.h"
#include "vat/ekran/KdvKontrolRaporuEkrani.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "vat/ekran/FaturaKayitlariEkrani.h"
#include "vat/ekran/HesaplananKdvListesiEkrani.h"
#include "vat/ekran/IncelemeKdvListesiEkrani.h"
#include "vat/ekran/IndirilecekKdvListesiEkrani.h"
#include "vat/KdvKapanisi.h"
#include "vat/ekran/FaturaKayitlariEkrani.h"
#include "vat/ekran/HesaplananKdvListesiEkrani.h"
#include "vat/ekran/IncelemeKdvListesiEkrani.h"
#include "vat/ekran/IndirilecekKdvListesiEkrani.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

using namespace Qt::StringLiterals;

// ---- the account definitions ----

struct TKDVtanimi_Sanal::Ui : ::Ui::TKDVtanimi_Sanal
{
};

TKDVtanimi_Sanal::TKDVtanimi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"KDVtanimi_Sanal"_s);
    devkdv = ui->devkdv;
    odkdv = ui->odkdv;
    iadekdv = ui->iadekdv;
    mdTamam = ui->mdTamam;
    mdTumFirmalaraUygula = ui->mdTumFirmalaraUygula;
    mdIptal = ui->mdIptal;
    for (QLineEdit *e : {devkdv, odkdv, iadekdv})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &m) {
            const int konum = e->cursorPosition();
            e->setText(TurkceBuyukHarfeCevir(m));
            e->setCursorPosition(konum);
        });
    connect(mdTamam, &QPushButton::clicked, this, [this] { mdTamamBasildi(); });
    connect(mdTumFirmalaraUygula, &QPushButton::clicked, this, [this] { mdTumFirmalaraUygulaBasildi(); });
    connect(mdIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TKDVtanimi_Sanal::~TKDVtanimi_Sanal()
{
    delete ui;
}

void TKDVtanimi_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Yukle();
}

void TKDVtanimi_Sanal::Yukle()
{
    const TKdvKapanisHesaplari h = KdvKapanisHesaplariniOku(Firma.GercekKod, Firma.Yil);
    devkdv->setText(h.Devreden);
    odkdv->setText(h.Odenecek);
    iadekdv->setText(h.Iade);
    devkdv->setFocus();
}

namespace {
TKdvKapanisHesaplari girilenler(const TKDVtanimi_Sanal &d)
{
    return {d.devkdv->text().trimmed(), d.odkdv->text().trimmed(), d.iadekdv->text().trimmed()};
}
} // namespace

void TKDVtanimi_Sanal::mdTamamBasildi()
{
    if (!KdvKapanisHesaplariniYaz(Firma.GercekKod, Firma.Yil, girilenler(*this)))
        MesajKutusuGoster(u"Kayıt Yapılamadı : çalışılan firmanın %1 yılı kaydı yok."_s.arg(Firma.Yil), u"Hata"_s,
                          mrHata, Dugmeler({dgTamam}));
    accept();
}

void TKDVtanimi_Sanal::mdTumFirmalaraUygulaBasildi()
{
    if (MesajKutusuGoster(u"K.D.V. kapanış hesap kodları %1 yılının bütün muhasebe firmalarına yazılacaktır. "
                          "Onaylıyor musunuz ?"_s.arg(Firma.Yil),
                          u"K.D.V. KAPANIŞ TANIMLARI"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    const int n = KdvKapanisHesaplariniTumFirmalaraYaz(Firma.Yil, girilenler(*this));
    MesajKutusuGoster(u"Entegrasyon tanımları %1 firmaya uygulandı."_s.arg(n), u"K.D.V. KAPANIŞ TANIMLARI"_s, mrTamam1,
                      Dugmeler({dgTamam}));
    accept();
}

// ---- the closing screen ----

struct TMuhasebe_KdvKapanisi::Ui : ::Ui::TMuhasebe_KdvKapanisi
{
};

TMuhasebe_KdvKapanisi::TMuhasebe_KdvKapanisi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"Muhasebe_KdvKapanisi"_s, u"AYLIK K.D.V. KAPANIŞI (Tahakkuk)"_s);
    lgSecenekler = ui->lgSecenekler;
    rbCalisilanFirma = ui->rbCalisilanFirma;
    rbTumFirmalar = ui->rbTumFirmalar;
    btnKaydet = ui->btnKaydet;
    btnEntegreAyarlari = ui->btnEntegreAyarlari;
    btnYardimVideosu = ui->btnYardimVideosu;
    lblSonuc = ui->lblSonuc;
    fTanimlar = new TKDVtanimi_Sanal(this);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->setAciklama(u"KDV Kapanış tahakkukları yapılıyor"_s);
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->EntegreAyarlari->OnGerceklestir = [this] { EntegreAyarlari(); };
    connect(btnKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnEntegreAyarlari, &QPushButton::clicked, this, [this] { EntegreAyarlari(); });
    connect(btnYardimVideosu, &QPushButton::clicked, this, [] {
        // the address is a setting of the data folder
        const QString adres = AyarOku(atGenel, u"KdvKapanisiYardimVideosu"_s).toString().trimmed();
        if (!adres.isEmpty())
            QDesktopServices::openUrl(QUrl(adres));
    });
    BasliklariYaz();
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { BasliklariYaz(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { BasliklariYaz(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { BasliklariYaz(); };
}

TMuhasebe_KdvKapanisi::~TMuhasebe_KdvKapanisi()
{
    delete ui;
}

void TMuhasebe_KdvKapanisi::BasliklariYaz()
{
    lgSecenekler->setTitle(u"%1 %2 Dönemi K.D.V. Tahakkuk Kayıtlarını Oluştur"_s.arg(AyAdi(Firma.Ay)).arg(Firma.Yil));
    rbCalisilanFirma->setText(u"Çalışılan Firma (%1-%2)"_s.arg(Firma.GercekKod, Firma.ListeAdi));
}

void TMuhasebe_KdvKapanisi::EntegreAyarlari()
{
    fTanimlar->show();
    fTanimlar->raise();
}

bool TMuhasebe_KdvKapanisi::KDVKapat(const QString &GercekFirmaKodu, int Ay)
{
    const TKdvKapanisSonucu s = ::KDVKapat(GercekFirmaKodu, Firma.Yil, Ay, true);
    fSonHatalar = s.Hatalar;
    // the posting service has shown its own refusal; the closing's own is shown here
    if (!s.Yazildi && !s.Hatalar.isEmpty() && s.Hatalar.first().startsWith(u"K.D.V. kapanışı yapılamadı"_s))
        MesajKutusuGoster(s.Hatalar.join(u'\n'), u"KDV KAPANIŞI"_s, mrDikkat1, Dugmeler({dgTamam}));
    return s.Yazildi;
}

bool TMuhasebe_KdvKapanisi::Kaydet()
{
    lblSonuc->clear();
    const int ay = Firma.Ay;
    if (ay < 1 || ay > 12)
        return false;
    const bool tumu = rbTumFirmalar->isChecked();
    const QString soru = tumu
                             ? u"Tüm Firmaların %1.Ay KDV Kapanış tahakkukları yapılacaktır. Onaylıyor musunuz ?"_s
                             : u"Çalıştığınız firmanın %1.Ay KDV Kapanış tahakkuku yapılacaktır. Onaylıyor musunuz ?"_s;
    if (MesajKutusuGoster(soru.arg(ay), u"KDV KAPANIŞI"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (!tumu) {
        const bool tamam = KDVKapat(Firma.GercekKod, ay);
        if (tamam)
            lblSonuc->setText(u"K.D.V. kapanış tahakkuku kaydedildi."_s);
        return tamam;
    }
    const QStringList firmalar = KdvKapanisFirmalari(Firma.Yil);
    int yazilan = 0;
    bool hepsi = true;
    for (const QString &f : firmalar) {
        if (KDVKapat(f, ay)) {
            ++yazilan;
            continue;
        }
        hepsi = false;
        if (MesajKutusuGoster(u"Diğer firmaların K.D.V. kapanış işlemlerine devam etmek istiyor musunuz ?"_s,
                              u"K.D.V. Kapanışları"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            break;
    }
    lblSonuc->setText(u"%1 firmanın K.D.V. kapanış tahakkuku kaydedildi."_s.arg(yazilan));
    return hepsi;
}

void KdvEkranlariniKaydet()
{
    HesaplananKdvListesiEkraniniKaydet();
    FaturaKayitlariEkraniniKaydet();
    IncelemeKdvListesiEkraniniKaydet();
    IndirilecekKdvListesiEkraniniKaydet();
    KdvKontrolRaporuEkraniniKaydet();
    FormSinifiKaydet(TMuhasebe_KdvKapanisi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_KdvKapanisi(sahip); });
}
