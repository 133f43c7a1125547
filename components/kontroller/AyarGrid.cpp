#include "components/kontroller/AyarGrid.h"

#include "common/DosyaYazici.h"
#include "components/kontroller/Kod1254.h"
#include "framework/KucukKontroller.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEditorSatiri = 101;
const QString kKendiBicimi = u"TIZGARA 1"_s;

QColor renk(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

} // namespace

// Fixed cells in the header colour and not editable; in the property-grid mode the borders and the row's
// editor of the value column.
class TIzgaraTemsilcisi : public QStyledItemDelegate
{
public:
    explicit TIzgaraTemsilcisi(TIzgara *izgara) : QStyledItemDelegate(izgara), fIzgara(izgara) {}

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &i) const override
    {
        if (sabit(i)) {
            p->fillRect(secenek.rect, fIzgara->palette().button());
            p->setPen(fIzgara->palette().buttonText().color());
            p->drawText(secenek.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, i.data().toString());
        } else {
            QStyledItemDelegate::paint(p, secenek, i);
        }
        if (fIzgara->IzgaraTipi() != itOzellikIzgarasi)
            return;
        const QRect r = secenek.rect;
        p->save();
        p->setPen(QPen(renk(fIzgara->GridLineColor), 1));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (i.column() == 1)
            p->drawLine(r.topLeft(), r.bottomLeft());
        if (i.column() == 1 || i.column() == 2)
            p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &i) const override
    {
        if (sabit(i))
            return nullptr;
        const TEditorType tip =
            fIzgara->IzgaraTipi() == itOzellikIzgarasi && i.column() == 2 ? fIzgara->SatirEditoru(i.row()) : edNormal;
        switch (tip) {
        case edSpinEdit: {
            auto *s = new QSpinBox(ust);
            s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            return s;
        }
        case edComboList: {
            auto *c = new QComboBox(ust);
            c->setEditable(true);
            return c;
        }
        case edDateEdit: {
            auto *d = new QDateEdit(ust);
            d->setDisplayFormat(u"dd.MM.yyyy"_s);
            return d;
        }
        case edFloat: {
            auto *e = new QLineEdit(ust);
            e->setValidator(new QDoubleValidator(e));
            return e;
        }
        case edNormal:
            break;
        }
        return QStyledItemDelegate::createEditor(ust, secenek, i);
    }

    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        const QString metin = i.data(Qt::EditRole).toString();
        if (auto *s = qobject_cast<QSpinBox *>(editor))
            s->setValue(metin.toInt());
        else if (auto *c = qobject_cast<QComboBox *>(editor))
            c->setEditText(metin);
        else if (auto *d = qobject_cast<QDateEdit *>(editor))
            d->setDate(QDate::fromString(metin, u"dd.MM.yyyy"_s));
        else
            QStyledItemDelegate::setEditorData(editor, i);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        if (auto *s = qobject_cast<QSpinBox *>(editor))
            m->setData(i, QString::number(s->value()));
        else if (auto *c = qobject_cast<QComboBox *>(editor))
            m->setData(i, c->currentText());
        else if (auto *d = qobject_cast<QDateEdit *>(editor))
            m->setData(i, d->date().toString(u"dd.MM.yyyy"_s));
        else
            QStyledItemDelegate::setModelData(editor, m, i);
    }

private:
    bool sabit(const QModelIndex &i) const
    {
        return i.row() < fIzgara->FixedRows() || i.column() < fIzgara->FixedCols();
    }
    TIzgara *fIzgara;
};

TIzgara::TIzgara(QWidget *sahip) : QTableWidget(sahip), fEditorler(kEditorSatiri, edNormal)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    setColumnCount(5);
    QTableWidget::setRowCount(5);
    setItemDelegate(new TIzgaraTemsilcisi(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int satir, int kolon, int, int) { HucreSecildi(satir, kolon); });
}

void TIzgara::setAyar(TAyar *ayar)
{
    if (ayar)
        fAyar = ayar;
    AyarUygula();
}

