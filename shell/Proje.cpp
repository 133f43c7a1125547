#include "shell/Proje.h"

#include "framework/arayuz/NesneBalonu.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"
#include "components/ribbon/Ribbon.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "shell/Data.h"
#include "shell/MenuBasliklari.h"
#include "shell/Merkez.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QWidget>

namespace {

// One category of the menu: its module, the special code its screens take unless listed otherwise, and the names
// of its actions in menu order.
struct TMenuKategorisi
{
    const char *Kategori;
    int ModulID;
    const char *OzelKod;
    const char *Adlar;
};

// Module numbers, as the rights catalogue and the context checks know them.
constexpr int mIsletme = 27, mFirmaYonetimi = 42, mMuhasebe = 43, mYazarKasa = 48, mPersonel = 49, mSabitKiymet = 50,
              mOfisYonetimi = 51, mBeyannameler = 52, mRaporMerkezi = 53, mMiktarli = 54, mDovizli = 55, mIthalat = 56,
              mIhracat = 57, mDefterBeyan = 58, mMaliAnaliz = 59;
// The screens of the home screen and of the tax office have a rights branch of their own but no ribbon module.
constexpr int mGib = 611, mAnaSayfa = 191;

const TMenuKategorisi MenuKategorileri[] = {
    {"Ana Sayfa", mAnaSayfa, "",
     "actAnaSayfa_KullaniciveYetkiYonetimi actAnaSayfa_Ajanda actAnaSayfa_Yazicilar actAnaSayfa_AdresDefteri "
     "actAnaSayfa_Belgelerim actAnaSayfa_Ayarlar actAnaSayfa_Internet actAnaSayfa_AnaSayfa actAnaSayfa_UzaktanYardim"},
    {"Beyannameler", mBeyannameler, "F",
     "actAnaSayfa_Ebeyanname ActBeyanname_KDV2 ActBeyanname_GGECICI ActBeyanname_GMSI ActBeyanname_KGECICI "
     "ActBeyanname_KURUMLAR ActBeyanname_MUHTASAR ActBeyanname_GELIR ActBeyanname_OTV1 ActBeyanname_OTV2B "
     "ActBeyanname_OTV3A ActBeyanname_OTV3B ActBeyanname_OTV3C ActBeyanname_OTV4 ActBeyanname_TUIK actBeyanname_KDV1 "
     "actBeyanname_MUHSGK ActBeyanname_DAMGA ActBeyanname_FORM_BA ActBeyanname_FORM_BS ActBeyanname_Hazirla "
     "ActBeyanname_Mukellef_Bildirimi actBeyanname_DosyalariGuncelle"},
    {"Büro", mFirmaYonetimi, "F",
     "actBuro_YeniFirma actBuro_FirmaBilgileri actBuro_Subeler actBuro_Ortaklar actBuro_CalisilacakModulleriBelirle "
     "actBuro_FirmaKoduDegistir actBuro_FirmaSil actBuro_YeniYilaDevir actBuro_KiraTakibi actBuro_MuhtasarKayitlari "
     "actBuro_DamgaVergisiTanimlari actBuro_MuhtasarBeyannameOzeti actBuro_MuhtasarBeyanname "
     "actBuro_SerbestMeslekMkzDuzenle actBuro_SMMMKesintiListesi actBuro_SerbestMeslekRaporu actBuro_SMMMSozlesmesi "
     "actBuro_ElektronikDefterTasdigi actBuro_DefterTasdigi actBuro_BelgeTasdigi actBuro_SayfaNumaralandirma "
     "actBuro_CalisilanNoterler actBuro_EBeyannameHazirla actBuro_CariHesaplar actBuro_OnaylBelgeListesi "
     "actBuro_OnayliDefterListesi ActBuro_DevirTeslimTutanagi actBuro_TopluSMMMMakbuzu actBuro_TopluKiraEntegrasyonu "
     "actBuro_DefterTasdik_GecisHadleri actBuro_SMMMSozlesmeListesi actFirma_BilgileriListesi"},
    {"Genel", 0, "",
     "actGenel_Dosyalar_Liste actGenel_Doviz_Kurlari actBakim_MuhasebeKayitlariniKontrolEt actGenel_DosyaYoneticisi"},
    {"GİB", mGib, "",
     "actGIB_InternetVDYeni actGIB_VergiBorcuSorgula actGIB_PosSorgulama actGIB_EBeyan_Yonetimi "
     "actGIB_FirmaBilgileriSorgulama actGIB_OncekiAyVerilmeyenBeyannameler actGIB_OncekiYilGeciciVergiOdemeleri "
     "actGIB_SubeBilgileriniSorgulama actGIB_BeyannamelerSorgusu actGIB_TahsilatlarSorgusu actGIB_TahakkuklarSorgusu "
     "actGIB_GumrukCikisBeyannameSorgulama actGIB_EkstreDokumu actGIB_IslenmeyenOdemeler "
     "actGIB_ResenTerkMukellefSorgulama actGIB_VergiNumarasiSorgulama actGIB_GecikmeZammiHesaplama "
     "actGIB_GelirVergisiHesaplama"},
    {"Mali Analiz", mMaliAnaliz, "F",
     "actMaliAnaliz_GelirTablosu actMaliAnaliz_Bilanco actMaliAnaliz_Oran actMaliTablo_FonAkim"},
    {"Muhasebe", mMuhasebe, "F",
     "actMuhasebe_HizliFisTanimlari actMuhasebe_MuhasebeKayitlari actMuhasebe_HesapPlani actMuhasebe_HesapTransferi "
     "actMuhasebe_HesapKoduNakli actMuhasebe_Fislistesi actMuhasebe_FisGirisEkrani "
     "actMuhasebe_YevmiyeMaddeleriNumaralandir actMuhasebe_AylikKDVKapanisi Action1 actMuhasebe_SatilanMalinMaliyeti "
     "actMuhasebe_Yansitma7A7B actMuhasebe_GelirHesaplarininKapanisi actMuhasebe_BilancoKapanisi actMuhasebe_Mizan "
     "actMuhasebe_Bilanco actMuhasebe_GelirTablosu actMuhasebe_FirmaBazindaFaturaListesi actMuhasebe_CekTakibi "
     "actMuhasebe_IndirilecekKDVIncListesi actMuhasebe_IndirilecekKDVListesi actMuhasebe_HesapLananKDVListesi "
     "actMuhasebe_KDVBeyannamesi actMuhasebe_GeciciVergiBeyannamesi actMuhasebe_YillikGelirVergisiBeyannamesi "
     "actMuhasebe_KurumlarVergisiBeyannamesi actMuhasebe_FormBABSBildirimi actMuhasebe_MuavinDefter "
     "actMuhasebe_YevmiyeDefteri actMuhasebe_KebirDefteri actMuhasebe_TicariEntegrasyonu "
     "actMuhasebe_UrunDovizTanimlari actMuhasebe_StokHareketleri actMuhasebe_EnvanterRaporu "
     "actMuhasebe_ExcelBankaAktar ActMuhasebe_EnvanterDefteri ActMuhasebe_KarsitIncelemeTutanagi "
     "actMuhasebe_EDefterHazirla actMuhasebe_BelgeTurleri actMuhasebe_OtomatikVirman actMuhasebe_CekveSenetTakibi "
     "actMuhasebe_HesapPlani_Mutabakat actMuhasebe_KontrolRaporu actMuhasebe_CariMizan "
     "actIhracatIthalatDosyalar actIhracatSatisFaturalari actIhracatSatislarIhracKayitli actIhracatIndirilecekKDV "
     "actIhracatYuklenilenKDV actIhracatIthalatStokHareketleri actMuhasebe_BelgeListesi "
     "actMuhasebe_HesapKarsilastirma actMuhasebe_MukerrerEvrakRaporu actMuhasebe_KayitlardaAra "
     "actIhracatGumrukCikisListesi"},
    {"Ofis Yönetimi", mOfisYonetimi, "",
     "actMuhUcret_UcretTanimi actMuhUcret_TopluUcretTahakkuku actMuhUcret_CariHesapIslemleri actMuhUcret_BakiyeListesi "
     "actMuhUcret_TahsilatListesi actVergiTakibi_VergiKodlariDuzenle actVergiTakibi_VergiTanimlari "
     "actVergiTakibi_VergiGirisleri actVergiTakibi_VergiTakibiListesi actGorevTakibiListesi actMakaleler_Listesi "
     "actGorevTakibi_Turleri actGorev_EylemlerListesi actGorev_DurumListesi actIsTakibi_Tanimlar actIsTakibi_Listesi "
     "actOfisYonetimi_OdemeTurleri actOfisYonetimi_TahakkukKayitlari actOfisYonetimi_TopluTahakkuk "
     "actOfisYonetimi_OdemelerSMSListe actOfisYonetimi_EmanetlerListesi actOfisYonetimi_AdinaYatanlar "
     "actOfisYonetimi_MuhasebeAlacaklari actOfisYonetimi_IslemlerListesi"},
    {"Personel", mPersonel, "F",
     "actPersonel_TehlikeSinifPirimOranlari actPersonel_SosyalGuvenlikBilgileri actPersonel_UcretVeKesintiTanimlari "
     "actPersonel_PersonelBilgileri actPersonel_PersonelAileBilgileri actPersonel_UcretBordrosu "
     "actPersonel_HesapPusulasi actPersonel_EksikGunBildirimi actPersonel_UcretsizIzinCizelgesi "
     "actPersonel_AsgariGecimIndirimBordrosu actPersonel_KidemIhbarTazminati actPersonel_PersonelIcinViziteKagidi "
     "actPersonel_EsCocukIcinViziteKagidi actPersonel_SaglikBelgesi actPersonel_IsSozlesmesi actPersonel_Ibraname "
     "actPersonel_AylikPirimVeHizmetBelgesi actPersonel_EBildirgeIslemleri actPersonel_IseGirisBildirimi "
     "actPersonel_IstenAyrilmaBildirimi actPersonel_IsyeriBildirgesi actPersonel_AylikIsGucuCizelgesi "
     "actPersonel_BordroEntegrasyonu actPersonel_TopluUcretDegisikligi actPersonel_KimlikBildirmeBelgesi "
     "actPersonel_BankaMaasListesi actPersonel_Raporlar"},
    {"Sabit Kıymet", mSabitKiymet, "F",
     "actSabitKiymet_SabitKiymetGrublari actSabitKiymet_SabitKiymetleriDuzenle actSabitKiymet_KodDegisikligi "
     "actSabitKiymet_DonemAmortismanlariHesapla actSabitKiymet_DefterEntegrasyonu actSabitKiymet_AmortismanDefteri "
     "actSabitKiymet_DonemselAmortismanRaporu"},
    {"Yazar Kasa", mYazarKasa, "F",
     "actYazarKasa_YazarKasaTanimlari actYazarKasa_KodTanimlari actYazarKasa_KumulatifToplamlar "
     "actYazarKasa_ZRaporlariGirisEkrani"},
    {"İşletme", mIsletme, "F",
     "actIsletme_HesapPlani actIsletme_HesapTransferi actIsletme_HesapKoduNakli actIsletme_FisListesi "
     "actIsletme_FisGirisEkrani actIsletme_FisleriYenidenNumaralandir actIsletme_IsletmeHesapOzeti "
     "actIsletme_HesapAnalizi actIsletme_KarZararAnalizi actIsletme_Mizan actIsletme_FirmaBazindaFaturaListesi "
     "actIsletme_IndirilecekKDVListesi actIsletme_HesaplananKDVListesi actIsletme_IsletmeDefteri "
     "actIsletme_MuavinDefter actIsletme_HesapOzetiToplu actIsletme_DefterBeyan "
     "actIsletme_DefterBeyanSistemVarliklariniGuncelle actIsletme_DefterBeyan_Online actIsletme_ExcelVeriAktar "
     "actIsletme_DefterBeyan_SabitKiymet_DevirFisi"},
};

// Actions that differ from their category's rule.
struct TAksiyonIstisnasi
{
    const char *Adi;
    const char *FormAdi; // null: derived from the action's name
    const char *OzelKod; // null: the category's
    int ModulID;         // -1: the category's
};

const TAksiyonIstisnasi AksiyonIstisnalari[] = {
    {"actAnaSayfa_AnaSayfa", "AnaSayfa", nullptr, -1},
    {"actAnaSayfa_KullaniciveYetkiYonetimi", "KullaniciveYetkiler", nullptr, -1},
    {"actGenel_Doviz_Kurlari", "DovizKurlari", nullptr, -1},
    {"actMuhasebe_AylikKDVKapanisi", "Muhasebe_KdvKapanisi", nullptr, -1},
    {"actMuhasebe_HesapLananKDVListesi", "HesaplananKDVListesi", nullptr, -1},
    {"actMuhasebe_IndirilecekKDVIncListesi", "IncelemeKDVListesi", nullptr, -1},
    {"actMuhasebe_IndirilecekKDVListesi", "IndirilecekKDVListesi", nullptr, -1},
    {"actIsletme_IndirilecekKDVListesi", "IndirilecekKDVListesi", nullptr, -1},
    {"actPersonel_PersonelBilgileri", "SGKPersonelBilgileri", nullptr, -1},
    // The printers screen is the class TYazicilariYonet.
    {"actAnaSayfa_Yazicilar", "YazicilariYonet", nullptr, -1},
    {"Action1", "Muhasebe_KDVKontrol", nullptr, -1},
    // The ledger voucher screen is the class TMuhasebe_Fis.
    {"actMuhasebe_FisGirisEkrani", "Muhasebe_Fis", nullptr, -1},
    // The subsidiary-ledger screen is the class TMuhasebe_Muavin.
    {"actMuhasebe_MuavinDefter", "Muhasebe_Muavin", nullptr, -1},
    // The ledger records check works on the working firm's year.
    {"actBakim_MuhasebeKayitlariniKontrolEt", "Muhasebe_Bakim_MuhasebeKayitlariniKontrolEt", "F", -1},
    {"actAnaSayfa_Ebeyanname", "EBeyanname", "", 0},
    // The office fee screens keep their class names.
    {"actOfisYonetimi_OdemeTurleri", "Ofis_OdemeTurleri_Listesi", nullptr, -1},
    {"actOfisYonetimi_TahakkukKayitlari", "Ofis_Tahakkuk_Kayitlari", nullptr, -1},
    {"actOfisYonetimi_TopluTahakkuk", "Ofis_TopluTahakuk", nullptr, -1},
    {"actOfisYonetimi_IslemlerListesi", "Ofis_IslemlerListesi", nullptr, -1},
    // The fee current account and its lists keep their class names.
    {"actMuhUcret_CariHesapIslemleri", "MusCariHesapIslemleri", nullptr, -1},
    {"actMuhUcret_BakiyeListesi", "MusBakiyeListesi", nullptr, -1},
    {"actMuhUcret_TahsilatListesi", "MusTahsilatListesi", nullptr, -1},
    {"actMuhUcret_TopluUcretTahakkuku", "MusTopluUcretlendirme", nullptr, -1},
    {"actMuhUcret_UcretTanimi", "MusUcretTanimi", nullptr, -1},
    // The office's lists and the handover records keep their class names.
    {"actOfisYonetimi_OdemelerSMSListe", "Ofis_OdemelerSMS_Liste", nullptr, -1},
    {"actOfisYonetimi_EmanetlerListesi", "Emanetler_Listesi", nullptr, -1},
    {"actOfisYonetimi_AdinaYatanlar", "Ofis_Adina_Yatanlar_Listesi", nullptr, -1},
    {"actOfisYonetimi_MuhasebeAlacaklari", "Muhasebe_Alacaklari_Listesi", nullptr, -1},
    {"ActBuro_DevirTeslimTutanagi", "Devir_Teslim_Tutanaklari", nullptr, -1},
    // The accountant's bulk receipts, fee reports and contracts keep their class names.
    {"actBuro_TopluSMMMMakbuzu", "TopluSMMMMakbuzu", nullptr, -1},
    {"actBuro_SerbestMeslekRaporu", "SMMGenelRapor", nullptr, -1},
    {"actBuro_SMMMKesintiListesi", "SMMKesintiListesi", nullptr, -1},
    {"actBuro_SMMMSozlesmeListesi", "SMMMSozlesmeListesi", nullptr, -1},
    {"actBuro_SMMMSozlesmesi", "Firma_SmmmSozlesmesi", nullptr, -1},
    // The in-program browser is the class TWebSayfasi.
    {"actAnaSayfa_Internet", "WebSayfasi", nullptr, -1},
    // The e-declaration management is the class TGib_EBeyan_Yonetimi.
    {"actGIB_EBeyan_Yonetimi", "Gib_EBeyan_Yonetimi", nullptr, -1},
    // Operating book: the chart, the voucher list and the voucher screen are the classes TIslHesapPlani,
    // TIslFisListesi and TIslFisEkrani.
    {"actIsletme_HesapPlani", "IslHesapPlani", nullptr, -1},
    {"actIsletme_FisListesi", "IslFisListesi", nullptr, -1},
    {"actIsletme_FisGirisEkrani", "IslFisEkrani", nullptr, -1},
    // The statistics office's annual survey is the class TBildirim_TUIK.
    {"ActBeyanname_TUIK", "Bildirim_TUIK", nullptr, -1},
    // Spreadsheet imports run by transfer templates; the screen keeps the templates too.
    {"actIsletme_ExcelVeriAktar", "Genel_AktarimSablon_Detay", nullptr, -1},
    // The products' list; currencies have no screen of their own yet.
    {"actMuhasebe_UrunDovizTanimlari", "Muhasebe_UrunTanimlari", nullptr, -1},
    // The report centre (a command of the main window) is the class TRaporMerkezi.
    {"actModul_RaporMerkezi", "RaporMerkezi", nullptr, -1},
    {"actBuro_YeniFirma", nullptr, "", -1},
    {"actBuro_CalisilanNoterler", "NoterlikTanimlari", "", -1},
    // The withholding records list is the class TBeyanname_MuhtasarKayitlari.
    {"actBuro_MuhtasarKayitlari", "Beyanname_MuhtasarKayitlari", nullptr, -1},
    {"actBuro_DamgaVergisiTanimlari", "Beyanname_DamgaVergisiTanimi", nullptr, -1},
    {"actBuro_MuhtasarBeyannameOzeti", "Beyanname_MuhtasarOzeti", nullptr, -1},
    // The withholding and premium-service return is the class TByn_MUHSGK.
    {"actBeyanname_MUHSGK", "Byn_MUHSGK", nullptr, -1},
    // The document folder browser and the document manager are the classes TBelgelerim and TDosyaYoneticisi.
    {"actAnaSayfa_Belgelerim", "Belgelerim", nullptr, -1},
    {"actGenel_DosyaYoneticisi", "DosyaYoneticisi", nullptr, -1},
    {"actBuro_MuhtasarBeyanname", "MuhtasarBeyanname", nullptr, -1},
    {"actBuro_KiraTakibi", "KiraTakibi", nullptr, -1},
    // The office's own work: the address book is the class TAnaSayfa_AdresDefteriFrm, the articles TMakaleler,
    // the tasks TGorevlerListesi and their lists TGorevTurleriListesi, TGorevIslemEylemleri, TGorevIslemDurumlari.
    {"actAnaSayfa_AdresDefteri", "AnaSayfa_AdresDefteriFrm", nullptr, -1},
    {"actMakaleler_Listesi", "Makaleler", nullptr, -1},
    {"actGorevTakibiListesi", "GorevlerListesi", nullptr, -1},
    {"actGorevTakibi_Turleri", "GorevTurleriListesi", nullptr, -1},
    {"actGorev_EylemlerListesi", "GorevIslemEylemleri", nullptr, -1},
    {"actGorev_DurumListesi", "GorevIslemDurumlari", nullptr, -1},
    // The annual income-tax worksheet is the class TGelirVergisiBeyannamesi.
    {"actMuhasebe_YillikGelirVergisiBeyannamesi", "GelirVergisiBeyannamesi", nullptr, -1},
    // The batch of due declarations of every client firm is the class TInternetBeyanname.
    {"actBuro_EBeyannameHazirla", "InternetBeyanname", nullptr, -1},
    // The VAT return worksheet is the class TKDVBeyanname.
    {"actMuhasebe_KDVBeyannamesi", "KDVBeyanname", nullptr, -1},
    // The provisional-tax worksheet is the class TGeciciVergi.
    {"actMuhasebe_GeciciVergiBeyannamesi", "GeciciVergi", nullptr, -1},
    // The corporate-tax worksheet is the class TKurumlarVergisi.
    {"actMuhasebe_KurumlarVergisiBeyannamesi", "KurumlarVergisi", nullptr, -1},
    {"actBuro_TopluKiraEntegrasyonu", "TopluKiraEntegrasyonu", nullptr, -1},
    {"actBuro_SerbestMeslekMkzDuzenle", "Firma_SerbestMeslekMakbuzu", nullptr, -1},
    {"actBuro_ElektronikDefterTasdigi", "NoterDefterTasdigi", "", -1},
    // The tax debt, POS turnover and contract queries are the classes TGib_Borc_Sorgulama, TGib_Pos_Sorgulama and
    // TGib_Firma_Sorgulama.
    {"actGIB_VergiBorcuSorgula", "Gib_Borc_Sorgulama", nullptr, -1},
    {"actGIB_PosSorgulama", "Gib_Pos_Sorgulama", nullptr, -1},
    {"actGIB_FirmaBilgileriSorgulama", "Gib_Firma_Sorgulama", nullptr, -1},
    // The internet tax office's own pages are the class TGib_Internet_Vergi_Dairesi.
    {"actGIB_InternetVDYeni", "Gib_Internet_Vergi_Dairesi", nullptr, -1},
    {"actBuro_DefterTasdigi", "NoterDefterTasdigiEski", nullptr, -1},
    {"actBuro_BelgeTasdigi", "NoterFaturaTasdigi", nullptr, -1},
    {"actBuro_SayfaNumaralandirma", "SayfaNumaralandir", nullptr, -1},
    {"actBuro_OnaylBelgeListesi", "Onayli_Belge_Listesi", nullptr, -1},
    {"actBuro_OnayliDefterListesi", "Onayli_Defter_Listesi", nullptr, -1},
    {"actBuro_DefterTasdik_GecisHadleri", nullptr, "", -1},
    // the authority's kit goes into the program's data folder: no firm is needed
    {"actBeyanname_DosyalariGuncelle", nullptr, "", -1},
    {"actFirma_BilgileriListesi", nullptr, "", -1},
    {"actPersonel_PersonelAileBilgileri", "SgkPersonelAileBilgileri", "FP", -1},
    {"actPersonel_HesapPusulasi", "SgkHesapPusulasi", "FP", -1},
    {"actPersonel_PersonelIcinViziteKagidi", "SgkViziteKagidi", "FP", -1},
    {"actPersonel_EsCocukIcinViziteKagidi", "SgkViziteKagidiEs", "FP", -1},
    {"actPersonel_SaglikBelgesi", "SgkSaglikBelgesi", "FP", -1},
    {"actPersonel_IsSozlesmesi", "SgkSozlesme", "FP", -1},
    {"actPersonel_Ibraname", "SgkIbraname", "FP", -1},
    {"actPersonel_IseGirisBildirimi", "SgkIseGirisBildirimi", "FP", -1},
    {"actPersonel_IstenAyrilmaBildirimi", "SgkIstenCikisBildirimi", "FP", -1},
    {"actPersonel_EBildirgeIslemleri", "SgkEBildirge", nullptr, -1},
    // The printed social-security documents are the classes TSgk... of their screens.
    {"actPersonel_KimlikBildirmeBelgesi", "SgkKimlikBildirmeBelgesi", "FP", -1},
    {"actPersonel_AylikPirimVeHizmetBelgesi", "SgkAylikPrimHizmetBelgesi", nullptr, -1},
    {"actPersonel_EksikGunBildirimi", "SGKEksikGun", nullptr, -1},
    {"actPersonel_AylikIsGucuCizelgesi", "SgkIskurIsgucu", nullptr, -1},
    {"actPersonel_IsyeriBildirgesi", "SgkIsyeriBildirgesi", nullptr, -1},
    {"actPersonel_UcretsizIzinCizelgesi", "SgkUcretsizIzinCizelgesi", nullptr, -1},
    // Severance and notice pay, the allowance payroll and the personnel forms are the classes TSgkKidemTazminati,
    // TSgkAsgariGecimIndirimi and TPersonelRaporlari.
    {"actPersonel_KidemIhbarTazminati", "SgkKidemTazminati", nullptr, -1},
    {"actPersonel_AsgariGecimIndirimBordrosu", "SgkAsgariGecimIndirimi", nullptr, -1},
    {"actPersonel_Raporlar", "PersonelRaporlari", nullptr, -1},
    // The cash-register screens are the classes TYazKasaTanimlari, TYazKodTanimlari, TYazKumulatifToplamlar and
    // TYazFisGiris.
    {"actYazarKasa_YazarKasaTanimlari", "YazKasaTanimlari", nullptr, -1},
    {"actYazarKasa_KodTanimlari", "YazKodTanimlari", nullptr, -1},
    {"actYazarKasa_KumulatifToplamlar", "YazKumulatifToplamlar", "FY", -1},
    {"actYazarKasa_ZRaporlariGirisEkrani", "YazFisGiris", "FY", -1},
    // The export and import screens are the classes of their lists.
    {"actIhracatIthalatDosyalar", "Ihracat_IthalatDosyaListesi", nullptr, mIhracat},
    {"actIhracatSatisFaturalari", "Ihracat_SatisFaturalariListesi", nullptr, mIhracat},
    {"actIhracatSatislarIhracKayitli", "Ihracat_IhracKayitliFaturalarListesi", nullptr, mIhracat},
    {"actIhracatIndirilecekKDV", "IndirilecekKDVListesi", nullptr, mIhracat},
    {"actIhracatYuklenilenKDV", "Ihracat_YuklenilenKDVListesi", nullptr, mIhracat},
    {"actIhracatIthalatStokHareketleri", "IhracatIthalat_StokHareketleri", nullptr, mIhracat},
    {"actIhracatGumrukCikisListesi", "IhracatGumrukCikisBeyannameListesi", nullptr, mIhracat},
    // The tax office's single questions, collections and accruals: the classes TGib_... of their screens.
    {"actGIB_OncekiAyVerilmeyenBeyannameler", "Gib_OncekiAyVerilmeyenBeyannameler", nullptr, -1},
    {"actGIB_OncekiYilGeciciVergiOdemeleri", "Gib_OncekiYilGeciciVergiSorgulama", nullptr, -1},
    {"actGIB_SubeBilgileriniSorgulama", "Gib_SubeBilgileriSorgulama", nullptr, -1},
    {"actGIB_BeyannamelerSorgusu", "Gib_MukellefBeyannamelerSorgusu", nullptr, -1},
    {"actGIB_TahsilatlarSorgusu", "Gib_TahsilatlarSorgusu", nullptr, -1},
    {"actGIB_TahakkuklarSorgusu", "Gib_TahakkuklarSorgusu", nullptr, -1},
    {"actGIB_GumrukCikisBeyannameSorgulama", "Gib_GumrukCikisBeyannameSorgulama", nullptr, -1},
    {"actGIB_EkstreDokumu", "Gib_EkstreDokumu", nullptr, -1},
    {"actGIB_IslenmeyenOdemeler", "Gib_IslenmeyenOdemeler", nullptr, -1},
    {"actGIB_ResenTerkMukellefSorgulama", "Gib_ResenTerkSorgulama", nullptr, -1},
    {"actGIB_VergiNumarasiSorgulama", "Gib_VergiNumarasiSorgulama", nullptr, -1},
    {"actGIB_GecikmeZammiHesaplama", "Gib_GecikmeZammiHesapla", nullptr, -1},
    {"actGIB_GelirVergisiHesaplama", "Gib_GelirVergisiHesapla", nullptr, -1},
    {"actIsletme_DefterBeyan", "DefterBeyan", nullptr, mDefterBeyan},
    {"actIsletme_DefterBeyanSistemVarliklariniGuncelle", "DefterBeyan_SistemVarliklari_Guncelle", nullptr,
     mDefterBeyan},
    {"actIsletme_DefterBeyan_Online", "DefterBeyan_Online", nullptr, mDefterBeyan},
    {"actIsletme_DefterBeyan_SabitKiymet_DevirFisi", "DBS_SabitKiymet_DevirFisi", nullptr, mDefterBeyan},
    {"actSabitKiymet_SabitKiymetleriDuzenle", "SabSabitKiymetler", nullptr, -1},
    {"actSabitKiymet_KodDegisikligi", "SabSabitKiymetKodDegistir", nullptr, -1},
    {"actSabitKiymet_DonemAmortismanlariHesapla", "SabDonemAmortismanlariniAyir", nullptr, -1},
    {"actSabitKiymet_DefterEntegrasyonu", "SabDefterlereEntegre", nullptr, -1},
    {"actSabitKiymet_AmortismanDefteri", "SabAmortismanDefteri", nullptr, -1},
    {"actSabitKiymet_DonemselAmortismanRaporu", "SabDonemselAmortismanlar", nullptr, -1},
    {"actVergiTakibi_VergiTanimlari", "VerVergiTanimlari", nullptr, -1},
    {"actVergiTakibi_VergiGirisleri", "VerVergiGirisleri", nullptr, -1},
    {"actVergiTakibi_VergiTakibiListesi", "VerVergiTakibiListesi", nullptr, -1},
    {"ActMuhasebe_KarsitIncelemeTutanagi", "Karsit_Inceleme_Tutanagi", nullptr, -1},
    // The payroll's definitions: the classes TSgkSosyalGuvenlikBilgileri, TSgkPrimOranlariFrm,
    // TSGKUcretVeKesintiler and TSgkTopluUcretDegisikligi.
    {"actPersonel_SosyalGuvenlikBilgileri", "SgkSosyalGuvenlikBilgileri", nullptr, -1},
    {"actPersonel_TehlikeSinifPirimOranlari", "SgkPrimOranlariFrm", nullptr, -1},
    {"actPersonel_UcretVeKesintiTanimlari", "SGKUcretVeKesintiler", nullptr, -1},
    {"actPersonel_TopluUcretDegisikligi", "SgkTopluUcretDegisikligi", nullptr, -1},
    // The payroll posting, the payroll screen and the bank salary list.
    {"actPersonel_BordroEntegrasyonu", "SgkEntegrasyon", nullptr, -1},
    {"actPersonel_UcretBordrosu", "SgkBordro", nullptr, -1},
    {"actPersonel_BankaMaasListesi", "SgkBankaMaasListesi", nullptr, -1},
};

// Hidden from the start.
const char *const GizliAksiyonlar[] = {"actAnaSayfa_UzaktanYardim", "actBuro_SMMMSozlesmesi",
                                       "ActMuhasebe_KarsitIncelemeTutanagi"};
// Actions with a handler of their own (a picker or a tool, no screen link), and the settings command, which has
// no handler and no link (the backstage shows the settings).
const char *const BaglantisizAksiyonlar[] = {"actAnaSayfa_UzaktanYardim",          "actBuro_CariHesaplar",
                                             "actSabitKiymet_SabitKiymetGrublari", "actVergiTakibi_VergiKodlariDuzenle",
                                             "actMuhasebe_KayitlardaAra",          "actAnaSayfa_Ayarlar"};

struct TModulTanimi
{
    int ModulID;
    const char *ModulAdi;
    const char *AksiyonAdi;
};

const TModulTanimi ModulTanimlari[] = {
    {mIsletme, "İşletme", "actModul_Isletme"},
    {mFirmaYonetimi, "Firma Yönetimi", "actModul_FirmaYonetimi"},
    {mMuhasebe, "Muhasebe", "actModul_Muhasebe"},
    {mYazarKasa, "Yazar Kasa", "actModul_YazarKasa"},
    {mPersonel, "Personel", "actModul_Personel"},
    {mSabitKiymet, "Sabit Kıymet", "actModul_SabitKiymet"},
    {mOfisYonetimi, "Ofis Yönetimi", "actModul_OfisYonetimi"},
    {mBeyannameler, "Beyannameler", "actModul_Beyannameler"},
    {mRaporMerkezi, "Rapor Merkezi", "actModul_RaporMerkezi"},
    {mMiktarli, "Miktar Takibi", "actModul_Miktarli"},
    {mDovizli, "Döviz Takibi", "actModul_Dovizli"},
    {mIthalat, "İthalat", "actModul_Ithalat"},
    {mIhracat, "İhracat", "actModul_Ihracat"},
    {mDefterBeyan, "Defter Beyan", "actModul_DefterBeyan"},
    {mMaliAnaliz, "Mali Analiz", "actModul_MaliAnaliz"},
};

// Screens opened by name only, without a menu action.
struct TAdlaAcilanEkran
{
    const char *FormAdi;
    const char *Baslik;
};
const TAdlaAcilanEkran AdlaAcilanEkranlar[] = {
    {"VeriYonetici_Sanal", "Veri Yöneticisi"},
};

// Commands of the main window that open a screen through a link of their own (the screen of "actX" is "X").
struct TPencereKomutuEkrani
{
    const char *AksiyonAdi;
    const char *Baslik;
};
const TPencereKomutuEkrani PencereKomutuEkranlari[] = {
    {"actFirmaYedekle", "Firma / Yıl Yedekle"},
    {"actFirmaGeriYukle", "Firma / Yıl Geri Yükle"},
    {"actFisleriYedekle", "Fişleri Yedekle"},
    {"actFisleriGeriYukle", "Fişleri Geri Yükle"},
    {"actGenel_FisKurtar", "Fiş Kurtar"},
    {"actModul_RaporMerkezi", "Rapor Merkezi"},
};

// The framework's operation kinds and the main window's actions that carry them.
struct TIslemAksiyonu
{
    TKullanilanKomut Komut;
    const char *Adi;
};
const TIslemAksiyonu IslemAksiyonuTablosu[] = {
    {kkYeni, "actIslemler_Yeni"},
    {kkHazirla, "actIslemler_Hazirla"},
    {kkEkle, "actIslemler_Ekle"},
    {kkKayit, "actIslemler_Kaydet"},
    {kkFarkliKayit, "actIslemler_FarkliKaydet"},
    {kkSil, "actIslemler_Sil"},
    {kkTumunuSil, "actIslemler_TumunuSil"},
    {kkYazdir, "actIslemler_Yazdir"},
    {kkGonder, "actIslemler_Gonder"},
    {kkOnIzleme, "actIslemler_OnIzleme"},
    {kkDetaylar, "actIslemler_Detaylar"},
    {kkEntegre, "actIslemler_Entegre"},
    {kkEntegreAyarlari, "actIslemler_EntegreTanimlari"},
    {kkOranlar, "actIslemler_OranTanimlari"},
    {kkBul, "actIslemler_Bul"},
    {kkSonrakiniBul, "actIslemler_SonrakiniBul"},
    {kkKapat, "actIslemler_Kapat"},
    {kkInterneteGonder, "actIslemler_InterneteGonder"},
    {kkDuzenle, "actIslemler_Duzenle"},
    {kkCikart, "actIslemler_Cikart"},
    {kkGuvenlik, "actIslemler_Guvenlik"},
    {kkBaslat, "actIslemler_Baslat"},
    {kkDisaAktar, "actIslemler_DisaAktar"},
    {kkIceAktar, "actIslemler_IceAktar"},
    {kkKopyala, "actIslemler_Kopyala"},
    {kkYapistir, "actIslemler_Yapistir"},
    {kkKes, "actIslemler_Kes"},
    {kkAc, "actIslemler_Ac"},
    {kkOturumAc, "actIslemler_OturumAc"},
    {kkOturumKapat, "actIslemler_OturumKapat"},
    {kkSorgula, "actIslemler_Sorgula"},
    {kkDovizKuruAl, "actIslemler_DovizKuruAl"},
    {kkDosyalar, "actIslemler_Dosyalar"},
};

template <size_t N> bool listede(const char *const (&liste)[N], const QString &ad)
{
    for (const char *a : liste)
        if (ad == QLatin1String(a))
            return true;
    return false;
}

const TAksiyonIstisnasi *istisna(const QString &ad)
{
    for (const TAksiyonIstisnasi &i : AksiyonIstisnalari)
        if (ad == QLatin1String(i.Adi))
            return &i;
    return nullptr;
}

// "actMuhasebe_HesapPlani" -> "Muhasebe_HesapPlani": the screen's registered name, the class without its "T".
QString varsayilanFormAdi(const QString &aksiyonAdi)
{
    if (aksiyonAdi.startsWith(QLatin1String("act"), Qt::CaseInsensitive))
        return aksiyonAdi.mid(3);
    return aksiyonAdi;
}

// "actMuhasebe_FirmaBazindaFaturaListesi" -> "Firma Bazinda Fatura Listesi": the words after the category
// prefix; a caption until the module that owns the screen gives its own.
QString varsayilanBaslik(const QString &aksiyonAdi)
{
    QString govde = varsayilanFormAdi(aksiyonAdi);
    const int alt = govde.indexOf(u'_');
    if (alt >= 0 && alt + 1 < govde.size())
        govde = govde.mid(alt + 1);
    QString sonuc;
    for (int i = 0; i < govde.size(); ++i) {
        const QChar c = govde.at(i);
        if (c == u'_') {
            sonuc += u' ';
            continue;
        }
        if (i > 0 && c.isUpper() && govde.at(i - 1).isLower())
            sonuc += u' ';
        sonuc += c;
    }
    return sonuc.simplified();
}

int surumParcasi(int i)
{
#ifdef PELORIN_VERSION
    return QString::fromLatin1(PELORIN_VERSION).split(u'.').value(i).toInt();
#else
    Q_UNUSED(i);
    return 0;
#endif
}

} // namespace

