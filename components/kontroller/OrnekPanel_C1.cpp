#include "components/kontroller/OrnekPanel_C1.h"

#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/TipliEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

QWidget *AlanOrnekPaneli()
{
    auto *panel = new QWidget;
    panel->setWindowTitle(QStringLiteral("Giriş alanları"));
    auto *yerlesim = new QFormLayout(panel);
    auto alanEkle = [&](const QString &baslik, TAlanTipi tip, const QString &metin, int dugme = 0) {
        auto *a = new TAkilliAlan(panel);
        a->setAlanTipi(tip);
        if (dugme)
            a->setDugmeGenisligi(dugme);
        a->setText(metin);
        a->setFixedSize(160, 21);
        yerlesim->addRow(baslik, a);
        return a;
    };
    alanEkle(QStringLiteral("Metin"), atMetin, QStringLiteral("Kordivan Ltd. Şti."));
    auto *tutar2 = alanEkle(QStringLiteral("Tutar"), atPara, QString());
    tutar2->setOndalik(2);
    tutar2->setExtended(1234.5);
    alanEkle(QStringLiteral("Hesap kodu"), atHesapKodu, QStringLiteral("120 01"));
    alanEkle(QStringLiteral("Tarih"), atTarih, QStringLiteral("05.03.2026"), 16);
    auto *spin = alanEkle(QStringLiteral("Ay"), atSpin, QStringLiteral("3"), 16);
    spin->Spin = {1, 12, 1.0};
    auto *liste = alanEkle(QStringLiteral("Liste"), atListe, QString());
    liste->Liste = {QStringLiteral("Ankara"), QStringLiteral("Bursa"), QStringLiteral("İzmir")};
    liste->setDugmeGenisligi(16);
    liste->setItemIndex(2);
    alanEkle(QStringLiteral("Renk"), atRenk, QString(), 16)->setRenk(0x3399FF);
    alanEkle(QStringLiteral("Otomatik renk"), atRenk, QString(), 16)->setRenk(-1);
    alanEkle(QStringLiteral("İşaret"), atIsaret, QStringLiteral("X"));
    alanEkle(QStringLiteral("Çerçeveli"), atMetin, QStringLiteral("Çerçeve"))->setBorderStyle(bsFrame);
    auto *tutar = new TEditN(panel);
    tutar->EditType = etTurkSayi;
    tutar->EditPrecision = 2;
    tutar->setText(TurkCevir(QStringLiteral("123456,789"), 2));
    yerlesim->addRow(QStringLiteral("Tipli tutar"), tutar);
    auto *tarih = new TEditN(panel);
    tarih->EditType = etDate;
    tarih->setText(QStringLiteral("19.12.2026"));
    yerlesim->addRow(QStringLiteral("Tipli tarih"), tarih);
    return panel;
}
