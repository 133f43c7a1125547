#include "beyanlar/vergi/YGVBeyan.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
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
        gm.Giderler =
            gm.SafiIratTespitSekli == u"1"_s ? gm.MeskenGiderler + gm.MeskenDisiGiderler : t(e1, u"TABLO_VIII_57_7"_s);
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
    diger(u"DIGER_5_ADI_SOYADI"_s,
          {u"DIGER_5_GAYRISAFI"_s, u"DIGER_5_ISTS_GIDER_VE_IND"_s, u"DIGER_5_SAFI_KAZANC"_s, u"DIGER_5_G_V"_s});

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
    const std::pair<const char *, const char *> gelirIndirimleri[] = {{"909", "TABLO_II_11"},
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

namespace {

// A new row of the list at the path from the document's root.
TXmlOge *satir(TXmlOge *kok, const QString &liste)
{
    return kok->Liste(liste)->Add();
}

// "dd.mm.yyyy" split at any of the separators into month and year: "mmyyyy"; empty when it does not split so
QString ayYil(const QString &tarih)
{
    static const QRegularExpression ayrac(QStringLiteral("[/\\\\.;:-]"));
    const QStringList p = tarih.split(ayrac, Qt::SkipEmptyParts);
    if (p.size() < 3)
        return {};
    return p.at(1).rightJustified(2, u'0') + p.at(2);
}

// The members of a table's row; the income statement's rows have no side (tip).
struct TTabloUyeleri
{
    const char *Unvani, *Tip, *Kod, *Od, *Cd;
};

// The balance sheet's (tip) or the income statement's rows of the accounts with a declaration code.
void tabloSatirlari(TXmlOgeler *liste, const TTabloUyeleri &u, const TMuhasebeHesapPlani &plan,
                    TMuhHesapPlaniTabloKodu tur, const QString &unvani)
{
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.Items(i);
        if (h->TabloKodu != tur || h->BeyanKodu.trimmed().isEmpty())
            continue;
        const bool cari = h->TabloHesabiAltDegerIceriyor || h->TabloDegeri != Currency();
        const bool onceki = h->TabloHesabiAltDegerIceriyor_OncekiYil || h->TabloDegeri_OncekiYil != Currency();
        if (!cari && !onceki)
            continue;
        TXmlOge *s = liste->Add();
        MetinAta(s, u.Unvani, unvani);
        if (tur == htkBilanco)
            MetinAta(s, u.Tip,
                     h->fTabloHesapTuru == thtAktif   ? u"1"_s
                     : h->fTabloHesapTuru == thtPasif ? u"2"_s
                                                      : QString());
        MetinAta(s, u.Kod, h->BeyanKodu);
        TutarAta(s, u.Od, h->TabloDegeri_OncekiYil, onceki);
        TutarAta(s, u.Cd, h->TabloDegeri, cari);
    }
}

} // namespace

bool GelirXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream)
{
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    // December as a month: the period text runs 0112 to 3112 of the year
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(12, Yil, false, false);
    if (donem.GercekDonem < 1)
        return false;
    const bool bilancoyaTabi = FirmaDefterTuruAl(Yil, FirmaKodu) == 1;
    const TYGVBeyannamesi beyan(FirmaKodu, Yil, bilancoyaTabi);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return GelirXmlYaz(klasor, beyan, donem, Stream, FirmaKodu, Yil, bilancoyaTabi, SadeceKontrol, FirmaYolu);
}

