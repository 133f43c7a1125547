#include "vat/KDVBeyanYeni.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/BeyanTurleri.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/ZRaporuFisi.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/KDVIslemTurleri.h"
#include "vat/KDVBelgeAdetleri.h"
#include "vat/KDVOranlari.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kdvbeyanyeni {

namespace {

constexpr qint64 kSonsuz = std::numeric_limits<qint64>::max();
const QDate kKesimTarihi(2017, 11, 1);
const TTutar yok = std::nullopt;

using namespace kdvortak;

void not_(QStringList &l, const QString &kod)
{
    if (!l.contains(kod))
        l << kod;
}

} // namespace

bool BelgeSerisindenMi(const QString &BelgeNo, const QString &Seri, qint64 Baslangic, qint64 Bitis)
{
    if (BelgeNo.isEmpty())
        return false;
    int i = 0;
    while (i < BelgeNo.size() && !BelgeNo.at(i).isDigit())
        ++i;
    const QString seri = BelgeNo.left(i).trimmed();
    int j = i;
    while (j < BelgeNo.size() && BelgeNo.at(j).isDigit())
        ++j;
    bool tamam = false;
    qint64 sira = j > i ? BelgeNo.mid(i, j - i).toLongLong(&tamam) : 0;
    if (j > i && !tamam)
        sira = kSonsuz; // more digits than a 64-bit number holds: beyond every last number
    if (seri != Seri)
        return false;
    return (Baslangic > 0 && Baslangic <= sira && sira <= Bitis) || (Baslangic > 0 && Bitis <= 0) ||
           (Baslangic == 0 && Bitis == kSonsuz);
}

// ---- TKDVAyi ----

void TKDVAyi::TevkifatKDVEkle(Currency Oran, const QString &TevOrani, TTutar Net, TTutar KDV, const QString &Kod,
                              const QString &KismiTevkifatKodu)
{
    tevkifatKDVEkle(true, Oran, TevOrani, Net, KDV, Kod, KismiTevkifatKodu);
}

void TKDVAyi::KismiTevkifatListesineEkle(const QString &IslemKodu, const QDate &Tarih, const QString &EvrakNo,
                                         const QString &TCVNo, const QString &Aciklama, Currency Matrah, int KDVOrani,
                                         const QString &TevOraniStr)
{
    kismiTevkifatListesineEkle(false, IslemKodu, Tarih, EvrakNo, TCVNo, Aciklama, Matrah, KDVOrani, TevOraniStr);
}

// ---- TKDVBeyannamesi ----

Currency TKDVBeyannamesi::yuvarla(Currency t) const
{
    return KDVYuvarla(t, fAdim, fYil);
}

void TKDVBeyannamesi::SatisBelgesiEkle(const QString &BelgeNo, const QString &Aciklama, qint64 FisNo)
{
    if (ZRaporuFisAciklamasiMi(Aciklama))
        return;
    const QString no = TurkceBuyukHarfeCevir(BelgeNo).trimmed();
    if (Sonuc.SatisBelgesiListesi.contains(no))
        return;
    SatisBelgesiSay(no, FisNo);
}

void TKDVBeyannamesi::SatisBelgesiSay(const QString &BelgeNo, qint64 FisNo)
{
    TKDVBelgeAdetleriTipi &o = Sonuc.BelgeAdetleri.Otomatik;
    if (Sonuc.SatisBelgesiListesi.contains(BelgeNo))
        return;
    if (Seriler.isEmpty()) {
        Sonuc.SatisBelgesiListesi << BelgeNo;
        ++o.Fatura;
        return;
    }
    static const QStringList turler = {u"Fatura"_s,
                                       u"E-Fatura"_s,
                                       u"E-Arşiv"_s,
                                       u"E-Bilet"_s,
                                       u"Perakende Satış Fişi"_s,
                                       u"Serbest Meslek Makbuzu"_s,
                                       u"İrsaliyeli Fatura"_s,
                                       u"Özel Fatura"_s,
                                       u"Dip Koçanlı Yolcu Taş. Bileti"_s,
                                       u"Kıymetli Maden Satım Belgesi"_s,
                                       u"Döviz ve K.Maden Satım Belgesi"_s,
                                       u"Noter Makbuzu"_s,
                                       u"Döner Sermaye Alındı Belgesi"_s};
    for (const TKDVBelgeSerisi &s : std::as_const(Seriler))
        if (BelgeSerisindenMi(BelgeNo, s.Seri, s.Sira_Baslangic, s.Sira_Bitis)) {
            Sonuc.SatisBelgesiListesi << BelgeNo;
            const int i = int(turler.indexOf(s.FaturaTuru));
            if (i >= 0) {
                ++o.Tur(i);
                ++o.ToplamBelgeAdedi;
            }
            return;
        }
    Sonuc.HataliBelgeNumaralari << QString::number(FisNo) + u" No'lu Fiş ("_s + BelgeNo + u")"_s;
    Sonuc.SatisBelgesiListesi << BelgeNo;
    ++o.Diger;
}

