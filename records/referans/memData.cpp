#include "records/referans/memData.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "common/ProgramKlasorleri.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/Numaralar.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "framework/bellek/vxMemData.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/kodlar/Servisler.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/Servisler.h"

#include <QDir>

#include <QLoggingCategory>
#include <exception>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcReferans, "pelorin.referans")

TmemData *memData = nullptr;

namespace {

const QString kGelirVergisiDosyasi = u"GELIRVERGISI_Kodlar.xml"_s;

// "vdkod:I;vdad:S100": S text (20 characters unless a length follows), M memo, I integer, H small integer,
// W word, F float, C currency, D date.
TAlanTanimlari alanlariCoz(const char *tanim)
{
    TAlanTanimlari alanlar;
    for (const QString &parca : QString::fromUtf8(tanim).split(u';', Qt::SkipEmptyParts)) {
        const QString ad = parca.section(u':', 0, 0);
        const QString tur = parca.section(u':', 1);
        TAlanTanimi a;
        a.Ad = ad;
        switch (tur.at(0).unicode()) {
        case 'S':
            a.Tur = ftString;
            a.Boy = tur.size() > 1 ? tur.mid(1).toInt() : 20;
            break;
        case 'M':
            a.Tur = ftMemo;
            break;
        case 'I':
            a.Tur = ftInteger;
            break;
        case 'H':
            a.Tur = ftSmallint;
            break;
        case 'W':
            a.Tur = ftWord;
            break;
        case 'F':
            a.Tur = ftFloat;
            break;
        case 'C':
            a.Tur = ftCurrency;
            break;
        case 'D':
            a.Tur = ftDate;
            break;
        default:
            Q_UNREACHABLE();
        }
        alanlar << a;
    }
    return alanlar;
}

class Kilit
{
public:
    explicit Kilit(TvxMemData *t) : fTablo(t) { fTablo->DisableControls(); }
    ~Kilit() { fTablo->EnableControls(); }

private:
    TvxMemData *fTablo;
};

// Opened, emptied and held while it is refilled.
void bastanAc(TvxMemData *t)
{
    if (t->Active())
        t->Close();
    t->Open();
}

void ekle(TvxMemData *t, const QVariantList &degerler)
{
    t->AppendRecord(degerler);
}

// ---- Code files ----

void ilceSatiriEkle(TvxMemData *t, const TXmlDugum &satir)
{
    const QStringList p = AyraclaraGoreBol(satir.GetChildValue(u"ad"_s).toString(), u"-"_s, true, false);
    if (p.size() < 2)
        return;
    const qint32 kod = VariantTamsayiyaCevir(satir.GetChildValue(u"kod"_s));
    ekle(t, {QString::number(kod), p.at(1), p.at(0), p.at(1) + u" - "_s + p.at(0)});
}

void ilSatiriEkle(TvxMemData *t, const TXmlDugum &satir)
{
    const QStringList p = AyraclaraGoreBol(satir.GetChildValue(u"ad"_s).toString(), u"-"_s, true, false);
    if (p.isEmpty())
        return;
    ekle(t, {p.at(0).left(10), p.at(0)});
}

// Rows of the tax code file: every value is an attribute.
QVariant yilOku(const TXmlDugum &d)
{
    return VariantTamsayiyaCevir(d.Attribute(QStringLiteral("yil")));
}
QVariant tutarOku(const TXmlDugum &d, const char *ad)
{
    return QVariant::fromValue(XmlTutarCevir(d.Attribute(QString::fromLatin1(ad))));
}
// Fractions of the code files are written with "."; one written with our own separator is read as well; anything
// else is 0.
QVariant oranOku(const TXmlDugum &d, const char *ad)
{
    const QString s = d.Attribute(QString::fromLatin1(ad)).trimmed();
    double deger = 0;
    if (KatiReelOku(s, deger, u'.'))
        return deger;
    return VariantReeleCevir(s);
}

void damgaVergisiOku(TvxMemData *t, const TXmlDugum &dugum)
{
    for (const TXmlDugum &satir : dugum.ChildNodes())
        ekle(t, {yilOku(satir), satir.Attribute(QStringLiteral("kod")), tutarOku(satir, "degeri")});
}

// Year groups: the group carries the year, each of its children one row.
using TYilSatiri = std::function<QVariantList(const TXmlDugum &satir)>;
TKodSatirOkuyucu yilGruplari(const TYilSatiri &satirDegerleri)
{
    return [satirDegerleri](TvxMemData *t, const TXmlDugum &dugum) {
        for (const TXmlDugum &grup : dugum.ChildNodes()) {
            const QVariant yil = yilOku(grup);
            for (const TXmlDugum &satir : grup.ChildNodes())
                ekle(t, QVariantList{yil} + satirDegerleri(satir));
        }
    };
}

// The keyed yearly values: one record per child; a child that holds rows of its own is a year group whose rows
// take the year from it unless they carry one.
void yillikDegerleriOku(TvxMemData *t, const TXmlDugum &dugum)
{
    for (const TXmlDugum &cocuk : dugum.ChildNodes()) {
        const QList<TXmlDugum> satirlar = cocuk.ChildNodes();
        if (satirlar.isEmpty()) {
            ekle(t, {yilOku(cocuk), cocuk.Attribute(QStringLiteral("kod")), tutarOku(cocuk, "degeri")});
            continue;
        }
        for (const TXmlDugum &satir : satirlar) {
            const QVariant yil = satir.Attribute(QStringLiteral("yil")).isEmpty() ? yilOku(cocuk) : yilOku(satir);
            ekle(t, {yil, satir.Attribute(QStringLiteral("kod")), tutarOku(satir, "degeri")});
        }
    }
}

// ---- List files of "Kaynaklar" ----

// The lines split at tabs, parts trimmed and empty parts dropped; lines with fewer than enAz parts skipped. A
// missing file raises TDosyaHatasi.
QList<QStringList> listeDosyasiOku(const QString &ad, int enAz)
{
    QList<QStringList> satirlar;
    for (const QString &satir : MetinDosyasiSatirlari(QDir(KaynaklarKlasoru()).filePath(ad))) {
        const QStringList p = AyraclaraGoreBol(satir, u"\t"_s, true, false);
        if (p.size() >= enAz)
            satirlar << p;
    }
    return satirlar;
}

double oranOkuMetin(const QString &s)
{
    Currency c;
    if (KatiParaBirimiOku(s, c) || KatiParaBirimiOku(s, c, u'.'))
        return c.Ondalik();
    return 0;
}

// ---- Shipped code tables ----

// The rows of data/kodlar/<ad> as records: the code, then the texts; the table's field types convert them.
void kodTablosunuEkle(TvxMemData *t, const QString &ad, bool buyukHarf = false)
{
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(ad).Satirlar()) {
        QVariantList d{s.Kod};
        for (const QString &m : s.Metinler)
            d << (buyukHarf ? TurkceBuyukHarfeCevir(m) : m);
        ekle(t, d);
    }
}

