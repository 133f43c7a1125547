/*
 * Loads a theme INI file into the settings object and turns key presses into commands. DosyadanAl
 * parses the bytes with TTemaDosyasi, then fills the colours, fonts and shortcut table from its
 * lookups, with defaults for absent values. Shortcuts are matched as text: SanalTusKodu maps a Qt
 * key to a numeric code, TusStr writes code and modifiers as in "Ctrl+F5", and BasilanTus and
 * BasilanTuslar search the table for that text. The names TusStr writes are therefore part of the
 * theme format. Fonts live in fYaziTipleri, and tabanaYansit passes the active font's colour on to
 * the TAyar base after a change.
 */
#include "components/kontroller/Ayar.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Dosya.h"
#include "components/kontroller/Kod1254.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAyar, "pelorin.kontroller.ayar")

// A theme INI file: sections and keys compared without regard to case, Windows-1254 or UTF-8 text.
class TTemaDosyasi
{
public:
    // Parses the whole text once into a hash, so later lookups never touch the file. Lines that
    // are neither a section, a comment nor a key with "=" are dropped silently.
    explicit TTemaDosyasi(const QByteArray &veri)
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString metin = utf8.decode(veri);
        // Windows-1254 writes Turkish letters as single bytes above 0x7F, which seldom form valid
        // UTF-8, so a decoding error selects that code page. Plain ASCII reads the same either
        // way.
        if (utf8.hasError())
            metin = Kod1254Coz(veri);
        // With the mark left in front, the first line would not start with "[" and its keys would
        // land under the empty section name.
        if (metin.startsWith(QChar(0xFEFF)))
            metin.remove(0, 1);
        // Keys that stand before the first header are stored under this empty section.
        QString bolum;
        for (QString satir : metin.split(u'\n')) {
            satir = satir.trimmed();
            if (satir.isEmpty() || satir.startsWith(u';'))
                continue;
            if (satir.startsWith(u'[')) {
                const qsizetype son = satir.indexOf(u']');
                // A header without its "]" still counts: "[Genel" takes the rest of the line and
                // gives the same section as "[Genel]". Text after the bracket is ignored.
                bolum = anahtar(satir.mid(1, son < 0 ? -1 : son - 1));
                continue;
            }
            const qsizetype esit = satir.indexOf(u'=');
            // Skips lines without "=" (-1) and lines with nothing before it (0). Only the first
            // "=" splits, so a value may contain further ones.
            if (esit <= 0)
                continue;
            // The control character keeps section and key apart: section "ab" with key "c" must
            // not meet section "a" with key "bc". Metin has to build its lookup key in the same
            // way.
            const QString ad = anahtar(bolum + u'\x1f' + satir.left(esit));
            // The first occurrence of a key wins, also when its section is repeated further down.
            if (!fDegerler.contains(ad))
                fDegerler.insert(ad, satir.mid(esit + 1).trimmed());
        }
    }

    // The default stands in only for an absent key. A key written with nothing after "=" returns
    // an empty text.
    QString Metin(const QString &bolum, const QString &ad, const QString &varsayilan) const
    {
        const auto it = fDegerler.constFind(anahtar(bolum + u'\x1f' + ad));
        if (it == fDegerler.constEnd())
            return varsayilan;
        QString deger = *it;
        // Quotes around the whole value are not part of it.
        if (deger.size() >= 2 && deger.front() == deger.back() && (deger.front() == u'"' || deger.front() == u'\''))
            deger = deger.mid(1, deger.size() - 2);
        return deger;
    }

    // Reads base 10 only; an absent, empty, hexadecimal or otherwise unreadable value gives the
    // default.
    qint64 Sayi(const QString &bolum, const QString &ad, qint64 varsayilan) const
    {
        bool tamam = false;
        const qint64 deger = Metin(bolum, ad, QString()).toLongLong(&tamam);
        return tamam ? deger : varsayilan;
    }

    // Colours may be written signed or unsigned, because only the low 32 bits are kept: -16777211
    // and 4278190085 both give 0xFF000005.
    TRenk Renk(const QString &bolum, const QString &ad, TRenk varsayilan) const
    {
        return TRenk(quint32(Sayi(bolum, ad, qint64(qint32(varsayilan)))));
    }

private:
    static QString anahtar(const QString &metin) { return metin.trimmed().toCaseFolded(); }

    QHash<QString, QString> fDegerler;
};

// Unlike section and key names, values are compared exactly, letter case included; an empty or
// unknown one gives dgYok.
TDolguTipi dolguTipi(const QString &metin)
{
    static const QHash<QString, TDolguTipi> kTipler = {{u"Üste"_s, dgUste},
                                                       {u"Alta"_s, dgAlta},
                                                       {u"Sola"_s, dgSola},
                                                       {u"Sağa"_s, dgSaga},
                                                       {u"Dikey Ortaya"_s, dgDikeyOrtaya},
                                                       {u"Dikey Dışa"_s, dgDikeyDisari},
                                                       {u"Yatay Ortaya"_s, dgYatayOrtaya},
                                                       {u"Yatay Dışa"_s, dgYatayDisari}};
    return kTipler.value(metin, dgYok);
}

