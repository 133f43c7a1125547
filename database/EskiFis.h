#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

// A record's values by column name, side by side: a record holds the few columns its file gives, and a hash table
// of its own cost each record some kilobytes. A name not there answers a null.
class TEskiAlanlar
{
public:
    TEskiAlanlar() = default;
    TEskiAlanlar(std::initializer_list<std::pair<QString, QVariant>> degerler)
    {
        for (const auto &[ad, deger] : degerler)
            insert(ad, deger);
    }
    QVariant value(const QString &ad) const
    {
        for (const auto &[a, deger] : fDegerler)
            if (a == ad)
                return deger;
        return QVariant();
    }
    void insert(const QString &ad, QVariant deger)
    {
        for (auto &[a, d] : fDegerler)
            if (a == ad) {
                d = std::move(deger);
                return;
            }
        fDegerler.emplaceBack(ad, std::move(deger));
    }
    qsizetype size() const { return fDegerler.size(); }
    void reserve(qsizetype n) { fDegerler.reserve(n); }

private:
    QList<std::pair<QString, QVariant>> fDegerler;
};

// One record of an older voucher file: its values by our column names, as the import would bind them.
struct TEskiFisKaydi
{
    // the file relative to the previous-version folder, and the record's number in it from 1
    QString Dosya;
    int KayitNo = 0;
    TEskiAlanlar Alanlar;
};

// One voucher of the previous version's books, its header and lines gathered by voucher number (and, in the
// single-entry book, side). The books' posting service stores it (FirmaEkranlariServisleri's
// EskiFisleriKaydetKancasi); the import writes no voucher table itself.
struct TEskiFis
{
    bool Muhasebe = true;
    QString FirmaKodu;
    qint32 Yil = 0;
    // KayitNo 0: the file had no header of the voucher
    TEskiFisKaydi Baslik;
    QList<TEskiFisKaydi> Satirlar;
};
