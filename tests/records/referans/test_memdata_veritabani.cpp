/*
 * Runs the in-memory reference lists of TmemData against a test database and checks which rows
 * they hold, in what order, and when they read them again. A test inserts rows with Calistir,
 * calls Doldur or a lookup, and compares a column taken out by sutun with the expected texts. The
 * fixture selects firm F1 for 2019 and binds a new module to the global hooks, so lookups called
 * as free functions reach that same module. Loaded lists follow change counters, so a row added
 * later shows up after its counter moves or the list is emptied or refreshed.
 */
#include "common/Cevirmeler_Adres.h"
#include "common/ProgramKlasorleri.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/Servisler.h"
#include "framework/bellek/vxMemData.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"
#include "tests/records/referans/ReferansKancalari.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Returns one field of the list as text in record order, so a single comparison checks both
// content and sorting. The index from FieldIndex is used as it comes, so alan must name a field of
// the list.
QStringList sutun(TvxMemData *t, const QString &alan)
{
    QStringList s;
    const int i = t->FieldIndex(alan);
    for (int r = 0; r < t->RecordCount(); ++r)
        s << t->Kayit(r).at(i).toString();
    return s;
}

// Stands in for the agenda storage and counts how often an update is opened and closed. Equal
// counts show that no update was left open. The entries themselves are not kept here; the test
// reads them from GNL_AJANDA.
class AjandaKaydi : public TAjandaDepolamasi
{
public:
    void BeginUpdate() override { ++acilis; }
    void EndUpdate() override { ++kapanis; }
    int acilis = 0, kapanis = 0;
};

// The module over a real embedded database of the program's schema, firm F1 of 2019.
class MemDataVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    // The order matters: the base class prepares the database, then the firm is selected, then the
    // module is built, and its hooks are bound last because they need an existing object.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ProgramVeriKlasoruAta(TestKaynakKlasoru(__FILE__) + u"/veri"_s);
        // The working period is March 2019. The branch test depends on its first day: a branch
        // closed on 28 February is left out, one closed on 1 March is still listed.
        FirmaSec(u"F1"_s, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
        m = std::make_unique<TmemData>();
        ReferansKancalariniBagla(*m);
    }
    // Undoes SetUp in reverse. The hooks go before the module they point to is destroyed, and the
    // agenda pointer is cleared because a test may have set it to a local object that no longer
    // exists once its body has ended.
    void TearDown() override
    {
        ReferansKancalariniKaldir();
        m.reset();
        ReferansServisleri().AjandaDepolamasi = nullptr;
        ProgramVeriKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }
    // Both charts have the same columns, so the table name is a parameter. The code is used twice:
    // 100 gets the name "Hesap 100". The values go into the SQL text unescaped, so they must not
    // contain an apostrophe.
    void hesapEkle(const QString &tablo, const QString &firma, const QString &kod)
    {
        Calistir(u"INSERT INTO %1 (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2019, '%2', '%3', 'Hesap %3')"_s.arg(
            tablo, firma, kod));
    }
    void cariEkle(const QString &no, const QString &unvan)
    {
        Calistir(
            u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2019, 'F1', '%1', '%2')"_s.arg(
                no, unvan));
    }
    // Built anew for each test, so no loaded rows or remembered counters carry over from one test
    // to the next.
    std::unique_ptr<TmemData> m;
};

