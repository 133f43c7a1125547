#pragma once

#include "components/kontroller/AkilliAlan.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QFontMetrics;
class TAyar;

enum TMenuDugmeStili : quint8 { md_BuyukDugme, md_KucukDugme, md_BuyukResimDugme, md_KucukResimDugme };
enum TDugmeIslem : quint8 { isBasildi, isBirakildi, isUzerinde, isDisarida };

// The caption without its "&" marks, and the 1-based place of the accelerator in it (0 when none).
struct TTemizMetin
{
    int No = 0;
    QString Metin;
};

// Every "&" goes; a character after one becomes the accelerator, the last such one winning.
TTemizMetin MetniTemizle(const QString &Metin);

// One line of a wrapped caption, with where it starts in the cleaned caption.
struct TDugmeSatiri
{
    QString Metin;
    QList<int> SozcukBaslari; // index in the cleaned caption of each word's first character
};
// The caption split at blanks and carriage returns into words, joined by one blank while a line stays within the
// width.
QList<TDugmeSatiri> MenuDugmeSatirlari(const QString &TemizMetin, const QFontMetrics &Olcu, int Genislik);

// The caption colour of a disabled button: each component plus 64 (at most 255), grey when that is the face.
QColor PasifYaziRengi(const QColor &Renk);
// Bevel of width n in colour C: bottom and right edges lightening, top and left darkening, by max(r,g,b)/(2n).
void BevelCiz(QPainter &Tuval, const QRect &Alan, int Genislik, const QColor &Renk);

// The program's drawn push button: a picture of a list or a built-in glyph, a caption with its accelerator, hover
// and pressed states and three clicks (plain, Ctrl or another mouse button, released outside).
class TMenuDugme : public QWidget
{
    Q_OBJECT
public:
    explicit TMenuDugme(QWidget *parent = nullptr);

    QString Metin() const { return fMetin; }
    void SetMetin(const QString &Deger);
    bool ResimCercevesi() const { return fResimCercevesi; }
    void SetResimCercevesi(bool Deger);
    // The image list: pictures of one size; an empty list is none.
    QList<QPixmap> ResimListesi() const { return fResimListesi; }
    void SetResimListesi(const QList<QPixmap> &Deger);
    int Resim1Normal() const { return fResim[0]; }
    void SetResim1Normal(int Deger) { ResimAta(0, Deger); }
    int Resim2Aktif() const { return fResim[1]; }
    void SetResim2Aktif(int Deger) { ResimAta(1, Deger); }
    int Resim3Basili() const { return fResim[2]; }
    void SetResim3Basili(int Deger) { ResimAta(2, Deger); }
    int Resim4Kullanilmayan() const { return fResim[3]; }
    void SetResim4Kullanilmayan(int Deger) { ResimAta(3, Deger); }
    TMenuDugmeStili Stil() const { return fStil; }
    void SetStil(TMenuDugmeStili Deger);
    int Cerceve() const { return fCerceve; }
    void SetCerceve(int Deger);
    QFont YaziTipi() const { return fYaziTipi; }
    void SetYaziTipi(const QFont &Deger);
    QColor Renk() const { return fRenk; }
    void SetRenk(const QColor &Deger);
    TDugmeResmi OtomatikDugmeResmi() const { return fOtomatikDugmeResmi; }
    // A glyph drops the image list and the picture indexes.
    void SetOtomatikDugmeResmi(TDugmeResmi Deger);
    // The key command (a key code of the dialog keys) that presses the button; 0 none.
    quint8 Tus() const { return fTus; }
    void SetTus(quint8 Deger);
    // The settings component: a settings component of the drawn controls gives the face colour and the caption
    // font (with its colour) of its section buttons; any other one is only kept. Null keeps the present one.
    TAyar *Ayar() const;
    void SetAyar(TAyar *Deger);
    // The caption colour of an enabled button.
    QColor YaziRengi() const { return fYaziRengi; }

    std::function<void(TMenuDugme *)> OnBasildi;
    std::function<void(TMenuDugme *)> OnBasildiCtrl;
    std::function<void(TMenuDugme *)> OnDisaridaBasildi;
    std::function<void(TMenuDugme *, TDugmeIslem)> OnIslem;

    // 0 normal, 1 hovered, 2 pressed, 4 released outside.
    int Durum() const { return fDurum; }
    TTemizMetin TemizMetin() const { return fTemiz; }
    // The glyph resource drawn now ("TAKVIM_SAG02"), empty without a glyph.
    QString GlifAdi() const;
    // The key command of the dialog: presses a visible button whose Tus it is, enabled or not.
    bool TusKomutu(quint8 Tus);
    // A dialog character equal to the accelerator presses an enabled, visible button of an enabled owner.
    bool DialogKarakteri(QChar Karakter);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void changeEvent(QEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    struct TYerlesim;
    TYerlesim Yerlesim() const;
    void ResimAta(int Sira, int Deger);
    void Yenile();
    void BoyunuAyarla();
    void Bildir(TDugmeIslem Islem);
    int EtkinDurum() const;

    QString fMetin;
    TTemizMetin fTemiz;
    bool fResimCercevesi = false;
    QList<QPixmap> fResimListesi;
    int fResim[4] = {-1, -1, -1, -1};
    TMenuDugmeStili fStil = md_BuyukResimDugme;
    int fCerceve = 0;
    QFont fYaziTipi;
    QColor fRenk = QColor(192, 192, 192);
    TDugmeResmi fOtomatikDugmeResmi = dr_Yok;
    quint8 fTus = 0;
    QPointer<TAyar> fAyar;
    QColor fYaziRengi = QColor(Qt::black);
    int fDurum = 0;
    int fKisayol = 0;
};
