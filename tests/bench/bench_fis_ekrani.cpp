// A stored ledger voucher of many lines opened on the voucher screen and saved through its "Kaydet" operation (the
// grid filled, the voucher read back from the grid, split, checked against the chart, its old lines removed and
// the lines written in one transaction, the screen reloaded) beside the bare statements for the same rows: the
// header and lines read, the old lines deleted, the header updated, the lines inserted, one commit.
// Goal: within 2 times the bare statements.
//
// Typing into line 1 of an open voucher: one cell's text written back as the grid's delegate does it, through the
// line model with its totals, the screen's totals row and its change mark, on a voucher of 5 and of 5,000 lines.
// Goal: the same cost for both, since nothing is read again but the cell.
//
// Lines: 1,000, or the number given as --satir=N.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/FisHucreDelegesi.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000;

// The copied database with firm F1's year 2020, its chart and one stored voucher of gSatir lines.
struct Ortam : TBenchVeritabani
{
    TEntegrasyon fis{GecerliCalismaBaglami()};

    bool ac(int satirSayisi = gSatir)
    {
        if (!TBenchVeritabani::ac())
            return false;
        MuhasebeFirmasiHazirla({"100", "100.01", "600", "600.01", "770", "770.01", "320", "320.01"});
        Firma.Ay = 3;
        Firma.Donem1 = QDate(2020, 3, 1);
        Firma.Donem2 = QDate(2020, 3, 31);
        MuhasebeHesapPlaniniBosalt();
        // the working context of the database just attached and the firm just set
        fis.SetBaglami(GecerliCalismaBaglami());
        fis.DefterTipi = edtMuhasebe;
        fis.FisTipi = eftMahsup;
        fis.Kaynak = ekFisEkrani;
        fis.HataUyarisi = false;
        fis.FisTarihi = QDate(2020, 3, 5);
        fis.FisAciklamasi = u"Mart ayı satışları"_s;
        const char *const muavinler[] = {"100.01", "600.01", "770.01", "320.01"};
        for (int i = 0; i < satirSayisi; ++i) {
            TEntegrasyonFisMaddesi &s = fis.FisMaddeleri.Add();
            s.HesapKodu = QString::fromLatin1(muavinler[i % 4]);
            s.Aciklama = u"Satış faturası %1"_s.arg(i);
            s.EvrakNo = u"A-%1"_s.arg(i);
            // within one ten-day period: the default split mode keeps them one voucher
            s.Tarih = QDate(2020, 3, 1 + i % 10);
            s.VergiNo = u"1234567890"_s;
            const Currency t = Currency::HamDegerden(qint64(i / 2) * 1250 + 10000);
            (i % 2 == 0 ? s.Borc : s.Alacak) = t;
        }
        // an odd last debit is balanced on the credit before it
        if (satirSayisi % 2 == 1 && satirSayisi > 1)
            fis.FisMaddeleri.GetItem(satirSayisi - 2).Alacak += fis.FisMaddeleri.GetItem(satirSayisi - 1).Borc;
        if (!fis.Kaydet() || fis.Kaydedilenler().size() != 1)
            return false;
        // the record the cases open and rewrite
        fis.KayitID = fis.Kaydedilenler().first().KayitID;
        return true;
    }
    ~Ortam()
    {
        MuhasebeHesapPlaniniBosalt();
        Firma.Temizle();
    }
};

// The voucher screen of a run, with the messages it shows answered and kept; no voucher left unsaved by an earlier
// run is offered back.
struct TEkran
{
    QStringList mesajlar;
    TMuhasebe_Fis *ekran = nullptr;
    TEkran()
    {
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
        QFile::remove(TMuhasebe_Fis::KurtarmaDosyasi());
        ekran = new TMuhasebe_Fis;
        ekran->VelnaForm1->FormOlustur();
    }
    ~TEkran()
    {
        delete ekran;
        MesajYanitlayiciAta(nullptr);
    }
};

void sonuc(benchmark::State &state, qint64 ns)
{
    state.SetIterationTime(double(ns) / 1e9);
    state.counters["satir"] = gSatir;
    state.counters["us_satir"] = double(ns) / 1e3 / gSatir;
}

void BM_FisEkrani(benchmark::State &state)
{
    Ortam o;
    if (!o.ac()) {
        state.SkipWithError("the database could not be made");
        return;
    }
    TEkran acik;
    TMuhasebe_Fis *ekran = acik.ekran;
    const QStringList &mesajlar = acik.mesajlar;
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        if (!ekran->FisAc(o.fis.KayitID, 0)) {
            state.SkipWithError("the voucher could not be opened");
            break;
        }
        const qint64 acilis = saat.nsecsElapsed();
        ekran->VelnaForm1->Kayit();
        const qint64 ns = saat.nsecsElapsed();
        state.counters["ms_acilis"] = double(acilis) / 1e6;
        if (!mesajlar.isEmpty() || ekran->AcikFis().FisMaddeleri.Count() != gSatir) {
            state.SkipWithError(("the save was refused: " + mesajlar.join(u" | "_s)).toUtf8().constData());
            break;
        }
        sonuc(state, ns);
    }
}

