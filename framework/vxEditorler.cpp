#include "framework/vxEditorler.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "framework/MesajKutusu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

QChar YazilanKarakter(const QKeyEvent *olay)
{
    if (olay->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return QChar();
    const QString metin = olay->text();
    if (metin.size() != 1 || metin.at(0).unicode() < 32 || metin.at(0).unicode() == 127)
        return QChar();
    return metin.at(0);
}

QKeyEvent TusuDegistir(const QKeyEvent &olay, QChar tus)
{
    return QKeyEvent(olay.type(), olay.key(), olay.modifiers(), olay.nativeScanCode(), olay.nativeVirtualKey(),
                     olay.nativeModifiers(), QString(tus), olay.isAutoRepeat(), ushort(olay.count()));
}

void KarakterTipiyleIlet(QKeyEvent *olay, const QString &metin, int konum, TvxKarakterTipi tip,
                         const std::function<void(QKeyEvent *)> &ilet)
{
    const QChar yazilan = YazilanKarakter(olay);
    if (yazilan.isNull()) {
        ilet(olay);
        return;
    }
    QChar tus = yazilan;
    KarakterTipiniUygula(metin, tus, konum, tip);
    if (tus == yazilan) {
        ilet(olay);
        return;
    }
    QKeyEvent yeni = TusuDegistir(*olay, tus);
    ilet(&yeni);
    olay->setAccepted(yeni.isAccepted());
}

int SecimBaslangici(const QLineEdit *editor)
{
    return editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
}

QAction *LineEditDugmesi(QLineEdit *editor, const QString &baslik, const std::function<void()> &basildi)
{
    auto *dugme = new QAction(editor);
    dugme->setText(baslik);
    // The caption drawn as the icon: a line edit shows only the icons of its actions.
    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setPen(editor->palette().color(QPalette::ButtonText));
        p.drawText(resim.rect(), Qt::AlignCenter, baslik.left(3));
    }
    dugme->setIcon(QIcon(resim));
    QObject::connect(dugme, &QAction::triggered, editor, basildi);
    editor->addAction(dugme, QLineEdit::TrailingPosition);
    return dugme;
}

namespace {

QVariant MetinDegeri(const QString &metin)
{
    return metin.isEmpty() ? QVariant() : QVariant(metin);
}

} // namespace

// ---- TvxTextEdit ----

TvxTextEdit::TvxTextEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
}

QVariant TvxTextEdit::EditValue() const
{
    return MetinDegeri(text());
}

void TvxTextEdit::setEditValue(const QVariant &deger)
{
    setText(DegerdenMetin(deger));
}

void TvxTextEdit::keyPressEvent(QKeyEvent *olay)
{
    KarakterTipiyleIlet(olay, text(), SecimBaslangici(this), KarakterTipi,
                        [this](QKeyEvent *o) { QLineEdit::keyPressEvent(o); });
}

// ---- TvxMemo ----

TvxMemo::TvxMemo(QWidget *parent) : QPlainTextEdit(parent), TvxEditorTemeli(this)
{
}

QVariant TvxMemo::EditValue() const
{
    return MetinDegeri(toPlainText());
}

void TvxMemo::setEditValue(const QVariant &deger)
{
    setPlainText(DegerdenMetin(deger));
}

void TvxMemo::keyPressEvent(QKeyEvent *olay)
{
    KarakterTipiyleIlet(olay, toPlainText(), textCursor().selectionStart(), KarakterTipi,
                        [this](QKeyEvent *o) { QPlainTextEdit::keyPressEvent(o); });
}

// ---- TvxButtonEdit ----

TvxButtonEdit::TvxButtonEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
    DugmeEkle(QStringLiteral("..."));
}

QVariant TvxButtonEdit::EditValue() const
{
    return MetinDegeri(text());
}

void TvxButtonEdit::setEditValue(const QVariant &deger)
{
    setText(DegerdenMetin(deger));
}

int TvxButtonEdit::DugmeEkle(const QString &baslik)
{
    const int indeks = int(fDugmeler.size());
    fDugmeler.append(LineEditDugmesi(this, baslik, [this, indeks] { DugmeyeBas(indeks); }));
    return indeks;
}

