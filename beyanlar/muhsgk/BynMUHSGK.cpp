/*
 * Runs the screen of the withholding and premium-service return: it builds the grids, fills them,
 * computes the totals, checks them before saving and prints the form. EkranaBagla must come first,
 * since it creates the pages and grids the other methods use and ties them to the events of BEYAN
 * and to the form's actions. Hazirla pours a TBeyan_MuhSGK into the grids and fields, and
 * BEYANHesapla then works from the screen alone, so amounts typed by hand count like prepared
 * ones. The column tables at the top are shared by grid building, filling and printing, and their
 * order is the order of the values in Hazirla's rows.
 */
#include "beyanlar/muhsgk/BynMUHSGK.h"
#include "beyanlar/calisma/ekran/CalismaBaskisiYazdir.h"
#include "ui_BazBeyanname.h"
#include "ui_BynMUHSGK.h"
#include "ui_BynMUHSGKEkler.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/AkilliAlan.h"
#include "database/Firma.h"
#include "beyanlar/muhsgk/BeyanMuhSGK.h"
#include "beyanlar/muhsgk/MuhsgkIzgara.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesiEkrani.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using XsdAdaptor::TVelnaXmlAdaptor;
using TCins = TXsdKontrolErisimi::TCins;

namespace {

// The grid itself is named by its whole path, xml_ozel_matrahBildirimleri_matrahBildirimi, while
// its columns' prefix leaves out the outer element and ends with an underscore, ready for a member
// name from the column table.
const char kMatrahOnek[] = "xml_matrahBildirimleri_matrahBildirimi_";
const char kOdemeOnek[] = "xml_odemeBildirimleri_odemeBildirimi_";
const char kSgkOnek[] = "xml_sgkCalisanBilgileri_sgkCalisanBilgisi_";
const char kIsyeriOnek[] = "xml_calisanlarinIsyeriBilgileri_calisanlarinIsyeriBilgisi_";

// The order binds: Hazirla hands over each row as bare values without member names, so the first
// value belongs to turKodu and the third to kesintiTutari. A column moved here has to be moved
// there too.
const QList<TMuhsgkKolon> kMatrahKolonlari = {
    {"turKodu", "Ödemelerin Tür Kodu"},
    {"gayrisafiTutar", "Ödemelerin Gayrisafi Tutarı"},
    {"kesintiTutari", "Vergi Kesinti Tutarı"},
};

// Fourteen columns, matched by position with the fourteen values of a payment row in Hazirla. The
// save checks look their columns up by member name instead, so they survive a new order but not a
// renamed member.
const QList<TMuhsgkKolon> kOdemeKolonlari = {
    {"soyadi", "Soyadı (Unvanı)"},
    {"adi", "Adı (Unvanın Devamı)"},
    {"adres", "Adresi"},
    {"tcKimlikNo", "T.C. Kimlik No."},
    {"vkno", "Vergi Kimlik No."},
    {"turKodu", "Tür Kodu"},
    {"gayrisafiTutar", "Gayrisafi Tutar"},
    {"odemeTur", "Ödemeye Ait Düzenlenen Belgenin Türü"},
    {"odemeTarih", "Ödemeye Ait Düzenlenen belgenin Tarihi"},
    {"odemeSeriSiraNo", "Ödemeye Ait Düzenlenen Belgenin Seri ve sıra No'su"},
    {"kesintiTutari", "Kesilen Vergi Tutarı"},
    {"kdvTevkifati", "KDV Tevkifatı"},
    {"adresNo", "Adres No."},
    {"ulkeKodu", "Ödeme Yapılanın Mukimi Olduğu Ülke Kodu"},
};

// Thirty-six columns for the thirty-six values of an employee row in Hazirla. The member kanun is
// also looked up by name in yuklendi and faydalanDegisti, which read and rewrite the law number in
// the grid.
const QList<TMuhsgkKolon> kSgkKolonlari = {
    {"belgeMahiyet", "Belgenin Mahiyeti (Asıl / Ek / İptal)"},
    {"belgeTuru", "Belge Türü"},
    {"kanun", "Düzenlemeye Esas Kanun No."},
    {"isyeriYeniSubeKod", "Yeni Ünite Kodu"},
    {"isyeriEskiSubeKod", "Eski Ünite Kodu"},
    {"isyeriSiraNo", "İşyeri Sıra Numarası"},
    {"isyeriIlKod", "İl Kodu"},
    {"isyeriAraciSiraNo", "Alt İşveren No."},
    {"sigortaliSicil", "SSK Sicil"},
    {"tckno", "SG No. (T.C. Kimlik No.)"},
    {"ad", "Adı"},
    {"soyad", "Soyadı"},
    {"gun", "Prim Ödeme Günü"},
    {"hakEdilenUcret", "Hak Edilen Ücret"},
    {"primIkramiye", "Prim, İkramiye ve Bu nitelikteki İstihkak"},
    {"iseGirisGun", "İşe Giriş Gün"},
    {"iseGirisAy", "İşe Giriş Ay"},
    {"istenCikisGun", "İşten Çıkış Gün"},
    {"istenCikisAy", "İşten Çıkış Ay"},
    {"istenCikisNedeni", "İşten Çıkış Nedeni"},
    {"eksikGunSayisi", "Eksik Gün Sayısı"},
    {"eksikGunNedeni", "Eksik Gün Nedeni"},
    {"meslekKod", "Meslek Kodu"},
    {"rapCalisti", "İstirahat Sürelerinde Çalışmamıştır (E/H)"},
    {"tahakkukNeden", "Tahakkuk Nedeni"},
    {"hizmetAy", "Hizmet Dönem Ay"},
    {"hizmetYil", "Hizmet Dönem Yıl"},
    {"gvMuafMi", "G.V. Muaf mı ?"},
    {"agi", "Asgari Geçim İndirimi"},
    {"ilgiliDonemGvMatrah", "İlgili Döneme Ait Gelir Vergisi Matrahı"},
    {"gvEngellilikOran", "Gelir Vergisi Engellilik Oranı"},
    {"gvKesinti", "Gelir Vergisi Kesintisi"},
    {"hgv", "Hesaplanan Gelir Vergisi"},
    {"aUIstisnaGV", "Asgari Ücret İstisnası Gelir Vergisi"},
    {"aUIstisnaDV", "Asgari Ücret İstisnası Damga Vergisi"},
    {"damgaVKesinti", "Damga Vergisi Kesintisi"},
};

// Of a workplace only these eight values reach the grid; its social-security registration and the
// program's own branch code stay in the prepared data.
const QList<TMuhsgkKolon> kIsyeriKolonlari = {
    {"isyeriTur", "İşyeri Türü"},
    {"isyeriKod", "İşyeri / Şube Kodu"},
    {"ticaretSicilNo", "İşyeri Ticaret Sicil Numarası"},
    {"ticaretSicilMudurluk", "Ticaret Sicil Müdürlüğü"},
    {"isyeriFaaliyetKod", "İşyeri / Şube Faaliyet Kodu (NACE Kodu)"},
    {"isyeriAdi", "İşyeri / Şube Adı"},
    {"isyeriAdresNo", "İşyeri / Şube Adres No."},
    {"isyeriMulkiyetDurum", "İşyeri / Şube Mülkiyet Durumu"},
};

// One row per month and pay class. The first column holds the three-digit code that Hazirla
// computes from the two, the others are the head counts and the summed tax lines of that class.
const QList<TMuhsgkKolon> kCalisanBilgisiKolonlari = {
    {"calisanBilgisi", "Çalışan Bilgisi"},
    {"toplamCalisan", "Toplam Çalışan"},
    {"gelirVergisiMuaf", "Gelir Vergisi Muaf/İstisna"},
    {"sgkMuaf", "SGK Muaf/İstisna"},
    {"gelirVergisiMatrahi", "Gelir Vergisi Matrahı"},
    {"auIstisnaGV", "Asgari Ücret İstisnası Gelir Vergisi"},
    {"gelirVergisiKesintisi", "Gelir Vergisi Kesintisi"},
    {"auIstisnaDV", "Asgari Ücret İstisnası Damga Vergisi"},
    {"damgaVergisiKesintisi", "Damga Vergisi Kesintisi"},
};

// An annex's list: its place on the page, the grid's name, its columns' prefix and members.
struct TEkIzgarasi
{
    // The object name of the placeholder widget in the annex design, by which izgaralariKur finds
    // where the grid goes.
    const char *Yer;
    // The grid's object name and its key: EkIzgarasi searches by it, and the Izgara of an annex
    // total must repeat it letter by letter.
    const char *Ad;
    // Put before each member name in the column's own name; it begins at the list element and so
    // is shorter than Ad.
    const char *Onek;
    // Used twice, for building the grid and for the captions and column order of the printed form.
    QList<TMuhsgkKolon> Kolonlar;
};

// The order of the entries is the order in which the annexes are built and printed. A new annex
// list needs an entry here and its placeholder in the design; its totals, if it has some, go into
// kEkToplamlari.
const TEkIzgarasi kEkIzgaralari[] = {
    {"yer_yeraltiVeYerustuMadenIsletmeleriBildirimi_yeraltiYerustuIsletmeBilgileri",
     "xml_yeraltiVeYerustuMadenIsletmeleriBildirimi_yeraltiYerustuIsletmeBilgileri_yeraltiYerustuIsletmeBilgisi",
     "xml_yeraltiYerustuIsletmeBilgileri_yeraltiYerustuIsletmeBilgisi_",
     {{"calismaYeri", "Çalışma Yeri"},
      {"ilIlce", "İl / İlçe Kodu"},
      {"madenCinsi", "Maden Cinsi"},
      {"calisanIsciSayisi", "Çalışan İşçi Sayısı"},
      {"sskNo", "SGK Sicil No."},
      {"ruhsatSicilBilgisi", "Ruhsat Sicil No."},
      {"ruhsatBaslamaTarihi", "Ruhsat Başlama Tarihi"},
      {"ruhsatBitisTarihi", "Ruhsat Bitiş Tarihi"},
      {"adres", "Adres"}}},
    {"yer_gvk4691KapsamindakiBildirim_isyeriBilgileri4691",
     "xml_gvk4691KapsamindakiBildirim_isyeriBilgileri4691_isyeriBilgisi",
     "xml_isyeriBilgileri4691_isyeriBilgisi_",
     {{"isyeriIlIlce", "İşyeri İl / İlçe Kodu"},
      {"vdKodu", "Vergi Dairesi Kodu"},
      {"toplamIsci", "Toplam İşçi"},
      {"isyeriYeniSubeKod", "Yeni Ünite Kodu"},
      {"isyeriEskiSubeKod", "Eski Ünite Kodu"},
      {"isyeriSiraNo", "İşyeri Sıra No."},
      {"isyeriIlKod", "İl Kodu"},
      {"isyeriAraciSiraNo", "Alt İşveren No."},
      {"isyeriAdres", "İşyeri Adresi"},
      {"isyeriProjeKodu", "Proje Kodu"},
      {"isYeriBolge", "Bölge"}}},
    {"yer_gvk4691KapsamindakiBildirim_calisanBilgileri4691",
     "xml_gvk4691KapsamindakiBildirim_calisanBilgileri4691_calisanBilgisi",
     "xml_calisanBilgileri4691_calisanBilgisi_",
     {{"isciTuru", "İşçi Türü"},
      {"calisanBilgileriBolgeVeProjeKodu", "Bölge ve Proje Kodu"},
      {"calisanAdSoyad", "Adı Soyadı"},
      {"calisanTCKN", "T.C. Kimlik No."},
      {"isBaslamaTarihi", "İşe Başlama Tarihi"},
      {"ucretToplam", "Ücret Toplamı"},
      {"argeUcretMatrahi", "Ücret Matrahı"},
      {"argeTesvikKapsamiAzamiUcret", "Teşvik Kapsamındaki Azami Ücret"},
      {"argeTesvikKapsamiMatrahVergisi", "Teşvik Kapsamındaki Matrahın Vergisi"},
      {"argeCalismayaIliskinUcretVergisi", "Çalışmaya İlişkin Ücretin Vergisi"},
      {"argeMahsupAsgariUcretVergisi", "Mahsup Edilen Asgari Ücret Vergisi"},
      {"argeMahsupSonrasiAsgariUcretVergisi", "Mahsup Sonrası Vergi"},
      {"terkinEdilecekTutar", "Terkin Edilecek Tutar"}}},
    {"yer_argeGelirVergisiStopajiTesvik_bildirimKapIsyeriBilgileri",
     "xml_argeGelirVergisiStopajiTesvik_bildirimKapIsyeriBilgileri_bildirimKapIsyeriBilgisi",
     "xml_bildirimKapIsyeriBilgileri_bildirimKapIsyeriBilgisi_",
     {{"ilIlce", "İl / İlçe Kodu"},
      {"vdKodu", "Vergi Dairesi Kodu"},
      {"personelSayisi", "Personel Sayısı"},
      {"sicilNo", "SGK Sicil No."},
      {"adres", "Adres"}}},
    {"yer_argeGelirVergisiStopajiTesvik_argeTerkinEdilecekTutarlar",
     "xml_argeGelirVergisiStopajiTesvik_argeTerkinEdilecekTutarlar_argeTerkinEdilecekTutar",
     "xml_argeTerkinEdilecekTutarlar_argeTerkinEdilecekTutar_",
     {{"isciTuru", "İşçi Türü"},
      {"argeAdSoyad", "Adı Soyadı"},
      {"calisanTCKN", "T.C. Kimlik No."},
      {"isBaslamaTarihi", "İşe Başlama Tarihi"},
      {"burutUcretToplam", "Brüt Ücret Toplamı"},
      {"argeUcretMatrahi", "Ücret Matrahı"},
      {"argeTesvikKapsamiAzamiUcret", "Teşvik Kapsamındaki Azami Ücret"},
      {"argeTesvikKapsamiMatrahVergisi", "Teşvik Kapsamındaki Matrahın Vergisi"},
      {"argeCalismayaIliskinUcretVergisi", "Çalışmaya İlişkin Ücretin Vergisi"},
      {"argeMahsupAsgariUcretVergisi", "Mahsup Edilen Asgari Ücret Vergisi"},
      {"argeMahsupSonrasiAsgariUcretVergisi", "Mahsup Sonrası Vergi"},
      {"terkinOrani", "Terkin Oranı"},
      {"terkinEdilecekTutar", "Terkin Edilecek Tutar"}}},
    {"yer_kulturYatirimlariVeGirisimleri_mukellefBilgileri",
     "xml_kulturYatirimlariVeGirisimleri_mukellefBilgileri_mukellefBilgisi",
     "xml_mukellefBilgileri_mukellefBilgisi_",
     {{"belgeTuru", "Belge Türü"},
      {"belgeTarihi", "Belge Tarihi"},
      {"belgeSayisi", "Belge Sayısı"},
      {"isyeriAdresi", "İşyeri Adresi"},
      {"isyeriSicilNo", "İşyeri Sicil No."},
      {"isyeriIlIlce", "İşyeri İl / İlçe Kodu"},
      {"isyeriTelNo", "İşyeri Telefon No."},
      {"isciSayisi", "İşçi Sayısı"},
      {"terkinEdilecekKT", "Terkin Edilecek Tutar"}}},
    {"yer_kulturYatirimlariVeGirisimleri_kulturYatirimlari",
     "xml_kulturYatirimlariVeGirisimleri_kulturYatirimlari_kulturYatirimi",
     "xml_kulturYatirimlari_kulturYatirimi_",
     {{"adSoyad", "Adı Soyadı"},
      {"tcKimlikNo", "T.C. Kimlik No."},
      {"sigortaNo", "Sigorta No."},
      {"burutUcret", "Brüt Ücret"},
      {"matrah", "Matrah"},
      {"hgv", "Hesaplanan Gelir Vergisi"},
      {"terkinAzami", "Azami Terkin Tutarı"}}},
    {"yer_kulturYatirimlariVeGirisimleri_kulturGirisimleri",
     "xml_kulturYatirimlariVeGirisimleri_kulturGirisimleri_kulturGirisimi",
     "xml_kulturGirisimleri_kulturGirisimi_",
     {{"adSoyad", "Adı Soyadı"},
      {"tcKimlikNo", "T.C. Kimlik No."},
      {"sigortaNo", "Sigorta No."},
      {"burutUcret", "Brüt Ücret"},
      {"matrah", "Matrah"},
      {"hgv", "Hesaplanan Gelir Vergisi"},
      {"terkinAzami", "Azami Terkin Tutarı"}}},
    {"yer_tevkifatTutarlariBildirimi_tevIsyerleri",
     "xml_tevkifatTutarlariBildirimi_tevIsyerleri_tevIsyeri",
     "xml_tevIsyerleri_tevIsyeri_",
     {{"serbestBolge", "Serbest Bölge"},
      {"ruhsatNo", "Faaliyet Ruhsatı No."},
      {"vd", "Vergi Dairesi Kodu"},
      {"sskSicilNo", "SGK İşyeri Sicil No."},
      {"adres", "Adres"}}},
    {"yer_tevkifatTutarlariBildirimi_tevTutarlar",
     "xml_tevkifatTutarlariBildirimi_tevTutarlar_tevTutar",
     "xml_tevTutarlar_tevTutar_",
     {{"serbestBolgeVeRuhsatNo", "Serbest Bölge ve Ruhsat No."},
      {"vergilendirmeDonemi", "Vergilendirme Dönemi"},
      {"isciSayisi", "İşçi Sayısı"},
      {"ucretTutari", "Ücret Tutarı"},
      {"matrah", "Matrah"},
      {"hgv", "Hesaplanan Gelir Vergisi"}}},
    {"yer_tevkifatTutarlariBildirimiIade_tevIsyerleriIade",
     "xml_tevkifatTutarlariBildirimiIade_tevIsyerleriIade_tevIsyeriIade",
     "xml_tevIsyerleriIade_tevIsyeriIade_",
     {{"serbestBolge", "Serbest Bölge"},
      {"vd", "Vergi Dairesi Kodu"},
      {"sskSicilNo", "SGK İşyeri Sicil No."},
      {"adres", "Adres"}}},
    {"yer_tevkifatTutarlariBildirimiIade_tevTutarlarIade",
     "xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade",
     "xml_tevTutarlarIade_tevTutarIade_",
     {{"vergilendirmeDonemi", "Vergilendirme Dönemi"},
      {"isciSayisi", "İşçi Sayısı"},
      {"ucretTutari", "Ücret Tutarı"},
      {"matrah", "Matrah"},
      {"gvt", "Gelir Vergisi Tutarı"},
      {"redIade", "Reddedilecek / İade Edilecek Tutar"}}},
    {"yer_gvkGecici72KapsamindakiBildirim_sporcuBildirimleri",
     "xml_gvkGecici72KapsamindakiBildirim_sporcuBildirimleri_sporcuBildirimi",
     "xml_sporcuBildirimleri_sporcuBildirimi_",
     {{"kimlikNo", "T.C. Kimlik / Vergi No."},
      {"adSoyad", "Adı Soyadı"},
      {"sporDal", "Spor Dalı"},
      {"amatorPro", "Amatör / Profesyonel"},
      {"gvMatrah", "Gelir Vergisi Matrahı"},
      {"tevkifatOran", "Tevkifat Oranı"},
      {"hesaplananGv", "Hesaplanan Gelir Vergisi"},
      {"asgariIstVergi", "Asgari Ücret İstisnası Vergisi"},
      {"iadeEdilecekGv", "İade Edilecek Gelir Vergisi"}}},
    {"yer_yurtDisiIsletmeIndirimBildirimi_indirimKapsamindaHasilatBilgileri",
     "xml_yurtDisiIsletmeIndirimBildirimi_indirimKapsamindaHasilatBilgileri_hasilatBilgisi",
     "xml_indirimKapsamindaHasilatBilgileri_hasilatBilgisi_",
     {{"faaliyetKonu", "Faaliyet Konusu"},
      {"toplamIsci", "Toplam İşçi"},
      {"yurtIciHasilat", "Yurt İçi Hasılat"},
      {"yurtDisiHasilat", "Yurt Dışı Hasılat"},
      {"toplamHasilat", "Toplam Hasılat"},
      {"yurtDisiHasilatPay", "Yurt Dışı Hasılat Payı (%)"}}},
    {"yer_yurtDisiIsletmeIndirimBildirimi_hizmetErbabiUcretiIndirimHesabiBildirimleri",
     "xml_yurtDisiIsletmeIndirimBildirimi_hizmetErbabiUcretiIndirimHesabiBildirimleri_ucretIndirimBildirimi",
     "xml_hizmetErbabiUcretiIndirimHesabiBildirimleri_ucretIndirimBildirimi_",
     {{"faaliyetKonu", "Faaliyet Konusu"},
      {"yil", "Yıl"},
      {"ay", "Ay"},
      {"tckn", "T.C. Kimlik No."},
      {"adSoyad", "Adı Soyadı"},
      {"brutUcret", "Brüt Ücret"},
      {"gvMatrah", "Gelir Vergisi Matrahı"},
      {"hesaplananGv", "Hesaplanan Gelir Vergisi"},
      {"indirilebilecekAzami", "İndirilebilecek Azami Tutar"},
      {"indirimeKonu", "İndirime Konu Tutar"}}},
    {"yer_gvk6550KapsamindakiBildirim_isyeriBilgileri6550",
     "xml_gvk6550KapsamindakiBildirim_isyeriBilgileri6550_isyeriBilgisi",
     "xml_isyeriBilgileri6550_isyeriBilgisi_",
     {{"merkez", "Merkez"},
      {"projeKodu", "Proje Kodu"},
      {"projeBaslangicTarihi", "Proje Başlangıç Tarihi"},
      {"projeBitisTarihi", "Proje Bitiş Tarihi"},
      {"sskNo", "SGK Sicil No."},
      {"adres", "Adres"}}},
    {"yer_gvk6550KapsamindakiBildirim_calisanBilgileri6550",
     "xml_gvk6550KapsamindakiBildirim_calisanBilgileri6550_calisanBilgisi",
     "xml_calisanBilgileri6550_calisanBilgisi_",
     {{"isciTuru", "İşçi Türü"},
      {"projeKodu", "Proje Kodu"},
      {"tckn", "T.C. Kimlik No."},
      {"iseBaslamaTarihi", "İşe Başlama Tarihi"},
      {"toplamBrutUcret", "Toplam Brüt Ücret"},
      {"istisnaUcret", "İstisna Ücret"},
      {"vergiyeTabiUcret", "Vergiye Tabi Ücret"}}},
    {"yer_gvk17KapsamindakiUcretBildirimi_gvk17KapsamindakiUcretBilgileri",
     "xml_gvk17KapsamindakiUcretBildirimi_gvk17KapsamindakiUcretBilgileri_gvk17KapsamindakiUcretBilgisi",
     "xml_gvk17KapsamindakiUcretBilgileri_gvk17KapsamindakiUcretBilgisi_",
     {{"adSoyad", "Adı Soyadı"},
      {"tcKimlikNo", "T.C. Kimlik No."},
      {"senetVerilisTarihi", "Senet Veriliş Tarihi"},
      {"yillikBurutUcret", "Yıllık Brüt Ücret"},
      {"senetRayicBedel", "Senedin Rayiç Bedeli"},
      {"saglananMenfaat", "Sağlanan Menfaat"},
      {"istisnaTutar", "İstisna Tutarı"},
      {"istisnaGelirVergisi", "İstisna Gelir Vergisi"}}},
    {"yer_k4490GemiCalisanBildirimi_k4490GemiCalisanBilgileri",
     "xml_k4490GemiCalisanBildirimi_k4490GemiCalisanBilgileri_k4490GemiCalisanBilgisi",
     "xml_k4490GemiCalisanBilgileri_k4490GemiCalisanBilgisi_",
     {{"tugsGemiSicilNo", "TUGS Gemi Sicil No."},
      {"calisanAdiSoyadi", "Adı Soyadı"},
      {"calisanTcNo", "T.C. Kimlik No."},
      {"iseBaslamaTar", "İşe Başlama Tarihi"},
      {"brutUcret", "Brüt Ücret"},
      {"kesilmeyenGV", "Kesilmeyen Gelir Vergisi"}}},
};

// An annex total: the field and the list column it sums; sayi for a count.
struct TEkToplami
{
    // The object name of the field that receives the total. An entry whose field is not found is
    // passed over, both in the calculation and on paper.
    const char *Alan;
    // Equal to the Ad of an entry in kEkIzgaralari; Baskisi also uses it to pick the totals that
    // belong under an annex.
    const char *Izgara;
    // A member from that grid's column list. Its caption there becomes the label of the printed
    // total.
    const char *Uye;
    // True writes the sum as a whole number without decimals, as for a number of workers; left
    // out, the total is an amount.
    bool Sayi = false;
};

// Several entries may read the same list, one for each summed column: the culture investment list
// alone feeds three fields, for burutUcret, hgv and terkinAzami. Adding a total takes only a new
// line here, because calculation and printing both walk this table.
const TEkToplami kEkToplamlari[] = {
    {"xml_ekler_argeGelirVergisiStopajiTesvik_topTerkinEdilecek",
     "xml_argeGelirVergisiStopajiTesvik_argeTerkinEdilecekTutarlar_argeTerkinEdilecekTutar", "terkinEdilecekTutar"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_toplamIsciSayisi",
     "xml_kulturYatirimlariVeGirisimleri_mukellefBilgileri_mukellefBilgisi", "isciSayisi", true},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_terkinEdilecekToplamKT",
     "xml_kulturYatirimlariVeGirisimleri_mukellefBilgileri_mukellefBilgisi", "terkinEdilecekKT"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topBrutUcretKY",
     "xml_kulturYatirimlariVeGirisimleri_kulturYatirimlari_kulturYatirimi", "burutUcret"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topHgvKY",
     "xml_kulturYatirimlariVeGirisimleri_kulturYatirimlari_kulturYatirimi", "hgv"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topTerkinAzamiKY",
     "xml_kulturYatirimlariVeGirisimleri_kulturYatirimlari_kulturYatirimi", "terkinAzami"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topBrutUcretKG",
     "xml_kulturYatirimlariVeGirisimleri_kulturGirisimleri_kulturGirisimi", "burutUcret"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topHgvKG",
     "xml_kulturYatirimlariVeGirisimleri_kulturGirisimleri_kulturGirisimi", "hgv"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topTerkinAzamiKG",
     "xml_kulturYatirimlariVeGirisimleri_kulturGirisimleri_kulturGirisimi", "terkinAzami"},
    {"xml_ekler_tevkifatTutarlariBildirimi_topUcretTutari", "xml_tevkifatTutarlariBildirimi_tevTutarlar_tevTutar",
     "ucretTutari"},
    {"xml_ekler_tevkifatTutarlariBildirimi_topTutarMatrah", "xml_tevkifatTutarlariBildirimi_tevTutarlar_tevTutar",
     "matrah"},
    {"xml_ekler_tevkifatTutarlariBildirimi_topTutarHGV", "xml_tevkifatTutarlariBildirimi_tevTutarlar_tevTutar", "hgv"},
    {"xml_ekler_tevkifatTutarlariBildirimiIade_topUcretTutariIade",
     "xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade", "ucretTutari"},
    {"xml_ekler_tevkifatTutarlariBildirimiIade_topTutarMatrahIade",
     "xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade", "matrah"},
    {"xml_ekler_tevkifatTutarlariBildirimiIade_topTutarGVTIade",
     "xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade", "gvt"},
    {"xml_ekler_tevkifatTutarlariBildirimiIade_topTutarRedIade",
     "xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade", "redIade"},
};

