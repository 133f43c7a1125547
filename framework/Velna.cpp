#include "framework/Velna.h"

#include "framework/arayuz/GridAktarim.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Servisler.h"
#include "framework/DegerYordamlari.h"
#include "framework/DosyaKontrolleri.h"
#include "framework/EditorKayitlari.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/UsteAcilanForm.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/arayuz/Servisler.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

QWidget *TemelFormCalismaAlani = nullptr;
qint16 AktifCalismaYili = 0;
qint16 AktifCalismaAyi = 0;

// ---- Busy stack ----

void KumSaatiAc(const QString &metin, bool koru)
{
    BeklemeMesajiGoster(metin, koru);
}

void KumSaatiKapat()
{
    BeklemeMesajiKaldir();
}

// ---- Start-up ----

void CerceveBaslat()
{
    EditorKayitlariniYap();
    TutarBicimleriniHazirla();
    UsteAcilanFormlariKaydet();
}

void BeklemeImleciniUygula(int imlec)
{
    if (imlec == imlKumSaati)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (imlec == imlVarsayilan && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// ---- Screen classes and the form list ----

namespace {

struct TFormSinifi
{
    const QMetaObject *Sinif;
    TFormFabrikasi Fabrika;
    // the class name folded once: the main window asks for every command's screen before the login shows
    QString KatlanmisAd;
};

std::vector<TFormSinifi> &FormSiniflari()
{
    static std::vector<TFormSinifi> siniflar;
    return siniflar;
}

QList<QPointer<QWidget>> &FormListesi()
{
    static QList<QPointer<QWidget>> liste;
    return liste;
}

TModalYanitlayici &ModalYanitlayici()
{
    static TModalYanitlayici y;
    return y;
}

} // namespace

void FormSinifiKaydet(const QMetaObject &sinif, TFormFabrikasi fabrika)
{
    for (TFormSinifi &s : FormSiniflari()) {
        if (s.Sinif == &sinif) {
            s.Fabrika = std::move(fabrika);
            return;
        }
    }
    FormSiniflari().push_back(
        {&sinif, std::move(fabrika), TurkceKucukHarfeCevir(QString::fromLatin1(sinif.className()))});
}

const QMetaObject *FormSinifiBul(const QString &sinifAdi)
{
    const QString aranan = TurkceKucukHarfeCevir(sinifAdi);
    for (const TFormSinifi &s : FormSiniflari())
        if (s.KatlanmisAd == aranan)
            return s.Sinif;
    return nullptr;
}

QWidget *FormSinifiOlustur(const QMetaObject &sinif, QWidget *sahip)
{
    for (const TFormSinifi &s : FormSiniflari()) {
        if (s.Sinif != &sinif)
            continue;
        QWidget *form = s.Fabrika ? s.Fabrika(sahip) : nullptr;
        if (form)
            FormListesineEkle(form);
        return form;
    }
    return nullptr;
}

void FormListesineEkle(QWidget *form)
{
    if (!form)
        return;
    QList<QPointer<QWidget>> &liste = FormListesi();
    liste.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget> &f : liste)
        if (f == form)
            return;
    liste.append(form);
}

QList<QWidget *> UygulamaFormlari()
{
    QList<QWidget *> sonuc;
    for (const QPointer<QWidget> &f : FormListesi())
        if (f)
            sonuc.append(f.data());
    return sonuc;
}

bool FormAcikMi(const QMetaObject &sinif)
{
    for (QWidget *f : UygulamaFormlari())
        if (f->metaObject()->inherits(&sinif))
            return true;
    return false;
}

void ModalYanitlayiciAta(TModalYanitlayici yanitlayici)
{
    ModalYanitlayici() = std::move(yanitlayici);
}

int ModalGoster(QDialog *form)
{
    if (!form)
        return QDialog::Rejected;
    ModalBasladi();
    int sonuc = QDialog::Rejected;
    if (ModalYanitlayici()) {
        QPointer<QDialog> f = form;
        form->show();
        sonuc = ModalYanitlayici()(*form);
        if (f)
            f->hide();
    } else {
        sonuc = form->exec();
    }
    ModalBitti();
    return sonuc;
}

// ---- Controls ----

namespace {

// The tab widget whose page the widget is.
QTabWidget *SekmeSayfasininSahibi(QWidget *w)
{
    auto *yigin = qobject_cast<QStackedWidget *>(w->parentWidget());
    auto *sekmeler = yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr;
    return sekmeler && sekmeler->indexOf(w) >= 0 ? sekmeler : nullptr;
}

bool EtkinSekmeDegil(QWidget *w)
{
    QTabWidget *sekmeler = SekmeSayfasininSahibi(w);
    return sekmeler && sekmeler->currentWidget() != w;
}

// A widget's own visible flag; pages of a tab widget are hidden by the tab widget, so they count as visible
// here and are judged by their page state.
bool KendisiGorunur(QWidget *w)
{
    if (SekmeSayfasininSahibi(w))
        return true;
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : true;
}

} // namespace

bool KontroleOdaklan(QWidget *kontrol)
{
    if (!kontrol)
        return false;
    bool ulasilir = !EtkinSekmeDegil(kontrol) && KendisiGorunur(kontrol) && kontrol->focusPolicy() != Qt::NoFocus;
    for (QWidget *w = kontrol; ulasilir && !w->isWindow(); w = w->parentWidget()) {
        QWidget *ust = w->parentWidget();
        if (!ust)
            break;
        if (!ust->isWindow() && (!KendisiGorunur(ust) || EtkinSekmeDegil(ust)))
            ulasilir = false;
    }
    // The window's own state counts for enabling only; it may not have been shown yet.
    ulasilir = ulasilir && kontrol->isEnabled();
    if (ulasilir && kontrol->parentWidget())
        kontrol->setFocus(Qt::OtherFocusReason);
    return ulasilir;
}

void KontroluGoster(QWidget *kontrol)
{
    for (QWidget *w = kontrol; w;) {
        const TLayoutOgesi oge = LayoutOgesiniBul(w);
        if (oge.Bulundu()) {
            oge.GorunurAta(true);
            w = w->parentWidget();
        } else if (QTabWidget *sekmeler = SekmeSayfasininSahibi(w)) {
            sekmeler->setCurrentWidget(w);
            w = sekmeler;
        } else {
            w = w->parentWidget();
        }
    }
    if (!kontrol)
        return;
    // Scroll every scroll area on the way so that the control comes into sight.
    for (QWidget *w = kontrol->parentWidget(); w; w = w->parentWidget())
        if (auto *alan = qobject_cast<QScrollArea *>(w))
            alan->ensureWidgetVisible(kontrol);
}

namespace {

// Embedded forms clear their own fields.
bool GomuluForm(QWidget *w, const QList<QWidget *> &formlar)
{
    return w->isWindow() || formlar.contains(w);
}

void RadyoyuKaldir(QAbstractButton *d)
{
    QButtonGroup *grup = d->group();
    const bool grupTekli = grup && grup->exclusive();
    const bool otomatik = d->autoExclusive();
    // An exclusive button cannot be unchecked while it stays exclusive.
    if (grupTekli)
        grup->setExclusive(false);
    d->setAutoExclusive(false);
    d->setChecked(false);
    d->setAutoExclusive(otomatik);
    if (grupTekli)
        grup->setExclusive(true);
}

// The first of the properties in the order given that exists (case ignored) and can be written.
QMetaProperty YazilabilirOzellik(const QMetaObject *mo, const char *const *adlar, int adet)
{
    for (int a = 0; a < adet; ++a) {
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (qstricmp(p.name(), adlar[a]) == 0 && p.isWritable())
                return p;
        }
    }
    return QMetaProperty();
}

// True when the widget is an editor (so its children are its own parts).
bool EditoruTemizle(QWidget *w)
{
    if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->clear();
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
        t->clear();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(QString());
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        c->setChecked(false);
    } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
        RadyoyuKaldir(r);
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setValue(0);
    } else if (auto *s = qobject_cast<QDoubleSpinBox *>(w)) {
        s->setValue(0.0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setCurrentIndex(-1);
    } else if (qobject_cast<QGroupBox *>(w)) {
        // A container; its check state (a user property) enables its contents and is no field value.
        return false;
    } else if (qobject_cast<QAbstractButton *>(w)) {
        // Push and tool buttons carry a user property ("checked") but are no editors.
        return true;
    } else {
        const QMetaObject *mo = w->metaObject();
        if (!mo->userProperty().isValid())
            return false;
        static const char *const adlar[] = {"editValue", "text", "checked", "value", "currentIndex", "itemIndex"};
        const QMetaProperty p = YazilabilirOzellik(mo, adlar, int(std::size(adlar)));
        if (!p.isValid())
            return true;
        const QByteArray ad = QByteArray(p.name()).toLower();
        if (ad == "editvalue")
            p.write(w, QVariant());
        else if (ad == "text")
            p.write(w, QString());
        else if (ad == "checked")
            p.write(w, false);
        else if (ad == "value")
            p.write(w, p.metaType().id() == QMetaType::Double ? QVariant(0.0) : QVariant(0));
        else
            p.write(w, -1);
    }
    return true;
}

