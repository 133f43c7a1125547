/*
 * Checks which tax and social-security declarations are due in a given control month and which
 * period each one covers. The first two tests build obligation items in memory by setting their
 * fields and then put questions to them. The last test fills the firm, record and branch tables,
 * loads them through TFirmaMukellefiyetleri and asks the loaded items the same questions. A
 * control month asks about a period that has already ended, so January 2024 answers for December
 * 2023.
 */
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/Araclar_FirmaMukellefiyetleri.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDate>

#include <functional>

namespace {

using TSoru = std::function<TMukBeyanname(const TFirmaMukellefiyetBilgisi &)>;

// Builds an item without the database by writing its fields directly. The month is not checked
// here, which lets the tests pass 0 and 13. With no bits and no further flags the item files VAT
// monthly.
TFirmaMukellefiyetBilgisi Oge(int ay, quint32 bitler = 0, int yil = 2024)
{
    TFirmaMukellefiyetBilgisi o;
    o.fKontrolDonemi = ay;
    o.fYil = yil;
    o.fVeriler.fMukellefiyetler = TBeyannameMukellefiyetleri(bitler);
    return o;
}

QDateTime Gun(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// The last millisecond of the day. Period ends are compared for exact equality, so a value of
// 23:59:59 without the 999 would not match.
QDateTime GunSonu(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(23, 59, 59, 999));
}

// Each row asks one question of a fresh item for 2024. A set bit has two opposite meanings: for
// KDV and Form Bs it exempts the firm, while for KDV2, GMSI and the OTV returns it makes the
// return due. The period follows from the control month: monthly KDV2 in March covers 1 to 29
// February, and quarterly KDV2 in July covers April to June.
TEST(FirmaMukellefiyetleri, WhichDeclarationIsDueForWhichPeriod)
{
    const quint32 ucAylik = 1; // marker for the rows below: the quarterly flags are set
    struct Durum
    {
        const char *ad;
        TSoru soru;
        // The raw obligation mask, written as 1u << bm..., so bm values are bit positions and not
        // masks.
        quint32 bitler;
        quint32 secenek;
        int ay;
        bool beyanVar;
        // Rows that are not due leave both as {}, a null QDateTime, so the test also requires that
        // a return which is not due carries no period.
        QDateTime bas, bit;
    } const durumlar[] = {
        {"KDV monthly, January", &TFirmaMukellefiyetBilgisi::KDV, 0, 0, 1, true, Gun(2023, 12, 1),
         GunSonu(2023, 12, 31)},
        {"KDV quarterly, February", &TFirmaMukellefiyetBilgisi::KDV, 0, ucAylik, 2, false, {}, {}},
        {"KDV quarterly, April", &TFirmaMukellefiyetBilgisi::KDV, 0, ucAylik, 4, true, Gun(2024, 1, 1),
         GunSonu(2024, 3, 31)},
        {"KDV exempt", &TFirmaMukellefiyetBilgisi::KDV, 1u << bmKDV, 0, 5, false, {}, {}},
        {"KDV2 opt-in", &TFirmaMukellefiyetBilgisi::KDV2, 1u << bmKDV2, 0, 3, true, Gun(2024, 2, 1),
         GunSonu(2024, 2, 29)},
        {"KDV2 without opt-in", &TFirmaMukellefiyetBilgisi::KDV2, 0, 0, 3, false, {}, {}},
        {"KDV2 quarterly, July", &TFirmaMukellefiyetBilgisi::KDV2, 1u << bmKDV2, ucAylik, 7, true, Gun(2024, 4, 1),
         GunSonu(2024, 6, 30)},
        {"Muhtasar quarterly, October", &TFirmaMukellefiyetBilgisi::Muhtasar, 0, ucAylik, 10, true, Gun(2024, 7, 1),
         GunSonu(2024, 9, 30)},
        {"Muhtasar monthly, June", &TFirmaMukellefiyetBilgisi::Muhtasar, 0, 0, 6, true, Gun(2024, 5, 1),
         GunSonu(2024, 5, 31)},
        {"Gecici, February", &TFirmaMukellefiyetBilgisi::Gecici, 0, 0, 2, true, Gun(2023, 10, 1),
         GunSonu(2023, 12, 31)},
        {"Gecici, May", &TFirmaMukellefiyetBilgisi::Gecici, 0, 0, 5, true, Gun(2024, 1, 1), GunSonu(2024, 3, 31)},
        {"Gecici, March", &TFirmaMukellefiyetBilgisi::Gecici, 0, 0, 3, false, {}, {}},
        {"Gelir, March", &TFirmaMukellefiyetBilgisi::Gelir, 0, 0, 3, true, Gun(2023, 1, 1), GunSonu(2023, 12, 31)},
        {"Gelir, April", &TFirmaMukellefiyetBilgisi::Gelir, 0, 0, 4, false, {}, {}},
        {"GMSI opt-in, March", &TFirmaMukellefiyetBilgisi::GMSI, 1u << bmGMSI, 0, 3, true, Gun(2023, 1, 1),
         GunSonu(2023, 12, 31)},
        {"GMSI without opt-in", &TFirmaMukellefiyetBilgisi::GMSI, 0, 0, 3, false, {}, {}},
        {"Kurumlar, April", &TFirmaMukellefiyetBilgisi::Kurumlar, 0, 0, 4, true, Gun(2023, 1, 1),
         GunSonu(2023, 12, 31)},
        {"Kurumlar, March", &TFirmaMukellefiyetBilgisi::Kurumlar, 0, 0, 3, false, {}, {}},
        {"Form Ba", &TFirmaMukellefiyetBilgisi::FormBA, 0, 0, 8, true, Gun(2024, 7, 1), GunSonu(2024, 7, 31)},
        {"Form Bs exempt", &TFirmaMukellefiyetBilgisi::FormBS, 1u << bmFormBs, 0, 8, false, {}, {}},
        {"OTV1 opt-in", &TFirmaMukellefiyetBilgisi::OTV1, 1u << bmOTV1, 0, 9, true, Gun(2024, 8, 1),
         GunSonu(2024, 8, 31)},
        {"OTV6 without opt-in", &TFirmaMukellefiyetBilgisi::OTV6, 1u << bmOTV1, 0, 9, false, {}, {}},
        {"EDefter, April", &TFirmaMukellefiyetBilgisi::EDefter, 0, ucAylik, 4, true, Gun(2024, 1, 1),
         GunSonu(2024, 1, 31)},
        {"EDefter not kept", &TFirmaMukellefiyetBilgisi::EDefter, 0, 0, 4, false, {}, {}},
    };
    for (const Durum &d : durumlar) {
        TFirmaMukellefiyetBilgisi o = Oge(d.ay, d.bitler);
        // One marker switches all three quarterly flags together, so a row cannot mix a quarterly
        // VAT return with a monthly withholding return.
        o.fVeriler.fKDVUcAylik = o.fVeriler.fKDV2UcAylik = o.fVeriler.fMuhtasarUcAylik = d.secenek == ucAylik;
        // The same marker also turns on the e-ledger. Its period is still a single month: control
        // month 4 expects January, the first month of the quarter, and not January to March.
        o.fVeriler.fEDeftereTabi = d.secenek == ucAylik;
        // The std::function wraps a pointer to a const member function, so calling it with the
        // item runs that member on the item.
        const TMukBeyanname c = d.soru(o);
        EXPECT_EQ(c.BeyanVar, d.beyanVar) << d.ad;
        EXPECT_EQ(c.Donem.Baslangic, d.bas) << d.ad;
        EXPECT_EQ(c.Donem.Bitis, d.bit) << d.ad;
    }

    // An empty set: every exemption-type return is due (by month), no opt-in is.
    const TFirmaMukellefiyetBilgisi bos = Oge(4);
    // April is chosen because Kurumlar is due then and not in March. Gelir is left out of this
    // list, as the table shows it is not due in April.
    for (const TSoru &soru : {TSoru(&TFirmaMukellefiyetBilgisi::KDV), TSoru(&TFirmaMukellefiyetBilgisi::Muhtasar),
                              TSoru(&TFirmaMukellefiyetBilgisi::Kurumlar), TSoru(&TFirmaMukellefiyetBilgisi::FormBA),
                              TSoru(&TFirmaMukellefiyetBilgisi::FormBS)})
        EXPECT_TRUE(soru(bos).BeyanVar);
    for (const TSoru &soru : {TSoru(&TFirmaMukellefiyetBilgisi::KDV2), TSoru(&TFirmaMukellefiyetBilgisi::GMSI),
                              TSoru(&TFirmaMukellefiyetBilgisi::OTV2B), TSoru(&TFirmaMukellefiyetBilgisi::OTV3A),
                              TSoru(&TFirmaMukellefiyetBilgisi::OTV3B), TSoru(&TFirmaMukellefiyetBilgisi::OTV3C),
                              TSoru(&TFirmaMukellefiyetBilgisi::OTV4), TSoru(&TFirmaMukellefiyetBilgisi::OTV6)})
        EXPECT_FALSE(soru(bos).BeyanVar);
    // The same question of the same month in another year (the periods of one month are kept between questions).
    EXPECT_EQ(Oge(6, 0, 2023).KDV().Donem.Baslangic, Gun(2023, 5, 1));
    // This asks for the same month straight after the 2023 item. If the kept period were found by
    // month alone, the answer would end on 31 May 2023.
    EXPECT_EQ(Oge(6, 0, 2024).KDV().Donem.Bitis, GunSonu(2024, 5, 31));
    // A new item (no data yet) files the withholding return quarterly.
    EXPECT_TRUE(TFirmaMukellefiyetBilgisi().Veriler().MuhtasarUcAylik());
}

// The period is 1 to 31 May 2024 and both ends count. Closing on 1 May or opening on 31 May still
// leaves VAT due, while closing on 30 April or opening on 1 June does not.
TEST(FirmaMukellefiyetleri, OpeningClosingAndSocialSecurityDates)
{
    struct Durum
    {
        const char *ad;
        QDate acilis, kapanis, sgkAcilis, sgkKapanis;
        bool kdv, eBildirge;
    } const durumlar[] = {
        // Control month 6: VAT for May 2024.
        {"no dates", {}, {}, {}, {}, true, false},
        {"closed before the period", {}, QDate(2024, 4, 30), {}, {}, false, false},
        {"closed on its first day", {}, QDate(2024, 5, 1), {}, {}, true, false},
        {"opened on its last day", QDate(2024, 5, 31), {}, {}, {}, true, false},
        {"opened after it", QDate(2024, 6, 1), {}, {}, {}, false, false},
        {"zero dates count as unset", SifirTarih(), SifirTarih(), {}, {}, true, false},
        {"registered in the period", {}, {}, QDate(2024, 5, 20), {}, true, true},
        {"registered later", {}, {}, QDate(2024, 6, 2), {}, true, false},
        {"deregistered before", {}, {}, QDate(2020, 1, 1), QDate(2024, 4, 30), true, false},
        // The business dates do not matter for the social-security declaration.
        {"deregistered later, business closed", {}, QDate(2024, 1, 1), {}, QDate(2024, 12, 31), false, true},
    };
    for (const Durum &d : durumlar) {
        TFirmaMukellefiyetBilgisi o = Oge(6);
        o.fVeriler.fAcilisTarihi = d.acilis;
        o.fVeriler.fKapanisTarihi = d.kapanis;
        o.fVeriler.fSGKAcilisTarihi = d.sgkAcilis;
        o.fVeriler.fSGKKapanisTarihi = d.sgkKapanis;
        EXPECT_EQ(o.KDV().BeyanVar, d.kdv) << d.ad;
        const TMukBeyanname e = o.EBildirge();
        EXPECT_EQ(e.BeyanVar, d.eBildirge) << d.ad;
        // The period is filled in as soon as either social-security date is set, even if nothing
        // is due. "registered later" expects no declaration but still a start of 1 May; with
        // neither date set the start is invalid.
        if (TarihDoluMu(d.sgkAcilis) || TarihDoluMu(d.sgkKapanis))
            EXPECT_EQ(e.Donem.Baslangic, Gun(2024, 5, 1)) << d.ad;
        else
            EXPECT_FALSE(e.Donem.Baslangic.isValid()) << d.ad;
    }

    // A control month outside 1-12: today.
    const QDateTime once = QDateTime::currentDateTime();
    // The result is held between two clock readings, since the exact moment of the call cannot be
    // known.
    const QDateTime k = Oge(13).KontrolTarihi();
    EXPECT_GE(k, once);
    EXPECT_LE(k, QDateTime::currentDateTime());
    EXPECT_EQ(Oge(0).KontrolTarihi().date(), QDate::currentDate());
}

// Adds nothing to FirmaTesti. It needs its own name because googletest does not allow TEST and
// TEST_F to share one suite name.
class MukellefiyetVeritabaniTesti : public FirmaTesti
{
};

TEST_F(MukellefiyetVeritabaniTesti, ObligationsLoadForFirmsAndBranches)
{
    for (const char *satir : {
             "INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F1', 'Bir Ltd')",
             "INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F2', 'Kayıtsız')",
             "INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F3', 'Adsız')",
             "INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2023, 'F1', 'Bir Ltd eski')",
             "INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2023, 'F4', 'Devredilmemiş')",
             // A company with only its title, filing VAT quarterly and withholding monthly, no Form Bs.
             "INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, KDV_BEYANNAMESI, MUHTASAR_BEYANNAME,"
             " SIRKET, BEYANNAME_MUKELLEFIYETLER, ISE_BASLAMA_TARIHI, EDEFTER_TABI)"
             " VALUES (2024, 'F1', 'Bir Ltd', 1, 1, 1, 64, '2010-01-01', 1)",
             "INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_MUKELLEFIYETLER)"
             " VALUES (2023, 'F1', 'Bir Ltd', 1)",
             // A record that names nobody counts as none.
             "INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BEYANNAME_MUKELLEFIYETLER) VALUES (2024, 'F3', 1)",
             "INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, BEYANNAME_MUKELLEFIYETLER)"
             " VALUES (2023, 'F4', 'Dört', 1)",
             "INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, ACILIS_TARIHI, KAPANIS_TARIHI)"
             " VALUES (2024, 'F1', 'ŞB1', '2023-02-01', '2023-12-20')",
             "INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SSK_ISE_BAS_TARIHI)"
             " VALUES (2024, 'F1', 'ŞB2', '2024-01-10')",
         })
        Calistir(satir);

    // The empty firm code loads all the firms; the Hazirla call further down passes "F2" and gets
    // that one alone.
    TFirmaMukellefiyetleri m(2024, 4, QString(), true);
    // Codes are found regardless of case, and both "merkez" and an empty branch code lead to the
    // firm's head office item.
    TFirmaMukellefiyetBilgisi *f1 = m.Firma("f1", "merkez");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->FirmaAdi(), "Bir Ltd");
    EXPECT_EQ(f1->Yil(), 2024);
    EXPECT_TRUE(f1->Veriler().KurumlarMukellefi());
    EXPECT_TRUE(f1->Veriler().KDVUcAylik());
    // Both filing columns hold 1 for F1 but read in opposite ways: 1 in KDV_BEYANNAMESI means
    // quarterly, 1 in MUHTASAR_BEYANNAME means monthly.
    EXPECT_FALSE(f1->Veriler().MuhtasarUcAylik());
    EXPECT_TRUE(f1->KDV().BeyanVar);
    EXPECT_EQ(f1->KDV().Donem.Baslangic, Gun(2024, 1, 1));
    EXPECT_FALSE(f1->FormBS().BeyanVar);
    EXPECT_TRUE(f1->EDefter().BeyanVar);
    EXPECT_EQ(m.Firma("F1", ""), f1);

