/*
 * Edits a report design in a dialog, with a tree of pages, bands and objects beside a two-column
 * grid of the selected item's properties. All edits go to fTasarim, a working copy taken from the
 * report in the constructor, and reach the report only after Kaydet has written the file. The
 * selection is held as three indexes, fSayfa, fBant and fNesne, where -1 in the last two means
 * that level is not selected. A change made through the grid or the buttons alters the copy first
 * and then calls AgaciDoldur, which rebuilds the tree and refills the grid from it.
 */
#include "components/rapor/onizleme/TasarimDuzenleyici.h"

#include "common/Cevirmeler_Harf.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"
#include "framework/MesajKutusu.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

// Each tree item stores its position under this role as a list of page, band and object index,
// with -1 for the levels below it. The third band of the first page holds {0, 2, -1}.
constexpr int kKonumRolu = Qt::UserRole;

struct TBantTuruAdi
{
    TBantTuru Tur;
    const char *Ad;
};
// Serves three places: the menu for adding bands, the text shown for a band's kind and the reading
// of a typed kind. A kind left out here would show an empty name and could not be chosen. The
// names are UTF-8 bytes and need fromUtf8; fromLatin1 would garble the Turkish letters.
constexpr std::array<TBantTuruAdi, 5> kBantTurleri{{{TBantTuru::RaporBasligi, "Rapor Başlığı"},
                                                    {TBantTuru::SayfaBasligi, "Sayfa Başlığı"},
                                                    {TBantTuru::AnaVeri, "Ana Veri"},
                                                    {TBantTuru::SayfaAltligi, "Sayfa Altlığı"},
                                                    {TBantTuru::RaporAltligi, "Rapor Altlığı"}}};

QString bantTuruAdi(TBantTuru t)
{
    for (const auto &b : kBantTurleri)
        if (b.Tur == t)
            return QString::fromUtf8(b.Ad);
    return {};
}

QString nesneTuruAdi(TNesneTuru t)
{
    switch (t) {
    case TNesneTuru::Metin:
        return u"Metin"_s;
    case TNesneTuru::Resim:
        return u"Resim"_s;
    case TNesneTuru::Cizgi:
        return u"Çizgi"_s;
    case TNesneTuru::Dikdortgen:
        return u"Dikdörtgen"_s;
    }
    return {};
}

// The names of the bands a new one of a kind gets: PageHeader1, MasterData1, PageFooter1 ...
QString bantOnEki(TBantTuru t)
{
    switch (t) {
    case TBantTuru::RaporBasligi:
        return u"ReportTitle"_s;
    case TBantTuru::SayfaBasligi:
        return u"PageHeader"_s;
    case TBantTuru::AnaVeri:
        return u"MasterData"_s;
    case TBantTuru::SayfaAltligi:
        return u"PageFooter"_s;
    case TBantTuru::RaporAltligi:
        return u"ReportSummary"_s;
    }
    return u"Band"_s;
}

// The order must follow the numeric values of TYatayHizalama and TDikeyHizalama, because the grid
// uses the value as an index and OzellikAta casts a found position back. "Sağ" is at position 2,
// so it is stored as TYatayHizalama(2).
const QStringList kYatayHizalar{u"Sol"_s, u"Orta"_s, u"Sağ"_s, u"İki Yana"_s};
const QStringList kDikeyHizalar{u"Üst"_s, u"Orta"_s, u"Alt"_s};

QString evetHayir(bool b)
{
    return b ? u"Evet"_s : u"Hayır"_s;
}

// Leaves sonuc untouched when the text is neither a yes nor a no. The Turkish folding matters for
// "HAYIR", which has to become "hayır" with a dotless ı to match.
bool mantiksalOku(const QString &metin, bool &sonuc)
{
    const QString m = TurkceKucukHarfeCevir(metin.trimmed());
    if (m == u"evet"_s || m == u"true"_s || m == u"1"_s) {
        sonuc = true;
        return true;
    }
    if (m == u"hayır"_s || m == u"false"_s || m == u"0"_s) {
        sonuc = false;
        return true;
    }
    return false;
}

// Millimetres and points typed with a decimal comma or point.
bool sayiOku(const QString &metin, double &sonuc, double enAz = -1e6)
{
    bool tamam = false;
    const double d = QString(metin.trimmed()).replace(u',', u'.').toDouble(&tamam);
    // The lower limit itself is allowed, and sonuc keeps its old value on refusal.
    if (!tamam || d < enAz)
        return false;
    sonuc = d;
    return true;
}

