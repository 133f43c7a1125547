#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabBar;
class QTableView;
namespace Rapor {
class TModelVeriSeti;
}

// "PERSONEL LİSTESİ": the persons of the working firm's branch in the working year, in five tabs by their state in
// the working period. The chosen row becomes the working person; the list also walks to the previous and next
// person of its last filling, and prints itself.
class TPersonelListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    enum TSutun { sPersonelID, sSicilNo, sAdiSoyadi, sGiris, sCikis, sBolum, sGorev, sCinsiyet, sTcKimlik, sSayi };
    explicit TPersonelListesi_Sanal(QWidget *parent = nullptr);
    ~TPersonelListesi_Sanal() override;

    QTabBar *sekmeler = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblToplam = nullptr;
    QPushButton *mdTamam = nullptr, *mdYazdir = nullptr, *mdIptal = nullptr;

    // The chosen row; PersonelID -1 while none.
    double PersonelID = -1;
    QString SicilNo, AdiSoyadi, Cinsiyet, Bolum, Gorev;
    QDate GirisTarihi, CikisTarihi;
    // -1 chosen, 3 print, 0 cancel.
    int Tag = 0;

    // Clears the result, fills the list and shows it modally; prints after "Yazdır". Returns the tag.
    int Execute();
    // Refills for the working firm, branch, year and period; keepFocus focuses the same person again.
    void ListeyiDoldur(bool odakKorunsun);
    // False on an empty list; else the previous (next) row, wrapping, confirmed without a window opening.
    bool OncekiPersoneleGec();
    bool SonrakiPersoneleGec();
    void mdTamamBasildi();
    void mdYazdirBasildi();
    void mdIptalBasildi();
    void Yazdir();

    static TPersonelListesi_Sanal *Ornek();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool gec(int adim);
    void sekmeBasliklari();
    // The rows the print lays out.
    Rapor::TModelVeriSeti *fRaporVerisi = nullptr;
};

// Without a working person, asks the main window's "Personel Seç" (while it is enabled); true once a person is the
// working one. The screens that work on one person call this before they give up with their own message.
bool CalisilacakPersoneliSec();

