#include "shell/Merkez_Tuslar.h"

#include "common/Cevirmeler_Harf.h"
#include "components/kontroller/DialogTuslari.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/NavBar.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolTip>

// The navigator of the main window's action data module.
TVelnaProje *Gezgin()
{
    TMerkez *merkez = Merkez();
    if (merkez && merkez->Proje && merkez->Proje->VelnaProje1)
        return merkez->Proje->VelnaProje1;
    return GlobalVelnaProje;
}

namespace {

struct TTusAtamasi
{
    const char *Tus;
    std::initializer_list<const char *> Aksiyonlar;
    const char *IkinciTus;
};

// The key map. Actions of the action data module are found through the navigator.
const TTusAtamasi kTusHaritasi[] = {
    {"F1", {"actIslemler_Hazirla"}, nullptr},
    {"Ctrl+F1", {"actIslemler_Yeni"}, nullptr},
    {"F2", {"actIslemler_Kaydet"}, nullptr},
    {"Ctrl+F2", {"actIslemler_FarkliKaydet"}, nullptr},
    {"Shift+F2", {"actIslemler_Entegre"}, nullptr},
    {"F3", {"actIslemler_Sil"}, nullptr},
    {"Ctrl+F3", {"actIslemler_TumunuSil"}, nullptr},
    {"F4", {"actIslemler_Yazdir"}, nullptr},
    {"Ctrl+F4", {"actIslemler_InterneteGonder"}, nullptr},
    {"Shift+F4", {"actIslemler_Gonder"}, nullptr},
    {"Alt+F4", {"actIslemler_OnIzleme"}, nullptr},
    {"F5", {"actIslemler_Bul"}, "Ctrl+F5"},
    {"F6", {"actIslemler_Ekle"}, nullptr},
    {"F7", {"actIslemler_Duzenle"}, nullptr},
    {"F8", {"actIslemler_Cikart"}, nullptr},
    {"F9", {"actHesapMakinesi"}, nullptr},
    {"Ctrl+F9", {"actIslemler_Guvenlik"}, nullptr},
    {"Alt+F9", {"actIslemler_DovizKuruAl"}, nullptr},
    {"F10", {"actModul_FirmaListesi"}, nullptr},
    {"Ctrl+F10", {"actModul_PersonelSec", "actModul_YazarKasaSec"}, nullptr},
    {"Alt+F10", {"actModul_CalismaDonemi"}, nullptr},
    {"F11", {"actIslemler_Detaylar"}, nullptr},
    {"Shift+Ctrl+F11", {"actIslemler_Dosyalar"}, nullptr},
    {"Ctrl+F11", {"actIslemler_EntegreTanimlari"}, nullptr},
    {"Shift+F11", {"actIslemler_OranTanimlari"}, nullptr},
    {"Alt+F11", {"actAnaSayfa_Ayarlar"}, nullptr},
    {"Ctrl+-", {"actOncekiFirmayaGec"}, nullptr},
    {"Ctrl++", {"actSonrakiFirmayaGec", "actSonrakiPersoneleGec", "actSonrakiYazarKasayaGec"}, nullptr},
    {"Shift+-", {"actOncekiPersoneleGec", "actOncekiYazarKasayaGec"}, nullptr},
    {"Alt+-", {"actOncekiDonemeGec"}, nullptr},
    {"Alt++", {"actSonrakiDonemeGec"}, nullptr},
    {"Pause", {"actMenu"}, "F12"},
    {"Ctrl+F12", {"actAnaSayfa_AnaSayfa"}, nullptr},
};

QAction *AksiyonuBul(const TMerkez &merkez, const char *ad)
{
    const QString adi = QString::fromLatin1(ad);
    if (QAction *a = merkez.Aksiyon(adi))
        return a;
    return Gezgin() ? Gezgin()->AksiyonBul(adi) : nullptr;
}

QKeySequence BirincilKisayol(const TMerkez &merkez, const char *ad)
{
    QAction *a = AksiyonuBul(merkez, ad);
    return a ? a->shortcut() : QKeySequence();
}

const std::pair<const char *, TTus> kMenuTuslari[] = {
    {"actMenu", tuMenu},
    {"actIslemler_Yeni", tuYeni},
    {"actIslemler_Kaydet", tuKayit},
    {"actIslemler_FarkliKaydet", tuFarkliKayit},
    {"actIslemler_Sil", tuSil},
    {"actIslemler_Detaylar", tuDetay},
    {"actIslemler_Dosyalar", tuDosyalar},
    {"actIslemler_Yazdir", tuYazdir},
    {"actIslemler_Bul", tuBul},
    {"actIslemler_Entegre", tuEntegre},
    {"actIslemler_EntegreTanimlari", tuEntegreAyarlari},
    {"actIslemler_OranTanimlari", tuOranlar},
    {"actHesapMakinesi", tuHesapMakinesi},
    {"actModul_FirmaListesi", tuFirmaListesi},
    {"actModul_CalismaDonemi", tuCalisilanAy},
    {"actOncekiFirmayaGec", tuOncekiFirma},
    {"actSonrakiFirmayaGec", tuSonrakiFirma},
    {"actAnaSayfa_Ayarlar", tuAyarlar},
    {"actModul_PersonelSec", tuPersonelListesi},
    {"actModul_YazarKasaSec", tuYazarKasaListesi},
    {"actIslemler_TumunuSil", tuTumunuSil},
    {"actIslemler_Gonder", tuGonder},
    {"actIslemler_Ekle", tuEkle},
    {"actIslemler_Duzenle", tuDuzenle},
    {"actIslemler_Cikart", tuCikar},
    {"actIslemler_OnIzleme", tuOnIzleme},
    {"actIslemler_DovizKuruAl", tuDovizAl},
    {"actIslemler_Guvenlik", tuGuvenlik},
    {"actIslemler_InterneteGonder", tuInterneteGonder},
};

// Button operations in the order a key is compared (Hazirla and SonrakiniBul are keys of no dialog button).
const std::pair<const char *, TvxDugmeIslem> kDugmeIslemleri[] = {
    {"actIslemler_Yeni", diYeni},
    {"actIslemler_Kaydet", diKaydet},
    {"actIslemler_FarkliKaydet", diFarkliKaydet},
    {"actIslemler_Sil", diSil},
    {"actIslemler_Detaylar", diAyrintilar},
    {"actIslemler_Dosyalar", diDosyalar},
    {"actIslemler_Yazdir", diYazdir},
    {"actIslemler_Bul", diBul},
    {"actIslemler_Entegre", diEntegre},
    {"actIslemler_EntegreTanimlari", diEntegreTanimlari},
    {"actIslemler_OranTanimlari", diTanimlar},
    {"actIslemler_TumunuSil", diTumunuSil},
    {"actIslemler_Gonder", diGonder},
    {"actIslemler_Ekle", diEkle},
    {"actIslemler_Duzenle", diDuzenle},
    {"actIslemler_Cikart", diCikart},
    {"actIslemler_OnIzleme", diOnIzleme},
    {"actIslemler_DovizKuruAl", diDovizKuru},
    {"actIslemler_Guvenlik", diGuvenlik},
    {"actIslemler_InterneteGonder", diInterneteGonder},
};

const std::pair<TvxDugmeIslem, const char *> kIslemKisayollari[] = {
    {diHazirla, "actIslemler_Hazirla"},
    {diYeni, "actIslemler_Yeni"},
    {diKaydet, "actIslemler_Kaydet"},
    {diFarkliKaydet, "actIslemler_FarkliKaydet"},
    {diEkle, "actIslemler_Ekle"},
    {diDuzenle, "actIslemler_Duzenle"},
    {diCikart, "actIslemler_Cikart"},
    {diEntegre, "actIslemler_Entegre"},
    {diSil, "actIslemler_Sil"},
    {diTumunuSil, "actIslemler_TumunuSil"},
    {diYazdir, "actIslemler_Yazdir"},
    {diInterneteGonder, "actIslemler_InterneteGonder"},
    {diGonder, "actIslemler_Gonder"},
    {diOnIzleme, "actIslemler_OnIzleme"},
    {diBul, "actIslemler_Bul"},
    {diSonrakiniBul, "actIslemler_SonrakiniBul"},
    {diDovizKuru, "actIslemler_DovizKuruAl"},
    {diGuvenlik, "actIslemler_Guvenlik"},
    {diDosyalar, "actIslemler_Dosyalar"},
    {diAyrintilar, "actIslemler_Detaylar"},
    {diEntegreTanimlari, "actIslemler_EntegreTanimlari"},
    {diTanimlar, "actIslemler_OranTanimlari"},
};

// The widget is one of the program's editors or the inner part of one.
bool EditorMu(QWidget *w)
{
    if (!w)
        return false;
    for (QWidget *e : {w, w->parentWidget()}) {
        if (!e)
            continue;
        if (vxEditoru(e) || qobject_cast<QLineEdit *>(e) || qobject_cast<QAbstractSpinBox *>(e) ||
            qobject_cast<QComboBox *>(e) || qobject_cast<QCheckBox *>(e) || qobject_cast<QTextEdit *>(e) ||
            qobject_cast<QPlainTextEdit *>(e))
            return true;
    }
    return false;
}

// A text field: a line edit (also the inner edit of a combo box) or a memo; memos take their keys on the viewport.
QWidget *MetinAlani(QWidget *w)
{
    if (!w)
        return nullptr;
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return w;
    return nullptr;
}

// The text and the caret of a text field.
bool MetinVeKonum(QWidget *alan, QString &metin, int &konum)
{
    if (auto *e = qobject_cast<QLineEdit *>(alan)) {
        metin = e->text();
        konum = SecimBaslangici(e);
        return true;
    }
    if (auto *e = qobject_cast<QPlainTextEdit *>(alan)) {
        metin = e->toPlainText();
        konum = e->textCursor().selectionStart();
        return true;
    }
    if (auto *e = qobject_cast<QTextEdit *>(alan)) {
        metin = e->toPlainText();
        konum = e->textCursor().selectionStart();
        return true;
    }
    return false;
}

// Whether a typed letter becomes upper case in the keyboard mode.
namespace {

// An e-mail or web address, a code or a number is no text of words: its letters stay as typed in either mode. Told
// by the field the editor is bound to, or by an address already typed into it.
bool adresVeyaKodAlani(QWidget *w)
{
    static const QRegularExpression alanlar(QStringLiteral("POSTA|MAIL|WEB|URL|SITE|KOD|(^|_)NO($|_)|NUMARA|IBAN|"
                                                           "TELEFON|FAKS|GSM"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (TvxEditorTemeli *ed = vxEditoru(w); ed && alanlar.match(ed->Baglanti().AlanAdi).hasMatch())
        return true;
    QString metin;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        metin = e->text();
    else if (auto *k = qobject_cast<QComboBox *>(w))
        metin = k->currentText();
    return metin.contains(u'@') || metin.contains(QLatin1String("://")) ||
           metin.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

} // namespace

bool HarfBuyutulsun(QWidget *F, int mod)
{
    QWidget *alan = MetinAlani(F);
    if (!alan)
        return mod == 2;
    // A file name is no word: its extension keeps the letters typed ("Mizan.pdf", not "Mizan.Pdf").
    for (QWidget *u = alan; u; u = u->parentWidget())
        if (qobject_cast<QFileDialog *>(u))
            return false;
    if (qobject_cast<TvxHyperLinkEdit *>(alan))
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(alan); e && e->echoMode() != QLineEdit::Normal)
        return false;
    auto *kutu = qobject_cast<QComboBox *>(alan->parentWidget());
    if (kutu && !kutu->isEditable())
        return false;
    if (adresVeyaKodAlani(kutu ? kutu : alan))
        return false;
    if (mod == 2)
        return true;
    if (mod != 1)
        return false;
    // Capital first letters are a mode of the program's editors: a plain field (a voucher's description, a grid
    // cell) keeps the letters as typed.
    TvxKarakterTipi kendi = ktNormal;
    if (auto *k = qobject_cast<TvxComboBox *>(kutu))
        kendi = k->EtkinKarakterTipi();
    else if (TvxEditorTemeli *ed = vxEditoru(kutu ? kutu : alan))
        kendi = ed->KarakterTipi;
    else
        return false;
    if (kendi == ktBuyuk || kendi == ktKucuk)
        return false;
    QWidget *asil = AsilKontroluBul(kutu ? kutu : alan);
    if (asil && asil->objectName().endsWith(QLatin1String("_NM")))
        return false;
    QString metin;
    int konum = 0;
    if (!MetinVeKonum(alan, metin, konum))
        return false;
    if (konum <= 0)
        return true;
    static const QString ayiricilar = QStringLiteral(" ,./:;\\");
    return konum <= metin.size() && ayiricilar.contains(metin.at(konum - 1));
}

// Presses the first enabled, visible button of the dialog that passes the test.
bool IlkDugmeyeBas(QWidget *D, const std::function<bool(QAbstractButton *)> &uygun)
{
    for (QAbstractButton *b : D->findChildren<QAbstractButton *>()) {
        if (b->isEnabled() && b->isVisible() && uygun(b)) {
            b->click();
            return true;
        }
    }
    return false;
}

// The key typed by a key stroke is handled once: a replaced key comes back to the filter.
bool gTusYenidenGonderiliyor = false;

} // namespace

// ---- Key texts and codes ----

QKeySequence TusMetnindenKisayol(const QString &Metin)
{
    if (Metin.compare(QLatin1String("pause"), Qt::CaseInsensitive) == 0)
        return QKeySequence(Qt::Key_Pause);
    const QKeySequence tus = QKeySequence::fromString(Metin, QKeySequence::PortableText);
    // A text the conversion cannot read gives no key.
    if (tus.isEmpty() || tus[0].key() == Qt::Key_unknown)
        return QKeySequence();
    return QKeySequence(tus[0]);
}

QKeySequence TusKisayolu(int Key, Qt::KeyboardModifiers Shift)
{
    if (Key == 0 || Key == Qt::Key_unknown || Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt ||
        Key == Qt::Key_Meta || Key == Qt::Key_AltGr)
        return QKeySequence();
    const Qt::KeyboardModifiers modlar =
        Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(modlar, Qt::Key(Key)));
}

TTus TusToMenuTusu(const TMerkez &Merkez, int Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape)
        return tuKapat;
    const QKeySequence tus = TusKisayolu(Key, Shift);
    if (tus.isEmpty())
        return tuYok;
    for (const auto &[ad, kod] : kMenuTuslari)
        if (BirincilKisayol(Merkez, ad) == tus)
            return kod;
    return tuYok;
}

