#pragma once
// The annual income-tax worksheet as stored: its boxes in the return's row and the two appendix rows (by older
// field number), the real-estate and withholding lists, and the year's rate record. Saving is one transaction
// over the three rows and both lists; a failure rolls all of it back and reaches the caller.

#include "beyanlar/gelir/GelirVergisiHesabi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

enum TGelirTablosu { gtBeyan, gtEk1, gtEk2 };

// One stored box: its key (GelirVergisiHesabi.h), its row and older field number, and whether it holds text.
struct TGelirAlani
{
    QString Anahtar;
    TGelirTablosu Tablo;
    int AlanNo;
    bool Metin = false;
};
// Every stored box. The financing and depreciation boxes of both performance tables ("P52"/"P53" double entry,
// "P61"/"P62" the other books) share fields 171 and 172: the book kind decides which pair is stored.
const QList<TGelirAlani> &GelirAlanlari();
QString GelirTabloAdi(TGelirTablosu t);

struct TGmsiSatiri
{
    QString Tur, Adres, IlIlce;
    Currency VergiDegeri;
    int Sure = 0, PayOrani = 0;
    Currency GayriSafi, Vergi;
    bool Bos() const;
};

struct TKesintiSatiri
{
    QString AdiSoyadi, VergiNo, Tur;
    QDate Baslangic, Bitis;
    Currency Odenen, Vergi;
    bool Bos() const;
};

struct TGelirKaydi
{
    TGelirKutulari Tutarlar;
    QMap<QString, QString> Metinler;
    // the expense method of the real-estate income (appendix field 213)
    QString GiderYontemi;
    QList<TGmsiSatiri> Gmsi;
    QList<TKesintiSatiri> Kesintiler;
};

// The worksheet of the firm and year; an empty one when nothing is stored. Database errors reach the caller.
TGelirKaydi GelirKaydiniOku(const QString &firma, int yil, int defterTuru);
// Updates the three rows (added when missing; columns the worksheet has no box for keep their values), replaces
// both lists, skipping their empty rows; all in one transaction.
void GelirKaydiniYaz(const QString &firma, int yil, int defterTuru, const TGelirKaydi &k);

struct TGelirOranlari
{
    std::array<Currency, 6> Dilim{};
    std::array<double, 6> Oran{};
    double Fon = 0;
    std::array<Currency, 5> Damga{};
};
TGelirOranlari GelirOranlariniOku(int yil);
void GelirOranlariniYaz(int yil, const TGelirOranlari &o);

// The refusal of a save whose line 41 (rounded by the year's money rule) differs from the withholding list's tax.
std::optional<QString> KesintiKontrolu(Currency satir41, const QList<TKesintiSatiri> &liste, int yil);
inline const QString kKesintiFarkiMesaji = QStringLiteral(
    "Beyannamede bildirilen Kesinti tutarı ile Kesinti Listesindeki vergi tutarları toplamı aynı olmalıdır.");
