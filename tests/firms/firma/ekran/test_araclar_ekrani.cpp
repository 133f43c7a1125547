/*
 * Checks the helpers that validate form fields, through the messages they raise and the bool flag
 * passed from call to call. The fixture answers message boxes from a callback that logs "title |
 * text". Comparing the whole log after a group of calls also shows that no extra message came up,
 * so log and flag are reset between groups.
 */
#include "firms/firma/ekran/AraclarEkrani.h"
#include "framework/MesajKutusu.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

class AraclarEkraniTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        FirmaSec("F1", 2024);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Mesajlar << form.windowTitle() + " | " + form.Metin->text();
            return dgTamam;
        });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to go before the fixture does.
        MesajYanitlayiciAta(nullptr);
        FirmaTesti::TearDown();
    }
    QStringList Mesajlar;
};

TEST_F(AraclarEkraniTesti, AValidationPassShowsItsFirstFailureOnly)
{
    QWidget form;
    auto *duzen = new QFormLayout(&form);
    auto *unvan = new QLineEdit;
    auto *vergiNo = new QLineEdit;
    // The trailing " :" of this label is absent from the expected message, which names the field
    // as "Unvanı".
    duzen->addRow("Unvanı :", unvan);
    duzen->addRow("Vergi No", vergiNo);
    form.show();

    bool calistir = true;
    ZorunluAlanKontrol(unvan, calistir, true);
    // vergiNo is empty too, but the flag is already false from unvan, so no second message is
    // logged.
    ZorunluAlanKontrol(vergiNo, calistir, true);
    EXPECT_FALSE(calistir);
    EXPECT_EQ(Mesajlar, QStringList({"EKSİK BİLGİ ! | Lütfen \"Unvanı\" bölümünü doldurunuz."}));

    Mesajlar.clear();
    calistir = true;
    AlanDegeriKontrol(vergiNo, 1, calistir, false); // not shown: the flag stays
    EXPECT_TRUE(calistir);
    AlanDegeriKontrol(vergiNo, 1, calistir, true);
    EXPECT_FALSE(calistir);
    EXPECT_EQ(Mesajlar,
              QStringList({"GEÇERSİZ DEĞER ! | \"Vergi No\" alanı geçersiz değer içermektedir. Lütfen düzeltiniz."}));

    Mesajlar.clear();
    calistir = true;
    EXPECT_TRUE(BosAlanUyarisi("Adı", unvan, calistir));
    // Still returns true for the empty field although its message is held back.
    EXPECT_TRUE(BosAlanUyarisi("Soyadı", unvan, calistir));
    EXPECT_EQ(Mesajlar, QStringList({"EKSİK BİLGİ ! | Lütfen \"Adı\" bölümünü doldurunuz."}));

    Mesajlar.clear();
    bool sonuc = true;
    KayitYapilamadiUyarisi(false, "olmadı", unvan, sonuc);
    EXPECT_TRUE(sonuc);
    KayitYapilamadiUyarisi(true, "Tarih dönem dışında.", vergiNo, sonuc);
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(Mesajlar, QStringList({"KAYIT YAPILAMADI ! | Tarih dönem dışında."}));
}

} // namespace
