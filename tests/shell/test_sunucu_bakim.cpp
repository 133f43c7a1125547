#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "tests/support/GirisliProgram.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRandomGenerator>

namespace {

QFileInfoList yedekler(const QString &klasor, const QString &desen)
{
    return QDir(klasor).entryInfoList({desen}, QDir::Files);
}

class SunucuBakimi : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        fYil = Firma.Yil;
    }
    void TearDown() override
    {
        Firma.Yil = fYil;
        TGirisliProgramTesti::TearDown();
    }
    QAbstractButton *dugme(const char *ad) const { return m().ritabBakim->findChild<QAbstractButton *>(ad); }
    int fYil = 0;
};

} // namespace

// The worked year goes only for the administrator, after "Evet" and the confirmation sentence typed exactly; a
// backup lies beside the database then, and the other years stay.
TEST_F(SunucuBakimi, TheWorkedYearIsDeletedOnlyAfterTheExactSentence)
{
    calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('YS', 2023, 7)");
    calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('YS', 2024, 8)");
    Firma.Yil = 2023;
    QAbstractButton *sil = dugme("btnBakim_CalisilanYilveFirmalariSil");
    ASSERT_NE(sil, nullptr);
    EXPECT_EQ(sil->text(), "Çalışılan Yılı Sil (Tüm Firmalar Dahil)");
    const QString cumle = "Anladım, 2023 Yılının Tamamen Silinmesini İstiyorum";
    const auto kalan = [] { return sayi("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'YS'"); };
    const QString veriKlasoru = QFileInfo(Data->dbData.DatabaseName).absolutePath();
    const auto yedekSayisi = [&] { return yedekler(veriKlasoru, "DATA_Yedek_*.FBK").size(); };
    const qsizetype oncekiYedekler = yedekSayisi();

    QString istem;
    const auto yaz = [&](const QString &metin) {
        program->ModalCevabi = [&, metin](QDialog &d) {
            auto *soru = qobject_cast<QInputDialog *>(&d);
            if (!soru)
                return int(QDialog::Rejected);
            EXPECT_EQ(soru->windowTitle(), "ÇOK DİKKATLİ OLUN");
            istem = soru->labelText();
            soru->setTextValue(metin);
            return int(QDialog::Accepted);
        };
    };
    const QString red = "Anlayıp, Kabul etmediğiniz için işleme devam edilemiyor.";
    const struct
    {
        const char *ad;
        QString yazilan;
    } yanlislar[] = {
        {"another year", "Anladım, 2024 Yılının Tamamen Silinmesini İstiyorum"},
        {"extra spaces", "Anladım,  2023 Yılının Tamamen Silinmesini İstiyorum"},
        {"a trailing blank", cumle + ' '},
        {"other letter case", "anladım, 2023 yılının tamamen silinmesini istiyorum"},
    };
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    for (const auto &d : yanlislar) {
        SCOPED_TRACE(d.ad);
        program->mesajlar.clear();
        yaz(d.yazilan);
        m().UygulamaMenusuAc(m().ritabBakim);
        sil->click();
        EXPECT_EQ(program->mesajlar,
                  QStringList({"2023 yılına ait tüm firma ve kayıtlar silinecek. Onaylıyormusunuz?", red}));
        EXPECT_EQ(kalan(), 2);
    }
    EXPECT_TRUE(istem.contains('"' + cumle + '"')) << istem.toStdString();
    EXPECT_TRUE(istem.startsWith("2023 yılına ait firmalar ve tüm kayıtlar toplu olarak silinecektir."));

    // "Hayır", or a cancelled sentence: nothing happens
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    yaz(cumle);
    sil->click();
    EXPECT_EQ(program->mesajlar.size(), 1);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->ModalCevabi = [](QDialog &) { return int(QDialog::Rejected); };
    program->mesajlar.clear();
    sil->click();
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(kalan(), 2);

    // a user without the administrator's right is refused before any question
    const TKullaniciBilgisi yonetici = AktifKullanici;
    AktifKullanici = TKullaniciBilgisi();
    AktifKullanici.KullaniciKodu = "muhasebeci";
    yaz(cumle);
    program->mesajlar.clear();
    sil->click();
    AktifKullanici = yonetici;
    EXPECT_EQ(program->mesajlar,
              QStringList{"Bu bakım işlemini yalnızca yönetici yetkisine sahip kullanıcılar yapabilir."});
    EXPECT_EQ(kalan(), 2);
    EXPECT_EQ(yedekSayisi(), oncekiYedekler);

    yaz(cumle);
    program->mesajlar.clear();
    m().UygulamaMenusuAc(m().ritabBakim);
    sil->click();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
    EXPECT_EQ(program->mesajlar.value(1), "2023 yılına ait tüm firma ve kayıtlar silindi.") << mesajlar().toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'YS' AND YIL = 2023"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'YS' AND YIL = 2024"), 1);
    EXPECT_EQ(yedekSayisi(), oncekiYedekler + 1);
    EXPECT_EQ(Firma.Yil, 2023);
}

