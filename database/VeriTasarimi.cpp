#include "database/VeriTasarimi.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/DosyaYazici.h"
#include "common/xml/XmlBelge.h"
#include "common/xml/XmlHataToplayici.h"
#include "database/FbHata.h"
#include "database/Log.h"
#include "database/VeritabaniMesaj.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <array>
#include <climits>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

const std::array<const char *, FirebirdFieldTypeSayisi> kAlanTipiAdlari = {
    "Unknown",       "String",   "SmallInt",  "Integer", "Word",      "Boolean",  "Float",       "Currency",
    "SmallCurrency", "Decimal",  "BCD",       "Date",    "Time",      "DateTime", "Bytes",       "VarBytes",
    "AutoInc",       "Blob",     "Memo",      "Double",  "Graphic",   "FmtMemo",  "TypedBinary", "FixedChar",
    "WideString",    "LargeInt", "ADT",       "Array",   "Reference", "DataSet",  "Variant",     "Interface",
    "IDispatch",     "Guid",     "TimeStamp", "FMTBcd",  "Byte"};

// clang-format off
const std::array<const char *, VeriTasarimiEditorTipiSayisi> kEditorTipiAdlari = {
    "", "Label", "TextEdit", "Memo", "RichEdit", "ComboBox (IlkParametre)", "ComboBox (ItemIndex)",
    "ComboBox (ItemValue)", "MaskEdit", "ButtonEdit", "CheckBox", "HesapKodu", "FilterLookup", "CurrencyEdit",
    "FloatEdit", "SpinEdit", "RadioGroup", "TrackBar", "ProgressBar", "Image", "DateEdit", "TimeEdit", "DateTimeEdit",
    "IntegerEdit", "ComboBox (Text)", "ImageComboBox"};
// clang-format on

// Rule and sort names as the XML carries them.
const std::array<const char *, 4> kKuralAdlari = {"İşlem Yapma", "Değişikliği Uygula", "Boş Değer Ata",
                                                  "Default Değer Ata"};
const std::array<const char *, 2> kSiralamaAdlari = {"Artan", "Azalan"};

const QString kDbVersion = QStringLiteral("DBVERSION");

bool ayniAd(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool adBos(const QString &ad)
{
    return ad.trimmed().isEmpty();
}

template <typename T> void turuneGoreAta(T &hedef, const TVeriTasarimiNesnesi &kaynak, const char *mesaj)
{
    if (const auto *k = dynamic_cast<const T *>(&kaynak))
        hedef.Assign(*k);
    else
        VeritabaniMesajiGoster(QString::fromUtf8(mesaj));
}

// Line breaks as a text list reads them: CR LF, CR or LF; a final break does not start another line.
QStringList satirlaraBol(const QString &metin)
{
    QStringList satirlar;
    qsizetype bas = 0;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = metin.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        satirlar.append(metin.mid(bas, i - bas));
        if (c == u'\r' && i + 1 < n && metin.at(i + 1) == u'\n')
            ++i;
        bas = i + 1;
    }
    if (bas < n)
        satirlar.append(metin.mid(bas));
    return satirlar;
}

// --- reading ---------------------------------------------------------------------------------------------------

const xmlChar *xc(const char *s)
{
    return reinterpret_cast<const xmlChar *>(s);
}

QString elemanAdi(const xmlNode *n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(n->name));
}

bool eleman(const xmlNode *n)
{
    return n->type == XML_ELEMENT_NODE;
}

const xmlNode *cocuk(const xmlNode *n, const char *ad)
{
    if (!n)
        return nullptr;
    for (const xmlNode *c = n->children; c; c = c->next)
        if (eleman(c) && xmlStrEqual(c->name, xc(ad)))
            return c;
    return nullptr;
}