TvxDugmeIslem TusToDugmeIslemi(const TMerkez &Merkez, int Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape)
        return diKapat;
    const QKeySequence tus = TusKisayolu(Key, Shift);
    if (tus.isEmpty())
        return diYok;
    for (const auto &[ad, islem] : kDugmeIslemleri)
        if (BirincilKisayol(Merkez, ad) == tus)
            return islem;
    return diYok;
}

QKeySequence DugmeIslemiToShortCut(const TMerkez &Merkez, TvxDugmeIslem Islem)
{
    if (Islem == diYok)
        return QKeySequence();
    if (Islem == diKapat)
        return QKeySequence(Qt::Key_Escape);
    for (const auto &[islem, ad] : kIslemKisayollari)
        if (islem == Islem)
            return BirincilKisayol(Merkez, ad);
    return QKeySequence();
}

QString EkranGoruntusuDosyaAdi(const QString &ProgramAdi, const QString &EkranBasligi)
{
    QString ad = ProgramAdi;
    if (!EkranBasligi.isNull()) {
        QString baslik = TurkceHarfleriLatineCevir(EkranBasligi);
        for (QChar &c : baslik)
            if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
                c = u'_';
        ad += QLatin1Char('_') + baslik;
    }
    return ad + QStringLiteral(".jpg");
}

