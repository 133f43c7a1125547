#pragma once

#include "common/Renk.h"

#include <QStringList>
#include <QWidget>

class QIODevice;
class QTextDocument;
class TvxRtfLabel;

// A label showing formatted text: its caption lines may be HTML, plain text or RTF (bold, italic, underline,
// paragraphs, colours of the colour table and sizes). It sizes itself to its text, has padding, word wrap,
// transparency and a zoom factor.

// The inner margins in pixels; changes inside BeginUpdate / EndUpdate take effect once at the outermost end.
class TRtfLabelPadding
{
public:
    explicit TRtfLabelPadding(TvxRtfLabel *etiket) : fEtiket(etiket) {}

    int Left() const { return fSol; }
    int Top() const { return fUst; }
    int Right() const { return fSag; }
    int Bottom() const { return fAlt; }
    void setLeft(int deger) { ata(fSol, deger); }
    void setTop(int deger) { ata(fUst, deger); }
    void setRight(int deger) { ata(fSag, deger); }
    void setBottom(int deger) { ata(fAlt, deger); }
    void SetRect(int sol, int ust, int sag, int alt);
    void Assign(const TRtfLabelPadding &kaynak) { SetRect(kaynak.fSol, kaynak.fUst, kaynak.fSag, kaynak.fAlt); }
    void BeginUpdate() { ++fGuncelleme; }
    void EndUpdate();
    bool Bos() const { return !fSol && !fUst && !fSag && !fAlt; }

private:
    void ata(int &alan, int deger);
    void degisti();

    TvxRtfLabel *fEtiket;
    int fSol = 0, fUst = 0, fSag = 0, fAlt = 0;
    int fGuncelleme = 0;
    bool fDegisti = false;
};

class TvxRtfLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TvxRtfLabel(QWidget *parent = nullptr);
    ~TvxRtfLabel() override;

    QStringList Caption() const { return fCaption; }
    // Copies the lines and shows them.
    void setCaption(const QStringList &satirlar);
    void setCaption(const QString &metin) { setCaption(metin.split(u'\n')); }
    // Replace the lines only; the text shows after the next UpdateText.
    bool LoadFromFile(const QString &Name);
    void LoadFromStream(QIODevice &Stream);
    void UpdateText();
    QTextDocument *Document() const { return fBelge; }

    bool AutoSize() const { return fOtomatikBoy; }
    void setAutoSize(bool deger);
    TRtfLabelPadding &Padding() { return fDolgu; }
    bool Transparent() const { return fSaydam; }
    void setTransparent(bool deger);
    bool WordWrap() const { return fSarma; }
    void setWordWrap(bool deger);
    // Percent; 0 means 100, the value kept within 2..6400.
    int Zoom() const { return fZoom; }
    void setZoom(int deger);
    TRenk Color() const { return fRenk; }
    void setColor(TRenk deger);
    TRenk FontColor() const { return fYaziRengi; }
    void setFontColor(TRenk deger);

    // The width and height the text asks for at the current settings (before the frame).
    QSize DogalBoy() const;
    // Resizes the label for the text's natural size w × h, by the label's auto-size rules.
    void DoAutoSize(int w, int h);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    friend class TRtfLabelPadding;
    void boyIste();
    void yaziTipiniUygula();

    QStringList fCaption;
    QTextDocument *fBelge;
    TRtfLabelPadding fDolgu;
    bool fOtomatikBoy = true;
    bool fSaydam = true;
    bool fSarma = false;
    int fZoom = 100;
    TRenk fRenk = 0xFF00000F;
    TRenk fYaziRengi = 0xFF000008;
    bool fBoyAyarlaniyor = false;
};

// The HTML of an RTF text; the control words outside the subset are skipped, "\'hh" is read in Windows-1254.
QString RtfdenHtmle(const QString &rtf);
// True when the text starts as an RTF document.
bool RtfMi(const QString &metin);