// The text of an element: its text and CDATA children. Entity references are left out, so a document cannot
// make the reader expand entities.
QString metin(const xmlNode *n)
{
    if (!n)
        return {};
    QByteArray b;
    for (const xmlNode *c = n->children; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            b.append(reinterpret_cast<const char *>(c->content));
    return QString::fromUtf8(b);
}

QString deger(const xmlNode *n, const char *ad)
{
    return metin(cocuk(n, ad));
}

int tamsayi(const xmlNode *n, const char *ad)
{
    bool ok = false;
    const int v = deger(n, ad).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool mantiksal(const xmlNode *n, const char *ad)
{
    const QString s = deger(n, ad).trimmed();
    if (s.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok && v != 0;
}

TFirebirdForeignKeyType kural(const xmlNode *n, const char *ad)
{
    const QString s = deger(n, ad).trimmed();
    for (size_t i = 0; i < kKuralAdlari.size(); ++i)
        if (s == QString::fromUtf8(kKuralAdlari[i]))
            return TFirebirdForeignKeyType(i);
    return fktNoAction;
}

TFirebirdIndexSortType siralama(const xmlNode *n, const char *ad)
{
    return deger(n, ad).trimmed().toLower() == u"azalan" ? isDesc : isAsc;
}

template <typename F> void elemanlar(const xmlNode *n, F &&f)
{
    if (!n)
        return;
    for (const xmlNode *c = n->children; c; c = c->next)
        if (eleman(c))
            f(c);
}

void prosedurOku(TFirebirdStoredProcedures &liste, const QString &ad, const xmlNode *kod)
{
    TFirebirdStoredProcedure *p = liste.Add();
    p->Name = ad;
    p->Code = satirlaraBol(metin(kod));
}

void tabloOku(TFirebirdDatabaseDesigner &d, const xmlNode *t)
{
    TFirebirdTableCreator *tablo = d.Add();
    tablo->TableName = elemanAdi(t);

    elemanlar(cocuk(t, "Fields"), [&](const xmlNode *f) {
        const int size = tamsayi(f, "Size");
        tablo->FieldDefs.Add(deger(f, "Name"), AlanTipiXmlAdindan(deger(f, "Type")), size, mantiksal(f, "Required"),
                             tamsayi(f, "Precision"), mantiksal(f, "Primary"), deger(f, "DefaultData"),
                             deger(f, "Description"), deger(f, "Label"), EditorTipiXmlAdindan(deger(f, "Editor")),
                             deger(f, "Grup"), deger(f, "UstGrup"), deger(f, "KarakterSeti"), deger(f, "Dizilim"),
                             size);
    });
    elemanlar(cocuk(t, "Indexes"), [&](const xmlNode *i) {
        TFirebirdIndexOptions secenekler;
        if (mantiksal(i, "Unique"))
            secenekler |= fixUnique;
        if (mantiksal(i, "Descending"))
            secenekler |= fixDescending;
        tablo->IndexDefs.Add(deger(i, "Name"), deger(i, "Fields"), secenekler);
    });
    elemanlar(cocuk(t, "ForeignKeys"), [&](const xmlNode *k) {
        tablo->ForeignKeys.Add(deger(k, "Name"), deger(k, "Fields"), deger(k, "MasterTable"), deger(k, "MasterFields"),
                               kural(k, "Update"), kural(k, "Delete"), deger(k, "IndexName"),
                               siralama(k, "IndexSorting"));
    });
    elemanlar(cocuk(t, "Triggers"), [&](const xmlNode *g) {
        TFirebirdTrigger *trigger = tablo->Triggers.Add();
        trigger->Name = deger(g, "Name");
        trigger->Code = satirlaraBol(deger(g, "Code"));
    });
    // Older documents kept the procedures inside a table.
    elemanlar(cocuk(t, "Procedures"),
              [&](const xmlNode *p) { prosedurOku(d.Prosedurler, deger(p, "Name"), cocuk(p, "Code")); });
}

void belgeOku(TFirebirdDatabaseDesigner &d, const xmlDoc *belge)
{
    // The XML declaration counts as the first top-level node (libxml2 keeps it out of the children; standalone
    // is -1 only when there is none). Without it a lone root element is not read.
    const bool bildirim = belge->standalone != -1;
    int sayi = bildirim ? 1 : 0;
    for (const xmlNode *c = belge->children; c; c = c->next)
        ++sayi;
    if (sayi < 2)
        return;
    const xmlNode *kok = bildirim ? belge->children : belge->children->next;
    if (!eleman(kok))
        return;

    const xmlNode *tablolar = xmlStrEqual(kok->name, xc("Tablo")) ? kok : cocuk(kok, "Tables");
    elemanlar(tablolar, [&](const xmlNode *t) {
        const QString ad = elemanAdi(t);
        if (ayniAd(ad, kDbVersion) || ayniAd(ad, u"Views"_s) || ayniAd(ad, u"Procedures"_s))
            return;
        tabloOku(d, t);
    });
    elemanlar(cocuk(kok, "Views"), [&](const xmlNode *v) {
        TVeriTasarimiView *view = d.Viewler.Add();
        view->ViewName = elemanAdi(v);
        view->ViewSQL = satirlaraBol(deger(v, "SQL"));
    });
    elemanlar(cocuk(kok, "Procedures"),
              [&](const xmlNode *p) { prosedurOku(d.Prosedurler, elemanAdi(p), cocuk(p, "Code")); });
}

// --- writing ---------------------------------------------------------------------------------------------------

struct BelgeSilici
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
using BelgePtr = std::unique_ptr<xmlDoc, BelgeSilici>;

// Names of tables, views and procedures become element names; one that cannot be would make a document that
// does not read back.
QByteArray gecerliElemanAdi(const QString &ad)
{
    QByteArray b = ad.toUtf8();
    if (b.isEmpty() || xmlValidateNCName(xc(b.constData()), 0) != 0)
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı yazılamadı: \"%1\" XML eleman adı olamaz.").arg(ad));
    return b;
}

xmlNode *dugum(xmlNode *ust, const char *ad)
{
    return xmlNewChild(ust, nullptr, xc(ad), nullptr);
}

void yaz(xmlNode *ust, const char *ad, const QString &deger)
{
    const QByteArray b = deger.toUtf8();
    xmlNewTextChild(ust, nullptr, xc(ad), xc(b.constData()));
}

void bosDegilseYaz(xmlNode *ust, const char *ad, const QString &deger)
{
    if (!deger.isEmpty())
        yaz(ust, ad, deger);
}

void tabloYaz(xmlNode *tablolar, const TFirebirdTableCreator &t)
{
    xmlNode *te = xmlNewChild(tablolar, nullptr, xc(gecerliElemanAdi(t.TableName).constData()), nullptr);

    xmlNode *alanlar = dugum(te, "Fields");
    for (const auto &a : t.FieldDefs) {
        xmlNode *f = dugum(alanlar, "Field");
        yaz(f, "Name", a->Name);
        yaz(f, "Type", AlanTipiXmlAdi(a->DataType));
        if (a->Size != 0)
            yaz(f, "Size", QString::number(a->Size));
        if (a->PrimaryKey)
            yaz(f, "Primary", u"true"_s);
        if (a->Required)
            yaz(f, "Required", u"true"_s);
        if (a->Precision != 0)
            yaz(f, "Precision", QString::number(a->Precision));
        bosDegilseYaz(f, "Description", a->Aciklama);
        bosDegilseYaz(f, "DefaultData", a->DefaultData);
        bosDegilseYaz(f, "Label", a->Etiket);
        if (a->EditorTipi != vetTanimsiz)
            yaz(f, "Editor", EditorTipiXmlAdi(a->EditorTipi));
        bosDegilseYaz(f, "Grup", a->GrupAdi);
        bosDegilseYaz(f, "UstGrup", a->UstGrup);
        bosDegilseYaz(f, "KarakterSeti", a->KarakterSeti);
        bosDegilseYaz(f, "Dizilim", a->Dizilim);
    }

    xmlNode *indexler = dugum(te, "Indexes");
    for (const auto &i : t.IndexDefs) {
        xmlNode *e = dugum(indexler, "Index");
        yaz(e, "Name", i->Name);
        yaz(e, "Fields", i->Fields);
        if (i->Options.testFlag(fixUnique))
            yaz(e, "Unique", u"true"_s);
        if (i->Options.testFlag(fixDescending))
            yaz(e, "Descending", u"true"_s);
    }

    xmlNode *anahtarlar = dugum(te, "ForeignKeys");
    for (const auto &k : t.ForeignKeys) {
        xmlNode *e = dugum(anahtarlar, "Index");
        yaz(e, "Name", k->Name);
        bosDegilseYaz(e, "Fields", k->Fields);
        bosDegilseYaz(e, "MasterTable", k->MasterTable);
        bosDegilseYaz(e, "MasterFields", k->MasterFields);
        yaz(e, "Update", QString::fromUtf8(kKuralAdlari.at(size_t(k->Update))));
        yaz(e, "Delete", QString::fromUtf8(kKuralAdlari.at(size_t(k->Delete))));
        bosDegilseYaz(e, "IndexName", k->IndexName);
        yaz(e, "IndexSorting", QString::fromUtf8(kSiralamaAdlari.at(size_t(k->IndexSorting))));
    }

    xmlNode *triggerlar = dugum(te, "Triggers");
    for (const auto &g : t.Triggers) {
        xmlNode *e = dugum(triggerlar, "Index");
        yaz(e, "Name", g->Name);
        const QString kod = g->Code.join(u'\n');
        if (!kod.trimmed().isEmpty())
            yaz(e, "Code", kod);
    }
}

} // namespace

