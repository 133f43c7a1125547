/*
 * Saves a named set of in-memory tables as one file and rebuilds the set from it. Saving fills a
 * fixed header through small field helpers, then writes one block per table, produced by the CSV
 * or binary format object and compressed on request. Loading runs in phases: header checks,
 * optional key, version and password comparisons, decoding into temporary records, a trial of the
 * field definitions, and only then assignment to the set. The collection owns its tables, and each
 * table goes through it to find its siblings. Damage ends a load with an exception, a refusal with
 * false.
 */
#include "framework/bellek/VelnaMemData.h"

#include "common/Cevirmeler_Harf.h"
#include "common/DosyaYazici.h"
#include "database/VeritabaniMesaj.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The last field is the 8-byte time at 240, and 240 + 8 gives this size. The fixed offsets in
// Kaydet and Yukle depend on it.
constexpr int kBaslikBoyu = 248;
constexpr int kTabloBasligiBoyu = 64;
// These limits count text bytes without the length byte. The setters below apply the first two as
// character limits, which agrees because Windows-1254 uses one byte per character.
constexpr int kAnahtarEnCok = 100;
constexpr int kOlusturanEnCok = 50;
constexpr int kTabloAdiEnCok = 50;

const QString &imza()
{
    // The 27 characters become 27 bytes, so with the length byte the signature ends right before
    // the int32 at 28.
    static const QString s = u"KORDIVAN®-Hafıza Veritabanı"_s;
    return s;
}

QByteArray tekBayta(const QString &s)
{
    QStringEncoder kodlayici("windows-1254");
    return kodlayici.encode(s);
}

QString tekBayttan(const QByteArray &b)
{
    QStringDecoder cozucu("windows-1254");
    return cozucu.decode(b);
}

// Length byte and text into the field at konum, cut to en characters; the field's rest stays zero.
void kisaMetinYaz(QByteArray &alan, int konum, int en, const QString &metin)
{
    // Cut once by characters and again by bytes, so the length byte and the copy stay within en
    // whatever the encoder returns.
    QByteArray b = tekBayta(metin.left(en));
    b.truncate(en);
    // The array must already hold konum + 1 + en bytes, because memcpy does not grow it. The
    // length must fit one byte; the largest en used here is 100.
    alan[konum] = char(quint8(b.size()));
    std::memcpy(alan.data() + konum + 1, b.constData(), size_t(b.size()));
}

// nullopt when the length byte does not fit the field.
std::optional<QString> kisaMetinOku(const QByteArray &alan, int konum, int en)
{
    // Read as unsigned, since a plain char may be negative from 128 on. A byte of 200 in a field
    // of 50 thus gives 200 > 50 and is refused.
    const int boy = quint8(alan.at(konum));
    if (boy > en)
        return std::nullopt;
    return tekBayttan(alan.mid(konum + 1, boy));
}

template <typename T> void sayiYaz(QByteArray &alan, int konum, T v)
{
    // The type argument sets the width on disk, so callers spell it out: qint32 writes 4 bytes,
    // qint64 writes 8. The byte order does not depend on the machine.
    qToLittleEndian(v, alan.data() + konum);
}

template <typename T> T sayiOku(const QByteArray &alan, int konum)
{
    return qFromLittleEndian<T>(alan.constData() + konum);
}

// Day 0 of the stored times; 1.1.1900 is therefore day 2.
const QDate &sifirGun()
{
    static const QDate g(1899, 12, 30);
    return g;
}

double zamandanGun(const QDateTime &t)
{
    const qint64 gun = sifirGun().daysTo(t.date());
    const double kesir = t.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the fraction is subtracted so that its size still tells the time: 29.12.1899
    // 06:00 becomes -1 - 0.25 = -1.25, not -0.75.
    return gun >= 0 ? double(gun) + kesir : double(gun) - kesir;
}