TEST_F(MemDataVeritabaniTesti, ChartLevelsAndReloadOnlyWhenTheCounterMoves)
{
    // The codes go in unsorted, so the sorted result below has to come from the list itself.
    for (const QString &kod : {u"101"_s, u"100 01 001"_s, u"100"_s, u"100 01"_s, u"12"_s, u"12 1"_s})
        hesapEkle(u"PEL_MUH_HESAP_PLANI"_s, u"F1"_s, kod);
    // An account of another firm, which must stay out of the lists and of the counts below.
    hesapEkle(u"PEL_MUH_HESAP_PLANI"_s, u"F2"_s, u"900"_s);
    TvxMemData *plan = m->memMuhasebeHesapPlani;
    plan->Doldur(false);
    EXPECT_EQ(sutun(plan, u"HesapKodu"_s),
              (QStringList{u"100"_s, u"100 01"_s, u"100 01 001"_s, u"101"_s, u"12"_s, u"12 1"_s}));
    // An account without sub-accounts gets 3 whatever its length, as 101 does. One with
    // sub-accounts is graded by its code: 100 gives 1, 100 01 gives 2, and the short code 12 gives
    // 0.
    EXPECT_EQ(sutun(plan, u"HesapTuru"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"3"_s, u"0"_s, u"3"_s}));

    // Another user adds an account: the rows stay until the counter says so.
    hesapEkle(u"PEL_MUH_HESAP_PLANI"_s, u"F1"_s, u"102"_s);
    plan->Doldur(false);
    EXPECT_EQ(plan->RecordCount(), 6);
    DegisiklikSayaciArtir(0);
    plan->Doldur(false);
    EXPECT_EQ(plan->RecordCount(), 7);
    // After the reload the list must remember the new counter value. If it did not, this Doldur
    // would read again and find 8 rows instead of 7.
    hesapEkle(u"PEL_MUH_HESAP_PLANI"_s, u"F1"_s, u"103"_s);
    plan->Doldur(false);
    EXPECT_EQ(plan->RecordCount(), 7);

    // The single-entry chart follows its own counter.
    hesapEkle(u"PEL_ISL_HESAP_PLANI"_s, u"F1"_s, u"600"_s);
    m->memIsletmeHesapPlani->Doldur(false);
    EXPECT_EQ(sutun(m->memIsletmeHesapPlani, u"HesapKodu"_s), QStringList{u"600"_s});

    // A firm selection empties the charts, so they reload for the new firm.
    m->FirmaSecildi();
    EXPECT_EQ(plan->RecordCount(), 0);
    plan->Doldur(false);
    // The six first accounts plus 102 and 103. The counter has not moved since 103 was added; the
    // emptied list is reason enough to read.
    EXPECT_EQ(plan->RecordCount(), 8);
}

TEST_F(MemDataVeritabaniTesti, AccountCodeCheck)
{
    for (const QString &kod : {u"100"_s, u"100 01"_s, u"100 01 001"_s, u"101"_s, u"12"_s, u"12 1"_s})
        hesapEkle(u"PEL_MUH_HESAP_PLANI"_s, u"F1"_s, kod);
    // The chart in memory is closed: without a firm nothing is found.
    VxHesapPlaniHesapBilgisi b;
    // An empty firm with year -1 asks the chart in memory, while a firm and year ask the database.
    // A miss still hands back the code that was asked for.
    m->MuhasebeHesapKoduBilgisi(u"100"_s, QString(), -1, b);
    EXPECT_FALSE(b.Bulundu);
    EXPECT_EQ(b.HesapKodu, u"100"_s);

    struct Durum
    {
        QString kod;
        bool bulundu;
        // The account kind expected when a firm and year are given; bellek is the one expected
        // from the chart in memory.
        VxHesapPlaniHesapTuru veritabani;
        VxHesapPlaniHesapTuru bellek;
    };
    m->memMuhasebeHesapPlani->Open();
    // The two checks differ for short codes with sub-accounts: the database says main, the memory 0.
    for (const Durum &d : QList<Durum>{{u"100"_s, true, vxhptuKebir, vxhptuKebir},
                                       {u"100 01"_s, true, vxhptuGrup, vxhptuGrup},
                                       {u"100 01 001"_s, true, vxhptuMuavin, vxhptuMuavin},
                                       {u"101"_s, true, vxhptuMuavin, vxhptuMuavin},
                                       {u"12"_s, true, vxhptuKebir, vxhptuSistem},
                                       {u"10"_s, false, vxhptuSistem, vxhptuSistem}}) {
        SCOPED_TRACE(d.kod.toStdString());
        // The same b is used in all rounds, so a lookup must overwrite what the previous one left.
        // The last code, 10, follows found ones and is the start of 100 and 101, so it also shows
        // that a partial code is no match.
        m->MuhasebeHesapKoduBilgisi(d.kod, u"F1"_s, 2019, b);
        EXPECT_EQ(b.Bulundu, d.bulundu);
        EXPECT_EQ(b.HesapTuru, d.veritabani);
        m->MuhasebeHesapKoduBilgisi(d.kod, QString(), -1, b);
        EXPECT_EQ(b.Bulundu, d.bulundu);
        EXPECT_EQ(b.HesapTuru, d.bellek);
    }
}

