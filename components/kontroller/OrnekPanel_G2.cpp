#include "components/kontroller/OrnekPanel_G2.h"

#include "components/kontroller/CizilenDugme.h"
#include "components/kontroller/MenuDugmesi.h"
#include "components/kontroller/MetinCizici.h"
#include "components/kontroller/RenkTablosu.h"
#include "components/kontroller/ResimListesi.h"

#include <QGridLayout>
#include <QPainter>
#include <QWidget>

namespace {

// An amount in digit groups, a tax number in boxes and an upright caption, painted by the text painter.
class TMetinOrnegi : public QWidget
{
public:
    TMetinOrnegi() { setMinimumSize(260, 110); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        QSize boyut;
        TYaziAyari a;
        YaziAyariniSifirla(a);
        a.YatayHizalama = 2;
        a.UcluGrupAraligi = 6;
        a.SagBosluk = 4;
        MetniAlanaYaz(p, QStringLiteral("1234567"), QRect(30, 4, 220, 20), boyut, a);
        YaziAyariniSifirla(a);
        a.SabitKarakterAraligi = 1;
        a.KarakterAraligi = 20;
        a.DikeyHizalama = 1;
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int i = 0; i <= 10; ++i)
            p.drawLine(30 + i * 20, 30, 30 + i * 20, 50);
        p.setPen(Qt::black);
        MetniAlanaYaz(p, QStringLiteral("1234567890"), QRect(30, 30, 201, 20), boyut, a);
        YaziAyariniSifirla(a);
        a.SozcukKaydir = 1;
        MetniAlanaYaz(p, QStringLiteral("Tüm firmalara uygulanacak açıklama"), QRect(30, 56, 120, 50), boyut, a);
        YaziAyariniSifirla(a);
        a.Aci = 90;
        a.YatayHizalama = 1;
        a.DikeyHizalama = 1;
        MetniAlanaYaz(p, QStringLiteral("MATRAH"), QRect(2, 4, 24, 100), boyut, a);
    }
};

// The pictures of a picture list side by side.
class TResimOrnegi : public QWidget
{
public:
    TResimOrnegi() : fListe(this)
    {
        setMinimumSize(80, 24);
        for (const char *ad : {"DU_TARIH01", "TAKVIM_SOL01", "TAKVIM_SAG01", "DU_RENK01"}) {
            TXResim *oge = fListe.Resimler().Add();
            oge->SetResim(YerlesikDugmeResmi(QLatin1String(ad)));
            oge->SetGecirgen(true);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        for (int i = 0; i < fListe.Resimler().Count(); ++i)
            fListe.Ciz(p, 2 + i * 20, 4, i);
    }

private:
    TResimListesi fListe;
};

} // namespace

QWidget *CizimKontrolleri2OrnekPaneli()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("OrnekPanel_G2"));
    auto *duzen = new QGridLayout(panel);

    duzen->addWidget(new TMetinOrnegi, 0, 0, 1, 3);
    duzen->addWidget(new TResimOrnegi, 1, 0);

    auto *tamam = new TMenuDugme;
    tamam->SetStil(md_KucukDugme);
    tamam->SetMetin(QStringLiteral("&Tamam"));
    tamam->setFixedSize(90, 26);
    duzen->addWidget(tamam, 2, 0);

    auto *ileri = new TMenuDugme;
    ileri->SetOtomatikDugmeResmi(dr_TakvimSag);
    ileri->setFixedSize(18, 18);
    duzen->addWidget(ileri, 2, 1);

    auto *tarih = new TXPControlButton;
    tarih->SetCaption(QString());
    tarih->SetOtomatikDugmeResmi(dr_Tarih);
    tarih->setFixedSize(20, 20);
    duzen->addWidget(tarih, 3, 0);

    auto *grup = new QWidget;
    auto *grupDuzeni = new QGridLayout(grup);
    for (int i = 0; i < 2; ++i) {
        auto *d = new TXPControlButton(grup);
        d->SetCaption(i == 0 ? QStringLiteral("&Aylık") : QStringLiteral("&Üç aylık"));
        d->SetCheckable(true);
        d->SetGroupIndex(1);
        d->setFixedSize(80, 24);
        grupDuzeni->addWidget(d, 0, i);
    }
    duzen->addWidget(grup, 3, 1, 1, 2);

    auto *renkler = new TRenkTablosu;
    renkler->SetRenkTablosuTipi(rttOffice);
    renkler->SetOtomatikRenkSecenegi(true);
    renkler->SetRenk(-1);
    duzen->addWidget(renkler, 1, 2, 2, 1);
    return panel;
}
