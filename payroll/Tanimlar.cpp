/*
 * Reads and saves the stored definitions behind a payroll: period amounts and tax brackets,
 * premium rates, wage items and allowance rates. It also rewrites base wages in bulk and lists
 * personnel. Database work runs inside Okuyarak for reads or Yazarak for writes, which own the
 * transaction, while IlkSatir, Calistir and SatirYaz do the SQL within it. A save first looks up
 * the existing row in its write transaction and passes that ID to SatirYaz, so a found row is
 * updated and a missing one inserted. The period parameters and the premium rates share one row of
 * PEL_PERSONEL_SGK_TANIM per period, and each save writes just its own columns there. Ready-made
 * values come from the dated parameter file and are handed to the caller without being stored.
 */
#include "payroll/Tanimlar.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroParametreleri.h"

#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include <algorithm>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

using TSatir = QHash<QString, QVariant>;
using TDegerler = QList<std::pair<QString, QVariant>>;

const QString kGecersizDonem = u"Geçersiz dönem."_s;

// Gives an invalid QDate for null and for dates up to 30.12.1899, so callers need a single isValid
// test for an empty date. A timestamp loses its time part.
QDate Tarih(const QVariant &v)
{
    if (v.isNull())
        return {};
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    // the zero date is the empty one
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

Currency Tutar(const QVariant &v)
{
    if (v.isNull())
        return {};
    // A Currency already in the variant is taken as it is; a detour through double could disturb
    // its decimals. Other numeric types go through double and ReeldenTutar.
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return ReeldenTutar(Reel(v.toDouble()));
}

float Oran(const QVariant &v)
{
    // Null reads as 0, so an empty column and a stored zero cannot be told apart after this.
    return v.isNull() ? 0.f : float(v.toDouble());
}

QVariant TutarDegeri(Currency c)
{
    // Wraps the amount under its own meta type, the one Tutar tests for, so it is bound as an
    // amount and not as a double.
    return QVariant::fromValue(c);
}

// The first row the statement selects, by column name; nullopt for none.
std::optional<TSatir> IlkSatir(TCalismaBaglami &b, TTransaction &tr, const QString &sql, const TDegerler &p)
{
    // The query is bound to the caller's transaction, so it belongs to the same unit of work as
    // the writes that follow it.
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(sql);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    std::optional<TSatir> sonuc;
    if (!s.Eof()) {
        // The values are copied into a hash that outlives the query. Lookups are case-sensitive,
        // and a name that is not among the columns yields a null variant, which Tutar and Oran
        // turn into an empty amount or 0 without an error.
        TSatir r;
        for (int i = 0; i < s.FieldCount(); ++i)
            r.insert(s.Alan(i).Ad, s.Value(i));
        sonuc = r;
    }
    s.Close();
    return sonuc;
}

void Calistir(TCalismaBaglami &b, TTransaction &tr, const QString &sql, const TDegerler &p)
{
    // Runs a statement whose result nobody needs. It does not commit; that is left to Yazarak, so
    // several calls can form one write.
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(sql);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    s.Close();
}

// Writes the columns into the row of ID, or into a new row when id is null. Column names are program constants.
void SatirYaz(TCalismaBaglami &b, TTransaction &tr, const QString &tablo, const QVariant &id, const TDegerler &d)
{
    QStringList adlar, yerler, atamalar;
    TDegerler p;
    // Builds three parallel lists from the same pairs. For {YIL, 2024} at position 0 they get
    // "YIL", ":P0" and "YIL=:P0", and the value is bound as P0. Values therefore travel as
    // parameters and just the names enter the SQL text.
    for (int i = 0; i < d.size(); ++i) {
        adlar << d[i].first;
        yerler << u":P%1"_s.arg(i);
        atamalar << u"%1=:P%2"_s.arg(d[i].first).arg(i);
        p << std::pair{u"P%1"_s.arg(i), d[i].second};
    }
    // A null id is how callers say "no row found". The INSERT leaves ID out unless the caller
    // lists it among the columns.
    if (id.isNull()) {
        Calistir(b, tr, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, adlar.join(u", "_s), yerler.join(u", "_s)), p);
        return;
    }
    // The key is named SATIR_ID so that it cannot collide with the numbered P parameters of the
    // columns.
    p << std::pair{u"SATIR_ID"_s, id};
    Calistir(b, tr, u"UPDATE %1 SET %2 WHERE ID=:SATIR_ID"_s.arg(tablo, atamalar.join(u", "_s)), p);
}

// A write of its own: committed whole or rolled back.
template <class F> auto Yazarak(TCalismaBaglami &b, F &&f)
{
    // Covers everything f does with one transaction, so a lookup and the writes that depend on it
    // succeed or fail together.
    TTransaction tr(b.Veritabani, KisaYazmaParametreleri());
    try {
        // A void result cannot be held in a variable, so the two kinds of callback need separate
        // branches. In both, the commit comes before the return: a caller that gets a value knows
        // the write has been committed.
        if constexpr (std::is_void_v<decltype(f(tr))>) {
            f(tr);
            tr.Commit();
        } else {
            auto sonuc = f(tr);
            tr.Commit();
            return sonuc;
        }
    } catch (...) {
        // The rollback comes first, then the original exception goes on to the caller, who sees
        // the real cause of the failure.
        tr.SessizGeriAl();
        throw;
    }
}

// The read counterpart of Yazarak. The callback must return a value, and that value must be
// complete in itself, because the transaction is finished before the caller sees it.
template <class F> auto Okuyarak(TCalismaBaglami &b, F &&f)
{
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    auto sonuc = f(tr);
    tr.Commit();
    return sonuc;
}

// ---- the period row ----