TEST_F(MemDataVeritabaniTesti, IdentityNumbers)
{
    cariEkle(u"11111111111"_s, u"Zeta Ltd"_s);
    cariEkle(u"2222222222"_s, u"Alfa AŞ"_s);
    Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2019, 'F2', '333', 'Başka')"_s);

    EXPECT_TRUE(TCVergiNoBul(u"11111111111"_s, true));
    EXPECT_EQ(m->memTCVergi->FieldByName(u"Unvani"_s).toString(), u"Zeta Ltd"_s);
    // The search must leave the list's controls enabled again, or views bound to it would stop
    // following it.
    EXPECT_FALSE(m->memTCVergi->ControlsDisabled());
    EXPECT_EQ(sutun(m->memTCVergi, u"Unvani"_s), (QStringList{u"Alfa AŞ"_s, u"Zeta Ltd"_s}));
    // 333 exists, but under F2, so the list of F1 does not find it.
    EXPECT_FALSE(TCVergiNoBul(u"333"_s, false));

    VxKimlikNoBilgisi b;
    m->vxKimlikNoFunction(u"2222222222"_s, b);
    EXPECT_TRUE(b.Bulundu);
    EXPECT_EQ(b.Unvani, u"Alfa AŞ"_s);
    // Kept aside because the next call overwrites b, and the lookup by ID further down needs it.
    const int id = b.ID;
    EXPECT_GT(id, 0);
    // A miss has to clear the earlier hit: b still holds Alfa, and must come back with ID -1 and
    // the number that was asked for.
    m->vxKimlikNoFunction(u"999"_s, b);
    EXPECT_FALSE(b.Bulundu);
    EXPECT_EQ(b.KimlikNo, u"999"_s);
    EXPECT_EQ(b.ID, -1);
    m->vxKimlikNoFunction(id, b);
    EXPECT_TRUE(b.Bulundu);
    EXPECT_EQ(b.KimlikNo, u"2222222222"_s);

    // A new account recorded by the database layer shows up once it asks for the list again.
    cariEkle(u"4444444444"_s, u"Yeni"_s);
    ASSERT_TRUE(VeritabaniServisleri().TCVergiListesiniYenile);
    // No counter is moved here; calling the hook is what makes the list read the new account.
    VeritabaniServisleri().TCVergiListesiniYenile();
    EXPECT_TRUE(TCVergiNoBul(u"4444444444"_s, false));
}

