#pragma once

#include "common/Renk.h"
#include "components/kontroller/AkilliAlanYordamlari.h"
#include "components/kontroller/RenkTablosu.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class TAyar;
class QMenu;
class TXPControlButton;

enum TAlanTipi : quint8 {
    atMetin,
    atSayi,
    atPara,
    atTelefon,
    atVergiNo,
    atHesapKodu,
    atRakkam,
    atTarih,
    atSpin,
    atListe,
    atListeMetin,
    atRenk,
    atMetinSecim,
    atIsaret
};
enum TAkilliAlanBorderStyle : quint8 { bsNone, bsSingle, bsFrame };
enum TDugmeResmi : quint8 {
    dr_Yok,
    dr_ListeAsagiOk,
    dr_Tarih,
    dr_TakvimSol,
    dr_TakvimSag,
    dr_Secim,
    dr_Renk,
    dr_Spin_Yukari,
    dr_Spin_Asagi
};

struct TSpin
{
    int Min = 0;
    int Max = 0;
    double Artis = 1.0;
};

// What a grid that edits its cells through a smart field offers the field.
class TAkilliAlanIzgarasi
{
public:
    virtual ~TAkilliAlanIzgarasi() = default;
    virtual QString AktifHucreMetni() const = 0;
    virtual void AktifHucreyeYaz(const QString &metin) = 0;
    // True when the grid took the key (a move, Esc, Enter).
    virtual bool EditorKeyDown(QKeyEvent *olay) = 0;
    virtual void EditorGizle() = 0;
    virtual void EditorDugmesineBas() = 0;
    virtual QString IzgaraKodu() const = 0;
    virtual int Tag() const = 0;
};

// The input field of the paper-like worksheets: one control for free text, numbers and amounts, codes, dates,
// spin numbers, lists, colours and tick marks. Enter and Down move to the next field, Up to the previous one.
class TAkilliAlan : public QLineEdit
{
    Q_OBJECT
    // The typed value the declarations read and write instead of the text. No NOTIFY: moc takes no inherited
    // signal with parameters, and textChanged is the one that tells of a change.
    Q_PROPERTY(QVariant deger READ Deger WRITE setDeger USER true)
public:
    explicit TAkilliAlan(QWidget *parent = nullptr);

    TAlanTipi AlanTipi() const { return fAlanTipi; }
    void setAlanTipi(TAlanTipi deger);
    TKarakterTipi KarakterTipi() const { return fKarakterTipi; }
    void setKarakterTipi(TKarakterTipi deger);
    int Ondalik() const { return fOndalik; }
    void setOndalik(int deger);
    bool Sifir = false;
    bool Yildiz = false;
    bool GecisTuslari = true;
    bool AutoSelect = false;

    QString Text() const { return text(); }
    void setText(const QString &deger);
    double Extended() const;
    void setExtended(double deger);
    // An invalid date unless the field is a date field holding a possible date.
    QDate Date() const;
    void setDate(const QDate &deger);
    int ItemIndex() const;
    void setItemIndex(int deger);
    void Clear();

    // The value by the kind, read from the text exactly: atPara a Currency (more than four decimals rounded half
    // away from zero), atSayi its exact decimal text ("-1234.5"), atSpin a qlonglong without decimals, a Currency
    // with up to four and the decimal text with more, atTarih a QDate, atRenk the colour as qlonglong (-1
    // automatic), atIsaret true when ticked; the text kinds (and atListe) a QString. Invalid for an empty field,
    // an unreadable number, an amount beyond the money type and a date that is not one; "*" of a Yildiz field is
    // the text "*".
    QVariant Deger() const;
    // Takes those types, an integer for the number kinds and the canonical texts ("1234.50", "-0.5",
    // "2024-01-31", "true"), and shows the value in the field's own format; an invalid value empties the field.
    // A value the kind cannot hold (a double, an unreadable text, a fraction for a whole spin, an amount beyond
    // the money type, letters for digits) leaves the field as it was and is logged.
    void setDeger(const QVariant &deger);

    QStringList Liste;
    bool AlfabetikSira = false;
    bool OtomatikTamamlama = false;
    TSpin Spin;

