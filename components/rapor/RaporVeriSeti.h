#pragma once

// The data sets a report reads: a row cursor with field values by name, bound to a report by its user name.
// Every data set is known to the engine while it lives, so a print request can disable all of them at once.

#include "framework/bellek/BellekTablosu.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QAbstractItemModel;

namespace Rapor {

class TRaporVeriSeti : public QObject
{
    Q_OBJECT
public:
    explicit TRaporVeriSeti(const QString &KullaniciAdi = {}, QObject *parent = nullptr);
    ~TRaporVeriSeti() override;

    // The name designs use: [Firma."UNVANI"], MasterData1's data set name.
    const QString &UserName() const { return fKullaniciAdi; }
    void SetUserName(const QString &ad) { fKullaniciAdi = ad; }
    bool Enabled() const { return fEtkin; }
    void SetEnabled(bool etkin) { fEtkin = etkin; }

    // Field names in their order; a name is found after Turkish case folding.
    virtual QStringList AlanAdlari() const = 0;
    virtual int RecordCount() const = 0;
    int AlanIndeksi(const QString &alan) const;
    bool AlanVar(const QString &alan) const { return AlanIndeksi(alan) >= 0; }

    // The cursor: record numbers from 0. Next past the last row stays on the last row and reports the end.
    virtual void First();
    virtual void Next();
    virtual void Prior();
    virtual bool Eof() const;
    int RecNo() const { return fKayitNo; }

    // Value of a field of the current record; null for an unknown field, an empty set or a cursor off the rows.
    QVariant Deger(const QString &alan) const;
    // The text a view shows for it; empty when there is none.
    QString GorunenMetin(const QString &alan) const;

    // Every living data set that has a user name and is enabled becomes disabled.
    static void TumunuDevreDisiBirak();
    // Every living data set (for tests and the designer).
    static std::vector<TRaporVeriSeti *> Tumu();

protected:
    // Value and display text of a row (0 <= satir < RecordCount()) and field (0 <= alan < field count).
    virtual QVariant SatirDegeri(int satir, int alan) const = 0;
    virtual QString SatirMetni(int satir, int alan) const;

private:
    QString fKullaniciAdi;
    bool fEtkin = true;
    int fKayitNo = 0;
    bool fSon = false;
};

// The rows of a grid or tree model. Field names are the horizontal header texts unless given; a tree is read
// depth first (the rows as a tree list prints them). Values are the edit role (display role when that is
// empty), display texts the display role. The row list is taken when the model is set and again at First.
class TModelVeriSeti : public TRaporVeriSeti
{
    Q_OBJECT
public:
    explicit TModelVeriSeti(const QString &KullaniciAdi = {}, QObject *parent = nullptr);

    QAbstractItemModel *Model() const { return fModel; }
    void SetModel(QAbstractItemModel *model, const QStringList &AlanAdlari = {});

    QStringList AlanAdlari() const override { return fAlanlar; }
    int RecordCount() const override;
    void First() override;

protected:
    QVariant SatirDegeri(int satir, int alan) const override;
    QString SatirMetni(int satir, int alan) const override;

private:
    void satirlariTopla();
    QPointer<QAbstractItemModel> fModel;
    QStringList fAlanlar;
    std::vector<QPersistentModelIndex> fSatirlar;
};

// The records of an in-memory table (also a TvxMemData or a table of a TVelnaMemData), read by record index so
// the table's own cursor is left where it is.
class TBellekVeriSeti : public TRaporVeriSeti
{
    Q_OBJECT
public:
    explicit TBellekVeriSeti(TBellekTablosu *tablo = nullptr, const QString &KullaniciAdi = {},
                             QObject *parent = nullptr);

    TBellekTablosu *Tablo() const { return fTablo; }
    void SetTablo(TBellekTablosu *tablo) { fTablo = tablo; }

    QStringList AlanAdlari() const override;
    int RecordCount() const override;

protected:
    QVariant SatirDegeri(int satir, int alan) const override;

private:
    QPointer<TBellekTablosu> fTablo;
};

// A data set of given rows: the page data set of the control printout and fixtures.
class TListeVeriSeti : public TRaporVeriSeti
{
    Q_OBJECT
public:
    explicit TListeVeriSeti(const QString &KullaniciAdi = {}, const QStringList &Alanlar = {},
                            QObject *parent = nullptr);

    void SetAlanlar(const QStringList &alanlar) { fAlanlar = alanlar; }
    void SatirEkle(const QVariantList &degerler) { fSatirlar.push_back(degerler); }
    void Temizle() { fSatirlar.clear(); }

    QStringList AlanAdlari() const override { return fAlanlar; }
    int RecordCount() const override { return int(fSatirlar.size()); }

protected:
    QVariant SatirDegeri(int satir, int alan) const override;

private:
    QStringList fAlanlar;
    std::vector<QVariantList> fSatirlar;
};

} // namespace Rapor
