#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "framework/bellek/vxMemData.h"
#include "common/Cevirmeler_Dosya.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

class Kilit
{
public:
    Kilit(TvxMemData *t, bool kilitle = true) : fTablo(kilitle ? t : nullptr)
    {
        if (fTablo)
            fTablo->DisableControls();
    }
    ~Kilit()
    {
        if (fTablo)
            fTablo->EnableControls();
    }

private:
    TvxMemData *fTablo;
};

bool icerir(const QString &s, std::initializer_list<const char16_t *> parcalar)
{
    for (const char16_t *p : parcalar)
        if (s.contains(QStringView(p)))
            return true;
    return false;
}

// 1-based position of the first of the marks found, tried in order; 0 when none.
qsizetype isaretBul(const QString &s, std::initializer_list<const char16_t *> isaretler)
{
    for (const char16_t *i : isaretler) {
        const qsizetype k = s.indexOf(QStringView(i));
        if (k >= 0)
            return k + 1;
    }
    return 0;
}

// The first office whose field equals the value; with basiyla the first whose name begins with it, or whose name
// is the searched text without its closing blank (an office named just "KADIKÖY" is found by "KADIKÖY ").
TVergiDairesiBilgisi vergiDairesiAra(const QString &alan, const QVariant &deger, bool basiyla)
{
    TVergiDairesiBilgisi b;
    if (!memData)
        return b;
    TvxMemData *t = memData->memVergiDaireleri;
    if (!t->Active())
        t->Open();
    Kilit k(t);
    if (t->RecordCount() == 0)
        t->Doldur(false);
    bool bulundu = false;
    if (basiyla) {
        const QString aranan = deger.toString();
        const QString kirpik = MetniKirp(aranan);
        const int i = t->FieldIndex(alan);
        for (int r = 0; r < t->RecordCount() && !bulundu; ++r) {
            const QString ad = t->Kayit(r).at(i).toString();
            if (ad.startsWith(aranan) || ad == kirpik)
                bulundu = t->SetRecNo(r + 1);
        }
    } else {
        bulundu = t->Locate(alan, deger);
    }
    if (bulundu) {
        b.Bulundu = true;
        b.VergiDairesi_Adi = DegerdenMetin(t->FieldByName(u"vdad"_s));
        b.VergiDairesi_Ili = DegerdenMetin(t->FieldByName(u"vdil"_s));
        b.VergiDairesi_Kodu = VariantTamsayiyaCevir(t->FieldByName(u"vdkod"_s));
    }
    return b;
}

struct TBelgeTuruEslemesi
{
    TFisBelgeTuru BelgeTuru;
    const char16_t *Aciklama;
    TKDVBelgeTuru KDVBelgeTuru;
};

// Indexed by the document kind number of the ledger's document-kind table.
constexpr std::array<TBelgeTuruEslemesi, 35> kBelgeTurleri = {{
    {btYok, u"", kbtYok},
    {btFatura, u"", kbtFatura},
    {btCek, u"", kbtYok},
    {btSenet, u"", kbtYok},
    {btMakbuz, u"", kbtYok},
    {btDiger, u"Gider Pusulası", kbtYok},
    {btDiger, u"Serbest Meslek Makbuzu", kbtSerbestMeslekMakbuzu},
    {btDiger, u"Müstahsil Makbuzu", kbtYok},
    {btDiger, u"Yazar Kasa Fişi", kbtYok},
    {btDiger, u"Y.Kasa Z Raporu", kbtYok},
    {btNavlun, u"", kbtYok},
    {btVerilenSiparis, u"", kbtYok},
    {btAlinanSiparis, u"", kbtYok},
    {btDiger, u"Sigorta Poliçesi", kbtYok},
    {btDiger, u"Bilet", kbtYok},
    {btDiger, u"Dekont", kbtYok},
    {btDiger, u"Ücret Bordrosu", kbtYok},
    {btDiger, u"Kira Kontratı", kbtYok},
    {btDiger, u"Tahakkuk", kbtYok},
    {btDiger, u"Gümrük Beyannamesi", kbtYok},
    {btDiger, u"Perakende Satış Fişi", kbtPerakendeSatisFisi},
    {btDiger, u"", kbtYok},
    {btFatura, u"", kbtEFatura},
    {btFatura, u"", kbtEArsivFatura},
    {btDiger, u"E-Bilet", kbtEBilet},
    {btFatura, u"", kbtIrsaliyeliFatura},
    {btFatura, u"", kbtOzelFatura},
    {btDiger, u"Dip Koçanlı Yolcu Taşıma Bileti", kbtDipKocanliYolcuTasimaBileti},
    {btDiger, u"Kıymetli Maden Satım Belgesi", kbtKiymetliMadenSatimBelgesi},
    {btDiger, u"Döviz ve Maden Satım Belgesi", kbtDovizveMadenSatimBelgesi},
    {btDiger, u"Döviz ve Kıymetli Maden Satım Belgesi", kbtDovizveKiymetliMadenSatimBelgesi},
    {btDiger, u"Noter Makbuzu", kbtNoterMakbuzu},
    {btDiger, u"Döner Sermaye Alındı Belgesi", kbtDonerSermayeAlindiBelgesi},
    {btDiger, u"Dip Koçanı Olmayan Yolcu Taşıma Bileti", kbtDipKocanliOlmayanYolcuTasimaBileti},
    {btDiger, u"Tahsilat Alındı Belgesi", kbtTahsilatAlindiBelgesiKamuKurumlariBelediyeler},
}};

