// Moving postings to another account and renaming an account with its sub-accounts, in both books, over the real
// schema and without widgets: what moves and what stays, the identifiers beside the codes, the trial balance's
// totals, the backup taken before the change, the log row, and the refusals and failures that change nothing.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/FisBildirici.h"
#include "ledger/HesapTransferiMotoru.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "opbook/IslMizanSatirlari.h"
#include "tests/support/TestVeritabani.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An amount as its whole liras, the fraction after a dot when there is one.
QString tl(Currency c)
{
    const qint64 kurus = c.Ham() % Currency::Olcek;
    return QString::number(c.Ham() / Currency::Olcek) +
           (kurus ? u"."_s + QString::number(qAbs(kurus)).rightJustified(4, u'0') : QString());
}

struct TSatir
{
    const char *Kod;
    qint64 Borc, Alacak;
};

class HesapTransferiMotoru : public TamVeritabaniTesti
{
protected:
    int fFisNo = 1000;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'HT', "
                 "'Transfer Ltd', 1)"_s);
        // main accounts and group 120 01 are not detail accounts
        for (const char *kod : {"100", "102", "120", "120 01", "600"})
            hesap(kod, false);
        for (const char *kod : {"100 01", "100 02", "102 01", "120 01 001", "120 01 002", "120 02", "600 01"})
            hesap(kod, true);
        Calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV_HESAP_KODU='120 01 001' WHERE HESAP_KODU='600 01'"_s);
        fis("2024-01-15", {{"100 01", 1000, 0}, {"600 01", 0, 1000}});
        fis("2024-03-10", {{"102 01", 400, 0}, {"100 01", 0, 400}});
        fis("2024-06-20", {{"120 01 001", 700, 0}, {"120 01 002", 50, 0}, {"600 01", 0, 750}}, "120 01 001");
        fis("2024-09-05", {{"100 01", 700, 0}, {"120 01 001", 0, 700}});

        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'HI', 'İşletme')"_s);
        // HESAP_TURU is the group's position: 0 expense group, 1 expense, 3 income
        for (const auto &[kod, tur] : {std::pair{"GIDER", 0}, {"G1", 1}, {"G2", 1}, {"S1", 3}})
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'HI', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(tur));
        islFis("2024-02-01", 0, "G1", 100);
        islFis("2024-05-01", 0, "G1", 200);
        islFis("2024-05-02", 1, "S1", 900);
    }

    void hesap(const char *kod, bool muavin)
    {
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2024, "
                 "'HT', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(kod))
                     .arg(muavin ? 1 : 0));
    }

    void fis(const char *tarih, std::initializer_list<TSatir> satirlar, const char *kasa = "")
    {
        const int no = ++fFisNo;
        for (const TSatir &s : satirlar)
            Calistir(
                u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, "
                "BORC, ALACAK) VALUES (2024, 'HT', '%1', %2, %2, 0, '%3', %4, %5)"_s.arg(QString::fromLatin1(tarih))
                    .arg(no)
                    .arg(QString::fromLatin1(s.Kod))
                    .arg(s.Borc)
                    .arg(s.Alacak));
        Calistir(
            u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, "
            "OZEL_FIS_KODU, KASA_KODU) VALUES (2024, 'HT', '%1', %2, %2, 0, 0, '%3')"_s.arg(QString::fromLatin1(tarih))
                .arg(no)
                .arg(QString::fromLatin1(kasa)));
    }

    void islFis(const char *tarih, int tur, const char *kod, int tutar)
    {
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR) VALUES "
                 "(2024, 'HI', '%1', %2, %3, '%4', %5)"_s.arg(QString::fromLatin1(tarih))
                     .arg(++fFisNo)
                     .arg(tur)
                     .arg(QString::fromUtf8(kod))
                     .arg(tutar));
    }

    THesapTransferiIstegi istek(THesapDefteri defter, const char *kaynak, const char *hedef)
    {
        THesapTransferiIstegi i;
        i.Defter = defter;
        i.FirmaKodu = defter == hdMuhasebe ? u"HT"_s : u"HI"_s;
        i.Yil = 2024;
        i.KaynakHesap = QString::fromUtf8(kaynak);
        i.HedefHesap = QString::fromUtf8(hedef);
        i.YedekDosyasi = Klasor() + u"/yedek.FYD"_s;
        return i;
    }

    // Every posting line of the ledger firm: date, code, debit, credit.
    QStringList muhSatirlari()
    {
        QStringList s;
        for (const auto &r : Satirlar(u"SELECT TARIH, TRIM(HESAP_KODU), CAST(BORC AS INTEGER), CAST(ALACAK AS INTEGER) "
                                      "FROM PEL_MUH_FIS WHERE FIRMA_KODU='HT' ORDER BY ID"_s))
            s << u"%1 %2 %3/%4"_s.arg(r[0].toDate().toString(u"MM-dd"_s), r[1].toString(), r[2].toString(),
                                      r[3].toString());
        return s;
    }
    QStringList plan(const char *firma)
    {
        QStringList s;
        const QString tablo =
            QString::fromLatin1(firma) == u"HT"_s ? u"PEL_MUH_HESAP_PLANI"_s : u"PEL_ISL_HESAP_PLANI"_s;
        for (const auto &r : Satirlar(u"SELECT TRIM(HESAP_KODU) FROM %1 WHERE FIRMA_KODU='%2' ORDER BY 1"_s.arg(
                 tablo, QString::fromLatin1(firma))))
            s << r[0].toString();
        return s;
    }
    QStringList islSatirlari()
    {
        QStringList s;
        for (const auto &r : Satirlar(u"SELECT TARIH, TRIM(HESAP_KODU), CAST(TUTAR AS INTEGER) FROM PEL_ISL_FIS "
                                      "WHERE FIRMA_KODU='HI' ORDER BY ID"_s))
            s << u"%1 %2 %3"_s.arg(r[0].toDate().toString(u"MM-dd"_s), r[1].toString(), r[2].toString());
        return s;
    }
    // Lines whose identifier is not the one the chart gives their code (none when the two are kept together).
    int kopukKimlikler(const QString &fisT, const QString &planT)
    {
        return Tek(u"SELECT COUNT(*) FROM %1 F WHERE F.YIL=2024 AND F.HESAP_GUID IS DISTINCT FROM (SELECT FIRST 1 "
                   "H.HESAP_GUID FROM %2 H WHERE H.YIL=F.YIL AND H.FIRMA_KODU=F.FIRMA_KODU AND "
                   "H.HESAP_KODU=F.HESAP_KODU ORDER BY H.ID)"_s.arg(fisT, planT))
            .toInt();
    }
    // The year's trial balance of the ledger firm, as the trial balance screen prepares it.
    TMizan mizan()
    {
        TMuhasebeHesapPlani p;
        p.fSecenekler.fFirmaKodu = u"HT"_s;
        p.fSecenekler.fYil = 2024;
        TMizanSecenekleri s;
        s.Baslangic = QDate(2024, 1, 1);
        s.Bitis = QDate(2024, 12, 31);
        return MizanHazirla(p, s);
    }
    // The trial balance's grand totals: debit and credit over the main accounts.
    QString mizanToplami()
    {
        const TMizan m = mizan();
        return tl(m.Toplam.Borc) + u"/"_s + tl(m.Toplam.Alacak);
    }
    // An account's row of the trial balance: debit and credit; "yok" without a row.
    QString bakiye(const char *kod)
    {
        for (const TMizanSatiri &r : mizan().Satirlar)
            if (r.HesapKodu == QString::fromLatin1(kod))
                return tl(r.Borc) + u"/"_s + tl(r.Alacak);
        return u"yok"_s;
    }
    int gunlukSatiri(const char *islemTuru)
    {
        return Tek(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU='%1'"_s.arg(QString::fromUtf8(islemTuru)))
            .toInt();
    }
    // What the backup file holds of a query.
    QVariant yedektenTek(const QString &sql) { return DosyadanTek(TestBaglantiAdi(Klasor() + u"/yedek.FYD"_s), sql); }
};

} // namespace

