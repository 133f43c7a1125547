#pragma once

#include "firms/firma/KimlikNoDenetimi.h"
#include "framework/PelorinForm.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTabWidget;
class QTableWidget;
class TVelnaForm;
class TvxVeriBaglantisi;

// The record screens of a firm and year (the firm record, its branches, its partners): every column of the table
// gets an editor built from its kind and size in the schema and its Turkish caption in the screen's caption
// table, laid out on tabbed pages. Secrets are kept sealed in the database and shown masked; counters that other
// modules advance are shown and never written back.

// One column of a caption table. The page is the screen's own when given, else the schema group's page.
struct TKayitAlani
{
    const char *Alan;
    const char *Baslik;
    const char *Sayfa = nullptr;
};

// The kind of a column on the screen.
enum TKayitAlanTuru : quint8 {
    katNormal,
    // sealed at rest, masked, typed up to Uzunluk characters
    katGizli,
    // shown, not written by the screen
    katSadeceOku,
};

struct TKayitAlanOzelligi
{
    const char *Alan;
    TKayitAlanTuru Tur;
    int Uzunluk = 0;
};

class TKayitEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    // A screen over one row of the firm and year (Listeli false) or over a list of rows of it. The caption table
    // must name every column but ID, FIRMA_KODU and YIL; grupSayfalari turns schema groups into page captions.
    TKayitEkrani(const QString &tablo, const QList<TKayitAlani> &alanlar, const QList<TKayitAlanOzelligi> &ozellikler,
                 const QHash<QString, QString> &grupSayfalari, bool listeli, QWidget *sahip = nullptr);
    ~TKayitEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxVeriBaglantisi *Veri = nullptr;
    QTabWidget *Sayfalar = nullptr;
    // The firm's rows (listed screens only): key in the first column's user data.
    QTableWidget *Liste = nullptr;

    const QString &Tablo() const { return fTablo; }
    // The editor of a column; null for a column the screen does not show.
    QWidget *Editor(const QString &alan) const { return fEditorler.value(alan); }
    QStringList GosterilenAlanlar() const { return fSira; }
    // The page a column's editor stands on.
    QString AlanSayfasi(const QString &alan) const;

    // Reads the current firm's rows again: a single-row screen opens the firm's row (or a new one), a listed one
    // fills the list and opens its first row (or a new one).
    void Yukle();
    // Opens one stored row into the editors.
    bool KayitAc(const QVariant &id);
    // Empties the editors for a new row.
    void YeniKayit();
    // Checks and writes the editors' row; true when it landed.
    bool Kaydet();
    // Deletes the open row after asking; true when it was deleted.
    bool KaydiSil();
    // A picture column loaded from a file; false, after a message, for a file that holds no picture.
    bool ResimYukle(const QString &alan, const QString &dosya);
    // The key of the open row; null for a new one.
    QVariant AcikKayit() const;
    // The keys of the list, in its order.
    QList<QVariant> ListeKayitlari() const;

protected:
    // The columns the list shows, and what the list is sorted by.
    QStringList ListeAlanlari;
    QString ListeSiralamasi;
    // The columns that take a tax or identity number, checked in this order before a write (KimlikNoKaydedilsinMi).
    QList<QPair<QString, TKimlikNoAlani>> KimlikNoAlanlari;
    // Checks of the screen before a write; false vetoes it (the screen has told the user).
    virtual bool KayitOncesi(bool yeni);
    // After a write has landed.
    virtual void KayitSonrasi(bool yeni);

private:
    void editorleriKur(const QList<TKayitAlani> &alanlar, const QHash<QString, QString> &grupSayfalari);
    QWidget *editorOlustur(const QString &alan, const QString &baslik, QWidget *sayfa);
    void listeyiDoldur(const QVariant &secilecek);
    void ekAlanlariOku();
    void ekAlanlariYaz(bool yeni);
    void resimSec(const QString &alan);
    bool kimlikNolariKaydedilsinMi();

    QString fTablo;
    bool fListeli;
    QHash<QString, QWidget *> fEditorler;
    QHash<QString, QString> fSayfalar;
    QHash<QString, QString> fBasliklar;
    QStringList fSira;
    QHash<QString, TKayitAlanOzelligi> fOzellikler;
    // The stored value of each secret as it was read, and whether it opened with this machine's key.
    QHash<QString, QString> fSakliGizli;
    QHash<QString, bool> fGizliAcildi;
    bool fYukleniyor = false;
    // Whether the last save or delete landed, for its activity-log row.
    bool fIslemBasarili = false;
};
