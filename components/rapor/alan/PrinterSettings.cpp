#include "components/rapor/alan/PrinterSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace Rapor {

namespace {

struct TKagit
{
    double En, Boy;
    const char *Ad;
};

// By paper index 0..69: the standard dimensions of the system's paper codes and the names of the paper list.
constexpr TKagit Kagitlar[70] = {
    {0, 0, ""},
    {215.9, 279.4, "Letter"},
    {215.9, 279.4, "LetterSmall"},
    {279.4, 431.8, "Tabloid"},
    {431.8, 279.4, "Ledger"},
    {215.9, 355.6, "Legal"},
    {139.7, 215.9, "Statement"},
    {190.5, 254, "Executive"},
    {297, 420, "A3"},
    {210, 297, "A4"},
    {210, 297, "A4Small"},
    {148, 210, "A5"},
    {250, 354, "B4"},
    {182, 257, "B5"},
    {215.9, 330.2, "Folio"},
    {215, 275, "Quarto"},
    {254, 355.6, "10x14"},
    {279.4, 431.8, "11x17"},
    {215.9, 279.4, "Note"},
    {98.43, 225.4, "Env9"},
    {104.8, 241.3, "Env10"},
    {114.3, 263.5, "Env11"},
    {120.7, 279.4, "Env12"},
    {127, 292.1, "Env14"},
    {431.8, 558.8, "CSheet"},
    {558.8, 863.6, "DSheet"},
    {863.6, 1117.6, "ESheet"},
    {110, 220, "EnvDL"},
    {162, 229, "EnvC5"},
    {324, 458, "EnvC3"},
    {229, 324, "EnvC4"},
    {114, 162, "EnvC6"},
    {114, 229, "EnvC65"},
    {250, 353, "EnvB4"},
    {176, 250, "EnvB5"},
    {176, 125, "EnvB6"},
    {110, 230, "EnvItaly"},
    {98.43, 190.5, "EnvMonarch"},
    {92.01, 165.1, "EnvPersonal"},
    {377.8, 279.4, "FanfoldUSStd"},
    {215.9, 304.8, "FanfoldGerStd"},
    {215.9, 330.2, "FanfoldGerLegal"},
    {250, 353, "B4ISO"},
    {100, 148, "PostcardJap"},
    {228.6, 279.4, "9x11"},
    {254, 279.4, "10x11"},
    {381, 279.4, "15x11"},
    {220, 220, "EnvInvite"},
    {100, 100, "Reserved1"},
    {100, 100, "Reserved2"},
    {241.3, 304.8, "LetterExtra"},
    {241.3, 381, "LegalExtra"},
    {296.9, 457.2, "TabloidExtra"},
    {236, 322, "A4Extra"},
    {279.4, 215.9, "LetterTrans"},
    {297, 210, "A4Trans"},
    {304.8, 241.3, "LetterExtraTrans"},
    {227, 356, "SuperASuperAA4"},
    {305, 487, "SuperBSuperBA3"},
    {215.9, 322.3, "LetterPlus"},
    {210, 330, "A4Plus"},
    {210, 148, "A5Trans"},
    {257, 182, "B5Trans"},
    {322, 445, "A3Extra"},
    {174, 235, "A5Extra"},
    {201, 276, "B5Extra"},
    {420, 594, "A2"},
    {420, 297, "A3Trans"},
    {445, 322, "A3ExtraTrans"},
    {0, 0, "Özel"},
};

constexpr int BolmeKodlari[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 14};

// The system's bin codes against the printer's paper sources.
QPrinter::PaperSource KaynakKodundan(int kod)
{
    if (kod >= 1 && kod <= 11)
        return QPrinter::PaperSource(kod - 1);
    if (kod == 14)
        return QPrinter::Cassette;
    return QPrinter::Auto;
}

int KaynakKodu(QPrinter::PaperSource kaynak)
{
    if (kaynak == QPrinter::Cassette)
        return 14;
    if (kaynak >= QPrinter::OnlyOne && kaynak <= QPrinter::LargeCapacity)
        return int(kaynak) + 1;
    return 7;
}

bool YerelYazici(const QPrinter *p)
{
    return p->outputFormat() == QPrinter::NativeFormat && !p->printerName().isEmpty();
}

} // namespace

