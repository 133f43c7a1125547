#include "opbook/DefterBeyanBelgeleri.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/CalismaBaglami.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"
#include "records/kayitlar/Ucret.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/KDVIslemTurleri.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

using namespace Qt::StringLiterals;

namespace {

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

Currency paraAl(const QVariantMap &m, const QString &ad)
{
    return m.value(ad).value<Currency>();
}

int kdvTuru(const QString &kod)
{
    bool tamam = false;
    const int k = kod.trimmed().toInt(&tamam);
    return tamam ? k : 0;
}

// a/b x 100; 0 for a blank text, 100 when there is no divisor
double tevkifatOrani(const QString &oran)
{
    if (oran.trimmed().isEmpty())
        return 0;
    double satici = 1, tevkif = 1;
    TevkifatOraniAyir(oran.trimmed(), satici, tevkif);
    return tevkif;
}

bool adGerekir(bool gider, const QString &belgeTuru)
{
    static const QSet<QString> giderde = {u"1"_s, u"3"_s,  u"4"_s,  u"5"_s,  u"6"_s,
                                          u"9"_s, u"10"_s, u"13"_s, u"18"_s, u"19"_s};
    static const QSet<QString> gelirde = {u"1"_s, u"3"_s, u"4"_s, u"7"_s, u"8"_s, u"10"_s, u"12"_s, u"13"_s};
    return (gider ? giderde : gelirde).contains(belgeTuru.trimmed());
}

QString metin(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QUuid)
        return v.toUuid().toString(QUuid::WithoutBraces).toUpper();
    return v.toString().trimmed();
}

QDate gun(const QVariant &v)
{
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return TarihDoluMu(d) ? d : QDate();
}

} // namespace

QString DBSStopajKodu(const QString &Kod)
{
    const QString k = Kod.trimmed();
    bool tamam = false;
    const int n = k.toInt(&tamam);
    if (!tamam || k.size() != 3)
        return QString();
    if (n >= 601 && n <= 623)
        return QString::number(n - 600);
    if (n >= 101 && n <= 104)
        return QString::number(n - 101 + 24);
    if (n == 150)
        return u"28"_s;
    return QString();
}

int DBSStopajOrani(Currency Stopaj, Currency Tutar)
{
    qint64 pay = Stopaj.Ham() * 100, bolen = Tutar.Ham();
    if (bolen == 0)
        return 0;
    if (bolen < 0) {
        pay = -pay;
        bolen = -bolen;
    }
    const qint64 tam = pay / bolen, kalan = pay - tam * bolen;
    return int(kalan >= 0 && 2 * kalan >= bolen ? tam + 1 : tam);
}

QString DBSSatisTuruKodu(int HesapTuru, const QString &KdvTurKodu, const QString &DbsAltKod)
{
    if (HesapTuru == 8)
        return u"3"_s;
    const int k = kdvTuru(KdvTurKodu);
    if (k >= 200 && k <= 299)
        return u"4"_s;
    if (k >= 300 && k <= 399)
        return u"5"_s;
    if ((k >= 400 && k <= 499) || (k >= 600 && k <= 699))
        return u"2"_s;
    if (k >= 500 && k <= 599)
        return u"3"_s;
    if (k == 10000)
        return u"6"_s;
    return DbsAltKod.trimmed() == u"4" ? u"10"_s : u"1"_s;
}

