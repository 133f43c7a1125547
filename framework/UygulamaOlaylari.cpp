#include "framework/UygulamaOlaylari.h"

#include "database/FbHata.h"

#include "common/Cevirmeler_Harf.h"
#include "framework/AnaPencere.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

bool OturumTamamlandi = false;
bool KarartmaKapali = false;

namespace {

class TUygulamaOlaylari : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alici, QEvent *olay) override
    {
        if (olay->type() == QEvent::KeyPress && UygulamaMesaji(alici, olay))
            return true;
        return QObject::eventFilter(alici, olay);
    }
};

QPointer<TUygulamaOlaylari> &Olaylar()
{
    static QPointer<TUygulamaOlaylari> o;
    return o;
}

// The focus move of Tab and Shift+Tab on the window; the protected member is reached through a pointer to member
// formed in a derived class, which is the one legal way to call it on another widget.
struct TOdakGecisi : QWidget
{
    static bool Gec(QWidget *pencere, bool sonraki) { return (pencere->*(&TOdakGecisi::focusNextPrevChild))(sonraki); }
};

void KontroleGec(QWidget *C, bool sonraki)
{
    if (C && C->window())
        TOdakGecisi::Gec(C->window(), sonraki);
}

QString SinifAdi(const QWidget *w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()).toLower() : QString();
}

// The widget's class or one of its base classes has that name (case ignored).
bool SinifindanMi(const QWidget *w, const char *ad)
{
    if (!w)
        return false;
    for (const QMetaObject *mo = w->metaObject(); mo; mo = mo->superClass())
        if (qstricmp(mo->className(), ad) == 0)
            return true;
    return false;
}

// The control or one of the widgets that hold it is of that class: screens are embedded in the main window, so
// the screen of a control is an ancestor, not necessarily the window.
bool AtasiSinifindanMi(const QWidget *w, const char *ad)
{
    for (; w; w = w->parentWidget())
        if (SinifindanMi(w, ad))
            return true;
    return false;
}

bool SinifAdiIcerir(const QWidget *w, const char *parca)
{
    return w && SinifAdi(w).contains(QLatin1String(parca));
}

bool MemoMu(const QWidget *w)
{
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) || SinifAdiIcerir(w, "memo");
}

// The console's SQL editor.
bool SynEditMi(const QWidget *w)
{
    return SinifAdiIcerir(w, "synedit") ||
           (qobject_cast<const QPlainTextEdit *>(w) && AtasiSinifindanMi(w, "TVeriYonetici_Sanal"));
}

// The inner line edit of a combo or spin box: the editor is its parent.
bool IcEditorMu(const QWidget *w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit *>(w) && (qobject_cast<const QComboBox *>(w->parentWidget()) ||
                                               qobject_cast<const QAbstractSpinBox *>(w->parentWidget())))
        return true;
    return SinifAdiIcerir(w, "inner");
}

bool ListesiAcikMi(const QWidget *w)
{
    auto *c = qobject_cast<const QComboBox *>(w);
    return c && c->view() && c->view()->isVisible();
}

// Combo boxes, drop-down and spin editors keep the arrow keys from changing their value when focus leaves them.
bool AcilirEditorMu(const QWidget *C)
{
    const QWidget *e = IcEditorMu(C) ? C->parentWidget() : C;
    return qobject_cast<const QComboBox *>(e) || qobject_cast<const QAbstractSpinBox *>(e) ||
           SinifAdiIcerir(C, "combo") || SinifAdiIcerir(C, "drop");
}

bool IzgaraMi(const QWidget *w)
{
    static const char *const kAdlar[] = {"TcxGridSite", "TVelnaXGrid", "TIzgara", "TcxTreeList", "TAdvColumnGrid"};
    if (qobject_cast<const QAbstractItemView *>(w))
        return true;
    for (const char *ad : kAdlar)
        if (SinifindanMi(w, ad))
            return true;
    return false;
}

bool DikeyIzgaraMi(const QWidget *w)
{
    return qobject_cast<const QAbstractItemView *>(w) && w->property("dikeyIzgara").toBool();
}

// Push and tool buttons: what Enter goes through to reach the next field is not a field itself.
bool DugmeMi(const QWidget *w)
{
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || SinifAdiIcerir(w, "button") || SinifAdiIcerir(w, "dugme");
}

