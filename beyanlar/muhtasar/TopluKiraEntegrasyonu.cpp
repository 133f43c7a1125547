/*
 * Shows the rented places in a grid, lets the user tick them and posts the ticked ones one after
 * another. fSatirlar holds the data and mdListe its display; both keep the same row order, so one
 * index addresses both, while the ticks are read from the grid. Hazirla fills the two from the
 * date range, the marking commands change the ticks, and SecilenleriEntegreEt posts and repaints
 * each ticked row. Editing a date or changing the period or year empties both, and the list has to
 * be prepared again.
 */
#include "beyanlar/muhtasar/TopluKiraEntegrasyonu.h"

#include "database/Firma.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/TopluKira.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/YardimVideosu.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_TopluKiraEntegrasyonu.h"

#include <QColor>
#include <QLineEdit>
#include <QStandardItemModel>

using namespace MuhtasarEkran;

TTopluKiraEntegrasyonu::TTopluKiraEntegrasyonu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("TopluKiraEntegrasyonu"),
                                  QStringLiteral("TOPLU KİRA ENTEGRASYONU"), QStringLiteral("Toplu Kira Entegresi"));
    // Needed only during the setup: the widgets it creates belong to the form, and those used
    // later are kept in members.
    Ui::TTopluKiraEntegrasyonu ui;
    ui.setupUi(this);
    aDonem1 = ui.aDonem1;
    aDonem2 = ui.aDonem2;
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    // The labels follow the order of TSutun, as does the item list in satirYaz; a new column has
    // to be added in all three.
    mdListe->setHorizontalHeaderLabels(
        {QStringLiteral("Seç"), QStringLiteral("Firma Kodu"), QStringLiteral("Şube Kodu"), QStringLiteral("Firma Adı"),
         QStringLiteral("Şube Adı"), QStringLiteral("Kontrat Tutarı"), QStringLiteral("Brüt"), QStringLiteral("Stopaj"),
         QStringLiteral("Net"), QStringLiteral("T.C. / V.No."), QStringLiteral("Adı Soyadı"),
         QStringLiteral("Vergi Dairesi"), QStringLiteral("Durumu"), QStringLiteral("Durum Kodu"),
         QStringLiteral("Defter Türü"), QStringLiteral("Kontrat Başlangıç"), QStringLiteral("Kontrat Bitiş"),
         QStringLiteral("Ent.")});
    ListeGridiniHazirla(grListe, mdListe, sFirmaAdi);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Rows and data are emptied together, or a row index would no longer mean the same place in
    // both.
    const auto bosalt = [this] {
        mdListe->removeRows(0, mdListe->rowCount());
        fSatirlar.clear();
    };
    // The posting reads the two dates again, so a list made for the old range must not survive an
    // edit of either.
    connect(aDonem1, &QLineEdit::editingFinished, this, bosalt);
    connect(aDonem2, &QLineEdit::editingFinished, this, bosalt);
    const auto donemiKur = [this, bosalt] {
        aDonem1->setDate(Firma.Donem1);
        aDonem2->setDate(Firma.Donem2);
        bosalt();
    };
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Entegre->OnGerceklestir = [this] { SecilenleriEntegreEt(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    YardimVideosuIslemi(this, kTopluKiraYardimVideosuAyari);
    // The same reset serves the creation of the screen and a change of period or year.
    VelnaForm1->OnCreate = donemiKur;
    VelnaForm1->Olaylar()->OnDonemDegisti = donemiKur;
    VelnaForm1->Olaylar()->OnYilDegisti = donemiKur;
}

namespace {

// An emptied date box gives an invalid date, which the rent queries take as no bound on that side.
QDate tarihDegeri(const TvxDateEdit *e)
{
    return e->EditValue().isNull() ? QDate() : e->Date();
}

} // namespace

// Builds a complete new set of items and replaces row r with it, or appends it when r is past the
// end. Hazirla relies on the appending, the posting on the replacing.
void TTopluKiraEntegrasyonu::satirYaz(int r, const TTopluKiraSatiri &k)
{
    const auto metin = [](const QString &m) { return new QStandardItem(m); };
    const auto tarih = [](const QDate &d) {
        return new QStandardItem(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    };
    auto *sec = new QStandardItem;
    // only a place without a problem can be ticked
    sec->setFlags(k.DurumKodu == 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                                   : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sec->setCheckState(k.Sec ? Qt::Checked : Qt::Unchecked);
    // Indexed by DefterTuru, so the order must stay 0, 1, 2; value() gives an empty text for a
    // number outside the list.
    static const QStringList defterler = {QStringLiteral("Birinci Sınıf"), QStringLiteral("İşletme"),
                                          QStringLiteral("S.Meslek")};
    QList<QStandardItem *> satir = {
        sec,
        metin(k.FirmaKodu),
        metin(k.SubeKodu),
        metin(k.FirmaAdi),
        metin(k.SubeAdi),
        paraOgesi(k.KontratBrut),
        paraOgesi(k.Brut),
        paraOgesi(k.Stopaj),
        paraOgesi(k.Net),
        metin(k.MalSahibiTC),
        metin(k.MalSahibiAdi),
        metin(k.MalSahibiVD),
        metin(k.Durumu),
        metin(QString::number(k.DurumKodu)),
        metin(defterler.value(k.DefterTuru)),
        tarih(k.Baslangic),
        tarih(k.Bitis),
        metin(k.Entegre ? QStringLiteral("Entegre Edildi") : QStringLiteral("Entegre Edilmedi"))};
    // Red marks the cells behind a problem, grey the whole row that cannot be ticked: code 10
    // turns the contract end and the owner's number and name red on a grey row.
    const QColor kirmizi(Qt::red);
    if (k.DurumKodu & kdKontratBitmis)
        satir[sBitis]->setForeground(kirmizi);
    if (k.DurumKodu & kdTutarYok)
        for (int c : {sBrut, sStopaj, sNet})
            satir[c]->setForeground(kirmizi);
    if (k.DurumKodu & kdMalSahibiEksik)
        for (int c : {sMalSahibiTC, sMalSahibiAdi})
            satir[c]->setForeground(kirmizi);
    // the posting's errors
    if (k.DurumKodu == 0 && !k.Durumu.isEmpty())
        satir[sDurumu]->setForeground(kirmizi);
    if (k.DurumKodu != 0)
        for (QStandardItem *h : satir)
            h->setBackground(QColor(216, 216, 216));
    for (QStandardItem *h : satir)
        if (h != sec)
            h->setEditable(false);
    // setItem takes ownership of the new item and deletes the one it replaces, so pointers to the
    // old items are invalid afterwards.
    if (r < mdListe->rowCount()) {
        for (int c = 0; c < sSutunSayisi; ++c)
            mdListe->setItem(r, c, satir[c]);
    } else
        mdListe->appendRow(satir);
}

void TTopluKiraEntegrasyonu::Hazirla()
{
    // Emptied before the query, so a failed one leaves an empty list instead of the previous one.
    mdListe->removeRows(0, mdListe->rowCount());
    fSatirlar.clear();
    if (Firma.Yil < 1900)
        return;
    try {
        // The -1 leaves the choice of the year to yilAl.
        fSatirlar = TopluKiraListesi(-1, tarihDegeri(aDonem1), tarihDegeri(aDonem2));
    } catch (const std::exception &e) {
        uyar(QStringLiteral("Kira listesi hazırlanamadı : %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    for (int r = 0; r < fSatirlar.size(); ++r)
        satirYaz(r, fSatirlar.at(r));
}

bool TTopluKiraEntegrasyonu::Secili(int satir) const
{
    const QStandardItem *h = mdListe->item(satir, sSec);
    return h && h->checkState() == Qt::Checked;
}

// Ignores a row out of range or with a problem. The test is needed because setCheckState works
// from code even on an item the user cannot tick.
void TTopluKiraEntegrasyonu::isaretle(int satir, bool secili)
{
    if (satir < 0 || satir >= fSatirlar.size() || fSatirlar.at(satir).DurumKodu != 0)
        return;
    mdListe->item(satir, sSec)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

// Toggles each selected row, so one that was already ticked loses its tick.
void TTopluKiraEntegrasyonu::SecilenleriIsaretle()
{
    for (const QModelIndex &i : grListe->selectionModel()->selectedRows())
        isaretle(i.row(), !Secili(i.row()));
}

void TTopluKiraEntegrasyonu::TumunuIsaretle()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, true);
}

void TTopluKiraEntegrasyonu::TumIsaretleriKaldir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, false);
}

void TTopluKiraEntegrasyonu::SecimiTersineCevir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, !Secili(r));
}

// The places are posted independently: a failing one makes the result false, but the following
// ones are still tried and the earlier ones stay posted.
bool TTopluKiraEntegrasyonu::SecilenleriEntegreEt()
{
    bool hepsi = true;
    for (int r = 0; r < fSatirlar.size(); ++r) {
        if (!Secili(r))
            continue;
        // The posting writes its outcome into this copy, which is then stored and repainted so
        // that data and grid agree.
        TTopluKiraSatiri k = fSatirlar.at(r);
        if (!TopluKiraEntegreEt(-1, tarihDegeri(aDonem1), tarihDegeri(aDonem2), k))
            hepsi = false;
        // satirYaz draws the tick from Sec, so the row stays ticked after the posting.
        k.Sec = true;
        fSatirlar[r] = k;
        satirYaz(r, k);
    }
    return hepsi;
}

void TTopluKiraEntegrasyonu::ListeYazdir()
{
    ListeyiYazdir(grListe, QStringLiteral("Toplu Kira Entegrasyonu.fr3"), QStringLiteral("Toplu Kira Entegrasyonu"),
                  tarihDegeri(aDonem1), tarihDegeri(aDonem2));
}