QVariantMap DBSBelgeSatiriEkle(const TDBSKaynakSatiri &K)
{
    const bool gider = K.FisTuru == 0;
    const bool numarali = VergiNoGecerliMi(K.VergiTcNo.trimmed());
    QVariantMap s;
    s[u"FIS_NO"_s] = para(K.FisNo);
    s[u"BELGE_DBS_GUID"_s] = K.DbsGuid;
    // the document a line belongs to: its identifier, else its voucher, so that vouchers without one stay apart
    s[u"BELGE_ANAHTARI"_s] = K.DbsGuid.isEmpty() ? u"FIS-%1"_s.arg(K.FisNo.Ham()) : K.DbsGuid;
    s[u"BELGE_DBS_ID"_s] = K.DbsId.trimmed();
    s[u"BELGE_KAYIT_TARIHI"_s] = K.KayitTarihi;
    s[u"BELGE_TARIHI"_s] = K.BelgeTarihi;
    s[u"BELGE_VD_KODU"_s] = K.VergiDairesiKodu.trimmed() == u"0" ? QString() : K.VergiDairesiKodu.trimmed();
    s[u"BELGE_ADRES"_s] = K.IsTamAdres;
    s[u"BELGE_TCKNVKN"_s] = numarali ? K.VergiTcNo.trimmed() : QString();
    const TBelgeNoSeriSira no = BelgeNoSeriSiraAyir(K.EvrakNo);
    s[u"BELGE_SERI_NO"_s] = no.Seri;
    s[u"BELGE_SIRA_NO"_s] = no.Sira;
    s[u"BELGE_KDV_TUR_KODU"_s] = K.KdvTurKodu;
    s[u"aciklama"_s] = K.Aciklama.trimmed();
    s[u"miktar"_s] = K.Miktar;
    s[u"birimKodu"_s] = K.DbsBirim;
    if (K.Miktar != 0)
        s[u"birimFiyat"_s] = K.Tutar.Ham() / double(Currency::Olcek) / K.Miktar;
    s[u"tutar"_s] = para(K.Tutar);
    s[u"kdvOrani"_s] = K.KdvOrani;
    s[u"kdv"_s] = para(K.Kdv);
    s[u"BELGE_TOPLAM_TUTAR"_s] = para(K.Toplam);
    s[u"BELGE_KREDI_KARTI_TUTARI"_s] = para(K.Kredili);
    s[u"stopajKodu"_s] = K.DbsStopajKodu;
    s[u"stopajTutari"_s] = para(K.Stopaj);
    s[u"stopajOrani"_s] = double(DBSStopajOrani(K.Stopaj, K.Tutar));
    s[u"BELGE_IADE"_s] = K.HesapTuru == 6 || K.HesapTuru == 8;
    s[u"BELGE_NIHAI_TUKETICI"_s] = !numarali;

    QString belgeTuru;
    if (gider) {
        belgeTuru = K.BelgeTuruGider;
        s[u"giderKayitTuruKodu"_s] = K.DbsKod.trimmed();
        s[u"giderKayitAltTuruKodu"_s] = K.DbsAltKod.trimmed();
        s[u"alisTuruKodu"_s] = K.AlisTuru;
    } else {
        belgeTuru = K.BelgeTuruGelir;
        s[u"gelirKayitTuruKodu"_s] = K.DbsKod.trimmed();
        s[u"gelirKayitAltTuruKodu"_s] = K.DbsAltKod.trimmed();
        s[u"satisTuruKodu"_s] = DBSSatisTuruKodu(K.HesapTuru, K.KdvTurKodu, K.DbsAltKod);
        const int k = kdvTuru(K.KdvTurKodu);
        if (k == 504)
            s[u"BELGE_IADE"_s] = true;
        const double oran = tevkifatOrani(K.KdvTevkifatOrani);
        if (k >= 400 && k <= 499) {
            QString karsilik;
            KDVIslemTuruKarsiligi(K.KdvTurKodu.trimmed(), karsilik);
            s[u"kismiTevkifatKodu"_s] = DBSStopajKodu(karsilik);
            s[u"kismiTevkifatOrani"_s] = oran;
        } else if (k >= 500 && k <= 599) {
            s[u"digerIslemlerKodu"_s] = K.KdvTurKodu;
            s[u"digerIslemlerOrani"_s] = oran;
        } else if (k >= 600 && k <= 699) {
            s[u"digerIadeHakkiKodu"_s] = DBSStopajKodu(K.KdvTurKodu);
            s[u"digerIadeHakkiOrani"_s] = oran;
        } else if (k >= 200 && k <= 299) {
            s[u"kismiIstisnaKodu"_s] = K.KdvTurKodu;
            s[u"kismiIstisnaOrani"_s] = oran;
        } else if (k >= 300 && k <= 399) {
            s[u"tamIstisnaKodu"_s] = K.KdvTurKodu;
            s[u"tamIstisnaOrani"_s] = oran;
        }
    }
    s[u"BELGE_TUR_KODU"_s] = belgeTuru;

    QString ad, soyad;
    const auto ayir = [&](const QString &tam) {
        TAdiSOyadi a;
        AdSoyadAyir(tam.trimmed(), 30, a);
        ad = a.Adi;
        soyad = a.Soyadi;
    };
    if (!K.Adi.trimmed().isEmpty() && !K.Soyadi.trimmed().isEmpty()) {
        ad = K.Adi.trimmed();
        soyad = K.Soyadi.trimmed();
    } else if (numarali || !K.Unvani.trimmed().isEmpty()) {
        ayir(K.Unvani);
    } else if (adGerekir(gider, belgeTuru)) {
        ayir(K.Aciklama);
    }
    s[u"BELGE_AD"_s] = ad;
    s[u"BELGE_SOYAD"_s] = soyad;
    return s;
}

