/*
 * Collects what a service contract document needs for one client firm and turns it into named
 * values for the design. SozlesmeBelgesiBilgileri fills one record by separate short reads: the
 * list name, the firm record, the accountant's own row and last the declarations' preparer. The
 * default texts take the court's city from that record, so it has to be read first.
 * SozlesmeBelgesiDegiskenleri then formats the record and the texts without touching the database.
 * Errors thrown by the reads are not caught here and reach the caller.
 */
#include "office/smm/SozlesmeBelgesi.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Yazi.h"
#include "common/ParaBicimi.h"
#include "declarations/TuikCevaplari.h"
#include "firms/firma/FirmaBilgileri.h"
#include "office/smm/SMMSozlesme.h"
#include "office/smm/SMMVeri.h"
#include "records/kodlar/GenelYordamlar.h"

using namespace Qt::StringLiterals;
using namespace smm;

namespace {

QString metin(const QVariant &v)
{
    // Null and blank columns both end as an empty string, so the isEmpty tests below treat them
    // alike.
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace

// When the year has no firm record, only the code and the list name are filled and Bulundu stays
// false, so a caller has to test it before using the rest.
TSozlesmeBelgesiBilgileri SozlesmeBelgesiBilgileri(const TCalismaBaglami &b, const QString &firmaKodu)
{
    TSozlesmeBelgesiBilgileri s;
    s.FirmaKodu = firmaKodu.trimmed();
    const TSatirlar liste = oku(b, u"SELECT FIRST 1 LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE YIL=:YIL AND "
                                   "FIRMA_KODU=:FIRMA"_s,
                                {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, s.FirmaKodu}});
    if (!liste.isEmpty())
        s.ListeAdi = metin(liste[0].value(0));
    const TSatirlar r =
        oku(b,
            u"SELECT FIRST 1 IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_ILCE, IS_IL, IS_POSTA_KODU, "
            "IS_TELEFONU1, VERGI_DAIRESI, SIRKET, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, "
            "SMMM_SOZLESME_NO, SMMM_SOZLESME_TARIHI, SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET, SMMM_ADRES1, "
            "SMMM_ADRES2 FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA ORDER BY ID"_s,
            {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, s.FirmaKodu}});
    if (r.isEmpty())
        return s;
    // The positions follow the SELECT list above; a column inserted in the middle shifts every
    // index after it.
    const auto &v = r[0];
    s.Bulundu = true;
    QString adres;
    // The fourth argument, adres, receives the result; the others are the address parts.
    AdresKisaltmalariniDuzenle(metin(v[0]), metin(v[1]), metin(v[2]), adres, metin(v[6]), QString(), metin(v[5]),
                               metin(v[4]), metin(v[3]));
    s.Adres = adres.trimmed();
    s.Il = metin(v[5]);
    s.Telefon = TelefonNoBicimle(metin(v[7])).trimmed();
    s.VergiDairesi = metin(v[8]);
    const QString vkn = metin(v[10]), tckn = metin(v[11]);
    // A company shows its tax number. A person shows the identity number, or the tax number when
    // the identity number is empty.
    s.TCVergiNo = v[9].toInt() != 0 ? vkn : (tckn.isEmpty() ? vkn : tckn);
    s.SozlesmeNo = metin(v[13]);
    s.Baslangic = tarih(v[14]);
    s.Bitis = tarih(v[15]);
    s.YillikUcret = para(v[16]);

    // the accountant's own firm row gives his address and chamber; without one, the firm's accountant section
    const QString muhasebeci = metin(v[12]);
    // Tells that the accountant's row exists, not that its fields are filled: a row with an empty
    // address keeps it empty and does not fall back to SMMM_ADRES1 and SMMM_ADRES2.
    bool muhasebeciSatiri = false;
    if (!muhasebeci.isEmpty()) {
        const TSatirlar m = oku(b,
                                u"SELECT FIRST 1 IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_ILCE, IS_IL, "
                                "ESNAF_ODA_ADI FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA ORDER BY "
                                "ID"_s,
                                {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, muhasebeci}});
        if (!m.isEmpty()) {
            muhasebeciSatiri = true;
            const auto &a = m[0];
            s.MuhasebeciAdres1 = (metin(a[0]) + u' ' + metin(a[1])).trimmed();
            s.MuhasebeciAdres2 = QStringList{metin(a[2]), metin(a[3]), metin(a[4]), metin(a[5])}.join(u' ').trimmed();
            s.OdaAdi = metin(a[6]);
        }
    }
    if (!muhasebeciSatiri) {
        s.MuhasebeciAdres1 = metin(v[17]);
        s.MuhasebeciAdres2 = metin(v[18]);
    }
    // Asked with the client's code, not the accountant's, and run whether or not an accountant row
    // was found above.
    const FirmaSubeBilgileri::TFBMuhasebeci d = DuzenleyenBilgileriniOku(s.FirmaKodu, b.Yil);
    // -1 marks that no preparer was found, so it cannot be mistaken for a kind read from the
    // record.
    s.MuhasebeciTuru = d.Kaynak == FirmaSubeBilgileri::TFBMuhasebeci::kyYok ? -1 : d.Tur;
    s.MuhasebeciAdi = d.AdiSoyadi.trimmed();
    s.MuhasebeciTelefon = TelefonNoMetni(d.TelefonNo, true).trimmed();
    s.MuhasebeciVergiDairesi = d.VergiDairesi.trimmed();
    s.MuhasebeciTCVergiNo = (d.TCKimlikNo.trimmed().isEmpty() ? d.VergiNo : d.TCKimlikNo).trimmed();
    s.OdaNo = d.OdaNo.trimmed();
    s.BuroSicilNo = d.BuroTescilNo.trimmed();
    return s;
}

