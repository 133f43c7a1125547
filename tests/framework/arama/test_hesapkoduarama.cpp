#include "AramaTestYardimci.h"
#include "framework/Servisler.h"
#include "framework/vxHesapKoduArama.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Empties every hook and the books kind whatever the test's outcome.
struct THookKoruma
{
    THookKoruma() { Temizle(); }
    ~THookKoruma() { Temizle(); }
    static void Temizle()
    {
        FrameworkServisleri().MuhasebeHesapBilgisiOlayi = nullptr;
        FrameworkServisleri().IsletmeHesapBilgisiOlayi = nullptr;
        FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi = nullptr;
        FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi = nullptr;
        FrameworkServisleri().KimlikNoBilgisiOlayi = nullptr;
        FrameworkServisleri().KimlikNoListesiBaglaOlayi = nullptr;
        FrameworkServisleri().YeniHesapAcOlayi = nullptr;
        FrameworkServisleri().KimlikNoKartiAcOlayi = nullptr;
        FrameworkServisleri().HesapKoduDugmeOlayi = nullptr;
        FrameworkServisleri().KimlikNoDugmeOlayi = nullptr;
        CalisilanDefterTuru = 0;
    }
};

// A chart: HesapKodu (key and list text), HesapAdi.
void PlanHazirla(TvxMemData &t, const QList<QPair<QString, QString>> &hesaplar)
{
    t.SetFieldDefs({{u"HesapKodu"_s, ftString, 30}, {u"HesapAdi"_s, ftString, 60}});
    t.Open();
    for (const auto &h : hesaplar)
        t.AppendRecord({h.first, h.second});
}

// The general-ledger service over a fixed chart: a code with sub-accounts is a main (up to three characters) or
// group account.
void MuhasebeServisi(const std::map<QString, VxHesapPlaniHesapTuru> &plan)
{
    FrameworkServisleri().MuhasebeHesapBilgisiOlayi = [plan](const QString &Kod, const QString &, int,
                                                             VxHesapPlaniHesapBilgisi &Bilgi) {
        Bilgi.HesapKodu = Kod;
        const auto i = plan.find(Kod);
        Bilgi.Bulundu = i != plan.end();
        if (Bilgi.Bulundu)
            Bilgi.HesapTuru = i->second;
    };
}

struct TSonuc
{
    bool kabul;
    QString yukselen;
    QVariant deger;
};

TSonuc Dogrula(TvxLookupComboBox &e, const QString &metin)
{
    e.setEditingText(metin);
    TSonuc s{false, {}, {}};
    try {
        s.kabul = e.ValidateEdit();
    } catch (const TcxEditValidationError &h) {
        s.yukselen = h.Metin();
    }
    s.deger = e.SaklananDeger();
    return s;
}

} // namespace

