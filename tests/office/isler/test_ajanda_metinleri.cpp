// The agenda's texts and rules without a database: who sees an event, the recurrence descriptions, the reminder
// times and the recurrence text we store.
#include "office/isler/Ajanda.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TAjandaEtkinligi etkinlik(const QString &kullanici, const QString &takvim)
{
    TAjandaEtkinligi e;
    e.KullaniciKodu = kullanici;
    e.KullaniciGrubu = takvim;
    e.Baslangic = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    e.Bitis = e.Baslangic.addSecs(3600);
    return e;
}

TEST(AjandaGorunurlugu, PersonalEventsStayWithTheirUserAndGroupsShowToTheirMembers)
{
    const QStringList aliGruplari{u"Muhasebe"_s};
    const struct
    {
        const char *Kullanici, *Takvim, *Secim;
        bool Gorunur;
    } durumlar[] = {
        // another user's personal event, under every choice
        {"ayse", "", "", false},
        {"ayse", "", "Tüm Etkinlikler", false},
        {"ayse", "Kişisel Takvim", "Kişisel Takvim", false},
        {"ayse", "kişisel takvim", "Tüm Etkinlikler", false},
        // his own, by any letter case of the user code and of the calendar's name
        {"ALİ", "", "Tüm Etkinlikler", true},
        {"ali", "KİŞİSEL TAKVİM", "Kişisel Takvim", true},
        {"ali", "", "Muhasebe", false},
        // a group event, whoever entered it, to its members only
        {"ayse", "MUHASEBE", "", true},
        {"ayse", "Muhasebe", "Tüm Etkinlikler", true},
        {"ayse", "Muhasebe", "muhasebe", true},
        {"ayse", "Muhasebe", "Kişisel Takvim", false},
        {"ayse", "Yönetim", "Tüm Etkinlikler", false},
        {"ayse", "Yönetim", "Yönetim", false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(AjandadaGorunur(etkinlik(QString::fromUtf8(d.Kullanici), QString::fromUtf8(d.Takvim)), u"ali"_s,
                                  aliGruplari, QString::fromUtf8(d.Secim)),
                  d.Gorunur)
            << d.Kullanici << " / " << d.Takvim << " / " << d.Secim;
}

TEST(AjandaMetinleri, DayNumbersTakeTheirSuffixes)
{
    const std::pair<int, const char *> gunler[] = {{1, "'nci"},  {3, "'ncü"},  {6, "'ncı"}, {9, "'ncu"},
                                                   {10, "'ncu"}, {20, "'nci"}, {30, "'ncu"}, {4, "'ncü"},
                                                   {2, "'nci"},  {16, "'ncı"}, {29, "'ncu"}};
    for (const auto &[gun, sonek] : gunler)
        EXPECT_EQ(GunSoneki(gun), QString::fromUtf8(sonek)) << gun;
}

TEST(AjandaMetinleri, RecurrencePatternsReadAsTurkishSentences)
{
    const QDateTime bas(QDate(2026, 3, 2), QTime(9, 0)), bit(QDate(2026, 3, 2), QTime(10, 30));
    const QString saat = u" 09:00 - 10:30 saatleri arasında"_s;
    TTekrarlama haftalik;
    haftalik.Tur = ttHaftalik;
    haftalik.Gunler = {5, 1, 3};
    TTekrarlama ikiHaftada = haftalik;
    ikiHaftada.Periyot = 2;
    ikiHaftada.Gunler = {2, 7};
    TTekrarlama haftaIci;
    haftaIci.GunTuru = gtHaftaIci;
    TTekrarlama ucGunde;
    ucGunde.Periyot = 3;
    TTekrarlama ayinGunu;
    ayinGunu.Tur = ttAylik;
    ayinGunu.GunNo = 6;
    TTekrarlama ikiAydaGunu = ayinGunu;
    ikiAydaGunu.Periyot = 2;
    ikiAydaGunu.GunNo = 20;
    TTekrarlama ayinSonCumasi;
    ayinSonCumasi.Tur = ttAylik;
    ayinSonCumasi.GunTuru = gtGun;
    ayinSonCumasi.HaftaGunu = 5;
    ayinSonCumasi.GunNo = 5;
    TTekrarlama ucAydaHaftaSonu = ayinSonCumasi;
    ucAydaHaftaSonu.Periyot = 3;
    ucAydaHaftaSonu.GunTuru = gtHaftaSonu;
    ucAydaHaftaSonu.GunNo = 2;
    TTekrarlama yillik;
    yillik.Tur = ttYillik;
    yillik.Ay = 4;
    yillik.GunNo = 23;
    TTekrarlama yillikGun = yillik;
    yillikGun.GunTuru = gtHaftaIci;
    yillikGun.GunNo = 1;
    const std::pair<TTekrarlama, QString> durumlar[] = {
        {haftalik, u"her Pazartesi, Çarşamba ve Cuma günü"_s},
        {ikiHaftada, u"her 2 haftada bir Pazar ve Salı günü"_s},
        {TTekrarlama(), u"her gün"_s},
        {haftaIci, u"hafta içi hergün"_s},
        {ucGunde, u"her 3 günde bir"_s},
        {ayinGunu, u"her ayın 6'ncı günü"_s},
        {ikiAydaGunu, u"her 2 ayda bir 20'nci günde "_s},
        {ayinSonCumasi, u"her ayın son Cuma günü"_s},
        {ucAydaHaftaSonu, u"her 3 ayda bir, ayın ikinci hafta sonu günü"_s},
        {yillik, u"her 23 Nisan"_s},
        {yillikGun, u"her Nisan ayının ilk hafta içi günü"_s},
    };
    for (const auto &[t, beklenen] : durumlar)
        EXPECT_EQ(TekrarlamaAciklamasi(t, bas, bit, false, false), beklenen + saat) << beklenen.toStdString();
}

TEST(AjandaMetinleri, TheRangedDescriptionNamesTheStartAndTheEnd)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QDate gun(2026, 3, 2);
    // an all-day event of one day has no time text: two blanks before the end
    const QDateTime bas(gun, QTime(0, 0));
    TTekrarlama t;
    EXPECT_EQ(TekrarlamaAciklamasi(t, bas, bas.addDays(1), true, true),
              tr.toString(gun, QLocale::LongFormat) + u" tarihinden itibaren her gün  tekrarlanacak."_s);
    // three occurrences end on the third day; an end date is named as it is
    t.Adet = 3;
    const QDateTime saat9(gun, QTime(9, 0));
    EXPECT_EQ(TekrarlamaAciklamasi(t, saat9, saat9.addSecs(1800), false, true),
              tr.toString(gun, QLocale::LongFormat) + u" tarihinden itibaren "_s +
                  tr.toString(gun.addDays(2), QLocale::LongFormat) +
                  u" tarihine kadar her gün 09:00 - 09:30 saatleri arasında tekrarlanacak."_s);
    t.Adet = -1;
    t.Bitis = QDate(2026, 6, 30);
    EXPECT_TRUE(TekrarlamaAciklamasi(t, saat9, saat9.addSecs(1800), false, true)
                    .contains(tr.toString(t.Bitis, QLocale::LongFormat) + u" tarihine kadar "_s));
    // a pattern of a day or more says its length
    EXPECT_EQ(AjandaZamanMetni(saat9, saat9.addSecs(26 * 3600 + 15 * 60), false),
              u"09:00 - 1 gün 2 saat 15 dakika saatleri arasında"_s);
    // an event that does not recur has no description
    TAjandaEtkinligi e;
    e.Baslangic = saat9;
    e.Bitis = saat9.addSecs(60);
    EXPECT_EQ(TekrarlamaAciklamasi(e, true), QString());
}

TEST(AjandaMetinleri, ReminderTimes)
{
    EXPECT_EQ(HatirlatmaZamanMetni(hzSimdi, hbDakika, 0), u"Şimdi"_s);
    EXPECT_EQ(HatirlatmaZamanMetni(hzGecmis, hbSaat, 3), u"3 saat geçmiş"_s);
    EXPECT_EQ(HatirlatmaZamanMetni(hzGelecek, hbGun, 2), u"2 gün"_s);
    const QDateTime simdi(QDate(2026, 3, 2), QTime(9, 0));
    EXPECT_EQ(HatirlatmaZamanMetni(simdi.addSecs(15 * 60), simdi), u"15 dakika"_s);
    EXPECT_EQ(HatirlatmaZamanMetni(simdi.addDays(-14), simdi), u"2 hafta geçmiş"_s);
    EXPECT_EQ(HatirlatmaZamanMetni(simdi.addSecs(20), simdi), u"Şimdi"_s);
}

TEST(AjandaTekrari, WhatWeStoreReadsBackAndExpands)
{
    TTekrarlama haftalik;
    haftalik.Tur = ttHaftalik;
    haftalik.Gunler = {1, 3, 5};
    haftalik.Adet = 4;
    EXPECT_EQ(haftalik.RRule(), u"RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=4"_s);
    TTekrarlama aylik;
    aylik.Tur = ttAylik;
    aylik.Periyot = 2;
    aylik.GunTuru = gtGun;
    aylik.HaftaGunu = 5;
    aylik.GunNo = 5;
    aylik.Bitis = QDate(2026, 12, 31);
    TTekrarlama yillik;
    yillik.Tur = ttYillik;
    yillik.Ay = 10;
    yillik.GunNo = 29;
    for (const TTekrarlama &t : {haftalik, aylik, yillik}) {
        TTekrarlama okunan;
        ASSERT_TRUE(TTekrarlama::Oku(t.RRule(), okunan)) << t.RRule().toStdString();
        EXPECT_EQ(okunan.RRule(), t.RRule());
    }

    TAjandaEtkinligi e;
    e.Baslangic = QDateTime(QDate(2026, 3, 2), QTime(9, 0)); // a Monday
    e.Bitis = e.Baslangic.addSecs(3600);
    e.TekrarlamaBilgisi = haftalik.RRule();
    const QList<QDateTime> hepsi = TekrarBaslangiclari(e, QDateTime(QDate(2026, 1, 1), QTime()),
                                                       QDateTime(QDate(2027, 1, 1), QTime()));
    ASSERT_EQ(hepsi.size(), 4);
    EXPECT_EQ(hepsi[3], QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
    // only what the range holds
    EXPECT_EQ(TekrarBaslangiclari(e, QDateTime(QDate(2026, 3, 4), QTime(10, 0)),
                                  QDateTime(QDate(2026, 3, 7), QTime()))
                  .size(),
              1);

    aylik.Bitis = QDate();
    e.TekrarlamaBilgisi = aylik.RRule();
    const QList<QDateTime> cumalar = TekrarBaslangiclari(e, QDateTime(QDate(2026, 3, 1), QTime()),
                                                         QDateTime(QDate(2026, 8, 1), QTime()));
    ASSERT_EQ(cumalar.size(), 3);
    EXPECT_EQ(cumalar[0].date(), QDate(2026, 3, 27));
    EXPECT_EQ(cumalar[1].date(), QDate(2026, 5, 29));
}

TEST(AjandaTekrari, AForeignRecurrenceIsKeptAndShowsAtItsOwnStart)
{
    TAjandaEtkinligi e;
    e.Baslangic = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    e.Bitis = e.Baslangic.addSecs(3600);
    for (const char *metin : {"<RecurrenceInfo Type=\"Weekly\"/>", "RRULE:FREQ=SOMETIMES", "\x01\x02\x07"}) {
        e.TekrarlamaBilgisi = QString::fromLatin1(metin);
        EXPECT_TRUE(e.YabanciTekrarlama()) << metin;
        EXPECT_EQ(TekrarlamaAciklamasi(e, false), QString());
        EXPECT_EQ(TekrarBaslangiclari(e, QDateTime(QDate(2026, 1, 1), QTime()),
                                      QDateTime(QDate(2027, 1, 1), QTime())),
                  QList<QDateTime>{e.Baslangic});
    }
}

} // namespace
