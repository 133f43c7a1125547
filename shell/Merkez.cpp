#include "shell/Merkez.h"

#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/AyarDagitimi.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "components/ribbon/Ribbon.h"
#include "components/ribbon/Simgeler.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "rates/DovizKurlari.h"
#include "rates/ekran/Form_DovizKurlari.h"
#include "shell/Baslangic.h"
#include "shell/DovizTakvimi.h"
#include "shell/Kancalar.h"
#include "shell/Proje.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

bool OturumAcik = false;
bool GirisTamamlandi = false;
bool AcilisTamamlandi = false;
bool FirmaSecimSuruyor = false;
QString SonKapatilanEkranAdi;

namespace {

TMerkez *merkezPenceresi = nullptr;

const QString kUrunAdi = QStringLiteral("Pelorin");
// The application's title, as start-up gives it.
const QString kPencereBasligi = QStringLiteral("KORDIVAN® Pelorin 4");

// The main window's own actions: component name, caption, designed short-cut.
struct TAksiyonTanimi
{
    const char *Adi;
    const char *Baslik;
    QKeyCombination Kisayol;
};

constexpr QKeyCombination kKisayolYok = QKeyCombination(Qt::Key_unknown);

const TAksiyonTanimi kAksiyonlar[] = {
    {"actIslemler_OturumAc", "Oturum Aç", kKisayolYok},
    {"actIslemler_OturumKapat", "Oturumu Kapat", kKisayolYok},
    {"actIslemler_Yeni", "Yeni", kKisayolYok},
    {"actIslemler_Hazirla", "Hazırla / Güncelle", kKisayolYok},
    {"actIslemler_Sorgula", "Sorgula", kKisayolYok},
    {"actIslemler_Ac", "Aç", kKisayolYok},
    {"actIslemler_Ekle", "Ekle", kKisayolYok},
    {"actIslemler_Duzenle", "Düzenle", kKisayolYok},
    {"actIslemler_Cikart", "Çıkart", kKisayolYok},
    {"actIslemler_Baslat", "Başlat", kKisayolYok},
    {"actIslemler_Kaydet", "Kaydet", kKisayolYok},
    {"actIslemler_FarkliKaydet", "Çoğalt", kKisayolYok},
    {"actIslemler_Sil", "Sil", QKeyCombination(Qt::Key_F3)},
    {"actIslemler_TumunuSil", "Tümünü Sil", kKisayolYok},
    {"actIslemler_Bul", "Bul", kKisayolYok},
    {"actIslemler_SonrakiniBul", "Sonrakini Bul", kKisayolYok},
    {"actIslemler_Kes", "Kes", kKisayolYok},
    {"actIslemler_Kopyala", "Kopyala", kKisayolYok},
    {"actIslemler_Yapistir", "Yapıştır", kKisayolYok},
    {"actIslemler_Yazdir", "Yazdır", QKeyCombination(Qt::Key_F4)},
    {"actIslemler_OnIzleme", "Ön İzleme", kKisayolYok},
    {"actIslemler_Gonder", "Gönder", kKisayolYok},
    {"actIslemler_InterneteGonder", "İnternete Gönder", kKisayolYok},
    {"actIslemler_DisaAktar", "Dışarıya Aktar", kKisayolYok},
    {"actIslemler_IceAktar", "İçe Aktar", kKisayolYok},
    {"actIslemler_Detaylar", "Ayrıntılar", kKisayolYok},
    {"actIslemler_Entegre", "Entegre", kKisayolYok},
    {"actIslemler_EntegreTanimlari", "Entegre Tanımları", kKisayolYok},
    {"actIslemler_OranTanimlari", "Tanımlar", kKisayolYok},
    {"actIslemler_Guvenlik", "Güvenlik", kKisayolYok},
    {"actIslemler_Dosyalar", "Dosyalar", kKisayolYok},
    {"actIslemler_DovizKuruAl", "Döviz Kuru Al", kKisayolYok},
    {"actIslemler_Kapat", "Kapat", kKisayolYok},
    {"actModul_FirmaYonetimi", "FİRMA", Qt::CTRL | Qt::Key_F},
    {"actModul_Muhasebe", "MUHASEBE", Qt::CTRL | Qt::Key_M},
    {"actModul_Isletme", "İŞLETME", Qt::CTRL | Qt::Key_I},
    {"actModul_YazarKasa", "YAZAR KASA", Qt::CTRL | Qt::Key_Y},
    {"actModul_Personel", "PERSONEL", Qt::CTRL | Qt::Key_P},
    {"actModul_SabitKiymet", "SABİT KIYMETLER", Qt::CTRL | Qt::Key_S},
    {"actModul_OfisYonetimi", "OFİS YÖNETİMİ", Qt::CTRL | Qt::Key_O},
    {"actModul_Beyannameler", "BEYANNAME", Qt::CTRL | Qt::Key_B},
    {"actModul_Gib", "GİB", kKisayolYok},
    {"actModul_DefterBeyan", "DEFTER BEYAN", kKisayolYok},
    {"actModul_Dovizli", "Döviz Takibi", kKisayolYok},
    {"actModul_Ithalat", "İthalat", kKisayolYok},
    {"actModul_Ihracat", "İHRACAT", kKisayolYok},
    {"actModul_MaliAnaliz", "ANALİZ", Qt::CTRL | Qt::Key_A},
    {"actModul_Miktarli", "MİKTAR TAKİBİ", kKisayolYok},
    {"actModul_RaporMerkezi", "Rapor Merkezi", kKisayolYok},
    {"actModul_EBeyanname", "E-Beyanname", Qt::CTRL | Qt::Key_E},
    {"actModul_FirmaListesi", "Firma Listesi", QKeyCombination(Qt::Key_F10)},
    {"actModul_CalismaDonemi", "Çalışma Dönemi", Qt::ALT | Qt::Key_F10},
    {"actModul_PersonelSec", "Personel Seç", Qt::CTRL | Qt::Key_F10},
    {"actModul_YazarKasaSec", "Y.Kasa Seç", Qt::CTRL | Qt::Key_F10},
    // The keys right of "0" and left of "1" of a Turkish keyboard.
    {"actOncekiFirmayaGec", "Önceki Firmaya Geç", Qt::CTRL | Qt::Key_Minus},
    {"actSonrakiFirmayaGec", "Sonraki Firmaya Geç", Qt::CTRL | Qt::Key_QuoteDbl},
    {"actOncekiPersoneleGec", "Önceki Personele Geç", kKisayolYok},
    {"actSonrakiPersoneleGec", "Sonraki Personele Geç", kKisayolYok},
    {"actHesapMakinesi", "Hesap Makinesi", QKeyCombination(Qt::Key_F9)},
    {"actArsivKlasorunuAc", "Arşiv Klasörünü Aç", kKisayolYok},
    {"actGenel_GorevEkle", "Görevler", Qt::CTRL | Qt::Key_G},
    {"actGenel_IsTakibiGiris", "İş Takibi", Qt::CTRL | Qt::Key_T},
    {"actFirmaYedekle", "Firma / Yıl Yedekle", kKisayolYok},
    {"actFirmaGeriYukle", "Firma / Yıl Geri Yükle", kKisayolYok},
    {"actFisleriYedekle", "Fişleri Yedekle", kKisayolYok},
    {"actFisleriGeriYukle", "Fişleri Geri Yükle", kKisayolYok},
    {"actGenel_FisKurtar", "Fiş Kurtar", kKisayolYok},
    // Reached only through the navigator's form links or their short-cuts.
    {"actGenel_YazilimGuncelleme", "Yazılım Güncelleme", kKisayolYok},
    {"actMenu", "Menü", kKisayolYok},
    {"actIsTakibi_IsTanimi", "İş Tanımları", kKisayolYok},
    {"actIsTakibi_IsTakibi", "İş Takibi", kKisayolYok},
    {"actIsTakibi_YeniGorev", "Yeni Görev", kKisayolYok},
    {"actIsTakibi_GoverListesi", "Görev Listesi", kKisayolYok},
    {"actIsTakibi_YeniNot", "Yeni Not", kKisayolYok},
    {"actIsTakibi_YeniHatirlatma", "Yeni Hatırlatma", kKisayolYok},
    {"actIsTakibi_Ajanda", "Ajanda", kKisayolYok},
    {"actHizliErisimFirma", "Firma", kKisayolYok},
    {"actHizliErisimPersonel", "Personel", kKisayolYok},
    {"actHizliErisimYazarKasa", "Yazar Kasa", kKisayolYok},
    {"actOncekiYazarKasayaGec", "Önceki Yazar Kasaya Geç", kKisayolYok},
    {"actSonrakiYazarKasayaGec", "Sonraki Yazar Kasaya Geç", kKisayolYok},
    {"actOncekiDonemeGec", "Önceki Döneme Geç", kKisayolYok},
    {"actSonrakiDonemeGec", "Sonraki Döneme Geç", kKisayolYok},
};

// Module drop-down buttons: button, module action, category of the navigator's menu actions.
struct TModulDugmesi
{
    const char *Dugme;
    const char *Aksiyon;
    const char *Kategori;
};

const TModulDugmesi kModulDugmeleri[] = {
    {"btnModul_Firma", "actModul_FirmaYonetimi", "Büro"},
    {"btnModul_Muhasebe", "actModul_Muhasebe", "Muhasebe"},
    {"btnModul_Isletme", "actModul_Isletme", "İşletme"},
    {"btnModul_YazarKasa", "actModul_YazarKasa", "Yazar Kasa"},
    {"btnModul_Beyanname", "actModul_Beyannameler", "Beyannameler"},
    {"btnModul_Personel", "actModul_Personel", "Personel"},
    {"btnModul_SabitKiymet", "actModul_SabitKiymet", "Sabit Kıymet"},
    {"btnModul_OfisYonetimi", "actModul_OfisYonetimi", "Ofis Yönetimi"},
};

// Commands of one module's category that another module's menu offers too: the spreadsheet import brings the
// chart, the current accounts and the products of a double-entry firm as well.
const std::pair<const char *, const char *> kOrtakModulKomutlari[] = {
    {"btnModul_Muhasebe", "actIsletme_ExcelVeriAktar"},
};

// The ribbon contexts with their colour bands.
struct TBaglamTanimi
{
    const char *Adi;
    const char *Baslik;
    QRgb Renk;
};

const TBaglamTanimi kRibbonBaglamlari[] = {
    {"ctxFirmaYonetimi", "FİRMA YÖNETİMİ", qRgb(0x2b, 0x57, 0x9a)},
    {"ctxMuhasebe", "MUHASEBE", qRgb(0x21, 0x73, 0x46)},
    {"ctxIsletme", "İŞLETME", qRgb(0x07, 0x7d, 0x8a)},
    {"ctxYazarKasa", "YAZAR KASA", qRgb(0xd2, 0x6a, 0x00)},
    {"ctxPersonel", "PERSONEL", qRgb(0x73, 0x3e, 0x9a)},
    {"ctxSabitKiymetler", "SABİT KIYMETLER", qRgb(0x8a, 0x5a, 0x2b)},
    {"ctxBeyannameler", "BEYANNAMELER", qRgb(0xb7, 0x1c, 0x1c)},
    {"ctxOfisYonetimi", "OFİS YÖNETİMİ", qRgb(0x45, 0x5a, 0x64)},
};

QColor RenkDegeri(quint32 renk)
{
    return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

// A label that answers a click (the context bar's firm, employee, cash-register and period labels).
class TTiklanirEtiket : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> Tiklandi;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && Tiklandi && rect().contains(event->position().toPoint()))
            Tiklandi();
    }
};

