/*
 * Lists, reads and saves the contracts between the working firm, as accountant, and its clients,
 * which are stored in the clients' own PEL_FIRMA_BILGILERI rows. SozlesmeListesi takes the rates
 * from SozlesmeOranlari and the length from SozlesmeAyFarki, then derives yearly and monthly
 * amounts from the one stored figure, the yearly fee. Division works on the raw integer of the
 * money type, so no floating point enters it.
 */
#include "office/smm/SMMSozlesme.h"

#include "common/ParaBicimi.h"
#include "office/smm/SMMVeri.h"

using namespace Qt::StringLiterals;
using namespace smm;

namespace {

// The amount over a whole number of months, rounded half up to the money type's four decimals.
Currency bol(Currency tutar, int ay)
{
    const qint64 ham = tutar.Ham();
    qint64 b = ham / ay;
    const qint64 k = ham % ay;
    // Comparing twice the remainder with the divisor finds the half without fractions: 20.0000
    // over 3 is raw 200000, giving 66666 with remainder 2, and 4 >= 3 lifts it to 6.6667. A
    // negative amount moves away from zero in the same way. The divisor must not be 0; both
    // callers see to that.
    if (2 * (k < 0 ? -k : k) >= ay)
        b += ham < 0 ? -1 : 1;
    return Currency::HamDegerden(b);
}

} // namespace

// Both end months count, so 01.01.2024 to 31.12.2024 gives 12 and two dates in one month give 1. A
// missing date gives 0, and an end in an earlier month gives 0 or less.
int SozlesmeAyFarki(const QDate &bas, const QDate &bit)
{
    if (!bas.isValid() || !bit.isValid())
        return 0;
    // the database's month difference: by year and month alone
    return (bit.year() - bas.year()) * 12 + bit.month() - bas.month() + 1;
}

// A length of 0 or less counts as one month, which returns the yearly amount unchanged and avoids
// a division by zero.
Currency SozlesmeAylikTutar(Currency yillik, int ay)
{
    return bol(yillik, ay <= 0 ? 1 : ay);
}

// Not an exact inverse of SozlesmeAylikTutar: 100 over 3 months is 33.3333, and three times that
// is 99.9999. Here a length of 0 gives 0.
Currency SozlesmeYillikTutar(Currency aylik, int ay)
{
    return Currency::HamDegerden(aylik.Ham() * qint64(ay));
}

TSozlesmeOranlari SozlesmeOranlari(const TCalismaBaglami &b)
{
    TSozlesmeOranlari o;
    const TSatirlar r = oku(b,
                            u"SELECT FIRST 1 ORAN_KDV, ORAN_STOPAJ FROM PEL_MUHTASAR_TANIMLARI WHERE YIL=:YIL AND "
                            "FIRMA_KODU=:FIRMA AND ALAN_NO=1513 AND SUBE_KODU='MERKEZ' ORDER BY ID"_s,
                            {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, b.FirmaKodu.trimmed()}});
    // Tanimli is set only when a row was found, which lets a caller tell rates stored as 0 from
    // rates never defined.
    if (!r.isEmpty()) {
        o.KDV = r[0].value(0).toDouble();
        o.Stopaj = r[0].value(1).toDouble();
        o.Tanimli = true;
    }
    return o;
}

