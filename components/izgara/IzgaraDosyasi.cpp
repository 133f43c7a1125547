/*
 * Turns a grid model into text and back in two formats, and moves that text to files and streams.
 * The layout format is a run of key, tab, value lines written by DuzenMetni and replayed in order
 * by DuzenMetniniOku, where a few keys select the current column, row or cell and the lines after
 * them apply to that selection. The content format holds just sizes, column widths and non-empty
 * cell texts. Both pass through the Kod1254 pair on the way to bytes, so saving and loading must
 * change together. A failed parse returns false and can leave the grid partly filled.
 */
#include "components/izgara/IzgaraModeli.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/DosyaYazici.h"
#include "components/kontroller/Kod1254.h"

#include <QFile>
#include <QtEndian>

#include <stdexcept>

namespace {

QString Sayi(qint64 n)
{
    return QString::number(n);
}

// The cast to qint32 keeps the written number inside the range MetniTamsayiyaOku accepts, since
// that function throws for anything outside it.
QString RenkMetni(TRenk r)
{
    return QString::number(qint32(r));
}

// Packs four flags into one number, so bold with underline gives 1 + 4 = 5. FontStiliYaz unpacks
// the same bits, and the values are part of the saved text, so they can't be renumbered.
int FontStili(const QFont &f)
{
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
}

// Sets all four flags whether or not their bit is present, so a stil of 0 clears a style the font
// already had.
void FontStiliYaz(QFont &f, int stil)
{
    f.setBold(stil & 1);
    f.setItalic(stil & 2);
    f.setUnderline(stil & 4);
    f.setStrikeOut(stil & 8);
}

// QFont reports a point size of -1 when its size was given in pixels; such fonts are saved as 8
// points.
int FontBoyu(const QFont &f)
{
    return f.pointSize() > 0 ? f.pointSize() : 8;
}

// Collects distinct strings in order of first appearance, so the position of a string can stand
// for it in the saved text. Adding families "A", "B", "A" gives two entries, with "B" at index 1.
// Both methods scan the list, so their cost grows with the number of distinct values.
struct TTablo
{
    QStringList Degerler;
    void Ekle(const QString &d)
    {
        if (!Degerler.contains(d))
            Degerler << d;
    }
    // Gives -1 for a string that was not added. On loading, a font index of -1 falls back to a
    // fixed family while a colour index of -1 aborts the load.
    int Indeks(const QString &d) const { return int(Degerler.indexOf(d)); }
};

// Unknown numbers fall back to left alignment instead of failing the load.
TYatayHiza YatayHiza(int n)
{
    return n == 1 ? taRightJustify : (n == 2 ? taCenter : taLeftJustify);
}

TDikeyHiza DikeyHizaOku(int n)
{
    return n == 1 ? tlCenter : (n == 2 ? tlBottom : tlTop);
}

QByteArray DosyaBaytlari(const QString &metin)
{
    return Kod1254Kodla(metin);
}

} // namespace