bool GelirXmlYaz(const QString &Klasor, const TYGVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                 QIODevice *Stream, const QString &FirmaKodu, int Yil, bool BilancoyaTabi, bool SadeceKontrol,
                 const QString &FirmaYolu)
{
    const TFirmaBilgileri firma(FirmaYolu);
    if (!firma.Yuklendi())
        return false;
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    // the version the list gives for the return's due day, counted from the year's December
    TBeyanDolgusu dolgu(u"GELIR"_s, BeyanSurumGunu(u"GELIR"_s, QDate(Yil, 12, 1)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    dolgu.BaslikDoldur(firma, u"yillik"_s, Donem, true);
    TXmlOge *kok = dolgu.Kok();
    // the declarant's capacity is written for these three only
    if (firma.BeyannameSifati.Sifat < 0 || firma.BeyannameSifati.Sifat > 2)
        kok->Oge(gelir::genel::hsv::sifat)->Secenekler |= xosKayitEdilmeyecek;
    const TYGV_YMM &y = Beyan.YMM;
    if (!y.VergiNo.trimmed().isEmpty() || !y.AdiSoyadi.trimmed().isEmpty())
        KisiDoldur(kok->Oge(gelir::genel::ymm::yol), y.VergiNo, y.AdiSoyadi, y.TCKimlikNo, y.EPosta, y.TelefonNo.Alan,
                   y.TelefonNo.No);

    for (int i = 0; i < Beyan.SosyalGuvenlikKurumlari.Count(); ++i) {
        TXmlOge *s = satir(kok, gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::yol);
        MetinAta(s, gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::kurumAdi,
                 Beyan.SosyalGuvenlikKurumlari.Items(i)->KurumAdi);
        MetinAta(s, gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::kurumNo,
                 Beyan.SosyalGuvenlikKurumlari.Items(i)->KurumNo);
    }
    for (int i = 0; i < Beyan.MeslekiTesekkuller.Count(); ++i) {
        TXmlOge *s = satir(kok, gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::yol);
        MetinAta(s, gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtAdi,
                 Beyan.MeslekiTesekkuller.Items(i)->KurumAdi);
        MetinAta(s, gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtNo,
                 Beyan.MeslekiTesekkuller.Items(i)->KurumNo);
    }

    const bool detay = Beyan.TicariKazanclar.Count() || Beyan.DigerIstisnaIndirimleri.Count() ||
                       Beyan.SMeslekKazanclari.Count() || Beyan.UcretGelirleri.Count() ||
                       Beyan.GayrimenkulSermayeIratlari.Count() || Beyan.MenkulSermayeIratlari.Count();
    if (detay) {
        namespace kd = gelir::ozel::kazancDetay;
        for (int i = 0; i < Beyan.TicariKazanclar.Count(); ++i) {
            const TYGV_TicariKazanc *k = Beyan.TicariKazanclar.Items(i);
            TXmlOge *s = satir(kok, kd::ticariKazancBildirimi::ticariKazanclar::yol);
            MetinAta(s, kd::ticariKazancBildirimi::ticariKazanclar::unvani, k->Unvani);
            MetinAta(s, kd::ticariKazancBildirimi::ticariKazanclar::faaliyetKonusu, k->FaaliyetKonusu);
            MetinAta(s, kd::ticariKazancBildirimi::ticariKazanclar::verilenEk, k->VerilenEk);
            TutarAta(s, kd::ticariKazancBildirimi::ticariKazanclar::payOrani, k->PayOrani);
            if (k->Kar != Currency())
                TutarAta(s, kd::ticariKazancBildirimi::ticariKazanclar::kar, k->Kar);
            else
                TutarAta(s, kd::ticariKazancBildirimi::ticariKazanclar::zarar, k->Zarar);
            TutarAta(s, kd::ticariKazancBildirimi::ticariKazanclar::kgv, k->KesilenGelirVergisi);
        }
        if (Beyan.DigerIstisnaIndirimleri.Topla(&TYGV_DigerIstisnaIndirimi::Tutari) != Currency()) {
            for (int i = 0; i < Beyan.DigerIstisnaIndirimleri.Count(); ++i) {
                const TYGV_DigerIstisnaIndirimi *d = Beyan.DigerIstisnaIndirimleri.Items(i);
                if (d->Tutari == Currency())
                    continue;
                TXmlOge *s = satir(kok, kd::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::yol);
                MetinAta(s, kd::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::turu, d->Turu);
                TutarAta(s, kd::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::kar, d->Tutari);
            }
        }
        for (int i = 0; i < Beyan.SMeslekKazanclari.Count(); ++i) {
            const TYGV_SMeslekKazanci *k = Beyan.SMeslekKazanclari.Items(i);
            TXmlOge *s = satir(kok, kd::serbestMeslekKazancBildirimi::serbestMeslekler::yol);
            MetinAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::adSoyadUnvan, k->AdiSoyadiUnvani);
            MetinAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::faaliyetKonusu, k->FaaliyetKonusu);
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::gayrisafiIrat, k->GayriSafiIrat);
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::indirilecekGider, k->IndirilecekGiderler);
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::payOrani, k->PayOrani);
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::kar, k->Kar);
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::zarar, k->Zarar, k->Kar == Currency());
            TutarAta(s, kd::serbestMeslekKazancBildirimi::serbestMeslekler::kgv, k->KesilenGelirVergisi);
        }
        for (int i = 0; i < Beyan.UcretGelirleri.Count(); ++i) {
            const TYGV_UcretGeliri *u = Beyan.UcretGelirleri.Items(i);
            TXmlOge *s = satir(kok, kd::ucretBildirimi::ucretler::yol);
            MetinAta(s, kd::ucretBildirimi::ucretler::unvani, u->IsvereninUnvani);
            SayiAta(s, kd::ucretBildirimi::ucretler::eldeEdildigiSure, u->EldeEdildigiSure);
            TutarAta(s, kd::ucretBildirimi::ucretler::gayrisafiIrat, u->GayriSafiIrat, true);
            TutarAta(s, kd::ucretBildirimi::ucretler::indirimler, u->Indirimler);
            TutarAta(s, kd::ucretBildirimi::ucretler::matrah, u->Matrah, true);
            TutarAta(s, kd::ucretBildirimi::ucretler::kgv, u->KesilenGelirVergisi);
        }
        const TYGV_GayrimenkulSermayeIratlari &gm = Beyan.GayrimenkulSermayeIratlari;
        if (gm.Count() > 0) {
            TXmlOge *b = kok->Oge(kd::gmsiBildirimi::yol);
            for (int i = 0; i < gm.Count(); ++i) {
                const TYGV_GayrimenkulSermayeIradi *g = gm.Items(i);
                TXmlOge *s = satir(kok, kd::gmsiBildirimi::gmsIratlari::yol);
                MetinAta(s, kd::gmsiBildirimi::gmsIratlari::turu, g->Turu);
                MetinAta(s, kd::gmsiBildirimi::gmsIratlari::adresi, g->Adresi);
                MetinAta(s, kd::gmsiBildirimi::gmsIratlari::ilIlce, g->IlIlce);
                TutarAta(s, kd::gmsiBildirimi::gmsIratlari::vergiDegeri, g->VergiDegeri);
                SayiAta(s, kd::gmsiBildirimi::gmsIratlari::eldeEdildigiSure, g->EldeEdildigiSure);
                TutarAta(s, kd::gmsiBildirimi::gmsIratlari::payOrani, g->PayOrani);
                TutarAta(s, kd::gmsiBildirimi::gmsIratlari::gayrisafiIrat, g->GayriSafiIrat, true);
                TutarAta(s, kd::gmsiBildirimi::gmsIratlari::kgv, g->KesilenGelirVergisi);
            }
            TutarAta(b, kd::gmsiBildirimi::uye::gayriSafiIratlarToplamiMesken, gm.ToplamMesken);
            TutarAta(b, kd::gmsiBildirimi::uye::gayriSafiIratlarToplamiIsyeri, gm.ToplamIsyeri);
            TutarAta(b, kd::gmsiBildirimi::uye::gayriSafiIratlarToplamiDiger, gm.ToplamDiger);
            TutarAta(b, kd::gmsiBildirimi::uye::gayriSafiIratlarToplamiHak, gm.ToplamHak);
            TutarAta(b, kd::gmsiBildirimi::uye::gecmisYilTahsilatGSI, gm.gecmisYilTahsilatGSI);
            TutarAta(b, kd::gmsiBildirimi::uye::gecmisYilTahsilatKGV, gm.gecmisYilTahsilatKGV);
            TutarAta(b, kd::gmsiBildirimi::uye::gayrisafiIratKGVToplamGSI, gm.gayrisafiIratKGVToplamGSI);
            TutarAta(b, kd::gmsiBildirimi::uye::gayrisafiIratKGVToplamKGV, gm.gayrisafiIratKGVToplamKGV);
            MetinAta(b, kd::gmsiBildirimi::uye::safiIratTespitSekli, gm.SafiIratTespitSekli);
            TutarAta(b, kd::gmsiBildirimi::uye::vergidenIstisnaEdilenTutar, gm.vergidenIstisnaEdilentutar);
            if (gm.SafiIratTespitSekli == u"1"_s) {
                TutarAta(b, kd::gmsiBildirimi::uye::meskeneAitGiderler, gm.MeskenGiderler);
                TutarAta(b, kd::gmsiBildirimi::uye::meskenDisindakiGiderler, gm.MeskenDisiGiderler);
            }
            TutarAta(b, kd::gmsiBildirimi::uye::kalan, gm.Kalan);
            TutarAta(b, kd::gmsiBildirimi::uye::gmsiGider, gm.Giderler);
        }
        for (int i = 0; i < Beyan.MenkulSermayeIratlari.Count(); ++i) {
            const TYGV_MenkulSermayeIradi *ms = Beyan.MenkulSermayeIratlari.Items(i);
            TXmlOge *s = satir(kok, kd::msiBildirimi::msIratlari::yol);
            MetinAta(s, kd::msiBildirimi::msIratlari::turu, ms->Turu);
            TutarAta(s, kd::msiBildirimi::msIratlari::gayrisafiIrat, ms->GayriSafiIrat, true);
            TutarAta(s, kd::msiBildirimi::msIratlari::indirilecekGider, ms->IndirilecekGider);
            TutarAta(s, kd::msiBildirimi::msIratlari::safiIrat, ms->SafiIrat, true);
        }
        for (int i = 0; i < Beyan.DigerKazanclar.Count(); ++i) {
            const TYGV_DigerKazanc *d = Beyan.DigerKazanclar.Items(i);
            TXmlOge *s = satir(kok, kd::digerKazancBildirimi::digerKazanclar::yol);
            MetinAta(s, kd::digerKazancBildirimi::digerKazanclar::unvani, d->Unvani);
            TutarAta(s, kd::digerKazancBildirimi::digerKazanclar::gayrisafiIrat, d->GayriSafiKazanc, true);
            TutarAta(s, kd::digerKazancBildirimi::digerKazanclar::indirilecek, d->Indirimler);
            TutarAta(s, kd::digerKazancBildirimi::digerKazanclar::safiIrat, d->SafiKazanc, true);
            TutarAta(s, kd::digerKazancBildirimi::digerKazanclar::kgv, d->KesilenGelirVergisi);
        }
        if (Beyan.GecmisYilZararlari.Topla(&TYGV_KazanctanIndirim::Tutar) != Currency()) {
            for (int i = 0; i < Beyan.GecmisYilZararlari.Count(); ++i) {
                const TYGV_KazanctanIndirim *z = Beyan.GecmisYilZararlari.Items(i);
                if (z->Tutar == Currency())
                    continue;
                TXmlOge *s = satir(kok, kd::gecmisYilZararBildirimi::gecmisYilZararlari::yol);
                MetinAta(s, kd::gecmisYilZararBildirimi::gecmisYilZararlari::yil, z->Kod);
                TutarAta(s, kd::gecmisYilZararBildirimi::gecmisYilZararlari::zarar, z->Tutar, true);
            }
        }
    }

    for (int i = 0; i < Beyan.KazanctanIndirimler.Count(); ++i) {
        TXmlOge *s = satir(kok, gelir::ozel::kazanctanIndirimler::yol);
        MetinAta(s, gelir::ozel::kazanctanIndirimler::kod, Beyan.KazanctanIndirimler.Items(i)->Kod);
        TutarAta(s, gelir::ozel::kazanctanIndirimler::tutar, Beyan.KazanctanIndirimler.Items(i)->Tutar, true);
    }

    const TYGV_GelirBildirimi &g = Beyan.GelirBildirimi;
    TXmlOge *gb = kok->Oge(gelir::ozel::gelirBildirimi::yol);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::ticariKazancKar, g.ticariKazancKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::ticariKazancZarar, g.ticariKazancZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::ziraiKazancKar, g.ziraiKazancKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::ziraiKazancZarar, g.ziraiKazancZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::serbestMeslekKazancKar, g.serbestMeslekKazancKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::serbestMeslekKazancZarar, g.serbestMeslekKazancZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::ucret, g.ucret);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::gmsiKar, g.gmsiKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::gmsiZarar, g.gmsiZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::msiKar, g.msiKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::msiZarar, g.msiZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::digerKazanc, g.digerKazanc);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::toplamKar, g.toplamKar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::toplamZarar, g.toplamZarar);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::kar, g.Kar, true);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::zarar, g.Zarar, true);
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::mahsupZararToplam, Beyan.MahsupEdGecmisYilZararToplam);
    for (int i = 0; i < g.BeyanEdilecekGelirlerdenIndirimler.Count(); ++i) {
        const TYGV_BeyanEdilecekGelirdenIndirim *n = g.BeyanEdilecekGelirlerdenIndirimler.Items(i);
        if (n->IndirimTutari == Currency())
            continue;
        TXmlOge *s = satir(kok, gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::yol);
        MetinAta(s, gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::turu, n->Turu);
        TutarAta(s, gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::indirimTutari, n->IndirimTutari,
                 true);
    }
    TutarAta(gb, gelir::ozel::gelirBildirimi::uye::mahsupIndirimGecmisZararToplam, g.mahsupIndirimGecmisZararToplam);

    const TYGV_VergiBildirimi &v = Beyan.VergiBildirimi;
    TXmlOge *vb = kok->Oge(gelir::ozel::vergiBildirimi::yol);
    // a one-character code of the schema, "0" when not only farming
    MetinAta(vb, gelir::ozel::vergiBildirimi::uye::yalnizZiraiKazanc, BossaSifirYaz(TutarMetni(v.yalnizZiraiKazanc)));
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::matrah, v.matrah, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::hesaplanan, v.hesaplanan, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::hesaplananVergiInd, v.VergiIndirimi, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::yabanciUlkedeOdenen, v.yabanciUlkedeOdenen);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::kesintiYoluylaOdenen, v.kesintiYoluylaOdenen);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::geciciVergi, v.geciciVergi);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::mahsupToplami, v.mahsupToplami);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::odenmesiGereken, v.odenmesiGereken, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::vergiIndMahsub, v.IndirimSonrasiKalan, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::iadesiGerekenGelirGecici, v.iadesiGerekenGelirGecici);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::iadesiGerekenGelir, v.iadesiGerekenGelir);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::iadesiGerekenGecici, v.iadesiGerekenGecici);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::kalanVergiInd, v.KalanVergiIndirimi, true);
    TutarAta(vb, gelir::ozel::vergiBildirimi::uye::damgaVergisi, v.damgaVergisi, true);

    const QString ilkUnvan = Beyan.TicariKazanclar.Count() ? Beyan.TicariKazanclar.Items(0)->Unvani : QString();
    std::unique_ptr<TMuhasebeHesapPlani> bilanco, gelirTablosu;
    if (BilancoyaTabi) {
        bilanco = BilancoHesapPlaniHazirla(FirmaKodu, Yil, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
        gelirTablosu = GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, true, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    }
    if (Beyan.TicariKazanclar.Count() > 0) {
        if (BilancoyaTabi) {
            namespace tablolar = gelir::ozel::ekler::ayrintiliBilancoGelirTablosu;
            namespace bl = tablolar::ayrintiliBilanco;
            namespace gt = tablolar::ayrintiliGelirTablosu;
            tabloSatirlari(kok->Liste(bl::yol), {bl::unvani, bl::tip, bl::kod, bl::od, bl::cd}, *bilanco, htkBilanco,
                           ilkUnvan);
            tabloSatirlari(kok->Liste(gt::yol), {gt::unvani, nullptr, gt::kod, gt::od, gt::cd}, *gelirTablosu,
                           htkGelirTab, ilkUnvan);
        } else {
            TIsletmeOzetTutarlari o{};
            QString hata;
            if (!IsletmeHesapOzetiHazirla(FirmaKodu, Yil, hotMali, o, QDate(Yil, 12, 31), QDate(Yil, 1, 1), &hata)) {
                BeyannameHataListesi() << hata;
                if (!Stream)
                    return false;
            }
            TXmlOge *s = satir(kok, gelir::ozel::ekler::isletmeHesapOzetleri::yol);
            MetinAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::unvani, ilkUnvan);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::donemBasiEM, o[ioDonemBasi]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::donemIciSE, o[ioNetAlis]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::gider, o[ioGiderler]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::donemIciEEH, o[ioNetSatis]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::digerGelir, o[ioGelirler]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::donemSonuE, o[ioDonemSonuStok]);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::zarar, o[ioZarar], true);
            TutarAta(s, gelir::ozel::ekler::isletmeHesapOzetleri::kar, o[ioKar], true);
        }
    }
    for (int i = 0; i < Beyan.KesintiListesi.Count(); ++i) {
        const TYGV_Kesinti *k = Beyan.KesintiListesi.Items(i);
        TXmlOge *s = satir(kok, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::yol);
        MetinAta(s, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::unvani, k->AdiSoyadi);
        const QString no = QString(k->VergiNo).remove(u' ');
        MetinAta(s,
                 no.size() < 11 ? gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vkno
                                : gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::tcKimlikNo,
                 no);
        MetinAta(s, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiTuru, k->KesintiTuru);
        const QString donem = ayYil(k->Donemi_Baslangic) + ayYil(k->Donemi_Bitis);
        if (donem.size() == 12)
            MetinAta(s, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiDonemi, donem);
        TutarAta(s, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::brutTutar, k->OdemeTutari, true);
        TutarAta(s, gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiTutari, k->VergiTutari, true);
    }

    const TYGV_Performans &p = Beyan.Performans;
    TXmlOge *pf = kok->Oge(gelir::ozel::performans::yol);
    if (BilancoyaTabi) {
        TutarAta(pf, gelir::ozel::performans::uye::netSatis, TabloDegeriBul(gelirTablosu.get(), u"61A"_s));
        TutarAta(pf, gelir::ozel::performans::uye::satisMaliyeti, TabloDegeriBul(gelirTablosu.get(), u"62"_s));
        TutarAta(pf, gelir::ozel::performans::uye::faaliyetGideri, TabloDegeriBul(gelirTablosu.get(), u"63"_s));
    }
    TutarAta(pf, gelir::ozel::performans::uye::finansmanGideri, p.finansmanGideri);
    TutarAta(pf, gelir::ozel::performans::uye::amortismanGideri, p.amortismanGideri);
    TutarAta(pf, gelir::ozel::performans::uye::aktifToplami, p.aktifToplami);
    TutarAta(pf, gelir::ozel::performans::uye::odenmisSermaye, p.odenmisSermaye);
    TutarAta(pf, gelir::ozel::performans::uye::maddiDuranVarlik, p.maddiDuranVarlik);
    TutarAta(pf, gelir::ozel::performans::uye::maliDuranVarlik, p.maliDuranVarlik);
    if (!BilancoyaTabi) {
        MetinAta(pf, gelir::ozel::performans::uye::isletmeHesabi, p.isletmeHesabi);
        TutarAta(pf, gelir::ozel::performans::uye::ihsmGayrisafiHasilat, p.ihsmGayrisafiHasilat);
        TutarAta(pf, gelir::ozel::performans::uye::ihsmIndirilecekGider, p.ihsmIndirilecekGider);
        TutarAta(pf, gelir::ozel::performans::uye::ihsmFinansmanGideri, p.ihsmFinansmanGideri);
        TutarAta(pf, gelir::ozel::performans::uye::ihsmAmortismanGideri, p.ihsmAmortismanGideri);
    }

    if (SadeceKontrol)
        return true;
    if (Stream)
        return dolgu.Yaz(Stream);
    return dolgu.Kaydet(dolgu.DosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, Donem.XMLDonem));
}

} // namespace YGVBeyan
