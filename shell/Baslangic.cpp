#include "shell/Baslangic.h"
#include "shell/SinyalKapanisi.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GeciciKlasor.h"
#include "components/rapor/merkez/RaporMerkezi.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "components/ribbon/Backstage.h"
#include "firms/AktarimSablon_Detay.h"
#include "firms/FirmaBilgileri.h"
#include "firms/FirmaListesi.h"
#include "firms/FirmaBilgileriListesi.h"
#include "firms/FirmaKoduEkranlari.h"
#include "authority/ekran/GibInternetVergiDairesi.h"
#include "authority/GibSorguEkranlari.h"
#include "authority/GibTekSorgular.h"
#include "authority/NoterDefterTasdigi.h"
#include "authority/ekran/WebSayfasi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "framework/UygulamaOlaylari.h"
#include "firms/Form_FirmaYedek.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "ledger/ekran/BankaAktarimi.h"
#include "assets/ekran/SabitKiymetEkranlari.h"
#include "office/isler/ekran/AjandaEkranlari.h"
#include "opbook/ekran/DefterBeyanDevirFisiEkrani.h"
#include "opbook/ekran/DefterBeyanOnline.h"
#include "opbook/ekran/DefterBeyanSistemVarliklari.h"
#include "opbook/ekran/DefterBeyan.h"
#include "ledger/ekran/BelgeTurleri.h"
#include "beyanlar/muhtasar/MuhtasarEkranlari.h"
#include "payroll/ekran/SgkBelgeEkranlari.h"
#include "payroll/ekran/KidemTazminatiEkrani.h"
#include "payroll/ekran/BankaMaasListesi.h"
#include "payroll/ekran/BordroEntegrasyon.h"
#include "payroll/ekran/UcretBordrosu.h"
#include "office/ucret/ekran/OfisUcretEkranlari.h"
#include "office/liste/ekran/OfisListeEkranlari.h"
#include "office/smm/ekran/SMMEkranlari.h"
#include "payroll/ekran/AileBelgeEkranlari.h"
#include "assets/ekran/YazarKasaEkranlari.h"
#include "beyanlar/gelir/GelirVergisiBeyannamesi.h"
#include "beyanlar/kdvbeyan/KDVBeyanname.h"
#include "beyanlar/kurumlar/GeciciVergi.h"
#include "beyanlar/kurumlar/KurumlarVergisi.h"
#include "declarations/ekran/BazBeyanname.h"
#include "declarations/ekran/BeyanKitiEkrani.h"
#include "beyanlar/muhsgk/BynMUHSGK.h"
#include "payroll/ekran/IseGirisCikisSayfasi.h"
#include "declarations/desen/DesenBeyanname.h"
#include "beyanlar/formb/FormBEkrani.h"
#include "beyanlar/portal/EBeyanname.h"
#include "beyanlar/paket/InternetBeyanname.h"
#include "ledger/ekran/BilancoKapanisi.h"
#include "ledger/ekran/KontrolEkranlari.h"
#include "ledger/ekran/KontrolRaporuEkranlari.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ekran/CekTakibi.h"
#include "ledger/ekran/IhracatEkranlari.h"
#include "ledger/TuikMizani.h"
#include "declarations/baglama/TuikEkrani.h"
#include "ledger/ekran/Defterler.h"
#include "ledger/ekran/EnvanterDefteri.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "ledger/ekran/HesapTransferi.h"
#include "ledger/ekran/HizliFisEkrani.h"
#include "ledger/ekran/MaliAnaliz.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "ledger/ekran/EDefterHazirlaEkrani.h"
#include "ledger/ekran/CariRaporEkranlari.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/ekran/BelgeListesiEkranlari.h"
#include "ledger/ekran/SatilanMalinMaliyeti.h"
#include "ledger/ekran/Yansitma.h"
#include "ledger/ekran/YevmiyeNumaralandirma.h"
#include "opbook/ekran/IslFisEkrani.h"
#include "opbook/ekran/IslFisNumaralandirmaEkrani.h"
#include "opbook/ekran/IslMuavin.h"
#include "opbook/ekran/IslFaturaListesiEkrani.h"
#include "rates/ekran/Form_DovizKurlari.h"
#include "beyanlar/ebeyan/EBeyanYonetimi.h"
#include "shell/AnaSayfa.h"
#include "shell/FisKurtar.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_KullaniciveYetkiler.h"
#include "shell/Form_Yetkiler.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/HataPenceresi.h"
#include "shell/HataRaporu.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/SunucuAraclari.h"
#include "shell/Yazicilar.h"
#include "shell/Yetkiler.h"
#include "shell/konsol/VeriYonetici_Sanal.h"
#include "vat/ekran/KDV1Ekrani.h"
#include "vat/ekran/KdvKapanisiEkrani.h"
#include "office/belge/ekran/Belgelerim.h"
#include "office/belge/ekran/DosyaYoneticisi.h"
#include "office/vergi/ekran/VergiTakibiEkranlari.h"
#include "payroll/ekran/TanimEkranlari.h"
#include "payroll/ekran/PersonelKarti.h"

