/*
 * Shows the rent contract of the chosen place of business above its monthly rows and keeps the two
 * in step with the database. A change of firm, year or branch reloads both, and typing in the
 * contract fields only recalculates the fields that depend on them. Nothing typed is stored until
 * Kaydet passes the screen's contract to KiraKayitlariniOlustur. The row commands identify a
 * record by its integration number, kept in the grid model, and reload the list afterwards.
 */
#include "beyanlar/muhtasar/KiraTakibiEkrani.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/muhtasar/KiraTakibi.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/MuhtasarKaydiDialogu.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/YardimVideosu.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_KiraTakibiEkrani.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace MuhtasarEkran;

TKiraTakibi::TKiraTakibi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("KiraTakibi"), QStringLiteral("KİRA TAKİBİ"),
                                  QStringLiteral("Kira Takibi"));
    // The Ui object is only needed during setup. The widgets it creates belong to the form, so the
    // pointers copied below stay valid after it is gone.
    Ui::TKiraTakibi ui;
    ui.setupUi(this);
    aIslemYeri = ui.aIslemYeri;
    aBaslangicTarihi = ui.aBaslangicTarihi;
    aSure = ui.aSure;
    aBitisTarihi = ui.aBitisTarihi;
    aBrutKira = ui.aBrutKira;
    aNetKira = ui.aNetKira;
    aMalSahibiAdi = ui.aMalSahibiAdi;
    aMalSahibiAdres1 = ui.aMalSahibiAdres1;
    aMalSahibiAdres2 = ui.aMalSahibiAdres2;
    aMalSahibiVergiDairesi = ui.aMalSahibiVergiDairesi;
    aMalSahibiVergiNo = ui.aMalSahibiVergiNo;
    grListe = ui.grListe;
    btnSecilenKaydiEntegreEt = ui.btnSecilenKaydiEntegreEt;

    // The labels must follow the order of TSutun, since the cells are addressed through its
    // values.
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"), QStringLiteral("FON"),
                                        QStringLiteral("NET"), QStringLiteral("ENTEGRE KODU"),
                                        QStringLiteral("ENTEGRE_2"), QStringLiteral("ENTEGRE")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    // Several rows can be selected for KayitSil; opening and posting work on the focused row
    // alone.
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->setColumnHidden(sID, true);
    connect(btnSecilenKaydiEntegreEt, &QPushButton::clicked, this, [this] { SecilenKaydiEntegreEt(); });
    connect(grListe, &QTableView::doubleClicked, this, [this] {
        const Currency no = odaktakiEntegreNo();
        if (no <= Currency())
            return;
        kayitDialogu(kKiraAlanNo, Sube(), no)->Goster();
        // Reloaded however the dialog was closed.
        Liste();
    });

    // a changed gross gives the net and back; the dates follow the start or the end
    yazilincaCalistir(this, aBrutKira, [this] { bruttenNet(); });
    yazilincaCalistir(this, aNetKira, [this] { nettenBrut(); });
    // A typed duration keeps the start and moves the end. Only an edited end date works backwards
    // to the start.
    yazilincaCalistir(this, aSure, [this] { tarihleriHesapla(false); });
    connect(aBaslangicTarihi, &QLineEdit::editingFinished, this, [this] { tarihleriHesapla(false); });
    connect(aBitisTarihi, &QLineEdit::editingFinished, this, [this] { tarihleriHesapla(true); });
    // The contract and rows belong to one branch, so both are replaced when another is picked;
    // contract values typed but not saved are lost.
    connect(aIslemYeri, &QComboBox::currentTextChanged, this, [this] {
        KontratYukle();
        Liste();
    });

    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    YardimVideosuIslemi(this, kKiraTakibiYardimVideosuAyari);
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

// The contract and list are loaded explicitly, because after a change of firm or year the box can
// show the same branch name while the data behind it is different.
void TKiraTakibi::subeleriDoldur()
{
    subeListesiniDoldur(aIslemYeri);
    KontratYukle();
    Liste();
}