// Exact comparison as in dolguTipi, with mtNormal for anything not in the table.
TMetinTipi metinTipi(const QString &metin)
{
    static const QHash<QString, TMetinTipi> kTipler = {
        {u"Kabartma"_s, mtKabartma}, {u"Girinti"_s, mtGirinti}, {u"Gölgeli"_s, mtGolgeli}, {u"3D"_s, mt3D}};
    return kTipler.value(metin, mtNormal);
}

// The first letter alone decides: "Evet", "evet" and "E" are yes; an empty text and everything
// else are no.
bool evetMi(const QString &metin)
{
    return !metin.isEmpty() && metin.front().toUpper() == u'E';
}

} // namespace

// Stil is a bit set, so styles combine: 5 (1 + 4) gives a bold, underlined font. KarakterSeti and
// Renk have no place in a QFont and do not reach it.
QFont TYaziTipi::Font() const
{
    QFont f(Ad);
    // QFont accepts only point sizes above zero; a size of 0, which an unreadable number also
    // yields, becomes 1.
    f.setPointSize(std::max(Boyut, 1));
    f.setBold(Stil & 1);
    f.setItalic(Stil & 2);
    f.setUnderline(Stil & 4);
    f.setStrikeOut(Stil & 8);
    return f;
}

TAyarBileseni::TAyarBileseni(QObject *sahip) : TAyar(sahip)
{
    Nesne_ZeminRengi = 0xFF000005;
    Nesne_AktifZeminRengi = 0xFF000005;
    // No transition key is set until DosyadanAl puts the carriage return here.
    Nesne_GecisTusu = QChar(0);
    // The second colours are the first ones lightened, the value taken as it stands.
    Form_AktifRenk2 = RenkTonunuDegistir(Form_AktifRenk1, 64, false, 0);
    Form_InAktifRenk2 = RenkTonunuDegistir(Form_InAktifRenk1, 64, false, 0);
    tabanaYansit();
}

// Has to run after every change of fYaziTipleri, or the base keeps the colour of the previous
// active font.
void TAyarBileseni::tabanaYansit()
{
    // The framework's controls keep their own font until one is given; the active font's colour they always read.
    TAyar::Nesne_AktifFont = fYaziTipleri[ayNesne_AktifFont].Renk;
}

// Stores a copy, so the caller may pass a local variable, as DosyadanAl does. Null or an index
// past the table is ignored and the current font stays.
void TAyarBileseni::setYaziTipi(TAyarYaziTipi hangisi, const TYaziTipi *deger)
{
    if (!deger || hangisi >= ayYaziTipiSayisi)
        return;
    fYaziTipleri[hangisi] = *deger;
    // This is the only slot whose QFont is handed to the base; the others are kept in the table
    // alone.
    if (hangisi == ayNesne_Font)
        TAyar::Nesne_Font = deger->Font();
    tabanaYansit();
}

// Null leaves the current image in place; passing an empty QImage is the way to clear it.
void TAyarBileseni::setForm_ZeminResmi(const QImage *deger)
{
    if (deger)
        fZeminResmi = *deger;
}

