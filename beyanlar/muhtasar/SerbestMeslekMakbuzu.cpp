/*
 * Shows the receipts of one branch for the working year and starts the work on them. Liste
 * rebuilds the grid from the database and runs after a branch change and after each add, edit or
 * confirmed deletion, so the grid does not have to be patched row by row. Ekle and Duzenle go
 * through the receipt dialog, while KayitSil calls SMMakbuzuSil directly. The selected row is tied
 * to its record by the integration number kept in the sEntegreKodu column, which both editing and
 * deleting read back.
 */
#include "beyanlar/muhtasar/SerbestMeslekMakbuzu.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/SMMakbuzu.h"
#include "beyanlar/muhtasar/SMMakbuzuDialogu.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_SerbestMeslekMakbuzu.h"

#include <QAction>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>

using namespace MuhtasarEkran;

namespace {

// A second help video of a screen, beside the one of YardimVideosuIslemi: its own operation and command.
TOzelIslem *ikinciYardimVideosu(QWidget *ekran, const char *ayarKodu, const char *ad, const QString &baslik)
{
    // The operation and the action below both have the screen as parent and are destroyed with it,
    // so the pointers between them need no cleanup.
    auto *islem = new TOzelIslem(ekran);
    islem->setObjectName(QStringLiteral("oi") + QString::fromLatin1(ad));
    islem->setAciklama(baslik);
    islem->OnGerceklestir = [ayarKodu] { YardimVideosunuAc(ayarKodu); };
    // opening a video changes nothing
    islem->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    auto *a = new QAction(baslik, ekran);
    a->setObjectName(QStringLiteral("act") + QString::fromLatin1(ad));
    a->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    // The action starts the operation rather than opening the video itself, so its log handler
    // applies here too.
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = a;
    ekran->addAction(a);
    return islem;
}

TSMMakbuzu_Sanal *smMakbuzuDialogu()
{
    return tekDialog<TSMMakbuzu_Sanal>();
}

} // namespace

TFirma_SerbestMeslekMakbuzu::TFirma_SerbestMeslekMakbuzu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Firma_SerbestMeslekMakbuzu"),
                                  QStringLiteral("SERBEST MESLEK MAKBUZU"), QStringLiteral("SMMM Makbuz Liste"));
    Ui::TFirma_SerbestMeslekMakbuzu ui;
    ui.setupUi(this);
    subelistesi = ui.subelistesi;
    grListe = ui.grListe;
    // sSutunSayisi stands last in TSutun and so equals the number of columns; the labels below
    // have to follow the order of that enum.
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"), QStringLiteral("FON"),
                                        QStringLiteral("NET"), QStringLiteral("KDV"), QStringLiteral("ENTEGRE KODU"),
                                        QStringLiteral("ENTEGRE_2"), QStringLiteral("KDV DAHİL TUTAR"),
                                        QStringLiteral("KREDİ")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    grListe->setColumnHidden(sID, true);
    connect(grListe, &QTableView::doubleClicked, this, [this] { Duzenle(); });
    // Changing the branch reloads the list at once.
    connect(subelistesi, &QComboBox::currentTextChanged, this, [this] { Liste(); });
    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    YardimVideosuIslemi(this, kSMMakbuzuYardimVideosuAyari);
    ikinciYardimVideosu(this, kSMMakbuzuTasarimYardimVideosuAyari, "YardimVideosuTasarim",
                        QStringLiteral("Yardım Videosu (Tasarım)"));
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

void TFirma_SerbestMeslekMakbuzu::subeleriDoldur()
{
    subeListesiniDoldur(subelistesi);
    // Called outright so that the reload does not depend on the box emitting currentTextChanged,
    // which it does only when the text really changes.
    Liste();
}

QStringList TFirma_SerbestMeslekMakbuzu::subeler() const
{
    QStringList l;
    for (int i = 0; i < subelistesi->count(); ++i)
        l << subelistesi->itemText(i);
    return l;
}

QString TFirma_SerbestMeslekMakbuzu::Sube() const
{
    return subelistesi->currentText().trimmed();
}