std::vector<QVariantMap> DBSBelgeleriOlustur(const std::vector<QVariantMap> &Satirlar)
{
    static const QStringList toplanan = {u"BELGE_TOPLAM_TUTAR"_s, u"BELGE_KREDI_KARTI_TUTARI"_s};
    std::vector<QVariantMap> belgeler;
    QHash<QString, size_t> yer;
    for (const QVariantMap &s : Satirlar) {
        const QString guid = s.value(u"BELGE_ANAHTARI"_s).toString();
        const auto i = yer.constFind(guid);
        if (i == yer.cend()) {
            QVariantMap b;
            for (const QString &alan :
                 {u"FIS_NO"_s, u"BELGE_ANAHTARI"_s, u"BELGE_DBS_GUID"_s, u"BELGE_DBS_ID"_s, u"BELGE_KAYIT_TARIHI"_s,
                  u"BELGE_TARIHI"_s, u"BELGE_SERI_NO"_s, u"BELGE_SIRA_NO"_s, u"BELGE_VD_KODU"_s, u"BELGE_TCKNVKN"_s,
                  u"BELGE_AD"_s, u"BELGE_SOYAD"_s, u"BELGE_ADRES"_s, u"BELGE_IADE"_s, u"BELGE_NIHAI_TUKETICI"_s,
                  u"BELGE_TUR_KODU"_s, u"BELGE_TOPLAM_TUTAR"_s, u"BELGE_KREDI_KARTI_TUTARI"_s})
                b[alan] = s.value(alan);
            b[u"BELGE_ACIKLAMA"_s] = s.value(u"aciklama"_s);
            b[u"BELGE_STOPAJ"_s] = s.value(u"stopajTutari"_s);
            b[u"SEC"_s] = false;
            b[u"DURUM"_s] = s.value(u"BELGE_DBS_ID"_s).toString().isEmpty() ? 0 : 1;
            b[u"HATA"_s] = QString();
            yer.insert(guid, belgeler.size());
            belgeler.push_back(std::move(b));
            continue;
        }
        QVariantMap &b = belgeler[*i];
        for (const QString &alan : toplanan)
            b[alan] = para(paraAl(b, alan) + paraAl(s, alan));
        b[u"BELGE_STOPAJ"_s] = para(paraAl(b, u"BELGE_STOPAJ"_s) + paraAl(s, u"stopajTutari"_s));
    }
    return belgeler;
}

