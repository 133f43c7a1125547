#include "ledger/BelgeListeleri.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"

#include <QHash>
#include <QMap>

#include <exception>

namespace {

void firmaVeYil(TSorguCalistir &r)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
}

// Runs the statement and hands over its rows one by one from the forward-only cursor.
void satirlariOku(TSorguCalistir &r, const std::function<void(const TSorgu &)> &Satir)
{
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        Satir(*q);
    r.Close();
}

QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

// ---- documents ----

QHash<int, QString> belgeAdlari()
{
    QHash<int, QString> adlar;
    TSorguCalistir r(QStringLiteral("PEL_MUH_BELGE_TURLERI"), dtQuery);
    // the kinds table has no unique key on the code: the first name of a code stands
    r.Ekle(QStringLiteral("SELECT B.BELGE_KODU, B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B WHERE "
                          "B.FIRMA_KODU=:FIRMA_KODU AND B.YIL=:YIL ORDER BY B.ID"));
    firmaVeYil(r);
    satirlariOku(r, [&](const TSorgu &q) {
        const int kod = q.Value(0).toInt();
        if (!adlar.contains(kod))
            adlar.insert(kod, metin(q.Value(1)));
    });
    return adlar;
}

std::vector<TListeSutunu<TBelgeSatiri>> belgeSutunlari()
{
    using S = TBelgeSatiri;
    using C = TListeSutunu<S>;
    const auto belgeninse = [](auto f) { return [f](const S &s) { return s.Toplam ? QString() : f(s); }; };
    return {
        C::Uyesi(QStringLiteral("Belge Türü"), TSutunTuru::Sayi, &S::BelgeTuru,
                 [](const S &s) { return s.GenelToplam ? QString() : QString::number(s.BelgeTuru); }),
        C::Uyesi(QStringLiteral("Belge Adı"), TSutunTuru::Metin, &S::BelgeAdi),
        C::Uyesi(QStringLiteral("Belge No"), TSutunTuru::Metin, &S::BelgeNo),
        C::Uyesi(QStringLiteral("Belge Tarihi"), TSutunTuru::Tarih, &S::BelgeTarihi),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                 belgeninse([](const S &s) { return NumaraMetni(s.FisNo); })),
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                 belgeninse([](const S &s) { return s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); })),
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
    };
}

// ---- products ----

bool urunAraligiDenetle(const QDate &Bas, const QDate &Bit, const TUrunAraligi &a, QString *Hata)
{
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    if (!a.Kod1.isEmpty() && !a.Kod2.isEmpty() && a.Kod1 > a.Kod2 && !a.Kod1.startsWith(a.Kod2))
        return ListeHatasi(Hata, QStringLiteral("Başlangıç ürün kodu bitiş ürün kodundan büyük olamaz."));
    return true;
}

TUrunAraligi kirp(const TUrunAraligi &a)
{
    return {a.Kod1.trimmed(), a.Kod2.trimmed()};
}

// The conditions of the product range over the alias, its parameters set by urunParametreleri.
QString urunKosulu(const TUrunAraligi &a, const QString &alias)
{
    QString k;
    if (!a.Kod1.isEmpty())
        k += QStringLiteral(" AND %1.URUN_KODU>=:KOD1").arg(alias);
    if (!a.Kod2.isEmpty())
        k += QStringLiteral(" AND (%1.URUN_KODU<=:KOD2 OR %1.URUN_KODU STARTING WITH :KOD2)").arg(alias);
    return k;
}

void urunParametreleri(TSorguCalistir &r, const TUrunAraligi &a)
{
    if (!a.Kod1.isEmpty())
        r.ParamByName(QStringLiteral("KOD1")).SetValue(a.Kod1);
    if (!a.Kod2.isEmpty())
        r.ParamByName(QStringLiteral("KOD2")).SetValue(a.Kod2);
}

QString tanimsizUrunAdi()
{
    return QStringLiteral("Tanımsız Ürün");
}

// A product as it enters the period: its name and what it carries in (the opening with the lines before the
// start).
struct TUrunDevri
{
    QString Ad;
    bool Tanimli = false;
    double Miktar = 0;
    Currency Tutar;
};

