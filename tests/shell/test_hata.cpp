#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/vxLookup.h"
#include "shell/HataPenceresi.h"
#include "shell/HataRaporu.h"
#include "shell/Kancalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int DosyaKipi(const QString &yol)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(yol).constData(), &st) != 0)
        return -1;
    return S_ISREG(st.st_mode) ? int(st.st_mode & 07777) : -2;
}

QString Oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The temporary folder of the program is a folder of the test while it lives.
class TGeciciKlasor
{
public:
    TGeciciKlasor() : fEski(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(Yol())); }
    ~TGeciciKlasor() { qputenv("TMPDIR", fEski); }
    QString Yol() const { return fKlasor.path(); }
    QStringList Raporlar() const
    {
        return QDir(Yol()).entryList({QStringLiteral("HataRaporu_*.Txt")}, QDir::Files | QDir::System);
    }

private:
    QTemporaryDir fKlasor;
    QByteArray fEski;
};

struct TKutu
{
    QString metin, baslik;
    TMesajResmi resim;
};

class HataPenceresi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HataPenceresiniBagla();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Kutular << TKutu{form.Metin->text(), form.windowTitle(), form.mfResimler};
            return dgTamam;
        });
    }
    void TearDown() override
    {
        HataPenceresiBaglantisiniKaldir();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        SonSQLMetni.clear();
    }
    QList<TKutu> Kutular;
};

} // namespace

