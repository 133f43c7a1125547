#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <functional>

// The ledger's control reports over the voucher lines of a firm year, read forward from the cursor and handed on
// row by row, so that a year of any size lists without being held: the control report (balances against the
// account's nature, lines on accounts the chart lacks, vouchers without a document) and the duplicate-document
// report (the same document number and kind for the same counterparty in more than one voucher).
// Dates: invalid or the zero date is no bound. Both throw TVeritabaniHatasi on a database fault.

enum TKontrolBulgusuTuru { kbTersBakiye, kbTanimsizHesap, kbBelgesizFis };

struct TKontrolBulgusu
{
    TKontrolBulgusuTuru Tur = kbTersBakiye;
    QString HesapKodu;
    QString HesapAdi;
    // none on a balance
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    // the account's totals up to the end date, or the voucher's (on the account) within the dates
    Currency Borc, Alacak;
    QString Aciklama;
};

// The finding's name as the list shows it.
QString KontrolBulgusuAdi(TKontrolBulgusuTuru Tur);

// The findings by kind: the accounts whose balance at the end date lies against their nature, in code order; the
// lines within the dates on codes the firm's chart of the year lacks, by code and voucher; the vouchers within the
// dates none of whose lines names a document number, by voucher (the opening and closing vouchers need none).
void KontrolRaporuOku(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit,
                      const std::function<void(TKontrolBulgusu &&)> &Bulgu);

struct TMukerrerEvrak
{
    // the repeated document's number in the list, from 1; its vouchers share it
    int Grup = 0;
    // the tax or identity number of the document's lines, else its current account
    QString KarsiTaraf;
    int BelgeTuru = 0;
    QString BelgeTuruAdi;
    QString BelgeNo;
    QDate BelgeTarihi;
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    // the debit total of the voucher's lines of the document
    Currency Tutar;
    QString Aciklama;
};

// The vouchers within the dates that carry a document number and kind a voucher before them carries for the same
// counterparty, each repeated document with all its vouchers, by counterparty, kind, number and voucher. A
// document without counterparty (no tax number, no current account on its lines) is not compared.
void MukerrerEvrakOku(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit,
                      const std::function<void(TMukerrerEvrak &&)> &Evrak);

// The duplicate report's statement (parameters FIRMA and YIL, BAS and BIT where the dates bound): one row per
// voucher of a document that more than one voucher carries for its counterparty, ordered so that the vouchers of a
// document follow one another.
QString MukerrerEvrakSorgusu(const QDate &Bas, const QDate &Bit);

// The main accounts whose sub-accounts are counterparties when a line names no tax number: trade and other
// receivables and payables.
bool KarsiTarafHesabiMi(const QString &HesapKodu);

// The findings and the duplicate documents as their lists show them.
class TKontrolBulgulariModeli : public TDegerListesiModeli<TKontrolBulgusu>
{
public:
    enum TSutun { sBulgu, sHesapKodu, sHesapAdi, sFisNo, sYevmiyeNo, sTarih, sBorc, sAlacak, sAciklama };
    explicit TKontrolBulgulariModeli(QObject *sahip = nullptr);
};

class TMukerrerEvrakModeli : public TDegerListesiModeli<TMukerrerEvrak>
{
public:
    enum TSutun {
        sGrup,
        sKarsiTaraf,
        sBelgeTuru,
        sBelgeNo,
        sBelgeTarihi,
        sFisNo,
        sYevmiyeNo,
        sTarih,
        sTutar,
        sAciklama
    };
    explicit TMukerrerEvrakModeli(QObject *sahip = nullptr);
};