QString TKiraTakibi::Sube() const
{
    return aIslemYeri->currentText().trimmed();
}

TKiraKontrati TKiraTakibi::Kontrat() const
{
    TKiraKontrati k;
    // An empty editor has to become an invalid QDate, as that is what the save turns into NULL.
    k.Baslangic = aBaslangicTarihi->EditValue().isNull() ? QDate() : aBaslangicTarihi->Date();
    k.Bitis = aBitisTarihi->EditValue().isNull() ? QDate() : aBitisTarihi->Date();
    // Text that is not a number gives 0, and a negative duration is raised to 0; either way the
    // contract has no months.
    k.Sure = qMax(0, aSure->text().trimmed().toInt());
    k.Brut = tutarOku(aBrutKira);
    k.Net = tutarOku(aNetKira);
    k.MalSahibiAdi = aMalSahibiAdi->text();
    k.Adres1 = aMalSahibiAdres1->text();
    k.Adres2 = aMalSahibiAdres2->text();
    k.VergiDairesi = aMalSahibiVergiDairesi->text();
    k.VergiNo = aMalSahibiVergiNo->text();
    return k;
}

// Every field is written even when there is no firm, branch or record, or when the read fails. The
// blank contract then clears the values of the branch shown before.
void TKiraTakibi::KontratYukle()
{
    TKiraKontrati k;
    if (!Sube().isEmpty() && !firmaYok()) {
        try {
            // The empty firm code and -1 stand for the working firm and year, here and in the
            // other calls of this screen.
            KiraKontratiOku(QString(), -1, Sube(), k);
        } catch (const TVeritabaniHatasi &e) {
            uyar(QStringLiteral("Kira kontratı okunamadı : %1").arg(e.Mesaj()));
        }
    }
    // While the flag is set tarihleriHesapla returns at once, so the stored start and end are
    // shown as they were saved and neither is recalculated from the other.
    fTarihYaziliyor = true;
    aBaslangicTarihi->setDate(k.Baslangic);
    aBitisTarihi->setDate(k.Bitis);
    fTarihYaziliyor = false;
    aSure->setText(k.Sure > 0 ? QString::number(k.Sure) : QString());
    tutarYaz(aBrutKira, k.Brut);
    tutarYaz(aNetKira, k.Net);
    aMalSahibiAdi->setText(k.MalSahibiAdi);
    aMalSahibiAdres1->setText(k.Adres1);
    aMalSahibiAdres2->setText(k.Adres2);
    aMalSahibiVergiDairesi->setText(k.VergiDairesi);
    aMalSahibiVergiNo->setText(k.VergiNo);
}

void TKiraTakibi::bruttenNet()
{
    // An emptied gross leaves the net as it is, so clearing one field to retype it does not wipe
    // the other.
    if (aBrutKira->text().trimmed().isEmpty())
        return;
    TMuhtasarTanimlari t;
    // The rates are read anew at each change, so a rate edited through OranTanimi counts from the
    // next amount typed.
    MuhtasarTanimlariAl(kKiraAlanNo, Sube(), -1, QString(), t);
    tutarYaz(aNetKira, KiraHesapla(tutarOku(aBrutKira), int(Firma.Yil), t.Oranlar).Net);
}

// The counterpart of bruttenNet. Each writes only the other field and stores nothing.
void TKiraTakibi::nettenBrut()
{
    if (aNetKira->text().trimmed().isEmpty())
        return;
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(kKiraAlanNo, Sube(), -1, QString(), t);
    tutarYaz(aBrutKira, KiraNettenBrut(tutarOku(aNetKira), int(Firma.Yil), t.Oranlar));
}

