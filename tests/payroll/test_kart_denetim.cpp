// The checks before a card is saved, as one table in their order: each case changes a sound card and expects the
// one message that stops it (its text, page and editor) or the questions it asks and whether the save goes on.

#include "payroll/PersonelKartiDenetimi.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

Currency TL(const char *m)
{
    return Currency::Ondalikli(QString::fromLatin1(m).toDouble());
}

// A new person hired in the working month, paid the minimum monthly wage; the fixture's minimum wages.
TKartDenetimGirdisi Saglam()
{
    TKartDenetimGirdisi g;
    g.Yil = 2019;
    g.FirmaKodu = u"F1"_s;
    g.Donem1 = QDate(2019, 3, 1);
    // -1 stands for a person not yet saved. The questions about the entry date are asked for such
    // a person, and the case with ID 4 gets none of them.
    g.PersonelID = -1;
    // The entry is one day after Simdi. An entry on 9 March would already raise the backdating
    // question, as a later case shows.
    g.Giris = QDate(2019, 3, 10);
    g.PersonelTuru = 1;
    g.Adi = u"Ali"_s;
    g.Soyadi = u"Veli"_s;
    g.DogumTarihi = QDate(1990, 1, 1);
    // The main wage sits exactly on the monthly minimum, which passes. The second row is no main
    // wage, so its 100 is not held against the limit.
    g.Ucretler = {{1, true, u"Aylık"_s, TL("2558.40")}, {7, false, u"Aylık"_s, TL("100")}};
    // In order: the general minimum, the one under 16, the apprentice's, the apprentice's under
    // 16, then days a month and hours a day. The last two turn a monthly limit into a daily or
    // hourly one.
    g.Asgari = {TL("2558.40"), TL("2200"), TL("1000"), TL("900"), 30, 7.5};
    // A fixed clock keeps the backdating result the same on whatever day the tests run.
    g.Simdi = QDateTime(QDate(2019, 3, 9), QTime(9, 0));
    return g;
}

struct Durum
{
    const char *ad;
    std::function<void(TKartDenetimGirdisi &)> degistir;
    // the answer to every question
    TYanit yanit;
    // Permission does not follow from an answer of Evet alone: the allowance question answered
    // Diger still lets the save go on, while Hayir stops it.
    bool izin;
    // the questions asked, in order (their first words), and the message that stopped the save
    QStringList sorular;
    QString engel, odak;
};

