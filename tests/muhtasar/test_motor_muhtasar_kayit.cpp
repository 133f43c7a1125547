// Withholding records on the real schema: the save of a record with its voucher through the real posting service
// into the ledger and the single-entry book, the two landing together or not at all, a changed date, delete with
// the voucher, the period lock, and the rates and account codes of a kind.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "firms/firma/Araclar.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

namespace {

// Whole lira times Olcek, plus 100 raw units for each kuruş, so the amount is built from integers
// with no floating-point rounding. TL(120, 55) is 120 * Olcek + 5500.
Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

const QString kTC = QStringLiteral("12345678901");

// Fixture for all the tests here. Each one starts with firm L1 selected for March 2024, and the
// definitions below decide which accounts and rates a kind and branch get. Tests that need the
// single-entry book switch to I1 themselves.
class MuhtasarKayitTesti : public TamVeritabaniTesti
{
protected:
    // The base SetUp has to run first, because everything after it selects a firm or writes rows.
    // The two firms differ in their module column, L1 having MODUL_MUHASEBE and I1 MODUL_ISLETME,
    // and their records end up in the ledger tables and the single-entry tables respectively.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("L1", 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2024, 'L1', 'Defter Ltd', 1)");
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES "
                 "(2024, 'I1', 'İşletme Ltd', 1)");
        // BURO_ENTEGRE_NO starts at 0 and moves up by one for a posted record. The tests compare
        // it before and after a save rather than expecting a fixed number.
        for (const char *f : {"L1", "I1"})
            Calistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES "
                                    "(2024, '%1', 0)")
                         .arg(QString::fromLatin1(f)));
        // These are the accounts that the definitions below name, with their parents. The expected
        // voucher lines in the tests use the leaf codes.
        for (const char *kod : {"770", "770.01", "191", "191.01", "320", "320.01", "360", "360.01", "360.02", "361",
                                "361.01", "361.02", "361.03"})
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                    "(2024, 'L1', '%1', 'HESAP %1')")
                         .arg(QString::fromLatin1(kod)));
        Calistir(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                                "KDV) VALUES (2024, 'I1', 'HİZMET', 'HİZMET ALIMLARI', %1, 18)")
                     .arg(int(ihgGider)));
        // MERKEZ of kind 22 is the complete case, with a VAT account and both rates. A gross of
        // 1000 then gives 200 withholding and 180 VAT.
        Tanim("L1", 22, "MERKEZ", "770.01", "191.01", "320.01", "360.01", 20, 18);
        // S2 has the same rates as MERKEZ but no VAT account, so a record with VAT in this branch
        // cannot be posted. The refusal test relies on it, and the test that applies rates to all
        // firms relies on its 20 and 18 staying as they are.
        Tanim("L1", 22, "S2", "770.01", "", "320.01", "360.01", 20, 18);
        Tanim("L1", 41, "MERKEZ", "770.01", "", "320.01", "360.01", 20, 0);
        // The wage kinds have zero rates, because their deductions are typed into the record and
        // not worked out from the gross.
        Tanim("L1", 11, "MERKEZ", "770.01", "", "320.01", "360.01", 0, 0);
        Tanim("L1", 12, "MERKEZ", "770.01", "", "320.01", "360.01", 0, 0);
        // Tanim does not fill the stamp tax, employer share and premium accounts, so they are
        // added here. They must match the 360.02 and 361.xx codes in the expected lines.
        Calistir("UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_DAMGA_VERGISI='360.02', "
                 "HESAP_KODU_SSK_ISVEREN='361.01', HESAP_KODU_ISSIZLIK_ISV='361.02', HESAP_KODU_SSK_PRIMI='361.03' "
                 "WHERE ALAN_NO IN (11, 12)");
        Tanim("I1", 22, "MERKEZ", "HİZMET", "", "", "", 20, 18);
    }

    // Inserts one definition row for a firm, kind and branch in 2024. The arguments are bound by
    // position: the first two arg calls fill %1 and %2, the call with five strings fills %3 to %7
    // in one pass, and the rates fill %8 and %9. A new column must keep this order.
    void Tanim(const char *firma, int alan, const char *sube, const char *brut, const char *kdv, const char *net,
               const char *stopaj, double oranStopaj, double oranKdv)
    {
        Calistir(
            QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, "
                           "HESAP_KODU_BRUT, HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, "
                           "ORAN_KDV) VALUES (2024, '%1', %2, '%3', '%4', '%5', '%6', '%7', %8, %9)")
                .arg(QString::fromLatin1(firma))
                .arg(alan)
                .arg(QString::fromUtf8(sube), QString::fromUtf8(brut), QString::fromUtf8(kdv), QString::fromUtf8(net),
                     QString::fromUtf8(stopaj))
                .arg(oranStopaj)
                .arg(oranKdv));
    }

    // A record as the dialog fills it from the gross at the kind's rates.
    static TMuhtasarKaydi Kayit(qint32 alan, qint64 brut, const QDate &tarih = QDate(2024, 3, 15),
                                const QString &sube = QStringLiteral("MERKEZ"))
    {
        TMuhtasarKaydi k;
        k.AlanNo = alan;
        k.Tarih = tarih;
        k.SubeKodu = sube;
        // Lower case on purpose: the tests expect the stored number to read A-1, which shows that
        // the save turns it into capitals.
        k.BelgeNo = QStringLiteral("a-1");
        k.StopajSahibiKodu = kTC;
        k.BelgeTuru = VarsayilanBelgeTuru(alan);
        TMuhtasarTanimlari t;
        // The rates come from the definitions of the selected firm, so FirmaSec must be called
        // before Kayit when a test changes firms.
        MuhtasarTanimlariAl(alan, sube, 2024, QString(), t);
        k.Tutarlar.Brut = TL(brut);
        // Fills the remaining amounts from the gross. For kind 22 in MERKEZ, 1000 gives
        // withholding 200, VAT 180 and net 800. For a wage kind the deductions are still missing
        // here, so the caller sets them and runs NetHesapla again.
        BruttenHesapla(alan, 2024, t.Oranlar, false, MuhtasarAlanSeti(alan, t.Oranlar.KDV), k.Tutarlar);
        return k;
    }

    // The ledger lines of a number as "code debit credit", by code.
    QStringList Satirlari(Currency entegreNo)
    {
        // The integration number is held as a Currency, so its raw value is divided by Olcek to
        // get the whole number for the query. Sorting by debit within an account fixes the order
        // when one account has several lines, such as 770.01 with 20, 155 and 1000.
        QStringList l;
        for (const auto &r : Satirlar(QStringLiteral("SELECT TRIM(HESAP_KODU), BORC, ALACAK FROM PEL_MUH_FIS WHERE "
                                                     "ENTEGRE_KODU=%1 ORDER BY HESAP_KODU, BORC")
                                          .arg(entegreNo.Ham() / Currency::Olcek),
                                      true))
            l << QStringLiteral("%1 %2 %3")
                     .arg(r[0].toString())
                     .arg(r[1].value<Currency>().Ondalik(), 0, 'f', 2)
                     .arg(r[2].value<Currency>().Ondalik(), 0, 'f', 2);
        return l;
    }
    int Say(const QString &sql) { return Tek(sql, true).toInt(); }
};

