#pragma once

#include <QColor>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

enum TCerceveSekli : quint8 { tcs3D = 0, tcsGirinti = 1 };
enum TBicim : quint8 { tpbNormal = 0, tpbEliptik = 1, tpbYuvarlakKose = 2 };

// The window region of a shape over a panel of the given size (an empty region for the plain rectangle: no mask).
QRegion PanelBolgesi(TBicim bicim, const QSize &boyut, int koseYuvalagi);

// The container panel: painted through the style, optionally shaped as an ellipse or with rounded corners, taking
// its colour from its owner when asked, and reporting the pointer entering and leaving it.
class TVelnaPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TVelnaPanel(QWidget *parent = nullptr);

    // Whether the style paints panels (a skin is active). A program-wide switch, on by default.
    static bool &KabukAktif();

    TBicim Bicim() const { return fBicim; }
    void SetBicim(TBicim bicim);
    int KoseYuvalagi() const { return fKoseYuvalagi; }
    void SetKoseYuvalagi(int yuvalak);
    // Applies the present shape again; reads always false.
    bool Tazele() const { return false; }
    void SetTazele(bool);
    bool Dikey() const { return fDikey; }
    void SetDikey(bool dikey);
    bool Yatay() const { return fYatay; }
    void SetYatay(bool yatay);
    int Cerceve() const { return fCerceve; }
    void SetCerceve(int cerceve);
    TCerceveSekli CerceveSekli() const { return fCerceveSekli; }
    void SetCerceveSekli(TCerceveSekli sekil);
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool ebeveyn);
    bool ParentColorCerceve() const { return fParentColorCerceve; }
    void SetParentColorCerceve(bool ebeveyn);
    bool Gecirgen() const { return fGecirgen; }
    void SetGecirgen(bool gecirgen);
    QPixmap ZeminResmi() const { return fZeminResmi; }
    void SetZeminResmi(const QPixmap &resim);
    QColor Color() const { return fColor; }
    void SetColor(const QColor &renk);
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int genislik);
    int Tag1 = 0;
    int Tag2 = 0;

    // Bordered: a line direction wanted, at least one line, and a border width.
    bool Cerceveli() const { return (fYatay || fDikey) && fCerceve >= 1 && fBorderWidth != 0; }

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseExit();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void SekliUygula(TBicim bicim);

    TBicim fBicim = tpbNormal;
    int fKoseYuvalagi = 0;
    bool fDikey = true;
    bool fYatay = true;
    int fCerceve = 0;
    TCerceveSekli fCerceveSekli = tcs3D;
    bool fParentColor = false;
    bool fParentColorCerceve = false;
    bool fGecirgen = false;
    QPixmap fZeminResmi;
    QColor fColor = QColor(240, 240, 240);
    int fBorderWidth = 0;
};
