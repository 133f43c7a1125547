#pragma once

#include "database/VOZTablo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

// Field kinds of the older record files.
enum TVeriTipi : int {
    vtMetin,
    vtTarih,
    vtZaman,
    vtPara,
    vtSayi,
    vtBuyukSayi,
    vtHassasSayi,
    vtIsaret,
    vtByte,
    vtRenk,
    vtResim,
    vtStok,
    vtOtomatikArtan,
    vtTanimsiz
};

// What an older file name stands for.
struct TFDBTabloBilgisi
{
    QString TabloAdi; // empty when the name could not be resolved
    qint32 Yil = 0;
    qint32 Donem = 0;
    QString FirmaKodu;
};

// One older field: its number and name in the record file and the column that now holds it.
struct TFDBAlanBilgisi
{
    QString AlanAdi; // empty when the number has no column
    QString Dosya2AlanAdi;
    quint8 Dosya2AlanNo = 0;
    TVeriTipi Dosya2AlanTipi = vtTanimsiz;
};

// Indexed by older field number 1..255; element 0 is never used.
using TFDBAlanIndeksi = std::vector<TFDBAlanBilgisi>;
inline constexpr int FDBAlanIndeksiBoyu = 256;

// The table and the field numbers come from VeritabaniServisleri()'s TabloBilgisiBul and AlanIndeksiDoldur,
// filled by whoever starts the program (firms/firma/TabloBilgisi.h has the standard resolvers); empty until then.

class TFirebirdVDB;

// Binding a form's controls to the record (NesneKontrolu). The controls are widgets, so the forms layer finds
// them: among the windowed children of the data set's owner, walked recursively, every control whose Dosya is
// the data set and whose Dosya_AlanNo (older field number) is above 0. This layer decides what they show and what
// is written back.
enum TDosyaKontrolGosterimi {
    dkgMetin, // the value's text
    dkgSayi,  // a number in the current number format, 0 as an empty text
    dkgOptik  // the value's text, "0" as an empty text
};

struct TDosyaKontrolu
{
    int AlanNo = 0;
    TDosyaKontrolGosterimi Gosterim = dkgMetin;
    std::function<QString()> Metin;
    std::function<void(const QString &)> MetniYaz;
    // A control that carries a typed value (an amount as Currency, a whole number, a date, a text; invalid when
    // empty) moves that value instead of its text, so no amount passes through a display format.
    std::function<QVariant()> Deger;
    std::function<void(const QVariant &)> DegeriYaz;
};

// The controls come from VeritabaniServisleri().DosyaKontrolleriniBul, filled by the framework's start-up
// (CerceveBaslat); while empty no control is bound.

// What NesneleriBagla does with the bound controls.
enum TNesneBaglamaModu {
    nbmTemizle = 1,        // empty texts (a new record, or before a move)
    nbmOkunaniGoster = 2,  // the current record's values, after Oku
    nbmGidileniGoster = 3, // the same after a move
    nbmGeriYaz = 5         // the texts into the record, in Kaydet
};

// The field list of one data set: all its columns (1-based), not only the older fields.
class TDosya2Alanlar
{
public:
    explicit TDosya2Alanlar(TFirebirdVDB *dosya) : fDosya2(dosya) {}
    int AlanSayisi() const;
    int GetAlanUzunlugu(int index) const;
    QString GetAlanAdi(int index) const;
    TVeriTipi GetAlanTipi(int index) const;

private:
    TFirebirdVDB *fDosya2;
};

// The older record-file interface served from a table: a file name resolves to a table with its firm code, year
// and period, field numbers to columns, and record numbers are the data set's row numbers. Every post and delete
// commits with retention. With NesneKontrolu the owner form's bound controls follow the record: cleared on a new
// record and before a move, showing the record after a move or Oku, written into it by Kaydet.
class TFirebirdVDB : public VOZTablo
{
    Q_OBJECT
public:
    explicit TFirebirdVDB(QObject *owner = nullptr, TVeriTAsarimi *tasarim = nullptr);
    ~TFirebirdVDB() override;

    const QString &DosyaAdi() const { return fTableName; }
    void SetDosyaAdi(const QString &ad) { fTableName = ad; }

