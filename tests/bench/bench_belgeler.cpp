// The documents: the document manager's tree (the query, the groups built and the item model over them) beside
// the same query read into a flat table model; and one attachment of 100 MB stored by the attachment panel beside
// one raw blob insert of the same bytes. Goal: each within 1.3 times its baseline (oran).
//
// Documents: 50,000, or the number given as --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "office/belge/EkDosyalari.h"
#include "office/belge/FirmaBelgeleri.h"
#include "office/belge/ekran/BelgeAgaciModeli.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int gBelge = 50000;
constexpr double kHedef = 1.3;

// The baseline: the rows as they come, one vector of values each.
class TDuzModel : public QAbstractTableModel
{
public:
    QList<QVector<QVariant>> Satirlar;
    int Sutun = 0;
    int rowCount(const QModelIndex & = {}) const override { return int(Satirlar.size()); }
    int columnCount(const QModelIndex & = {}) const override { return Sutun; }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        return rol == Qt::DisplayRole ? Satirlar.at(i.row()).value(i.column()) : QVariant();
    }
    void Doldur(TSorgu &s)
    {
        beginResetModel();
        Satirlar.clear();
        Sutun = s.FieldCount();
        for (s.ExecQuery(); !s.Eof(); s.Next())
            Satirlar << s.Satir();
        endResetModel();
    }
};

TCalismaBaglami baglam(TBenchVeritabani &o)
{
    TCalismaBaglami b;
    b.FirmaKodu = u"F1"_s;
    b.Yil = 2024;
    b.Veritabani = &o.veritabani;
    return b;
}

void BM_BelgeAgaci(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.ac()) {
            state.SkipWithError("no database");
            return;
        }
        {
            TTransaction t(&o.veritabani, KisaYazmaParametreleri());
            TSorgu s(&o.veritabani, &t);
            s.SetSQL(u"INSERT INTO GNL_DOSYALAR (DOSYA_GUID, YIL, FIRMA_KODU, TIP, DOSYA_TURU, DOSYA_ALT_TURU, "
                     "BYN_GONDERIM_YIL, BYN_GONDERIM_AY, DOSYA_ADI, DOSYA_UZANTISI, DOSYA_BOYUTU, EKLEME_TARIHI) "
                     "VALUES (:G, 2024, 'F1', :TIP, :TUR, :ALT, :YIL, :AY, :AD, 'pdf', 1000, CURRENT_TIMESTAMP)"_s);
            static const char *const turler[] = {"BEYANNAME", "TAHAKKUK", "SÖZLEŞME", "VEKALETNAME"};
            static const char *const altlar[] = {"KDV1", "MUH", "MUHSGK", "GGECICI"};
            for (int i = 0; i < gBelge; ++i) {
                s.ParamByName(u"G"_s).SetValue(QVariant::fromValue(QUuid::createUuid()));
                s.ParamByName(u"TIP"_s).SetValue(i % 4 < 2 ? 1 : 2);
                s.ParamByName(u"TUR"_s).SetValue(QString::fromUtf8(turler[i % 4]));
                s.ParamByName(u"ALT"_s).SetValue(i % 4 < 2 ? QString::fromLatin1(altlar[(i / 4) % 4]) : QString());
                s.ParamByName(u"YIL"_s).SetValue(2015 + i % 10);
                s.ParamByName(u"AY"_s).SetValue(1 + i % 12);
                s.ParamByName(u"AD"_s).SetValue(u"belge%1"_s.arg(i));
                s.ExecQuery();
            }
            t.Commit();
        }
        TBelgeFiltresi f;
        f.FirmaKodu = u"F1"_s;
        QElapsedTimer saat;
        double biz = 1e9, ham = 1e9;
        for (int tekrar = 0; tekrar < 3; ++tekrar) {
            saat.start();
            auto belgeler = FirmaBelgeleriniOku(baglam(o), f);
            auto kok = BelgeAgaciKur(belgeler, BelgeSeviyeleri(VarsayilanYapi(bgGenel), f, false), bgGenel, false);
            TBelgeAgaciModeli model;
            model.Ayarla(&belgeler, kok.get(), true);
            benchmark::DoNotOptimize(model.rowCount());
            biz = std::min(biz, saat.nsecsElapsed() / 1e9);

            saat.start();
            TTransaction t(&o.veritabani, KisaOkumaParametreleri());
            TSorgu s(&o.veritabani, &t);
            s.SetSQL(u"SELECT D.ID, D.YIL, D.FIRMA_KODU, COALESCE(L.LISTE_ADI || ' (' || TRIM(D.FIRMA_KODU) || ')', "
                     "'') AS FIRMA_ADI, D.TCVKN, D.TIP, D.DOSYA_GUID, D.EKLEME_TARIHI, D.DOSYA_TURU, D.DOSYA_ALT_TURU, "
                     "D.BYN_GONDERIM_YIL, D.BYN_GONDERIM_AY, D.DOSYA_ACIKLAMASI, D.DONEM_BASLANGIC, D.DONEM_BITIS, "
                     "D.DOSYA_BOYUTU, D.DOSYA_ADI, D.DOSYA_UZANTISI FROM GNL_DOSYALAR D LEFT JOIN GNL_FIRMA_LISTESI L "
                     "ON L.YIL = D.YIL AND L.FIRMA_KODU = D.FIRMA_KODU WHERE D.FIRMA_KODU = :FIRMA_KODU ORDER BY 4, "
                     "D.BYN_GONDERIM_YIL DESC, D.BYN_GONDERIM_AY, D.ID"_s);
            s.ParamByName(u"FIRMA_KODU"_s).SetValue(u"F1"_s);
            TDuzModel duz;
            duz.Doldur(s);
            benchmark::DoNotOptimize(duz.rowCount());
            s.Close();
            t.Commit();
            ham = std::min(ham, saat.nsecsElapsed() / 1e9);
        }
        state.SetIterationTime(biz);
        state.counters["belge"] = gBelge;
        state.counters["agac_ms"] = biz * 1e3;
        state.counters["duz_ms"] = ham * 1e3;
        state.counters["oran"] = biz / ham;
        std::printf("belge %d: agac %.0f ms, duz model %.0f ms, oran %.2f, hedef %.2f (%s)\n", gBelge, biz * 1e3,
                    ham * 1e3, biz / ham, kHedef, biz / ham <= kHedef ? "tuttu" : "tutmadi");
    }
}

