#pragma once

// The report variables the personnel documents share (health certificate, the two sick-visit papers, the
// employment contracts): the workplace, the employee of the working period, a family member and the table of the
// employee's premium days before a document date. No widgets: the screens hand the active report and the working
// context in and add their own variables.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "firms/firma/FirmaYukle.h"
#include "payroll/BordroModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

namespace Rapor {
class TfrxcxReport;
class TListeVeriSeti;
} // namespace Rapor

namespace Bordro {

class TPersonelBordro;

// Where the variables go. Texts go through the report's Degisken (apostrophes become blanks) or, with
// SabitMetin, as ready literals with doubled apostrophes (the contract prints "O'Neil" as typed).
class TBelgeDegiskenleri
{
public:
    explicit TBelgeDegiskenleri(Rapor::TfrxcxReport &rapor, bool sabitMetin = false) : fRapor(rapor), fSabit(sabitMetin)
    {
    }
    void Metin(const QString &ad, const QString &deger);
    // "X" when it applies, else the empty text.
    void Isaret(const QString &ad, bool uygun) { Metin(ad, uygun ? QStringLiteral("X") : QString()); }
    // As given: numbers as numbers; a text as Metin.
    void Deger(const QString &ad, const QVariant &deger);
    // A date value (day number from 30.12.1899) or, with metin, the program's date text; the empty date gives
    // the empty text either way.
    void Tarih(const QString &ad, const QDate &tarih, bool metin);
    Rapor::TfrxcxReport &Rapor() { return fRapor; }

private:
    Rapor::TfrxcxReport &fRapor;
    bool fSabit;
};

// The workplace of a document: the registration block and the firm's stored tax office, tax number, regional
// office and document identity number.
struct TBelgeIsyeri
{
    TSSKBilgileri Kayit;
    QVariant VergiDairesi, VergiNo, BolgeMudurlugu;
    QString TCKimlikNo;
};
// From the registration block and the firm row by older field number (18 tax office, 20 tax number, 65 regional
// office, 104 company flag, 154 holder's identity number): a company's identity is its tax number; otherwise the
// holder's identity number, or the tax number when that is empty.
TBelgeIsyeri BelgeIsyeriOlustur(const TSSKBilgileri &kayit, const std::array<QVariant, 255> &firmaBilgileri);

void IsyeriDegiskenleriniYaz(TBelgeDegiskenleri &d, const TBelgeIsyeri &isyeri);

// The working period (date donem1) and the person in it; each nullptr when missing. digerleriDahil also looks
// among the period's other personnel (the contract).
struct TDonemPersoneli
{
    TDonemBilgisi *Donem = nullptr;
    TPersonelBilgisi *Personel = nullptr;
};
TDonemPersoneli DonemPersoneliniBul(TPersonelBordro &motor, const QDate &donem1, Reel personelId,
                                    bool digerleriDahil = false);

// How the employee's dates go: date values (dayNumber) or date texts.
struct TPersonelTarihBicimi
{
    bool DogumTarihiMetin = false;
    bool IseGirisTarihiMetin = true;
};
// cinsiyet is the main window's mark of the selected person: "E" male, "K" female.
void PersonelDegiskenleriniYaz(TBelgeDegiskenleri &d, const TPersonelBilgisi &p, QChar cinsiyet,
                               TPersonelTarihBicimi bicim = {});
void PersonelDegiskenleriniTemizle(TBelgeDegiskenleri &d);

// The relation marks a document prints.
enum TYakinlikIsareti { yiAnne = 1, yiBaba = 2, yiEs = 4, yiCocuk = 8, yiTumu = 15 };
// The member's row of the working firm and year; nothing is set when birey is below 1 or has no row.
void BireyDegiskenleriniYaz(TBelgeDegiskenleri &d, const TCalismaBaglami &baglam, qint32 birey, int isaretler);

// The table of premium days: a row per counted period.
struct TPrimGunuSatiri
{
    int Sira = 0;
    int Yil = 0, Ay = 0, GunSayisi = 0;
    QString Anahtar;
    Currency Ucret;
    QString Yaziyla;
};

// The engine of a document: the firm's persons of every branch for a year, read with the terminal number and
// without the previous year or labour counts. Null when the context has no database.
std::unique_ptr<TPersonelBordro> BelgeMotoru(const TCalismaBaglami &baglam, const QString &subeKodu,
                                             bool girisCikisTarihleriniDikkateAlma);

// Walks the periods back from the month before the document date's, stopping at the person's hire month or once
// the days reach the limit (tested before a row is added, so the total may pass it); below the limit the previous
// year's engine (made by oncekiYil, read only then) is walked on. Rows sorted by period. With ucretli each row
// carries the month's total wage by the money rule of the working year and its words.
QList<TPrimGunuSatiri> PrimGunleriniTopla(TPersonelBordro &motor, Reel personelId, const QDate &belgeTarihi,
                                          int gunSiniri, bool ucretli, int calismaYili,
                                          const std::function<std::unique_ptr<TPersonelBordro>()> &oncekiYil);
// The fields of the documents' data set: Yil, Ay, GunSayisi and SiraNo, or with ucretli Ucret, Yaziyla,
// EkOdeme, MahkemeKarariUcret.
QStringList PrimGunuAlanlari(bool ucretli);
// Fills the data set (emptied first) with the rows, then empty records up to 12.
void PrimGunleriniYaz(const QList<TPrimGunuSatiri> &satirlar, Rapor::TListeVeriSeti &veriSeti, bool ucretli);

// ---- The documents' small rules ----

// Premium status at a document date: ended (true) when the person left before it; the end date is then the exit.
bool PrimOdemesiSonaErdi(const QDate &cikis, const QDate &belgeTarihi);
// Six months after "dd/mm/yyyy", the day cut to the target month; empty for a blank text.
QString AltiAySonrasi(const QString &tarihMetni);
// "1 Yıl, 2 Ay, 3 Gün" on 365-day years and 30-day months, zero parts left out; empty when all are zero.
QString SozlesmeSuresiMetni(const QDate &baslangic, const QDate &bitis);
// 45 over the daily hours, halves to the even neighbour; 0 without hours.
int HaftaGunSayisi(double gunlukSaat);
// The trial period with the copula suffix, no apostrophe: "1 (Bir) ay" -> "1 (Bir) aydır"; empty stays empty.
QString DenemeSuresiMetni(const QString &deneme);
// The labour-ministry file number: the parts joined by "." where the text so far lacks one.
QString CbDosyaNo(const TSSKBilgileri &isyeri);

} // namespace Bordro
