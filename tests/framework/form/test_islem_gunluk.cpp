// The journal hook of an operation writing into a real activity log: a row lands only after a save that went
// through.
#include "database/FbVeritabani.h"
#include "database/KayitGunlugu.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"
#include "tests/support/TestVeritabani.h"

#include <QWidget>

#include <stdexcept>

namespace {

// Runs one save operation twice against the test database, first with a perform handler that
// throws and then with one that returns, and reads the journal table back after each run. The row
// travels from the operation through the global journal hook into KayitGunlugunuYaz. The hooks are
// shared by the whole process, so they are put back after the test.
class IslemGunlukTest : public TamVeritabaniTesti
{
protected:
    void TearDown() override
    {
        FrameworkServisleri().KayitGunluguOlayi = nullptr;
        FrameworkServisleri().DevamEdilebilirHataOlayi = varsayilan;
        TamVeritabaniTesti::TearDown();
    }
    // Copied while the fixture is being built, before the test body replaces the hook, so TearDown
    // can put the earlier handler back.
    const std::function<void(const std::exception &)> varsayilan = FrameworkServisleri().DevamEdilebilirHataOlayi;
};

TEST_F(IslemGunlukTest, BasariliKayitBirSatirYazar)
{
    FirmaSec(QStringLiteral("F1"), 2024);
    FrameworkServisleri().KayitGunluguOlayi = [](TKayitGunluguBilgisi &k) { KayitGunlugunuYaz(k); };
    FrameworkServisleri().DevamEdilebilirHataOlayi = [](const std::exception &) {};

    QWidget form;
    form.setWindowTitle(QStringLiteral("Personel Sicil Kartı Tanımlama Ekranı"));
    auto *kontrol = new TVelnaForm(&form);
    TIslem *kayit = kontrol->Islemler()->Kayit;
    bool basarisiz = true;
    kayit->OnGerceklestir = [&] {
        if (basarisiz)
            throw std::runtime_error("kayıt yapılamadı");
    };
    // Fills in just the description; the title, company and year checked below come from the form
    // and from FirmaSec.
    kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &k, bool &) { k.Aciklama = QStringLiteral("Sicil 7"); };

    kontrol->Kayit();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU", true).toInt(), 0);

    basarisiz = false;
    kontrol->Kayit();
    const auto satirlar =
        Satirlar("SELECT OPERASYON, ISLEM_TURU, ACIKLAMA, FIRMA_KODU, YIL FROM YON_KAYIT_GUNLUGU", true);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][0].toInt(), int(kgiEkleme));
    // The 37-character window title arrives cut to its first 25 characters.
    EXPECT_EQ(satirlar[0][1].toString(), QStringLiteral("Personel Sicil Kartı Tanı"));
    EXPECT_EQ(satirlar[0][2].toString(), QStringLiteral("Sicil 7"));
    EXPECT_EQ(satirlar[0][3].toString(), QStringLiteral("F1"));
    EXPECT_EQ(satirlar[0][4].toInt(), 2024);
    // the record is emptied after it was written
    EXPECT_TRUE(kayit->KayitGunlugu.Aciklama.isEmpty());
}

} // namespace