// Moves the other date by the whole duration, without taking a day off: a start of 15.01.2024 and
// 12 months give an end of 15.01.2025, and going back from that end gives the same start.
void TKiraTakibi::tarihleriHesapla(bool bitistenGeri)
{
    if (fTarihYaziliyor)
        return;
    const int sure = aSure->text().trimmed().toInt();
    TvxDateEdit *kaynak = bitistenGeri ? aBitisTarihi : aBaslangicTarihi;
    TvxDateEdit *hedef = bitistenGeri ? aBaslangicTarihi : aBitisTarihi;
    // Without a positive duration or a source date the other date is left as typed.
    if (sure <= 0 || kaynak->EditValue().isNull())
        return;
    // Stops the date being written from starting a calculation in the opposite direction.
    fTarihYaziliyor = true;
    hedef->setDate(TariheSureEkle(1, bitistenGeri ? -sure : sure, kaynak->Date()));
    fTarihYaziliyor = false;
}

void TKiraTakibi::Liste()
{
    // the focused row stays focused across a reload
    const Currency odak = odaktakiEntegreNo();
    mdListe->removeRows(0, mdListe->rowCount());
    if (firmaYok() || Sube().isEmpty())
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        kayitlar = MuhtasarKayitlari(QString(), -1, kKiraAlanNo, Sube(), QDate(int(Firma.Yil), 1, 1));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Kira kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    for (const TMuhtasarKaydi &k : kayitlar) {
        // A failed voucher lookup leaves the mark empty for that row and the list goes on; only a
        // failure to read the records themselves ends it with a message.
        bool entegreli = false;
        try {
            entegreli = k.EntegreKodu != Currency() && EntegreKoduVarMi(QString(), qint32(Firma.Yil), k.EntegreKodu);
        } catch (const TVeritabaniHatasi &) {
        }
        QList<QStandardItem *> satir = {new QStandardItem(QString::number(k.ID)),
                                        new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        paraOgesi(k.Tutarlar.Brut),
                                        paraOgesi(k.Tutarlar.GelirVergisi),
                                        paraOgesi(k.Tutarlar.Fon),
                                        paraOgesi(k.Tutarlar.Net),
                                        new QStandardItem(QString::number(k.EntegreKodu.Ham() / Currency::Olcek)),
                                        new QStandardItem(k.Entegre2 == Currency()
                                                              ? QString()
                                                              : QString::number(k.Entegre2.Ham() / Currency::Olcek)),
                                        new QStandardItem(entegreli ? QStringLiteral("✓") : QString())};
        // The exact Currency is kept beside the shown text, so the row's number does not have to
        // be parsed back from it.
        satir[sEntegreKodu]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        mdListe->appendRow(satir);
        // Matched by number and not by row position, since rows may have been added or removed. If
        // the record is gone, no row is focused here.
        if (odak > Currency() && k.EntegreKodu == odak)
            grListe->setCurrentIndex(mdListe->index(mdListe->rowCount() - 1, sTarih));
    }
}

// Zero means that no row is focused; callers test for a number above zero before they act.
Currency TKiraTakibi::odaktakiEntegreNo() const
{
    const QModelIndex i = grListe->currentIndex();
    return i.isValid() ? satirEntegreNo(mdListe, i.row(), sEntegreKodu) : Currency();
}

