// The notary's cover and document pages and the page numbering inside the program as main() starts it: each
// opens from its command, refuses a print with a blank field with its message, and prints its design with the
// notary, the firm and the entered values.
#include "authority/NoterTasdikBaskilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/TestYakalayicilari.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {


// The firm NK of 2025 is stored once for the suite and the notaries anew for each test. The tests
// drive the windows through their commands and widgets, then read the prepared pages of the active
// report instead of paper.
class NoterBaskilari : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"NK"_s, 2025, u"Kaya Ticaret"_s, dMuhasebe))
            return;
        // TIC_ODA_SIC_NO is empty and ESNAF_ODA_SIC_NO filled; the cover test expects the latter
        // on the page as E-778.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, FAALIYET_ADI, VERGI_DAIRESI, "
                 u"VERGI_KIMLIK_NO, TIC_ODA_SIC_NO, ESNAF_ODA_SIC_NO) VALUES ('NK', 2025, 'Ali', 'Kaya', 'Toptan "
                 u"Ticaret', 'Kadıköy', '1234567890', '', 'E-778')"_s);
    }
    void SetUp() override
    {
        FirmaylaBasla(u"NK"_s, 2025);
        // A fatal assertion in the base ends only the function it stands in, so this one has to
        // ask and leave by itself.
        if (HasFatalFailure())
            return;
        // Each test starts from the same two notaries whatever ran before. The tests address them
        // by grid row, Kadıköy as 0 and Üsküdar as 1.
        calistir(u"DELETE FROM GNL_NOTERLER"_s);
        calistir(u"INSERT INTO GNL_NOTERLER (KAYIT_NO, NOTERLIK_ADI, UNVANI, ADI_SOYADI, LOGO) VALUES (1, 'Kadıköy "
                 u"3. Noterliği', 'Noter', 'Ayşe Demir', 'T.C. KADIKÖY 3. NOTERLİĞİ')"_s);
        calistir(u"INSERT INTO GNL_NOTERLER (KAYIT_NO, NOTERLIK_ADI, UNVANI, ADI_SOYADI, LOGO) VALUES (2, 'Üsküdar "
                 u"1. Noterliği', 'Noter', 'Can Er', 'T.C. ÜSKÜDAR 1. NOTERLİĞİ')"_s);
    }
    void TearDown() override
    {
        // Also covers a test that an ASSERT ended early: the url handler is a local object there
        // and must not stay registered after it is gone.
        QDesktopServices::unsetUrlHandler(u"https"_s);
        TFirmaEkraniTesti::TearDown();
    }

    // Every text of the prepared pages, page by page; empty when nothing was printed.
    static QList<QStringList> basilanSayfalar()
    {
        QList<QStringList> l;
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        // Without an active report the loop runs over a default-constructed empty list of the same
        // type, so the result is empty and nothing is dereferenced.
        for (const auto &sayfa : r ? r->Hazir().Sayfalar : decltype(r->Hazir().Sayfalar){}) {
            QStringList metinler;
            for (const auto &n : sayfa.Nesneler)
                metinler << n.Metin;
            l << metinler;
        }
        return l;
    }
    // All pages as one text for searches and failure messages, with a single bar between objects
    // and a double bar between pages.
    static QString basilan()
    {
        QStringList l;
        for (const QStringList &s : basilanSayfalar())
            l << s.join(u" | "_s);
        return l.join(u" || "_s);
    }
    // Drops the pages of an earlier print. The report stays active between prints, so without this
    // a refused print would seem to have printed.
    static void temizle()
    {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            r->Hazir().Sayfalar.clear();
    }
    static QComboBox *cb(QWidget *e, const char *ad) { return e->findChild<QComboBox *>(QString::fromLatin1(ad)); }
    static QSpinBox *sp(QWidget *e, const char *ad) { return e->findChild<QSpinBox *>(QString::fromLatin1(ad)); }
    // Types the text instead of choosing an entry, so blanks and values outside the list can be
    // entered. It works on editable boxes; on others setEditText does nothing.
    static void sec(QComboBox *c, const QString &metin) { c->setEditText(metin); }
    static void ayarYaz(const char *kod, const QString &deger)
    {
        // Inserts the setting or overwrites the one with the same kind and code, so it can be
        // called again in later runs.
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }
};