void kimlikSatiri(const char *alan, const QVariant &deger, VxKimlikNoBilgisi &Bilgi)
{
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, VERGI_TC_NO, UNVANI FROM PEL_CARILER WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND %1=:DEGER "
           "ORDER BY ID"_s.arg(QString::fromLatin1(alan)));
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(Firma.GercekKod);
    r.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    r.ParamByName(u"DEGER"_s).SetValue(deger);
    r.Execute();
    r.First();
    if (r.Eof())
        return;
    Bilgi.Bulundu = true;
    Bilgi.ID = VariantTamsayiyaCevir(r.FieldByName(u"ID"_s));
    Bilgi.KimlikNo = DegerdenMetin(r.FieldByName(u"VERGI_TC_NO"_s));
    Bilgi.Unvani = DegerdenMetin(r.FieldByName(u"UNVANI"_s));
}

} // namespace

// ---- Lookups ----

TVergiDairesiBilgisi VergiDairesiBul(qint32 Kod)
{
    return vergiDairesiAra(u"vdkod"_s, Kod, false);
}

QString VergiDairesiAramaMetni(const QString &Ad)
{
    QString ad = TurkceBuyukHarfeCevir(Ad);
    const qsizetype m = isaretBul(ad, {u" MAL ", u" MAL.", u"MAL.MÜD", u"MAL MÜD", u" M.MÜD", u" M.MD"});
    const qsizetype v = m > 0 ? m : isaretBul(ad, {u" VERGİ ", u" VD", u" VD.", u" V.D", u"V.D."});
    // A mark at the very start is part of the name.
    if (v > 1)
        ad = MetniKirp(ad.left(v - 1)) + u' ';

    auto var = [&](const char16_t *p) { return ad.contains(QStringView(p)); };
    if (var(u"CEB") && var(u"SOY"))
        return u"ALİ FUAT CEBESOY"_s;
    if ((icerir(ad, {u"BOĞAZ İÇİ", u"BOĞAZİÇİ", u"B.İÇİ", u"B."}) && var(u"KURUM")) ||
        (var(u"BOĞ") && icerir(ad, {u"KUR ", u"KUR.", u"K.", u"KURUM"})))
        return u"BOĞAZİÇİ KUR."_s;
    if ((icerir(ad, {u"ANA DOLU", u"ANADOLU", u"A.DOLU", u"A."}) && var(u"KURUM")) ||
        (var(u"ANAD") && icerir(ad, {u"KUR ", u"KUR.", u"K.", u"KURUM"})))
        return u"ANADOLU KURUMLAR"_s;
    if (((var(u"BÜYÜK") || var(u"B.")) && (var(u"MÜKELLEF") || var(u"MÜK."))) ||
        (var(u"BÜYÜK") && icerir(ad, {u"MÜK ", u"MÜK.", u"M.", u"MÜKELLEF"})))
        return u"BÜYÜK MÜKELLEFLER"_s;
    if ((icerir(ad, {u"MARMARA", u"MAR.", u"MARM", u"M."}) && var(u"KURUM")) ||
        (var(u"MARM") && icerir(ad, {u"KUR ", u"KUR.", u"K.", u"KURUM"})))
        return u"MARMARA KUR."_s;
    if ((icerir(ad, {u"ANTALYA", u"ANT.", u"ANT "}) && var(u"KURUM")) ||
        (var(u"ANTALYA") && icerir(ad, {u"ANT ", u"ANT.", u"K.", u"KURUM"})))
        return u"ANTALYA KURUMLAR"_s;
    if ((var(u"DIŞ") || var(u"D.")) && icerir(ad, {u"TİCARET", u"TİC ", u"TİC."}))
        return u"DIŞ TİCARET"_s;
    if (var(u"19") && (var(u"MAY.") || var(u"MAYIS")))
        return m > 0 ? u"19 MAYIS MAL"_s : u"19 MAYIS VERGİ"_s;
    if (var(u"9") && (var(u"EYL") || var(u"EY.")))
        return u"9 EYLÜL"_s;
    if (var(u"23") && icerir(ad, {u"TEMM", u"TEM.", u"TEM "}))
        return u"23 TEMMUZ"_s;
    if (var(u"30") && var(u"AĞU"))
        return u"30 AĞUSTOS"_s;
    if (var(u"5") && icerir(ad, {u"OCAK", u"OCA ", u"OCA."}))
        return u"5 OCAK"_s;
    if ((var(u"BÜYÜK") || var(u"B.")) && icerir(ad, {u"ÇEKMECE", u"ÇEK ", u"ÇEK."}))
        return u"BÜYÜKÇEKMECE"_s;
    if (var(u"BEY") && var(u"DÜZ"))
        return u"BEYLİKDÜZÜ"_s;
    return ad;
}

