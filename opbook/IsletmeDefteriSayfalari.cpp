#include "opbook/IsletmeDefteriSayfalari.h"

#include "common/ParaBicimi.h"
#include "components/rapor/MetinOlcusu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"

#include <vector>

namespace {

using namespace Rapor;

const QString kBaslik = QStringLiteral("İşletme Defteri");

struct TSatir
{
    bool Toplam = false;
    QString Metin[5]; // tarih, fiş no, evrak no, hesap kodu, açıklama
    // the side's amount columns before the VAT: goods and expenses apart on the expense side, one on the income side
    std::vector<Currency> Tutarlar;
    size_t Sutun = 0; // the amount column a line fills; the totals fill them all
    Currency KDV;
};

constexpr size_t kMetinSutunu = 5;
constexpr int kAciklamaSutunu = 4;

// The narrowest the columns are drawn; the description takes what the others leave. The voucher number stands
// left under its caption so a gap keeps it apart from the document number beside it.
std::vector<TDefterSutunu> enAzSutunlar(size_t tutarSayisi)
{
    std::vector<TDefterSutunu> l = {{10, 18, TYatayHizalama::Sol},
                                    {28, 12, TYatayHizalama::Sol},
                                    {40, 18, TYatayHizalama::Sol},
                                    {58, 18, TYatayHizalama::Sol},
                                    {76, 40, TYatayHizalama::Sol}};
    for (size_t k = 0; k <= tutarSayisi; ++k)
        l.push_back({0, 20, TYatayHizalama::Sag});
    return l;
}

void satirYaz(THazirSayfa &s, const std::vector<TDefterSutunu> &sutunlar, double y, const TSatir &r, int yil)
{
    for (size_t i = 0; i < kMetinSutunu; ++i)
        if (!r.Metin[i].isEmpty())
            s.Nesneler.push_back(
                DefterMetni(sutunlar[i].Sol, y, sutunlar[i].Genislik, r.Metin[i], sutunlar[i].Hiza, r.Toplam));
    for (size_t k = 0; k <= r.Tutarlar.size(); ++k) {
        if (!r.Toplam && k < r.Tutarlar.size() && k != r.Sutun)
            continue;
        const Currency t = k < r.Tutarlar.size() ? r.Tutarlar[k] : r.KDV;
        const TDefterSutunu &c = sutunlar[kMetinSutunu + k];
        s.Nesneler.push_back(DefterMetni(c.Sol, y, c.Genislik, ParaHucresi(t, yil), TYatayHizalama::Sag, r.Toplam));
    }
}

TSatir toplam(const QString &ad, const std::vector<Currency> &tutarlar, Currency kdv)
{
    TSatir t;
    t.Toplam = true;
    t.Metin[4] = ad;
    t.Tutarlar = tutarlar;
    t.KDV = kdv;
    return t;
}

THazirSayfa sayfaBasi(const QString &baslik, const TIsletmeDefteriSecenekleri &s, int sayfaNo)
{
    THazirSayfa sayfa;
    DefterSayfaBasligi(sayfa, baslik, s.FirmaUnvani,
                       QStringLiteral("Dönem: %1 - %2")
                           .arg(s.BaslangicTarihi.toString(QStringLiteral("dd.MM.yyyy")),
                                s.BitisTarihi.toString(QStringLiteral("dd.MM.yyyy"))),
                       sayfaNo);
    return sayfa;
}

// A caption of two lines (the goods column's) stands in a smaller type, its first line above the others' captions.
constexpr double kIkiSatirArasi = 2.6;
TYaziTipi baslikYazisi(const QString &baslik)
{
    return DefterMetni(0, 0, 0, QString(), TYatayHizalama::Sol, true, baslik.contains(u'\n') ? 6 : 8).YaziTipi;
}

void ekle(std::vector<Currency> &toplamlar, const std::vector<Currency> &tutarlar)
{
    for (size_t k = 0; k < toplamlar.size() && k < tutarlar.size(); ++k)
        toplamlar[k] += tutarlar[k];
}

// One side of the book under its amount captions: its lines on pages, the carried totals opening every page after
// the first and closing every page but the last, which closes with the side's total.
void tarafYaz(const QString &baslik, const QStringList &tutarBasliklari, const TIsletmeDefteriSecenekleri &s,
              const std::vector<TSatir> &satirlar, THazirRapor &hedef, int &sayfaNo)
{
    const size_t tutarSayisi = size_t(tutarBasliklari.size());
    const QStringList basliklar =
        QStringList{QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Evrak No"),
                    QStringLiteral("Hesap Kodu"), QStringLiteral("Açıklama")} +
        tutarBasliklari + QStringList{QStringLiteral("KDV")};
    const size_t sutunSayisi = size_t(basliklar.size());
    const int govde = DefterGovdeSatirSayisi(s.SayfaSatirSayisi);
    // the captions, every line and the side's total size the columns of all its pages alike
    std::vector<double> enGenis(sutunSayisi, 0);
    const auto olc = [&enGenis](size_t k, const QString &m) {
        enGenis[k] = std::max(enGenis[k], DefterMetinGenisligi(m));
    };
    std::vector<Currency> toplamlar(tutarSayisi);
    Currency toplamKdv;
    for (size_t k = 0; k < sutunSayisi; ++k)
        for (const QString &satir : basliklar.value(int(k)).split(u'\n'))
            enGenis[k] = std::max(enGenis[k], HucreGenisligi(satir, baslikYazisi(basliklar.value(int(k)))));
    for (const TSatir &r : satirlar) {
        for (size_t k = 0; k < kMetinSutunu; ++k)
            olc(k, r.Metin[k]);
        for (size_t k = 0; k < tutarSayisi; ++k)
            olc(kMetinSutunu + k, ParaHucresi(r.Tutarlar[k], s.Yil));
        olc(sutunSayisi - 1, ParaHucresi(r.KDV, s.Yil));
        ekle(toplamlar, r.Tutarlar);
        toplamKdv += r.KDV;
    }
    for (size_t k = 0; k < tutarSayisi; ++k)
        olc(kMetinSutunu + k, ParaHucresi(toplamlar[k], s.Yil));
    olc(sutunSayisi - 1, ParaHucresi(toplamKdv, s.Yil));
    enGenis[kAciklamaSutunu] = 0;
    const std::vector<TDefterSutunu> sutunlar = DefterSutunlari(enAzSutunlar(tutarSayisi), enGenis, kAciklamaSutunu);
    std::vector<Currency> tutarlar(tutarSayisi);
    Currency kdv;
    size_t i = 0;
    do {
        THazirSayfa sayfa = sayfaBasi(baslik, s, ++sayfaNo);
        for (size_t k = 0; k < sutunSayisi; ++k) {
            const QStringList satirlar = basliklar.value(int(k)).split(u'\n');
            const double boyut = baslikYazisi(basliklar.value(int(k))).Boyut;
            for (qsizetype n = 0; n < satirlar.size(); ++n)
                sayfa.Nesneler.push_back(
                    DefterMetni(sutunlar[k].Sol, kDefterSutunBasligi - kIkiSatirArasi * double(satirlar.size() - 1 - n),
                                sutunlar[k].Genislik, satirlar[n], sutunlar[k].Hiza, true, boyut));
        }
        double y = kDefterGovdeBasi;
        if (i > 0) {
            satirYaz(sayfa, sutunlar, y, toplam(QStringLiteral("Önceki Sayfadan Nakli Yekün"), tutarlar, kdv), s.Yil);
            y += kDefterSatirYuksekligi;
        }
        if (satirlar.empty()) {
            sayfa.Nesneler.push_back(DefterMetni(sutunlar[4].Sol, y, 110, QStringLiteral("Bu dönemde kayıt yok."),
                                                 TYatayHizalama::Sol, false));
            y += kDefterSatirYuksekligi;
        }
        for (int n = 0; n < govde && i < satirlar.size(); ++n, ++i) {
            satirYaz(sayfa, sutunlar, y, satirlar[i], s.Yil);
            ekle(tutarlar, satirlar[i].Tutarlar);
            kdv += satirlar[i].KDV;
            y += kDefterSatirYuksekligi;
        }
        satirYaz(sayfa, sutunlar, y,
                 toplam(i < satirlar.size() ? QStringLiteral("Nakli Yekün") : QStringLiteral("Toplam"), tutarlar, kdv),
                 s.Yil);
        hedef.Sayfalar.push_back(std::move(sayfa));
    } while (i < satirlar.size());
}

void ozetSayfasi(const TIsletmeDefteriSecenekleri &s, const TIsletmeOzetTutarlari &o, THazirRapor &hedef, int &sayfaNo)
{
    THazirSayfa sayfa = sayfaBasi(QStringLiteral("İşletme Hesap Özeti"), s, ++sayfaNo);
    // the two sides of the summary as the book's last page prints them
    const struct
    {
        const char *Baslik;
        std::vector<int> Alanlar;
    } taraflar[] = {{"GİDERLER",
                     {ioDonemBasi, ioMalAlis, ioMalAlisIade, ioDonemBasiArtiNetAlis, ioGiderler, ioAmortisman,
                      ioGiderAraToplam, ioKar, ioGiderToplam}},
                    {"GELİRLER",
                     {ioMalSatis, ioMalSatisIade, ioNetSatis, ioGelirler, ioNetSatisArtiGelirler, ioDonemSonuStok,
                      ioGelirAraToplam, ioZarar, ioGelirToplam}},
                    {"DİĞER", {ioSatilanMalMaliyeti, ioKredili, ioGVTevkifat}}};
    double y = kDefterGovdeBasi;
    for (const auto &t : taraflar) {
        sayfa.Nesneler.push_back(DefterMetni(10, y, 100, QString::fromUtf8(t.Baslik), TYatayHizalama::Sol, true, 9));
        y += kDefterSatirYuksekligi + 1;
        for (int a : t.Alanlar) {
            const bool kalin = a == ioKar || a == ioZarar || a == ioGiderToplam || a == ioGelirToplam;
            sayfa.Nesneler.push_back(DefterMetni(15, y, 120, IsletmeOzetAlanAdi(a), TYatayHizalama::Sol, kalin));
            sayfa.Nesneler.push_back(
                DefterMetni(140, y, 50, ParaMetni(o[size_t(a)], s.Yil), TYatayHizalama::Sag, kalin));
            y += kDefterSatirYuksekligi;
        }
        y += kDefterSatirYuksekligi;
    }
    hedef.Sayfalar.push_back(std::move(sayfa));
}

} // namespace

