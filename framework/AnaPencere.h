#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

// What the navigator needs of the main window. The main window (or a test's host window) implements these
// small interfaces and hands them to the navigator; the navigator never includes the main window itself.
// The work area is a plain QWidget and the action list a QObject whose child QActions are the program's actions.

// The ribbon. A tab is known by its component name.
class TRibbonArayuzu
{
public:
    // Called before the selected tab changes; setting Izin to false keeps the current tab.
    using TSekmeDegisiyorOlayi = std::function<void(const QString &YeniSekme, bool &Izin)>;

    virtual ~TRibbonArayuzu() = default;

    // Component names of the tabs, in display order.
    virtual QStringList Sekmeler() const = 0;
    virtual QString AktifSekme() const = 0;
    // Selects the tab of exactly that name; the tab-changing handler is asked first and may refuse.
    virtual void SekmeSec(const QString &Sekme) = 0;
    virtual bool SekmeGorunur(const QString &Sekme) const = 0;
    virtual void SekmeGorunurAta(const QString &Sekme, bool Gorunur) = 0;
    // The tab belongs to a ribbon context (shown only while its context is active).
    virtual bool SekmeBaglamaAit(const QString &Sekme) const = 0;
    virtual void GuncellemeBaslat() = 0;
    virtual void GuncellemeBitir() = 0;
    virtual TSekmeDegisiyorOlayi SekmeDegisiyor() const = 0;
    virtual void SekmeDegisiyorAta(TSekmeDegisiyorOlayi Olay) = 0;
    // The window holding the ribbon is still being built (no default screen is opened then).
    virtual bool FormuOlusturuluyor() const { return false; }
};

// The navigation bar: groups of links; a link shows an action, or is a separator (tag 1) without one.
class TNavBarArayuzu
{
public:
    virtual ~TNavBarArayuzu() = default;

    virtual void GuncellemeBaslat() = 0;
    virtual void GuncellemeBitir() = 0;
    // Removes every item and group.
    virtual void Temizle() = 0;
    virtual int GrupSayisi() const = 0;
    // Component name of group i.
    virtual QString GrupAdi(int Grup) const = 0;
    // Appends a group; answers its index.
    virtual int GrupEkle(const QString &Adi, const QString &Baslik) = 0;
    // A new item showing the action, linked at the end of the group.
    virtual void AksiyonEkle(int Grup, QAction *Aksiyon) = 0;
    // A new separator item with tag 1, linked at the end of the group.
    virtual void AyiriciEkle(int Grup) = 0;
    // The group's links in order; null for a separator.
    virtual QList<QAction *> Baglantilar(int Grup) const = 0;
    // Puts the group's links into this order (a permutation of Baglantilar).
    virtual void BaglantilariDiz(int Grup, const QList<QAction *> &Sira) = 0;
};

// The special panel: a layout item of the main window that shows one control of the active screen.
class TOzelPanelArayuzu
{
public:
    virtual ~TOzelPanelArayuzu() = default;

    // Shows the control with a border and makes the item visible.
    virtual void KontrolGoster(QWidget *Kontrol) = 0;
    // Hides the shown control and gives it back to the parent it had before (its screen keeps owning it),
    // hides the item and clears and hides its caption.
    virtual void Bosalt() = 0;
};

// The application's main window (the platform's main form): the first top-level widget whose object name is
// "AnaForm"; null before the shell has made it.
QWidget *UygulamaAnaFormu();