// Works in two passes: the first gathers the font families and colours in use, the second writes
// lines that refer to them by index. The order of the lines matters, because the reader acts on
// each line as it meets it.
QString TVelnaXGridModeli::DuzenMetni() const
{
    TTablo fontlar, renkler;
    // Whatever is later written through fontlar.Indeks or renk has to be added in this pass first,
    // or its index comes out as -1. The heading font and heading colours are written by value and
    // need no entry.
    fontlar.Ekle(Font.Font.family());
    for (int c = 0; c < ColCount(); ++c)
        fontlar.Ekle(Sutun(c).YaziTipi.Font.family());
    renkler.Ekle(RenkMetni(Color));
    renkler.Ekle(RenkMetni(fIzgaraCizgiRengi));
    renkler.Ekle(RenkMetni(Font.Renk));
    for (int c = 0; c < ColCount(); ++c) {
        const TVelnaXGridSutun &s = Sutun(c);
        for (TRenk r : {s.Renk, s.YaziTipi.Renk, s.CizgiRengiSol, s.CizgiRengiSag, s.CizgiRengiAlt, s.CizgiRengiUst})
            renkler.Ekle(RenkMetni(r));
    }
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (const TAlan *a = Alan(c, r)) {
                fontlar.Ekle(a->Font.Font.family());
                for (TRenk k : {a->Renk, a->Font.Renk, a->CerceveRengiSol, a->CerceveRengiSag, a->CerceveRengiAlt,
                                a->CerceveRengiust, a->CerceveRengiIc})
                    renkler.Ekle(RenkMetni(k));
            }
    QString metin;
    // The reader splits on line feeds and then on the first tab, so a raw line feed inside a value
    // would cut the record in two. Values go through SatirDegeriniKacisla here, and
    // SatirDegeriniCoz is its counterpart on loading.
    auto yaz = [&](const QString &anahtar, const QString &deger) {
        metin += anahtar;
        metin += QLatin1Char('\t');
        metin += SatirDegeriniKacisla(deger, true);
        metin += QStringLiteral("\r\n");
    };
    auto renk = [&](TRenk r) { return Sayi(renkler.Indeks(RenkMetni(r))); };
    // Must stay the first line, because DuzenMetniniOku rejects a text whose first key is
    // something else.
    yaz(QStringLiteral("XGVer"), QStringLiteral("1.0"));
    // The sizes precede whatever depends on them: the reader clamps the fixed counts to the
    // current size and throws for a column or row index outside it. Were a fixed row count of 3
    // read while the grid still had its starting 2 rows, it would shrink to 1.
    yaz(QStringLiteral("Satır Sayısı"), Sayi(RowCount()));
    yaz(QStringLiteral("Sütun Sayısı"), Sayi(ColCount()));
    // Reading this key resets the height of all rows, so it has to come before the SY lines that
    // carry individual heights.
    yaz(QStringLiteral("Satır Yüksekliği"), Sayi(fDefaultRowHeight));
    yaz(QStringLiteral("Zemin Rengi"), RenkMetni(Color));
    yaz(QStringLiteral("Font Adı"), Font.Font.family());
    yaz(QStringLiteral("Font Boyu"), Sayi(FontBoyu(Font.Font)));
    yaz(QStringLiteral("Font Rengi"), RenkMetni(Font.Renk));
    yaz(QStringLiteral("Font Stili"), Sayi(FontStili(Font.Font)));
    yaz(QStringLiteral("Başlık Rengi"), RenkMetni(FixedColor));
    yaz(QStringLiteral("Başlık Font Adı"), FixedFont.Font.family());
    yaz(QStringLiteral("Başlık Font Boyu"), Sayi(FontBoyu(FixedFont.Font)));
    yaz(QStringLiteral("Başlık Font Rengi"), RenkMetni(FixedFont.Renk));
    yaz(QStringLiteral("Başlık Font Stili"), Sayi(FontStili(FixedFont.Font)));
    yaz(QStringLiteral("Dikey Hiza"), Sayi(int(DikeyHiza)));
    yaz(QStringLiteral("Sabit Satır"), Sayi(fFixedRows));
    yaz(QStringLiteral("Sabit Sütun"), Sayi(fFixedCols));
    yaz(QStringLiteral("Izgara Çizgileri"), Ozellik(xoIzgaraCizgisi) ? QStringLiteral("1") : QStringLiteral("0"));
    yaz(QStringLiteral("Fixed Yok"), FixedYok ? QStringLiteral("1") : QStringLiteral("0"));
    // The tables are written ahead of the column and cell blocks, since the reader resolves an
    // index at once against the entries read so far.
    for (const QString &f : fontlar.Degerler)
        yaz(QStringLiteral("FT"), f);
    for (const QString &r : renkler.Degerler)
        yaz(QStringLiteral("RT"), r);
    for (int c = 0; c < ColCount(); ++c) {
        const TVelnaXGridSutun &s = Sutun(c);
        // Opens a column block; the St-prefixed lines that follow belong to column c until the
        // next St.
        yaz(QStringLiteral("St"), Sayi(c));
        if (s.Gizli)
            yaz(QStringLiteral("StG"), QStringLiteral("1"));
        if (!Baslik(c).isEmpty())
            yaz(QStringLiteral("StB"), Baslik(c));
        if (s.Hiza != taLeftJustify)
            yaz(QStringLiteral("StH"), Sayi(int(s.Hiza)));
        yaz(QStringLiteral("StR"), renk(s.Renk));
        // A zero width needs no line because the reader sets the width to 0 when it meets St.
        if (ColWidths(c) != 0)
            yaz(QStringLiteral("StE"), Sayi(ColWidths(c)));
        if (s.Tag != 0)
            yaz(QStringLiteral("StT"), Sayi(s.Tag));
        if (s.Tag1 != 0)
            yaz(QStringLiteral("StT1"), Sayi(s.Tag1));
        if (s.GercekGenislik != 0)
            yaz(QStringLiteral("StGG"), Sayi(s.GercekGenislik));
        yaz(QStringLiteral("StFA"), Sayi(fontlar.Indeks(s.YaziTipi.Font.family())));
        yaz(QStringLiteral("StFR"), renk(s.YaziTipi.Renk));
        yaz(QStringLiteral("StFB"), Sayi(FontBoyu(s.YaziTipi.Font)));
        if (!s.TagStr.isEmpty())
            yaz(QStringLiteral("StTS"), s.TagStr);
        if (FontStili(s.YaziTipi.Font) != 0)
            yaz(QStringLiteral("StFS"), Sayi(FontStili(s.YaziTipi.Font)));
        if (s.CizgiKalinligi != 0)
            yaz(QStringLiteral("StÇK"), Sayi(s.CizgiKalinligi));
        if (s.Cerceve != 0)
            yaz(QStringLiteral("StÇ"), Sayi(s.Cerceve));
        // The keys contain a non-ASCII letter and are kept as plain char strings, hence the
        // fromUtf8 call when they are written.
        const std::pair<const char *, TRenk> kenarlar[] = {
            {"StÇS", s.CizgiRengiSol}, {"StÇG", s.CizgiRengiSag}, {"StÇA", s.CizgiRengiAlt}, {"StÇU", s.CizgiRengiUst}};
        for (const auto &[anahtar, r] : kenarlar)
            if (r != 0)
                yaz(QString::fromUtf8(anahtar), renk(r));
    }
    for (int c = 0; c < ColCount(); ++c)
        yaz(QStringLiteral("SG"), Sayi(ColWidths(c)));
    for (int r = 0; r < RowCount(); ++r) {
        yaz(QStringLiteral("Sa"), Sayi(r));
        // Row definitions exist while fGelismisSatirDenetimi is on, so both the flag and the count
        // are checked before indexing. This method is const and can't use SatirTanimi, which does
        // the same bounds check.
        if (const TVelnaXGridSatir *t =
                fGelismisSatirDenetimi && r < SatirTanimiSayisi() ? fSatirTanimlari[size_t(r)].get() : nullptr) {
            if (t->fGizli)
                yaz(QStringLiteral("SH"), QStringLiteral("1"));
            if (t->fTag != 0)
                yaz(QStringLiteral("SZ"), Sayi(t->fTag));
            if (t->GercekGenislik != 0)
                yaz(QStringLiteral("SO"), Sayi(t->GercekGenislik));
        }
        // Rows at the default height are left out; the reader has already given them that height.
        if (RowHeights(r) != fDefaultRowHeight)
            yaz(QStringLiteral("SY"), Sayi(RowHeights(r)));
        for (int c = 0; c < ColCount(); ++c) {
            yaz(QStringLiteral("Su"), Sayi(c));
            // The text is written for empty cells too, ahead of any formatting. A cell without a
            // TAlan ends here, and on loading it gets no TAlan either, because M goes through
            // setCells alone.
            yaz(QStringLiteral("M"), Cells(c, r));
            const TAlan *a = Alan(c, r);
            if (!a)
                continue;
            yaz(QStringLiteral("R"), renk(a->Renk));
            if (a->HizaYatay != 0)
                yaz(QStringLiteral("HY"), Sayi(int(a->HizaYatay)));
            if (a->HizaDikey != 0)
                yaz(QStringLiteral("HD"), Sayi(int(a->HizaDikey)));
            // -1 means no group head. Row 0 and column 0 are real heads, so the test is against -1
            // and a 0 is written.
            if (a->GrupBaskaniSatir != -1)
                yaz(QStringLiteral("BS"), Sayi(a->GrupBaskaniSatir));
            if (a->GrupBaskaniSutun != -1)
                yaz(QStringLiteral("BC"), Sayi(a->GrupBaskaniSutun));
            if (a->GrupSag != 0)
                yaz(QStringLiteral("GS"), Sayi(a->GrupSag));
            if (a->GrupAlt != 0)
                yaz(QStringLiteral("GA"), Sayi(a->GrupAlt));
            if (!a->Formul.trimmed().isEmpty())
                yaz(QStringLiteral("F"), a->Formul);
            if (a->ResimIndex != -1)
                yaz(QStringLiteral("RI"), Sayi(a->ResimIndex));
            if (a->CerceveKalinligi != 0)
                yaz(QStringLiteral("ÇK"), Sayi(a->CerceveKalinligi));
            if (a->Cerceve != 0)
                yaz(QStringLiteral("Ç"), Sayi(a->Cerceve));
            const std::pair<const char *, TRenk> kenarlar[] = {{"ÇS", a->CerceveRengiSol},
                                                               {"ÇG", a->CerceveRengiSag},
                                                               {"ÇA", a->CerceveRengiAlt},
                                                               {"ÇU", a->CerceveRengiust},
                                                               {"ÇI", a->CerceveRengiIc}};
            for (const auto &[anahtar, k] : kenarlar)
                if (k != 0)
                    yaz(QString::fromUtf8(anahtar), renk(k));
            if (a->Aci != 0)
                yaz(QStringLiteral("MA"), Sayi(a->Aci));
            yaz(QStringLiteral("FA"), Sayi(fontlar.Indeks(a->Font.Font.family())));
            yaz(QStringLiteral("FR"), renk(a->Font.Renk));
            yaz(QStringLiteral("FB"), Sayi(FontBoyu(a->Font.Font)));
            if (FontStili(a->Font.Font) != 0)
                yaz(QStringLiteral("FS"), Sayi(FontStili(a->Font.Font)));
            // Among the layout values this is the one real number. It is read back by
            // MetniSayiyaOku, which turns either a point or a comma into the current decimal
            // separator.
            if (a->KarakterAraligi != 0)
                yaz(QStringLiteral("KA"), ReeliMetneCevir(double(a->KarakterAraligi)));
            // The reader goes by the presence of this key and ignores its value, so a false
            // setting must be expressed by writing no line.
            if (a->KelimeBol)
                yaz(QStringLiteral("KB"), QStringLiteral("1"));
        }
    }
    return metin;
}

