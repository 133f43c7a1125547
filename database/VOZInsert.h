#pragma once

#include "database/Kriterler.h"
#include "database/SorguCalistir.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TParametre;
class TSorgu;
class TVeriTAsarimi;
class VOZVelnaField;
class VOZInsert;

// Fields an insert returns besides the key.
using VOZReturningAlanlari = QStringList;
using TAlanAdlariArray = QStringList;
// Called by Execute before the statement runs, to fill the builder's parameters.
using TAlanlariKaydetInsertProc = std::function<void(VOZInsert &)>;

// What the two statement builders share: the runner of their statement, its transaction and the error rule.
class TVOZYazici
{
public:
    // Only after an Execute; before any they do nothing. With ttVarsayilan they act on the database's default
    // update transaction, and Commit commits with retention too.
    void Commit();
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();

    // The runner's query; null before the statement is prepared and after Close.
    TSorgu *Query() const;
    TSorguCalistir *SorguCalistir() const { return fSorguCalistir.get(); }
    TVeriTAsarimi *Tasarim() const { return fTasarim; }
    // The schema component's Boolean storage kind; btInteger without one.
    TBooleanTipi BooleanTipi() const;
    const QString &TabloAdi() const { return fTabloAdi; }
    bool ExecuteYapildi() const { return fExecuteYapildi; }

    TTransactionTipi TransactionTipi = ttVarsayilan;
    bool HataMesajiVerme = false;
    QString HataMesaji;

protected:
    TVOZYazici(const QString &tabloAdi, const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim)
        : fTabloAdi(tabloAdi), fFirmaKodu(firmaKodu), fYil(yil), fTasarim(tasarim)
    {
    }
    ~TVOZYazici();
    // Keeps the text in HataMesaji and, unless HataMesajiVerme is set, shows it through the message hook.
    void hata(const QString &metin);
    // Runs the prepared statement with the builder's transaction kind (after once, when given); an error gives
    // false through hata.
    bool calistir(bool thread, const std::function<void()> &once = {});

    std::unique_ptr<TSorguCalistir> fSorguCalistir;
    QString fTabloAdi;
    QString fFirmaKodu;
    qint32 fYil = -1;
    TVeriTAsarimi *fTasarim = nullptr;
    bool fExecuteYapildi = false;
};

// Writes new rows of one table: one INSERT of all columns in column order, prepared by the first Insert and
// executed once per row, with FIRMA_KODU and YIL preset from the builder's firm code and year. The generated key
// (and the listed fields) come back through RETURNING.
//
//   VOZInsert ins("PEL_X", "001", 2019);
//   ins.Insert();
//   ins.FieldByName("AD").SetValue("...");
//   ins.Execute();
//   ins.CommitRetaining();
//   int id = ins.FieldByName("ID", true).toInt();
//
// Errors (an unknown table, a failed statement) give false from Insert and Execute; the text is kept in
// HataMesaji and, unless HataMesajiVerme is set, shown through the database message hook.
class VOZInsert : public TVOZYazici
{
public:
    // An empty firm code means no FIRMA_KODU, a negative year no YIL. Without a schema component the default one
    // (VarsayilanVeriTasarimi) is used.
    VOZInsert(const QString &tabloAdi, const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim = nullptr);
    VOZInsert(const QString &tabloAdi, const VOZReturningAlanlari &returningAlanlari, const QString &firmaKodu,
              qint32 yil, TVeriTAsarimi *tasarim = nullptr);
    ~VOZInsert();
    VOZInsert(const VOZInsert &) = delete;
    VOZInsert &operator=(const VOZInsert &) = delete;

    // Before each new row: prepares the statement on the first call, then sets every parameter to null and puts
    // the firm code into FIRMA_KODU (when not empty) and the year into YIL (when 0 or more).
    bool Insert();

    // The parameter of that name (one leading ':' removed). Throws TVeritabaniHatasi for an unknown name or
    // before the first Insert; ParametreVar tells beforehand.
    TParametre &FieldByName(const QString &alanAdi);
    bool ParametreVar(const QString &alanAdi) const;
    // With gridSatirGuncellemesiIcin and a field of that name returned by the executed statement: its value;
    // otherwise the parameter's value (null for an unknown name).
    QVariant FieldByName(const QString &alanAdi, bool gridSatirGuncellemesiIcin) const;

    // The value holder of that name (upper-cased); created and kept by the builder on first use, as
    // VOZVelnaField(this, name).
    VOZVelnaField *FieldByName2(const QString &fieldName);
    // Every parameter of the prepared statement into its holder's memory copy; an error with one is skipped.
    void VeriAlanlariniHafizayaAl();
    const std::vector<std::unique_ptr<VOZVelnaField>> &VelnaFieldList() const { return fVelnaFieldList; }

    // Calls ozelFonksiyon with the builder first when one is given, then runs the statement with the builder's
    // transaction kind (on the worker thread when thread is set or the worker counter is above 0).
    bool Execute(bool thread = false, const TAlanlariKaydetInsertProc &ozelFonksiyon = {});

    // Frees the runner; the next Insert prepares again.
    void Close();

    // After Execute: the row just written into the grid, before the first record whose value in the sort column
    // is greater (at the end without a sort column), then focused. The key comes from the returned field, every
    // other field from its parameter. The row event's errors are ignored.
    void GrideEkle(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc = {}, int SiralamaSutunu = -1);

    const QString &FirmaKodu() const { return fFirmaKodu; }
    qint32 Yil() const { return fYil; }
    const VOZReturningAlanlari &ReturningAlanlari() const { return fReturningAlanlari; }
    // The key field RETURNING hands back; known after the first Insert, empty for a table without a key.
    const QString &AnahtarAlan() const { return fAnahtarAlan; }

    // Leaves out the RETURNING clause where it is optional. Takes effect when the statement is prepared.
    bool ReturningKullanma = false;

private:
    void hazirla();
    TParametre *parametre(const QString &alanAdi) const;

    // Parameter positions by name: the builder sets the same few parameters for every row.
    QHash<QString, int> fParametreSirasi;
    QList<TParametre> *fParametreListesi = nullptr;
    std::vector<std::unique_ptr<VOZVelnaField>> fVelnaFieldList;
    VOZReturningAlanlari fReturningAlanlari;
    qint16 fCreateTuru = 1;
    QString fAnahtarAlan;
};

// One UPDATE of a field list under criteria, scoped to the firm code and year, prepared by the constructor.
// The set fields are parameters named like the fields; the firm and year conditions use PFIRMA_KODU and PYIL so
// that FIRMA_KODU and YIL can be set fields too. Errors give false from Execute, as for VOZInsert.
class VOZUpdate : public TVOZYazici
{
public:
    VOZUpdate(const QString &tabloAdi, const TAlanAdlariArray &alanlar, const TKriterArray &kriterler,
              const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim = nullptr);
    ~VOZUpdate();
    VOZUpdate(const VOZUpdate &) = delete;
    VOZUpdate &operator=(const VOZUpdate &) = delete;

    TParametre &FieldByName(const QString &alanAdi);
    bool ParametreVar(const QString &alanAdi) const;
    QVariant FieldByName(const QString &alanAdi, bool gridSatirGuncellemesiIcin) const;

    bool Execute(bool thread = false);
    void Close();

    const TAlanAdlariArray &Alanlar() const { return fAlanlar; }
    const TKriterArray &Kriterler() const { return fKriterler; }
    // Rows the last Execute changed.
    int EtkilenenKayitSayisi() const;

private:
    void hazirla();

    TAlanAdlariArray fAlanlar;
    TKriterArray fKriterler;
    QString fHazirlamaHatasi;
};
