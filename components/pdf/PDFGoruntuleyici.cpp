#include "components/pdf/PDFGoruntuleyici.h"

#include "common/DosyaYazici.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "components/pdf/PDFGoster.h"
#include "ui_PDFGoruntuleyici.h"

#include <QActionGroup>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"KORDIVAN® PDF Görüntüleyici"_s;

void Dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

// A4 with the margins of 2.54 mm; each page scaled to fit and centred, the orientation by the first page's shape.
bool BelgeyiYazdir(QPdfDocument &belge, QPrinter &yazici)
{
    if (belge.pageCount() <= 0)
        return false;
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageMargins(QMarginsF(2.54, 2.54, 2.54, 2.54), QPageLayout::Millimeter);
    const QSizeF ilkBoyut = belge.pagePointSize(0);
    yazici.setPageOrientation(ilkBoyut.width() > ilkBoyut.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    int ilk = 0, son = belge.pageCount() - 1;
    if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
        ilk = std::max(0, yazici.fromPage() - 1);
        son = std::min(son, yazici.toPage() - 1);
    }
    QPainter p;
    if (!p.begin(&yazici))
        return false;
    const QRect alan = yazici.pageLayout().paintRectPixels(yazici.resolution());
    for (int s = ilk; s <= son; ++s) {
        if (s > ilk)
            yazici.newPage();
        QSizeF boyut = belge.pagePointSize(s);
        boyut.scale(alan.size(), Qt::KeepAspectRatio);
        const QImage resim = belge.render(s, boyut.toSize());
        p.drawImage(QPoint((alan.width() - resim.width()) / 2, (alan.height() - resim.height()) / 2), resim);
    }
    return p.end();
}

} // namespace

bool PDFYazdir(const QByteArray &Belge, QPrinter &Yazici)
{
    QByteArray veri = Belge;
    QBuffer aygit(&veri);
    aygit.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&aygit);
    const bool tamam = belge.status() == QPdfDocument::Status::Ready && BelgeyiYazdir(belge, Yazici);
    belge.close();
    return tamam;
}

QString PDFDosyaAdi(const QString &BelgeAdi)
{
    const qsizetype bolu = std::max(BelgeAdi.lastIndexOf(u'/'), BelgeAdi.lastIndexOf(u'\\'));
    const qsizetype nokta = BelgeAdi.lastIndexOf(u'.');
    const QString govde = nokta > bolu ? BelgeAdi.left(nokta) : BelgeAdi;
    return govde + u".pdf"_s;
}

QString PDFEPostaMetni(const QString &FirmaListeAdi, const QStringList &DosyaAdlari)
{
    QStringList satirlar{u"Sayın "_s + FirmaListeAdi + u","_s,
                         u"Aşağıda listelenen belgeler e-posta ekinde yer almakta olup, ilginize sunulmuştur."_s,
                         QString(),
                         u"Saygılar..."_s,
                         QString(),
                         u"Ekler:"_s};
    for (qsizetype i = 0; i < DosyaAdlari.size(); ++i)
        satirlar << QString::number(i + 1) + u' ' + DosyaAdlari.at(i);
    for (int i = 0; i < 5; ++i)
        satirlar << QString();
    // The product as the main window's title names it.
    satirlar << u"NOT : Bu e-posta KORDIVAN® Pelorin 4 tarafından otomatik olarak oluşturulmuştur."_s;
    return satirlar.join(u"\r\n"_s);
}

