/*
 * Builds the yearly income tax declaration of one firm as an XML document. GelirXmlOlustur is the
 * entry: it clears the error list, settles the period and the kind of books, lets the
 * TYGVBeyannamesi constructor read the stored table rows into memory, and hands that object to
 * GelirXmlYaz. The writer turns the lists and figures into nested blocks in document order, and
 * fetches the balance sheet, income statement or business account summary itself. The
 * BilancoyaTabi flag must be the same for constructor and writer, because it decides both which
 * performance fields are filled and which are written. Problems are collected in
 * BeyannameHataListesi, and a given Stream lets the work go on where a file run would stop.
 */
#include "declarations/vergi/YGVBeyan.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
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
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace YGVBeyan {

namespace {

// First row of the table for this firm and year, or an empty map when there is none, so callers
// need no check of their own. Further rows are ignored; tables with several rows are read through
// VergiTablosuSatirlari directly.
QVariantMap ilkSatir(const QString &tablo, const QString &FirmaKodu, int Yil)
{
    const QList<QVariantMap> s = VergiTablosuSatirlari(tablo, FirmaKodu, Yil);
    return s.isEmpty() ? QVariantMap() : s.first();
}

// the absolute sum of the columns is not 0
bool dolu(const QVariantMap &s, const QStringList &sutunlar)
{
    // Absolute amounts are added so that opposite signs can't cancel: a profit of 100 beside a
    // value of -100 gives 200, and the row still counts as filled. Only the amount columns are
    // passed in, so a row holding nothing but a name or a description counts as empty.
    Currency t;
    for (const QString &c : sutunlar)
        t += MutlakTutar(SatirTutari(s, c));
    return t != Currency();
}

// Column names from a common prefix and their numeric endings: "TABLO_II_11_" with {5, 6, 7} gives
// TABLO_II_11_5, TABLO_II_11_6 and TABLO_II_11_7. The order of the numbers is kept, which matters
// to menkul and diger below, since they pick columns by position.
QStringList sutunlar(const QString &onek, std::initializer_list<int> sonlar)
{
    QStringList l;
    for (int n : sonlar)
        l << onek + QString::number(n);
    return l;
}

} // namespace

// Reads everything the declaration needs from the database once; afterwards the object is only
// read. Each section below checks whether its source row holds amounts and adds a list entry only
// then, because the writer opens many blocks by list count. Later sections reuse firmaAdi,
// faaliyet, sMeslek and ek, so these have to be worked out first.
TYGVBeyannamesi::TYGVBeyannamesi(const QString &FirmaKodu, int Yil, bool BilancoyaTabi)
{
    // These three rows feed nearly all sections: g has the main figures, e1 and e2 the numbered
    // form tables. Some form tables are split between e1 and e2, so check which of the two holds a
    // column before moving a read from one to the other.
    const QVariantMap g = ilkSatir(u"PEL_BYN_GELIR"_s, FirmaKodu, Yil);
    const QVariantMap e1 = ilkSatir(u"PEL_BYN_GELIR_EK1"_s, FirmaKodu, Yil);
    const QVariantMap e2 = ilkSatir(u"PEL_BYN_GELIR_EK2"_s, FirmaKodu, Yil);
    const auto t = [](const QVariantMap &s, const QString &c) { return SatirTutari(s, c); };
    const auto m = [](const QVariantMap &s, const QString &c) { return SatirMetni(s, c); };

    YMM.AdiSoyadi = TurkceBuyukHarfeCevir(m(g, u"YMM_ADI_SOYADI"_s));
    YMM.VergiNo = m(g, u"YMM_VERGI_KIMLIK_NO"_s);
    YMM.MuhurNo = m(g, u"YMM_MUHUR_NO"_s);
    YMM.TCKimlikNo = m(g, u"YMM_TC_KIMLIKNO"_s);
    YMM.EPosta = m(g, u"YMM_E_POSTA"_s);
    TelefonNoAyir(m(g, u"YMM_TELEFON_NO"_s), YMM.TelefonNo);

    // sMeslek is used twice: it decides whether an otherwise empty trading entry is added, and
    // which source the performance figures of a firm without a balance sheet come from.
    TFBModuller moduller;
    FirmaModulleriAl(FirmaKodu, Yil, moduller);
    const bool sMeslek = moduller.SMeslek;

    const QVariantMap f = ilkSatir(u"PEL_FIRMA_BILGILERI"_s, FirmaKodu, Yil);
    // The title wins; only when it is blank is the name put together from ADI and SOYADI. The
    // result stands in for a missing title in the firm's own trading row and names the first
    // professional earnings row.
    QString firmaAdi = m(f, u"UNVANI"_s).trimmed();
    if (firmaAdi.isEmpty())
        firmaAdi = m(f, u"ADI"_s).trimmed() + u" "_s + m(f, u"SOYADI"_s).trimmed();
    const QString faaliyet = m(f, u"FAALIYET_KODU"_s);
    // Maps the stored institution number to the code the declaration carries. The order is not
    // numeric: 2 becomes 101 and 1 becomes 102. A number outside the table, or a blank
    // registration number, adds no entry at all.
    static const QHash<int, QString> kurumlar = {{2, u"101"_s}, {1, u"102"_s}, {3, u"103"_s}, {4, u"104"_s}};
    const int kurum = SatirTamsayisi(f, u"ISVEREN_BAG_OLDUGU_KURUM"_s);
    const QString sicil = m(f, u"ISVEREN_SICIL_NO"_s);
    if (kurumlar.contains(kurum) && !sicil.trimmed().isEmpty()) {
        TYGV_BagliOlduguKurum *k = SosyalGuvenlikKurumlari.Add();
        k->KurumAdi = kurumlar.value(kurum);
        k->KurumNo = sicil;
    }
    // Chamber name and registration number are needed together; one without the other adds
    // nothing. The name is cut to its first 30 characters, the number is taken whole.
    const QString oda = m(f, u"ESNAF_ODA_ADI"_s), odaNo = m(f, u"ESNAF_ODA_SIC_NO"_s);
    if (!oda.trimmed().isEmpty() && !odaNo.trimmed().isEmpty()) {
        TYGV_BagliOlduguKurum *k = MeslekiTesekkuller.Add();
        k->KurumAdi = oda.left(30);
        k->KurumNo = odaNo;
    }

    // One code for all trading entries, chosen by the kind of books. It goes out as verilenEk, and
    // the writer attaches the matching papers under ekler: balance sheet and income statement for
    // 802, the business account summary for 801.
    const QString ek = BilancoyaTabi ? u"802"_s : u"801"_s;
    // Rows 11 and 12 are handled before row 10 because the test for row 10 looks at whether they
    // produced an entry. Their title, subject and share are taken as stored, without the fallbacks
    // that row 10 has.
    for (int satir : {11, 12}) {
        const QString o = u"TABLO_II_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {5, 6, 7})))
            continue;
        TYGV_TicariKazanc *k = TicariKazanclar.Add();
        k->Unvani = m(e1, o + u"2"_s);
        k->FaaliyetKonusu = m(e1, o + u"3"_s);
        k->PayOrani = t(e1, o + u"4"_s);
        k->Kar = t(e1, o + u"5"_s);
        k->Zarar = t(e1, o + u"6"_s);
        k->KesilenGelirVergisi = t(e1, o + u"7"_s);
        k->VerilenEk = ek;
    }
    // Row 10 is the firm's own trading row. It is added when row 11 or 12 was filled, when the
    // firm doesn't have the SMeslek module, or when the row has amounts of its own. A firm without
    // that module therefore gets an entry even if every amount is zero, while one with the module
    // and no trading figures gets none, and then no trading papers are attached either.
    if (TicariKazanclar.Count() > 0 || !sMeslek || dolu(e1, sutunlar(u"TABLO_II_10_"_s, {5, 6, 7}))) {
        TYGV_TicariKazanc *k = TicariKazanclar.Add();
        // A blank title or subject in the form falls back to the firm's own name and activity
        // code, so the entry can be written even if the user left those cells empty.
        k->Unvani = m(e1, u"TABLO_II_10_2"_s).trimmed().isEmpty() ? firmaAdi : m(e1, u"TABLO_II_10_2"_s);
        k->FaaliyetKonusu = m(e1, u"TABLO_II_10_3"_s).trimmed().isEmpty() ? faaliyet : m(e1, u"TABLO_II_10_3"_s);
        k->PayOrani = t(e1, u"TABLO_II_10_4"_s);
        // A share of zero is read as not entered and becomes 100, the whole. A stored 40 stays 40.
        if (k->PayOrani == Currency())
            k->PayOrani = Currency::Tamsayi(100);
        k->Kar = t(e1, u"TABLO_II_10_5"_s);
        k->Zarar = t(e1, u"TABLO_II_10_6"_s);
        k->KesilenGelirVergisi = t(e1, u"TABLO_II_10_7"_s);
        k->VerilenEk = ek;
    }

    // Exemption codes with the e2 column each amount comes from. SadeceArti marks the one that is
    // taken only when positive; the others are taken whenever they aren't zero. An amount of -50
    // is therefore dropped under 301 but kept under 302.
    const struct
    {
        const char *Tur, *Sutun;
        bool SadeceArti;
    } istisnalar[] = {{"301", "D_ISTISNALAR_EGITIM", true},
                      {"302", "D_ISTISNALAR_SER_BOLGE", false},
                      {"303", "D_ISTISNALAR_4325_VE_4691", false},
                      {"304", "D_ISTISNALAR_BOS_TUTAR1", false},
                      {"305", "D_ISTISNALAR_BOS_TUTAR2", false}};
    for (const auto &i : istisnalar) {
        const Currency tutar = t(e2, QString::fromLatin1(i.Sutun));
        if (i.SadeceArti ? tutar <= Currency() : tutar == Currency())
            continue;
        TYGV_DigerIstisnaIndirimi *d = DigerIstisnaIndirimleri.Add();
        d->Turu = QString::fromLatin1(i.Tur);
        d->Tutari = tutar;
    }

    // Column 1 of each row holds the year of the loss, column 2 its amount, and both must be
    // present. A row with 2021 and 1500 becomes Kod "2021" and Tutar 1500; a year without an
    // amount, or an amount without a year, is passed over.
    for (int satir = 74; satir <= 78; ++satir) {
        const QString o = u"TABLO_X_%1_"_s.arg(satir);
        const int yil = SatirTamsayisi(e2, o + u"1"_s);
        const Currency tutar = t(e2, o + u"2"_s);
        if (yil == 0 || tutar == Currency())
            continue;
        TYGV_KazanctanIndirim *z = GecmisYilZararlari.Add();
        z->Kod = QString::number(yil);
        z->Tutar = tutar;
    }
    // The total is the stored one from the main row, not the sum of the entries just added, so
    // dropping a row in the loop above does not change it.
    MahsupEdGecmisYilZararToplam = t(g, u"MAH_ED_GECMIL_YIL_ZAR"_s);

    // Only row 39 is given the firm's name and a full share of 100. Row 40 keeps the defaults of a
    // new entry for both and carries just its subject and amounts.
    for (int satir : {39, 40}) {
        const QString o = u"TABLO_VI_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {3, 4, 5, 6, 7})))
            continue;
        TYGV_SMeslekKazanci *s = SMeslekKazanclari.Add();
        if (satir == 39) {
            s->AdiSoyadiUnvani = firmaAdi;
            s->PayOrani = Currency::Tamsayi(100);
        }
        s->FaaliyetKonusu = m(e1, o + u"2"_s);
        s->GayriSafiIrat = t(e1, o + u"3"_s);
        s->IndirilecekGiderler = t(e1, o + u"4"_s);
        s->Kar = t(e1, o + u"5"_s);
        s->Zarar = t(e1, o + u"6"_s);
        s->KesilenGelirVergisi = t(e1, o + u"7"_s);
    }

    // The test covers the four amount columns only, so a wage row with an employer or a duration
    // but no money in it is left out.
    for (int satir : {44, 45, 46}) {
        const QString o = u"TABLO_VII_%1_"_s.arg(satir);
        if (!dolu(e1, sutunlar(o, {5, 6, 7, 8})))
            continue;
        TYGV_UcretGeliri *u = UcretGelirleri.Add();
        u->IsvereninUnvani = m(e1, o + u"2"_s);
        u->EldeEdildigiSure = SatirTamsayisi(e1, o + u"3"_s);
        u->GayriSafiIrat = t(e1, o + u"5"_s);
        u->Indirimler = t(e1, o + u"6"_s);
        u->Matrah = t(e1, o + u"7"_s);
        u->KesilenGelirVergisi = t(e1, o + u"8"_s);
    }

    TYGV_GayrimenkulSermayeIratlari &gm = GayrimenkulSermayeIratlari;
    // Property income has a table of its own with one row per property. Without rows the whole
    // section keeps its defaults, including the figures from e1 and e2 read further down, and the
    // writer leaves gmsiBildirimi out because the count is 0.
    const QList<QVariantMap> gmsi = VergiTablosuSatirlari(u"PEL_BYN_GELIR_GMSI"_s, FirmaKodu, Yil);
    if (!gmsi.isEmpty()) {
        for (const QVariantMap &r : gmsi) {
            TYGV_GayrimenkulSermayeIradi *i = gm.Add();
            // Only the first letter of the kind counts, after trimming and Turkish upper-casing,
            // so that a small dotted i matches İ. M gives 1, İ gives 2, H gives 4, and anything
            // else, an empty text included, gives 3.
            const QString tur = TurkceBuyukHarfeCevir(m(r, u"TUR"_s).trimmed()).left(1);
            i->Turu = tur == u"M"_s ? u"1"_s : tur == u"İ"_s ? u"2"_s : tur == u"H"_s ? u"4"_s : u"3"_s;
            i->Adresi = m(r, u"BULUNDUGU_ADRES"_s);
            // Takes the part after the last hyphen: "A-B" gives "B". A text without a hyphen gives
            // an empty value, not the text itself.
            const QStringList il = m(r, u"IL_ILCE"_s).split(u'-');
            i->IlIlce = il.size() > 1 ? il.last() : QString();
            i->VergiDegeri = t(r, u"VERGI_DEGERI"_s);
            i->PayOrani = t(r, u"PAY_ORANI"_s);
            i->GayriSafiIrat = t(r, u"GAYRI_SAFI_IRAT"_s);
            i->KesilenGelirVergisi = t(r, u"KESILEN_GELIR_VERGISI"_s);
            i->EldeEdildigiSure = SatirTamsayisi(r, u"ELDE_EDILDIGI_SURE"_s);
            // The reference picks the total that belongs to the kind just set, so Turu must be
            // assigned before this point. Gross incomes of 1000 and 500 under kind 1 and 700 under
            // kind 2 leave ToplamMesken at 1500 and ToplamIsyeri at 700.
            Currency &toplam = i->Turu == u"1"_s   ? gm.ToplamMesken
                               : i->Turu == u"2"_s ? gm.ToplamIsyeri
                               : i->Turu == u"3"_s ? gm.ToplamDiger
                                                   : gm.ToplamHak;
            toplam += i->GayriSafiIrat;
        }
        const QString sekil = TurkceBuyukHarfeCevir(m(e1, u"TABLO_VIII_53_9"_s).trimmed());
        // Both spellings, with Ö and with plain O, select method 2. Every other text, an empty one
        // too, selects method 1. The choice is needed right below for Giderler and again in the
        // writer.
        gm.SafiIratTespitSekli = (sekil.startsWith(u"GÖ"_s) || sekil.startsWith(u"GO"_s)) ? u"2"_s : u"1"_s;
        gm.gayrisafiIratKGVToplamGSI = t(e1, u"TABLO_VIII_54_7"_s);
        gm.gayrisafiIratKGVToplamKGV = t(e1, u"TABLO_VIII_54_8"_s);
        gm.vergidenIstisnaEdilentutar = t(e1, u"TABLO_VIII_55_7"_s);
        gm.Kalan = t(e1, u"TABLO_VIII_56_7"_s);
        gm.MeskenGiderler = t(e2, u"G_MENKUL_MESKEN_AIT_GIDER"_s);
        gm.MeskenDisiGiderler = t(e2, u"G_MENKUL_MESKE_DISI_GIDER"_s);
        // Under method 1 the expenses are the sum of the two parts, for example 300 and 200 give
        // 500; under method 2 the figure comes from the form row. MeskenGiderler,
        // MeskenDisiGiderler and SafiIratTespitSekli must all be set before this.
        gm.Giderler =
            gm.SafiIratTespitSekli == u"1"_s ? gm.MeskenGiderler + gm.MeskenDisiGiderler : t(e1, u"TABLO_VIII_57_7"_s);
        gm.gecmisYilTahsilatGSI = t(e1, u"TABLO_VIII_53_7"_s);
        gm.gecmisYilTahsilatKGV = t(e1, u"TABLO_VIII_53_8"_s);
    }

    // Adds one securities income entry from four columns given in fixed order: gross income,
    // expense, net income, tax withheld. The kind and the withheld tax may come from other rows
    // than the first three amounts, hence the separate maps. Nothing is added when all four are
    // zero; absolute values keep opposite signs from cancelling.
    const auto menkul = [&](const QVariantMap &tur, const QString &turSutun, const QVariantMap &s,
                            const QStringList &dort, const QVariantMap &kgvSatiri) {
        const Currency a = t(s, dort.at(0)), b = t(s, dort.at(1)), c = t(s, dort.at(2)), d = t(kgvSatiri, dort.at(3));
        if (MutlakTutar(a) + MutlakTutar(b) + MutlakTutar(c) + MutlakTutar(d) == Currency())
            return;
        TYGV_MenkulSermayeIradi *i = MenkulSermayeIratlari.Add();
        i->Turu = m(tur, turSutun);
        i->GayriSafiIrat = a;
        i->IndirilecekGider = b;
        i->SafiIrat = c;
        i->fKesilenGelirVergisi = d;
    };
    // Row 61 is split between two tables: its description and first three amounts are in e1, its
    // withheld tax in e2. Rows 59 and 60 are wholly in e1, while row 62 and the fifth line below
    // are wholly in e2.
    for (int satir : {59, 60, 61}) {
        const QString o = u"TABLO_IX_%1_"_s.arg(satir);
        menkul(e1, o + u"2"_s, e1, sutunlar(o, {4, 5, 6, 7}), satir == 61 ? e2 : e1);
    }
    menkul(e2, u"TABLO_IX_62_2"_s, e2, sutunlar(u"TABLO_IX_62_"_s, {4, 5, 6, 7}), e2);
    menkul(e2, u"MENKUL_5_TUR"_s, e2,
           {u"MENKUL_5_GAYRISAFI"_s, u"MENKUL_5_IND_GIDERLER"_s, u"MENKUL_5_SAFI_IRAT"_s, u"MENKUL_5_G_V"_s}, e2);

    // Adds one entry of other earnings from e2. The four columns must come in the order gross,
    // deductions, net, tax withheld, since they are read by position; a line whose four amounts
    // are all zero is skipped even if it has a name.
    const auto diger = [&](const QString &ad, const QStringList &dort) {
        if (!dolu(e2, dort))
            return;
        TYGV_DigerKazanc *d = DigerKazanclar.Add();
        d->Unvani = m(e2, ad);
        d->GayriSafiKazanc = t(e2, dort.at(0));
        d->Indirimler = t(e2, dort.at(1));
        d->SafiKazanc = t(e2, dort.at(2));
        d->KesilenGelirVergisi = t(e2, dort.at(3));
    };
    for (int satir = 64; satir <= 67; ++satir) {
        const QString o = u"TABLO_X_%1_"_s.arg(satir);
        diger(o + u"2"_s, sutunlar(o, {3, 4, 5, 6}));
    }
    diger(u"DIGER_5_ADI_SOYADI"_s,
          {u"DIGER_5_GAYRISAFI"_s, u"DIGER_5_ISTS_GIDER_VE_IND"_s, u"DIGER_5_SAFI_KAZANC"_s, u"DIGER_5_G_V"_s});

    // The single withholdings are loaded only if the main row shows tax paid by withholding. With
    // a zero there the list stays empty even when the table has rows, and the writer attaches no
    // list of withholdings.
    if (t(g, u"KES_YOLUYLA_OD_VERGI"_s) != Currency()) {
        for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_BYN_GELIR_KESINTILER"_s, FirmaKodu, Yil)) {
            TYGV_Kesinti *k = KesintiListesi.Add();
            k->AdiSoyadi = m(r, u"ADI_SOYADI"_s);
            k->VergiNo = m(r, u"VERGI_TC_KIMLIK_NO"_s);
            k->KesintiTuru = m(r, u"VERGI_TURU"_s);
            const QDate bas = r.value(u"DONEMI_BASLANGIC"_s).toDate(), bit = r.value(u"DONEMI_BITIS"_s).toDate();
            // Dates are stored as text with dots, the form ayYil later splits. A date that isn't
            // valid becomes empty, which makes the writer leave out the period of that entry.
            k->Donemi_Baslangic = bas.isValid() ? bas.toString(u"dd.MM.yyyy"_s) : QString();
            k->Donemi_Bitis = bit.isValid() ? bit.toString(u"dd.MM.yyyy"_s) : QString();
            k->OdemeTutari = t(r, u"ODENEN_TUTAR"_s);
            k->VergiTutari = t(r, u"VERGI_TUTARI"_s);
            KesintiListesi.ToplamVergi += k->VergiTutari;
        }
    }

    // Deduction codes with their e1 columns. Each amount that isn't zero becomes one entry, in the
    // order of this array: 500 in TABLO_II_17 gives TK_BAGKUR with 500. A new deduction needs only
    // a new pair here.
    const std::pair<const char *, const char *> indirimler[] = {{"TK_DIGER", "TABLO_II_20"},
                                                                {"TK_BAGKUR", "TABLO_II_17"},
                                                                {"TK_YATIRIM", "TABLO_II_18"},
                                                                {"TK_INDIRIM_TOP", "TABLO_II_21"},
                                                                {"SM_BAGKUR", "TABLO_VI_42_5"}};
    for (const auto &[kod, sutun] : indirimler) {
        const Currency tutar = t(e1, QString::fromLatin1(sutun));
        if (tutar == Currency())
            continue;
        TYGV_KazanctanIndirim *i = KazanctanIndirimler.Add();
        i->Kod = QString::fromLatin1(kod);
        i->Tutar = tutar;
    }

    // Profits, losses and their totals are copied as they stand in the main row. Nothing is added
    // up again, so a change to the detail lists above doesn't move these figures.
    TYGV_GelirBildirimi &gb = GelirBildirimi;
    gb.ticariKazancKar = t(g, u"TICARI_KAZANCLAR_K"_s);
    gb.ticariKazancZarar = t(g, u"TICARI_KAZANCLAR_Z"_s);
    gb.ziraiKazancKar = t(g, u"ZIRAI_KAZANCLAR_K"_s);
    gb.ziraiKazancZarar = t(g, u"ZIRAI_KAZANCLAR_Z"_s);
    gb.serbestMeslekKazancKar = t(g, u"S_MESLEK_KAZANCLARI_K"_s);
    gb.serbestMeslekKazancZarar = t(g, u"S_MESLEK_KAZANCLARI_Z"_s);
    gb.ucret = t(g, u"UCRETLER"_s);
    gb.gmsiKar = t(g, u"G_MENK_SER_IRATLARI_K"_s);
    gb.gmsiZarar = t(g, u"G_MENK_SER_IRATLARI_Z"_s);
    gb.msiKar = t(g, u"MENKUL_SER_IRATLARI_K"_s);
    gb.msiZarar = t(g, u"MENKUL_SER_IRATLARI_Z"_s);
    gb.digerKazanc = t(g, u"DIGER_KAZANC_VE_IRAT"_s);
    gb.toplamKar = t(g, u"TOPLAM_KAR"_s);
    gb.toplamZarar = t(g, u"TOPLAM_ZARAR"_s);
    gb.Kar = t(g, u"KAR"_s);
    gb.Zarar = t(g, u"ZARAR"_s);
    // Codes of the deductions from declared income and the columns of the main row they come from.
    // TABLO_II_11 here is a column of g and has nothing to do with the TABLO_II_11_ columns of e1
    // read for trading earnings. Zero amounts add no entry.
    const std::pair<const char *, const char *> gelirIndirimleri[] = {{"909", "TABLO_II_11"},
                                                                      {"910", "SAHIS_SIG_PRIMLERI"},
                                                                      {"902", "EGITIM_VE_SAGLIK_HARCAMA"},
                                                                      {"913", "EGT_VE_SAG_TES_BAG_VE_YRD"},
                                                                      {"904", "GIDA_BANK_KAP_BAG_VE_YAR"},
                                                                      {"905", "KUL_VE_SNT_FAAL_BAG_VE_YR"},
                                                                      {"906", "SPONSORLUK_HARCAMALARI"},
                                                                      {"911", "AR_GE_INDIRIMI"},
                                                                      {"908", "BAGIS_VE_YARDIMLAR"}};
    for (const auto &[tur, sutun] : gelirIndirimleri) {
        const Currency tutar = t(g, QString::fromLatin1(sutun));
        if (tutar == Currency())
            continue;
        TYGV_BeyanEdilecekGelirdenIndirim *i = gb.BeyanEdilecekGelirlerdenIndirimler.Add();
        i->Turu = QString::fromLatin1(tur);
        i->IndirimTutari = tutar;
    }
    gb.mahsupIndirimGecmisZararToplam = t(g, u"MAH_ED_IN_VE_G_YIL_Z_T"_s);

    // The tax figures are also taken over ready-made, refunds and offsets included. No tax is
    // calculated in this code.
    TYGV_VergiBildirimi &v = VergiBildirimi;
    v.matrah = t(g, u"VER_TABI_GELIR_MATRAH"_s);
    v.hesaplanan = t(g, u"HES_GELIR_VERGISI"_s);
    v.yabanciUlkedeOdenen = t(g, u"Y_ULKELERDE_OD_VERGI"_s);
    v.kesintiYoluylaOdenen = t(g, u"KES_YOLUYLA_OD_VERGI"_s);
    v.geciciVergi = t(g, u"GECICI_VERGILER"_s);
    v.mahsupToplami = t(g, u"MAH_ED_VERGI_TOPLAMI"_s);
    v.odenmesiGereken = t(g, u"OD_GEREKEN_GELIR_VER"_s);
    v.iadesiGerekenGelirGecici = t(g, u"IADESI_GEREK_G_V_GC_V"_s);
    v.iadesiGerekenGelir = t(g, u"IADESI_GEREKEN_G_V"_s);
    v.iadesiGerekenGecici = t(g, u"IADESI_GEREKEN_GC_V"_s);
    v.damgaVergisi = t(g, u"DV_TOPLAM"_s);
    v.VergiIndirimi = t(g, u"VERGI_INDIRIM_TUTARI"_s);
    v.IndirimSonrasiKalan = t(g, u"INDIRIM_SONRASI_ODENECEK"_s);
    v.KalanVergiIndirimi = t(g, u"KALAN_VERGI_INDIRIMI"_s);

    TYGV_Performans &p = Performans;
    // The finance and depreciation columns are the same for both kinds of books but end up in
    // different fields, because the declaration has separate elements for them. The fields of the
    // other kind keep their defaults.
    if (BilancoyaTabi) {
        p.finansmanGideri = t(g, u"PERFORMANS_FINANSMAN_GID"_s);
        p.amortismanGideri = t(g, u"PERFORMANS_AMORTISMAN_GID"_s);
        p.yatirimIndirimi = t(g, u"PERFOMANS_YATIRIM_IND"_s);
        p.aktifToplami = t(g, u"MALI_BILGI_AKTIF_TOPLAMI"_s);
        p.odenmisSermaye = t(g, u"MALI_BILGI_ODENMIS_SERM"_s);
        p.maddiDuranVarlik = t(g, u"MALI_BILGI_MADDI_DURAN_V"_s);
        p.maliDuranVarlik = t(g, u"MALI_BILGI_MALI_DURAN_VAR"_s);
    } else {
        p.ihsmFinansmanGideri = t(g, u"PERFORMANS_FINANSMAN_GID"_s);
        p.ihsmAmortismanGideri = t(g, u"PERFORMANS_AMORTISMAN_GID"_s);
        // isletmeHesabi tells which source was used: "2" for the professional earnings table,
        // where columns 3 and 4 of rows 39 and 40 are added up, and "1" for the business account
        // table.
        if (sMeslek) {
            p.isletmeHesabi = u"2"_s;
            p.ihsmGayrisafiHasilat = t(e1, u"TABLO_VI_39_3"_s) + t(e1, u"TABLO_VI_40_3"_s);
            p.ihsmIndirilecekGider = t(e1, u"TABLO_VI_39_4"_s) + t(e1, u"TABLO_VI_40_4"_s);
        } else {
            p.isletmeHesabi = u"1"_s;
            // Walks a grid of four rows and six columns. Columns 1 to 3 add to the expenses and 4
            // to 6 to the revenue, so TABLO_IV_2_3 counts as expense and TABLO_IV_2_4 as revenue.
            for (int satir = 1; satir <= 4; ++satir)
                for (int sutun = 1; sutun <= 6; ++sutun)
                    (sutun <= 3 ? p.ihsmIndirilecekGider : p.ihsmGayrisafiHasilat) +=
                        t(e1, u"TABLO_IV_%1_%2"_s.arg(satir).arg(sutun));
        }
    }
}

