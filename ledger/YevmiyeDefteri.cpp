#include "ledger/YevmiyeDefteri.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"

#include <QHash>
#include <QMap>

#include <vector>

namespace {

using namespace Rapor;

struct TDefterSatiri
{
    enum TTur { Baslik, Hareket, Toplam };
    TTur Tur = Hareket;
    QString Metin[4];
    Currency Borc, Alacak;
};

// Madde/tarih, tarih/madde, hesap kodu, ad ve açıklama, borç, alacak: 190 mm of an A4 page as drawn; a column
// grows to its widest text and the names give up the room.
const std::vector<TDefterSutunu> kSutunlar = {{10, 16, TYatayHizalama::Sol},  {26, 19, TYatayHizalama::Sol},
                                              {45, 24, TYatayHizalama::Sol},  {69, 85, TYatayHizalama::Sol},
                                              {154, 23, TYatayHizalama::Sag}, {177, 23, TYatayHizalama::Sag}};
constexpr int kAdSutunu = 3;

void satirYaz(THazirSayfa &s, const std::vector<TDefterSutunu> &sutunlar, double ust, const TDefterSatiri &r, int yil)
{
    const bool kalin = r.Tur != TDefterSatiri::Hareket;
    for (int i = 0; i < 4; ++i)
        if (!r.Metin[i].isEmpty())
            s.Nesneler.push_back(
                DefterMetni(sutunlar[i].Sol, ust, sutunlar[i].Genislik, r.Metin[i], sutunlar[i].Hiza, kalin));
    if (r.Tur == TDefterSatiri::Baslik)
        return;
    s.Nesneler.push_back(
        DefterMetni(sutunlar[4].Sol, ust, sutunlar[4].Genislik, ParaHucresi(r.Borc, yil), TYatayHizalama::Sag, kalin));
    s.Nesneler.push_back(DefterMetni(sutunlar[5].Sol, ust, sutunlar[5].Genislik, ParaHucresi(r.Alacak, yil),
                                     TYatayHizalama::Sag, kalin));
}

TDefterSatiri toplamSatiri(const QString &ad, Currency borc, Currency alacak)
{
    TDefterSatiri t;
    t.Tur = TDefterSatiri::Toplam;
    t.Metin[3] = ad;
    t.Borc = borc;
    t.Alacak = alacak;
    return t;
}

// Lays the rows on pages: the carried totals open every page after the first and close every page but the last;
// the last closes with the grand total.
void sayfala(const QString &baslik, const TDefterSecenekleri &s, const QStringList &sutunBasliklari,
             const std::vector<TDefterSatiri> &satirlar, THazirRapor &hedef)
{
    hedef.Temizle();
    hedef.Baslik = baslik;
    const int govde = DefterGovdeSatirSayisi(s.SayfaSatirSayisi);
    // Every text of a column, and the largest totals the pages carry, size the columns of all pages alike.
    std::vector<QStringList> metinler(6);
    Currency toplamBorc, toplamAlacak;
    for (int k = 0; k < 6; ++k)
        metinler[size_t(k)] << sutunBasliklari.value(k);
    for (const TDefterSatiri &r : satirlar) {
        for (int k = 0; k < 4; ++k)
            metinler[size_t(k)] << r.Metin[k];
        metinler[4] << ParaHucresi(r.Borc, s.Yil);
        metinler[5] << ParaHucresi(r.Alacak, s.Yil);
        if (r.Tur == TDefterSatiri::Hareket) {
            toplamBorc += r.Borc;
            toplamAlacak += r.Alacak;
        }
    }
    metinler[4] << ParaHucresi(toplamBorc, s.Yil);
    metinler[5] << ParaHucresi(toplamAlacak, s.Yil);
    const std::vector<TDefterSutunu> sutunlar = DefterSutunlari(kSutunlar, metinler, kAdSutunu);
    const QString donem = QStringLiteral("%1 - %2").arg(s.BaslangicTarihi.toString(QStringLiteral("dd.MM.yyyy")),
                                                        s.BitisTarihi.toString(QStringLiteral("dd.MM.yyyy")));
    Currency borc, alacak;
    size_t i = 0;
    int sayfaNo = 0;
    do {
        THazirSayfa sayfa;
        DefterSayfaBasligi(sayfa, baslik, s.FirmaUnvani, QStringLiteral("Dönem: ") + donem, ++sayfaNo);
        for (int k = 0; k < 6; ++k)
            sayfa.Nesneler.push_back(DefterMetni(sutunlar[size_t(k)].Sol, kDefterSutunBasligi,
                                                 sutunlar[size_t(k)].Genislik, sutunBasliklari.value(k),
                                                 sutunlar[size_t(k)].Hiza, true));
        double y = kDefterGovdeBasi;
        if (sayfaNo > 1) {
            satirYaz(sayfa, sutunlar, y, toplamSatiri(QStringLiteral("Önceki Sayfadan Nakli Yekün"), borc, alacak),
                     s.Yil);
            y += kDefterSatirYuksekligi;
        }
        for (int n = 0; n < govde && i < satirlar.size(); ++n, ++i) {
            satirYaz(sayfa, sutunlar, y, satirlar[i], s.Yil);
            if (satirlar[i].Tur == TDefterSatiri::Hareket) {
                borc += satirlar[i].Borc;
                alacak += satirlar[i].Alacak;
            }
            y += kDefterSatirYuksekligi;
        }
        satirYaz(sayfa, sutunlar, y,
                 toplamSatiri(i < satirlar.size() ? QStringLiteral("Nakli Yekün") : QStringLiteral("Genel Toplam"),
                              borc, alacak),
                 s.Yil);
        hedef.Sayfalar.push_back(std::move(sayfa));
    } while (i < satirlar.size());
}

void kapsam(TSorguCalistir &r, const TDefterSecenekleri &s)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(s.FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(s.Yil);
}

// The names of the chart's accounts, or of its main accounts only (the general ledger names no other).
QHash<QString, QString> hesapAdlari(const TDefterSecenekleri &s, bool yalnizKebir = false)
{
    QHash<QString, QString> adlar;
    TSorguCalistir r(QStringLiteral("PEL_MUH_HESAP_PLANI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL"));
    if (yalnizKebir)
        r.Ekle(QStringLiteral("AND CHAR_LENGTH(TRIM(HESAP_KODU))<=3"));
    kapsam(r, s);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        adlar.insert(q->Value(0).toString().trimmed(), q->Value(1).toString().trimmed());
    return adlar;
}

// A voucher of the year: its date and its fixed-point number.
using TMaddeAnahtari = QPair<QDate, Currency>;

// The journal number of every voucher of the year: the one its lines were numbered with, else one after the
// highest so far (the first following the certified start).
QMap<TMaddeAnahtari, qint64> maddeNumaralari(const TDefterSecenekleri &s)
{
    QMap<TMaddeAnahtari, qint64> numaralar;
    const qint32 tasdik = TasdikliYevmiyeBaslangici(s.FirmaKodu, s.Yil);
    qint64 son = (tasdik > 0 ? tasdik : 1) - 1;
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT TARIH, FIS_NO, MAX(YEVMIYE_NO) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL GROUP BY TARIH, FIS_NO ORDER BY TARIH, FIS_NO"));
    kapsam(r, s);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const qint64 kayitli = DegeriBuyukTamsayiyaCevir(q->Value(2));
        const qint64 no = kayitli > 0 ? kayitli : son + 1;
        son = std::max(son, no);
        numaralar.insert({q->Value(0).toDate(), DegeriParayaCevir(q->Value(1))}, no);
    }
    return numaralar;
}

