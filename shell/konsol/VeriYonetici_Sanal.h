#pragma once

#include "shell/konsol/VeriYoneticiIslemleri.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QToolButton;
class TTransaction;
class TVeriKumesi;
class TVeritabani;
class TVelnaForm;
class VOZTablo;
class VOZTabloModeli;

namespace Ui {
class VeriYonetici_Sanal;
}

// SQL colouring of the console's editor: comments grey, functions purple, keywords black and bold, numbers green,
// strings blue, symbols red and bold, table names teal, parameters red.
class TSQLRenklendirme : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit TSQLRenklendirme(QTextDocument *belge);
    void TabloAdlariniTemizle();
    void TabloAdiEkle(const QString &ad);
    // Applies the table names added since the last call.
    void Yenile() { rehighlight(); }

protected:
    void highlightBlock(const QString &metin) override;

private:
    QSet<QString> fAnahtarKelimeler, fFonksiyonlar, fTablolar;
    QTextCharFormat fYorum, fFonksiyon, fAnahtar, fSayi, fMetin, fSembol, fTablo, fDegisken;
};

// The database console: an expert screen over the program's main connection. Its result runs on transactions of
// its own, so that nothing done here (an error, a rollback) touches the pending work of other screens.
class TVeriYonetici_Sanal : public QWidget
{
    Q_OBJECT
public:
    explicit TVeriYonetici_Sanal(QWidget *parent = nullptr);
    ~TVeriYonetici_Sanal() override;

    TVelnaForm *VelnaForm1 = nullptr;

    // ---- Controls ----
    QTabWidget *sayfalar = nullptr;
    QWidget *sayfaSorgu = nullptr, *sayfaVeri = nullptr;
    QPlainTextEdit *aSorgu = nullptr;
    TSQLRenklendirme *SynRenklendirme = nullptr;
    QCompleter *SynTamamlama = nullptr;
    QStandardItemModel *TamamlamaModeli = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QTableWidget *vParametre = nullptr;
    QGroupBox *lgMesaj = nullptr;
    QPlainTextEdit *aHataMesaji = nullptr;
    QGroupBox *lyBul = nullptr;
    QLineEdit *aAranan = nullptr, *aDegistir = nullptr;
    QPushButton *bBul = nullptr, *bDegistir = nullptr;
    QCheckBox *aSecimIcinde = nullptr, *aBirebir = nullptr, *aBastanBasla = nullptr, *aGeriye = nullptr;
    QToolButton *btnKaydet = nullptr, *btnSorguYeni = nullptr, *btnAc = nullptr, *btnFarkliKaydet = nullptr;
    QPushButton *btnSorguCalistir = nullptr;
    QLabel *lblKursorPozisyonu = nullptr, *lblSorguDurumu = nullptr, *lblKayitSayaci = nullptr;
    QCheckBox *aReadOnly = nullptr;
    QCheckBox *aHizliMod = nullptr, *aTumAlanlariGoster = nullptr, *aFetchAll = nullptr, *aBestFit = nullptr;
    QTableView *grListe = nullptr;
    QLineEdit *grListeFiltre = nullptr;
    // the navigator's buttons that add a row before the focused one and delete the selected rows
    QToolButton *btnKayitEkle = nullptr, *btnKayitSil = nullptr;
    QTabWidget *dxOzelPanel = nullptr;
    QAction *actBul = nullptr;
    QLineEdit *grTablolarArama = nullptr;
    QTableWidget *grTablolar = nullptr;
    QCheckBox *aSistemTablolari = nullptr;
    QPushButton *cxButton3 = nullptr, *cxButton5 = nullptr, *cxButton4 = nullptr, *cxButton1 = nullptr,
                *btnVersiyonKucult = nullptr;
    QTableWidget *grSQL = nullptr;

    // ---- State ----
    QString SorguDosyasiAdi;
    QString PreparedSQL;
    QString SorguIcinSecilenTablo;
    QStringList TabloIsimleri;
    QString FirmaKodu;
    qint32 FirmaYil = 0;
    qint32 FirmaDonem = 0;
    QString FirmaSubeKodu;

    // The result data set and the grid's model of it.
    VOZTablo *dsData = nullptr;
    VOZTabloModeli *soData = nullptr;
    QSortFilterProxyModel *soFiltre = nullptr;