void AlanlariTemizle(QWidget *kap, const QList<QWidget *> &formlar)
{
    for (QObject *o : kap->children()) {
        if (!o->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(o);
        if (GomuluForm(w, formlar))
            continue;
        if (!EditoruTemizle(w))
            AlanlariTemizle(w, formlar);
    }
}

} // namespace

void FormAlanlariniTemizle(QWidget *form)
{
    if (form)
        AlanlariTemizle(form, UygulamaFormlari());
}

QString KontrolDegeriMetni(QWidget *kontrol)
{
    if (!kontrol)
        return QString();
    if (auto *c = qobject_cast<QCheckBox *>(kontrol))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *c = qobject_cast<QComboBox *>(kontrol))
        return c->currentText();
    if (auto *t = qobject_cast<QTextEdit *>(kontrol))
        return t->toPlainText();
    if (auto *t = qobject_cast<QPlainTextEdit *>(kontrol))
        return t->toPlainText();
    const QMetaObject *mo = kontrol->metaObject();
    if (mo->userProperty().isValid() && !qobject_cast<QAbstractButton *>(kontrol)) {
        const int i = mo->indexOfProperty("editValue");
        const QVariant deger = i >= 0 ? mo->property(i).read(kontrol) : mo->userProperty().read(kontrol);
        return DegerdenMetin(deger);
    }
    const int i = mo->indexOfProperty("text");
    if (i >= 0)
        return mo->property(i).read(kontrol).toString();
    return kontrol->windowTitle();
}