// The amount columns of the parameter screen and their members, in the clipboard order.
struct TTutarAlani
{
    const char *Sutun;
    Currency TSosyalGuvenlikBilgileri::*Uye;
};
// Reading and saving both walk this table, so a new amount column needs one new line here and a
// member in the struct. Each name must match its column exactly.
constexpr TTutarAlani TutarAlanlari[] = {
    {"SSK_PRIMINE_ESAS_TABAN", &TSosyalGuvenlikBilgileri::TabanUcret},
    {"SSK_PRIMINE_ESAS_TAVAN", &TSosyalGuvenlikBilgileri::TavanUcret},
    {"ASGARI_UC_16_BUYUK", &TSosyalGuvenlikBilgileri::AsgariUcret},
    {"ASGARI_UC_16_KUCUK", &TSosyalGuvenlikBilgileri::AsgariUcretKucuk},
    {"ASGARI_CIRAK_UC_16_BUYUK", &TSosyalGuvenlikBilgileri::CirakAsgariUcret},
    {"ASGARI_CIRAK_UC_16_KUCUK", &TSosyalGuvenlikBilgileri::CirakAsgariUcretKucuk},
    {"OZEL_INDIRIM_1", &TSosyalGuvenlikBilgileri::OzelIndirim},
    {"SAKATLIK_INDIRIMI_1", &TSosyalGuvenlikBilgileri::Sakat1},
    {"SAKATLIK_INDIRIMI_2", &TSosyalGuvenlikBilgileri::Sakat2},
    {"SAKATLIK_INDIRIMI_3", &TSosyalGuvenlikBilgileri::Sakat3},
    {"COCUK_YARDIMI", &TSosyalGuvenlikBilgileri::CocukYardimi},
    {"KIDEM_TAZ_TAVANI", &TSosyalGuvenlikBilgileri::KidemTavani},
};

// The row is keyed by period alone, with no firm in the condition, so the firms share it. If a
// period has several rows the lowest ID wins; since saving uses the same statement, it updates the
// row that reading shows.
const QString kDonemSatiri = u"SELECT FIRST 1 * FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM=:DONEM ORDER BY ID"_s;

// The insurance branches' column stems, in TSigortaKolu order, and their keys in the dated file.
struct TKolAdi
{
    const char *Sutun, *Anahtar;
};
// Indexed directly by the branch number, so the order here must follow the enumeration. The size
// is fixed by skKolSayisi: a branch added there without a line here would leave null names and
// produce column names such as "_ISCI".
constexpr TKolAdi KolAdlari[skKolSayisi] = {
    {"IS_KAZALARI", "IS_KAZASI"},    {"ANALIK", "ANALIK"},
    {"HASTALIK", "HASTALIK"},        {"HASTALIK2", "HASTALIK_CIRAK"},
    {"MALULLUK", "MALULLUK"},        {"MALULLUK2", "MALULLUK_YERALTI"},
    {"ISSIZLIK", "ISSIZLIK"},        {"SGDP_EMEKLI", "SGDP"},
    {"MALULLUK60", "MALULLUK_60"},   {"MALULLUK90", "MALULLUK_90"},
    {"MALULLUK180", "MALULLUK_180"},
};

QString KolSutunu(int kol, const char *ek)
{
    // Joins stem and suffix with an underscore: "ANALIK" and "ISCI" give "ANALIK_ISCI".
    return QString::fromLatin1(KolAdlari[kol].Sutun) + u'_' + QString::fromLatin1(ek);
}

// The built-in employer work-accident rate of a firm without a row of its own.
constexpr float kIsKazasiIsverenVarsayilan = 2;

// The year's row of the dated file for a key of the built-in values.
std::optional<Reel> YilDegeri(const TBordroParametreleri &p, const QDate &donem, const QString &anahtar)
{
    // Adds the "YIL_" prefix that the yearly keys carry in the file, so "ASGARI_UCRET" is looked
    // up as "YIL_ASGARI_UCRET". The result is empty when the period's year has no value.
    return p.YilIcindeDeger(u"YIL_"_s + anahtar, donem);
}

// The branch condition of the payroll: the head office takes rows without a branch too.
QString SubeKosulu(const QString &tablo, const QString &sube)
{
    // The statement using this must bind SUBE, and tablo must be the alias it gives the table. The
    // branch is trimmed and upper-cased for the head-office test alone; the comparison in SQL uses
    // the text as passed.
    QString k = tablo + u".SUBE_KODU=:SUBE"_s;
    // The outer brackets keep the OR together when the caller joins more conditions with AND.
    // COALESCE lets a null branch code count as empty, like one made of blanks.
    if (TurkceBuyukHarfeCevir(sube.trimmed()) == u"MERKEZ"_s)
        k = u"("_s + k + u" OR TRIM(COALESCE("_s + tablo + u".SUBE_KODU, ''))='')"_s;
    return k;
}

// The firm's workplace row of a period and branch: the branch's own first, else the head office's row kept
// without a branch (as the payroll reads it).
QString FirmaSatiriSql(const QString &alanlar, const QString &sube)
{
    // The CASE puts an exact branch match (0) before a row without a branch (1), and ID settles
    // ties. The second kind is admitted for the head office alone; for another branch SubeKosulu
    // lets through just its own rows, so there is nothing to fall back to. The callers choose the
    // columns: all of them for reading, ID for saving.
    return u"SELECT FIRST 1 %1 FROM PEL_PERSONEL_PRIM_TANIM T WHERE T.FIRMA_KODU=:FIRMA AND T.YIL=:YIL AND "
           "T.DONEM=:DONEM AND %2 ORDER BY CASE WHEN T.SUBE_KODU=:SUBE THEN 0 ELSE 1 END, T.ID"_s.arg(
               alanlar, SubeKosulu(u"T"_s, sube));
}

} // namespace

// ---- Period parameters ----

std::optional<TSosyalGuvenlikBilgileri> SosyalGuvenlikBilgileriniOku(TCalismaBaglami baglam, const QDate &donem)
{
    if (!donem.isValid())
        return std::nullopt;
    const std::optional<TSatir> r = Okuyarak(baglam, [&](TTransaction &tr) {
        return IlkSatir(baglam, tr, kDonemSatiri, {{u"DONEM"_s, donem}});
    });
    // A period without a row gives nullopt, which the caller can tell apart from a row whose
    // amounts are zero.
    if (!r)
        return std::nullopt;
    TSosyalGuvenlikBilgileri b;
    for (const TTutarAlani &a : TutarAlanlari)
        b.*a.Uye = Tutar(r->value(QString::fromLatin1(a.Sutun)));
    // The eight tax brackets are numbered from 1 in the columns and from 0 in the arrays: i = 0
    // reads VERGI_TUTAR_1 and VERGI_ORAN_1.
    for (int i = 0; i < 8; ++i) {
        b.Dilim[size_t(i)] = Tutar(r->value(u"VERGI_TUTAR_%1"_s.arg(i + 1)));
        b.Oran[size_t(i)] = Oran(r->value(u"VERGI_ORAN_%1"_s.arg(i + 1)));
    }
    b.DamgaOrani = Oran(r->value(u"VERGI_DAMGA_VERGISI"_s));
    b.BESKesintiOrani = Oran(r->value(u"BES_KESINTI_ORANI"_s));
    return b;
}