namespace {

// Adds a named value to a block. Values go to Veriler while child blocks go to Bolumler, two
// separate collections, so a value added after a child block isn't thereby placed behind it in the
// document.
void veri(TXMLBolumu *b, const QString &ad, const QString &deger)
{
    b->Veriler.HizliEkle(ad, deger);
}
// TutarMetni can give an empty text. This helper and sifir put a zero in its place, here with
// kuruş, there without. Elements written with plain TutarMetni don't get that treatment, so the
// helper chosen for each element is part of the output format.
QString kurus(Currency c)
{
    return BossaSifirKurusYaz(TutarMetni(c));
}
QString sifir(Currency c)
{
    return BossaSifirYaz(TutarMetni(c));
}
// Adds a child block and returns it, which allows nested calls: the inner call makes the outer
// element and the outer call the list within it.
TXMLBolumu *blok(TXMLBolumu *ust, const QString &ad)
{
    return ust->Bolumler->HizliEkle(ad);
}

// "dd.mm.yyyy" split at any of the separators into month and year: "mmyyyy"; empty when it does not split so
QString ayYil(const QString &tarih)
{
    // Empty parts are dropped in the split. "5.3.2024" gives 5, 3 and 2024, and the result is
    // "032024": the day is ignored and the month padded to two digits. Fewer than three parts, an
    // empty text included, give an empty result.
    static const QRegularExpression ayrac(QStringLiteral("[/\\\\.;:-]"));
    const QStringList p = tarih.split(ayrac, Qt::SkipEmptyParts);
    if (p.size() < 3)
        return {};
    return p.at(1).rightJustified(2, u'0') + p.at(2);
}

// The balance sheet's (tip) or the income statement's rows of the accounts with a declaration code.
void tabloSatirlari(TXMLBolumu *ust, const TMuhasebeHesapPlani &plan, TMuhHesapPlaniTabloKodu tur,
                    const QString &satirAdi, const QString &unvani)
{
    // Accounts of the other statement and those without a declaration code are passed over; the
    // rest keep the order of the plan.
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.Items(i);
        if (h->TabloKodu != tur || h->BeyanKodu.trimmed().isEmpty())
            continue;
        // A year counts as present if its amount isn't zero or the account is flagged as
        // containing sub values, so an account whose total comes to zero can still be reported.
        // One present year is enough for a row. With 500 last year and nothing this year, onceki
        // is true and cari false, and the row is written.
        const bool cari = h->TabloHesabiAltDegerIceriyor || h->TabloDegeri != Currency();
        const bool onceki = h->TabloHesabiAltDegerIceriyor_OncekiYil || h->TabloDegeri_OncekiYil != Currency();
        if (!cari && !onceki)
            continue;
        TXMLBolumu *s = blok(ust, satirAdi);
        veri(s, u"unvani"_s, unvani);
        // Only balance sheet rows carry a side: 1 for assets, 2 for liabilities. Income statement
        // rows have no tip at all.
        if (tur == htkBilanco)
            veri(s, u"tip"_s,
                 h->fTabloHesapTuru == thtAktif   ? u"1"_s
                 : h->fTabloHesapTuru == thtPasif ? u"2"_s
                                                  : QString());
        veri(s, u"kod"_s, h->BeyanKodu);
        // od is the previous year and cd the current one. The flag passed along tells whether a
        // zero is to be written out, so a year that is present with a total of zero can be told
        // from a year without the account.
        veri(s, u"od"_s, GerekirseSifirYaz(TutarMetni(h->TabloDegeri_OncekiYil), onceki));
        veri(s, u"cd"_s, GerekirseSifirYaz(TutarMetni(h->TabloDegeri), cari));
    }
}

} // namespace