QString satirAciklamasi(const QString &ham)
{
    TGelismisAciklama a;
    GelismisAciklamaAyristir(ham, a);
    QStringList p;
    if (TarihDoluMu(a.Tarih))
        p << a.Tarih.toString(QStringLiteral("dd.MM.yyyy"));
    if (!a.EvrakNo.isEmpty())
        p << a.EvrakNo;
    if (!a.Aciklama.isEmpty())
        p << a.Aciklama;
    return p.join(u' ');
}

} // namespace

qint32 TasdikliYevmiyeBaslangici(const QString &FirmaKodu, qint32 Yil)
{
    TSorguCalistir r(QStringLiteral("PEL_ENOTER_TASDIK_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 YEVMIYE_BASLANGIC FROM PEL_ENOTER_TASDIK_LISTESI WHERE "
                          "FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? q->Value(0).toInt() : 0;
}

bool DefterAraligiHazirla(TDefterSecenekleri &Secenekler, QString *Hata)
{
    TDefterSecenekleri &s = Secenekler;
    if (s.FirmaKodu.trimmed().isEmpty() || s.Yil < 1900)
        return ListeHatasi(Hata, QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    if (!s.BaslangicTarihi.isValid() || TarihBosMu(s.BaslangicTarihi))
        s.BaslangicTarihi = QDate(s.Yil, 1, 1);
    if (!s.BitisTarihi.isValid() || TarihBosMu(s.BitisTarihi))
        s.BitisTarihi = QDate(s.Yil, 12, 31);
    if (s.BaslangicTarihi > s.BitisTarihi)
        return ListeHatasi(Hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    return true;
}

bool YevmiyeDefteriHazirla(const TDefterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TDefterSecenekleri s = Secenekler;
    if (!DefterAraligiHazirla(s, Hata))
        return false;
    const QHash<QString, QString> adlar = hesapAdlari(s);
    const QMap<TMaddeAnahtari, qint64> numaralar = maddeNumaralari(s);

    std::vector<TDefterSatiri> satirlar;
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT F.TARIH, F.FIS_NO, F.HESAP_KODU, ") + SatirAciklamasiSql(true) +
           QStringLiteral(", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
                          "F.TARIH>=:TARIH1 AND F.TARIH<=:TARIH2 ORDER BY F.TARIH, F.FIS_NO, F.ID"));
    kapsam(r, s);
    r.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
    r.ParamByName(QStringLiteral("TARIH2")).SetValue(s.BitisTarihi);
    r.Execute();
    TMaddeAnahtari onceki{QDate(), Currency::Tamsayi(-1)};
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const TMaddeAnahtari anahtar{q->Value(0).toDate(), DegeriParayaCevir(q->Value(1))};
        if (anahtar != onceki) {
            TDefterSatiri b;
            b.Tur = TDefterSatiri::Baslik;
            b.Metin[0] = QString::number(numaralar.value(anahtar));
            b.Metin[1] = anahtar.first.toString(QStringLiteral("dd.MM.yyyy"));
            b.Metin[3] = QStringLiteral("Fiş No: %1").arg(NumaraMetni(anahtar.second));
            satirlar.push_back(b);
            onceki = anahtar;
        }
        TDefterSatiri h;
        h.Metin[2] = q->Value(2).toString().trimmed();
        const QString aciklama = satirAciklamasi(q->Value(3).toString());
        h.Metin[3] = adlar.value(h.Metin[2]);
        if (!aciklama.isEmpty())
            h.Metin[3] = h.Metin[3].isEmpty() ? aciklama : h.Metin[3] + QStringLiteral(" - ") + aciklama;
        h.Borc = DegeriParayaCevir(q->Value(4));
        h.Alacak = DegeriParayaCevir(q->Value(5));
        satirlar.push_back(h);
    }
    if (satirlar.empty()) {
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        b.Metin[3] = QStringLiteral("Bu dönemde yevmiye kaydı yok.");
        satirlar.push_back(b);
    }
    sayfala(QStringLiteral("YEVMİYE DEFTERİ"), s,
            {QStringLiteral("Madde No"), QStringLiteral("Tarih"), QStringLiteral("Hesap Kodu"),
             QStringLiteral("Hesap Adı / Açıklama"), QStringLiteral("Borç"), QStringLiteral("Alacak")},
            satirlar, Hedef);
    return true;
}

bool KebirDefteriHazirla(const TDefterSecenekleri &Secenekler, THazirRapor &Hedef, QString *Hata)
{
    TDefterSecenekleri s = Secenekler;
    if (!DefterAraligiHazirla(s, Hata))
        return false;
    const QHash<QString, QString> adlar = hesapAdlari(s, true);
    const QMap<TMaddeAnahtari, qint64> numaralar = maddeNumaralari(s);

    // What every main account carries from before the range: one grouped sum, not the lines themselves.
    QMap<QString, QPair<Currency, Currency>> devirler;
    {
        TSorguCalistir d(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        d.Ekle(QStringLiteral("SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, SUM(F.BORC), SUM(F.ALACAK) FROM "
                              "PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:TARIH1 "
                              "GROUP BY 1"));
        kapsam(d, s);
        d.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
        d.Execute();
        for (TSorgu *q = d.Query(); q->Open() && !q->Eof(); q->Next()) {
            auto &t = devirler[q->Value(0).toString().trimmed()];
            t.first += DegeriParayaCevir(q->Value(1));
            t.second += DegeriParayaCevir(q->Value(2));
        }
    }

    std::vector<TDefterSatiri> satirlar;
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, F.TARIH, F.FIS_NO, ") +
           SatirAciklamasiSql(true) +
           QStringLiteral(", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
                          "F.TARIH>=:TARIH1 AND F.TARIH<=:TARIH2 ORDER BY 1, F.TARIH, F.FIS_NO, F.ID"));
    kapsam(r, s);
    r.ParamByName(QStringLiteral("TARIH1")).SetValue(s.BaslangicTarihi);
    r.ParamByName(QStringLiteral("TARIH2")).SetValue(s.BitisTarihi);
    r.Execute();
    QString kebir;
    Currency devirBorc, devirAlacak, borc, alacak;
    bool acik = false, devirYazildi = false;
    const auto devirYaz = [&] {
        if (devirYazildi)
            return;
        devirYazildi = true;
        if (devirBorc == devirAlacak)
            return;
        TDefterSatiri d;
        d.Metin[0] = s.BaslangicTarihi.toString(QStringLiteral("dd.MM.yyyy"));
        d.Metin[3] = QStringLiteral("Önceki Dönemden Devir");
        if (devirBorc > devirAlacak)
            d.Borc = devirBorc - devirAlacak;
        else
            d.Alacak = devirAlacak - devirBorc;
        borc += d.Borc;
        alacak += d.Alacak;
        satirlar.push_back(d);
    };
    const auto kapat = [&] {
        if (!acik)
            return;
        devirYaz();
        satirlar.push_back(toplamSatiri(QStringLiteral("Hesap Toplamı"), borc, alacak));
        acik = false;
    };
    // by value: the code may be a key of devirler, which the take below frees
    const auto hesapAc = [&](const QString kod) {
        kapat();
        kebir = kod;
        acik = true;
        devirYazildi = false;
        borc = alacak = Currency();
        const auto d = devirler.take(kod);
        devirBorc = d.first;
        devirAlacak = d.second;
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        b.Metin[2] = kod;
        b.Metin[3] = adlar.value(kod);
        satirlar.push_back(b);
    };
    // an account with nothing in the range still shows what it carries, in its place in code order
    const auto yalnizDevirler = [&](const QString *kadar) {
        while (!devirler.isEmpty() && (!kadar || devirler.firstKey() < *kadar))
            hesapAc(devirler.firstKey());
    };
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = q->Value(0).toString().trimmed();
        if (!acik || kod != kebir) {
            yalnizDevirler(&kod);
            hesapAc(kod);
        }
        devirYaz();
        const QDate tarih = q->Value(1).toDate();
        const Currency b = DegeriParayaCevir(q->Value(4)), a = DegeriParayaCevir(q->Value(5));
        TDefterSatiri h;
        h.Metin[0] = tarih.toString(QStringLiteral("dd.MM.yyyy"));
        h.Metin[1] = QString::number(numaralar.value({tarih, DegeriParayaCevir(q->Value(2))}));
        h.Metin[3] = satirAciklamasi(q->Value(3).toString());
        h.Borc = b;
        h.Alacak = a;
        borc += b;
        alacak += a;
        satirlar.push_back(h);
    }
    yalnizDevirler(nullptr);
    kapat();
    if (satirlar.empty()) {
        TDefterSatiri b;
        b.Tur = TDefterSatiri::Baslik;
        b.Metin[3] = QStringLiteral("Bu dönemde kebir hareketi yok.");
        satirlar.push_back(b);
    }
    sayfala(QStringLiteral("KEBİR DEFTERİ"), s,
            {QStringLiteral("Tarih"), QStringLiteral("Madde No"), QStringLiteral("Hesap Kodu"),
             QStringLiteral("Hesap Adı / Açıklama"), QStringLiteral("Borç"), QStringLiteral("Alacak")},
            satirlar, Hedef);
    return true;
}