// The defined products of the range with their openings, under their trimmed codes.
void urunleriOku(const TUrunAraligi &a, QMap<QString, TUrunDevri> &urunler)
{
    TSorguCalistir r(QStringLiteral("PEL_URUN_TANIMLARI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT U.URUN_KODU, U.URUN_ADI, U.DONEM_BASI_MIKTAR, U.DONEM_BASI_TUTAR FROM "
                          "PEL_URUN_TANIMLARI U WHERE U.FIRMA_KODU=:FIRMA_KODU AND U.YIL=:YIL") +
           urunKosulu(a, QStringLiteral("U")) + QStringLiteral(" ORDER BY U.ID"));
    firmaVeYil(r);
    urunParametreleri(r, a);
    satirlariOku(r, [&](const TSorgu &q) {
        const QString kod = metin(q.Value(0));
        if (kod.isEmpty() || urunler.contains(kod))
            return;
        TUrunDevri &u = urunler[kod];
        u.Ad = metin(q.Value(1));
        u.Tanimli = true;
        u.Miktar = q.Value(2).toDouble();
        u.Tutar = DegeriParayaCevir(q.Value(3));
    });
}

// The quantity-bearing lines of the current firm and year in the range, from the alias F.
QString urunluSatirKosulu(const TUrunAraligi &a)
{
    return QStringLiteral("WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.URUN_KODU IS NOT NULL AND "
                          "TRIM(F.URUN_KODU)<>''") +
           urunKosulu(a, QStringLiteral("F"));
}

std::vector<TListeSutunu<TStokHareketi>> stokSutunlari()
{
    using S = TStokHareketi;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Ürün Kodu"), TSutunTuru::Metin, &S::UrunKodu),
        C::Uyesi(QStringLiteral("Ürün Adı"), TSutunTuru::Metin, &S::UrunAdi),
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                 [](const S &s) { return s.Devir ? QString() : NumaraMetni(s.FisNo); }),
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                 [](const S &s) { return s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); }),
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Giriş Miktarı"), TSutunTuru::Sayi, &S::GirisMiktari,
                 [](const S &s) { return MiktarMetni(s.GirisMiktari); }),
        C::Uyesi(QStringLiteral("Çıkış Miktarı"), TSutunTuru::Sayi, &S::CikisMiktari,
                 [](const S &s) { return MiktarMetni(s.CikisMiktari); }),
        C::Uyesi(QStringLiteral("Kalan Miktar"), TSutunTuru::Sayi, &S::KalanMiktar,
                 [](const S &s) { return MiktarMetni(s.KalanMiktar); }),
        C::Uyesi(QStringLiteral("Giriş Tutarı"), TSutunTuru::Para, &S::GirisTutari),
        C::Uyesi(QStringLiteral("Çıkış Tutarı"), TSutunTuru::Para, &S::CikisTutari),
        C::Uyesi(QStringLiteral("Kalan Tutar"), TSutunTuru::Para, &S::KalanTutar),
    };
}

std::vector<TListeSutunu<TEnvanterSatiri>> envanterSutunlari()
{
    using S = TEnvanterSatiri;
    using C = TListeSutunu<S>;
    const auto miktar = [](double S::*m) {
        return [m](const S &s) { return s.Toplam ? QString() : MiktarMetni(s.*m); };
    };
    return {
        C::Uyesi(QStringLiteral("Ürün Kodu"), TSutunTuru::Metin, &S::UrunKodu),
        C::Uyesi(QStringLiteral("Ürün Adı"), TSutunTuru::Metin, &S::UrunAdi),
        C::Uyesi(QStringLiteral("Devir Miktarı"), TSutunTuru::Sayi, &S::DevirMiktari, miktar(&S::DevirMiktari)),
        C::Uyesi(QStringLiteral("Devir Tutarı"), TSutunTuru::Para, &S::DevirTutari),
        C::Uyesi(QStringLiteral("Giriş Miktarı"), TSutunTuru::Sayi, &S::GirisMiktari, miktar(&S::GirisMiktari)),
        C::Uyesi(QStringLiteral("Giriş Tutarı"), TSutunTuru::Para, &S::GirisTutari),
        C::Uyesi(QStringLiteral("Çıkış Miktarı"), TSutunTuru::Sayi, &S::CikisMiktari, miktar(&S::CikisMiktari)),
        C::Uyesi(QStringLiteral("Çıkış Tutarı"), TSutunTuru::Para, &S::CikisTutari),
        C::Uyesi(QStringLiteral("Kalan Miktar"), TSutunTuru::Sayi, &TEnvanterSatiri::KalanMiktar,
                 [](const S &s) { return s.Toplam ? QString() : MiktarMetni(s.KalanMiktar()); }),
        C::Uyesi(QStringLiteral("Kalan Tutar"), TSutunTuru::Para, &TEnvanterSatiri::KalanTutar),
    };
}

} // namespace

