#pragma once

#include "common/Renk.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QPainter;
class QTimer;

// Small pieces of the framework that belong to no one screen: splitting a text at separators, named groups of
// controls shown, enabled and moved as one, the category-button menus and their style, and the watch for modified
// editors on a registered frame. User-interface thread only.

// Splits at every character of Ayiraclar, each piece trimmed; with BoslariAtla empty pieces are dropped. A text
// ending in a separator gives no empty last piece; when nothing was cut out of a non-empty text, the trimmed text
// is the only piece (so a lone separator gives itself with BoslariAtla). An empty text gives an empty list.
QStringList MetniAyiraclaraBol(const QString &Metin, const QString &Ayiraclar, bool BoslariAtla);

// Lets files be dropped on the window from processes of a lower integrity level. Such levels and their message
// filter exist only on Windows; elsewhere nothing is needed and nothing happens.
void SurukleBirakIzniVer(QWidget *Pencere);

// ---- Control groups ----

// A named list of controls (not owned; a destroyed control leaves an empty entry).
class TNesneGrubu
{
public:
    explicit TNesneGrubu(const QString &Name = QString()) : fName(Name) {}
    ~TNesneGrubu() { fControlList.clear(); }

    QString Name() const { return fName; }
    void setName(const QString &Name) { fName = Name; }
    // The group's name in messages; the class name while it has none.
    QString DisplayName() const;

    int Count() const { return int(fControlList.size()); }
    // Raise std::invalid_argument for a missing control.
    int Add(QWidget *Control);
    bool Remove(QWidget *Control);
    int Find(QWidget *Control) const;
    // Raise std::out_of_range for an index outside the list.
    void Delete(int Index);
    QWidget *Items(int Index) const;
    void setItems(int Index, QWidget *Control);

    // More than half of the entries (empty ones counted) are visible, or enabled.
    bool Visible() const;
    void setVisible(bool Value);
    bool Enabled() const;
    void setEnabled(bool Value);
    // Moves the group so that its top-left corner (the least left and top among its controls) is at (X, Y).
    void Locate(int X, int Y);

private:
    void IndeksKontrol(int Index) const;

    QList<QPointer<QWidget>> fControlList;
    QString fName;
};

class TNesneGruplari
{
public:
    TNesneGrubu *Add(const QString &Name);
    int Count() const { return int(fGruplar.size()); }
    TNesneGrubu *Items(int Index) const { return fGruplar.at(Index).get(); }
    // The first group whose name equals Name ignoring the case of ASCII letters only; -1 when none.
    int FindGroup(const QString &Name) const;
    TNesneGrubu *GetGroup(const QString &Name) const;
    void GroupVisible(const QString &Name, bool Visible);
    void LocateGroup(const QString &Name, int X, int Y);

private:
    std::vector<std::unique_ptr<TNesneGrubu>> fGruplar;
};

// ---- Category-button menus ----

struct TKategoriDugmesi
{
    QString Baslik;
    // In the panel's image list; -1 for none.
    int ResimIndeksi = -1;
    QPointer<QAction> Aksiyon;
};

struct TKategori
{
    QString Baslik;
    TRenk Renk = 0x1FFFFFFF;
    TRenk GradyanRengi = 0x1FFFFFFF;
    TRenk YaziRengi = 0xFF000008;
    QList<TKategoriDugmesi> Dugmeler;
};

// A panel of captioned categories, each a column of buttons that run their actions. Keys and the drawing of
// the buttons can be taken over through the two handlers.
class TKategoriDugmeleri : public QWidget
{
    Q_OBJECT
public:
    explicit TKategoriDugmeleri(QWidget *ebeveyn = nullptr);

    QList<TKategori> Kategoriler;
    QList<QImage> Resimler;
    QString YazilanNumara;
    TRenk PanelRengi = 0xFF00000F, DugmeRengi = 0xFF00000F, SicakRengi = 0xFF00000D, SeciliRengi = 0xFF00000D;
    TRenk YaziRengi = 0xFF000008;

    // The selected button; -1, -1 for none.
    int SeciliKategori() const { return fSeciliKategori; }
    int SeciliDugme() const { return fSeciliDugme; }
    void DugmeSec(int Kategori, int Dugme);
    bool Sicak(int Kategori, int Dugme) const { return Kategori == fSicakKategori && Dugme == fSicakDugme; }
    bool Secili(int Kategori, int Dugme) const { return Kategori == fSeciliKategori && Dugme == fSeciliDugme; }
    // Runs the button's action.
    void DugmeCalistir(int Kategori, int Dugme);
    QRect DugmeAlani(int Kategori, int Dugme) const;
    QSize sizeHint() const override;

    std::function<void(TKategoriDugmeleri *Panel, QPainter &Cizici, int Kategori, int Dugme, const QRect &Alan)>
        OnDugmeCiz;
    // Answer true to keep the key from the panel's own handling.
    std::function<bool(TKategoriDugmeleri *Panel, QKeyEvent *Olay)> OnTusBasildi;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    bool Bul(const QPoint &nokta, int &kategori, int &dugme) const;

    int fSeciliKategori = -1, fSeciliDugme = -1;
    int fSicakKategori = -1, fSicakDugme = -1;
};

// The look and the keys of the category menus: one shared instance (MenuStili()).
class TMenuStili
{
public:
    // Clears the typed-number buffer, takes the colours from the application's palette and takes over the drawing
    // of the buttons and the keys. SutunAdedi changes nothing.
    void TemaAyarla(TKategoriDugmeleri *Panel, int SutunAdedi);
    // Numbers the buttons of all categories "01. ", "02. " ... (a caption's old number is dropped first); a button
    // without a picture gets DefImgIndex, or 35 for -1.
    void KategoriAyarla(TKategoriDugmeleri *Panel, int DefImgIndex);

    // Digits select the button of that number, Backspace and Delete start the number over, a letter selects and
    // runs the button whose accelerator it is. Answers whether the key was taken.
    bool TusIsle(TKategoriDugmeleri *Panel, QKeyEvent *Olay);
    void DugmeCiz(TKategoriDugmeleri *Panel, QPainter &Cizici, int Kategori, int Dugme, const QRect &Alan);
};

TMenuStili &MenuStili();

// The character after the first "&" that is not followed by another "&", in Turkish upper case; null for none.
QChar KisayolKarakteri(const QString &Baslik);

// ---- Watch for modified editors ----

// Once a second, while switched on and a frame is registered, works out whether the frame holds a modified
// editor and calls the change procedure when the answer differs from the last one.
class TFrameSaati : public QObject
{
    Q_OBJECT
public:
    explicit TFrameSaati(QObject *sahip = nullptr);

    QTimer *Zamanlayici() const { return fFrameDegisiklikTimer; }
    QPointer<QWidget> Frame;
    bool Izle = false;
    bool Hesapla = true;
    bool Degisti = false;
    bool SonDegisti = false;
    std::function<void(QWidget *Frame)> DegisiklikOlayi;

    void KontrolEt();
    // A visible, enabled, writable line or text editor of the frame (scroll areas included) is modified.
    static bool DegisenEditorVar(QWidget *Frame);

private:
    QTimer *fFrameDegisiklikTimer;
};

// The shared watch, made on first use.
TFrameSaati *FrameSaati();
