/*
 * Finds the voucher that an integration number produced and takes vouchers back out of the ledger
 * book or the single-entry book. Both books share the same two helpers, which receive the table
 * and column names, so each public function mostly chooses a book and fills in the current firm
 * and year. The delete itself is handed to the ledger module. For a logged removal the order
 * matters: the header is read first, the voucher is deleted next, and the log row is written last
 * and only if the delete succeeded.
 */
#include "ledger/FisKaldir.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/Entegrasyon.h"

#include <QDate>
#include <QList>

namespace {

// Null as long as no data design or no default database is set; the look-ups here then find
// nothing instead of failing.
TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

QString firma(const QString &f)
{
    return f.isEmpty() ? Firma.GercekKod : f;
}

qint32 yilAl(qint32 y)
{
    return y < 1 ? Firma.Yil : y;
}

// Several vouchers may carry the same integration number; ordering by ID makes the one with the
// lowest record id the answer.
void fisYeriBul(const QString &tablo, const QString &firmaKodu, qint32 yil, TEntegreFisYeri &yer, Currency entegreKodu)
{
    // Cleared before anything can return, so a caller reusing the variable reads month 0 rather
    // than the previous result.
    yer = TEntegreFisYeri();
    TVeritabani *vt = veritabani();
    if (!vt)
        return;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT FIRST 1 TARIH, FIS_NO FROM " + tablo +
             " WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ENTEGRE_KODU=:ENT ORDER BY ID");
    s.ParamByName("YIL").SetValue(yilAl(yil));
    s.ParamByName("FIRMA").SetValue(firma(firmaKodu));
    s.ParamByName("ENT").SetValue(QVariant::fromValue(entegreKodu));
    s.ExecQuery();
    if (!s.Eof()) {
        yer.FisAyi = quint16(s.Value(0).toDate().month());
        yer.FisNo = s.Value(1).isNull() ? Currency() : s.Value(1).value<Currency>();
    }
    s.Close();
}

// What the log tells of a voucher about to go; false when the book has no voucher of that number.
bool gunlukBilgisi(const QString &tablo, const QString &aciklamaAlani, const QString &tutarAlani,
                   const QString &ekKosul, int tur, const QString &firmaKodu, qint32 yil, Currency fisNo,
                   const QString &islemTuru, TKayitGunluguBilgisi &bilgi)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT " + aciklamaAlani + ", TARIH, FIS_NO, " + tutarAlani + " FROM " + tablo +
             " WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO" + ekKosul);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firmaKodu);
    s.ParamByName("FISNO").SetValue(QVariant::fromValue(fisNo));
    // The TUR parameter exists in the statement only when the extra condition was appended, so it
    // is bound under the same test.
    if (!ekKosul.isEmpty())
        s.ParamByName("TUR").SetValue(tur);
    s.ExecQuery();
    const bool var = !s.Eof();
    if (var) {
        bilgi = TKayitGunluguBilgisi();
        bilgi.Yil = yil;
        bilgi.FirmaKodu = firmaKodu;
        bilgi.KullaniciKodu = AktifKullanici.KullaniciKodu.left(25);
        bilgi.Operasyon = kgiSilme;
        bilgi.Aciklama = s.Value(0).toString().left(100);
        bilgi.IslemTuru = islemTuru.left(25);
        bilgi.IslemTarihi = s.Value(1).toDate();
        // The log column takes text, so the number is written without decimals.
        bilgi.IslemKod = fisNo.OndalikMetni(0).left(20);
        bilgi.IslemTutari = s.Value(3).isNull() ? Currency() : s.Value(3).value<Currency>();
    }
    s.Close();
    return var;
}

} // namespace

void EntegreMuhasebeFisiBul(const QString &firmaKodu, qint32 yil, TEntegreFisYeri &yer, Currency entegreKodu)
{
    fisYeriBul(QStringLiteral("PEL_MUH_FIS_LISTESI"), firmaKodu, yil, yer, entegreKodu);
}

void EntegreIsletmeFisiBul(const QString &firmaKodu, qint32 yil, TEntegreFisYeri &yer, Currency entegreKodu)
{
    fisYeriBul(QStringLiteral("PEL_ISL_FIS_LISTESI"), firmaKodu, yil, yer, entegreKodu);
}

int MuhasebeFisiKaldir(qint32 yil, const QString &firmaKodu, int kayitGunlugu, Currency fisNo, const QString &islemTuru)
{
    const QString f = firma(firmaKodu);
    const qint32 y = yilAl(yil);
    TKayitGunluguBilgisi bilgi;
    // Read before the delete because the header holding description, date and total is gone
    // afterwards. With logging off the query is skipped altogether.
    const bool yazilacak = kayitGunlugu == 1 && gunlukBilgisi("PEL_MUH_FIS_LISTESI", "ACIKLAMA", "FIS_TOPLAMI", {}, 0,
                                                              f, y, fisNo, islemTuru, bilgi);
    if (!MuhasebeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(f, y), fisNo))
        return 0;
    if (yazilacak)
        KayitGunlugunuYaz(bilgi);
    return 1;
}

int IsletmeFisiKaldir(qint32 yil, const QString &firmaKodu, int fisTuru, Currency fisNo, int kayitGunlugu,
                      const QString &islemTuru)
{
    const QString f = firma(firmaKodu);
    const qint32 y = yilAl(yil);
    // Only bit 1 is looked at: kinds 2 and 3 give income (FIS_TURU 1), kinds 0, 1 and 4 give
    // expense (FIS_TURU 0).
    const bool gelir = (fisTuru & 2) != 0;
    TKayitGunluguBilgisi bilgi;
    const bool yazilacak =
        kayitGunlugu == 1 && gunlukBilgisi("PEL_ISL_FIS_LISTESI", "FIS_ACIKLAMASI", "BRUT", " AND FIS_TURU=:TUR",
                                           gelir ? 1 : 0, f, y, fisNo, islemTuru, bilgi);
    if (!IsletmeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(f, y), gelir ? 1 : 0, fisNo))
        return 0;
    if (yazilacak)
        KayitGunlugunuYaz(bilgi);
    return 1;
}

int OzelKodluFisleriSil(qint16 ozelFisKodu, int ay, const QString &firmaKodu, qint32 yil)
{
    if (!veritabani())
        return 1;
    const QString f = firma(firmaKodu);
    // Unlike yilAl, only -1 stands for the current year here; any other value is used as given.
    const qint32 y = yil == -1 ? Firma.Yil : yil;
    const QDate bas = ay < 1 ? QDate(y, 1, 1) : QDate(y, ay, 1);
    // Stepping a month on and a day back finds the month's length: for month 2 of 2024, 1 February
    // becomes 1 March, then 29 February.
    const QDate son = ay < 1 ? QDate(y, 12, 31) : bas.addMonths(1).addDays(-1);
    OzelKodluMuhasebeFisleriniSil(GecerliCalismaBaglami().Firmasi(f, y), ozelFisKodu, bas, son);
    return 1;
}
