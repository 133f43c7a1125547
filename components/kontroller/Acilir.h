#pragma once

#include "common/Renk.h"
#include "components/kontroller/RenkTablosu.h"

#include <QDate>
#include <QFrame>
#include <QStringList>

#include <functional>
#include <optional>

class QCalendarWidget;
class QListWidget;

// Drop-down pickers: small frameless pop-up windows that open under a control, fade in, close on Esc, Alt+Up or
// a click elsewhere and report once through OnClosed. The caller reads the result only when Selected is set.
class TPopupForm : public QFrame
{
    Q_OBJECT
public:
    explicit TPopupForm(QWidget *parent = nullptr);

    // Opens under the control, x and y added to its bottom-left corner (the fields pass -2, -2).
    void Popup(QWidget *kontrol, int x = -2, int y = -2);
    std::function<void()> OnClosed;
    bool Selected = false;
    // The opacities of the fade-in, i*i*7+3 for i = 1 to 6, and of the fade-out, 255-(a*a*28+3) for a = 1 to 3,
    // out of 255.
    static QList<int> AcilisAdimlari();
    static QList<int> KapanisAdimlari();
    // The system's combo-box animation setting when the picker was made: whether it fades.
    bool Animasyon() const { return fAnimation; }

protected:
    // One step of a fade: the window made translucent to that alpha (the opening steps let pending events run).
    virtual void SolmaAdimi(int Alfa);
    virtual void Hazirla() {}
    // Esc clears the result fields of the picker before it closes.
    virtual void Vazgecildi() {}
    void Sec();
    void keyPressEvent(QKeyEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    bool fAnimation = false;
};

class TPopupTakvim : public TPopupForm
{
    Q_OBJECT
public:
    explicit TPopupTakvim(QWidget *parent = nullptr);
    // An invalid date opens on today.
    QDate Tarih;
    QCalendarWidget *Takvim = nullptr;

protected:
    void Hazirla() override;
    void Vazgecildi() override { Tarih = QDate(); }
};

class TPopupListe : public TPopupForm
{
    Q_OBJECT
public:
    explicit TPopupListe(QWidget *parent = nullptr);
    // The marker the list reports when Enter closes it with nothing selected.
    static QString BosSecim() { return QStringLiteral("-<|>-"); }
    static QString Ayirici() { return QStringLiteral("--"); }

    void setOgeler(const QStringList &ogeler);
    QString Text;
    int ItemIndex = -1;
    int LineCount = 15;
    // The least width of the picker; it widens to its longest item.
    int EnAzGenislik = 0;
    TRenk RenkMetinInAktif = 0;
    TRenk RenkMetinAktif = 0;
    TRenk RenkZeminAktif = 0xFFFFFF;
    QListWidget *Liste = nullptr;

protected:
    void Hazirla() override;
    void Vazgecildi() override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void Secildi();
};

class TPopupRenkTablosu;

class TPopupRenk : public TPopupForm
{
    Q_OBJECT
public:
    explicit TPopupRenk(QWidget *parent = nullptr);
    // -1 stands for automatic.
    qint64 Renk = -1;
    TRenkTablosuTipi RenkTablosuTipi = rttOffice;
    TPopupRenkTablosu *Tablo = nullptr;

protected:
    void Hazirla() override;
    void Vazgecildi() override { Renk = -1; }
};

// The colour table of the pop-up picker: the office palette of 8 by 5 cells under the automatic row, no border;
// the cell under the pointer is selected as it moves, a release or Enter chooses.
class TPopupRenkTablosu : public TRenkTablosu
{
    Q_OBJECT
public:
    explicit TPopupRenkTablosu(QWidget *parent = nullptr);
    static constexpr int Sutun = 8, Satir = 5, HucreGenisligi = 15, HucreYuksekligi = 16, OtomatikYukseklik = 16;
    // The colour under a point of the table; nullopt outside the cells.
    std::optional<qint64> NoktadakiRenk(QPoint nokta) const;

protected:
    void mouseMoveEvent(QMouseEvent *olay) override;
};

// One of each picker for the whole program, created on first use.
TPopupTakvim *PopupTakvim();
TPopupListe *PopupListe();
TPopupRenk *PopupRenk();
