/*
 * Opens the program's screens one at a time in a work area and keeps the ribbon, the navigation
 * bar and the command buttons in step with the screen shown. Modules and form links are looked up
 * by number, name, tab, action or class, and the different ways of opening a screen meet in the
 * five-argument FormAc. Classes and screens are tied by name: the class name without its first
 * letter is the form name. AktifForm, fGosterilenForm, fOncekiForm and the two flags FormAciliyor
 * and Ribbon_ModalFormAcik carry the state between calls, and tab changes are refused or ignored
 * according to those flags. Year, company, settings and similar changes are passed on to the
 * controllers of the open forms, and a language file supplies name and value pairs.
 */
#include "framework/VelnaProje.h"

#include "common/Cevirmeler_Harf.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/PelorinForm.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMetaObject>
#include <QStringDecoder>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

// Set by the first navigator constructed and cleared when that one is destroyed; a second
// navigator does not replace it. Users must expect null.
TVelnaProje *GlobalVelnaProje = nullptr;

namespace {

QString Katla(const QString &metin)
{
    return TurkceKucukHarfeCevir(metin);
}

bool AyniAd(const QString &a, const QString &b)
{
    // Both names are folded first, so two empty names count as equal; callers that must not match
    // an empty name test for it beforehand.
    return Katla(a) == Katla(b);
}

QString SinifAdi(const QMetaObject *sinif)
{
    return QString::fromLatin1(sinif->className());
}

// Clears the flag however the opening ends.
struct TBayrakKorumasi
{
    bool &bayrak;
    explicit TBayrakKorumasi(bool &b) : bayrak(b) { bayrak = true; }
    ~TBayrakKorumasi() { bayrak = false; }
};

QString ProgramKlasoruAyari;

} // namespace

QWidget *UygulamaAnaFormu()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AnaForm"))
            return w;
    return nullptr;
}

// ---- Operation actions ----

namespace {
using TAksiyonUyesi = QPointer<QAction> TVelnaProjeIslemAksiyonlari::*;

// Gives a pointer to member rather than the action, so that reading in Aksiyon and writing in
// AksiyonAta share this one table. A value without a case gives null, which both callers test.
TAksiyonUyesi AksiyonUyesi(TKullanilanKomut komut)
{
    using A = TVelnaProjeIslemAksiyonlari;
    switch (komut) {
    case kkYeni:
        return &A::Yeni;
    case kkHazirla:
        return &A::Hazirla;
    case kkEkle:
        return &A::Ekle;
    case kkKayit:
        return &A::Kayit;
    case kkFarkliKayit:
        return &A::FarkliKayit;
    case kkSil:
        return &A::Sil;
    case kkTumunuSil:
        return &A::TumunuSil;
    case kkYazdir:
        return &A::Yazdir;
    case kkGonder:
        return &A::Gonder;
    case kkOnIzleme:
        return &A::OnIzleme;
    case kkDetaylar:
        return &A::Detaylar;
    case kkEntegre:
        return &A::Entegre;
    case kkEntegreAyarlari:
        return &A::EntegreAyarlari;
    case kkOranlar:
        return &A::Oranlar;
    case kkBul:
        return &A::Bul;
    case kkSonrakiniBul:
        return &A::SonrakiniBul;
    case kkKapat:
        return &A::Kapat;
    case kkInterneteGonder:
        return &A::InterneteGonder;
    case kkDuzenle:
        return &A::Duzenle;
    case kkCikart:
        return &A::Cikart;
    case kkTaksitlendir:
        return &A::Taksitlendir;
    case kkGuvenlik:
        return &A::Guvenlik;
    case kkDovizKuruAl:
        return &A::DovizKuruAl;
    case kkDosyalar:
        return &A::Dosyalar;
    case kkBaslat:
        return &A::Baslat;
    case kkDisaAktar:
        return &A::DisaAktar;
    case kkIceAktar:
        return &A::IceAktar;
    case kkKopyala:
        return &A::Kopyala;
    case kkYapistir:
        return &A::Yapistir;
    case kkKes:
        return &A::Kes;
    case kkAc:
        return &A::Ac;
    case kkOturumAc:
        return &A::OturumAc;
    case kkOturumKapat:
        return &A::OturumKapat;
    case kkSorgula:
        return &A::Sorgula;
    }
    return nullptr;
}

// The order of the operation actions in the navigation bar.
constexpr TKullanilanKomut NavBarKomutSirasi[] = {
    kkOturumAc, kkOturumKapat,     kkYeni,         kkHazirla,  kkSorgula,     kkAc,      kkEkle,
    kkDuzenle,  kkCikart,          kkBaslat,       kkKayit,    kkFarkliKayit, kkSil,     kkTumunuSil,
    kkBul,      kkSonrakiniBul,    kkKes,          kkKopyala,  kkYapistir,    kkYazdir,  kkOnIzleme,
    kkGonder,   kkInterneteGonder, kkDisaAktar,    kkIceAktar, kkDetaylar,    kkEntegre, kkEntegreAyarlari,
    kkOranlar,  kkDosyalar,        kkTaksitlendir, kkGuvenlik, kkDovizKuruAl, kkKapat};
// A new command stops the build here until the list has grown as well. The check compares the
// count alone, so a command listed twice in place of another would pass.
static_assert(std::size(NavBarKomutSirasi) == KomutSayisi);
} // namespace

