/*
 * Seeds a scratch database with a few rows per data-conversion step, runs the step twice, and
 * compares the touched rows with literal expectations or a check function. durumlar() holds the
 * fixtures in the order of the program's step table; their index is the test parameter, and
 * adimBul() turns a fixture's key into the step to run. GocAdimTesti swaps process-wide hooks and
 * folders in SetUp and puts them back in TearDown, so the tests depend on that pairing. Further
 * tests call the repairs directly, through IslemKaydi, which wraps a repair in an operation,
 * records its progress reports and can cancel it at a chosen one. The last two tests cover the
 * functions that add current accounts.
 */
#include "common/ProgramKlasorleri.h"
#include "common/xml/XmlBelge.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/FirmaDosyalari.h"
#include "database/Servisler.h"
#include "shell/Kancalar.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "records/referans/memData.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

// The program's shipped data with a small tax-office code file of the tests beside it.
QString veriKlasoru()
{
    // The folder is built once, on the first call, and shared by the tests that follow. They must
    // therefore treat it as read-only: a file changed in it by one test would be seen by the next.
    static const QString klasor = [] {
        // Static, so that the folder lasts until the process ends. As a plain local it would be
        // deleted when the lambda returns, and the path kept in klasor would name nothing.
        static QTemporaryDir gecici;
        // Cleared first because ProgramVeriKlasoru() on the next line is the source of the copy; a
        // folder set earlier in the process must not be what gets copied.
        ProgramVeriKlasoruAta(QString());
        KlasorKopyala(ProgramVeriKlasoru(), gecici.path());
        // Written after the copy, and WriteOnly truncates, so a code file that came along with the
        // shipped data is replaced whole. The tax-office fixtures rest on these two entries:
        // 'Kadıköy V.D.' becomes KADIKÖY with code 34255 and 'çankaya' becomes ÇANKAYA with 6257,
        // while 'bilinmeyen yer' matches neither, so it is only upper-cased and keeps the code 77
        // it had.
        QFile f(QDir(gecici.path()).filePath("ebyn/Kodlar.xml"));
        f.open(QIODevice::WriteOnly);
        f.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kodlar><otomasyonluvergidaireleri>"
                        "<vd><vdkod>34255</vdkod><vdad>KADIKÖY</vdad><vdil>İSTANBUL</vdil></vd>"
                        "<vd><vdkod>6257</vdkod><vdad>ÇANKAYA</vdad><vdil>ANKARA</vdil></vd>"
                        "</otomasyonluvergidaireleri></kodlar>\n")
                    .toUtf8());
        return gecici.path();
    }();
    return klasor;
}

// Counts the child nodes of "kayitlar" in a default-records file, which gives the loading steps
// their expected row count. The shipped file can grow without a change here, as long as one child
// node stands for one row. It has to be called while the fixture is set up, since the file is
// looked up in the program's data at that moment.
int dosyadakiKayitSayisi(const char *ad)
{
    TXmlBelge belge;
    belge.LoadFromFile(VarsayilanKaynakDosyasi(ad));
    return int(belge.DocumentElement().FindNode("kayitlar").ChildNodes().size());
}

// Looks a step up by version and name together, for example "29:SabitBelgeTurleriniEkle". The name
// alone would be ambiguous, because the same name also stands at version 191. The result points
// into the list that VeriSurumuAdimlari() gives, so it is usable only while that list exists, and
// it is null when no entry matches.
const TVeriSurumuAdimi *adimBul(const QString &anahtar)
{
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        if (QStringLiteral("%1:%2").arg(a.Surum).arg(a.Adi) == anahtar)
            return &a;
    return nullptr;
}

// Turns one database value into the text the expectations are written in, so that rows can be
// compared as plain strings.
QString deger(const QVariant &v)
{
    // Null is tested first, because a null value converted to a string would read the same as an
    // empty one. The expectations tell them apart: in "A|P2|Veli|Veli|||<null>||||||" the office
    // code is null while the columns around it hold empty text.
    if (v.isNull())
        return "<null>";
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QUuid)
        return v.toUuid().toString();
    return v.toString();
}

} // namespace

// A fresh database with the reference module over the shipped data and the test's tax offices; the firm record
// files resolve under the test's folder.
class GocAdimTesti : public TamVeritabaniTesti
{
public:
    // The base class comes first, since the connection, Klasor() and Tasarim() used here belong to
    // it. The current hooks and the data folder are saved before the binding calls put anything
    // else in their place; saving them later would make TearDown restore this fixture's own
    // values.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        fTabloBilgisiBul = VeritabaniServisleri().TabloBilgisiBul;
        fAlanIndeksiDoldur = VeritabaniServisleri().AlanIndeksiDoldur;
        // VeriKlasoru() and veriKlasoru() differ only in the case of the first letter. This one is
        // the program's folder for firm data, saved for TearDown; the one on the next line is the
        // helper above that prepares the copy of the shipped data.
        fVeriKlasoru = VeriKlasoru();
        ProgramVeriKlasoruAta(veriKlasoru());
        // Handed by reference to the binding call below, so the object has to outlive whatever the
        // test body does through those hooks. That is why it is a member and not a local of SetUp.
        fReferans = std::make_unique<TmemData>();
        ReferansVerisiKancalariniBagla(*fReferans);
        TabloBilgisiKancalariniBagla(Klasor(), &Tasarim());
        VeriKlasoruAta(Klasor());
    }
    // Undoes SetUp with the dependencies in mind: the saved hooks return before fReferans is
    // destroyed, so neither of these two can reach a dead object, and the base class closes its
    // part last.
    void TearDown() override
    {
        VeritabaniServisleri().TabloBilgisiBul = fTabloBilgisiBul;
        VeritabaniServisleri().AlanIndeksiDoldur = fAlanIndeksiDoldur;
        VeriKlasoruAta(fVeriKlasoru);
        fReferans.reset();
        ProgramVeriKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    TVeritabani &Vt() { return *Baglanti(); }
    void Sql(const QString &sql) { Calistir(sql); }
    // A result that is null or not a number counts as 0. The second argument is handed on to Tek;
    // the tests set it where they ask what the database has kept, such as after a cancelled repair
    // or a refused insert.
    int Sayi(const QString &sql, bool ayriBaglanti = false) { return Tek(sql, ayriBaglanti).toInt(); }
    // Every row as "a|b|c", null as <null>, dates as yyyy-mm-dd.
    QStringList Liste(const QString &sql)
    {
        // A query without rows gives an empty list and not a blank entry. Column order is that of
        // the SELECT, and the queries need an ORDER BY wherever more than one row can come back,
        // because the comparison is by position.
        QStringList sonuc;
        for (const auto &satir : Satirlar(sql)) {
            QStringList alanlar;
            for (const QVariant &v : satir)
                alanlar << deger(v);
            sonuc << alanlar.join('|');
        }
        return sonuc;
    }
    // What a seed left open must not hold a table a step alters or drops.
    void Bitir()
    {
        // Commits just the transactions that are open, the one for updates before the one for
        // reads. It is needed ahead of both runs of a step: before the first because of the seeds,
        // before the second because the comparing queries have read the same tables in between.
        if (Baglanti()->DefaultUpdateTransaction()->Active())
            Baglanti()->DefaultUpdateTransaction()->Commit();
        if (Baglanti()->DefaultTransaction()->Active())
            Baglanti()->DefaultTransaction()->Commit();
    }

private:
    std::unique_ptr<TmemData> fReferans;
    // The hooks as SetUp found them. Without putting them back, a later test in the same process
    // would call into the reference data of a fixture that is gone.
    decltype(TVeritabaniServisleri::TabloBilgisiBul) fTabloBilgisiBul;
    decltype(TVeritabaniServisleri::AlanIndeksiDoldur) fAlanIndeksiDoldur;
    QString fVeriKlasoru;
};

