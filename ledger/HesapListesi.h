#pragma once

// What the two charts of accounts share: the account list they own and the way a refused save is told.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The accounts of a chart in their order, owned by the list.
template <typename THesap> class THesapListesi
{
public:
    int Count() const { return int(fHesaplar.size()); }
    THesap *GetItem(int i) const { return fHesaplar.at(size_t(i)).get(); }
    THesap *Add(std::unique_ptr<THesap> hesap)
    {
        fHesaplar.push_back(std::move(hesap));
        return fHesaplar.back().get();
    }
    THesap *Insert(int i, std::unique_ptr<THesap> hesap)
    {
        return fHesaplar.insert(fHesaplar.begin() + i, std::move(hesap))->get();
    }
    // A copy of the account under its trimmed code, in code order by the key the chart compares codes with.
    template <typename TAnahtar> THesap *SiraliEkle(const THesap &hesap, TAnahtar anahtar)
    {
        auto yeni = std::make_unique<THesap>(hesap);
        yeni->fHesapKodu = hesap.fHesapKodu.trimmed();
        yeni->HataMesaji.clear();
        const QString k = anahtar(yeni->fHesapKodu);
        int yer = 0;
        while (yer < Count() && anahtar(GetItem(yer)->fHesapKodu) < k)
            ++yer;
        return Insert(yer, std::move(yeni));
    }
    void Clear() { fHesaplar.clear(); }

private:
    std::vector<std::unique_ptr<THesap>> fHesaplar;
};

// Keeps the message as the account's last error and shows it in the database layer's message box.
void HesapHatasiGoster(QString &hedef, const QString &metin, const QStringList &ayrinti = {});
