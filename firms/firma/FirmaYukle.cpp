#include "firms/firma/FirmaYukle.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/FirmaBilgileri.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/TicariKodlar.h"
#include "database/DBYardimci.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/VOZTablo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kMerkez = u"MERKEZ"_s;

// Old field numbers of the firm row this unit reads by number.
enum : int {
    fnAdi = 2,
    fnSoyadi = 3,
    fnIsTelefonu1 = 6,
    fnIsTelefonu2 = 7,
    fnCepTelefonu1 = 9,
    fnVergiDairesi = 18,
    fnVergiNo = 20,
    fnBeyannameSifati = 26,
    fnBynYetkiliAdiSoyadi = 27,
    fnBynYetkiliVD = 28,
    fnBynYetkiliVergiNo = 29,
    fnSirket = 104,
    fnTCKimlikNo = 154,
    fnEPosta = 157,
    fnBynYetkiliTCKimlikNo = 161,
    fnFaaliyetSektoru = 163,
    fnBynYetkiliTelefon = 174,
    fnSmmmTelefon = 175,
    fnAdresNo = 208,
};
// Of the branch row.
constexpr int snSubeKodu = 1;
constexpr int snKapanisTarihi = 8;
constexpr int snAdresNo = 60;

QString dosyaYolu(const QString &klasor, const QString &ad)
{
    return KlasorSonunaBoluEkle(klasor) + ad;
}

QString firmaMetni(int no)
{
    return DegerdenMetin(Firma.FirmaBilgileri[size_t(no)]);
}

QString subeMetni(int no)
{
    return DegerdenMetin(Firma.SubeBilgileri[size_t(no)]);
}

bool merkezMi(const QString &subeKodu)
{
    const QString s = MetniKirp(subeKodu);
    return s.isEmpty() || TurkceBuyukHarfeCevir(s) == kMerkez;
}

TTelefonNo telefon(const QVariant &deger)
{
    TTelefonNo t;
    TelefonNoAlanVeNumarayaBol(KayitMetni(deger), t.Ulke, t.Alan, t.No);
    return t;
}

void muhasebeciSatiriniOku(const QString &muhasebeciKodu)
{
    TFBMuhasebeci &m = Firma.Muhasebeci;
    VOZTablo t;
    SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s, {}, {}, MetniKirp(muhasebeciKodu), Firma.Yil);
    if (t.IsEmpty())
        return;
    t.First();
    auto m_ = [&](const char *alan) { return KayitMetni(t.FieldByName(QString::fromLatin1(alan))); };
    m.AdiSoyadi = m_("ADI") + u' ' + m_("SOYADI");
    m.VergiDairesi = m_("VERGI_DAIRESI");
    m.TCKimlikNo = m_("KIMLIK_TC_KIMLIK_NO");
    m.VergiNo = m_("VERGI_KIMLIK_NO");
    m.TCKimlikVergiNo = m.TCKimlikNo.isEmpty() ? m.VergiNo : m.TCKimlikNo;
    m.Tur = DegeriTamsayiyaCevir(t.FieldByName(u"SMMM_MUHASEBECI_TURU"_s));
    m.Unvani = UnvanKisaltmasi(m.Tur);
    m.BuroTescilNo = m_("SMMM_BURO_TESCIL_NO");
    m.OdaNo = m_("ESNAF_ODA_SIC_NO");
    m.OdaAdi = m_("ESNAF_ODA_ADI");
    m.KaseNo = m_("SMMM_KASE_NO");
    m.ePosta = m_("E_POSTA");
    m.TelefonNo = telefon(t.FieldByName(u"IS_TELEFONU1"_s));
    m.Adres1 = m_("IS_MAHALLE") + u' ' + m_("IS_CADDE_SOKAK");
    m.Adres2 = QStringList{m_("IS_KAPI_NO"), m_("IS_DAIRE_NO"), m_("IS_ILCE"), m_("IS_IL")}.join(u' ');
    m.Adresi.AdresNo = m_("ADRES_NO");
    m.Adresi.MahalleSemt = m_("IS_MAHALLE");
    m.Adresi.CaddeSokak = m_("IS_CADDE_SOKAK");
    m.Adresi.KapiNo = m_("IS_KAPI_NO");
    m.Adresi.DaireNo = m_("IS_DAIRE_NO");
    m.Adresi.Ilce = m_("IS_ILCE");
    m.Adresi.Il = m_("IS_IL");
    m.Adresi.TamAdres = m.Adres1 + u' ' + m.Adres2;
    m.GelirHesapKodu = m_("MUHASEBECI_GEL_HESAP_KODU");
    m.Gib_KullaniciAdi = m_("MALIYE_KULLANICI_ADI");
    m.Gib_Parola = GizliKayitMetni(t.FieldByName(u"MALIYE_PAROLA"_s));
    m.Gib_Sifre = GizliKayitMetni(t.FieldByName(u"MALIYE_SIFRE"_s));
    m.DBS_ApiKey = GizliKayitMetni(t.FieldByName(u"DEFTERBEYAN_APIKEY"_s));
    m.DBS_ApiSecret = GizliKayitMetni(t.FieldByName(u"DEFTERBEYAN_APISECRET"_s));
    m.DBS_KullaniciKodu = m_("DEFTERBEYAN_KULLANICIKODU");
    m.DBS_Sifre = GizliKayitMetni(t.FieldByName(u"DEFTERBEYAN_SIFRE"_s));
    m.Makbuz_Gelir_Belge_Turu = DegeriTamsayiyaCevir(t.FieldByName(u"SMMM_MAKBUZ_BELGE_TURU"_s));
    m.DogumYeri = m_("KIMLIK_DOGUM_YERI");
    m.DogumTarihi = VariantTariheCevir(t.FieldByName(u"KIMLIK_DOGUM_TARIHI"_s));
    m.CepTelefonu = m_("CEP_TELEFONU1");
    m.FaksNo = m_("IS_FAKS");
}

