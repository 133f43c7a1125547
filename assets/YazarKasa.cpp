#include "assets/YazarKasa.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QHash>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TParametreler = QList<QPair<QString, QVariant>>;

TVeritabani *veritabani(const TCalismaBaglami &b)
{
    if (!b.Tam())
        throw TVeritabaniHatasi(u"Firma, yıl ya da veritabanı belirtilmemiş."_s);
    return b.Veritabani;
}

void bagla(TSorgu &s, const TCalismaBaglami &b, const TParametreler &p)
{
    if (s.ParametreVar(u"FIRMA"_s))
        s.ParamByName(u"FIRMA"_s).SetValue(b.FirmaKodu.trimmed());
    if (s.ParametreVar(u"YIL"_s))
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
}

// Every row of a query of the context's firm and year (:FIRMA, :YIL), on a reading transaction of its own.
QList<QVector<QVariant>> oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p = {})
{
    TVeritabani *vt = veritabani(b);
    TTransaction t(vt, KisaOkumaParametreleri());
    QList<QVector<QVariant>> satirlar;
    try {
        TSorgu s(vt, &t);
        s.SetSQL(sql);
        bagla(s, b, p);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            satirlar << s.Satir();
        s.Close();
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return satirlar;
}

// Statements of one unit of writes: all of them land, or none.
struct TYazim
{
    TVeritabani *Vt;
    TTransaction T;
    const TCalismaBaglami &B;
    explicit TYazim(const TCalismaBaglami &b) : Vt(veritabani(b)), T(Vt, KisaYazmaParametreleri()), B(b) {}
    QList<QVector<QVariant>> Calistir(const QString &sql, const TParametreler &p = {})
    {
        TSorgu s(Vt, &T);
        s.SetSQL(sql);
        bagla(s, B, p);
        s.ExecQuery();
        QList<QVector<QVariant>> satirlar;
        if (s.Open())
            for (; !s.Eof(); s.Next())
                satirlar << s.Satir();
        s.Close();
        return satirlar;
    }
};

template <typename F> auto tekYazim(const TCalismaBaglami &b, F &&is)
{
    TYazim y(b);
    try {
        auto sonuc = is(y);
        y.T.Commit();
        return sonuc;
    } catch (...) {
        y.T.SessizGeriAl();
        throw;
    }
}

QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

Currency tutar(const QVariant &v)
{
    return v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>()
                                                                                       : Currency();
}

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

} // namespace

QString YazarKasaKoduDuzelt(const QString &kod)
{
    QString s = kod;
    for (QChar &c : s)
        if (QStringView(u"\"%*/:<>?\\|").contains(c))
            c = u'_';
    s.replace(u'.', u' ');
    return s;
}

// ---- Registers ----

QList<TYazarKasaTanimi> YazarKasaTanimlari(const TCalismaBaglami &baglam)
{
    QList<TYazarKasaTanimi> liste;
    for (const auto &r : oku(baglam, u"SELECT YAZAR_KASA_KODU, ACIKLAMA, MARKA, MODEL, SICIL_NO FROM "
                                     u"PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL "
                                     u"ORDER BY ACIKLAMA, YAZAR_KASA_KODU"_s))
        liste << TYazarKasaTanimi{metin(r[0]), metin(r[1]), metin(r[2]), metin(r[3]), metin(r[4])};
    return liste;
}

std::optional<TYazarKasaTanimi> YazarKasaTanimiBul(const TCalismaBaglami &baglam, const QString &kod)
{
    const auto r = oku(baglam,
                       u"SELECT FIRST 1 YAZAR_KASA_KODU, ACIKLAMA, MARKA, MODEL, SICIL_NO FROM "
                       u"PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                       u"YAZAR_KASA_KODU=:KOD"_s,
                       {{u"KOD"_s, kod.trimmed()}});
    if (r.isEmpty())
        return std::nullopt;
    return TYazarKasaTanimi{metin(r[0][0]), metin(r[0][1]), metin(r[0][2]), metin(r[0][3]), metin(r[0][4])};
}