TVergiDairesiBilgisi VergiDairesiAdiylaBul(const QString &Ad)
{
    const QString aranan = VergiDairesiAramaMetni(Ad);
    if (aranan.isEmpty())
        return {};
    return vergiDairesiAra(u"vdad"_s, aranan, true);
}

int BeyannameVersiyonuBul(const QString &Kod, const QDate &Tarih)
{
    if (!memData)
        return 0;
    TvxMemData *t = memData->memBeyanVersiyonListesi;
    XmlKodTablosuDoldur(t, u"gecerliBeyannameler"_s, -1, {u"beyannameler"_s}, true);
    const int kod = t->FieldIndex(u"kod"_s);
    const int versiyon = t->FieldIndex(u"versiyon"_s);
    const int tarih = t->FieldIndex(u"yayimTarihi"_s);
    int sonuc = 0;
    // In publication order, so the one published last before the date wins.
    for (int r = 0; r < t->RecordCount(); ++r) {
        const QVector<QVariant> &k = t->Kayit(r);
        if (k.at(kod).toString() == Kod && k.at(tarih).toDate() < Tarih)
            sonuc = k.at(versiyon).toInt();
    }
    return sonuc;
}

QString BeyanVersiyonListesiDeseni()
{
    return u"gecerliBeyannameler*.xml"_s;
}

QStringList BeyanVersiyonListesiDosyalari()
{
    return DosyalariListele(KodDosyalariKlasoru() + BeyanVersiyonListesiDeseni());
}

bool TCVergiNoBul(const QString &KimlikNo, bool KontrolleriKapat)
{
    if (!memData)
        return false;
    TvxMemData *t = memData->memTCVergi;
    if (!t->Active() || t->RecordCount() == 0)
        t->Doldur(true);
    if (!t->Active())
        return false;
    Kilit k(t, KontrolleriKapat);
    return t->Locate(u"KimlikNo"_s, KimlikNo);
}

TEDefterBelgeTuru EDefterBelgeTuruBul(int BelgeTuru)
{
    TEDefterBelgeTuru b;
    if (BelgeTuru < 0 || BelgeTuru >= int(kBelgeTurleri.size()))
        return b;
    const TBelgeTuruEslemesi &e = kBelgeTurleri.at(size_t(BelgeTuru));
    b.BelgeTuru = e.BelgeTuru;
    b.BelgeAdi = QString::fromUtf16(e.Aciklama);
    b.KDVBelgeTuru = e.KDVBelgeTuru;
    return b;
}

