/*
 * Changes a firm's code in all tables that carry it, or deletes its years, with a backup of each
 * affected year beforehand. The tables are read from the database's own catalogue, so a new table
 * with a FIRMA_KODU column is covered without an edit here. Each operation runs its check, then
 * yillariYedekle, then its statements in one TFirmaYazmaIslemi, and reaches Onayla only when every
 * step went through; failures come back as text in Hata. The code change also renames the firm's
 * year folders, which no database transaction covers, so it keeps its own list for undoing them.
 */
#include "firms/FirmaKoduIslemleri.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/FirmaListesiKayitlari.h"
#include "firms/yedek/FirmaYedek.h"
#include "firms/YeniFirma.h"
#include "firms/firma/BilgilerDosya.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPair>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcFirmaKodu, "pelorin.firms", QtInfoMsg)

namespace {

// Columns beside FIRMA_KODU that name a firm of the program: they follow its code.
const char *const kFirmaAdlayanAlanlar[] = {"MUHASEBECI_FIRMA_KODU", "MUH_FIRMA_KODU", "SON_CALISILAN_FIRMA_KODU"};

// Rows of what users did, not the firm's data: a deletion leaves them, as a backup of a year does.
const QString kKayitGunlugu = u"YON_KAYIT_GUNLUGU"_s;

// The one form in which codes are compared and sent to the database here: " ab1 " becomes "AB1". A
// code that skips this step could miss its rows.
QString katla(const QString &kod)
{
    return TurkceBuyukHarfeCevir(kod.trimmed());
}

// Throws instead of returning null, so callers use the pointer untested. In the checks and
// operations the call stands inside a try block that turns the exception into a reason.
TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");
    return vt;
}

// The (table, column) pairs of the user tables that have a column of that name.
QList<QPair<QString, QString>> alanliTablolar(TVeritabani *vt, TTransaction *t, const QStringList &alanlar)
{
    TSorgu s(vt, t);
    // Views are left out, as their rows belong to the tables beneath them. The names are trimmed
    // because the catalogue stores them padded with blanks, and contains() below compares exactly.
    s.SetSQL(u"SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
             u"JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
             u"WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
             u"ORDER BY RF.RDB$RELATION_NAME"_s);
    QList<QPair<QString, QString>> sonuc;
    // A table with two of the wanted columns gives two pairs, one for each column.
    for (s.ExecQuery(); !s.Eof(); s.Next())
        if (alanlar.contains(s.Value(1).toString()))
            sonuc.append({s.Value(0).toString(), s.Value(1).toString()});
    return sonuc;
}

// Puts the tables known to the design first, in the design's order, and the others after them by
// name. With the design order B, A the list A, C, B becomes B, A, C.
QStringList semaSirasiyla(QStringList tablolar)
{
    const QStringList sira =
        VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->AlaniIcerenTabloListesi({u"FIRMA_KODU"_s}) : QStringList();
    std::stable_sort(tablolar.begin(), tablolar.end(), [&sira](const QString &a, const QString &b) {
        const qsizetype ia = sira.indexOf(a), ib = sira.indexOf(b);
        // Exactly one of the two is unknown to the design (index -1); the known one goes first.
        if ((ia < 0) != (ib < 0))
            return ia >= 0;
        return ia >= 0 ? ia < ib : a < b;
    });
    return tablolar;
}

// Tells whether a table keeps its rows by year, which decides in FirmaSil whether it can be
// deleted from.
bool yilAlaniVar(TVeritabani *vt, TTransaction *t, const QString &tablo)
{
    TSorgu s(vt, t);
    s.SetSQL(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABLO AND "
             u"RDB$FIELD_NAME = 'YIL'"_s);
    s.ParamByName(u"TABLO"_s).SetValue(tablo);
    s.ExecQuery();
    return s.Value(0).toInt() > 0;
}

// An empty name means the default backup folder; a given folder is created when it does not exist
// yet.
QString yedekKlasoru(const QString &klasor)
{
    if (klasor.isEmpty())
        return FirmaYedekKlasoru();
    QDir().mkpath(klasor);
    return klasor;
}