TYazarKasaKayitSonucu YazarKasaTanimiKaydet(const TCalismaBaglami &baglam, const TYazarKasaTanimi &tanim, bool yeni)
{
    const QString kod = YazarKasaKoduDuzelt(tanim.Kod).trimmed();
    if (kod.isEmpty())
        return yksKodBos;
    if (tanim.Aciklama.trimmed().isEmpty())
        return yksAciklamaBos;
    const TParametreler p{{u"KOD"_s, kod},
                          {u"ACIKLAMA"_s, tanim.Aciklama.trimmed().left(75)},
                          {u"MARKA"_s, tanim.Marka.trimmed().left(50)},
                          {u"MODEL"_s, tanim.Model.trimmed().left(50)},
                          {u"SICIL"_s, tanim.SicilNo.trimmed().left(30)}};
    return tekYazim(baglam, [&](TYazim &y) {
        const bool var = !y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND "
                                     u"YIL=:YIL AND YAZAR_KASA_KODU=:KOD"_s,
                                     {p[0]})
                              .isEmpty();
        if (var && yeni)
            return yksKodKullanilmis;
        if (var)
            y.Calistir(u"UPDATE PEL_YAZARKASA_TANIMLARI SET ACIKLAMA=:ACIKLAMA, MARKA=:MARKA, MODEL=:MODEL, "
                       u"SICIL_NO=:SICIL WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND YAZAR_KASA_KODU=:KOD"_s,
                       p);
        else
            y.Calistir(u"INSERT INTO PEL_YAZARKASA_TANIMLARI (FIRMA_KODU, YIL, YAZAR_KASA_KODU, ACIKLAMA, MARKA, "
                       u"MODEL, SICIL_NO) VALUES (:FIRMA, :YIL, :KOD, :ACIKLAMA, :MARKA, :MODEL, :SICIL)"_s,
                       p);
        return yksKaydedildi;
    });
}

bool YazarKasayaFisIslenmisMi(const TCalismaBaglami &baglam, const QString &kod)
{
    return !oku(baglam,
                u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                u"YAZAR_KASA_KODU=:KOD"_s,
                {{u"KOD"_s, kod.trimmed()}})
                .isEmpty();
}

bool YazarKasaTanimiSil(const TCalismaBaglami &baglam, const QString &kod)
{
    const TParametreler p{{u"KOD"_s, kod.trimmed()}};
    return tekYazim(baglam, [&](TYazim &y) {
        if (!y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                        u"YAZAR_KASA_KODU=:KOD"_s,
                        p)
                 .isEmpty())
            return false;
        y.Calistir(u"DELETE FROM PEL_YAZARKASA_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                   u"YAZAR_KASA_KODU=:KOD"_s,
                   p);
        return true;
    });
}

// ---- Slip codes ----

QList<TYazarKasaKodu> YazarKasaKodlari(const TCalismaBaglami &baglam, const QString &kasa, bool sirali)
{
    QList<TYazarKasaKodu> liste;
    for (const auto &r : oku(baglam,
                             u"SELECT KOD, ACIKLAMA, KDV_ORANI, NET_ENTEGRE_KODU, KDV_ENTEGRE_KODU, KASA_ENTEGRE_KODU, "
                             u"KREDI_ENTEGRE_KODU FROM PEL_YAZARKASA_KODLAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                             u"YAZAR_KASA_KODU=:KASA ORDER BY "_s +
                                 (sirali ? u"KOD, ID"_s : u"ID"_s),
                             {{u"KASA"_s, kasa.trimmed()}})) {
        TYazarKasaKodu k;
        k.Kod = metin(r[0]);
        k.Aciklama = metin(r[1]);
        k.KDVOrani = r[2].isNull() ? 0 : r[2].toDouble();
        k.NetEntegreKodu = metin(r[3]);
        k.KDVEntegreKodu = metin(r[4]);
        k.KasaEntegreKodu = metin(r[5]);
        k.KrediEntegreKodu = metin(r[6]);
        liste << k;
    }
    return liste;
}