void TvxButtonEdit::DugmeleriTemizle()
{
    for (const QPointer<QAction> &d : std::as_const(fDugmeler))
        delete d.data();
    fDugmeler.clear();
}

QAction *TvxButtonEdit::Dugme(int indeks) const
{
    return indeks >= 0 && indeks < fDugmeler.size() ? fDugmeler.at(indeks).data() : nullptr;
}

void TvxButtonEdit::DugmeyeBas(int indeks)
{
    if (indeks < 0 || indeks >= fDugmeler.size())
        return;
    if (OnButtonClick)
        OnButtonClick(this, indeks);
    Q_EMIT DugmeTiklandi(indeks);
}

void TvxButtonEdit::keyPressEvent(QKeyEvent *olay)
{
    KarakterTipiyleIlet(olay, text(), SecimBaslangici(this), KarakterTipi,
                        [this](QKeyEvent *o) { QLineEdit::keyPressEvent(o); });
}

// ---- TvxHyperLinkEdit ----

TvxHyperLinkEdit::TvxHyperLinkEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
}

QVariant TvxHyperLinkEdit::EditValue() const
{
    return MetinDegeri(text());
}

void TvxHyperLinkEdit::setEditValue(const QVariant &deger)
{
    setText(DegerdenMetin(deger));
}

void TvxHyperLinkEdit::Ac()
{
    const QString adres = text().trimmed();
    if (!adres.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(adres));
}

void TvxHyperLinkEdit::mouseDoubleClickEvent(QMouseEvent *olay)
{
    if (isReadOnly())
        Ac();
    else
        QLineEdit::mouseDoubleClickEvent(olay);
}

// ---- TvxPopupEdit ----

TvxPopupEdit::TvxPopupEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
    LineEditDugmesi(this, QStringLiteral("▾"), [this] { PopupAcik() ? PopupKapat() : PopupAc(); });
}

QVariant TvxPopupEdit::EditValue() const
{
    return MetinDegeri(text());
}

void TvxPopupEdit::setEditValue(const QVariant &deger)
{
    setText(DegerdenMetin(deger));
}

void TvxPopupEdit::PopupAc()
{
    if (!PopupControl)
        return;
    PopupControl->setParent(this, Qt::Popup);
    PopupControl->move(mapToGlobal(QPoint(0, height())));
    PopupControl->show();
}

void TvxPopupEdit::PopupKapat()
{
    if (PopupControl)
        PopupControl->hide();
}

bool TvxPopupEdit::PopupAcik() const
{
    return PopupControl && PopupControl->isVisible();
}

void TvxPopupEdit::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Down && (olay->modifiers() & Qt::AltModifier)) {
        PopupAc();
        return;
    }
    KarakterTipiyleIlet(olay, text(), SecimBaslangici(this), KarakterTipi,
                        [this](QKeyEvent *o) { QLineEdit::keyPressEvent(o); });
}

// ---- TvxComboBox ----

TvxComboBox::TvxComboBox(QWidget *parent) : QComboBox(parent), TvxEditorTemeli(this)
{
}

TvxKarakterTipi TvxComboBox::EtkinKarakterTipi() const
{
    return fProperties.KarakterTipi != ktNormal ? fProperties.KarakterTipi : KarakterTipi;
}

QVariant TvxComboBox::EditValue() const
{
    return MetinDegeri(currentText());
}

void TvxComboBox::setEditValue(const QVariant &deger)
{
    const QString metin = DegerdenMetin(deger);
    const int indeks = metin.isEmpty() ? -1 : findText(metin);
    setCurrentIndex(indeks);
    if (isEditable())
        setEditText(metin);
}

void TvxComboBox::keyPressEvent(QKeyEvent *olay)
{
    const QLineEdit *satir = lineEdit();
    const QString metin = satir ? satir->text() : currentText();
    const int konum = satir ? SecimBaslangici(satir) : int(metin.size());
    KarakterTipiyleIlet(olay, metin, konum, EtkinKarakterTipi(), [this](QKeyEvent *o) { QComboBox::keyPressEvent(o); });
}

// ---- TvxCheckComboBox ----

