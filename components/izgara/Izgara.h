#pragma once

#include "components/izgara/IzgaraModeli.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/MetinCizici.h"
#include "components/kontroller/ResimListesi.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <QPixmap>
#include <QPointer>

class QTimer;
class TAyar;
class TMenuDugme;

// The settings of the calendar mode.
struct TXTakvim
{
    TXTakvim();
    QDate Tarih;
    bool Hafta = true;
    bool Dugmeler = true;
    TIzgaraYaziTipi Font_Baslik, Font_GunIsimleri, Font_Hafta;
    TRenk Renk_Baslik = 0xC08000;
    TRenk Renk_Cizgi = 0xC0C0C0;
    TRenk Renk_Cumartesi = 0xFFFFFF, Renk_CumartesiFont = 0x000000;
    TRenk Renk_Pazar = 0xF4F4FF, Renk_PazarFont = 0x0000FF;
    TRenk Renk_Hafta = 0xF8F8F8;
    TRenk Renk_DigerGunler = 0xC0C0C0;
    TRenk Renk_GunIsimleri = 0xFFFFFF;
    int BaslikYuksekligi = 22;
};

enum TIzgaraHucreDurumu : quint8 { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

// The editable string grid of the declaration forms and worksheets, drawn and edited over its model; cells are
// edited in a smart field laid over them.
class TVelnaXGrid : public QAbstractScrollArea, public TVelnaXGridModeli, public TAkilliAlanIzgarasi
{
    Q_OBJECT
public:
    explicit TVelnaXGrid(QWidget *parent = nullptr);
    ~TVelnaXGrid() override;

    // ---- Drawing ----
    // Draws the visible cells as the grid shows them.
    void Boya(QPainter &p);
    QRect CellRect(int sutun, int satir) const;
    // The cell under a point of the viewport; false outside the cells.
    bool MouseToCell(const QPoint &nokta, int &sutun, int &satir) const;
    TRenk SecimRengi() const { return fSecimRengi; }
    void setSecimRengi(TRenk renk);
    TRenk SecimMetinRengi = 0;
    TRenk SecimCerceveRengi = 0;
    // End colour of the pulsing cursor; unset until SecimRengi derives it.
    qint64 SecimRengiAktif = -1;
    bool AktifImlec = false;
    bool SecimiGizle() const { return fSecimiGizle; }
    void setSecimiGizle(bool deger);
    bool DefaultCellDraw = false;
    void setXGridOzellikleri(TVelnaXGridOzellikleri deger) override;
    // The pictures cells name by ResimIndex; a list that is destroyed is dropped.
    TResimListesi *ResimListesi() const { return fResimListesi; }
    void setResimListesi(TResimListesi *liste);
    // A TAyarBileseni also gives the header colour and font and the working year and month of the editor.
    void setAyar(TAyar *ayar);
    TAyar *Ayar() const { return fAyar; }
    // The text painter every cell text goes through: the library's MetniAlanaYaz unless replaced.
    std::function<QSize(QPainter &, const QString &, const QRect &, const TYaziAyari &)> MetinCizici;
    // One step of the pulsing cursor (the timer's tick).
    void ImlecAdimi();
    // Redraws the row's cells but the current one, even while a bulk change suppresses drawing.
    void Tazele_Satir(int satirNo);
    // The drawing Tazele_Satir asks for, into any painter.
    void SatiriBoya(QPainter &p, int satirNo);
    // The column whose right border lies under the point in the fixed rows (the sizing border), else -1.
    int SutunKenari(const QPoint &nokta) const;

    // ---- Editing and navigation ----
    void Hareket(THareketTipi tip);
    // Asked before every change of the current cell; the target may be redirected.
    virtual bool SelectCell(int &sutun, int &satir);
    // Moves the current cell through SelectCell; false when refused.
    bool HucreyeGit(int sutun, int satir);
    void EditorGoster(const QString &gonderen, int sutun, int satir);
    void EditorPozisyon(int sutun, int satir, bool zeminDoldur);
    void EditorGizle() override;
    void EditorSifirla();
    void DuzenlemeyeBasla();
    TAkilliAlan *Editor() const { return fEditor; }
    void EditorMetni(const QString &metin);
    bool EditorGorunur = false;
    void IzgaraAyalrariniYap();

    // ---- Row drag ----
    // A press in column 0 with xoSatirSec selects whole rows; dragging extends them, past the top or bottom the
    // grid scrolls one row per step of the scroll timer.
    bool SatirSurukleniyor() const { return _IlkSatir >= 0; }
    // 0 none, 1 up, 2 down.
    int KaydirmaYonu() const { return fKaydirmaYonu; }
    bool KaydirmaZamanlayicisiCalisiyor() const;
    // One step of the scroll timer.
    void KaydirmaAdimi();

    // ---- Copy in ----
    // Emptied, then the matrix's sizes and every value as text.
    void Assign(const TMatris &kaynak);
    // A plain grid model's texts; another windowed grid is refused (grid to grid goes through Al).
    void Assign(const TVelnaXGridModeli &kaynak);
    using TVelnaXGridModeli::Al;
    // Takes over the other grid's place, configuration and event handlers, not its texts and formats.
    void Aktar(const TVelnaXGrid &kaynak);
    // Frees the formats, empties the grid and lets it go.
    void HafizadanAt();