// Copies setting by setting, so a field added to the class must be added to this list as well or
// it will silently keep the receiver's value.
void TAyarBileseni::Assign(const QObject *kaynak)
{
    const auto *k = qobject_cast<const TAyarBileseni *>(kaynak);
    // The cast gives null for a null source and for an object of another class; in both cases
    // nothing changes.
    if (!k || k == this)
        return;
    // The receiver keeps its own Pen_zeminResmi and object name; both are put back after the
    // copying.
    const QString benimResmim = Pen_zeminResmi;
    const QString ad = objectName();
    // Every setting is a plain value; the QObject part (name, owner) is not copied by this.
    Nesne_Font = k->Nesne_Font;
    Nesne_ZeminRengi = k->Nesne_ZeminRengi;
    Nesne_AktifZeminRengi = k->Nesne_AktifZeminRengi;
    Nesne_GecisTusu = k->Nesne_GecisTusu;
    CalisilanAy = k->CalisilanAy;
    CalisilanYil = k->CalisilanYil;
    OtomatikYil = k->OtomatikYil;
    Liste_BaslikRengi = k->Liste_BaslikRengi;
    Ses = k->Ses;
    Muhasebe_FisteTekSutunAciklama = k->Muhasebe_FisteTekSutunAciklama;
    Form_Cerceve = k->Form_Cerceve;
    Form_BaslikCerceve = k->Form_BaslikCerceve;
    Form_Dolgu = k->Form_Dolgu;
    Form_ZeminRengi = k->Form_ZeminRengi;
    Form_CizgiliBaslik = k->Form_CizgiliBaslik;
    Form_ZeminResmiKullan = k->Form_ZeminResmiKullan;
    Form_MetinTipi = k->Form_MetinTipi;
    Form_AktifRenk1 = k->Form_AktifRenk1;
    Form_AktifRenk2 = k->Form_AktifRenk2;
    Form_InAktifRenk1 = k->Form_InAktifRenk1;
    Form_InAktifRenk2 = k->Form_InAktifRenk2;
    Form_MetinAktif = k->Form_MetinAktif;
    Form_MetinInAktif = k->Form_MetinInAktif;
    Form_BaslikBoyu = k->Form_BaslikBoyu;
    Form_DugmeRengi = k->Form_DugmeRengi;
    Form_DugmeRengiAktif = k->Form_DugmeRengiAktif;
    Form_DugmeYaziTipiRengi = k->Form_DugmeYaziTipiRengi;
    Form_DugmeTipi = k->Form_DugmeTipi;
    BaslikPanel_Cerceve = k->BaslikPanel_Cerceve;
    BaslikPanel_Cerceve3D = k->BaslikPanel_Cerceve3D;
    BaslikPanel_Dolgu1 = k->BaslikPanel_Dolgu1;
    BaslikPanel_Dolgu2 = k->BaslikPanel_Dolgu2;
    BaslikPanel_DolguTipi = k->BaslikPanel_DolguTipi;
    BaslikPanel_MetinStili = k->BaslikPanel_MetinStili;
    Menu_Cerceve = k->Menu_Cerceve;
    Menu_BaslikCerceve = k->Menu_BaslikCerceve;
    Menu_BaslikDolguTipi = k->Menu_BaslikDolguTipi;
    Menu_ZeminResmi = k->Menu_ZeminResmi;
    Menu_ZeminRengi = k->Menu_ZeminRengi;
    Menu_BaslikYaziTipiStili = k->Menu_BaslikYaziTipiStili;
    Menu_BaslikRenk1 = k->Menu_BaslikRenk1;
    Menu_BaslikRenk2 = k->Menu_BaslikRenk2;
    Menu_BaslikDugmeRengi = k->Menu_BaslikDugmeRengi;
    Menu_BaslikDugmeRengiAktif = k->Menu_BaslikDugmeRengiAktif;
    Menu_BaslikDugmeYaziTipiRengi = k->Menu_BaslikDugmeYaziTipiRengi;
    Menu_PanelZeminRengi = k->Menu_PanelZeminRengi;
    Menu_PanelBaslikRengi = k->Menu_PanelBaslikRengi;
    Menu_PanelYaziTipiRengi = k->Menu_PanelYaziTipiRengi;
    Menu_PanelKalinYaziTipi = k->Menu_PanelKalinYaziTipi;
    Menu_Dugmeler_1_Renk = k->Menu_Dugmeler_1_Renk;
    Menu_Dugmeler_1_Cerceve = k->Menu_Dugmeler_1_Cerceve;
    Menu_Dugmeler_2_Renk = k->Menu_Dugmeler_2_Renk;
    Menu_Dugmeler_2_Cerceve = k->Menu_Dugmeler_2_Cerceve;
    OzelRenk_OnemliMetin_1 = k->OzelRenk_OnemliMetin_1;
    OzelRenk_OnemliMetin_2 = k->OzelRenk_OnemliMetin_2;
    OzelRenk_TahsilFisi = k->OzelRenk_TahsilFisi;
    OzelRenk_TediyeFisi = k->OzelRenk_TediyeFisi;
    OzelRenk_AcilisFisi = k->OzelRenk_AcilisFisi;
    OzelRenk_KapanisFisi = k->OzelRenk_KapanisFisi;
    OzelRenk_Entegre = k->OzelRenk_Entegre;
    OzelRenk_SecilebilirHesap = k->OzelRenk_SecilebilirHesap;
    BolumDugmeleri_Renk = k->BolumDugmeleri_Renk;
    TemaAdi = k->TemaAdi;
    // The table has to be in place before tabanaYansit runs at the end, since that reads the
    // active font's colour from it.
    fYaziTipleri = k->fYaziTipleri;
    fZeminResmi = k->fZeminResmi;
    fTuslar = k->fTuslar;
    Pen_zeminResmi = benimResmim;
    setObjectName(ad);
    tabanaYansit();
}

