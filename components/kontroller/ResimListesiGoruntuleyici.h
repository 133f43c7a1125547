#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QListWidget;
class TResimListesi;

namespace Ui {
class TResimListesiGoruntuleyici;
}

// The pictures of a picture list, one row each: the picture, then its number and file name ("1. logo.bmp"), with
// the count in the status line.
class TResimListesiGoruntuleyici : public QDialog
{
    Q_OBJECT
public:
    explicit TResimListesiGoruntuleyici(const TResimListesi &Liste, QWidget *Ebeveyn = nullptr);
    ~TResimListesiGoruntuleyici() override;

    // Reads the list again.
    void Yenile();
    QListWidget *Liste() const;
    QString DurumMetni() const;

    // "1. " followed by the file name.
    static QString OgeMetni(int Index, const QString &DosyaAdi);

private:
    const TResimListesi &fListe;
    std::unique_ptr<Ui::TResimListesiGoruntuleyici> ui;
    QLabel *fDurum = nullptr;
};