// The lines of 100 01 from March on go to 100 02; the January line stays. The lines' identifiers follow the new
// code, the grand totals and the main account's totals stay, the backup holds the lines as they were, one log row.
TEST_F(HesapTransferiMotoru, ATransferMovesTheLinesOfTheRangeAndLeavesTheTotals)
{
    const QString toplam = mizanToplami();
    const QString ana = bakiye("100");
    THesapTransferiIstegi i = istek(hdMuhasebe, " 100 01 ", "100 02");
    i.Baslangic = QDate(2024, 3, 1);
    QStringList bildirilen;
    QObject baglam;
    QObject::connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, &baglam,
                     [&](TEntegrasyonDefterTipi d, const QString &f, qint32 y) {
                         bildirilen << u"%1 %2 %3"_s.arg(int(d)).arg(f).arg(y);
                     });
    const THesapTransferiSonucu s = HesapTransferiYap(i);
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    // the open lists of the book are told once the lines moved
    EXPECT_EQ(bildirilen, QStringList{u"%1 HT 2024"_s.arg(int(edtMuhasebe))});
    EXPECT_EQ(s.SatirSayisi, 2);
    EXPECT_EQ(muhSatirlari(),
              (QStringList{u"01-15 100 01 1000/0"_s, u"01-15 600 01 0/1000"_s, u"03-10 102 01 400/0"_s,
                           u"03-10 100 02 0/400"_s, u"06-20 120 01 001 700/0"_s, u"06-20 120 01 002 50/0"_s,
                           u"06-20 600 01 0/750"_s, u"09-05 100 02 700/0"_s, u"09-05 120 01 001 0/700"_s}));
    EXPECT_EQ(kopukKimlikler(u"PEL_MUH_FIS"_s, u"PEL_MUH_HESAP_PLANI"_s), 0);
    EXPECT_EQ(mizanToplami(), toplam);
    EXPECT_EQ(bakiye("100"), ana);
    EXPECT_EQ(bakiye("100 01"), u"1000/0"_s);
    EXPECT_EQ(bakiye("100 02"), u"700/400"_s);
    EXPECT_EQ(gunlukSatiri("Hesap Transferi"), 1);
    EXPECT_EQ(s.YedekDosyasi, i.YedekDosyasi);
    EXPECT_EQ(yedektenTek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE HESAP_KODU='100 01'"_s).toInt(), 3);

    // across main accounts the grand totals stay as well
    const THesapTransferiSonucu s2 = HesapTransferiYap(istek(hdMuhasebe, "102 01", "100 01"));
    ASSERT_TRUE(s2.Tamam) << s2.Hata.toStdString();
    EXPECT_EQ(mizanToplami(), toplam);
    EXPECT_EQ(bakiye("102"), u"yok"_s);

    // the cash voucher's header names its cash account: it follows its lines, with the account's identifier
    QFile::remove(i.YedekDosyasi);
    const THesapTransferiSonucu s3 = HesapTransferiYap(istek(hdMuhasebe, "120 01 001", "120 02"));
    ASSERT_TRUE(s3.Tamam) << s3.Hata.toStdString();
    EXPECT_EQ(s3.SatirSayisi, 2);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI L JOIN PEL_MUH_HESAP_PLANI H ON H.FIRMA_KODU=L.FIRMA_KODU "
                  "AND H.YIL=L.YIL AND H.HESAP_KODU='120 02' AND H.HESAP_GUID=L.KASA_GUID WHERE L.KASA_KODU='120 02'"_s)
                  .toInt(),
              1);
    EXPECT_EQ(mizanToplami(), toplam);
    EXPECT_EQ(bakiye("120"), u"750/700"_s);
}

