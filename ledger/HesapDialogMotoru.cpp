#include "ledger/HesapDialogMotoru.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/MuhasebeHesapPlani.h"

namespace {

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// A statement of the firm's year over one account code, run inside the caller's transaction.
void kodSorgusuCalistir(TSorgu &s, const QString &sql, const QString &firma, qint32 yil, const QString &kod)
{
    s.SetSQL(sql);
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
    s.ExecQuery();
}

// Whether the firm's chart holds an account under the code, or a voucher line posts to it; inside the caller's
// transaction so that a delete sees what it decides on.
bool altHesabiVar(TVeritabani *vt, TTransaction *t, const QString &firma, qint32 yil, const QString &kod)
{
    TSorgu s(vt, t);
    kodSorgusuCalistir(
        s,
        QStringLiteral("SELECT TRIM(HESAP_KODU) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL "
                       "AND HESAP_KODU STARTING WITH :KOD AND TRIM(HESAP_KODU)<>:KOD"),
        firma, yil, kod);
    for (; !s.Eof(); s.Next())
        if (UstHesapKodlari(s.Value(0).toString()).contains(kod))
            return true;
    return false;
}

bool fisteKullaniliyor(TVeritabani *vt, TTransaction *t, const QString &firma, qint32 yil, const QString &kod)
{
    TSorgu s(vt, t);
    kodSorgusuCalistir(s,
                       QStringLiteral("SELECT FIRST 1 ID FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                      "TRIM(HESAP_KODU)=:KOD"),
                       firma, yil, kod);
    return !s.Eof();
}

// Another account that names the code as its VAT account; empty when none does.
QString kdvHesabiOlarakKullanan(TVeritabani *vt, TTransaction *t, const QString &firma, qint32 yil, const QString &kod)
{
    TSorgu s(vt, t);
    kodSorgusuCalistir(
        s,
        QStringLiteral("SELECT FIRST 1 TRIM(HESAP_KODU) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND "
                       "YIL=:YIL AND TRIM(KDV_HESAP_KODU)=:KOD AND TRIM(HESAP_KODU)<>:KOD"),
        firma, yil, kod);
    return s.Eof() ? QString() : s.Value(0).toString();
}

} // namespace

THesapKullanimi MuhasebeHesapKullanimi(const QString &firma, qint32 yil, const QString &kod)
{
    THesapKullanimi k;
    TVeritabani *vt = veritabani();
    if (!vt)
        return k;
    TTransaction t(vt, KisaOkumaParametreleri());
    k.AltHesap = altHesabiVar(vt, &t, firma, yil, kod);
    k.Fis = fisteKullaniliyor(vt, &t, firma, yil, kod);
    t.Commit();
    return k;
}

QString MuhasebeHesabiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod)
{
    const QString kod = Kod.trimmed();
    if (kod.isEmpty())
        return QStringLiteral("Silinecek hesabı seçiniz.");
    TVeritabani *vt = veritabani();
    if (!vt)
        return QStringLiteral("Veritabanı bağlantısı yok; hesap silinemedi.");
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        if (altHesabiVar(vt, &t, FirmaKodu, Yil, kod)) {
            t.Rollback();
            return QStringLiteral("%1 kodlu hesabın alt hesapları var; önce alt hesapları siliniz.").arg(kod);
        }
        if (fisteKullaniliyor(vt, &t, FirmaKodu, Yil, kod)) {
            t.Rollback();
            return QStringLiteral("%1 kodlu hesap fişlerde kullanıldığından silinemez.").arg(kod);
        }
        const QString kullanan = kdvHesabiOlarakKullanan(vt, &t, FirmaKodu, Yil, kod);
        if (!kullanan.isEmpty()) {
            t.Rollback();
            return QStringLiteral("%1 kodlu hesap %2 hesabının KDV hesabı olduğundan silinemez.").arg(kod, kullanan);
        }
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("DELETE FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                "TRIM(HESAP_KODU)=:KOD"));
        s.ParamByName(QStringLiteral("FIRMA")).SetValue(FirmaKodu);
        s.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        try {
            if (t.Active())
                t.Rollback();
        } catch (const TVeritabaniHatasi &) {
        }
        return QStringLiteral("%1 kodlu hesap silinemedi : %2").arg(kod, e.Mesaj());
    }
    return QString();
}
