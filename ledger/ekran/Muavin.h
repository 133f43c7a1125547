#pragma once

#include "ledger/ekran/MuavinEkrani.h"
#include "ledger/MuavinSatirlari.h"

#include <functional>

// The subsidiary ledger's screen, and the registration of the subsidiary ledger and the trial balance.

// The postings of an account range over a date range, every account led by its balance before the start date.
class TMuhasebe_Muavin : public TMuavinEkrani
{
    Q_OBJECT
public:
    using enum TMuavinModeli::TSutun;

    explicit TMuhasebe_Muavin(QWidget *parent = nullptr);

    TMuavinModeli *mdListe = nullptr;

    // Gönder: the list to a file (.xlsx, .txt, .html, .xml), or the subsidiary-ledger book of the filters to a PDF.
    void disaAktar();

protected:
    bool satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                          QString &Hata) override;
};

// The open subsidiary-ledger screen, opened through the navigator when there is none.
TMuhasebe_Muavin *MuhasebeMuavinFormu();

// Registers the screens by name with the navigator.
void MuavinMizanEkranlariniKaydet();
