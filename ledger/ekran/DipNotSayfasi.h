#pragma once

// The "Dipnotlar" page of the statement screens: the notes of the current firm's year with their five values,
// typed in place and saved as the firm file the corporate declaration reads.

#include "ledger/DipNot.h"

#include <QWidget>

class QPushButton;
class QStandardItemModel;
class QTableView;

class TDipNotSayfasi : public QWidget
{
    Q_OBJECT
public:
    enum TSutun { sKod, sMadde, sAciklama, sDeger1, sSutunSayisi = sDeger1 + 5 };

    // bilanco: the balance sheet's notes ("BilDip_..."), else the income statement's ("GelDip_...").
    TDipNotSayfasi(QWidget *parent, bool bilanco);

    QTableView *grDipnotlar = nullptr;
    QStandardItemModel *mdDipnotlar = nullptr;
    QPushButton *btnDipnotKaydet = nullptr;
    TDipNotlar Notlar;

    // The notes of the current firm and year; a stored file that does not parse is named in a message and the
    // statutory notes are shown.
    void Yukle();
    // The typed values into the notes and the notes with a value stored; false with a message when not stored.
    bool Kaydet();
    // The row of a note's code; -1 when not listed.
    int Satir(const QString &Kod) const;

private:
    bool fBilanco;
};
