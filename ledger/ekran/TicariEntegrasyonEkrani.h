#pragma once

#include "framework/PelorinForm.h"
#include "ledger/TicariEntegrasyon.h"

#include <memory>

class QAction;
class QStandardItemModel;
class TVelnaForm;

namespace Ui {
class TMuhasebe_TicariEntegrasyonu;
} // namespace Ui

// The import from a commercial program's database: its file, user and password (kept for the run only), Hazırla
// reads its chart and current accounts into the two lists, "Aktar" writes what the working firm's year lacks.
class TMuhasebe_TicariEntegrasyonu : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_TicariEntegrasyonu(QWidget *parent = nullptr);
    ~TMuhasebe_TicariEntegrasyonu() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QAction *actAktar = nullptr;
    QStandardItemModel *mdHesaplar = nullptr;
    QStandardItemModel *mdCariler = nullptr;

    void BaglantiAta(const QString &veritabani, const QString &kullanici, const QString &parola);
    QString Bilgi() const;
    bool Oku();
    bool Aktar();

private:
    std::unique_ptr<Ui::TMuhasebe_TicariEntegrasyonu> ui;
    TTicariVeriler fVeriler;
};

void TicariEntegrasyonEkraniniKaydet();