TEST_F(MemDataVeritabaniTesti, PaymentCodesShareTheirCounter)
{
    Calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI) VALUES (1, NULL, 'Kira')"_s);
    Calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI) VALUES (2, 1, 'Aidat')"_s);
    m->memOdemeAnaKodlari->Doldur(false);
    m->memOdemeDetayKodlari->Doldur(false);
    EXPECT_EQ(sutun(m->memOdemeAnaKodlari, u"ODEME_ADI"_s), QStringList{u"Kira"_s});
    // The detail list holds the main codes as well, so Kira appears in both lists.
    EXPECT_EQ(sutun(m->memOdemeDetayKodlari, u"ODEME_ADI"_s), (QStringList{u"Aidat"_s, u"Kira"_s}));

    // One list sees the office-wide counter move; the other must not keep its old rows.
    Calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI) VALUES (3, 0, 'Danışmanlık')"_s);
    DegisiklikSayaciArtir(3, QString(), 0);
    // The new row has parent 0 where Kira has NULL, and both count as main codes. This first
    // Doldur sees the counter move; the second list is filled after it and must still reload,
    // giving 3 rows.
    m->memOdemeAnaKodlari->Doldur(false);
    m->memOdemeDetayKodlari->Doldur(false);
    EXPECT_EQ(sutun(m->memOdemeAnaKodlari, u"ODEME_ADI"_s), (QStringList{u"Danışmanlık"_s, u"Kira"_s}));
    EXPECT_EQ(m->memOdemeDetayKodlari->RecordCount(), 3);
}

TEST_F(MemDataVeritabaniTesti, FirmListsBranchesDocumentKindsAndProducts)
{
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, SIRKET, ADI, SOYADI, UNVANI) VALUES "
             "(2019, 'F1', 0, 'Ali', 'Veli', 'Veli Ticaret')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, SIRKET, ADI, SOYADI, UNVANI) VALUES "
             "(2019, 'F2', 1, 'Ada', 'Yapı', 'Ada Yapı AŞ')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, SIRKET, ADI, SOYADI) VALUES "
             "(2019, 'F3', 0, 'Can', 'Cem')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI) VALUES (2018, 'F4', 'Eski')"_s);
    TvxMemData *firmalar = m->memFirmaListesi;
    firmalar->Doldur(false);
    // A person is shown as name and surname, followed by the title if there is one: F1 has it, F3
    // does not. F2, marked as a company, gets just the two name fields. F4 belongs to 2018 and is
    // left out.
    EXPECT_EQ(sutun(firmalar, u"unvan"_s), (QStringList{u"Ali Veli - Veli Ticaret"_s, u"Ada Yapı"_s, u"Can Cem"_s}));

    // Closed before the period: left out; closed later, closed on the empty date or never: listed.
    const QList<QPair<QString, QString>> subeler = {
        {u"A"_s, u"'2019-02-28'"_s}, {u"B"_s, u"'2019-03-01'"_s}, {u"C"_s, u"'1899-12-30'"_s}, {u"D"_s, u"NULL"_s}};
    // The closing date is put into the SQL without quotes, which is why the dates above carry
    // their own and NULL does not.
    for (const auto &s : subeler)
        Calistir(
            u"INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, KAPANIS_TARIHI) VALUES (2019, 'F1', '%1', %2)"_s.arg(
                s.first, s.second));
    Calistir(u"INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2019, 'F2', 'X')"_s);
    m->memSubeListesi->Doldur(false);
    // MERKEZ comes first although no such row was inserted. X belongs to F2 and stays out.
    EXPECT_EQ(sutun(m->memSubeListesi, u"SubeKodu"_s), (QStringList{u"MERKEZ"_s, u"B"_s, u"C"_s, u"D"_s}));

    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU) VALUES "
             "(2019, 'F1', 1, 'e-Fatura', 22)"_s);
    Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU) VALUES "
             "(2019, 'F1', 2, 'Tanımsız', 99)"_s);
    // Selecting the firm also fills the document kinds, so they are read below without a Doldur.
    m->FirmaSecildi();
    TvxMemData *belgeler = m->memBelgeTurleri;
    EXPECT_EQ(sutun(belgeler, u"BelgeAdi"_s), (QStringList{u"e-Fatura"_s, u"Tanımsız"_s}));
    // Kind 22 is translated to 1 here and to 2 in the next list. The unknown kind 99 keeps its row
    // and gets 0 in both.
    EXPECT_EQ(sutun(belgeler, u"KordivanBelgeKodu"_s), (QStringList{u"1"_s, u"0"_s}));
    EXPECT_EQ(sutun(belgeler, u"KDVBelgeTuru"_s), (QStringList{u"2"_s, u"0"_s}));
    TEDefterBelgeTuru bilgi;
    BelgeTuruBilgisi(1, false, bilgi);
    EXPECT_EQ(bilgi.BelgeAdi, u"e-Fatura"_s);

    // Products only for a firm that keeps the general ledger.
    Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, GUMRUK_OLCU, GTIP_NO) VALUES "
             "(2019, 'F1', 'U1', 'Un', 'KGM', '1101')"_s);
    m->memMuhUrunler->Doldur(false);
    EXPECT_EQ(m->memMuhUrunler->RecordCount(), 0);
    // The flag alone makes the next Doldur load the product; no counter moves in between.
    Firma.Moduller.Muhasebe = true;
    m->memMuhUrunler->Doldur(false);
    ASSERT_EQ(m->memMuhUrunler->RecordCount(), 1);
    EXPECT_EQ(sutun(m->memMuhUrunler, u"BIRIM"_s), QStringList{OlcuBirimiKodunuCevir(u"KGM"_s)});
    EXPECT_EQ(sutun(m->memMuhUrunler, u"GTIP"_s), QStringList{u"1101"_s});
}

