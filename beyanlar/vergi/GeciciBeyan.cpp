#include "beyanlar/vergi/GeciciBeyan.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "common/Cevirmeler_Dosya.h"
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

#include <libxml/tree.h>

#include <cstring>
#include <span>
#include <string_view>

using namespace Qt::StringLiterals;

namespace GeciciBeyan {

Currency TGeciciVergi_Indirimler::Toplam() const
{
    return Topla(&TGeciciVergi_Indirim::IndirimTutari);
}

Currency TGeciciVergi_Istisnalar::Toplam_Kar() const
{
    return Topla(&TGeciciVergi_Istisna::Kar);
}

Currency TGeciciVergi_Istisnalar::Toplam_Zarar() const
{
    return Topla(&TGeciciVergi_Istisna::Zarar);
}

Currency TGeciciVergi_ZararOlsaDahiIndirilecekler::Toplam() const
{
    return Topla(&TGeciciVergi_ZararOlsaDahiIndirilecek::Tutari);
}

int TGeciciVergiBeyannamesi::Ceyrek(int Ay)
{
    return (Ay >= 1 && Ay <= 12) ? (Ay - 1) / 3 + 1 : 1;
}

namespace {

struct TKodluAlan
{
    const char *Sutun;
    const char *Kod;
    const char *Aciklama;
};

// the exemptions taken even with a loss, in the declaration's order
const TKodluAlan kZararOlsaDahi[] = {
    {"ZODI_306", "306", "İştirak Kazançları İstisnası (KVK Mad. 12 den kaynaklanan)"},
    {"ZODI_307", "307", "İştirak Kazançları İstisnası (KVK Mad. 13 ten kaynaklanan)"},
    {"ZODI_301", "301", "İştirak Kazançları (Diğer)"},
    {"ZODI_317", "317", "Yurtdışı İştirak Kazançları"},
    {"ZODI_318", "318", "Tam Mük. A.Ş. Yurtdışı İştirak Hisseleri Satış Kazançları"},
    {"ZODI_319", "319", "Emisyon Primi Kazancı (KVK Mad. 5/1-ç)"},
    {"ZODI_302", "302", "Yatırım Fon ve Ortaklığı Portföy İşletmeciliği Kazancı"},
    {"ZODI_351", "351", "Taşınmaz Satış Kazancı İstisnası"},
    {"ZODI_352", "352", "İştirak Hissesi Satış Kazancı İstisnası"},
    {"ZODI_353", "353", "Kurucu Senetleri, İntifa Senetleri ve Rüçhan Hakları Satış Kaz.İst."},
    {"ZODI_330", "330", "Taşınmaz Satış Kazancı İstisnası (Varlık Kiralama Şirketleri)"},
    {"ZODI_340", "340", "Taşınmaz Satış Kazancı İstisnası (Finansal Kiralama Şirketleri)"},
    {"ZODI_321", "321", "Bankl. veya TMSF ye Borçlu Dur.Olan Kurumların Taş. ve  İşt His. İle Kurulan..."},
    {"ZODI_322", "322", "Yurtdışı Şube Kazançları"},
    {"ZODI_304", "304", "Yurtdışı İnşaat Onarma, Montaj ve Teknik Hiz.Sağlanan Kazançlar"},
    {"ZODI_305", "305", "Eğitim ve Öğretim Kur. ile Rehabilitasyon Mrk. Kazançları"},
    {"ZODI_308", "308", "Serbest Bölgelerde Elde Edilen Kazançlar"},
    {"ZODI_310", "310", "Teknoloji Geliştirme Bölgelerinde Elde Edilen Kazançlar"},
    {"ZODI_315", "315",
     "Türk Uluslararası Gemi Siciline Kayıtlı Gemilerin İşletmesinden ve Devrinden Sağlanan Kazançlar"},
    {"ZODI_323", "323", "Yabancı Fon Kazançlarının Vergilendirilmesinde yönetici şirketlere ilişkin istisna"},
    {"ZODI_354", "354", "Sınai mülkiyet haklarında istisna"},
    {"ZODI_350", "350", "Diğer İndirimler ve İstisnalar"},
};

const TKodluAlan kSirketIndirimleri[] = {
    {"RISTURNLAR", "101", "Risturnlar"},
    {"YATIRIM_IND", "102", "Yatırım İndirimi İstisnası"},
    {"BAGIS_VE_YARD", "103", "Bağış ve Yardımlar"},
    {"ARGE_INDIRIMI", "104", "AR-GE İndirimi"},
    {"DIGER_IND", "150", "Diğer İndirim"},
};
const TKodluAlan kKisiIndirimleri[] = {
    {"BAGIS_VE_YARD", "102", ""}, {"SAHIS_SIG_PRIM", "103", ""}, {"EGITIM_SAGLIK", "104", ""},
    {"ARGE_INDIRIMI", "114", ""}, {"DIGER_IND", "150", ""},
};

// L = profit - loss + expenses into the pair: the profit when positive, else the loss; the other member is cleared,
// so the pair never carries both.
void giderleriBirlestir(Currency &kar, Currency &zarar, Currency gider)
{
    const Currency l = kar - zarar + gider;
    if (l > Currency()) {
        kar = l;
        zarar = Currency();
    } else {
        zarar = MutlakTutar(l);
        kar = Currency();
    }
}

} // namespace

TGeciciVergiBeyannamesi::TGeciciVergiBeyannamesi(const QString &FirmaKodu, int Yil, int Ay, bool BilancoyaTabi,
                                                 bool Sirket)
{
    const int ceyrek = Ceyrek(Ay);
    KazancTespitYontemi = BilancoyaTabi ? 1 : 2;

    Currency damgaBeyanname, damgaGelirTablosu, damgaIsletme, damgaSMeslek;
    const QList<QVariantMap> oranlar = VergiYilSatirlari(u"PEL_BYN_GECICI_ORANLAR"_s, Yil);
    if (!oranlar.isEmpty()) {
        const QVariantMap &o = oranlar.first();
        damgaBeyanname = SatirTutari(o, u"DAMGA_BEYANNAME"_s);
        damgaGelirTablosu = SatirTutari(o, u"DAMGA_GELIR_TABLOSU"_s);
        damgaIsletme = SatirTutari(o, u"DAMGA_ISLETME_OZETI"_s);
        damgaSMeslek = SatirTutari(o, u"DAMGA_S_MESLEK_OZETI"_s);
    }

    TFBModuller moduller;
    FirmaModulleriAl(FirmaKodu, Yil, moduller);
    SMeslek = moduller.SMeslek;

    const QList<QVariantMap> kayitlar = VergiTablosuSatirlari(u"PEL_BYN_GECICI"_s, FirmaKodu, Yil);
    if (kayitlar.size() < ceyrek) {
        BeyannameHesaplanmamis = true;
        return;
    }
    const QVariantMap &k = kayitlar.at(ceyrek - 1);
    const auto t = [&k](const char *sutun) { return SatirTutari(k, QString::fromLatin1(sutun)); };
    if (!k.value(u"KAYIT_YAPILDI"_s).toBool())
        BeyannameHesaplanmamis = true;

    TGeciciVergi_MatrahBildirimi &m = MatrahBildirimi;
    m.TicariKazancZarar = t("TICARI_KAZANC_ZARAR");
    m.TicariKazancKar = t("TICARI_KAZANC_KAR");
    m.SerbestMeslekKazancZarar = t("S_MESLEK_ZARAR");
    m.SerbestMeslekKazancKar = t("S_MESLEK_KAR");
    const Currency kkeg = t("K_KAB_ED_GID");
    if (Sirket)
        m.KanunenKabuledilmeyenGiderler = kkeg;
    else if (m.SerbestMeslekKazancKar != Currency() || m.SerbestMeslekKazancZarar != Currency())
        giderleriBirlestir(m.SerbestMeslekKazancKar, m.SerbestMeslekKazancZarar, kkeg);
    else
        giderleriBirlestir(m.TicariKazancKar, m.TicariKazancZarar, kkeg);

    m.ZararOlsaDahiIndirilecekIstisnalar = t("Z_OLSA_DAHI_IND_IST");
    m.YatirimIndirimi = t("YATIRIM_INDIRIMI");
    m.ToplamKar = t("KAR_VE_ILAVELER");
    m.ToplamZarar = t("ZARAR_VE_IND");
    m.KalanTicariKazanc = t("KALAN_TICARI_KAZANC");
    m.Zarar = t("ZARAR");
    m.Kar = t("KAR");
    m.MahsupEdilecekGecmisYilZararlari = t("MAH_ED_G_YIL_ZAR");
    m.IndirimeEsasTutar = t("IND_ESAS_TUT");

    for (const TKodluAlan &a :
         Sirket ? std::span<const TKodluAlan>(kSirketIndirimleri) : std::span<const TKodluAlan>(kKisiIndirimleri)) {
        const Currency tutar = t(a.Sutun);
        if (tutar == Currency())
            continue;
        TGeciciVergi_Indirim *i = m.Indirimler.Add();
        i->Turu = QString::fromLatin1(a.Kod);
        i->Aciklama = QString::fromUtf8(a.Aciklama);
        i->IndirimTutari = tutar;
    }
    m.IndirimToplami = m.Indirimler.Toplam();

    m.DonemZarari = t("DONEM_ZARARI");
    m.IsletmedenCekilenEnflasyonDuzeltmeFarklari = t("ISL_CEKILEN_ENF_DUZ_FARK");
    m.GeciciVergiMatrahi = t("GECICI_V_MATRAHI");
    m.GenelOranaTabiMatrah = t("GECICI_V_MATRAHI2") - m.IsletmedenCekilenEnflasyonDuzeltmeFarklari;

    TGeciciVergi_VergiBildirimi &v = VergiBildirimi;
    v.GeciciVergiMatrahi = t("GECICI_V_MATRAHI2");
    v.HesaplananGeciciVergi = t("HES_GEC_VERGI");
    v.Kanun4325IndirilecekGV = t("KANUN_4325_KAP_IND");
    v.IndirimSonrasiGV = t("IND_SONRASI_HES_G_V");
    v.OncekiDonemHesaplananGeciciVergi = t("O_DON_HES_GEC_VER");
    v.OdenmesiGerekenGeciciVergi = t("OD_GEREKEN_GEC_VER");
    v.MahsupedilecekTevkifatTutari = t("MAH_ED_TEV_TUTARI");
    v.MahsupEdilecekGeciciVergiTevkifatTutariToplami = t("M_ED_G_V_VE_TEV_TUT");
    v.OdenecekGeciciVergi = t("OD_GECICI_VERGI");
    v.SonrakiDonemeDevredenTevkifatTutari = t("SONRAKI_D_DEV_TEV_TUT");
    v.DamgaVergisi = damgaBeyanname + (BilancoyaTabi ? damgaGelirTablosu : SMeslek ? damgaSMeslek : damgaIsletme);

    for (int n = 1; n <= 4; ++n) {
        const Currency brut = SatirTutari(k, u"FAALIYETKODU_%1_BRT_KAZANC"_s.arg(n));
        if (brut > Currency())
            v.FaaliyetKodunaGoreBrutSatislar.append({SatirMetni(k, u"FAALIYET_KODU_%1"_s.arg(n)), brut});
    }

    const struct
    {
        const char *Kod, *Kar, *Zarar;
    } istisnalar[] = {{"201", "ISTISNA_EGITIM_KAR", "ISTISNA_EGITIM_ZARAR"},
                      {"202", "ISTISNA_SERBOLGE_KAR", "ISTISNA_SERBOLGE_ZARAR"},
                      {"203", "ISTISNA_4691_KANUN_KAR", "ISTISNA_4691_KANUN_ZARAR"}};
    for (const auto &i : istisnalar) {
        const Currency kar = t(i.Kar), zarar = t(i.Zarar);
        if (kar == Currency() && zarar == Currency())
            continue;
        TGeciciVergi_Istisna *s = Istisnalar.Add();
        s->Turu = QString::fromLatin1(i.Kod);
        s->Kar = kar;
        s->Zarar = zarar;
    }

    for (const TKodluAlan &a : kZararOlsaDahi) {
        const Currency tutar = t(a.Sutun);
        if (tutar == Currency())
            continue;
        TGeciciVergi_ZararOlsaDahiIndirilecek *z = ZararOlsaDahiIndirilecekler.Add();
        z->Turu = QString::fromLatin1(a.Kod);
        z->Aciklama = QString::fromUtf8(a.Aciklama);
        z->Tutari = tutar;
    }

    TKanunenKabulEdilmeyenGiderler &g = KanunenKabulEdilmeyenGiderler;
    KKEGKalemleriniOku(g, k);
    g.KKEGToplam = g.KVK_11 + g.VUK_Karsiliklar + g.VUK_Reeskontlar + g.VUK_Amortismanlar + g.K5510 + g.K6111 +
                   g.BagisveYardimlar + g.GVK75 + g.KDV30d + g.K6802 + g.MTV14 + g.IstisnaZarar + g.K6736;
    g.Diger = t("KKEG_DIGER");
    g.Diger2 = t("KKEG_DIGER2");
    g.DigerToplam = g.Diger + g.Diger2;
    g.Genel_Toplam = g.KKEGToplam + g.DigerToplam;
    g.DigerAciklama = SatirMetni(k, u"KKEGE_DIGER_ACIKLAMA"_s);
    g.Diger2Aciklama = SatirMetni(k, u"KKEG_DIGER2_ACIKLAMA"_s);

    if (BeyannameHesaplanmamis)
        return;
    const QList<QVariantMap> faturalar =
        VergiTablosuSatirlari(u"PEL_BYN_GECICI_FATURALAR"_s, FirmaKodu, Yil, u"DONEM = %1"_s.arg(ceyrek));
    for (const QVariantMap &f : faturalar) {
        const Currency tutar = SatirTutari(f, u"TOPLAM_TUTAR"_s);
        if (tutar == Currency())
            continue;
        TGeciciVergi_FaturaBilgisi *b = FaturaBilgileri.Add();
        b->Isyeri = SatirTamsayisi(f, u"MERKEZ_SUBE"_s) + 1;
        b->MatbaaNoterVergiNo = SatirMetni(f, u"MATBAA_VERGI_TC_NO"_s);
        b->FaturaTarihi = f.value(u"FATURA_TARIHI"_s).toDate();
        b->FaturaNo = SatirMetni(f, u"BELGE_NO"_s);
        b->AliciVergiNo = SatirMetni(f, u"ALICI_VERGI_TC_NO"_s);
        b->Tutar = tutar;
        b->FaturaTuru = SatirTamsayisi(f, u"FATURA_TIPI"_s) + 1;
    }
}

namespace {

// The first child element of that name, or none.
xmlNodePtr altEleman(xmlNodePtr ust, const char *ad)
{
    for (xmlNodePtr c = ust ? ust->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST ad))
            return c;
    return nullptr;
}

// The element a member path leads to from the document's root, or none.
xmlNodePtr yoldakiEleman(_xmlDoc *xml, const char *yol)
{
    xmlNodePtr e = xml ? xmlDocGetRootElement(xml) : nullptr;
    for (const QByteArray &tag : QByteArray(yol).split('/'))
        e = altEleman(e, tag.constData());
    return e;
}

// The tag of the member a path ends in.
const char *sonTag(const char *yol)
{
    const char *bolu = std::strrchr(yol, '/');
    return bolu ? bolu + 1 : yol;
}

namespace kg = kgecici::ozel;
namespace gg = ggecici::ozel;

// A member both kinds name by the same path; a binding that moves it in one kind fails the build here.
consteval const char *ortak(const char *kgecici, const char *ggecici)
{
    if (std::string_view(kgecici) != std::string_view(ggecici))
        throw "KGECICI and GGECICI name the member by different paths";
    return kgecici;
}

// The block of the other non-deductible expenses stands inside the block of the expense rows, after them, as the
// declaration lays it out; the engine's list holds rows only, so it is written beside the rows and moved in here.
void digerGiderleriIceAl(_xmlDoc *xml)
{
    namespace kkeg = kg::ekler::kanunenKabulEdilmeyenGiderler;
    xmlNodePtr diger = yoldakiEleman(xml, kg::ekler::kanunenKabulEdilmeyenGiderlerDiger::yol);
    if (!diger)
        return;
    xmlNodePtr satirlar = yoldakiEleman(xml, kkeg::yol);
    if (!satirlar) {
        satirlar = xmlNewDocNode(xml, nullptr, BAD_CAST sonTag(kkeg::yol), nullptr);
        xmlAddPrevSibling(diger, satirlar);
    }
    xmlUnlinkNode(diger);
    xmlAddChild(satirlar, diger);
}

__extension__ typedef __int128 TGenisTamsayi;

// a / b x 100 as an amount, rounded half away from zero; b above 0
Currency yuzde(Currency a, Currency b)
{
    const TGenisTamsayi pay = TGenisTamsayi(a.Ham()) * 100 * Currency::Olcek;
    const TGenisTamsayi payda = b.Ham();
    const TGenisTamsayi yarim = payda / 2;
    const TGenisTamsayi sonuc = pay >= 0 ? (pay + yarim) / payda : (pay - yarim) / payda;
    return Currency::HamDegerden(qint64(sonuc));
}

} // namespace

