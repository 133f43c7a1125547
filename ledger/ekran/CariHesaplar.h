#pragma once

// The current accounts of the working firm and year (PEL_CARILER): their detail pop-up and pick list.

#include "framework/UsteAcilanForm.h"
#include "ledger/CariHesaplarMotoru.h"

#include <QString>
#include <QVariant>

class QPushButton;
class TvxTextEdit;

// The detail pop-up of one current account, saved through vbDetay in the working firm and year.
class TCariHesapDetay_Sanal : public TUsteAcilanGirisFormu
{
    Q_OBJECT
public:
    explicit TCariHesapDetay_Sanal(QWidget *ebeveyn = nullptr);

    // The number a new record starts with.
    QString AcilacakTCKimlikNo;

    TvxTextEdit *aVergiTCNo = nullptr;
    TvxTextEdit *aUnvani = nullptr;
    TvxTextEdit *aAdi = nullptr;
    TvxTextEdit *aSoyadi = nullptr;
    TvxTextEdit *aVergiDairesi = nullptr;
    TvxTextEdit *aMahalle = nullptr;
    TvxTextEdit *aCaddeSokak = nullptr;
    TvxTextEdit *aKapiNo = nullptr;
    TvxTextEdit *aIlce = nullptr;
    TvxTextEdit *aIl = nullptr;
    TvxTextEdit *aPostaKodu = nullptr;
    TvxTextEdit *aTelefon = nullptr;
    TvxTextEdit *aGsm = nullptr;
    TvxTextEdit *aEPosta = nullptr;

    // Opens in new-record mode with AcilacakTCKimlikNo prefilled; true when saved.
    bool YeniKayit();
    // Opens on the account of that ID; true when saved.
    bool KayitDuzenle(int ID);

private:
    // Checks the number and its uniqueness in the firm and year; stamps the firm and year on the record.
    void kayitBasladi(bool &Onay);
};

// Opens the pop-up on the current account with the given ID; true when saved.
bool CariHesapDuzenle(int ID);
// Opens the pop-up in new-record mode with the identity or tax number prefilled; true when saved.
bool CariHesapEkle(const QString &KimlikNo);
// The working firm's account of that number for editing, or a new one with the number when there is none.
bool CariKartiniAc(const QString &KimlikNo);

// The chosen row of the pick list.
struct TCariHesapSecimi
{
    int ID = -1;
    QString KimlikNo;
    QString Unvani;
};

// The current accounts of the working firm and year to pick from, found by part of the title or the number. In
// edit mode the list also adds and edits accounts and "Seç" opens the focused one.
class TCariHesapListesi_Sanal : public TUsteAcilanSecimFormu
{
    Q_OBJECT
public:
    explicit TCariHesapListesi_Sanal(QWidget *ebeveyn = nullptr);

    QPushButton *btnYeni = nullptr;
    QPushButton *btnDuzenle = nullptr;
    TCariHesapSecimi Secilen;

    // Fills the list, puts Aranan into the search and shows it; true when a row was chosen (not in edit mode).
    bool Goster(const QString &Aranan, bool DuzenlemeModu);
    // Reads the accounts again, the focus kept on the account of that ID when it is still there.
    void Doldur(int OdakID = -1);
    // The rows the search leaves visible.
    int GorunenSatirSayisi() const;

protected:
    void AramaDegisti() override;
    void KayitGerceklestir() override;

private:
    int odakID() const;
    void duzenle();
    void yeni();

    bool fDuzenlemeModu = false;
};

// The pick list over the work area: true when an account was chosen; its row in Secilen.
bool CariHesapSec(const QString &Aranan, TCariHesapSecimi &Secilen);
// The pick list in edit mode (the "Cari Hesaplar" command).
void CariHesaplariDuzenle();

// Registers the screens by name with the navigator.
void CariEkranlariniKaydet();
