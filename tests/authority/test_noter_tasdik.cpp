#include "NoterTesti.h"

#include "authority/ENoterTasdikListesi.h"

#include <gtest/gtest.h>

namespace {

// Adds to the base fixture a chosen firm and a signed-in user with a group, and offers helpers to
// create firms, fill a book's pages and read back a sent set.
class NoterTasdik : public NoterTesti
{
protected:
    void SetUp() override
    {
        NoterTesti::SetUp();
        FirmaSec("F01", 2025, QDate(2025, 1, 1), QDate(2025, 1, 31));
        Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')"_s);
        // The current user is a global, so it is set by hand here and has to be cleared in
        // TearDown, or the next test would start with ALI signed in.
        AktifKullanici.KullaniciKodu = u"ALI"_s;
    }
    void TearDown() override
    {
        AktifKullanici.KullaniciKodu.clear();
        NoterTesti::TearDown();
    }
    // A firm of 2025 (list name "Firma <kod>"), a company with its tax number.
    void FirmaEkle(const QString &kod, const QString &vkn = u"1234567890"_s, bool muhasebe = true)
    {
        // With muhasebe false the firm is stored with its accounting module off.
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, '%1', "
                 "'Firma %1', %2)"_s.arg(kod, muhasebe ? u"1"_s : u"0"_s));
        // The stored district and city differ from the register's answer on purpose, so a test can
        // tell which of the two was sent. The trade registry number carries the firm code, for
        // instance TS-F1.
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, SIRKET, VERGI_KIMLIK_NO, IS_MAHALLE, IS_IL, "
                 "TIC_SIC_NO) VALUES ('%1', 2025, 1, '%2', 'Eski Mah.', 'İZMİR', 'TS-%1')"_s.arg(kod, vkn));
    }
    // Fills one book of a row. Leaving out bas gives an invalid QVariant, meaning no first page
    // number was entered, which is not the same as a typed 0.
    static void sayfaVer(TTasdikSatiri &s, int bant, int sayfa, QVariant bas = {}, const QString &tip = u"Tek"_s)
    {
        s.Defterler[bant].SayfaAdedi = sayfa;
        s.Defterler[bant].BasNo = bas;
        s.Defterler[bant].SayfaTipi = tip;
    }
    // Reads the nth set request, counted from 0 over all lists, at a path below its set element.
    // Too large an n returns a marker text, so the comparison fails readably instead of indexing
    // past the end.
    QStringList takimIstegi(int n, const QString &yol) const
    {
        const auto l = Noter.Istekler(Noter.DefterIsimAlani + u"DefterTakimBildir"_s);
        return n < l.size()
                   ? ZarfXPath(l[n].Govde, u"/s:Envelope/s:Body/d:DefterTakimBildir/d:defterTakimBilgi/"_s + yol,
                               onEkler())
                   : QStringList{u"<istek yok>"_s};
    }
};

TEST_F(NoterTasdik, FiftyOneFirmsWithPagesGoIntoTwoListsAndAFirmWithoutPagesIsNotSent)
{
    // Codes are padded to two digits, F01 to F52, so that sorting them as text keeps the number
    // order and row i belongs to firm i + 1.
    for (int i = 1; i <= 52; ++i)
        FirmaEkle(u"F%1"_s.arg(i, 2, 10, QChar(u'0')));
    TTasdikListesi l = DefterListesiHazirla(2025, false, QDate(2025, 6, 1));
    ASSERT_EQ(l.Satirlar.size(), 52);
    EXPECT_EQ(l.Donem, u"2025"_s) << "nothing stored: the current year outside December";
    // Row 10 stays without pages, which leaves 51 of the 52 firms to send, one more than a list
    // holds.
    for (int i = 0; i < 52; ++i)
        if (i != 10)
            sayfaVer(l.Satirlar[i], 0, 100);
    TTasdikGonderimSonucu s = DefterListesiGonder(l, 2025);
    ASSERT_TRUE(s.Basarili) << s.Mesaj.toStdString();
    EXPECT_EQ(s.Listeler, (QList<qint64>{9001, 9002}));
    for (int i = 0; i < 52; ++i) {
        // A list holds 50 sets. Rows 0 to 50 without row 10 are exactly 50 and go into 9001; row
        // 51 is the 51st set and opens 9002.
        const QString beklenen = i == 10 ? QString() : i <= 50 ? u"9001"_s : u"9002"_s;
        EXPECT_EQ(l.Satirlar[i].ListeNo, beklenen) << "row " << i + 1;
    }
    EXPECT_EQ(Noter.TakimSayisi, 51);
    // Requests count only what was sent: index 49 is the last set of the first list and index 50
    // the first of the second.
    EXPECT_EQ(takimIstegi(49, u"d:DefterListeNO"_s), QStringList{u"9001"_s});
    EXPECT_EQ(takimIstegi(50, u"d:DefterListeNO"_s), QStringList{u"9002"_s});
    EXPECT_EQ(Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).size(), 1)
        << "one ticket serves the run";
    EXPECT_TRUE(Noter.Istekler(Noter.DefterIsimAlani + u"DefterListeSil"_s).isEmpty());
}

