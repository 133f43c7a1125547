#pragma once

// The footnotes of the statements of a firm's year, kept as a small XML document among the firm files: the stored
// notes completed with the statutory list. The balance-sheet and income-statement screens edit them, the corporate
// declaration reads them.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

enum TDipNotHesapTuru { dhtAktif, dhtPasif };

class TDipNot
{
public:
    TDipNotHesapTuru HesapTuru = dhtPasif;
    // 4001-4036 balance sheet, 7001-7020 income statement, any other code a note of the user's own.
    QString Kod;
    int MaddeNo = 0;
    QString Madde;
    QString Aciklama;
    QString Deger1, Deger2, Deger3, Deger4, Deger5;

    // Any of the five values, trimmed, not empty.
    bool DegerVar() const;
    // Values by number 1 to 5; another number reads empty and writes nothing.
    QString Deger(int No) const;
    void DegerAta(int No, const QString &Deger);
};

// A statutory note: the standard list's row.
struct TStandartDipNot
{
    QString Kod;
    int MaddeNo = 0;
    QString Madde;
    QString Aciklama;
};

// The statutory notes in their order, from the program's data.
const QList<TStandartDipNot> &StandartDipNotlar();

// True for the statutory ranges 4000-4999 and 7000-7999 (the code read leniently as an integer): their text comes
// from the standard list, not from the stored file.
bool StandartDipNotKodu(const QString &Kod);

class TDipNotlar
{
public:
    QString FirmaKodu;
    qint32 Yil = 0;
    // Only its file-name part names the stored file: "BilDip_..." balance sheet, "GelDip_..." income statement.
    QString XMLDosyaAdi;

    int Count() const { return int(fOgeler.size()); }
    TDipNot *Items(int Index) const { return fOgeler.at(size_t(Index)).get(); }
    TDipNot *Add();
    void Clear() { fOgeler.clear(); }

    // YoksaEkle: the first note of the code (a new one when none) gets the four fields, its values untouched.
    // Otherwise a new note is always appended with Deger1 = Deger.
    TDipNot *Ekle(const QString &Kod, int MaddeNo, const QString &Madde, const QString &Aciklama, const QString &Deger,
                  bool YoksaEkle);
    // The first note of the code; nullptr when none.
    TDipNot *Bul(const QString &Kod) const;
    // Adds the statutory notes that are missing and renews the article, mark and text of those present.
    void Hazirla();

    // The stored notes in file order, then the statutory notes not stored. False with the message in Mesaj when
    // an argument is blank (the list stays empty) or the stored file does not parse (the list holds the statutory
    // notes and the stored file is left as it is).
    bool Yukle(QString *Mesaj = nullptr);
    // Stores the notes with a value, replacing the stored file. False with the message in Mesaj when an argument
    // is blank or the file could not be stored.
    bool Kaydet(QString *Mesaj = nullptr);

    // The document Kaydet stores: Windows-1254, a tab a level.
    QByteArray Belge() const;
    // The firm file's name: the file-name part of XMLDosyaAdi.
    QString DosyaAdi() const;

private:
    bool argumanlarTamam(QString *Mesaj) const;
    std::vector<std::unique_ptr<TDipNot>> fOgeler;
};

// "BilDip_0101<yyyy>_3112<yyyy>.xml" and "GelDip_0101<yyyy>_3112<yyyy>.xml".
QString BilancoDipNotDosyaAdi(qint32 Yil);
QString GelirTablosuDipNotDosyaAdi(qint32 Yil);
