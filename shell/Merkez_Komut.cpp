#include "shell/Merkez.h"

#include "common/Cevirmeler_Harf.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/Ribbon.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/UsteAcilanForm.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Bakim.h"
#include "shell/Data.h"
#include "shell/Kancalar.h"
#include "shell/Merkez_Tuslar.h"
#include "shell/Proje.h"
#include "shell/VeriGocleri.h"
#include "shell/konsol/VeriYonetici_Sanal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Holds the own handlers of the actions and watches the application's events for the main window.
class TKomutDagitici : public QObject
{
public:
    explicit TKomutDagitici(TMerkez *merkez) : QObject(merkez), fMerkez(merkez) {}

    QHash<QAction *, std::function<void()>> Isleyiciler;
    QSet<QAction *> Kancadakiler;
    QPointer<TBackstage> BagliMenu;

protected:
    bool eventFilter(QObject *alici, QEvent *olay) override
    {
        // While the window is being destroyed its children still get events; the window no longer takes them.
        if (Merkez() != fMerkez)
            return QObject::eventFilter(alici, olay);
        return fMerkez->ApplicationEvents1Message(alici, olay) || QObject::eventFilter(alici, olay);
    }

private:
    TMerkez *fMerkez;
};

namespace {

bool SinifindanMi(const QObject *nesne, const char *sinif)
{
    if (!nesne)
        return false;
    for (const QMetaObject *mo = nesne->metaObject(); mo; mo = mo->superClass())
        if (qstrcmp(mo->className(), sinif) == 0)
            return true;
    return false;
}

// Without the action data module: the navigator opens the action's linked screen; true only when a link exists
// and the screen opened.
bool BaglantiyiCalistir(TVelnaProje *gezgin, QAction *aksiyon)
{
    TVelnaFormBaglantisi *baglanti = gezgin ? gezgin->Formlar.Bul(aksiyon) : nullptr;
    if (!baglanti)
        return false;
    return gezgin->FormAc(baglanti->FormAdi, baglanti, false, nullptr, false);
}

struct TIslemKomutu
{
    const char *Aksiyon;
    void (TVelnaForm::*Komut)();
    // Yeni, Hazirla and Dosyalar run only while the main window's own action is visible and enabled.
    bool GorunurlukKontrolu;
};

const TIslemKomutu kIslemKomutlari[] = {
    {"actIslemler_Ac", &TVelnaForm::Ac, false},
    {"actIslemler_Baslat", &TVelnaForm::Baslat, false},
    {"actIslemler_Bul", &TVelnaForm::Bul, false},
    {"actIslemler_Cikart", &TVelnaForm::Cikart, false},
    {"actIslemler_Detaylar", &TVelnaForm::Detaylar, false},
    {"actIslemler_DisaAktar", &TVelnaForm::DisaAktar, false},
    {"actIslemler_Dosyalar", &TVelnaForm::Dosyalar, true},
    {"actIslemler_Duzenle", &TVelnaForm::Duzenle, false},
    {"actIslemler_Ekle", &TVelnaForm::Ekle, false},
    {"actIslemler_Entegre", &TVelnaForm::Entegre, false},
    {"actIslemler_EntegreTanimlari", &TVelnaForm::EntegreAyarlari, false},
    {"actIslemler_FarkliKaydet", &TVelnaForm::FarkliKayit, false},
    {"actIslemler_Gonder", &TVelnaForm::Gonder, false},
    {"actIslemler_Guvenlik", &TVelnaForm::Guvenlik, false},
    {"actIslemler_Hazirla", &TVelnaForm::Hazirla, true},
    {"actIslemler_IceAktar", &TVelnaForm::IceAktar, false},
    {"actIslemler_InterneteGonder", &TVelnaForm::InterneteGonder, false},
    {"actIslemler_Kaydet", &TVelnaForm::Kayit, false},
    {"actIslemler_Kes", &TVelnaForm::Kes, false},
    {"actIslemler_Kopyala", &TVelnaForm::Kopyala, false},
    {"actIslemler_OnIzleme", &TVelnaForm::OnIzleme, false},
    {"actIslemler_OranTanimlari", &TVelnaForm::Oranlar, false},
    {"actIslemler_OturumAc", &TVelnaForm::OturumAc, false},
    {"actIslemler_OturumKapat", &TVelnaForm::OturumKapat, false},
    {"actIslemler_Sil", &TVelnaForm::Sil, false},
    {"actIslemler_SonrakiniBul", &TVelnaForm::SonrakiniBul, false},
    {"actIslemler_Sorgula", &TVelnaForm::Sorgula, false},
    {"actIslemler_TumunuSil", &TVelnaForm::TumunuSil, false},
    {"actIslemler_Yapistir", &TVelnaForm::Yapistir, false},
    {"actIslemler_Yazdir", &TVelnaForm::Yazdir, false},
    {"actIslemler_Yeni", &TVelnaForm::Yeni, true},
};

// The module commands with their drop-down buttons, in the order the short-cut routing compares them.
const char *const kModulDugmeleri[][2] = {
    {"actModul_FirmaYonetimi", "btnModul_Firma"},     {"actModul_Muhasebe", "btnModul_Muhasebe"},
    {"actModul_Isletme", "btnModul_Isletme"},         {"actModul_YazarKasa", "btnModul_YazarKasa"},
    {"actModul_Beyannameler", "btnModul_Beyanname"},  {"actModul_Personel", "btnModul_Personel"},
    {"actModul_SabitKiymet", "btnModul_SabitKiymet"}, {"actModul_OfisYonetimi", "btnModul_OfisYonetimi"},
};

// The firm list kind for the module of the active screen.
int FirmaListeTipi(int ModulID, int onceki)
{
    switch (ModulID) {
    case 27:
        return 3;
    case 43:
        return 2;
    case 48:
        return 4;
    case 49:
        return 5;
    case 50:
        return 6;
    case 51:
        return 1;
    case 52:
        return 7;
    default:
        return 0;
    }
    Q_UNUSED(onceki);
}

TMesajDugmesi Sor(const QString &mesaj)
{
    return MesajKutusuGoster(mesaj, QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir);
}

} // namespace

