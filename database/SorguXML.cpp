/*
 * Exports a data set to an XML file and loads such a file back into a database table. On export, a
 * stream writer fills a small text buffer that is encoded and flushed to disk every few hundred
 * rows. On import, the whole document is parsed into memory first, then inserted row by row
 * through VOZInsert, and committed once the last row has succeeded. The root element's name serves
 * as the table name, and field values are read from child elements of each row. After the commit
 * the key generator is moved past the largest key.
 */
#include "database/SorguXML.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Currency.h"
#include "common/DosyaYazici.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VeriTasarimi.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// SQL type codes of the result columns, without the nullable bit.
constexpr unsigned sqlVarchar = 448, sqlChar = 452, sqlDouble = 480, sqlFloat = 482, sqlLong = 496, sqlShort = 500,
                   sqlTimestamp = 510, sqlBlob = 520, sqlTime = 560, sqlDate = 570, sqlInt64 = 580, sqlBoolean = 32764;

// The shortest text that reads back as the same number; "." as separator.
QString sayiMetni(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// The text of a value, or no value (left out of the record).
std::optional<QString> degerMetni(const TAlanBilgisi &a, const QVariant &v)
{
    // Null and empty text are treated alike: the field is missing from the record, so the file
    // does not tell one from the other.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return std::nullopt;
    switch (a.Tip) {
    case sqlVarchar:
    case sqlChar:
        if (a.KarakterSeti == 1) // OCTETS
            return std::nullopt;
        return v.toString();
    case sqlBlob:
        // Of the blobs, those of subtype 1 (text) are written; others are left out like OCTETS
        // columns.
        if (a.AltTip != 1)
            return std::nullopt;
        return v.toString().isEmpty() ? std::nullopt : std::optional<QString>(v.toString());
    case sqlShort:
    case sqlLong:
    case sqlInt64:
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>().OndalikMetni(4, u'.', 0);
        // A scaled integer column that did not arrive as Currency goes through double, so 12.50 is
        // written as 12.5; an unscaled one stays integral and keeps all 64 bits.
        if (a.Olcek != 0)
            return sayiMetni(v.toDouble());
        return QString::number(v.toLongLong());
    case sqlFloat:
    case sqlDouble:
        return sayiMetni(v.toDouble());
    case sqlBoolean:
        return v.toBool() ? u"True"_s : u"False"_s;
    case sqlDate:
        return v.toDate().toString(u"yyyy-MM-dd"_s);
    case sqlTime:
        return v.toTime().toString(u"HH:mm:ss"_s);
    // Precision stops at whole seconds: 13:45:10.250 is written as 13:45:10.
    case sqlTimestamp:
        return v.toDateTime().toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
    default:
        return std::nullopt;
    }
}

} // namespace

