#pragma once

// What the voucher lists of both books share: the vouchers of the working period in a read-only grid, reloaded
// after the posting service wrote vouchers of the list's book, firm and year, a row opened on the book's voucher
// screen, a row deleted through the posting service after its question, with its activity-log row. A list gives its
// layout, its query and columns, and its book.

#include "common/Currency.h"
#include "database/Firma.h"
#include "framework/PelorinForm.h"
#include "ledger/FisListesiSatirlari.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

class QTableView;
class TSorgu;
class TVelnaForm;

class TFisListesiTemeli : public TPelorinForm
{
    Q_OBJECT
public:
    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    TFisListesiModeli *mdListe = nullptr;

    void Hazirla();
    // The record id of the focused row; 0 without one.
    qint32 OdakliFisID() const;
    // Opens the focused voucher on the voucher screen.
    bool FisiAc();
    // Deletes the focused voucher after asking; the period lock refuses.
    bool FisiSil();

    // The posting service wrote vouchers: a list of that book, firm and year reloads once the events in hand are
    // handled (a module posting many vouchers costs one reload) when shown, else when shown next; the focused
    // voucher stays focused. A list of another book, firm or year ignores it.
    void fisDegisti(TEntegrasyonDefterTipi defter, const QString &firmaKodu, qint32 yil);

protected:
    using TListeSatiri = TFisListesiSatiri;

    // The list's columns over its rows.
    TFisListesiTemeli(TEntegrasyonDefterTipi defter, const QString &ad, const QString &gunlukCinsi,
                      std::vector<TListeSutunu<TListeSatiri>> sutunlar, QWidget *sahip);
    ~TFisListesiTemeli() override;
    // Binds the grid of the list's layout over the list's model; the column uzayan takes the spare width.
    void Kur(QTableView *liste, int uzayan);

    // The book's query of its vouchers of the firm, year and working period (:YIL, :FIRMA, :D1, :D2), run by the
    // list; satirOku takes the current row's values, by their places in the query.
    virtual QString sorgu() const = 0;
    virtual void satirOku(const TSorgu &q, TListeSatiri &satir) = 0;
    // Opens the voucher on the book's screen.
    virtual bool fisiAc(const TListeSatiri &satir) = 0;
    // The voucher as the delete question names it.
    virtual QString fisAdi(const TListeSatiri &satir) const;

    void showEvent(QShowEvent *olay) override;

private:
    TEntegrasyonDefterTipi fDefter;
    // The focused row's voucher; null without one.
    const TListeSatiri *odakliSatir() const;

    qint32 fOdak = 0;
    // the firm and year the rows were read for; 0: none read
    QString fFirma;
    qint32 fYil = 0;
    bool fYenilenecek = true;
    bool fYenilemeBekliyor = false;
    bool fSilindi = false;
};
