#pragma once

#include "framework/bellek/BellekTablosu.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class TGib;

// Shared pieces of the tax-office query screens.

// Whatever way a query ends (done, cancelled, an answer that cannot be read), the grid repaints again and the
// session is logged out.
class TGibSorguKorumasi
{
public:
    TGibSorguKorumasi(TGib *Gib, QWidget *Grid);
    ~TGibSorguKorumasi();
    TGibSorguKorumasi(const TGibSorguKorumasi &) = delete;
    TGibSorguKorumasi &operator=(const TGibSorguKorumasi &) = delete;

private:
    TGib *fGib;
    QPointer<QWidget> fGrid;
};

// The current firm's tax-office user name, passwords and tax or identity number, checked in this order with the
// messages of the query screens; false after the first message.
bool GibFirmaBilgileriTamam();

// The running operation of a query screen: whether the user stopped it, and a progress step with its text.
bool GibIslemiDurduruldu();
void GibIslemiIlerlet(const QString &Metin, double Pozisyon);

// The report variables the query screens share, from the current firm record.
QList<QPair<QString, QVariant>> GibRaporDegiskenleri(const QString &RaporAdi, const QString &VergiNoDegiskeni);
// The period every page of a list's print names ("RaporTarihi"): the range as short dates, the working year's when
// the list has no range of its own.
QString GibRaporDonemi(const QDate &Baslangic, const QDate &Bitis);
QString GibRaporDonemi();

// An in-memory table shown with captions, cells written by Metin (the value's own text when it returns a null
// QString); the columns Duzenlenebilir names are editable, a Boolean column as a check box.
class TGibListeModeli : public TBellekTablosuModeli
{
    Q_OBJECT
public:
    TGibListeModeli(TBellekTablosu *Tablo, const QStringList &Basliklar, QObject *parent = nullptr);

    std::function<QString(int Sutun, const QVariant &Deger)> Metin;
    QList<int> Duzenlenebilir;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    TBellekTablosu *fTablo;
    QStringList fBasliklar;
};

// Money cells: ",0.00;-,0.00", empty for zero.
QString GibTutarHucresi(const QVariant &Deger);
