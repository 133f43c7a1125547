#include "office/isler/MakaleRtf.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cctype>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---- Writer ----

QByteArray kacir(const QString &metin)
{
    QByteArray b;
    for (const QChar c : metin) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            b += '\\';
            b += char(u);
        } else if (u == '\t') {
            b += "\\tab ";
        } else if (u == 0x2028 || u == '\n') {
            b += "\\line ";
        } else if (u < 0x80) {
            b += char(u);
        } else {
            b += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return b;
}

struct TRenkler
{
    QList<QColor> Liste;
    int Sira(const QColor &c)
    {
        if (!c.isValid() || c == QColor(Qt::black))
            return 0;
        const qsizetype i = Liste.indexOf(c);
        if (i >= 0)
            return int(i) + 1;
        Liste << c;
        return int(Liste.size());
    }
};

QByteArray parcaYaz(const QTextBlock &blok, TRenkler &renkler)
{
    QByteArray b;
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid())
            continue;
        const QTextCharFormat cf = f.charFormat();
        QByteArray bicim;
        if (cf.fontWeight() >= QFont::Bold)
            bicim += "\\b";
        if (cf.fontItalic())
            bicim += "\\i";
        if (cf.fontUnderline())
            bicim += "\\ul";
        if (cf.hasProperty(QTextFormat::FontPointSize) && cf.fontPointSize() > 0)
            bicim += "\\fs" + QByteArray::number(qRound(cf.fontPointSize() * 2));
        if (cf.hasProperty(QTextFormat::ForegroundBrush))
            if (const int r = renkler.Sira(cf.foreground().color()))
                bicim += "\\cf" + QByteArray::number(r);
        const QByteArray metin = kacir(f.text());
        b += bicim.isEmpty() ? metin : "{" + bicim + " " + metin + "}";
    }
    return b;
}

QByteArray paragrafYaz(const QTextBlock &blok, TRenkler &renkler, bool tabloda)
{
    QByteArray b = "\\pard\\plain";
    if (tabloda)
        b += "\\intbl";
    if (QTextList *l = blok.textList()) {
        const bool numarali = l->format().style() == QTextListFormat::ListDecimal;
        b += numarali ? "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}" : "{\\*\\pn\\pnlvlblt{\\pntxtb \\'B7}}";
        b += "\\fi-360\\li720 ";
    } else {
        b += ' ';
    }
    if (blok.blockFormat().alignment() & Qt::AlignHCenter)
        b += "\\qc ";
    else if (blok.blockFormat().alignment() & Qt::AlignRight)
        b += "\\qr ";
    return b + parcaYaz(blok, renkler);
}

} // namespace

QByteArray RtfYaz(const QTextDocument &belge)
{
    TRenkler renkler;
    QByteArray govde;
    QTextBlock blok = belge.begin();
    while (blok.isValid()) {
        QTextCursor c(blok);
        if (QTextTable *t = c.currentTable()) {
            for (int r = 0; r < t->rows(); ++r) {
                govde += "\\trowd";
                for (int s = 0; s < t->columns(); ++s)
                    govde += "\\cellx" + QByteArray::number((s + 1) * 2000);
                govde += "\n";
                for (int s = 0; s < t->columns(); ++s) {
                    const QTextTableCell h = t->cellAt(r, s);
                    bool ilk = true;
                    for (QTextFrame::iterator it = h.begin(); !it.atEnd(); ++it) {
                        const QTextBlock hb = it.currentBlock();
                        if (!hb.isValid())
                            continue;
                        if (!ilk)
                            govde += "\\par ";
                        govde += paragrafYaz(hb, renkler, true);
                        ilk = false;
                    }
                    govde += "\\cell ";
                }
                govde += "\\row\n";
            }
            blok = t->lastCursorPosition().block().next();
            continue;
        }
        govde += paragrafYaz(blok, renkler, false) + "\\par\n";
        blok = blok.next();
    }
    QByteArray renk = "{\\colortbl;";
    for (const QColor &c : renkler.Liste)
        renk += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                QByteArray::number(c.blue()) + ";";
    renk += "}";
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Tahoma;}}" + renk + "\n" + govde + "}";
}

// ---- Reader ----