// --- kinds and texts -------------------------------------------------------------------------------------------

QString AlanTipiXmlAdi(TFirebirdFieldType Tip)
{
    if (Tip < 0 || Tip >= FirebirdFieldTypeSayisi)
        return QString::fromLatin1(kAlanTipiAdlari[fbtUnknown]);
    return QString::fromLatin1(kAlanTipiAdlari[size_t(Tip)]);
}

TFirebirdFieldType AlanTipiXmlAdindan(const QString &Ad)
{
    for (size_t i = 0; i < kAlanTipiAdlari.size(); ++i)
        if (ayniAd(Ad, QLatin1StringView(kAlanTipiAdlari[i])))
            return TFirebirdFieldType(i);
    return fbtUnknown;
}

QString EditorTipiXmlAdi(TVeriTasarimiEditorTipi Tip)
{
    if (Tip < 0 || Tip >= VeriTasarimiEditorTipiSayisi)
        return {};
    return QString::fromLatin1(kEditorTipiAdlari[size_t(Tip)]);
}

TVeriTasarimiEditorTipi EditorTipiXmlAdindan(const QString &Ad)
{
    if (Ad.isEmpty())
        return vetTanimsiz;
    for (size_t i = 1; i < kEditorTipiAdlari.size(); ++i)
        if (ayniAd(Ad, QLatin1StringView(kEditorTipiAdlari[i])))
            return TVeriTasarimiEditorTipi(i);
    return vetTanimsiz;
}

bool KarakterAlanTipiMi(TFirebirdFieldType Tip)
{
    switch (Tip) {
    case fbtString:
    case fbtBytes:
    case fbtVarBytes:
    case fbtFixedChar:
    case fbtWideString:
        return true;
    default:
        return false;
    }
}

