/*
 * Two screens share one pattern here: a criteria row above a read-only two-column grid, filled
 * when the form's Hazirla action runs. OzetHazirla or AnalizHazirla passes the filters to a
 * computation that fills the screen's result array, then turns that array into name and value
 * texts for degerleriYaz. On a failed computation the grid is emptied before the message appears,
 * so earlier figures never stand beside new filters. A change of firm or year also empties the
 * grid and renews the period. IsletmeHesapOzetiEkranlariniKaydet makes both classes known to the
 * form registry.
 */
#include "opbook/ekran/IsletmeHesapOzetiEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

// The quantities of the goods analysis, blank for 0; its amounts are ParaHucresi of the year.
QString miktarMetni(Currency m)
{
    return m == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), m.Ondalik());
}

// Tells the quantity fields from the money fields by their index in the analysis array. A new
// quantity field must be added to this switch; otherwise AnalizHazirla formats it as an amount of
// the year.
bool miktarAlani(int alan)
{
    switch (alan) {
    case maDonemBasiMiktari:
    case maAlisMiktari:
    case maAlisIadeMiktari:
    case maSatisMiktari:
    case maSatisIadeMiktari:
    case maNetAlisMiktari:
    case maNetSatisMiktari:
    case maDonemSonuMiktari:
        return true;
    default:
        return false;
    }
}

// Hands the new model back through the reference parameter. The view does not take ownership of a
// model set on it, so both get the screen as Qt parent and are deleted with it.
QTableView *degerGridi(QWidget *sahip, QStandardItemModel *&model)
{
    model = new QStandardItemModel(0, 2, sahip);
    model->setHorizontalHeaderLabels({QStringLiteral("Açıklama"), QStringLiteral("Tutar")});
    auto *g = new QTableView(sahip);
    g->setObjectName(QStringLiteral("grListe"));
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header has a section 0 only after the two-column model is attached, so this must stay
    // below setModel.
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->verticalHeader()->hide();
    return g;
}

// Replaces the whole content of the grid. The number of values decides the number of rows; if the
// names run short, value(r) yields an empty text instead of reading past the end. The model owns
// the items given to setItem.
void degerleriYaz(QStandardItemModel *model, const QStringList &adlar, const QStringList &degerler)
{
    model->removeRows(0, model->rowCount());
    model->setRowCount(int(degerler.size()));
    for (int r = 0; r < int(degerler.size()); ++r) {
        model->setItem(r, 0, new QStandardItem(adlar.value(r)));
        auto *t = new QStandardItem(degerler.at(r));
        t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(r, 1, t);
    }
}

} // namespace

TIsletme_IsletmeHesapOzeti::TIsletme_IsletmeHesapOzeti(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        CalismaEkraniKur(this, QStringLiteral("Isletme_IsletmeHesapOzeti"), QStringLiteral("İşletme Hesap Özeti"));
    auto *duzen = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    aTarihAraligi = new TvxTarihAraligi(this);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->setDonem(tadCalisilanYil);
    cbTip = new QComboBox(this);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    // The position in this list is the value: OzetHazirla casts the current index straight to
    // THesapOzetiTipi. Reordering or inserting entries therefore changes which kind is computed.
    cbTip->addItems({QStringLiteral("Mali"), QStringLiteral("Ticari")});
    kriter->addWidget(aTarihAraligi);
    kriter->addWidget(new QLabel(QStringLiteral("Özet Tipi"), this));
    kriter->addWidget(cbTip);
    kriter->addStretch();
    duzen->addLayout(kriter);
    grListe = degerGridi(this, mdListe);
    duzen->addWidget(grListe);

    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { OzetHazirla(); };
    // The listed figures belong to the firm and year they were computed for, so a change drops
    // them and nothing is recomputed until Hazirla runs again. The lambda captures only this, so
    // the same copy can serve both events.
    const auto temizle = [this] {
        aTarihAraligi->CalismaDoneminiGuncelle();
        mdListe->removeRows(0, mdListe->rowCount());
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
}

bool TIsletme_IsletmeHesapOzeti::OzetHazirla()
{
    QString hata;
    const bool tamam =
        IsletmeHesapOzetiHazirla(QString(), -1, THesapOzetiTipi(cbTip->currentIndex()), Ozet,
                                 aTarihAraligi->Bitis().date(), aTarihAraligi->Baslangic().date(), &hata);
    if (!tamam) {
        mdListe->removeRows(0, mdListe->rowCount());
        uyar(hata);
        return false;
    }
    QStringList adlar, degerler;
    for (int i = 0; i < ioAlanSayisi; ++i) {
        adlar << IsletmeOzetAlanAdi(i);
        // The year is read from Firma at display time, because the formatting of an amount depends
        // on the working year.
        degerler << ParaHucresi(Ozet[size_t(i)], int(Firma.Yil));
    }
    degerleriYaz(mdListe, adlar, degerler);
    return true;
}

TIsletme_HesapAnalizi::TIsletme_HesapAnalizi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Isletme_HesapAnalizi"), QStringLiteral("Hesap Analizi"));
    auto *duzen = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    aTarihAraligi = new TvxTarihAraligi(this);
    aTarihAraligi->setObjectName(QStringLiteral("aTarihAraligi"));
    aTarihAraligi->setDonem(tadCalisilanYil);
    edHesapKodu = new QLineEdit(this);
    edHesapKodu->setObjectName(QStringLiteral("edHesapKodu"));
    kriter->addWidget(aTarihAraligi);
    kriter->addWidget(new QLabel(QStringLiteral("Hesap Kodu"), this));
    kriter->addWidget(edHesapKodu);
    kriter->addStretch();
    duzen->addLayout(kriter);
    grListe = degerGridi(this, mdListe);
    duzen->addWidget(grListe);

    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { AnalizHazirla(); };
    const auto temizle = [this] {
        aTarihAraligi->CalismaDoneminiGuncelle();
        mdListe->removeRows(0, mdListe->rowCount());
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
}

// Works like OzetHazirla, but for the account code typed into edHesapKodu. The code is passed on
// exactly as entered, and whether it is acceptable is left to the computation, whose message is
// shown when it returns false.
bool TIsletme_HesapAnalizi::AnalizHazirla()
{
    QString hata;
    if (!IsletmeHesapAnaliziHazirla(QString(), -1, edHesapKodu->text(), aTarihAraligi->Baslangic().date(),
                                    aTarihAraligi->Bitis().date(), nullptr, Analiz, &hata)) {
        mdListe->removeRows(0, mdListe->rowCount());
        uyar(hata);
        return false;
    }
    QStringList adlar, degerler;
    for (int i = 0; i < maAlanSayisi; ++i) {
        adlar << MalAnalizAlanAdi(i);
        const Currency d = Analiz[size_t(i)];
        // Quantities and amounts share one Currency array, so the index alone decides the format.
        // A quantity of 0 becomes a blank cell, while any other gets two decimals.
        degerler << (miktarAlani(i) ? miktarMetni(d) : ParaHucresi(d, int(Firma.Yil)));
    }
    degerleriYaz(mdListe, adlar, degerler);
    return true;
}

void IsletmeHesapOzetiEkranlariniKaydet()
{
    // Each factory passes the owner on as the parent, so the created screen is deleted with it.
    FormSinifiKaydet(TIsletme_IsletmeHesapOzeti::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_IsletmeHesapOzeti(sahip); });
    FormSinifiKaydet(TIsletme_HesapAnalizi::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_HesapAnalizi(sahip); });
}