// The declarations' preparer as the writers read it, so that a screen shows what its file will carry; the
// accountant firm's code, logins and address stay those of the firm's own row.
void duzenleyeniAl(const QString &firmaKodu, qint32 yil)
{
    const FirmaSubeBilgileri::TFBMuhasebeci d = DuzenleyenBilgileriniOku(firmaKodu, yil);
    TFBMuhasebeci &m = Firma.Muhasebeci;
    m.AdiSoyadi = d.AdiSoyadi;
    m.VergiDairesi = d.VergiDairesi;
    m.VergiNo = d.VergiNo;
    m.TCKimlikNo = d.TCKimlikNo;
    m.TCKimlikVergiNo = m.TCKimlikNo.isEmpty() ? m.VergiNo : m.TCKimlikNo;
    m.Tur = d.Tur;
    m.Unvani = UnvanKisaltmasi(m.Tur);
    m.BuroTescilNo = d.BuroTescilNo;
    m.OdaNo = d.OdaNo;
    m.KaseNo = d.KaseNo;
    m.ePosta = d.ePosta;
    m.TelefonNo = d.TelefonNo;
}

// The sub-records this unit fills, emptied before a load.
void yuklenenleriTemizle()
{
    Firma.FirmaBilgileri.fill(QVariant());
    Firma.ePostaAdresi.clear();
    Firma.Genel = {};
    Firma.Adres = {};
    Firma.Kimlik = {};
    Firma.Beyanname = {};
    Firma.Muhasebeci = {};
    Firma.GelirHesapKodu.clear();
    Firma.PersonelBilgileri.Cinsiyeti.clear();
    Firma.Abonelikler = {};
    Firma.Faaliyet = {};
    Firma.HesapKodu = {};
    Firma.Iletisim = {};
    Firma.Kira = {};
    Firma.Notlar = {};
    Firma.Oda = {};
    Firma.Sifre = {};
    Firma.Tanimlar = {};
    Firma.Ticari = {};
    Firma.VergiDairesi = {};
    Firma.Mukellefiyetler = {};
    Firma.EDefter = {};
    Firma.SGK = {};
}

} // namespace