TKDVBeyannamesi::TKDVBeyannamesi(qint32 Yil, const QString &FirmaKodu, const QDate &BaslangicDonemi,
                                 const QDate &BitisDonemi, bool BilancoyaTabi)
    : fYil(Yil)
{
    TKDVAyi &a = Sonuc;
    a.ParaYili = Yil;
    Currency oncekiYilDevreden;

    // the firm's VAT settings
    {
        const TKDVFirmaAyarlari f = KDVFirmaAyarlariOku(FirmaKodu, Yil);
        fKrediKod1 = f.KrediKod1;
        fKrediKod2 = f.KrediKod2;
        oncekiYilDevreden = f.OncekiYilDevreden;
        fAdim = f.Adim;
        if (f.UcAylik)
            DonemTuru = bdUcAylik;
    }

    // the previous period's declaration, through the register's key
    Currency oncekiDevreden;
    {
        const int ay = BitisDonemi.month();
        qint32 yil = Yil;
        int donemTipi = 0, donem = 0;
        if (DonemTuru == bdAylik) {
            donem = ay - 1;
            if (donem < 1) {
                donem = 12;
                --yil;
            }
        } else if (DonemTuru == bdUcAylik) {
            donemTipi = 1;
            int ceyrek = (ay - 1) / 3; // the quarter before the end month's
            if (ceyrek < 1) {
                ceyrek = 4;
                --yil;
            }
            donem = BeyannameAnahtari(btKDV1, 1, ceyrek, TDonemBicimi::CeyrekNo).BeyanDonemi;
        } else {
            donemTipi = 3;
            donem = 12;
        }
        TBeyannameOzeti ozet;
        BeyannameOzetiOku(FirmaKodu, yil, quint8(btKDV1), quint8(donemTipi), donem, 0, ozet);
        a.OncekiDonemKumulatif = ozet.KumulatifMatrah;
        oncekiDevreden = ozet.SonrakiDonemeDevir;
    }

    // the approved document series
    Seriler = KDVBelgeSerileriOku(FirmaKodu, Yil);

    // the rows of the rates in force, ascending
    a.YururluktekiOranlariAc(BaslangicDonemi, BitisDonemi);

    // what the user stored for the period (a quarter under its first month)
    Currency tablo7[5], tablo8[5], tablo10[2];
    {
        TSorguCalistir r(u"PEL_BYN_KDV"_s, dtQuery);
        r.Ekle(u"SELECT TABLO7KDV1, TABLO7KDV2, TABLO7KDV3, TABLO7KDV4, TABLO7KDV5, TABLO8KDV1, TABLO8KDV2, "
               "TABLO8KDV3, TABLO8KDV4, TABLO8KDV5, TABLO10KDV1, TABLO10KDV2 FROM PEL_BYN_KDV WHERE "
               "FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND DONEM=:DONEM ORDER BY ID"_s);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.ParamByName(u"DONEM"_s).SetValue(BaslangicDonemi.month());
        r.Execute();
        TSorgu *q = r.Query();
        if (q->Open() && !q->Eof()) {
            for (int i = 0; i < 5; ++i) {
                tablo7[i] = DegeriParayaCevir(q->Value(i));
                tablo8[i] = DegeriParayaCevir(q->Value(5 + i));
            }
            tablo10[0] = DegeriParayaCevir(q->Value(10));
            tablo10[1] = DegeriParayaCevir(q->Value(11));
        }
    }
    if (const auto adet = KDVBelgeAdetleriOku(FirmaKodu, Yil, BaslangicDonemi.month()))
        a.BelgeAdetleri.Kullanici.Doldur(*adet);

    if (BilancoyaTabi)
        muhasebeSatirlari(FirmaKodu, BaslangicDonemi, BitisDonemi);
    else
        isletmeSatirlari(FirmaKodu, BaslangicDonemi, BitisDonemi);

    // the documents to declare: the user's count of a kind, else the counted one
    a.BelgeAdetleri.BeyanEdilecekleriSec();
    a.IadeIstemiyorum = false;

    a.TutarlariBitir(fAdim, fYil);
    TMatris &ih = a.IhracKaydiylaTeslimler;
    a.TevkifatUygulanmayanIslemler.SiralaAZ(0, mstSayi);
    a.KismiTevkifatUygulananIslemler.SiralaAZ(0, mstSayi);
    ih.SiralaAZ(0, mstSayi);

    // table totals, with the amounts stored for tables 7, 8 and 10; the reduced rates of the period's dated table
    // (1 and 8 before 10 July 2023, 1 and 10 after)
    const QList<int> indirimli = IndirimliKDVOranlari(BaslangicDonemi, BitisDonemi);
    a.TabloToplamlari(tablo7, tablo8, tablo10, indirimli, fAdim, fYil);
    Currency indirimliKDV;
    for (int r = 0; r < ih.Satir(); ++r) {
        const Currency oran = ih.GetCurrCells(0, r);
        if (oran.Ham() % Currency::Olcek == 0 && indirimli.contains(TamOran(oran)))
            indirimliKDV += ih.GetCurrCells(2, r);
    }
    a.MatrahToplamlari();

    // the carried-over VAT: a previous declaration that carried nothing leaves the firm's previous-year VAT
    if (oncekiDevreden == Currency())
        oncekiDevreden = yuvarla(oncekiYilDevreden);
    a.IndirimEkle(u"101"_s, yuvarla(oncekiDevreden));
    a.IndirimleriTopla(fAdim, fYil);
    a.Sonuclar(indirimliKDV, a.OncekiDonemKumulatif, fAdim, fYil);
}