TvxCheckComboBox::TvxCheckComboBox(QWidget *parent) : QComboBox(parent), TvxEditorTemeli(this)
{
    setModel(new QStandardItemModel(this));
    connect(static_cast<QStandardItemModel *>(model()), &QStandardItemModel::itemChanged, this, [this] {
        update();
        Q_EMIT IsaretlerDegisti();
    });
    // A click toggles the item and keeps the list open.
    connect(view(), &QAbstractItemView::pressed, this,
            [this](const QModelIndex &i) { IsaretAta(i.row(), !Isaretli(i.row())); });
}

void TvxCheckComboBox::OgeEkle(const QString &metin, bool isaretli)
{
    auto *oge = new QStandardItem(metin);
    // Not user-checkable: the press handler toggles, so the view's own toggle would undo it.
    oge->setFlags(Qt::ItemIsEnabled);
    oge->setData(isaretli ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    static_cast<QStandardItemModel *>(model())->appendRow(oge);
}

bool TvxCheckComboBox::Isaretli(int indeks) const
{
    return indeks >= 0 && indeks < count() && itemData(indeks, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TvxCheckComboBox::IsaretAta(int indeks, bool isaretli)
{
    if (indeks >= 0 && indeks < count() && Isaretli(indeks) != isaretli)
        setItemData(indeks, isaretli ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QString TvxCheckComboBox::IsaretliMetin() const
{
    QStringList metinler;
    for (int i = 0; i < count(); ++i)
        if (Isaretli(i))
            metinler << itemText(i);
    return metinler.join(QStringLiteral(";"));
}

QVariant TvxCheckComboBox::EditValue() const
{
    qint64 bitler = 0;
    for (int i = 0; i < count() && i < 63; ++i)
        if (Isaretli(i))
            bitler |= qint64(1) << i;
    return bitler;
}

void TvxCheckComboBox::setEditValue(const QVariant &deger)
{
    const qint64 bitler = DegerBosMu(deger) ? 0 : DegerdenInt64(deger);
    for (int i = 0; i < count(); ++i)
        IsaretAta(i, i < 63 && (bitler >> i) & 1);
}

void TvxCheckComboBox::keyPressEvent(QKeyEvent *olay)
{
    const QString metin = IsaretliMetin();
    KarakterTipiyleIlet(olay, metin, int(metin.size()), KarakterTipi,
                        [this](QKeyEvent *o) { QComboBox::keyPressEvent(o); });
}

void TvxCheckComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox secenek;
    initStyleOption(&secenek);
    secenek.currentText = IsaretliMetin();
    p.drawComplexControl(QStyle::CC_ComboBox, secenek);
    p.drawControl(QStyle::CE_ComboBoxLabel, secenek);
}

// ---- TvxImageComboBox ----

TvxImageComboBox::TvxImageComboBox(QWidget *parent) : QComboBox(parent), TvxEditorTemeli(this)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant yeni = EditValue();
        if (yeni != fSonDeger || yeni.isNull() != fSonDeger.isNull()) {
            fSonDeger = yeni;
            Q_EMIT DegerDegisti();
        }
    });
}

void TvxImageComboBox::OgeEkle(const QVariant &deger, const QString &aciklama, int resimIndeksi)
{
    addItem(aciklama, deger);
    setItemData(count() - 1, resimIndeksi, Qt::UserRole + 1);
}

QVariant TvxImageComboBox::OgeDegeri(int indeks) const
{
    return indeks >= 0 && indeks < count() ? itemData(indeks) : QVariant();
}

int TvxImageComboBox::DegerIndeksi(const QVariant &deger) const
{
    if (DegerBosMu(deger))
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i) == deger)
            return i;
    const QString metin = DegerdenMetin(deger);
    for (int i = 0; i < count(); ++i)
        if (DegerdenMetin(itemData(i)) == metin)
            return i;
    return -1;
}

QVariant TvxImageComboBox::EditValue() const
{
    return OgeDegeri(currentIndex());
}

void TvxImageComboBox::setEditValue(const QVariant &deger)
{
    setCurrentIndex(DegerIndeksi(deger));
}