// ---- The database ----

// The level of each account by the code of the record after it (sub-accounts extend their parent's code by a
// level separator and more, common/HesapKodu.h; in code order one comes first): 3 without sub-accounts, else 1 for
// a three-character code, 2 longer, 0 shorter.
void hesapTuruSiniflandir(TvxMemData *t)
{
    const int kod = t->FieldIndex(u"HesapKodu"_s);
    const int tur = t->FieldIndex(u"HesapTuru"_s);
    for (int r = 0; r < t->RecordCount(); ++r) {
        const QString k = t->Kayit(r).at(kod).toString();
        const QString sonraki = r + 1 < t->RecordCount() ? t->Kayit(r + 1).at(kod).toString() : QString();
        int seviye = 3;
        if (sonraki != k && HesapAilesinde(sonraki, k))
            seviye = k.size() == 3 ? 1 : (k.size() > 3 ? 2 : 0);
        t->SetRecNo(r + 1);
        t->Edit();
        t->SetValue(tur, seviye);
        t->Post();
    }
    t->First();
}

QVariant dogruDegeri(TSorguCalistir &r)
{
    return r.BooleanTipi() == btString ? QVariant(u"T"_s) : QVariant(1);
}

} // namespace

// ---- The module ----

TmemData::TmemData(QObject *parent) : QObject(parent)
{
    tablolariKur();
    memData = this;
    kancalariKur();
    // The program must start without the tax code file: the error is logged here and raised again by the next
    // fill that needs the file.
    try {
        memUcretDisiGelirVergisi->Doldur(false);
    } catch (const std::exception &h) {
        qCWarning(lcReferans) << "Gelir vergisi tarifesi okunamadı:" << h.what();
    }
}

TmemData::~TmemData()
{
    // A module made while another lives owns the hooks now; only the current one takes them away.
    if (memData != this)
        return;
    kancalariKaldir();
    memData = nullptr;
}

TvxMemData *TmemData::yeniTablo(const char *ad, const char *veriKaynagi, const char *alanlar, const char *sira)
{
    auto *t = new TvxMemData(this);
    const QString isim = QString::fromLatin1(ad);
    t->setObjectName(isim);
    t->SetFieldDefs(alanlariCoz(alanlar));
    if (*sira)
        t->SetSortedField(QString::fromLatin1(sira));
    fTablolar.insert(isim, t);
    fSira << isim;
    // Null: the usual data source name ("dso" and the name without "mem"); empty: no data source.
    const QString kaynak = veriKaynagi ? QString::fromLatin1(veriKaynagi) : u"dso"_s + isim.mid(3);
    if (!kaynak.isEmpty())
        fVeriKaynaklari.insert(kaynak, t);
    return t;
}

