/*
 * Stores small named files as blobs in a table, and builds grid layouts and INI files on top of
 * them. Saving and reading normalise name, folder and user alike, open the matching rows through
 * one helper and move bytes between the DOSYA field and a QIODevice. The INI class keeps its
 * sections in memory as text: typed writes end in WriteString and typed reads start from
 * ReadString. Its database variant loads in the constructor and saves in the destructor. The last
 * function uses the same helpers to fetch a document from another table by GUID.
 */
#include "database/FirmaDosyalari.h"

#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"

#include <QBuffer>
#include <QFileDevice>
#include <QRegularExpression>
#include <QTime>

#include <memory>

namespace {
const QString kFirmaDosyalari = QStringLiteral("GNL_FIRMA_DOSYALARI");

// The backslash goes before the cut, so "Raporlar\" and "RAPORLAR" both become "raporlar". Saving
// and reading share this rule, and changing it would hide rows already stored.
QString klasorDuzelt(const QString &klasor)
{
    QString k = klasor;
    if (k.endsWith(QLatin1Char('\\')))
        k.chop(1);
    return AsciiKucukHarfeCevir(k).left(100);
}

// Names, folders and users are searched cut to their columns, as they are stored: a long name reads back, and a
// second save of it edits its row instead of failing on the comparison.
QString adDuzelt(const QString &dosyaAdi)
{
    return AsciiKucukHarfeCevir(dosyaAdi).left(100);
}

// The folder must already have passed through klasorDuzelt, as it is compared as given, while name
// and user are cut here. Without a folder or user several rows can match, and the callers work on
// the first.
QList<TTabloKriteri> secimKriterleri(const QString &dosyaAdi, const QString &klasor, const QString &kullanici)
{
    QList<TTabloKriteri> k;
    k << Kriter(QStringLiteral("DOSYA_ADI"), adDuzelt(dosyaAdi));
    if (!klasor.isEmpty())
        k << Kriter(QStringLiteral("KLASOR"), klasor, kkEsit, sopAND, QStringLiteral("pKlasor"));
    if (!kullanici.isEmpty())
        k << Kriter(QStringLiteral("KULLANICI_KODU"), kullanici.left(25), kkEsit, sopAND, QStringLiteral("pKull"));
    return k;
}

// Stands on the first row or throws the table's message, so callers only have to test IsEmpty. The
// returned pointer owns the table.
std::unique_ptr<VOZTablo> ac(const QString &tablo, const QStringList &alanlar, const QList<TTabloKriteri> &kriterler,
                             const QString &firmaKodu, qint32 yil)
{
    auto t = std::make_unique<VOZTablo>();
    t->HataMesajiVerme = true;
    if (!t->Open(tablo, alanlar, kriterler, firmaKodu, yil))
        throw TVeritabaniHatasi(t->HataMesaji);
    t->First();
    return t;
}

// Empties a stream before it is filled again.
bool bosalt(QIODevice *akis)
{
    // Seeking does not shorten a buffer: without the clear, 4 new bytes written over 10 old ones
    // would still leave 10.
    if (auto *b = qobject_cast<QBuffer *>(akis)) {
        b->buffer().clear();
        b->seek(0);
        return true;
    }
    if (auto *f = qobject_cast<QFileDevice *>(akis))
        return f->resize(0) && f->seek(0);
    // Other devices are only rewound, not shortened, hence the demand for a QBuffer or a file.
    return akis->seek(0);
}

bool akisaYaz(QIODevice *akis, const QByteArray &veri)
{
    if (!bosalt(akis))
        return false;
    // A short write and the error value -1 both differ from the size and count as failure.
    if (akis->write(veri) != veri.size())
        return false;
    return akis->seek(0);
}
} // namespace

