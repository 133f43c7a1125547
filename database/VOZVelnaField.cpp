/*
 * Holds one named value that is read and written through typed properties, and moves blobs and
 * pictures between fields, parameters, streams and files. A holder is bound to a table or an
 * insert; while that source is live the properties go to it, otherwise to a copy in memory. The
 * two macros make that choice for most properties, with GUIDs handled apart. Stream and file
 * transfers of a holder work on a live source only. The free functions at the end do similar
 * transfers on a data set directly, and some of them let exceptions through to the caller.
 */
#include "database/VOZVelnaField.h"

#include "common/DosyaYazici.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// Byte arrays pass unchanged and a null of another type gives no bytes. Anything else is written
// as UTF-8 text, so a single "ş" becomes two bytes.
QByteArray blobBaytlari(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    return v.isNull() ? QByteArray() : v.toString().toUtf8();
}

// Empties the stream and goes to its start; a stream that can do neither is written where it stands.
void akisiBosalt(QIODevice *akis)
{
    // Clearing or resizing alone would leave the old position in place, so the seek to 0 must
    // follow. Without the emptying, a shorter value would leave the tail of the longer one behind
    // it.
    if (auto *b = qobject_cast<QBuffer *>(akis)) {
        b->buffer().clear();
        b->seek(0);
    } else if (auto *f = qobject_cast<QFileDevice *>(akis)) {
        f->resize(0);
        f->seek(0);
    } else if (!akis->isSequential())
        akis->seek(0);
}

QByteArray akistanOku(QIODevice *akis)
{
    // A seekable stream is read from its beginning wherever the caller left it; a sequential one
    // gives what can still be read.
    if (!akis->isSequential())
        akis->seek(0);
    return akis->readAll();
}

// Throws when the file cannot be opened. LoadFromFile turns that into false, while
// AlaniDosyadanYukle lets it reach its caller.
QByteArray dosyadanOku(const QString &dosyaAdi)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw TVeritabaniHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString()));
    return f.readAll();
}

} // namespace

