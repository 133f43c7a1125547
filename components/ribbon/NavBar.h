#pragma once

#include "framework/AnaPencere.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QLabel;
class QVBoxLayout;

// One link of the navigation bar: its action's caption on the left and the action's short-cut on the right in a
// smaller, lighter text; a separator when it has no action. A click triggers the action.
class TNavBarBaglantisi : public QWidget
{
    Q_OBJECT
public:
    TNavBarBaglantisi(QAction *Aksiyon, QWidget *parent = nullptr);

    QAction *Aksiyon() const { return fAksiyon; }
    bool Ayirici() const { return !fAksiyon; }
    bool Sicak() const { return fSicak; }
    // The short-cut text shown on the right; empty without one.
    QString KisayolMetni() const;

    QSize sizeHint() const override;

    // The short-cut's colour: half way between the text colour and the background.
    static QColor KisayolRengi(const QColor &Yazi, const QColor &Zemin);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void AksiyonDegisti();
    QPointer<QAction> fAksiyon;
    bool fSicak = false;
};

// The navigation bar of the side panel: groups of links, each group a caption over its links. A link's action
// without an icon gets the glyph of its name (Simgeler.h), so no link goes without an image.
class TNavBar : public QWidget, public TNavBarArayuzu
{
    Q_OBJECT
public:
    explicit TNavBar(QWidget *parent = nullptr);

    // Colours of the drawing: text (black by default) and background (the palette's base by default).
    QColor YaziRengi() const { return fYazi; }
    QColor ZeminRengi() const { return fZemin; }
    void RenkleriAta(const QColor &Yazi, const QColor &Zemin);
    // Edge of the small images and the left and right margins, in pixels (already scaled).
    int ResimBoyutu() const { return fResimBoyutu; }
    int KenarBoslugu() const { return fKenarBoslugu; }
    void OlculeriAta(int ResimBoyutu, int KenarBoslugu);

    // The link widgets of a group, separators included, in order.
    QList<TNavBarBaglantisi *> BaglantiKontrolleri(int Grup) const;
    QString GrupBasligi(int Grup) const;

    // ---- TNavBarArayuzu ----
    void GuncellemeBaslat() override;
    void GuncellemeBitir() override;
    void Temizle() override;
    int GrupSayisi() const override { return int(fGruplar.size()); }
    QString GrupAdi(int Grup) const override;
    int GrupEkle(const QString &Adi, const QString &Baslik) override;
    void AksiyonEkle(int Grup, QAction *Aksiyon) override;
    void AyiriciEkle(int Grup) override;
    QList<QAction *> Baglantilar(int Grup) const override;
    void BaglantilariDiz(int Grup, const QList<QAction *> &Sira) override;

private:
    struct TGrup
    {
        QString Adi;
        QLabel *Baslik = nullptr;
        QWidget *Kutu = nullptr;
        QVBoxLayout *Duzen = nullptr;
        QList<TNavBarBaglantisi *> Baglantilar;
    };
    bool GrupGecerli(int Grup) const { return Grup >= 0 && Grup < fGruplar.size(); }
    void BaglantiEkle(int Grup, QAction *Aksiyon);
    void Yerlestir(int Grup);

    QVector<TGrup> fGruplar;
    QVBoxLayout *fDuzen = nullptr;
    QColor fYazi;
    QColor fZemin;
    int fResimBoyutu = 14;
    int fKenarBoslugu = 3;
    int fGuncelleme = 0;
};