QString hucre(const QWidget *g, int kolon, int satir)
{
    return MuhsgkHucre(g, kolon, satir);
}

// Converts the cell's text by the decimal rules of the schema controls. If the result is not a
// Currency the cell counts as zero, so a sum runs on over it instead of stopping.
Currency hucreTutari(const QWidget *g, int kolon, int satir)
{
    const QVariant v = TXsdKontrolErisimi::MetindenDeger(TCins::Ondalik, hucre(g, kolon, satir));
    return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>() : Currency();
}

// A hire or leaving day outside the period is left out rather than written as 0.
QString bosIseYok(int n)
{
    return n ? QString::number(n) : QString();
}

// Lines of these three kinds are listed in the return but kept out of its totals. The comparison
// is by text, so the cell must read exactly 301, 302 or 303.
bool vergiDisiTur(const QString &tur)
{
    return tur == u"301"_s || tur == u"302"_s || tur == u"303"_s;
}

// Wraps the amount with its own type, so that the receiver gets a Currency and not a text already
// formatted.
QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

} // namespace

// Only the two Ui objects are made here. Their widget pointers are set by setupUi in EkranaBagla,
// so no gui or ekler field may be touched before that has run.
TByn_MUHSGK::TByn_MUHSGK(QWidget *parent)
    : TBazBeyanname(parent), gui(new Ui::TByn_MUHSGK_Sayfalar), ekler(new Ui::TByn_MUHSGK_Ekler)
{
    setObjectName(u"Byn_MUHSGK"_s);
    VelnaForm1->setFormBasligi(u"MUHTASAR VE PRİM HİZMET BEYANNAMESİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"MUHTASAR VE PRİM HİZMET BEYANNAMESİ"_s);
}

TByn_MUHSGK::~TByn_MUHSGK() = default;

// Describes the return to the base screen. The structure is reset first, so nothing the caller
// left in it survives, and each field not named here keeps its default.
void TByn_MUHSGK::Tanimlar(TBeyanTuruTanimi &t)
{
    t = TBeyanTuruTanimi();
    t.XsdBelgesi = true;
    t.XsdGonderilir = true;
    t.BeyanKodu = u"MUHSGK"_s;
    t.BeyanTuru = btMUHSGK;
    // Derived from BeyanKodu, which therefore has to be set above this line.
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"aylik"_s;
}

// Joins the designed pages to the base screen, builds the grids and connects the events. The order
// matters: the handlers connected further down read fMatrah, fCalisanlar and the other grids,
// which have to exist by then.
void TByn_MUHSGK::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    // A hidden carrier for the designed tab widget. The pages are taken out of it below, but it
    // stays as a child of the form and owns whatever is left in the design.
    auto *kap = new QWidget(this);
    kap->hide();
    gui->setupUi(kap);
    auto *ekKap = new QWidget(this);
    ekler->setupUi(ekKap);
    // Each pass takes the page at index 0, because removing it moves the next one there; counting
    // upwards would skip every other page. The caption is read before removeTab, which drops the
    // tab but does not delete the page. Inserting the page elsewhere gives it a new parent.
    while (gui->Sayfalar->count() > 0) {
        QWidget *sayfa = gui->Sayfalar->widget(0);
        const QString baslik = gui->Sayfalar->tabText(0);
        gui->Sayfalar->removeTab(0);
        // The workplace page is shown among the annexes, as their first tab, and not beside the
        // other pages of the return.
        if (sayfa == gui->sayfaIsyeri)
            ekler->EkSayfalar->insertTab(0, sayfa, baslik);
        else
            ui->TabKontrol->addTab(sayfa, baslik);
    }
    ekler->EkSayfalar->setCurrentIndex(0);
    ui->TabKontrol->addTab(ekKap, u"Ekler"_s);
    // Runs after the pages have found their final parents; findChild searches below this form,
    // where all placeholders now hang.
    izgaralariKur();
    ui->aBeyanEdilecekBilgimYoktur->hide();

    // From here on the adapter drives the screen: it asks for calculation, for member settings,
    // and reports saving, a newly active schema, loading and clearing. With this as context object
    // the connections end together with the form.
    connect(BEYAN, &TVelnaXmlAdaptor::OnHesapla, this, [this] { BEYANHesapla(); });
    connect(BEYAN, &TVelnaXmlAdaptor::OnUyeAyarla, this,
            [this](TVelnaXmlAdaptor *, const QString &yol, TDegerCinsi *cinsi, TXmlOgeOzellikleri *oz) {
                uyeAyarla(yol, cinsi, oz);
            });
    connect(BEYAN, &TVelnaXmlAdaptor::OnKaydediliyor, this, [this] { kaydediliyor(); });
    connect(BEYAN, &TVelnaXmlAdaptor::OnSemaAktif, this, [this] { semaAktif(); });
    connect(BEYAN, &TVelnaXmlAdaptor::OnYuklendi, this, [this] { yuklendi(); });
    connect(BEYAN, &TVelnaXmlAdaptor::OnTemizlendi, this, [this] { temizlendi(); });
    // A click rewrites law numbers in the employee grid. Code that sets this box itself has to
    // block its signals, as yuklendi and temizlendi do, or the rows would change with it.
    connect(gui->a5510Faydalan, &QCheckBox::toggled, this, [this](bool b) { faydalanDegisti(b); });
    // The box has no document field of its own kind, only a code, so a change is written into the
    // document at once through the routine that also runs on saving.
    connect(gui->aSonrakiAyBeyanimVar, &QCheckBox::toggled, this, [this] { kaydediliyor(); });

    TIslemler *is = VelnaForm1->Islemler();
    // The handler the base installed is copied before the assignment. A lambda that read the
    // member later would find itself there and call itself without end.
    const auto hazirla = is->Hazirla->OnGerceklestir;
    is->Hazirla->OnGerceklestir = [this, hazirla] {
        // The earlier handler goes first and may be unset; calling an empty function object would
        // throw.
        if (hazirla)
            hazirla();
        Hazirla();
    };
    // the form on paper, not the file's text
    is->Yazdir->OnGerceklestir = [this] { CalismaBaskisiniYazdir(this, Baskisi()); };
    // Chained in the same way. Both handlers share onay by reference, so a refusal by the earlier
    // one is seen by MuhSGKKayitBasla, which then returns without a second message.
    const auto kayitBasla = is->Kayit->OnBasla;
    is->Kayit->OnBasla = [this, kayitBasla](bool &onay) {
        if (kayitBasla)
            kayitBasla(onay);
        MuhSGKKayitBasla(onay);
    };
}

