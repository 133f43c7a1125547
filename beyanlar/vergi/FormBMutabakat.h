#pragma once

// The Form Ba/Bs reconciliation letter without its screen: one letter per counterparty of the notifications with
// its Form Ba and Form Bs rows together, its documents of the period in the two letter data sets "tbMutabakatBA"
// and "tbMutabakatBS", its current-account record, and the letters laid out into the letter design.

#include "beyanlar/vergi/FormBHazirla.h"
#include "components/rapor/RaporVeriSeti.h"
#include "database/ReferansSorgulari.h"
#include "ledger/MutabakatMektubu.h"

#include <QList>
#include <QString>

// One counterparty's letter.
struct TFormBMutabakatMektubu
{
    QString FirmaAdi, VergiNo;
    // whether it is on each notification, with the row's count and whole-lira amount
    bool BaVar = false, BsVar = false;
    int BaBelgeAdedi = 0, BsBelgeAdedi = 0;
    Currency BaTutar, BsTutar;
    QList<TFormBHareketi> Hareketler;
    TCariBilgisi Cari;
};

// The counterparties of the rows with an amount other than 0, one letter each by name and number (a number that
// stands for no one, empty or "11111111111" / "22222222222", matches any such number of the same name, so a
// foreign counterparty gets one letter), in the order of the reconciliation firms: the purchases, then the sales
// not met among them. Rows of one counterparty on one notification are summed.
QList<TFormBMutabakatMektubu> FormBMutabakatMektuplari(const QList<TFormBSatiri> &Alislar,
                                                       const QList<TFormBSatiri> &Satislar);

// Whether the letter is that of the reconciliation firm of the name and number, by the rule above.
bool FormBMutabakatFirmasi(const TFormBMutabakatMektubu &Mektup, const QString &FirmaAdi, const QString &VergiNo);

// Each letter's documents of the period (FormBHareketleri) and its current-account record by number; the firm and
// year must be the current ones.
void FormBMutabakatBilgileriniOku(const QString &FirmaKodu, int Yil, int Donem, QList<TFormBMutabakatMektubu> &Mektuplar);

// The two letter data sets: every document goes into "tbMutabakatBA" when its kind is "BA", else into
// "tbMutabakatBS"; fields Tarih, FisTarihi, FisNo, BelgeNo, Aciklama, Tutar, KDV, Toplam (the amounts as Currency).
class TFormBMutabakatVerisi
{
public:
    TFormBMutabakatVerisi();
    static const QStringList &Alanlar();
    void Doldur(const QList<TFormBHareketi> &Hareketler);

    Rapor::TListeVeriSeti tbMutabakatBA, tbMutabakatBS;
};

// The letter's own variables: the counterparty as "MutabakatYapilanFirmaAdi" (upper case), "CariUnvani",
// "CariVergiTCNO", "CariAdresi", "CariEPosta", "CariTelefon1", "CariTelefon2", "CariCepTelefonu", and the two
// notifications' "BaBelgeAdedi", "BaTutar", "BsBelgeAdedi", "BsTutar" (whole lira; 0 when not on it).
TRaporDegiskenleri FormBMutabakatDegiskenleri(const TFormBMutabakatMektubu &Mektup);

// The letters laid out into the report's loaded design, each with the common variables (our firm, the period).
bool FormBMutabakatMektuplariniHazirla(Rapor::TfrxcxReport &Rapor, const QList<TFormBMutabakatMektubu> &Mektuplar,
                                       const TRaporDegiskenleri &Ortak, QString *Hata = nullptr);