// Returns false, with no setting changed, when the file is missing or cannot be opened. Once
// opened, any content gives true. Absent colours, sizes and flags go back to the defaults written
// here instead of keeping their values, while absent fonts stay as they were.
bool TAyarBileseni::DosyadanAl(const QString &Dosya)
{
    QFile dosya(Dosya);
    if (!dosya.exists() || !dosya.open(QIODevice::ReadOnly))
        return false;
    const TTemaDosyasi ini(dosya.readAll());
    dosya.close();

    // Starts from a copy of the current font because YaziTipiOku leaves its target untouched on a
    // missing or short entry. Going through setYaziTipi also updates the base.
    auto yazi = [&](const QString &bolum, const QString &ad, TAyarYaziTipi hangisi) {
        TYaziTipi y = fYaziTipleri[hangisi];
        YaziTipiOku(ini.Metin(bolum, ad, QString()), y);
        setYaziTipi(hangisi, &y);
    };
    auto tamsayi = [&](const QString &bolum, const QString &ad, int varsayilan) {
        return int(ini.Sayi(bolum, ad, varsayilan));
    };

    // Sound is on when the key is absent, but a key with an empty value turns it off, as evetMi
    // takes an empty text for no.
    Ses = evetMi(ini.Metin(u"Genel"_s, u"Ses"_s, u"Evet"_s).toUpper());
    Muhasebe_FisteTekSutunAciklama = evetMi(ini.Metin(u"Muhasebe"_s, u"FisteTekSutunAciklama"_s, u"Hayır"_s));
    Pen_zeminResmi = ini.Metin(u"Pencere"_s, u"Zemin Resmi"_s, QString());
    Form_ZeminRengi = ini.Renk(u"Pencere"_s, u"Zemin Rengi"_s, 0xC0C0C0);
    Form_Cerceve = tamsayi(u"Pencere"_s, u"Çerçeve Kalınlığı"_s, 4);

    const QString baslik = u"Pencere Başlığı"_s;
    Form_Dolgu = dolguTipi(ini.Metin(baslik, u"Dolgu Tipi"_s, QString()));
    Form_AktifRenk1 = ini.Renk(baslik, u"Aktif Zemin Rengi (1)"_s, 0xC0C0C0);
    Form_AktifRenk2 = ini.Renk(baslik, u"Aktif Zemin Rengi (2)"_s, 0x808080);
    Form_InAktifRenk1 = ini.Renk(baslik, u"Inaktif Zemin Rengi (1)"_s, 0x808080);
    Form_InAktifRenk2 = ini.Renk(baslik, u"Inaktif Zemin Rengi (2)"_s, 0);
    Form_BaslikCerceve = tamsayi(baslik, u"Çerçeve Kalınlığı"_s, 1);
    Form_BaslikBoyu = tamsayi(baslik, u"Yükseklik"_s, 25);
    yazi(baslik, u"Yazı Tipi"_s, ayForm_YaziTipi);
    Form_MetinAktif = ini.Renk(baslik, u"Aktif Yazı Tipi Rengi"_s, 0xFFFFFF);
    // The inactive title colour has no key of its own; it is the title font's colour, so this must
    // follow the reading of that font above.
    Form_MetinInAktif = fYaziTipleri[ayForm_YaziTipi].Renk;
    Form_MetinTipi = metinTipi(ini.Metin(baslik, u"Yazı Tipi Stili"_s, QString()));

    const QString kontrol = u"Kontroller"_s;
    Nesne_ZeminRengi = ini.Renk(kontrol, u"Zemin Rengi"_s, 0xFFFFFF);
    Nesne_AktifZeminRengi = ini.Renk(kontrol, u"Aktif Zemin Rengi"_s, 0x00FFFF);
    yazi(kontrol, u"Yazı Tipi"_s, ayNesne_Font);
    yazi(kontrol, u"Aktif Yazı Tipi"_s, ayNesne_AktifFont);
    yazi(kontrol, u"Alan Başlığı Yazı Tipi"_s, ayForm_AlanBaslikStili);
    // Despite its key name this entry is read as a whole font; a bare colour number has fewer than
    // five parts and changes nothing.
    yazi(kontrol, u"Önemli Alan Başlığı Rengi"_s, ayNesne_OzelMetin);
    Liste_BaslikRengi = ini.Renk(kontrol, u"Liste Başlığı Rengi"_s, 0x808080);
    yazi(kontrol, u"Liste Başlığı Yazı Tipi"_s, ayListe_BaslikFontu);

    const QString panel = u"Başlık Panelleri"_s;
    BaslikPanel_Cerceve = tamsayi(panel, u"Çerçeve Kalınlığı"_s, 1);
    BaslikPanel_DolguTipi = dolguTipi(ini.Metin(panel, u"Dolgu Tipi"_s, QString()));
    const QString cerceve = ini.Metin(panel, u"Çerçeve Tipi"_s, QString());
    // Exact texts again; anything else, an absent key included, means no 3D frame.
    BaslikPanel_Cerceve3D = cerceve == u"Kabartma"_s ? c3Kabarik : cerceve == u"Girinti"_s ? c3Girinti : c3Yok;
    BaslikPanel_Dolgu1 = ini.Renk(panel, u"Dolgu Rengi (1)"_s, 0xFFFFFF);
    BaslikPanel_Dolgu2 = ini.Renk(panel, u"Dolgu Rengi (2)"_s, 0xFFFFFF);
    yazi(panel, u"Yazı Tipi"_s, ayBaslikPanel_YaziTipi);
    const QString stil = ini.Metin(panel, u"Yazı Tipi Stili"_s, QString());
    BaslikPanel_MetinStili = stil == u"Kabartma"_s ? msKabarik : stil == u"Girinti"_s ? msGirinti : msNormal;

    BolumDugmeleri_Renk = ini.Renk(u"Bölüm Düğmeleri"_s, u"Renk"_s, 0xC0C0C0);
    yazi(u"Bölüm Düğmeleri"_s, u"Yazı Tipi"_s, ayBolumDugmeleri_YaziTipi);

    Form_DugmeRengi = ini.Renk(baslik, u"Düğme Rengi"_s, 0xC0C0C0);
    Form_DugmeYaziTipiRengi = ini.Renk(baslik, u"Düğme Yazı Tipi Rengi"_s, 0);
    Form_DugmeRengiAktif = ini.Renk(baslik, u"Düğme Rengi (Aktif)"_s, 0x0000FF);
    static const QHash<QString, TDugmeTipi> kDugmeler = {
        {u"Kare"_s, dtKare}, {u"Eliptik"_s, dtEliptik}, {u"Yuvarlak"_s, dtYuvarlak}, {u"Çember"_s, dtCember}};
    Form_DugmeTipi = kDugmeler.value(ini.Metin(baslik, u"Düğme Tipi"_s, QString()), dtKare);
    // Only the exact "Evet" counts here; "evet" or "E", which evetMi would accept, read as no.
    Form_CizgiliBaslik = ini.Metin(baslik, u"Çizgili Başlık"_s, QString()) == u"Evet"_s;

    const QString menu = u"Kumanda Merkezi"_s;
    Menu_Cerceve = tamsayi(menu, u"Çerçeve Kalınlığı"_s, 1);
    Menu_BaslikCerceve = tamsayi(menu, u"Başlık Çerçeve Kalınlığı"_s, 1);
    Menu_BaslikDolguTipi = dolguTipi(ini.Metin(menu, u"Dolgu Tipi"_s, QString()));
    Menu_ZeminResmi = ini.Metin(menu, u"Zemin Resmi"_s, QString());
    Menu_ZeminRengi = ini.Renk(menu, u"Zemin Rengi"_s, 0xC0C0C0);
    Menu_BaslikYaziTipiStili = metinTipi(ini.Metin(menu, u"Başlık Yazı Tipi Stili"_s, QString()));
    Menu_BaslikRenk1 = ini.Renk(menu, u"Başlık Renk (1)"_s, 0x808080);
    Menu_BaslikRenk2 = ini.Renk(menu, u"Başlık Renk (2)"_s, 0xC0C0C0);
    yazi(menu, u"Başlık Yazı Tipi"_s, ayMenu_BaslikYaziTipi);
    Menu_BaslikDugmeRengi = ini.Renk(menu, u"Başlık Düğme Rengi"_s, 0xC0C0C0);
    Menu_BaslikDugmeRengiAktif = ini.Renk(menu, u"Başlık Düğme Rengi (Aktif)"_s, 0xC0C0C0);
    Menu_BaslikDugmeYaziTipiRengi = ini.Renk(menu, u"Başlık Düğme Yazı Tipi Rengi"_s, 0);
    Menu_PanelZeminRengi = ini.Renk(menu, u"Panel Zemin Rengi"_s, 0);
    Menu_PanelBaslikRengi = ini.Renk(menu, u"Panel Başlık Rengi"_s, 0xC0C0C0);
    Menu_PanelYaziTipiRengi = ini.Renk(menu, u"Panel Yazı Tipi Rengi"_s, 0xFFFFFF);
    // The whole word is needed, in any letter case: "evet" is yes, "E" is no.
    Menu_PanelKalinYaziTipi = ini.Metin(menu, u"Panel Kalın Yazı Tipi"_s, u"Hayır"_s).toUpper() == u"EVET"_s;
    Menu_Dugmeler_1_Renk = ini.Renk(menu, u"Düğmeler (1) Renk"_s, 0x808080);
    Menu_Dugmeler_1_Cerceve = tamsayi(menu, u"Düğmeler (1) Çerçeve"_s, 1);
    Menu_Dugmeler_2_Renk = ini.Renk(menu, u"Düğmeler (2) Renk"_s, 0x808080);
    Menu_Dugmeler_2_Cerceve = tamsayi(menu, u"Düğmeler (2) Çerçeve"_s, 1);
    yazi(menu, u"Düğmeler (2) Yazı Tipi"_s, ayMenu_Dugmeler_2_YaziTipi);

    TemaAdi = ini.Metin(u"TEMA"_s, u"Tema Adı"_s, QString());
    // Section and key texts are the file format itself, spelling included. If a letter is changed
    // here, existing themes no longer match and get the default colour.
    const QString ozel = u"Özel Renk Tanımları"_s;
    OzelRenk_OnemliMetin_1 = ini.Renk(ozel, u"Önemli Metin Rengi (1)"_s, 0x0000FF);
    OzelRenk_OnemliMetin_2 = ini.Renk(ozel, u"Önemli Metin Rengi (2)"_s, 0xFF0000);
    OzelRenk_TahsilFisi = ini.Renk(ozel, u"Muhasebe - Tasil Fişi"_s, 0xFF0000);
    OzelRenk_TediyeFisi = ini.Renk(ozel, u"Muhasebe - Tediye Fişi"_s, 0x800080);
    OzelRenk_AcilisFisi = ini.Renk(ozel, u"Muhasebe - Açılış Fişi"_s, 0x008000);
    OzelRenk_KapanisFisi = ini.Renk(ozel, u"Muhasebe - Kapanış Fişi"_s, 0x008080);
    OzelRenk_Entegre = ini.Renk(ozel, u"Entegre Rengi"_s, 0x808000);
    OzelRenk_SecilebilirHesap = ini.Renk(ozel, u"Hesap Planı - Kullanılabilir"_s, 0x0000FF);

    // One row per shortcut: where to find it in the file, the command it triggers and the text
    // used when the key is absent.
    struct TTusOkuma
    {
        const char16_t *Bolum;
        const char16_t *Ad;
        TTus Tus;
        const char16_t *Varsayilan;
    };
    // Row order is priority, since BasilanTus returns the first match. "Yok" leaves a command
    // without a key, because TusStr never produces that text; real defaults such as "Alt+Ins" must
    // be spelled as TusStr writes them.
    static const TTusOkuma kTuslar[] = {
        {u"Genel", u"Sonraki Alana Geçiş", tuSonrakiAlan, u"Yok"},
        {u"Menü", u"Menü Aktivite", tuMenu, u"Yok"},
        {u"Menü", u"Yeni", tuYeni, u"Yok"},
        {u"Menü", u"Kayıt", tuKayit, u"Yok"},
        {u"Menü", u"Faklı Kayıt", tuFarkliKayit, u"Yok"},
        {u"Menü", u"Sil", tuSil, u"Yok"},
        {u"Menü", u"Tümünü Sil", tuTumunuSil, u"Yok"},
        {u"Menü", u"Detay", tuDetay, u"Yok"},
        {u"Menü", u"Yazdır", tuYazdir, u"Yok"},
        {u"Menü", u"Gönder", tuGonder, u"Yok"},
        {u"Menü", u"Bul", tuBul, u"Yok"},
        {u"Menü", u"Sonrakini Bul", tuSonrakiniBul, u"Yok"},
        {u"Menü", u"Yardım", tuYardim, u"Yok"},
        {u"Menü", u"Entegre", tuEntegre, u"Yok"},
        {u"Menü", u"Entegre Ayarları", tuEntegreAyarlari, u"Yok"},
        {u"Menü", u"Oranlar", tuOranlar, u"Yok"},
        {u"Menü", u"Hesap Makinesi", tuHesapMakinesi, u"Yok"},
        {u"Menü", u"Çalışılan Ay", tuCalisilanAy, u"Yok"},
        {u"Menü", u"Firma Listesi", tuFirmaListesi, u"Yok"},
        {u"Menü", u"Makro Tuş Tanımları", tuMakro, u"Yok"},
        {u"Menü", u"Ayarlar", tuAyarlar, u"Yok"},
        {u"Menü", u"Ekle", tuEkle, u"Alt+Ins"},
        {u"Menü", u"Düzenle", tuDuzenle, u"Alt+Enter"},
        {u"Menü", u"Çıkart", tuCikar, u"Alt+Del"},
        {u"Personel", u"Personel Listesi", tuPersonelListesi, u"Yok"},
        {u"Yazar Kasa", u"Yazar Kasa Listesi", tuYazarKasaListesi, u"Yok"},
        {u"Muhasebe Fiş", u"Üst Satırı Kopyala", tuMuhUstSatir, u"Yok"},
        {u"Muhasebe Fiş", u"KDV Ayır Brüt", tuMuhKDVBrut, u"Yok"},
        {u"Muhasebe Fiş", u"KDV Ayır Net", tuMuhKDVNet, u"Yok"},
        {u"Muhasebe Fiş", u"Eksik Tutar Hesapla", tuMuhEksikTutar, u"Yok"},
    };
    // Emptied first: TusEkle only appends, so on a second load the earlier theme's shortcuts would
    // stay in front and win.
    fTuslar = TTusTanimi();
    for (const TTusOkuma &t : kTuslar)
        TusEkle(t.Tus,
                ini.Metin(QString::fromUtf16(t.Bolum), QString::fromUtf16(t.Ad), QString::fromUtf16(t.Varsayilan)));
    // Closing is fixed to Esc and cannot be set by the theme. It comes after the rows above, so a
    // theme that gives Esc to one of them gets that command from BasilanTus.
    TusEkle(tuKapat, u"Esc"_s);
    Nesne_GecisTusu = QChar(u'\r');
    TusEkle(tuOncekiFirma, ini.Metin(u"Genel"_s, u"Önceki Firmaya Geçiş"_s, u"Yok"_s));
    TusEkle(tuSonrakiFirma, ini.Metin(u"Genel"_s, u"Sonraki Firmaya Geçiş"_s, u"Yok"_s));
    tabanaYansit();
    return true;
}

