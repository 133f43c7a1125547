#include "beyanlar/vergi/KVBeyan.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlTipler.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "ledger/DipNot.h"
#include "ledger/MaliTablolar.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace KVBeyan {

bool TKV_Kisi::Var() const
{
    return !VergiNo.trimmed().isEmpty() || !(Adi.trimmed() + Soyadi.trimmed()).isEmpty();
}

namespace {

struct TKodAlani
{
    quint16 Kod;
    const char *Sutun;
};

void kodluEkle(TBaseCollection<TKV_Kodlu> &liste, const QVariantMap &k, std::initializer_list<TKodAlani> alanlar)
{
    for (const TKodAlani &a : alanlar) {
        const Currency tutar = SatirTutari(k, QString::fromLatin1(a.Sutun));
        if (tutar == Currency())
            continue;
        TKV_Kodlu *i = liste.Add();
        i->Turu = a.Kod;
        i->Tutari = tutar;
    }
}

bool tarihDolu(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && d.year() > 1900;
}

} // namespace

TKVBeyannamesi::TKVBeyannamesi(const QString &FirmaKodu, int Yil)
{
    const QList<QVariantMap> kayitlar = VergiTablosuSatirlari(u"PEL_BYN_KURUMLAR"_s, FirmaKodu, Yil);
    const QVariantMap k = kayitlar.isEmpty() ? QVariantMap() : kayitlar.first();
    const auto t = [&k](const char *c) { return SatirTutari(k, QString::fromLatin1(c)); };
    const auto m = [&k](const char *c) { return SatirMetni(k, QString::fromLatin1(c)); };

    TAdiSOyadi ad;
    AdSoyadAyir(m("YMM_ADI_SOYADI"), 30, ad);
    YMM.Adi = ad.Adi;
    YMM.Soyadi = ad.Soyadi;
    YMM.VergiNo = m("YMM_VERGI_NO");
    YMM.TCKimlikno = m("YMM_TCKIMLIK");
    YMM.EPosta = m("YMM_EPOSTA");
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
    for (const QVariantMap &s :
         VergiTablosuSatirlari(u"PEL_SUBELER"_s, FirmaKodu, Yil, u"COALESCE(ISYERI_TURU, 0) <> 6"_s)) {
        const QVariant acilis = s.value(u"ACILIS_TARIHI"_s), kapanis = s.value(u"KAPANIS_TARIHI"_s);
        if (tarihDolu(acilis) && acilis.toDate() > yilSonu)
            continue;
        if (tarihDolu(kapanis) && kapanis.toDate() < yilBasi)
            continue;
        const int tur = SatirTamsayisi(s, u"ISYERI_TURU"_s);
        if (tur >= 0 && tur < 12)
            ++sayac[tur];
    }
    for (const auto &[tur, kod] : {std::pair{0, 101}, {2, 102}, {4, 103}, {1, 104}, {3, 105}, {5, 106}}) {
        if (sayac[tur] == 0)
            continue;
        TKV_KurumaBagliIsyeri *i = KurumaBagliIsyerleri.Add();
        i->IsyeriTuru = quint16(kod);
        i->IsyeriSayisi = sayac[tur];
    }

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
    KKEGKalemleriniOku(g, k);
    g.Diger = t("KKEG_DIGER");
    g.Diger2 = t("KKEG_DIGER2");
    g.Toplam = t("KKEG_TOPLAM");
    g.Diger_Aciklama = m("KKEG_DIGER_ACIKLAMA");
    g.Diger2_Aciklama = m("KKEG_DOGER2_ACIKLAMA");
    g.DigerlerDahilToplam = g.Toplam + g.Diger + g.Diger2;

    TEkBilgiler &e = EkBilgiler;
    e.GelecekYil_ARGE_Indirimi_KVK10 = t("MALI_GEL_YIL_D_ARG_KVK10");
    e.GelecekYil_ARGE_Indirimi_5746 = t("MALI_GEL_YIL_DEV_ARG_5746");
    e.GelecekYil_ARGE_Toplam = t("MALI_GEL_YILTOPLAM_ARGE");
    e.GelecekYil_Istisna_Mulga19 = t("MALI_GVK_MULGA");
    e.GelecekYil_Istisna_GVK61 = t("MALI_GVK_GECICI_61");
    e.GelecekYil_Istisna_TOPLAM = t("MALI_GEL_YIL_DEV_TOP_ISTI");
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
        for (const char *c : {"IKAMETGAH_ADRESI1", "IKAMETGAH_ADRESI2", "IKAMETGAH_ADRESI3"})
            if (!om(c).trimmed().isEmpty())
                adres << om(c).trimmed();
        r->Adresi = adres.join(u' ');
        r->TCKimlikNo = om("KIMLIK_TC_NO");
        QString tel = om("IS_TELEFONU");
        if (tel.trimmed().isEmpty())
            tel = om("EV_TELEFONU");
        if (tel.trimmed().isEmpty())
            tel = om("CEP_TELEFONU");
        QString onEk, alan, numara;
        TelefonNoAlanVeNumarayaBol(tel, onEk, alan, numara);
        r->IrtibatTelNo = (alan + numara).left(10);
        const QVariant hisse = o.value(u"HISSE_ORANI"_s);
        r->HisseOrani = hisse.isNull() ? Currency() : Currency::Ondalikli(hisse.toDouble());
    }
}

