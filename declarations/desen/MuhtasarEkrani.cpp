#include "declarations/desen/MuhtasarEkrani.h"
#include "BaglamaYollari.h"
#include "ui_BazBeyanname.h"
#include "ui_MuhtasarEkrani.h"

#include "database/GridSatirlari.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/IzgaraSatirlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/bellek/vxMemData.h"
#include "records/referans/KodDosyasi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

struct TIzgaraTanimi
{
    const char *Gorunum;
    const char *Liste; // null: the screen moves the rows itself
    QList<const char *> Uyeler;
    const char *Basliklar;
};

namespace ekler = muh::ozel::ekler;
namespace mukellefBilgileri = muh::ozel::ekler::kulturYatirimlariVeGirisimleri::mukellefBilgileri;
namespace mukellefBilgisi = mukellefBilgileri::mukellefBilgisi;
// the grids' lists
namespace matrahBildirimleri = muh::ozel::matrahBildirimleri;
namespace odemeBildirimleri = muh::ozel::odemeBildirimleri;
namespace odemeler = muh::ozel::odemeler;
namespace isyeriBilgileri = ekler::gelirVergisiStopaji::isyeriBilgileri;
namespace terkinBilgileri = ekler::gelirVergisiStopaji::terkinBilgileri;
namespace bildirimKapIsyeriBilgileri = ekler::argeGelirVergisiStopajiTesvik::bildirimKapIsyeriBilgileri;
namespace argeTerkinEdilecekTutarlar = ekler::argeGelirVergisiStopajiTesvik::argeTerkinEdilecekTutarlar;
namespace kulturYatirimlari = ekler::kulturYatirimlariVeGirisimleri::kulturYatirimlari;
namespace kulturGirisimleri = ekler::kulturYatirimlariVeGirisimleri::kulturGirisimleri;
namespace tevIsyerleri = ekler::tevkifatTutarlariBildirimi::tevIsyerleri;
namespace tevTutarlar = ekler::tevkifatTutarlariBildirimi::tevTutarlar;
namespace tevIsyerleriIade = ekler::tevkifatTutarlariBildirimiIade::tevIsyerleriIade;
namespace tevTutarlarIade = ekler::tevkifatTutarlariBildirimiIade::tevTutarlarIade;
namespace isyeriBilgileri2008Oncesi = ekler::gelirVergisiStopaji::isyeriBilgileri2008Oncesi;
namespace terkinBilgileri2008Oncesi = ekler::gelirVergisiStopaji::terkinBilgileri2008Oncesi;
namespace gvkGecici80IsyeriBilgieri = ekler::gvkGecici80KapsamindaListe::gvkGecici80IsyeriBilgieri;
namespace gvkGecici80TerkinBilgieri = ekler::gvkGecici80KapsamindaListe::gvkGecici80TerkinBilgieri;
namespace gvkGecici80CalisanBilgieri = ekler::gvkGecici80KapsamindaListe::gvkGecici80CalisanBilgieri;
namespace isyeriBilgileri4691 = ekler::gvk4691KapsamindakiBildirim::isyeriBilgileri4691;
namespace calisanBilgileri4691 = ekler::gvk4691KapsamindakiBildirim::calisanBilgileri4691;
namespace yeraltiYerustuIsletmeBilgileri =
    ekler::yeraltiVeYerustuMadenIsletmeleriBildirimi::yeraltiYerustuIsletmeBilgileri;

