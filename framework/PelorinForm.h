#pragma once

#include "framework/Komutlar.h"
#include "framework/VelnaForm.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractItemView;

// Base forms whose virtual commands and notices mirror the form controller's, a plain modal base, the scaled
// variants, and the screen-scale helpers.

class TPelorinForm : public QWidget
{
    Q_OBJECT
public:
    // Without a parent the form goes into the base-form work area, else into the main window.
    explicit TPelorinForm(QWidget *ebeveyn = nullptr);
    ~TPelorinForm() override;

    TVelnaForm *FormKontrol() const { return fFormKontrol; }
    void SetFormKontrol(TVelnaForm *FormKontrol) { fFormKontrol = FormKontrol; }

    // The commands the form implements itself; the controller calls the override before its operation.
    TKullanilanKomutlar Komutlar;

    QPointer<QWidget> SonAktifKontrol;
    QPointer<QWidget> HatirlananAktifKontrol;
    // Remembers the control, or the last focused one when null.
    void AktifKontroluHatirla(QWidget *Control = nullptr);
    void AktifKontrolYok() { HatirlananAktifKontrol = nullptr; }
    // Tells the main window again that this form is shown, when it is the shown base form.
    void KomutlariUygula();

    // Guard against re-entrant preparation: answers the flag and sets it.
    bool Hazirlaniyor();
    void HazirlamaBitti() { fHazirlaniyor = false; }

    QString RaporSablonu;
    QString DefaultRaporSablonu() const { return fDefaultRaporSablonu; }
    void setDefaultRaporSablonu(const QString &deger);
    bool PersonelKontrolu = false;

    // Compares a fresh value list of the visible, enabled controls with the stored one.
    bool Degistirildi() const;
    void setDegistirildi(bool deger);

    // Commands: by default the perform handler of the controller's operation of the same name, without its
    // start and finish steps.
    virtual void Yeni();
    virtual void Hazirla();
    virtual void Kayit();
    virtual void FarkliKayit();
    virtual void Sil();
    virtual void TumunuSil();
    virtual void Yazdir();
    virtual void Gonder();
    virtual void InterneteGonder();
    virtual void OnIzleme();
    virtual void Detaylar();
    virtual void Entegre();
    virtual void EntegreAyarlari();
    virtual void Oranlar();
    virtual void Bul();
    virtual void SonrakiniBul();
    // Notices: by default the controller's event of the same name.
    virtual void FirmaDegisti();
    virtual void DonemDegisti();
    virtual void SubeListesiDegisti();
    virtual void YilDegisti();
    virtual void YazarKasaDegisti();
    virtual void PersonelDegisti();
    virtual void RaporSablonuDegisti();
    virtual void Kapat();
    virtual void RaporuHazirla();

protected:
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void KomutuUygula(TKullanilanKomut komut);
    QStringList DegerListesi() const;

    QPointer<TVelnaForm> fFormKontrol;
    QStringList fDegisiklikListesi;
    QString fDefaultRaporSablonu;
    bool fDefaultAlindi = false;
    bool fHazirlaniyor = false;
};

// The base form shown now; null when none is.
TPelorinForm *GosterilenTemelForm();
// The main window hears when a base form is shown or hidden (FrameworkServisleri().TemelFormGorunurlukOlayi).

class TPelorinModalForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPelorinModalForm(QWidget *ebeveyn = nullptr) : QDialog(ebeveyn) {}
};

// Scaled forms: Olceklendi is false while the object is being built and true once construction is over (the
// event loop has run) or the navigator has prepared the form.
class TOlcekliForm : public QWidget
{
    Q_OBJECT
public:
    explicit TOlcekliForm(QWidget *ebeveyn = nullptr);
    bool Olceklendi = false;
};
using TOlcekliRibbonForm = TOlcekliForm;

class TOlcekliFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TOlcekliFrame(QWidget *ebeveyn = nullptr);
    bool Olceklendi = false;
    bool Scaled = true;
    // Runs once the frame and its subclass are built (after construction, from the event loop).
    std::function<void()> OnCreate;
};

// ---- Screen scale ----

// The screen scale factor (1.0 unscaled; the start-up's screen fitting sets density / 96).
extern double EkranOlcekKatsayisi;
// The program's pixel density, 96 unscaled.
extern int ProgramPikselYogunlugu;

// 0 stays 0; otherwise n times the factor, truncated.
int EkranOlcegiUygula(int n);
// The font's size times (or divided by) the factor, truncated; pixel-sized fonts keep pixels.
void FontOlcekle(QFont &yazi);
void FontOlceginiGeriAl(QFont &yazi);
// Rescales a glyph drawn for 96 dots per inch to the program's pixel density.
void GlifOlcekle(QImage &glif);

// A list of equally sized images.
struct TResimListesi
{
    int Genislik = 16;
    int Yukseklik = 16;
    QList<QImage> Resimler;
};
// Every image redrawn into the list's size times the factor, inside the rectangle inset by the margin (no margin
// when shrinking); nothing when the factor is 1.
void ResimListesiniOlcekle(TResimListesi &liste, bool yumusak, int kenarBosluk);

// Prepares a screen the navigator has just created (grid views get the program's default styles, the style sheet
// FrameworkServisleri().VarsayilanGridStili gives a view that has none of its own; scaled
// forms are marked as scaled).
void FormGorunumunuHazirla(QWidget *form);