QString BilancoBeyanKoduCevir(const QString &Kod)
{
    if (Kod == u"1018"_s)
        return u"1019"_s;
    if (Kod == u"1019"_s)
        return u"1018"_s;
    return Kod;
}

QStringList DipnotSatirlari(const TDipNotlar &Dipnotlar, const QString &SabitMetin, int EnKucukKod, int EnBuyukKod)
{
    if (!SabitMetin.isEmpty())
        return {SabitMetin};
    QStringList satirlar;
    const bool standart = (EnKucukKod >= 4000 && EnKucukKod <= 5000) || (EnKucukKod >= 7000 && EnKucukKod <= 8000);
    for (int i = 0; i < Dipnotlar.Count(); ++i) {
        const TDipNot *n = Dipnotlar.Items(i);
        const int kod = MetniTamsayiyaCevir(n->Kod);
        if (!n->DegerVar())
            continue;
        QString bas;
        QString onEk;
        if (standart) {
            bas = n->Aciklama + u"\r\n\t"_s;
            onEk = QString::number(n->MaddeNo) + u". "_s + ParantezKapat(n->Madde);
        } else {
            static const QList<int> metinli = {13, 15, 16, 402, 403};
            bas = metinli.contains(kod) ? n->Aciklama : u"\t"_s;
        }
        if (kod < EnKucukKod || kod > EnBuyukKod)
            continue;
        QStringList degerler;
        for (int d = 1; d <= 5; ++d)
            degerler << n->Deger(d);
        const QString satir = onEk + bas + u"\t"_s + degerler.join(u'\t');
        // a row of blanks only was never written
        if (!satir.trimmed().isEmpty())
            satirlar << satir;
    }
    return satirlar;
}