bool DBSKaynakSatirlariniOku(TVeritabani *Vt, const QString &FirmaKodu, int Yil, const QDate &Tarih1,
                             const QDate &Tarih2, std::vector<TDBSKaynakSatiri> &Satirlar, QString &Hata)
{
    Satirlar.clear();
    if (!Vt) {
        Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    struct TCari
    {
        QString Adi, Soyadi, Unvani, VdKodu, Adres;
    };
    struct THesap
    {
        int Tur = -1;
        QString StopajKodu, KdvTurKodu, TevkifatOrani, DbsKod, DbsAltKod, DbsBirim;
        double Kdv = 0;
    };
    TTransaction t(Vt);
    try {
        const auto kapsam = [&](TSorgu &q) {
            q.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu.trimmed());
            q.ParamByName(u"YIL"_s).SetValue(Yil);
        };
        // the counterparties, accounts and document kinds by key, the first row of a key only: a key stored twice
        // must not double the lines
        QHash<QString, TCari> cariler;
        TSorgu c(Vt, &t);
        c.SetSQL(u"SELECT VERGI_TC_NO, ADI, SOYADI, UNVANI, VERGI_DAIRESI_KODU, IS_TAM_ADRES FROM PEL_CARILER "
                 "WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL ORDER BY ID"_s);
        kapsam(c);
        for (c.ExecQuery(); !c.Eof(); c.Next()) {
            const QString no = metin(c.Value(0));
            if (!no.isEmpty() && !cariler.contains(no))
                cariler.insert(no, {metin(c.Value(1)), metin(c.Value(2)), metin(c.Value(3)), metin(c.Value(4)),
                                    metin(c.Value(5))});
        }
        c.Close();
        QHash<QString, THesap> hesaplar;
        TSorgu h(Vt, &t);
        h.SetSQL(u"SELECT HESAP_KODU, HESAP_TURU, DBS_STOPAJ_KODU, KDV_TUR_KODU, KDV_TEVKIFAT_ORANI, DBS_KOD, "
                 "DBS_ALT_KOD, DBS_BIRIM, KDV FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL "
                 "ORDER BY ID"_s);
        kapsam(h);
        for (h.ExecQuery(); !h.Eof(); h.Next()) {
            const QString kod = metin(h.Value(0));
            if (hesaplar.contains(kod))
                continue;
            THesap a;
            a.Tur = h.Value(1).isNull() ? -1 : DegeriTamsayiyaCevir(h.Value(1));
            a.StopajKodu = metin(h.Value(2));
            a.KdvTurKodu = metin(h.Value(3));
            a.TevkifatOrani = metin(h.Value(4));
            a.DbsKod = metin(h.Value(5));
            a.DbsAltKod = metin(h.Value(6));
            a.DbsBirim = metin(h.Value(7));
            a.Kdv = h.Value(8).toDouble();
            hesaplar.insert(kod, a);
        }
        h.Close();
        QHash<int, QPair<QString, QString>> turler;
        TSorgu b(Vt, &t);
        b.SetSQL(u"SELECT BELGE_KODU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE "
                 "FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL ORDER BY ID"_s);
        kapsam(b);
        for (b.ExecQuery(); !b.Eof(); b.Next())
            if (!turler.contains(DegeriTamsayiyaCevir(b.Value(0))))
                turler.insert(DegeriTamsayiyaCevir(b.Value(0)), {metin(b.Value(1)), metin(b.Value(2))});
        b.Close();

        TSorgu q(Vt, &t);
        q.SetSQL(u"SELECT F.FIS_NO, F.FIS_TURU, F.TARIH, F.ORJINAL_BELGE_TARIHI, F.BELGE_TARIHI, F.HESAP_KODU, "
                 "F.EVRAK_NO, F.VERGI_TC_NO, F.ACIKLAMA, F.MIKTAR, F.TUTAR, F.KDV, F.STOPAJ, F.BRUT, F.KREDILI, "
                 "F.BELGE_TURU, F.BELGE_TURU_DIGER_ACIKLAMA, L.DBS_GUID, L.DBS_ID "
                 "FROM PEL_ISL_FIS F LEFT JOIN PEL_ISL_FIS_LISTESI L ON L.FIS_NO = F.FIS_NO AND L.FIRMA_KODU = "
                 "F.FIRMA_KODU AND L.YIL = F.YIL AND L.FIS_TURU = F.FIS_TURU "
                 "WHERE F.FIRMA_KODU = :FIRMA_KODU AND F.YIL = :YIL AND COALESCE(F.TARIH, DATE '1899-12-30') "
                 "BETWEEN :TARIH1 AND :TARIH2 ORDER BY F.FIS_TURU, F.TARIH, F.DBS_GUID, F.ID"_s);
        kapsam(q);
        q.ParamByName(u"TARIH1"_s).SetValue(Tarih1);
        q.ParamByName(u"TARIH2"_s).SetValue(Tarih2);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            TDBSKaynakSatiri k;
            k.FisNo = DegeriParayaCevir(q.Value(0));
            k.FisTuru = DegeriTamsayiyaCevir(q.Value(1));
            k.KayitTarihi = gun(q.Value(2));
            k.BelgeTarihi = gun(q.Value(3)).isValid() ? gun(q.Value(3)) : gun(q.Value(4));
            k.HesapKodu = metin(q.Value(5));
            k.EvrakNo = metin(q.Value(6));
            k.VergiTcNo = metin(q.Value(7));
            k.Aciklama = metin(q.Value(8));
            k.Miktar = DegeriParayaCevir(q.Value(9)).Ham() / double(Currency::Olcek);
            k.Tutar = DegeriParayaCevir(q.Value(10));
            k.Kdv = DegeriParayaCevir(q.Value(11));
            k.Stopaj = DegeriParayaCevir(q.Value(12));
            k.Toplam = DegeriParayaCevir(q.Value(13)) - k.Stopaj;
            k.Kredili = DegeriParayaCevir(q.Value(14));
            k.BelgeTuru = DegeriTamsayiyaCevir(q.Value(15));
            k.BelgeTuruDigerAciklama = metin(q.Value(16));
            k.DbsGuid = metin(q.Value(17));
            k.DbsId = metin(q.Value(18));
            const auto ci = cariler.constFind(k.VergiTcNo);
            if (!k.VergiTcNo.isEmpty() && ci != cariler.cend()) {
                k.Adi = ci->Adi;
                k.Soyadi = ci->Soyadi;
                k.Unvani = ci->Unvani;
                k.VergiDairesiKodu = ci->VdKodu;
                k.IsTamAdres = ci->Adres;
            }
            const auto hi = hesaplar.constFind(k.HesapKodu);
            if (hi != hesaplar.cend()) {
                k.HesapTuru = hi->Tur;
                k.DbsStopajKodu = hi->StopajKodu;
                k.KdvTurKodu = hi->KdvTurKodu;
                k.KdvTevkifatOrani = hi->TevkifatOrani;
                k.KdvOrani = hi->Kdv;
                k.DbsKod = hi->DbsKod;
                k.DbsAltKod = hi->DbsAltKod;
                k.DbsBirim = hi->DbsBirim;
                if (hi->Tur == 6)
                    k.AlisTuru = u"2"_s;
                else if (QList<int>{0, 1, 4, 5, 9, 10, 13}.contains(hi->Tur))
                    k.AlisTuru = u"1"_s;
            }
            const auto ti = turler.constFind(k.BelgeTuru);
            if (ti != turler.cend()) {
                k.BelgeTuruGider = ti->first;
                k.BelgeTuruGelir = ti->second;
            }
            Satirlar.push_back(std::move(k));
        }
        q.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        Satirlar.clear();
        Hata = u"Defter kayıtları okunamadı.\n"_s + e.Mesaj();
        return false;
    }
    return true;
}

