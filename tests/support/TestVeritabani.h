#pragma once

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

private:
    std::unique_ptr<QTemporaryDir> fKlasor;
    std::unique_ptr<TVeritabani> fBaglanti;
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