bool GeciciXmlOlustur(const QString &FirmaKodu, int Yil, int Ay, bool SadeceKontrol,
                      TKontrolBilgisi_GeciciVergi &Kontrol, QIODevice *Stream)
{
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    if (Ay != 3 && Ay != 6 && Ay != 9 && Ay != 12) {
        BeyannameHataListesi() << u"Beyanname dönemi geçerli değil."_s;
        if (!Stream)
            return false;
    }
    TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(Ay, Yil, true, false, true);
    const int ceyrekSonu = (Ay >= 1 && Ay <= 12) ? ((Ay - 1) / 3 + 1) * 3 : 0;
    donem.XMLAy = ceyrekSonu;
    donem.GercekDonem = ceyrekSonu;
    if (ceyrekSonu < 1)
        return false;
    const bool bilancoyaTabi = FirmaDefterTuruAl(Yil, FirmaKodu) == 1;
    const bool sirket = TFirmaBilgileri(FirmaYolu).Genel.Sirket;
    const TGeciciVergiBeyannamesi beyan(FirmaKodu, Yil, Ay, bilancoyaTabi, sirket);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return GeciciXmlYaz(klasor, beyan, donem, FirmaYolu, SadeceKontrol, bilancoyaTabi, sirket, Yil, Ay, Kontrol,
                        FirmaKodu, Stream);
}