namespace {

// A list's new row.
TXmlOge *satir(TXmlOge *ust, const QString &liste)
{
    return ust->Liste(liste)->Add();
}

void kisi(TXmlOge *blok, const TKV_Kisi &k)
{
    KisiDoldur(blok, k.VergiNo, k.Soyadi, k.Adi, k.TCKimlikno, k.EPosta, k.Telefon_AlanKodu, k.Telefon_No);
}

// A list of coded amounts by its path below the block and its item's members; only the lists of the deductions
// carry a description, and not in every version.
struct TKodluListe
{
    const char *Liste, *Turu, *Aciklama, *Tutari;
};

void kodluListe(TXmlOge *ust, const TKodluListe &u, const TBaseCollection<TKV_Kodlu> &l)
{
    for (int i = 0; i < l.Count(); ++i) {
        TXmlOge *s = satir(ust, u.Liste);
        MetinAta(s, u.Turu, QString::number(l.Items(i)->Turu));
        if (u.Aciklama && s->Bul(u.Aciklama))
            MetinAta(s, u.Aciklama, l.Items(i)->Aciklama);
        TutarAta(s, u.Tutari, l.Items(i)->Tutari, true);
    }
}

// A table's list by its path below the annexes and its item's members.
struct TTabloListesi
{
    const char *Liste, *Kod, *Od, *Cd;
};

void tabloSatirlari(TXmlOge *ekler, const TTabloListesi &u, const TMuhasebeHesapPlani &plan,
                    TMuhHesapPlaniTabloKodu tur, TMuhHesapPlaniTabloHesapTuru taraf)
{
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.Items(i);
        if (h->TabloKodu != tur || h->BeyanKodu.trimmed().isEmpty())
            continue;
        if (tur == htkBilanco && h->fTabloHesapTuru != taraf)
            continue;
        const bool cari = h->TabloHesabiAltDegerIceriyor || h->TabloDegeri != Currency();
        const bool onceki = h->TabloHesabiAltDegerIceriyor_OncekiYil || h->TabloDegeri_OncekiYil != Currency();
        if (!cari && !onceki)
            continue;
        TXmlOge *s = satir(ekler, u.Liste);
        MetinAta(s, u.Kod, tur == htkBilanco ? BilancoBeyanKoduCevir(h->BeyanKodu) : h->BeyanKodu);
        TutarAta(s, u.Od, h->TabloDegeri_OncekiYil, onceki);
        TutarAta(s, u.Cd, h->TabloDegeri, cari);
    }
}

void dipnotSatirlari(TXmlOge *ekler, const char *liste, const char *deger, const QStringList &satirlar)
{
    for (const QString &metin : satirlar)
        MetinAta(satir(ekler, liste), deger, metin);
}

QString dipnotDosyasi(const QString &FirmaYolu, const QString &onek, int Yil)
{
    const QString y = QString::number(Yil);
    return FirmaYolu + onek + u"_0101"_s + y + u"_3112"_s + y + u".xml"_s;
}

// The balance sheet's footnotes: the notes of each group after their fixed texts.
QStringList bilancoDipnotlari(const TDipNotlar &notlar)
{
    const QString baslik = u"   Açıklama / Döviz Cinsi / Miktar / TL Kuru / Toplam Tutar"_s;
    const struct
    {
        QString Sabit;
        int EnKucuk, EnBuyuk;
    } gruplar[] = {
        {{}, 4000, 4007},
        {u"7. Kasa ve bankalardaki döviz mevcutları :"_s, 0, 0},
        {baslik, 0, 0},
        {{}, 401, 401},
        {u"8. Yurtdışından alacaklar (avanslar dahil) :"_s, 0, 0},
        {baslik, 0, 0},
        {{}, 402, 402},
        {u"9. Yurtdışına borçlar (avanslar dahil) :"_s, 0, 0},
        {baslik, 0, 0},
        {{}, 403, 403},
        {{}, 4008, 4010},
        {u"13. Sermayeyi temsil eden hisse senetlerinin dökümü :"_s, 0, 0},
        {u"    Türü / Tertibi / Adedi / Üsleri / Toplam Tutar"_s, 0, 0},
        {{}, 13, 13},
        {{}, 4011, 4011},
        {u"15. İşletme sahibinin veya sermayesinin %10 ve daha fazlasına sahip ortakların :"_s, 0, 0},
        {u"    Adı / Pay Oranı / Pay Tutarı"_s, 0, 0},
        {{}, 15, 15},
        {u"16. Sermayesinin %10 ve daha fazlasına sahip olunan iştirakler ile müessese ve bağlı ortaklıkların :"_s, 0,
         0},
        {u"    Adı / Pay Oranı / Toplam Sermayesi / Son Dönem Karı"_s, 0, 0},
        {{}, 16, 16},
        {{}, 4012, 5000},
    };
    QStringList satirlar;
    for (const auto &g : gruplar)
        satirlar << DipnotSatirlari(notlar, g.Sabit, g.EnKucuk, g.EnBuyuk);
    return satirlar;
}

