/*
 * Checks how old-style .vdb file paths are mapped to database tables, and how a data set opened by
 * such a path reads, writes, sorts, searches and deletes rows. The path yields a table name, year,
 * firm code and period, and these limit the rows the data set shows and fill the matching columns
 * of new ones. The fixture links the two halves by installing the name resolver and the field
 * index filler in the shared service hooks before a test, then clearing them afterwards. Fields
 * are addressed by number through that index, so the tests pair numbers with column names and
 * confirm the result by direct SQL.
 */
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "tests/support/TabloBilgisiKancalari.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// No test here creates a file below this folder; paths under it serve purely as names to be
// resolved.
const QString veriKlasoru = u"/veri/Pelorin"_s;
}

TEST(TabloBilgisiTesti, FileNamesResolve)
{
    // Expected parts of one path. A year or period of 0 and an empty firm mean that the path does
    // not supply that part.
    struct Durum
    {
        QString dosya;
        QString tablo;
        int yil;
        QString firma;
        int donem;
    };
    // Letter case, slash direction and extension must not change the result, and firm codes come
    // out in upper case. A bare number is a month: 12.vdb gives period 12, while 13.vdb names no
    // table yet keeps its year and firm. The d2 prefix of d2gecftr gives period 2. Under Demirbas
    // and Vergi the firm comes from the file name, so 001dem gives 001.
    const QList<Durum> durumlar = {
        {u"/veri/Pelorin/2020/001/Firma.Vvd"_s, u"PEL_FIRMA_BILGILERI"_s, 2020, u"001"_s, 0},
        {u"/veri/pelorin/2020/abc/firma.vvd"_s, u"PEL_FIRMA_BILGILERI"_s, 2020, u"ABC"_s, 0},
        {u"\\veri\\Pelorin\\2019\\007\\3.Vvd"_s, u"PEL_MUH_FIS"_s, 2019, u"007"_s, 3},
        {u"/veri/Pelorin/2019/007/12.vdb"_s, u"PEL_MUH_FIS"_s, 2019, u"007"_s, 12},
        {u"/veri/Pelorin/2019/007/13.vdb"_s, QString(), 2019, u"007"_s, 0},
        {u"/veri/Pelorin/2019/007/d2gecftr.vvd"_s, u"PEL_BYN_GECICI_FATURALAR"_s, 2019, u"007"_s, 2},
        {u"/veri/Pelorin/2019/007/gecftr.vvd"_s, u"PEL_BYN_GECICI_FATURALAR"_s, 2019, u"007"_s, 0},
        {u"/veri/Pelorin/2021List.Vvd"_s, u"GNL_FIRMA_LISTESI"_s, 2021, QString(), 0},
        {u"/veri/Pelorin/2021Muht.vdb"_s, u"PEL_MUHTASAR_DV_TANIM"_s, 2021, QString(), 0},
        {u"/veri/Pelorin/Demirbas/001dem.vdb"_s, u"PEL_SABIT_KIYMET"_s, 0, u"001"_s, 0},
        {u"/veri/Pelorin/Demirbas/abiats.vvd"_s, u"PEL_SABIT_KIYMET_AMORTIS"_s, 0, u"ABI"_s, 0},
        {u"/veri/Pelorin/Vergi/x12.Vvd"_s, u"PEL_VERGI_KAYITLARI"_s, 0, u"X12"_s, 0},
        {u"/veri/Pelorin/AdresDef.vdb"_s, u"GNL_ADRES_DEFTERI"_s, 0, QString(), 0},
        {u"/veri/Pelorin/2020/001/YKasalar.VVD"_s, u"PEL_YAZARKASA_TANIMLARI"_s, 2020, u"001"_s, 0},
        {u"/veri/Pelorin/2020/001/Bilinmeyen.Vvd"_s, QString(), 2020, u"001"_s, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.dosya.toStdString());
        TFDBTabloBilgisi b;
        // Stale values go in first, so the rows that expect an empty table or period 0 prove that
        // the resolver clears them. With 13.vdb, a leftover ESKI or 9 would fail.
        b.TabloAdi = u"ESKI"_s;
        b.Donem = 9;
        TabloBilgisiniBul(veriKlasoru, d.dosya, b);
        EXPECT_EQ(b.TabloAdi, d.tablo);
        EXPECT_EQ(b.Yil, d.yil);
        EXPECT_EQ(b.FirmaKodu, d.firma);
        EXPECT_EQ(b.Donem, d.donem);
    }
}

class FirebirdVDBTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        // The base set-up runs before the hooks are given the address of its schema.
        TamVeritabaniTesti::SetUp();
        TabloBilgisiKancalariniKur(veriKlasoru, &Tasarim());
    }
    void TearDown() override
    {
        // Runs in the reverse order of SetUp: the hooks are emptied before the base class tears
        // down, so they do not outlive the schema they were given.
        VeritabaniServisleri().TabloBilgisiBul = nullptr;
        VeritabaniServisleri().AlanIndeksiDoldur = nullptr;
        TamVeritabaniTesti::TearDown();
    }
    // Places a name in year 2020, firm 001. Rows a test inserts need those same two values to be
    // visible through the data set.
    static QString dosya(const QString &ad) { return veriKlasoru + u"/2020/001/"_s + ad; }
};

TEST_F(FirebirdVDBTesti, FieldIndexFromSchema)
{
    // The slot position is the field number itself. Numbering starts at 1, so slot 0 stays empty.
    TFDBAlanIndeksi indeks(FDBAlanIndeksiBoyu);
    AlanIndeksiniDoldur(&Tasarim(), u"PEL_FIRMA_BILGILERI"_s, indeks);
    EXPECT_EQ(indeks[1].AlanAdi, u"UNVANI"_s);
    EXPECT_EQ(indeks[1].Dosya2AlanAdi, u"UNVANI"_s);
    EXPECT_EQ(indeks[1].Dosya2AlanNo, 1);
    EXPECT_EQ(indeks[1].Dosya2AlanTipi, vtMetin);
    EXPECT_EQ(indeks[19].Dosya2AlanAdi, u"V_D_IL_ILCE"_s);
    EXPECT_EQ(indeks[21].Dosya2AlanTipi, vtTarih);
    EXPECT_EQ(indeks[26].Dosya2AlanTipi, vtBuyukSayi);
    EXPECT_EQ(indeks[213].Dosya2AlanTipi, vtIsaret);
    EXPECT_TRUE(indeks[0].AlanAdi.isEmpty());

    TFDBAlanIndeksi dokunulmamis(FDBAlanIndeksiBoyu);
    // The marker shows that an unknown table leaves the caller's index as it was, rather than
    // clearing it.
    dokunulmamis[1].AlanAdi = u"X"_s;
    AlanIndeksiniDoldur(&Tasarim(), u"YOK_BOYLE"_s, dokunulmamis);
    EXPECT_EQ(dokunulmamis[1].AlanAdi, u"X"_s);
}

TEST_F(FirebirdVDBTesti, FirmFileOpensTheFirmsRow)
{
    // Three rows differ by year or by firm, and just the first matches 2020/001. The later count
    // of 1 therefore fails if either filter is lost.
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_SIFATI, ISE_BASLAMA_TARIHI) "
             u"VALUES (2020, '001', 'Deneme Ltd', 2, '2015-03-01')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2021, '001', 'Sonraki')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2020, '002', 'Baska')"_s);

    // The extension does not matter: every name is read as .vdb.
    for (const QString &ad : {u"Firma.Vvd"_s, u"Firma"_s, u"FIRMA.xyz"_s}) {
        SCOPED_TRACE(ad.toStdString());
        TDosya2 f;
        f.SetDosyaAdi(dosya(ad));
        f.Ac();
        ASSERT_TRUE(f.Acik());
        EXPECT_EQ(f.TabloBilgisi().TabloAdi, u"PEL_FIRMA_BILGILERI"_s);
        ASSERT_EQ(f.KayitSayisi(), 1);
        EXPECT_EQ(f.VeriAl({}, 1).toString(), u"Deneme Ltd"_s);
        EXPECT_EQ(f.VeriAl({}, 26).toInt(), 2);
        EXPECT_EQ(f.VeriAl({}, 21).toDateTime().date(), QDate(2015, 3, 1));
        // A number without a column reads as a null value and raises no error.
        EXPECT_TRUE(f.VeriAl({}, 0).isNull());
        EXPECT_TRUE(f.VeriAl({}, 254).isNull());
        EXPECT_TRUE(f.VeriAl({}, 300).isNull());
        f.Kapat();
        EXPECT_FALSE(f.Acik());
    }
}