// A status-bar panel. With a theme colour the window paints it (fill, and for panel 0 the text); otherwise the
// style does and only the text is drawn.
class TDurumPaneli : public QWidget
{
public:
    TDurumPaneli(TMerkez *merkez, int indeks, QWidget *sahip) : QWidget(sahip), fMerkez(merkez), fIndeks(indeks)
    {
        setObjectName(QStringLiteral("dxRibbonStatusBar1Panel%1").arg(indeks));
        auto *duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(2, 1, 2, 1);
        if (indeks == 0)
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QString Metin;
    QSize sizeHint() const override
    {
        QSize s = QWidget::sizeHint();
        s.setHeight(qMax(s.height(), fontMetrics().height() + 4));
        if (fIndeks == 0)
            s.setWidth(qMax(s.width(), 200));
        return s;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const bool pencere = fMerkez->DurumCubuguPencereBoyar();
        if (pencere)
            p.fillRect(rect(), RenkDegeri(fMerkez->TemaZeminRengi));
        if (fIndeks != 0)
            return;
        QFont yazi = font();
        if (EkranOlcegi > 0)
            yazi.setPointSizeF(yazi.pointSizeF() * EkranOlcegi);
        p.setFont(yazi);
        p.setPen(pencere ? RenkDegeri(fMerkez->TemaYazirengi) : palette().color(QPalette::WindowText));
        const QRect alan = rect().adjusted(4, 0, -2, 0);
        p.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(yazi).elidedText(Metin, Qt::ElideRight, alan.width()));
    }

private:
    TMerkez *fMerkez;
    int fIndeks;
};

// The pictures of the result panel, drawn rather than shipped.
QPixmap SonucResmi(int tur)
{
    QPixmap resim(48, 48);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renkler[] = {QColor(0x2e, 0x9e, 0x44), QColor(0xc6, 0x28, 0x28), QColor(0x75, 0x75, 0x75)};
    p.setPen(Qt::NoPen);
    p.setBrush(renkler[tur]);
    p.drawEllipse(2, 2, 44, 44);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (tur == 0) {
        p.drawPolyline(QPolygonF({QPointF(13, 25), QPointF(21, 33), QPointF(35, 16)}));
    } else if (tur == 1) {
        p.drawLine(16, 16, 32, 32);
        p.drawLine(32, 16, 16, 32);
    } else {
        p.drawLine(14, 24, 34, 24);
    }
    return resim;
}

enum { srBasarili, srBasarisiz, srSilindi };

