#pragma once

#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "common/GelismisAciklama.h"
#include "records/kayitlar/YevmiyeKoleksiyon.h"

#include <QDate>
#include <QString>
#include <memory>

enum TCekHareketTuru : quint8 {
    chTanimsiz,
    chAlinanCek,
    chAlinanCekKasaTahsil,
    chAlinanCekBankaTahsil,
    chAlinanCekIade,
    chAlinanCekCiro,
    chVerilenCek,
    chVerilenCekBankaOdeme,
    chVerilenCekKasaOdeme,
    chVerilenCekIade
};

// The text of a movement kind by its low 7 bits ("Alınan Çek", "V.Ç. İade" ...); chTanimsiz and unknown values
// leave the text as it is.
void CekHareketTuruAdi(int tur, QString &metin);

// The cheque number, due date and remaining text of a description; a due date without a year takes the current
// working year.
void CekAciklamasiAyristir(const QString &metin, TCekAciklamasi &cek);

// One ledger line that moves a cheque.
class TCekHareketBilgisi
{
public:
    void Assign(const TCekHareketBilgisi &kaynak) { *this = kaynak; }

    QDate Tarih = SifirTarih();
    QString TCKimlik, FirmaAdi;
    TCekHareketTuru HareketTuru = chTanimsiz;
    QString CekNo;
    QDate Vade = SifirTarih();
    Currency Borc, Alacak;
    double FisNo = 0;
    double YevNo = 0;
    QString Aciklama, HesapKodu;
};

class TCekHareketListesi;

// One cheque with its movements; it is open while its debit and credit differ.
class TCekBilgisi
{
public:
    TCekBilgisi();
    ~TCekBilgisi();
    void Assign(const TCekBilgisi &kaynak);

    QString CekNo;
    QDate Vade = SifirTarih();
    Currency Borc, Alacak;
    TCekHareketListesi &Hareketler() { return *fHareketler; }
    const TCekHareketListesi &Hareketler() const { return *fHareketler; }

private:
    std::unique_ptr<TCekHareketListesi> fHareketler;
};

class TCekBilgileri : public TSahipliKoleksiyon<TCekBilgisi>
{
};

// The movements, and the cheques they make up once CekleriHazirla has run.
class TCekHareketListesi : public TSahipliKoleksiyon<TCekHareketBilgisi>
{
public:
    TCekBilgileri &Cekler() { return fCekler; }
    const TCekBilgileri &Cekler() const { return fCekler; }
    // Rebuilds the cheques: movements of one number (the empty number too) make one cheque, the first due date
    // met is the cheque's, debits and credits are summed and each movement is copied under its cheque.
    void CekleriHazirla();

private:
    TCekBilgileri fCekler;
};
