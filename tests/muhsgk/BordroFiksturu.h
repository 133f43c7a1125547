#pragma once

// A payroll of fixtures behind the payroll service: the periods a test gives, read per branch as the payroll
// reads them, and their totals summed from the payslips. Binds the service for its lifetime.

#include "beyanlar/muhsgk/Bordro.h"

#include <stdexcept>

class BordroFiksturu
{
public:
    BordroFiksturu() : fOnceki(BordroServisleri())
    {
        BordroServisleri().BordroDonemleri = [this](const TBordroSecimi &s) { return donemler(s); };
        BordroServisleri().BordroToplamlari = [this](const TBordroSecimi &s, int tur, const QDate &bas,
                                                     const QDate &bit) { return toplamlar(s, tur, bas, bit); };
    }
    ~BordroFiksturu() { BordroServisleri() = fOnceki; }
    BordroFiksturu(const BordroFiksturu &) = delete;
    BordroFiksturu &operator=(const BordroFiksturu &) = delete;

    // the periods of the firm's payroll, in date order
    QList<TBordroDonemi> Donemler;
    // set: reading fails with this text
    QString Hata;
    // The binding that was there before, back for the rest of the fixture's life.
    void OncekiniBagla() { BordroServisleri() = fOnceki; }
    // what the screens asked for
    QList<TBordroSecimi> Secimler;

    // Adds an employee to the period of the month (made when missing).
    TBordroCalisani &Ekle(const QDate &ay, const TBordroCalisani &c = {})
    {
        const QDate ilk(ay.year(), ay.month(), 1);
        int i = 0;
        while (i < Donemler.size() && Donemler[i].Tarih < ilk)
            ++i;
        if (i == Donemler.size() || Donemler[i].Tarih != ilk)
            Donemler.insert(i, TBordroDonemi{ilk, {}});
        Donemler[i].Calisanlar << c;
        return Donemler[i].Calisanlar.last();
    }

private:
    static QString sube(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("MERKEZ") : s.trimmed(); }

    QList<TBordroDonemi> donemler(const TBordroSecimi &s)
    {
        Secimler << s;
        if (!Hata.isEmpty())
            throw std::runtime_error(Hata.toStdString());
        QList<TBordroDonemi> l;
        for (const TBordroDonemi &d : Donemler) {
            if (s.BitisDonemi.isValid() && d.Tarih > s.BitisDonemi)
                continue;
            TBordroDonemi k{d.Tarih, {}};
            for (const TBordroCalisani &c : d.Calisanlar)
                if (s.TumSubeler || sube(c.SubeKodu) == sube(s.SubeKodu))
                    k.Calisanlar << c;
            l << k;
        }
        return l;
    }

    TBordroToplamlari toplamlar(const TBordroSecimi &s, int tur, const QDate &bas, const QDate &bit)
    {
        TBordroToplamlari t;
        for (const TBordroDonemi &d : donemler(s)) {
            if (d.Tarih < bas || d.Tarih > bit)
                continue;
            for (const TBordroCalisani &c : d.Calisanlar) {
                if (tur != -1 && c.MuhtasarUcretTuru != tur)
                    continue;
                t.Brut += c.Pusula.ToplamUcret;
                t.GelirVergisi += c.Pusula.GelirVergisi;
                t.DamgaVergisi += c.Pusula.DamgaVergisi;
                t.AsgariGecimIndirimi += c.Pusula.AsgariGecimIndirimi;
            }
        }
        return t;
    }

    TBordroServisleri fOnceki;
};
