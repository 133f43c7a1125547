/*
 * Builds the print preview form and carries a report from request to output on a preview, printer,
 * file or e-mail. A request runs through RaporYazdir, RaporHazirla and RaporuHazirla, which bring
 * the design, the list and the variables together; hazirlaVeGoster then makes the pages and hands
 * them to the preview. Choosing another design enters again at RaporuHazirla and uses the request
 * details kept in the form. All of this works on one report object, fRapor, so much of the code
 * keeps one request's design, pages and data sets out of the next. The free functions at the end
 * look after one program-wide form, built when first needed, and pass requests on to it.
 */
#include "components/rapor/onizleme/BaskiOnIzleme.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/cikti/RaporYazici.h"
#include "components/rapor/onizleme/Servisler.h"
#include "components/rapor/onizleme/TasarimDuzenleyici.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

// Returned by reference so that callers can replace the form. The QPointer turns null by itself
// when Qt deletes the form together with its page, so no caller sees a dangling pointer.
QPointer<TBaskiOnIzleme> &genelOnizleme()
{
    static QPointer<TBaskiOnIzleme> o;
    return o;
}

// The page the program-wide preview is built in the first time it is asked for.
QPointer<QWidget> &bekleyenAlan()
{
    // A page destroyed before the first request reads as null here, so no preview is built on it.
    static QPointer<QWidget> a;
    return a;
}

void dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}), dgTamam);
}

QString telefonMetni(const TTelefonNo &t)
{
    return TelefonNoMetni(t, true);
}

// The number alone decides: a record with an area code but a blank number counts as no telephone
// and gets no label in the contact line.
bool telefonVar(const TTelefonNo &t)
{
    return !t.No.trimmed().isEmpty();
}

QString alanVeNo(const TTelefonNo &t)
{
    return t.Alan + u' ' + t.No;
}

// Null when the data module does not exist or has no connection; callers then skip the database
// work.
TVeritabani *varsayilanBaglanti()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// These two texts are both items of the zoom box and the keys ZoomMetniUygula compares with, so
// both places must use the same constants.
const QString kZoomSayfaGenisligi = QStringLiteral("Sayfa Genişliği");
const QString kZoomTumSayfa = QStringLiteral("Tüm Sayfa");

} // namespace

// The built-in frame for a list that has no design of its own: title, page header and page footer.
// It holds no band for the rows; those come from the component printer that kontrolYazicisiniKur
// sets up. Its variables are filled by kontrolTasarimiDegiskenleri, so the two belong together.
TRaporTasarimi KontrolTasarimi(bool Yatay)
{
    TRaporTasarimi t = TRaporTasarimi::Bos();
    TTasarimSayfasi &s = t.Sayfalar[0];
    // Set before the usable width is worked out, because the paper width may depend on the
    // orientation. Paper 210 wide with side margins of 10 each leaves 190 for the objects.
    s.Yatay = Yatay;
    const double genislik = s.KagitGenisligi() - s.SolKenar - s.SagKenar;
    TBant baslik;
    baslik.Tur = TBantTuru::RaporBasligi;
    baslik.Ad = QStringLiteral("ReportTitle1");
    baslik.Yukseklik = 10;
    TTasarimNesnesi metin;
    metin.Ad = QStringLiteral("RaporBasligi");
    metin.Alan = QRectF(0, 0, genislik, 8);
    // The title through a variable, so that brackets in it are never read as an expression.
    metin.Metin = QStringLiteral("[RaporAdi]");
    metin.YaziTipi.Boyut = 12;
    metin.YaziTipi.Kalin = true;
    metin.Yatay = TYatayHizalama::Orta;
    baslik.Nesneler.push_back(metin);
    // Every page names the firm, the period the list covers and the day it was printed.
    TBant ust;
    ust.Tur = TBantTuru::SayfaBasligi;
    ust.Ad = QStringLiteral("PageHeader1");
    ust.Yukseklik = 10;
    // Adds one text to the page header. It writes into ust through a reference, so the rows must
    // be added before ust is copied into the page at the end.
    auto ustSatiri = [&](const QString &ad, const QString &metinIfadesi, double x, double y, double w,
                         TYatayHizalama hiza, bool kalin) {
        TTasarimNesnesi n;
        n.Ad = ad;
        n.Alan = QRectF(x, y, w, 4.5);
        n.Metin = metinIfadesi;
        n.YaziTipi.Boyut = 8;
        n.YaziTipi.Kalin = kalin;
        n.Yatay = hiza;
        n.Dikey = TDikeyHizalama::Orta;
        n.KelimeKaydir = false;
        ust.Nesneler.push_back(n);
    };
    // The firm name takes 70 percent of the width and the date the other 30, side by side: of 190
    // that is 133 and 57.
    ustSatiri(QStringLiteral("FirmaAdi"), QStringLiteral("[FirmaUnvani]"), 0, 0, genislik * 0.7, TYatayHizalama::Sol,
              true);
    ustSatiri(QStringLiteral("BaskiTarihi"), QStringLiteral("Tarih : [Date]"), genislik * 0.7, 0, genislik * 0.3,
              TYatayHizalama::Sag, false);
    // donemSatiriniAyarla looks this object up by its name RaporDonemi to hide it when there is no
    // period. Changing the name here alone would leave an empty period line on the page.
    ustSatiri(QStringLiteral("RaporDonemi"), QStringLiteral("Dönem : [RaporTarihi]"), 0, 4.5, genislik * 0.7,
              TYatayHizalama::Sol, false);
    TTasarimNesnesi cizgi;
    cizgi.Tur = TNesneTuru::Cizgi;
    // A rectangle of no height gives a horizontal line. The two rows end at 4.5 and 9, so 9.5 lies
    // below them and still inside the band height of 10.
    cizgi.Alan = QRectF(0, 9.5, genislik, 0);
    cizgi.Cerceve.Kalinlik = 0.2;
    ust.Nesneler.push_back(cizgi);
    TBant alt;
    alt.Tur = TBantTuru::SayfaAltligi;
    alt.Ad = QStringLiteral("PageFooter1");
    alt.Yukseklik = 8;
    TTasarimNesnesi no;
    no.Ad = QStringLiteral("SayfaNo");
    no.Alan = QRectF(0, 2, genislik, 5);
    no.Metin = QStringLiteral("Sayfa [Page] / [TotalPages]");
    no.YaziTipi.Boyut = 8;
    no.Yatay = TYatayHizalama::Sag;
    alt.Nesneler.push_back(no);
    // push_back copies each band, so a change made to baslik, ust or alt after this point would
    // not reach the design.
    s.Bantlar.push_back(baslik);
    s.Bantlar.push_back(ust);
    s.Bantlar.push_back(alt);
    return t;
}

// Joins the parts that are present into one line. Each part brings its own leading space, so any
// of them can come first and the final trim removes the extra one. The second telephone gets the
// label only when the first is missing; otherwise it follows a dash. With nothing filled in the
// result is empty.
QString FirmaIletisimMetni(const TTelefonNo &Tel1, const TTelefonNo &Tel2, const TTelefonNo &Faks,
                           const QString &EPosta)
{
    QString s;
    if (telefonVar(Tel1))
        s += u" Tel.:"_s + u' ' + telefonMetni(Tel1);
    if (telefonVar(Tel2)) {
        s += telefonVar(Tel1) ? u" - "_s : u" Tel.:"_s + u' ';
        s += u' ' + telefonMetni(Tel2);
    }
    if (telefonVar(Faks))
        s += u" Faks : "_s + u' ' + telefonMetni(Faks);
    if (!EPosta.trimmed().isEmpty())
        s += u" e-posta : "_s + EPosta;
    return s.trimmed();
}

// ---- The form ----

TBaskiOnIzleme::TBaskiOnIzleme(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BaskiOnIzleme"));
    setWindowTitle(QStringLiteral("BASKI ÖNİZLEME"));
    // The report and the component printer are children of the form and are deleted with it.
    fRapor = new TfrxcxReport(this);
    fRapor->setObjectName(QStringLiteral("AktifRapor"));
    fBilesenYazicisi = new TBilesenYazicisi(this);
    arayuzuKur();
    // Possible only after arayuzuKur, which creates fPreview. From here on the target is the
    // form's own preview unless a request names another one.
    fHedefOnizleme = fPreview;
}

TBaskiOnIzleme::~TBaskiOnIzleme() = default;

