/*
 * Carries the table files of an older data folder into the database through a reader library
 * loaded at run time, which hands each record to a callback. Files are listed folder by folder,
 * and within a folder ordinary tables come before vouchers. Ordinary records go straight into a
 * prepared INSERT, with one savepoint and one commit per file. Voucher records are gathered in
 * memory until their folder is complete and are then posted through a service hook. The callbacks
 * keep an error text in their context object, and the import reads it once the library returns.
 */
#include "firms/EskiVersiyonAktarim.h"
#include "firms/Servisler.h"

#include "common/Currency.h"
#include "common/ProgramKlasorleri.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/TabloBilgisi.h"
#include "framework/VeriBaglantisi.h"
#include "reader/sinir/VDBOkuyucu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool tabloDosyasiMi(const QFileInfo &f)
{
    const QString u = f.suffix().toLower();
    return f.isFile() && (u == u"vvd"_s || u == u"vdb"_s);
}

// The files of one folder, sorted by name; of X.vdb and X.vvd only X.vdb.
QStringList klasorDosyalari(const QDir &d)
{
    QStringList sonuc;
    QStringList adlar;
    for (const QFileInfo &f : d.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (tabloDosyasiMi(f))
            adlar << f.fileName();
    for (const QString &ad : adlar) {
        const QFileInfo f(d.filePath(ad));
        // Both files would otherwise be read as the same table. Only the last suffix is cut, so
        // A.B.vvd looks for A.B.vdb, in any letter case.
        if (f.suffix().toLower() == u"vvd"_s) {
            bool ikizVar = false;
            for (const QString &diger : adlar)
                if (diger.compare(f.completeBaseName() + u".vdb"_s, Qt::CaseInsensitive) == 0)
                    ikizVar = true;
            if (ikizVar)
                continue;
        }
        sonuc << f.filePath();
    }
    return sonuc;
}

// The library and its two exports, loaded for one run.
struct TKutuphane
{
    QLibrary Kutuphane;
    VDBOkuFn Oku = nullptr;
    VDBKayitSayisiFn Sayi = nullptr;
    VDBTabloDosyasiMiFn TabloMu = nullptr;

    // The three exports are needed together, so one missing name unloads the library again. The
    // function pointers are good only while it stays loaded: after a false result none of them may
    // be called.
    bool Yukle(const QString &yol, QString &hata)
    {
        Kutuphane.setFileName(yol);
        if (!Kutuphane.load()) {
            hata = u"Veri aktarım kütüphanesi yüklenemedi: \"%1\"."_s.arg(yol);
            return false;
        }
        Oku = reinterpret_cast<VDBOkuFn>(Kutuphane.resolve("VDBOku"));
        Sayi = reinterpret_cast<VDBKayitSayisiFn>(Kutuphane.resolve("VDBKayitSayisi"));
        TabloMu = reinterpret_cast<VDBTabloDosyasiMiFn>(Kutuphane.resolve("VDBTabloDosyasiMi"));
        if (!Oku || !Sayi || !TabloMu) {
            hata = u"Veri aktarım kütüphanesinde \"%1\" işlevi bulunamadı."_s.arg(
                !Oku ? u"VDBOku"_s : (!Sayi ? u"VDBKayitSayisi"_s : u"VDBTabloDosyasiMi"_s));
            Kutuphane.unload();
            return false;
        }
        return true;
    }

    // Every file is a table file of that version: the read exports would take one without its signature (empty,
    // cut short, another kind of file) for an empty table, and the import would replace data with nothing.
    bool ImzalariDenetle(const QString &klasor3x, const QStringList &dosyalar, QString &hata) const
    {
        for (const QString &d : dosyalar) {
            // The encoded path is a temporary that lives until the call returns, which is long
            // enough for the check.
            if (TabloMu(QFile::encodeName(d).constData()) != 1) {
                hata = u"\"%1\" dosyası eski versiyonun bir tablo dosyası değil: imzası yok (dosya boş, kesik ya "
                       u"da başka türden bir dosya)."_s.arg(QDir(klasor3x).relativeFilePath(d));
                return false;
            }
        }
        return true;
    }
    ~TKutuphane()
    {
        if (Kutuphane.isLoaded())
            Kutuphane.unload();
    }
};

// Text and bytes are copied out of the record, so the result stays good after the reader reuses or
// frees its buffer. Money is taken as its raw scaled integer and never passes through a
// floating-point number.
QVariant degere(const VdbDeger &d)
{
    switch (d.Tur) {
    case vdbInt32: return QVariant(qint32(d.Tam));
    case vdbInt64: return QVariant(qint64(d.Tam));
    case vdbBoolean: return QVariant(d.Tam != 0 ? 1 : 0);
    case vdbCurrency: return QVariant::fromValue(Currency::HamDegerden(d.Tam));
    case vdbDouble: return QVariant(d.Ondalik);
    case vdbDateTime: {
        // the empty date of the older files
        if (d.Ondalik == 0 || !std::isfinite(d.Ondalik) || std::fabs(d.Ondalik) > 2958465.0)
            return QVariant();
        // The whole part counts days from 30.12.1899 and the fraction is the time of day: 45292.5
        // is 01.01.2024 with 43200000 ms added, that is 12:00. A fraction that rounds up to the
        // full 86400000 ms moves on to the next midnight.
        const double gun = std::floor(d.Ondalik);
        const qint64 ms = qint64(std::llround((d.Ondalik - gun) * 86400000.0));
        return QDateTime(QDate(1899, 12, 30).addDays(qint64(gun)), QTime(0, 0)).addMSecs(ms);
    }
    case vdbText: return QString::fromUtf8(d.Veri, d.Uzunluk);
    case vdbBytes: return QByteArray(d.Veri, d.Uzunluk);
    default: return QVariant();
    }
}

// A date field's last value as the file gave it (its text, or its day number) and what was made of it: a local time
// costs the C library a look at the time zone file, and the lines of a voucher mostly share their date.
struct TTarihOnbellegi
{
    // Tur, Metin and Gun together are the key of the cached value; a null Deger means that nothing
    // is cached yet.
    int32_t Tur = vdbNull;
    QByteArray Metin;
    double Gun = 0;
    QVariant Deger;
};

// One file's rows: a prepared INSERT of the columns the file's field numbers map to (the names come from the
// schema's descriptions, the values are bound), with the resolution's firm code, year and period.
struct TDosyaYazimi
{
    // Owns the parameters that Parametreler points to, so it must not be replaced while records
    // are being written.
    std::unique_ptr<TSorgu> Sorgu;
    // per field number from 1: the parameter and the field's older kind; null where no column answers
    std::vector<TParametre *> Parametreler;
    std::vector<TVeriTipi> Tipler;
    std::vector<TTarihOnbellegi> Tarihler;
    // Rows inserted so far; the import adds them to its total only after the file's commit.
    qint64 Kayit = 0;
    QString Hata;

    // A field takes part when it has a column name, the name has not come up before and the schema
    // knows the column; of two fields with one name the lower number wins. Parameters are named
    // after field numbers, so if only fields 1 and 4 qualify, the values are :P1 and :P4.
    void Hazirla(TVeriTAsarimi *tasarim, const TFDBTabloBilgisi &bilgi, const TFDBAlanIndeksi &indeks)
    {
        QStringList alanlar, degerler;
        QList<QPair<QString, QVariant>> sabitler;
        std::vector<int> sira;
        for (size_t i = 1; i < indeks.size(); ++i) {
            const QString &ad = indeks[i].AlanAdi;
            if (ad.isEmpty() || alanlar.contains(ad) || !tasarim->AlanBul(bilgi.TabloAdi, ad))
                continue;
            alanlar << ad;
            degerler << u":P%1"_s.arg(i);
            sira.push_back(int(i));
        }
        // A column the file itself supplies keeps the file's value; the constant fills in only
        // where the file has none and the table has such a column. The S_ prefix keeps these
        // parameters apart from the numbered ones.
        const auto sabit = [&](const QString &ad, const QVariant &v) {
            if (!alanlar.contains(ad) && tasarim->AlanBul(bilgi.TabloAdi, ad)) {
                alanlar << ad;
                degerler << u":S_"_s + ad;
                sabitler << qMakePair(ad, v);
            }
        };
        if (!bilgi.FirmaKodu.isEmpty())
            sabit(u"FIRMA_KODU"_s, bilgi.FirmaKodu);
        if (bilgi.Yil > 0)
            sabit(u"YIL"_s, bilgi.Yil);
        if (bilgi.Donem > 0)
            sabit(u"DONEM"_s, bilgi.Donem);
        Sorgu = std::make_unique<TSorgu>(tasarim->DefaultDatabase, tasarim->DefaultDatabase->DefaultUpdateTransaction());
        Sorgu->SetSQL(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(bilgi.TabloAdi, alanlar.join(u", "_s),
                                                               degerler.join(u", "_s)));
        Sorgu->Prepare();
        // The constants are bound once. kayitYaz sets only the numbered parameters, so every
        // record relies on the query keeping these values from one execution to the next.
        for (const auto &[ad, v] : sabitler)
            Sorgu->ParamByName(u"S_"_s + ad).SetValue(v);
        Parametreler.assign(indeks.size(), nullptr);
        Tipler.assign(indeks.size(), vtTanimsiz);
        Tarihler.assign(indeks.size(), {});
        for (int i : sira) {
            Parametreler[size_t(i)] = &Sorgu->ParamByName(u"P%1"_s.arg(i));
            Tipler[size_t(i)] = indeks[size_t(i)].Dosya2AlanTipi;
        }
    }
};

// A field's value as the record-file interface writes it: dates from their day-month-year text, the empty date
// for none; marks as 0 / 1.
QVariant alanDegeri(const VdbDeger *degerler, int32_t alanSayisi, size_t i, TVeriTipi tip,
                    TTarihOnbellegi *onbellek = nullptr)
{
    // a field the file lacks reads as empty: for a date, the empty date of every record
    const VdbDeger bos{};
    // The array is indexed by field number from 1, so the last valid index is alanSayisi itself
    // and entry 0 is not read.
    const VdbDeger &d = int(i) <= alanSayisi ? degerler[i] : bos;
    if (onbellek && (d.Tur == vdbDateTime || (tip == vtTarih && (d.Tur == vdbText || d.Tur == vdbNull)))) {
        const QByteArrayView metin(d.Tur == vdbText ? d.Veri : nullptr, d.Tur == vdbText ? d.Uzunluk : 0);
        // the day number compared bit for bit: a NaN is kept apart too
        if (onbellek->Deger.isNull() || onbellek->Tur != d.Tur || onbellek->Metin != metin ||
            std::memcmp(&onbellek->Gun, &d.Ondalik, sizeof d.Ondalik) != 0) {
            // Called without a cache, the function skips this branch and does the real conversion,
            // so it calls itself just once.
            onbellek->Deger = alanDegeri(degerler, alanSayisi, i, tip);
            onbellek->Tur = d.Tur;
            onbellek->Metin = metin.toByteArray();
            onbellek->Gun = d.Ondalik;
        }
        return onbellek->Deger;
    }
    QVariant v = int(i) <= alanSayisi ? degere(degerler[i]) : QVariant();
    // A date that degere made null has no text either, so in a date field it ends as 30.12.1899;
    // in a field of another kind it stays null.
    switch (tip) {
    case vtTarih:
        if (v.typeId() != QMetaType::QDateTime)
            v = QDateTime(v.toString().trimmed().isEmpty() ? QDate(1899, 12, 30) : TarihMetniniCevir(v.toString()),
                          QTime(0, 0));
        break;
    case vtIsaret:
        // A missing mark gives 0, any nonzero number gives 1, and so does the exact text True.
        v = v.toInt() != 0 || v.toString() == u"True"_s ? 1 : 0;
        break;
    default:
        break;
    }
    return v;
}

// Runs inside the library's read loop. Errors are caught here because an exception must not travel
// through the library's own frames; the text is left in Hata and the stop flag ends the reading.
// Every mapped parameter is set anew for each record, with a field missing from the file set as
// empty, so no value of the record before remains.
void kayitYaz(int32_t kayitNo, const VdbDeger *degerler, int32_t alanSayisi, uint8_t *dur, void *k)
{
    auto *y = static_cast<TDosyaYazimi *>(k);
    try {
        for (size_t i = 1; i < y->Parametreler.size(); ++i) {
            TParametre *p = y->Parametreler[i];
            if (p)
                p->SetValue(alanDegeri(degerler, alanSayisi, i, y->Tipler[i], &y->Tarihler[i]));
        }
        y->Sorgu->ExecQuery();
    } catch (const std::exception &e) {
        y->Hata = u"%1. kayıt yazılamadı: %2"_s.arg(kayitNo).arg(QString::fromUtf8(e.what()));
        *dur = 1;
        return;
    }
    ++y->Kayit;
}

// Ends the reading at the first record, so the check before an import learns whether a file can be
// opened and read without going through all of it.
void ilkKayit(int32_t, const VdbDeger *, int32_t, uint8_t *dur, void *) { *dur = 1; }

// The four tables of the books: their rows are posted, never inserted here.
bool fisTablosu(const QString &tablo)
{
    return tablo == u"PEL_MUH_FIS_LISTESI"_s || tablo == u"PEL_MUH_FIS"_s || tablo == u"PEL_ISL_FIS_LISTESI"_s ||
           tablo == u"PEL_ISL_FIS"_s;
}

// A voucher of a folder: its book, side and number.
struct TFisAnahtari
{
    // For the accounting book Tur is always 0, as its vouchers are told apart by number alone.
    // FisNo is the raw scaled amount, not the number shown to the user.
    bool Muhasebe;
    int Tur;
    qint64 FisNo;
    bool operator==(const TFisAnahtari &) const = default;
};
// Must use the same fields as the comparison above: equal keys with different hashes would split
// one voucher into two.
size_t qHash(const TFisAnahtari &a, size_t tohum = 0)
{
    return qHashMulti(tohum, a.Muhasebe, a.Tur, a.FisNo);
}

// One voucher file's records, read into the vouchers of its folder by number (and side).
struct TFisOkumasi
{
    QString Dosya;
    bool Muhasebe = true;
    // True for a file of header records, false for one of voucher lines.
    bool Baslik = false;
    TFDBTabloBilgisi Bilgi;
    // per field number from 1: the column and the field's older kind; empty where no column answers
    std::vector<QString> Alanlar;
    std::vector<TVeriTipi> Tipler;
    std::vector<TTarihOnbellegi> Tarihler;
    // the values of the record before: the records of a file mostly give as many
    qsizetype Degerler = 0;
    // Both belong to the import and are shared by the voucher files of one folder; that is how a
    // header from one file meets its lines from another. Yer holds positions rather than addresses
    // because the list may move its elements as it grows.
    QList<TEskiFis> *Fisler = nullptr;
    QHash<TFisAnahtari, int> *Yer = nullptr;
    QString Hata;

    // Bilgi has to be filled in first, since the table name for the column check comes from it.
    void Hazirla(TVeriTAsarimi *tasarim, const TFDBAlanIndeksi &indeks)
    {
        Alanlar.assign(indeks.size(), QString());
        Tipler.assign(indeks.size(), vtTanimsiz);
        Tarihler.assign(indeks.size(), {});
        QStringList gorulen;
        for (size_t i = 1; i < indeks.size(); ++i) {
            const QString &ad = indeks[i].AlanAdi;
            if (ad.isEmpty() || gorulen.contains(ad) || !tasarim->AlanBul(Bilgi.TabloAdi, ad))
                continue;
            gorulen << ad;
            Alanlar[i] = ad;
            Tipler[i] = indeks[i].Dosya2AlanTipi;
        }
    }
};

// Turns a record into named values, looks up its voucher and adds the record as header or line.
// Whichever record of a voucher comes first creates the entry, so header and line files may be
// read in either order.
void fisKaydiOku(int32_t kayitNo, const VdbDeger *degerler, int32_t alanSayisi, uint8_t *dur, void *k)
{
    auto *o = static_cast<TFisOkumasi *>(k);
    try {
        TEskiFisKaydi kayit{o->Dosya, int(kayitNo), {}};
        kayit.Alanlar.reserve(o->Degerler);
        for (size_t i = 1; i < o->Alanlar.size(); ++i) {
            if (o->Alanlar[i].isEmpty())
                continue;
            // a null is what a look-up of a name not there answers: most columns of the table are not in the file
            QVariant v = alanDegeri(degerler, alanSayisi, i, o->Tipler[i], &o->Tarihler[i]);
            if (!v.isNull())
                kayit.Alanlar.insert(o->Alanlar[i], std::move(v));
        }
        o->Degerler = kayit.Alanlar.size();
        const qint64 fisNo = kayit.Alanlar.value(u"FIS_NO"_s).value<Currency>().Ham();
        const int tur = o->Muhasebe ? 0 : kayit.Alanlar.value(u"FIS_TURU"_s).toInt();
        const TFisAnahtari anahtar{o->Muhasebe, tur, fisNo};
        auto it = o->Yer->constFind(anahtar);
        if (it == o->Yer->constEnd()) {
            TEskiFis f;
            f.Muhasebe = o->Muhasebe;
            f.FirmaKodu = o->Bilgi.FirmaKodu;
            f.Yil = o->Bilgi.Yil;
            it = o->Yer->insert(anahtar, int(o->Fisler->size()));
            o->Fisler->append(f);
        }
        // Taken only after the append above, as growing the list can invalidate references into
        // it.
        TEskiFis &f = (*o->Fisler)[*it];
        // Record number 0 marks a voucher whose header has not been read. A second header for the
        // same key is thrown as an error and caught just below, which stops the import rather than
        // overwriting the first.
        if (!o->Baslik)
            f.Satirlar << std::move(kayit);
        else if (f.Baslik.KayitNo == 0)
            f.Baslik = std::move(kayit);
        else
            throw std::runtime_error(
                u"%1 numaralı fişin ikinci başlık kaydı."_s.arg(fisNo / Currency::Olcek).toStdString());
    } catch (const std::exception &e) {
        o->Hata = u"%1. kayıt okunamadı: %2"_s.arg(kayitNo).arg(QString::fromUtf8(e.what()));
        *dur = 1;
    }
}

// The header's record, else the first line's: where a voucher is reported.
const TEskiFisKaydi &fisinKaydi(const TEskiFis &f)
{
    // With neither header nor lines the empty header is returned, so first() is not called on an
    // empty list.
    return f.Baslik.KayitNo > 0 || f.Satirlar.isEmpty() ? f.Baslik : f.Satirlar.first();
}

// Builds the text that names a voucher in the result, for example "2019/01/X.vdb" 3. kayıt, 12
// numaralı gelir 05.03.2019 tarihli fiş. The side appears only outside the accounting book.
QString fisTanimi(const TEskiFis &f)
{
    const TEskiFisKaydi &k = fisinKaydi(f);
    const QDate tarih = k.Alanlar.value(u"TARIH"_s).toDate();
    QString s = u"\"%1\" %2. kayıt, %3 numaralı"_s.arg(k.Dosya).arg(k.KayitNo).arg(
        k.Alanlar.value(u"FIS_NO"_s).value<Currency>().Ham() / Currency::Olcek);
    if (!f.Muhasebe)
        s += k.Alanlar.value(u"FIS_TURU"_s).toInt() == 1 ? u" gelir"_s : u" gider"_s;
    // The empty date is left out, as it would read like a real day in 1899.
    if (tarih.isValid() && tarih != QDate(1899, 12, 30))
        s += u" "_s + tarih.toString(u"dd.MM.yyyy"_s) + u" tarihli"_s;
    return s + u" fiş"_s;
}

// Posts one folder's vouchers; the refused ones go to the result, the stored ones count their records.
void fisleriKaydet(const QList<TEskiFis> &fisler, TEskiAktarimSonucu &sonuc)
{
    if (fisler.isEmpty())
        return;
    QList<TEskiFis> gonderilen;
    QList<int> sira;
    // One reason per voucher, and an empty one means stored. The loops below must therefore give
    // every voucher that was not stored some text.
    QStringList nedenler(fisler.size());
    for (int i = 0; i < fisler.size(); ++i) {
        const TEskiFis &f = fisler.at(i);
        if (f.FirmaKodu.isEmpty() || f.Yil < 1)
            nedenler[i] = u"Dosya bir firma ve yıl klasöründe değil."_s;
        else {
            gonderilen << f;
            // Links an answer back to its voucher: if the second of three is held back, sira is 0,
            // 2 and the second answer belongs to the third voucher.
            sira << i;
        }
    }
    const auto &kanca = FirmaEkranlariServisleri().EskiFisleriKaydetKancasi;
    const QStringList cevap = kanca && !gonderilen.isEmpty() ? kanca(gonderilen) : QStringList();
    // An answer list shorter than what was sent counts the rest as refused, with a general reason,
    // instead of taking them for stored.
    for (int j = 0; j < sira.size(); ++j)
        nedenler[sira.at(j)] =
            kanca ? cevap.value(j, u"Fiş kaydedilemedi."_s) : u"Fişleri kaydedecek defter servisi yok."_s;
    // Counts file records, not vouchers: a header with four lines adds 5.
    for (int i = 0; i < fisler.size(); ++i) {
        if (nedenler.at(i).isEmpty())
            sonuc.Kayitlar += fisler.at(i).Satirlar.size() + (fisler.at(i).Baslik.KayitNo > 0 ? 1 : 0);
        else
            sonuc.ReddedilenFisler << fisTanimi(fisler.at(i)) + u" aktarılmadı: "_s + nedenler.at(i);
    }
}

QString gorece(const QString &klasor, const QString &yol) { return QDir(klasor).relativeFilePath(yol); }

} // namespace