// ---- Wiring ----

void TMerkez::KomutDagiticisiniKur()
{
    if (!fKomut) {
        fKomut = new TKomutDagitici(this);
        qApp->installEventFilter(fKomut);
        connect(qApp, &QApplication::focusChanged, fKomut, [this](QWidget *eski, QWidget *yeni) {
            if (Merkez() != this)
                return;
            // Leaving the quick-access list for anything but its search box closes the list.
            if (eski && eski->objectName() == QLatin1String("gridHizliErisim") && Servisler.HizliErisimKapatKancasi) {
                QWidget *hedef = yeni && yeni->parentWidget() ? yeni->parentWidget() : yeni;
                if (!hedef || (hedef->objectName() != QLatin1String("aHizliErisim") &&
                               (!yeni || yeni->objectName() != QLatin1String("aHizliErisim"))))
                    Servisler.HizliErisimKapatKancasi();
            }
            OdakDegisti(yeni);
        });
    }
}

void TMerkez::KomutlariBagla()
{
    // Run again after adding actions, it binds the new ones.
    KomutDagiticisiniKur();
    if (ActionList1)
        for (QAction *aksiyon : ActionList1->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
            AksiyonuKancayaBagla(aksiyon);
            // Short-cuts work in the window that holds the action.
            if (!actions().contains(aksiyon))
                addAction(aksiyon);
        }

    IslemKomutlariniBagla();
    ModulKomutlariniBagla();
    UygulamaMenusunuBagla();
    BakimIslemleriniBagla();
    TuslariUygula();
    MerkezinKomutKancalariniBagla();
}

void TMerkez::AksiyonuKancayaBagla(QAction *Action)
{
    if (!Action)
        return;
    KomutDagiticisiniKur();
    if (fKomut->Kancadakiler.contains(Action))
        return;
    fKomut->Kancadakiler.insert(Action);
    connect(Action, &QAction::triggered, fKomut, [this, Action] { AksiyonTetiklendi(Action); });
    connect(Action, &QObject::destroyed, fKomut, [k = fKomut, Action] {
        k->Kancadakiler.remove(Action);
        k->Isleyiciler.remove(Action);
    });
}

void TMerkez::AksiyonIsleyicisiAta(QAction *Action, std::function<void()> Isleyici)
{
    if (!Action)
        return;
    AksiyonuKancayaBagla(Action);
    fKomut->Isleyiciler.insert(Action, std::move(Isleyici));
}

void TMerkez::AksiyonTetiklendi(QAction *Action)
{
    if (!Action)
        return;
    QPointer<QAction> aksiyon(Action);
    bool Handled = false;
    ApplicationEvents1ActionExecute(Action, Handled);
    if (Handled || !aksiyon || !fKomut)
        return;
    const auto isleyici = fKomut->Isleyiciler.value(Action);
    if (isleyici)
        isleyici();
}

// ---- The action hook ----

void TMerkez::ApplicationEvents1ActionExecute(QAction *Action, bool &Handled)
{
    if (!Action || Action->objectName().isEmpty())
        return;
    if (!GirisTamamlandi) {
        Handled = true;
        return;
    }
    TVelnaProje *gezgin = Gezgin();
    // The address book runs its actions by their own handlers; a command linked to a screen opens that screen all
    // the same, or the book could never be left through the menu.
    if (gezgin && SinifindanMi(gezgin->AktifForm, "TAnaSayfa_AdresDefteriFrm")) {
        if (Action->isVisible() && Action->isEnabled() &&
            (Proje ? Proje->AksiyonCalistir(Action) : BaglantiyiCalistir(gezgin, Action)))
            Handled = true;
        return;
    }
    if (!Action->isVisible() || !Action->isEnabled()) {
        Handled = true;
        return;
    }
    if (Proje ? Proje->AksiyonCalistir(Action) : BaglantiyiCalistir(gezgin, Action))
        Handled = true;
}

// ---- Short-cut routing ----