// The dialog a control is on, when the keyboard may confirm it: not one of the toolkit's own dialogs (they answer
// their keys themselves), the desk calculator or the database console.
QDialog *OnaylanacakDialog(QWidget *C)
{
    auto *d = C ? qobject_cast<QDialog *>(C->window()) : nullptr;
    if (!d || AtasiSinifindanMi(C, "THesapMak_Sanal") || AtasiSinifindanMi(C, "TVeriYonetici_Sanal") ||
        AtasiSinifindanMi(C, "TfrxDesignerForm"))
        return nullptr;
    for (const char *ad : {"QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog", "QMessageBox"})
        if (SinifindanMi(d, ad))
            return nullptr;
    return d;
}

// No field follows C in its window's tab order: after it come only buttons, or the order turns back to the start.
bool SonAlanMi(QWidget *C)
{
    QWidget *pencere = C->window();
    for (QWidget *w = C->nextInFocusChain(); w && w != pencere && w != C; w = w->nextInFocusChain()) {
        // what Tab would skip, and the inner parts of the field itself
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(pencere) || w->focusProxy() ||
            w->window() != pencere || C->isAncestorOf(w))
            continue;
        if (!DugmeMi(w))
            return false;
    }
    return true;
}

void GirisHareketi(QWidget *C, bool &Handled, Qt::KeyboardModifiers shift)
{
    if (AtasiSinifindanMi(C, "THesapMak_Sanal"))
        return;
    // Editors that beep on Enter say so through a property.
    QWidget *e = IcEditorMu(C) ? C->parentWidget() : C;
    if (e && e->metaObject()->indexOfProperty("BeepOnEnter") >= 0)
        e->setProperty("BeepOnEnter", false);
    // Enter on a dialog's last field confirms it, rather than walking on through its buttons; a memo keeps its
    // Enter for its lines.
    if (!(shift & Qt::ShiftModifier) && !SynEditMi(C) && !MemoMu(C) && OnaylanacakDialog(C) && SonAlanMi(C) &&
        DialoguOnayla(C->window())) {
        Handled = true;
        return;
    }
    KontroleGec(C, !(shift & Qt::ShiftModifier));
    // Memos and the SQL editor still get their Enter.
    if (!SynEditMi(C) && !MemoMu(C))
        Handled = true;
}

void OncekiHareketi(QWidget *C, bool &Handled)
{
    if (AcilirEditorMu(C))
        Handled = true;
    KontroleGec(C, false);
}

void SonrakiHareketi(QWidget *C, bool &Handled)
{
    if (AcilirEditorMu(C))
        Handled = true;
    KontroleGec(C, true);
}

bool SatirGizli(const QAbstractItemView *v, int satir)
{
    if (auto *t = qobject_cast<const QTableView *>(v))
        return t->isRowHidden(satir);
    if (auto *t = qobject_cast<const QTreeView *>(v))
        return t->isRowHidden(satir, v->rootIndex());
    if (auto *l = qobject_cast<const QListView *>(v))
        return l->isRowHidden(satir);
    return false;
}

bool EnterTusu(int tus)
{
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

} // namespace

// ---- Installing ----

void UygulamaOlaylariniKur()
{
    if (Olaylar() || !qApp)
        return;
    Olaylar() = new TUygulamaOlaylari(qApp);
    qApp->installEventFilter(Olaylar());
}

void UygulamaOlaylariniKaldir()
{
    delete Olaylar().data();
}

bool UygulamaOlaylariKurulu()
{
    return !Olaylar().isNull();
}

// ---- Modal begin and end ----

void ModalBasladi()
{
    if (!UygulamaOlaylariKurulu() || KarartmaKapali || !FrameworkServisleri().ModalKarartmaOlayi)
        return;
    QWidget *ana = UygulamaAnaFormu();
    if (ana && ana->isVisible() && OturumTamamlandi)
        FrameworkServisleri().ModalKarartmaOlayi(true);
}

void ModalBitti()
{
    if (!UygulamaOlaylariKurulu() || KarartmaKapali || !FrameworkServisleri().ModalKarartmaOlayi)
        return;
    FrameworkServisleri().ModalKarartmaOlayi(false);
}

// ---- Exceptions ----

void UygulamaHatasi(const std::exception &hata)
{
    // A statement that met a lost connection stops quietly: the connection's own questions tell the user.
    if (SessizIptalMi(hata))
        return;
    if (FrameworkServisleri().UygulamaHatasiOlayi) {
        try {
            FrameworkServisleri().UygulamaHatasiOlayi(hata);
            return;
        } catch (...) {
            // The dialog failed: the plain box still tells the user.
        }
    }
    MesajKutusuGoster(QString::fromUtf8(hata.what()), QStringLiteral("HATA !"), mrHata, Dugmeler({dgTamam}), dgTanimsiz,
                      nullptr);
}

