#pragma once

// The catalogue of tax tracking, shared by every firm and year: the tax codes (PEL_VERGI_KODLARI) and the tax
// definitions (PEL_VERGI_TANIMLARI), each a main tax with up to seven bound taxes. No widgets; database errors reach
// the caller as TVeritabaniHatasi, refusals come back as Turkish messages and write nothing.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vergitakip {

struct TVergiKodu
{
    QString Kod, VergiAdi;
};

// Every code in code order.
QList<TVergiKodu> VergiKodlariOku(const TCalismaBaglami &Baglam);
// The name of a code (trimmed first); empty when no row holds it.
std::optional<QString> VergiKoduAdiBul(const TCalismaBaglami &Baglam, const QString &Kod);

// The outcome of a save: empty Mesaj when stored; otherwise the refusal and its caption.
struct TKayitSonucu
{
    QString Mesaj, Baslik;
    bool Tamam() const { return Mesaj.isEmpty(); }
};

// The code dialog's save: eskiKod empty for a new code (refused when it exists), else the row of eskiKod is
// rewritten, appended again when another user deleted it meanwhile. An empty code is refused.
TKayitSonucu VergiKoduKaydet(const TCalismaBaglami &Baglam, const QString &EskiKod, const QString &Kod,
                             const QString &VergiAdi);
// The first row of the code; definitions using it stay as they are.
void VergiKoduSil(const TCalismaBaglami &Baglam, const QString &Kod);

// One bound tax of a definition; OtomatikBaglanti is the position in BagliBaglantiListesi, -1 for none.
struct TBagliVergi
{
    QString Kod, VergiAdi;
    Currency SabitTutar;
    int OtomatikBaglanti = -1;
};

// How many bound taxes a definition holds; the screens edit the first seven, the eighth is always stored empty.
constexpr int kBagliVergiSayisi = 8;
constexpr int kDuzenlenenBagliVergi = 7;

struct TVergiTanimi
{
    QString Kod, VergiAdi, KisaVergiAdi;
    Currency SabitTutar;
    // The main tax's automatic link (AnaBaglantiListesi), the due day (0..29 days 1..30, 30 month end) and the
    // list period (0..4 months back); -1 for none.
    int OtomatikBaglanti = -1, Vade = -1, ListeDonemi = -1;
    std::array<TBagliVergi, kBagliVergiSayisi> Bagli;
};

// The captions of the main link: "Yok", "Yıllık Gelir Vergisi" ... "Muhtasar (Gelir Stopaj)".
QStringList AnaBaglantiListesi();
// What a bound tax may be linked to under the main link: links 1 and 2 offer six entries, 6 five (its position 4
// is "5035 S.K.Damga Vergisi"), any other "Yok" alone.
QStringList BagliBaglantiListesi(int AnaBaglanti);
// Whether a bound tax's link can be chosen under the main link.
bool BagliBaglantiSecilebilir(int AnaBaglanti);
// "01" .. "30", "Ay Sonu".
QStringList VadeListesi();
// "Vergi Listesi Dönemi", "Vergi Listesi Dönemi -1 Ay" ... "-4 Ay".
QStringList ListeDonemiListesi();

// Every definition in code order.
QList<TVergiTanimi> VergiTanimlariOku(const TCalismaBaglami &Baglam);
std::optional<TVergiTanimi> VergiTanimiOku(const TCalismaBaglami &Baglam, const QString &Kod);
// Stores a definition: refused without a code ("Vergi kodu tanımlanmamış.") and, for a new one, when the code exists
// ("Bu kod daha önceden kullanılmış."). The row of the code is rewritten or appended; the eighth bound tax is
// written empty. Code and name trimmed.
TKayitSonucu VergiTanimiKaydet(const TCalismaBaglami &Baglam, const TVergiTanimi &Tanim, bool Yeni);
// Every row of the code.
void VergiTanimiSil(const TCalismaBaglami &Baglam, const QString &Kod);

// The code cut as the tables store it: trimmed, at most five characters.
QString VergiKoduAnahtari(const QString &Kod);

} // namespace vergitakip