void TmemData::tablolariKur()
{
    auto bir = [](TvxMemData *t, auto f) {
        t->DoldurmaTipi = mtdtBirKereDoldur;
        t->OnDoldur = f;
    };
    auto herZaman = [](TvxMemData *t, auto f) {
        t->DoldurmaTipi = mtdtHerZamanDoldur;
        t->OnDoldur = f;
    };
    auto uye = [this](void (TmemData::*f)(TvxMemData *)) { return [this, f](TvxMemData *t) { (this->*f)(t); }; };

    // ---- Code files ----
    memVergiDaireleri = yeniTablo("memVergiDaireleri", nullptr, "vdkod:I;vdad:S100;vdil:S50", "vdad");
    bir(memVergiDaireleri, uye(&TmemData::memVergiDaireleriDoldur));
    memIlceler = yeniTablo("memIlceler", nullptr, "kod:S20;ilceadi:S60;iladi:S60;ilceil:S60");
    bir(memIlceler, uye(&TmemData::memIlcelerDoldur));
    memIller = yeniTablo("memIller", nullptr, "kod:S10;iladi:S20");
    bir(memIller, uye(&TmemData::memIllerDoldur));
    memUlkeKodlariFormBA = yeniTablo("memUlkeKodlariFormBA", "dsoUlkeler", "ad:S100;kod:S20");
    bir(memUlkeKodlariFormBA, uye(&TmemData::memUlkeKodlariFormBADoldur));

    auto vergiTablosu = [&](TvxMemData *t, const QString &eleman, TKodSatirOkuyucu okuyucu) {
        bir(t, [eleman, okuyucu](TvxMemData *tablo) {
            GelirVergisiKodTablosuDoldur(tablo, kGelirVergisiDosyasi, {u"kodlar"_s, eleman}, okuyucu);
        });
    };
    const TKodSatirOkuyucu dilimler = yilGruplari([](const TXmlDugum &s) -> QVariantList {
        return {tutarOku(s, "alt"), tutarOku(s, "ust"), oranOku(s, "oran")};
    });
    memdamgaVergisiBilgileri = yeniTablo("memdamgaVergisiBilgileri", nullptr, "yil:I;kod:S60;degeri:C");
    vergiTablosu(memdamgaVergisiBilgileri, u"damgaVergisiBilgileri"_s, damgaVergisiOku);
    memUcretDisiGelirVergisi = yeniTablo("memUcretDisiGelirVergisi", nullptr, "yil:I;alt:C;ust:C;oran:F");
    vergiTablosu(memUcretDisiGelirVergisi, u"ucretDisiGelirVergisiBilgileri"_s, dilimler);
    memucretliGelirVergisiBilgileri =
        yeniTablo("memucretliGelirVergisiBilgileri", "DsoucretliGelirVergisiBilgileri", "yil:I;alt:C;ust:C;oran:F");
    vergiTablosu(memucretliGelirVergisiBilgileri, u"ucretliGelirVergisiBilgileri"_s, dilimler);
    memvergidenIstisnaEdilenTutarBilgileri =
        yeniTablo("memvergidenIstisnaEdilenTutarBilgileri", nullptr, "yil:I;degeri:F");
    vergiTablosu(memvergidenIstisnaEdilenTutarBilgileri, u"vergidenIstisnaEdilenTutarBilgileri"_s,
                 yilGruplari([](const TXmlDugum &s) -> QVariantList {
                     return {tutarOku(s, "degeri").value<Currency>().Ondalik()};
                 }));
    memkurumlarVergisiOranlari =
        yeniTablo("memkurumlarVergisiOranlari", nullptr, "yil:I;bitisAyi:I;degeri:F;degeriYI:F");
    vergiTablosu(memkurumlarVergisiOranlari, u"kurumlarVergisiOranlari"_s,
                 yilGruplari([](const TXmlDugum &s) -> QVariantList {
                     return {VariantTamsayiyaCevir(s.Attribute(QStringLiteral("bitisAyi"))), oranOku(s, "degeri"),
                             oranOku(s, "degeriYI")};
                 }));
    memkurumGeciciVergiOranlari = yeniTablo(
        "memkurumGeciciVergiOranlari", nullptr,
        "yil:I;bitisAyi:I;degeri1:F;degeri2:F;degeri3:F;degeri4:F;degeri1YI:F;degeri2YI:F;degeri3YI:F;degeri4YI:F");
    vergiTablosu(
        memkurumGeciciVergiOranlari, u"kurumGeciciVergiOranlari"_s, yilGruplari([](const TXmlDugum &s) -> QVariantList {
            QVariantList d{VariantTamsayiyaCevir(s.Attribute(QStringLiteral("bitisAyi")))};
            for (const char *ad :
                 {"degeri1", "degeri2", "degeri3", "degeri4", "degeri1YI", "degeri2YI", "degeri3YI", "degeri4YI"})
                d << oranOku(s, ad);
            return d;
        }));
    const struct
    {
        TvxMemData *TmemData::*uye;
        const char *ad;
    } yillik[] = {
        {&TmemData::membFormuAltLimitleri, "membFormuAltLimitleri"},
        {&TmemData::memmepKurumVergiOranlari, "memmepKurumVergiOranlari"},
        {&TmemData::memyillikBrutAsgariUcretler, "memyillikBrutAsgariUcretler"},
        {&TmemData::memtevkifatliBeyanSinirlari, "memtevkifatliBeyanSinirlari"},
        {&TmemData::memtevkifatsizBeyanSinirlari, "memtevkifatsizBeyanSinirlari"},
        {&TmemData::memucretIndirimOranlari, "memucretIndirimOranlari"},
        {&TmemData::memindirimliTarifeUygulanacakUstTutarlar, "memindirimliTarifeUygulanacakUstTutarlar"},
    };
    for (const auto &y : yillik) {
        this->*y.uye = yeniTablo(y.ad, nullptr, "yil:I;kod:S30;degeri:C");
        vergiTablosu(this->*y.uye, QString::fromLatin1(y.ad).mid(3), yillikDegerleriOku);
    }
    // Filled by the declaration-version lookup.
    memBeyanVersiyonListesi =
        yeniTablo("memBeyanVersiyonListesi", "", "kod:S10;versiyon:I;yayimTarihi:D", "yayimTarihi");

    // ---- List files ----
    memFaaliyetKodlari = yeniTablo("memFaaliyetKodlari", nullptr, "kod:S100;ad:S300");
    bir(memFaaliyetKodlari, [](TvxMemData *t) {
        const QList<QStringList> satirlar = listeDosyasiOku(u"NaceKodlari.txt"_s, 2);
        Kilit k(t);
        bastanAc(t);
        for (const QStringList &p : satirlar)
            ekle(t, {p.at(0), p.at(1)});
    });
    const struct
    {
        TvxMemData *TmemData::*uye;
        const char *ad;
        const char *dosya;
    } kodluListeler[] = {
        {&TmemData::memTicaretSicilMemurlugu, "memTicaretSicilMemurlugu", "Ticaret Sicil Memurluğu.txt"},
        {&TmemData::memTicaretOdasi, "memTicaretOdasi", "Ticaret Odası.txt"},
        {&TmemData::memSanayiOdasi, "memSanayiOdasi", "Sanayi Odası.txt"},
        {&TmemData::memEsnafOdasi, "memEsnafOdasi", "Esnaf Odası.txt"},
        {&TmemData::memElektrikKurumu, "memElektrikKurumu", "Elektrik Kurumu.txt"},
        {&TmemData::memDogalGazKurumu, "memDogalGazKurumu", "Doğal Gaz Kurumu.txt"},
    };
    for (const auto &l : kodluListeler) {
        this->*l.uye = yeniTablo(l.ad, nullptr, "kod:I;ad:S300");
        const QString dosya = QString::fromUtf8(l.dosya);
        bir(this->*l.uye, [dosya](TvxMemData *t) {
            const QList<QStringList> satirlar = listeDosyasiOku(dosya, 2);
            Kilit k(t);
            bastanAc(t);
            for (const QStringList &p : satirlar)
                ekle(t, {MetniTamsayiyaCevir(p.at(0)), p.at(1)});
        });
    }
    memAmortismanOranlari =
        yeniTablo("memAmortismanOranlari", nullptr, "KOD:S20;FAYDALI_OMUR:I;ACIKLAMA:M;ORAN:F;ACIKLAMAARA:S255");
    bir(memAmortismanOranlari, uye(&TmemData::memAmortismanOranlariDoldur));
    memMuhtasarAlanlari = yeniTablo("memMuhtasarAlanlari", nullptr, "ALANNO:S10;GRUPADI:S100;ACIKLAMA:S275", "ALANNO");
    bir(memMuhtasarAlanlari, uye(&TmemData::memMuhtasarAlanlariDoldur));

    // ---- The database ----
    memMuhasebeHesapPlani = yeniTablo("memMuhasebeHesapPlani", nullptr, "ID:I;HesapKodu:S20;HesapAdi:S73;HesapTuru:I");
    herZaman(memMuhasebeHesapPlani, uye(&TmemData::memMuhasebeHesapPlaniDoldur));
    memIsletmeHesapPlani = yeniTablo("memIsletmeHesapPlani", nullptr, "ID:I;HesapKodu:S20;HesapAdi:S73;HesapTuru:I");
    herZaman(memIsletmeHesapPlani, uye(&TmemData::memIsletmeHesapPlaniDoldur));
    memTCVergi = yeniTablo("memTCVergi", nullptr, "ID:I;KimlikNo:S11;Unvani:S75");
    herZaman(memTCVergi, uye(&TmemData::memTCVergiDoldur));
    memMuhUrunler = yeniTablo("memMuhUrunler", nullptr, "KOD:S20;AD:S75;BIRIM:S20;GTIP:S20");
    herZaman(memMuhUrunler, uye(&TmemData::memMuhUrunlerDoldur));
    memOdemeAnaKodlari = yeniTablo("memOdemeAnaKodlari", nullptr, "REFNO:I;ODEME_ADI:S75");
    herZaman(memOdemeAnaKodlari, uye(&TmemData::memOdemeAnaKodlariDoldur));
    memOdemeDetayKodlari = yeniTablo("memOdemeDetayKodlari", nullptr, "REFNO:I;ODEME_ADI:S75");
    herZaman(memOdemeDetayKodlari, uye(&TmemData::memOdemeDetayKodlariDoldur));
    memKullanicilar = yeniTablo("memKullanicilar", nullptr, "ID:I;KODU:S30;ADISOYADI:S50");
    bir(memKullanicilar, uye(&TmemData::memKullanicilarDoldur));
    memFirmaListesi = yeniTablo("memFirmaListesi", nullptr, "firmakodu:S8;unvan:S150");
    bir(memFirmaListesi, uye(&TmemData::memFirmaListesiDoldur));
    memSubeListesi = yeniTablo("memSubeListesi", nullptr, "kod:S25;SubeKodu:S25");
    bir(memSubeListesi, uye(&TmemData::memSubeListesiDoldur));
    memBelgeTurleri = yeniTablo("memBelgeTurleri", nullptr, "Kod:I;BelgeAdi:S50;KordivanBelgeKodu:I;KDVBelgeTuru:H");
    bir(memBelgeTurleri, uye(&TmemData::memBelgeTurleriDoldur));
    memDBSBirim = yeniTablo("memDBSBirim", "dsDBSBirim", "KOD:S40;ACIKLAMA:S2000");
    herZaman(memDBSBirim, uye(&TmemData::memDBSBirimDoldur));
    memDBSIkdisadiKiymetler = yeniTablo("memDBSIkdisadiKiymetler", "dsDBSIktisadiKiymetler",
                                        "KOD:S40;MADDE:S20;ACIKLAMA:S2000;FAYDALI_OMUR:W;ORAN:F;KANUN_NO:S30");
    herZaman(memDBSIkdisadiKiymetler, uye(&TmemData::memDBSIkdisadiKiymetlerDoldur));

    // ---- Fixed rows: the shipped code tables (code first, the field types read the texts) ----
    // Open from the start, and put back by a fill should a table have been closed.
    auto sabit = [&](TvxMemData *t, const QString &kodTablosu) {
        t->OnDoldur = [kodTablosu](TvxMemData *tablo) {
            Kilit k(tablo);
            bastanAc(tablo);
            kodTablosunuEkle(tablo, kodTablosu);
        };
        // A broken code file must not stop the program; the table is filled again on its next use.
        try {
            t->Doldur(false);
        } catch (const std::exception &h) {
            qCWarning(lcReferans) << t->objectName() << "doldurulamadı:" << h.what();
        }
    };
    memStokBirimleri = yeniTablo("memStokBirimleri", "", "No:I;BirimAdi:S20", "BirimAdi");
    sabit(memStokBirimleri, u"StokBirimleri.txt"_s);
    memMuhasebeUcretTurleri = yeniTablo("memMuhasebeUcretTurleri", "", "No:I;Aciklama:S25");
    sabit(memMuhasebeUcretTurleri, u"MuhasebeUcretTurleri.txt"_s);
    memMuhHesapTurleri = yeniTablo("memMuhHesapTurleri", "", "NO:H;ACIKLAMA:S8");
    sabit(memMuhHesapTurleri, u"MuhasebeHesapTurleri.txt"_s);
    memKDVOranlari = yeniTablo("memKDVOranlari", nullptr, "Kod:S20;Oran:C");
    sabit(memKDVOranlari, u"KDVOranlari.txt"_s);
    memIsyeriTuru = yeniTablo("memIsyeriTuru", nullptr, "kod:S20;aciklama:S20");
    sabit(memIsyeriTuru, u"IsyeriTurleri.txt"_s);
    // The month names are the ones AyAdi gives, so this list stays computed.
    memAylar = yeniTablo("memAylar", nullptr, "kod:S20;ad:S20");
    memAylar->OnDoldur = [](TvxMemData *t) {
        Kilit k(t);
        bastanAc(t);
        for (int ay = 1; ay <= 12; ++ay)
            ekle(t, {QString::number(ay), AyAdi(ay)});
    };
    memAylar->Doldur(false);
    memBelgeTipi = yeniTablo("memBelgeTipi", nullptr, "Kod:I;BelgeTipi:S30");
    sabit(memBelgeTipi, u"BelgeTipleri.txt"_s);
    memIsTakibi_Konulari = yeniTablo("memIsTakibi_Konulari", nullptr, "Kod:I;ADI:S50");
    sabit(memIsTakibi_Konulari, u"IsTakibiKonulari.txt"_s);

    // Code tables shown in Turkish upper case, on first use.
    auto buyukHarfli = [&](TvxMemData *t, const QString &kodTablosu) {
        bir(t, [kodTablosu](TvxMemData *tablo) {
            Kilit k(tablo);
            bastanAc(tablo);
            kodTablosunuEkle(tablo, kodTablosu, true);
        });
    };
    memAdresNitelikleri = yeniTablo("memAdresNitelikleri", nullptr, "No:I;AdresNiteligi:S40");
    buyukHarfli(memAdresNitelikleri, u"AdresNitelikleri.txt"_s);
    memSirketTurleri = yeniTablo("memSirketTurleri", nullptr, "no:I;SirketTuru:S40");
    buyukHarfli(memSirketTurleri, u"SirketTurleri.txt"_s);
    memCBSektorKodlari = yeniTablo("memCBSektorKodlari", nullptr, "kod:I;ad:S300");
    buyukHarfli(memCBSektorKodlari, u"CBSektorKodlari.txt"_s);

    memMakbuz = yeniTablo("memMakbuz", "",
                          "FirmaKodu:S30;FirmaAdi:S100;Adresi:S210;VergiDairesi:S60;VergiTCNo:S11;Tarih:D;BelgeNo:S30;"
                          "BrutTutar:C;Stopaj:C;NetUcret:C;KDV:C;TahsilEdilen:C;Yaziyla:S150;KrediTutari:C;"
                          "KrediAciklama:S30");
}