namespace {

// One fixture for one step. The test uses the members in this order: Hazirlik, Hazirla, first run,
// Durum against Beklenen, Kaldirilan, Denetle, second run, Durum again. The entries are written as
// positional initialisers, so an entry that needs only Kaldirilan has to spell out nullptr for
// both functions before it, and a new member belongs at the end.
struct AdimDurumu
{
    // The key "version:name" in the form adimBul() builds. It is also the source of the test's
    // name and is compared with the step table, so it must match to the letter, and it is read as
    // Latin-1, which limits it to plain letters here.
    const char *Adim;
    // Rows the step finds.
    QStringList Hazirlik;
    // What the step touches, compared after the first and the second run.
    QStringList Durum;
    // The rows of Durum after the first run, all queries one after the other; empty where Denetle checks instead.
    QStringList Beklenen;
    // For results that cannot be written down beforehand, such as fresh identifiers or the row
    // count of a shipped file. It is called after the first run only; the second run is judged by
    // Durum alone, so an entry that uses it still needs queries there.
    std::function<void(GocAdimTesti &)> Denetle = nullptr;
    // For seeds that are not SQL statements, such as ini entries. It runs after the rows of
    // Hazirlik are in and before the commit, so it can build on them.
    std::function<void(GocAdimTesti &)> Hazirla = nullptr;
    // The rows the first run names as removed; the second run names none.
    QStringList Kaldirilan = {};
};

// Builds the INSERT for one firm-list row, with the modules given as a comma-separated list. A
// bare module name is switched on, and "=0" switches it off: firma("B", 2020, "MODUL_MUHASEBE=0")
// gives the columns FIRMA_KODU, YIL, LISTE_ADI, MODUL_MUHASEBE and the values 'B', 2020, 'B Ltd',
// 0. The "Ltd" name returns in the progress texts the voucher repair test expects.
QString firma(const char *kod, int yil, const char *moduller = "")
{
    QString alanlar = "FIRMA_KODU, YIL, LISTE_ADI", degerler = QStringLiteral("'%1', %2, '%1 Ltd'").arg(kod).arg(yil);
    // Skipping empty parts makes the default "" mean no module columns at all, so those columns
    // keep whatever the database gives them by default.
    for (const QString &m : QString(moduller).split(',', Qt::SkipEmptyParts)) {
        const QStringList p = m.split('=');
        alanlar += ", " + p[0].trimmed();
        // value(1, "1") supplies the 1 when the entry has no '=' part. The value goes into the
        // statement unquoted, so only numbers fit here.
        degerler += ", " + p.value(1, "1");
    }
    // Both texts go in with a single arg() call, so a percent sign inside the column or value list
    // would not be taken for another placeholder.
    return QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (%1) VALUES (%2)").arg(alanlar, degerler);
}

// The code that the program's own table gives for document type 5, as text. The voucher fixture
// expects it for its lines of type 5 and type 21; taking it from the table keeps the expectation
// in step with that table.
QString btDiger()
{
    return QString::number(EDefterBelgeTuruBul(5).BelgeTuru);
}

// The fixtures, in exactly the order of the step table; the test after the parameterised ones
// compares both lists entry by entry, so a new step's fixture goes in at the step's own place.
// Rows are mostly read back ORDER BY ID, which makes the order of the INSERT statements part of
// the expectation: swapping two seeds swaps the expected rows too.
const QList<AdimDurumu> &durumlar()
{
    static const QList<AdimDurumu> d{
        {"28:SonNumaralariAktar",
         {"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, MUHASEBE_FIS_NO, ISLETME_GIDER_FIS_NO, "
          "ISLETME_GELIR_FIS_NO) VALUES ('A', 2020, 'Firma', 5, 6, 7)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, MUHASEBE_FIS_NO) VALUES ('B', 2020, 'Firma', 8)",
          "INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, SON_FIS_NO) VALUES (2020, 'B', 99)",
          "INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2020, 3)",
          "INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2021, 7)",
          "INSERT INTO PEL_PERSONEL_AILE_BIREY (FIRMA_KODU, YIL, BIREY_ID) VALUES ('A', 2020, 4)"},
         {"SELECT YIL, FIRMA_KODU, SON_FIS_NO, SON_GIDER_FIS_NO, SON_GELIR_FIS_NO, PERSONEL_ID, PERSONEL_A_BIREY_ID "
          "FROM GNL_NUMARALAR ORDER BY YIL, FIRMA_KODU"},
         {"0|A|<null>|<null>|<null>|7|4", "2020|A|5|6|7|<null>|<null>", "2020|B|99|<null>|<null>|<null>|<null>"}},
        {"28:MukerrerCarileriTemizle",
         {"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2020, '111', 'ilk')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2020, '111', 'iki')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2020, '111', 'üç')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2021, '111', 'başka yıl')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('B', 2020, '111', 'başka firma')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2020, '222', 'tek')"},
         {"SELECT UNVANI FROM PEL_CARILER ORDER BY ID"},
         {"ilk", "başka yıl", "başka firma", "tek"},
         nullptr,
         nullptr,
         {"Cari hesap \"iki\" (firma A, 2020 yılı, vergi/T.C. kimlik no 111, kayıt no 2)",
          "Cari hesap \"üç\" (firma A, 2020 yılı, vergi/T.C. kimlik no 111, kayıt no 3)"}},
        {"29:FisAciklamalariniAyir",
         {firma("A", 2020, "MODUL_MUHASEBE"), firma("B", 2020, "MODUL_MUHASEBE=0"),
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA, BELGE_TURU, BORC, ALACAK, MIKTAR) VALUES ('A', 2020, "
          "'15/03/2020*F-123*Kırtasiye', 5, 100, 0, 3)",
          // Parts the description does not give keep what the line holds.
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA, BELGE_TARIHI, BELGE_NO, BELGE_TURU, BORC, ALACAK, "
          "MIKTAR) VALUES ('A', 2020, 'Sadece metin', DATE '2020-01-05', 'X1', 1, 0, 50, 2)",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA, BELGE_TARIHI, BELGE_TURU, BELGE_TURU_DIGER_ACIKLAMA, "
          "BORC) VALUES ('A', 2020, '15.00.2020*A-7*Kira', DATE '2020-02-01', 21, 'Ali''nin makbuzu', 10)",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA, BELGE_NO, BELGE_ACIKLAMA, MIKTAR_BORC, MIKTAR, BORC) "
          "VALUES ('A', 2020, NULL, 'Y9', 'kendi', 4, 0, 10)",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA, BELGE_TURU) VALUES ('B', 2020, "
          "'15/03/2020*F-9*Başka', 5)"},
         {"SELECT FIRMA_KODU, BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA, BELGE_TURU_EDEFTER, BELGE_TURU_DIGER_ACIKLAMA, "
          "MIKTAR_BORC, MIKTAR_ALACAK FROM PEL_MUH_FIS ORDER BY ID"},
         {"A|2020-03-15|F-123|Kırtasiye|" + btDiger() + "|Gider Pusulası|3|<null>",
          "A|2020-01-05|X1|Sadece metin|1|<null>|<null>|2",
          "A|2020-02-01|A-7|Kira|" + btDiger() + "|Ali'nin makbuzu|<null>|<null>",
          "A|<null>|Y9|kendi|<null>|<null>|4|<null>", "B|<null>|<null>|<null>|<null>|<null>|<null>|<null>"}},
        {"29:OnayliDefterDonemleriniGuncelle",
         {"INSERT INTO PEL_ONAYLI_DEFTERLER (FIRMA_KODU, YIL, TASDIK_TARIHI) VALUES ('A', 2020, DATE '2019-12-20')"},
         {"SELECT DONEMI FROM PEL_ONAYLI_DEFTERLER"},
         {"2020"}},
        {"29:MuhtasarDamgaVergileriniAktar",
         {"INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL) VALUES (2019)",
          "INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL) VALUES (2019)",
          "INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL) VALUES (2020)",
          "INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL, DONEM) VALUES (2019, 7)"},
         {"SELECT YIL, DONEM FROM PEL_MUHTASAR_DV_TANIM ORDER BY ID"},
         {"2019|1", "2019|2", "2020|1", "2019|3"}},
        {"29:ModulIsaretleriniDuzelt",
         {firma("A", 2020, "MODUL_YAZARKASA=0,MODUL_VERGITAKIBI=1,MODUL_MUSTERI_HESABI=0"),
          firma("B", 2020, "MODUL_YAZARKASA=1,MODUL_VERGITAKIBI=0,MODUL_MUSTERI_HESABI=0")},
         {"SELECT FIRMA_KODU, MODUL_YAZARKASA, MODUL_VERGITAKIBI, MODUL_MUSTERI_HESABI FROM GNL_FIRMA_LISTESI ORDER BY "
          "ID"},
         {"A|1|0|0", "B|0|1|1"}},
        {"29:VergiDairesiAlanlariniDonustur",
         {"INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_DAIRESI) VALUES ('A', 2020, 'Kadıköy V.D.')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_DAIRESI, VERGI_DAIRESI_KODU) VALUES ('A', 2020, "
          "'bilinmeyen yer', 77)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, VERGI_DAIRESI, VD_IL_ILCE, BYN_YETKILI_VD) VALUES ('A', "
          "2020, 'çankaya', 'eski', 'kadıköy')",
          "INSERT INTO PEL_ODEME_YAPILANLAR (FIRMA_KODU, YIL, VERGI_DAIRESI) VALUES ('A', 2020, 'çankaya')",
          "INSERT INTO PEL_ORTAKLAR (FIRMA_KODU, YIL, VERGI_DAIRESI) VALUES ('A', 2020, 'kadıköy')",
          "INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, VERGI_DAIRESI) VALUES ('A', 2020, 'izmir')",
          "INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, VERGI_DAIRESI) VALUES ('A', 2020, 'Kadıköy')"},
         {"SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU FROM PEL_CARILER ORDER BY ID",
          "SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU, VD_IL_ILCE, BYN_YETKILI_VD, BYN_YETKILI_VD_KODU, KIRA_MAL_SAH_VD, "
          "KIRA_MAL_SAH_VD_KODU FROM PEL_FIRMA_BILGILERI",
          "SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU FROM PEL_ODEME_YAPILANLAR",
          "SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU FROM PEL_ORTAKLAR",
          "SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU FROM PEL_PERSONEL_LISTESI",
          "SELECT VERGI_DAIRESI, VERGI_DAIRESI_KODU, VD_IL_ILCE FROM PEL_SUBELER"},
         {"KADIKÖY|34255", "BİLİNMEYEN YER|77", "ÇANKAYA|6257|ANKARA|KADIKÖY|34255|<null>|<null>", "ÇANKAYA|6257",
          "KADIKÖY|34255", "İZMİR|<null>", "KADIKÖY|34255|İSTANBUL"}},
        {"29:OdemeYapilanlariCarilereAktar",
         {"INSERT INTO PEL_ODEME_YAPILANLAR (FIRMA_KODU, YIL, KOD, VERGI_TC_NO, ADI, SOYADI, ADRES1, ADRES2, "
          "VERGI_DAIRESI, VERGI_DAIRESI_KODU, TELEFON_NO) VALUES ('A', 2020, 'P1', '12345678901', 'Ali', 'Kaya', "
          "'Moda Cad. No:5', 'Kadıköy/İstanbul', 'KADIKÖY', 34255, '02165550000')",
          "INSERT INTO PEL_ODEME_YAPILANLAR (FIRMA_KODU, YIL, KOD, ADI) VALUES ('A', 2020, 'P2', 'Veli')",
          "INSERT INTO PEL_ODEME_YAPILANLAR (FIRMA_KODU, YIL, ADI) VALUES ('A', 2020, 'Numarasız')",
          "INSERT INTO PEL_ODEME_YAPILANLAR (FIRMA_KODU, YIL, KOD, VERGI_TC_NO, ADI) VALUES ('B', 2020, 'P3', "
          "'11111111111', 'Yeni ad')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('B', 2020, '11111111111', 'Mevcut')",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, STOPAJ_SAHIBI_KODU) VALUES ('A', 2020, 'P1')",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, STOPAJ_SAHIBI_KODU) VALUES ('A', 2020, 'P2')",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, STOPAJ_SAHIBI_KODU) VALUES ('A', 2021, 'P1')",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, STOPAJ_SAHIBI_KODU) VALUES ('B', 2020, 'P3')"},
         {"SELECT FIRMA_KODU, VERGI_TC_NO, UNVANI, ADI, SOYADI, VERGI_DAIRESI, VERGI_DAIRESI_KODU, TELEFON1, "
          "IS_CADDE_SOKAK, IS_KAPI_NO, IS_ILCE, IS_IL, IS_TAM_ADRES FROM PEL_CARILER ORDER BY ID",
          "SELECT FIRMA_KODU, YIL, STOPAJ_SAHIBI_KODU FROM PEL_MUHTASAR ORDER BY ID"},
         {"B|11111111111|Mevcut|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
          "A|12345678901|Ali Kaya|Ali|Kaya|KADIKÖY|34255|02165550000|Moda|5|Kadıköy|İstanbul|Moda Cad. No:5 "
          "Kadıköy/İstanbul",
          "A|P2|Veli|Veli|||<null>||||||", "A|2020|12345678901", "A|2020|P2", "A|2021|P1", "B|2020|11111111111"}},
        {"29:BeyannameModulunuEkle",
         {firma("A", 2020, "MODUL_BEYANNAMELER=0")},
         {"SELECT MODUL_BEYANNAMELER FROM GNL_FIRMA_LISTESI"},
         {"1"}},
        {"29:MuhasebeciEntegrasyonlariniAktar",
         {"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MUHASEBECI_GEL_HESAP_KODU) VALUES ('A', 2020, 'eski')",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL) VALUES ('M1', 2020)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MUHASEBECI_FIRMA_KODU, MUHASEBECI_GEL_HESAP_KODU) VALUES "
          "('A', 2021, 'Z', 'kalır')"},
         {"SELECT FIRMA_KODU, YIL, MUHASEBECI_FIRMA_KODU, MUHASEBECI_GEL_HESAP_KODU FROM PEL_FIRMA_BILGILERI ORDER BY "
          "ID"},
         {"A|2020|M1|<null>", "M1|2020|M1|600 01", "A|2021|Z|kalır"},
         nullptr,
         [](GocAdimTesti &) {
             // An entry that names no year, or no firm, carries nothing over.
             TFDBIni ini("MUHASEBE.INI", "", "", 0);
             // The firm named for 2020 is M1, so both rows of 2020 in the expectation, A's and
             // M1's own, come out with MUHASEBECI_FIRMA_KODU M1.
             ini.WriteString("MUHASEBECİ FİRMA KODU", "2020", "M1");
             ini.WriteString("MUHASEBECİ FİRMA KODU", "abc", "X9");
             ini.WriteString("MUHASEBECİ FİRMA KODU", "2021", "");
             // The code for 2020 lands on the row of M1, the firm named for that year, while A's
             // old 'eski' is cleared. The 999 for 2021 goes nowhere, because that year names no
             // firm: A's row of 2021 keeps Z and 'kalır'.
             ini.WriteString("S.M.D. Entegre Kodu", "2020", "600 01");
             ini.WriteString("S.M.D. Entegre Kodu", "2021", "999");
         }},
        {"29:GecersizFirmaBilgileriniTemizle",
         {"INSERT INTO PEL_FIRMA_BILGILERI (ADI, SOYADI, UNVANI) VALUES ('A', 'B', '')",
          "INSERT INTO PEL_FIRMA_BILGILERI (ADI, SOYADI, UNVANI) VALUES ('A', 'B', 'XYZ Ltd')",
          "INSERT INTO PEL_FIRMA_BILGILERI (ADI, SOYADI, UNVANI) VALUES ('Ahmet', 'B', '')"},
         {"SELECT ADI, UNVANI FROM PEL_FIRMA_BILGILERI ORDER BY ID"},
         {"A|XYZ Ltd", "Ahmet|"},
         nullptr,
         nullptr,
         {"Firma bilgisi \"A B\" (kayıt no 1)"}},
        {"29:SabitBelgeTurleriniEkle",
         {firma("A", 2020)},
         {"SELECT COUNT(*), MIN(BELGE_KODU), MAX(BELGE_KODU) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'A'"},
         {"34|1|34"}},
        {"115:KarakterSetiniDonustur",
         {"CREATE TABLE ESKI_TABLO (ID INTEGER, AD VARCHAR(20) CHARACTER SET NONE)",
          "INSERT INTO ESKI_TABLO VALUES (1, 'abc')"},
         {"SELECT F.RDB$CHARACTER_SET_ID, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
          "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'ESKI_TABLO' AND RF.RDB$FIELD_NAME = "
          "'AD'",
          "SELECT AD FROM ESKI_TABLO"},
         {"55|20", "abc"}},
        {"116:VarsayilanIsTanimlariniYukle",
         {},
         {"SELECT KONU_ID, ACIKLAMA FROM PEL_OFS_ISTAKIP_TANIMLAR ORDER BY ID"},
         {},
         [](GocAdimTesti &t) {
             // Compared with the file and not with a literal, so that a change of the shipped
             // definitions does not break the test. Loading the rows a second time is caught
             // elsewhere, by the Durum query that must give the same list after the second run.
             EXPECT_EQ(t.Sayi("SELECT COUNT(*) FROM PEL_OFS_ISTAKIP_TANIMLAR"),
                       dosyadakiKayitSayisi("Varsayilan_Is_Tanimlari.xml"));
         }},
        {"129:SerbestMeslekStopajlariniAktar",
         {firma("S", 2020, "MODUL_SERBEST_MESLEK"), firma("T", 2020, "MODUL_SERBEST_MESLEK=0"),
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU, STOPAJ) VALUES ('S', 2020, 1, 10, 0)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU, EVRAK_NO) VALUES ('S', 2020, 1, 11, "
          "' B-5 ')",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU) VALUES ('S', 2020, 1, 12)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU, STOPAJ) VALUES ('S', 2020, 1, 13, 5)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU) VALUES ('S', 2020, 0, 10)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU) VALUES ('T', 2020, 1, 10)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, ENTEGRE_KODU, EVRAK_NO) VALUES ('S', 2020, 1, 14, "
          "'')",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, BELGE_NO, STOPAJ) VALUES ('S', 2020, 1513, "
          "10, '', 200)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, BELGE_NO, STOPAJ) VALUES ('S', 2020, 1513, "
          "99, 'B-5', 300)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES ('S', 2020, 1513, 12, 1)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES ('S', 2020, 1513, 12, 2)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES ('S', 2020, 1513, 13, 3)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES ('T', 2020, 1513, 10, 4)",
          "INSERT INTO PEL_MUHTASAR (FIRMA_KODU, YIL, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES ('S', 2020, 1512, 14, 6)"},
         {"SELECT FIRMA_KODU, CAST(ENTEGRE_KODU AS INTEGER), CAST(STOPAJ AS INTEGER) FROM PEL_ISL_FIS ORDER BY ID"},
         {"S|10|200", "S|11|300", "S|12|<null>", "S|13|5", "S|10|<null>", "T|10|<null>", "S|14|<null>"}},
        {"133:HesapIslemTurleriniEkle",
         {"INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '150 01')",
          "INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '600')",
          "INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '100')"},
         {"SELECT HESAP_KODU, HESAP_ISLEM_TURU FROM PEL_MUH_HESAP_PLANI ORDER BY ID"},
         {"150 01|1", "600|1", "100|<null>"}},
        {"137:EskiOfisTablolariniKaldir",
         {"CREATE TABLE ISTAKIP_LISTE (ID INTEGER)", "CREATE SEQUENCE PEL_OFS_KODLAR_ID_AI"},
         {"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ISTAKIP_LISTE'",
          "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'PEL_OFS_KODLAR_ID_AI'"},
         {"0", "0"}},
        {"139:MuhasebecileriCarilereAktar",
         {"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, SMMM_TC_KIMLIK_NO, SMMM_ADI_SOYADI, SMMM_VERGI_DAIRESI, "
          "SMMM_ADRES1, SMMM_ADRES2, SMMM_TELEFON) VALUES ('A', 2020, ' 12345678901 ', 'Ali Rıza Kaya', 'Kadıköy', "
          "'Moda Cad. No:12 D:3', '34710 Kadıköy/İstanbul', '02165551234')",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, SMMM_TC_KIMLIK_NO, SMMM_VERGI_KIMLIK_NO, "
          "SMMM_ADI_SOYADI) VALUES ('B', 2020, '', '1234567890', 'Veli Mali')",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, SMMM_TC_KIMLIK_NO, SMMM_ADI_SOYADI) VALUES ('C', 2020, "
          "'123', 'Kısa Numara')",
          "INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('B', 2020, '1234567890', 'Mevcut')"},
         {"SELECT FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI, UNVANI, VERGI_DAIRESI, VERGI_DAIRESI_KODU, TELEFON1, "
          "IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_POSTA_KODU, IS_ILCE, IS_IL FROM PEL_CARILER ORDER BY ID"},
         {"B|1234567890|<null>|<null>|Mevcut|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
          "A|12345678901|Ali Rıza|Kaya|Ali Rıza Kaya|Kadıköy|34255|02165551234|Moda|12|3|34710|Kadıköy|İstanbul"}},
        {"140:SubeMalSahibiVergiDairesiniDonustur",
         {"INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, KIRA_MAL_SAH_VD) VALUES ('A', 2020, 'çankaya vd.')",
          "INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, KIRA_MAL_SAH_VD, KIRA_MAL_SAH_VD_KOD) VALUES ('A', 2020, "
          "'bilinmez', 5)"},
         {"SELECT KIRA_MAL_SAH_VD, KIRA_MAL_SAH_VD_KOD FROM PEL_SUBELER ORDER BY ID"},
         {"ÇANKAYA|6257", "BİLİNMEZ|5"}},
        {"143:VarsayilanUcretTanimlariniYukle",
         {},
         {"SELECT UCRET_ID, UCRET_ADI FROM PEL_UCRET_TANIMLARI ORDER BY ID"},
         {},
         [](GocAdimTesti &t) {
             EXPECT_EQ(t.Sayi("SELECT COUNT(*) FROM PEL_UCRET_TANIMLARI"), dosyadakiKayitSayisi("UcretTanimlari.xml"));
         }},
        {"149:UcretTanimTetikleyicisiniKaldir",
         {"CREATE SEQUENCE PEL_UCRET_TANIMLARI_UCRET_ID_AI"},
         {"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'PEL_UCRET_TANIMLARI_UCRET_ID_AI'"},
         {"0"}},
        {"150:CekSenetBilgisiAyir",
         {firma("A", 2020, "MODUL_MUHASEBE"), firma("B", 2020, "MODUL_MUHASEBE=0"),
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA) VALUES ('A', 2020, '101 01', 'Çek no "
          "123456 vade 15.03.19')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA, KAMBIYO_NO) VALUES ('A', 2020, '121', "
          "'Senet 01.06.00 tahsil', 'K-1')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA, BELGE_ACIKLAMA) VALUES ('A', 2020, '103', "
          "'Ödeme 15.03', 'kalsın')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA) VALUES ('A', 2020, '320', 'Çek 777 vade "
          "01.01.20')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA) VALUES ('B', 2020, '101', 'Çek 888')"},
         {"SELECT HESAP_KODU, KAMBIYO_NO, VADE_TARIHI, BELGE_ACIKLAMA FROM PEL_MUH_FIS ORDER BY ID"},
         {"101 01|123456|2019-03-15|Çek no vade", "121|K-1|2020-06-01|Senet tahsil", "103|<null>|<null>|kalsın",
          "320|<null>|<null>|<null>", "101|<null>|<null>|<null>"}},
        {"151:IsletmeTevkifatKodlariniDuzelt",
         {"INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES ('102', '5/10')",
          "INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES (NULL, '5/10')",
          "INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES ('101', '5/10')"},
         {"SELECT KDV_TEVKIFAT_ORANI FROM PEL_ISL_HESAP_PLANI ORDER BY ID"},
         {"", "", "5/10"}},
        {"154:BosBelgeTarihleriniDuzelt",
         {"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, BELGE_TARIHI) VALUES ('A', 2020, DATE '2020-03-01', "
          "NULL)",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, BELGE_TARIHI) VALUES ('A', 2020, DATE '2020-03-02', DATE "
          "'1899-12-30')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, BELGE_TARIHI) VALUES ('A', 2020, DATE '2020-03-03', DATE "
          "'2020-02-01')"},
         {"SELECT BELGE_TARIHI FROM PEL_MUH_FIS ORDER BY ID"},
         {"2020-03-01", "2020-03-02", "2020-02-01"}},
        {"161:SonNumaralariDuzelt",
         {"INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2020, 7)",
          "INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, PERSONEL_ID, REF_NO_GENEL, REF_NO_OFIS) VALUES (2020, 'A', 99, "
          "40, 12)"},
         {"SELECT YIL, COALESCE(FIRMA_KODU, ''), PERSONEL_ID, REF_NO_GENEL, REF_NO_OFIS FROM GNL_NUMARALAR ORDER BY "
          "YIL, 2"},
         {"0||<null>|<null>|12", "0|A|7|40|<null>", "2020|A|<null>|<null>|<null>"}},
        {"167:OfisOdemeTurleriniYukle",
         {},
         {"SELECT REF_NO, ODEME_ADI FROM PEL_OFS_ODEME_KODLARI ORDER BY ID",
          "SELECT KOD_REF_NO, BAGLANTI_KODU FROM PEL_OFS_ODEME_TANIMLAR ORDER BY ID"},
         {},
         [](GocAdimTesti &t) {
             // Both tables are filled by one step from two files, so each table is counted against
             // its own file; one total could hide a file that was left out.
             EXPECT_EQ(t.Sayi("SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI"),
                       dosyadakiKayitSayisi("OfisOdemeTurleri.xml"));
             EXPECT_EQ(t.Sayi("SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR"),
                       dosyadakiKayitSayisi("OfisOdemeTanimlari.xml"));
         }},
        {"174:MiktarTakibiModulunuAyarla",
         {firma("A", 2020, "MODUL_MUHASEBE,MODUL_MIKTAR_TAKIBI=0"),
          firma("B", 2020, "MODUL_ISLETME,MODUL_MIKTAR_TAKIBI"), firma("C", 2020, "MODUL_MIKTAR_TAKIBI=0"),
          firma("D", 2020, "MODUL_SERBEST_MESLEK,MODUL_MIKTAR_TAKIBI"),
          firma("E", 2020, "MODUL_MUHASEBE,MODUL_MIKTAR_TAKIBI"),
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MIKTARLI) VALUES ('A', 2020, 1)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MIKTARLI) VALUES ('B', 2020, 0)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MIKTARLI) VALUES ('C', 2020, 1)",
          "INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, MIKTARLI) VALUES ('E', 2020, NULL)"},
         {"SELECT FIRMA_KODU, MODUL_MIKTAR_TAKIBI FROM GNL_FIRMA_LISTESI ORDER BY ID"},
         {"A|1", "B|0", "C|0", "D|1", "E|1"}},
        {"174:CiftPersonelDuzelt_173",
         {"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, GOREVI) VALUES (2020, 'A', 1, DATE "
          "'2020-01-01', 'eski')",
          "INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, GOREVI) VALUES (2020, 'A', 1, DATE "
          "'2020-01-01', 'yeni')",
          "INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, GOREVI) VALUES (2020, 'A', 1, DATE "
          "'2020-02-01', 'şubat')",
          "INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, GOREVI) VALUES (2020, 'B', 1, DATE "
          "'2020-01-01', 'başka firma')",
          "INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, UCRET_ID, UCRET_SEKLI) VALUES "
          "(2020, 'A', 1, DATE '2020-01-01', 5, 1)",
          "INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, UCRET_ID, UCRET_SEKLI) VALUES "
          "(2020, 'A', 1, DATE '2020-01-01', 5, 2)",
          "INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, UCRET_ID, UCRET_SEKLI) VALUES "
          "(2020, 'A', 1, DATE '2020-01-01', 6, 3)",
          "INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, YEDEK) VALUES (DATE '2020-01-01', 1)",
          "INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, YEDEK) VALUES (DATE '2020-01-01', 2)",
          "INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES (DATE '2020-01-01', 'ilk')",
          "INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES (DATE '2020-01-01', 'son')",
          "INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES (DATE '2020-02-01', 'şubat')",
          // Rows of the head office have no branch code: they are a group too.
          "INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SSK_AYLIK_GUN_SAYISI) VALUES (2020, 'A', "
          "DATE '2020-01-01', 29)",
          "INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SSK_AYLIK_GUN_SAYISI) VALUES (2020, 'A', "
          "DATE '2020-01-01', 30)",
          "INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, SUBE_KODU, DONEM, SSK_AYLIK_GUN_SAYISI) VALUES "
          "(2020, 'A', 'Ş1', DATE '2020-01-01', 31)",
          "INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, VERGI_DAIRESI) VALUES (2020, 'A', 1, "
          "'eski')",
          "INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, VERGI_DAIRESI) VALUES (2020, 'A', 1, "
          "'yeni')",
          "INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, VERGI_DAIRESI) VALUES (2021, 'A', 1, "
          "'gelecek yıl')",
          "INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID, ADI) VALUES (2020, 'A', 1, 1, "
          "'Ayşe')",
          "INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID, ADI) VALUES (2020, 'A', 1, 1, "
          "'Ayşe Nur')",
          "INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID, ADI) VALUES (2020, 'A', 1, 2, "
          "'Can')"},
         {"SELECT GOREVI FROM PEL_PERSONEL ORDER BY ID", "SELECT UCRET_SEKLI FROM PEL_PERSONEL_UCRETLERI ORDER BY ID",
          "SELECT CAST(YEDEK AS INTEGER) FROM PEL_PERSONEL_SGK_TANIM ORDER BY ID",
          "SELECT ACIKLAMA FROM PEL_PERSONEL_DONEMLER ORDER BY ID",
          "SELECT SSK_AYLIK_GUN_SAYISI FROM PEL_PERSONEL_PRIM_TANIM ORDER BY ID",
          "SELECT VERGI_DAIRESI FROM PEL_PERSONEL_LISTESI ORDER BY ID",
          "SELECT ADI FROM PEL_PERSONEL_AILE_BIREY ORDER BY ID"},
         {"yeni", "şubat", "başka firma", "2", "3", "2", "son", "şubat", "30", "31", "yeni", "gelecek yıl", "Ayşe Nur",
          "Can"}},
        {"174:HesapKoduGUIDOlustur",
         {"INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '100')",
          "INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('B', 2020, '100')",
          "INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '120')",
          "INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2020, '600')",
          "INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2021, '600')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('B', 2020, '100')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('C', 2020, '100')",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, HESAP_KODU) VALUES ('A', 2021, '600')",
          "INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, KASA_KODU) VALUES ('A', 2020, '100')"},
         {"SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI ORDER BY ID",
          "SELECT HESAP_GUID FROM PEL_ISL_HESAP_PLANI ORDER BY ID", "SELECT HESAP_GUID FROM PEL_MUH_FIS ORDER BY ID",
          "SELECT HESAP_GUID FROM PEL_ISL_FIS ORDER BY ID", "SELECT KASA_GUID FROM PEL_MUH_FIS_LISTESI ORDER BY ID"},
         {},
         [](GocAdimTesti &t) {
             // By ID the chart rows are A/100, B/100 and A/120, so indexes 0 and 1 share a code
             // and index 2 has another.
             const QStringList muh = t.Liste("SELECT HESAP_GUID FROM PEL_MUH_HESAP_PLANI ORDER BY ID");
             // The same account code 600 of firm A in 2020 and in 2021, which is the pair that
             // shows an identifier carried across years.
             const QStringList isl = t.Liste("SELECT HESAP_GUID FROM PEL_ISL_HESAP_PLANI ORDER BY ID");
             // One identifier per code across the firms and years, another for each other code.
             EXPECT_EQ(muh[0], muh[1]);
             EXPECT_NE(muh[0], muh[2]);
             EXPECT_EQ(isl[0], isl[1]);
             // Two accounts that were both left without an identifier would read <null> and still
             // pass the equality check above, so this one has to be filled.
             EXPECT_NE(muh[0], "<null>");
             // A line follows its account in its own firm's chart; a firm without that account has none.
             EXPECT_EQ(t.Liste("SELECT HESAP_GUID FROM PEL_MUH_FIS ORDER BY ID"), (QStringList{muh[0], "<null>"}));
             EXPECT_EQ(t.Liste("SELECT HESAP_GUID FROM PEL_ISL_FIS"), QStringList{isl[1]});
             // The voucher header refers to its account through KASA_KODU, here '100' of firm A,
             // so its identifier is the one of the first chart row.
             EXPECT_EQ(t.Liste("SELECT KASA_GUID FROM PEL_MUH_FIS_LISTESI"), QStringList{muh[0]});
         }},
        {"188:KasaTarihDuzeltmesi",
         {"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, FIS_TIPI, TARIH, BELGE_TARIHI) VALUES ('A', 2020, 1, DATE "
          "'2020-03-01', DATE '2020-03-05')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, FIS_TIPI, TARIH, BELGE_TARIHI) VALUES ('A', 2020, 2, DATE "
          "'2020-03-05', DATE '2020-03-01')",
          "INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, FIS_TIPI, TARIH, BELGE_TARIHI) VALUES ('A', 2020, 3, DATE "
          "'2020-03-01', DATE '2020-03-05')"},
         {"SELECT BELGE_TARIHI FROM PEL_MUH_FIS ORDER BY ID"},
         {"2020-03-01", "2020-03-01", "2020-03-05"}},
        {"191:DBSGuidleriniOlustur",
         {"INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_NO, FIS_TURU, ENTEGRE_KODU) VALUES ('A', 2020, 1, "
          "1, 5)",
          "INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_NO, FIS_TURU, ENTEGRE_KODU) VALUES ('A', 2017, 1, "
          "1, 5)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_NO, FIS_TURU, ENTEGRE_KODU, TARIH, STOPAJ) VALUES ('A', 2020, "
          "1, 1, 5, DATE '2020-04-01', 10)"},
         {"SELECT YIL, DBS_GUID FROM PEL_ISL_FIS_LISTESI ORDER BY ID",
          "SELECT DBS_GUID, BELGE_TARIHI, BELGE_TURU FROM PEL_ISL_FIS ORDER BY ID"},
         {},
         [](GocAdimTesti &t) {
             // Index 0 is the header of 2020 and index 1 the one of 2017. The two are otherwise
             // alike, and the single voucher line belongs to 2020.
             const QStringList liste = t.Liste("SELECT DBS_GUID FROM PEL_ISL_FIS_LISTESI ORDER BY ID");
             EXPECT_NE(liste[0], "<null>");
             EXPECT_EQ(liste[1], "<null>");
             // The line takes the identifier of the header with the same firm, year, number, type
             // and ENTEGRE_KODU. Its document date, not set by the seed, is filled from TARIH, and
             // its document type comes out as 6.
             EXPECT_EQ(t.Liste("SELECT DBS_GUID, BELGE_TARIHI, BELGE_TURU FROM PEL_ISL_FIS"),
                       QStringList{liste[0] + "|2020-04-01|6"});
         }},
        {"191:SabitBelgeTurleriniEkle",
         {firma("A", 2020)},
         {"SELECT BELGE_KODU, KDV_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE BELGE_KODU IN (1, 6, 20) ORDER BY 1"},
         {"1|1", "6|6", "20|5"}},
        {"193:IsletmeToplamlariniHesapla",
         {"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TUTAR, KDV, STOPAJ) VALUES ('A', 2020, 1, 1, "
          "100, 18, 10)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, TUTAR, KDV) VALUES ('A', 2020, 1, 1, 50, 9)",
          "INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO) VALUES ('A', 2020, 1, 1)"},
         {"SELECT CAST(BRUT AS INTEGER) FROM PEL_ISL_FIS ORDER BY ID",
          "SELECT CAST(TUTAR AS INTEGER), CAST(KDV AS INTEGER), CAST(STOPAJ AS INTEGER) FROM PEL_ISL_FIS_LISTESI"},
         {"108", "59", "150|27|10"}},
        {"194:IssizlikIsverenKodlariniKopyala",
         {"INSERT INTO PEL_MUHTASAR_TANIMLARI (HESAP_KODU_SSK_ISVEREN, HESAP_KODU_ISSIZLIK_ISV) VALUES ('361', "
          "'eski')"},
         {"SELECT HESAP_KODU_ISSIZLIK_ISV FROM PEL_MUHTASAR_TANIMLARI"},
         {"361"}},
        {"195:IsletmeBrutToplaminiHesapla",
         {"INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, BRUT) VALUES ('A', 2020, 1, 1, 100)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, BRUT) VALUES ('A', 2020, 1, 1, 20)",
          "INSERT INTO PEL_ISL_FIS (FIRMA_KODU, YIL, FIS_TURU, FIS_NO, BRUT) VALUES ('A', 2020, 1, 2, 7)",
          "INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FIS_TURU, FIS_NO) VALUES ('A', 2020, 1, 1)"},
         {"SELECT CAST(BRUT AS INTEGER) FROM PEL_ISL_FIS_LISTESI"},
         {"120"}},
        {"196:DBSBelgeTurleriniGuncelle",
         {"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, DBS_GELIR_BELGE_TURU) VALUES ('A', 2020, "
          "5, 'x')",
          "INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU) VALUES ('A', 2020, 9)",
          "INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU) VALUES ('A', 2020, 99)"},
         {"SELECT BELGE_KODU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI ORDER BY ID"},
         {"5|5|x", "9|<null>|2", "99|<null>|<null>"}},
        {"222:DBSSistemVarliklariniDuzenle",
         {"INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, UST_KOD, KOD, ACIKLAMA) VALUES ('gelir_kayit_alt_turu', '2', "
          "'21', 'Kendi alt türü')",
          "INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, KOD, ACIKLAMA) VALUES ('birim', '1', 'Eski adet')",
          "INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, BIRIM, AMORTISMAN_KODU) VALUES ('A', 'Takım', ' 001.02 ')",
          "INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, BIRIM, AMORTISMAN_KODU) VALUES ('A', 'Kutu', '45.01.09')"},
         {"SELECT BIRIM, AMORTISMAN_KODU FROM PEL_SABIT_KIYMET ORDER BY ID",
          "SELECT VARLIK_TURU || '/' || KOD || '/' || ACIKLAMA FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU <> 'birim' "
          "ORDER BY 1"},
         {},
         [](GocAdimTesti &t) {
             // 'Takım' is replaced by its unit code 2, while 'Kutu' has no match and stays as
             // text. In the depreciation code the outer spaces and the leading zeros of each part
             // go: ' 001.02 ' becomes "1.2." with a closing dot, and the three-part '45.01.09'
             // becomes "45.1.9" without one.
             EXPECT_EQ(t.Liste("SELECT BIRIM, AMORTISMAN_KODU FROM PEL_SABIT_KIYMET ORDER BY ID"),
                       (QStringList{"2|1.2.", "Kutu|45.1.9"}));
             // The seed holds unit 1 as 'Eski adet'. One row with 'Adet' shows that the entry was
             // renewed and that no second row for the same code was added beside it.
             EXPECT_EQ(t.Liste("SELECT ACIKLAMA FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU = 'birim' AND KOD = '1'"),
                       QStringList{"Adet"});
             // An entry the user added under an existing parent has to survive the step, exactly
             // once: 0 would mean it was deleted with the system entries, 2 that it was copied.
             EXPECT_EQ(t.Sayi("SELECT COUNT(*) FROM PEL_ISL_DBS_KODLAR WHERE ACIKLAMA = 'Kendi alt türü'"), 1);
         }},
    };
    return d;
}

