#include "vat/KDVBeyan.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/KDVIslemTurleri.h"
#include "vat/KDVBelgeAdetleri.h"
#include "vat/KDVOranlari.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace kdvbeyan {

namespace {

// a x b at four decimals, half away from zero
Currency carp(Currency a, Currency b)
{
    const __int128 p = __int128(a.Ham()) * b.Ham();
    const __int128 y =
        p >= 0 ? (p + Currency::Olcek / 2) / Currency::Olcek : (p - Currency::Olcek / 2) / Currency::Olcek;
    if (y > std::numeric_limits<qint64>::max() || y < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(y));
}

// a x pay / payda at four decimals, half away from zero; payda must not be 0
Currency oranla(Currency a, qint64 pay, qint64 payda)
{
    const __int128 p = __int128(a.Ham()) * pay;
    __int128 y = p / payda;
    const __int128 k = p % payda;
    if (k != 0 && 2 * (k < 0 ? -k : k) >= (payda < 0 ? -payda : payda))
        y += ((p < 0) != (payda < 0)) ? -1 : 1;
    if (y > std::numeric_limits<qint64>::max() || y < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return Currency::HamDegerden(qint64(y));
}

// rate x base / 100
Currency yuzde(Currency oran, Currency taban)
{
    return oranla(carp(oran, taban), 1, 100);
}

Currency mutlak(Currency c)
{
    return c < Currency() ? -c : c;
}

// What a given amount does to an adder: a value of -1 or less counts as none (the older callers' marker), one
// between -1 and 0 makes the row and adds nothing.
enum class TKatki { Yok, Satir, Ekle };
TKatki katki(const TTutar &t)
{
    if (!t || *t <= Currency::Tamsayi(-1))
        return TKatki::Yok;
    return *t < Currency() ? TKatki::Satir : TKatki::Ekle;
}

int oranSatiri(TMatris &m, Currency oran, int kodSutunu = -1, const QString &kod = QString())
{
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCurrCells(0, r) == oran && (kodSutunu < 0 || m.GetCells(kodSutunu, r).toString() == kod))
            return r;
    return -1;
}

int kodSatiri(const TMatris &m, const QString &kod, int sutun = 0)
{
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCells(sutun, r).toString() == kod)
            return r;
    return -1;
}

int yeniSatir(TMatris &m)
{
    m.SetSatir(m.Satir() + 1);
    return m.Satir() - 1;
}

void ekle(TMatris &m, int sutun, int satir, const TTutar &t)
{
    if (katki(t) == TKatki::Ekle)
        m.SetCurrCells(sutun, satir, m.GetCurrCells(sutun, satir) + *t);
}

bool hicbiri(std::initializer_list<TTutar> l)
{
    for (const TTutar &t : l)
        if (katki(t) != TKatki::Yok)
            return false;
    return true;
}

// The row of a coded table (code, value, VAT) with both amounts added.
void kodluEkle(TMatris &m, const QString &kod, const TTutar &a, const TTutar &b)
{
    if (hicbiri({a, b}))
        return;
    int r = kodSatiri(m, kod);
    if (r < 0) {
        r = yeniSatir(m);
        m.SetCells(0, r, kod);
    }
    ekle(m, 1, r, a);
    ekle(m, 2, r, b);
}

// "a/b" (or "a\b"): the numerator and the divisor; false without two parts or with a divisor of 0.
bool tevkifatKesri(const QString &metin, qint64 &pay, qint64 &payda)
{
    const QStringList p = metin.split(QRegularExpression(u"[/\\\\]"_s), Qt::SkipEmptyParts);
    QStringList parcalar;
    for (const QString &s : p)
        if (!s.trimmed().isEmpty())
            parcalar << s.trimmed();
    if (parcalar.size() < 2)
        return false;
    pay = MetniTamsayiyaCevir(parcalar.at(0));
    payda = MetniTamsayiyaCevir(parcalar.at(1));
    return payda != 0;
}

bool aile(const QString &kod, const QString &ana)
{
    return kod == ana || kod.startsWith(ana + u' ');
}

int turu(const QString &kdvTurKodu)
{
    return MetniTamsayiyaCevir(kdvTurKodu.trimmed());
}

int tamOran(Currency oran)
{
    const qint64 h = oran.Ham();
    return int((h >= 0 ? h + Currency::Olcek / 2 : h - Currency::Olcek / 2) / Currency::Olcek);
}

bool kismiTevkifatTuru(int tur, QString &tevkifatKodu)
{
    QString madde, metin, uzun;
    bool alici = false;
    tevkifatKodu.clear();
    return KDVIslemTuruBul(QString::number(tur), madde, metin, uzun, alici, tevkifatKodu) && alici;
}

const QDate kKesimTarihi(2017, 11, 1);

// The stored supplementary return data of one period (PEL_BYN_KDV).
struct TDonemKaydi
{
    bool IadeIstemiyorum = false;
    Currency Tablo7[5], Tablo8[5], Tablo10[2];
    int Adetler[kKDVBelgeTuruSayisi] = {};
};

} // namespace

Currency OranDegeri(double oran)
{
    return Currency::Ondalikli(oran);
}

int AyinCeyregi(int ay)
{
    return ay >= 1 && ay <= 12 ? (ay - 1) / 3 + 1 : 0;
}

std::optional<Currency> KDVOdenecekOku(qint32 yil, const QString &firmaKodu, bool bilancoEsasli, bool ucAylik,
                                       int donem)
{
    if (donem < 1 || donem > (ucAylik ? 4 : 12))
        return std::nullopt;
    TKDVBeyannamesi b(yil, firmaKodu, bilancoEsasli);
    return ucAylik ? b.UcAylik(donem).Tablo5_OdenecekKDV : b.Aylik(donem).Tablo5_OdenecekKDV;
}

// ---- TKDVAyi ----

TKDVAyi::TKDVAyi() = default;

