/*
 * Turns a firm's stored provisional tax figures for one quarter into the declaration's XML.
 * GeciciXmlOlustur settles the period, the kind of books and the kind of taxpayer, lets the
 * TGeciciVergiBeyannamesi constructor load the rows, and hands the object to GeciciXmlYaz, which
 * builds the document and fills Kontrol from the declaration and the books. Problems are gathered
 * in the shared BeyannameHataListesi, which GeciciXmlOlustur clears first. Without a Stream a
 * problem reported here ends the run; with one the work goes on where it can, so a document may
 * come out together with messages.
 */
#include "declarations/vergi/GeciciBeyan.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "declarations/beyanname/BasitXml.h"
#include "declarations/vergi/VergiDegerleri.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaBilgileri.h"
#include "ledger/MaliTablolar.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDir>

#include <span>

using namespace Qt::StringLiterals;

namespace GeciciBeyan {

// The constructor stores this sum as IndirimToplami, so the declared total follows the listed
// deductions and not a column of its own.
Currency TGeciciVergi_Indirimler::Toplam() const
{
    return Topla(&TGeciciVergi_Indirim::IndirimTutari);
}

// Goes into istisnalarKarTop of a person's declaration; a company's declaration has no such
// element.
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

// A month inside a quarter counts for that quarter: 5 gives (5 - 1) / 3 + 1 = 2, and 12 gives 4. A
// month outside 1 to 12 falls back to 1, so the result stays in 1 to 4 and can serve as a row
// position; a caller that must refuse such a month has to test it itself.
int TGeciciVergiBeyannamesi::Ceyrek(int Ay)
{
    return (Ay >= 1 && Ay <= 12) ? (Ay - 1) / 3 + 1 : 1;
}

namespace {

// Ties a column of the PEL_BYN_GECICI row to the code and description of the XML. Sutun and Kod
// are plain ASCII and are read with fromLatin1; Aciklama holds Turkish letters and must be read
// with fromUtf8, or they come out garbled.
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

// The codes depend on the taxpayer: BAGIS_VE_YARD is 103 for a company but 102 for a person, and
// ARGE_INDIRIMI is 104 against 114. The two tables therefore cannot be merged.
const TKodluAlan kSirketIndirimleri[] = {
    {"RISTURNLAR", "101", "Risturnlar"},
    {"YATIRIM_IND", "102", "Yatırım İndirimi İstisnası"},
    {"BAGIS_VE_YARD", "103", "Bağış ve Yardımlar"},
    {"ARGE_INDIRIMI", "104", "AR-GE İndirimi"},
    {"DIGER_IND", "150", "Diğer İndirim"},
};
// The descriptions are empty because GeciciXmlYaz writes aciklama for a company's deductions only.
const TKodluAlan kKisiIndirimleri[] = {
    {"BAGIS_VE_YARD", "102", ""}, {"SAHIS_SIG_PRIM", "103", ""}, {"EGITIM_SAGLIK", "104", ""},
    {"ARGE_INDIRIMI", "114", ""}, {"DIGER_IND", "150", ""},
};

// L = profit - loss + expenses into the pair: the profit when positive, else the loss; the other member is cleared,
// so the pair never carries both.
void giderleriBirlestir(Currency &kar, Currency &zarar, Currency gider)
{
    // A loss of 100 with expenses of 150 gives 50, which becomes a profit of 50 with no loss. With
    // expenses of 30 it gives -70, kept as a loss of 70. A result of exactly zero clears both.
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

// Loads one quarter of the firm's year. The object can be used even when nothing was found:
// BeyannameHesaplanmamis then tells the caller that the figures are absent or were not saved, and
// GeciciXmlYaz turns it into a message.
TGeciciVergiBeyannamesi::TGeciciVergiBeyannamesi(const QString &FirmaKodu, int Yil, int Ay, bool BilancoyaTabi,
                                                 bool Sirket)
{
    const int ceyrek = Ceyrek(Ay);
    KazancTespitYontemi = BilancoyaTabi ? 1 : 2;

    Currency damgaBeyanname, damgaGelirTablosu, damgaIsletme, damgaSMeslek;
    // Only the first rate row of the year counts. Without a row the four duties keep their default
    // amount, and GeciciXmlYaz reports incomplete stamp duty definitions because the total is not
    // above zero.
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
    // The quarter is found by position and not by a period column, so the rows must come in
    // quarter order without gaps: the third quarter needs at least three rows and reads index 2.
    // With fewer rows the constructor stops here, after setting only the method, SMeslek and the
    // flag.
    if (kayitlar.size() < ceyrek) {
        BeyannameHesaplanmamis = true;
        return;
    }
    const QVariantMap &k = kayitlar.at(ceyrek - 1);
    const auto t = [&k](const char *sutun) { return SatirTutari(k, QString::fromLatin1(sutun)); };
    // An unsaved quarter is flagged but still read, so a run with a Stream gets the stored
    // figures; only the invoices are left out at the end.
    if (!k.value(u"KAYIT_YAPILDI"_s).toBool())
        BeyannameHesaplanmamis = true;

    TGeciciVergi_MatrahBildirimi &m = MatrahBildirimi;
    m.TicariKazancZarar = t("TICARI_KAZANC_ZARAR");
    m.TicariKazancKar = t("TICARI_KAZANC_KAR");
    m.SerbestMeslekKazancZarar = t("S_MESLEK_ZARAR");
    m.SerbestMeslekKazancKar = t("S_MESLEK_KAR");
    const Currency kkeg = t("K_KAB_ED_GID");
    // A company declares the non-deductible expenses in an element of their own. A person's
    // declaration has no such element, so they are worked into the result: into the professional
    // income when it has a profit or a loss, otherwise into the commercial one. They must go into
    // one pair only, or they would be counted twice.
    if (Sirket)
        m.KanunenKabuledilmeyenGiderler = kkeg;
    else if (m.SerbestMeslekKazancKar != Currency() || m.SerbestMeslekKazancZarar != Currency())
        giderleriBirlestir(m.SerbestMeslekKazancKar, m.SerbestMeslekKazancZarar, kkeg);
    else
        giderleriBirlestir(m.TicariKazancKar, m.TicariKazancZarar, kkeg);

    // Read from its own column; the exemptions collected further down are not summed to get it.
    m.ZararOlsaDahiIndirilecekIstisnalar = t("Z_OLSA_DAHI_IND_IST");
    m.YatirimIndirimi = t("YATIRIM_INDIRIMI");
    m.ToplamKar = t("KAR_VE_ILAVELER");
    m.ToplamZarar = t("ZARAR_VE_IND");
    m.KalanTicariKazanc = t("KALAN_TICARI_KAZANC");
    m.Zarar = t("ZARAR");
    m.Kar = t("KAR");
    m.MahsupEdilecekGecmisYilZararlari = t("MAH_ED_G_YIL_ZAR");
    m.IndirimeEsasTutar = t("IND_ESAS_TUT");

    // Both tables are viewed as spans so that one loop serves either taxpayer. Deductions of zero
    // are dropped, and an empty list later means that no indirimler block is written.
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
    // The unreduced GECICI_V_MATRAHI2 goes into the tax section below. Here the inflation
    // differences are taken out, as the XML carries them separately in enflasyonDuzeltmeFark:
    // 1,000 with differences of 200 leaves 800. The line above must have run first.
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
    // The duty of the return itself plus that of one attachment: the income statement for
    // balance-sheet books, else the professional summary when SMeslek is set, else the operating
    // summary. Balance-sheet books win even when SMeslek is set. It mirrors the choice of
    // attachment in GeciciXmlYaz.
    v.DamgaVergisi = damgaBeyanname + (BilancoyaTabi ? damgaGelirTablosu : SMeslek ? damgaSMeslek : damgaIsletme);

    // The row has room for four activity codes. Those without a positive gross amount are dropped;
    // if none is left, GeciciXmlYaz writes a single row with the firm's own code and 0.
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
        // Both amounts must be zero for the exemption to be dropped; a loss alone keeps it.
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
    // KKEGKalemleriniOku has to fill the items before they are added. The two items with free text
    // stay out of this sum because the XML lists them in a block of their own: with 300 here, 50
    // in Diger and 20 in Diger2, DigerToplam is 70 and Genel_Toplam 370. A new item must be added
    // both here and in the row table of GeciciXmlYaz.
    g.KKEGToplam = g.KVK_11 + g.VUK_Karsiliklar + g.VUK_Reeskontlar + g.VUK_Amortismanlar + g.K5510 + g.K6111 +
                   g.BagisveYardimlar + g.GVK75 + g.KDV30d + g.K6802 + g.MTV14 + g.IstisnaZarar + g.K6736;
    g.Diger = t("KKEG_DIGER");
    g.Diger2 = t("KKEG_DIGER2");
    g.DigerToplam = g.Diger + g.Diger2;
    g.Genel_Toplam = g.KKEGToplam + g.DigerToplam;
    g.DigerAciklama = SatirMetni(k, u"KKEGE_DIGER_ACIKLAMA"_s);
    g.Diger2Aciklama = SatirMetni(k, u"KKEG_DIGER2_ACIKLAMA"_s);

    // Stops a saved-row check that failed above from reaching the invoice query; FaturaBilgileri
    // then stays empty and no faturaBilgileri block is written.
    if (BeyannameHesaplanmamis)
        return;
    const QList<QVariantMap> faturalar =
        VergiTablosuSatirlari(u"PEL_BYN_GECICI_FATURALAR"_s, FirmaKodu, Yil, u"DONEM = %1"_s.arg(ceyrek));
    for (const QVariantMap &f : faturalar) {
        const Currency tutar = SatirTutari(f, u"TOPLAM_TUTAR"_s);
        if (tutar == Currency())
            continue;
        TGeciciVergi_FaturaBilgisi *b = FaturaBilgileri.Add();
        // The workplace is stored from zero and declared from one, so a stored 0 is written as 1.
        // The invoice type below is shifted in the same way.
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

QString bossaSifir(Currency c)
{
    return BossaSifirYaz(TutarMetni(c));
}
QString bossaSifirKurus(Currency c)
{
    return BossaSifirKurusYaz(TutarMetni(c));
}
// Values added here go to Veriler, apart from the child blocks in Bolumler, so their place among
// those blocks is not kept. Where plain values and blocks must follow one another in a given
// order, as in matrahBildirimi, oge is the one to use.
void veri(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Veriler.HizliEkle(ad, deger);
}
// an element of its own, in the order of the block's other elements
void oge(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Bolumler->VeriEkle(ad, deger);
}

// 128 bits are needed because yuzde multiplies a raw 64-bit amount by 100 and by the scale before
// dividing. __extension__ keeps the compiler from warning about the non-standard type in pedantic
// mode.
__extension__ typedef __int128 TGenisTamsayi;

// a / b x 100 as an amount, rounded half away from zero; b above 0
Currency yuzde(Currency a, Currency b)
{
    // Both raw values carry the scale and the division cancels it, so it is multiplied in once
    // more to give a raw percentage: 50 of 200 becomes 25. Integer division cuts toward zero, so
    // half the divisor is added for a positive numerator and subtracted for a negative one; 5 / 2
    // gives 3 and -5 / 2 gives -3.
    const TGenisTamsayi pay = TGenisTamsayi(a.Ham()) * 100 * Currency::Olcek;
    const TGenisTamsayi payda = b.Ham();
    const TGenisTamsayi yarim = payda / 2;
    const TGenisTamsayi sonuc = pay >= 0 ? (pay + yarim) / payda : (pay - yarim) / payda;
    return Currency::HamDegerden(qint64(sonuc));
}

} // namespace

// The entry point for a file, a stream or a mere check. True does not mean that there were no
// problems: with a Stream the messages in BeyannameHataListesi have to be read as well. With
// SadeceKontrol nothing is written, even when a Stream is given.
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
    // With a Stream a month inside a quarter is moved to the quarter's end: 5 becomes (4 / 3 + 1)
    // * 3 = 6. A month outside 1 to 12 gives 0 and ends the run below even with a Stream, because
    // no period can be formed from it.
    const int ceyrekSonu = (Ay >= 1 && Ay <= 12) ? ((Ay - 1) / 3 + 1) * 3 : 0;
    donem.XMLAy = ceyrekSonu;
    donem.GercekDonem = ceyrekSonu;
    if (ceyrekSonu < 1)
        return false;
    const bool bilancoyaTabi = FirmaDefterTuruAl(Yil, FirmaKodu) == 1;
    const bool sirket = TFirmaBilgileri(FirmaYolu).Genel.Sirket;
    const TGeciciVergiBeyannamesi beyan(FirmaKodu, Yil, Ay, bilancoyaTabi, sirket);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    // The folder is needed only when a file will be written, so a check or a stream leaves the
    // disk as it is.
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return GeciciXmlYaz(klasor, beyan, donem, FirmaYolu, SadeceKontrol, bilancoyaTabi, sirket, Yil, Ay, Kontrol,
                        FirmaKodu, Stream);
}

// Builds the document from a loaded declaration and fills Kontrol on the way. It adds to
// BeyannameHataListesi without clearing it, so a direct caller has to do that first. Ay may be any
// month of the quarter.
bool GeciciXmlYaz(const QString &Klasor, const TGeciciVergiBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  const QString &FirmaYolu, bool SadeceKontrol, bool BilancoyaTabi, bool Sirket, int Yil, int Ay,
                  TKontrolBilgisi_GeciciVergi &Kontrol, const QString &FirmaKodu, QIODevice *Stream)
{
    const TGeciciVergi_MatrahBildirimi &m = Beyan.MatrahBildirimi;
    const TGeciciVergi_VergiBildirimi &v = Beyan.VergiBildirimi;
    // Reset first so that nothing of an earlier run remains. The declaration's figures are set
    // before the checks, so the caller has them even when the declaration is refused; the books
    // may replace the profit and loss further down.
    Kontrol = TKontrolBilgisi_GeciciVergi();
    Kontrol.KAR = m.Kar;
    Kontrol.ZARAR = m.Zarar;
    Kontrol.FaturaBilgisi = Beyan.FaturaBilgileri.Count() > 0;
    Kontrol.OdenecekVergi = v.OdenecekGeciciVergi;
    Kontrol.DamgaVergisi = v.DamgaVergisi;

    const QString kod = Sirket ? u"KGECICI"_s : u"GGECICI"_s;
    const int versiyon = Sirket ? 25 : 16;
    const int ceyrek = TGeciciVergiBeyannamesi::Ceyrek(Ay);
    // The last day of the quarter, whatever the month's length: for the first quarter 1 March goes
    // to 1 April and back to 31 March; for the fourth, 1 December goes over the year's end and
    // back to 31 December.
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
    // True when there is no commercial result but there is a professional one. It matters only for
    // defterTuru of a person without balance-sheet books.
    const bool sadeceSMeslek = m.TicariKazancKar + m.TicariKazancZarar == Currency() &&
                               m.SerbestMeslekKazancKar + m.SerbestMeslekKazancZarar > Currency();

    const TFirmaBilgileri firma(FirmaYolu);
    // Ends the run even with a Stream, because the header, the names and the file name all come
    // from this record.
    if (!firma.Yuklendi())
        return false;
    // The check is the first operand, so it also runs with a Stream; only its verdict is then
    // passed over.
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;
    const QString unvan = firma.Genel.Adi.trimmed() + u" "_s + firma.Genel.Soyadi.trimmed();
    const QString vkn = firma.Genel.VergiNo;

    TXMLBelge belge(u"1.0"_s, u"ISO-8859-9"_s);
    belge.DosyaAdi = BeyannameXmlDosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, kod, versiyon, Donem.XMLDonem);
    TXMLBolumu *kok = BeyannameBasligiEkle(belge.Bolumler, firma, kod, versiyon, u"gecici"_s, Donem, true);
    TXMLBolumu *ozel = kok->Bolumler->HizliEkle(u"ozel"_s);

    // the base
    TXMLBolumu *mb = ozel->Bolumler->HizliEkle(u"matrahBildirimi"_s);
    oge(mb, u"ticariKazancZarar"_s, TutarMetni(m.TicariKazancZarar));
    oge(mb, u"ticariKazancKar"_s, TutarMetni(m.TicariKazancKar));
    if (!Sirket) {
        oge(mb, u"yatirimIndirimi"_s, TutarMetni(m.YatirimIndirimi));
        oge(mb, u"istisnalarKarTop"_s, TutarMetni(Beyan.Istisnalar.Toplam_Kar()));
        oge(mb, u"kalanTicariKazanc"_s, TutarMetni(m.KalanTicariKazanc));
        oge(mb, u"serbestMeslekZarar"_s, TutarMetni(m.SerbestMeslekKazancZarar));
        oge(mb, u"serbestMeslekKar"_s, TutarMetni(m.SerbestMeslekKazancKar));
    } else {
        oge(mb, u"kanunenKabulEdilmeyenGiderler"_s, TutarMetni(m.KanunenKabuledilmeyenGiderler));
        // The list comes before the total, zararOlsaIndIstisnalar, and is left out when empty.
        // Both land in the same Bolumler, which is what keeps them in this order.
        if (Beyan.ZararOlsaDahiIndirilecekler.Count() > 0) {
            TXMLBolumu *zi = mb->Bolumler->HizliEkle(u"zararIstIndirimler"_s);
            for (int i = 0; i < Beyan.ZararOlsaDahiIndirilecekler.Count(); ++i) {
                const TGeciciVergi_ZararOlsaDahiIndirilecek *z = Beyan.ZararOlsaDahiIndirilecekler.Items(i);
                TXMLBolumu *s = zi->Bolumler->HizliEkle(u"zararIstIndirim"_s);
                veri(s, u"turu"_s, z->Turu);
                veri(s, u"aciklama"_s, z->Aciklama);
                veri(s, u"tutari"_s, bossaSifirKurus(z->Tutari));
            }
        }
        oge(mb, u"zararOlsaIndIstisnalar"_s, TutarMetni(m.ZararOlsaDahiIndirilecekIstisnalar));
    }
    oge(mb, Sirket ? u"karVeIlavelerToplami"_s : u"karToplami"_s, TutarMetni(m.ToplamKar));
    oge(mb, Sirket ? u"zararVeIndirimlerToplami"_s : u"zararToplami"_s, TutarMetni(m.ToplamZarar));
    oge(mb, u"zarar"_s, bossaSifirKurus(m.Zarar));
    oge(mb, u"kar"_s, bossaSifirKurus(m.Kar));
    oge(mb, u"mahsupGecmisYilZararlari"_s, TutarMetni(m.MahsupEdilecekGecmisYilZararlari));
    oge(mb, u"indirimeEsasTutar"_s, bossaSifirKurus(m.IndirimeEsasTutar));
    if (m.Indirimler.Count() > 0) {
        TXMLBolumu *ib = mb->Bolumler->HizliEkle(u"indirimler"_s);
        for (int i = 0; i < m.Indirimler.Count(); ++i) {
            const TGeciciVergi_Indirim *n = m.Indirimler.Items(i);
            TXMLBolumu *s = ib->Bolumler->HizliEkle(u"indirim"_s);
            veri(s, u"turu"_s, n->Turu);
            if (Sirket)
                veri(s, u"aciklama"_s, n->Aciklama);
            veri(s, u"tutari"_s, TutarMetni(n->IndirimTutari));
        }
    }
    oge(mb, u"indirimToplami"_s, TutarMetni(m.IndirimToplami));
    oge(mb, u"donemZarari"_s, bossaSifirKurus(m.DonemZarari));
    oge(mb, u"genelOranaTabiMatrah"_s, bossaSifirKurus(m.GenelOranaTabiMatrah));
    oge(mb, u"enflasyonDuzeltmeFark"_s, TutarMetni(m.IsletmedenCekilenEnflasyonDuzeltmeFarklari));

    // the tax
    TXMLBolumu *vb = ozel->Bolumler->HizliEkle(u"vergiBildirimi"_s);
    veri(vb, u"matrah"_s, bossaSifirKurus(v.GeciciVergiMatrahi));
    veri(vb, u"hesaplanan"_s, bossaSifirKurus(v.HesaplananGeciciVergi));
    veri(vb, u"oncekiDonemdeHesaplanan"_s, TutarMetni(v.OncekiDonemHesaplananGeciciVergi));
    veri(vb, u"odenmesiGereken"_s, bossaSifirKurus(v.OdenmesiGerekenGeciciVergi));
    veri(vb, u"mahsupTevkifatTutari"_s, bossaSifir(v.MahsupedilecekTevkifatTutari));
    veri(vb, u"mahsupTevkifatToplami"_s, bossaSifirKurus(v.MahsupEdilecekGeciciVergiTevkifatTutariToplami));
    veri(vb, u"odenecek"_s, bossaSifirKurus(v.OdenecekGeciciVergi));
    veri(vb, u"devreden"_s, bossaSifirKurus(v.SonrakiDonemeDevredenTevkifatTutari));
    // Carries the larger of the tax computed earlier and the tax computed now, so a quarter with a
    // lower result does not reduce it: 500 before and 300 now gives 500. The fourth quarter has no
    // later quarter in the year and writes 0.
    veri(vb, u"devredenHesaplanGV"_s,
         ceyrek == 4 ? u"0"_s : bossaSifirKurus(std::max(v.OncekiDonemHesaplananGeciciVergi, v.HesaplananGeciciVergi)));
    veri(vb, u"damgaVergisi"_s, bossaSifirKurus(v.DamgaVergisi));
    if (!Sirket) {
        TXMLBolumu *d = vb->Bolumler->HizliEkle(u"tutulanDefterTurleri"_s)->Bolumler->HizliEkle(u"tutulanDefterTuru"_s);
        veri(d, u"ortakVkn"_s, vkn);
        veri(d, u"unvan"_s, unvan);
        // 2 stands for balance-sheet books, 3 for professional income alone and 1 for the rest.
        // The balance-sheet test comes first, so such books give 2 even when the only income is
        // professional.
        veri(d, u"defterTuru"_s, BilancoyaTabi ? u"2"_s : sadeceSMeslek ? u"3"_s : u"1"_s);
        veri(d, u"payOrani"_s, u"100"_s);
    }
    TXMLBolumu *bd = vb->Bolumler->HizliEkle(u"brutKazancDagilimlari"_s);
    // Adds one activity row; a person's row also names the taxpayer. The block gets at least one
    // row, since the firm's own activity code is written with 0 when the list is empty.
    const auto dagilim = [&](const QString &faaliyet, const QString &brut) {
        TXMLBolumu *s = bd->Bolumler->HizliEkle(u"brutKazancDagilimi"_s);
        if (!Sirket) {
            veri(s, u"unvan"_s, unvan);
            veri(s, u"vkn"_s, vkn);
        }
        veri(s, u"faaliyetKod"_s, faaliyet);
        veri(s, u"brutSatisTutari"_s, brut);
    };
    for (const TFaaliyetKodunaGoreBrutSatis &b : v.FaaliyetKodunaGoreBrutSatislar)
        dagilim(b.FaaliyetKodu, bossaSifirKurus(b.BrutSatis));
    if (v.FaaliyetKodunaGoreBrutSatislar.isEmpty())
        dagilim(firma.Genel.FaaliyetKodu.trimmed(), u"0"_s);

    if (Sirket) {
        oge(ozel, u"kazancinTespitYontemi"_s, QString::number(Beyan.KazancTespitYontemi));
        // The balance type has a meaning only for method 1, which the constructor sets for
        // balance-sheet books; method 2 leaves the element out.
        if (Beyan.KazancTespitYontemi == 1)
            oge(ozel, u"bilancoTip"_s, QString::number(Beyan.BilancoTipi));
    }

    TXMLBolumu *ekler = ozel->Bolumler->HizliEkle(u"ekler"_s);
    ekler->Zorunlu = true;
    if (Beyan.FaturaBilgileri.Count() > 0) {
        TXMLBolumu *fb = ekler->Bolumler->HizliEkle(u"faturaBilgileri"_s);
        for (int i = 0; i < Beyan.FaturaBilgileri.Count(); ++i) {
            const TGeciciVergi_FaturaBilgisi *f = Beyan.FaturaBilgileri.Items(i);
            TXMLBolumu *s = fb->Bolumler->HizliEkle(u"fatura"_s);
            veri(s, u"merkezSube"_s, QString::number(f->Isyeri));
            veri(s, u"faturaCesit"_s, QString::number(f->FaturaTuru));
            // The length tells the kinds of number apart: a Turkish tax number has 10 digits and
            // an identity number 11. An empty value therefore goes out as a tax number. The
            // element for an identity number is spelled differently in the company and the person
            // declaration, so the two names must not be unified.
            veri(s,
                 f->MatbaaNoterVergiNo.size() < 11 ? u"matbaNoterVkno"_s
                 : Sirket                          ? u"matbaNoterTcNo"_s
                                                   : u"matbaNoterTckno"_s,
                 f->MatbaaNoterVergiNo);
            veri(s, u"faturaTarihi"_s, TarihXmlMetni(f->FaturaTarihi));
            veri(s, u"faturaSeriSiraNo"_s, f->FaturaNo);
            veri(s, f->AliciVergiNo.size() < 11 ? u"aliciVkno"_s : u"aliciTcKimlikNo"_s, f->AliciVergiNo);
            veri(s, u"tutar"_s, bossaSifirKurus(f->Tutar));
        }
    }

    if (BilancoyaTabi) {
        Kontrol.DEFTER_TIPI = u"Bilanço"_s;
        // The range runs from 1 January to the quarter's end, so the figures are cumulative: the
        // second quarter covers six months. The plan owns its accounts, and the pointers taken
        // from it below are valid only while it lives.
        const std::unique_ptr<TMuhasebeHesapPlani> plan =
            GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, false, QDate(Yil, 1, 1), bitis);
        TXMLBolumu *gt = ekler->Bolumler->HizliEkle(Sirket ? u"tdhpGelirTablosu"_s : u"ayrintiliGelirTablosu"_s);
        for (int i = 0; i < plan->Count(); ++i) {
            const TMuhasebeHesapKodu *h = plan->Items(i);
            // Only income statement lines with an amount and a declaration code are written; a
            // line without a code could not be identified in the XML.
            if (h->TabloKodu != htkGelirTab || h->TabloDegeri == Currency() || h->BeyanKodu.trimmed().isEmpty())
                continue;
            TXMLBolumu *s = gt->Bolumler->HizliEkle(Sirket ? u"tdhpGelirTablosuSatiri"_s : u"AGTsatiri"_s);
            if (!Sirket) {
                veri(s, u"unvani"_s, unvan);
                veri(s, u"vkn"_s, vkn);
            }
            veri(s, u"kod"_s, h->BeyanKodu);
            veri(s, u"cd"_s, TutarMetni(h->TabloDegeri));
        }
        const auto d = [&plan](const char *k) { return TabloDegeriBul(plan.get(), QString::fromLatin1(k)); };
        // Here DONEM_ICI_MAL holds sales, accounts 600 and 601, while the operating books below
        // put their purchases into it. Whoever shows it must look at DEFTER_TIPI.
        Kontrol.DONEM_ICI_MAL = d("600") + d("601");
        Kontrol.GIDERLER = d("63") + d("65") + d("66") + d("68");
        Kontrol.DONEM_ICI_GELIRLER = d("602");
        Kontrol.SATIS_IADELERI = d("61");
        Kontrol.NET_SATISLAR = d("61A") + d("64") + d("67");
        Kontrol.SATILAN_MAL_MALIYETI = d("62");
        const Currency sonuc = d("69");
        if (sonuc > Currency())
            Kontrol.KAR = sonuc;
        else
            Kontrol.ZARAR = MutlakTutar(sonuc);
    } else {
        // Value-initialised because, with a Stream, the run goes on after a failed preparation and
        // the amounts are read below all the same.
        TIsletmeOzetTutarlari o{};
        QString hata;
        if (!IsletmeHesapOzetiHazirla(FirmaKodu, Yil, hotMali, o, bitis, QDate(Yil, 1, 1), &hata)) {
            BeyannameHataListesi() << hata;
            if (!Stream)
                return false;
        }
        // Professional books set no cost of goods, so SATILAN_MAL_MALIYETI keeps its reset value
        // and no gross margin is worked out for them.
        if (Beyan.SMeslek) {
            Kontrol.DEFTER_TIPI = u"SMeslek"_s;
            TXMLBolumu *s = ekler->Bolumler->HizliEkle(u"serbestMeslekKazanclari"_s)
                                ->Bolumler->HizliEkle(u"serbestMeslekKazanci"_s);
            veri(s, u"unvan"_s, unvan);
            veri(s, u"vkn"_s, vkn);
            veri(s, u"faaliyetTuru"_s, firma.Genel.FaaliyetKodu);
            veri(s, u"gayriSafiHasilat"_s, bossaSifirKurus(o[ioGelirArtiMalSatis]));
            veri(s, u"indirilecekGider"_s, bossaSifirKurus(o[ioGiderArtiMalAlis]));
            veri(s, u"kar"_s, bossaSifirKurus(o[ioKar]));
            veri(s, u"zarar"_s, bossaSifirKurus(o[ioZarar]));
            veri(s, u"kesilen"_s, TutarMetni(o[ioGVTevkifat]));
            Kontrol.GIDERLER = o[ioGiderArtiMalAlis];
            Kontrol.DONEM_ICI_GELIRLER = o[ioGelirArtiMalSatis];
            Kontrol.NET_SATISLAR = o[ioGelirArtiMalSatis];
        } else {
            Kontrol.DEFTER_TIPI = u"İşletme"_s;
            TXMLBolumu *s =
                ekler->Bolumler->HizliEkle(u"isletmeHesapOzetleri"_s)->Bolumler->HizliEkle(u"isletmeHesapOzeti"_s);
            veri(s, u"unvani"_s, unvan);
            veri(s, u"vkn"_s, vkn);
            veri(s, u"donemBasiEM"_s, bossaSifir(o[ioDonemBasi]));
            veri(s, u"donemIciSE"_s, bossaSifir(o[ioNetAlis]));
            veri(s, u"gider"_s, bossaSifir(o[ioGiderler] + o[ioAmortisman]));
            veri(s, u"donemIciEEH"_s, bossaSifir(o[ioNetSatis]));
            veri(s, u"digerGelir"_s, bossaSifir(o[ioGelirler]));
            veri(s, u"donemSonuE"_s, bossaSifir(o[ioDonemSonuStok]));
            veri(s, u"zarar"_s, bossaSifirKurus(o[ioZarar]));
            veri(s, u"kar"_s, bossaSifirKurus(o[ioKar]));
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
            // NET_ALISLAR already contains the opening stock, so only the closing stock has to
            // come off: an opening stock of 100, net purchases of 400 and a closing stock of 150
            // give 500 - 150 = 350. Both fields must be set before this line.
            Kontrol.SATILAN_MAL_MALIYETI = Kontrol.NET_ALISLAR - Kontrol.DONEM_SONU_STOK;
        }
        // For these books the result of the summary replaces the declaration's profit and loss set
        // at the top, so Kontrol shows what the books say.
        Kontrol.KAR = o[ioKar];
        Kontrol.ZARAR = o[ioZarar];
    }
    // The test keeps yuzde from dividing by zero. Each ratio is set only when its own amount is
    // positive and otherwise keeps its reset value. Net sales of 500 with a cost of 350 give a
    // margin of 30; a cost above the sales gives a negative one, such as -20 for 1,000 and 1,200.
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
        // A company's expenses are itemised here; a person's were already worked into the profit
        // or loss by the constructor.
        if (g.Genel_Toplam > Currency()) {
            TXMLBolumu *kb = ekler->Bolumler->HizliEkle(u"kanunenKabulEdilmeyenGiderler"_s);
            // Code 14 is the total of the thirteen items before it and not a further item. Code 13
            // is missing from the table because it belongs to the expenses with free text, written
            // below as giderTur.
            const std::pair<const char *, Currency> satirlar[] = {
                {"1", g.KVK_11}, {"2", g.VUK_Karsiliklar}, {"3", g.VUK_Reeskontlar},  {"4", g.VUK_Amortismanlar},
                {"5", g.K5510},  {"6", g.K6111},           {"7", g.BagisveYardimlar}, {"8", g.GVK75},
                {"9", g.KDV30d}, {"10", g.K6802},          {"11", g.MTV14},           {"12", g.IstisnaZarar},
                {"15", g.K6736}, {"14", g.KKEGToplam}};
            for (const auto &[k, tutar] : satirlar) {
                if (tutar <= Currency())
                    continue;
                TXMLBolumu *s = kb->Bolumler->HizliEkle(u"kanunenKabulEdilmeyenGiderlerSatiri"_s);
                veri(s, u"kod"_s, QString::fromLatin1(k));
                veri(s, u"tutar"_s, TutarMetni(tutar));
            }
            // Tested apart from the items above, so the block is written with whichever of the two
            // free-text amounts is positive.
            if (g.DigerToplam > Currency()) {
                TXMLBolumu *db = kb->Bolumler->HizliEkle(u"kanunenKabulEdilmeyenGiderlerDiger"_s);
                for (const auto &[tutar, aciklama] :
                     {std::pair{g.Diger, g.DigerAciklama}, std::pair{g.Diger2, g.Diger2Aciklama}}) {
                    if (tutar <= Currency())
                        continue;
                    TXMLBolumu *s = db->Bolumler->HizliEkle(u"kanunenKabulEdilmeyenGiderDiger"_s);
                    veri(s, u"giderTur"_s, u"13"_s);
                    veri(s, u"aciklama"_s, aciklama);
                    veri(s, u"tutar"_s, TutarMetni(tutar));
                }
            }
        }
    } else if (Beyan.Istisnalar.Count() > 0) {
        TXMLBolumu *ib = ekler->Bolumler->HizliEkle(u"istisnalar"_s);
        for (int i = 0; i < Beyan.Istisnalar.Count(); ++i) {
            const TGeciciVergi_Istisna *n = Beyan.Istisnalar.Items(i);
            TXMLBolumu *s = ib->Bolumler->HizliEkle(u"istisna"_s);
            veri(s, u"istisnaTuru"_s, n->Turu);
            // One of the two amounts is written, the profit first. The constructor drops entries
            // where both are zero, so the other branch normally has a loss to write.
            if (n->Kar > Currency())
                veri(s, u"kar"_s, bossaSifirKurus(n->Kar));
            else
                veri(s, u"zarar"_s, bossaSifirKurus(n->Zarar));
        }
    }

    // A check has built the whole document too, because Kontrol is filled along the way; the tree
    // is then simply dropped. Otherwise the result is that of the write itself, to the Stream or
    // to the file named by DosyaAdi.
    if (!SadeceKontrol) {
        if (Stream)
            return belge.YiginKaydet(Stream, false);
        return belge.Kaydet();
    }
    return true;
}

} // namespace GeciciBeyan