// Each refusal says why, writes no backup and changes nothing.
TEST_F(HesapTransferiMotoru, ATransferIsRefusedIntoAMainOrUndefinedAccountAndOutsideTheYear)
{
    Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'HT', 2024, "
             "'ayrDefterKilitTarihi', '31.01.2024')"_s);
    struct TDurum
    {
        const char *Kaynak, *Hedef;
        QDate Bas, Bit;
        QString Hata;
    };
    const QList<TDurum> durumlar = {
        {"100 01", "100", {}, {}, u"100 hesabı bir ana hesaptır; kayıtlar yalnızca muavin hesaplara aktarılabilir."_s},
        {"120 01 001",
         "120 01",
         {},
         {},
         u"120 01 hesabı bir ana hesaptır; kayıtlar yalnızca muavin hesaplara aktarılabilir."_s},
        {"100 01", "100 09", {}, {}, u"100 09 hesabı hesap planında tanımlı değil."_s},
        {"100 01", " 100 01", {}, {}, u"Kaynak ve hedef hesap aynı olamaz."_s},
        {"100 01", "", {}, {}, u"Kaynak ve hedef hesap kodlarını giriniz."_s},
        {"100 01", "100 02", QDate(2023, 12, 1), {}, u"Tarihler çalışma yılı (2024) içinde olmalıdır."_s},
        {"100 01", "100 02", QDate(2024, 5, 1), QDate(2024, 4, 1),
         u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s},
        {"100 02", "100 01", {}, {}, u"Aktarılacak kayıt bulunamadı."_s},
        // the January line lies in the locked period; from February on nothing locked is touched
        {"100 01", "100 02", {}, {}, DonemKilidiMesaji(QDate(2024, 1, 31))},
    };
    const QStringList once = muhSatirlari();
    for (const TDurum &d : durumlar) {
        THesapTransferiIstegi i = istek(hdMuhasebe, d.Kaynak, d.Hedef);
        i.Baslangic = d.Bas;
        i.Bitis = d.Bit;
        const THesapTransferiSonucu s = HesapTransferiYap(i);
        EXPECT_FALSE(s.Tamam) << d.Kaynak << " > " << d.Hedef;
        EXPECT_EQ(s.Hata, d.Hata) << d.Kaynak << " > " << d.Hedef;
        EXPECT_FALSE(QFileInfo::exists(i.YedekDosyasi)) << d.Kaynak << " > " << d.Hedef;
    }
    EXPECT_EQ(muhSatirlari(), once);
    EXPECT_EQ(gunlukSatiri("Hesap Transferi"), 0);

    THesapTransferiIstegi i = istek(hdMuhasebe, "100 01", "100 02");
    i.Baslangic = QDate(2024, 2, 1);
    EXPECT_TRUE(HesapTransferiYap(i).Tamam);
}

