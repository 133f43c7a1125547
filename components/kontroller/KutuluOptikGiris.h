#pragma once

#include "components/kontroller/AkilliAlanYordamlari.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QRect>
#include <QString>

class QLineEdit;
class QTimer;

enum TYanastir : quint8 { ynSol = 0, ynSag = 1 };

// ---- The pure parts of the boxed field: what stands in which box, and where the boxes lie ----

// What the setter stores: "0" becomes empty unless zeros are shown, the rest upper-cased the Turkish way.
QString OptikMetinDuzelt(const QString &metin, bool sifirGoster);
// The value of a whole part: each of , . / : ; \ is a decimal separator, a "-" anywhere or a "(" first with a ")"
// last makes it negative; empty, a lone "," or two separators in a row read as 0, and so does anything unreadable.
double OptikTamKisimDegeri(const QString &metin);
// The characters of the boxes, exactly karakterSayisi + ondalik of them: blanks where a box stays empty.
QString OptikKarakterler(const QString &metin, int karakterSayisi, int ondalik, bool sifirGoster, TYanastir yanastir);
// What leaving the editor of an amount field keeps, on the digits themselves: before the settings' decimal
// separator only digits and "-" count, then a strict number (one leading "-", digits, the separator and digits)
// in its short form, "1 234,50" giving "1234,5"; anything unreadable gives "0".
QString OptikTutarMetni(const QString &metin);
// The amount the boxes of an amount field show, exactly: a leading "-" or the text in parentheses for a negative,
// whole digits (blanks skipped), the first of . , ; : ! * as the decimal separator and the fraction rounded half
// up to `ondalik` places. An empty text reads as an empty number; nullopt when it is no number.
std::optional<TSayiRakamlari> OptikRakamlar(const QString &metin, int ondalik);

struct TOptikKutu
{
    int Sol = 0;
    int Sag = 0;       // exclusive
    int AralikSag = 0; // the gap to the right of the box runs from Sag to AralikSag
};

// The width of one box: what the gaps (and the 5 pixels of the comma) leave, shared out.
double OptikKutuGenisligi(int genislik, int karakterSayisi, int ondalik, int aralik);
// The boxes of a field genislik pixels wide, left to right. With decimal boxes they start 5 pixels further right
// and the gap after the last whole box starts 5 pixels later, leaving room for the comma.
QList<TOptikKutu> OptikKutular(int genislik, int karakterSayisi, int ondalik, int aralik);

// A character-box field of the optical forms: one character per box, thousands dots and the decimal comma drawn
// in the gaps. Entering it lays an editor over it; leaving the editor takes the value back into the boxes.
class TOptikGiris : public QFrame
{
    Q_OBJECT
    // The typed value the declarations read and write instead of the text; OnExit tells of the user's change.
    Q_PROPERTY(QVariant deger READ Deger WRITE setDeger NOTIFY OnExit USER true)
public:
    explicit TOptikGiris(QWidget *parent = nullptr);
    ~TOptikGiris() override;

    // The value the boxes show: a field with decimal boxes holds an amount, a Currency (more than four decimals
    // rounded half away from zero), one without them a QString. Invalid when empty, when the amount is no number
    // and beyond the money type.
    QVariant Deger() const;
    // Takes a Currency, an integer or a canonical text ("1234.50", "-0.5") for an amount, a text or an integer for
    // the others, and stores it as leaving the editor would ("1234,5"); an invalid value empties the field. A
    // value the field cannot hold leaves it as it was and is logged.
    void setDeger(const QVariant &deger);

    QString Metin() const { return fMetin; }
    void SetMetin(const QString &metin);
    int KarakterSayisi() const { return qBound(1, fKarakterSayisi, 255); }
    void SetKarakterSayisi(int sayi);
    int Ondalik() const { return fOndalik; }
    void SetOndalik(int ondalik);
    int Aralik() const { return qMax(1, fAralik); }
    void SetAralik(int aralik);
    TYanastir Yanastir() const { return fYanastir; }
    void SetYanastir(TYanastir yanastir);
    QColor KutuRengi() const { return fKutuRengi; }
    void SetKutuRengi(const QColor &renk);
    QColor ZeminRengi() const { return fZeminRengi; }
    void SetZeminRengi(const QColor &renk);
    // An invalid colour (the "none" colour) draws neither dots nor comma.
    QColor NoktaRengi() const { return fNoktaRengi; }
    void SetNoktaRengi(const QColor &renk);
    QColor AktifZeminRengi = Qt::white;
    QColor AktifMetinRengi = Qt::black;
    bool SifirGoster() const { return fSifirGoster; }
    void SetSifirGoster(bool goster);
    bool Ikaz() const { return fIkaz; }
    void SetIkaz(bool ikaz);
    QColor IkazZeminRengi = QColor(255, 0, 0);
    QColor IkazMetinRengi = Qt::white;
    bool Cerceveli = false; // the editor's border: none or single
    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool tabStop);

    // The editor while it is open (null before the first entry).
    QLineEdit *Editor() const;
    bool IkazEvresi() const { return fIkazEvresi; }
    // One tick of the warning timer: flips the phase and repaints.
    void IkazZamanlayiciTik();

Q_SIGNALS:
    // The editor was left and its value taken back.
    void OnExit();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    bool DegerYaz(const QVariant &deger);
    void EditoruAc();
    void EditordenCikildi();

    QString fMetin;
    int fKarakterSayisi = 0;
    int fOndalik = 0;
    int fAralik = 0;
    TYanastir fYanastir = ynSol;
    QColor fKutuRengi = Qt::white;
    QColor fZeminRengi = QColor(192, 192, 192);
    QColor fNoktaRengi = Qt::black;
    bool fSifirGoster = false;
    bool fIkaz = false;
    bool fTabStop = false;
    bool fIkazEvresi = false;
    QTimer *fIkazZamanlayici = nullptr;
    class TOptikEditor *fEditor = nullptr;
};