TvxMemData *TmemData::Tablo(const QString &Ad) const
{
    return fTablolar.value(Ad);
}

TvxMemData *TmemData::VeriKaynagi(const QString &Ad) const
{
    return fVeriKaynaklari.value(Ad);
}

QStringList TmemData::TabloAdlari() const
{
    return fSira;
}

QStringList TmemData::TablolariAcilistaYukle()
{
    QStringList hatalar;
    if (ReferansServisleri().DurumBildirOlayi)
        ReferansServisleri().DurumBildirOlayi(u"Hızlı Erişim Tabloları Yükleniyor..."_s);
    for (TvxMemData *t :
         {memFaaliyetKodlari, memIlceler, memTicaretSicilMemurlugu, memTicaretOdasi, memEsnafOdasi, memSanayiOdasi,
          memElektrikKurumu, memDogalGazKurumu, memVergiDaireleri, memUlkeKodlariFormBA, memCBSektorKodlari}) {
        // A list file that is not there must not stop the start-up; that table fills on its first use instead.
        try {
            t->Doldur(false);
        } catch (const std::exception &h) {
            qCWarning(lcReferans) << t->objectName() << "doldurulamadı:" << h.what();
            hatalar << QString::fromUtf8(h.what());
        }
    }
    return hatalar;
}

