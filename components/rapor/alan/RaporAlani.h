#pragma once

#include "common/Cevirmeler_Dosya.h"
#include "framework/KucukKontroller.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class QFrame;
class QIODevice;
class QPainter;

namespace Rapor {
class TRaporTasarimYuzeyi;

// Colours as the layouts store them (red in the lowest byte); the named ones the field uses.
inline constexpr TRenk clBlack = 0x000000;
inline constexpr TRenk clWhite = 0xFFFFFF;
inline constexpr TRenk clGray = 0x808080;
inline constexpr TRenk clTeal = 0x808000;
inline constexpr TRenk clNone = 0x1FFFFFFF;
inline constexpr TRenk clWindowText = 0xFF000008;

enum TCerceveTipi : quint8 { ctTek, ctIki, ctUc, ctKalinINce, ctInceKalin, ctInceKAlinInce };
enum TCerceve3D : quint8 { c3Normal, c3Kabarik, c3Girinti };
enum THarfTipi : quint8 { htNormal, htBuyukHarf, htKucukHarf, htIlkHarfiBuyuk };
enum TRaporMetinStili : quint8 { msNormal, msGirinti, msKabarik };
enum TAradanYazdir : quint8 { ayTamami, aySoldan, aySagdan };
enum TDizaynGenisletici : quint8 {
    dgnYok,
    dgnUstSol,
    dgnUstOrta,
    dgnUstSag,
    dgnOrtaSol,
    dgnOrtaSag,
    dgnAltSol,
    dgnAltOrta,
    dgnAltSag
};
enum TKontrolHizasi : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Pen and brush of the field, in the ordinals of the layouts: brush style 0 solid, 1 clear; pen mode 4 copy; pen
// style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear.
struct TCizgi
{
    TRenk Color = clBlack;
    quint8 Mode = 4;
    quint8 Style = 0;
    qint16 Width = 1;
    bool operator==(const TCizgi &) const = default;
};
struct TZemin
{
    TRenk Color = clWhite;
    quint8 Style = 0;
    bool operator==(const TZemin &) const = default;
};

// Printer proportions for the layout that holds the field.
struct TYaziciOranlari
{
    float X = 0, Y = 0;
    float EkranSayfaUzunlugu = 0;
    float AltBosluk = 0;
    qint32 PageHeight = 0, PageWidth = 0;
    bool Renkli = false;
    quint8 KagitTipi = 0;
    bool YatayYerlesim = false;
    qint32 Yazilamaz_X = 0, Yazilamaz_Y = 0;
};

// The field as a fixed record of 1,244 bytes.
using TRaporDegiskeni = std::array<char, 1244>;

// The screen's dots per inch (96 without a screen).
double EkranDPI();
QColor RenktenQColor(TRenk renk);

// A printable field of paper layouts: a text or picture in a box measured in millimetres, with frames, shadow,
// gradients, relief, rotation, spacing, number layouts and partial printing. The screens use it as a rotated
// column caption; on a design surface it is selected, moved and resized with the mouse.
class TRaporAlani : public QWidget
{
public:
    explicit TRaporAlani(QWidget *ebeveyn = nullptr);
    ~TRaporAlani() override;