// Writes at most ten significant digits without trailing zeros, so 210.0 shows as "210" and 0.1 +
// 0.2 as "0,3". The result uses the decimal comma that sayiOku accepts again.
QString sayiYaz(double d)
{
    return QString::number(d, 'g', 10).replace(u'.', u',');
}

// A list position in a text list, compared after Turkish case folding.
int listedeBul(const QStringList &liste, const QString &metin)
{
    const QString m = TurkceKucukHarfeCevir(metin.trimmed());
    for (int i = 0; i < liste.size(); ++i)
        if (TurkceKucukHarfeCevir(liste.at(i)) == m)
            return i;
    return -1;
}

QString renkYaz(const QColor &c)
{
    return c.isValid() ? c.name() : QString();
}

// An empty text is a value of its own where bosOlabilir is set: it gives an invalid QColor, which
// renkYaz shows as empty again. OzellikAta allows this for the background but not for the font or
// frame colour. Otherwise the text may be a form QColor knows, such as "#ff0000" or "red".
bool renkOku(const QString &metin, QColor &renk, bool bosOlabilir)
{
    if (metin.trimmed().isEmpty()) {
        if (!bosOlabilir)
            return false;
        renk = QColor();
        return true;
    }
    const QColor c = QColor::fromString(metin.trimmed());
    if (!c.isValid())
        return false;
    renk = c;
    return true;
}

QString cerceveYaz(const TCerceve &c)
{
    QStringList l;
    if (c.Sol)
        l << u"Sol"_s;
    if (c.Ust)
        l << u"Üst"_s;
    if (c.Sag)
        l << u"Sağ"_s;
    if (c.Alt)
        l << u"Alt"_s;
    return l.join(u' ');
}

// Reads the words written by cerceveYaz, in any order and separated by spaces, commas or
// semicolons. "sol, alt" switches on the left and bottom edges and switches off the other two; an
// empty text clears all four.
bool cerceveOku(const QString &metin, TCerceve &c)
{
    // Work is done on a copy so that an unknown word leaves the frame as it was, even after valid
    // words. The copy also carries the line width and colour over, which this text does not
    // mention.
    TCerceve yeni = c;
    yeni.Sol = yeni.Ust = yeni.Sag = yeni.Alt = false;
    for (const QString &p : metin.split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts)) {
        // The case numbers are positions in this list, so the two must be changed together.
        switch (listedeBul({u"Sol"_s, u"Üst"_s, u"Sağ"_s, u"Alt"_s}, p)) {
        case 0:
            yeni.Sol = true;
            break;
        case 1:
            yeni.Ust = true;
            break;
        case 2:
            yeni.Sag = true;
            break;
        case 3:
            yeni.Alt = true;
            break;
        default:
            return false;
        }
    }
    c = yeni;
    return true;
}

} // namespace