TEST_F(MemDataVeritabaniTesti, OperatingBookCodesByTheFirmsBook)
{
    // Own and shared rows are wanted, those of F2 are not. The last two columns are the
    // permissions IZIN_I and IZIN_S, and SMeslek decides which of them counts: KENDI and ORTAK
    // pass the first, SERBEST the second.
    const QStringList satirlar = {u"'F1', 'birim', 'KENDI', 1, 0"_s, u"NULL, 'birim', 'ORTAK', 1, 0"_s,
                                  u"'F2', 'birim', 'BASKA', 1, 0"_s, u"NULL, 'birim', 'SERBEST', 0, 1"_s,
                                  u"NULL, 'iktisadi_kiymet', 'TASIT', 1, 1"_s};
    for (const QString &s : satirlar)
        Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD, IZIN_I, IZIN_S) VALUES (%1)"_s.arg(s));
    struct Durum
    {
        bool serbestMeslek;
        QStringList kodlar;
    };
    for (const Durum &d : QList<Durum>{{false, {u"KENDI"_s, u"ORTAK"_s}}, {true, {u"SERBEST"_s}}}) {
        Firma.Moduller.SMeslek = d.serbestMeslek;
        m->memDBSBirim->Doldur(false);
        QStringList kodlar = sutun(m->memDBSBirim, u"KOD"_s);
        // Sorted here because the order of these codes is not part of what is checked.
        kodlar.sort();
        EXPECT_EQ(kodlar, d.kodlar);
    }
    m->memDBSIkdisadiKiymetler->Doldur(false);
    EXPECT_EQ(sutun(m->memDBSIkdisadiKiymetler, u"KOD"_s), QStringList{u"TASIT"_s});
    // The data source name and the member are spelled differently (Iktisadi, Ikdisadi), so the
    // lookup by name depends on keeping this exact text.
    EXPECT_EQ(m->VeriKaynagi(u"dsDBSIktisadiKiymetler"_s), m->memDBSIkdisadiKiymetler);
}