    // ---- properties ----
    bool SadeceYazici() const { return fSadeceYazici; }
    void setSadeceYazici(bool v);
    bool Wordwrap() const { return fWordwrap; }
    void setWordwrap(bool v);
    qint32 MetinYonu() const { return fMetinYonu; }
    void setMetinYonu(qint32 v);
    TRaporMetinStili MetinStili() const { return fMetinStili; }
    void setMetinStili(TRaporMetinStili v);
    TAlignment Alignment() const { return fAlignment; }
    void setAlignment(TAlignment v);
    TTextLayout Layout() const { return fLayout; }
    void setLayout(TTextLayout v);
    TKontrolHizasi Align() const { return fAlign; }
    void setAlign(TKontrolHizasi v);
    bool Secildi() const { return fSecildi; }
    void setSecildi(bool v);
    // The font; its colour, character set and pitch ride beside it as the layouts keep them.
    const QFont &YaziTipi() const { return fYaziTipi; }
    void setYaziTipi(const QFont &f);
    TRenk YaziTipiRengi() const { return fYaziTipiRengi; }
    void setYaziTipiRengi(TRenk v);
    quint8 YaziTipiKarakterSeti() const { return fKarakterSeti; }
    void setYaziTipiKarakterSeti(quint8 v);
    quint8 YaziTipiAraligi() const { return fPitch; }
    void setYaziTipiAraligi(quint8 v);
    // Font height in pixels as the layouts keep it: negative for the character height.
    qint16 YaziTipiYuksekligi() const;
    qint32 DolguTipi() const { return fDolguTipi; }
    void setDolguTipi(qint32 v);
    const QString &Duzen() const { return fDuzen; }
    void setDuzen(const QString &v);
    const QString &Metin() const { return fMetin; }
    void setMetin(const QString &v);
    const TZemin &Zemin() const { return fZemin; }
    void setZemin(const TZemin &v);
    const TCizgi &Cizgi() const { return fCizgi; }
    void setCizgi(const TCizgi &v);
    const QImage &Resim() const { return fResim; }
    void setResim(const QImage &v);
    float KarakterAraligi() const { return fKarakterAraligi; }
    void setKarakterAraligi(float v);
    TRenk GolgeRengi() const { return fGolgeRengi; }
    void setGolgeRengi(TRenk v);
    qint32 GolgeKalinligi() const { return fGolgeKalinligi; }
    void setGolgeKalinligi(qint32 v);
    qint32 GolgeUzakligi() const { return fGolgeUzakligi; }
    void setGolgeUzakligi(qint32 v);
    bool CerceveSol() const { return fCerceveSol; }
    void setCerceveSol(bool v);
    bool CerceveUst() const { return fCerceveUst; }
    void setCerceveUst(bool v);
    bool CerceveSag() const { return fCerceveSag; }
    void setCerceveSag(bool v);
    bool CerceveAlt() const { return fCerceveAlt; }
    void setCerceveAlt(bool v);
    TCerceveTipi CerceveTipi() const { return fCerceveTipi; }
    void setCerceveTipi(TCerceveTipi v);
    float UcRakkamArasiBosluk() const { return fUcRakkamArasiBosluk; }
    void setUcRakkamArasiBosluk(float v);
    TCerceve3D Cerceve3D() const { return fCerceve3D; }
    void setCerceve3D(TCerceve3D v);
    TRenk Cerceve3DParlak() const { return fCerceve3DParlak; }
    void setCerceve3DParlak(TRenk v);
    TRenk Cerceve3DMat() const { return fCerceve3DMat; }
    void setCerceve3DMat(TRenk v);
    qint32 SatirArasi() const { return fSatirArasi; }
    void setSatirArasi(qint32 v);
    qint32 GrupNo() const { return fGrupNo; }
    void setGrupNo(qint32 v);
    TAradanYazdir AradanYazdir() const { return fAradanYazdir; }
    void setAradanYazdir(TAradanYazdir v);
    qint32 AradanYazdirIlk() const { return fAradanYazdirIlk; }
    void setAradanYazdirIlk(qint32 v);
    qint32 AradanYazdirUzunluk() const { return fAradanYazdirUzunluk; }
    void setAradanYazdirUzunluk(qint32 v);
    const QString &ResimDosyasi() const { return fResimDosyasi; }
    void setResimDosyasi(const QString &v);
    bool Transparent() const { return fTransparent; }
    void setTransparent(bool v);
    qint32 BaglantiKodu() const { return fBaglantiKodu; }
    void setBaglantiKodu(qint32 v);
    // At most 255 characters, as the layouts keep it.
    const QString &Link() const { return fLink; }
    void setLink(const QString &v);
    float BoslukSol() const { return fBoslukSol; }
    void setBoslukSol(float v);
    float BoslukUst() const { return fBoslukUst; }
    void setBoslukUst(float v);
    bool Gizli() const { return fGizli; }
    void setGizli(bool v);
    bool HerSayfadaYaz() const { return fHerSayfadaYaz; }
    void setHerSayfadaYaz(bool v);
    quint8 Tip() const { return fTip; }
    void setTip(quint8 v);
    quint8 TabloNo() const { return fTabloNo; }
    void setTabloNo(quint8 v);
    qint16 SutunNo() const { return fSutunNo; }
    void setSutunNo(qint16 v);
    bool ToplamAl() const { return fToplamAl; }
    void setToplamAl(bool v);
    bool SabitFontAraligi() const { return fSabitFontAraligi; }
    void setSabitFontAraligi(bool v);
    bool SifirGoster() const { return fSifirGoster; }
    void setSifirGoster(bool v);
    quint16 Zoom() const { return fZoom; }
    void setZoom(quint16 v);
    quint16 Zoom_OI() const { return fZoom_OI; }
    void setZoom_OI(quint16 v);
    // Millimetres, read back rounded to two decimals.
    float Sol() const;
    void setSol(float v);
    float Ust() const;
    void setUst(float v);
    float Genislik() const;
    void setGenislik(float v);
    float Yukseklik() const;
    void setYukseklik(float v);
    THarfTipi HarfTipi() const { return fHarfTipi; }
    void setHarfTipi(THarfTipi v);
    QPoint OrjinaleUzaklik;
    // Do not draw on the screen.
    bool EkranaCizme = false;

