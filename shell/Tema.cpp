#include "shell/Tema.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/Renkler.h"
#include "components/ribbon/Ribbon.h"
#include "database/Ayarlar.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>

using namespace Qt::StringLiterals;

const char *const kTemaPaletiRenkAdlari[kTemaPaletiRenkSayisi] = {
    "Accent Brush",    "Accent Brush Light", "Accent Paint", "Accent Paint Light", "Black",        "Blue",  "Brush",
    "Brush High",      "Brush Light",        "Brush Major",  "Brush Minor",        "Gray",         "Green", "Key Brush",
    "Key Brush Light", "Key Paint",          "Paint",        "Paint High",         "Paint Shadow", "Red",   "White",
    "Yellow"};

TTemaPaletiKaydi TemaPaleti;

namespace {

constexpr TRenk rgb(quint32 rrggbb)
{
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

constexpr TRenk kBeyaz = rgb(0xFFFFFF);
constexpr TRenk kSiyah = rgb(0x000000);

// The accent colours in the ribbon's accent order.
constexpr TRenk kVurguRenkleri[] = {rgb(0xEAA53E), rgb(0x2B579A), rgb(0x207245), rgb(0xD24726), rgb(0x80387B)};
// The strong colour of themes 0 to 14.
constexpr TRenk kGucluRenkler[] = {rgb(0x2B579A), rgb(0xD24726), rgb(0x207245), rgb(0xEAA53E), rgb(0x80387B),
                                   rgb(0x254C86), rgb(0xBC4022), rgb(0x1A5E39), rgb(0xE79A27), rgb(0x6E306A),
                                   rgb(0x333333), rgb(0x333333), rgb(0x333333), rgb(0x333333), rgb(0x333333)};
// Each group of five themes runs through the accents in this order.
constexpr TTemaVurgusu kBesliVurgular[] = {tvMavi, tvTuruncu, tvYesil, tvSari, tvMor};

const QString kBeyazKaplama = u"Office2013White"_s;
const QString kAcikGriKaplama = u"Office2013LightGray"_s;
const QString kKoyuGriKaplama = u"Office2013DarkGray"_s;
const QString kBezierKaplama = u"TheBezier"_s;

int kanal(TRenk r, int kaydirma)
{
    return int((r >> kaydirma) & 0xFF);
}

QColor qrenk(TRenk r)
{
    return QColor(kanal(r, 0), kanal(r, 8), kanal(r, 16));
}

TRenk tonla(TRenk r, int adim)
{
    return RenkTonunuDegistir(r, adim, false, 0);
}

TRenk ortalama(std::initializer_list<std::pair<TRenk, int>> agirliklar)
{
    QList<TRenk> liste;
    for (const auto &[renk, kez] : agirliklar)
        for (int i = 0; i < kez; ++i)
            liste << renk;
    return RenkDizisiOrtalamasi(liste);
}

void yaziRengiAta(QWidget *w, TRenk renk)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qrenk(renk));
    w->setPalette(p);
}

// The text to an integer; a non-number counts as 0.
int tamsayi(const QVariant &deger)
{
    bool tamam = false;
    const int sayi = deger.toString().trimmed().toInt(&tamam);
    return tamam ? sayi : 0;
}

} // namespace

// ---- Colour texts and the palette file ----

QString RenkMetni(TRenk Renk)
{
    return u"#%1%2%3"_s.arg(kanal(Renk, 0), 2, 16, QLatin1Char('0'))
        .arg(kanal(Renk, 8), 2, 16, QLatin1Char('0'))
        .arg(kanal(Renk, 16), 2, 16, QLatin1Char('0'))
        .toUpper();
}

qint64 RenkMetniniOku(const QString &Metin)
{
    const QString m = Metin.trimmed();
    if (m.size() != 7 || m.at(0) != u'#')
        return -1;
    bool tamam = false;
    const uint deger = m.mid(1).toUInt(&tamam, 16);
    return tamam ? qint64(rgb(deger)) : -1;
}

QString RenkPaletiDosyasi()
{
    return QDir(ProgramVeriKlasoru()).filePath(u"Kaynaklar/RenkPaletleri.txt"_s);
}