// Builds the five grids of the return proper into members of their own and the annex grids into
// fEkIzgaralari in table order. The object names given here are document paths with underscores,
// so they follow the schema and cannot be chosen freely.
void TByn_MUHSGK::izgaralariKur()
{
    fMatrah = MuhsgkIzgarasiKur(gui->yer_matrahBildirimi, u"xml_ozel_matrahBildirimleri_matrahBildirimi"_s, kMatrahOnek,
                                kMatrahKolonlari);
    fOdemeler = MuhsgkIzgarasiKur(gui->yer_odemeBildirimi, u"xml_ozel_odemeBildirimleri_odemeBildirimi"_s, kOdemeOnek,
                                  kOdemeKolonlari);
    fCalisanlar = MuhsgkIzgarasiKur(gui->yer_sgkCalisanBilgisi,
                                    u"xml_sgkBildirgeleri_sgkCalisanBilgileri_sgkCalisanBilgisi"_s, kSgkOnek,
                                    kSgkKolonlari);
    fIsyerleri = MuhsgkIzgarasiKur(gui->yer_calisanlarinIsyeriBilgisi,
                                   u"xml_isyeriCalisanSGKBilgileri_calisanlarinIsyeriBilgileri_calisanlarinIsyeriBilgisi"_s,
                                   kIsyeriOnek, kIsyeriKolonlari);
    fCalisanBilgileri = MuhsgkIzgarasiKur(gui->yer_calisanBilgileri, u"xml_ozel_calisanIsciler_calisanBilgileri"_s,
                                          "xml_calisanIsciler_calisanBilgileri_", kCalisanBilgisiKolonlari);
    for (const TEkIzgarasi &e : kEkIzgaralari) {
        // The placeholder is found by the name in the table; findChild returns null for an unknown
        // name, so table and design must be renamed together.
        auto *yer = findChild<QWidget *>(QLatin1String(e.Yer));
        fEkIzgaralari << MuhsgkIzgarasiKur(yer, QLatin1String(e.Ad), e.Onek, e.Kolonlar);
    }
}

