#pragma once

#include "framework/PelorinForm.h"
#include "office/isler/Makaleler.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TDosyaYonetimi;
class TVelnaForm;

namespace Ui {
class TMakaleIcerigi;
class TMakale_Bul;
class TMakaleler;
} // namespace Ui

// The reader of the articles: the logged-in user, his groups, and the users-and-rights right.
TBilgiBankasi MakaleMotoru();

// The article tree "Makaleler".
class TMakaleler : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMakaleler(QWidget *parent = nullptr);
    ~TMakaleler() override;
    TVelnaForm *VelnaForm1 = nullptr;
    QTreeWidget *trMakaleler = nullptr;
    void Hazirla();
    void MakaleEkle(bool alt);
    void MakaleDuzenle();
    void YenidenAdlandir();
    void Sil();
    void Bul();
    qint32 SeciliID() const;

private:
    void sec(qint32 id);
    Ui::TMakaleler *ui;
};

// The article editor: the document, its title, tags and group, the permissions and the attachments.
class TMakaleIcerigi : public QDialog
{
    Q_OBJECT
public:
    explicit TMakaleIcerigi(QWidget *parent = nullptr);
    ~TMakaleIcerigi() override;
    // Loads the article and shows the editor modally; true when it was saved.
    static bool Ac(qint32 MakaleID);
    // Loads without showing; an RTF that cannot be read opens the plain text read-only, "Tamam" off.
    bool Yukle(qint32 id);
    bool Kaydet();
    bool SaltOkunur() const { return fSaltOkunur; }
    QTabWidget *Sayfalar = nullptr;
    QTextEdit *edBelge = nullptr;
    QLineEdit *edBaslik = nullptr, *edEtiketler = nullptr;
    QComboBox *cmbGrup = nullptr;
    QLabel *lblGunluk = nullptr, *lblUyari = nullptr;
    QPushButton *btnTamam = nullptr;
    // The page "Ekler" and its attachment panel (kind 5000, the article's MAKALE_GUID), written with the article.
    QWidget *pnlEkler = nullptr;
    TDosyaYonetimi *Ekler = nullptr;
    QWidget *pnlIzinler = nullptr;

private:
    Ui::TMakaleIcerigi *ui;
    TMakale fMakale;
    bool fSaltOkunur = false;
};

// The search dialog "Makale Bul".
class TMakale_Bul : public QDialog
{
    Q_OBJECT
public:
    explicit TMakale_Bul(QWidget *parent = nullptr);
    ~TMakale_Bul() override;
    static void Execute(const QString &Aranan, const QString &AranacakGrup);
    void Ara();
    void Sec();
    QLineEdit *edAranan = nullptr;
    QComboBox *cmbGrup = nullptr;
    QTableWidget *grdSonuclar = nullptr;

private:
    Ui::TMakale_Bul *ui;
};

void MakaleEkranlariniKaydet();