bool RenkPaletleriniOku(const QString &Dosya, QMap<QString, TTemaPaletiKaydi> &Paletler, QString &Hata)
{
    Paletler.clear();
    Hata.clear();
    const QString ad = QFileInfo(Dosya).fileName();
    QFile f(Dosya);
    if (!f.exists()) {
        Hata = u"Renk paleti dosyası bulunamadı:\n%1"_s.arg(QDir::toNativeSeparators(Dosya));
        return false;
    }
    QByteArray veri;
    QString okumaHatasi;
    if (!f.open(QIODevice::ReadOnly) || !SinirliOku(f, ad, veri, okumaHatasi, 1024 * 1024)) {
        Hata = okumaHatasi.isEmpty() ? u"Renk paleti dosyası okunamadı:\n%1"_s.arg(QDir::toNativeSeparators(Dosya))
                                     : okumaHatasi;
        return false;
    }

    QMap<QString, TTemaPaletiKaydi> okunan;
    QString palet;
    QList<bool> verilen;
    const auto bozuk = [&](int satir, const QString &neden) {
        Hata = u"Renk paleti dosyası bozuk (%1, satır %2): %3"_s.arg(ad).arg(satir).arg(neden);
        return false;
    };
    // A palette is complete when all 22 colours were given.
    const auto paletiBitir = [&](int satir) {
        if (palet.isNull())
            return true;
        for (int i = 0; i < kTemaPaletiRenkSayisi; ++i)
            if (!verilen.value(i))
                return bozuk(satir,
                             u"«%1» paletinde «%2» rengi eksik."_s.arg(palet, QLatin1String(kTemaPaletiRenkAdlari[i])));
        return true;
    };
    const QStringList satirlar = QString::fromUtf8(veri).split(u'\n');
    for (int i = 0; i < satirlar.size(); ++i) {
        const int no = i + 1;
        const QString satir = satirlar.at(i).trimmed();
        if (satir.isEmpty() || satir.startsWith(u';'))
            continue;
        if (satir.startsWith(u'[')) {
            if (!satir.endsWith(u']') || satir.size() < 3)
                return bozuk(no, u"palet başlığı \"[ad]\" biçiminde olmalı."_s);
            if (!paletiBitir(no))
                return false;
            palet = satir.mid(1, satir.size() - 2).trimmed();
            if (palet.isEmpty())
                return bozuk(no, u"paletin adı boş."_s);
            if (okunan.contains(palet))
                return bozuk(no, u"«%1» paleti iki kez tanımlanmış."_s.arg(palet));
            okunan.insert(palet, {});
            verilen = QList<bool>(kTemaPaletiRenkSayisi, false);
            continue;
        }
        const qsizetype esit = satir.indexOf(u'=');
        if (esit < 0)
            return bozuk(no, u"satır \"Renk Adı = #RRGGBB\" biçiminde değil."_s);
        if (palet.isNull())
            return bozuk(no, u"renk bir paletin başlığından önce verilmiş."_s);
        const QString renkAdi = satir.left(esit).trimmed();
        int sira = -1;
        for (int r = 0; r < kTemaPaletiRenkSayisi; ++r)
            if (renkAdi == QLatin1String(kTemaPaletiRenkAdlari[r]))
                sira = r;
        if (sira < 0)
            return bozuk(no, u"«%1» bir palet rengi değil."_s.arg(renkAdi));
        if (verilen[sira])
            return bozuk(no, u"«%1» rengi «%2» paletinde iki kez verilmiş."_s.arg(renkAdi, palet));
        const qint64 deger = RenkMetniniOku(satir.mid(esit + 1));
        if (deger < 0)
            return bozuk(no, u"«%1» rengi #RRGGBB biçiminde değil."_s.arg(renkAdi));
        okunan[palet].Renkler[sira] = TRenk(deger);
        verilen[sira] = true;
    }
    if (!paletiBitir(int(satirlar.size())))
        return false;
    if (okunan.isEmpty()) {
        Hata = u"Renk paleti dosyasında hiç palet yok (%1)."_s.arg(ad);
        return false;
    }
    Paletler = okunan;
    return true;
}

