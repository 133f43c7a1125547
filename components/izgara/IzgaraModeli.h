#pragma once

#include "common/Renk.h"
#include "framework/KucukKontroller.h"

#include <QFont>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The editable grid's content without a window: texts, cell formats, column and row descriptions, hidden rows and
// columns, merged groups, the current cell and the selection, and the operations forms run on them. The widget
// TVelnaXGrid draws and edits it; tests drive it directly.

enum THareketTipi : quint8 { htSola, htSaga, htUste, htAlta, htSonrakine };
enum TYapistirmaTuru : quint8 { ytYok, ytNormal, ytSatir, ytMetin };
enum TCerceveStili : quint8 { xcSol, xcSag, xcUst, xcAlt, xcSolUstSagAlt, xcSolAltSagUst };
// Bit n stands for the style n; stored as one byte.
using TCerceve = quint8;
constexpr TCerceve CerceveBiti(TCerceveStili s)
{
    return TCerceve(1u << s);
}
constexpr TCerceve TumKenarlar = 0x0F;
enum TIzgaraTipi : quint8 { itStandard, itXCell, itTakvim };
enum TSiralamaTipi : quint8 { stMetin, stTarih, stSayi };
// The alignments of the framework's labels.
using TYatayHiza = TAlignment;
using TDikeyHiza = TTextLayout;

enum TVelnaXGridOzelligi : quint16 {
    xoIzgaraCizgisi = 1 << 0,
    xoSecimCercevesi = 1 << 1,
    xoKursorOtomatikAtlama = 1 << 2,
    xoSatirSec = 1 << 3,
    xoDuzenlenebilir = 1 << 4,
    xoKopyala = 1 << 5,
    xoYapistir = 1 << 6,
    xoSatirEkle = 1 << 7,
    xoSatirSil = 1 << 8,
    xoSiraNo = 1 << 9,
    xoOtomatikSatirYuksekligi = 1 << 10,
};
using TVelnaXGridOzellikleri = quint16;

struct TGridRect
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect &) const = default;
};
TGridRect GridRect(int x, int y, int x1, int y1);

// A font as the grid's descriptions keep it: face, size and style, and its colour.
struct TIzgaraYaziTipi
{
    QFont Font = VarsayilanFont();
    TRenk Renk = 0;
    static QFont VarsayilanFont();
    bool operator==(const TIzgaraYaziTipi &) const = default;
};

// The format of one cell.
class TAlan
{
public:
    bool Kullan = true;
    int CerceveKalinligi = 0;
    TCerceve Cerceve = TumKenarlar;
    TRenk CerceveRengiSol = 0, CerceveRengiSag = 0, CerceveRengiAlt = 0, CerceveRengiust = 0, CerceveRengiIc = 0;
    TRenk Renk = 0xFFFFFF;
    TYatayHiza HizaYatay = taLeftJustify;
    TDikeyHiza HizaDikey = tlTop;
    TIzgaraYaziTipi Font;
    int GrupBaskaniSatir = -1, GrupBaskaniSutun = -1;
    quint16 GrupSag = 0, GrupAlt = 0;
    QString Formul;
    int ResimIndex = -1;
    int Aci = 0;
    bool KelimeBol = false;
    float KarakterAraligi = 0;

    bool Grupta() const { return GrupBaskaniSatir >= 0 && GrupBaskaniSutun >= 0; }
};

class TVelnaXGridModeli;
class TMatris;

// The auto-save control record: whether the journal holds unsaved changes, and the document being entered. Stored
// as exactly 136 bytes.
struct TOtomatikKayitFormati
{
    static constexpr int Boyut = 136;
    bool KayitDurumu = true;
    qint16 FirmaYili = 0;
    QString FirmaKodu;
    qint8 FisTipi = 0;
    QString Tarih;
    double FisNo = 0;
    QString Aciklama;
    QString KasaKodu;

    QByteArray Baytlar() const;
    static TOtomatikKayitFormati Oku(const QByteArray &baytlar);
};

