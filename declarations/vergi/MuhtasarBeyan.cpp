/*
 * Builds the withholding tax declaration of a firm for one month or quarter and writes it as XML
 * to a file or a caller's stream. Control starts in MuhtasarXmlOlustur, which fixes the period,
 * has the summary totals prepared, gathers the payment rows with MuhtasarOdemeListesi and hands
 * both to MuhtasarXmlYaz. That function checks the data first, then builds the XML tree section by
 * section and saves it last. Messages collect in the shared BeyannameHataListesi. A missing stream
 * makes a failed data check stop the work, while with a stream most checks only record their
 * message and the build goes on.
 */
#include "declarations/vergi/MuhtasarBeyan.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/beyanname/BasitXml.h"
#include "declarations/vergi/VergiDegerleri.h"
#include "firms/firma/FirmaBilgileri.h"
#include "firms/firma/FirmaYukle.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace MuhtasarBeyan {

namespace {

// Separates the lines inside the multi-line fields AdiAdresi and VergiDairesiNo.
const QString kCR = u"\r"_s;

QString turKodu(int tur)
{
    // Padding to three digits (22 becomes "022") lets the later text sort follow numeric order and
    // lets rows be compared with literals such as u"041".
    return QString::number(tur).rightJustified(3, u'0');
}

// The document kind word of a record: by its kind and number, unless the record names its kind.
QString belgeTuruMetni(int tur, const QString &belgeNo, int belgeTuru)
{
    // The positions 1 to 5 agree with the table in BelgeTuruKodu, which turns the word back into
    // its number. Position 0 is never read here because the range check excludes it.
    static const char *const adlar[] = {"", "S.Makbuzu", "M.Makbuzu", "G.Makbuzu", "Fatura", "Diğer"};
    if (belgeTuru >= 1 && belgeTuru <= 5)
        return QString::fromUtf8(adlar[belgeTuru]);
    const QString no = belgeNo.trimmed();
    if (tur == 21 || tur == 22 || tur == 231 || tur == 232 || tur == 1513)
        return u"S.Makbuzu"_s;
    // Rent with no document number, or with the word KONTRAT in its place, counts as undocumented.
    // "Yok" later becomes code 0, and the XML then carries no document date or number for the row.
    if (tur == 41 || tur == 42 || tur == 1514)
        return (no.isEmpty() || no == u"KONTRAT"_s) ? u"Yok"_s : u"Diğer"_s;
    if (tur >= 91 && tur <= 96)
        return u"M.Makbuzu"_s;
    if (tur == 145 || tur == 146)
        return u"G.Makbuzu"_s;
    // An empty result also ends up as code 0 in BelgeTuruKodu, just like "Yok".
    return no.isEmpty() ? QString() : u"Diğer"_s;
}

// A payee of the firm record (landlord, accountant) for a row the current accounts left without one.
void kisiyiDoldur(TMuhtasarOdemeSatiri &s, const QString &adi, const QString &adres1, const QString &adres2,
                  const QString &vd, const QString &vergiNo)
{
    // Each field is tested on its own, so whatever the row already holds survives and only the
    // gaps are filled. A name-and-address text of at most one line counts as a gap.
    if (SatirSayisi(s.AdiAdresi) <= 1)
        s.AdiAdresi = adi + kCR + adres1 + kCR + adres2;
    if (s.VergiDairesiNo.trimmed().isEmpty())
        s.VergiDairesiNo = vd + kCR + vergiNo;
    if (s.AdiSoyadi.trimmed().isEmpty())
        s.AdiSoyadi = adi.trimmed();
    if (s.VergiNo.trimmed().isEmpty())
        s.VergiNo = vergiNo;
    // With both address parts empty this stores a single space. The check in MuhtasarXmlYaz trims
    // before testing, so such a row is still reported as lacking an address.
    if (s.Adres.trimmed().isEmpty())
        s.Adres = adres1 + u" "_s + adres2;
}

// Amount text of the declaration: "#.##", blank for 0.
QString tutar(Currency c)
{
    return TutarMetni(c);
}

// The value element, left out when blank.
void oge(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Bolumler->VeriEkle(ad, deger);
}

// "Stop": the message, and false without a stream.
bool dur(const QString &mesaj, QIODevice *Stream)
{
    BeyannameHataListesi() << mesaj;
    // The result tells the caller whether to carry on: true with a stream, so that all gaps can be
    // gathered in one run, false without one, so that no file is written from incomplete data.
    return Stream != nullptr;
}

} // namespace