namespace {

struct TDurum
{
    bool Kalin = false, Italik = false, Alti = false;
    double Boy = 0;
    int Renk = 0;
    bool Atla = false;  // a destination whose text is not the document's
    int UAtla = 1;      // characters that follow a \u
    bool Liste = false; // the paragraph is a list item
    bool Numarali = false;
    bool Tabloda = false;
    Qt::Alignment Hiza = Qt::AlignLeft;
};

struct TParca
{
    QString Metin;
    TDurum Bicim;
};

struct TParagraf
{
    std::vector<TParca> Parcalar;
    bool Liste = false, Numarali = false, Tabloda = false;
    Qt::Alignment Hiza = Qt::AlignLeft;
    bool SatirSonu = false; // a \cell ended it
    bool TabloSatiriSonu = false;
};

const QList<QByteArray> kAtlanan = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header",
                                    "footer", "footnote", "pntext", "listtable", "listoverridetable", "themedata",
                                    "datastore", "latentstyles", "generator", "xmlnstbl", "rsidtbl"};

} // namespace

bool RtfOku(const QByteArray &rtf, QTextDocument &belge)
{
    belge.clear();
    const QByteArray r = rtf.trimmed();
    if (!r.startsWith("{\\rtf"))
        return false;
    std::vector<TDurum> yigin{TDurum()};
    std::vector<TParagraf> paragraflar(1);
    QList<QColor> renkler{QColor(Qt::black)};
    QColor kurulan;
    bool renkTablosunda = false;
    int derinlik = 0, renkDerinligi = -1;
    int uKalan = 0;
    const auto metinEkle = [&](const QString &m) {
        TDurum &d = yigin.back();
        if (d.Atla || m.isEmpty())
            return;
        TParagraf &p = paragraflar.back();
        if (!p.Parcalar.empty() && p.Parcalar.back().Bicim.Kalin == d.Kalin &&
            p.Parcalar.back().Bicim.Italik == d.Italik && p.Parcalar.back().Bicim.Alti == d.Alti &&
            p.Parcalar.back().Bicim.Boy == d.Boy && p.Parcalar.back().Bicim.Renk == d.Renk)
            p.Parcalar.back().Metin += m;
        else
            p.Parcalar.push_back({m, d});
    };
    const auto paragrafBitir = [&](bool hucre, bool satir) {
        TParagraf &p = paragraflar.back();
        const TDurum &d = yigin.back();
        p.Liste = p.Liste || d.Liste;
        p.Numarali = p.Numarali || d.Numarali;
        p.Tabloda = p.Tabloda || d.Tabloda || hucre || satir;
        p.Hiza = d.Hiza;
        p.SatirSonu = hucre;
        p.TabloSatiriSonu = satir;
        paragraflar.emplace_back();
    };
    for (qsizetype i = 0; i < r.size();) {
        const char c = r.at(i);
        if (c == '{') {
            yigin.push_back(yigin.back());
            ++derinlik;
            ++i;
            continue;
        }
        if (c == '}') {
            if (yigin.size() <= 1)
                return belge.clear(), false;
            if (renkTablosunda && derinlik == renkDerinligi)
                renkTablosunda = false;
            yigin.pop_back();
            --derinlik;
            ++i;
            if (derinlik == 0)
                break;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            qsizetype j = i;
            while (j < r.size() && r.at(j) != '\\' && r.at(j) != '{' && r.at(j) != '}' && r.at(j) != '\r' &&
                   r.at(j) != '\n')
                ++j;
            QByteArray parca = r.mid(i, j - i);
            if (uKalan > 0) {
                const qsizetype atla = std::min<qsizetype>(uKalan, parca.size());
                parca.remove(0, atla);
                uKalan -= int(atla);
            }
            if (renkTablosunda) {
                if (parca.contains(';')) {
                    renkler << kurulan;
                    kurulan = QColor(Qt::black);
                }
            } else {
                metinEkle(QString::fromLatin1(parca));
            }
            i = j;
            continue;
        }
        // a control symbol or word
        ++i;
        if (i >= r.size())
            break;
        const char s = r.at(i);
        if (s == '\\' || s == '{' || s == '}') {
            metinEkle(QString(QChar(s)));
            ++i;
            continue;
        }
        if (s == '\'') {
            const int kod = r.mid(i + 1, 2).toInt(nullptr, 16);
            i += 3;
            if (uKalan > 0) {
                --uKalan;
                continue;
            }
            // the code page of Turkish documents
            static const QByteArray kTurkce = "\xC7\xD0\xDD\xD6\xDE\xDC\xE7\xF0\xFD\xF6\xFE\xFC";
            static const QString kKarsilik = u"ÇĞİÖŞÜçğıöşü"_s;
            const qsizetype k = kTurkce.indexOf(char(kod));
            metinEkle(k >= 0 ? QString(kKarsilik.at(k)) : kod == 0xB7 ? u"\u2022"_s : QString(QChar(kod)));
            continue;
        }
        if (s == '*') {
            // an ignorable destination: skipped unless it is the list marker we write
            const QByteArray sonra = r.mid(i + 1, 4);
            if (sonra == "\\pn\\" || sonra == "\\pn ")
                yigin.back().Liste = true;
            yigin.back().Atla = true;
            ++i;
            continue;
        }
        if (s == '~') {
            metinEkle(u"\u00A0"_s);
            ++i;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < r.size() && std::isalpha(static_cast<unsigned char>(r.at(j))))
            ++j;
        const QByteArray kelime = r.mid(i, j - i);
        bool parametreVar = false;
        int parametre = 0;
        qsizetype k = j;
        if (k < r.size() && (r.at(k) == '-' || std::isdigit(static_cast<unsigned char>(r.at(k))))) {
            ++k;
            while (k < r.size() && std::isdigit(static_cast<unsigned char>(r.at(k))))
                ++k;
            parametre = r.mid(j, k - j).toInt();
            parametreVar = true;
        }
        if (k < r.size() && r.at(k) == ' ')
            ++k;
        i = k;
        TDurum &d = yigin.back();
        if (kAtlanan.contains(kelime)) {
            d.Atla = true;
            if (kelime == "colortbl") {
                renkTablosunda = true;
                renkDerinligi = derinlik;
                kurulan = QColor(Qt::black);
            }
        } else if (renkTablosunda) {
            if (kelime == "red")
                kurulan.setRed(parametre);
            else if (kelime == "green")
                kurulan.setGreen(parametre);
            else if (kelime == "blue")
                kurulan.setBlue(parametre);
        } else if (kelime == "b") {
            d.Kalin = !parametreVar || parametre != 0;
        } else if (kelime == "i") {
            d.Italik = !parametreVar || parametre != 0;
        } else if (kelime == "ul") {
            d.Alti = !parametreVar || parametre != 0;
        } else if (kelime == "ulnone") {
            d.Alti = false;
        } else if (kelime == "fs") {
            d.Boy = parametre / 2.0;
        } else if (kelime == "cf") {
            d.Renk = parametre;
        } else if (kelime == "plain") {
            d.Kalin = d.Italik = d.Alti = false;
            d.Boy = 0;
            d.Renk = 0;
        } else if (kelime == "pard") {
            d.Liste = d.Numarali = d.Tabloda = false;
            d.Hiza = Qt::AlignLeft;
        } else if (kelime == "pndec") {
            if (yigin.size() >= 2)
                yigin[yigin.size() - 2].Numarali = true;
            d.Numarali = true;
        } else if (kelime == "pn" || kelime == "pnlvlblt" || kelime == "pnlvlbody") {
            if (yigin.size() >= 2)
                yigin[yigin.size() - 2].Liste = true;
        } else if (kelime == "intbl") {
            d.Tabloda = true;
        } else if (kelime == "qc") {
            d.Hiza = Qt::AlignHCenter;
        } else if (kelime == "qr") {
            d.Hiza = Qt::AlignRight;
        } else if (kelime == "par") {
            paragrafBitir(false, false);
        } else if (kelime == "cell") {
            paragrafBitir(true, false);
        } else if (kelime == "row") {
            // the row's end: the paragraph opened after the last \cell closes the row
            if (!paragraflar.empty())
                paragraflar.back().TabloSatiriSonu = true, paragraflar.back().Tabloda = true;
            paragraflar.emplace_back();
        } else if (kelime == "line") {
            metinEkle(u"\u2028"_s);
        } else if (kelime == "tab") {
            metinEkle(u"\t"_s);
        } else if (kelime == "u") {
            metinEkle(QString(QChar(ushort(qint16(parametre)))));
            uKalan = d.UAtla;
        } else if (kelime == "uc") {
            d.UAtla = parametre;
        } else if (kelime == "bullet") {
            metinEkle(u"\u2022"_s);
        }
        // any other word is skipped and its group's text kept
    }
    if (derinlik != 0)
        return belge.clear(), false;

    // the paragraphs into the document
    QTextCursor c(&belge);
    bool ilk = true;
    QTextList *acikListe = nullptr;
    bool acikNumarali = false;
    bool tablodanSonra = false;
    const auto parcalar = [&](const TParagraf &p) {
        for (const TParca &pr : p.Parcalar) {
            QTextCharFormat f;
            if (pr.Bicim.Kalin)
                f.setFontWeight(QFont::Bold);
            f.setFontItalic(pr.Bicim.Italik);
            f.setFontUnderline(pr.Bicim.Alti);
            if (pr.Bicim.Boy > 0)
                f.setFontPointSize(pr.Bicim.Boy);
            if (pr.Bicim.Renk > 0 && pr.Bicim.Renk < renkler.size())
                f.setForeground(renkler[pr.Bicim.Renk]);
            QString m = pr.Metin;
            c.insertText(m.replace(u'\u2028', QChar::LineSeparator), f);
        }
    };
    for (std::size_t n = 0; n < paragraflar.size(); ++n) {
        const TParagraf &p = paragraflar[n];
        if (p.Tabloda) {
            // the rows of a table: cells up to each row's end
            std::vector<std::vector<std::vector<const TParagraf *>>> satirlar(1);
            std::vector<const TParagraf *> hucre;
            for (; n < paragraflar.size() && paragraflar[n].Tabloda; ++n) {
                const TParagraf &q = paragraflar[n];
                if (!q.Parcalar.empty() || q.SatirSonu)
                    hucre.push_back(&q);
                if (q.SatirSonu) {
                    satirlar.back().push_back(hucre);
                    hucre.clear();
                }
                if (q.TabloSatiriSonu && !satirlar.back().empty())
                    satirlar.emplace_back();
            }
            --n;
            if (satirlar.back().empty())
                satirlar.pop_back();
            if (satirlar.empty())
                continue;
            std::size_t sutun = 0;
            for (const auto &s : satirlar)
                sutun = std::max(sutun, s.size());
            // a table stands after the paragraph the cursor is in; an empty one before it is the document's own
            if (!ilk && !c.block().text().isEmpty())
                c.insertBlock();
            ilk = false;
            acikListe = nullptr;
            c.setBlockFormat(QTextBlockFormat());
            QTextTable *t = c.insertTable(int(satirlar.size()), int(sutun));
            for (std::size_t sr = 0; sr < satirlar.size(); ++sr)
                for (std::size_t st = 0; st < satirlar[sr].size(); ++st) {
                    c = t->cellAt(int(sr), int(st)).firstCursorPosition();
                    bool ilkBlok = true;
                    for (const TParagraf *q : satirlar[sr][st]) {
                        if (q->Parcalar.empty())
                            continue;
                        if (!ilkBlok)
                            c.insertBlock();
                        parcalar(*q);
                        ilkBlok = false;
                    }
                }
            c = t->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
            // the block after a table is there already: the next paragraph takes it
            tablodanSonra = true;
            continue;
        }
        if (n + 1 == paragraflar.size() && p.Parcalar.empty())
            break; // what follows the last \par
        if (!ilk && !tablodanSonra)
            c.insertBlock();
        ilk = false;
        tablodanSonra = false;
        QTextBlockFormat bf;
        bf.setAlignment(p.Hiza);
        c.setBlockFormat(bf);
        if (p.Liste) {
            if (!acikListe || acikNumarali != p.Numarali) {
                QTextListFormat lf;
                lf.setStyle(p.Numarali ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
                acikListe = c.createList(lf);
                acikNumarali = p.Numarali;
            } else {
                acikListe->add(c.block());
            }
        } else {
            acikListe = nullptr;
        }
        parcalar(p);
    }
    return true;
}
