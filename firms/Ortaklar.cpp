#include "firms/Ortaklar.h"

#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

namespace {

const QList<TKayitAlanOzelligi> &ozellikler()
{
    static const QList<TKayitAlanOzelligi> liste = {
        {"EDEVLET_SIFRESI", katGizli, 20},
    };
    return liste;
}

} // namespace

const QList<TKayitAlani> &OrtakAlanlari()
{
    static const QList<TKayitAlani> alanlar = {
        {"ADI", "Adı", "Ortak"},
        {"SOYADI", "Soyadı", "Ortak"},
        {"ORTAKLIK_TARIHI", "Ortaklık Tarihi", "Ortak"},
        {"ORTAKLIK_TERK_TARIHI", "Ortaklıktan Ayrılış Tarihi", "Ortak"},
        {"HISSE_ORANI", "Hisse Oranı (%)", "Ortak"},
        {"ORTAK_TURU_ORTAK", "Ortak", "Ortak"},
        {"ORTAK_TURU_MUDUR", "Müdür", "Ortak"},
        {"ORTAK_TURU_YON_KURUL_UYE", "Yönetim Kurulu Üyesi", "Ortak"},
        {"ORTAK_TURU_KANUNI_TEM", "Kanuni Temsilci", "Ortak"},
        {"VERGI_DAIRESI", "Vergi Dairesi", "Ortak"},
        {"VERGI_DAIRESI_KODU", "Vergi Dairesi Kodu", "Ortak"},
        {"VERGI_KIMLIK_NO", "Vergi Kimlik No", "Ortak"},
        {"KIMLIK_TC_NO", "T.C. Kimlik No", "Ortak"},
        {"EDEVLET_SIFRESI", "e-Devlet Şifresi", "Ortak"},
        {"TESEKKUL_ADI", "Meslek Teşekkülü Adı", "Ortak"},
        {"TES_ODA_SIC_NO", "Teşekkül Oda Sicil No", "Ortak"},
        {"TES_ODA_KAYIT_TAR", "Teşekkül Oda Kayıt Tarihi", "Ortak"},
        {"IKAMETGAH_ADRESI1", "İkametgâh Adresi 1", "İletişim"},
        {"IKAMETGAH_ADRESI2", "İkametgâh Adresi 2", "İletişim"},
        {"IKAMETGAH_ADRESI3", "İkametgâh Adresi 3", "İletişim"},
        {"IS_TELEFONU", "İş Telefonu", "İletişim"},
        {"EV_TELEFONU", "Ev Telefonu", "İletişim"},
        {"CEP_TELEFONU", "Cep Telefonu", "İletişim"},
        {"EPOSTA_ADRESI", "E-Posta Adresi", "İletişim"},
        {"KEP_ADRESI", "KEP Adresi", "İletişim"},
        {"KIMLIK_SERI_NO", "Seri No", "Kimlik"},
        {"KIMLIK_ADI", "Adı", "Kimlik"},
        {"KIMLIK_SOYADI", "Soyadı", "Kimlik"},
        {"KIMLIK_BABA_ADI", "Baba Adı", "Kimlik"},
        {"KIMLIK_ANA_ADI", "Ana Adı", "Kimlik"},
        {"KIMLIK_DOGUM_YERI", "Doğum Yeri", "Kimlik"},
        {"KIMLIK_DOGUM_TARIHI", "Doğum Tarihi", "Kimlik"},
        {"KIMLIK_MEDENI_HALI", "Medeni Hâli", "Kimlik"},
        {"KIMLIK_DINI", "Dini", "Kimlik"},
        {"KIMLIK_UYRUGU", "Uyruğu", "Kimlik"},
        {"KIMLIK_KAN_GRUBU", "Kan Grubu", "Kimlik"},
        {"KIMLIK_IL", "Nüfusa Kayıtlı Olduğu İl", "Kimlik"},
        {"KIMLIK_ILCE", "İlçe", "Kimlik"},
        {"KIMLIK_MAHALLE_KOY", "Mahalle / Köy", "Kimlik"},
        {"KIMLIK_CILT_NO", "Cilt No", "Kimlik"},
        {"KIMLIK_AILE_SIRA_NO", "Aile Sıra No", "Kimlik"},
        {"KIMLIK_SIRA_NO", "Sıra No", "Kimlik"},
        {"KIMLIK_VERILDIGI_YER", "Verildiği Yer", "Kimlik"},
        {"KIMLIK_VERILIS_NEDENI", "Veriliş Nedeni", "Kimlik"},
        {"KIMLIK_KAYIT_NO", "Kayıt No", "Kimlik"},
        {"KIMLIK_VERILIS_TARIHI", "Veriliş Tarihi", "Kimlik"},
        {"KIMLIK_ONCEKI_SOYADI", "Önceki Soyadı", "Kimlik"},
        {"SSK_NO", "SSK No", "Sosyal Güvenlik"},
        {"BAG_KUR_NO", "Bağ-Kur No", "Sosyal Güvenlik"},
        {"EMEKLI_SANDIGI_NO", "Emekli Sandığı No", "Sosyal Güvenlik"},
        {"DIGER_SANDIK_NO", "Diğer Sandık No", "Sosyal Güvenlik"},
        {"EMEKLI_SICIL_NO", "Emekli Sicil No", "Sosyal Güvenlik"},
        {"EMEKLI_MAAS_ALD_KURUM", "Emekli Maaşı Aldığı Kurum", "Sosyal Güvenlik"},
        {"EMEKLI_MAAS_AL_BANKA_SB", "Emekli Maaşı Aldığı Banka / Şube", "Sosyal Güvenlik"},
        {"EMEKLI_HESAP_NO", "Emekli Maaşı Hesap No", "Sosyal Güvenlik"},
        {"KIMLIK_FOTO", "Fotoğraf", "Resimler"},
        {"IMZA_ORNEK", "İmza Örneği", "Resimler"},
        {"FOTOGRAF_DOSYASI", "Fotoğraf Dosyası", "Resimler"},
        {"IMZA_FOTOGRAFI", "İmza Resmi Dosyası", "Resimler"},
    };
    return alanlar;
}

TBuro_Ortaklar::TBuro_Ortaklar(QWidget *sahip)
    : TKayitEkrani(QStringLiteral("PEL_ORTAKLAR"), OrtakAlanlari(), ozellikler(), {}, true, sahip)
{
    setObjectName(QStringLiteral("Buro_Ortaklar"));
    VelnaForm1->setFormBasligi(QStringLiteral("Ortaklar"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Ortaklar"));
    ListeAlanlari = {QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("HISSE_ORANI")};
    KimlikNoAlanlari = {{QStringLiteral("VERGI_KIMLIK_NO"), knaVergiNo},
                        {QStringLiteral("KIMLIK_TC_NO"), knaTCKimlikNo}};
    ListeSiralamasi = QStringLiteral("ADI, SOYADI");
    // a firm has many partners: no row of the firm and year stands in a new one's way
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    if (auto *ad = vxEditoru(Editor(QStringLiteral("ADI"))))
        ad->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
}