bool TMerkez::FormShortCut(const QKeySequence &Tus)
{
    if (Tus.isEmpty())
        return false;
    bool eslesti = false;
    for (const auto &modul : kModulDugmeleri) {
        QAction *aksiyon = Aksiyon(QString::fromLatin1(modul[0]));
        if (!aksiyon || aksiyon->shortcut() != Tus)
            continue;
        eslesti = true;
        if (TRibbonModulDugmesi *dugme = dxRibbon1 ? dxRibbon1->ModulDugmesi(QString::fromLatin1(modul[1])) : nullptr)
            dugme->MenuyuAc();
    }
    return eslesti;
}

// ---- Generic operations ----

void TMerkez::IslemKomutuCalistir(QAction *Action, void (TVelnaForm::*Komut)(), bool GorunurlukKontrolu)
{
    if (FirmaSecimSuruyor)
        return;
    if (GorunurlukKontrolu && !(Action && Action->isVisible() && Action->isEnabled()))
        return;
    TVelnaProje *gezgin = Gezgin();
    if (gezgin && gezgin->AktifVelnaForm)
        (gezgin->AktifVelnaForm->*Komut)();
}

void TMerkez::IslemKomutlariniBagla()
{
    for (const TIslemKomutu &k : kIslemKomutlari) {
        QAction *aksiyon = Aksiyon(QString::fromLatin1(k.Aksiyon));
        if (!aksiyon)
            continue;
        const bool yazdir = qstrcmp(k.Aksiyon, "actIslemler_Yazdir") == 0;
        AksiyonIsleyicisiAta(aksiyon, [this, aksiyon, k, yazdir] {
            // With the print tab of the backstage open, printing means the preview's print button.
            if (yazdir && ritabYazdir && UygulamaMenusuAcik() && UygulamaMenusuAktifSekmesi() == ritabYazdir) {
                if (Servisler.OnizlemeYazdirKancasi)
                    Servisler.OnizlemeYazdirKancasi();
                return;
            }
            IslemKomutuCalistir(aksiyon, k.Komut, k.GorunurlukKontrolu);
        });
    }
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actIslemler_Kapat")), [] {
        if (TVelnaProje *gezgin = Gezgin())
            gezgin->OncekiEkranaDon();
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actIslemler_DovizKuruAl")), [] {});
}

// ---- Module, selection and general commands ----

void TMerkez::ModulKomutlariniBagla()
{
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actModul_EBeyanname")), [] {
        if (TVelnaProje *gezgin = Gezgin())
            gezgin->FormAc(QStringLiteral("EBeyanname"), nullptr, false, nullptr, false);
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actModul_FirmaListesi")), [this] { FirmaListesiExecute(); });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actModul_CalismaDonemi")), [this] {
        if (!IslemDevamEdiyor() && Servisler.CalismaDonemiSecKancasi)
            Servisler.CalismaDonemiSecKancasi();
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actModul_PersonelSec")), [this] { PersonelSecExecute(); });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actModul_YazarKasaSec")), [this] {
        if (IslemDevamEdiyor() || FirmaSecimSuruyor || !Servisler.YazarKasaSecimKancasi)
            return;
        QString kod;
        if (Servisler.YazarKasaSecimKancasi(kod) && Servisler.YazarKasaSecKancasi)
            Servisler.YazarKasaSecKancasi(kod);
    });
    const std::pair<const char *, std::function<void()> *> gecisler[] = {
        {"actOncekiFirmayaGec", &Servisler.OncekiFirmayaGecKancasi},
        {"actSonrakiFirmayaGec", &Servisler.SonrakiFirmayaGecKancasi},
        {"actOncekiPersoneleGec", &Servisler.OncekiPersoneleGecKancasi},
        {"actSonrakiPersoneleGec", &Servisler.SonrakiPersoneleGecKancasi},
    };
    for (const auto &[ad, kanca] : gecisler)
        AksiyonIsleyicisiAta(Aksiyon(QString::fromLatin1(ad)), [kanca = kanca] {
            if (!IslemDevamEdiyor() && *kanca)
                (*kanca)();
        });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actHesapMakinesi")), [this] {
        const bool modal = QApplication::activeModalWidget() != nullptr;
        if (!(modal || !IslemDevamEdiyor()))
            return;
        if (Servisler.HesapMakinesiAcikKancasi && Servisler.HesapMakinesiAcikKancasi())
            return;
        if (Servisler.HesapMakinesiKancasi)
            Servisler.HesapMakinesiKancasi();
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actArsivKlasorunuAc")), [this] {
        if (Servisler.ArsivKlasoruAcKancasi)
            Servisler.ArsivKlasoruAcKancasi();
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actGenel_GorevEkle")), [this] {
        if (Servisler.GorevListesiKancasi)
            Servisler.GorevListesiKancasi(Servisler.CalisilanFirmaKoduKancasi ? Servisler.CalisilanFirmaKoduKancasi()
                                                                              : QString());
        BekleyenGorevleriSay();
    });
    AksiyonIsleyicisiAta(Aksiyon(QStringLiteral("actGenel_IsTakibiGiris")), [this] {
        if (!Servisler.IsTakibiGirisKancasi)
            return;
        QString sube = Servisler.CalisilanSubeKoduKancasi ? Servisler.CalisilanSubeKoduKancasi() : QString();
        if (TurkceBuyukHarfeCevir(sube) == QStringLiteral("MERKEZ"))
            sube.clear();
        TVelnaProje *gezgin = Gezgin();
        const int mod = gezgin && SinifindanMi(gezgin->AktifForm, "TKDVBeyanname") ? 1 : -1;
        Servisler.IsTakibiGirisKancasi(Servisler.CalisilanFirmaKoduKancasi ? Servisler.CalisilanFirmaKoduKancasi()
                                                                           : QString(),
                                       AktifCalismaYili, -1, sube, mod);
    });
    for (const char *ad : {"actBuro_Yeni_Firma", "actFirmaYedekle", "actFirmaGeriYukle", "actFisleriYedekle",
                           "actFisleriGeriYukle", "actGenel_FisKurtar"}) {
        QAction *aksiyon = Aksiyon(QString::fromLatin1(ad));
        AksiyonIsleyicisiAta(aksiyon, [this, aksiyon] { actBuro_Yeni_FirmaExecute(aksiyon); });
    }
    // The other module commands have empty handlers: their short-cuts drop their module menus down.
}