TEST_F(FirebirdVDBTesti, FieldListOfTheDataSet)
{
    TDosya2 f;
    // The field list can be asked for before opening, and is then empty.
    EXPECT_EQ(f.Alanlar().AlanSayisi(), 0);
    f.Ac2(0, dosya(u"Firma.Vvd"_s));
    TDosya2Alanlar &a = f.Alanlar();
    EXPECT_EQ(a.AlanSayisi(), f.FieldCount());
    // FieldIndex counts from 0 and the field list from 1, hence the added one. These positions are
    // not the field numbers used by VeriAl: position 1 here is ID, while field number 1 is UNVANI.
    auto sira = [&](const QString &ad) { return f.FieldIndex(ad) + 1; };
    EXPECT_EQ(a.GetAlanAdi(1), u"ID"_s);
    EXPECT_EQ(a.GetAlanTipi(1), vtOtomatikArtan);
    EXPECT_EQ(a.GetAlanTipi(sira(u"FIRMA_KODU"_s)), vtMetin);
    EXPECT_EQ(a.GetAlanUzunlugu(sira(u"FIRMA_KODU"_s)), 8);
    // The data set reports this column as vtZaman, although the schema index calls the same
    // column, number 21, vtTarih.
    EXPECT_EQ(a.GetAlanTipi(sira(u"ISE_BASLAMA_TARIHI"_s)), vtZaman);
    EXPECT_EQ(a.GetAlanTipi(sira(u"BEYANNAME_SIFATI"_s)), vtBuyukSayi);
}

TEST_F(FirebirdVDBTesti, WritesByFieldKind)
{
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2020, '001', 'A')"_s);
    TDosya2 f;
    f.Ac2(0, dosya(u"Firma.Vvd"_s));
    ASSERT_EQ(f.KayitSayisi(), 1);
    struct Durum
    {
        const char *ad;
        int no;
        QVariant deger;
        QString sql;
        QVariant beklenen;
    };
    // The cases share one row and depend on their order. The second flag case must turn the stored
    // 1 into 0, and the last expects the "Ali" written just before it. A blank date is stored as
    // 1899-12-30, not as NULL.
    const QList<Durum> durumlar = {
        {"flag true", 213, true, u"EDEFTER_TABI"_s, 1},
        {"flag from no Boolean", 213, u"xyz"_s, u"EDEFTER_TABI"_s, 0},
        {"date text", 21, u"05.06.2019"_s, u"ISE_BASLAMA_TARIHI"_s, QDate(2019, 6, 5)},
        {"blank date", 21, u" "_s, u"ISE_BASLAMA_TARIHI"_s, QDate(1899, 12, 30)},
        {"date value", 22, QDate(2021, 2, 3), u"ISI_TERK_TARIHI"_s, QDate(2021, 2, 3)},
        {"text as it is", 2, u"Ali"_s, u"ADI"_s, u"Ali"_s},
        {"no column: nothing", 254, u"x"_s, u"ADI"_s, u"Ali"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        f.VeriKoy({}, d.no, d.deger);
        // VeriKoy enters edit state by itself, even for a number that has no column, and Kaydet
        // still returns 1 in that case.
        EXPECT_EQ(f.State(), dsEdit);
        ASSERT_EQ(f.Kaydet(), 1);
        EXPECT_EQ(Tek(u"SELECT "_s + d.sql + u" FROM PEL_FIRMA_BILGILERI"_s, true), d.beklenen);
    }
    EXPECT_EQ(f.VeriAl({}, 213).toBool(), false);
}