void TFirma_SerbestMeslekMakbuzu::Liste()
{
    // Rows are removed before any check, so a missing firm, an empty branch or a failed read
    // leaves an empty grid rather than the receipts of the previous selection.
    mdListe->removeRows(0, mdListe->rowCount());
    if (firmaYok() || Sube().isEmpty())
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        const int yil = int(Firma.Yil);
        // The range covers the whole working year with both end days: for 2024, from 1 January to
        // 31 December.
        kayitlar = MuhtasarKayitlari(QString(), -1, kSMMakbuzuAlanNo, Sube(), QDate(yil, 1, 1), QDate(yil, 12, 31));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Serbest meslek makbuzları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    for (const TMuhtasarKaydi &k : kayitlar) {
        // Integration numbers are held as Currency, so the raw value is divided by the scale: 57
        // is stored as 57 times Olcek and shown as 57. Zero, meaning no number, is shown blank.
        const auto no = [](Currency c) {
            return new QStandardItem(c == Currency() ? QString() : QString::number(c.Ham() / Currency::Olcek));
        };
        // The items have to stand in the order of TSutun, since other methods address the cells by
        // those names. The payment is not read from a field but added up: net 800 and VAT 200 show
        // 1000.
        QList<QStandardItem *> satir = {new QStandardItem(QString::number(k.ID)),
                                        new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        paraOgesi(k.Tutarlar.Brut),
                                        paraOgesi(k.Tutarlar.GelirVergisi),
                                        paraOgesi(k.Tutarlar.Fon),
                                        paraOgesi(k.Tutarlar.Net),
                                        paraOgesi(k.Tutarlar.KDV),
                                        no(k.EntegreKodu),
                                        no(k.Entegre2),
                                        paraOgesi(k.Tutarlar.Net + k.Tutarlar.KDV),
                                        paraOgesi(k.Kredi)};
        // Keeps the exact Currency beside the display text, which is blank for a zero number.
        satir[sEntegreKodu]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        // The model takes ownership of the items here.
        mdListe->appendRow(satir);
    }
}

bool TFirma_SerbestMeslekMakbuzu::Ekle()
{
    if (Sube().isEmpty())
        return false;
    const bool oldu = smMakbuzuDialogu()->Yeni(subeler(), Sube()) == QDialog::Accepted;
    // Reloads after a cancelled dialog as well; only the return value tells whether a receipt was
    // saved.
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::Duzenle()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    TSMMakbuzu_Sanal *d = smMakbuzuDialogu();
    // Has to be set before Yukle, which finds the record by this number.
    d->EntegreNo = satirEntegreNo(mdListe, i.row(), sEntegreKodu);
    const bool oldu = d->Yukle(subeler(), Sube()) == QDialog::Accepted;
    // This removes and rebuilds the rows, so the index taken above must not be used after it.
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::KayitSil()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
    // Checked before the question, so the user is not asked to confirm a deletion that the period
    // does not allow.
    if (!DonemKilitliMi(true, tarih))
        return false;
    const Currency no = satirEntegreNo(mdListe, i.row(), sEntegreKodu);
    // A row without a positive integration number cannot be addressed by SMMakbuzuSil, so nothing
    // is deleted and no question appears.
    if (no <= Currency())
        return false;
    // Any answer other than dgEvet keeps the receipt.
    if (MesajKutusuGoster(QStringLiteral("%1 Belge No'lu kayıt silinecektir emin misiniz ?")
                              .arg(mdListe->item(i.row(), sBelgeNo)->text().trimmed()),
                          QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    const bool oldu = SMMakbuzuSil(QString(), -1, no, &hata);
    if (!oldu)
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
    // Reloaded after a failure too, so the grid shows what the database holds.
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::OranTanimi()
{
    // Passes the same field number and branch by which the receipt dialog looks up its rates.
    return oranTanimiAc(kSMMakbuzuAlanNo, Sube());
}

bool TFirma_SerbestMeslekMakbuzu::EntegreTanimi()
{
    return entegreAyariAc(kSMMakbuzuAlanNo, Sube());
}

void TFirma_SerbestMeslekMakbuzu::ListeYazdir()
{
    yilListesiniYazdir(grListe, QStringLiteral("Serbest Meslek Makbuz Listesi.fr3"),
                       QStringLiteral("Serbest Meslek Makbuz Listesi"));
}