// Keeps a reference to the report, which therefore has to outlive the dialog, and builds the whole
// window in code. The tree is filled last, when the widgets and connections it depends on exist.
TTasarimDuzenleyici::TTasarimDuzenleyici(TfrxcxReport &Rapor, QWidget *parent)
    : QDialog(parent), fRapor(Rapor), fTasarim(Rapor.Tasarim())
{
    setWindowTitle(u"Tasarımı Düzenle"_s + (Rapor.FileName().isEmpty() ? QString() : u" - "_s + Rapor.FileName()));
    resize(1000, 650);
    auto *duzen = new QVBoxLayout(this);

    auto *dugmeSatiri = new QHBoxLayout;
    auto *bantDugmesi = new QToolButton(this);
    bantDugmesi->setText(u"Bant Ekle"_s);
    bantDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto *bantMenusu = new QMenu(bantDugmesi);
    for (const auto &b : kBantTurleri) {
        const TBantTuru tur = b.Tur;
        bantMenusu->addAction(QString::fromUtf8(b.Ad), this, [this, tur] { BantEkle(tur); });
    }
    bantDugmesi->setMenu(bantMenusu);
    auto *nesneDugmesi = new QToolButton(this);
    nesneDugmesi->setText(u"Nesne Ekle"_s);
    nesneDugmesi->setPopupMode(QToolButton::InstantPopup);
    auto *nesneMenusu = new QMenu(nesneDugmesi);
    for (TNesneTuru t : {TNesneTuru::Metin, TNesneTuru::Resim, TNesneTuru::Cizgi, TNesneTuru::Dikdortgen})
        nesneMenusu->addAction(nesneTuruAdi(t), this, [this, t] { NesneEkle(t); });
    nesneDugmesi->setMenu(nesneMenusu);
    auto *silDugmesi = new QPushButton(u"Sil"_s, this);
    connect(silDugmesi, &QPushButton::clicked, this, [this] { SeciliyiSil(); });
    dugmeSatiri->addWidget(bantDugmesi);
    dugmeSatiri->addWidget(nesneDugmesi);
    dugmeSatiri->addWidget(silDugmesi);
    dugmeSatiri->addStretch(1);
    duzen->addLayout(dugmeSatiri);

    auto *bolucu = new QSplitter(Qt::Horizontal, this);
    Agac = new QTreeWidget(bolucu);
    Agac->setHeaderLabel(u"Tasarım"_s);
    Ozellikler = new QTableWidget(0, 2, bolucu);
    Ozellikler->setHorizontalHeaderLabels({u"Özellik"_s, u"Değer"_s});
    Ozellikler->horizontalHeader()->setStretchLastSection(true);
    Ozellikler->verticalHeader()->hide();
    bolucu->addWidget(Agac);
    bolucu->addWidget(Ozellikler);
    bolucu->setStretchFactor(1, 1);
    duzen->addWidget(bolucu, 1);

    auto *kutu = new QDialogButtonBox(this);
    kutu->addButton(u"Kaydet"_s, QDialogButtonBox::AcceptRole);
    kutu->addButton(u"Vazgeç"_s, QDialogButtonBox::RejectRole);
    // The dialog closes only after a successful save. When Kaydet fails, its message is shown and
    // the window stays open with the edits still in the working copy.
    connect(kutu, &QDialogButtonBox::accepted, this, [this] {
        QString hata;
        if (Kaydet(&hata))
            accept();
        else
            MesajKutusuGoster(hata, u"HATA"_s, mrHata, Dugmeler({dgTamam}), dgTamam);
    });
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    duzen->addWidget(kutu);

    // Clearing and refilling the tree also changes the current item. Without the fDolduruluyor
    // test, those signals would overwrite the selection that AgaciDoldur is about to restore. The
    // item is null when the tree loses its current item.
    connect(Agac, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *oge) {
        if (fDolduruluyor || !oge)
            return;
        const QList<QVariant> k = oge->data(0, kKonumRolu).toList();
        fSayfa = k.value(0).toInt();
        fBant = k.value(1).toInt();
        fNesne = k.value(2).toInt();
        ozellikleriGoster();
    });
    connect(Ozellikler, &QTableWidget::cellChanged, this, &TTasarimDuzenleyici::ozellikDegisti);

    AgaciDoldur();
    // A design without pages opens with nothing to select; the methods that edit the design then
    // refuse, because their range check on fSayfa fails against an empty page list.
    if (!fTasarim.Sayfalar.empty())
        Sec(0);
}

TTasarimDuzenleyici::~TTasarimDuzenleyici() = default;