TProje::TProje(TMerkez *Merkez) : QObject(Merkez)
{
    setObjectName(QStringLiteral("Proje"));
    VelnaProje1 = new TVelnaProje(this);
    VelnaProje1->setObjectName(QStringLiteral("VelnaProje1"));
    Aksiyon_Menu = new QObject(this);
    Aksiyon_Menu->setObjectName(QStringLiteral("Aksiyon_Menu"));

    VelnaProje1->FormTasarimi.IniDosya = QStringLiteral("PelorinForm.ini");
    VelnaProje1->Version.Major = surumParcasi(0);
    VelnaProje1->Version.Minor = surumParcasi(1);
    VelnaProje1->Version.Build = surumParcasi(2);
    VelnaProje1->Version.Data = ProgramVeriSurumu();
    VelnaProje1->OnFormAcildi = [](QWidget *) {};

    ModulleriOlustur();
    MenuAksiyonlariniOlustur();
    DataModuleCreate(Merkez);
}

TProje::~TProje() = default;

TProjeVersion TProje::Version() const
{
    return VelnaProje1->Version;
}

QStringList TProje::AksiyonKategorileri()
{
    QStringList k;
    for (const TMenuKategorisi &m : MenuKategorileri)
        k << QString::fromUtf8(m.Kategori);
    return k;
}