QAction *TVelnaProjeIslemAksiyonlari::Aksiyon(TKullanilanKomut Komut) const
{
    const TAksiyonUyesi uye = AksiyonUyesi(Komut);
    // Null means either an unknown command, an action not assigned yet, or one destroyed since, as
    // the member is a QPointer.
    return uye ? (this->*uye).data() : nullptr;
}

void TVelnaProjeIslemAksiyonlari::AksiyonAta(TKullanilanKomut Komut, QAction *Aksiyon)
{
    if (const TAksiyonUyesi uye = AksiyonUyesi(Komut))
        this->*uye = Aksiyon;
}

// ---- Modules ----

QAction *TVelnaModul::Aksiyon() const
{
    // A module without a living navigator of its own falls back to the global one.
    TVelnaProje *proje = fProje ? fProje.data() : GlobalVelnaProje;
    return proje ? proje->AksiyonBul(AksiyonAdi) : nullptr;
}

TVelnaModul *TVelnaModuller::Add()
{
    auto modul = std::make_unique<TVelnaModul>();
    modul->fProje = fProje;
    // The list owns the module. Since each module is a separate heap object, the pointer returned
    // stays valid when the list grows.
    fOgeler.push_back(std::move(modul));
    return fOgeler.back().get();
}

TVelnaModul *TVelnaModuller::Bul(int ModulID) const
{
    for (const auto &m : fOgeler)
        if (m->ModulID == ModulID)
            return m.get();
    return nullptr;
}

TVelnaModul *TVelnaModuller::Bul(const QString &ModulAdi) const
{
    const QString aranan = Katla(ModulAdi);
    for (const auto &m : fOgeler)
        if (Katla(m->ModulAdi) == aranan)
            return m.get();
    return nullptr;
}

TVelnaModul *TVelnaModuller::Bul(const QAction *Aksiyon) const
{
    // A null action would equal the result of every module whose action cannot be found, and so
    // return a wrong module.
    if (!Aksiyon || Aksiyon->objectName().isEmpty())
        return nullptr;
    for (const auto &m : fOgeler)
        if (m->Aksiyon() == Aksiyon)
            return m.get();
    return nullptr;
}

TVelnaModul *TVelnaModuller::SekmeyleBul(const QString &Sekme) const
{
    // An empty tab name would match the first module that has no tab.
    if (Sekme.isEmpty())
        return nullptr;
    for (const auto &m : fOgeler)
        if (AyniAd(m->SekmeAdi, Sekme))
            return m.get();
    return nullptr;
}

// ---- Form links ----

QAction *TVelnaFormBaglantisi::Aksiyon() const
{
    return fProje ? fProje->AksiyonBul(AksiyonAdi) : nullptr;
}

QAction *TVelnaFormBaglantisi::ModulAksiyonu() const
{
    if (!fProje)
        return nullptr;
    TVelnaModul *modul = fProje->Moduller.Bul(ModulID);
    return modul ? modul->Aksiyon() : nullptr;
}

QWidget *TVelnaFormBaglantisi::Form() const
{
    // An empty name would match every unnamed form.
    if (!fProje || FormAdi.isEmpty())
        return nullptr;
    for (QWidget *form : UygulamaFormlari())
        if (AyniAd(form->objectName(), FormAdi))
            return form;
    return nullptr;
}

TVelnaFormBaglantisi *TVelnaFormBaglantilari::Add()
{
    auto baglanti = std::make_unique<TVelnaFormBaglantisi>();
    baglanti->fProje = fProje;
    fOgeler.push_back(std::move(baglanti));
    return fOgeler.back().get();
}

TVelnaFormBaglantisi *TVelnaFormBaglantilari::Bul(const QString &FormAdi) const
{
    const QString aranan = Katla(FormAdi);
    for (const auto &b : fOgeler)
        if (Katla(b->FormAdi) == aranan)
            return b.get();
    return nullptr;
}

TVelnaFormBaglantisi *TVelnaFormBaglantilari::Bul(int FormID) const
{
    for (const auto &b : fOgeler)
        if (b->FormID == FormID)
            return b.get();
    return nullptr;
}

TVelnaFormBaglantisi *TVelnaFormBaglantilari::Bul(const QAction *Aksiyon) const
{
    if (!Aksiyon || Aksiyon->objectName().isEmpty())
        return nullptr;
    // Here the object name decides, with exact case, unlike the module search, which compares the
    // action itself.
    for (const auto &b : fOgeler)
        if (b->AksiyonAdi == Aksiyon->objectName())
            return b.get();
    return nullptr;
}