void TmemData::FirmaSecildi()
{
    memSubeListesi->Doldur(true);
    memBelgeTurleri->Doldur(true);
    memMuhasebeHesapPlani->KayitlariTemizle();
    memIsletmeHesapPlani->KayitlariTemizle();
    memMuhUrunler->KayitlariTemizle();
    if (memTCVergi->Active())
        memTCVergi->KayitlariTemizle();
}

QList<QVariantMap> TmemData::ReferansTablosuSatirlari(const QString &Ad)
{
    QList<QVariantMap> satirlar;
    TvxMemData *t = Tablo(Ad);
    if (!t)
        return satirlar;
    t->Doldur(false);
    if (!t->Active())
        return satirlar;
    for (int r = 0; r < t->RecordCount(); ++r) {
        QVariantMap m;
        for (int i = 0; i < t->FieldCount(); ++i)
            m.insert(t->Alan(i).Ad, t->Kayit(r).at(i));
        satirlar << m;
    }
    return satirlar;
}

bool TmemData::VergiDairesiAdindanBul(const QString &Ad, qint32 &Kod, QString &ResmiAdi)
{
    const TVergiDairesiBilgisi b = VergiDairesiAdiylaBul(Ad);
    if (b.Bulundu) {
        Kod = b.VergiDairesi_Kodu;
        ResmiAdi = b.VergiDairesi_Adi;
    }
    return b.Bulundu;
}