void TBaskiOnIzleme::arayuzuKur()
{
    auto *anaDuzen = new QHBoxLayout(this);
    anaDuzen->setContentsMargins(0, 0, 0, 0);

    // The print and output panel.
    auto *panel = new QWidget(this);
    panel->setFixedWidth(320);
    auto *pd = new QVBoxLayout(panel);

    auto *yazdirGrubu = new QGroupBox(QStringLiteral("Yazdır / Gönder"), panel);
    auto *yg = new QFormLayout(yazdirGrubu);
    btnYazdir = new QPushButton(QStringLiteral("&Yazdır"), yazdirGrubu);
    btnYazdir->setToolTip(QStringLiteral("F4"));
    aKopyaSayisi = new QSpinBox(yazdirGrubu);
    aKopyaSayisi->setRange(1, 32767);
    aKopyaSayisi->setValue(1);
    yg->addRow(btnYazdir, aKopyaSayisi);

    aYaziciListesi = new QComboBox(yazdirGrubu);
    for (const QString &ad : YaziciAdlari())
        aYaziciListesi->addItem(ad, ad);
    btnYaziciOzellikleri = new QToolButton(yazdirGrubu);
    btnYaziciOzellikleri->setText(u"..."_s);
    btnYaziciOzellikleri->setToolTip(QStringLiteral("Yazıcı Ayarları"));
    auto *yaziciSatiri = new QHBoxLayout;
    yaziciSatiri->addWidget(aYaziciListesi, 1);
    yaziciSatiri->addWidget(btnYaziciOzellikleri);
    yg->addRow(QStringLiteral("Yazıcı :"), yaziciSatiri);
    // Comes after the list is filled: an empty name selects the default printer, or the first one
    // in the list.
    yaziciyiSec(QString());

    aTasarim = new QComboBox(yazdirGrubu);
    btnTasarim = new QToolButton(yazdirGrubu);
    btnTasarim->setText(u"..."_s);
    btnTasarim->setToolTip(QStringLiteral("Tasarım Seçenekleri"));
    btnTasarim->setPopupMode(QToolButton::InstantPopup);
    fTasarimMenusu = new QMenu(btnTasarim);
    // The Komutu methods hold the questions to the user. The methods they call, such as TasarimSil
    // and VarsayilanOlarakBelirle, act without asking, so program code can use those directly.
    fTasarimMenusu->addAction(QStringLiteral("Yeni Bir Kopyasını Oluştur"), this, &TBaskiOnIzleme::YeniKopyaKomutu);
    fTasarimMenusu->addAction(QStringLiteral("Tasarımı Düzenle"), this, &TBaskiOnIzleme::TasarimiDuzenleKomutu);
    fTasarimMenusu->addAction(QStringLiteral("Tasarımı Sil"), this, &TBaskiOnIzleme::TasarimSilKomutu);
    fTasarimMenusu->addSeparator();
    fTasarimMenusu->addAction(QStringLiteral("Varsayılan Tasarım Olarak Belirle"), this,
                              &TBaskiOnIzleme::VarsayilanTasarimKomutu);
    fTasarimMenusu->addSeparator();
    fTasarimMenusu->addAction(QStringLiteral("Tasarım Paylaş"), this, &TBaskiOnIzleme::TasarimPaylasKomutu);
    fTasarimMenusu->addAction(QStringLiteral("Paylaşılan Tasarımları Yükle"), this,
                              &TBaskiOnIzleme::PaylasilanlariYukleKomutu);
    btnTasarim->setMenu(fTasarimMenusu);
    auto *tasarimSatiri = new QHBoxLayout;
    tasarimSatiri->addWidget(aTasarim, 1);
    tasarimSatiri->addWidget(btnTasarim);
    yg->addRow(QStringLiteral("Tasarım :"), tasarimSatiri);

    aSayfaAraligi = new QComboBox(yazdirGrubu);
    // The order is part of the logic: SayfaNumaralari casts the index to TSayfaAraligi, and index
    // 2 is what makes the page number field visible.
    aSayfaAraligi->addItems({QStringLiteral("Tüm Sayfaları Yazdır"), QStringLiteral("Geçerli Sayfayı Yazdır"),
                             QStringLiteral("Sayfa Aralığını Yazdır")});
    yg->addRow(aSayfaAraligi);
    lblSayfalar = new QLabel(QStringLiteral("Sayfalar :"), yazdirGrubu);
    aSayfaAraligiNumaralar = new QLineEdit(yazdirGrubu);
    aSayfaAraligiNumaralar->setToolTip(QStringLiteral("Çıktı almak istediğiniz sayfaları veya sayfa aralıklarını "
                                                      "yazabilirsiniz. Örnek, 1,3,5-12"));
    yg->addRow(lblSayfalar, aSayfaAraligiNumaralar);
    lblSayfalar->hide();
    aSayfaAraligiNumaralar->hide();

    aHarmanla = new QComboBox(yazdirGrubu);
    // Index 0 must stay the collated choice; YazdirmaSecenekleri tests for it, and the index
    // itself is what is stored in the print settings.
    aHarmanla->addItems(
        {QStringLiteral("Harmanlanmış (1,2,3 - 1,2,3)"), QStringLiteral("Harmanlanmamış (1,1,1 - 2,2,2)")});
    yg->addRow(QStringLiteral("Harmanlama :"), aHarmanla);
    aDuplex = new QComboBox(yazdirGrubu);
    // The index is cast to TDuplex when printing and stored as a number in the print settings, so
    // reordering these items would change the meaning of settings already saved.
    aDuplex->addItems({QStringLiteral("Tek Yüze Yazdır"), QStringLiteral("Çift Taraflı (Uzun Kenardan Çevrilen)"),
                       QStringLiteral("Çift Taraflı (Kısa Kenardan Çevrilen)")});
    yg->addRow(aDuplex);
    aSayfaTipi = new QComboBox(yazdirGrubu);
    aSayfaTipi->addItems({QStringLiteral("Tüm Sayfalar"), QStringLiteral("Tek Numaralı Sayfalar"),
                          QStringLiteral("Çift Numaralı Sayfalar")});
    // Hidden and given no row in the form, so the user cannot change it and it stays at its first
    // item; YazdirmaSecenekleri still reads it.
    aSayfaTipi->hide();
    cxLabel1 = new QLabel(QStringLiteral("<a href=\"#\">Bu tasarım için ayarları kaydet.</a>"), yazdirGrubu);
    cxLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    yg->addRow(cxLabel1);
    pd->addWidget(yazdirGrubu);

    auto *gonderGrubu = new QGroupBox(QStringLiteral("Gönder"), panel);
    auto *gg = new QFormLayout(gonderGrubu);
    aExport = new QComboBox(gonderGrubu);
    // Formats are added in the order of the enum, so the position in the box equals the enum
    // value. The save and e-mail code casts the position straight back and relies on this. The
    // loop ends at JPEG, so a format placed after it in the enum would not be offered.
    for (int i = 0; i <= int(TCiktiBicimi::JPEG); ++i)
        aExport->addItem(BicimAciklamasi(TCiktiBicimi(i)), i);
    gg->addRow(aExport);
    aDosyaKaydet = new QPushButton(QStringLiteral("K&aydet"), gonderGrubu);
    ePostaGonder = new QPushButton(QStringLiteral("&E-Posta"), gonderGrubu);
    gg->addRow(aDosyaKaydet, ePostaGonder);
    lblAlicilar = new QLabel(QStringLiteral("E-Posta Tanımlı Değil"), gonderGrubu);
    gg->addRow(lblAlicilar);
    aGonderilecekKisiler = new QListWidget(gonderGrubu);
    aGonderilecekKisiler->setToolTip(QStringLiteral("Gönderilecek Kişiler"));
    aGonderilecekKisiler->setMaximumHeight(90);
    gg->addRow(aGonderilecekKisiler);
    pd->addWidget(gonderGrubu);
    pd->addStretch(1);
    anaDuzen->addWidget(panel);

    // The preview and its bar.
    auto *sag = new QWidget(this);
    auto *sd = new QVBoxLayout(sag);
    sd->setContentsMargins(0, 0, 0, 0);
    auto *cubuk = new QToolBar(sag);
    fPreview = new TOnizleme(sag);
    // The preview changes its own factor first; the box is then refreshed from the factor that
    // really applies.
    cubuk->addAction(QStringLiteral("Yakınlaştır"), this, [this] {
        fPreview->Yakinlastir();
        zoomKutusunuGoster();
    });
    aZoom = new QComboBox(cubuk);
    aZoom->setEditable(true);
    aZoom->setToolTip(QStringLiteral("Görüntü Seviyesi"));
    aZoom->addItems(
        {u"%25"_s, u"%50"_s, u"%75"_s, u"%90"_s, u"%100"_s, u"%150"_s, u"%200"_s, kZoomSayfaGenisligi, kZoomTumSayfa});
    aZoom->setCurrentText(kZoomTumSayfa);
    cubuk->addWidget(aZoom);
    cubuk->addAction(QStringLiteral("Uzaklaştır"), this, [this] {
        fPreview->Uzaklastir();
        zoomKutusunuGoster();
    });
    cubuk->addSeparator();
    cubuk->addAction(QStringLiteral("İlk Sayfaya Git"), fPreview, &TOnizleme::IlkSayfa);
    cubuk->addAction(QStringLiteral("Önceki Sayfa"), fPreview, &TOnizleme::OncekiSayfa);
    aSayfa = new QLineEdit(cubuk);
    aSayfa->setToolTip(QStringLiteral("Geçerli Sayfa"));
    aSayfa->setMaximumWidth(60);
    cubuk->addWidget(aSayfa);
    cubuk->addWidget(new QLabel(u" / "_s, cubuk));
    aSayfaSayisi = new QLabel(u"0"_s, cubuk);
    cubuk->addWidget(aSayfaSayisi);
    cubuk->addAction(QStringLiteral("Sonraki Sayfa"), fPreview, &TOnizleme::SonrakiSayfa);
    cubuk->addAction(QStringLiteral("Son Sayfa"), fPreview, &TOnizleme::SonSayfa);
    cubuk->addSeparator();
    cubuk->addAction(QStringLiteral("Bul"), this, [this] {
        bool tamam = false;
        const QString metin = QInputDialog::getText(this, QStringLiteral("Bul"), QStringLiteral("Aranacak metin :"),
                                                    QLineEdit::Normal, fPreview->Aranan(), &tamam);
        // Cancelling or leaving the text empty does nothing; the message appears only after a real
        // search without a match.
        if (tamam && !metin.isEmpty() && !fPreview->Bul(metin))
            dikkat(QStringLiteral("\"%1\" bulunamadı.").arg(metin));
    });
    cubuk->addAction(QStringLiteral("Sonrakini Bul"), this, [this] {
        if (!fPreview->Aranan().isEmpty() && !fPreview->SonrakiniBul())
            dikkat(QStringLiteral("\"%1\" bulunamadı.").arg(fPreview->Aranan()));
    });
    cubuk->addAction(QStringLiteral("Sayfa Yapısı"), this, &TBaskiOnIzleme::SayfaYapisiKomutu);
    cubuk->addAction(QStringLiteral("Küçük Resimler"), this,
                     [this] { fPreview->KucukResimleriGoster(!fPreview->KucukResimlerGorunur()); });
    cubuk->addAction(QStringLiteral("Ön İzlemeyi Düzenle"), this, &TBaskiOnIzleme::TasarimiDuzenleKomutu);
    sd->addWidget(cubuk);
    sd->addWidget(fPreview, 1);
    anaDuzen->addWidget(sag, 1);

    // Reactions. F4 prints from anywhere in the preview (a shortcut, so that no focused control swallows it).
    auto *yazdirTusu = new QShortcut(QKeySequence(Qt::Key_F4), this);
    yazdirTusu->setContext(Qt::WidgetWithChildrenShortcut);
    connect(yazdirTusu, &QShortcut::activated, btnYazdir, &QPushButton::click);
    connect(btnYazdir, &QPushButton::clicked, this, [this] {
        QString hata;
        // A failure keeps the preview open. The message is shown only when there is a text, so a
        // print that ends without one stays silent.
        if (!Yazdir(&hata)) {
            if (!hata.isEmpty())
                dikkat(hata);
            return;
        }
        // printed: the backstage view around the program-wide preview closes
        if (const auto &kapat = OnizlemeServisleri().OnizlemeSekmesiniKapat; this == genelOnizleme() && kapat)
            kapat();
    });
    // activated comes only from the user's own choice, so a printer selected by yaziciyiSec does
    // not move the focus.
    connect(aYaziciListesi, &QComboBox::activated, this, [this] { fPreview->setFocus(); });
    connect(btnYaziciOzellikleri, &QToolButton::clicked, this, [this] {
        // The dialog works on a temporary printer object. Only the printer name and the number of
        // copies are taken back into the panel.
        QPrinter yazici(QPrinter::HighResolution);
        if (!aYaziciListesi->currentText().isEmpty())
            yazici.setPrinterName(aYaziciListesi->currentText());
        QPrintDialog d(&yazici, this);
        d.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
        if (d.exec() == QDialog::Accepted) {
            yaziciyiSec(yazici.printerName());
            aKopyaSayisi->setValue(std::max(1, yazici.copyCount()));
        }
    });
    // This signal also fires when code changes the index, not only the user. Code that only fills
    // or positions the box therefore blocks signals; otherwise it would load a design halfway
    // through its work.
    connect(aTasarim, &QComboBox::currentIndexChanged, this, [this] { tasarimDegisti(); });
    connect(aSayfaAraligi, &QComboBox::currentIndexChanged, this, [this](int i) {
        lblSayfalar->setVisible(i == 2);
        aSayfaAraligiNumaralar->setVisible(i == 2);
    });
    connect(cxLabel1, &QLabel::linkActivated, this, [this] {
        BaskiAyarlariniKaydet();
        MesajKutusuGoster(QStringLiteral("Yazıcı ve baskı seçenekleri geçerli tasarım için kayıt edilmiştir."),
                          QStringLiteral("BASKI AYARLARINI KAYDET"), mrTamam1, Dugmeler({dgTamam}), dgTamam);
    });
    connect(aDosyaKaydet, &QPushButton::clicked, this, [this] {
        const auto bicim = TCiktiBicimi(std::max(0, aExport->currentIndex()));
        const QStringList filtreler = KayitFiltresi().split(u";;"_s);
        QFileDialog d(this, KayitPenceresiBasligi());
        d.setObjectName(QStringLiteral("DokumanKaydet"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // The extension is added after the dialog closes, so a question asked by the dialog could
        // be about a different file from the one finally written.
        d.setOption(QFileDialog::DontConfirmOverwrite);
        d.setNameFilters(filtreler);
        // FiltreSirasi counts from 1 while the list counts from 0: a result of 3 selects
        // filtreler.at(2). The way back below adds 1 for the same reason, and a filter that is not
        // found gives 0.
        const int sira = FiltreSirasi(bicim);
        if (sira >= 1 && sira <= filtreler.size())
            d.selectNameFilter(filtreler.at(sira - 1));
        // Offered in the user's documents, never in whatever folder the program was started from.
        d.setDirectory(BelgelerKlasoru());
        d.selectFile(DosyaAdiBicimi(RaporAdi) + BicimUzantisi(bicim));
        if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        const QString ad =
            FiltreUzantisiEkle(d.selectedFiles().constFirst(), filtreler.indexOf(d.selectedNameFilter()) + 1);
        QString hata;
        if (!DosyayaAktar(fRapor->Hazir(), ad, SayfaNumaralari(), true, &hata)) {
            dikkat(hata);
            return;
        }
        // the user is told where the file went; JPEG writes one file per page beside the chosen name
        TCiktiBicimi yazilan = bicim;
        UzantidanBicim(ad, yazilan);
        const QString yer = yazilan == TCiktiBicimi::JPEG
                                ? u"Sayfa resimleri %1 klasörüne kaydedildi."_s.arg(
                                      QDir::toNativeSeparators(QFileInfo(ad).absolutePath()))
                                : u"%1 kaydedildi."_s.arg(QDir::toNativeSeparators(ad));
        MesajKutusuGoster(yer, QStringLiteral("KAYDEDİLDİ"), mrTamam1, Dugmeler({dgTamam}), dgTamam);
    });
    connect(ePostaGonder, &QPushButton::clicked, this, [this] {
        // Disabled while the mail is being made, so that another click cannot start a second one.
        ePostaGonder->setEnabled(false);
        QString hata;
        EPostaylaGonder(&hata);
        ePostaGonder->setEnabled(true);
    });
    connect(aZoom, &QComboBox::textActivated, this, &TBaskiOnIzleme::ZoomMetniUygula);
    // textEdited fires only for typing, so the text written by sayfaKutusunuGoster does not come
    // back here. Each key counts: typing 12 goes to page 1 first and then to 12. A result below 1,
    // or the page already shown, causes no jump.
    connect(aSayfa, &QLineEdit::textEdited, this, [this](const QString &metin) {
        const int n = MetniTamsayiyaCevir(metin);
        if (n >= 1 && n != fPreview->GecerliSayfa())
            fPreview->SayfayaGit(n);
    });
    connect(fPreview, &TOnizleme::SayfaDegisti, this, [this](int sayfa) { sayfaKutusunuGoster(sayfa); });
}

// The key prefix under which default designs and print settings are kept. It depends on the
// sharing type, firm and user of the current request, so those must be set before it is used.
QString TBaskiOnIzleme::OnEk() const
{
    return AnahtarOnEki(RaporPaylasimTuru, FirmaKodu, KullaniciKodu);
}

// The preview holds a factor and the box shows a percentage: 1.254 becomes 125.4, is rounded to
// 125 and appears as %125.
void TBaskiOnIzleme::zoomKutusunuGoster()
{
    const QSignalBlocker b(aZoom);
    aZoom->setCurrentText(u'%' + QString::number(std::lround(fPreview->Zoom() * 100)));
}

// An empty report may have no current page; the box then shows 1 instead of 0 or less.
void TBaskiOnIzleme::sayfaKutusunuGoster(int sayfa)
{
    const QSignalBlocker b(aSayfa);
    aSayfa->setText(QString::number(std::max(1, sayfa)));
}

// Takes either one of the two named modes or a percentage. It serves typed text as well as the
// items of the box.
void TBaskiOnIzleme::ZoomMetniUygula(const QString &Metin)
{
    if (Metin == kZoomSayfaGenisligi) {
        fPreview->SetKip(TYakinlastirmaKipi::SayfaGenisligi);
    } else if (Metin == kZoomTumSayfa) {
        fPreview->SetKip(TYakinlastirmaKipi::TumSayfa);
    } else {
        // The preview wants a factor, so 150 becomes 1.5. Text that gives zero or less sets the
        // present factor again, and a typing mistake does not change the size.
        const double zoom = MetniReeleCevir(Metin) / 100;
        if (zoom > 0)
            fPreview->SetZoom(zoom);
        else
            fPreview->SetZoom(fPreview->Zoom());
    }
    const QSignalBlocker b(aZoom);
    aZoom->setCurrentText(Metin);
    fPreview->setFocus();
}

// Tries the given name, then the default printer, then the first in the list. A printer saved in
// the settings but since removed therefore falls back to the default. With an empty list the index
// is -1 and no printer is chosen.
void TBaskiOnIzleme::yaziciyiSec(const QString &ad)
{
    int i = ad.isEmpty() ? -1 : aYaziciListesi->findText(ad);
    if (i < 0)
        i = aYaziciListesi->findText(VarsayilanYazici());
    if (i < 0 && aYaziciListesi->count() > 0)
        i = 0;
    aYaziciListesi->setCurrentIndex(i);
}

// ---- The print request ----

bool TBaskiOnIzleme::RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru PaylasimTuru,
                                 const QString &DosyaAdi, const QString &Baslik, QAbstractItemView *Kontrol,
                                 TOnizleme *Preview, const QString &Firma_, const QString &Kullanici,
                                 bool SonRaporuTemizle)
{
    // Stored before the preparation, which calls it. It stays after the request, because choosing
    // another design fills the variables again; whatever the callback captures must remain valid
    // until the next request replaces it.
    fDegiskenleriDoldurProc = std::move(DegiskenleriDoldurProc);
    fHedefOnizleme = Preview ? Preview : fPreview;
    // Puts the form's own preview back as the target on every way out, also when a damaged design
    // throws. Without it a later design change would draw into the caller's preview, which may be
    // gone by then.
    struct THedefGeri
    {
        TBaskiOnIzleme *o;
        ~THedefGeri() { o->fHedefOnizleme = o->fPreview; }
    } hedefGeri{this};
    const TKumSaatiKorumasi kumSaati(QStringLiteral("Ön İzleme Hazırlanıyor..."));
    // False here means that the report name was refused. The emptied report is still attached, so
    // that the target does not go on showing earlier pages.
    if (!RaporHazirla(PaylasimTuru, DosyaAdi, Baslik, Kontrol, Firma_, Kullanici, SonRaporuTemizle)) {
        fHedefOnizleme->RaporAta(&fRapor->Hazir());
        OnIzlemeKontrolleriniAyarla();
        return false;
    }
    // Print settings are kept per design, so they can be read only after RaporHazirla has selected
    // one.
    BaskiAyarlariniYukle();
    fHedefOnizleme->SetKip(TYakinlastirmaKipi::TumSayfa);
    {
        const QSignalBlocker b(aZoom);
        aZoom->setCurrentText(kZoomTumSayfa);
    }
    hazirlaVeGoster(SonRaporuTemizle);
    // The result tells whether there is at least one page to show, not merely whether the
    // preparation ran without an error.
    const bool sayfaVar = !fRapor->Hazir().Bos();
    // With a preview of its own the caller decides how to show it; only the form's own preview is
    // brought to the front.
    if (!Preview)
        CiktiyiGoster();
    return sayfaVar;
}

// For callers that make the pages themselves. It drops the design, list and callback of the last
// request and returns the emptied report; the caller fills it and then calls HazirSayfalariGoster.
// The design controls are disabled because there is no design name to work with.
TfrxcxReport *TBaskiOnIzleme::KendiSayfalariIcinHazirla(const QString &Baslik)
{
    PostaAlicilariTemizle();
    PostaAlicisiEkle(Firma.Iletisim.IsIletisim.ePosta, Firma.ListeAdi, Firma.Unvani);
    RaporDosyaAdi.clear();
    RaporAdi = Baslik;
    FirmaKodu = Firma.GercekKod;
    KullaniciKodu.clear();
    RaporPaylasimTuru = rptProgram;
    cxControl = nullptr;
    fDegiskenleriDoldurProc = nullptr;
    fRaporAdi = TRaporAdi();
    fKontrolTasarimi = false;
    TasarimListesiniHazirla();
    btnTasarim->setEnabled(false);
    aTasarim->setEnabled(false);
    fBilesenYazicisi->Model = nullptr;
    fRapor->Clear();
    fHedefOnizleme = fPreview;
    fPreview->RaporAta(&fRapor->Hazir());
    OnIzlemeKontrolleriniAyarla();
    return fRapor;
}

// The second half of KendiSayfalariIcinHazirla, called once the pages are in the report. A title
// set by the caller is kept. An empty report is attached to the preview, but the tab is not opened
// for it.
void TBaskiOnIzleme::HazirSayfalariGoster()
{
    if (fRapor->Hazir().Baslik.isEmpty())
        fRapor->Hazir().Baslik = RaporAdi;
    fPreview->RaporAta(&fRapor->Hazir());
    OnIzlemeKontrolleriniAyarla();
    sayfaKutusunuGoster(1);
    if (!fRapor->Hazir().Bos())
        CiktiyiGoster();
}

// Records the request in the form's fields, because a later design change prepares the report
// again from them. It returns false only for a refused name; an exception from a damaged design
// passes through to the caller.
bool TBaskiOnIzleme::RaporHazirla(TRaporPaylasimTuru PaylasimTuru, const QString &DosyaAdi, const QString &Baslik,
                                  QAbstractItemView *Kontrol, const QString &Firma_, const QString &Kullanici,
                                  bool SonRaporuTemizle)
{
    PostaAlicilariTemizle();
    PostaAlicisiEkle(Firma.Iletisim.IsIletisim.ePosta, Firma.ListeAdi, Firma.Unvani);

    RaporDosyaAdi = DosyaAdi;
    RaporAdi = Baslik.isEmpty() ? DosyaAdi : Baslik;
    KullaniciKodu = Kullanici;
    FirmaKodu = Firma_;
    RaporPaylasimTuru = PaylasimTuru;
    cxControl = Kontrol;

    QString hata;
    if (!RaporAdiCoz(RaporDosyaAdi, fRaporAdi, &hata)) {
        // A refused name prints nothing, least of all the previous request's pages.
        fRaporAdi = TRaporAdi();
        fRapor->Clear();
        fRapor->SetComponentPrinter(nullptr);
        TasarimListesiniHazirla();
        dikkat(hata);
        return false;
    }
    // The list of designs must be filled before RaporuHazirla, which selects the default design in
    // it.
    TasarimListesiniHazirla();
    kontrolYazicisiniKur();
    // This and the unbinding below must come before RaporuHazirla, whose callback may set up this
    // request's own data sets; later they would undo that work.
    TRaporVeriSeti::TumunuDevreDisiBirak();
    // Screens name their lists alike ("Liste"); one still bound from an earlier request of another open screen
    // would be found first and printed in place of this one's.
    fRapor->BagliDataSetleriKaldir();
    return RaporuHazirla(false, SonRaporuTemizle);
}

// Connects the list on the screen to the component printer, or disconnects the printer when there
// is no list or no model.
void TBaskiOnIzleme::kontrolYazicisiniKur()
{
    if (!cxControl || !cxControl->model()) {
        fBilesenYazicisi->Model = nullptr;
        fRapor->SetComponentPrinter(nullptr);
        return;
    }
    QAbstractItemModel *model = cxControl->model();
    // the design around the pages carries the title
    TTabloSecenekleri s;
    QHeaderView *baslik = nullptr;
    if (auto *tablo = qobject_cast<QTableView *>(cxControl.data()))
        baslik = tablo->horizontalHeader();
    else if (auto *agac = qobject_cast<QTreeView *>(cxControl.data()))
        baslik = agac->header();
    if (baslik) {
        // A hidden column is entered with width 0 instead of being left out, so positions still
        // match the model's columns: 120, hidden and 80 give 120, 0, 80. A view that is neither a
        // table nor a tree has no header here and passes no widths.
        for (int i = 0; i < model->columnCount(); ++i)
            s.SutunGenislikleri << (baslik->isSectionHidden(i) ? 0.0 : double(baslik->sectionSize(i)));
    }
    fBilesenYazicisi->Model = model;
    // The options are replaced as a whole, so page settings of an earlier request do not remain.
    // RaporuHazirla sets the orientation after this.
    fBilesenYazicisi->Secenekler = s;
    fRapor->SetComponentPrinter(fBilesenYazicisi);
}

void TBaskiOnIzleme::yukle(const QString &Yol)
{
    try {
        fRapor->LoadFromFile(Yol);
    } catch (...) {
        // A damaged design ends the request; what the report held before must not be printed in its place.
        fRapor->Clear();
        fRapor->SetComponentPrinter(nullptr);
        fPreview->RaporAta(&fRapor->Hazir());
        OnIzlemeKontrolleriniAyarla();
        // The error still reaches whoever started the request; the steps above only remove what
        // could be shown or printed by mistake.
        throw;
    }
}

// With TasarimDegisti false a new request begins: the default design is chosen and the caller
// makes the pages afterwards. With true the design selected in the box is used and the pages are
// made here. The order is design, firm variables, list, callback, period line, and only then
// pages, because each step builds on the ones before it.
bool TBaskiOnIzleme::RaporuHazirla(bool TasarimDegisti, bool SonRaporuTemizle)
{
    fKontrolTasarimi = false;
    btnTasarim->setEnabled(!RaporDosyaAdi.isEmpty());
    aTasarim->setEnabled(!RaporDosyaAdi.isEmpty());

    if (RaporDosyaAdi.isEmpty()) {
        // No design: the report starts empty, so an earlier request's design and pages never print again. Pages
        // the caller asked to append to stay.
        THazirRapor onceki;
        // Clear would drop the pages as well, so they are set aside before it and moved back after
        // it.
        if (!SonRaporuTemizle)
            onceki = fRapor->Hazir();
        fRapor->Clear();
        kontrolYazicisiniKur();
        if (!SonRaporuTemizle)
            fRapor->Hazir() = std::move(onceki);
        if (cxControl) {
            fRapor->TasarimAta(KontrolTasarimi(false));
            kontrolTasarimiDegiskenleri();
        }
        SabitDegiskenleriHazirla();
    } else {
        // Detached before loading, so that the preview does not draw from a report that is being
        // changed.
        if (fHedefOnizleme)
            fHedefOnizleme->RaporAta(nullptr);
        QString yol;
        if (TasarimDegisti) {
            yol = SeciliTasarimYolu();
        } else {
            QString hata;
            yol = VarsayilanTasarimYolu(fRaporAdi, OnEk(), &hata);
            // Without the block the new index would call tasarimDegisti, which enters this method
            // again. A default that is not in the list falls back to item 0, the standard design.
            const QSignalBlocker b(aTasarim);
            const int i = aTasarim->findData(yol);
            aTasarim->setCurrentIndex(i >= 0 ? i : 0);
        }
        const bool yatay = YatayTasarimMi(yol);
        const QString standart = StandartTasarimYolu(fRaporAdi);
        if (!yol.isEmpty() && QFileInfo::exists(yol)) {
            yukle(yol);
        } else if (yatay && QFileInfo::exists(standart)) {
            // "-Yatay" without a file of its own is the standard design printed in landscape.
            yukle(standart);
            // The pages come from the standard file, but the report keeps the name of the chosen
            // design.
            fRapor->SetFileName(yol);
        } else {
            // A design that is not there leaves the report empty; its name is kept for saving a copy or editing.
            fRapor->TasarimAta(TRaporTasarimi{}, yol);
        }
        // A list printed without design pages takes its orientation from these options, not from
        // the design.
        fBilesenYazicisi->Secenekler.Yatay = yatay;
        // An empty design with a list gets the built-in frame. A user design is left as it is; it
        // receives the list as a data set further down instead.
        if (fRapor->Tasarim().Sayfalar.empty() && cxControl && !TfrxcxReport::KullaniciTasarimiMi(yol)) {
            fRapor->TasarimAta(KontrolTasarimi(yatay), yol);
            kontrolTasarimiDegiskenleri();
        }
        if (yatay)
            for (TTasarimSayfasi &s : fRapor->Tasarim().Sayfalar)
                s.Yatay = true;
        SabitDegiskenleriHazirla();
    }

    TModelVeriSeti &grid = fRapor->GridDataSet();
    // Detached first, so that a report without a user design does not keep the rows of an earlier
    // list. Only a user design is given the model, under the list's object name or Grid when it
    // has none.
    grid.SetModel(nullptr);
    if (cxControl && cxControl->model() && TfrxcxReport::KullaniciTasarimiMi(fRapor->FileName())) {
        grid.SetUserName(cxControl->objectName().isEmpty() ? QStringLiteral("Grid") : cxControl->objectName());
        grid.SetModel(cxControl->model());
        fRapor->DataSetBagla(&grid, QStringLiteral("MasterData1"));
    }

    // Runs after the firm variables, so a screen can replace them, and before donemSatiriniAyarla,
    // which reads the period given by the callback.
    if (fDegiskenleriDoldurProc)
        fDegiskenleriDoldurProc();
    donemSatiriniAyarla();

    // A new request skips this part; RaporYazdir makes its pages after reading the print settings.
    if (TasarimDegisti) {
        fHedefOnizleme->SetKip(TYakinlastirmaKipi::TumSayfa);
        {
            const QSignalBlocker b(aZoom);
            aZoom->setCurrentText(kZoomTumSayfa);
        }
        hazirlaVeGoster(true);
    }
    return true;
}

void TBaskiOnIzleme::kontrolTasarimiDegiskenleri()
{
    fRapor->Degisken(QStringLiteral("RaporAdi"), RaporAdi);
    // A list of no period leaves it empty; the screen's callback gives the period of its list.
    fRapor->Degisken(QStringLiteral("RaporTarihi"), QString());
    // Marks the design as the built-in one, so that donemSatiriniAyarla does not touch an object
    // of the same name in a design file.
    fKontrolTasarimi = true;
}

void TBaskiOnIzleme::donemSatiriniAyarla()
{
    if (!fKontrolTasarimi)
        return;
    TTasarimNesnesi *donem = fRapor->NesneBul(QStringLiteral("RaporDonemi"));
    if (!donem)
        return;
    // The value may arrive with quotes around it. 'Ocak' becomes Ocak and the line is shown; a
    // value of two quotes becomes empty and the line is hidden. The length test keeps a single
    // quote from counting as both the opening and the closing one.
    QString deger = fRapor->DegiskenDegeri(QStringLiteral("RaporTarihi")).toString().trimmed();
    if (deger.size() >= 2 && deger.startsWith(u'\'') && deger.endsWith(u'\''))
        deger = deger.mid(1, deger.size() - 2).trimmed();
    donem->Gorunur = !deger.isEmpty();
}

// Makes the pages and attaches them to the current target. Without a design and without a
// component printer there is nothing to prepare: old pages are then cleared if that was asked, and
// pages to append to are left alone.
void TBaskiOnIzleme::hazirlaVeGoster(bool SonRaporuTemizle)
{
    const bool tasarimVar = !fRapor->Tasarim().Sayfalar.empty();
    if (tasarimVar || fRapor->ComponentPrinter())
        fRapor->PrepareReport(SonRaporuTemizle);
    else if (SonRaporuTemizle)
        fRapor->Hazir().Temizle();
    if (fRapor->Hazir().Baslik.isEmpty())
        fRapor->Hazir().Baslik = RaporAdi;
    TOnizleme *hedef = fHedefOnizleme ? fHedefOnizleme : fPreview;
    hedef->RaporAta(&fRapor->Hazir());
    OnIzlemeKontrolleriniAyarla();
    sayfaKutusunuGoster(1);
}

// Sets the variables of the firm and the logged-in user from their present values. Designs refer
// to these variables by name, so the names must stay exactly as written.
void TBaskiOnIzleme::SabitDegiskenleriHazirla()
{
    TfrxcxReport &r = *fRapor;
    const auto &is = Firma.Iletisim.IsIletisim;
    r.Degisken(u"FirmaUnvani"_s, TurkceBuyukHarfeCevir(Firma.ListeAdi));
    r.Degisken(u"FirmaAdresTam"_s, Firma.Adres.IsAdresi.TamAdres);
    r.Degisken(u"FirmaIletisimTam"_s, FirmaIletisimMetni(is.Telefon1, is.Telefon2, is.Faks, is.ePosta));
    // The business e-mail comes first and the firm's general address is the fallback.
    r.Degisken(u"FirmaEPosta"_s, is.ePosta.isEmpty() ? Firma.ePostaAdresi : is.ePosta);
    r.Degisken(u"FirmaFaks"_s, alanVeNo(is.Faks));
    r.Degisken(u"FirmaTelefon"_s, alanVeNo(is.Telefon1));
    r.Degisken(u"MuhasebeciEPosta"_s, Firma.Muhasebeci.ePosta);
    r.Degisken(u"MuhasebeciAdiSoyadi"_s, Firma.Muhasebeci.AdiSoyadi);
    r.Degisken(u"MuhasebeciTelefon"_s, alanVeNo(Firma.Muhasebeci.TelefonNo));
    // The general record comes first; the tax office record is used only when it is empty. The
    // number below follows the same pattern.
    const QString vd = Firma.Genel.VergiDairesi.isEmpty() ? Firma.VergiDairesi.VergiDairesi : Firma.Genel.VergiDairesi;
    r.Degisken(u"FirmaVD"_s, TurkceBuyukHarfeCevir(vd));
    const QString vno = Firma.Genel.TCKimlikVergiNo.isEmpty() ? Firma.Genel.VergiNo : Firma.Genel.TCKimlikVergiNo;
    r.Degisken(u"FirmaVNo"_s, TurkceBuyukHarfeCevir(vno));
    r.Degisken(u"KullaniciKodu"_s, TurkceBuyukHarfeCevir(AktifKullanici.KullaniciKodu));
    r.Degisken(u"KullanciAdi"_s, TurkceBuyukHarfeCevir(AktifKullanici.AdiSoyadi));

    // The pictures are read from the firm row once per firm; without a connection only what is already loaded.
    QImage logo = Firma.fLogo, imza = Firma.fimza;
    if (!Firma.GercekKod.isEmpty() && varsayilanBaglanti()) {
        try {
            logo = Firma.Logo();
            imza = Firma.ImzaResmi();
        } catch (...) {
            // A picture that cannot be read hides its objects; the report still prints.
        }
    }
    // A missing picture is passed as a null pointer rather than as an empty image, so the report
    // can tell that there is none.
    auto resim = [](const QImage &r) {
        return r.isNull() ? QSharedPointer<const QImage>() : QSharedPointer<const QImage>(new QImage(r));
    };
    r.FirmaResimleriniAta(resim(logo), resim(imza));
}

void TBaskiOnIzleme::OnIzlemeKontrolleriniAyarla()
{
    // The page box and page count belong to the form's own preview. While a request draws into
    // another preview they keep their values.
    if (fHedefOnizleme != fPreview)
        return;
    sayfaKutusunuGoster(fPreview->GecerliSayfa());
    aSayfaSayisi->setText(QString::number(fPreview->SayfaSayisi()));
}

// Needs the tab that BaskiOnIzlemeOlustur stores. The shell's function is used only for the
// program-wide form; any other form, or a program without that function, simply shows its own tab.
void TBaskiOnIzleme::CiktiyiGoster()
{
    if (!fBackStageTab) {
        dikkat(QStringLiteral("Baskı Ön İzleme bileşenine, uygulama menüsü sekmesi ekleyiniz."));
        return;
    }
    if (const auto &goster = OnizlemeServisleri().OnizlemeSekmesiniGoster; this == genelOnizleme() && goster) {
        goster();
        return;
    }
    fBackStageTab->show();
    fBackStageTab->raise();
}

// ---- Designs ----

void TBaskiOnIzleme::TasarimListesiniHazirla()
{
    // Blocked because adding the first item would already select it and load a design. Callers
    // that want the design loaded call tasarimDegisti themselves.
    const QSignalBlocker b(aTasarim);
    aTasarim->clear();
    for (const TTasarimOgesi &o : TasarimListesi(fRaporAdi)) {
        aTasarim->addItem(o.Aciklama, o.Yol);
        aTasarim->setItemData(aTasarim->count() - 1, o.Etiket, Qt::UserRole + 1);
    }
    aTasarim->setCurrentIndex(aTasarim->count() > 0 ? 0 : -1);
}

QString TBaskiOnIzleme::SeciliTasarimYolu() const
{
    return aTasarim->currentIndex() >= 0 ? aTasarim->currentData().toString() : QString();
}

// Item 0 is the standard design. No selection, index -1, counts as standard too, so deleting is
// also refused when the list is empty.
bool TBaskiOnIzleme::StandartTasarimSecili() const
{
    return aTasarim->currentIndex() <= 0;
}

bool TBaskiOnIzleme::TasarimSec(const QString &Yol)
{
    const int i = aTasarim->findData(Yol);
    if (i < 0)
        return false;
    // Setting the index it already has sends no signal, so the design is loaded directly. This
    // matters when the file behind the item has been rewritten.
    if (i == aTasarim->currentIndex())
        tasarimDegisti();
    else
        aTasarim->setCurrentIndex(i); // loads it
    return true;
}

void TBaskiOnIzleme::tasarimDegisti()
{
    // Nothing is loaded without a selection or before a request has given a report name.
    if (aTasarim->currentIndex() < 0 || fRaporAdi.Bos())
        return;
    BaskiAyarlariniYukle();
    RaporuHazirla(true, true);
    fPreview->setFocus();
}

// Copies the selected design file unchanged when it exists; otherwise it saves the design held in
// the report. The copy is then selected, which also loads it.
bool TBaskiOnIzleme::YeniKopyaOlustur(const QString &Ad)
{
    QString yol, hata;
    if (!VaryantYolu(fRaporAdi, Ad, yol, &hata)) {
        dikkat(hata);
        return false;
    }
    const QString secili = SeciliTasarimYolu();
    bool tamam = false;
    if (!secili.isEmpty() && QFileInfo::exists(secili)) {
        QFile dosya(secili);
        tamam = dosya.open(QIODevice::ReadOnly) && DosyaYaz(yol, dosya.readAll(), &hata);
    } else {
        // A design without pages receives an empty one, so that the saved file has a page to work
        // on.
        if (fRapor->Tasarim().Sayfalar.empty())
            fRapor->Tasarim().Sayfalar.emplace_back();
        try {
            QDir().mkpath(QFileInfo(yol).absolutePath());
            fRapor->SaveToFile(yol);
            tamam = true;
        } catch (const std::exception &e) {
            hata = QString::fromStdString(e.what());
        }
    }
    if (!tamam) {
        dikkat(hata);
        return false;
    }
    // The new copy may replace an item of the same name; the description is the name without extension.
    if (aTasarim->findData(yol) < 0) {
        // Adding to an empty box would select and load the item at once; TasarimSec does that
        // below, a single time.
        const QSignalBlocker b(aTasarim);
        // Cuts the base name and the separator off: with base Fatura, a file called Fatura-Ozel
        // loses 7 characters and is listed as Ozel.
        aTasarim->addItem(QFileInfo(yol).completeBaseName().mid(fRaporAdi.Taban.size() + 1), yol);
    }
    return TasarimSec(yol);
}

bool TBaskiOnIzleme::TasarimSil()
{
    if (StandartTasarimSecili())
        return false;
    const QString yol = SeciliTasarimYolu();
    const bool silindi = QFile::remove(yol);
    // The list is built again with signals blocked and stands on its first item, so the design
    // must be loaded by an explicit call. This happens whatever the deletion returned, and keeps
    // the list in line with the files.
    TasarimListesiniHazirla();
    tasarimDegisti();
    return silindi;
}

void TBaskiOnIzleme::VarsayilanOlarakBelirle()
{
    if (aTasarim->currentIndex() < 0)
        return;
    // The standard design is stored under its fixed name and not under the text shown in the box.
    VarsayilanTasarimYaz(fRaporAdi, OnEk(), StandartTasarimSecili() ? OrjinalTasarimAdi() : aTasarim->currentText());
}

bool TBaskiOnIzleme::TasarimiPaylas(TVeritabani *Vt)
{
    // Without a given connection the program's default one is used; when there is none either,
    // nothing is shared and the result is false.
    if (!Vt)
        Vt = varsayilanBaglanti();
    if (!Vt || fRaporAdi.Bos())
        return false;
    return TasarimPaylas(*Vt, fRaporAdi, aTasarim->currentText(), AktifKullanici.AdiSoyadi);
}

int TBaskiOnIzleme::PaylasilanTasarimlariYukle(TVeritabani *Vt)
{
    if (!Vt)
        Vt = varsayilanBaglanti();
    if (!Vt || fRaporAdi.Bos())
        return 0;
    QStringList reddedilen;
    // The Rapor:: prefix is needed: inside the class the plain name finds this member function and
    // not the free one.
    const int n = Rapor::PaylasilanTasarimlariYukle(*Vt, fRaporAdi, &reddedilen);
    if (n > 0) {
        // Downloads may add items and move others, so the selection is found again by its path.
        // The block keeps this from loading the design again.
        const QString deger = SeciliTasarimYolu();
        TasarimListesiniHazirla();
        const QSignalBlocker b(aTasarim);
        const int i = aTasarim->findData(deger);
        aTasarim->setCurrentIndex(i >= 0 ? i : 0);
    }
    if (!reddedilen.isEmpty())
        dikkat(QStringLiteral("Şu tasarımlar geçersiz adları yüzünden yüklenmedi:\n") + reddedilen.join(u'\n'));
    return n;
}

void TBaskiOnIzleme::YeniKopyaKomutu()
{
    if (fRaporAdi.Bos())
        return;
    bool tamam = false;
    const QString ad = QInputDialog::getText(this, QStringLiteral("Rapor Tasırımının Kopyasını Oluştur"),
                                             QStringLiteral("Lütfen tasarım için yeni bir isim veriniz :"),
                                             QLineEdit::Normal, QString(), &tamam);
    if (tamam)
        YeniKopyaOlustur(ad);
}

void TBaskiOnIzleme::TasarimiDuzenleKomutu()
{
    if (StandartTasarimSecili()) {
        // Outside developer mode the standard design opens only after two questions; any answer
        // other than the one tested for ends the command.
        if (!GelistiriciModuMu()) {
            const TMesajDugmesi c = MesajKutusuGoster(
                QStringLiteral("Orjinal tasarım DEĞİŞTİRİLEMEZ ! Her güncellemede orjinal tasarımlar silinerek yenisi "
                               "ile güncellenir. Bunun yerine tasarımın bir kopyasını oluşturup üzerinde değişiklik "
                               "yapabilirsiniz."),
                QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam, dgGec}), dgTamam);
            if (c != dgGec)
                return;
            if (MesajKutusuGoster(QStringLiteral("Lütfen Dikkat ! Orjinal tasarımı değiştirseniz bile ilk güncellemede "
                                                 "yaptığınız değişiklikler silinecektir. Bu durumu kabul ederek "
                                                 "değişiklik bölümüne girmeyi istiyor musunuz ? "),
                                  QStringLiteral("ÇOK DİKKATLİ OLUN !"), mrTehlike, Dugmeler({dgEvet, dgHayir}),
                                  dgHayir) != dgEvet)
                return;
        } else if (!fRaporAdi.Bos()) {
            // In developer mode the report is given the standard file's own path, so editing goes
            // on under that name.
            fRapor->SetFileName(StandartTasarimYolu(fRaporAdi));
        }
    }
    // Waiting events, such as repainting after the message boxes, are handled before the editor
    // opens.
    QApplication::processEvents();
    if (fRapor->Tasarim().Sayfalar.empty())
        fRapor->Tasarim().Sayfalar.emplace_back();
    // Pages are made again only when the editor returns true; otherwise the present ones stay.
    if (TasarimDuzenle(*fRapor, this))
        hazirlaVeGoster(true);
}