    // The console's own transactions on the main connection: the read-only one serves "ReadOnly", the other
    // holds the result's edits until they are committed or rolled back here.
    TTransaction *OkumaTransaction();
    TTransaction *YazmaTransaction();

    // Copies the working firm, year, month and branch of the process-wide Firma.
    void FirmaBilgileriniAl();

    // ---- Methods ----
    void TablolariYukle();
    void TamamlamaListesiniDoldur();
    void AlanlariListele(const QString &tablo);
    QString NoktadanOncekiKelime() const;
    void TabloSorgusuOlustur();
    void ParametreleriGuncelle();
    QList<TParametreSatiri> ParametreSatirlari() const;
    void SorguyuKaydet();
    void SorguyuYukle();
    bool SorguCalistir(const QString &metin);
    void HataKonumunuIsaretle(const QString &mesaj);
    QString PlaniAl();
    void DuzenlemeSQLleriniOlustur();

    // Tests: answers the console's file dialogs (an empty answer is a cancelled dialog).
    struct TDosyaDiyalogu
    {
        QString Baslik;
        QString Filtre;
        QString VarsayilanUzanti;
        QString OnerilenAd;
        bool Kaydet = false;
        // a chosen file that does not exist yet is created only after a yes
        bool OlusturmaSor = false;
    };
    using TDosyaSecici = std::function<QString(const TDosyaDiyalogu &)>;
    static void DosyaSeciciAta(TDosyaSecici secici);

public Q_SLOTS:
    void grTablolarCellDblClick();
    void grSQLCellDblClick();
    void aSistemTablolariPropertiesEditValueChanged();
    void actBulExecute();
    void cxButton3Click();
    void cxButton5Click();
    void cxButton4Click();
    void cxButton1Click();
    void btnVersiyonKucultClick();
    void btnKaydetClick();
    void btnFarkliKaydetClick();
    void btnAcClick();
    void btnSorguYeniClick();
    void btnSorguCalistirClick();
    void Bul1Click();
    void BulDeitir1Click();
    void bBulClick();
    void bDegistirClick();
    void PlanGster1Click();
    void pStringListClick();
    void XMLDosyaAktar(int duzen);
    void icariiinhesapplanaktar1Click();
    void aSorguChange();
    void aSorguStatusChange();
    void SynTamamlamaExecute();
    // Rows of the result, on the result's transaction like the cell edits: a new row before the focused one
    // (written when a cell of it is typed), and the delete of the selected rows (all of them or none).
    void KayitEkle();
    void KayitSil();

protected:
    void showEvent(QShowEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    TVeritabani *baglanti() const;
    void transactionlariHazirla();
    QString dosyaSec(const TDosyaDiyalogu &d);
    void mesajGoster(const QStringList &satirlar);
    void hataGoster(const QString &mesaj);
    void sonucuKapat();
    void sonucuYenidenAc();
    void kayitSayaciniGuncelle();
    void secimRenkleriniSifirla();
    void tamamla(const QString &metin);
    QString imlecKelimesi() const;
    void tabloAramasi(const QString &metin);
    bool duzenlemeyiKaydet();
    bool sonucDuzenlenebilir() const;
    void duzenlemeDugmeleriniGuncelle();
    void yeniKaydiBirak(int kaynakSatir);
    void sutunMenusu(const QPoint &konum);
    std::unique_ptr<TVeriKumesi> tekYonluSonuc();

    std::unique_ptr<Ui::VeriYonetici_Sanal> ui;
    std::unique_ptr<TTransaction> fOkuma, fYazma;
    QTimer *fTamamlamaZamanlayici = nullptr;
    bool fParametreGuncelleniyor = false;
    bool fSecimKirmizi = false;
    int fSonSatir = 1, fSonSutun = 1;
};

// ---- Unit procedures ----

// Registers the console class with the screen registry (the shell calls it at start-up).
void VeriYoneticiSinifiniKaydet();
// The one console of the run, created on first use.
TVeriYonetici_Sanal *VeriYoneticiFormunuAl();
// Opens the console for an administrator: stores the firm handler as the controller's firm notice, runs it once,
// and opens the screen through the navigator when there is one. For anyone else it says why and opens nothing;
// the answer is whether the console was opened.
bool VeriYoneticisiniAc(std::function<void()> firmaDegisti = {});