// Clears the grid before looking at the text, so even a text with the wrong first key leaves an
// empty grid behind. Keys without a branch are passed over, while a bad number or index ends the
// load with false and keeps what was applied up to that line.
bool TVelnaXGridModeli::DuzenMetniniOku(const QString &metin)
{
    Temizle();
    // Splitting on the line feed and dropping one trailing carriage return accepts both CRLF and
    // LF texts.
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (QString &s : satirlar)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    auto ayir = [](const QString &satir, QString &anahtar, QString &deger) {
        const qsizetype tab = satir.indexOf(QLatin1Char('\t'));
        // A line without a tab yields an empty key, which the main loop skips. This covers the
        // empty piece left after the last line break.
        if (tab < 0) {
            anahtar.clear();
            deger.clear();
            return;
        }
        anahtar = satir.left(tab);
        deger = SatirDegeriniCoz(satir.mid(tab + 1));
    };
    QString anahtar, deger;
    ayir(satirlar.value(0), anahtar, deger);
    if (anahtar != QStringLiteral("XGVer"))
        return false;
    BeginUpdate();
    // Starting size of 2 by 2 for a text that lacks the size lines.
    setColCount(2);
    SatirSayisiniAyarla(2, false);
    // The current selection: sutun is set by St, satir by Sa and hucreSutunu by Su. Column blocks
    // and cells use separate variables, so one doesn't disturb the other.
    int sutun = 0, satir = 0, hucreSutunu = 0;
    QStringList fontlar, renkler;
    bool sonuc = true;
    // The converters and lambdas below report bad input by throwing. Catching inside the method
    // lets EndUpdate run on both paths, so the grid doesn't stay in its update state.
    try {
        auto n = [&] { return MetniTamsayiyaOku(deger); };
        auto renk = [&] {
            const int i = n();
            if (i < 0 || i >= renkler.size())
                throw std::out_of_range("renk");
            return TRenk(MetniTamsayiyaOku(renkler[i]));
        };
        // Too large an index is an error, but a negative one stands for the fallback family.
        auto font = [&] {
            const int i = n();
            if (i >= fontlar.size())
                throw std::out_of_range("font");
            return i < 0 ? QStringLiteral("MS Sans Serif") : fontlar[i];
        };
        auto kolon = [&]() -> TVelnaXGridSutun & {
            if (sutun < 0 || sutun >= ColCount())
                throw std::out_of_range("sütun");
            return Sutun(sutun);
        };
        // Creates the cell's TAlan on first use. A new one copies the settings of its column, so
        // column lines have to be applied before the cells, as DuzenMetni orders them.
        auto alan = [&]() -> TAlan & {
            TAlan *a = Alan(hucreSutunu, satir, true);
            if (!a)
                throw std::out_of_range("hücre");
            return *a;
        };
        for (qsizetype i = 1; i < satirlar.size(); ++i) {
            ayir(satirlar[i], anahtar, deger);
            const QString &k = anahtar;
            if (k.isEmpty())
                continue;
            if (k == QStringLiteral("Satır Sayısı"))
                SatirSayisiniAyarla(n(), false);
            else if (k == QStringLiteral("Sütun Sayısı"))
                setColCount(n());
            else if (k == QStringLiteral("Satır Yüksekliği"))
                setDefaultRowHeight(n());
            else if (k == QStringLiteral("Zemin Rengi"))
                Color = TRenk(n());
            else if (k == QStringLiteral("Font Adı"))
                Font.Font.setFamily(deger);
            else if (k == QStringLiteral("Font Boyu"))
                Font.Font.setPointSize(std::max(1, n()));
            else if (k == QStringLiteral("Font Rengi"))
                Font.Renk = TRenk(n());
            else if (k == QStringLiteral("Font Stili"))
                FontStiliYaz(Font.Font, n());
            else if (k == QStringLiteral("Başlık Rengi"))
                FixedColor = TRenk(n());
            else if (k == QStringLiteral("Başlık Font Adı"))
                FixedFont.Font.setFamily(deger);
            else if (k == QStringLiteral("Başlık Font Boyu"))
                FixedFont.Font.setPointSize(std::max(1, n()));
            else if (k == QStringLiteral("Başlık Font Rengi"))
                FixedFont.Renk = TRenk(n());
            else if (k == QStringLiteral("Başlık Font Stili"))
                FontStiliYaz(FixedFont.Font, n());
            else if (k == QStringLiteral("Dikey Hiza"))
                DikeyHiza = DikeyHizaOku(n());
            else if (k == QStringLiteral("Sabit Satır"))
                setFixedRows(n());
            else if (k == QStringLiteral("Sabit Sütun"))
                setFixedCols(n());
            else if (k == QStringLiteral("Izgara Çizgileri"))
                fOzellikler = n() != 0 ? (fOzellikler | xoIzgaraCizgisi) : (fOzellikler & ~xoIzgaraCizgisi);
            else if (k == QStringLiteral("Fixed Yok"))
                FixedYok = n() != 0;
            else if (k == QStringLiteral("FT"))
                fontlar << deger;
            else if (k == QStringLiteral("RT"))
                renkler << deger;
            else if (k == QStringLiteral("St")) {
                sutun = n();
                // Called for its range check: setColWidths ignores a bad index silently, whereas
                // kolon throws and stops the load.
                kolon();
                setColWidths(sutun, 0);
            } else if (k == QStringLiteral("StG"))
                kolon().Gizli = n() != 0;
            else if (k == QStringLiteral("StB"))
                setBaslik(sutun, deger);
            else if (k == QStringLiteral("StH"))
                kolon().Hiza = YatayHiza(n());
            else if (k == QStringLiteral("StR"))
                kolon().Renk = renk();
            else if (k == QStringLiteral("StE") || k == QStringLiteral("StSG")) {
                kolon();
                setColWidths(sutun, n());
            } else if (k == QStringLiteral("StT"))
                kolon().Tag = n();
            else if (k == QStringLiteral("StT1"))
                kolon().Tag1 = n();
            else if (k == QStringLiteral("StGG"))
                kolon().GercekGenislik = n();
            else if (k == QStringLiteral("StFA"))
                kolon().YaziTipi.Font.setFamily(font());
            else if (k == QStringLiteral("StFR"))
                kolon().YaziTipi.Renk = renk();
            else if (k == QStringLiteral("StFB"))
                kolon().YaziTipi.Font.setPointSize(std::max(1, n()));
            else if (k == QStringLiteral("StTS")) {
                if (!deger.isEmpty())
                    kolon().TagStr = deger;
            } else if (k == QStringLiteral("StFS"))
                FontStiliYaz(kolon().YaziTipi.Font, n());
            else if (k == QStringLiteral("StÇK"))
                kolon().CizgiKalinligi = n();
            else if (k == QStringLiteral("StÇ"))
                kolon().Cerceve = TCerceve(n());
            else if (k == QStringLiteral("StÇS"))
                kolon().CizgiRengiSol = renk();
            else if (k == QStringLiteral("StÇG"))
                kolon().CizgiRengiSag = renk();
            else if (k == QStringLiteral("StÇA"))
                kolon().CizgiRengiAlt = renk();
            else if (k == QStringLiteral("StÇU"))
                kolon().CizgiRengiUst = renk();
            else if (k == QStringLiteral("Sa")) {
                satir = n();
                if (satir < 0 || satir >= RowCount())
                    throw std::out_of_range("satır");
            } else if (k == QStringLiteral("SH")) {
                // SatirTanimi gives null when the model holds no definition for the row; the line
                // is then skipped and the load goes on.
                if (TVelnaXGridSatir *t = SatirTanimi(satir))
                    t->fGizli = n() != 0;
            } else if (k == QStringLiteral("SZ")) {
                if (TVelnaXGridSatir *t = SatirTanimi(satir))
                    t->fTag = n();
            } else if (k == QStringLiteral("SO")) {
                if (TVelnaXGridSatir *t = SatirTanimi(satir))
                    t->GercekGenislik = qint16(n());
            } else if (k == QStringLiteral("SY"))
                setRowHeights(satir, n());
            else if (k == QStringLiteral("Su")) {
                hucreSutunu = n();
                if (hucreSutunu < 0 || hucreSutunu >= ColCount())
                    throw std::out_of_range("sütun");
            } else if (k == QStringLiteral("M"))
                setCells(hucreSutunu, satir, deger);
            else if (k == QStringLiteral("R"))
                alan().Renk = renk();
            else if (k == QStringLiteral("HY"))
                alan().HizaYatay = YatayHiza(n());
            else if (k == QStringLiteral("HD"))
                alan().HizaDikey = DikeyHizaOku(n());
            else if (k == QStringLiteral("BS"))
                alan().GrupBaskaniSatir = n();
            else if (k == QStringLiteral("BC"))
                alan().GrupBaskaniSutun = n();
            else if (k == QStringLiteral("GS"))
                alan().GrupSag = quint16(n());
            else if (k == QStringLiteral("GA"))
                alan().GrupAlt = quint16(n());
            else if (k == QStringLiteral("F"))
                alan().Formul = deger;
            else if (k == QStringLiteral("RI"))
                alan().ResimIndex = n();
            else if (k == QStringLiteral("ÇK"))
                alan().CerceveKalinligi = n();
            else if (k == QStringLiteral("Ç"))
                alan().Cerceve = TCerceve(n());
            else if (k == QStringLiteral("ÇS"))
                alan().CerceveRengiSol = renk();
            else if (k == QStringLiteral("ÇG"))
                alan().CerceveRengiSag = renk();
            else if (k == QStringLiteral("ÇA"))
                alan().CerceveRengiAlt = renk();
            else if (k == QStringLiteral("ÇU"))
                alan().CerceveRengiust = renk();
            else if (k == QStringLiteral("ÇI"))
                alan().CerceveRengiIc = renk();
            else if (k == QStringLiteral("MA"))
                alan().Aci = n();
            else if (k == QStringLiteral("FA"))
                alan().Font.Font.setFamily(font());
            else if (k == QStringLiteral("FR"))
                alan().Font.Renk = renk();
            else if (k == QStringLiteral("FB"))
                alan().Font.Font.setPointSize(std::max(1, n()));
            else if (k == QStringLiteral("FS"))
                FontStiliYaz(alan().Font.Font, n());
            else if (k == QStringLiteral("KA"))
                alan().KarakterAraligi = float(MetniSayiyaOku(deger));
            else if (k == QStringLiteral("KB"))
                alan().KelimeBol = true;
        }
    } catch (const std::exception &) {
        sonuc = false;
    }
    EndUpdate();
    return sonuc;
}

