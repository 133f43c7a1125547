#pragma once

// The document manager's tree as an item model straight over the built tree: no item objects per cell, so 50 000
// documents show as fast as a flat list of them. Check boxes in the first column: a node's choice goes to everything
// below it, and a parent shows whether all, some or none of its children are chosen.

#include "office/belge/FirmaBelgeleri.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>

class TBelgeAgaciModeli : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum TSutun {
        sAciklama,
        sTipi,
        sAltTuru,
        sTuru,
        sYil,
        sAy,
        sFirmaAdi,
        sDosyaAdi,
        sUzanti,
        sDosyaBoyutu,
        sBaslangic,
        sBitis,
        sEklemeTarihi,
        sSutunSayisi
    };

    explicit TBelgeAgaciModeli(QObject *parent = nullptr);

    // Shows the tree over the documents (both kept by the caller while shown); null empties it. With Simgeler the
    // documents carry the icon of their extension.
    void Ayarla(const std::vector<TFirmaBelgesi> *Belgeler, TBelgeDugumu *Kok, bool Simgeler);
    TBelgeDugumu *Dugum(const QModelIndex &Index) const;
    QModelIndex DugumIndeksi(const TBelgeDugumu *Dugum) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void altlariIsaretle(TBelgeDugumu &Dugum, int Isaret);
    void degistiBildir(TBelgeDugumu &Dugum);
    QIcon simge(const QString &Uzanti) const;

    const std::vector<TFirmaBelgesi> *fBelgeler = nullptr;
    TBelgeDugumu *fKok = nullptr;
    bool fSimgeler = true;
    mutable QHash<QString, QIcon> fSimgeOnbellegi;
};