// The grids, their lists and their columns' members and captions ('|' between the captions).
const TIzgaraTanimi kIzgaralar[] = {
    {"grmatrahBildirimi",
     matrahBildirimleri::yol,
     {matrahBildirimleri::turKodu, matrahBildirimleri::gayrisafiTutar, matrahBildirimleri::kesintiTutari},
     "Ödemelerin Tür Kodu|Ödemlelerin Gayrisafi Tutarı|Gelir Vergisi Kesinti Tutarı"},
    {"grodemeBildirimi",
     odemeBildirimleri::yol,
     {odemeBildirimleri::soyadi, odemeBildirimleri::adi, odemeBildirimleri::adres, odemeBildirimleri::vkno,
      odemeBildirimleri::turKodu, odemeBildirimleri::gayrisafiTutar, odemeBildirimleri::kesintiTutari,
      odemeBildirimleri::tcKimlikNo, odemeBildirimleri::odemeTur, odemeBildirimleri::odemeTarih,
      odemeBildirimleri::odemeSeriSiraNo, odemeBildirimleri::kdvTevkifati, odemeBildirimleri::adresNo},
     "Soyadı (Unvanı)|Adı (Unvanı Devamı)|Adresi|Vergi Kimlik No|Tür Kodu|Gayrisafi Tutar|Kesilen Gelir Vergisi "
     "Tutarı|T.C. Kimlik No|Ödemeye Ait Düzenlenen Belgenin Türü|Ödemeye Ait Düzenlenen Belgenin Tarihi|Ödemeye Ait "
     "Düzenlenen Belgenin Seri ve Sıra No'su|KDV Tevkifatı|Adres No."},
    {"grodeme", odemeler::yol, {odemeler::turu, odemeler::miktari}, "Tür Kodu|Gelir Vergisi Kesinti Tutarı"},
    {"grisyeriBilgisi",
     isyeriBilgileri::yol,
     {isyeriBilgileri::tebligTipi, isyeriBilgileri::ilKodu, isyeriBilgileri::vdKodu, isyeriBilgileri::toplamIsci,
      isyeriBilgileri::sskNo, isyeriBilgileri::isverenTipi, isyeriBilgileri::adres},
     "Tebliğ Tipi|Bulunduğu İl- İlçe|İlgili Vergi Dairesi|Çalıştırılan Toplam İşçi Sayısı|SSK İşyeri Sicil "
     "Numarası|İşveren Tipi|İşyerinin Adresi"},
    {"grterkinBilgisi",
     terkinBilgileri::yol,
     {terkinBilgileri::tur, terkinBilgileri::isciSayisi, terkinBilgileri::ucretlerHesaplanan,
      terkinBilgileri::asgariHesaplanan, terkinBilgileri::terkinOrani, terkinBilgileri::hesaplanan,
      terkinBilgileri::terkineKonuOlacak, terkinBilgileri::asgariGecimInd},
     "İşyerlerinin Bulunduğu Bölge|İşçi Sayısı (1)|Ücretler Üzerinden Hesaplanan Vergi Tutarı (2)|Asagari Ücret "
     "Üzerinden Hesaplanan Vergi Tutarı  (3)|Terkin Oranı (4)|Terkin Edilebilecek Azami Tutar (5=3*4)|Terkine Konu "
     "Olacak Tutar  (7=3-6)|Mahsup Edilebilecek Asgari Geçim İnd.  (6)"},
    {"grbildirimKapIsyeriBilgisi",
     bildirimKapIsyeriBilgileri::yol,
     {bildirimKapIsyeriBilgileri::ilIlce, bildirimKapIsyeriBilgileri::vdKodu,
      bildirimKapIsyeriBilgileri::personelSayisi, bildirimKapIsyeriBilgileri::sicilNo,
      bildirimKapIsyeriBilgileri::adres},
     "Bulunduğu İl İlçe|İlgili Vergi Dairesi|Çalıştırılan Toplam İşçi Sayısı|SSK İşyeri Sicil Numarası|İşyerinin "
     "Adresi"},
    {"grargeTerkinEdilecekTutar",
     argeTerkinEdilecekTutarlar::yol,
     {argeTerkinEdilecekTutarlar::isciTuru, argeTerkinEdilecekTutarlar::calisanTCKN,
      argeTerkinEdilecekTutarlar::isBaslamaTarihi, argeTerkinEdilecekTutarlar::burutUcretToplam,
      argeTerkinEdilecekTutarlar::argeUcretMatrahi, argeTerkinEdilecekTutarlar::argeHvt,
      argeTerkinEdilecekTutarlar::asgariGecimIndirimi, argeTerkinEdilecekTutarlar::asgariGecimSonrasi,
      argeTerkinEdilecekTutarlar::terkinOrani, argeTerkinEdilecekTutarlar::terkinEdilecekTutar},
     "İşçi Türü|Çalışan TC Kimlik Nosu (a)|İşe Başlama Tarihi (b)|Çalışmaya İlişkin Brüt Ücret Tutarı Toplamı "
     "(c)|Ar-Ge ve Yenilik Faaliyeti Kapsamında Çalışmaya İlişkin Ücret Matrahı (d)|Ar-Ge ve Yenilik Faaliyeti "
     "Kapsamında Çalışmaya İlişkin Hesaplanan Vergi Tutarı (e)|Mahsup Edilebilecek Asgari Geçim İndirimi (*) "
     "(f)|Asgari Geçim İnidiriminin mahsubu sonrası vergi tutarı (g)= (e)-(f)|Terkin Oranı (h)|Terkin Edilecek Tutar "
     "(**) (ı) = (g)*(h)"},
    {"grmukellefBilgisi",
     nullptr,
     {mukellefBilgisi::belgeTuru, mukellefBilgisi::belgeTarihi, mukellefBilgisi::belgeSayisi,
      mukellefBilgisi::isyeriAdresi, mukellefBilgisi::isyeriSicilNo, mukellefBilgisi::isyeriIlIlce,
      mukellefBilgisi::isyeriTelNo, mukellefBilgisi::isciSayisi},
     "Kültür Teşvikine Konu Belge Türü|Belgenin Tarihi|Belgenin Sayısı|İşyerinin Adresi|İşyeri Sicil No|İşyerinin "
     "Bulunduğu İl İlçe|İşyeri Tel. No.|Çalıştırılan İşçi Sayısı"},
    {"grkulturYatirimi",
     kulturYatirimlari::yol,
     {kulturYatirimlari::adSoyad, kulturYatirimlari::tcKimlikNo, kulturYatirimlari::sigortaNo,
      kulturYatirimlari::burutUcret, kulturYatirimlari::hgv, kulturYatirimlari::terkinAzami, kulturYatirimlari::mahsup,
      kulturYatirimlari::mahsupKalan, kulturYatirimlari::terkinEdilecekTutar},
     "Adı Soyadı|T.C. Kimlik Numarası|Sigorta Numarası|Brüt Ücreti|Hesaplanan Gelir Vergisi (a)|Terkin Edilecek Azami "
     "Tutar (b) = (a)*(%50)|Mahsup Edilecek Asgari Geçim İndirimi (c)|Asgari Geçim İndiriminin Mahsupdan Sonra Kalan "
     "Tutar (d)= (a)-(c)|Terkin Edilecek Tutar (e)"},
    {"grkulturGirisimi",
     kulturGirisimleri::yol,
     {kulturGirisimleri::adSoyad, kulturGirisimleri::tcKimlikNo, kulturGirisimleri::sigortaNo,
      kulturGirisimleri::burutUcret, kulturGirisimleri::hgv, kulturGirisimleri::terkinAzami, kulturGirisimleri::mahsup,
      kulturGirisimleri::mahsupKalan, kulturGirisimleri::terkinEdilecekTutar},
     "Adı Soyadı|T.C. Kimlik Numarası|Sigorta Numarası|Brüt Ücreti|Hesaplanan Gelir Vergisi (a)|Terkin Edilecek Azami "
     "Tutar (b) = (a)*(%25)|Mahsup Edilecek Asgari Geçim İndirimi (c)|Asgari Geçim İndiriminin Mahsupdan Sonra Kalan "
     "Tutar (d)= (a)-(c)|Terkin Edilecek Tutar (e)"},
    {"grtevIsyeri",
     tevIsyerleri::yol,
     {tevIsyerleri::serbestBolge, tevIsyerleri::vd, tevIsyerleri::sskSicilNo, tevIsyerleri::adres},
     "Serbest Bölgenin Adı|İlgili Vergi Dairesi|SSK İşyeri Sicil Numarası|İşyerinin Adresi"},
    {"grtevTutar",
     tevTutarlar::yol,
     {tevTutarlar::vergilendirmeDonemi, tevTutarlar::isciSayisi, tevTutarlar::ucretTutari, tevTutarlar::matrah,
      tevTutarlar::hgv, tevTutarlar::asgariGecimIndirimi, tevTutarlar::istisnaTutari},
     "Vergilendirme Dönemi (İlgili Ay) (a)|Çalıştıralan Toplam İşçi Sayısı (b)|Ücret Tutarı (c)|Gelir Vergisi Matrahı "
     "(d)|Hesaplanan Gelir Vergisi (e)|Asgari Geçim İndirim Tutarı (f) (*)|Gelir Vergisi İstisna Tutarı (Tecil "
     "Edilecek Tutar) (g=e-f) (**)"},
    {"grtevIsyeriIade",
     tevIsyerleriIade::yol,
     {tevIsyerleriIade::serbestBolge, tevIsyerleriIade::vd, tevIsyerleriIade::sskSicilNo, tevIsyerleriIade::adres},
     "Serbest Bölgenin Adı|İlgili Vergi Dairesi|SSK İşyeri Sicil Numarası|İşyerinin Adresi"},
    {"grtevTutarIade",
     tevTutarlarIade::yol,
     {tevTutarlarIade::vergilendirmeDonemi, tevTutarlarIade::isciSayisi, tevTutarlarIade::ucretTutari,
      tevTutarlarIade::matrah, tevTutarlarIade::gvt, tevTutarlarIade::redIade},
     "Vergilendirme Dönemi|Çalıştıralan Toplam İşçi Sayısı|Ücret Tutarı|Gelir Vergisi Matrahı|Yıl İçinde Ödenen Gelir "
     "Vergisi Tutarı|Mükellefe Red ve İade Edilecek Tutar"},
    {"grisyeriBilgileri2008Oncesi",
     isyeriBilgileri2008Oncesi::yol,
     {isyeriBilgileri2008Oncesi::ilKodu, isyeriBilgileri2008Oncesi::vdKodu, isyeriBilgileri2008Oncesi::toplamIsci,
      isyeriBilgileri2008Oncesi::adres, isyeriBilgileri2008Oncesi::sskNo},
     "Bulunduğu İl- İlçe|İlgili Vergi Dairesi|Çalıştırılan Toplam İşçi Sayısı|İşyerinin Adresi|SSK İşyeri Sicil "
     "Numarası"},
    {"grterkinBilgileri2008Oncesi",
     terkinBilgileri2008Oncesi::yol,
     {terkinBilgileri2008Oncesi::tur, terkinBilgileri2008Oncesi::isciSayisi, terkinBilgileri2008Oncesi::tahakkukEden,
      terkinBilgileri2008Oncesi::terkinOrani, terkinBilgileri2008Oncesi::hesaplanan,
      terkinBilgileri2008Oncesi::terkinEdilebilecekAzami, terkinBilgileri2008Oncesi::terkineKonuOlacak},
     "İşyerlerinin Bulunduğu Bölge|İşçi Sayısı (1)|Tahakkuk Eden Vergi (2)|Terkin Oranı (3)|Hesaplanan Tutar "
     "(4=2*3)|Terkin Edilebilecek Azami Tutar (5)|Terkine Konu Olacak Tutar ** (6)"},
    {"grgvkGecici80IsyeriBilgisi",
     gvkGecici80IsyeriBilgieri::yol,
     {gvkGecici80IsyeriBilgieri::ilIlce, gvkGecici80IsyeriBilgieri::tesvikBelgeTarihi,
      gvkGecici80IsyeriBilgieri::tesvikBelgeNumarasi, gvkGecici80IsyeriBilgieri::istihdamEdilenIsciSayisi,
      gvkGecici80IsyeriBilgieri::vdKodu, gvkGecici80IsyeriBilgieri::tesvikBelgesindekiIsciSayisi,
      gvkGecici80IsyeriBilgieri::sskNo, gvkGecici80IsyeriBilgieri::adres},
     "Bulunduğu İl- İlçe|Teşvik Belgesinin Tarihi|Teşvik Belgesinin Numarası|İstihdam Edilen İşçi Sayısı (*)|İlgili "
     "Vergi Dairesi|Teşvik Belgesindeki İşçi Sayısı|SSK işyeri Sicil Numarası|İşyerinin Adresi"},
    // the wage-based tax column carries its element, so its value is written
    {"grgvkGecici80TerkinBilgisi",
     gvkGecici80TerkinBilgieri::yol,
     {gvkGecici80TerkinBilgieri::isciSayisi, gvkGecici80TerkinBilgieri::matrah,
      gvkGecici80TerkinBilgieri::ucretlerHesaplanan, gvkGecici80TerkinBilgieri::asgariHesaplanan,
      gvkGecici80TerkinBilgieri::asgariGecimInd, gvkGecici80TerkinBilgieri::terkineKonuOlacak},
     "Teşvik Kapsamındaki İşçi Sayısı|Matrah (2)|Ücretler Üzerinden Hesaplanan Vergi Tutarı (3)|Asgari Ücret Üzerinden "
     "Hesaplanan Vergi Tutarı ** (4)|Mahsup Edilebilecek Asgari Geçim İnd. (***) (5)|Terkin Edilecek Tutar (****) "
     "(6=4-5="},
    {"grgvkGecici80CalisanBilgisi",
     gvkGecici80CalisanBilgieri::yol,
     {gvkGecici80CalisanBilgieri::ad, gvkGecici80CalisanBilgieri::soyad, gvkGecici80CalisanBilgieri::vkn,
      gvkGecici80CalisanBilgieri::tckn, gvkGecici80CalisanBilgieri::tarih, gvkGecici80CalisanBilgieri::brutUcret,
      gvkGecici80CalisanBilgieri::hesaplananGV},
     "Adı|Soyadı|Vergi Kimlik Numarası|T.C. Kimlik No|İşe Başlama Tarihi|Brüt Ücreti|Hesaplanan Gelir Vergisi"},
    {"gr4691isyeriBilgisi",
     isyeriBilgileri4691::yol,
     {isyeriBilgileri4691::bolge, isyeriBilgileri4691::projeKodu, isyeriBilgileri4691::projeBaslangicTarihi,
      isyeriBilgileri4691::projeBitisTarihi, isyeriBilgileri4691::adres, isyeriBilgileri4691::sskNo},
     "Teknopark Bölge Adı|Proje Kodu|Projenin Başlangıç Tarihi|Projenin Bitiş Tarihi|İşyerinin Adresi|SSK İşyeri No."},
    {"gr4691calisanBilgisi",
     calisanBilgileri4691::yol,
     {calisanBilgileri4691::projeKodu, calisanBilgileri4691::calisilanSure, calisanBilgileri4691::muafBrutUcret,
      calisanBilgileri4691::kesilmeyenGV},
     "Proje Kodu|Projede Kapsamında Çalışan Personelin Toplam Çalıştığı Süre (Saat)|Yasa Kapsamında Muaf Olan Brüt "
     "Ücret|Yasa Kapsamında Ücretten Kesilmeyen Gelir Vergisi"},
    // the mining grid's rows are the items of the list below the element, not the element itself
    {"gryeraltiYerustuIsletmeBilgisi",
     yeraltiYerustuIsletmeBilgileri::yol,
     {yeraltiYerustuIsletmeBilgileri::calismaYeri, yeraltiYerustuIsletmeBilgileri::ilIlce,
      yeraltiYerustuIsletmeBilgileri::calisanIsciSayisi, yeraltiYerustuIsletmeBilgileri::sskNo,
      yeraltiYerustuIsletmeBilgileri::ruhsatBaslamaTarihi, yeraltiYerustuIsletmeBilgileri::ruhsatBitisTarihi,
      yeraltiYerustuIsletmeBilgileri::adres, yeraltiYerustuIsletmeBilgileri::madenCinsi},
     "Çalışma Yeri|Bulunduğu İl - İlçe|Çalışan İşçi Sayısı|SSK İşyeri Sicil Numarası|Ruhsat Başlama Tarihi|Ruhsat "
     "Bitiş Tarihi|İşyerinin Adresi|Maden Cinsi"},
};