TVelnaFormBaglantisi *TVelnaFormBaglantilari::Bul(const QMetaObject *Sinif) const
{
    // Drops the first letter of the class name to get the form name: class "TStok" is looked up as
    // "Stok".
    return Sinif ? Bul(SinifAdi(Sinif).mid(1)) : nullptr;
}

QWidget *TVelnaFormBaglantilari::AcikFormBul(const QMetaObject *Sinif) const
{
    // A linked class is searched by form name alone: if that form is not open the answer is null,
    // without trying the class search below.
    if (TVelnaFormBaglantisi *baglanti = Bul(Sinif))
        return baglanti->Form();
    for (QWidget *form : UygulamaFormlari())
        if (form->metaObject()->inherits(Sinif))
            return form;
    return nullptr;
}

QWidget *TVelnaFormBaglantilari::FormBul(const QMetaObject *Sinif, bool YoksaOlustur) const
{
    if (!Sinif)
        return nullptr;
    QWidget *form = AcikFormBul(Sinif);
    if (!form && YoksaOlustur && fProje) {
        // Opened hidden, so the screen now shown is not replaced. The call returns no widget,
        // hence the second search, which also gives null if the opening failed.
        fProje->FormAc(QString(), nullptr, false, Sinif, true);
        form = AcikFormBul(Sinif);
    }
    return form;
}

// ---- Navigator ----

TVelnaProje::TVelnaProje(QObject *sahip) : QObject(sahip), Moduller(this), Formlar(this)
{
    if (!GlobalVelnaProje)
        GlobalVelnaProje = this;
    UygulamaOlaylariniKur();
}

TVelnaProje::~TVelnaProje()
{
    // The ribbon's hook checks that the navigator still lives, so the ribbon may outlive it.
    for (const auto &baglanti : std::as_const(fAksiyonBaglantilari))
        QObject::disconnect(baglanti);
    // The application events stay while the program's navigator lives; a second one leaves them alone.
    if (GlobalVelnaProje == this) {
        UygulamaOlaylariniKaldir();
        GlobalVelnaProje = nullptr;
    }
}

void TVelnaProje::setActionList(QObject *liste)
{
    for (const auto &baglanti : std::as_const(fAksiyonBaglantilari))
        QObject::disconnect(baglanti);
    fAksiyonBaglantilari.clear();
    fActionList = liste;
    if (!liste)
        return;
    // Connects the actions that exist below the list at this moment, at any depth. Actions added
    // later are not connected until the list is set again.
    for (QAction *aksiyon : liste->findChildren<QAction *>())
        fAksiyonBaglantilari << connect(aksiyon, &QAction::triggered, this, [this, aksiyon] {
            bool islendi = false;
            UygulamaAksiyonCalisti(aksiyon, islendi);
        });
}

void TVelnaProje::setRibbon(TRibbonArayuzu *ribbon)
{
    if (ribbon == fRibbon)
        return;
    // The old ribbon gets back the handler it had before this navigator hooked in.
    if (fRibbon)
        fRibbon->SekmeDegisiyorAta(fOncekiSekmeOlayi);
    fRibbon = ribbon;
    fOncekiSekmeOlayi = nullptr;
    if (!ribbon)
        return;
    fOncekiSekmeOlayi = ribbon->SekmeDegisiyor();
    // The hook holds a guarded pointer and its own copy of the earlier handler, so tab changes
    // still reach that handler after the navigator is gone. While the navigator lives,
    // SekmeDegisiyor calls the earlier handler itself.
    QPointer<TVelnaProje> ben(this);
    auto onceki = fOncekiSekmeOlayi;
    ribbon->SekmeDegisiyorAta([ben, onceki](const QString &yeni, bool &izin) {
        if (ben)
            ben->SekmeDegisiyor(yeni, izin);
        else if (onceki)
            onceki(yeni, izin);
    });
}

void TVelnaProje::SekmeDegisiyor(const QString &YeniSekme, bool &Izin)
{
    // The earlier handler is asked first, so its refusal is respected below; an open modal screen
    // then refuses the change whatever it answered.
    if (fOncekiSekmeOlayi)
        fOncekiSekmeOlayi(YeniSekme, Izin);
    if (Ribbon_ModalFormAcik) {
        Izin = false;
        return;
    }
    // FormAc selects the tab of its screen itself. Without the FormAciliyor test that selection
    // would come back here and open a screen from within the opening.
    if (!Izin || FormAciliyor)
        return;
    TVelnaModul *modul = Moduller.SekmeyleBul(YeniSekme);
    if (!modul)
        return;
    // A tab returns to the last screen opened in its module. The default screen serves for the
    // first visit, and not while the ribbon's form is being created or before the main window
    // exists.
    if (!modul->SonFormAdi.isEmpty())
        FormAc(modul->SonFormAdi, nullptr, false, nullptr, false);
    else if (!modul->DefaultFormAdi.isEmpty() && !(fRibbon && fRibbon->FormuOlusturuluyor()) && UygulamaAnaFormu())
        FormAc(modul->DefaultFormAdi, nullptr, false, nullptr, false);
}

