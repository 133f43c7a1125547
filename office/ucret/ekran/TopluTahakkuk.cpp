#include "office/ucret/ekran/TopluTahakkuk.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/YardimVideosu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/OfisUcret.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_TopluTahakkuk.h"

#include <QComboBox>
#include <QPointer>

#include <algorithm>
#include <functional>

using namespace OfisEkran;

TOfis_TopluTahakuk::TOfis_TopluTahakuk(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Ofis_TopluTahakuk"), QStringLiteral("OFİS TOPLU TAHAKKUK"));
    Ui::TOfis_TopluTahakuk ui;
    ui.setupUi(this);
    aAy = ui.aAy;
    aYil = ui.aYil;
    for (int ay = 1; ay <= 12; ++ay)
        aAy->addItem(AyAdi(ay), ay);
    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] { YeniDonem(); };
    TOzelIslem *olustur = OzelIslem(this, QStringLiteral("TopluTahakkukOlustur"), QStringLiteral("Tahakkuk Oluştur"),
                                    QStringLiteral("Diğer İşlemler"), [this] { TahakkukOlustur(); });
    olustur->Ozellikler = IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal);
    YardimVideosuIslemi(this, "ayrOfisTopluTahakkukYardimVideosu");
    const auto kur = [this] {
        aYil->clear();
        QList<int> yillar;
        try {
            yillar = FirmaListesiYillari(Baglam());
        } catch (const std::exception &) {
        }
        if (!yillar.contains(Firma.Yil))
            yillar << Firma.Yil;
        std::sort(yillar.begin(), yillar.end(), std::greater<int>());
        for (int y : yillar)
            aYil->addItem(QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')), y);
        YeniDonem();
    };
    VelnaForm1->OnCreate = kur;
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { YeniDonem(); };
    VelnaForm1->Olaylar()->OnYilDegisti = kur;
}

void TOfis_TopluTahakuk::YeniDonem()
{
    aAy->setCurrentIndex(QDate::currentDate().month() - 1);
    aYil->setCurrentIndex(std::max(0, aYil->findData(Firma.Yil)));
}

int TOfis_TopluTahakuk::TahakkukOlustur()
{
    Hatalar.clear();
    TIslem *islem = findChild<TOzelIslem *>(QStringLiteral("oiTopluTahakkukOlustur"));
    const int n = TopluTahakkukOlustur(
        Baglam(), aYil->currentData().toInt(), aAy->currentData().toInt(), &Hatalar,
        [islem](int i, int toplam, const QString &metin) {
            if (!islem)
                return true;
            islem->setIlerlemeSayisi(toplam);
            islem->Ilerle(metin, true, i);
            // a cancel ends the run after this client
            return islem->DevamEdiyor();
        });
    if (!Hatalar.isEmpty())
        Uyar(Hatalar.join(QLatin1Char('\n')));
    return n;
}
