/*
 * Reads and changes single accounts of the operating book's chart straight in the database, with
 * firm and year given by the caller. Each call stands alone: the lookups of lines use PEL_ISL_FIS,
 * the changes go to PEL_ISL_HESAP_PLANI in a short transaction of their own. Faults are reported
 * in two ways: the count and the update let the exception through, whereas the deletion returns a
 * database fault as text. No window is opened here.
 */
#include "opbook/IsletmeHesaplari.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/IsletmeHesapPlani.h"

namespace {

TVeritabani *veritabani()
{
    // A missing connection becomes an exception, so the callers below need no null test.
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

} // namespace

// The code is compared as passed, without trimming. Callers must be ready for a TVeritabaniHatasi
// if there is no connection.
int IsletmeHesapHareketSayisi(const QString &FirmaKodu, qint32 Yil, const QString &Kod)
{
    TVeritabani *vt = veritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT COUNT(*) FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND HESAP_KODU=:KOD");
    s.ParamByName("YIL").SetValue(int(Yil));
    s.ParamByName("FIRMA").SetValue(FirmaKodu);
    s.ParamByName("KOD").SetValue(Kod);
    s.ExecQuery();
    // COUNT(*) yields one row even when nothing matches, so the value can be read without testing
    // for the end, but it must be read before Close.
    const int n = s.Value(0).toInt();
    s.Close();
    return n;
}

// The index is the group number that IsletmeHesabiGuncelle writes to HESAP_TURU, so the order of
// the names is fixed. Numbers outside 0 to 14 give an empty string.
QString IslHesapGrubuAdi(int grup)
{
    static const char *const adlar[] = {"GİDER GRUBU",
                                        "Gider",
                                        "GELİR GRUBU",
                                        "Gelir",
                                        "MAL GRUBU",
                                        "Mal Alış",
                                        "Mal Satış İade",
                                        "Mal Satış",
                                        "Mal Alış İade",
                                        "MİKTARLI MAL GRUBU",
                                        "Miktarlı Mal Satış İade",
                                        "Miktarlı Mal Alış İade",
                                        "SABİT KIYMET GRUBU",
                                        "Sabit Kıymet Alış",
                                        "Sabit Kıymet Satış"};
    return grup >= 0 && grup < 15 ? QString::fromUtf8(adlar[grup]) : QString();
}

// Overwrites every column named in the statement with what Hesap holds, so pass a fully loaded
// account: a field left at its default replaces the stored value. The code is only the key and
// cannot be renamed this way.
void IsletmeHesabiGuncelle(const QString &FirmaKodu, qint32 Yil, const TIsletmeHesapKodu &Hesap)
{
    TVeritabani *vt = veritabani();
    TTransaction t(vt, KisaYazmaParametreleri());
    TSorgu u(vt, &t);
    u.SetSQL("UPDATE PEL_ISL_HESAP_PLANI SET HESAP_ADI=:AD, HESAP_TURU=:TUR, KDV=:KDV, GIDER_TURU=:GT, "
             "ORTALAMA_KAR_HADDI=:KH, DONEM_BASI_MEVCUDU=:DBM, DONEM_BASI_MIKTARI=:DBQ, "
             "DONEM_SONU_MEVCUDU=:DSM, DONEM_SONU_MIKTARI=:DSQ WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND "
             "HESAP_KODU=:KOD");
    u.ParamByName("GT").SetValue(int(Hesap.fGiderTuru));
    u.ParamByName("KH").SetValue(Hesap.fOrtalamaKarHaddiOrani);
    // The stock values travel as Currency inside the QVariant, not as floating point numbers, so
    // their fixed point digits are not rounded on the way.
    u.ParamByName("DBM").SetValue(QVariant::fromValue(Hesap.fDonemBasiMevcudu));
    u.ParamByName("DBQ").SetValue(QVariant::fromValue(Hesap.fDonemBasiMiktari));
    u.ParamByName("DSM").SetValue(QVariant::fromValue(Hesap.fDonemSonuMevcudu));
    u.ParamByName("DSQ").SetValue(QVariant::fromValue(Hesap.fDonemSonuMiktari));
    // Cut to 75 characters, so a longer name is shortened without a message.
    u.ParamByName("AD").SetValue(Hesap.fHesapAdi.left(75));
    u.ParamByName("TUR").SetValue(int(Hesap.fHesapGrubu));
    u.ParamByName("KDV").SetValue(Hesap.fKDVOrani);
    u.ParamByName("YIL").SetValue(int(Yil));
    u.ParamByName("FIRMA").SetValue(FirmaKodu);
    u.ParamByName("KOD").SetValue(Hesap.fHesapKodu);
    u.ExecQuery();
    // Reached only if the UPDATE went through; an exception leaves the function before the commit
    // and goes to the caller.
    t.Commit();
}

// Check and deletion share one transaction, and each way out settles it: rollback for an account
// in use, commit after the DELETE, SessizGeriAl on an exception. The returned text is empty on
// success.
QString IsletmeHesabiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod)
{
    const QString kod = Kod.trimmed();
    if (kod.isEmpty())
        return QStringLiteral("Silinecek hesabı seçiniz.");
    try {
        TVeritabani *vt = veritabani();
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            // asked on the deleting transaction: a line posted meanwhile by another user is seen
            TSorgu s(vt, &t);
            s.SetSQL(
                "SELECT FIRST 1 ID FROM PEL_ISL_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TRIM(HESAP_KODU)=:KOD");
            s.ParamByName("YIL").SetValue(Yil);
            s.ParamByName("FIRMA").SetValue(FirmaKodu);
            s.ParamByName("KOD").SetValue(kod);
            s.ExecQuery();
            // Any row found means the account is in use; the answer is kept in a variable because
            // the query is closed before it is acted on.
            const bool kullaniliyor = !s.Eof();
            s.Close();
            if (kullaniliyor) {
                t.Rollback();
                return QStringLiteral("%1 kodlu hesap fişlerde kullanıldığından silinemez.").arg(kod);
            }
            TSorgu d(vt, &t);
            d.SetSQL("DELETE FROM PEL_ISL_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TRIM(HESAP_KODU)=:KOD");
            d.ParamByName("YIL").SetValue(Yil);
            d.ParamByName("FIRMA").SetValue(FirmaKodu);
            d.ParamByName("KOD").SetValue(kod);
            d.ExecQuery();
            d.Close();
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            // Rethrown so that the outer handler can build the message; exceptions of other types
            // go on to the caller.
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        return QStringLiteral("%1 kodlu hesap silinemedi : %2").arg(kod, e.Mesaj());
    }
    return QString();
}