// Each case saves a new record into the same database and reads back the lines under its own
// integration number, so earlier cases do not disturb later ones. Besides the exact lines, the
// test checks that debit equals credit.
TEST_F(MuhtasarKayitTesti, KayitlarinFisleriDefteriBakiyesiyle)
{
    const struct
    {
        const char *ad;
        qint32 alan;
        const char *sube;
        // the wage amounts typed (kinds 11 to 19), kuruş
        qint64 prim, vergi, damga, isveren, issizlik;
        // Expected lines in the format of Satirlari. In the first case the 320.01 credit is net
        // plus VAT, 800 + 180 = 980, so 1180 stands on both sides. With wages it is 1000 - 150 -
        // 80 - 7.59 = 762.41. Employer shares leave that net alone and add matching pairs: 155 and
        // 20 debited to 770.01, and credited to 361.01 and 361.02.
        QStringList satirlar;
    } durumlar[] = {
        {"22 with a VAT account",
         22,
         "MERKEZ",
         0,
         0,
         0,
         0,
         0,
         {"191.01 180.00 0.00", "320.01 0.00 980.00", "360.01 0.00 200.00", "770.01 1000.00 0.00"}},
        {"41 without VAT",
         41,
         "MERKEZ",
         0,
         0,
         0,
         0,
         0,
         {"320.01 0.00 800.00", "360.01 0.00 200.00", "770.01 1000.00 0.00"}},
        {"12 without employer shares",
         12,
         "MERKEZ",
         15000,
         8000,
         759,
         0,
         0,
         {"320.01 0.00 762.41", "360.01 0.00 80.00", "360.02 0.00 7.59", "361.03 0.00 150.00", "770.01 1000.00 0.00"}},
        {"12 with employer shares",
         12,
         "MERKEZ",
         15000,
         8000,
         759,
         15500,
         2000,
         {"320.01 0.00 762.41", "360.01 0.00 80.00", "360.02 0.00 7.59", "361.01 0.00 155.00", "361.02 0.00 20.00",
          "361.03 0.00 150.00", "770.01 20.00 0.00", "770.01 155.00 0.00", "770.01 1000.00 0.00"}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        MesajKaydedici mesajlar;
        TMuhtasarKaydi k = Kayit(d.alan, 1000, QDate(2024, 3, 15), QString::fromLatin1(d.sube));
        // Kayit worked out the net before these deductions were known, so NetHesapla must follow
        // the assignments. The table holds kuruş, and the factor 100 turns them into raw units:
        // 759 becomes 75900, which is 7.59.
        if (UcretAlaniMi(d.alan)) {
            auto &t = k.Tutarlar;
            t.ToplamSGK = Currency::HamDegerden(d.prim * 100);
            t.GelirVergisi = Currency::HamDegerden(d.vergi * 100);
            t.Damga = Currency::HamDegerden(d.damga * 100);
            t.SGKIsveren = Currency::HamDegerden(d.isveren * 100);
            t.IssizlikIsveren = Currency::HamDegerden(d.issizlik * 100);
            NetHesapla(d.alan, t);
        }
        // The fourth argument says whether the record is new, the fifth whether its date has
        // changed, and the sixth is the voucher description. The record is passed by reference and
        // carries its integration number in EntegreKodu afterwards, which the checks below depend
        // on.
        const auto s = MuhtasarKaydet(QString(), 0, k, true, false, QString(), false);
        ASSERT_TRUE(s.Kayit.Kaydedildi) << s.Kayit.Hata.toStdString();
        EXPECT_TRUE(s.EntegreEdildi) << s.EntegreHatasi.toStdString();
        EXPECT_EQ(Satirlari(k.EntegreKodu), d.satirlar);
        // Summed in the database, apart from the expected lines, so a mistake in the table above
        // cannot hide an unbalanced voucher.
        const auto toplam = Satirlar(QStringLiteral("SELECT SUM(BORC), SUM(ALACAK) FROM PEL_MUH_FIS WHERE "
                                                    "ENTEGRE_KODU=%1")
                                         .arg(k.EntegreKodu.Ham() / Currency::Olcek),
                                     true);
        ASSERT_EQ(toplam.size(), 1);
        EXPECT_EQ(toplam[0][0].value<Currency>(), toplam[0][1].value<Currency>());
        // A successful save must not show the user any message.
        EXPECT_TRUE(mesajlar.Mesajlar.isEmpty()) << mesajlar.Metinler().join('\n').toStdString();
    }
    // the stored record carries the dialog's net, not the net line
    const auto kayit = Satirlar("SELECT BRUT, KDV, STOPAJ, KESINTILER_TOPLAMI, NET, BELGE_NO, BELGE_TURU FROM "
                                "PEL_MUHTASAR WHERE ALAN_NO=22",
                                true);
    // A single row is expected, because just one of the cases above uses kind 22.
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].value<Currency>(), TL(1000));
    EXPECT_EQ(kayit[0][1].value<Currency>(), TL(180));
    EXPECT_EQ(kayit[0][2].value<Currency>(), TL(200));
    // VAT is not counted among the deductions: the total is the 200 withholding, and the net is
    // 1000 - 200 = 800. The voucher credits 980 to 320.01 because the VAT is added there.
    EXPECT_EQ(kayit[0][3].value<Currency>(), TL(200));
    EXPECT_EQ(kayit[0][4].value<Currency>(), TL(800));
    EXPECT_EQ(kayit[0][5].toString(), QStringLiteral("A-1"));
    EXPECT_EQ(kayit[0][6].toInt(), 1);
}

