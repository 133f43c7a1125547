#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace Bordro {

class TBordroParametreleri;

// The person's particulars the severance papers print.
struct TKidemPersoneli
{
    QString AdiSoyadi, TCKimlikNo, SicilNo, BabaAdi, DogumYeri, Adres, Adres_Ilce, Adres_Il, Adres_PK, EvTelefonu,
        CepTelefonu;
    QDate DogumTarihi, IseGirisTarihi, IstenCikisTarihi;
};

// An extra wage item that counts for severance, of one month: its amount on a 365-day year's month.
struct TKidemUcretSatiri
{
    qint32 UcretID = 0;
    QString UcretAdi;
    Reel UcretTutari = 0;
};

// What the preparation starts from: the current person of the working context.
struct TKidemHazirligi
{
    Reel PersonelID = 0;
    QDate GirisTarihi, CikisTarihi;
    // First day of the working month: the reference month when the person has not left.
    QDate Donem1;
    QString SubeKodu;
    QDate Bugun;
};

// Severance and notice pay of one person. The values are those of the screen's editors: the preparation reads
// the last twelve months of wages through the payroll engine, Hesapla recomputes from the two dates, the monthly
// wage, the extra items and the ceiling. Nothing is rounded here and nothing is stored.
class TKidemTazminati
{
public:
    static inline const QString VarsayilanFesihSebebi = QStringLiteral("Firmamızın ekonomik durumunun bozulması");

    // Editors.
    QDate GirisTarihi, CikisTarihi;
    Reel AylikUcret = 0, Tavan = 0;
    QString FesihSebebi = VarsayilanFesihSebebi;
    // The wage grid, from the reference month backwards.
    QList<TKidemUcretSatiri> Ucretler;
    // The exit month's period parameters; absent until a preparation finds the period.
    std::optional<TDonemselTanimlar> Tanimlar;
    TKidemPersoneli Personel;
    // The stamp-tax rate as printed ("0.#").
    QString DamgaVergisiOrani;

    // Results.
    int GunSayisi = 0;
    QString CalismaSuresi;
    Reel Toplam = 0, EsasUcret = 0, Brut = 0, DV = 0, Net = 0;
    int IhbarHaftasi = 0;
    Reel IhbarBrut = 0, IhbarGV = 0, IhbarDV = 0, IhbarKesintiler = 0, IhbarNet = 0;
    // The three warnings: too few days for severance, for notice, a person who has not really left.
    bool KidemIkazi = false, IhbarIkazi = false, CikisIkazi = false;

    // Editors and warnings cleared, the reason back to its default; the grid, parameters and person stay.
    void Sifirla();
    // False (nothing changed) without a hire date. The exit date empty: today, and the wages up to the working
    // month. Reads with the working context's database; the working year is the money year of the tariff.
    bool Hazirla(const TCalismaBaglami &baglam, const TKidemHazirligi &h,
                 const TBordroParametreleri *parametreler = nullptr);
    // False, with every result unchanged, while either date is not a whole date.
    bool Hesapla();
    // The extra items' total.
    Reel UcretlerToplami() const;
    // The report's data set rows (name, amount): the monthly wage, then the grid in its order.
    QList<TKidemUcretSatiri> RaporSatirlari() const;
    // The person's and the calculation's report variables (the workplace's are the screen's).
    QVariantMap RaporDegiskenleri() const;

    // The notice weeks of Labour Law No. 4857 art. 17 by the day count.
    static int IhbarHaftasiBul(int gunSayisi);
    // "1 Yıl,2 Ay,3 Gun" of the 365/30-day split; the empty text for no time.
    static QString SureMetni(const QDate &bas, const QDate &son);

private:
    int fCalismaYili = 0;
};

// An amount in upper-case Turkish words with "TL" and "KR".
QString TutarYaziyla(Reel tutar);
// The report engine's number text of an amount.
QString TutarMetni(Reel tutar);

} // namespace Bordro