// Puts a four-byte little-endian length ahead of the data, so the grid can sit among other data in
// one stream. The length counts encoded bytes, not characters: 300 bytes give 2C 01 00 00.
bool TVelnaXGridModeli::StreamKaydet(QIODevice &akis) const
{
    const QByteArray veri = DosyaBaytlari(DuzenMetni());
    const quint32 boy = qToLittleEndian(quint32(veri.size()));
    return akis.write(reinterpret_cast<const char *>(&boy), 4) == 4 && akis.write(veri) == veri.size();
}

// Reads both the length and the full block before parsing, so a stream that ends early returns
// false with the grid untouched.
bool TVelnaXGridModeli::StreamYukle(QIODevice &akis)
{
    quint32 boy = 0;
    if (akis.read(reinterpret_cast<char *>(&boy), 4) != 4)
        return false;
    boy = qFromLittleEndian(boy);
    const QByteArray veri = akis.read(qint64(boy));
    if (veri.size() != qsizetype(boy))
        return false;
    return DuzenMetniniOku(Kod1254Coz(veri));
}

bool TVelnaXGridModeli::DosyayaKaydet(const QString &dosyaAdi) const
{
    return DosyayaYaz(dosyaAdi, DosyaBaytlari(DuzenMetni()));
}

// A file that can't be opened still clears the grid, unlike IcerikYukle, which leaves it as it
// was.
bool TVelnaXGridModeli::DosyadanYukle(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly)) {
        Temizle();
        return false;
    }
    return DuzenMetniniOku(Kod1254Coz(dosya.readAll()));
}

