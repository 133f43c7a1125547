#pragma once

#include "components/kontroller/AkilliAlan.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

// ---- The built-in button pictures ----

// The picture of a resource name such as "TAKVIM_SAG02" (base name and state: 01 normal, 02 hot, 03 pressed,
// 04 disabled) on a key-colour background; a null image for a name that is not one of them.
QImage YerlesikDugmeResmi(const QString &Ad);
// The base name of a built-in picture ("DU_TARIH"), empty for dr_Yok.
QString DugmeResmiTabanAdi(TDugmeResmi Resim);
// Draws the picture leaving out every pixel of the colour found at the key pixel.
void SaydamResimCiz(QPainter &Tuval, const QPoint &Konum, const QImage &Resim, const QPoint &AnahtarPikseli);

// ---- The drawn button ----

enum TXPControlButtonLayout : quint8 { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TAngle : quint8 { angNormal, ang90, ang180, ang270 };

class TXPControlButton;

// The colours of a drawn button; the drawing uses ActiveCaption and Disabled, the others are kept for the owner.
class TXPControlButtonColors
{
public:
    explicit TXPControlButtonColors(TXPControlButton *Sahip);

    QColor ActiveCaption() const { return fActiveCaption; }
    void SetActiveCaption(const QColor &Renk) { Ata(fActiveCaption, Renk); }
    QColor ActiveRect() const { return fActiveRect; }
    void SetActiveRect(const QColor &Renk) { Ata(fActiveRect, Renk); }
    QColor BtnFirst() const { return fBtnFirst; }
    void SetBtnFirst(const QColor &Renk) { Ata(fBtnFirst, Renk); }
    QColor BtnLast() const { return fBtnLast; }
    void SetBtnLast(const QColor &Renk) { Ata(fBtnLast, Renk); }
    QColor Disabled() const { return fDisabled; }
    void SetDisabled(const QColor &Renk) { Ata(fDisabled, Renk); }
    QColor FocusRect() const { return fFocusRect; }
    void SetFocusRect(const QColor &Renk) { Ata(fFocusRect, Renk); }
    QColor OutRect() const { return fOutRect; }
    void SetOutRect(const QColor &Renk) { Ata(fOutRect, Renk); }

private:
    void Ata(QColor &Alan, const QColor &Renk);
    TXPControlButton *fSahip;
    QColor fActiveCaption, fActiveRect, fBtnFirst, fBtnLast, fDisabled, fFocusRect, fOutRect;
};

// Each component moved by the step (a negative step darkens), kept within 0 to 255.
QColor RenkAdimi(const QColor &Renk, int Adim);

// A small button drawn with the application's style: a built-in or own picture and a caption; also a check
// button with radio-style groups among the buttons of one parent.
class TXPControlButton : public QWidget
{
    Q_OBJECT
public:
    explicit TXPControlButton(QWidget *parent = nullptr);

    quint16 GroupIndex() const { return fGroupIndex; }
    void SetGroupIndex(quint16 Deger) { fGroupIndex = Deger; }
    QString Caption() const { return fCaption; }
    void SetCaption(const QString &Deger);
    TAngle Angle() const { return fAngle; }
    void SetAngle(TAngle Deger);
    TXPControlButtonLayout Layout() const { return fLayout; }
    void SetLayout(TXPControlButtonLayout Deger);
    TXPControlButtonColors &CustomColors() { return fRenk; }
    bool Checked() const { return fChecked; }
    // Only a checkable button changes, and only when OnChecked lets it; a checked one unchecks its group.
    void SetChecked(bool Deger);
    bool Checkable() const { return fCheckable; }
    void SetCheckable(bool Deger) { fCheckable = Deger; }
    QImage Glyph() const { return fGlyph; }
    void SetGlyph(const QImage &Deger);
    Qt::Alignment Alignment() const { return fAlignment; }
    void SetAlignment(Qt::Alignment Deger);
    TDugmeResmi OtomatikDugmeResmi() const { return fOtomatikDugmeResmi; }
    void SetOtomatikDugmeResmi(TDugmeResmi Deger);

    std::function<void(TXPControlButton *)> OnClick;
    // Asked before the checked state changes; Accept comes in true.
    std::function<void(TXPControlButton *, bool Value, bool &Accept)> OnChecked;

    void BeginUpdate() { fUpdating = true; }
    void EndUpdate();
    // The release message of the owner: a pressed button lets go.
    void BirakmaMesaji(int Parametre);
    // A dialog character: the caption's accelerator clicks an enabled button that can take the focus.
    bool DialogKarakteri(QChar Karakter);

    bool Basili() const { return fDurumBasili; }
    bool Uzerinde() const { return fDurumAktif; }
    // 0 normal, 1 hot, 2 pressed, 3 disabled.
    int CizimDurumu() const;
    // The resource picture drawn now ("DU_TARIH04"), empty when none.
    QString ResimAdi() const;
    // Whether the caption wraps at this size and layout.
    bool SozcukKaydirir() const;

    void Yenile();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void changeEvent(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    void Tikla();
    void KisayoluKur();

    bool fUpdating = false;
    TAngle fAngle = angNormal;
    TXPControlButtonLayout fLayout = blGlyphLeft;
    QString fCaption = QStringLiteral("_XPBtn_");
    TXPControlButtonColors fRenk;
    bool fDurumBasili = false;
    bool fDurumAktif = false;
    quint16 fGroupIndex = 0;
    bool fChecked = false;
    bool fCheckable = false;
    QImage fGlyph;
    Qt::Alignment fAlignment = Qt::AlignHCenter;
    TDugmeResmi fOtomatikDugmeResmi = dr_Yok;
    QSize fBolgeBoyutu;
    int fKisayol = 0;
};