// Rebuilds the tree from the working copy and selects the item named by the three indexes. Callers
// therefore set the indexes first and call this afterwards. The old items are deleted, so no item
// pointer may be kept across a call.
void TTasarimDuzenleyici::AgaciDoldur()
{
    fDolduruluyor = true;
    Agac->clear();
    QTreeWidgetItem *secilecek = nullptr;
    auto konum = [](int s, int b, int n) { return QVariant(QList<QVariant>{s, b, n}); };
    for (int s = 0; s < int(fTasarim.Sayfalar.size()); ++s) {
        const TTasarimSayfasi &sayfa = fTasarim.Sayfalar[size_t(s)];
        auto *so = new QTreeWidgetItem(Agac, {u"Sayfa: "_s + sayfa.Ad});
        so->setData(0, kKonumRolu, konum(s, -1, -1));
        // A page item is chosen only when no band is selected, and a band item only when no object
        // is, so one item at most matches the selection.
        if (s == fSayfa && fBant < 0)
            secilecek = so;
        for (int b = 0; b < int(sayfa.Bantlar.size()); ++b) {
            const TBant &bant = sayfa.Bantlar[size_t(b)];
            auto *bo = new QTreeWidgetItem(so, {bant.Ad + u" ("_s + bantTuruAdi(bant.Tur) + u')'});
            bo->setData(0, kKonumRolu, konum(s, b, -1));
            if (s == fSayfa && b == fBant && fNesne < 0)
                secilecek = bo;
            for (int n = 0; n < int(bant.Nesneler.size()); ++n) {
                const TTasarimNesnesi &nesne = bant.Nesneler[size_t(n)];
                QString ad = nesneTuruAdi(nesne.Tur) + u": "_s + (nesne.Ad.isEmpty() ? u"(adsız)"_s : nesne.Ad);
                // Text objects show the first 40 characters of their content, which helps to tell
                // unnamed ones apart.
                if (nesne.Tur == TNesneTuru::Metin && !nesne.Metin.isEmpty())
                    ad += u" \u2013 "_s + nesne.Metin.left(40);
                auto *no = new QTreeWidgetItem(bo, {ad});
                no->setData(0, kKonumRolu, konum(s, b, n));
                if (s == fSayfa && b == fBant && n == fNesne)
                    secilecek = no;
            }
        }
    }
    Agac->expandAll();
    if (secilecek)
        Agac->setCurrentItem(secilecek);
    fDolduruluyor = false;
    // The selection handler was muted during the rebuild, so the grid has to be refilled
    // explicitly.
    ozellikleriGoster();
}

// Selects a page, a band or an object, depending on how many indexes are given. The three checks
// run before anything is stored, so a refused call keeps the old selection. Sec(0, -1, 2) is
// refused because an object needs a band.
bool TTasarimDuzenleyici::Sec(int Sayfa, int Bant, int Nesne)
{
    if (Sayfa < 0 || Sayfa >= int(fTasarim.Sayfalar.size()))
        return false;
    const TTasarimSayfasi &s = fTasarim.Sayfalar[size_t(Sayfa)];
    if (Bant >= int(s.Bantlar.size()) || (Bant < 0 && Nesne >= 0))
        return false;
    if (Bant >= 0 && Nesne >= int(s.Bantlar[size_t(Bant)].Nesneler.size()))
        return false;
    // Negative values are brought to -1. The range checks above matter beyond this method: the
    // grid and the editing methods index the band and object lists with these fields and test only
    // their sign.
    fSayfa = Sayfa;
    fBant = Bant < 0 ? -1 : Bant;
    fNesne = Nesne < 0 ? -1 : Nesne;
    AgaciDoldur();
    return true;
}

namespace {
// One row of the grid: its name and its value as text.
using TSatirlar = std::vector<std::pair<QString, QString>>;
} // namespace