// The description of one column.
class TVelnaXGridSutun
{
public:
    TRenk Renk = 0xFFFFFF;
    TIzgaraYaziTipi YaziTipi;
    TYatayHiza Hiza = taLeftJustify;
    bool Gizli = false;
    int Tag = 0, Tag1 = 0;
    QString TagStr;
    TSiralamaTipi SiralamaTipi = stMetin;
    TDikeyHiza ResimHizaDikey = tlCenter;
    TYatayHiza ResimHizaYatay = taCenter;
    TCerceve Cerceve = 0;
    int CizgiKalinligi = 1;
    TRenk CizgiRengiSol = 0, CizgiRengiSag = 0, CizgiRengiUst = 0, CizgiRengiAlt = 0;
    // The width before hiding.
    int GercekGenislik = 64;

    // Copies all but the four side colours.
    void Assign(const TVelnaXGridSutun &kaynak);
};

// The description of one row; the grid uses the height, the hidden mark and the tag.
class TVelnaXGridSatir
{
public:
    qint16 GercekGenislik = 64;
    bool fGizli = false;
    int fTag = 0;
    quint8 fSatirOzelligi = 0;
    quint8 fAltSatir = 0;
    bool fAltSatirAcik = true;
};

// The lenient readings the grid uses for sorting, sums, files and numbering. Digits are kept, any of , . / : ;
// and the backslash is the decimal separator, a minus or a pair of parentheses makes the value negative (both
// together cancel).
double MetniSayiyaOku(const QString &metin);
// Raises std::invalid_argument for a text still holding a separator.
qint32 MetniTamsayiyaOku(const QString &metin);

class TVelnaXGridModeli
{
public:
    TVelnaXGridModeli();
    TVelnaXGridModeli(const TVelnaXGridModeli &) = delete;
    TVelnaXGridModeli &operator=(const TVelnaXGridModeli &) = delete;
    virtual ~TVelnaXGridModeli();

    // ---- Size ----
    int ColCount() const { return int(fSutunlar.size()); }
    int RowCount() const { return int(fSatirlar.size()); }
    void setColCount(int n);
    void setRowCount(int n);
    int FixedCols() const { return fFixedCols; }
    int FixedRows() const { return fFixedRows; }
    void setFixedCols(int n);
    void setFixedRows(int n);
    int DefaultColWidth() const { return fDefaultColWidth; }
    int DefaultRowHeight() const { return fDefaultRowHeight; }
    void setDefaultColWidth(int n);
    void setDefaultRowHeight(int n);
    int ColWidths(int sutun) const;
    void setColWidths(int sutun, int genislik);
    int RowHeights(int satir) const;
    void setRowHeights(int satir, int yukseklik);

    // ---- Texts and formats ----
    QString Cells(int sutun, int satir) const;
    void setCells(int sutun, int satir, const QString &metin);
    // The cell's format; with yoksaYarat one made from the column when there is none, else nullptr.
    TAlan *Alan(int sutun, int satir, bool yoksaYarat);
    const TAlan *Alan(int sutun, int satir) const;
    void AlaniSil(int sutun, int satir);

    // ---- Descriptions ----
    TVelnaXGridSutun &Sutun(int i) { return *fSutunlar[size_t(i)]; }
    const TVelnaXGridSutun &Sutun(int i) const { return *fSutunlar[size_t(i)]; }
    // Row descriptions exist only with GelismisSatirDenetimi.
    int SatirTanimiSayisi() const { return int(fSatirTanimlari.size()); }
    TVelnaXGridSatir *SatirTanimi(int i);
    bool GelismisSatirDenetimi() const { return fGelismisSatirDenetimi; }
    void setGelismisSatirDenetimi(bool deger);
    // Column 0's text of row 0.
    QString Baslik(int sutun) const { return Cells(sutun, 0); }
    void setBaslik(int sutun, const QString &metin) { setCells(sutun, 0, metin); }
    // The column's frame colours and new cell formats start with it.
    TRenk IzgaraCizgiRengi() const { return fIzgaraCizgiRengi; }
    void setIzgaraCizgiRengi(TRenk renk) { fIzgaraCizgiRengi = renk; }
    TRenk Color = 0xFFFFFF;
    TRenk FixedColor = 0xF0F0F0;
    TIzgaraYaziTipi Font;
    TIzgaraYaziTipi FixedFont;
    TDikeyHiza DikeyHiza = tlTop;