void TKDVAyi::NormalKDVEkle(Currency Oran, TTutar Net, TTutar KDV)
{
    if (hicbiri({Net, KDV}))
        return;
    int r = oranSatiri(TevkifatUygulanmayanIslemler, Oran);
    if (r < 0)
        r = yeniSatir(TevkifatUygulanmayanIslemler);
    TevkifatUygulanmayanIslemler.SetCurrCells(0, r, Oran);
    ekle(TevkifatUygulanmayanIslemler, 1, r, Net);
    ekle(TevkifatUygulanmayanIslemler, 2, r, KDV);
}

void TKDVAyi::IndKDVDOEkle(Currency Oran, TTutar Net, TTutar KDV)
{
    if (Oran <= Currency() || hicbiri({Net, KDV}))
        return;
    int r = oranSatiri(IndKDVDO, Oran);
    if (r < 0)
        r = yeniSatir(IndKDVDO);
    IndKDVDO.SetCurrCells(0, r, Oran);
    ekle(IndKDVDO, 1, r, Net);
    ekle(IndKDVDO, 2, r, KDV);
}

void TKDVAyi::TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                              const QString &KismiTevkifatKodu)
{
    if (hicbiri({Net, KDV}))
        return;
    TMatris &m = KismiTevkifatUygulananIslemler;
    int r = oranSatiri(m, Oran, 3, TevOrani);
    if (r < 0)
        r = yeniSatir(m);
    m.SetCurrCells(0, r, Oran);
    m.SetCells(3, r, TevOrani);
    m.SetCells(5, r, Kod);
    m.SetCells(6, r, KismiTevkifatKodu);
    ekle(m, 1, r, Net);
    ekle(m, 2, r, KDV);
}

void TKDVAyi::IhracEkle(const QString &Kod, Currency Oran, TTutar Net, TTutar KDV, TTutar Yuklenen)
{
    if (hicbiri({Net, KDV, Yuklenen}))
        return;
    TMatris &m = IhracKaydiylaTeslimler;
    int r = oranSatiri(m, Oran, 5, Kod);
    if (r < 0)
        r = yeniSatir(m);
    m.SetCurrCells(0, r, Oran);
    m.SetCells(5, r, Kod);
    ekle(m, 1, r, Net);
    ekle(m, 2, r, KDV);
    ekle(m, 3, r, Yuklenen);
}

void TKDVAyi::IndirimEkle(const QString &Kod, TTutar KDV)
{
    const bool devreden = Kod == u"101"_s;
    if (!devreden && katki(KDV) == TKatki::Yok)
        return;
    int r = kodSatiri(Indirimler, Kod);
    if (r < 0) {
        r = yeniSatir(Indirimler);
        Indirimler.SetCells(0, r, Kod);
    }
    if (KDV)
        Indirimler.SetCurrCells(1, r, Indirimler.GetCurrCells(1, r) + *KDV);
    else
        Indirimler.GetCurrCells(1, r); // an empty cell becomes 0
}

void TKDVAyi::KismiIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(KismiIstisnaIslemleri, Kod, Net, Yuklenen);
}

void TKDVAyi::TamIstisnaEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(TamIstisnaIslemleri, Kod, Net, Yuklenen);
}

void TKDVAyi::DigerIadeEkle(const QString &Kod, TTutar Net, TTutar Yuklenen)
{
    kodluEkle(DigerIadeHakkiDoguranIslemler, Kod, Net, Yuklenen);
}

void TKDVAyi::DigerIslemEkle(const QString &Kod, TTutar Net, TTutar KDV)
{
    kodluEkle(DigerIslemler, Kod, Net, KDV);
}

void TKDVAyi::KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                         const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                         const QString &TevOraniStr)
{
    const bool tarihVar = Tarih.isValid() && Tarih > SifirTarih();
    const QString anahtar = IslemKodu.trimmed() + (tarihVar ? TarihiKisaMetneCevir(Tarih) : QString()) +
                            EvrakNo.trimmed() + TCVNo.trimmed() + Aciklama.trimmed();
    TMatris &m = KismiTevkifatListesi;
    int r = kodSatiri(m, anahtar, 11);
    if (r < 0)
        r = yeniSatir(m);
    const TBelgeNoSeriSira no = BelgeNoSeriSiraAyir(EvrakNo);
    m.SetCells(0, r, TCVNo);
    m.SetCells(1, r, Aciklama);
    m.SetCells(2, r, tarihVar ? TarihiISOMetneCevir(Tarih) : QString());
    m.SetCells(3, r, no.Seri);
    m.SetCells(4, r, no.Sira);
    m.SetCells(5, r, IslemKodu);
    m.SetCurrCells(6, r, Matrah);
    m.SetCells(7, r, KDVOrani);
    const Currency kdv = ParaYuvarla(oranla(Matrah, KDVOrani, 100), ParaYili);
    m.SetCurrCells(8, r, kdv);
    m.SetCells(9, r, TevOraniStr);
    qint64 pay = 0, payda = 0;
    if (tevkifatKesri(TevOraniStr, pay, payda))
        m.SetCurrCells(10, r, ParaYuvarla(oranla(kdv, pay, payda), ParaYili));
    m.SetCells(11, r, anahtar);
}

int TKDVAyi::DigerIslemBul(const QString &Kod) const
{
    return kodSatiri(DigerIslemler, Kod);
}

int TKDVAyi::IndirimBul(const QString &Kod) const
{
    return kodSatiri(Indirimler, Kod);
}

int TKDVAyi::IhracBul(const QString &Kod, Currency Oran)
{
    return oranSatiri(IhracKaydiylaTeslimler, Oran, 5, Kod);
}

TKDVBeyannamesiIhracSatiriBilgisi TKDVAyi::IhracBilgisi(Currency Oran)
{
    TKDVBeyannamesiIhracSatiriBilgisi b;
    TMatris &m = IhracKaydiylaTeslimler;
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCurrCells(0, r) == Oran) {
            b.Bulundu = true;
            b.Tutar += m.GetCurrCells(1, r);
            b.KDV += m.GetCurrCells(2, r);
            b.Yuklenilen += m.GetCurrCells(3, r);
        }
    return b;
}

Currency TKDVAyi::YuklenilenKDVToplami()
{
    Currency t;
    for (int r = 0; r < IhracKaydiylaTeslimler.Satir(); ++r)
        t += IhracKaydiylaTeslimler.GetCurrCells(3, r);
    return t;
}