// The first line is columns,rows, then come the widths and the non-empty cells. A 2 by 3 grid
// starts with "2,3", a width reads "cw 0,64" and a cell "1,2,abc". Formats, fixed counts and row
// heights are not part of this text.
QString TVelnaXGridModeli::IcerikMetni() const
{
    QString metin = Sayi(ColCount()) + QLatin1Char(',') + Sayi(RowCount()) + QStringLiteral("\r\n");
    for (int c = 0; c < ColCount(); ++c)
        metin += QStringLiteral("cw ") + Sayi(c) + QLatin1Char(',') + Sayi(ColWidths(c)) + QStringLiteral("\r\n");
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (!Cells(c, r).isEmpty())
                metin += Sayi(c) + QLatin1Char(',') + Sayi(r) + QLatin1Char(',') +
                         SatirDegeriniKacisla(Cells(c, r), true) + QStringLiteral("\r\n");
    return metin;
}

namespace {

// The first two fields end at a blank or a comma; the third is the rest of the line.
QStringList IcerikAlanlari(const QString &satir)
{
    QStringList alanlar;
    qsizetype i = 0;
    for (int k = 0; k < 2; ++k) {
        while (i < satir.size() && (satir[i] == QLatin1Char(' ') || satir[i] == QLatin1Char(',')))
            ++i;
        const qsizetype bas = i;
        while (i < satir.size() && satir[i] != QLatin1Char(' ') && satir[i] != QLatin1Char(','))
            ++i;
        alanlar << satir.mid(bas, i - bas);
    }
    // Just one separator is dropped, so blanks at the start of a cell text survive: "1,2, abc"
    // keeps " abc".
    if (i < satir.size())
        ++i; // the separator after the second field
    alanlar << satir.mid(i);
    return alanlar;
}

// Strict counterpart to MetniTamsayiyaOku: "12x" throws here, where the lenient reading would give
// 12. An empty text counts as 0.
int KatiSayi(const QString &metin)
{
    bool tamam = false;
    const int n = (metin.isEmpty() ? QStringLiteral("0") : metin).toInt(&tamam);
    if (!tamam)
        throw std::invalid_argument("sayı");
    return n;
}

} // namespace