// Appends without looking for duplicates, so one command can have several keys and one key several
// commands. A full table logs a warning and returns false, leaving the entries as they are.
bool TAyarBileseni::TusEkle(TTus Tus, const QString &TusStr)
{
    if (fTuslar.Count >= TTusTanimi::kEnFazla) {
        qCWarning(lcAyar) << "Tuş tablosu dolu, eklenmedi:" << TusStr;
        return false;
    }
    // Command and text share one index in two parallel arrays, so the count may grow only after
    // both are written.
    fTuslar.Tus[fTuslar.Count] = Tus;
    fTuslar.TusStr[fTuslar.Count] = TusStr;
    ++fTuslar.Count;
    return true;
}

// Modifiers come in the fixed order Shift, Ctrl, Alt, so a theme must write "Shift+Ctrl+F5";
// "Ctrl+Shift+F5" never matches. Example: key 116 with Ctrl gives 116 - 111 = 5 and thus
// "Ctrl+F5".
QString TAyarBileseni::TusStr(quint16 Key, Qt::KeyboardModifiers Shift)
{
    QStringList parcalar;
    if (Shift & Qt::ShiftModifier)
        parcalar << u"Shift"_s;
    if (Shift & Qt::ControlModifier)
        parcalar << u"Ctrl"_s;
    if (Shift & Qt::AltModifier)
        parcalar << u"Alt"_s;

    QString ad;
    // Keypad digits get the same text as the top row: 98 gives "2", as 50 does in the default
    // branch, so a shortcut works from either place.
    if (Key >= 96 && Key <= 105)
        ad = QString::number(Key - 96);
    else if (Key >= 112 && Key <= 135)
        ad = u"F"_s + QString::number(Key - 111);
    else {
        switch (Key) {
        case 8:
            ad = u"Geri"_s;
            break;
        case 9:
            ad = u"Tab"_s;
            break;
        case 13:
            ad = u"Enter"_s;
            break;
        // Shift and Ctrl have no name of their own; pressed alone with their modifier set they
        // give "Shift+" or "Ctrl+".
        case 16:
        case 17:
            break;
        case 19:
            // On PC keyboards Ctrl with Num Lock sends the Pause code, so with Ctrl held this key
            // is named Num.
            ad = (Shift & Qt::ControlModifier) ? u"Num"_s : u"Pause"_s;
            break;
        case 20:
            ad = u"Caps"_s;
            break;
        case 27:
            ad = u"Esc"_s;
            break;
        case 32:
            ad = u"Boşluk"_s;
            break;
        case 33:
            ad = u"PgUp"_s;
            break;
        case 34:
            ad = u"PgDn"_s;
            break;
        case 35:
            ad = u"End"_s;
            break;
        case 36:
            ad = u"Home"_s;
            break;
        case 37:
            ad = u"Sol"_s;
            break;
        case 38:
            ad = u"Yukarı"_s;
            break;
        case 39:
            ad = u"Sağ"_s;
            break;
        case 40:
            ad = u"Aşağı"_s;
            break;
        case 42:
            ad = u"Print"_s;
            break;
        case 45:
            ad = u"Ins"_s;
            break;
        case 46:
            ad = u"Del"_s;
            break;
        case 106:
            ad = u"*"_s;
            break;
        case 107:
        case 192:
            ad = u"+"_s;
            break;
        case 109:
        case 189:
            ad = u"-"_s;
            break;
        case 110:
            // The keypad's decimal key takes its name from the format settings, so the text of a
            // shortcut that uses it changes with the separator.
            ad = BicimAyarlari().OndalikAyraci;
            break;
        case 111:
        case 187:
            ad = u"/"_s;
            break;
        case 144:
            ad = u"Num"_s;
            break;
        case 145:
            ad = u"Scroll"_s;
            break;
        case 186:
            // This code and the others for Ç, İ, Ö, Ü and Ş follow the Turkish keyboard layout and
            // pair with the table in SanalTusKodu.
            ad = u"Ğ"_s;
            break;
        case 188:
            ad = u","_s;
            break;
        case 190:
            ad = u"."_s;
            break;
        case 191:
            ad = u"Ç"_s;
            break;
        case 219:
            ad = u"İ"_s;
            break;
        case 220:
            ad = u"Ö"_s;
            break;
        case 221:
            ad = u"Ü"_s;
            break;
        case 222:
            ad = u"Ş"_s;
            break;
        default:
            // Codes of letters and top-row digits equal their characters: 65 gives "A", 53 gives
            // "5".
            ad = QChar(Key);
            break;
        }
    }
    if (parcalar.isEmpty())
        return ad;
    return parcalar.join(u'+') + u'+' + ad;
}

