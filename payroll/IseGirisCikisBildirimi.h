#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroModeli.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

struct TSSKBilgileri;

namespace Bordro {

// The hire and termination notices without widgets: the workplace and person variables both printed notices set,
// the person read through the payroll engine for the notice's month, and the values the notice pages of the
// insured-registration application get. The screens print and type these; nothing here is stored.

// Report variables in the order they are set.
using TRaporDegiskenleri = QList<QPair<QString, QVariant>>;
// Page fields in the order they are typed: element id and text.
using TSayfaAlanlari = QList<QPair<QString, QString>>;

// The firm's own stored values the workplace block prints beside the branch's registration.
struct TFirmaBildirimBilgisi
{
    QString VergiDairesi, VergiNo, BolgeMudurlugu, KimlikNo;
};

// "Imzalayan" ... "TCKimlikNo".
TRaporDegiskenleri IsyeriDegiskenleri(const TSSKBilgileri &ssk, const TFirmaBildirimBilgisi &firma);
// "Personel_AdiSoyadi" ... "Personel_SigortalilikKodu" (the last only for the insurance kinds that have a code);
// the occupation's name is the caller's look-up. The termination notice's exit date follows the hire date.
TRaporDegiskenleri PersonelDegiskenleri(const TPersonelBilgisi &per, const QString &meslekAdi,
                                        bool cikisTarihiIle = false);

// The education variable the person's education text sets to "X" ("Personel_Okul_IlkOgretim" ...,
// "Personel_Okul_Diger" for anything else, the empty text included).
QString OgrenimDegiskeni(const QString &ogrenimDurumu);
// The insurance code of an insurance kind (1 → 0, 2 → 8, 7 → 7, 19 → 14, 25 → 16, 28 → 17); none for the others.
std::optional<int> SigortalilikKodu(int personelTuru);
// The exact nationality texts that count as Turkish on the printed notice.
bool TurkUyrugu(const QString &uyrugu);
// The nationality for which the identity page's query is clicked: empty or one of the four "TC" forms, in Turkish
// capitals after trimming.
bool KimlikSorgusuYapilir(const QString &uyrugu);

// ---- The person read ----

struct TBildirimOkumasi
{
    TCalismaBaglami Baglam;
    qint32 PersonelID = 0;
    QString SubeKodu;
    // The working period's first day (hire), or the stored exit date (termination).
    QDate Tarih;
    int TerminalNo = -1;
};

// The person as the engine has them in the working period: false (Per.PersonelId left -1) when the period is not
// read; Mesaj gets "Perosonel çalıştığınız dönemde bulunamadı." when the period is there without the person.
void IseGirisPersoneliOku(const TBildirimOkumasi &o, TPersonelBilgisi &per, QString &mesaj);

// The exit month's person (or, when that month's period is not there yet, the month before's: Devredilmemis) and
// the month before's (the year before's engine for a January exit). PersonelId -1 where not found.
struct TIstenCikisOkumasi
{
    bool Devredilmemis = false;
};
TIstenCikisOkumasi IstenCikisPersoneliOku(const TBildirimOkumasi &o, TPersonelBilgisi &per, TPersonelBilgisi &perOD);

// The messages of the termination read after the engine: the missing exit date (false: stop) and the month not
// carried over.
extern const QString kCikisTarihiYokMesaji;
extern const QString kDevredilmemisMesaji;

// The exit variables after "Personel_SigortalilikKodu": "Personel_IstenCikisNedeni" ...
// "Personel_OncekiDonemEksikGunNedeni"; perOD counts when its PersonelId is above -1.
TRaporDegiskenleri IstenCikisDegiskenleri(const TPersonelBilgisi &per, const TPersonelBilgisi &perOD);

// ---- The notice pages ----

// The hire form's fields: the date parts, the insurance kind, the disabled and former-convict marks, the sector,
// the occupation and the duty; a kind or duty without a code is left out.
TSayfaAlanlari IseGirisFormAlanlari(const TPersonelBilgisi &per, quint8 sektorKodu);
// The exit query's fields: the identity number and the exit date's parts.
TSayfaAlanlari IstenCikisSorguAlanlari(const TPersonelBilgisi &per);
// The exit form's fields: the reason, sector and occupation, then the month before's row (when perOD was found)
// and the exit month's row (when per was).
TSayfaAlanlari IstenCikisFormAlanlari(const TPersonelBilgisi &per, const TPersonelBilgisi &perOD, quint8 sektorKodu);

// ---- The e-notification list ----

struct TEBildirgeSatiri
{
    QString AdiSoyadi, BelgeTuru, KanunNo, SicilNo, TCKimlik, Adi, Soyadi, IlkSoyadi;
    Currency PEU, PEI, PEK, UcretliIzinPEK;
    qint32 CalisilanGun = 0, UcretliIzinGun = 0, EksikGunSayisi = 0;
    QString Giris, Cikis, EksikGunNedeni, IstenCikisNedeni;
};

// Every person of every premium document of the period, in collection order.
QList<TEBildirgeSatiri> EBildirgeSatirlari(const TDonemBilgisi &donem);
// A date of the period's year and month as its day and month, four digits ("0305"); empty otherwise.
QString DonemIciGunAy(const QDate &tarih, const QDate &donem);

} // namespace Bordro