TEST_F(FirebirdVDBTesti, UnresolvedNameAndClosedSet)
{
    TFirebirdVDB f;
    EXPECT_EQ(f.KayitSayisi(), 0);
    EXPECT_EQ(f.KayitNo(), 0);
    // Moving the cursor of a closed set is ignored, so the record number stays 0.
    f.SetKayitNo(3);
    EXPECT_EQ(f.KayitNo(), 0);
    try {
        f.Ac2(0, dosya(u"Bilinmeyen.Vvd"_s));
        FAIL() << "opened";
    } catch (const TVeritabaniHatasi &h) {
        // The message carries the bare file name without its folder.
        EXPECT_EQ(h.Mesaj(), u"Bilinmeyen.Vvd isimli dosya açılamadı."_s);
    }
    EXPECT_FALSE(f.Acik());

    MesajKaydedici mesajlar;
    EXPECT_EQ(f.KayitBul({1}, {u"x"_s}), 0);
    // Kaydet on a closed set returns 0 silently; the single message recorded below comes from
    // KayitBul.
    EXPECT_EQ(f.Kaydet(), 0);
    ASSERT_EQ(mesajlar.Metinler(), QStringList{u"Dosya kapalıyken kayit bulma işlemi yapılamaz."_s});
    EXPECT_EQ(mesajlar.Mesajlar[0].Baslik, u"HATA"_s);
}

TEST_F(FirebirdVDBTesti, OrderOfRecords)
{
    // Inserted as b, c, a, which matches none of the orders expected below. By date, then number,
    // c comes first on 1 January, then a (1) and b (2), giving "cab".
    const QList<QStringList> satirlar = {
        {u"2020-01-02"_s, u"2"_s, u"b"_s}, {u"2020-01-01"_s, u"5"_s, u"c"_s}, {u"2020-01-02"_s, u"1"_s, u"a"_s}};
    for (const QStringList &s : satirlar)
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, ACIKLAMA) VALUES (2020, '001', "
                 u"'%1', %2, '%3')"_s.arg(s[0], s[1], s[2]));
    // Record numbers run from 1 to KayitSayisi. The walk leaves the cursor on the last record.
    auto aciklamalar = [](TFirebirdVDB &f) {
        QString s;
        for (int r = 1; r <= f.KayitSayisi(); ++r) {
            f.SetKayitNo(r);
            s += f.FieldByName(u"ACIKLAMA"_s).toString();
        }
        return s;
    };
    struct Durum
    {
        const char *ad;
        QString indexFieldNames;
        QStringList ilave;
        QString beklenen;
    };
    const QList<Durum> durumlar = {
        {"older notation", u"Tarih;Fis_No.;Aciklama"_s, {}, u"cab"_s},
        {"default order by TARIH", QString(), {}, u"c"_s},
        {"extra ORDER BY wins over the default", QString(), {u"order by ACIKLAMA DESC"_s}, u"cba"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TFirebirdVDB f;
        // Both order settings are in place before Ac2, since they shape the rows it opens.
        f.IndexFieldNames = d.indexFieldNames;
        f.IlaveSQL() = d.ilave;
        f.Ac2(0, dosya(u"FisList.Vvd"_s));
        ASSERT_EQ(f.KayitSayisi(), 3);
        const QString s = aciklamalar(f);
        // Compares just the start, because a and b share a date and the default order by TARIH
        // leaves their sequence open.
        EXPECT_TRUE(s.startsWith(d.beklenen)) << s.toStdString();
        // Reopening does not stack the order lines.
        f.Open();
        EXPECT_EQ(aciklamalar(f), s);
        f.Kapat();
        // Closing drops the extra SQL lines, so a caller that reopens with them has to add them
        // again.
        EXPECT_TRUE(f.IlaveSQL().isEmpty());
    }

    TFirebirdVDB f;
    f.Ac2(0, dosya(u"FisList.Vvd"_s));
    f.Sirala(4); // ACIKLAMA
    EXPECT_EQ(aciklamalar(f), u"abc"_s);
    f.Sirala(200); // no column: stays as it is
    EXPECT_EQ(aciklamalar(f), u"abc"_s);
    EXPECT_FALSE(f.Git(-1, u"a"_s));
    EXPECT_FALSE(f.Git(0, u"a"_s));
}

