/*
 * Lists the net pay of the working month for the bank, lets the user take rows out, and prints
 * what is left. The model is the only store: each amount lies in its cell's user data, and
 * numaralariYaz derives the row numbers and the total from the rows present. Removing rows
 * triggers that renumbering through the model's signal, while Hazirla calls it once after
 * appending. A change of firm or period empties the list, since its rows would no longer fit the
 * selection.
 */
#include "payroll/ekran/BankaMaasListesi.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "payroll/entegre/BordroListeleri.h"
#include "ui_BankaMaasListesi.h"

#include <QColor>
#include <QHeaderView>
#include <QPalette>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

TSgkBankaMaasListesi::TSgkBankaMaasListesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        CalismaEkraniKur(this, QStringLiteral("SgkBankaMaasListesi"), QStringLiteral("BANKA MAAŞ LİSTESİ"));
    Ui::TSgkBankaMaasListesi ui;
    ui.setupUi(this);
    cxGrid1 = ui.cxGrid1;
    lbToplam = ui.lbToplam;
    mdListe = new QStandardItemModel(0, SutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("SIRA NO."), QStringLiteral("ADI SOYADI"),
                                        QStringLiteral("IBAN / HESAP NO."), QStringLiteral("T.C.KİMLİK NO."),
                                        QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("İLK SOYADI"),
                                        QStringLiteral("ÖDENECEK NET MAAŞ")});
    ListeGridiniHazirla(cxGrid1, mdListe, gcAdi);
    cxGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGrid1->setColumnHidden(gcAdiSoyadi, true);
    cxGrid1->setColumnHidden(gcIlkSoyadi, true);
    // Covers rows taken out by the user as well as the clearing on a firm or period change, so the
    // total label never keeps the sum of removed rows. Appending does not raise this signal.
    connect(mdListe, &QAbstractItemModel::rowsRemoved, this, [this] { numaralariYaz(); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(QStringLiteral("Hazırla"));
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati);
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Cikart->OnBasla = [this](bool &onay) { CikartBasla(onay); };
    is->Cikart->OnGerceklestir = [this] { Cikart(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    const auto bosalt = [this] { mdListe->setRowCount(0); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnDonemDegisti = bosalt;
}

// Recomputes everything from the current rows instead of adjusting old values. If the second of
// three rows goes, the former "3." becomes "2." and the total is the sum of the two amounts left.
void TSgkBankaMaasListesi::numaralariYaz()
{
    Currency toplam;
    for (int r = 0; r < mdListe->rowCount(); ++r) {
        // The model owns its items: setItem deletes the former number item, so no pointer to it
        // may be kept.
        mdListe->setItem(r, gcSiraNo, new QStandardItem(QStringLiteral("%1.").arg(r + 1)));
        // The sum uses the Currency stored by Hazirla under Qt::UserRole, as the cell's text is
        // formatted for display and would have to be parsed back. A row without that value would
        // count as zero.
        toplam += mdListe->item(r, gcMaasi)->data(Qt::UserRole).value<Currency>();
    }
    lbToplam->setText(QStringLiteral("%1 kayıt, toplam %2").arg(mdListe->rowCount()).arg(ParaMetni(toplam, 2005)));
}

void TSgkBankaMaasListesi::Hazirla()
{
    // The returned list alone cannot tell an empty month from a failed read. With okundu true and
    // no rows, the grid is emptied and the total shows 0 records.
    bool okundu = false;
    const QList<Bordro::TBankaMaasSatiri> l = Bordro::BankaMaasListesiHazirla(
        GecerliCalismaBaglami(), Firma.Donem1, &okundu, [](const QString &baslik, const QString &mesaj) {
            MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
        });
    // a failed read keeps the rows of the last preparation
    if (!okundu)
        return;
    mdListe->setRowCount(0);
    // "ADI SOYADI" stands out when shown: the background 24 darker a channel, the text half way to pure blue
    const QColor z = cxGrid1->palette().color(QPalette::Base), y = cxGrid1->palette().color(QPalette::Text);
    // The clamp keeps a dark theme valid: a channel of 255 becomes 231, but one of 10 would give
    // -14, which QColor does not accept.
    const QColor zemin(std::max(0, z.red() - 24), std::max(0, z.green() - 24), std::max(0, z.blue() - 24));
    // Each channel is averaged with pure blue (0, 0, 255): black text becomes (0, 0, 127), white
    // text (127, 127, 255).
    const QColor yazi(y.red() / 2, y.green() / 2, (y.blue() + 255) / 2);
    for (const Bordro::TBankaMaasSatiri &s : l) {
        auto *ad = new QStandardItem(s.AdiSoyadi);
        ad->setBackground(zemin);
        ad->setForeground(yazi);
        auto *maas = new QStandardItem(ParaMetni(s.Maasi, 2005));
        maas->setData(QVariant::fromValue(s.Maasi), Qt::UserRole);
        maas->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The items must stand in the order of TSutun, because the other methods address the cells
        // by those constants. The first is a blank that numaralariYaz replaces.
        mdListe->appendRow({new QStandardItem, ad, new QStandardItem(s.IBAN),
                            new QStandardItem(s.TCKimlikNo), new QStandardItem(s.Adi), new QStandardItem(s.Soyadi),
                            new QStandardItem(s.IlkSoyadi), maas});
    }
    numaralariYaz();
}

void TSgkBankaMaasListesi::CikartBasla(bool &onay)
{
    onay = MesajKutusuGoster(QStringLiteral("İşaretlediğiniz kayıtlar listeden çıkartılacaktır, onaylıyor musunuz ?"),
                             QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

void TSgkBankaMaasListesi::Cikart()
{
    QList<int> satirlar;
    for (const QModelIndex &i : cxGrid1->selectionModel()->selectedRows())
        satirlar << i.row();
    // Removal runs from the bottom up because each removed row shifts those below it. With rows 1
    // and 3 selected, taking out 1 first would move the other to 2, and removing 3 would then hit
    // the wrong row.
    std::sort(satirlar.begin(), satirlar.end(), std::greater<int>());
    for (int r : satirlar)
        mdListe->removeRow(r);
}

void TSgkBankaMaasListesi::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("SGK Personel Banka Maaş Listesi.fr3");
    istek.RaporAdi = QStringLiteral("BANKA MAAŞ LİSTESİ - ") + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = AktifKullanici.KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // The report receives the grid itself, from which the rows taken out are already gone.
    istek.Grid = cxGrid1;
    RaporuYazdir(istek);
}

void BankaMaasListesiEkraniniKaydet()
{
    FormSinifiKaydet(TSgkBankaMaasListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkBankaMaasListesi(sahip); });
}
