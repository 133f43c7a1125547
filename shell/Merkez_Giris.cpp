#include "shell/Merkez.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "components/ribbon/Ribbon.h"
#include "database/Ayarlar.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/PelorinForm.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "payroll/TatilGunleri.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/HizliErisim.h"
#include "shell/Tema.h"
#include "shell/konsol/VeriYonetici_Sanal.h"

#include <QAbstractButton>
#include <QDate>
#include <QDockWidget>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString klasorSonu(QString klasor)
{
    if (!klasor.isEmpty() && !klasor.endsWith('/'))
        klasor += '/';
    return klasor;
}

// A value that is no boolean reads as false, one that is no number as 0.
bool ayarMantiksal(quint8 tur, const QString &kod)
{
    return VariantMantiksalaCevir(AyarOku(tur, kod));
}

int ayarTamsayi(quint8 tur, const QString &kod)
{
    return VariantTamsayiyaCevir(AyarOku(tur, kod));
}

void calismaYiliniAta(int yil)
{
    Firma.Yil = yil;
    AktifCalismaYili = qint16(yil);
}

} // namespace

// ---- Login mode ----

void TMerkez::OturumEkraniniHazirla()
{
    if (GirisFormu || OturumOnaylandi)
        return;
    if (dxRibbon1) {
        dxRibbon1->SekmeBasliklariGorunurAta(false);
        dxRibbon1->GruplarGorunurAta(false);
        if (dxRibbon1->YardimDugmesi())
            dxRibbon1->YardimDugmesi()->setEnabled(false);
    }
    // Everything else the window holds steps aside too: ribbon, work area, status bar, docks.
    CalismaBolgeleriniGizle();
    auto *form = new TSplash(this);
    GirisFormu = form;
    form->move(0, 0);
    // a dialog-like window of the login form's size
    setFixedSize(form->width(), form->height() + 33);
    form->setGeometry(rect());
    form->raise();
    form->setVisible(true);
    form->Open();
}

void TMerkez::CalismaBolgeleriniGizle()
{
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden() && w != GirisFormu) {
            fOturumdaGizlenenler << w;
            w->hide();
        }
}

void TMerkez::setVisible(bool visible)
{
    // The first show enters login mode: what the login form covers is hidden before it, not laid out and shown
    // only to be hidden by it.
    if (visible && !isVisible() && !fOturumEkraniHazirlandi && !OturumOnaylandi)
        CalismaBolgeleriniGizle();
    QMainWindow::setVisible(visible);
}

void TMerkez::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!fOturumEkraniHazirlandi && !OturumOnaylandi) {
        fOturumEkraniHazirlandi = true;
        OturumEkraniniHazirla();
    }
}

void TMerkez::CalismaEkraninaGec()
{
    CalismaEkraniniOlustur();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 740);
    const int genislik = std::min(int(std::trunc(EkranOlcegi * 1024)), alan.width());
    const int yukseklik = std::min(int(std::trunc(EkranOlcegi * 740)), alan.height());
    setGeometry(alan.left() + (alan.width() - genislik) / 2, alan.top() + (alan.height() - yukseklik) / 2, genislik,
                yukseklik);
    for (const QPointer<QWidget> &w : std::as_const(fOturumdaGizlenenler))
        if (w && !qobject_cast<QDockWidget *>(w))
            w->show();
    fOturumdaGizlenenler.clear();
    if (dxRibbon1) {
        dxRibbon1->SekmeBasliklariGorunurAta(true);
        dxRibbon1->GruplarGorunurAta(true);
        if (dxRibbon1->YardimDugmesi())
            dxRibbon1->YardimDugmesi()->setEnabled(true);
    }
}

void TMerkez::KullaniciDugmesiniGuncelle()
{
    if (auto *dugme = findChild<QToolButton *>(QStringLiteral("btnKullanici")))
        dugme->setText(AktifKullanici.AdiSoyadi);
}

// ---- Loading the screens ----

