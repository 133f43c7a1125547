#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// A search for files under a folder (optionally with its subfolders) by type masks, unwanted-file masks, size
// limits and an optional text the file must hold, reporting each folder and each file found. It runs on the
// calling thread and, unless Bekle is set, processes pending events between entries so that a button can call
// Bitir.

// One file found. Klasor ends with "/".
struct TDosyaListesiOgesi
{
    QString Klasor;
    QString DosyaAdi;
    QDateTime Tarih;
    qint64 Boyut = 0;
    // faReadOnly 0x01, faHidden 0x02, faSymLink 0x40.
    int OzNitelik = 0;

    QString TamYol() const { return Klasor + DosyaAdi; }
};

class TDosyaListesi
{
public:
    int Count() const { return int(fOgeler.size()); }
    const TDosyaListesiOgesi &GetItem(int Index) const { return fOgeler.at(Index); }
    void SetItem(int Index, const TDosyaListesiOgesi &oge) { fOgeler[Index] = oge; }
    TDosyaListesiOgesi &Add(const TDosyaListesiOgesi &oge = {});
    void Clear() { fOgeler.clear(); }
    const QList<TDosyaListesiOgesi> &Ogeler() const { return fOgeler; }

    // The target list takes over the items.
    void AssignTo(TDosyaListesi &hedef) const { hedef.fOgeler = fOgeler; }
    // The target is emptied and filled with the full paths.
    void AssignTo(QStringList &hedef) const;
    // Appends the full paths; nothing without a list.
    void AddTo(QStringList *hedef) const;

private:
    QList<TDosyaListesiOgesi> fOgeler;
};

enum TDosyaOzNitelik { faReadOnly = 0x01, faHidden = 0x02, faSymLink = 0x40 };

class TDosyaAra
{
public:
    using TKlasorEvent = std::function<void(const QString &Klasor)>;
    using TDosyaEvent = std::function<void(const QString &Klasor, const TDosyaListesiOgesi &Oge)>;
    using TIcindeAraEvent = std::function<void(const QString &Klasor, const QString &DosyaAdi)>;
    using TBildirim = std::function<void()>;

    // Where the search starts; empty means the file system's root.
    QString BaslamaYeri;
    // True: no pending events are processed while searching.
    bool Bekle = false;
    TKlasorEvent Klasor;
    TDosyaEvent Dosya;
    TIcindeAraEvent IcindeAraniyor;
    TBildirim Basladi;
    TBildirim Bitti;
    bool AltKlasorler = false;
    // Masks such as "*.XML"; none means every file. Upper-cased (A-Z) when a search starts.
    QStringList DosyaTuru;
    QStringList IstenmeyenDosyalar;
    // Text that an accepted file must hold; empty for none.
    QString IcindeAranacak;
    // Bytes; 0 for no limit.
    qint64 BoyutEnAz = 0;
    qint64 BoyutEnFazla = 0;
    // The content search ignores the case of a to z.
    bool BuyukKucukHarf = true;

    bool Ariyor() const { return fAriyor; }
    // Millisecond ticks of the last start and end.
    qint64 StartTime() const { return fBaslangic; }
    qint64 FinishTime() const { return fBitis; }
    const TDosyaListesi &DosyaListesi() const { return fSonuclar; }

    // Runs one search to its end. Subfolders are walked depth first before the folder's own files; folders
    // whose name begins with "." and links to folders are not entered. Hidden files are included.
    void Basla();
    // Asks a running search to stop at the next entry.
    void Bitir() { fDurdur = true; }
    // Milliseconds of the last search, or of the one still running.
    qint64 Sure() const;

    // 1-based byte position of the text in the file from the byte position baslangic on, or 0 (also when the
    // file cannot be read). The text is looked for as UTF-8 bytes, blocks of 64 KiB overlapping so a text across
    // a block border is found; a to z match either case under BuyukKucukHarf.
    qint64 DosyaIcindeAra(const QString &DosyaAdi, const QString &Metin, qint64 baslangic = 0);

private:
    void klasorTara(const QString &klasor);
    void dosyalariTara(const QString &klasor);
    void olaylariIsle() const;

    TDosyaListesi fSonuclar;
    bool fAriyor = false;
    bool fDurdur = false;
    qint64 fBaslangic = 0;
    qint64 fBitis = 0;
};

// File-name matching of the search: name and mask are cut at their last "."; base and extension must each match
// by YildizliMaskeUyar, an empty mask part matching anything. Letter case counts: callers upper-case both.
bool DosyaMaskesineUyar(const QString &dosyaAdi, const QString &maske);