TEST(KartDenetimi, TheChecksInTheirOrder)
{
    const QString asgari = u"Ücret tutarı, asgari ücret tutarından az olamaz. Yine de devam etmek istiyor musunuz ?"_s;
    const Durum durumlar[] = {
        {"sound", [](auto &) {}, TYanit::Evet, true, {}, {}, {}},
        {"year 1900",
         [](auto &g) {
             // The period now lies in another year and the name is empty too, so the expected
             // message also proves that the year is checked before both.
             g.Yil = 1900;
             g.Adi.clear();
         },
         TYanit::Evet,
         false,
         {},
         u"Lütfen çalışma yılı seçiniz."_s,
         {}},
        {"no firm",
         [](auto &g) { g.FirmaKodu = u" "_s; },
         TYanit::Evet,
         false,
         {},
         u"Lütfen çalıştığınız firmayı seçiniz."_s,
         {}},
        {"period of another year",
         [](auto &g) { g.Donem1 = QDate(2018, 3, 1); },
         TYanit::Evet,
         false,
         {},
         u"Lütfen çalışma dönemini seçiniz."_s,
         {}},
        {"no entry date",
         [](auto &g) { g.Giris = QDate(); },
         TYanit::Evet,
         false,
         {},
         u"Lütfen personelin işe giriş tarihini yazın."_s,
         u"aGirisTarihi"_s},
        {"hired last year, all answered Evet",
         [](auto &g) { g.Giris = QDate(2018, 12, 3); },
         TYanit::Evet,
         true,
         {u"Personelin işe giriş tarihi çalışılan yıl"_s, u"Personelin işe giriş tarihi çalışılan dönem"_s,
          u"Personel girişi geriye dönük"_s},
         {},
         {}},
        {"hired last year, Hayır",
         [](auto &g) { g.Giris = QDate(2018, 12, 3); },
         TYanit::Hayir,
         false,
         {u"Personelin işe giriş tarihi çalışılan yıl"_s},
         u"Personelin işe giriş tarihi çalışılan yıl dışındadır. Tüm sorumluluğu alarak devam etmek istiyor musunuz ?"_s,
         u"aGirisTarihi"_s},
        {"an existing person is not asked about the entry",
         [](auto &g) {
             // With Hayir as the answer, a question about the 2017 entry would stop the save, so
             // izin true means that none was asked.
             g.PersonelID = 4;
             g.Giris = QDate(2017, 6, 1);
         },
         TYanit::Hayir,
         true,
         {},
         {},
         {}},
        {"exit before entry",
         [](auto &g) {
             g.Cikis = QDate(2019, 3, 5);
             g.CikisNedeni = 4;
         },
         TYanit::Evet,
         false,
         {},
         u"Personelin çıkış tarihi, işe giriş tarihinden önce olamaz."_s,
         u"aCikisTarihi"_s},
        {"exit with reason 00",
         [](auto &g) {
             g.Cikis = QDate(2019, 3, 20);
             // 0 counts as no reason here, although the ministry's reason is filled.
             g.CikisNedeni = 0;
             g.CbCikisNedeni = 3;
         },
         TYanit::Evet,
         false,
         {},
         u"Personelin işten çıkış nedeni belirtilmelidir."_s,
         u"aCikisNedeni"_s},
        {"exit without the ministry's reason",
         [](auto &g) {
             g.Cikis = QDate(2019, 3, 20);
             g.CikisNedeni = 4;
             // For the ministry's reason the missing value is -1, unlike the 0 of CikisNedeni
             // above.
             g.CbCikisNedeni = -1;
         },
         TYanit::Evet,
         false,
         {},
         u"Personelin Çalışma Bakanlığı yönünden işten çıkış nedeni belirtilmelidir."_s,
         u"aBolgeCalismaCikisNedeni"_s},
        {"entry today asks",
         [](auto &g) { g.Giris = QDate(2019, 3, 9); },
         TYanit::Hayir,
         false,
         {u"Personel girişi geriye dönük"_s},
         u"Personel girişi geriye dönük yapılıyor, yine de işleme devam etmek istiyor musunuz ?"_s,
         u"aGirisTarihi"_s},
        {"no document kind",
         [](auto &g) { g.PersonelTuru = -1; },
         TYanit::Evet,
         false,
         {},
         u"Personel hangi sigorta kollarına tabi ? Lütfen Personel Türünü Seçiniz."_s,
         u"aPersonelTuru"_s},
        {"kind 00 and Evet saves",
         [](auto &g) { g.PersonelTuru = 0; },
         TYanit::Evet,
         true,
         {u"Personel, \"hiçbir sigorta koluna tabi değil\""_s},
         {},
         {}},
        {"no name",
         [](auto &g) { g.Adi = u"  "_s; },
         TYanit::Evet,
         false,
         {},
         u"Lütfen personelin adını yazın."_s,
         u"aAdi"_s},
        {"no surname",
         [](auto &g) { g.Soyadi.clear(); },
         TYanit::Evet,
         false,
         {},
         u"Lütfen personelin soyadını yazın."_s,
         u"aSoyadi"_s},
        {"allowance unticked, closed otherwise",
         [](auto &g) { g.AsgariGecim = false; },
         TYanit::Diger,
         true,
         {u"Asgari geçim indirimi"_s},
         {},
         {}},
        {"allowance unticked, Hayır",
         [](auto &g) { g.AsgariGecim = false; },
         TYanit::Hayir,
         false,
         {u"Asgari geçim indirimi"_s},
         u"Asgari geçim indirimi seçeneği işaretlenmemiş, bu şekilde kayıt etmek istiyor musunuz ?"_s,
         u"aAsgariGecimIndirimi"_s},
        {"two main wages",
         [](auto &g) { g.Ucretler[1].Asil = true; },
         TYanit::Evet,
         false,
         {},
         u"Personele birden fazla asıl ücret giremezsiniz. Lütfen girdiğiniz ücretleri kontrol ediniz."_s,
         u"grUcretler"_s},
        {"a main wage of 0 counts as none and is below the limit",
         [](auto &g) {
             // Both rows carry the main flag, yet no error about two main wages comes up, because
             // rows with amount 0 are not counted. The main wage is then 0, below 2558.40, which
             // raises the question.
             g.Ucretler[0].Birim = Currency();
             g.Ucretler[1].Asil = true;
             g.Ucretler[1].Birim = Currency();
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, asgari"_s},
         asgari,
         u"grUcretler"_s},
        {"daily 100.00 against 85.28 passes",
         [](auto &g) {
             // 100 is far below the monthly 2558.40, so passing with Hayir shows that the limit
             // was first divided by the 30 days: 2558.40 / 30 = 85.28.
             g.Ucretler[0].TipMetni = u"Günlük"_s;
             g.Ucretler[0].Birim = TL("100");
         },
         TYanit::Hayir,
         true,
         {},
         {},
         {}},
        {"daily 85.28 passes",
         [](auto &g) {
             g.Ucretler[0].TipMetni = u"Günlük"_s;
             // Equal to the limit passes; the question needs an amount below it.
             g.Ucretler[0].Birim = TL("85.28");
         },
         TYanit::Hayir,
         true,
         {},
         {},
         {}},
        {"daily 80.00 asks",
         [](auto &g) {
             g.Ucretler[0].TipMetni = u"Günlük"_s;
             g.Ucretler[0].Birim = TL("80");
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, asgari"_s},
         asgari,
         u"grUcretler"_s},
        {"hourly 11.37 against 2558.40 / 30 / 7.5",
         [](auto &g) {
             g.Ucretler[0].TipMetni = u"Saatlik"_s;
             // 85.28 / 7.5 is about 11.3707, and 11.37 passes because the limit is rounded to two
             // decimals before the comparison. Against the unrounded value this wage would raise
             // the question.
             g.Ucretler[0].Birim = TL("11.37");
         },
         TYanit::Hayir,
         true,
         {},
         {},
         {}},
        {"monthly 2000 asks, Evet goes on",
         [](auto &g) { g.Ucretler[0].Birim = TL("2000"); },
         TYanit::Evet,
         true,
         {u"Ücret tutarı, asgari"_s},
         {},
         {}},
        {"born on the month's last day sixteen years earlier",
         [](auto &g) {
             // Turning sixteen on 31 March 2019, the last day of the period, still counts as under
             // 16. The 2100 is below both 2200 and 2558.40, so the text tells which limit was
             // chosen.
             g.DogumTarihi = QDate(2003, 3, 31);
             g.Ucretler[0].Birim = TL("2100");
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, 16 yaşından küçüklere"_s},
         u"Ücret tutarı, 16 yaşından küçüklere ait asgari ücret tutarından az olamaz. Yine de devam etmek istiyor "
         "musunuz ?"_s,
         u"grUcretler"_s},
        {"born a day earlier is not under 16",
         [](auto &g) {
             // Turning sixteen on 30 March is no longer under 16. 2300 would satisfy the limit of
             // 2200, so a question here can come from the general one alone.
             g.DogumTarihi = QDate(2003, 3, 30);
             g.Ucretler[0].Birim = TL("2300");
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, asgari"_s},
         asgari,
         u"grUcretler"_s},
        {"an apprentice under 16",
         [](auto &g) {
             // Kind 7 is treated as an apprentice. Born in 2004 the person is 15, so the limit is
             // 900 and 800 falls below it.
             g.PersonelTuru = 7;
             g.DogumTarihi = QDate(2004, 1, 1);
             g.Ucretler[0].Birim = TL("800");
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, 16 yaşından küçük olan çırak"_s},
         u"Ücret tutarı, 16 yaşından küçük olan çırak/stajyer öğrencilere ait asgari ücret tutarından az olamaz. Yine "
         "de devam etmek istiyor musunuz ?"_s,
         u"grUcretler"_s},
        {"an apprentice",
         [](auto &g) {
             g.PersonelTuru = 7;
             g.Ucretler[0].Birim = TL("999");
         },
         TYanit::Hayir,
         false,
         {u"Ücret tutarı, çırak"_s},
         u"Ücret tutarı, çırak/stajyer öğrencilere ait asgari ücret tutarından az olamaz. Yine de devam etmek istiyor "
         "musunuz ?"_s,
         u"grUcretler"_s},
    };
    for (const Durum &d : durumlar) {
        TKartDenetimGirdisi g = Saglam();
        d.degistir(g);
        QStringList sorulan;
        // Records the questions in the order asked and gives them all the row's one answer, so a
        // Hayir shows at which question the check stops.
        const TDenetimSonucu r = KartiDenetle(g, [&](const TDenetimMesaji &m) {
            sorulan << m.Metin;
            return d.yanit;
        });
        EXPECT_EQ(r.Izin, d.izin) << d.ad;
        // The loop below indexes sorular by the position in sorulan, so unequal sizes must end the
        // test here.
        ASSERT_EQ(sorulan.size(), d.sorular.size()) << d.ad << ": " << sorulan.join(u" | "_s).toStdString();
        for (int i = 0; i < sorulan.size(); ++i)
            EXPECT_TRUE(sorulan[i].startsWith(d.sorular[i])) << d.ad << ": " << sorulan[i].toStdString();
        if (!d.izin) {
            // A question answered Hayir becomes the Engel itself, so those rows expect the
            // question's full text.
            EXPECT_EQ(r.Engel.Metin, d.engel) << d.ad;
            EXPECT_EQ(r.Engel.Odak, d.odak) << d.ad;
            // errors are "KAYIT YAPILMADI !", but the wage grid's
            if (r.Engel.Tur == TDenetimMesaji::Hata) {
                EXPECT_EQ(r.Engel.Baslik, r.Engel.Odak == u"grUcretler"_s ? u"UYARI !"_s : u"KAYIT YAPILMADI !"_s)
                    << d.ad;
            }
        }
    }
}

TEST(KartDenetimi, TheMainWageAndTheLimits)
{
    TKartDenetimGirdisi g = Saglam();
    // The main wage is neither first nor ID 1, so it has to be found by its flag. 120 a day is
    // above 85.28, and the empty last row changes nothing.
    g.Ucretler = {{7, false, u"Aylık"_s, TL("50")}, {9, true, u"Günlük"_s, TL("120")}, {1, false, u"Aylık"_s, {}}};
    const TDenetimSonucu r = KartiDenetle(g, [](const TDenetimMesaji &) { return TYanit::Evet; });
    EXPECT_TRUE(r.Izin);
    EXPECT_EQ(r.AsilUcret, TL("120"));
    EXPECT_FALSE(r.Kucuk16);

    const TAsgariUcretler a = Saglam().Asgari;
    EXPECT_EQ(AsgariSinir(a, false, false, u"Günlük"_s, 2019), TL("85.28"));
    // This type shares the daily limit.
    EXPECT_EQ(AsgariSinir(a, false, false, u"Çocuk Sy."_s, 2019), TL("85.28"));
    EXPECT_EQ(AsgariSinir(a, false, false, u"Saatlik"_s, 2019), TL("11.37"));
    EXPECT_EQ(AsgariSinir(a, false, true, u"Aylık"_s, 2019), TL("2200"));
    // Without a type the apprentice's 1000 comes back undivided.
    EXPECT_EQ(AsgariSinir(a, true, false, QString(), 2019), TL("1000"));
    EXPECT_TRUE(Kucuk16Mi(QDate(2003, 3, 31), QDate(2019, 3, 1)));
    EXPECT_FALSE(Kucuk16Mi(QDate(2003, 3, 30), QDate(2019, 3, 1)));
    // A missing birth date counts as not under 16.
    EXPECT_FALSE(Kucuk16Mi(QDate(), QDate(2019, 3, 1)));
}

} // namespace
