/*
 * Holds a printer's page setup in two forms, with the vocabulary that links them. TCihazModu is a
 * flat record of numeric codes with a bit mask telling which of them count, while TPrinterSettings
 * offers the choices as typed properties beside the device's name, resolution, offsets and paper
 * list. Free functions turn paper and bin values into system codes, sizes and names. A caller sets
 * properties first and then calls ApplySettings; two callbacks receive the object, a cancel flag
 * and the device mode.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QPrinter;

namespace Rapor {

// The order is the value: counting from Default at 0, Letter is 1, A4 is 9 and LegalExtra is 51.
// Inserting or moving an entry shifts those after it, and the numeric default of
// TCihazModu::PaperSize would then name another size.
enum TPaperSize : quint8 {
    Default,
    Letter,
    LetterSmall,
    Tabloid,
    Ledger,
    Legal,
    Statement,
    Executive,
    A3,
    A4,
    A4Small,
    A5,
    B4,
    B5,
    Folio,
    Quarto,
    p10X14,
    p11X17,
    Note,
    Env9,
    Env10,
    Env11,
    Env12,
    Env14,
    CSheet,
    DSheet,
    ESheet,
    EnvDL,
    EnvC5,
    EnvC3,
    EnvC4,
    EnvC6,
    EnvC65,
    EnvB4,
    EnvB5,
    EnvB6,
    EnvItaly,
    EnvMonarch,
    EnvPersonal,
    FanfoldUSStd,
    FanfoldGerStd,
    FanfoldGerLegal,
    B4ISO,
    PostcardJap,
    p9X11,
    p10X11,
    p15X11,
    EnvInvite,
    Reserved1,
    Reserved2,
    LetterExtra,
    LegalExtra
};
// The user-defined paper index.
inline constexpr int OzelKagit = 69;

// Plain positions from 0 to 13; BolmeKodu supplies the system code, so a cast is no substitute for
// it.
enum TPaperBin : quint8 {
    First,
    Upper,
    Lower,
    Middle,
    Manual,
    Envelope,
    EnvManual,
    Auto,
    Tractor,
    SmallFormat,
    LargeFormat,
    LargeCapacity,
    Cassette,
    Last
};
enum TPrintQuality : quint8 { pqHIGH, pqMEDIUM, pqLOW, pqDRAFT };
enum TPrinterOrientation : quint8 { poPortrait, poLandscape };

// The printer's settings as one record with the mask of the settings it declares (the platform's device mode).
struct TCihazModu
{
    // Single bits, combined in Alanlar; 257, for example, declares orientation and copies.
    enum Alan : quint32 {
        dmOrientation = 1,
        dmPaperSize = 2,
        dmPaperLength = 4,
        dmPaperWidth = 8,
        dmScale = 16,
        dmCopies = 256,
        dmDefaultSource = 512,
        dmPrintQuality = 1024,
        dmColor = 2048,
        dmDuplex = 4096,
        dmCollate = 32768
    };
    // Starts at 0, so the defaults below count as undeclared until their bits are set.
    quint32 Alanlar = 0;
    qint16 Orientation = 1, PaperSize = 9, PaperLength = 0, PaperWidth = 0, Scale = 100, Copies = 1;
    qint16 DefaultSource = 7, PrintQuality = -3, Color = 1, Duplex = 1, Collate = 0;
    bool Bildirir(Alan a) const { return Alanlar & a; }
};

// Paper index to the system's paper code, bin to bin code; paper dimensions in millimetres and paper names.
int KagitKodu(int kagitNo);
int BolmeKodu(TPaperBin bolme);
QPair<double, double> KagitBoyutuMm(int kagitNo);
QString KagitAdi(int kagitNo);

// The current settings of a printer: read from it, offered as properties, written back with ApplySettings.
class TPrinterSettings
{
public:
    using TPrinterSettingsEvent = std::function<void(TPrinterSettings *, bool &Cancel, TCihazModu *)>;

    // Without a printer: the program's printer.
    explicit TPrinterSettings(QPrinter *yazici = nullptr);
    ~TPrinterSettings();
    TPrinterSettings(const TPrinterSettings &) = delete;
    TPrinterSettings &operator=(const TPrinterSettings &) = delete;

    static QPrinter *UygulamaYazicisi();

    const QString &Device() const { return fDevice; }
    const QString &Driver() const { return fDriver; }
    const QString &Port() const { return fPort; }
    int PixelsPerX() const { return fPixelsPerX; }
    int PixelsPerY() const { return fPixelsPerY; }
    int TopOffset() const { return fTopOffset; }
    int LeftOffset() const { return fLeftOffset; }
    int MaxExtentX() const { return 0; }
    int MaxExtentY() const { return 0; }
    int MinExtentX() const { return 0; }
    int MinExtentY() const { return 0; }
    // Names of the supported paper sizes with their indexes.
    const QList<QPair<QString, int>> &PaperList() const { return fPaperList; }

    int Copies() const { return fCopies; }
    void setCopies(int v);
    int Scale() const { return fScale; }
    void setScale(int v);
    bool Duplex() const { return fDuplex; }
    void setDuplex(bool v);
    TPrinterOrientation Orientation() const { return fOrientation; }
    void setOrientation(TPrinterOrientation v);
    TPaperBin OutputBin() const { return fOutputBin; }
    void setOutputBin(TPaperBin v);
    int PaperSize() const { return fPaperSize; }
    void setPaperSize(int v);
    // Tenths of a millimetre.
    int PaperWidth() const;
    // Stores the value and does no more; the unit is the tenth of a millimetre, so 210 mm is 2100.
    void setPaperWidth(int v) { fPaperWidth = v; }
    int PaperLength() const;
    void setPaperLength(int v) { fPaperLength = v; }
    QPrinter *Printer() const { return fPrinter; }
    void setPrinter(QPrinter *v);
    bool GetPaperSizeSupported(int PaperSize) const;

    QString Title;
    int MemoryLimit = 250000;
    bool UseCustomBinCode = false;
    int CustomBinCode = 0;
    bool UseCustomPaperCode = false;
    int CustomPaperCode = 0;
    int ExtendedDuplex = 0;
    TPrintQuality PrintQuality = pqMEDIUM;
    bool Collate = false;
    bool Color = false;
    // Test these before a call, as an empty std::function throws when invoked.
    TPrinterSettingsEvent OnGetPrinterSettings, OnApplyPrinterSettings;

    void ApplySettings();
    // The device mode as last read from or written to the printer.
    const TCihazModu &CihazModu() const { return fCihazModu; }

private:
    void Oku();
    TCihazModu YazicidanCihazModu() const;
    void YaziciyaUygula(const TCihazModu &dm);
    void DesteklenenleriOku();

    QString fDevice, fDriver, fPort;
    TCihazModu fCihazModu;
    int fCopies = 1, fScale = 100;
    bool fDuplex = false;
    TPrinterOrientation fOrientation = poPortrait;
    TPaperBin fOutputBin = First;
    // An int and not a TPaperSize, because OzelKagit is 69 and lies past the last enumerator.
    int fPaperSize = A4;
    // Seventy entries make index 69, OzelKagit, the last valid one. They start as false, and a
    // paper index outside 0 to 69 must not reach the array.
    std::array<bool, 70> fDesteklenen{};
    int fPaperWidth = 0, fPaperLength = 0;
    int fPixelsPerX = 0, fPixelsPerY = 0, fTopOffset = 0, fLeftOffset = 0;
    QPrinter *fPrinter = nullptr;
    QList<QPair<QString, int>> fPaperList;
};

} // namespace Rapor
