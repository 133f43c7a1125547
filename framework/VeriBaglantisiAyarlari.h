#pragma once

#include "database/Kriterler.h"
#include "database/SorguCalistir.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <vector>

class Currency;
class TvxVeriBaglantisi;

// The query description of a declarative data source (fields, sort order, criteria, grouping, joins, parameter
// declarations and a few flags), its two small settings objects and the run-time parameter values.

enum TSQLIslemTipi : quint8 {
    sitYok,
    sitToplam,
    sitSay,
    sitOrtalama,
    sitMaksimum,
    sitMinimum,
    sitBosIseMetin,
    sitBosIseSayi
};
enum TvxVeriBaglantisiSiralamaYonu : quint8 { vsyAZ, vsyZA };
// vboYok and vboVE both mean AND; vboVEYA means OR.
enum TvxVeriBaglantisiOperator : quint8 { vboYok, vboVE, vboVEYA };
enum TVeriBaglantisiParametreGirisTipi : quint8 {
    pgtMetin,
    pgtIsaret,
    pgtTarih,
    pgtTutar,
    pgtSayi,
    pgtOran,
    pgtHesapKodu,
    pgtTCKimlik,
    pgtSecimKutusu
};
enum TvxVeriBaglantisiParametreTuru : quint8 {
    vbptVariant,
    vbptString,
    vbptInteger,
    vbptBoolean,
    vbptDateTime,
    vbptCurrency,
    vbptFloat,
    vbptLargeInt,
    vbptGuid
};

// The aggregate opener and closer of a kind: "SUM(" and ")", "COALESCE(" and ",'')" ..., nothing for sitYok.
QString SQLIslemAcilisi(TSQLIslemTipi tip);
QString SQLIslemKapanisi(TSQLIslemTipi tip);

// ---- Collection items ----

struct TvxVeriBaglantisiAlan
{
    QString AlanAdi; // a field name or an expression
    QString Deger;   // kept and copied only
    QString OnayKosulu;
    bool Grupla = false;
    TSQLIslemTipi IslemTipi = sitYok;
    QString CikisAdi;
    const QString &Ad() const { return AlanAdi; }
};

struct TvxVeriBaglantisiSiralamaAlani
{
    QString AlanAdi;
    TvxVeriBaglantisiSiralamaYonu SiralamaYonu = vsyAZ;
    int GridIndex = 0; // the grid column the new-row placement compares
    const QString &Ad() const { return AlanAdi; }
};

struct TvxVeriBaglantisiKriter
{
    TvxVeriBaglantisiOperator Operatr = vboYok;
    QString AlanAdi; // "(" and ")" stand for brackets
    TKriterKosulu Kosul = kkEsit;
    QString Deger; // ":YIL", or parameter names separated by commas, semicolons or blanks
    QString OnayKosulu;
    const QString &Ad() const { return AlanAdi; }
};

struct TvxVeriBaglantisiGruplamaKriteri
{
    TvxVeriBaglantisiOperator Operatr = vboYok;
    TSQLIslemTipi IslemTipi1 = sitYok;
    QString AlanAdi1; // "(", ")", "AND" and "OR" stand alone
    TKriterKosulu Kosul = kkEsit;
    TSQLIslemTipi IslemTipi2 = sitYok;
    QString AlanAdi2;
    QString OnayKosulu;
    const QString &Ad() const { return AlanAdi1; }
};

struct TvxVeriBaglantisiJoin
{
    QString TabloAdi;
    QString EslesmeAlani;
    QString AnahtarAlan;
    QString OzelKosul;
    QString OnayParametreki; // kept and copied only
    QString Yontem = QStringLiteral("LEFT");
    const QString &Ad() const { return TabloAdi; }
};

// A declared parameter, for the people who design the screens; nothing reads it at run time.
struct TvxVeriBaglantisiParametre
{
    QString ParametreAdi;
    TVeriBaglantisiParametreGirisTipi GirisTipi = pgtMetin;
    QString TestDegeri;
    QStringList ListeDegerleri;
    const QString &Ad() const { return ParametreAdi; }
};

// An owned list of items; Bul compares the item's name in lower case.
template <typename T> class TvxVeriBaglantisiKoleksiyonu
{
public:
    TvxVeriBaglantisiKoleksiyonu() = default;
    TvxVeriBaglantisiKoleksiyonu(const TvxVeriBaglantisiKoleksiyonu &) = delete;
    TvxVeriBaglantisiKoleksiyonu &operator=(const TvxVeriBaglantisiKoleksiyonu &) = delete;

    int Count() const { return int(fOgeler.size()); }
    bool isEmpty() const { return fOgeler.empty(); }
    T &Add() { return Insert(Count()); }
    T &Insert(int index)
    {
        index = qBound(0, index, Count());
        return **fOgeler.insert(fOgeler.begin() + index, std::make_unique<T>());
    }
    // Throws std::out_of_range for a bad index.
    T &Items(int index) const { return *fOgeler.at(size_t(index)); }
    T &operator[](int index) const { return Items(index); }
    void SetItems(int index, const T &deger) { Items(index) = deger; }
    bool Remove(int index)
    {
        if (index < 0 || index >= Count())
            return false;
        fOgeler.erase(fOgeler.begin() + index);
        return true;
    }
    void Clear() { fOgeler.clear(); }
    T *Bul(const QString &ad) const
    {
        for (const auto &o : fOgeler)
            if (o->Ad().toLower() == ad.toLower())
                return o.get();
        return nullptr;
    }
    void Assign(const TvxVeriBaglantisiKoleksiyonu &kaynak)
    {
        if (&kaynak == this)
            return;
        fOgeler.clear();
        for (const auto &o : kaynak.fOgeler)
            fOgeler.push_back(std::make_unique<T>(*o));
    }

    auto begin() const { return fOgeler.begin(); }
    auto end() const { return fOgeler.end(); }

private:
    std::vector<std::unique_ptr<T>> fOgeler;
};