// Only a to z change, so "fiyat" becomes "FIYAT" while letters such as "ı" and "ş" stay as they
// are. Both constructors pass names through here, so later lookups use this form.
QString VelnaAlanAdi(const QString &ad)
{
    QString s = ad;
    for (QChar &c : s)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

VOZVelnaField::VOZVelnaField(VOZTablo *tablo, const QString &alanAdi)
    : fDBTablo(tablo), fAlanAdi(VelnaAlanAdi(alanAdi)), fDBVelnaFieldType(dtftDBTablo)
{
}

VOZVelnaField::VOZVelnaField(VOZInsert *insert, const QString &alanAdi)
    : fDBInsert(insert), fAlanAdi(VelnaAlanAdi(alanAdi)), fDBVelnaFieldType(dtftDBInsert)
{
}

// The field type is kept on purpose of the reads: Canli is false from now on, so the properties
// answer from the memory copy and not with the unbound defaults.
void VOZVelnaField::BaglantiyiKes()
{
    fDBTablo = nullptr;
    fDBInsert = nullptr;
}

// A table counts as live while its data set is active, an insert while it has a query. The answer
// can change between two calls, so each property asks again.
bool VOZVelnaField::Canli() const
{
    switch (fDBVelnaFieldType) {
    case dtftDBTablo:
        return fDBTablo && fDBTablo->Active();
    case dtftDBInsert:
        return fDBInsert && fDBInsert->Query();
    case dtftTanimsiz:
        break;
    }
    return false;
}

// Callers must have seen Canli return true, because neither pointer is checked here. The same
// holds for canliYaz.
QVariant VOZVelnaField::canliDeger() const
{
    if (fDBVelnaFieldType == dtftDBTablo)
        return fDBTablo->FieldByName(fAlanAdi);
    return fDBInsert->FieldByName(fAlanAdi).Value();
}

void VOZVelnaField::canliYaz(const QVariant &deger)
{
    if (fDBVelnaFieldType == dtftDBTablo)
        fDBTablo->SetFieldValue(fAlanAdi, deger);
    else
        fDBInsert->FieldByName(fAlanAdi).SetValue(deger);
}

// With neither source bound, booleans are taken as integers.
TBooleanTipi VOZVelnaField::booleanTipi() const
{
    if (fDBTablo)
        return fDBTablo->BooleanTipi();
    if (fDBInsert)
        return fDBInsert->BooleanTipi();
    return btInteger;
}

// Call this while the source is still live; afterwards it does nothing and the earlier copy stays.
// A GUID is also stored in fGuidHafizaDegeri, since AsGuid reads that copy and not fHafizaDegeri.
void VOZVelnaField::HafizayaAl()
{
    if (!Canli())
        return;
    fHafizaDegeri = canliDeger();
    if (fHafizaDegeri.metaType().id() == QMetaType::QUuid)
        fGuidHafizaDegeri = fHafizaDegeri.toUuid();
}

// Every property: live, the field or parameter; bound but not live, the memory copy; unbound, nothing.
#define VELNA_OKU(canli, hafiza, bos)                                                                                  \
    do {                                                                                                               \
        if (fDBVelnaFieldType == dtftTanimsiz)                                                                         \
            return bos;                                                                                                \
        if (Canli()) {                                                                                                 \
            const QVariant v = canliDeger();                                                                           \
            return canli;                                                                                              \
        }                                                                                                              \
        const QVariant &v = fHafizaDegeri;                                                                             \
        return hafiza;                                                                                                 \
    } while (false)

// A write goes to one place only: the live source, or the memory copy when there is none.
// SetAsInteger(5) on a closed table therefore puts 5 into fHafizaDegeri, and a live write leaves
// the copy as it was. On an unbound holder the value is dropped silently.
#define VELNA_YAZ(canli, hafiza)                                                                                       \
    do {                                                                                                               \
        if (fDBVelnaFieldType == dtftTanimsiz)                                                                         \
            return;                                                                                                    \
        if (Canli())                                                                                                   \
            canliYaz(canli);                                                                                           \
        else                                                                                                           \
            fHafizaDegeri = hafiza;                                                                                    \
    } while (false)

qint32 VOZVelnaField::AsInteger() const
{
    VELNA_OKU(DegeriTamsayiyaCevir(v), DegeriTamsayiyaCevir(v), 0);
}

void VOZVelnaField::SetAsInteger(qint32 deger)
{
    VELNA_YAZ(deger, deger);
}

// 64 bits both ways: a key or a sum beyond 2^31 keeps its value.
qint64 VOZVelnaField::AsLargeInt() const
{
    VELNA_OKU(DegeriBuyukTamsayiyaCevir(v), DegeriBuyukTamsayiyaCevir(v), 0);
}

void VOZVelnaField::SetAsLargeInt(qint64 deger)
{
    VELNA_YAZ(qlonglong(deger), qlonglong(deger));
}

QString VOZVelnaField::AsString() const
{
    VELNA_OKU(DegerdenMetin(v), DegerdenMetin(v), QString());
}

void VOZVelnaField::SetAsString(const QString &deger)
{
    VELNA_YAZ(deger, deger);
}

QVariant VOZVelnaField::AsVariant() const
{
    VELNA_OKU(v, v, QVariant());
}

void VOZVelnaField::SetAsVariant(const QVariant &deger)
{
    // A bool is first changed to the form the database stores, text or 1 and 0, so that true
    // becomes 1 for an integer type. Values of other types pass unchanged.
    QVariant d = deger;
    if (deger.metaType().id() == QMetaType::Bool)
        d = booleanTipi() == btString ? QVariant(DogruYanlisMetnineCevir(deger))
                                      : QVariant(DegeriMantiksalaCevir(deger) ? 1 : 0);
    VELNA_YAZ(d, d);
}

Currency VOZVelnaField::AsCurrency() const
{
    VELNA_OKU(DegeriParayaCevir(v), Currency::Ondalikli(DegeriReelSayiyaCevir(v)), Currency());
}

void VOZVelnaField::SetAsCurrency(Currency deger)
{
    // Wrapped as its own type, so the amount does not pass through a double on its way to the
    // field or the copy.
    VELNA_YAZ(QVariant::fromValue(deger), QVariant::fromValue(deger));
}

bool VOZVelnaField::AsBoolean() const
{
    // Fetched before the macro because both the live and the memory expression use it. On a live
    // source, text counts as true when it contains a T in either case, so "t" and "T " are true
    // and "F" is false; with the other types any nonzero number is true.
    const TBooleanTipi tip = booleanTipi();
    VELNA_OKU(tip == btString ? DegerdenMetin(v).toUpper().contains(u'T') : DegeriTamsayiyaCevir(v) != 0,
              tip == btString ? MantiksalDegerOku(QVariant(DegerdenMetin(v))) : MantiksalDegerOku(v), false);
}

void VOZVelnaField::SetAsBoolean(bool deger)
{
    const QVariant d = booleanTipi() == btString ? QVariant(deger ? QStringLiteral("T") : QStringLiteral("F"))
                                                 : QVariant(deger ? 1 : 0);
    VELNA_YAZ(d, d);
}

QDateTime VOZVelnaField::AsDateTime() const
{
    VELNA_OKU(DegeriTariheCevir(v), DegeriTariheCevir(v), QDateTime());
}

void VOZVelnaField::SetAsDateTime(const QDateTime &deger)
{
    VELNA_YAZ(deger, deger);
}

double VOZVelnaField::AsFloat() const
{
    VELNA_OKU(DegeriReelSayiyaCevir(v), DegeriReelSayiyaCevir(v), 0.0);
}

void VOZVelnaField::SetAsFloat(double deger)
{
    VELNA_YAZ(deger, deger);
}

// Written without the macros because the memory copy of a GUID is a separate member. A live value
// that cannot be read as a GUID gives a null QUuid.
QUuid VOZVelnaField::AsGuid() const
{
    if (fDBVelnaFieldType == dtftTanimsiz)
        return QUuid();
    if (!Canli())
        return fGuidHafizaDegeri;
    return canliDeger().toUuid();
}

void VOZVelnaField::SetAsGuid(const QUuid &deger)
{
    if (fDBVelnaFieldType == dtftTanimsiz)
        return;
    if (Canli())
        canliYaz(deger);
    else
        fGuidHafizaDegeri = deger;
}

#undef VELNA_OKU
#undef VELNA_YAZ

// Writes at the stream's current position without emptying it; DBAlaniAkisaYaz does the emptying
// first. A short write returns false, while an empty field writes 0 of 0 bytes and returns true.
bool VOZVelnaField::SaveToStream(QIODevice *akis) const
{
    if (!akis || !Canli())
        return false;
    try {
        const QByteArray veri = blobBaytlari(canliDeger());
        return akis->write(veri) == veri.size();
    } catch (const std::exception &) {
        return false;
    }
}

// The value only reaches the field or parameter here; posting or executing remains with the
// caller. Errors from the source become false.
bool VOZVelnaField::LoadFromStream(QIODevice *akis)
{
    if (!akis || !Canli())
        return false;
    try {
        canliYaz(akistanOku(akis));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool VOZVelnaField::SaveToFile(const QString &dosyaAdi) const
{
    if (dosyaAdi.trimmed().isEmpty() || !Canli())
        return false;
    try {
        // The field is read before the file is written, so an error while reading leaves an
        // existing file alone.
        return DosyayaYaz(dosyaAdi, blobBaytlari(canliDeger()));
    } catch (const std::exception &) {
        return false;
    }
}

bool VOZVelnaField::LoadFromFile(const QString &dosyaAdi)
{
    if (dosyaAdi.trimmed().isEmpty() || !QFileInfo::exists(dosyaAdi) || !Canli())
        return false;
    try {
        canliYaz(dosyadanOku(dosyaAdi));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// --- pictures ------------------------------------------------------------------------------------------------------

QByteArray ResimBicimiBul(const QByteArray &veri)
{
    // Reads past the end give 0, so short or empty data needs no length checks. The icon test
    // still fails on empty data, because its third byte must be 1.
    auto b = [&](int i) { return i < veri.size() ? quint8(veri.at(i)) : quint8(0); };
    if (b(0) == 'B' && b(1) == 'M')
        return "bmp";
    if (b(0) == 0xFF && b(1) == 0xD8)
        return "jpeg";
    if (b(0) == 'G' && b(1) == 'I' && b(2) == 'F')
        return "gif";
    if (b(0) == 0 && b(1) == 0 && b(2) == 1)
        return "ico";
    // The first byte is not compared; the letters P, N, G at positions 1 to 3 decide.
    if (b(1) == 'P' && b(2) == 'N' && b(3) == 'G')
        return "png";
    if ((b(0) == 'I' && b(1) == 'I') || (b(0) == 'M' && b(1) == 'M'))
        return "tiff";
    // An empty result means no known signature, and ResimYukle then refuses the data without
    // trying to decode it.
    return QByteArray();
}

bool ResimYukle(const QByteArray &veri, QImage &resim, QByteArray *bicim)
{
    // Cleared first, so every failure leaves a null image and never the caller's previous picture.
    // The format is reported even when decoding then fails: data that starts with "BM" but is cut
    // short still gives "bmp".
    resim = QImage();
    const QByteArray b = ResimBicimiBul(veri);
    if (bicim)
        *bicim = b;
    if (b.isEmpty())
        return false;
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, b);
    resim = okuyucu.read();
    return !resim.isNull();
}

// An empty result stands for both a null image and a failed encoding. The two writers below store
// bytes only when the result is not empty.
QByteArray ResimBaytlari(const QImage &resim, const char *bicim)
{
    if (resim.isNull())
        return QByteArray();
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    if (!resim.save(&tampon, bicim))
        return QByteArray();
    return veri;
}

bool AlandanResimYukle(TVeriKumesi &dataSet, const QString &alanAdi, QImage &resim, QByteArray *bicim)
{
    try {
        return ResimYukle(blobBaytlari(dataSet.FieldByName(alanAdi)), resim, bicim);
    } catch (const std::exception &) {
        // The field read may throw before ResimYukle has cleared the image, so it is cleared here
        // too. The format argument is then left as it was.
        resim = QImage();
        return false;
    }
}

bool ResmiParametreyeYaz(TParametre &parametre, const QImage &resim, const char *bicim)
{
    // Cleared before the bytes are set, so a null image leaves the parameter without a picture.
    parametre.Clear();
    const QByteArray veri = ResimBaytlari(resim, bicim);
    if (!veri.isEmpty())
        parametre.SetValue(veri);
    return true;
}

bool ResmiAlanaYaz(TVeriKumesi &dataSet, const QString &alanAdi, const QImage &resim, const char *bicim)
{
    try {
        // The field is set to null first, which lets a null image serve to remove the stored
        // picture. The data set must accept writes at this point; an exception from it becomes
        // false.
        dataSet.SetFieldValue(alanAdi, QVariant());
        const QByteArray veri = ResimBaytlari(resim, bicim);
        if (!veri.isEmpty())
            dataSet.SetFieldValue(alanAdi, veri);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool AlaniAkisaYaz(TVeriKumesi &dataSet, const QString &alanAdi, QIODevice *akis)
{
    if (!akis)
        return false;
    try {
        // Read before the stream is emptied: if the field cannot be read, the stream keeps its old
        // content.
        const QByteArray veri = blobBaytlari(dataSet.FieldByName(alanAdi));
        akisiBosalt(akis);
        return akis->write(veri) == veri.size();
    } catch (const std::exception &) {
        return false;
    }
}

bool AlaniDosyayaKaydet(TVeriKumesi &dataSet, const QString &alanAdi, const QString &dosyaAdi)
{
    if (dosyaAdi.trimmed().isEmpty())
        return false;
    try {
        // The value is fetched before the target file is looked at, so an unknown field cannot
        // cost the caller an existing file.
        const QByteArray veri = blobBaytlari(dataSet.FieldByName(alanAdi));
        if (QFileInfo::exists(dosyaAdi)) {
            // a file its owner made read-only is kept, whoever runs the program
            if (!(QFile::permissions(dosyaAdi) & QFileDevice::WriteOwner))
                return false;
        }
        return DosyayaYaz(dosyaAdi, veri);
    } catch (const std::exception &) {
        return false;
    }
}

// False means only a blank name or a missing file. A file that cannot be opened, or an error from
// the data set, leaves as an exception, so callers need a handler for it.
bool AlaniDosyadanYukle(TVeriKumesi &dataSet, const QString &alanAdi, const QString &dosyaAdi)
{
    if (dosyaAdi.trimmed().isEmpty() || !QFileInfo::exists(dosyaAdi))
        return false;
    dataSet.SetFieldValue(alanAdi, dosyadanOku(dosyaAdi));
    return true;
}

// As with the file version, errors from the data set leave as exceptions and only a null stream
// gives false. A seekable stream is taken from its start.
bool AlaniAkistanYukle(TVeriKumesi &dataSet, const QString &alanAdi, QIODevice *akis)
{
    if (!akis)
        return false;
    dataSet.SetFieldValue(alanAdi, akistanOku(akis));
    return true;
}

bool DBAlaniAkisaYaz(VOZVelnaField &alan, QIODevice *akis)
{
    if (!akis)
        return false;
    // SaveToStream writes from the current position, so the stream has to be emptied and rewound
    // before the call.
    akisiBosalt(akis);
    return alan.SaveToStream(akis);
}

bool DBAlaniDosyadanYukle(VOZVelnaField &alan, const QString &dosyaAdi)
{
    if (dosyaAdi.trimmed().isEmpty() || !QFileInfo::exists(dosyaAdi))
        return false;
    alan.LoadFromFile(dosyaAdi);
    return true;
}

bool DBAlaniAkistanYukle(VOZVelnaField &alan, QIODevice *akis)
{
    if (!akis)
        return false;
    alan.LoadFromStream(akis);
    return true;
}