void SosyalGuvenlikBilgileriniKaydet(TCalismaBaglami baglam, const QDate &donem, const TSosyalGuvenlikBilgileri &b)
{
    if (!donem.isValid())
        throw TBordroHatasi(kGecersizDonem);
    // DONEM is among the values so that an inserted row gets its key; on an update it just repeats
    // the value the row was found by. The premium-rate columns of the same row are not listed and
    // so keep their contents on an update.
    TDegerler d{{u"DONEM"_s, donem}};
    for (const TTutarAlani &a : TutarAlanlari)
        d << std::pair{QString::fromLatin1(a.Sutun), TutarDegeri(b.*a.Uye)};
    for (int i = 0; i < 8; ++i) {
        d << std::pair{u"VERGI_TUTAR_%1"_s.arg(i + 1), TutarDegeri(b.Dilim[size_t(i)])};
        d << std::pair{u"VERGI_ORAN_%1"_s.arg(i + 1), QVariant(double(b.Oran[size_t(i)]))};
    }
    d << std::pair{u"VERGI_DAMGA_VERGISI"_s, QVariant(double(b.DamgaOrani))};
    d << std::pair{u"BES_KESINTI_ORANI"_s, QVariant(double(b.BESKesintiOrani))};
    Yazarak(baglam, [&](TTransaction &tr) {
        // The lookup is made inside the write transaction, and its ID decides between update and
        // insert. Without a row the id is a null variant, which SatirYaz takes as an insert.
        const std::optional<TSatir> r = IlkSatir(baglam, tr, kDonemSatiri, {{u"DONEM"_s, donem}});
        SatirYaz(baglam, tr, u"PEL_PERSONEL_SGK_TANIM"_s, r ? r->value(u"ID"_s) : QVariant(), d);
    });
}

// Returns the reason why ready-made values cannot be given for the period, or an empty string when
// they can. Both functions that fill in ready-made values ask here first and pass the text on.
QString VarsayilanTanimEngeli(const TBordroParametreleri &p, const QDate &donem)
{
    if (!donem.isValid())
        return kGecersizDonem;
    if (donem.year() < 2017)
        return u"2017 yılından öncesine ait kayıtlar sistemimizde bulunmadığından otomatik olarak "
               "indirilememektedir."_s;
    // The minimum wage stands for the whole year: if it is present, the year counts as defined,
    // and other keys missing from the file are later filled in as 0.
    if (!YilDegeri(p, donem, u"ASGARI_UCRET"_s))
        return u"%1 dosyasında %2 yılı için tanım bulunamadı; hazır tanımlar yüklenmedi."_s
            .arg(QFileInfo(p.Dosya()).fileName())
            .arg(donem.year());
    return {};
}

bool VarsayilanSosyalGuvenlikBilgileri(const TBordroParametreleri &p, const QDate &donem, TSosyalGuvenlikBilgileri &b,
                                       QString *hata)
{
    const QString engel = VarsayilanTanimEngeli(p, donem);
    // On a refusal b stays as it was and the reason goes to hata, which may be null when the
    // caller does not want the text.
    if (!engel.isEmpty()) {
        if (hata)
            *hata = engel;
        return false;
    }
    const auto t = [&](const char *anahtar) {
        return ReeldenTutar(YilDegeri(p, donem, QString::fromLatin1(anahtar)).value_or(0));
    };
    const auto o = [&](const QString &anahtar) { return float(YilDegeri(p, donem, anahtar).value_or(0)); };
    // The values are gathered in a fresh record and copied to b at the end, so members not set
    // here take their initial values and nothing of the former contents of b remains.
    TSosyalGuvenlikBilgileri y;
    // One key fills five members: the premium base floor and the minimum wages of adults, the
    // young and apprentices all start from the same yearly amount.
    y.TabanUcret = y.AsgariUcret = y.AsgariUcretKucuk = y.CirakAsgariUcret = y.CirakAsgariUcretKucuk =
        t("ASGARI_UCRET");
    y.TavanUcret = t("SSK_TAVAN");
    y.KidemTavani = t("KIDEM_TAVANI");
    y.Sakat1 = t("SAKATLIK_1");
    y.Sakat2 = t("SAKATLIK_2");
    y.Sakat3 = t("SAKATLIK_3");
    y.CocukYardimi = t("COCUK_YARDIMI");
    y.OzelIndirim = t("OZEL_INDIRIM");
    for (int i = 0; i < 8; ++i) {
        y.Dilim[size_t(i)] = ReeldenTutar(YilDegeri(p, donem, u"GV_DILIM_%1_TUTAR"_s.arg(i + 1)).value_or(0));
        y.Oran[size_t(i)] = o(u"GV_DILIM_%1_ORAN"_s.arg(i + 1));
    }
    y.DamgaOrani = o(u"DAMGA_ORANI"_s);
    y.BESKesintiOrani = o(u"BES_ORANI"_s);
    b = y;
    return true;
}

// ---- Premium rates ----

void TPrimOranTanimlari::Hesapla()
{
    // Toplam is derived, so this must run after the last change to a worker or employer rate. A
    // worker share of 1 and an employer share of 2 give a total of 3.
    for (TPrimOrani &k : Kollar)
        k.Toplam = k.Isci + k.Isveren;
}

std::optional<float> SabitIsKazasiIsverenOrani(const TBordroParametreleri &p, const QDate &donem)
{
    // Nullopt means the file sets no fixed rate for the period. A fixed rate of 0 is still a value
    // and overrides the others.
    const std::optional<Reel> v = p.Deger(Parametre::IsKazasiIsverenOrani, donem);
    return v ? std::optional<float>(float(*v)) : std::nullopt;
}

