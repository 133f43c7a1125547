#pragma once

#include "database/ReferansSorgulari.h" // VxHesapPlaniHesapBilgisi, VxKimlikNoBilgisi
#include "framework/vxLookup.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// Filter lookups with the accounting rules: an account of the current firm's chart, and a client by its Turkish
// identity or tax number. The lists and the account, client and card services come through the hooks below,
// which the reference data and the main window fill; a hook that is not set is skipped.

enum THesapPlaniSecimTuru : quint8 { hpstMuavin, hpstKebir, hpstGrup, hpstTumu, hpstYeni };
enum TFilterHesapKoduDefterTuru : quint8 { fhdfOtomatik, fhdfMuhasebe, fhdfIsletme, fhdfOzel };

using TOnValidateBasladi = std::function<void(QVariant &ADisplayValue, QString &AErrorText, bool &AError)>;

class TvxFilterHesapKodu;
class TvxFilterHesapKoduProperties;
class TvxFilterKimlikNo;
class TvxFilterKimlikNoProperties;

// ---- Hooks ----
// The account and identity services of the look-ups are FrameworkServisleri()'s (framework/Servisler.h).

// The books of the selected firm: 0 none yet, 1 general ledger, 2 single-entry book.
extern quint8 CalisilanDefterTuru;
// Every living account-code lookup's properties (not owned).
QList<TvxFilterHesapKoduProperties *> &HesapKoduOzellikListesi();
// A firm was selected: every account-code lookup prepares the chart of those books.
void CalisilanDefterTurunuDegistir(quint8 DefterTuru);

// The tag of the button that offers creating a missing account or client.
constexpr int HesapAcmaDugmesiTag = 112233;

// ---- Account codes ----

class TvxFilterHesapKoduProperties : public TvxFilterLookupProperties
{
    Q_OBJECT
public:
    explicit TvxFilterHesapKoduProperties(QObject *parent = nullptr);
    ~TvxFilterHesapKoduProperties() override;

    THesapPlaniSecimTuru HesapSecimTuru = hpstMuavin;
    bool Uyari_Bulunamadi = false;
    bool Uyari_HesapTuru = true;
    TOnValidateBasladi OnValidateBasladi;
    // Empty: the current firm; -1: the current year.
    QString FirmaKodu;
    int Yil = -1;
    TFilterHesapKoduDefterTuru DefterTuru() const { return fDefterTuru; }
    void setDefterTuru(TFilterHesapKoduDefterTuru tur);
    // Set by the last validation: the identity or tax number typed behind the code, and the client's title
    // proposed as the new account's name.
    QString IlgiliTCVergiNo;
    QString YeniHesapAdi;
    // Whether the "Düzenle / Ekle" button is there; writing removes it and, for true, adds one.
    bool HesapAcmaOtomatik() const;
    void setHesapAcmaOtomatik(bool deger);

    // Points the list at the chart of the books in force.
    void CalisilanDefterTuruDegisti();

    void ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                              TvxLookupComboBox *AEdit) override;
    void Assign(const TcxLookupComboBoxProperties &kaynak) override;

private:
    TFilterHesapKoduDefterTuru fDefterTuru = fhdfOtomatik;
};

class TvxFilterHesapKodu : public TvxFilterLookup
{
    Q_OBJECT
public:
    explicit TvxFilterHesapKodu(QWidget *parent = nullptr);
    TvxFilterHesapKoduProperties *Properties() const;

    // The clipboard's text cleaned as an account code, in place of the selection.
    void Yapistir();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void DoButtonClick(int indeks) override;
    void DoEditValueChanged() override;
};

// ---- Identity and tax numbers ----

class TvxFilterKimlikNoProperties : public TvxFilterLookupProperties
{
    Q_OBJECT
public:
    explicit TvxFilterKimlikNoProperties(QObject *parent = nullptr);

    bool Uyari_Bulunamadi = false;
    TOnValidateBasladi OnValidateBasladi;
    bool HesapAcmaOtomatik() const;
    void setHesapAcmaOtomatik(bool deger);

    void ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                              TvxLookupComboBox *AEdit) override;
    void Assign(const TcxLookupComboBoxProperties &kaynak) override;
};

// Typed as digits only for a number; a search by title may hold blanks and the wildcards.
class TvxFilterKimlikNo : public TvxFilterLookup
{
    Q_OBJECT
public:
    explicit TvxFilterKimlikNo(QWidget *parent = nullptr);
    TvxFilterKimlikNoProperties *Properties() const;

    // Whether a typed character (after the case rule) may go into the editing text.
    static bool KarakterKabul(const QString &metin, QChar tus);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void DoButtonClick(int indeks) override;
};