// 120 01 with its two sub-accounts becomes 120 05: in the chart (each account keeps its identifier), in every line,
// as a header's cash account and as another account's VAT account; the totals stay.
TEST_F(HesapTransferiMotoru, ACodeMoveRenamesTheAccountAndItsSubAccountsEverywhere)
{
    const QString toplam = mizanToplami();
    const QString kimlik =
        Tek(u"SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI WHERE HESAP_KODU='120 01 001'"_s).toByteArray().toHex();
    const THesapTransferiSonucu s = HesapKoduNakliYap(istek(hdMuhasebe, "120 01", "120 05"));
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(s.SatirSayisi, 3);
    EXPECT_EQ(plan("HT"), (QStringList{u"100"_s, u"100 01"_s, u"100 02"_s, u"102"_s, u"102 01"_s, u"120"_s, u"120 02"_s,
                                       u"120 05"_s, u"120 05 001"_s, u"120 05 002"_s, u"600"_s, u"600 01"_s}));
    EXPECT_EQ(muhSatirlari().filter(u"120"_s),
              (QStringList{u"06-20 120 05 001 700/0"_s, u"06-20 120 05 002 50/0"_s, u"09-05 120 05 001 0/700"_s}));
    EXPECT_EQ(Tek(u"SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI WHERE HESAP_KODU='120 05 001'"_s).toByteArray().toHex(),
              kimlik);
    EXPECT_EQ(kopukKimlikler(u"PEL_MUH_FIS"_s, u"PEL_MUH_HESAP_PLANI"_s), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE KASA_KODU='120 05 001'"_s).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT TRIM(KDV_HESAP_KODU) FROM PEL_MUH_HESAP_PLANI WHERE HESAP_KODU='600 01'"_s).toString(),
              u"120 05 001"_s);
    EXPECT_EQ(mizanToplami(), toplam);
    EXPECT_EQ(bakiye("120 05"), u"750/700"_s);
    EXPECT_EQ(gunlukSatiri("Hesap Kodu Nakli"), 1);
    EXPECT_EQ(
        yedektenTek(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE HESAP_KODU STARTING WITH '120 01'"_s).toInt(), 3);
}

// Every column of the list that keeps a ledger code outside the chart follows the move: the moved account, a
// sub-account and a code under it the chart lacks take the new code; a code that only begins with the same digits,
// another account, and the same codes of another firm or another year stay.
TEST_F(HesapTransferiMotoru, ACodeMoveRewritesEveryStoredCopyOfTheCodes)
{
    const QStringList tasinan = {u"120 01"_s, u"120 01 001"_s, u"120 01 009"_s};
    const QStringList yeni = {u"120 05"_s, u"120 05 001"_s, u"120 05 009"_s};
    // table -> its columns of the list, in the list's order
    QMap<QString, QStringList> tablolar;
    QHash<QString, bool> yilli;
    for (const THesapKoduAlani &a : HesapKoduAlanlari()) {
        ASSERT_EQ(a.AyarKodu, nullptr) << a.Tablo << "." << a.Alan << ": the test writes no settings rows";
        tablolar[QLatin1String(a.Tablo)] << QLatin1String(a.Alan);
        yilli[QLatin1String(a.Tablo)] = a.Yilli;
    }
    const auto satirYaz = [&](const QString &tablo, const QString &firma, int yil, const QStringList &degerler) {
        const QStringList alanlar = tablolar.value(tablo);
        QStringList adlar{u"FIRMA_KODU"_s}, degerMetni{u"'%1'"_s.arg(firma)};
        if (yilli.value(tablo)) {
            adlar << u"YIL"_s;
            degerMetni << QString::number(yil);
        }
        for (int i = 0; i < alanlar.size(); ++i) {
            adlar << alanlar[i];
            degerMetni << u"'%1'"_s.arg(degerler[i % degerler.size()]);
        }
        Calistir(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, adlar.join(u", "_s), degerMetni.join(u", "_s)));
    };
    for (auto t = tablolar.cbegin(); t != tablolar.cend(); ++t) {
        if (t.key() == u"PEL_MUH_HESAP_PLANI"_s)
            Calistir(u"UPDATE PEL_MUH_HESAP_PLANI SET KDV_HESAP_KODU='120 01 009' WHERE FIRMA_KODU='HT'"_s);
        else
            satirYaz(t.key(), u"HT"_s, 2024, tasinan);
        satirYaz(t.key(), u"HX"_s, 2024, tasinan);
        if (yilli.value(t.key()))
            satirYaz(t.key(), u"HT"_s, 2023, tasinan);
    }
    // the same firm and year: a look-alike and another account beside the moved ones
    satirYaz(u"GNL_AKTARIM_TANIMLARI"_s, u"HT"_s, 2024, {u"120 011"_s});
    satirYaz(u"GNL_AKTARIM_TANIMLARI"_s, u"HT"_s, 2024, {u"120 02"_s});

    // "table.column firm year: codes" of every column of the list, the year 0 for a table without one
    const auto kodlar = [&] {
        QStringList s;
        for (auto t = tablolar.cbegin(); t != tablolar.cend(); ++t)
            for (const QString &alan : t.value())
                for (const auto &r :
                     Satirlar(u"SELECT TRIM(FIRMA_KODU), %1, LIST(DISTINCT TRIM(%2), ',') FROM %3 "
                              "GROUP BY 1, 2"_s.arg(yilli.value(t.key()) ? u"YIL"_s : u"0"_s, alan, t.key())))
                    s << u"%1.%2 %3 %4: %5"_s.arg(t.key(), alan, r[0].toString(), r[1].toString(), r[2].toString());
        s.sort();
        return s;
    };
    QStringList beklenen;
    for (auto t = tablolar.cbegin(); t != tablolar.cend(); ++t)
        for (int i = 0; i < t.value().size(); ++i) {
            const QString sutun = t.key() + u"."_s + t.value()[i];
            const int yil = yilli.value(t.key()) ? 2024 : 0;
            QString cari = yeni[i % yeni.size()];
            if (t.key() == u"PEL_MUH_HESAP_PLANI"_s)
                cari = u"120 05 009"_s;
            if (t.key() == u"GNL_AKTARIM_TANIMLARI"_s)
                cari = u"120 011,120 02,"_s + cari;
            beklenen << u"%1 HT %2: %3"_s.arg(sutun).arg(yil).arg(cari)
                     << u"%1 HX %2: %3"_s.arg(sutun).arg(yil).arg(tasinan[i % tasinan.size()]);
            if (yil)
                beklenen << u"%1 HT 2023: %2"_s.arg(sutun, tasinan[i % tasinan.size()]);
        }
    beklenen.sort();
    const THesapTransferiSonucu s = HesapKoduNakliYap(istek(hdMuhasebe, "120 01", "120 05"));
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(kodlar(), beklenen);
}