// Compares the text exactly, letter case included, and returns the first entry that matches, or
// tuYok.
TTus TAyarBileseni::BasilanTus(quint16 Key, Qt::KeyboardModifiers Shift) const
{
    const QString metin = TusStr(Key, Shift);
    for (int i = 0; i < fTuslar.Count; ++i)
        if (fTuslar.TusStr[i] == metin)
            return fTuslar.Tus[i];
    return tuYok;
}

// Collects all matching commands, where BasilanTus stops at the first, so one key can set several
// bits.
quint32 TAyarBileseni::BasilanTuslar(quint16 Key, Qt::KeyboardModifiers Shift) const
{
    const QString metin = TusStr(Key, Shift);
    quint32 maske = 0;
    for (int i = 0; i < fTuslar.Count; ++i) {
        const int n = fTuslar.Tus[i];
        // Works on enum values: only those from tuMenu to tuTumunuSil take part, and value n sets
        // bit n + 1. Reordering the enum changes both the range and the meaning of the mask.
        if (fTuslar.TusStr[i] == metin && n >= tuMenu && n <= tuTumunuSil)
            maske |= quint32(1) << (n + 1);
    }
    return maske;
}

// Gives the codes TusStr expects, or 0 for a key it does not know.
quint16 SanalTusKodu(int qtTusu, Qt::KeyboardModifiers niteleyiciler)
{
    const bool tusTakimi = niteleyiciler & Qt::KeypadModifier;
    // The keypad has to be tested first, because Qt reports its digits with the same key values as
    // the top row: keypad 5 gives 101, top-row 5 gives 53.
    if (tusTakimi) {
        if (qtTusu >= Qt::Key_0 && qtTusu <= Qt::Key_9)
            return quint16(96 + qtTusu - Qt::Key_0);
        // Keypad period and comma both become the decimal key 110, while the main keys give 190
        // and 188. Other keypad keys go on to the general table.
        switch (qtTusu) {
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Enter:
            return 13;
        default:
            break;
        }
    }
    if (qtTusu >= Qt::Key_A && qtTusu <= Qt::Key_Z)
        return quint16(qtTusu);
    if (qtTusu >= Qt::Key_0 && qtTusu <= Qt::Key_9)
        return quint16(qtTusu);
    // F1 gives 112 and F24 gives 135, the same range TusStr turns back into "F1" to "F24".
    if (qtTusu >= Qt::Key_F1 && qtTusu <= Qt::Key_F24)
        return quint16(112 + qtTusu - Qt::Key_F1);
    // The hexadecimal entries are Ğ, İ and Ş, which Qt reports by their Unicode value. Backtab
    // shares code 9 with Tab, so together with the Shift modifier it is written "Shift+Tab".
    static const QHash<int, quint16> kTablo = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},        {Qt::Key_Print, 42},
        {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},      {Qt::Key_Asterisk, 106},
        {Qt::Key_Plus, 107},    {Qt::Key_Minus, 109},      {Qt::Key_Slash, 111},
        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {0x011E, 186},
        {Qt::Key_Comma, 188},   {Qt::Key_Period, 190},     {Qt::Key_Ccedilla, 191},
        {0x0130, 219},          {Qt::Key_Odiaeresis, 220}, {Qt::Key_Udiaeresis, 221},
        {0x015E, 222}};
    return kTablo.value(qtTusu, 0);
}

