#include "firms/FirmaBilgileri.h"

#include "database/Firma.h"
#include "firms/Ortaklar.h"
#include "firms/Servisler.h"
#include "firms/Subeler.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxBaglanti.h"

#include <QAction>
#include <QLineEdit>

namespace {

// The pages of the schema's groups.
const QHash<QString, QString> &grupSayfalari()
{
    static const QHash<QString, QString> sayfalar = {
        {QStringLiteral("FİRMA"), QStringLiteral("Firma")},
        {QStringLiteral("TANIMLAR"), QStringLiteral("Firma")},
        {QStringLiteral("ADRES"), QStringLiteral("Adres")},
        {QStringLiteral("İLETİŞİM"), QStringLiteral("İletişim")},
        {QStringLiteral("KİMLİK"), QStringLiteral("Kimlik")},
        {QStringLiteral("İKAMETGAH"), QStringLiteral("İkametgâh")},
        {QStringLiteral("MÜKELLEFİYET"), QStringLiteral("Mükellefiyet")},
        {QStringLiteral("MUHTASAR"), QStringLiteral("Mükellefiyet")},
        {QStringLiteral("KDV"), QStringLiteral("KDV")},
        {QStringLiteral("GEÇİCİ"), QStringLiteral("Geçici Vergi")},
        {QStringLiteral("SGK"), QStringLiteral("SGK")},
        {QStringLiteral("ODA"), QStringLiteral("Oda ve Sicil")},
        {QStringLiteral("KİRA"), QStringLiteral("Kira")},
        {QStringLiteral("SMMM"), QStringLiteral("SMMM")},
        {QStringLiteral("PAROLALAR"), QStringLiteral("Parolalar")},
        {QStringLiteral("SİSTEMSEL"), QStringLiteral("E-Defter")},
        {QStringLiteral("TİCARİ"), QStringLiteral("Ticari Entegrasyon")},
        {QStringLiteral("ABONELİKLER"), QStringLiteral("Abonelikler")},
        {QStringLiteral("MÜŞTERİ TAKİP"), QStringLiteral("Müşteri Takibi")},
        {QStringLiteral("SEÇENEKLER"), QStringLiteral("Seçenekler")},
        {QStringLiteral("BAĞLANTILAR"), QStringLiteral("Numaralar")},
        {QStringLiteral("DİĞER"), QStringLiteral("Notlar")},
        {QStringLiteral("Kullanılmıyor"), QStringLiteral("Diğer")},
    };
    return sayfalar;
}

// Secrets keep the width their editors always had; the columns are wider for the sealed form. The numbers are
// advanced by the postings and the e-ledger; a screen opened before a posting must not write an old one back.
const QList<TKayitAlanOzelligi> &ozellikler()
{
    static const QList<TKayitAlanOzelligi> liste = {
        {"EDEVLET_SIFRESI", katGizli, 20},
        {"EBILDIRGE_SISTEM_SIFRESI", katGizli, 15},
        {"EBILDIRGE_ISYERI_SIFRESI", katGizli, 15},
        {"MALIYE_PAROLA", katGizli, 15},
        {"MALIYE_SIFRE", katGizli, 15},
        {"DEFTERBEYAN_APISECRET", katGizli, 50},
        {"DEFTERBEYAN_SIFRE", katGizli, 30},
        {"MUHASEBE_FIS_NO", katSadeceOku},
        {"ISLETME_GIDER_FIS_NO", katSadeceOku},
        {"SMESLEK_FIS_NO", katSadeceOku},
        {"ISLETME_GELIR_FIS_NO", katSadeceOku},
        {"DEMIRBAS_X_NO", katSadeceOku},
        {"BURO_ENTEGRE_NO", katSadeceOku},
        {"ISLETME_ENTEGRE_NO", katSadeceOku},
        {"SMESLEK_ENTEGRE_NO", katSadeceOku},
        {"MUSTERI_ENTEGRE_NO", katSadeceOku},
        {"VERSION_NO", katSadeceOku},
        {"E_DEFTER_ID", katSadeceOku},
        {"E_DEFTER_VID", katSadeceOku},
    };
    return liste;
}

} // namespace