// The same rows through bare statements on the Firebird interface, prepared once per run.
void BM_HamSQL(benchmark::State &state)
{
    Ortam o;
    if (!o.ac()) {
        state.SkipWithError("the database could not be made");
        return;
    }
    TVeritabani &v = o.veritabani;
    struct TSatir
    {
        QString HesapKodu, Aciklama, EvrakNo, VergiNo;
        QDate Tarih;
        Currency Borc, Alacak;
    };
    using namespace Firebird;
    IStatus *durum = fisokuma::master()->getStatus();
    ThrowStatusWrapper st(durum);
    static const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_nowait, isc_tpb_read_committed,
                                         isc_tpb_rec_version};
    try {
        for (auto _ : state) {
            QElapsedTimer saat;
            saat.start();
            const QVariant fisNo = QVariant::fromValue(o.fis.FisNo());
            QList<TSatir> okunan;
            fisokuma::HamImlecleGez(
                v,
                "SELECT HESAP_KODU, ACIKLAMA, BELGE_NO, BELGE_TARIHI, VERGI_TC_NO, BORC, ALACAK FROM PEL_MUH_FIS "
                "WHERE YIL=2020 AND FIRMA_KODU='F1' AND FIS_NO=? ORDER BY ID",
                {fisNo}, [&](const char *b, const fisokuma::HamSutunlar &d) {
                    okunan << TSatir{fisokuma::HamMetin(b, d, 0), fisokuma::HamMetin(b, d, 1),
                                     fisokuma::HamMetin(b, d, 2), fisokuma::HamMetin(b, d, 4),
                                     fisokuma::HamTarih(b, d, 3), fisokuma::HamTutar(b, d, 5),
                                     fisokuma::HamTutar(b, d, 6)};
                });
            ITransaction *t = v.Attachment()->startTransaction(&st, sizeof kTpb, kTpb);
            {
                fisokuma::HamIfade d(v, t,
                                     u"DELETE FROM PEL_MUH_FIS WHERE YIL=2020 AND FIRMA_KODU='F1' AND FIS_NO=:FISNO"_s);
                d.Calistir({fisNo});
                fisokuma::HamIfade u(v, t, u"UPDATE PEL_MUH_FIS_LISTESI SET ACIKLAMA=:ACIKLAMA WHERE ID=:ID"_s);
                u.Calistir({o.fis.FisAciklamasi, o.fis.KayitID});
                fisokuma::HamIfade s(
                    v, t,
                    u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BELGE_TARIHI, "
                    "BELGE_NO, ACIKLAMA, BORC, ALACAK, VERGI_TC_NO, FIS_TIPI) VALUES (2020, 'F1', :TARIH, :FISNO, "
                    ":SIRA, "
                    ":HESAP, :BTARIH, :BNO, :ACIKLAMA, :BORC, :ALACAK, :VNO, 0)"_s);
                for (const TSatir &m : std::as_const(okunan))
                    s.Calistir({o.fis.FisTarihi, fisNo, o.fis.YevmiyeNo(), m.HesapKodu, m.Tarih, m.EvrakNo, m.Aciklama,
                                QVariant::fromValue(m.Borc), QVariant::fromValue(m.Alacak), m.VergiNo});
            }
            t->commit(&st);
            sonuc(state, saat.nsecsElapsed());
            if (okunan.size() != gSatir) {
                state.SkipWithError("the lines were not all read");
                break;
            }
        }
    } catch (const FbException &e) {
        state.SkipWithError(fisokuma::hataMetni(e).c_str());
    }
    durum->dispose();
}

// One cell of line 1 typed into, again and again, on a voucher of state.range(0) lines open on the screen.
void BM_HucreYazma(benchmark::State &state)
{
    const int satir = int(state.range(0));
    Ortam o;
    if (!o.ac(satir)) {
        state.SkipWithError("the database could not be made");
        return;
    }
    TEkran acik;
    TMuhasebe_Fis *ekran = acik.ekran;
    const QStringList &mesajlar = acik.mesajlar;
    if (!ekran->FisAc(o.fis.KayitID, 0) || ekran->Satirlar->rowCount() != satir + 1) {
        state.SkipWithError(("the voucher could not be opened: " + mesajlar.join(u" | "_s) + u" "_s +
                             QString::number(ekran->Satirlar->rowCount()))
                                .toUtf8()
                                .constData());
    } else {
        QAbstractItemModel *model = ekran->grFis->model();
        const QModelIndex hucre = model->index(0, fsBorc);
        QWidget *editor = ekran->Delege->createEditor(ekran->grFis->viewport(), QStyleOptionViewItem(), hucre);
        auto *satirEditoru = qobject_cast<QLineEdit *>(editor);
        const QString metinler[2] = {u"1.250,00"_s, u"1.250,50"_s};
        int n = 0;
        for (auto _ : state) {
            satirEditoru->setText(metinler[n++ & 1]);
            ekran->Delege->setModelData(editor, model, hucre);
        }
        if (!mesajlar.isEmpty() || ekran->lblFark->text().isEmpty() || !ekran->VelnaForm1->Degistirildi())
            state.SkipWithError(("the typing was refused: " + mesajlar.join(u" | "_s)).toUtf8().constData());
        delete editor;
        state.counters["satir"] = satir;
    }
    // the typed voucher is left unsaved: its recovery file goes with it
    ekran->YeniFis();
}

BENCHMARK(BM_HucreYazma)->Arg(5)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HamSQL)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_FisEkrani)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime()->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
