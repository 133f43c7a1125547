/*
 * Lists the pictures of a TResimListesi in a dialog, one row each, with the count in the status
 * line. Yenile copies number, file name and image into list widget items, and the TResimSatiri
 * delegate measures and paints the rows from that item data. The rows are a snapshot, so changes
 * to the list appear after the next Yenile. The dialog keeps only a reference, and the list must
 * outlive it.
 */
#include "components/kontroller/ResimListesiGoruntuleyici.h"

#include "components/kontroller/ResimListesi.h"

#include "ui_ResimListesiGoruntuleyici.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int Bosluk = 4;
// A role of its own, so the image reaches the delegate as a full QImage beside the display text.
constexpr int ResimRolu = Qt::UserRole + 1;

// Draws a row as the list shows it: the picture at the left, the text beside it, centred on the row.
class TResimSatiri : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = secenek;
        initStyleOption(&o, index);
        p->save();
        const bool secili = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, secili ? o.palette.highlight() : o.palette.base());
        const QImage resim = index.data(ResimRolu).value<QImage>();
        int x = o.rect.left() + Bosluk;
        if (!resim.isNull()) {
            p->drawImage(QPoint(x, o.rect.top() + Bosluk), resim);
            // The text starts after the picture and a second gap; without a picture it starts at
            // the first gap. A 32-pixel picture puts it 4 + 32 + 4 = 40 pixels from the row's left
            // edge.
            x += resim.width() + Bosluk;
        }
        p->setPen(secili ? o.palette.highlightedText().color() : o.palette.text().color());
        p->setFont(o.font);
        p->drawText(QRect(x, o.rect.top(), o.rect.right() - x, o.rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        const QImage resim = index.data(ResimRolu).value<QImage>();
        const QFontMetrics olcu(secenek.font);
        const QString metin = index.data(Qt::DisplayRole).toString();
        const int yukseklik = std::max(resim.height(), olcu.height()) + 2 * Bosluk;
        // Must agree with the layout in paint: a gap before the picture, one between and one after
        // the text. A 32x32 picture with text 80 wide and 16 high needs 32 + 80 + 12 = 124 by 32 +
        // 8 = 40.
        return QSize(resim.width() + olcu.horizontalAdvance(metin) + 3 * Bosluk, yukseklik);
    }
};

} // namespace

TResimListesiGoruntuleyici::TResimListesiGoruntuleyici(const TResimListesi &Liste, QWidget *Ebeveyn)
    : QDialog(Ebeveyn), fListe(Liste), ui(std::make_unique<Ui::TResimListesiGoruntuleyici>())
{
    // Creates the widgets that ui->Liste and ui->Durum point to, so it comes before their use;
    // Yenile comes last because it also writes to fDurum.
    ui->setupUi(this);
    ui->Liste->setItemDelegate(new TResimSatiri(ui->Liste));
    fDurum = new QLabel(this);
    ui->Durum->addWidget(fDurum, 1);
    Yenile();
}

TResimListesiGoruntuleyici::~TResimListesiGoruntuleyici() = default;

QString TResimListesiGoruntuleyici::OgeMetni(int Index, const QString &DosyaAdi)
{
    // List indexes start at 0 and the shown numbers at 1.
    return QString::number(Index + 1) + u". "_s + DosyaAdi;
}

void TResimListesiGoruntuleyici::Yenile()
{
    ui->Liste->clear();
    const TResimler &resimler = fListe.Resimler();
    for (int i = 0; i < resimler.Count(); ++i) {
        const TXResim *r = resimler.Items(i);
        // Passing the list widget as parent appends the item and hands over its ownership; the
        // clear() above deletes the items of the previous run.
        auto *oge = new QListWidgetItem(OgeMetni(i, r->DosyaAdi), ui->Liste);
        oge->setData(ResimRolu, r->Resim());
    }
    fDurum->setText(QString::number(resimler.Count()) + u" adet resim listelendi."_s);
}

QListWidget *TResimListesiGoruntuleyici::Liste() const
{
    return ui->Liste;
}

QString TResimListesiGoruntuleyici::DurumMetni() const
{
    return fDurum->text();
}
