#pragma once

#include <QString>
#include <functional>

class TTransaction;
class TVeritabani;

// Adds the missing standard document kinds of one firm and year (codes 1-21 and 22-34, each set as a whole when
// its first code is missing) and, when the basic set was missing, turns the free-text document names of the
// firm's ledger voucher lines into kinds of their own (codes from 134 on). Mode 164 then also repairs the VAT
// kinds of codes 1, 6 and 20 in every firm and year. Database errors reach the caller. In a transaction of its own,
// or inside the caller's (which commits, or rolls back on an error).
void BelgeTurleriniOlustur(TVeritabani &vt, const QString &FirmaKodu, int Yil, int Mod);
void BelgeTurleriniOlustur(TVeritabani &vt, TTransaction &tr, const QString &FirmaKodu, int Yil, int Mod);
// BelgeTurleriniOlustur for every firm and year of GNL_FIRMA_LISTESI; status lines go to durum when set.
void SabitBelgeTurleriniEkle(TVeritabani &vt, int Mod, const std::function<void(const QString &)> &durum = {});

// The path of a default-row file that ships in the resource folder "Kaynaklar" of the program's data.
QString VarsayilanKaynakDosyasi(const QString &ad);
// Loads the default rows of an XML file: a top-level element named after the table holds "kayitlar", whose
// children are the records and theirs the fields (element name = column, text = value). Only tables and columns
// the schema model knows are written, values always as parameters; a value its column cannot take is left out.
// A non-empty firm code and a year above 0 are set on every row. With sadeceBosTablolara a table that already has
// rows for the firm and year is passed over. True when a table element with "kayitlar" was found (also when its
// rows were passed over); false for a missing file and for one with fewer than two top-level nodes (the XML
// declaration counts as one, so a file without it is refused). The whole file lands in one transaction of its own:
// a file that does not parse raises TXmlHatasi and a failed insert TVeritabaniHatasi, and in both cases nothing of
// it is kept. The second form writes inside the caller's transaction on vt and leaves the commit to the caller.
bool XmlKayitlariniAktar(const QString &DosyaAdi, const QString &FirmaKodu, int Yil, bool SadeceBosTablolara);
bool XmlKayitlariniAktar(TVeritabani &vt, TTransaction &tr, const QString &DosyaAdi, const QString &FirmaKodu, int Yil,
                         bool SadeceBosTablolara);

// The default administrator's password, a setting of the installation (the group the database password lives
// in); empty when the installer set none.
QString VarsayilanYoneticiParolasi();
// Makes sure the reference-number row, the administrator user "yönetici" and the group "Yöneticiler" exist.
// The password digest comes from the installation setting; without one the stored digest stays empty, which no
// typed password matches, so the account stays locked until a password is set.
void VarsayilanYoneticiOlustur();
// Whether every row VarsayilanYoneticiOlustur makes is there, in one statement; false on any error.
bool VarsayilanYoneticiKayitlariVar(TVeritabani &vt);
