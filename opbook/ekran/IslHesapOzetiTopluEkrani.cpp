/*
 * Lets the user tick firms of the working year and lists their book summaries for one period.
 * FirmalariDoldur fills the tree, SeciliFirmalar reads the ticks back, and Liste passes them with
 * the summary type and the period to IsletmeHesapOzetiToplu before giving the rows to the model.
 * The selection is held nowhere but in the check marks of the tree. A change of year empties the
 * rows and refills the firms.
 */
#include "opbook/ekran/IslHesapOzetiTopluEkrani.h"
#include "ui_IslHesapOzetiTopluEkrani.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"

#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTreeWidget>

TIsletme_HesapOzetiToplu::TIsletme_HesapOzetiToplu(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Isletme_HesapOzetiToplu"), QStringLiteral("Toplu Hesap Özeti"),
                          QStringLiteral("İşletme Toplu Hesap Özeti"), QStringLiteral("İşletme Toplu Hesap Özeti.fr3"),
                          parent),
      ui(std::make_unique<Ui::TIsletme_HesapOzetiToplu>())
{
    ui->setupUi(this);
    aTarihAraligi = ui->aTarihAraligi;
    cbTip = ui->cbTip;
    lvFirmalar = ui->lvFirmalar;
    grListe = ui->grListe;
    mdListe = new TIslTopluOzetModeli(this);
    listeyiBagla(grListe, mdListe, sFirmaAdi, sFirmaKodu);
    donemiBagla(aTarihAraligi);
    connect(ui->btnTumunuSec, &QPushButton::clicked, this, [this] { TumunuSec(true); });
    connect(ui->btnHicbiri, &QPushButton::clicked, this, [this] { TumunuSec(false); });
    // another year lists its own firms
    VelnaForm1->Olaylar()->OnYilDegisti = [this] {
        // The period moves to the new year and the old year's rows go first, so that no summary of
        // the old year stands beside the new firm list.
        fDonem->CalismaDoneminiGuncelle();
        fModel->Temizle();
        FirmalariDoldur();
    };
    FirmalariDoldur();
}

TIsletme_HesapOzetiToplu::~TIsletme_HesapOzetiToplu() = default;

void TIsletme_HesapOzetiToplu::FirmalariDoldur()
{
    // The ticks are collected by firm code before the tree is cleared, since clearing deletes the
    // items that hold them. With A and B ticked and only B and C in the new year, B stays ticked
    // and C starts unticked.
    QSet<QString> isaretli;
    for (const TIslOzetFirmasi &f : SeciliFirmalar())
        isaretli.insert(f.Kod);
    lvFirmalar->clear();
    std::vector<TIslOzetFirmasi> firmalar;
    QString hata;
    if (!IsletmeFirmalariniOku(qint32(Firma.Yil), firmalar, &hata)) {
        // The tree is already cleared here, so a failed read leaves it empty.
        uyar(hata);
        return;
    }
    for (const TIslOzetFirmasi &f : firmalar) {
        auto *o = new QTreeWidgetItem(lvFirmalar, {f.Kod, f.Ad});
        // Setting a state, even unchecked, is what gives the item its check box.
        o->setCheckState(0, isaretli.contains(f.Kod) ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<TIslOzetFirmasi> TIsletme_HesapOzetiToplu::SeciliFirmalar() const
{
    std::vector<TIslOzetFirmasi> l;
    for (int i = 0; i < lvFirmalar->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem *o = lvFirmalar->topLevelItem(i); o->checkState(0) == Qt::Checked)
            l.push_back({o->text(0), o->text(1)});
    return l;
}

void TIsletme_HesapOzetiToplu::TumunuSec(bool Sec)
{
    for (int i = 0; i < lvFirmalar->topLevelItemCount(); ++i)
        lvFirmalar->topLevelItem(i)->setCheckState(0, Sec ? Qt::Checked : Qt::Unchecked);
}

bool TIsletme_HesapOzetiToplu::Liste()
{
    std::vector<TIslTopluOzetSatiri> satirlar;
    QString hata;
    // The position in cbTip is cast straight to THesapOzetiTipi, so the entries must keep the
    // order of that enum. An empty selection is passed on as an empty list and not refused here.
    if (!IsletmeHesapOzetiToplu(SeciliFirmalar(), qint32(Firma.Yil), THesapOzetiTipi(cbTip->currentIndex()),
                                baslangic(), bitis(), satirlar, &hata)) {
        uyar(hata);
        return false;
    }
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

void IsletmeHesapOzetiTopluEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_HesapOzetiToplu::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_HesapOzetiToplu(sahip); });
}