void TBaskiOnIzleme::TasarimSilKomutu()
{
    if (StandartTasarimSecili()) {
        MesajKutusuGoster(QStringLiteral("Orjinal tasarımı silemezsiniz."), QStringLiteral("UYARI"), mrDikkat1,
                          Dugmeler({dgTamam}), dgTamam);
        return;
    }
    if (MesajKutusuGoster(
            u'"' + aTasarim->currentText() +
                QStringLiteral("\" isimli rapor tasarımının kalıcı olarak silinmesini onaylıyor musunuz ?"),
            QStringLiteral("Tasarım Sil"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
        TasarimSil();
}

void TBaskiOnIzleme::VarsayilanTasarimKomutu()
{
    if (aTasarim->currentIndex() < 0)
        return;
    if (MesajKutusuGoster(u'"' + aTasarim->currentText() +
                              QStringLiteral("\" isimli rapor tasarımını varsayılan olarak atamak istiyor musunuz ?"),
                          QStringLiteral("Varsayılan Tasarım"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
        VarsayilanOlarakBelirle();
}

void TBaskiOnIzleme::TasarimPaylasKomutu()
{
    // Only a design with a variant file of its own can be shared; otherwise the command ends
    // without asking.
    if (fRaporAdi.Bos() || MevcutVaryantYolu(fRaporAdi, aTasarim->currentText()).isEmpty())
        return;
    if (MesajKutusuGoster(u'"' + aTasarim->currentText() +
                              QStringLiteral("\" isimli tasarım tüm kullanıcılar ile paylaşılacaktır,\n"
                                             "Onaylıyor musunuz ?"),
                          QStringLiteral("TASARIMI PAYLAŞ"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet)
        TasarimiPaylas();
}

void TBaskiOnIzleme::PaylasilanlariYukleKomutu()
{
    if (fRaporAdi.Bos())
        return;
    if (MesajKutusuGoster(QStringLiteral("Bu raporla ilgili tasarımlar sunucundan indirilecektir. Mevcut "
                                         "tasarımlarınızı üzerine yazılacak.,\nOnaylıyor musunuz ?"),
                          QStringLiteral("TASARIM YÜKLE"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
        PaylasilanTasarimlariYukle();
}

// ---- Print settings ----

void TBaskiOnIzleme::BaskiAyarlariniYukle()
{
    // The selected design decides which settings are read, with the standard design as fallback.
    // BaskiAyarlariniKaydet works out the same path, and the two must stay alike or saved settings
    // would not be found again.
    const QString yol = SeciliTasarimYolu().isEmpty() ? StandartTasarimYolu(fRaporAdi) : SeciliTasarimYolu();
    if (!fRaporAdi.Bos()) {
        const TBaskiAyarlari a = BaskiAyarlariOku(BaskiAyarBolumu(OnEk(), yol));
        yaziciyiSec(a.Yazici);
        aKopyaSayisi->setValue(a.Kopya);
        // Stored numbers are used as positions in the boxes, so they are forced into range: a
        // stored 7 becomes 1 here and 2 for the two-sided setting.
        aHarmanla->setCurrentIndex(std::clamp(a.Harmanla, 0, 1));
        aDuplex->setCurrentIndex(std::clamp(a.Duplex, 0, 2));
    }
    // The page range is not part of the settings. It returns to all pages, so that a range chosen
    // for one report does not cut the next.
    aSayfaAraligi->setCurrentIndex(0);
}

TBaskiAyarlari TBaskiOnIzleme::BaskiAyarlari() const
{
    TBaskiAyarlari a;
    a.Yazici = aYaziciListesi->currentText();
    a.Kopya = aKopyaSayisi->value();
    // A box without a selection gives -1, which is stored as the first choice.
    a.Harmanla = std::max(0, aHarmanla->currentIndex());
    a.Duplex = std::max(0, aDuplex->currentIndex());
    return a;
}

void TBaskiOnIzleme::BaskiAyarlariniKaydet()
{
    if (fRaporAdi.Bos())
        return;
    const QString yol = SeciliTasarimYolu().isEmpty() ? StandartTasarimYolu(fRaporAdi) : SeciliTasarimYolu();
    BaskiAyarlariYaz(BaskiAyarBolumu(OnEk(), yol), BaskiAyarlari());
}

// ---- Output ----

QString TBaskiOnIzleme::SayfaNumaralari() const
{
    // All three inputs are handed over: the kind of range, the current page and the typed text.
    // The same result limits printing, saving and e-mail alike.
    return SayfaNumaralariMetni(TSayfaAraligi(std::max(0, aSayfaAraligi->currentIndex())),
                                QString::number(fPreview->GecerliSayfa()), aSayfaAraligiNumaralar->text());
}

TYazdirmaSecenekleri TBaskiOnIzleme::YazdirmaSecenekleri() const
{
    TYazdirmaSecenekleri s;
    // The panel already holds these choices, so no further print dialog is asked for.
    s.DiyalogGoster = false;
    s.Yazici = aYaziciListesi->currentText();
    s.Kopya = aKopyaSayisi->value();
    s.Harmanla = aHarmanla->currentIndex() == 0;
    s.SayfaTipi = TSayfaTipi(std::max(0, aSayfaTipi->currentIndex()));
    s.Sayfalar = SayfaNumaralari();
    s.Duplex = TDuplex(std::max(0, aDuplex->currentIndex()));
    return s;
}

bool TBaskiOnIzleme::Yazdir(QString *Hata)
{
    fRapor->PrintOptions = YazdirmaSecenekleri();
    QString hata;
    // A print function set from elsewhere is left in place; no error text comes back through hata
    // in that case.
    const bool kendiIslemimiz = !fRapor->YazdirmaIslemi;
    if (kendiIslemimiz)
        fRapor->YazdirmaIslemi = [&hata](const THazirRapor &r, const TYazdirmaSecenekleri &s) {
            return YaziciyaGonder(r, s, &hata);
        };
    const bool sonuc = fRapor->Print();
    // The function refers to the local variable hata, so it must not stay in the report after this
    // method returns.
    if (kendiIslemimiz)
        fRapor->YazdirmaIslemi = nullptr;
    // With a control printed the report prepared its pages again; the preview follows.
    if (fRapor->ComponentPrinter())
        fPreview->Yenile();
    if (Hata)
        *Hata = hata;
    return sonuc;
}

bool TBaskiOnIzleme::DosyayaKaydet(const QString &DosyaAdi, QString *Hata)
{
    return DosyayaAktar(fRapor->Hazir(), DosyaAdi, SayfaNumaralari(), false, Hata);
}

void TBaskiOnIzleme::PostaAlicilariTemizle()
{
    aGonderilecekKisiler->clear();
    lblAlicilar->setText(QStringLiteral("E-Posta Tanımlı Değil"));
}

void TBaskiOnIzleme::PostaAlicisiEkle(const QString &EPosta, const QString &AdiSoyadi, const QString &)
{
    // A firm without an e-mail address adds no line, and the label keeps its text for no address.
    if (EPosta.trimmed().isEmpty())
        return;
    const bool ilk = aGonderilecekKisiler->count() == 0;
    auto *oge = new QListWidgetItem(AdiSoyadi.isEmpty() ? EPosta : AdiSoyadi + u" <"_s + EPosta + u'>');
    oge->setData(Qt::UserRole, EPosta);
    oge->setData(Qt::UserRole + 1, AdiSoyadi);
    oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
    // Only the first recipient starts ticked. The others are offered, and the user has to choose
    // them.
    oge->setCheckState(ilk ? Qt::Checked : Qt::Unchecked);
    aGonderilecekKisiler->addItem(oge);
    if (ilk)
        lblAlicilar->setText(EPosta);
}

std::vector<TEPostaAlicisi> TBaskiOnIzleme::PostaAlicilari() const
{
    std::vector<TEPostaAlicisi> liste;
    for (int i = 0; i < aGonderilecekKisiler->count(); ++i) {
        const QListWidgetItem *o = aGonderilecekKisiler->item(i);
        // The values must follow the member order of TEPostaAlicisi: ticked, name, address. The
        // roles match those set in PostaAlicisiEkle.
        liste.push_back(
            {o->checkState() == Qt::Checked, o->data(Qt::UserRole + 1).toString(), o->data(Qt::UserRole).toString()});
    }
    return liste;
}

bool TBaskiOnIzleme::EPostaylaGonder(QString *Hata)
{
    const auto bicim = TCiktiBicimi(std::max(0, aExport->currentIndex()));
    QString hata;
    const QStringList ekler = EkDosyalariniHazirla(fRapor->Hazir(), bicim, RaporAdi, SayfaNumaralari(), &hata);
    // Without an attachment there is nothing to send, so it ends before any mail is made and
    // returns the reason if there is one.
    if (ekler.isEmpty()) {
        if (!hata.isEmpty())
            dikkat(hata);
        if (Hata)
            *Hata = hata;
        return false;
    }
    const bool sonuc =
        EPostaGonder(ekler, PostaAlicilari(), EPostaKonusu(Firma.ListeAdi, RaporAdi), EPostaMetni(RaporAdi), &hata);
    if (Hata)
        *Hata = hata;
    return sonuc;
}

// Applies the paper size, orientation and margins to every page of the design or, without design
// pages, to the component printer's options. With neither it does nothing. The change lives in
// memory only; loading the design again brings back the values of its file.
void TBaskiOnIzleme::SayfaYapisiUygula(const TTasarimSayfasi &Ornek)
{
    auto uygula = [&Ornek](TTasarimSayfasi &s) {
        s.Genislik = Ornek.Genislik;
        s.Yukseklik = Ornek.Yukseklik;
        s.Yatay = Ornek.Yatay;
        s.SolKenar = Ornek.SolKenar;
        s.UstKenar = Ornek.UstKenar;
        s.SagKenar = Ornek.SagKenar;
        s.AltKenar = Ornek.AltKenar;
    };
    if (!fRapor->Tasarim().Sayfalar.empty()) {
        for (TTasarimSayfasi &s : fRapor->Tasarim().Sayfalar)
            uygula(s);
    } else if (fRapor->ComponentPrinter()) {
        TTabloSecenekleri &t = fBilesenYazicisi->Secenekler;
        t.KagitGenisligi = Ornek.Genislik;
        t.KagitYuksekligi = Ornek.Yukseklik;
        t.Yatay = Ornek.Yatay;
        t.SolKenar = Ornek.SolKenar;
        t.UstKenar = Ornek.UstKenar;
        t.SagKenar = Ornek.SagKenar;
        t.AltKenar = Ornek.AltKenar;
    } else {
        return;
    }
    // Changed measurements move the page breaks, so the pages are made anew in place of the old
    // ones.
    hazirlaVeGoster(true);
}

void TBaskiOnIzleme::SayfaYapisiKomutu()
{
    TTasarimSayfasi ornek;
    // Reads from the same source, in the same order, as SayfaYapisiUygula writes to. The first
    // page serves as the sample for all, so pages with different sizes become alike once the
    // dialog is accepted.
    if (!fRapor->Tasarim().Sayfalar.empty()) {
        ornek = fRapor->Tasarim().Sayfalar.front();
    } else if (fRapor->ComponentPrinter()) {
        const TTabloSecenekleri &t = fBilesenYazicisi->Secenekler;
        ornek.Genislik = t.KagitGenisligi;
        ornek.Yukseklik = t.KagitYuksekligi;
        ornek.Yatay = t.Yatay;
        ornek.SolKenar = t.SolKenar;
        ornek.UstKenar = t.UstKenar;
        ornek.SagKenar = t.SagKenar;
        ornek.AltKenar = t.AltKenar;
    } else {
        return;
    }
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Sayfa Yapısı"));
    auto *f = new QFormLayout(&d);
    // Makes a field in millimetres with one decimal and an upper limit. The field rounds, so
    // 209.97 is shown as 210.0 and also comes back as 210.
    auto kutu = [&d](double deger, double ust) {
        auto *k = new QDoubleSpinBox(&d);
        k->setRange(0, ust);
        k->setDecimals(1);
        k->setSuffix(u" mm"_s);
        k->setValue(deger);
        return k;
    };
    QDoubleSpinBox *gen = kutu(ornek.Genislik, 2000), *yuk = kutu(ornek.Yukseklik, 2000);
    QDoubleSpinBox *sol = kutu(ornek.SolKenar, 200), *ust = kutu(ornek.UstKenar, 200);
    QDoubleSpinBox *sag = kutu(ornek.SagKenar, 200), *alt = kutu(ornek.AltKenar, 200);
    auto *yatay = new QCheckBox(QStringLiteral("Yatay"), &d);
    yatay->setChecked(ornek.Yatay);
    f->addRow(QStringLiteral("Kağıt genişliği :"), gen);
    f->addRow(QStringLiteral("Kağıt yüksekliği :"), yuk);
    f->addRow(yatay);
    f->addRow(QStringLiteral("Sol kenar :"), sol);
    f->addRow(QStringLiteral("Üst kenar :"), ust);
    f->addRow(QStringLiteral("Sağ kenar :"), sag);
    f->addRow(QStringLiteral("Alt kenar :"), alt);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(dugmeler);
    if (d.exec() != QDialog::Accepted)
        return;
    ornek.Genislik = gen->value();
    ornek.Yukseklik = yuk->value();
    ornek.Yatay = yatay->isChecked();
    ornek.SolKenar = sol->value();
    ornek.UstKenar = ust->value();
    ornek.SagKenar = sag->value();
    ornek.AltKenar = alt->value();
    SayfaYapisiUygula(ornek);
}

// ---- Program-wide ----

TBaskiOnIzleme *BaskiOnIzlemeOlustur(QWidget *Sekme)
{
    auto *o = new TBaskiOnIzleme(Sekme);
    if (Sekme) {
        // A layout already on the page is reused, because Qt does not replace an existing one.
        if (!Sekme->layout()) {
            auto *duzen = new QVBoxLayout(Sekme);
            duzen->setContentsMargins(0, 0, 0, 0);
        }
        Sekme->layout()->addWidget(o);
    }
    // CiktiyiGoster needs this page. A form made without one can prepare pages but answers with a
    // message instead of showing itself.
    o->fBackStageTab = Sekme;
    o->setVisible(true);
    return o;
}

// Builds the program-wide form on a page at once. The same page gives back the existing form,
// another page replaces it, and null deletes it. A page that was waiting for its first use is
// forgotten in each case.
TBaskiOnIzleme *OnizlemeAlaniAta(QWidget *Alan)
{
    QPointer<TBaskiOnIzleme> &o = genelOnizleme();
    bekleyenAlan() = nullptr;
    if (!Alan) {
        delete o.data();
        o = nullptr;
        return nullptr;
    }
    if (o && o->fBackStageTab == Alan)
        return o;
    delete o.data();
    o = BaskiOnIzlemeOlustur(Alan);
    return o;
}

// Only notes the page; the form is built when BaskiOnIzleme is first called. A form already on
// that page stays.
void OnizlemeAlaniBelirle(QWidget *Alan)
{
    QPointer<TBaskiOnIzleme> &o = genelOnizleme();
    if (Alan && o && o->fBackStageTab == Alan)
        return;
    // Must come before the assignment below, because OnizlemeAlaniAta also clears the waiting
    // page.
    OnizlemeAlaniAta(nullptr);
    bekleyenAlan() = Alan;
}

// Builds the form on the waiting page at the first call and then keeps returning it. The result is
// null when no page has been given, so callers must test it.
TBaskiOnIzleme *BaskiOnIzleme()
{
    QPointer<TBaskiOnIzleme> &o = genelOnizleme();
    if (!o && bekleyenAlan()) {
        o = BaskiOnIzlemeOlustur(bekleyenAlan());
        bekleyenAlan() = nullptr;
    }
    return o;
}

// Asks without building anything, unlike BaskiOnIzleme, which would create the form.
bool BaskiOnIzlemeOlusturuldu()
{
    return genelOnizleme();
}

bool RaporuYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru RaporPaylasimTuru,
                  const QString &RaporDosyaAdi, const QString &RaporAdi, QAbstractItemView *cxControl,
                  TOnizleme *Preview, const QString &FirmaKodu, const QString &KullaniciKodu, bool SonRaporuTemizle)
{
    TBaskiOnIzleme *o = BaskiOnIzleme();
    // Without a page for the preview nothing can be prepared; the result is false, the same as for
    // a report without pages.
    if (!o)
        return false;
    return o->RaporYazdir(std::move(DegiskenleriDoldurProc), RaporPaylasimTuru, RaporDosyaAdi, RaporAdi, cxControl,
                          Preview, FirmaKodu, KullaniciKodu, SonRaporuTemizle);
}

// May build the form as a side effect. The report belongs to that form and goes with it, so the
// pointer should not be kept after the preview's page has changed.
TfrxcxReport *AktifRaporAl()
{
    TBaskiOnIzleme *o = BaskiOnIzleme();
    return o ? o->AktifRapor() : nullptr;
}

} // namespace Rapor