    // ---- Hidden rows and columns, groups ----
    void SutunGizle(int sutun);
    void SutunGoster(int sutun);
    void SutunGoster_Tumu();
    bool BuSutunGizli(int sutun) const;
    int GizliSutunSayisi() const;
    void SatirGizle(int satir);
    void SatirGoster(int satir);
    void SatirGoster_Tumu();
    bool BuSatirGizli(int satir) const;
    void Grupla(const TGridRect &blok);
    void GrubuCoz(int sutun, int satir);

    // ---- Current cell and selection ----
    int Col() const { return fCol; }
    int Row() const { return fRow; }
    TGridRect Selection() const { return fSecim; }
    void setSelection(const TGridRect &secim);
    bool Secilmis(int sutun, int satir) const;
    bool SatirSecilmis(int satir) const;
    int TopRow() const { return fTopRow; }
    int LeftCol() const { return fLeftCol; }
    void setTopRow(int satir);
    void setLeftCol(int sutun);

    // ---- Options ----
    TVelnaXGridOzellikleri XGridOzellikleri() const { return fOzellikler; }
    virtual void setXGridOzellikleri(TVelnaXGridOzellikleri deger);
    bool Ozellik(TVelnaXGridOzelligi o) const { return fOzellikler & o; }
    int IzgaraCizgiKalinligi() const { return Ozellik(xoIzgaraCizgisi) ? 1 : 0; }
    TIzgaraTipi IzgaraTipi = itStandard;
    int SiralanacakSutun() const { return fSiralanacakSutun; }
    void setSiralanacakSutun(int sutun) { fSiralanacakSutun = std::max(0, sutun); }
    bool OtomatikSatirEkle = false;
    bool YildizKopya = false;
    bool FixedYok = false;
    bool BasliklariOrtala = false;

    const QString &GridKodu() const { return fIzgaraKodu; }
    void setIzgaraKodu(const QString &kod) { fIzgaraKodu = kod; }

    // ---- Rows ----
    void SatirEkle(int satir, int adet = 1);
    void SatirSil(int satir, int adet = 1);
    void SatirTemizle(int satir, int adet = 1);
    void SatirTemizleEx(int satir, int adet = 1);
    void SatirYerDegistir(int satir1, int satir2);
    bool SatirBos(int baslangicSutunu, int satirNo) const;

    // ---- Whole grid ----
    void Temizle();
    void Temizle_Ic();
    void BaslikHarfleriYaz();
    void SatirNumaralariniYaz();
    void SiraNumaralariniYaz();
    // The widest line of the column's texts plus 6 pixels, at least minimum (itself at least 6); not for a hidden
    // column. Cells of the fixed rows without a format are measured with FixedFont.
    void OtomatikSutunGenisligi(int sutun, int minimum);
    void OtomatikSutunGenislikleri(int minimum);
    // Removes the column with its texts, formats and description; the later columns move left.
    void SutunSil(int sutunNo);
    // Texts only, from another grid; no fixed rows or columns.
    void Al(const TVelnaXGridModeli &kaynak);
    // Emptied, then the matrix's column and row counts and every value as text.
    void Al(const TMatris &kaynak);

    // ---- Find, sort, sum ----
    int Bul(int sutunNo, int baslangic, const QString &aranan) const;
    int BulveUzerineGit(int sutunNo, int baslangic, const QString &aranan);
    using TCompareProc = std::function<int(TVelnaXGridModeli &, int sutun, int satir1, int satir2)>;
    using TSwapProc = std::function<void(TVelnaXGridModeli &, int sutun, int satir1, int satir2)>;
    void Sirala(int sutun, TCompareProc karsilastir = {}, TSwapProc degistir = {});
    void SiralaAZ(int sutun);
    double SutunToplami(int sutun) const;
    int Karsilastir(int sutun, int satir1, int satir2) const;
    void SatirlariDegistir(int satir1, int satir2);

    // ---- Layout and content files ----
    // The whole layout and content as key/value lines (CR LF); texts with line breaks or backslashes are escaped.
    QString DuzenMetni() const;
    // Empties the grid first; false for a text whose first key is not "XGVer" or that holds an unreadable number
    // (the grid then keeps what was read so far).
    bool DuzenMetniniOku(const QString &metin);
    // A 32-bit little-endian byte count and that many bytes of Windows-1254 layout text.
    bool StreamKaydet(QIODevice &akis) const;
    bool StreamYukle(QIODevice &akis);
    bool DosyayaKaydet(const QString &dosyaAdi) const;
    bool DosyadanYukle(const QString &dosyaAdi);
    // The counts, the column widths and the non-empty cell texts.
    QString IcerikMetni() const;
    bool IcerikMetniniOku(const QString &metin);
    bool IcerikKaydet(const QString &dosyaAdi) const;
    bool IcerikYukle(const QString &dosyaAdi);

