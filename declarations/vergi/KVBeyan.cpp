/*
 * Builds a firm's yearly return, whose type is given as KURUMLAR, as an XML document, in two
 * stages. The TKVBeyannamesi constructor reads the database tables for one firm and year and fills
 * plain records and lists. KurumlarXmlYaz then turns those into nested XML sections and adds
 * balance sheet, income statement and footnote rows, which it loads itself. KurumlarXmlOlustur
 * ties both together: it clears the shared error list, prepares the period, loads the return and
 * passes on whether to check only, write a file or fill a stream. Most amounts are copied as
 * stored, not recalculated, so the XML shows what the tables hold.
 */
#include "declarations/vergi/KVBeyan.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/beyanname/BasitXml.h"
#include "declarations/vergi/VergiDegerleri.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "ledger/DipNot.h"
#include "ledger/MaliTablolar.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace KVBeyan {

// A person counts as present with a tax number or any part of a name, blanks ignored. Contact
// details alone do not count, so a record holding just a telephone and e-mail gets no section in
// the XML.
bool TKV_Kisi::Var() const
{
    return !VergiNo.trimmed().isEmpty() || !(Adi.trimmed() + Soyadi.trimmed()).isEmpty();
}

namespace {

// Pairs a numeric code with the column that holds its amount. Sutun is a bare pointer, so it must
// point to text that outlives the table, as the string literals used here do.
struct TKodAlani
{
    quint16 Kod;
    const char *Sutun;
};

// Turns columns of one wide row into a list of coded amounts, in the order of the table passed in.
// Only the code and the amount are set; a description has to be filled in afterwards by the
// caller.
void kodluEkle(TBaseCollection<TKV_Kodlu> &liste, const QVariantMap &k, std::initializer_list<TKodAlani> alanlar)
{
    for (const TKodAlani &a : alanlar) {
        const Currency tutar = SatirTutari(k, QString::fromLatin1(a.Sutun));
        // Only an exact zero is dropped, so a negative amount still gets an entry. For amounts 0,
        // 150 and -20 the list grows by two.
        if (tutar == Currency())
            continue;
        TKV_Kodlu *i = liste.Add();
        i->Turu = a.Kod;
        i->Tutari = tutar;
    }
}

// Decides whether a date column really holds a date. Null, unreadable values and dates up to the
// end of 1900 count as not filled in, so callers treat them as an open start or end and not as a
// very early date.
bool tarihDolu(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && d.year() > 1900;
}

} // namespace