void TMerkez::FirmaListesiExecute()
{
    if (FirmaSecimSuruyor || IslemDevamEdiyor() || !KaydedilmemisEkranlariSor(nullptr))
        return;
    if (TVelnaModul *modul = Gezgin() ? Gezgin()->AktifModul : nullptr)
        FirmaListesiTipi = FirmaListeTipi(modul->ModulID, FirmaListesiTipi);
    if (!Servisler.FirmaSecimKancasi)
        return;
    QString firmaKodu;
    if (!Servisler.FirmaSecimKancasi(FirmaListesiTipi, firmaKodu))
        return;
    QCoreApplication::processEvents();
    if (Servisler.FirmaSecKancasi)
        Servisler.FirmaSecKancasi(firmaKodu);
    for (const char *ad : {"actOncekiFirmayaGec", "actSonrakiFirmayaGec"})
        if (QAction *a = Aksiyon(QString::fromLatin1(ad)))
            a->setEnabled(true);
}

void TMerkez::PersonelSecExecute()
{
    if (SecimIslemeKapali() || FirmaSecimSuruyor || !Servisler.PersonelSecimKancasi)
        return;
    const int onceki = Servisler.SeciliPersonelIDKancasi ? Servisler.SeciliPersonelIDKancasi() : 0;
    int personelID = onceki;
    if (!Servisler.PersonelSecimKancasi(personelID))
        return;
    if (!KaydedilmemisEkranlariSor(Aksiyon(QStringLiteral("actModul_Personel"))))
        return;
    if (Servisler.PersonelSecildiKancasi)
        Servisler.PersonelSecildiKancasi(personelID, onceki, !fIlkFirmaSecimi);
}

void TMerkez::CariHesapListesiAc()
{
    MesajKutusuGoster(QStringLiteral("Cari hesap listesi aktarılmadı"), QString(), mrDikkat1, Dugmeler({dgTamam}));
}

void TMerkez::actBuro_Yeni_FirmaExecute(QObject *Sender)
{
    // A category-button panel runs the action of its selected button; an action does nothing here.
    if (Sender && !qobject_cast<QAction *>(Sender) &&
        Sender->metaObject()->indexOfMethod("SeciliDugmeyiCalistir()") >= 0)
        QMetaObject::invokeMethod(Sender, "SeciliDugmeyiCalistir", Qt::DirectConnection);
}

// ---- The backstage application menu ----

void TMerkez::UygulamaMenusunuBagla()
{
    if (!UygulamaMenusu || fKomut->BagliMenu == UygulamaMenusu)
        return;
    fKomut->BagliMenu = UygulamaMenusu;
    UygulamaMenusu->SekmeDegisiyor = [this](QWidget *yeni, bool &izin) { UygulamaMenusuTabChanging(yeni, izin); };
    connect(UygulamaMenusu, &TBackstage::Kapandi, fKomut, [this] { UygulamaMenusuCloseUp(); });
    connect(UygulamaMenusu, &TBackstage::SekmeTiklandi, fKomut,
            [this](QWidget *sayfa) { UygulamaMenusuTabClick(sayfa); });
    // The print tab may be left without a tab change (closing hides it): "Çıkış" follows whichever page is shown.
    connect(UygulamaMenusu, &TBackstage::AktifSekmeDegisti, fKomut, [this](QWidget *sayfa) {
        if (QToolButton *cikis = UygulamaMenusu->Dugme(QStringLiteral("biCikis")))
            cikis->setVisible(sayfa != ritabYazdir);
    });
}

bool TMerkez::UygulamaMenusuAcik() const
{
    return UygulamaMenusu && UygulamaMenusu->Acik();
}

QWidget *TMerkez::UygulamaMenusuAktifSekmesi() const
{
    return UygulamaMenusu ? UygulamaMenusu->AktifSayfa() : nullptr;
}

