#pragma once

#include "components/kontroller/Renkler.h"
#include "framework/KucukKontroller.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>

// The settings component of the drawn controls: colours and fonts of input controls, list headers, window
// captions, title panels, section buttons and the command centre, the special colours of accounting records, the
// working period and the key table. It extends the framework's TAyar (the few values the framework's own controls
// read), so one object serves both: the inherited Nesne_Font and Nesne_AktifFont (the active font's colour) follow
// the fonts kept here whenever these change.

enum TCerceve3D : quint8 { c3Kabarik, c3Girinti, c3Yok };
enum TMetinStili : quint8 { msNormal, msGirinti, msKabarik };
enum TDugmeTipi : quint8 { dtYuvarlak, dtEliptik, dtKare, dtCember };

// A font as the settings store it: name, character set, size in points, colour and style bits (1 bold, 2 italic,
// 4 underline, 8 strike-out).
struct TYaziTipi
{
    QString Ad = QStringLiteral("Tahoma");
    int KarakterSeti = 1;
    int Boyut = 8;
    TRenk Renk = 0xFF000008;
    int Stil = 0;

    QFont Font() const;
    bool operator==(const TYaziTipi &) const = default;
};

// The key table: entry i < Count binds the key text TusStr[i] to the key function Tus[i].
struct TTusTanimi
{
    static constexpr int kEnFazla = 51;
    int Count = 0;
    std::array<TTus, kEnFazla> Tus{};
    std::array<QString, kEnFazla> TusStr;
};

// The owned fonts.
enum TAyarYaziTipi : quint8 {
    ayNesne_Font,
    ayNesne_AktifFont,
    ayNesne_OzelMetin,
    ayListe_BaslikFontu,
    ayForm_YaziTipi,
    ayForm_AlanBaslikStili,
    ayBaslikPanel_YaziTipi,
    ayMenu_BaslikYaziTipi,
    ayMenu_Dugmeler_2_YaziTipi,
    ayBolumDugmeleri_YaziTipi,
    ayYaziTipiSayisi
};

class TAyarBileseni : public TAyar
{
    Q_OBJECT
public:
    explicit TAyarBileseni(QObject *sahip = nullptr);

    int CalisilanAy = 0;
    int CalisilanYil = 0;
    int OtomatikYil = 0;
    // Nesne_ZeminRengi, Nesne_AktifZeminRengi and Nesne_GecisTusu are the inherited fields.
    TRenk Liste_BaslikRengi = 0;
    bool Ses = false;
    bool Muhasebe_FisteTekSutunAciklama = false;
    int Form_Cerceve = 2;
    int Form_BaslikCerceve = 0;
    TDolguTipi Form_Dolgu = dgSaga;
    TRenk Form_ZeminRengi = 0xC0C0C0;
    bool Form_CizgiliBaslik = false;
    bool Form_ZeminResmiKullan = false;
    TMetinTipi Form_MetinTipi = mtNormal;
    TRenk Form_AktifRenk1 = 0xFF000002;
    TRenk Form_AktifRenk2 = 0;
    TRenk Form_InAktifRenk1 = 0xFF000003;
    TRenk Form_InAktifRenk2 = 0;
    TRenk Form_MetinAktif = 0xFF000009;
    TRenk Form_MetinInAktif = 0xFF000003;
    int Form_BaslikBoyu = 20;
    TRenk Form_DugmeRengi = 0;
    TRenk Form_DugmeRengiAktif = 0x0000FF;
    TRenk Form_DugmeYaziTipiRengi = 0xFFFFFF;
    TDugmeTipi Form_DugmeTipi = dtKare;
    int BaslikPanel_Cerceve = 0;
    TCerceve3D BaslikPanel_Cerceve3D = c3Yok;
    TRenk BaslikPanel_Dolgu1 = 0xC0C0C0;
    TRenk BaslikPanel_Dolgu2 = 0xC0C0C0;
    TDolguTipi BaslikPanel_DolguTipi = dgYok;
    TMetinStili BaslikPanel_MetinStili = msNormal;
    int Menu_Cerceve = 0;
    int Menu_BaslikCerceve = 0;
    TDolguTipi Menu_BaslikDolguTipi = dgYok;
    QString Menu_ZeminResmi;
    TRenk Menu_ZeminRengi = 0;
    TMetinTipi Menu_BaslikYaziTipiStili = mtNormal;
    TRenk Menu_BaslikRenk1 = 0;
    TRenk Menu_BaslikRenk2 = 0;
    TRenk Menu_BaslikDugmeRengi = 0;
    TRenk Menu_BaslikDugmeRengiAktif = 0x0000FF;
    TRenk Menu_BaslikDugmeYaziTipiRengi = 0xFFFFFF;
    TRenk Menu_PanelZeminRengi = 0;
    TRenk Menu_PanelBaslikRengi = 0;
    TRenk Menu_PanelYaziTipiRengi = 0;
    bool Menu_PanelKalinYaziTipi = false;
    TRenk Menu_Dugmeler_1_Renk = 0;
    int Menu_Dugmeler_1_Cerceve = 0;
    TRenk Menu_Dugmeler_2_Renk = 0;
    int Menu_Dugmeler_2_Cerceve = 0;
    TRenk OzelRenk_OnemliMetin_1 = 0;
    TRenk OzelRenk_OnemliMetin_2 = 0;
    TRenk OzelRenk_TahsilFisi = 0;
    TRenk OzelRenk_TediyeFisi = 0;
    TRenk OzelRenk_AcilisFisi = 0;
    TRenk OzelRenk_KapanisFisi = 0;
    TRenk OzelRenk_Entegre = 0;
    TRenk OzelRenk_SecilebilirHesap = 0;
    TRenk BolumDugmeleri_Renk = 0xC0C0C0;
    QString TemaAdi;
    // The window background picture's path from a theme file; the picture itself is not loaded here.
    QString Pen_zeminResmi;