void FirmaBilgileriniYukle(const QString &firmaKlasoru)
{
    yuklenenleriTemizle();
    TFirebirdVDB f;
    f.DosyaModu = 66;
    f.Ac2(0, dosyaYolu(firmaKlasoru, u"Firma.Vvd"_s));
    if (FirmaKayitSayisi(f) < 1) {
        f.Kapat();
        return;
    }
    f.SetKayitNo(1);

    auto &dizi = Firma.FirmaBilgileri;
    const int son = std::min(f.Alanlar().AlanSayisi(), int(dizi.size()) - 1);
    for (int n = 1; n <= son; ++n)
        dizi[size_t(n)] = f.VeriAl(QString(), n);
    for (int n : FirmaGizliAlanNumaralari())
        dizi[size_t(n)] = GizliKayitMetni(dizi[size_t(n)]);

    auto a = [&](const char *alan) { return f.FieldByName(QString::fromLatin1(alan)); };
    auto s = [&](const char *alan) { return KayitMetni(a(alan)); };
    auto t = [&](const char *alan) { return VariantTariheCevir(a(alan)); };
    auto i = [&](const char *alan) { return DegeriTamsayiyaCevir(a(alan)); };
    auto b = [&](const char *alan) { return DegeriMantiksalaCevir(a(alan)); };
    auto g = [&](const char *alan) { return GizliKayitMetni(a(alan)); };

    Firma.ePostaAdresi = s("E_POSTA");

    // A taxpayer who files in person is also the declarant.
    if (DegeriTamsayiyaCevir(dizi[fnBeyannameSifati]) == 0) {
        dizi[fnBynYetkiliAdiSoyadi] = MetniKirp(firmaMetni(fnAdi)) + u' ' + MetniKirp(firmaMetni(fnSoyadi));
        dizi[fnBynYetkiliVD] = dizi[fnVergiDairesi];
        dizi[fnBynYetkiliVergiNo] = dizi[fnVergiNo];
        dizi[fnBynYetkiliTCKimlikNo] = dizi[fnTCKimlikNo];
        QString tel;
        for (int no : {fnIsTelefonu1, fnIsTelefonu2, fnCepTelefonu1, fnSmmmTelefon}) {
            tel = MetniKirp(firmaMetni(no));
            if (!tel.isEmpty())
                break;
        }
        dizi[fnBynYetkiliTelefon] = tel;
    }

    TFBGenel &ge = Firma.Genel;
    ge.Adi = s("ADI");
    ge.Soyadi = s("SOYADI");
    ge.Unvani = s("UNVANI");
    ge.TabelaAdi = ge.Unvani;
    ge.FaaliyetSektorKodu = i("FAALIYET_SEKTORU");
    ge.FaaliyetKodu = s("FAALIYET_KODU");
    ge.FaaliyetAdi = s("FAALIYET_ADI");
    ge.HukukiYapisi = s("HUKUKI_YAPISI");
    ge.VergiDairesiKodu = i("VERGI_DAIRESI_KODU");
    ge.VergiDairesi = s("VERGI_DAIRESI");
    ge.VergiNo = s("VERGI_KIMLIK_NO");
    ge.TCKimlikNo = s("KIMLIK_TC_KIMLIK_NO");
    ge.Sirket = b("SIRKET");
    ge.KiraVar = b("KIRA_VAR");
    ge.TicaretSicilNo = s("TIC_ODA_SIC_NO");
    ge.EsnafTicSicilNo = s("ESNAF_ODA_SIC_NO");
    ge.ID = i("ID");
    ge.YIL = i("YIL");
    ge.IseBaslamaTarihi = t("ISE_BASLAMA_TARIHI");
    ge.IsiTerkTarihi = t("ISI_TERK_TARIHI");
    ge.Miktarli = b("MIKTARLI");
    // A company's value begins with a blank: the title is appended as a further word.
    ge.AdiSoyadiUnvani = ge.Adi;
    if (!ge.Soyadi.isEmpty())
        ge.AdiSoyadiUnvani += u' ' + ge.Soyadi;
    if (ge.AdiSoyadiUnvani.isEmpty() && !ge.Unvani.isEmpty())
        ge.AdiSoyadiUnvani += u' ' + ge.Unvani;
    ge.TCKimlikVergiNo = ge.TCKimlikNo.isEmpty() ? ge.VergiNo : ge.TCKimlikNo;

    TFBAdres_Ikametgah &ev = Firma.Adres.Ikametgah;
    ev.Mahalle = s("IKAMETGAH_MAHALLE");
    ev.CaddeSokak = s("IKAMETGAH_CADDE_SOKAK");
    ev.KapiNo = s("IKAMETGAH_KAPI_NO");
    ev.DaireNo = s("IKAMETGAH_DAIRE_NO");
    ev.Ilce = s("IKAMETGAH_ILCE");
    ev.Il = s("IKAMETGAH_IL");
    ev.Ulke = s("IKAMETGAH_ULKE");
    ev.PostaKodu = s("IKAMETGAH_POSTA_KODU");
    AdresKisaltmalariniDuzenle(ev.Mahalle, ev.CaddeSokak, ev.KapiNo, ev.TamAdres, ev.PostaKodu, ev.Ulke, ev.Il, ev.Ilce,
                               ev.DaireNo);

    TFBAdres_Is &is = Firma.Adres.IsAdresi;
    is.Mahalle = s("IS_MAHALLE");
    is.CaddeSokak = s("IS_CADDE_SOKAK");
    is.KapiNo = s("IS_KAPI_NO");
    is.DaireNo = s("IS_DAIRE_NO");
    is.Ilce = s("IS_ILCE");
    is.Il = s("IS_IL");
    is.PostaKodu = s("IS_POSTA_KODU");
    AdresKisaltmalariniDuzenle(is.Mahalle, is.CaddeSokak, is.KapiNo, is.TamAdres, is.PostaKodu, is.Ulke, is.Il, is.Ilce,
                               is.DaireNo);
    is.ADRES_NO = s("ADRES_NO");

    TFBKimlik &k = Firma.Kimlik;
    k.SeriNo = s("KIMLIK_SERI_NO");
    k.TCKimlikNo = s("KIMLIK_TC_KIMLIK_NO");
    k.Adi = s("KIMLIK_ADI");
    k.Soyadi = s("KIMLIK_SOYADI");
    k.BabaAdi = s("KIMLIK_BABA_ADI");
    k.AnaAdi = s("KIMLIK_ANA_ADI");
    k.DogumYeri = s("KIMLIK_DOGUM_YERI");
    k.MedeniHali = s("KIMLIK_MEDENI_HALI");
    k.Dini = s("KIMLIK_DINI");
    k.Uyrugu = s("KIMLIK_UYRUGU");
    k.Il = s("KIMLIK_IL");
    k.Ilce = s("KIMLIK_ILCE");
    k.MahalleKoy = s("KIMLIK_MAHALLE_KOY");
    k.CiltNo = s("KIMLIK_CILT_NO");
    k.AileSiraNo = s("KIMLIK_AILE_SIRA_NO");
    k.SiraNo = s("KIMLIK_SIRA_NO");
    k.VerildigiYer = s("KIMLIK_VERILDIGI_YER");
    k.VerilisNedeni = s("KIMLIK_VERILIS_NEDENI");
    k.KayitNo = s("KIMLIK_KAYIT_NO");
    k.OncekiSoyadi = s("KIMLIK_ONCEKI_SOYADI");
    k.DogumTarihi = t("KIMLIK_DOGUM_TARIHI");
    k.VerilisTarihi = t("KIMLIK_VERILIS_TARIHI");

    TFBBeyanSifati &bs = Firma.Beyanname.BeyannameSifati;
    const int sifat = i("BEYANNAME_SIFATI");
    BeyannameSifatiMetni(sifat, bs.Sifat);
    if (sifat != 0) {
        bs.AdiSoyadi = s("BYN_YETKILI_ADI_SOYADI");
        bs.VergiDairesi = s("BYN_YETKILI_VD");
        bs.VergiNo = s("BYN_YETKILI_VERGI_NO");
        bs.TCKimlikNo = s("BYN_YETKILI_TC_KIMLIK_NO");
        bs.TelefonNo = telefon(a("BYN_YETKILI_TELEFON"));
    } else {
        bs.AdiSoyadi = s("ADI");
        bs.VergiDairesi = s("VERGI_DAIRESI");
        bs.VergiNo = s("VERGI_KIMLIK_NO");
        bs.TCKimlikNo = s("KIMLIK_TC_KIMLIK_NO");
        bs.TelefonNo = telefon(a("IS_TELEFONU1"));
    }

    TFBMuhasebeci &m = Firma.Muhasebeci;
    m.Makbuz_Gelir_Belge_Turu = i("SMMM_MAKBUZ_BELGE_TURU");
    m.FirmaKodu = s("MUHASEBECI_FIRMA_KODU");
    if (!MetniKirp(m.FirmaKodu).isEmpty())
        muhasebeciSatiriniOku(m.FirmaKodu);
    duzenleyeniAl(f.TabloBilgisi().FirmaKodu, f.TabloBilgisi().Yil);
    m.Sozlesme.BaslamaTarihi = t("SMMM_SOZLESME_TARIHI");
    m.Sozlesme.BitisTarihi = t("SMMM_SOZLESME_BIT_TARIHI");
    m.Sozlesme.SozlesmeNo = s("SMMM_SOZLESME_NO");
    m.Sozlesme.YillikUcret = DegeriParayaCevir(a("SMMM_YILLIK_UCRET"));

    Firma.GelirHesapKodu = s("MUHASEBECI_GEL_HESAP_KODU");
    if (!Firma.PersonelCinsiyeti.isNull())
        Firma.PersonelBilgileri.Cinsiyeti = QString(Firma.PersonelCinsiyeti);
    Firma.Abonelikler.ElektrikKurumu = s("ELEKTRIK_KURUMU");

    Firma.Faaliyet.Kodu = s("FAALIYET_KODU");
    Firma.Faaliyet.Adi = s("FAALIYET_ADI");
    Firma.Faaliyet.Turu = s("FAALIYET_TURU");
    Firma.Faaliyet.Sektoru = i("FAALIYET_SEKTORU");
    Firma.HesapKodu.KDVDevredenHesapKodu = s("KDV_HESAP_KODU");

    TFBIletisim &il = Firma.Iletisim;
    il.Ev.Telefon1 = telefon(a("EV_TELEFONU1"));
    il.Ev.Telefon2 = telefon(a("EV_TELEFONU2"));
    il.Ev.Faks = telefon(a("EV_FAKS"));
    il.IsIletisim.Telefon1 = telefon(a("IS_TELEFONU1"));
    il.IsIletisim.Telefon2 = telefon(a("IS_TELEFONU2"));
    il.IsIletisim.Faks = telefon(a("IS_FAKS"));
    il.IsIletisim.CepTelefonu1 = telefon(a("CEP_TELEFONU1"));
    il.IsIletisim.CepTelefonu2 = telefon(a("CEP_TELEFONU2"));
    il.IsIletisim.ePosta = s("E_POSTA");
    il.IsIletisim.WebSitesi = s("WEB_ADRESI");

    Firma.Kira.Kontrat.BaslangicTarihi = t("KIRA_BASLANGIC_TARIHI");
    Firma.Notlar.Not1 = s("NOT_1");

    TFBOda &oda = Firma.Oda;
    oda.EsnafOdasi.Adi = s("ESNAF_ODA_ADI");
    oda.EsnafOdasi.OdaSicilNo = s("ESNAF_ODA_SIC_NO");
    oda.EsnafOdasi.KayitTarihi = t("ESNAF_ODA_TARIHI");
    oda.EsnafOdasi.TicaretSicilNo = s("ESNAF_TIC_SIC_NO");
    oda.EsnafOdasi.TescilTarihi = t("ESNAF_TIC_SIC_TARIHI");
    oda.TicaretOdasi.Adi = s("TIC_ODA_ADI");
    oda.TicaretOdasi.OdaSicilno = s("TIC_ODA_SIC_NO");
    oda.TicaretOdasi.KayitTarihi = t("TIC_ODA_TARIHI");
    oda.TicaretOdasi.TicaretSicilNo = s("TIC_SIC_NO");
    oda.TicaretOdasi.TescilTarihi = t("TIC_SIC_TARIHI");
    oda.TicaretOdasi.TicaretSicilMemurlugu = i("TICARET_SICIL_MEMURLUGU");
    oda.SanayiOdasi.Adi = s("SANAYI_ODA_ADI");
    oda.SanayiOdasi.OdaSicilNo = s("SANAYI_ODA_SIC_NO");
    oda.SanayiOdasi.KayitTarihi = t("SANAYI_ODA_TARIHI");

    TFBSifre &si = Firma.Sifre;
    si.EBildirge.KullaniciAdi = s("EBILDIRGE_KULLANICI_ADI");
    si.EBildirge.KullaniciKodu = s("EBILDIRGE_KULLANICI_KODU");
    si.EBildirge.SistemSifresi = g("EBILDIRGE_SISTEM_SIFRESI");
    si.EBildirge.IsyeriSifresi = g("EBILDIRGE_ISYERI_SIFRESI");
    si.Maliye.KullaniciAdi = s("MALIYE_KULLANICI_ADI");
    si.Maliye.Parola = g("MALIYE_PAROLA");
    si.Maliye.Sifre = g("MALIYE_SIFRE");
    si.DefterBeyan.BaglantiYontemi = quint16(i("DEFTERBEYAN_BAG_YONTEMI"));
    si.DefterBeyan.KullaniciKodu = s("DEFTERBEYAN_KULLANICIKODU");
    si.DefterBeyan.Sifre = g("DEFTERBEYAN_SIFRE");
    si.DefterBeyan.ApiKey = g("DEFTERBEYAN_APIKEY");
    si.DefterBeyan.ApiSecret = g("DEFTERBEYAN_APISECRET");
    si.DefterBeyan.DefterID = s("DEFTERBEYAN_DEFTER_ID");

    Firma.Tanimlar.YeniYilaDevirYapma = b("YENI_YILA_DEVIR_YAPMA");
    Firma.Ticari.Entegre.YazilimKlasoru = s("TICARI_ENT_YAZILIM_KLASOR");

    TFBVergi_Dairesi &vd = Firma.VergiDairesi;
    vd.VergiDairesi = s("VERGI_DAIRESI");
    vd.VergiDairesiIlIlce = s("VD_IL_ILCE");
    vd.VergiKimlikNo = s("VERGI_KIMLIK_NO");
    vd.VergiDairesiKodu = i("VERGI_DAIRESI_KODU");
    vd.VergiAcilisTarihi = t("ISE_BASLAMA_TARIHI");
    vd.VergiKapanisTarihi = t("ISI_TERK_TARIHI");

    // Bits 0-6 are exemptions (set: not filed), bits 8-16 opt-ins (set: filed).
    const quint32 bitler = quint32(i("BEYANNAME_MUKELLEFIYETLER"));
    auto bit = [bitler](int n) { return (bitler >> n) & 1u; };
    TFBMukellefiyetler &mk = Firma.Mukellefiyetler;
    mk.KDV = !bit(0);
    mk.Muhtasar = !bit(1);
    mk.GeciciVergi = !bit(2);
    mk.YGV = !bit(3);
    mk.Kurumlar = !bit(4);
    mk.FormBA = !bit(5);
    mk.FormBS = !bit(6);
    mk.KDV2 = bit(8);
    mk.GMSI = bit(9);
    mk.OTV1 = bit(10);
    mk.OTV2B = bit(11);
    mk.OTV3A = bit(12);
    mk.OTV3B = bit(13);
    mk.OTV3C = bit(14);
    mk.OTV4 = bit(15);
    mk.OTV6 = bit(16);
    mk.MUHSGKBaslangicTarihi = QDateTime(t("MUHSGK_BASLANGIC_TARIHI"), QTime(0, 0));
    mk.EDefter = b("EDEFTER_TABI");

    Firma.EDefter.Entegrator = qint16(i("E_DEFTER_ENTEGRATOR"));
    Firma.EDefter.SubeKodu = i("E_DEFTER_SUBE_NO");
    Firma.EDefter.SubeAdi = s("E_DEFTER_SUBE_ADI");

    TFBSGK_SSK &ssk = Firma.SGK.SSK;
    ssk.BolgeMudurlugu = s("SSK_BOLGE_MUDURLUGU");
    ssk.SicilNo = s("SSK_ISYERI_SIC_NO");
    ssk.TehlikeDerecesi = i("SSK_TEHLIKE_DERECESI");
    ssk.PirimNispeti = DegeriReelSayiyaCevir(a("SSK_PRIM_ORANI"));
    ssk.IseBaslamaTarihi = t("SSK_ISE_BAS_TARIHI");
    ssk.IsiTerkTarihi = t("SSK_ISI_TERK_TARIHI");
    ssk.TasaronIsyeriSicilNo = s("SSK_SIC_ARACI");
    ssk.Sicil_M = s("SSK_SIC_M");
    ssk.Sicil_Il = s("SSK_SIC_IL");
    ssk.Sicil_Ilce = s("SSK_SIC_ILCE");
    ssk.Sicil_UnitiEski = s("SSK_SIC_UNITE_ESKI");
    ssk.Sicil_UniteYeni = s("SSK_SIC_UNITE_YENI");
    ssk.Sicil_Kontrol = s("SSK_SIC_KONTROL");
    ssk.Sicil_Araci = s("SSK_SIC_ARACI");
    ssk.Sicil_IsKolu = s("SSK_SIC_IS_KOLU");
    ssk.Sicil_SiraNo = s("SSK_SIC_SIRANO");
    ssk.FaaliyetSuresi = i("SSK_FAALIYET_SURESI");
    ssk.Sektor = i("SSK_TABI_OLDUGU_SEKTOR");
    ssk.IsciCalistirmayaBasladigiTarih = t("SSK_ISCI_CAL_BAS_TARIH");

    f.Kapat();
}