// Joins the database fixture with an int parameter, which is the index of an entry in durumlar().
// An index is used because the entries hold functions and lists that would print badly as
// parameters.
class GocAdimi : public GocAdimTesti, public ::testing::WithParamInterface<int>
{
};

} // namespace

// Each step on a small fixture of its own: the first run converts, the second finds nothing more to do.
TEST_P(GocAdimi, ConvertsItsRowsOnceAndLeavesThemOnASecondRun)
{
    const AdimDurumu &d = durumlar().at(GetParam());
    const TVeriSurumuAdimi *adim = adimBul(QString::fromLatin1(d.Adim));
    // Stops here on a misspelt key; going on would call the step through a null pointer.
    ASSERT_TRUE(adim) << d.Adim;
    for (const QString &sql : d.Hazirlik)
        Sql(sql);
    if (d.Hazirla)
        d.Hazirla(*this);
    Bitir();
    // Runs the Durum queries and appends their rows to one flat list, without a mark between the
    // queries. That is why Beklenen is flat too: for step 193 it is two rows of the first query
    // followed by one of the second.
    const auto durum = [&] {
        QStringList s;
        for (const QString &sql : d.Durum)
            s << Liste(sql);
        return s;
    };
    QStringList kaldirilan;
    adim->Calistir(Vt(), kaldirilan);
    // Kept as the measure for the second run, also for the entries without literal expectations.
    const QStringList ilk = durum();
    // An empty Beklenen means "not given", not "no rows expected". A step that should leave a
    // table empty has to show it through a COUNT query, as step 137 does with its "0".
    if (!d.Beklenen.isEmpty()) {
        EXPECT_EQ(ilk, d.Beklenen);
    }
    // Checked for every fixture, so a step that names removed rows without the fixture listing
    // them fails. In 28:MukerrerCarileriTemizle three accounts share firm, year and number; the
    // first stays and the texts for 'iki' and 'üç' are expected, in that order.
    EXPECT_EQ(kaldirilan, d.Kaldirilan);
    if (d.Denetle)
        d.Denetle(*this);
    Bitir();
    // Emptied so that the last check sees only what the second run reports.
    kaldirilan.clear();
    adim->Calistir(Vt(), kaldirilan);
    // This matters most for steps that flip values. ModulIsaretleriniDuzelt turns firm A's
    // MODUL_YAZARKASA and MODUL_VERGITAKIBI from 0 and 1 into 1 and 0; applying the same exchange
    // again would turn them back, and this comparison would show it.
    EXPECT_EQ(durum(), ilk);
    EXPECT_TRUE(kaldirilan.isEmpty()) << kaldirilan.join('|').toStdString();
}

