#include "records/kayitlar/FormBaBs.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/GelismisAciklama.h"
#include "common/HesapKodu.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/TicariKodlar.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/VOZTablo.h"

#include <QHash>
#include <utility>

using namespace Qt::StringLiterals;

QString FaturaOdemeSekliMetni(TFaturaOdemeSekli sekil)
{
    static const char *const adlar[] = {"Nakit", "Çek", "Senet", "Banka", "Açık", "Ortak", "Tahakkuk", "Kredili"};
    QStringList s;
    for (int i = 0; i < 8; ++i)
        if (sekil & (1u << i))
            s << QString::fromUtf8(adlar[i]);
    return s.join(u',');
}

bool XIleBitiyorMu(const QString &metin)
{
    return metin.endsWith(u'X', Qt::CaseInsensitive);
}

QString XEkiniKaldir(const QString &metin)
{
    if (metin.endsWith(u"-X"_s, Qt::CaseInsensitive))
        return metin.left(metin.size() - 2);
    if (XIleBitiyorMu(metin))
        return metin.left(metin.size() - 1);
    return metin;
}

TFormBEvrakBilgisi *TFormBEvrakListesi::Ekle(const QString &EvrakNo, const QDate &EvrakTarihi)
{
    TFormBEvrakBilgisi *e = nullptr;
    for (const auto &o : *this)
        if (o->EvrakNo == EvrakNo && o->EvrakTarihi == EvrakTarihi) {
            e = o.get();
            break;
        }
    if (!e)
        e = Add();
    e->EvrakNo = EvrakNo;
    e->EvrakTarihi = EvrakTarihi;
    return e;
}

int TFormBEvrakListesi::adet(TFormBIslemTuru tur, bool sadeceKDVli) const
{
    int n = 0;
    for (const auto &o : *this)
        if (o->IslemTuru == tur && (!sadeceKDVli || o->KDV != Currency()))
            ++n;
    return n;
}

Currency TFormBEvrakListesi::toplam(TFormBIslemTuru tur, Currency (*deger)(const TFormBEvrakBilgisi &)) const
{
    Currency t;
    for (const auto &o : *this)
        if (o->IslemTuru == tur)
            t += deger(*o);
    return t;
}

int TFormBEvrakListesi::AlisAdet(bool SadeceKDVli) const
{
    return adet(tfbibAlis, SadeceKDVli);
}

int TFormBEvrakListesi::SatisAdet(bool SadeceKDVli) const
{
    return adet(tfbibSatis, SadeceKDVli);
}

namespace {
Currency tutari(const TFormBEvrakBilgisi &e)
{
    return e.Tutar;
}
Currency kdvsi(const TFormBEvrakBilgisi &e)
{
    return e.KDV;
}
Currency toplami(const TFormBEvrakBilgisi &e)
{
    return e.Toplam();
}
} // namespace

Currency TFormBEvrakListesi::AlisTutar() const
{
    return toplam(tfbibAlis, tutari);
}

Currency TFormBEvrakListesi::AlisKDV() const
{
    return toplam(tfbibAlis, kdvsi);
}

Currency TFormBEvrakListesi::AlisToplam() const
{
    return toplam(tfbibAlis, toplami);
}

Currency TFormBEvrakListesi::SatisTutar() const
{
    return toplam(tfbibSatis, tutari);
}

Currency TFormBEvrakListesi::SatisKDV() const
{
    return toplam(tfbibSatis, kdvsi);
}

Currency TFormBEvrakListesi::SatisToplam() const
{
    return toplam(tfbibSatis, toplami);
}

TFormBBilgisi::TFormBBilgisi() : UlkeAdi(u"TÜRKİYE"_s), fEvrakListesi(std::make_unique<TFormBEvrakListesi>())
{
}

void TFormBBilgisi::Assign(const TFormBBilgisi &kaynak)
{
    if (&kaynak == this)
        return;
    AdiSoyadi = kaynak.AdiSoyadi;
    UlkeKodu = kaynak.UlkeKodu;
    UlkeAdi = kaynak.UlkeAdi;
    VergiNo = kaynak.VergiNo;
    VergiDairesi = kaynak.VergiDairesi;
    KamuKurumu = kaynak.KamuKurumu;
    MalHizmetNiteligi = kaynak.MalHizmetNiteligi;
    MalBirimi = kaynak.MalBirimi;
    Telefon = kaynak.Telefon;
    Faks = kaynak.Faks;
    fEvrakListesi->Assign(*kaynak.fEvrakListesi);
}