void SubeBilgileriniYukle(const QString &firmaKlasoru, const QString &subeKodu)
{
    const QString aranan = TurkceBuyukHarfeCevir(subeKodu);
    TFirebirdVDB f;
    f.DosyaModu = 66;
    f.Ac2(0, dosyaYolu(firmaKlasoru, u"Subeler.Vvd"_s));
    auto &dizi = Firma.SubeBilgileri;
    const int son = std::min(f.Alanlar().AlanSayisi(), int(dizi.size()) - 1);
    for (int r = 1; r <= FirmaKayitSayisi(f); ++r) {
        f.SetKayitNo(r);
        if (TurkceBuyukHarfeCevir(DegerdenMetin(f.VeriAl(QString(), snSubeKodu))) != aranan)
            continue;
        Firma.SubeTamAdi = KayitMetni(f.FieldByName(u"SUBE_ADI"_s));
        for (int n = 1; n <= son; ++n)
            dizi[size_t(n)] = f.VeriAl(QString(), n);
        for (int n : SubeGizliAlanNumaralari())
            dizi[size_t(n)] = GizliKayitMetni(dizi[size_t(n)]);
    }
    f.Kapat();
}

void FirmaUnvaniAl(QString &metin)
{
    if (DegeriMantiksalaCevir(Firma.FirmaBilgileri[fnSirket])) {
        metin = firmaMetni(fnVergiNo);
        return;
    }
    metin = MetniKirp(firmaMetni(fnTCKimlikNo));
    if (metin.isEmpty())
        metin = MetniKirp(firmaMetni(fnVergiNo));
}