TEST_F(FirebirdVDBTesti, WritesFillScopeColumns)
{
    // The fourth-quarter invoices file resolves a period into a table with a DONEM column.
    TFirebirdVDB g;
    g.Ac2(0, dosya(u"d4gecftr.Vvd"_s));
    EXPECT_EQ(g.TabloBilgisi().Donem, 4);
    // The test sets just the document number and date. Year, firm and period 4 reach the new row
    // from the resolved path when it is saved.
    g.Ekle();
    g.VeriKoy({}, 4, u"BLG-1"_s);
    g.VeriKoy({}, 3, u"05.11.2020"_s);
    ASSERT_GT(g.Kaydet(), 0);
    auto satir =
        Satirlar(u"SELECT YIL, FIRMA_KODU, DONEM, BELGE_NO, FATURA_TARIHI FROM PEL_BYN_GECICI_FATURALAR"_s, true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toInt(), 2020);
    EXPECT_EQ(satir[0][1].toString(), u"001"_s);
    EXPECT_EQ(satir[0][2].toInt(), 4);
    EXPECT_EQ(satir[0][3].toString(), u"BLG-1"_s);
    EXPECT_EQ(satir[0][4].toDate(), QDate(2020, 11, 5));

    // A voucher month file: the period is the month of TARIH, and its table has no DONEM to write.
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, ACIKLAMA) VALUES (2020, '001', '2020-03-10', 'M')"_s);
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, ACIKLAMA) VALUES (2020, '001', '2020-04-10', 'N')"_s);
    TFirebirdVDB m;
    m.Ac2(0, dosya(u"3.Vvd"_s));
    // One record, because the April row falls outside month 3.
    ASSERT_EQ(m.KayitSayisi(), 1);
    m.VeriKoy({}, 4, u"Degisti"_s);
    EXPECT_EQ(m.State(), dsEdit);
    MesajKaydedici mesajlar;
    EXPECT_EQ(m.Kaydet(), 1);
    EXPECT_TRUE(mesajlar.Metinler().isEmpty());
    EXPECT_EQ(Tek(u"SELECT ACIKLAMA FROM PEL_MUH_FIS WHERE EXTRACT(MONTH FROM TARIH) = 3"_s, true).toString(),
              u"Degisti"_s);

    // Amounts at four decimals.
    m.SetPara(5, 1234.5);
    // Rounded, not cut: 0.123456 becomes 0.1235, where truncation would give 0.1234.
    m.SetPara(6, 0.123456);
    m.Kaydet();
    EXPECT_DOUBLE_EQ(m.GetPara(5), 1234.5);
    EXPECT_DOUBLE_EQ(m.GetPara(6), 0.1235);
    EXPECT_DOUBLE_EQ(m.GetPara(200), 0);

    // A failed save is reported, not thrown.
    m.VeriKoy({}, 3, QString(40, u'x')); // HESAP_KODU holds 20
    EXPECT_EQ(m.Kaydet(), 0);
    // The save error quotes the full path, unlike the error for a name that cannot be opened. The
    // recorder was still empty before this, so the list holds one entry.
    EXPECT_EQ(mesajlar.Metinler(), QStringList{u"Kayıt Yapılamadı :"_s + dosya(u"3.Vvd"_s)});
    EXPECT_EQ(mesajlar.Mesajlar.value(0).Baslik, u"Hata"_s);
}