QString FirebirdTipMetni(TFirebirdFieldType Tip, int Size, int Precision, bool CharBooleanTipi)
{
    const auto segment = [Size](const QString &tip) {
        return Size > 0 ? tip + u" SEGMENT SIZE "_s + QString::number(Size) : tip;
    };
    switch (Tip) {
    case fbtString:
    case fbtWideString:
        return u"VARCHAR(%1)"_s.arg(Size);
    case fbtSmallint:
        return u"SMALLINT"_s;
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return u"INTEGER"_s;
    case fbtBoolean:
        return CharBooleanTipi ? u"CHAR(1)"_s : u"SMALLINT"_s;
    case fbtFloat:
        return u"DECIMAL(18,9)"_s;
    case fbtCurrency:
        return u"DECIMAL(18,4)"_s;
    case fbtSmallCurrency:
        return u"DECIMAL(10,2)"_s;
    case fbtDecimal:
        return u"DECIMAL(%1,%2)"_s.arg(Size).arg(Precision);
    case fbtDate:
        return u"DATE"_s;
    case fbtTime:
        return u"TIME"_s;
    case fbtDateTime:
    case fbtTimeStamp:
        return u"TIMESTAMP"_s;
    case fbtBytes:
    case fbtVarBytes:
    case fbtTypedBinary:
        return u"CHAR(%1)"_s.arg(Size);
    case fbtBlob:
        return u"BLOB"_s;
    case fbtMemo:
    case fbtFmtMemo:
        return segment(u"BLOB SUB_TYPE TEXT"_s);
    case fbtGraphic:
        return segment(u"BLOB SUB_TYPE 0"_s);
    case fbtDouble:
        return u"DOUBLE PRECISION"_s;
    case fbtFixedChar:
    case fbtByte:
        return u"CHAR(1)"_s;
    case fbtLargeint:
        return u"BIGINT"_s;
    case fbtGuid:
        return u"CHAR(16) CHARACTER SET OCTETS"_s;
    default:
        return {};
    }
}

QString GecerliTanimlayiciyaCevir(const QString &Metin, bool Isaretler, bool Bosluklar)
{
    static const QString kTurkceHarfler = u"ÇÖÜçöüĞğİıŞş"_s;
    static const QString kAsciiHarfler = u"COUcouGgIiSs"_s;
    QString sonuc;
    sonuc.reserve(Metin.size());
    for (const QChar c : Metin) {
        const char16_t u = c.unicode();
        QChar yeni = c;
        const qsizetype harf = kTurkceHarfler.indexOf(c);
        if (harf >= 0)
            yeni = kAsciiHarfler.at(harf);
        const bool isaret = (u >= 33 && u <= 35) || (u >= 37 && u <= 45) || u == 47 || (u >= 58 && u <= 64) ||
                            (u >= 91 && u <= 94) || u == 96 || (u >= 123 && u <= 126) || u == 180;
        if (Isaretler && isaret)
            yeni = u'_';
        if (Bosluklar && u == u' ')
            yeni = u'_';
        sonuc.append(yeni);
    }
    return sonuc;
}

QString AlanTanimMetni(const TFirebirdFieldDef &Alan, bool CharBooleanTipi)
{
    const TFirebirdTableCreator *tablo = Alan.TableCreator();
    return AlanTanimMetni(Alan, CharBooleanTipi, tablo ? tablo->Tasarim : nullptr);
}

QString AlanTanimMetni(const TFirebirdFieldDef &Alan, bool CharBooleanTipi, const TVeriTAsarimi *Tasarim)
{
    const bool karakter = KarakterAlanTipiMi(Alan.DataType);
    // A blank set or collation on both the field and the component leaves the clause out: the server's default
    // applies rather than a broken statement.
    const auto secim = [Tasarim](const QString &alanin, const QString TVeriTAsarimi::*bilesenin,
                                 const QString &varsayilan) {
        if (!alanin.trimmed().isEmpty())
            return alanin.trimmed();
        return Tasarim ? (Tasarim->*bilesenin).trimmed() : varsayilan;
    };

    QString s = Alan.Name + u' ' + FirebirdTipMetni(Alan.DataType, Alan.Size, Alan.Precision, CharBooleanTipi);
    // A text blob that names its own character set keeps it (a formula or design in UTF8 must hold any
    // character); without one it takes the database's default, as stored databases have it.
    const bool metinBlobu = Alan.DataType == fbtMemo || Alan.DataType == fbtFmtMemo;
    if (metinBlobu && !Alan.KarakterSeti.trimmed().isEmpty())
        s += u" CHARACTER SET "_s + Alan.KarakterSeti.trimmed();
    if (karakter) {
        const QString ks = secim(Alan.KarakterSeti, &TVeriTAsarimi::KarakterSeti, u"WIN1254"_s);
        if (!ks.isEmpty())
            s += u" CHARACTER SET "_s + ks;
    }
    if (!Alan.DefaultData.isEmpty()) {
        s += u" DEFAULT "_s;
        if (karakter)
            s += u'\'' + QString(Alan.DefaultData).replace(u'\'', u"''"_s) + u'\'';
        else
            s += Alan.DefaultData;
    }
    if (Alan.Required)
        s += u" NOT NULL"_s;
    if (Alan.PrimaryKey) {
        if (!Alan.Required)
            s += u" NOT NULL"_s;
        s += u" PRIMARY KEY"_s;
    }
    if (karakter) {
        const QString dz = secim(Alan.Dizilim, &TVeriTAsarimi::Siralama, u"PXW_TURK"_s);
        if (!dz.isEmpty())
            s += u" COLLATE "_s + dz;
    } else if (metinBlobu && !Alan.KarakterSeti.trimmed().isEmpty() && !Alan.Dizilim.trimmed().isEmpty())
        s += u" COLLATE "_s + Alan.Dizilim.trimmed();
    return s;
}