TPrimOranlariOkumasi PrimOranlariniOku(TCalismaBaglami baglam, const QDate &donem, const QString &sube,
                                       const TBordroParametreleri &p)
{
    TPrimOranlariOkumasi s;
    if (!donem.isValid())
        return s;
    // Both rows are read in one transaction: the period row shared by the firms and the firm's own
    // row for the year, period and branch.
    const auto [donemSatiri, firmaSatiri] = Okuyarak(baglam, [&](TTransaction &tr) {
        return std::pair{
            IlkSatir(baglam, tr, kDonemSatiri, {{u"DONEM"_s, donem}}),
            IlkSatir(baglam, tr, FirmaSatiriSql(u"*"_s, sube),
                     {{u"FIRMA"_s, baglam.FirmaKodu}, {u"YIL"_s, baglam.Yil}, {u"DONEM"_s, donem}, {u"SUBE"_s, sube}})};
    });
    TPrimOranTanimlari &o = s.Oranlar;
    float yedekIsveren = 0;
    if (donemSatiri) {
        for (int k = 0; k < skKolSayisi; ++k) {
            o.Kollar[size_t(k)].Isci = Oran(donemSatiri->value(KolSutunu(k, "ISCI")));
            o.Kollar[size_t(k)].Isveren = Oran(donemSatiri->value(KolSutunu(k, "ISVEREN")));
        }
        // The shared employer rate for work accidents is put aside because isKazasi refers to the
        // same member and is about to be overwritten.
        yedekIsveren = o.Kollar[skIsKazalari].Isveren;
    }
    float &isKazasi = o.Kollar[skIsKazalari].Isveren;
    // The employer's work-accident rate is chosen in steps. Without a firm row it is the built-in
    // 2, even if the period row holds a rate. With a firm row its own rate counts, and a 0 there
    // falls back to the period row: own 0 and shared 1.5 give 1.5. A fixed rate for the period,
    // applied further down, replaces whichever was chosen.
    if (!firmaSatiri) {
        isKazasi = kIsKazasiIsverenVarsayilan;
    } else {
        // These working-time and overtime values exist in the firm row alone; without one the
        // members keep their initial values.
        o.TehlikeSinifi = firmaSatiri->value(u"ISKOLU_TEHLIKE_SINIFI"_s).toInt();
        const float kendi = Oran(firmaSatiri->value(u"IS_KAZALARI_PRIM_ORANI"_s));
        isKazasi = kendi != 0 ? kendi : yedekIsveren;
        o.AylikGunSayisi = firmaSatiri->value(u"SSK_AYLIK_GUN_SAYISI"_s).toInt();
        o.GunlukCalismaSaati = Oran(firmaSatiri->value(u"MESAI_NORMAL_SAAT"_s));
        o.NormalGunler = Oran(firmaSatiri->value(u"F_MESAI_NORMAL_CARPAN"_s));
        o.HaftaSonu = Oran(firmaSatiri->value(u"F_MESAI_H_SONU_CARPAN"_s));
        o.GenelTatil = Oran(firmaSatiri->value(u"F_MESAI_TATIL_CARPAN"_s));
    }
    if (const std::optional<float> sabit = SabitIsKazasiIsverenOrani(p, donem)) {
        isKazasi = *sabit;
        // Tells the caller that the rate comes from the parameter file and not from the stored
        // rows.
        s.IsKazasiIsverenSabit = true;
    }
    // Comes last because the work-accident rate can still change up to this point; the stored
    // TOPLAM columns are not read.
    o.Hesapla();
    return s;
}

void PrimOranlariniKaydet(TCalismaBaglami baglam, const QDate &donem, const QString &sube, const TPrimOranTanimlari &o)
{
    if (!donem.isValid())
        throw TBordroHatasi(kGecersizDonem);
    // Works on a copy so that the totals saved agree with the rates being saved, whatever totals
    // the caller passed.
    TPrimOranTanimlari h = o;
    h.Hesapla();
    TDegerler donemDegerleri{{u"DONEM"_s, donem}};
    for (int k = 0; k < skKolSayisi; ++k) {
        const TPrimOrani &r = h.Kollar[size_t(k)];
        donemDegerleri << std::pair{KolSutunu(k, "ISCI"), QVariant(double(r.Isci))};
        // the employer's work-accident rate is the firm's, in its own row
        if (k != skIsKazalari)
            donemDegerleri << std::pair{KolSutunu(k, "ISVEREN"), QVariant(double(r.Isveren))};
        donemDegerleri << std::pair{KolSutunu(k, "TOPLAM"), QVariant(double(r.Toplam))};
    }
    // The key columns are listed with the rest so that a new row is complete. When the head office
    // is saved and just a row without a branch exists, that row is the one updated, and it
    // receives the branch code here.
    const TDegerler firmaDegerleri{
        {u"FIRMA_KODU"_s, baglam.FirmaKodu},
        {u"YIL"_s, baglam.Yil},
        {u"DONEM"_s, donem},
        {u"SUBE_KODU"_s, sube},
        {u"ISKOLU_TEHLIKE_SINIFI"_s, std::clamp(h.TehlikeSinifi, 0, 255)},
        {u"IS_KAZALARI_PRIM_ORANI"_s, double(h.Kollar[skIsKazalari].Isveren)},
        {u"SSK_AYLIK_GUN_SAYISI"_s, h.AylikGunSayisi},
        {u"MESAI_NORMAL_SAAT"_s, double(h.GunlukCalismaSaati)},
        {u"F_MESAI_NORMAL_CARPAN"_s, double(h.NormalGunler)},
        {u"F_MESAI_H_SONU_CARPAN"_s, double(h.HaftaSonu)},
        {u"F_MESAI_TATIL_CARPAN"_s, double(h.GenelTatil)},
    };
    // Two tables are written in one transaction, so the shared rates and the firm's own values
    // cannot end up half saved.
    Yazarak(baglam, [&](TTransaction &tr) {
        const std::optional<TSatir> d = IlkSatir(baglam, tr, kDonemSatiri, {{u"DONEM"_s, donem}});
        SatirYaz(baglam, tr, u"PEL_PERSONEL_SGK_TANIM"_s, d ? d->value(u"ID"_s) : QVariant(), donemDegerleri);
        const std::optional<TSatir> f =
            IlkSatir(baglam, tr, FirmaSatiriSql(u"ID"_s, sube),
                     {{u"FIRMA"_s, baglam.FirmaKodu}, {u"YIL"_s, baglam.Yil}, {u"DONEM"_s, donem}, {u"SUBE"_s, sube}});
        SatirYaz(baglam, tr, u"PEL_PERSONEL_PRIM_TANIM"_s, f ? f->value(u"ID"_s) : QVariant(), firmaDegerleri);
    });
}