void TIzgara::AyarUygula()
{
    if (!fAyar || AyarKullanma)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Base, renk(fAyar->Nesne_ZeminRengi));
    p.setColor(QPalette::Highlight, renk(fAyar->Nesne_AktifZeminRengi));
    p.setColor(QPalette::HighlightedText, renk(fAyar->Nesne_AktifFont));
    setPalette(p);
    if (fAyar->Nesne_Font)
        setFont(*fAyar->Nesne_Font);
    GecisTusu = fAyar->Nesne_GecisTusu;
}

void TIzgara::setIzgaraTipi(TIzgaraTipi tip)
{
    fTip = tip;
    if (tip != itOzellikIzgarasi)
        return;
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    if (columnCount() > 0)
        setColumnWidth(0, 13);
    setShowGrid(false);
}

void TIzgara::setFixedRows(int sayi)
{
    fSabitSatir = std::max(0, sayi);
    viewport()->update();
}

void TIzgara::setFixedCols(int sayi)
{
    fSabitKolon = std::max(0, sayi);
    viewport()->update();
}

QString TIzgara::Cells(int kolon, int satir) const
{
    const QTableWidgetItem *h = item(satir, kolon);
    return h ? h->text() : QString();
}

void TIzgara::setCells(int kolon, int satir, const QString &metin)
{
    if (satir < 0 || kolon < 0 || satir >= rowCount() || kolon >= columnCount())
        return;
    if (QTableWidgetItem *h = item(satir, kolon))
        h->setText(metin);
    else
        setItem(satir, kolon, new QTableWidgetItem(metin));
}

TEditorType TIzgara::SatirEditoru(int satir) const
{
    return satir >= 0 && satir < kEditorSatiri ? fEditorler.at(satir) : edNormal;
}

void TIzgara::SatirOzelligi(int satirNo, const QString &baslik, const QString &deger, TEditorType tip, int altSatir)
{
    setCells(1, satirNo, baslik);
    setCells(2, satirNo, deger);
    if (satirNo >= 0 && satirNo < kEditorSatiri)
        fEditorler[satirNo] = tip;
    if (altSatir > 0) {
        fDugumler[satirNo] = altSatir;
        fDugumAcik[satirNo] = true;
    }
}

bool TIzgara::DugumAcikMi(int satir) const
{
    return fDugumAcik.value(satir, false);
}

void TIzgara::DugumAcKapa(int satir)
{
    if (!fDugumler.contains(satir))
        return;
    const bool acik = !fDugumAcik.value(satir);
    fDugumAcik[satir] = acik;
    for (int r = satir + 1; r <= satir + fDugumler.value(satir) && r < rowCount(); ++r)
        setRowHidden(r, !acik);
}

void TIzgara::HucreSecildi(int satir, int kolon)
{
    if (fTip != itOzellikIzgarasi || satir < 0)
        return;
    if (kolon == 1) {
        // the title column is not for selecting: the value of the row takes it
        QApplication::beep();
        setCurrentCell(satir, 2);
        return;
    }
    if (kolon == 2)
        edit(currentIndex());
}

void TIzgara::SatirEkle(int satir)
{
    insertRow(satir);
}

void TIzgara::SatirSil(int satir)
{
    removeRow(satir);
}