// Loads everything the return needs in one pass, so that the writing stage can take the object as
// const. The main row is read once into k; workplaces and partners come from their own tables.
TKVBeyannamesi::TKVBeyannamesi(const QString &FirmaKodu, int Yil)
{
    // Only the first row for the firm and year is used. Without a row, k is an empty map and
    // loading still goes on to the workplaces and partners.
    const QList<QVariantMap> kayitlar = VergiTablosuSatirlari(u"PEL_BYN_KURUMLAR"_s, FirmaKodu, Yil);
    const QVariantMap k = kayitlar.isEmpty() ? QVariantMap() : kayitlar.first();
    // These helpers hold k by reference, which is fine only because they are used inside this
    // constructor. Column names go through Latin-1, so they must stay within that character set.
    const auto t = [&k](const char *c) { return SatirTutari(k, QString::fromLatin1(c)); };
    const auto m = [&k](const char *c) { return SatirMetni(k, QString::fromLatin1(c)); };

    // The full name sits in one column, while the return wants first name and surname apart, so it
    // is split before being stored.
    TAdiSOyadi ad;
    AdSoyadAyir(m("YMM_ADI_SOYADI"), 30, ad);
    YMM.Adi = ad.Adi;
    YMM.Soyadi = ad.Soyadi;
    YMM.VergiNo = m("YMM_VERGI_NO");
    YMM.TCKimlikno = m("YMM_TCKIMLIK");
    YMM.EPosta = m("YMM_EPOSTA");
    // Area code and number are taken as a pair from one source. The mobile pair is used only if
    // both landline parts are blank; with an area code but no number, the landline pair is still
    // kept, so parts of two telephones are not mixed.
    if (!(m("YMM_TEL_ALAN").trimmed() + m("YMM_TEL_NO").trimmed()).isEmpty()) {
        YMM.Telefon_AlanKodu = m("YMM_TEL_ALAN");
        YMM.Telefon_No = m("YMM_TEL_NO");
    } else {
        YMM.Telefon_AlanKodu = m("YMM_CEP_ALAN");
        YMM.Telefon_No = m("YMM_CEP_NO");
    }

    TKV_Kisi &d = DarMukellefTemsilcisi;
    d.VergiNo = m("DAR_TEMSILCI_VERGI_NO");
    d.Soyadi = m("DAR_TEMSILCI_SOYADI");
    d.Adi = m("DAR_TEMSILCI_ADI");
    d.TCKimlikno = m("DAR_TEMSILCI_TCKIMLIKNO");
    d.TicaretSicilNo = m("DAR_TEMSILCI_TICSICNO");
    d.EPosta = m("DAR_EPOSTA");
    d.Telefon_AlanKodu = m("DAR_TEMSILCI_TEL_ALAN");
    d.Telefon_No = m("DAR_TEMSILCI_TEL_NO");

    // workplaces of the year by kind; kind 6 is never read
    quint16 sayac[12] = {};
    const QDate yilBasi(Yil, 1, 1), yilSonu(Yil, 12, 31);
    // COALESCE keeps rows whose kind is null: in SQL, NULL <> 6 is not true, so without it those
    // rows would drop out.
    for (const QVariantMap &s :
         VergiTablosuSatirlari(u"PEL_SUBELER"_s, FirmaKodu, Yil, u"COALESCE(ISYERI_TURU, 0) <> 6"_s)) {
        const QVariant acilis = s.value(u"ACILIS_TARIHI"_s), kapanis = s.value(u"KAPANIS_TARIHI"_s);
        // A workplace counts if it was open on at least one day of the year. For 2020, one opened
        // on 31.12.2020 or closed on 01.01.2020 is counted; one opened on 01.01.2021 or closed on
        // 31.12.2019 is not. A missing date sets no limit on its side.
        if (tarihDolu(acilis) && acilis.toDate() > yilSonu)
            continue;
        if (tarihDolu(kapanis) && kapanis.toDate() < yilBasi)
            continue;
        const int tur = SatirTamsayisi(s, u"ISYERI_TURU"_s);
        // The range check protects the array, since the kind comes straight from the database and
        // is used as an index.
        if (tur >= 0 && tur < 12)
            ++sayac[tur];
    }
    // Maps stored kinds to the codes of the return. The pairs are ordered by the code, not by the
    // kind, so rows come out as 101 to 106: three workplaces of kind 2 give one row with code 102
    // and count 3. A kind without a pair here produces no row.
    for (const auto &[tur, kod] : {std::pair{0, 101}, {2, 102}, {4, 103}, {1, 104}, {3, 105}, {5, 106}}) {
        if (sayac[tur] == 0)
            continue;
        TKV_KurumaBagliIsyeri *i = KurumaBagliIsyerleri.Add();
        i->IsyeriTuru = quint16(kod);
        i->IsyeriSayisi = sayac[tur];
    }

    // Each column is tied to a year by Fark, the number of years before the return's year, and to
    // a Tip. The digits in the column names do not follow the year, so rely on this table: for
    // 2020, YIL_ZARARI_1 belongs to 2015, but YIL_ZARARI_4 belongs to 2017. Rows run from the
    // oldest year to the latest, with Tip 2 before Tip 1.
    const struct
    {
        const char *Sutun;
        int Fark;
        quint16 Tip;
    } zararlar[] = {{"YIL_ZARARI_1", 5, 2},        {"YIL_ZARARI_2", 5, 1},
                    {"YIL_ZARARI_3", 4, 2},        {"YIL_ZARARI_ISTISNA_4", 4, 1},
                    {"YIL_ZARARI_4", 3, 2},        {"YIL_ZARARI_ISTISNA_5", 3, 1},
                    {"YIL_ZARARI_DIGER_5", 2, 2},  {"YIL_ZARARI_DIG_4", 2, 1},
                    {"YIL_ZARARI_DIG_EK_4", 1, 2}, {"YIL_DIGER_ZARARLAR_EK2_4", 1, 1}};
    for (const auto &z : zararlar) {
        // A year can give two entries, one or none, because each column is tested by itself and
        // zero amounts are left out.
        const Currency tutar = t(z.Sutun);
        if (tutar == Currency())
            continue;
        TKV_GecmisYilZarari *g = GecmisYilZararlari.Add();
        g->Yil = quint16(Yil - z.Fark);
        g->Tip = z.Tip;
        g->Zarar = tutar;
    }

    TKV_KazancVeIlaveler &ki = KazancVeIlaveler;
    ki.TicariBilancoKari = t("TICARI_BILANCO_KARI");
    ki.TicariBilancoZarari = t("TICARI_BILANCO_ZARARI");
    ki.KarveIlavelerToplami = t("KAR_VE_ILAVELER_TOP");
    ki.CariYilZararToplami = t("C_YILA_AIT_ZAR_VE_IND");
    ki.Zarar = t("ZARAR");
    ki.Kar = t("KAR");
    ki.DigerGecmisYilZararlari = t("DIGER_GECMIS_YIL_ZAR");
    ki.IstisnadanKaynaklananGYZ = t("IST_KAY_GEC_YIL_ZAR");
    ki.MahsupEdilecekToplamGYZ = t("MAH_ED_GEC_YIL_ZARARL");
    ki.IndirimeEsasTutar = t("IND_ESAS_TUTAR");

    // Codes and columns in these lists are matched by hand, and the code is what ends up in the
    // XML as turu. The order of the pairs is the order of the rows, which is not always ascending.
    kodluEkle(Ilaveler, k, {{201, "K_KABUL_EDILMEYEN_GID"}, {202, "O_YIL_AYRILAN_FIN_FONU"}});
    kodluEkle(ZararOlsaDahiIndirilecekler, k,
              {{301, "ISTIRAK_KAZANCLARI"},
               {317, "Y_FON_VE_ORT_PORTFOY"},
               {318, "R_H_KUPON_SATIS_VE_EM"},
               {319, "KANUN_4325_SAY_K_ISTIS"},
               {302, "K_V_K_GECICI_MAD_28_A"},
               {320, "K_V_K_GECICI_MAD_24"},
               {321, "DIG_IND_VE_ISTISNALAR"},
               {322, "Y_DISI_INS_ON_IS_SAG_K"},
               {304, "SERBEST_BOL_ELD_ED_KAZ"},
               {305, "TEKNOLOJI_GEL_BOLG_EL_ED"},
               {308, "EG_OG_KUR_ILE_REH_MRK_KAZ"},
               {310, "YURTDISI_ISTIRAK_VE_SUB_K"},
               {315, "MTR_TURK_ULUSL_GEMI_SIC"},
               {316, "MTR_5811_S_KANUN_GECICI"},
               {350, "MTR_DIGER_INDIRIM_VE_ISTI"}});
    // kodluEkle sets no description, so the one for code 350 is added here. The entry exists only
    // if its amount is not zero; otherwise the stored description is not used.
    for (int i = 0; i < ZararOlsaDahiIndirilecekler.Count(); ++i)
        if (ZararOlsaDahiIndirilecekler.Items(i)->Turu == 350)
            ZararOlsaDahiIndirilecekler.Items(i)->Aciklama = m("ZARAR_OLSA_DAHI_DIG_ACIK");
    kodluEkle(KazancVarsaIndirilecekler, k,
              {{401, "RISTURNLAR"},
               {409, "GERC_YAT_HARC_IND"},
               {410, "ONG_YAT_HARC_IND"},
               {405, "TOP_YATIRIM_IND"},
               {402, "DIGER_INDIRIMLER"},
               {403, "BAGIS_VE_YARDIMLAR"},
               {404, "EG_VE_SAG_TES_ILE_YURT_IN"},
               {408, "KULTUR_VE_TUR_AMCLI_BAGIS"},
               {412, "SPONSORLUK_HARCAMALARI"},
               {411, "BKK_UYRIN_BSB_BAGIS_VE_Y"},
               {450, "INDIRIM_DIGER_INDIRIMLER"}});
    // Same step for code 450 in this list, with its own description column.
    for (int i = 0; i < KazancVarsaIndirilecekler.Count(); ++i)
        if (KazancVarsaIndirilecekler.Items(i)->Turu == 450)
            KazancVarsaIndirilecekler.Items(i)->Aciklama = m("KAZANC_BULUNAN_DIGER_ACIK");
    kodluEkle(MahsupedilecekVergiler, k,
              {{501, "YAB_ULK_OD_VER_MAH_ED"}, {502, "YIL_ICINDE_KES_YOL_OD"}, {503, "GECICI_VERGI"}});

    TKV_VergiBildirimi &v = VergiBildirimi;
    v.DonemSafiKazanc = t("DONEM_SAFI_KURUM_KAZ");
    v.DevredenCariZarar = t("GEL_YILA_DEV_C_YIL_ZAR");
    v.SafiKazancTurkiyeDisi = t("S_KURUM_KAZ_TR_DIS_E");
    v.IsletmedenCekilenEnflasyonDuzFarklari = t("KANUN_4325_SAY_KURUM_VER");
    v.IsletmedenCekilenEnfDuzFarkHesKV = t("IND_KURUMLAR_VER");
    v.KVK32AKapsamindaIndirimliKVMatrah = t("MTR_KVK_32_A_IND_K_V_MATR");
    v.KVK32AKapsamindaIndirimliKVOrani = t("INDIRIM_ORANI");
    v.KVK32AKapsamindaIndirimliHesKV = t("MTR_KVK_32_A_IND_HESAPLAN");
    v.KVK4ve5KapsamindaIndirimliKVMatrah = t("MTR_KVK_GEC_4_5_K_V_MATR");
    v.KVK4ve5KapsamindaIndirimliKVOrani = t("MTR_KVK_GEC_4_5_K_V_ORANI");
    v.KVK4ve5KapsamindaIndirimliHesKV = t("MTR_KVK_GEC_4_5_HESAPLAN");
    v.GenelOranaTabiMatrah = t("MTR_KVK_GL_ORAN_TABI_MAT");
    v.HesaplananGenelOranaTabiKV = t("HES_KURUMLAR_VER");
    v.Matrah = t("KURUMLAR_VER_MATRAHI");
    v.HesaplananKV = t("HES_KURUMLAR_VER_53");
    v.MahsupEdilecekVergiToplami = t("MAH_ED_VER_TOPLAMI");
    v.OdenmesiGerekenKV = t("OD_GER_KUR_VERGISI");
    v.IadeKVveyaGecici = t("IADESI_GER_KUR_VER_G");
    v.IadeKV = t("IADESI_GER_KUR_VER");
    v.IadeGecici = t("IADESI_GER_GEC_VER");
    v.DamgaVergisi = t("DV_TOPLAM");
    v.HesaplananVergiIndirimi = t("HESAPLANAN_VERGI_INDIRIMI");
    v.VergiIndirimiMahsubuSonrasiOdenecekKV = t("VERGI_IND_MAH_SONRASI_OD");
    v.KalanVergiIndirimi = t("KALAN_VERGI_INDIRIMI");

    TKV_MaliBilgiler &b = MaliBilgiler;
    b.AktifToplami = t("BILANCO_AKTIF");
    b.OdenmisSermaye = t("BILANCO_ODENMIS_SERMAYE");
    b.MaddiDuranVarliklar = t("BILANCO_MADDI_DURAN_VAR");
    b.MaliDuranVarliklar = t("BILANCO_MALI_DURAN_VAR");
    b.Stoklar = t("BILANCO_STOKLAR");
    b.KisaVadeliAlacaklar = t("BILANCO_K_VAD_ALACAKLAR");
    b.KisaVadeliBorclar = t("BILANCO_K_VAD_BORCLAR");
    b.UzunVadeliAlacaklar = t("BILANCO_U_VAD_ALACAKLAR");
    b.UzunVadeliBorclar = t("BILANCO_U_VAD_BORCLAR");
    b.NetSatislar = t("PERF_NET_SATISLAR");
    b.SatislarinMaliyeti = t("PERF_SAT_MALIYETI");
    b.FaaliyetGiderleri = t("PERF_FAALIYET_GID");
    b.FinansmanGiderleri = t("PERF_FINANSMAN_GID");
    b.AmortismanGiderleri = t("PERF_AMORTISMAN_GID");
    b.DigerFaaliyetGiderveZararlari = t("PERF_D_FAAL_O_GID_Z");
    b.GelYilaDevArgeIndirimi = t("PERF_GEL_YIL_DEV_YAT_IND");
    b.GelYilDevArgeIndirimi5746 = t("PERF_TEV_GEL_YIL_DEV_Y_IN");

    TKanunenKabulEdilmeyenGiderler &g = KanunenKabulEdilmeyenGiderler;
    // The shared reader gets the whole record first; the fields assigned below come after it, so
    // their values here are the ones that stay.
    KKEGKalemleriniOku(g, k);
    g.Diger = t("KKEG_DIGER");
    g.Diger2 = t("KKEG_DIGER2");
    g.Toplam = t("KKEG_TOPLAM");
    g.Diger_Aciklama = m("KKEG_DIGER_ACIKLAMA");
    g.Diger2_Aciklama = m("KKEG_DOGER2_ACIKLAMA");
    // Has to follow the three reads above, since it adds them up. With a total of 1000 and other
    // amounts of 200 and 50 it becomes 1250; Toplam itself keeps the stored 1000, and that is what
    // the XML rows use.
    g.DigerlerDahilToplam = g.Toplam + g.Diger + g.Diger2;

    TEkBilgiler &e = EkBilgiler;
    e.GelecekYil_ARGE_Indirimi_KVK10 = t("MALI_GEL_YIL_D_ARG_KVK10");
    e.GelecekYil_ARGE_Indirimi_5746 = t("MALI_GEL_YIL_DEV_ARG_5746");
    e.GelecekYil_ARGE_Toplam = t("MALI_GEL_YILTOPLAM_ARGE");
    e.GelecekYil_Istisna_Mulga19 = t("MALI_GVK_MULGA");
    e.GelecekYil_Istisna_GVK61 = t("MALI_GVK_GECICI_61");
    e.GelecekYil_Istisna_TOPLAM = t("MALI_GEL_YIL_DEV_TOP_ISTI");
    // QVariant::toBool turns a null or absent column into false, so an unanswered question is the
    // same as a no from here on.
    const auto evet = [&k](const char *c) { return k.value(QString::fromLatin1(c)).toBool(); };
    e.KismiBolunme = evet("MALI_KISMI_BOLUNME");
    e.TamBolunme = evet("MALI_TAM_BOLUNME");
    e.DevirYapildi = evet("MALI_DEVIR_YAPILDI");
    e.HisseDegisimi = evet("MALI_HISSE_DEGISIMI");
    e.IhracattaGoturuGider = evet("MALI_GVK_40_GOTURU_GIDER");

    for (const QVariantMap &o : VergiTablosuSatirlari(u"PEL_ORTAKLAR"_s, FirmaKodu, Yil)) {
        const QVariant terk = o.value(u"ORTAKLIK_TERK_TARIHI"_s);
        // a partner who left before the last day of the year is not one at the year's end
        if (tarihDolu(terk) && terk.toDate() < yilSonu)
            continue;
        const auto om = [&o](const char *c) { return SatirMetni(o, QString::fromLatin1(c)); };
        const auto ob = [&o](const char *c) { return quint8(o.value(QString::fromLatin1(c)).toBool() ? 1 : 0); };
        TKV_Ortak *r = Ortaklar.Add();
        r->GenelMudur = ob("ORTAK_TURU_MUDUR");
        r->YonetimKuruluUyesi = ob("ORTAK_TURU_YON_KURUL_UYE");
        r->Ortak = ob("ORTAK_TURU_ORTAK");
        r->KanuniTemsilci = ob("ORTAK_TURU_KANUNI_TEM");
        r->VergiKimlikNo = om("VERGI_KIMLIK_NO");
        r->Soyadi_Unvani = om("SOYADI");
        r->Adi = om("ADI");
        QStringList adres;
        // Blank address lines are left out before joining, so a partner with only the first and
        // third line filled gets them separated by a single space.
        for (const char *c : {"IKAMETGAH_ADRESI1", "IKAMETGAH_ADRESI2", "IKAMETGAH_ADRESI3"})
            if (!om(c).trimmed().isEmpty())
                adres << om(c).trimmed();
        r->Adresi = adres.join(u' ');
        r->TCKimlikNo = om("KIMLIK_TC_NO");
        // The first telephone that is not blank wins: work, then home, then mobile.
        QString tel = om("IS_TELEFONU");
        if (tel.trimmed().isEmpty())
            tel = om("EV_TELEFONU");
        if (tel.trimmed().isEmpty())
            tel = om("CEP_TELEFONU");
        QString onEk, alan, numara;
        TelefonNoAlanVeNumarayaBol(tel, onEk, alan, numara);
        // The prefix split off into onEk is left out on purpose of the joined number, which is
        // then cut to 10 characters. An area code 212 and a number 5550000 give 2125550000.
        r->IrtibatTelNo = (alan + numara).left(10);
        const QVariant hisse = o.value(u"HISSE_ORANI"_s);
        // A null share is stored as zero explicitly, so the partner is still listed.
        r->HisseOrani = hisse.isNull() ? Currency() : Currency::Ondalikli(hisse.toDouble());
    }
}