namespace {

class TTekerlekSuzgeci : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Wheel) {
            // The value stays; the parent (a scroll area, a grid) may still scroll.
            auto *w = qobject_cast<QWidget *>(nesne);
            if (w && w->parentWidget())
                QCoreApplication::sendEvent(w->parentWidget(), olay);
            return true;
        }
        return QObject::eventFilter(nesne, olay);
    }
};

} // namespace

void FareTekerleginiKapat(QWidget *editor)
{
    if (!qobject_cast<QAbstractSpinBox *>(editor) && !qobject_cast<QComboBox *>(editor))
        return;
    static TTekerlekSuzgeci *suzgec = new TTekerlekSuzgeci(qApp);
    // Installing again only moves the filter to the front.
    editor->installEventFilter(suzgec);
}

// ---- Dates ----

QString TarihiMetneYaz(const QDate &tarih)
{
    if (!tarih.isValid() || tarih == SifirTarih())
        return QString();
    return TarihiKisaMetneCevir(tarih);
}

QDate TarihOku(const QString &metin)
{
    if (metin.trimmed().isEmpty())
        return QDate();
    try {
        const QDate tarih = DegerdenTarih(QVariant(metin));
        return tarih == SifirTarih() ? QDate() : tarih;
    } catch (const VariantDonusumHatasi &) {
        return QDate();
    }
}

// ---- Colours ----

namespace {

int Kirmizi(TRenk r)
{
    return int(r & 0xFF);
}
int Yesil(TRenk r)
{
    return int((r >> 8) & 0xFF);
}
int Mavi(TRenk r)
{
    return int((r >> 16) & 0xFF);
}

int Sinirla(double deger)
{
    // Halves to the even neighbour, as the platform's rounding does.
    return std::clamp(int(std::nearbyint(deger)), 0, 255);
}

TRenk RenkYap(int kirmizi, int yesil, int mavi)
{
    return TRenk(std::clamp(kirmizi, 0, 255)) | (TRenk(std::clamp(yesil, 0, 255)) << 8) |
           (TRenk(std::clamp(mavi, 0, 255)) << 16);
}

TRenk PaletRengi(QPalette::ColorGroup grup, QPalette::ColorRole rol)
{
    return QRenginden(QApplication::palette().color(grup, rol));
}

} // namespace

TRenk QRenginden(const QColor &c)
{
    return RenkYap(c.red(), c.green(), c.blue());
}