// The fields and their elements.
const char *const kAlanlar[][2] = {
    {"atoplamGayrisafiTutar", muh::ozel::toplamGayrisafiTutar},
    {"atoplamKesintiTutari", muh::ozel::toplamKesintiTutari},
    {"aterkinTutari", muh::ozel::terkinTutari},
    {"aterkinTutari5225", muh::ozel::terkinTutari5225},
    {"aterkinTutari5746", muh::ozel::terkinTutari5746},
    {"aterkinEdilenGcc80", muh::ozel::terkinEdilenGcc80},
    {"aTerkinSonrasiTutar", muh::ozel::terkinSonrasiTutar},
    {"aMahsuplartevkifatTutari", muh::ozel::mahsuplar::tevkifatTutari},
    {"aMahsuplarm678tevkifatTutari", muh::ozel::mahsuplar::m678tevkifatTutari},
    {"aMahsuplargelirVergisi", muh::ozel::mahsuplar::gelirVergisi},
    {"aMahsuplarmahsupToplami", muh::ozel::mahsuplar::mahsupToplami},
    {"aDamgaVergileritevkifatDamgaVergisi", muh::ozel::damgaVergileri::tevkifatDamgaVergisi},
    {"abeyanimVarYok", muh::ozel::beyanimVarYok},
    {"amatrah", muh::ozel::matrah},
    {"atahakkukEden", muh::ozel::tahakkukEden},
    {"amahsup", muh::ozel::mahsup},
    {"atecilEdilecekTutar", muh::ozel::tecilEdilecekTutar},
    {"aodenecek", muh::ozel::odenecek},
    {"aiadeEdilecek", muh::ozel::iadeEdilecek},
    {"aodenecekDamgaVergisi", muh::ozel::odenecekDamgaVergisi},
    {"atebligTipi", muh::ozel::tebligTipi},
    {"atesvikTarihi", muh::ozel::tesvikTarihi},
    {"ahesaplananToplam", ekler::gelirVergisiStopaji::hesaplananToplam},
    {"aasgariGecimIndToplam", ekler::gelirVergisiStopaji::asgariGecimIndToplam},
    {"aterkineKonuOlacakToplam", ekler::gelirVergisiStopaji::terkineKonuOlacakToplam},
    {"atopTerkinEdilecek", ekler::argeGelirVergisiStopajiTesvik::topTerkinEdilecek},
    {"atoplamIsciSayisi", ekler::kulturYatirimlariVeGirisimleri::toplamIsciSayisi},
    {"atevkifatFaaliyetKonusu", ekler::tevkifatTutarlariBildirimi::tevkifatFaaliyetKonusu},
    {"atopUcretTutari", ekler::tevkifatTutarlariBildirimi::topUcretTutari},
    {"atopTutarMatrah", ekler::tevkifatTutarlariBildirimi::topTutarMatrah},
    {"atopTutarHGV", ekler::tevkifatTutarlariBildirimi::topTutarHGV},
    {"atopTutarAsgariGecimInd", ekler::tevkifatTutarlariBildirimi::topTutarAsgariGecimInd},
    {"atopTutarIstisna", ekler::tevkifatTutarlariBildirimi::topTutarIstisna},
    {"atevkifatFaaliyetKonusuIade", ekler::tevkifatTutarlariBildirimiIade::tevkifatFaaliyetKonusuIade},
    {"atopUcretTutariIade", ekler::tevkifatTutarlariBildirimiIade::topUcretTutariIade},
    {"atopTutarMatrahIade", ekler::tevkifatTutarlariBildirimiIade::topTutarMatrahIade},
    {"atopTutarGVTIade", ekler::tevkifatTutarlariBildirimiIade::topTutarGVTIade},
    {"atopTutarRedIade", ekler::tevkifatTutarlariBildirimiIade::topTutarRedIade},
};