// A record and its voucher are one save: a voucher refused by its checks or by the database on its last line, or
// a record the database refuses, leaves neither the new record nor its voucher, and an edit leaves the stored
// record and voucher as they were; the voucher counters do not move. Once the fault is gone both land, the record
// under the voucher's integration number.
TEST_F(MuhtasarKayitTesti, KayitVeFisiYaBirlikteYaHic)
{
    // The record that the edit half of each case starts from. It must be posted before any fault
    // is planted.
    TMuhtasarKaydi saklanan = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, saklanan, true, false, QString(), false).EntegreEdildi);
    // Takes a full copy of the record, voucher and counter tables and the account plan, in ID
    // order, so that a plain comparison reveals any row added, removed or changed by a refused
    // save.
    const auto durum = [this] {
        QList<QList<QVector<QVariant>>> d;
        for (const char *t :
             {"PEL_MUHTASAR", "PEL_MUH_FIS_LISTESI", "PEL_MUH_FIS", "GNL_NUMARALAR", "PEL_MUH_HESAP_PLANI"})
            d << Satirlar(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QString::fromLatin1(t)), true);
        return d;
    };
    // This counter lives in PEL_FIRMA_BILGILERI, which the snapshot leaves out. It is checked
    // separately, because the test requires it to stand still just in the case refused before a
    // number is drawn.
    const auto entegreSayaci = [this] {
        return Tek("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='L1'", true).value<Currency>();
    };
    // Created once and shared by both triggers below. It has to exist before the triggers that
    // name it.
    Calistir("CREATE EXCEPTION E_TEST_BOZUK 'bozuk satır'");
    const struct
    {
        const char *ad;
        const char *sube;
        // a trigger the case plants; empty: none
        const char *tetikleyici;
        const char *beklenen;
        // refused before its number is drawn
        bool numarasiz;
    } durumlar[] = {
        {"the VAT account undefined for the branch", "S2", "", "", true},
        {"the voucher's last line refused", "MERKEZ",
         "CREATE TRIGGER T_TEST_BOZUK FOR PEL_MUH_FIS BEFORE INSERT AS BEGIN IF (NEW.HESAP_KODU = '360.01') THEN "
         "EXCEPTION E_TEST_BOZUK; END",
         "-> Fiş Yazılamadı", false},
        {"the record's row refused", "MERKEZ",
         "CREATE TRIGGER T_TEST_BOZUK FOR PEL_MUHTASAR BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION E_TEST_BOZUK; END",
         "-> Kayıt Yazılamadı", false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (*d.tetikleyici)
            Calistir(QString::fromLatin1(d.tetikleyici));
        // Taken once for both attempts, so the edit is also measured against the state before the
        // failed new record.
        const auto onceki = durum();
        const Currency sayac = entegreSayaci();
        for (const bool yeni : {true, false}) {
            SCOPED_TRACE(yeni ? "new" : "edit");
            // The edit works on a fresh copy of the stored record, including its integration
            // number. The changed branch and gross would show up in the snapshot if any part of
            // the save stayed behind.
            TMuhtasarKaydi k = yeni ? Kayit(22, 700, QDate(2024, 3, 20), QString::fromLatin1(d.sube)) : saklanan;
            if (!yeni) {
                k.SubeKodu = QString::fromLatin1(d.sube);
                k.Tutarlar.Brut = TL(2000);
            }
            const auto s = MuhtasarKaydet(QString(), 0, k, yeni, false, QString(), false);
            // When the joint save is refused, the reason is reported in EntegreHatasi while
            // Kayit.Hata stays empty. A caller that looks at Kayit.Hata alone would miss the
            // cause. EntegreIstendi still tells that a voucher was wanted.
            EXPECT_FALSE(s.Kayit.Kaydedildi);
            EXPECT_TRUE(s.Kayit.Hata.isEmpty()) << s.Kayit.Hata.toStdString();
            EXPECT_TRUE(s.EntegreIstendi);
            EXPECT_FALSE(s.EntegreEdildi);
            EXPECT_FALSE(s.EntegreHatasi.isEmpty());
            EXPECT_TRUE(s.EntegreHatasi.contains(QString::fromUtf8(d.beklenen))) << s.EntegreHatasi.toStdString();
            EXPECT_EQ(durum(), onceki);
        }
        if (d.numarasiz) {
            EXPECT_EQ(entegreSayaci(), sayac);
        }
        // Both triggers have the same name, so the drop must come before the next case creates its
        // own. It also clears the way for the successful save at the end.
        if (*d.tetikleyici)
            Calistir("DROP TRIGGER T_TEST_BOZUK");
    }

    // Read again here, because the refused cases with a trigger are not required to leave this
    // counter where it was.
    const Currency sayac = entegreSayaci();
    TMuhtasarKaydi k = Kayit(22, 700, QDate(2024, 3, 20));
    const auto s = MuhtasarKaydet(QString(), 0, k, true, false, QString(), false);
    ASSERT_TRUE(s.EntegreEdildi) << s.EntegreHatasi.toStdString();
    EXPECT_TRUE(s.Kayit.Kaydedildi);
    EXPECT_EQ(entegreSayaci(), sayac + Currency::Tamsayi(1)) << "one number, drawn by the posting";
    // The join finds the row only if record and voucher share an integration number, and the gross
    // of 700 singles out the new record from the stored one of 1000.
    const auto kayit = Satirlar("SELECT M.ENTEGRE_KODU, L.ENTEGRE_KODU, L.TARIH FROM PEL_MUHTASAR M JOIN "
                                "PEL_MUH_FIS_LISTESI L ON L.ENTEGRE_KODU = M.ENTEGRE_KODU WHERE M.BRUT = 700",
                                true);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].value<Currency>(), k.EntegreKodu);
    EXPECT_EQ(kayit[0][2].toDate(), QDate(2024, 3, 20));
    // The record from the start of the test and the one just saved. None of the six refused
    // attempts has left a row.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 2);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 2);
}

