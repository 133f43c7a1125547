#include "beyanlar/muhtasar/MuhtasarOranlari.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ui_MuhtasarOranlari.h"

#include <QFormLayout>
#include <QPushButton>

using namespace MuhtasarEkran;

namespace {

// Lenient: "18", "18,5", "1.234,5"; anything else is 0.
double oranOku(const QString &metin)
{
    QString m = metin.trimmed();
    if (m.contains(QLatin1Char(','))) {
        m.remove(QLatin1Char('.'));
        m.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool tamam = false;
    const double d = m.toDouble(&tamam);
    return tamam ? d : 0;
}

} // namespace

TMuhtasarOranlari_Sanal::TMuhtasarOranlari_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TMuhtasarOranlari_Sanal ui;
    ui.setupUi(this);
    lbOran1 = ui.lbOran1;
    oran1 = ui.oran1;
    AkilliAlan1 = ui.AkilliAlan1;
    oran2 = ui.oran2;
    oran3 = ui.oran3;
    oran4 = ui.oran4;
    ProgressBar1 = ui.ProgressBar1;
    btnTamam = ui.btnTamam;
    btnTumFirmalar = ui.btnTumFirmalar;
    btnIptal = ui.btnIptal;
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnTumFirmalar, &QPushButton::clicked, this, [this] { TumFirmalaraUygula(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

int TMuhtasarOranlari_Sanal::Goster()
{
    setWindowTitle(Tag == kSMMakbuzuAlanNo ? QStringLiteral("S.MESLEK MAKBUZU ORANLARI")
                   : Tag == kKiraAlanNo    ? QStringLiteral("KİRA ORANLARI")
                                           : QStringLiteral("ORANLAR (%1)").arg(Tag));
    // both kinds with the goods / services choice keep a service rate of their own
    const bool hizmetli = HesaplamaTuruVarMi(Tag);
    lbOran1->setText(hizmetli ? QStringLiteral("Gelir Stopaj (Mal) :") : QStringLiteral("Gelir Stopaj :"));
    auto *form = findChild<QFormLayout *>(QStringLiteral("form"));
    form->setRowVisible(AkilliAlan1, hizmetli);
    form->setRowVisible(oran2, Firma.Yil <= 2003);
    form->setRowVisible(oran4, Tag == 11 || Tag == 12 || Tag == 290);
    TMuhtasarTanimlari t;
    try {
        MuhtasarTanimlariAl(Tag, SubeKodu.trimmed(), -1, QString(), t);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Oranlar okunamadı : %1").arg(e.Mesaj()));
        return QDialog::Rejected;
    }
    oran1->setText(oranMetni(t.Oranlar.Stopaj));
    oran2->setText(oranMetni(t.Oranlar.Fon));
    oran3->setText(oranMetni(t.Oranlar.KDV));
    oran4->setText(oranMetni(t.Oranlar.DV));
    AkilliAlan1->setText(oranMetni(t.Oranlar.Hizmet_Stopaj));
    oran1->setFocus();
    return ModalGoster(this);
}

TMuhtasarTanimOranlar TMuhtasarOranlari_Sanal::oranlar() const
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = oranOku(oran1->text());
    o.Fon = oranOku(oran2->text());
    o.KDV = oranOku(oran3->text());
    o.DV = oranOku(oran4->text());
    o.Hizmet_Stopaj = oranOku(AkilliAlan1->text());
    return o;
}

bool TMuhtasarOranlari_Sanal::Kaydet()
{
    QString hata;
    if (!MuhtasarOranlariniKaydet(QString(), -1, Tag, SubeKodu.trimmed(), oranlar(), &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    accept();
    return true;
}

bool TMuhtasarOranlari_Sanal::TumFirmalaraUygula()
{
    QStringList firmalar;
    try {
        firmalar = MuhtasarOranFirmalari(-1);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Firma listesi okunamadı : %1").arg(e.Mesaj()));
        return false;
    }
    if (MesajKutusuGoster(QStringLiteral("%1 firmanın oranları değiştirilecektir. Onaylıyor musunuz ?")
                              .arg(firmalar.size()),
                          kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    ProgressBar1->setRange(0, int(firmalar.size()));
    ProgressBar1->show();
    QString hata;
    const int sayi = MuhtasarOranlariniTumFirmalaraUygula(-1, Tag, oranlar(), Firma.Donem1, &hata);
    ProgressBar1->setValue(int(firmalar.size()));
    ProgressBar1->hide();
    if (sayi < 0) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    accept();
    return true;
}

TMuhtasarOranlari_Sanal *MuhtasarOranlari_Sanal()
{
    return tekDialog<TMuhtasarOranlari_Sanal>();
}