void TMerkez::FormlariYukle()
{
    CalismaEkraniniOlustur();
    TSplash *giris = qobject_cast<TSplash *>(GirisFormu.data());
    if (giris) {
        giris->cxProgressBar1->setMaximum(2);
        giris->cxProgressBar1->setValue(0);
        giris->cxProgressBar1->show();
        giris->Durum(QStringLiteral("Sık kullanılanlar menüsü yükleniyor.."), true);
    }
    // the favourites bar has no layout of its own yet: the designed bars stay
    if (giris) {
        giris->Durum(QStringLiteral("Çalışma ekranları hazırlanıyor..."), true);
        giris->Durum(QStringLiteral("Çalışma ekranları hazırlanıyor...") + '\r' + QStringLiteral("Ana Sayfa"), false);
        QProgressBar *bar = giris->cxProgressBar1;
        if (bar->value() + 1 <= bar->maximum()) {
            bar->setValue(bar->value() + 1);
            bar->setFormat(QStringLiteral("%") + QString::number(int(100.0 / bar->maximum() * bar->value())));
            bar->setTextVisible(true);
        }
        QCoreApplication::processEvents();
    }
    ProjeFormAc(QStringLiteral("AnaSayfa"), nullptr, true, false, nullptr);

    BeklemeFormu->resize(EkranOlcegiUygula(BeklemeFormu->width()), EkranOlcegiUygula(BeklemeFormu->height()));
}

// ---- Post-login setup ----

void TMerkez::OturumAcilisiTamamlandi_EkraniHazirla()
{
    CalismaEkraniniOlustur();
    if (dxRibbon1 && dxRibbon1->HizliErisimAracCubugu())
        dxRibbon1->HizliErisimAracCubugu()->show();
    RaporKlasoru = klasorSonu(ProgramVeriKlasoru()) + QStringLiteral("Raporlar/");
    ModulKomutlariniAyarla();
    for (QDockWidget *d : findChildren<QDockWidget *>())
        d->hide();

    ProjeFormAc(QStringLiteral("AnaSayfa"), nullptr, false, false, nullptr);
    GirisTamamlandi = true;

    KimlikNoOtomatikSorgula = ayarMantiksal(atGenel, QStringLiteral("ayrKimlikNoOtomatikSorgula"));
    OtomatikHazirlaAcik = ayarMantiksal(atKullanici, QStringLiteral("ayrOtomatikHazirla"));
    const QString dil = AyarOku(atKullanici, QStringLiteral("ayrBolgeselDil")).toString().trimmed();
    if (GlobalVelnaProje && !dil.isEmpty())
        GlobalVelnaProje->DilYukle(dil);
    IslemBasariliSesi = ayarMantiksal(atKullanici, QStringLiteral("ayrKisiselSesIslemBasarili"));
    IslemBasarisizSesi = ayarMantiksal(atKullanici, QStringLiteral("ayrKisiselSesIslemBasarisiz"));
    IslemAnimasyonBeklemeSuresi = ayarTamsayi(atKullanici, QStringLiteral("ayrKisiselIslemAnimasyonBeklemeSuresi"));
    IslemAnimasyonBoyutu = quint16(ayarTamsayi(atKullanici, QStringLiteral("ayrKisiselIslemAnimasyonBoyutu")));
    IslemAnimasyonSesi = ayarMantiksal(atKullanici, QStringLiteral("ayrKisiselIslemAnimasyonSesi"));

    BeklemeFormuBoyutunuAyarla();
    BeklemeAnimasyonuYukle();

    const int esc = ayarTamsayi(atKullanici, QStringLiteral("ayrESCDavranisi"));
    ESCDavranisSekli = esc >= escNormal && esc <= escGerialveOncekiEkranaDon ? TESCDavranisSekli(esc) : escNormal;
    KlavyeHarfTipi = ayarTamsayi(atGenel, QStringLiteral("ayrKlavyeHarfTipi"));

    // tema ve hızlı erişim: the user's theme, the quick-access list and the quick-help panel
    HizliErisimiKur(*this);
    TemayiUygula(*this);

    SonCalisilanDonemiAc();
    fIlkFirmaSecimi = false;

    TatilGunleriniYukle(klasorSonu(ProgramVeriKlasoru()) + QStringLiteral("Kaynaklar/TatilGunleri.Txt"));
    HesapPaneliniDoldur();

    const bool yonetici = AktifKullanici.KullaniciKodu == QStringLiteral("yönetici");
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (b->text() == QStringLiteral("Kullanıcı Kayıtlarını Birleştir"))
            b->setVisible(yonetici);

    if (Servisler.AjandaBaslatKancasi)
        Servisler.AjandaBaslatKancasi();
    if (Servisler.VersiyonKontroluKancasi)
        Servisler.VersiyonKontroluKancasi();
}

