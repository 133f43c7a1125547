/*
 * Reads voucher lines and export or import files from the database, pairs them by file number and
 * turns them into lists and the table models that show them. A list preparation checks its period,
 * queries for the current firm, maps rows through satirOku or dosyaOku, computes amounts in
 * integer arithmetic and hands its result over once it is complete, so a failure leaves the
 * caller's list as it was. Saving and deleting a file run in a write transaction of their own. The
 * shared state is the global Firma, whose code and year scope the queries, and the default
 * database.
 */
#include "ledger/IhracatListeleri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/Entegrasyon.h"
#include "rates/DovizKurlari.h"

#include <QDateTime>

#include <cmath>
#include <exception>
#include <map>

namespace {

using i128 = __int128;

// Narrows a 128-bit intermediate to the 64-bit raw value of a Currency. Products are formed in
// i128 because the product of two raw values can leave the 64-bit range long before the division
// brings the result back into it.
Currency hamdan(i128 ham)
{
    // Throwing instead of wrapping keeps a wrong amount out of a list. overflow_error derives from
    // std::exception, so the catch blocks of the preparations turn it into an error message.
    if (ham > i128(INT64_MAX) || ham < i128(INT64_MIN))
        throw std::overflow_error("Currency");
    return Currency::HamDegerden(qint64(ham));
}

// a / b rounded half away from zero
i128 bol(i128 a, i128 b)
{
    // C++ division truncates toward zero, so half the divisor is added first, on the side of the
    // result's sign: 5/2 gives (5+1)/2 = 3 and -5/2 gives (-5-1)/2 = -3. b must not be 0.
    const i128 y = b / 2;
    return (a < 0) != (b < 0) ? (a - y) / b : (a + y) / b;
}

// Turns a percentage into an integer with four decimals so that the arithmetic after it is exact:
// 18 becomes 180000 and 0.5 becomes 5000. llround absorbs the binary error of the double, which a
// plain cast would cut downwards. A rate below 0.00005 becomes 0.
i128 oranHam(double oran)
{
    return i128(std::llround(oran * double(Currency::Olcek)));
}

// NULL reads as empty text, so callers test isEmpty() alone. The trim matters for the texts used
// as map keys and prefixes later: padding would make equal numbers differ.
QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

// NULL becomes an invalid QDate, which the date helpers below show as blank and which the
// comparisons have to test for.
QDate tarih(const QVariant &v)
{
    return v.isNull() ? QDate() : DegeriTariheCevir(v).date();
}

// An invalid date gives empty text here, so it can be put into keys and descriptions without a
// check.
QString kisaTarih(const QDate &t)
{
    return t.isValid() ? TarihiKisaMetneCevir(t) : QString();
}

// The line's columns, with its product, current account, account and that account's VAT account, and the file of
// its exit number (as F, U, C, H, K, D); every join within the firm and year.
const char *const kSatirSecimi =
    "SELECT F.ID, F.FIS_NO, F.TARIH, F.BELGE_TARIHI, F.BELGE_NO, F.BELGE_ACIKLAMA, F.VERGI_TC_NO, F.ACIKLAMA, "
    "F.HESAP_KODU, F.URUN_KODU, F.MIKTAR_BORC, F.MIKTAR_ALACAK, F.MIKTAR, F.BORC, F.ALACAK, F.DOVIZ_MIKTAR, "
    "F.DOVIZ_KODU, F.DOVIZ_KURU, F.GCB_TESCIL_NO, F.GGB_TESCIL_NO, "
    "U.URUN_ADI, U.GTIP_NO, U.GUMRUK_OLCU, C.UNVANI, H.HESAP_ADI, H.KDV, H.KDV_TUR_KODU, K.ID, K.KDV, "
    "D.ID, D.DOSYA_NO, D.BEYAN_TESCIL_NO, D.BEYAN_TURU, D.ACIKLAMA, D.DOSYA_TURU, D.FATURA_TARIHI, D.FATURA_SERI, "
    "D.FATURA_NO, D.BEYAN_TARIHI, D.CIKIS_TARIHI, D.DOVIZ_CINSI, D.FATURA_BEDELI, D.ISLEM_TURU, "
    "D.IHRACKAYDI_FATURA_TARIHI, D.NET_AGIRLIK, D.BRUT_AGIRLIK "
    "FROM PEL_MUH_FIS F "
    "LEFT JOIN PEL_URUN_TANIMLARI U ON U.FIRMA_KODU=F.FIRMA_KODU AND U.YIL=F.YIL AND U.URUN_KODU=F.URUN_KODU "
    "LEFT JOIN PEL_CARILER C ON C.FIRMA_KODU=F.FIRMA_KODU AND C.YIL=F.YIL AND C.VERGI_TC_NO=F.VERGI_TC_NO "
    "LEFT JOIN PEL_MUH_HESAP_PLANI H ON H.FIRMA_KODU=F.FIRMA_KODU AND H.YIL=F.YIL AND H.HESAP_KODU=F.HESAP_KODU "
    "LEFT JOIN PEL_MUH_HESAP_PLANI K ON K.FIRMA_KODU=F.FIRMA_KODU AND K.YIL=F.YIL AND K.HESAP_KODU=H.KDV_HESAP_KODU ";

// The file join: LEFT keeps lines without a file, INNER only those of a file; the refund lists take files of the
// firm of any year.
QString dosyaBirlesimi(bool sadeceDosyali, bool yilli)
{
    // The year condition sits in the ON clause, so with LEFT a line whose file belongs to another
    // year is kept, without file columns. A condition on D in the WHERE clause would drop such a
    // line again. The blank at the end of the year text separates it from the following AND.
    return QStringLiteral("%1 JOIN PEL_IRCACATITHALATDOSYA D ON D.FIRMA_KODU=F.FIRMA_KODU %2AND "
                          "D.DOSYA_NO=F.GCB_TESCIL_NO ")
        .arg(sadeceDosyali ? QStringLiteral("INNER") : QStringLiteral("LEFT"),
             yilli ? QStringLiteral("AND D.YIL=F.YIL ") : QString());
}

// Copies one row of kSatirSecimi by position: the indexes 0 to 45 must stay in step with the
// column order there, and a column inserted in the middle shifts those after it. The file columns
// are read only when a file was joined.
TIhracatSatiri satirOku(TSorgu *q)
{
    TIhracatSatiri s;
    s.SatirId = q->Value(0).toInt();
    s.FisNo = DegeriParayaCevir(q->Value(1));
    s.FisTarihi = tarih(q->Value(2));
    s.BelgeTarihi = tarih(q->Value(3));
    s.BelgeNo = metin(q->Value(4));
    s.BelgeAciklama = metin(q->Value(5));
    s.VergiTcNo = metin(q->Value(6));
    s.Aciklama = metin(q->Value(7));
    s.HesapKodu = metin(q->Value(8));
    s.UrunKodu = metin(q->Value(9));
    // The debit quantity is what came in and the credit quantity what went out; Miktar is the
    // table's own third quantity column, not a sum of the two made here.
    s.GirenMiktar = q->Value(10).toDouble();
    s.CikanMiktar = q->Value(11).toDouble();
    s.Miktar = q->Value(12).toDouble();
    s.Borc = DegeriParayaCevir(q->Value(13));
    s.Alacak = DegeriParayaCevir(q->Value(14));
    s.DovizMiktar = DegeriParayaCevir(q->Value(15));
    s.DovizKodu = metin(q->Value(16));
    s.DovizKuru = DegeriParayaCevir(q->Value(17));
    s.GcbTescilNo = metin(q->Value(18));
    s.GgbTescilNo = metin(q->Value(19));
    s.UrunAdi = metin(q->Value(20));
    s.GtipNo = metin(q->Value(21));
    s.GumrukOlcu = metin(q->Value(22));
    s.CariUnvani = metin(q->Value(23));
    s.HesapAdi = metin(q->Value(24));
    // Two rates are kept apart: this one stands on the line's own account and serves when that
    // account is itself a VAT account, while KdvOrani below comes from the VAT account the line's
    // account points to.
    s.HesapKdvOrani = q->Value(25).toDouble();
    s.KdvTurKodu = metin(q->Value(26));
    // The ID of the joined row tells a missing VAT account from one whose rate is 0, as both leave
    // KdvOrani at 0.
    s.KdvHesabiVar = !q->Value(27).isNull();
    s.KdvOrani = q->Value(28).toDouble();
    // The file's ID is tested because its other columns may be NULL in an existing file too.
    s.DosyaVar = !q->Value(29).isNull();
    if (s.DosyaVar) {
        s.DosyaNo = metin(q->Value(30));
        s.BeyanTescilNo = metin(q->Value(31));
        s.BeyanTuru = metin(q->Value(32));
        s.DosyaAciklama = metin(q->Value(33));
        s.DosyaTuru = q->Value(34).toInt();
        s.FaturaTarihi = tarih(q->Value(35));
        s.FaturaSeri = metin(q->Value(36));
        // A missing invoice number stays empty text; toLongLong on NULL would show it as "0".
        s.FaturaNo = q->Value(37).isNull() ? QString() : QString::number(q->Value(37).toLongLong());
        s.BeyanTarihi = tarih(q->Value(38));
        s.CikisTarihi = tarih(q->Value(39));
        s.DosyaDovizCinsi = metin(q->Value(40));
        s.FaturaBedeli = DegeriParayaCevir(q->Value(41));
        s.DosyaIslemTuru = metin(q->Value(42));
        s.IhracKaydiFaturaTarihi = tarih(q->Value(43));
        s.NetAgirlik = DegeriParayaCevir(q->Value(44));
        s.BrutAgirlik = DegeriParayaCevir(q->Value(45));
    }
    // Must come after the fields are filled, as it derives the line's amounts from the account
    // code, the debit, the credit and both rates. It may throw on overflow, which ends the whole
    // read.
    s.Hesapla();
    return s;
}

// Runs the line query with the file join and the condition, the firm and year set, and the dates when the text
// names them.
std::vector<TIhracatSatiri> satirlariOku(const QString &birlesim, const QString &kosul, const QString &sira,
                                         const QDate &bas, const QDate &bit, const QString &dosyaNo = QString())
{
    // The text is put together as selection, join, condition and order. The condition follows an
    // AND, so it must not begin with one, and an OR inside it needs its own parentheses or it
    // would escape the firm and year filter.
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QString::fromLatin1(kSatirSecimi) + birlesim +
           QStringLiteral("WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND ") + kosul + QStringLiteral(" ORDER BY ") +
           sira);
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
    // The parameters are looked for in the join and the condition but not in the order text, so a
    // parameter there would stay unbound.
    const QString hepsi = birlesim + kosul;
    if (hepsi.contains(QLatin1String(":TARIH1")))
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(bas);
    if (hepsi.contains(QLatin1String(":TARIH2")))
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(bit);
    // The file number may be handed over without being used: it is bound only when the condition
    // names :DOSYANO.
    if (hepsi.contains(QLatin1String(":DOSYANO")))
        r.ParamByName(QStringLiteral("DOSYANO")).SetValue(dosyaNo);
    r.Execute();
    std::vector<TIhracatSatiri> sonuc;
    // Rows are converted while the query is open. An exception from satirOku leaves the function
    // with the partial list, so callers get all rows or none.
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        sonuc.push_back(satirOku(q));
    r.Close();
    return sonuc;
}

