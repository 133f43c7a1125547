#include "components/kontroller/OrnekPanel_C3.h"

#include "components/kontroller/CerceveliBaslik.h"
#include "components/kontroller/KutuluOptikGiris.h"
#include "components/kontroller/Panel.h"
#include "components/kontroller/ResimJpeg.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>

QWidget *CizimKontrolleriOrnekPaneli()
{
    auto *panel = new TVelnaPanel;
    panel->setObjectName(QStringLiteral("OrnekPanel_bg"));
    panel->SetColor(Qt::white);
    panel->SetCerceve(1);
    panel->SetCerceveSekli(tcsGirinti);
    panel->SetBorderWidth(3);
    auto *duzen = new QGridLayout(panel);

    auto *baslik = new TCerceveBaslik;
    baslik->SetAutoSize(false);
    baslik->SetCaption(QStringLiteral("Vergi Kimlik No"));
    baslik->SetKenarBoslugu(2);
    baslik->SetAlignment(Qt::AlignHCenter);
    baslik->SetLayout(Qt::AlignVCenter);
    baslik->setMinimumSize(140, 24);
    duzen->addWidget(baslik, 0, 0);

    auto *vergiNo = new TCerceveBaslik;
    vergiNo->SetAutoSize(false);
    vergiNo->SetBicim(cbVergiNo);
    vergiNo->SetCaption(QStringLiteral("1234567890"));
    vergiNo->SetLayout(Qt::AlignVCenter);
    vergiNo->setMinimumSize(140, 24);
    duzen->addWidget(vergiNo, 0, 1);

    auto *tutar = new TOptikGiris;
    tutar->SetKarakterSayisi(11);
    tutar->SetOndalik(2);
    tutar->SetAralik(2);
    tutar->SetYanastir(ynSag);
    tutar->SetMetin(QStringLiteral("123456,5"));
    tutar->setMinimumSize(260, 20);
    duzen->addWidget(tutar, 1, 0, 1, 2);

    auto *dikey = new TCerceveBaslik;
    dikey->SetAutoSize(false);
    dikey->SetAci(90);
    dikey->SetCaption(QStringLiteral("MATRAH"));
    dikey->SetAlignment(Qt::AlignHCenter);
    dikey->SetLayout(Qt::AlignVCenter);
    dikey->setMinimumSize(24, 90);
    duzen->addWidget(dikey, 0, 2, 3, 1);

    auto *resim = new TFEJpeg;
    resim->setFixedSize(171, 206);
    resim->SetFit(true);
    resim->SetBevel(bvLowered);
    QImage foto(400, 300, QImage::Format_RGB32);
    foto.fill(QColor(70, 110, 160));
    {
        QPainter p(&foto);
        p.setBrush(QColor(230, 200, 160));
        p.drawEllipse(QPoint(200, 150), 90, 110);
    }
    resim->SetResim(foto);
    duzen->addWidget(resim, 2, 0);
    return panel;
}
