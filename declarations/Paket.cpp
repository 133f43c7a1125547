/*
 * Builds zip packets for declarations, either from the object's own XML and optional info file or
 * from a folder already on disk. Paketle checks the names, keeps a copy of the XML under the
 * program folder, lays the packet's content out in a temporary folder and has ziple pack it.
 * KlasoruPaketle sends an existing folder through the same ziple with a narrower choice of files.
 * Failures they detect are thrown as TPaketHatasi, with a message and, where there is one, the
 * underlying error text.
 */
#include "declarations/Paket.h"
#include "common/DosyaYazici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>

using namespace Qt::StringLiterals;

const QString TBeyanPaketi::XmlKlasoru = u"XMLBeyan"_s;
const QString TBeyanPaketi::PaketKlasoru = u"PAKETLER"_s;
const QString TBeyanPaketi::BilgiKlasoru = u"beyanname-inf"_s;

namespace {

constexpr int kSikistirmaDuzeyi = 6;

// Drops an archive that was not closed, so a throw halfway through ziple writes nothing. A
// successful zip_close already frees the handle, which is why ziple must release the pointer
// afterwards.
struct TZipAt
{
    void operator()(zip_t *z) const { zip_discard(z); }
};

QString yerel(const QString &yol)
{
    return QDir::toNativeSeparators(yol);
}

void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QString hata;
    if (!DosyayaYaz(yol, icerik, &hata))
        throw TPaketHatasi{u"Dosya yazılamadı: %1"_s.arg(yerel(yol)), hata};
}

// mkpath also succeeds when the folder is already there, so repeated runs pass.
void klasorAc(const QString &yol)
{
    if (!QDir().mkpath(yol))
        throw TPaketHatasi{u"Klasör oluşturulamadı: %1"_s.arg(yerel(yol)), {}};
}

// The text belongs to the archive handle, so it is copied into a QString before unwinding discards
// that handle.
QString zipHatasi(zip_t *z)
{
    return QString::fromLocal8Bit(zip_strerror(z));
}

// Adds a file of the staging folder under its entry name, deflated at the packet's level.
void dosyaEkle(zip_t *z, const QString &yol, const QString &girdi)
{
    const QByteArray ad = girdi.toLatin1();
    const QByteArray dosya = QFile::encodeName(yol);
    // Length -1 means up to the end of the file. libzip reads the content only in zip_close, so
    // the file must still exist then.
    zip_source_t *kaynak = zip_source_file(z, dosya.constData(), 0, -1);
    if (!kaynak)
        throw TPaketHatasi{u"Paket oluşturulamadı: %1 eklenemedi."_s.arg(girdi), zipHatasi(z)};
    const zip_int64_t sira = zip_file_add(z, ad.constData(), kaynak, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds; after a failure it has to be freed
    // here.
    if (sira < 0) {
        zip_source_free(kaynak);
        throw TPaketHatasi{u"Paket oluşturulamadı: %1 eklenemedi."_s.arg(girdi), zipHatasi(z)};
    }
    if (zip_set_file_compression(z, zip_uint64_t(sira), ZIP_CM_DEFLATE, kSikistirmaDuzeyi) != 0)
        throw TPaketHatasi{u"Paket oluşturulamadı: %1 sıkıştırılamadı."_s.arg(girdi), zipHatasi(z)};
}

// Zips the folder: its files (only ".xml" ones with sadeceXml), then each folder's entry and its files (only
// "beyanname-inf" with sadeceXml).
void ziple(const QString &kaynak, const QString &paket, bool sadeceXml = false)
{
    int hata = 0;
    // ZIP_TRUNCATE ignores what an existing packet holds, so entries of an earlier run are not
    // carried over.
    std::unique_ptr<zip_t, TZipAt> z(zip_open(QFile::encodeName(paket).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata));
    if (!z) {
        // With no archive handle to ask, the message is built from the error code, and copied
        // before zip_error_fini releases it.
        zip_error_t e;
        zip_error_init_with_code(&e, hata);
        const QString ayrinti = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw TPaketHatasi{u"Paket dosyası açılamadı: %1"_s.arg(yerel(paket)), ayrinti};
    }
    const QDir kok(kaynak);
    const QDir::Filters suzgec = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // Sorting by name keeps the entry order independent of the file system's listing order.
    for (const QFileInfo &f : kok.entryInfoList(QDir::Files | suzgec, QDir::Name)) {
        if (sadeceXml && f.suffix().compare(u"xml"_s, Qt::CaseInsensitive) != 0)
            continue;
        dosyaEkle(z.get(), f.filePath(), f.fileName());
    }
    // Only one level is walked: folders inside these folders are not added.
    for (const QFileInfo &k : kok.entryInfoList(QDir::Dirs | suzgec, QDir::Name)) {
        if (sadeceXml && k.fileName() != TBeyanPaketi::BilgiKlasoru)
            continue;
        const QByteArray klasor = (k.fileName() + u'/').toLatin1();
        if (zip_dir_add(z.get(), klasor.constData(), ZIP_FL_ENC_UTF_8) < 0)
            throw TPaketHatasi{u"Paket oluşturulamadı: %1 eklenemedi."_s.arg(k.fileName()), zipHatasi(z.get())};
        // The ".xml" filter does not apply here, so with sadeceXml the files of "beyanname-inf" go
        // in whatever their suffix.
        for (const QFileInfo &f : QDir(k.filePath()).entryInfoList(QDir::Files | suzgec, QDir::Name))
            dosyaEkle(z.get(), f.filePath(), k.fileName() + u'/' + f.fileName());
    }
    // libzip writes a file of its own and puts it in the packet's place only here, so a failure keeps the
    // older packet.
    if (zip_close(z.get()) != 0)
        throw TPaketHatasi{u"Paket dosyası yazılamadı: %1"_s.arg(yerel(paket)), zipHatasi(z.get())};
    (void)z.release();
}

} // namespace

