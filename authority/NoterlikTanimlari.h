#pragma once

#include "framework/PelorinForm.h"

#include <QList>
#include <QString>

#include <memory>

class TVelnaForm;
namespace Ui {
class TNoterlikTanimlari;
}

// The notary offices the office works with (GNL_NOTERLER, shared by all firms). Each has its own number, 1, 2, 3 ...,
// kept unique: a new office gets the largest number + 1, so a deleted number is never given again.
struct TNoterlik
{
    qint64 KayitNo = 0;
    QString NoterlikAdi, Unvani, AdiSoyadi, Logo;
};

QList<TNoterlik> NoterlikListesi();
// False when no office has the number.
bool NoterlikOku(qint64 KayitNo, TNoterlik &Noterlik);
// Updates the office of KayitNo, or adds one (always with KayitNo 0); Noterlik.KayitNo gets its number.
void NoterlikKaydet(TNoterlik &Noterlik);
void NoterlikSil(qint64 KayitNo);

// "ÇALIŞILAN NOTERLER": the list on the left, the chosen office's fields on the right.
class TNoterlikTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TNoterlikTanimlari(QWidget *parent = nullptr);
    ~TNoterlikTanimlari() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TNoterlikTanimlari> ui;

    void Liste();
    void Yukle(qint64 KayitNo);
    void Yeni() override;
    void Kayit() override { Kaydet(); }
    void Sil() override;
    // False with its message when a required field is blank or the table refuses.
    bool Kaydet();
};

void NoterlikEkranlariniKaydet();
