#pragma once
// What the two declaration bases (the binding-engine one and the schema-driven one) share on their period choice
// and general page: the same combos filled the same way, the same identity checks and the same report of the
// schema check.

#include "database/BeyanTurleri.h"
#include "declarations/beyanname/BeyanYazici.h"

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace BeyanGenelSayfasi {

// Picks the item holding the value; a value no item holds leaves the combo as it is.
void ComboDegeriSec(QComboBox *c, const QVariant &deger);
// The capacities (caption, value) and the month names of the general page.
void SifatlariDoldur(QComboBox *c);
bool SifatDegeriMi(const QString &deger);
void AyAdlariniDoldur(QComboBox *c);
// The period-kind boxes (the choice and the general page's copy) with the kinds the screen allows, and the two
// slice boxes; no slice is chosen.
void DonemTipleriniDoldur(const QList<TBeyannameDonemTipiSecenegi> &tipler, QComboBox *donemTipi, QComboBox *tip,
                          QComboBox *dilimTipi, QComboBox *dilim);
// The periods of a kind: the months, or the quarters by their first month; another kind leaves the box as it is.
void DonemleriDoldur(QComboBox *donem, const QString &tip);
// The period the working month falls in: the month itself, its quarter's first month under the quarterly kind.
int CalismaAyininDonemi(const QString &tip);
// The page shown before a new period was loaded, when it is still there and visible; else the general page.
void SayfayiGeriGetir(QTabWidget *sekmeler, QWidget *onceki, QWidget *genel);
// Asks whether a declaration with nothing to declare is to be saved so; true to go on.
bool BeyanimYokOnaylandi();
// The three parts of the general page each need a tax or an identity number: the check called for each part
// with its focus field, whether both are empty, and its message.
struct TKimlikAlanlari
{
    QLineEdit *MukellefVergiNo, *MukellefTCKimlikNo, *DuzenleyenVergiNo, *DuzenleyenTcKimlikNo, *GonderenVergiNo,
        *GonderenTcKimlikNo;
};
template <class F> void KimlikNumaralariniDenetle(const TKimlikAlanlari &a, F denetle);
bool IkisiDeBos(QLineEdit *a, QLineEdit *b);
// The check's caption of every field of the page's sections names its section ("Beyannameyi Düzenleyen /
// Soyadı (Unvanın Devamı)"): three sections have fields of the same caption.
void BolumBasliklariniAta(const QList<QGroupBox *> &bolumler);
// After a save: a failed schema check lists its lines, a declaration saved unchecked says why.
void SemaSonucunuBildir(TSemaKontrolDurumu durum, const QString &sonuc);

template <class F> void KimlikNumaralariniDenetle(const TKimlikAlanlari &a, F denetle)
{
    denetle(a.MukellefVergiNo, IkisiDeBos(a.MukellefVergiNo, a.MukellefTCKimlikNo),
            QStringLiteral("Vergi Sorumlusunun Bölümünde yer alan Vergi Kimlik Numarası veya TC Kimlik Numarası "
                           "Girilmesi Zorunludur."));
    denetle(a.DuzenleyenVergiNo, IkisiDeBos(a.DuzenleyenVergiNo, a.DuzenleyenTcKimlikNo),
            QStringLiteral("Beyannameyi Hangi Sıfatla Verildiği Bölümünde Yer alan Vergi Kimlik Numarası veya TC "
                           "Kimlik Numarası Girilmesi Zorunludur."));
    denetle(a.GonderenVergiNo, IkisiDeBos(a.GonderenVergiNo, a.GonderenTcKimlikNo),
            QStringLiteral("Beyannameyi Düzenleyen Bölümünde Yer alan Vergi Kimlik Numarası veya TC Kimlik "
                           "Numarası Girilmesi Zorunludur."));
}

} // namespace BeyanGenelSayfasi