namespace {
QString &atananKutuphane()
{
    static QString yol;
    return yol;
}
} // namespace

// An assigned path wins over the program's own library; assigning an empty one brings the default
// back.
QString VdbKutuphaneYolu()
{
    return atananKutuphane().isEmpty() ? ProgramKutuphanesi(u"libVDBOkuyucu.so"_s) : atananKutuphane();
}

void VdbKutuphaneYoluAta(const QString &yol) { atananKutuphane() = yol; }

// Looks at three levels: the folder itself, its subfolders named with exactly four digits, and the
// folders directly inside those. The files of one folder stay next to each other in the list,
// which the import relies on when it groups them.
QStringList EskiVersiyonDosyalari(const QString &klasor3x)
{
    const QDir kok(klasor3x);
    if (klasor3x.isEmpty() || !kok.exists())
        return {};
    QStringList sonuc = klasorDosyalari(kok);
    static const QRegularExpression yil(u"^\\d{4}$"_s);
    for (const QFileInfo &y : kok.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!yil.match(y.fileName()).hasMatch())
            continue;
        const QDir yd(y.filePath());
        sonuc << klasorDosyalari(yd);
        for (const QFileInfo &f : yd.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            sonuc << klasorDosyalari(QDir(f.filePath()));
    }
    return sonuc;
}