// The day is the whole part and the time the fraction's size, also before 1899; an impossible value gives no time.
QDateTime gundenZaman(double d)
{
    // Must come before the casts below, whose result is undefined for NaN, infinity or a value too
    // large for the integer. The limit is roughly 8,200 years either side of day 0.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e6)
        return QDateTime();
    const double tam = std::trunc(d);
    qint64 ms = qint64(std::llround(std::fabs(d - tam) * 86400000.0));
    qint64 gun = qint64(tam);
    // Rounding can reach a whole day, which QTime does not accept: 1.9999999999 rounds to 86400000
    // ms and becomes day 2 at 00:00.
    if (ms >= 86400000) {
        ms -= 86400000;
        gun += d >= 0 ? 1 : -1;
    }
    return QDateTime(sifirGun().addDays(gun), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// Never returns, so the code after a failed check can rely on the check having passed, as Yukle
// does when it dereferences its optionals.
[[noreturn]] void bozukDosya(const QString &dosya, const QString &neden)
{
    throw TBellekDosyaHatasi(u"%1 veri dosyası bozuk ya da eksik olduğundan yüklenemedi (%2)."_s.arg(dosya, neden));
}

// A decoded table that waits here until the whole file has been checked; the set is not touched
// while these are collected.
struct OkunanTablo
{
    QString ad;
    TBellekTablosuIcerigi icerik;
};

} // namespace

// ---- TVelnaMemDataTablosu ----

TVelnaMemDataTablosu::TVelnaMemDataTablosu(TVelnaMemDataTablolari *Collection)
    : fKoleksiyon(Collection), fDataSet(std::make_unique<TBellekTablosu>())
{
}

TVelnaMemDataTablosu::~TVelnaMemDataTablosu()
{
    fDataSet->Close();
}

// Searched by address on each call, because positions shift when siblings are inserted or deleted.
int TVelnaMemDataTablosu::Index() const
{
    for (int i = 0; i < fKoleksiyon->Count(); ++i)
        if (fKoleksiyon->Items(i) == this)
            return i;
    return -1;
}

void TVelnaMemDataTablosu::SetTableName(const QString &V)
{
    // Empty names skip the uniqueness test, so several unnamed tables can exist side by side. A
    // refused name leaves the old name, the counter and the object name as they were.
    if (!V.isEmpty()) {
        for (int i = 0; i < fKoleksiyon->Count(); ++i) {
            const TVelnaMemDataTablosu *t = fKoleksiyon->Items(i);
            if (t != this && t->fTableName == V) {
                VeritabaniMesajiGoster(u"Bu tablo adı zaten kullanılmış. Farklı bir tablo adı deneyiniz."_s,
                                       u"DİKKAT"_s, TVtMesajTuru::Hata);
                return;
            }
        }
    }
    fTableName = V;
    // Advances for named tables too, and Clear does not reset it, so the numbers can have gaps:
    // one named table followed by one given an empty name yields the suffix _2.
    ++fKoleksiyon->fSiradakiTabloNo;
    if (V.trimmed().isEmpty()) {
        const QString sahip = fKoleksiyon->Owner() ? fKoleksiyon->Owner()->objectName() : QString();
        fDataSet->setObjectName(sahip + u'_' + QString::number(fKoleksiyon->fSiradakiTabloNo));
    } else {
        fDataSet->setObjectName(TurkceUpperCase(V));
    }
}

void TVelnaMemDataTablosu::Assign(const TVelnaMemDataTablosu &Source)
{
    if (&Source == this)
        return;
    // Between two tables of one set a non-empty source name is already taken, so it is refused
    // with the message and the target keeps its own name; the content is still copied.
    SetTableName(Source.fTableName);
    fDataSet->Assign(*Source.fDataSet);
}

// ---- TVelnaMemDataTablolari ----

TVelnaMemDataTablolari::TVelnaMemDataTablolari(TVelnaMemData *Owner) : fSahip(Owner)
{
}

TVelnaMemDataTablolari::~TVelnaMemDataTablolari() = default;

TVelnaMemDataTablosu *TVelnaMemDataTablolari::Add()
{
    return Insert(Count());
}

TVelnaMemDataTablosu *TVelnaMemDataTablolari::Insert(int Index)
{
    // Positions outside the range are pulled in: with 3 tables, 10 becomes 3 and appends, -5
    // becomes 0.
    Index = std::clamp(Index, 0, Count());
    auto t = std::make_unique<TVelnaMemDataTablosu>(this);
    // Fetched before the move empties t. The collection stays the owner; the pointer survives
    // later insertions but not the removal of this table.
    TVelnaMemDataTablosu *p = t.get();
    fTablolar.insert(fTablolar.begin() + Index, std::move(t));
    return p;
}

// Index must lie between 0 and Count() - 1, as it is not clamped here the way Insert does. The
// table is destroyed, so pointers to it become invalid.
void TVelnaMemDataTablolari::Delete(int Index)
{
    fTablolar.erase(fTablolar.begin() + Index);
}

void TVelnaMemDataTablolari::Clear()
{
    fTablolar.clear();
}

int TVelnaMemDataTablolari::IndexOf(const QString &TableName) const
{
    for (int i = 0; i < Count(); ++i)
        if (fTablolar.at(size_t(i))->TableName() == TableName)
            return i;
    return -1;
}

TVelnaMemDataTablosu *TVelnaMemDataTablolari::GetItem_TableName(const QString &ATableName) const
{
    const QString aranan = TurkceUpperCase(ATableName);
    // When two names differ only in case, the table at the lower position is returned.
    for (const auto &t : fTablolar)
        if (TurkceUpperCase(t->TableName()) == aranan)
            return t.get();
    return nullptr;
}

void TVelnaMemDataTablolari::SetItem_TableName(const QString &ATableName, const TVelnaMemDataTablosu &Value)
{
    if (TVelnaMemDataTablosu *t = GetItem_TableName(ATableName))
        t->Assign(Value);
}

void TVelnaMemDataTablolari::Assign(const TVelnaMemDataTablolari &Source)
{
    if (&Source == this)
        return;
    // With the old tables gone, incoming names are compared only with the copies already made.
    // Pointers to the old tables become invalid.
    Clear();
    for (const auto &t : Source.fTablolar)
        Add()->Assign(*t);
}

// ---- TVelnaMemData ----

TVelnaMemData::TVelnaMemData(QObject *parent)
    : QObject(parent), fTablolar(std::make_unique<TVelnaMemDataTablolari>(this)), fOkunanParolaMD5(ParolaOzeti({}))
{
}

TVelnaMemData::~TVelnaMemData() = default;

// The 32 hex characters fit the header field of 40. Yukle compares digests as text, so their form
// must stay the same for existing files to match.
QString TVelnaMemData::ParolaOzeti(const QString &parola)
{
    return QString::fromLatin1(QCryptographicHash::hash(parola.toUtf8(), QCryptographicHash::Md5).toHex());
}

void TVelnaMemData::SetDosyaAnahtari(const QString &v)
{
    fDosyaAnahtari = v.left(kAnahtarEnCok);
}

void TVelnaMemData::SetOlusturan(const QString &v)
{
    fOlusturan = v.left(kOlusturanEnCok);
}

void TVelnaMemData::Assign(const TVelnaMemData &Source)
{
    if (&Source == this)
        return;
    // The creation time and the digest of the last file read are not copied; they go on describing
    // the file this object itself read.
    fBicimCSV = Source.fBicimCSV;
    fBicimBIN = Source.fBicimBIN;
    SetDosyaAnahtari(Source.fDosyaAnahtari);
    DosyaBicimi = Source.DosyaBicimi;
    DosyaVersiyonu = Source.DosyaVersiyonu;
    Sikistirma = Source.Sikistirma;
    Parola = Source.Parola;
    SetOlusturan(Source.fOlusturan);
    fTablolar->Assign(*Source.fTablolar);
    Tag = Source.Tag;
}

bool TVelnaMemData::Kaydet(const QString &DosyaAdi)
{
    // Zero-filled at the start, so the gaps and the unused ends of the text fields need no writing
    // of their own.
    QByteArray baslik(kBaslikBoyu, '\0');
    kisaMetinYaz(baslik, 0, 27, imza());
    sayiYaz<qint32>(baslik, 28, 1);
    baslik[32] = char(DosyaBicimi == vmdbCSV ? 0 : 1);
    baslik[33] = char(Sikistirma ? 1 : 0);
    sayiYaz<qint32>(baslik, 36, qint32(fTablolar->Count()));
    kisaMetinYaz(baslik, 40, kAnahtarEnCok, fDosyaAnahtari);
    sayiYaz<qint32>(baslik, 144, DosyaVersiyonu);
    kisaMetinYaz(baslik, 148, 40, ParolaOzeti(Parola));
    kisaMetinYaz(baslik, 189, kOlusturanEnCok, fOlusturan);
    const double zaman = zamandanGun(QDateTime::currentDateTime());
    quint64 zamanBitleri;
    // The bits of the double are copied into an integer of the same size so that the little-endian
    // helper can write them; Yukle reverses this.
    std::memcpy(&zamanBitleri, &zaman, sizeof zaman);
    sayiYaz<quint64>(baslik, 240, zamanBitleri);

    TDosyaYazici dosya(DosyaAdi);
    // Turns the writer's false return into an exception, so a failed block stops the saving at
    // once.
    auto yaz = [&](const QByteArray &b) {
        if (!dosya.Yaz(b))
            throw TBellekDosyaHatasi(dosya.Hata());
    };
    yaz(baslik);
    for (int i = 0; i < fTablolar->Count(); ++i) {
        TVelnaMemDataTablosu *t = fTablolar->Items(i);
        // A closed table is opened for writing and stays open afterwards.
        if (!t->Active())
            t->SetActive(true);
        QByteArray akis = DosyaBicimi == vmdbCSV ? fBicimCSV.Yaz(*t->DataSet()) : fBicimBIN.Yaz(*t->DataSet());
        // Compression has to precede the table header, because the length at 56 counts the bytes
        // actually written: 10,000 bytes shrunk to 2,000 are recorded as 2,000.
        if (Sikistirma)
            akis = ZlibSikistir(akis);
        QByteArray tabloBasligi(kTabloBasligiBoyu, '\0');
        kisaMetinYaz(tabloBasligi, 0, kTabloAdiEnCok, t->TableName());
        sayiYaz<qint64>(tabloBasligi, 56, qint64(akis.size()));
        yaz(tabloBasligi);
        yaz(akis);
    }
    // Finishing can fail as well, so success is reported only after this call.
    if (!dosya.Bitir())
        throw TBellekDosyaHatasi(dosya.Hata());
    return true;
}

bool TVelnaMemData::Yukle(const QString &DosyaAdi, bool AnahtarKontrolu, bool VersiyonKontrolu, bool ParolaKontrolu,
                          const TVelnamemDataTabloListesi &IstenenTablolar)
{
    // A directory also ends here with false, whereas a file that exists but cannot be opened
    // throws.
    if (!QFileInfo(DosyaAdi).isFile())
        return false;
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw TBellekDosyaHatasi(u"%1 veri dosyası açılamadı: %2"_s.arg(DosyaAdi, dosya.errorString()));
    const qint64 dosyaBoyu = dosya.size();
    auto oku = [&](qint64 n, const QString &ne) {
        // Compares with the bytes left instead of adding n to the position, so a huge length
        // cannot overflow and is refused before memory is requested. At position 900 of 1,000, 100
        // passes and 101 does not.
        if (n < 0 || n > dosyaBoyu - dosya.pos())
            bozukDosya(DosyaAdi, u"%1 dosyanın sonunu aşıyor"_s.arg(ne));
        QByteArray b = dosya.read(n);
        if (b.size() != n)
            bozukDosya(DosyaAdi, u"%1 okunamadı"_s.arg(ne));
        return b;
    };

    const QByteArray baslik = oku(kBaslikBoyu, u"dosya başlığı"_s);
    // An empty optional differs from any text, so a wrong length byte here also gives false. A
    // file shorter than the header has already thrown.
    if (kisaMetinOku(baslik, 0, 27) != imza())
        return false;
    const auto anahtar = kisaMetinOku(baslik, 40, kAnahtarEnCok);
    const auto ozet = kisaMetinOku(baslik, 148, 40);
    const auto olusturan = kisaMetinOku(baslik, 189, kOlusturanEnCok);
    const quint8 bicim = quint8(baslik.at(32));
    const quint8 sikistirma = quint8(baslik.at(33));
    const qint32 tabloSayisi = sayiOku<qint32>(baslik, 36);
    const qint32 versiyon = sayiOku<qint32>(baslik, 144);
    if (!anahtar || !ozet || !olusturan || bicim > 1 || sikistirma > 1)
        bozukDosya(DosyaAdi, u"dosya başlığı geçersiz"_s);
    // Each table needs at least its 64-byte header: a file of 1,000 bytes leaves 752, so 11 tables
    // pass and 12 do not. Widening first keeps the product from overflowing.
    if (tabloSayisi < 0 || qint64(tabloSayisi) * kTabloBasligiBoyu > dosyaBoyu - kBaslikBoyu)
        bozukDosya(DosyaAdi, u"tablo sayısı dosyanın boyuna uymuyor"_s);

    // The first mismatch ends the load, before this method has changed any member. Blanks around
    // the keys do not count.
    if (AnahtarKontrolu && anahtar->trimmed() != fDosyaAnahtari.trimmed()) {
        VeritabaniMesajiGoster(u"Açmış olduğunuz veri dosyası farklı bilgileri içerdiğinden yüklenemiyor. Lütfen "
                               u"geçerli bir veri dosyası seçiniz."_s,
                               u"HATALI DOSYA TÜRÜ"_s, TVtMesajTuru::Uyari);
        return false;
    }
    if (VersiyonKontrolu && versiyon != DosyaVersiyonu) {
        VeritabaniMesajiGoster(
            u"Veri dosyanızın versiyonu uyumsuz. %1 versiyona sahip bir veri dosyası seçiniz."_s.arg(DosyaVersiyonu),
            u"HATALI DOSYA VERSİYONU"_s, TVtMesajTuru::Uyari);
        return false;
    }
    if (ParolaKontrolu && ParolaOzeti(Parola) != *ozet) {
        VeritabaniMesajiGoster(u"Girdiğiniz parola yedek dosyasına ait değil."_s, u"HATALI PAROLA"_s,
                               TVtMesajTuru::Uyari);
        return false;
    }

    // Every table is read and checked before anything of the set changes.
    QStringList istenen;
    for (const QString &ad : IstenenTablolar)
        istenen << TurkceUpperCase(ad);
    const TVelnaMemDataDosyaBicimi dosyaBicimi = bicim == 0 ? vmdbCSV : vmdbBinary;
    QList<OkunanTablo> okunanlar;
    for (qint32 i = 0; i < tabloSayisi; ++i) {
        const QString sira = u"%1. tablo"_s.arg(i + 1);
        const QByteArray tabloBasligi = oku(kTabloBasligiBoyu, sira + u" başlığı"_s);
        const auto ad = kisaMetinOku(tabloBasligi, 0, kTabloAdiEnCok);
        const qint64 boy = sayiOku<qint64>(tabloBasligi, 56);
        if (!ad)
            bozukDosya(DosyaAdi, sira + u" adı geçersiz"_s);
        // Needed in addition to the check in oku, because a skipped table is passed with seek.
        if (boy < 0 || boy > dosyaBoyu - dosya.pos())
            bozukDosya(DosyaAdi, sira + u" dosyanın sonunu aşıyor"_s);
        // An empty list selects every table. A skipped stream is jumped over by its length, which
        // puts the position on the next table header; its content is neither unpacked nor checked.
        if (!istenen.isEmpty() && !istenen.contains(TurkceUpperCase(*ad))) {
            dosya.seek(dosya.pos() + boy);
            continue;
        }
        QByteArray akis = oku(boy, sira);
        try {
            if (sikistirma)
                akis = ZlibAc(akis);
            okunanlar << OkunanTablo{*ad, dosyaBicimi == vmdbCSV ? fBicimCSV.Oku(akis) : fBicimBIN.Oku(akis)};
        } catch (const TBellekDosyaHatasi &h) {
            bozukDosya(DosyaAdi, sira + u": "_s + h.Metin());
        }
    }
    // Checked here, where a wrong definition cannot leave a table half-loaded.
    for (const OkunanTablo &o : std::as_const(okunanlar)) {
        TBellekTablosu deneme;
        try {
            deneme.SetFieldDefs(o.icerik.Alanlar);
        } catch (const TBellekTablosuHatasi &h) {
            bozukDosya(DosyaAdi, o.ad + u": "_s + h.Metin());
        }
    }

    // The set changes only from here on. The texts need no setters, since reading already held
    // them to the same limits. Parola keeps its value; only the digest from the file is stored.
    DosyaBicimi = dosyaBicimi;
    fDosyaAnahtari = *anahtar;
    DosyaVersiyonu = versiyon;
    Sikistirma = sikistirma != 0;
    fOlusturan = *olusturan;
    quint64 zamanBitleri = sayiOku<quint64>(baslik, 240);
    double zaman;
    std::memcpy(&zaman, &zamanBitleri, sizeof zaman);
    fOlusturmaZamani = gundenZaman(zaman);
    fOkunanParolaMD5 = *ozet;

    for (const OkunanTablo &o : std::as_const(okunanlar)) {
        // A table already in the set keeps its own spelling of the name; a new one gets the
        // upper-cased name.
        TVelnaMemDataTablosu *t = fTablolar->GetItem_TableName(o.ad);
        if (!t) {
            t = fTablolar->Add();
            t->SetTableName(TurkceUpperCase(o.ad));
        }
        t->DisableControls();
        t->SetActive(false);
        t->DataSet()->IcerikAta(o.icerik.Alanlar, o.icerik.Kayitlar);
        t->EnableControls();
    }
    return true;
}

bool TVelnaMemData::ParolaAl(const QString &DosyaAdi, QString &Parola)
{
    // Preset so that a load returning false still hands back a defined digest.
    fOkunanParolaMD5 = ParolaOzeti({});
    // All three checks are off, and the requested name serves to skip the tables, so mainly the
    // header is read. The header values of this object, such as key and version, are replaced as
    // well.
    const bool sonuc = Yukle(DosyaAdi, false, false, false, {u"@@@"_s});
    // This is the parameter, which hides the member of the same name; it receives the digest, not
    // the password.
    Parola = fOkunanParolaMD5;
    return sonuc;
}
