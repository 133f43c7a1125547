/*
 * Attaches a controller object to a screen's form, routes commands to it, passes on context
 * notices and watches for unsaved input. A command goes through a rights check, then the base
 * form's own implementation where there is one, then the matching operation held by fIslemler.
 * Notices reach the base form or the handlers in fOlaylar; some wait in the fBekleyen flags until
 * an event filter sees the form being shown. The change watch flattens the form's editors into one
 * string and compares it with the stored snapshot, which FormOlustur takes first. Since the form
 * can go away before its controller, it is held in a QPointer and tested for null at the public
 * entry points that use it.
 */
#include "framework/VelnaForm.h"

#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextEdit>

// Off until set. It gates only the Prepare that follows a notice in BildirimAl; a direct call to
// Hazirla ignores it.
bool OtomatikHazirlaAcik = false;

namespace {

// The header passes notices as plain int because this enum is private to this file; BildirimAl and
// BildirimiTeslimEt cast the value back.
enum TBildirim { bFirma, bDonem, bYil, bPersonel, bYazarKasa, bSubeListesi, bAyarlar, bRaporSablonu, bRaporuHazirla };

// A widget value longer than this adds nothing to the change watch (memos count in full).
constexpr int KontrolMetniSiniri = 255;

} // namespace

// Accepts a null form: the helper objects are still created, but no filter, list entry or
// base-form link is made. The form is also the QObject parent, so it deletes the controller with
// itself.
TVelnaForm::TVelnaForm(QWidget *form) : QObject(form), fForm(form)
{
    if (form)
        fKayitGunluguIslemCinsi = form->windowTitle();
    fIslemler = new TIslemler(this);
    fIslemler->SetForm(form);
    fOlaylar = new TOlaylar(this);
    fDegisiklikKontrolu = new TOlaylardaDegisiklikKontrolu(this);
    // The three helpers must exist before this connection and the naming below, because the slot
    // dereferences them as soon as setObjectName emits the signal.
    connect(this, &QObject::objectNameChanged, this, &TVelnaForm::AltNesneleriAdlandir);
    setObjectName(QStringLiteral("VelnaForm1"));

    if (form) {
        form->installEventFilter(this);
        FormListesineEkle(form);
        // A base form keeps the first controller it was given; a second one on the same form does
        // not replace it.
        if (auto *temel = qobject_cast<TPelorinForm *>(form); temel && !temel->FormKontrol())
            temel->SetFormKontrol(this);
    }
}

TVelnaForm::~TVelnaForm()
{
    // fForm reads null once the form is gone, so the filter is removed only from a living form.
    if (fForm)
        fForm->removeEventFilter(this);
}

// Runs on every rename of the controller. With the name "VelnaForm1" the helpers become
// "VelnaForm1Islemler", "VelnaForm1Olaylar" and "VelnaForm1OlaylardaDegisiklik".
void TVelnaForm::AltNesneleriAdlandir()
{
    const QString ad = objectName();
    fIslemler->setObjectName(ad + QStringLiteral("Islemler"));
    fOlaylar->setObjectName(ad + QStringLiteral("Olaylar"));
    fDegisiklikKontrolu->setObjectName(ad + QStringLiteral("OlaylardaDegisiklik"));
}

QString TVelnaForm::FormBasligi() const
{
    if (!fForm)
        return QStringLiteral("<Form bulunamadı !>");
    return fForm->windowTitle();
}

void TVelnaForm::setFormBasligi(const QString &deger)
{
    if (!fForm) {
        MesajKutusuGoster(QStringLiteral("Hata : Form bulunamadı !"), QCoreApplication::applicationName(), mrHata,
                          Dugmeler({dgTamam}));
        return;
    }
    fForm->setWindowTitle(deger);
}

QString TVelnaForm::KayitGunluguIslemCinsi() const
{
    // A value of spaces only counts as blank. The stored text is often just the title the form had
    // at construction, so a form still untitled then answers with its present title here.
    if (!fKayitGunluguIslemCinsi.trimmed().isEmpty())
        return fKayitGunluguIslemCinsi;
    return fForm ? fForm->windowTitle() : QString();
}