int TVelnaProje::SiradakiModulID()
{
    return ++SonModulID;
}

QAction *TVelnaProje::AksiyonBul(const QString &Adi) const
{
    if (Adi.isEmpty())
        return nullptr;
    // The action list comes first, then the navigator's parent; the first action with this name
    // wins.
    for (QObject *kap : {fActionList.data(), parent()})
        if (kap)
            if (QAction *aksiyon = kap->findChild<QAction *>(Adi))
                return aksiyon;
    // the main window only for what the lists lack: finding it walks every top-level window
    QWidget *anaForm = UygulamaAnaFormu();
    return anaForm ? anaForm->findChild<QAction *>(Adi) : nullptr;
}

TVelnaProjePencereSistemi TVelnaProje::PencereSistemi() const
{
    // No tile control is wired in this program; with nothing set the work-area mode is assumed.
    if (CalismaAlani)
        return ppsCalismaAlani;
    if (fRibbon)
        return ppsRibbon;
    return ppsCalismaAlani;
}

void TVelnaProje::OzelPaneliBosalt()
{
    if (OzelPanel)
        OzelPanel->Bosalt();
}

void TVelnaProje::FormuCalismaAlaninaYerlestir(QWidget *form)
{
    QWidget *kap = CalismaAlani ? CalismaAlani.data() : UygulamaAnaFormu();
    if (!kap)
        return;
    // Sized before it is put in, so the screen already has the extent of the work area when it is
    // shown.
    form->resize(kap->contentsRect().size());
    if (form->parentWidget() != kap)
        form->setParent(kap);
    // Filling the work area: its layout keeps the screen at its size; a detached screen leaves the layout.
    QLayout *yerlesim = kap->layout();
    if (!yerlesim) {
        yerlesim = new QVBoxLayout(kap);
        yerlesim->setContentsMargins(0, 0, 0, 0);
    }
    // A screen already in the layout must not be added a second time.
    if (yerlesim->indexOf(form) < 0)
        yerlesim->addWidget(form);
}