// The firm's stored footnotes of the year; a file that cannot be read is named in the error list.
void dipnotlariYukle(TDipNotlar &notlar, const QString &FirmaKodu, int Yil, const QString &dosya)
{
    notlar.FirmaKodu = FirmaKodu;
    notlar.Yil = Yil;
    notlar.XMLDosyaAdi = dosya;
    QString mesaj;
    if (!notlar.Yukle(&mesaj))
        BeyannameHataListesi() << mesaj;
}

void eklerDoldur(TXmlOge *ekler, const TKVBeyannamesi &Beyan, const QString &FirmaYolu, int Yil,
                 const QString &FirmaKodu)
{
    namespace ek = kurumlar::ozel::ekler;
    const std::unique_ptr<TMuhasebeHesapPlani> bilanco =
        BilancoHesapPlaniHazirla(FirmaKodu, Yil, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    if (TabloDegeriVar(bilanco.get()) || OncekiYilTabloDegeriVar(bilanco.get())) {
        tabloSatirlari(ekler, {ek::uye::tdhpAktif, ek::tdhpAktif::kod, ek::tdhpAktif::od, ek::tdhpAktif::cd}, *bilanco,
                       htkBilanco, thtAktif);
        tabloSatirlari(ekler, {ek::uye::tdhpPasif, ek::tdhpPasif::kod, ek::tdhpPasif::od, ek::tdhpPasif::cd}, *bilanco,
                       htkBilanco, thtPasif);
        TDipNotlar notlar;
        dipnotlariYukle(notlar, FirmaKodu, Yil, dipnotDosyasi(FirmaYolu, u"BilDip"_s, Yil));
        if (notlar.Count() > 0)
            dipnotSatirlari(ekler, ek::uye::tdhpPasifDipnot, ek::tdhpPasifDipnot::deger, bilancoDipnotlari(notlar));
    }
    const std::unique_ptr<TMuhasebeHesapPlani> gelir =
        GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, true, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    if (TabloDegeriVar(gelir.get()) || OncekiYilTabloDegeriVar(gelir.get())) {
        tabloSatirlari(
            ekler,
            {ek::uye::tdhpGelirTablosu, ek::tdhpGelirTablosu::kod, ek::tdhpGelirTablosu::od, ek::tdhpGelirTablosu::cd},
            *gelir, htkGelirTab, thtTanimsiz);
        TDipNotlar notlar;
        dipnotlariYukle(notlar, FirmaKodu, Yil, dipnotDosyasi(FirmaYolu, u"GelDip"_s, Yil));
        if (notlar.Count() > 0)
            dipnotSatirlari(ekler, ek::uye::tdhpGelirTablosuDipnot, ek::tdhpGelirTablosuDipnot::deger,
                            DipnotSatirlari(notlar, {}, 7000, 8000));
    }
    for (int i = 0; i < Beyan.Ortaklar.Count(); ++i) {
        const TKV_Ortak *o = Beyan.Ortaklar.Items(i);
        TXmlOge *s = satir(ekler, ek::uye::kurumOrtaklariYKuruluUyeleri);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::genelMudur, QString::number(o->GenelMudur));
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::yonetimKuruluUyesi, QString::number(o->YonetimKuruluUyesi));
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::ortak, QString::number(o->Ortak));
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::kanuniTemsilci, QString::number(o->KanuniTemsilci));
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::vkno, o->VergiKimlikNo);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::unvani, o->Soyadi_Unvani);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::adi, o->Adi);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::adresi, o->Adresi);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::tcKimlikNo, o->TCKimlikNo);
        MetinAta(s, ek::kurumOrtaklariYKuruluUyeleri::irtibatTelNo, o->IrtibatTelNo);
        TutarAta(s, ek::kurumOrtaklariYKuruluUyeleri::hisseOrani, o->HisseOrani);
    }
    const TKanunenKabulEdilmeyenGiderler &g = Beyan.KanunenKabulEdilmeyenGiderler;
    if (g.Toplam > Currency()) {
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
            if (!r.Yaz || r.Tutar <= Currency())
                continue;
            TXmlOge *s = satir(ekler, ek::uye::kanunenKabulEdilmeyenGiderler);
            MetinAta(s, ek::kanunenKabulEdilmeyenGiderler::kod, QString::fromLatin1(r.Kod));
            TutarAta(s, ek::kanunenKabulEdilmeyenGiderler::tutar, r.Tutar);
        }
    }
    if (Yil > 2016 && g.Diger + g.Diger2 > Currency()) {
        for (const auto &[tutar, aciklama] :
             {std::pair{g.Diger, g.Diger_Aciklama}, std::pair{g.Diger2, g.Diger2_Aciklama}}) {
            if (tutar <= Currency())
                continue;
            TXmlOge *s = satir(ekler, ek::uye::kanunenKabulEdilmeyenGiderlerDiger);
            MetinAta(s, ek::kanunenKabulEdilmeyenGiderlerDiger::diger, u"13"_s);
            MetinAta(s, ek::kanunenKabulEdilmeyenGiderlerDiger::digerAciklama, aciklama);
            TutarAta(s, ek::kanunenKabulEdilmeyenGiderlerDiger::digerGiderinTutari, tutar);
        }
    }
}

} // namespace