void TmemData::TCVergiListesiniYenile()
{
    memTCVergi->Doldur(true);
}

QList<TGelirVergisiTarifeSatiri> TmemData::GelirVergisiTarifesi()
{
    QList<TGelirVergisiTarifeSatiri> satirlar;
    TvxMemData *t = memUcretDisiGelirVergisi;
    if (!t->Active() || t->RecordCount() == 0)
        t->Doldur(false);
    for (int r = 0; r < t->RecordCount(); ++r) {
        const QVector<QVariant> &k = t->Kayit(r);
        satirlar << TGelirVergisiTarifeSatiri{k.at(0).toInt(), k.at(1).value<Currency>(), k.at(2).value<Currency>(),
                                              k.at(3).toDouble()};
    }
    return satirlar;
}

QList<TDamgaVergisiSatiri> TmemData::DamgaVergisiSatirlari()
{
    QList<TDamgaVergisiSatiri> satirlar;
    TvxMemData *t = memdamgaVergisiBilgileri;
    t->Doldur(false);
    for (int r = 0; r < t->RecordCount(); ++r) {
        const QVector<QVariant> &k = t->Kayit(r);
        satirlar << TDamgaVergisiSatiri{k.at(0).toInt(), k.at(1).toString(), k.at(2).value<Currency>()};
    }
    return satirlar;
}

// The screens' look-ups follow the module that was made last (ReferansServisleri().AramalariBaglaOlayi); the other
// hooks it serves are bound by the program (shell/Kancalar.h, ReferansVerisiKancalariniBagla).
void TmemData::kancalariKur()
{
    if (ReferansServisleri().AramalariBaglaOlayi)
        ReferansServisleri().AramalariBaglaOlayi(this);
}

void TmemData::kancalariKaldir()
{
    if (ReferansServisleri().AramalariBaglaOlayi)
        ReferansServisleri().AramalariBaglaOlayi(nullptr);
}

// ---- Fill handlers: code files ----

void TmemData::memVergiDaireleriDoldur(TvxMemData *t)
{
    XmlKodTablosuDoldur(t, u"Kodlar"_s, -1, {u"kodlar"_s, u"otomasyonluvergidaireleri"_s});
    XmlKodTablosuDoldur(t, u"Kodlar"_s, -1, {u"kodlar"_s, u"vergidaireleri"_s}, false, true, true, u"vdkod"_s);
}

void TmemData::memIlcelerDoldur(TvxMemData *t)
{
    XmlKodTablosuDoldur(t, u"Kodlar"_s, -1, {u"kodlar"_s, u"ililceler"_s}, false, false, false, {}, false,
                        ilceSatiriEkle);
}

void TmemData::memIllerDoldur(TvxMemData *t)
{
    XmlKodTablosuDoldur(t, u"Kodlar"_s, -1, {u"kodlar"_s, u"ililceler"_s}, false, false, true, u"iladi"_s, true,
                        ilSatiriEkle);
}

void TmemData::memUlkeKodlariFormBADoldur(TvxMemData *t)
{
    XmlKodTablosuDoldur(t, u"FORMBA"_s, -1, {u"kodlar"_s, u"ulkekodlari"_s}, true);
    // Codes are compared as numbers elsewhere: "052" is stored as "52".
    Kilit k(t);
    const int kod = t->FieldIndex(u"kod"_s);
    for (int r = 0; r < t->RecordCount(); ++r) {
        t->SetRecNo(r + 1);
        t->Edit();
        t->SetValue(kod, QString::number(MetniTamsayiyaCevir(t->Kayit(r).at(kod).toString())));
        t->Post();
    }
    t->First();
}