// Returns true once the screen exists, and false when the class is unknown, OnFormAc refuses or no
// instance can be made. Gizli just makes sure that an instance exists, without showing it. Modal
// shows the screen but leaves AktifForm unchanged, so that closing it can lead back.
bool TVelnaProje::FormAc(const QString &FormAdiVerilen, TVelnaFormBaglantisi *FormBaglantisi, bool Modal,
                         const QMetaObject *Sinif, bool Gizli)
{
    TBayrakKorumasi bayrak(FormAciliyor);
    QString FormAdi = FormAdiVerilen;

    if (!Gizli)
        OzelPaneliBosalt();

    // Remembered before Sinif may be filled from the name, since it decides how the link is
    // searched. A given class outranks the given name, which is then replaced.
    const bool sinifVerildi = Sinif != nullptr;
    if (Sinif)
        FormAdi = SinifAdi(Sinif).mid(1);
    else
        Sinif = FormSinifiBul(QStringLiteral("T") + FormAdi);

    if (!FormBaglantisi)
        FormBaglantisi = sinifVerildi ? Formlar.Bul(Sinif) : Formlar.Bul(FormAdi);
    AktifModul = FormBaglantisi ? Moduller.Bul(FormBaglantisi->ModulID) : nullptr;
    QAction *baglantiAksiyonu = FormBaglantisi ? FormBaglantisi->Aksiyon() : nullptr;

    if (!Sinif)
        return false;

    // The handler can veto by clearing onay. It is asked before the current screen is hidden, so a
    // refusal leaves that screen in place.
    bool onay = true;
    if (!Gizli && OnFormAc)
        OnFormAc(FormAdi, FormBaglantisi, onay);
    if (!onay)
        return false;

    if (AktifForm) {
        // Remembers where OncekiEkranaDon goes back to. Modal and hidden openings leave it alone,
        // and screens whose name starts with "menu_" are never stored.
        if (!Modal && !Gizli && !Katla(AktifForm->objectName()).startsWith(QLatin1String("menu_")) &&
            AktifForm != fOncekiForm)
            fOncekiForm = AktifForm;
        if (!Gizli) {
            // Hidden and detached, not deleted: the screen keeps its state and can be placed in
            // the work area again.
            AktifForm->hide();
            AktifForm->setParent(nullptr);
        }
    }
    // A modal opening does not become the active screen, yet it stands in the work area: it leaves too, so that
    // one screen at most is shown there.
    if (!Gizli && fGosterilenForm && fGosterilenForm != AktifForm) {
        fGosterilenForm->hide();
        fGosterilenForm->setParent(nullptr);
    }
    // Runs the events already waiting before the new screen is searched or built. FormAciliyor is
    // set meanwhile, so a tab change handled here opens nothing.
    if (!Gizli && (AktifForm || fGosterilenForm))
        QCoreApplication::processEvents();

    QWidget *form = nullptr;
    // An open instance is reused, so a class normally has one screen. A form of a derived class
    // matches too.
    for (QWidget *acik : UygulamaFormlari())
        if (acik->metaObject()->inherits(Sinif)) {
            form = acik;
            break;
        }
    if (!form) {
        KumSaatiAc();
        try {
            form = FormSinifiOlustur(*Sinif, nullptr);
        } catch (...) {
            // The wait cursor must be closed on this path as well, before the error goes on to the
            // caller.
            KumSaatiKapat();
            throw;
        }
        KumSaatiKapat();
        // A class without a factory gives no screen.
        if (!form)
            return false;
        // The links find an open screen by its object name, so a form that brings none gets the
        // name derived from its class.
        if (form->objectName().isEmpty())
            form->setObjectName(SinifAdi(Sinif).mid(1));
        form->hide();
        // Appearance first, then the controller's FormOlustur, both while the form is still
        // hidden. A reused screen does not pass here, so this runs when FormAc creates an
        // instance.
        FormGorunumunuHazirla(form);
        if (TVelnaForm *denetci = FormunVelnaFormu(form))
            denetci->FormOlustur();
    }

    // A hidden opening ends here: the active and the shown screen, the buttons and the bar stay as
    // they were.
    if (Gizli)
        return true;

    AktifVelnaForm = nullptr;
    // A modal screen is recorded in fGosterilenForm alone. AktifForm keeps naming the screen
    // beneath, which Ribbon_ModalFormKapat reopens.
    if (!Modal)
        AktifForm = form;
    FormuCalismaAlaninaYerlestir(form);
    fGosterilenForm = form;

    TVelnaForm *denetci = FormunVelnaFormu(form);
    AktifVelnaForm = denetci;
    // A screen without a controller offers no commands: the bar must not keep the previous screen's buttons.
    if (OnIslemDugmeleri)
        OnIslemDugmeleri(denetci ? denetci->GorunenKomutlar() : TKullanilanKomutlar());

    // Called after the screen is placed but before it is shown, so a handler can still adjust it
    // unseen.
    if (OnFormAcildi)
        OnFormAcildi(form);

    form->show();
    if (AktifModul) {
        // This is the name SekmeDegisiyor reopens when the user comes back to the module's tab.
        if (!Modal)
            AktifModul->SonFormAdi = FormAdi;
        if (fRibbon && !AktifModul->SekmeAdi.isEmpty()) {
            RibbonSekmesiSec(AktifModul->SekmeAdi);
            // Stores the tab in the ribbon's own spelling, because Ribbon_ModalFormKapat passes it
            // back to the ribbon to hide that tab.
            if (Modal)
                for (const QString &sekme : fRibbon->Sekmeler())
                    if (AyniAd(sekme, AktifModul->SekmeAdi)) {
                        Ribbon_ModalFormSekmesi = sekme;
                        break;
                    }
        }
        if (!Modal && baglantiAksiyonu && baglantiAksiyonu->isCheckable())
            baglantiAksiyonu->setChecked(true);
    }
    // Set after the tab has been selected: from here on SekmeDegisiyor refuses tab changes, and it
    // would have refused this selection too.
    if (Modal)
        Ribbon_ModalFormAcik = true;
    if (denetci) {
        // Restoring the focus is a convenience; if it throws, the screen still opens.
        try {
            KontroleOdaklan(denetci->SonAktifKontrol);
        } catch (...) {
        }
    }

    if (denetci && OzelPanel && denetci->OzelPanel())
        OzelPanel->KontrolGoster(denetci->OzelPanel());

    if (denetci && NavBar) {
        NavBar->GuncellemeBaslat();
        // The destructor ends the bar's update even if filling it throws; otherwise the bar would
        // remain in its update state.
        struct TBitir
        {
            TNavBarArayuzu *bar;
            ~TBitir() { bar->GuncellemeBitir(); }
        } bitir{NavBar};
        NavBar->Temizle();
        if (GlobalVelnaProje) {
            // The bar takes the commands the screen uses, while OnIslemDugmeleri above received
            // the visible ones. Walking NavBarKomutSirasi rather than the set fixes the order in
            // which they are added.
            const TKullanilanKomutlar kullanilan = denetci->KullanilanKomutlar();
            for (TKullanilanKomut komut : NavBarKomutSirasi)
                if (kullanilan.test(komut))
                    NavBarOgesiEkle(QStringLiteral("İşlemler"), GlobalVelnaProje->IslemAksiyonlari.Aksiyon(komut));
        }
        // The screen's own operations follow, each in the group named by its action's category
        // property; an operation without an action is passed over.
        for (TOzelIslem *islem : form->findChildren<TOzelIslem *>())
            if (islem->Aksiyon)
                NavBarOgesiEkle(islem->Aksiyon->property(AksiyonKategorisi).toString(), islem->Aksiyon);
        // Sorting comes last, once all the groups are filled, and still inside the update.
        NavBarOgeleriniSirala();
    }

    // The form takes the focus itself when its controller has no remembered control; otherwise
    // that control keeps it.
    if (form->isVisible() && form->isEnabled() && !(denetci && denetci->SonAktifKontrol))
        form->setFocus();
    return true;
}