// Swaps the two codes 1018 and 1019 and returns any other code unchanged. Applying it twice gives
// back the original, so it must be applied exactly once per row, which tabloSatirlari does for
// balance sheet rows only.
QString BilancoBeyanKoduCevir(const QString &Kod)
{
    if (Kod == u"1018"_s)
        return u"1019"_s;
    if (Kod == u"1019"_s)
        return u"1018"_s;
    return Kod;
}

// Works in two modes. With a fixed text it adds that text as a single row and ignores the notes
// and the code range, which is why callers pass 0, 0 for headings. With an empty text it adds one
// row for each note that has a value and whose code lies in the range, both ends included.
void DipnotSatirlariEkle(const TDipNotlar &Dipnotlar, TXMLBolumleri &Bolumler, const QString &BolumAdi,
                         const QString &SabitMetin, int EnKucukKod, int EnBuyukKod)
{
    if (!SabitMetin.isEmpty()) {
        Bolumler.HizliEkle(BolumAdi)->Veriler.HizliEkle(u"deger"_s, SabitMetin);
        return;
    }
    // The row layout depends on the lower bound alone, not on the code of each note, so one call
    // should not cover codes of both layouts.
    const bool standart = (EnKucukKod >= 4000 && EnKucukKod <= 5000) || (EnKucukKod >= 7000 && EnKucukKod <= 8000);
    for (int i = 0; i < Dipnotlar.Count(); ++i) {
        const TDipNot *n = Dipnotlar.Items(i);
        const int kod = MetniTamsayiyaCevir(n->Kod);
        if (!n->DegerVar())
            continue;
        QString bas;
        QString onEk;
        // Standard notes begin with their number and text, then the explanation, then a line break
        // and tab before the values. Note number 3 starts with "3. ".
        if (standart) {
            bas = n->Aciklama + u"\r\n\t"_s;
            onEk = QString::number(n->MaddeNo) + u". "_s + ParantezKapat(n->Madde);
        } else {
            // For these codes the row begins with the note's explanation. Other codes outside the
            // standard ranges, such as 401, begin with an empty column instead, so the values sit
            // one tab further in.
            static const QList<int> metinli = {13, 15, 16, 402, 403};
            bas = metinli.contains(kod) ? n->Aciklama : u"\t"_s;
        }
        if (kod < EnKucukKod || kod > EnBuyukKod)
            continue;
        QStringList degerler;
        // All five values are joined even when some are empty, which keeps the number of tabs the
        // same in every row and the columns aligned.
        for (int d = 1; d <= 5; ++d)
            degerler << n->Deger(d);
        Bolumler.HizliEkle(BolumAdi)->Veriler.HizliEkle(u"deger"_s, onEk + bas + u"\t"_s + degerler.join(u'\t'));
    }
}

