#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QtGlobal>

// Query criteria: one condition of a statement's WHERE part each, rendered to SQL text and bound by name.

// The comparison kind; the values are stored, keep their order.
enum TKriterKosulu : quint8 {
    kkEsit = 0,
    kkEsitDegil = 1,
    kkBuyuk = 2,
    kkBuyukEsit = 3,
    kkKucuk = 4,
    kkKucukEsit = 5,
    kkLike = 6,
    kkIn = 7,
    kkContaining = 8,
    kkBetween = 9,
    kkIsNull = 10,
    kkNotLike = 11,
    kkNotIn = 12,
    kkNotContaining = 13,
    kkNotBetween = 14,
    kkIsNotNull = 15,
};

// The connector that joins a condition to the one before it.
enum TSqlOperator : quint8 {
    sopAND = 0,
    sopOR = 1,
};

// Element i belongs to the i-th parameter name of the criterion.
using TKriterDegerleri = QList<QVariant>;

// A value criterion (Deger not empty), a raw condition (Deger empty, AlanAdi is the SQL text) or a structure item
// (AlanAdi is "(", ")", "AND" or "OR"). A criterion with Onay false is skipped everywhere.
struct TTabloKriteri
{
    QString AlanAdi;
    TKriterKosulu Kosul = kkEsit;
    TKriterDegerleri Deger;
    TSqlOperator Oprtr = sopAND;
    QString ParametreAdi;
    bool Onay = true;
};

using TKriterArray = QList<TTabloKriteri>;

// The object form the table data set keeps in its list of criteria; same fields as TTabloKriteri.
class TTabloKritericlass
{
public:
    TTabloKritericlass() = default;
    explicit TTabloKritericlass(const TTabloKriteri &kriter);

    TTabloKriteri Kayit() const;

    QString AlanAdi;
    TKriterKosulu Kosul = kkEsit;
    TKriterDegerleri Deger;
    TSqlOperator Oprtr = sopAND;
    QString ParametreAdi;
    bool Onay = true;
};

// Builders. Without a parameter name the parameter is the prefix followed by the field text; a name given with or
// without its colon ends up with exactly one.
TTabloKriteri Kriter(const QString &alanAdi, const QVariant &deger, TKriterKosulu kosul = kkEsit,
                     TSqlOperator oprtr = sopAND, const QString &parametreAdi = QString(), bool onay = true,
                     const QString &onEk = QStringLiteral(":"));
TTabloKriteri KriterDizili(const QString &alanAdi, const TKriterDegerleri &degerler, TKriterKosulu kosul = kkEsit,
                           TSqlOperator oprtr = sopAND, const QString &parametreAdi = QString(), bool onay = true,
                           const QString &onEk = QStringLiteral(":"));
// The value is the QUuid itself; the access layer binds it as the sixteen bytes of a CHAR(16) OCTETS field.
TTabloKriteri KriterGuid(const QString &alanAdi, const QUuid &guid, TKriterKosulu kosul = kkEsit,
                         TSqlOperator oprtr = sopAND, const QString &parametreAdi = QString(), bool onay = true,
                         const QString &onEk = QStringLiteral(":"));
// A raw condition that goes into the WHERE part unchanged.
TTabloKriteri OzelKriter(const QString &metin, TSqlOperator oprtr = sopAND, bool onay = true);
TTabloKriteri KriterParantezAc(bool onay = true);
TTabloKriteri KriterParantezKapat(bool onay = true);
TTabloKriteri KriterVe(bool onay = true);

// Empties degerler and fills it with the parts of metin (KriterDegerListesiniBol), each as a string.
void MetniKriterDegerlerineCevir(const QString &metin, TKriterDegerleri &degerler);
// Splits at ",", ";" and blanks, trimmed, empty parts dropped; a non-empty text without parts gives itself trimmed.
QStringList KriterDegerListesiniBol(const QString &metin);

// The value for the parameter at indeks; Null when there is none. For kkContaining the value as text in the
// Turkish upper case of searches.
QVariant KriterDegeri(const TTabloKriteri &kriter, int indeks);
QVariant KriterDegeri(const TTabloKritericlass &kriter, int indeks);

// True for the structure items "(", ")", "AND" and "OR" (trimmed, case-insensitive).
bool KriterYapiOgesiMi(const QString &metin);

// The SQL condition of one criterion. Throws TVeritabaniHatasi for a BETWEEN without exactly two operands.
QString KriterSQLOlustur(const QString &alanAdi, TKriterKosulu kosul, const QString &parametreAdi, bool ekle = true,
                         const QString &onEk = QStringLiteral(":"));
// "first AND second" from the two operand names of parametreAdi; throws TVeritabaniHatasi otherwise.
QString BetweenKosuluOlustur(const QString &alanAdi, const QString &parametreAdi);

// Adds a rendered condition, raw condition or structure item to the WHERE part of the statement lines. fWhr tells
// whether the WHERE part exists already and is set afterwards.
void WhereKosuluEkle(QStringList &sql, bool &fWhr, const QString &metin, TSqlOperator oprtr);
// Removes bracket groups left empty by criteria not in force, and the connectors and WHERE they leave dangling.
void BosParantezGruplariniTemizle(QStringList &sql);
