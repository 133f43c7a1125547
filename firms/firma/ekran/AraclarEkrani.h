#pragma once

// The screen side of the tools facade (firms/firma/Araclar.h): the fillers of the currency and period combos and
// grid columns, the rights check of a password edit and the validation messages over editors. They live above
// the facade so that the firm library holds no widgets.

#include <QDate>

class QComboBox;
class QLineEdit;
class QString;
class QWidget;
class TResimliKomboKolonu;
class TvxDateEdit;
class TvxImageComboBox;

// ---- Pick lists and rights ----

// The pictures come from the shared currency image list (FirmaServisleri().DovizResimleri), by currency number.
// Unbound, or short of a number, the items carry their image index and draw no picture.
// The currencies 0-19 in an image combo box or a grid column: description the code, image the number, value the
// number (Doviz...) or the code (DovizKodu...); with tanimsizEkle first "Tanımsız" (value -1, no image). The
// items are replaced in one step; the box keeps its value when an item still carries it.
void DovizComboDoldur(TvxImageComboBox *liste, bool tanimsizEkle);
void DovizKoduComboDoldur(TvxImageComboBox *liste, bool tanimsizEkle);
void DovizKolonuDoldur(TResimliKomboKolonu *kolon, bool tanimsizEkle);
void DovizKoduKolonuDoldur(TResimliKomboKolonu *kolon, bool tanimsizEkle);
// Twelve months (values 1-12) or four quarters (values 1, 4, 7, 10). The items are replaced with the box's
// signals held; then the box announces its value once, which it keeps when an item still carries it.
void DonemComboDoldur(TvxImageComboBox *liste, bool ucAylik);
// The period dates of the chosen items of a period-kind combo (item 0 monthly, 1 quarterly) and of a period combo
// filled as above; a missing combo or no choice gives two empty dates.
void DonemTarihleriAl(const QComboBox *donemTuru, const QComboBox *donem, QDate &baslangic, QDate &bitis);
// Refused: "Bu işlemi gerçekleştirmek için gerekli yetkiniz yok." under "GÜVENLİK". Allowed: the password edit
// switches between hidden and plain text.
void YetkiKontrol(QLineEdit *parolaEditi, bool yetkili);
// DonemKilitliMi (Araclar.h) for the date being edited in a date editor.
bool TarihAlaniKilitliMi(const TvxDateEdit *editor, bool uyar);

// ---- Validation messages ----

// A pass keeps one run flag: the first failure clears it, so only that one is shown, its editor's tab page
// brought forward and the editor focused.
void HataMesajiVeOdak(QWidget *editor, const QString &mesaj, const QString &baslik, bool goster, bool &calistir);
// Kind 0 "Lütfen "<caption>" bölümünü doldurunuz." under "EKSİK BİLGİ !"; kind 1 ""<caption>" alanı geçersiz değer
// içermektedir. Lütfen düzeltiniz." under "GEÇERSİZ DEĞER !". The caption is the editor's layout label.
void AlanDegeriKontrol(QWidget *editor, int tur, bool &calistir, bool goster);
void ZorunluAlanKontrol(QWidget *editor, bool &calistir, bool goster);
// The required-field message with the given caption; always true.
bool BosAlanUyarisi(const QString &baslik, QWidget *editor, bool &calistir);
// When the condition holds: clears the result flag, shows the message under "KAYIT YAPILAMADI !" and focuses the
// editor.
void KayitYapilamadiUyarisi(bool kosul, const QString &mesaj, QWidget *editor, bool &sonuc);