namespace {

// Adds a value to the section's own data. Compare oge, which adds it to the section's child list;
// the two give different places in the XML and are not interchangeable.
void veri(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Veriler.HizliEkle(ad, deger);
}
void oge(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Bolumler->VeriEkle(ad, deger);
}
TXMLBolumu *blok(TXMLBolumu *ust, const QString &ad)
{
    return ust->Bolumler->HizliEkle(ad);
}
// Amounts reach the XML through one of three forms: this one, kurus, or TutarMetni directly. They
// differ in the text given for an empty amount, so the choice at each call is part of the output
// format.
QString sifir(Currency c)
{
    return BossaSifirYaz(TutarMetni(c));
}
QString kurus(Currency c)
{
    return BossaSifirKurusYaz(TutarMetni(c));
}

void kisiEkle(TXMLBolumu *genel, const QString &ad, const TKV_Kisi &k)
{
    TXMLBolumu *b = blok(genel, ad);
    veri(b, u"vergiNo"_s, k.VergiNo);
    veri(b, u"soyadi"_s, TurkceBuyukHarfeCevir(k.Soyadi));
    veri(b, u"adi"_s, TurkceBuyukHarfeCevir(k.Adi));
    veri(b, u"tcKimlikNo"_s, k.TCKimlikno);
    veri(b, u"eposta"_s, k.EPosta);
    veri(b, u"alanKodu"_s, k.Telefon_AlanKodu);
    veri(b, u"telNo"_s, k.Telefon_No);
}

// An empty list writes nothing at all, not even the surrounding section. The description is
// written for each row, though only codes 350 and 450 are given one while loading.
void kodluListe(TXMLBolumu *ust, const QString &ad, const QString &satirAdi, const TBaseCollection<TKV_Kodlu> &l)
{
    if (l.Count() == 0)
        return;
    TXMLBolumu *b = blok(ust, ad);
    for (int i = 0; i < l.Count(); ++i) {
        TXMLBolumu *s = blok(b, satirAdi);
        veri(s, u"turu"_s, QString::number(l.Items(i)->Turu));
        veri(s, u"aciklama"_s, l.Items(i)->Aciklama);
        veri(s, u"tutari"_s, sifir(l.Items(i)->Tutari));
    }
}

// Writes one row for each account of the wanted table that has a declaration code and something to
// show in this year or the previous one. The side is compared for the balance sheet only, so
// callers for the income statement may pass any value for it.
void tabloSatirlari(TXMLBolumu *ust, const QString &satirAdi, const TMuhasebeHesapPlani &plan,
                    TMuhHesapPlaniTabloKodu tur, TMuhHesapPlaniTabloHesapTuru taraf)
{
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.Items(i);
        if (h->TabloKodu != tur || h->BeyanKodu.trimmed().isEmpty())
            continue;
        if (tur == htkBilanco && h->fTabloHesapTuru != taraf)
            continue;
        // An account whose own value is zero still counts if it is flagged as containing values
        // below it, so accounts that cancel out are not lost from the table.
        const bool cari = h->TabloHesabiAltDegerIceriyor || h->TabloDegeri != Currency();
        const bool onceki = h->TabloHesabiAltDegerIceriyor_OncekiYil || h->TabloDegeri_OncekiYil != Currency();
        if (!cari && !onceki)
            continue;
        TXMLBolumu *s = blok(ust, satirAdi);
        veri(s, u"kod"_s, tur == htkBilanco ? BilancoBeyanKoduCevir(h->BeyanKodu) : h->BeyanKodu);
        // The two flags go along with the amounts so that each year decides for itself how a zero
        // is written. With 500 last year and nothing this year, the row exists because of onceki,
        // while cd is formatted with cari false.
        veri(s, u"od"_s, GerekirseSifirYaz(TutarMetni(h->TabloDegeri_OncekiYil), onceki));
        veri(s, u"cd"_s, GerekirseSifirYaz(TutarMetni(h->TabloDegeri), cari));
    }
}