// The schema's columns named as account codes are each in the list or known to need no rewrite, and each column of
// the list exists: a module adding an account-code column fails here until the move knows it.
TEST_F(HesapTransferiMotoru, TheListHoldsEveryAccountCodeColumnOfTheSchema)
{
    const QSet<QString> disarida = {
        // the chart and the postings: the move renames them itself, with their identifiers
        u"PEL_MUH_HESAP_PLANI.HESAP_KODU"_s,
        u"PEL_MUH_FIS.HESAP_KODU"_s,
        u"PEL_ISL_HESAP_PLANI.HESAP_KODU"_s,
        u"PEL_ISL_FIS.HESAP_KODU"_s,
        // an account of the accountant's own firm, not of this firm's chart
        u"PEL_FIRMA_BILGILERI.MUHASEBECI_GEL_HESAP_KODU"_s,
        // the office's accounts of its clients, shared by every firm
        u"PEL_OFS_ISLEMLER.HESAP_KODU"_s,
        u"PEL_OFS_ISLEMLER.KARSI_HESAP_KODU"_s,
        u"PEL_OFS_ISLEMLER.MUSTERI_ODEME_HES_KODU"_s,
    };
    QSet<QString> liste;
    for (const THesapKoduAlani &a : HesapKoduAlanlari())
        liste.insert(QLatin1String(a.Tablo) + u"."_s + QLatin1String(a.Alan));
    QSet<QString> semada;
    QStringList eksik;
    for (const auto &r : Satirlar(u"SELECT TRIM(F.RDB$RELATION_NAME) || '.' || TRIM(F.RDB$FIELD_NAME), "
                                  "CASE WHEN F.RDB$FIELD_NAME CONTAINING 'HES_KOD' OR F.RDB$FIELD_NAME CONTAINING "
                                  "'HESAP_KOD' THEN 1 ELSE 0 END FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R ON "
                                  "R.RDB$RELATION_NAME=F.RDB$RELATION_NAME WHERE COALESCE(R.RDB$SYSTEM_FLAG,0)=0 AND "
                                  "R.RDB$VIEW_BLR IS NULL"_s)) {
        const QString alan = r[0].toString();
        semada.insert(alan);
        if (r[1].toInt() == 1 && !liste.contains(alan) && !disarida.contains(alan))
            eksik << alan;
    }
    eksik.sort();
    EXPECT_EQ(eksik, QStringList());
    QStringList yok;
    for (const QString &a : std::as_const(liste))
        if (!semada.contains(a))
            yok << a;
    EXPECT_EQ(yok, QStringList());
    EXPECT_FALSE(semada.isEmpty());
}