TEST_F(NoterBaskilari, TheCoverPageRefusesBlankFieldsAndPrintsTheClosingOrTheCertification)
{
    auto *e = komut<TNoterDefterTasdigiEski>("actBuro_DefterTasdigi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"NOTER DEFTER TASDİĞİ"_s);
    auto *g = e->findChild<QTableWidget *>(u"grNoterler"_s);
    // The grid must hold both notaries before the cell in row 1 is read.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(1, 1)->text(), u"Üsküdar 1. Noterliği"_s);
    EXPECT_EQ(cb(e, "aOnayTipi")->currentText(), u"Kapanış"_s);
    EXPECT_EQ(cb(e, "aHesapDonemi")->itemText(0), QString::number(QDate::currentDate().year()));

    // Each row leaves one field blank and fills the other two, so the message must name that very
    // field. Text of spaces counts as blank, as the first and third rows show.
    const struct
    {
        QString Nevi, Sayfa, Donem, Mesaj;
    } bosAlanlar[] = {
        {u" "_s, u"100"_s, u"2025"_s, u"\"Defterin Nev'i\" alanını boş bıraktınız. Lütfen tamamlayın."_s},
        {u"YEVMİYE DEFTERİ"_s, u""_s, u"2025"_s, u"\"Sayfa Adedi\" alanını boş bıraktınız. Lütfen tamamlayın."_s},
        {u"YEVMİYE DEFTERİ"_s, u"100"_s, u"  "_s, u"\"Hesap Dönemi\" alanını boş bıraktınız. Lütfen tamamlayın."_s},
    };
    for (const auto &d : bosAlanlar) {
        // Messages and pages are cleared in each round, so both checks below see this attempt
        // alone.
        program->mesajlar.clear();
        temizle();
        sec(cb(e, "aDefterNevi"), d.Nevi);
        sec(cb(e, "aSayfaAdeti"), d.Sayfa);
        sec(cb(e, "aHesapDonemi"), d.Donem);
        e->VelnaForm1->Islemler()->Yazdir->Baslat();
        EXPECT_EQ(program->mesajlar, QStringList{d.Mesaj});
        EXPECT_TRUE(basilanSayfalar().isEmpty()) << basilan().toStdString();
    }

    program->mesajlar.clear();
    // The last round left the kind and the 100 pages filled in, so only the period needs a value
    // now.
    sec(cb(e, "aHesapDonemi"), u"2025"_s);
    // Selects the second notary; the print takes the letterhead and the name from the grid's
    // current row.
    g->setCurrentCell(1, 1);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    QString b = basilan();
    // The number of pages entered is worked into the closing sentence.
    EXPECT_TRUE(b.contains(u"İşbu defter 100. sayfada kapatıldığı GÖRÜLMÜŞTÜR."_s)) << b.toStdString();
    // The values are looked for with the colon that the design prints before them. Name and
    // surname are joined, as are the tax office and number, with a slash between.
    for (const QString &m : {u"T.C. ÜSKÜDAR 1. NOTERLİĞİ"_s, u"Can Er"_s, u": Ali Kaya"_s, u": Toptan Ticaret"_s,
                             u": Kadıköy / 1234567890"_s, u": E-778"_s, u": YEVMİYE DEFTERİ"_s, u": 2025"_s})
        EXPECT_TRUE(b.contains(m)) << m.toStdString() << " in " << b.toStdString();

    sec(cb(e, "aOnayTipi"), u"Ara Tasdik"_s);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    b = basilan();
    EXPECT_TRUE(b.contains(u"Sahibi ve nitelikleri yukarıda yazılı defter ilgili mevzuatlar gereğince bütün "
                           u"sayfaları mühürlenerek onaylandı."_s))
        << b.toStdString();
    // The pages were not cleared in between, so this also shows that a new print replaces the
    // pages of the one before.
    EXPECT_FALSE(b.contains(u"kapatıldığı"_s));

    e->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_TRUE(cb(e, "aDefterNevi")->currentText().isEmpty());
    EXPECT_TRUE(cb(e, "aSayfaAdeti")->currentText().isEmpty());
    EXPECT_EQ(cb(e, "aOnayTipi")->currentText(), u"Kapanış"_s);
    // Yeni empties the entry fields and sets the type back to Kapanış, but must leave the loaded
    // firm alone.
    EXPECT_EQ(Firma.Genel.Adi, u"Ali"_s);
    e->close();
}

TEST_F(NoterBaskilari, TheDocumentPageWantsItsFieldsAndANotary)
{
    auto *e = komut<TNoterFaturaTasdigi>("actBuro_BelgeTasdigi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The second start number is 51, following the 50 used as an end further down; the last end
    // number offered is 600.
    EXPECT_EQ(cb(e, "aBaslangicNo")->itemText(1), u"51"_s);
    EXPECT_EQ(cb(e, "aBitisNo")->itemText(cb(e, "aBitisNo")->count() - 1), u"600"_s);
    auto *g = e->findChild<QTableWidget *>(u"grNoterler"_s);

    // The third row fills both fields and has no notary selected, so its message comes from the
    // grid. The first two keep a notary selected, to show that the blank field is what stops them.
    const struct
    {
        QString Cinsi, Seri, Mesaj;
        bool NoterSecili;
    } durumlar[] = {
        {u""_s, u"A"_s, u"\"Belgenin Cinsi\" alanını boş bıraktınız. Lütfen tamamlayın."_s, true},
        {u"FATURA"_s, u" "_s, u"\"Seri ve Sıra No.\" alanını boş bıraktınız. Lütfen tamamlayın."_s, true},
        {u"FATURA"_s, u"A"_s, u"Lütfen listeden bir noterlik seçiniz."_s, false},
    };
    for (const auto &d : durumlar) {
        program->mesajlar.clear();
        temizle();
        sec(cb(e, "aBelgeCinsi"), d.Cinsi);
        sec(cb(e, "aSeriNo"), d.Seri);
        // Row and column -1 leave the table without a current cell, which stands for no notary
        // chosen.
        g->setCurrentCell(d.NoterSecili ? 0 : -1, d.NoterSecili ? 1 : -1);
        e->VelnaForm1->Islemler()->Yazdir->Baslat();
        EXPECT_EQ(program->mesajlar, QStringList{d.Mesaj});
        EXPECT_TRUE(basilanSayfalar().isEmpty()) << basilan().toStdString();
    }

    program->mesajlar.clear();
    // The last round left no notary selected, so one is chosen again before the print that has to
    // succeed.
    g->setCurrentCell(0, 1);
    sec(cb(e, "aBaslangicNo"), u"01"_s);
    sec(cb(e, "aBitisNo"), u"50"_s);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const QString b = basilan();
    // Series, start and end number are printed as one text: A, 01 and 50 give A 01 - 50.
    for (const QString &m : {u"T.C. KADIKÖY 3. NOTERLİĞİ"_s, u"Ayşe Demir"_s, u": FATURA"_s, u": A 01 - 50"_s})
        EXPECT_TRUE(b.contains(m)) << m.toStdString() << " in " << b.toStdString();

    e->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_TRUE(cb(e, "aBelgeCinsi")->currentText().isEmpty());
    EXPECT_TRUE(cb(e, "aSeriNo")->currentText().isEmpty());
    e->close();
}

TEST_F(NoterBaskilari, PageNumberingPrintsOnePagePerNumberOfTheRange)
{
    auto *e = komut<TSayfaNumaralandir>("actBuro_SayfaNumaralandirma");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(sp(e, "aBaslangic")->value(), 1);
    EXPECT_EQ(sp(e, "aAdet")->value(), 1);
    EXPECT_EQ(sp(e, "aBitis")->value(), 1);

    sp(e, "aBaslangic")->setValue(5);
    EXPECT_EQ(sp(e, "aBitis")->value(), 1) << "a new start alone changes neither count nor last";
    // The count moves the last number: 5 + 3 - 1 = 7. The start alone moved nothing, so the order
    // of these entries matters.
    sp(e, "aAdet")->setValue(3);
    EXPECT_EQ(sp(e, "aBitis")->value(), 7);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    const QList<QStringList> sayfalar = basilanSayfalar();
    // The loop below reads three pages by index, so another number of pages has to stop the test
    // here.
    ASSERT_EQ(sayfalar.size(), 3) << basilan().toStdString();
    for (int i = 0; i < 3; ++i) {
        // contains on a string list wants a whole text object equal to the number, so a 5 inside a
        // longer text would not count.
        EXPECT_TRUE(sayfalar[i].contains(QString::number(5 + i))) << sayfalar[i].join(u" | "_s).toStdString();
        EXPECT_TRUE(sayfalar[i].contains(u"Kaya Ticaret"_s)) << sayfalar[i].join(u" | "_s).toStdString();
    }
    // A print is also written to the log table; the highest ID is the newest entry, and it names
    // the range 5 to 7.
    EXPECT_EQ(satirlar(u"SELECT FIRST 1 ACIKLAMA FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Sayfa Numaralandırma' "
                       u"ORDER BY ID DESC"_s)
                  .value(0)
                  .value(0)
                  .toString(),
              u"Başlangıç:5 Bitiş:7"_s);

    // last below start: no count, nothing printed
    sp(e, "aBitis")->setValue(3);
    // Works the other way as well: the last number sets the count. 3 - 5 + 1 would be -1, and the
    // count stops at 0.
    EXPECT_EQ(sp(e, "aAdet")->value(), 0);
    temizle();
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    // Accepts either no page or pages whose texts are all blank; a number or the firm's name on
    // one would fail.
    for (const QStringList &sayfa : basilanSayfalar())
        EXPECT_TRUE(sayfa.join(QString()).trimmed().isEmpty()) << sayfa.join(u" | "_s).toStdString();
    sp(e, "aAdet")->setValue(2);
    // The start is still 5, so two pages end at 5 + 2 - 1 = 6, and the window recovers from the
    // empty range.
    EXPECT_EQ(sp(e, "aBitis")->value(), 6);

    e->VelnaForm1->Islemler()->Yeni->Baslat();
    EXPECT_EQ(sp(e, "aBaslangic")->value(), 1);
    EXPECT_EQ(sp(e, "aAdet")->value(), 1);
    EXPECT_EQ(sp(e, "aBitis")->value(), 1);
    e->close();
}

TEST_F(NoterBaskilari, TheHelpVideoOpensTheAddressOfItsSettingOrSaysItIsMissing)
{
    TAdresYakalayici yakalayici;
    // Sends https addresses to the slot ac of the local object instead of a browser. Qt keeps just
    // the pointer, so the handler has to be removed before the object goes out of scope.
    QDesktopServices::setUrlHandler(u"https"_s, &yakalayici, "ac");
    ayarYaz(kNoterYardimVideosuAyari, u"https://video.example/noter"_s);
    // The other window's setting is emptied, so this one test covers both the address found and
    // the address missing.
    ayarYaz(kSayfaNumaralandirmaYardimVideosuAyari, u""_s);

    auto *kapak = komut<TNoterDefterTasdigiEski>("actBuro_DefterTasdigi");
    ASSERT_NE(kapak, nullptr) << mesajlar().toStdString();
    QAction *a = kapak->findChild<QAction *>(u"actYardimVideosu"_s);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), u"Yardım Videosu"_s);
    a->trigger();
    EXPECT_EQ(yakalayici.Adresler, QList<QUrl>{QUrl(u"https://video.example/noter"_s)});
    kapak->close();

    auto *sayfa = komut<TSayfaNumaralandir>("actBuro_SayfaNumaralandirma");
    ASSERT_NE(sayfa, nullptr) << mesajlar().toStdString();
    // With an empty setting the action shows the message checked below instead of opening
    // anything.
    sayfa->findChild<QAction *>(u"actYardimVideosu"_s)->trigger();
    QDesktopServices::unsetUrlHandler(u"https"_s);
    // The one address is still that of the cover window; the second window added none.
    EXPECT_EQ(yakalayici.Adresler.size(), 1) << "nothing opened without an address";
    EXPECT_EQ(program->mesajlar, QStringList{u"Yardım videosunun internet adresi tanımlı değildir. Adresi genel "
                                             u"ayarlardan tanımlayınız."_s});
    sayfa->close();
}

} // namespace

