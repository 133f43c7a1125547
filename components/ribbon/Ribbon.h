#pragma once

#include "framework/AnaPencere.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QString>
#include <QToolButton>
#include <QVector>
#include <QWidget>

class QScrollArea;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class TRibbonTusIpuclari;

// A ribbon button that drops a menu of commands down (the module buttons of the main window). The key routing
// of the main window opens it without a click, so it has a public, non-blocking way to drop its menu down. A
// command put into its menu without an icon gets the glyph of its name (Simgeler.h).
class TRibbonModulDugmesi : public QToolButton
{
    Q_OBJECT
public:
    explicit TRibbonModulDugmesi(QWidget *parent = nullptr);

    // The menu of the button (made on first use, owned by the button).
    QMenu *Menu();
    // Shows the menu below the button and returns at once; nothing without a menu or with an empty one.
    void MenuyuAc();
    bool MenuAcik() const;

Q_SIGNALS:
    void MenuAcildi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A group of a ribbon tab: buttons in a row with the group's caption below. A ribbon too narrow for its groups
// collapses them from the right, as a ribbon does: a collapsed group shows one button named after its caption whose
// menu holds the group's commands, so no command goes out of reach.
class TRibbonGrubu : public QFrame
{
    Q_OBJECT
public:
    TRibbonGrubu(const QString &Adi, const QString &Baslik, QWidget *parent = nullptr);

    bool Daraltilmis() const { return fDaraltilmis; }
    void DaraltilmisAta(bool Daralt);
    // A control of the caller does not fit in a menu: such a group stays open.
    bool Daraltilabilir() const { return !fKontrolVar && !fDugmeler.isEmpty(); }
    // The button a collapsed group shows (its menu is filled each time it drops down).
    QToolButton *DaraltilmisDugme() const { return fDar; }
    // The width the group takes open or collapsed.
    int Genislik(bool Daralt) const;

    QString Baslik() const;
    void BaslikAta(const QString &Baslik);

    // A button showing the action; a large one has its icon above the text, a small one beside it. Small
    // buttons stack in columns of three. An action without an icon gets the glyph of its name.
    QToolButton *DugmeEkle(QAction *Aksiyon, bool Buyuk = true);
    // A drop-down module button named Adi (object name) showing the action's text and icon.
    TRibbonModulDugmesi *ModulDugmesiEkle(const QString &Adi, QAction *Aksiyon);
    // Any widget of the caller.
    void KontrolEkle(QWidget *Kontrol);
    void AyiriciEkle();
    // The button showing that action; null when there is none.
    QToolButton *Dugme(const QAction *Aksiyon) const;
    QList<QToolButton *> Dugmeler() const;

private:
    void KucukSutunuBitir();
    void DarMenusunuDoldur();
    QWidget *fIcerik = nullptr;
    QToolButton *fDar = nullptr;
    bool fDaraltilmis = false;
    bool fKontrolVar = false;
    QHBoxLayout *fSatir = nullptr;
    QLabel *fBaslik = nullptr;
    QList<QToolButton *> fDugmeler;
    class QVBoxLayout *fKucukSutun = nullptr;
    int fKucukSayisi = 0;
};

// The ribbon: a row with the application button, the quick-access toolbar, the tab headers, the tab-area toolbar
// and the help button, over the page of the active tab. A tab is known by its component name; a tab may belong
// to a ribbon context, whose colour marks the tab's header. Actions put on the two toolbars get the glyph of
// their names like the buttons of the groups.
class TRibbon : public QWidget, public TRibbonArayuzu
{
    Q_OBJECT
public:
    explicit TRibbon(QWidget *parent = nullptr);
    ~TRibbon() override;

    // ---- Tabs ----
    // Appends a tab (visible). Baglam names a context added with BaglamEkle, or is empty. Answers its page.
    QWidget *SekmeEkle(const QString &Adi, const QString &Baslik, const QString &Baglam = QString());
    QWidget *SekmeSayfasi(const QString &Sekme) const;
    QString SekmeBasligi(const QString &Sekme) const;
    void SekmeBasligiAta(const QString &Sekme, const QString &Baslik);
    QString SekmeninBaglami(const QString &Sekme) const;

    // ---- Groups (names are unique over the ribbon) ----
    TRibbonGrubu *GrupEkle(const QString &Sekme, const QString &Adi, const QString &Baslik);
    TRibbonGrubu *Grup(const QString &Adi) const;
    QStringList Gruplar(const QString &Sekme) const;
    bool GrupGorunur(const QString &Adi) const;
    void GrupGorunurAta(const QString &Adi, bool Gorunur);
    // Every group of every tab (login mode hides them all).
    void GruplarGorunurAta(bool Gorunur);
    // The module drop-down button of that object name in any group; null when there is none.
    TRibbonModulDugmesi *ModulDugmesi(const QString &Adi) const;