// The workers' counts: the field is "aCalisanIsciler" followed by the member's tag.
const char *const kIsciler[] = {
    muh::ozel::calisanIsciler::asgariUcretli,
    muh::ozel::calisanIsciler::digerUcretli,
    muh::ozel::calisanIsciler::istisnaVeTesvikKapsamindakiUcretli,
    muh::ozel::calisanIsciler::toplam,
    muh::ozel::calisanIsciler::asgariUcAylikAy1,
    muh::ozel::calisanIsciler::digerUcAylikAy1,
    muh::ozel::calisanIsciler::istisnaVeTesvikKapsamiUcAylikAy1,
    muh::ozel::calisanIsciler::toplamUcAylikAy1,
    muh::ozel::calisanIsciler::asgariUcAylikAy2,
    muh::ozel::calisanIsciler::digerUcAylikAy2,
    muh::ozel::calisanIsciler::istisnaVeTesvikKapsamiUcAylikAy2,
    muh::ozel::calisanIsciler::toplamUcAylikAy2,
    muh::ozel::calisanIsciler::asgariUcAylikAy3,
    muh::ozel::calisanIsciler::digerUcAylikAy3,
    muh::ozel::calisanIsciler::istisnaVeTesvikKapsamiUcAylikAy3,
    muh::ozel::calisanIsciler::toplamUcAylikAy3,
};

