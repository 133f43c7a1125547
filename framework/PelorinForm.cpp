/*
 * Gives screens their common behaviour: a form fills its parent, remembers focus, detects changed
 * values and passes commands on, while free functions scale sizes, fonts and images. Showing or
 * hiding a form updates one shared reference, then calls the TemelFormGorunurlukOlayi hook if it
 * is set. Commands and notices run the matching handler of the controller given through
 * SetFormKontrol and do nothing without one. Change detection compares a stored snapshot with a
 * fresh one, so setDegistirildi(false) belongs after the controls hold their starting values.
 */
#include "framework/PelorinForm.h"

#include "common/Cevirmeler_Sayi.h"
#include "framework/AnaPencere.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMetaProperty>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

double EkranOlcekKatsayisi = 1.0;
int ProgramPikselYogunlugu = 96;

namespace {

QPointer<TPelorinForm> &GosterilenForm()
{
    static QPointer<TPelorinForm> form;
    return form;
}

bool OdakAlabilir(QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The base classes can be created by name like any screen.
const bool TemelSiniflarKayitli = [] {
    // The lambda runs during static initialisation for its side effect; the bool only carries it.
    FormSinifiKaydet(TPelorinForm::staticMetaObject, [](QWidget *sahip) { return new TPelorinForm(sahip); });
    FormSinifiKaydet(TPelorinModalForm::staticMetaObject, [](QWidget *sahip) { return new TPelorinModalForm(sahip); });
    FormSinifiKaydet(TOlcekliForm::staticMetaObject, [](QWidget *sahip) { return new TOlcekliForm(sahip); });
    FormSinifiKaydet(TOlcekliFrame::staticMetaObject, [](QWidget *sahip) { return new TOlcekliFrame(sahip); });
    return true;
}();

} // namespace

TPelorinForm *GosterilenTemelForm()
{
    return GosterilenForm();
}

// ---- TPelorinForm ----

TPelorinForm::TPelorinForm(QWidget *ebeveyn)
    : QWidget(ebeveyn ? ebeveyn : (TemelFormCalismaAlani ? TemelFormCalismaAlani : UygulamaAnaFormu()))
{
    // An explicit hide keeps the form from appearing along with its parent; it needs its own show
    // call.
    hide();
    // Asks for the actual parent, because ebeveyn may be null while a fallback parent was chosen
    // above.
    if (QWidget *alan = parentWidget()) {
        // Fills its parent like a maximized, client-aligned form.
        setGeometry(alan->rect());
        alan->installEventFilter(this);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowState(Qt::WindowMaximized);
    }
    // A form is not its own ancestor, so focus landing on the form itself, or leaving the program,
    // keeps the last control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *yeni) {
        if (yeni && isAncestorOf(yeni))
            SonAktifKontrol = yeni;
    });
    FormListesineEkle(this);
}

TPelorinForm::~TPelorinForm()
{
    // Destroying a visible form no longer reaches the hideEvent override, so the reference is
    // cleared here.
    if (GosterilenForm() == this)
        GosterilenForm() = nullptr;
}

bool TPelorinForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(nesne, olay);
}

void TPelorinForm::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // Set before the hook runs, so that GosterilenTemelForm already answers this form inside it.
    GosterilenForm() = this;
    if (OdakAlabilir(this))
        setFocus();
    // Comes after the form's own setFocus so the remembered control wins; if it is deleted, hidden
    // or disabled, focus stays where it was.
    if (OdakAlabilir(HatirlananAktifKontrol))
        HatirlananAktifKontrol->setFocus();
    if (FrameworkServisleri().TemelFormGorunurlukOlayi)
        FrameworkServisleri().TemelFormGorunurlukOlayi(this, true);
}

void TPelorinForm::hideEvent(QHideEvent *olay)
{
    QWidget::hideEvent(olay);
    // If the next form was shown before this one was hidden, the reference already names the
    // newcomer and must survive.
    if (GosterilenForm() == this)
        GosterilenForm() = nullptr;
    if (FrameworkServisleri().TemelFormGorunurlukOlayi)
        FrameworkServisleri().TemelFormGorunurlukOlayi(this, false);
}

void TPelorinForm::AktifKontroluHatirla(QWidget *Control)
{
    HatirlananAktifKontrol = Control ? Control : SonAktifKontrol.data();
}

void TPelorinForm::KomutlariUygula()
{
    if (GosterilenForm() == this && FrameworkServisleri().TemelFormGorunurlukOlayi)
        FrameworkServisleri().TemelFormGorunurlukOlayi(this, true);
}

// The first call answers false, and a second one before HazirlamaBitti answers true. Only the
// caller that got false should prepare and then call HazirlamaBitti, on early exits too.
bool TPelorinForm::Hazirlaniyor()
{
    const bool onceki = fHazirlaniyor;
    fHazirlaniyor = true;
    return onceki;
}

void TPelorinForm::setDefaultRaporSablonu(const QString &deger)
{
    fDefaultRaporSablonu = deger;
    RaporSablonu = deger;
    fDefaultAlindi = true;
}