TEST_F(NoterTasdik, ARefusalStopsTheRunAndDeletesTheListsItMade)
{
    for (const char *kod : {"F1", "F2", "F3", "F4"})
        FirmaEkle(QString::fromLatin1(kod));
    TTasdikListesi l = DefterListesiHazirla(2025, false, QDate(2025, 6, 1));
    for (TTasdikSatiri &s : l.Satirlar)
        sayfaVer(s, 1, 50);
    // The key is the number of the set request, counted from 1, so the third firm, row 2, is
    // refused.
    Noter.TakimCevaplari.insert(3, {502, u"Mükellef bulunamadı"_s});
    QList<int> odak;
    // The callback gets the index of the row to focus. It is called for the failing row, not for
    // the rows that went through.
    TTasdikGonderimSonucu s = DefterListesiGonder(l, 2025, [&](int satir) { odak << satir; });
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Baslik, u"GÖNDERİM TAMAMLANAMADI !"_s);
    EXPECT_EQ(s.Mesaj, u"502: Mükellef bulunamadı"_s);
    EXPECT_EQ(s.HataliSatir, 2);
    EXPECT_EQ(odak, QList<int>{2});
    EXPECT_EQ(Noter.TakimSayisi, 3) << "nothing after the refusal";
    // Deleting the list at the notary does not clear the numbers already written into the rows of
    // this run.
    EXPECT_EQ(l.Satirlar[0].ListeNo, u"9001"_s);
    EXPECT_EQ(l.Satirlar[1].ListeNo, u"9001"_s);
    EXPECT_TRUE(l.Satirlar[2].ListeNo.isEmpty());
    const auto silinen = Noter.Istekler(Noter.DefterIsimAlani + u"DefterListeSil"_s);
    ASSERT_EQ(silinen.size(), 1);
    EXPECT_EQ(ZarfXPath(silinen[0].Govde, u"//d:defterListeNO"_s, onEkler()), QStringList{u"9001"_s});

    // other failures of the run, each with its message
    struct
    {
        const char *eylem;
        const char *mesaj;
    } const durumlar[] = {
        {"DefterListeOlustur", "Liste oluşturulurken hata oluştu."},
        {"TuzelSahisMukellefMerkezBilgiSorgu", "Kimlik doğrulaması sırasında hata oluştu."},
        {"DefterTakimBildir", "Defter takımı gönderilirken hata oluştu."},
    };
    // Each pass makes one service action answer with a fault and sends the same list again. The
    // clear() at the top keeps the previous pass's fault from stopping the run earlier.
    for (const auto &d : durumlar) {
        Noter.Ozel.clear();
        const QString ad = QString::fromLatin1(d.eylem);
        // The key is the namespace followed by the action name. The taxpayer query belongs to a
        // different service than the two list actions and so needs its own namespace.
        const QString ns = ad.startsWith(u"Tuzel"_s) ? Noter.GibIsimAlani : Noter.DefterIsimAlani;
        Noter.Ozel[(ns + ad).toUtf8()] = TNoterTestSunucusu::Fault(u"Kapalı"_s);
        s = DefterListesiGonder(l, 2025);
        EXPECT_FALSE(s.Basarili) << d.eylem;
        EXPECT_EQ(s.Mesaj, QString::fromUtf8(d.mesaj)) << d.eylem;
        // All three faults strike while the first firm is being handled, so the row is 0 even when
        // creating the list itself failed.
        EXPECT_EQ(s.HataliSatir, 0) << d.eylem;
    }
}