// The rebuild quotes the catalogue's names: an index named in lower case with a blank is switched off and on like
// any other.
TEST_F(SunucuBakimi, TheIndexRebuildTakesQuotedNamesAsTheyStand)
{
    calistir("CREATE TABLE USR_SIRA (A INTEGER)");
    calistir("CREATE INDEX \"ix sıra\" ON USR_SIRA (A)");
    Data->taUpdate()->Commit();
    QAbstractButton *b = dugme("btnBakim_VeritabaniniIndeksle");
    ASSERT_NE(b, nullptr);
    b->click();
    EXPECT_FALSE(mesajlar().contains("ix sıra")) << mesajlar().toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'ix sıra' AND "
                   "COALESCE(RDB$INDEX_INACTIVE, 0) = 0"),
              1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                   "COALESCE(RDB$INDEX_INACTIVE, 0) <> 0"),
              0);
}

// The user merge moves both users' columns of both voucher lists, after its two questions.
TEST_F(SunucuBakimi, TheUserMergeMovesTheVouchersUsersAfterItsQuestions)
{
    calistir("INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, FISI_OLUSTURAN, SON_DUZENLEYEN) VALUES ('KB', 2024, "
             "'ESKİ', 'BAŞKA')");
    calistir("INSERT INTO PEL_ISL_FIS_LISTESI (FIRMA_KODU, YIL, FISI_OLUSTURAN, SON_DUZENLEYEN) VALUES ('KB', 2024, "
             "'BAŞKA', 'ESKİ')");
    const auto kullanicilar = [] {
        QStringList l;
        for (const char *t : {"PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS_LISTESI"})
            for (const auto &r : satirlar(QString("SELECT FISI_OLUSTURAN, SON_DUZENLEYEN FROM %1 WHERE FIRMA_KODU = "
                                                  "'KB'")
                                              .arg(t)))
                l << r.value(0).toString() + '/' + r.value(1).toString();
        return l;
    };
    QAbstractButton *b = dugme("btnBakim_Kullanici_Kayitlarini_Birlestir");
    ASSERT_NE(b, nullptr);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->ModalCevabi = [](QDialog &d) {
        if (d.objectName() != "KullaniciBirlestirSorusu")
            return int(QDialog::Rejected);
        d.findChild<QLineEdit *>("edKaynakKod")->setText("ESKİ");
        d.findChild<QLineEdit *>("edHedefKod")->setText("YENİ");
        return int(QDialog::Accepted);
    };
    b->click();
    EXPECT_EQ(program->mesajlar.value(1), "ESKİ kodlu kullanıcı hareketleri YENİ kodlu kullanıcı hareketlerine "
                                          "nakledilerek birleştirilecektir, onaylıyor musunuz?");
    EXPECT_EQ(program->mesajlar.value(2), "Kullanıcı birleştirme işlemi tamamlandı") << mesajlar().toStdString();
    EXPECT_EQ(kullanicilar(), QStringList({"YENİ/BAŞKA", "BAŞKA/YENİ"}));

    // a "Hayır" at the second question changes nothing
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &m) { return m.startsWith("YENİ kodlu") ? dgHayir : dgEvet; };
    program->ModalCevabi = [](QDialog &d) {
        d.findChild<QLineEdit *>("edKaynakKod")->setText("YENİ");
        d.findChild<QLineEdit *>("edHedefKod")->setText("ÜÇÜNCÜ");
        return int(QDialog::Accepted);
    };
    b->click();
    EXPECT_EQ(program->mesajlar.size(), 2);
    EXPECT_EQ(kullanicilar(), QStringList({"YENİ/BAŞKA", "BAŞKA/YENİ"}));
}

// Every repair that changes stored rows refuses a user without the administrator's right before it asks anything.
TEST_F(SunucuBakimi, TheRepairsThatChangeRowsAreForTheAdministratorOnly)
{
    Firma.Yil = 2023;
    const TKullaniciBilgisi yonetici = AktifKullanici;
    AktifKullanici = TKullaniciBilgisi();
    AktifKullanici.KullaniciKodu = "muhasebeci";
    int sorular = 0;
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->ModalCevabi = [&](QDialog &) {
        ++sorular;
        return int(QDialog::Rejected);
    };
    for (const char *ad : {"btnBakim_CalisilanYilveFirmalariSil", "btnBakim_Kullanici_Kayitlarini_Birlestir",
                           "btnBakim_FirmaKodundakiNoktalariDuzelt", "cxButton7",
                           "btnBakim_SifrelemeAnahtariniDisaAktar", "btnBakim_SifrelemeAnahtariniIceAktar"}) {
        SCOPED_TRACE(ad);
        QAbstractButton *b = dugme(ad);
        EXPECT_NE(b, nullptr);
        if (!b)
            continue;
        program->mesajlar.clear();
        b->click();
        EXPECT_EQ(program->mesajlar,
                  QStringList{"Bu bakım işlemini yalnızca yönetici yetkisine sahip kullanıcılar yapabilir."});
    }
    AktifKullanici = yonetici;
    EXPECT_EQ(sorular, 0);
}