TEST_F(FirebirdVDBTesti, FindDeleteAndKeyList)
{
    // Day, FIS_NO and description all carry i, so under the default date order record i is also
    // voucher i.
    for (int i = 1; i <= 6; ++i)
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, ACIKLAMA) VALUES (2020, '001', "
                 u"'2020-01-0%1', %1, 'Fiş %1')"_s.arg(i));
    TFirebirdVDB f;
    f.Ac2(0, dosya(u"FisList.Vvd"_s));
    ASSERT_EQ(f.KayitSayisi(), 6);
    const auto &ix = f.AlanAdiIndeksi();
    int tarihNo = 0, aciklamaNo = 0;
    // Looks up field numbers by column name. The search skips the empty slot 0, which lets 0 stand
    // for "not found" in the checks below.
    for (int n = 1; n < FDBAlanIndeksiBoyu; ++n) {
        if (ix[size_t(n)].AlanAdi == u"TARIH"_s)
            tarihNo = n;
        if (ix[size_t(n)].AlanAdi == u"ACIKLAMA"_s)
            aciklamaNo = n;
    }
    ASSERT_GT(tarihNo, 0);
    ASSERT_GT(aciklamaNo, 0);

    // All given fields must match in the same row, and the date may be text in day.month.year
    // form.
    EXPECT_EQ(f.KayitBul({quint8(tarihNo), quint8(aciklamaNo)}, {u"04.01.2020"_s, u"Fiş 4"_s}), 4);
    EXPECT_EQ(f.KayitNo(), 4);
    EXPECT_EQ(f.KayitBul({quint8(tarihNo), quint8(aciklamaNo)}, {u"04.01.2020"_s, u"Fiş 5"_s}), 0);
    // A failed search does not restore the cursor: it moves from record 4 to the last one, 6.
    EXPECT_EQ(f.KayitNo(), 6);
    {
        MesajKaydedici mesajlar;
        // Two field numbers against three values are refused with a message and a result of 0.
        EXPECT_EQ(f.KayitBul({quint8(tarihNo), quint8(aciklamaNo)}, {1, 2, 3}), 0);
        EXPECT_EQ(mesajlar.Metinler(), QStringList{u"Alan numaraları ile Alan Değerleri aynı saydı değil."_s});
    }
    EXPECT_TRUE(f.Git(aciklamaNo, u"Fiş 2"_s));
    EXPECT_EQ(f.KayitNo(), 2);

    f.IndeksOlustur({quint8(tarihNo)});
    ASSERT_EQ(f.Indeks().size(), 6);
    // Dates become yyyyMMdd keys. The list counts from 0, so entry 2 is the third row, 3 January.
    EXPECT_EQ(f.Indeks()[2].first, u"20200103"_s);
    // The result is a record number counted from 1, and a missing key gives -1, whereas KayitBul
    // gives 0.
    EXPECT_EQ(f.IndekstenBul({u"20200105"_s}), 5);
    EXPECT_EQ(f.IndekstenBul({u"20200109"_s}), -1);

    // The blank entry is skipped, so two of six rows go. TopluSil also empties the list and brings
    // the record count up to date.
    f.SilList() << u"3"_s << u" "_s << u"5"_s;
    f.TopluSil();
    EXPECT_TRUE(f.SilList().isEmpty());
    EXPECT_EQ(f.KayitSayisi(), 4);
    EXPECT_EQ(
        Tek(u"SELECT LIST(CAST(FIS_NO AS INTEGER), ',') FROM (SELECT FIS_NO FROM PEL_MUH_FIS_LISTESI ORDER BY FIS_NO)"_s,
            true)
            .toString(),
        u"1,2,4,6"_s);

    // Sil removes the current record, so the cursor is placed first; four rows become three.
    f.SetKayitNo(1);
    f.Sil();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"_s, true).toInt(), 3);
}
