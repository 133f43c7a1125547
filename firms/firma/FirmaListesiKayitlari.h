#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

class TTransaction;
class TVeritabani;

using TSqlParametreleri = QList<QPair<QString, QVariant>>;

// The statements of one change of the firm list on a transaction of their own: committed together by Onayla,
// rolled back when the object goes before that, so that a failure half-way leaves nothing behind.
class TFirmaYazmaIslemi
{
public:
    TFirmaYazmaIslemi();
    ~TFirmaYazmaIslemi();
    TFirmaYazmaIslemi(const TFirmaYazmaIslemi &) = delete;
    TFirmaYazmaIslemi &operator=(const TFirmaYazmaIslemi &) = delete;

    void Calistir(const QString &sql, const TSqlParametreleri &parametreler = {});
    // The first value of the first row; null without a row.
    QVariant Tek(const QString &sql, const TSqlParametreleri &parametreler = {});
    void Onayla();
    // The transaction itself, for a writer of another library that joins the same change.
    TTransaction &Islem() { return *fIslem; }

private:
    TVeritabani *fVeritabani = nullptr;
    std::unique_ptr<TTransaction> fIslem;
};

// The module switches of a firm's list row, in the order the modules screen shows them, with their captions.
struct TModulAlani
{
    const char *Alan;
    const char *Baslik;
};
extern const TModulAlani FirmaModulAlanlari[];
extern const int FirmaModulAlaniSayisi;

// Whether a firm has a list row in that year.
bool FirmaListesindeVar(const QString &firmaKodu, int yil);
