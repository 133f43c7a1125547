#pragma once

#include "authority/GibSorgusu.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>

class QIODevice;
class THttpIstemcisi;

// The internet tax office session: the token a captcha login hands out, the HTTP client of the session's commands
// and the credentials of the last login, kept in memory only so that an expired session can be renewed. The
// credentials are sent, never shown, logged or stored. Everything runs on the user-interface thread.

// The general settings of the service host (a base address, https in production) and of the browser user agent.
inline constexpr const char *kGibSunucuAdresiAyari = "ayrGibSunucuAdresi";
inline constexpr const char *kGibVarsayilanSunucuAdresi = "https://intvrg.gib.gov.tr";
inline constexpr const char *kGibKullaniciAraciAyari = "ayrGibKullaniciAraci";
QString GibSunucuAdresi();
QByteArray GibKullaniciAraci();
// A client for one call: the settings' user agent, "utf-8", the time-outs of the settings. The caller owns it.
std::unique_ptr<THttpIstemcisi> GibHttpIstemcisi();
// What the desktop's browser is handed to open the main page of a session: a one-time page in a private
// temporary folder (the user's alone, removed when the program ends) that posts the token as a form field to the
// main page, so the token stays out of every address and the browser's history. Empty when it cannot be written.
QUrl GibTarayiciGirisSayfasi(const QString &AnaSayfaAdresi, const QString &Token);

struct TGibSonOturumBilgisi
{
    QString KullaniciAdi;
    QString Parola;
    QString Sifre;
    QString FirmaADi;
    QString IslemAciklamasi;
    QString Token;
};

struct TPaketOlusturmaSonucu
{
    bool Basarili = false;
    QString PaketAdi;
    QString TCKN;
    QString SubeKodu;
    int SubeNo = 0;
    int Dilim = 0;
    // Why no packet was made.
    QString Mesaj;
};

// PaketDurumu: 0 no packet id came back; 1 a packet id, but no check answer with data (check failed or not
// asked); 3 a packet id and a check answer with data.
struct TGibPaketGonderimSonucu
{
    bool Basarili = false;
    QString PaketOId;
    QString Mesaj;
    QString MesajKodu;
    int PaketDurumu = 0;
    QString PaketAdi;
    QString PaketYuklemeZamani;
};

struct TGibPaketKontrolSonucu
{
    bool Basarili = false;
    QString PaketOId;
    QString Mesaj;
    QString MesajKodu;
    QString PaketYuklemeZamani;
    QString PaketAdi;
    // The answer was a JSON object with a "data" object.
    bool VeriVar = false;
};

struct TGibPaketBilgisi
{
    QString PaketAdi;
    int Durum = 0;
    int GonderenOid = 0;
    QString PaketOID;
    QString TranId;
    QString YuklemeZamani;
};
using TGibPaketListesi = QList<TGibPaketBilgisi>;

struct TGibBeyannameAraSonucu
{
    QString VergiNo;
    QString BeyannameKodu;
    QString BeyanOID;
    QString TahakkukOID;
    QString BeyannameTuru;
    QString Donem;
    int Durum = 0;
    bool IhbarKesildi = false;
    bool MesajVar = false;
    bool Onaylanabilir = false;
    QString Unvan;
    QString VergiDairesiKodu;
    quint16 DonemBaslangicAy = 0;
    quint16 DonemBaslangicYil = 0;
    quint16 DonemBitisAy = 0;
    quint16 DonemBitisYil = 0;
    quint16 BeyanGonderimYili = 0;
    quint16 BeyanGonderimAyi = 0;
    quint16 SubeNo = 0;
    bool Eslesti = false;
};
using TGibBeyannameSonuclari = QList<TGibBeyannameAraSonucu>;

struct TGibBeyanOnaySonucu
{
    bool Basarili = false;
    QString TahakkukOID;
    QString Mesaj;
};

struct TGibBeyanIptalSonucu
{
    bool Basarili = false;
    QString Mesaj;
};

struct TGibMesajGoruntulemeSonucu
{
    bool Basarili = false;
    QString Mesaj;
};

class TGib
{
public:
    TGib();
    ~TGib();
    TGib(const TGib &) = delete;
    TGib &operator=(const TGib &) = delete;

    std::unique_ptr<THttpIstemcisi> fHTTP;
    QString fToken;
    TGibSonOturumBilgisi fSonOturumBilgisi;
    bool fBaglandi = false;
    // The service host, read from the settings at construction; without a trailing slash.
    QString fSunucu;

