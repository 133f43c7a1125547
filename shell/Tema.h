#pragma once

#include "common/Renk.h"

#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;
class TAyarBileseni;
class TMerkez;

// The look the user picks in the settings: a ribbon style and one of sixteen themes. A theme stands on a skin
// (the base colours of windows, editors, headers and buttons), an accent, and derived colours the main window
// and the controls use. The last theme takes everything from a named colour palette of the shipped palette file.

// ---- The palettes of the personal-palette theme ----

inline constexpr int kTemaPaletiRenkSayisi = 22;
enum TTemaPaletiRengi : quint8 {
    tpAccentBrush,
    tpAccentBrushLight,
    tpAccentPaint,
    tpAccentPaintLight,
    tpBlack,
    tpBlue,
    tpBrush,
    tpBrushHigh,
    tpBrushLight,
    tpBrushMajor,
    tpBrushMinor,
    tpGray,
    tpGreen,
    tpKeyBrush,
    tpKeyBrushLight,
    tpKeyPaint,
    tpPaint,
    tpPaintHigh,
    tpPaintShadow,
    tpRed,
    tpWhite,
    tpYellow
};
// The colour names as the palette file writes them, in the order above.
extern const char *const kTemaPaletiRenkAdlari[kTemaPaletiRenkSayisi];

// A palette: a colour the palette does not give stays 0 (black).
struct TTemaPaletiKaydi
{
    std::array<TRenk, kTemaPaletiRenkSayisi> Renkler{};
    TRenk operator[](TTemaPaletiRengi r) const { return Renkler[r]; }
    bool operator==(const TTemaPaletiKaydi &) const = default;
};
// The palette of the last application of the personal-palette theme; zero until then and whenever its palette
// name is not in the file.
extern TTemaPaletiKaydi TemaPaleti;

// The shipped palette file: "Kaynaklar/RenkPaletleri.txt" of the program's data.
QString RenkPaletiDosyasi();
// Reads every palette of the file: "[name]" starts a palette, "Colour Name = #RRGGBB" gives one of its 22
// colours; blank lines and lines starting with ";" are skipped. Every palette must give all 22 colours once. False
// with a Turkish message naming the line when the file is missing, unreadable or damaged (nothing is kept then).
bool RenkPaletleriniOku(const QString &Dosya, QMap<QString, TTemaPaletiKaydi> &Paletler, QString &Hata);

// ---- Themes ----

// The ribbon accents, in the ribbon's order.
enum TTemaVurgusu : quint8 { tvSari, tvMavi, tvYesil, tvTuruncu, tvMor };

struct TTemaTanimi
{
    QString Kaplama;    // skin
    QString RenkSemasi; // the ribbon's colour scheme
    TTemaVurgusu Vurgu = tvMavi;
};
inline constexpr int kKisiselPaletTemasi = 15;
// The skin, scheme and accent of a theme number; any number outside 0..15 the white skin, "White", orange.
TTemaTanimi TemaTanimi(int Tema);

// The base colours of a skin; the personal-palette skin takes them from the palette.
struct TKaplamaRenkleri
{
    TRenk IcerikRengi = 0;          // default content (window background)
    TRenk IcerikCiftRengi = 0;      // the "even" content colour (even grid bands)
    TRenk IcerikYaziRengi = 0;      // text on the content
    TRenk EditorZeminRengi = 0;     // editor background
    TRenk EditorYaziRengi = 0;      // editor text
    TRenk EditorOdakZeminRengi = 0; // the focused editor
    TRenk EditorOdakYaziRengi = 0;
    TRenk BaslikZeminRengi = 0; // headers
    TRenk BaslikYaziRengi = 0;
    TRenk DugmeRengi = 0;          // a button at rest
    TRenk PasifYaziRengi = 0;      // inactive and disabled text
    TRenk YerlesimIcerikRengi = 0; // the layout view's content (the quick-help box)
};
TKaplamaRenkleri KaplamaRenkleri(const QString &Kaplama, const TTemaPaletiKaydi &Palet);