// The culture incentive's totals of the investments (KY) and the ventures (KG): the field is "a" followed by
// the member's tag.
const char *const kKulturToplamlari[] = {
    ekler::kulturYatirimlariVeGirisimleri::topBrutUcretKY,
    ekler::kulturYatirimlariVeGirisimleri::topBrutUcretKG,
    ekler::kulturYatirimlariVeGirisimleri::topHgvKY,
    ekler::kulturYatirimlariVeGirisimleri::topHgvKG,
    ekler::kulturYatirimlariVeGirisimleri::topTerkinAzamiKY,
    ekler::kulturYatirimlariVeGirisimleri::topTerkinAzamiKG,
    ekler::kulturYatirimlariVeGirisimleri::topMahsupKY,
    ekler::kulturYatirimlariVeGirisimleri::topMahsupKG,
    ekler::kulturYatirimlariVeGirisimleri::topMahsupKalanKY,
    ekler::kulturYatirimlariVeGirisimleri::topMahsupKalanKG,
    ekler::kulturYatirimlariVeGirisimleri::topTerkinEdilecekKY,
    ekler::kulturYatirimlariVeGirisimleri::topTerkinEdilecekKG,
};

const char *const kEkler[] = {"01 Gelir Vergisi Stopajı Teşvikine İlişkin Bildirim (06.06.2008 Sonrası)",
                              "02 Ar-Ge Kapsamında Gelir Vergisi Stopajı Teşvikine İlişkin Bildirim",
                              "03 Kültür Yatırımları ve Girişimlerine İlişkin Bildirim",
                              "04 Serbest Bölgelerde Gelir Vergisi İstisnasına İlişkin Bildirim",
                              "05 Gelir Vergisi Stopajı Teşvikine İlişkin Bildirim (06.06.2008 Öncesi)",
                              "06 G.V.K. Geçici 80. Madde Kapsamında Gelir Vergisi Stopajı Teşvikine İlişkin Bildirim",
                              "07 G.V.K. 4691. Madde Kapsamına İlişkin Bildirim",
                              "08 Yeraltı ve Yerüstü Maden İşletmeleri Bildirimi"};