TRenk RenkRGB(TRenk renk)
{
    if ((renk >> 24) != 0xFF)
        return renk & 0x00FFFFFF;
    using P = QPalette;
    struct TSistemRengi
    {
        P::ColorGroup Grup;
        P::ColorRole Rol;
    };
    // Indexes of the platform's system colours; 25 has no colour.
    static const TSistemRengi kSistem[] = {
        {P::Active, P::Button},          // 0 scroll bar
        {P::Active, P::Dark},            // 1 desktop
        {P::Active, P::Highlight},       // 2 active caption
        {P::Inactive, P::Mid},           // 3 inactive caption
        {P::Active, P::Window},          // 4 menu
        {P::Active, P::Base},            // 5 window
        {P::Active, P::Shadow},          // 6 window frame
        {P::Active, P::WindowText},      // 7 menu text
        {P::Active, P::Text},            // 8 window text
        {P::Active, P::HighlightedText}, // 9 caption text
        {P::Active, P::Window},          // 10 active border
        {P::Inactive, P::Window},        // 11 inactive border
        {P::Active, P::Dark},            // 12 application work space
        {P::Active, P::Highlight},       // 13 highlight
        {P::Active, P::HighlightedText}, // 14 highlight text
        {P::Active, P::Button},          // 15 button face
        {P::Active, P::Dark},            // 16 button shadow
        {P::Disabled, P::Text},          // 17 grey text
        {P::Active, P::ButtonText},      // 18 button text
        {P::Inactive, P::ButtonText},    // 19 inactive caption text
        {P::Active, P::Light},           // 20 button highlight
        {P::Active, P::Shadow},          // 21 3D dark shadow
        {P::Active, P::Midlight},        // 22 3D light
        {P::Active, P::ToolTipText},     // 23 info text
        {P::Active, P::ToolTipBase},     // 24 info background
        {P::Active, P::NoRole},          // 25
        {P::Active, P::Link},            // 26 hot light
        {P::Active, P::Highlight},       // 27 gradient active caption
        {P::Inactive, P::Mid},           // 28 gradient inactive caption
        {P::Active, P::Highlight},       // 29 menu highlight
        {P::Active, P::Window},          // 30 menu bar
    };
    const TRenk indeks = renk & 0xFF;
    if (indeks >= std::size(kSistem) || kSistem[indeks].Rol == P::NoRole)
        return 0;
    return PaletRengi(kSistem[indeks].Grup, kSistem[indeks].Rol);
}

TRenk RenkTonuDegistir(TRenk renk, int fark, bool tersine)
{
    const TRenk rgb = RenkRGB(renk);
    const TRenk sonuc = RenkYap(Kirmizi(rgb) + fark, Yesil(rgb) + fark, Mavi(rgb) + fark);
    if (tersine && sonuc == rgb)
        return RenkTonuDegistir(renk, -fark, false);
    return sonuc;
}

TRenk RenklerinOrtalamasi(const QList<TRenk> &renkler)
{
    if (renkler.isEmpty())
        return 0;
    double k = 0, y = 0, m = 0;
    for (TRenk r : renkler) {
        const TRenk rgb = RenkRGB(r);
        k += Kirmizi(rgb);
        y += Yesil(rgb);
        m += Mavi(rgb);
    }
    const double n = double(renkler.size());
    return RenkYap(Sinirla(k / n), Sinirla(y / n), Sinirla(m / n));
}

TRenk IkiRenginOrtasi(TRenk a, TRenk b)
{
    const TRenk ra = RenkRGB(a), rb = RenkRGB(b);
    return RenkYap(Sinirla((Kirmizi(ra) + Kirmizi(rb)) / 2.0), Sinirla((Yesil(ra) + Yesil(rb)) / 2.0),
                   Sinirla((Mavi(ra) + Mavi(rb)) / 2.0));
}

TRenk IkiRengiOranlaKaristir(TRenk a, TRenk b, qint16 oranA, qint16 oranB)
{
    const TRenk ra = RenkRGB(a), rb = RenkRGB(b);
    // (A / 100 * a + B / 100 * b) / 2, in one division so that 255 at 100 % stays exactly 255.
    const auto kanal = [&](int ka, int kb) { return Sinirla((double(ka) * oranA + double(kb) * oranB) / 200.0); };
    return RenkYap(kanal(Kirmizi(ra), Kirmizi(rb)), kanal(Yesil(ra), Yesil(rb)), kanal(Mavi(ra), Mavi(rb)));
}

TRenk RenkKaristir(TRenk a, TRenk b, float oran)
{
    const TRenk ra = RenkRGB(a), rb = RenkRGB(b);
    const double p = oran;
    const auto kanal = [&](int ka, int kb) { return Sinirla((ka * (100.0 - p) + kb * p) / 100.0); };
    return RenkYap(kanal(Kirmizi(ra), Kirmizi(rb)), kanal(Yesil(ra), Yesil(rb)), kanal(Mavi(ra), Mavi(rb)));
}