// ---- Office tasks ----

QList<TGorevListesiOgesi> TmemData::gorevListesiOku(const char *tablo, const char *metinAlani, int &varsayilan)
{
    const QString alan = QString::fromLatin1(metinAlani);
    varsayilan = -1;
    QList<TGorevListesiOgesi> ogeler;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT ID, %1, SIMGE_NO, SIRA FROM %2 ORDER BY SIRA, %1"_s.arg(alan, QString::fromLatin1(tablo)));
    r.DataSet()->TekYonlu = true;
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        const int id = VariantTamsayiyaCevir(r.FieldByName(u"ID"_s));
        if (VariantTamsayiyaCevir(r.FieldByName(u"SIRA"_s)) == 0)
            varsayilan = id;
        ogeler << TGorevListesiOgesi{id, DegerdenMetin(r.FieldByName(alan)),
                                     VariantTamsayiyaCevir(r.FieldByName(u"SIMGE_NO"_s))};
    }
    return ogeler;
}

QList<TGorevListesiOgesi> TmemData::GorevTurleri()
{
    return gorevListesiOku("PEL_OFS_GOREV_TURLERI", "GOREV_TURU", VarsayilanGorevTuru);
}

QList<TGorevListesiOgesi> TmemData::GorevEylemleri()
{
    return gorevListesiOku("PEL_OFS_GOREV_EYLEMLERI", "EYLEM_ADI", VarsayilanGorevEylemi);
}

QList<TGorevListesiOgesi> TmemData::GorevDurumlari()
{
    return gorevListesiOku("PEL_OFS_GOREV_DURUMLARI", "DURUM_ADI", VarsayilanGorevDurumu);
}

void TmemData::AjandayaEkleVeyaGuncelle(const QString &KullaniciGrubu, const QString &Konu, const QDateTime &Baslangic,
                                        const QDateTime &Bitis, const QString &Mesaj, int IslemTuru, int IslemID,
                                        int HatirlatmaDakikasi)
{
    Q_UNUSED(IslemTuru)
    TAjandaDepolamasi *depo = ReferansServisleri().AjandaDepolamasi;
    if (!depo)
        return;
    const QDateTime hatirlatma =
        HatirlatmaDakikasi >= 0 ? Baslangic.addSecs(-qint64(HatirlatmaDakikasi) * 60) : Baslangic;
    const int secenekler = HatirlatmaDakikasi < 0 ? 2 : 6;
    // The scheduler's default label colour.
    constexpr int kVarsayilanEtiketRengi = 536870912;
    const QList<QPair<QString, QVariant>> alanlar = {
        {u"OLAY_TIPI"_s, 0},
        {u"SECENEKLER"_s, secenekler},
        {u"TEKRARLAMA_INDEKSI"_s, -1},
        {u"ETIKET_RENGI"_s, kVarsayilanEtiketRengi},
        {u"BASLANGIC"_s, Baslangic},
        {u"BITIS"_s, Bitis},
        {u"HATIRLATMA_TARIHI"_s, hatirlatma},
        {u"HATIRLATMA_DAKIKASI"_s, HatirlatmaDakikasi},
        {u"KONU"_s, Konu.left(255)},
        {u"MESAJ"_s, Mesaj},
        {u"KULLANICI_KODU"_s, AktifKullanici.KullaniciKodu},
        {u"KULLANICI_GRUBU"_s, KullaniciGrubu.left(30)},
        {u"REF_NO"_s, IslemID},
    };

    struct Guncelleme
    {
        TAjandaDepolamasi *Depo;
        ~Guncelleme() { Depo->EndUpdate(); }
    };
    depo->BeginUpdate();
    Guncelleme guncelleme{depo};
    if (IslemID < 1) {
        VOZInsert ins(u"GNL_AJANDA"_s, QString(), -1);
        ins.HataMesajiVerme = true;
        bool tamam = ins.Insert();
        if (tamam) {
            for (const auto &a : alanlar)
                ins.FieldByName(a.first).SetValue(a.second);
            tamam = ins.Execute();
        }
        if (!tamam)
            throw TVeritabaniHatasi(ins.HataMesaji);
        ins.CommitRetaining();
    } else {
        VOZTablo t;
        t.HataMesajiVerme = true;
        if (!t.Open(u"GNL_AJANDA"_s, {}, {Kriter(u"REF_NO"_s, IslemID)}))
            throw TVeritabaniHatasi(t.HataMesaji);
        t.First();
        if (t.IsEmpty())
            t.Append();
        else
            t.Edit();
        for (const auto &a : alanlar)
            t.SetFieldValue(a.first, a.second);
        t.Post();
        t.CommitRetaining();
    }
    DegisiklikSayaciArtir(5);
}

