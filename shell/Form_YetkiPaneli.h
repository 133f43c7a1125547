#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class QTableWidget;
class TVelnaForm;
class TvxVeriBaglantisi;

// Per-item permissions on content (the articles of the knowledge base and the like), for single users or user
// groups, inherited down the content tree by the schema's procedures ICERIK_YETKI_GUNCELLE and ICERIK_YETKI_SIL.
// Each of the four permissions is 0 "İzin Ver", 1 "İzin Verme" or 2 "Devral".

struct TYetkiPaneliAsilTablo
{
    QString TabloAdi;
    QString AnahtarAlanAdi;
    QString UstAnahtarAlanAdi;
    QVariant AnahtarDegeri;
    // The content kind written to ICERIK_KODU: the only definition the panel itself reads.
    int IcerikTipi = 0;
};

struct TYetkiPaneliYetkiTablosu
{
    QString TabloAdi;
    QString AnahtarAlanAdi;
    QString KullaniciGrubuAlanAdi;
    QString KullaniciAlanAdi;
};

struct TYetkiPaneliTanimlari
{
    TYetkiPaneliAsilTablo AsilTablo;
    TYetkiPaneliYetkiTablosu YetkiTablosu;
};

// The caption of a permission value; empty for an unknown one.
QString IcerikYetkisiMetni(const QVariant &deger);

namespace Ui {
class TYetkiFrame_Detay_Sanal;
} // namespace Ui

// The detail dialog "YETKİ": one row of YON_ICERIK_YETKILERI. The user and the group exclude each other and are
// chosen only for a new permission; one item has at most one permission per user and per group.
class TYetkiFrame_Detay_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TYetkiFrame_Detay_Sanal(QWidget *parent = nullptr);
    ~TYetkiFrame_Detay_Sanal() override;

    TvxVeriBaglantisi *Veri = nullptr;
    TVelnaForm *VelnaForm = nullptr;
    int IcerikTipi = 0;
    int IcerikID = 0;
    Ui::TYetkiFrame_Detay_Sanal *ui() const { return fUi.get(); }

    void EkraniHazirla();
    bool Tamam();

private:
    void listeleriDoldur();
    bool kayitBasladi();

    std::unique_ptr<Ui::TYetkiFrame_Detay_Sanal> fUi;
};

// The panel a content screen places: the permissions of one content item in a grid, with "Ekle", "Düzenle"
// and "Sil".
class TYetkiPaneli : public QWidget
{
    Q_OBJECT
public:
    explicit TYetkiPaneli(QWidget *parent = nullptr);
    ~TYetkiPaneli() override;

    TYetkiPaneliTanimlari Tanimlar;
    QTableWidget *Grid() const { return fGrid; }
    int IcerikID() const { return fIcerikID; }

    // Shows the permissions of one content item; always true.
    bool Ac(int AsilTabloAnahtarID);
    void Ekle();
    void Duzenle();
    void Sil();

    enum TSutun {
        ysID,
        ysIcerikKodu,
        ysIcerikID,
        ysKullanici,
        ysKullaniciGrubu,
        ysYetki,
        ysErisim,
        ysDegistir,
        ysSil,
        ysYazdir,
        ysModified,
        ysSutunSayisi
    };

private:
    void gridiDoldur();
    // Opens the dialog on the key (null: a new permission); the saved row's ID, null when nothing was saved.
    QVariant dialogAc(const QVariant &anahtar);
    void yetkiGuncelle(const QVariant &id);
    bool eventFilter(QObject *nesne, QEvent *olay) override;

    QTableWidget *fGrid = nullptr;
    int fIcerikID = 0;
};