// A lenient reader: characters other than digits, signs and separators are skipped, so "1 234,5"
// gives 1234.5. What still cannot be read gives 0, which the caller cannot tell from a real zero.
double SayiyaCevir(const QString &metin)
{
    const QString kaynak = metin.isEmpty() ? u"0"_s : metin;
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    QString sayi;
    // A minus counts wherever it stands: "12-" gives -12.
    bool eksi = kaynak.contains(u'-');
    for (QChar c : kaynak) {
        if (c.isDigit() && c.unicode() < 128)
            sayi += c;
        else if (QStringView(u",./:;\\").contains(c))
            sayi += ayrac;
    }
    // Parentheses reverse the sign instead of setting it: "(5)" gives -5 and "(-5)" gives 5.
    if (kaynak.startsWith(u'(') && kaynak.endsWith(u')'))
        eksi = !eksi;
    sayi = sayi.trimmed();
    if (sayi.isEmpty() || sayi == u","_s)
        return 0;
    QString c = sayi;
    c.replace(ayrac, u'.');
    bool tamam = false;
    const double deger = c.toDouble(&tamam);
    // "1.234,5" ends up with two points and gives 0.
    if (!tamam || c.count(u'.') > 1)
        return 0;
    return eksi ? -deger : deger;
}

// Takes five comma-separated parts: name, character set, size, colour, style. "X,162,10,255,1"
// gives font X in size 10, colour 255, bold. Further parts are ignored; with fewer than five the
// target is left as it was, which DosyadanAl relies on for absent keys.
void YaziTipiOku(const QString &metin, TYaziTipi &yaziTipi)
{
    const QStringList parca = metin.split(u',');
    if (parca.size() < 5)
        return;
    // The comma already separates the parts, so a fraction needs another mark: "9.6" becomes 10.
    // An unreadable part becomes 0.
    auto tam = [&](int i) { return qint64(std::nearbyint(SayiyaCevir(parca[i]))); };
    yaziTipi.Ad = parca[0];
    yaziTipi.KarakterSeti = int(tam(1));
    yaziTipi.Boyut = int(tam(2));
    // Going through 32 bits lets a negative colour keep its bit pattern: -1 gives 0xFFFFFFFF.
    yaziTipi.Renk = TRenk(quint32(qint32(tam(3))));
    yaziTipi.Stil = int(tam(4));
}