QList<TSozlesmeSatiri> SozlesmeListesi(const TCalismaBaglami &b)
{
    const TSozlesmeOranlari o = SozlesmeOranlari(b);
    const TSatirlar r = oku(b,
                            u"SELECT ID, FIRMA_KODU, TRIM(COALESCE(ADI, '') || ' ' || COALESCE(SOYADI, '')), "
                            "SMMM_SOZLESME_NO, SMMM_SOZLESME_TARIHI, SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET FROM "
                            "PEL_FIRMA_BILGILERI WHERE YIL=:YIL AND TRIM(MUHASEBECI_FIRMA_KODU)=:MUH ORDER BY "
                            "FIRMA_KODU, ID"_s,
                            {{u"YIL"_s, b.Yil}, {u"MUH"_s, b.FirmaKodu.trimmed()}});
    QList<TSozlesmeSatiri> l;
    for (const auto &v : r) {
        TSozlesmeSatiri s;
        s.ID = v.value(0).toLongLong();
        s.FirmaKodu = v.value(1).toString().trimmed();
        s.Unvani = v.value(2).toString().trimmed();
        s.SozlesmeNo = v.value(3).toString().trimmed();
        s.Baslangic = tarih(v.value(4));
        s.Bitis = tarih(v.value(5));
        s.Ay = SozlesmeAyFarki(s.Baslangic, s.Bitis);
        s.YillikKdvHaric = para(v.value(6));
        // For a fee of 12000 with 2400 KDV and 1200 stopaj, the contract amount is 14400 and the
        // amount to collect 13200.
        s.YillikKdv = ParaYuzdesi(s.YillikKdvHaric, o.KDV, b.Yil);
        s.YillikStopaj = ParaYuzdesi(s.YillikKdvHaric, o.Stopaj, b.Yil);
        s.YillikTahsilEdilecek = s.YillikKdvHaric + s.YillikKdv - s.YillikStopaj;
        s.YillikSozlesmeTutari = s.YillikKdvHaric + s.YillikKdv;
        // Without a positive length there is nothing to divide by, so the monthly amounts are left
        // unset and AylikVar says so.
        s.AylikVar = s.Ay > 0;
        if (s.AylikVar) {
            const auto ay = [&](Currency c) { return ParaYuvarla(bol(c, s.Ay), b.Yil); };
            s.AylikSozlesmeTutari = ay(s.YillikSozlesmeTutari);
            s.AylikKdvHaric = ay(s.YillikKdvHaric);
            // The rate is applied to the four-decimal monthly share, not to the already rounded
            // AylikKdvHaric, so the fee is not rounded twice.
            s.AylikKdv = ParaYuzdesi(bol(s.YillikKdvHaric, s.Ay), o.KDV, b.Yil);
            s.AylikStopaj = ParaYuzdesi(bol(s.YillikKdvHaric, s.Ay), o.Stopaj, b.Yil);
            s.AylikTahsilEdilecek = ay(s.YillikTahsilEdilecek);
        }
        l << s;
    }
    return l;
}

bool SozlesmeOku(const TCalismaBaglami &b, qint64 id, TSozlesmeKaydi &k)
{
    const TSatirlar r = oku(b,
                            u"SELECT ID, FIRMA_KODU, ADI, SOYADI, SMMM_SOZLESME_NO, SMMM_SOZLESME_TARIHI, "
                            "SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET FROM PEL_FIRMA_BILGILERI WHERE ID=:ID"_s,
                            {{u"ID"_s, id}});
    // When the ID is not found, k is left as the caller passed it.
    if (r.isEmpty())
        return false;
    const auto &v = r[0];
    k.ID = v.value(0).toLongLong();
    k.FirmaKodu = v.value(1).toString().trimmed();
    k.Adi = v.value(2).toString().trimmed();
    k.Soyadi = v.value(3).toString().trimmed();
    k.SozlesmeNo = v.value(4).toString().trimmed();
    k.Baslangic = tarih(v.value(5));
    k.Bitis = tarih(v.value(6));
    k.YillikUcret = para(v.value(7));
    return true;
}

QString SozlesmeKaydet(const TCalismaBaglami &b, const TSozlesmeKaydi &k)
{
    // The order is checked only when both dates are given; equal dates pass.
    if (k.Baslangic.isValid() && k.Bitis.isValid() && k.Bitis < k.Baslangic)
        return u"Sözleşmenin bitiş tarihi başlangıç tarihinden önce olamaz."_s;
    if (k.YillikUcret < Currency())
        return u"Yıllık ücret eksi olamaz."_s;
    QString hata;
    const int n = calistir(b,
                           u"UPDATE PEL_FIRMA_BILGILERI SET ADI=:ADI, SOYADI=:SOYADI, SMMM_SOZLESME_NO=:NO, "
                           "SMMM_SOZLESME_TARIHI=:BAS, SMMM_SOZLESME_BIT_TARIHI=:BIT, SMMM_YILLIK_UCRET=:UCRET WHERE "
                           "ID=:ID"_s,
                           {{u"ADI"_s, k.Adi},
                            {u"SOYADI"_s, k.Soyadi},
                            {u"NO"_s, k.SozlesmeNo},
                            {u"BAS"_s, tarihVeyaNull(k.Baslangic)},
                            {u"BIT"_s, tarihVeyaNull(k.Bitis)},
                            {u"UCRET"_s, QVariant::fromValue(k.YillikUcret)},
                            {u"ID"_s, k.ID}},
                           &hata);
    // A negative count is a failed statement, reported with the database's text; 0 means that no
    // row has this ID, as after a deletion elsewhere. An empty return text means saved.
    if (n < 0)
        return u"Kayıt Yapılamadı : PEL_FIRMA_BILGILERI\n"_s + hata;
    if (n == 0)
        return u"Seçtiğiniz kayıt dosyada bulunamadı."_s;
    return {};
}