// The record and its voucher are removed together: a record the database refuses to remove keeps its voucher.
TEST_F(MuhtasarKayitTesti, SilinemeyenKayitFisiniDeTutar)
{
    TMuhtasarKaydi k = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    Calistir("CREATE EXCEPTION E_TEST_SILME 'silinemez'");
    // Refuses every delete on the record table. If the voucher were removed in a transaction of
    // its own, it would be gone while the record stayed.
    Calistir("CREATE TRIGGER T_TEST_SILME FOR PEL_MUHTASAR BEFORE DELETE AS BEGIN EXCEPTION E_TEST_SILME; END");
    QString hata;
    EXPECT_FALSE(MuhtasarKaydiSil(QString(), 0, k.EntegreKodu, &hata));
    // The text of the database exception must reach the caller through hata.
    EXPECT_TRUE(hata.contains(QStringLiteral("silinemez"))) << hata.toStdString();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 1);
    // The lines of the one voucher: 191.01, 320.01, 360.01 and 770.01.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS"), 4);
}

// In the single-entry book the record becomes one row on the gross account, with VAT and
// withholding in columns of their own, where the ledger would use four lines.
TEST_F(MuhtasarKayitTesti, TekDuzenFisiBirSatirKDVveStopajla)
{
    // Must come before Kayit, which reads the rates of the selected firm.
    FirmaSec("I1", 2024);
    TMuhtasarKaydi k = Kayit(22, 1000);
    // A description passed by the caller is used as it is, in place of the one generated from
    // kind, month and branch.
    const auto s = MuhtasarKaydet(QString(), 0, k, true, false, QStringLiteral("Ayşe Kaya"), false);
    ASSERT_TRUE(s.EntegreEdildi) << s.EntegreHatasi.toStdString();
    const auto satir =
        Satirlar("SELECT TRIM(HESAP_KODU), TUTAR, KDV, STOPAJ, ACIKLAMA, FIS_TURU FROM PEL_ISL_FIS", true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_TRUE(satir[0][0].toString().startsWith(QStringLiteral("HİZMET")));
    EXPECT_EQ(satir[0][1].value<Currency>(), TL(1000));
    EXPECT_EQ(satir[0][2].value<Currency>(), TL(180));
    EXPECT_EQ(satir[0][3].value<Currency>(), TL(200));
    EXPECT_EQ(satir[0][4].toString(), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(satir[0][5].toInt(), 0);
    // The single-entry firm must leave the ledger untouched.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS"), 0);
}

// Covers the text used when the caller gives no description. Some kinds carry the month and
// perhaps the branch, others are named by the document alone, and a kind without its own text
// falls back to a general one with its number, as 231 does.
TEST_F(MuhtasarKayitTesti, FisAciklamasiAyVeSubeyle)
{
    EXPECT_EQ(MuhtasarFisAciklamasi(11, QDate(2024, 3, 15), QStringLiteral("MERKEZ")),
              QStringLiteral("MART AYI MERKEZ İŞÇİ ÜCRETİ"));
    // The branch is put into capitals by Turkish rules: izmir becomes İZMİR with dotted capitals,
    // where a plain conversion would give IZMIR.
    EXPECT_EQ(MuhtasarFisAciklamasi(12, QDate(2024, 10, 1), QStringLiteral("izmir")),
              QStringLiteral("EKİM AYI İZMİR İŞÇİ ÜCRETİ"));
    // Without a branch, its place closes up and leaves no double space.
    EXPECT_EQ(MuhtasarFisAciklamasi(41, QDate(2024, 8, 1), QString()), QStringLiteral("AĞUSTOS AYI KİRA"));
    EXPECT_EQ(MuhtasarFisAciklamasi(1514, QDate(2024, 2, 1), QString()), QStringLiteral("ŞUBAT AYI MERKEZ KİRASI"));
    EXPECT_EQ(MuhtasarFisAciklamasi(22, QDate(2024, 2, 1), QString()), QStringLiteral("SERBEST MESLEK MAKBUZU"));
    EXPECT_EQ(MuhtasarFisAciklamasi(145, QDate(2024, 2, 1), QString()), QStringLiteral("GİDER MAKBUZU"));
    EXPECT_EQ(MuhtasarFisAciklamasi(96, QDate(2024, 2, 1), QString()), QStringLiteral("MÜSTAHSİL MAKBUZU"));
    EXPECT_EQ(MuhtasarFisAciklamasi(231, QDate(2024, 2, 1), QString()),
              QStringLiteral("MUHTASAR ALANI ENTEGRASYONU (231)"));

    // and the voucher carries it
    TMuhtasarKaydi k = Kayit(11, 1000);
    // Kind 11 has a zero rate, so the tax is typed here and the net worked out anew: 1000 - 50 =
    // 950. With the old net of 1000 the voucher would not balance.
    k.Tutarlar.GelirVergisi = TL(50);
    NetHesapla(11, k.Tutarlar);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    EXPECT_EQ(Tek("SELECT ACIKLAMA FROM PEL_MUH_FIS_LISTESI", true).toString(),
              QStringLiteral("MART AYI MERKEZ İŞÇİ ÜCRETİ"));
}

// These kinds are stored without a voucher. EntegreIstendi is false, which sets this apart from a
// posting that was tried and failed.
TEST_F(MuhtasarKayitTesti, EntegreEdilmeyenAlanlarYalnizKaydedilir)
{
    for (qint32 alan : {290, 291, 301, 302, 303}) {
        SCOPED_TRACE(alan);
        TMuhtasarKaydi k = Kayit(alan, 1000);
        k.Tutarlar.GelirVergisi = TL(100);
        const auto s = MuhtasarKaydet(QString(), 0, k, true, false, QString(), false);
        EXPECT_TRUE(s.Kayit.Kaydedildi);
        EXPECT_FALSE(s.EntegreIstendi);
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 5);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 0);
}

// Saving an existing record again must replace its voucher under the same number. Neither a second
// voucher nor leftover lines may remain.
TEST_F(MuhtasarKayitTesti, IkinciKayitAyniNumaraylaFisiYeniler)
{
    TMuhtasarKaydi k = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    const Currency no = k.EntegreKodu;
    k.Tutarlar.Brut = TL(2000);
    // A changed gross does not update the other amounts by itself. At 20 and 18 percent, 2000
    // gives withholding 400, VAT 360 and net 1600, so the 320.01 line becomes 1600 + 360 = 1960.
    BruttenHesapla(
        22, 2024,
        [] {
            TMuhtasarTanimOranlar o;
            o.Stopaj = 20;
            o.KDV = 18;
            return o;
        }(),
        false, MuhtasarAlanSeti(22, 18), k.Tutarlar);
    // Saved as an existing record with its date unchanged, so k must still hold the integration
    // number from the first save.
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, false, false, QString(), false).EntegreEdildi);
    EXPECT_EQ(k.EntegreKodu, no);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Satirlari(no),
              QStringList({"191.01 360.00 0.00", "320.01 0.00 1960.00", "360.01 0.00 400.00", "770.01 2000.00 0.00"}));
}