bool TIzgara::event(QEvent *olay)
{
    // Tab is a key of the grid too, not only the focus chain's
    if (olay->type() == QEvent::KeyPress) {
        auto *t = static_cast<QKeyEvent *>(olay);
        if (t->key() == Qt::Key_Tab && !(t->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(t);
            return true;
        }
    }
    return QTableWidget::event(olay);
}

void TIzgara::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        return;
    }
    const int satir = currentRow();
    if (olay->modifiers() & Qt::AltModifier) {
        if (olay->key() == Qt::Key_Insert) {
            if (satir >= fSabitSatir)
                SatirEkle(satir);
            olay->accept();
            return;
        }
        if (olay->key() == Qt::Key_Delete) {
            const int veriSatiri = rowCount() - fSabitSatir;
            if (satir >= fSabitSatir && veriSatiri > 1) {
                SatirSil(satir);
            } else if (satir == fSabitSatir && veriSatiri == 1) {
                for (int k = 0; k < columnCount(); ++k)
                    if (QTableWidgetItem *h = item(satir, k))
                        h->setText(QString());
            }
            olay->accept();
            return;
        }
    }
    const bool enter = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    QChar tus = enter                        ? QChar(u'\r')
                : olay->key() == Qt::Key_Tab ? QChar(u'\t')
                                             : (olay->text().isEmpty() ? QChar() : olay->text().at(0));
    const QChar gecis = GecisTusu.isNull() ? QChar(u'\t') : GecisTusu;
    if (enter) {
        if (IlerlerkenSatirEkle && satir == rowCount() - 1) {
            // the added row starts empty
            QTableWidget::setRowCount(rowCount() + 1);
            for (int k = 0; k < columnCount(); ++k)
                delete takeItem(rowCount() - 1, k);
        }
        if (satir + 1 < rowCount())
            setCurrentCell(satir + 1, std::max(currentColumn(), fSabitKolon));
        olay->accept();
        return;
    }
    if (!tus.isNull() && tus == gecis) {
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (w->isEnabled() && w->isVisibleTo(window()) && (w->focusPolicy() & Qt::TabFocus) && !isAncestorOf(w)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        olay->accept();
        return;
    }
    if (olay->key() == Qt::Key_Tab) {
        QTableWidget::focusNextPrevChild(true);
        olay->accept();
        return;
    }
    QTableWidget::keyPressEvent(olay);
}

void TIzgara::DosyayaKaydet(const QString &dosyaAdi, bool sadeceIcerik)
{
    QStringList satirlar;
    if (!sadeceIcerik)
        satirlar << kKendiBicimi;
    satirlar << QString::number(columnCount()) << QString::number(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        for (int k = 0; k < columnCount(); ++k)
            satirlar << SatirDegeriniKacisla(Cells(k, r), sadeceIcerik);
    const QString metin = satirlar.join(u"\r\n"_s) + u"\r\n"_s;
    const QByteArray veri = sadeceIcerik ? Kod1254Kodla(metin) : metin.toUtf8();
    QString hata;
    if (!DosyayaYaz(dosyaAdi, veri, &hata))
        throw std::runtime_error(hata.toStdString());
    viewport()->update();
}

void TIzgara::DosyadanYukle(const QString &dosyaAdi, bool sadeceIcerik)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(u"%1 dosyası okunamadı: %2"_s.arg(dosyaAdi, f.errorString()).toStdString());
    const QByteArray veri = f.readAll();
    QStringList satirlar = (sadeceIcerik ? Kod1254Coz(veri) : QString::fromUtf8(veri)).split(u'\n');
    for (QString &s : satirlar)
        if (s.endsWith(u'\r'))
            s.chop(1);
    qsizetype i = 0;
    if (!sadeceIcerik) {
        if (satirlar.value(0) != kKendiBicimi)
            throw std::runtime_error(u"%1 bir tablo dosyası değil."_s.arg(dosyaAdi).toStdString());
        ++i;
    }
    if (i + 2 > satirlar.size())
        return;
    const int kolonlar = std::max(0, satirlar.at(i++).toInt());
    const int sat = std::max(0, satirlar.at(i++).toInt());
    setUpdatesEnabled(false);
    clearContents();
    setColumnCount(kolonlar);
    QTableWidget::setRowCount(sat);
    // a short file keeps what was read
    const qsizetype son = satirlar.size() - (satirlar.last().isEmpty() ? 1 : 0);
    for (int h = 0; h < sat * kolonlar && i < son; ++h)
        setCells(h % kolonlar, h / kolonlar, SatirDegeriniCoz(satirlar.at(i++)));
    setUpdatesEnabled(true);
}