// Everything a theme gives, computed from the theme number and (for the last theme) the palette.
struct TTemaRenkleri
{
    int Tema = 0;
    TTemaTanimi Tanim;
    bool BezierTema = false;
    TKaplamaRenkleri Kaplama;
    TRenk ZeminRengi = 0;         // the accent (TemaZeminRengi)
    TRenk YaziRengi = 0;          // text on the accent (TemaYazirengi)
    TRenk SecimYaziRengi = 0;     // selection text
    TRenk GucluRenk = 0;          // grid bands
    TRenk BaslikRengi = 0;        // title panel text, the operation-animation group
    TRenk BaglamEtiketiRengi = 0; // the firm, period, cash-register and employee labels
    TRenk BaslikPaneliYaziRengi = 0;
    TRenk BaslikPaneliZeminRengi = 0;
    TRenk ZorunluAlanRengi = 0;
    TRenk GridCiftRengi = 0, GridTekRengi = 0, GridSecimRengi = 0, GridSecimYaziRengi = 0, GridPasifRengi = 0,
          GridPasifYaziRengi = 0;
    // The short-cut hints of the context bar; not recoloured by the personal-palette theme.
    bool KisayolRenkli = true;
    TRenk KisayolRengi = 0;
    // The quick-help box and the recolouring list of its text ("r,g,b;r,g,b": help-text colour; shown colour).
    TRenk HizliYardimZeminRengi = 0, HizliYardimYaziRengi = 0, HizliYardimOdakZeminRengi = 0,
          HizliYardimOdakYaziRengi = 0;
    QStringList HizliYardimRenkleri;
    // The report preview's background.
    TRenk OnizlemeZeminRengi = 0;
};
TTemaRenkleri TemaRenkleriniHesapla(int Tema, const TTemaPaletiKaydi &Palet = {});

// The application palette of a theme: Window the content colour, WindowText its text, Base and Text the
// editors', AlternateBase the odd grid band, Button the button colour, Highlight the accent and HighlightedText
// the selection text (inactive: the grid's inactive selection), ToolTip the quick-help box, disabled text the
// skin's inactive text.
QPalette TemaUygulamaPaleti(const TTemaRenkleri &Renkler);

// The colours of the settings component that the library's controls take.
void AyarBileseniniTemayaUydur(TAyarBileseni &Ayar, const TTemaRenkleri &Renkler);

// The user's theme settings: "ayrTemaStil", "ayrTema", and "vgKisiselRenkDuzeni" for the last theme.
struct TTemaSecimi
{
    int Stil = 0;
    int Tema = 0;
    QString PaletAdi;
};
TTemaSecimi KullaniciTemaSecimi();

// The colours of a choice: the personal-palette theme reads its palette from the file (TemaPaleti is zeroed and
// refilled). A damaged or missing palette file gives the Turkish message in Hata and the default theme 0.
TTemaRenkleri TemaSeciminiHazirla(const TTemaSecimi &Secim, const QString &PaletDosyasi, QString &Hata);

// Turns the logged-in user's choice into the look of the whole program: the application palette, the main
// window's theme state and labels, the ribbon, the quick-help colours, the settings component, and the settings
// of the open windows again. A damaged palette file is told in a message box and the default theme is applied.
void TemayiUygula(TMerkez &Merkez);
// Re-applies colours and settings to the program's controls owned by a window or container, recursively;
// Ayar is the settings component the smart fields take (none: they keep theirs).
void AyarlariUygula(QWidget *Ekran, TAyarBileseni *Ayar);
// The main window's settings component, when it has one.
TAyarBileseni *MerkezAyarBileseni(TMerkez &Merkez);

// #RRGGBB of a colour and back; -1 for a text that is not one.
QString RenkMetni(TRenk Renk);
qint64 RenkMetniniOku(const QString &Metin);