QList<QAction *> TProje::KategoriAksiyonlari(const QString &Kategori) const
{
    QList<QAction *> sonuc;
    for (QAction *a : Aksiyon_Menu->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        if (a->property(AksiyonKategorisi).toString() == Kategori)
            sonuc << a;
    return sonuc;
}

QAction *TProje::MenuAksiyonu(const QString &Adi) const
{
    return Aksiyon_Menu->findChild<QAction *>(Adi, Qt::FindDirectChildrenOnly);
}

void TProje::GizliAksiyonlariGizle()
{
    for (const char *ad : GizliAksiyonlar)
        if (QAction *a = MenuAksiyonu(QString::fromLatin1(ad)))
            a->setVisible(false);
}

void TProje::ModulleriOlustur()
{
    for (const TModulTanimi &t : ModulTanimlari) {
        TVelnaModul *m = VelnaProje1->Moduller.Add();
        m->ModulID = t.ModulID;
        m->ModulAdi = QString::fromUtf8(t.ModulAdi);
        m->AksiyonAdi = QString::fromLatin1(t.AksiyonAdi);
    }
    VelnaProje1->SonModulID = mMaliAnaliz;
}

void TProje::MenuAksiyonlariniOlustur()
{
    int formID = 0;
    for (const TMenuKategorisi &k : MenuKategorileri) {
        const QString kategori = QString::fromUtf8(k.Kategori);
        for (const QString &ad : QString::fromLatin1(k.Adlar).split(u' ', Qt::SkipEmptyParts)) {
            const TAksiyonIstisnasi *ist = istisna(ad);
            auto *a = new QAction(Aksiyon_Menu);
            a->setObjectName(ad);
            const QString baslik = MenuBasligi(ad);
            a->setText(baslik.isEmpty() ? varsayilanBaslik(ad) : baslik);
            a->setProperty(AksiyonKategorisi, kategori);
            a->setVisible(!listede(GizliAksiyonlar, ad));
            if (listede(BaglantisizAksiyonlar, ad))
                continue;
            TVelnaFormBaglantisi *b = VelnaProje1->Formlar.Add();
            b->FormID = ++formID;
            b->FormAdi = ist && ist->FormAdi ? QString::fromLatin1(ist->FormAdi) : varsayilanFormAdi(ad);
            b->AksiyonAdi = ad;
            b->EkranAdi = a->text();
            b->FormBasligi = a->text();
            b->ModulID = ist && ist->ModulID >= 0 ? ist->ModulID : k.ModulID;
            b->OzelKod1 = QString::fromLatin1(ist && ist->OzelKod ? ist->OzelKod : k.OzelKod);
        }
    }
    for (const TAdlaAcilanEkran &e : AdlaAcilanEkranlar) {
        TVelnaFormBaglantisi *b = VelnaProje1->Formlar.Add();
        b->FormID = ++formID;
        b->FormAdi = QString::fromLatin1(e.FormAdi);
        b->EkranAdi = b->FormBasligi = QString::fromUtf8(e.Baslik);
    }
    for (const TPencereKomutuEkrani &e : PencereKomutuEkranlari) {
        TVelnaFormBaglantisi *b = VelnaProje1->Formlar.Add();
        b->FormID = ++formID;
        b->AksiyonAdi = QString::fromLatin1(e.AksiyonAdi);
        const TAksiyonIstisnasi *ist = istisna(b->AksiyonAdi);
        b->FormAdi = ist && ist->FormAdi ? QString::fromLatin1(ist->FormAdi) : varsayilanFormAdi(b->AksiyonAdi);
        b->EkranAdi = b->FormBasligi = QString::fromUtf8(e.Baslik);
    }
}

void TProje::DataModuleCreate(TMerkez *Merkez)
{
    if (!Merkez)
        return;
    VelnaProje1->OnFormAc = [Merkez](const QString &FormAdi, TVelnaFormBaglantisi *FormTanimi, bool &Onay) {
        Merkez->VelnaProje1FormAc(FormAdi, FormTanimi, Onay);
    };
    VelnaProje1->OnIslemDugmeleri = [Merkez](const TKullanilanKomutlar &Islemler) {
        Merkez->VelnaProje1IslemDugmeleri(Islemler.to_ullong());
    };

    // The navigator drives the main window's work area, ribbon, navigation bar and side panel.
    VelnaProje1->VeriTasarimi = Data ? &Data->Tasarim : nullptr;
    if (Merkez->ActionList1) {
        // The operation actions the screens' commands run through; one the window lacks is made here, so that
        // every command kind has its action.
        for (const TIslemAksiyonu &t : IslemAksiyonuTablosu) {
            const QString ad = QString::fromLatin1(t.Adi);
            QAction *a = Merkez->Aksiyon(ad);
            if (!a) {
                a = new QAction(Merkez->ActionList1);
                a->setObjectName(ad);
                a->setText(varsayilanBaslik(ad));
                a->setVisible(false);
            }
            VelnaProje1->IslemAksiyonlari.AksiyonAta(t.Komut, a);
        }
        VelnaProje1->setActionList(Merkez->ActionList1);
    }
    VelnaProje1->CalismaAlani = Merkez->tabCalismaAlani;
    if (Merkez->dxRibbon1)
        VelnaProje1->setRibbon(Merkez->dxRibbon1);
    VelnaProje1->NavBar = Merkez->dxNavBar1;
    VelnaProje1->OzelPanel = Merkez->lyOzelPanel;

    // The menu actions pass the main window's action hook like its own; all but the five with a handler of
    // their own and the settings command share the firm-management handler, which leaves them to their links.
    for (QAction *a : Aksiyon_Menu->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        const QString ad = a->objectName();
        if (ad == QLatin1String("actAnaSayfa_Ayarlar"))
            Merkez->AksiyonuKancayaBagla(a);
        else if (ad == QLatin1String("actAnaSayfa_UzaktanYardim"))
            Merkez->AksiyonIsleyicisiAta(a, [this] { actAnaSayfa_UzaktanYardimExecute(); });
        else if (ad == QLatin1String("actBuro_CariHesaplar"))
            Merkez->AksiyonIsleyicisiAta(a, [this] {
                if (CariHesaplarKancasi)
                    CariHesaplarKancasi();
            });
        else if (ad == QLatin1String("actSabitKiymet_SabitKiymetGrublari"))
            Merkez->AksiyonIsleyicisiAta(a, [this] {
                if (SabitKiymetGruplariKancasi)
                    SabitKiymetGruplariKancasi();
            });
        else if (ad == QLatin1String("actVergiTakibi_VergiKodlariDuzenle"))
            Merkez->AksiyonIsleyicisiAta(a, [this] {
                if (VergiKodlariKancasi)
                    VergiKodlariKancasi();
            });
        else if (ad == QLatin1String("actMuhasebe_KayitlardaAra"))
            Merkez->AksiyonIsleyicisiAta(a, [this] {
                if (KayitlardaAraKancasi)
                    KayitlardaAraKancasi();
            });
        else
            Merkez->AksiyonIsleyicisiAta(a, [Merkez, a] { Merkez->actBuro_Yeni_FirmaExecute(a); });
    }
}

bool TProje::FormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormBaglantisi, const QMetaObject *Sinif, bool Gizli)
{
    // Through a link alone: the link names the screen.
    const QString ad = FormAdi.isEmpty() && FormBaglantisi && !Sinif ? FormBaglantisi->FormAdi : FormAdi;
    return VelnaProje1->FormAc(ad, FormBaglantisi, false, Sinif, Gizli);
}