// --- base ------------------------------------------------------------------------------------------------------

void TVeriTasarimiNesnesi::Assign(const TVeriTasarimiNesnesi &Source)
{
    throw TVeritabaniHatasi(QStringLiteral("Bu veri tasarımı nesnesine başka türde bir nesne atanamaz."));
}

// --- fields ----------------------------------------------------------------------------------------------------

TFirebirdTableCreator *TFirebirdFieldDef::TableCreator() const
{
    return fCollection ? fCollection->TableCreator() : nullptr;
}

void TFirebirdFieldDef::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdFieldDef yerine başka bileşen atayamazsınız.");
}

void TFirebirdFieldDef::Assign(const TFirebirdFieldDef &Source)
{
    Name = Source.Name;
    DataType = Source.DataType;
    Size = Source.Size;
    KarakterSayisi = Source.KarakterSayisi;
    Precision = Source.Precision;
    Required = Source.Required;
    PrimaryKey = Source.PrimaryKey;
    DefaultData = Source.DefaultData;
    Aciklama = Source.Aciklama;
    Etiket = Source.Etiket;
    EditorTipi = Source.EditorTipi;
    GrupAdi = Source.GrupAdi;
    UstGrup = Source.UstGrup;
    KarakterSeti = Source.KarakterSeti;
    Dizilim = Source.Dizilim;
}

TFirebirdFieldDef *TFirebirdFieldDefs::Add(const QString &Name, TFirebirdFieldType DataType, int Size, bool Required,
                                           int Precision, bool PrimaryKey, const QString &DefaultData,
                                           const QString &Aciklama, const QString &Etiket,
                                           TVeriTasarimiEditorTipi Editor, const QString &GrupAdi,
                                           const QString &UstGrup, const QString &KarakterSeti, const QString &Dizilim,
                                           int KarakterSayisi)
{
    if (adBos(Name))
        throw TVeritabaniHatasi(QStringLiteral("Field name missing"));
    auto alan = std::make_unique<TFirebirdFieldDef>(this);
    alan->Name = Name;
    alan->DataType = DataType;
    alan->Size = Size;
    alan->Required = Required;
    alan->Precision = Precision;
    alan->PrimaryKey = PrimaryKey;
    alan->DefaultData = DefaultData;
    alan->Aciklama = Aciklama;
    alan->Etiket = Etiket;
    alan->EditorTipi = Editor;
    alan->GrupAdi = GrupAdi;
    alan->UstGrup = UstGrup;
    alan->KarakterSeti = KarakterSeti;
    alan->Dizilim = Dizilim;
    alan->KarakterSayisi = KarakterSayisi;
    if (PrimaryKey && fTableCreator && fTableCreator->fPrimaryKey.isEmpty())
        fTableCreator->fPrimaryKey = Name;
    return ekle(std::move(alan));
}

TFirebirdFieldDef *TFirebirdFieldDefs::AddPrimary(const QString &Name, TFirebirdFieldType DataType, int Size,
                                                  int Precision)
{
    return Add(Name, DataType, Size, true, Precision, true);
}

int TFirebirdFieldDefs::IndexOf(const QString &AlanAdi) const
{
    for (int i = 0; i < Count(); ++i)
        if (ayniAd(fOgeler[size_t(i)]->Name, AlanAdi))
            return i;
    return -1;
}

TFirebirdFieldDef *TFirebirdFieldDefs::Bul(const QString &AlanAdi) const
{
    const int i = IndexOf(AlanAdi);
    return i < 0 ? nullptr : (*this)[i];
}

void TFirebirdFieldDefs::Assign(const TFirebirdFieldDefs &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &a : Source)
        ekle(std::make_unique<TFirebirdFieldDef>(this))->Assign(*a);
}

// --- indexes ---------------------------------------------------------------------------------------------------

void TFirebirdIndexDef::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdIndexDefs yerine başka bileşen atayamazsınız.");
}

void TFirebirdIndexDef::Assign(const TFirebirdIndexDef &Source)
{
    Name = Source.Name;
    Fields = Source.Fields;
    Options = Source.Options;
}

TFirebirdIndexDef *TFirebirdIndexDefs::Add(const QString &Name, const QString &Fields, TFirebirdIndexOptions Options)
{
    if (adBos(Name))
        throw TVeritabaniHatasi(QStringLiteral("Index name missing"));
    TFirebirdIndexDef *i = AddIndexDef();
    i->Name = Name;
    i->Fields = Fields;
    i->Options = Options;
    return i;
}

TFirebirdIndexDef *TFirebirdIndexDefs::AddIndexDef()
{
    return ekle(std::make_unique<TFirebirdIndexDef>(this));
}

TFirebirdIndexDef *TFirebirdIndexDefs::Bul(const QString &IndexAdi) const
{
    for (const auto &i : fOgeler)
        if (ayniAd(i->Name, IndexAdi))
            return i.get();
    return nullptr;
}

void TFirebirdIndexDefs::Assign(const TFirebirdIndexDefs &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &i : Source)
        AddIndexDef()->Assign(*i);
}

// --- foreign keys ----------------------------------------------------------------------------------------------

void TFirebirdForeignKey::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdForeignKey yerine başka bileşen atayamazsınız.");
}