#include <QAbstractItemView>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <cmath>
#include <future>
#include <memory>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

int TasarimGenisligi = 1024;
int TasarimYuksekligi = 768;
int OrijinalEkranDPI = 96;
int OlcekliEkranDPI = 96;
double EkranOlcegi = 1.0;

const QString UygulamaBasligi = QStringLiteral("KORDIVAN® Pelorin 4");

TSplash_Onyukleme *Splash_Onyukleme = nullptr;

TEkranOlcegiSonucu EkranOlcegiHesapla(std::optional<bool> ekranaSigdir, int genislik, int yukseklik, int dpi)
{
    TEkranOlcegiSonucu s;
    s.Sigdir = ekranaSigdir.value_or(true);
    // a screen smaller than the design is always fitted
    if (!s.Sigdir && (genislik < 1024 || yukseklik < 768))
        s.Sigdir = true;
    if (!s.Sigdir)
        return s;
    s.OrijinalDPI = dpi;
    // at any other density the platform's own scaling is left alone
    if (dpi != 96 || genislik <= 0 || yukseklik <= 0)
        return s;
    const double tasarimOrani = 768.0 / 1024.0;
    const double ekranOrani = double(yukseklik) / double(genislik);
    // truncated, so the result never exceeds the exact ratio
    s.OlcekliDPI = tasarimOrani >= ekranOrani ? int(std::trunc(double(yukseklik) / 768.0 * 96.0))
                                              : int(std::trunc(double(genislik) / 1024.0 * 96.0));
    s.Olceklendi = true;
    s.Olcek = s.OlcekliDPI / 96.0;
    return s;
}

std::optional<bool> EkranaSigdirAyari()
{
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KORDIVAN"), QStringLiteral("Ver.4"));
    ayarlar.beginGroup(QStringLiteral("Oturum Ayarları"));
    const QVariant deger = ayarlar.value(QStringLiteral("Ekrana Sığdır"));
    if (!deger.isValid())
        return std::nullopt;
    return deger.toBool();
}

bool OlcekTestiIstendi()
{
    return ParametreVarMi(QStringLiteral("olcektest")) > 0;
}