void IsyeriBilgileriniAl(TSSKBilgileri &b)
{
    b.FirmaAdi = MetniKirp(firmaMetni(fnAdi)) + u' ' + MetniKirp(firmaMetni(fnSoyadi));
    b.ImzalayanAdi = firmaMetni(fnBynYetkiliAdiSoyadi);
    b.CalBak_SektorKodu = quint8(DegeriTamsayiyaCevir(Firma.FirmaBilgileri[fnFaaliyetSektoru]));

    // The nine registration parts first, then the address and the rest, by their numbers in each row.
    QString *const sicil[] = {&b.Sicil_M,        &b.Sicil_IsKolu, &b.Sicil_UniteKodu_Yeni, &b.Sicil_UniteKodu_Eski,
                              &b.Sicil_SiraNo,   &b.Sicil_IlKodu, &b.Sicil_IlceKodu,       &b.Sicil_KontrolNo,
                              &b.Sicil_AraciKodu};
    QString *const digerleri[] = {&b.Adres_Mahalle, &b.Adres_CaddeSokak, &b.Adres_KapiNo,    &b.Adres_DaireNo,
                                  &b.Adres_Ilce,    &b.Adres_Il,         &b.Adres_PostaKodu, &b.BolgeMudurlugu,
                                  &b.VergiDairesi,  &b.VergiNo,          &b.TelefonNo,       &b.CalBak_IsKolu,
                                  &b.CalBak_S,      &b.CalBak_Meslek,    &b.CalBak_DosyaNo,  &b.CalBak_Il,
                                  &b.Iskur_IsyeriNo};
    static const int subeDigerleri[] = {9, 10, 11, 12, 13, 14, 15, 40, 4, 6, 17, 52, 53, 54, 55, 56, 58};
    static const int firmaDigerleri[] = {10, 11, 12, 13, 14, 15, 16, 65, 18, 20, 6, 176, 177, 178, 179, 180, 194};

    const bool sube = !merkezMi(Firma.SubeKodu);
    for (int k = 0; k < 9; ++k)
        *sicil[k] = sube ? subeMetni(31 + k) : firmaMetni(165 + k);
    for (size_t k = 0; k < std::size(digerleri); ++k)
        *digerleri[k] = sube ? subeMetni(subeDigerleri[k]) : firmaMetni(firmaDigerleri[k]);

    QStringList parcalar;
    for (QString *p : sicil)
        parcalar << *p;
    b.Sicil_Numarasi = parcalar.join(u'.');
    if (b.Sicil_Numarasi.endsWith(u'.'))
        b.Sicil_Numarasi.chop(1);

    b.TCKimlikNo = firmaMetni(fnTCKimlikNo);
    b.EPosta = firmaMetni(fnEPosta);
}