// ---- TvxCheckListBox ----

TvxCheckListBox::TvxCheckListBox(QWidget *parent) : QListWidget(parent), TvxEditorTemeli(this)
{
}

void TvxCheckListBox::OgeEkle(const QString &metin, bool isaretli)
{
    auto *oge = new QListWidgetItem(metin, this);
    oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
    oge->setCheckState(isaretli ? Qt::Checked : Qt::Unchecked);
}

// ---- TvxRadioGroup ----

TvxRadioGroup::TvxRadioGroup(QWidget *parent) : QGroupBox(parent), TvxEditorTemeli(this)
{
    new QVBoxLayout(this);
    connect(&fGrup, &QButtonGroup::idToggled, this, [this](int, bool secili) {
        if (secili)
            Q_EMIT DegerDegisti();
    });
}

int TvxRadioGroup::OgeEkle(const QString &baslik, const QVariant &deger)
{
    const int indeks = int(fDegerler.size());
    auto *dugme = new QRadioButton(baslik, this);
    layout()->addWidget(dugme);
    fGrup.addButton(dugme, indeks);
    fDegerler.append(deger);
    return indeks;
}

int TvxRadioGroup::ItemIndex() const
{
    return fGrup.checkedId();
}

void TvxRadioGroup::setItemIndex(int indeks)
{
    if (QAbstractButton *dugme = fGrup.button(indeks)) {
        dugme->setChecked(true);
    } else if (QAbstractButton *secili = fGrup.checkedButton()) {
        fGrup.setExclusive(false);
        secili->setChecked(false);
        fGrup.setExclusive(true);
    }
}

QVariant TvxRadioGroup::EditValue() const
{
    const int indeks = ItemIndex();
    if (indeks < 0)
        return QVariant();
    const QVariant &deger = fDegerler.at(indeks);
    return DegerBosMu(deger) ? QVariant(indeks) : deger;
}

void TvxRadioGroup::setEditValue(const QVariant &deger)
{
    int bulunan = -1;
    if (!DegerBosMu(deger)) {
        const QString metin = DegerdenMetin(deger);
        for (int i = 0; i < fDegerler.size() && bulunan < 0; ++i) {
            const QVariant &oge = fDegerler.at(i);
            if (DegerBosMu(oge) ? DegerdenMetin(QVariant(i)) == metin : DegerdenMetin(oge) == metin)
                bulunan = i;
        }
    }
    setItemIndex(bulunan);
}

// ---- TvxCheckBox, TvxRadioButton ----

TvxCheckBox::TvxCheckBox(QWidget *parent) : QCheckBox(parent), TvxEditorTemeli(this)
{
}

QVariant TvxCheckBox::EditValue() const
{
    return isChecked() ? ValueChecked : ValueUnchecked;
}

void TvxCheckBox::setEditValue(const QVariant &deger)
{
    setChecked(!DegerBosMu(deger) && deger.typeId() == ValueChecked.typeId() && deger == ValueChecked);
}

TvxRadioButton::TvxRadioButton(QWidget *parent) : QRadioButton(parent), TvxEditorTemeli(this)
{
}

// ---- TvxCurrencyEdit ----

TvxCurrencyEdit::TvxCurrencyEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { MetniOku(); });
}

void TvxCurrencyEdit::DugmeleriKur()
{
    for (const QPointer<QAction> &d : std::as_const(fDugmeler))
        delete d.data();
    fDugmeler.clear();
    for (int i = 0; i < fProperties.Buttons.size(); ++i)
        fDugmeler.append(LineEditDugmesi(this, fProperties.Buttons.at(i), [this, i] { DugmeyeBas(i); }));
}

void TvxCurrencyEdit::DugmeyeBas(int indeks)
{
    if (indeks >= 0 && indeks < fDugmeler.size() && fProperties.OnButtonClick)
        fProperties.OnButtonClick(this, indeks);
}

QVariant TvxCurrencyEdit::EditValue() const
{
    return fDeger;
}