int KagitKodu(int kagitNo)
{
    return kagitNo == OzelKagit ? 256 : kagitNo;
}

int BolmeKodu(TPaperBin bolme)
{
    return BolmeKodlari[bolme];
}

QPair<double, double> KagitBoyutuMm(int kagitNo)
{
    if (kagitNo < 0 || kagitNo >= 70)
        return {0, 0};
    return {Kagitlar[kagitNo].En, Kagitlar[kagitNo].Boy};
}

QString KagitAdi(int kagitNo)
{
    if (kagitNo < 0 || kagitNo >= 70)
        return {};
    return QString::fromUtf8(Kagitlar[kagitNo].Ad);
}

// ---------------------------------------------------------------------------------------------------------------

QPrinter *TPrinterSettings::UygulamaYazicisi()
{
    static QPrinter yazici(QPrinter::HighResolution);
    return &yazici;
}

TPrinterSettings::TPrinterSettings(QPrinter *yazici) : fPrinter(yazici ? yazici : UygulamaYazicisi())
{
    Oku();
}

TPrinterSettings::~TPrinterSettings() = default;

TCihazModu TPrinterSettings::YazicidanCihazModu() const
{
    TCihazModu dm;
    const QPrinter &p = *fPrinter;
    dm.Alanlar = TCihazModu::dmOrientation | TCihazModu::dmPaperSize | TCihazModu::dmPaperLength |
                 TCihazModu::dmPaperWidth | TCihazModu::dmCopies | TCihazModu::dmColor | TCihazModu::dmCollate;
    const bool yerel = YerelYazici(&p);
    if (yerel) {
        const QPrinterInfo bilgi(p);
        if (bilgi.supportedDuplexModes().size() > 1)
            dm.Alanlar |= TCihazModu::dmDuplex;
        dm.Alanlar |= TCihazModu::dmDefaultSource;
    }
    dm.Orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    const QPageSize boyut = p.pageLayout().pageSize();
    dm.PaperSize = qint16(boyut.id() == QPageSize::Custom ? 256 : boyut.windowsId());
    const QSizeF mm = boyut.size(QPageSize::Millimeter);
    dm.PaperWidth = qint16(std::lround(mm.width() * 10));
    dm.PaperLength = qint16(std::lround(mm.height() * 10));
    dm.Copies = qint16(p.copyCount());
    dm.Color = p.colorMode() == QPrinter::Color ? 2 : 1;
    dm.Collate = p.collateCopies() ? 1 : 0;
    switch (p.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        dm.Duplex = 2;
        break;
    case QPrinter::DuplexShortSide:
        dm.Duplex = 3;
        break;
    default:
        dm.Duplex = 1;
    }
    dm.DefaultSource = qint16(KaynakKodu(p.paperSource()));
    dm.PrintQuality = -3;
    return dm;
}

void TPrinterSettings::setPrinter(QPrinter *v)
{
    fPrinter = v;
    if (fPrinter && (!QPrinterInfo::availablePrinters().isEmpty() || !YerelYazici(fPrinter)))
        Oku();
}

