#pragma once
// The editable grids of the withholding and premium-service return, kept apart from the screen: the grid's
// headers cannot meet the forms layer's in one file. Each grid is reached as a widget; its columns are named by
// the member of the row element they show.

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

struct TMuhsgkKolon
{
    const char *Uye;
    const char *Baslik;
};

// An editable grid named ad inside the place holder, one column per member, each column's name the control
// name of its field (onek + member).
QWidget *MuhsgkIzgarasiKur(QWidget *yer, const QString &ad, const char *onek, const QList<TMuhsgkKolon> &kolonlar);
// The column showing the member; -1 for none.
int MuhsgkKolon(const QWidget *izgara, const QString &uye);
// The rows that hold a value, in order.
QList<int> MuhsgkKayitSatirlari(const QWidget *izgara);
QString MuhsgkHucre(const QWidget *izgara, int kolon, int satir);
void MuhsgkHucreYaz(QWidget *izgara, int kolon, int satir, const QString &metin);
// The rows emptied and one filled per list of values in column order: amounts with two decimals, dates as the
// grid writes them.
void MuhsgkIzgarayiDoldur(QWidget *izgara, const QList<QVariantList> &satirlar);
void MuhsgkHucreyeGit(QWidget *izgara, int kolon, int satir);