// The code is the position of the word in the table, so the order of the entries must not change:
// "Fatura" gives "4". The match is exact, and an empty or unknown word gives "0", the same as
// "Yok".
QString BelgeTuruKodu(const QString &BelgeTuru)
{
    static const char *const adlar[] = {"Yok", "S.Makbuzu", "M.Makbuzu", "G.Makbuzu", "Fatura", "Diğer"};
    for (int i = 0; i < 6; ++i)
        if (BelgeTuru == QString::fromUtf8(adlar[i]))
            return QString::number(i);
    return u"0"_s;
}

// Reads the withholding records dated from bas to bit, both days included, merges some of them,
// then fills in payee details in two passes: first from the current accounts, then from the firm
// or branch record for rent and self-employment rows still without a payee. An invalid date gives
// an empty list.
QList<TMuhtasarOdemeSatiri> MuhtasarOdemeListesi(const QString &FirmaKodu, int Yil, const QDate &bas,
                                                 const QDate &bit)
{
    QList<TMuhtasarOdemeSatiri> liste;
    if (!bas.isValid() || !bit.isValid())
        return liste;
    const QString klasor = VergiFirmaKlasoru(FirmaKodu, Yil);
    for (const QVariantMap &k : VergiTablosuSatirlari(u"PEL_MUHTASAR"_s, FirmaKodu, Yil)) {
        const QDate tarih = k.value(u"TARIH"_s).toDate();
        if (!tarih.isValid() || tarih < bas || tarih > bit)
            continue;
        const int kayitliTur = SatirTamsayisi(k, u"ALAN_NO"_s);
        // Kinds 1513 and 1514 are folded into 22 and 41 before the upper limit is tested; the
        // other way round they would be dropped as greater than 213. The recorded kind is kept
        // because the address number below still depends on it.
        const int tur = kayitliTur == 1513 ? 22 : kayitliTur == 1514 ? 41 : kayitliTur;
        if (tur > 213)
            continue;
        const QString kod = turKodu(tur);
        const QString sahibi = SatirMetni(k, u"STOPAJ_SAHIBI_KODU"_s).trimmed();
        const QString sube = SatirMetni(k, u"SUBE_KODU"_s).trimmed();
        // This pointer reaches into the list, and an append may move the elements, so it is looked
        // up afresh for each record and not kept beyond it.
        TMuhtasarOdemeSatiri *s = nullptr;
        // interest and repo payments come as one row per payee and branch
        if (tur == 101 || tur == 102 || tur == 103 || tur == 111 || tur == 121)
            for (TMuhtasarOdemeSatiri &o : liste)
                if (o.TurKodu == kod && o.StopajSahibiKodu == sahibi && o.SubeKodu == sube) {
                    s = &o;
                    break;
                }
        // Kinds outside the merged group always arrive here, so each of their records gets a row
        // of its own.
        if (!s) {
            liste.append(TMuhtasarOdemeSatiri());
            s = &liste.last();
            s->TurKodu = kod;
            s->StopajSahibiKodu = sahibi;
            s->SubeKodu = sube;
        }
        // Amounts add up while the document fields below are overwritten. Two records of kind 101
        // with gross 100 and 50 for the same payee and branch give one row of 150 carrying the
        // document number and date of the record read last.
        s->Brut += SatirTutari(k, u"BRUT"_s);
        s->Stopaj += SatirTutari(k, u"STOPAJ"_s);
        s->Fon += SatirTutari(k, u"FON"_s);
        const QString belgeNo = SatirMetni(k, u"BELGE_NO"_s);
        s->BelgeTuru = belgeTuruMetni(tur, belgeNo, SatirTamsayisi(k, u"BELGE_TURU"_s));
        s->BelgeTarihi = tarih;
        s->BelgeNo = belgeNo;
        s->KDVTevkifati = QString::number(SatirTamsayisi(k, u"KDV_TEVKIFATI"_s));
        // Rent recorded as 1514 takes its address number from the branch through AdresNumarasiAl;
        // other records bring their own.
        if (kayitliTur == 1514) {
            QString no;
            AdresNumarasiAl(klasor, sube, no);
            s->AdresNo = no;
        } else {
            s->AdresNo = SatirMetni(k, u"ADRES_NO"_s).trimmed();
        }
    }
    // Rows without a payee code are dropped, except rent (041) and self-employment (022), which
    // can still get their payee from the firm record below.
    liste.removeIf([](const TMuhtasarOdemeSatiri &s) {
        return s.TurKodu != u"041"_s && s.TurKodu != u"022"_s && s.StopajSahibiKodu.isEmpty();
    });
    // A stable sort keeps records of the same kind in the order in which they were read.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TMuhtasarOdemeSatiri &a, const TMuhtasarOdemeSatiri &b) { return a.TurKodu < b.TurKodu; });

    // Index of the current accounts by tax or identity number, the value STOPAJ_SAHIBI_KODU is
    // matched against. If two accounts share a number, the one read later replaces the earlier
    // one; accounts without a number are left out.
    QHash<QString, QVariantMap> cariler;
    for (const QVariantMap &c : VergiTablosuSatirlari(u"PEL_CARILER"_s, FirmaKodu, Yil)) {
        const QString no = SatirMetni(c, u"VERGI_TC_NO"_s).trimmed();
        if (!no.isEmpty())
            cariler.insert(no, c);
    }
    for (TMuhtasarOdemeSatiri &s : liste) {
        const auto c = cariler.constFind(s.StopajSahibiKodu);
        if (s.StopajSahibiKodu.isEmpty() || c == cariler.cend())
            continue;
        const QString unvan = SatirMetni(*c, u"UNVANI"_s);
        QString adres = SatirMetni(*c, u"IS_TAM_ADRES"_s);
        if (adres.trimmed().isEmpty())
            adres = SatirMetni(*c, u"IKAMET_TAM_ADRES"_s);
        const QString no = SatirMetni(*c, u"VERGI_TC_NO"_s).trimmed();
        s.AdiAdresi = unvan + kCR + adres;
        s.VergiDairesiNo = SatirMetni(*c, u"VERGI_DAIRESI"_s) + kCR + no;
        s.AdiSoyadi = unvan;
        s.VergiNo = no;
        s.Adres = adres;
    }

    // rent of the head office from the firm's landlord, self-employment without a payee from its accountant
    const QList<QVariantMap> firma = VergiTablosuSatirlari(u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    // Only the first firm record is used. Without one, the rows keep whatever the current accounts
    // gave them.
    if (!firma.isEmpty()) {
        const QVariantMap &f = firma.first();
        const auto m = [&f](const char *s) { return SatirMetni(f, QString::fromLatin1(s)); };
        for (TMuhtasarOdemeSatiri &s : liste) {
            // Rent is tested by its blank name, so a row whose payee code matched no account is
            // filled too. Self-employment is tested by its empty payee code, so an unmatched code
            // there stays without a name and is reported by MuhtasarXmlYaz if the row has an
            // amount.
            if (s.TurKodu == u"041"_s && s.AdiSoyadi.trimmed().isEmpty()) {
                if (s.SubeKodu.isEmpty() || s.SubeKodu == u"MERKEZ"_s) {
                    kisiyiDoldur(s, m("KIRA_MAL_SAH_ADI_SOYADI"), m("KIRA_MAL_SAH_ADRES_1"),
                                 m("KIRA_MAL_SAH_ADRES_2"), m("KIRA_MAL_SAH_VD"), m("KIRA_MAL_SAH_VERGI_NO"));
                } else {
                    // A branch has its own landlord. If its record can't be loaded, the row stays
                    // as it is rather than taking the head office's landlord.
                    const TSubeBilgileri sube(klasor, s.SubeKodu);
                    if (sube.Yuklendi())
                        kisiyiDoldur(s, sube.Kira.MalSahibiAdiSoyadi, sube.Kira.MalSahibiAdres1,
                                     sube.Kira.MalSahibiAdres2, sube.Kira.MalSahibiVergiDairesi,
                                     sube.Kira.MalSahibiVergiNo);
                }
            } else if (s.TurKodu == u"022"_s && s.StopajSahibiKodu.isEmpty())
                kisiyiDoldur(s, m("SMMM_ADI_SOYADI"), m("SMMM_ADRES1"), m("SMMM_ADRES2"), m("SMMM_VERGI_DAIRESI"),
                             m("SMMM_VERGI_KIMLIK_NO"));
        }
    }
    return liste;
}

// Returns false if the period is unusable or a check stops the run, otherwise the result of
// MuhtasarXmlYaz. With SadeceKontrol the whole build runs but nothing is saved.
bool MuhtasarXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol)
{
    // Cleared here and not in MuhtasarXmlYaz, so a direct call to that function adds to the
    // messages already in the list.
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    const bool ucAylik = TFirmaBilgileri(FirmaYolu).BeyannameDonemleri.Muhtasar == FirmaSubeBilgileri::bdUcAylik;
    // A quarterly declaration is named by the last month of its quarter. Month 5 is refused
    // without a stream; with one, the message is recorded and the run continues.
    if (ucAylik && Ay != 3 && Ay != 6 && Ay != 9 && Ay != 12) {
        BeyannameHataListesi() << u"Beyanname dönemi geçerli değil."_s;
        if (!Stream)
            return false;
    }
    // Unlike the quarter check, this one also ends the run when there is a stream, and it leaves
    // no message for a monthly filer.
    if (Ay < 1 || Ay > 12)
        return false;
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(Ay, Yil, ucAylik, false, false);
    if (donem.GercekDonem < 1)
        return false;
    QDate bas, bit;
    MuhtasarDonemi(donem.GercekDonem, Yil, ucAylik, bas, bit);
    TMuhtasarVerisi ozet;
    MuhtasarBilgileriniHazirla(QDir::cleanPath(FirmaYolu), bas, bit, u"MERKEZ"_s, false, ozet);
    const QList<TMuhtasarOdemeSatiri> odemeler = MuhtasarOdemeListesi(FirmaKodu, Yil, bas, bit);
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    // The folder is needed only when a file will be saved, so a check or a stream run doesn't
    // create it.
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return MuhtasarXmlYaz(klasor, ozet, odemeler, Stream, ucAylik, SadeceKontrol, FirmaKodu, Yil, donem);
}

