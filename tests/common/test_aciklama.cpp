#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"

#include <gtest/gtest.h>

TEST(GelismisAciklama, SplitsDateNumberAndText)
{
    struct Durum
    {
        const char *Metin;
        QDate Tarih;
        const char *EvrakNo;
        const char *Aciklama;
    };
    const QDate sifir = SifirTarih();
    const Durum durumlar[] = {
        {"15/03/2019*F-123*Kırtasiye", QDate(2019, 3, 15), "F-123", "Kırtasiye"},
        {" 15.03.2019 * F-123 * Kırtasiye * fazlası", QDate(2019, 3, 15), "F-123", "Kırtasiye"},
        {"15/03/2019*Kırtasiye", QDate(2019, 3, 15), "önceki", "Kırtasiye"},
        {"F-123*Kırtasiye", sifir, "F-123", "Kırtasiye"},
        // A period stays in front of the text.
        {"03/2019*Kira", sifir, "03/2019", "03/2019 * Kira"},
        // A first piece that is no date leaves the date empty; one that looks like a date but is none gives the
        // zero date.
        {"A-7*B-8*Kira", sifir, "B-8", "Kira"},
        {"15.00.2019*Kira", sifir, "önceki", "Kira"},
        {"31.02.2019*Kira", QDate(2019, 2, 28), "önceki", "Kira"},
        {"*F-9*Kira", sifir, "F-9", "Kira"},
        {"Yalnız metin", sifir, "önceki", "Yalnız metin"},
        {"", sifir, "önceki", "önceki metin"},
    };
    for (const Durum &d : durumlar) {
        TGelismisAciklama a{QDate(2000, 1, 1), "önceki", "önceki metin"};
        GelismisAciklamaAyristir(QString::fromUtf8(d.Metin), a);
        EXPECT_EQ(a.Tarih, d.Tarih) << d.Metin;
        EXPECT_EQ(a.EvrakNo, QString::fromUtf8(d.EvrakNo)) << d.Metin;
        EXPECT_EQ(a.Aciklama, QString::fromUtf8(d.Aciklama)) << d.Metin;
    }
}

TEST(GelismisAciklama, TakesTheChequeNumberAndDueDateOutOfTheText)
{
    struct Durum
    {
        const char *Metin;
        const char *CekNo;
        QDate Vade;
        const char *Aciklama;
    };
    const QDate sifir = SifirTarih();
    const Durum durumlar[] = {
        {"Çek no 123456 vade 15.03.19", "123456", QDate(2019, 3, 15), "Çek no vade"},
        {"Senet(555)-vade:01/06/2021", "555", sifir, "Senet vade:01/06/2021"},
        {"Senet 555 vade 01/06/2021", "555", QDate(2021, 6, 1), "Senet vade"},
        // The later number wins; one separator is no date.
        {"Çek 11 22 15.03", "22", sifir, "Çek 15.03"},
        // A year of 0 is the working year, a month of 0 no date at all, an impossible day the zero date.
        {"vade 01.06.00", "", QDate(2020, 6, 1), "vade"},
        {"vade 01.00.20", "", sifir, "vade"},
        {"vade 31.02.20", "", sifir, "vade"},
        {"", "", sifir, ""},
    };
    for (const Durum &d : durumlar) {
        TCekAciklamasi c;
        c.Vade = QDate(2000, 1, 1);
        CekAciklamasiAyristir(QString::fromUtf8(d.Metin), c, 2020);
        EXPECT_EQ(c.CekNo, QString::fromUtf8(d.CekNo)) << d.Metin;
        EXPECT_EQ(c.Vade, d.Vade) << d.Metin;
        EXPECT_EQ(c.Aciklama, QString::fromUtf8(d.Aciklama)) << d.Metin;
    }
}

TEST(GelismisAciklama, JoinsDateNumberAndTextAndReadsThemBack)
{
    struct Durum
    {
        QDate Tarih;
        const char *EvrakNo, *Aciklama, *Gelen, *Sonuc;
    };
    const Durum durumlar[] = {
        {QDate(), "12", "T", "", "*12*T"},
        {QDate(2019, 3, 5), "12", "T", "", "05/03/2019*12*T"},
        {QDate(2019, 3, 5), "", "Kira", "", "05/03/2019*Kira"},
        {QDate(2019, 3, 5), "12", "", "", "05/03/2019*12"},
        // An already extended text of the same date is not doubled.
        {QDate(2019, 3, 5), "", "05/03/2019*A-1*Kira", "", "05/03/2019*A-1*Kira"},
        // Without a date what came stays in front.
        {QDate(), "12", "T", "önce*", "önce*12*T"},
        {SifirTarih(), "", "", "önce", "önce"},
    };
    for (const Durum &d : durumlar) {
        QString sonuc = QString::fromUtf8(d.Gelen);
        GelismisAciklamaOlustur(QString::fromUtf8(d.EvrakNo), QString::fromUtf8(d.Aciklama), sonuc, d.Tarih);
        EXPECT_EQ(sonuc, QString::fromUtf8(d.Sonuc)) << d.Sonuc;
    }
    TGelismisAciklama a;
    QString sonuc;
    GelismisAciklamaOlustur(QStringLiteral("A-123"), QStringLiteral("Kira bedeli"), sonuc, QDate(2019, 3, 5));
    GelismisAciklamaAyristir(sonuc, a);
    EXPECT_EQ(a.Tarih, QDate(2019, 3, 5));
    EXPECT_EQ(a.EvrakNo, QStringLiteral("A-123"));
    EXPECT_EQ(a.Aciklama, QStringLiteral("Kira bedeli"));
}
