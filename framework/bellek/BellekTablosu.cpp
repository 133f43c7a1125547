/*
 * Keeps a table in memory as rows of QVariant, and a grid model that shows it. Edits go through a
 * state machine: Edit, Insert or Append fill the buffer fTampon, SetValue converts values into it,
 * and Post writes it to fKayitlar, while Cancel drops it. fKonum is the current record: a valid
 * index while there are records, -1 when there are none, and moves, searches, sorting and rollback
 * all keep it so. With sort fields set, Post and the bulk loaders keep fKayitlar in order, which
 * the binary search for a new place relies on. Changes reach views through two signals, held back
 * while controls are disabled.
 */
#include "framework/bellek/BellekTablosu.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool metinTuruMu(TFieldType t)
{
    return t == ftString || t == ftMemo || t == ftWideString;
}

bool tamsayiTuruMu(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint;
}

bool paraMi(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

bool tamsayiVariantMi(const QVariant &v)
{
    return TamsayiVariantTuruMu(v.typeId());
}

bool ondalikVariantMi(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Needs only operator< of the type and gives exactly -1, 0 or 1, so a caller can turn the order
// round by negating the result.
template <typename T> int uc(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Order of two stored values of one field; nulls first.
int degerKarsilastir(const QVariant &a, const QVariant &b, TFieldType tur, bool harfDuyarsiz)
{
    // Two nulls are equal, and a null comes before any value. The conversions below therefore only
    // see real values.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (metinTuruMu(tur)) {
        QString sa = a.toString(), sb = b.toString();
        if (harfDuyarsiz) {
            sa = TurkceUpperCase(sa);
            sb = TurkceUpperCase(sb);
        }
        // The alphabet key decides first. Texts that share a key are then told apart by plain
        // string order, so 0 comes back only for identical texts, or, when case is ignored, for
        // texts identical after upper-casing.
        const int k = TurkceSiralamaAnahtari(sa).compare(TurkceSiralamaAnahtari(sb));
        return k != 0 ? (k < 0 ? -1 : 1) : uc(sa, sb);
    }
    switch (tur) {
    case ftBoolean:
        return uc(a.toBool(), b.toBool());
    case ftFloat:
        return uc(a.toDouble(), b.toDouble());
    case ftCurrency:
        return uc(a.value<Currency>().Ham(), b.value<Currency>().Ham());
    case ftDate:
        return uc(a.toDate(), b.toDate());
    case ftTime:
        return uc(a.toTime(), b.toTime());
    case ftDateTime:
        return uc(a.toDateTime(), b.toDateTime());
    case ftBytes:
    case ftBlob:
        return uc(a.toByteArray(), b.toByteArray());
    // The integer kinds end here. They are compared as 64-bit numbers, so int and qlonglong values
    // need no separate cases.
    default:
        return uc(a.toLongLong(), b.toLongLong());
    }
}

// Brings the search argument of Locate and Lookup to one shape: a variant list or a string list
// gives one value per field, and anything else becomes a list of one.
QVariantList degerListesi(const QVariant &degerler)
{
    if (degerler.typeId() == QMetaType::QVariantList)
        return degerler.toList();
    if (degerler.typeId() == QMetaType::QStringList) {
        QVariantList l;
        for (const QString &s : degerler.toStringList())
            l << s;
        return l;
    }
    return {degerler};
}

[[noreturn]] void hata(const QString &metin)
{
    throw TBellekTablosuHatasi(metin);
}

} // namespace

// Takes a plain int, so a number can be tested before it is used as a TFieldType. The numbering
// has gaps (8, 13, 17 to 23), so a range test would not do; ftUnknown is refused too.
bool BilinenAlanTuruMu(int tur)
{
    switch (tur) {
    case ftString:
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBoolean:
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftBytes:
    case ftAutoInc:
    case ftBlob:
    case ftMemo:
    case ftWideString:
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

TBellekTablosu::TBellekTablosu(QObject *parent) : QObject(parent)
{
}

TBellekTablosu::~TBellekTablosu() = default;

void TBellekTablosu::SetFieldDefs(const TAlanTanimlari &tanimlar)
{
    if (fAcik)
        hata(u"Açık bir tablonun alanları değiştirilemez."_s);
    // All definitions are checked before fAlanlar is touched, so a throw leaves the old ones in
    // place; IcerikAta relies on this. Names are compared upper-cased, as FieldIndex compares
    // them, so two names it could not tell apart are refused.
    QStringList adlar;
    for (const TAlanTanimi &a : tanimlar) {
        if (a.Ad.trimmed().isEmpty())
            hata(u"Alan adı boş olamaz."_s);
        if (!BilinenAlanTuruMu(a.Tur))
            hata(u"%1 alanının türü tanınmıyor."_s.arg(a.Ad));
        const QString buyuk = TurkceUpperCase(a.Ad);
        if (adlar.contains(buyuk))
            hata(u"%1 alanı iki kez tanımlanmış."_s.arg(a.Ad));
        adlar << buyuk;
    }
    fAlanlar = tanimlar;
    // Sort fields are kept as column numbers, which the new definitions may have shifted, so they
    // are looked up again from the names. A sort name set before its field existed takes effect
    // here.
    fSiraIndeksleri = alanListesi(fSiraAlanlari);
    sifirlandi();
}

// Goes through SetFieldDefs with the extended list, so the same checks apply and the table must be
// closed.
void TBellekTablosu::AlanEkle(const QString &ad, TFieldType tur, int boy)
{
    TAlanTanimlari t = fAlanlar;
    t.append(TAlanTanimi{ad, tur, boy});
    SetFieldDefs(t);
}

int TBellekTablosu::FieldIndex(const QString &ad) const
{
    const QString aranan = TurkceUpperCase(ad.trimmed());
    for (int i = 0; i < fAlanlar.size(); ++i)
        if (TurkceUpperCase(fAlanlar.at(i).Ad) == aranan)
            return i;
    return -1;
}

int TBellekTablosu::alanIndeksiZorunlu(const QString &ad) const
{
    const int i = FieldIndex(ad);
    if (i < 0)
        hata(u"%1: %2 alanı bulunamadı."_s.arg(objectName(), ad));
    return i;
}

// Unknown names are skipped, as the older data sets skip them in index lists.
QList<int> TBellekTablosu::alanListesi(const QString &alanlar) const
{
    QList<int> sonuc;
    // FieldIndex trims each name, so "A; B" works like "A;B". Locate and Lookup do not use this
    // list: there an unknown name throws.
    for (const QString &ad : alanlar.split(u';', Qt::SkipEmptyParts)) {
        const int i = FieldIndex(ad);
        if (i >= 0)
            sonuc << i;
    }
    return sonuc;
}

void TBellekTablosu::kapaliysaHata() const
{
    if (!fAcik)
        hata(u"%1: tablo kapalı."_s.arg(objectName()));
}

void TBellekTablosu::Open()
{
    // Opening an open table does nothing, so its records survive a second call.
    if (fAcik)
        return;
    fAcik = true;
    fKayitlar.clear();
    fKonum = -1;
    fEof = fBof = true;
    fDurum = dsBrowse;
    sifirlandi();
}

void TBellekTablosu::Close()
{
    if (!fAcik)
        return;
    fAcik = false;
    fKayitlar.clear();
    // An edit under way is dropped, not posted. The transaction snapshot goes too, and the
    // automatic counter starts again at 1.
    fTampon.clear();
    fDegisti = false;
    fKonum = -1;
    fEof = fBof = true;
    fDurum = dsInactive;
    fYedek.reset();
    fOtomatikDeger = 1;
    sifirlandi();
}

// Ends an edit before the current record changes: a changed buffer is posted, an untouched one is
// dropped. Post may move the record to its sorted place, so callers must read fKonum after this
// call, not before.
void TBellekTablosu::taramayaDon()
{
    if (fDurum == dsEdit || fDurum == dsInsert) {
        if (fDegisti)
            Post();
        else
            Cancel();
    }
}

void TBellekTablosu::First()
{
    kapaliysaHata();
    taramayaDon();
    fKonum = fKayitlar.isEmpty() ? -1 : 0;
    fBof = true;
    fEof = fKayitlar.isEmpty();
}

void TBellekTablosu::Last()
{
    kapaliysaHata();
    taramayaDon();
    fKonum = int(fKayitlar.size()) - 1;
    fEof = true;
    fBof = fKayitlar.isEmpty();
}

void TBellekTablosu::Next()
{
    kapaliysaHata();
    taramayaDon();
    // Past the last record only fEof is set and fKonum stays. With 3 records, First gives 0, two
    // calls give 1 and 2, and the third leaves 2 and sets fEof, so a loop until Eof visits each
    // record once.
    if (fKonum + 1 < fKayitlar.size()) {
        ++fKonum;
        fBof = fEof = false;
    } else {
        fEof = true;
    }
}

void TBellekTablosu::Prior()
{
    kapaliysaHata();
    taramayaDon();
    if (fKonum > 0) {
        --fKonum;
        fBof = fEof = false;
    } else {
        fBof = true;
    }
}

// Counts from 1, while fKonum counts from 0. The pending record is finished before the range
// check, so it may have been posted even when the answer is false.
bool TBellekTablosu::SetRecNo(int n)
{
    kapaliysaHata();
    taramayaDon();
    if (n < 1 || n > fKayitlar.size())
        return false;
    fKonum = n - 1;
    fBof = fEof = false;
    return true;
}

QVariant TBellekTablosu::Value(int i) const
{
    if (i < 0 || i >= fAlanlar.size())
        hata(u"%1: %2 numaralı alan yok."_s.arg(objectName()).arg(i));
    // While editing or inserting, the buffer is read, so the caller sees its own values before
    // they are posted. Otherwise an empty or closed table gives null, but a wrong field number
    // throws in any state.
    if (fDurum == dsEdit || fDurum == dsInsert)
        return fTampon.value(i);
    if (fKonum < 0 || fKonum >= fKayitlar.size())
        return QVariant();
    return fKayitlar.at(fKonum).value(i);
}

QVariant TBellekTablosu::FieldByName(const QString &ad) const
{
    return Value(alanIndeksiZorunlu(ad));
}

void TBellekTablosu::Edit()
{
    kapaliysaHata();
    if (ReadOnly)
        hata(u"%1: tablo salt okunur."_s.arg(objectName()));
    if (fDurum == dsEdit || fDurum == dsInsert)
        return;
    // An empty table has no record to copy (fKonum is -1), so editing it starts an insert instead.
    if (fKayitlar.isEmpty()) {
        Insert();
        return;
    }
    // The edit works on a copy. The stored record stays as it was until Post, which is why Cancel
    // only has to drop the buffer.
    fTampon = fKayitlar.at(fKonum);
    fDegisti = false;
    fDurum = dsEdit;
}

void TBellekTablosu::yeniKayit(bool sonaEkle)
{
    kapaliysaHata();
    if (ReadOnly)
        hata(u"%1: tablo salt okunur."_s.arg(objectName()));
    // A pending record must be finished before the buffer is refilled, or its values would be
    // lost. fKonum is left alone until Post, so a cancelled insert is back on the former record.
    taramayaDon();
    fTampon = QVector<QVariant>(fAlanlar.size());
    fSonaEkle = sonaEkle;
    fDegisti = false;
    fDurum = dsInsert;
}

void TBellekTablosu::Insert()
{
    yeniKayit(false);
}

void TBellekTablosu::Append()
{
    yeniKayit(true);
}

void TBellekTablosu::SetValue(int i, const QVariant &deger)
{
    if (fDurum != dsEdit && fDurum != dsInsert)
        hata(u"%1: tablo düzenleme durumunda değil."_s.arg(objectName()));
    if (i < 0 || i >= fAlanlar.size())
        hata(u"%1: %2 numaralı alan yok."_s.arg(objectName()).arg(i));
    // The conversion throws before anything is stored, so a refused value leaves both the buffer
    // and fDegisti as they were.
    fTampon[i] = AlanTuruneCevir(fAlanlar.at(i), deger);
    fDegisti = true;
}

void TBellekTablosu::SetFieldValue(const QString &ad, const QVariant &deger)
{
    SetValue(alanIndeksiZorunlu(ad), deger);
}

void TBellekTablosu::Post()
{
    if (fDurum != dsEdit && fDurum != dsInsert)
        hata(u"%1: tablo düzenleme durumunda değil."_s.arg(objectName()));
    bool yerDegisti = false;
    if (fDurum == dsInsert) {
        // Automatic numbers are drawn at post, not when the insert begins, so a cancelled insert
        // uses none up. A value that was set explicitly is kept.
        for (int i = 0; i < fAlanlar.size(); ++i)
            if (fAlanlar.at(i).Tur == ftAutoInc && fTampon.at(i).isNull())
                fTampon[i] = int(fOtomatikDeger++);
        // Insert takes the place of the current record and pushes it down by one; Append, or any
        // insert into an empty table, goes to the end. With sort fields set this place is only
        // provisional.
        const int yer = fSonaEkle || fKayitlar.isEmpty() ? int(fKayitlar.size()) : std::max(fKonum, 0);
        fKayitlar.insert(yer, fTampon);
        fKonum = yer;
        yerDegisti = true;
    } else {
        fKayitlar[fKonum] = fTampon;
    }
    if (!fSiraIndeksleri.isEmpty()) {
        // The record is taken out first because the binary search needs the remaining records in
        // order. With keys 10, 20, 30, changing 20 to 25 finds place 1 again, so a single-row
        // signal is enough; changing it to 35 finds place 2, and views need a full refresh.
        QVector<QVariant> kayit = fKayitlar.takeAt(fKonum);
        const int yer = siraliYer(kayit);
        yerDegisti = yerDegisti || yer != fKonum;
        fKayitlar.insert(yer, std::move(kayit));
        fKonum = yer;
    }
    // The table is back in browse state before a signal goes out, so a listener that reads the
    // table gets the stored record and not the buffer.
    fTampon.clear();
    fDegisti = false;
    fDurum = dsBrowse;
    fBof = fEof = false;
    if (yerDegisti)
        sifirlandi();
    else
        degisti(fKonum);
}

void TBellekTablosu::Cancel()
{
    if (fDurum != dsEdit && fDurum != dsInsert)
        return;
    fTampon.clear();
    fDegisti = false;
    fDurum = dsBrowse;
}

void TBellekTablosu::Delete()
{
    kapaliysaHata();
    if (ReadOnly)
        hata(u"%1: tablo salt okunur."_s.arg(objectName()));
    // Deleting during an insert only gives up the new record. During an edit the changes are
    // dropped and the stored record itself is removed.
    if (fDurum == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    if (fKayitlar.isEmpty())
        hata(u"%1: boş tabloda kayıt silinemez."_s.arg(objectName()));
    fKayitlar.removeAt(fKonum);
    // The following record moves into the gap and becomes current. After deleting the last of 3
    // records, fKonum goes from 2 to 1; after deleting the only one it becomes -1.
    fKonum = std::min(fKonum, int(fKayitlar.size()) - 1);
    fEof = fKayitlar.isEmpty();
    fBof = fKonum <= 0;
    sifirlandi();
}

void TBellekTablosu::AppendRecord(const QVariantList &degerler)
{
    Append();
    try {
        // Surplus values are ignored, and fields without a value stay null. If one value does not
        // fit, the catch below cancels the insert, so no partly filled record is stored or left
        // pending.
        for (int i = 0; i < degerler.size() && i < fAlanlar.size(); ++i)
            SetValue(i, degerler.at(i));
        fDegisti = true;
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

// An edit under way is dropped. The automatic counter runs on, and a transaction snapshot is kept,
// so Rollback can bring the records back.
void TBellekTablosu::KayitlariSil()
{
    kapaliysaHata();
    Cancel();
    if (fKayitlar.isEmpty())
        return;
    fKayitlar.clear();
    fKonum = -1;
    fEof = fBof = true;
    sifirlandi();
}

int TBellekTablosu::bul(const QList<int> &alanlar, const QVariantList &degerler, TLocateSecenekleri secenekler) const
{
    // Having too few values counts as not found; surplus values are ignored.
    if (alanlar.isEmpty() || degerler.size() < alanlar.size())
        return -1;
    const bool harfDuyarsiz = secenekler & loCaseInsensitive;
    const bool kismi = secenekler & loPartialKey;
    // Search values in the fields' kinds; a value that cannot be one matches nothing.
    QVariantList aranan;
    for (int k = 0; k < alanlar.size(); ++k) {
        const TAlanTanimi &alan = fAlanlar.at(alanlar.at(k));
        const QVariant &v = degerler.at(k);
        // Search texts are not passed through AlanTuruneCevir, because it would cut them to the
        // field size: "ABCDEF" sought in a field of size 4 would then wrongly match a stored
        // "ABCD". Upper-casing is done once here rather than for each record.
        if (v.isNull() || metinTuruMu(alan.Tur)) {
            QString s = v.isNull() ? QString() : (v.typeId() == QMetaType::QString ? v.toString() : DegerdenMetin(v));
            aranan << (v.isNull() ? QVariant() : QVariant(harfDuyarsiz ? TurkceUpperCase(s) : s));
            continue;
        }
        try {
            aranan << AlanTuruneCevir(alan, v);
        } catch (const TBellekTablosuHatasi &) {
            return -1;
        }
    }
    for (int r = 0; r < fKayitlar.size(); ++r) {
        const QVector<QVariant> &kayit = fKayitlar.at(r);
        bool tutar = true;
        for (int k = 0; k < alanlar.size() && tutar; ++k) {
            const TAlanTanimi &alan = fAlanlar.at(alanlar.at(k));
            const QVariant &d = kayit.at(alanlar.at(k));
            const QVariant &a = aranan.at(k);
            // A null search value matches only a null field, never an empty text.
            if (a.isNull() || d.isNull()) {
                tutar = a.isNull() && d.isNull();
            } else if (metinTuruMu(alan.Tur)) {
                const QString s = harfDuyarsiz ? TurkceUpperCase(d.toString()) : d.toString();
                tutar = kismi ? s.startsWith(a.toString()) : s == a.toString();
            } else {
                tutar = degerKarsilastir(d, a, alan.Tur, false) == 0;
            }
        }
        if (tutar)
            return r;
    }
    return -1;
}

bool TBellekTablosu::Locate(const QString &alanlar, const QVariant &degerler, TLocateSecenekleri secenekler)
{
    kapaliysaHata();
    // The pending record is posted or cancelled first, so the search sees its final values and
    // fKonum is free to move.
    taramayaDon();
    QList<int> indeksler;
    for (const QString &ad : alanlar.split(u';', Qt::SkipEmptyParts))
        indeksler << alanIndeksiZorunlu(ad);
    const int r = bul(indeksler, degerListesi(degerler), secenekler);
    if (r < 0)
        return false;
    fKonum = r;
    fBof = fEof = false;
    return true;
}

// Works on the stored records only, so values still in the edit buffer are not found. A closed
// table gives null, but on an open one an unknown field name throws.
QVariant TBellekTablosu::Lookup(const QString &alanlar, const QVariant &degerler, const QString &sonucAlani) const
{
    if (!fAcik)
        return QVariant();
    QList<int> indeksler;
    for (const QString &ad : alanlar.split(u';', Qt::SkipEmptyParts))
        indeksler << alanIndeksiZorunlu(ad);
    const int sonuc = alanIndeksiZorunlu(sonucAlani);
    const int r = bul(indeksler, degerListesi(degerler), 0);
    return r < 0 ? QVariant() : fKayitlar.at(r).at(sonuc);
}

int TBellekTablosu::karsilastir(const QVector<QVariant> &a, const QVector<QVariant> &b) const
{
    // The first field that differs decides. Descending order negates the whole result, so nulls,
    // otherwise first, then come last.
    for (int i : fSiraIndeksleri) {
        int k = degerKarsilastir(a.at(i), b.at(i), fAlanlar.at(i).Tur, fSiraSecenekleri & soCaseInsensitive);
        if (k != 0)
            return (fSiraSecenekleri & soDescending) ? -k : k;
    }
    return 0;
}

// After every record that sorts before or equal to it, so equal keys keep their order of arrival.
int TBellekTablosu::siraliYer(const QVector<QVariant> &kayit) const
{
    // A binary search, so the records must already be in the order given by karsilastir, and the
    // record being placed must not be among them.
    auto it = std::upper_bound(
        fKayitlar.cbegin(), fKayitlar.cend(), kayit,
        [this](const QVector<QVariant> &a, const QVector<QVariant> &b) { return karsilastir(a, b) < 0; });
    return int(it - fKayitlar.cbegin());
}

void TBellekTablosu::sirala()
{
    if (fSiraIndeksleri.isEmpty() || fKayitlar.size() < 2)
        return;
    // The sort has to be stable so that records with equal keys keep their order, matching what
    // siraliYer does for single posts.
    std::stable_sort(fKayitlar.begin(), fKayitlar.end(),
                     [this](const QVector<QVariant> &a, const QVector<QVariant> &b) { return karsilastir(a, b) < 0; });
}

void TBellekTablosu::SetIndexFieldNames(const QString &alanlar)
{
    // An edit must end before the sort: Post writes back to the index fKonum, and after reordering
    // that index could belong to another record.
    if (fAcik)
        taramayaDon();
    fSiraAlanlari = alanlar;
    // An empty list of names stops the sorting but does not restore an earlier order; the records
    // stay as they stand. The current record becomes the first one in either case.
    fSiraIndeksleri = alanListesi(alanlar);
    sirala();
    if (fAcik && !fKayitlar.isEmpty()) {
        fKonum = 0;
        fBof = true;
        fEof = false;
    }
    sifirlandi();
}

void TBellekTablosu::SetSortOptions(TSiralamaSecenekleri secenekler)
{
    fSiraSecenekleri = secenekler;
    SetIndexFieldNames(fSiraAlanlari);
}

void TBellekTablosu::DisableControls()
{
    ++fKontrolKilidi;
}

void TBellekTablosu::EnableControls()
{
    // A surplus call is ignored, so the counter cannot go below zero. However many changes came
    // while locked, one Sifirlandi goes out, and none if nothing changed.
    if (fKontrolKilidi == 0)
        return;
    if (--fKontrolKilidi == 0 && fKilitliykenDegisti) {
        fKilitliykenDegisti = false;
        Q_EMIT Sifirlandi();
    }
}

void TBellekTablosu::sifirlandi()
{
    if (fKontrolKilidi > 0)
        fKilitliykenDegisti = true;
    else
        Q_EMIT Sifirlandi();
}

void TBellekTablosu::degisti(int satir)
{
    // The row number is not remembered while locked, since later changes could shift it; the
    // single full refresh covers it.
    if (fKontrolKilidi > 0)
        fKilitliykenDegisti = true;
    else
        Q_EMIT KayitDegisti(satir);
}

void TBellekTablosu::StartTransaction()
{
    kapaliysaHata();
    taramayaDon();
    // The lists are implicitly shared, so the snapshot costs little until records change. A second
    // call replaces it. Close, Assign and IcerikAta drop it, so it never meets other field
    // definitions.
    fYedek = Yedek{fKayitlar, fOtomatikDeger};
}

void TBellekTablosu::Commit()
{
    taramayaDon();
    fYedek.reset();
}

void TBellekTablosu::Rollback()
{
    if (!fYedek)
        return;
    Cancel();
    fKayitlar = std::move(fYedek->kayitlar);
    fOtomatikDeger = fYedek->otomatikDeger;
    fYedek.reset();
    // The position is kept by number, not by record, and clamped to the restored list: index 4
    // with 3 restored records becomes 2, and -1 from a table emptied since then becomes 0.
    fKonum = fKayitlar.isEmpty() ? -1 : std::min(std::max(fKonum, 0), int(fKayitlar.size()) - 1);
    fEof = fBof = fKayitlar.isEmpty();
    sifirlandi();
}

// Only posted records are taken over; an edit under way in the source stays there, and one in this
// table is dropped. The control lock is not copied, since it belongs to the views of this table.
void TBellekTablosu::Assign(const TBellekTablosu &kaynak)
{
    if (&kaynak == this)
        return;
    Cancel();
    fAlanlar = kaynak.fAlanlar;
    fKayitlar = kaynak.fKayitlar;
    fAcik = kaynak.fAcik;
    fDurum = fAcik ? dsBrowse : dsInactive;
    fSiraAlanlari = kaynak.fSiraAlanlari;
    fSiraIndeksleri = kaynak.fSiraIndeksleri;
    fSiraSecenekleri = kaynak.fSiraSecenekleri;
    fOtomatikDeger = kaynak.fOtomatikDeger;
    ReadOnly = kaynak.ReadOnly;
    fYedek.reset();
    fKonum = fKayitlar.isEmpty() ? -1 : 0;
    fBof = true;
    fEof = fKayitlar.isEmpty();
    sifirlandi();
}

void TBellekTablosu::IcerikAta(const TAlanTanimlari &tanimlar, const QList<QVector<QVariant>> &kayitlar)
{
    const bool acikti = fAcik;
    // SetFieldDefs refuses an open table, so the table counts as closed for that call. If the
    // definitions are refused, nothing has been replaced yet and restoring the flag is enough.
    fAcik = false;
    try {
        SetFieldDefs(tanimlar);
    } catch (...) {
        fAcik = acikti;
        throw;
    }
    Cancel();
    fKayitlar = kayitlar;
    fAcik = true;
    fDurum = dsBrowse;
    fYedek.reset();
    fOtomatikDeger = 1;
    // The counter continues after the highest stored number: with 3, 7 and a null it becomes 8.
    // Every record must hold one value per field, as the columns are read here without a check.
    for (int i = 0; i < fAlanlar.size(); ++i)
        if (fAlanlar.at(i).Tur == ftAutoInc)
            for (const QVector<QVariant> &k : fKayitlar)
                if (!k.at(i).isNull())
                    fOtomatikDeger = std::max(fOtomatikDeger, k.at(i).toLongLong() + 1);
    sirala();
    fKonum = fKayitlar.isEmpty() ? -1 : 0;
    fBof = true;
    fEof = fKayitlar.isEmpty();
    sifirlandi();
}

// Converts by the kind of the field first, then by the type of the value. Texts and bytes that are
// too long are cut, but a number, date or Boolean that does not fit is refused with an exception.
QVariant TBellekTablosu::AlanTuruneCevir(const TAlanTanimi &alan, const QVariant &deger) const
{
    if (deger.isNull())
        return QVariant();
    // An invalid date or time is no value: stored as null, never as something a stream cannot write.
    if ((deger.typeId() == QMetaType::QDate && !deger.toDate().isValid()) ||
        (deger.typeId() == QMetaType::QTime && !deger.toTime().isValid()) ||
        (deger.typeId() == QMetaType::QDateTime && !deger.toDateTime().isValid()))
        return QVariant();
    // Always throws; the QVariant return type only lets each branch below write it as a return
    // statement.
    auto uymuyor = [&]() -> QVariant {
        hata(u"%1: \"%2\" değeri %3 alanına uymuyor."_s.arg(objectName(), DegerdenMetin(deger), alan.Ad));
    };
    const QString metin = deger.typeId() == QMetaType::QString ? deger.toString() : QString();
    const bool metinMi = deger.typeId() == QMetaType::QString;

    if (metinTuruMu(alan.Tur)) {
        QString s = metinMi ? metin : DegerdenMetin(deger);
        // Memo fields ignore the size, and a size of 0 means no limit.
        if (alan.Tur != ftMemo && alan.Boy > 0 && s.size() > alan.Boy)
            s.truncate(alan.Boy);
        return s;
    }
    if (tamsayiTuruMu(alan.Tur)) {
        qint64 n = 0;
        if (tamsayiVariantMi(deger)) {
            // An unsigned value above the signed maximum would turn negative in the conversion
            // below.
            if (deger.typeId() == QMetaType::ULongLong && deger.toULongLong() > quint64(LLONG_MAX))
                return uymuyor();
            n = deger.toLongLong();
        } else if (deger.typeId() == QMetaType::Bool) {
            n = deger.toBool() ? 1 : 0;
        } else if (ondalikVariantMi(deger)) {
            const double d = deger.toDouble();
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too. The bound lies just under 2^63, which keeps the cast to qint64 defined. The
            // cast back refuses fractions: 3.5 becomes 3, which differs.
            if (!(d >= -9.2e18 && d <= 9.2e18) || double(qint64(d)) != d)
                return uymuyor();
            n = qint64(d);
        } else if (paraMi(deger)) {
            const Currency c = deger.value<Currency>();
            // Only whole amounts pass; a remainder means the money value has decimals that an
            // integer field would lose.
            if (c.Ham() % Currency::Olcek != 0)
                return uymuyor();
            n = c.Ham() / Currency::Olcek;
        } else if (metinMi) {
            if (!KatiTamsayiOku(metin.trimmed(), n))
                return uymuyor();
        } else {
            return uymuyor();
        }
        // The 32-bit limits hold for ftInteger and ftAutoInc. Out-of-range numbers are refused
        // rather than wrapped: 70000 in an ftWord field throws instead of becoming 4464.
        // ftLargeint returns before the check.
        qint64 enAz = std::numeric_limits<qint32>::min(), enCok = std::numeric_limits<qint32>::max();
        if (alan.Tur == ftSmallint) {
            enAz = -32768;
            enCok = 32767;
        } else if (alan.Tur == ftWord) {
            enAz = 0;
            enCok = 65535;
        } else if (alan.Tur == ftLargeint) {
            return qlonglong(n);
        }
        if (n < enAz || n > enCok)
            return uymuyor();
        return int(n);
    }
    switch (alan.Tur) {
    case ftBoolean:
        if (deger.typeId() == QMetaType::Bool)
            return deger.toBool();
        if (tamsayiVariantMi(deger) || ondalikVariantMi(deger))
            return deger.toDouble() != 0;
        if (metinMi) {
            const QString s = metin.trimmed().toLower();
            if (s == u"true"_s || s == u"1"_s)
                return true;
            if (s == u"false"_s || s == u"0"_s)
                return false;
        }
        return uymuyor();
    case ftFloat: {
        if (tamsayiVariantMi(deger) || ondalikVariantMi(deger))
            return deger.toDouble();
        if (paraMi(deger))
            return deger.value<Currency>().Ondalik();
        double d = 0;
        if (metinMi && KatiReelOku(metin.trimmed(), d))
            return d;
        return uymuyor();
    }
    case ftCurrency: {
        if (paraMi(deger))
            return deger;
        Currency c;
        try {
            if (tamsayiVariantMi(deger))
                return QVariant::fromValue(Currency::Ondalikli(double(deger.toLongLong())));
            if (ondalikVariantMi(deger))
                return QVariant::fromValue(Currency::Ondalikli(deger.toDouble()));
        } catch (const std::overflow_error &) {
            return uymuyor();
        }
        if (metinMi && KatiParaBirimiOku(metin.trimmed(), c))
            return QVariant::fromValue(c);
        return uymuyor();
    }
    case ftDate: {
        if (deger.typeId() == QMetaType::QDate)
            return deger.toDate();
        if (deger.typeId() == QMetaType::QDateTime)
            return deger.toDateTime().date();
        if (metinMi) {
            // The dotted form is tried first, then ISO: "05.03.2024" is read as 5 March at once,
            // while "2024-03-05" fails the first pattern and is read by the second.
            QDate t = QDate::fromString(metin.trimmed(), u"dd.MM.yyyy"_s);
            if (!t.isValid())
                t = QDate::fromString(metin.trimmed(), Qt::ISODate);
            if (t.isValid())
                return t;
        }
        return uymuyor();
    }
    case ftTime: {
        if (deger.typeId() == QMetaType::QTime)
            return deger.toTime();
        if (deger.typeId() == QMetaType::QDateTime)
            return deger.toDateTime().time();
        if (metinMi) {
            for (const QString &b : {u"hh:mm:ss.zzz"_s, u"hh:mm:ss"_s, u"hh:mm"_s}) {
                const QTime t = QTime::fromString(metin.trimmed(), b);
                if (t.isValid())
                    return t;
            }
        }
        return uymuyor();
    }
    case ftDateTime: {
        if (deger.typeId() == QMetaType::QDateTime)
            return deger.toDateTime();
        if (deger.typeId() == QMetaType::QDate)
            return QDateTime(deger.toDate(), QTime(0, 0));
        if (metinMi) {
            for (const QString &b :
                 {u"dd.MM.yyyy hh:mm:ss.zzz"_s, u"dd.MM.yyyy hh:mm:ss"_s, u"dd.MM.yyyy hh:mm"_s, u"dd.MM.yyyy"_s}) {
                const QDateTime t = QDateTime::fromString(metin.trimmed(), b);
                if (t.isValid())
                    return t;
            }
        }
        return uymuyor();
    }
    case ftBytes:
    case ftBlob: {
        QByteArray b;
        if (deger.typeId() == QMetaType::QByteArray)
            b = deger.toByteArray();
        else if (metinMi)
            b = metin.toUtf8();
        else
            return uymuyor();
        // The size limit counts bytes, so for a text it applies after the UTF-8 conversion. Blobs
        // are not cut.
        if (alan.Tur == ftBytes && alan.Boy > 0 && b.size() > alan.Boy)
            b.truncate(alan.Boy);
        return b;
    }
    default:
        return uymuyor();
    }
}

// ---- The grid model ----

TBellekTablosuModeli::TBellekTablosuModeli(TBellekTablosu *tablo, QObject *parent)
    : QAbstractTableModel(parent), fTablo(tablo)
{
    // The signal arrives after the table has changed, and it does not say what moved, so the whole
    // model is reset instead of reporting single rows.
    connect(fTablo, &TBellekTablosu::Sifirlandi, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(fTablo, &TBellekTablosu::KayitDegisti, this,
            [this](int satir) { Q_EMIT dataChanged(index(satir, 0), index(satir, columnCount() - 1)); });
    // Forgotten before the reset: the table is half gone and must not be asked anything.
    connect(fTablo, &QObject::destroyed, this, [this] {
        fTablo = nullptr;
        beginResetModel();
        endResetModel();
    });
}

int TBellekTablosuModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !fTablo ? 0 : fTablo->RecordCount();
}

int TBellekTablosuModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !fTablo ? 0 : fTablo->FieldCount();
}

QVariant TBellekTablosuModeli::data(const QModelIndex &index, int role) const
{
    // While controls are disabled the table can shrink without the view being told, so the index
    // is checked against the table's present size.
    if (!fTablo || !index.isValid() || index.row() >= fTablo->RecordCount() || index.column() >= fTablo->FieldCount())
        return QVariant();
    const QVariant &v = fTablo->Kayit(index.row()).at(index.column());
    if (role == Qt::EditRole)
        return v;
    // Booleans and nulls go out unchanged; other values become text. The stored record is read, so
    // an edit shows only after Post.
    if (role == Qt::DisplayRole)
        return fTablo->Alan(index.column()).Tur == ftBoolean || v.isNull() ? v : QVariant(DegerdenMetin(v));
    return QVariant();
}

QVariant TBellekTablosuModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!fTablo || role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < fTablo->FieldCount() ? QVariant(fTablo->Alan(section).Ad) : QVariant();
    return section + 1;
}

Qt::ItemFlags TBellekTablosuModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Automatic numbers are given by the table at post, so their cells cannot be edited.
    if (fTablo && index.isValid() && !fTablo->ReadOnly && fTablo->Alan(index.column()).Tur != ftAutoInc)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TBellekTablosuModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!fTablo || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Each cell edit is a complete Edit and Post. If the value does not fit, Cancel takes the
    // table out of the edit state, so the refused change is not left pending for the next move.
    try {
        fTablo->SetRecNo(index.row() + 1);
        fTablo->Edit();
        fTablo->SetValue(index.column(), value);
        fTablo->Post();
    } catch (const TBellekTablosuHatasi &) {
        fTablo->Cancel();
        return false;
    }
    return true;
}
