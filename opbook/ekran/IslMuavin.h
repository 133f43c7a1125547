#pragma once

#include "ledger/ekran/MuavinEkrani.h"
#include "opbook/IslMuavinSatirlari.h"

// The operating book's subsidiary ledger, account analysis, summary and book print screens.
void IsletmeDefterEkranlariniKaydet();

// The lines of an account range over a date range, every account led by what it carried from before the start.
class tIslMuavin : public TMuavinEkrani
{
    Q_OBJECT
public:
    using enum TIslMuavinModeli::TSutun;

    explicit tIslMuavin(QWidget *parent = nullptr);

    TIslMuavinModeli *mdListe = nullptr;

protected:
    bool satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                          QString &Hata) override;
};

// The screen the ribbon's subsidiary-ledger command opens.
class TIsletme_MuavinDefter : public tIslMuavin
{
    Q_OBJECT
public:
    using tIslMuavin::tIslMuavin;
};

// The open subsidiary ledger of the operating book, opened through the navigator when there is none.
tIslMuavin *IsletmeMuavinFormu();
