#pragma once

// The lines of a voucher screen's grid as values: amounts, dates, account codes and texts, each cell shown and
// edited through the program's one money text, the voucher's totals kept up cell by cell. No widgets: the
// screens bind a view and a delegate to it.

#include "common/Currency.h"
#include "ledger/Entegrasyon.h"

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The value of a line a column shows. faHesapAdi and faToplam are computed (the chart's name, net + VAT -
// withholding); the others are the fields of TEntegrasyonFisMaddesi of the same name.
enum TFisAlani : quint8 {
    faHesapKodu,
    faHesapAdi,
    faAciklama,
    faEvrakNo,
    faTarih,
    faVergiNo,
    faBorc,
    faAlacak,
    faNet,
    faKDV,
    faStopaj,
    faKredili,
    faToplam,
    faMiktar,
    faDovizMiktar,
    faDovizKodu,
    faUrunKodu,
    faGcbTescilNo,
    faGgbTescilNo,
    faAlanSayisi
};

// How a column's text is read and written: a plain text, an account code (a text with the code cell's editor), an
// amount (ParaMetni, ParaMetniOku), a quantity, a date (dd.mm.yyyy).
enum TFisSutunTuru : quint8 { fstMetin, fstHesapKodu, fstTutar, fstSayi, fstTarih };

struct TFisSutunTanimi
{
    TFisAlani Alan;
    TFisSutunTuru Tur;
    QString Baslik;
    bool Duzenlenir = true;
    Qt::Alignment Hiza = Qt::AlignLeft | Qt::AlignVCenter;
    // The editor's longest text; 0 for no limit.
    int EnFazla = 0;
    // What the refusal of an unreadable text calls the value ("Borç tutarı").
    QString HataAdi = {};
};

// The columns of the general-ledger voucher grid, in this order.
enum TFisSutunu : int {
    fsHesapKodu,
    fsHesapAdi,
    fsAciklama,
    fsBelgeNo,
    fsBelgeTarihi,
    fsVergiNo,
    fsBorc,
    fsAlacak,
    fsMiktar,
    fsDovizMiktar,
    fsDovizKodu,
    fsUrunKodu,
    fsGcbTescilNo,
    fsGgbTescilNo,
    fsSutunSayisi
};
QList<TFisSutunTanimi> MuhasebeFisSutunlari();

// The columns of the operating book's voucher grid, in this order.
enum TIslFisSutunu : int {
    ifsHesapKodu,
    ifsHesapAdi,
    ifsAciklama,
    ifsBelgeTarihi,
    ifsEvrakNo,
    ifsVergiNo,
    ifsNet,
    ifsKDV,
    ifsStopaj,
    ifsKredili,
    ifsToplam,
    ifsSutunSayisi
};
QList<TFisSutunTanimi> IsletmeFisSutunlari();

// The voucher's totals: the ledger's debit, credit and their difference, the operating book's net, VAT,
// withholding, on-credit part and total (net + VAT - withholding).
enum TFisToplami : quint8 { ftBorc, ftAlacak, ftFark, ftNet, ftKDV, ftStopaj, ftKredili, ftToplam };

class TFisSatirModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's value itself (Currency, QDate, double or QString); written through it, no text is read.
    static constexpr int DegerRolu = Qt::UserRole + 1;
    // The column's TFisSutunTuru.
    static constexpr int SutunTuruRolu = Qt::UserRole + 2;
    // The editor's longest text (TFisSutunTanimi::EnFazla).
    static constexpr int EnFazlaRolu = Qt::UserRole + 3;

    explicit TFisSatirModeli(const QList<TFisSutunTanimi> &sutunlar, QObject *sahip = nullptr);

    const QList<TFisSutunTanimi> &Sutunlar() const { return fSutunlar; }
    // The column of a value; -1 when the grid does not show it.
    int Sutun(TFisAlani alan) const { return fSutunu[alan]; }
    // The year whose money rule shows and rounds amounts; 0: the working year.
    int Yil() const { return fYil; }
    void SetYil(int yil);

    int rowCount(const QModelIndex &ust = QModelIndex()) const override;
    int columnCount(const QModelIndex &ust = QModelIndex()) const override;
    QVariant data(const QModelIndex &hucre, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &hucre) const override;
    // A text (edit or display role) is read as the column reads typed text; one it cannot read is refused with
    // MetinReddedildi and the cell keeps its value. DegerRolu takes the value itself. An amount is kept rounded by
    // the year's money rule. The totals follow by the difference of the cell alone; the last row, once it holds
    // something, grows an empty one below it; HucreDegisti tells the screen.
    bool setData(const QModelIndex &hucre, const QVariant &deger, int rol = Qt::EditRole) override;

    // The line with its values (HesapTanimi is the shown account name).
    const TEntegrasyonFisMaddesi &Satir(int satir) const { return fSatirlar.at(satir); }
    // Nothing typed on the line (the account's name does not count).
    static bool SatirBos(const TEntegrasyonFisMaddesi &s);
    bool SatirBos(int satir) const { return SatirBos(fSatirlar.at(satir)); }
    // A value set by the program (the account's name, a derived code, a computed VAT): totals, growth and the change
    // mark as for a typed one, without HucreDegisti.
    void DegerAta(int satir, TFisAlani alan, const QVariant &deger);

    Currency Toplam(TFisToplami toplam) const;

    // The lines of a voucher, with an empty one below; hesapAdi gives each line's account name. The totals are
    // summed once here.
    void Doldur(const TEntegrasyonFisMaddeleri &maddeler,
                const std::function<QString(const QString &hesapKodu)> &hesapAdi = {});
    // Every line that holds something, in grid order, as its values: no text is read on the way to the save.
    void FisMaddeleriniDoldur(TEntegrasyonFisMaddeleri &maddeler) const;

    // The text of a cell: the display text (amounts grouped, 0 empty) or the edit text (amounts plain).
    QString Metin(int satir, int sutun, bool duzenleme = false) const;
    // A typed text read as the column reads it; false, with hata saying why, when it cannot be read.
    bool MetniOku(int sutun, int satir, const QString &metin, QVariant &deger, QString &hata) const;

    // The change mark: raised by every change of a value, Doldur included.
    quint64 Revizyon() const { return fRevizyon; }
    bool Degisti() const { return fRevizyon != fKayitliRevizyon; }
    void DegismediSay() { fKayitliRevizyon = fRevizyon; }

    // The recovery file's lines: every line that holds something as its values (amounts as their raw fixed-point
    // value in text, dates ISO).
    QJsonArray KurtarmaSatirlari() const;
    // Those lines read back, every one checked before any is given; false for a line that is not of that form.
    bool KurtarmaSatirlariniCoz(const QJsonArray &satirlar, TEntegrasyonFisMaddeleri &maddeler) const;
    // The lines of the older recovery file: each line its cells' texts in column order, read as typed text is;
    // false when a line is not of that form. A text that cannot be read is left out and told in reddedilenler.
    bool MetinSatirlariniCoz(const QJsonArray &satirlar, TEntegrasyonFisMaddeleri &maddeler,
                             QStringList &reddedilenler) const;

Q_SIGNALS:
    // A cell the user typed into (through setData) changed its value.
    void HucreDegisti(int satir, int alan);
    void ToplamlarDegisti();
    void MetinReddedildi(int satir, int sutun, const QString &mesaj);
    void RevizyonDegisti();

private:
    QVariant deger(const TEntegrasyonFisMaddesi &s, TFisAlani alan) const;
    // false when the value is the one the line holds already.
    bool degerYaz(int satir, TFisAlani alan, const QVariant &deger);
    void toplamaEkle(const TEntegrasyonFisMaddesi &s, int isaret);
    void bosSatirEkle();

    QList<TFisSutunTanimi> fSutunlar;
    int fSutunu[faAlanSayisi];
    QList<TEntegrasyonFisMaddesi> fSatirlar;
    int fYil = 0;
    Currency fBorc, fAlacak, fNet, fKDV, fStopaj, fKredili;
    quint64 fRevizyon = 0;
    quint64 fKayitliRevizyon = 0;
};