// Walks the annex grids and compares object names. The result is null for an unknown name, which
// both callers test before using it.
QWidget *TByn_MUHSGK::EkIzgarasi(const QString &ad) const
{
    for (QWidget *g : fEkIzgaralari)
        if (g->objectName() == ad)
            return g;
    return nullptr;
}

// Recomputes each annex total from its list and overwrites what stood in the field. It is the last
// step of BEYANHesapla.
void TByn_MUHSGK::ekToplamlari()
{
    for (const TEkToplami &t : kEkToplamlari) {
        auto *alan = findChild<TAkilliAlan *>(QLatin1String(t.Alan));
        const QWidget *g = EkIzgarasi(QLatin1String(t.Izgara));
        if (!alan || !g)
            continue;
        const QList<int> satirlar = MuhsgkKayitSatirlari(g);
        if (satirlar.isEmpty()) {
            // A list without rows empties its total, which keeps an unused annex apart from one
            // that adds up to zero; Baskisi leaves empty totals out.
            alan->clear();
            continue;
        }
        // The column is looked up once per total, then read for each row that holds a record.
        const int kolon = MuhsgkKolon(g, QLatin1String(t.Uye));
        Currency toplam;
        for (int r : satirlar)
            toplam += hucreTutari(g, kolon, r);
        // Ham counts in units of 1/Olcek. Rows with 3 and 4 workers sum to 7 * Olcek, and the
        // division gives 7 for the field; a fraction would be cut off, not rounded.
        if (t.Sayi)
            alan->setText(QString::number(toplam.Ham() / Currency::Olcek));
        else
            Beyanname_AlanHesapla(alan, toplam);
    }
}