TYazarKasaKayitSonucu YazarKasaKoduKaydet(const TCalismaBaglami &baglam, const QString &kasa, const TYazarKasaKodu &kod,
                                          bool yeni)
{
    const QString k = YazarKasaKoduDuzelt(kod.Kod).trimmed();
    if (k.isEmpty() || kasa.trimmed().isEmpty())
        return yksKodBos;
    const TParametreler p{{u"KASA"_s, kasa.trimmed()},
                          {u"KOD"_s, k},
                          {u"ACIKLAMA"_s, kod.Aciklama.trimmed().left(75)},
                          {u"ORAN"_s, kod.KDVOrani},
                          {u"NET"_s, kod.NetEntegreKodu.trimmed().left(20)},
                          {u"KDV"_s, kod.KDVEntegreKodu.trimmed().left(20)},
                          {u"KASAH"_s, kod.KasaEntegreKodu.trimmed().left(20)},
                          {u"KREDI"_s, kod.KrediEntegreKodu.trimmed().left(20)}};
    return tekYazim(baglam, [&](TYazim &y) {
        const bool var = !y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_KODLAR WHERE FIRMA_KODU=:FIRMA AND "
                                     u"YIL=:YIL AND YAZAR_KASA_KODU=:KASA AND KOD=:KOD"_s,
                                     {p[0], p[1]})
                              .isEmpty();
        if (var && yeni)
            return yksKodKullanilmis;
        if (var)
            y.Calistir(u"UPDATE PEL_YAZARKASA_KODLAR SET ACIKLAMA=:ACIKLAMA, KDV_ORANI=:ORAN, NET_ENTEGRE_KODU=:NET, "
                       u"KDV_ENTEGRE_KODU=:KDV, KASA_ENTEGRE_KODU=:KASAH, KREDI_ENTEGRE_KODU=:KREDI WHERE "
                       u"FIRMA_KODU=:FIRMA AND YIL=:YIL AND YAZAR_KASA_KODU=:KASA AND KOD=:KOD"_s,
                       p);
        else
            y.Calistir(u"INSERT INTO PEL_YAZARKASA_KODLAR (FIRMA_KODU, YIL, YAZAR_KASA_KODU, KOD, ACIKLAMA, "
                       u"KDV_ORANI, NET_ENTEGRE_KODU, KDV_ENTEGRE_KODU, KASA_ENTEGRE_KODU, KREDI_ENTEGRE_KODU) VALUES "
                       u"(:FIRMA, :YIL, :KASA, :KOD, :ACIKLAMA, :ORAN, :NET, :KDV, :KASAH, :KREDI)"_s,
                       p);
        return yksKaydedildi;
    });
}

bool YazarKasaKoduKullanildiMi(const TCalismaBaglami &baglam, const QString &kasa, const QString &kod)
{
    return !oku(baglam,
                u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                u"YAZAR_KASA_KODU=:KASA AND KOD=:KOD"_s,
                {{u"KASA"_s, kasa.trimmed()}, {u"KOD"_s, kod.trimmed()}})
                .isEmpty();
}

bool YazarKasaKoduSil(const TCalismaBaglami &baglam, const QString &kasa, const QString &kod)
{
    const TParametreler p{{u"KASA"_s, kasa.trimmed()}, {u"KOD"_s, kod.trimmed()}};
    return tekYazim(baglam, [&](TYazim &y) {
        if (!y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                        u"YAZAR_KASA_KODU=:KASA AND KOD=:KOD"_s,
                        p)
                 .isEmpty())
            return false;
        y.Calistir(u"DELETE FROM PEL_YAZARKASA_KODLAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND YAZAR_KASA_KODU=:KASA "
                   u"AND KOD=:KOD"_s,
                   p);
        return true;
    });
}

TYazarKasaKodTanimi KodBilgisiAl(const QList<TYazarKasaKodu> &kodlar, const QString &kod)
{
    const QString aranan = TurkceBuyukHarfeCevir(kod.trimmed());
    for (const TYazarKasaKodu &k : kodlar)
        if (!aranan.isEmpty() && TurkceBuyukHarfeCevir(k.Kod.trimmed()) == aranan)
            return TYazarKasaKodTanimi{k.Kod, k.Aciklama.left(60), k.KDVOrani, k.NetEntegreKodu};
    return {};
}