const char *const kKodListeleri[] = {"tesvikKapsamindakiIller", "odemeturkodlari",       "isyeriTurleri",
                                     "tesvikTebligTarihleri",   "ekTesvikTebligTipleri", "isverenTipleri",
                                     "kaldirilanVergiler",      "argeIsciTurleri",       "kulturYatirimAsamasi",
                                     "serbestBolgeler",         "beyanimVarYok",         "ilIlceBolge6",
                                     "madenCalismaYerleri",     "teknolojiBolgeleri"};

// The tag of a member: the last part of its path.
QString tagi(const char *yol)
{
    return QString::fromUtf8(yol).section(u'/', -1);
}

xmlNodePtr cocuk(xmlNodePtr ust, const QByteArray &ad)
{
    for (xmlNodePtr c = ust ? ust->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST ad.constData()))
            return c;
    return nullptr;
}

// The child of that name, made where the type's member order puts it when missing.
xmlNodePtr cocukBulVeyaEkle(xmlNodePtr ust, const TXmlOge *tanim, const QString &ad)
{
    const QByteArray a = ad.toUtf8();
    if (xmlNodePtr c = cocuk(ust, a))
        return c;
    QStringList sira;
    for (const auto &u : tanim->Uyeler())
        sira << u.Ad;
    const int konum = sira.indexOf(ad);
    xmlNodePtr yeni = xmlNewDocNode(ust->doc, nullptr, BAD_CAST a.constData(), nullptr);
    for (xmlNodePtr c = ust->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE &&
            sira.indexOf(QString::fromUtf8(reinterpret_cast<const char *>(c->name))) > konum)
            return xmlAddPrevSibling(c, yeni);
    return xmlAddChild(ust, yeni);
}

} // namespace

TBeyanname_MUHTASAR::TBeyanname_MUHTASAR(QWidget *parent)
    : TBazBeyanname(parent), gui(std::make_unique<Ui::TBeyanname_MUHTASAR>())
{
    auto *kap = new QWidget(this);
    kap->hide();
    gui->setupUi(kap);
    setWindowTitle(u"MUHTASAR BEYANNAME"_s);
    VelnaForm1->setFormBasligi(u"MUHTASAR BEYANNAME"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"MUHTASAR BEYANNAME"_s);
    ui->cxLabel1->setText(u"MUHTASAR BEYANNAMESİ"_s);
    ui->cxLabel3->setText(
        u"(GVK 94. ve Geçiçi 67. Maddeleri ile KVK 15. ve 30. Maddelerine Göre Yapılan Tevkifatlar İçin)"_s);
    ui->cxLabel2->setText(u"1003"_s);
}

TBeyanname_MUHTASAR::~TBeyanname_MUHTASAR() = default;