// Fills the screen from the program's records for the declared period. It replaces the rows of the
// grids, writes the prepared fields and ends with a recalculation; fields without prepared data,
// such as the remitted amounts, are left to the user.
void TByn_MUHSGK::Hazirla()
{
    const TBeyannameTarihi tarih = BeyanTarihi();
    // Without a valid period nothing is read and the screen stays as it is.
    if (!tarih.Baslangic.isValid())
        return;
    TBeyan_MuhSGK veri;
    // All data is gathered before the first grid is touched. If this throws, the screen still
    // shows its former content and not half of a new one.
    veri.Hazirla(Firma.GercekKod, tarih.Baslangic, tarih.Bitis);

    // One row per payment kind, amounts as Currency values. BEYANHesapla takes its base and tax
    // from this grid afterwards, not from veri.
    QList<QVariantList> matrahlar;
    for (const auto &s : veri.fVergiyeTabiIslemler.fMatrah_ve_Vergi_Bildirimi)
        matrahlar << QVariantList{s.fTurKodu, para(s.fGayriSafiTutar), para(s.fVergiKesintisi)};
    MuhsgkIzgarayiDoldur(fMatrah, matrahlar);
    // This amount becomes one of the four summands of the set-off in BEYANHesapla, and the stamp
    // tax below is carried from its field to the payable stamp tax.
    Beyanname_AlanHesapla(gui->xml_ozel_mahsuplar_gelirVergisi,
                          veri.fVergiyeTabiIslemler.fAsgariGecimIndirimindenDoganMahsupEdilecekGelirVergisi);
    Beyanname_AlanHesapla(gui->xml_ozel_damgaVergileri_tevkifatDamgaVergisi,
                          veri.fVergiyeTabiIslemler.fTevkifataIliskinDamgaVergisi);

    // A document kind of 0 is written as "0", because the save checks read that text as "no
    // document"; an empty cell would not count as such. A VAT withholding of 0 is left empty
    // instead.
    QList<QVariantList> odemeler;
    for (const auto &o : veri.fOdemeBildirimi)
        odemeler << QVariantList{o.fSoyadi,
                                 o.fAdi,
                                 o.fAdresi,
                                 o.fTCKimlikNo,
                                 o.fVergiKimlikNo,
                                 o.fTurKodu,
                                 para(o.fGayriSafiTutar),
                                 QString::number(o.fBelgeTuru),
                                 o.fBelgeTarihi,
                                 o.fBelgeNo,
                                 para(o.fVergiKesintisi),
                                 o.fKDVTevkifati > 0 ? QString::number(o.fKDVTevkifati) : QString(),
                                 o.fAdresNo,
                                 o.fUlkeKodu};
    MuhsgkIzgarayiDoldur(fOdemeler, odemeler);

    const auto &sayilar = veri.fVergiBildirimi.PersonelSayilari;
    // A count of 0 leaves the field blank.
    const auto sayi = [](TAkilliAlan *a, int n) { a->setText(n ? QString::number(n) : QString()); };
    // Three entries mean a quarter with a set of fields for each month; otherwise the first entry
    // fills the monthly set. The total counts are not taken from the entries: BEYANHesapla adds
    // them up from the fields.
    if (sayilar.size() == 3) {
        // One row per month. The four columns are minimum wage, other, exempt from income tax and
        // exempt from social security, in the order in which the loop below writes them.
        TAkilliAlan *const aylar[3][4] = {
            {gui->xml_ozel_calisanIsciler_asgariUcAylikAy1, gui->xml_ozel_calisanIsciler_digerUcAylikAy1,
             gui->xml_ozel_calisanIsciler_gvMuafUcAylikAy1, gui->xml_ozel_calisanIsciler_istisnaVeTesvikKapsamiUcAylikAy1},
            {gui->xml_ozel_calisanIsciler_asgariUcAylikAy2, gui->xml_ozel_calisanIsciler_digerUcAylikAy2,
             gui->xml_ozel_calisanIsciler_gvMuafUcAylikAy2, gui->xml_ozel_calisanIsciler_istisnaVeTesvikKapsamiUcAylikAy2},
            {gui->xml_ozel_calisanIsciler_asgariUcAylikAy3, gui->xml_ozel_calisanIsciler_digerUcAylikAy3,
             gui->xml_ozel_calisanIsciler_gvMuafUcAylikAy3, gui->xml_ozel_calisanIsciler_istisnaVeTesvikKapsamiUcAylikAy3},
        };
        for (int k = 0; k < 3; ++k) {
            sayi(aylar[k][0], sayilar[k].AsgariUcretli);
            sayi(aylar[k][1], sayilar[k].DigerUcretli);
            sayi(aylar[k][2], sayilar[k].GVMuaf);
            sayi(aylar[k][3], sayilar[k].SGKMuaf);
        }
    } else if (!sayilar.isEmpty()) {
        sayi(gui->xml_ozel_calisanIsciler_asgariUcretli, sayilar[0].AsgariUcretli);
        sayi(gui->xml_ozel_calisanIsciler_digerUcretli, sayilar[0].DigerUcretli);
        sayi(gui->xml_ozel_calisanIsciler_gvMuaf, sayilar[0].GVMuaf);
        sayi(gui->xml_ozel_calisanIsciler_istisnaVeTesvikKapsamindakiUcretli, sayilar[0].SGKMuaf);
    }

    // the months' workers, minimum wage and other: codes 000 to 005
    QList<QVariantList> calisanlar;
    // The code is twice the month's index, plus 1 for the class above minimum wage, padded to
    // three digits. The second month has index 1, so its minimum-wage workers get 2, written
    // "002", and the others 3, written "003".
    for (const auto &b : veri.fVergiBildirimi.CalisanBilgileri)
        calisanlar << QVariantList{u"%1"_s.arg(b.Ay * 2 + (b.AsgariUcretli ? 0 : 1), 3, 10, QLatin1Char('0')),
                                   QString::number(b.Toplam),
                                   QString::number(b.GVMuaf),
                                   QString::number(b.SGKMuaf),
                                   para(b.GelirVergisiMatrahi),
                                   para(b.AsgariUcretIstisnasiGelirVergisi),
                                   para(b.GelirVergisi),
                                   para(b.AsgariUcretIstisnasiDamgaVergisi),
                                   para(b.DamgaVergisi)};
    MuhsgkIzgarayiDoldur(fCalisanBilgileri, calisanlar);

    // The values stand in the order of kIsyeriKolonlari.
    QList<QVariantList> isyerleri;
    for (const auto &i : veri.fIsyeriBilgileri)
        isyerleri << QVariantList{i.fIsyeriTuru,      i.fSubeKodu,   i.fTicaretSicilNo, i.fTicaretSicilMudurlugu,
                                  i.fFaaliyetKodu,    i.fSubeAdi,    i.fAdresNo,        i.fMulkiyetDurumu};
    MuhsgkIzgarayiDoldur(fIsyerleri,
                   isyerleri);

    QWidget *sgk = fCalisanlar;
    // isHidden is true only for a grid that was hidden itself. isVisible would also be false while
    // another tab is in front, and the employees would then be left out depending on the page the
    // user was looking at.
    if (!sgk->isHidden()) {
        // With the box ticked a line with law number "00000" enters the grid as "05510"; other
        // numbers pass unchanged. faydalanDegisti applies the same rule to rows already there, so
        // the order of ticking and preparing does not matter.
        const bool faydalan = gui->a5510Faydalan->isChecked();
        QList<QVariantList> sgkSatirlari;
        // Premium days and missing days are written even when they are 0, whereas hire and leaving
        // days of 0 become empty cells. The disability rate travels as a Currency like the
        // amounts, which keeps its decimals.
        for (const auto &c : veri.fSGKBildirimleri)
            sgkSatirlari << QVariantList{c.fBelgeninMahiyeti,
                                         c.fBelgeTuru,
                                         c.fKanunNo == u"00000"_s && faydalan ? u"05510"_s : c.fKanunNo,
                                         c.fYeniUniteKodu,
                                         c.fEskiUniteKodu,
                                         c.fIsyeriSiraNo,
                                         c.fIlKodu,
                                         c.fAltIsveren,
                                         c.fSSKSicilNo,
                                         c.fTCKimlikNo,
                                         c.fAdi,
                                         c.fSoyadi,
                                         QString::number(c.fPrimOdemeGunu),
                                         para(c.fHakEdilenUcret),
                                         para(c.fPrimIkramiye),
                                         bosIseYok(c.fIseGirisGun),
                                         bosIseYok(c.fIseGirisAy),
                                         bosIseYok(c.fIstenCikisGun),
                                         bosIseYok(c.fIstenCikisAy),
                                         c.fIstenCikisNedeni,
                                         QString::number(c.fEksikGunSayisi),
                                         c.fEksikGunNedeni,
                                         c.fMeslekKodu,
                                         c.fIstirahatSuresinceCalistimi,
                                         c.fTahakkukNedeni,
                                         QString::number(c.fHizmetDonemiAy),
                                         QString::number(c.fHizmetDonemiYil),
                                         c.fGVMuafmi,
                                         para(c.fAsgariGecimIndirimi),
                                         para(c.fGelirVergisiMatrahi),
                                         para(c.fGVEngellilikOrani),
                                         para(c.fGelirVergisi),
                                         para(c.fHesaplananGelirVergisi),
                                         para(c.fAsgariUcretIstisnasiGelirVergisi),
                                         para(c.fAsgariUcretIstisnasiDamgaVergisi),
                                         para(c.fDamgaVergisiKesintisi)};
        MuhsgkIzgarayiDoldur(sgk, sgkSatirlari);
    }
    // Comes last, so that a calculation started here sees all the new rows and fields together.
    BEYAN->HesaplamaDegisti(nullptr);
}