// ---- TKDVBeyannamesi ----

namespace {

// Every addition goes to the month and to its quarter with the same arguments.
struct TIkili
{
    TKDVAyi *ay, *ceyrek;
    template <typename F> void operator()(F f) const
    {
        f(*ay);
        f(*ceyrek);
    }
};

const TTutar yok = std::nullopt;

QDate aySonu(qint32 yil, int ay)
{
    const QDate d(yil, ay, 1);
    return d.addDays(d.daysInMonth() - 1);
}

// The rows of the firm's year in a book, each dated within a month; the query's first column is the date.
void yilinSatirlari(const QString &tablo, const QString &sql, const QString &firmaKodu, qint32 yil,
                    const std::function<void(TSorgu *q, const QDate &tarih, int ay)> &satir)
{
    TSorguCalistir r(tablo, dtQuery);
    r.Ekle(sql);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QDate tarih = q->Value(0).toDate();
        const int ay = tarih.month();
        if (!tarih.isValid() || ay < 1 || ay > 12)
            continue;
        satir(q, tarih, ay);
    }
}

// A withholding line; an account whose rate does not read as a fraction is noted once for the warning.
void tevkifatEkle(const TIkili &hedef, const QString &kod, Currency oran, const QString &oranMetni, TTutar net,
                  TTutar kdv, const QString &islem, const QString &kismi)
{
    qint64 p = 0, pd = 0;
    const bool gecersiz = !tevkifatKesri(oranMetni, p, pd);
    hedef([&](TKDVAyi &a) {
        a.TevkifatKDVEkle(oran, oranMetni, net, kdv, islem, kismi);
        if (gecersiz && !a.GecersizTevkifatHesaplari.contains(kod))
            a.GecersizTevkifatHesaplari << kod;
    });
}

// The kinds a sale's line adds alike in both books and on either side of it: normal, other operations, export and
// full withholding; any other kind adds nothing here.
void ortakTurEkle(const TIkili &hedef, const QString &kod, int tur, const QString &islem, Currency oran,
                  const QString &tevkifatOrani, TTutar net, TTutar kdv)
{
    if (tur == 0)
        hedef([&](TKDVAyi &a) { a.NormalKDVEkle(oran, net, kdv); });
    else if (tur >= 501 && tur <= 550)
        hedef([&](TKDVAyi &a) { a.DigerIslemEkle(islem, net, kdv); });
    else if (tur == 701 || tur == 10001 || tur == 702)
        hedef([&](TKDVAyi &a) {
            a.NormalKDVEkle(oran, net, kdv);
            a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, oran, net, kdv, yok);
        });
    else if (tur == 10002)
        tevkifatEkle(hedef, kod, oran, tevkifatOrani, net, kdv, u"402"_s, QString());
}

} // namespace

Currency TKDVBeyannamesi::KDVYuvarla(Currency Tutar) const
{
    Currency t = Tutar;
    if (fAdim > 1) {
        const qint64 adim = fAdim * Currency::Olcek;
        const qint64 h = t.Ham();
        qint64 kat = h / adim; // toward zero
        if (QString::number(fAdim).startsWith(u'1')) {
            const qint64 kalan = h % adim;
            if (2 * (kalan < 0 ? -kalan : kalan) >= adim)
                kat += h < 0 ? -1 : 1;
        }
        t = Currency::HamDegerden(kat * adim);
    }
    return ParaYuvarla(t, fYil);
}

