#pragma once

#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>
#include <gtest/gtest.h>
#include <memory>

class TVeritabani;

// With PELORIN_TEST_SUNUCUSU naming a Firebird server ("localhost", "host/port") the database fixtures create
// and open their files through that server as SYSDBA with the password in PELORIN_TEST_SUNUCU_PAROLASI;
// without it they use the embedded engine. The server name, empty in embedded mode.
QString TestSunucusu();
QString TestSunucuParolasi();
// The name a test attaches a file of its own by: "server:path" in server mode, the path itself otherwise.
QString TestBaglantiAdi(const QString &yol);

// Skips a test that needs the embedded engine (it opens the file directly, kills attachments ...) when the
// fixtures run against a server.
#define GOMULU_MOTOR_GEREKIR(neden)                                                                                    \
    do {                                                                                                               \
        if (!TestSunucusu().isEmpty())                                                                                 \
            GTEST_SKIP() << "needs the embedded engine: " << (neden);                                                  \
    } while (0)

// A fresh DATA.FDB in a temporary folder for each test. The file is made once per test binary and copied,
// so that many database tests stay fast.
class VeritabaniTesti : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder of this test (ends without a slash) and the path of its DATA.FDB.
    QString Klasor() const { return fKlasor->path(); }
    QString VeritabaniYolu() const { return fKlasor->path() + "/DATA.FDB"; }
    // What a connection to it is given as its DatabaseName (TestBaglantiAdi of the path).
    QString BaglantiAdi() const { return TestBaglantiAdi(VeritabaniYolu()); }
    // A connection to this test's database, opened; owned by the test.
    TVeritabani *Baglanti();
    std::unique_ptr<TVeritabani> YeniBaglanti();

    // An empty database (page size 4096, dialect 3, WIN1254), made once and copied.
    static QString BosVeritabaniSablonu();
    // The file SetUp copies to DATA.FDB; empty when it could not be made.
    virtual QString Sablon() const { return BosVeritabaniSablonu(); }

private:
    std::unique_ptr<QTemporaryDir> fKlasor;
    std::unique_ptr<TVeritabani> fBaglanti;
};

// The schema document the program carries (the resource ":/veritasarimi/VeriTasarimi.xml"), as lines for
// TVeriTAsarimi::SetXML; empty when the resource is missing.
QStringList ProgramSemasi();

// A fresh DATA.FDB of a schema document for each test: the database is created from the document once per test
// binary (and per document) through CreateDataBase and copied for each test. For the test's lifetime Tasarim()
// is the default schema component (VarsayilanVeriTasarimi), loaded from the same document, with Baglanti() as
// its DefaultDatabase: table data sets and query runners work without further set-up; nobody is logged in.
// A test that overrides SetUp or TearDown calls this class's (SetUp first, TearDown last).
class SemaliVeritabaniTesti : public VeritabaniTesti
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The schema document as lines, and the data version the database is created at.
    virtual QStringList SemaSatirlari() const = 0;
    virtual int SemaSurumu() const { return 1; }

    TVeriTAsarimi &Tasarim() { return *fTasarim; }
    QString Sablon() const override;
    // Why the template of this test's document could not be made; empty when it was.
    QStringList SablonHatalari() const;

    // Makes a firm and period the current one (the process-wide Firma); every test starts and ends with none.
    void FirmaSec(const QString &kod, int yil, const QDate &donem1 = QDate(), const QDate &donem2 = QDate());

    // A statement on the test connection's update transaction, committed.
    void Calistir(const QString &sql);
    // Every row of a query; with ayriBaglanti through a connection of its own, which sees committed data only.
    QList<QVector<QVariant>> Satirlar(const QString &sql, bool ayriBaglanti = false);
    QVariant Tek(const QString &sql, bool ayriBaglanti = false);

private:
    std::unique_ptr<TVeriTAsarimi> fTasarim;
};

// The program's whole schema (tables, indexes, generators, triggers, procedures, view) at the program's data
// version: the document the program carries.
class TamVeritabaniTesti : public SemaliVeritabaniTesti
{
protected:
    QStringList SemaSatirlari() const override { return ProgramSemasi(); }
    int SemaSurumu() const override { return PELORIN_DATA_VERSION; }
};

// A small schema document of the tests, from a file; empty when it cannot be read.
QStringList SemaDosyasi(const QString &yol);

// The first value of a query on a database of its own name (as TestBaglantiAdi gives it), attached as SYSDBA for
// the query alone; empty without a row.
QVariant DosyadanTek(const QString &veritabani, const QString &sql);

// Whether the file is readable and writable by its owner and by nobody else.
bool YalnizSahibininMi(const QString &dosya);

// Copies a folder with everything under it (the target and its parents are made).
void KlasorKopyala(const QString &kaynak, const QString &hedef);

// Records every message the database layer shows while it lives, and answers with a fixed button.
class MesajKaydedici
{
public:
    explicit MesajKaydedici(int cevap = 0);
    ~MesajKaydedici();
    QList<TVtMesaj> Mesajlar;
    QStringList Metinler() const;

private:
    int fCevap;
};