namespace {

// Writes the document to the file as it grows, so a long result never stands whole in memory: the same bytes as
// the whole text trimmed and ended by one line break. Blanks at the end of a chunk wait for what follows.
class TXmlParcaYazici
{
public:
    explicit TXmlParcaYazici(const QString &dosyaAdi) : fDosya(dosyaAdi)
    {
        // The declaration bypasses the buffer, so the stream writer must not emit its own. The
        // encoding named here has to match the one of fKodlayici.
        yaz(u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n"_s);
    }
    // The XML writer keeps this pointer while it works; Bosalt empties the string in place, and
    // this object must outlive the writer.
    QString *Metin() { return &fMetin; }
    // Writes the buffered text except its trailing blanks, which stay in fBekleyen until more
    // content proves they are inside the document. Chunks "a\n" and "  b\n" write "a", then "\n"
    // and "  b"; on the last call the final blanks are dropped and one line break ends the file.
    // Call it with son set exactly once, at the end, since that also finishes the file.
    void Bosalt(bool son = false)
    {
        qsizetype bas = 0;
        // Blanks before the first content are discarded, as the declaration has already ended its
        // line. A chunk of blanks alone leaves the flag unset, so the next chunk is trimmed too.
        if (!fIcerikBasladi) {
            while (bas < fMetin.size() && fMetin.at(bas).isSpace())
                ++bas;
            if (bas == fMetin.size()) {
                fMetin.clear();
                if (!son)
                    return;
            } else
                fIcerikBasladi = true;
        }
        qsizetype bit = fMetin.size();
        while (bit > bas && fMetin.at(bit - 1).isSpace())
            --bit;
        if (bit > bas) {
            yaz(fBekleyen);
            yaz(QStringView(fMetin).mid(bas, bit - bas));
        }
        if (bit > bas || son)
            fBekleyen.clear();
        fBekleyen += QStringView(fMetin).mid(bit);
        fMetin.clear();
        if (son) {
            yaz(u"\n"_s);
            if (!fDosya.Bitir())
                hata();
        }
    }

private:
    void yaz(QStringView parca)
    {
        const QByteArray bayt = fKodlayici.encode(parca);
        if (!fDosya.Yaz(bayt))
            hata();
    }
    [[noreturn]] void hata() { throw TVeritabaniHatasi(fDosya.Hata()); }

    TDosyaYazici fDosya;
    QStringEncoder fKodlayici{"ISO-8859-9"};
    QString fMetin;
    QString fBekleyen;
    bool fIcerikBasladi = false;
};

// Rows between two writes to the file.
constexpr int kParcaSatir = 256;

} // namespace

// Writes the chosen columns of all rows. A null data set produces no file. In gorunenAlanlar no
// value means every column, while an empty list means none; names match without regard to case.
// With duzen 1 or 3 elements are named by number and a list of real names precedes the rows; with
// 2 or 3 values become attributes instead of child elements.
void XMLDosyayaAktar(TVeriKumesi *veri, const QString &kokAdi, const QString &dosyaAdi,
                     const std::optional<QStringList> &gorunenAlanlar, int duzen)
{
    if (!veri)
        return;
    const TBeklemeMesaji bekleme(u"XML dosya hazırlanıyor.."_s);

    const bool tekYonlu = veri->TekYonluAcik();
    if (tekYonlu)
        veri->First(); // refused when rows were already read past: they are gone
    else
        veri->FetchAll();
    const QList<TAlanBilgisi> &alanlar = veri->Alanlar();
    QStringList gorunen;
    if (gorunenAlanlar)
        for (const QString &s : *gorunenAlanlar)
            gorunen << s.toLower();
    QList<int> yazilan;
    for (int i = 0; i < alanlar.size(); ++i)
        if (!gorunenAlanlar || gorunen.contains(alanlar.at(i).Ad.toLower()))
            yazilan << i;

    // Created after First or FetchAll, so an error in those comes before the output file is
    // involved.
    TXmlParcaYazici cikti(dosyaAdi);
    QXmlStreamWriter w(cikti.Metin());
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartElement(kokAdi);
    const bool listeli = duzen == 1 || duzen == 3;
    if (listeli) {
        w.writeStartElement(u"alanlar"_s);
        // Numbers follow the column's position in the data set, not in the selection: with columns
        // 0 and 2 chosen the names are a1 and a3. The rows below must use the same numbering.
        for (int i : yazilan)
            w.writeTextElement(u"a%1"_s.arg(i + 1), alanlar.at(i).Ad);
        w.writeEndElement();
    }
    w.writeStartElement(u"kayitlar"_s);
    auto kayitYaz = [&](const QVector<QVariant> &satir) {
        w.writeStartElement(u"kayit"_s);
        // Attributes must come before any child element.
        for (int i : yazilan) {
            const std::optional<QString> d = degerMetni(alanlar.at(i), satir.value(i));
            if (!d)
                continue;
            const QString ad = listeli ? u"a%1"_s.arg(i + 1) : alanlar.at(i).Ad;
            if (duzen == 2 || duzen == 3)
                w.writeAttribute(ad, *d);
            else
                w.writeTextElement(ad, *d);
        }
        w.writeEndElement();
    };
    int yazilanSatir = 0;
    auto parcaBitti = [&] {
        if (++yazilanSatir % kParcaSatir == 0)
            cikti.Bosalt();
    };
    if (tekYonlu) {
        // A one-way data set is read as it advances, with the current row at index 0, so its rows
        // are never gathered here.
        for (; !veri->Eof(); veri->Next()) {
            kayitYaz(veri->Satir(0));
            parcaBitti();
        }
    } else
        for (int r = 0; r < veri->RecordCount(); ++r) {
            kayitYaz(veri->Satir(r));
            parcaBitti();
        }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // Writes what came after the last full chunk: of 600 rows, 512 are already out and 88 remain.
    // An exception before this point leaves the file unfinished.
    cikti.Bosalt(true);
    if (!tekYonlu && veri->RecordCount() > 0)
        veri->Last();
}

namespace {

// One root element with its rows, each an ordered list of field name and text. kayitlarVar tells
// an empty kayitlar section, a valid import of zero rows, from a root that has none.
struct TXmlTablo
{
    QString ad;
    bool kayitlarVar = false;
    QList<QList<QPair<QString, QString>>> kayitlar;
};

// Reads the file without any DTD, so no entity can reach outside it. False for a document that is not
// well-formed.
bool oku(const QByteArray &bayt, bool &bildirimVar, std::vector<TXmlTablo> &tablolar, QString &hata)
{
    QXmlStreamReader r(bayt);
    int derinlik = 0;
    TXmlTablo *tablo = nullptr;
    bool kayitlarda = false;
    QList<QPair<QString, QString>> *kayit = nullptr;
    // Depth decides the meaning of an element: 1 is the table, 2 a section, 3 a row, 4 a field.
    // Sections other than kayitlar, such as alanlar, are passed over.
    while (!r.atEnd()) {
        r.readNext();
        switch (r.tokenType()) {
        case QXmlStreamReader::StartDocument:
            bildirimVar = !r.documentVersion().isEmpty();
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            hata = u"XML dosyasında DTD kabul edilmez."_s;
            return false;
        case QXmlStreamReader::StartElement:
            ++derinlik;
            if (derinlik == 1) {
                tablolar.emplace_back();
                tablo = &tablolar.back();
                tablo->ad = r.name().toString();
            } else if (derinlik == 2) {
                kayitlarda = r.name() == u"kayitlar"_s;
                if (kayitlarda)
                    tablo->kayitlarVar = true;
            } else if (derinlik == 3 && kayitlarda) {
                tablo->kayitlar.append(QList<QPair<QString, QString>>());
                kayit = &tablo->kayitlar.back();
            } else if (derinlik == 4 && kayit) {
                const QString ad = r.name().toString();
                const QString deger = r.readElementText(QXmlStreamReader::SkipChildElements);
                kayit->append({ad, deger});
                // readElementText has already consumed the field's end tag, so no EndElement
                // arrives for it and the depth is lowered here. Without this the next field would
                // count as depth 5 and be lost.
                --derinlik;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (derinlik == 3)
                kayit = nullptr;
            --derinlik;
            break;
        default:
            break;
        }
    }
    // The loop also ends on a parse error, with rows possibly collected already; the caller must
    // drop them when this returns false.
    if (r.hasError()) {
        hata = r.errorString();
        return false;
    }
    return true;
}

} // namespace

// True when a kayitlar section was found and its rows were committed, even if there were none.
// False can come with an empty hata: the file is absent or cannot be opened, or lacks the
// declaration or a kayitlar section.
bool XMLDosyadanYukle(const QString &dosyaAdi, const std::function<void(VOZInsert &)> &satirIsleyici, QString *hata)
{
    QString neden;
    auto bitir = [&](bool sonuc) {
        if (hata)
            *hata = neden;
        return sonuc;
    };
    QFile f(dosyaAdi);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return bitir(false);
    QByteArray bayt;
    if (!SinirliOku(f, dosyaAdi, bayt, neden))
        return bitir(false);
    bool bildirimVar = false;
    std::vector<TXmlTablo> tablolar;
    if (!oku(bayt, bildirimVar, tablolar, neden))
        return bitir(false);
    // A file of the export has the declaration and the root.
    if (!bildirimVar)
        return bitir(false);

    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    TVeritabani *db = tasarim ? tasarim->DefaultDatabase : nullptr;
    if (!db) {
        neden = u"Veritabanı bağlantısı yok."_s;
        return bitir(false);
    }
    QStringList kullaniciTablolari;
    for (const QString &t : db->TabloAdlari())
        kullaniciTablolari << t.trimmed().toUpper();

    // Writers stay alive past the insert loop because commit, rollback and the generator step
    // below all need them.
    std::vector<std::unique_ptr<VOZInsert>> yazicilar;
    auto geriAl = [&]() {
        for (auto &y : yazicilar)
            y->RollBack();
    };
    bool sonuc = false;
    try {
        for (const TXmlTablo &t : tablolar) {
            if (!t.kayitlarVar)
                continue;
            // The name comes from the file, so it is checked against the database's own list
            // before a statement is built on it. The comparison ignores case.
            if (!kullaniciTablolari.contains(t.ad.toUpper()))
                throw TVeritabaniHatasi(u"%1 veritabanının bir tablosu değil."_s.arg(t.ad));
            sonuc = true;
            auto ins = std::make_unique<VOZInsert>(t.ad, QString(), -1);
            ins->ReturningKullanma = true;
            ins->TransactionTipi = ttOkumaYazma;
            ins->HataMesajiVerme = true;
            VOZInsert *y = ins.get();
            yazicilar.push_back(std::move(ins));
            for (const auto &kayit : t.kayitlar) {
                if (!y->Insert())
                    throw TVeritabaniHatasi(y->HataMesaji);
                for (const auto &[ad, deger] : kayit) {
                    if (!y->ParametreVar(ad))
                        throw TVeritabaniHatasi(u"%1 tablosunda %2 alanı yok."_s.arg(t.ad, ad));
                    y->FieldByName(ad).SetValue(deger);
                }
                // Runs after the file's values are set and before the insert, so the handler can
                // replace or add values. An exception derived from std::exception thrown there
                // rolls the import back.
                if (satirIsleyici)
                    satirIsleyici(*y);
                if (!y->Execute())
                    throw TVeritabaniHatasi(y->HataMesaji);
            }
        }
        // Reached after every row has executed; a failure on row 40 of 100 goes to the rollback
        // instead.
        for (auto &y : yazicilar)
            y->Commit();
    } catch (const std::exception &e) {
        geriAl();
        const auto *vh = dynamic_cast<const TVeritabaniHatasi *>(&e);
        neden = vh ? vh->Mesaj() : QString::fromLocal8Bit(e.what());
        return bitir(false);
    }

    // New rows of the program take their keys from the generator: it must pass every imported key.
    for (auto &y : yazicilar) {
        const QString anahtar = y->AnahtarAlan();
        if (anahtar.isEmpty())
            continue;
        const QString tablo = y->TabloAdi().toUpper();
        // For table STOK with key ID the generator is STOK_ID_AI.
        const QString uretec = tablo + u'_' + anahtar.toUpper() + u"_AI"_s;
        try {
            TSorgu s(db, db->DefaultTransaction());
            // GEN_ID with step 0 reads the generator without moving it, and COALESCE turns the
            // missing maximum of an empty table into 0.
            s.SetSQL(u"SELECT (SELECT COALESCE(MAX(\"%1\"), 0) FROM \"%3\"), GEN_ID(\"%2\", 0) FROM RDB$DATABASE"_s.arg(
                anahtar.toUpper(), uretec, tablo));
            s.ExecQuery();
            const qint64 enBuyuk = s.Value(0).toLongLong();
            const qint64 simdiki = s.Value(1).toLongLong();
            s.Close();
            // The generator only moves forward, by the difference: with a largest key of 120 and a
            // current value of 100 it steps by 20. If it is already at or beyond the largest key
            // it stays.
            if (enBuyuk > simdiki) {
                s.SetSQL(u"SELECT GEN_ID(\"%1\", %2) FROM RDB$DATABASE"_s.arg(uretec).arg(enBuyuk - simdiki));
                s.ExecQuery();
                s.Close();
            }
        } catch (const TVeritabaniHatasi &) {
            // A table without that generator has nothing to move.
        }
    }
    return bitir(sonuc);
}
