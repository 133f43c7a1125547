#pragma once

// The personnel card's records of one person in a firm and year: the list record (PEL_PERSONEL_LISTESI), one
// period record per payroll period (PEL_PERSONEL) and the period's wage lines (PEL_PERSONEL_UCRETLERI); the
// sections by which a correction is carried into later periods; the missing-day table. Values travel by column
// name, so the card's editors and these records meet in one table of the screen.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

#include <functional>
#include <optional>

namespace Bordro {

enum TKayitBolumu {
    kbGenel,
    kbGirisCikis,
    kbUcret,
    kbPuantaj,
    kbIndirimveKesintiler,
    kbKimlik,
    kbIkametgah,
    kbOncekiIsyeri,
    kbSGKGecensureler,
    kbDiger,
    kbOncekiIsyeriVergiIadesi
};

// A set of sections: value n in bit n.
class TKayitBolumleri
{
public:
    TKayitBolumleri() = default;
    TKayitBolumleri(std::initializer_list<TKayitBolumu> l)
    {
        for (TKayitBolumu b : l)
            Ekle(b);
    }
    void Ekle(TKayitBolumu b) { fBitler |= 1u << unsigned(b); }
    bool Var(TKayitBolumu b) const { return fBitler & (1u << unsigned(b)); }
    bool Bos() const { return fBitler == 0; }
    void Temizle() { fBitler = 0; }
    bool operator==(const TKayitBolumleri &) const = default;

private:
    quint32 fBitler = 0;
};

// The period-record columns a section writes (kbUcret also writes the period's wage lines).
const QStringList &BolumAlanlari(TKayitBolumu b);
// The list-record columns the card writes.
const QStringList &ListeAlanlari();

// One row of the missing-day table: its caption, this period's and the next period's column, the reason code
// its days stand for, and the names of its three editors.
struct TEksikGunSatiri
{
    const char *Baslik;
    const char *BuDonemAlani, *SonrakiAlani;
    int NedenKodu;
    const char *BuDonemEditoru, *SonrakiEditoru, *ToplamEditoru;
};
const QList<TEksikGunSatiri> &EksikGunSatirlari();
// The missing-day reason of the rows' this-period days (in the table's order): the code of the one row with days,
// 12 ("Birden Fazla") for two or more, 0 for none.
int EksikGunNedeni(const QList<int> &buDonemGunleri);

// The leave reason in its three columns of 253 characters; what lies beyond 759 is cut.
QStringList IzinNedeniBol(const QString &metin);

// The wage types of the card's grid, by position; stored as that number (3 and 4 read by the engine as 0).
enum TKartUcretTipi { utAylik, utGunluk, utSaatlik, utToplam, utCocukSayisi };
QString UcretTipiMetni(int tip);
// The type of a text by its position in the list; "G", "S" and "Ç" by their first letter; -1 for an empty one.
int UcretTipiKodu(const QString &metin);

// One wage line of the card: the item, its type, days (hours, count) and unit wage.
struct TKartUcreti
{
    int UcretId = 0;
    int Tip = -1; // -1: no type chosen
    double Gun = 0;
    Currency Birim;
    bool operator==(const TKartUcreti &) const = default;
};
// The row's wage: daily and child-count types by the days, hourly by the hours, others once; the unit wage taken
// rounded, the product rounded by the year's money rule, 0 unless positive.
Currency UcretSatiriTutari(int tip, double gun, Currency birim, int yil);
// The wage a loaded line shows: at least one unit (a daily line of 0.5 days shows one unit wage).
Currency YuklenenSatirTutari(double gun, Currency birim, int yil);
// Whether the row is written: an item with a wage or unit wage, or an overtime item (3 to 5) with hours.
bool UcretSatiriYazilir(const TKartUcreti &u, int yil);

// A person's records as the card reads them: the list record, the period record of the working period and the
// January record, each empty when missing; the wage lines of the working period.
struct TPersonelKarti
{
    QVariantHash Liste, Donem, Ocak;
    QList<TKartUcreti> Ucretler;
};
TPersonelKarti KartiOku(TCalismaBaglami baglam, int personelId, const QDate &donem);

// A wage item as the card's grid shows it.
struct TKartUcretTanimi
{
    int Id = 0;
    QString Ad, Aciklama;
    bool Asil = false, Devir = false;
    Currency Muafiyet;
};
// Every wage item (firm-independent), by name.
QList<TKartUcretTanimi> KartUcretTanimlari(TCalismaBaglami baglam);

// The wage items whose lines carry into later periods (item 1 always does).
QList<int> DevredenUcretler(TCalismaBaglami baglam);

struct TKartKaydi
{
    // -1: a new person, numbered by NumaraAl.
    int PersonelID = -1;
    QString SubeKodu;
    QDate CalismaDonemi;
    // Every field of the list and period records as the card holds them (texts cut to their columns here).
    QVariantHash Liste, Donem;
    QList<TKartUcreti> Ucretler;
    // The working period is not earlier than the year's latest period: every list field is rewritten.
    bool DonemBuDonem = true;
    // The sections carried into the later periods of the year (empty: none).
    TKayitBolumleri Bolumler;
    // The next person identifier; -1 when the numbering failed.
    std::function<qint32()> NumaraAl;
};

struct TKartKayitSonucu
{
    bool Tamam = false;
    int PersonelID = -1;
    // Set when refused: the message, and whether nothing could be numbered or the number is taken.
    QString Hata;
};

// Saves the card: the list record, the working period, the later periods of the year with the chosen sections
// (created where missing), the January record, and the wage lines, in one transaction. A database error goes up
// as TVeritabaniHatasi with nothing written.
TKartKayitSonucu KartiKaydet(TCalismaBaglami baglam, const TKartKaydi &kayit);

// Whether the person has a list record in the firm and year.
bool PersonelVar(TCalismaBaglami baglam, int personelId);
// The person's period record and wage lines of one period, in one transaction.
void PersonelDonemiSil(TCalismaBaglami baglam, int personelId, const QDate &donem);
// The person's list record, period records, family members and wage lines of the firm and year, in one
// transaction; other years stay.
void PersoneliSil(TCalismaBaglami baglam, int personelId);

// The newest period record holding the identity number among the given firms (every year), with that person's list
// record of its firm; only the columns the card copies (no wages, missing days, blood group or previous workplace).
struct TKimlikKaydi
{
    QString FirmaKodu;
    QVariantHash Liste, Donem;
};
std::optional<TKimlikKaydi> KimlikNoIleBul(TCalismaBaglami baglam, const QString &kimlikNo,
                                           const QStringList &firmalar);

} // namespace Bordro
