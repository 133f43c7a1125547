#pragma once

// The document folder browser "BELGELERİM": the office's shared or personal documents folder as a folder tree and
// a file list, a search by name below the current folder, found files opened (a PDF in the program's viewer) and the
// office programs started for a new document.

#include "framework/PelorinForm.h"

#include <QString>

#include <memory>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TDosyaAra;
class TVelnaForm;

class TBelgelerim : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSonucSutunu { ssDosyaAdi, ssBoyut, ssDosyaTuru, ssDegistirmeTarihi, ssKonum };

    explicit TBelgelerim(QWidget *parent = nullptr);
    ~TBelgelerim() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aCalismaKlasoru = nullptr;
    QComboBox *aGorunum = nullptr;
    QPushButton *btnWord = nullptr, *btnExcel = nullptr, *btnPowerPoint = nullptr, *btnAccess = nullptr;
    QLineEdit *edAra = nullptr;
    QPushButton *btnBaslat = nullptr, *btnIptal = nullptr;
    QTabWidget *sayfalar = nullptr;
    QTreeView *KlasorAgaci = nullptr;
    QListView *DosyaListesi = nullptr;
    QFileSystemModel *mdKlasorler = nullptr;
    QFileSystemModel *mdDosyalar = nullptr;
    QTreeWidget *lvSonuclar = nullptr;

    // The folder of the working-folder choice: 0 the shared, 1 the personal documents folder (the settings; the
    // user's documents folder when a setting is empty).
    QString SeciliCalismaKlasoru() const;
    // Shows that folder in the tree unless it shows it already: an unchanged setting leaves the tree, its
    // expansion and its selection as they are.
    void CalismaKlasoruUygula();
    QString KokKlasor() const { return fKok; }
    // The folder the file list shows.
    QString GecerliKlasor() const;
    void KlasorSec(const QString &Klasor);
    // 0 large icons, 1 small icons, 2 list, 3 details.
    void GorunumUygula(int Gorunum);
    // The search of the text box below the current folder; nothing for a blank text.
    void Ara();
    void AramayiDurdur();
    // "Aç" and "Klasöre Git" of the focused result row.
    void SonucuAc();
    void KlasoreGit();
    // A new-document button's program (0 Word, 1 Excel, 2 PowerPoint, 3 Access): the command of the setting, or
    // its LibreOffice default, started in the current folder; false with the message shown when it did not start.
    bool YeniBelge(int Tur);
    static QString YeniBelgeKomutu(int Tur);

private:
    void sonucEkle(const QString &Klasor, const QString &DosyaAdi, qint64 Boyut, const QDateTime &Tarih);

    QString fKok;
    std::unique_ptr<TDosyaAra> fArama;
};

void BelgelerimSinifiniKaydet();
// The general settings have closed: an open folder browser applies its working folder again.
void BelgelerimKlasorunuYenile();