// Keeps the lines that carry a product. NULL and blank codes are both ruled out, as either can
// stand for no product.
const QString kUrunlu = QStringLiteral("F.URUN_KODU IS NOT NULL AND TRIM(F.URUN_KODU)<>''");

// Called from the catch blocks: names the list that failed, adds the exception's text as UTF-8,
// and returns what ListeHatasi returns as the preparation's own result.
bool hazirlikHatasi(QString *Hata, const QString &liste, const std::exception &e)
{
    return ListeHatasi(Hata, QStringLiteral("%1 hazırlanamadı.\n%2").arg(liste, QString::fromUtf8(e.what())));
}

// The period form of a date, year then month: 5 March 2024 gives "202403". An invalid date gives
// empty text.
QString yilAy(const QDate &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyyMM")) : QString();
}

// A quantity of 0 shows as an empty cell, which keeps the in and out columns readable when a line
// has one of the two.
QString miktarMetni(double m)
{
    return m == 0 ? QString() : ReeliMetneCevir(m);
}

} // namespace

// The 4 in the format is the number of decimals. Rates and weights go through here because
// rounding them to two places would hide digits that Currency carries.
QString DortHaneliMetin(Currency c)
{
    return ParaMetni(c, 0, {true, true, {}, 4});
}

// ---- the files ----

namespace {

// One column list for the single read, the file list and the selection list. dosyaOku reads it by
// position, so a change here needs the same change of its indexes.
const char *const kDosyaAlanlari =
    "ID, DOSYA_NO, BEYAN_TESCIL_NO, ACIKLAMA, BEYAN_TURU, DOSYA_TURU, FATURA_TARIHI, FATURA_SERI, FATURA_NO, "
    "BEYAN_TARIHI, CIKIS_TARIHI, DOVIZ_CINSI, DOVIZ_KURU, FATURA_BEDELI, IHRACKAYDI_FATURA_TARIHI, "
    "IHRACKAYDI_FATURA_NO, ISLEM_TURU, NET_AGIRLIK, DURUMU, YUKLENILEN_DURUMU, BRUT_AGIRLIK";

// Maps one row of kDosyaAlanlari, indexes 0 to 20. The same function fills the edit form's struct
// and the list rows, so both see the same handling of NULL.
TIhracatDosyasi dosyaOku(TSorgu *q)
{
    TIhracatDosyasi d;
    d.Id = q->Value(0).toInt();
    d.DosyaNo = metin(q->Value(1));
    d.BeyanTescilNo = metin(q->Value(2));
    d.Aciklama = metin(q->Value(3));
    d.BeyanTuru = metin(q->Value(4));
    d.DosyaTuru = q->Value(5).toInt();
    d.FaturaTarihi = tarih(q->Value(6));
    d.FaturaSeri = metin(q->Value(7));
    // Empty text stands for NULL, and IhracatDosyasiKaydet writes empty text back as NULL, so a
    // file without an invoice number survives reading and saving unchanged.
    d.FaturaNo = q->Value(8).isNull() ? QString() : QString::number(q->Value(8).toLongLong());
    d.BeyanTarihi = tarih(q->Value(9));
    d.CikisTarihi = tarih(q->Value(10));
    d.DovizCinsi = metin(q->Value(11));
    d.DovizKuru = DegeriParayaCevir(q->Value(12));
    d.DovizDegeri = DegeriParayaCevir(q->Value(13));
    d.IhracKaydiFaturaTarihi = tarih(q->Value(14));
    d.IhracKaydiFaturaNo = metin(q->Value(15));
    d.IslemTuru = metin(q->Value(16));
    d.NetAgirlik = DegeriParayaCevir(q->Value(17));
    d.Durumu = q->Value(18).toInt();
    // A row without this status counts as 1; toInt on NULL would give 0 instead.
    d.YuklenilenDurumu = q->Value(19).isNull() ? 1 : q->Value(19).toInt();
    d.BrutAgirlik = DegeriParayaCevir(q->Value(20));
    // The lira value is computed at reading and is not among the columns written back. 100.00 at a
    // rate of 32.5000 gives 3250.00. A product beyond the range throws and fails the read.
    d.TlTutari = TutarCarp(d.DovizDegeri, d.DovizKuru);
    return d;
}

// Gives a null pointer while there is no data module; the save and the delete test for it before
// they open a transaction.
TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// Rolls back a transaction that is still open. A database error during the rollback is swallowed,
// so the caller can go on to report the fault that led here.
void geriAl(TTransaction &t)
{
    try {
        if (t.Active())
            t.Rollback();
    } catch (const TVeritabaniHatasi &) {
    }
}

// A date that DonemSiniriVar does not accept is stored as NULL, not as an invalid date value.
QVariant tarihDegeri(const QDate &t)
{
    return DonemSiniriVar(t) ? QVariant(t) : QVariant();
}

} // namespace

