#pragma once

#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;
class TFirebirdDatabaseDesigner;
class TMerkez;
class TTransaction;
class TVeritabani;

// The repairs of the "Bakım" tab that change or delete stored rows. Each asks for the administrator, takes a
// backup of the database beside it first and runs in one transaction of its own: it lands whole or not at all.

// The sentence the user types to delete a year: "Anladım, <yıl> Yılının Tamamen Silinmesini İstiyorum".
QString YilSilmeOnayCumlesi(int yil);

// Deletes every row of the year from each schema table with a YIL field (all firms), then the rows of the tables
// with a date field DONEM that lies in that year; in the caller's transaction. Years below 1900 delete nothing.
// The number of rows deleted.
int YilVerileriniSil(TVeritabani &vt, TTransaction &tr, const TFirebirdDatabaseDesigner &tasarim, int yil);

// Removes one trailing "." of FIRMA_KODU in each schema table with that field; the rows changed.
int FirmaKoduNoktasiDuzelt(TVeritabani &vt, TTransaction &tr, const TFirebirdDatabaseDesigner &tasarim);

// Moves the vouchers' creating and last editing user from kaynak to hedef; the rows changed.
int KullaniciKayitlariniBirlestir(TVeritabani &vt, TTransaction &tr, const QString &kaynak, const QString &hedef);

// Deletes the vouchers and their lines of the year dated before its first day; the rows deleted.
int HataliTarihliKayitlariTemizle(TVeritabani &vt, TTransaction &tr, int yil);

// The logged-in user is the administrator; otherwise the user is told and the answer is false.
bool BakimYetkisiVar();
// The backup beside the database before a repair; false when it could not be made (the user was told why).
bool BakimOncesiYedekAl();

// The button handlers with their questions.
void btnBakim_CalisilanYilveFirmalariSilClick(TMerkez *merkez);
void btnBakim_Kullanici_Kayitlarini_BirlestirClick(TMerkez *merkez);
void btnBakim_FirmaKodundakiNoktalariDuzeltClick(TMerkez *merkez);
void btnBakim_HataliTarihliKayitlariTemizleClick(TMerkez *merkez);

// The repairs of records taken over from the previous version, the account-code identifiers and the personnel
// clean-up run as operations of the main window (progress, cancel between firms or batches). The repair functions
// commit per firm or batch of rows, so a cancel or an error keeps what was converted; each can run again and
// changes nothing further, and the backup taken before it holds every row as it was.
// Asks the administrator, the question and takes the backup; false when the repair must not run.
bool OnarimOncesiOnayla(const QString &soru);

// The ledger-record check: opens the screen of its command; not built yet, it says so.
void btnBakim_MuhasebeKayitlariniKontrolEtClick(TMerkez *merkez);

// The buttons of these repairs and of the sealing key's export and import (shell/AnahtarAktarimi.h) on the tab;
// kapat closes the backstage menu before a repair starts.
void BakimDugmeleriniEkle(TMerkez *merkez, QWidget *sekme, QVBoxLayout *duzen, const std::function<void()> &kapat);
