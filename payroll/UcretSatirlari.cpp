#include "payroll/UcretSatirlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroParametreleri.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// Halves to even.
qint32 CifteYuvarla(Reel x)
{
    return qint32(std::nearbyint(x));
}

QString DonemMetni(const QDate &d)
{
    return d.toString(u"yyyy/MM"_s);
}

} // namespace

QList<TUcretSatiri> UcretSatirlariniOku(TCalismaBaglami baglam, Reel personelId)
{
    QList<TUcretSatiri> satirlar;
    if (!baglam.Veritabani)
        throw TBordroHatasi(u"Veritabanı bağlantısı yok."_s);
    TTransaction t(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &t);
    QString sql = u"SELECT DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY "
                  "FROM PEL_PERSONEL_UCRETLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s;
    if (personelId != 0)
        sql += u" AND PERSONEL_ID=:PERSONEL"_s;
    s.SetSQL(sql);
    s.ParamByName(u"FIRMA"_s).SetValue(baglam.FirmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
    if (personelId != 0)
        s.ParamByName(u"PERSONEL"_s).SetValue(QVariant::fromValue(ReeldenTutar(personelId)));
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TUcretSatiri r;
        const QVariant donem = s.Value(0);
        r.Donem = donem.typeId() == QMetaType::QDateTime ? donem.toDateTime().date() : donem.toDate();
        r.PersonelId = TutardanReel(s.Value(1).value<Currency>());
        r.UcretId = s.Value(2).toInt();
        r.UcretTipi = quint8(s.Value(3).toInt());
        r.UcretSekli = quint8(s.Value(4).toInt());
        r.UcretTutari = s.Value(5).value<Currency>();
        r.CalistigiGunSayisi = Reel(s.Value(6).toDouble());
        satirlar.append(r);
    }
    s.Close();
    t.Commit();
    return satirlar;
}

void UcretSatirlariniIsle(const THesapOrtami &o, TDonemler &donemler, const QList<TUcretSatiri> &satirlar,
                          qint32 ucretId, bool isgucuHesapla)
{
    for (const TUcretSatiri &r : satirlar) {
        const bool mesai = r.UcretId == 3 || r.UcretId == 4 || r.UcretId == 5;
        if (r.UcretTutari == Currency() && !(mesai && r.CalistigiGunSayisi != 0))
            continue;
        if (ucretId != 0 && ucretId != r.UcretId)
            continue;
        TDonemBilgisi *donem = donemler.FindID(r.Donem);
        if (!donem)
            continue;
        TPersonelBilgisi *p = donem->PersonelBul(r.PersonelId);
        if (!p)
            continue;
        UcretSatiriniIsle(o, *donem, *p, r, isgucuHesapla);
    }
}