void TFirebirdForeignKey::Assign(const TFirebirdForeignKey &Source)
{
    Name = Source.Name;
    MasterTable = Source.MasterTable;
    Fields = Source.Fields;
    MasterFields = Source.MasterFields;
    Update = Source.Update;
    Delete = Source.Delete;
    IndexName = Source.IndexName;
    IndexSorting = Source.IndexSorting;
}

TFirebirdForeignKey *TFirebirdForeignKeys::Add(const QString &Name, const QString &Fields, const QString &MasterTable,
                                               const QString &MasterFields, TFirebirdForeignKeyType Update,
                                               TFirebirdForeignKeyType Delete, const QString &IndexName,
                                               TFirebirdIndexSortType IndexSorting)
{
    if (adBos(Name))
        throw TVeritabaniHatasi(QStringLiteral("Field name missing"));
    TFirebirdForeignKey *k = AddForeignKey();
    k->Name = Name;
    k->Fields = Fields;
    k->MasterTable = MasterTable;
    k->MasterFields = MasterFields;
    k->Update = Update;
    k->Delete = Delete;
    k->IndexName = IndexName;
    k->IndexSorting = IndexSorting;
    return k;
}

TFirebirdForeignKey *TFirebirdForeignKeys::AddForeignKey()
{
    return ekle(std::make_unique<TFirebirdForeignKey>(this));
}

void TFirebirdForeignKeys::Assign(const TFirebirdForeignKeys &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &k : Source)
        AddForeignKey()->Assign(*k);
}

// --- triggers --------------------------------------------------------------------------------------------------

void TFirebirdTrigger::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdTrigger yerine başka bileşen atayamazsınız.");
}

void TFirebirdTrigger::Assign(const TFirebirdTrigger &Source)
{
    Code = Source.Code;
    Name = Source.Name;
}

TFirebirdTrigger *TFirebirdTriggers::Add()
{
    return ekle(std::make_unique<TFirebirdTrigger>(this));
}

void TFirebirdTriggers::Assign(const TFirebirdTriggers &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &g : Source)
        Add()->Assign(*g);
}

// --- tables ----------------------------------------------------------------------------------------------------

void TFirebirdTableCreator::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdTableCreator yerine başka bileşen atayamazsınız.");
}

void TFirebirdTableCreator::Assign(const TFirebirdTableCreator &Source)
{
    if (&Source == this)
        return;
    Connection = Source.Connection;
    TableName = Source.TableName;
    FieldDefs.Assign(Source.FieldDefs);
    IndexDefs.Assign(Source.IndexDefs);
    ForeignKeys.Assign(Source.ForeignKeys);
    Triggers.Assign(Source.Triggers);
    GUID = Source.GUID;
    // The copied fields were not added through Add, so the key name travels with them.
    fPrimaryKey = Source.fPrimaryKey;
}

// --- procedures and views --------------------------------------------------------------------------------------

void TFirebirdStoredProcedure::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdStoredProcedure yerine başka bileşen atayamazsınız.");
}

void TFirebirdStoredProcedure::Assign(const TFirebirdStoredProcedure &Source)
{
    Code = Source.Code;
    Name = Source.Name;
    Guid = Source.Guid;
}

TFirebirdStoredProcedure *TFirebirdStoredProcedures::Add()
{
    return ekle(std::make_unique<TFirebirdStoredProcedure>(this));
}

TFirebirdStoredProcedure *TFirebirdStoredProcedures::Bul(const QString &ProsedurAdi) const
{
    for (const auto &p : fOgeler)
        if (ayniAd(p->Name, ProsedurAdi))
            return p.get();
    return nullptr;
}

void TFirebirdStoredProcedures::Assign(const TFirebirdStoredProcedures &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &p : Source)
        Add()->Assign(*p);
}

void TVeriTasarimiView::Assign(const TVeriTasarimiNesnesi &Source)
{
    if (const auto *v = dynamic_cast<const TVeriTasarimiView *>(&Source))
        Assign(*v);
    else
        TVeriTasarimiNesnesi::Assign(Source);
}

void TVeriTasarimiView::Assign(const TVeriTasarimiView &Source)
{
    ViewName = Source.ViewName;
    ViewSQL = Source.ViewSQL;
    Guid = Source.Guid;
}

TVeriTasarimiView *TVeriTasarimiViewler::Add()
{
    return ekle(std::make_unique<TVeriTasarimiView>(this));
}

TVeriTasarimiView *TVeriTasarimiViewler::Bul(const QString &ViewAdi) const
{
    for (const auto &v : fOgeler)
        if (ayniAd(v->ViewName, ViewAdi))
            return v.get();
    return nullptr;
}

void TVeriTasarimiViewler::Assign(const TVeriTasarimiViewler &Source)
{
    if (&Source == this)
        return;
    Clear();
    for (const auto &v : Source)
        Add()->Assign(*v);
}

// --- designer --------------------------------------------------------------------------------------------------

TFirebirdTableCreator *TFirebirdDatabaseDesigner::Add()
{
    TFirebirdTableCreator *t = ekle(std::make_unique<TFirebirdTableCreator>(this));
    t->Tasarim = Tasarim;
    return t;
}

int TFirebirdDatabaseDesigner::IndexOf(const QString &TableName) const
{
    for (int i = 0; i < Count(); ++i)
        if (ayniAd(fOgeler[size_t(i)]->TableName, TableName))
            return i;
    return -1;
}