    // Branches carry their own dates and the firm's obligations.
    TFirmaMukellefiyetBilgisi *sb1 = m.Firma("F1", "şb1");
    ASSERT_NE(sb1, nullptr);
    EXPECT_FALSE(sb1->KDV().BeyanVar); // closed before January, the quarter's start
    EXPECT_TRUE(sb1->Veriler().KDVUcAylik());
    TFirmaMukellefiyetBilgisi *sb2 = m.Firma("F1", "ŞB2");
    ASSERT_NE(sb2, nullptr);
    // Registered on 10 January 2024, so already registered in the period that control month 4 asks
    // about.
    EXPECT_TRUE(sb2->EBildirge().BeyanVar);

    // No firm record, or one naming nobody: everything of the exemption kind is due.
    for (const char *kod : {"F2", "F3"}) {
        TFirmaMukellefiyetBilgisi *o = m.Firma(kod, "MERKEZ");
        ASSERT_NE(o, nullptr) << kod;
        // F3's record does hold a mask of 1, which would exempt it from VAT as it does F4 below.
        // Because the record names nobody, its mask is dropped and reads as 0.
        EXPECT_EQ(o->Veriler().Mukellefiyetler().Bitler(), 0u) << kod;
        EXPECT_TRUE(o->KDV().BeyanVar) << kod;
    }
    // A firm only in the previous year is answered from that year, for this year's control month.
    TFirmaMukellefiyetBilgisi *f4 = m.Firma("F4", "");
    ASSERT_NE(f4, nullptr);
    // The item keeps the year of the record it came from, while its periods are worked out from
    // the 2024 control month.
    EXPECT_EQ(f4->Yil(), 2023);
    EXPECT_FALSE(f4->KDV().BeyanVar);
    EXPECT_TRUE(f4->Muhtasar().BeyanVar);
    // F4's record leaves the withholding column unset, which means quarterly filing: control month
    // 4 gives a start of 1 January, where monthly filing would give 1 March.
    EXPECT_EQ(f4->Muhtasar().Donem.Baslangic, Gun(2024, 1, 1));
    // The head offices of F1, F2, F3 and F4 plus the two branches of F1. The 2023 row of F1 adds
    // no item, because the firm is already listed in 2024.
    EXPECT_EQ(m.Count(), 6);
    // An unknown firm or branch gives a null pointer, so callers must check before using the
    // result.
    EXPECT_EQ(m.Firma("F9", ""), nullptr);
    EXPECT_EQ(m.Firma("F1", "YOK"), nullptr);

    // One firm only.
    m.Hazirla(2024, 3, "F2");
    // Loading again replaces the earlier list instead of adding to it. The item pointers taken
    // above are not used after this point.
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.Items(0)->FirmaKodu(), "F2");
    EXPECT_EQ(m.Items(0)->KontrolDonemi(), 3);
}

} // namespace