    TRenk ZeminAktif = 0xFFFFFF;
    TRenk ZeminInAktif = 0xFFFFFF;
    TRenk MetinAktif = 0;
    TRenk MetinInAktif = 0;
    // The background of a field that refuses to be left with an unreadable number or an impossible date.
    TRenk HataZemini = 0xC8C8FF;
    TAkilliAlanBorderStyle BorderStyle() const { return fBorderStyle; }
    void setBorderStyle(TAkilliAlanBorderStyle deger);
    TRenk CerceveRengi = 0;
    bool XPStyle = false;
    int DugmeGenisligi() const { return fDugmeGenisligi; }
    void setDugmeGenisligi(int deger);
    TDugmeResmi DugmeResmi = dr_Yok;

    // -1 stands for automatic.
    qint64 Renk() const { return fRenk; }
    void setRenk(qint64 deger);
    // The palette the colour pop-up offers.
    TRenkTablosuTipi RenkTablosuTipi = rtt48;

    // The settings component last given; null keeps the present colours.
    TAyar *Ayar() const;
    void setAyar(TAyar *ayar);
    // The working month and years dates are completed from; unset means today's.
    std::optional<TTarihDonemi> TarihDonemi;
    int YuzYil = 0;
    int CalisilanAy = 0;

    TAkilliAlanIzgarasi *XGrid = nullptr;
    QPointer<QWidget> TabControl;

    bool GecerliTarih();
    bool TumuSecili() const;
    void Degismesin() { fDegismesin = true; }
    void Degissin() { fDegismesin = false; }
    void KeyDownYok() { fKeyDownYok = true; }

    void PopupAc();
    // The rebuilt context menu, owned by the caller.
    QMenu *KisayolMenusuHazirla();
    // The side buttons: the only (or spin-up) one and the spin-down one, drawn buttons owned by the field.
    TXPControlButton *MenuDugme() const { return fMenuDugme; }
    TXPControlButton *SpinDugme() const { return fSpinDugme; }
    bool Insert() const { return fInsert; }
    // The field stays because its number or date is not valid.
    bool HataVar() const { return fHata; }

    std::function<void(TAkilliAlan *)> OnChange;
    std::function<void(TAkilliAlan *)> OnSecimDegisti;
    std::function<void(TAkilliAlan *)> OnDugmeBasildi;
    std::function<void(TAkilliAlan *)> OnExit;

    // Today for the date rules; tests set a fixed day.
    static QDate (*Bugun)();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    bool focusNextPrevChild(bool sonraki) override;
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mouseDoubleClickEvent(QMouseEvent *olay) override;
    void contextMenuEvent(QContextMenuEvent *olay) override;

private:
    QString Bicimle(const QString &metin) const;
    bool DegerYaz(const QVariant &deger);
    void RenkleriUygula();
    void DugmeleriYerlestir();
    void DugmeBasildi(TXPControlButton *dugme);
    void PopupKapandi();
    void SpinAdim(double adim);
    // The checks of leaving: false when the field must keep the focus.
    bool AyrilmaDenetimi();
    void HataGoster(int secimBasi, int secimBoyu);
    bool KarakterIsle(QKeyEvent *olay);
    void Degisti(const QString &metin);
    QString IsaretMetni() const;
    bool YaziAlmaz() const;

    TAlanTipi fAlanTipi = atMetin;
    TKarakterTipi fKarakterTipi = ktNormal;
    TAkilliAlanBorderStyle fBorderStyle = bsSingle;
    int fOndalik = 0;
    int fDugmeGenisligi = 0;
    int fItemIndex = -1;
    qint64 fRenk = 0;
    bool fOndalikKontroluYap = false;
    bool fInsert = true;
    bool fKeyDownYok = false;
    bool fDegismesin = false;
    bool fFocused = false;
    bool fHata = false;
    bool fIcYazim = false;
    bool fAyriliyor = false;
    bool fTiklamaOdagi = false;
    QString fGirisMetni;
    qint64 fGirisRengi = 0;
    TXPControlButton *fMenuDugme = nullptr;
    TXPControlButton *fSpinDugme = nullptr;
    QPointer<TAyar> fAyar;
};