// Finds or creates the group, then adds the action to it; a null action adds a separator instead.
void TVelnaProje::NavBarOgesiEkle(const QString &Baslik, QAction *Aksiyon)
{
    int grup = -1;
    if (Baslik.trimmed().isEmpty()) {
        // A blank title goes to the first group, whichever that is; a "Diger" group is created
        // just when the bar has none.
        grup = NavBar->GrupSayisi() > 0 ? 0 : NavBar->GrupEkle(QStringLiteral("Diger"), QStringLiteral("Diğer"));
    } else {
        // Groups are matched by the identifier made from the title, without regard to case, while
        // the title itself is what a new group displays.
        const QString ad = GecerliTanimlayiciyaCevir(Baslik, true, true);
        for (int i = 0; i < NavBar->GrupSayisi() && grup < 0; ++i)
            if (AyniAd(NavBar->GrupAdi(i), ad))
                grup = i;
        if (grup < 0)
            grup = NavBar->GrupEkle(ad, Baslik);
    }
    if (Aksiyon)
        NavBar->AksiyonEkle(grup, Aksiyon);
    else
        NavBar->AyiriciEkle(grup);
}

void TVelnaProje::NavBarOgeleriniSirala()
{
    // The index of an action in its action list: its place among the actions of its parent.
    auto sira = [](QAction *aksiyon) {
        QObject *liste = aksiyon->parent();
        // An action without a parent gets -1 and so comes before those that have one.
        if (!liste)
            return -1;
        return int(liste->findChildren<QAction *>(Qt::FindDirectChildrenOnly).indexOf(aksiyon));
    };
    for (int grup = 0; grup < NavBar->GrupSayisi(); ++grup) {
        QList<QAction *> baglantilar = NavBar->Baglantilar(grup);
        // Links with an action are ordered among their own places; separators keep theirs.
        QList<QAction *> aksiyonlar;
        for (QAction *a : std::as_const(baglantilar))
            if (a)
                aksiyonlar << a;
        // Stable, because equal places do occur: two actions from different parents can both be at
        // 0, and they then keep the order in which they were added.
        std::stable_sort(aksiyonlar.begin(), aksiyonlar.end(),
                         [&](QAction *a, QAction *b) { return sira(a) < sira(b); });
        // The sorted actions refill the non-null places from left to right. With places C 2 and A
        // 0, the row C, separator, A becomes A, separator, C.
        auto sonraki = aksiyonlar.cbegin();
        for (QAction *&a : baglantilar)
            if (a)
                a = *sonraki++;
        NavBar->BaglantilariDiz(grup, baglantilar);
    }
}

void TVelnaProje::FormAc(const QMetaObject *FormSinifi, bool Modal)
{
    FormAc(QString(), nullptr, Modal, FormSinifi, false);
}

void TVelnaProje::FormAc(QAction *Action, bool Modal)
{
    TVelnaFormBaglantisi *baglanti = Formlar.Bul(Action);
    if (!baglanti)
        return;
    // The link supplies just the class here; FormAc finds the link again from it. A name without a
    // known class opens nothing.
    if (const QMetaObject *sinif = FormSinifiBul(QStringLiteral("T") + baglanti->FormAdi))
        FormAc(sinif, Modal);
}

void TVelnaProje::Ribbon_ModalFormAc(const QString &FormAdi)
{
    FormAc(FormAdi, nullptr, true, nullptr, false);
}

void TVelnaProje::Ribbon_ModalFormAc(const QMetaObject *FormSinifi)
{
    FormAc(FormSinifi, true);
}

void TVelnaProje::Ribbon_ModalFormAc(QAction *Action)
{
    FormAc(Action, true);
}

void TVelnaProje::Ribbon_ModalFormKapat()
{
    // The flag must fall before the reopening, or SekmeDegisiyor would refuse the selection of the
    // active screen's tab.
    Ribbon_ModalFormAcik = false;
    if (GlobalVelnaProje && GlobalVelnaProje->AktifForm)
        FormAc(GlobalVelnaProje->AktifForm->objectName(), nullptr, false, nullptr, false);
    // The modal tab is hidden after the reopening, which can select the active screen's tab first.
    if (fRibbon && !Ribbon_ModalFormSekmesi.isEmpty())
        fRibbon->SekmeGorunurAta(Ribbon_ModalFormSekmesi, false);
    Ribbon_ModalFormSekmesi.clear();
}

void TVelnaProje::OncekiEkranaDon()
{
    // FormAc records the screen being left, so a second call returns to it: from B back to A, then
    // from A to B. Screens named "menu_" are not recorded.
    if (fOncekiForm)
        FormAc(fOncekiForm->objectName(), nullptr, false, nullptr, false);
}