void TBeyanname_MUHTASAR::Tanimlar(TBeyanTuruTanimi &t)
{
    TBazBeyanname::Tanimlar(t);
    t.BeyanSinifi = u"MUH_1"_s;
    t.BeyanKodu = u"MUH"_s;
    t.BeyanTuru = btMUH;
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

TGridGorunumu *TBeyanname_MUHTASAR::izgaraKur(QTableView *v, const QStringList &uyeler, const QStringList &basliklar)
{
    const QString ad = v->objectName();
    auto *m = new TGridGorunumu(this);
    m->Ad = ad;
    for (int i = 0; i < uyeler.size(); ++i) {
        TGridSutunu s;
        s.Ad = ad + uyeler[i];
        s.Baslik = basliklar.value(i);
        m->SutunEkle(s);
    }
    GridGorunumunuBagla(v, m);
    IzgaraSatirlariniYonet(v);
    v->horizontalHeader()->setStretchLastSection(true);
    fModeller.insert(ad, m);
    return m;
}

int TBeyanname_MUHTASAR::Sutun(const QString &gorunum, const QString &uye) const
{
    return UyeSutunu(Model(gorunum), gorunum, uye);
}

void TBeyanname_MUHTASAR::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    // the attachments are optional blocks: one left empty asks for none of its totals
    Baglayici()->BosBloklariAtla = true;
    while (gui->Sayfalar->count() > 0) {
        QWidget *s = gui->Sayfalar->widget(0);
        const QString baslik = gui->Sayfalar->tabText(0);
        gui->Sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
    TXmlOge *kok = Beyan()->beyanname();
    auto bagla = [&](const QString &kontrol, const char *yol) {
        QObject *k = findChild<QObject *>(kontrol);
        try {
            if (!k)
                throw TBildirimHatasi(kontrol);
            Baglayici()->Bagla(QString::fromUtf8(yol), k);
        } catch (const TBildirimHatasi &) {
            BaglanamayanAlanlar << kontrol;
        }
    };
    for (const auto &a : kAlanlar)
        bagla(QString::fromLatin1(a[0]), a[1]);
    for (const char *e : kIsciler)
        bagla(u"aCalisanIsciler"_s + tagi(e), e);
    for (const char *t : kKulturToplamlari)
        bagla(u"a"_s + tagi(t), t);
    for (const TIzgaraTanimi &g : kIzgaralar) {
        auto *v = findChild<QTableView *>(QLatin1String(g.Gorunum));
        if (!v) {
            BaglanamayanAlanlar << QLatin1String(g.Gorunum);
            continue;
        }
        QStringList uyeler;
        for (const char *u : g.Uyeler)
            uyeler << tagi(u);
        izgaraKur(v, uyeler, QString::fromUtf8(g.Basliklar).split(u'|'));
        if (!g.Liste)
            continue;
        try {
            Baglayici()->Bagla(kok->Liste(QString::fromUtf8(g.Liste)), v);
        } catch (const TBildirimHatasi &) {
            BaglanamayanAlanlar << QLatin1String(g.Gorunum);
        }
    }
    for (const char *ek : kEkler)
        gui->aEkSecimi->addItem(QString::fromUtf8(ek));
    gui->TabEklerPageKontrol->tabBar()->hide();
    gui->TabEklerPageKontrol->setCurrentIndex(0);
    connect(gui->aEkSecimi, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!fEkKilidi && i >= 0)
            gui->TabEklerPageKontrol->setCurrentIndex(i);
    });
    connect(gui->TabEklerPageKontrol, &QTabWidget::currentChanged, this, [this](int i) {
        if (i < 0)
            return;
        // the choice follows the page without changing the page again
        fEkKilidi = true;
        gui->aEkSecimi->setCurrentIndex(i);
        fEkKilidi = false;
    });
    ui->TabKontrol->setCurrentWidget(gui->TabVergiyeTabiIslemler);
}

