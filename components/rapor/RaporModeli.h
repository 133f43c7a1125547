#pragma once

// The report engine's two shapes of a report: the design (pages, bands and objects as the design file holds
// them, texts still holding their expressions) and the prepared report (pages of objects placed on the paper,
// texts evaluated). Every length is in millimetres; the prepared report keeps no page as a picture, so a report of
// thousands of pages costs only its objects. Pictures are shared between the objects that show the same one.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace Rapor {

struct TYaziTipi
{
    QString Ad = QStringLiteral("DejaVu Sans");
    double Boyut = 10; // points
    bool Kalin = false;
    bool Italik = false;
    bool AltiCizili = false;
    QColor Renk = Qt::black;
};

enum class TYatayHizalama { Sol, Orta, Sag, IkiYana };
enum class TDikeyHizalama { Ust, Orta, Alt };

struct TCerceve
{
    bool Sol = false, Ust = false, Sag = false, Alt = false;
    double Kalinlik = 0.2; // mm
    QColor Renk = Qt::black;
    bool Var() const { return Sol || Ust || Sag || Alt; }
};

enum class TNesneTuru { Metin, Resim, Cizgi, Dikdortgen };

// An object of a band in the design. Metin holds literal text with expressions in square brackets
// ("Sayfa [Page] / [TotalPages]", "[Firma."UNVANI"]").
struct TTasarimNesnesi
{
    TNesneTuru Tur = TNesneTuru::Metin;
    QString Ad;
    QRectF Alan; // relative to the band's top left
    QString Metin;
    TYaziTipi YaziTipi;
    TYatayHizalama Yatay = TYatayHizalama::Sol;
    TDikeyHizalama Dikey = TDikeyHizalama::Ust;
    TCerceve Cerceve;
    QColor Zemin; // invalid: transparent
    // Display format of a value: "%2.2n" style number formats, "dd.mm.yyyy" date formats; empty: as is.
    QString GorunumBicimi;
    bool KelimeKaydir = true;
    bool Gorunur = true;
    // Pictures: the picture itself (also the named pictures Logo..Logo7, FirmaImza..FirmaImza4 that the
    // program fills), kept in its aspect ratio when Orantili.
    QSharedPointer<const QImage> Resim;
    bool Orantili = true;
};

enum class TBantTuru { RaporBasligi, SayfaBasligi, AnaVeri, SayfaAltligi, RaporAltligi };

struct TBant
{
    TBantTuru Tur = TBantTuru::AnaVeri;
    QString Ad; // PageHeader1, MasterData1, PageFooter1 ...
    double Yukseklik = 5;
    // The master band's data set, by its user name.
    QString VeriSeti;
    std::vector<TTasarimNesnesi> Nesneler;
};

struct TTasarimSayfasi
{
    QString Ad = QStringLiteral("Sayfa1");
    double Genislik = 210, Yukseklik = 297; // portrait size of the paper
    bool Yatay = false;
    double SolKenar = 10, UstKenar = 10, SagKenar = 10, AltKenar = 10;
    std::vector<TBant> Bantlar;
    double KagitGenisligi() const { return Yatay ? Yukseklik : Genislik; }
    double KagitYuksekligi() const { return Yatay ? Genislik : Yukseklik; }
};

struct TRaporTasarimi
{
    QString Baslik;
    std::vector<TTasarimSayfasi> Sayfalar;
    // An empty report: one page "Sayfa1" without bands.
    static TRaporTasarimi Bos()
    {
        TRaporTasarimi t;
        t.Sayfalar.emplace_back();
        return t;
    }
};

// An object placed on a prepared page; Alan is measured from the paper's top left corner.
struct THazirNesne
{
    TNesneTuru Tur = TNesneTuru::Metin;
    QRectF Alan;
    QString Metin;
    TYaziTipi YaziTipi;
    TYatayHizalama Yatay = TYatayHizalama::Sol;
    TDikeyHizalama Dikey = TDikeyHizalama::Ust;
    TCerceve Cerceve;
    QColor Zemin;
    bool KelimeKaydir = true;
    QSharedPointer<const QImage> Resim;
    bool Orantili = true;
};

struct THazirSayfa
{
    double Genislik = 210, Yukseklik = 297; // of the paper as printed (landscape already swapped)
    bool Yatay = false;
    std::vector<THazirNesne> Nesneler;
};

// The prepared report: what the preview shows, the printer prints and the exports write.
struct THazirRapor
{
    QString Baslik;
    std::vector<THazirSayfa> Sayfalar;
    void Temizle() { Sayfalar.clear(); }
    bool Bos() const { return Sayfalar.empty(); }
};

} // namespace Rapor
