/*
 * Checks what the user is asked, and which state results, when the connection drops under the data
 * module. SetUp puts recorders in place of the shell's window and exit hooks and of the message
 * box. A test queues answers in cevaplar, calls oldur() to kill the attachment and sorgula() to
 * run into the loss. The whole dialogue takes place inside that one statement, so the answers and
 * kurulamayacak must be set before it, and the records can be compared as soon as it returns.
 */
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Servisler.h"
#include "framework/MesajKutusu.h"
#include "shell/Data.h"
#include "shell/Servisler.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <vector>

// The lost connection of the main data module, on a real embedded database whose attachment a second one kills
// through the monitoring table; the questions are answered by a responder and the program's end is watched.
namespace {

struct Soru
{
    QString metin, baslik;
    TMesajResmi resim;
    TMesajDugmesi varsayilan;
};

// The responder in SetUp compares box texts with these constants exactly, so a changed wording
// also stops it from switching the database path.
const QString kKoptu = QStringLiteral("Veritabanı bağlantısı kopmuştur. Yeniden bağlanmayı denememi ister misiniz ?");
const QString kSonlansin =
    QStringLiteral("Bağlantı koptuğundan uygulamaya devam edilemiyor. Programın sonlanmasını istiyor musunuz ?");
const QString kKurulamadi =
    QStringLiteral("Bağlantı kurulamadı, tekrar denemek için evet, programdan çıkmak için hayır düğmesine basınız");
const QString kOnarildi = QStringLiteral("Bağlantı başarıyla onarılmıştır.");

class VeriBaglantiKaybi : public VeritabaniTesti
{
protected:
    QList<Soru> sorular;
    // Taken from the front, one for each box; when the list is empty a box gets dgTamam. The
    // closing notice of success therefore needs no entry.
    QList<TMesajDugmesi> cevaplar;
    // std::vector: Qt 6.4 compares two empty QLists by handing memcmp a null pointer.
    std::vector<bool> pencere;
    int sonlandirma = 0;
    // a failed attempt happens while the data folder's file is out of reach
    int kurulamayacak = 0;
    // Held by pointer so that a test can destroy the module early and look at what remains.
    std::unique_ptr<TData> data;
    QString yol;

    void SetUp() override
    {
        VeritabaniTesti::SetUp();
        data = std::make_unique<TData>();
        yol = VeritabaniYolu();
        data->dbData.DatabaseName = yol;
        data->dbData.YenidenBaglanmaAraligi = 0;
        data->dbData.Connect();
        // Records false when the wait begins and true once the connection is back. A lone false
        // means the program was left during the wait.
        KabukServisleri().AnaPencereyiEtkinlestir = [this](bool etkin) { pencere.push_back(etkin); };
        KabukServisleri().ProgramiHemenSonlandir = [this] { ++sonlandirma; };
        // The path is switched before the answer is returned, so it applies to the attempt that
        // follows. Each of the three connection questions takes one off kurulamayacak, even if its
        // answer leads to no attempt.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            sorular << Soru{f.Metin->text(), f.windowTitle(), f.mfResimler, f.mfAktifDugme};
            if (f.Metin->text() == kKoptu || f.Metin->text() == kSonlansin || f.Metin->text() == kKurulamadi)
                data->dbData.DatabaseName = kurulamayacak-- > 0 ? yol + ".yok" : yol;
            return cevaplar.isEmpty() ? dgTamam : cevaplar.takeFirst();
        });
    }
    void TearDown() override
    {
        // The callbacks capture this and the responder uses data, so they are removed before the
        // module and the fixture go.
        MesajYanitlayiciAta(nullptr);
        KabukServisleri().AnaPencereyiEtkinlestir = nullptr;
        KabukServisleri().ProgramiHemenSonlandir = nullptr;
        data.reset();
        VeritabaniTesti::TearDown();
    }
    // Asks the module's own connection for its id, then deletes that row of MON$ATTACHMENTS from a
    // second connection, which makes Firebird end the attachment.
    void oldur()
    {
        QVariant id;
        {
            // gone before the kill: even closing a cursor on the dead attachment would meet the loss
            TSorgu no(&data->dbData, data->taReadOnly());
            no.SetSQL("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
            no.ExecQuery();
            id = no.Value(0);
        }
        auto katil = YeniBaglanti();
        TSorgu s(katil.get(), katil->DefaultUpdateTransaction());
        s.SetSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :NO");
        s.ParamByName("NO").SetValue(id);
        s.ExecQuery();
        katil->DefaultUpdateTransaction()->Commit();
    }
    // Runs a statement on the dead connection: the error must leave as a silent abort.
    void sorgula()
    {
        // The exception is expected even where the connection was restored: the interrupted
        // statement does not go on to give its caller a result.
        try {
            TSorgu s(&data->dbData, data->taReadOnly());
            s.SetSQL("SELECT 1 FROM RDB$DATABASE");
            s.ExecQuery();
            ADD_FAILURE() << "the dead attachment answered";
        } catch (const std::exception &e) {
            EXPECT_TRUE(SessizIptalMi(e)) << e.what();
        }
    }
    QStringList metinler() const
    {
        QStringList l;
        for (const Soru &s : sorular)
            l << s.metin;
        return l;
    }
};

} // namespace