bool TProje::AksiyonCalistir(QAction *Action)
{
    TVelnaFormBaglantisi *b = Action ? VelnaProje1->Formlar.Bul(Action) : nullptr;
    if (!b)
        return false;
    return VelnaProje1->FormAc(b->FormAdi, b, false, nullptr, false);
}

void TProje::OncekiEkranaDon()
{
    VelnaProje1->OncekiEkranaDon();
}

QWidget *TProje::AktifForm() const
{
    return VelnaProje1->AktifForm;
}

TVelnaForm *TProje::AktifVelnaForm() const
{
    return VelnaProje1->AktifVelnaForm;
}

TVelnaModul *TProje::AktifModul() const
{
    return VelnaProje1->AktifModul;
}

QAction *TProje::AktifForm_ModulAksiyonu() const
{
    QWidget *form = AktifForm();
    if (!form)
        return nullptr;
    TVelnaFormBaglantisi *b = VelnaProje1->Formlar.Bul(form->objectName());
    return b ? b->ModulAksiyonu() : nullptr;
}

QWidget *TProje::FormBul(const QMetaObject *Sinif, bool YoksaOlustur) const
{
    return VelnaProje1->Formlar.FormBul(Sinif, YoksaOlustur);
}

bool TProje::FormBulundu(const QMetaObject *Sinif) const
{
    return FormBul(Sinif, false) != nullptr;
}

