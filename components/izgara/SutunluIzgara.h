#pragma once
// The typed lists of the paper-form worksheets over the editable grid: each column has a kind, a width and for
// a list its choices; the grid's smart field edits a cell within them, and a left cell whose text is not of its
// kind gets the column's message and its previous text back. Column 0 is the grid's fixed column (the row
// numbers where asked), row 0 the headers; rows are counted below the headers, columns as the grid counts them.
// The grid's headers cannot meet the forms layer's in one file: screens reach the grid as a widget through this.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLineEdit;
class TVelnaXGrid;
class TAkilliAlan;

enum class TSutunTuru { Metin, Sayi, Tutar, Tarih, Liste };

struct TIzgaraSutunu
{
    TIzgaraSutunu(const QString &baslik, TSutunTuru tur = TSutunTuru::Metin, int uzunluk = 0,
                  const QStringList &liste = {}, int enAz = 0, int enCok = 0, const QString &hataMesaji = {},
                  int genislik = 0)
        : Baslik(baslik), Tur(tur), Uzunluk(uzunluk), Liste(liste), EnAz(enAz), EnCok(enCok), HataMesaji(hataMesaji),
          Genislik(genislik)
    {
    }
    QString Baslik;
    // Sayi is a whole number, within EnAz-EnCok when EnCok is above EnAz.
    TSutunTuru Tur;
    // The most characters a cell takes; 0 for no limit.
    int Uzunluk;
    QStringList Liste;
    int EnAz, EnCok;
    // Shown when the cell's text is not of its kind or range; %1 stands for the text.
    QString HataMesaji;
    int Genislik;
    bool SaltOkunur = false;
};

class TSutunluIzgara : public QObject
{
public:
    // An editable grid named ad filling the place holder, one column per description after the fixed one.
    TSutunluIzgara(QWidget *yer, const QString &ad, const QString &siraBasligi, const QList<TIzgaraSutunu> &sutunlar);

    QWidget *Izgara() const;
    TIzgaraSutunu &Sutun(int sutun) { return fSutunlar[sutun - 1]; }
    // How an accepted amount is shown.
    std::function<QString(Currency)> TutarMetni;
    // The date format of the cells.
    QString TarihBicimi = QStringLiteral("dd.MM.yyyy");
    // The row numbers in the fixed column.
    bool SiraNo = false;
    // Enter in the last column goes on to the next row's first column, a row appended after the last one.
    bool EnterIleSonrakiSatir = false;
    // Called after a typed cell was accepted.
    std::function<void(int satir, int sutun)> OnDegisti;

    // The rows below the headers, the last empty one included.
    int SatirSayisi() const;
    // Emptied, then n rows and the empty one to type into.
    void Bosalt(int n = 0);
    // Exactly n rows, none added for typing (a list that is shown).
    void SatirSayisiniAyarla(int n);
    QString Hucre(int satir, int sutun) const;
    void HucreYaz(int satir, int sutun, const QString &metin);
    bool SatirBos(int satir) const;
    // The rows that hold a text, in order.
    QList<int> DoluSatirlar() const;
    // Always one empty row at the end, and the row numbers.
    void SonSatiriHazirla();

    // Values of a cell by its kind; empty or unreadable give 0 or an invalid date.
    Currency Tutar(int satir, int sutun) const;
    QDate Tarih(int satir, int sutun) const;
    QString TarihMetni(const QDate &tarih) const;

    // ---- The editing, as the keyboard does it ----
    int AktifSatir() const;
    int AktifSutun() const;
    bool HucreyeGit(int satir, int sutun);
    // Goes to the cell and opens its editor; false when the cell is not edited.
    bool Duzenle(int satir, int sutun);
    // The open editor's text into its cell through the column's checks, the editor closed.
    void DuzenlemeyiBitir();
    bool Duzenleniyor() const;
    // The smart field of the open cell, with the kind, the choices and the width its column gave.
    QLineEdit *Editor() const;
    TSutunTuru EditorTuru() const;
    QStringList EditorListesi() const;
    // Types the text into the cell's editor and leaves the cell for its neighbour.
    void Yaz(int satir, int sutun, const QString &metin);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void editorSec(int sutun, int satir, TAkilliAlan *&editor);
    void icerikDegisti(int sutun, int satir, const QString &eski, const QString &yeni);
    // The accepted form of a cell's text; false when it is not of the column's kind.
    bool duzelt(const TIzgaraSutunu &s, QString &metin) const;

    QPointer<TVelnaXGrid> fIzgara;
    QList<TIzgaraSutunu> fSutunlar;
    bool fYaziyor = false;
    // The cell whose editor was opened last and its text then.
    int fAcikSutun = -1, fAcikSatir = -1;
    QString fAcilisMetni;
};