bool FirmaDosyasiKaydet(const QString &DosyaAdi, QIODevice *Akis, const QString &Klasor, const QString &Aciklama,
                        qint32 Yil, const QString &FirmaKodu, const QString &KullaniciKodu)
{
    if (!Akis)
        return false;
    const QString klasor = klasorDuzelt(Klasor);
    // Opened outside the try, so a failure here reaches the caller as an exception, while later
    // ones become false.
    auto t = ac(kFirmaDosyalari, {}, secimKriterleri(DosyaAdi, klasor, KullaniciKodu), FirmaKodu, Yil);
    try {
        if (t->IsEmpty())
            t->Append();
        else
            t->Edit();
        t->SetFieldValue(QStringLiteral("YIL"), Yil);
        t->SetFieldValue(QStringLiteral("FIRMA_KODU"), FirmaKodu);
        if (!KullaniciKodu.isEmpty())
            t->SetFieldValue(QStringLiteral("KULLANICI_KODU"), KullaniciKodu.left(25));
        if (!klasor.isEmpty())
            t->SetFieldValue(QStringLiteral("KLASOR"), klasor);
        t->SetFieldValue(QStringLiteral("DOSYA_ADI"), adDuzelt(DosyaAdi));
        // An empty description leaves the stored one alone; the grid and INI saves pass none.
        if (!Aciklama.isEmpty())
            t->SetFieldValue(QStringLiteral("ACIKLAMA"), Aciklama.left(100));
        // A device just filled stands at its end, as the grid and INI buffers do, and readAll
        // would then return nothing.
        if (!Akis->seek(0))
            throw TVeritabaniHatasi(QStringLiteral("Dosya okunamadı."));
        t->SetFieldValue(QStringLiteral("DOSYA"), Akis->readAll());
        t->Post();
        t->CommitRetaining();
        return true;
    } catch (const std::exception &) {
        // A failure up to Post can leave the row in edit or insert state, which has to be
        // cancelled. CommitRetaining can fail after the row is posted, when there is nothing left
        // to cancel.
        if (t->State() == dsEdit || t->State() == dsInsert)
            t->Cancel();
        return false;
    }
}

bool FirmaDosyasiOku(const QString &DosyaAdi, QIODevice *Akis, const QString &Klasor, qint32 Yil,
                     const QString &FirmaKodu, const QString &KullaniciKodu)
{
    // Emptied before the search, so a file that is not found leaves an empty stream and not the
    // caller's earlier content.
    if (!Akis || !bosalt(Akis))
        return false;
    auto t = ac(kFirmaDosyalari, {QStringLiteral("DOSYA")},
                secimKriterleri(DosyaAdi, klasorDuzelt(Klasor), KullaniciKodu), FirmaKodu, Yil);
    if (t->IsEmpty())
        return false;
    try {
        // A stored file of zero bytes still gives true here, unlike in DosyaGuidIleOku.
        return akisaYaz(Akis, t->FieldByName(QStringLiteral("DOSYA")).toByteArray());
    } catch (const std::exception &) {
        return false;
    }
}

QString FirmaDosyasiAciklamasi(const QString &DosyaAdi, const QString &Klasor, qint32 Yil, const QString &FirmaKodu,
                               const QString &KullaniciKodu)
{
    // The folder and the user are always compared; an empty one matches a file stored without (NULL or empty).
    const QString klasor = klasorDuzelt(Klasor);
    QList<TTabloKriteri> k;
    k << Kriter(QStringLiteral("DOSYA_ADI"), adDuzelt(DosyaAdi));
    // Saving without a folder leaves the column unset, and a plain comparison with '' would miss
    // such NULL rows.
    k << (klasor.isEmpty() ? OzelKriter(QStringLiteral("COALESCE(KLASOR,'')=''"))
                           : Kriter(QStringLiteral("KLASOR"), klasor));
    k << (KullaniciKodu.isEmpty() ? OzelKriter(QStringLiteral("COALESCE(KULLANICI_KODU,'')=''"))
                                  : Kriter(QStringLiteral("KULLANICI_KODU"), KullaniciKodu.left(25)));
    auto t = ac(kFirmaDosyalari, {QStringLiteral("ACIKLAMA")}, k, FirmaKodu, Yil);
    if (t->IsEmpty())
        return {};
    try {
        return t->FieldByName(QStringLiteral("ACIKLAMA")).toString();
    } catch (const std::exception &) {
        return {};
    }
}

bool GridAyarlariniKaydet(const TGridDuzeniIslevi &View, const QString &DosyaAdi, const QString &Klasor, qint32 Yil,
                          const QString &FirmaKodu)
{
    if (!View)
        return false;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // The layout goes to memory first, so a view that fails halfway leaves the stored layout
    // untouched.
    if (!View(b))
        return false;
    return FirmaDosyasiKaydet(DosyaAdi, &b, Klasor, QString(), Yil, FirmaKodu, QString());
}