    // The smart field's side.
    QString AktifHucreMetni() const override;
    void AktifHucreyeYaz(const QString &metin) override;
    bool EditorKeyDown(QKeyEvent *olay) override;
    void EditorDugmesineBas() override;
    QString IzgaraKodu() const override { return GridKodu(); }
    int Tag() const override { return fTag; }
    void setTag(int tag) { fTag = tag; }

    // ---- Calendar mode ----
    // itTakvim turns on FixedYok and the row control and builds the calendar.
    void setIzgaraTipi(TIzgaraTipi tip);
    bool TakvimGoster() const { return fTakvimGoster; }
    void setTakvimGoster(bool deger);
    TXTakvim Takvim;
    // Builds the month of Takvim.Tarih: title, weekday names, week numbers, six weeks from Monday.
    void TakvimHazirla();
    void OncekiAy();
    void SonrakiAy();
    // The month buttons, made on the first calendar that shows them.
    TMenuDugme *TakvimDugmeSol() const { return fTakvimDugmeSol; }
    TMenuDugme *TakvimDugmeSag() const { return fTakvimDugmeSag; }

    // ---- Clipboard ----
    // The block travels through a layout file in a folder of this user alone; the clipboard carries our own
    // MIME type naming the grid code.
    static QString PanoMimeTuru();
    // The folder of the block files (mode 0700, created when missing); empty when it cannot be made safe.
    static QString PanoKlasoru();
    QString PanoDosyasi(bool satirlar) const;
    void Kopyala();
    void Kes();
    void Yapistir();
    TYapistirmaTuru YapistirmaTuru() const;
    TYapistirmaTuru KopyalamaTuru() const;

    // ---- Events ----
    using TVelnaXGridEvent = std::function<void(TVelnaXGrid *, int, int)>;
    std::function<void(TVelnaXGrid *, int, int, TIzgaraYaziTipi &, TRenk &)> OnAlanRengi;
    std::function<void(TVelnaXGrid *, int, int, TAkilliAlan *&)> OnEditorSec;
    std::function<void(TVelnaXGrid *, int, int, QObject *)> OnSecildi;
    std::function<void(TVelnaXGrid *, int, int, int &, int &, bool &)> OnAlanDegisti;
    std::function<void(TVelnaXGrid *, int, int, const QString &, const QString &)> OnIcerikDegisti;
    std::function<void(TVelnaXGrid *, int, int, bool &)> OnSelectCell;
    std::function<void(TVelnaXGrid *, QPainter &, int, int, const QRect &, int)> OnDrawCell;
    TVelnaXGridEvent OnAlanaGirdi, OnAlandanCikti, OnEditorAktif, OnEditorDugmesiBasildi;
    std::function<void(TVelnaXGrid *)> OnSutunBoyutlandirildi, OnIzgaraAyarlari;

protected:
    void Yenile() override;
    bool EditorGosteriliyor() const override;
    void EditorGeciciGizle() override;
    void EditorGeriGoster() override;
    void OtomatikKayitHatasi(const QString &mesaj) override;

    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseDoubleClickEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;

private:
    void DrawCell(QPainter &p, int sutun, int satir, QRect rect, int durum);
    void AlanDoldur(QPainter &p, int durum, int sutun, int satir, QRect rect);
    void HucreBoya(QPainter &p, int sutun, int satir, QRect rect, int durum);
    void CerceveCiz(QPainter &p, int sutun, int satir, QRect &rect, int durum);
    void SecimCercevesiCiz(QPainter &p);
    bool Kullanilir(int sutun, int satir, bool dikey) const;
    void Gir(int sutun, int satir);
    void Cik(int sutun, int satir);
    void GorunurYap(int sutun, int satir);
    void KaydirmaCubuklariniAyarla();
    int SonGorunurSatir() const;
    void Tikla();

    TAkilliAlan *fEditor = nullptr;
    QPointer<TResimListesi> fResimListesi;
    QPointer<TAyar> fAyar;
    QTimer *fImlecZamanlayici = nullptr;
    QTimer *fKaydirmaZamanlayici = nullptr;
    int fKaydirmaYonu = 0;
    int _IlkSatir = -1;
    int MouseY = 0;
    QPoint fMouse;
    int fTazelenenSatir = -1;
    TMenuDugme *fTakvimDugmeSol = nullptr;
    TMenuDugme *fTakvimDugmeSag = nullptr;
    void TakvimDugmeleriniKur();
    void TakvimDugmeleriniYerlestir();
    bool GrubuAtla(bool asagi);
    TRenk fSecimRengi = 0;
    TRenk fSecimRengiBaslangic = 0;
    int fSecimRengiDegeri = 0;
    bool fSecimRengiYonu = false;
    bool fSecimiGizle = false;
    bool fSecimGizle = false;
    bool notSelectControl = false;
    int fSonYon = 0;
    int fAktifCellCol = -1, fAktifCellRow = -1;
    QString fCellGirisMetni;
    int fAktifAlanCol = 0, fAktifAlanRow = 0;
    QString fKontrolMetini;
    int SonDrawRow = -1, SonDrawYukseklik = 0;
    int fTag = 0;
    bool fGeciciGizli = false;
    bool fEditorGecisi = false;
    void AyDegistir(int fark);
    bool fTakvimGoster = false;
    bool fTakvimHazir = false;
    TGridRect fKesim{-1, -1, -1, -1};
    bool fKesildi = false;
};