// Builds the rows for the deepest selected level. The names in the first column are also the keys
// that OzellikAta compares and Ozellik looks up, so renaming a row means changing it in OzellikAta
// as well. Without a valid page the grid becomes empty.
void TTasarimDuzenleyici::ozellikleriGoster()
{
    TSatirlar satirlar;
    if (fSayfa >= 0 && fSayfa < int(fTasarim.Sayfalar.size())) {
        const TTasarimSayfasi &s = fTasarim.Sayfalar[size_t(fSayfa)];
        if (fBant < 0) {
            satirlar = {{u"Ad"_s, s.Ad},
                        {u"Genişlik"_s, sayiYaz(s.Genislik)},
                        {u"Yükseklik"_s, sayiYaz(s.Yukseklik)},
                        {u"Yatay"_s, evetHayir(s.Yatay)},
                        {u"Sol Kenar"_s, sayiYaz(s.SolKenar)},
                        {u"Üst Kenar"_s, sayiYaz(s.UstKenar)},
                        {u"Sağ Kenar"_s, sayiYaz(s.SagKenar)},
                        {u"Alt Kenar"_s, sayiYaz(s.AltKenar)}};
        } else {
            const TBant &b = s.Bantlar[size_t(fBant)];
            if (fNesne < 0) {
                satirlar = {{u"Ad"_s, b.Ad},
                            {u"Tür"_s, bantTuruAdi(b.Tur)},
                            {u"Yükseklik"_s, sayiYaz(b.Yukseklik)},
                            {u"Veri Seti"_s, b.VeriSeti}};
            } else {
                const TTasarimNesnesi &n = b.Nesneler[size_t(fNesne)];
                satirlar = {{u"Ad"_s, n.Ad},
                            {u"Tür"_s, nesneTuruAdi(n.Tur)},
                            {u"Sol"_s, sayiYaz(n.Alan.left())},
                            {u"Üst"_s, sayiYaz(n.Alan.top())},
                            {u"Genişlik"_s, sayiYaz(n.Alan.width())},
                            {u"Yükseklik"_s, sayiYaz(n.Alan.height())},
                            {u"Metin"_s, n.Metin},
                            {u"Yazı Tipi"_s, n.YaziTipi.Ad},
                            {u"Boyut"_s, sayiYaz(n.YaziTipi.Boyut)},
                            {u"Kalın"_s, evetHayir(n.YaziTipi.Kalin)},
                            {u"İtalik"_s, evetHayir(n.YaziTipi.Italik)},
                            {u"Altı Çizili"_s, evetHayir(n.YaziTipi.AltiCizili)},
                            {u"Renk"_s, renkYaz(n.YaziTipi.Renk)},
                            {u"Yatay Hizalama"_s, kYatayHizalar.at(int(n.Yatay))},
                            {u"Dikey Hizalama"_s, kDikeyHizalar.at(int(n.Dikey))},
                            {u"Çerçeve"_s, cerceveYaz(n.Cerceve)},
                            {u"Çerçeve Kalınlığı"_s, sayiYaz(n.Cerceve.Kalinlik)},
                            {u"Çerçeve Rengi"_s, renkYaz(n.Cerceve.Renk)},
                            {u"Zemin"_s, renkYaz(n.Zemin)},
                            {u"Görünüm Biçimi"_s, n.GorunumBicimi},
                            {u"Kelime Kaydır"_s, evetHayir(n.KelimeKaydir)},
                            {u"Görünür"_s, evetHayir(n.Gorunur)},
                            {u"Orantılı"_s, evetHayir(n.Orantili)},
                            {u"Resim"_s, n.Resim && !n.Resim->isNull() ? u"(resim)"_s : QString()}};
            }
        }
    }
    // Setting items emits cellChanged, which is connected to ozellikDegisti. Unblocked, filling
    // the grid would assign each value back through OzellikAta, which refills the grid again.
    const QSignalBlocker b(Ozellikler);
    Ozellikler->setRowCount(int(satirlar.size()));
    for (int i = 0; i < int(satirlar.size()); ++i) {
        auto *ad = new QTableWidgetItem(satirlar[size_t(i)].first);
        ad->setFlags(ad->flags() & ~Qt::ItemIsEditable);
        Ozellikler->setItem(i, 0, ad);
        auto *deger = new QTableWidgetItem(satirlar[size_t(i)].second);
        // An object's kind is fixed once it is created, so its row is read-only. The same row of a
        // band stays editable, because OzellikAta accepts another band kind there.
        if (satirlar[size_t(i)].first == u"Tür"_s && fNesne >= 0)
            deger->setFlags(deger->flags() & ~Qt::ItemIsEditable);
        Ozellikler->setItem(i, 1, deger);
    }
}

// Reads the text from the grid, so it answers for the selected item only and in display form, such
// as "Evet" or "12,5". An empty result means either an empty value or no such row.
QString TTasarimDuzenleyici::Ozellik(const QString &Ozellik) const
{
    for (int i = 0; i < Ozellikler->rowCount(); ++i)
        if (Ozellikler->item(i, 0)->text() == Ozellik)
            return Ozellikler->item(i, 1)->text();
    return {};
}

void TTasarimDuzenleyici::ozellikDegisti(int satir, int sutun)
{
    // Column 0 holds the property names, which are not input.
    if (sutun != 1 || fDolduruluyor)
        return;
    const QString ad = Ozellikler->item(satir, 0)->text();
    QString hata;
    // Both texts are passed as copies, since OzellikAta refills the grid and thereby replaces the
    // very items they came from. On refusal the grid already shows the stored value again when the
    // message appears.
    if (!OzellikAta(ad, Ozellikler->item(satir, 1)->text(), &hata))
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
}