// Prepares the run and passes it to GelirXmlYaz. SadeceKontrol builds and checks everything but
// saves nothing; with a Stream the document goes there instead of to a file.
bool GelirXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream)
{
    // Cleared first, so that what the caller finds in the list afterwards belongs to this run
    // only.
    BeyannameHataListesi().clear();
    const QString FirmaYolu = VergiFirmaKlasoru(FirmaKodu, Yil);
    // December as a month: the period text runs 0112 to 3112 of the year
    const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(12, Yil, false, false);
    if (donem.GercekDonem < 1)
        return false;
    // Book type 1 means balance sheet; every other value is treated as a business account.
    const bool bilancoyaTabi = FirmaDefterTuruAl(Yil, FirmaKodu) == 1;
    const TYGVBeyannamesi beyan(FirmaKodu, Yil, bilancoyaTabi);
    // The folder path is always worked out because the document's file name is built from it, but
    // the folder is created only when a file is really going to be saved.
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!Stream && !SadeceKontrol)
        QDir().mkpath(klasor);
    return GelirXmlYaz(klasor, beyan, donem, Stream, FirmaKodu, Yil, bilancoyaTabi, SadeceKontrol, FirmaYolu);
}

// Builds the whole document from the prepared object and then saves it, streams it or drops it.
// Returns false if the firm's data can't be loaded, if a file or check run finds identity errors
// or has no business account summary, or if saving fails.
bool GelirXmlYaz(const QString &Klasor, const TYGVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                 QIODevice *Stream, const QString &FirmaKodu, int Yil, bool BilancoyaTabi, bool SadeceKontrol,
                 const QString &FirmaYolu)
{
    const TFirmaBilgileri firma(FirmaYolu);
    if (!firma.Yuklendi())
        return false;
    // Identity problems end a run that has no Stream. With one the document is still built, so
    // that it can be produced despite them.
    if (BeyannameKimlikKontrol(firma) && !Stream)
        return false;

    // ISO-8859-9 is the Latin alphabet with the Turkish letters; it is the encoding the document
    // declares.
    TXMLBelge belge(u"1.0"_s, u"ISO-8859-9"_s);
    // The form name and number are given here and again in the header call below; keep the two the
    // same, or the file name and the content will disagree.
    belge.DosyaAdi = BeyannameXmlDosyaAdi(KlasorSonunaBoluEkle(Klasor), firma, u"GELIR"_s, 16, Donem.XMLDonem);
    TXMLBolumu *kok = BeyannameBasligiEkle(belge.Bolumler, firma, u"GELIR"_s, 16, u"yillik"_s, Donem, true);
    // Relies on BeyannameBasligiEkle having put genel into the root, and hsv within it; both are
    // looked up by name here, not created.
    TXMLBolumu *genel = kok->Bolumler->Bolum(kok->Bolumler->Bul(u"genel"_s));
    // the declarant's capacity is written for these three only
    if (firma.BeyannameSifati.Sifat < 0 || firma.BeyannameSifati.Sifat > 2) {
        TXMLBolumu *hsv = genel->Bolumler->Bolum(genel->Bolumler->Bul(u"hsv"_s));
        // The header step may already have added the attribute, so for a capacity outside 0 to 2
        // it is taken out again. The index test covers a header that has none.
        const int i = hsv->Parametreler.Bul(u"sifat"_s);
        if (i >= 0)
            hsv->Parametreler.Sil(i);
    }
    const TYGV_YMM &y = Beyan.YMM;
    // A tax number or a name is enough for the block. The full name is kept as one text in the
    // object and split into first name and surname only here.
    if (!y.VergiNo.trimmed().isEmpty() || !y.AdiSoyadi.trimmed().isEmpty()) {
        TXMLBolumu *ymm = blok(genel, u"ymm"_s);
        TAdiSOyadi ad;
        AdSoyadAyir(y.AdiSoyadi, 30, ad);
        veri(ymm, u"vergiNo"_s, y.VergiNo);
        veri(ymm, u"soyadi"_s, TurkceBuyukHarfeCevir(ad.Soyadi));
        veri(ymm, u"adi"_s, TurkceBuyukHarfeCevir(ad.Adi));
        veri(ymm, u"tcKimlikNo"_s, y.TCKimlikNo);
        veri(ymm, u"eposta"_s, y.EPosta);
        veri(ymm, u"alanKodu"_s, y.TelefonNo.Alan);
        veri(ymm, u"telNo"_s, y.TelefonNo.No);
    }

    TXMLBolumu *ozel = blok(kok, u"ozel"_s);
    ozel->Zorunlu = true;
    TXMLBolumu *gb = blok(ozel, u"genelBilgiler"_s);
    if (Beyan.SosyalGuvenlikKurumlari.Count() > 0) {
        TXMLBolumu *l = blok(gb, u"sosyalGuvenlikKurumlari"_s);
        for (int i = 0; i < Beyan.SosyalGuvenlikKurumlari.Count(); ++i) {
            TXMLBolumu *s = blok(l, u"sosyalGuvenlikKurumu"_s);
            veri(s, u"kurumAdi"_s, Beyan.SosyalGuvenlikKurumlari.Items(i)->KurumAdi);
            veri(s, u"kurumNo"_s, Beyan.SosyalGuvenlikKurumlari.Items(i)->KurumNo);
        }
    }
    if (Beyan.MeslekiTesekkuller.Count() > 0) {
        TXMLBolumu *l = blok(gb, u"bagliOlduguMeslekiTesekkuller"_s);
        for (int i = 0; i < Beyan.MeslekiTesekkuller.Count(); ++i) {
            TXMLBolumu *s = blok(l, u"bagliOlduguMeslekiTesekkul"_s);
            veri(s, u"mtAdi"_s, Beyan.MeslekiTesekkuller.Items(i)->KurumAdi);
            veri(s, u"mtNo"_s, Beyan.MeslekiTesekkuller.Items(i)->KurumNo);
        }
    }

    const bool detay = Beyan.TicariKazanclar.Count() || Beyan.DigerIstisnaIndirimleri.Count() ||
                       Beyan.SMeslekKazanclari.Count() || Beyan.UcretGelirleri.Count() ||
                       Beyan.GayrimenkulSermayeIratlari.Count() || Beyan.MenkulSermayeIratlari.Count();
    if (detay) {
        TXMLBolumu *kd = blok(ozel, u"kazancDetay"_s);
        if (Beyan.TicariKazanclar.Count() > 0) {
            TXMLBolumu *l = blok(blok(kd, u"ticariKazancBildirimi"_s), u"ticariKazanclar"_s);
            for (int i = 0; i < Beyan.TicariKazanclar.Count(); ++i) {
                const TYGV_TicariKazanc *k = Beyan.TicariKazanclar.Items(i);
                TXMLBolumu *s = blok(l, u"ticariKazanc"_s);
                veri(s, u"unvani"_s, k->Unvani);
                veri(s, u"faaliyetKonusu"_s, k->FaaliyetKonusu);
                veri(s, u"verilenEk"_s, k->VerilenEk);
                veri(s, u"payOrani"_s, TutarMetni(k->PayOrani));
                // Only one of the two elements is written for a trading entry: kar when there is a
                // profit, otherwise zarar, even if the loss is zero too.
                if (k->Kar != Currency())
                    veri(s, u"kar"_s, TutarMetni(k->Kar));
                else
                    veri(s, u"zarar"_s, TutarMetni(k->Zarar));
                veri(s, u"kgv"_s, TutarMetni(k->KesilenGelirVergisi));
            }
        }
        // Topla adds up the given member over the list. With a total of zero the outer blocks
        // aren't opened, which avoids an empty list in the document.
        const Currency istisnaToplami = Beyan.DigerIstisnaIndirimleri.Topla(&TYGV_DigerIstisnaIndirimi::Tutari);
        if (istisnaToplami != Currency()) {
            TXMLBolumu *l = blok(blok(kd, u"digerIstisnaIndirimBildirimi"_s), u"digerIstisnaIndirimler"_s);
            for (int i = 0; i < Beyan.DigerIstisnaIndirimleri.Count(); ++i) {
                const TYGV_DigerIstisnaIndirimi *d = Beyan.DigerIstisnaIndirimleri.Items(i);
                if (d->Tutari == Currency())
                    continue;
                TXMLBolumu *s = blok(l, u"digerIstisnaIndirim"_s);
                veri(s, u"turu"_s, d->Turu);
                veri(s, u"kar"_s, TutarMetni(d->Tutari));
            }
        }
        if (Beyan.SMeslekKazanclari.Count() > 0) {
            TXMLBolumu *l = blok(blok(kd, u"serbestMeslekKazancBildirimi"_s), u"serbestMeslekler"_s);
            for (int i = 0; i < Beyan.SMeslekKazanclari.Count(); ++i) {
                const TYGV_SMeslekKazanci *k = Beyan.SMeslekKazanclari.Items(i);
                TXMLBolumu *s = blok(l, u"serbestMeslek"_s);
                veri(s, u"adSoyadUnvan"_s, k->AdiSoyadiUnvani);
                veri(s, u"faaliyetKonusu"_s, k->FaaliyetKonusu);
                veri(s, u"gayrisafiIrat"_s, TutarMetni(k->GayriSafiIrat));
                veri(s, u"indirilecekGider"_s, TutarMetni(k->IndirilecekGiderler));
                veri(s, u"payOrani"_s, TutarMetni(k->PayOrani));
                veri(s, u"kar"_s, TutarMetni(k->Kar));
                // With no profit, the loss goes through sifir so that at least one of the two has
                // a figure; with a profit, a zero loss gets only the plain text of TutarMetni.
                veri(s, u"zarar"_s, k->Kar == Currency() ? sifir(k->Zarar) : TutarMetni(k->Zarar));
                veri(s, u"kgv"_s, TutarMetni(k->KesilenGelirVergisi));
            }
        }
        if (Beyan.UcretGelirleri.Count() > 0) {
            TXMLBolumu *l = blok(blok(kd, u"ucretBildirimi"_s), u"ucretler"_s);
            for (int i = 0; i < Beyan.UcretGelirleri.Count(); ++i) {
                const TYGV_UcretGeliri *u = Beyan.UcretGelirleri.Items(i);
                TXMLBolumu *s = blok(l, u"ucret"_s);
                veri(s, u"unvani"_s, u->IsvereninUnvani);
                veri(s, u"eldeEdildigiSure"_s, QString::number(u->EldeEdildigiSure));
                veri(s, u"gayrisafiIrat"_s, kurus(u->GayriSafiIrat));
                veri(s, u"indirimler"_s, TutarMetni(u->Indirimler));
                veri(s, u"matrah"_s, kurus(u->Matrah));
                veri(s, u"kgv"_s, TutarMetni(u->KesilenGelirVergisi));
            }
        }
        const TYGV_GayrimenkulSermayeIratlari &gm = Beyan.GayrimenkulSermayeIratlari;
        if (gm.Count() > 0) {
            TXMLBolumu *b = blok(kd, u"gmsiBildirimi"_s);
            TXMLBolumu *l = blok(b, u"gmsIratlari"_s);
            for (int i = 0; i < gm.Count(); ++i) {
                const TYGV_GayrimenkulSermayeIradi *g = gm.Items(i);
                TXMLBolumu *s = blok(l, u"gmsIradi"_s);
                veri(s, u"turu"_s, g->Turu);
                veri(s, u"adresi"_s, g->Adresi);
                veri(s, u"ilIlce"_s, g->IlIlce);
                veri(s, u"vergiDegeri"_s, TutarMetni(g->VergiDegeri));
                veri(s, u"eldeEdildigiSure"_s, QString::number(g->EldeEdildigiSure));
                veri(s, u"payOrani"_s, TutarMetni(g->PayOrani));
                veri(s, u"gayrisafiIrat"_s, kurus(g->GayriSafiIrat));
                veri(s, u"kgv"_s, TutarMetni(g->KesilenGelirVergisi));
            }
            veri(b, u"gayriSafiIratlarToplamiMesken"_s, TutarMetni(gm.ToplamMesken));
            veri(b, u"gayriSafiIratlarToplamiIsyeri"_s, TutarMetni(gm.ToplamIsyeri));
            veri(b, u"gayriSafiIratlarToplamiDiger"_s, TutarMetni(gm.ToplamDiger));
            veri(b, u"gayriSafiIratlarToplamiHak"_s, TutarMetni(gm.ToplamHak));
            veri(b, u"gecmisYilTahsilatGSI"_s, TutarMetni(gm.gecmisYilTahsilatGSI));
            veri(b, u"gecmisYilTahsilatKGV"_s, TutarMetni(gm.gecmisYilTahsilatKGV));
            veri(b, u"gayrisafiIratKGVToplamGSI"_s, TutarMetni(gm.gayrisafiIratKGVToplamGSI));
            veri(b, u"gayrisafiIratKGVToplamKGV"_s, TutarMetni(gm.gayrisafiIratKGVToplamKGV));
            veri(b, u"safiIratTespitSekli"_s, gm.SafiIratTespitSekli);
            veri(b, u"vergidenIstisnaEdilenTutar"_s, TutarMetni(gm.vergidenIstisnaEdilentutar));
            // The two expense parts are written only for method 1, where gmsiGider below is their
            // sum. For method 2 gmsiGider stands alone with the figure taken from the form.
            if (gm.SafiIratTespitSekli == u"1"_s) {
                veri(b, u"meskeneAitGiderler"_s, TutarMetni(gm.MeskenGiderler));
                veri(b, u"meskenDisindakiGiderler"_s, TutarMetni(gm.MeskenDisiGiderler));
            }
            veri(b, u"kalan"_s, TutarMetni(gm.Kalan));
            veri(b, u"gmsiGider"_s, TutarMetni(gm.Giderler));
        }
        if (Beyan.MenkulSermayeIratlari.Count() > 0) {
            TXMLBolumu *l = blok(blok(kd, u"msiBildirimi"_s), u"msIratlari"_s);
            for (int i = 0; i < Beyan.MenkulSermayeIratlari.Count(); ++i) {
                const TYGV_MenkulSermayeIradi *ms = Beyan.MenkulSermayeIratlari.Items(i);
                TXMLBolumu *s = blok(l, u"msIradi"_s);
                veri(s, u"turu"_s, ms->Turu);
                veri(s, u"gayrisafiIrat"_s, kurus(ms->GayriSafiIrat));
                veri(s, u"indirilecekGider"_s, TutarMetni(ms->IndirilecekGider));
                veri(s, u"safiIrat"_s, kurus(ms->SafiIrat));
            }
        }
        if (Beyan.DigerKazanclar.Count() > 0) {
            TXMLBolumu *l = blok(blok(kd, u"digerKazancBildirimi"_s), u"digerKazanclar"_s);
            for (int i = 0; i < Beyan.DigerKazanclar.Count(); ++i) {
                const TYGV_DigerKazanc *d = Beyan.DigerKazanclar.Items(i);
                TXMLBolumu *s = blok(l, u"digerKazanc"_s);
                veri(s, u"unvani"_s, d->Unvani);
                veri(s, u"gayrisafiIrat"_s, kurus(d->GayriSafiKazanc));
                veri(s, u"indirilecek"_s, TutarMetni(d->Indirimler));
                veri(s, u"safiIrat"_s, kurus(d->SafiKazanc));
                veri(s, u"kgv"_s, TutarMetni(d->KesilenGelirVergisi));
            }
        }
        const Currency zararToplami = Beyan.GecmisYilZararlari.Topla(&TYGV_KazanctanIndirim::Tutar);
        if (zararToplami != Currency()) {
            TXMLBolumu *l = blok(blok(kd, u"gecmisYilZararBildirimi"_s), u"gecmisYilZararlari"_s);
            for (int i = 0; i < Beyan.GecmisYilZararlari.Count(); ++i) {
                const TYGV_KazanctanIndirim *z = Beyan.GecmisYilZararlari.Items(i);
                if (z->Tutar == Currency())
                    continue;
                TXMLBolumu *s = blok(l, u"gecmisYilZarari"_s);
                veri(s, u"yil"_s, z->Kod);
                veri(s, u"zarar"_s, kurus(z->Tutar));
            }
        }
    }

    // These deductions sit directly under ozel beside kazancDetay, so they are written whether or
    // not there is a detail block.
    if (Beyan.KazanctanIndirimler.Count() > 0) {
        TXMLBolumu *l = blok(ozel, u"kazanctanIndirimler"_s);
        for (int i = 0; i < Beyan.KazanctanIndirimler.Count(); ++i) {
            TXMLBolumu *s = blok(l, u"kazanctanIndirim"_s);
            veri(s, u"kod"_s, Beyan.KazanctanIndirimler.Items(i)->Kod);
            veri(s, u"tutar"_s, kurus(Beyan.KazanctanIndirimler.Items(i)->Tutar));
        }
    }

    // Unlike the detail lists, this block and vergiBildirimi are written in every case, also for a
    // firm without any income.
    const TYGV_GelirBildirimi &g = Beyan.GelirBildirimi;
    TXMLBolumu *gelir = blok(ozel, u"gelirBildirimi"_s);
    gelir->Zorunlu = true;
    veri(gelir, u"ticariKazancKar"_s, TutarMetni(g.ticariKazancKar));
    veri(gelir, u"ticariKazancZarar"_s, TutarMetni(g.ticariKazancZarar));
    veri(gelir, u"ziraiKazancKar"_s, TutarMetni(g.ziraiKazancKar));
    veri(gelir, u"ziraiKazancZarar"_s, TutarMetni(g.ziraiKazancZarar));
    veri(gelir, u"serbestMeslekKazancKar"_s, TutarMetni(g.serbestMeslekKazancKar));
    veri(gelir, u"serbestMeslekKazancZarar"_s, TutarMetni(g.serbestMeslekKazancZarar));
    veri(gelir, u"ucret"_s, TutarMetni(g.ucret));
    veri(gelir, u"gmsiKar"_s, TutarMetni(g.gmsiKar));
    veri(gelir, u"gmsiZarar"_s, TutarMetni(g.gmsiZarar));
    veri(gelir, u"msiKar"_s, TutarMetni(g.msiKar));
    veri(gelir, u"msiZarar"_s, TutarMetni(g.msiZarar));
    veri(gelir, u"digerKazanc"_s, TutarMetni(g.digerKazanc));
    veri(gelir, u"toplamKar"_s, TutarMetni(g.toplamKar));
    veri(gelir, u"toplamZarar"_s, TutarMetni(g.toplamZarar));
    veri(gelir, u"kar"_s, kurus(g.Kar));
    veri(gelir, u"zarar"_s, kurus(g.Zarar));
    // This total is kept on the declaration object itself, not in GelirBildirimi like its
    // neighbours.
    veri(gelir, u"mahsupZararToplam"_s, TutarMetni(Beyan.MahsupEdGecmisYilZararToplam));
    if (g.BeyanEdilecekGelirlerdenIndirimler.Count() > 0) {
        TXMLBolumu *l = blok(gelir, u"beyanEdilecekGelirlerdenIndirimler"_s);
        for (int i = 0; i < g.BeyanEdilecekGelirlerdenIndirimler.Count(); ++i) {
            const TYGV_BeyanEdilecekGelirdenIndirim *n = g.BeyanEdilecekGelirlerdenIndirimler.Items(i);
            if (n->IndirimTutari == Currency())
                continue;
            TXMLBolumu *s = blok(l, u"beyanEdilecekGelirlerdenIndirim"_s);
            veri(s, u"turu"_s, n->Turu);
            veri(s, u"indirimTutari"_s, kurus(n->IndirimTutari));
        }
    }
    // a value after the block: a raw element line keeps it in that place
    if (const QString t = TutarMetni(g.mahsupIndirimGecmisZararToplam); !t.isEmpty())
        gelir->Bolumler->VeriEkle(u"mahsupIndirimGecmisZararToplam"_s, t);

    const TYGV_VergiBildirimi &v = Beyan.VergiBildirimi;
    TXMLBolumu *vb = blok(ozel, u"vergiBildirimi"_s);
    vb->Zorunlu = true;
    veri(vb, u"yalnizZiraiKazanc"_s, sifir(v.yalnizZiraiKazanc));
    veri(vb, u"matrah"_s, kurus(v.matrah));
    veri(vb, u"hesaplanan"_s, kurus(v.hesaplanan));
    // Element and field names part ways here: VergiIndirimi is written as hesaplananVergiInd, and
    // further down IndirimSonrasiKalan as vergiIndMahsub and KalanVergiIndirimi as kalanVergiInd.
    // Match them by this mapping and not by similar names.
    veri(vb, u"hesaplananVergiInd"_s, kurus(v.VergiIndirimi));
    veri(vb, u"yabanciUlkedeOdenen"_s, TutarMetni(v.yabanciUlkedeOdenen));
    veri(vb, u"kesintiYoluylaOdenen"_s, TutarMetni(v.kesintiYoluylaOdenen));
    veri(vb, u"geciciVergi"_s, TutarMetni(v.geciciVergi));
    veri(vb, u"mahsupToplami"_s, TutarMetni(v.mahsupToplami));
    veri(vb, u"odenmesiGereken"_s, kurus(v.odenmesiGereken));
    veri(vb, u"vergiIndMahsub"_s, kurus(v.IndirimSonrasiKalan));
    veri(vb, u"iadesiGerekenGelirGecici"_s, TutarMetni(v.iadesiGerekenGelirGecici));
    veri(vb, u"iadesiGerekenGelir"_s, TutarMetni(v.iadesiGerekenGelir));
    veri(vb, u"iadesiGerekenGecici"_s, TutarMetni(v.iadesiGerekenGecici));
    veri(vb, u"kalanVergiInd"_s, kurus(v.KalanVergiIndirimi));
    veri(vb, u"damgaVergisi"_s, kurus(v.damgaVergisi));

    TXMLBolumu *ekler = blok(ozel, u"ekler"_s);
    ekler->Zorunlu = true;
    // One title labels all attached statement rows. It is the first entry in the order the
    // constructor added them, and empty when there are no trading entries.
    const QString ilkUnvan = Beyan.TicariKazanclar.Count() ? Beyan.TicariKazanclar.Items(0)->Unvani : QString();
    // Both plans are held until the end of the function, because the income statement is needed
    // again for the performance block. They are prepared even without trading entries for that
    // reason. For a business account firm both pointers stay null, so every use has to remain
    // behind BilancoyaTabi.
    std::unique_ptr<TMuhasebeHesapPlani> bilanco, gelirTablosu;
    if (BilancoyaTabi) {
        bilanco = BilancoHesapPlaniHazirla(FirmaKodu, Yil, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
        gelirTablosu = GelirTablosuHesapPlaniHazirla(FirmaKodu, Yil, true, QDate(Yil, 1, 1), QDate(Yil, 12, 31));
    }
    if (Beyan.TicariKazanclar.Count() > 0) {
        if (BilancoyaTabi) {
            TXMLBolumu *a = blok(ekler, u"ayrintiliBilancoGelirTablosu"_s);
            tabloSatirlari(blok(a, u"ayrintiliBilanco"_s), *bilanco, htkBilanco, u"ABsatiri"_s, ilkUnvan);
            tabloSatirlari(blok(a, u"ayrintiliGelirTablosu"_s), *gelirTablosu, htkGelirTab, u"AGTsatiri"_s, ilkUnvan);
        } else {
            // Braces set all amounts to zero at the start. If the summary can't be prepared, the
            // message joins the error list and a file or check run ends here; a Stream run goes on
            // and writes whatever o holds.
            TIsletmeOzetTutarlari o{};
            QString hata;
            if (!IsletmeHesapOzetiHazirla(FirmaKodu, Yil, hotMali, o, QDate(Yil, 12, 31), QDate(Yil, 1, 1), &hata)) {
                BeyannameHataListesi() << hata;
                if (!Stream)
                    return false;
            }
            TXMLBolumu *s = blok(blok(ekler, u"isletmeHesapOzetleri"_s), u"isletmeHesapOzeti"_s);
            veri(s, u"unvani"_s, ilkUnvan);
            veri(s, u"donemBasiEM"_s, TutarMetni(o[ioDonemBasi]));
            veri(s, u"donemIciSE"_s, TutarMetni(o[ioNetAlis]));
            veri(s, u"gider"_s, TutarMetni(o[ioGiderler]));
            veri(s, u"donemIciEEH"_s, TutarMetni(o[ioNetSatis]));
            veri(s, u"digerGelir"_s, TutarMetni(o[ioGelirler]));
            veri(s, u"donemSonuE"_s, TutarMetni(o[ioDonemSonuStok]));
            veri(s, u"zarar"_s, kurus(o[ioZarar]));
            veri(s, u"kar"_s, kurus(o[ioKar]));
        }
    }
    if (Beyan.KesintiListesi.Count() > 0) {
        TXMLBolumu *l = blok(ekler, u"kesintiYoluylaOdenenVergiler"_s);
        for (int i = 0; i < Beyan.KesintiListesi.Count(); ++i) {
            const TYGV_Kesinti *k = Beyan.KesintiListesi.Items(i);
            TXMLBolumu *s = blok(l, u"kesintiYoluylaOdenenVergi"_s);
            veri(s, u"unvani"_s, k->AdiSoyadi);
            // Spaces are removed before the length decides the element: "123 456 7890" has 10
            // characters left and goes out as vkno, while 11 or more go out as tcKimlikNo. An
            // empty number is short too and lands in vkno.
            const QString no = QString(k->VergiNo).remove(u' ');
            veri(s, no.size() < 11 ? u"vkno"_s : u"tcKimlikNo"_s, no);
            veri(s, u"vergiTuru"_s, k->KesintiTuru);
            // Start and end give six characters each: 01.01.2024 and 31.12.2024 become
            // "012024122024". If either date is empty or has a two-digit year, the length isn't 12
            // and the period is left out instead of being written in part.
            const QString donem = ayYil(k->Donemi_Baslangic) + ayYil(k->Donemi_Bitis);
            if (donem.size() == 12)
                veri(s, u"vergiDonemi"_s, donem);
            veri(s, u"brutTutar"_s, kurus(k->OdemeTutari));
            veri(s, u"vergiTutari"_s, kurus(k->VergiTutari));
        }
    }

    const TYGV_Performans &p = Beyan.Performans;
    TXMLBolumu *pf = blok(ozel, u"performans"_s);
    if (BilancoyaTabi) {
        // These three aren't stored with the declaration; they are looked up by account code in
        // the income statement prepared above.
        veri(pf, u"netSatis"_s, TutarMetni(TabloDegeriBul(gelirTablosu.get(), u"61A"_s)));
        veri(pf, u"satisMaliyeti"_s, TutarMetni(TabloDegeriBul(gelirTablosu.get(), u"62"_s)));
        veri(pf, u"faaliyetGideri"_s, TutarMetni(TabloDegeriBul(gelirTablosu.get(), u"63"_s)));
    }
    // Written for both kinds of books. For a business account firm the constructor left these
    // fields at their defaults, and the real figures follow in the ihsm elements below.
    veri(pf, u"finansmanGideri"_s, TutarMetni(p.finansmanGideri));
    veri(pf, u"amortismanGideri"_s, TutarMetni(p.amortismanGideri));
    veri(pf, u"aktifToplami"_s, TutarMetni(p.aktifToplami));
    veri(pf, u"odenmisSermaye"_s, TutarMetni(p.odenmisSermaye));
    veri(pf, u"maddiDuranVarlik"_s, TutarMetni(p.maddiDuranVarlik));
    veri(pf, u"maliDuranVarlik"_s, TutarMetni(p.maliDuranVarlik));
    if (!BilancoyaTabi) {
        veri(pf, u"isletmeHesabi"_s, p.isletmeHesabi);
        veri(pf, u"ihsmGayrisafiHasilat"_s, TutarMetni(p.ihsmGayrisafiHasilat));
        veri(pf, u"ihsmIndirilecekGider"_s, TutarMetni(p.ihsmIndirilecekGider));
        veri(pf, u"ihsmFinansmanGideri"_s, TutarMetni(p.ihsmFinansmanGideri));
        veri(pf, u"ihsmAmortismanGideri"_s, TutarMetni(p.ihsmAmortismanGideri));
    }

    // Comes last on purpose: a check run passes through all the steps that can report errors and
    // only then drops the document. It takes precedence over Stream, which stays untouched.
    if (SadeceKontrol)
        return true;
    if (Stream)
        return belge.YiginKaydet(Stream, false);
    return belge.Kaydet();
}

} // namespace YGVBeyan
