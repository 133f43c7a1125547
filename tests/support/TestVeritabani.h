#pragma once

#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TVeritabani;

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

// A fresh DATA.FDB holding the program's whole schema (tables, indexes, generators, triggers, procedures, view)
// at the program's data version, for each test. The schema document is the one the program carries; the
// database is created from it once per test binary through CreateDataBase and copied for each test. For the
// test's lifetime Tasarim() is the default schema component (VarsayilanVeriTasarimi), loaded from the same
// document as the program loads it, with Baglanti() as its DefaultDatabase: table data sets and query runners
// work without further set-up. A test that overrides SetUp or TearDown calls this class's (SetUp first,
// TearDown last).
class TamVeritabaniTesti : public VeritabaniTesti
{
protected:
    void SetUp() override;
    void TearDown() override;

    TVeriTAsarimi &Tasarim() { return *fTasarim; }

    // The full-schema database, made once; empty when the creation failed (TamSablonHatalari then tells why).
    static QString TamVeritabaniSablonu();
    static QStringList TamSablonHatalari();
    QString Sablon() const override { return TamVeritabaniSablonu(); }

private:
    std::unique_ptr<TVeriTAsarimi> fTasarim;
};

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
