#pragma once

#include "common/Renk.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

class TVelnaForm;
class TvxLabel;

// Small controls that screens place on their forms: a label with the classic label properties, a button running
// one of the form controller's commands, a painted check box, a panel background and a window-title frame.

// The settings component whose object colours, font and move-on key the framework's check box takes. Until the
// component library provides its own, this holds the values the framework reads.
class TAyar : public QObject
{
    Q_OBJECT
public:
    explicit TAyar(QObject *sahip = nullptr) : QObject(sahip) {}
    std::optional<QFont> Nesne_Font;
    // The colour of the active font.
    TRenk Nesne_AktifFont = 0;
    TRenk Nesne_ZeminRengi = 0xFFFFFF;
    TRenk Nesne_AktifZeminRengi = 0;
    QChar Nesne_GecisTusu = QChar(u'\r');
};

// ---- TAltmetin ----

enum TTextLayout : quint8 { tlTop, tlCenter, tlBottom };
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

class TAltmetin : public QLabel
{
    Q_OBJECT
public:
    explicit TAltmetin(QWidget *parent = nullptr);

    TAyar *Ayar() const { return fAyar; }
    // A null value keeps the settings component already set.
    void setAyar(TAyar *deger);
    int Tag1 = 0;
    int Tag2 = 0;

    TRenk Color() const { return fRenk; }
    void setColor(TRenk deger);
    TTextLayout Layout() const;
    void setLayout(TTextLayout deger);
    TAlignment Alignment() const;
    void setAlignment(TAlignment deger);
    bool WordWrap() const { return wordWrap(); }
    void setWordWrap(bool deger) { QLabel::setWordWrap(deger); }
    // Off: an "&" of the caption is shown as it is instead of marking the accelerator.
    bool ShowAccelChar() const { return fAccel; }
    void setShowAccelChar(bool deger);
    QString Caption() const { return fBaslik; }
    void setCaption(const QString &deger);

private:
    QPointer<TAyar> fAyar;
    TRenk fRenk = 0xFF00000F;
    bool fAccel = true;
    QString fBaslik;
};

// ---- TvxDugme ----

enum TvxDugmeIslem : quint8 {
    diYok,
    diHazirla,
    diYeni,
    diKaydet,
    diFarkliKaydet,
    diEkle,
    diDuzenle,
    diCikart,
    diEntegre,
    diSil,
    diTumunuSil,
    diYazdir,
    diInterneteGonder,
    diGonder,
    diOnIzleme,
    diBul,
    diSonrakiniBul,
    diDovizKuru,
    diGuvenlik,
    diDosyalar,
    diAyrintilar,
    diEntegreTanimlari,
    diTanimlar,
    diKapat
};

// A click runs OnClick, then, with a controller set, the controller's command for Islem.
class TvxDugme : public QPushButton
{
    Q_OBJECT
public:
    explicit TvxDugme(QWidget *parent = nullptr);
    TvxDugmeIslem Islem = diYok;
    QPointer<TVelnaForm> VelnaForm;
    std::function<void(QObject *gonderen)> OnClick;

private:
    void Tiklandi();
};

// ---- TIsaret ----

enum TDolguTipi : quint8 {
    dgYok,
    dgAlta,
    dgUste,
    dgSaga,
    dgSola,
    dgDikeyOrtaya,
    dgDikeyDisari,
    dgYatayOrtaya,
    dgYatayDisari
};

// A check box painted by itself: toggled by a click inside it or by the space bar (a press taken back by moving
// out or by Escape does not toggle); GecisTusu and Tab move the focus on.
class TIsaret : public QWidget
{
    Q_OBJECT
public:
    explicit TIsaret(QWidget *parent = nullptr);

    bool Isaret() const { return fIsaret; }
    void setIsaret(bool deger);
    QString Metin() const { return fMetin; }
    void setMetin(const QString &deger);
    TRenk AktifYaziRengi() const { return fAktifYaziRengi; }
    void setAktifYaziRengi(TRenk deger);
    TRenk AktifZeminRengi() const { return fAktifZeminRengi; }
    void setAktifZeminRengi(TRenk deger);
    TRenk ZeminRengi() const { return fZeminRengi; }
    void setZeminRengi(TRenk deger);
    TRenk KapaliRenk() const { return fKapaliRenk; }
    void setKapaliRenk(TRenk deger);
    int Cerceve() const { return fCerceve; }
    void setCerceve(int deger);
    TDolguTipi IsaretDolguTipi() const { return fIsaretDolguTipi; }
    void setIsaretDolguTipi(TDolguTipi deger);
    TAyar *Ayar() const { return fAyar; }
    // A non-null value is stored; then the settings' font, colours and move-on key are taken.
    void setAyar(TAyar *deger);
    // The null character means Tab.
    QChar GecisTusu = QChar(u'\r');
    int Tag1 = 0;
    int Tag2 = 0;
    double oranti = 1;
    bool Gecirgen = false;
    quint8 IsaretCerceve = 1;

