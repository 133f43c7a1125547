#include "declarations/vergi/YGVBeyan.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "declarations/beyanname/BasitXml.h"
#include "declarations/vergi/VergiDegerleri.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaBilgileri.h"
#include "ledger/MaliTablolar.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDir>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace YGVBeyan {

namespace {

QVariantMap ilkSatir(const QString &tablo, const QString &FirmaKodu, int Yil)
{
    const QList<QVariantMap> s = VergiTablosuSatirlari(tablo, FirmaKodu, Yil);
    return s.isEmpty() ? QVariantMap() : s.first();
}

// the absolute sum of the columns is not 0
bool dolu(const QVariantMap &s, const QStringList &sutunlar)
{
    Currency t;
    for (const QString &c : sutunlar)
        t += MutlakTutar(SatirTutari(s, c));
    return t != Currency();
}

QStringList sutunlar(const QString &onek, std::initializer_list<int> sonlar)
{
    QStringList l;
    for (int n : sonlar)
        l << onek + QString::number(n);
    return l;
}

} // namespace

TYGVBeyannamesi::TYGVBeyannamesi(const QString &FirmaKodu, int Yil, bool BilancoyaTabi)
{
    const QVariantMap g = ilkSatir(u"PEL_BYN_GELIR"_s, FirmaKodu, Yil);
    const QVariantMap e1 = ilkSatir(u"PEL_BYN_GELIR_EK1"_s, FirmaKodu, Yil);
    const QVariantMap e2 = ilkSatir(u"PEL_BYN_GELIR_EK2"_s, FirmaKodu, Yil);
    const auto t = [](const QVariantMap &s, const QString &c) { return SatirTutari(s, c); };
    const auto m = [](const QVariantMap &s, const QString &c) { return SatirMetni(s, c); };

    YMM.AdiSoyadi = TurkceBuyukHarfeCevir(m(g, u"YMM_ADI_SOYADI"_s));
    YMM.VergiNo = m(g, u"YMM_VERGI_KIMLIK_NO"_s);
    YMM.MuhurNo = m(g, u"YMM_MUHUR_NO"_s);
    YMM.TCKimlikNo = m(g, u"YMM_TC_KIMLIKNO"_s);
    YMM.EPosta = m(g, u"YMM_E_POSTA"_s);
    TelefonNoAyir(m(g, u"YMM_TELEFON_NO"_s), YMM.TelefonNo);

    TFBModuller moduller;
    FirmaModulleriAl(FirmaKodu, Yil, moduller);
    const bool sMeslek = moduller.SMeslek;

    const QVariantMap f = ilkSatir(u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    QString firmaAdi = m(f, u"UNVANI"_s).trimmed();
    if (firmaAdi.isEmpty())
        firmaAdi = m(f, u"ADI"_s).trimmed() + u" "_s + m(f, u"SOYADI"_s).trimmed();
    const QString faaliyet = m(f, u"FAALIYET_KODU"_s);
    static const QHash<int, QString> kurumlar = {{2, u"101"_s}, {1, u"102"_s}, {3, u"103"_s}, {4, u"104"_s}};
    const int kurum = SatirTamsayisi(f, u"ISVEREN_BAG_OLDUGU_KURUM"_s);
    const QString sicil = m(f, u"ISVEREN_SICIL_NO"_s);
    if (kurumlar.contains(kurum) && !sicil.trimmed().isEmpty()) {
        TYGV_BagliOlduguKurum *k = SosyalGuvenlikKurumlari.Add();
        k->KurumAdi = kurumlar.value(kurum);
        k->KurumNo = sicil;
    }
    const QString oda = m(f, u"ESNAF_ODA_ADI"_s), odaNo = m(f, u"ESNAF_ODA_SIC_NO"_s);
    if (!oda.trimmed().isEmpty() && !odaNo.trimmed().isEmpty()) {
        TYGV_BagliOlduguKurum *k = MeslekiTesekkuller.Add();
        k->KurumAdi = oda.left(30);
        k->KurumNo = odaNo;
    }

    const QString ek = BilancoyaTabi ? u"802"_s : u"801"_s;
    for (int satir : {11, 12}) {
        const QString o = u"TABLO_II_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {5, 6, 7})))
            continue;
        TYGV_TicariKazanc *k = TicariKazanclar.Add();
        k->Unvani = m(e1, o + u"2"_s);
        k->FaaliyetKonusu = m(e1, o + u"3"_s);
        k->PayOrani = t(e1, o + u"4"_s);
        k->Kar = t(e1, o + u"5"_s);
        k->Zarar = t(e1, o + u"6"_s);
        k->KesilenGelirVergisi = t(e1, o + u"7"_s);
        k->VerilenEk = ek;
    }
    if (TicariKazanclar.Count() > 0 || !sMeslek || dolu(e1, sutunlar(u"TABLO_II_10_"_s, {5, 6, 7}))) {
        TYGV_TicariKazanc *k = TicariKazanclar.Add();
        k->Unvani = m(e1, u"TABLO_II_10_2"_s).trimmed().isEmpty() ? firmaAdi : m(e1, u"TABLO_II_10_2"_s);
        k->FaaliyetKonusu = m(e1, u"TABLO_II_10_3"_s).trimmed().isEmpty() ? faaliyet : m(e1, u"TABLO_II_10_3"_s);
        k->PayOrani = t(e1, u"TABLO_II_10_4"_s);
        if (k->PayOrani == Currency())
            k->PayOrani = Currency::Tamsayi(100);
        k->Kar = t(e1, u"TABLO_II_10_5"_s);
        k->Zarar = t(e1, u"TABLO_II_10_6"_s);
        k->KesilenGelirVergisi = t(e1, u"TABLO_II_10_7"_s);
        k->VerilenEk = ek;
    }

    const struct
    {
        const char *Tur, *Sutun;
        bool SadeceArti;
    } istisnalar[] = {{"301", "D_ISTISNALAR_EGITIM", true},
                      {"302", "D_ISTISNALAR_SER_BOLGE", false},
                      {"303", "D_ISTISNALAR_4325_VE_4691", false},
                      {"304", "D_ISTISNALAR_BOS_TUTAR1", false},
                      {"305", "D_ISTISNALAR_BOS_TUTAR2", false}};
    for (const auto &i : istisnalar) {
        const Currency tutar = t(e2, QString::fromLatin1(i.Sutun));
        if (i.SadeceArti ? tutar <= Currency() : tutar == Currency())
            continue;
        TYGV_DigerIstisnaIndirimi *d = DigerIstisnaIndirimleri.Add();
        d->Turu = QString::fromLatin1(i.Tur);
        d->Tutari = tutar;
    }

    for (int satir = 74; satir <= 78; ++satir) {
        const QString o = u"TABLO_X_%1_"_s.arg(satir);
        const int yil = SatirTamsayisi(e2, o + u"1"_s);
        const Currency tutar = t(e2, o + u"2"_s);
        if (yil == 0 || tutar == Currency())
            continue;
        TYGV_KazanctanIndirim *z = GecmisYilZararlari.Add();
        z->Kod = QString::number(yil);
        z->Tutar = tutar;
    }
    MahsupEdGecmisYilZararToplam = t(g, u"MAH_ED_GECMIL_YIL_ZAR"_s);

    for (int satir : {39, 40}) {
        const QString o = u"TABLO_VI_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {3, 4, 5, 6, 7})))
            continue;
        TYGV_SMeslekKazanci *s = SMeslekKazanclari.Add();
        if (satir == 39) {
            s->AdiSoyadiUnvani = firmaAdi;
            s->PayOrani = Currency::Tamsayi(100);
        }
        s->FaaliyetKonusu = m(e1, o + u"2"_s);
        s->GayriSafiIrat = t(e1, o + u"3"_s);
        s->IndirilecekGiderler = t(e1, o + u"4"_s);
        s->Kar = t(e1, o + u"5"_s);
        s->Zarar = t(e1, o + u"6"_s);
        s->KesilenGelirVergisi = t(e1, o + u"7"_s);
    }

    for (int satir : {44, 45, 46}) {
        const QString o = u"TABLO_VII_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {5, 6, 7, 8})))
            continue;
        TYGV_UcretGeliri *u = UcretGelirleri.Add();
        u->IsvereninUnvani = m(e1, o + u"2"_s);
        u->EldeEdildigiSure = SatirTamsayisi(e1, o + u"3"_s);
        u->GayriSafiIrat = t(e1, o + u"5"_s);
        u->Indirimler = t(e1, o + u"6"_s);
        u->Matrah = t(e1, o + u"7"_s);
        u->KesilenGelirVergisi = t(e1, o + u"8"_s);
    }

    TYGV_GayrimenkulSermayeIratlari &gm = GayrimenkulSermayeIratlari;
    const QList<QVariantMap> gmsi = VergiTablosuSatirlari(u"PEL_BYN_GELIR_GMSI"_s, FirmaKodu, Yil);
    if (!gmsi.isEmpty()) {
        for (const QVariantMap &r : gmsi) {
            TYGV_GayrimenkulSermayeIradi *i = gm.Add();
            const QString tur = TurkceBuyukHarfeCevir(m(r, u"TUR"_s).trimmed()).left(1);
            i->Turu = tur == u"M"_s ? u"1"_s : tur == u"İ"_s ? u"2"_s : tur == u"H"_s ? u"4"_s : u"3"_s;
            i->Adresi = m(r, u"BULUNDUGU_ADRES"_s);
            const QStringList il = m(r, u"IL_ILCE"_s).split(u'-');
            i->IlIlce = il.size() > 1 ? il.last() : QString();
            i->VergiDegeri = t(r, u"VERGI_DEGERI"_s);
            i->PayOrani = t(r, u"PAY_ORANI"_s);
            i->GayriSafiIrat = t(r, u"GAYRI_SAFI_IRAT"_s);
            i->KesilenGelirVergisi = t(r, u"KESILEN_GELIR_VERGISI"_s);
            i->EldeEdildigiSure = SatirTamsayisi(r, u"ELDE_EDILDIGI_SURE"_s);
            Currency &toplam = i->Turu == u"1"_s   ? gm.ToplamMesken
                               : i->Turu == u"2"_s ? gm.ToplamIsyeri
                               : i->Turu == u"3"_s ? gm.ToplamDiger
                                                   : gm.ToplamHak;
            toplam += i->GayriSafiIrat;
        }
        const QString sekil = TurkceBuyukHarfeCevir(m(e1, u"TABLO_VIII_53_9"_s).trimmed());
        gm.SafiIratTespitSekli = (sekil.startsWith(u"GÖ"_s) || sekil.startsWith(u"GO"_s)) ? u"2"_s : u"1"_s;
        gm.gayrisafiIratKGVToplamGSI = t(e1, u"TABLO_VIII_54_7"_s);
        gm.gayrisafiIratKGVToplamKGV = t(e1, u"TABLO_VIII_54_8"_s);
        gm.vergidenIstisnaEdilentutar = t(e1, u"TABLO_VIII_55_7"_s);
        gm.Kalan = t(e1, u"TABLO_VIII_56_7"_s);
        gm.MeskenGiderler = t(e2, u"G_MENKUL_MESKEN_AIT_GIDER"_s);
        gm.MeskenDisiGiderler = t(e2, u"G_MENKUL_MESKE_DISI_GIDER"_s);
        gm.Giderler = gm.SafiIratTespitSekli == u"1"_s ? gm.MeskenGiderler + gm.MeskenDisiGiderler
                                                       : t(e1, u"TABLO_VIII_57_7"_s);
        gm.gecmisYilTahsilatGSI = t(e1, u"TABLO_VIII_53_7"_s);
        gm.gecmisYilTahsilatKGV = t(e1, u"TABLO_VIII_53_8"_s);
    }

    const auto menkul = [&](const QVariantMap &tur, const QString &turSutun, const QVariantMap &s,
                            const QStringList &dort, const QVariantMap &kgvSatiri) {
        const Currency a = t(s, dort.at(0)), b = t(s, dort.at(1)), c = t(s, dort.at(2)), d = t(kgvSatiri, dort.at(3));
        if (MutlakTutar(a) + MutlakTutar(b) + MutlakTutar(c) + MutlakTutar(d) == Currency())
            return;
        TYGV_MenkulSermayeIradi *i = MenkulSermayeIratlari.Add();
        i->Turu = m(tur, turSutun);
        i->GayriSafiIrat = a;
        i->IndirilecekGider = b;
        i->SafiIrat = c;
        i->fKesilenGelirVergisi = d;
    };
    for (int satir : {59, 60, 61}) {
        const QString o = u"TABLO_IX_%1_"_s.arg(satir);
        menkul(e1, o + u"2"_s, e1, sutunlar(o, {4, 5, 6, 7}), satir == 61 ? e2 : e1);
    }
    menkul(e2, u"TABLO_IX_62_2"_s, e2, sutunlar(u"TABLO_IX_62_"_s, {4, 5, 6, 7}), e2);
    menkul(e2, u"MENKUL_5_TUR"_s, e2,
           {u"MENKUL_5_GAYRISAFI"_s, u"MENKUL_5_IND_GIDERLER"_s, u"MENKUL_5_SAFI_IRAT"_s, u"MENKUL_5_G_V"_s}, e2);

    const auto diger = [&](const QString &ad, const QStringList &dort) {
        if (!dolu(e2, dort))
            return;
        TYGV_DigerKazanc *d = DigerKazanclar.Add();
        d->Unvani = m(e2, ad);
        d->GayriSafiKazanc = t(e2, dort.at(0));
        d->Indirimler = t(e2, dort.at(1));
        d->SafiKazanc = t(e2, dort.at(2));
        d->KesilenGelirVergisi = t(e2, dort.at(3));
    };
    for (int satir = 64; satir <= 67; ++satir) {
        const QString o = u"TABLO_X_%1_"_s.arg(satir);
        diger(o + u"2"_s, sutunlar(o, {3, 4, 5, 6}));
    }
    diger(u"DIGER_5_ADI_SOYADI"_s, {u"DIGER_5_GAYRISAFI"_s, u"DIGER_5_ISTS_GIDER_VE_IND"_s,
                                    u"DIGER_5_SAFI_KAZANC"_s, u"DIGER_5_G_V"_s});

    if (t(g, u"KES_YOLUYLA_OD_VERGI"_s) != Currency()) {
        for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_BYN_GELIR_KESINTILER"_s, FirmaKodu, Yil)) {
            TYGV_Kesinti *k = KesintiListesi.Add();
            k->AdiSoyadi = m(r, u"ADI_SOYADI"_s);
            k->VergiNo = m(r, u"VERGI_TC_KIMLIK_NO"_s);
            k->KesintiTuru = m(r, u"VERGI_TURU"_s);
            const QDate bas = r.value(u"DONEMI_BASLANGIC"_s).toDate(), bit = r.value(u"DONEMI_BITIS"_s).toDate();
            k->Donemi_Baslangic = bas.isValid() ? bas.toString(u"dd.MM.yyyy"_s) : QString();
            k->Donemi_Bitis = bit.isValid() ? bit.toString(u"dd.MM.yyyy"_s) : QString();
            k->OdemeTutari = t(r, u"ODENEN_TUTAR"_s);
            k->VergiTutari = t(r, u"VERGI_TUTARI"_s);
            KesintiListesi.ToplamVergi += k->VergiTutari;
        }
    }

    const std::pair<const char *, const char *> indirimler[] = {{"TK_DIGER", "TABLO_II_20"},
                                                                {"TK_BAGKUR", "TABLO_II_17"},
                                                                {"TK_YATIRIM", "TABLO_II_18"},
                                                                {"TK_INDIRIM_TOP", "TABLO_II_21"},
                                                                {"SM_BAGKUR", "TABLO_VI_42_5"}};
    for (const auto &[kod, sutun] : indirimler) {
        const Currency tutar = t(e1, QString::fromLatin1(sutun));
        if (tutar == Currency())
            continue;
        TYGV_KazanctanIndirim *i = KazanctanIndirimler.Add();
        i->Kod = QString::fromLatin1(kod);
        i->Tutar = tutar;
    }

    TYGV_GelirBildirimi &gb = GelirBildirimi;
    gb.ticariKazancKar = t(g, u"TICARI_KAZANCLAR_K"_s);
    gb.ticariKazancZarar = t(g, u"TICARI_KAZANCLAR_Z"_s);
    gb.ziraiKazancKar = t(g, u"ZIRAI_KAZANCLAR_K"_s);
    gb.ziraiKazancZarar = t(g, u"ZIRAI_KAZANCLAR_Z"_s);
    gb.serbestMeslekKazancKar = t(g, u"S_MESLEK_KAZANCLARI_K"_s);
    gb.serbestMeslekKazancZarar = t(g, u"S_MESLEK_KAZANCLARI_Z"_s);
    gb.ucret = t(g, u"UCRETLER"_s);
    gb.gmsiKar = t(g, u"G_MENK_SER_IRATLARI_K"_s);
    gb.gmsiZarar = t(g, u"G_MENK_SER_IRATLARI_Z"_s);
    gb.msiKar = t(g, u"MENKUL_SER_IRATLARI_K"_s);
    gb.msiZarar = t(g, u"MENKUL_SER_IRATLARI_Z"_s);
    gb.digerKazanc = t(g, u"DIGER_KAZANC_VE_IRAT"_s);
    gb.toplamKar = t(g, u"TOPLAM_KAR"_s);
    gb.toplamZarar = t(g, u"TOPLAM_ZARAR"_s);
    gb.Kar = t(g, u"KAR"_s);
    gb.Zarar = t(g, u"ZARAR"_s);
    const std::pair<const char *, const char *> gelirIndirimleri[] = {
        {"909", "TABLO_II_11"},
        {"910", "SAHIS_SIG_PRIMLERI"},
        {"902", "EGITIM_VE_SAGLIK_HARCAMA"},
        {"913", "EGT_VE_SAG_TES_BAG_VE_YRD"},
        {"904", "GIDA_BANK_KAP_BAG_VE_YAR"},
        {"905", "KUL_VE_SNT_FAAL_BAG_VE_YR"},
        {"906", "SPONSORLUK_HARCAMALARI"},
        {"911", "AR_GE_INDIRIMI"},
        {"908", "BAGIS_VE_YARDIMLAR"}};
    for (const auto &[tur, sutun] : gelirIndirimleri) {
        const Currency tutar = t(g, QString::fromLatin1(sutun));
        if (tutar == Currency())
            continue;
        TYGV_BeyanEdilecekGelirdenIndirim *i = gb.BeyanEdilecekGelirlerdenIndirimler.Add();
        i->Turu = QString::fromLatin1(tur);
        i->IndirimTutari = tutar;
    }
    gb.mahsupIndirimGecmisZararToplam = t(g, u"MAH_ED_IN_VE_G_YIL_Z_T"_s);

    TYGV_VergiBildirimi &v = VergiBildirimi;
    v.matrah = t(g, u"VER_TABI_GELIR_MATRAH"_s);
    v.hesaplanan = t(g, u"HES_GELIR_VERGISI"_s);
    v.yabanciUlkedeOdenen = t(g, u"Y_ULKELERDE_OD_VERGI"_s);
    v.kesintiYoluylaOdenen = t(g, u"KES_YOLUYLA_OD_VERGI"_s);
    v.geciciVergi = t(g, u"GECICI_VERGILER"_s);
    v.mahsupToplami = t(g, u"MAH_ED_VERGI_TOPLAMI"_s);
    v.odenmesiGereken = t(g, u"OD_GEREKEN_GELIR_VER"_s);
    v.iadesiGerekenGelirGecici = t(g, u"IADESI_GEREK_G_V_GC_V"_s);
    v.iadesiGerekenGelir = t(g, u"IADESI_GEREKEN_G_V"_s);
    v.iadesiGerekenGecici = t(g, u"IADESI_GEREKEN_GC_V"_s);
    v.damgaVergisi = t(g, u"DV_TOPLAM"_s);
    v.VergiIndirimi = t(g, u"VERGI_INDIRIM_TUTARI"_s);
    v.IndirimSonrasiKalan = t(g, u"INDIRIM_SONRASI_ODENECEK"_s);
    v.KalanVergiIndirimi = t(g, u"KALAN_VERGI_INDIRIMI"_s);

    TYGV_Performans &p = Performans;
    if (BilancoyaTabi) {
        p.finansmanGideri = t(g, u"PERFORMANS_FINANSMAN_GID"_s);
        p.amortismanGideri = t(g, u"PERFORMANS_AMORTISMAN_GID"_s);
        p.yatirimIndirimi = t(g, u"PERFOMANS_YATIRIM_IND"_s);
        p.aktifToplami = t(g, u"MALI_BILGI_AKTIF_TOPLAMI"_s);
        p.odenmisSermaye = t(g, u"MALI_BILGI_ODENMIS_SERM"_s);
        p.maddiDuranVarlik = t(g, u"MALI_BILGI_MADDI_DURAN_V"_s);
        p.maliDuranVarlik = t(g, u"MALI_BILGI_MALI_DURAN_VAR"_s);
    } else {
        p.ihsmFinansmanGideri = t(g, u"PERFORMANS_FINANSMAN_GID"_s);
        p.ihsmAmortismanGideri = t(g, u"PERFORMANS_AMORTISMAN_GID"_s);
        if (sMeslek) {
            p.isletmeHesabi = u"2"_s;
            p.ihsmGayrisafiHasilat = t(e1, u"TABLO_VI_39_3"_s) + t(e1, u"TABLO_VI_40_3"_s);
            p.ihsmIndirilecekGider = t(e1, u"TABLO_VI_39_4"_s) + t(e1, u"TABLO_VI_40_4"_s);
        } else {
            p.isletmeHesabi = u"1"_s;
            for (int satir = 1; satir <= 4; ++satir)
                for (int sutun = 1; sutun <= 6; ++sutun)
                    (sutun <= 3 ? p.ihsmIndirilecekGider : p.ihsmGayrisafiHasilat) +=
                        t(e1, u"TABLO_IV_%1_%2"_s.arg(satir).arg(sutun));
        }
    }
}

} // namespace YGVBeyan