bool FirmaBilgisiGizliAlan(const QString &Alan)
{
    for (const TKayitAlanOzelligi &o : ozellikler())
        if (o.Tur == katGizli && Alan == QLatin1String(o.Alan))
            return true;
    return false;
}

const QList<TKayitAlani> &FirmaBilgileriAlanlari()
{
    static const QList<TKayitAlani> alanlar = {
        // Firma
        {"UNVANI", "Unvanı"},
        {"ADI", "Adı"},
        {"SOYADI", "Soyadı"},
        {"SIRKET", "Şirket"},
        {"HUKUKI_YAPISI", "Hukuki Yapısı"},
        {"FAALIYET_TURU", "Faaliyet Türü"},
        {"ANA_FAALIYET", "Ana Faaliyet"},
        {"FAALIYET_KODU", "Faaliyet Kodu"},
        {"FAALIYET_ADI", "Faaliyet Adı"},
        {"VERGI_DAIRESI", "Vergi Dairesi"},
        {"VERGI_DAIRESI_KODU", "Vergi Dairesi Kodu"},
        {"VD_IL_ILCE", "Vergi Dairesi İl / İlçe"},
        {"VERGI_KIMLIK_NO", "Vergi Kimlik No"},
        {"MERSIS_NO", "MERSİS No"},
        {"GIB_ISYERI_KODU", "GİB İşyeri Kodu"},
        {"ISE_BASLAMA_TARIHI", "İşe Başlama Tarihi"},
        {"ISI_TERK_TARIHI", "İşi Terk Tarihi"},
        {"SMMM_BASLAMA_TARIH", "SMMM Başlama Tarihi"},
        {"SMMM_BITIS_TARIH", "SMMM Bitiş Tarihi"},
        {"FIRMA_YETKILISI", "Firma Yetkilisi", "Firma"},
        {"MUHASEBE_YETKILISI", "Muhasebe Yetkilisi", "Firma"},
        {"EDEFTER_TABI", "E-Defter Mükellefi"},
        {"E_DEFTER_SUBE_NO", "E-Defter Şube No"},
        {"E_DEFTER_SUBE_ADI", "E-Defter Şube Adı"},
        {"WEB_ADRESI", "Web Adresi"},
        {"IMZA_FOTOGRAFI", "İmza Resmi Dosyası"},
        // Adres
        {"IS_MAHALLE", "Mahalle"},
        {"IS_CADDE_SOKAK", "Cadde / Sokak"},
        {"IS_KAPI_NO", "Kapı No"},
        {"IS_DAIRE_NO", "Daire No"},
        {"IS_ILCE", "İlçe"},
        {"IS_IL", "İl"},
        {"IS_POSTA_KODU", "Posta Kodu"},
        {"ULKE", "Ülke"},
        {"ADRES_NITELIGI", "Adres Niteliği"},
        {"ADRES_NO", "Adres No"},
        {"E_POSTA", "E-Posta Adresi"},
        // İletişim
        {"IS_TELEFONU1", "İş Telefonu 1"},
        {"IS_TELEFONU2", "İş Telefonu 2"},
        {"IS_FAKS", "İş Faksı"},
        {"CEP_TELEFONU1", "Cep Telefonu 1"},
        {"CEP_TELEFONU2", "Cep Telefonu 2"},
        {"EV_TELEFONU1", "Ev Telefonu 1"},
        {"EV_TELEFONU2", "Ev Telefonu 2"},
        {"EV_FAKS", "Ev Faksı"},
        {"KEP_ADRESI", "KEP Adresi", "İletişim"},
        // Kimlik
        {"KIMLIK_TC_KIMLIK_NO", "T.C. Kimlik No"},
        {"KIMLIK_SERI_NO", "Seri No"},
        {"KIMLIK_ADI", "Adı"},
        {"KIMLIK_SOYADI", "Soyadı"},
        {"KIMLIK_BABA_ADI", "Baba Adı"},
        {"KIMLIK_ANA_ADI", "Ana Adı"},
        {"KIMLIK_DOGUM_YERI", "Doğum Yeri"},
        {"KIMLIK_DOGUM_TARIHI", "Doğum Tarihi"},
        {"KIMLIK_MEDENI_HALI", "Medeni Hâli"},
        {"KIMLIK_DINI", "Dini"},
        {"KIMLIK_UYRUGU", "Uyruğu"},
        {"KIMLIK_KAN_GRUBU", "Kan Grubu"},
        {"KIMLIK_IL", "Nüfusa Kayıtlı Olduğu İl"},
        {"KIMLIK_ILCE", "İlçe"},
        {"KIMLIK_MAHALLE_KOY", "Mahalle / Köy"},
        {"KIMLIK_CILT_NO", "Cilt No"},
        {"KIMLIK_AILE_SIRA_NO", "Aile Sıra No"},
        {"KIMLIK_SIRA_NO", "Sıra No"},
        {"KIMLIK_VERILDIGI_YER", "Verildiği Yer"},
        {"KIMLIK_VERILIS_NEDENI", "Veriliş Nedeni"},
        {"KIMLIK_KAYIT_NO", "Kayıt No"},
        {"KIMLIK_VERILIS_TARIHI", "Veriliş Tarihi"},
        {"KIMLIK_ONCEKI_SOYADI", "Önceki Soyadı"},
        {"KIMLIK_FOTOGRAF_DOSYASI", "Fotoğraf Dosyası"},
        // İkametgâh
        {"IKAMETGAH_MAHALLE", "Mahalle"},
        {"IKAMETGAH_CADDE_SOKAK", "Cadde / Sokak"},
        {"IKAMETGAH_KAPI_NO", "Kapı No"},
        {"IKAMETGAH_DAIRE_NO", "Daire No"},
        {"IKAMETGAH_ILCE", "İlçe"},
        {"IKAMETGAH_IL", "İl"},
        {"IKAMETGAH_POSTA_KODU", "Posta Kodu"},
        {"IKAMETGAH_ULKE", "Ülke"},
        // Mükellefiyet
        {"MUKELLEFIYET_TURU", "Mükellefiyet Türü"},
        {"BEYANNAME_MUKELLEFIYETLER", "Beyanname Mükellefiyetleri"},
        {"KDV_BEYANNAMESI", "KDV Beyannamesi"},
        {"KDV2_BEYANNAMESI", "KDV 2 Beyannamesi", "Mükellefiyet"},
        {"MUHTASAR_BEYANNAME", "Muhtasar Beyanname"},
        {"MUHSGK_BASLANGIC_TARIHI", "Muhtasar ve Prim Hizmet Başlangıç Tarihi"},
        {"MUHTASAR_YUVARLA", "Muhtasar Yuvarlama"},
        {"BEYANNAME_SIFATI", "Beyannameyi Veren Sıfatı"},
        {"BYN_YETKILI_ADI_SOYADI", "Beyanname Yetkilisi Adı Soyadı"},
        {"BYN_YETKILI_TC_KIMLIK_NO", "Yetkili T.C. Kimlik No"},
        {"BYN_YETKILI_VD", "Yetkili Vergi Dairesi"},
        {"BYN_YETKILI_VD_KODU", "Yetkili Vergi Dairesi Kodu"},
        {"BYN_YETKILI_VERGI_NO", "Yetkili Vergi No"},
        {"BYN_YETKILI_TELEFON", "Yetkili Telefonu"},
        // KDV
        {"ONCEKI_YILDAN_DEV_KDV", "Önceki Yıldan Devreden KDV"},
        {"DEVREDEN_KDV_HES_KODU", "Devreden KDV Hesap Kodu"},
        {"ODENECEK_KDV_HES_KODU", "Ödenecek KDV Hesap Kodu"},
        {"KDV_HESAP_KODU", "KDV Hesap Kodu"},
        {"KDV_BEY_KREDILI_HES_KOD1", "Kredili Satış Hesap Kodu 1"},
        {"KDV_BEY_KREDILI_HES_KOD2", "Kredili Satış Hesap Kodu 2"},
        {"KDV_YUVARLA", "KDV Yuvarlama"},
        // Geçici Vergi
        {"GECICI_KKEGID1", "KKEG Hesap Kodu 1"},
        {"GECICI_KKEGID2", "KKEG Hesap Kodu 2"},
        {"GECICI_KKEGID3", "KKEG Hesap Kodu 3"},
        {"GECICI_KKEGID4", "KKEG Hesap Kodu 4"},
        {"GECICI_KKEGID5", "KKEG Hesap Kodu 5"},
        {"GECICI_MEGY_ZAR1", "Menkul Değer Zararı Hesap Kodu 1"},
        {"GECICI_MEGY_ZAR2", "Menkul Değer Zararı Hesap Kodu 2"},
        {"GECICI_MEGY_ZAR3", "Menkul Değer Zararı Hesap Kodu 3"},
        {"GECICI_MEGY_ZAR4", "Menkul Değer Zararı Hesap Kodu 4"},
        {"GECICI_MEGY_ZAR5", "Menkul Değer Zararı Hesap Kodu 5"},
        {"GECICI_ZOLSA_DAHI_IND1", "Zarar Olsa Dahi İndirim Hesap Kodu 1"},
        {"GECICI_ZOLSA_DAHI_IND2", "Zarar Olsa Dahi İndirim Hesap Kodu 2"},
        {"GECICI_M_ED_TEV1", "Mali Değer Tevkifat Hesap Kodu 1"},
        {"GECICI_M_ED_TEV2", "Mali Değer Tevkifat Hesap Kodu 2"},
        // SGK
        {"SSK_BOLGE_MUDURLUGU", "SGK İl / Sosyal Güvenlik Merkezi"},
        {"SSK_ISYERI_SIC_NO", "İşyeri Sicil No"},
        {"SSK_SIC_M", "Sicil M"},
        {"SSK_SIC_IS_KOLU", "İşkolu Kodu"},
        {"SSK_SIC_UNITE_YENI", "Ünite Kodu (Yeni)"},
        {"SSK_SIC_UNITE_ESKI", "Ünite Kodu (Eski)"},
        {"SSK_SIC_SIRANO", "İşyeri Sıra No"},
        {"SSK_SIC_IL", "İl Kodu"},
        {"SSK_SIC_ILCE", "İlçe Kodu"},
        {"SSK_SIC_KONTROL", "Kontrol No"},
        {"SSK_SIC_ARACI", "Aracı Kodu"},
        {"SSK_TEHLIKE_DERECESI", "Tehlike Derecesi"},
        {"SSK_PRIM_ORANI", "Prim Oranı"},
        {"SSK_ISE_BAS_TARIHI", "İşe Başlama Tarihi"},
        {"SSK_ISI_TERK_TARIHI", "İşi Terk Tarihi"},
        {"SSK_ISCI_CAL_BAS_TARIH", "İşçi Çalıştırmaya Başlama Tarihi"},
        {"SSK_FAALIYET_SURESI", "Faaliyet Süresi"},
        {"SSK_TABI_OLDUGU_SEKTOR", "Tabi Olduğu Sektör"},
        {"FAALIYET_SEKTORU", "Faaliyet Sektörü"},
        {"CALISMA_BAK_SIC_NO", "Çalışma Bakanlığı Sicil No"},
        {"CALISMA_BAK_IS_KOLU", "Çalışma Bakanlığı İşkolu"},
        {"CALISMA_BAK_S", "Çalışma Bakanlığı S"},
        {"CALISMA_BAK_MESLEK", "Çalışma Bakanlığı Meslek"},
        {"CALISMA_BAK_DOSYA_NO", "Çalışma Bakanlığı Dosya No"},
        {"CALISMA_BAK_IL", "Çalışma Bakanlığı İl"},
        {"TASARRUF_TES_SICIL_NO", "Tasarruf Teşvik İşyeri Sicil No"},
        {"ISKUR_ISYERI_NO", "İŞKUR İşyeri No"},
        {"ISVEREN_BAG_OLDUGU_KURUM", "İşverenin Bağlı Olduğu Kurum"},
        {"ISVEREN_SICIL_NO", "İşveren Sicil No"},
        {"ISVEREN_BASLAMA_TARIHI", "İşveren Başlama Tarihi"},
        {"ISVEREN_BASAMAK_DERECESI", "İşveren Basamak Derecesi"},
        {"ISVEREN_BAS_YUKSEL_TARIHI", "Basamak Yükselme Tarihi"},
        {"EMEKLI_SICIL_NO", "Emekli Sicil No"},
        {"EMEKLI_MAAS_KURUM", "Emekli Maaşı Aldığı Kurum"},
        {"EMEKLI_MAAS_BANKA", "Emekli Maaşı Aldığı Banka / Şube"},
        {"EMEKLI_MAAS_HESAP_NO", "Emekli Maaşı Hesap No"},
        // Oda ve Sicil
        {"TIC_ODA_ADI", "Ticaret Odası Adı"},
        {"TIC_ODA_SIC_NO", "Ticaret Odası Sicil No"},
        {"TIC_ODA_TARIHI", "Ticaret Odası Kayıt Tarihi"},
        {"TIC_SIC_NO", "Ticaret Sicil No"},
        {"TIC_SIC_TARIHI", "Tescil Tarihi"},
        {"TICARET_SICIL_MEMURLUGU", "Ticaret Sicil Müdürlüğü"},
        {"SANAYI_ODA_ADI", "Sanayi Odası Adı"},
        {"SANAYI_ODA_SIC_NO", "Sanayi Odası Sicil No"},
        {"SANAYI_ODA_TARIHI", "Sanayi Odası Kayıt Tarihi"},
        {"ESNAF_ODA_ADI", "Esnaf Odası Adı"},
        {"ESNAF_ODA_SIC_NO", "Esnaf Odası Sicil No"},
        {"ESNAF_ODA_TARIHI", "Esnaf Odası Kayıt Tarihi"},
        {"ESNAF_TIC_SIC_NO", "Esnaf Sicil No"},
        {"ESNAF_TIC_SIC_TARIHI", "Esnaf Sicil Tescil Tarihi"},
        // Kira
        {"KIRA_VAR", "Merkez Kirada"},
        {"KIRA_BASLANGIC_TARIHI", "Kira Başlangıç Tarihi"},
        {"KIRA_KONTRAT_SURESI", "Kontrat Süresi (Ay)"},
        {"KIRA_BITIS_TARIHI", "Kira Bitiş Tarihi"},
        {"KIRA_BRUT", "Aylık Brüt Kira"},
        {"KIRA_NET", "Aylık Net Kira"},
        {"KIRA_MAL_SAH_ADI_SOYADI", "Mal Sahibi Adı Soyadı"},
        {"KIRA_MAL_SAH_ADRES_1", "Mal Sahibi Adresi 1"},
        {"KIRA_MAL_SAH_ADRES_2", "Mal Sahibi Adresi 2"},
        {"KIRA_MAL_SAH_VD", "Mal Sahibi Vergi Dairesi"},
        {"KIRA_MAL_SAH_VD_KODU", "Mal Sahibi Vergi Dairesi Kodu"},
        {"KIRA_MAL_SAH_VERGI_NO", "Mal Sahibi Vergi / T.C. Kimlik No"},
        // SMMM
        {"SMMM_MUHASEBECI_TURU", "Muhasebeci Türü"},
        {"SMMM_ADI_SOYADI", "Adı Soyadı"},
        {"SMMM_TC_KIMLIK_NO", "T.C. Kimlik No"},
        {"SMMM_VERGI_DAIRESI", "Vergi Dairesi"},
        {"SMMM_VERGI_KIMLIK_NO", "Vergi Kimlik No"},
        {"SMMM_ODA_SIC_NO", "Oda Sicil No"},
        {"SMMM_BURO_TESCIL_NO", "Büro Tescil No"},
        {"SMMM_RUHSAT_NO", "Ruhsat No", "SMMM"},
        {"SMMM_KASE_NO", "Kaşe No"},
        {"SMMM_TELEFON", "Telefon"},
        {"SMMM_EPOSTA", "E-Posta Adresi"},
        {"SMMM_ADRES1", "Adres 1"},
        {"SMMM_ADRES2", "Adres 2"},
        {"SMMM_SOZLESME_NO", "Sözleşme No"},
        {"SMMM_SOZLESME_TARIHI", "Sözleşme Tarihi"},
        {"SMMM_SOZLESME_BIT_TARIHI", "Sözleşme Bitiş Tarihi"},
        {"SMMM_YILLIK_UCRET", "Yıllık Ücret"},
        {"SMMM_MAKBUZ_BELGE_TURU", "Gelir Belge Türü", "SMMM"},
        {"MUHASEBECI_FIRMA_KODU", "Muhasebeci Firma Kodu", "SMMM"},
        {"MUHASEBECI_GEL_HESAP_KODU", "Muhasebeci Gelir Hesap Kodu", "SMMM"},
        // Parolalar
        {"EDEVLET_SIFRESI", "e-Devlet Şifresi", "Parolalar"},
        {"MALIYE_KULLANICI_ADI", "İnternet Vergi Dairesi Kullanıcı Kodu"},
        {"MALIYE_PAROLA", "İnternet Vergi Dairesi Parolası"},
        {"MALIYE_SIFRE", "İnternet Vergi Dairesi Şifresi"},
        {"EBILDIRGE_KULLANICI_ADI", "E-Bildirge Kullanıcı Adı"},
        {"EBILDIRGE_KULLANICI_KODU", "E-Bildirge Kullanıcı Kodu"},
        {"EBILDIRGE_SISTEM_SIFRESI", "E-Bildirge Sistem Şifresi"},
        {"EBILDIRGE_ISYERI_SIFRESI", "E-Bildirge İşyeri Şifresi"},
        // Defter Beyan
        {"DEFTERBEYAN_KULLANICIKODU", "Kullanıcı Kodu", "Defter Beyan"},
        {"DEFTERBEYAN_SIFRE", "Şifre", "Defter Beyan"},
        {"DEFTERBEYAN_APIKEY", "API Anahtarı", "Defter Beyan"},
        {"DEFTERBEYAN_APISECRET", "API Gizli Anahtarı", "Defter Beyan"},
        {"DEFTERBEYAN_BAG_YONTEMI", "API Bağlantı Yöntemi", "Defter Beyan"},
        {"DEFTERBEYAN_DEFTER_ID", "Defter ID", "Defter Beyan"},
        // E-Defter
        {"E_DEFTER_ENTEGRATOR", "E-Defter Entegratörü", "E-Defter"},
        {"E_DEFTER_ID", "E-Defter Kimliği"},
        {"E_DEFTER_VID", "E-Defter Sürüm Kimliği"},
        // Ticari Entegrasyon
        {"TICARI_ENT_YAZILIM_KLASOR", "Ticari Yazılım Klasörü"},
        {"TICARI_ENT_FIRMA_KODU", "Ticari Yazılımdaki Firma Kodu"},
        {"TICARI_ENT_TAM_OTOMATIK", "Tam Otomatik Aktarım"},
        {"TICARI_ENT_KILITLI_AYLAR", "Kilitli Aylar"},
        {"TICARI_ENT_ISLEM_IZINLERI", "İşlem İzinleri"},
        // Abonelikler
        {"ELEKTRIK_KURUMU", "Elektrik Kurumu"},
        {"ELEKTRIK_ABONE_NO", "Elektrik Abone No"},
        {"DOGALGAZ_KURUMU", "Doğalgaz Kurumu"},
        {"DOGALGAZ_ABONE_NO", "Doğalgaz Abone No"},
        // Müşteri Takibi
        {"MUSTERI_AYLIK_UCRET", "Aylık Ücret"},
        {"MUSTERI_ACIKLAMA", "Açıklama"},
        // Seçenekler
        {"MIKTARLI", "Miktarlı İşletme Defteri"},
        {"YENI_YILA_DEVIR_YAPMA", "Yeni Yıla Devir Yapılmasın"},
        // Form Ba/Bs
        {"FORM_B_DAHIL_HESAPLAR", "Dahil Edilecek Hesaplar", "Form Ba/Bs"},
        {"FORM_B_HARIC_HESAPLAR", "Hariç Tutulacak Hesaplar", "Form Ba/Bs"},
        // Resimler
        {"FIRMA_LOGO", "Firma Logosu", "Resimler"},
        {"KIMLIK_FOTO", "Fotoğraf", "Resimler"},
        {"IMZA_ORNEK", "İmza Örneği", "Resimler"},
        // Numaralar
        {"MUHASEBE_FIS_NO", "Son Muhasebe Fiş No"},
        {"ISLETME_GIDER_FIS_NO", "Son İşletme Gider Fiş No"},
        {"ISLETME_GELIR_FIS_NO", "Son İşletme Gelir Fiş No"},
        {"SMESLEK_FIS_NO", "Son Serbest Meslek Fiş No"},
        {"DEMIRBAS_X_NO", "Son Demirbaş No"},
        {"BURO_ENTEGRE_NO", "Büro Entegrasyon No"},
        {"ISLETME_ENTEGRE_NO", "İşletme Entegrasyon No"},
        {"SMESLEK_ENTEGRE_NO", "Serbest Meslek Entegrasyon No"},
        {"MUSTERI_ENTEGRE_NO", "Müşteri Entegrasyon No"},
        {"VERSION_NO", "Sürüm No"},
        // Notlar
        {"NOT_1", "Not 1"},
        {"NOT_2", "Not 2"},
        {"NOT_3", "Not 3"},
        // Diğer
        {"C_O_YILDAN_DEVIR_FT", "Önceki Yıldan Devreden Fatura"},
        {"C_BU_YIL_BASILAN_FT", "Bu Yıl Basılan Fatura"},
        {"C_KULLANILAN_FT", "Kullanılan Fatura"},
        {"C_PERS_YAP_ODEMELER", "Personele Yapılan Ödemeler"},
        {"C_PERS_CAL_GUN_SAY", "Personel Çalışma Gün Sayısı"},
    };
    return alanlar;
}