// ---- Z-report lines ----

bool TYazFisSatiri::Bos() const
{
    return !Tarih.isValid() && ZNo == 0 && Kod.trimmed().isEmpty() && Aciklama.trimmed().isEmpty() &&
           Toplam == Currency() && KDV == Currency() && Kredi == Currency() && Miktar == 0;
}

TYazFisTutari YazFisToplamdanAyir(Currency toplam, const TYazarKasaKodTanimi &kod, int yil)
{
    if (kod.Kod.isEmpty() || !(kod.KDVOrani > 0))
        return {toplam, Currency()};
    // gross / (1 + rate / 100) on the fixed point: the rate taken to four decimals of a percent
    const __int128 oran = std::llround(kod.KDVOrani * 10000.0);
    const __int128 payda = 1000000 + oran;
    const __int128 pay = __int128(toplam.Ham()) * 1000000;
    __int128 ham = pay / payda;
    const __int128 kalan = pay % payda;
    if (2 * (kalan < 0 ? -kalan : kalan) >= payda)
        ham += pay < 0 ? -1 : 1;
    const Currency net = ParaYuvarla(Currency::HamDegerden(qint64(ham)), yil);
    return {net, toplam - net};
}

void YazFisKredisiniDagit(QList<TYazFisSatiri> &satirlar, qint32 zNo, Currency kredi)
{
    Currency kalan = kredi;
    for (qsizetype i = satirlar.size() - 1; i >= 0; --i) {
        TYazFisSatiri &s = satirlar[i];
        if (s.ZNo != zNo)
            continue;
        if (s.Toplam < kalan) {
            s.Kredi = s.Toplam;
            kalan -= s.Toplam;
        } else {
            s.Kredi = kalan;
            kalan = Currency();
        }
    }
}

TYazFisHatasi YazFisSatirlariniDenetle(const QList<TYazFisSatiri> &satirlar, int yil, int ay,
                                       const QList<TYazarKasaKodu> &kodlar)
{
    for (int i = 0; i < satirlar.size(); ++i) {
        const TYazFisSatiri &s = satirlar.at(i);
        if (s.Bos())
            continue;
        const auto hata = [i](TYazFisAlani alan, const QString &mesaj) { return TYazFisHatasi{i, alan, mesaj}; };
        if (!s.Tarih.isValid() || s.Tarih == QDate(1899, 12, 30))
            return hata(yfaTarih, u"Eksik tarih tesbit edildi."_s);
        if (s.Tarih.year() != yil)
            return hata(yfaTarih, u"Çalışılan yıl dışında tarih verilmiş."_s);
        if (s.Tarih.month() != ay)
            return hata(yfaTarih, u"Çalışılan ay dışında tarih verilmiş."_s);
        if (s.Toplam < s.Kredi)
            return hata(yfaKredi, u"Brüt tutardan büyük bir kredi tutarı tespit edildi."_s);
        if (s.ZNo == 0)
            return hata(yfaZNo, u"Eksik Z Numarası tesbit edildi."_s);
        if (s.Kod.trimmed().isEmpty())
            return hata(yfaKod, u"Eksik kod tesbit edildi."_s);
        if (KodBilgisiAl(kodlar, s.Kod).Kod.isEmpty())
            return hata(yfaKod, u"Geçersiz kod tesbit edildi."_s);
    }
    return {};
}