// ---- Themes and their colours ----

TTemaTanimi TemaTanimi(int Tema)
{
    if (Tema >= 0 && Tema < 15) {
        const QString kaplama = Tema < 5 ? kBeyazKaplama : Tema < 10 ? kAcikGriKaplama : kKoyuGriKaplama;
        return {kaplama, u"Colorful"_s, kBesliVurgular[Tema % 5]};
    }
    if (Tema == kKisiselPaletTemasi)
        return {kBezierKaplama, u"TheBezier"_s, tvMor};
    return {kBeyazKaplama, u"White"_s, tvTuruncu};
}

TKaplamaRenkleri KaplamaRenkleri(const QString &Kaplama, const TTemaPaletiKaydi &Palet)
{
    TKaplamaRenkleri k;
    if (Kaplama == kBezierKaplama) {
        k.IcerikRengi = Palet[tpPaint];
        k.IcerikCiftRengi = Palet[tpPaintHigh];
        k.IcerikYaziRengi = Palet[tpBrush];
        k.EditorZeminRengi = Palet[tpPaintHigh];
        k.EditorYaziRengi = Palet[tpBrush];
        k.EditorOdakZeminRengi = Palet[tpAccentPaintLight];
        k.EditorOdakYaziRengi = Palet[tpBrush];
        k.BaslikZeminRengi = Palet[tpPaintShadow];
        k.BaslikYaziRengi = Palet[tpBrush];
        k.DugmeRengi = Palet[tpPaint];
        k.PasifYaziRengi = Palet[tpBrushLight];
        k.YerlesimIcerikRengi = Palet[tpPaint];
        return k;
    }
    // The three Office skins differ in the content and header greys.
    const bool acikGri = Kaplama == kAcikGriKaplama;
    const bool koyuGri = Kaplama == kKoyuGriKaplama;
    k.IcerikRengi = koyuGri ? rgb(0xDEDEDE) : acikGri ? rgb(0xF3F3F3) : kBeyaz;
    k.IcerikCiftRengi = kBeyaz;
    k.IcerikYaziRengi = rgb(0x262626);
    k.EditorZeminRengi = kBeyaz;
    k.EditorYaziRengi = rgb(0x262626);
    k.EditorOdakZeminRengi = rgb(0xFFF9D6);
    k.EditorOdakYaziRengi = kSiyah;
    k.BaslikZeminRengi = koyuGri ? rgb(0xC6C6C6) : acikGri ? rgb(0xE1E1E1) : rgb(0xF3F3F3);
    k.BaslikYaziRengi = koyuGri ? rgb(0x262626) : rgb(0x444444);
    k.DugmeRengi = koyuGri ? rgb(0xF0F0F0) : rgb(0xFDFDFD);
    k.PasifYaziRengi = koyuGri ? rgb(0x6A6A6A) : acikGri ? rgb(0x8A8A8A) : rgb(0xA6A6A6);
    k.YerlesimIcerikRengi = k.IcerikRengi;
    return k;
}