class TvxVeriBaglantisiAlanlar : public TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiAlan>
{
public:
    int GruplanacakAlanSayisi() const;
};
using TvxVeriBaglantisiSiralama = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiSiralamaAlani>;
using TvxVeriBaglantisiKriterler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiKriter>;
using TvxVeriBaglantisiGruplamaKriterleri = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiGruplamaKriteri>;
using TvxVeriBaglantisiJoinler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiJoin>;
using TvxVeriBaglantisiParametreler = TvxVeriBaglantisiKoleksiyonu<TvxVeriBaglantisiParametre>;

// ---- Settings objects ----

class TvxVeriBaglantisiAyarlar
{
public:
    TvxVeriBaglantisiAyarlar() = default;
    TvxVeriBaglantisiAyarlar(const TvxVeriBaglantisiAyarlar &) = delete;
    TvxVeriBaglantisiAyarlar &operator=(const TvxVeriBaglantisiAyarlar &) = delete;

    TvxVeriBaglantisiAlanlar Alanlar;
    QStringList Ciktilar; // RETURNING fields of the insert builder
    TvxVeriBaglantisiSiralama Siralama;
    TvxVeriBaglantisiKriterler Kriterler;
    TvxVeriBaglantisiGruplamaKriterleri GruplamaKriterleri;
    TvxVeriBaglantisiJoinler Joinler;
    QStringList OzelPlan;
    TSQLSkip Skip;
    TvxVeriBaglantisiParametreler Parametreler;
    quint16 YetkiIcerikTipi = 0;
    bool CiftKayitlariTemizle = false;
    bool Thread = false;
    TTransactionTipi TransactionTipi = ttVarsayilan;

    // Everything but the transaction kind, which keeps its value.
    void Assign(const TvxVeriBaglantisiAyarlar &kaynak);
};

// The unique check adds the current firm code and the current year to its queries.
struct TvxVeriBaglantisiBenzersizAlanKontrolu
{
    bool FirmaID = true;
    bool Yil = true;
    void Assign(const TvxVeriBaglantisiBenzersizAlanKontrolu &kaynak) { *this = kaynak; }
};

// Names of the creator, creation-time, last-editor and last-edit-time fields; kept only, saving stamps nothing.
struct TvxVeriBaglantisiKullaniciBilgisi
{
    explicit TvxVeriBaglantisiKullaniciBilgisi(TvxVeriBaglantisi *veriBaglantisi = nullptr)
        : VeriBaglantisi(veriBaglantisi)
    {
    }
    TvxVeriBaglantisi *VeriBaglantisi;
    QString IlkOlusturanKullanici;
    QString IlkOlusturmaZamani;
    QString SonDegistirenKullanici;
    QString SonDegistirmeZamani;
    void Assign(const TvxVeriBaglantisiKullaniciBilgisi &kaynak) { *this = kaynak; }
};

// ---- Run-time parameter values ----

// The database library's GUID value: the access layer binds a QUuid as the sixteen bytes of a CHAR(16) OCTETS.
QVariant GuidiVariantaCevir(const QUuid &guid);

// One run-time parameter of one data source. A value set is also written at once into the table data set's
// statement parameter of the same name when the statement has one.
class TvxVeriBaglantisiParametresi
{
public:
    TvxVeriBaglantisiParametresi(TvxVeriBaglantisi *veriBaglantisi, const QString &ad)
        : ParametreAdi(ad), VeriBaglantisi(veriBaglantisi)
    {
    }

    QString ParametreAdi; // upper case, without colon
    TvxVeriBaglantisiParametreTuru Tur = vbptVariant;
    TvxVeriBaglantisi *VeriBaglantisi;

    QString AsString() const;
    void setAsString(const QString &deger);
    // Stored as the integer 1 or 0.
    bool AsBoolean() const;
    void setAsBoolean(bool deger);
    Currency AsCurrency() const;
    void setAsCurrency(const Currency &deger);
    qint32 AsInteger() const;
    void setAsInteger(qint32 deger);
    QDateTime AsDatetime() const;
    void setAsDatetime(const QDateTime &deger);
    double AsFloat() const;
    void setAsFloat(double deger);
    const QVariant &AsVariant() const { return fDeger; }
    void setAsVariant(const QVariant &deger);
    qint64 AsLargeInt() const;
    void setAsLargeInt(qint64 deger);
    QUuid AsGuid() const;
    void setAsGuid(const QUuid &deger);

    // Name, kind, value and data source.
    void Assign(const TvxVeriBaglantisiParametresi &kaynak);

private:
    void yaz(const QVariant &deger, TvxVeriBaglantisiParametreTuru tur);

    QVariant fDeger;
};