TKDVBeyannamesi::TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, bool BilancoyaTabi) : fYil(Yil)
{
    for (int m = 1; m <= 12; ++m) {
        fAylik[m] = std::make_unique<TKDVAyi>();
        fAylik[m]->ParaYili = Yil;
    }
    for (int c = 1; c <= 4; ++c) {
        fUcAylik[c] = std::make_unique<TKDVAyi>();
        fUcAylik[c]->ParaYili = Yil;
    }

    // the firm's VAT settings
    {
        TSorguCalistir r(u"PEL_FIRMA_BILGILERI"_s, dtQuery);
        r.Ekle(u"SELECT KDV_BEY_KREDILI_HES_KOD1, KDV_BEY_KREDILI_HES_KOD2, ONCEKI_YILDAN_DEV_KDV, KDV_YUVARLA, "
               "KDV_BEYANNAMESI FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.Execute();
        TSorgu *q = r.Query();
        if (q->Open() && !q->Eof()) {
            fKrediKod1 = q->Value(0).toString().trimmed();
            fKrediKod2 = q->Value(1).toString().trimmed();
            fOncekiYilDevreden = DegeriParayaCevir(q->Value(2));
            fAdim = std::max<qint64>(1, DegeriParayaCevir(q->Value(3)).Ham() / Currency::Olcek);
            if (DegeriTamsayiyaCevir(q->Value(4)) == 1)
                DonemTuru = bdUcAylik;
        }
    }

    // the certified document series
    {
        TSorguCalistir r(u"PEL_ONAYLI_BELGELER"_s, dtQuery);
        r.Ekle(u"SELECT CINSI, SERI, ILK_NO, SON_NO FROM PEL_ONAYLI_BELGELER WHERE FIRMA_KODU=:FIRMA_KODU AND "
               "YIL=:YIL ORDER BY ID"_s);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            if (q->Value(0).toString().trimmed().isEmpty())
                continue;
            TKDVBelgeSerisi s;
            s.FaturaTuru = q->Value(0).toString();
            s.Seri = q->Value(1).toString().trimmed();
            s.Sira_Baslangic = DegeriTamsayiyaCevir(q->Value(2));
            const qint64 bitis = DegeriTamsayiyaCevir(q->Value(3));
            s.Sira_Bitis = bitis != 0 ? bitis : std::numeric_limits<qint64>::max();
            Seriler << s;
        }
    }

    // the rates in force start both rate tables, month by month, in ascending order
    for (int m = 1; m <= 12; ++m)
        for (int oran : YururluktekiKDVOranlari(QDate(Yil, m, 1), aySonu(Yil, m))) {
            const Currency o = Currency::Tamsayi(oran);
            TIkili{fAylik[m].get(), fUcAylik[AyinCeyregi(m)].get()}([&](TKDVAyi &a) {
                a.NormalKDVEkle(o, Currency(), Currency());
                a.IndKDVDOEkle(o, Currency(), Currency());
            });
        }

    // the figures stored with each period's return: the first record of a period counts
    QHash<int, TDonemKaydi> kayitlar;
    {
        TSorguCalistir r(u"PEL_BYN_KDV"_s, dtQuery);
        r.Ekle(u"SELECT DONEM, IADEISTEMIYORUM, TABLO7KDV1, TABLO7KDV2, TABLO7KDV3, TABLO7KDV4, TABLO7KDV5, "
               "TABLO8KDV1, TABLO8KDV2, TABLO8KDV3, TABLO8KDV4, TABLO8KDV5, TABLO10KDV1, TABLO10KDV2, "_s +
               KDVBelgeAdediSutunlari().join(u", "_s) +
               u" FROM PEL_BYN_KDV WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const int donem = DegeriTamsayiyaCevir(q->Value(0));
            if (kayitlar.contains(donem))
                continue;
            TDonemKaydi k;
            k.IadeIstemiyorum = DegeriMantiksalaCevir(q->Value(1));
            for (int i = 0; i < 5; ++i) {
                k.Tablo7[i] = DegeriParayaCevir(q->Value(2 + i));
                k.Tablo8[i] = DegeriParayaCevir(q->Value(7 + i));
            }
            k.Tablo10[0] = DegeriParayaCevir(q->Value(12));
            k.Tablo10[1] = DegeriParayaCevir(q->Value(13));
            for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
                k.Adetler[i] = DegeriTamsayiyaCevir(q->Value(14 + i));
            kayitlar.insert(donem, k);
        }
    }
    // the user's document counts
    for (int m = 1; m <= 12; ++m) {
        const TDonemKaydi k = kayitlar.value(m);
        auto doldur = [&](TKDVBelgeAdetleriTipi &t) {
            int *const s[] = {&t.Fatura,
                              &t.EFatura,
                              &t.EArsiv,
                              &t.EBilet,
                              &t.PerakendeSatisFisi,
                              &t.SerbestMeslekMakbuzu,
                              &t.IrsaliyeliFatura,
                              &t.OzelFatura,
                              &t.DipKocanliYolcuTasimaBileti,
                              &t.KiymetliMadenSatimBelgesi,
                              &t.DovizveKiymetliMadenSatimBelgesi,
                              &t.NoterMakbuzu,
                              &t.DonerSermayeAlindiBelgesi};
            t.ToplamBelgeAdedi = 0;
            for (int i = 0; i < kKDVBelgeTuruSayisi; ++i) {
                *s[i] = k.Adetler[i];
                t.ToplamBelgeAdedi += k.Adetler[i];
            }
        };
        doldur(fAylik[m]->BelgeAdetleri.Kullanici);
        if (m <= 4)
            doldur(fUcAylik[m]->BelgeAdetleri.Kullanici);
    }

    if (BilancoyaTabi)
        muhasebeSatirlariniOku(FirmaKodu);
    else
        isletmeSatirlariniOku(FirmaKodu);

    // finishing: the counts, the refund flag, rounding and the VAT recomputed from base and rate
    auto ilkBitirme = [&](TKDVAyi &a, int donem) {
        auto say = [](const TKDVBelgeAdetleriTipi &k, const TKDVBelgeAdetleriTipi &o, TKDVBelgeAdetleriTipi &b) {
            auto sec = [](int x, int y) { return x != 0 ? x : y; };
            b.Fatura = sec(k.Fatura, o.Fatura);
            b.EFatura = sec(k.EFatura, o.EFatura);
            b.EArsiv = sec(k.EArsiv, o.EArsiv);
            b.EBilet = sec(k.EBilet, o.EBilet);
            b.PerakendeSatisFisi = sec(k.PerakendeSatisFisi, o.PerakendeSatisFisi);
            b.SerbestMeslekMakbuzu = sec(k.SerbestMeslekMakbuzu, o.SerbestMeslekMakbuzu);
            b.IrsaliyeliFatura = sec(k.IrsaliyeliFatura, o.IrsaliyeliFatura);
            b.OzelFatura = sec(k.OzelFatura, o.OzelFatura);
            b.DipKocanliYolcuTasimaBileti = sec(k.DipKocanliYolcuTasimaBileti, o.DipKocanliYolcuTasimaBileti);
            b.KiymetliMadenSatimBelgesi = sec(k.KiymetliMadenSatimBelgesi, o.KiymetliMadenSatimBelgesi);
            b.DovizveKiymetliMadenSatimBelgesi =
                sec(k.DovizveKiymetliMadenSatimBelgesi, o.DovizveKiymetliMadenSatimBelgesi);
            b.NoterMakbuzu = sec(k.NoterMakbuzu, o.NoterMakbuzu);
            b.DonerSermayeAlindiBelgesi = sec(k.DonerSermayeAlindiBelgesi, o.DonerSermayeAlindiBelgesi);
            b.ToplamBelgeAdedi = b.Fatura + b.EFatura + b.EArsiv + b.EBilet + b.PerakendeSatisFisi +
                                 b.SerbestMeslekMakbuzu + b.IrsaliyeliFatura + b.OzelFatura +
                                 b.DipKocanliYolcuTasimaBileti + b.KiymetliMadenSatimBelgesi +
                                 b.DovizveKiymetliMadenSatimBelgesi + b.NoterMakbuzu + b.DonerSermayeAlindiBelgesi;
        };
        say(a.BelgeAdetleri.Kullanici, a.BelgeAdetleri.Otomatik, a.BelgeAdetleri.BeyanEdilecek);
        a.IadeIstemiyorum = kayitlar.value(donem).IadeIstemiyorum;

        // only the amount columns are rounded: rates, ratio texts and codes keep their text
        auto yuvarla = [&](TMatris &m, std::initializer_list<int> sutunlar) {
            for (int r = 0; r < m.Satir(); ++r)
                for (int s : sutunlar)
                    m.SetCurrCells(s, r, KDVYuvarla(m.GetCurrCells(s, r)));
        };
        yuvarla(a.TevkifatUygulanmayanIslemler, {1, 2, 3});
        yuvarla(a.KismiTevkifatUygulananIslemler, {1, 2, 4});
        yuvarla(a.IhracKaydiylaTeslimler, {1, 2, 3, 4});

        TMatris &t1 = a.TevkifatUygulanmayanIslemler;
        for (int r = 0; r < t1.Satir(); ++r) {
            const Currency hesaplanan = KDVYuvarla(yuzde(t1.GetCurrCells(0, r), t1.GetCurrCells(1, r)));
            t1.SetCurrCells(3, r, hesaplanan - t1.GetCurrCells(2, r));
            t1.SetCurrCells(2, r, hesaplanan);
        }
        TMatris &ind = a.IndKDVDO;
        for (int r = 0; r < ind.Satir(); ++r) {
            const Currency oran = std::max(ind.GetCurrCells(0, r), Currency::Tamsayi(1));
            ind.SetCurrCells(1, r, oranla(ind.GetCurrCells(2, r), 100 * Currency::Olcek, oran.Ham()));
        }
        TMatris &t2 = a.KismiTevkifatUygulananIslemler;
        for (int r = 0; r < t2.Satir(); ++r) {
            const Currency oran = t2.GetCurrCells(0, r), matrah = t2.GetCurrCells(1, r);
            // the seller's share in percent; 1 % for a ratio without a divisor (flagged when the line was read)
            qint64 pay = 0, payda = 0;
            const Currency pay1 = tevkifatKesri(t2.GetCells(3, r).toString(), pay, payda)
                                      ? Currency::Tamsayi(100) - oranla(Currency::Tamsayi(100), pay, payda)
                                      : Currency::Tamsayi(1);
            const Currency etkin = yuzde(oran, pay1);
            const Currency beyan = KDVYuvarla(yuzde(etkin, matrah));
            const Currency tam = KDVYuvarla(yuzde(oran, matrah));
            if (!a.IadeIstemiyorum)
                a.DigerIadeEkle(t2.GetCells(5, r).toString(), matrah, tam - beyan);
            t2.SetCurrCells(4, r, KDVYuvarla(t2.GetCurrCells(2, r) - beyan));
            t2.SetCurrCells(2, r, beyan);
        }
        TMatris &ih = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < ih.Satir(); ++r) {
            const Currency hesaplanan = KDVYuvarla(yuzde(ih.GetCurrCells(0, r), ih.GetCurrCells(1, r)));
            ih.SetCurrCells(4, r, hesaplanan - ih.GetCurrCells(2, r));
            ih.SetCurrCells(2, r, hesaplanan);
        }
        // VAT to be added: booked above computed (tables 1 and 10), declared above booked (table 2)
        auto ilave = [&](TMatris &m, int s) {
            for (int r = 0; r < m.Satir(); ++r)
                if (m.GetCurrCells(s, r) < Currency())
                    a.Tablo3_IlaveEdilecekKDV += mutlak(m.GetCurrCells(s, r));
        };
        ilave(t1, 3);
        ilave(t2, 4);
        ilave(ih, 4);
    };
    for (int j = 1; j <= 12; ++j) {
        ilkBitirme(*fAylik[j], j);
        if (j <= 4)
            ilkBitirme(*fUcAylik[j], j);
    }
    for (int m = 1; m <= 12; ++m)
        fAylik[m]->KismiTevkifatUygulananIslemler.SiralaAZ(0, mstSayi);
    for (int c = 1; c <= 4; ++c) {
        fUcAylik[c]->TevkifatUygulanmayanIslemler.SiralaAZ(0, mstSayi);
        fUcAylik[c]->KismiTevkifatUygulananIslemler.SiralaAZ(0, mstSayi);
        fUcAylik[c]->IhracKaydiylaTeslimler.SiralaAZ(0, mstSayi);
    }

    // table totals, with the stored figures of tables 7, 8 and 10
    auto toplamlar = [&](TKDVAyi &a, int donem, const QList<int> &indirimliOranlar) {
        const TDonemKaydi k = kayitlar.value(donem);
        auto topla = [](TMatris &m, Currency &t1, Currency &t2) {
            for (int r = 0; r < m.Satir(); ++r) {
                t1 += m.GetCurrCells(1, r);
                t2 += m.GetCurrCells(2, r);
            }
        };
        auto yuvarla = [&](TMatris &m) {
            for (int r = 0; r < m.Satir(); ++r)
                for (int s = 1; s < m.Sutun(); ++s)
                    if (s != 5 || &m != &a.IhracKaydiylaTeslimler)
                        m.SetCurrCells(s, r, KDVYuvarla(m.GetCurrCells(s, r)));
        };
        topla(a.TevkifatUygulanmayanIslemler, a.Tablo1_ToplamTutar, a.Tablo1_ToplamKDV);
        topla(a.KismiTevkifatUygulananIslemler, a.Tablo2_ToplamTutar, a.Tablo2_ToplamKDV);
        for (int r = 0; r < std::min(5, a.KismiIstisnaIslemleri.Satir()); ++r)
            a.KismiIstisnaIslemleri.SetCurrCells(2, r, k.Tablo7[r]);
        yuvarla(a.KismiIstisnaIslemleri);
        topla(a.KismiIstisnaIslemleri, a.Tablo7_ToplamTutar, a.Tablo7_ToplamKDV);
        for (int r = 0; r < std::min(5, a.TamIstisnaIslemleri.Satir()); ++r)
            a.TamIstisnaIslemleri.SetCurrCells(2, r, k.Tablo8[r]);
        yuvarla(a.TamIstisnaIslemleri);
        topla(a.TamIstisnaIslemleri, a.Tablo8_ToplamTutar, a.Tablo8_ToplamKDV);
        yuvarla(a.DigerIadeHakkiDoguranIslemler);
        topla(a.DigerIadeHakkiDoguranIslemler, a.Tablo9_ToplamTutar, a.Tablo9_ToplamKDV);
        yuvarla(a.DigerIslemler);
        topla(a.DigerIslemler, a.Tablo3_ToplamTutar, a.Tablo3_ToplamKDV);
        TMatris &ih = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < std::min(2, ih.Satir()); ++r)
            ih.SetCurrCells(3, r, k.Tablo10[r]);
        yuvarla(ih);
        topla(ih, a.Tablo10_ToplamTutar, a.Tablo10_ToplamKDV);
        for (int r = 0; r < ih.Satir(); ++r) {
            const Currency oran = ih.GetCurrCells(0, r);
            if (oran.Ham() % Currency::Olcek == 0 && indirimliOranlar.contains(tamOran(oran)))
                a.Tablo10_ToplamYuklenen += ih.GetCurrCells(3, r);
        }
    };
    for (int m = 1; m <= 12; ++m) {
        toplamlar(*fAylik[m], m, IndirimliKDVOranlari(QDate(Yil, m, 1), aySonu(Yil, m)));
        if (m <= 4)
            toplamlar(*fUcAylik[m], m, IndirimliKDVOranlari(QDate(Yil, 3 * m - 2, 1), aySonu(Yil, 3 * m)));
    }

    // period results, each period after the one before it
    auto sonuclar = [&](TKDVAyi &a, TKDVAyi *onceki, const QList<int> &indirimliOranlar,
                        const std::function<Currency()> &kumulatif) {
        a.Tablo3_MatrahToplami = a.Tablo1_ToplamTutar + a.Tablo2_ToplamTutar + a.Tablo3_ToplamTutar;
        a.Tablo3_HesaplananKDVToplami = a.Tablo1_ToplamKDV + a.Tablo2_ToplamKDV + a.Tablo3_ToplamKDV;
        a.Tablo3_KDVToplami = a.Tablo3_HesaplananKDVToplami + a.Tablo3_IlaveEdilecekKDV;
        a.Tablo9_IadeEdilebilirKDV = a.Tablo8_ToplamKDV + a.Tablo9_ToplamKDV;
        a.Tablo10_TeciledilebilirKDV = a.Tablo10_ToplamKDV;
        a.IndirimEkle(u"101"_s, KDVYuvarla(onceki ? onceki->Tablo5_DevredenKDV : fOncekiYilDevreden));
        a.Tablo4_ToplamIndirim = Currency();
        for (int r = 0; r < a.Indirimler.Satir(); ++r) {
            a.Indirimler.SetCurrCells(1, r, KDVYuvarla(a.Indirimler.GetCurrCells(1, r)));
            a.Tablo4_ToplamIndirim += a.Indirimler.GetCurrCells(1, r);
        }
        a.Tablo4_IndirimlerToplami = a.Tablo4_ToplamIndirim;
        const Currency d = a.Tablo3_KDVToplami - a.Tablo4_IndirimlerToplami;
        a.Tablo5_TeciedilecekKDV = std::max(Currency(), std::min(a.Tablo10_TeciledilebilirKDV, d));
        a.Tablo10_IadeEdilecekTecilEdilemeyenKDV =
            std::max(Currency(), a.Tablo10_TeciledilebilirKDV - a.Tablo5_TeciedilecekKDV);
        Currency s;
        TMatris &ih = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < ih.Satir(); ++r)
            if (indirimliOranlar.contains(tamOran(ih.GetCurrCells(0, r))))
                s += ih.GetCurrCells(2, r);
        a.Tablo10_IadeEdilecekYuklenilenVergiFarki = std::max(Currency(), a.Tablo10_ToplamYuklenen - s);
        a.Tablo5_OdenecekKDV =
            std::max(Currency(), a.Tablo3_KDVToplami - a.Tablo4_IndirimlerToplami - a.Tablo5_TeciedilecekKDV);
        const Currency e = a.Tablo4_IndirimlerToplami - a.Tablo3_KDVToplami;
        if (a.Tablo10_TeciledilebilirKDV >= e)
            a.Tablo5_IadesiGerekenKDV = std::max(Currency(), a.Tablo9_IhraclaIlgiliTecilEdilemeyenKDV);
        else
            a.Tablo5_IadesiGerekenKDV =
                std::min(e, a.Tablo9_IadeEdilebilirKDV) + a.Tablo9_IhraclaIlgiliTecilEdilemeyenKDV;
        a.Tablo5_DevredenKDV =
            std::max(Currency(), a.Tablo4_IndirimlerToplami + a.Tablo9_IhraclaIlgiliTecilEdilemeyenKDV -
                                     a.Tablo3_KDVToplami - a.Tablo5_IadesiGerekenKDV);
        a.Tablo6_OzelMatrahTutari = KDVYuvarla(a.OzelMatrahTutari);
        a.Tablo6_ToplamHizmetTutari =
            a.Tablo3_MatrahToplami + a.Tablo6_OzelMatrahTutari + a.Tablo7_ToplamTutar + a.Tablo8_ToplamTutar;
        a.Tablo6_KrediKartiTutari = KDVYuvarla(a.KrediKartiTutari);
        a.Tablo6_ToplamHizmetKumulatif = kumulatif();
    };
    for (int k = 1; k <= 12; ++k) {
        sonuclar(*fAylik[k], k > 1 ? fAylik[k - 1].get() : nullptr,
                 IndirimliKDVOranlari(QDate(Yil, k, 1), aySonu(Yil, k)), [&] {
                     Currency t;
                     for (int i = 1; i <= k; ++i)
                         t += fAylik[i]->Tablo6_ToplamHizmetTutari;
                     return t;
                 });
        if (k <= 4)
            sonuclar(*fUcAylik[k], k > 1 ? fUcAylik[k - 1].get() : nullptr,
                     IndirimliKDVOranlari(QDate(Yil, 3 * k - 2, 1), aySonu(Yil, 3 * k)), [&] {
                         Currency t;
                         for (int i = 1; i <= k; ++i)
                             t += fUcAylik[i]->Tablo6_ToplamHizmetTutari;
                         return t;
                     });
    }
}