void TFirebirdDatabaseDesigner::Clear()
{
    TVeriTasarimiListesi<TFirebirdTableCreator>::Clear();
    Viewler.Clear();
    Prosedurler.Clear();
}

void TFirebirdDatabaseDesigner::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TFirebirdDatabaseDesigner yerine başka bileşen atayamazsınız.");
}

void TFirebirdDatabaseDesigner::Assign(const TFirebirdDatabaseDesigner &Source)
{
    if (&Source == this)
        return;
    Clear();
    // A component's own designer keeps pointing at that component; a copy elsewhere takes the source's.
    if (!fSahibi)
        Tasarim = Source.Tasarim;
    for (const auto &t : Source)
        Add()->Assign(*t);
    Viewler.Assign(Source.Viewler);
    Prosedurler.Assign(Source.Prosedurler);
}

void TFirebirdDatabaseDesigner::yukle(const QByteArray &veri, const char *kodlama, const QString &kaynak)
{
    Clear();
    // the limit also keeps the size within the parser's int
    const QString buyuk = DosyaBoyutuHatasi(kaynak, veri.size());
    if (!buyuk.isEmpty())
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı okunamadı: ") + buyuk);

    xmlInitParser();
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> baglam(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!baglam)
        throw std::bad_alloc();
    // The parser goes on reporting after the first fault; the first one is where the text went wrong.
    TXmlIlkHata ilk;
    XmlOkuyucuyaBagla(baglam.get(), ilk);
    // No network, no DTD loading, no entity substitution; blank text between elements is dropped.
    const int secenekler = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    BelgePtr belge(xmlCtxtReadMemory(baglam.get(), veri.constData(), int(veri.size()), nullptr, kodlama, secenekler));
    if (!belge) {
        XmlIlkHatayiTamamla(ilk, baglam.get());
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı okunamadı (satır %1, sütun %2): %3")
                                    .arg(ilk.satir)
                                    .arg(ilk.sutun)
                                    .arg(ilk.mesaj));
    }
    try {
        XmlVarliklariniDenetle(belge.get());
    } catch (const TXmlHatasi &e) {
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı okunamadı: ") + e.Metin());
    }
    try {
        belgeOku(*this, belge.get());
    } catch (...) {
        Clear();
        throw;
    }
}

void TFirebirdDatabaseDesigner::LoadFromStream(QIODevice &Stream)
{
    if (!Stream.isReadable()) {
        Clear();
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı okunamadı: akış okunabilir değil."));
    }
    const QFile *dosya = qobject_cast<const QFile *>(&Stream);
    const QString kaynak = dosya ? dosya->fileName() : QStringLiteral("veri tasarımı");
    QByteArray veri;
    QString hata;
    if (!SinirliOku(Stream, kaynak, veri, hata)) {
        Clear();
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı okunamadı: ") + hata);
    }
    yukle(veri, nullptr, kaynak);
}

void TFirebirdDatabaseDesigner::LoadFromBytes(const QByteArray &Veri)
{
    yukle(Veri, nullptr, QStringLiteral("veri tasarımı"));
}

void TFirebirdDatabaseDesigner::LoadFromFile(const QString &DosyaAdi)
{
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw TVeritabaniHatasi(
            QStringLiteral("Veri tasarımı dosyası açılamadı: %1 (%2)").arg(DosyaAdi, dosya.errorString()));
    LoadFromStream(dosya);
}

QByteArray TFirebirdDatabaseDesigner::SaveToBytes() const
{
    BelgePtr belge(xmlNewDoc(xc("1.0")));
    xmlNode *kok = xmlNewDocNode(belge.get(), nullptr, xc("Database"), nullptr);
    xmlDocSetRootElement(belge.get(), kok);

    xmlNode *tablolar = dugum(kok, "Tables");
    for (const auto &t : *this)
        if (!ayniAd(t->TableName, kDbVersion))
            tabloYaz(tablolar, *t);

    xmlNode *viewler = dugum(kok, "Views");
    for (const auto &v : Viewler) {
        xmlNode *e = xmlNewChild(viewler, nullptr, xc(gecerliElemanAdi(v->ViewName).constData()), nullptr);
        yaz(e, "SQL", v->ViewSQL.join(u'\n'));
    }

    xmlNode *prosedurler = dugum(kok, "Procedures");
    for (const auto &p : Prosedurler) {
        xmlNode *e = xmlNewChild(prosedurler, nullptr, xc(gecerliElemanAdi(p->Name).constData()), nullptr);
        yaz(e, "Code", p->Code.join(u'\n'));
    }

    xmlChar *bellek = nullptr;
    int uzunluk = 0;
    xmlDocDumpMemoryEnc(belge.get(), &bellek, &uzunluk, "UTF-8");
    if (!bellek)
        throw std::bad_alloc();
    QByteArray sonuc(reinterpret_cast<const char *>(bellek), uzunluk);
    xmlFree(bellek);
    return sonuc;
}

void TFirebirdDatabaseDesigner::SaveToStream(QIODevice &Stream) const
{
    const QByteArray veri = SaveToBytes();
    if (Stream.write(veri) != veri.size())
        throw TVeritabaniHatasi(QStringLiteral("Veri tasarımı yazılamadı: %1").arg(Stream.errorString()));
}