// The range follows the size of the list, so a fixture added to durumlar() becomes a test of its
// own without a change here, and at() in the test body stays within bounds.
INSTANTIATE_TEST_SUITE_P(
    Adimlar, GocAdimi, ::testing::Range(0, int(durumlar().size())), [](const ::testing::TestParamInfo<int> &i) {
        // Test names may hold only letters, digits and underscores, hence the replaced colon:
        // "28:SonNumaralariAktar" becomes "V28_SonNumaralariAktar". The version keeps names unique
        // where a step name occurs twice, as with V29_SabitBelgeTurleriniEkle and
        // V191_SabitBelgeTurleriniEkle.
        return QString::fromLatin1(durumlar().at(i.param).Adim).replace(':', '_').prepend('V').toStdString();
    });

// Compares keys as ordered lists, so a missing fixture, a surplus one and a changed order of the
// steps all fail.
TEST(VeriSurumuAdimlari, EveryStepOfTheTableHasItsFixture)
{
    QStringList tablo, sinanan;
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        tablo << QStringLiteral("%1:%2").arg(a.Surum).arg(a.Adi);
    for (const AdimDurumu &d : durumlar())
        sinanan << QString::fromLatin1(d.Adim);
    // The literal count makes a change in the number of steps show up even when table and fixtures
    // were changed together. Adding a step means adding its fixture and raising this number.
    EXPECT_EQ(tablo.size(), 37);
    EXPECT_EQ(sinanan, tablo);
}