// A blank value resets to the window title of this moment. That is a copy: a later title change
// does not alter it unless the copy itself was blank.
void TVelnaForm::setKayitGunluguIslemCinsi(const QString &deger)
{
    if (!deger.trimmed().isEmpty())
        fKayitGunluguIslemCinsi = deger;
    else
        fKayitGunluguIslemCinsi = fForm ? fForm->windowTitle() : QString();
}

void TVelnaForm::setOzelPanel(QWidget *deger)
{
    // The previous panel is not shown again when another one, or null, takes its place.
    fOzelPanel = deger;
    if (deger)
        deger->hide();
}

// Setting the default also overwrites the current template, so a choice already made in
// RaporSablonu is lost when this is called later.
void TVelnaForm::setDefaultRaporSablonu(const QString &deger)
{
    fDefaultRaporSablonu = deger;
    RaporSablonu = deger;
    fDefaultAlindi = true;
}

// ---- Form kind ----

void TVelnaForm::setFormTipi(TVelnaFormTipi deger)
{
    // The kind is stored even without a form, but the flags are applied only by this call.
    fFormTipi = deger;
    if (fForm)
        FormTipiniUygula();
}

void TVelnaForm::FormTipiniUygula()
{
    // Going back to tftNormal changes the stored kind only; window flags set by an earlier kind
    // stay as they are.
    if (fFormTipi == tftNormal)
        return;
    QWidget *form = fForm;
    // Visibility is read first because setWindowFlags hides the widget; without the show() at the
    // end a visible form would vanish when its kind changes. That show() also raises a Show event,
    // so Gosterildiginde and OnShow run once more.
    const bool gorunur = form->isVisible();
    const Qt::WindowFlags simgeler =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags bayraklar;
    switch (fFormTipi) {
    case tftCalismaEkrani:
        // Keeps its window type: inside the work area it stays a child widget. Qt drops the frameless hint
        // when title-bar buttons are asked for, and a window without a border shows none anyway.
        bayraklar = (form->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
        break;
    case tftUsteAcilanEkran:
        // Qt::Dialog makes the form a top-level window even when it has a parent, which
        // AnaFormaOrtala requires.
        bayraklar = Qt::Dialog | simgeler;
        break;
    case tftUsteAcilanBanner:
        bayraklar = Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
        break;
    case tftNormal:
        return;
    }
    form->setWindowFlags(bayraklar);
    // Qt has no key preview switch: the keyboard handling reads this property.
    form->setProperty("KeyPreview", true);
    // Must follow setWindowFlags: until then the form may still be a child widget and would be
    // skipped by the isWindow test.
    AnaFormaOrtala();
    if (gorunur)
        form->show();
}

// Applies to the two pop-up kinds only. It is called when the kind is set and again at each show,
// because the form's size or the main window's place may have changed in between.
void TVelnaForm::AnaFormaOrtala()
{
    if (fFormTipi != tftUsteAcilanEkran && fFormTipi != tftUsteAcilanBanner)
        return;
    QWidget *form = fForm;
    if (!form || !form->isWindow())
        return;
    QRect alan;
    QWidget *anaForm = UygulamaAnaFormu();
    // When the form is itself the main window, or there is none, the usable area of the form's
    // screen serves instead.
    if (anaForm && anaForm != form)
        alan = anaForm->frameGeometry();
    else if (QScreen *ekran = form->screen())
        alan = ekran->availableGeometry();
    else
        return;
    const QRect cerceve = form->frameGeometry();
    // Frame sizes are used so that borders and title bar count. Example: a main window at x 100
    // and 1000 wide with a form 400 wide gives 100 + (1000 - 400) / 2 = 400. A form 1200 wide
    // gives 100 - 100 = 0, overlapping equally on both sides.
    form->move(alan.x() + (alan.width() - cerceve.width()) / 2, alan.y() + (alan.height() - cerceve.height()) / 2);
}

// ---- Create and show ----

void TVelnaForm::FormOlustur()
{
    if (fOlusturuldu)
        return;
    // Set before OnCreate runs, so a call to FormOlustur from inside the handler returns at once
    // instead of recursing.
    fOlusturuldu = true;
    // The snapshot is taken before OnCreate, so editor values that OnCreate fills in read as
    // changes until setDegistirildi(false) is called again.
    setDegistirildi(false);
    if (OnCreate)
        OnCreate();
}

bool TVelnaForm::eventFilter(QObject *nesne, QEvent *olay)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; skipping them keeps OnShow from running then. The event is not consumed, so the
    // form still handles it.
    if (nesne == fForm && olay->type() == QEvent::Show && !olay->spontaneous())
        Gosterildiginde();
    return QObject::eventFilter(nesne, olay);
}