bool VarsayilanPrimOranlari(const TBordroParametreleri &p, const QDate &donem, TPrimOranTanimlari &o, QString *hata)
{
    const QString engel = VarsayilanTanimEngeli(p, donem);
    if (!engel.isEmpty()) {
        if (hata)
            *hata = engel;
        return false;
    }
    const auto f = [&](const QString &anahtar) { return float(YilDegeri(p, donem, anahtar).value_or(0)); };
    // Starts from the caller's values, unlike the period parameters, because the file has no
    // counterpart for the hazard class: TehlikeSinifi is carried over while the rates and working
    // times are replaced.
    TPrimOranTanimlari y = o;
    for (int k = 0; k < skKolSayisi; ++k) {
        const QString a = QString::fromLatin1(KolAdlari[k].Anahtar);
        y.Kollar[size_t(k)].Isci = f(a + u"_ISCI"_s);
        y.Kollar[size_t(k)].Isveren = f(a + u"_ISVEREN"_s);
    }
    // The fixed rate is applied after the loop, which has just filled the same member from the
    // yearly key, and before the totals are formed.
    if (const std::optional<float> sabit = SabitIsKazasiIsverenOrani(p, donem))
        y.Kollar[skIsKazalari].Isveren = *sabit;
    y.AylikGunSayisi = int(f(u"SSK_GUN_SAYISI"_s));
    y.GunlukCalismaSaati = f(u"GUNLUK_CALISMA_SAATI"_s);
    y.NormalGunler = f(u"FAZLA_MESAI_NORMAL"_s);
    y.HaftaSonu = f(u"FAZLA_MESAI_HAFTA_SONU"_s);
    y.GenelTatil = f(u"FAZLA_MESAI_TATIL"_s);
    y.Hesapla();
    // The caller's record changes here for the first time, so a refusal above leaves it untouched.
    o = y;
    return true;
}

// ---- Wage and deduction items ----

namespace {

// Builds the record from a row read by name. Null flags become false, null texts empty and null
// amounts the empty amount.
TUcretKaydi UcretKaydi(const TSatir &r)
{
    TUcretKaydi k;
    k.UcretId = r.value(u"UCRET_ID"_s).toInt();
    k.UcretAdi = r.value(u"UCRET_ADI"_s).toString();
    k.VergiMuafiyetTutari = Tutar(r.value(u"VERGI_MUAFIYET_TUTARI"_s));
    k.PrimMuafiyetTutari = Tutar(r.value(u"PRIM_MUAFIYET_TUTARI"_s));
    k.SSKTamami = r.value(u"SSK_MATRAHA_TABI_UC_TUM"_s).toBool();
    k.GVTamami = r.value(u"KESINTI_TUM_UC_GV"_s).toBool();
    k.DVTamami = r.value(u"KESINTI_TUM_UC_DAMGA"_s).toBool();
    k.GVAsan = r.value(u"MUAF_ASAN_GV"_s).toBool();
    k.DVAsan = r.value(u"MUAF_ASAN_DAMGA"_s).toBool();
    k.SSKAsan = r.value(u"SSK_MATR_TABI_UC_MU_ASAN"_s).toBool();
    k.Kidem = r.value(u"KIDEM_TAZMINATI"_s).toBool();
    k.SonrakiDonemeDevir = r.value(u"SONRAKI_DONEME_DEVIR"_s).toBool();
    k.AsilUcret = r.value(u"ASIL_UCRET"_s).toBool();
    k.Aciklama = r.value(u"ACIKLAMA"_s).toString();
    // an exemption kind the screen cannot show is monthly
    const auto tur = [&](const char *s) {
        const int v = r.value(QString::fromLatin1(s)).toInt();
        return v == 0 || v == 1 ? v : 0;
    };
    k.PrimMuafiyetTuru = tur("PRIM_MUHAFIYET_TURU");
    k.VergiMuafiyetTuru = tur("VERGI_MUHAFIYET_TURU");
    // Any stored value other than 1 is read as 0, so the record holds one of two kinds.
    k.OdemeTuru = r.value(u"ODEME_TURU"_s).toInt() == 1 ? 1 : 0;
    return k;
}

// The column values of an item without UCRET_ID, which the insert adds itself and an update must
// not change. The name is trimmed before it is cut to 150 characters, so leading blanks do not use
// up room. The kinds are reduced to 0 or 1 again, because the record may come from a screen and
// not from UcretKaydi.
TDegerler UcretDegerleri(const TUcretKaydi &k)
{
    return {
        {u"UCRET_ADI"_s, k.UcretAdi.trimmed().left(150)},
        {u"VERGI_MUAFIYET_TUTARI"_s, TutarDegeri(k.VergiMuafiyetTutari)},
        {u"SSK_MATRAHA_TABI_UC_TUM"_s, k.SSKTamami},
        {u"KESINTI_TUM_UC_GV"_s, k.GVTamami},
        {u"KESINTI_TUM_UC_DAMGA"_s, k.DVTamami},
        {u"MUAF_ASAN_GV"_s, k.GVAsan},
        {u"MUAF_ASAN_DAMGA"_s, k.DVAsan},
        {u"KIDEM_TAZMINATI"_s, k.Kidem},
        {u"ACIKLAMA"_s, k.Aciklama.left(250)},
        {u"SSK_MATR_TABI_UC_MU_ASAN"_s, k.SSKAsan},
        {u"PRIM_MUAFIYET_TUTARI"_s, TutarDegeri(k.PrimMuafiyetTutari)},
        {u"PRIM_MUHAFIYET_TURU"_s, k.PrimMuafiyetTuru == 1 ? 1 : 0},
        {u"VERGI_MUHAFIYET_TURU"_s, k.VergiMuafiyetTuru == 1 ? 1 : 0},
        {u"SONRAKI_DONEME_DEVIR"_s, k.SonrakiDonemeDevir},
        // item 1 is the base wage whatever the screen sends
        {u"ASIL_UCRET"_s, k.AsilUcret || k.UcretId == 1},
        {u"ODEME_TURU"_s, k.OdemeTuru == 1 ? 1 : 0},
    };
}

} // namespace