TEST_F(HesapTransferiMotoru, ACodeMoveIsRefusedIntoAMainOrUndefinedAccountOrATakenCode)
{
    const QList<std::array<const char *, 3>> durumlar = {
        {"120 01", "121", "121 bir ana hesap kodudur; hesap kodu ana hesaba nakledilemez."},
        {"120 01", "121 01", "121 01 hesabının üst hesabı 121 hesap planında tanımlı değil."},
        {"120 01", "120 01 003", "Hesap kendi alt hesabına nakledilemez."},
        {"120 01", "100 01 01", "100 01 hesabı bir muavin hesaptır; altına hesap nakledilemez."},
        // a sub-account would land on a taken code
        {"120 01", "120 02", "120 02 hesap kodu hesap planında zaten var."},
        {"120 09", "120 05", "120 09 hesabı hesap planında tanımlı değil."},
        {"120 01", "120 012345678901234567", "120 012345678901234567 hesap kodu 20 karakterden uzun olamaz."},
        // a bank rule's code under the account, missing from the chart, would outgrow the codes' length
        {"120 01", "120 0512",
         "120 01 001 00001234 kodunun yeni hâli 120 0512 001 00001234 (GNL_AKTARIM_TANIMLARI.HESAP_KODU) 20 "
         "karakterden "
         "uzun olur."},
    };
    Calistir(u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, HESAP_KODU) VALUES (2024, 'HT', "
             "'120 01 001 00001234')"_s);
    const QStringList once = plan("HT"), satirlar = muhSatirlari();
    for (const auto &[kaynak, hedef, hata] : durumlar) {
        const THesapTransferiIstegi i = istek(hdMuhasebe, kaynak, hedef);
        const THesapTransferiSonucu s = HesapKoduNakliYap(i);
        EXPECT_FALSE(s.Tamam) << hedef;
        EXPECT_EQ(s.Hata, QString::fromUtf8(hata)) << hedef;
        EXPECT_FALSE(QFileInfo::exists(i.YedekDosyasi)) << hedef;
    }
    EXPECT_EQ(plan("HT"), once);
    EXPECT_EQ(muhSatirlari(), satirlar);
}