// A changed date makes the save write the record as a new row, and the integration number is what
// ties it to its voucher. The second half checks that a failure during this rewrite undoes all of
// it.
TEST_F(MuhtasarKayitTesti, TarihDegisenKayitAyniNumarayaYazilirFisYeniTarihle)
{
    TMuhtasarKaydi k = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    const Currency no = k.EntegreKodu;
    // Kept to show later that the row was written anew and not updated in place.
    const int eskiID = Tek("SELECT ID FROM PEL_MUHTASAR", true).toInt();

    k.Tarih = QDate(2024, 4, 2);
    // The fifth argument is true because the date differs from the stored one.
    const auto s = MuhtasarKaydet(QString(), 0, k, false, true, QString(), false);
    ASSERT_TRUE(s.EntegreEdildi) << s.EntegreHatasi.toStdString();
    const auto satir = Satirlar("SELECT ID, TARIH, ENTEGRE_KODU FROM PEL_MUHTASAR", true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_GT(satir[0][0].toInt(), eskiID); // appended anew
    EXPECT_EQ(satir[0][1].toDate(), QDate(2024, 4, 2));
    EXPECT_EQ(satir[0][2].value<Currency>(), no);
    const auto fis = Satirlar("SELECT TARIH, ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI", true);
    ASSERT_EQ(fis.size(), 1);
    EXPECT_EQ(fis[0][0].toDate(), QDate(2024, 4, 2));

    // a rewrite that fails half-way leaves the old row and its voucher
    Calistir("CREATE EXCEPTION E_MUHTASAR_BOZUK 'bozuk kayıt'");
    // The trigger fires just for document number BOZUK, so the row already stored is not affected.
    // It acts on insert, which is the step a rewrite with a changed date goes through.
    Calistir("CREATE TRIGGER T_MUHTASAR_BOZUK FOR PEL_MUHTASAR BEFORE INSERT AS BEGIN IF (NEW.BELGE_NO = 'BOZUK') "
             "THEN EXCEPTION E_MUHTASAR_BOZUK; END");
    k.Tarih = QDate(2024, 5, 3);
    k.BelgeNo = QStringLiteral("BOZUK");
    const auto bozuk = MuhtasarKaydet(QString(), 0, k, false, true, QString(), false);
    EXPECT_FALSE(bozuk.Kayit.Kaydedildi);
    EXPECT_FALSE(bozuk.EntegreEdildi);
    EXPECT_TRUE(bozuk.EntegreHatasi.contains(QStringLiteral("bozuk kayıt"))) << bozuk.EntegreHatasi.toStdString();
    // The earlier state must be complete: one row with the April date and the old document number,
    // and below it the voucher with the April date too.
    const auto kalan = Satirlar("SELECT TARIH, BELGE_NO FROM PEL_MUHTASAR", true);
    ASSERT_EQ(kalan.size(), 1);
    EXPECT_EQ(kalan[0][0].toDate(), QDate(2024, 4, 2));
    EXPECT_EQ(kalan[0][1].toString(), QStringLiteral("A-1"));
    EXPECT_EQ(Tek("SELECT TARIH FROM PEL_MUH_FIS_LISTESI", true).toDate(), QDate(2024, 4, 2));
}

// Uses three records: a posted one in March, one of a kind that has no voucher, and a posted one
// in January that the lock will cover.
TEST_F(MuhtasarKayitTesti, SilmeFisiyleBirlikteKilitliDonemReddedilir)
{
    TMuhtasarKaydi posted = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, posted, true, false, QString(), false).EntegreEdildi);
    TMuhtasarKaydi yalniz = Kayit(291, 500);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, yalniz, true, false, QString(), false).Kayit.Kaydedildi);
    // Must be saved before the lock is set, since a new record in January is refused afterwards.
    TMuhtasarKaydi eski = Kayit(22, 1000, QDate(2024, 1, 20));
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, eski, true, false, QString(), false).EntegreEdildi);
    // Three records but two vouchers, because kind 291 is not posted.
    ASSERT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 2);

    // The lock date is stored as text in day.month.year form. It closes January and leaves the
    // March records free.
    Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'L1', 2024, "
             "'ayrDefterKilitTarihi', '31.01.2024')");
    {
        MesajKaydedici mesajlar;
        QString hata;
        EXPECT_FALSE(MuhtasarKaydiSil(QString(), 0, eski.EntegreKodu, &hata));
        EXPECT_TRUE(hata.startsWith(QStringLiteral("Dönem kilitlendiği için 31.01.2024"))) << hata.toStdString();
        // The refusal is both returned in hata and shown to the user, once.
        ASSERT_EQ(mesajlar.Mesajlar.size(), 1);
        // a save in the locked period, and an edit moving a record out of it, are refused the same way
        TMuhtasarKaydi yeni = Kayit(22, 300, QDate(2024, 1, 5));
        EXPECT_FALSE(MuhtasarKaydet(QString(), 0, yeni, true, false, QString(), false).Kayit.Kaydedildi);
        // The new date in February is open, yet the stored one in January is locked. Checking the
        // new date alone would let the record slip out of the closed period.
        eski.Tarih = QDate(2024, 2, 5);
        EXPECT_FALSE(MuhtasarKaydet(QString(), 0, eski, false, true, QString(), false).Kayit.Kaydedildi);
        // One message for each refusal: the delete, the new record and the moved record.
        EXPECT_EQ(mesajlar.Mesajlar.size(), 3);
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 3);

    QString hata;
    EXPECT_TRUE(MuhtasarKaydiSil(QString(), 0, posted.EntegreKodu, &hata)) << hata.toStdString();
    // A record without a voucher is also found by its integration number, so deleting needs no
    // other key and must not fail for want of a voucher.
    EXPECT_TRUE(MuhtasarKaydiSil(QString(), 0, yalniz.EntegreKodu, &hata)) << hata.toStdString();
    // What remains is the locked January record with its voucher.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 1);
    EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1")
                      .arg(posted.EntegreKodu.Ham() / Currency::Olcek)),
              0);
}