// Finds the file by ID within the firm, without regard to the year. Dosya is written only when a
// row was found and read completely; on a failure the caller keeps what it had.
bool IhracatDosyasiOku(int Id, TIhracatDosyasi &Dosya, QString *Hata)
{
    try {
        TSorguCalistir r(QStringLiteral("PEL_IRCACATITHALATDOSYA"), dtQuery);
        r.Ekle(QStringLiteral("SELECT %1 FROM PEL_IRCACATITHALATDOSYA WHERE ID=:ID AND FIRMA_KODU=:FIRMA_KODU")
                   .arg(QString::fromLatin1(kDosyaAlanlari)));
        r.ParamByName(QStringLiteral("ID")).SetValue(Id);
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.Execute();
        TSorgu *q = r.Query();
        // The answer is kept in a variable so that the query can be closed before the result is
        // judged.
        const bool var = q->Open() && !q->Eof();
        if (var)
            Dosya = dosyaOku(q);
        r.Close();
        if (!var)
            return ListeHatasi(Hata, QStringLiteral("Dosya bulunamadı; başka bir kullanıcı silmiş olabilir."));
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Dosya okunamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

// Inserts a file when Dosya.Id is 0 and updates it otherwise. The order is: check the fields,
// refuse a number already in use, move the voucher lines to a changed number, write the row, fetch
// a new ID, commit. The transaction covers all the database steps, so the lines and the file
// change together or not at all.
bool IhracatDosyasiKaydet(TIhracatDosyasi &Dosya, QString *Hata)
{
    if (Firma.GercekKod.trimmed().isEmpty())
        return ListeHatasi(Hata, QStringLiteral("Önce bir firma seçiniz."));
    // The trimmed number is written back into the caller's struct, even if the save is refused
    // later. The checks and queries below rely on it being trimmed.
    Dosya.DosyaNo = Dosya.DosyaNo.trimmed();
    // The seven kinds are the ones DosyaTuruAdi and DosyaTuruBuyukAdi have names for; a new kind
    // needs all three places.
    if (Dosya.DosyaTuru < 1 || Dosya.DosyaTuru > 7)
        return ListeHatasi(Hata, QStringLiteral("Dosya Türü boş olamaz."));
    if (Dosya.DosyaNo.isEmpty())
        return ListeHatasi(Hata, QStringLiteral("Dosya No boş olamaz."));
    // The exit date is mandatory because the file lists select by it: a NULL date satisfies no
    // BETWEEN, so such a file would not appear in them.
    if (!DonemSiniriVar(Dosya.CikisTarihi))
        return ListeHatasi(Hata, QStringLiteral("Gümrük Çıkış Tarihi boş olamaz."));
    TVeritabani *vt = veritabani();
    if (!vt)
        return ListeHatasi(Hata, QStringLiteral("Veritabanı bağlantısı yok; dosya kaydedilemedi."));
    // With nowait a row locked by another user raises an error at once instead of blocking the
    // screen. read_committed with rec_version reads the latest committed version of a row, even
    // while another transaction is changing it.
    TTransaction t(vt, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
                        QStringLiteral("read_committed")});
    // For statements that name both :FIRMA and :YIL. The read of the old number has no :YIL and
    // therefore sets its firm itself.
    const auto kapsam = [](TSorgu &s) {
        s.ParamByName(QStringLiteral("FIRMA")).SetValue(Firma.GercekKod.trimmed());
        s.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
    };
    // For refusals found inside the transaction: rolls back first, then reports, so no transaction
    // stays open behind the message.
    const auto reddet = [&](const QString &m) {
        geriAl(t);
        return ListeHatasi(Hata, m);
    };
    try {
        {
            TSorgu s(vt, &t);
            // The number must be unique within firm and year; the same number in another year is
            // allowed. ID<>:ID keeps an existing file from colliding with itself. TRIM on the
            // stored side finds padded numbers, matching the trimmed one in Dosya.
            s.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU=:FIRMA AND "
                                    "YIL=:YIL AND TRIM(DOSYA_NO)=:NO AND ID<>:ID"));
            kapsam(s);
            s.ParamByName(QStringLiteral("NO")).SetValue(Dosya.DosyaNo);
            s.ParamByName(QStringLiteral("ID")).SetValue(Dosya.Id);
            s.ExecQuery();
            if (!s.Eof())
                return reddet(QStringLiteral("%1 numaralı dosya zaten kayıtlı.").arg(Dosya.DosyaNo));
        }
        if (Dosya.Id != 0) {
            // The old number has to be read before the UPDATE below, which overwrites it.
            QString eski;
            {
                TSorgu s(vt, &t);
                s.SetSQL(QStringLiteral("SELECT DOSYA_NO, BEYAN_TESCIL_NO FROM PEL_IRCACATITHALATDOSYA WHERE ID=:ID "
                                        "AND FIRMA_KODU=:FIRMA"));
                s.ParamByName(QStringLiteral("ID")).SetValue(Dosya.Id);
                s.ParamByName(QStringLiteral("FIRMA")).SetValue(Firma.GercekKod.trimmed());
                s.ExecQuery();
                if (s.Eof())
                    return reddet(QStringLiteral("Dosya bulunamadı; başka bir kullanıcı silmiş olabilir."));
                // a file kept without a number was known to its lines by its registration number
                eski = metin(s.Value(0));
                // If both numbers are blank, eski stays empty and no line is moved; otherwise
                // lines without any file number could be tied to this file.
                if (eski.isEmpty())
                    eski = metin(s.Value(1));
            }
            // the lines find their file by its number: they follow it, in the file's own transaction
            if (!eski.isEmpty() && eski != Dosya.DosyaNo)
                FisDosyaNumaralariniGuncelle(*vt, t, Firma.GercekKod.trimmed(), qint32(Firma.Yil), eski,
                                             Dosya.DosyaNo);
        }
        TSorgu s(vt, &t);
        // Both texts share their parameter names, so one block of bindings serves them. An update
        // also sets YIL to the current year. Its WHERE includes the firm, so an ID of another firm
        // changes nothing.
        s.SetSQL(
            Dosya.Id == 0
                ? QStringLiteral("INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, BEYAN_TESCIL_NO, "
                                 "ACIKLAMA, BEYAN_TURU, DOSYA_TURU, FATURA_TARIHI, FATURA_SERI, FATURA_NO, "
                                 "BEYAN_TARIHI, CIKIS_TARIHI, DOVIZ_CINSI, DOVIZ_KURU, FATURA_BEDELI, "
                                 "YUKLENILEN_DURUMU, ISLEM_TURU, DURUMU, IHRACKAYDI_FATURA_TARIHI, "
                                 "IHRACKAYDI_FATURA_NO, BRUT_AGIRLIK, NET_AGIRLIK) VALUES (:FIRMA, :YIL, :NO, "
                                 ":TESCIL, :ACIKLAMA, :BEYAN, :TUR, :FTARIH, :SERI, :FNO, :BTARIH, :CTARIH, "
                                 ":DOVIZ, :KUR, :BEDEL, :YUK, :ISLEM, :DURUM, :ITARIH, :INO, :BRUT, :NET)")
                : QStringLiteral("UPDATE PEL_IRCACATITHALATDOSYA SET YIL=:YIL, DOSYA_NO=:NO, BEYAN_TESCIL_NO=:TESCIL, "
                                 "ACIKLAMA=:ACIKLAMA, BEYAN_TURU=:BEYAN, DOSYA_TURU=:TUR, FATURA_TARIHI=:FTARIH, "
                                 "FATURA_SERI=:SERI, FATURA_NO=:FNO, BEYAN_TARIHI=:BTARIH, CIKIS_TARIHI=:CTARIH, "
                                 "DOVIZ_CINSI=:DOVIZ, DOVIZ_KURU=:KUR, FATURA_BEDELI=:BEDEL, "
                                 "YUKLENILEN_DURUMU=:YUK, ISLEM_TURU=:ISLEM, DURUMU=:DURUM, "
                                 "IHRACKAYDI_FATURA_TARIHI=:ITARIH, IHRACKAYDI_FATURA_NO=:INO, BRUT_AGIRLIK=:BRUT, "
                                 "NET_AGIRLIK=:NET WHERE ID=:ID AND FIRMA_KODU=:FIRMA"));
        kapsam(s);
        const auto p = [&s](const char *ad, const QVariant &v) { s.ParamByName(QString::fromLatin1(ad)).SetValue(v); };
        // :ID occurs in the UPDATE text alone; the INSERT leaves the ID out.
        if (Dosya.Id != 0)
            p("ID", Dosya.Id);
        p("NO", Dosya.DosyaNo);
        p("TESCIL", Dosya.BeyanTescilNo.trimmed());
        p("ACIKLAMA", Dosya.Aciklama.trimmed());
        p("BEYAN", Dosya.BeyanTuru);
        p("TUR", Dosya.DosyaTuru);
        p("FTARIH", tarihDegeri(Dosya.FaturaTarihi));
        p("SERI", Dosya.FaturaSeri.trimmed());
        // Empty text goes in as NULL; converted as a number it would become 0 and come back as
        // invoice number "0".
        p("FNO", Dosya.FaturaNo.trimmed().isEmpty() ? QVariant() : QVariant(Dosya.FaturaNo.trimmed().toLongLong()));
        p("BTARIH", tarihDegeri(Dosya.BeyanTarihi));
        p("CTARIH", tarihDegeri(Dosya.CikisTarihi));
        p("DOVIZ", Dosya.DovizCinsi);
        // fromValue passes the Currency itself inside the QVariant, without a detour over double
        // that could change the last decimal.
        p("KUR", QVariant::fromValue(Dosya.DovizKuru));
        p("BEDEL", QVariant::fromValue(Dosya.DovizDegeri));
        p("YUK", Dosya.YuklenilenDurumu);
        p("ISLEM", Dosya.IslemTuru);
        p("DURUM", Dosya.Durumu);
        p("ITARIH", tarihDegeri(Dosya.IhracKaydiFaturaTarihi));
        p("INO", Dosya.IhracKaydiFaturaNo.trimmed());
        p("BRUT", QVariant::fromValue(Dosya.BrutAgirlik));
        p("NET", QVariant::fromValue(Dosya.NetAgirlik));
        s.ExecQuery();
        s.Close();
        // The new row is visible to its own transaction before the commit, so its ID can be read
        // back by firm, year and number; the check above has ensured the number was free, and the
        // highest ID is taken. With Id left at 0, saving the same struct again would go the insert
        // way and be refused as a duplicate.
        if (Dosya.Id == 0) {
            TSorgu k(vt, &t);
            k.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU=:FIRMA AND "
                                    "YIL=:YIL AND DOSYA_NO=:NO ORDER BY ID DESC"));
            kapsam(k);
            k.ParamByName(QStringLiteral("NO")).SetValue(Dosya.DosyaNo);
            k.ExecQuery();
            Dosya.Id = k.Eof() ? 0 : k.Value(0).toInt();
        }
        // Up to here a failure undoes the renumbered lines as well as the file row.
        t.Commit();
    } catch (const std::exception &e) {
        // Also reached when the commit itself fails; geriAl then rolls back if the transaction is
        // still active.
        geriAl(t);
        return ListeHatasi(Hata, QStringLiteral("Dosya kaydedilemedi.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

// Deletes by ID within the firm. A file that is already gone counts as deleted, as the number of
// rows is not looked at. No statement here touches the voucher lines that carry the file's number.
bool IhracatDosyasiSil(int Id, QString *Hata)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return ListeHatasi(Hata, QStringLiteral("Veritabanı bağlantısı yok; dosya silinemedi."));
    TTransaction t(vt, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
                        QStringLiteral("read_committed")});
    try {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("DELETE FROM PEL_IRCACATITHALATDOSYA WHERE ID=:ID AND FIRMA_KODU=:FIRMA"));
        s.ParamByName(QStringLiteral("ID")).SetValue(Id);
        s.ParamByName(QStringLiteral("FIRMA")).SetValue(Firma.GercekKod.trimmed());
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const std::exception &e) {
        geriAl(t);
        return ListeHatasi(Hata, QStringLiteral("Dosya silinemedi.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

// ---- texts and arithmetic ----

QString DosyaTuruAdi(int Tur)
{
    // Kinds run from 1 and the array from 0, so kind 1 reads adlar[0]. The range test guards the
    // index; another kind, such as the 0 of a line without a file, gives empty text.
    static const char *const adlar[] = {"İhracat İmalat", "İthalat",          "İhraç Kayıtlı Satış",
                                        "Normal Satış",   "İhracat Bedelsiz", "İhracat İhraçKayitli",
                                        "İhracat Normal"};
    return Tur >= 1 && Tur <= 7 ? QString::fromUtf8(adlar[Tur - 1]) : QString();
}

QString DosyaTuruBuyukAdi(int Tur)
{
    // The capital form for the VAT list, in the same order as the names above. Here a kind outside
    // 1 to 7 is named as unknown rather than left blank.
    static const char *const adlar[] = {"İHRACAT-İMALAT", "İTHALAT",          "İHRAÇ KAYITLI",
                                        "NORMAL",         "İHRACAT-BEDELSİZ", "İHRACAT-İHRAÇ KAYITLI",
                                        "İHRACAT-NORMAL"};
    return Tur >= 1 && Tur <= 7 ? QString::fromUtf8(adlar[Tur - 1]) : QStringLiteral("BİLİNMİYOR");
}

// Classifies a line by the first digits of its account code and, for accounts in 15, by its side.
// The first matching test wins.
QString SatirIslemTuru(const QString &HesapKodu, Currency Borc)
{
    if (HesapKodu.startsWith(QLatin1String("60")))
        return QStringLiteral("Satış");
    if (HesapKodu.startsWith(QLatin1String("61")))
        return QStringLiteral("Satış İade/İndirim");
    // Must stand before the plain test for 15 below: account 153 with a debit of 100.00 is a
    // purchase, while 153 with no debit falls through to the return or discount.
    if (HesapKodu.startsWith(QLatin1String("15")) && Borc > Currency())
        return QStringLiteral("Mal Alış");
    if (HesapKodu.startsWith(u'7'))
        return QStringLiteral("Gider");
    if (HesapKodu.startsWith(QLatin1String("15")))
        return QStringLiteral("Alış İade/İndirim");
    return QStringLiteral("Diğer");
}

// The given percentage of an amount, rounded to four decimals and, with Yuvarla, then to kuruş.
// 10.55 at 18 % is 105500 × 180000 / 1000000 = 18990 raw, that is 1.8990; with Yuvarla it becomes
// 19000 raw, that is 1.90.
Currency OranTutari(Currency Tutar, double OranYuzde, bool Yuvarla)
{
    // ham × oran(4 decimals) / (100 × 10000)
    i128 ham = bol(i128(Tutar.Ham()) * oranHam(OranYuzde), i128(100) * Currency::Olcek);
    // One kuruş is 100 raw units, so dividing by 100 with rounding and multiplying back clears the
    // last two decimals.
    if (Yuvarla)
        ham = bol(ham, 100) * 100;
    return hamdan(ham);
}

// The reverse of OranTutari: the base whose given percentage is the amount. A tax of 18.00 at 18 %
// is 180000 × 1000000 / 180000 = 1000000 raw, a base of 100.00. The result keeps four decimals.
Currency OranMatrahi(Currency Tutar, double OranYuzde)
{
    // The converted rate is what gets tested below, so a rate too small for four decimals counts
    // as 0 as well.
    const i128 oran = oranHam(OranYuzde);
    // a rate of 0 has no base: 0 rather than a division by zero
    if (oran == 0)
        return Currency();
    return hamdan(bol(i128(Tutar.Ham()) * 100 * Currency::Olcek, oran));
}

Currency TutarCarp(Currency a, Currency b)
{
    return hamdan(bol(i128(a.Ham()) * b.Ham(), Currency::Olcek));
}

// ---- the line ----

QString TIhracatSatiri::Unvani() const
{
    // The line's own description stands in when no current account with its tax number was found.
    return CariUnvani.isEmpty() ? Aciklama : CariUnvani;
}

QString TIhracatSatiri::IslemTipi() const
{
    return HesapKodu.startsWith(QLatin1String("60")) ? QStringLiteral("Satış") : QStringLiteral("Yüklenilen");
}

// Derives two pairs of net amount and VAT: one from the debit for the file lists, one from both
// sides for the stock movements. Called once by satirOku; code that changes the line's amounts or
// rates afterwards has to call it again.
void TIhracatSatiri::Hesapla()
{
    // On an account starting with 19 the debit is the tax itself; on other accounts it is the net
    // amount and the tax is computed from it. A debit of 18.00 on 191 at 18 % gives net 100.00 and
    // VAT 18.00, and a debit of 100.00 on 153 gives the same pair.
    const bool kdvHesabi = HesapKodu.startsWith(QLatin1String("19"));
    fDosyaKdv = kdvHesabi ? Borc : OranTutari(Borc, KdvOrani, true);
    // a VAT account without a rate has no base to divide back to: its debit stands, the line flagged
    fDosyaHaric = !kdvHesabi ? Borc : OranYok() ? Borc : OranMatrahi(Borc, HesapKdvOrani);
    // Adding the sides works for purchases and sales alike when a line has one of them: a sale
    // with credit 250.00 and debit 0 gives 250.00.
    fStokHaric = Alacak + Borc;
    fStokKdv = OranTutari(fStokHaric, KdvOrani, true);
}

// A line without a foreign amount is taken at rate 1, so a stored rate that belongs to no amount
// is not shown.
Currency TIhracatSatiri::DosyaDovizKuru() const
{
    return DovizMiktar == Currency() ? Currency::Tamsayi(1) : DovizKuru;
}

// ---- the preparations ----

bool IhracatDosyaListesiHazirla(const QDate &Bas, const QDate &Bit, TIhracatDosyaListesi &Liste, QString *Hata)
{
    // Builds three parts: the files leaving customs in the period with their product lines, the
    // product lines without a file number, and the incoming lines matched to those files. They are
    // gathered in a local result and moved out at the end.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    TIhracatDosyaListesi sonuc;
    try {
        TSorguCalistir r(QStringLiteral("PEL_IRCACATITHALATDOSYA"), dtQuery);
        r.Ekle(QStringLiteral("SELECT %1 FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU=:FIRMA_KODU AND CIKIS_TARIHI "
                              "BETWEEN :TARIH1 AND :TARIH2 ORDER BY DOSYA_TURU, CIKIS_TARIHI DESC, ID")
                   .arg(QString::fromLatin1(kDosyaAlanlari)));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(Bas);
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(Bit);
        r.Execute();
        // Maps a file number to its index in Dosyalar. An index stays valid while the vector
        // grows, where a pointer or reference would not.
        std::map<QString, size_t> sira;
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TIhracatDosyasi d = dosyaOku(q);
            // Comes before the push_back, so that size() is the index the file is about to get and
            // d has not been moved from yet. emplace keeps the first entry: if files of two years
            // share a number, the lines go to the one listed first.
            sira.emplace(d.DosyaNo, sonuc.Dosyalar.size());
            sonuc.Dosyalar.push_back(std::move(d));
        }
        r.Close();

        const QString aralikta = QStringLiteral("D.YIL=F.YIL AND D.CIKIS_TARIHI BETWEEN :TARIH1 AND :TARIH2");
        for (TIhracatSatiri &s :
             satirlariOku(dosyaBirlesimi(true, true), kUrunlu + QStringLiteral(" AND ") + aralikta,
                          QStringLiteral("F.GCB_TESCIL_NO, F.MIKTAR_BORC, F.BELGE_TARIHI DESC, F.ID"), Bas, Bit)) {
            // The join guarantees that the line's number is a file's number. A line whose number
            // is not among the listed files is left out of this part.
            const auto i = sira.find(s.GcbTescilNo);
            if (i != sira.end())
                sonuc.Dosyalar[i->second].Satirlar.push_back(std::move(s));
        }
        // The start date plays no part here: open lines from before the period are still waiting
        // for a file, so they are shown up to its end. The LEFT join is needed because these lines
        // have no number to join on. A line with a NULL document date drops out, as it fails the
        // comparison.
        sonuc.Eslesmeyenler = satirlariOku(
            dosyaBirlesimi(false, true),
            kUrunlu + QStringLiteral(" AND (F.GCB_TESCIL_NO IS NULL OR TRIM(F.GCB_TESCIL_NO)='') AND "
                                     "F.BELGE_TARIHI<=:TARIH2"),
            QStringLiteral("F.GCB_TESCIL_NO NULLS FIRST, F.BELGE_TARIHI DESC, F.MIKTAR_BORC, F.ID"), Bas, Bit);
        // The matched counterpart takes lines with an incoming quantity, and the period applies to
        // the file's exit date, not to the date of the line's document.
        sonuc.Eslesenler =
            satirlariOku(dosyaBirlesimi(true, true), kUrunlu + QStringLiteral(" AND F.MIKTAR_BORC>0 AND ") + aralikta,
                         QStringLiteral("F.BELGE_TARIHI DESC, F.MIKTAR_BORC, F.ID"), Bas, Bit);
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Dosya listesi"), e);
    }
    // Reached only after all three queries have succeeded, so Liste does not mix old and new
    // parts.
    Liste = std::move(sonuc);
    return true;
}

bool IhracatDosyaSecimListesiHazirla(const QDate &Bas, const QDate &Bit, std::vector<TIhracatDosyasi> &Dosyalar,
                                     QString *Hata)
{
    // The files offered for choosing: the same period test on the exit date as in the file list,
    // but limited to DURUMU=0 and with the latest exit first, whatever the kind.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    std::vector<TIhracatDosyasi> sonuc;
    try {
        TSorguCalistir r(QStringLiteral("PEL_IRCACATITHALATDOSYA"), dtQuery);
        r.Ekle(QStringLiteral("SELECT %1 FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU=:FIRMA_KODU AND CIKIS_TARIHI "
                              "BETWEEN :TARIH1 AND :TARIH2 AND DURUMU=0 ORDER BY CIKIS_TARIHI DESC, ID DESC")
                   .arg(QString::fromLatin1(kDosyaAlanlari)));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(Bas);
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            sonuc.push_back(dosyaOku(q));
        r.Close();
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Dosya listesi"), e);
    }
    Dosyalar = std::move(sonuc);
    return true;
}

bool IhracatStokHareketleriHazirla(const QDate &Bas, const QDate &Bit, const QString &DosyaNo,
                                   std::vector<TIhracatSatiri> &Satirlar, QString *Hata)
{
    // Product lines by voucher date, with or without a file. satirlariOku returns before the
    // assignment takes place, so Satirlar is unchanged when it throws.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    const QString dosya = DosyaNo.trimmed();
    try {
        // With a file number the condition on D.DOSYA_NO undoes the LEFT join, as lines without a
        // file have NULL there. Without one, the condition is left out and the number passed along
        // is not bound.
        Satirlar = satirlariOku(dosyaBirlesimi(false, true),
                                kUrunlu + QStringLiteral(" AND F.TARIH BETWEEN :TARIH1 AND :TARIH2") +
                                    (dosya.isEmpty() ? QString() : QStringLiteral(" AND D.DOSYA_NO=:DOSYANO")),
                                QStringLiteral("F.TARIH, F.ID"), Bas, Bit, dosya);
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Stok hareketleri"), e);
    }
    return true;
}

bool IhracatFaturalariHazirla(bool IhracKayitli, const QDate &Bas, const QDate &Bit,
                              std::vector<TIhracatFaturaSatiri> &Satirlar, QString *Hata)
{
    // Serves two lists that differ in the account's VAT kind code and in the date that counts: the
    // file's invoice date for code 701, its customs exit date for 301 and 302. Each matching
    // voucher line becomes one row.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    std::vector<TIhracatSatiri> satirlar;
    try {
        const QString kosul =
            IhracKayitli ? QStringLiteral("D.FATURA_TARIHI BETWEEN :TARIH1 AND :TARIH2 AND TRIM(H.KDV_TUR_KODU)='701'")
                         : QStringLiteral("D.CIKIS_TARIHI BETWEEN :TARIH1 AND :TARIH2 AND "
                                          "TRIM(H.KDV_TUR_KODU) IN ('301', '302')");
        // The join does not ask for the same year, as a sale of this year may belong to a file
        // entered under another one.
        satirlar = satirlariOku(dosyaBirlesimi(true, false), kosul, QStringLiteral("F.ID"), Bas, Bit);
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Satış faturaları listesi"), e);
    }
    std::vector<TIhracatFaturaSatiri> sonuc;
    try {
        for (const TIhracatSatiri &s : satirlar) {
            TIhracatFaturaSatiri f;
            f.TescilNo = s.BeyanTescilNo;
            f.MalinCinsi = s.GtipNo;
            f.Miktar = s.Miktar;
            f.Olcu = s.GumrukOlcu;
            f.Tarih = s.BelgeTarihi;
            TBelgeNo no;
            BelgeNoAyir(s.BelgeNo, no);
            f.Seri = no.Seri.trimmed();
            // The number is what follows the series in the document number: with series "ABC",
            // "ABC123" gives "123". The length is taken before the series is trimmed, as trimming
            // first would shift the cut.
            f.Sira = s.BelgeNo.mid(no.Seri.size()).trimmed();
            f.Alici = s.CariUnvani;
            // The tax number is shown only together with the name of a current account found for
            // it.
            f.AliciVergiNo = s.CariUnvani.isEmpty() ? QString() : s.VergiTcNo;
            f.GcbEtgb = s.BeyanTuru;
            f.Tutar = s.Alacak;
            // The tax is computed for the list of code 701 and is zero in the other. It keeps four
            // decimals here, as rounding to kuruş is turned off.
            f.Kdv = IhracKayitli ? OranTutari(s.Alacak, s.KdvOrani, false) : Currency();
            f.IhracatciFaturaTarihi = s.IhracKaydiFaturaTarihi;
            f.FisNo = s.FisNo;
            f.SatirId = s.SatirId;
            sonuc.push_back(std::move(f));
        }
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Satış faturaları listesi"), e);
    }
    Satirlar = std::move(sonuc);
    return true;
}

bool YuklenilenKdvListesiHazirla(const QDate &Bas, const QDate &Bit, TYuklenilenKdvListesi &Liste, QString *Hata)
{
    // Produces two views of the same lines: Detay with a row per voucher line, and Belgeler with a
    // row per purchase document. Belgeler is built from the finished Detay row, so the amounts of
    // both come from one calculation.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    std::vector<TIhracatSatiri> satirlar;
    try {
        // The codes are compared as text, so "770.01" passes while "799" and what sorts after it
        // stay out. The file may belong to any year of the firm.
        satirlar = satirlariOku(dosyaBirlesimi(true, false),
                                QStringLiteral("D.CIKIS_TARIHI BETWEEN :TARIH1 AND :TARIH2 AND F.HESAP_KODU<'799'"),
                                QStringLiteral("F.BELGE_TARIHI, F.ID"), Bas, Bit);
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Yüklenilen KDV listesi"), e);
    }
    TYuklenilenKdvListesi sonuc;
    std::map<QString, size_t> belgeler;
    try {
        for (const TIhracatSatiri &s : satirlar) {
            TYuklenilenKdvSatiri y;
            y.DosyaTuru = s.DosyaTuru;
            y.DosyaTuruMetni = DosyaTuruBuyukAdi(s.DosyaTuru);
            y.Aciklama =
                QStringList{s.BeyanTescilNo, s.DosyaAciklama, ParaMetni(s.FaturaBedeli, Bas.year()), s.DosyaDovizCinsi}
                    .join(u' ');
            // Shown only when both parts are present, so that half an invoice number does not
            // appear.
            y.SatisFaturaNo = s.FaturaSeri.isEmpty() || s.FaturaNo.isEmpty() ? QString() : s.FaturaSeri + s.FaturaNo;
            const bool unvanli = !s.CariUnvani.isEmpty();
            // The name is cut to 60 characters. Without a current account the document's
            // description names the seller, and a fixed number takes the place of the tax number.
            y.Satici = (unvanli ? s.CariUnvani : s.BelgeAciklama).left(60);
            y.SaticiNo = unvanli ? s.VergiTcNo : QStringLiteral("1111111111");
            const bool kdvHesabi = s.HesapKodu.startsWith(QLatin1String("19"));
            y.OranYok = s.OranYok();
            // The same split as in TIhracatSatiri::Hesapla, but the computed tax is not rounded to
            // kuruş: 10.55 at 18 % stays 1.8990 here and is 1.90 there. Without a rate the debit
            // serves as the net amount and Durum says so.
            y.KdvHaric = !kdvHesabi ? s.Borc : y.OranYok ? s.Borc : OranMatrahi(s.Borc, s.HesapKdvOrani);
            y.Kdv = kdvHesabi ? s.Borc : OranTutari(s.Borc, s.KdvOrani, false);
            const QString &h = s.HesapKodu;
            // Accounts in 15, 72 and 73 are type 1, those in 25 type 3, and the rest type 2: 153
            // gives 1, 255 gives 3, and both 770 and 191 give 2. The text below is chosen from
            // this number, so the two cannot drift apart.
            y.YuklenimTuruNo = h.startsWith(QLatin1String("15")) || h.startsWith(QLatin1String("72")) ||
                                       h.startsWith(QLatin1String("73"))
                                   ? 1
                               : h.startsWith(QLatin1String("25")) ? 3
                                                                   : 2;
            y.YuklenimTuru = y.YuklenimTuruNo == 1   ? QStringLiteral("Doğrudan")
                             : y.YuklenimTuruNo == 3 ? QStringLiteral("ATİK")
                                                     : QStringLiteral("Genel Gider");
            // The deduction period is the month of the purchase document, and the other period the
            // month the goods left customs.
            y.IndirimDonemi = yilAy(s.BelgeTarihi);
            y.YuklenimDonemi = yilAy(s.CikisTarihi);
            y.BeyanTarihi = s.BeyanTarihi;
            y.BelgeTarihi = s.BelgeTarihi;
            TBelgeNo no;
            BelgeNoAyir(s.BelgeNo, no);
            y.BelgeSeri = no.Seri.trimmed();
            y.BelgeSira = s.BelgeNo.mid(no.Seri.size()).trimmed();
            // A missing rate outranks the date test. Both dates must be valid for that test: an
            // invalid QDate sorts before valid ones, so a file without a declaration date would
            // otherwise flag its lines.
            y.Durum = y.OranYok ? QStringLiteral("KDV Oranı Yok")
                      : s.BelgeTarihi.isValid() && s.BeyanTarihi.isValid() && s.BelgeTarihi > s.BeyanTarihi
                          ? QStringLiteral("Tarih Büyük")
                          : QStringLiteral("Normal");
            y.UrunAdi = s.UrunAdi;
            // The trim removes the separating blank when the quantity is 0 or the unit has no
            // text.
            y.MiktarMetni = (miktarMetni(s.Miktar) + u' ' + OlcuBirimiKodunuCevir(s.GumrukOlcu)).trimmed();
            y.GgbNo = s.GgbTescilNo;
            y.IslemTuru = s.DosyaIslemTuru;
            y.IadeTuru = s.DosyaIslemTuru == QLatin1String("301")   ? QStringLiteral("Mal İhracatı")
                         : s.DosyaIslemTuru == QLatin1String("302") ? QStringLiteral("Hizmet İhracatı")
                                                                    : QString();
            y.FisNo = s.FisNo;
            y.SatirId = s.SatirId;
            y.BeyanTescilNo = s.BeyanTescilNo;
            y.HesapKodu = s.HesapKodu;

            // the tax office's layout: one row per purchase document of an export file of kind 1 or 7
            if (y.KdvHaric > Currency() && (s.DosyaTuru == 1 || s.DosyaTuru == 7)) {
                // Date and number together identify the document. The first line met sets the
                // row's seller, tax number, series and number; later lines add to it.
                const QString anahtar = kisaTarih(s.BelgeTarihi) + s.BelgeNo;
                auto i = belgeler.find(anahtar);
                if (i == belgeler.end()) {
                    TYuklenilenKdvBelgesi b;
                    b.FaturaTarihi = s.BelgeTarihi;
                    b.Seri = y.BelgeSeri;
                    b.Sira = y.BelgeSira;
                    b.Unvan = y.Satici;
                    b.VergiNo = y.SaticiNo;
                    // The index is recorded before the push_back, when size() still equals the
                    // position of the new row.
                    i = belgeler.emplace(anahtar, sonuc.Belgeler.size()).first;
                    sonuc.Belgeler.push_back(std::move(b));
                }
                // Taken after a possible push_back, which may move the vector's elements and would
                // leave an earlier reference dangling.
                TYuklenilenKdvBelgesi &b = sonuc.Belgeler[i->second];
                // Names are appended and cut at 60 characters, so later ones fall off. Quantities
                // are put in front and cut at 30, so older ones fall off: "5 KG" followed by "3
                // KG" gives "3 KG 5 KG". The trim removes the blank left by the first, empty
                // value.
                b.UrunAdi = (b.UrunAdi + u' ' + s.UrunAdi).left(60).trimmed();
                b.Miktar = (y.MiktarMetni + u' ' + b.Miktar).left(30).trimmed();
                b.KdvHaric += y.KdvHaric;
                b.Kdv += y.Kdv;
                // These fields are overwritten by each line, so the last line decides. The query
                // sorts by document date and then ID, which makes that the line with the highest
                // ID of the document.
                b.GgbNo = y.GgbNo;
                b.IslemTuru = y.IslemTuru;
                b.YuklenimTuru = QString::number(y.YuklenimTuruNo);
                b.KdvDonemi = y.IndirimDonemi;
                // Taken from the end of the requested period, unlike YuklenimDonemi in Detay,
                // which follows the file's own exit date.
                b.YuklenilenDonem = yilAy(Bit);
            }
            // y is moved away here, so whatever the document row needs from it has to be read
            // above.
            sonuc.Detay.push_back(std::move(y));
        }
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Yüklenilen KDV listesi"), e);
    }
    Liste = std::move(sonuc);
    return true;
}

bool GumrukCikisListesiHazirla(const QDate &Bas, const QDate &Bit, std::vector<TGumrukCikisSatiri> &Satirlar,
                               QString *Hata)
{
    // Exit files of kinds 1 and 7, one row per registration number. Grouping is done while
    // reading, by comparing each row with the last group.
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    std::vector<TGumrukCikisSatiri> sonuc;
    try {
        TSorguCalistir r(QStringLiteral("PEL_IRCACATITHALATDOSYA"), dtQuery);
        r.Ekle(QStringLiteral("SELECT BEYAN_TESCIL_NO, DOVIZ_CINSI, FATURA_BEDELI, BEYAN_TURU, CIKIS_TARIHI, "
                              "DOVIZ_KURU FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU=:FIRMA_KODU AND "
                              "CIKIS_TARIHI BETWEEN :TARIH1 AND :TARIH2 AND DOSYA_TURU IN (1, 7) "
                              "ORDER BY BEYAN_TESCIL_NO, ID"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
        r.ParamByName(QStringLiteral("TARIH1")).SetValue(Bas);
        r.ParamByName(QStringLiteral("TARIH2")).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString no = metin(q->Value(0));
            // Works only because the query sorts by registration number, which puts equal numbers
            // next to each other; another order would split a group into several rows. NULL
            // numbers read as empty text and share a row.
            if (sonuc.empty() || sonuc.back().TescilNo != no) {
                TGumrukCikisSatiri g;
                g.TescilNo = no;
                sonuc.push_back(std::move(g));
            }
            // the group's greatest currency, kind, date and rate, and its sums
            TGumrukCikisSatiri &g = sonuc.back();
            const Currency bedel = DegeriParayaCevir(q->Value(2)), kur = DegeriParayaCevir(q->Value(5));
            g.DovizCinsi = qMax(g.DovizCinsi, metin(q->Value(1)));
            g.GcbEtgb = qMax(g.GcbEtgb, metin(q->Value(3)));
            // An invalid date sorts before valid ones, so the empty start value gives way to the
            // first real date. The empty texts above behave the same way.
            g.CikisTarihi = qMax(g.CikisTarihi, tarih(q->Value(4)));
            g.DovizKuru = qMax(g.DovizKuru, kur);
            g.FaturaTutari += bedel;
            // Each file is converted at its own rate before adding. Files of 100.00 at 30 and
            // 100.00 at 32 give 6200.00; the summed 200.00 at the greatest rate shown would give
            // 6400.00.
            g.TlDegeri += TutarCarp(bedel, kur);
        }
        r.Close();
        // The central bank's buying rate is looked up once per group after the loop, because
        // currency and date are final only when the group's last file has been seen.
        for (TGumrukCikisSatiri &g : sonuc)
            g.TcmbKuru = Currency::Ondalikli(DovizKuruBul(
                g.DovizCinsi, kcDovizAlis, g.CikisTarihi.isValid() ? g.CikisTarihi.startOfDay() : QDateTime()));
    } catch (const std::exception &e) {
        return hazirlikHatasi(Hata, QStringLiteral("Gümrük çıkış beyannameleri listesi"), e);
    }
    Satirlar = std::move(sonuc);
    return true;
}

// ---- models ----

int BaslikSutunu(const TListeModeli &Model, const QString &Baslik)
{
    // Finds a column by its exact title, upper and lower case included, and gives the first one. A
    // caller that looks up a column this way depends on the title texts below, so renaming one
    // there changes the result to -1 here.
    for (int i = 0; i < Model.columnCount(); ++i)
        if (Model.headerData(i, Qt::Horizontal).toString() == Baslik)
            return i;
    return -1;
}

namespace {

// A short name for the column type that the helpers below produce. In them S is given by the
// caller and U is deduced, so U may be a data member, a member function or a lambda.
template <class S> using TSut = TListeSutunu<S>;

template <class S, class U> TSut<S> metinS(const char *b, U u)
{
    return TSut<S>::Uyesi(QString::fromUtf8(b), TSutunTuru::Metin, u);
}
template <class S, class U> TSut<S> paraS(const char *b, U u)
{
    return TSut<S>::Uyesi(QString::fromUtf8(b), TSutunTuru::Para, u);
}
template <class S, class U> TSut<S> tarihS(const char *b, U u)
{
    return TSut<S>::Uyesi(QString::fromUtf8(b), TSutunTuru::Tarih, u);
}
template <class S, class U> TSut<S> miktarS(const char *b, U u)
{
    // The member is the column's value and the second function its text, so 0 can appear blank
    // while the value stays a number. std::invoke lets the same code take member pointers and
    // lambdas.
    return TSut<S>::Uyesi(QString::fromUtf8(b), TSutunTuru::Sayi, u,
                          [u](const S &s) { return miktarMetni(std::invoke(u, s)); });
}
// a rate or a weight with its four decimals
template <class S, class U> TSut<S> kurS(const char *b, U u)
{
    return TSut<S>::Uyesi(QString::fromUtf8(b), TSutunTuru::Sayi, u,
                          [u](const S &s) { return DortHaneliMetin(std::invoke(u, s)); });
}
// Works for row types with a FisNo member. The number is held as a Currency, so its text comes
// from NumaraMetni rather than from the money format.
template <class S> TSut<S> fisNoS()
{
    return TSut<S>::Uyesi(QStringLiteral("FIS_NO"), TSutunTuru::Metin, &S::FisNo,
                          [](const S &s) { return NumaraMetni(s.FisNo); });
}
// The voucher line's ID, which leads from a list row back to its line.
template <class S> TSut<S> satirIdS()
{
    return TSut<S>::Uyesi(QStringLiteral("SATIR_ID"), TSutunTuru::Sayi, &S::SatirId,
                          [](const S &s) { return QString::number(s.SatirId); });
}

// A free function, because the unit is not stored as text in the line: it is translated from the
// customs unit code when it is shown.
QString birim(const TIhracatSatiri &s)
{
    return OlcuBirimiKodunuCevir(s.GumrukOlcu);
}

// Chooses the columns for the four line lists, which share one row type. The order in the braces
// is the column order on screen.
std::vector<TSut<TIhracatSatiri>> satirSutunlari(TIhracatSatirModeli::TTur tur)
{
    using S = TIhracatSatiri;
    const auto birimS = TSut<S>::Uyesi(QStringLiteral("Birim"), TSutunTuru::Metin, &birim);
    switch (tur) {
    case TIhracatSatirModeli::tDosyaSatirlari:
        return {metinS<S>("Dosya No", &S::GcbTescilNo),
                tarihS<S>("Belge Tarihi", &S::BelgeTarihi),
                metinS<S>("Belge No", &S::BelgeNo),
                metinS<S>("Firma Unvanı", &S::Unvani),
                metinS<S>("Stok / Ürün Adı", &S::UrunAdi),
                miktarS<S>("Çıkan Miktar", &S::CikanMiktar),
                miktarS<S>("Giren Miktar", &S::GirenMiktar),
                paraS<S>("Çıkan Tutar", &S::Alacak),
                paraS<S>("Giren Tutar", &S::Borc),
                paraS<S>("Yüklenilen KDV", &S::DosyaYuklenilenKdv),
                birimS,
                metinS<S>("İşlem Türü", &S::IslemTuru),
                paraS<S>("KDV Hariç Tutar", &S::DosyaKdvHaricTutar),
                fisNoS<S>(),
                satirIdS<S>()};
    case TIhracatSatirModeli::tEslesmeyenler:
    case TIhracatSatirModeli::tEslesenler: {
        // Both lists use the same columns, but some titles differ in upper and lower case and must
        // be kept exactly, as BaslikSutunu compares them literally. Quantity and amount are taken
        // from the incoming side.
        const bool eslesen = tur == TIhracatSatirModeli::tEslesenler;
        std::vector<TSut<S>> s = {fisNoS<S>(),
                                  satirIdS<S>(),
                                  tarihS<S>(eslesen ? "Belge Tarihi" : "BELGE TARİHİ", &S::BelgeTarihi),
                                  metinS<S>(eslesen ? "Belge No" : "BELGE NO", &S::BelgeNo),
                                  metinS<S>(eslesen ? "Firma Unvanı" : "FİRMA UNVANI", &S::Unvani),
                                  metinS<S>("ÜRÜN / STOK ADI", &S::UrunAdi),
                                  miktarS<S>(eslesen ? "Miktar" : "MİKTAR", &S::GirenMiktar),
                                  birimS,
                                  paraS<S>("TUTAR", &S::Borc),
                                  paraS<S>("KDV", &S::DosyaYuklenilenKdv)};
        // The file number column makes sense for matched lines alone; it is added last so that the
        // positions of the others are equal in both lists.
        if (eslesen)
            s.push_back(metinS<S>("Eşleşen Dosya No", &S::GcbTescilNo));
        return s;
    }
    case TIhracatSatirModeli::tStokHareketleri:
        // Leaves the switch for the wide column set built below.
        break;
    }
    const auto olcu = TSut<S>::Uyesi(QStringLiteral("Ölçü"), TSutunTuru::Metin, &birim);
    const auto dosyaTuru = [](const S &s) {
        return s.DosyaTuru == 1   ? QStringLiteral("İhracat")
               : s.DosyaTuru == 2 ? QStringLiteral("İthalat")
               : s.DosyaTuru == 3 ? QStringLiteral("İhraç Kayıtlı")
                                  : QStringLiteral("Eşleşme Yok");
    };
    // the weights on sales lines only
    const auto satisMi = [](const S &s) { return s.HesapKodu.startsWith(QLatin1String("60")); };
    // The weights belong to the file and come with every line joined to it. Leaving them at zero
    // on other lines keeps purchases from repeating them. satisMi is captured by value because the
    // column keeps the lambda after this function has returned.
    const auto net = [satisMi](const S &s) { return satisMi(s) ? s.NetAgirlik : Currency(); };
    const auto brut = [satisMi](const S &s) { return satisMi(s) ? s.BrutAgirlik : Currency(); };
    const auto haric = [](const S &s) { return s.StokHaricTutar(); };
    const auto kdv = [](const S &s) { return s.StokKdvTutari(); };
    const auto bilgi = [](const S &s) {
        // The form of arg with several texts replaces all places in one pass, so a percent sign
        // inside a number cannot be taken for a place. A line without a file gets empty text.
        return s.DosyaVar ? QStringLiteral("%1 Beyan No: %2 Fatura No: %3%4")
                                .arg(kisaTarih(s.CikisTarihi), s.BeyanTescilNo, s.FaturaSeri, s.FaturaNo)
                          : QString();
    };
    return {metinS<S>("Beyanname Tescil No", &S::BeyanTescilNo), tarihS<S>("Belge Tarihi", &S::BelgeTarihi),
            metinS<S>("Belge No", &S::BelgeNo), metinS<S>("Unvanı", &S::Unvani), metinS<S>("Ürün Adı", &S::UrunAdi),
            metinS<S>("GTİP No", &S::GtipNo), olcu, kurS<S>("Beyan Net Miktar (KG)", net),
            metinS<S>("İşlem Yönü", &S::IslemTipi),
            TSut<S>::Uyesi(QStringLiteral("Dosya Türü"), TSutunTuru::Metin, dosyaTuru),
            miktarS<S>("Miktar", &S::Miktar), paraS<S>("KDV Hariç Tutar (TL)", haric),
            // no VAT account: no rate and no VAT
            TSut<S>::Uyesi(QStringLiteral("KDV Tutarı"), TSutunTuru::Para, kdv,
                           [kdv](const S &s) { return s.KdvHesabiVar ? ParaMetni(kdv(s)) : QString(); }),
            paraS<S>("Döviz Miktarı", &S::DovizMiktar), metinS<S>("Döviz Cinsi", &S::DovizKodu),
            kurS<S>("Döviz Kuru", &S::DovizKuru), fisNoS<S>(), satirIdS<S>(),
            TSut<S>::Uyesi(QStringLiteral("Künye"), TSutunTuru::Metin, bilgi), metinS<S>("GÇB No", &S::GcbTescilNo),
            metinS<S>("Fatura No", &S::SatisFaturaNo), metinS<S>("İşlem Türü", &S::IslemTuru),
            tarihS<S>("Fiş Tarihi", &S::FisTarihi), metinS<S>("Vergi Tc No", &S::VergiTcNo),
            metinS<S>("Hesap Kodu", &S::HesapKodu), metinS<S>("Hesap Adı", &S::HesapAdi),
            metinS<S>("Ürün Kodu", &S::UrunKodu), miktarS<S>("Giren Miktar", &S::GirenMiktar),
            miktarS<S>("Çıkan Miktar", &S::CikanMiktar), paraS<S>("Giren Tutar", &S::Borc),
            paraS<S>("Çıkan Tutar", &S::Alacak), kurS<S>("Brut Ağırlık", brut)};
}

} // namespace

TIhracatDosyaModeli::TIhracatDosyaModeli(QObject *sahip)
    : TDegerListesiModeli<TIhracatDosyasi>(
          [] {
              using S = TIhracatDosyasi;
              // The list is made by a lambda called on the spot, because the base class needs the
              // finished columns before the constructor body runs. DosyaTuruMetni and TlDegeri
              // supply derived values; the other columns show stored fields.
              return std::vector<TSut<S>>{metinS<S>("Dosya Türü", &S::DosyaTuruMetni),
                                          metinS<S>("Beyan Türü", &S::BeyanTuru),
                                          metinS<S>("Dosya No", &S::DosyaNo),
                                          tarihS<S>("Gümrük Çıkış Tarihi", &S::CikisTarihi),
                                          tarihS<S>("Beyanname Tarihi", &S::BeyanTarihi),
                                          metinS<S>("Beyan Tescil No", &S::BeyanTescilNo),
                                          kurS<S>("Net KG", &S::NetAgirlik),
                                          metinS<S>("Döviz Cinsi", &S::DovizCinsi),
                                          kurS<S>("Döviz Kuru", &S::DovizKuru),
                                          paraS<S>("Döviz Değeri", &S::DovizDegeri),
                                          paraS<S>("TL Değeri", &S::TlDegeri),
                                          tarihS<S>("Fatura Tarihi", &S::FaturaTarihi),
                                          metinS<S>("Ft Seri No", &S::FaturaSeri),
                                          metinS<S>("Ft Sıra No", &S::FaturaNo),
                                          tarihS<S>("İhraç Kayıtlı Fatura Tarihi", &S::IhracKaydiFaturaTarihi),
                                          metinS<S>("İhraç Kayıtlı Fatura No", &S::IhracKaydiFaturaNo),
                                          metinS<S>("İşlem Türü", &S::IslemTuru)};
          }(),
          sahip)
{
}

TIhracatDosyaSecimModeli::TIhracatDosyaSecimModeli(QObject *sahip)
    : TDegerListesiModeli<TIhracatDosyasi>(
          [] {
              using S = TIhracatDosyasi;
              // Shows the same struct as the model above with the few columns needed to pick a
              // file, and with its own text for the kind.
              return std::vector<TSut<S>>{metinS<S>("DOSYA NO", &S::DosyaNo),
                                          metinS<S>("BEYANNAME TESCİL NO", &S::BeyanTescilNo),
                                          metinS<S>("DOSYA TÜRÜ", &S::SecimTuruMetni),
                                          tarihS<S>("FATURA TARİHİ", &S::FaturaTarihi),
                                          metinS<S>("FATURA SERİ", &S::FaturaSeri),
                                          metinS<S>("FATURA NO", &S::FaturaNo),
                                          tarihS<S>("ÇIKIŞ TARİHİ", &S::CikisTarihi),
                                          paraS<S>("FATURA BEDELİ", &S::DovizDegeri),
                                          metinS<S>("DÖVİZ CİNSİ", &S::DovizCinsi)};
          }(),
          sahip)
{
}

// The list kind is used once to choose the columns and is not kept; rows of a different kind need
// a new model.
TIhracatSatirModeli::TIhracatSatirModeli(TTur Tur, QObject *sahip)
    : TDegerListesiModeli<TIhracatSatiri>(satirSutunlari(Tur), sahip)
{
}

TIhracatFaturaModeli::TIhracatFaturaModeli(bool IhracKayitli, QObject *sahip)
    : TDegerListesiModeli<TIhracatFaturaSatiri>(
          [IhracKayitli] {
              using S = TIhracatFaturaSatiri;
              // The flag must match the one given to IhracatFaturalariHazirla for the rows: the
              // buyer's tax number, the VAT and the exporter's invoice date have columns in the
              // second set alone.
              if (!IhracKayitli)
                  return std::vector<TSut<S>>{
                      metinS<S>("Gümrük Çıkış Beyannamesi / ETGB Tescil Numarası", &S::TescilNo),
                      metinS<S>("İhracat Edilen Malın Cinsi", &S::MalinCinsi),
                      miktarS<S>("İhraç Edilen Malın Miktarı", &S::Miktar),
                      metinS<S>("İhraç Edilen Malın Ölçü Birimi Kodu", &S::Olcu),
                      tarihS<S>("Satış Faturasının Tarihi", &S::Tarih),
                      metinS<S>("Satış Faturasının Serisi", &S::Seri),
                      metinS<S>("Satış Faturasının No'su", &S::Sira),
                      metinS<S>("Alıcının Adı Soyadı / Unvanı", &S::Alici),
                      metinS<S>("GÇB ETGB", &S::GcbEtgb),
                      paraS<S>("TUTAR (TL)", &S::Tutar),
                      fisNoS<S>(),
                      satirIdS<S>()};
              return std::vector<TSut<S>>{tarihS<S>("Satış Faturasının Tarihi", &S::Tarih),
                                          metinS<S>("Satış Faturasının Serisi", &S::Seri),
                                          metinS<S>("Satış Faturasının No'su", &S::Sira),
                                          metinS<S>("Alıcının Adı Soyadı / Unvanı", &S::Alici),
                                          metinS<S>("Alıcının Vergi Tc Kimlik No", &S::AliciVergiNo),
                                          metinS<S>("Malın Cinsi (GTİP)", &S::MalinCinsi),
                                          miktarS<S>("Malın Miktarı", &S::Miktar),
                                          metinS<S>("Miktar Kodu", &S::Olcu),
                                          paraS<S>("Malın KDV Hariç Tutarı", &S::Tutar),
                                          paraS<S>("Malın KDV'si", &S::Kdv),
                                          metinS<S>("GÇB/ETGB Tescil No", &S::TescilNo),
                                          metinS<S>("GÇB ETGB", &S::GcbEtgb),
                                          tarihS<S>("İhracatçı Firmanın Fatura Tarihi", &S::IhracatciFaturaTarihi),
                                          fisNoS<S>(),
                                          satirIdS<S>()};
          }(),
          sahip)
{
}

TYuklenilenKdvModeli::TYuklenilenKdvModeli(QObject *sahip)
    : TDegerListesiModeli<TYuklenilenKdvSatiri>(
          [] {
              using S = TYuklenilenKdvSatiri;
              // The tax and the tax charged to the file are two titles over the same member Kdv,
              // so both columns show equal amounts.
              return std::vector<TSut<S>>{metinS<S>("Durum", &S::Durum),
                                          metinS<S>("Dosya Türü", &S::DosyaTuruMetni),
                                          metinS<S>("Açıklama", &S::Aciklama),
                                          metinS<S>("Satış Fatura No", &S::SatisFaturaNo),
                                          tarihS<S>("Beyan Tarihi", &S::BeyanTarihi),
                                          tarihS<S>("Alış Ft. Tarihi", &S::BelgeTarihi),
                                          metinS<S>("Alış Ft. Seri", &S::BelgeSeri),
                                          metinS<S>("Alış Ft. No", &S::BelgeSira),
                                          metinS<S>("Satıcının Unvanı", &S::Satici),
                                          metinS<S>("Satıcı Vergi Tc No", &S::SaticiNo),
                                          metinS<S>("Mal Hizmet Cinsi", &S::UrunAdi),
                                          metinS<S>("Mal Hizmet Miktarı", &S::MiktarMetni),
                                          paraS<S>("KDV Hariç Tutar", &S::KdvHaric),
                                          paraS<S>("KDV'si", &S::Kdv),
                                          paraS<S>("Yüklenilen KDV", &S::Kdv),
                                          metinS<S>("İthalat İse GGB No", &S::GgbNo),
                                          metinS<S>("İade Türü", &S::IadeTuru),
                                          metinS<S>("Yüklenim Türü", &S::YuklenimTuru),
                                          metinS<S>("İndirim Dönemi", &S::IndirimDonemi),
                                          metinS<S>("Yüklenim Dönemi", &S::YuklenimDonemi),
                                          fisNoS<S>(),
                                          satirIdS<S>(),
                                          metinS<S>("BEYAN TESCİL NO", &S::BeyanTescilNo),
                                          metinS<S>("HESAP KODU", &S::HesapKodu)};
          }(),
          sahip)
{
}

TYuklenilenKdvBelgeModeli::TYuklenilenKdvBelgeModeli(QObject *sahip)
    : TDegerListesiModeli<TYuklenilenKdvBelgesi>(
          [] {
              using S = TYuklenilenKdvBelgesi;
              // Shows Belgeler of TYuklenilenKdvListesi. Here too both tax columns read Kdv. There
              // are no voucher or line number columns, as a row may stand for several voucher
              // lines.
              return std::vector<TSut<S>>{tarihS<S>("Fatura Tarihi", &S::FaturaTarihi),
                                          metinS<S>("Fatura Seri", &S::Seri),
                                          metinS<S>("Fatura Sıra", &S::Sira),
                                          metinS<S>("Firma Unvanı", &S::Unvan),
                                          metinS<S>("Vergi / Tc No", &S::VergiNo),
                                          metinS<S>("Stok / Ürün Adı", &S::UrunAdi),
                                          metinS<S>("Miktar", &S::Miktar),
                                          paraS<S>("KDV Hariç Tutar", &S::KdvHaric),
                                          paraS<S>("Toplam KDV Tutarı", &S::Kdv),
                                          paraS<S>("Yüklenilen KDV Tutarı", &S::Kdv),
                                          metinS<S>("GGB NO (İthalat İse)", &S::GgbNo),
                                          metinS<S>("İşlem Türü", &S::IslemTuru),
                                          metinS<S>("Yüklenim Türü", &S::YuklenimTuru),
                                          metinS<S>("KDV Dönemi", &S::KdvDonemi),
                                          metinS<S>("Belgenin Yüklenilen Dönemi", &S::YuklenilenDonem)};
          }(),
          sahip)
{
}

TGumrukCikisModeli::TGumrukCikisModeli(QObject *sahip)
    : TDegerListesiModeli<TGumrukCikisSatiri>(
          [] {
              using S = TGumrukCikisSatiri;
              // The rate from the files and the central bank's rate stand in the same row for
              // comparison; the lira total is based on the files' own rates.
              return std::vector<TSut<S>>{
                  metinS<S>("BEYAN TESCİL NO", &S::TescilNo),          metinS<S>("DÖVİZ CİNSİ", &S::DovizCinsi),
                  paraS<S>("FATURA TUTARI (DÖVİZ)", &S::FaturaTutari), metinS<S>("GÇB / ETGB", &S::GcbEtgb),
                  tarihS<S>("ÇIKIŞ TARİHİ", &S::CikisTarihi),          kurS<S>("DÖVİZ KURU", &S::DovizKuru),
                  paraS<S>("FATURA TUTARI (TL)", &S::TlDegeri),        kurS<S>("TCMB DOVİZ ALIŞ KURU", &S::TcmbKuru)};
          }(),
          sahip)
{
}