    const TYaziTipi &YaziTipi(TAyarYaziTipi hangisi) const { return fYaziTipleri[hangisi]; }
    // Copies the font; a null one leaves it as it is.
    void setYaziTipi(TAyarYaziTipi hangisi, const TYaziTipi *deger);
    const QImage &Form_ZeminResmi() const { return fZeminResmi; }
    void setForm_ZeminResmi(const QImage *deger);
    const TTusTanimi &Tuslar() const { return fTuslar; }

    // Copies every setting, the theme name and the key table from another settings component; not
    // Pen_zeminResmi. Any other object is ignored.
    void Assign(const QObject *kaynak);
    // Loads the settings of a theme INI file; false, nothing changed, when the file does not exist.
    bool DosyadanAl(const QString &Dosya);

    // Appends a key binding; false (and logged) when the table is full, which then stays as it was.
    bool TusEkle(TTus Tus, const QString &TusStr);
    // The key text of a key stroke, Key a virtual-key code (see SanalTusKodu).
    static QString TusStr(quint16 Key, Qt::KeyboardModifiers Shift);
    TTus BasilanTus(quint16 Key, Qt::KeyboardModifiers Shift) const;
    // Bit n + 1 for every entry of function n (1..28) bound to the stroke.
    quint32 BasilanTuslar(quint16 Key, Qt::KeyboardModifiers Shift) const;

private:
    void tabanaYansit();

    std::array<TYaziTipi, ayYaziTipiSayisi> fYaziTipleri;
    QImage fZeminResmi;
    TTusTanimi fTuslar;
};

// The virtual-key code of a Qt key (keypad keys by the keypad modifier); 0 for a key without one.
quint16 SanalTusKodu(int qtTusu, Qt::KeyboardModifiers niteleyiciler = Qt::NoModifier);
// A number in free text: digits only, any of , . / : ; \ as the decimal separator, a minus or surrounding
// parentheses make it negative (both together positive); 0 when nothing converts.
double SayiyaCevir(const QString &metin);
// Reads a font text "name,charset,size,colour,style" into the font; fewer than five parts leave it unchanged.
void YaziTipiOku(const QString &metin, TYaziTipi &yaziTipi);