// The sealing key moves through the administrator's two commands of the tab. The export writes this computer's
// key for its owner alone. An import whose key cannot open the stored secrets asks first: "Hayır" keeps this
// computer's key, "Evet" replaces it; the key the secrets were sealed with comes back without a question. A file
// that holds no key and a cancelled dialog change nothing.
TEST_F(SunucuBakimi, TheSealingKeyMovesThroughTheAdministratorsExportAndImport)
{
    QAbstractButton *disa = dugme("btnBakim_SifrelemeAnahtariniDisaAktar");
    QAbstractButton *ice = dugme("btnBakim_SifrelemeAnahtariniIceAktar");
    ASSERT_TRUE(disa && ice);
    EXPECT_EQ(disa->text(), "Şifreleme Anahtarını Dışa Aktar");
    EXPECT_EQ(ice->text(), "Şifreleme Anahtarını İçe Aktar");
    QTemporaryDir klasor;
    QString secilen;
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<QFileDialog *>(&d);
        if (!f || secilen.isEmpty())
            return int(QDialog::Rejected);
        f->selectFile(secilen);
        return int(QDialog::Accepted);
    };
    const auto oku = [](const QString &dosya) {
        QFile f(dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString gizli = GizliMetinSifrele("e-beyan parolası");
    calistir("INSERT INTO GNL_ORTAK_PAROLALAR (EBEYAN_PAROLA) VALUES ('" + gizli + "')");
    const QByteArray buradaki = oku(SifrelemeAnahtarDosyasi());
    ASSERT_EQ(buradaki.size(), 32);

    const QString disari = klasor.path() + "/Pelorin.anahtar";
    secilen = disari;
    m().UygulamaMenusuAc(m().ritabBakim);
    disa->click();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar[0].startsWith("Şifreleme anahtarı \"" + QDir::toNativeSeparators(disari) +
                                                "\" dosyasına aktarıldı."))
        << mesajlar().toStdString();
    EXPECT_EQ(oku(disari), buradaki);
    EXPECT_EQ(QFileInfo(disari).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());

    const QString baska = klasor.path() + "/baska.anahtar";
    QByteArray baskaAnahtar(32, '\0');
    QRandomGenerator::global()->generate(baskaAnahtar.begin(), baskaAnahtar.end());
    {
        QFile f(baska);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baskaAnahtar);
    }
    const QString soru = "Seçilen anahtar, kayıtlı 1 gizli bilginin 1 tanesini açamıyor. Anahtar değiştirilirse bu "
                         "bilgiler bu bilgisayarda okunamaz ve yeniden girilmeleri gerekir. Bu bilgisayarın "
                         "anahtarını daha önce dışa aktarmadıysanız önce dışa aktarınız.\n\nAnahtar yine de "
                         "değiştirilsin mi?";
    const QString alindi = "Şifreleme anahtarı alındı. Kayıtlı gizli bilgiler bundan sonra bu anahtarla açılır.";
    secilen = baska;
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    ice->click();
    EXPECT_EQ(program->mesajlar, QStringList{soru});
    EXPECT_EQ(oku(SifrelemeAnahtarDosyasi()), buradaki);
    EXPECT_EQ(GizliMetinCoz(gizli), "e-beyan parolası");

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ice->click();
    EXPECT_EQ(program->mesajlar, (QStringList{soru, alindi}));
    EXPECT_EQ(oku(SifrelemeAnahtarDosyasi()), baskaAnahtar);
    EXPECT_EQ(GizliMetinCoz(gizli), QString());

    // the exported key opens every stored secret: no question
    secilen = disari;
    program->mesajlar.clear();
    program->MesajCevabi = nullptr;
    ice->click();
    EXPECT_EQ(program->mesajlar, QStringList{alindi});
    EXPECT_EQ(oku(SifrelemeAnahtarDosyasi()), buradaki);
    EXPECT_EQ(GizliMetinCoz(gizli), "e-beyan parolası");

    const QString kisa = klasor.path() + "/kisa.anahtar";
    {
        QFile f(kisa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baskaAnahtar.left(31));
    }
    secilen = kisa;
    program->mesajlar.clear();
    ice->click();
    EXPECT_EQ(program->mesajlar,
              QStringList{"\"" + QDir::toNativeSeparators(kisa) + "\" bir şifreleme anahtarı dosyası değil."});
    secilen.clear();
    program->mesajlar.clear();
    ice->click();
    disa->click();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(oku(SifrelemeAnahtarDosyasi()), buradaki);
    calistir("DELETE FROM GNL_ORTAK_PAROLALAR");
}
