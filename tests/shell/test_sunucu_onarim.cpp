#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/KontrolEkranlari.h"
#include "shell/Kancalar.h"
#include "tests/support/GirisliProgram.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The repairs of the "Bakım" page that had no buttons: the previous version's vouchers and cheques, the account
// identifiers, the personnel rows and the ledger check, in the logged-in program.
class SunucuOnarim : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        fKod = Firma.GercekKod;
        fYil = Firma.Yil;
    }
    void TearDown() override
    {
        Firma.GercekKod = fKod;
        Firma.Yil = fYil;
        TGirisliProgramTesti::TearDown();
    }
    QAbstractButton *dugme(const char *ad) const { return m().ritabBakim->findChild<QAbstractButton *>(ad); }
    qsizetype yedekSayisi() const
    {
        return QDir(QFileInfo(Data->dbData.DatabaseName).absolutePath())
            .entryList({u"DATA_Yedek_*.FBK"_s}, QDir::Files)
            .size();
    }
    QString fKod;
    int fYil = 0;
};

} // namespace

// The buttons stand on the page with their captions; the voucher repair offers all firms or the working one.
TEST_F(SunucuOnarim, TheRepairButtonsStandOnThePage)
{
    ASSERT_NE(m().ritabBakim, nullptr);
    const struct
    {
        const char *Ad, *Baslik;
    } dugmeler[] = {
        {"btnBakim_MuhasebeKayitlariniKontrolEt", "Muhasebe Kayıtlarını Kontrol Et"},
        {"btnBakim_MuhasebeFisAciklamalariniAyir", "Önceki Sürümden Aktarılan Fiş Kayıtlarını Düzelt"},
        {"btnBakim_MuhasebeCekAciklamalariniAyir", "Önceki Sürümden Aktarılan Çek Kayıtlarını Düzelt"},
        {"cxButton8", "Hesap Kodu GUID değerlerini ata ve fişleri güncelle"},
        {"cxButton9", "Personel Kayıtları için bakım gerçekleştir"},
    };
    for (const auto &d : dugmeler) {
        QAbstractButton *b = dugme(d.Ad);
        ASSERT_NE(b, nullptr) << d.Ad;
        EXPECT_EQ(b->text(), QString::fromUtf8(d.Baslik));
    }
    auto *fis = qobject_cast<QPushButton *>(dugme("btnBakim_MuhasebeFisAciklamalariniAyir"));
    ASSERT_NE(fis->menu(), nullptr);
    QStringList secenekler;
    for (QAction *a : fis->menu()->actions())
        secenekler << a->text();
    EXPECT_EQ(secenekler, (QStringList{u"Tüm Firmaların Fiş Kayıtlarını Düzelt"_s,
                                       u"Çalışılan Firmanın Fiş Kayıtlarını Düzelt"_s}));
}

// Duplicate personnel rows go after "Evet" and a backup; the row stored last of each group stays, the others
// of other keys are untouched. "Hayır" changes nothing.
TEST_F(SunucuOnarim, ThePersonnelCleanUpKeepsTheLastRowOfEachGroup)
{
    calistir(u"DELETE FROM PEL_PERSONEL_AILE_BIREY WHERE FIRMA_KODU = 'ONR'"_s);
    for (const char *ad : {"İLK", "SON"})
        calistir(u"INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID, ADI) VALUES (2024, "
                 "'ONR', 7, 1, '%1')"_s.arg(QString::fromUtf8(ad)));
    calistir(u"INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, PERSONEL_ID, BIREY_ID, ADI) VALUES (2024, 'ONR', "
             "7, 2, 'BAŞKA')"_s);
    const auto adlar = [] {
        QStringList l;
        for (const auto &r : satirlar(u"SELECT ADI FROM PEL_PERSONEL_AILE_BIREY WHERE FIRMA_KODU = 'ONR' ORDER BY "
                                      "BIREY_ID, ID"_s))
            l << r.value(0).toString();
        return l;
    };
    QAbstractButton *b = dugme("cxButton9");
    ASSERT_NE(b, nullptr);
    const qsizetype yedekler = yedekSayisi();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    b->click();
    EXPECT_EQ(adlar(), (QStringList{u"İLK"_s, u"SON"_s, u"BAŞKA"_s}));
    EXPECT_EQ(yedekSayisi(), yedekler);

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    b->click();
    EXPECT_EQ(program->mesajlar.value(0), u"Personel tablolarında aynı anahtara sahip çift kayıtlar silinecek, her "
                                          "gruptan son kaydedilen satır kalacaktır. Onaylıyor musunuz?"_s);
    EXPECT_EQ(adlar(), (QStringList{u"SON"_s, u"BAŞKA"_s})) << mesajlar().toStdString();
    EXPECT_EQ(yedekSayisi(), yedekler + 1);
    calistir(u"DELETE FROM PEL_PERSONEL_AILE_BIREY WHERE FIRMA_KODU = 'ONR'"_s);
}