    // ---- Contexts ----
    void BaglamEkle(const QString &Adi, const QString &Baslik, const QColor &Renk);
    QStringList Baglamlar() const;
    QString BaglamBasligi(const QString &Baglam) const;
    void BaglamBasligiAta(const QString &Baglam, const QString &Baslik);
    QColor BaglamRengi(const QString &Baglam) const;

    // ---- Header row ----
    // The tab headers (login mode hides them); the page of the active tab stays.
    bool SekmeBasliklariGorunur() const;
    void SekmeBasliklariGorunurAta(bool Gorunur);
    // The two toolbars are made when first asked for: a toolbar is dear to make, and the login mode shows neither.
    QToolBar *HizliErisimAracCubugu() const;
    QToolBar *SekmeAlaniAracCubugu() const;
    QToolButton *UygulamaDugmesi() const { return fUygulamaDugmesi; }
    QToolButton *YardimDugmesi() const { return fYardimDugmesi; }
    QTabBar *SekmeCubugu() const { return fSekmeCubugu; }
    // Alt shows the key tips of the tabs and commands (RibbonTusIpuclari.h).
    TRibbonTusIpuclari *TusIpuclari() const { return fTusIpuclari; }

    // ---- TRibbonArayuzu ----
    QStringList Sekmeler() const override;
    QString AktifSekme() const override;
    void SekmeSec(const QString &Sekme) override;
    bool SekmeGorunur(const QString &Sekme) const override;
    void SekmeGorunurAta(const QString &Sekme, bool Gorunur) override;
    bool SekmeBaglamaAit(const QString &Sekme) const override;
    void GuncellemeBaslat() override;
    void GuncellemeBitir() override;
    TSekmeDegisiyorOlayi SekmeDegisiyor() const override { return fSekmeDegisiyor; }
    void SekmeDegisiyorAta(TSekmeDegisiyorOlayi Olay) override { fSekmeDegisiyor = std::move(Olay); }
    bool FormuOlusturuluyor() const override { return fFormuOlusturuluyor; }
    void FormuOlusturuluyorAta(bool Deger) { fFormuOlusturuluyor = Deger; }

    // Collapses the groups of every tab from the right until they fit the ribbon's width, and opens them again
    // when there is room; runs by itself on a resize and when a tab's content changes.
    void GruplariSigdir();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

Q_SIGNALS:
    void UygulamaDugmesiTiklandi();
    void YardimDugmesiTiklandi();
    void AktifSekmeDegisti(const QString &Sekme);

private:
    friend class TRibbonTusIpuclari;
    struct TSekme
    {
        QString Adi;
        QString Baslik;
        QString Baglam;
        bool Gorunur = true;
        QWidget *Sayfa = nullptr;
        QScrollArea *Kap = nullptr; // holds the page: a narrow window scrolls the groups instead of growing
        QList<TRibbonGrubu *> Gruplar;
    };
    struct TBaglam
    {
        QString Adi;
        QString Baslik;
        QColor Renk;
    };
    int SekmeIndeksi(const QString &Sekme) const;
    void CubuguYenile();
    void SekmeCubuguDegisti(int Indeks);
    void IndekseGec(int Indeks);

    QVector<TSekme> fSekmeler;
    QVector<TBaglam> fBaglamlar;
    QHash<QString, TRibbonGrubu *> fGruplar;
    QTabBar *fSekmeCubugu = nullptr;
    QStackedWidget *fSayfalar = nullptr;
    QToolBar *aracCubuguYap(const QString &Adi, QWidget *Sonraki) const;
    class QHBoxLayout *fUst = nullptr;
    mutable QToolBar *fHizliErisim = nullptr;
    mutable QToolBar *fSekmeAlani = nullptr;
    QToolButton *fUygulamaDugmesi = nullptr;
    QToolButton *fYardimDugmesi = nullptr;
    TSekmeDegisiyorOlayi fSekmeDegisiyor;
    int fAktif = -1;
    int fGuncelleme = 0;
    bool fBekleyenYenileme = false;
    bool fCubukYenileniyor = false;
    bool fFormuOlusturuluyor = false;
    bool fBasliklarGorunur = true;
    bool fSigdiriliyor = false;
    TRibbonTusIpuclari *fTusIpuclari = nullptr;
};