// ---- Fill handlers: list files ----

void TmemData::memAmortismanOranlariDoldur(TvxMemData *t)
{
    const QList<QStringList> satirlar = listeDosyasiOku(u"AmortismanOranlari.txt"_s, 4);
    Kilit k(t);
    bastanAc(t);
    for (const QStringList &p : satirlar)
        ekle(t, {p.at(0), VariantTamsayiyaCevir(p.at(1)), p.at(2), oranOkuMetin(p.at(3)), p.at(2).left(255)});
}

void TmemData::memMuhtasarAlanlariDoldur(TvxMemData *t)
{
    // Without the list file the fields it leaves out are still offered; its error reaches the caller afterwards.
    QList<QStringList> satirlar;
    std::exception_ptr dosyaHatasi;
    try {
        satirlar = listeDosyasiOku(u"Muhtasar Kodları.txt"_s, 3);
    } catch (const TDosyaHatasi &) {
        dosyaHatasi = std::current_exception();
    }
    {
        Kilit k(t);
        bastanAc(t);
        for (const QStringList &p : satirlar)
            ekle(t, {p.at(0), p.at(1), p.at(2)});
        // Fields the list file leaves out.
        kodTablosunuEkle(t, u"MuhtasarEkAlanlari.txt"_s);
    }
    if (dosyaHatasi)
        std::rethrow_exception(dosyaHatasi);
}

// ---- Fill handlers: the database ----

bool TmemData::guncelMi(TvxMemData *t, quint8 sayac)
{
    const bool doluydu = t->Active() && t->RecordCount() > 0;
    // The office payment codes are counted office-wide, the other lists per firm and year.
    const bool degisti = sayac == 3 ? DegisiklikVarMi(sayac, QString(), 0) : DegisiklikVarMi(sayac);
    if (degisti && sayac == 3) {
        // Both payment-code lists follow one counter; the one that saw the move must not leave the other stale.
        for (TvxMemData *diger : {memOdemeAnaKodlari, memOdemeDetayKodlari})
            if (diger != t && diger->Active())
                diger->KayitlariTemizle();
    }
    return doluydu && !degisti;
}

void TmemData::hesapPlaniDoldur(TvxMemData *t, const char *tablo, quint8 sayac)
{
    if (guncelMi(t, sayac))
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, HESAP_KODU, HESAP_ADI FROM %1 WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"_s.arg(
        QString::fromLatin1(tablo)));
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    // the rows go once into the memory table; the query need not keep them too
    r.DataSet()->TekYonlu = true;
    r.Execute();
    struct Hesap
    {
        QVariant id;
        QString kod, ad;
    };
    QList<Hesap> hesaplar;
    for (r.First(); !r.Eof(); r.Next())
        hesaplar << Hesap{r.FieldByName(u"ID"_s), DegerdenMetin(r.FieldByName(u"HESAP_KODU"_s)),
                          DegerdenMetin(r.FieldByName(u"HESAP_ADI"_s))};
    // Chart order: a parent before its sub-accounts, whose codes extend it by a blank ("100", "100 01", "101").
    std::stable_sort(hesaplar.begin(), hesaplar.end(),
                     [](const Hesap &a, const Hesap &b) { return QString::compare(a.kod, b.kod) < 0; });
    Kilit k(t);
    bastanAc(t);
    for (const Hesap &h : hesaplar)
        ekle(t, {h.id, h.kod, h.ad, QVariant()});
    hesapTuruSiniflandir(t);
}

void TmemData::memMuhasebeHesapPlaniDoldur(TvxMemData *t)
{
    hesapPlaniDoldur(t, "PEL_MUH_HESAP_PLANI", 0);
}

void TmemData::memIsletmeHesapPlaniDoldur(TvxMemData *t)
{
    hesapPlaniDoldur(t, "PEL_ISL_HESAP_PLANI", 4);
}

void TmemData::memTCVergiDoldur(TvxMemData *t)
{
    if (guncelMi(t, 1))
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, VERGI_TC_NO, UNVANI FROM PEL_CARILER WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "
           "ORDER BY UNVANI"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next())
        ekle(t, {r.FieldByName(u"ID"_s), r.FieldByName(u"VERGI_TC_NO"_s), r.FieldByName(u"UNVANI"_s)});
}

void TmemData::memMuhUrunlerDoldur(TvxMemData *t)
{
    if (guncelMi(t, 2))
        return;
    Kilit k(t);
    bastanAc(t);
    if (!Firma.Moduller.Muhasebe)
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT URUN_KODU, URUN_ADI, GUMRUK_OLCU, GTIP_NO FROM PEL_URUN_TANIMLARI "
           "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY URUN_KODU"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    for (r.First(); !r.Eof(); r.Next())
        ekle(t, {r.FieldByName(u"URUN_KODU"_s), r.FieldByName(u"URUN_ADI"_s),
                 OlcuBirimiKodunuCevir(DegerdenMetin(r.FieldByName(u"GUMRUK_OLCU"_s))), r.FieldByName(u"GTIP_NO"_s)});
}