void TVelnaForm::Gosterildiginde()
{
    // The firm goes first because its delivery also delivers branch list, employee and cash
    // register and clears their flags. With firm and employee both pending, the employee check
    // below finds its flag already false and the handler runs once.
    if (fBekleyenFirma)
        BildirimiTeslimEt(bFirma);
    if (fBekleyenPersonel)
        BildirimiTeslimEt(bPersonel);
    if (fBekleyenYazarKasa)
        BildirimiTeslimEt(bYazarKasa);
    // A branch list or settings change that came while hidden is not lost either.
    if (fBekleyenSubeListesi)
        BildirimiTeslimEt(bSubeListesi);
    if (fBekleyenAyarlar)
        BildirimiTeslimEt(bAyarlar);
    AnaFormaOrtala();
    IpucuYukle();
    if (OnShow)
        OnShow();
}

// ---- Commands ----

void TVelnaForm::KomutuBaslat(TKullanilanKomut komut, void (TPelorinForm::*temelKomut)())
{
    if (!fIslemler)
        return;
    // Asked before anything runs, so a refusal stops the base form's command as well as the
    // operation. With no check installed, commands are allowed.
    if (FrameworkServisleri().KomutYetkisiVarMi && !FrameworkServisleri().KomutYetkisiVarMi(this, komut))
        return;
    if (temelKomut) {
        auto *temel = qobject_cast<TPelorinForm *>(fForm.data());
        // The base form's method runs only if the form lists the command in Komutlar; the
        // operation below starts in either case.
        if (temel && temel->Komutlar.test(komut))
            (temel->*temelKomut)();
    }
    fIslemler->Islem(komut)->Baslat();
}