// Deleting must remove the voucher from the book of the selected firm, here the single-entry
// tables.
TEST_F(MuhtasarKayitTesti, TekDuzenKaydiSilininceFisiDeGider)
{
    FirmaSec("I1", 2024);
    TMuhtasarKaydi k = Kayit(22, 1000);
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    ASSERT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI"), 1);
    ASSERT_TRUE(MuhtasarKaydiSil(QString(), 0, k.EntegreKodu));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR"), 0);
}

// For rent entries OZEL_KESINTI_1 serves as a mark that a voucher exists, 1 with one and 0
// without. When an existing entry is saved, posting depends on whether its voucher is still there,
// and the mark is brought into line.
TEST_F(MuhtasarKayitTesti, KiraKaydiFisiVarkenYenidenEntegreEdilirBayrakFisiIzler)
{
    Tanim("L1", 1514, "MERKEZ", "770.01", "", "320.01", "360.01", 20, 0);
    // a new rent entry is posted and marked
    TMuhtasarKaydi k = Kayit(kKiraAlanNo, 1000);
    // The entry is new, so it is posted even though no voucher exists yet.
    ASSERT_TRUE(MuhtasarKaydet(QString(), 0, k, true, false, QString(), false).EntegreEdildi);
    EXPECT_EQ(Tek("SELECT OZEL_KESINTI_1 FROM PEL_MUHTASAR", true).value<Currency>(), TL(1));
    // saved again: re-posted, the flag stays
    const auto s = MuhtasarKaydet(QString(), 0, k, false, false, QString(), false);
    EXPECT_TRUE(s.EntegreEdildi);
    EXPECT_EQ(Tek("SELECT OZEL_KESINTI_1 FROM PEL_MUHTASAR", true).value<Currency>(), TL(1));

    // a row whose voucher is gone is saved without posting and its flag follows
    Calistir("DELETE FROM PEL_MUH_FIS");
    Calistir("DELETE FROM PEL_MUH_FIS_LISTESI");
    // The same call as the second save above. Only the missing voucher makes the difference, and
    // the entry is not posted again.
    const auto t = MuhtasarKaydet(QString(), 0, k, false, false, QString(), false);
    EXPECT_TRUE(t.Kayit.Kaydedildi);
    EXPECT_FALSE(t.EntegreIstendi);
    EXPECT_EQ(Tek("SELECT OZEL_KESINTI_1 FROM PEL_MUHTASAR", true).value<Currency>(), TL(0));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"), 0);
}