bool GeciciXmlYaz(const QString &Klasor, const TGeciciVergiBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  const QString &FirmaYolu, bool SadeceKontrol, bool BilancoyaTabi, bool Sirket, int Yil, int Ay,
                  TKontrolBilgisi_GeciciVergi &Kontrol, const QString &FirmaKodu, QIODevice *Stream)
{
    const TGeciciVergi_MatrahBildirimi &m = Beyan.MatrahBildirimi;
    const TGeciciVergi_VergiBildirimi &v = Beyan.VergiBildirimi;
    Kontrol = TKontrolBilgisi_GeciciVergi();
    Kontrol.KAR = m.Kar;
    Kontrol.ZARAR = m.Zarar;
    Kontrol.FaturaBilgisi = Beyan.FaturaBilgileri.Count() > 0;
    Kontrol.OdenecekVergi = v.OdenecekGeciciVergi;
    Kontrol.DamgaVergisi = v.DamgaVergisi;

    const QString kod = Sirket ? u"KGECICI"_s : u"GGECICI"_s;
    const int ceyrek = TGeciciVergiBeyannamesi::Ceyrek(Ay);
    const QDate bitis = QDate(Yil, ceyrek * 3, 1).addMonths(1).addDays(-1);

    if (Beyan.BeyannameHesaplanmamis) {
        BeyannameHataListesi() << u"Geçici Vergi Beyannamesi hesaplatılmamış veya kayıt edilmemiş."_s;
        if (!Stream)
            return false;
    }
    if (v.DamgaVergisi <= Currency()) {
        BeyannameHataListesi() << u"Damga vergisi tanımlarında eksiklik var"_s;
        if (!Stream)
            return false;
    }
    const bool sadeceSMeslek = m.TicariKazancKar + m.TicariKazancZarar == Currency() &&
                               m.SerbestMeslekKazancKar + m.SerbestMeslekKazancZarar > Currency();

    const TFirmaBilgileri firma(FirmaYolu);
    if (!firma.Yuklendi())
        return false;
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;
    const QString unvan = firma.Genel.Adi.trimmed() + u" "_s + firma.Genel.Soyadi.trimmed();
    const QString vkn = firma.Genel.VergiNo;

    // the version the list gives for the quarter's due day, counted from its first month
    TBeyanDolgusu dolgu(kod, BeyanSurumGunu(kod, QDate(bitis.year(), bitis.month(), 1).addMonths(-2)));
    if (!dolgu.Hazir()) {
        BeyannameHataListesi() << dolgu.Hata();
        return false;
    }
    dolgu.BaslikDoldur(firma, u"gecici"_s, Donem, true);
    TXmlOge *kok = dolgu.Kok();
    TXmlOge *ozel = kok->Oge(ortak(kg::yol, gg::yol));

    // the base
    TXmlOge *mb = kok->Oge(ortak(kg::matrahBildirimi::yol, gg::matrahBildirimi::yol));
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::ticariKazancZarar, gg::matrahBildirimi::uye::ticariKazancZarar),
             m.TicariKazancZarar);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::ticariKazancKar, gg::matrahBildirimi::uye::ticariKazancKar),
             m.TicariKazancKar);
    if (!Sirket) {
        TutarAta(mb, gg::matrahBildirimi::uye::yatirimIndirimi, m.YatirimIndirimi);
        TutarAta(mb, gg::matrahBildirimi::uye::istisnalarKarTop, Beyan.Istisnalar.Toplam_Kar());
        TutarAta(mb, gg::matrahBildirimi::uye::kalanTicariKazanc, m.KalanTicariKazanc);
        TutarAta(mb, gg::matrahBildirimi::uye::serbestMeslekZarar, m.SerbestMeslekKazancZarar);
        TutarAta(mb, gg::matrahBildirimi::uye::serbestMeslekKar, m.SerbestMeslekKazancKar);
    } else {
        TutarAta(mb,
                 ortak(kg::matrahBildirimi::uye::kanunenKabulEdilmeyenGiderler,
                       gg::matrahBildirimi::uye::kanunenKabulEdilmeyenGiderler),
                 m.KanunenKabuledilmeyenGiderler);
        for (int i = 0; i < Beyan.ZararOlsaDahiIndirilecekler.Count(); ++i) {
            const TGeciciVergi_ZararOlsaDahiIndirilecek *z = Beyan.ZararOlsaDahiIndirilecekler.Items(i);
            TXmlOge *s = kok->Liste(kg::matrahBildirimi::zararIstIndirimler::yol)->Add();
            MetinAta(s, kg::matrahBildirimi::zararIstIndirimler::turu, z->Turu);
            MetinAta(s, kg::matrahBildirimi::zararIstIndirimler::aciklama, z->Aciklama);
            TutarAta(s, kg::matrahBildirimi::zararIstIndirimler::tutari, z->Tutari, true);
        }
        TutarAta(mb, kg::matrahBildirimi::uye::zararOlsaIndIstisnalar, m.ZararOlsaDahiIndirilecekIstisnalar);
    }
    TutarAta(mb, Sirket ? kg::matrahBildirimi::uye::karVeIlavelerToplami : gg::matrahBildirimi::uye::karToplami,
             m.ToplamKar);
    TutarAta(mb, Sirket ? kg::matrahBildirimi::uye::zararVeIndirimlerToplami : gg::matrahBildirimi::uye::zararToplami,
             m.ToplamZarar);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::zarar, gg::matrahBildirimi::uye::zarar), m.Zarar, true);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::kar, gg::matrahBildirimi::uye::kar), m.Kar, true);
    TutarAta(
        mb,
        ortak(kg::matrahBildirimi::uye::mahsupGecmisYilZararlari, gg::matrahBildirimi::uye::mahsupGecmisYilZararlari),
        m.MahsupEdilecekGecmisYilZararlari);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::indirimeEsasTutar, gg::matrahBildirimi::uye::indirimeEsasTutar),
             m.IndirimeEsasTutar, true);
    for (int i = 0; i < m.Indirimler.Count(); ++i) {
        const TGeciciVergi_Indirim *n = m.Indirimler.Items(i);
        TXmlOge *s =
            kok->Liste(ortak(kg::matrahBildirimi::indirimler::yol, gg::matrahBildirimi::indirimler::yol))->Add();
        MetinAta(s, ortak(kg::matrahBildirimi::indirimler::turu, gg::matrahBildirimi::indirimler::turu), n->Turu);
        if (Sirket)
            MetinAta(s, kg::matrahBildirimi::indirimler::aciklama, n->Aciklama);
        TutarAta(s, ortak(kg::matrahBildirimi::indirimler::tutari, gg::matrahBildirimi::indirimler::tutari),
                 n->IndirimTutari);
    }
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::indirimToplami, gg::matrahBildirimi::uye::indirimToplami),
             m.IndirimToplami);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::donemZarari, gg::matrahBildirimi::uye::donemZarari), m.DonemZarari,
             true);
    TutarAta(mb, ortak(kg::matrahBildirimi::uye::genelOranaTabiMatrah, gg::matrahBildirimi::uye::genelOranaTabiMatrah),
             m.GenelOranaTabiMatrah, true);
    TutarAta(mb,
             ortak(kg::matrahBildirimi::uye::enflasyonDuzeltmeFark, gg::matrahBildirimi::uye::enflasyonDuzeltmeFark),
             m.IsletmedenCekilenEnflasyonDuzeltmeFarklari);

    // the tax
    TXmlOge *vb = kok->Oge(ortak(kg::vergiBildirimi::yol, gg::vergiBildirimi::yol));
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::matrah, gg::vergiBildirimi::uye::matrah), v.GeciciVergiMatrahi, true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::hesaplanan, gg::vergiBildirimi::uye::hesaplanan),
             v.HesaplananGeciciVergi, true);
    TutarAta(vb,
             ortak(kg::vergiBildirimi::uye::oncekiDonemdeHesaplanan, gg::vergiBildirimi::uye::oncekiDonemdeHesaplanan),
             v.OncekiDonemHesaplananGeciciVergi);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::odenmesiGereken, gg::vergiBildirimi::uye::odenmesiGereken),
             v.OdenmesiGerekenGeciciVergi, true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::mahsupTevkifatTutari, gg::vergiBildirimi::uye::mahsupTevkifatTutari),
             v.MahsupedilecekTevkifatTutari, true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::mahsupTevkifatToplami, gg::vergiBildirimi::uye::mahsupTevkifatToplami),
             v.MahsupEdilecekGeciciVergiTevkifatTutariToplami, true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::odenecek, gg::vergiBildirimi::uye::odenecek), v.OdenecekGeciciVergi,
             true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::devreden, gg::vergiBildirimi::uye::devreden),
             v.SonrakiDonemeDevredenTevkifatTutari, true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::devredenHesaplanGV, gg::vergiBildirimi::uye::devredenHesaplanGV),
             ceyrek == 4 ? Currency() : std::max(v.OncekiDonemHesaplananGeciciVergi, v.HesaplananGeciciVergi), true);
    TutarAta(vb, ortak(kg::vergiBildirimi::uye::damgaVergisi, gg::vergiBildirimi::uye::damgaVergisi), v.DamgaVergisi,
             true);
    if (!Sirket) {
        TXmlOge *d = kok->Liste(gg::vergiBildirimi::tutulanDefterTurleri::yol)->Add();
        MetinAta(d, gg::vergiBildirimi::tutulanDefterTurleri::ortakVkn, vkn);
        MetinAta(d, gg::vergiBildirimi::tutulanDefterTurleri::unvan, unvan);
        MetinAta(d, gg::vergiBildirimi::tutulanDefterTurleri::defterTuru,
                 BilancoyaTabi   ? u"2"_s
                 : sadeceSMeslek ? u"3"_s
                                 : u"1"_s);
        TutarAta(d, gg::vergiBildirimi::tutulanDefterTurleri::payOrani, Currency::Tamsayi(100));
    }
    const auto dagilim = [&](const QString &faaliyet, Currency brut) {
        TXmlOge *s = kok->Liste(ortak(kg::vergiBildirimi::brutKazancDagilimlari::yol,
                                      gg::vergiBildirimi::brutKazancDagilimlari::yol))
                         ->Add();
        if (!Sirket) {
            MetinAta(s, gg::vergiBildirimi::brutKazancDagilimlari::unvan, unvan);
            MetinAta(s, gg::vergiBildirimi::brutKazancDagilimlari::vkn, vkn);
        }
        MetinAta(s,
                 ortak(kg::vergiBildirimi::brutKazancDagilimlari::faaliyetKod,
                       gg::vergiBildirimi::brutKazancDagilimlari::faaliyetKod),
                 faaliyet);
        TutarAta(s,
                 ortak(kg::vergiBildirimi::brutKazancDagilimlari::brutSatisTutari,
                       gg::vergiBildirimi::brutKazancDagilimlari::brutSatisTutari),
                 brut, true);
    };
    for (const TFaaliyetKodunaGoreBrutSatis &b : v.FaaliyetKodunaGoreBrutSatislar)
        dagilim(b.FaaliyetKodu, b.BrutSatis);
    if (v.FaaliyetKodunaGoreBrutSatislar.isEmpty())
        dagilim(firma.Genel.FaaliyetKodu.trimmed(), Currency());

    if (Sirket) {
        MetinAta(ozel, kg::uye::kazancinTespitYontemi, QString::number(Beyan.KazancTespitYontemi));
        if (Beyan.KazancTespitYontemi == 1)
            MetinAta(ozel, kg::uye::bilancoTip, QString::number(Beyan.BilancoTipi));
    }

    for (int i = 0; i < Beyan.FaturaBilgileri.Count(); ++i) {
        const TGeciciVergi_FaturaBilgisi *f = Beyan.FaturaBilgileri.Items(i);
        TXmlOge *s = kok->Liste(ortak(kg::ekler::faturaBilgileri::yol, gg::ekler::faturaBilgileri::yol))->Add();
        MetinAta(s, ortak(kg::ekler::faturaBilgileri::merkezSube, gg::ekler::faturaBilgileri::merkezSube),
                 QString::number(f->Isyeri));
        MetinAta(s, ortak(kg::ekler::faturaBilgileri::faturaCesit, gg::ekler::faturaBilgileri::faturaCesit),
                 QString::number(f->FaturaTuru));
        MetinAta(s,
                 f->MatbaaNoterVergiNo.size() < 11
                     ? ortak(kg::ekler::faturaBilgileri::matbaNoterVkno, gg::ekler::faturaBilgileri::matbaNoterVkno)
                 : Sirket ? kg::ekler::faturaBilgileri::matbaNoterTcNo
                          : gg::ekler::faturaBilgileri::matbaNoterTckno,
                 f->MatbaaNoterVergiNo);
        if (f->FaturaTarihi.isValid())
            s->Oge(ortak(kg::ekler::faturaBilgileri::faturaTarihi, gg::ekler::faturaBilgileri::faturaTarihi))
                ->SetDeger(f->FaturaTarihi);
        MetinAta(s, ortak(kg::ekler::faturaBilgileri::faturaSeriSiraNo, gg::ekler::faturaBilgileri::faturaSeriSiraNo),
                 f->FaturaNo);
        MetinAta(s,
                 f->AliciVergiNo.size() < 11
                     ? ortak(kg::ekler::faturaBilgileri::aliciVkno, gg::ekler::faturaBilgileri::aliciVkno)
                     : ortak(kg::ekler::faturaBilgileri::aliciTcKimlikNo, gg::ekler::faturaBilgileri::aliciTcKimlikNo),
                 f->AliciVergiNo);
        TutarAta(s, ortak(kg::ekler::faturaBilgileri::tutar, gg::ekler::faturaBilgileri::tutar), f->Tutar, true);
    }

    if (BilancoyaTabi) {
        Kontrol.DEFTER_TIPI = u"Bilanço"_s;
        const std::unique_ptr<TMuhasebeHesapPlani> plan =
            GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, false, QDate(Yil, 1, 1), bitis);
        TXmlOgeler *gt = kok->Liste(Sirket ? kg::ekler::tdhpGelirTablosu::yol : gg::ekler::ayrintiliGelirTablosu::yol);
        for (int i = 0; i < plan->Count(); ++i) {
            const TMuhasebeHesapKodu *h = plan->Items(i);
            if (h->TabloKodu != htkGelirTab || h->TabloDegeri == Currency() || h->BeyanKodu.trimmed().isEmpty())
                continue;
            TXmlOge *s = gt->Add();
            if (!Sirket) {
                MetinAta(s, gg::ekler::ayrintiliGelirTablosu::unvani, unvan);
                MetinAta(s, gg::ekler::ayrintiliGelirTablosu::vkn, vkn);
            }
            MetinAta(s, gg::ekler::ayrintiliGelirTablosu::kod, h->BeyanKodu);
            TutarAta(s, gg::ekler::ayrintiliGelirTablosu::cd, h->TabloDegeri);
        }
        const auto d = [&plan](const char *k) { return TabloDegeriBul(plan.get(), QString::fromLatin1(k)); };
        Kontrol.DONEM_ICI_MAL = d("600") + d("601");
        Kontrol.GIDERLER = d("63") + d("65") + d("66") + d("68");
        Kontrol.DONEM_ICI_GELIRLER = d("602");
        Kontrol.SATIS_IADELERI = d("61");
        Kontrol.NET_SATISLAR = d("61A") + d("64") + d("67");
        Kontrol.SATILAN_MAL_MALIYETI = d("62");
        // the profit before the tax provision (68B)
        const Currency sonuc = d("68A");
        if (sonuc > Currency())
            Kontrol.KAR = sonuc;
        else
            Kontrol.ZARAR = MutlakTutar(sonuc);
    } else {
        TIsletmeOzetTutarlari o{};
        QString hata;
        if (!IsletmeHesapOzetiHazirla(FirmaKodu, Yil, hotMali, o, bitis, QDate(Yil, 1, 1), &hata)) {
            BeyannameHataListesi() << hata;
            if (!Stream)
                return false;
        }
        if (Beyan.SMeslek) {
            Kontrol.DEFTER_TIPI = u"SMeslek"_s;
            TXmlOge *s =
                kok->Liste(ortak(kg::ekler::serbestMeslekKazanclari::yol, gg::ekler::serbestMeslekKazanclari::yol))
                    ->Add();
            MetinAta(s, ortak(kg::ekler::serbestMeslekKazanclari::unvan, gg::ekler::serbestMeslekKazanclari::unvan),
                     unvan);
            MetinAta(s, ortak(kg::ekler::serbestMeslekKazanclari::vkn, gg::ekler::serbestMeslekKazanclari::vkn), vkn);
            MetinAta(s,
                     ortak(kg::ekler::serbestMeslekKazanclari::faaliyetTuru,
                           gg::ekler::serbestMeslekKazanclari::faaliyetTuru),
                     firma.Genel.FaaliyetKodu);
            TutarAta(s,
                     ortak(kg::ekler::serbestMeslekKazanclari::gayriSafiHasilat,
                           gg::ekler::serbestMeslekKazanclari::gayriSafiHasilat),
                     o[ioGelirArtiMalSatis], true);
            TutarAta(s,
                     ortak(kg::ekler::serbestMeslekKazanclari::indirilecekGider,
                           gg::ekler::serbestMeslekKazanclari::indirilecekGider),
                     o[ioGiderArtiMalAlis], true);
            TutarAta(s, ortak(kg::ekler::serbestMeslekKazanclari::kar, gg::ekler::serbestMeslekKazanclari::kar),
                     o[ioKar], true);
            TutarAta(s, ortak(kg::ekler::serbestMeslekKazanclari::zarar, gg::ekler::serbestMeslekKazanclari::zarar),
                     o[ioZarar], true);
            TutarAta(s, ortak(kg::ekler::serbestMeslekKazanclari::kesilen, gg::ekler::serbestMeslekKazanclari::kesilen),
                     o[ioGVTevkifat]);
            Kontrol.GIDERLER = o[ioGiderArtiMalAlis];
            Kontrol.DONEM_ICI_GELIRLER = o[ioGelirArtiMalSatis];
            Kontrol.NET_SATISLAR = o[ioGelirArtiMalSatis];
        } else {
            Kontrol.DEFTER_TIPI = u"İşletme"_s;
            TXmlOge *s =
                kok->Liste(ortak(kg::ekler::isletmeHesapOzetleri::yol, gg::ekler::isletmeHesapOzetleri::yol))->Add();
            MetinAta(s, ortak(kg::ekler::isletmeHesapOzetleri::unvani, gg::ekler::isletmeHesapOzetleri::unvani), unvan);
            MetinAta(s, ortak(kg::ekler::isletmeHesapOzetleri::vkn, gg::ekler::isletmeHesapOzetleri::vkn), vkn);
            TutarAta(s,
                     ortak(kg::ekler::isletmeHesapOzetleri::donemBasiEM, gg::ekler::isletmeHesapOzetleri::donemBasiEM),
                     o[ioDonemBasi], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::donemIciSE, gg::ekler::isletmeHesapOzetleri::donemIciSE),
                     o[ioNetAlis], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::gider, gg::ekler::isletmeHesapOzetleri::gider),
                     o[ioGiderler] + o[ioAmortisman], true);
            TutarAta(s,
                     ortak(kg::ekler::isletmeHesapOzetleri::donemIciEEH, gg::ekler::isletmeHesapOzetleri::donemIciEEH),
                     o[ioNetSatis], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::digerGelir, gg::ekler::isletmeHesapOzetleri::digerGelir),
                     o[ioGelirler], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::donemSonuE, gg::ekler::isletmeHesapOzetleri::donemSonuE),
                     o[ioDonemSonuStok], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::zarar, gg::ekler::isletmeHesapOzetleri::zarar),
                     o[ioZarar], true);
            TutarAta(s, ortak(kg::ekler::isletmeHesapOzetleri::kar, gg::ekler::isletmeHesapOzetleri::kar), o[ioKar],
                     true);
            Kontrol.DONEM_BASI_MAL = o[ioDonemBasi];
            Kontrol.DONEM_ICI_MAL = o[ioMalAlis];
            Kontrol.ALIS_IADELERI = o[ioMalAlisIade];
            Kontrol.NET_ALISLAR = o[ioDonemBasiArtiNetAlis];
            Kontrol.GIDERLER = o[ioGiderler];
            Kontrol.DONEM_ICI_GELIRLER = o[ioGelirler];
            Kontrol.DONEM_ICI_SATISLAR = o[ioMalSatis];
            Kontrol.SATIS_IADELERI = o[ioMalSatisIade];
            Kontrol.NET_SATISLAR = o[ioNetSatisArtiGelirler];
            Kontrol.DONEM_SONU_STOK = o[ioDonemSonuStok];
            Kontrol.SATILAN_MAL_MALIYETI = Kontrol.NET_ALISLAR - Kontrol.DONEM_SONU_STOK;
        }
        Kontrol.KAR = o[ioKar];
        Kontrol.ZARAR = o[ioZarar];
    }
    if (Kontrol.NET_SATISLAR > Currency()) {
        if (Kontrol.SATILAN_MAL_MALIYETI > Currency())
            Kontrol.BRUT_SATIS_KARI = yuzde(Kontrol.NET_SATISLAR - Kontrol.SATILAN_MAL_MALIYETI, Kontrol.NET_SATISLAR);
        if (Kontrol.KAR > Currency())
            Kontrol.KAR_CIRO_ORANI = yuzde(Kontrol.KAR, Kontrol.NET_SATISLAR);
        if (Kontrol.GIDERLER > Currency())
            Kontrol.GIDER_CIRO_ORANI = yuzde(Kontrol.GIDERLER, Kontrol.NET_SATISLAR);
    }

    if (Sirket) {
        const TKanunenKabulEdilmeyenGiderler &g = Beyan.KanunenKabulEdilmeyenGiderler;
        if (g.Genel_Toplam > Currency()) {
            TXmlOgeler *kb = kok->Liste(kg::ekler::kanunenKabulEdilmeyenGiderler::yol);
            const std::pair<const char *, Currency> satirlar[] = {
                {"1", g.KVK_11}, {"2", g.VUK_Karsiliklar}, {"3", g.VUK_Reeskontlar},  {"4", g.VUK_Amortismanlar},
                {"5", g.K5510},  {"6", g.K6111},           {"7", g.BagisveYardimlar}, {"8", g.GVK75},
                {"9", g.KDV30d}, {"10", g.K6802},          {"11", g.MTV14},           {"12", g.IstisnaZarar},
                {"15", g.K6736}, {"14", g.KKEGToplam}};
            for (const auto &[k, tutar] : satirlar) {
                if (tutar <= Currency())
                    continue;
                TXmlOge *s = kb->Add();
                MetinAta(s, kg::ekler::kanunenKabulEdilmeyenGiderler::kod, QString::fromLatin1(k));
                TutarAta(s, kg::ekler::kanunenKabulEdilmeyenGiderler::tutar, tutar);
            }
            if (g.DigerToplam > Currency()) {
                const auto onceki = dolgu.Belge().XmlOlusturuluyor;
                dolgu.Belge().XmlOlusturuluyor = [onceki](_xmlDoc *xml) {
                    if (onceki)
                        onceki(xml);
                    digerGiderleriIceAl(xml);
                };
                for (const auto &[tutar, aciklama] :
                     {std::pair{g.Diger, g.DigerAciklama}, std::pair{g.Diger2, g.Diger2Aciklama}}) {
                    if (tutar <= Currency())
                        continue;
                    TXmlOge *s = kok->Liste(kg::ekler::kanunenKabulEdilmeyenGiderlerDiger::yol)->Add();
                    MetinAta(s, kg::ekler::kanunenKabulEdilmeyenGiderlerDiger::giderTur, u"13"_s);
                    MetinAta(s, kg::ekler::kanunenKabulEdilmeyenGiderlerDiger::aciklama, aciklama);
                    TutarAta(s, kg::ekler::kanunenKabulEdilmeyenGiderlerDiger::tutar, tutar);
                }
            }
        }
    } else if (Beyan.Istisnalar.Count() > 0) {
        for (int i = 0; i < Beyan.Istisnalar.Count(); ++i) {
            const TGeciciVergi_Istisna *n = Beyan.Istisnalar.Items(i);
            TXmlOge *s = kok->Liste(gg::ekler::istisnalar::yol)->Add();
            MetinAta(s, gg::ekler::istisnalar::istisnaTuru, n->Turu);
            if (n->Kar > Currency())
                TutarAta(s, gg::ekler::istisnalar::kar, n->Kar, true);
            else
                TutarAta(s, gg::ekler::istisnalar::zarar, n->Zarar, true);
        }
    }

    if (SadeceKontrol)
        return true;
    if (Stream)
        return dolgu.Yaz(Stream);
    return dolgu.Kaydet(dolgu.DosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, Donem.XMLDonem));
}

} // namespace GeciciBeyan