void TVelnaForm::Yeni()
{
    KomutuBaslat(kkYeni, &TPelorinForm::Yeni);
}
void TVelnaForm::Hazirla()
{
    KomutuBaslat(kkHazirla, &TPelorinForm::Hazirla);
}
void TVelnaForm::Kayit()
{
    KomutuBaslat(kkKayit, &TPelorinForm::Kayit);
}
void TVelnaForm::FarkliKayit()
{
    KomutuBaslat(kkFarkliKayit, &TPelorinForm::FarkliKayit);
}
void TVelnaForm::Sil()
{
    KomutuBaslat(kkSil, &TPelorinForm::Sil);
}
void TVelnaForm::TumunuSil()
{
    KomutuBaslat(kkTumunuSil, &TPelorinForm::TumunuSil);
}
void TVelnaForm::Yazdir()
{
    KomutuBaslat(kkYazdir, &TPelorinForm::Yazdir);
}
void TVelnaForm::Gonder()
{
    KomutuBaslat(kkGonder, &TPelorinForm::Gonder);
}
void TVelnaForm::InterneteGonder()
{
    KomutuBaslat(kkInterneteGonder, &TPelorinForm::InterneteGonder);
}
void TVelnaForm::OnIzleme()
{
    KomutuBaslat(kkOnIzleme, &TPelorinForm::OnIzleme);
}
void TVelnaForm::Detaylar()
{
    KomutuBaslat(kkDetaylar, &TPelorinForm::Detaylar);
}
void TVelnaForm::Entegre()
{
    KomutuBaslat(kkEntegre, &TPelorinForm::Entegre);
}
void TVelnaForm::EntegreAyarlari()
{
    KomutuBaslat(kkEntegreAyarlari, &TPelorinForm::EntegreAyarlari);
}
void TVelnaForm::Oranlar()
{
    KomutuBaslat(kkOranlar, &TPelorinForm::Oranlar);
}
void TVelnaForm::Bul()
{
    KomutuBaslat(kkBul, &TPelorinForm::Bul);
}
void TVelnaForm::SonrakiniBul()
{
    KomutuBaslat(kkSonrakiniBul, &TPelorinForm::SonrakiniBul);
}
void TVelnaForm::Kapat()
{
    KomutuBaslat(kkKapat, &TPelorinForm::Kapat);
}
// This command and those after it pass no base-form method, so they consist of the rights check
// and the operation alone.
void TVelnaForm::Ekle()
{
    KomutuBaslat(kkEkle);
}
void TVelnaForm::Duzenle()
{
    KomutuBaslat(kkDuzenle);
}
void TVelnaForm::Cikart()
{
    KomutuBaslat(kkCikart);
}
void TVelnaForm::Taksitlendir()
{
    KomutuBaslat(kkTaksitlendir);
}
void TVelnaForm::Guvenlik()
{
    KomutuBaslat(kkGuvenlik);
}
void TVelnaForm::DovizKuru()
{
    KomutuBaslat(kkDovizKuruAl);
}
void TVelnaForm::Dosyalar()
{
    KomutuBaslat(kkDosyalar);
}
void TVelnaForm::Baslat()
{
    KomutuBaslat(kkBaslat);
}
void TVelnaForm::DisaAktar()
{
    KomutuBaslat(kkDisaAktar);
}
void TVelnaForm::IceAktar()
{
    KomutuBaslat(kkIceAktar);
}
void TVelnaForm::Kopyala()
{
    KomutuBaslat(kkKopyala);
}
void TVelnaForm::Yapistir()
{
    KomutuBaslat(kkYapistir);
}
void TVelnaForm::Kes()
{
    KomutuBaslat(kkKes);
}
void TVelnaForm::Ac()
{
    KomutuBaslat(kkAc);
}
void TVelnaForm::OturumAc()
{
    KomutuBaslat(kkOturumAc);
}
void TVelnaForm::OturumKapat()
{
    KomutuBaslat(kkOturumKapat);
}
void TVelnaForm::Sorgula()
{
    KomutuBaslat(kkSorgula);
}

void TVelnaForm::KomutCalistir(TKullanilanKomut komut)
{
    using TKomut = void (TVelnaForm::*)();
    // Indexed by the command's numeric value, so the order must match TKullanilanKomut exactly. A
    // kind added to the enum needs its entry at the same position: a missing one at the end leaves
    // a null member pointer that the range check below does not catch.
    static const TKomut komutlar[KomutSayisi] = {&TVelnaForm::Yeni,
                                                 &TVelnaForm::Hazirla,
                                                 &TVelnaForm::Ekle,
                                                 &TVelnaForm::Kayit,
                                                 &TVelnaForm::FarkliKayit,
                                                 &TVelnaForm::Sil,
                                                 &TVelnaForm::TumunuSil,
                                                 &TVelnaForm::Yazdir,
                                                 &TVelnaForm::Gonder,
                                                 &TVelnaForm::OnIzleme,
                                                 &TVelnaForm::Detaylar,
                                                 &TVelnaForm::Entegre,
                                                 &TVelnaForm::EntegreAyarlari,
                                                 &TVelnaForm::Oranlar,
                                                 &TVelnaForm::Bul,
                                                 &TVelnaForm::SonrakiniBul,
                                                 &TVelnaForm::Kapat,
                                                 &TVelnaForm::InterneteGonder,
                                                 &TVelnaForm::Duzenle,
                                                 &TVelnaForm::Cikart,
                                                 &TVelnaForm::Taksitlendir,
                                                 &TVelnaForm::Guvenlik,
                                                 &TVelnaForm::DovizKuru,
                                                 &TVelnaForm::Dosyalar,
                                                 &TVelnaForm::Baslat,
                                                 &TVelnaForm::DisaAktar,
                                                 &TVelnaForm::IceAktar,
                                                 &TVelnaForm::Kopyala,
                                                 &TVelnaForm::Yapistir,
                                                 &TVelnaForm::Kes,
                                                 &TVelnaForm::Ac,
                                                 &TVelnaForm::OturumAc,
                                                 &TVelnaForm::OturumKapat,
                                                 &TVelnaForm::Sorgula};
    if (komut >= 0 && komut < KomutSayisi)
        (this->*komutlar[komut])();
}

