/*
 * Loads and saves the worksheet by walking one list that ties box keys to a table and a field
 * number, so both directions use the same mapping. Loading turns the chosen boxes into a column
 * list, reads one row per table and hands the values out by position. Saving builds column and
 * value pairs from the same list, then rewrites the two detail lists. The book kind filters the
 * mapping both ways, so a record has to be read with the kind it was saved with. Rates form a
 * separate record keyed by year alone.
 */
#include "beyanlar/gelir/GelirVergisiKaydi.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "declarations/beyanname/CalismaKaydi.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Builds the mapping in form order. Most repeated lines get their numbers from a start and a
// stride, so a changed stride moves boxes onto other columns and existing records would load into
// the wrong places.
QList<TGelirAlani> alanlariKur()
{
    QList<TGelirAlani> a;
    // The two helpers differ in the last flag alone: false sends a box to the amounts map, true to
    // the text map.
    const auto tutar = [&a](const QString &k, TGelirTablosu t, int no) { a.append({k, t, no, false}); };
    const auto metin = [&a](const QString &k, TGelirTablosu t, int no) { a.append({k, t, no, true}); };

    // the return: income kinds (loss, profit), totals, deductions, base, tax, offsets and refunds
    const struct
    {
        const char *k;
        int no;
    } beyan[] = {{"17Z", 1},  {"17K", 2},  {"18Z", 3},  {"18K", 4},  {"19Z", 5},  {"19K", 6},  {"20", 7},
                 {"21Z", 8},  {"21K", 9},  {"22Z", 10}, {"22K", 11}, {"23", 12},  {"24Z", 13}, {"24K", 14},
                 {"25", 15},  {"26", 16},  {"27", 19},  {"BEK", 89}, {"28", 20},  {"29", 173}, {"30", 174},
                 {"31", 175}, {"32", 176}, {"33", 177}, {"34", 178}, {"35", 21},  {"36", 22},  {"37", 23},
                 {"38", 24},  {"39", 25},  {"40", 27},  {"41", 28},  {"42", 29},  {"43", 30},  {"44", 31},
                 {"45", 32},  {"46", 33},  {"47", 34},  {"48", 54},  {"S66", 39}, {"D66", 41}, {"S67", 42},
                 {"D67", 44}, {"S68", 45}, {"D68", 47}, {"S69", 48}, {"D69", 50}, {"S70", 51}, {"D70", 53},
                 {"P52", 171}, {"P53", 172}, {"P61", 171}, {"P62", 172}, {"P54", 179}, {"P55", 180},
                 {"P56", 181}, {"P57", 182}, {"P58", 183}};
    // Fields 171 and 172 occur twice here on purpose; saklanir() leaves one pair in before a
    // column list is built.
    for (const auto &b : beyan)
        tutar(QString::fromLatin1(b.k), gtBeyan, b.no);
    metin(u"YMMVKN"_s, gtBeyan, 55);
    metin(u"YMMMUHUR"_s, gtBeyan, 56);
    metin(u"YMMADI"_s, gtBeyan, 57);

    // a line of seven columns (number, title, trade, share, profit, loss, tax) of tables 2 and 4
    const auto yediSutun = [&](int satir, int t) {
        const QString s = u"E%1"_s.arg(satir);
        tutar(s + u"NO"_s, gtEk1, t);
        metin(s + u"U"_s, gtEk1, t + 1);
        metin(s + u"F"_s, gtEk1, t + 2);
        tutar(s + u"P"_s, gtEk1, t + 3);
        tutar(s + u"K"_s, gtEk1, t + 4);
        tutar(s + u"Z"_s, gtEk1, t + 5);
        tutar(s + u"V"_s, gtEk1, t + 6);
    };
    // appendix table 2: three partnership lines, then the totals
    for (int r = 0; r < 3; ++r)
        yediSutun(10 + r, 1 + 7 * r);
    // The first element spells out std::pair because the loop takes its element type from it; the
    // bare braces after it could not be deduced on their own.
    for (const auto &[k, no] : {std::pair{"E13K", 29}, {"E13Z", 30}, {"E13V", 31}, {"E14", 34}, {"E15", 35},
                                {"E16", 37}, {"E17", 38}, {"E18K", 39}, {"E18Z", 40}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    // table 3
    for (const auto &[k, no] :
         {std::pair{"T3_1", 121}, {"T3_2", 122}, {"T3_3", 123}, {"T3_4", 125}, {"T3_5", 127}, {"T3T", 143}})
        tutar(QString::fromLatin1(k), gtEk2, no);
    metin(u"T3_4A"_s, gtEk2, 124);
    metin(u"T3_5A"_s, gtEk2, 126);
    // table 4: two businesses, then the totals
    for (int r = 0; r < 2; ++r)
        yediSutun(19 + r, 41 + 7 * r);
    for (const auto &[k, no] : {std::pair{"E21K", 69}, {"E21Z", 70}, {"E21V", 71}, {"E22", 76}, {"E23", 77},
                                {"E24", 78}, {"E25K", 79}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    tutar(u"E25Z"_s, gtEk2, 144);
    // table 5: four rows of six columns and their difference
    for (int r = 1; r <= 4; ++r) {
        // A row takes seven numbers: six columns and then the difference. Row 2 covers 87 to 92
        // with its difference at 93, and row 4 ends at 107, just before table 6 starts at 108.
        for (int c = 1; c <= 6; ++c)
            tutar(u"T5_%1_%2"_s.arg(r).arg(c), gtEk1, 80 + (r - 1) * 7 + (c - 1));
        tutar(u"T5_%1_F"_s.arg(r), gtEk1, 80 + (r - 1) * 7 + 6);
    }
    // table 6
    for (const auto &[k, no] : {std::pair{"E26K", 108}, {"E26Z", 109}, {"E26V", 110}, {"E27K", 111}, {"E28K", 112},
                                {"E28Z", 113}, {"E28V", 114}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    tutar(u"E27Z"_s, gtEk2, 128);
    tutar(u"E27V"_s, gtEk2, 129);
    // table 7: two lines (activity code, receipts, expenses, profit, loss, tax), totals, premiums, declared
    for (int r = 0; r < 2; ++r) {
        const QString s = u"E%1"_s.arg(29 + r);
        const int t = 116 + 7 * r;
        metin(s + u"F"_s, gtEk1, t);
        tutar(s + u"H"_s, gtEk1, t + 1);
        tutar(s + u"G"_s, gtEk1, t + 2);
        tutar(s + u"K"_s, gtEk1, t + 3);
        tutar(s + u"Z"_s, gtEk1, t + 4);
        tutar(s + u"V"_s, gtEk1, t + 5);
    }
    for (const auto &[k, no] : {std::pair{"E31H", 129}, {"E31G", 130}, {"E31K", 131}, {"E31Z", 132}, {"E31V", 133},
                                {"E32K", 134}, {"E33K", 135}, {"E33Z", 136}, {"E33V", 137}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    tutar(u"E32Z"_s, gtEk2, 130);
    tutar(u"E32V"_s, gtEk2, 131);
    // table 8: three employers (name, period, gross, deductions, base, tax), totals
    for (int r = 0; r < 3; ++r) {
        const QString s = u"E%1"_s.arg(34 + r);
        const int t = 139 + 8 * r;
        metin(s + u"U"_s, gtEk1, t);
        metin(s + u"D"_s, gtEk1, t + 1);
        tutar(s + u"B"_s, gtEk1, t + 3);
        tutar(s + u"I"_s, gtEk1, t + 4);
        tutar(s + u"M"_s, gtEk1, t + 5);
        tutar(s + u"V"_s, gtEk1, t + 6);
    }
    for (const auto &[k, no] : {std::pair{"E37B", 162}, {"E37I", 163}, {"E37M", 164}, {"E37V", 165}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    // table 9 (field 213, the expense method, is stored apart)
    for (const auto &[k, no] : {std::pair{"E42B", 211}, {"E42V", 212}, {"E43B", 214}, {"E43V", 215}, {"E44", 216},
                                {"E45", 217}, {"E48", 218}, {"E49A", 219}, {"E49B", 220}})
        tutar(QString::fromLatin1(k), gtEk1, no);
    tutar(u"E46"_s, gtEk2, 152);
    tutar(u"E47"_s, gtEk2, 153);
    // table 10: five payers (payer, gross, expenses, net, tax), totals
    const struct
    {
        int satir;
        TGelirTablosu t;
        int odeyen, b, g, n;
        TGelirTablosu vt;
        int v;
    } menkul[] = {{48, gtEk1, 223, 224, 225, 226, gtEk1, 227}, {49, gtEk1, 230, 231, 232, 233, gtEk1, 234},
                  {50, gtEk1, 237, 238, 239, 240, gtEk2, 109}, {51, gtEk2, 112, 113, 114, 115, gtEk2, 116},
                  {52, gtEk2, 133, 134, 135, 136, gtEk2, 137}};
    for (const auto &m : menkul) {
        const QString s = u"M%1"_s.arg(m.satir);
        metin(s + u"U"_s, m.t, m.odeyen);
        tutar(s + u"B"_s, m.t, m.b);
        tutar(s + u"G"_s, m.t, m.g);
        tutar(s + u"N"_s, m.t, m.n);
        tutar(s + u"V"_s, m.vt, m.v);
    }
    for (const auto &[k, no] : {std::pair{"M53B", 117}, {"M53G", 118}, {"M53N", 119}, {"M53V", 120}})
        tutar(QString::fromLatin1(k), gtEk2, no);
    // table 11: five kinds (kind, gross, exemptions, net, tax), totals
    const struct
    {
        int satir, tur, b;
    } diger[] = {{54, 2, 3}, {55, 8, 9}, {56, 14, 15}, {57, 20, 21}, {58, 138, 139}};
    for (const auto &d : diger) {
        const QString s = u"E%1"_s.arg(d.satir);
        metin(s + u"U"_s, gtEk2, d.tur);
        tutar(s + u"B"_s, gtEk2, d.b);
        tutar(s + u"I"_s, gtEk2, d.b + 1);
        tutar(s + u"N"_s, gtEk2, d.b + 2);
        tutar(s + u"V"_s, gtEk2, d.b + 3);
    }
    for (const auto &[k, no] : {std::pair{"E59B", 25}, {"E59I", 26}, {"E59N", 27}, {"E59V", 28}})
        tutar(QString::fromLatin1(k), gtEk2, no);
    // table 12: five years and their losses, total
    for (int r = 0; r < 5; ++r) {
        // The year is kept as an amount box like the loss beside it, so it is found in Tutarlar
        // and not in Metinler. Year and loss alternate: E60Y is 38, E60 is 39, E64 is 47.
        tutar(u"E%1Y"_s.arg(60 + r), gtEk2, 38 + 2 * r);
        tutar(u"E%1"_s.arg(60 + r), gtEk2, 39 + 2 * r);
    }
    tutar(u"E65"_s, gtEk2, 48);
    // page 4: the previous year's return and the attached documents
    metin(u"O72V"_s, gtEk2, 81);
    metin(u"O72S"_s, gtEk2, 83);
    // B1 to B9 take 95 to 103. From there the numbers alternate between amount and text, which is
    // why the remaining boxes are written out singly.
    for (int b = 1; b <= 9; ++b)
        tutar(u"B%1"_s.arg(b), gtEk2, 94 + b);
    tutar(u"B10"_s, gtEk2, 105);
    tutar(u"B11"_s, gtEk2, 107);
    metin(u"B9A"_s, gtEk2, 104);
    metin(u"B10A"_s, gtEk2, 106);
    metin(u"B11A"_s, gtEk2, 108);
    return a;
}

// The three columns of the tax deduction, by name.
const struct
{
    const char *k, *sutun;
} kIndirimSutunlari[] = {{"VI", "VERGI_INDIRIM_TUTARI"},
                         {"ISK", "INDIRIM_SONRASI_ODENECEK"},
                         {"KVI", "KALAN_VERGI_INDIRIMI"}};

QString sutunAdi(TGelirTablosu t, int no)
{
    return AlanNoSutunu(GelirTabloAdi(t), no);
}

// A database NULL becomes zero here, so a column without a value and a stored 0 look the same to
// the callers.
Currency para(const QVariant &v)
{
    return v.isNull() ? Currency() : DegeriParayaCevir(v);
}

// Whether a box belongs to the stored set of the book kind: the other performance pair is not stored.
bool saklanir(const TGelirAlani &a, int defterTuru)
{
    // Without this filter fields 171 and 172 would enter the same statement twice, and on saving
    // the two pairs would compete for one column. Kind 0 keeps P52 and P53; any other value keeps
    // P61 and P62.
    if (a.Anahtar == u"P52"_s || a.Anahtar == u"P53"_s)
        return defterTuru == 0;
    if (a.Anahtar == u"P61"_s || a.Anahtar == u"P62"_s)
        return defterTuru != 0;
    return true;
}

} // namespace

const QList<TGelirAlani> &GelirAlanlari()
{
    // Built on the first call and unchanged afterwards. GelirKaydiniOku() holds pointers to its
    // elements, which relies on the list neither moving nor changing.
    static const QList<TGelirAlani> a = alanlariKur();
    return a;
}

QString GelirTabloAdi(TGelirTablosu t)
{
    switch (t) {
    case gtBeyan:
        return u"PEL_BYN_GELIR"_s;
    case gtEk1:
        return u"PEL_BYN_GELIR_EK1"_s;
    case gtEk2:
        return u"PEL_BYN_GELIR_EK2"_s;
    }
    // Reached only by a value outside the enum; the three named tables return above.
    return {};
}

bool TGmsiSatiri::Bos() const
{
    // Blanks alone do not count as content, but a single non-zero number does, so a row with
    // nothing except a duration is kept on saving.
    return Tur.trimmed().isEmpty() && Adres.trimmed().isEmpty() && IlIlce.trimmed().isEmpty() &&
           VergiDegeri == Currency() && Sure == 0 && PayOrani == 0 && GayriSafi == Currency() && Vergi == Currency();
}

bool TKesintiSatiri::Bos() const
{
    // One valid date is enough to keep a row, even when the name, number, kind and amounts are
    // missing.
    return AdiSoyadi.trimmed().isEmpty() && VergiNo.trimmed().isEmpty() && Tur.trimmed().isEmpty() &&
           !Baslangic.isValid() && !Bitis.isValid() && Odenen == Currency() && Vergi == Currency();
}

TGelirKaydi GelirKaydiniOku(const QString &firma, int yil, int defterTuru)
{
    TGelirKaydi k;
    TVeritabani *vt = CalismaVeritabani();
    // One read transaction spans the three rows and both lists.
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    for (TGelirTablosu tablo : {gtBeyan, gtEk1, gtEk2}) {
        QStringList sutunlar;
        QList<const TGelirAlani *> alanlar;
        for (const TGelirAlani &a : GelirAlanlari())
            if (a.Tablo == tablo && saklanir(a, defterTuru)) {
                // The column list and the pointer list grow together; the values are matched to
                // boxes purely by this shared order.
                sutunlar << TirnakliAd(sutunAdi(tablo, a.AlanNo));
                alanlar << &a;
            }
        // The named columns go after the numbered ones and the reader below takes them in the same
        // order. Anything added here needs a matching read at the same position.
        if (tablo == gtBeyan)
            for (const auto &i : kIndirimSutunlari)
                sutunlar << QString::fromLatin1(i.sutun);
        if (tablo == gtEk1)
            sutunlar << TirnakliAd(sutunAdi(gtEk1, 213));
        const QList<QVariant> satir = FirmaYiliIlkSatiri(s, GelirTabloAdi(tablo), sutunlar, firma, yil);
        // A table without a row just leaves its boxes out of the maps; the other tables and the
        // lists are still read.
        if (satir.isEmpty())
            continue;
        int i = 0;
        for (const TGelirAlani *a : alanlar) {
            const QVariant &v = satir.at(i++);
            // Texts are entered even when blank, amounts only when they differ from zero. A
            // missing amount key therefore means 0, which is also what the save writes for it.
            if (a->Metin)
                k.Metinler[a->Anahtar] = v.toString().trimmed();
            else if (const Currency c = para(v); c != Currency())
                k.Tutarlar[a->Anahtar] = c;
        }
        // The index carries on from the last box, so it now points at the first of the three named
        // columns.
        if (tablo == gtBeyan)
            for (const auto &d : kIndirimSutunlari)
                if (const Currency c = para(satir.at(i++)); c != Currency())
                    k.Tutarlar[QString::fromLatin1(d.k)] = c;
        // No deduction columns were added for this table, so the index stands directly on field
        // 213, the last column asked for.
        if (tablo == gtEk1)
            k.GiderYontemi = satir.at(i).toString().trimmed();
    }
    // The values below are taken by position, so the column order of this SELECT and the indices 0
    // to 7 have to change together.
    s.SetSQL(u"SELECT TUR, BULUNDUGU_ADRES, IL_ILCE, VERGI_DEGERI, ELDE_EDILDIGI_SURE, PAY_ORANI, GAYRI_SAFI_IRAT, "
             "KESILEN_GELIR_VERGISI FROM PEL_BYN_GELIR_GMSI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s);
    FirmaYiliBagla(s, firma, yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TGmsiSatiri g;
        g.Tur = s.Value(0).toString().trimmed();
        g.Adres = s.Value(1).toString().trimmed();
        g.IlIlce = s.Value(2).toString().trimmed();
        g.VergiDegeri = para(s.Value(3));
        g.Sure = s.Value(4).toInt();
        // The share is stored as an amount but held as a whole number, so dividing the raw value
        // by the scale drops any decimals: 50.75 would read as 50.
        g.PayOrani = int(para(s.Value(5)).Ham() / Currency::Olcek);
        g.GayriSafi = para(s.Value(6));
        g.Vergi = para(s.Value(7));
        k.Gmsi << g;
    }
    s.Close();
    s.SetSQL(u"SELECT ADI_SOYADI, VERGI_TC_KIMLIK_NO, VERGI_TURU, DONEMI_BASLANGIC, DONEMI_BITIS, ODENEN_TUTAR, "
             "VERGI_TUTARI FROM PEL_BYN_GELIR_KESINTILER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s);
    FirmaYiliBagla(s, firma, yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TKesintiSatiri r;
        r.AdiSoyadi = s.Value(0).toString().trimmed();
        r.VergiNo = s.Value(1).toString().trimmed();
        r.Tur = s.Value(2).toString().trimmed();
        // A NULL date turns into an invalid QDate, the state that Bos() and the save both treat as
        // no date.
        r.Baslangic = s.Value(3).toDate();
        r.Bitis = s.Value(4).toDate();
        r.Odenen = para(s.Value(5));
        r.Vergi = para(s.Value(6));
        k.Kesintiler << r;
    }
    s.Close();
    t.Commit();
    return k;
}

void GelirKaydiniYaz(const QString &firma, int yil, int defterTuru, const TGelirKaydi &k)
{
    // The lambda covers the three rows and both lists, so nobody is left with new boxes beside an
    // old list when a later statement throws.
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        for (TGelirTablosu tablo : {gtBeyan, gtEk1, gtEk2}) {
            TSutunDegerleri degerler;
            // Boxes missing from the maps are written too, with a default value. That is how
            // clearing a box on the worksheet overwrites the amount stored before, and why a
            // partly filled record must not be passed in.
            for (const TGelirAlani &a : GelirAlanlari())
                if (a.Tablo == tablo && saklanir(a, defterTuru))
                    degerler << qMakePair(TirnakliAd(sutunAdi(tablo, a.AlanNo)),
                                          a.Metin ? QVariant(k.Metinler.value(a.Anahtar))
                                                  : QVariant::fromValue(k.Tutarlar.value(a.Anahtar)));
            if (tablo == gtBeyan)
                for (const auto &d : kIndirimSutunlari)
                    degerler << qMakePair(TirnakliAd(QString::fromLatin1(d.sutun)),
                                          QVariant::fromValue(k.Tutarlar.value(QString::fromLatin1(d.k))));
            if (tablo == gtEk1)
                degerler << qMakePair(TirnakliAd(sutunAdi(gtEk1, 213)), QVariant(k.GiderYontemi));
            SatiriGuncelleVeyaEkle(s, GelirTabloAdi(tablo), {{u"FIRMA_KODU"_s, firma}, {u"YIL"_s, yil}}, degerler);
        }

        // The list is deleted and inserted again because its rows carry no identity in memory. An
        // empty list thus removes the stored rows, so callers have to pass the complete list.
        s.SetSQL(u"DELETE FROM PEL_BYN_GELIR_GMSI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s);
        FirmaYiliBagla(s, firma, yil);
        s.ExecQuery();
        s.Close();
        for (const TGmsiSatiri &g : k.Gmsi) {
            if (g.Bos())
                continue;
            s.SetSQL(u"INSERT INTO PEL_BYN_GELIR_GMSI (FIRMA_KODU, YIL, TUR, BULUNDUGU_ADRES, IL_ILCE, VERGI_DEGERI, "
                     "ELDE_EDILDIGI_SURE, PAY_ORANI, GAYRI_SAFI_IRAT, KESILEN_GELIR_VERGISI) VALUES (:FIRMA, :YIL, "
                     ":TUR, :ADRES, :IL, :VD, :SURE, :PAY, :GSI, :GV)"_s);
            FirmaYiliBagla(s, firma, yil);
            s.ParamByName(u"TUR"_s).SetValue(g.Tur);
            s.ParamByName(u"ADRES"_s).SetValue(g.Adres);
            s.ParamByName(u"IL"_s).SetValue(g.IlIlce);
            s.ParamByName(u"VD"_s).SetValue(QVariant::fromValue(g.VergiDegeri));
            s.ParamByName(u"SURE"_s).SetValue(g.Sure);
            // Converted to an amount to match the loader, which divides by the scale: 50 is stored
            // as the amount 50 and read back as 50.
            s.ParamByName(u"PAY"_s).SetValue(QVariant::fromValue(Currency::Tamsayi(g.PayOrani)));
            s.ParamByName(u"GSI"_s).SetValue(QVariant::fromValue(g.GayriSafi));
            s.ParamByName(u"GV"_s).SetValue(QVariant::fromValue(g.Vergi));
            s.ExecQuery();
            s.Close();
        }
        // Same replacement as for the real-estate rows, inside the same transaction.
        s.SetSQL(u"DELETE FROM PEL_BYN_GELIR_KESINTILER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s);
        FirmaYiliBagla(s, firma, yil);
        s.ExecQuery();
        s.Close();
        for (const TKesintiSatiri &r : k.Kesintiler) {
            if (r.Bos())
                continue;
            s.SetSQL(u"INSERT INTO PEL_BYN_GELIR_KESINTILER (FIRMA_KODU, YIL, ADI_SOYADI, VERGI_TC_KIMLIK_NO, "
                     "VERGI_TURU, DONEMI_BASLANGIC, DONEMI_BITIS, ODENEN_TUTAR, VERGI_TUTARI) VALUES (:FIRMA, :YIL, "
                     ":AD, :VNO, :TUR, :BAS, :BIT, :ODENEN, :VERGI)"_s);
            FirmaYiliBagla(s, firma, yil);
            s.ParamByName(u"AD"_s).SetValue(r.AdiSoyadi);
            s.ParamByName(u"VNO"_s).SetValue(r.VergiNo);
            s.ParamByName(u"TUR"_s).SetValue(r.Tur);
            // An invalid date is bound as NULL, which the loader turns back into an invalid date.
            s.ParamByName(u"BAS"_s).SetValue(r.Baslangic.isValid() ? QVariant(r.Baslangic) : QVariant());
            s.ParamByName(u"BIT"_s).SetValue(r.Bitis.isValid() ? QVariant(r.Bitis) : QVariant());
            s.ParamByName(u"ODENEN"_s).SetValue(QVariant::fromValue(r.Odenen));
            s.ParamByName(u"VERGI"_s).SetValue(QVariant::fromValue(r.Vergi));
            s.ExecQuery();
            s.Close();
        }
    });
}

TGelirOranlari GelirOranlariniOku(int yil)
{
    TGelirOranlari o;
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    // The rates belong to the year and not to a firm. Should a year have several rows, the one
    // with the lowest ID is used.
    s.SetSQL(u"SELECT FIRST 1 GV_DILIMI_1, GV_ORANI_1, GV_DILIMI_2, GV_ORANI_2, GV_DILIMI_3, GV_ORANI_3, GV_DILIMI_4, "
             "GV_ORANI_4, GV_DILIMI_5, GV_ORANI_5, GV_DILIMI_6, GV_ORANI_6, FON_ORANI, DV_1, DV_2, DV_3, DV_4, DV_5 "
             "FROM PEL_BYN_GELIR_ORANLAR WHERE YIL=:YIL ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ExecQuery();
    // With no row for the year the record keeps its initial zeros; the caller gets no error and
    // has to recognise missing rates by that.
    if (!s.Eof()) {
        for (int i = 0; i < 6; ++i) {
            // Limits and rates alternate in the SELECT: for i = 2 the limit is column 4 and the
            // rate column 5, the third pair.
            o.Dilim[size_t(i)] = para(s.Value(2 * i));
            o.Oran[size_t(i)] = s.Value(2 * i + 1).toDouble();
        }
        // The six pairs fill columns 0 to 11, so the fund rate is 12 and the five stamp amounts
        // are 13 to 17.
        o.Fon = s.Value(12).toDouble();
        for (int i = 0; i < 5; ++i)
            o.Damga[size_t(i)] = para(s.Value(13 + i));
    }
    s.Close();
    t.Commit();
    return o;
}

void GelirOranlariniYaz(int yil, const TGelirOranlari &o)
{
    // All eighteen values are sent, so a record read, changed in one place and written back keeps
    // the rest. Column names count from 1, the arrays from 0.
    TSutunDegerleri d;
    for (int i = 0; i < 6; ++i)
        d << qMakePair(u"GV_DILIMI_%1"_s.arg(i + 1), QVariant::fromValue(o.Dilim[size_t(i)]))
          << qMakePair(u"GV_ORANI_%1"_s.arg(i + 1), QVariant(o.Oran[size_t(i)]));
    d << qMakePair(u"FON_ORANI"_s, QVariant(o.Fon));
    for (int i = 0; i < 5; ++i)
        d << qMakePair(u"DV_%1"_s.arg(i + 1), QVariant::fromValue(o.Damga[size_t(i)]));
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        SatiriGuncelleVeyaEkle(s, u"PEL_BYN_GELIR_ORANLAR"_s, {{u"YIL"_s, yil}}, d);
    });
}

std::optional<QString> KesintiKontrolu(Currency satir41, const QList<TKesintiSatiri> &liste, int yil)
{
    Currency toplam;
    for (const TKesintiSatiri &r : liste)
        toplam += r.Vergi;
    if (ParaYuvarla(satir41, yil) != ParaYuvarla(toplam, yil))
        return kKesintiFarkiMesaji;
    return std::nullopt;
}