bool KurumlarXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream)
{
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(12, Yil, false, false);
    if (donem.GercekDonem < 1)
        return false;
    const TKVBeyannamesi beyan(FirmaKodu, Yil);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return KurumlarXmlYaz(klasor, beyan, donem, FirmaYolu, SadeceKontrol, Yil, FirmaKodu, Stream);
}

bool KurumlarXmlYaz(const QString &Klasor, const TKVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                    const QString &FirmaYolu, bool SadeceKontrol, int Yil, const QString &FirmaKodu, QIODevice *Stream)
{
    const TFirmaBilgileri firma(FirmaYolu);
    if (!firma.Yuklendi())
        return false;
    // the version the list gives for the return's due day, counted from the year's December
    TBeyanDolgusu dolgu(u"KURUMLAR"_s, BeyanSurumGunu(u"KURUMLAR"_s, QDate(Yil, 12, 1)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    dolgu.BaslikDoldur(firma, u"yillik"_s, Donem, true);
    TXmlOge *kok = dolgu.Kok();
    if (Beyan.YMM.Var())
        kisi(kok->Oge(kurumlar::genel::ymm::yol), Beyan.YMM);
    if (Beyan.DarMukellefTemsilcisi.Var())
        kisi(kok->Oge(kurumlar::genel::darMukellefTemsilcisi::yol), Beyan.DarMukellefTemsilcisi);

    TXmlOge *ozel = kok->Oge(kurumlar::ozel::yol);
    for (int i = 0; i < Beyan.KurumaBagliIsyerleri.Count(); ++i) {
        TXmlOge *s = satir(ozel, kurumlar::ozel::uye::kurumaBagliIsyerleri);
        MetinAta(s, kurumlar::ozel::kurumaBagliIsyerleri::isyeriTuru,
                 QString::number(Beyan.KurumaBagliIsyerleri.Items(i)->IsyeriTuru));
        SayiAta(s, kurumlar::ozel::kurumaBagliIsyerleri::isyeriSayisi,
                Beyan.KurumaBagliIsyerleri.Items(i)->IsyeriSayisi);
    }
    for (int i = 0; i < Beyan.GecmisYilZararlari.Count(); ++i) {
        const TKV_GecmisYilZarari *z = Beyan.GecmisYilZararlari.Items(i);
        TXmlOge *s = satir(ozel, kurumlar::ozel::uye::gecmisYilZararlari);
        SayiAta(s, kurumlar::ozel::gecmisYilZararlari::yil, z->Yil);
        MetinAta(s, kurumlar::ozel::gecmisYilZararlari::tip, QString::number(z->Tip));
        TutarAta(s, kurumlar::ozel::gecmisYilZararlari::zarar, z->Zarar, true);
    }

    const TKV_KazancVeIlaveler &ki = Beyan.KazancVeIlaveler;
    namespace kv = kurumlar::ozel::kazancVeIlaveler;
    TXmlOge *kb = kok->Oge(kv::yol);
    // neither profit nor loss: a single zero profit
    const bool karZararYok = ki.TicariBilancoKari == Currency() && ki.TicariBilancoZarari == Currency();
    TutarAta(kb, kv::uye::ticariBilancoKar, ki.TicariBilancoKari, karZararYok);
    TutarAta(kb, kv::uye::ticariBilancoZarar, ki.TicariBilancoZarari);
    kodluListe(kb, {kv::uye::ilaveler, kv::ilaveler::turu, nullptr, kv::ilaveler::tutari}, Beyan.Ilaveler);
    kodluListe(kb,
               {kv::uye::zararOlsaDahiIndirilecek, kv::zararOlsaDahiIndirilecek::turu,
                kv::zararOlsaDahiIndirilecek::aciklama, kv::zararOlsaDahiIndirilecek::tutari},
               Beyan.ZararOlsaDahiIndirilecekler);
    TutarAta(kb, kv::uye::karVeIlavelerToplami, ki.KarveIlavelerToplami, true);
    TutarAta(kb, kv::uye::cariYilZararToplam, ki.CariYilZararToplami);
    TutarAta(kb, kv::uye::zarar, ki.Zarar, true);
    TutarAta(kb, kv::uye::kar, ki.Kar, true);
    TutarAta(kb, kv::uye::digerGecmisYilZararlari, ki.DigerGecmisYilZararlari);
    TutarAta(kb, kv::uye::istisnadanKaynaklananGYZ, ki.IstisnadanKaynaklananGYZ);
    TutarAta(kb, kv::uye::mahsupEdilecekToplamGYZ, ki.MahsupEdilecekToplamGYZ);
    TutarAta(kb, kv::uye::indirimeEsasTutar, ki.IndirimeEsasTutar, true);
    kodluListe(kb,
               {kv::uye::kazancVarsaIndirilecek, kv::kazancVarsaIndirilecek::turu, kv::kazancVarsaIndirilecek::aciklama,
                kv::kazancVarsaIndirilecek::tutari},
               Beyan.KazancVarsaIndirilecekler);

    const TKV_VergiBildirimi &v = Beyan.VergiBildirimi;
    TXmlOge *vb = kok->Oge(kurumlar::ozel::vergiBildirimi::yol);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::donemSafiKazanc, v.DonemSafiKazanc, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::kvk32AKVMatrah, v.KVK32AKapsamindaIndirimliKVMatrah);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::kvk32AKVOran, v.KVK32AKapsamindaIndirimliKVOrani);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::kvkGecici4KVMatrah, v.KVK4ve5KapsamindaIndirimliKVMatrah);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::kvkGecici4KVOran, v.KVK4ve5KapsamindaIndirimliKVOrani);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::genelOranaTabiMatrah, v.GenelOranaTabiMatrah, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::enflasyonDuzeltmeFark, v.IsletmedenCekilenEnflasyonDuzFarklari);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::devredenCariZarar, v.DevredenCariZarar, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::safiKazancTurkiyeDisi, v.SafiKazancTurkiyeDisi);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::matrah, v.Matrah, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::hesaplananKV, v.HesaplananKV, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::hesaplananVergiInd, v.HesaplananVergiIndirimi, true);
    for (int i = 0; i < Beyan.MahsupedilecekVergiler.Count(); ++i) {
        TXmlOge *s = satir(vb, kurumlar::ozel::vergiBildirimi::uye::mahsupEdilecekVergiler);
        MetinAta(s, kurumlar::ozel::vergiBildirimi::mahsupEdilecekVergiler::turu,
                 QString::number(Beyan.MahsupedilecekVergiler.Items(i)->Turu));
        TutarAta(s, kurumlar::ozel::vergiBildirimi::mahsupEdilecekVergiler::tutari,
                 Beyan.MahsupedilecekVergiler.Items(i)->Tutari, true);
    }
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::mahsupVergiToplam, v.MahsupEdilecekVergiToplami, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::odenmesiGerekenKV, v.OdenmesiGerekenKV, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::vergiIndMahsub, v.VergiIndirimiMahsubuSonrasiOdenecekKV, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::iadeKVveyaGecici, v.IadeKVveyaGecici, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::iadeKV, v.IadeKV, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::iadeGecici, v.IadeGecici, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::kalanVergiInd, v.KalanVergiIndirimi, true);
    TutarAta(vb, kurumlar::ozel::vergiBildirimi::uye::damgaVergisi, v.DamgaVergisi, true);

    MetinAta(ozel, kurumlar::ozel::uye::kazancinTespitYontemi, QString::number(ki.KazancinTespitYontemi));
    MetinAta(ozel, kurumlar::ozel::uye::bilancoTip, QString::number(ki.BilancoTipi));

    const TEkBilgiler &e = Beyan.EkBilgiler;
    TXmlOge *mb = kok->Oge(kurumlar::ozel::maliBilgiler::yol);
    TutarAta(mb, kurumlar::ozel::maliBilgiler::uye::devredenARGEIndirimi, e.GelecekYil_ARGE_Indirimi_KVK10, true);
    TutarAta(mb, kurumlar::ozel::maliBilgiler::uye::devredenARGE5746Indirimi, e.GelecekYil_ARGE_Indirimi_5746, true);
    TutarAta(mb, kurumlar::ozel::maliBilgiler::uye::gelecekYilaDevredenYatirimIndirimi, e.GelecekYil_Istisna_Mulga19);
    TutarAta(mb, kurumlar::ozel::maliBilgiler::uye::tevkifataTabiGelecekYilaDevredenYatirimIndirimi,
             e.GelecekYil_Istisna_GVK61);
    TutarAta(mb, kurumlar::ozel::maliBilgiler::uye::gelecekYilaDevredenToplamYatirimIndirimi,
             e.GelecekYil_Istisna_TOPLAM);
    const auto birIki = [](bool b) { return b ? 1 : 2; };
    SayiAta(mb, kurumlar::ozel::maliBilgiler::uye::kismiBolunme, birIki(e.KismiBolunme));
    SayiAta(mb, kurumlar::ozel::maliBilgiler::uye::tamBolunme, birIki(e.TamBolunme));
    SayiAta(mb, kurumlar::ozel::maliBilgiler::uye::devir, birIki(e.DevirYapildi));
    SayiAta(mb, kurumlar::ozel::maliBilgiler::uye::hisseDegisimi, birIki(e.HisseDegisimi));
    SayiAta(mb, kurumlar::ozel::maliBilgiler::uye::ihracatGoturuGider, birIki(e.IhracattaGoturuGider));

    // the annexes' block is written only when something goes into it
    eklerDoldur(kok->Oge(kurumlar::ozel::ekler::yol), Beyan, FirmaYolu, Yil, FirmaKodu);

    if (SadeceKontrol)
        return true;
    if (Stream)
        return dolgu.Yaz(Stream);
    return dolgu.Kaydet(dolgu.DosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, Donem.XMLDonem));
}

} // namespace KVBeyan