namespace {

void olcekMesaji(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

void EkraniOlcekle()
{
    TasarimGenisligi = 1024;
    TasarimYuksekligi = 768;
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QSize boyut = ekran->geometry().size();
    const int dpi = int(std::lround(ekran->logicalDotsPerInch()));
    const bool test = OlcekTestiIstendi();
    const TEkranOlcegiSonucu s = EkranOlcegiHesapla(EkranaSigdirAyari(), boyut.width(), boyut.height(), dpi);
    if (!s.Sigdir)
        return;
    if (test) {
        olcekMesaji(QStringLiteral("Ölçeklendirme Devrede"));
        olcekMesaji(QStringLiteral("Mevcut DPI :") + QString::number(dpi));
    }
    OrijinalEkranDPI = s.OrijinalDPI;
    if (!s.Olceklendi)
        return;
    OlcekliEkranDPI = s.OlcekliDPI;
    // Qt keeps its own density; the program's forms scale by the factor instead
    ProgramPikselYogunlugu = OlcekliEkranDPI;
    if (test)
        olcekMesaji(QStringLiteral("Yeni DPI :") + QString::number(OlcekliEkranDPI));
    EkranOlcegi = s.Olcek;
    EkranOlcekKatsayisi = EkranOlcegi;
    if (test)
        olcekMesaji(QStringLiteral("Kontrol DPI :") + QString::number(ProgramPikselYogunlugu));
}

void BaskiOnIzlemeyiOlustur()
{
    TMerkez *merkez = Merkez();
    if (!merkez || !merkez->ritabYazdir)
        return;
    // Built in the print tab the first time something asks for it: the login needs none of it.
    Rapor::OnizlemeAlaniBelirle(merkez->ritabYazdir);
    // The tab never shows without its preview, however it is opened.
    QObject::connect(merkez->UygulamaMenusu, &TBackstage::AktifSekmeDegisti, merkez, [](QWidget *sayfa) {
        if (TMerkez *m = Merkez(); m && sayfa && sayfa == m->ritabYazdir)
            Rapor::BaskiOnIzleme();
    });
}

// ---- Pre-loading splash ----

TSplash_Onyukleme::TSplash_Onyukleme(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash_Onyukleme"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(320, 120);
}

TSplash_Onyukleme::~TSplash_Onyukleme()
{
    if (Splash_Onyukleme == this)
        Splash_Onyukleme = nullptr;
}

void TSplash_Onyukleme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // the frame colour 33023 of the platform's colour order: red 255, green 128, blue 0
    p.setPen(QPen(QColor(255, 128, 0), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    QFont baslik = font();
    baslik.setPointSizeF(baslik.pointSizeF() * 1.8);
    baslik.setBold(true);
    p.setFont(baslik);
    p.setPen(QColor(255, 128, 0));
    p.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, QStringLiteral("KORDIVAN® Pelorin"));
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(rect().adjusted(0, height() / 2, 0, 0), Qt::AlignCenter, QStringLiteral("Yükleniyor..."));
}

TSplash_Onyukleme *OnyuklemeEkraniniHazirla()
{
    OnyuklemeEkraniniKapat();
    auto *s = new TSplash_Onyukleme();
    s->setAttribute(Qt::WA_DeleteOnClose);
    Splash_Onyukleme = s;
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        const QRect r = ekran->geometry();
        s->move(r.left() + int(std::lround((r.width() - s->width()) / 2.0)),
                r.top() + int(std::lround((r.height() - s->height()) / 2.0)));
    }
    s->setWindowOpacity(0.0);
    auto *solma = new QPropertyAnimation(s, "windowOpacity", s);
    solma->setDuration(200);
    solma->setStartValue(0.0);
    solma->setEndValue(1.0);
    solma->start(QAbstractAnimation::DeleteWhenStopped);
    return s;
}

TSplash_Onyukleme *OnyuklemeEkraniniGoster()
{
    TSplash_Onyukleme *s = OnyuklemeEkraniniHazirla();
    s->show();
    return s;
}

void OnyuklemeEkraniniKapat()
{
    if (TSplash_Onyukleme *s = Splash_Onyukleme) {
        Splash_Onyukleme = nullptr;
        s->hide();
        s->deleteLater();
    }
}

void UygulamayiHazirla()
{
    // Copies that a killed run of the program left in the temporary folder (a backup being checked) go first.
    GeciciArtiklariTemizle();
    // The framework's message box, busy cursor and exception hook serve the whole program from here on.
    CerceveBaslat();
    CerceveKancalariniBagla();
    HataPenceresiniBagla();
    // Screens register their classes by name; the rights tree starts empty.
    VeriYoneticiSinifiniKaydet();
    DovizKurlariSinifiniKaydet();
    EBeyanYonetimiSinifiniKaydet();
    KullaniciDetayiniKaydet();
    KullaniciGrubuDetayiniKaydet();
    YetkiGrubuDetayiniKaydet();
    AnaSayfaSinifiniKaydet();
    // the small tools: the printers screen
    YazicilarSinifiniKaydet();
    KullaniciveYetkilerSinifiniKaydet();
    FirmaKayitEkranlariniKaydet();
    FirmaListesiSiniflariniKaydet();
    FirmaYedekSiniflariniKaydet();
    FirmaKoduEkranlariniKaydet();
    NoterEkranlariniKaydet();
    GibSorguEkranlariniKaydet();
    GibTekSorguEkranlariniKaydet();
    GibInternetVergiDairesiSinifiniKaydet();
    EBeyannameSinifiniKaydet();
    WebSayfasiSinifiniKaydet();
    FirmaBilgileriListesiSinifiniKaydet();
    AktarimSablonSinifiniKaydet();
    HesapPlaniEkranlariniKaydet();
    CariEkranlariniKaydet();
    FisEkranlariniKaydet();
    DefterBeyanSistemVarliklariEkraniniKaydet();
    DefterBeyanDevirFisiEkraniniKaydet();
    SabitKiymetEkranlariniKaydet();
    DefterBeyanOnlineEkraniniKaydet();
    DefterBeyanEkraniniKaydet();
    EDefterHazirlaEkraniniKaydet();
    MuavinMizanEkranlariniKaydet();
    CekTakibiEkranlariniKaydet();
    IhracatEkranlariniKaydet();
    TuikEkraniniKaydet(TuikMizanHesaplari);
    MaliTabloEkranlariniKaydet();
    MaliAnalizEkranlariniKaydet();
    BeyanEkranlariniKaydet();
    DesenBeyanEkranlariniKaydet();
    BeyanKitiEkraniniKaydet();
    CariRaporEkranlariniKaydet();
    HesapTransferiEkranlariniKaydet();
    YevmiyeNumaralandirmaEkraniniKaydet();
    BankaAktarimEkraniniKaydet();
    BilancoKapanisiEkraniniKaydet();
    SatilanMalinMaliyetiEkraniniKaydet();
    YansitmaEkraniniKaydet();
    DefterEkranlariniKaydet();
    EnvanterDefteriEkraniniKaydet();
    BelgeTuruEkranlariniKaydet();
    MuhtasarEkranlariniKaydet();
    KidemEkranlariniKaydet();
    BordroEntegrasyonEkraniniKaydet();
    UcretBordrosuEkraniniKaydet();
    BankaMaasListesiEkraniniKaydet();
    OfisUcretEkranlariniKaydet();
    OfisListeEkranlariniKaydet();
    SMMEkranlariniKaydet();
    AileBelgeEkranlariniKaydet();
    YazarKasaEkranlariniKaydet();
    FormBEkranlariniKaydet();
    GelirVergisiEkraniniKaydet();
    InternetBeyannameEkraniniKaydet();
    KDVBeyannameEkraniniKaydet();
    GeciciVergiEkraniniKaydet();
    KurumlarVergisiEkraniniKaydet();
    HizliFisEkranlariniKaydet();
    KontrolEkranlariniKaydet();
    KontrolRaporuEkranlariniKaydet();
    BelgeListesiEkranlariniKaydet();
    IsletmeFisEkranlariniKaydet();
    IsletmeFisNumaralandirmaEkraniniKaydet();
    IsletmeDefterEkranlariniKaydet();
    IsletmeFaturaListesiEkraniniKaydet();
    KdvEkranlariniKaydet();
    KDV1EkraniniKaydet();
    RaporMerkeziniKaydet();
    SunucuAraclariniKaydet();
    FisKurtarEkraniniKaydet();
    MuhsgkEkranlariniKaydet();
    BelgelerimSinifiniKaydet();
    DosyaYoneticisiSinifiniKaydet();
    VergiTakibiEkranlariniKaydet();
    OfisIsleriEkranlariniKaydet();
    // the payroll's definitions and the allowance rates
    PersonelTanimEkranlariniKaydet();
    SgkBelgeEkranlariniKaydet();
    BildirimEkranlariniKaydet();
    PersonelKartiEkraniniKaydet();
    Yetki::YetkileriOlustur();
    ProgramKancalariniBagla();
}

void ProgramSinyalleriniYakala()
{
    SinyalleriYakala([] { QMetaObject::invokeMethod(qApp, &ProgramiSinyalleKapat, Qt::QueuedConnection); });
}

void UygulamaKimliginiAta()
{
    QCoreApplication::setOrganizationName(QStringLiteral("KORDIVAN"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    // the installed desktop entry and icon (kurulum/) go by this name
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kordivan.Pelorin"));
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.kordivan.Pelorin")));
}

TMerkez *ProgramiBaslat(const std::shared_future<void> &yaziTipleri)
{
    // The splash's fade starts before the attachment opened ahead: an animation's first start in a thread takes
    // the dynamic loader's lock, which the worker holds for many milliseconds while it loads the database engine.
    TSplash_Onyukleme *onyukleme = OnyuklemeEkraniniHazirla();
    // The login opens its chosen folder's database first: a local one is attached meanwhile.
    VeriTabaniniOncedenAc(BaslangicVeriKlasoru());
    // Showing the splash paints its text: a paint before the worker is done would read the configuration whole once
    // more on this thread.
    if (yaziTipleri.valid())
        yaziTipleri.wait();
    onyukleme->show();
    EkraniOlcekle();
    QGuiApplication::setApplicationDisplayName(UygulamaBasligi);
    auto *merkez = new TMerkez();
    MerkezKancalariniBagla(merkez);
    BaskiOnIzlemeyiOlustur();
    TarihBiciminiDuzenle();
    // showing it puts it in login mode with the login form embedded
    merkez->show();
    return merkez;
}

int ProgramiCalistir(int argc, char **argv, const std::function<void()> &baslatildi)
{
    // Ctrl+C or a TERM signal closes the program: while it is still starting the ordinary way, after login at once.
    ProgramSinyalleriniYakala();
    // The font configuration takes a third of the time to the first window that draws text: a worker reads it
    // meanwhile (after the signals, so that it keeps them blocked), and the first font finds it read.
    const std::shared_future<void> yaziTipleri = std::async(std::launch::async, [] { FcInit(); }).share();
    // The embedded browser shares the application's OpenGL contexts, asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The browser keeps its sandbox. Chromium refuses a root process and ends the whole program with it, so run as
    // root the browser does not start at all and its screens say why; the books work on.
    GomuluTarayiciKarariniAta(TarayiciBaslayabilir(geteuid() == 0, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                                   qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")));
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    // A crash or an uncaught exception leaves an error report behind.
    OlumculHataYakalayicilariniKur();
    // The framework, the screen classes, the rights tree and the hooks of the libraries.
    UygulamayiHazirla();
    // The main window shows itself in login mode; the login opens the data folder's database.
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat(yaziTipleri));
    if (baslatildi)
        baslatildi();
    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}

// ---- Values of the post-login setup ----

QString RaporKlasoru;
bool KimlikNoOtomatikSorgula = false;