namespace {

// The lines of the firm's year within the range; the query's first column is the date.
template <typename F>
void donemSatirlari(const QString &tablo, const QString &sql, const QString &firmaKodu, qint32 yil, const QDate &bas,
                    const QDate &bit, F satir)
{
    TSorguCalistir r(tablo, dtQuery);
    r.Ekle(sql);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.ParamByName(u"BAS"_s).SetValue(bas);
    r.ParamByName(u"BIT"_s).SetValue(bit);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        satir(q, q->Value(0).toDate());
}

// A partial-withholding or full withholding addition; a ratio without a usable divisor marks its account.
void tevkifat(TKDVAyi &a, const QString &kod, Currency oran, const QString &oranMetni, TTutar net, TTutar kdv,
              const QString &islem, const QString &kismi)
{
    qint64 p = 0, pd = 0;
    if (!TevkifatKesri(oranMetni, p, pd))
        not_(a.GecersizTevkifatHesaplari, kod);
    a.TevkifatKDVEkle(oran, oranMetni, net, kdv, islem, kismi);
}

} // namespace

void TKDVBeyannamesi::muhasebeSatirlari(const QString &firmaKodu, const QDate &bas, const QDate &bit)
{
    TMuhStdHesapPlaniSecenekleri sec;
    sec.fFirmaKodu = firmaKodu;
    sec.fYil = fYil;
    sec.fAlanlar = mhaHesapAdi;
    TMuhasebeHesapPlani plan(sec);
    plan.Hazirla();
    TKDVAyi &a = Sonuc;

    static const QStringList satislar = {u"600"_s, u"601"_s, u"602"_s, u"640"_s, u"641"_s, u"642"_s, u"643"_s,
                                         u"644"_s, u"645"_s, u"646"_s, u"647"_s, u"649"_s, u"679"_s, u"350"_s};
    const QString sorgu = u"SELECT TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI, ACIKLAMA, VERGI_TC_NO, FIS_NO FROM "
                          "PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND TARIH BETWEEN :BAS AND :BIT "
                          "ORDER BY ID"_s;
    donemSatirlari(u"PEL_MUH_FIS"_s, sorgu, firmaKodu, fYil, bas, bit, [&](TSorgu *q, const QDate &tarih) {
        const QString kod = q->Value(1).toString().trimmed();
        const Currency borc = DegeriParayaCevir(q->Value(2));
        const Currency alacak = DegeriParayaCevir(q->Value(3));
        const int fisTipi = DegeriTamsayiyaCevir(q->Value(4));
        const QString aciklama = q->Value(5).toString();
        const QString vergiNo = q->Value(6).toString();
        const qint64 fisNo = DegeriTamsayiyaCevir(q->Value(7));
        const bool yeni = tarih >= kKesimTarihi;
        TMuhasebeHesapKodu *h = plan.HesapBul(kod);
        const int c = h ? Turu(h->fKDVTurKodu) : 0;
        const bool indirim = HesapAilesinde(kod, u"191"_s);
        const bool satis =
            std::any_of(satislar.begin(), satislar.end(), [&](const QString &s) { return HesapAilesinde(kod, s); });
        const bool hesaplanan = HesapAilesinde(kod, u"391"_s) || HesapAilesinde(kod, u"392"_s);
        const bool iade15 = yeni && kod.startsWith(u"15"_s);
        if (!h && (indirim || satis || hesaplanan || iade15))
            not_(a.AtlananHesaplar, kod);
        TGelismisAciklama ga;
        GelismisAciklamaAyristir(aciklama, ga);

        // L1: deductions
        if (indirim && h) {
            const TIndKDVHesapTipi t = h->fIndKDVHesapTipi;
            if ((t == htpiNormal || t == hptiSabitKiymet) && (c == 0 || c == 102))
                a.IndirimEkle(u"102"_s, borc);
            else if (t == hptiIhracIstisnaDigerIade) {
                if (c == 701 || c == 10001 || c == 702)
                    a.IhracEkle(c == 702 ? u"702"_s : u"701"_s, OranDegeri(h->fKDVOrani), yok, yok, borc);
            } else if (t == hptiIade || h->fKDVTurKodu.trimmed() == u"103"_s)
                a.IndirimEkle(u"103"_s, borc);
        }
        // L2: credit-card collections
        if (fisTipi != 3 && fisTipi != 4 && (HesapAilesinde(kod, fKrediKod1) || HesapAilesinde(kod, fKrediKod2)))
            a.KrediKartiTutari += borc;
        // L3: sales
        if (satis && h && !h->fMuafiyet_KDV) {
            if (c == 10000)
                a.OzelMatrahTutari += alacak;
            SatisBelgesiEkle(ga.EvrakNo, aciklama, fisNo);
            const QString bagli = h->fKDVHesapKodu.trimmed();
            TMuhasebeHesapKodu *v = bagli.isEmpty() ? nullptr : plan.HesapBul(bagli);
            if (!bagli.isEmpty() && !v)
                not_(a.AtlananHesaplar, kod);
            if (v) {
                const Currency vo = OranDegeri(v->fKDVOrani);
                if (c == 0)
                    a.NormalKDVEkle(vo, alacak, yok);
                else if (c >= 501 && c <= 550)
                    a.DigerIslemEkle(v->fKDVTurKodu.trimmed(), alacak, yok);
                else if (c == 701 || c == 10001 || c == 702) {
                    a.NormalKDVEkle(vo, alacak, yok);
                    a.IhracEkle(c == 702 ? u"702"_s : u"701"_s, vo, alacak, yok, yok);
                } else if (c == 10002)
                    tevkifat(a, kod, vo, v->fKDVTevkifatOrani, alacak, yok, u"402"_s, QString());
            }
            const QString sk = h->fKDVTurKodu.trimmed();
            QString p;
            if (c >= 201 && c <= 250)
                a.KismiIstisnaEkle(sk, alacak, yok);
            else if (c >= 301 && c <= 350)
                a.TamIstisnaEkle(sk, alacak, yok);
            else if (c >= 401 && c <= 450) {
                if (KismiTevkifatTuru(c, p)) {
                    if (v) {
                        tevkifat(a, kod, OranDegeri(v->fKDVOrani), v->fKDVTevkifatOrani, alacak, yok,
                                 QString::number(c), p);
                        a.KismiTevkifatListesineEkle(p, ga.Tarih, ga.EvrakNo, vergiNo, ga.Aciklama, alacak,
                                                     TamOran(OranDegeri(v->fKDVOrani)), v->fKDVTevkifatOrani);
                    } else
                        not_(a.AtlananHesaplar, kod); // no linked VAT account: no rate, no ratio
                } else
                    a.DigerIadeEkle(sk, alacak, yok);
            }
        }
        // L4: purchase returns are sales documents too
        if (alacak != Currency() && AlisHesabiMi(kod))
            SatisBelgesiEkle(ga.EvrakNo, aciklama, fisNo);
        // L5: deductible VAT by rate
        if (indirim && h && h->fIndKDVHesapTipi != hptiIade && h->fKDVTurKodu.trimmed() != u"103"_s) {
            a.IndKDVDOEkle(OranDegeri(h->fKDVOrani), yok, borc);
            a.IndKDVDOToplami += borc;
        }
        // L6: goods returned to suppliers
        if (iade15 && h && h->fHesapIslemTuru == hpitMalIade) {
            const QString bagli = h->fKDVHesapKodu.trimmed();
            TMuhasebeHesapKodu *v = bagli.isEmpty() ? nullptr : plan.HesapBul(bagli);
            a.DigerIslemEkle(v ? v->fKDVTurKodu.trimmed() : u"504"_s, alacak, yok);
        }
        // L7: calculated VAT
        if (hesaplanan && h && !h->fMuafiyet_KDV) {
            const THesKDVHesapTipi t = h->fHesKDVHesapTipi;
            if (yeni) {
                if (t == hpthIade && c != 504)
                    a.DigerIslemEkle(u"504"_s, yok, alacak);
                else if (t == hpthSabitKiymet)
                    a.Tablo3_IlaveEdilecekKDV += alacak;
            } else if (t == hpthIade || t == hpthSabitKiymet)
                a.Tablo3_IlaveEdilecekKDV += alacak;
            if (t == htphNormal) {
                const Currency ho = OranDegeri(h->fKDVOrani);
                const QString hk = h->fKDVTurKodu.trimmed();
                QString p;
                if (c == 0)
                    a.NormalKDVEkle(ho, yok, alacak);
                else if (c >= 201 && c <= 250)
                    a.KismiIstisnaEkle(hk, yok, alacak);
                else if (c >= 301 && c <= 350)
                    a.TamIstisnaEkle(hk, yok, alacak);
                else if (c >= 401 && c <= 450) {
                    if (KismiTevkifatTuru(c, p))
                        tevkifat(a, kod, ho, h->fKDVTevkifatOrani, yok, alacak, QString::number(c), p);
                    else
                        a.DigerIadeEkle(hk, yok, alacak);
                } else if (c >= 501 && c <= 550)
                    a.DigerIslemEkle(hk, yok, alacak);
                else if (c == 701 || c == 10001 || c == 702) {
                    a.NormalKDVEkle(ho, yok, alacak);
                    a.IhracEkle(c == 702 ? u"702"_s : u"701"_s, ho, yok, alacak, yok);
                } else if (c == 10002)
                    tevkifat(a, kod, ho, h->fKDVTevkifatOrani, yok, alacak, u"402"_s, QString());
            }
        }
    });
}