bool HatalariGostererekIlet(const std::function<bool()> &ilet)
{
    try {
        return ilet();
    } catch (const std::exception &hata) {
        UygulamaHatasi(hata);
    } catch (...) {
        // Letting anything through the event loop would end the program.
        UygulamaHatasi(std::runtime_error("Bilinmeyen bir hata oluştu."));
    }
    return false;
}

TPelorinUygulama::TPelorinUygulama(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TPelorinUygulama::notify(QObject *alici, QEvent *olay)
{
    return HatalariGostererekIlet([&] { return QApplication::notify(alici, olay); });
}

// ---- Keyboard ----

bool UygulamaMesaji(QObject *alici, QEvent *olay)
{
    if (olay->type() != QEvent::KeyPress || !alici || !alici->isWidgetType())
        return false;
    auto *C = static_cast<QWidget *>(alici);
    // Only the delivery to the focused control: a key passed on to the parents comes here again.
    if (C->window()->focusWidget() != C)
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    // Ctrl+Enter confirms a dialog from any of its controls.
    if (EnterTusu(tus->key()) && (tus->modifiers() & Qt::ControlModifier) && !SynEditMi(C) && OnaylanacakDialog(C) &&
        DialoguOnayla(C->window()))
        return true;
    bool Handled = false;
    KlavyeTusunuIsle(C, tus, Handled, tus->modifiers());
    if (SynEditMi(C))
        return Handled;
    // The completion list of the SQL editor keeps its keys.
    if (!SinifAdiIcerir(C, "synkdkt") && tus->key() == Qt::Key_Space && (tus->modifiers() & Qt::ControlModifier)) {
        DugmeliEditDugmesineBas(C);
        Handled = true;
    }
    return Handled;
}

void KlavyeTusunuIsle(QWidget *C, QKeyEvent *olay, bool &Handled, Qt::KeyboardModifiers shift)
{
    if (!C || olay->type() != QEvent::KeyPress)
        return;
    QWidget *F = C->window();
    QWidget *P = C->parentWidget();
    const int tus = olay->key();
    if (TusIleGecisUygun(F, C, tus)) {
        // Alt with an arrow is the control's own key (a list box drops its list down), as the system key it is.
        const bool alt = shift & Qt::AltModifier;
        if (EnterTusu(tus))
            GirisHareketi(C, Handled, shift);
        else if (tus == Qt::Key_Up && !alt)
            OncekiHareketi(C, Handled);
        else if (tus == Qt::Key_Down && !alt)
            SonrakiHareketi(C, Handled);
        return;
    }
    QAbstractItemView *V = DikeyIzgarayiBul(C);
    // An open list inside the grid keeps its keys.
    if (!V || ListesiAcikMi(C) || ListesiAcikMi(P) || !V->model())
        return;
    const QModelIndex kok = V->rootIndex();
    const int satirSayisi = V->model()->rowCount(kok);
    int ilk = -1, son = -1;
    for (int i = 0; i < satirSayisi; ++i) {
        if (SatirGizli(V, i))
            continue;
        if (ilk < 0)
            ilk = i;
        son = i;
    }
    QModelIndex gecerli = V->currentIndex();
    while (gecerli.isValid() && gecerli.parent() != kok)
        gecerli = gecerli.parent();
    const int satir = gecerli.isValid() ? gecerli.row() : -1;
    if (satir < 0)
        return;
    const bool geri = (shift & Qt::ShiftModifier) || tus == Qt::Key_Backtab;
    if (tus == Qt::Key_Tab || tus == Qt::Key_Backtab || EnterTusu(tus)) {
        if ((satir == son && !geri) || (satir == ilk && geri)) {
            Handled = true;
            GirisHareketi(C, Handled, geri ? Qt::ShiftModifier : Qt::NoModifier);
            Handled = true;
        }
    } else if (tus == Qt::Key_Up && satir == ilk) {
        Handled = true;
        KontroleGec(C, false);
    } else if (tus == Qt::Key_Down && satir == son) {
        Handled = true;
        KontroleGec(C, true);
    }
}

bool TusIleGecisUygun(QWidget *F, QWidget *C, int tus)
{
    if (!F || !C)
        return false;
    QWidget *P = C->parentWidget();
    QWidget *G = P ? P->parentWidget() : nullptr;
    const QString hizli = QStringLiteral("aHizliErisim");
    if (C->objectName() == hizli || (P && P->objectName() == hizli))
        return false;
    const QString ad = !C->objectName().isEmpty() ? C->objectName() : P ? P->objectName() : QString();
    if (TurkceKucukHarfeCevir(ad.right(3)) == QStringLiteral("_gy"))
        return false;
    if (DikeyIzgaraMi(C) || DikeyIzgaraMi(P) || DikeyIzgaraMi(G))
        return false;
    if (SinifindanMi(C, "TEmbeddedWB") || SinifindanMi(C, "QWebEngineView") || SinifindanMi(C, "TVelnaXGrid"))
        return false;
    if (AtasiSinifindanMi(C, "TVeriYonetici_Sanal") || AtasiSinifindanMi(C, "TfrxDesignerForm"))
        return false;
    // The toolkit's own dialogs answer Enter themselves (the platform's were outside the program's messages).
    for (const char *ad : {"QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog", "QMessageBox"})
        if (SinifindanMi(F, ad))
            return false;
    // Push, tool and radio buttons take Enter as a click; check boxes move on.
    if (SinifAdiIcerir(C, "button") || SinifAdiIcerir(C, "dugme") ||
        (qobject_cast<QAbstractButton *>(C) && !qobject_cast<QCheckBox *>(C)))
        return false;
    if (IzgaraMi(C) || IzgaraMi(P) || IzgaraMi(G))
        return false;
    if (SinifindanMi(C, "tdbwprichtext") || SinifindanMi(C, "twprichtext"))
        return false;
    if (AtasiSinifindanMi(C, "TAjandaEtkinlikFormu") && MemoMu(C))
        return false;
    if ((SinifAdiIcerir(C, "checkbox") || qobject_cast<QCheckBox *>(C)) && (tus == Qt::Key_Up || tus == Qt::Key_Down))
        return false;
    if (ListesiAcikMi(C) || (IcEditorMu(C) && ListesiAcikMi(P)))
        return false;
    return true;
}

QAbstractItemView *DikeyIzgarayiBul(QWidget *kontrol)
{
    QWidget *w = kontrol;
    for (int kat = 0; w && kat < 3; ++kat, w = w->parentWidget()) {
        if (DikeyIzgaraMi(w))
            return static_cast<QAbstractItemView *>(w);
        // An editor in a cell sits on the view's viewport.
        auto *v = qobject_cast<QAbstractItemView *>(w->parentWidget());
        if (v && v->viewport() == w && DikeyIzgaraMi(v))
            return v;
    }
    return nullptr;
}

void DugmeliEditDugmesineBas(QWidget *kontrol)
{
    for (QWidget *w : {kontrol, kontrol ? kontrol->parentWidget() : nullptr}) {
        if (w && w->metaObject()->indexOfMethod("DugmeyeBas(int)") >= 0) {
            QMetaObject::invokeMethod(w, "DugmeyeBas", Qt::DirectConnection, Q_ARG(int, 0));
            return;
        }
    }
}

QAbstractButton *OnayDugmesi(QWidget *Pencere)
{
    if (!Pencere)
        return nullptr;
    QList<QAbstractButton *> dugmeler;
    for (QAbstractButton *b : Pencere->findChildren<QAbstractButton *>())
        if (b->window() == Pencere && b->isEnabled() && b->isVisibleTo(Pencere))
            dugmeler << b;
    for (QAbstractButton *b : std::as_const(dugmeler))
        if (auto *d = qobject_cast<TvxDugme *>(b); d && d->Islem == diKaydet)
            return b;
    for (QAbstractButton *b : std::as_const(dugmeler))
        if (b->objectName() == QLatin1String("btnTamam") || b->objectName() == QLatin1String("btnKaydet"))
            return b;
    for (QDialogButtonBox *kutu : Pencere->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : kutu->buttons()) {
            const QDialogButtonBox::ButtonRole rol = kutu->buttonRole(b);
            if ((rol == QDialogButtonBox::AcceptRole || rol == QDialogButtonBox::YesRole) && dugmeler.contains(b))
                return b;
        }
    for (QAbstractButton *b : std::as_const(dugmeler))
        if (auto *p = qobject_cast<QPushButton *>(b); p && p->isDefault())
            return b;
    return nullptr;
}

bool DialoguOnayla(QWidget *Pencere)
{
    QAbstractButton *dugme = OnayDugmesi(Pencere);
    if (!dugme)
        return false;
    dugme->click();
    return true;
}
