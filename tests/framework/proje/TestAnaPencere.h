/*
 * Replaces the main window's ribbon, navigation bar and special panel with plain lists, pointers
 * and counters, so that a test can drive a navigator and then read the public fields. The update
 * calls are only counted, which makes an unbalanced pair show up as a non-zero acikGuncelleme.
 * TTestAnaPencere holds the three fakes as members, so whatever keeps their addresses has to let
 * go of them before the window is destroyed.
 */
#pragma once

#include "framework/AnaPencere.h"

#include <QAction>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

// A small host window for the navigator tests: a work area, an action list, a ribbon of named tabs, a navigation
// bar of groups and a special panel, each recording what the navigator did to it.

class TTestRibbon : public TRibbonArayuzu
{
public:
    struct TSekme
    {
        QString Adi;
        bool Gorunur = true;
        bool Baglam = false;
    };
    QList<TSekme> sekmeler;
    QString aktif;
    // There is one handler slot, so SekmeDegisiyorAta drops the previous handler; a caller that
    // wants to chain has to read it through SekmeDegisiyor first.
    TSekmeDegisiyorOlayi olay;
    bool olusturuluyor = false;
    int acikGuncelleme = 0;

    QStringList Sekmeler() const override
    {
        QStringList adlar;
        for (const TSekme &s : sekmeler)
            adlar << s.Adi;
        return adlar;
    }
    QString AktifSekme() const override { return aktif; }
    // The handler runs before the change, so AktifSekme still gives the old tab inside it, and
    // clearing izin keeps that tab. The name is stored as passed, without a look into sekmeler.
    void SekmeSec(const QString &Sekme) override
    {
        bool izin = true;
        if (olay)
            olay(Sekme, izin);
        if (izin)
            aktif = Sekme;
    }
    bool SekmeGorunur(const QString &Sekme) const override
    {
        const TSekme *s = bul(Sekme);
        return s && s->Gorunur;
    }
    void SekmeGorunurAta(const QString &Sekme, bool Gorunur) override
    {
        if (TSekme *s = bul(Sekme))
            s->Gorunur = Gorunur;
    }
    bool SekmeBaglamaAit(const QString &Sekme) const override
    {
        const TSekme *s = bul(Sekme);
        return s && s->Baglam;
    }
    void GuncellemeBaslat() override { ++acikGuncelleme; }
    void GuncellemeBitir() override { --acikGuncelleme; }
    TSekmeDegisiyorOlayi SekmeDegisiyor() const override { return olay; }
    void SekmeDegisiyorAta(TSekmeDegisiyorOlayi Olay) override { olay = std::move(Olay); }
    bool FormuOlusturuluyor() const override { return olusturuluyor; }

private:
    // The match is exact, case included. The pointer leads into sekmeler and is good only until
    // that list changes.
    TSekme *bul(const QString &ad)
    {
        for (TSekme &s : sekmeler)
            if (s.Adi == ad)
                return &s;
        return nullptr;
    }
    const TSekme *bul(const QString &ad) const { return const_cast<TTestRibbon *>(this)->bul(ad); }
};

class TTestNavBar : public TNavBarArayuzu
{
public:
    struct TGrup
    {
        QString Adi, Baslik;
        QList<QAction *> baglantilar;
    };
    QList<TGrup> gruplar;
    int acikGuncelleme = 0;
    // Only grows, so comparing two readings tells whether an update was started in between.
    int guncellemeSayisi = 0;

    void GuncellemeBaslat() override
    {
        ++acikGuncelleme;
        ++guncellemeSayisi;
    }
    void GuncellemeBitir() override { --acikGuncelleme; }
    void Temizle() override { gruplar.clear(); }
    int GrupSayisi() const override { return int(gruplar.size()); }
    QString GrupAdi(int Grup) const override { return gruplar.at(Grup).Adi; }
    int GrupEkle(const QString &Adi, const QString &Baslik) override
    {
        gruplar.append({Adi, Baslik, {}});
        return int(gruplar.size()) - 1;
    }
    void AksiyonEkle(int Grup, QAction *Aksiyon) override { gruplar[Grup].baglantilar << Aksiyon; }
    // A separator is a null entry that takes up a position among the links.
    void AyiriciEkle(int Grup) override { gruplar[Grup].baglantilar << nullptr; }
    QList<QAction *> Baglantilar(int Grup) const override { return gruplar.at(Grup).baglantilar; }
    void BaglantilariDiz(int Grup, const QList<QAction *> &Sira) override { gruplar[Grup].baglantilar = Sira; }
};

class TTestOzelPanel : public TOzelPanelArayuzu
{
public:
    QWidget kap;
    QPointer<QWidget> kontrol;
    QPointer<QWidget> eskiEbeveyn;
    bool gorunur = false;
    int bosaltmaSayisi = 0;

    void KontrolGoster(QWidget *Kontrol) override
    {
        kontrol = Kontrol;
        // The parent has to be read before setParent replaces it, since Bosalt hands the control
        // back to it.
        eskiEbeveyn = Kontrol->parentWidget();
        Kontrol->setParent(&kap);
        // setParent hides a widget, so it has to be shown again explicitly.
        Kontrol->show();
        gorunur = true;
    }
    void Bosalt() override
    {
        ++bosaltmaSayisi;
        // A QPointer clears itself when its widget dies, so a control deleted along with its
        // screen is simply not handed back.
        if (kontrol) {
            kontrol->hide();
            kontrol->setParent(eskiEbeveyn);
        }
        kontrol = nullptr;
        gorunur = false;
    }
};

class TTestAnaPencere : public QWidget
{
public:
    QWidget *calismaAlani;
    QObject *aksiyonlar;
    TTestRibbon ribbon;
    TTestNavBar navBar;
    TTestOzelPanel ozelPanel;

    TTestAnaPencere()
    {
        setObjectName(QStringLiteral("AnaForm"));
        resize(640, 480);
        calismaAlani = new QWidget(this);
        calismaAlani->setObjectName(QStringLiteral("CalismaAlani"));
        auto *yerlesim = new QVBoxLayout(this);
        yerlesim->addWidget(calismaAlani);
        aksiyonlar = new QObject(this);
        aksiyonlar->setObjectName(QStringLiteral("ActionList"));
    }

    QAction *AksiyonEkle(const QString &ad)
    {
        auto *a = new QAction(ad, aksiyonlar);
        a->setObjectName(ad);
        return a;
    }

    // The screens standing in the work area and visible.
    QList<QWidget *> GorunenEkranlar() const
    {
        QList<QWidget *> sonuc;
        // isVisible is true only when the ancestors are shown too, so the result stays empty until
        // the window itself is shown.
        for (QWidget *w : calismaAlani->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                sonuc << w;
        return sonuc;
    }
};