int TFormBListesi::Find(const QString &VergiNo) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->VergiNo == VergiNo)
            return i;
    return -1;
}

int TFormBListesi::FirmaAdiBul(const QString &FirmaAdi) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->AdiSoyadi == FirmaAdi)
            return i;
    return -1;
}

namespace {

// The operation kind of a goods-return account in the chart.
constexpr int kHesapIslemTuruMalIade = 3;

struct THesapBilgisi
{
    QString ad;
    int islemTuru = 0;
};

QHash<QString, THesapBilgisi> hesapPlaniniOku(qint32 yil, const QString &firmaKodu)
{
    QHash<QString, THesapBilgisi> plan;
    VOZTablo t;
    SorguTablosuAc(t, u"PEL_MUH_HESAP_PLANI"_s, {u"HESAP_KODU"_s, u"HESAP_ADI"_s, u"HESAP_ISLEM_TURU"_s}, {}, firmaKodu,
                   yil);
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kod = KayitMetni(t.FieldByName(u"HESAP_KODU"_s)).trimmed();
        if (!kod.isEmpty() && !plan.contains(kod))
            plan.insert(kod, {KayitMetni(t.FieldByName(u"HESAP_ADI"_s)).trimmed(),
                              VariantTamsayiyaCevir(t.FieldByName(u"HESAP_ISLEM_TURU"_s))});
    }
    return plan;
}

} // namespace

