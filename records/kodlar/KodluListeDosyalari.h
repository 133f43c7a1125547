#pragma once

#include "records/kodlar/KodTablosu.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

// The coded lists of the firm screens read from the resources folder, the province list, family relations,
// legal-form search, account code changes of the operating book, the posting accounts of a tax code, the
// social-security e-declaration credentials of the current workplace, and data-folder definitions.

// ---- Resources folder ----

// The folder "Kaynaklar" of the program's data folder, without a trailing "/", unless start-up or a test set
// another one.
QString KaynaklarKlasoru();
void KaynaklarKlasoruAta(const QString &klasor);

// ---- Coded list files: lines "code" TAB "name" ----

// Nothing without a list. Reads the file (TDosyaHatasi when it cannot), then fills the list anew: an empty entry
// with code 0, one entry per line of at least two tab-separated parts (name as text, the first part read
// leniently as the code), sorted by text. Parts are trimmed and empty parts dropped.
void KodluListeDosyasiYukle(TKodluListe *liste, const QString &dosyaAdi);
// The same lines as the items of an image combo (value = code, description = name, no image) after a first
// item with value 0 and an empty description; the combo sorts them.
void KodluListeKolonaYukle(TResimliKomboOgeleri *ogeler, const QString &dosyaAdi);

// The files of the resources folder.
void TicaretOdalariniYukle(TKodluListe &liste);
void SanayiOdalariniYukle(TKodluListe &liste);
void EsnafOdalariniYukle(TKodluListe &liste);
void HukukiYapilariYukle(TKodluListe &liste);
void AdresNitelikleriniYukle(TKodluListe &liste);
void TicaretSicilMemurluklariniYukle(TKodluListe &liste);
void TicaretSicilKolonuDoldur(TResimliKomboOgeleri &ogeler);
void ElektrikKurumlariniYukle(TKodluListe &liste);
void DogalGazKurumlariniYukle(TKodluListe &liste);

// Index of the first entry with the code; -1 when none.
qsizetype ListedeKodBul(const TKodluListe &liste, qint32 kod);
// Index of the first entry whose Turkish capitals begin with the text in Turkish capitals, trimmed, after the
// abbreviations LTD, L.T.D., L.T.D and LTD. became "LİMİTED" and AŞ, A.Ş and AŞ. "ANONİM"; with n > 0 only the
// first n characters of the text count. -1 when none.
qsizetype SirketTuruBul(const QStringList &liste, const QString &metin, int n);

// ---- Province list ----

// The one province list of the program, one entry a line of "IlIlceler.Lst" of the resources folder.
QStringList &IlIlceListesi();
// Empties the list and loads the file when it exists.
void IlIlceListesiniYukle();

// 0 "Anne", 1 "Baba", 2 "Eş", 3 "Çocuk"; other kinds leave the text unchanged.
void YakinlikAdi(int tur, QString &metin);

// ---- Accounts ----

// The charts of accounts live above this layer and fill KodlarServisleri()'s MuhasebeHesabiEkleKancasi and
// IsletmeHesabiKopyalaKancasi at start-up. MuhasebeHesabiEkle saves a new ledger account of the current firm.
// IsletmeHesabiKopyala refreshes the shared operating-book chart, looks the old code up in the current firm's
// chart and saves a copy of that account, every property but the code taken over, under the new code; false when
// the old account is missing or the copy cannot be saved.

// The save result of the new ledger account; false while no chart is installed.
bool MuhasebeHesabiEkle(const QString &kod, const QString &ad);
// Moves an operating-book account of the current firm and year to a new code: the account is copied under the new
// code, the voucher lines move to it, the old account is deleted. False, with nothing changed, when the copy
// fails (or no chart is installed).
bool IslHesapKoduDegistir(const QString &eskiKod, const QString &yeniKod);

// ---- Posting accounts of a tax code ----

// Element i holds the account of older field i + 2 of PEL_VERGI_ENTEGRE_TANIM: ENTEGRE1 to ENTEGRE8 (0-7),
// ENTEGRE_KASA (8), GECIKME_ZAMMI (9), KKE_GIDER (10), KKE_GIDER_ALACAK (11), ENTEGRE9 (12).
struct TVergiEntegreKodlari
{
    std::array<QString, 13> EntegreKodu;
};

// The tax code is stored in five characters, so both the save and the look-up use the trimmed code cut to five:
// what was saved is found again. A year of -1 means the working year, an empty firm code the current firm.
// Database errors reach the caller.
void VergiEntegreKodlariniKaydet(const QString &vergiKodu, const TVergiEntegreKodlari &kodlar, qint32 yil = -1,
                                 const QString &firmaKodu = QString());
// All 13 emptied, then filled from the row when there is one.
void VergiEntegreKodlariniOku(const QString &vergiKodu, qint32 yil, const QString &firmaKodu,
                              TVergiEntegreKodlari &kodlar);

// ---- Social-security e-declaration credentials ----

struct TSgkSifreleri
{
    QString KullaniciAdi;
    QString KullaniciKodu;
    QString SistemSifresi;
    QString IsyeriSifresi;
    bool operator==(const TSgkSifreleri &) const = default;
};

// Of the current branch (Firma.SubeKodu, when it is neither empty nor "MERKEZ") from its branch row, else of the
// firm row, both of the current firm and year. A branch without a row, or a firm without a row, leaves the record
// as it was.
void SubeIsyeriBilgileriniOku(TSgkSifreleri &sifreler);

// ---- Data-folder definitions ----

struct TKlasorOzellikleri
{
    QString Ip;
    QString BilgisayarAdi;
    QString Yol;
    // 0 local path, 1 server given by its IP address, 2 server given by its name.
    quint8 BaglantiTuru = 0;
    bool operator==(const TKlasorOzellikleri &) const = default;
};

// "server:path": a server part with exactly three dots is an IP address, any other a computer name. No ":", or
// one at position 1 or 2 (a drive letter such as "C:"), makes the whole text a local path.
void VeriKlasoruTanimiAyristir(const QString &tanim, TKlasorOzellikleri &ozellikler);