// A failure inside the transaction takes back the chart rows already renamed; a backup that cannot be written stops
// the run before anything changes.
TEST_F(HesapTransferiMotoru, AFailureLeavesTheBooksAsTheyWere)
{
    const QStringList once = plan("HT"), satirlar = muhSatirlari();
    int bildirilen = 0;
    QObject baglam;
    QObject::connect(&TFisBildirici::Nesne(), &TFisBildirici::FisDegisti, &baglam, [&] { ++bildirilen; });
    THesapTransferiIstegi i = istek(hdMuhasebe, "120 01", "120 05");
    i.YedekDosyasi = Klasor() + u"/yok/yok/yedek.FYD"_s;
    THesapTransferiSonucu s = HesapKoduNakliYap(i);
    EXPECT_FALSE(s.Tamam);
    EXPECT_TRUE(s.Hata.startsWith(u"Firma yedeği alınamadığı için işlem yapılmadı"_s)) << s.Hata.toStdString();
    EXPECT_EQ(plan("HT"), once);

    Calistir(u"CREATE EXCEPTION E_TEST_RED 'satir reddedildi'"_s);
    Calistir(u"CREATE TRIGGER TG_TEST_RED FOR PEL_MUH_FIS ACTIVE BEFORE UPDATE POSITION 5 AS BEGIN IF "
             "(NEW.HESAP_KODU = '120 05 002') THEN EXCEPTION E_TEST_RED; END"_s);
    s = HesapKoduNakliYap(istek(hdMuhasebe, "120 01", "120 05"));
    EXPECT_FALSE(s.Tamam);
    EXPECT_TRUE(s.Hata.startsWith(u"Hesap kodu nakli yapılamadı"_s)) << s.Hata.toStdString();
    EXPECT_EQ(plan("HT"), once);
    EXPECT_EQ(muhSatirlari(), satirlar);
    EXPECT_EQ(gunlukSatiri("Hesap Kodu Nakli"), 0);
    EXPECT_EQ(bildirilen, 0);
}

// The operating book: a transfer between expense accounts, refused into a group account, to undefined accounts
// and across sides; a code move of one account. Each side's total stays.
TEST_F(HesapTransferiMotoru, TheOperatingBookMovesAndRenamesItsAccounts)
{
    const auto toplamlar = [this] {
        QStringList s;
        for (const auto &r : Satirlar(u"SELECT FIS_TURU, CAST(SUM(TUTAR) AS INTEGER) FROM PEL_ISL_FIS WHERE "
                                      "FIRMA_KODU='HI' GROUP BY FIS_TURU ORDER BY 1"_s))
            s << r[0].toString() + u":"_s + r[1].toString();
        return s;
    };
    const QStringList toplam = toplamlar();
    const QList<std::array<const char *, 3>> redler = {
        {"G1", "GIDER", "GIDER hesabı bir grup hesabıdır; kayıtlar grup hesabına aktarılamaz."},
        {"G1", "G9", "G9 hesabı hesap planında tanımlı değil."},
        {"G1", "S1", "Gelir ve gider hesapları arasında transfer yapılamaz."},
        {"G1", "g1", "Kaynak ve hedef hesap aynı olamaz."},
        {"X1", "X2", "X2 hesabı hesap planında tanımlı değil."},
    };
    for (const auto &[kaynak, hedef, hata] : redler) {
        EXPECT_EQ(HesapTransferiYap(istek(hdIsletme, kaynak, hedef)).Hata, QString::fromUtf8(hata)) << hedef;
    }
    EXPECT_EQ(HesapKoduNakliYap(istek(hdIsletme, "G1", "g2")).Hata, u"g2 hesap kodu hesap planında zaten var."_s);

    THesapTransferiIstegi i = istek(hdIsletme, "G1", "g2");
    i.Bitis = QDate(2024, 3, 31);
    THesapTransferiSonucu s = HesapTransferiYap(i);
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(islSatirlari(), (QStringList{u"02-01 G2 100"_s, u"05-01 G1 200"_s, u"05-02 S1 900"_s}));

    QFile::remove(i.YedekDosyasi);
    s = HesapKoduNakliYap(istek(hdIsletme, "G1", "G7"));
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(plan("HI"), (QStringList{u"G2"_s, u"G7"_s, u"GIDER"_s, u"S1"_s}));
    EXPECT_EQ(islSatirlari(), (QStringList{u"02-01 G2 100"_s, u"05-01 G7 200"_s, u"05-02 S1 900"_s}));
    EXPECT_EQ(kopukKimlikler(u"PEL_ISL_FIS"_s, u"PEL_ISL_HESAP_PLANI"_s), 0);
    EXPECT_EQ(toplamlar(), toplam);
    EXPECT_EQ(gunlukSatiri("Hesap Transferi") + gunlukSatiri("Hesap Kodu Nakli"), 2);
}

