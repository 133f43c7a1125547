#pragma once

// The printed social-security documents: the monthly premium and service document, the missing-days notification,
// the labour-force chart, the workplace notification, the identity notification and the unpaid-leave chart. Each
// reads the working month's payroll or the firm's records and prints through its report design; none stores
// anything. What they hand the designs is built by payroll/SgkBelgeVerileri.h.

#include "framework/PelorinForm.h"
#include "payroll/SgkBelgeVerileri.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

namespace Rapor {
class TListeVeriSeti;
}

namespace Bordro {
class TPersonelBordro;
}

// Registers the six screens by name for the navigator.
void SgkBelgeEkranlariniKaydet();

// "AYLIK PRİM VE HİZMET BELGESİ".
class TSgkAylikPrimHizmetBelgesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkAylikPrimHizmetBelgesi(QWidget *parent = nullptr);
    ~TSgkAylikPrimHizmetBelgesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *sMahiyeti = nullptr;
    QComboBox *sBelgeTuru = nullptr;
    Rapor::TListeVeriSeti *tbAylikHizmet = nullptr;
    Rapor::TListeVeriSeti *tbAylikHizmetDevam = nullptr;

    // Reads the month and rebuilds the document list; true when the read worked and the list is not empty.
    bool BelgeleriHazirla();
    void Yazdir();
    void RaporuHazirla();
    // For the tests: whether a read runs.
    bool Hesaplandi() const { return fHesaplandi; }

private:
    std::unique_ptr<Bordro::TPersonelBordro> fBordro;
    Bordro::TDonemBilgisi *fDonem = nullptr;
    TSSKBilgileri fSSK;
    bool fHesaplandi = false, fBasladi = false;
    int fBelgeMahiyeti = 0;
};

// "EKSİK GÜN BİLDİRİMİ".
class TSGKEksikGun : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSGKEksikGun(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    // The footer: the sum of the listed days.
    QLabel *lblToplam = nullptr;
    QStandardItemModel *dsEksikGun = nullptr;
    Rapor::TListeVeriSeti *tbEksikGun = nullptr;

    void Hazirla();
    void Yazdir();
    void RaporuHazirla();
    void ListeyiTemizle();
    const Bordro::TBelgeTablosu &Satirlar() const { return fSatirlar; }

private:
    Bordro::TBelgeTablosu fSatirlar;
};

// "İŞKUR - İŞGÜCÜ ÇİZELGESİ".
class TSgkIskurIsgucu : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkIskurIsgucu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QCheckBox *Isaret1 = nullptr;
    QLineEdit *aAnket_a1 = nullptr, *aAnket_a2 = nullptr, *aAnket_a3 = nullptr, *aAnket_a4 = nullptr,
              *aAnket_a5 = nullptr;
    QCheckBox *aAnket_bEvet = nullptr, *aAnket_bHayir = nullptr, *aAnket_cEvet = nullptr, *aAnket_cHayir = nullptr,
              *aAnket_dAzalacak = nullptr, *aAnket_dDegismeyecek = nullptr, *aAnket_dArtacak = nullptr,
              *aAnket_eEvet = nullptr, *aAnket_eHayir = nullptr;
    QDoubleSpinBox *aKismiNormal = nullptr, *aKismiOzurlu = nullptr, *aKismiHukumlu = nullptr, *aKismiTeror = nullptr,
                   *aYeraltiErkek = nullptr, *aYeraltiKadin = nullptr, *aYeraltiToplam = nullptr;

    // Every editor cleared and every survey box unticked.
    void Yeni();
    void Yazdir();
    void RaporuHazirla();

private:
    bool fTemizleniyor = false;
};

// "İŞYERİ BİLDİRGESİ".
class TSgkIsyeriBildirgesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkIsyeriBildirgesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Sekil = nullptr, *TescilNedeni = nullptr, *Nitelik = nullptr, *Mahiyet = nullptr, *Sektor = nullptr,
              *Cinsiyeti = nullptr, *MuhUyruk = nullptr, *MuhCinsiyet = nullptr;
    QLineEdit *IhaleAdi = nullptr, *IhaleAdresi = nullptr, *GazTarihi = nullptr, *GazNo = nullptr, *GazSayfa = nullptr,
              *MuhBaba = nullptr, *MuhAnne = nullptr, *MuhDogumYeri = nullptr, *MuhDogumTarihi = nullptr,
              *MuhGorevTarihi = nullptr, *MuhIkametgah = nullptr, *MuhUnvan = nullptr;
    QSpinBox *IsciSayisi = nullptr;

    void Yeni();
    void Yazdir();
    void RaporuHazirla();
    Bordro::TIsyeriBildirgesiSecimleri Secimler() const;
};

// "ÇALIŞANLARA AİT KİMLİK BİLDİRME BELGESİ".
class TSgkKimlikBildirmeBelgesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkKimlikBildirmeBelgesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QCheckBox *aTumPersoneller = nullptr;
    QComboBox *aPozisyon = nullptr;
    QLineEdit *aDuzenleyenSoyadiAdi = nullptr, *aDuzenleyenBabaAdi = nullptr, *aDuzenleyenDogumYeri = nullptr,
              *aDuzenleyenUyrugu = nullptr, *aDuzenleyenTelefonNo = nullptr, *aDuzenleyenDogumTarihi = nullptr;
    QPlainTextEdit *aDuzenleyenAdresi = nullptr;
    Rapor::TListeVeriSeti *tbPersonel = nullptr;

    // The compiler's boxes from the firm's owner record.
    void DuzenleyeniDoldur();
    // False, after its message, when no employee is selected or the selected one is not in the month.
    bool KimlikTablosunuHazirla();
    void Yazdir();
    const Bordro::TBelgeTablosu &Tablo() const { return fTablo; }

private:
    Bordro::TBelgeTablosu fTablo;
};

// "ÜCRETSİZ İZİN ÇİZELGESİ".
class TSgkUcretsizIzinCizelgesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkUcretsizIzinCizelgesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QLabel *lblToplam = nullptr;
    QStandardItemModel *dsUcretsizIzin = nullptr;
    Rapor::TListeVeriSeti *tbUcretsizIzin = nullptr;

    void Hazirla();
    void Yazdir();
    void RaporuHazirla();
    void IzinListesiniTemizle();
    // The footer: the sum of the listed days.
    int ToplamGun() const;
    const Bordro::TBelgeTablosu &Satirlar() const { return fSatirlar; }

private:
    Bordro::TBelgeTablosu fSatirlar;
};