// ---- Command sets ----

TKullanilanKomutlar TVelnaForm::KomutKumesi(bool sadeceGorunenler) const
{
    // The result is the union of the base form's listed commands and the controller's own
    // operations. The base commands enter both sets without a visibility test, so one listed there
    // is in the visible set even if its operation is not Gorunur.
    TKullanilanKomutlar sonuc;
    if (!fIslemler)
        return sonuc;
    if (auto *temel = qobject_cast<TPelorinForm *>(fForm.data())) {
        // These the base form cannot offer on its own.
        const TKullanilanKomutlar alinmayanlar =
            Komutlar({kkBaslat, kkDisaAktar, kkIceAktar, kkKopyala, kkYapistir, kkKes, kkAc, kkOturumKapat, kkSorgula});
        // A command masked out here can still enter the set through the loop below, when the
        // controller's own operation qualifies.
        sonuc = temel->Komutlar & ~alinmayanlar;
    }
    for (int k = 0; k < KomutSayisi; ++k) {
        const TIslem *islem = fIslemler->Islem(TKullanilanKomut(k));
        if (sadeceGorunenler ? islem->Gorunur() : islem->Kullanildi())
            sonuc.set(k);
    }
    return sonuc;
}

TKullanilanKomutlar TVelnaForm::KullanilanKomutlar() const
{
    return KomutKumesi(false);
}

TKullanilanKomutlar TVelnaForm::GorunenKomutlar() const
{
    return KomutKumesi(true);
}

bool TVelnaForm::KomutGizli(int komut) const
{
    // The parameter is a plain int, so it is range-checked here; a number outside the command
    // range answers "not hidden".
    if (!fIslemler || komut < 0 || komut >= KomutSayisi)
        return false;
    return fIslemler->Islem(TKullanilanKomut(komut))->AksiyonGizle;
}

// ---- Clearing ----

void TVelnaForm::AlanlariBosalt()
{
    if (fForm)
        FormAlanlariniTemizle(fForm);
}

namespace {

// Empties a model that holds fetched rows only: an item model, or a model offering an invokable Bosalt() or
// clear(). Anything else (a table model that writes through) is left alone, since removing its rows would
// delete data.
void ModeliBosalt(QAbstractItemModel *model)
{
    // Unwraps stacked proxies, such as a sort over a filter, down to the real source. A proxy
    // without a source yields null, which ends the loop and is caught below.
    while (auto *vekil = qobject_cast<QAbstractProxyModel *>(model))
        model = vekil->sourceModel();
    if (!model)
        return;
    if (auto *ogeler = qobject_cast<QStandardItemModel *>(model)) {
        // Removes the rows but keeps the columns and their headers, which
        // QStandardItemModel::clear() would drop too.
        ogeler->setRowCount(0);
        return;
    }
    const QMetaObject *meta = model->metaObject();
    // Bosalt() is tried first and the first match ends the search, so a model offering both gets
    // only that call.
    for (const char *yontem : {"Bosalt()", "clear()"}) {
        if (meta->indexOfMethod(yontem) >= 0) {
            // indexOfMethod wants the full signature while invokeMethod wants the bare name, so
            // the two parentheses are cut off: "Bosalt()" has 8 characters and leaves the first 6,
            // "Bosalt".
            const QByteArray ad(yontem, int(qstrlen(yontem)) - 2);
            QMetaObject::invokeMethod(model, ad.constData(), Qt::DirectConnection);
            return;
        }
    }
}

// The grids of the form, without those of nested screens (widgets holding their own controller).
void GridleriTopla(QWidget *kap, QList<QAbstractItemView *> &gridler)
{
    for (QObject *cocuk : kap->children()) {
        auto *w = qobject_cast<QWidget *>(cocuk);
        // Only children are tested, never the starting widget, so the form's own controller does
        // not stop the walk.
        if (!w || FormunVelnaFormu(w))
            continue;
        if (auto *grid = qobject_cast<QAbstractItemView *>(w)) {
            gridler.append(grid);
            // A grid is not descended into: a table's header views are item views too and would be
            // collected as further grids.
            continue;
        }
        GridleriTopla(w, gridler);
    }
}

} // namespace