QList<TUcretKaydi> UcretKayitlariniOku(TCalismaBaglami baglam)
{
    return Okuyarak(baglam, [&](TTransaction &tr) {
        QList<TUcretKaydi> l;
        TSorgu s(baglam.Veritabani, &tr);
        // Sorted by name for display; the number settles the order of equal names.
        s.SetSQL(u"SELECT * FROM PEL_UCRET_TANIMLARI ORDER BY UCRET_ADI, UCRET_ID"_s);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TSatir r;
            for (int i = 0; i < s.FieldCount(); ++i)
                r.insert(s.Alan(i).Ad, s.Value(i));
            l << UcretKaydi(r);
        }
        s.Close();
        return l;
    });
}

std::optional<TUcretKaydi> UcretKaydiniOku(TCalismaBaglami baglam, qint32 ucretId)
{
    // Numbers start at 1, so 0 and below mean "no item" and need no query.
    if (ucretId <= 0)
        return std::nullopt;
    const std::optional<TSatir> r = Okuyarak(baglam, [&](TTransaction &tr) {
        return IlkSatir(baglam, tr, u"SELECT FIRST 1 * FROM PEL_UCRET_TANIMLARI WHERE UCRET_ID=:ID ORDER BY ID"_s,
                        {{u"ID"_s, ucretId}});
    });
    return r ? std::optional<TUcretKaydi>(UcretKaydi(*r)) : std::nullopt;
}

// Returns the number of the item written: the given one on an update, a newly assigned one for a
// record whose number is 0 or less. A result of 0 says that the item to be updated is gone.
qint32 UcretKaydiniKaydet(TCalismaBaglami baglam, const TUcretKaydi &k)
{
    if (k.UcretAdi.trimmed().isEmpty())
        throw TBordroHatasi(u"Ücret gelirinin adını yazmadan kayıt edemezsiniz."_s);
    return Yazarak(baglam, [&](TTransaction &tr) -> qint32 {
        if (k.UcretId > 0) {
            const std::optional<TSatir> r =
                IlkSatir(baglam, tr, u"SELECT FIRST 1 ID FROM PEL_UCRET_TANIMLARI WHERE UCRET_ID=:ID ORDER BY ID"_s,
                         {{u"ID"_s, k.UcretId}});
            // deleted meanwhile: nothing is written
            if (!r)
                return 0;
            SatirYaz(baglam, tr, u"PEL_UCRET_TANIMLARI"_s, r->value(u"ID"_s), UcretDegerleri(k));
            return k.UcretId;
        }
        // An aggregate without grouping returns one row even for an empty table, so m needs no
        // test. COALESCE turns the null maximum into 0: an empty table gives the first item number
        // 1, a highest number of 42 gives 43.
        const std::optional<TSatir> m =
            IlkSatir(baglam, tr, u"SELECT COALESCE(MAX(UCRET_ID), 0) AS EN_BUYUK FROM PEL_UCRET_TANIMLARI"_s, {});
        const qint32 yeni = m->value(u"EN_BUYUK"_s).toInt() + 1;
        TUcretKaydi y = k;
        // The number must be set before UcretDegerleri is called, because that function marks item
        // 1 as the base wage; in an empty table the new item is item 1.
        y.UcretId = yeni;
        TDegerler d{{u"UCRET_ID"_s, yeni}};
        d << UcretDegerleri(y);
        SatirYaz(baglam, tr, u"PEL_UCRET_TANIMLARI"_s, QVariant(), d);
        return yeni;
    });
}

void UcretKaydiniSil(TCalismaBaglami baglam, qint32 ucretId)
{
    // The constant is the last protected number, so items up to and including it are refused.
    if (ucretId <= kSilinemeyenSonUcretId)
        throw TBordroHatasi(u"Bu ücret tanımını silemezsiniz ?"_s);
    Yazarak(baglam, [&](TTransaction &tr) {
        Calistir(baglam, tr, u"DELETE FROM PEL_UCRET_TANIMLARI WHERE UCRET_ID=:ID"_s, {{u"ID"_s, ucretId}});
    });
}

// ---- Bulk change of base wages ----

namespace {

// Turns a chosen comparison into its SQL operator. An empty text stands for "no condition", and
// the caller then leaves that condition out.
QString KosulIsleci(TUcretKosulu k)
{
    switch (k) {
    case ukEsit:
        return u"="_s;
    case ukBuyukEsit:
        return u">="_s;
    case ukKucukEsit:
        return u"<="_s;
    case ukYok:
        break;
    }
    return {};
}

// The WHERE clause of the lines the change rewrites, with its parameters.
QString TopluUcretKosulu(TCalismaBaglami &b, const QDate &donem, const QString &sube, const TTopluUcretDegisikligi &d,
                         TDegerler &p)
{
    // Picks the base-wage lines of the firm, meaning item 1 or an item flagged ASIL_UCRET, from
    // the chosen period to the end of its year. The branch is tested on the personnel record of
    // the same period, so someone who changed branch is judged period by period. The statement
    // using this clause must give the wage lines the alias U.
    QString w = u"U.FIRMA_KODU=:FIRMA AND U.YIL=:YIL AND U.DONEM>=:DONEM AND U.DONEM<=:YIL_SONU AND "
                "(U.UCRET_ID=1 OR EXISTS (SELECT 1 FROM PEL_UCRET_TANIMLARI T WHERE T.UCRET_ID=U.UCRET_ID AND "
                "T.ASIL_UCRET<>0)) AND EXISTS (SELECT 1 FROM PEL_PERSONEL P WHERE P.FIRMA_KODU=U.FIRMA_KODU AND "
                "P.YIL=U.YIL AND P.DONEM=U.DONEM AND P.PERSONEL_ID=U.PERSONEL_ID AND "_s +
                SubeKosulu(u"P"_s, sube) + u')';
    // Replaces whatever p held. A period in March 2024 gives the range up to 31.12.2024, so the
    // later periods of the year change along with it.
    p = {{u"FIRMA"_s, b.FirmaKodu},
         {u"YIL"_s, b.Yil},
         {u"DONEM"_s, donem},
         {u"YIL_SONU"_s, QDate(donem.year(), 12, 31)},
         {u"SUBE"_s, sube}};
    const std::pair<TUcretKosulu, Currency> kosullar[] = {{d.Kosul1, d.Tutar1}, {d.Kosul2, d.Tutar2}};
    // The two conditions are joined with AND to form a range: at least 1000 and at most 2000
    // becomes UCRET_TUTARI>=:TUTAR1 AND UCRET_TUTARI<=:TUTAR2. A condition not chosen adds neither
    // text nor parameter, so the values bound always match the names in the clause.
    for (int i = 0; i < 2; ++i) {
        const QString islec = KosulIsleci(kosullar[i].first);
        if (islec.isEmpty())
            continue;
        w += u" AND U.UCRET_TUTARI%1:TUTAR%2"_s.arg(islec).arg(i + 1);
        p << std::pair{u"TUTAR%1"_s.arg(i + 1), TutarDegeri(kosullar[i].second)};
    }
    return w;
}

} // namespace