// Gives, for example, BilDip_01012020_31122020.xml for the year 2020. No separator is put between
// folder and name, so FirmaYolu has to end with one.
QString dipnotDosyasi(const QString &FirmaYolu, const QString &onek, int Yil)
{
    const QString y = QString::number(Yil);
    return FirmaYolu + onek + u"_0101"_s + y + u"_3112"_s + y + u".xml"_s;
}

} // namespace

// Entry point for one firm and year. False means that the period could not be used, the firm could
// not be loaded, the identity check stopped the work or saving failed; details may be in the error
// list.
bool KurumlarXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream)
{
    // The list is shared, so it is emptied first; otherwise messages of an earlier run would mix
    // with this one.
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(12, Yil, false, false);
    // Checked before the return is loaded, so an unusable period costs no database reads.
    if (donem.GercekDonem < 1)
        return false;
    const TKVBeyannamesi beyan(FirmaKodu, Yil);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    // The folder is needed only when a file will be written; a check or a stream leaves the disk
    // untouched here.
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return KurumlarXmlYaz(klasor, beyan, donem, FirmaYolu, SadeceKontrol, Yil, FirmaKodu, Stream);
}

// Builds the whole document in memory, section by section, and saves it only at the very end. An
// early false therefore leaves no partly written output.
bool KurumlarXmlYaz(const QString &Klasor, const TKVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                    const QString &FirmaYolu, bool SadeceKontrol, int Yil, const QString &FirmaKodu, QIODevice *Stream)
{
    const TFirmaBilgileri firma(FirmaYolu);
    if (!firma.Yuklendi())
        return false;
    // The check runs in every mode, as it stands first in the condition, but its result stops the
    // work only without a stream. Swapping the operands would skip the check for streams.
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    TXMLBelge belge(u"1.0"_s, u"ISO-8859-9"_s);
    belge.DosyaAdi = BeyannameXmlDosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, u"KURUMLAR"_s, 20, Donem.XMLDonem);
    TXMLBolumu *kok = BeyannameBasligiEkle(belge.Bolumler, firma, u"KURUMLAR"_s, 20, u"yillik"_s, Donem, true);
    // The genel section is looked up, not created, so the header call above has to come first and
    // must have added it.
    TXMLBolumu *genel = kok->Bolumler->Bolum(kok->Bolumler->Bul(u"genel"_s));
    if (Beyan.YMM.Var())
        kisiEkle(genel, u"ymm"_s, Beyan.YMM);
    if (Beyan.DarMukellefTemsilcisi.Var())
        kisiEkle(genel, u"darMukellefTemsilcisi"_s, Beyan.DarMukellefTemsilcisi);

    TXMLBolumu *ozel = blok(kok, u"ozel"_s);
    ozel->Zorunlu = true;
    if (Beyan.KurumaBagliIsyerleri.Count() > 0) {
        TXMLBolumu *b = blok(ozel, u"kurumaBagliIsyerleri"_s);
        for (int i = 0; i < Beyan.KurumaBagliIsyerleri.Count(); ++i) {
            TXMLBolumu *s = blok(b, u"isyeri"_s);
            veri(s, u"isyeriTuru"_s, QString::number(Beyan.KurumaBagliIsyerleri.Items(i)->IsyeriTuru));
            veri(s, u"isyeriSayisi"_s, QString::number(Beyan.KurumaBagliIsyerleri.Items(i)->IsyeriSayisi));
        }
    }
    if (Beyan.GecmisYilZararlari.Count() > 0) {
        TXMLBolumu *b = blok(ozel, u"gecmisYilZararlari"_s);
        for (int i = 0; i < Beyan.GecmisYilZararlari.Count(); ++i) {
            const TKV_GecmisYilZarari *z = Beyan.GecmisYilZararlari.Items(i);
            TXMLBolumu *s = blok(b, u"gecmisYilZarari"_s);
            veri(s, u"yil"_s, QString::number(z->Yil));
            veri(s, u"tip"_s, QString::number(z->Tip));
            veri(s, u"zarar"_s, sifir(z->Zarar));
        }
    }

    const TKV_KazancVeIlaveler &ki = Beyan.KazancVeIlaveler;
    TXMLBolumu *kb = blok(ozel, u"kazancVeIlaveler"_s);
    // With neither profit nor loss a single zero profit is written and the loss is left out.
    // Otherwise both are written, so a loss of 300 comes with a profit entry for the zero amount.
    if (ki.TicariBilancoKari == Currency() && ki.TicariBilancoZarari == Currency()) {
        oge(kb, u"ticariBilancoKar"_s, u"0"_s);
    } else {
        oge(kb, u"ticariBilancoKar"_s, TutarMetni(ki.TicariBilancoKari));
        oge(kb, u"ticariBilancoZarar"_s, TutarMetni(ki.TicariBilancoZarari));
    }
    kodluListe(kb, u"ilaveler"_s, u"ilave"_s, Beyan.Ilaveler);
    kodluListe(kb, u"zararOlsaDahiIndirilecek"_s, u"zararIndirilecek"_s, Beyan.ZararOlsaDahiIndirilecekler);
    oge(kb, u"karVeIlavelerToplami"_s, kurus(ki.KarveIlavelerToplami));
    oge(kb, u"cariYilZararToplam"_s, TutarMetni(ki.CariYilZararToplami));
    oge(kb, u"zarar"_s, kurus(ki.Zarar));
    oge(kb, u"kar"_s, kurus(ki.Kar));
    oge(kb, u"digerGecmisYilZararlari"_s, TutarMetni(ki.DigerGecmisYilZararlari));
    oge(kb, u"istisnadanKaynaklananGYZ"_s, TutarMetni(ki.IstisnadanKaynaklananGYZ));
    oge(kb, u"mahsupEdilecekToplamGYZ"_s, TutarMetni(ki.MahsupEdilecekToplamGYZ));
    oge(kb, u"indirimeEsasTutar"_s, kurus(ki.IndirimeEsasTutar));
    kodluListe(kb, u"kazancVarsaIndirilecek"_s, u"kazancsaIndirilecek"_s, Beyan.KazancVarsaIndirilecekler);

    const TKV_VergiBildirimi &v = Beyan.VergiBildirimi;
    TXMLBolumu *vb = blok(ozel, u"vergiBildirimi"_s);
    veri(vb, u"donemSafiKazanc"_s, sifir(v.DonemSafiKazanc));
    veri(vb, u"kvk32AKVMatrah"_s, TutarMetni(v.KVK32AKapsamindaIndirimliKVMatrah));
    veri(vb, u"kvk32AKVOran"_s, TutarMetni(v.KVK32AKapsamindaIndirimliKVOrani));
    veri(vb, u"kvkGecici4KVMatrah"_s, TutarMetni(v.KVK4ve5KapsamindaIndirimliKVMatrah));
    veri(vb, u"kvkGecici4KVOran"_s, TutarMetni(v.KVK4ve5KapsamindaIndirimliKVOrani));
    veri(vb, u"genelOranaTabiMatrah"_s, sifir(v.GenelOranaTabiMatrah));
    veri(vb, u"enflasyonDuzeltmeFark"_s, TutarMetni(v.IsletmedenCekilenEnflasyonDuzFarklari));
    veri(vb, u"devredenCariZarar"_s, kurus(v.DevredenCariZarar));
    veri(vb, u"safiKazancTurkiyeDisi"_s, TutarMetni(v.SafiKazancTurkiyeDisi));
    veri(vb, u"matrah"_s, kurus(v.Matrah));
    veri(vb, u"hesaplananKV"_s, kurus(v.HesaplananKV));
    veri(vb, u"hesaplananVergiInd"_s, kurus(v.HesaplananVergiIndirimi));
    // These rows carry no description, unlike those of kodluListe, hence the separate loop.
    if (Beyan.MahsupedilecekVergiler.Count() > 0) {
        TXMLBolumu *b = blok(vb, u"mahsupEdilecekVergiler"_s);
        for (int i = 0; i < Beyan.MahsupedilecekVergiler.Count(); ++i) {
            TXMLBolumu *s = blok(b, u"mahsupVergi"_s);
            veri(s, u"turu"_s, QString::number(Beyan.MahsupedilecekVergiler.Items(i)->Turu));
            veri(s, u"tutari"_s, sifir(Beyan.MahsupedilecekVergiler.Items(i)->Tutari));
        }
    }
    oge(vb, u"mahsupVergiToplam"_s, kurus(v.MahsupEdilecekVergiToplami));
    oge(vb, u"odenmesiGerekenKV"_s, kurus(v.OdenmesiGerekenKV));
    oge(vb, u"vergiIndMahsub"_s, kurus(v.VergiIndirimiMahsubuSonrasiOdenecekKV));
    oge(vb, u"iadeKVveyaGecici"_s, kurus(v.IadeKVveyaGecici));
    oge(vb, u"iadeKV"_s, kurus(v.IadeKV));
    oge(vb, u"iadeGecici"_s, kurus(v.IadeGecici));
    oge(vb, u"kalanVergiInd"_s, kurus(v.KalanVergiIndirimi));
    oge(vb, u"damgaVergisi"_s, kurus(v.DamgaVergisi));

    oge(ozel, u"kazancinTespitYontemi"_s, QString::number(ki.KazancinTespitYontemi));
    oge(ozel, u"bilancoTip"_s, QString::number(ki.BilancoTipi));

    const TEkBilgiler &e = Beyan.EkBilgiler;
    TXMLBolumu *mb = blok(ozel, u"maliBilgiler"_s);
    veri(mb, u"devredenARGEIndirimi"_s, sifir(e.GelecekYil_ARGE_Indirimi_KVK10));
    veri(mb, u"devredenARGE5746Indirimi"_s, sifir(e.GelecekYil_ARGE_Indirimi_5746));
    veri(mb, u"gelecekYilaDevredenYatirimIndirimi"_s, TutarMetni(e.GelecekYil_Istisna_Mulga19));
    veri(mb, u"tevkifataTabiGelecekYilaDevredenYatirimIndirimi"_s, TutarMetni(e.GelecekYil_Istisna_GVK61));
    veri(mb, u"gelecekYilaDevredenToplamYatirimIndirimi"_s, TutarMetni(e.GelecekYil_Istisna_TOPLAM));
    // Yes is written as 1 and no as 2, not as 0, so a flag that was null in the database appears
    // as 2.
    const auto birIki = [](bool b) { return b ? u"1"_s : u"2"_s; };
    veri(mb, u"kismiBolunme"_s, birIki(e.KismiBolunme));
    veri(mb, u"tamBolunme"_s, birIki(e.TamBolunme));
    veri(mb, u"devir"_s, birIki(e.DevirYapildi));
    veri(mb, u"hisseDegisimi"_s, birIki(e.HisseDegisimi));
    veri(mb, u"ihracatGoturuGider"_s, birIki(e.IhracattaGoturuGider));

    // written only when something goes into it
    TXMLBolumu *ekler = blok(ozel, u"ekler"_s);
    const std::unique_ptr<TMuhasebeHesapPlani> bilanco =
        BilancoHesapPlaniHazirla(FirmaKodu, Yil, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    // Values of the previous year alone are enough, since each row shows both years. If neither
    // year has any, the balance sheet and its notes are both left out.
    if (TabloDegeriVar(bilanco.get()) || OncekiYilTabloDegeriVar(bilanco.get())) {
        tabloSatirlari(blok(ekler, u"tdhpAktif"_s), u"tdhpAktifSatiri"_s, *bilanco, htkBilanco, thtAktif);
        tabloSatirlari(blok(ekler, u"tdhpPasif"_s), u"tdhpPasifSatiri"_s, *bilanco, htkBilanco, thtPasif);
        TDipNotlar notlar;
        notlar.FirmaKodu = FirmaKodu;
        notlar.Yil = Yil;
        notlar.XMLDosyaAdi = dipnotDosyasi(FirmaYolu, u"BilDip"_s, Yil);
        QString mesaj;
        // A failed load only adds a message; the document goes on with whatever notes are there.
        if (!notlar.Yukle(&mesaj))
            BeyannameHataListesi() << mesaj;
        if (notlar.Count() > 0) {
            TXMLBolumleri &d = *blok(ekler, u"tdhpPasifDipnot"_s)->Bolumler;
            const QString s = u"tdhpPasifDipnotSatiri"_s;
            const QString baslik = u"   Açıklama / Döviz Cinsi / Miktar / TL Kuru / Toplam Tutar"_s;
            // The calls below set the printed order, mixing fixed headings with code ranges. The
            // ranges do not overlap, so a note is written at most once; keep it so when adding
            // one. Headings depend only on there being some note, so a heading can stand without
            // rows beneath it.
            DipnotSatirlariEkle(notlar, d, s, {}, 4000, 4007);
            DipnotSatirlariEkle(notlar, d, s, u"7. Kasa ve bankalardaki döviz mevcutları :"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, baslik, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 401, 401);
            DipnotSatirlariEkle(notlar, d, s, u"8. Yurtdışından alacaklar (avanslar dahil) :"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, baslik, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 402, 402);
            DipnotSatirlariEkle(notlar, d, s, u"9. Yurtdışına borçlar (avanslar dahil) :"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, baslik, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 403, 403);
            DipnotSatirlariEkle(notlar, d, s, {}, 4008, 4010);
            DipnotSatirlariEkle(notlar, d, s, u"13. Sermayeyi temsil eden hisse senetlerinin dökümü :"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, u"    Türü / Tertibi / Adedi / Üsleri / Toplam Tutar"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 13, 13);
            DipnotSatirlariEkle(notlar, d, s, {}, 4011, 4011);
            DipnotSatirlariEkle(notlar, d, s,
                                u"15. İşletme sahibinin veya sermayesinin %10 ve daha fazlasına sahip ortakların :"_s,
                                0, 0);
            DipnotSatirlariEkle(notlar, d, s, u"    Adı / Pay Oranı / Pay Tutarı"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 15, 15);
            DipnotSatirlariEkle(notlar, d, s,
                                u"16. Sermayesinin %10 ve daha fazlasına sahip olunan iştirakler ile müessese ve "
                                u"bağlı ortaklıkların :"_s,
                                0, 0);
            DipnotSatirlariEkle(notlar, d, s, u"    Adı / Pay Oranı / Toplam Sermayesi / Son Dönem Karı"_s, 0, 0);
            DipnotSatirlariEkle(notlar, d, s, {}, 16, 16);
            // Takes in all remaining standard codes up to 5000, so a new code above 4011 appears
            // at the end without a change here.
            DipnotSatirlariEkle(notlar, d, s, {}, 4012, 5000);
        }
    }
    const std::unique_ptr<TMuhasebeHesapPlani> gelir =
        GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, true, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    if (TabloDegeriVar(gelir.get()) || OncekiYilTabloDegeriVar(gelir.get())) {
        // The side passed here has no effect, because tabloSatirlari compares it for the balance
        // sheet only.
        tabloSatirlari(blok(ekler, u"tdhpGelirTablosu"_s), u"tdhpGelirTablosuSatiri"_s, *gelir, htkGelirTab,
                       thtTanimsiz);
        TDipNotlar notlar;
        notlar.FirmaKodu = FirmaKodu;
        notlar.Yil = Yil;
        notlar.XMLDosyaAdi = dipnotDosyasi(FirmaYolu, u"GelDip"_s, Yil);
        QString mesaj;
        if (!notlar.Yukle(&mesaj))
            BeyannameHataListesi() << mesaj;
        // One call covers all the notes of this table, as they share the standard layout and need
        // no headings between them.
        if (notlar.Count() > 0)
            DipnotSatirlariEkle(notlar, *blok(ekler, u"tdhpGelirTablosuDipnot"_s)->Bolumler,
                                u"tdhpGelirTablosuDipnotSatiri"_s, {}, 7000, 8000);
    }
    if (Beyan.Ortaklar.Count() > 0) {
        TXMLBolumu *b = blok(ekler, u"kurumOrtaklariYKuruluUyeleri"_s);
        for (int i = 0; i < Beyan.Ortaklar.Count(); ++i) {
            const TKV_Ortak *o = Beyan.Ortaklar.Items(i);
            TXMLBolumu *s = blok(b, u"kurumOrtagi"_s);
            veri(s, u"genelMudur"_s, QString::number(o->GenelMudur));
            veri(s, u"yonetimKuruluUyesi"_s, QString::number(o->YonetimKuruluUyesi));
            veri(s, u"ortak"_s, QString::number(o->Ortak));
            veri(s, u"kanuniTemsilci"_s, QString::number(o->KanuniTemsilci));
            veri(s, u"vkno"_s, o->VergiKimlikNo);
            veri(s, u"unvani"_s, o->Soyadi_Unvani);
            veri(s, u"adi"_s, o->Adi);
            veri(s, u"adresi"_s, o->Adresi);
            veri(s, u"tcKimlikNo"_s, o->TCKimlikNo);
            veri(s, u"irtibatTelNo"_s, o->IrtibatTelNo);
            veri(s, u"hisseOrani"_s, TutarMetni(o->HisseOrani));
        }
    }
    const TKanunenKabulEdilmeyenGiderler &g = Beyan.KanunenKabulEdilmeyenGiderler;
    // The stored total decides for the whole block: at zero or below, none of the single rows are
    // written.
    if (g.Toplam > Currency()) {
        TXMLBolumu *b = blok(ekler, u"kanunenKabulEdilmeyenGiderler"_s);
        // Splits the layouts by year. Up to 2016 rows 6 and 13 belong to this block; from 2017 on
        // they are left out, and the other expenses go to the separate block below.
        const bool eski = Yil < 2017;
        const struct
        {
            const char *Kod;
            Currency Tutar;
            bool Yaz;
        } satirlar[] = {{"1", g.KVK_11, true},
                        {"2", g.VUK_Karsiliklar, true},
                        {"3", g.VUK_Reeskontlar, true},
                        {"4", g.VUK_Amortismanlar, true},
                        {"5", g.K5510, true},
                        {"6", g.K6111, eski},
                        {"7", g.BagisveYardimlar, true},
                        {"8", g.GVK75, true},
                        {"9", g.KDV30d, true},
                        {"10", g.K6802, true},
                        {"11", g.MTV14, true},
                        {"12", g.IstisnaZarar, true},
                        {"13", g.Diger, eski},
                        {"15", g.K6736, true},
                        {"14", g.Toplam, true}};
        for (const auto &r : satirlar) {
            // A row needs both its year and an amount above zero. The table is in output order, so
            // the total with code 14 comes last, after code 15.
            if (!r.Yaz || r.Tutar <= Currency())
                continue;
            TXMLBolumu *s = blok(b, u"kanunenKabulEdilmeyenGiderlerSatiri"_s);
            veri(s, u"kod"_s, QString::fromLatin1(r.Kod));
            veri(s, u"tutar"_s, TutarMetni(r.Tutar));
        }
    }
    // The counterpart of eski, so Diger does not appear in both blocks. For 2016 it is row 13
    // above, without its explanation; for 2017 it is written here with it.
    if (Yil > 2016 && g.Diger + g.Diger2 > Currency()) {
        TXMLBolumu *b = blok(ekler, u"kanunenKabulEdilmeyenGiderlerDiger"_s);
        for (const auto &[tutar, aciklama] :
             {std::pair{g.Diger, g.Diger_Aciklama}, std::pair{g.Diger2, g.Diger2_Aciklama}}) {
            // The test above looks at the sum, so each amount is tested again: with 0 and 250 the
            // block holds one row. Both kinds carry the code 13 and differ by their explanation.
            if (tutar <= Currency())
                continue;
            TXMLBolumu *s = blok(b, u"kanunenKabulEdilmeyenGiderDiger"_s);
            veri(s, u"diger"_s, u"13"_s);
            veri(s, u"digerAciklama"_s, aciklama);
            veri(s, u"digerGiderinTutari"_s, TutarMetni(tutar));
        }
    }

    // A check stops only here, after everything has been built, so that problems met on the way,
    // such as notes that fail to load, are already in the error list. It also takes precedence
    // over a stream, which then stays unwritten.
    if (SadeceKontrol)
        return true;
    // With a stream the document goes there and DosyaAdi is not used for a file of its own; the
    // caller gets the result of the save either way.
    if (Stream)
        return belge.YiginKaydet(Stream, false);
    return belge.Kaydet();
}

} // namespace KVBeyan