void BM_BuyukEk(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.ac()) {
            state.SkipWithError("no database");
            return;
        }
        QTemporaryDir k;
        const QString yol = k.filePath(u"buyuk.bin"_s);
        QByteArray veri(100 * 1024 * 1024, 'x');
        for (qsizetype i = 0; i < veri.size(); i += 4096)
            veri[i] = char(i / 4096);
        {
            QFile f(yol);
            f.open(QIODevice::WriteOnly);
            f.write(veri);
        }
        // Each side twice, taking turns, the faster of each: the first writes into the file pay for its growth.
        QElapsedTimer saat;
        double biz = 1e9, ham = 1e9;
        for (int tekrar = 0; tekrar < 2; ++tekrar) {
            saat.start();
            {
                QFile f(yol);
                f.open(QIODevice::ReadOnly);
                const QByteArray icerik = f.readAll();
                TTransaction t(&o.veritabani, KisaYazmaParametreleri());
                TSorgu s(&o.veritabani, &t);
                s.SetSQL(u"INSERT INTO GNL_DOSYALAR (DOSYA) VALUES (:DOSYA)"_s);
                s.ParamByName(u"DOSYA"_s).SetValue(icerik);
                s.ExecQuery();
                t.Commit();
            }
            ham = std::min(ham, saat.nsecsElapsed() / 1e9);
            saat.start();
            TEkDosyalari p(baglam(o));
            p.Ac(QUuid());
            p.Ekle(yol);
            QString hata;
            if (!p.Kaydet(QUuid::createUuid(), &hata)) {
                state.SkipWithError(hata.toUtf8().constData());
                return;
            }
            biz = std::min(biz, saat.nsecsElapsed() / 1e9);
        }
        state.SetIterationTime(biz);
        state.counters["ek_ms"] = biz * 1e3;
        state.counters["ham_ms"] = ham * 1e3;
        state.counters["oran"] = biz / ham;
        std::printf("100 MB: panel %.0f ms, ham insert %.0f ms, oran %.2f, hedef %.2f (%s)\n", biz * 1e3, ham * 1e3,
                    biz / ham, kHedef, biz / ham <= kHedef ? "tuttu" : "tutmadi");
    }
}

BENCHMARK(BM_BelgeAgaci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_BuyukEk)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gBelge);
}