// Shared by the count and the change, so both accept the same input. At least one condition is
// required, since without one every base wage in the range would be rewritten.
QString TopluUcretEngeli(const QDate &donem, const TTopluUcretDegisikligi &d)
{
    if (!donem.isValid())
        return kGecersizDonem;
    if (d.Kosul1 == ukYok && d.Kosul2 == ukYok)
        return u"Değiştirilecek ücret aralığı için en az bir koşul seçiniz."_s;
    if (d.YeniTutar <= Currency())
        return u"Yeni ücret tutarı sıfırdan büyük olmalıdır."_s;
    return {};
}

int TopluUcretSatirSayisi(TCalismaBaglami baglam, const QDate &donem, const QString &sube,
                          const TTopluUcretDegisikligi &d)
{
    // Input that would be refused counts as 0 lines here, where the change itself throws; the
    // count can thus be asked for while the choices are still incomplete.
    if (!TopluUcretEngeli(donem, d).isEmpty())
        return 0;
    TDegerler p;
    const QString w = TopluUcretKosulu(baglam, donem, sube, d, p);
    const std::optional<TSatir> r = Okuyarak(baglam, [&](TTransaction &tr) {
        return IlkSatir(baglam, tr, u"SELECT COUNT(*) AS SAYI FROM PEL_PERSONEL_UCRETLERI U WHERE "_s + w, p);
    });
    return r ? r->value(u"SAYI"_s).toInt() : 0;
}

int TopluUcretDegistir(TCalismaBaglami baglam, const QDate &donem, const QString &sube, const TTopluUcretDegisikligi &d)
{
    if (const QString engel = TopluUcretEngeli(donem, d); !engel.isEmpty())
        throw TBordroHatasi(engel);
    TDegerler p;
    const QString w = TopluUcretKosulu(baglam, donem, sube, d, p);
    return Yazarak(baglam, [&](TTransaction &tr) {
        // The count has to come before the UPDATE, because the conditions test the very amount
        // being replaced. With "at most 1000" and a new wage of 1500, the changed lines would no
        // longer match afterwards and the count would be 0.
        const std::optional<TSatir> r =
            IlkSatir(baglam, tr, u"SELECT COUNT(*) AS SAYI FROM PEL_PERSONEL_UCRETLERI U WHERE "_s + w, p);
        // YENI goes into a copy of the parameters because the counting statement has no such name.
        TDegerler q = p;
        q << std::pair{u"YENI"_s, TutarDegeri(d.YeniTutar)};
        Calistir(baglam, tr, u"UPDATE PEL_PERSONEL_UCRETLERI U SET UCRET_TUTARI=:YENI WHERE "_s + w, q);
        return r ? r->value(u"SAYI"_s).toInt() : 0;
    });
}

// ---- Allowance rates ----

namespace {

// The row depends on the year alone, without firm or branch. Reading and saving share the
// statement, so with several rows for a year both use the one with the lowest ID.
const QString kAgiSatiri = u"SELECT FIRST 1 * FROM PEL_PERSONEL_AGI_ORANLARI WHERE YIL=:YIL ORDER BY ID"_s;

}

std::optional<TAgiOranlari> AgiOranlariniOku(TCalismaBaglami baglam, int yil)
{
    const std::optional<TSatir> r = Okuyarak(baglam, [&](TTransaction &tr) {
        return IlkSatir(baglam, tr, kAgiSatiri, {{u"YIL"_s, yil}});
    });
    // No row gives nullopt, so a year without rates differs from a year whose rates are 0.
    if (!r)
        return std::nullopt;
    TAgiOranlari o;
    o.Kendisi = Oran(r->value(u"ASGARI_GECIM_KENDI_ORAN"_s));
    o.Es = Oran(r->value(u"ASGARI_GECIM_ES_ORAN"_s));
    o.IlkIkiCocuk = Oran(r->value(u"ASGARI_GECIM_ILK_2_COCUK"_s));
    o.DigerCocuklar = Oran(r->value(u"ASGARI_GECIM_DIGER_COCUK"_s));
    o.UcuncuCocuk = Oran(r->value(u"ASGARI_GECIM_UCUNCU_COCUK"_s));
    return o;
}

void AgiOranlariniKaydet(TCalismaBaglami baglam, int yil, const TAgiOranlari &o)
{
    const TDegerler d{
        {u"YIL"_s, yil},
        {u"ASGARI_GECIM_KENDI_ORAN"_s, double(o.Kendisi)},
        {u"ASGARI_GECIM_ES_ORAN"_s, double(o.Es)},
        {u"ASGARI_GECIM_ILK_2_COCUK"_s, double(o.IlkIkiCocuk)},
        {u"ASGARI_GECIM_DIGER_COCUK"_s, double(o.DigerCocuklar)},
        {u"ASGARI_GECIM_UCUNCU_COCUK"_s, double(o.UcuncuCocuk)},
    };
    // Looking up and writing share one transaction, and the year is among the values so that a new
    // row carries its key.
    Yazarak(baglam, [&](TTransaction &tr) {
        const std::optional<TSatir> r = IlkSatir(baglam, tr, kAgiSatiri, {{u"YIL"_s, yil}});
        SatirYaz(baglam, tr, u"PEL_PERSONEL_AGI_ORANLARI"_s, r ? r->value(u"ID"_s) : QVariant(), d);
    });
}