// Keeps ASCII letters, digits, '_' and '-' and drops the rest, separators and dots included: "KDV
// 1/a" becomes "KDV1a". Different inputs can therefore give the same name, and the result may be
// empty, which callers must check.
QString TBeyanPaketi::AdBileseni(const QString &Metin)
{
    QString sonuc;
    sonuc.reserve(Metin.size());
    for (const QChar c : Metin) {
        const char16_t u = c.unicode();
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-')
            sonuc += c;
    }
    return sonuc;
}

// Only the last dot separates the extension: "../a.b.xml" gives "ab.xml". An empty result means no
// usable name, as for ".xml"; an extension that filters to nothing is dropped with its dot.
QString TBeyanPaketi::GuvenliDosyaAdi(const QString &Ad)
{
    const qsizetype nokta = Ad.lastIndexOf(u'.');
    const QString ad = AdBileseni(nokta < 0 ? Ad : Ad.left(nokta));
    if (ad.isEmpty())
        return {};
    const QString uzanti = nokta < 0 ? QString() : AdBileseni(Ad.mid(nokta + 1));
    return uzanti.isEmpty() ? ad : ad + u'.' + uzanti;
}

QString TBeyanPaketi::BeyanDosyaAdi(int VergiDairesiKodu, const QString &TCKimlikVergiNo, const QString &BeyanKodu,
                                    int XmlVersiyon, const QDate &BasTarih, const QDate &BitTarih)
{
    if (VergiDairesiKodu < 0)
        throw TPaketHatasi{u"Vergi dairesi kodu geçersiz: %1"_s.arg(VergiDairesiKodu), {}};
    const QString numara = AdBileseni(TCKimlikVergiNo);
    if (numara.isEmpty())
        throw TPaketHatasi{u"Vergi / TC kimlik numarası boş olamaz."_s, {}};
    const QString kod = AdBileseni(BeyanKodu);
    if (kod.isEmpty())
        throw TPaketHatasi{u"Beyanname kodu boş olamaz."_s, {}};
    if (XmlVersiyon < 0)
        throw TPaketHatasi{u"Beyanname sürümü geçersiz: %1"_s.arg(XmlVersiyon), {}};
    if (!BasTarih.isValid() || !BitTarih.isValid())
        throw TPaketHatasi{u"Beyanname döneminin tarihleri geçersiz."_s, {}};
    // Each arg call fills the lowest markers left, so the order of the calls fixes the fields. The
    // office code is padded to six digits, 1234 becoming "001234"; the dates are written day,
    // month, year without separators.
    return u"%1_%2_%3_%4_%5_%6.xml"_s.arg(VergiDairesiKodu, 6, 10, QChar(u'0'))
        .arg(numara, kod)
        .arg(XmlVersiyon)
        .arg(BasTarih.toString(u"ddMMyyyy"_s), BitTarih.toString(u"ddMMyyyy"_s));
}