void TFirebirdDatabaseDesigner::SaveToFile(const QString &DosyaAdi) const
{
    QString hata;
    if (!DosyayaYaz(DosyaAdi, SaveToBytes(), &hata))
        throw TVeritabaniHatasi(hata);
}

// --- component -------------------------------------------------------------------------------------------------

void TVeriTAsarimi::SetXML(const QStringList &Satirlar)
{
    {
        const std::lock_guard kilit(fKaynakKilidi);
        fBekleyenKaynak = nullptr;
        fBekliyor = false;
        fXml = Satirlar;
    }
    TasarimiAc();
}

void TVeriTAsarimi::XMLKaynagiAta(std::function<QStringList()> Kaynak)
{
    const std::lock_guard kilit(fKaynakKilidi);
    fXml.clear();
    Tablolar.Clear();
    fBekleyenKaynak = std::move(Kaynak);
    fBekliyor = bool(fBekleyenKaynak);
}

void TVeriTAsarimi::kaynagiYukle() const
{
    if (!fBekliyor.load(std::memory_order_acquire))
        return;
    // A worker and the GUI thread may both be the first to look something up: the second waits for the first.
    const std::lock_guard kilit(fKaynakKilidi);
    if (!fBekliyor.load(std::memory_order_relaxed))
        return;
    const std::function<QStringList()> kaynak = std::move(fBekleyenKaynak);
    fBekleyenKaynak = nullptr;
    try {
        fXml = kaynak();
        // The lines are text already, so the bytes handed to the parser are UTF-8 whatever the declaration says.
        const_cast<TFirebirdDatabaseDesigner &>(Tablolar).yukle(fXml.join(u'\n').toUtf8(), "UTF-8",
                                                                QStringLiteral("veri tasarımı"));
    } catch (const TVeritabaniHatasi &e) {
        // the model stays empty, which every user of it is ready for
        qCWarning(lcDatabase).noquote() << e.Mesaj();
    } catch (...) {
        fBekliyor.store(false, std::memory_order_release);
        throw;
    }
    fBekliyor.store(false, std::memory_order_release);
}

const QStringList &TVeriTAsarimi::XML() const
{
    kaynagiYukle();
    return fXml;
}

TFirebirdDatabaseDesigner &TVeriTAsarimi::YuklenmisTablolar()
{
    kaynagiYukle();
    return Tablolar;
}

const TFirebirdDatabaseDesigner &TVeriTAsarimi::YuklenmisTablolar() const
{
    kaynagiYukle();
    return Tablolar;
}

void TVeriTAsarimi::ReloadXML()
{
    {
        // a waiting source gives its lines now, and their faults reach the caller
        const std::lock_guard kilit(fKaynakKilidi);
        if (fBekliyor) {
            const std::function<QStringList()> kaynak = std::move(fBekleyenKaynak);
            fBekleyenKaynak = nullptr;
            fXml = kaynak();
            fBekliyor = false;
        }
    }
    // The lines are text already, so the bytes handed to the parser are UTF-8 whatever the declaration says.
    Tablolar.yukle(fXml.join(u'\n').toUtf8(), "UTF-8", QStringLiteral("veri tasarımı"));
}

TFirebirdTableCreator *TVeriTAsarimi::TabloBul(const QString &TabloAdi) const
{
    const TFirebirdDatabaseDesigner &tablolar = YuklenmisTablolar();
    const int i = tablolar.IndexOf(TabloAdi);
    return i < 0 ? nullptr : tablolar[i];
}

TFirebirdFieldDef *TVeriTAsarimi::AlanBul(const QString &TabloAdi, const QString &AlanAdi) const
{
    const TFirebirdTableCreator *t = TabloBul(TabloAdi);
    return t ? t->FieldDefs.Bul(AlanAdi) : nullptr;
}

void TVeriTAsarimi::AlaniIcerenTabloListesi(const QStringList &AlanAdlari, QStringList &TabloListesi) const
{
    if (AlanAdlari.isEmpty())
        return;
    for (const auto &t : YuklenmisTablolar()) {
        bool hepsi = true;
        for (const QString &ad : AlanAdlari)
            if (!t->FieldDefs.Bul(ad)) {
                hepsi = false;
                break;
            }
        if (hepsi)
            TabloListesi.append(t->TableName);
    }
}

QStringList TVeriTAsarimi::AlaniIcerenTabloListesi(const QStringList &AlanAdlari) const
{
    QStringList liste;
    AlaniIcerenTabloListesi(AlanAdlari, liste);
    return liste;
}

void TVeriTAsarimi::Assign(const TVeriTasarimiNesnesi &Source)
{
    turuneGoreAta(*this, Source, "TVeriTasarimi yerine başka bileşen atayamazsınız.");
}

void TVeriTAsarimi::Assign(const TVeriTAsarimi &Source)
{
    if (&Source == this)
        return;
    BooleanTipi = Source.BooleanTipi;
    DefaultDatabase = Source.DefaultDatabase;
    KarakterSeti = Source.KarakterSeti;
    Siralama = Source.Siralama;
    Tag = Source.Tag;
    Tablolar.Assign(Source.YuklenmisTablolar());
}