    // ---- state ----
    bool Yaziyor() const { return fYaziyor; }
    bool OnIzlemeMi() const { return fOnIzleme; }
    bool Degisti() const { return fDegisti; }
    TRaporTasarimYuzeyi *DizaynAlani() const;
    // Reading a form description: the setters run, the case is not re-applied, then Loaded settles the millimetres.
    void OkumaBasla() { fOkunuyor = true; }
    void Loaded();

    // ---- drawing ----
    void Ciz(QPainter &cnv, int X, int Y, bool Kosul = false);
    void DoDrawText(QPainter &cnv, int X, int Y);
    // The text as it is drawn: layout, digit groups and the slice applied.
    QString CizilecekMetin() const;
    void DizaynAlaninaCiz();
    void BeginUpdate() { fGuncelleniyor = true; }
    void EndUpdate(bool Refresh);
    void HafizadanAt() {}
    double Ekran2YaziciYatay(double Deger) const;
    double Ekran2YaziciDikey(double Deger) const;
    double Ekran2YaziciYatay_Olceksiz(double Deger) const;
    double Ekran2YaziciDikey_Olceksiz(double Deger) const;
    double ZoomUygula(double v) const;
    // The field's layout version: major * 65536 + minor of its design surface, -1 without one.
    qint32 DizaynVersiyonu() const;

    // ---- resize handles ----
    QRect GenisleticiRect(TDizaynGenisletici Genisletici) const;
    void SecimKutulariniCiz();
    void SecimKutulariniCiz(QPainter &cnv);
    TDizaynGenisletici AktifGenisletici() const { return fGenisletici; }

    // ---- design surface ----
    void YapismaKontrol(QRect &Rect) const;
    void SinirCercevesiCiz(const QRect &Rect, bool Goster);
    void RectTersOlceklendir(QRect &Rect) const;
    TDizaynGenisletici FareAltindakiGenisletici(const QPoint &p) const;
    // The rectangle of a resize from the start rectangle, made proper and snapped (Alt off unless told).
    QRect GenisletilmisRect(const QPoint &fark, bool altBasili = false) const;

    // ---- printing and records ----
    // On the printer (cnv) or into the design surface's preview stream.
    void Yazdir(bool OnIzleme, QPainter *yaziciKalemi = nullptr);
    static TYaziciOranlari PrinterOranlari();
    void YenidenOlceklendir(double YatayZoom, double DikeyZoom, double YatayFark, double DikeyFark);
    void WritetoStream(QIODevice &Stream) const;
    // False with a Turkish message, and the field unchanged, for a record that is cut short or holds a text
    // longer than 1,023 bytes.
    bool ReadFromStream(QIODevice &Stream, QString *Hata = nullptr);
    static TRaporDegiskeni DegiskeneCevir(const TRaporAlani &RprAlani);
    // A form description holding only what differs from a new field.
    void WriteStream(QIODevice &Stream) const;