TTemaRenkleri TemaRenkleriniHesapla(int Tema, const TTemaPaletiKaydi &Palet)
{
    TTemaRenkleri r;
    r.Tema = Tema;
    r.Tanim = TemaTanimi(Tema);
    r.BezierTema = Tema == kKisiselPaletTemasi;
    r.Kaplama = KaplamaRenkleri(r.Tanim.Kaplama, Palet);
    const TKaplamaRenkleri &k = r.Kaplama;
    if (r.BezierTema) {
        r.ZeminRengi = Palet[tpAccentPaint];
        r.YaziRengi = Palet[tpKeyBrush];
        r.SecimYaziRengi = Palet[tpBrush];
        r.GucluRenk = Palet[tpPaintHigh];
        r.BaslikRengi = rgb(0xFF0000);
        r.BaglamEtiketiRengi = Palet[tpBlue];
        r.BaslikPaneliYaziRengi = Palet[tpBrush];
        r.BaslikPaneliZeminRengi = Palet[tpPaint];
        r.ZorunluAlanRengi = Palet[tpRed];
    } else {
        r.ZeminRengi = kVurguRenkleri[r.Tanim.Vurgu];
        r.YaziRengi = kBeyaz;
        r.SecimYaziRengi = r.Tanim.Vurgu == tvSari ? kSiyah : kBeyaz;
        r.GucluRenk = Tema >= 0 && Tema < 15 ? kGucluRenkler[Tema] : rgb(0x0000FF);
        r.BaslikRengi = r.GucluRenk;
        r.BaglamEtiketiRengi = r.ZeminRengi;
        r.BaslikPaneliYaziRengi = r.BaslikRengi;
        r.BaslikPaneliZeminRengi = ortalama({{tonla(r.ZeminRengi, 128), 1}, {k.IcerikRengi, 3}});
        r.ZorunluAlanRengi = rgb(0xFF0000);
    }
    const TRenk e = k.IcerikCiftRengi;
    r.GridCiftRengi = e;
    r.GridTekRengi = ortalama({{r.GucluRenk, 1}, {e, 10}});
    r.GridSecimRengi = ortalama({{r.ZeminRengi, 1}, {e, 1}});
    r.GridSecimYaziRengi = r.SecimYaziRengi;
    r.GridPasifRengi = ortalama({{r.GridTekRengi, 1}, {e, 3}, {r.ZeminRengi, 1}});
    r.GridPasifYaziRengi = k.PasifYaziRengi;
    r.KisayolRenkli = !r.BezierTema;
    r.KisayolRengi = ortalama({{r.ZeminRengi, 1}, {k.IcerikRengi, 1}});

    // Blue and red help text keep their colours, black shows in the skin's text colour, purple in green.
    const TRenk kirmizi = rgb(0xFF0000), mavi = rgb(0x0000FF), yesil = rgb(0x008000);
    const auto uclu = [](TRenk c) { return u"%1,%2,%3"_s.arg(kanal(c, 0)).arg(kanal(c, 8)).arg(kanal(c, 16)); };
    r.HizliYardimZeminRengi = k.YerlesimIcerikRengi;
    r.HizliYardimYaziRengi = k.EditorYaziRengi;
    r.HizliYardimOdakZeminRengi = k.EditorZeminRengi;
    r.HizliYardimOdakYaziRengi = k.EditorYaziRengi;
    r.HizliYardimRenkleri = {u"0,0,0;"_s + uclu(k.EditorYaziRengi), u"0,0,255;"_s + uclu(mavi),
                             u"255,0,0;"_s + uclu(kirmizi), u"128,0,128;"_s + uclu(yesil)};
    r.OnizlemeZeminRengi = tonla(k.IcerikRengi, -16);
    return r;
}

QPalette TemaUygulamaPaleti(const TTemaRenkleri &Renkler)
{
    const TKaplamaRenkleri &k = Renkler.Kaplama;
    // Light, dark and the shades between come from the button and window colours.
    QPalette p(qrenk(k.DugmeRengi), qrenk(k.IcerikRengi));
    const auto ata = [&p](QPalette::ColorRole rol, TRenk renk) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, rol, qrenk(renk));
    };
    ata(QPalette::Window, k.IcerikRengi);
    ata(QPalette::WindowText, k.IcerikYaziRengi);
    ata(QPalette::Base, k.EditorZeminRengi);
    ata(QPalette::AlternateBase, Renkler.GridTekRengi);
    ata(QPalette::Text, k.EditorYaziRengi);
    ata(QPalette::Button, k.DugmeRengi);
    ata(QPalette::ButtonText, k.IcerikYaziRengi);
    ata(QPalette::Highlight, Renkler.ZeminRengi);
    ata(QPalette::HighlightedText, Renkler.SecimYaziRengi);
    ata(QPalette::ToolTipBase, Renkler.HizliYardimZeminRengi);
    ata(QPalette::ToolTipText, Renkler.HizliYardimYaziRengi);
    ata(QPalette::PlaceholderText, k.PasifYaziRengi);
    ata(QPalette::Link, Renkler.BaglamEtiketiRengi);
    p.setColor(QPalette::Inactive, QPalette::Highlight, qrenk(Renkler.GridPasifRengi));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, qrenk(Renkler.GridPasifYaziRengi));
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, qrenk(k.PasifYaziRengi));
    return p;
}

