#include "common/xml/XmlBelge.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "shell/Servisler.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>

namespace {

QStringList calisanAdimlar(int onceki)
{
    QStringList adlar;
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        if (VeriSurumuAdimiCalismali(onceki, a.Surum, a.HerZaman))
            adlar << QStringLiteral("%1:%2").arg(a.Surum).arg(a.Adi);
    return adlar;
}

} // namespace

TEST(VeriSurumuAdimlari, ThePreviousVersionChoosesTheSteps)
{
    QStringList hepsi;
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        hepsi << QStringLiteral("%1:%2").arg(a.Surum).arg(a.Adi);
    struct Durum
    {
        int Onceki;
        QStringList Beklenen;
    };
    const QList<Durum> durumlar{
        {-1,
         {"29:SabitBelgeTurleriniEkle", "116:VarsayilanIsTanimlariniYukle", "143:VarsayilanUcretTanimlariniYukle",
          "167:OfisOdemeTurleriniYukle", "191:SabitBelgeTurleriniEkle"}},
        {0, hepsi},
        {150,
         {"151:IsletmeTevkifatKodlariniDuzelt", "154:BosBelgeTarihleriniDuzelt", "161:SonNumaralariDuzelt",
          "167:OfisOdemeTurleriniYukle", "174:MiktarTakibiModulunuAyarla", "174:CiftPersonelDuzelt_173",
          "174:HesapKoduGUIDOlustur", "188:KasaTarihDuzeltmesi", "191:DBSGuidleriniOlustur",
          "191:SabitBelgeTurleriniEkle", "193:IsletmeToplamlariniHesapla", "194:IssizlikIsverenKodlariniKopyala",
          "195:IsletmeBrutToplaminiHesapla", "196:DBSBelgeTurleriniGuncelle", "222:DBSSistemVarliklariniDuzenle"}},
        {222, {}},
        {300, {}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(calisanAdimlar(d.Onceki), d.Beklenen) << d.Onceki;
    // The table runs in version order, or a later step could see data an earlier one has not converted yet.
    for (int i = 1; i < VeriSurumuAdimlari().size(); ++i)
        EXPECT_LE(VeriSurumuAdimlari()[i - 1].Surum, VeriSurumuAdimlari()[i].Surum);
}

TEST(VeriSurumuAdimlari, AmortismanKoduCevir)
{
    const QList<QPair<QString, QString>> durumlar{
        {"", ""},
        {"   ", ""},
        {" 001.02 ", "1.2."},
        {"3.65.1", "3.65.1"},
        {"3.65.2", "3.65.2."},
        {"45.01.09", "45.1.9"},
        {"57", "57"},
        {"1.2.", "1.2."},
        {"12 3", "12.3."},
    };
    for (const auto &[kod, beklenen] : durumlar)
        EXPECT_EQ(AmortismanKoduCevir(kod), beklenen) << kod.toStdString();
}

class GocTesti : public TamVeritabaniTesti
{
protected:
    // What the steps touch, as text, to compare one run with the next.
    QString Durum()
    {
        QStringList s;
        for (const char *sql :
             {"SELECT FIRMA_KODU, YIL, VERGI_TC_NO FROM PEL_CARILER ORDER BY ID",
              "SELECT ADI, SOYADI, UNVANI FROM PEL_FIRMA_BILGILERI ORDER BY ID",
              "SELECT FIRMA_KODU, MODUL_YAZARKASA, MODUL_VERGITAKIBI, MODUL_MUSTERI_HESABI, MODUL_BEYANNAMELER FROM "
              "GNL_FIRMA_LISTESI ORDER BY ID",
              "SELECT FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, "
              "DBS_GELIR_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI ORDER BY FIRMA_KODU, BELGE_KODU",
              "SELECT BELGE_TURU, BELGE_TARIHI FROM PEL_MUH_FIS ORDER BY ID",
              "SELECT BIRIM, AMORTISMAN_KODU FROM PEL_SABIT_KIYMET ORDER BY ID",
              "SELECT KDV_TEVKIFAT_ORANI FROM PEL_ISL_HESAP_PLANI ORDER BY ID",
              "SELECT YIL, FIRMA_KODU, PERSONEL_ID, PERSONEL_A_BIREY_ID, REF_NO_GENEL, REF_NO_OFIS FROM "
              "GNL_NUMARALAR ORDER BY YIL, FIRMA_KODU",
              "SELECT KONU_ID, ACIKLAMA, OZET_RAPORDA_GOSTER FROM PEL_OFS_ISTAKIP_TANIMLAR ORDER BY ID",
              "SELECT UCRET_ID, UCRET_ADI FROM PEL_UCRET_TANIMLARI ORDER BY ID",
              "SELECT REF_NO, UST_REF_NO, ODEME_ADI FROM PEL_OFS_ODEME_KODLARI ORDER BY ID",
              "SELECT KOD_REF_NO, YIL, BAGLANTI_KODU FROM PEL_OFS_ODEME_TANIMLAR ORDER BY ID",
              "SELECT VARLIK_TURU, KOD, UST_KOD, ACIKLAMA FROM PEL_ISL_DBS_KODLAR ORDER BY 1, 2, 3"})
            for (const auto &satir : Satirlar(sql)) {
                QStringList alanlar;
                for (const QVariant &v : satir)
                    alanlar << (v.isNull() ? "<null>" : v.toString());
                s << alanlar.join('|');
            }
        return s.join('\n');
    }
};

TEST_F(GocTesti, EveryStepConvertsOnceAndChangesNothingOnASecondRun)
{
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, MODUL_YAZARKASA, MODUL_VERGITAKIBI, "
             "MODUL_MUSTERI_HESABI, MODUL_BEYANNAMELER) VALUES ('A', 2020, 0, 1, 0, 0)");
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, MODUL_YAZARKASA, MODUL_VERGITAKIBI, "
             "MODUL_MUSTERI_HESABI, MODUL_BEYANNAMELER) VALUES ('B', 2020, 1, 0, 0, 0)");
    for (const char *c :
         {"('A', 2020, '111')", "('A', 2020, '111')", "('A', 2020, '111')", "('A', 2020, '')", "('A', 2020, '')",
          "('A', 2020, NULL)", "('A', 2020, NULL)", "('A', 2021, '111')", "('B', 2020, '111')", "('A', 2020, '222')"})
        Calistir(QStringLiteral("INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO) VALUES %1").arg(c));
    for (const char *f : {"('A', 'B', '')", "('A', 'B', NULL)", "('A', 'B', 'XYZ Ltd')", "('Ahmet', 'B', '')"})
        Calistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (ADI, SOYADI, UNVANI) VALUES %1").arg(f));
    for (const char *m :
         {"21, 'Ali''nin makbuzu', DATE '2020-03-01', NULL", "21, NULL, DATE '2020-03-02', DATE '1899-12-30'",
          "21, 'Ali''nin makbuzu', DATE '2020-03-03', DATE '2020-02-01'",
          "1, NULL, DATE '2020-03-04', DATE '2020-02-02'"})
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, BELGE_TURU, BELGE_TURU_DIGER_ACIKLAMA, "
                                "TARIH, BELGE_TARIHI) VALUES ('A', 2020, %1)")
                     .arg(m));
    Calistir("INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, BIRIM, AMORTISMAN_KODU) VALUES ('A', 'Adet', "
             "' 001.02 ')");
    Calistir("INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, BIRIM, AMORTISMAN_KODU) VALUES ('A', 'm²', "
             "'45.01.09')");
    Calistir("INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES ('102', '5/10')");
    Calistir("INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES ('101', '5/10')");

    for (const char *p : {"('A', 2020, 7)", "('A', 2021, 9)", "('B', 2020, 3)"})
        Calistir(QStringLiteral("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES %1").arg(p));
    Calistir("INSERT INTO PEL_PERSONEL_AILE_BIREY (FIRMA_KODU, YIL, BIREY_ID) VALUES ('A', 2020, 4)");
    Calistir("INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, PERSONEL_ID, REF_NO_GENEL, REF_NO_OFIS) VALUES "
             "(2020, 'A', 99, 40, 12)");
    Calistir("INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, REF_NO_GENEL) VALUES (0, 'A', 30)");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, UNVANI, MUHASEBE_FIS_NO, ISLETME_GIDER_FIS_NO) "
             "VALUES ('A', 2020, 'Firma', 'Firma A', 5, 6)");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, UNVANI, MUHASEBE_FIS_NO, ISLETME_GIDER_FIS_NO) "
             "VALUES ('B', 2021, 'Firma', 'Firma B', 5, 6)");

    VeriSurumuAdimlariniCalistir(*Baglanti(), 0);
    const QString ilk = Durum();

    // Counters that do not depend on the year live in the year-0 rows only; the general one stands past the REF_NO
    // values of the default office codes loaded on the way.
    EXPECT_EQ(Satirlar("SELECT YIL, COALESCE(FIRMA_KODU, ''), PERSONEL_ID, PERSONEL_A_BIREY_ID, REF_NO_GENEL, "
                       "REF_NO_OFIS FROM GNL_NUMARALAR ORDER BY YIL, 2"),
              (QList<QVector<QVariant>>{{0, "", QVariant(), QVariant(), 5, 12},
                                        {0, "A", 9, 4, 40, QVariant()},
                                        {0, "B", 3, QVariant(), QVariant(), QVariant()},
                                        {2020, "A", QVariant(), QVariant(), QVariant(), QVariant()},
                                        {2021, "B", QVariant(), QVariant(), QVariant(), QVariant()}}));
    // The voucher counters come over only where the firm and year had none.
    EXPECT_EQ(Tek("SELECT COALESCE(SON_FIS_NO, -1) FROM GNL_NUMARALAR WHERE YIL = 2020").toInt(), -1);
    EXPECT_EQ(Tek("SELECT SON_FIS_NO * 10 + SON_GIDER_FIS_NO FROM GNL_NUMARALAR WHERE YIL = 2021").toInt(), 56);

    // Duplicates go by tax number within a firm and year; blank and missing numbers are not duplicates.
    EXPECT_EQ(
        Tek("SELECT COUNT(*) FROM PEL_CARILER WHERE FIRMA_KODU = 'A' AND YIL = 2020 AND VERGI_TC_NO = '111'").toInt(),
        1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_CARILER").toInt(), 8);
    // Only a firm without names and without a title is invalid.
    EXPECT_EQ(Tek("SELECT LIST(COALESCE(NULLIF(UNVANI, ''), ADI), ',') FROM PEL_FIRMA_BILGILERI").toString(),
              "XYZ Ltd,Ahmet,Firma A,Firma B");
    EXPECT_EQ(Satirlar("SELECT MODUL_YAZARKASA, MODUL_VERGITAKIBI, MODUL_BEYANNAMELER FROM GNL_FIRMA_LISTESI "
                       "ORDER BY ID")
                  .value(0)
                  .value(0)
                  .toInt(),
              1);
    // Both sets of standard kinds for each firm, then one kind per free text.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'B'").toInt(), 34);
    EXPECT_EQ(Tek("SELECT LIST(BELGE_KODU || '=' || BELGE_ADI, ',') FROM (SELECT BELGE_KODU, BELGE_ADI FROM "
                  "PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'A' AND BELGE_KODU >= 100 ORDER BY BELGE_KODU)")
                  .toString(),
              "134=Diğer,135=Ali'nin makbuzu");
    EXPECT_EQ(Tek("SELECT LIST(BELGE_TURU, ',') FROM (SELECT BELGE_TURU FROM PEL_MUH_FIS ORDER BY ID)").toString(),
              "135,134,135,1");
    EXPECT_EQ(
        Tek("SELECT KDV_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'A' AND BELGE_KODU = 20").toInt(), 5);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS WHERE BELGE_TARIHI = TARIH").toInt(), 2);
    EXPECT_EQ(Tek("SELECT LIST(BIRIM || ' ' || AMORTISMAN_KODU, ',') FROM PEL_SABIT_KIYMET").toString(),
              "1 1.2.,7 45.1.9");
    EXPECT_EQ(Tek("SELECT LIST(KDV_TEVKIFAT_ORANI, ',') FROM PEL_ISL_HESAP_PLANI").toString(), ",5/10");

    // A run cut short is run again in full at the next start: it must not convert twice.
    VeriSurumuAdimlariniCalistir(*Baglanti(), 0);
    EXPECT_EQ(Durum(), ilk);
}