namespace {

// An operation that runs a repair and records what it reports; it cancels itself at the report named.
struct IslemKaydi
{
    // The text and position of every progress report, in the order they came.
    QList<QPair<QString, double>> Ilerlemeler;
    // The totals it was given; the framework resets its own at the end of a run.
    QList<double> Toplamlar;
    // Counted from 1: with 2, the operation is cancelled as the second report arrives. The default
    // -1 can never equal the size of the list, so the run is left to finish.
    int IptalSirasi = -1;
    // Messages of the errors the framework passes to its continue-after-error hook. Tests that
    // cancel expect it to be empty, which shows that a cancellation is not reported as an error.
    QStringList Hatalar;

    // Installs recording hooks, runs the repair inside an operation, and puts the earlier hooks
    // back. The hooks capture this object, so they have to be gone before it is destroyed. The
    // lists are not cleared between calls, which is why the tests take a fresh IslemKaydi for each
    // run.
    void Calistir(const std::function<void(TIslem *)> &onarim)
    {
        // The hooks the main window or another test set come back afterwards.
        const auto ilerleme = FrameworkServisleri().IslemIlerlemeOlayi;
        const auto toplam = FrameworkServisleri().IslemIlerlemeSayisiOlayi;
        const auto hata = FrameworkServisleri().DevamEdilebilirHataOlayi;
        TOzelIslem islem(nullptr);
        // The report is stored before the count is compared, so the one that triggers the cancel
        // is in the list as well: with IptalSirasi 1 the list ends with exactly one entry.
        FrameworkServisleri().IslemIlerlemeOlayi = [this](TIslem *i, const QString &m, double p) {
            Ilerlemeler << qMakePair(m, p);
            if (Ilerlemeler.size() == IptalSirasi)
                i->Iptal();
        };
        FrameworkServisleri().IslemIlerlemeSayisiOlayi = [this](TIslem *, double t) { Toplamlar << t; };
        FrameworkServisleri().DevamEdilebilirHataOlayi = [this](const std::exception &e) {
            Hatalar << QString::fromUtf8(e.what());
        };
        // The lambda holds references to the local operation and to the parameter. That works
        // because Baslat() is called in the same scope, and the tests rely on the repair being
        // over when it returns.
        islem.OnGerceklestir = [&] { onarim(&islem); };
        islem.Baslat();
        FrameworkServisleri().IslemIlerlemeOlayi = ilerleme;
        FrameworkServisleri().IslemIlerlemeSayisiOlayi = toplam;
        FrameworkServisleri().DevamEdilebilirHataOlayi = hata;
    }
};

} // namespace