// A trial run that writes nothing to the database: it checks the folder, the library, every
// signature and then the first record of each file, and stops at the first problem.
bool EskiAktarimDenetle(const QString &klasor3x, const QString &kutuphane, QString &hata)
{
    if (klasor3x.isEmpty() || !QDir(klasor3x).exists()) {
        hata = u"Eski versiyon veri klasörü bulunamadı: \"%1\"."_s.arg(klasor3x);
        return false;
    }
    const QStringList dosyalar = EskiVersiyonDosyalari(klasor3x);
    if (dosyalar.isEmpty()) {
        hata = u"\"%1\" klasöründe aktarılacak tablo dosyası yok."_s.arg(klasor3x);
        return false;
    }
    TKutuphane k;
    if (!k.Yukle(kutuphane, hata) || !k.ImzalariDenetle(klasor3x, dosyalar, hata))
        return false;
    for (const QString &d : dosyalar) {
        if (const char *m = k.Oku(QFile::encodeName(d).constData(), &ilkKayit, nullptr)) {
            // The message is copied while the library is still loaded; k unloads it on return.
            hata = QString::fromUtf8(m);
            return false;
        }
    }
    return true;
}

// The copy lies beside the database under a name such as X.20240131-154500.yedek. An existing file
// is not overwritten, so a second copy within the same second fails. An empty result means
// failure, with the reason in hata.
QString VeritabaniniYaninaKopyala(const QString &veritabani, QString &hata)
{
    const QString hedef = veritabani + u"."_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss"_s)
                          + u".yedek"_s;
    if (!QFile::copy(veritabani, hedef)) {
        hata = u"\"%1\" veritabanının yedeği alınamadı."_s.arg(veritabani);
        return QString();
    }
    return hedef;
}