TEST_F(MemDataVeritabaniTesti, TaskListsAndTheirDefaults)
{
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (10, 'B', 3, 0)"_s);
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (11, 'A', 4, 0)"_s);
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (12, 'C', 5, 1)"_s);
    struct Oge
    {
        int id;
        QString ad;
        int simge;
    };
    // In SIRA order, then by name; of the rows ordered first, the last one in name order is the default.
    const QList<TGorevListesiOgesi> turler = m->GorevTurleri();
    const QList<Oge> beklenen{{11, u"A"_s, 4}, {10, u"B"_s, 3}, {12, u"C"_s, 5}};
    ASSERT_EQ(turler.size(), beklenen.size());
    for (qsizetype i = 0; i < turler.size(); ++i) {
        EXPECT_EQ(turler[i].ID, beklenen[i].id);
        EXPECT_EQ(turler[i].Ad, beklenen[i].ad);
        EXPECT_EQ(turler[i].Simge, beklenen[i].simge);
    }
    // A (11) and B (10) share SIRA 0 and B is the last of them, so the default is 10 and not the
    // first row's 11.
    EXPECT_EQ(m->VarsayilanGorevTuru, 10);
    // No rows: no default, also where one was found before.
    m->VarsayilanGorevDurumu = 7;
    // The 7 set beforehand shows that the call itself writes -1 and does not merely leave a
    // starting value.
    EXPECT_TRUE(m->GorevDurumlari().isEmpty());
    EXPECT_EQ(m->VarsayilanGorevDurumu, -1);
}

TEST_F(MemDataVeritabaniTesti, AgendaEntriesOfTasks)
{
    const QDateTime bas(QDate(2019, 3, 4), QTime(10, 0));
    const QDateTime bit(QDate(2019, 3, 4), QTime(11, 0));
    // Without the agenda storage nothing is written.
    m->AjandayaEkleVeyaGuncelle(u"G"_s, u"Konu"_s, bas, bit, u"Mesaj"_s, 0, 0, 15);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_AJANDA"_s).toInt(), 0);

    AjandaKaydi depo;
    ReferansServisleri().AjandaDepolamasi = &depo;
    AktifKullanici.KullaniciKodu = u"ayse"_s;
    // The last argument is the reminder in minutes, with -1 for none. The one before it is the
    // task's entry number: 0 makes a new entry, 7 writes or updates entry 7.
    m->AjandayaEkleVeyaGuncelle(u"Grup"_s, u"Yeni"_s, bas, bit, u"M"_s, 0, 0, 15);
    m->AjandayaEkleVeyaGuncelle(u"Grup"_s, u"İlk"_s, bas, bit, u"M"_s, 0, 7, -1);
    m->AjandayaEkleVeyaGuncelle(QString(40, u'g'), QString(300, u'k'), bas, bit, u"M"_s, 0, 7, -1);
    EXPECT_EQ(depo.acilis, 3);
    EXPECT_EQ(depo.kapanis, 3);

    const auto satirlar =
        Satirlar(u"SELECT REF_NO, SECENEKLER, HATIRLATMA_TARIHI, KONU, KULLANICI_KODU, "
                 "KULLANICI_GRUBU, ETIKET_RENGI, TEKRARLAMA_INDEKSI FROM GNL_AJANDA ORDER BY REF_NO"_s,
                 true);
    // Three calls but two rows, since the second and third share entry 7.
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar.at(0).at(1).toInt(), 6);
    // Fifteen minutes before 10:00, so 09:45. Without a reminder, as in the second row, the date
    // equals the start.
    EXPECT_EQ(satirlar.at(0).at(2).toDateTime(), bas.addSecs(-15 * 60));
    EXPECT_EQ(satirlar.at(0).at(3).toString(), u"Yeni"_s);
    EXPECT_EQ(satirlar.at(0).at(4).toString(), u"ayse"_s);
    EXPECT_EQ(satirlar.at(0).at(6).toInt(), 536870912);
    EXPECT_EQ(satirlar.at(0).at(7).toInt(), -1);
    // The task's entry is written once and then updated in place.
    EXPECT_EQ(satirlar.at(1).at(0).toInt(), 7);
    EXPECT_EQ(satirlar.at(1).at(1).toInt(), 2);
    EXPECT_EQ(satirlar.at(1).at(2).toDateTime(), bas);
    // The third call's 300 characters are cut to 255 and its 40 character group to 30, and they
    // replace the texts of the second call.
    EXPECT_EQ(satirlar.at(1).at(3).toString(), QString(255, u'k'));
    EXPECT_EQ(satirlar.at(1).at(5).toString(), QString(30, u'g'));
}

} // namespace
