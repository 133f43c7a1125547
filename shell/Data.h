#pragma once

#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"

#include <QString>
#include <QStringList>
#include <functional>

// The main data module: the one connection of the program to DATA.FDB of the chosen data folder, its two
// default transactions and the schema component the database is created and upgraded from.
class TData
{
public:
    TData();
    ~TData();
    TData(const TData &) = delete;
    TData &operator=(const TData &) = delete;

    TVeritabani dbData;
    TVeriTAsarimi Tasarim;
    // The empty database a new file is copied from (BosVeritabaniSablonu() by default); none when empty.
    QString BosVeritabani;
    TTransaction *taReadOnly() { return dbData.DefaultTransaction(); }
    TTransaction *taUpdate() { return dbData.DefaultUpdateTransaction(); }

    // Points the connection at <folder>DATA.FDB, deletes the file first when asked, lets the schema create or
    // upgrade it, opens it and runs the data migrations. True when the connection is open.
    bool VeriTabaninaBaglan(const QString &veritabaniYolu = QString(), bool veritabaniSil = false,
                            bool guncellemeYapilmasin = false);
    // Creates (or upgrades) the database the given connection names, from the same schema.
    bool VeritabaniOlustur(TVeritabani *database);
    // Display caption of a table.
    static QString TabloAciklamasi(const QString &TabloAdi);

    // The data version found in the file before the last upgrade and the one in force after it.
    int OncekiVeriSurumu() const { return fOnceki; }
    int YeniVeriSurumu() const { return fYeni; }

    // The data migrations (P: the data version before the upgrade); the program's own by default. The new data
    // version is recorded only after they all went through, so a failed run is run again at the next start.
    std::function<void(int oncekiSurum)> VeriSurumuAdimlariniCalistir;
    // Runs after a deleted file has been re-created (the import of the previous version's data).
    std::function<void()> AktarimKancasi;

    // The lost connection of dbData: asks whether to wait for the connection to be restored (the main window is
    // disabled meanwhile) or to end the program; a failed attempt asks again; a restored connection enables the
    // window and says so.
    TVeritabani::TBaglantiKaybiKarari dbDataLostConnect(const TVeritabaniHatasi &hata);
    bool dbDataErrorRestoreConnect(const TVeritabaniHatasi &hata);
    void dbDataAfterRestoreConnect();
    // The error filter: an error of the lost-connection kind becomes a silent abort.
    static void pFibErrorHandler1FIBErrorEvent(TVeritabaniHatasi &hata);

    // The copy taken before the last upgrade, empty when none was needed.
    const QString &SonYedek() const { return fSonYedek; }
    // The rows the last upgrade's migrations removed, one Turkish line each; the copy above still holds them.
    const QStringList &KaldirilanKayitlar() const { return fKaldirilanKayitlar; }
    // The folder (ending with a separator) the last VeriTabaninaBaglan opened for work (upgraded, migrated), empty
    // when that failed or did not upgrade.
    const QString &AcilanKlasor() const { return fAcilanKlasor; }

private:
    bool olusturVeAc(bool veritabaniSil, bool guncellemeYapilmasin);
    // Looks at an existing file before anything is changed in it: refuses a newer data version, takes the copy an
    // upgrade needs and clears the mark of an upgrade that was cut off. yeniDosya: there is no file yet; guncel:
    // the file is of this data version with no upgrade marked, and dbData is attached to it.
    bool oncedenDenetle(bool &yeniDosya, bool &guncel);

    int fOnceki = -1;
    int fYeni = -1;
    bool fSurumuYaz = false;
    bool fYeniHazir = false; // a new file made whole under its temporary name: nothing is left to migrate
    QString fSonYedek;
    QStringList fKaldirilanKayitlar;
    QString fAcilanKlasor;
};

// What a lost connection does to the program goes through KabukServisleri(), which tests watch: the main window is
// disabled while the connection is being restored and enabled again after (by default UygulamaAnaFormu()), and the
// "end" answers end the process at once, with no closing questions and nothing saved (by default std::_Exit).

// The one instance; set when it is created.
extern TData *Data;
// The data folder of the open database, ending with a separator.
extern QString VeriTabaniKlasoru;
// The program's data version: the fourth part of the program version.
int ProgramVeriSurumu();
// The database administrator's password, a setting of the installation (never a constant of the program).
QString VeritabaniYoneticiSifresi();
// The database of a local data folder attached ahead on a worker, as the data module's connection attaches it: its
// first Connect takes the attachment over (TVeritabani::OncedenBaglan). Nothing for a server's folder or a file
// that is not there yet.
void VeriTabaniniOncedenAc(const QString &klasor);
// The schema document the program carries.
QStringList ProgramVeriTasarimi();
// The empty database the build made from that document: BosVeritabani.FDB of the program's data folder when it
// is installed there, else the build's own.
QString BosVeritabaniSablonu();