// The kind check and its messages, "@" texts, the chart the screen supplies, new codes, and the fallback to the
// list when no service is set.
TEST(FilterHesapKodu, HesapTuruKontrolu)
{
    THookKoruma koruma;
    const std::map<QString, VxHesapPlaniHesapTuru> plan = {
        {u"100"_s, vxhptuKebir}, {u"100 01"_s, vxhptuGrup}, {u"100 01 001"_s, vxhptuMuavin}};
    struct TDurum
    {
        const char *ad;
        bool servis;
        THesapPlaniSecimTuru secim;
        TFilterHesapKoduDefterTuru defter;
        bool yukselt;
        bool uyariHesapTuru;
        QString metin;
        bool kabul;
        QString yukselen;
        QVariant deger; // null: the value stays as it was (null)
    };
    const QString muavinDegil = u"\"100\" Hesap kodu MUAVİN hesap değildir."_s;
    const std::vector<TDurum> durumlar = {
        {"muavin kabul", true, hpstMuavin, fhdfMuhasebe, true, true, u"100 01 001"_s, true, {}, u"100 01 001"_s},
        {"kebir muavin değil, yükselir", true, hpstMuavin, fhdfMuhasebe, true, true, u"100"_s, false, muavinDegil, {}},
        {"kebir muavin değil, yalnız işaret", true, hpstMuavin, fhdfMuhasebe, false, true, u"100"_s, false, {}, {}},
        {"tür uyarısı kapalı", true, hpstMuavin, fhdfMuhasebe, true, false, u"100"_s, false, {}, {}},
        {"grup kebir değil",
         true,
         hpstKebir,
         fhdfMuhasebe,
         true,
         true,
         u"100 01"_s,
         false,
         u"\"100 01\" Hesap kodu KEBİR hesap değildir."_s,
         {}},
        {"grup istenir",
         true,
         hpstGrup,
         fhdfMuhasebe,
         true,
         true,
         u"100 01 001"_s,
         false,
         u"\"100 01 001\" Hesap kodu GRUP hesap değildir."_s,
         {}},
        {"tümü kebir", true, hpstTumu, fhdfMuhasebe, true, true, u"100"_s, true, {}, u"100"_s},
        {"tümü grup", true, hpstTumu, fhdfMuhasebe, true, true, u"100 01"_s, true, {}, u"100 01"_s},
        {"yeni kod planda yok", true, hpstYeni, fhdfMuhasebe, true, true, u"999 99"_s, true, {}, u"999 99"_s},
        {"planda yok", true, hpstTumu, fhdfMuhasebe, true, true, u"999"_s, false, u"\"999\" değeri geçersizdir"_s, {}},
        {"@ denetlenmez", true, hpstMuavin, fhdfMuhasebe, true, true, u"A@B"_s, true, {}, u"A@B"_s},
        {"özel defter her metni alır",
         true,
         hpstMuavin,
         fhdfOzel,
         true,
         true,
         u"ne olursa"_s,
         true,
         {},
         u"ne olursa"_s},
        // Without a service the list decides.
        {"servissiz listede", false, hpstMuavin, fhdfMuhasebe, true, true, u"100"_s, true, {}, u"100"_s},
        {"servissiz listede yok",
         false,
         hpstMuavin,
         fhdfMuhasebe,
         true,
         true,
         u"101"_s,
         false,
         u"\"101\" değeri geçersizdir"_s,
         {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        THookKoruma::Temizle();
        if (d.servis)
            MuhasebeServisi(plan);
        TvxMemData liste;
        PlanHazirla(liste, {{u"100"_s, u"KASA"_s}, {u"100 01"_s, u"TL KASASI"_s}});
        TvxFilterHesapKodu e;
        TvxFilterHesapKoduProperties *p = e.Properties();
        p->ListSourceAta(&liste);
        p->KeyFieldNames = u"HesapKodu"_s;
        p->setListFieldNames(u"HesapKodu;HesapAdi"_s);
        p->HesapSecimTuru = d.secim;
        p->setDefterTuru(d.defter);
        p->Uyari_HesapTuru = d.uyariHesapTuru;
        if (d.yukselt)
            p->ValidationOptions |= evoRaiseException;
        const TSonuc s = Dogrula(e, d.metin);
        EXPECT_EQ(s.kabul, d.kabul);
        EXPECT_EQ(e.HataVar(), !d.kabul);
        EXPECT_EQ(s.yukselen, d.yukselen);
        EXPECT_EQ(s.deger, d.deger);
    }
}

// A code followed by a tax number that is not in the chart: the client's title is offered as the new account's
// name; the hook is asked only with the "Düzenle / Ekle" button, and its answer decides.
TEST(FilterHesapKodu, YeniHesapAcma)
{
    THookKoruma koruma;
    struct TDurum
    {
        const char *ad;
        bool dugme;
        bool acar;
        bool musteriVar;
        bool kartAcar;
        int cagri;
        QString onerilenAd;
        bool kabul;
    };
    const std::vector<TDurum> durumlar = {
        {"müşteri var, hesap açılır", true, true, true, false, 1, u"ÖRNEK TİCARET"_s, true},
        {"açma reddedilir", true, false, true, false, 1, u"ÖRNEK TİCARET"_s, false},
        {"düğme yok", false, true, true, false, 0, {}, false},
        {"müşteri kartla eklenir", true, true, false, true, 1, u"ÖRNEK TİCARET"_s, true},
        {"müşteri yok", true, true, false, false, 1, u""_s, true},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        THookKoruma::Temizle();
        CalisilanDefterTuru = 1;
        MuhasebeServisi({{u"120"_s, vxhptuKebir}});
        bool kartAcildi = false;
        FrameworkServisleri().KimlikNoBilgisiOlayi = [&](const QString &no, VxKimlikNoBilgisi &b) {
            b.KimlikNo = no;
            b.Bulundu = no == u"1234567890"_s && (d.musteriVar || kartAcildi);
            if (b.Bulundu)
                b.Unvani = u"ÖRNEK TİCARET"_s;
        };
        FrameworkServisleri().KimlikNoKartiAcOlayi = [&](QObject *, const QString &no) {
            kartAcildi = d.kartAcar && no == u"1234567890"_s;
            return kartAcildi;
        };
        int cagri = 0;
        QString onerilen, kod;
        TvxFilterHesapKodu e;
        FrameworkServisleri().YeniHesapAcOlayi = [&](TvxFilterHesapKodu *s, QString &HesapKodu) {
            ++cagri;
            EXPECT_EQ(s, &e);
            onerilen = s->Properties()->YeniHesapAdi;
            kod = HesapKodu;
            return d.acar;
        };
        e.Properties()->HesapSecimTuru = hpstTumu;
        e.Properties()->setHesapAcmaOtomatik(d.dugme);
        const TSonuc s = Dogrula(e, u"120 01 1234567890"_s);
        EXPECT_EQ(cagri, d.cagri);
        EXPECT_EQ(s.kabul, d.kabul);
        if (d.cagri) {
            EXPECT_EQ(onerilen, d.onerilenAd);
            EXPECT_EQ(kod, u"120 01 1234567890"_s);
        }
        EXPECT_EQ(e.Properties()->YeniHesapAdi, QString());
    }
}

// The chart follows the books of the selected firm; DefterTuru fixes it per editor; the opening button is one.
TEST(FilterHesapKodu, DefterTuruVeDugmeler)
{
    THookKoruma koruma;
    TvxMemData muhasebe, isletme;
    PlanHazirla(muhasebe, {{u"100"_s, u"KASA"_s}});
    PlanHazirla(isletme, {{u"1"_s, u"GİDER"_s}});
    FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi = [&](TvxFilterHesapKoduProperties *p) {
        p->ListSourceAta(&muhasebe);
    };
    FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi = [&](TvxFilterHesapKoduProperties *p) {
        p->ListSourceAta(&isletme);
    };

    TvxFilterHesapKodu otomatik, sabit, ozel;
    sabit.Properties()->setDefterTuru(fhdfMuhasebe);
    ozel.Properties()->setDefterTuru(fhdfOzel);
    EXPECT_EQ(otomatik.Properties()->ListTablosu(), nullptr);
    EXPECT_EQ(sabit.Properties()->ListTablosu(), &muhasebe);
    struct TAdim
    {
        quint8 defter;
        TBellekTablosu *otomatik;
    };
    for (const TAdim &a : {TAdim{1, &muhasebe}, TAdim{2, &isletme}, TAdim{1, &muhasebe}}) {
        CalisilanDefterTurunuDegistir(a.defter);
        EXPECT_EQ(otomatik.Properties()->ListTablosu(), a.otomatik);
        EXPECT_EQ(sabit.Properties()->ListTablosu(), &muhasebe);
        EXPECT_EQ(ozel.Properties()->ListTablosu(), nullptr);
    }
    {
        TvxFilterHesapKodu gecici;
        EXPECT_TRUE(HesapKoduOzellikListesi().contains(gecici.Properties()));
    }
    EXPECT_EQ(HesapKoduOzellikListesi().size(), 3);

    TvxFilterHesapKoduProperties *p = otomatik.Properties();
    EXPECT_FALSE(p->HesapAcmaOtomatik());
    p->setHesapAcmaOtomatik(true);
    p->setHesapAcmaOtomatik(true);
    int etiketli = 0;
    for (const TcxEditButton &b : p->Buttons)
        if (b.Tag == HesapAcmaDugmesiTag) {
            ++etiketli;
            EXPECT_EQ(b.Hint, u"Düzenle / Ekle"_s);
            EXPECT_EQ(b.Kind, bkEllipsis);
        }
    EXPECT_EQ(etiketli, 1);
    EXPECT_TRUE(p->HesapAcmaOtomatik());

    // The button hook gets the editor and the index; the drop-down button only opens the list.
    QList<int> basilan;
    FrameworkServisleri().HesapKoduDugmeOlayi = [&](TvxFilterHesapKodu *s, int i, int secenek) {
        EXPECT_EQ(s, &otomatik);
        EXPECT_EQ(secenek, 0);
        basilan << i;
    };
    otomatik.DugmeyeBas(0);
    otomatik.DugmeyeBas(1);
    EXPECT_EQ(basilan, QList<int>{1});
    p->setHesapAcmaOtomatik(false);
    EXPECT_FALSE(p->HesapAcmaOtomatik());
    EXPECT_EQ(p->Buttons.size(), 1);

    // Copying carries the settings and re-points the copy by its books kind.
    TvxFilterHesapKodu kopya;
    sabit.Properties()->HesapSecimTuru = hpstGrup;
    sabit.Properties()->Yil = 2024;
    kopya.Properties()->Assign(*sabit.Properties());
    EXPECT_EQ(kopya.Properties()->HesapSecimTuru, hpstGrup);
    EXPECT_EQ(kopya.Properties()->Yil, 2024);
    EXPECT_EQ(kopya.Properties()->DefterTuru(), fhdfMuhasebe);
    EXPECT_EQ(kopya.Properties()->ListTablosu(), &muhasebe);
}

// Typed and pasted text follows the account-code rules: capitals the Turkish way, "." and "," as single blanks.
TEST(FilterHesapKodu, YazmaVeYapistirma)
{
    struct TDurum
    {
        QString yazilan;
        QString metin;
    };
    const std::vector<TDurum> durumlar = {
        {u"120.01,001"_s, u"120 01 001"_s},
        {u"320 ı i"_s, u"320 I İ"_s},
        {u"  100..01"_s, u"100 01"_s},
        {u"12-3/4"_s, u"1234"_s},
    };
    QWidget pencere;
    auto *e = new TvxFilterHesapKodu(&pencere);
    pencere.show();
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        e->setEditingText(QString());
        Yaz(e, d.yazilan);
        EXPECT_EQ(e->EditingText(), d.metin);
        QTest::keyClick(e, Qt::Key_Escape);
    }
    e->setEditingText(QString());
    QGuiApplication::clipboard()->setText(u"ali.veli, 120"_s);
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->EditingText(), u"ALİ VELİ 120"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ali.veli, 120"_s);
}

// Identity numbers are typed as digits only; a search by title may hold blanks and wildcards.
TEST(FilterKimlikNo, TusKurallari)
{
    struct TDurum
    {
        QString once;
        QString yazilan;
        QString sonra;
    };
    const std::vector<TDurum> durumlar = {
        {u""_s, u" "_s, u""_s},         {u"123"_s, u" "_s, u"123"_s},
        {u"ALİ"_s, u" "_s, u"ALİ "_s},  {u"123"_s, u"*"_s, u"123"_s},
        {u""_s, u"?"_s, u""_s},         {u"ALİ"_s, u"*?"_s, u"ALİ*?"_s},
        {u"123"_s, u",;<"_s, u"123"_s}, {u"123"_s, u"/%_@"_s, u"123/%_@"_s},
        {u""_s, u"ışık"_s, u"IŞIK"_s},
    };
    QWidget pencere;
    auto *e = new TvxFilterKimlikNo(&pencere);
    pencere.show();
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE((d.once + u'|' + d.yazilan).toStdString());
        e->setEditingText(d.once);
        e->lineEdit()->end(false);
        Yaz(e, d.yazilan);
        EXPECT_EQ(e->EditingText(), d.sonra);
        QTest::keyClick(e, Qt::Key_Escape);
    }
}