// The XML name is built before the other overload runs, so an invalid part throws before any
// folder or file is created.
QString TBeyanPaketi::Paketle(const QString &DosyaAdi, int VergiDairesiKodu, const QString &TCKimlikVergiNo,
                              const QString &BeyanKodu, int XmlVersiyon, const QDate &BasTarih,
                              const QDate &BitTarih) const
{
    return Paketle(DosyaAdi,
                   BeyanDosyaAdi(VergiDairesiKodu, TCKimlikVergiNo, BeyanKodu, XmlVersiyon, BasTarih, BitTarih));
}

QString TBeyanPaketi::Paketle(const QString &DosyaAdi, const QString &XmlAdi) const
{
    // All names and the program folder are checked before the first write. No extension is added:
    // "paket" gives a file without one.
    const QString paketAdi = GuvenliDosyaAdi(DosyaAdi);
    if (paketAdi.isEmpty())
        throw TPaketHatasi{u"Paket adı geçersiz: \"%1\""_s.arg(DosyaAdi), {}};
    const QString xmlAdi = GuvenliDosyaAdi(XmlAdi);
    if (xmlAdi.isEmpty())
        throw TPaketHatasi{u"Beyanname dosyasının adı geçersiz: \"%1\""_s.arg(XmlAdi), {}};
    const QString bilgiAdi = GuvenliDosyaAdi(BilgiAdi);
    // An empty BilgiAdi means there is no info file; one that only filters down to nothing is an
    // error.
    if (!BilgiAdi.isEmpty() && bilgiAdi.isEmpty())
        throw TPaketHatasi{u"Bilgi dosyasının adı geçersiz: \"%1\""_s.arg(BilgiAdi), {}};
    if (ProgramKlasoru.isEmpty())
        throw TPaketHatasi{u"Program klasörü belli değil."_s, {}};

    const QDir program(ProgramKlasoru);
    const QString xmlKlasoru = program.filePath(XmlKlasoru);
    const QString paketKlasoru = program.filePath(PaketKlasoru);
    klasorAc(paketKlasoru);
    klasorAc(xmlKlasoru);
    // This copy stays in the program folder, even when a later step fails.
    dosyaYaz(QDir(xmlKlasoru).filePath(xmlAdi), Xml);

    // Holds just this packet's content, whereas XMLBeyan may contain other declarations. It is
    // deleted when sahne goes out of scope, also on a throw, so it must outlive the ziple call
    // that reads from it.
    QTemporaryDir sahne;
    if (!sahne.isValid())
        throw TPaketHatasi{u"Geçici klasör açılamadı."_s, sahne.errorString()};
    dosyaYaz(sahne.filePath(xmlAdi), Xml);
    if (!bilgiAdi.isEmpty()) {
        const QString bilgiKlasoru = sahne.filePath(BilgiKlasoru);
        klasorAc(bilgiKlasoru);
        dosyaYaz(QDir(bilgiKlasoru).filePath(bilgiAdi), Bilgi);
    }
    const QString paket = QDir(paketKlasoru).filePath(paketAdi);
    ziple(sahne.path(), paket);
    return paket;
}

// Unlike in Paketle, PaketYolu is used as given, without the name filter, and its parent folder is
// created if needed.
void TBeyanPaketi::KlasoruPaketle(const QString &Kok, const QString &PaketYolu)
{
    // A missing folder would otherwise just list as empty, and the mistake would not show as a
    // wrong path.
    if (!QFileInfo(Kok).isDir())
        throw TPaketHatasi{u"Klasör bulunamadı: %1"_s.arg(yerel(Kok)), {}};
    klasorAc(QFileInfo(PaketYolu).absolutePath());
    ziple(Kok, PaketYolu, true);
}