void TBeyanname_MUHTASAR::kodListeleriniOku()
{
    fKodlar.clear();
    const QString ad = u"MUH_%1_Kodlar.xml"_s.arg(XMLVersiyon);
    const QString klasor = KodDosyalariKlasoru();
    if (!QFileInfo::exists(klasor + ad) && QDir(klasor).entryList({ad}, QDir::Files).isEmpty()) {
        if (fBildirilenEksikler.contains(ad))
            return;
        fBildirilenEksikler.insert(ad);
        MesajKutusuGoster(
            u"%1 kod dosyası bulunamadı; kod listeleri boş kalacak."_s.arg(QDir::toNativeSeparators(klasor + ad)),
            u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    for (const char *liste : kKodListeleri) {
        TvxMemData t;
        const TAlanTanimlari alanlar = {{u"kod"_s, ftString, 50},       {u"ad"_s, ftString, 250},
                                        {u"aciklama"_s, ftString, 250}, {u"turkodu"_s, ftString, 50},
                                        {u"grup"_s, ftString, 50},      {u"vergiKodu"_s, ftString, 50},
                                        {u"il"_s, ftString, 50}};
        t.SetFieldDefs(alanlar);
        XmlKodTablosuDoldur(&t, u"MUH"_s, XMLVersiyon, {u"kodlar"_s, QString::fromLatin1(liste)});
        QList<QVariantMap> l;
        for (int r = 0; r < t.RecordCount(); ++r) {
            QVariantMap m;
            for (int i = 0; i < alanlar.size(); ++i)
                if (!t.Kayit(r).at(i).toString().isEmpty())
                    m.insert(alanlar[i].Ad, t.Kayit(r).at(i));
            l << m;
        }
        fKodlar.insert(QString::fromLatin1(liste), l);
    }
}

void TBeyanname_MUHTASAR::DonemDegisti()
{
    kodListeleriniOku();
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(muh::kodVer))
        kodVer->SetDeger(u"MUH_"_s + QString::number(XMLVersiyon));
    BeyannameyiHesapla();
}

void TBeyanname_MUHTASAR::BeyannameyiAc()
{
    TBazBeyanname::BeyannameyiAc();
    // the taxpayer rows of the culture incentive, as many as the stored return holds
    const QString g = u"grmukellefBilgisi"_s;
    TGridGorunumu *m = Model(g);
    if (!m)
        return;
    m->setKayitSayisi(0);
    xmlNodePtr n = Beyan()->XML() ? xmlDocGetRootElement(Beyan()->XML()) : nullptr;
    for (const QString &ad : QString::fromUtf8(mukellefBilgileri::yol).split(u'/'))
        n = cocuk(n, ad.toUtf8());
    const QByteArray bilgiTagi = tagi(mukellefBilgisi::yol).toUtf8();
    for (xmlNodePtr s = n ? n->children : nullptr; s; s = s->next) {
        if (s->type != XML_ELEMENT_NODE || !xmlStrEqual(s->name, BAD_CAST bilgiTagi.constData()))
            continue;
        const int k = m->KayitEkle();
        for (xmlNodePtr h = s->children; h; h = h->next) {
            if (h->type != XML_ELEMENT_NODE)
                continue;
            const int sutun = Sutun(g, QString::fromUtf8(reinterpret_cast<const char *>(h->name)));
            xmlChar *metin = xmlNodeGetContent(h);
            if (sutun >= 0)
                m->setDeger(k, sutun, QString::fromUtf8(reinterpret_cast<const char *>(metin)));
            xmlFree(metin);
        }
    }
}

void TBeyanname_MUHTASAR::XmlOlusturuluyor(_xmlDoc *xml)
{
    const QString g = u"grmukellefBilgisi"_s;
    TGridGorunumu *m = Model(g);
    TXmlOge *kok = Beyan()->beyanname();
    TXmlOge *ozel = kok->Oge(muh::ozel::yol);
    TXmlOge *bilgi = kok->Oge(mukellefBilgisi::yol);
    const QByteArray bilgiTagi = tagi(mukellefBilgisi::yol).toUtf8();
    const QString surum = Beyan()->XSDSemasi();
    if (!m || !xml || !bilgi->BuSemadaKullanildi(surum))
        return;
    QList<int> kayitlar;
    for (int k = 0; k < m->KayitSayisi(); ++k)
        if (!KayitBos(m, k))
            kayitlar << k;
    xmlNodePtr ozelDugum = cocuk(xmlDocGetRootElement(xml), tagi(muh::ozel::yol).toUtf8());
    if (kayitlar.isEmpty() || !ozelDugum)
        return;
    namespace kultur = ekler::kulturYatirimlariVeGirisimleri;
    xmlNodePtr eklerDugumu = cocukBulVeyaEkle(ozelDugum, ozel, tagi(ekler::yol));
    xmlNodePtr kulturDugumu = cocukBulVeyaEkle(eklerDugumu, kok->Oge(ekler::yol), tagi(kultur::yol));
    xmlNodePtr liste = cocukBulVeyaEkle(kulturDugumu, kok->Oge(kultur::yol), tagi(mukellefBilgileri::yol));
    // the single element the binding wrote gives way to one a row
    for (xmlNodePtr c = liste->children; c;) {
        xmlNodePtr sonraki = c->next;
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST bilgiTagi.constData())) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = sonraki;
    }
    xmlNodePtr once = liste->children;
    for (int k : kayitlar) {
        xmlNodePtr satir = xmlNewDocNode(xml, nullptr, BAD_CAST bilgiTagi.constData(), nullptr);
        for (const auto &u : bilgi->Uyeler()) {
            if (!u.Nesne->BuSemadaKullanildi(surum))
                continue;
            const int s = Sutun(g, u.Ad);
            const QString deger = s >= 0 ? m->Deger(k, s).toString().trimmed() : QString();
            if (deger.isEmpty())
                continue;
            xmlNewTextChild(satir, nullptr, BAD_CAST u.Ad.toUtf8().constData(), BAD_CAST deger.toUtf8().constData());
        }
        if (once)
            xmlAddPrevSibling(once, satir);
        else
            xmlAddChild(liste, satir);
    }
}

void MuhtasarEkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_MUHTASAR::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_MUHTASAR>(s); });
}