void AyarBileseniniTemayaUydur(TAyarBileseni &Ayar, const TTemaRenkleri &Renkler)
{
    const TKaplamaRenkleri &k = Renkler.Kaplama;
    const auto yaziRengi = [&Ayar](TAyarYaziTipi hangisi, TRenk renk, int stil = -1) {
        TYaziTipi y = Ayar.YaziTipi(hangisi);
        y.Renk = renk;
        if (stil >= 0)
            y.Stil = stil;
        Ayar.setYaziTipi(hangisi, &y);
    };
    Ayar.Nesne_ZeminRengi = k.EditorZeminRengi;
    yaziRengi(ayNesne_Font, k.EditorYaziRengi);
    Ayar.Nesne_AktifZeminRengi = k.EditorOdakZeminRengi;
    yaziRengi(ayNesne_AktifFont, k.EditorOdakYaziRengi);
    Ayar.BaslikPanel_Dolgu1 = k.BaslikZeminRengi;
    Ayar.BaslikPanel_Dolgu2 = tonla(k.BaslikZeminRengi, 64);
    yaziRengi(ayBaslikPanel_YaziTipi, k.BaslikYaziRengi);
    Ayar.Form_DugmeRengi = k.DugmeRengi;
    Ayar.Liste_BaslikRengi = tonla(k.BaslikZeminRengi, 48);
    yaziRengi(ayListe_BaslikFontu, tonla(k.BaslikYaziRengi, -48));
    yaziRengi(ayForm_YaziTipi, Ayar.YaziTipi(ayForm_YaziTipi).Renk, 0);
}

// ---- The user's theme ----

TTemaSecimi KullaniciTemaSecimi()
{
    TTemaSecimi s;
    s.Stil = tamsayi(AyarOku(atKullanici, u"ayrTemaStil"_s));
    s.Tema = tamsayi(AyarOku(atKullanici, u"ayrTema"_s));
    if (s.Tema == kKisiselPaletTemasi)
        s.PaletAdi = AyarOku(atKullanici, u"vgKisiselRenkDuzeni"_s).toString();
    return s;
}

TTemaRenkleri TemaSeciminiHazirla(const TTemaSecimi &Secim, const QString &PaletDosyasi, QString &Hata)
{
    Hata.clear();
    if (Secim.Tema != kKisiselPaletTemasi)
        return TemaRenkleriniHesapla(Secim.Tema);
    TemaPaleti = {};
    QMap<QString, TTemaPaletiKaydi> paletler;
    if (!RenkPaletleriniOku(PaletDosyasi, paletler, Hata)) {
        Hata += u"\n\nVarsayılan tema kullanılıyor."_s;
        return TemaRenkleriniHesapla(0);
    }
    // A name the file does not know leaves every colour black. Settings saved before the palette had its Turkish
    // name still hold "Default".
    const QString ad =
        Secim.PaletAdi == u"Default"_s && !paletler.contains(Secim.PaletAdi) ? u"Varsayılan"_s : Secim.PaletAdi;
    TemaPaleti = paletler.value(ad);
    return TemaRenkleriniHesapla(Secim.Tema, TemaPaleti);
}

TAyarBileseni *MerkezAyarBileseni(TMerkez &Merkez)
{
    if (auto *ayar = Merkez.findChild<TAyarBileseni *>(u"Ayar1"_s))
        return ayar;
    return Merkez.findChild<TAyarBileseni *>(QString(), Qt::FindDirectChildrenOnly);
}

