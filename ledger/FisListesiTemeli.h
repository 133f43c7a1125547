#pragma once

// What the voucher lists of both books share: the vouchers of the working period in a read-only grid, reloaded
// when shown after a voucher was saved or deleted, a row opened on the book's voucher screen, a row deleted through
// the posting service after its question, with its activity-log row. A list gives its layout, its query and
// columns, and its book.

#include "common/Currency.h"
#include "database/Firma.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class TSorguCalistir;
class TVelnaForm;

class TFisListesiTemeli : public TPelorinForm
{
    Q_OBJECT
public:
    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grListe = nullptr;

    void Hazirla();
    // The record id of the focused row; 0 without one.
    qint32 OdakliFisID() const;
    // Opens the focused voucher on the voucher screen.
    bool FisiAc();
    // Deletes the focused voucher after asking; the period lock refuses.
    bool FisiSil();

    // A voucher was saved or deleted: reloaded now when shown, else when shown next.
    Q_INVOKABLE void yenilenmeli();
    // Every open list of the book is told.
    static void ListeleriYenile(TEntegrasyonDefterTipi defter);

protected:
    // A row as the list keeps it beside its cells.
    struct TListeSatiri
    {
        qint32 ID = 0;
        QDate Tarih;
        Currency FisNo;
        // the single-entry side (0 expense, 1 income)
        int Tur = 0;
        QString Aciklama;
    };

    TFisListesiTemeli(TEntegrasyonDefterTipi defter, const QString &ad, const QString &gunlukCinsi, QWidget *sahip);
    ~TFisListesiTemeli() override;
    // Binds the grid of the list's layout; the columns of sagaYasli are right-aligned (amounts and numbers).
    void Kur(QTableWidget *liste, const QList<int> &sagaYasli);

    // The book's query of its vouchers of the firm, year and working period (:YIL, :FIRMA, :D1, :D2), run by the
    // list; each row is added through satirEkle.
    virtual QString sorgu() const = 0;
    virtual void satirOku(TSorguCalistir &r) = 0;
    // Opens the voucher on the book's screen.
    virtual bool fisiAc(const TListeSatiri &satir) = 0;
    // The voucher as the delete question names it.
    virtual QString fisAdi(const TListeSatiri &satir) const;
    void satirEkle(const TListeSatiri &satir, const QStringList &hucreler);

    void showEvent(QShowEvent *olay) override;

private:
    TEntegrasyonDefterTipi fDefter;
    QList<int> fSagaYasli;
    void doldur();

    QList<TListeSatiri> fSatirlar;
    // the cells of the rows read, until the grid takes them
    QList<QStringList> fHucreler;
    qint32 fOdak = 0;
    bool fYenilenecek = true;
    bool fSilindi = false;
};