    // Through the captcha dialog; true when a token came back.
    bool Baglan(const QString &KullaniciAdi, const QString &Parola, const QString &Sifre, const QString &FirmaAdi,
                const QString &IslemAciklamasi);
    // With the credentials of the firm's row (or, with MuhasebeciSifresi, of its accountant's firm) for the year;
    // false without a dialog when no name is found.
    bool Baglan(const QString &FirmaKodu, int Yil, bool MuhasebeciSifresi, const QString &IslemAciklamasi);
    bool SonOturumaBaglan();
    bool GuvenliCikis();
    static QString IDOlustur(int KarakterSayisi);

    // The full address of a path below the host ("/intvrg_server/...").
    QString Adres(const QString &Yol) const;

    // The caller frees the query.
    TGibSorgusu *SorguOlustur();

    TPaketOlusturmaSonucu PaketOlustur(int BeyanID, const QString &VdKodu, const QString &TCKN);
    TGibPaketGonderimSonucu PaketGonder(const QString &FirmaKodu, int Yil, const QString &DosyaAdi,
                                        bool OtomatikKontrol);
    TGibPaketKontrolSonucu PaketKontrol(const QString &PaketOID);
    bool PaketListesi(TGibPaketListesi &PaketListesi, const QDate &YuklemeBaslangicTarihi,
                      const QDate &YuklemeBitisTarihi);

    bool BeyannameAra(TGibBeyannameSonuclari &BeyannameSonuclari, const QString &BeyanKodu, const QString &TCKN,
                      quint16 DonemBaslangicAy, quint16 DonemBaslangicYil, quint16 DonemBitisAy, quint16 DonemBitisYil,
                      const QDate &YuklemeBaslangicTarihi, const QDate &YuklemeBitisTarihi,
                      bool BitisDonemineGoreFiltrele);
    bool PaketIcerigi(TGibBeyannameSonuclari &BeyannameSonuclari, const QString &PaketOID);
    TGibBeyanOnaySonucu BeyanOnayla(const QString &BeyanOID, const QString &BeyanKodu);
    TGibBeyanIptalSonucu BeyanIptal(const QString &BeyanOID);
    TGibMesajGoruntulemeSonucu MesajGoruntule(const QString &BeyanOID);
    // The PDF into the stream, left at position 0. False, the stream emptied, when the answer is no PDF; a
    // transport failure raises THttpHatasi.
    bool BeyanIndir(const QString &BeyanOID, QIODevice *Stream);
    bool TahakkukIndir(const QString &TahakkukOID, const QString &BeyanOID, QIODevice *Stream);

private:
    bool belgeIndir(const QString &adres, QIODevice *akis);
    // A command of the service sent with the session's token and its parameters (jp): the answer's JSON, or none
    // with Mesaj set (Hata when the service does not answer; the unexpected-answer message for no JSON object).
    // With Hata empty a failed transport raises THttpHatasi, the address's query left out of its text.
    std::unique_ptr<nlohmann::ordered_json> komut(const QString &Komut, const QString &CagriNo,
                                                  const nlohmann::ordered_json &Jp, const QString &Hata,
                                                  QString &Mesaj);
};

// The upload of a packet file made for it: a failed transport (an error status, a cut or refused connection, the
// time-out) is a failed upload with its reason in Mesaj, not an exception, and the file is removed whatever way
// the upload ends. The session stays as PaketGonder leaves it; logging out is the caller's.
TGibPaketGonderimSonucu PaketDosyasiniGonder(TGib &Gib, const QString &FirmaKodu, int Yil, const QString &DosyaAdi,
                                             bool OtomatikKontrol);

// Stores a downloaded PDF among the firm's documents (GNL_DOSYALAR), replacing one stored before under the same
// GUID, type and kind. Nothing for the null GUID. Database errors reach the caller.
void GibBelgesiniDosyalaraKaydet(const QString &DosyaTuru, quint8 Tip, QIODevice *Stream, const QString &BeyanKodu,
                                 const QUuid &BeyanGUID, const QString &FirmaKodu, const QString &Unvan,
                                 const QString &VKN, const QString &TCKN, quint16 DonemBaslangicAy,
                                 quint16 DonemBaslangicYil, quint16 DonemBitisAy, quint16 DonemBitisYil, quint16 Dilim,
                                 quint16 GonderimYili, quint16 GonderimAyi);