void TMerkez::SonCalisilanDonemiAc()
{
    if (AktifKullanici.KullaniciID < 0)
        return;
    const int yil = SonCalisilan.SonCalisilanYil;
    if (yil < 1900 || yil > 2050) {
        calismaYiliniAta(QDate::currentDate().year());
        return;
    }
    calismaYiliniAta(yil);
    if (!SonCalisilan.SonCalisilanFirmaKodu.isEmpty() &&
        ayarMantiksal(atKullanici, QStringLiteral("ayrAcilistaSonFirma"))) {
        FirmaSec(SonCalisilan.SonCalisilanFirmaKodu, yil);
    }
    const int ay = std::clamp(int(SonCalisilan.SonCalisilanAy), 1, 12);
    if (yil > 1900) {
        calismaAyiniAta(ay);
        DonemDegisti();
    } else {
        Firma.Ay = ay;
        AktifCalismaAyi = qint16(ay);
    }
}

void TMerkez::OturumAcilisiTamamlandi_SonEkraniGetir()
{
    if (AktifKullanici.KullaniciID < 0 || SonCalisilan.SonCalisilanEkranAdi.isEmpty())
        return;
    try {
        if (!ayarMantiksal(atKullanici, QStringLiteral("ayrAcilistaSonEkran")))
            return;
        const QString ekran = SonCalisilan.SonCalisilanEkranAdi;
        // the database console is opened by its own routine, never through the navigator
        if (ekran == QStringLiteral("VeriYonetici_Sanal")) {
            VeriYoneticiBaglaminiAta();
            VeriYoneticisiniAc();
        } else
            ProjeFormAc(ekran, nullptr, false, false, nullptr);
    } catch (...) {
    }
}

// ---- Wait animation ----

void TMerkez::BeklemeFormuBoyutunuAyarla()
{
    if (IslemAnimasyonBoyutu == 0)
        BeklemeFormu->resize(EkranOlcegiUygula(128), EkranOlcegiUygula(128));
    else if (IslemAnimasyonBoyutu == 1)
        BeklemeFormu->resize(EkranOlcegiUygula(256), EkranOlcegiUygula(256));
}

void TMerkez::BeklemeAnimasyonuYukle()
{
    IlerlemeAraligi = 100;
    MesajIslemeAraligi = 100;
    AnimasyonMuzikDosyasi.clear();
    const QString ad = AyarOku(atKullanici, QStringLiteral("ayrKisiselIslemAnimasyonResmi")).toString().trimmed();
    if (ad.isEmpty())
        return;
    const QString dosya = klasorSonu(ProgramVeriKlasoru()) + QStringLiteral("Animasyon/Islem/") + ad;
    if (!QFileInfo::exists(dosya))
        return;
    const QString ses = QFileInfo(dosya).path() + '/' + QFileInfo(dosya).completeBaseName() + QStringLiteral(".wav");
    if (QFileInfo::exists(ses))
        AnimasyonMuzikDosyasi = ses;
    if (QMovie *eski = BeklemeFormu->movie())
        eski->deleteLater();
    auto *animasyon = new QMovie(dosya, QByteArray(), BeklemeFormu);
    animasyon->setScaledSize(BeklemeFormu->size());
    BeklemeFormu->setMovie(animasyon);
    // the wait loops pump messages at the animation's pace, but never faster than every 20 ms; the frame's delay
    // comes from the picture itself, since a movie answers with what is left of the current frame by the clock
    QImageReader okuyucu(dosya);
    okuyucu.read();
    const int aralik = std::max(okuyucu.nextImageDelay(), 20);
    animasyon->start();
    IlerlemeAraligi = aralik;
    MesajIslemeAraligi = aralik;
}