bool DBSBelgeTuruDegistir(TVeritabani *Vt, const QString &FirmaKodu, int Yil, Currency FisNo, int FisTuru,
                          int BelgeTuru, QString &Hata)
{
    if (!Vt) {
        Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    try {
        IsletmeFisBelgeTurunuDegistir(Vt, FirmaKodu.trimmed(), Yil, FisTuru, FisNo, BelgeTuru);
    } catch (const TVeritabaniHatasi &e) {
        Hata = u"Belge türü değiştirilemedi.\n"_s + e.Mesaj();
        return false;
    }
    return true;
}

namespace {

std::string std_(const QString &m)
{
    return m.toStdString();
}

// A member's value as the service takes it: amounts exact to four decimals, rates and quantities as numbers,
// dates with the service's noon time, marks as booleans, codes and names as texts.
ordered_json jsonDegeri(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return ordered_json::parse(std_(v.value<Currency>().OndalikMetni(4, u'.', 0)));
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? std_(d.toString(u"yyyy-MM-dd"_s) + u" 12:00:00"_s) : std::string();
    }
    default:
        return std_(v.toString().trimmed());
    }
}

const char *const kOrtakSatirUyeleri[] = {
    "aciklama",    "miktar",       "birimKodu",         "birimFiyat",         "tutar",
    "kdv",         "kdvOrani",     "kismiTevkifatKodu", "kismiTevkifatOrani", "stopajKodu",
    "stopajOrani", "stopajTutari", "tevkifatTutari"};