// The question defaults to no because existing rows are overwritten with the amounts on the
// screen. The list is reloaded after a failure too, so it shows what is really stored.
bool TKiraTakibi::Kaydet()
{
    if (Sube().isEmpty())
        return false;
    if (MesajKutusuGoster(QStringLiteral("Ekranda yazılı kontrat değerlerine göre mevcut olan kira kayıtları yeniden "
                                         "oluşturulacak. Mevcut olmayanlar ise eklenecektir. onaylıyor musunuz ?"),
                          QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const auto s = KiraKayitlariniOlustur(QString(), -1, Sube(), Kontrat());
    if (!s.Tamam)
        uyar(s.Hata);
    Liste();
    return s.Tamam;
}

bool TKiraTakibi::Ekle()
{
    if (Sube().isEmpty())
        return false;
    Tmuhtasaralani_Sanal *d = kayitDialogu(kKiraAlanNo, Sube());
    // The landlord's tax number from the screen preselects the payee, so a row added by hand
    // starts with the same person as the contract rows.
    d->OdemeYapilanSec(aMalSahibiVergiNo->text());
    const bool oldu = d->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TKiraTakibi::KayitSil()
{
    if (Sube().isEmpty())
        return false;
    QList<int> satirlar;
    for (const QModelIndex &i : grListe->selectionModel()->selectedRows())
        satirlar << i.row();
    // With no more than one selected row the focused row is the one deleted, so the command also
    // works without a selection.
    if (satirlar.size() <= 1) {
        const QModelIndex i = grListe->currentIndex();
        if (!i.isValid())
            return false;
        satirlar = {i.row()};
        const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
        if (!DonemKilitliMi(true, tarih))
            return false;
        if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt silinecek, varsa defter entegrasyonları "
                                             "kaldırılacaktır. Onaylıyor musunuz ?"),
                              QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
    } else if (MesajKutusuGoster(QStringLiteral("Birden çok kayıt silinecek, varsa defter entegrasyonları "
                                                "kaldırılacaktır. Onaylıyor musunuz ?"),
                                 QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    // All numbers are gathered before the first delete, so the loop works from its own list and
    // not from grid positions.
    QList<Currency> numaralar;
    for (int r : satirlar)
        numaralar << satirEntegreNo(mdListe, r, sEntegreKodu);
    bool hepsi = true;
    // One refused row does not stop the others. The result is true only if every row was deleted.
    for (Currency no : numaralar) {
        QString hata;
        // a row of the locked period stays; the lock tells the user itself
        if (!MuhtasarKaydiSil(QString(), -1, no, &hata))
            hepsi = false;
    }
    Liste();
    return hepsi;
}

bool TKiraTakibi::SecilenKaydiEntegreEt()
{
    const Currency no = odaktakiEntegreNo();
    if (no <= Currency())
        return false;
    TFBModuller m;
    FirmaModulleriAl(Firma.GercekKod, qint32(Firma.Yil), m);
    QString defter;
    if (m.Muhasebe)
        defter = QStringLiteral("Muhasebe Defterlerine");
    if (m.Isletme)
        defter = QStringLiteral("İşletme Defterine");
    if (m.SMeslek)
        defter = QStringLiteral("Serbest Meslek Defterine");
    if (m.BasitUsul)
        defter = QStringLiteral("Deftere");
    if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kaydın %1 entegre edilmesini istiyor musunuz ?").arg(defter),
                          QStringLiteral("DİKKAT"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (defter.isEmpty())
        return false;
    QString hata;
    // The screen's contract supplies the landlord for the voucher, including edits that have not
    // been saved, while the amounts come from the stored row.
    const bool oldu = KiraKaydiniEntegreEt(QString(), -1, Sube(), no, Kontrat(), &hata, true);
    Liste();
    return oldu;
}

// The rates are edited for the chosen branch. Nothing is recalculated here: stored rows keep their
// amounts until Kaydet writes them again.
bool TKiraTakibi::OranTanimi()
{
    if (Sube().isEmpty())
        return false;
    return oranTanimiAc(kKiraAlanNo, Sube());
}

// The posting accounts also belong to the chosen branch, so without one there is nothing to open.
bool TKiraTakibi::EntegreTanimi()
{
    if (Sube().isEmpty())
        return false;
    return entegreAyariAc(kKiraAlanNo, Sube());
}

void TKiraTakibi::ListeYazdir()
{
    yilListesiniYazdir(grListe, QStringLiteral("Kira Kesinti Listesi.fr3"), QStringLiteral("KİRA KESİNTİ LİSTESİ"));
}