// Rates and account codes of a kind are saved by two separate calls but share a row. Each call
// must find the row the other has written and leave the other's columns alone.
TEST_F(MuhtasarKayitTesti, OranlarVeHesapKodlariAyniSatira)
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = 2;
    o.KDV = 18;
    o.Hizmet_Stopaj = 5;
    // a branch without a row gets exactly one
    ASSERT_TRUE(MuhtasarOranlariniKaydet(QString(), 0, 135, QStringLiteral("MERKEZ"), o));
    TMuhtasarTanimHesapKodlari kodlar;
    // Lower case again, to show that codes are stored in capitals: 770 @tc is read back as 770
    // @TC.
    kodlar.Brut = QStringLiteral("770 @tc");
    kodlar.Net = QStringLiteral("320.01");
    // Called without a branch, and still expected to reach the MERKEZ row created above. A second
    // row would make the count below 2.
    ASSERT_TRUE(MuhtasarHesapKodlariniKaydet(QString(), 0, 135, QString(), kodlar));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_TANIMLARI WHERE ALAN_NO=135"), 1);
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(135, QStringLiteral("MERKEZ"), 2024, QString(), t);
    EXPECT_EQ(t.Oranlar.Stopaj, 2);
    EXPECT_EQ(t.Oranlar.Hizmet_Stopaj, 5);
    EXPECT_EQ(t.HesapKodlari.Brut, QStringLiteral("770 @TC"));
    EXPECT_EQ(t.HesapKodlari.Net, QStringLiteral("320.01"));

    // two rows of one kind and branch from an older import: the rates reach both
    Calistir("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, ORAN_STOPAJ) VALUES (2024, "
             "'L1', 135, 'MERKEZ', 9)");
    // Differs from both the 2 saved earlier and the 9 of the inserted row, so a count of 2 proves
    // that both were written.
    o.Stopaj = 3;
    ASSERT_TRUE(MuhtasarOranlariniKaydet(QString(), 0, 135, QStringLiteral("MERKEZ"), o));
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_TANIMLARI WHERE ALAN_NO=135 AND ORAN_STOPAJ=3"), 2);
    // the codes stay as they were
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_TANIMLARI WHERE ALAN_NO=135 AND HESAP_KODU_BRUT='770 @TC'"), 1);
}

// Applies one set of rates to the firms the user may see, for the head office and each listed
// branch that is open on the given date. Missing definition rows are created.
TEST_F(MuhtasarKayitTesti, TumFirmalaraOranlarHerAcikSubeyeVeMerkeze)
{
    // the firms a user may see: those of no user group, not G9's
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
    AktifKullanici.KullaniciKodu = QStringLiteral("ALI");
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, KULLANICI_GRUBU) VALUES (2024, 'G9', "
             "'Gizli', 'G9')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2024, 'L1', 'S1')");
    // Closed on 31 January, before the date of 1 March used below, so no row for KAPALI may appear
    // in the result.
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, KAPANIS_TARIHI) VALUES (2024, 'L1', 'KAPALI', "
             "'2024-01-31')");
    TMuhtasarTanimOranlar o;
    // KDV is left at its default of 0, and the call writes it as well: the 18 that L1 and I1 had
    // for MERKEZ becomes 0.
    o.Stopaj = 17;
    QString hata;
    // The result counts firms, not rows. L1 and I1 make 2, although three rows are written: MERKEZ
    // in each of them and S1 in L1.
    EXPECT_EQ(MuhtasarOranlariniTumFirmalaraUygula(0, 22, o, QDate(2024, 3, 1), &hata), 2) << hata.toStdString();
    const auto satir = Satirlar("SELECT FIRMA_KODU, TRIM(SUBE_KODU), ORAN_STOPAJ, ORAN_KDV FROM "
                                "PEL_MUHTASAR_TANIMLARI WHERE ALAN_NO=22 ORDER BY FIRMA_KODU, SUBE_KODU",
                                true);
    QStringList l;
    for (const auto &r : satir)
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(r[0].toString().trimmed(), r[1].toString())
                 .arg(r[2].toDouble())
                 .arg(r[3].toDouble());
    // every rate is written, the VAT rate too; a branch the firm does not list keeps its own
    EXPECT_EQ(l, QStringList({"I1 MERKEZ 17 0", "L1 MERKEZ 17 0", "L1 S1 17 0", "L1 S2 20 18"}));
}