void TVelnaForm::GridleriBosalt()
{
    if (!fForm)
        return;
    // All grids are collected before any model is emptied, so code reacting to the emptying cannot
    // disturb the walk over the child lists.
    QList<QAbstractItemView *> gridler;
    GridleriTopla(fForm, gridler);
    for (QAbstractItemView *grid : gridler)
        if (grid->model())
            ModeliBosalt(grid->model());
}

// ---- Context notices ----

bool TVelnaForm::Gosteriliyor() const
{
    return fForm && fForm->isVisible();
}

void TVelnaForm::BildirimiTeslimEt(int bildirim)
{
    // A base form's notice by default fires the event itself; calling both would deliver it twice.
    auto *temel = qobject_cast<TPelorinForm *>(fForm.data());
    // The base form's method has precedence and the event is the fallback. A null method pointer,
    // as used for settings, goes straight to the event even on a base form.
    auto teslim = [temel](void (TPelorinForm::*temelBildirim)(), const TOlayProc &olay) {
        if (temel && temelBildirim)
            (temel->*temelBildirim)();
        else if (olay)
            olay();
    };
    switch (TBildirim(bildirim)) {
    case bFirma:
        teslim(&TPelorinForm::FirmaDegisti, fOlaylar->OnFirmaDegisti);
        // The dependent notices follow the firm's own handler, so they run after it has dealt with
        // the new firm. They are delivered directly, not through BildirimAl, so their own
        // reactions and automatic Prepare do not apply.
        BildirimiTeslimEt(bSubeListesi);
        BildirimiTeslimEt(bPersonel);
        BildirimiTeslimEt(bYazarKasa);
        // Cleared after delivery: if a handler throws, a pending notice stays pending for the next
        // show.
        fBekleyenFirma = false;
        break;
    case bDonem:
        teslim(&TPelorinForm::DonemDegisti, fOlaylar->OnDonemDegisti);
        break;
    case bYil:
        teslim(&TPelorinForm::YilDegisti, fOlaylar->OnYilDegisti);
        break;
    case bPersonel:
        teslim(&TPelorinForm::PersonelDegisti, fOlaylar->OnPersonelDegisti);
        fBekleyenPersonel = false;
        break;
    case bYazarKasa:
        teslim(&TPelorinForm::YazarKasaDegisti, fOlaylar->OnYazarKasaDegisti);
        fBekleyenYazarKasa = false;
        break;
    case bSubeListesi:
        teslim(&TPelorinForm::SubeListesiDegisti, fOlaylar->OnSubeListesiDegisti);
        fBekleyenSubeListesi = false;
        break;
    case bAyarlar:
        teslim(nullptr, fOlaylar->OnAyarlarDegisti);
        fBekleyenAyarlar = false;
        break;
    case bRaporSablonu:
        teslim(&TPelorinForm::RaporSablonuDegisti, fOlaylar->OnRaporSablonuDegisti);
        break;
    case bRaporuHazirla:
        teslim(&TPelorinForm::RaporuHazirla, fOlaylar->OnRaporuHazirla);
        break;
    }
}