bool TVelnaProje::AksiyonCalistir(QAction *Action)
{
    TVelnaFormBaglantisi *baglanti = Formlar.Bul(Action);
    if (!baglanti)
        return false;
    // Works in any window system, unlike UygulamaAksiyonCalisti. The result tells that the action
    // has a link, not that the screen opened.
    FormAc(baglanti->FormAdi, baglanti, false, nullptr, false);
    return true;
}

void TVelnaProje::UygulamaAksiyonCalisti(QAction *Action, bool &Handled)
{
    // Actions open screens on their own in ribbon mode only. Handled is read but not changed here.
    if (!Handled && PencereSistemi() == ppsRibbon)
        FormAc(Action, false);
}

// Calls the given notice on the controller of each open form; forms without a controller are
// passed over. A form whose class is, or derives from, atlanacak is left out.
void TVelnaProje::Yayinla(void (TVelnaForm::*bildirim)(), const QMetaObject *atlanacak)
{
    // A notice may close screens: each form is checked before it is reached.
    QList<QPointer<QWidget>> formlar;
    for (QWidget *form : UygulamaFormlari())
        formlar << form;
    for (const QPointer<QWidget> &form : std::as_const(formlar)) {
        if (!form || (atlanacak && form->metaObject()->inherits(atlanacak)))
            continue;
        if (TVelnaForm *denetci = FormunVelnaFormu(form))
            (denetci->*bildirim)();
    }
}

void TVelnaProje::YilDegisti()
{
    Yayinla(&TVelnaForm::YilDegisti);
}

void TVelnaProje::DonemDegisti()
{
    Yayinla(&TVelnaForm::DonemDegisti);
}

void TVelnaProje::FirmaDegisti()
{
    Yayinla(&TVelnaForm::FirmaDegisti);
}

void TVelnaProje::AyarlarDegisti()
{
    Yayinla(&TVelnaForm::AyarlarDegisti);
}

void TVelnaProje::PersonelDegisti()
{
    Yayinla(&TVelnaForm::PersonelDegisti);
}

void TVelnaProje::SubeListesiDegisti()
{
    Yayinla(&TVelnaForm::SubeListesiDegisti);
}

void TVelnaProje::YazarKasaDegisti(const QMetaObject *AtlanacakFormSinifi)
{
    Yayinla(&TVelnaForm::YazarKasaDegisti, AtlanacakFormSinifi);
}

void TVelnaProje::IslemDugmeleriniGuncelle(TVelnaForm *VelnaForm)
{
    if (!OnIslemDugmeleri)
        return;
    // Null stands for the active screen's controller. If there is none either, the buttons stay as
    // they are, whereas FormAc sends an empty set for such a screen.
    TVelnaForm *denetci = VelnaForm ? VelnaForm : AktifVelnaForm.data();
    if (denetci)
        OnIslemDugmeleri(denetci->GorunenKomutlar());
}

void TVelnaProje::ModulSekmeleriVisible(bool Visible, const QStringList &Haricler)
{
    if (!fRibbon)
        return;
    fRibbon->GuncellemeBaslat();
    for (const QString &sekme : fRibbon->Sekmeler()) {
        // The exceptions must be spelled exactly as the ribbon names its tabs; case is not folded
        // here.
        if (Haricler.contains(sekme))
            continue;
        if (!Visible)
            fRibbon->SekmeGorunurAta(sekme, false);
        else if (!fRibbon->SekmeBaglamaAit(sekme))
            fRibbon->SekmeGorunurAta(sekme, true);
    }
    fRibbon->GuncellemeBitir();
}

void TVelnaProje::RibbonSekmesiSec(const QString &Sekme)
{
    if (!fRibbon)
        return;
    // The ribbon is given its own spelling of the name, not the caller's. An unknown tab changes
    // nothing.
    for (const QString &sekme : fRibbon->Sekmeler())
        if (AyniAd(sekme, Sekme)) {
            fRibbon->SekmeSec(sekme);
            return;
        }
}

// ---- Language values ----

QString TVelnaProje::ProgramKlasoru()
{
    // An empty setting stands for the folder of the executable, so setting an empty folder
    // restores that default.
    return ProgramKlasoruAyari.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramKlasoruAyari;
}

void TVelnaProje::ProgramKlasoruAta(const QString &Klasor)
{
    ProgramKlasoruAyari = Klasor;
}

namespace {

// Lower case of A-Z only; every other character compares as it is.
QString LatinKucukHarf(const QString &metin)
{
    QString sonuc = metin;
    for (QChar &c : sonuc)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return sonuc;
}

// A byte-order mark decides the encoding, otherwise the Turkish ANSI code page.
QString DilDosyasiMetni(const QByteArray &veri)
{
    if (const auto kodlama = QStringConverter::encodingForData(veri)) {
        QStringDecoder cozucu(*kodlama);
        return cozucu.decode(veri);
    }
    QStringDecoder cozucu("windows-1254");
    // The system may not offer the Windows code page. ISO-8859-9 has the Turkish letters at the
    // same byte values, differing only in the range 0x80 to 0x9F.
    if (!cozucu.isValid())
        cozucu = QStringDecoder("ISO-8859-9");
    return cozucu.decode(veri);
}

} // namespace

