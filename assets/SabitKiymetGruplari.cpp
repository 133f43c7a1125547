#include "assets/SabitKiymetGruplari.h"

#include "assets/SabitKiymetOrtak.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

using namespace Qt::StringLiterals;

namespace {

QString firma(const TCalismaBaglami &b)
{
    return b.FirmaKodu.trimmed().left(8);
}

int say(const TCalismaBaglami &b, const QString &sql, const QString &kod, bool yilli)
{
    TVeritabani *vt = SabVeritabani(b);
    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(sql);
    s.ParamByName(u"FIRMA"_s).SetValue(firma(b));
    s.ParamByName(u"KOD"_s).SetValue(kod);
    if (yilli)
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    s.ExecQuery();
    const int n = s.Eof() ? 0 : s.Value(0).toInt();
    s.Close();
    t.Commit();
    return n;
}

bool altKoduVar(const TCalismaBaglami &b, const QString &kod)
{
    return say(b,
               u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET_GRUPLARI WHERE FIRMA_KODU=:FIRMA AND "
               "SABIT_KIYMET_GRUP_KODU STARTING WITH :KOD || ' '"_s,
               kod, false) > 0;
}

} // namespace

QList<TSabitKiymetGrubu> SabitKiymetGruplari(const TCalismaBaglami &Baglam)
{
    TVeritabani *vt = SabVeritabani(Baglam);
    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI FROM PEL_SABIT_KIYMET_GRUPLARI WHERE "
             "FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY SABIT_KIYMET_GRUP_KODU"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(firma(Baglam));
    s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
    QList<TSabitKiymetGrubu> l;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l << TSabitKiymetGrubu{s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed()};
    s.Close();
    t.Commit();
    return l;
}

QString GrupKoduDuzenle(const QString &kod)
{
    return KelimelereAyir(kod.trimmed()).join(u' ');
}

QString GrupUstKodu(const QString &kod)
{
    QStringList p = KelimelereAyir(kod.trimmed());
    if (p.size() < 2)
        return QString();
    p.removeLast();
    return p.join(u' ');
}

QString GrupGirintiliMetni(const TSabitKiymetGrubu &g)
{
    return QString(int(g.Kod.count(u' ')) * 7, u' ') + g.Kod + u' ' + g.Ad;
}

bool SabitKiymetGrubuOku(const TCalismaBaglami &Baglam, const QString &kod, TSabitKiymetGrubu &grup)
{
    const QString k = GrupKoduDuzenle(TurkceBuyukHarfeCevir(kod));
    for (const TSabitKiymetGrubu &g : SabitKiymetGruplari(Baglam))
        if (g.Kod == k) {
            grup = g;
            return true;
        }
    return false;
}

QStringList SabitKiymetGrubuKaydet(const TCalismaBaglami &Baglam, TSabitKiymetGrubu &grup, bool yeni)
{
    QStringList red;
    const QString kod = GrupKoduDuzenle(TurkceBuyukHarfeCevir(grup.Kod)).left(25);
    const QString ad = grup.Ad.trimmed().left(100);
    const QList<TSabitKiymetGrubu> gruplar = SabitKiymetGruplari(Baglam);
    if (kod.isEmpty())
        return {u"Lütfen \"Grup Kodu\" bölümünü doldurunuz."_s};
    if (yeni) {
        if (KelimelereAyir(kod).size() > 6)
            red << u"Grup Kodu kodu en fazla 6 parametreli olabilir."_s;
        const QString ust = GrupUstKodu(kod);
        bool ustVar = false;
        for (const TSabitKiymetGrubu &g : gruplar) {
            if (g.Kod == kod) {
                red << u"Bu Grup Kodu zaten mevcut.\nBaşka bir kod kullanmayı deneyin."_s;
                break;
            }
            if (g.Kod == ust)
                ustVar = true;
        }
        if (!ust.isEmpty() && !ustVar && !red.contains(u"Bu Grup Kodu zaten mevcut.\nBaşka bir kod kullanmayı deneyin."_s))
            red << u"Üst Grup tanımlanmamış."_s;
        if (!red.isEmpty())
            return red;
    }
    try {
        TVeritabani *vt = SabVeritabani(Baglam);
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            TSorgu s(vt, &t);
            s.SetSQL(u"UPDATE PEL_SABIT_KIYMET_GRUPLARI SET SABIT_KIYMET_GRUP_ADI=:AD WHERE FIRMA_KODU=:FIRMA AND "
                     "YIL=:YIL AND SABIT_KIYMET_GRUP_KODU=:KOD"_s);
            s.ParamByName(u"AD"_s).SetValue(ad);
            s.ParamByName(u"FIRMA"_s).SetValue(firma(Baglam));
            s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ExecQuery();
            if (s.RowsAffected() == 0) {
                TSorgu e(vt, &t);
                e.SetSQL(u"INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, "
                         "SABIT_KIYMET_GRUP_ADI) VALUES (:YIL, :FIRMA, :KOD, :AD)"_s);
                e.ParamByName(u"AD"_s).SetValue(ad);
                e.ParamByName(u"FIRMA"_s).SetValue(firma(Baglam));
                e.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
                e.ParamByName(u"KOD"_s).SetValue(kod);
                e.ExecQuery();
            }
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        return {u"Kayıt Yapılamadı : "_s + e.Mesaj()};
    }
    grup.Kod = kod;
    grup.Ad = ad;
    return {};
}

bool GrupSecilebilirMi(const TCalismaBaglami &Baglam, const QString &kod)
{
    return !altKoduVar(Baglam, kod.trimmed());
}

QString GrupSilmeEngeli(const TCalismaBaglami &Baglam, const QString &kod_)
{
    const QString kod = kod_.trimmed();
    if (altKoduVar(Baglam, kod))
        return u"\""_s + kod + u"\" kodunun alt hesabı mevcuttur. Öncelikle alt hesabını silmelisiniz."_s;
    if (say(Baglam, u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_GRUBU=:KOD"_s, kod,
            false) > 0)
        return u"\""_s + kod + u"\" Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz."_s;
    return QString();
}

QString SabitKiymetGrubuSil(const TCalismaBaglami &Baglam, const QString &kod)
{
    try {
        if (const QString engel = GrupSilmeEngeli(Baglam, kod); !engel.isEmpty())
            return engel;
        TVeritabani *vt = SabVeritabani(Baglam);
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            TSorgu s(vt, &t);
            s.SetSQL(u"DELETE FROM PEL_SABIT_KIYMET_GRUPLARI WHERE FIRMA_KODU=:FIRMA AND SABIT_KIYMET_GRUP_KODU=:KOD"_s);
            s.ParamByName(u"FIRMA"_s).SetValue(firma(Baglam));
            s.ParamByName(u"KOD"_s).SetValue(kod.trimmed());
            s.ExecQuery();
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
    } catch (const TVeritabaniHatasi &e) {
        return u"Kayıt silinemedi : "_s + e.Mesaj();
    }
    return QString();
}