// The values of ItemIndex, Text, Checked and Isaret of every visible, enabled control; property names are matched
// without regard to case, and a Qt combo box's or tab widget's currentIndex stands for ItemIndex.
QStringList TPelorinForm::DegerListesi() const
{
    QStringList liste;
    const QList<QWidget *> kontroller = findChildren<QWidget *>();
    static const QList<QByteArrayList> adlar = {{"itemindex", "currentindex"}, {"text"}, {"checked"}, {"isaret"}};
    for (QWidget *w : kontroller) {
        // While the form itself is hidden no child counts as visible and the list is empty, so the
        // snapshot and the comparison both need a shown form.
        if (!w->isVisible() || !w->isEnabled())
            continue;
        const QMetaObject *meta = w->metaObject();
        // Values carry no control name, so order matters. A check box adds two entries, its
        // caption and its checked state, which means a changed caption also counts as a change.
        for (const QByteArrayList &esler : adlar) {
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QMetaProperty ozellik = meta->property(i);
                if (!esler.contains(QByteArray(ozellik.name()).toLower()))
                    continue;
                const QVariant deger = ozellik.read(w);
                if (deger.isValid() && !deger.isNull())
                    liste.append(DegerdenMetin(deger));
                break;
            }
        }
    }
    return liste;
}

bool TPelorinForm::Degistirildi() const
{
    return DegerListesi() != fDegisiklikListesi;
}

void TPelorinForm::setDegistirildi(bool deger)
{
    if (!deger) {
        fDegisiklikListesi = DegerListesi();
        return;
    }
    // One line no fresh list can equal in practice, so the next comparison differs.
    QString rastgele;
    for (int i = 0; i < 5; ++i)
        rastgele += QChar(char16_t(QRandomGenerator::global()->bounded(255)));
    // A single entry already differs from a list of none or several values; the random text covers
    // a form that yields exactly one.
    fDegisiklikListesi = QStringList{rastgele};
}

void TPelorinForm::KomutuUygula(TKullanilanKomut komut)
{
    if (!fFormKontrol || !fFormKontrol->Islemler())
        return;
    // Calls the handler directly, and an operation without one is silently skipped.
    if (TIslem *islem = fFormKontrol->Islemler()->Islem(komut); islem->OnGerceklestir)
        islem->OnGerceklestir();
}

void TPelorinForm::Yeni()
{
    KomutuUygula(kkYeni);
}
void TPelorinForm::Hazirla()
{
    KomutuUygula(kkHazirla);
}
void TPelorinForm::Kayit()
{
    KomutuUygula(kkKayit);
}
void TPelorinForm::FarkliKayit()
{
    KomutuUygula(kkFarkliKayit);
}
void TPelorinForm::Sil()
{
    KomutuUygula(kkSil);
}
void TPelorinForm::TumunuSil()
{
    KomutuUygula(kkTumunuSil);
}
void TPelorinForm::Yazdir()
{
    KomutuUygula(kkYazdir);
}
void TPelorinForm::Gonder()
{
    KomutuUygula(kkGonder);
}
void TPelorinForm::InterneteGonder()
{
    KomutuUygula(kkInterneteGonder);
}
void TPelorinForm::OnIzleme()
{
    KomutuUygula(kkOnIzleme);
}
void TPelorinForm::Detaylar()
{
    KomutuUygula(kkDetaylar);
}
void TPelorinForm::Entegre()
{
    KomutuUygula(kkEntegre);
}
void TPelorinForm::EntegreAyarlari()
{
    KomutuUygula(kkEntegreAyarlari);
}
void TPelorinForm::Oranlar()
{
    KomutuUygula(kkOranlar);
}
void TPelorinForm::Bul()
{
    KomutuUygula(kkBul);
}
void TPelorinForm::SonrakiniBul()
{
    KomutuUygula(kkSonrakiniBul);
}
void TPelorinForm::Kapat()
{
    KomutuUygula(kkKapat);
}