// Assigns a typed value to the selected page, band or object. A refused value leaves the design
// unchanged; the grid is then refilled from the design, so the rejected text disappears, and Hata
// receives the message if it was given.
bool TTasarimDuzenleyici::OzellikAta(const QString &Ozellik, const QString &Deger, QString *Hata)
{
    auto hata = [&](const QString &m) {
        if (Hata)
            *Hata = m;
        ozellikleriGoster();
        return false;
    };
    const QString gecersiz = u"\"%1\" özelliği için \"%2\" geçerli bir değer değildir."_s.arg(Ozellik, Deger);
    if (fSayfa < 0 || fSayfa >= int(fTasarim.Sayfalar.size()))
        return hata(u"Düzenlenecek bir öğe seçilmedi."_s);
    TTasarimSayfasi &s = fTasarim.Sayfalar[size_t(fSayfa)];
    // Starts as true because branches that take free text, such as "Veri Seti" or "Metin", do not
    // set it.
    bool tamam = true;
    double d = 0;
    bool m = false;
    // The conditions in these chains join the name test with the parsing. If "Genişlik" gets
    // "abc", tamam becomes false and the condition fails; no later branch has that name, so the
    // final else is reached and the value is refused. An empty page name ends there too. The page
    // size must be at least 1, while margins may be 0.
    if (fBant < 0) {
        if (Ozellik == u"Ad"_s && !Deger.trimmed().isEmpty())
            s.Ad = Deger.trimmed();
        else if (Ozellik == u"Genişlik"_s && (tamam = sayiOku(Deger, d, 1)))
            s.Genislik = d;
        else if (Ozellik == u"Yükseklik"_s && (tamam = sayiOku(Deger, d, 1)))
            s.Yukseklik = d;
        else if (Ozellik == u"Yatay"_s && (tamam = mantiksalOku(Deger, m)))
            s.Yatay = m;
        else if (Ozellik == u"Sol Kenar"_s && (tamam = sayiOku(Deger, d, 0)))
            s.SolKenar = d;
        else if (Ozellik == u"Üst Kenar"_s && (tamam = sayiOku(Deger, d, 0)))
            s.UstKenar = d;
        else if (Ozellik == u"Sağ Kenar"_s && (tamam = sayiOku(Deger, d, 0)))
            s.SagKenar = d;
        else if (Ozellik == u"Alt Kenar"_s && (tamam = sayiOku(Deger, d, 0)))
            s.AltKenar = d;
        else
            tamam = false;
    } else {
        TBant &b = s.Bantlar[size_t(fBant)];
        if (fNesne < 0) {
            if (Ozellik == u"Ad"_s && !Deger.trimmed().isEmpty()) {
                b.Ad = Deger.trimmed();
            } else if (Ozellik == u"Tür"_s) {
                // Refused unless one of the names in kBantTurleri matches after case folding: "ana
                // veri" gives TBantTuru::AnaVeri.
                tamam = false;
                for (const auto &t : kBantTurleri)
                    if (TurkceKucukHarfeCevir(QString::fromUtf8(t.Ad)) == TurkceKucukHarfeCevir(Deger.trimmed())) {
                        b.Tur = t.Tur;
                        tamam = true;
                    }
            } else if (Ozellik == u"Yükseklik"_s && (tamam = sayiOku(Deger, d, 0))) {
                b.Yukseklik = d;
            } else if (Ozellik == u"Veri Seti"_s) {
                b.VeriSeti = Deger.trimmed();
            } else {
                tamam = false;
            }
        } else {
            TTasarimNesnesi &n = b.Nesneler[size_t(fNesne)];
            // Receives the position found in an alignment list; -1 means the word is unknown and
            // the value is refused.
            int i = -1;
            QColor renk;
            // Unlike a page or band, an object may have an empty name, which the tree shows as
            // "(adsız)". For the position, moveLeft and moveTop shift the rectangle and keep its
            // size, whereas setLeft and setTop would stretch it. Left and top may be negative,
            // width and height may not.
            if (Ozellik == u"Ad"_s)
                n.Ad = Deger.trimmed();
            else if (Ozellik == u"Sol"_s && (tamam = sayiOku(Deger, d)))
                n.Alan.moveLeft(d);
            else if (Ozellik == u"Üst"_s && (tamam = sayiOku(Deger, d)))
                n.Alan.moveTop(d);
            else if (Ozellik == u"Genişlik"_s && (tamam = sayiOku(Deger, d, 0)))
                n.Alan.setWidth(d);
            else if (Ozellik == u"Yükseklik"_s && (tamam = sayiOku(Deger, d, 0)))
                n.Alan.setHeight(d);
            else if (Ozellik == u"Metin"_s)
                n.Metin = Deger;
            else if (Ozellik == u"Yazı Tipi"_s && !Deger.trimmed().isEmpty())
                n.YaziTipi.Ad = Deger.trimmed();
            else if (Ozellik == u"Boyut"_s && (tamam = sayiOku(Deger, d, 1)))
                n.YaziTipi.Boyut = d;
            else if (Ozellik == u"Kalın"_s && (tamam = mantiksalOku(Deger, m)))
                n.YaziTipi.Kalin = m;
            else if (Ozellik == u"İtalik"_s && (tamam = mantiksalOku(Deger, m)))
                n.YaziTipi.Italik = m;
            else if (Ozellik == u"Altı Çizili"_s && (tamam = mantiksalOku(Deger, m)))
                n.YaziTipi.AltiCizili = m;
            else if (Ozellik == u"Renk"_s && (tamam = renkOku(Deger, renk, false)))
                n.YaziTipi.Renk = renk;
            else if (Ozellik == u"Yatay Hizalama"_s && (tamam = (i = listedeBul(kYatayHizalar, Deger)) >= 0))
                n.Yatay = TYatayHizalama(i);
            else if (Ozellik == u"Dikey Hizalama"_s && (tamam = (i = listedeBul(kDikeyHizalar, Deger)) >= 0))
                n.Dikey = TDikeyHizalama(i);
            else if (Ozellik == u"Çerçeve"_s)
                tamam = cerceveOku(Deger, n.Cerceve);
            else if (Ozellik == u"Çerçeve Kalınlığı"_s && (tamam = sayiOku(Deger, d, 0)))
                n.Cerceve.Kalinlik = d;
            else if (Ozellik == u"Çerçeve Rengi"_s && (tamam = renkOku(Deger, renk, false)))
                n.Cerceve.Renk = renk;
            else if (Ozellik == u"Zemin"_s && (tamam = renkOku(Deger, renk, true)))
                n.Zemin = renk;
            else if (Ozellik == u"Görünüm Biçimi"_s)
                n.GorunumBicimi = Deger.trimmed();
            else if (Ozellik == u"Kelime Kaydır"_s && (tamam = mantiksalOku(Deger, m)))
                n.KelimeKaydir = m;
            else if (Ozellik == u"Görünür"_s && (tamam = mantiksalOku(Deger, m)))
                n.Gorunur = m;
            else if (Ozellik == u"Orantılı"_s && (tamam = mantiksalOku(Deger, m)))
                n.Orantili = m;
            else if (Ozellik == u"Resim"_s) {
                // A picture file's path puts the picture into the design; an empty value removes it.
                if (Deger.trimmed().isEmpty()) {
                    n.Resim.reset();
                } else if (Deger != u"(resim)"_s) {
                    // The text "(resim)" is only the grid's sign for an existing picture, so it is
                    // not taken as a path and changes nothing. Any other text is loaded as a file;
                    // if that gives no image, the value is refused and the old picture stays.
                    const QImage resim(Deger.trimmed());
                    tamam = !resim.isNull();
                    // A new shared image takes the place of the old one instead of altering it, so
                    // other holders of the old pointer keep their picture.
                    if (tamam)
                        n.Resim = QSharedPointer<const QImage>(new QImage(resim));
                }
            } else
                tamam = false;
        }
    }
    if (!tamam)
        return hata(gecersiz);
    // The tree is rebuilt as well as the grid, because names, band kinds and text content appear
    // in its captions.
    AgaciDoldur();
    return true;
}

