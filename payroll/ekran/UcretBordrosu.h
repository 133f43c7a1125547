#pragma once

#include "framework/PelorinForm.h"
#include "payroll/entegre/BordroListeleri.h"

#include <QAbstractTableModel>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TOzelIslem;
class TVelnaForm;
namespace Rapor {
class TListeVeriSeti;
}

// The payroll grid's rows: one per payslip, the mark in the first column. Edits change only the grid and the
// print, never the payroll.
class TUcretBordrosuModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TSutun {
        No,
        Sec,
        PersonelID,
        SubeKodu,
        AdiSoyadi,
        SicilNo,
        TCKimlikNo,
        MeslekKodu,
        GunFiiliCalisma,
        GunHaftaSonu,
        GunGenelTatil,
        GirisTarihi,
        CikisTarihi,
        DonemIciGiris,
        DonemIciCikis,
        Gun,
        AsilUcret,
        FazlaMesai,
        DigerUcretler,
        DigerUcretlerToplami,
        ToplamUcret,
        SgkMatrahi,
        SgkIsci,
        IssizlikIsci,
        SgkIsveren,
        IssizlikIsveren,
        OzelIndirim,
        KumulatifGVMatrahi,
        GVMatrahi,
        GelirVergisi,
        DamgaVergisi,
        DigerKesintiler,
        KesintilerToplami,
        NetAgiHaric,
        IlaveAgiyeEsasNet,
        IlaveAgiyeEsasKumulatif,
        Agi,
        BesKesintisi,
        NetUcret,
        SutunSayisi
    };
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(fSatirlar.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : SutunSayisi; }
    QVariant data(const QModelIndex &i, int rol) const override;
    bool setData(const QModelIndex &i, const QVariant &deger, int rol) override;
    QVariant headerData(int s, Qt::Orientation o, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;

    void Doldur(const QList<Bordro::TUcretBordrosuSatiri> &satirlar);
    const QList<Bordro::TUcretBordrosuSatiri> &Satirlar() const { return fSatirlar; }
    bool Secili(int satir) const { return fSecim.value(satir); }
    void Isaretle(int satir, bool secili);
    // A money column's sum over every row, marked or not (0 for other columns).
    Currency Toplam(int sutun) const;
    static bool ParaSutunu(int sutun);
    static bool GorunurBaslar(int sutun);
    static QString Baslik(int sutun);

private:
    QList<Bordro::TUcretBordrosuSatiri> fSatirlar;
    QList<bool> fSecim;
};

// "ÜCRET BORDROSU": the working month's payroll by the criteria, marked rows printed through "Bordro.fr3".
class TSgkBordro : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkBordro(QWidget *parent = nullptr);
    ~TSgkBordro() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *sMahiyeti = nullptr, *aSiralama = nullptr;
    QLineEdit *aPersonelBas = nullptr, *aPersonelBit = nullptr, *aTCKimlik = nullptr;
    QCheckBox *aAgiDestegiYok = nullptr, *aTumSubeler = nullptr;
    QTableView *grListe = nullptr, *grToplam = nullptr;
    // The fixed bands over the grid's edges: the person on the left, the net to be paid on the right. They show the
    // grid's own model and selection and scroll with it up and down, not sideways.
    QTableView *grSolBant = nullptr, *grSagBant = nullptr;
    // The columns of the left band (the right band is the last column).
    static bool SolBantta(int sutun) { return sutun <= TUcretBordrosuModeli::CikisTarihi; }
    TUcretBordrosuModeli *mdListe = nullptr;
    QStandardItemModel *mdToplam = nullptr;
    TOzelIslem *islemSecilenleriIsaretle = nullptr, *islemTumunuIsaretle = nullptr,
               *islemSecimiTersineCevir = nullptr, *islemTumIsaretleriKaldir = nullptr;
    // The in-memory table the design reads as "tbBordro": the marked rows of the last print.
    Rapor::TListeVeriSeti *memBordro = nullptr;

    int BelgeMahiyeti = 0;
    bool YeniBasildi = false;

    void Yeni();
    void Hazirla();
    void Yazdir();
    void Oranlar();
    // The report's name: "2019-03 ÖRNEK İNŞAAT Ücret Bordrosu".
    QString RaporAdi() const;
    // The marked rows into memBordro and the report variables onto the active report.
    void RaporuHazirla();
    void BordroTablosunuDoldur();
    // The report variables of the print (name, value), values as report expressions.
    QList<QPair<QString, QVariant>> RaporDegiskenleri() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void bantlariKur();
    void bantlariYerlestir();
    void toplamlariYaz();
    TOzelIslem *isaretIslemi(const char *islem, const char *aksiyon, const QString &baslik,
                             const QString &aksiyonBasligi, std::function<void()> is);
};

void UcretBordrosuEkraniniKaydet();
