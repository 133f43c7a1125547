#pragma once

#include "framework/PelorinForm.h"

#include <memory>

class QAction;
class TVelnaForm;

namespace Ui {
class TGenel_FisKurtar;
} // namespace Ui

// "Fiş Kurtar": the rescue of a damaged database file through the engine's services on a copy
// (VeritabaniniKurtar), the services' lines in the memo. A rescued file that passed its check takes the damaged
// one's place after a question; the database the program works on is never replaced while it is open.
class TGenel_FisKurtar : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGenel_FisKurtar(QWidget *parent = nullptr);
    ~TGenel_FisKurtar() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QAction *actKurtar = nullptr;

    QString Dosya() const;
    void DosyaAta(const QString &dosya);
    QString Cikti() const;
    // The rescued file of the last run; empty when it failed.
    QString KurtarilanDosya() const { return fKurtarilan; }
    bool Kurtar();

private:
    std::unique_ptr<Ui::TGenel_FisKurtar> ui;
    QString fKurtarilan;
};

void FisKurtarEkraniniKaydet();