// Adds an empty band of the given kind to the selected page and selects it. A page may get several
// bands of one kind; nothing here limits them.
bool TTasarimDuzenleyici::BantEkle(TBantTuru Tur)
{
    if (fSayfa < 0 || fSayfa >= int(fTasarim.Sayfalar.size()))
        return false;
    TTasarimSayfasi &s = fTasarim.Sayfalar[size_t(fSayfa)];
    // The first free name of the kind: PageHeader1, PageHeader2 ...
    const QString onEk = bantOnEki(Tur);
    QString ad;
    // Names are compared across all pages, not just the selected one, so a generated name is
    // unique in the design. If PageHeader1 and PageHeader3 are taken, the loop stops at 2.
    for (int i = 1;; ++i) {
        ad = onEk + QString::number(i);
        bool var = false;
        for (const TTasarimSayfasi &sayfa : fTasarim.Sayfalar)
            for (const TBant &b : sayfa.Bantlar)
                var = var || b.Ad == ad;
        if (!var)
            break;
    }
    TBant b;
    b.Tur = Tur;
    b.Ad = ad;
    s.Bantlar.push_back(b);
    // The band was appended, so it is the last one; setting the index before AgaciDoldur makes the
    // tree select it.
    fBant = int(s.Bantlar.size()) - 1;
    fNesne = -1;
    AgaciDoldur();
    return true;
}