void TVelnaForm::TepkiUygula(TVelnaFormOlayDegisiklikTepkisi tepki)
{
    if (tepki == todtDegisti)
        setDegistirildi(true);
    else if (tepki == todtDegisiklikBitti)
        setDegistirildi(false);
}

// Chooses between delivering now and keeping for the next show. The reaction and the automatic
// Prepare are carried out right away in both cases; the later delivery from Gosterildiginde runs
// the handlers only.
void TVelnaForm::BildirimAl(int bildirim)
{
    const bool gosteriliyor = Gosteriliyor();
    bool *bekleyen = nullptr;
    TVelnaFormOlayDegisiklikTepkisi tepki = todtIslemYapma;
    bool hazirla = false;
    const TOtomatikHazirla &o = OtomatikHazirla;
    switch (TBildirim(bildirim)) {
    case bFirma:
        bekleyen = &fBekleyenFirma;
        tepki = fDegisiklikKontrolu->FirmaDegisti;
        hazirla = o.FirmaDegisti;
        break;
    case bDonem:
        tepki = fDegisiklikKontrolu->DonemDegisti;
        // With the firm's flag on, only the firm notice triggers Prepare. If FirmaDegisti and
        // DonemDegisti are both true, a period change prepares nothing; with DonemDegisti alone it
        // does.
        hazirla = o.DonemDegisti && !o.FirmaDegisti;
        break;
    case bYil:
        tepki = fDegisiklikKontrolu->YilDegisti;
        break;
    case bPersonel:
        bekleyen = &fBekleyenPersonel;
        tepki = fDegisiklikKontrolu->PersonelDegisti;
        hazirla = o.PersonelDegisti && !o.FirmaDegisti;
        break;
    case bYazarKasa:
        bekleyen = &fBekleyenYazarKasa;
        tepki = fDegisiklikKontrolu->YazarKasaDegisti;
        hazirla = o.YazarKasaDegisti && !o.FirmaDegisti;
        break;
    case bSubeListesi:
        bekleyen = &fBekleyenSubeListesi;
        tepki = fDegisiklikKontrolu->SubeListesiDegisti;
        break;
    case bAyarlar:
        bekleyen = &fBekleyenAyarlar;
        tepki = fDegisiklikKontrolu->AyarlarDegisti;
        break;
    case bRaporSablonu:
        tepki = fDegisiklikKontrolu->RaporSablonuDegisti;
        break;
    case bRaporuHazirla:
        tepki = fDegisiklikKontrolu->RaporuHazirla;
        break;
    }
    // Notices without a pending flag (period, year, report template, report preparation) are
    // delivered even to a hidden form.
    if (gosteriliyor || !bekleyen)
        BildirimiTeslimEt(bildirim);
    else
        *bekleyen = true;
    TepkiUygula(tepki);
    if (hazirla && OtomatikHazirlaAcik)
        Hazirla();
}

void TVelnaForm::FirmaDegisti()
{
    BildirimAl(bFirma);
}
void TVelnaForm::DonemDegisti()
{
    BildirimAl(bDonem);
}
void TVelnaForm::YilDegisti()
{
    BildirimAl(bYil);
}
void TVelnaForm::PersonelDegisti()
{
    BildirimAl(bPersonel);
}
void TVelnaForm::YazarKasaDegisti()
{
    BildirimAl(bYazarKasa);
}
void TVelnaForm::SubeListesiDegisti()
{
    BildirimAl(bSubeListesi);
}
void TVelnaForm::AyarlarDegisti()
{
    BildirimAl(bAyarlar);
}
void TVelnaForm::RaporSablonuDegisti()
{
    BildirimAl(bRaporSablonu);
}
void TVelnaForm::RaporuHazirla()
{
    BildirimAl(bRaporuHazirla);
}

// ---- Unsaved-change watch ----

bool TVelnaForm::DegisiklikIstisnasi(const QObject *nesne) const
{
    // Entries whose object has been deleted read as null and are skipped, so the list needs no
    // tidying.
    for (const QPointer<QObject> &istisna : DegisiklikKontrolundeIstisnalar)
        if (istisna && istisna.data() == nesne)
            return true;
    return false;
}