void AdresNumarasiAl(const QString &firmaKlasoru, const QString &subeKodu, QString &metin)
{
    metin.clear();
    TFirebirdVDB f;
    f.DosyaModu = 66;
    if (!merkezMi(subeKodu)) {
        f.Ac2(0, dosyaYolu(firmaKlasoru, u"Subeler.Vvd"_s));
        const int r = FirmaKayitSayisi(f) > 0 ? f.KayitBul({quint8(snSubeKodu)}, {subeKodu}) : 0;
        if (r > 0) {
            f.SetKayitNo(r);
            metin = MetniKirp(DegerdenMetin(f.VeriAl(QString(), snAdresNo)));
        }
    } else {
        f.Ac2(0, dosyaYolu(firmaKlasoru, u"Firma.Vvd"_s));
        if (FirmaKayitSayisi(f) > 0) {
            f.SetKayitNo(1);
            metin = MetniKirp(DegerdenMetin(f.VeriAl(QString(), fnAdresNo)));
        }
    }
    f.Kapat();
}

void AcikSubeleriListele(const QString &firmaKlasoru, QStringList &liste)
{
    TFirebirdVDB f;
    f.DosyaModu = 66;
    f.Ac2(0, dosyaYolu(firmaKlasoru, u"Subeler.Vvd"_s));
    QStringList kodlar;
    QStringList anahtarlar; // upper-cased, for the duplicate test
    for (int r = 1; r <= FirmaKayitSayisi(f); ++r) {
        f.SetKayitNo(r);
        QString kod = MetniKirp(DegerdenMetin(f.VeriAl(QString(), snSubeKodu)));
        // A record without a code is the head office.
        if (kod.isEmpty())
            kod = kMerkez;
        const QDate kapanis = VariantTariheCevir(f.VeriAl(QString(), snKapanisTarihi));
        if (TarihDoluMu(kapanis) && TarihDoluMu(Firma.Donem1) && kapanis < Firma.Donem1)
            continue;
        const QString anahtar = TurkceBuyukHarfeCevir(kod);
        if (anahtarlar.contains(anahtar))
            continue;
        anahtarlar << anahtar;
        kodlar << kod;
    }
    f.Kapat();
    std::stable_sort(kodlar.begin(), kodlar.end(), [](const QString &x, const QString &y) {
        return TurkceSiralamaAnahtari(x) < TurkceSiralamaAnahtari(y);
    });
    kodlar.prepend(kMerkez);
    liste = kodlar;
}