    std::function<void(QObject *)> OnEnter;
    std::function<void(QObject *)> OnExit;
    std::function<void(QObject *)> Degisti;

    // A press is held (by the mouse or the space bar) and not yet released.
    bool Basili() const { return fMouseBasili || fSpaceBasili; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void keyReleaseEvent(QKeyEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    void changeEvent(QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void Degistir();

    QPointer<TAyar> fAyar;
    bool fMouseBasili = false;
    bool fSpaceBasili = false;
    QString fMetin;
    bool fIsaret = false;
    bool fTab = false;
    bool fBoyutDenetlendi = false;
    TRenk fAktifYaziRengi = 0xFF00000E;  // highlight text
    TRenk fAktifZeminRengi = 0xFF00000D; // highlight
    TRenk fZeminRengi = 0xFFFFFF;
    int fCerceve = 0;
    TRenk fKapaliRenk = 0x808080;
    TDolguTipi fIsaretDolguTipi = dgSola;
    TRenk fIsaretRengi = 0;
};

// ---- TVelnaBevel ----

enum TDolguPozisyon : quint8 { ppYok, ppSol, ppUst, ppSag, ppAlt };
enum TBevelCerceveStili : quint8 { bcsGirinti, bcsKabartma, bcsCerceve, bcsNormal };

// A panel background painted only with a skin; the program has none, so it paints nothing. Its frame, line and
// panel settings are kept for the screens that set them.
class TVelnaBevel : public QWidget
{
    Q_OBJECT
public:
    explicit TVelnaBevel(QWidget *parent = nullptr);

    int PanelCizgisi() const { return fDolguPanelGenisligi; }
    void setPanelCizgisi(int deger);
    TDolguPozisyon PanelPozisyonu() const { return fDolguPanelPozisyon; }
    void setPanelPozisyonu(TDolguPozisyon deger);
    bool Transparent() const { return fTransparent; }
    void setTransparent(bool deger);
    bool CerceveSol() const { return fCerceveSol; }
    void setCerceveSol(bool deger);
    bool CerceveSag() const { return fCerceveSag; }
    void setCerceveSag(bool deger);
    bool CerceveUst() const { return fCerceveUst; }
    void setCerceveUst(bool deger);
    bool CerceveAlt() const { return fCerceveAlt; }
    void setCerceveAlt(bool deger);
    TRenk Renk() const { return fRenk; }
    void setRenk(TRenk deger);
    TBevelCerceveStili Cerceve() const { return fCerceve; }
    void setCerceve(TBevelCerceveStili deger);
    TRenk CizgiRengi() const { return fCizgiRengi; }
    void setCizgiRengi(TRenk deger);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    template <class T> void Ata(T &alan, T deger)
    {
        alan = deger;
        update();
    }

    int fDolguPanelGenisligi = 15;
    TDolguPozisyon fDolguPanelPozisyon = ppYok;
    bool fTransparent = true;
    bool fCerceveSol = true, fCerceveSag = true, fCerceveUst = true, fCerceveAlt = true;
    TRenk fRenk = 0;
    TBevelCerceveStili fCerceve = bcsNormal;
    TRenk fCizgiRengi = 0;
};

// ---- TPencereBasligi ----

// The group box of the title band: paints the band's background picture stretched over itself, nothing else.
class TPencereBasligiPaneli : public QGroupBox
{
    Q_OBJECT
public:
    explicit TPencereBasligiPaneli(QWidget *parent = nullptr) : QGroupBox(parent) {}
    QPointer<QLabel> Zemin;

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// A window-title frame, 404 x 76: an icon at the left and the description beside it on the band's background.
class TPencereBasligi : public QFrame
{
    Q_OBJECT
public:
    explicit TPencereBasligi(QWidget *parent = nullptr);
    TPencereBasligiPaneli *Panel1 = nullptr;
    QLabel *Image2 = nullptr;
    TvxLabel *vxLabel2 = nullptr;
    // Hidden: holds the band's background.
    QLabel *Image1 = nullptr;
};