// Adds up gross amount and tax over the grid's records. The calculation and the saving both use
// it, which keeps the total on the screen and the one in the document equal.
void TByn_MUHSGK::matrahToplamlari(Currency &gayrisafi, Currency &kesinti) const
{
    const QWidget *g = fMatrah;
    const int tur = MuhsgkKolon(g, u"turKodu"_s), brut = MuhsgkKolon(g, u"gayrisafiTutar"_s), vergi = MuhsgkKolon(g, u"kesintiTutari"_s);
    // The outputs are cleared first: an empty grid yields zeros, and values the caller passed in
    // do not leak into the sums.
    gayrisafi = kesinti = Currency();
    for (int r : MuhsgkKayitSatirlari(g)) {
        // Such a row adds neither its gross amount nor its tax. With kind 041 at 1000 and 200 and
        // kind 301 at 500 and 0, the results are 1000 and 200.
        if (vergiDisiTur(hucre(g, tur, r)))
            continue;
        gayrisafi += hucreTutari(g, brut, r);
        kesinti += hucreTutari(g, vergi, r);
    }
}

// Works out the return from the grids and fields on the screen: tax withheld, less remitted
// amounts, less set-off, gives what is payable or refundable. It overwrites its result fields on
// each call, so a figure typed into one of them does not last.
void TByn_MUHSGK::BEYANHesapla()
{
    Currency gayrisafi, kesinti;
    matrahToplamlari(gayrisafi, kesinti);
    // The tax left after the five remitted amounts. It is shown twice, as the amount after
    // remission and, below, as the tax accrued.
    const Currency kalan = kesinti - Topla({gui->xml_beyanname_ozel_terkinTutari, gui->xml_beyanname_ozel_terkinTutari5225,
                                            gui->xml_beyanname_ozel_terkinTutari5746,
                                            gui->xml_beyanname_ozel_terkinEdilenGcc80,
                                            gui->xml_beyanname_ozel_terkinIstihdam});
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_terkinSonrasiTutar, kalan);
    // The income-tax part comes from Hazirla or from the user; the sum is kept for the payable
    // amount below.
    const Currency mahsup =
        Topla({gui->xml_ozel_mahsuplar_tevkifatTutari, gui->xml_ozel_mahsuplar_m678tevkifatTutari,
               gui->xml_ozel_mahsuplar_gelirVergisi, gui->xml_ozel_mahsuplar_mevduatVadeDegisiklikTevkifatTutari});
    Beyanname_AlanHesapla(gui->xml_ozel_mahsuplar_mahsupToplami, mahsup);

    // Each field is turned into a whole number before the two are added, and a sum of 0 leaves the
    // target blank. Minimum wage 4 and other 6 show 10.
    const auto toplam = [](TAkilliAlan *hedef, TAkilliAlan *a, TAkilliAlan *b) {
        const qint64 n = EValue(a).Ham() / Currency::Olcek + EValue(b).Ham() / Currency::Olcek;
        hedef->setText(n ? QString::number(n) : QString());
    };
    // The monthly total and the three quarterly ones are all computed, whichever period is
    // declared.
    toplam(gui->xml_ozel_calisanIsciler_toplam, gui->xml_ozel_calisanIsciler_asgariUcretli,
           gui->xml_ozel_calisanIsciler_digerUcretli);
    toplam(gui->xml_ozel_calisanIsciler_toplamUcAylikAy1, gui->xml_ozel_calisanIsciler_asgariUcAylikAy1,
           gui->xml_ozel_calisanIsciler_digerUcAylikAy1);
    toplam(gui->xml_ozel_calisanIsciler_toplamUcAylikAy2, gui->xml_ozel_calisanIsciler_asgariUcAylikAy2,
           gui->xml_ozel_calisanIsciler_digerUcAylikAy2);
    toplam(gui->xml_ozel_calisanIsciler_toplamUcAylikAy3, gui->xml_ozel_calisanIsciler_asgariUcAylikAy3,
           gui->xml_ozel_calisanIsciler_digerUcAylikAy3);

    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_matrah, gayrisafi);
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_tahakkukEden, kalan);
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_mahsup, mahsup);
    // the free-zone annex of this schema carries no exception amounts: nothing is deferred
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_tecilEdilecekTutar, Currency());
    // The sign decides which of the two fields gets the amount; the other becomes zero. With 800
    // of tax left and 900 to set off the difference is -100: payable 0, refundable 100. With 800
    // and 300 it is 500: payable 500, refundable 0.
    const Currency fark = kalan - mahsup;
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_odenecek, fark < Currency() ? Currency() : fark);
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_iadeEdilecek, fark < Currency() ? -fark : Currency());
    // The stamp tax stands apart from the difference above: nothing is set off against it.
    Beyanname_AlanHesapla(gui->xml_beyanname_ozel_odenecekDamgaVergisi,
                          EValue(gui->xml_ozel_damgaVergileri_tevkifatDamgaVergisi));
    ekToplamlari();
}

