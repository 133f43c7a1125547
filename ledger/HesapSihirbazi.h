#pragma once

#include <QDate>
#include <QString>

#include <memory>

class TMuhasebeHesapPlani;
class TIsletmeHesapPlani;

// The account wizards: the account to post to for a configured code. A code written as a formula (@TC, @YIL,
// @Y, @AY, @GUN) gives the sub-account for the wizard's counterparty and date, opened in the chart (and saved)
// when it is missing; any other code is returned as it is, trimmed; an empty code gives an empty code.

class TMuhasebeHesapPlaniHesapSihirbazi
{
public:
    // The chart must outlive the wizard; its firm and year are where accounts are opened.
    explicit TMuhasebeHesapPlaniHesapSihirbazi(TMuhasebeHesapPlani &plan) : fPlan(plan) {}

    QDate FTarih;
    QString FTCVergiNo;
    QString FUnvan;
    // Why the last derived account could not be opened; empty when it could.
    QString HataMesaji;

    QString HesapKodu(const QString &kod, const QString &hesapAdiSonEki = QString());
    QString HesapKodu(const QString &kod, const QString &hesapAdiSonEki, const QString &tcVergiNo, const QString &unvan,
                      const QDate &tarih);

private:
    TMuhasebeHesapPlani &fPlan;
};

class TIsletmeHesapPlaniHesapSihirbazi
{
public:
    explicit TIsletmeHesapPlaniHesapSihirbazi(TIsletmeHesapPlani &plan) : fPlan(plan) {}

    QDate FTarih;
    QString FTCVergiNo;
    QString FUnvan;
    QString HataMesaji;

    // A new sub-account takes over the group and tax properties of the account the formula starts from.
    QString HesapKodu(const QString &kod, const QString &hesapAdiSonEki = QString());
    QString HesapKodu(const QString &kod, const QString &hesapAdiSonEki, const QString &tcVergiNo, const QString &unvan,
                      const QDate &tarih);

private:
    TIsletmeHesapPlani &fPlan;
};

// The wizard over a firm's own chart of a year, the ledger's or the operating book's, prepared here.
class TFirmaHesapSihirbazi
{
public:
    TFirmaHesapSihirbazi(const QString &firmaKodu, qint32 yil, bool muhasebe);
    ~TFirmaHesapSihirbazi();

    QString HesapKodu(const QString &kod, const QString &hesapAdiSonEki, const QString &tcVergiNo, const QString &unvan,
                      const QDate &tarih);
    QString HataMesaji() const;

private:
    std::unique_ptr<TMuhasebeHesapPlani> fMuhasebePlani;
    std::unique_ptr<TIsletmeHesapPlani> fIsletmePlani;
    std::unique_ptr<TMuhasebeHesapPlaniHesapSihirbazi> fMuhasebe;
    std::unique_ptr<TIsletmeHesapPlaniHesapSihirbazi> fIsletme;
};
