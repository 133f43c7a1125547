#include "firms/Subeler.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "database/VOZTablo.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

namespace {

const QString kMerkez = QStringLiteral("MERKEZ");

const QList<TKayitAlanOzelligi> &ozellikler()
{
    static const QList<TKayitAlanOzelligi> liste = {
        {"EBILDIRGE_SISTEM_SIFRESI", katGizli, 15},
        {"EBILDIRGE_ISYERI_SIFRESI", katGizli, 15},
    };
    return liste;
}

} // namespace

const QList<TKayitAlani> &SubeAlanlari()
{
    static const QList<TKayitAlani> alanlar = {
        {"SUBE_KODU", "Şube Kodu", "Şube"},
        {"SUBE_ADI", "Şube Adı", "Şube"},
        {"SUBE_NO", "Şube No", "Şube"},
        {"SUBE_YETKILISI", "Şube Yetkilisi", "Şube"},
        {"ISYERI_TURU", "İşyeri Türü", "Şube"},
        {"VERGI_DAIRESI", "Vergi Dairesi", "Şube"},
        {"VERGI_DAIRESI_KODU", "Vergi Dairesi Kodu", "Şube"},
        {"VD_IL_ILCE", "Vergi Dairesi İl / İlçe", "Şube"},
        {"VERGI_KIMLIK_NO", "Vergi Kimlik No", "Şube"},
        {"ACILIS_TARIHI", "Açılış Tarihi", "Şube"},
        {"KAPANIS_TARIHI", "Kapanış Tarihi", "Şube"},
        {"GIB_ISYERI_KODU", "GİB İşyeri Kodu", "Şube"},
        {"FAALIYET_KODU", "Faaliyet Kodu", "Şube"},
        {"FAALIYET_ADI", "Faaliyet Adı", "Şube"},
        {"TICARET_SICIL_NO", "Ticaret Sicil No", "Şube"},
        {"TICARET_TESCIL_TARIHI", "Tescil Tarihi", "Şube"},
        {"TICARET_SICIL_MEMURLUGU", "Ticaret Sicil Müdürlüğü", "Şube"},
        {"BEYANNAME_MUKELLEFIYETLER", "Beyanname Mükellefiyetleri", "Şube"},
        {"MUHTASAR_DONEM", "Muhtasar Dönemi", "Şube"},
        {"IS_MAHALLE", "Mahalle", "Adres"},
        {"IS_CADDE_SOKAK", "Cadde / Sokak", "Adres"},
        {"IS_KAPI_NO", "Kapı No", "Adres"},
        {"IS_DAIRE_NO", "Daire No", "Adres"},
        {"IS_ILCE", "İlçe", "Adres"},
        {"IS_IL", "İl", "Adres"},
        {"IS_POSTA_KODU", "Posta Kodu", "Adres"},
        {"ULKE", "Ülke", "Adres"},
        {"ADRES_NITELIGI", "Adres Niteliği", "Adres"},
        {"ADRES_NO", "Adres No", "Adres"},
        {"TELEFON_IS", "İş Telefonu", "Adres"},
        {"FAKS", "Faks", "Adres"},
        {"TELEFON_CEP", "Cep Telefonu", "Adres"},
        {"ELEKTRIK_KURUMU", "Elektrik Kurumu", "Adres"},
        {"ELEKTRIK_ABONE_NO", "Elektrik Abone No", "Adres"},
        {"DOGALGAZ_KURUMU", "Doğalgaz Kurumu", "Adres"},
        {"DOGALGAZ_ABONE_NO", "Doğalgaz Abone No", "Adres"},
        {"KIRA_VAR", "Şube Kirada", "Kira"},
        {"KIRA_BASLANGIC_TARIHI", "Kira Başlangıç Tarihi", "Kira"},
        {"KIRA_KONTRAT_SURESI", "Kontrat Süresi (Ay)", "Kira"},
        {"KIRA_BITIS_TARIHI", "Kira Bitiş Tarihi", "Kira"},
        {"KIRA_BRUT", "Aylık Brüt Kira", "Kira"},
        {"KIRA_NET", "Aylık Net Kira", "Kira"},
        {"KIRA_MAL_SAH_ADI_SOYADI", "Mal Sahibi Adı Soyadı", "Kira"},
        {"KIRA_MAL_SAH_ADRES1", "Mal Sahibi Adresi 1", "Kira"},
        {"KIRA_MAL_SAH_ADRES2", "Mal Sahibi Adresi 2", "Kira"},
        {"KIRA_MAL_SAH_VD", "Mal Sahibi Vergi Dairesi", "Kira"},
        {"KIRA_MAL_SAH_VD_KOD", "Mal Sahibi Vergi Dairesi Kodu", "Kira"},
        {"KIRA_MAL_SAH_VERGI_TC_NO", "Mal Sahibi Vergi / T.C. Kimlik No", "Kira"},
        {"SSK_BOLGE_MUDURLUGU", "SGK İl / Sosyal Güvenlik Merkezi", "SGK"},
        {"SSK_ISYERI_SIC_NO", "İşyeri Sicil No", "SGK"},
        {"SSK_SIC_M", "Sicil M", "SGK"},
        {"SSK_SIC_IS_KOLU", "İşkolu Kodu", "SGK"},
        {"SSK_SIC_UNITE_YENI", "Ünite Kodu (Yeni)", "SGK"},
        {"SSK_SIC_UNITE_ESKI", "Ünite Kodu (Eski)", "SGK"},
        {"SSK_SIC_SIRANO", "İşyeri Sıra No", "SGK"},
        {"SSK_SIC_IL", "İl Kodu", "SGK"},
        {"SSK_SIC_ILCE", "İlçe Kodu", "SGK"},
        {"SSK_SIC_KONTROL", "Kontrol No", "SGK"},
        {"SSK_SIC_ARACI", "Aracı Kodu", "SGK"},
        {"SSK_TEHLIKE_DERECESI", "Tehlike Derecesi", "SGK"},
        {"SSK_PRIM_NISPETI", "Prim Oranı", "SGK"},
        {"SSK_ISE_BAS_TARIHI", "İşe Başlama Tarihi", "SGK"},
        {"SSK_ISI_TERK_TARIHI", "İşi Terk Tarihi", "SGK"},
        {"SSK_ISCI_CAL_BAS_TARIH", "İşçi Çalıştırmaya Başlama Tarihi", "SGK"},
        {"CAL_BAK_SIC_NO_YEDEK", "Çalışma Bakanlığı Sicil No", "SGK"},
        {"CB_SICNO_IS_KOLU", "Çalışma Bakanlığı İşkolu", "SGK"},
        {"CB_SICNO_S", "Çalışma Bakanlığı S", "SGK"},
        {"CB_SICNO_MESLEK", "Çalışma Bakanlığı Meslek", "SGK"},
        {"CB_SICNO_DOSYA_NO", "Çalışma Bakanlığı Dosya No", "SGK"},
        {"CB_SICNO_IL", "Çalışma Bakanlığı İl", "SGK"},
        {"SSK_TAS_TES_ISYERI_SIC_NO", "Tasarruf Teşvik İşyeri Sicil No", "SGK"},
        {"ISKUR_ISYERI_NO", "İŞKUR İşyeri No", "SGK"},
        {"EBILDIRGE_KULLANICI_ADI", "E-Bildirge Kullanıcı Adı", "Parolalar"},
        {"EBILDIRGE_KULLANICI_KODU", "E-Bildirge Kullanıcı Kodu", "Parolalar"},
        {"EBILDIRGE_SISTEM_SIFRESI", "E-Bildirge Sistem Şifresi", "Parolalar"},
        {"EBILDIRGE_ISYERI_SIFRESI", "E-Bildirge İşyeri Şifresi", "Parolalar"},
    };
    return alanlar;
}

