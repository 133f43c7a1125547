#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class VOZTablo;

// The grid binding's view of an open table data set: rows are the fetched rows, columns the fields, with the
// schema's label as header when the schema knows the field. An edited cell is written through Edit and Post; a
// failed post is cancelled and its message goes to the message hook. Follows the data set's reopen, post and
// delete signals; more rows are fetched as the view scrolls (fetchMore).
class VOZTabloModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit VOZTabloModeli(VOZTablo *tablo, QObject *parent = nullptr);

    VOZTablo *Tablo() const { return fTablo; }
    // How many rows fetchMore brings at a time.
    int GetirmeAdedi = 100;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // DisplayRole and EditRole: the value (money as a number, a GUID as text, a blob as empty); UserRole: the
    // value as the data set holds it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    void sifirla();
    bool duzenlenebilir(int sutun) const;

    QPointer<VOZTablo> fTablo;
    int fSatirSayisi = 0;
    int fSutunSayisi = 0;
};