const char *const kGiderSatirUyeleri[] = {"giderKayitTuruKodu",   "giderKayitAltTuruKodu", "odemeTuruKodu",
                                          "hesaplamaYontemiKodu", "amortismanYontemiKodu", "sabitKiymetTuruKodu",
                                          "iktisadiKiymetKodu",   "alisTuruKodu",          "damgaVergisiKodu"};
const char *const kGelirSatirUyeleri[] = {
    "satisTuruKodu",           "gelirKayitTuruKodu", "gelirKayitAltTuruKodu", "kismiIstisnaKodu",
    "kismiIstisnaOrani",       "tamIstisnaKodu",     "tamIstisnaOrani",       "ihracKayitliTeslimKodu",
    "IhracKayitliTeslimOrani", "digerIadeHakkiKodu", "digerIadeHakkiOrani",   "digerIslemlerKodu",
    "digerIslemlerOrani",      "netDefterDegeri",    "IadeKismiTevkifatKodu", "IadeKismiTevkifatOrani"};

// A text or number member as text; anything else (an object, an array) as none.
QString uyeMetni(const ordered_json &j, const char *ad)
{
    if (!j.is_object() || !j.contains(ad))
        return QString();
    const ordered_json &d = j.at(ad);
    if (d.is_string())
        return QString::fromStdString(d.get<std::string>()).trimmed();
    if (d.is_number())
        return QString::fromStdString(d.dump());
    return QString();
}

} // namespace

QString DBSBelgeGovdesi(int Tur, const QVariantMap &Belge, const std::vector<QVariantMap> &Satirlar)
{
    const bool gider = Tur == 0;
    ordered_json b = ordered_json::object();
    const QString id = Belge.value(u"BELGE_DBS_ID"_s).toString().trimmed();
    if (!id.isEmpty())
        b["id"] = std_(id);
    const struct
    {
        const char *alan, *uye;
    } belgeUyeleri[] = {
        {"BELGE_DBS_GUID", "guid"},
        {"BELGE_KAYIT_TARIHI", "kayitTarihi"},
        {"BELGE_TARIHI", "belgeTarihi"},
        {"BELGE_SERI_NO", "belgeSeriNo"},
        {"BELGE_SIRA_NO", "belgeSiraNo"},
        {"BELGE_VD_KODU", "vergiDairesiKodu"},
        {"BELGE_TCKNVKN", "tcknVkn"},
        {"BELGE_AD", "ad"},
        {"BELGE_SOYAD", "soyad"},
        {"BELGE_ADRES", "adres"},
        {"BELGE_ACIKLAMA", "aciklama"},
        {"BELGE_IADE", "iade"},
        {"BELGE_NIHAI_TUKETICI", "nihaiTuketici"},
        {"BELGE_TUR_KODU", gider ? "giderBelgeTuruKodu" : "gelirBelgeTuruKodu"},
        {"BELGE_TOPLAM_TUTAR", "toplamTutar"},
        {"BELGE_STOPAJ", "stopajTutari"},
        {"BELGE_KREDI_KARTI_TUTARI", "krediKartiTutari"},
    };
    for (const auto &u : belgeUyeleri)
        b[u.uye] = jsonDegeri(Belge.value(QString::fromLatin1(u.alan)));
    ordered_json kalemler = ordered_json::array();
    for (const QVariantMap &s : Satirlar) {
        ordered_json k = ordered_json::object();
        const auto ekle = [&](const char *ad) {
            const QVariant v = s.value(QString::fromLatin1(ad));
            if (v.isValid() && !v.isNull())
                k[ad] = jsonDegeri(v);
        };
        for (const char *ad : kOrtakSatirUyeleri)
            ekle(ad);
        if (gider)
            for (const char *ad : kGiderSatirUyeleri)
                ekle(ad);
        else
            for (const char *ad : kGelirSatirUyeleri)
                ekle(ad);
        kalemler.push_back(std::move(k));
    }
    b["kalemler"] = std::move(kalemler);
    if (!id.isEmpty())
        b["updated"] = true;
    return QString::fromStdString(b.dump());
}

