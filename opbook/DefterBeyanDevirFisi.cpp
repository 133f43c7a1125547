/*
 * Carries the fixed assets still held from the database into the JSON body of the service's
 * carry-over request. DBSDevirFisiKaynagi fills the TDBSDevirSatiri rows, DBSDevirKimlikleriniAta
 * adds the ids found in a search answer, and DBSDevirFisiGovdesi writes the rows out through
 * DevirFisiKaydiEkle. The ids have to be in the rows before the body is built, because a filled
 * DbsId turns a record from a new one into an update. Rows and answer records meet on the asset
 * code, trimmed on both sides.
 */
#include "opbook/DefterBeyanDevirFisi.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// Null columns become empty texts and outer blanks go, which the comparison of DemirbasKodu with
// the answer's "kod" relies on.
QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

std::string s(const QString &m)
{
    return m.toStdString();
}

// A four-decimal value as a JSON number, exactly as written: "12.5", "-3", "0.0001".
ordered_json sayi(Currency c)
{
    // Parsing the decimal text lets a whole value stay a JSON integer, so 12 is written as 12 and
    // not as 12.0.
    return ordered_json::parse(s(c.OndalikMetni(4, u'.', 0)));
}

QString tamSayiMetni(long double d)
{
    // A qint64 ends near 9.22e18, so larger values are printed through double, in full digits
    // without an exponent but only to double's precision.
    if (d < 9.0e18L)
        return QString::number(qint64(std::llround(d)));
    return QString::number(double(d), 'f', 0);
}

} // namespace

Currency DBSBirimFiyati(Currency AlisTutariNet, Currency Miktar)
{
    if (Miktar.Ham() == 0)
        return Currency();
    // Both raw values carry the scale, so dividing them would cancel it; multiplying by Olcek
    // first keeps four decimals. The product can outgrow 64 bits, hence __int128. 200 for 3 units:
    // 2000000 * 10000 / 30000 = 666666, remainder 20000.
    const __int128 pay = __int128(AlisTutariNet.Ham()) * Currency::Olcek;
    const __int128 payda = Miktar.Ham();
    __int128 bolum = pay / payda;
    const __int128 kalan = pay % payda;
    // half away from zero
    const __int128 kalanMutlak = kalan < 0 ? -kalan : kalan;
    const __int128 paydaMutlak = payda < 0 ? -payda : payda;
    // Twice the remainder against the divisor finds the half without fractions: 40000 >= 30000
    // lifts 666666 to 666667, a price of 66.6667. The step's direction comes from the operands'
    // signs, since a quotient cut to 0 has lost its own.
    if (kalanMutlak * 2 >= paydaMutlak)
        bolum += ((pay < 0) != (payda < 0)) ? -1 : 1;
    // A quantity below one enlarges the price, 0.0001 by ten thousand times, so the quotient is
    // checked before it is narrowed to 64 bits.
    if (bolum > std::numeric_limits<qint64>::max() || bolum < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(bolum));
}