void TPrinterSettings::Oku()
{
    if (!fPrinter)
        return;
    QCoreApplication::processEvents();
    fDevice = fPrinter->printerName();
    fPort = fPrinter->outputFileName();
    fDriver = QFileInfo(fPrinter->outputFormat() == QPrinter::PdfFormat ? QStringLiteral("pdf") : fDevice)
                  .fileName()
                  .left(63);
    fCihazModu = YazicidanCihazModu();
    TCihazModu &dm = fCihazModu;
    bool iptal = false;
    if (OnGetPrinterSettings)
        OnGetPrinterSettings(this, iptal, &dm);
    if (iptal)
        return;
    fPixelsPerX = fPrinter->resolution();
    fPixelsPerY = fPrinter->resolution();
    fCopies = dm.Bildirir(TCihazModu::dmCopies) ? dm.Copies : 1;
    fScale = dm.Bildirir(TCihazModu::dmScale) ? dm.Scale : 100;
    fOutputBin = First;
    if (dm.Bildirir(TCihazModu::dmDefaultSource))
        for (int b = First; b <= Last; ++b)
            if (BolmeKodlari[b] == dm.DefaultSource) {
                fOutputBin = TPaperBin(b);
                break;
            }
    if (dm.Bildirir(TCihazModu::dmDuplex)) {
        fDuplex = dm.Duplex != 1;
        ExtendedDuplex = dm.Duplex;
    }
    const QRectF kagit = fPrinter->paperRect(QPrinter::DevicePixel);
    const QRectF sayfa = fPrinter->pageRect(QPrinter::DevicePixel);
    fLeftOffset = int(std::lround((sayfa.left() - kagit.left()) / fPixelsPerX * 254));
    fTopOffset = int(std::lround((sayfa.top() - kagit.top()) / fPixelsPerY * 254));
    fPaperSize = 0;
    if (dm.Bildirir(TCihazModu::dmPaperSize))
        for (int i = 0; i < 70; ++i)
            if (KagitKodu(i) == dm.PaperSize) {
                fPaperSize = i;
                break;
            }
    fPaperWidth = int(std::lround(kagit.width() / fPixelsPerX * 254));
    fPaperLength = int(std::lround(kagit.height() / fPixelsPerY * 254));
    DesteklenenleriOku();
    switch (dm.PrintQuality) {
    case -4:
        PrintQuality = pqHIGH;
        break;
    case -2:
        PrintQuality = pqLOW;
        break;
    case -1:
        PrintQuality = pqDRAFT;
        break;
    default:
        PrintQuality = pqMEDIUM;
    }
    Collate = dm.Collate == 1;
    Color = dm.Color == 2;
    if (dm.Orientation == 1)
        setOrientation(poPortrait);
    else if (dm.Orientation == 2)
        setOrientation(poLandscape);

    fPaperList.clear();
    for (int i = 1; i <= OzelKagit; ++i)
        if (fDesteklenen[i])
            fPaperList.append({KagitAdi(i), i});
}

void TPrinterSettings::DesteklenenleriOku()
{
    // The device's paper codes: an installed printer's own list; a file printer takes every standard size.
    QList<QPageSize> boyutlar;
    if (YerelYazici(fPrinter))
        boyutlar = QPrinterInfo(*fPrinter).supportedPageSizes();
    else
        for (int id = 0; id < QPageSize::LastPageSize; ++id)
            boyutlar << QPageSize(QPageSize::PageSizeId(id));
    if (!boyutlar.isEmpty()) {
        fDesteklenen.fill(false);
        for (const QPageSize &b : boyutlar) {
            const int kod = b.windowsId();
            for (int i = 1; i < OzelKagit; ++i)
                if (KagitKodu(i) == kod)
                    fDesteklenen[i] = true;
        }
    }
    fDesteklenen[OzelKagit] = true;
}

bool TPrinterSettings::GetPaperSizeSupported(int PaperSize) const
{
    return PaperSize >= 1 && PaperSize <= OzelKagit && fDesteklenen[PaperSize];
}

void TPrinterSettings::setCopies(int v)
{
    if (fCihazModu.Bildirir(TCihazModu::dmCopies))
        fCopies = v;
}

void TPrinterSettings::setScale(int v)
{
    if (fCihazModu.Bildirir(TCihazModu::dmScale))
        fScale = v;
}

void TPrinterSettings::setDuplex(bool v)
{
    if (fCihazModu.Bildirir(TCihazModu::dmDuplex))
        fDuplex = v;
}

