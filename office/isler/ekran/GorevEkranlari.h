#pragma once

#include "framework/PelorinForm.h"
#include "office/isler/Gorevler.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class TDosyaYonetimi;
class TVelnaForm;

namespace Ui {
class TGorevEkleHizli;
class TGorevHareketiDetay;
class TGorevHareketleri;
class TGorevlerDetay;
class TGorevlerListesi;
class TGorevReferansDetay;
class TGorevReferansListesi;
} // namespace Ui

// The task list "Görevler": every task with its type, priority, responsible user, requester and state; the
// option editors filter the rows as their captions say.
class TGorevlerListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGorevlerListesi(QWidget *parent = nullptr);
    ~TGorevlerListesi() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grdGorevler = nullptr;
    QComboBox *cmbTur = nullptr, *cmbDurum = nullptr, *cmbOncelik = nullptr, *cmbBitis = nullptr;
    QCheckBox *chkBenimle = nullptr;
    QLabel *lblAdet = nullptr;
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    qint32 SeciliID() const;

private:
    void listeleriDoldur();
    Ui::TGorevlerListesi *ui;
    QList<TGorev> fGorevler;
};

// The movements of one task, embedded in the task form: "Ekle", "Düzenle", "Sil".
class TGorevHareketleri : public QWidget
{
    Q_OBJECT
public:
    explicit TGorevHareketleri(QWidget *parent = nullptr);
    ~TGorevHareketleri() override;
    void Ac(qint32 GorevID, int IslemTuru, const QString &HareketBasligi);
    void Doldur();
    QTableWidget *grdHareketler = nullptr;
    qint32 GorevID() const { return fGorevID; }
    void Ekle();
    void Duzenle();
    void Sil();

private:
    Ui::TGorevHareketleri *ui;
    qint32 fGorevID = 0;
    int fIslemTuru = 0;
    QString fBaslik;
    QList<TGorevHareketi> fHareketler;
};

// The entry form of one movement "Görev Hareketi".
class TGorevHareketiDetay : public QDialog
{
    Q_OBJECT
public:
    explicit TGorevHareketiDetay(QWidget *parent = nullptr);
    ~TGorevHareketiDetay() override;
    void Yukle(const TGorevHareketi &h, const QString &baslik);
    TGorevHareketi Al() const;
    QComboBox *cmbYetkili = nullptr, *cmbEylem = nullptr;
    QDateTimeEdit *edZaman = nullptr;
    QTextEdit *memAciklama = nullptr;
    QLabel *lblAciklama = nullptr;

private:
    Ui::TGorevHareketiDetay *ui;
    TGorevHareketi fHareket;
};

// The task form "Görev": its pages "Etkinlik", "Durum", "Ekler" and "Detaylar", and the movements below.
class TGorevlerDetay : public QDialog
{
    Q_OBJECT
public:
    explicit TGorevlerDetay(QWidget *parent = nullptr);
    ~TGorevlerDetay() override;
    // A new task (ID 0) or the stored one; false when it no longer exists.
    bool Ac(qint32 id);
    // Saves through the engine; false with the message shown (a task without a type writes nothing).
    bool Kaydet();
    const TGorev &Gorev() const { return fGorev; }

    QTabWidget *Sayfalar = nullptr;
    QComboBox *cmbTur = nullptr, *cmbKonu = nullptr, *cmbOncelik = nullptr, *cmbYetkili = nullptr,
              *cmbSure = nullptr, *cmbTakvim = nullptr, *cmbHatirlatma = nullptr, *cmbDurum = nullptr;
    QLineEdit *edTalepEden = nullptr;
    QTextEdit *memGorev = nullptr, *memDurumAciklamasi = nullptr;
    QDateTimeEdit *edPlanlanan = nullptr, *edBaslangic = nullptr, *edBitis = nullptr;
    QCheckBox *chkHatirlat = nullptr;
    QLabel *lblAciklama = nullptr, *lblID = nullptr, *lblOlusturan = nullptr, *lblOlusturmaZamani = nullptr;
    // The page "Ekler" and its attachment panel (kind 0, the task's GOREV_GUID), written with the task.
    QWidget *pnlEkler = nullptr;
    TDosyaYonetimi *Ekler = nullptr;
    TGorevHareketleri *Hareketler = nullptr;

private:
    void konulariDoldur();
    void turDegisti();
    Ui::TGorevlerDetay *ui;
    TGorev fGorev;
    QString fMakaleGrubu;
};