void TMerkez::UygulamaMenusuAc(QWidget *Tab)
{
    if (!UygulamaMenusu || QApplication::activeModalWidget() || UygulamaMenusu->Acik())
        return;
    if (Tab) {
        // A tab asked for is shown, the print tab too.
        UygulamaMenusu->SekmeGorunurAta(UygulamaMenusu->SekmeAdi(Tab), true);
        UygulamaMenusu->AktifSayfaAta(Tab);
    }
    UygulamaMenusu->Ac();
}

void TMerkez::UygulamaMenusuKapat()
{
    if (UygulamaMenusuAcik())
        UygulamaMenusu->Kapat();
}

namespace {

QString SekmeBasligi(TBackstage *menu, const QWidget *sayfa)
{
    return sayfa ? menu->SekmeBasligi(menu->SekmeAdi(sayfa)) : QString();
}

// The button after the tabs that ends the program.
QToolButton *CikisDugmesi(TBackstage *menu)
{
    for (QToolButton *b : menu->findChildren<QToolButton *>())
        if (b->text() == QStringLiteral("Çıkış"))
            return b;
    return nullptr;
}

} // namespace

void TMerkez::UygulamaMenusuTabChanging(QWidget *NewTab, bool &AllowChange)
{
    Q_UNUSED(AllowChange);
    if (!UygulamaMenusu || !NewTab)
        return;
    if (QToolButton *cikis = CikisDugmesi(UygulamaMenusu))
        cikis->setVisible(NewTab != ritabYazdir);
    const QString baslik = SekmeBasligi(UygulamaMenusu, NewTab);
    if (baslik == QStringLiteral("Yazılım Güncelleme") && Servisler.YazilimGuncellemeSekmesiKancasi)
        Servisler.YazilimGuncellemeSekmesiKancasi();
    else if (baslik == QStringLiteral("Seçenekler") && Servisler.AyarlarSekmesiKancasi)
        Servisler.AyarlarSekmesiKancasi();
}

void TMerkez::UygulamaMenusuTabClick(QWidget *Tab)
{
    if (UygulamaMenusu && SekmeBasligi(UygulamaMenusu, Tab) == QStringLiteral("Seçenekler") &&
        Servisler.AyarlarSayfasiSecKancasi)
        Servisler.AyarlarSayfasiSecKancasi();
}

void TMerkez::UygulamaMenusuCloseUp()
{
    if (!UygulamaMenusu)
        return;
    if (ritabYazdir) {
        const bool aktifti = UygulamaMenusu->AktifSayfa() == ritabYazdir;
        UygulamaMenusu->SekmeGorunurAta(UygulamaMenusu->SekmeAdi(ritabYazdir), false);
        if (aktifti)
            for (const QString &sekme : UygulamaMenusu->Sekmeler())
                if (UygulamaMenusu->SekmeBasligi(sekme) == QStringLiteral("Hesap")) {
                    UygulamaMenusu->AktifSekmeAta(sekme);
                    break;
                }
    }
    if (Servisler.AyarlarKapatKancasi)
        Servisler.AyarlarKapatKancasi();
}

// ---- The maintenance tab ----

void TMerkez::btnBakim_VeritabaniniIndeksleClick()
{
    UygulamaMenusuKapat();
    if (islem_VeriTabaniniYenidenIndeksle)
        islem_VeriTabaniniYenidenIndeksle->Baslat();
}