bool IsletmeDefteriHazirla(const TIsletmeDefteriSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata)
{
    TIsletmeDefteriSecenekleri s = Secenekler;
    const auto hata = [Hata](const QString &m) { return ListeHatasi(Hata, m); };
    if (!DefterAraligiHazirla(s, Hata))
        return false;

    std::vector<TSatir> taraflar[2];
    TIsletmeOzetTutarlari ozet{};
    try {
        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.FIS_TURU, F.TARIH, F.FIS_NO, F.EVRAK_NO, F.HESAP_KODU, ") +
               SatirAciklamasiSql(false) +
               QStringLiteral(", F.TUTAR, F.KDV, (SELECT FIRST 1 H.HESAP_TURU FROM PEL_ISL_HESAP_PLANI H WHERE "
                              "H.YIL=F.YIL AND H.FIRMA_KODU=F.FIRMA_KODU AND TRIM(H.HESAP_KODU)=TRIM(F.HESAP_KODU)) "
                              "FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
                              "F.TARIH>=:BAS AND F.TARIH<=:BIT ORDER BY F.FIS_TURU, F.TARIH, F.FIS_NO, F.ID"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(s.FirmaKodu.trimmed());
        r.ParamByName(QStringLiteral("YIL")).SetValue(s.Yil);
        r.ParamByName(QStringLiteral("BAS")).SetValue(s.BaslangicTarihi);
        r.ParamByName(QStringLiteral("BIT")).SetValue(s.BitisTarihi);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TSatir t;
            t.Metin[0] = DegeriTariheCevir(q->Value(1)).date().toString(QStringLiteral("dd.MM.yyyy"));
            t.Metin[1] = NumaraMetni(DegeriParayaCevir(q->Value(2)));
            t.Metin[2] = q->Value(3).toString().trimmed();
            t.Metin[3] = q->Value(4).toString().trimmed();
            t.Metin[4] = q->Value(5).toString().trimmed();
            const Currency tutar = DegeriParayaCevir(q->Value(6));
            t.KDV = DegeriParayaCevir(q->Value(7));
            const int taraf = q->Value(0).toInt() == 1 ? 1 : 0;
            // the expense side keeps the goods bought apart from the other expenses
            if (taraf == 0) {
                t.Tutarlar.resize(2);
                t.Sutun = !q->Value(8).isNull() && IslMalHesabiMi(TIslHesapGrubu(q->Value(8).toInt())) ? 0 : 1;
            } else
                t.Tutarlar.resize(1);
            t.Tutarlar[t.Sutun] = tutar;
            taraflar[taraf].push_back(t);
        }
        r.Close();
    } catch (const std::exception &e) {
        return hata(QStringLiteral("İşletme defteri hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    QString ozetHatasi;
    if (!IsletmeHesapOzetiHazirla(s.FirmaKodu, s.Yil, s.OzetTipi, ozet, s.BitisTarihi, s.BaslangicTarihi, &ozetHatasi))
        return hata(ozetHatasi);

    Hedef.Temizle();
    Hedef.Baslik = kBaslik;
    int sayfaNo = 0;
    tarafYaz(QStringLiteral("İşletme Defteri - Gider"),
             {QStringLiteral("Satın Alınan\nMal Bedeli"), QStringLiteral("Giderler")}, s, taraflar[0], Hedef, sayfaNo);
    tarafYaz(QStringLiteral("İşletme Defteri - Gelir"), {QStringLiteral("Tutar")}, s, taraflar[1], Hedef, sayfaNo);
    ozetSayfasi(s, ozet, Hedef, sayfaNo);
    return true;
}