namespace {

// What DisplayFormat asks of the amount's text: grouped when it holds ",", the digits after its "." the decimals.
TParaMetniSecenekleri GosterimBicimi(const QString &bicim, int ondalik)
{
    if (bicim.isEmpty())
        return {false, true, QChar(), std::clamp(ondalik, 0, 4)};
    const qsizetype nokta = bicim.indexOf(u'.');
    int hane = 0;
    for (qsizetype i = nokta < 0 ? bicim.size() : nokta + 1; i < bicim.size(); ++i)
        if (bicim.at(i) == u'0' || bicim.at(i) == u'#')
            ++hane;
    return {false, bicim.contains(u','), QChar(), std::min(hane, 4)};
}

} // namespace

void TvxCurrencyEdit::setEditValue(const QVariant &deger)
{
    if (DegerBosMu(deger) || (deger.typeId() == QMetaType::QString && deger.toString().trimmed().isEmpty())) {
        fDeger = fOnceki = QVariant();
        Goster();
        return;
    }
    Currency tutar;
    if (deger.typeId() == QMetaType::QString) {
        const QString metin = deger.toString().trimmed();
        bool tasti = false;
        if (!YazilanTutarOku(metin, tutar, &tasti))
            throw VariantDonusumHatasi(tasti ? TutarCokBuyukMesaji(metin).toStdString()
                                             : "Tutar olarak okunamayan değer: " + metin.toStdString());
    }
    try {
        if (ReelVariantTuruMu(deger.typeId()))
            tutar = ReeldenTutar(deger.toDouble());
        else if (deger.typeId() != QMetaType::QString)
            tutar = DegerdenParaBirimi(deger);
        Ata(tutar);
    } catch (const std::overflow_error &) {
        throw VariantDonusumHatasi(TutarCokBuyukMesaji(DegerdenMetin(deger)).toStdString());
    }
}

void TvxCurrencyEdit::Ata(Currency deger)
{
    fDeger = fOnceki = QVariant::fromValue(TutariOndaligaYuvarla(deger, fProperties.DecimalPlaces));
    Goster();
}

Currency TvxCurrencyEdit::Tutar() const
{
    return fDeger.isNull() ? Currency() : fDeger.value<Currency>();
}

void TvxCurrencyEdit::setTutar(Currency deger)
{
    Ata(deger);
}

double TvxCurrencyEdit::Value() const
{
    return Tutar().Ondalik();
}

void TvxCurrencyEdit::setValue(double deger)
{
    Ata(ReeldenTutar(deger));
}

Currency TvxCurrencyEdit::ReeldenTutar(double deger) const
{
    return Currency::Ondalikli(OndalikYuvarla(std::clamp(fProperties.DecimalPlaces, 0, 4), deger));
}

bool TvxCurrencyEdit::MetniOku()
{
    const QString metin = text().trimmed();
    if (metin.isEmpty()) {
        fDeger = QVariant();
        return true;
    }
    Currency tutar;
    bool tasti = false;
    if (!YazilanTutarOku(metin, tutar, &tasti))
        return !tasti;
    try {
        fDeger = QVariant::fromValue(TutariOndaligaYuvarla(tutar, fProperties.DecimalPlaces));
    } catch (const std::overflow_error &) {
        return false;
    }
    return true;
}

void TvxCurrencyEdit::Goster()
{
    if (fDeger.isNull()) {
        setText(QString());
        return;
    }
    const Currency tutar = fDeger.value<Currency>();
    if (!hasFocus()) {
        setText(ParaMetni(tutar, 0, GosterimBicimi(fProperties.DisplayFormat, fProperties.DecimalPlaces)));
        return;
    }
    setText(TutarDuzenlemeMetni(tutar));
}

void TvxCurrencyEdit::keyPressEvent(QKeyEvent *olay)
{
    const QChar tus = YazilanKarakter(olay);
    if (!tus.isNull()) {
        if (TutarAyracTusu(this, olay))
            return;
        if (!tus.isDigit() && !(tus == u'-' && SecimBaslangici(this) == 0))
            return;
    }
    QLineEdit::keyPressEvent(olay);
}

void TvxCurrencyEdit::focusInEvent(QFocusEvent *olay)
{
    QLineEdit::focusInEvent(olay);
    fOnceki = fDeger;
    Goster();
}