void TMerkez::islem_VeriTabaniniYenidenIndeksleGerceklestir()
{
    if (!Data || !Data->dbData.Connected())
        return;
    TVeritabani &vt = Data->dbData;
    TTransaction *tr = vt.DefaultUpdateTransaction();
    // An index switched off cannot be switched on while another attachment holds changes of its table: it would
    // stay off (a unique one no longer guarding its rows), so the rebuild waits until nobody else is attached.
    int digerBaglantilar = 0;
    SQLIsParcacigindaCalistir("ExecThr", true, [&] {
        // a transaction of its own: the monitoring tables are a snapshot of the transaction that reads them
        TTransaction izleme(&vt, {QStringLiteral("read"), QStringLiteral("read_committed"),
                                  QStringLiteral("rec_version"), QStringLiteral("nowait")});
        izleme.StartTransaction();
        TSorgu s(&vt, &izleme);
        s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                                "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
        s.ExecQuery();
        digerBaglantilar = s.Eof() ? 0 : s.Value(0).toInt();
        s.Close();
        izleme.Commit();
    });
    if (digerBaglantilar > 0) {
        if (islem_VeriTabaniniYenidenIndeksle)
            islem_VeriTabaniniYenidenIndeksle->Hata = true;
        MesajKutusuGoster(QStringLiteral("Veritabanına başka bağlantılar açık; indeksler yeniden oluşturulmadı. Diğer "
                                         "kullanıcılar programdan çıktıktan sonra tekrar deneyiniz."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // Foreign keys' indexes last: the ones they stand on are back by then.
    QStringList adlar;
    SQLIsParcacigindaCalistir("ExecThr", true, [&] {
        TSorgu s(&vt, tr);
        s.SetSQL(QStringLiteral("SELECT RDB$INDEX_NAME AS ADI FROM RDB$INDICES where (rdb$system_flag is null or "
                                "rdb$system_flag = 0) order by rdb$foreign_key nulls first"));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // the catalogue pads names with blanks; only a quoted name may begin with one
            QString ad = s.FieldByName(QStringLiteral("ADI")).toString();
            while (ad.endsWith(u' '))
                ad.chop(1);
            adlar << ad;
        }
    });
    // a primary key's index is never switched off
    adlar.removeIf([](const QString &ad) { return ad.contains(QStringLiteral("RDB$PRIMARY")); });
    IslemIlerlemeSayisiAta(2.0 * double(adlar.size()));
    // The names come from the catalogue; quoted, a name is taken as it stands there.
    const auto gecir = [&](const QString &ad, const char *durum) {
        const QString sql =
            QStringLiteral("ALTER INDEX \"%1\" %2").arg(QString(ad).replace('"', QStringLiteral("\"\"")), durum);
        try {
            SQLIsParcacigindaCalistir("ExecThr", true, [&] {
                vt.Calistir(sql, tr);
                tr->CommitRetaining();
            });
            return true;
        } catch (const TVeritabaniHatasi &) {
            try {
                tr->RollbackRetaining();
            } catch (const TVeritabaniHatasi &) {
            }
            return false;
        }
    };
    const auto uyar = [](const QString &metin) {
        MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    };
    for (qsizetype i = 0; i < adlar.size() && IslemDevamEdiyor(); ++i) {
        IslemIlerlet(adlar.at(i) + QStringLiteral(" pasifleştiriliyor.."), 0, double(i));
        if (!gecir(adlar.at(i), "INACTIVE"))
            uyar(adlar.at(i) + QStringLiteral(" pasifleştirilirken hata oluştu."));
    }
    if (IslemDevamEdiyor()) {
        for (qsizetype i = 0; i < adlar.size() && IslemDevamEdiyor(); ++i) {
            IslemIlerlet(adlar.at(i) + QStringLiteral(" aktifleştiriliyor.."), 0, double(adlar.size() - 1 + i));
            if (!gecir(adlar.at(i), "ACTIVE"))
                uyar(adlar.at(i) + QStringLiteral(" aktifleştirilirken hata oluştu."));
        }
    }
    // rebuilt indexes start with the numbers of their new contents
    SQLIsParcacigindaCalistir("ExecThr", true, [&] { IndeksIstatistikleriniYenile(vt); });
}

void TMerkez::BakimIslemleriniBagla()
{
    if (!islem_VeriTabaniniYenidenIndeksle) {
        auto *islem = new TOzelIslem(this);
        islem->setObjectName(QStringLiteral("islem_VeriTabaniniYenidenIndeksle"));
        islem->setAciklama(QStringLiteral("Veritabanını Yeniden İndeksle"));
        islem->Ozellikler =
            IslemOzelligi(ioAnimasyon) | IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
        islem->SQLThread = true;
        islem->OnGerceklestir = [this] { islem_VeriTabaniniYenidenIndeksleGerceklestir(); };
        islem_VeriTabaniniYenidenIndeksle = islem;
    }
    if (!islem_SonNumaralariDuzelt) {
        auto *islem = new TOzelIslem(this);
        islem->setObjectName(QStringLiteral("islem_SonNumaralariDuzelt"));
        islem->setAciklama(QStringLiteral("Artan Numaralar Düzeltiliyor.."));
        islem->Ozellikler =
            IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
        islem->OnBasla = [this](bool &) { UygulamaMenusuKapat(); };
        islem->OnGerceklestir = [] {
            if (Data && Data->dbData.Connected())
                SonNumaralariDuzelt(Data->dbData, QString());
        };
        islem_SonNumaralariDuzelt = islem;
    }
    if (!ritabBakim || ritabBakim->findChild<QAbstractButton *>(QStringLiteral("cxButton6")))
        return;
    auto *dugme = new QPushButton(QStringLiteral("Artan Numaraları Düzelt"), ritabBakim);
    dugme->setObjectName(QStringLiteral("cxButton6"));
    dugme->setToolTip(QStringLiteral("Üstüste binen personel vb. gibi durumlarda bu bakım modunu kullanarak artan "
                                     "numara indekslerini düzeltebilirsiniz"));
    auto *duzen = qobject_cast<QVBoxLayout *>(ritabBakim->layout());
    if (!duzen)
        duzen = new QVBoxLayout(ritabBakim);
    auto *baslik = new QLabel(QStringLiteral("Bakım"), ritabBakim);
    QFont yazi = baslik->font();
    yazi.setPointSizeF(yazi.pointSizeF() * 1.6);
    baslik->setFont(yazi);
    duzen->addWidget(baslik);
    duzen->addWidget(new QLabel(QStringLiteral("Veritabanı bakım işlemlerini bu bölümden gerçekleştirebilirsiniz. "
                                               "(Uzman kullanıcılar içindir)"),
                                ritabBakim));
    auto *indeksle = new QPushButton(QStringLiteral("Veritabanını Yeniden İndeksle"), ritabBakim);
    indeksle->setObjectName(QStringLiteral("btnBakim_VeritabaniniIndeksle"));
    indeksle->setToolTip(QStringLiteral("Veritabanını Yeniden İndeksle"));
    duzen->addWidget(indeksle, 0, Qt::AlignLeft);
    connect(indeksle, &QPushButton::clicked, fKomut, [this] { btnBakim_VeritabaniniIndeksleClick(); });
    duzen->addWidget(dugme, 0, Qt::AlignLeft);
    connect(dugme, &QPushButton::clicked, fKomut, [this] {
        if (islem_SonNumaralariDuzelt)
            islem_SonNumaralariDuzelt->Baslat();
    });
    // the repairs that change stored rows: administrator, backup, one transaction each
    BakimDugmeleriniEkle(this, ritabBakim, duzen, [this] { UygulamaMenusuKapat(); });
    // The console has no menu command of its own; the expert page is where it belongs. It checks the right itself.
    auto *konsol = new QPushButton(QStringLiteral("Veri Yöneticisi"), ritabBakim);
    konsol->setObjectName(QStringLiteral("btnBakim_VeriYoneticisi"));
    konsol->setToolTip(QStringLiteral("Veritabanının tabloları üzerinde doğrudan sorgu ve düzenleme yapabilirsiniz "
                                      "(uzman kullanıcılar içindir)"));
    duzen->addWidget(konsol, 0, Qt::AlignLeft);
    duzen->addStretch(1);
    connect(konsol, &QPushButton::clicked, fKomut, [this] {
        UygulamaMenusuKapat();
        VeriYoneticiBaglaminiAta();
        VeriYoneticisiniAc();
    });
}

// ---- Commands of parts not built yet ----

namespace {

const char *const kHazirDegil = "HazirDegil";
const char *const kHazirDegilIzleniyor = "HazirDegilIzleniyor";

// Commands of the window that work only through a form link of the navigator.
// (The software update has a handler of its own.)
const char *const kBaglantiKomutlari[] = {"actFirmaYedekle", "actFirmaGeriYukle", "actFisleriYedekle",
                                          "actFisleriGeriYukle", "actGenel_FisKurtar"};

bool EkranKayitli(const QString &FormAdi)
{
    return !FormAdi.isEmpty() && FormSinifiBul(QStringLiteral("T") + FormAdi);
}

} // namespace

void TMerkez::HazirOlmayanKomutlariAyarla()
{
    KomutDagiticisiniKur();
    QSet<QString> yeni = HazirOlmayanKancaKomutlari;
    TVelnaProje *gezgin = Gezgin();
    const auto baglantiHazir = [gezgin](QAction *a) {
        TVelnaFormBaglantisi *b = gezgin ? gezgin->Formlar.Bul(a) : nullptr;
        return b && EkranKayitli(b->FormAdi);
    };
    for (const char *ad : kBaglantiKomutlari)
        if (QAction *a = Aksiyon(QString::fromLatin1(ad)); a && !baglantiHazir(a))
            yeni.insert(a->objectName());
    if (!EkranKayitli(QStringLiteral("EBeyanname")))
        yeni.insert(QStringLiteral("actModul_EBeyanname"));
    if (Proje) {
        // The menu commands with a handler of their own instead of a link.
        const std::pair<const char *, const std::function<void()> *> kendiIsleyicileri[] = {
            {"actBuro_CariHesaplar", &Proje->CariHesaplarKancasi},
            {"actSabitKiymet_SabitKiymetGrublari", &Proje->SabitKiymetGruplariKancasi},
            {"actVergiTakibi_VergiKodlariDuzenle", &Proje->VergiKodlariKancasi},
            {"actMuhasebe_KayitlardaAra", &Proje->KayitlardaAraKancasi},
        };
        for (QAction *a : Proje->Aksiyon_Menu->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
            const QString ad = a->objectName();
            bool hazir = true;
            if (TVelnaFormBaglantisi *b = gezgin ? gezgin->Formlar.Bul(a) : nullptr)
                hazir = EkranKayitli(b->FormAdi);
            for (const auto &[isleyiciAdi, kanca] : kendiIsleyicileri)
                if (ad == QLatin1String(isleyiciAdi))
                    hazir = bool(*kanca);
            if (!hazir)
                yeni.insert(ad);
        }
    }

    // The window's commands by name, as baglamAksiyonu finds them (its own first, then the menu's); asking it for
    // each of some hundred names would walk both lists every time.
    QHash<QString, QAction *> aksiyonlar;
    for (QObject *liste : {ActionList1, Proje ? Proje->Aksiyon_Menu : nullptr})
        if (liste)
            for (QAction *a : liste->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
                if (!aksiyonlar.contains(a->objectName()))
                    aksiyonlar.insert(a->objectName(), a);
    const auto aksiyonBul = [&aksiyonlar](const QString &ad) { return aksiyonlar.value(ad); };

    // Ready since the last run: their module enables them.
    for (const QString &ad : std::as_const(fHazirOlmayanlar))
        if (QAction *a = aksiyonBul(ad); a && !yeni.contains(ad)) {
            a->setProperty(kHazirDegil, false);
            a->setToolTip(QString());
            a->setStatusTip(QString());
            a->setEnabled(true);
        }
    fHazirOlmayanlar.clear();
    for (const QString &ad : std::as_const(yeni)) {
        QAction *a = aksiyonBul(ad);
        if (!a)
            continue;
        fHazirOlmayanlar.insert(ad);
        a->setProperty(kHazirDegil, true);
        a->setToolTip(BolumHazirDegilMesaji);
        a->setStatusTip(BolumHazirDegilMesaji);
        a->setEnabled(false);
        // The rights and the working context enable commands as they go; these stay off until ready.
        if (!a->property(kHazirDegilIzleniyor).toBool()) {
            a->setProperty(kHazirDegilIzleniyor, true);
            connect(a, &QAction::changed, fKomut, [a] {
                if (a->isEnabled() && a->property(kHazirDegil).toBool())
                    a->setEnabled(false);
            });
        }
    }
}

QStringList TMerkez::HazirOlmayanKomutlar() const
{
    QStringList adlar(fHazirOlmayanlar.cbegin(), fHazirOlmayanlar.cend());
    adlar.sort();
    return adlar;
}

// ---- Signals ----

void ProgramiSinyalleKapat()
{
    if (!GirisTamamlandi) {
        QCoreApplication::quit();
        return;
    }
    // Every event loop ends, the ones of open questions and dialogs too, and none starts again; the closing
    // questions are not asked.
    QCoreApplication::exit(0);
}

// ---- Closing ----

bool TMerkez::FormCloseQuery()
{
    if (!GirisTamamlandi)
        return true;
    if (UygulamaMenusuAcik()) {
        UygulamaMenusuKapat();
        return false;
    }
    if (IslemDevamEdiyor()) {
        if (Sor(QStringLiteral("Devam eden işleminiz var, gerçekten sonlandırmak istiyor musunuz ?")) != dgEvet)
            return false;
        if (AktifIslem)
            AktifIslem->Iptal();
    }
    if (Servisler.YazdirmaSuruyorKancasi && Servisler.YazdirmaSuruyorKancasi() &&
        Sor(QStringLiteral("Tamamlanmamış yazdırma işiniz var. Yinede Çıkmak istiyor musunuz")) != dgEvet)
        return false;
    if (!KaydedilmemisEkranlariSor(nullptr))
        return false;
    return Sor(QStringLiteral("Program sonlandırılacaktır. Onaylıyor musunuz ?")) == dgEvet;
}

void TMerkez::closeEvent(QCloseEvent *event)
{
    // Refused until the questions allow it: an exception on the way keeps the program open.
    event->ignore();
    if (fKapatmaSoruluyor)
        return;
    fKapatmaSoruluyor = true;
    bool kapanabilir = false;
    try {
        kapanabilir = FormCloseQuery();
    } catch (...) {
        fKapatmaSoruluyor = false;
        throw;
    }
    fKapatmaSoruluyor = false;
    if (kapanabilir)
        QMainWindow::closeEvent(event);
}

bool TMerkez::KaydedilmemisEkranlariSor(QAction *Action)
{
    TVelnaProje *gezgin = Gezgin();
    if (!gezgin)
        return true;
    for (QWidget *form : UygulamaFormlari()) {
        TVelnaFormBaglantisi *baglanti = gezgin->Formlar.Bul(form->objectName());
        if (!baglanti || (Action && baglanti->ModulAksiyonu() != Action))
            continue;
        TVelnaForm *denetci = FormunVelnaFormu(form);
        if (!denetci || !denetci->Islemler() || !denetci->Islemler()->Kayit ||
            !denetci->Islemler()->Kayit->OnGerceklestir || !denetci->EkranDegisiklikKontrolu ||
            !denetci->Degistirildi())
            continue;
        const TMesajDugmesi cevap = MesajKutusuGoster(
            QStringLiteral("\"") + denetci->FormBasligi() +
                QStringLiteral("\" Ekrandaki bilgiler kayıt edilmemiş, devam etmek istediğinize emin misiniz ?"),
            QStringLiteral("DİKKAT !"), mrDikkat2, Dugmeler({dgEvet, dgHayir, dgTumu}), dgHayir);
        if (cevap == dgTumu)
            return true;
        if (cevap != dgEvet) {
            // Any answer but yes shows the screen that holds the changes.
            gezgin->FormAc(baglanti->FormAdi, baglanti, false, nullptr, false);
            return false;
        }
    }
    return true;
}

void TMerkez::TumPencereleriKapat()
{
    TVelnaProje *gezgin = Gezgin();
    if (!gezgin)
        return;
    const QString anaSayfa = QStringLiteral("AnaSayfa");
    if (gezgin->AktifForm && gezgin->AktifForm->objectName().compare(anaSayfa, Qt::CaseInsensitive) == 0)
        return;
    for (int i = 0; i < gezgin->Formlar.Count(); ++i)
        if (QWidget *form = gezgin->Formlar.Items(i)->Form())
            form->hide();
    gezgin->FormAc(anaSayfa, nullptr, false, nullptr, false);
}