void AyarlariUygula(QWidget *Ekran, TAyarBileseni *Ayar)
{
    if (!Ekran)
        return;
    for (QWidget *w : Ekran->findChildren<QWidget *>()) {
        if (auto *alan = qobject_cast<TAkilliAlan *>(w)) {
            if (Ayar)
                alan->setAyar(Ayar);
        } else if (auto *etiket = qobject_cast<TAltmetin *>(w)) {
            etiket->setAyar(etiket->Ayar());
        } else if (auto *isaret = qobject_cast<TIsaret *>(w)) {
            isaret->setAyar(isaret->Ayar());
        }
        if (AcilisTamamlandi)
            w->update();
    }
    if (AcilisTamamlandi && Ekran->isWindow())
        Ekran->update();
}

void TemayiUygula(TMerkez &Merkez)
{
    TTemaSecimi secim;
    try {
        secim = KullaniciTemaSecimi();
    } catch (const std::exception &) {
        // Without the settings table the default look stands.
    }
    QString hata;
    const TTemaRenkleri r = TemaSeciminiHazirla(secim, RenkPaletiDosyasi(), hata);
    if (!hata.isEmpty())
        MesajKutusuGoster(hata, u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));

    TMerkez &m = Merkez;
    m.RibbonStili = secim.Stil == 1 ? TMerkez::rs2016Tablet : secim.Stil == 2 ? TMerkez::rs2013 : TMerkez::rs2016;
    m.fBezierTema = r.BezierTema;
    m.TemaZeminRengi = r.ZeminRengi;
    m.TemaYazirengi = r.YaziRengi;

    const QPalette palet = TemaUygulamaPaleti(r);
    QApplication::setPalette(palet);
    m.setPalette(palet);
    if (m.dxRibbon1) {
        m.dxRibbon1->setProperty("RenkSemasi", r.Tanim.RenkSemasi);
        m.dxRibbon1->setProperty("Vurgu", int(r.Tanim.Vurgu));
    }
    for (QLabel *l : {m.lblFirmaBilgisi, m.lblDonemAy, m.lblDonemYil, m.lblYazarKasa, m.lblPersonel})
        yaziRengiAta(l, r.BaglamEtiketiRengi);
    yaziRengiAta(m.BaslikPaneli, r.BaslikPaneliYaziRengi);
    if (m.grpBaslikPaneli) {
        QPalette p = m.grpBaslikPaneli->palette();
        p.setColor(QPalette::Window, qrenk(r.BaslikPaneliZeminRengi));
        m.grpBaslikPaneli->setPalette(p);
        m.grpBaslikPaneli->setAutoFillBackground(true);
    }
    yaziRengiAta(m.lblIslemAnimasyonBaslik, r.BaslikRengi);

    // The quick-help box and its recoloured text.
    if (QTextEdit *yardim = m.aHizliYardimVeIpucu) {
        QPalette p = yardim->palette();
        p.setColor(QPalette::Base, qrenk(r.HizliYardimZeminRengi));
        p.setColor(QPalette::Text, qrenk(r.HizliYardimYaziRengi));
        yardim->setPalette(p);
    }
    if (GlobalVelnaProje) {
        GlobalVelnaProje->DegisecekHizliYardimRenkleri = r.HizliYardimRenkleri;
        if (GlobalVelnaProje->AktifVelnaForm)
            GlobalVelnaProje->AktifVelnaForm->IpucuYukle();
    }

    if (r.KisayolRenkli)
        for (const char *ad : {"aKisayol_FirmaSec", "aKisayol_Donem", "aKisayol_PersonelSec", "aKisayol_YazarKasaSec"})
            yaziRengiAta(m.findChild<QLabel *>(QLatin1String(ad)), r.KisayolRengi);
    // The controls pick up the new colours of the settings component: the screens of the work area are the
    // main window's children, the pop-up screens windows of their own; the login form is left alone.
    TAyarBileseni *ayar = MerkezAyarBileseni(m);
    if (ayar)
        AyarBileseniniTemayaUydur(*ayar, r);
    AyarlariUygula(&m, ayar);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &m && !qobject_cast<TSplash *>(w))
            AyarlariUygula(w, ayar);
    if (m.dxRibbonStatusBar1) {
        m.dxRibbonStatusBar1->setSizeGripEnabled(m.RibbonStili == TMerkez::rs2013);
        m.dxRibbonStatusBar1->update();
    }
    m.update();
}