    // ---- Auto-save journal ----
    QString OtomatikKayitDosyasi() const { return fOtomatikKayitDosyasi; }
    // Creates the folder when missing; false (and the error reported) when it cannot be made.
    bool setOtomatikKayitDosyasi(const QString &dosyaAdi);
    QString fOtomatikKayitKontrolDosyasi;
    TOtomatikKayitFormati OtomatikKayitFormati;
    bool OtomatikYukleme = false;
    bool OtomatikKayitAcik() const { return fOtomatikKayit; }
    bool OtomatikKayit_Basla();
    void OtomatikKayit_Bitir() { fOtomatikKayit = false; }
    void OtomatikKayit_Sil();
    bool OtomatikKayit_Yukle();
    TOtomatikKayitFormati OtomatikKayit_Kontrol() const;
    bool OtomatikKayit_KontrolDosyasiKayit(bool kayitYapildi);
    // One line for the cell appended to the journal (the journal is created when missing).
    bool OtomatikKayitHucreYaz(int sutun, int satir);
    bool OtomatikKayitTamYaz();
    // The text of the last journal failure.
    QString SonOtomatikKayitHatasi() const { return fSonOtomatikKayitHatasi; }

    // ---- Update bracket ----
    void BeginUpdate();
    void EndUpdate();
    bool Tazeleme() const { return fTazeleme; }

    // ---- Events ----
    std::function<void(TVelnaXGridModeli *, int, int)> OnDegisti;

protected:
    // The widget repaints, hides or shows its editor, or moves the current cell.
    virtual void Yenile() {}
    virtual bool EditorGosteriliyor() const { return false; }
    virtual void EditorGeciciGizle() {}
    virtual void EditorGeriGoster() {}
    // A journal that cannot be written is reported, never lost silently.
    virtual void OtomatikKayitHatasi(const QString &) {}
    void OtomatikKayitYaz();
    // The string grid's move of the current cell without asking SelectCell.
    void KonumYaz(int sutun, int satir);
    // The other grid's sizes, descriptions, options, colours, fonts, current cell and selection; not its texts
    // and formats.
    void YapilandirmayiAl(const TVelnaXGridModeli &kaynak);
    // Frees every format and empties the grid to one cell.
    void Bosalt();
    void DegisiklikBildir();
    void SatirSayisiniAyarla(int n, bool numarala);
    int fSonSelCol = -1, fSonSelRow = -1;
    bool fCiziliyor = false;

private:
    struct TSatirVerisi
    {
        std::vector<QString> Metin;
        std::vector<std::unique_ptr<TAlan>> Alan;
        int Yukseklik = 24;
    };
    void SatiriBoyutla(TSatirVerisi &satir) const;
    void satirlarDegisti(bool editorVardi);
    void SinirlariDuzelt();
    void YapilariEsitle();

    std::vector<std::unique_ptr<TVelnaXGridSutun>> fSutunlar;
    std::vector<int> fGenislikler;
    std::vector<TSatirVerisi> fSatirlar;
    std::vector<std::unique_ptr<TVelnaXGridSatir>> fSatirTanimlari;
    int fFixedCols = 1, fFixedRows = 1;
    int fDefaultColWidth = 64, fDefaultRowHeight = 24;
    int fCol = 1, fRow = 1, fTopRow = 1, fLeftCol = 1;
    TGridRect fSecim{1, 1, 1, 1};
    TRenk fIzgaraCizgiRengi = 0;
    TVelnaXGridOzellikleri fOzellikler = xoKursorOtomatikAtlama | xoKopyala;
    int fSiralanacakSutun = 0;
    bool fGelismisSatirDenetimi = false;
    bool fTazeleme = false;
    QString fIzgaraKodu;
    QString fOtomatikKayitDosyasi;
    bool fOtomatikKayit = false;
    QString fSonOtomatikKayitHatasi;
    bool OtomatikKayitHataBildir(const QString &mesaj);
};