// A group account of the operating book moves with the accounts it groups (its code, then a blank or a dot, in any
// case); an account that only begins with the same letters stays. The trial balance keeps every total, the new
// group carries the old one's.
TEST_F(HesapTransferiMotoru, AnOperatingBookGroupMovesWithItsAccounts)
{
    for (const auto &[kod, tur] : {std::pair{"KIRA", 0}, {"KIRA 01", 1}, {"kıra.02", 1}, {"KIRAX", 1}})
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'HI', '%1', 'Hesap %1', %2)"_s.arg(QString::fromUtf8(kod))
                     .arg(tur));
    islFis("2024-04-01", 0, "KIRA 01", 300);
    islFis("2024-04-02", 0, "kıra.02", 40);
    islFis("2024-04-03", 0, "KIRAX", 5);

    const QString firma = Firma.GercekKod;
    const quint16 yil = Firma.Yil;
    Firma.GercekKod = u"HI"_s;
    Firma.Yil = 2024;
    const auto mizan = [] {
        std::vector<TIslMizanSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(IsletmeMizanSatirlari(QDate(2024, 1, 1), QDate(2024, 12, 31), false, satirlar, &hata))
            << hata.toStdString();
        QStringList s;
        Currency toplam;
        for (const TIslMizanSatiri &r : satirlar) {
            s << r.HesapKodu.trimmed() + u" "_s + tl(r.Tutar);
            if (!r.Grup)
                toplam += r.Tutar;
        }
        // the collation's order of mixed case is not what this checks
        s.sort();
        return s << u"toplam "_s + tl(toplam);
    };
    EXPECT_EQ(mizan(), (QStringList{u"G1 300"_s, u"KIRA 01 300"_s, u"KIRA 340"_s, u"KIRAX 5"_s, u"S1 900"_s,
                                    u"kıra.02 40"_s, u"toplam 1545"_s}));

    const THesapTransferiSonucu s = HesapKoduNakliYap(istek(hdIsletme, "kıra", "ISYERI"));
    EXPECT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(s.SatirSayisi, 2);
    EXPECT_EQ(plan("HI"), (QStringList{u"G1"_s, u"G2"_s, u"GIDER"_s, u"ISYERI"_s, u"ISYERI 01"_s, u"ISYERI.02"_s,
                                       u"KIRAX"_s, u"S1"_s}));
    EXPECT_EQ(mizan(), (QStringList{u"G1 300"_s, u"ISYERI 01 300"_s, u"ISYERI 340"_s, u"ISYERI.02 40"_s, u"KIRAX 5"_s,
                                    u"S1 900"_s, u"toplam 1545"_s}));
    EXPECT_EQ(kopukKimlikler(u"PEL_ISL_FIS"_s, u"PEL_ISL_HESAP_PLANI"_s), 0);
    Firma.GercekKod = firma;
    Firma.Yil = yil;
}
