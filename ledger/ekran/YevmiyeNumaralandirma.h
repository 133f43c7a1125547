#pragma once

// The screen of renumbering the entries of a firm's year.

#include "database/Firma.h"
#include "ledger/YevmiyeNumaralandirmaMotoru.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TFisNumaralandirmaEkrani;
}

// The screen of a renumbering: it tells what will be done, asks, runs it on the current firm's year and says how
// it went.
class TFisNumaralandirmaEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    using TNumaralandirici = std::function<TNumaralandirmaSonucu(const QString &FirmaKodu, qint32 Yil)>;
    TFisNumaralandirmaEkrani(QWidget *parent, const QString &Ad, const QString &Baslik, const QString &Aciklama,
                             const QString &MaddeAdi, TNumaralandirici Numaralandirici);
    ~TFisNumaralandirmaEkrani() override;

    // Asks, renumbers and shows the outcome; true when the numbers were given.
    bool Numaralandir();
    QString SonucMetni() const;

private:
    std::unique_ptr<Ui::TFisNumaralandirmaEkrani> ui;
    QString fMaddeAdi;
    TNumaralandirici fNumaralandirici;
};

// "Yevmiye Maddeleri Numaralandır": the year's journal numbered from its command.
class TMuhasebe_YevmiyeMaddeleriNumaralandir : public TFisNumaralandirmaEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_YevmiyeMaddeleriNumaralandir(QWidget *parent = nullptr);
};

// Registers the screen's class for its command.
void YevmiyeNumaralandirmaEkraniniKaydet();