TPDFGoruntuleyici::TPDFGoruntuleyici(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      fUi(std::make_unique<Ui::TPDFGoruntuleyici>())
{
    fUi->setupUi(this);
    setObjectName(u"PDFGoruntuleyici"_s);
    setWindowTitle(kBaslik);

    fBelge = new QPdfDocument(this);
    fIcindekiler = new QPdfBookmarkModel(this);
    fIcindekiler->setDocument(fBelge);
    fArama = new QPdfSearchModel(this);
    fArama->setDocument(fBelge);
    fUi->tvGezinti->setModel(fIcindekiler);
    fUi->pdfView->setDocument(fBelge);
    fUi->pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    fUi->ayirici->setStretchFactor(1, 1);
    fUi->ayirici->setSizes({200, 800});

    QPdfPageNavigator *gezgin = fUi->pdfView->pageNavigator();
    connect(fUi->btnAc, &QToolButton::clicked, this, &TPDFGoruntuleyici::DosyaAc);
    connect(fUi->btnKaydet, &QToolButton::clicked, this, &TPDFGoruntuleyici::Kaydet);
    connect(fUi->btnKapat, &QToolButton::clicked, this, &TPDFGoruntuleyici::BelgeyiKapat);
    connect(fUi->btnYazdir, &QToolButton::clicked, this, &TPDFGoruntuleyici::Yazdir);
    connect(fUi->btnEPosta, &QToolButton::clicked, this, &TPDFGoruntuleyici::EPostaGonder);
    connect(fUi->btnAra, &QToolButton::toggled, this, [this](bool acik) {
        fUi->pnlAra->setVisible(acik);
        if (acik)
            fUi->edAra_gy->setFocus();
    });
    connect(fUi->edAra_gy, &QLineEdit::textChanged, this, [this](const QString &metin) {
        fAramaSirasi = -1;
        fArama->setSearchString(metin);
    });
    connect(fUi->edAra_gy, &QLineEdit::returnPressed, this, &TPDFGoruntuleyici::aramaSonucunaGit);
    connect(fUi->btnAraSonraki, &QToolButton::clicked, this, &TPDFGoruntuleyici::aramaSonucunaGit);
    connect(fUi->btnIlkSayfa, &QToolButton::clicked, this, [this] { SayfayaGit(0); });
    connect(fUi->btnOncekiSayfa, &QToolButton::clicked, this, [this] { SayfayaGit(GecerliSayfa() - 1); });
    connect(fUi->btnSonrakiSayfa, &QToolButton::clicked, this, [this] { SayfayaGit(GecerliSayfa() + 1); });
    connect(fUi->btnSonSayfa, &QToolButton::clicked, this, [this] { SayfayaGit(fBelge->pageCount() - 1); });
    connect(fUi->btnOncekiGorunum, &QToolButton::clicked, gezgin, &QPdfPageNavigator::back);
    connect(fUi->btnSonrakiGorunum, &QToolButton::clicked, gezgin, &QPdfPageNavigator::forward);
    connect(gezgin, &QPdfPageNavigator::currentPageChanged, this, &TPDFGoruntuleyici::durumuGuncelle);
    connect(gezgin, &QPdfPageNavigator::backAvailableChanged, fUi->btnOncekiGorunum, &QWidget::setEnabled);
    connect(gezgin, &QPdfPageNavigator::forwardAvailableChanged, fUi->btnSonrakiGorunum, &QWidget::setEnabled);
    fUi->btnOncekiGorunum->setEnabled(false);
    fUi->btnSonrakiGorunum->setEnabled(false);
    connect(fBelge, &QPdfDocument::pageCountChanged, this, &TPDFGoruntuleyici::durumuGuncelle);
    connect(fUi->tvGezinti, &QTreeView::activated, this,
            [this](const QModelIndex &i) { SayfayaGit(i.data(int(QPdfBookmarkModel::Role::Page)).toInt()); });

    connect(fUi->btnUzaklas, &QToolButton::clicked, this,
            [this] { zoomUygula(std::max(0.1, fUi->pdfView->zoomFactor() / 1.25)); });
    connect(fUi->btnYakinlas, &QToolButton::clicked, this,
            [this] { zoomUygula(std::min(5.0, fUi->pdfView->zoomFactor() * 1.25)); });
    auto *zoomMenusu = new QMenu(fUi->btnZoom);
    auto *zoomlar = new QActionGroup(zoomMenusu);
    for (int oran : {10, 25, 50, 75, 100, 125, 150, 200, 400, 500}) {
        QAction *a =
            zoomMenusu->addAction(QString::number(oran) + u" %"_s, this, [this, oran] { zoomUygula(oran / 100.0); });
        a->setCheckable(true);
        zoomlar->addAction(a);
    }
    zoomMenusu->addSeparator();
    const auto kip = [this, zoomMenusu, zoomlar](const QString &ad, auto uygula) {
        QAction *a = zoomMenusu->addAction(ad, this, uygula);
        a->setCheckable(true);
        zoomlar->addAction(a);
        return a;
    };
    kip(u"Gerçek Boyut"_s, [this] { zoomUygula(1.0); });
    kip(u"Tüm Sayfa"_s, [this] { fUi->pdfView->setZoomMode(QPdfView::ZoomMode::FitInView); });
    kip(u"Sayfa Genişliği"_s, [this] { fUi->pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    fUi->btnZoom->setMenu(zoomMenusu);
    fUi->btnZoom->setPopupMode(QToolButton::InstantPopup);

    durumuGuncelle();
}

TPDFGoruntuleyici::~TPDFGoruntuleyici()
{
    // The view and the models let go of the document before the buffer it reads goes.
    fUi->pdfView->setDocument(nullptr);
    fBelge->close();
}

void TPDFGoruntuleyici::BelgeyiYukle(const QByteArray &Belge, const QString &BelgeAdi)
{
    fStream = Belge;
    fDosyaAdi = PDFDosyaAdi(BelgeAdi);
    // The document reads a buffer of its own, so that the viewer's open command may replace it while fStream stays
    // the document handed over.
    fBelge->close();
    delete fGosterilenAygit;
    fGosterilen = Belge;
    fGosterilenAygit = new QBuffer(&fGosterilen, this);
    fGosterilenAygit->open(QIODevice::ReadOnly);
    fBelge->load(fGosterilenAygit);
    setWindowTitle(BelgeAdi.isEmpty() ? kBaslik : BelgeAdi + u" - "_s + kBaslik);
    durumuGuncelle();
}

int TPDFGoruntuleyici::GecerliSayfa() const
{
    return fBelge->pageCount() > 0 ? fUi->pdfView->pageNavigator()->currentPage() : -1;
}

void TPDFGoruntuleyici::SayfayaGit(int sayfa)
{
    if (fBelge->pageCount() <= 0)
        return;
    sayfa = std::clamp(sayfa, 0, fBelge->pageCount() - 1);
    fUi->pdfView->pageNavigator()->jump(sayfa, QPointF(), fUi->pdfView->zoomFactor());
    durumuGuncelle();
}

void TPDFGoruntuleyici::zoomUygula(qreal oran)
{
    fUi->pdfView->setZoomMode(QPdfView::ZoomMode::Custom);
    fUi->pdfView->setZoomFactor(oran);
}

void TPDFGoruntuleyici::durumuGuncelle()
{
    const int n = fBelge->pageCount();
    fUi->durumCubugu->showMessage(n > 0 ? u"Sayfa %1 / %2"_s.arg(GecerliSayfa() + 1).arg(n) : QString());
}

void TPDFGoruntuleyici::aramaSonucunaGit()
{
    const int n = fArama->rowCount(QModelIndex());
    if (n == 0) {
        fUi->lblAraSonucu->setText(fUi->edAra_gy->text().isEmpty() ? QString() : u"Bulunamadı."_s);
        return;
    }
    fAramaSirasi = (fAramaSirasi + 1) % n;
    fUi->pdfView->pageNavigator()->jump(fArama->resultAtIndex(fAramaSirasi));
    fUi->lblAraSonucu->setText(u"%1 / %2"_s.arg(fAramaSirasi + 1).arg(n));
}

void TPDFGoruntuleyici::Kaydet()
{
    QFileDialog d(this, u"Kaydet"_s);
    d.setObjectName(u"PDFKaydet"_s);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix(u"pdf"_s);
    d.setNameFilter(u"PDF Dosyası (*.pdf)"_s);
    d.setDirectory(BelgelerKlasoru());
    d.selectFile(fDosyaAdi);
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    QString yol = d.selectedFiles().constFirst();
    if (QFileInfo(yol).suffix().isEmpty())
        yol += u".pdf"_s;
    if (!QFileInfo(QFileInfo(yol).absolutePath()).isDir() || !DosyayaYaz(yol, fStream))
        Dikkat(u"Dosya kayıt edilemedi."_s);
}

void TPDFGoruntuleyici::EPostaGonder()
{
    // A folder of this call's own, not a guessable name in the shared temporary folder; left for the mail program,
    // which reads the attachment after this call has returned. A name with a folder part is no attachment name.
    const QString ad = fDosyaAdi;
    QTemporaryDir klasor(GeciciKlasorYolu() + u"Pelorin-XXXXXX"_s);
    klasor.setAutoRemove(false);
    const bool adGecerli = !ad.contains(u'/') && !ad.contains(u'\\') && ad != u".pdf"_s;
    const QString yol = klasor.isValid() ? QDir(klasor.path()).filePath(ad) : QString();
    if (!adGecerli || yol.isEmpty() || !DosyayaYaz(yol, fStream)) {
        if (klasor.isValid())
            klasor.remove();
        Dikkat(u"E-posta eki yazılamadı: \"%1\"."_s.arg(ad));
        return;
    }
    const QStringList ekler{yol};
    const QStringList adlar{QFileInfo(yol).fileName()};
    std::vector<Rapor::TEPostaAlicisi> alicilar{{true, Firma.ListeAdi, Firma.Iletisim.IsIletisim.ePosta}};
    Rapor::EPostaGonder(ekler, alicilar, QString(), PDFEPostaMetni(Firma.ListeAdi, adlar));
}

void TPDFGoruntuleyici::Yazdir()
{
    if (fBelge->pageCount() <= 0)
        return;
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(fDosyaAdi);
    QPrintDialog d(&yazici, this);
    d.setObjectName(u"PDFYazdir"_s);
    if (ModalGoster(&d) != QDialog::Accepted)
        return;
    if (!BelgeyiYazdir(*fBelge, yazici))
        Dikkat(u"Yazıcıya ulaşılamadı."_s);
}

void TPDFGoruntuleyici::DosyaAc()
{
    QFileDialog d(this, u"Aç"_s);
    d.setObjectName(u"PDFAc"_s);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(u"PDF Dosyası (*.pdf)"_s);
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // Only the view changes; "Kaydet" and "E-Posta Gönder" keep the document handed over.
    fBelge->close();
    delete fGosterilenAygit;
    fGosterilenAygit = nullptr;
    fGosterilen.clear();
    fBelge->load(d.selectedFiles().constFirst());
    durumuGuncelle();
}

void TPDFGoruntuleyici::BelgeyiKapat()
{
    fBelge->close();
    durumuGuncelle();
}

void TPDFGoruntuleyici::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void PDFGoster(const QByteArray &Belge, const QString &BelgeAdi)
{
    // No owner: every call opens a window of its own; freed when closed.
    auto *f = new TPDFGoruntuleyici(nullptr);
    f->BelgeyiYukle(Belge, BelgeAdi);
    if (QScreen *ekran = f->screen())
        f->move(ekran->availableGeometry().center() - f->rect().center());
    f->setWindowState(f->windowState() | Qt::WindowMaximized);
    ModalGoster(f);
    delete f;
}

void PDFGoster(QIODevice *Stream, const QString &BelgeAdi)
{
    if (!Stream)
        return;
    QByteArray veri;
    if (!Stream->isSequential()) {
        Stream->seek(0);
        veri = Stream->readAll();
        Stream->seek(0);
    } else {
        veri = Stream->readAll();
    }
    PDFGoster(veri, BelgeAdi);
}
