/*
 * Asks the page's browser engine for a PDF, draws each of its pages as a picture onto the printer
 * and writes a header and a footer line around it. The margins handed to the engine and the places
 * of the two lines rest on the same side margins, so text and page content line up. The preview
 * runs this same print function for each paint its dialog requests, and one flag keeps two prints
 * from overlapping.
 */
#include "authority/sayfa/SayfaBaskisi.h"

#include "authority/sayfa/TarayiciSayfasi.h"
#include "authority/sayfa/sinir/TarayiciMotoru.h"
#include "framework/Velna.h"

#include <QBuffer>
#include <QDate>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_LOGGING_CATEGORY(lcSayfa)

namespace {

// The page's own margins; the header and the footer stand in the top and the bottom one.
const QMarginsF kKenarlarMm(12, 20, 12, 20);
// Chromium's pages are drawn as pictures of at most this resolution.
const qreal kEnCokDpi = 300;
const int kPdfZamanAsimiMs = 120000;

// The right text is drawn whole; the left one gets what remains after a gap of one line height and
// is elided when longer. With a width of 1000, a right text of 200 and a height of 40, it has 760.
void satirYaz(QPainter &p, const QRectF &alan, const QString &sol, const QString &sag)
{
    const QFontMetricsF olcu(p.font(), p.device());
    const qreal sagGenislik = olcu.horizontalAdvance(sag);
    p.drawText(alan, Qt::AlignRight | Qt::AlignVCenter, sag);
    const QRectF solAlan(alan.left(), alan.top(), std::max<qreal>(0, alan.width() - sagGenislik - olcu.height()),
                         alan.height());
    p.drawText(solAlan, Qt::AlignLeft | Qt::AlignVCenter, olcu.elidedText(sol, Qt::ElideRight, solAlan.width()));
}

} // namespace

bool SayfayiYazdir(TTarayiciSayfasi &Sayfa, QPrinter *Yazici)
{
    ITarayiciMotoru *motor = Sayfa.fMotor.get();
    if (!motor || !Yazici)
        return false;
    // The waits below take no user input, so the preview cannot ask again meanwhile; any other ask made while one
    // print runs gets nothing.
    static bool yaziliyor = false;
    if (yaziliyor)
        return false;
    yaziliyor = true;
    // The destructor clears the flag on early returns too; left set, it would refuse every later
    // print.
    struct TBitir
    {
        ~TBitir() { yaziliyor = false; }
    } bitir;
    // A copy, so the printer's own layout is not changed here. The minimum is zeroed first so that
    // a printer's larger minimum cannot stand in the way of these margins.
    QPageLayout duzen = Yazici->pageLayout();
    duzen.setUnits(QPageLayout::Millimeter);
    duzen.setMinimumMargins(QMarginsF());
    duzen.setMargins(kKenarlarMm);
    const QString baslik = motor->Baslik();
    const QString adres =
        motor->Adres().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toDisplayString();
    const QByteArray pdf = motor->Pdf(duzen);
    if (pdf.isEmpty()) {
        qCWarning(lcSayfa) << "Sayfanın baskısı hazırlanamadı.";
        return false;
    }

    // Declared before the document that reads from it, so it is destroyed after it.
    QBuffer tampon;
    tampon.setData(pdf);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() == QPdfDocument::Status::Loading) {
        QEventLoop dongu;
        QObject::connect(&belge, &QPdfDocument::statusChanged, &dongu, [&](QPdfDocument::Status s) {
            if (s != QPdfDocument::Status::Loading)
                dongu.quit();
        });
        // A timeout only ends the wait: the status is then still Loading, and the Ready check
        // below returns false.
        QTimer::singleShot(kPdfZamanAsimiMs, &dongu, &QEventLoop::quit);
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const int sayfaSayisi = belge.pageCount();
    if (belge.status() != QPdfDocument::Status::Ready || sayfaSayisi <= 0)
        return false;

    Yazici->setFullPage(true);
    QPainter p;
    if (!p.begin(Yazici))
        return false;
    const QRectF kagit(QPointF(0, 0), Yazici->pageLayout().fullRectPixels(Yazici->resolution()).size());
    const qreal mm = Yazici->resolution() / 25.4;
    // Pixels per PDF point (1/72 inch). A 1200 dpi printer is held to 300 / 72 = 4.17, so 595 x
    // 842 points become about 2479 x 3508 pixels.
    const qreal olcek = std::min<qreal>(Yazici->resolution(), kEnCokDpi) / 72.0;
    QFont yazi = p.font();
    yazi.setPointSizeF(8);
    p.setFont(yazi);
    const QString tarih = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    // The pages the print dialog asked for (all when none), numbered as in the whole print.
    const QPageRanges araliklar = Yazici->pageRanges();
    bool ilk = true;
    for (int i = 0; i < sayfaSayisi; ++i) {
        if (!araliklar.isEmpty() && !araliklar.contains(i + 1))
            continue;
        // The flag decides, not the index: with the range 5-6 the first page drawn has i = 4 and
        // needs no new sheet.
        if (!ilk && !Yazici->newPage())
            break;
        ilk = false;
        const QSizeF nokta = belge.pagePointSize(i);
        // Chromium leaves the margins unpainted (transparent): they go onto white paper, not black.
        QImage resim((nokta * olcek).toSize(), QImage::Format_RGB888);
        resim.fill(Qt::white);
        {
            QPainter r(&resim);
            r.drawImage(0, 0, belge.render(i, resim.size()));
        }
        p.drawImage(kagit, resim);
        // The header lies 6 to 14 mm below the top edge, the footer 14 to 6 mm above the bottom
        // one, both inside the 20 mm margins.
        const QRectF ust(kagit.left() + kKenarlarMm.left() * mm, 6 * mm,
                         kagit.width() - (kKenarlarMm.left() + kKenarlarMm.right()) * mm, 8 * mm);
        const QRectF alt(ust.left(), kagit.height() - 14 * mm, ust.width(), 8 * mm);
        satirYaz(p, ust, baslik, u"Page %1 of %2"_s.arg(i + 1).arg(sayfaSayisi));
        satirYaz(p, alt, adres, tarih);
    }
    p.end();
    return true;
}

void SayfaBaskiOnizlemesi(TTarayiciSayfasi &Sayfa, QWidget *Ebeveyn)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog onizleme(&yazici, Ebeveyn);
    // If the page is destroyed while the dialog is open, later paint requests find null and draw
    // nothing.
    QPointer<TTarayiciSayfasi> sayfa = &Sayfa;
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [sayfa](QPrinter *p) {
        if (sayfa)
            SayfayiYazdir(*sayfa, p);
    });
    ModalGoster(&onizleme);
}