// Backs up each year under a name of its own moment, so that no earlier backup is replaced.
QString yillariYedekle(const QString &kod, const QList<int> &yillar, const QString &klasor, QStringList &dosyalar)
{
    // Taken once before the loop, so the files of one run share the same stamp. A default name
    // X.FYD becomes X_20240131_101500123.FYD, down to the millisecond.
    const QString an = QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmsszzz"_s);
    for (int yil : yillar) {
        const QString ad = FirmaYedegiVarsayilanAdi(kod, yil).replace(u".FYD"_s, u"_%1.FYD"_s.arg(an));
        const QString dosya = QDir(yedekKlasoru(klasor)).filePath(ad);
        // The first failure ends the run. Both operations call this before their first write,
        // which is what makes the message's "no record was changed" true; backups already written
        // stay listed in dosyalar.
        const TFirmaYedekSonucu y = FirmaYiliniYedekle(kod, yil, dosya);
        if (!y)
            return u"%1 firmasının %2 yılı yedeklenemedi; hiçbir kayıt değiştirilmedi.\n%3"_s.arg(kod).arg(yil).arg(
                y.Hata);
        dosyalar << dosya;
    }
    return QString();
}

// Runs one statement inside the caller's transaction and gives the number of rows it touched;
// nothing is confirmed here.
qint64 etkilenen(TTransaction &islem, const QString &sql, const TSqlParametreleri &p)
{
    TSorgu s(veritabani(), &islem);
    s.SetSQL(sql);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    return s.RowsAffected();
}

QString veritabaniMesaji(const std::exception &e)
{
    return QString::fromUtf8(e.what()).trimmed();
}

} // namespace

QStringList FirmaKoduTasiyanTablolar(TVeritabani *Vt, TTransaction *Islem)
{
    QStringList tablolar;
    for (const auto &[tablo, alan] : alanliTablolar(Vt, Islem, {u"FIRMA_KODU"_s}))
        tablolar << tablo;
    return semaSirasiyla(tablolar);
}

// Years in ascending order, taken from the firm list. An empty result is how both checks recognise
// a code that the list does not have.
QList<int> FirmaYillari(const QString &FirmaKodu)
{
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT DISTINCT YIL FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU ORDER BY YIL"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(katla(FirmaKodu));
    r.Execute();
    QList<int> yillar;
    for (r.First(); !r.Eof(); r.Next())
        yillar << r.FieldByName(u"YIL"_s).toInt();
    r.Close();
    return yillar;
}

QString FirmaYilKlasoru(const QString &VeriKlasoru, int Yil, const QString &FirmaKodu)
{
    // Without a data folder the path would become relative, such as 2024/AB1 under the current
    // directory. The empty answer makes the caller skip the folder instead.
    if (VeriKlasoru.trimmed().isEmpty())
        return QString();
    return QDir(VeriKlasoru).filePath(u"%1/%2"_s.arg(Yil).arg(FirmaKodu));
}

// The tests on the texts alone come first, and the database is asked only when they pass. Both
// codes are folded, so "ab1" to "AB1" counts as the same code.
QString FirmaKoduDegisimiHatasi(const QString &EskiKod, const QString &YeniKod)
{
    const QString eski = katla(EskiKod), yeni = katla(YeniKod);
    if (eski.isEmpty())
        return u"Kodu değiştirilecek firmayı seçiniz."_s;
    if (const QString h = FirmaKoduHatasi(yeni); !h.isEmpty())
        return h;
    if (eski == yeni)
        return u"Yeni firma kodu eskisiyle aynı."_s;
    try {
        if (FirmaYillari(eski).isEmpty())
            return u"%1 kodlu firma firma listesinde yok."_s.arg(eski);
        // Used for reading only and left without Onayla.
        TFirmaYazmaIslemi islem;
        // A code the activity log alone remembers (a deleted firm's) is free: the log tells what was done.
        for (const QString &tablo : FirmaKoduTasiyanTablolar(veritabani(), &islem.Islem()))
            if (tablo != kKayitGunlugu &&
                islem
                    .Tek(u"SELECT FIRST 1 1 FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU"_s.arg(tablo),
                         {{u"FIRMA_KODU"_s, yeni}})
                    .isValid())
                return u"%1 kodu başka bir firmada kullanılıyor; firma kodu değiştirilmedi."_s.arg(yeni);
    } catch (const std::exception &e) {
        // A database error counts as a refusal: the change does not start unless the new code was
        // shown to be free.
        return u"Firma kodu denetlenemedi: %1"_s.arg(veritabaniMesaji(e));
    }
    return QString();
}

