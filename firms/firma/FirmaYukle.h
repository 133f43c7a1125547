#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Loading the current firm (the process-wide Firma of database/Firma.h) from its row of PEL_FIRMA_BILGILERI and
// the selected branch from PEL_SUBELER, and the small things derived from them. A firm folder is the data folder
// followed by the year and the firm code ("<data>/2024/001"); the record files "Firma.Vvd" and "Subeler.Vvd" in it
// stand for the rows of that firm and year (the record-file resolver decides how). Database errors and names the
// resolver cannot map reach the caller as exceptions.

// The workplace block of the social-security documents.
struct TSSKBilgileri
{
    QString FirmaAdi, ImzalayanAdi, Sicil_M, Sicil_IsKolu, Sicil_UniteKodu_Yeni, Sicil_UniteKodu_Eski, Sicil_SiraNo,
        Sicil_IlKodu, Sicil_IlceKodu, Sicil_KontrolNo, Sicil_AraciKodu, Sicil_Numarasi, CalBak_IsKolu, CalBak_S,
        CalBak_Meslek, CalBak_DosyaNo, CalBak_Il;
    quint8 CalBak_SektorKodu = 0;
    QString Iskur_IsyeriNo, Adres_Mahalle, Adres_CaddeSokak, Adres_KapiNo, Adres_DaireNo, Adres_Ilce, Adres_Il,
        Adres_PostaKodu, BolgeMudurlugu, VergiDairesi, VergiNo, TCKimlikNo, TelefonNo, EPosta;
};

// Fills Firma from record 1 of the folder's firm file: the by-number array, e-mail address and every named
// sub-record, with the accountant's own row (MUHASEBECI_FIRMA_KODU, same year) for Muhasebeci, whose name, numbers,
// e-mail and phone are the declarations' preparer (DuzenleyenBilgileriniOku). The sub-records
// filled here are emptied first, so a missing firm or accountant row leaves them empty rather than holding the
// previous firm's values. Protected secrets are held in plain.
void FirmaBilgileriniYukle(const QString &firmaKlasoru);
// The branch whose code equals the given one in Turkish capitals: Firma.SubeTamAdi and Firma.SubeBilgileri. The
// last matching record wins; without a match both keep their values.
void SubeBilgileriniYukle(const QString &firmaKlasoru, const QString &subeKodu);
// The identity number of the current firm for documents: a company's tax number, otherwise the identity number,
// or the tax number when that is empty.
void FirmaUnvaniAl(QString &metin);
// From the branch array when a branch other than "MERKEZ" is selected, else from the firm array.
void IsyeriBilgileriniAl(TSSKBilgileri &bilgi);
// The national address number of the branch (a code other than "MERKEZ") or of the firm; empty when none.
void AdresNumarasiAl(const QString &firmaKlasoru, const QString &subeKodu, QString &metin);
// "MERKEZ" first, then the sorted codes of the branches not closed before the current period (Firma.Donem1);
// a record with an empty code is given the code "MERKEZ".
void AcikSubeleriListele(const QString &firmaKlasoru, QStringList &liste);