// The quick list of one firm's tasks and notes.
class TGorevEkleHizli : public QDialog
{
    Q_OBJECT
public:
    explicit TGorevEkleHizli(const QString &firmaKodu, QWidget *parent = nullptr);
    ~TGorevEkleHizli() override;
    // Shows the firm's list; false after it is closed (the callers reload their own lists).
    static bool Ac(const QString &FirmaKodu);
    void Doldur();
    QTabWidget *Sayfalar = nullptr;
    QTableWidget *grdBekleyenler = nullptr, *grdTamamlananlar = nullptr;
    QLineEdit *edKonu = nullptr;
    QDateTimeEdit *edVade = nullptr;
    void Ekle();
    void Sil();

private:
    void hucreDegisti(QTableWidget *g, int satir, int sutun);
    Ui::TGorevEkleHizli *ui;
    QString fFirmaKodu;
    bool fDolduruluyor = false;
};

// The three small lists of the tasks: types, actions, states, each with its entry form.
class TGorevReferansListesi : public TPelorinForm
{
    Q_OBJECT
public:
    TGorevReferansListesi(TGorevler::TListe liste, QWidget *parent);
    ~TGorevReferansListesi() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grdListe = nullptr;
    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();

private:
    bool duzenle(TGorevler::TOge o);
    Ui::TGorevReferansListesi *ui;
    TGorevler::TListe fListe;
    QList<TGorevler::TOge> fOgeler;
};

class TGorevTurleriListesi : public TGorevReferansListesi
{
    Q_OBJECT
public:
    explicit TGorevTurleriListesi(QWidget *parent = nullptr) : TGorevReferansListesi(TGorevler::glTurler, parent) {}
};
class TGorevIslemEylemleri : public TGorevReferansListesi
{
    Q_OBJECT
public:
    explicit TGorevIslemEylemleri(QWidget *parent = nullptr) : TGorevReferansListesi(TGorevler::glEylemler, parent)
    {
    }
};
class TGorevIslemDurumlari : public TGorevReferansListesi
{
    Q_OBJECT
public:
    explicit TGorevIslemDurumlari(QWidget *parent = nullptr) : TGorevReferansListesi(TGorevler::glDurumlar, parent)
    {
    }
};

// The entry form of one item of the small lists.
class TGorevReferansDetay : public QDialog
{
    Q_OBJECT
public:
    TGorevReferansDetay(TGorevler::TListe liste, QWidget *parent);
    ~TGorevReferansDetay() override;
    void Yukle(const TGorevler::TOge &o);
    TGorevler::TOge Al() const;
    QLineEdit *edAd = nullptr, *edVarsayilanKonu = nullptr;
    QComboBox *cmbMakaleGrubu = nullptr;
    QSpinBox *spnSimge = nullptr, *spnSira = nullptr;

private:
    Ui::TGorevReferansDetay *ui;
    TGorevler::TListe fListe;
    TGorevler::TOge fOge;
};
class TGorevTurleriDetay : public TGorevReferansDetay
{
    Q_OBJECT
public:
    explicit TGorevTurleriDetay(QWidget *parent = nullptr) : TGorevReferansDetay(TGorevler::glTurler, parent) {}
};
class TGorevIslemEylemleriDetay : public TGorevReferansDetay
{
    Q_OBJECT
public:
    explicit TGorevIslemEylemleriDetay(QWidget *parent = nullptr) : TGorevReferansDetay(TGorevler::glEylemler, parent)
    {
    }
};
class TGorevIslemDurumlariDetay : public TGorevReferansDetay
{
    Q_OBJECT
public:
    explicit TGorevIslemDurumlariDetay(QWidget *parent = nullptr) : TGorevReferansDetay(TGorevler::glDurumlar, parent)
    {
    }
};

void GorevEkranlariniKaydet();
