#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QSortFilterProxyModel;
class QStandardItemModel;
namespace Ui {
class TFirmaListesi_Sanal;
}

// The firm picker: the firms (and, in the payroll list, their branches) of a working year the user may see,
// filtered by module and by a search text. Its focused row gives firm code, year and branch to the firm selection,
// and it steps its focus to the next or previous visible firm.
class TFirmaListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TFirmaListesi_Sanal(QWidget *parent = nullptr);
    ~TFirmaListesi_Sanal() override;

    // The module filter of the list (0: every firm); the main window sets it from the active module.
    quint8 ListeTipi = 0;
    // Keeps the module filter for one showing.
    bool ModulDegismesin = false;

    // Fills the year choice with the years on record (the working year selected), prepares the list and shows it
    // modally with the search text; true when the user took a firm. "Yazdır" prints the list and answers false;
    // "Yeni Firma" closes it, answers false and opens the new-firm screen.
    bool Execute(const QString &Aranan = QString());
    // The modal results of "Yazdır" and "Yeni Firma".
    static constexpr int YazdirSonucu = 2;
    static constexpr int YeniFirmaSonucu = 3;
    // Fills the list for a year without showing it.
    void Hazirla(int Yil);

    // The focused row; empty code without one.
    struct TSatir
    {
        QString FirmaKodu;
        int Yil = 0;
        QString SubeKodu, SubeTamAdi, ListeAdi;
    };
    TSatir OdakliSatir() const;
    // Focuses the row of that firm (and branch); false when it is not listed.
    bool FirmayaGit(const QString &FirmaKodu, const QString &SubeKodu = QString());
    // Moves the focus to the next (or previous) visible row; false at the end.
    bool SonrakiFirma(bool Sonraki = true);
    int SatirSayisi() const;

protected:
    // Enter in the search text or the list takes the focused firm at once.
    bool eventFilter(QObject *Nesne, QEvent *Olay) override;

private:
    void yillariDoldur(int Yil);
    void listeyiDoldur();
    void listeyiYazdir();
    // The selected row in the palette's highlight colours, focused or not.
    void seciliSatirRenkleriniAta();
    std::unique_ptr<Ui::TFirmaListesi_Sanal> ui;
    QStandardItemModel *fModel = nullptr;
    QSortFilterProxyModel *fSuzgec = nullptr;
    int fYil = 0;
};

// The one picker, created on first use; null until the login is confirmed, which the shell tells
// (FirmaEkranlariServisleri().FirmaListesiOturumKancasi).
TFirmaListesi_Sanal *FirmaListesiFormunuAl();

// Registers the firm list's screens (new firm, modules, new year) with the navigator by name.
void FirmaListesiSiniflariniKaydet();