// The task picture is the theme's glyph of the task command.
QImage GorevlerResmi()
{
    QImage resim(32, 32, QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    // pixmap, not paint: a theme draws a glyph of a smaller fixed size unscaled in the middle of the rectangle
    p.drawPixmap(resim.rect(), Simge(QStringLiteral("actGenel_GorevEkle")).pixmap(resim.size(), 1.0));
    return resim;
}

// The default schema component has an open connection (not before login).
bool VeritabaniHazir()
{
    return VarsayilanVeriTasarimi && VarsayilanVeriTasarimi->DefaultDatabase &&
           VarsayilanVeriTasarimi->DefaultDatabase->Connected();
}

// Turkish short day names, Monday first.
const char *const kKisaGunAdlari[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

} // namespace

TMerkez *Merkez()
{
    return merkezPenceresi;
}

TMerkez::TMerkez(QWidget *parent) : QMainWindow(parent)
{
    merkezPenceresi = this;
    setObjectName(QStringLiteral("AnaForm"));

    // Initial state.
    fSonUygulamaBildirimTarihi.clear();
    BekleyenGorevSayisi = 0;
    ESCDavranisSekli = escOncekiEkranaDon;
    SonKapatilanEkranAdi.clear();
    TemaZeminRengi = TemaYazirengi = kTemaRengiYok;
    AnimasyonMuzikDosyasi.clear();

    // The window of the login mode: its regions, the backstage and the status bar. The ribbon's tabs, groups and
    // buttons, the module menus and the docks only the working window shows; the login builds them
    // (CalismaEkraniniOlustur).
    AksiyonlariOlustur();
    BolgeleriOlustur();
    UygulamaMenusunuOlustur();
    DurumCubugunuOlustur();
    dxRibbon1->FormuOlusturuluyorAta(true);
    connect(dxRibbon1, &TRibbon::UygulamaDugmesiTiklandi, this, [this] { UygulamaMenusuAc(); });
    connect(dxRibbon1, &TRibbon::YardimDugmesiTiklandi, this, [this] { dxRibbon1HelpButtonClick(); });

    // Work area and side panel at rest.
    UygulamaMenusu->SekmeGorunurAta(QStringLiteral("ritabYazdir"), false);
    cxPageControl1->setCurrentWidget(tabCalismaAlani);
    pageSolKenar->setCurrentIndex(0);
    DurumMetniAta(VarsayilanDurumMetni());
    DurumPaneli(1)->hide();
    DurumPaneli(2)->hide();

    TemelFormCalismaAlani = tabCalismaAlani;
    timerSaat->start();
    timerSaatTimer();
    dxNavBar1->OlculeriAta(EkranOlcegiUygula(14), EkranOlcegiUygula(3));

    CalismaEkranStili = 0;
    MerkezinIslemKancalariniBagla(*this);

    // Ayar1: made before the navigator, whose screens take it as they open.
    Ayar1 = new TAyarBileseni(this);
    Ayar1->setObjectName(QStringLiteral("Ayar1"));
    Ayar1Tasarimi(*Ayar1);

    // The command handlers first: the working context makes the navigator, which binds its menu actions through
    // the command hook and adds operation actions of its own, bound by the second pass.
    KomutlariBagla();
    BaglamiHazirla();
    KomutlariBagla();
    // Ayar1: the drawn controls of a screen take the main window's settings when it opens.
    if (Proje && Proje->VelnaProje1) {
        auto onceki = Proje->VelnaProje1->OnFormAcildi;
        Proje->VelnaProje1->OnFormAcildi = [this, onceki](QWidget *Form) {
            AyarlariAta(Form, Ayar1);
            if (onceki)
                onceki(Form);
        };
    }
    if (btnAnaSayfayaDon && Proje)
        if (QAction *anaSayfa = Proje->MenuAksiyonu(QStringLiteral("actAnaSayfa_AnaSayfa")))
            btnAnaSayfayaDon->setDefaultAction(anaSayfa);

    fIlkFirmaSecimi = true;
    BasliklariYaz();
    Updating = false;

    lblFirmaBilgisi->setText(QStringLiteral("Firma seçmek için tıklayın.."));
    FirmaIpucu1 = QStringLiteral("Lütfen çalışmaya başlamak için firma seçiniz.");
    FirmaIpucu2.clear();
    lblFirmaBilgisi->setToolTip(FirmaIpucu1);
    lblDonemAy->clear();
    lblDonemYil->clear();
    lblPersonel->setText(QStringLiteral("Personel seçmek için tıklayın.."));
    lblYazarKasa->setText(QStringLiteral("Y.Kasa seçmek için tıklayın.."));

    MakroKaydediliyor = MakroOynatiliyor = MakroAksiyonCalisiyor = MakroDuraklatildi = false;

    // The Turkish texts of Qt's own dialogs and controls; without the catalogue they keep their own texts.
    static bool dilYuklendi = false;
    if (!dilYuklendi) {
        dilYuklendi = true;
        auto *ceviri = new QTranslator(qApp);
        if (ceviri->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(ceviri);
        else
            delete ceviri;
    }

    OncekiEkranaDonBasildi = false;
    OturumOnaylandi = false;
    dxRibbon1->FormuOlusturuluyorAta(false);
}

void TMerkez::CalismaEkraniniOlustur()
{
    if (fCalismaEkraniOlusturuldu)
        return;
    fCalismaEkraniOlusturuldu = true;
    // before anything of the working window can run a command
    HazirOlmayanKomutlariAyarla();
    dxRibbon1->FormuOlusturuluyorAta(true);
    RibbonuOlustur();
    // shown by the post-login setup
    dxRibbon1->HizliErisimAracCubugu()->hide();
    DoklariOlustur();
    dxRibbon1->SekmeSec(QStringLiteral("tabMenu"));
    dxRibbon1->GrupGorunurAta(QStringLiteral("barYedekleme"), true);
    for (const TBaglamTanimi &b : kRibbonBaglamlari)
        dxRibbon1->BaglamBasligiAta(QString::fromLatin1(b.Adi), QString());
    if (auto *resim = findChild<QToolButton *>(QStringLiteral("biKullaniciResmi"))) {
        const QImage &r = AktifKullanici.Resim();
        QToolBar *hesap = dxRibbon1->SekmeAlaniAracCubugu();
        for (QAction *a : hesap->actions())
            if (hesap->widgetForAction(a) == resim)
                a->setVisible(r.width() > 1);
        if (r.width() > 1)
            resim->setIcon(QIcon(QPixmap::fromImage(r.scaled(24, 24, Qt::KeepAspectRatio))));
    }
    if (Proje && Proje->VelnaProje1)
        Proje->VelnaProje1->IpucuBileseni = aHizliYardimVeIpucu;
    ModulMenuleriniDoldur();
    if (auto *takvim = dockDovizKurlari->findChild<QDateEdit *>(QStringLiteral("aTakvim")))
        lbDovizTarihi->setText(DovizTarihiMetni(takvim->date()));
    DovizSeviyeleri->setCurrentIndex(1);
    GuncelStatus->hide();
    GorevDugmesiniCiz();
    dxRibbon1->FormuOlusturuluyorAta(false);
}

TMerkez::~TMerkez()
{
    if (merkezPenceresi == this) {
        merkezPenceresi = nullptr;
        MerkezinIslemKancalariniCoz();
    }
    if (TemelFormCalismaAlani == tabCalismaAlani)
        TemelFormCalismaAlani = nullptr;
    // The navigator must not reach the ribbon, navigation bar or side panel while the children go.
    if (Proje && Proje->VelnaProje1) {
        Proje->VelnaProje1->setRibbon(nullptr);
        Proje->VelnaProje1->NavBar = nullptr;
        Proje->VelnaProje1->OzelPanel = nullptr;
    }
    // The screens the navigator took out of the work area have no parent of their own; they go with the window.
    QList<QPointer<QWidget>> ayrilanlar;
    for (QWidget *form : UygulamaFormlari())
        if (!form->parentWidget() && form != this)
            ayrilanlar << form;
    for (const QPointer<QWidget> &form : ayrilanlar)
        delete form.data();
}

QAction *TMerkez::Aksiyon(const QString &Adi) const
{
    return ActionList1 ? ActionList1->findChild<QAction *>(Adi, Qt::FindDirectChildrenOnly) : nullptr;
}

// ---- Building the window ----

void TMerkez::AksiyonlariOlustur()
{
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    for (const TAksiyonTanimi &t : kAksiyonlar) {
        auto *a = new QAction(ActionList1);
        a->setObjectName(QString::fromLatin1(t.Adi));
        a->setText(QString::fromUtf8(t.Baslik));
        if (t.Kisayol.key() != Qt::Key_unknown)
            a->setShortcut(QKeySequence(t.Kisayol));
        // Short-cuts of the window's actions work from any of its child screens.
        a->setShortcutContext(Qt::WindowShortcut);
    }
}

void TMerkez::BolgeleriOlustur()
{
    auto *merkezi = new QWidget(this);
    merkezi->setObjectName(QStringLiteral("dxLayoutControl1"));
    auto *dikey = new QVBoxLayout(merkezi);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    setCentralWidget(merkezi);

    dxRibbon1 = new TRibbon(merkezi);
    dxRibbon1->setObjectName(QStringLiteral("dxRibbon1"));
    dikey->addWidget(dxRibbon1);

    // Context bar: firm, employee, cash register, period, clock.
    auto *baglamCubugu = new QFrame(merkezi);
    baglamCubugu->setObjectName(QStringLiteral("dxPencereBasligi"));
    baglamCubugu->setFrameShape(QFrame::StyledPanel);
    dxPencereBasligi = baglamCubugu;
    auto *baglam = new QHBoxLayout(baglamCubugu);
    baglam->setContentsMargins(4, 2, 4, 2);
    // A button running the action; with a text of its own it keeps that text (a default action would put its
    // caption back at every change) and only follows the action's state.
    auto dugme = [](QWidget *sahip, const QString &ad, QAction *aksiyon, const QString &metin) {
        auto *d = new QToolButton(sahip);
        d->setObjectName(ad);
        d->setAutoRaise(true);
        d->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (aksiyon && metin.isEmpty()) {
            d->setDefaultAction(aksiyon);
        } else if (aksiyon) {
            auto yansit = [d, aksiyon] {
                d->setEnabled(aksiyon->isEnabled());
                d->setVisible(aksiyon->isVisible());
                d->setToolTip(aksiyon->text());
            };
            yansit();
            QObject::connect(aksiyon, &QAction::changed, d, yansit);
            QObject::connect(d, &QToolButton::clicked, aksiyon, &QAction::trigger);
        }
        if (!metin.isEmpty())
            d->setText(metin);
        return d;
    };
    auto ipucuEtiketi = [](QWidget *sahip, const QString &ad, const QString &metin) {
        auto *e = new QLabel(metin, sahip);
        e->setObjectName(ad);
        e->setStyleSheet(QStringLiteral("color: gray;"));
        return e;
    };
    auto etiket = [this](QWidget *sahip, const QString &ad, std::function<void()> tiklandi) {
        auto *e = new TTiklanirEtiket(sahip);
        e->setObjectName(ad);
        e->setCursor(Qt::PointingHandCursor);
        e->Tiklandi = std::move(tiklandi);
        Q_UNUSED(this);
        return e;
    };
    baglam->addWidget(dugme(baglamCubugu, QStringLiteral("btnOncekiFirma"), Aksiyon("actOncekiFirmayaGec"), "◀"));
    lblFirmaBilgisi = etiket(baglamCubugu, QStringLiteral("lblFirmaBilgisi"), [this] { lblFirmaBilgisiClick(); });
    baglam->addWidget(lblFirmaBilgisi, 1);
    baglam->addWidget(dugme(baglamCubugu, QStringLiteral("btnSonrakiFirma"), Aksiyon("actSonrakiFirmayaGec"), "▶"));
    baglam->addWidget(ipucuEtiketi(baglamCubugu, QStringLiteral("aKisayol_FirmaSec"), QStringLiteral("F10")));
    baglam->addWidget(dugme(baglamCubugu, QStringLiteral("btnArsivKlasoru"), Aksiyon("actArsivKlasorunuAc"), "…"));

    lyPersonel = new QWidget(baglamCubugu);
    lyPersonel->setObjectName(QStringLiteral("lyPersonel"));
    auto *personel = new QHBoxLayout(lyPersonel);
    personel->setContentsMargins(0, 0, 0, 0);
    personel->addWidget(dugme(lyPersonel, QStringLiteral("btnOncekiPersonel"), Aksiyon("actOncekiPersoneleGec"), "◀"));
    lblPersonel = etiket(lyPersonel, QStringLiteral("lblPersonel"), [this] { lblPersonelClick(); });
    personel->addWidget(lblPersonel);
    personel->addWidget(
        dugme(lyPersonel, QStringLiteral("btnSonrakiPersonel"), Aksiyon("actSonrakiPersoneleGec"), "▶"));
    personel->addWidget(ipucuEtiketi(lyPersonel, QStringLiteral("aKisayol_PersonelSec"), QStringLiteral("Ctrl+F10")));
    baglam->addWidget(lyPersonel);

    lyYazarKasa = new QWidget(baglamCubugu);
    lyYazarKasa->setObjectName(QStringLiteral("lyYazarKasa"));
    auto *yazarKasa = new QHBoxLayout(lyYazarKasa);
    yazarKasa->setContentsMargins(0, 0, 0, 0);
    lblYazarKasa = etiket(lyYazarKasa, QStringLiteral("lblYazarKasa"), [this] { lblYazarKasaClick(); });
    yazarKasa->addWidget(lblYazarKasa);
    yazarKasa->addWidget(
        ipucuEtiketi(lyYazarKasa, QStringLiteral("aKisayol_YazarKasaSec"), QStringLiteral("Ctrl+F10")));
    baglam->addWidget(lyYazarKasa);

    lyDonem = new QWidget(baglamCubugu);
    lyDonem->setObjectName(QStringLiteral("lyDonem"));
    auto *donem = new QHBoxLayout(lyDonem);
    donem->setContentsMargins(0, 0, 0, 0);
    lblDonemAy = etiket(lyDonem, QStringLiteral("lblDonemAy"), [this] { lblDonemAyClick(); });
    lblDonemYil = etiket(lyDonem, QStringLiteral("lblDonemYil"), [this] { lblDonemYilClick(); });
    donem->addWidget(lblDonemAy);
    donem->addWidget(lblDonemYil);
    donem->addWidget(ipucuEtiketi(lyDonem, QStringLiteral("aKisayol_Donem"), QStringLiteral("Alt+F10")));
    baglam->addWidget(lyDonem);

    lblTarihSaat = new QLabel(baglamCubugu);
    lblTarihSaat->setObjectName(QStringLiteral("lblTarihSaat"));
    baglam->addWidget(lblTarihSaat);
    dikey->addWidget(baglamCubugu);

    // Body: side panel on the left, caption strip and work area on the right.
    auto *govde = new QHBoxLayout;
    govde->setContentsMargins(0, 0, 0, 0);
    govde->setSpacing(2);
    dikey->addLayout(govde, 1);

    lySolKenar = new QWidget(merkezi);
    lySolKenar->setObjectName(QStringLiteral("lySolKenar"));
    lySolKenar->setMinimumWidth(EkranOlcegiUygula(190));
    lySolKenar->setMaximumWidth(EkranOlcegiUygula(260));
    auto *sol = new QVBoxLayout(lySolKenar);
    sol->setContentsMargins(0, 0, 0, 0);
    pageSolKenar = new QStackedWidget(lySolKenar);
    pageSolKenar->setObjectName(QStringLiteral("pageSolKenar"));
    auto *islemler = new QWidget;
    islemler->setObjectName(QStringLiteral("tabSolKenarIslemler"));
    auto *islemlerDuzen = new QVBoxLayout(islemler);
    islemlerDuzen->setContentsMargins(0, 0, 0, 0);
    dxNavBar1 = new TNavBar(islemler);
    dxNavBar1->setObjectName(QStringLiteral("dxNavBar1"));
    dxNavBar1->GrupEkle(QStringLiteral("dxNavBar1Group1"), QStringLiteral("İşlemler"));
    islemlerDuzen->addWidget(dxNavBar1);
    pageSolKenar->addWidget(islemler);
    auto *hizliErisim = new QWidget;
    hizliErisim->setObjectName(QStringLiteral("tabSolKenarHizliErisim"));
    auto *hizliDuzen = new QVBoxLayout(hizliErisim);
    hizliDuzen->setContentsMargins(0, 0, 0, 0);
    auto *arama = new QLineEdit(hizliErisim);
    arama->setObjectName(QStringLiteral("aHizliErisim"));
    arama->setPlaceholderText(QStringLiteral("Hızlı Erişim"));
    hizliDuzen->addWidget(arama);
    auto *grid = new QTableView(hizliErisim);
    grid->setObjectName(QStringLiteral("gridHizliErisim"));
    grid->verticalHeader()->hide();
    hizliDuzen->addWidget(grid, 1);
    pageSolKenar->addWidget(hizliErisim);
    sol->addWidget(pageSolKenar, 1);
    lyOzelPanel = new TOzelPanel(lySolKenar);
    lyOzelPanel->setObjectName(QStringLiteral("lyOzelPanel"));
    sol->addWidget(lyOzelPanel);
    // a screen without commands hides the page: the quick-access box above it stays at the top
    sol->addStretch();
    govde->addWidget(lySolKenar);

    auto *sag = new QVBoxLayout;
    sag->setContentsMargins(0, 0, 0, 0);
    sag->setSpacing(0);
    govde->addLayout(sag, 1);
    auto *baslikSeridi = new QFrame(merkezi);
    baslikSeridi->setObjectName(QStringLiteral("grpBaslikPaneli"));
    grpBaslikPaneli = baslikSeridi;
    auto *baslik = new QHBoxLayout(baslikSeridi);
    baslik->setContentsMargins(2, 1, 2, 1);
    btnOncekiEkran = dugme(baslikSeridi, QStringLiteral("btnOncekiEkran"), nullptr, QStringLiteral("Önceki Ekran"));
    connect(btnOncekiEkran, &QToolButton::clicked, this, [this] { btnOncekiEkranClick(); });
    baslik->addWidget(btnOncekiEkran);
    BaslikPaneli = new QLabel(baslikSeridi);
    BaslikPaneli->setObjectName(QStringLiteral("BaslikPaneli"));
    QFont kalin = BaslikPaneli->font();
    kalin.setBold(true);
    BaslikPaneli->setFont(kalin);
    baslik->addWidget(BaslikPaneli, 1);
    btnAnaSayfayaDon = dugme(baslikSeridi, QStringLiteral("btnAnaSayfayaDon"), nullptr, QStringLiteral("Ana Sayfa"));
    baslik->addWidget(btnAnaSayfayaDon);
    btnPencereKapat = dugme(baslikSeridi, QStringLiteral("btnPencereKapat"), Aksiyon("actIslemler_Kapat"), QString());
    baslik->addWidget(btnPencereKapat);
    sag->addWidget(baslikSeridi);

    cxPageControl1 = new QStackedWidget(merkezi);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    tabCalismaAlani = new QWidget;
    tabCalismaAlani->setObjectName(QStringLiteral("tabCalismaAlani"));
    auto *calisma = new QVBoxLayout(tabCalismaAlani);
    calisma->setContentsMargins(0, 0, 0, 0);
    tabUygulamaMenusu = new QWidget;
    tabUygulamaMenusu->setObjectName(QStringLiteral("tabUygulamaMenusu"));
    tabHizliErisim = new QWidget;
    tabHizliErisim->setObjectName(QStringLiteral("tabHizliErisim"));
    cxPageControl1->addWidget(tabCalismaAlani);
    cxPageControl1->addWidget(tabUygulamaMenusu);
    cxPageControl1->addWidget(tabHizliErisim);
    sag->addWidget(cxPageControl1, 1);

    // Result panel of the last operation, floating over the lower right of the work area.
    IslemAnimasyonPaneli = new QFrame(merkezi);
    IslemAnimasyonPaneli->setObjectName(QStringLiteral("IslemAnimasyonPaneli"));
    IslemAnimasyonPaneli->setFrameShape(QFrame::StyledPanel);
    IslemAnimasyonPaneli->setAutoFillBackground(true);
    auto *sonuc = new QVBoxLayout(IslemAnimasyonPaneli);
    IslemAnimasyonResim = new QLabel(IslemAnimasyonPaneli);
    IslemAnimasyonResim->setObjectName(QStringLiteral("IslemAnimasyonResim"));
    IslemAnimasyonResim->setAlignment(Qt::AlignCenter);
    lblIslemAnimasyonBaslik = new QLabel(IslemAnimasyonPaneli);
    lblIslemAnimasyonBaslik->setObjectName(QStringLiteral("lblIslemAnimasyonBaslik"));
    lblIslemAnimasyonBaslik->setAlignment(Qt::AlignCenter);
    lblIslemAnimasyonBaslik->setFont(kalin);
    sonuc->addWidget(IslemAnimasyonResim);
    sonuc->addWidget(lblIslemAnimasyonBaslik);
    IslemAnimasyonPaneli->hide();

    // The wait form: borderless, transparent, centred over the work area while shown.
    BeklemeFormu = new QLabel(cxPageControl1);
    BeklemeFormu->setObjectName(QStringLiteral("BeklemeFormu"));
    BeklemeFormu->setWindowTitle(QStringLiteral("Lütfen Bekleyiniz"));
    BeklemeFormu->setAttribute(Qt::WA_TranslucentBackground);
    BeklemeFormu->setAlignment(Qt::AlignCenter);
    BeklemeFormu->resize(256, 256);
    BeklemeFormu->hide();

    // Timers.
    auto zamanlayici = [this](const QString &ad, int aralik) {
        auto *t = new QTimer(this);
        t->setObjectName(ad);
        t->setInterval(aralik);
        return t;
    };
    timerSaat = zamanlayici(QStringLiteral("timerSaat"), 1000);
    connect(timerSaat, &QTimer::timeout, this, [this] { timerSaatTimer(); });
    IslemBittiTimer = zamanlayici(QStringLiteral("IslemBittiTimer"), 3000);
    connect(IslemBittiTimer, &QTimer::timeout, this, [this] { IslemBittiTimerTimer(); });
    Timer_BeklemeAnimasyonuAc = zamanlayici(QStringLiteral("Timer_BeklemeAnimasyonuAc"), 1000);
    Timer_BeklemeAnimasyonuAc->setSingleShot(true);
    connect(Timer_BeklemeAnimasyonuAc, &QTimer::timeout, this, [this] { BeklemeFormunuGoster(); });
    Timer_VersiyonBilgisi = zamanlayici(QStringLiteral("Timer_VersiyonBilgisi"), 1000);
    Timer_UygulamaBildirimi = zamanlayici(QStringLiteral("Timer_UygulamaBildirimi"), 2000);
    Timer_UygulamaBildirimiYakSondur = zamanlayici(QStringLiteral("Timer_UygulamaBildirimiYakSondur"), 500);
    Timer_Ajanda = zamanlayici(QStringLiteral("Timer_Ajanda"), 30000);
}

void TMerkez::RibbonuOlustur()
{
    for (const TBaglamTanimi &b : kRibbonBaglamlari)
        dxRibbon1->BaglamEkle(QString::fromLatin1(b.Adi), QString::fromUtf8(b.Baslik), QColor(b.Renk));
    dxRibbon1->SekmeEkle(QStringLiteral("tabMenu"), QStringLiteral("ANA MENÜ"));
    dxRibbon1->SekmeEkle(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
    dxRibbon1->SekmeEkle(QStringLiteral("tabSikKullanilanlar"), QStringLiteral("SIK KULLANILANLAR"));
    auto a = [this](const char *ad) { return Aksiyon(QString::fromLatin1(ad)); };

    TRibbonGrubu *genel = dxRibbon1->GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpGenel"), "Genel");
    genel->DugmeEkle(a("actModul_FirmaListesi"));
    genel->DugmeEkle(a("actModul_CalismaDonemi"), false);
    genel->DugmeEkle(a("actModul_PersonelSec"), false);
    genel->DugmeEkle(a("actModul_YazarKasaSec"), false);
    btnGorevler = genel->DugmeEkle(a("actGenel_GorevEkle"));
    btnGorevler->setObjectName(QStringLiteral("btnGorevler"));
    genel->DugmeEkle(a("actGenel_IsTakibiGiris"), false);
    genel->DugmeEkle(a("actHesapMakinesi"), false);
    genel->DugmeEkle(a("actArsivKlasorunuAc"), false);

    TRibbonGrubu *moduller = dxRibbon1->GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpModuller"), "Modüller");
    for (const TModulDugmesi &m : kModulDugmeleri)
        moduller->ModulDugmesiEkle(QString::fromLatin1(m.Dugme), a(m.Aksiyon));
    moduller->AyiriciEkle();
    moduller->DugmeEkle(a("actModul_EBeyanname"));
    for (const char *ad : {"actModul_Gib", "actModul_DefterBeyan", "actModul_Dovizli", "actModul_Ithalat",
                           "actModul_Ihracat", "actModul_MaliAnaliz", "actModul_Miktarli", "actModul_RaporMerkezi"})
        moduller->DugmeEkle(a(ad), false);

    dxRibbon1->GrupEkle(QStringLiteral("tabAraclar"), QStringLiteral("barAnaSayfa"), QStringLiteral("Ana Sayfa"));
    TRibbonGrubu *yedek =
        dxRibbon1->GrupEkle(QStringLiteral("tabAraclar"), QStringLiteral("barYedekleme"), "Gelişmiş Yedekleme");
    for (const char *ad :
         {"actFirmaYedekle", "actFirmaGeriYukle", "actFisleriYedekle", "actFisleriGeriYukle", "actGenel_FisKurtar"})
        yedek->DugmeEkle(a(ad), false);
    dxRibbon1->GrupEkle(QStringLiteral("tabSikKullanilanlar"), QStringLiteral("barSikKullanilanlar"),
                        QStringLiteral("Sık Kullanılanlar"));

    QToolBar *hizli = dxRibbon1->HizliErisimAracCubugu();
    hizli->addAction(a("actIslemler_Kaydet"));
    hizli->addAction(a("actIslemler_Yazdir"));
    hizli->addAction(a("actIslemler_Kapat"));

    // The user's account button and picture on the tab row.
    QToolBar *hesap = dxRibbon1->SekmeAlaniAracCubugu();
    auto *resim = new QToolButton(hesap);
    resim->setObjectName(QStringLiteral("biKullaniciResmi"));
    resim->setAutoRaise(true);
    hesap->addWidget(resim)->setVisible(false);
    auto *kullanici = new QToolButton(hesap);
    kullanici->setObjectName(QStringLiteral("btnKullanici"));
    kullanici->setAutoRaise(true);
    kullanici->setText(QStringLiteral("Kullanıcı Hesabı"));
    connect(kullanici, &QToolButton::clicked, this, [this] { UygulamaMenusuAc(ritabHesap); });
    hesap->addWidget(kullanici);
}

void TMerkez::UygulamaMenusunuOlustur()
{
    auto *duzen = new QVBoxLayout(tabUygulamaMenusu);
    duzen->setContentsMargins(0, 0, 0, 0);
    UygulamaMenusu = new TBackstage(tabUygulamaMenusu);
    UygulamaMenusu->setObjectName(QStringLiteral("UygulamaMenusu"));
    duzen->addWidget(UygulamaMenusu);
    auto sayfa = [](const QString &ad) {
        auto *s = new QWidget;
        s->setObjectName(ad);
        new QVBoxLayout(s);
        return s;
    };
    ritabHesap = UygulamaMenusu->SekmeEkle(QStringLiteral("ritabHesap"), QStringLiteral("Hesap"),
                                           sayfa(QStringLiteral("ritabHesap")));
    ritabYazdir = UygulamaMenusu->SekmeEkle(QStringLiteral("ritabYazdir"), QStringLiteral("Yazdır / Gönder"),
                                            sayfa(QStringLiteral("ritabYazdir")));
    ritabYazdir->layout()->setContentsMargins(0, 0, 0, 0);
    ritabSecenekler = UygulamaMenusu->SekmeEkle(QStringLiteral("ritabSecenekler"), QStringLiteral("Seçenekler"),
                                                sayfa(QStringLiteral("ritabSecenekler")));
    riTabGuncelle = UygulamaMenusu->SekmeEkle(QStringLiteral("riTabGuncelle"), QStringLiteral("Yazılım Güncelleme"),
                                              sayfa(QStringLiteral("riTabGuncelle")));
    ritabBakim = UygulamaMenusu->SekmeEkle(QStringLiteral("ritabBakim"), QStringLiteral("Bakım"),
                                           sayfa(QStringLiteral("ritabBakim")));
    UygulamaMenusu->DugmeEkle(QStringLiteral("biCikis"), QStringLiteral("Çıkış"));
    connect(UygulamaMenusu, &TBackstage::DugmeTiklandi, this, [this](const QString &ad) {
        // the backstage closes first, so the closing questions see the window itself
        if (ad == QLatin1String("biCikis")) {
            UygulamaMenusu->Kapat();
            close();
        }
    });
    // The backstage takes the work area's place while it is open.
    connect(UygulamaMenusu, &TBackstage::Acildi, this, [this] { cxPageControl1->setCurrentWidget(tabUygulamaMenusu); });
    connect(UygulamaMenusu, &TBackstage::Kapandi, this, [this] { cxPageControl1->setCurrentWidget(tabCalismaAlani); });
}

void TMerkez::DurumCubugunuOlustur()
{
    dxRibbonStatusBar1 = new QStatusBar(this);
    dxRibbonStatusBar1->setObjectName(QStringLiteral("dxRibbonStatusBar1"));
    dxRibbonStatusBar1->setSizeGripEnabled(false);
    setStatusBar(dxRibbonStatusBar1);
    for (int i = 0; i < 5; ++i) {
        auto *panel = new TDurumPaneli(this, i, dxRibbonStatusBar1);
        if (i == 0)
            dxRibbonStatusBar1->addWidget(panel, 1);
        else
            dxRibbonStatusBar1->addPermanentWidget(panel);
    }
    IlerlemeCubugu = new QProgressBar(DurumPaneli(1));
    IlerlemeCubugu->setObjectName(QStringLiteral("IlerlemeCubugu"));
    IlerlemeCubugu->setRange(0, 100);
    IlerlemeCubugu->setTextVisible(false);
    IlerlemeCubugu->setFixedWidth(EkranOlcegiUygula(160));
    DurumPaneli(1)->layout()->addWidget(IlerlemeCubugu);
    btnIslemIptal = new QPushButton(QStringLiteral("İptal"), DurumPaneli(2));
    btnIslemIptal->setObjectName(QStringLiteral("btnIslemIptal"));
    DurumPaneli(2)->setFixedWidth(70);
    DurumPaneli(2)->layout()->addWidget(btnIslemIptal);
    connect(btnIslemIptal, &QPushButton::clicked, this, [this] { btnIslemIptalClick(); });
    auto *klavye = new QLabel(QStringLiteral("INS"), DurumPaneli(3));
    klavye->setObjectName(QStringLiteral("lblKlavyeDurumu"));
    DurumPaneli(3)->layout()->addWidget(klavye);
    DurumPaneli(3)->hide();
    DurumPaneli(4)->hide();
}

void TMerkez::DoklariOlustur()
{
    dockHizliYardim = new QDockWidget(QStringLiteral("Hızlı Yardım ve İpucu"), this);
    dockHizliYardim->setObjectName(QStringLiteral("dockHizliYardim"));
    aHizliYardimVeIpucu = new QTextEdit(dockHizliYardim);
    aHizliYardimVeIpucu->setObjectName(QStringLiteral("aHizliYardimVeIpucu"));
    aHizliYardimVeIpucu->setReadOnly(true);
    aHizliYardimVeIpucu->setAcceptDrops(false);
    dockHizliYardim->setWidget(aHizliYardimVeIpucu);
    addDockWidget(Qt::RightDockWidgetArea, dockHizliYardim);

    dockDovizKurlari = new QDockWidget(QStringLiteral("Döviz Kurları"), this);
    dockDovizKurlari->setObjectName(QStringLiteral("dockDovizKurlari"));
    auto *kurlar = new QWidget(dockDovizKurlari);
    auto *duzen = new QVBoxLayout(kurlar);
    duzen->setContentsMargins(2, 2, 2, 2);
    auto *ust = new QHBoxLayout;
    lbDovizTarihi = new QLabel(kurlar);
    lbDovizTarihi->setObjectName(QStringLiteral("lbDovizTarihi"));
    ust->addWidget(lbDovizTarihi, 1);
    auto *takvim = new QDateEdit(QDate::currentDate(), kurlar);
    takvim->setObjectName(QStringLiteral("aTakvim"));
    takvim->setCalendarPopup(true);
    takvim->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ust->addWidget(takvim);
    duzen->addLayout(ust);
    DovizSeviyeleri = new QTabBar(kurlar);
    DovizSeviyeleri->setObjectName(QStringLiteral("cxGrid1Seviyeleri"));
    DovizSeviyeleri->addTab(QStringLiteral("Normal"));
    DovizSeviyeleri->addTab(QStringLiteral("Efektif"));
    duzen->addWidget(DovizSeviyeleri);
    cxGrid1 = new QTableView(kurlar);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->verticalHeader()->hide();
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *model = new QStandardItemModel(0, 3, cxGrid1);
    model->setHorizontalHeaderLabels({QStringLiteral("DÖVİZ"), QStringLiteral("ALIŞ"), QStringLiteral("SATIŞ")});
    cxGrid1->setModel(model);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    duzen->addWidget(cxGrid1, 1);
    GuncelStatus = new QLabel(kurlar);
    GuncelStatus->setObjectName(QStringLiteral("GuncelStatus"));
    GuncelStatus->setWordWrap(true);
    duzen->addWidget(GuncelStatus);
    dockDovizKurlari->setWidget(kurlar);
    addDockWidget(Qt::RightDockWidgetArea, dockDovizKurlari);

    auto goster = [this, takvim] {
        const QDate gun = takvim->date();
        lbDovizTarihi->setText(DovizTarihiMetni(gun));
        if (dockDovizKurlari->isVisible())
            DovizKurlariniGoster(gun);
    };
    connect(takvim, &QDateEdit::dateChanged, this, goster);
    connect(DovizSeviyeleri, &QTabBar::currentChanged, this, goster);
    connect(dockDovizKurlari, &QDockWidget::visibilityChanged, this, [goster](bool gorunur) {
        if (gorunur)
            goster();
    });

    // Both panels start folded away.
    dockHizliYardim->hide();
    dockDovizKurlari->hide();
}

void TMerkez::ModulMenuleriniDoldur()
{
    if (!Proje)
        return;
    for (const TModulDugmesi &m : kModulDugmeleri) {
        TRibbonModulDugmesi *dugme = dxRibbon1->ModulDugmesi(QString::fromLatin1(m.Dugme));
        if (!dugme)
            continue;
        QMenu *menu = dugme->Menu();
        menu->clear();
        // A command not ready yet tells why in its tip.
        menu->setToolTipsVisible(true);
        for (QAction *a : Proje->KategoriAksiyonlari(QString::fromUtf8(m.Kategori)))
            menu->addAction(a);
        for (const auto &[dugmeAdi, komut] : kOrtakModulKomutlari)
            if (qstrcmp(dugmeAdi, m.Dugme) == 0)
                if (QAction *a = Proje->MenuAksiyonu(QString::fromLatin1(komut)))
                    menu->addAction(a);
    }
    // The general screens (exchange rates, files) beside the general commands of the main tab.
    TRibbonGrubu *genel = dxRibbon1->Grup(QStringLiteral("grpGenel"));
    if (genel && !genel->property("GenelEkranlarEklendi").toBool()) {
        genel->setProperty("GenelEkranlarEklendi", true);
        genel->AyiriciEkle();
        for (QAction *a : Proje->KategoriAksiyonlari(QStringLiteral("Genel")))
            genel->DugmeEkle(a, false);
    }
    TRibbonGrubu *anaSayfa = dxRibbon1->Grup(QStringLiteral("barAnaSayfa"));
    if (anaSayfa && anaSayfa->Dugmeler().isEmpty()) {
        for (QAction *a : Proje->KategoriAksiyonlari(QStringLiteral("Ana Sayfa")))
            anaSayfa->DugmeEkle(a, false);
        if (QAction *g = Aksiyon(QStringLiteral("actGenel_YazilimGuncelleme")))
            anaSayfa->DugmeEkle(g, false);
        // the general settings (data folders, document folders)
        if (QAction *g = Aksiyon(QStringLiteral("actGenelAyarlar")))
            anaSayfa->DugmeEkle(g, false);
    }
}

// ---- Titles, clock, status bar ----

QString TMerkez::SurumMetni(int Major, int Minor, int Build)
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Build);
}

void TMerkez::BasliklariYaz()
{
    TProjeVersion surum;
    if (Proje && Proje->VelnaProje1) {
        surum = Proje->Version();
    } else {
        const QStringList parcalar = QString::fromLatin1(PELORIN_VERSION).split(QLatin1Char('.'));
        surum.Major = parcalar.value(0).toInt();
        surum.Minor = parcalar.value(1).toInt();
        surum.Build = parcalar.value(2).toInt();
    }
    const QString s = SurumMetni(surum.Major, surum.Minor, surum.Build);
    UygulamaBasligi = kUrunAdi + QLatin1Char(' ') + s;
    // The desktop adds the application's display name to every window's own title unless the title ends with it:
    // the main window without a firm shows it alone, every other window and the firm's title once after their own.
    QGuiApplication::setApplicationDisplayName(kPencereBasligi);
    VarsayilanBaslik = kPencereBasligi;
    setWindowTitle(kPencereBasligi);
}

QString TMerkez::SaatMetni(const QDateTime &Zaman)
{
    const QDate gun = Zaman.date();
    return QStringLiteral(" | ") + gun.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
           QString::fromUtf8(kKisaGunAdlari[qBound(1, gun.dayOfWeek(), 7) - 1]) + QLatin1Char(' ') +
           Zaman.time().toString(QStringLiteral("HH:mm"));
}

void TMerkez::timerSaatTimer()
{
    if (lblTarihSaat)
        lblTarihSaat->setText(SaatMetni(QDateTime::currentDateTime()));
}

bool TMerkez::DurumCubuguPencereBoyar() const
{
    return !fBezierTema && TemaZeminRengi != kTemaRengiYok && (RibbonStili == rs2016 || RibbonStili == rs2016Tablet);
}

QWidget *TMerkez::DurumPaneli(int Indeks) const
{
    return dxRibbonStatusBar1 ? dxRibbonStatusBar1->findChild<QWidget *>(
                                    QStringLiteral("dxRibbonStatusBar1Panel%1").arg(Indeks), Qt::FindDirectChildrenOnly)
                              : nullptr;
}

QString TMerkez::DurumMetni() const
{
    auto *panel = static_cast<TDurumPaneli *>(DurumPaneli(0));
    return panel ? panel->Metin : QString();
}

void TMerkez::DurumMetniAta(const QString &Metin)
{
    if (auto *panel = static_cast<TDurumPaneli *>(DurumPaneli(0))) {
        panel->Metin = Metin;
        panel->setToolTip(Metin);
        panel->update();
    }
}

QString TMerkez::VarsayilanDurumMetni()
{
    return QStringLiteral("Hazır");
}

QString TMerkez::SureMetni(qint64 Milisaniye)
{
    const qint64 ms = qMax<qint64>(0, Milisaniye);
    return QStringLiteral("%1:%2:%3,%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void TMerkez::dxRibbon1HelpButtonClick()
{
    if (!dockHizliYardim)
        return;
    dockHizliYardim->show();
    dockHizliYardim->raise();
    aHizliYardimVeIpucu->setFocus();
}

// ---- Agenda ----

void TMerkez::Ajanda_Guncelle()
{
    if (Servisler.AjandaGuncelleKancasi)
        Servisler.AjandaGuncelleKancasi();
}

// ---- Open tasks ----

void TMerkez::BekleyenGorevleriSay()
{
    int adet = 0;
    try {
        if (!VeritabaniHazir())
            throw std::runtime_error("no database");
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT COUNT(*) AS ADET FROM PEL_OFS_GOREVLER WHERE TALEP_EDEN = :FIRMAKODU AND "
                              "(BITIS_ZAMANI IS NULL OR BITIS_ZAMANI <= :SIFIRTARIH)"));
        r.ParametreEkle(QStringLiteral("FIRMAKODU"), ptString, Firma.GercekKod);
        r.ParametreEkle(QStringLiteral("SIFIRTARIH"), ptDateTime, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        r.Execute();
        if (TSorgu *q = r.Query(); q && q->Open() && !q->Eof())
            adet = q->Value(0).toInt();
    } catch (const std::exception &) {
        // Without a database (before login) there is nothing to count.
        adet = 0;
    }
    BekleyenGorevSayisi = adet;
    GorevDugmesiniCiz();
}

void TMerkez::GorevDugmesiniCiz()
{
    QImage resim = GorevlerResmi();
    if (BekleyenGorevSayisi > 0) {
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect alan(16, 16, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(alan);
        QFont yazi = font();
        yazi.setPointSize(7);
        p.setFont(yazi);
        p.setPen(Qt::white);
        p.drawText(alan, Qt::AlignCenter, QString::number(BekleyenGorevSayisi));
    }
    if (QAction *a = Aksiyon(QStringLiteral("actGenel_GorevEkle")))
        a->setIcon(QIcon(QPixmap::fromImage(resim)));
    if (btnGorevler)
        btnGorevler->setProperty("GorevResmi", resim);
}

QImage TMerkez::GorevResmi() const
{
    return btnGorevler ? btnGorevler->property("GorevResmi").value<QImage>() : QImage();
}

// ---- Operation feedback ----

void TMerkez::KayitGunluguYaz(TKayitGunluguBilgisi &KayitBilgisi)
{
    // Before login there is no database to keep the log in.
    if (!VeritabaniHazir())
        return;
    // The operation itself went through; a log row that cannot be written is reported, not turned into its
    // failure.
    try {
        KayitGunlugunuYaz(KayitBilgisi);
    } catch (const std::exception &hata) {
        if (FrameworkServisleri().DevamEdilebilirHataOlayi)
            FrameworkServisleri().DevamEdilebilirHataOlayi(hata);
    }
}

namespace {

bool ModalVeGorunur(QWidget *form)
{
    return form && form->isVisible() && (form->isModal() || form->window()->isModal());
}

bool ModalForm(QWidget *form)
{
    return form && (form->isModal() || form->window()->isModal());
}

void NavBarAksiyonlariEtkin(TNavBar *bar, bool Etkin)
{
    if (!bar)
        return;
    for (int g = 0; g < bar->GrupSayisi(); ++g)
        for (QAction *a : bar->Baglantilar(g))
            if (a)
                a->setEnabled(Etkin);
}

} // namespace

void TMerkez::IslemBasladi(TIslem *Islem)
{
    SonIslem = Islem;
    SonIslemBaslangicZamani = QDateTime::currentDateTime();
    if (!Islem)
        return;
    fIslemBaslangiciGoruldu = true;
    fIslemOncesiDurumMetni = DurumMetni();

    dxRibbon1->setEnabled(false);
    lySolKenar->setEnabled(false);
    dxPencereBasligi->setEnabled(false);
    QWidget *aktif = Proje ? Proje->AktifForm() : nullptr;
    if (Islem->FormuKilitle && aktif && !ModalForm(aktif))
        NavBarAksiyonlariEtkin(dxNavBar1, false);

    QWidget *form = Islem->GetForm();
    if (ModalVeGorunur(form))
        IslemdenOncekiSonKontrol = nullptr;
    else
        IslemdenOncekiSonKontrol = AsilKontroluBul(QApplication::focusWidget());

    if (Islem->Ozellikler & IslemOzelligi(ioDurum))
        DurumMetniAta(Islem->Aciklama());
    IlerlemeCubugu->setValue(0);

    if (Islem->Ozellikler & IslemOzelligi(ioAnimasyon)) {
        if (IslemAnimasyonBeklemeSuresi > 0) {
            Timer_BeklemeAnimasyonuAc->setInterval(IslemAnimasyonBeklemeSuresi);
            Timer_BeklemeAnimasyonuAc->start();
        } else {
            BeklemeFormunuGoster();
        }
    }
}

void TMerkez::IslemIlerledi(TIslem *Islem, const QString &Metin, double Pozisyon)
{
    if (!Islem)
        return;
    if (!Metin.isEmpty()) {
        const QString yeni = Islem->Aciklama() + QStringLiteral("->") + Metin;
        if (yeni != DurumMetni())
            DurumMetniAta(yeni);
    }
    if (Pozisyon == -2) {
        DurumPaneli(1)->hide();
    } else if (Pozisyon != -1) {
        IlerlemeCubugu->setValue(
            int(qBound<double>(IlerlemeCubugu->minimum(), std::round(Pozisyon), IlerlemeCubugu->maximum())));
        DurumPaneli(1)->setVisible(Islem->Ozellikler & IslemOzelligi(ioIlerleme));
    }
    DurumPaneli(2)->setVisible(Islem->Ozellikler & IslemOzelligi(ioIptal));
    QCoreApplication::processEvents();
}

void TMerkez::IlerlemeEnBuyuguAyarla(double Deger)
{
    if (!IlerlemeCubugu)
        return;
    const int enBuyuk = qMax(0, int(qMin<double>(Deger, std::numeric_limits<int>::max())));
    // A total of 0 leaves an empty bar, not Qt's busy indicator.
    IlerlemeCubugu->setMaximum(qMax(enBuyuk, IlerlemeCubugu->minimum() + 1));
}

void TMerkez::IslemSonlandi(TIslem *Islem)
{
    // A run the start hook never saw (refused by the editor check) leaves the last run's state alone.
    const bool goruldu = Islem && Islem == SonIslem && fIslemBaslangiciGoruldu;
    fIslemBaslangiciGoruldu = false;
    if (goruldu)
        SonIslemSuresiMs = SonIslemBaslangicZamani.msecsTo(QDateTime::currentDateTime());

    if (Islem) {
        Timer_BeklemeAnimasyonuAc->stop();
        if (BeklemeFormu && !BeklemeFormu->isHidden()) {
            if (QMovie *m = BeklemeFormu->movie())
                m->setPaused(true);
            BeklemeFormu->hide();
        }
    }

    dxRibbon1->setEnabled(true);
    lySolKenar->setEnabled(true);
    dxPencereBasligi->setEnabled(true);
    QWidget *aktif = Proje ? Proje->AktifForm() : nullptr;
    if (Islem && Islem->FormuKilitle && aktif && !ModalForm(aktif))
        NavBarAksiyonlariEtkin(dxNavBar1, true);
    if (!goruldu)
        return;

    QWidget *form = Islem->GetForm();
    if (Islem->Komut() != kkBul && !ModalVeGorunur(form) && IslemdenOncekiSonKontrol &&
        IslemdenOncekiSonKontrol != this) {
        QWidget *kontrol = IslemdenOncekiSonKontrol;
        KontroleOdaklan(kontrol);
        if (auto *grid = qobject_cast<QAbstractItemView *>(kontrol)) {
            QAbstractItemModel *m = grid->model();
            if (m && m->rowCount() > 0 && !grid->currentIndex().isValid())
                grid->setCurrentIndex(m->index(0, 0));
        }
    }

    // A whole second or more shows its duration (a run of exactly one minute too).
    const bool sureVar = SonIslemSuresiMs >= 1000;
    if (Islem->Onay()) {
        DurumMetniAta(sureVar ? VarsayilanDurumMetni() + QStringLiteral("   Son İşlem Süresi :") +
                                    SureMetni(SonIslemSuresiMs)
                              : VarsayilanDurumMetni());
    } else {
        // A refused run leaves the text it found.
        DurumMetniAta(fIslemOncesiDurumMetni);
    }
    DurumPaneli(1)->hide();
    DurumPaneli(2)->hide();

    if ((Islem->Ozellikler & IslemOzelligi(ioSonuc)) && Islem->Onay()) {
        IslemSonucunuGoster(Islem, true);
        const QString sure = sureVar ? QStringLiteral("    İşlem Süresi :") + SureMetni(SonIslemSuresiMs) : QString();
        if (!Islem->Hata && Islem->DevamEdiyor()) {
            DurumMetniAta(Islem->Aciklama() + QStringLiteral("-> Tamamlandı.") + sure);
            IslemBittiTimer->setInterval(1000);
        } else {
            DurumMetniAta(Islem->Aciklama() + QStringLiteral("-> İşlem Başarısız !") + sure);
            IslemBittiTimer->setInterval(2500);
        }
        IslemBittiTimer->start();
    }
}

void TMerkez::IslemSonucunuGoster(TIslem *Islem, bool Goster)
{
    if (!Goster) {
        if (!IslemAnimasyonPaneli->isHidden())
            IslemAnimasyonPaneli->hide();
        return;
    }
    if (!IslemAnimasyonPaneli->isHidden() || !Islem)
        return;
    if (Islem->Hata) {
        lblIslemAnimasyonBaslik->setText(QStringLiteral("BAŞARISIZ !"));
        IslemAnimasyonResim->setPixmap(SonucResmi(srBasarisiz));
    } else if (!Islem->DevamEdiyor()) {
        lblIslemAnimasyonBaslik->setText(QStringLiteral("İPTAL EDİLDİ !"));
        IslemAnimasyonResim->setPixmap(SonucResmi(srBasarisiz));
    } else if (Islem->Komut() == kkSil || Islem->Komut() == kkTumunuSil) {
        lblIslemAnimasyonBaslik->setText(QStringLiteral("SİLİNDİ"));
        IslemAnimasyonResim->setPixmap(SonucResmi(srSilindi));
    } else {
        lblIslemAnimasyonBaslik->setText(QStringLiteral("TAMAMLANDI"));
        IslemAnimasyonResim->setPixmap(SonucResmi(srBasarili));
    }
    // Over the lower right corner of the work area.
    IslemAnimasyonPaneli->adjustSize();
    const QRect alan = cxPageControl1->geometry();
    const QPoint hedef(alan.right() - IslemAnimasyonPaneli->width() - 8,
                       alan.bottom() - IslemAnimasyonPaneli->height() - 8);
    IslemAnimasyonPaneli->raise();
    IslemAnimasyonPaneli->show();
    // Slides up from the bottom edge in 200 ms.
    auto *kayma = new QPropertyAnimation(IslemAnimasyonPaneli, "pos", IslemAnimasyonPaneli);
    kayma->setDuration(200);
    kayma->setStartValue(QPoint(hedef.x(), alan.bottom()));
    kayma->setEndValue(hedef);
    kayma->start(QAbstractAnimation::DeleteWhenStopped);
}

void TMerkez::IslemBittiTimerTimer()
{
    IslemBittiTimer->stop();
    IslemSonucunuGoster(SonIslem, false);
}

void TMerkez::btnIslemIptalClick()
{
    if (SonIslem && SonIslem->DevamEdiyor())
        SonIslem->Iptal();
}

void TMerkez::BeklemeFormunuGoster()
{
    if (!BeklemeFormu || !BeklemeFormu->isHidden())
        return;
    QMovie *animasyon = BeklemeFormu->movie();
    const bool resimVar = animasyon ? animasyon->frameRect().width() > 0 || animasyon->isValid()
                                    : !BeklemeFormu->pixmap().isNull() && BeklemeFormu->pixmap().width() > 0;
    if (!resimVar)
        return;
    if (BeklemeFormu->parentWidget() != cxPageControl1)
        BeklemeFormu->setParent(cxPageControl1);
    if (animasyon) {
        animasyon->setPaused(false);
        if (animasyon->state() != QMovie::Running)
            animasyon->start();
    }
    BeklemeFormu->setScaledContents(true);
    BeklemeFormu->move(qRound((cxPageControl1->width() - BeklemeFormu->width()) / 2.0),
                       qRound((cxPageControl1->height() - BeklemeFormu->height()) / 2.0));
    BeklemeFormu->raise();
    BeklemeFormu->show();
    QCoreApplication::processEvents();
}

// ---- Exchange rates ----

void TMerkez::DovizKurlariniGoster(const QDate &Tarih)
{
    // The small tools: the dock's calendar shows the central bank's rates of the day.
    if (TDovizTakvimi *takvim = MerkezDovizTakvimi(this))
        takvim->Goster(Tarih, DovizSeviyeleri ? DovizSeviyeleri->currentIndex() : 0);
}

// ---- The settings component Ayar1 ----

void TMerkez::Ayar1Tasarimi(TAyarBileseni &Ayar)
{
    // $00BBGGRR
    constexpr TRenk siyah = 0x000000, bordo = 0x000080, yesil = 0x008000, zeytin = 0x008080, mor = 0x800080,
                    camgobegi = 0x808000, gri = 0x808080, gumus = 0xC0C0C0, kirmizi = 0x0000FF, sari = 0x00FFFF,
                    mavi = 0xFF0000, beyaz = 0xFFFFFF;
    Ayar.Nesne_ZeminRengi = sari;
    Ayar.Nesne_AktifZeminRengi = yesil;
    Ayar.Nesne_GecisTusu = QChar(u'\r');
    for (int i = 0; i < ayYaziTipiSayisi; ++i) {
        TYaziTipi yazi = Ayar.YaziTipi(TAyarYaziTipi(i));
        yazi.Ad = QStringLiteral("Tahoma");
        if (i == ayNesne_AktifFont)
            yazi.Renk = beyaz;
        else if (i == ayNesne_OzelMetin)
            yazi.Renk = bordo;
        Ayar.setYaziTipi(TAyarYaziTipi(i), &yazi);
    }
    Ayar.Form_Dolgu = dgUste;
    Ayar.Form_MetinTipi = mtGirinti;
    Ayar.Form_ZeminRengi = mavi;
    Ayar.Form_AktifRenk1 = gri;
    Ayar.Form_AktifRenk2 = gumus;
    Ayar.Form_InAktifRenk2 = gri;
    Ayar.Form_MetinAktif = beyaz;
    Ayar.Form_MetinInAktif = gumus;
    Ayar.Form_DugmeRengiAktif = sari;
    Ayar.Form_DugmeYaziTipiRengi = siyah;
    Ayar.BaslikPanel_Cerceve3D = c3Girinti;
    Ayar.BaslikPanel_DolguTipi = dgSaga;
    // the command centre all black, without a gradient
    Ayar.Menu_BaslikDolguTipi = dgYok;
    Ayar.Menu_ZeminRengi = Ayar.Menu_BaslikRenk1 = Ayar.Menu_BaslikRenk2 = Ayar.Menu_BaslikDugmeRengi =
        Ayar.Menu_BaslikDugmeRengiAktif = Ayar.Menu_BaslikDugmeYaziTipiRengi = Ayar.Menu_PanelZeminRengi =
            Ayar.Menu_PanelBaslikRengi = Ayar.Menu_PanelYaziTipiRengi = Ayar.Menu_Dugmeler_1_Renk =
                Ayar.Menu_Dugmeler_2_Renk = siyah;
    Ayar.OzelRenk_OnemliMetin_1 = bordo;
    Ayar.OzelRenk_OnemliMetin_2 = kirmizi;
    Ayar.OzelRenk_TahsilFisi = mavi;
    Ayar.OzelRenk_TediyeFisi = mor;
    Ayar.OzelRenk_AcilisFisi = yesil;
    Ayar.OzelRenk_KapanisFisi = zeytin;
    Ayar.OzelRenk_Entegre = camgobegi;
    Ayar.OzelRenk_SecilebilirHesap = gri;
}