// The client is looked up in the list, then through the service; a missing one is refused, or added through the
// card hook when the opening button is there.
TEST(FilterKimlikNo, Dogrulama)
{
    THookKoruma koruma;
    TvxMemData liste;
    liste.SetFieldDefs({{u"KimlikNo"_s, ftString, 11}, {u"Unvani"_s, ftString, 60}});
    FrameworkServisleri().KimlikNoListesiBaglaOlayi = [&](TvxFilterKimlikNoProperties *p) {
        p->ListSourceAta(&liste);
        p->KeyFieldNames = u"KimlikNo"_s;
        p->setListFieldNames(u"KimlikNo;Unvani"_s);
    };
    liste.Open();
    liste.AppendRecord({u"11111111110"_s, u"AYŞE YILMAZ"_s});
    struct TDurum
    {
        const char *ad;
        bool servis;
        bool dugme;
        bool uyari;
        QString metin;
        bool kabul;
        QString yukselen;
        int kartCagrisi;
    };
    const QString gecersiz = u"\"22222222220\" T.C Kimlik / Vergi numarası geçersizdir"_s;
    const std::vector<TDurum> durumlar = {
        {"listede", true, false, false, u"11111111110"_s, true, {}, 0},
        {"serviste", true, false, false, u"33333333330"_s, true, {}, 0},
        {"yok, uyarısız", true, false, false, u"22222222220"_s, false, {}, 0},
        {"yok, uyarılı", true, false, true, u"22222222220"_s, false, gecersiz, 0},
        {"kartla eklenir", true, true, true, u"22222222220"_s, true, {}, 1},
        {"servissiz listede", false, false, true, u" 11111111110 "_s, true, {}, 0},
        {"servissiz yok", false, false, true, u"22222222220"_s, false, gecersiz, 0},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        FrameworkServisleri().KimlikNoBilgisiOlayi = nullptr;
        if (d.servis)
            FrameworkServisleri().KimlikNoBilgisiOlayi = [](const QString &no, VxKimlikNoBilgisi &b) {
                b.Bulundu = no == u"33333333330"_s;
            };
        int kart = 0;
        FrameworkServisleri().KimlikNoKartiAcOlayi = [&](QObject *, const QString &no) {
            ++kart;
            return no == u"22222222220"_s;
        };
        TvxFilterKimlikNo e;
        EXPECT_EQ(e.Properties()->ListTablosu(), &liste);
        e.Properties()->setHesapAcmaOtomatik(d.dugme);
        e.Properties()->Uyari_Bulunamadi = d.uyari;
        e.Properties()->ValidationOptions |= evoRaiseException;
        const TSonuc s = Dogrula(e, d.metin);
        EXPECT_EQ(s.kabul, d.kabul);
        EXPECT_EQ(s.yukselen, d.yukselen);
        EXPECT_EQ(kart, d.kartCagrisi);
        if (d.kabul) {
            EXPECT_EQ(s.deger, QVariant(d.metin.trimmed()));
        }
    }
}
