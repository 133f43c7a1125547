#pragma once

#include "authority/NoterSoap.h"

#include <QString>

struct TTCKimlikBilgisi;

// The notary routines over the union's services: the advisor's login that hands out a ticket, ledger lists
// created and deleted, the taxpayer register query, and the identity query of the firm, branch, current-account
// and personnel forms. They use the process's clients (NoterIstemcileri) and the shared credentials that
// OrtakParametreleriOku loads.

// The advisor's shared credentials, in plain once loaded; empty until then.
struct TOrtakParametreler
{
    QString ENoterKimlik, ENoterSifre, ENoterKullaniciAdi, ENoterKullaniciSoyadi;
    QString EBeyanKullanici, EBeyanParola, EBeyanSifre;
};
TOrtakParametreler &OrtakParametreler();

// Loads the first row of the shared credentials (GNL_ORTAK_PAROLALAR); sealed values are opened. With no row
// the values are kept.
void OrtakParametreleriOku();

// 1 (TCKN) when the stored identity number, trimmed, is longer than 10 characters, else 2 (VKN).
int KDSKimlikNoTipi();
int DBBSKimlikNoTipi();
int ENoterKimlikNoTipi();
// A Zaman of the current local time.
TSoapKayit KDSZamani();
TSoapKayit DBBSZamani();
TSoapKayit IstemciZamani();

// The ticket of the advisor's login, or -1 when the call fails (no exception).
qint64 NoterKimlikDogrula();
// With ticket -1 a login first ("Kimlik Doğrulaması Başarısız" and -1 when it fails). The new list's number;
// a service error raises TSoapHatasi.
qint64 DefterListesiOlustur(qint64 Bilet);
// Deletes a ledger list at the union: true when it answers 501. A service error raises TSoapHatasi.
bool DefterBelgeServisiCagir(qint64 DefterListeNo, qint64 Bilet);
// The register's record of a tax or identity number; an invalid record when the login fails.
TSoapKayit GibBilgiServisiSorgula(const QString &Numara, qint64 Bilet);

// The one-time document number: -1 with the message "Kimlik Doğrulama Başarısız: …" on a service error.
qint64 ENoterBelgeNoAl();
// The same; any error at all gives -1.
qint64 ENoterBelgeNoAlGuvenli();
// The register's answer, or an invalid record on any error; with MesajGoster a number the register does not know
// is told.
TSoapKayit MukellefMerkezBilgiSorgula(const QString &Numara, bool MesajGoster, qint64 BelgeNo);
// The whole query into bilgi; service errors never escape.
void ENoterKimlikSorgusu(const QString &Numara, bool MesajGoster, TTCKimlikBilgisi &bilgi);