// Old values go first: with no such file the list stays empty, yet the screens are told and the
// result is true. A file that exists but cannot be opened throws, and then no screen is told.
bool TVelnaProje::DilYukle(const QString &DosyaAdi)
{
    fDilDegerleri.clear();

    // Only the file-name part counts, so a name can never reach outside the Languages folder.
    QString ad = DosyaAdi;
    // Takes the last separator of either kind, then swaps the extension: "a/b\Dil.v2.lng" becomes
    // "Dil.v2.txt". Without any separator the index is -1 and the whole name is kept.
    const int ayirici = std::max(ad.lastIndexOf(QLatin1Char('/')), ad.lastIndexOf(QLatin1Char('\\')));
    ad = ad.mid(ayirici + 1);
    const int nokta = ad.lastIndexOf(QLatin1Char('.'));
    if (nokta >= 0)
        ad.truncate(nokta);
    ad += QLatin1String(".txt");
    const QString yol = QDir(ProgramKlasoru()).filePath(QLatin1String("Languages/") + ad);

    if (QFileInfo::exists(yol)) {
        QFile dosya(yol);
        if (!dosya.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1 okunamadı: %2").arg(yol, dosya.errorString()).toStdString());
        QString metin = DilDosyasiMetni(dosya.readAll());
        // The pair goes before the single \r, or each \r\n would become two line breaks.
        metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString &satir : metin.split(QLatin1Char('\n'))) {
            QStringList parcalar;
            // Parts are trimmed and empty ones dropped before counting: "| Ad || Name | x" gives
            // Ad and Name, and x is ignored. A line with fewer than two parts adds nothing.
            for (const QString &parca : satir.split(QLatin1Char('|')))
                if (const QString p = parca.trimmed(); !p.isEmpty())
                    parcalar << p;
            if (parcalar.size() >= 2)
                fDilDegerleri.append({parcalar.at(0), parcalar.at(1)});
        }
    }

    // A handler may close other screens, so guarded pointers are collected first and each is
    // tested before use.
    QList<QPointer<QWidget>> formlar;
    for (QWidget *form : UygulamaFormlari())
        formlar << form;
    for (const QPointer<QWidget> &form : std::as_const(formlar))
        if (form)
            if (TVelnaForm *denetci = FormunVelnaFormu(form); denetci && denetci->Olaylar()->OnDilDegisti)
                denetci->Olaylar()->OnDilDegisti();
    return true;
}

QString TVelnaProje::DilDegeri(const QString &Adi) const
{
    const QString aranan = LatinKucukHarf(Adi);
    // The first of several equal names wins, and an unknown name gives a null string.
    for (const TDilDegeri &deger : fDilDegerleri)
        if (LatinKucukHarf(deger.Adi) == aranan)
            return deger.Degeri;
    return QString();
}

// ---- Through the global navigator ----

QWidget *ProjeFormBul(const QMetaObject *Sinif, bool YoksaOlustur)
{
    return GlobalVelnaProje ? GlobalVelnaProje->Formlar.FormBul(Sinif, YoksaOlustur) : nullptr;
}

bool ProjeFormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormBaglantisi, bool Gizli, bool Modal,
                 const QMetaObject *Sinif)
{
    // Gizli and Modal stand in a different order here than in FormAc. Both are bool, so a mix-up
    // would compile without complaint.
    return GlobalVelnaProje && GlobalVelnaProje->FormAc(FormAdi, FormBaglantisi, Modal, Sinif, Gizli);
}

void ProjeFormSinifiAc(const QMetaObject *Sinif, bool Modal)
{
    if (GlobalVelnaProje)
        GlobalVelnaProje->FormAc(Sinif, Modal);
}

QWidget *ProjeFormuAlVeyaAc(const QString &FormAdi, const QMetaObject *Sinif)
{
    // A screen opened by its command is not always among the navigator's links, so the windows are searched too.
    const auto acik = [Sinif]() -> QWidget * {
        // A linked form is found by its name, so its class is checked before it is accepted.
        if (QWidget *f = ProjeFormBul(Sinif, false); f && f->metaObject()->inherits(Sinif))
            return f;
        for (QWidget *w : UygulamaFormlari())
            if (w->metaObject()->inherits(Sinif))
                return w;
        return nullptr;
    };
    if (QWidget *f = acik())
        return f;
    // The class decides which screen opens, as FormAc replaces the name when a class is given. The
    // second search supplies the result, which is null if the opening was refused or failed.
    ProjeFormAc(FormAdi, nullptr, false, false, Sinif);
    return acik();
}