TEST_F(GocTesti, TheCharacterSetStepAltersColumnsLeftWithoutOne)
{
    Calistir("CREATE TABLE ESKI_TABLO (ID INTEGER, AD VARCHAR(20) CHARACTER SET NONE, KOD CHAR(3) CHARACTER SET "
             "NONE)");
    Calistir("INSERT INTO ESKI_TABLO VALUES (1, 'abc', 'x')");
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString oncekiSema = Tek("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                                   "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE F.RDB$CHARACTER_SET_ID = 55")
                                   .toString();
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        VeriSurumuAdimlariniCalistir(*Baglanti(), 114);
        const auto satirlar =
            Satirlar("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_SET_ID, COALESCE(RF.RDB$COLLATION_ID, "
                     "F.RDB$COLLATION_ID), "
                     "F.RDB$CHARACTER_LENGTH "
                     "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE "
                     "RF.RDB$RELATION_NAME = 'ESKI_TABLO' AND F.RDB$FIELD_TYPE IN (14, 37) ORDER BY 1");
        ASSERT_EQ(satirlar.size(), 2);
        for (const auto &s : satirlar) {
            EXPECT_EQ(s.value(1).toInt(), 55) << s.value(0).toString().toStdString();
            EXPECT_EQ(s.value(2).toInt(), 1) << s.value(0).toString().toStdString(); // PXW_TURK
        }
        EXPECT_EQ(satirlar[0].value(3).toInt(), 20);
        EXPECT_EQ(Tek("SELECT AD || TRIM(KOD) FROM ESKI_TABLO").toString(), "abcx");
    }
    // The program's own columns already had it.
    EXPECT_EQ(Tek("SELECT COUNT(*) - 2 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                  "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE F.RDB$CHARACTER_SET_ID = 55")
                  .toString(),
              oncekiSema);
}

namespace {

int dosyadakiKayitSayisi(const char *ad)
{
    TXmlBelge belge;
    belge.LoadFromFile(VarsayilanKaynakDosyasi(ad));
    return int(belge.DocumentElement().FindNode("kayitlar").ChildNodes().size());
}

// Collects the status lines of the run while it lives.
struct DurumKaydi
{
    QStringList Satirlar;
    DurumKaydi()
    {
        KabukServisleri().GocDurumuBildir = [this](const QString &s) { Satirlar << s; };
    }
    ~DurumKaydi() { KabukServisleri().GocDurumuBildir = nullptr; }
};

} // namespace

TEST_F(GocTesti, TheDefaultFilesGoOnlyIntoTablesWithoutAnyRow)
{
    struct Tablo
    {
        const char *Ad;
        const char *Dosya;
        const char *KendiSatiri;
    };
    const QList<Tablo> tablolar{
        {"PEL_OFS_ISTAKIP_TANIMLAR", "Varsayilan_Is_Tanimlari.xml", "(KONU_ID, ACIKLAMA) VALUES (0, 'Ofisin işi')"},
        {"PEL_UCRET_TANIMLARI", "UcretTanimlari.xml", "(UCRET_ID, UCRET_ADI) VALUES (1, 'Kendi ücreti')"},
        {"PEL_OFS_ODEME_KODLARI", "OfisOdemeTurleri.xml", "(REF_NO, ODEME_ADI) VALUES (1, 'Kendi ödemesi')"},
    };
    const auto sayi = [this](const char *tablo) {
        return Tek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo), true).toInt();
    };

    // A file created just now gets the defaults; a second run finds the tables filled and adds nothing.
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        DurumKaydi kayit;
        VeriSurumuAdimlariniCalistir(*Baglanti(), -1);
        for (const Tablo &t : tablolar)
            EXPECT_EQ(sayi(t.Ad), dosyadakiKayitSayisi(t.Dosya)) << t.Ad << " " << tekrar;
        EXPECT_EQ(sayi("PEL_OFS_ODEME_TANIMLAR"), dosyadakiKayitSayisi("OfisOdemeTanimlari.xml")) << tekrar;
        EXPECT_TRUE(kayit.Satirlar.contains("Ofis yönetimi ödeme türleri ekleniyor..."));
    }
    // The office payment definitions are the general ones of the current year.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE FIRMA_KODU IS NULL AND YIL = " +
                      QString::number(QDate::currentDate().year()),
                  true)
                  .toInt(),
              sayi("PEL_OFS_ODEME_TANIMLAR"));

    // Rows the office keeps already stay alone, and so do the definitions of kinds it did not get.
    for (const Tablo &t : tablolar)
        Calistir(QStringLiteral("DELETE FROM %1").arg(t.Ad));
    Calistir("DELETE FROM PEL_OFS_ODEME_TANIMLAR");
    for (const Tablo &t : tablolar)
        Calistir(QStringLiteral("INSERT INTO %1 %2").arg(t.Ad, t.KendiSatiri));
    VeriSurumuAdimlariniCalistir(*Baglanti(), 0);
    for (const Tablo &t : tablolar)
        EXPECT_EQ(sayi(t.Ad), 1) << t.Ad;
    EXPECT_EQ(sayi("PEL_OFS_ODEME_TANIMLAR"), 0);
}

