// The tax office login inside the program as main() starts it: the dialog opens over the main window with the
// firm's sealed credentials, logs in, and after a wrong code stays open with a new picture.
#include "authority/ekran/GibBaglan.h"
#include "authority/GibOturumu.h"
#include "common/Sifreleme.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins the running program of the base fixture to a local tax office server. The base SetUp goes
// first because the statements after it need its database. A failed ASSERT here makes gtest skip
// the test body.
class GibProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Gib.Baslat());
        // Points the program's server address setting at the started server. MATCHING makes this
        // work whether or not the setting's row already exists.
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), Gib.Adres()));
        calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'G1'"_s);
        // The user name is stored as plain text, while the password and the code go in sealed, so
        // the login has to open them before sending.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, MALIYE_KULLANICI_ADI, MALIYE_PAROLA, "
                 "MALIYE_SIFRE) VALUES ('G1', 2019, 'Ayşe', 'Kaya', '%1', '%2', '%3')"_s.arg(
                     Gib.KullaniciAdi, GizliMetinSifrele(Gib.Parola), GizliMetinSifrele(Gib.Sifre)));
    }

    TGibTestSunucusu Gib;
};

} // namespace

TEST_F(GibProgrami, LoginThroughTheDialog)
{
    struct Durum
    {
        const char *ad;
        QStringList yazilanlar;
        int resimler;
        QStringList mesajlar;
    };
    const Durum durumlar[] = {
        {"right code", {u"K7P2"_s}, 1, {}},
        {"wrong code first",
         {u"ABCD"_s, u"K7P2"_s},
         2,
         {u"İnternet sorgusu sırasında aşağıdaki hata oluştu. (Kod:1)"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.ResimKimlikleri.clear();
        program->mesajlar.clear();
        QStringList acikKaldi;
        QWidget *ust = nullptr;
        // Stands in for the user at each modal dialog. A dialog of another type is rejected, so
        // Baglan would fail instead of hanging on it.
        program->ModalCevabi = [&](QDialog &pencere) {
            auto *p = qobject_cast<TGib_Baglan *>(&pencere);
            if (!p)
                return int(QDialog::Rejected);
            ust = p->parentWidget();
            EXPECT_EQ(p->windowTitle(), u"Oturum Aç"_s);
            EXPECT_EQ(p->lblFirma->text(), u"Ayşe Kaya"_s);
            EXPECT_EQ(p->lblIslem->text(), u"Beyanname Gönder"_s);
            for (const QString &y : d.yazilanlar) {
                // The picture id is read before setText because the login attempt runs inside that
                // call: typing the code is enough and no button is clicked.
                const QString resim = p->fKepceImageID;
                p->aKepceKodu->setText(y);
                if (p->isVisible()) {
                    acikKaldi << y;
                    EXPECT_NE(p->fKepceImageID, resim) << "a new picture after the failure";
                    EXPECT_TRUE(p->aKepceKodu->text().isEmpty());
                }
            }
            // Reached with the dialog still open only when no typed code was accepted. Cancelling
            // gives result() a definite answer.
            if (p->isVisible())
                p->btnIptal->click();
            return p->result();
        };
        TGib gib;
        ASSERT_TRUE(gib.Baglan(u"G1"_s, 2019, false, u"Beyanname Gönder"_s)) << mesajlar().toStdString();
        EXPECT_TRUE(gib.fBaglandi);
        EXPECT_EQ(gib.fToken, Gib.Tokenlar.last());
        EXPECT_EQ(ust, static_cast<QWidget *>(&m()));
        EXPECT_EQ(Gib.ResimKimlikleri.size(), d.resimler);
        // One picture is shown per attempt and the last attempt succeeds: for ABCD then K7P2 that
        // is two pictures and one stay-open.
        EXPECT_EQ(acikKaldi.size(), d.resimler - 1);
        EXPECT_EQ(program->mesajlar, d.mesajlar);
        EXPECT_TRUE(gib.GuvenliCikis());
    }
}