// ---- Identity numbers and account codes ----

void TmemData::vxKimlikNoFunction(const QString &KimlikNo, VxKimlikNoBilgisi &Bilgi)
{
    Bilgi = VxKimlikNoBilgisi();
    Bilgi.KimlikNo = KimlikNo;
    Bilgi.ID = -1;
    kimlikSatiri("VERGI_TC_NO", KimlikNo, Bilgi);
    Bilgi.KimlikNo = Bilgi.Bulundu ? Bilgi.KimlikNo : KimlikNo;
}

void TmemData::vxKimlikNoFunction(int ID, VxKimlikNoBilgisi &Bilgi)
{
    Bilgi = VxKimlikNoBilgisi();
    Bilgi.ID = ID;
    kimlikSatiri("ID", ID, Bilgi);
}

void TmemData::hesapKoduBilgisi(const char *tablo, TvxMemData *bellek, const QString &Kod, const QString &FirmaKodu,
                                int Yil, VxHesapPlaniHesapBilgisi &Bilgi)
{
    Bilgi = VxHesapPlaniHesapBilgisi();
    Bilgi.HesapKodu = Kod;
    if (!FirmaKodu.isEmpty() && Yil > 1900) {
        TSorguCalistir r(dtDataSet);
        r.Ekle(u"SELECT HESAP_KODU FROM %1 WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA_KODU AND HESAP_KODU STARTING WITH "
               ":KOD"_s.arg(QString::fromLatin1(tablo)));
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        r.ParamByName(u"KOD"_s).SetValue(Kod.left(20));
        r.DataSet()->TekYonlu = true; // every sub-account is only looked at
        r.Execute();
        bool altHesapVar = false;
        for (r.First(); !r.Eof(); r.Next()) {
            const QString k = DegerdenMetin(r.FieldByName(u"HESAP_KODU"_s));
            if (k == Kod)
                Bilgi.Bulundu = true;
            else if (HesapAilesinde(k, Kod))
                altHesapVar = true;
        }
        if (Bilgi.Bulundu)
            Bilgi.HesapTuru = !altHesapVar ? vxhptuMuavin : (Kod.size() <= 3 ? vxhptuKebir : vxhptuGrup);
        return;
    }
    if (!bellek->Active())
        return;
    if (bellek->RecordCount() == 0)
        bellek->Doldur(false);
    Kilit k(bellek);
    if (bellek->Locate(u"HesapKodu"_s, Kod)) {
        Bilgi.Bulundu = true;
        Bilgi.HesapTuru = VxHesapPlaniHesapTuru(VariantTamsayiyaCevir(bellek->FieldByName(u"HesapTuru"_s)));
    }
}

void TmemData::MuhasebeHesapKoduBilgisi(const QString &Kod, const QString &FirmaKodu, int Yil,
                                        VxHesapPlaniHesapBilgisi &Bilgi)
{
    hesapKoduBilgisi("PEL_MUH_HESAP_PLANI", memMuhasebeHesapPlani, Kod, FirmaKodu, Yil, Bilgi);
}

void TmemData::IsletmeHesapKoduBilgisi(const QString &Kod, const QString &FirmaKodu, int Yil,
                                       VxHesapPlaniHesapBilgisi &Bilgi)
{
    hesapKoduBilgisi("PEL_ISL_HESAP_PLANI", memIsletmeHesapPlani, Kod, FirmaKodu, Yil, Bilgi);
}