// Appends values depth first in child order. A ticked check box, a line edit holding "Ali" and a
// combo box showing "TL" give "1AliTL". Values a grid keeps in its model are not child widgets and
// do not enter the text.
void TVelnaForm::KapMetni(QWidget *kap, QString &metin) const
{
    for (QObject *cocuk : kap->children()) {
        auto *w = qobject_cast<QWidget *>(cocuk);
        if (!w || DegisiklikIstisnasi(w))
            continue;
        // Editors are leaves: their inner widgets (a spin box's line edit, a memo's viewport) add nothing more.
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            metin += static_cast<QAbstractButton *>(w)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        } else if (auto *not1 = qobject_cast<QTextEdit *>(w)) {
            metin += not1->toPlainText();
        } else if (auto *not2 = qobject_cast<QPlainTextEdit *>(w)) {
            metin += not2->toPlainText();
        } else if (auto *satir = qobject_cast<QLineEdit *>(w)) {
            metin += satir->text().left(KontrolMetniSiniri);
        } else if (auto *liste = qobject_cast<QComboBox *>(w)) {
            metin += liste->currentText().left(KontrolMetniSiniri);
        } else if (auto *sayac = qobject_cast<QAbstractSpinBox *>(w)) {
            // Takes the displayed text, so date and time editors, which derive from
            // QAbstractSpinBox, are covered as well.
            metin += sayac->text().left(KontrolMetniSiniri);
        } else if (w->metaObject()->indexOfProperty("text") >= 0) {
            metin += w->property("text").toString().left(KontrolMetniSiniri);
        } else {
            // Containers, frames and nested forms give what they hold.
            KapMetni(w, metin);
        }
    }
}

void TVelnaForm::DegisiklikMetniOlustur(QString &metin) const
{
    if (fForm && !DegisiklikIstisnasi(fForm))
        KapMetni(fForm, metin);
}

bool TVelnaForm::Degistirildi() const
{
    // The explicit flag wins and stays until setDegistirildi(false). Without it the texts decide,
    // so typing a letter and deleting it again reads as unchanged.
    if (fDegistirildi)
        return true;
    if (!fForm)
        return false;
    try {
        QString metin;
        DegisiklikMetniOlustur(metin);
        return metin != fDegisiklikGoruntusu;
    } catch (...) {
        // A screen that cannot be read may hold anything: ask rather than lose it.
        return true;
    }
}

void TVelnaForm::setDegistirildi(bool deger)
{
    // Writing true leaves the snapshot alone; writing false makes the present content the new
    // reference.
    if (!deger && fForm) {
        // Declared outside the try so that the text gathered before an exception survives it.
        QString metin;
        try {
            DegisiklikMetniOlustur(metin);
        } catch (...) {
            // the part built so far is the snapshot
        }
        fDegisiklikGoruntusu = metin;
    }
    fDegistirildi = deger;
}

TVelnaForm *FormunVelnaFormu(QWidget *form)
{
    if (!form)
        return nullptr;
    // Looks at direct children only, so the controller of a screen nested inside the form is not
    // mistaken for the form's own.
    return form->findChild<TVelnaForm *>(QString(), Qt::FindDirectChildrenOnly);
}

// The form owns the returned controller. FormOlustur is not called here, so the first snapshot and
// OnCreate are left to the caller.
TVelnaForm *CalismaEkraniDenetcisi(QWidget *form, const QString &Baslik, const QString &KayitGunluguIslemCinsi)
{
    auto *d = new TVelnaForm(form);
    d->setObjectName(QStringLiteral("VelnaForm1"));
    d->setFormBasligi(Baslik);
    d->setFormTipi(tftCalismaEkrani);
    // Comes after the title on purpose: a blank kind falls back to the window title, which by now
    // is Baslik.
    d->setKayitGunluguIslemCinsi(KayitGunluguIslemCinsi);
    return d;
}