    // Resolves the file name and opens every row of its table. Throws TVeritabaniHatasi
    // "<file> isimli dosya açılamadı." when the name does not resolve, or the open error.
    void Open();
    void Ac(int terminalNo = 0);
    void Ac2(int terminalNo, const QString &dosyaAdi, int dosyaModu = 66);
    void Kapat();
    bool Acik() const { return Active(); }
    int KayitSayisi() const { return Active() ? RecordCount() : 0; }
    int KayitNo() const { return Active() ? RecNo() : 0; }
    void SetKayitNo(int n);
    void Oku();
    void HizliOku(int, int) {}
    int Ekle();
    void Yeni() { Ekle(); }

    QVariant VeriAl(const QString &alanadi, int alanNo) const;
    void VeriKoy(const QString &alanadi, int alanNo, const QVariant &value);
    double GetPara(int index) const;
    void SetPara(int index, double value);

    // Fills YIL, DONEM (only in a table that has that column) and FIRMA_KODU from the resolution, posts and
    // commits with retention.
    void Post();
    // With NesneKontrolu the bound controls' texts first, then Post; any failure shown as
    // "Kayıt Yapılamadı :<file>". The record number, or 0.
    int Kaydet();
    void Sil();
    // Deletes the records listed in SilList, highest position first, then empties the list.
    void TopluSil();
    QStringList &SilList() { return fSilList; }

    int KayitBul(const QList<quint8> &alanNumaralari, const QList<QVariant> &alanDegerleri);
    bool Git(int alanNo, const QVariant &arananDeger);
    // Reopens ordered by the column of the field.
    void Sirala(int alanNo);

    void IndeksBosalt() { fIndex.clear(); }
    void IndekseEkle(int kayitNo, const QList<quint8> &alanNumaralari, bool tekrarOku);
    void IndeksOlustur(const QList<quint8> &alanNumaralari);
    int IndekstenBul(const QList<QVariant> &alanDegerleri) const;
    const QList<QPair<QString, int>> &Indeks() const { return fIndex; }

    // The older field list; the result columns stay TVeriKumesi::Alanlar().
    TDosya2Alanlar &Alanlar() { return fAlanlar; }
    const TFDBTabloBilgisi &TabloBilgisi() const { return fTabloBilgisi; }
    const TFDBAlanIndeksi &AlanAdiIndeksi() const { return fAlanAdiIndeksi; }
    // The bound controls of the owner (sahip) in one of the TNesneBaglamaModu modes. Writing back a text that
    // is no date into a date field throws TVeritabaniHatasi.
    void NesneleriBagla(QObject *sahip, int mod);

    int SiraliAlanlar() const { return 0; }
    void SetSiraliAlanlar(int) {}

    bool NesneKontrolu = false;
    QString IndexFieldNames; // older notation, "Tarih;Fis_No.;Aciklama"
    int DosyaModu = 66;
    bool Temizle = true;
    bool UsteEkle = false, TurkceSirala = false, OnlyScheme = false, AutoIncKullanma = false, AlwaysTop = false,
         UseDataMemory = false;

private:
    // The column index of an older field number; -1 for numbers out of range or without a column.
    int sutun(int alanNo) const;
    QString anahtar(const QList<quint8> &alanNumaralari, bool metinHepSiraAnahtari) const;
    // A bound control's text into the field, read by the field's older kind.
    void kontrolMetniniYaz(int alanNo, const QString &metin);
    QVariant kontrolDegeri(int alanNo, TDosyaKontrolGosterimi gosterim) const;
    void kontrolDegeriniYaz(int alanNo, const QVariant &deger);

    QString fTableName;
    QString fEklenenSira; // the ORDER BY line the last Open added
    QStringList fSilList;
    TDosya2Alanlar fAlanlar{this};
    TFDBTabloBilgisi fTabloBilgisi;
    QList<QPair<QString, int>> fIndex;
    TFDBAlanIndeksi fAlanAdiIndeksi;
};

// The class callers create and controls refer to.
class TDosya2 : public TFirebirdVDB
{
    Q_OBJECT
public:
    using TFirebirdVDB::TFirebirdVDB;
};
