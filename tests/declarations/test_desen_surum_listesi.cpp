// Every declaration screen without the valid-declarations list, in the program as main() starts it: opened by its
// command, it tells the user to take the authority's kit through the kit's command, and neither its save nor its
// send writes anything.
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanKiti.h"
#include "declarations/ekran/BazBeyanname.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"

#include <QAction>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ListesizEkranlar : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            DesenFirmasiEkle(u"LS1"_s, u"Listesiz"_s, u"ML1"_s);
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        DesenKlasorleriniHazirla(u"KDV2_1_xsd"_s, u"LS1"_s);
        for (const QString &d : QDir(veri->filePath(u"ebyn"_s)).entryList({u"gecerliBeyannameler*.xml"_s}))
            QFile::remove(veri->filePath(u"ebyn/"_s + d));
    }
    // By its command, or by its class for the screens whose commands the main window hides outside the
    // developer's mode or before the withholding return's period.
    TBazBeyanname *ac(const char *komut, bool sinifIle)
    {
        if (sinifIle)
            GlobalVelnaProje->FormAc(QString::fromLatin1(komut), nullptr, false, nullptr, false);
        else if (QAction *a = program->Komut(QString::fromLatin1(komut)); a && a->isEnabled())
            m().AksiyonTetiklendi(a);
        else
            return nullptr;
        return qobject_cast<TBazBeyanname *>(GlobalVelnaProje->AktifForm.data());
    }
};

} // namespace

TEST_F(ListesizEkranlar, EveryDeclarationScreenNamesTheKitAndWritesNothing)
{
    const struct
    {
        const char *Komut; // the command, or the class name without "T" of a screen opened by its class
        const char *Kod;   // how the message names the declaration
        TBeyannameDonemTipiSecenegi Tip;
        int Donem;
        bool SinifIle = false;
    } ekranlar[] = {
        {"actBeyanname_KDV1", "KDV 1", bdtAylik, 3},          {"Beyanname_KDV2", "KDV2", bdtAylik, 3, true},
        {"Beyanname_GGECICI", "GGECICI", bdt3Aylik, 4, true}, {"ActBeyanname_KGECICI", "KGECICI", bdt3Aylik, 4},
        {"Beyanname_MUHTASAR", "MUH", bdtAylik, 3, true},     {"Byn_MUHSGK", "MUHSGK", bdtAylik, 3, true},
        {"ActBeyanname_GELIR", "GELIR", bdtAylik, 12},        {"ActBeyanname_KURUMLAR", "KURUMLAR", bdtAylik, 12},
        {"ActBeyanname_GMSI", "GMSI", bdtAylik, 12},          {"ActBeyanname_DAMGA", "DAMGA", bdtAylik, 3},
        {"ActBeyanname_FORM_BA", "FORMBA", bdtAylik, 3},      {"ActBeyanname_FORM_BS", "FORMBS", bdtAylik, 3},
        {"ActBeyanname_OTV1", "OTV1", bdtAylik, 3},           {"ActBeyanname_OTV2B", "OTV2B", bdtAylik, 3},
        {"ActBeyanname_OTV3A", "OTV3A", bdtAylik, 3},         {"ActBeyanname_OTV3B", "OTV3B", bdtAylik, 3},
        {"ActBeyanname_OTV3C", "OTV3C", bdtAylik, 3},         {"ActBeyanname_OTV4", "OTV4", bdtAylik, 3},
    };
    const QString komutAdi = QString::fromUtf16(kBeyanKitiKomutu);
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    const auto geriAl = qScopeGuard([] { BeyanCalismaKlasoruAta(QString()); });
    for (const auto &e : ekranlar) {
        SCOPED_TRACE(e.Komut);
        program->mesajlar.clear();
        TBazBeyanname *f = ac(e.Komut, e.SinifIle);
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        f->DonemSec(e.Tip, e.Donem);

        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        EXPECT_TRUE(ProgramdanSatirlar(u"SELECT ID FROM PEL_BYN_BEYANNAMELER"_s).isEmpty());
        ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
        EXPECT_TRUE(program->mesajlar[0].contains(u"kaydedilmez ve gönderilmez"_s)) << mesajlar().toStdString();
        EXPECT_TRUE(program->mesajlar[0].contains(u"\"%1\" komutuyla"_s.arg(komutAdi))) << mesajlar().toStdString();
        EXPECT_TRUE(program->mesajlar[0].contains(QString::fromLatin1(e.Kod))) << mesajlar().toStdString();

        program->mesajlar.clear();
        f->VelnaForm1->InterneteGonder();
        ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
        EXPECT_TRUE(program->mesajlar[0].contains(u"kaydedilmez ve gönderilmez"_s)) << mesajlar().toStdString();
        EXPECT_TRUE(QDir(calisma.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        delete f;
    }
}