TBuro_FirmaBilgileri::TBuro_FirmaBilgileri(QWidget *sahip)
    : TKayitEkrani(QStringLiteral("PEL_FIRMA_BILGILERI"), FirmaBilgileriAlanlari(), ozellikler(), grupSayfalari(),
                   false, sahip)
{
    setObjectName(QStringLiteral("Buro_FirmaBilgileri"));
    VelnaForm1->setFormBasligi(QStringLiteral("Firma Bilgileri"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Firma Bilgileri"));
    KimlikNoAlanlari = {
        {QStringLiteral("VERGI_KIMLIK_NO"), knaVergiNo},
        {QStringLiteral("KIMLIK_TC_KIMLIK_NO"), knaTCKimlikNo},
        {QStringLiteral("BYN_YETKILI_TC_KIMLIK_NO"), knaTCKimlikNo},
        {QStringLiteral("BYN_YETKILI_VERGI_NO"), knaVergiNo},
        {QStringLiteral("KIRA_MAL_SAH_VERGI_NO"), knaVergiNo},
        {QStringLiteral("SMMM_TC_KIMLIK_NO"), knaTCKimlikNo},
        {QStringLiteral("SMMM_VERGI_KIMLIK_NO"), knaVergiNo},
    };
    // one row per firm and year: a second new row of the same firm is refused
    Veri->BenzersizAlanKontrolunde.FirmaID = true;
    Veri->BenzersizAlanKontrolunde.Yil = true;

    auto *sorgu = new TOzelIslem(this);
    sorgu->setObjectName(QStringLiteral("oiKimlikNoSorgula"));
    sorgu->setAciklama(QStringLiteral("Kimlik No Sorgula"));
    sorgu->Ozellikler = IslemOzelligi(ioKumSaati);
    sorgu->OnGerceklestir = [this] { KimlikNoSorgula(); };
    // The answer only fills the editors; the record is written by "Kayıt".
    sorgu->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    auto *a = new QAction(QStringLiteral("Kimlik No Sorgula"), this);
    a->setObjectName(QStringLiteral("actKimlikNoSorgula"));
    a->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    connect(a, &QAction::triggered, sorgu, [sorgu] { sorgu->Baslat(); });
    sorgu->Aksiyon = a;
    addAction(a);
}

void TBuro_FirmaBilgileri::KimlikNoSorgula()
{
    const auto metin = [this](const char *alan) {
        const auto *ed = qobject_cast<QLineEdit *>(Editor(QString::fromLatin1(alan)));
        return ed ? ed->text().trimmed() : QString();
    };
    QString no = metin("VERGI_KIMLIK_NO");
    if (no.isEmpty())
        no = metin("KIMLIK_TC_KIMLIK_NO");
    if (no.isEmpty())
        return;
    TTCKimlikBilgisi b;
    ::KimlikNoSorgula(no, true, b);
    if (!b.Basarili)
        return;
    const TAdres &is = b.IsAdresi;
    const std::pair<const char *, QString> degerler[] = {
        {"UNVANI", b.Unvani},
        {"ADI", b.Adi},
        {"SOYADI", b.Soyadi},
        {"KIMLIK_BABA_ADI", b.BabaAdi},
        {"VERGI_DAIRESI", b.VergiDairesiAdi},
        {"VERGI_DAIRESI_KODU", b.VergiDairesiKodu},
        {"IS_MAHALLE", is.MahalleSemt},
        {"IS_CADDE_SOKAK", is.CaddeSokak},
        {"IS_KAPI_NO", is.KapiNo},
        {"IS_DAIRE_NO", is.DaireNo},
        {"IS_ILCE", is.Ilce},
        {"IS_IL", is.Il},
        {"IS_POSTA_KODU", is.PostaKodu},
    };
    for (const auto &[alan, deger] : degerler) {
        TvxEditorTemeli *ed = vxEditoru(Editor(QString::fromLatin1(alan)));
        if (ed && !deger.trimmed().isEmpty())
            ed->setEditValue(deger.trimmed());
    }
}

void TBuro_FirmaBilgileri::KayitSonrasi(bool)
{
    const auto *ed = qobject_cast<QLineEdit *>(Editor(QStringLiteral("MUHASEBECI_FIRMA_KODU")));
    const QString muhasebeci = ed ? ed->text().trimmed() : QString();
    const QString firmaKodu = Firma.GercekKod;
    const int yil = Firma.Yil;
    const QString sube = Firma.SubeKodu;
    // the accountant's own record is no account of itself
    const auto &cariyeEkle = FirmaEkranlariServisleri().MuhasebeciCarisineEkleKancasi;
    if (!muhasebeci.isEmpty() && muhasebeci != firmaKodu.trimmed() && cariyeEkle &&
        !cariyeEkle(muhasebeci, yil, firmaKodu))
        MesajKutusuGoster(QStringLiteral("Firma, \"%1\" kodlu muhasebeci firmanın cari hesaplarına eklenemedi. "
                                         "Firmanın vergi kimlik numarasını kontrol ediniz.")
                              .arg(muhasebeci),
                          QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam}));
    // The working firm is read again: the bar, its tip and every screen go on with what was saved.
    if (const auto &calisilanYap = FirmaEkranlariServisleri().CalisilanFirmaYapKancasi)
        calisilanYap(firmaKodu, yil, sube);
    MesajKutusuGoster(QStringLiteral("Firma bilgileri kaydedildi."), QStringLiteral("BİLGİ"), mrTamam1,
                      Dugmeler({dgTamam}));
}

void FirmaKayitEkranlariniKaydet()
{
    FormSinifiKaydet(TBuro_FirmaBilgileri::staticMetaObject,
                     [](QWidget *sahip) { return new TBuro_FirmaBilgileri(sahip); });
    FormSinifiKaydet(TBuro_Subeler::staticMetaObject, [](QWidget *sahip) { return new TBuro_Subeler(sahip); });
    FormSinifiKaydet(TBuro_Ortaklar::staticMetaObject, [](QWidget *sahip) { return new TBuro_Ortaklar(sahip); });
}