TBuro_Subeler::TBuro_Subeler(QWidget *sahip)
    : TKayitEkrani(QStringLiteral("PEL_SUBELER"), SubeAlanlari(), ozellikler(), {}, true, sahip)
{
    setObjectName(QStringLiteral("Buro_Subeler"));
    VelnaForm1->setFormBasligi(QStringLiteral("Şubeler"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Şubeler"));
    ListeAlanlari = {QStringLiteral("SUBE_KODU"), QStringLiteral("SUBE_ADI")};
    KimlikNoAlanlari = {{QStringLiteral("VERGI_KIMLIK_NO"), knaVergiNo},
                        {QStringLiteral("KIRA_MAL_SAH_VERGI_TC_NO"), knaVergiNo}};
    ListeSiralamasi = QStringLiteral("SUBE_KODU");
    // the code is checked here, in the branch loader's Turkish capitals
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    if (auto *kod = vxEditoru(Editor(QStringLiteral("SUBE_KODU"))))
        kod->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
}

bool TBuro_Subeler::KayitOncesi(bool yeni)
{
    QWidget *editor = Editor(QStringLiteral("SUBE_KODU"));
    const QString kod = TurkceBuyukHarfeCevir(DegerdenMetin(vxEditoru(editor)->EditValue()).trimmed());
    if (kod.isEmpty())
        return true; // the required-field check names it
    const auto uyar = [editor](const QString &metin) {
        MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        KontroleOdaklan(editor);
        return false;
    };
    // the branch loader and the branch lists take "MERKEZ" for the head office
    if (kod == kMerkez)
        return uyar(QStringLiteral("\"MERKEZ\" kodu firmanın merkezi için ayrılmıştır. Lütfen başka bir şube kodu "
                                   "veriniz."));
    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!t.Open(Tablo(), {QStringLiteral("ID"), QStringLiteral("SUBE_KODU")}, {}, Firma.GercekKod, Firma.Yil))
        return uyar(t.HataMesaji);
    for (t.First(); !t.Eof(); t.Next()) {
        if (!yeni && t.FieldByName(QStringLiteral("ID")) == AcikKayit())
            continue;
        if (TurkceBuyukHarfeCevir(DegerdenMetin(t.FieldByName(QStringLiteral("SUBE_KODU"))).trimmed()) == kod)
            return uyar(QStringLiteral("\"%1\" şube kodu bu firmada daha önce kullanılmıştır. Lütfen farklı bir "
                                       "şube kodu veriniz.")
                            .arg(kod));
    }
    return true;
}
