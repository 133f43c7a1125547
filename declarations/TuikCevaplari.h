#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The answers of the annual survey screen as plain values, so that preparing them from the books and building the
// survey from them run without widgets: the editors by name with their text, and the grids by name with their
// records, each cell a text. The fixed question records come from declarations/tuik/TuikSorulari.json.

class TFirma;

struct TTuikIzgarasi
{
    // the page that holds the grid, for messages
    QString Sayfa;
    // column names and captions, in order
    QStringList Sutunlar;
    QStringList Basliklar;
    QList<QStringList> Kayitlar;

    int Sutun(const QString &ad) const { return int(Sutunlar.indexOf(ad)); }
    // The cell; empty for an unknown column or record.
    QString Hucre(int kayit, const QString &sutun) const;
    void HucreYaz(int kayit, const QString &sutun, const QString &deger);
    // The first record whose number column (the first one) is not empty and equals the key; -1 when none.
    int Anahtar(const QString &anahtar) const;
    int KayitEkle();
};

struct TTuikCevaplari
{
    // Editors by name: texts as typed, dates as "yyyy-MM-dd" (empty: no date), combo boxes their item value, the
    // tax office the lookup's key.
    QHash<QString, QString> Alanlar;
    QHash<QString, TTuikIzgarasi> Izgaralar;

    QString Alan(const QString &ad) const { return Alanlar.value(ad); }
};

// The screen as it opens: every grid with its columns and its fixed records, answers empty, the working year in
// place of "%YIL%" in the question texts.
TTuikCevaplari TuikBosCevaplar(int yil);
// The page and the caption of a number editor, for messages; empty when the editor has none.
std::pair<QString, QString> TuikAlanEtiketi(const QString &alan);
// The page captions of the screen, and the section captions, with the working year.
QString TuikYilliMetin(const QString &metin, int yil);

// ---- Preparation from the books ----

struct THukukiYapisi
{
    qint32 Kod = 8;
    QString Diger_Adi;
};

// The survey's legal-state code of the firm's legal form (exact, case-sensitive), and the form's own name where
// the survey wants it named.
THukukiYapisi HukukiYapiBul(const QString &hukukiYapi);
// "Serbest Muhasebeci", "Serbest Muhasebeci Mali Müşavir", "Yeminli Mali Müşavir" for 0, 1, 2; empty otherwise.
QString MuhasebeciUnvaniBul(int tur);
// The NACE Rev. 2 section of an activity code by its first two digits, trade split into G45, G46 and G47; "S"
// for a division no section has.
QString NaceBolumuBul(const QString &faaliyetKodu);

// Fills the editors of the firm, the accountant and the main activity from the firm record and marks the activity
// row of its section; every other answer stays.
void TuikFirmadanHazirla(const TFirma &firma, const QDate &bugun, TTuikCevaplari &cevaplar);

// One main account of the year's trial balance without the closing vouchers.
struct TTuikHesabi
{
    QString Kod, Adi;
    Currency Borc, Alacak, BorcBakiye, AlacakBakiye;
};

// Rebuilds the trial-balance grid from the accounts, one record each in their order; a zero amount leaves its cell
// empty, the opening column stays empty.
void TuikMizaniniYaz(const QList<TTuikHesabi> &hesaplar, TTuikCevaplari &cevaplar);
// The amount text of the trial-balance cells: "1234.5" with "." whatever the locale.
QString TuikTutarMetni(const Currency &tutar);