QList<TYazFisSatiri> YazFisleriniOku(const TCalismaBaglami &baglam, const QString &kasa, int ay)
{
    const QDate bas(baglam.Yil, ay, 1);
    QList<TYazFisSatiri> satirlar;
    for (const auto &r :
         oku(baglam,
             u"SELECT TARIH, Z_NO, KOD, ACIKLAMA, BRUT, KDV, KREDI FROM PEL_YAZARKASA_FIS WHERE "
             u"FIRMA_KODU=:FIRMA AND YIL=:YIL AND YAZAR_KASA_KODU=:KASA AND TARIH>=:BAS AND "
             u"TARIH<=:SON ORDER BY TARIH, Z_NO, ID"_s,
             {{u"KASA"_s, kasa.trimmed()}, {u"BAS"_s, bas}, {u"SON"_s, bas.addMonths(1).addDays(-1)}})) {
        TYazFisSatiri s;
        s.Tarih = r[0].toDate();
        s.ZNo = metin(r[1]).toInt();
        s.Kod = metin(r[2]);
        s.Aciklama = metin(r[3]);
        s.Toplam = tutar(r[4]);
        s.KDV = tutar(r[5]);
        s.Kredi = tutar(r[6]);
        satirlar << s;
    }
    return satirlar;
}

bool YazFisleriniKaydet(const TCalismaBaglami &baglam, const QString &kasa, int ay,
                        const QList<TYazFisSatiri> &satirlar, TYazFisHatasi *hata)
{
    TYazFisHatasi h = YazFisSatirlariniDenetle(satirlar, baglam.Yil, ay, YazarKasaKodlari(baglam, kasa));
    if (h.Var()) {
        if (hata)
            *hata = h;
        return false;
    }
    const QDate bas(baglam.Yil, ay, 1);
    try {
        tekYazim(baglam, [&](TYazim &y) {
            y.Calistir(u"DELETE FROM PEL_YAZARKASA_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND YAZAR_KASA_KODU=:KASA "
                       u"AND TARIH>=:BAS AND TARIH<=:SON"_s,
                       {{u"KASA"_s, kasa.trimmed()}, {u"BAS"_s, bas}, {u"SON"_s, bas.addMonths(1).addDays(-1)}});
            for (const TYazFisSatiri &s : satirlar) {
                if (s.Bos())
                    continue;
                y.Calistir(u"INSERT INTO PEL_YAZARKASA_FIS (FIRMA_KODU, YIL, YAZAR_KASA_KODU, TARIH, Z_NO, KOD, "
                           u"ACIKLAMA, BRUT, KREDI, KDV) VALUES (:FIRMA, :YIL, :KASA, :TARIH, :ZNO, :KOD, :ACIKLAMA, "
                           u":BRUT, :KREDI, :KDV)"_s,
                           {{u"KASA"_s, kasa.trimmed()},
                            {u"TARIH"_s, s.Tarih},
                            {u"ZNO"_s, QString::number(s.ZNo)},
                            {u"KOD"_s, s.Kod.trimmed().left(20)},
                            {u"ACIKLAMA"_s, s.Aciklama.trimmed().left(60)},
                            {u"BRUT"_s, para(s.Toplam)},
                            {u"KREDI"_s, para(s.Kredi)},
                            {u"KDV"_s, para(s.KDV)}});
            }
            return true;
        });
    } catch (const TVeritabaniHatasi &e) {
        if (hata)
            *hata = TYazFisHatasi{0, yfaTarih, u"Yazar kasa fişleri kaydedilemedi.\n"_s + e.Mesaj()};
        return false;
    }
    return true;
}

// ---- Cumulative counters ----

namespace {

QString kumulatifAlanlari()
{
    QStringList a;
    for (int ay = 1; ay <= 12; ++ay)
        a << u"BRUT_%1"_s.arg(ay, 2, 10, QChar(u'0')) << u"KDV_%1"_s.arg(ay, 2, 10, QChar(u'0'));
    return a.join(u", "_s);
}

TYazarKasaKumulatifDegerleri kumulatifOku(const TCalismaBaglami &b, const QString &kasa)
{
    TYazarKasaKumulatifDegerleri d;
    const auto r = oku(b,
                       u"SELECT FIRST 1 "_s + kumulatifAlanlari() +
                           u" FROM PEL_YAZARKASA_KUMULATIF WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                           u"YAZAR_KASA_KODU=:KASA ORDER BY ID"_s,
                       {{u"KASA"_s, kasa.trimmed()}});
    if (r.isEmpty())
        return d;
    for (int i = 0; i < 12; ++i) {
        d.Brut[size_t(i)] = tutar(r[0][2 * i]);
        d.KDV[size_t(i)] = tutar(r[0][2 * i + 1]);
    }
    return d;
}

} // namespace