// Keeps the fixed rows and their texts, because it clears with Temizle_Ic and not Temizle. A text
// with nothing but blank lines returns false before the grid is touched.
bool TVelnaXGridModeli::IcerikMetniniOku(const QString &metin)
{
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (QString &s : satirlar)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    while (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    if (satirlar.isEmpty())
        return false;
    Temizle_Ic();
    try {
        const QStringList ilk = satirlar[0].split(QLatin1Char(','));
        // value() gives an empty string for a missing field, which KatiSayi reads as 0 and the
        // size setters raise to 1. A first line of "5" therefore means five columns and one row.
        setColCount(KatiSayi(ilk.value(0)));
        SatirSayisiniAyarla(KatiSayi(ilk.value(1)), false);
        for (qsizetype i = 1; i < satirlar.size(); ++i) {
            const QStringList a = IcerikAlanlari(satirlar[i]);
            // Indexes outside the grid don't fail the load, since both setters ignore them; the
            // sizes must be set before this loop for that reason.
            if (a[0] == QStringLiteral("cw"))
                setColWidths(KatiSayi(a[1]), KatiSayi(a[2]));
            else
                setCells(KatiSayi(a[0]), KatiSayi(a[1]), SatirDegeriniCoz(a[2]));
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool TVelnaXGridModeli::IcerikKaydet(const QString &dosyaAdi) const
{
    return DosyayaYaz(dosyaAdi, DosyaBaytlari(IcerikMetni()));
}

bool TVelnaXGridModeli::IcerikYukle(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        return false;
    return IcerikMetniniOku(Kod1254Coz(dosya.readAll()));
}
