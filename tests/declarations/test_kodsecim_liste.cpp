// The code pick list over a code file of the declarations: a search of words in lower case, the look-up of a code,
// Escape and Enter in the dialog, and a missing code file named.
#include "common/ProgramKlasorleri.h"
#include "declarations/ekran/KodSecimListesi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ui_KodSecimListesi.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every test here runs with the data folder pointed at the test data and with message boxes
// answered by code, so none waits for a user.
class KodSecim : public ::testing::Test
{
protected:
    // Read while the fixture is constructed, before SetUp changes the folder, so TearDown has the
    // earlier value to put back.
    QString eskiKlasor = ProgramVeriKlasoru();
    QStringList mesajlar;
    void SetUp() override
    {
        ProgramVeriKlasoruAta(QStringLiteral(PELORIN_TEST_VERI) + u"/ebyn_deneme"_s);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
    }
    void TearDown() override
    {
        // Both answerers are cleared here because the message one captures this fixture, which is
        // destroyed after the test.
        ModalYanitlayiciAta(nullptr);
        MesajYanitlayiciAta(nullptr);
        ProgramVeriKlasoruAta(eskiKlasor);
    }
};

TEST_F(KodSecim, WordsMatchTheDescriptionOrTheCode)
{
    TKodSecimListesi_Sanal d;
    d.Liste(KDV2_kismiTevkifatIslemTurleri, 9);
    ASSERT_EQ(d.GorunenSatirSayisi(), 4) << mesajlar.join('|').toStdString();
    struct Durum
    {
        QString Arama;
        int Satir;
    };
    const QList<Durum> durumlar = {
        {u"hizmet yapım"_s, 1}, // both words, in any order, in one description
        {u"yapım, mühendislik"_s, 1},
        {u"hizmet"_s, 3},
        {u"hz yapım"_s, 1},   // both in the code
        {u"etüt bakım"_s, 0}, // each in another row
        {u"  "_s, 4},
    };
    for (const auto &c : durumlar) {
        // One dialog serves all the cases, so a search has to start again from the whole list: the
        // blank search gives 4 rows right after one that gave 0.
        d.Ara(c.Arama);
        EXPECT_EQ(d.GorunenSatirSayisi(), c.Satir) << c.Arama.toStdString();
    }
}

TEST_F(KodSecim, LookUpEscapeAndEnter)
{
    TKodSecimListesi_Sanal d;
    EXPECT_TRUE(d.Execute(KDV2_kismiTevkifatIslemTurleri, 9, u"602"_s));
    EXPECT_EQ(d.Kod, u"602"_s);
    EXPECT_EQ(d.Oran, u"9/10"_s);
    EXPECT_TRUE(d.Aciklama.startsWith(u"Etüt"_s));
    // The same dialog has just found 602, so this also proves that a failed look-up clears the
    // three results of the call before.
    EXPECT_FALSE(d.Execute(KDV2_kismiTevkifatIslemTurleri, 9, u"999"_s));
    EXPECT_TRUE(d.Kod.isEmpty() && d.Aciklama.isEmpty() && d.Oran.isEmpty());

    ModalYanitlayiciAta([](QDialog &f) {
        QTest::keyClick(&f, Qt::Key_Escape);
        return f.result();
    });
    EXPECT_FALSE(d.Execute(KDV2_kismiTevkifatIslemTurleri, 9));
    EXPECT_TRUE(d.Kod.isEmpty());

    ModalYanitlayiciAta([](QDialog &f) {
        auto &k = static_cast<TKodSecimListesi_Sanal &>(f);
        // The search leaves the row that Enter then takes, which is why 603 is expected below.
        k.Ara(u"bakım"_s);
        QTest::keyClick(k.ui->grListe, Qt::Key_Return);
        return f.result();
    });
    EXPECT_TRUE(d.Execute(KDV2_kismiTevkifatIslemTurleri, 9));
    EXPECT_EQ(d.Kod, u"603"_s);
}

TEST_F(KodSecim, AMissingCodeFileIsNamed)
{
    TKodSecimListesi_Sanal d;
    d.Liste(GGECICI_indirimler, 15);
    EXPECT_EQ(d.GorunenSatirSayisi(), 0);
    // Exactly one message: the missing file is reported once, and the list stays empty.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(u"GGECICI_15_Kodlar.xml"_s)) << mesajlar[0].toStdString();
}

} // namespace
