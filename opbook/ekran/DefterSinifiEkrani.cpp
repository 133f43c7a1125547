/*
 * Checks, against yearly thresholds, which book class each firm falls into. The upper grid is the
 * working copy of the thresholds: it is filled from storage once, edited in place, and read back
 * through HadleriOku both when saving and when checking. A check therefore uses the figures on
 * screen, saved or not. The results go to Satirlar and to the lower list, which is what gets
 * printed.
 */
#include "opbook/ekran/DefterSinifiEkrani.h"

#include "ui_DefterSinifiEkrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

namespace {

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

QStandardItem *tutarHucresi(Currency c, int yil)
{
    auto *h = new QStandardItem(ParaHucresi(c, yil));
    h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return h;
}

} // namespace

TBuro_DefterTasdik_GecisHadleri::TBuro_DefterTasdik_GecisHadleri(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TBuro_DefterTasdik_GecisHadleri>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Buro_DefterTasdik_GecisHadleri"),
                                  QStringLiteral("Defter Tasdik Geçiş Hadleri"));
    spYil = ui->spYil;
    grHadler = ui->grHadler;
    grListe = ui->grListe;
    // A firm year below 1900 counts as not set, so 0 gives the current calendar year.
    spYil->setValue(Firma.Yil >= 1900 ? int(Firma.Yil) : QDate::currentDate().year());

    grHadler->setColumnCount(hSutunSayisi);
    grHadler->setHorizontalHeaderLabels({QStringLiteral("Yıl"), QStringLiteral("Yıllık Alış"),
                                         QStringLiteral("Yıllık Satış"), QStringLiteral("İş Hasılatı"),
                                         QStringLiteral("Karma (Hasılat x 5 + Satış)")});
    grHadler->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grHadler->verticalHeader()->hide();

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("Firma Kodu"), QStringLiteral("Unvanı"),
                                        QStringLiteral("Net Alış"), QStringLiteral("Net Satış"),
                                        QStringLiteral("İş Hasılatı"), QStringLiteral("Defter Sınıfı")});
    ListeGridiniHazirla(grListe, mdListe, sUnvan);

    QList<TGecisHaddi> hadler;
    QString hata;
    // A failed read is reported but does not stop the screen from opening.
    if (!GecisHadleriniOku(hadler, &hata))
        uyar(hata);
    hadleriGoster(hadler);

    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] {
        // The check itself has already shown its message; the flag tells the operation that it
        // failed.
        if (!KontrolEt())
            VelnaForm1->Islemler()->Hazirla->Hata = true;
    };
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] {
        if (!HadleriKaydet())
            VelnaForm1->Islemler()->Kayit->Hata = true;
    };
    VelnaForm1->Islemler()->Yeni->OnGerceklestir = [this] { YilEkle(); };
    VelnaForm1->Islemler()->Sil->OnGerceklestir = [this] { YilSil(); };
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { yazdir(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] {
        if (Firma.Yil >= 1900)
            spYil->setValue(int(Firma.Yil));
        // The listed figures belong to the year just left, so they are removed until the next
        // check.
        mdListe->removeRows(0, mdListe->rowCount());
    };
}

TBuro_DefterTasdik_GecisHadleri::~TBuro_DefterTasdik_GecisHadleri() = default;

// Redraws the whole grid from the list, which discards any text typed but not contained in it.
void TBuro_DefterTasdik_GecisHadleri::hadleriGoster(const QList<TGecisHaddi> &hadler)
{
    grHadler->setRowCount(0);
    grHadler->setRowCount(int(hadler.size()));
    for (int r = 0; r < int(hadler.size()); ++r) {
        const TGecisHaddi &h = hadler.at(r);
        grHadler->setItem(r, hYil, new QTableWidgetItem(QString::number(h.Yil)));
        const Currency degerler[] = {h.Alis, h.Satis, h.Hasilat, h.Karma};
        for (int c = 0; c < 4; ++c) {
            auto *i = new QTableWidgetItem(ParaMetni(degerler[c], h.Yil));
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The four amounts must stand in the same order as the columns from hAlis on: c = 2 is
            // Hasilat and lands in column 1 + 2 = 3, hHasilat.
            grHadler->setItem(r, hAlis + c, i);
        }
    }
}