// Needs a selected band. When an object is selected, the new one goes into that object's band,
// since fBant is set then too.
bool TTasarimDuzenleyici::NesneEkle(TNesneTuru Tur)
{
    if (fSayfa < 0 || fSayfa >= int(fTasarim.Sayfalar.size()) || fBant < 0)
        return false;
    TBant &b = fTasarim.Sayfalar[size_t(fSayfa)].Bantlar[size_t(fBant)];
    TTasarimNesnesi n;
    n.Tur = Tur;
    // A line starts 50 wide with height 0, which makes it horizontal. The other kinds start 40
    // wide and 5 high, or as high as the band if it is lower: a band of height 3 gives an object
    // of height 3.
    n.Alan =
        QRectF(0, 0, Tur == TNesneTuru::Cizgi ? 50 : 40, Tur == TNesneTuru::Cizgi ? 0 : std::min(5.0, b.Yukseklik));
    if (Tur == TNesneTuru::Metin)
        n.Metin = u"Metin"_s;
    b.Nesneler.push_back(n);
    fNesne = int(b.Nesneler.size()) - 1;
    AgaciDoldur();
    return true;
}

// Deletes the deepest selected level and moves the selection one level up, so that pressing the
// button again removes the parent. Deleting a band or page takes its contents along.
bool TTasarimDuzenleyici::SeciliyiSil()
{
    if (fSayfa < 0 || fSayfa >= int(fTasarim.Sayfalar.size()))
        return false;
    TTasarimSayfasi &s = fTasarim.Sayfalar[size_t(fSayfa)];
    // The object has to be tested first: with an object selected, fBant is also 0 or more, and
    // testing the band first would delete the whole band.
    if (fNesne >= 0) {
        auto &l = s.Bantlar[size_t(fBant)].Nesneler;
        l.erase(l.begin() + fNesne);
        fNesne = -1;
    } else if (fBant >= 0) {
        s.Bantlar.erase(s.Bantlar.begin() + fBant);
        fBant = -1;
    } else {
        // A report keeps at least one page.
        if (fTasarim.Sayfalar.size() <= 1)
            return false;
        fTasarim.Sayfalar.erase(fTasarim.Sayfalar.begin() + fSayfa);
        // The first page exists because at least two were there before. fBant and fNesne are
        // already -1 in this branch, so no index points into the removed page.
        fSayfa = 0;
    }
    AgaciDoldur();
    return true;
}

// Writes the working copy to the report's own file and hands it to the report only afterwards.
// When writing fails, the report keeps its previous design and the edits remain in the dialog.
bool TTasarimDuzenleyici::Kaydet(QString *Hata)
{
    const QString dosya = fRapor.FileName();
    // Without a file name there is no target, so the user is told to make a copy of the design
    // first.
    if (dosya.isEmpty()) {
        if (Hata)
            *Hata = u"Tasarımın kaydedileceği dosya belli değil. Önce tasarımın bir kopyasını oluşturunuz."_s;
        return false;
    }
    // Failures become a message and a false result, because this runs inside a button's signal
    // handler, where Qt does not support exceptions passing through. A design error brings its own
    // text; other standard exceptions get a Turkish prefix before what().
    try {
        TasarimKaydet(fTasarim, dosya);
    } catch (const TRaporTasarimHatasi &e) {
        if (Hata)
            *Hata = e.Metin();
        return false;
    } catch (const std::exception &e) {
        if (Hata)
            *Hata = u"Tasarım kaydedilemedi: "_s + QString::fromStdString(e.what());
        return false;
    }
    // The variables and data sets of the request stay; only the design changes.
    fRapor.Tasarim() = fTasarim;
    return true;
}

// Runs the editor modally and gives true only when the design was saved. Cancelling discards the
// working copy, so the report stays as it was before the call.
bool TasarimDuzenle(TfrxcxReport &Rapor, QWidget *parent)
{
    TTasarimDuzenleyici d(Rapor, parent);
    return d.exec() == QDialog::Accepted;
}

} // namespace Rapor
