#pragma once

#include "database/CalismaBaglami.h"
#include "office/ucret/OfisUcret.h" // TOfisSonuc

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct TFBMuhasebeci;
struct TTCKimlikBilgisi;

// The handover records (GNL_TESLIM_TUTANAK): documents the office returns to a client, or books it hands over to
// another professional accountant, with the data the printed record needs.

// Kinds 1 "Belge Teslimi", 2 "Devir Tutanağı"; states 1 "Beklemede", 2 "Teslim Edildi"; the receiving accountant's
// titles 1 to 3. Index 0 is the code 1.
const QStringList &TeslimTipleri();
const QStringList &TeslimDurumlari();
const QStringList &DevirAlanUnvanlari();
// The item text of a code, empty outside the list.
QString KodMetni(const QStringList &liste, int kod);

struct TTeslimTutanagi
{
    qint32 ID = 0; // 0: a new record
    qint32 Yil = 0;
    QString FirmaKodu;
    qint32 RefNo = 0;
    QString TeslimNo;
    int TeslimTipi = 1;
    QString TeslimNedeni;
    QDate Tarih;
    QString TeslimEdilenler, TeslimAlan;
    int Durum = 1;
    QDate TeslimTarihi;
    QString TeslimEden;
    QString DaAdiSoyadi;
    int DaUnvani = 0;
    QString DaBagliOdaAdi, DaOdaSicilNo, DaAdresi, DaTelefon, DaEPosta, DaVergiDaire, DaVergiNo, DaTcNo;
    // The receiving accountant's fields count only for a book handover.
    bool DevirAlanAcik() const { return TeslimTipi == 2; }
};

// A new record: kind 1, state 1, dated bugun, handed over by the user to the firm (each cut to 30 characters), the
// previous year's books, invoices and documents as what is handed over.
TTeslimTutanagi YeniTeslimTutanagi(const TCalismaBaglami &baglam, const QString &kullaniciAdi,
                                   const QString &firmaAdi, const QDate &bugun);

// Tabs: 0 the firm's records, 1 its pending ones, 2 every firm's; always of the working year, by date.
QList<TTeslimTutanagi> TeslimTutanaklari(const TCalismaBaglami &baglam, int sekme);
std::optional<TTeslimTutanagi> TeslimTutanagiOku(const TCalismaBaglami &baglam, qint32 id);
// The first failing check's message, empty when the record may be saved.
QString TeslimTutanagiDenetle(const TTeslimTutanagi &t);
// A new record takes the firm's next reference number, the working year and the context's firm; a stored one keeps
// its firm, so another firm's record opened from the all-firms tab stays that firm's. uyari takes the notice that
// the firm has no accountant firm (the record is saved all the same).
TOfisSonuc TeslimTutanagiKaydet(const TCalismaBaglami &baglam, TTeslimTutanagi &t, QString *uyari = nullptr);
TOfisSonuc TeslimTutanagiSil(const TCalismaBaglami &baglam, qint32 id);

// "Sorgula": a successful identity query fills the name (or the title when there is no name, cut to 50), the
// business address (cut to 200), the tax office and the tax number; anything else changes nothing. True when
// something was taken.
bool KimlikBilgisiniAl(TTeslimTutanagi &t, const TTCKimlikBilgisi &bilgi);

// The template of the printed record: kind 1 the documents' record, any other the books' handover.
QString TeslimRaporSablonu(int teslimTipi);
QString TeslimRaporAdi(int teslimTipi);
// The print's variables: the firm values are those of the record's own firm and year (another firm's record opened
// from the all-firms tab prints that firm), the accountant's are the given one's.
QList<QPair<QString, QVariant>> TeslimRaporDegiskenleri(const TCalismaBaglami &baglam, const TTeslimTutanagi &t,
                                                        const TFBMuhasebeci &muhasebeci);
