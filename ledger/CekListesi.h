#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"
#include "records/kayitlar/Cek.h"

#include <QDate>
#include <QString>

#include <vector>

// The cheques and notes of the current firm and year as their voucher lines move them: received cheques (101),
// given cheques (103), notes receivable (121) and notes payable (321). Every line of those accounts is a movement
// whose kind its side and the voucher's counter account give; the movements of one number make one cheque or
// note, open while its debit and credit differ. Read-only: nothing here writes.

enum TCekEvrakTuru : quint8 { cetAlinanCek, cetVerilenCek, cetAlacakSenedi, cetBorcSenedi };

// The kinds as a set: bit 1 << TCekEvrakTuru.
using TCekEvrakTurleri = quint8;
constexpr TCekEvrakTurleri CekEvrakTuru(TCekEvrakTuru t)
{
    return TCekEvrakTurleri(1u << t);
}
constexpr TCekEvrakTurleri kTumCekler = CekEvrakTuru(cetAlinanCek) | CekEvrakTuru(cetVerilenCek);
constexpr TCekEvrakTurleri kTumSenetler = CekEvrakTuru(cetAlacakSenedi) | CekEvrakTuru(cetBorcSenedi);

// "Alınan Çek", "Verilen Çek", "Alacak Senedi", "Borç Senedi".
QString CekEvrakTuruAdi(TCekEvrakTuru Tur);
// The main account a kind is kept under ("101" ...).
QString CekEvrakHesabi(TCekEvrakTuru Tur);
// Received cheques and notes receivable: the firm holds them and collects them.
inline bool AlinanEvrak(TCekEvrakTuru Tur)
{
    return Tur == cetAlinanCek || Tur == cetAlacakSenedi;
}

// The movement a line of the kind's account makes: received or given on the side that brings it in (debit for what
// the firm receives, credit for what it gives); on the other side the counter account tells collection or payment
// through the till (100) or the bank (102), a return (received ones back to a customer's 12x account, given ones back
// from anywhere else) and an endorsement (received ones to anyone else).
TCekHareketTuru CekHareketTuruBul(TCekEvrakTuru Tur, bool Borc, const QString &KarsiHesap);
// The movement's text: the cheques' own texts ("A.Ç. Ciro"), for notes the same with "Senet" and "S.".
QString CekHareketMetni(TCekEvrakTuru Tur, TCekHareketTuru Hareket);

enum TCekDurumu : quint8 {
    cdPortfoyde,
    cdOdenecek,
    cdTahsilEdildi,
    cdCiroEdildi,
    cdIadeEdildi,
    cdOdendi,
    cdIadeAlindi,
    cdKapandi
};
// "Portföyde", "Ödenecek", "Tahsil Edildi", "Ciro Edildi", "İade Edildi", "Ödendi", "İade Alındı", "Kapandı".
QString CekDurumuAdi(TCekDurumu Durum);

// A movement as the lists show it: the line, and the kind of the cheque or note it moves.
struct TCekHareketSatiri : TCekHareketBilgisi
{
    TCekEvrakTuru Evrak = cetAlinanCek;
    QString HareketAdi() const { return CekHareketMetni(Evrak, HareketTuru); }
};

// One cheque or note: the first movement's date and partner, the amount it came in or went out with, the sums of
// its movements and what is still open (received: debit - credit; given: credit - debit).
struct TCekSatiri
{
    TCekEvrakTuru Tur = cetAlinanCek;
    QString CekNo;
    QDate Vade;
    TCekDurumu Durum = cdPortfoyde;
    QDate Tarih;
    QString FirmaAdi;
    QString TCKimlik;
    QString HesapKodu;
    Currency Tutar;
    Currency Borc;
    Currency Alacak;
    Currency Kalan;
    std::vector<TCekHareketSatiri> Hareketler;

    bool Acik() const { return Borc != Alacak; }
    QString TurAdi() const { return CekEvrakTuruAdi(Tur); }
    QString DurumAdi() const { return CekDurumuAdi(Durum); }
};

enum TCekDurumSuzgeci : quint8 { cdsTumu, cdsAciklar, cdsKapananlar };

struct TCekTakipSecenekleri
{
    TCekEvrakTurleri Turler = kTumCekler;
    TCekDurumSuzgeci Durum = cdsTumu;
    // the due dates (invalid or the zero date: no bound); a cheque without a due date passes only without bounds
    QDate VadeBaslangic;
    QDate VadeBitis;
};

// The cheques of the voucher lines, one kind's movements grouped apart from another's (a received cheque and a
// given one may share a number); the cheque's state from its balance and its last movement.
std::vector<TCekSatiri> CekleriOlustur(TCekEvrakTuru Tur, TCekHareketListesi &Hareketler);

// The cheques and notes of the kinds of the current firm and year by due date (those without one last), then kind
// and number, filtered by state and due date. False with a Turkish message for no firm, a reversed due range or a
// database fault, the rows left as they were.
bool CekListesiHazirla(const TCekTakipSecenekleri &Secenekler, std::vector<TCekSatiri> &Satirlar,
                       QString *Hata = nullptr);

class TCekListesiModeli : public TDegerListesiModeli<TCekSatiri>
{
public:
    enum TSutun {
        sVade,
        sTur,
        sCekNo,
        sDurum,
        sTarih,
        sFirmaAdi,
        sTCKimlik,
        sHesapKodu,
        sTutar,
        sBorc,
        sAlacak,
        sKalan,
        sSutunSayisi
    };

    // NoBasligi: the number's caption ("Çek No", "Çek/Senet No").
    TCekListesiModeli(const QString &NoBasligi, QObject *sahip = nullptr);
};

// The movements of one cheque or note.
class TCekHareketModeli : public TDegerListesiModeli<TCekHareketSatiri>
{
public:
    enum TSutun { sTarih, sFisNo, sYevNo, sHareket, sHesapKodu, sFirmaAdi, sAciklama, sBorc, sAlacak, sSutunSayisi };

    explicit TCekHareketModeli(QObject *sahip = nullptr);
};