// Takes three firms, of which only A and B have the accounting module, through a cancelled run, a
// full run and a run for one named firm. A description such as 'F-A*Metin' yields the document
// number F-A, so the numbers show which firms have been converted.
TEST_F(GocAdimTesti, TheVoucherRepairReportsEachFirmAndStopsWhenCancelled)
{
    Sql(firma("A", 2020, "MODUL_MUHASEBE"));
    Sql(firma("B", 2020, "MODUL_MUHASEBE"));
    Sql(firma("C", 2020, "MODUL_MUHASEBE=0"));
    for (const char *f : {"A", "B", "C"})
        Sql(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, ACIKLAMA) VALUES ('%1', 2020, 'F-%1*Metin')")
                .arg(f));
    const auto numaralar = [this] { return Liste("SELECT COALESCE(BELGE_NO, '-') FROM PEL_MUH_FIS ORDER BY ID"); };

    // Cancelled at the first firm's report: that firm is finished, the next one is not started.
    IslemKaydi iptal;
    iptal.IptalSirasi = 1;
    iptal.Calistir([this](TIslem *i) { FisAciklamalariniAyir(Vt(), i); });
    EXPECT_TRUE(iptal.Hatalar.isEmpty()) << iptal.Hatalar.join('\n').toStdString();
    // Two firms are announced, not three, as C has the module switched off. The list is searched
    // and not compared whole, because other totals may be reported as well.
    EXPECT_TRUE(iptal.Toplamlar.contains(2));
    EXPECT_EQ(iptal.Ilerlemeler, (QList<QPair<QString, double>>{{"2020 - A - A Ltd", 1}}));
    EXPECT_EQ(numaralar(), (QStringList{"F-A", "-", "-"}));

    IslemKaydi tam;
    tam.Calistir([this](TIslem *i) { FisAciklamalariniAyir(Vt(), i); });
    // The full run starts again from the first firm: A is reported a second time although the
    // cancelled run had finished it, and its number stays F-A.
    EXPECT_EQ(tam.Ilerlemeler, (QList<QPair<QString, double>>{{"2020 - A - A Ltd", 1}, {"2020 - B - B Ltd", 2}}));
    EXPECT_EQ(numaralar(), (QStringList{"F-A", "F-B", "-"}));

    // One firm and year named: that one only, whatever its modules.
    FisAciklamalariniAyir(Vt(), nullptr, "C", 2020, "C Ltd");
    EXPECT_EQ(numaralar(), (QStringList{"F-A", "F-B", "F-C"}));
}