// Basarili is set only at the very end, so every early return reports failure through Hata. Files
// committed before a failure stay in the database. Unknown files, refused vouchers and a stop on
// request do not count as failure; each has its own place in the result.
TEskiAktarimSonucu EskiVersiyonVerileriniAktar(const QString &klasor3x, const QString &kutuphane,
                                               TVeriTAsarimi *tasarim, const std::function<void(int, int)> &ilerleme,
                                               const std::function<bool()> &durdur)
{
    TEskiAktarimSonucu sonuc;
    if (!tasarim)
        tasarim = VarsayilanVeriTasarimi;
    if (!tasarim || !tasarim->DefaultDatabase) {
        sonuc.Hata = u"Veritabanı bağlantısı yok."_s;
        return sonuc;
    }
    TKutuphane k;
    if (!k.Yukle(kutuphane, sonuc.Hata))
        return sonuc;
    // Within each folder the voucher files last: the books check a voucher against the chart and the firm's
    // settings of that folder.
    QStringList dosyalar;
    QList<TFDBTabloBilgisi> bilgiler;
    {
        const QStringList bulunan = EskiVersiyonDosyalari(klasor3x);
        // Each round takes the run of files from bas up to son that share a folder and goes
        // through it twice, first for ordinary tables, then for vouchers. A voucher file A, a
        // table B and a voucher file C come out as B, A, C.
        for (int bas = 0; bas < bulunan.size();) {
            const QString klasor = QFileInfo(bulunan.at(bas)).path();
            int son = bas;
            while (son < bulunan.size() && QFileInfo(bulunan.at(son)).path() == klasor)
                ++son;
            for (const bool fis : {false, true})
                for (int i = bas; i < son; ++i) {
                    // A fresh record for each file: if no table is found, the name stays empty and
                    // the file is listed as unknown later on.
                    TFDBTabloBilgisi b;
                    TabloBilgisiniBul(klasor3x, bulunan.at(i), b);
                    if (fisTablosu(b.TabloAdi) == fis) {
                        dosyalar << bulunan.at(i);
                        bilgiler << b;
                    }
                }
            bas = son;
        }
    }
    // before the first row is written
    if (!k.ImzalariDenetle(klasor3x, dosyalar, sonuc.Hata))
        return sonuc;
    TTransaction *tr = tasarim->DefaultDatabase->DefaultUpdateTransaction();
    QList<TEskiFis> fisler;
    // The key holds neither firm nor year, so this index may cover only one folder at a time.
    QHash<TFisAnahtari, int> fisYeri;
    for (int n = 0; n < dosyalar.size(); ++n) {
        const QString &dosya = dosyalar.at(n);
        const TFDBTabloBilgisi &bilgi = bilgiler.at(n);
        if (bilgi.TabloAdi.isEmpty()) {
            sonuc.Bilinmeyenler << gorece(klasor3x, dosya);
        } else if (fisTablosu(bilgi.TabloAdi)) {
            TFisOkumasi okuma;
            okuma.Dosya = gorece(klasor3x, dosya);
            // The table name gives both flags: PEL_MUH_FIS_LISTESI is an accounting header,
            // PEL_ISL_FIS a line of the other book.
            okuma.Muhasebe = bilgi.TabloAdi.startsWith(u"PEL_MUH"_s);
            okuma.Baslik = bilgi.TabloAdi.endsWith(u"_LISTESI"_s);
            okuma.Bilgi = bilgi;
            okuma.Fisler = &fisler;
            okuma.Yer = &fisYeri;
            TFDBAlanIndeksi indeks(FDBAlanIndeksiBoyu);
            AlanIndeksiniDoldur(tasarim, bilgi.TabloAdi, indeks);
            okuma.Hazirla(tasarim, indeks);
            const char *m = k.Oku(QFile::encodeName(dosya).constData(), &fisKaydiOku, &okuma);
            // A failure comes either as the library's returned message or as the text the callback
            // left behind, and both must be looked at. Returning here drops the vouchers gathered
            // for this folder before any of them is posted.
            if (m || !okuma.Hata.isEmpty()) {
                sonuc.Hata =
                    u"\"%1\" dosyası aktarılamadı: %2"_s.arg(okuma.Dosya, m ? QString::fromUtf8(m) : okuma.Hata);
                return sonuc;
            }
            ++sonuc.Dosyalar;
            // the folder's last voucher file: its vouchers are whole now
            if (n + 1 == dosyalar.size() || QFileInfo(dosyalar.at(n + 1)).path() != QFileInfo(dosya).path()) {
                // The list and its index are emptied together, since positions kept from this
                // folder would point at the wrong vouchers of the next.
                fisleriKaydet(fisler, sonuc);
                fisler.clear();
                fisYeri.clear();
            }
        } else {
            TFDBAlanIndeksi indeks(FDBAlanIndeksiBoyu);
            AlanIndeksiniDoldur(tasarim, bilgi.TabloAdi, indeks);
            // Declared outside the savepoint's block because its row count is still needed after
            // the commit.
            TDosyaYazimi yazim;
            {
                // one savepoint per file: a file lands whole or leaves nothing
                TvxKayitNoktasi kayitNoktasi(tr);
                try {
                    yazim.Hazirla(tasarim, bilgi, indeks);
                } catch (const std::exception &e) {
                    sonuc.Hata = u"\"%1\" dosyası aktarılamadı: %2"_s.arg(gorece(klasor3x, dosya),
                                                                      QString::fromUtf8(e.what()));
                    return sonuc;
                }
                const char *m = k.Oku(QFile::encodeName(dosya).constData(), &kayitYaz, &yazim);
                if (m || !yazim.Hata.isEmpty()) {
                    const QString neden = m ? QString::fromUtf8(m) : yazim.Hata;
                    sonuc.Hata = u"\"%1\" dosyası aktarılamadı: %2"_s.arg(gorece(klasor3x, dosya), neden);
                    return sonuc; // the savepoint takes back this file's rows
                }
                // Reached only when every record was written; leaving the block without it undoes
                // the file's rows.
                kayitNoktasi.Bitir();
            }
            // Makes this file permanent before the next one starts, once its savepoint is closed.
            // Retaining keeps the transaction open, so tr serves the following files too.
            tr->CommitRetaining();
            sonuc.Kayitlar += yazim.Kayit;
            ++sonuc.Dosyalar;
        }
        if (ilerleme)
            ilerleme(n + 1, int(dosyalar.size()));
        // The request to stop is looked at between files, never inside one. After the last file it
        // no longer matters, and the run counts as complete.
        if (durdur && durdur() && n + 1 < dosyalar.size()) {
            sonuc.Durduruldu = true;
            break;
        }
    }
    sonuc.Basarili = true;
    return sonuc;
}