// Saving a year replaces its rows as a whole, with one row for each month, even where the amount
// is zero.
TEST_F(MuhtasarKayitTesti, DamgaVergisiYiliOnIkiSatirOlarakYenilenir)
{
    // another year's rows are not touched
    Calistir("INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL, DONEM, DAMGA_VERGISI) VALUES (2023, 3, 50)");
    std::array<Currency, 12> tutarlar{};
    // The index is the month less one, so this is March. The 2023 row with DONEM 3 is likewise
    // read back at index 2.
    tutarlar[2] = TL(120, 55);
    ASSERT_TRUE(DamgaVergisiTutarlariniKaydet(2024, tutarlar));
    ASSERT_TRUE(DamgaVergisiTutarlariniKaydet(2024, tutarlar)); // saved twice: still twelve
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024"), 12);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024 AND DAMGA_VERGISI=0"), 11);
    EXPECT_EQ(DamgaVergisiTutarlari(2024), tutarlar);
    EXPECT_EQ(DamgaVergisiTutarlari(2023)[2], TL(50));

    // an insert that fails keeps the earlier twelve
    Calistir("CREATE EXCEPTION E_DV_BOZUK 'bozuk'");
    Calistir("CREATE TRIGGER T_DV_BOZUK FOR PEL_MUHTASAR_DV_TANIM BEFORE INSERT AS BEGIN IF (NEW.DAMGA_VERGISI = "
             "999) THEN EXCEPTION E_DV_BOZUK; END");
    std::array<Currency, 12> bozuk{};
    bozuk[0] = TL(5);
    // The seventh month meets the trigger's condition, after months that would be accepted. If the
    // save were not undone as a whole, January would read 5 or rows would be missing.
    bozuk[6] = TL(999);
    QString hata;
    EXPECT_FALSE(DamgaVergisiTutarlariniKaydet(2024, bozuk, &hata));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR_DV_TANIM"))) << hata.toStdString();
    EXPECT_EQ(DamgaVergisiTutarlari(2024), tutarlar);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024"), 12);
}

// The summary adds up records by kind and month for the selected firm within a period. The dates
// of 31 January and 1 February check that neighbouring days fall into different months.
TEST_F(MuhtasarKayitTesti, OzetAlanVeAyaGoreToplanir)
{
    const struct
    {
        qint32 alan;
        QDate tarih;
        qint64 brut;
        int isci, gun;
    } kayitlar[] = {
        {11, QDate(2024, 1, 10), 1000, 3, 90}, {11, QDate(2024, 1, 31), 500, 2, 60},
        {22, QDate(2024, 1, 15), 1000, 0, 0},  {22, QDate(2024, 2, 1), 2000, 0, 0},
        {22, QDate(2024, 3, 1), 4000, 0, 0}, // outside the period
    };
    for (const auto &d : kayitlar) {
        TMuhtasarKaydi k = Kayit(d.alan, d.brut, d.tarih);
        k.IsciSayisi = d.isci;
        k.GunSayisi = d.gun;
        // Writes the record alone, without a voucher, since the summary is built from the records.
        ASSERT_TRUE(MuhtasarKaydiYaz(QString(), 0, k, true, false).Kaydedildi);
    }
    // another firm's record of the period is not added
    FirmaSec("I1", 2024);
    TMuhtasarKaydi baska = Kayit(22, 700, QDate(2024, 1, 5));
    ASSERT_TRUE(MuhtasarKaydiYaz(QString(), 0, baska, true, false).Kaydedildi);
    // The summary is read for the selected firm, so L1 has to be selected again. Otherwise the 700
    // of I1 would be what it finds.
    FirmaSec("L1", 2024);

    const auto ozet = MuhtasarOzeti(QString(), 0, QDate(2024, 1, 1), QDate(2024, 2, 29));
    QStringList l;
    for (const auto &r : ozet)
        l << QStringLiteral("%1/%2 brüt %3 vergi %4 net %5 işçi %6 gün %7 adet %8")
                 .arg(r.AlanNo)
                 .arg(r.Donem)
                 .arg(r.Brut.Ondalik())
                 .arg(r.Stopaj.Ondalik())
                 .arg(r.Net.Ondalik())
                 .arg(r.IsciSayisi)
                 .arg(r.GunSayisi)
                 .arg(r.Adet);
    // For kind 11 the two January records add up: 1000 + 500 = 1500 gross, 3 + 2 = 5 workers and
    // 90 + 60 = 150 days. Its tax is 0 because its rate is 0. Kind 22 shows 20 percent of 1000 and
    // of 2000 in separate months.
    EXPECT_EQ(l, QStringList({"11/1 brüt 1500 vergi 0 net 1500 işçi 5 gün 150 adet 2",
                              "22/1 brüt 1000 vergi 200 net 800 işçi 0 gün 0 adet 1",
                              "22/2 brüt 2000 vergi 400 net 1600 işçi 0 gün 0 adet 1"}));
}

} // namespace
