#include "ledger/ekran/Yansitma.h"
#include "ledger/YansitmaMotoru.h"
#include "ui_Yansitma.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/SatilanMalinMaliyetiMotoru.h"

#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

// ---- The screen ----

TMuhasebe_Yansitma7A7B::TMuhasebe_Yansitma7A7B(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMuhasebe_Yansitma7A7B>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_Yansitma7A7B"), QStringLiteral("7/A - 7/B Yansıtma"));
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    gvSatirlar = ui->gvSatirlar;
    lblSonuc = ui->lblSonuc;
    mdSatirlar = new QStandardItemModel(0, 4, this);
    mdSatirlar->setHorizontalHeaderLabels({QStringLiteral("Gider Hesabı"), QStringLiteral("Yansıtma Hesabı"),
                                           QStringLiteral("Yansıtılan Hesap"), QStringLiteral("Tutar")});
    gvSatirlar->setModel(mdSatirlar);
    gvSatirlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gvSatirlar->horizontalHeader()->setStretchLastSection(true);
    BasliklariSigdir(gvSatirlar);
    gvTanimlar = ui->gvTanimlar;
    mdTanimlar = new QStandardItemModel(0, 4, this);
    mdTanimlar->setHorizontalHeaderLabels({QStringLiteral("Gider Hesabı"), QStringLiteral("Yansıtma Hesabı"),
                                           QStringLiteral("Yansıtılan Hesap"), QStringLiteral("Oran (%)")});
    gvTanimlar->setModel(mdTanimlar);
    gvTanimlar->horizontalHeader()->setStretchLastSection(true);
    BasliklariSigdir(gvTanimlar);
    const auto tarihAyarla = [this] {
        CalismaYilinaAralikAta(aBaslangic, aBitis);
        mdSatirlar->setRowCount(0);
        lblSonuc->clear();
        TanimlariYukle();
    };
    tarihAyarla();
    connect(ui->btnTanimEkle, &QPushButton::clicked, this, [this] { TanimSatiriEkle(); });
    connect(ui->btnTanimSil, &QPushButton::clicked, this, [this] {
        if (const QModelIndex i = gvTanimlar->currentIndex(); i.isValid())
            mdTanimlar->removeRow(i.row());
    });
    connect(ui->btnTanimKaydet, &QPushButton::clicked, this, [this] { TanimlariKaydet(); });
    connect(ui->btnHazirla, &QPushButton::clicked, this, [this] { TutarlariHazirla(); });
    connect(ui->btnFisOlustur, &QPushButton::clicked, this, [this] { FisOlustur(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = tarihAyarla;
    VelnaForm1->Olaylar()->OnYilDegisti = tarihAyarla;
}

TMuhasebe_Yansitma7A7B::~TMuhasebe_Yansitma7A7B() = default;

bool TMuhasebe_Yansitma7A7B::TanimlariYukle()
{
    mdTanimlar->setRowCount(0);
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return false;
    QList<TYansitmaTanimi> tanimlar;
    QString hata;
    if (!YansitmaTanimlariniOku(Firma.GercekKod, qint32(Firma.Yil), tanimlar, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // a year without definitions reflects its 7/A accounts by the fixed pairs: shown so that the user sees them
    if (tanimlar.isEmpty()) {
        if (!YediAVarsayilanTanimlari(Firma.GercekKod, qint32(Firma.Yil), tanimlar, hata)) {
            MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        if (!tanimlar.isEmpty())
            lblSonuc->setText(QStringLiteral("Bu yıl için kaydedilmiş yansıtma tanımı yok; 7/A hesaplarının sabit "
                                             "yansıtmaları gösteriliyor."));
    }
    for (const TYansitmaTanimi &d : std::as_const(tanimlar)) {
        TanimSatiriEkle();
        const int r = mdTanimlar->rowCount() - 1;
        mdTanimlar->item(r, 0)->setText(d.GiderHesabi);
        mdTanimlar->item(r, 1)->setText(d.YansitmaHesabi);
        mdTanimlar->item(r, 2)->setText(d.HedefHesap);
        mdTanimlar->item(r, 3)->setText(ParaMetni(d.Oran, int(Firma.Yil)));
    }
    return true;
}

void TMuhasebe_Yansitma7A7B::TanimSatiriEkle()
{
    QList<QStandardItem *> satir;
    for (int c = 0; c < 4; ++c)
        satir << new QStandardItem();
    satir[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mdTanimlar->appendRow(satir);
}

bool TMuhasebe_Yansitma7A7B::TanimlariKaydet()
{
    lblSonuc->clear();
    QList<TYansitmaTanimi> tanimlar;
    for (int r = 0; r < mdTanimlar->rowCount(); ++r) {
        TYansitmaTanimi d{mdTanimlar->item(r, 0)->text(), mdTanimlar->item(r, 1)->text(),
                          mdTanimlar->item(r, 2)->text(), Currency()};
        const QString oran = mdTanimlar->item(r, 3)->text().trimmed();
        if (!oran.isEmpty() && !ParaMetniOku(oran, d.Oran)) {
            MesajKutusuGoster(QStringLiteral("%1. satır : Yansıtma oranı geçerli bir sayı değil.").arg(r + 1),
                              QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        tanimlar << d;
    }
    QString hata;
    if (!YansitmaTanimlariniKaydet(Firma.GercekKod, qint32(Firma.Yil), tanimlar, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    TanimlariYukle();
    lblSonuc->setText(QStringLiteral("Yansıtma tanımları kaydedildi."));
    return true;
}

bool TMuhasebe_Yansitma7A7B::TutarlariHazirla()
{
    lblSonuc->clear();
    mdSatirlar->setRowCount(0);
    QString hata;
    if (!YansitmaHazirla(Firma.GercekKod, qint32(Firma.Yil), aBaslangic->Date(), aBitis->Date(), fVeri, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    for (const TYansitmaSatiri &s : std::as_const(fVeri.Satirlar)) {
        auto *tutar = new QStandardItem(ParaMetni(s.Tutar, int(Firma.Yil)));
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdSatirlar->appendRow({new QStandardItem(s.GiderHesabi), new QStandardItem(s.YansitmaHesabi),
                               new QStandardItem(s.HedefHesap), tutar});
    }
    return true;
}

bool TMuhasebe_Yansitma7A7B::FisOlustur()
{
    if (!TutarlariHazirla())
        return false;
    const QDate bitis = TarihDoluMu(aBitis->Date()) ? aBitis->Date() : QDate(int(Firma.Yil), 12, 31);
    if (fVeri.Satirlar.isEmpty()) {
        MesajKutusuGoster(QStringLiteral("Dönemde yansıtılacak bakiyesi olan gider hesabı yok."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    QStringList satirlar;
    for (const TYansitmaSatiri &s : std::as_const(fVeri.Satirlar))
        satirlar << QStringLiteral("%1 → %2 → %3 : %4")
                        .arg(s.GiderHesabi, s.YansitmaHesabi, s.HedefHesap, ParaMetni(s.Tutar, int(Firma.Yil)));
    if (MesajKutusuGoster(
            QStringLiteral("%1\n\nToplam %2 tutarındaki yansıtma %3 tarihli fişle kaydedilecek. "
                           "Onaylıyor musunuz ?")
                .arg(satirlar.join(u'\n'), ParaMetni(fVeri.Toplam(), int(Firma.Yil)), bitis.toString(u"dd.MM.yyyy")),
            QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    if (!YansitmaFisiKaydet(Firma.GercekKod, qint32(Firma.Yil), bitis, fVeri, hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    lblSonuc->setText(QStringLiteral("Yansıtma fişi oluşturuldu."));
    return true;
}

void YansitmaEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Yansitma7A7B::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_Yansitma7A7B(sahip); });
}