bool TFormBListesi::Hazirla(qint32 Yil, const QString &FirmaKodu, const QString &FirmaKlasoru,
                            const TProgressEvent & /*ProgressEvent*/, QDate baTarih, QDate BiTarih,
                            const QString &BaFirma, const QString &BiFirma)
{
    QString klasor = FirmaKlasoru;
    if (klasor.isEmpty()) {
        klasor = VeriKlasoru();
        if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
            klasor += u'/';
        klasor += Firma.Kod;
    }
    if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    fTCVergiOlmayanKayitlar.Clear();

    // An upper bound of up to 10 characters also admits the longer numbers that begin with it.
    const QString ustSinir = (BiFirma + QString(3, QChar(0xFFFF))).left(11);
    if (!baTarih.isValid() || TarihBosMu(baTarih))
        baTarih = QDate(Firma.Yil, 1, 1);
    if (!BiTarih.isValid() || TarihBosMu(BiTarih))
        BiTarih = QDate(Firma.Yil, 12, 31);

    TKodluListe ulkeler;
    UlkeListesiniDoldur(ulkeler);

    // The documents without a known counterpart gather under a placeholder, handed over at the end.
    TFormBBilgisi *yerTutucu = Add();
    {
        TFirebirdVDB f;
        f.Ac2(0, klasor + u"Saticilar.Vvd"_s);
        for (f.First(); !f.Eof(); f.Next()) {
            const QString vergiNo = DegerdenMetin(f.VeriAl({}, 2));
            if (vergiNo < BaFirma || vergiNo > ustSinir)
                continue;
            TFormBBilgisi *b = Add();
            b->AdiSoyadi = DegerdenMetin(f.VeriAl({}, 1));
            const qint32 ulke = VariantTamsayiyaCevir(f.VeriAl({}, 10));
            b->UlkeKodu = quint16(ulke == 0 ? 52 : ulke);
            UlkeKoduMetni(ulkeler, b->UlkeKodu, b->UlkeAdi);
            b->VergiNo = vergiNo;
            b->KamuKurumu = VariantTamsayiyaCevir(f.VeriAl({}, 9)) == 2;
            b->VergiDairesi = DegerdenMetin(f.VeriAl({}, 3));
            b->MalHizmetNiteligi = DegerdenMetin(f.VeriAl({}, 13));
            b->Telefon = DegerdenMetin(f.VeriAl({}, 6));
            b->Faks = DegerdenMetin(f.VeriAl({}, 8));
        }
        f.Kapat();
    }

    const QHash<QString, THesapBilgisi> plan = hesapPlaniniOku(Yil, FirmaKodu);

    QList<TTabloKriteri> kriterler{Kriter(u"TARIH"_s, baTarih, kkBuyukEsit, sopAND, u"TRH1"_s),
                                   Kriter(u"TARIH"_s, BiTarih, kkKucukEsit, sopAND, u"TRH2"_s)};
    if (!BaFirma.trimmed().isEmpty())
        kriterler << Kriter(u"VERGI_TC_NO"_s, BaFirma, kkBuyukEsit, sopAND, u"TCVNO1"_s);
    // The upper bound carries characters the database's code page cannot hold: it is applied to the fetched rows.
    const bool ustSinirVar = !BiFirma.trimmed().isEmpty();
    VOZTablo t;
    // the lines of one document in the order they were written, so that the result never rests on the database's
    // choice among equal keys
    t.IlaveSQL() << u"ORDER BY %1, %2, %3, %4"_s.arg(u"VERGI_TC_NO"_s, u"FIS_NO"_s, u"ACIKLAMA"_s, u"ID"_s);
    SorguTablosuAc(t, u"PEL_MUH_FIS"_s,
                   {u"ID"_s, u"TARIH"_s, u"FIS_NO"_s, u"YEVMIYE_NO"_s, u"HESAP_KODU"_s, u"ACIKLAMA"_s, u"BORC"_s,
                    u"ALACAK"_s, u"VERGI_TC_NO"_s, u"FIS_TIPI"_s, u"BELGE_TURU"_s, u"MIKTAR"_s, u"URUN_KODU"_s},
                   kriterler, FirmaKodu, Yil);

    // What each document has put into the two totals, so that a document met again (merged by Ekle) is not
    // counted twice when it closes again.
    QHash<const TFormBEvrakBilgisi *, std::pair<TFormBIslemTuru, double>> eklenen;
    auto kapat = [&](TFormBEvrakBilgisi *e) {
        if (!e || e->IslemTuru == tfbibBelirsiz)
            return;
        // A document on both sides is the side it was decided for; the other side's lines are netted away.
        e->Tutar = e->IslemTuru == tfbibSatis ? e->TutarSatis : e->TutarAlis;
        const auto onceki = eklenen.value(e, {tfbibBelirsiz, 0.0});
        if (onceki.first == tfbibAlis)
            ToplamAlislar -= onceki.second;
        else if (onceki.first == tfbibSatis)
            ToplamSatislar -= onceki.second;
        const double tutar = e->Tutar.Ondalik();
        (e->IslemTuru == tfbibSatis ? ToplamSatislar : ToplamAlislar) += tutar;
        eklenen.insert(e, {e->IslemTuru, tutar});
    };

    TFormBEvrakBilgisi *evrak = nullptr;
    QString oncekiEvrakNo, oncekiTC;
    // One record for the whole walk: a description without a document number keeps the previous one.
    TGelismisAciklama ayrik;
    for (t.First(); !t.Eof(); t.Next()) {
        const QString tc = KayitMetni(t.FieldByName(u"VERGI_TC_NO"_s));
        if (ustSinirVar && tc > ustSinir)
            continue;
        const int fisTipi = VariantTamsayiyaCevir(t.FieldByName(u"FIS_TIPI"_s));
        const QDate tarih = VariantTariheCevir(t.FieldByName(u"TARIH"_s));
        if (fisTipi == 3 || fisTipi == 4 || tarih < baTarih || tarih > BiTarih)
            continue;
        GelismisAciklamaAyristir(KayitMetni(t.FieldByName(u"ACIKLAMA"_s)), ayrik);
        // Lines come by tax number: the same invoice number of the next counterpart is another document.
        if (XEkiniKaldir(oncekiEvrakNo) != XEkiniKaldir(ayrik.EvrakNo) || (evrak && tc != oncekiTC)) {
            kapat(evrak);
            evrak = nullptr;
            const int i = tc.isEmpty() ? -1 : Find(tc);
            const bool vergiNoYok = tc.isEmpty() || i < 0;
            TFormBBilgisi *karsi = i < 0 ? yerTutucu : Items(i);
            // A number without digits, or one that is a date, starts no document.
            if (RakamIceriyorMu(ayrik.EvrakNo)) {
                evrak = karsi->EvrakListesi().Ekle(ayrik.EvrakNo, ayrik.Tarih);
                if (DetayliBilgi || vergiNoYok) {
                    evrak->Aciklama = ayrik.Aciklama;
                    evrak->FisNo = VariantTamsayiyaCevir(t.FieldByName(u"FIS_NO"_s));
                    evrak->YevNo = VariantTamsayiyaCevir(t.FieldByName(u"YEVMIYE_NO"_s));
                    evrak->FisTarihi = tarih;
                    evrak->IslemTuru = tfbibBelirsiz;
                    evrak->EvrakID = VariantTamsayiyaCevir(t.FieldByName(u"ID"_s));
                    evrak->BelgeTuru = VariantTamsayiyaCevir(t.FieldByName(u"BELGE_TURU"_s));
                    evrak->TCVergiNo = tc;
                    evrak->Miktar = Currency();
                    evrak->UrunKodu = KayitMetni(t.FieldByName(u"URUN_KODU"_s));
                }
            }
            oncekiEvrakNo = ayrik.EvrakNo;
            oncekiTC = tc;
        }
        if (!evrak)
            continue;

        const QString kod = KayitMetni(t.FieldByName(u"HESAP_KODU"_s));
        // the account group, and the main account by the chart's levels ("191.01" is of 191, "1910" is not)
        const QString a2 = kod.left(2), a3 = HesapKoduAileleri(kod).value(0, kod.trimmed());
        const Currency borc = VariantParaBirimineCevir(t.FieldByName(u"BORC"_s));
        const Currency alacak = VariantParaBirimineCevir(t.FieldByName(u"ALACAK"_s));
        const Currency miktar = VariantParaBirimineCevir(t.FieldByName(u"MIKTAR"_s));
        const bool xEkli = XIleBitiyorMu(ayrik.EvrakNo);
        if (borc > Currency() && (AlisHesabiMi(kod) || a3 == u"191"_s)) {
            evrak->Miktar = miktar;
            if (!xEkli) {
                evrak->IslemTuru = tfbibAlis;
                if (a3 == u"191"_s) {
                    evrak->KDV += borc;
                } else {
                    evrak->TutarAlis += borc;
                    evrak->Tutar += borc;
                }
            }
        }
        if (alacak > Currency()) {
            const bool satisHesabi = SatisHesabiMi(kod, tc);
            if (satisHesabi)
                evrak->Miktar += miktar;
            bool sayilir = satisHesabi || a3 == u"391"_s;
            if (sayilir && a2 == u"15"_s && a3 != u"391"_s) {
                // An inventory account counts only as a goods return or a return or discount account.
                const auto h = plan.constFind(kod.trimmed());
                if (h != plan.constEnd() && h->islemTuru != kHesapIslemTuruMalIade && !IadeIskontoHesabiMi(h->ad))
                    sayilir = false;
            }
            if (sayilir && !xEkli) {
                evrak->IslemTuru = tfbibSatis;
                if (a3 == u"391"_s) {
                    evrak->KDV += alacak;
                } else {
                    evrak->TutarSatis += alacak;
                    evrak->Tutar += alacak;
                }
            }
        }
        if (DetayliBilgi) {
            static const QHash<QString, TFaturaOdemeTuru> odemeler = {
                {u"100"_s, tfoNakit},    {u"101"_s, tfoCek},   {u"103"_s, tfoCek},   {u"102"_s, tfoBanka},
                {u"108"_s, tfoKredili},  {u"120"_s, tfoAcik},  {u"320"_s, tfoAcik},  {u"121"_s, tfoSenet},
                {u"321"_s, tfoSenet},    {u"131"_s, tfoOrtak}, {u"331"_s, tfoOrtak}, {u"181"_s, tfoTahakkuk},
                {u"381"_s, tfoTahakkuk},
            };
            const auto o = odemeler.constFind(a3);
            if (o != odemeler.constEnd())
                evrak->OdemeSekli |= OdemeBiti(*o);
        }
    }
    kapat(evrak);

    fTCVergiOlmayanKayitlar.Assign(yerTutucu->EvrakListesi());
    for (int i = 0; i < Count(); ++i)
        if (Items(i) == yerTutucu) {
            Remove(i);
            break;
        }
    return true;
}