TEST_F(VeriBaglantiKaybi, TheAnswersLeadToTheRestoredConnectionOrTheProgramsEnd)
{
    struct Durum
    {
        const char *ad;
        QList<TMesajDugmesi> cevaplar;
        int kurulamayacak;
        QStringList sorular;
        std::vector<bool> pencere;
        int sonlandirma;
        bool bagli;
    };
    const QList<Durum> durumlar = {
        {"yes: wait and restore", {dgEvet}, 0, {kKoptu, kOnarildi}, {false, true}, 0, true},
        {"no, then end", {dgHayir, dgEvet}, 0, {kKoptu, kSonlansin}, {}, 1, false},
        {"no, then do not end: wait", {dgHayir, dgHayir}, 0, {kKoptu, kSonlansin, kOnarildi}, {false, true}, 0, true},
        {"a failed attempt, try again", {dgEvet, dgEvet}, 1, {kKoptu, kKurulamadi, kOnarildi}, {false, true}, 0, true},
        {"a failed attempt, then leave", {dgEvet, dgHayir}, 1, {kKoptu, kKurulamadi}, {false}, 1, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A case that ends in leaving the program has no connection for the next one to lose, so
        // it is opened again here. The path is set first because the responder rewrites it.
        if (!data->dbData.Connected()) {
            data->dbData.DatabaseName = yol;
            data->dbData.Connect();
        }
        sorular.clear();
        pencere.clear();
        sonlandirma = 0;
        cevaplar = d.cevaplar;
        kurulamayacak = d.kurulamayacak;
        oldur();
        sorgula();
        EXPECT_EQ(metinler(), d.sorular);
        EXPECT_EQ(pencere, d.pencere);
        EXPECT_EQ(sonlandirma, d.sonlandirma);
        EXPECT_EQ(data->dbData.Connected(), d.bagli);
        // Uses the update transaction, whereas sorgula() used the read-only one. RDB$DATABASE
        // holds exactly one row, so a working connection answers 1.
        if (d.bagli) {
            TSorgu s(&data->dbData, data->taUpdate());
            s.SetSQL("SELECT COUNT(*) FROM RDB$DATABASE");
            s.ExecQuery();
            EXPECT_EQ(s.Value(0).toInt(), 1);
        }
    }
}

TEST_F(VeriBaglantiKaybi, TheQuestionsCarryTheirCaptionsPicturesAndDefaults)
{
    cevaplar = {dgHayir, dgHayir, dgEvet};
    // One failed attempt needs 2 here: the first question lowers it to 1 and the second to 0, both
    // leaving the wrong path, and only then comes an attempt. The third question finds 0 and puts
    // the right path back.
    kurulamayacak = 2; // the first attempt fails, the second goes through
    oldur();
    sorgula();
    const QList<Soru> beklenen = {
        {kKoptu, "BAĞLANTI HATASI !", mrAg, dgEvet},
        {kSonlansin, "BAĞLANTI HATASI !", mrSoru, dgHayir},
        {kKurulamadi, "BAĞLANTI HATASI !", mrDikkat1, dgEvet},
        {kOnarildi, "DİKKAT !", mrTamam1, dgTanimsiz}, // the box marks every "DİKKAT" so
    };
    // Ends the test on a different length, because the loop reads sorular at the expected
    // positions.
    ASSERT_EQ(sorular.size(), beklenen.size()) << metinler().join(" | ").toStdString();
    for (int i = 0; i < beklenen.size(); ++i) {
        EXPECT_EQ(sorular[i].metin, beklenen[i].metin);
        EXPECT_EQ(sorular[i].baslik, beklenen[i].baslik) << beklenen[i].metin.toStdString();
        EXPECT_EQ(sorular[i].resim, beklenen[i].resim) << beklenen[i].metin.toStdString();
        // An expected dgTanimsiz means that the default button is not compared.
        if (beklenen[i].varsayilan != dgTanimsiz) {
            EXPECT_EQ(sorular[i].varsayilan, beklenen[i].varsayilan) << beklenen[i].metin.toStdString();
        }
    }
    EXPECT_TRUE(data->dbData.Connected());
}

TEST_F(VeriBaglantiKaybi, OnlyErrorsOfTheLostKindBecomeSilentWhileTheModuleLives)
{
    // An unknown column fails on a live connection, so no question may appear and the exception
    // must not count as a silent abort.
    try {
        TSorgu s(&data->dbData, data->taReadOnly());
        s.SetSQL("SELECT YOK FROM RDB$DATABASE");
        s.ExecQuery();
        FAIL() << "bad column accepted";
    } catch (const std::exception &e) {
        EXPECT_FALSE(SessizIptalMi(e)) << "an ordinary error keeps its dialog";
    }
    EXPECT_TRUE(sorular.isEmpty());
    // Destroyed by hand to see the filter go with it; the reset in TearDown then meets an empty
    // pointer and does nothing.
    data.reset();
    EXPECT_FALSE(VeritabaniServisleri().VeritabaniHataFiltresi) << "the filter leaves with the module";
}