// An exception reaching the event loop or an operation shows the dialog with its text; the report on request
// holds it, and the SQL tab with the last statement only for an SQL error, in any letter case, masked.
TEST_F(HataPenceresi, HataMetniVeRapor)
{
    struct TDurum
    {
        const char *ad;
        QString mesaj, sql;
        bool islemden;
        bool sqlSekmesi;
        QString sqlBeklenen;
    };
    const TDurum durumlar[] = {
        {"duz hata", "Kayıt bulunamadı", "SELECT 1 FROM RDB$DATABASE", false, false, {}},
        {"SQL hatasi", "Dynamic SQL Error\nSQL error code = -204", "SELECT * FROM YOK WHERE A = :A", false, true,
         "SELECT * FROM YOK WHERE A = :A"},
        {"karisik harfli SQL hatasi", "sQl ErRoR oldu", "ALTER USER BIR PASSWORD 'Gizli-Parola9'", true, true,
         "ALTER USER BIR PASSWORD '***'"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        SonSQLMetni = d.sql;
        int gosterilen = 0;
        ModalYanitlayiciAta([&](QDialog &form) {
            ++gosterilen;
            auto *h = qobject_cast<THataMesaji *>(&form);
            EXPECT_NE(h, nullptr);
            if (!h)
                return 0;
            EXPECT_EQ(h->windowTitle(), QStringLiteral("HATA"));
            EXPECT_EQ(h->Mesaj->text(), d.mesaj);
            EXPECT_EQ(h->Tamam->text(), QStringLiteral("&Devam Et"));
            EXPECT_EQ(h->Gec->text(), QStringLiteral("Yeniden Başlat"));
            EXPECT_EQ(h->Iptal->text(), QStringLiteral("Sonlandır"));
            EXPECT_FALSE(h->HataRaporu->isVisible());

            h->RaporuGosterClick();
            EXPECT_TRUE(h->HataRaporu->isVisible());
            EXPECT_FALSE(h->RaporuGoster->isVisible());
            const QString ozet = h->Ozet->toPlainText();
            EXPECT_TRUE(ozet.startsWith(QStringLiteral("Son SQL Sorgusu : "))) << ozet.left(80).toStdString();
            EXPECT_TRUE(ozet.contains(d.mesaj));
            EXPECT_FALSE(ozet.contains(QStringLiteral("Gizli-Parola9")));
            EXPECT_EQ(h->Sayfalar->isTabEnabled(1), d.sqlSekmesi);
            EXPECT_EQ(h->Sayfalar->currentIndex(), d.sqlSekmesi ? 1 : 0);
            EXPECT_EQ(h->SQL->toPlainText(), d.sqlBeklenen);
            h->Tamam->click();
            return h->result();
        });
        if (d.islemden)
            FrameworkServisleri().DevamEdilebilirHataOlayi(std::runtime_error(d.mesaj.toStdString()));
        else
            EXPECT_FALSE(HatalariGostererekIlet([&]() -> bool { throw std::runtime_error(d.mesaj.toStdString()); }));
        EXPECT_EQ(gosterilen, 1);
        EXPECT_TRUE(Kutular.isEmpty());
    }

    // An editor's validation error is only the message box.
    int gosterilen = 0;
    ModalYanitlayiciAta([&](QDialog &) { return ++gosterilen; });
    EXPECT_FALSE(HatalariGostererekIlet([]() -> bool { throw TcxEditValidationError("Geçersiz tarih"); }));
    EXPECT_EQ(gosterilen, 0);
    ASSERT_EQ(Kutular.size(), 1);
    EXPECT_EQ(Kutular[0].metin, QStringLiteral("Geçersiz tarih"));
    EXPECT_EQ(Kutular[0].baslik, QStringLiteral("HATA"));
    EXPECT_EQ(Kutular[0].resim, mrHata);

    // Unbound, the framework's own box is back.
    HataPenceresiBaglantisiniKaldir();
    Kutular.clear();
    EXPECT_FALSE(HatalariGostererekIlet([]() -> bool { throw std::runtime_error("kutu"); }));
    FrameworkServisleri().DevamEdilebilirHataOlayi(std::runtime_error("kutu"));
    EXPECT_EQ(gosterilen, 0);
    ASSERT_EQ(Kutular.size(), 2);
    EXPECT_EQ(Kutular[0].baslik, QStringLiteral("HATA !"));
}

// "Kordivan'a Bildir" saves the report (mode 0600) and hands it to the mail program; a folder that cannot take
// the file stops before the mail, a mail program that fails is reported and the file stays.
TEST_F(HataPenceresi, KordivanaBildir)
{
    TGeciciKlasor klasor;
    const QString bin = klasor.Yol() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    const QString kayit = klasor.Yol() + QStringLiteral("/posta.txt");
    const QByteArray eskiPath = qgetenv("PATH");
    struct TDurum
    {
        const char *ad;
        const char *postaProgrami; // null: none on the path
        bool klasorVar;
        QString beklenenMesaj;
        bool dosyaKalir;
    };
    const TDurum durumlar[] = {
        {"gonderildi", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$KAYIT\"\n", true, {}, true},
        {"posta programi hata verdi", "#!/bin/sh\nexit 3\n", true, "E-Posta gönderilemedi.", true},
        {"posta programi yok", nullptr, true, "E-Posta gönderilemedi.", true},
        {"klasor yazilamaz", nullptr, false, "Hata raporu dosyası oluşturulamıyor.", false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(bin + "/xdg-email");
        QFile::remove(kayit);
        if (!d.klasorVar) {
            QFile f(kayit);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (d.postaProgrami) {
            QFile f(bin + "/xdg-email");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(d.postaProgrami).replace("$KAYIT", QFile::encodeName(kayit)));
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(bin));
        // A file where the folder should be.
        if (!d.klasorVar)
            qputenv("TMPDIR", QFile::encodeName(kayit));
        Kutular.clear();
        QString dosya;
        ModalYanitlayiciAta([&](QDialog &form) {
            auto *h = static_cast<THataMesaji *>(&form);
            h->KordivanaBildirClick();
            dosya = h->RaporDosyasi;
            return 1;
        });
        HatalariGostererekIlet([]() -> bool { throw std::runtime_error("Bağlantı koptu"); });
        qputenv("PATH", eskiPath);
        qputenv("TMPDIR", QFile::encodeName(klasor.Yol()));

        if (d.beklenenMesaj.isEmpty()) {
            EXPECT_TRUE(Kutular.isEmpty());
        } else {
            ASSERT_EQ(Kutular.size(), 1);
            EXPECT_EQ(Kutular[0].metin, d.beklenenMesaj);
            EXPECT_EQ(Kutular[0].baslik, QStringLiteral("HATA"));
        }
        EXPECT_EQ(QFileInfo::exists(dosya), d.dosyaKalir);
        if (d.dosyaKalir) {
            EXPECT_TRUE(QFileInfo(dosya).fileName().startsWith(QStringLiteral("HataRaporu_")));
            EXPECT_EQ(DosyaKipi(dosya), 0600);
            EXPECT_TRUE(Oku(dosya).contains(QStringLiteral("Bağlantı koptu")));
        }
        if (d.postaProgrami && d.beklenenMesaj.isEmpty()) {
            const QStringList argumanlar = Oku(kayit).split('\n');
            EXPECT_TRUE(argumanlar.contains(QStringLiteral("Kordivan Hata Bildirimi")));
            EXPECT_TRUE(argumanlar.contains(dosya));
            const QString govde = argumanlar.filter(QStringLiteral("KORDIVAN® ")).value(0);
            EXPECT_TRUE(govde.contains(QStringLiteral(" uygulamasında meydana gelen hataya ilişkin")));
            EXPECT_TRUE(Oku(kayit).contains(QStringLiteral("İlginize sunulur, saygılar..")));
        }
        QFile::remove(dosya);
    }
}

// Masked: SQL password clauses, password items of connection strings, address passwords, encrypted values and
// the known passwords; the rest of the text stays as it was.
TEST(HataRaporu, GizliBilgilerMaskelenir)
{
    struct TDurum
    {
        QString metin, beklenen;
    };
    const TDurum durumlar[] = {
        {"CREATE USER ALI PASSWORD 'a''b c'", "CREATE USER ALI PASSWORD '***'"},
        {"alter user x password \"q w\" grant admin role", "alter user x password '***' grant admin role"},
        {"Server=sunucu;User=SYSDBA;Password=masterkey;Port=3050", "Server=sunucu;User=SYSDBA;Password=***;Port=3050"},
        {"pwd: 'gizli deger' son", "pwd: *** son"},
        {"şifre=Ç0kGizli ve parola = abc", "şifre=*** ve parola = ***"},
        {"https://kullanici:S3cret@ornek.com.tr/yol", "https://kullanici:***@ornek.com.tr/yol"},
        {"SIFRE_ALANI = ENC1:QUJDREVGR0g=", "SIFRE_ALANI = ***"},
        {"BILGI = ENC1:QUJDREVGR0g=", "BILGI = ENC1:***"},
        {"bağlanamadı: sunucu reddetti Kurumsal2024", "bağlanamadı: sunucu reddetti ***"},
        {"Kayıt bulunamadı. PASSWORDS tablosu", "Kayıt bulunamadı. PASSWORDS tablosu"},
        // A known secret of any length.
        {"kısa parola q7 reddedildi", "kısa parola *** reddedildi"},
        // Values written for a secret column, by its position in the column list or after its name.
        {"INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI, PAROLA, NOT_) VALUES ('ali', 'Ali, Veli', "
         "'0cc175b9c0f1b6a831c399e269772661', 'x')",
         "INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI, PAROLA, NOT_) VALUES ('ali', 'Ali, Veli', '***', 'x')"},
        {"insert into T (A, API_SECRET) values (COALESCE(1, 2), 'k''y')",
         "insert into T (A, API_SECRET) values (COALESCE(1, 2), '***')"},
        {"UPDATE PEL_FIRMA_BILGILERI SET VD_SIFRE = 'abc', ADI = 'x' WHERE ID = 1",
         "UPDATE PEL_FIRMA_BILGILERI SET VD_SIFRE = ***, ADI = 'x' WHERE ID = 1"},
        {"INSERT INTO T (A, B) VALUES (1, 2)", "INSERT INTO T (A, B) VALUES (1, 2)"},
        {"INSERT INTO T (PAROLA) SELECT X FROM Y", "INSERT INTO T (PAROLA) SELECT X FROM Y"},
        {"INSERT INTO T (PAROLA, A) VALUES ('yarım", "INSERT INTO T (PAROLA, A) VALUES ('yarım"},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(GizliBilgileriMaskele(d.metin, {"Kurumsal2024", "q7"}), d.beklenen) << d.metin.toStdString();
    }
}

// The installation's secrets are known secrets: an error text that carries one is masked in the report.
TEST(HataRaporu, KurulumSirlariMaskelenir)
{
    QTemporaryDir ayarKlasoru;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
    {
        QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
        ayarlar.setValue("Veritabani/VarsayilanYoneticiParolasi", "ilk-yonetici-9");
        ayarlar.setValue("Veritabani/YoneticiSifresi", "sunucu-7");
    }
    const QString metin = HataRaporuMetni(std::runtime_error("giriş: ilk-yonetici-9 ve sunucu-7 reddedildi"));
    EXPECT_TRUE(metin.contains(QStringLiteral("giriş: *** ve *** reddedildi"))) << metin.toStdString();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
}

// The report has its sections, never the secrets, and its file is a fresh one of mode 0600 even over an earlier
// file of the same second or a link.
TEST(HataRaporu, DosyaVeBolumler)
{
    TGeciciKlasor klasor;
    SonSQLMetni = QStringLiteral("ALTER USER SYSDBA PASSWORD 'ustaAnahtar'");
    const QString metin = HataRaporuMetni(std::invalid_argument("Server=s;Password=ustaAnahtar2 reddedildi"));
    SonSQLMetni.clear();
    const QStringList bolumler = {"Son SQL Sorgusu : ALTER USER SYSDBA PASSWORD '***'",
                                  "Hata Raporu",
                                  "Tarih / Saat",
                                  "Program              : KORDIVAN® Pelorin",
                                  "İşletim Sistemi",
                                  "Hata Sınıfı          : std::invalid_argument",
                                  "Hata Mesajı          : Server=s;Password=*** reddedildi",
                                  "Çağrı Yığını"};
    int onceki = -1;
    for (const QString &b : bolumler) {
        const int yer = metin.indexOf(b);
        EXPECT_GT(yer, onceki) << b.toStdString();
        onceki = std::max(onceki, yer);
    }
    EXPECT_FALSE(metin.contains(QStringLiteral("ustaAnahtar")));

    const QDateTime an(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString dosya = HataRaporuDosyaAdi(an);
    EXPECT_EQ(dosya, klasor.Yol() + QStringLiteral("/HataRaporu_040326_050607.Txt"));

    const QString hedef = klasor.Yol() + QStringLiteral("/baska.txt");
    struct TDurum
    {
        const char *ad;
        std::function<void()> hazirla;
    };
    const TDurum durumlar[] = {
        {"yeni dosya", [] {}},
        {"ayni saniyenin eski raporu",
         [&] {
             QFile f(dosya);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("eski rapor, daha uzun bir metin");
             f.close();
             f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
         }},
        {"baglanti",
         [&] {
             QFile f(hedef);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("dokunulmamali");
             f.close();
             ASSERT_TRUE(QFile::link(hedef, dosya));
         }},
    };
    const mode_t eskiMaske = ::umask(0);
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(dosya);
        d.hazirla();
        ASSERT_TRUE(HataRaporunuKaydet(dosya, metin));
        EXPECT_EQ(DosyaKipi(dosya), 0600);
        EXPECT_EQ(Oku(dosya), metin);
    }
    ::umask(eskiMaske);
    EXPECT_EQ(Oku(hedef), QStringLiteral("dokunulmamali"));
    EXPECT_FALSE(HataRaporunuKaydet(klasor.Yol() + QStringLiteral("/yok/HataRaporu_1.Txt"), metin));
}

namespace {
// The fault must reach the signal handler, not a sanitizer's null check.
__attribute__((no_sanitize("null"))) void gecersizBellegeYaz()
{
    volatile int *p = nullptr;
    *p = 1;
}
} // namespace

// A fault the process cannot survive still leaves one report of mode 0600; the process ends as it would have.
TEST(HataRaporu, OlumculHatalar)
{
    struct TDurum
    {
        const char *ad;
        void (*hata)();
        int sinyal;
        QStringList beklenen;
    };
    const TDurum durumlar[] = {
        {"gecersiz bellek",
         gecersizBellegeYaz,
         SIGSEGV,
         {"Hata Raporu", "Program              : KORDIVAN® Pelorin", "SIGSEGV", "Çağrı Yığını"}},
        {"yakalanmayan istisna",
         [] {
             try {
                 throw std::length_error("Yakalanmayan hata Password=ustaAnahtar");
             } catch (...) {
                 std::terminate();
             }
         },
         SIGABRT,
         {"Son SQL Sorgusu :", "std::length_error", "Yakalanmayan hata Password=***", "Çağrı Yığını"}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGeciciKlasor klasor;
        const pid_t cocuk = ::fork();
        ASSERT_GE(cocuk, 0);
        if (cocuk == 0) {
            // A child that hangs is ended by the alarm, which the test sees as the wrong signal.
            ::alarm(20);
            OlumculHataYakalayicilariniKur();
            d.hata();
            ::_exit(0);
        }
        int durum = 0;
        ASSERT_EQ(::waitpid(cocuk, &durum, 0), cocuk);
        ASSERT_TRUE(WIFSIGNALED(durum));
        EXPECT_EQ(WTERMSIG(durum), d.sinyal);
        const QStringList raporlar = klasor.Raporlar();
        ASSERT_EQ(raporlar.size(), 1);
        const QString yol = klasor.Yol() + '/' + raporlar[0];
        EXPECT_EQ(DosyaKipi(yol), 0600);
        const QString metin = Oku(yol);
        for (const QString &b : d.beklenen) {
            EXPECT_TRUE(metin.contains(b)) << b.toStdString() << "\n" << metin.toStdString();
        }
        EXPECT_FALSE(metin.contains(QStringLiteral("ustaAnahtar")));
    }
}