TEST_F(GocTesti, TheSystemEntitiesAreReplacedByTheShippedOnesAndTheOfficesOwnSubKindsStay)
{
    for (const char *r : {"('gelir_kayit_alt_turu', '2', '21', 'Kendi alt türü')",
                          "('gelir_kayit_alt_turu', '3', '31', 'Eski sistem satırı')",
                          "('muhtasar', NULL, '011', 'Eski stopaj')", "('birim', NULL, '1', 'Eski adet')"})
        Calistir(
            QStringLiteral("INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, UST_KOD, KOD, ACIKLAMA) VALUES %1").arg(r));
    QString ilk;
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        DurumKaydi kayit;
        VeriSurumuAdimlariniCalistir(*Baglanti(), 221);
        EXPECT_EQ(kayit.Satirlar.value(kayit.Satirlar.size() - 1), "DBS Sistem Varlıkları Ekleniyor...");
        QStringList satirlar;
        for (const auto &s : Satirlar("SELECT VARLIK_TURU || '/' || KOD || '/' || ACIKLAMA FROM PEL_ISL_DBS_KODLAR "
                                      "ORDER BY VARLIK_TURU, KOD",
                                      true))
            satirlar << s.value(0).toString();
        EXPECT_EQ(satirlar, (QStringList{"birim/1/Adet", "birim/2/Takım", "birim/6/m", "birim/7/m²",
                                         "gelir_kayit_alt_turu/21/Kendi alt türü"}))
            << tekrar;
    }
}