TVelnaForm *TProje::VelnaFormBul(const QMetaObject *FormSinifi) const
{
    QWidget *form = FormBul(FormSinifi, true);
    return form ? FormunVelnaFormu(form) : nullptr;
}

void TProje::FirmaDegisti()
{
    VelnaProje1->FirmaDegisti();
}

void TProje::YilDegisti()
{
    VelnaProje1->YilDegisti();
}

void TProje::DonemDegisti()
{
    VelnaProje1->DonemDegisti();
}

void TProje::PersonelDegisti()
{
    VelnaProje1->PersonelDegisti();
}

void TProje::YazarKasaDegisti(const QMetaObject *AtlanacakFormSinifi)
{
    VelnaProje1->YazarKasaDegisti(AtlanacakFormSinifi);
}

void TProje::IpucuGoster(const QString &Baslik, const QString &Metin, QWidget *Kontrol)
{
    // the help links' balloon, pointing at the control's centre
    IpucuBalonuGoster(Baslik, Metin, false, 0, Kontrol);
}

void TProje::actAnaSayfa_UzaktanYardimExecute()
{
    const QString yol = QDir(TVelnaProje::ProgramKlasoru()).filePath(QStringLiteral("Destek"));
    if (QFileInfo(yol).isExecutable()) {
        QProcess::startDetached(yol, {});
        return;
    }
    MesajKutusuGoster(QStringLiteral("Uzaktan Destek uygulaması (Destek.exe), uygulama klasöründe bulunamadı"),
                      QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}
