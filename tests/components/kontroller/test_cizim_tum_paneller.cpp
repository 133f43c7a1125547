#include "components/kontroller/OrnekPanel_C1.h"
#include "components/kontroller/OrnekPanel_C2.h"
#include "components/kontroller/OrnekPanel_C3.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Every declaration-form control on one panel: built, laid out and drawn together. The documentation's picture is
// written from it only when asked for.
TEST(KontrolPanelleri, HepsiBirArada)
{
    QWidget panel;
    auto *duzen = new QHBoxLayout(&panel);
    // each at the top of its column, at its own height
    for (QWidget *ornek : {AlanOrnekPaneli(), GridOrnekPaneli(), CizimKontrolleriOrnekPaneli()})
        duzen->addWidget(ornek, 0, Qt::AlignTop);
    panel.resize(1400, 460);
    panel.show();
    const QImage resim = panel.grab().toImage();
    ASSERT_FALSE(resim.isNull());
    EXPECT_EQ(resim.size(), panel.size() * panel.devicePixelRatio());
    if (const QString dosya = qEnvironmentVariable("PELORIN_KONTROLLER_EKRAN_GORUNTUSU"); !dosya.isEmpty()) {
        EXPECT_TRUE(resim.save(dosya));
    }
}