bool GridAyarlariniYukle(const TGridDuzeniIslevi &View, const QString &DosyaAdi, const QString &Klasor, qint32 Yil,
                         const QString &FirmaKodu)
{
    if (!View)
        return false;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // When no layout is found the view's function is not called at all.
    if (!FirmaDosyasiOku(DosyaAdi, &b, Klasor, Yil, FirmaKodu, QString()))
        return false;
    b.seek(0);
    return View(b);
}

// ---- TMemIniFile ----

TMemIniFile::TBolum *TMemIniFile::bolum(const QString &ad)
{
    // Names are compared without case. The result points into fBolumler and must not be kept once
    // sections are added or removed.
    for (TBolum &b : fBolumler)
        if (b.Ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const TMemIniFile::TBolum *TMemIniFile::bolum(const QString &ad) const
{
    // The search changes no section, so const is dropped only to share it and is restored on the
    // result.
    return const_cast<TMemIniFile *>(this)->bolum(ad);
}

// Default is for a missing section or key; a key with an empty value returns the empty text. If
// loaded text holds a key twice, the first one wins.
QString TMemIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    if (const TBolum *b = bolum(Section))
        for (const auto &[ad, deger] : b->Degerler)
            if (ad.compare(Ident, Qt::CaseInsensitive) == 0)
                return deger;
    return Default;
}

// Reads decimal and 0x hexadecimal: "42" gives 42, "0x1F" gives 31. Missing, partly numeric or
// out-of-range text, such as "12abc" or "3000000000", fails the conversion and gives Default.
qint32 TMemIniFile::ReadInteger(const QString &Section, const QString &Ident, qint32 Default) const
{
    const QString s = ReadString(Section, Ident, QString()).trimmed();
    bool tamam = false;
    const qint32 v =
        s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? s.mid(2).toInt(&tamam, 16) : s.toInt(&tamam);
    return tamam ? v : Default;
}

// "1" and "-1" are true and "0" is false, while a word such as "true" does not convert and gives
// Default.
bool TMemIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

// A decimal comma becomes a point, so "3,14" gives 3.14. "1.234,5" turns into "1.234.5", which
// does not convert and gives Default.
double TMemIniFile::ReadFloat(const QString &Section, const QString &Ident, double Default) const
{
    bool tamam = false;
    const double v =
        ReadString(Section, Ident, QString()).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam ? v : Default;
}

QDate TMemIniFile::ReadDate(const QString &Section, const QString &Ident, const QDate &Default) const
{
    const QDate d = QDate::fromString(ReadString(Section, Ident, QString()).trimmed(), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? d : Default;
}

// The time part is required: "05.03.2024 14:30:00" is read, "05.03.2024" alone gives Default.
QDateTime TMemIniFile::ReadDateTime(const QString &Section, const QString &Ident, const QDateTime &Default) const
{
    const QDateTime d =
        QDateTime::fromString(ReadString(Section, Ident, QString()).trimmed(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return d.isValid() ? d : Default;
}

// A missing key and a stored empty value both give an empty array.
QByteArray TMemIniFile::ReadBinaryStream(const QString &Section, const QString &Ident) const
{
    return QByteArray::fromHex(ReadString(Section, Ident, QString()).toLatin1());
}

// An existing key keeps its place and first spelling: writing "WIDTH" after "Width" changes the
// value of "Width". Missing sections and keys are added at the end.
void TMemIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    TBolum *b = bolum(Section);
    if (!b) {
        fBolumler.append({Section, {}});
        b = &fBolumler.last();
    }
    for (auto &[ad, deger] : b->Degerler)
        if (ad.compare(Ident, Qt::CaseInsensitive) == 0) {
            deger = Value;
            return;
        }
    b->Degerler.append({Ident, Value});
}

void TMemIniFile::WriteInteger(const QString &Section, const QString &Ident, qint32 Value)
{
    // Naming the base class bypasses overrides, so a subclass that overrides WriteString alone
    // does not see the typed writes.
    TMemIniFile::WriteString(Section, Ident, QString::number(Value));
}

void TMemIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    TMemIniFile::WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Two hex digits per byte keep binary data on one line: the bytes 10 and 255 are stored as "0AFF".
void TMemIniFile::WriteBinaryStream(const QString &Section, const QString &Ident, const QByteArray &Value)
{
    TMemIniFile::WriteString(Section, Ident, QString::fromLatin1(Value.toHex().toUpper()));
}

// An invalid date is written as empty text, which ReadDate answers with its Default.
void TMemIniFile::WriteDate(const QString &Section, const QString &Ident, const QDate &Value)
{
    TMemIniFile::WriteString(Section, Ident, Value.toString(QStringLiteral("dd.MM.yyyy")));
}

void TMemIniFile::WriteDateTime(const QString &Section, const QString &Ident, const QDateTime &Value)
{
    TMemIniFile::WriteString(Section, Ident, Value.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

// At most 15 significant digits, with a point whatever the locale, so ReadFloat can read the text
// back.
void TMemIniFile::WriteFloat(const QString &Section, const QString &Ident, double Value)
{
    TMemIniFile::WriteString(Section, Ident, QString::number(Value, 'g', 15));
}

void TMemIniFile::WriteTime(const QString &Section, const QString &Ident, const QTime &Value)
{
    TMemIniFile::WriteString(Section, Ident, Value.toString(QStringLiteral("HH:mm:ss")));
}

bool TMemIniFile::SectionExists(const QString &Section) const
{
    return bolum(Section) != nullptr;
}

// A key with an empty value counts as existing; an unknown section has no keys and gives false.
bool TMemIniFile::ValueExists(const QString &Section, const QString &Ident) const
{
    return Keys(Section).contains(Ident, Qt::CaseInsensitive);
}

QStringList TMemIniFile::Sections() const
{
    QStringList r;
    for (const TBolum &b : fBolumler)
        r << b.Ad;
    return r;
}

QStringList TMemIniFile::Keys(const QString &Section) const
{
    QStringList r;
    if (const TBolum *b = bolum(Section))
        for (const auto &kv : b->Degerler)
            r << kv.first;
    return r;
}

void TMemIniFile::EraseSection(const QString &Section)
{
    // One removal is enough, because WriteString and SetStrings look a section up before adding
    // it, so no two names differ by case alone.
    for (int i = 0; i < fBolumler.size(); ++i)
        if (fBolumler[i].Ad.compare(Section, Qt::CaseInsensitive) == 0) {
            fBolumler.removeAt(i);
            return;
        }
}

void TMemIniFile::DeleteKey(const QString &Section, const QString &Ident)
{
    if (TBolum *b = bolum(Section))
        for (int i = 0; i < b->Degerler.size(); ++i)
            if (b->Degerler[i].first.compare(Ident, Qt::CaseInsensitive) == 0) {
                b->Degerler.removeAt(i);
                return;
            }
}

// A section "Grid" with Width=120 gives "[Grid]", "Width=120" and an empty line. SetStrings skips
// empty lines, so they do not pile up over repeated loads and saves.
QStringList TMemIniFile::GetStrings() const
{
    QStringList r;
    for (const TBolum &b : fBolumler) {
        r << QLatin1Char('[') + b.Ad + QLatin1Char(']');
        for (const auto &[ad, deger] : b.Degerler)
            r << ad + QLatin1Char('=') + deger;
        r << QString();
    }
    return r;
}

// Comment lines, blank lines and lines before the first section are dropped, and GetStrings does
// not give them back. A section that appears twice is merged into its first occurrence.
void TMemIniFile::SetStrings(const QStringList &satirlar)
{
    fBolumler.clear();
    TBolum *b = nullptr;
    for (const QString &ham : satirlar) {
        const QString satir = ham.trimmed();
        if (satir.isEmpty() || satir.startsWith(QLatin1Char(';')))
            continue;
        if (satir.startsWith(QLatin1Char('[')) && satir.endsWith(QLatin1Char(']'))) {
            const QString ad = satir.mid(1, satir.size() - 2).trimmed();
            b = bolum(ad);
            if (!b) {
                fBolumler.append({ad, {}});
                b = &fBolumler.last();
            }
            continue;
        }
        if (!b)
            continue;
        // Only the first equals sign splits: "Yol = a=b" gives the name "Yol" and the value " a=b"
        // with its leading space. A line without one becomes a key with an empty value.
        const int esit = satir.indexOf(QLatin1Char('='));
        if (esit < 0)
            b->Degerler.append({satir, QString()});
        else
            b->Degerler.append({satir.left(esit).trimmed(), satir.mid(esit + 1)});
    }
}

// ---- TFDBIni ----

TFDBIni::TFDBIni(const QString &DosyaAdi, const QString &Klasor, const QString &FirmaKodu, qint32 Yil)
    : fYil(Yil), fFirmaKodu(FirmaKodu), fKlasor(Klasor), fDosyaAdi(DosyaAdi)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // A file not found leaves the INI empty and is no error. SetStrings does not touch
    // fKayitEdilecek, so loading and reading alone cause no save.
    if (FirmaDosyasiOku(fDosyaAdi, &b, fKlasor, fYil, fFirmaKodu, QString()))
        SetStrings(QString::fromUtf8(b.data()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
}

TFDBIni::~TFDBIni()
{
    if (!fKayitEdilecek)
        return;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // UTF-8 matches what the constructor decodes. The buffer is left at its end, as the save
    // rewinds it.
    b.write(GetStrings().join(QStringLiteral("\r\n")).toUtf8());
    try {
        FirmaDosyasiKaydet(fDosyaAdi, &b, fKlasor, QString(), fYil, fFirmaKodu, QString());
    } catch (const std::exception &) {
        // A destructor must not throw; the changes are lost as with any failed save.
    }
}

// Each override sets the flag itself, because the base methods do not come through this one. A new
// Write method needs its own override, or its changes alone will not be saved.
void TFDBIni::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteString(Section, Ident, Value);
}
void TFDBIni::WriteInteger(const QString &Section, const QString &Ident, qint32 Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteInteger(Section, Ident, Value);
}
void TFDBIni::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteBool(Section, Ident, Value);
}
void TFDBIni::WriteBinaryStream(const QString &Section, const QString &Ident, const QByteArray &Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteBinaryStream(Section, Ident, Value);
}
void TFDBIni::WriteDate(const QString &Section, const QString &Ident, const QDate &Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteDate(Section, Ident, Value);
}
void TFDBIni::WriteDateTime(const QString &Section, const QString &Ident, const QDateTime &Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteDateTime(Section, Ident, Value);
}
void TFDBIni::WriteFloat(const QString &Section, const QString &Ident, double Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteFloat(Section, Ident, Value);
}
void TFDBIni::WriteTime(const QString &Section, const QString &Ident, const QTime &Value)
{
    fKayitEdilecek = true;
    TMemIniFile::WriteTime(Section, Ident, Value);
}

// ---- Stored documents ----

bool DosyaGuidIleOku(const QString &DosyaTuru, quint8 Tip, const QUuid &Guid, QString &DosyaAdi, QIODevice *Akis)
{
    if (Guid.isNull() || !Akis)
        return false;
    // No firm and no year condition here: GUID, TIP and DOSYA_TURU alone pick the row.
    auto t = ac(QStringLiteral("GNL_DOSYALAR"),
                {QStringLiteral("DOSYA"), QStringLiteral("DOSYA_ADI"), QStringLiteral("DOSYA_UZANTISI")},
                {KriterGuid(QStringLiteral("DOSYA_GUID"), Guid), Kriter(QStringLiteral("TIP"), int(Tip)),
                 Kriter(QStringLiteral("DOSYA_TURU"), DosyaTuru)},
                QString(), -1);
    if (t->IsEmpty())
        return false;
    const QByteArray veri = t->FieldByName(QStringLiteral("DOSYA")).toByteArray();
    // The stream is filled before DosyaAdi is changed, so a failed write leaves the caller's name
    // as it was.
    if (!akisaYaz(Akis, veri))
        return false;
    const QString uzanti = t->FieldByName(QStringLiteral("DOSYA_UZANTISI")).toString().trimmed();
    QString ad = t->FieldByName(QStringLiteral("DOSYA_ADI")).toString();
    // The stored name's own extension gives way to the stored extension, as a file-extension change does.
    const int nokta = ad.lastIndexOf(QLatin1Char('.'));
    // A dot counts only after the last path separator: "rapor.v2.doc" is cut to "rapor.v2", while
    // "a.b\rapor" stays whole. With neither dot nor separator both positions are -1 and nothing is
    // cut.
    const int ayrac = qMax(ad.lastIndexOf(QLatin1Char('\\')), ad.lastIndexOf(QLatin1Char('/')));
    if (nokta > ayrac)
        ad.truncate(nokta);
    // The dot is added here, so the stored extension is expected without one: "rapor.doc" with
    // "pdf" gives "rapor.pdf", and with an empty extension "rapor".
    DosyaAdi = ad + (uzanti.isEmpty() ? QString() : QLatin1Char('.') + uzanti);
    // For an empty document the name is already set and the stream emptied, although the result is
    // false.
    return !veri.isEmpty();
}