TFirmaIslemSonucu FirmaKoduDegistir(const QString &EskiKod, const QString &YeniKod, const QString &Klasor)
{
    TFirmaIslemSonucu sonuc;
    sonuc.Hata = FirmaKoduDegisimiHatasi(EskiKod, YeniKod);
    if (!sonuc.Hata.isEmpty())
        return sonuc;
    const QString eski = katla(EskiKod), yeni = katla(YeniKod);
    // Read while the rows still carry the old code; after the update a query by that code would
    // find no year to back up or rename.
    const QList<int> yillar = FirmaYillari(eski);

    // Folders first checked, so that a taken name refuses before anything is written.
    QList<QPair<QString, QString>> klasorler;
    // Only years that have a folder are put on the list. One target that already exists refuses
    // the whole change, before backups and updates.
    for (int yil : yillar) {
        const QString kaynak = FirmaYilKlasoru(VeriKlasoru(), yil, eski);
        if (kaynak.isEmpty() || !QFileInfo(kaynak).isDir())
            continue;
        const QString hedef = FirmaYilKlasoru(VeriKlasoru(), yil, yeni);
        if (QFileInfo::exists(hedef)) {
            sonuc.Hata = u"%1 klasörü zaten var; firma kodu değiştirilmedi."_s.arg(QDir::toNativeSeparators(hedef));
            return sonuc;
        }
        klasorler.append({kaynak, hedef});
    }

    sonuc.Hata = yillariYedekle(eski, yillar, Klasor, sonuc.Yedekler);
    if (!sonuc.Hata.isEmpty())
        return sonuc;

    // Holds only the renames that succeeded, in their order, so the undo touches nothing else.
    QList<QPair<QString, QString>> tasinanlar;
    const auto klasorleriGeriAl = [&tasinanlar] {
        // Undone from the last to the first. A folder that cannot be renamed back is logged and
        // the loop goes on with the rest.
        for (auto i = tasinanlar.crbegin(); i != tasinanlar.crend(); ++i)
            if (!QDir().rename(i->second, i->first))
                qCWarning(lcFirmaKodu) << "folder could not be renamed back:" << i->second << "->" << i->first;
        tasinanlar.clear();
    };
    try {
        TFirmaYazmaIslemi islem;
        TVeritabani *vt = veritabani();
        const TSqlParametreleri p{{u"ESKI"_s, eski}, {u"YENI"_s, yeni}};
        // The activity log is not skipped here, unlike in a deletion, so its rows follow the firm
        // to the new code as well.
        for (const QString &tablo : FirmaKoduTasiyanTablolar(vt, &islem.Islem())) {
            const qint64 n =
                etkilenen(islem.Islem(), u"UPDATE %1 SET FIRMA_KODU = :YENI WHERE FIRMA_KODU = :ESKI"_s.arg(tablo), p);
            sonuc.DegisenKayit += n;
            // The comparison adds 1 for a table with at least one changed row. Tables with 5, 0
            // and 2 rows give 7 records and 2 tables.
            sonuc.DegisenTablo += n > 0;
        }
        QStringList adlayanlar;
        for (const char *alan : kFirmaAdlayanAlanlar)
            adlayanlar << QString::fromLatin1(alan);
        // These columns may name the firm in rows that belong to other firms, so each is matched
        // by its own value and not by FIRMA_KODU. They add to the record count but not to the
        // table count.
        for (const auto &[tablo, alan] : alanliTablolar(vt, &islem.Islem(), adlayanlar))
            sonuc.DegisenKayit +=
                etkilenen(islem.Islem(), u"UPDATE %1 SET %2 = :YENI WHERE %2 = :ESKI"_s.arg(tablo, alan), p);

        // The folders move after all updates and before Onayla. A failing update thus leaves them
        // untouched, and a failing rename stops the change while the updates are still
        // unconfirmed.
        for (const auto &[kaynak, hedef] : std::as_const(klasorler)) {
            QDir().mkpath(QFileInfo(hedef).path());
            if (!QDir().rename(kaynak, hedef))
                throw std::runtime_error(
                    u"%1 klasörü yeniden adlandırılamadı"_s.arg(QDir::toNativeSeparators(kaynak)).toStdString());
            tasinanlar.append({kaynak, hedef});
        }
        // Inside the try block on purpose: if confirming throws, the folders are renamed back as
        // well.
        islem.Onayla();
    } catch (const std::exception &e) {
        klasorleriGeriAl();
        sonuc.Hata = u"Firma kodu değiştirilemedi; hiçbir kayıt değiştirilmedi.\n%1"_s.arg(veritabaniMesaji(e));
        return sonuc;
    }
    qCInfo(lcFirmaKodu) << "firm code" << eski << "changed to" << yeni << ":" << sonuc.DegisenKayit << "rows";
    return sonuc;
}