// UcAylik picks the field names of the employee counts, while the period word in the header comes
// from the firm record. MuhtasarXmlOlustur derives its argument from that same setting; another
// caller has to keep the two in agreement.
bool MuhtasarXmlYaz(const QString &Klasor, const TMuhtasarVerisi &Ozet, const QList<TMuhtasarOdemeSatiri> &Odemeler,
                    QIODevice *Stream, bool UcAylik, bool SadeceKontrol, const QString &FirmaKodu, int Yil,
                    const TXMLBeyannameDonemi &Donem)
{
    // a payment, even one without tax, names its payee
    for (const TMuhtasarOdemeSatiri &s : Odemeler) {
        // A row with gross 100 and no tax is checked here although the payment section below
        // leaves it out.
        if (s.Brut + s.Stopaj == Currency())
            continue;
        if (s.AdiSoyadi.trimmed().isEmpty() &&
            !dur(u"Ödeme Bildirimleri listesinde \"Adı-Soyadı\" bilgisi eksik."_s, Stream))
            return false;
        if (s.VergiNo.trimmed().isEmpty() &&
            !dur(u"Ödeme Bildirimleri listesinde \"T.C.Kimlik veya Vergi numarası\" eksik."_s, Stream))
            return false;
        if (s.Adres.trimmed().isEmpty() && !dur(u"Ödeme Bildirimleri listesinde \"Adres\" bilgisi eksik."_s, Stream))
            return false;
    }

    // Both SGK tables are read for the whole year and narrowed to the rows whose DONEM equals the
    // XML month of the period.
    QList<QVariantMap> calisanlar, isyerleri;
    for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_MUHTASAR_EK_CALISAN"_s, FirmaKodu, Yil))
        if (SatirTamsayisi(r, u"DONEM"_s) == Donem.XMLAy)
            calisanlar << r;
    for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_MUHTASAR_EK_ISYERI"_s, FirmaKodu, Yil))
        if (SatirTamsayisi(r, u"DONEM"_s) == Donem.XMLAy)
            isyerleri << r;

    bool ucretVar = false;
    for (int i = 0; i < 11; ++i) {
        // toInt gives 0 for blank or non-numeric text, so unused slots fall outside 11 to 16, and
        // "011" counts as 11.
        const int tur = Ozet.OdemeTurleri[size_t(i)].trimmed().toInt();
        ucretVar = ucretVar || (tur >= 11 && tur <= 16);
    }
    if (ucretVar && calisanlar.isEmpty() &&
        !dur(u"SGK Eki'nin doldurulup kayıt edilmesi gerekmektedir."_s, Stream))
        return false;

    const TFirmaBilgileri firma(VergiFirmaKlasoru(FirmaKodu, Yil));
    if (!firma.Yuklendi())
        return false;
    // The identity check stands first in the condition so that it runs with a stream as well; only
    // its power to stop the run depends on the stream.
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    const QString kod = u"MUH"_s;
    const int versiyon = 35;
    TXMLBelge belge(u"1.0"_s, u"ISO-8859-9"_s);
    belge.DosyaAdi = BeyannameXmlDosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, kod, versiyon, Donem.XMLDonem);
    const bool ucAylikBeyan = firma.BeyannameDonemleri.Muhtasar == FirmaSubeBilgileri::bdUcAylik;
    TXMLBolumu *kok = BeyannameBasligiEkle(belge.Bolumler, firma, kod, versiyon,
                                           ucAylikBeyan ? u"3aylik"_s : u"aylik"_s, Donem, false);
    // this declaration knows the declarant only as the taxpayer or another person
    TXMLBolumu *genel = kok->Bolumler->Bolum(kok->Bolumler->Bul(u"genel"_s));
    // Relies on BeyannameBasligiEkle having already created the genel and hsv sections and the
    // sifat parameter, whose value is replaced here.
    TXMLBolumu *hsv = genel->Bolumler->Bolum(genel->Bolumler->Bul(u"hsv"_s));
    hsv->Parametreler.Deger(hsv->Parametreler.Bul(u"sifat"_s))->Deger =
        firma.BeyannameSifati.Sifat == 0 ? u"kendisi"_s : u"diger"_s;

    // Index 11 holds the totals; the individual payment kinds occupy 0 to 10, which is why the
    // loops stop before 11.
    const Currency toplamBrut = Ozet.Matrahlar[11];
    const Currency toplamKesinti = Ozet.Vergiler[11];
    const Currency damga = Ozet.Tutar(2);

    TXMLBolumu *ozel = kok->Bolumler->HizliEkle(u"ozel"_s);
    ozel->Veriler.HizliEkle(u"beyanimVarYok"_s, u"1"_s);
    TXMLBolumu *matrahlar = ozel->Bolumler->HizliEkle(u"matrahBildirimleri"_s);
    if (toplamBrut > Currency()) {
        for (size_t i = 0; i < 11; ++i) {
            const Currency brut = Ozet.Matrahlar[i], kesinti = Ozet.Vergiler[i];
            // A slot is skipped only if its kind is blank and neither amount is positive, so an
            // amount without a kind still reaches the XML.
            if (Ozet.OdemeTurleri[i].trimmed().isEmpty() && brut <= Currency() && kesinti <= Currency())
                continue;
            TXMLBolumu *m = matrahlar->Bolumler->HizliEkle(u"matrahBildirimi"_s);
            oge(m, u"turKodu"_s, Ozet.OdemeTurleri[i]);
            oge(m, u"gayrisafiTutar"_s, BossaSifirYaz(tutar(brut)));
            oge(m, u"kesintiTutari"_s, BossaSifirYaz(tutar(kesinti)));
        }
    } else {
        // With no positive gross total the section still gets one entry, of kind 151 with zero
        // amounts.
        TXMLBolumu *m = matrahlar->Bolumler->HizliEkle(u"matrahBildirimi"_s);
        oge(m, u"turKodu"_s, u"151"_s);
        oge(m, u"gayrisafiTutar"_s, u"0"_s);
        oge(m, u"kesintiTutari"_s, u"0"_s);
    }
    oge(ozel, u"toplamGayrisafiTutar"_s, BossaSifirKurusYaz(tutar(toplamBrut)));
    oge(ozel, u"toplamKesintiTutari"_s, BossaSifirKurusYaz(tutar(toplamKesinti)));
    oge(ozel, u"terkinSonrasiTutar"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(19))));
    TXMLBolumu *mahsuplar = ozel->Bolumler->HizliEkle(u"mahsuplar"_s);
    oge(mahsuplar, u"tevkifatTutari"_s, BossaSifirYaz(tutar(Ozet.Tutar(8))));
    oge(mahsuplar, u"gelirVergisi"_s, BossaSifirYaz(tutar(Ozet.Tutar(1))));
    oge(mahsuplar, u"mahsupToplami"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(9))));
    // A positive gross total is enough to create this section, so with gross 500 and no stamp tax
    // it is present but empty.
    if (toplamBrut > Currency() || damga > Currency()) {
        TXMLBolumu *dv = ozel->Bolumler->HizliEkle(u"damgaVergileri"_s);
        if (damga > Currency())
            oge(dv, u"tevkifatDamgaVergisi"_s, BossaSifirYaz(tutar(damga)));
    }

    TXMLBolumu *odemeler = ozel->Bolumler->HizliEkle(u"odemeBildirimleri"_s);
    for (const TMuhtasarOdemeSatiri &s : Odemeler) {
        // Only payments with tax or fund withheld are listed; the untaxed ones count in the totals
        // alone.
        if (s.Stopaj + s.Fon == Currency())
            continue;
        TXMLBolumu *o = odemeler->Bolumler->HizliEkle(u"odemeBildirimi"_s);
        TAdiSOyadi ad;
        AdSoyadAyir(s.AdiSoyadi, 30, ad);
        oge(o, u"soyadi"_s, ad.Soyadi);
        oge(o, u"adi"_s, ad.Adi);
        oge(o, u"adres"_s, s.Adres);
        const QString no = s.VergiNo.trimmed();
        // The length decides the element: a 10-character number is written as vkno, one of 11 or
        // more as tcKimlikNo.
        oge(o, no.size() < 11 ? u"vkno"_s : u"tcKimlikNo"_s, no);
        oge(o, u"turKodu"_s, s.TurKodu);
        oge(o, u"gayrisafiTutar"_s, BossaSifirYaz(tutar(s.Brut)));
        const QString belgeTuru = BelgeTuruKodu(s.BelgeTuru);
        oge(o, u"odemeTur"_s, belgeTuru);
        if (belgeTuru != u"0"_s) {
            oge(o, u"odemeTarih"_s, TarihXmlMetni(s.BelgeTarihi));
            oge(o, u"odemeSeriSiraNo"_s, s.BelgeNo);
        }
        oge(o, u"kesintiTutari"_s, BossaSifirYaz(tutar(s.Stopaj)));
        // MuhtasarOdemeListesi stores a zero rate as the text "0", hence the comparison with that
        // text and not with an empty string.
        if (s.TurKodu == u"021"_s && s.KDVTevkifati.trimmed() != u"0"_s)
            oge(o, u"kdvTevkifati"_s, s.KDVTevkifati);
        oge(o, u"adresNo"_s, s.AdresNo);
    }

    // Set once an employee row with a valid period type is counted. The ekler section near the end
    // depends on it too.
    bool calisanYazildi = false;
    {
        struct TSayilar
        {
            int Asgari = 0, Diger = 0, GVMuaf = 0, Tesvik = 0, Toplam = 0;
        };
        // Indexed by DONEM_TIPI: slot 0 holds the counts of a monthly declaration, slots 1 to 3
        // those of the three months of a quarter. The braces start all counts at zero.
        std::array<TSayilar, 4> sayilar{};
        for (const QVariantMap &r : calisanlar) {
            // Guards the array index below; a row of another type is ignored.
            const int tip = SatirTamsayisi(r, u"DONEM_TIPI"_s);
            if (tip < 0 || tip > 3)
                continue;
            const auto t = [&r](const char *a, const char *b) {
                return SatirTamsayisi(r, QString::fromLatin1(a)) + SatirTamsayisi(r, QString::fromLatin1(b));
            };
            TSayilar &s = sayilar[size_t(tip)];
            s.Asgari += t("ASGARI_KADIN", "ASGARI_ERKEK");
            s.Diger += t("DIGER_KADIN", "DIGER_ERKEK");
            s.GVMuaf += t("GVMUAF_KADIN", "GVMUAF_ERKEK");
            s.Tesvik += t("SGKMUAF_KADIN", "SGKMUAF_ERKEK");
            calisanYazildi = true;
        }
        if (calisanYazildi) {
            // The total covers minimum-wage and other employees only. With 3 and 2 of them and 1
            // under Tesvik, it is 5, not 6.
            for (TSayilar &s : sayilar)
                s.Toplam = s.Asgari + s.Diger;
            TXMLBolumu *c = ozel->Bolumler->HizliEkle(u"calisanIsciler"_s);
            const auto veri = [c](const QString &ad, int n) { c->Veriler.HizliEkle(ad, QString::number(n)); };
            if (UcAylik) {
                // n serves both as the slot and as the suffix of the field name, so month 2 reads
                // slot 2 and writes asgariUcAylikAy2.
                for (int n = 1; n <= 3; ++n) {
                    const TSayilar &s = sayilar[size_t(n)];
                    const QString ay = QString::number(n);
                    veri(u"asgariUcAylikAy"_s + ay, s.Asgari);
                    veri(u"digerUcAylikAy"_s + ay, s.Diger);
                    veri(u"istisnaVeTesvikKapsamiUcAylikAy"_s + ay, s.Tesvik);
                    veri(u"toplamUcAylikAy"_s + ay, s.Toplam);
                }
                // A second loop puts the three gvMuaf values after the other counts of all three
                // months.
                for (int n = 1; n <= 3; ++n)
                    veri(u"gvMuafUcAylikAy"_s + QString::number(n), sayilar[size_t(n)].GVMuaf);
            } else {
                const TSayilar &s = sayilar[0];
                veri(u"asgariUcretli"_s, s.Asgari);
                veri(u"digerUcretli"_s, s.Diger);
                veri(u"istisnaVeTesvikKapsamindakiUcretli"_s, s.Tesvik);
                veri(u"toplam"_s, s.Toplam);
                veri(u"gvMuaf"_s, s.GVMuaf);
            }
        }
    }

    oge(ozel, u"matrah"_s, BossaSifirKurusYaz(tutar(toplamBrut)));
    oge(ozel, u"tahakkukEden"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(11))));
    oge(ozel, u"mahsup"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(9))));
    oge(ozel, u"odenecek"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(13))));
    oge(ozel, u"iadeEdilecek"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(20))));
    if (Ozet.Tutar(5) > Currency())
        oge(ozel, u"odenecekDamgaVergisi"_s, BossaSifirKurusYaz(tutar(Ozet.Tutar(5))));

    // Workplaces are written only along with employee counts; without a counted employee row they
    // are left out even if the table has some.
    if (calisanYazildi) {
        TXMLBolumu *ekler = ozel->Bolumler->HizliEkle(u"ekler"_s);
        TXMLBolumu *sgk = ekler->Bolumler->HizliEkle(u"isyeriCalisanSGKBilgileri"_s);
        if (!isyerleri.isEmpty()) {
            TXMLBolumu *liste = sgk->Bolumler->HizliEkle(u"calisanlarinIsyeriBilgileri"_s);
            for (const QVariantMap &r : isyerleri) {
                TXMLBolumu *i = liste->Bolumler->HizliEkle(u"calisanlarinIsyeriBilgisi"_s);
                const auto m = [&r](const char *s) { return SatirMetni(r, QString::fromLatin1(s)).trimmed(); };
                // Passing through an integer drops leading zeros and spaces. Codes in which these
                // digits matter go through m, which keeps the text and only trims it.
                const auto n = [&r](const char *s) {
                    return QString::number(SatirTamsayisi(r, QString::fromLatin1(s)));
                };
                const auto t = [&r](const char *s) {
                    return BossaSifirYaz(tutar(SatirTutari(r, QString::fromLatin1(s))));
                };
                TXMLParametreListesi &v = i->Veriler;
                v.HizliEkle(u"isyeriTur"_s, n("ISYERI_TURU"));
                v.HizliEkle(u"isyeriKod"_s, m("ISYERI_KODU"));
                v.HizliEkle(u"yeniUnite"_s, m("SGK_ISYERI_YENI_UNITE"));
                v.HizliEkle(u"eskiUnite"_s, m("SGK_ISYERI_ESKI_UNITE"));
                v.HizliEkle(u"isyeriSiraNo"_s, m("SGK_ISYERI_SIRA_NO"));
                // Province and district codes are joined without a separator: "34" and "12" give
                // "3412".
                v.HizliEkle(u"ilIlce"_s, m("SGK_ISYERI_ILKODU") + m("SGK_ISYERI_ILCEKODU"));
                v.HizliEkle(u"altIsveren"_s, m("SGK_ISYERI_ALTISVERENKODU"));
                v.HizliEkle(u"toplamIsci"_s, n("TOPLAM_ISCI_SAYISI"));
                v.HizliEkle(u"ticaretSicilNo"_s, m("TIC_SIC_NO"));
                v.HizliEkle(u"ticaretSicilMudurluk"_s, n("TICARET_SICIL_MEMURLUGU"));
                v.HizliEkle(u"isyeriFaaliyetKod"_s, m("FAALIYET_KODU"));
                v.HizliEkle(u"isyeriAdi"_s, m("ISYERI_ADI"));
                v.HizliEkle(u"isyeriAdresNo"_s, m("ADRES_NUMARASI"));
                v.HizliEkle(u"isyeriMulkiyetDurum"_s, n("MULKIYET_DURUMU"));
                v.HizliEkle(u"gvMatrah"_s, t("GELIR_VERGISI_MATRAHI"));
                v.HizliEkle(u"gvKesinti"_s, t("GELIR_VERGISI"));
                v.HizliEkle(u"agi"_s, t("ASGARI_GECIM_INDIRIMI"));
            }
        }
    }

    // A check-only run ends here with true, even if messages were recorded while a stream was
    // given. Otherwise a stream takes precedence, and without one the tree is saved under the
    // DosyaAdi set above.
    if (!SadeceKontrol) {
        if (Stream)
            return belge.YiginKaydet(Stream, false);
        return belge.Kaydet();
    }
    return true;
}

} // namespace MuhtasarBeyan