void TKDVBeyannamesi::muhasebeSatirlariniOku(const QString &firmaKodu)
{
    TMuhStdHesapPlaniSecenekleri sec;
    sec.fFirmaKodu = firmaKodu;
    sec.fYil = fYil;
    sec.fAlanlar = mhaHesapAdi;
    TMuhasebeHesapPlani plan(sec);
    plan.Hazirla();

    static const QStringList satislar = {u"600"_s, u"601"_s, u"602"_s, u"640"_s, u"641"_s, u"642"_s, u"643"_s,
                                         u"644"_s, u"645"_s, u"646"_s, u"647"_s, u"649"_s, u"679"_s, u"350"_s};
    const QString ilkAnaHesap = u"19"_s;

    const QString sorgu = u"SELECT TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI, ACIKLAMA, VERGI_TC_NO FROM PEL_MUH_FIS "
                          "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"_s;
    yilinSatirlari(u"PEL_MUH_FIS"_s, sorgu, firmaKodu, fYil, [&](TSorgu *q, const QDate &tarih, int ay) {
        const QString kod = q->Value(1).toString().trimmed();
        const Currency borc = DegeriParayaCevir(q->Value(2));
        const Currency alacak = DegeriParayaCevir(q->Value(3));
        const int fisTipi = DegeriTamsayiyaCevir(q->Value(4));
        const bool yeni = tarih >= kKesimTarihi;
        const TIkili hedef{fAylik[ay].get(), fUcAylik[AyinCeyregi(ay)].get()};
        TMuhasebeHesapKodu *h =
            kod.startsWith(ilkAnaHesap) || kod.startsWith(u'3') || kod.startsWith(u'6') || kod.startsWith(u"15"_s)
                ? plan.HesapBul(kod)
                : nullptr;
        const int tur = h ? turu(h->fKDVTurKodu) : 0;
        auto tevkifat = [&](Currency oran, const QString &oranMetni, TTutar net, TTutar kdv, const QString &tk,
                            const QString &kismi) { tevkifatEkle(hedef, kod, oran, oranMetni, net, kdv, tk, kismi); };

        const bool ind = aile(kod, u"191"_s);
        // deductible VAT by deduction code
        if (ind && h) {
            if (h->fIndKDVHesapTipi == htpiNormal || h->fIndKDVHesapTipi == hptiSabitKiymet) {
                if (tur == 0 || tur == 102)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(fYil < 2019 ? u"102"_s : u"108"_s, borc); });
                else if (tur >= 108 && tur <= 110)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(QString::number(tur), borc); });
            } else if (h->fIndKDVHesapTipi == hptiIhracIstisnaDigerIade) {
                if (tur == 701 || tur == 10001 || tur == 702)
                    hedef([&](TKDVAyi &a) {
                        a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, OranDegeri(h->fKDVOrani), yok, yok, borc);
                    });
            } else if (h->fIndKDVHesapTipi == hptiIade)
                hedef([&](TKDVAyi &a) { a.IndirimEkle(u"103"_s, borc); });
        }
        // credit-card collections
        if (fisTipi != 3 && fisTipi != 4 &&
            ((!fKrediKod1.isEmpty() && aile(kod, fKrediKod1)) || (!fKrediKod2.isEmpty() && aile(kod, fKrediKod2))))
            hedef([&](TKDVAyi &a) { a.KrediKartiTutari += borc; });
        // sales and income
        if (h && !h->fMuafiyet_KDV &&
            std::any_of(satislar.begin(), satislar.end(), [&](const QString &s) { return aile(kod, s); })) {
            if (tur == 10000)
                hedef([&](TKDVAyi &a) { a.OzelMatrahTutari += alacak; });
            TMuhasebeHesapKodu *k = h->fKDVHesapKodu.trimmed().isEmpty() ? nullptr : plan.HesapBul(h->fKDVHesapKodu);
            if (k)
                ortakTurEkle(hedef, kod, tur, k->fKDVTurKodu.trimmed(), OranDegeri(k->fKDVOrani), k->fKDVTevkifatOrani,
                             alacak, yok);
            QString kismi;
            if (tur >= 201 && tur <= 250)
                hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(QString::number(tur), alacak, yok); });
            else if (tur >= 301 && tur <= 350)
                hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(QString::number(tur), alacak, yok); });
            else if (tur >= 401 && tur <= 450) {
                if (kismiTevkifatTuru(tur, kismi)) {
                    if (k) {
                        tevkifat(OranDegeri(k->fKDVOrani), k->fKDVTevkifatOrani, alacak, yok, QString::number(tur),
                                 kismi);
                        TGelismisAciklama ga;
                        GelismisAciklamaAyristir(q->Value(5).toString(), ga);
                        const QString tc = q->Value(6).toString();
                        hedef([&](TKDVAyi &a) {
                            a.KismiTevkifatListesineEkle(kismi, ga.Tarih, ga.EvrakNo, tc, ga.Aciklama, alacak,
                                                         tamOran(OranDegeri(k->fKDVOrani)), k->fKDVTevkifatOrani);
                        });
                    }
                } else
                    hedef([&](TKDVAyi &a) { a.DigerIadeEkle(QString::number(tur), alacak, yok); });
            }
        }
        // deductible VAT by rate
        if (ind && h && h->fIndKDVHesapTipi != hptiIade)
            hedef([&](TKDVAyi &a) {
                a.IndKDVDOEkle(OranDegeri(h->fKDVOrani), yok, borc);
                a.IndKDVDOToplami += borc;
            });
        // returned goods
        if (yeni && h && kod.startsWith(u"15"_s) && h->fHesapIslemTuru == hpitMalIade) {
            TMuhasebeHesapKodu *k = h->fKDVHesapKodu.trimmed().isEmpty() ? nullptr : plan.HesapBul(h->fKDVHesapKodu);
            const QString islem = k ? k->fKDVTurKodu.trimmed() : u"504"_s;
            hedef([&](TKDVAyi &a) { a.DigerIslemEkle(islem, alacak, yok); });
        }
        // calculated VAT
        if (h && !h->fMuafiyet_KDV && (aile(kod, u"391"_s) || aile(kod, u"392"_s))) {
            if (yeni) {
                if (h->fHesKDVHesapTipi == hpthIade && tur != 504)
                    hedef([&](TKDVAyi &a) { a.DigerIslemEkle(u"504"_s, yok, alacak); });
                else if (h->fHesKDVHesapTipi == hpthSabitKiymet)
                    hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += alacak; });
            } else if (h->fHesKDVHesapTipi == hpthIade || h->fHesKDVHesapTipi == hpthSabitKiymet)
                hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += alacak; });
            if (h->fHesKDVHesapTipi == htphNormal) {
                const Currency oran = OranDegeri(h->fKDVOrani);
                const QString tk = QString::number(tur);
                QString kismi;
                if (tur >= 201 && tur <= 250)
                    hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, yok, alacak); });
                else if (tur >= 301 && tur <= 350)
                    hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, yok, alacak); });
                else if (tur >= 401 && tur <= 450) {
                    if (kismiTevkifatTuru(tur, kismi))
                        tevkifat(oran, h->fKDVTevkifatOrani, yok, alacak, tk, kismi);
                    else
                        hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, yok, alacak); });
                } else
                    ortakTurEkle(hedef, kod, tur, tk, oran, h->fKDVTevkifatOrani, yok, alacak);
            }
        }
    });
}

