#include "database/FbVeritabani.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "shell/Form_YetkiPaneli.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

// The content-permission panel on the articles of a real database: a permission is saved through the dialog and
// handed down the article tree by the schema's procedure; duplicates and half-filled permissions are refused;
// deleting takes the inherited rows with it.
namespace {

struct TSecim
{
    QString kullanici, grup; // codes; empty for none
    int erisim = 2;
};

class YetkiPaneliTesti : public TamVeritabaniTesti
{
protected:
    QStringList mesajlar;
    QList<TMesajDugmesi> cevaplar;
    int ust = 0, alt = 0;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return cevaplar.isEmpty() ? dgTamam : cevaplar.takeFirst();
        });
        Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, PAROLA) VALUES ('ali', 'Ali Zorlu', 'x')");
        Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('MERKEZ', 'Merkez büro')");
        // a new article is open to every user and group there is (the schema's trigger); those who come later
        // have no rows
        Calistir("INSERT INTO GNL_MAKALE (MAKALE_BASLIK) VALUES ('Üst')");
        ust = Tek("SELECT MAX(ID) FROM GNL_MAKALE").toInt();
        Calistir(QString("INSERT INTO GNL_MAKALE (MAKALE_BASLIK, UST_MAKALE_ID) VALUES ('Alt', %1)").arg(ust));
        alt = Tek("SELECT MAX(ID) FROM GNL_MAKALE").toInt();
        Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, PAROLA) VALUES ('veli', 'Veli Can', 'x')");
        Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('SUBE', 'Şube')");
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        TamVeritabaniTesti::TearDown();
    }
    // The dialog is answered with the choice; the answer says whether it saved.
    void yanitla(const TSecim &s)
    {
        ModalYanitlayiciAta([s](QDialog &d) {
            auto *y = qobject_cast<TYetkiFrame_Detay_Sanal *>(&d);
            if (!y)
                return int(QDialog::Rejected);
            const auto sec = [&](const char *ad, const QString &metin) {
                auto *cb = d.findChild<TvxImageComboBox *>(ad);
                for (int i = 0; i < cb->count(); ++i)
                    if (metin.isEmpty()
                            ? cb->OgeDegeri(i).isNull()
                            : cb->itemText(i).contains("(" + metin + ")") || cb->itemText(i).startsWith(metin + " ("))
                        cb->setCurrentIndex(i);
            };
            if (d.findChild<TvxImageComboBox *>("cbKullanici")->isEnabled()) {
                sec("cbKullanici", s.kullanici);
                sec("cbKullaniciGrubu", s.grup);
            }
            d.findChild<TvxImageComboBox *>("cbErisim")->setEditValue(s.erisim);
            return y->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // The rows of one user's or group's permissions: article, own access, effective access.
    QList<QVector<QVariant>> yetkiler(const QString &kosul)
    {
        return Satirlar("SELECT ICERIK_ID, YETKI_ERISIM, DEGER_ERISIM FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = 1 "
                        "AND " +
                            kosul + " ORDER BY ICERIK_ID",
                        true);
    }
};

} // namespace

TEST_F(YetkiPaneliTesti, APermissionIsSavedHandedDownAndDeletedWithWhatItGave)
{
    const QString sube = "KULLANICI_GRUBU_ID = (SELECT ID FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI = 'SUBE')";
    const QString veli = "KULLANICI_ID = (SELECT ID FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'veli')";
    TYetkiPaneli p;
    p.Tanimlar.AsilTablo.IcerikTipi = 1;
    ASSERT_TRUE(p.Ac(ust));
    ASSERT_EQ(p.Grid()->rowCount(), 2);
    EXPECT_EQ(p.Grid()->item(0, TYetkiPaneli::ysYetki)->text(), "Ali Zorlu");
    EXPECT_EQ(p.Grid()->item(1, TYetkiPaneli::ysYetki)->text(), "MERKEZ");
    EXPECT_EQ(p.Grid()->item(1, TYetkiPaneli::ysKullaniciGrubu)->text(), "Merkez büro");
    EXPECT_EQ(p.Grid()->item(1, TYetkiPaneli::ysErisim)->text(), "Devral");

    // the new group is denied access on the upper article; the lower one inherits the denial
    yanitla({"", "SUBE", 1});
    p.Ekle();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(yetkiler(sube), (QList<QVector<QVariant>>{{ust, 1, 1}, {alt, 2, 1}}));
    ASSERT_EQ(p.Grid()->rowCount(), 3);
    EXPECT_EQ(p.Grid()->item(2, TYetkiPaneli::ysYetki)->text(), "SUBE");
    EXPECT_EQ(p.Grid()->item(2, TYetkiPaneli::ysErisim)->text(), "İzin Verme");
    EXPECT_EQ(p.Grid()->item(2, TYetkiPaneli::ysDegistir)->text(), "Devral");

    // refused: a group that has its permission already, and a permission of nobody
    const struct
    {
        TSecim secim;
        QString mesaj;
    } reddedilenler[] = {
        {{"", "MERKEZ", 0}, "Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."},
        {{"", "", 0}, "Lütfen \"Kullanıcı\" veya \"Kullanıcı Grubu\" alanını doldurunuz."},
    };
    const int satirSayisi = Tek("SELECT COUNT(*) FROM YON_ICERIK_YETKILERI", true).toInt();
    for (const auto &r : reddedilenler) {
        mesajlar.clear();
        yanitla(r.secim);
        p.Ekle();
        EXPECT_EQ(mesajlar, QStringList{r.mesaj});
        EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_ICERIK_YETKILERI", true).toInt(), satirSayisi);
    }

    // a user's permission; editing it passes the change down again
    mesajlar.clear();
    yanitla({"veli", "", 0});
    p.Ekle();
    EXPECT_EQ(yetkiler(veli), (QList<QVector<QVariant>>{{ust, 0, 0}, {alt, 2, 0}}));
    ASSERT_EQ(p.Grid()->rowCount(), 4);
    p.Grid()->setCurrentCell(3, 0);
    yanitla({"", "", 1});
    p.Duzenle();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_EQ(yetkiler(veli), (QList<QVector<QVariant>>{{ust, 1, 1}, {alt, 2, 1}}));

    // deleting asks; "no" keeps everything, "yes" takes the group's rows of both articles
    p.Grid()->setCurrentCell(2, 0);
    cevaplar = {dgHayir};
    mesajlar.clear();
    p.Sil();
    EXPECT_EQ(mesajlar, QStringList{"\"SUBE\" yetkisi silinecektir, onaylıyor musunuz ?"});
    EXPECT_EQ(yetkiler(sube).size(), 2);
    cevaplar = {dgEvet};
    p.Sil();
    EXPECT_EQ(p.Grid()->rowCount(), 3);
    EXPECT_TRUE(yetkiler(sube).isEmpty());
    EXPECT_EQ(yetkiler(veli).size(), 2) << "the others' rows stay";
}