bool DBSDevirFisiKaynagi(TVeritabani *Vt, const QString &FirmaKodu, int Yil, std::vector<TDBSDevirSatiri> &Satirlar,
                         QString &Hata)
{
    Satirlar.clear();
    Hata.clear();
    if (!Vt) {
        Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    TTransaction t(Vt);
    try {
        TSorgu q(Vt, &t);
        // A look-up key stored twice must not double an asset: the first row of each.
        q.SetSQL(u"SELECT S.DEMIRBAS_KODU, S.DEMIRBAS_ADI_CINSI, S.ALIS_TARIHI, S.KIST_DONEM_UYGULAMASI, S.MIKTAR, "
                 "S.BIRIM, S.ALIS_TUTARI_NET, S.AMORTISMAN_KODU, "
                 "(SELECT FIRST 1 K.KOD FROM PEL_ISL_DBS_KODLAR K WHERE K.VARLIK_TURU = 'iktisadi_kiymet' AND "
                 "K.MADDE = S.AMORTISMAN_KODU AND (K.FIRMA_KODU IS NULL OR TRIM(K.FIRMA_KODU) = '' OR "
                 "K.FIRMA_KODU = :FIRMA_KODU) ORDER BY K.ID) AS IKTISADI_KIYMET_KODU, "
                 "(SELECT FIRST 1 COALESCE(A.BIRIKMIS_AMORTISMAN, 0) + COALESCE(A.DONEM_AMORTISMANI, 0) "
                 "FROM PEL_SABIT_KIYMET_AMORTIS A WHERE A.FIRMA_KODU = :FIRMA_KODU AND "
                 "A.DEMIRBAS_KODU = S.DEMIRBAS_KODU AND A.TARIH = :ONCEKI_YIL_TARIH ORDER BY A.ID) "
                 "AS BIRIKMIS_AMORTISMAN, "
                 "(SELECT FIRST 1 H.DBS_ALT_KOD FROM PEL_ISL_HESAP_PLANI H WHERE H.FIRMA_KODU = :FIRMA_KODU AND "
                 "H.YIL = :YIL AND H.HESAP_KODU = S.HESAP_KODU ORDER BY H.ID) AS AMORTISMAN_GIDER_TURU, "
                 "S.SATICI_FIRMA_ADI, S.SATICI_FIRMA_V_NO, S.BELGE_NO, "
                 "(SELECT FIRST 1 B.DBS_GIDER_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI B WHERE "
                 "B.FIRMA_KODU = :FIRMA_KODU AND B.YIL = :YIL AND B.BELGE_KODU = S.BELGE_TURU ORDER BY B.ID) "
                 "AS DBS_GIDER_BELGE_TURU "
                 "FROM PEL_SABIT_KIYMET S WHERE S.FIRMA_KODU = :FIRMA_KODU AND COALESCE(S.SATIS_TURU, 0) = 0 "
                 "ORDER BY S.DEMIRBAS_KODU, S.ID"_s);
        q.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu.trimmed());
        q.ParamByName(u"YIL"_s).SetValue(Yil);
        // For 2024 this is 2023-12-31; a depreciation row with another date is not taken.
        q.ParamByName(u"ONCEKI_YIL_TARIH"_s).SetValue(QDate(Yil - 1, 12, 31));
        // Values are read by position, so a column added to the SELECT anywhere but at its end
        // shifts the numbers below.
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            TDBSDevirSatiri r;
            r.DemirbasKodu = metin(q.Value(0));
            r.DemirbasAdiCinsi = metin(q.Value(1));
            r.KayitTarihi = q.Value(2).toDate();
            r.AmortismanYontemi = DegeriMantiksalaCevir(q.Value(3)) ? 2 : 1;
            r.Miktar = DegerdenParaBirimi(q.Value(4));
            r.Birim = metin(q.Value(5));
            // Needs r.Miktar, so the quantity has to be read first.
            r.BirimFiyat = DBSBirimFiyati(DegerdenParaBirimi(q.Value(6)), r.Miktar);
            r.IktisadiKiymetTuru = metin(q.Value(7));
            r.IktisadiKiymetKodu = metin(q.Value(8));
            r.BirikmisAmortisman = DegerdenParaBirimi(q.Value(9));
            r.AmortismanGiderTuru = metin(q.Value(10));
            r.Unvani = metin(q.Value(11));
            r.Tcvkn = metin(q.Value(12));
            r.BelgeNo = metin(q.Value(13));
            r.DbsGiderBelgeTuru = metin(q.Value(14));
            Satirlar.push_back(std::move(r));
        }
        q.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        // Rows read before the error are dropped, so a failed call never hands over part of the
        // assets.
        Satirlar.clear();
        Hata = u"Sabit kıymetler okunamadı.\n"_s + e.Mesaj();
        return false;
    }
    return true;
}

