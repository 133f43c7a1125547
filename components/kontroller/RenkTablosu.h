#pragma once

#include "common/Renk.h"

#include <QList>
#include <QTableWidget>

#include <functional>

enum TRenkTablosuTipi : quint8 { rtt16, rtt48, rttOffice, rttExtra };

// The palette of a kind, row by row ($00BBGGRR), without the automatic row.
QList<QList<TRenk>> RenkPaleti(TRenkTablosuTipi Tip);
// The cell size of a kind.
QSize RenkHucresiBoyutu(TRenkTablosuTipi Tip);
// The shades of one column of the extra palette: Satir rows, the base colour in the middle, quantised to steps
// of 8; Yumusak columns stay softer and lighten only up to 192.
QList<TRenk> RenkTonlari(TRenk Taban, bool Yumusak, int Satir);

// A grid of colour swatches picked by click or Enter; optionally a top row "Otomatik Renk" standing for -1.
class TRenkTablosu : public QTableWidget
{
    Q_OBJECT
public:
    explicit TRenkTablosu(QWidget *parent = nullptr);

    TRenkTablosuTipi RenkTablosuTipi() const { return fRenkTablosuTipi; }
    void SetRenkTablosuTipi(TRenkTablosuTipi Deger);
    bool OtomatikRenkSecenegi() const { return fOtomatikRenkSecenegi; }
    void SetOtomatikRenkSecenegi(bool Deger);
    qint32 Renk() const { return fRenk; }
    // Selects the colour's first cell (the top row for -1 with the automatic row); no cell leaves the selection.
    void SetRenk(qint32 Deger);
    // The colour of the current cell; a text that is no number counts as 0.
    qint32 AktifRenk() const;
    std::function<void(TRenkTablosu *)> OnRenkSecildi;

    // The cell's text (its colour as decimal text).
    QString Cells(int Sutun, int Satir) const;
    void SetCells(int Sutun, int Satir, const QString &Metin);

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void Kur();
    void BoyutaUy();
    void Sec();

    TRenkTablosuTipi fRenkTablosuTipi = rtt16;
    bool fOtomatikRenkSecenegi = false;
    qint32 fRenk = 0;
};
