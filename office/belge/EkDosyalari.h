#pragma once

// The document store GNL_DOSYALAR as the attachment panel sees it: the files attached to one owner record (a task,
// an article) listed, added, removed, opened and written when the owner is saved. No widgets.

#include "database/CalismaBaglami.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

// A size by its magnitude: below 2^20 bytes in " KB", below 2^30 in " MB", below 2^40 in " GB", else in " TB", two
// decimals with the program's decimal separator ("1,00 MB", "1024,00 KB"); a negative size counts as KB.
QString DosyaBoyutuMetni(double Bayt);

// The folder part of a stored name and its file name, either separator counting ("C:\a\b.pdf" -> "C:\a\", "b.pdf").
QString DosyaKlasoru(const QString &Ad);
QString DosyaAdiKismi(const QString &Ad);
// A stored name made safe as one file name inside a chosen folder: only its last part, the characters not allowed
// in file names as "_", never "", "." or ".." ("..\..\x.pdf" -> "x.pdf").
QString GuvenliDosyaAdi(const QString &Ad);
// A group's name as one folder name: every character not allowed in file names (the separators too) as "_"
// ("A/B" -> "A_B"), never "", "." or "..".
QString GuvenliKlasorAdi(const QString &Ad);

// The program's private temporary folder (mode 0700, under GeciciKlasorSablonu), made on first use and removed with
// everything in it when the program ends; empty when it cannot be made. Copies of stored files go there, never
// under a guessable name of the shared temporary folder.
QString BelgeGeciciKlasoru();
// Writes the bytes as a file of the private folder, in a subfolder of its own so that two documents of one name
// never meet: read and write for the owner only, never executable. The path, or empty with the message.
QString GeciciKopyaYaz(const QString &Ad, const QByteArray &Icerik, QString *Hata = nullptr);

// Whether the desktop would run the file rather than show it: programs, scripts, launchers, or a file with an
// execute bit. Such a file is opened only after the user has agreed.
bool CalistirilabilirDosyaMi(const QString &Yol);

// One row of the panel. ID 0: not written yet, DosyaAdi then being its source path.
struct TEkDosya
{
    qint64 ID = 0;
    QString DosyaAdi;
    double Boyut = 0;
    QString Uzanti;
    QDateTime EklemeTarihi;

    bool Yeni() const { return ID < 1; }
    QString Ad() const { return DosyaAdiKismi(DosyaAdi); }
    QString Klasor() const { return DosyaKlasoru(DosyaAdi); }
};

// The attachments of one owner. Database errors reach the caller as TVeritabaniHatasi.
class TEkDosyalari
{
public:
    explicit TEkDosyalari(TCalismaBaglami Baglam) : fBaglam(std::move(Baglam)) {}

    // Starts over for an owner: its rows of the panel's kind (TIP 0, whatever kind the host passes; every
    // attachment stored so far carries 0), ordered by date and name; none for the empty GUID. The delete list is
    // emptied.
    void Ac(const QUuid &Guid, int Tur = 0);
    // Adds a file by its path: nothing for a path already listed (letter case ignored), a missing file or an empty
    // one. True when a row was added.
    bool Ekle(const QString &Yol);
    // Each path in turn; the number of rows added.
    int Ekle(const QStringList &Yollar);
    // Removes a row from the list; a stored one is deleted at the next Kaydet.
    void Sil(int Sira);

    // The source files of rows not written yet that are no longer there, by path.
    QStringList EksikKaynaklar() const;
    // Empty when Kaydet may run; otherwise the Turkish message naming the missing files. The host asks this
    // before it saves its own record.
    QString KaydetmeEngeli() const;
    // Writes the pending changes under the owner's GUID in one transaction: the removed stored rows deleted (not
    // for an owner that was new), the new rows inserted with their content; then lists the owner again, so a
    // second Kaydet writes nothing twice. Refused, nothing written, while a source file is missing, and for the
    // empty GUID; false with the message then.
    bool Kaydet(const QUuid &Guid, QString *Hata = nullptr);

    // The file "Aç" hands to the desktop: the source path of a new row; for a stored row its content written as a
    // private copy. Empty with the message when there is nothing to open.
    QString AcilacakDosya(int Sira, QString *Hata = nullptr) const;
    // Writes the row's file to the path: the source copied for a new row, the stored content for a stored one.
    bool FarkliKaydet(int Sira, const QString &Hedef, QString *Hata = nullptr) const;

    const QList<TEkDosya> &Satirlar() const { return fSatirlar; }
    int Count() const { return int(fSatirlar.size()); }
    const QUuid &Guid() const { return fGuid; }
    const QList<qint64> &SilinecekIDler() const { return fSilinecekIDler; }
    // The TIP the panel lists and writes.
    int IslemTuru() const { return fIslemTuru; }

private:
    QByteArray saklananIcerik(qint64 ID) const;

    TCalismaBaglami fBaglam;
    QUuid fGuid;
    int fIslemTuru = 0;
    QList<TEkDosya> fSatirlar;
    QList<qint64> fSilinecekIDler;
};