void UcretSatiriniIsle(const THesapOrtami &o, TDonemBilgisi &donem, TPersonelBilgisi &p, const TUcretSatiri &r,
                       bool isgucuHesapla)
{
    const TDonemselTanimlar &t = donem.Tanimlar;
    if (t.SSKGunSayisi == 0)
        throw TBordroHatasi(u"%1 dönemine ait \"Mesai Tanımları\" bölümünde \"S.S.K.Gün sayısı\" bilgisi "
                            "tanımlanmamıştır; ücretler okunamaz."_s.arg(DonemMetni(donem.Donem)));
    const TUcretTanimi *tanim = o.UcretTanimlari ? o.UcretTanimlari->FindID(r.UcretId) : nullptr;
    TUcretBilgisi &l = p.Ucret.Add();
    l.UcretId = r.UcretId;
    l.UcretTipi = r.UcretTipi;
    l.UcretSekli = r.UcretSekli;
    l.BirimUcret = TutardanReel(r.UcretTutari);
    l.GunSayisi = r.CalistigiGunSayisi;
    l.TanimBagla(tanim);

    TUcretBordrosu &b = p.Bordro;
    TUcretler &w = p.Ucret;
    const TPersonelMesai &n = t.NormalMesai;
    const int ay = donem.Donem.month(), yil = donem.Donem.year();
    const int ayGunu = AyGunSayisi(ay, yil);
    const int s = t.SSKGunSayisi;
    const QDate h = p.IseGirisTarihi, c = p.IstenCikisTarihi;
    auto donemde = [&](const QDate &x) { return x.isValid() && x >= donem.Donem && x <= donem.DonemSonu; };
    auto ayinda = [&](const QDate &x) { return x.isValid() && x.month() == ay && x.year() == yil; };
    const bool asil = r.UcretId == 1 || (tanim && tanim->AsilUcret);
    const Reel tutar = TutardanReel(r.UcretTutari);

    // Premium days. A row outside the hire and leaving dates that is no base wage fixes nothing, so it leaves the
    // days the rows before it gave (taking the unpaid days once more would count them twice).
    const bool giriCikisDonemde = donemde(h) || donemde(c);
    if (giriCikisDonemde || asil) {
        bool ayrilan = false;
        auto gunler = [&](int tam, bool sonGunKurali) {
            int g = b.GunSayisi;
            if (giriCikisDonemde) {
                g = ayGunu;
                if (ayinda(c)) {
                    g = c.day();
                    ayrilan = true;
                }
                if (ayinda(h)) {
                    g += 1 - h.day();
                    if (h.day() == 1 && !ayrilan)
                        g = tam;
                }
                if (sonGunKurali && c.isValid() && c.day() == c.daysInMonth() &&
                    (!h.isValid() || h <= QDate(c.year(), c.month(), 1)))
                    g = tam;
            } else {
                g = r.UcretTipi == 0 ? tam : CifteYuvarla(r.CalistigiGunSayisi);
            }
            if (h.isValid() && h <= donem.Donem && c == donem.DonemSonu)
                g = tam;
            return g;
        };
        b.GunSayisi = gunler(s, true);
        if (b.UcretsizIzinGunSayisi > 0)
            b.GunSayisi = gunler(ayGunu, false) - b.UcretsizIzinGunSayisi;
        if (b.GunSayisi > s)
            b.GunSayisi = s;
    }

    if (tanim && asil) {
        const Reel gunSaati = std::max(Reel(1), Reel(n.Saat) * Reel(n.Carpan));
        if (r.UcretTipi != 1 && n.Saat <= 0)
            throw TBordroHatasi(u"%1 dönemine ait \"Mesai Tanımları\" bölümündeki \"Normal Çalışma Saati\" "
                                "tanımlanmamış; ücretler okunamaz."_s.arg(DonemMetni(donem.Donem)));
        if (r.UcretTipi == 1) {
            l.ToplamUcret = tutar * r.CalistigiGunSayisi;
            w.AylikUcret = l.ToplamUcret;
            w.GunlukUcret = tutar;
            // a daily rate is paid for every day worked, past the month's premium days
            b.GunSayisi = CifteYuvarla(r.CalistigiGunSayisi);
            w.SaatlikUcret = w.GunlukUcret / gunSaati;
            b.UcretliIzinUcreti = b.UcretliIzinGunSayisi * w.GunlukUcret;
        } else if (r.UcretTipi == 2) {
            l.ToplamUcret = tutar * r.CalistigiGunSayisi;
            w.AylikUcret = l.ToplamUcret;
            w.SaatlikUcret = tutar;
            // a day's pay is the hourly rate for a day's hours
            w.GunlukUcret = w.SaatlikUcret * gunSaati;
            b.GunSayisi = std::min(s, qint32(std::trunc(r.CalistigiGunSayisi / Reel(n.Saat))));
            b.UcretliIzinUcreti = b.UcretliIzinGunSayisi * w.GunlukUcret;
            if (isgucuHesapla && p.IsgucuTuru.testFlag(igtKismi)) {
                TKismiZamanliSaatToplamlari &k = donem.IsGucu.KismiZamanliSaatToplamlari;
                double *hedef[] = {&k.Normal, &k.EskiHukumlu, &k.Ozurlu, &k.TerorMagduru};
                if (p.PersonelStatusu <= 3)
                    *hedef[p.PersonelStatusu] += double(r.CalistigiGunSayisi);
            }
        } else {
            l.ToplamUcret = tutar;
            b.UcretliIzinUcreti = tutar / s * b.UcretliIzinGunSayisi;
            w.AylikUcret = tutar / s * b.GunSayisi;
            w.GunlukUcret = tutar / s;
            w.SaatlikUcret = w.GunlukUcret / Reel(n.Saat);
            l.ToplamUcret = w.AylikUcret;
        }
        b.AsilUcret += w.AylikUcret;
        const int paraYili = o.ParaYili();
        const Reel gunluk = ParaYuvarlaReel(b.AsilUcret / std::max(1, b.GunSayisi), paraYili);
        const Reel asgari = p.PersonelTuru == 7 ? (p.Kucuk16 ? t.AsgariCirak16Ucret : t.AsgariCirakUcret)
                                                : (p.Kucuk16 ? t.AsgariUcret16 : t.AsgariUcret);
        const Reel asgariGunluk = ParaYuvarlaReel(asgari / std::max(1, s), paraYili);
        p.AsgariUcretli = gunluk == asgariGunluk && p.UcretTipi == 0;
    } else if (tanim && !asil && r.UcretId != 3 && r.UcretId != 4 && r.UcretId != 5) {
        switch (r.UcretTipi) {
        case 0:
        case 3:
        case 4:
            l.ToplamUcret = tutar;
            break;
        case 1:
        case 2:
            l.ToplamUcret = tutar * r.CalistigiGunSayisi;
            break;
        default:
            l.ToplamUcret = 0;
        }
    }
}

TPazarTatilSayimi PazarVeTatilGunleriniSay(const QDate &donem, const QDate &cikis, const QDate &giris,
                                           const QStringList &tatiller)
{
    TPazarTatilSayimi s;
    if (!donem.isValid())
        return s;
    QDate bas(donem.year(), donem.month(), 1);
    QDate son(donem.year(), donem.month(), donem.daysInMonth());
    if (giris.isValid() && giris >= bas && giris <= son)
        bas = giris;
    if (cikis.isValid() && cikis >= bas && cikis <= son)
        son = cikis;
    for (QDate g = bas; g <= son; g = g.addDays(1))
        if (g.dayOfWeek() == Qt::Sunday)
            ++s.Pazar;
    for (const QString &metin : tatiller) {
        const QDate g = QDate::fromString(metin.trimmed(), u"dd/MM/yyyy"_s);
        if (!g.isValid() || g < bas || g > son)
            continue;
        ++s.Tatil;
        if (g.dayOfWeek() == Qt::Sunday)
            ++s.PazaraDenkTatil;
    }
    return s;
}

void GunSayimlariniUygula(TUcretBordrosu &b, const TPazarTatilSayimi &s, const QDate &donem)
{
    b.Gun_HaftaSonu = s.Pazar;
    b.Gun_GenelTatil = s.Tatil;
    b.Gun_FiiliCalisma = donem.daysInMonth() + s.PazaraDenkTatil - s.Pazar - s.Tatil - b.UcretsizIzinGunSayisi;
}

} // namespace Bordro