// Reads the grid row by row and stops at the first bad cell, showing a message and moving the
// focus there. On false the list holds only the rows before that one, so callers use it only on
// true.
bool TBuro_DefterTasdik_GecisHadleri::HadleriOku(QList<TGecisHaddi> &hadler)
{
    hadler.clear();
    const auto metin = [this](int r, int c) {
        // A cell never filled has no item at all, as in a row just added by YilEkle, and is read
        // as empty text.
        const QTableWidgetItem *i = grHadler->item(r, c);
        return i ? i->text().trimmed() : QString();
    };
    const auto hata = [this](int r, int c, const QString &m) {
        uyar(m);
        grHadler->setCurrentCell(r, c);
        return false;
    };
    for (int r = 0; r < grHadler->rowCount(); ++r) {
        TGecisHaddi h;
        bool tamam = false;
        h.Yil = metin(r, hYil).toInt(&tamam);
        if (!tamam || h.Yil < 1900 || h.Yil > 9999)
            return hata(r, hYil, QStringLiteral("%1. satırın yılı geçerli bir yıl değil.").arg(r + 1));
        Currency *alanlar[] = {&h.Alis, &h.Satis, &h.Hasilat, &h.Karma};
        // Empty text is rejected before parsing, and an amount must be above zero, so "0" is
        // refused as well as a negative one.
        for (int c = 0; c < 4; ++c)
            if (metin(r, hAlis + c).isEmpty() || !ParaMetniOku(metin(r, hAlis + c), *alanlar[c]) ||
                *alanlar[c] <= Currency())
                return hata(r, hAlis + c,
                            QStringLiteral("%1 yılının \"%2\" haddi sıfırdan büyük bir tutar olmalıdır.")
                                .arg(h.Yil)
                                .arg(grHadler->horizontalHeaderItem(hAlis + c)->text()));
        // Only the rows already read are searched, so of two equal years the lower row is the one
        // reported.
        if (YilinGecisHaddi(hadler, h.Yil))
            return hata(r, hYil, QStringLiteral("%1 yılı birden fazla satırda tanımlanmış.").arg(h.Yil));
        hadler << h;
    }
    return true;
}

// Stores the thresholds if the grid reads without error. Sorting and redrawing come only after a
// successful save, so after a failure the user's entries stay as typed.
bool TBuro_DefterTasdik_GecisHadleri::HadleriKaydet()
{
    QList<TGecisHaddi> hadler;
    if (!HadleriOku(hadler))
        return false;
    QString hata;
    if (!GecisHadleriniKaydet(hadler, &hata)) {
        uyar(hata);
        return false;
    }
    // Years typed as 2023, 2021 are shown again as 2021, 2023.
    std::sort(hadler.begin(), hadler.end(), [](const TGecisHaddi &a, const TGecisHaddi &b) { return a.Yil < b.Yil; });
    hadleriGoster(hadler);
    return true;
}

// Lists the firms with their class for the selected year. Old results are cleared first, so a
// check that fails leaves an empty list and not figures from an earlier run.
bool TBuro_DefterTasdik_GecisHadleri::KontrolEt()
{
    mdListe->removeRows(0, mdListe->rowCount());
    Satirlar.clear();
    QList<TGecisHaddi> hadler;
    if (!HadleriOku(hadler))
        return false;
    const int yil = spYil->value();
    // Points into hadler, which must not be changed while h is in use.
    const TGecisHaddi *h = YilinGecisHaddi(hadler, yil);
    if (!h) {
        uyar(QStringLiteral("%1 yılı için bilanço esasına geçiş hadleri tanımlanmamış.").arg(yil));
        return false;
    }
    QString hata;
    if (!DefterSinifiKontrolu(yil, *h, Satirlar, &hata)) {
        uyar(hata);
        return false;
    }
    // The list takes the rows in the order of Satirlar, so row r of one is row r of the other.
    for (const TDefterSinifiSatiri &s : std::as_const(Satirlar)) {
        const int r = mdListe->rowCount();
        mdListe->insertRow(r);
        mdListe->setItem(r, sFirmaKodu, new QStandardItem(s.FirmaKodu));
        mdListe->setItem(r, sUnvan, new QStandardItem(s.Unvan));
        mdListe->setItem(r, sAlis, tutarHucresi(s.Alis, yil));
        mdListe->setItem(r, sSatis, tutarHucresi(s.Satis, yil));
        mdListe->setItem(r, sHasilat, tutarHucresi(s.Hasilat, yil));
        mdListe->setItem(r, sSinif, new QStandardItem(DefterSinifiMetni(s)));
    }
    return true;
}

// Adds a row with the first free year from the selected one upwards: with 2024 selected and 2024
// and 2025 present, it becomes 2026. The amounts stay empty, and HadleriOku refuses the table
// until they are filled in.
void TBuro_DefterTasdik_GecisHadleri::YilEkle()
{
    int yil = spYil->value();
    QList<int> yillar;
    for (int r = 0; r < grHadler->rowCount(); ++r)
        if (const QTableWidgetItem *i = grHadler->item(r, hYil))
            yillar << i->text().toInt();
    while (yillar.contains(yil))
        ++yil;
    const int r = grHadler->rowCount();
    grHadler->insertRow(r);
    grHadler->setItem(r, hYil, new QTableWidgetItem(QString::number(yil)));
    grHadler->setCurrentCell(r, hAlis);
}

void TBuro_DefterTasdik_GecisHadleri::YilSil()
{
    const int r = grHadler->currentRow();
    // Only the grid loses the row; storage changes at the next save. Without a focused cell the
    // row is -1 and nothing happens.
    if (r >= 0)
        grHadler->removeRow(r);
}

void TBuro_DefterTasdik_GecisHadleri::yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporAdi = VelnaForm1->FormBasligi();
    istek.SonRaporuTemizle = true;
    istek.Grid = grListe;
    // The report's date field carries just the selected year.
    istek.Degiskenler = {{QStringLiteral("RaporTarihi"), QString::number(spYil->value())}};
    RaporuYazdir(istek);
}

void DefterSinifiEkraniniKaydet()
{
    FormSinifiKaydet(TBuro_DefterTasdik_GecisHadleri::staticMetaObject,
                     [](QWidget *sahip) { return new TBuro_DefterTasdik_GecisHadleri(sahip); });
}
