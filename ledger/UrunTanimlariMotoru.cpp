#include "ledger/UrunTanimlariMotoru.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QVariant>

namespace {

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

void kapsam(TSorgu &s, const QString &firma, qint32 yil)
{
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma.trimmed());
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

const QString kAlanlar =
    QStringLiteral("TRIM(URUN_KODU), URUN_ADI, BIRIM, DONEM_BASI_MIKTAR, DONEM_BASI_TUTAR, GTIP_NO, GUMRUK_OLCU");

TUrunTanimi satirdan(const TSorgu &s)
{
    TUrunTanimi u;
    u.Kod = s.Value(0).toString();
    u.Ad = s.Value(1).toString().trimmed();
    u.Birim = s.Value(2).toInt();
    u.Miktar = s.Value(3).toDouble();
    u.Tutar = DegerdenParaBirimi(s.Value(4));
    u.Gtip = s.Value(5).toString().trimmed();
    u.GumrukOlcu = s.Value(6).toString().trimmed();
    return u;
}

void geriAl(TTransaction &t)
{
    try {
        if (t.Active())
            t.Rollback();
    } catch (const TVeritabaniHatasi &) {
    }
}

} // namespace

bool UrunTanimiOku(const QString &FirmaKodu, qint32 Yil, const QString &Kod, TUrunTanimi &Urun)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, KisaOkumaParametreleri());
    bool bulundu = false;
    {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT %1 FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                "TRIM(URUN_KODU)=:KOD")
                     .arg(kAlanlar));
        kapsam(s, FirmaKodu, Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
        s.ExecQuery();
        if (!s.Eof()) {
            bulundu = true;
            Urun = satirdan(s);
        }
    }
    t.Commit();
    return bulundu;
}

void UrunTanimlariniOku(const QString &FirmaKodu, qint32 Yil, const std::function<void(const TUrunTanimi &)> &Urun)
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return;
    TTransaction t(vt, KisaOkumaParametreleri());
    {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT %1 FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY "
                                "URUN_KODU")
                     .arg(kAlanlar));
        kapsam(s, FirmaKodu, Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            Urun(satirdan(s));
    }
    t.Commit();
}

bool UrunTanimiKaydet(const QString &FirmaKodu, qint32 Yil, const TUrunTanimi &Urun, bool Yeni, QString &Hata,
                      bool &KodHatasi)
{
    Hata.clear();
    KodHatasi = false;
    TVeritabani *vt = veritabani();
    if (!vt) {
        Hata = QStringLiteral("Veritabanı bağlantısı yok; ürün kaydedilemedi.");
        return false;
    }
    const QString &kod = Urun.Kod;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        bool var = false;
        {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL "
                                    "AND TRIM(URUN_KODU)=:KOD"));
            kapsam(s, FirmaKodu, Yil);
            s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
            s.ExecQuery();
            var = !s.Eof();
        }
        if (Yeni && var) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu ürün zaten tanımlı.").arg(kod);
            KodHatasi = true;
            return false;
        }
        if (!Yeni && !var) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu ürün bulunamadı; başka bir kullanıcı silmiş olabilir.").arg(kod);
            return false;
        }
        TSorgu s(vt, &t);
        s.SetSQL(Yeni ? QStringLiteral("INSERT INTO PEL_URUN_TANIMLARI (FIRMA_KODU, YIL, URUN_KODU, URUN_ADI, BIRIM, "
                                       "DONEM_BASI_MIKTAR, DONEM_BASI_TUTAR, GTIP_NO, GUMRUK_OLCU) VALUES (:FIRMA, "
                                       ":YIL, :KOD, :AD, :BIRIM, :MIKTAR, :TUTAR, :GTIP, :OLCU)")
                      : QStringLiteral("UPDATE PEL_URUN_TANIMLARI SET URUN_ADI=:AD, BIRIM=:BIRIM, "
                                       "DONEM_BASI_MIKTAR=:MIKTAR, DONEM_BASI_TUTAR=:TUTAR, GTIP_NO=:GTIP, "
                                       "GUMRUK_OLCU=:OLCU WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                       "TRIM(URUN_KODU)=:KOD"));
        kapsam(s, FirmaKodu, Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
        s.ParamByName(QStringLiteral("AD")).SetValue(Urun.Ad);
        s.ParamByName(QStringLiteral("BIRIM")).SetValue(Urun.Birim);
        s.ParamByName(QStringLiteral("MIKTAR")).SetValue(Urun.Miktar);
        s.ParamByName(QStringLiteral("TUTAR")).SetValue(QVariant::fromValue(Urun.Tutar));
        s.ParamByName(QStringLiteral("GTIP")).SetValue(Urun.Gtip);
        s.ParamByName(QStringLiteral("OLCU")).SetValue(Urun.GumrukOlcu);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        Hata = QStringLiteral("Ürün kaydedilemedi : %1\n%2").arg(kod, e.Mesaj());
        return false;
    }
    return true;
}

bool UrunTaniminiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod, QString &Hata)
{
    Hata.clear();
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        bool kullaniliyor = false;
        {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                    "TRIM(URUN_KODU)=:KOD"));
            kapsam(s, FirmaKodu, Yil);
            s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
            s.ExecQuery();
            kullaniliyor = !s.Eof();
        }
        if (kullaniliyor) {
            geriAl(t);
            Hata = QStringLiteral("%1 kodlu ürün fişlerde kullanıldığından silinemez.").arg(Kod);
            return false;
        }
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("DELETE FROM PEL_URUN_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                "TRIM(URUN_KODU)=:KOD"));
        kapsam(s, FirmaKodu, Yil);
        s.ParamByName(QStringLiteral("KOD")).SetValue(Kod);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        Hata = QStringLiteral("%1 kodlu ürün silinemedi : %2").arg(Kod, e.Mesaj());
        return false;
    }
    return true;
}