// ---- The key map ----

void TMerkez::TuslariUygula()
{
    for (const TTusAtamasi &atama : kTusHaritasi) {
        QList<QKeySequence> tuslar;
        const QKeySequence tus = TusMetnindenKisayol(QString::fromLatin1(atama.Tus));
        if (!tus.isEmpty())
            tuslar << tus;
        if (atama.IkinciTus) {
            const QKeySequence ikinci = TusMetnindenKisayol(QString::fromLatin1(atama.IkinciTus));
            if (!ikinci.isEmpty())
                tuslar << ikinci;
        }
        for (const char *ad : atama.Aksiyonlar)
            if (QAction *a = AksiyonuBul(*this, ad)) {
                a->setShortcuts(tuslar);
                // The action data module's actions take their keys in this window too.
                if (!actions().contains(a))
                    addAction(a);
            }
    }
}

void TMerkez::GenelAyarlariUygula()
{
    TuslariUygula();
}

// ---- Keys of the main window ----

bool TMerkez::FormKeyDown(QKeyEvent *Key)
{
    const int tus = Key->key();
    if (tus == Qt::Key_Pause && !(Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        KontroleOdaklan(findChild<QWidget *>(QStringLiteral("aHizliErisim")));
        return true;
    }
    if (tus != Qt::Key_Escape)
        return false;
    QWidget *odak = QApplication::focusWidget();
    QWidget *asil = AsilKontroluBul(odak);
    if (asil && asil->objectName() == QLatin1String("aBul_GY")) {
        if (auto *e = qobject_cast<QLineEdit *>(asil))
            e->clear();
        else if (auto *e = qobject_cast<QLineEdit *>(odak))
            e->clear();
        else
            asil->setProperty("text", QString());
        return true;
    }
    if (ESCDavranisSekli == escOncekiEkranaDon)
        AktifEditDegeriniIsle();
    else if (ESCDavranisSekli == escGerialveOncekiEkranaDon) {
        AlandaDuzenlemeYapiliyor = KontrolDegeriMetni(odak) != AktifKontrolGirisDegeri;
        if (!AlandaDuzenlemeYapiliyor && odak && qobject_cast<QComboBox *>(odak->parentWidget()))
            AktifKontrolGirisDegeri = KontrolDegeriMetni(odak);
    }
    return false;
}

bool TMerkez::FormKeyPress(QKeyEvent *Key)
{
    if (Key->key() != Qt::Key_Escape || QApplication::activeWindow() != this)
        return false;
    EscIsle();
    return true;
}

void TMerkez::EscIsle()
{
    if (IslemDevamEdiyor())
        return;
    bool geri = true;
    TVelnaProje *gezgin = Gezgin();
    auto sonKontroleDon = [gezgin] {
        if (gezgin && gezgin->AktifVelnaForm && gezgin->AktifVelnaForm->SonAktifKontrol)
            KontroleOdaklan(gezgin->AktifVelnaForm->SonAktifKontrol);
    };
    if (QWidget *odak = QApplication::focusWidget()) {
        if (pageSolKenar && pageSolKenar->currentWidget() &&
            pageSolKenar->currentWidget()->objectName() == QLatin1String("tabSolKenarHizliErisim")) {
            if (Servisler.HizliErisimKapatKancasi)
                Servisler.HizliErisimKapatKancasi();
            sonKontroleDon();
            geri = false;
        }
        if (ESCDavranisSekli == escGerialveOncekiEkranaDon) {
            if (!OncekiEkranaDonBasildi && EditorMu(odak) && AlandaDuzenlemeYapiliyor) {
                sonKontroleDon();
                // The field is left with its typed value: the next Esc goes back.
                AktifKontrolGirisDegeri = KontrolDegeriMetni(QApplication::focusWidget());
                AlandaDuzenlemeYapiliyor = false;
                geri = false;
            }
        } else if (ESCDavranisSekli == escNormal)
            geri = false;
    }
    OncekiEkranaDonBasildi = false;
    if (geri && gezgin)
        gezgin->OncekiEkranaDon();
}

void TMerkez::btnOncekiEkranClick()
{
    OncekiEkranaDonBasildi = true;
    EscIsle();
}

void TMerkez::EkranGoruntusuAl()
{
    // The window's area of the screen, dialogs over it included; where the platform gives no screen image, the
    // window's own drawing.
    QPixmap resim;
    if (QScreen *ekran = screen()) {
        const QRect alan = frameGeometry();
        resim = ekran->grabWindow(0, alan.x(), alan.y(), alan.width(), alan.height());
    }
    if (resim.isNull())
        resim = grab();
    if (isMaximized() && resim.width() > 20 && resim.height() > 20)
        resim = resim.copy(10, 10, resim.width() - 20, resim.height() - 20);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    TVelnaProje *gezgin = Gezgin();
    QString baslik;
    if (gezgin && gezgin->AktifForm) {
        TVelnaForm *denetci = FormunVelnaFormu(gezgin->AktifForm);
        baslik = denetci ? denetci->FormBasligi() : gezgin->AktifForm->windowTitle();
        if (baslik.isNull())
            baslik = QLatin1String("");
    }
    const QString dosya = QFileDialog::getSaveFileName(this, QStringLiteral("Ekran Görüntüsünü Kaydet"),
                                                       EkranGoruntusuDosyaAdi(program, baslik),
                                                       QStringLiteral("Jpeg Görüntü Biçimi (*.jpg)"));
    if (dosya.isEmpty())
        return;
    if (!resim.toImage().convertToFormat(QImage::Format_RGB32).save(dosya, "JPG", 80))
        throw std::runtime_error(QStringLiteral("Ekran görüntüsü kaydedilemedi: %1").arg(dosya).toStdString());
}

// ---- The application's message filter ----

bool TMerkez::ApplicationEvents1Message(QObject *Alici, QEvent *Olay)
{
    const QEvent::Type tip = Olay->type();
    // The user acts or a window moves: the hint balloon goes away (not for the balloon's own window).
    if (tip == QEvent::KeyPress || tip == QEvent::MouseButtonPress ||
        ((tip == QEvent::Move || tip == QEvent::Resize || tip == QEvent::WindowStateChange) && Alici &&
         Alici->isWidgetType() && static_cast<QWidget *>(Alici)->isWindow() &&
         static_cast<QWidget *>(Alici)->windowType() != Qt::ToolTip))
        QToolTip::hideText();
    if (tip == QEvent::Resize && Alici == this && dxNavBar1)
        dxNavBar1->update();
    if (tip == QEvent::Shortcut) {
        auto *kisayol = static_cast<QShortcutEvent *>(Olay);
        auto *aksiyon = qobject_cast<QAction *>(Alici);
        if (!aksiyon)
            return false;
        if (ActionList1 && aksiyon->parent() == ActionList1)
            FormShortCut(kisayol->key());
        if (!kisayol->isAmbiguous() || QApplication::activeWindow() != this)
            return false;
        // One key of several commands: the active screen's own action first, then the first of the list.
        TVelnaProje *gezgin = Gezgin();
        if (gezgin && gezgin->AktifForm)
            for (QAction *a : gezgin->AktifForm->findChildren<QAction *>())
                if (a->isEnabled() && a->shortcuts().contains(kisayol->key())) {
                    a->trigger();
                    return true;
                }
        QList<QAction *> liste =
            ActionList1 ? ActionList1->findChildren<QAction *>(Qt::FindDirectChildrenOnly) : QList<QAction *>();
        // The action data module's actions after the window's own.
        for (QAction *a : actions())
            if (!liste.contains(a))
                liste << a;
        for (QAction *a : std::as_const(liste))
            if (a->isEnabled() && a->isVisible() && a->shortcuts().contains(kisayol->key())) {
                a->trigger();
                return true;
            }
        return false;
    }
    if (tip == QEvent::ShortcutOverride) {
        // Pause goes to the key handling of the window, not to the menu command it is also the key of.
        auto *k = static_cast<QKeyEvent *>(Olay);
        auto *w = qobject_cast<QWidget *>(Alici);
        if (w && (k->key() == Qt::Key_Print || (w->window() == this && k->key() == Qt::Key_Pause)) &&
            !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            k->accept();
            return true;
        }
        return false;
    }
    if (tip != QEvent::KeyPress || gTusYenidenGonderiliyor || !Alici || !Alici->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(Alici);
    auto *k = static_cast<QKeyEvent *>(Olay);
    // Only the delivery to the focused control (or to the window when nothing has the focus).
    QWidget *odak = QApplication::focusWidget();
    if (odak ? w != odak : !w->isWindow())
        return false;

    if (QWidget *modal = QApplication::activeModalWidget(); modal && w->window() == modal) {
        // A pressed button took the key; the dialog does not act on it a second time.
        if (DigerPencereTuslari(modal, k->key(), k->modifiers()))
            return true;
    }

    // There is no system-wide hot key for Print Screen here: the key takes the screenshot in every window of
    // the program.
    if (k->key() == Qt::Key_Print && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        EkranGoruntusuAl();
        return true;
    }

    const QChar yazilan = YazilanKarakter(k);
    if (!yazilan.isNull()) {
        if (KlavyeHarfTipi != 0 && yazilan.isLetter()) {
            const QChar buyuk = TurkceBuyukHarf(yazilan);
            if (buyuk != yazilan && HarfBuyutulsun(w, KlavyeHarfTipi)) {
                QKeyEvent yeni = TusuDegistir(*k, buyuk);
                gTusYenidenGonderiliyor = true;
                try {
                    QCoreApplication::sendEvent(w, &yeni);
                } catch (...) {
                    gTusYenidenGonderiliyor = false;
                    throw;
                }
                gTusYenidenGonderiliyor = false;
                return true;
            }
        }
        auto *para = qobject_cast<TvxCurrencyEdit *>(AsilKontroluBul(w));
        if (para && Servisler.ParaAlaniHesapMakinesiKancasi && QStringLiteral("*+-/").contains(yazilan)) {
            const QString metin = para->text();
            const bool tumuSecili = para->hasSelectedText() && para->selectedText() == metin;
            if (!metin.isEmpty() && (tumuSecili || SecimBaslangici(para) > 0)) {
                Servisler.ParaAlaniHesapMakinesiKancasi(para, metin + yazilan);
                return true;
            }
        }
    }

    if (w->window() != this)
        return false;
    if (k->key() == Qt::Key_Escape && UygulamaMenusuAcik()) {
        // The backstage view (the print preview among its pages) lies over the screen: Esc closes it and goes back
        // no further.
        UygulamaMenusu->Kapat();
        return true;
    }
    if (FormKeyDown(k))
        return true;
    if (k->key() == Qt::Key_Escape) {
        // An open find panel closes first, and the key ends there.
        if (AramaPaneliniKapat(nullptr))
            return true;
        return FormKeyPress(k);
    }
    return false;
}

bool TMerkez::DigerPencereTuslari(QWidget *D, int Key, Qt::KeyboardModifiers Shift)
{
    if (!D)
        return false;
    bool basildi = false;
    const TvxDugmeIslem islem = TusToDugmeIslemi(*this, Key, Shift);
    if (islem != diYok)
        basildi = IlkDugmeyeBas(D, [islem](QAbstractButton *b) {
            if (auto *d = qobject_cast<TvxDugme *>(b))
                return d->Islem == islem;
            return islem == diKapat && b->objectName() == QLatin1String("btnKapat");
        });
    // The save key confirms a dialog the way Enter on its last field does.
    if (!basildi && islem == diKaydet)
        basildi = DialoguOnayla(D);
    const TTus tus = TusToMenuTusu(*this, Key, Shift);
    if (tus != tuYok) {
        if (tus == tuHesapMakinesi && Servisler.HesapMakinesiKancasi &&
            !(Servisler.HesapMakinesiAcikKancasi && Servisler.HesapMakinesiAcikKancasi()))
            Servisler.HesapMakinesiKancasi();
        const bool dugme = IlkDugmeyeBas(D, [tus](QAbstractButton *b) {
            const QVariant t = b->property(MenuDugmesiTusu);
            return t.isValid() && t.toInt() == int(tus);
        });
        basildi = dugme || basildi;
        // Menu buttons of the control library: the key command presses the first visible one of that key, its
        // enabled state not asked.
        if (!dugme && MenuDugmesiTusKomutu(D, quint8(tus)))
            basildi = true;
    }
    return basildi;
}

// ---- Focus ----

void TMerkez::OdakDegisti(QWidget *Yeni)
{
    TVelnaProje *gezgin = Gezgin();
    QWidget *asil = AsilKontroluBul(Yeni);
    if (asil && gezgin && gezgin->AktifVelnaForm && !gezgin->FormAciliyor && !asil->isWindow() && gezgin->AktifForm &&
        gezgin->AktifForm->isAncestorOf(asil))
        gezgin->AktifVelnaForm->SonAktifKontrol = asil;
    if (ESCDavranisSekli == escGerialveOncekiEkranaDon) {
        if (!Yeni)
            AktifKontrolGirisDegeri.clear();
        else if (!qobject_cast<QDateTimeEdit *>(asil ? asil : Yeni))
            AktifKontrolGirisDegeri = KontrolDegeriMetni(Yeni);
    }
}