void TmemData::odemeKodlariDoldur(TvxMemData *t, bool sadeceAnaKodlar)
{
    if (guncelMi(t, 3))
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT REF_NO, ODEME_ADI FROM PEL_OFS_ODEME_KODLARI"_s);
    if (sadeceAnaKodlar)
        r.Ekle(u"WHERE COALESCE(UST_REF_NO,0)=0"_s);
    r.Ekle(u"ORDER BY ODEME_ADI"_s);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next())
        ekle(t, {r.FieldByName(u"REF_NO"_s), r.FieldByName(u"ODEME_ADI"_s)});
}

void TmemData::memOdemeAnaKodlariDoldur(TvxMemData *t)
{
    odemeKodlariDoldur(t, true);
}

void TmemData::memOdemeDetayKodlariDoldur(TvxMemData *t)
{
    odemeKodlariDoldur(t, false);
}

void TmemData::memKullanicilarDoldur(TvxMemData *t)
{
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, KULLANICI_KODU, ADI_SOYADI FROM YON_KULLANICILAR ORDER BY ID"_s);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next())
        ekle(t, {r.FieldByName(u"ID"_s), r.FieldByName(u"KULLANICI_KODU"_s), r.FieldByName(u"ADI_SOYADI"_s)});
}

void TmemData::memFirmaListesiDoldur(TvxMemData *t)
{
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, FIRMA_KODU, SIRKET, UNVANI, ADI, SOYADI FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL "
           "ORDER BY FIRMA_KODU"_s);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next()) {
        const QString adSoyad =
            DegerdenMetin(r.FieldByName(u"ADI"_s)) + u' ' + DegerdenMetin(r.FieldByName(u"SOYADI"_s));
        const QString unvan = DegerdenMetin(r.FieldByName(u"UNVANI"_s));
        const bool sirket = MantiksalDegerOku(r.FieldByName(u"SIRKET"_s));
        ekle(t, {r.FieldByName(u"FIRMA_KODU"_s), sirket || unvan.isEmpty() ? adSoyad : adSoyad + u" - "_s + unvan});
    }
}

void TmemData::memSubeListesiDoldur(TvxMemData *t)
{
    // Branches closed before the current period are left out. An empty closing date (the zero date, or none at
    // all) means the branch is open.
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, FIRMA_KODU, SUBE_KODU FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"_s);
    r.Ekle(u"AND (KAPANIS_TARIHI IS NULL OR KAPANIS_TARIHI>=:DONEM1 OR KAPANIS_TARIHI<=:BOS_TARIH)"_s);
    r.Ekle(u"ORDER BY SUBE_KODU"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.ParamByName(u"DONEM1"_s).SetValue(Firma.Donem1.isValid() ? QVariant(Firma.Donem1) : QVariant(SifirTarih()));
    r.ParamByName(u"BOS_TARIH"_s).SetValue(SifirTarih());
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    ekle(t, {u"MERKEZ"_s, u"MERKEZ"_s});
    for (r.First(); !r.Eof(); r.Next())
        ekle(t, {r.FieldByName(u"SUBE_KODU"_s), r.FieldByName(u"SUBE_KODU"_s)});
}

void TmemData::memBelgeTurleriDoldur(TvxMemData *t)
{
    if (t->Active() && t->RecordCount() > 0)
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT BELGE_KODU, BELGE_ADI, BELGE_TURU FROM PEL_MUH_BELGE_TURLERI "
           "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY BELGE_KODU"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next()) {
        const TEDefterBelgeTuru b = EDefterBelgeTuruBul(VariantTamsayiyaCevir(r.FieldByName(u"BELGE_TURU"_s)));
        ekle(t, {r.FieldByName(u"BELGE_KODU"_s), r.FieldByName(u"BELGE_ADI"_s), b.BelgeTuru, b.KDVBelgeTuru});
    }
}

void TmemData::dbsKodlariDoldur(TvxMemData *t, const char *varlikTuru, const QStringList &alanlar)
{
    // One permission flag by the firm's book: self-employment, simple procedure, else the operating book.
    const QString izin = Firma.Moduller.SMeslek ? u"IZIN_S"_s : Firma.Moduller.BasitUsul ? u"IZIN_B"_s : u"IZIN_I"_s;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT %1 FROM PEL_ISL_DBS_KODLAR"_s.arg(alanlar.join(u", "_s)));
    r.Ekle(u"WHERE (FIRMA_KODU=:FIRMA_KODU OR FIRMA_KODU IS NULL) AND VARLIK_TURU=:VARLIK_TURU"_s);
    r.Ekle(u"AND %1=:%1"_s.arg(izin));
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"VARLIK_TURU"_s).SetValue(QString::fromLatin1(varlikTuru));
    r.ParamByName(izin).SetValue(dogruDegeri(r));
    r.DataSet()->TekYonlu = true;
    r.Execute();
    Kilit k(t);
    bastanAc(t);
    for (r.First(); !r.Eof(); r.Next()) {
        QVariantList d;
        for (const QString &a : alanlar)
            d << r.FieldByName(a);
        ekle(t, d);
    }
}

void TmemData::memDBSBirimDoldur(TvxMemData *t)
{
    dbsKodlariDoldur(t, "birim", {u"KOD"_s, u"ACIKLAMA"_s});
}

void TmemData::memDBSIkdisadiKiymetlerDoldur(TvxMemData *t)
{
    dbsKodlariDoldur(t, "iktisadi_kiymet",
                     {u"KOD"_s, u"MADDE"_s, u"ACIKLAMA"_s, u"FAYDALI_OMUR"_s, u"ORAN"_s, u"KANUN_NO"_s});
}
