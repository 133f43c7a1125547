#include "opbook/IsletmeDefteriSayfalari.h"

#include "common/ParaBicimi.h"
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
    Currency Tutar, KDV;
};

// the narrowest the columns are drawn; the description takes what the others leave
const std::vector<TDefterSutunu> kSutunlar = {{10, 18, TYatayHizalama::Sol}, {28, 12, TYatayHizalama::Sag},
                                              {42, 22, TYatayHizalama::Sol}, {64, 22, TYatayHizalama::Sol},
                                              {86, 64, TYatayHizalama::Sol}, {150, 26, TYatayHizalama::Sag},
                                              {176, 24, TYatayHizalama::Sag}};
constexpr int kAciklamaSutunu = 4;

void satirYaz(THazirSayfa &s, const std::vector<TDefterSutunu> &sutunlar, double y, const TSatir &r, int yil)
{
    for (size_t i = 0; i < 5; ++i)
        if (!r.Metin[i].isEmpty())
            s.Nesneler.push_back(
                DefterMetni(sutunlar[i].Sol, y, sutunlar[i].Genislik, r.Metin[i], sutunlar[i].Hiza, r.Toplam));
    s.Nesneler.push_back(DefterMetni(sutunlar[5].Sol, y, sutunlar[5].Genislik, ParaHucresi(r.Tutar, yil),
                                     TYatayHizalama::Sag, r.Toplam));
    s.Nesneler.push_back(DefterMetni(sutunlar[6].Sol, y, sutunlar[6].Genislik, ParaHucresi(r.KDV, yil),
                                     TYatayHizalama::Sag, r.Toplam));
}

TSatir toplam(const QString &ad, Currency tutar, Currency kdv)
{
    TSatir t;
    t.Toplam = true;
    t.Metin[4] = ad;
    t.Tutar = tutar;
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

// One side of the book: its lines on pages, the carried totals opening every page after the first and closing
// every page but the last, which closes with the side's total.
void tarafYaz(const QString &baslik, const TIsletmeDefteriSecenekleri &s, const std::vector<TSatir> &satirlar,
              THazirRapor &hedef, int &sayfaNo)
{
    static const QStringList basliklar = {
        QStringLiteral("Tarih"),    QStringLiteral("Fiş No"), QStringLiteral("Evrak No"), QStringLiteral("Hesap Kodu"),
        QStringLiteral("Açıklama"), QStringLiteral("Tutar"),  QStringLiteral("KDV")};
    const int govde = DefterGovdeSatirSayisi(s.SayfaSatirSayisi);
    // the captions, every line and the side's total size the columns of all its pages alike
    std::vector<QStringList> metinler(7);
    Currency toplamTutar, toplamKdv;
    for (size_t k = 0; k < 7; ++k)
        metinler[k] << basliklar.value(int(k));
    for (const TSatir &r : satirlar) {
        for (size_t k = 0; k < 5; ++k)
            metinler[k] << r.Metin[k];
        metinler[5] << ParaHucresi(r.Tutar, s.Yil);
        metinler[6] << ParaHucresi(r.KDV, s.Yil);
        toplamTutar += r.Tutar;
        toplamKdv += r.KDV;
    }
    metinler[5] << ParaHucresi(toplamTutar, s.Yil);
    metinler[6] << ParaHucresi(toplamKdv, s.Yil);
    const std::vector<TDefterSutunu> sutunlar = DefterSutunlari(kSutunlar, metinler, kAciklamaSutunu);
    Currency tutar, kdv;
    size_t i = 0;
    do {
        THazirSayfa sayfa = sayfaBasi(baslik, s, ++sayfaNo);
        for (size_t k = 0; k < 7; ++k)
            sayfa.Nesneler.push_back(DefterMetni(sutunlar[k].Sol, kDefterSutunBasligi, sutunlar[k].Genislik,
                                                 basliklar.value(int(k)), sutunlar[k].Hiza, true));
        double y = kDefterGovdeBasi;
        if (i > 0) {
            satirYaz(sayfa, sutunlar, y, toplam(QStringLiteral("Önceki Sayfadan Nakli Yekün"), tutar, kdv), s.Yil);
            y += kDefterSatirYuksekligi;
        }
        if (satirlar.empty()) {
            sayfa.Nesneler.push_back(DefterMetni(sutunlar[4].Sol, y, 110, QStringLiteral("Bu dönemde kayıt yok."),
                                                 TYatayHizalama::Sol, false));
            y += kDefterSatirYuksekligi;
        }
        for (int n = 0; n < govde && i < satirlar.size(); ++n, ++i) {
            satirYaz(sayfa, sutunlar, y, satirlar[i], s.Yil);
            tutar += satirlar[i].Tutar;
            kdv += satirlar[i].KDV;
            y += kDefterSatirYuksekligi;
        }
        satirYaz(sayfa, sutunlar, y,
                 toplam(i < satirlar.size() ? QStringLiteral("Nakli Yekün") : QStringLiteral("Toplam"), tutar, kdv),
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
               QStringLiteral(", F.TUTAR, F.KDV FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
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
            t.Tutar = DegeriParayaCevir(q->Value(6));
            t.KDV = DegeriParayaCevir(q->Value(7));
            taraflar[q->Value(0).toInt() == 1 ? 1 : 0].push_back(t);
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
    tarafYaz(QStringLiteral("İşletme Defteri - Gider"), s, taraflar[0], Hedef, sayfaNo);
    tarafYaz(QStringLiteral("İşletme Defteri - Gelir"), s, taraflar[1], Hedef, sayfaNo);
    ozetSayfasi(s, ozet, Hedef, sayfaNo);
    return true;
}