void TKDVBeyannamesi::isletmeSatirlari(const QString &firmaKodu, const QDate &bas, const QDate &bit)
{
    TIsletmeHesapPlani plan;
    plan.Hazirla(ihaTumAlanlar & ~ihaBakiyeler, firmaKodu, fYil);
    TKDVAyi &a = Sonuc;

    const QString sorgu = u"SELECT TARIH, FIS_TURU, HESAP_KODU, ACIKLAMA, TUTAR, KDV, EVRAK_NO, VERGI_TC_NO, KREDILI, "
                          "FIS_NO FROM PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND TARIH BETWEEN :BAS "
                          "AND :BIT ORDER BY ID"_s;
    donemSatirlari(u"PEL_ISL_FIS"_s, sorgu, firmaKodu, fYil, bas, bit, [&](TSorgu *q, const QDate &tarih) {
        const int fisTuru = DegeriTamsayiyaCevir(q->Value(1));
        const QString kod = q->Value(2).toString().trimmed();
        const QString aciklama = q->Value(3).toString();
        const Currency tutar = DegeriParayaCevir(q->Value(4));
        const Currency kdv = DegeriParayaCevir(q->Value(5));
        const QString evrak = q->Value(6).toString();
        const QString vergiNo = q->Value(7).toString();
        const Currency kredili = DegeriParayaCevir(q->Value(8));
        const qint64 fisNo = DegeriTamsayiyaCevir(q->Value(9));
        const bool yeni = tarih >= kKesimTarihi;
        if (const TIsletmeHesapKodu *k = plan.HesapBul(kod)) {
            const int c = Turu(k->fKDVTurKodu);
            const Currency oran = OranDegeri(k->fKDVOrani);
            const QString kk = k->fKDVTurKodu.trimmed();
            const TIslHesapGrubu g = k->fHesapGrubu;
            if (fisTuru == 0) { // S1
                if (g == ihgGider || g == ihgAlis || g == ihgSabitKiymetAlis) {
                    if (c == 0 || c == 102) {
                        a.IndirimEkle(u"102"_s, kdv);
                        a.IndKDVDOEkle(oran, yok, kdv);
                        a.IndKDVDOToplami += kdv;
                    } else if (c >= 201 && c <= 250)
                        a.KismiIstisnaEkle(kk, yok, kdv);
                    else if (c >= 301 && c <= 350)
                        a.TamIstisnaEkle(kk, yok, kdv);
                    else if (c >= 401 && c <= 450)
                        a.DigerIadeEkle(kk, yok, kdv);
                    else if (c == 701 || c == 10001 || c == 702)
                        a.IhracEkle(c == 702 ? u"702"_s : u"701"_s, oran, yok, yok, kdv);
                } else if (g == ihgSatisIade || g == ihgMiktarliMalSatisIade)
                    a.IndirimEkle(u"103"_s, kdv);
                else if (g == ihgSabitKiymetSatis) {
                    a.Tablo3_IlaveEdilecekKDV += kdv;
                    SatisBelgesiEkle(evrak, aciklama, fisNo);
                }
            } else if (fisTuru == 1) { // S2
                if (g != ihgAlisIade && !k->fMuafiyet_KDV) {
                    if (tutar != Currency())
                        SatisBelgesiEkle(evrak, aciklama, fisNo);
                    QString p;
                    if (c == 0)
                        a.NormalKDVEkle(oran, tutar, kdv);
                    else if (c >= 201 && c <= 250)
                        a.KismiIstisnaEkle(kk, tutar, yok);
                    else if (c >= 301 && c <= 350)
                        a.TamIstisnaEkle(kk, tutar, yok);
                    else if (c >= 401 && c <= 450) {
                        if (KismiTevkifatTuru(c, p)) {
                            tevkifat(a, kod, oran, k->fKDVTevkifatOrani, tutar, kdv, QString::number(c), p);
                            a.KismiTevkifatListesineEkle(p, tarih, evrak, vergiNo, aciklama, tutar, TamOran(oran),
                                                         k->fKDVTevkifatOrani);
                        } else
                            a.DigerIadeEkle(kk, tutar, yok);
                    } else if (c >= 501 && c <= 550)
                        a.DigerIslemEkle(kk, tutar, kdv);
                    else if (c == 701 || c == 10001 || c == 702) {
                        a.NormalKDVEkle(oran, tutar, kdv);
                        a.IhracEkle(c == 702 ? u"702"_s : u"701"_s, oran, tutar, kdv, yok);
                    } else if (c == 10000)
                        a.OzelMatrahTutari += tutar;
                    else if (c == 10002)
                        tevkifat(a, kod, oran, k->fKDVTevkifatOrani, tutar, kdv, u"402"_s, QString());
                } else if (g == ihgAlisIade) {
                    if (yeni)
                        a.DigerIslemEkle(u"504"_s, tutar, kdv);
                    else
                        a.Tablo3_IlaveEdilecekKDV += kdv;
                    SatisBelgesiEkle(evrak, aciklama, fisNo);
                }
            }
        } else
            not_(a.AtlananHesaplar, kod);
        // S3
        if (fisTuru == 1 && kredili > Currency())
            a.KrediKartiTutari += kredili;
    });
}

} // namespace kdvbeyanyeni