// Returns the first reason against the deletion, or an empty text. The typed code is compared
// last, so a wrong firm or year is reported before the user is asked to type anything.
QString FirmaSilmeHatasi(const QString &FirmaKodu, int Yil, const QString &Onay)
{
    const QString kod = katla(FirmaKodu);
    if (kod.isEmpty())
        return u"Silinecek firmayı seçiniz."_s;
    // The rest of the program works with the global Firma, whose records must not disappear under
    // it.
    if (kod == katla(Firma.GercekKod))
        return u"Çalışılan firma silinemez; önce başka bir firma seçiniz."_s;
    try {
        const QList<int> yillar = FirmaYillari(kod);
        if (yillar.isEmpty())
            return u"%1 kodlu firma firma listesinde yok."_s.arg(kod);
        // Year 0 stands for all years and is not looked up.
        if (Yil != 0 && !yillar.contains(Yil))
            return u"%1 kodlu firmanın %2 yılı kaydı yok."_s.arg(kod).arg(Yil);
    } catch (const std::exception &e) {
        return u"Firma denetlenemedi: %1"_s.arg(veritabaniMesaji(e));
    }
    // Both sides are folded, so case and outer blanks do not matter: " ab1" confirms AB1.
    if (katla(Onay) != kod)
        return u"Silmeyi onaylamak için firma kodunu (%1) yazınız."_s.arg(kod);
    return QString();
}

TFirmaIslemSonucu FirmaSil(const QString &FirmaKodu, int Yil, const QString &Onay, const QString &Klasor)
{
    TFirmaIslemSonucu sonuc;
    sonuc.Hata = FirmaSilmeHatasi(FirmaKodu, Yil, Onay);
    if (!sonuc.Hata.isEmpty())
        return sonuc;
    const QString kod = katla(FirmaKodu);
    // Fixed once and used for both backup and deletion, so a year added in between is not deleted
    // without a backup.
    const QList<int> yillar = Yil == 0 ? FirmaYillari(kod) : QList<int>{Yil};
    sonuc.Hata = yillariYedekle(kod, yillar, Klasor, sonuc.Yedekler);
    if (!sonuc.Hata.isEmpty())
        return sonuc;
    try {
        TFirmaYazmaIslemi islem;
        TVeritabani *vt = veritabani();
        for (const QString &tablo : FirmaKoduTasiyanTablolar(vt, &islem.Islem())) {
            // The deletion selects by firm and year, so a table without YIL is passed over. Its
            // rows for the firm stay even when all years are deleted.
            if (tablo == kKayitGunlugu || !yilAlaniVar(vt, &islem.Islem(), tablo))
                continue;
            // Summed over the years before counting, so a table counts once: 4 rows in 2022 and 6
            // in 2023 give 10 records and 1 table.
            qint64 n = 0;
            for (int yil : yillar)
                n += etkilenen(islem.Islem(),
                               u"DELETE FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"_s.arg(tablo),
                               {{u"FIRMA_KODU"_s, kod}, {u"YIL"_s, yil}});
            sonuc.DegisenKayit += n;
            sonuc.DegisenTablo += n > 0;
        }
        // One confirmation for all tables and years together, so a failure in a later table does
        // not leave a year half deleted.
        islem.Onayla();
    } catch (const std::exception &e) {
        sonuc.Hata = u"Firma silinemedi; hiçbir kayıt silinmedi.\n%1"_s.arg(veritabaniMesaji(e));
        return sonuc;
    }
    qCInfo(lcFirmaKodu) << "firm" << kod << "deleted, years" << yillar << ":" << sonuc.DegisenKayit << "rows";
    return sonuc;
}