TEST_F(NoterTasdik, BooksGoOutWithTheirPageRangeAndTheFirmAsTaxpayer)
{
    FirmaEkle(u"F1"_s);
    TTasdikListesi l = DefterListesiHazirla(2025, false, QDate(2025, 12, 10));
    EXPECT_EQ(l.Donem, u"2026"_s) << "December: next year";
    // Approval kind 1 goes out as "Ara", repeated in every book of the set.
    l.OnayTuru = 1;
    l.DigerDefterAdi = u"Amortisman"_s;
    // Three cases of first page: given (101), left out, and typed as 0. The last book also has no
    // page side, and index 7 is the one that takes its name from DigerDefterAdi.
    sayfaVer(l.Satirlar[0], 0, 100, 101, u"Çift"_s);
    sayfaVer(l.Satirlar[0], 2, 40);
    sayfaVer(l.Satirlar[0], 7, 10, 0, QString());
    ASSERT_TRUE(DefterListesiGonder(l, 2025).Basarili);
    const QString d = u"d:Takim/d:DefterBilgi/"_s;
    // The page range joins the name only when a first number was entered; a missing one and a 0
    // both leave the bare name.
    EXPECT_EQ(takimIstegi(0, d + u"d:DefterMesruatAdi"_s),
              (QStringList{u"Yevmiye (101-200)"_s, u"Envanter"_s, u"Amortisman"_s}));
    // Without a first number the book starts at 1. The end is start + count - 1: 101 + 100 - 1 =
    // 200, 1 + 40 - 1 = 40 and 1 + 10 - 1 = 10.
    EXPECT_EQ(takimIstegi(0, d + u"d:BaslangicSayfaNO"_s), (QStringList{u"101"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(takimIstegi(0, d + u"d:BitisSayfaNO"_s), (QStringList{u"200"_s, u"40"_s, u"10"_s}));
    EXPECT_EQ(takimIstegi(0, d + u"d:NeviTipi"_s),
              (QStringList{u"YevmiyeDefteri"_s, u"EnvanterDefteri"_s, u"DigerDefter"_s}));
    // "Çift" is sent as 2; "Tek" and an empty side are both sent as 1.
    EXPECT_EQ(takimIstegi(0, d + u"d:TekCift"_s), (QStringList{u"2"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(takimIstegi(0, d + u"d:OnayTipi"_s), QStringList(3, u"Ara"_s));
    EXPECT_EQ(takimIstegi(0, d + u"d:Donem"_s), QStringList(3, u"2026"_s));
    const QString m = u"d:Mukellef/"_s;
    EXPECT_EQ(takimIstegi(0, m + u"d:KimlikNO"_s), QStringList{u"1234567890"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:KimlikNOTipi"_s), QStringList{u"VKN"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:Unvan"_s), QStringList{u"ÖRNEK TİCARET LTD. ŞTİ."_s});
    // Title and address come from the register's answer, not from the stored "Eski Mah." and
    // İZMİR. The trade registry number below is taken from the firm's own record.
    EXPECT_EQ(takimIstegi(0, m + u"d:Adres"_s), QStringList{u"CAFERAĞA MAH. MODA CAD. 12/3 KADIKÖY/İSTANBUL"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:Meslek"_s), QStringList{u"TOPTAN TİCARET"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:SirketTipi"_s), QStringList{u"LTDSirket"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:TCSN"_s), QStringList{u"TS-F1"_s});
    EXPECT_EQ(takimIstegi(0, m + u"d:EkBilgi"_s), QStringList{QString()});
}

TEST_F(NoterTasdik, TheYearsListIsStoredWholeAndAFailedSaveKeepsTheStoredOne)
{
    FirmaEkle(u"F1"_s);
    // A firm with its accounting module off still gets a row.
    FirmaEkle(u"F2"_s, u"1111111111"_s, false);
    TTasdikListesi l = DefterListesiHazirla(2025, false, QDate(2025, 6, 1));
    ASSERT_EQ(l.Satirlar.size(), 2);
    EXPECT_EQ(l.Satirlar[1].FirmaTuru, 1);
    l.Donem = u"2026"_s;
    l.DigerDefterAdi = u"Demirbaş"_s;
    sayfaVer(l.Satirlar[0], 0, 100, 101, u"Çift"_s);
    l.Satirlar[0].Defterler[0].DefterNo = u"D-7"_s;
    l.Satirlar[0].ListeNo = u"9001"_s;
    QString hata;
    ASSERT_TRUE(DefterListesiKaydet(l, 2025, hata)) << hata.toStdString();
    // Saving twice has to replace the year's rows, not add to them: the count stays 2, not 4.
    ASSERT_TRUE(DefterListesiKaydet(l, 2025, hata)) << hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ENOTER_TASDIK_LISTESI WHERE YIL = 2025"_s).toInt(), 2);
    // An unset page count is stored as NULL, while an unset page side becomes 0.
    EXPECT_TRUE(Tek(u"SELECT KEBIR_SAYFA FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'F1'"_s).isNull());
    EXPECT_EQ(Tek(u"SELECT KEBIR_SAYFATIPI FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'F1'"_s).toInt(), 0);

    // a stored side code 3 shows empty and is saved again as 0
    Calistir(u"UPDATE PEL_ENOTER_TASDIK_LISTESI SET KARAR_SAYFATIPI = 3, KARAR_SAYFA = 0 WHERE FIRMA_KODU = 'F1'"_s);
    const TTasdikListesi okunan = DefterListesiHazirla(2025, false, QDate(2025, 6, 1));
    EXPECT_EQ(okunan.Donem, u"2026"_s);
    EXPECT_EQ(okunan.DigerDefterAdi, u"Demirbaş"_s);
    const TTasdikDefteri &y = okunan.Satirlar[0].Defterler[0];
    EXPECT_EQ(y.SayfaAdedi.toInt(), 100);
    EXPECT_EQ(y.BasNo.toInt(), 101);
    EXPECT_EQ(y.SayfaTipi, u"Çift"_s);
    EXPECT_EQ(y.DefterNo, u"D-7"_s);
    EXPECT_EQ(okunan.Satirlar[0].ListeNo, u"9001"_s);
    // Book 3 is the one kept in the KARAR columns changed above.
    EXPECT_TRUE(okunan.Satirlar[0].Defterler[3].SayfaTipi.isEmpty());
    EXPECT_FALSE(okunan.Satirlar[0].Defterler[3].SayfaAdedi.isValid()) << "0 pages show empty";
    ASSERT_TRUE(DefterListesiKaydet(okunan, 2025, hata));
    EXPECT_EQ(Tek(u"SELECT KARAR_SAYFATIPI FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'F1'"_s).toInt(), 0);
    // Passing true starts a new list: the firms come back without the list numbers stored for
    // them.
    EXPECT_TRUE(DefterListesiHazirla(2025, true, QDate(2025, 6, 1)).Satirlar[0].ListeNo.isEmpty()) << "Yeni";

    // a row the table refuses: the year's stored list stays as it was
    TTasdikListesi bozuk = okunan;
    // The second row's code is too long for its column. The first row, with its changed list
    // number, is valid, so finding 9001 afterwards proves that the whole save was undone and not
    // just the bad row.
    bozuk.Satirlar[1].FirmaKodu = u"COK-UZUN-KOD"_s;
    bozuk.Satirlar[0].ListeNo = u"1"_s;
    EXPECT_FALSE(DefterListesiKaydet(bozuk, 2025, hata));
    EXPECT_TRUE(hata.startsWith(u"Defter tasdik listesi kayıt edilemedi"_s)) << hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ENOTER_TASDIK_LISTESI WHERE YIL = 2025"_s).toInt(), 2);
    EXPECT_EQ(Tek(u"SELECT LISTE_NO FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'F1'"_s).toString(), u"9001"_s);
}

} // namespace