void DevirFisiKaydiEkle(ordered_json &Kayitlar, const TDBSDevirSatiri &Satir)
{
    // Decides the two members that make the record an update: "id" at its start and "updated" at
    // its end. A blank DbsId leaves both out.
    const bool bilinen = !Satir.DbsId.trimmed().isEmpty();
    ordered_json k = ordered_json::object();
    if (bilinen)
        k["id"] = s(Satir.DbsId.trimmed());
    k["sabitKiymetAd"] = s(Satir.DemirbasAdiCinsi);
    k["kod"] = s(Satir.DemirbasKodu);
    k["amortismanYontemiKodu"] = s(QString::number(Satir.AmortismanYontemi));
    k["donemKodu"] = s(Satir.Donem);
    k["miktar"] = sayi(Satir.Miktar);
    k["birimKodu"] = s(Satir.Birim);
    k["birimFiyat"] = sayi(Satir.BirimFiyat);
    // The service's own code goes here, not the row's IktisadiKiymetTuru, which holds the
    // program's depreciation code.
    k["iktisadiKiymetTuruKodu"] = s(Satir.IktisadiKiymetKodu);
    k["amortismanGiderTuruKodu"] = s(Satir.AmortismanGiderTuru);
    // The date goes with a fixed noon, such as "2024-03-05 12:00:00"; an invalid date gives an
    // empty text, so the member is still present.
    k["kayitTarihi"] =
        Satir.KayitTarihi.isValid() ? s(Satir.KayitTarihi.toString(u"yyyy-MM-dd"_s) + u" 12:00:00"_s) : std::string();
    k["birikmisDevreden"] = sayi(Satir.BirikmisAmortisman);
    k["maliYilAyrilanAmortisman"] = 0;
    TAdiSOyadi ad;
    AdSoyadAyir(Satir.Unvani, 30, ad);
    k["soyad"] = s(ad.Soyadi);
    k["ad"] = s(ad.Adi);
    k["tcknVkn"] = s(Satir.Tcvkn.left(11));
    TBelgeNo no;
    BelgeNoAyir(Satir.BelgeNo, no);
    k["belgeSeriNo"] = s(no.Seri.left(5));
    // A number of zero or less is sent as an empty text; a longer one keeps its first ten digits,
    // 1234567890123 becoming "1234567890".
    k["belgeSiraNo"] = no.Sira > 0 ? s(tamSayiMetni(no.Sira).left(10)) : std::string();
    k["giderBelgeTuruKodu"] = s(Satir.DbsGiderBelgeTuru);
    if (bilinen)
        k["updated"] = true;
    Kayitlar.push_back(std::move(k));
}

QString DBSDevirFisiGovdesi(const std::vector<TDBSDevirSatiri> &Satirlar)
{
    ordered_json kayitlar = ordered_json::array();
    for (const TDBSDevirSatiri &r : Satirlar)
        DevirFisiKaydiEkle(kayitlar, r);
    // The inner braces hold a text and a value, which the JSON library reads as one member of an
    // object. Without rows the body is {"kayitlar":[]}.
    return QString::fromStdString(ordered_json{{"kayitlar", kayitlar}}.dump());
}

void DBSDevirKimlikleriniAta(std::vector<TDBSDevirSatiri> &Satirlar, const QString &AramaCevabi)
{
    for (TDBSDevirSatiri &r : Satirlar)
        r.DbsId.clear();
    // With exceptions turned off, unreadable text gives a discarded value, which fails the
    // is_object test below and ends the call with all ids blank.
    const ordered_json j = ordered_json::parse(s(AramaCevabi), nullptr, false);
    if (!j.is_object() || !j.contains("resultContainer") || !j.at("resultContainer").is_object())
        return;
    const ordered_json &c = j.at("resultContainer");
    if (!c.contains("kayitlar") || !c.at("kayitlar").is_array())
        return;
    // Takes a member as text whether the service wrote it as a string or a number: "4711" and 4711
    // both give 4711. A missing or null member gives an empty text.
    const auto uye = [](const ordered_json &o, const char *ad) {
        if (!o.contains(ad) || o.at(ad).is_null())
            return QString();
        const ordered_json &d = o.at(ad);
        return d.is_string() ? QString::fromStdString(d.get<std::string>()) : QString::fromStdString(d.dump());
    };
    for (const ordered_json &k : c.at("kayitlar")) {
        if (!k.is_object())
            continue;
        const QString id = uye(k, "id").trimmed();
        const QString kod = uye(k, "kod").trimmed();
        // The search goes on after a match, so every row with the code gets the id; of two records
        // with the same code the later one counts.
        for (TDBSDevirSatiri &r : Satirlar)
            if (r.DemirbasKodu == kod)
                r.DbsId = id;
    }
}
