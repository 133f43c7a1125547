#pragma once

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>

class QTimer;

enum TCerceveKenari : quint8 { ckSol = 1, ckUst = 2, ckSag = 4, ckAlt = 8 };
Q_DECLARE_FLAGS(TCerceveKenarliklari, TCerceveKenari)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCerceveKenarliklari)

enum TCerceveBaslikBicimi : quint8 {
    cbMetin = 0,
    cbTelefon = 1,
    cbVergiNo = 2,
    cbSayi = 3,
    cbSayi_SifirGoster = 4,
    cbParasal = 5,
    cbParasal_SifirGoster = 6,
};

// ---- The pure parts of the caption label ----

// The caption as drawn in the given display format; the caption itself is never changed.
QString CerceveBaslikMetni(const QString &baslik, TCerceveBaslikBicimi bicim);
// The text the label measures when it sizes itself: the caption with room for the frame and the margin.
QString CerceveOlcuMetni(const QString &baslik, TCerceveKenarliklari kenarlar, int kalemGenisligi, int kenarBoslugu);
// Where the text goes: the client rectangle less the margin and less the pen's width on each drawn side.
QRect CerceveMetinDikdortgeni(const QRect &alan, TCerceveKenarliklari kenarlar, int kalemGenisligi, int kenarBoslugu);

// The caption and value cell of the paper-like worksheets: text in a frame of up to four border lines, with an
// inner margin, rotation, spacing, display formats and a blinking warning colour.
class TCerceveBaslik : public QWidget
{
    Q_OBJECT
public:
    explicit TCerceveBaslik(QWidget *parent = nullptr);

    QPen Cizgi() const { return fCizgi; }
    void SetCizgi(const QPen &kalem);
    int KenarBoslugu() const { return fKenarBoslugu; }
    void SetKenarBoslugu(int bosluk);
    QString Caption() const { return fCaption; }
    void SetCaption(const QString &metin);
    bool Ikaz() const { return fIkaz; }
    void SetIkaz(bool ikaz);
    QColor IkazRengi = Qt::red;
    int Aci() const { return fAci; }
    void SetAci(int aci);
    bool SabitKarakterAraligi() const { return fSabitKarakterAraligi; }
    void SetSabitKarakterAraligi(bool sabit);
    float KarakterAraligi() const { return fKarakterAraligi; }
    void SetKarakterAraligi(float aralik);
    float SatirAraligi() const { return fSatirAraligi; }
    void SetSatirAraligi(float aralik);
    TCerceveBaslikBicimi Bicim() const { return fBicim; }
    void SetBicim(TCerceveBaslikBicimi bicim);
    TCerceveKenarliklari Kenarliklar() const { return fKenarliklar; }
    void SetKenarliklar(TCerceveKenarliklari kenarlar);

    // Those of a plain label.
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool seffaf);
    bool AutoSize() const { return fAutoSize; }
    void SetAutoSize(bool otomatik);
    Qt::Alignment Alignment() const { return fAlignment; }
    void SetAlignment(Qt::Alignment hiza); // horizontal flag
    Qt::Alignment Layout() const { return fLayout; }
    void SetLayout(Qt::Alignment hiza); // vertical flag
    bool Wordwrap() const { return fWordwrap; }
    void SetWordwrap(bool kaydir);
    // The parent's colour while ParentColor holds.
    QColor Color() const;
    void SetColor(const QColor &renk);
    bool ParentColor() const { return fParentColor; }
    void SetParentColor(bool ebeveyn);

    QString OlcuMetni() const { return fOlcuMetni; }
    bool IkazEvresi() const { return fIkazDurumu; }
    // One tick of the warning timer: flips the blink phase.
    void IkazZamanlayiciTik();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void OlcuMetniniKur();

    QPen fCizgi;
    TCerceveKenarliklari fKenarliklar = ckSol | ckUst | ckSag | ckAlt;
    int fKenarBoslugu = 0;
    QString fCaption;
    int fAci = 0;
    bool fSabitKarakterAraligi = false;
    float fKarakterAraligi = 0;
    float fSatirAraligi = 0;
    bool fIkaz = false;
    bool fIkazDurumu = true;
    QTimer *fTimer = nullptr;
    TCerceveBaslikBicimi fBicim = cbMetin;
    bool fTransparent = false;
    bool fAutoSize = true;
    Qt::Alignment fAlignment = Qt::AlignLeft;
    Qt::Alignment fLayout = Qt::AlignTop;
    bool fWordwrap = false;
    QColor fColor;
    bool fParentColor = true;
    QString fOlcuMetni;
};