// Pastes the name twice: FirmaDegisti becomes the method FirmaDegisti that calls OnFirmaDegisti,
// so both names must stay in step.
#define PELORIN_BILDIRIM(Ad)                                                                                           \
    void TPelorinForm::Ad()                                                                                            \
    {                                                                                                                  \
        if (fFormKontrol && fFormKontrol->Olaylar()->On##Ad)                                                           \
            fFormKontrol->Olaylar()->On##Ad();                                                                         \
    }
PELORIN_BILDIRIM(FirmaDegisti)
PELORIN_BILDIRIM(DonemDegisti)
PELORIN_BILDIRIM(SubeListesiDegisti)
PELORIN_BILDIRIM(YilDegisti)
PELORIN_BILDIRIM(YazarKasaDegisti)
PELORIN_BILDIRIM(PersonelDegisti)
PELORIN_BILDIRIM(RaporSablonuDegisti)
PELORIN_BILDIRIM(RaporuHazirla)
#undef PELORIN_BILDIRIM

// ---- Scaled forms ----

TOlcekliForm::TOlcekliForm(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    QTimer::singleShot(0, this, [this] { Olceklendi = true; });
}

TOlcekliFrame::TOlcekliFrame(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    // OnCreate is read when the timer fires, so it can still be assigned after construction.
    // Olceklendi is set first, so the handler sees true. Destroying the frame earlier cancels the
    // call.
    QTimer::singleShot(0, this, [this] {
        Olceklendi = true;
        if (OnCreate)
            OnCreate();
    });
}

// ---- Screen scale ----

int EkranOlcegiUygula(int n)
{
    if (n == 0)
        return 0;
    // At 1.5, 5 gives 7; at 0.75, 1 gives 0.
    return int(n * EkranOlcekKatsayisi);
}

namespace {

void FontBoyunuAta(QFont &yazi, double carpan)
{
    // A font sized in points reports a pixel size of -1 and takes the second branch. 9 points
    // times 1.25 is 11.25 and becomes 11; the floor of 1 avoids sizes Qt rejects.
    if (yazi.pixelSize() > 0)
        yazi.setPixelSize(qMax(1, int(yazi.pixelSize() * carpan)));
    else if (yazi.pointSizeF() > 0)
        yazi.setPointSize(qMax(1, int(yazi.pointSizeF() * carpan)));
}

} // namespace

void FontOlcekle(QFont &yazi)
{
    FontBoyunuAta(yazi, EkranOlcekKatsayisi);
}

void FontOlceginiGeriAl(QFont &yazi)
{
    // Truncation makes the way back inexact: 9 points scaled by 1.25 give 11, and 11 times 0.8
    // returns 8.
    if (EkranOlcekKatsayisi > 0)
        FontBoyunuAta(yazi, 1.0 / EkranOlcekKatsayisi);
}

void GlifOlcekle(QImage &glif)
{
    if (glif.isNull() || ProgramPikselYogunlugu <= 0 || ProgramPikselYogunlugu == 96)
        return;
    // Multiplies before dividing, since 120 / 96 alone would truncate to 1: a width of 16 at
    // density 120 gives 20.
    const int genislik = glif.width() * ProgramPikselYogunlugu / 96;
    const int yukseklik = glif.height() * ProgramPikselYogunlugu / 96;
    if (genislik < 1 || yukseklik < 1)
        return;
    glif = glif.scaled(genislik, yukseklik, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ResimListesiniOlcekle(TResimListesi &liste, bool yumusak, int kenarBosluk)
{
    const double f = EkranOlcekKatsayisi;
    if (f == 1.0)
        return;
    if (f < 1.0)
        kenarBosluk = 0;
    const int genislik = int(liste.Genislik * f);
    const int yukseklik = int(liste.Yukseklik * f);
    // A 16 x 16 list at 1.5 with margin 2 gets a 24 x 24 canvas and draws into 20 x 20 at (2, 2).
    const QRect hedef = QRect(0, 0, genislik, yukseklik).adjusted(kenarBosluk, kenarBosluk, -kenarBosluk, -kenarBosluk);
    QList<QImage> yeni;
    yeni.reserve(liste.Resimler.size());
    for (const QImage &resim : std::as_const(liste.Resimler)) {
        QImage tuval(qMax(genislik, 1), qMax(yukseklik, 1), QImage::Format_ARGB32_Premultiplied);
        tuval.fill(Qt::transparent);
        // A margin that uses up the whole canvas leaves a transparent image, so the count and the
        // indexes stay the same.
        if (hedef.isValid()) {
            QPainter ressam(&tuval);
            ressam.setRenderHint(QPainter::SmoothPixmapTransform, yumusak);
            ressam.drawImage(hedef, resim);
        }
        yeni.append(tuval);
    }
    // The new size replaces the old one, so a second call scales again: 16, 24, then 36 at 1.5.
    liste.Genislik = genislik;
    liste.Yukseklik = yukseklik;
    liste.Resimler = yeni;
}

void FormGorunumunuHazirla(QWidget *form)
{
    if (!form)
        return;
    // Restores the earlier state at the end, so a caller that had updates switched off keeps them
    // off.
    const bool guncelleniyor = form->updatesEnabled();
    form->setUpdatesEnabled(false);
    if (FrameworkServisleri().VarsayilanGridStili) {
        for (QAbstractItemView *gorunum : form->findChildren<QAbstractItemView *>()) {
            // A view's own style sheet wins, which also makes a repeated call skip views already
            // styled.
            if (!gorunum->styleSheet().isEmpty())
                continue;
            const QString stil = FrameworkServisleri().VarsayilanGridStili(gorunum);
            if (!stil.isEmpty())
                gorunum->setStyleSheet(stil);
        }
    }
    form->setUpdatesEnabled(guncelleniyor);
    // Sets the flag without waiting for the constructor's timer. TOlcekliFrame is a separate
    // class, so its flag still waits for the event loop.
    if (auto *olcekli = qobject_cast<TOlcekliForm *>(form))
        olcekli->Olceklendi = true;
}