void TKDVBeyannamesi::isletmeSatirlariniOku(const QString &firmaKodu)
{
    TIsletmeHesapPlani plan;
    plan.Hazirla(ihaTumAlanlar & ~ihaBakiyeler, firmaKodu, fYil);

    const QString sorgu = u"SELECT TARIH, FIS_TURU, HESAP_KODU, ACIKLAMA, TUTAR, KDV, EVRAK_NO, VERGI_TC_NO, KREDILI "
                          "FROM PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s;
    yilinSatirlari(u"PEL_ISL_FIS"_s, sorgu, firmaKodu, fYil, [&](TSorgu *q, const QDate &tarih, int ay) {
        const int fisTuru = DegeriTamsayiyaCevir(q->Value(1));
        const QString kod = q->Value(2).toString().trimmed();
        const Currency tutar = DegeriParayaCevir(q->Value(4));
        const Currency kdv = DegeriParayaCevir(q->Value(5));
        const Currency kredili = DegeriParayaCevir(q->Value(8));
        const bool yeni = tarih >= kKesimTarihi;
        const TIkili hedef{fAylik[ay].get(), fUcAylik[AyinCeyregi(ay)].get()};
        if (const TIsletmeHesapKodu *h = plan.HesapBul(kod)) {
            const int tur = turu(h->fKDVTurKodu);
            const Currency oran = OranDegeri(h->fKDVOrani);
            const QString tk = QString::number(tur);
            const TIslHesapGrubu g = h->fHesapGrubu;
            if (fisTuru == 0) {
                if (g == ihgGider || g == ihgAlis || g == ihgSabitKiymetAlis) {
                    auto indirilecek = [&](const QString &indKodu) {
                        hedef([&](TKDVAyi &a) {
                            a.IndirimEkle(indKodu, kdv);
                            a.IndKDVDOEkle(oran, yok, kdv);
                            a.IndKDVDOToplami += kdv;
                        });
                    };
                    if (tur == 0 || tur == 102)
                        indirilecek(fYil < 2019 ? u"102"_s : u"108"_s);
                    else if (tur >= 108 && tur <= 110)
                        indirilecek(tk);
                    else if (tur >= 201 && tur <= 250)
                        hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, yok, kdv); });
                    else if (tur >= 301 && tur <= 350)
                        hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, yok, kdv); });
                    else if (tur >= 401 && tur <= 450)
                        hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, yok, kdv); });
                    else if (tur == 701 || tur == 10001 || tur == 702)
                        hedef([&](TKDVAyi &a) { a.IhracEkle(tur == 702 ? u"702"_s : u"701"_s, oran, yok, yok, kdv); });
                } else if (g == ihgSatisIade || g == ihgMiktarliMalSatisIade)
                    hedef([&](TKDVAyi &a) { a.IndirimEkle(u"103"_s, kdv); });
                else if (g == ihgSabitKiymetSatis)
                    hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += kdv; });
            } else if (fisTuru == 1) {
                if (g != ihgAlisIade && !h->fMuafiyet_KDV) {
                    auto tevkifat = [&](const QString &islem, const QString &kismi) {
                        tevkifatEkle(hedef, kod, oran, h->fKDVTevkifatOrani, tutar, kdv, islem, kismi);
                    };
                    QString kismi;
                    if (tur >= 201 && tur <= 250)
                        hedef([&](TKDVAyi &a) { a.KismiIstisnaEkle(tk, tutar, yok); });
                    else if (tur >= 301 && tur <= 350)
                        hedef([&](TKDVAyi &a) { a.TamIstisnaEkle(tk, tutar, yok); });
                    else if (tur >= 401 && tur <= 450) {
                        if (kismiTevkifatTuru(tur, kismi)) {
                            tevkifat(tk, kismi);
                            const QString evrak = q->Value(6).toString(), tc = q->Value(7).toString(),
                                          aciklama = q->Value(3).toString();
                            hedef([&](TKDVAyi &a) {
                                a.KismiTevkifatListesineEkle(kismi, tarih, evrak, tc, aciklama, tutar, tamOran(oran),
                                                             h->fKDVTevkifatOrani);
                            });
                        } else
                            hedef([&](TKDVAyi &a) { a.DigerIadeEkle(tk, tutar, yok); });
                    } else if (tur == 10000)
                        hedef([&](TKDVAyi &a) { a.OzelMatrahTutari += tutar; });
                    else
                        ortakTurEkle(hedef, kod, tur, tk, oran, h->fKDVTevkifatOrani, tutar, kdv);
                }
                if (g == ihgAlisIade) {
                    if (yeni)
                        hedef([&](TKDVAyi &a) { a.DigerIslemEkle(u"504"_s, tutar, kdv); });
                    else
                        hedef([&](TKDVAyi &a) { a.Tablo3_IlaveEdilecekKDV += kdv; });
                }
            }
        }
        if (fisTuru == 1 && kredili > Currency())
            hedef([&](TKDVAyi &a) { a.KrediKartiTutari += kredili; });
    });
}

} // namespace kdvbeyan
