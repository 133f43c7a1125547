#pragma once

#include "common/Currency.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

// The books' lists as models over the rows their queries give. A cell keeps its value (an amount stays Currency,
// a date QDate) under DegerRolu; the grid and the print read the text of DisplayRole, which the column's kind
// writes: amounts through the one money text (grouped, empty for 0 but in a Tutar column, whole up to 2004), dates
// through the short date text of the format settings. The texts are written when asked for, never stored.
// Amounts and numbers stand right-aligned, and a row the list marks is bold.

enum class TSutunTuru {
    Metin,
    // Currency, through ParaHucresi in the list's year
    Para,
    // Currency, through ParaMetni in the list's year: 0 written, not left empty
    Tutar,
    // QDate; empty for no date (invalid or the zero date)
    Tarih,
    // a number, right-aligned; its text from the column's Metin
    Sayi
};

// A voucher or journal number of the fixed-point kind: "12" when whole, else with its four decimals ("12.0001").
QString NumaraMetni(Currency numara);

class TListeModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The value of a cell as its row holds it.
    static constexpr int DegerRolu = Qt::UserRole + 1;

    explicit TListeModeli(QObject *sahip = nullptr) : QAbstractTableModel(sahip) {}

    // The year whose money rule the amounts are written in; 0 the working year.
    int Yil() const { return fYil; }

    // Empties the list.
    virtual void Temizle() = 0;
    // The text of a cell as the grid shows it and the print prints it.
    QString Metin(int satir, int sutun) const;
    QVariant Deger(int satir, int sutun) const;

    int columnCount(const QModelIndex &ust = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

protected:
    virtual int sutunSayisi() const = 0;
    virtual QString sutunBasligi(int sutun) const = 0;
    virtual TSutunTuru sutunTuru(int sutun) const = 0;
    virtual QVariant hucreDegeri(int satir, int sutun) const = 0;
    // The column's own text when it has one; the kind writes the value otherwise.
    virtual bool hucreMetni(int satir, int sutun, QString &metin) const = 0;
    virtual bool kalin(int satir) const = 0;

    int fYil = 0;
};

// One column of a list over rows of T: its caption, its kind, its value and, where the kind's text does not fit,
// its own text.
template <class T> struct TListeSutunu
{
    QString Baslik;
    TSutunTuru Tur = TSutunTuru::Metin;
    std::function<QVariant(const T &)> Deger;
    std::function<QString(const T &)> Metin;

    // The column of what the row holds or gives: a field (of T or of a base of it), a const member function or a
    // function of the row; the value as it comes.
    template <class TUye>
    static TListeSutunu Uyesi(QString Baslik, TSutunTuru Tur, TUye Uye, std::function<QString(const T &)> Metin = {})
    {
        return {std::move(Baslik), Tur, [Uye](const T &s) { return QVariant::fromValue(std::invoke(Uye, s)); },
                std::move(Metin)};
    }
};

// The columns of a list over rows of T; the rows come from the subclass.
template <class T> class TSatirModeli : public TListeModeli
{
public:
    using TSutun = TListeSutunu<T>;

    TSatirModeli(std::vector<TSutun> sutunlar, QObject *sahip) : TListeModeli(sahip), fSutunlar(std::move(sutunlar)) {}

    // The row of the list; the index is one the model gives.
    virtual const T &Satir(int satir) const = 0;

protected:
    int sutunSayisi() const override { return int(fSutunlar.size()); }
    QString sutunBasligi(int sutun) const override { return fSutunlar[size_t(sutun)].Baslik; }
    TSutunTuru sutunTuru(int sutun) const override { return fSutunlar[size_t(sutun)].Tur; }
    QVariant hucreDegeri(int satir, int sutun) const override { return fSutunlar[size_t(sutun)].Deger(Satir(satir)); }
    bool hucreMetni(int satir, int sutun, QString &metin) const override
    {
        const TSutun &s = fSutunlar[size_t(sutun)];
        if (!s.Metin)
            return false;
        metin = s.Metin(Satir(satir));
        return true;
    }

private:
    std::vector<TSutun> fSutunlar;
};

// A list and its total row after its rows; TListe holds the rows (Satirlar) and their total (Toplam). The list
// shows nothing until it is given.
template <class TListe, class T> class TToplamliListeModeli : public TSatirModeli<T>
{
public:
    using typename TSatirModeli<T>::TSutun;

    TToplamliListeModeli(std::vector<TSutun> sutunlar, QObject *sahip) : TSatirModeli<T>(std::move(sutunlar), sahip)
    {
    }

    void ListeAta(TListe liste, int yil)
    {
        this->beginResetModel();
        fListe = std::move(liste);
        this->fYil = yil;
        fListelendi = true;
        this->endResetModel();
    }
    void Temizle() override
    {
        this->beginResetModel();
        fListe = TListe();
        fListelendi = false;
        this->endResetModel();
    }
    const TListe &Liste() const { return fListe; }
    // The row of the total, or -1 while the list is empty.
    int ToplamSatiri() const { return fListelendi ? int(fListe.Satirlar.size()) : -1; }

    const T &Satir(int satir) const override
    {
        return satir < int(fListe.Satirlar.size()) ? fListe.Satirlar[size_t(satir)] : fListe.Toplam;
    }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() || !fListelendi ? 0 : int(fListe.Satirlar.size()) + 1;
    }

private:
    TListe fListe;
    bool fListelendi = false;
};

// A list that holds its rows; Kalin marks the bold ones. A list read from a cursor empties itself with its year
// (SatirlariAta with no rows) and takes the rows in parts as they come (SatirlarEkle).
template <class T> class TDegerListesiModeli : public TSatirModeli<T>
{
public:
    using typename TSatirModeli<T>::TSutun;

    TDegerListesiModeli(std::vector<TSutun> sutunlar, QObject *sahip) : TSatirModeli<T>(std::move(sutunlar), sahip) {}

    void SatirlariAta(std::vector<T> satirlar, int yil)
    {
        this->beginResetModel();
        fSatirlar = std::move(satirlar);
        this->fYil = yil;
        this->endResetModel();
    }
    // The rows after the last ones, in one insert; the part is left empty.
    void SatirlarEkle(std::vector<T> &parca)
    {
        if (parca.empty())
            return;
        const int ilk = int(fSatirlar.size());
        this->beginInsertRows(QModelIndex(), ilk, ilk + int(parca.size()) - 1);
        fSatirlar.insert(fSatirlar.end(), std::make_move_iterator(parca.begin()), std::make_move_iterator(parca.end()));
        this->endInsertRows();
        parca.clear();
    }
    void Temizle() override { SatirlariAta({}, this->fYil); }
    const std::vector<T> &Satirlar() const { return fSatirlar; }
    const T &Satir(int satir) const override { return fSatirlar[size_t(satir)]; }

    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() ? 0 : int(fSatirlar.size());
    }

    std::function<bool(const T &)> Kalin;

protected:
    bool kalin(int satir) const override { return Kalin && Kalin(fSatirlar[size_t(satir)]); }

private:
    std::vector<T> fSatirlar;
};
