#pragma once

// Quick-voucher templates of a firm and year: input fields with their formulas and voucher lines whose debit and
// credit are formulas over the fields. No widgets: the definitions screen and the voucher screen work through it.
//
// The formula language: decimal numbers ("1000", "0.20", "18,5"), field names (letters, digits and '_', case and
// Turkish letters alike), + - * /, unary minus, parentheses and Round(x) / Round(x, digits) (also Yuvarla), which
// rounds half away from zero; inside Round's parentheses a decimal is written with '.', as the comma there
// separates the digits. Every step is exact decimal arithmetic (division to ten fraction digits); a line's
// amount is rounded to kuruş half away from zero.

#include "common/Currency.h"
#include "ledger/Entegrasyon.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class THizliFisFormulu
{
public:
    THizliFisFormulu();
    ~THizliFisFormulu();
    THizliFisFormulu(THizliFisFormulu &&) noexcept;
    THizliFisFormulu &operator=(THizliFisFormulu &&) noexcept;

    // The parsed formula; none when it does not parse, with the reason and its place (from 1, a character of the
    // text) in hata: "5. karakterde hata: ')' bekleniyor.". With alanlar given, a name outside them is refused too.
    static std::optional<THizliFisFormulu> Coz(const QString &metin, QString &hata,
                                               const QStringList *alanlar = nullptr);

    // The value over the fields' values (by name, case and Turkish letters alike); none, with the reason, for a
    // field without a value, a division by zero or a value beyond the exact range.
    std::optional<Currency> Hesapla(const QHash<QString, Currency> &degerler, QString &hata) const;

    // The field names it reads, as written.
    QStringList Adlar() const;

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};

// The key a field's name is found by.
QString HizliFisAlanAnahtari(const QString &ad);

struct THizliFisAlani
{
    QString Ad;
    QString Aciklama;
    // Empty: typed on the voucher screen (VarsayilanDeger when left empty); otherwise computed from the fields
    // before it. A default is a formula over the fields before it too.
    QString Formul;
    QString VarsayilanDeger;
};

struct THizliFisSatiri
{
    QString HesapKodu;
    QString Borc;
    QString Alacak;
};

struct THizliFisSablonu
{
    QString Kod;
    QString Adi;
    QList<THizliFisAlani> Alanlar;
    QList<THizliFisSatiri> Satirlar;
};

// Empty when every formula of the template parses over the names before it; otherwise the first fault, naming the
// field or line and the place: "KDV alanının formülü hatalı: ...", "2. satırın borç formülü hatalı: ...".
QString HizliFisSablonunuDenetle(const THizliFisSablonu &sablon);

// The voucher lines of the template for the typed values (by field name; a typed field left out takes its default):
// computed fields in their order, then every line with a non-zero amount. False, with the reason and no lines, on a fault.
bool HizliFisSatirlariniHesapla(const THizliFisSablonu &sablon, const QHash<QString, Currency> &girilenler,
                                QList<TEntegrasyonFisMaddesi> &satirlar, QString &hata);

// ---- Stored templates of the current firm and year ----

// Code and name of each, by code.
QList<std::pair<QString, QString>> HizliFisSablonlari();
std::optional<THizliFisSablonu> HizliFisSablonuOku(const QString &kod);
// Refuses a template without code or with a formula that does not parse (the reason in hata); replaces the stored
// one of the code in one transaction, or leaves everything as it was.
bool HizliFisSablonuKaydet(const THizliFisSablonu &sablon, QString &hata);
bool HizliFisSablonuSil(const QString &kod, QString &hata);
