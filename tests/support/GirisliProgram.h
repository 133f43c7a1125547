#pragma once

// The program as main starts it, in this test process, on a data folder and settings of its own, logged in as the
// built-in administrator the way a user logs in: for the tests that drive the real main window through its commands.
// Message boxes are answered by MesajCevabi (Tamam when unset) and their texts kept; modal dialogs by ModalCevabi
// (rejected when unset), the first-password question here.

#include "common/Sifreleme.h"
#include "database/FbSorgu.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

struct TGirisliProgram
{
    QTemporaryDir ayarlar;
    QTemporaryDir veri;
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar;
    std::function<TMesajDugmesi(const QString &metin)> MesajCevabi;
    std::function<int(QDialog &)> ModalCevabi;

    // Starts and logs in; GirisTamamlandi tells whether it worked (mesajlar says why not).
    explicit TGirisliProgram(const QString &parola)
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) { return yanitla(f); });
        ModalYanitlayiciAta([this, parola](QDialog &d) {
            if (auto *soru = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
                soru->edParola->setText(parola);
                soru->edParolaTekrar->setText(parola);
                return int(QDialog::Accepted);
            }
            return ModalCevabi ? ModalCevabi(d) : int(QDialog::Rejected);
        });
        UygulamayiHazirla();
        merkez.reset(ProgramiBaslat());
        TSplash *giris = merkez->findChild<TSplash *>();
        if (!giris)
            return;
        giris->cKonumlar->setCurrentIndex(giris->KonumEkle(QStringLiteral("Test"), veri.path(), 0));
        if (!giris->VeritabaniniHazirla())
            return;
        giris->Edit1->setText(QStringLiteral("yönetici"));
        giris->Edit2_NM->setText(parola);
        giris->btnGirisClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ~TGirisliProgram()
    {
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
    }

    // Message boxes answered as ever, their detail lines kept in ayrintilar too, until the guard goes.
    [[nodiscard]] auto AyrintilariTopla(QStringList &ayrintilar)
    {
        MesajYanitlayiciAta([this, &ayrintilar](TMesajFormu_Sanal &f) {
            ayrintilar << f.MesajKutusu->toPlainText();
            return yanitla(f);
        });
        return qScopeGuard([this] { MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) { return yanitla(f); }); });
    }

    TMesajDugmesi yanitla(TMesajFormu_Sanal &f)
    {
        mesajlar << f.Metin->text();
        return MesajCevabi ? MesajCevabi(f.Metin->text()) : dgTamam;
    }

    // A command of the ribbon or of a module's menu, by name; null when there is none.
    QAction *Komut(const QString &ad) const
    {
        QAction *a = merkez->Aksiyon(ad);
        if (!a && merkez->Proje)
            a = merkez->Proje->MenuAksiyonu(ad);
        return a;
    }
};

// A home folder of this run's own. Qt's test mode puts the program's data location, the voucher screens' recovery
// files among it, under the home folder by the binary's name: another run of these tests on the machine (in
// another checkout) would read, write and remove the same files.
struct TOzelEv
{
    QTemporaryDir Klasor;
    QByteArray Eski = qgetenv("HOME");
    TOzelEv() { qputenv("HOME", Klasor.path().toLocal8Bit()); }
    ~TOzelEv() { qputenv("HOME", Eski); }
};

// A statement on the running program's database, committed at once; the rows of a query read on its read
// transaction.
inline void ProgramdaCalistir(const QString &sql)
{
    TSorgu s(&Data->dbData, Data->taUpdate());
    s.SetSQL(sql);
    s.ExecQuery();
    Data->taUpdate()->CommitRetaining();
}

inline QList<QVector<QVariant>> ProgramdanSatirlar(const QString &sql)
{
    QList<QVector<QVariant>> sonuc;
    TSorgu s(&Data->dbData, Data->taReadOnly());
    s.SetSQL(sql);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        QVector<QVariant> satir;
        for (int i = 0; i < s.FieldCount(); ++i)
            satir << s.Value(i);
        sonuc << satir;
    }
    return sonuc;
}

// A rule on a voucher-line table that a line described "PATLA" breaks, so that a save fails on that line after the
// earlier ones were written; dropped again when the object goes.
struct TPatlayanSatirKurali
{
    explicit TPatlayanSatirKurali(const QString &tablo) : fTablo(tablo)
    {
        ProgramdaCalistir(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_TEST_PATLA CHECK (ACIKLAMA IS DISTINCT "
                                         "FROM 'PATLA')")
                              .arg(fTablo));
    }
    ~TPatlayanSatirKurali()
    {
        ProgramdaCalistir(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT CK_TEST_PATLA").arg(fTablo));
    }
    QString fTablo;
};

// What a save could leave behind in a book: its headers and lines, the counter row of the firm and year and the
// activity log.
inline QList<QList<QVector<QVariant>>> DefterDurumu(const QString &liste, const QString &satirTablosu,
                                                    const QString &firma, int yil)
{
    return {ProgramdanSatirlar(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(liste)),
            ProgramdanSatirlar(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(satirTablosu)),
            ProgramdanSatirlar(
                QStringLiteral("SELECT * FROM GNL_NUMARALAR WHERE FIRMA_KODU = '%1' AND YIL = %2").arg(firma).arg(yil)),
            ProgramdanSatirlar(QStringLiteral("SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU"))};
}

// A test suite over one logged-in program, started before its first test with a key file of its own and stopped
// after its last one, where a screen left behind fails the suite. Each test starts with the messages cleared and no
// answers set. A suite that adds rows or steps calls these first and stops on a fatal failure.
class TGirisliProgramTesti : public ::testing::Test
{
protected:
    static inline TGirisliProgram *program = nullptr;
    static inline QTemporaryDir *anahtarKlasoru = nullptr;

    static void SetUpTestSuite()
    {
        anahtarKlasoru = new QTemporaryDir;
        SifrelemeAnahtarDosyasiAta(anahtarKlasoru->path() + QStringLiteral("/Pelorin.anahtar"));
        program = new TGirisliProgram(QStringLiteral("Program-Parola-1"));
    }

    static void TearDownTestSuite()
    {
        program->merkez.reset();
        for (QWidget *form : UygulamaFormlari())
            ADD_FAILURE() << "left behind: " << form->objectName().toStdString();
        delete program;
        program = nullptr;
        SifrelemeAnahtarDosyasiAta(QString());
        delete anahtarKlasoru;
        anahtarKlasoru = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(GirisTamamlandi) << mesajlar().toStdString();
        program->mesajlar.clear();
        program->MesajCevabi = nullptr;
        program->ModalCevabi = nullptr;
    }

    void TearDown() override
    {
        program->MesajCevabi = nullptr;
        program->ModalCevabi = nullptr;
    }

    static TMerkez &m() { return *program->merkez; }
    static QAction *aksiyon(const char *ad) { return program->Komut(QString::fromLatin1(ad)); }
    // The screen a command opens, when the command is there and enabled; else null.
    template <class T> static T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static QString mesajlar() { return program->mesajlar.join(QStringLiteral(" | ")); }
    static void calistir(const QString &sql) { ProgramdaCalistir(sql); }
    static QList<QVector<QVariant>> satirlar(const QString &sql) { return ProgramdanSatirlar(sql); }
    static int sayi(const QString &sql) { return satirlar(sql).value(0).value(0).toInt(); }
};