// Shows that this repair commits in portions: the work done before a cancel stays, and a later run
// picks up the rest.
TEST_F(GocAdimTesti, ACancelledRepairKeepsTheBatchesItCommitted)
{
    Sql(firma("A", 2020, "MODUL_MUHASEBE"));
    // One statement block creates 600 lines, from 'Çek 1000' to 'Çek 1599', so each has a number
    // of its own to extract. The account 101 matters: in the fixture of this step a similar text
    // on account 320 is left alone.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN INSERT INTO PEL_MUH_FIS "
        "(FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA) VALUES ('A', 2020, '101', 'Çek ' || (:I + 1000)); I = I + 1; END "
        "END");
    Bitir();
    IslemKaydi kayit;
    kayit.IptalSirasi = 1;
    kayit.Calistir([this](TIslem *i) { CekSenetBilgisiAyir(Vt(), i); });
    EXPECT_TRUE(kayit.Hatalar.isEmpty()) << kayit.Hatalar.join('\n').toStdString();
    // The first report comes when 500 lines are done, and the cancel there leaves exactly these
    // 500 converted and 100 untouched.
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_MUH_FIS WHERE KAMBIYO_NO IS NOT NULL", true), 500);
    EXPECT_EQ(Liste("SELECT FIRST 1 KAMBIYO_NO, BELGE_ACIKLAMA FROM PEL_MUH_FIS ORDER BY ID"), QStringList{"1000|Çek"});
    // Without an operation there is nothing to report to or to cancel, so the run goes through. It
    // completes the remaining 100 lines and the count reaches 600.
    CekSenetBilgisiAyir(Vt());
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_MUH_FIS WHERE KAMBIYO_NO IS NOT NULL", true), 600);
}

