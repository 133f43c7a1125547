#include "ledger/ekran/BilancoKapanisi.h"
#include "ledger/BilancoKapanisiMotoru.h"
#include "ui_BilancoKapanisi.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MaliTablolar.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/EksikHesapSorusu.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <exception>
#include <tuple>

using namespace Qt::StringLiterals;

struct TMuhasebe_BilancoKapanisi::Ui : ::Ui::TMuhasebe_BilancoKapanisi
{
};

TMuhasebe_BilancoKapanisi::TMuhasebe_BilancoKapanisi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_BilancoKapanisi"), QStringLiteral("Bilanço Kapanışı"));
    aTarih = ui->aTarih;
    aVergi = ui->aVergi;
    btnKapanis = ui->btnKapanis;
    btnAcilis = ui->btnAcilis;
    lblSonuc = ui->lblSonuc;
    connect(btnKapanis, &QPushButton::clicked, this, [this] { KapanisYap(); });
    connect(btnAcilis, &QPushButton::clicked, this, [this] { AcilisYap(); });
    EkraniHazirla();
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { EkraniHazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { EkraniHazirla(); };
}

TMuhasebe_BilancoKapanisi::~TMuhasebe_BilancoKapanisi()
{
    delete ui;
}

void TMuhasebe_BilancoKapanisi::EkraniHazirla()
{
    const int yil = CalismaYili();
    aTarih->setDate(QDate(yil, 12, 31));
    btnAcilis->setText(QStringLiteral("%1 Yılı Açılış Fişini Oluştur").arg(yil + 1));
    btnAcilis->setEnabled(!Firma.GercekKod.trimmed().isEmpty() && FirmaYiliVar(Firma.GercekKod, yil + 1));
}

bool TMuhasebe_BilancoKapanisi::KapanisYap()
{
    lblSonuc->clear();
    const QDate tarih = TarihDoluMu(aTarih->Date()) ? aTarih->Date() : QDate(int(Firma.Yil), 12, 31);
    Currency vergi;
    if (!aVergi->text().trimmed().isEmpty() && !ParaMetniOku(aVergi->text(), vergi)) {
        MesajKutusuGoster(QStringLiteral("Dönem kârı vergisi geçerli bir tutar değil."), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // every account the vouchers need is named before the question, not one at a time after it
    if (!EksikHesaplariAc(Firma.GercekKod, qint32(Firma.Yil),
                          BilancoKapanisiEksikHesaplari(Firma.GercekKod, qint32(Firma.Yil), tarih, vergi)))
        return false;
    if (MesajKutusuGoster(QStringLiteral("%1 tarihli kapanış fişleriyle dönem sonucu ve bilanço hesapları "
                                         "kapatılacak. Onaylıyor musunuz ?")
                              .arg(tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!BilancoKapanisiYap(Firma.GercekKod, qint32(Firma.Yil), tarih, vergi, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Kapanış fişleri oluşturuldu."));
    return true;
}

bool TMuhasebe_BilancoKapanisi::AcilisYap()
{
    lblSonuc->clear();
    const int yil = int(Firma.Yil);
    if (!EksikHesaplariAc(Firma.GercekKod, qint32(yil + 1), YeniYilAcilisiEksikHesaplari(Firma.GercekKod, qint32(yil))))
        return false;
    if (MesajKutusuGoster(QStringLiteral("%1 yılının kapanışından %2 yılının açılış fişi oluşturulacak. Onaylıyor "
                                         "musunuz ?")
                              .arg(yil)
                              .arg(yil + 1),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!YeniYilAcilisiniYap(Firma.GercekKod, qint32(yil), hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Açılış fişi oluşturuldu."));
    return true;
}

void BilancoKapanisiEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_BilancoKapanisi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_BilancoKapanisi(sahip); });
}