void TvxCurrencyEdit::focusOutEvent(QFocusEvent *olay)
{
    const QString metin = text();
    const bool okundu = MetniOku();
    // an amount beyond the money type leaves the one the editing began with
    if (okundu)
        fOnceki = fDeger;
    else
        fDeger = fOnceki;
    QLineEdit::focusOutEvent(olay);
    Goster();
    // the field is back on its amount before the notice, so leaving again finds nothing to tell
    if (!okundu)
        MesajKutusuGoster(TutarCokBuyukMesaji(metin), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
}

// ---- TvxSpinEdit ----

TvxSpinEdit::TvxSpinEdit(QWidget *parent) : QDoubleSpinBox(parent), TvxEditorTemeli(this)
{
    setDecimals(0);
    setRange(-2147483647.0, 2147483647.0);
}

QVariant TvxSpinEdit::EditValue() const
{
    if (decimals() == 0)
        return qint32(std::llround(value()));
    return value();
}

void TvxSpinEdit::setEditValue(const QVariant &deger)
{
    if (DegerBosMu(deger)) {
        setValue(0);
        return;
    }
    double sayi = 0;
    if (deger.typeId() == QMetaType::QString) {
        if (!KatiReelOku(deger.toString().trimmed(), sayi))
            throw VariantDonusumHatasi("Sayı olarak okunamayan değer: " + deger.toString().toStdString());
    } else {
        sayi = DegerdenParaBirimi(deger).Ondalik();
    }
    setValue(sayi);
}

// ---- TvxLabel, TvxProgressBar ----

TvxLabel::TvxLabel(QWidget *parent) : QLabel(parent), TvxEditorTemeli(this)
{
}

QVariant TvxLabel::EditValue() const
{
    return MetinDegeri(text());
}

void TvxLabel::setEditValue(const QVariant &deger)
{
    setText(DegerdenMetin(deger));
}

TvxProgressBar::TvxProgressBar(QWidget *parent) : QProgressBar(parent), TvxEditorTemeli(this)
{
}

QVariant TvxProgressBar::EditValue() const
{
    return value();
}

void TvxProgressBar::setEditValue(const QVariant &deger)
{
    setValue(DegerBosMu(deger) ? minimum() : DegerdenTamsayi(deger));
}

// ---- TvxRichEdit ----

TvxRichEdit::TvxRichEdit(QWidget *parent) : QTextEdit(parent), TvxEditorTemeli(this)
{
}

QStringList TvxRichEdit::Lines() const
{
    const QString metin = toPlainText();
    return metin.isEmpty() ? QStringList() : metin.split(u'\n');
}

void TvxRichEdit::setLines(const QStringList &satirlar)
{
    setPlainText(satirlar.join(u'\n'));
}

QVariant TvxRichEdit::EditValue() const
{
    return document()->isEmpty() ? QVariant() : QVariant(toHtml());
}

void TvxRichEdit::setEditValue(const QVariant &deger)
{
    const QString metin = DegerdenMetin(deger);
    if (Qt::mightBeRichText(metin))
        setHtml(metin);
    else
        setPlainText(metin);
}

// ---- TvxImage ----

TvxImage::TvxImage(QWidget *parent) : QLabel(parent), TvxEditorTemeli(this)
{
    setAlignment(Qt::AlignCenter);
}

QVariant TvxImage::EditValue() const
{
    return fVeri.isEmpty() ? QVariant() : QVariant(fVeri);
}

void TvxImage::setEditValue(const QVariant &deger)
{
    if (DegerBosMu(deger) || deger.toByteArray().isEmpty()) {
        fVeri.clear();
        clear();
        return;
    }
    QPixmap resim;
    if (!resim.loadFromData(deger.toByteArray()))
        throw std::invalid_argument("Resim verisi okunamadı.");
    fVeri = deger.toByteArray();
    setPixmap(resim);
}

void TvxImage::ResimAta(const QPixmap &resim)
{
    fVeri.clear();
    if (!resim.isNull()) {
        QBuffer tampon(&fVeri);
        tampon.open(QIODevice::WriteOnly);
        resim.save(&tampon, "PNG");
    }
    setPixmap(resim);
}