// Checks the stage reports of three repairs that work in fixed stages, and what a cancel leaves of
// the first one. Unlike the cheque repair above, the staff clean-up is all or nothing.
TEST_F(GocAdimTesti, TheStagedRepairsReportTheirStagesToTheOperation)
{
    IslemKaydi personel;
    personel.Calistir([this](TIslem *i) { CiftPersonelDuzelt_173(Vt(), i); });
    EXPECT_TRUE(personel.Toplamlar.contains(7));
    ASSERT_EQ(personel.Ilerlemeler.size(), 7);
    // The position is counted from 0 and the text from 1, so the seventh report says 7/7 and
    // carries 6.
    EXPECT_EQ(personel.Ilerlemeler[6], qMakePair(QString("Personel kayıtları için bakım yürütülüyor (7/7)..."), 6.0));

    // Cancelled at the second stage: nothing of the clean-up stays, the table cleaned before the cancel included.
    for (int i = 0; i < 2; ++i) {
        // The two passes of the loop insert identical rows, giving both tables a duplicate that a
        // completed clean-up would reduce to one row.
        Sql("INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID) VALUES (2020, 'A', 1, 1)");
        Sql("INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM) VALUES (2020, 'A', 1, DATE '2020-01-01')");
    }
    IslemKaydi iptal;
    iptal.IptalSirasi = 2;
    iptal.Calistir([this](TIslem *i) { CiftPersonelDuzelt_173(Vt(), i); });
    EXPECT_EQ(iptal.Ilerlemeler.size(), 2);
    // Both counts stay at 2, though one of these tables had already been cleaned by the time of
    // the cancel. A clean-up that committed after each stage would leave 1 in one of them.
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY", true), 2);
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_PERSONEL", true), 2);

    IslemKaydi sayaclar;
    sayaclar.Calistir([this](TIslem *i) { SonNumaralariDuzelt(Vt(), QString(), i); });
    EXPECT_TRUE(sayaclar.Toplamlar.contains(5));
    QStringList metinler;
    for (const auto &[m, konum] : sayaclar.Ilerlemeler)
        metinler << QStringLiteral("%1 %2").arg(konum).arg(m);
    // Position and text are joined into one string, so a wrong order and a wrong position both
    // show in the comparison. The five positions run from 0 to 4, while the total announced is 5.
    EXPECT_EQ(metinler,
              (QStringList{"0 Personel ID'ler düzeltiliyor..", "1 Personel Birey ID'ler düzeltiliyor..",
                           "2 Referans numaraları düzeltiliyor..", "3 Ofis yönetimi referansları düzeltiliyor..",
                           "4 Atık referanslar düzeltiliyor.."}));

    IslemKaydi kimlik;
    kimlik.Calistir([this](TIslem *i) { HesapKoduGUIDOlustur(Vt(), i); });
    // Asserted, because the next line reads the first entry. Only the beginning of its text is
    // compared, so whatever follows it is left open.
    ASSERT_EQ(kimlik.Ilerlemeler.size(), 1);
    EXPECT_TRUE(kimlik.Ilerlemeler[0].first.startsWith("Hesap Kodu GUID değerleri güncelleniyor..."));
}

// Covers the three outcomes of CariEkle: the account exists, it is added, or the database refuses
// it. The first two both return true, so a caller cannot tell from the result whether a row was
// written.
TEST_F(GocAdimTesti, CariEkleAddsAnAccountOnceAndReportsARefusal)
{
    Sql("INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI) VALUES ('A', 2020, '1234567890', 'Mevcut')");
    // An existing number adds nothing, and is no failure.
    EXPECT_TRUE(CariEkle(Vt(), "1234567890", "A", 2020, "", "", "", 0, "", "Yeni", "Ad"));
    EXPECT_EQ(Liste("SELECT UNVANI FROM PEL_CARILER ORDER BY ID"), QStringList{"Mevcut"});
    // The same number in another year is another account.
    EXPECT_TRUE(CariEkle(Vt(), "1234567890", "A", 2021, "34710 Kadıköy/İstanbul", "Caferağa Mah. Moda Cad. No:12 D:3",
                         "02165551234567", 34255, "KADIKÖY", "  Kaya ", " Ali Rıza"));
    // The last two arguments are the surname and the first name. They are stored with their
    // spaces, but UNVANI is built from the trimmed parts, as "Ali Rıza Kaya". The 14-digit phone
    // number is cut to its first 11 digits, 02165551234. The full address puts the street line
    // first and the town line after it, the reverse of the argument order.
    EXPECT_EQ(Liste("SELECT UNVANI, ADI, SOYADI, TELEFON1, VERGI_DAIRESI_KODU, IS_MAHALLE, IS_CADDE_SOKAK, "
                    "IS_TAM_ADRES FROM PEL_CARILER WHERE YIL = 2021"),
              QStringList{"Ali Rıza Kaya| Ali Rıza|  Kaya |02165551234|34255|Caferağa|Moda|Caferağa Mah. Moda Cad. "
                          "No:12 D:3 34710 Kadıköy/İstanbul"});
    // A number the column cannot hold is refused by the database: false, and nothing is added.
    EXPECT_FALSE(CariEkle(Vt(), "123456789012345", "A", 2020, "", "", "", 0, "", "Uzun", "Numara"));
    // The two rows are the seeded account and the one added for 2021; the refused number has left
    // nothing behind.
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_CARILER", true), 2);
}

// Adds one firm to the current accounts of another, from the source firm's own record of the year:
// M1 has a person's name and a full address, M2 only a title, and M3 no tax number.
TEST_F(GocAdimTesti, FirmayiMuhasebeciCarisineEkleTakesTheSourceFirmsRecord)
{
    Sql("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, VERGI_DAIRESI, "
        "VERGI_DAIRESI_KODU, IS_TELEFONU1, IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_ILCE, IS_IL) VALUES (2024, "
        "'M1', 'Veli', 'Mali', '1234567890', 'ÇANKAYA', 6257, '03121112233', 'Kızılay', 'Atatürk Blv.', '5', "
        "'Çankaya', 'Ankara')");
    Sql("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, VERGI_KIMLIK_NO) VALUES (2024, 'M2', 'Mali "
        "Müşavirlik Ltd', '9876543210')");
    Sql("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI) VALUES (2024, 'M3', 'Numarasız')");
    // A complete record of M1 for 1900, so that the refusal of that year below comes from the
    // limit on the year and not from a missing record.
    Sql("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, VERGI_KIMLIK_NO) VALUES (1900, 'M1', 'Eski', "
        "'1111111111')");
    Bitir();

    // Nothing for a year up to 1900, a blank code, or a source without a record or a number.
    EXPECT_FALSE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 1900, "M1"));
    // A single space as the firm code: it has to count as blank, although the string is not empty.
    EXPECT_FALSE(FirmayiMuhasebeciCarisineEkle(Vt(), " ", 2024, "M1"));
    EXPECT_FALSE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 2024, ""));
    EXPECT_FALSE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 2024, "M9"));
    EXPECT_FALSE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 2024, "M3"));
    // A result of false must also mean that nothing was written, so the table is counted after all
    // the refusals.
    EXPECT_EQ(Sayi("SELECT COUNT(*) FROM PEL_CARILER", true), 0);

    // The second pass finds the accounts already there and must still return true, while the list
    // below must not grow beyond two rows.
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        EXPECT_TRUE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 2024, "M1"));
        EXPECT_TRUE(FirmayiMuhasebeciCarisineEkle(Vt(), "F1", 2024, "M2"));
    }
    // The rows belong to F1, the receiving firm. M1 has no title, so its name parts are joined to
    // "Veli Mali", whereas M2's title is taken as it is. District and city come out in Turkish
    // capitals, Kızılay as KIZILAY. What M2's record lacks is stored as empty text, but its
    // missing office code as null.
    EXPECT_EQ(Liste("SELECT FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI, VERGI_DAIRESI, VERGI_DAIRESI_KODU, TELEFON1, "
                    "IS_MAHALLE, IS_ILCE, IS_IL FROM PEL_CARILER ORDER BY ID"),
              (QStringList{"F1|2024|1234567890|Veli Mali|ÇANKAYA|6257|03121112233|KIZILAY|ÇANKAYA|ANKARA",
                           "F1|2024|9876543210|Mali Müşavirlik Ltd||<null>||||"}));
}