    // The reference of default values for WriteStream: one field without an owner for the whole program.
    static const TRaporAlani &Referans();

protected:
    void paintEvent(QPaintEvent *) override;
    void moveEvent(QMoveEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    // A field moved onto another parent belongs to that design surface, or to none.
    void changeEvent(QEvent *) override;

private:
    friend class TRaporTasarimYuzeyi;
    void Degistir();
    void MetniUygula(const QString &metin);
    void ResmiAra();
    void BoyutlariMmdenAyarla(bool kaydirmali);
    void GolgeCiz(QPainter &cnv);
    void ZeminiDoldur(QPainter &cnv, int X, int Y);
    void ResmiCiz(QPainter &cnv, const QRect &kutu);
    void CerceveCiz(QPainter &cnv, int X, int Y);
    QPoint Yaziciya(double x, double y) const;
    void Sec(Qt::KeyboardModifiers tuslar);

    bool fSadeceYazici = false, fWordwrap = false;
    qint32 fMetinYonu = 0;
    TRaporMetinStili fMetinStili = msNormal;
    TAlignment fAlignment = taLeftJustify;
    TTextLayout fLayout = tlTop;
    TKontrolHizasi fAlign = alNone;
    bool fSecildi = false;
    QFont fYaziTipi;
    TRenk fYaziTipiRengi = clWindowText;
    quint8 fKarakterSeti = 1, fPitch = 0;
    qint32 fDolguTipi = 0;
    QString fDuzen, fMetin;
    TZemin fZemin;
    TCizgi fCizgi;
    QImage fResim;
    float fKarakterAraligi = 0;
    TRenk fGolgeRengi = clBlack;
    qint32 fGolgeKalinligi = 0, fGolgeUzakligi = 0;
    bool fCerceveSol = false, fCerceveUst = false, fCerceveSag = false, fCerceveAlt = false;
    TCerceveTipi fCerceveTipi = ctTek;
    float fUcRakkamArasiBosluk = 0;
    TCerceve3D fCerceve3D = c3Normal;
    TRenk fCerceve3DParlak = clWhite, fCerceve3DMat = clGray;
    qint32 fSatirArasi = 0, fGrupNo = 0;
    TAradanYazdir fAradanYazdir = ayTamami;
    qint32 fAradanYazdirIlk = 0, fAradanYazdirUzunluk = 0;
    QString fResimDosyasi;
    bool fTransparent = false;
    qint32 fBaglantiKodu = 0;
    QString fLink;
    float fBoslukSol = 0, fBoslukUst = 0;
    bool fGizli = false, fHerSayfadaYaz = false;
    quint8 fTip = 0, fTabloNo = 0;
    qint16 fSutunNo = 0;
    bool fToplamAl = false, fSabitFontAraligi = false, fSifirGoster = false;
    quint16 fZoom = 100, fZoom_OI = 100;
    float fSol = 0, fUst = 0, fGenislik = 0, fYukseklik = 0;
    THarfTipi fHarfTipi = htNormal;

    bool fYaziyor = false, fOnIzleme = false, fGuncelleniyor = false, fDegisti = false, fOkunuyor = false;
    bool fYenidenUygula = false;
    // The surface may go before the field when the field was moved elsewhere.
    QPointer<TRaporTasarimYuzeyi> fDizaynAlani;
    // Siblings on the parent once drawn, so the parent may free them first.
    QPointer<QFrame> fGolgeAlt, fGolgeSag;
    // Printer resolution while printing.
    double fYaziciDpiX = 0, fYaziciDpiY = 0;
    TDizaynGenisletici fGenisletici = dgnYok;
    QPoint fGenisletmeBaslangici;
    QRect fBaslangicRect, fSonCerceve;
    bool fCerceveGorunur = false;
};

// Reading a number from a text the field's way: digits kept, , . / : ; \ become a comma, "-" or "(...)" negative.
double RaporSayiOku(const QString &metin);
// The number layout of a text and its value.
QString RaporDuzenUygula(const QString &duzen, const QString &metin, double v);

} // namespace Rapor