QString DBSGosterilecekMetin(const QString &Metin)
{
    QString m;
    m.reserve(qMin(Metin.size(), kDBSMesajSiniri + 1));
    for (const QChar c : Metin) {
        if (m.size() > kDBSMesajSiniri)
            break;
        m += (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) ? u' ' : c;
    }
    m = m.simplified();
    if (m.size() > kDBSMesajSiniri)
        m = m.left(kDBSMesajSiniri - 1) + u'…';
    return m;
}

TDBSBelgeCevabi DBSBelgeCevabiniOku(const QString &Cevap, int HttpDurumu, bool KimlikGerekli)
{
    TDBSBelgeCevabi c;
    const bool durumIyi = HttpDurumu >= 200 && HttpDurumu < 300;
    const QString durum = durumIyi || HttpDurumu < 0 ? QString() : u" (HTTP %1)"_s.arg(HttpDurumu);
    const ordered_json j = JsonCokDerinMi(Cevap) ? ordered_json() : ordered_json::parse(std_(Cevap), nullptr, false);
    if (!j.is_object()) {
        c.Mesaj = u"Defter Beyan Sistemi'nin cevabı okunamadı: beklenen biçimde değil"_s + durum + u'.';
        return c;
    }
    const QString kod = DBSGosterilecekMetin(uyeMetni(j, "errorCode"));
    const QString mesaj = DBSGosterilecekMetin(uyeMetni(j, "errorMessage"));
    if (!kod.isEmpty() || !durumIyi) {
        QString m = mesaj.isEmpty() ? u"Defter Beyan Sistemi isteği kabul etmedi"_s + durum + u'.' : mesaj;
        if (!kod.isEmpty())
            m += u" [%1]"_s.arg(kod);
        c.Mesaj = DBSGosterilecekMetin(m);
        return c;
    }
    if (KimlikGerekli) {
        QString id;
        if (j.contains("resultContainer")) {
            const ordered_json &r = j.at("resultContainer");
            if (r.is_object())
                id = uyeMetni(r, "id");
            else if (r.is_string() || r.is_number())
                id = uyeMetni(j, "resultContainer");
        }
        if (id.isEmpty()) {
            c.Mesaj = u"Defter Beyan Sistemi belgeye kimlik vermedi; belge gönderilmiş sayılmadı."_s;
            return c;
        }
        const bool duzgun = std::all_of(id.cbegin(), id.cend(), [](QChar h) { return h.isPrint() && !h.isSpace(); });
        if (id.size() > 32 || !duzgun) {
            c.Mesaj = u"Defter Beyan Sistemi'nin verdiği belge kimliği geçersiz (en çok 32 karakter, boşluksuz "
                      u"olmalı); belge gönderilmiş sayılmadı."_s;
            return c;
        }
        c.Id = id;
    }
    c.Basarili = true;
    return c;
}

bool DBSBelgeKimliginiYaz(const TCalismaBaglami &Baglam, int FisTuru, const QList<Currency> &FisNolari,
                          const QString &DbsId, QString &Hata)
{
    try {
        if (IsletmeFisDbsKimliginiDegistir(Baglam, FisTuru, FisNolari, DbsId.trimmed()) == 0) {
            Hata = u"Belgenin Defter Beyan Sistemi kimliği kaydedilemedi: fişin kaydı bulunamadı."_s;
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        Hata = u"Belgenin Defter Beyan Sistemi kimliği kaydedilemedi.\n"_s + e.Mesaj();
        return false;
    } catch (const std::exception &e) {
        Hata = u"Belgenin Defter Beyan Sistemi kimliği kaydedilemedi.\n"_s + QString::fromUtf8(e.what());
        return false;
    }
    return true;
}