TYazarKasaKumulatifDegerleri YazarKasaKumulatifiniOku(const TCalismaBaglami &baglam, const QString &kasa)
{
    return kumulatifOku(baglam, kasa);
}

void YazarKasaKumulatifiniKaydet(const TCalismaBaglami &baglam, const QString &kasa,
                                 const TYazarKasaKumulatifDegerleri &d)
{
    TParametreler p{{u"KASA"_s, kasa.trimmed()}};
    QStringList atamalar;
    for (int i = 0; i < 12; ++i) {
        const QString ay = u"%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
        p << qMakePair(u"B"_s + ay, para(d.Brut[size_t(i)])) << qMakePair(u"K"_s + ay, para(d.KDV[size_t(i)]));
        atamalar << u"BRUT_%1=:B%1, KDV_%1=:K%1"_s.arg(ay);
    }
    tekYazim(baglam, [&](TYazim &y) {
        const auto r = y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_KUMULATIF WHERE FIRMA_KODU=:FIRMA AND "
                                  u"YIL=:YIL AND YAZAR_KASA_KODU=:KASA ORDER BY ID"_s,
                                  {p[0]});
        if (r.isEmpty())
            y.Calistir(u"INSERT INTO PEL_YAZARKASA_KUMULATIF (FIRMA_KODU, YIL, YAZAR_KASA_KODU) VALUES (:FIRMA, :YIL, "
                       u":KASA)"_s,
                       {p[0]});
        const auto id = y.Calistir(u"SELECT FIRST 1 ID FROM PEL_YAZARKASA_KUMULATIF WHERE FIRMA_KODU=:FIRMA AND "
                                   u"YIL=:YIL AND YAZAR_KASA_KODU=:KASA ORDER BY ID"_s,
                                   {p[0]});
        TParametreler q = p.mid(1);
        q << qMakePair(u"ID"_s, id.at(0).at(0));
        y.Calistir(u"UPDATE PEL_YAZARKASA_KUMULATIF SET "_s + atamalar.join(u", "_s) + u" WHERE ID=:ID"_s, q);
        return true;
    });
}

TYazarKasaKumulatifi YazarKasaAyKumulatifi(const TCalismaBaglami &baglam, const QString &kasa, int ay)
{
    const TYazarKasaKumulatifDegerleri bu = kumulatifOku(baglam, kasa);
    if (ay < 1 || ay > 12)
        return {};
    const size_t i = size_t(ay - 1);
    if (ay > 1)
        return {bu.Brut[i] - bu.Brut[i - 1], bu.KDV[i] - bu.KDV[i - 1]};
    const TYazarKasaKumulatifDegerleri once = kumulatifOku(baglam.Firmasi(baglam.FirmaKodu, baglam.Yil - 1), kasa);
    return {bu.Brut[0] - once.Brut[11], bu.KDV[0] - once.KDV[11]};
}

TYazarKasaKarsilastirma YazarKasaKumulatifleKarsilastir(Currency toplam, Currency kdv, const TYazarKasaKumulatifi &k,
                                                        int yil)
{
    const bool t = ParaYuvarla(toplam, yil) != ParaYuvarla(k.Brut, yil);
    const bool v = ParaYuvarla(kdv, yil) != ParaYuvarla(k.KDV, yil);
    if (t && v)
        return {u"\"TOPLAM\" ve \"KDV\" kümülatif toplamdan farklı."_s, true};
    if (t)
        return {u"\"TOPLAM\", kümülatif toplamdan farklı."_s, true};
    if (v)
        return {u"\"KDV\", kümülatif toplamdan farklı."_s, true};
    return {u"Tüm toplamlar, kümülatif toplamlar ile aynı."_s, false};
}