// ---- Backstage account panel ----

void TMerkez::HesapPaneliniDoldur()
{
    if (!HesapPaneli) {
        HesapPaneli = new QWidget(ritabHesap ? ritabHesap : this);
        HesapPaneli->setObjectName(QStringLiteral("HesapPaneli"));
        if (ritabHesap && ritabHesap->layout())
            ritabHesap->layout()->addWidget(HesapPaneli);
        else
            HesapPaneli->hide();
        auto *duzen = new QVBoxLayout(HesapPaneli);
        auto *oturumAcik = new QWidget(HesapPaneli);
        oturumAcik->setObjectName(QStringLiteral("grpOturumAcik"));
        auto *alanlar = new QFormLayout(oturumAcik);
        for (const auto &[ad, baslik] :
             {std::pair{"lblHesapKullaniciKodu", "Kullanıcı Kodu :"}, std::pair{"lblHesapAdiSoyadi", "Adı Soyadı :"},
              std::pair{"lblHesapVeriKlasoru", "Veri Klasörü :"}, std::pair{"lblHesapVeriTabani", "Veritabanı :"}}) {
            auto *etiket = new QLabel(oturumAcik);
            etiket->setObjectName(QString::fromUtf8(ad));
            etiket->setTextInteractionFlags(Qt::TextSelectableByMouse);
            alanlar->addRow(QString::fromUtf8(baslik), etiket);
        }
        auto *resim = new QLabel(oturumAcik);
        resim->setObjectName(QStringLiteral("imgHesapResmi"));
        alanlar->addRow(resim);
        duzen->addWidget(oturumAcik);
        auto *oturumYok = new QLabel(
            QStringLiteral("Henüz oturum açılmamış. Bağlan düğmesine tıklayarak oturum açabilirsiniz."), HesapPaneli);
        oturumYok->setObjectName(QStringLiteral("grpOturumYok"));
        oturumYok->setWordWrap(true);
        duzen->addWidget(oturumYok);
        duzen->addStretch();
    }
    QWidget *oturumAcik = HesapPaneli->findChild<QWidget *>(QStringLiteral("grpOturumAcik"));
    QWidget *oturumYok = HesapPaneli->findChild<QWidget *>(QStringLiteral("grpOturumYok"));
    const bool bagli = Data && Data->dbData.Connected();
    oturumAcik->setVisible(bagli);
    oturumYok->setVisible(!bagli);
    if (!bagli)
        return;
    auto etiket = [this](const char *ad) { return HesapPaneli->findChild<QLabel *>(QString::fromUtf8(ad)); };
    etiket("lblHesapKullaniciKodu")->setText(AktifKullanici.KullaniciKodu);
    etiket("lblHesapAdiSoyadi")->setText(AktifKullanici.AdiSoyadi);
    etiket("lblHesapVeriKlasoru")->setText(AktifKullanici.VeriTabaniAdi);
    etiket("lblHesapVeriTabani")->setText(AktifKullanici.VeriTabani);
    QLabel *resim = etiket("imgHesapResmi");
    const bool resimVar = AktifKullanici.Resim().width() > 1;
    resim->setVisible(resimVar);
    if (resimVar)
        resim->setPixmap(QPixmap::fromImage(AktifKullanici.Resim().scaled(96, 96, Qt::KeepAspectRatio)));
}