const QStringList &UcreteKDVSecenekleri()
{
    // The order matters: the first entry is the default of a new document.
    static const QStringList l{u"dahildir"_s, u"dahil değildir"_s};
    return l;
}

TSozlesmeMetinleri SozlesmeMetinleriVarsayilan(const TSozlesmeBelgesiBilgileri &bilgi)
{
    TSozlesmeMetinleri m;
    m.IsKonulari = {u"İlgili firmanın kayıtlarını tutmak"_s,
                    u"V.U.K. Mükerrer 227. Maddesine istinaden beyannameleri tanzim etmek"_s,
                    u"Mali konularda danışmanlık yapmak"_s, QString(), QString(), QString()};
    m.UcreteKDV = UcreteKDVSecenekleri().first();
    m.YetkiliMahkeme = bilgi.Il;
    return m;
}

QList<QPair<QString, QVariant>> SozlesmeBelgesiDegiskenleri(const TSozlesmeBelgesiBilgileri &s,
                                                            const TSozlesmeMetinleri &m, int yil)
{
    // A fee of 12000 from 1 January to 31 December is 12 months and gives 1000; with a date
    // missing it stays 12000. Rounding comes before formatting, so the figure and the words show
    // the same amount.
    const Currency aylik =
        ParaYuvarla(SozlesmeAylikTutar(s.YillikUcret, SozlesmeAyFarki(s.Baslangic, s.Bitis)), yil);
    // The names are the link to the design and must stay as it uses them. A monthly fee of zero
    // leaves the words empty.
    QList<QPair<QString, QVariant>> d{
        {u"Firma_AdiSoyadi"_s, TurkceBuyukHarfeCevir(s.ListeAdi)},
        {u"SMMM_Unvani"_s, MuhasebeciUnvaniBul(s.MuhasebeciTuru)},
        {u"Firma_Adresi"_s, s.Adres},
        {u"Firma_Telefon"_s, s.Telefon},
        {u"Firma_VergiDairesi"_s, s.VergiDairesi},
        {u"Firma_TCVergiNo"_s, s.TCVergiNo},
        {u"SMMM_AdiSoyadi"_s, TurkceBuyukHarfeCevir(s.MuhasebeciAdi)},
        {u"SMMM_Adresi"_s, (s.MuhasebeciAdres1 + u' ' + s.MuhasebeciAdres2).trimmed()},
        {u"SMMM_Telefon"_s, s.MuhasebeciTelefon},
        {u"SMMM_VergiDairesi"_s, TurkceBuyukHarfeCevir(s.MuhasebeciVergiDairesi)},
        {u"SMMM_TCVergiNo"_s, s.MuhasebeciTCVergiNo},
        {u"SMMM_OdaAdi"_s, s.OdaAdi},
        {u"SMMM_OdaNo"_s, s.OdaNo},
        {u"SMMM_BuroSicilNo"_s, s.BuroSicilNo},
        {u"SMMM_SozlesmeNo"_s, s.SozlesmeNo},
        {u"SMMM_SozlesmeBaslangicTarihi"_s, tarihMetni(s.Baslangic)},
        {u"SMMM_SozlesmeBitisTarihi"_s, tarihMetni(s.Bitis)},
        {u"SMMM_AylikUcret"_s, ParaMetni(aylik, yil, {true, true})},
        {u"SMMM_AylikUcretYaziyla"_s,
         aylik == Currency()  ? QString()
         : yil > 0 && yil < 2005 ? SayiyiYaziyaCevir(aylik.Ondalik()) // old lira: whole units, no unit names
                                 : TutariYaziyaCevir(u"TL"_s, u"KR"_s, aylik.Ondalik())},
    };
    // The array counts from 0 and the names from 1, so index 0 becomes Is_Konusu_1. Empty items
    // are added too, so the design finds all six names.
    for (int i = 0; i < 6; ++i)
        d.append({u"Is_Konusu_%1"_s.arg(i + 1), m.IsKonulari[size_t(i)].trimmed()});
    d.append({u"Ozel_Hukumler"_s, m.OzelHukumler.trimmed()});
    d.append({u"Ucrete_KDV_Dahil"_s, m.UcreteKDV});
    d.append({u"Yetkili_Mahkeme"_s, m.YetkiliMahkeme.trimmed()});
    return d;
}