QString MiktarMetni(double Miktar)
{
    // a sum of float quantities may leave a trace below the shown decimals
    if (qAbs(Miktar) < 0.0005)
        return QString();
    return SayiyiBicimleYaz(QStringLiteral("#,##0.###"), Miktar);
}

bool BelgeListesiniOku(const QDate &Bas, const QDate &Bit, int BelgeTuru,
                       const std::function<void(TBelgeSatiri &&)> &Satir, QString *Hata)
{
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    try {
        const QHash<int, QString> adlar = belgeAdlari();
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        // one document: the lines of a voucher under one kind, number and date of document
        r.Ekle(QStringLiteral("SELECT F.BELGE_TURU, F.BELGE_NO, F.BELGE_TARIHI, F.FIS_NO, MIN(F.YEVMIYE_NO), "
                              "MIN(F.TARIH), MAX(F.BELGE_ACIKLAMA), SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F "
                              "WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.BELGE_TURU>0"));
        if (BelgeTuru > 0)
            r.Ekle(QStringLiteral("AND F.BELGE_TURU=:BELGE_TURU"));
        if (DonemSiniriVar(Bas))
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (DonemSiniriVar(Bit))
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        r.Ekle(QStringLiteral("GROUP BY F.BELGE_TURU, F.FIS_NO, F.BELGE_NO, F.BELGE_TARIHI "
                              "ORDER BY F.BELGE_TURU, 6, F.FIS_NO, F.BELGE_NO, F.BELGE_TARIHI"));
        firmaVeYil(r);
        if (BelgeTuru > 0)
            r.ParamByName(QStringLiteral("BELGE_TURU")).SetValue(qint32(BelgeTuru));
        if (DonemSiniriVar(Bas))
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (DonemSiniriVar(Bit))
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);

        TBelgeSatiri tur, genel;
        genel.Toplam = genel.GenelToplam = true;
        genel.BelgeAdi = QStringLiteral("GENEL TOPLAM");
        const auto toplamaEkle = [](TBelgeSatiri &t, const TBelgeSatiri &b) {
            t.Borc += b.Borc;
            t.Alacak += b.Alacak;
            ++t.Adet;
            t.Aciklama = QStringLiteral("%1 belge").arg(t.Adet);
        };
        const auto turuKapat = [&] {
            if (tur.Adet > 0)
                Satir(std::move(tur));
            tur = {};
        };
        satirlariOku(r, [&](const TSorgu &q) {
            TBelgeSatiri b;
            b.BelgeTuru = q.Value(0).toInt();
            b.BelgeAdi = adlar.value(b.BelgeTuru);
            b.BelgeNo = metin(q.Value(1));
            b.BelgeTarihi = DegeriTariheCevir(q.Value(2)).date();
            b.FisNo = DegeriParayaCevir(q.Value(3));
            b.YevmiyeNo = q.Value(4).toInt();
            b.Tarih = DegeriTariheCevir(q.Value(5)).date();
            b.Aciklama = metin(q.Value(6));
            b.Borc = DegeriParayaCevir(q.Value(7));
            b.Alacak = DegeriParayaCevir(q.Value(8));
            if (tur.Adet > 0 && tur.BelgeTuru != b.BelgeTuru)
                turuKapat();
            if (tur.Adet == 0) {
                tur.Toplam = true;
                tur.BelgeTuru = b.BelgeTuru;
                tur.BelgeAdi = QStringLiteral("TOPLAM");
            }
            toplamaEkle(tur, b);
            toplamaEkle(genel, b);
            Satir(std::move(b));
        });
        turuKapat();
        if (genel.Adet > 0)
            Satir(std::move(genel));
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Belge listesi hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

TBelgeListesiModeli::TBelgeListesiModeli(QObject *sahip) : TDegerListesiModeli<TBelgeSatiri>(belgeSutunlari(), sahip)
{
    Kalin = [](const TBelgeSatiri &s) { return s.Toplam; };
}

bool StokHareketleriniOku(const QDate &Bas, const QDate &Bit, const TUrunAraligi &Aralik,
                          const std::function<void(TStokHareketi &&)> &Satir, QString *Hata)
{
    const TUrunAraligi a = kirp(Aralik);
    if (!urunAraligiDenetle(Bas, Bit, a, Hata))
        return false;
    const bool basVar = DonemSiniriVar(Bas), bitVar = DonemSiniriVar(Bit);
    try {
        QMap<QString, TUrunDevri> urunler;
        urunleriOku(a, urunler);
        if (basVar) {
            TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
            r.Ekle(QStringLiteral("SELECT F.URUN_KODU, SUM(COALESCE(F.MIKTAR_BORC, 0)-COALESCE(F.MIKTAR_ALACAK, 0)), "
                                  "SUM(COALESCE(F.BORC, 0)-COALESCE(F.ALACAK, 0)) FROM PEL_MUH_FIS F ") +
                   urunluSatirKosulu(a) + QStringLiteral(" AND F.TARIH<:BAS_TARIH GROUP BY F.URUN_KODU"));
            firmaVeYil(r);
            urunParametreleri(r, a);
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
            satirlariOku(r, [&](const TSorgu &q) {
                TUrunDevri &u = urunler[metin(q.Value(0))];
                u.Miktar += q.Value(1).toDouble();
                u.Tutar += DegeriParayaCevir(q.Value(2));
            });
        }

        // The carried rows come in code order between the products' lines: every product before the code of the
        // line read now is closed.
        auto sonraki = urunler.cbegin();
        QString urun;
        TStokHareketi kalan;
        const auto devirSatiri = [&](const QString &kod, const TUrunDevri &u) {
            kalan = {};
            kalan.UrunKodu = kod;
            kalan.UrunAdi = u.Tanimli ? u.Ad : tanimsizUrunAdi();
            kalan.KalanMiktar = u.Miktar;
            kalan.KalanTutar = u.Tutar;
            if (u.Miktar == 0 && u.Tutar == Currency())
                return;
            TStokHareketi d = kalan;
            d.Devir = true;
            d.Tarih = basVar ? Bas : QDate(int(Firma.Yil), 1, 1);
            d.Aciklama = QStringLiteral("DEVİR");
            Satir(std::move(d));
        };
        const auto oncekileriKapat = [&](const QString *kod) {
            for (; sonraki != urunler.cend() && (!kod || sonraki.key() < *kod); ++sonraki)
                devirSatiri(sonraki.key(), *sonraki);
        };

        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.URUN_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.HESAP_KODU, "
                              "COALESCE(NULLIF(TRIM(F.BELGE_ACIKLAMA), ''), F.ACIKLAMA), F.MIKTAR_BORC, "
                              "F.MIKTAR_ALACAK, F.BORC, F.ALACAK FROM PEL_MUH_FIS F ") +
               urunluSatirKosulu(a));
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        r.Ekle(QStringLiteral("ORDER BY F.URUN_KODU, F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"));
        firmaVeYil(r);
        urunParametreleri(r, a);
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        satirlariOku(r, [&](const TSorgu &q) {
            const QString kod = metin(q.Value(0));
            if (kod != urun) {
                oncekileriKapat(&kod);
                urun = kod;
                if (sonraki != urunler.cend() && sonraki.key() == kod) {
                    devirSatiri(kod, *sonraki);
                    ++sonraki;
                } else {
                    devirSatiri(kod, TUrunDevri());
                }
            }
            TStokHareketi s;
            s.UrunKodu = kod;
            s.UrunAdi = kalan.UrunAdi;
            s.Tarih = DegeriTariheCevir(q.Value(1)).date();
            s.FisNo = DegeriParayaCevir(q.Value(2));
            s.YevmiyeNo = q.Value(3).toInt();
            s.HesapKodu = metin(q.Value(4));
            s.Aciklama = metin(q.Value(5));
            s.GirisMiktari = q.Value(6).toDouble();
            s.CikisMiktari = q.Value(7).toDouble();
            s.GirisTutari = DegeriParayaCevir(q.Value(8));
            s.CikisTutari = DegeriParayaCevir(q.Value(9));
            kalan.KalanMiktar += s.GirisMiktari - s.CikisMiktari;
            kalan.KalanTutar += s.GirisTutari - s.CikisTutari;
            s.KalanMiktar = kalan.KalanMiktar;
            s.KalanTutar = kalan.KalanTutar;
            Satir(std::move(s));
        });
        oncekileriKapat(nullptr);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Stok hareketleri hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

TStokHareketleriModeli::TStokHareketleriModeli(QObject *sahip)
    : TDegerListesiModeli<TStokHareketi>(stokSutunlari(), sahip)
{
    Kalin = [](const TStokHareketi &s) { return s.Devir; };
}

bool EnvanterRaporunuHazirla(const QDate &Bas, const QDate &Bit, const TUrunAraligi &Aralik,
                             std::vector<TEnvanterSatiri> &Satirlar, QString *Hata)
{
    const TUrunAraligi a = kirp(Aralik);
    if (!urunAraligiDenetle(Bas, Bit, a, Hata))
        return false;
    const bool basVar = DonemSiniriVar(Bas), bitVar = DonemSiniriVar(Bit);
    QMap<QString, TEnvanterSatiri> urunler;
    try {
        QMap<QString, TUrunDevri> tanimlar;
        urunleriOku(a, tanimlar);
        for (auto i = tanimlar.cbegin(); i != tanimlar.cend(); ++i) {
            TEnvanterSatiri &s = urunler[i.key()];
            s.UrunKodu = i.key();
            s.UrunAdi = i->Ad;
            s.DevirMiktari = i->Miktar;
            s.DevirTutari = i->Tutar;
        }
        // before the start the lines carry in; from the start to the end they come in and go out
        const QString once = basVar ? QStringLiteral("F.TARIH<:BAS_TARIH") : QStringLiteral("1=0");
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.URUN_KODU, "
                              "SUM(IIF(%1, COALESCE(F.MIKTAR_BORC, 0)-COALESCE(F.MIKTAR_ALACAK, 0), 0)), "
                              "SUM(IIF(%1, COALESCE(F.BORC, 0)-COALESCE(F.ALACAK, 0), 0)), "
                              "SUM(IIF(%1, 0, COALESCE(F.MIKTAR_BORC, 0))), SUM(IIF(%1, 0, COALESCE(F.BORC, 0))), "
                              "SUM(IIF(%1, 0, COALESCE(F.MIKTAR_ALACAK, 0))), SUM(IIF(%1, 0, COALESCE(F.ALACAK, 0))) "
                              "FROM PEL_MUH_FIS F ")
                   .arg(once) +
               urunluSatirKosulu(a));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        r.Ekle(QStringLiteral("GROUP BY F.URUN_KODU"));
        firmaVeYil(r);
        urunParametreleri(r, a);
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        satirlariOku(r, [&](const TSorgu &q) {
            const QString kod = metin(q.Value(0));
            TEnvanterSatiri &s = urunler[kod];
            if (s.UrunKodu.isEmpty()) {
                s.UrunKodu = kod;
                s.UrunAdi = tanimsizUrunAdi();
            }
            s.DevirMiktari += q.Value(1).toDouble();
            s.DevirTutari += DegeriParayaCevir(q.Value(2));
            s.GirisMiktari += q.Value(3).toDouble();
            s.GirisTutari += DegeriParayaCevir(q.Value(4));
            s.CikisMiktari += q.Value(5).toDouble();
            s.CikisTutari += DegeriParayaCevir(q.Value(6));
        });
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Envanter raporu hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    Satirlar.clear();
    TEnvanterSatiri toplam;
    toplam.Toplam = true;
    toplam.UrunAdi = QStringLiteral("GENEL TOPLAM");
    for (const TEnvanterSatiri &s : std::as_const(urunler)) {
        toplam.DevirTutari += s.DevirTutari;
        toplam.GirisTutari += s.GirisTutari;
        toplam.CikisTutari += s.CikisTutari;
        Satirlar.push_back(s);
    }
    if (!Satirlar.empty())
        Satirlar.push_back(toplam);
    return true;
}

TEnvanterRaporuModeli::TEnvanterRaporuModeli(QObject *sahip)
    : TDegerListesiModeli<TEnvanterSatiri>(envanterSutunlari(), sahip)
{
    Kalin = [](const TEnvanterSatiri &s) { return s.Toplam; };
}