// Checks the payments and the tax table before the return is saved. It sets Onay to false at the
// first finding and stops there, so the user sees one message at a time. It never sets Onay to
// true, which preserves a refusal by an earlier handler.
void TByn_MUHSGK::MuhSGKKayitBasla(bool &Onay)
{
    if (!Onay || ui->aBeyanEdilecekBilgimYoktur->isChecked())
        return;
    // Refuses the save and leads the user to the cell. It only ends itself, not the check, so each
    // call has to be followed by a return.
    const auto reddet = [&](QWidget *g, int kolon, int satir, const QString &mesaj) {
        MesajKutusuGoster(mesaj, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        Onay = false;
        // The page that contains the grid is brought forward before the cell is selected, since a
        // cell on a page at the back would not be seen.
        for (int i = 0; i < ui->TabKontrol->count(); ++i)
            if (ui->TabKontrol->widget(i)->isAncestorOf(g))
                ui->TabKontrol->setCurrentIndex(i);
        MuhsgkHucreyeGit(g, kolon, satir);
    };

    QWidget *o = fOdemeler;
    // Columns are found by member name, so the checks do not depend on the column order.
    const int oTur = MuhsgkKolon(o, u"turKodu"_s), oAdres = MuhsgkKolon(o, u"adresNo"_s), oBelge = MuhsgkKolon(o, u"odemeTur"_s),
              oTarih = MuhsgkKolon(o, u"odemeTarih"_s), oNo = MuhsgkKolon(o, u"odemeSeriSiraNo"_s),
              oVergi = MuhsgkKolon(o, u"kesintiTutari"_s);
    // Kept in a variable because the comparison with the tax table below goes through the payments
    // once more for each kind.
    const QList<int> odemeler = MuhsgkKayitSatirlari(o);
    for (int r : odemeler) {
        // Compared as a number, since the codes are written with three digits: "041" counts as 41
        // here.
        const int tur = int(MetniTamsayiyaCevir(hucre(o, oTur, r)));
        if (hucre(o, oAdres, r).isEmpty() && (tur == 41 || tur == 42 || tur == 43)) {
            reddet(o, oAdres, r, u"Ödeme tür kodu 41, 42 veya 43 ise Adres No. alanı doldurulmalıdır."_s);
            return;
        }
        // Only the text "0" means that there is no document. Such a payment may carry neither a
        // document date nor a number; a row whose document kind is still empty passes both tests.
        const bool belgeYok = hucre(o, oBelge, r) == u"0"_s;
        if (belgeYok && !hucre(o, oTarih, r).isEmpty()) {
            reddet(o, oTarih, r, u"Belge türü \"Yok\" olarak seçilmiş ise \"Belge Tarihi\" alanı boş olmalıdır."_s);
            return;
        }
        if (belgeYok && !hucre(o, oNo, r).isEmpty()) {
            reddet(o, oNo, r, u"Belge türü \"Yok\" olarak seçilmiş ise \"Belge No\" alanı boş olmalıdır."_s);
            return;
        }
    }

    // Second part: for each kind, the tax in the table must equal the tax of its payments.
    QWidget *m = fMatrah;
    const int mTur = MuhsgkKolon(m, u"turKodu"_s), mVergi = MuhsgkKolon(m, u"kesintiTutari"_s);
    for (int r : MuhsgkKayitSatirlari(m)) {
        const QString turMetni = hucre(m, mTur, r);
        const int tur = int(MetniTamsayiyaCevir(turMetni));
        // These kinds are not compared. The codes 11 to 19 are wage kinds, and wages are not
        // listed among the payments, so their sum there would be 0 and the check would refuse
        // them; 301 to 303 stay outside the totals as well.
        if ((tur >= 11 && tur <= 20) || (tur >= 301 && tur <= 303))
            continue;
        Currency odenen;
        // Here the kinds are matched by their text, so both grids must write the code alike: "041"
        // and "41" would not meet.
        for (int s : odemeler)
            if (hucre(o, oTur, s) == turMetni)
                odenen += hucreTutari(o, oVergi, s);
        // The equality is exact, without tolerance for rounding. Tax of 300 for kind 041 against
        // payments of 100 and 150 makes 250 and is refused. A kind without payments passes only
        // with a tax of 0.
        if (hucreTutari(m, mVergi, r) != odenen) {
            reddet(m, mVergi, r,
                   QString::number(tur) +
                       u" tür koduna ilişkin Kesilen Vergi tutarı değeri, Ödemeler tablosundaki toplam ile eşit "
                       "değildir."_s);
            return;
        }
    }
}

// Corrects what the adapter assumes about single members of the schema. The path comes with
// backslashes between its parts; a member named in neither list keeps the settings it arrived
// with.
void TByn_MUHSGK::uyeAyarla(const QString &yol, TDegerCinsi *cinsi, TXmlOgeOzellikleri *oz)
{
    // the law number too: the screen tells "05510" and "00000" by their text
    static const QStringList uyeler = {u"isyeriYeniSubeKod"_s, u"isyeriEskiSubeKod"_s, u"isyeriAraciSiraNo"_s,
                                       u"isyeriSiraNo"_s, u"kanun"_s};
    // The path is split at its last backslash, and both halves have to match: the name and the
    // parent. A member called kanun under another parent therefore keeps its kind. As a number
    // "05510" would become 5510, and the comparisons in yuklendi and faydalanDegisti would no
    // longer find it.
    static const QStringList ustler = {
        u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileri\\sgkCalisanBilgisi"_s,
        u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileriKapsarNitelikli\\sgkCalisanBilgileri"_s,
        u"ozel\\sgkBildirgeleri\\sgkBildirgeDegisiklikleriFarklar\\sgkCalisanBilgileriFark"_s,
        u"ozel\\ekler\\gvk4691KapsamindakiBildirim\\isyeriBilgileri4691\\isyeriBilgisi"_s};
    // their leading zeros stay
    if (uyeler.contains(yol.section(u'\\', -1)) && ustler.contains(yol.section(u'\\', 0, -2)))
        *cinsi = TDegerCinsi::Metin;
    // written even when 0
    static const QStringList doluYazilan = {u"ozel\\iadeEdilecek"_s, u"ozel\\beyanimVarYok"_s,
                                            u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileri\\sgkCalisanBilgisi\\gun"_s,
                                            u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileri\\sgkCalisanBilgisi\\hakEdilenUcret"_s};
    if (doluYazilan.contains(yol))
        oz->MinUzunluk = u"1"_s;
}

// Puts into the document what no bound field holds: the two check boxes as codes and the totals of
// the tax table. It runs on saving and whenever the box for next month's declaration changes.
void TByn_MUHSGK::kaydediliyor()
{
    // the schema's codes: 1 a declaration next month, 2 none
    BEYAN->Alan_Yaz(u"ozel\\beyanimVarYok"_s, gui->aSonrakiAyBeyanimVar->isChecked() ? 1 : 2);
    // Summed afresh from the grid, so the document does not rely on an earlier calculation.
    Currency gayrisafi, kesinti;
    matrahToplamlari(gayrisafi, kesinti);
    BEYAN->Alan_Yaz(u"ozel\\toplamGayrisafiTutar"_s, para(gayrisafi));
    BEYAN->Alan_Yaz(u"ozel\\toplamKesintiTutari"_s, para(kesinti));
    // a correction's notification covers the earlier one: 1, else left out
    BEYAN->Alan_Yaz(u"ozel\\sgkBildirgeleri\\sgkOncekiniKapsar"_s,
                    gui->aOncekiniKapsar->isChecked() ? QVariant(u"1"_s) : QVariant());
}

// Fits the worker page to the active schema, since its versions differ in the counts they know.
// Fields the schema lacks are hidden together with their labels, and shown again when a schema has
// them.
void TByn_MUHSGK::semaAktif()
{
    // The loop needs rows and columns; with another kind of layout the page is left as designed.
    auto *duzen = qobject_cast<QGridLayout *>(gui->sayfaVergiBildirimi->layout());
    if (!duzen)
        return;
    static const QString onek = u"xml_ozel_calisanIsciler_"_s;
    for (int r = 0; r < duzen->rowCount(); ++r) {
        // Column 1 holds the field and column 0 its label. A position may be empty or hold
        // something other than a widget, hence the tests before each use.
        QLayoutItem *alan = duzen->itemAtPosition(r, 1);
        QLayoutItem *etiket = duzen->itemAtPosition(r, 0);
        if (!alan || !alan->widget() || !alan->widget()->objectName().startsWith(onek))
            continue;
        // The member's name is what follows the prefix in the object name:
        // xml_ozel_calisanIsciler_gvMuaf gives gvMuaf, looked up below ozel and calisanIsciler.
        // Renaming a field in the design thus breaks its link to the schema.
        const bool var =
            BEYAN->AlanOgesi(u"ozel\\calisanIsciler\\"_s + alan->widget()->objectName().mid(onek.size())) != nullptr;
        alan->widget()->setVisible(var);
        if (etiket && etiket->widget())
            etiket->widget()->setVisible(var);
    }
    // The list of workers by month and class exists only in some schemas; the grid's place and its
    // label appear and vanish together.
    const bool liste = BEYAN->Alan(u"ozel\\calisanIsciler\\calisanBilgileri"_s) != nullptr;
    gui->yer_calisanBilgileri->setVisible(liste);
    gui->etiket41->setVisible(liste);
}

// Sets the check boxes from a document just loaded, as they are not bound to fields.
void TByn_MUHSGK::yuklendi()
{
    const QWidget *g = fCalisanlar;
    const int k = MuhsgkKolon(g, u"kanun"_s);
    bool var = false;
    // One row with law number "05510" is enough to tick the box, even beside rows with other
    // numbers.
    for (int r : MuhsgkKayitSatirlari(g))
        var = var || hucre(g, k, r) == u"05510"_s;
    // Without the blocker, ticking the box would run faydalanDegisti and turn the loaded "00000"
    // rows into "05510". A document that mixes both has to stay as it was saved.
    const QSignalBlocker kilit(gui->a5510Faydalan);
    gui->a5510Faydalan->setChecked(var);
    // Code 2 alone clears the box. A value that is no number converts to 0 and leaves it ticked.
    gui->aSonrakiAyBeyanimVar->setChecked(BEYAN->Alan_Oku(u"ozel\\beyanimVarYok"_s).toInt() != 2);
    gui->aOncekiniKapsar->setChecked(BEYAN->Alan_Oku(u"ozel\\sgkBildirgeleri\\sgkOncekiniKapsar"_s).toString() ==
                                     u"1"_s);
}

// Gives an emptied return its starting values: a declaration next month, no earlier notification
// covered, branch number 0 and the 5510 box ticked, so that the next Hazirla writes "05510" for
// "00000".
void TByn_MUHSGK::temizlendi()
{
    gui->aSonrakiAyBeyanimVar->setChecked(true);
    gui->aOncekiniKapsar->setChecked(false);
    // Written here as well, because setChecked emits toggled only on a change: a box that was
    // already ticked would leave the emptied document without its code.
    BEYAN->Alan_Yaz(u"ozel\\beyanimVarYok"_s, 1);
    gui->xml_beyanname_ozel_subeNo->setText(u"0"_s);
    // Setting the default must not rewrite law numbers in the grid.
    const QSignalBlocker kilit(gui->a5510Faydalan);
    gui->a5510Faydalan->setChecked(true);
}

// Exchanges the two law numbers in the rows on the screen: ticking turns "00000" into "05510",
// unticking does the reverse, and rows with another number are left alone. Unticking reaches all
// "05510" rows, also those that were loaded or typed that way.
void TByn_MUHSGK::faydalanDegisti(bool isaretli)
{
    QWidget *g = fCalisanlar;
    const int k = MuhsgkKolon(g, u"kanun"_s);
    const QString eski = isaretli ? u"00000"_s : u"05510"_s, yeni = isaretli ? u"05510"_s : u"00000"_s;
    for (int r : MuhsgkKayitSatirlari(g))
        if (hucre(g, k, r) == eski)
            MuhsgkHucreYaz(g, k, r, yeni);
}

namespace {

// The annex page or the return's page that holds the grid, by its tab's caption.
QString sayfaBasligi(const QWidget *w)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by a stack
    // as parent and a tab widget as grandparent. Climbing from the grid meets the innermost tabs
    // first: an annex gives its own caption, not "Ekler". Outside of tabs the result is empty.
    for (; w && w->parentWidget(); w = w->parentWidget())
        if (auto *yigin = qobject_cast<const QStackedWidget *>(w->parentWidget()))
            if (auto *sekmeler = qobject_cast<const QTabWidget *>(yigin->parentWidget()))
                return sekmeler->tabText(sekmeler->indexOf(const_cast<QWidget *>(w)));
    return {};
}

// A grid's rows in blocks of the design's value columns: a block's head with its columns' captions, then the
// rows numbered as on the screen; a block none of whose cells holds a value is left out.
void izgaraYaz(TCalismaBaskisi &b, const QString &baslik, const QWidget *g, const QList<TMuhsgkKolon> &kolonlar)
{
    const QList<int> satirlar = MuhsgkKayitSatirlari(g);
    if (satirlar.isEmpty())
        return;
    // Indexes of the columns that hold a value in at least one row. Blocks are cut from these, so
    // empty columns take no room on paper.
    QList<int> dolu;
    for (const TMuhsgkKolon &k : kolonlar) {
        const int kolon = MuhsgkKolon(g, QLatin1String(k.Uye));
        for (int r : satirlar)
            if (!MuhsgkHucre(g, kolon, r).isEmpty()) {
                // The distance from the start of the list is the column's index; it holds because
                // k refers to the element itself and is not a copy.
                dolu << int(&k - kolonlar.constData());
                break;
            }
    }
    // mid returns fewer entries at the end, so the last block may be narrower. With room for 5
    // values, 12 filled columns would give blocks of 5, 5 and 2.
    for (qsizetype bas = 0; bas < dolu.size(); bas += kCalismaDegerSutunu) {
        const QList<int> blok = dolu.mid(bas, kCalismaDegerSutunu);
        QStringList basliklar;
        for (int i : blok)
            basliklar << QString::fromUtf8(kolonlar[i].Baslik);
        // Blocks after the first repeat the heading with a mark of continuation.
        b.Tablo(bas == 0 ? baslik : baslik + u" (devamı)"_s, basliklar);
        for (qsizetype n = 0; n < satirlar.size(); ++n) {
            QStringList degerler;
            for (int i : blok)
                degerler << MuhsgkHucre(g, MuhsgkKolon(g, QLatin1String(kolonlar[i].Uye)), satirlar[n]);
            // The number restarts with each block, so the parts of one record carry the same
            // number and can be read together.
            b.Satir(QString::number(n + 1), QString(), degerler);
        }
    }
}

// The trimmed text of an edit, label or combo box. Other widgets, and a null pointer, give an
// empty text, since qobject_cast returns null for them.
QString metni(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLineEdit *>(w))
        return l->text().trimmed();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text().trimmed();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText().trimmed();
    return {};
}

} // namespace