// The working firm's voucher repair splits the old one-field description; without a working firm it refuses.
TEST_F(SunucuOnarim, TheWorkingFirmsVoucherRepairSplitsTheDescription)
{
    calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'ONR'"_s);
    calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA, BORC, ALACAK) VALUES ('ONR', 2024, "
             "'770', '05/03/2024*12*Kira bedeli', 100, 0)"_s);
    auto *fis = qobject_cast<QPushButton *>(dugme("btnBakim_MuhasebeFisAciklamalariniAyir"));
    ASSERT_NE(fis, nullptr);
    QAction *calisilan = fis->menu()->findChild<QAction *>(u"dxBarButton7"_s);
    ASSERT_NE(calisilan, nullptr);
    program->MesajCevabi = [](const QString &) { return dgEvet; };

    Firma.GercekKod.clear();
    calisilan->trigger();
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Bu işlemi gerçekleştirmek için çalışılan firma ve yıl seçilmiş olmalıdır."_s});

    program->mesajlar.clear();
    Firma.GercekKod = u"ONR"_s;
    Firma.Yil = 2024;
    calisilan->trigger();
    const auto r = satirlar(u"SELECT BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA FROM PEL_MUH_FIS WHERE FIRMA_KODU = "
                            "'ONR'"_s);
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0].value(0).toDate(), QDate(2024, 3, 5)) << mesajlar().toStdString();
    EXPECT_EQ(r[0].value(1).toString(), u"12"_s);
    EXPECT_EQ(r[0].value(2).toString(), u"Kira bedeli"_s);
    calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'ONR'"_s);
}

// The new repairs, like the others, refuse a user without the administrator's right before asking anything.
TEST_F(SunucuOnarim, TheRepairsAreForTheAdministratorOnly)
{
    const TKullaniciBilgisi yonetici = AktifKullanici;
    AktifKullanici = TKullaniciBilgisi();
    AktifKullanici.KullaniciKodu = u"muhasebeci"_s;
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    for (const char *ad : {"btnBakim_MuhasebeCekAciklamalariniAyir", "cxButton8", "cxButton9"}) {
        SCOPED_TRACE(ad);
        QAbstractButton *b = dugme(ad);
        ASSERT_NE(b, nullptr);
        program->mesajlar.clear();
        b->click();
        EXPECT_EQ(program->mesajlar,
                  QStringList{u"Bu bakım işlemini yalnızca yönetici yetkisine sahip kullanıcılar yapabilir."_s});
    }
    AktifKullanici = yonetici;
}

// The ledger check opens the records check screen of its command on the working firm, the menu closed.
TEST_F(SunucuOnarim, TheLedgerCheckOpensTheRecordsCheckScreen)
{
    calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'KKT'"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI, MODUL_MUHASEBE) VALUES ('KKT', 2024, "
             "'Kontrol Firması', 1)"_s);
    m().FirmaSec(u"KKT"_s, 2024);
    QAbstractButton *b = dugme("btnBakim_MuhasebeKayitlariniKontrolEt");
    ASSERT_NE(b, nullptr);
    m().UygulamaMenusuAc(m().ritabBakim);
    b->click();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_NE(qobject_cast<TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt *>(GlobalVelnaProje->AktifForm.data()),
              nullptr);
}

// The cheque repair takes the number and the due date out of the descriptions of the cheque and note accounts of
// every firm keeping the ledger; other accounts' lines stay as they are.
TEST_F(SunucuOnarim, TheChequeRepairFillsNumberAndDueDateOfChequeLines)
{
    calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'ONC'"_s);
    calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'ONC'"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI, MODUL_MUHASEBE) VALUES ('ONC', 2024, "
             "'Çek Firması', 1)"_s);
    for (const char *hesap : {"101.01", "770"})
        calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, HESAP_KODU, ACIKLAMA, BORC, ALACAK) VALUES ('ONC', "
                 "2024, '%1', 'Çek 123456 vade 15.03.24', 100, 0)"_s.arg(QString::fromLatin1(hesap)));
    QAbstractButton *b = dugme("btnBakim_MuhasebeCekAciklamalariniAyir");
    ASSERT_NE(b, nullptr);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    b->click();
    const auto r = satirlar(u"SELECT HESAP_KODU, KAMBIYO_NO, VADE_TARIHI FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'ONC' "
                            "ORDER BY HESAP_KODU"_s);
    ASSERT_EQ(r.size(), 2) << mesajlar().toStdString();
    EXPECT_EQ(r[0].value(1).toString(), u"123456"_s) << mesajlar().toStdString();
    EXPECT_EQ(r[0].value(2).toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(r[1].value(1).isNull());
    EXPECT_TRUE(r[1].value(2).isNull());
    calistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'ONC'"_s);
    calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'ONC'"_s);
}