void TPrinterSettings::setOrientation(TPrinterOrientation v)
{
    if (fCihazModu.Bildirir(TCihazModu::dmOrientation))
        fOrientation = v;
}

void TPrinterSettings::setOutputBin(TPaperBin v)
{
    if (fCihazModu.Bildirir(TCihazModu::dmDefaultSource))
        fOutputBin = v;
}

void TPrinterSettings::setPaperSize(int v)
{
    if (v == 0 || GetPaperSizeSupported(v))
        fPaperSize = v;
}

int TPrinterSettings::PaperWidth() const
{
    if (fPaperSize == 0 || fPaperSize == OzelKagit)
        return fPaperWidth;
    return int(std::lround(Kagitlar[fPaperSize].En * 10));
}

int TPrinterSettings::PaperLength() const
{
    if (fPaperSize == 0 || fPaperSize == OzelKagit)
        return fPaperLength;
    return int(std::lround(Kagitlar[fPaperSize].Boy * 10));
}

void TPrinterSettings::ApplySettings()
{
    if (!fPrinter)
        return;
    TCihazModu dm = YazicidanCihazModu();
    const quint32 bildirilen = dm.Alanlar;
    dm.Alanlar |= TCihazModu::dmPaperLength | TCihazModu::dmPaperWidth;
    dm.PaperLength = qint16(PaperLength());
    dm.PaperWidth = qint16(PaperWidth());
    if ((bildirilen & TCihazModu::dmPaperSize) && fPaperSize != 0)
        dm.PaperSize = qint16(UseCustomPaperCode ? CustomPaperCode : KagitKodu(fPaperSize));
    dm.Alanlar |= TCihazModu::dmCopies | TCihazModu::dmScale | TCihazModu::dmDuplex | TCihazModu::dmDefaultSource |
                  TCihazModu::dmOrientation | TCihazModu::dmCollate | TCihazModu::dmColor | TCihazModu::dmPrintQuality;
    dm.Copies = qint16(fCopies);
    dm.Scale = qint16(fScale);
    dm.Duplex = qint16(ExtendedDuplex != 0 ? ExtendedDuplex : (fDuplex ? 3 : 1));
    dm.DefaultSource = qint16(UseCustomBinCode ? CustomBinCode : BolmeKodlari[fOutputBin]);
    dm.Orientation = fOrientation == poLandscape ? 2 : 1;
    dm.Collate = Collate ? 1 : 0;
    dm.Color = Color ? 2 : 1;
    static constexpr qint16 kaliteler[] = {-4, -3, -2, -1};
    dm.PrintQuality = kaliteler[PrintQuality];
    bool iptal = false;
    if (OnApplyPrinterSettings)
        OnApplyPrinterSettings(this, iptal, &dm);
    fCihazModu = dm;
    if (!iptal)
        YaziciyaUygula(dm);
}

void TPrinterSettings::YaziciyaUygula(const TCihazModu &dm)
{
    QPrinter &p = *fPrinter;
    QPageSize boyut;
    if (dm.PaperSize == 256 || QPageSize::id(dm.PaperSize) == QPageSize::Custom)
        boyut = QPageSize(QSizeF(dm.PaperWidth / 10.0, dm.PaperLength / 10.0), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    else
        boyut = QPageSize(QPageSize::id(dm.PaperSize));
    p.setPageSize(boyut);
    p.setPageOrientation(dm.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(dm.Copies);
    p.setCollateCopies(dm.Collate == 1);
    p.setColorMode(dm.Color == 2 ? QPrinter::Color : QPrinter::GrayScale);
    if (YerelYazici(&p)) {
        p.setDuplex(dm.Duplex == 1 ? QPrinter::DuplexNone
                                   : (dm.Duplex == 3 ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide));
        p.setPaperSource(KaynakKodundan(dm.DefaultSource));
    }
}

} // namespace Rapor