// Composes the printed form from what the screen shows, not from the document: totals appear as
// last calculated, and lists without rows are left out.
TCalismaBaskisi TByn_MUHSGK::Baskisi() const
{
    TCalismaBaskisi b;
    b.Tasarim = u"Muhtasar ve Prim Hizmet Beyannamesi.prx"_s;
    b.RaporAdi = u"MUHTASAR VE PRİM HİZMET BEYANNAMESİ"_s;
    // Joins two fields but drops an empty one together with the separator, so a name without a
    // surname has no trailing blank.
    const auto ikisi = [](const QWidget *a, const QWidget *c, const QString &ara) {
        QStringList l{metni(a), metni(c)};
        l.removeAll(QString());
        return l.join(ara);
    };
    const QString donem = ui->aDonem->currentIndex() < 0
                              ? QString()
                              : TurkceBuyukHarfeCevir(ui->aDonemTipi->currentText()) + u": "_s +
                                    ui->aDonem->currentText();
    // The first text of each pair is the variable's name in the printed design, so it must not be
    // changed here alone.
    for (const auto &[ad, deger] :
         {std::pair{u"Yili"_s, QString::number(Firma.Yil)},
          {u"Donemi"_s, donem},
          {u"VergiDairesi"_s, metni(ui->aVdAdi)},
          {u"VergiDairesiKodu"_s, metni(ui->aVdKodu)},
          {u"VergiKimlikNo"_s, metni(ui->aMukellefVergiNo)},
          {u"TCKimlikNo"_s, metni(ui->aMukellefTCKimlikNo)},
          {u"SoyadiUnvani"_s, metni(ui->aMukellefSoyadi)},
          {u"Adi"_s, metni(ui->aMukellefAdi)},
          {u"EPosta"_s, metni(ui->aMukellefEPosta)},
          {u"Telefon"_s, ikisi(ui->aMukellefAlanKodu, ui->aMukellefTelNo, u" "_s)},
          {u"DuzenleyenAdi"_s, ikisi(ui->aDuzenleyenAdi, ui->aDuzenleyenSoyadi, u" "_s)},
          {u"DuzenleyenNo"_s, ikisi(ui->aDuzenleyenVergiNo, ui->aDuzenleyenTcKimlikNo, u" / "_s)},
          {u"Surum"_s, metni(ui->aVersiyonNo)}})
        b.Degisken(ad, deger);

    izgaraYaz(b, u"MATRAH VE VERGİ BİLDİRİMİ"_s, fMatrah, kMatrahKolonlari);
    b.Tablo(u"TAHAKKUK VE ÖDEME"_s, {u"TUTAR"_s});
    // The cast on the first field fixes the pair's type as a pointer to QWidget; the fields after
    // it convert to that.
    for (const auto &[baslik, alan] :
         {std::pair{u"Matrah Toplamı"_s, static_cast<const QWidget *>(gui->xml_beyanname_ozel_matrah)},
          {u"Tahakkuk Eden Vergi"_s, gui->xml_beyanname_ozel_tahakkukEden},
          {u"Mahsup Toplamı"_s, gui->xml_ozel_mahsuplar_mahsupToplami},
          {u"Ödenecek Vergi"_s, gui->xml_beyanname_ozel_odenecek},
          {u"İade Edilecek Vergi"_s, gui->xml_beyanname_ozel_iadeEdilecek},
          {u"Ödenecek Damga Vergisi"_s, gui->xml_beyanname_ozel_odenecekDamgaVergisi}})
        b.Satir(QString(), baslik, {metni(alan)});
    izgaraYaz(b, u"ÇALIŞAN BİLGİLERİ"_s, fCalisanBilgileri, kCalisanBilgisiKolonlari);
    izgaraYaz(b, u"ÖDEMELER"_s, fOdemeler, kOdemeKolonlari);
    izgaraYaz(b, u"SGK ÇALIŞAN BİLGİLERİ"_s, fCalisanlar, kSgkKolonlari);
    izgaraYaz(b, u"İŞYERİ BİLGİLERİ"_s, fIsyerleri, kIsyeriKolonlari);
    for (const TEkIzgarasi &e : kEkIzgaralari) {
        const QWidget *g = EkIzgarasi(QLatin1String(e.Ad));
        // An annex that is not filled in gets no heading either.
        if (!g || MuhsgkKayitSatirlari(g).isEmpty())
            continue;
        const QString baslik = TurkceBuyukHarfeCevir(sayfaBasligi(g));
        izgaraYaz(b, baslik, g, e.Kolonlar);
        // the annex's totals from its list, under the column they sum
        bool toplamVar = false;
        for (const TEkToplami &t : kEkToplamlari) {
            auto *alan = findChild<TAkilliAlan *>(QLatin1String(t.Alan));
            // Keeps only the totals that belong to this annex. An empty field was cleared by
            // ekToplamlari or never calculated and is not printed.
            if (QLatin1String(t.Izgara) != QLatin1String(e.Ad) || !alan || alan->text().trimmed().isEmpty())
                continue;
            // The heading is written with the first total that has a value, so an annex without
            // totals shows no empty table.
            if (!toplamVar)
                b.Tablo(baslik + u" TOPLAMLARI"_s, {u"TUTAR"_s});
            toplamVar = true;
            // The label is taken from the caption of the summed column: burutUcret in the culture
            // investment list gives "Toplam Brüt Ücret".
            QString sutun;
            for (const TMuhsgkKolon &k : e.Kolonlar)
                if (QLatin1String(k.Uye) == QLatin1String(t.Uye))
                    sutun = QString::fromUtf8(k.Baslik);
            b.Satir(QString(), u"Toplam "_s + sutun, {alan->text().trimmed()});
        }
    }
    return b;
}

// Makes the screens known to the program. The second call ties the class's meta object to a
// function that creates the form for a given parent, so no form exists until one is asked for.
void MuhsgkEkranlariniKaydet()
{
    MuhtasarBeyannamesiEkraniniKaydet();
    FormSinifiKaydet(TByn_MUHSGK::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TByn_MUHSGK>(s); });
}
