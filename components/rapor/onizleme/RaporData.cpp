#include "components/rapor/onizleme/RaporData.h"

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"

#include <QSet>

#include <stdexcept>

namespace Rapor {

namespace {
const char *const kFirmaAlanlari[] = {"ID",
                                      "YIL",
                                      "FIRMA_KODU",
                                      "EDEFTER_TABI",
                                      "WEB_ADRESI",
                                      "KIMLIK_FOTO",
                                      "IMZA_ORNEK",
                                      "UNVANI",
                                      "ADI",
                                      "SOYADI",
                                      "HUKUKI_YAPISI",
                                      "FAALIYET_TURU",
                                      "VERGI_DAIRESI",
                                      "VD_IL_ILCE",
                                      "VERGI_KIMLIK_NO",
                                      "ISE_BASLAMA_TARIHI",
                                      "ISI_TERK_TARIHI",
                                      "IS_TELEFONU1",
                                      "IS_TELEFONU2",
                                      "IS_FAKS",
                                      "CEP_TELEFONU1",
                                      "IS_MAHALLE",
                                      "IS_CADDE_SOKAK",
                                      "IS_KAPI_NO",
                                      "IS_DAIRE_NO",
                                      "IS_ILCE",
                                      "IS_IL",
                                      "IS_POSTA_KODU",
                                      "ULKE",
                                      "SMMM_ADI_SOYADI",
                                      "SMMM_VERGI_DAIRESI",
                                      "SMMM_VERGI_KIMLIK_NO",
                                      "BEYANNAME_SIFATI",
                                      "BYN_YETKILI_ADI_SOYADI",
                                      "BYN_YETKILI_VD",
                                      "BYN_YETKILI_VERGI_NO",
                                      "NOT_1",
                                      "KIMLIK_SERI_NO",
                                      "KIMLIK_ADI",
                                      "KIMLIK_SOYADI",
                                      "KIMLIK_BABA_ADI",
                                      "KIMLIK_ANA_ADI",
                                      "KIMLIK_DOGUM_YERI",
                                      "KIMLIK_DOGUM_TARIHI",
                                      "KIMLIK_MEDENI_HALI",
                                      "KIMLIK_DINI",
                                      "KIMLIK_UYRUGU",
                                      "KIMLIK_KAN_GRUBU",
                                      "KIMLIK_IL",
                                      "KIMLIK_ILCE",
                                      "KIMLIK_MAHALLE_KOY",
                                      "KIMLIK_CILT_NO",
                                      "KIMLIK_AILE_SIRA_NO",
                                      "KIMLIK_SIRA_NO",
                                      "KIMLIK_VERILDIGI_YER",
                                      "KIMLIK_VERILIS_NEDENI",
                                      "KIMLIK_KAYIT_NO",
                                      "KIMLIK_VERILIS_TARIHI",
                                      "KIMLIK_ONCEKI_SOYADI",
                                      "IKAMETGAH_MAHALLE",
                                      "IKAMETGAH_CADDE_SOKAK",
                                      "IKAMETGAH_KAPI_NO",
                                      "IKAMETGAH_DAIRE_NO",
                                      "IKAMETGAH_ILCE",
                                      "IKAMETGAH_IL",
                                      "IKAMETGAH_POSTA_KODU",
                                      "IKAMETGAH_ULKE",
                                      "CEP_TELEFONU2",
                                      "EV_TELEFONU1",
                                      "EV_TELEFONU2",
                                      "EV_FAKS",
                                      "NOT_2",
                                      "SSK_BOLGE_MUDURLUGU",
                                      "SSK_ISYERI_SIC_NO",
                                      "SSK_TEHLIKE_DERECESI",
                                      "SSK_PRIM_ORANI",
                                      "SSK_ISE_BAS_TARIHI",
                                      "SSK_ISI_TERK_TARIHI",
                                      "CALISMA_BAK_SIC_NO",
                                      "TASARRUF_TES_SICIL_NO",
                                      "ISVEREN_BAG_OLDUGU_KURUM",
                                      "ISVEREN_SICIL_NO",
                                      "ISVEREN_BASLAMA_TARIHI",
                                      "ISVEREN_BASAMAK_DERECESI",
                                      "ISVEREN_BAS_YUKSEL_TARIHI",
                                      "EMEKLI_SICIL_NO",
                                      "EMEKLI_MAAS_KURUM",
                                      "EMEKLI_MAAS_BANKA",
                                      "EMEKLI_MAAS_HESAP_NO",
                                      "TIC_ODA_ADI",
                                      "TIC_ODA_SIC_NO",
                                      "TIC_ODA_TARIHI",
                                      "TIC_SIC_NO",
                                      "TIC_SIC_TARIHI",
                                      "ESNAF_ODA_ADI",
                                      "ESNAF_ODA_SIC_NO",
                                      "ESNAF_ODA_TARIHI",
                                      "ESNAF_TIC_SIC_NO",
                                      "ESNAF_TIC_SIC_TARIHI",
                                      "NOT_3",
                                      "KIRA_BASLANGIC_TARIHI",
                                      "KIRA_KONTRAT_SURESI",
                                      "KIRA_BITIS_TARIHI",
                                      "KIRA_BRUT",
                                      "KIRA_NET",
                                      "KIRA_MAL_SAH_ADI_SOYADI",
                                      "KIRA_MAL_SAH_ADRES_1",
                                      "KIRA_MAL_SAH_ADRES_2",
                                      "KIRA_MAL_SAH_VD",
                                      "KIRA_MAL_SAH_VERGI_NO",
                                      "KIMLIK_FOTOGRAF_DOSYASI",
                                      "SIRKET",
                                      "ONCEKI_YILDAN_DEV_KDV",
                                      "MUHASEBE_FIS_NO",
                                      "ISLETME_GIDER_FIS_NO",
                                      "SMESLEK_FIS_NO",
                                      "ISLETME_GELIR_FIS_NO",
                                      "DEMIRBAS_X_NO",
                                      "BURO_ENTEGRE_NO",
                                      "ISLETME_ENTEGRE_NO",
                                      "SMESLEK_ENTEGRE_NO",
                                      "MIKTARLI",
                                      "VERSION_NO",
                                      "DEVREDEN_KDV_HES_KODU",
                                      "ODENECEK_KDV_HES_KODU",
                                      "KDV_HESAP_KODU",
                                      "C_O_YILDAN_DEVIR_FT",
                                      "C_BU_YIL_BASILAN_FT",
                                      "C_KULLANILAN_FT",
                                      "C_PERS_YAP_ODEMELER",
                                      "C_PERS_CAL_GUN_SAY",
                                      "KDV_YUVARLA",
                                      "MUHTASAR_YUVARLA",
                                      "KIRA_VAR",
                                      "MUSTERI_AYLIK_UCRET",
                                      "MUSTERI_ACIKLAMA",
                                      "MUSTERI_ENTEGRE_NO",
                                      "SMMM_MUHASEBECI_TURU",
                                      "MUKELLEFIYET_TURU",
                                      "GECICI_KKEGID1",
                                      "GECICI_KKEGID2",
                                      "GECICI_KKEGID3",
                                      "GECICI_KKEGID4",
                                      "GECICI_KKEGID5",
                                      "GECICI_MEGY_ZAR1",
                                      "GECICI_MEGY_ZAR2",
                                      "GECICI_MEGY_ZAR3",
                                      "GECICI_MEGY_ZAR4",
                                      "GECICI_MEGY_ZAR5",
                                      "GECICI_ZOLSA_DAHI_IND1",
                                      "GECICI_ZOLSA_DAHI_IND2",
                                      "GECICI_M_ED_TEV1",
                                      "GECICI_M_ED_TEV2",
                                      "MUHTASAR_BEYANNAME",
                                      "KDV_BEYANNAMESI",
                                      "SMMM_SOZLESME_TARIHI",
                                      "SMMM_SOZLESME_NO",
                                      "SMMM_YILLIK_UCRET",
                                      "SMMM_BURO_TESCIL_NO",
                                      "SMMM_ODA_SIC_NO",
                                      "SMMM_KASE_NO",
                                      "SMMM_TC_KIMLIK_NO",
                                      "SMMM_EPOSTA",
                                      "SMMM_TELEFON",
                                      "SMMM_SOZLESME_BIT_TARIHI",
                                      "SMMM_ADRES1",
                                      "SMMM_ADRES2",
                                      "KIMLIK_TC_KIMLIK_NO",
                                      "IMZA_FOTOGRAFI",
                                      "YENI_YILA_DEVIR_YAPMA",
                                      "E_POSTA",
                                      "FAALIYET_KODU",
                                      "FAALIYET_ADI",
                                      "BYN_YETKILI_TC_KIMLIK_NO",
                                      "FAALIYET_SEKTORU",
                                      "SSK_SIC_M",
                                      "SSK_SIC_IS_KOLU",
                                      "SSK_SIC_UNITE_YENI",
                                      "SSK_SIC_UNITE_ESKI",
                                      "SSK_SIC_SIRANO",
                                      "SSK_SIC_IL",
                                      "SSK_SIC_ILCE",
                                      "SSK_SIC_KONTROL",
                                      "SSK_SIC_ARACI",
                                      "BYN_YETKILI_TELEFON",
                                      "CALISMA_BAK_IS_KOLU",
                                      "CALISMA_BAK_S",
                                      "CALISMA_BAK_MESLEK",
                                      "CALISMA_BAK_DOSYA_NO",
                                      "CALISMA_BAK_IL",
                                      "SSK_FAALIYET_SURESI",
                                      "SSK_TABI_OLDUGU_SEKTOR",
                                      "SSK_ISCI_CAL_BAS_TARIH",
                                      "SANAYI_ODA_ADI",
                                      "SANAYI_ODA_SIC_NO",
                                      "SANAYI_ODA_TARIHI",
                                      "EBILDIRGE_KULLANICI_ADI",
                                      "EBILDIRGE_KULLANICI_KODU",
                                      "KDV_BEY_KREDILI_HES_KOD1",
                                      "KDV_BEY_KREDILI_HES_KOD2",
                                      "BEYANNAME_MUKELLEFIYETLER",
                                      "ISKUR_ISYERI_NO",
                                      "TICARI_ENT_YAZILIM_KLASOR",
                                      "TICARI_ENT_FIRMA_KODU",
                                      "TICARI_ENT_TAM_OTOMATIK",
                                      "TICARI_ENT_KILITLI_AYLAR",
                                      "TICARI_ENT_ISLEM_IZINLERI",
                                      "MALIYE_KULLANICI_ADI",
                                      "TICARET_SICIL_MEMURLUGU",
                                      "ADRES_NITELIGI",
                                      "ADRES_NO",
                                      "ELEKTRIK_KURUMU",
                                      "ELEKTRIK_ABONE_NO",
                                      "DOGALGAZ_KURUMU",
                                      "DOGALGAZ_ABONE_NO"};
} // namespace

TRaporData::TRaporData(QObject *parent) : QObject(parent), fFirma(QStringLiteral("Firma"), FirmaAlanlari())
{
}

TRaporData::~TRaporData() = default;

const QStringList &TRaporData::FirmaAlanlari()
{
    static const QStringList alanlar = [] {
        QStringList l;
        for (const char *a : kFirmaAlanlari)
            l << QString::fromLatin1(a);
        return l;
    }();
    return alanlar;
}

void TRaporData::FirmaBilgileriDataAc(TVeritabani *Vt)
{
    if (!Vt && VarsayilanVeriTasarimi)
        Vt = VarsayilanVeriTasarimi->DefaultDatabase;
    if (!Vt)
        throw std::runtime_error("Firma bilgileri için veritabanı bağlantısı yok.");
    FirmaBilgileriDataAc(*Vt, Firma.GercekKod, Firma.Yil);
}

void TRaporData::FirmaBilgileriDataAc(TVeritabani &Vt, const QString &FirmaKodu, int Yil)
{
    fFirma.Temizle();
    TTransaction tr(&Vt, {"read", "nowait", "rec_version", "read_committed"});
    tr.StartTransaction();
    // Only the offered columns the table has, so an older schema still opens.
    QSet<QString> tablodakiler;
    {
        TSorgu s(&Vt, &tr);
        s.SetSQL(
            "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEL_FIRMA_BILGILERI'");
        for (s.ExecQuery(); !s.Eof(); s.Next())
            tablodakiler.insert(s.Value(0).toString().trimmed());
    }
    QStringList alanlar;
    for (const QString &a : FirmaAlanlari())
        if (tablodakiler.contains(a))
            alanlar << a;
    fFirma.SetAlanlar(alanlar);
    if (!alanlar.isEmpty()) {
        TSorgu s(&Vt, &tr);
        s.SetSQL(
            QStringLiteral("SELECT FIRST 1 %1 FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = :FIRMAKODU AND YIL = :YIL "
                           "ORDER BY ID")
                .arg(alanlar.join(QStringLiteral(", "))));
        s.ParamByName("FIRMAKODU").SetValue(FirmaKodu);
        s.ParamByName("YIL").SetValue(Yil);
        s.ExecQuery();
        if (!s.Eof()) {
            QVariantList satir;
            for (int i = 0; i < alanlar.size(); ++i)
                satir << s.Value(i);
            fFirma.SatirEkle(satir);
        }
    }
    tr.Commit();
    fFirma.First();
}

TRaporData &RaporData()
{
    static TRaporData *veri = new TRaporData;
    return *veri;
}

} // namespace Rapor