TAgiKurali AgiKuralDurumu(const TBordroParametreleri &p, const QDate &donem)
{
    if (!donem.isValid())
        return TAgiKurali::Yok;
    // The abolition is tested first, so it wins even when the file still gives a value for one of
    // the rules below.
    if (p.Deger(Parametre::AgiKaldirildi, donem).value_or(0) != 0)
        return TAgiKurali::Bitti;
    // For AgiAsgariNetAylik a value in force is enough, even 0, while AgiOrtalamaKurali must be
    // something other than 0. If neither holds, there is no rule for the period.
    if (p.Deger(Parametre::AgiAsgariNetAylik, donem) || p.Deger(Parametre::AgiOrtalamaKurali, donem).value_or(0) != 0)
        return TAgiKurali::Gecerli;
    return TAgiKurali::Yok;
}

// ---- The personnel list ----

QList<TPersonelListeSatiri> PersonelListesiniOku(TCalismaBaglami baglam, const QString &sube, TPersonelSekmesi sekme,
                                                 const QDate &d1, const QDate &d2)
{
    // an exit date before 1900 is the empty one, and so is none
    const QString bos = u"(L.ISTEN_CIKIS_TARIHI IS NULL OR L.ISTEN_CIKIS_TARIHI<DATE '1900-01-01')"_s;
    QString tarih;
    switch (sekme) {
    case psCalisanlar:
        // Keeps those whose employment overlaps the range: hired by its last day and not gone
        // before its first. For 1 to 31 March, someone who left on 10 March is listed and someone
        // who left on 28 February is not.
        tarih = u" AND L.ISE_GIRIS_TARIHI<=:D2 AND (%1 OR L.ISTEN_CIKIS_TARIHI>=:D1)"_s.arg(bos);
        break;
    case psGirenler:
        tarih = u" AND L.ISE_GIRIS_TARIHI>=:D1 AND L.ISE_GIRIS_TARIHI<=:D2"_s;
        break;
    case psCikanlar:
        // A null exit date fails both comparisons in SQL, so it needs no test of its own here.
        tarih = u" AND L.ISTEN_CIKIS_TARIHI>=:D1 AND L.ISTEN_CIKIS_TARIHI<=:D2"_s;
        break;
    case psTumCikanlar:
        // NOT applies to the whole bracketed condition, which leaves those with a real exit date,
        // whatever the range given.
        tarih = u" AND NOT "_s + bos;
        break;
    case psTumu:
        break;
    }
    // Must name the same tabs as the cases above that use :D1 and :D2, since the parameters are
    // bound later on this flag. These tabs need both dates and give an empty list without them;
    // the other two ignore the dates.
    const bool tarihli = sekme == psCalisanlar || sekme == psGirenler || sekme == psCikanlar;
    if (tarihli && (!d1.isValid() || !d2.isValid()))
        return {};
    return Okuyarak(baglam, [&](TTransaction &tr) {
        QList<TPersonelListeSatiri> l;
        TSorgu s(baglam.Veritabani, &tr);
        // The fields are read by position below, so the order of the columns here and the indexes
        // there must change together.
        s.SetSQL(u"SELECT L.PERSONEL_ID, L.SSK_SICIL_NO, L.ADI_SOYADI, L.ISE_GIRIS_TARIHI, L.ISTEN_CIKIS_TARIHI, "
                 "L.BOLUM_DEPARTMAN, L.GOREVI, L.CINSIYETI, L.TC_KIMLIK_NO FROM PEL_PERSONEL_LISTESI L WHERE "
                 "L.FIRMA_KODU=:FIRMA AND L.YIL=:YIL AND "_s +
                 SubeKosulu(u"L"_s, sube) + tarih + u" ORDER BY L.ADI_SOYADI, L.PERSONEL_ID"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(baglam.FirmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
        s.ParamByName(u"SUBE"_s).SetValue(sube);
        if (tarihli) {
            s.ParamByName(u"D1"_s).SetValue(d1);
            s.ParamByName(u"D2"_s).SetValue(d2);
        }
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TPersonelListeSatiri r;
            r.PersonelId = s.Value(0).toInt();
            r.SicilNo = s.Value(1).toString();
            r.AdiSoyadi = s.Value(2).toString();
            r.GirisTarihi = Tarih(s.Value(3));
            r.CikisTarihi = Tarih(s.Value(4));
            r.Bolum = s.Value(5).toString();
            r.Gorev = s.Value(6).toString();
            // Any code other than 1 is shown as 0, so the list deals with two values.
            r.Cinsiyet = s.Value(7).toInt() == 1 ? 1 : 0;
            r.TcKimlikNo = s.Value(8).toString();
            l << r;
        }
        s.Close();
        return l;
    });
}

QList<THizliSecimSatiri> PersonelAdiylaAra(TCalismaBaglami baglam, const QString &ad)
{
    // Searches the working year across all firms, as there is no firm condition, and needs the
    // whole name exactly as stored. One person can therefore appear once for each firm, branch or
    // hiring date.
    return Okuyarak(baglam, [&](TTransaction &tr) {
        QList<THizliSecimSatiri> l;
        TSorgu s(baglam.Veritabani, &tr);
        // the firm's title of any year of its list
        s.SetSQL(u"SELECT DISTINCT L.PERSONEL_ID, L.ADI_SOYADI, L.FIRMA_KODU, L.ISE_GIRIS_TARIHI, "
                 "L.ISTEN_CIKIS_TARIHI, L.YIL, L.SUBE_KODU, (SELECT FIRST 1 F.LISTE_ADI FROM GNL_FIRMA_LISTESI F WHERE "
                 "F.FIRMA_KODU=L.FIRMA_KODU ORDER BY F.YIL DESC) AS LISTE_ADI FROM PEL_PERSONEL_LISTESI L WHERE "
                 "L.ADI_SOYADI=:ADISOYADI AND L.YIL=:YIL ORDER BY L.ISE_GIRIS_TARIHI, L.FIRMA_KODU"_s);
        // The name is bound as a value, so quotation marks or apostrophes in it do not affect the
        // statement.
        s.ParamByName(u"ADISOYADI"_s).SetValue(ad);
        s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            THizliSecimSatiri r;
            r.PersonelId = s.Value(0).toInt();
            r.AdiSoyadi = s.Value(1).toString();
            r.FirmaKodu = s.Value(2).toString();
            r.GirisTarihi = Tarih(s.Value(3));
            r.CikisTarihi = Tarih(s.Value(4));
            r.Yil = s.Value(5).toInt();
            r.SubeKodu = s.Value(6).toString();
            r.FirmaAdi = s.Value(7).toString();
            l << r;
        }
        s.Close();
        return l;
    });
}

} // namespace Bordro
