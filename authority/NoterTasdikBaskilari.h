#pragma once

#include "framework/PelorinForm.h"
#include "framework/YardimVideosu.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QTableWidget;
class TOzelIslem;
class TVelnaForm;
namespace Rapor {
class TListeVeriSeti;
}
namespace Ui {
class TNoterDefterTasdigiEski;
class TNoterFaturaTasdigi;
class TSayfaNumaralandir;
} // namespace Ui

// General settings: the addresses of the help videos (the notary screens share one, page numbering has its own,
// the certified documents and books lists a third).
inline constexpr const char *kNoterYardimVideosuAyari = "ayrNoterYardimVideosu";
inline constexpr const char *kSayfaNumaralandirmaYardimVideosuAyari = "ayrSayfaNumaralandirmaYardimVideosu";
inline constexpr const char *kOnayliKayitlarYardimVideosuAyari = "ayrOnayliKayitlarYardimVideosu";


// The closing text of a cover page, or the certification text for every other kind.
QString OnayMetni(const QString &OnayTipi, const QString &Sayfa);
// The page numbers printed from Baslangic to Bitis inclusive; none when Bitis is below Baslangic.
QList<int> SayfaNumaralari(int Baslangic, int Bitis);

// What the cover and document pages share: the notary list, chosen by its focused row, and the print.
class TNoterBaskiEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TNoterBaskiEkrani(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *oiYardimVideosu = nullptr;

    // The notary offices into the grid, the focus on the first.
    void NoterListesi();
    // The report variables of the chosen notary and the firm.
    QList<QPair<QString, QVariant>> OrtakDegiskenler() const;

protected:
    // Set by the descendant after its layout: the grid with the columns KAYIT NO ... LOGO.
    void gridiKur(QTableWidget *g);
    QString noterHucresi(int sutun) const;
    // A blank field refuses the print with its message and takes the focus.
    bool bosAlanUyarisi(const QString &metin, QWidget *alan) const;
    // "Yeni" and "Yazdır" to the page's own steps, then the notary list and the current firm.
    void islemleriBagla(std::function<void()> yeni, std::function<bool()> yazdirBasla,
                        std::function<void()> yazdir);
    // The page's report; its variables are asked for when the report fills.
    void sayfayiYazdir(const QString &raporDosyasi, const QString &raporAdi,
                       std::function<QList<QPair<QString, QVariant>>()> degiskenler);
    QTableWidget *fGrid = nullptr;
};

// "NOTER DEFTER TASDİĞİ": the certification cover page of one book of the current firm.
class TNoterDefterTasdigiEski : public TNoterBaskiEkrani
{
    Q_OBJECT
public:
    explicit TNoterDefterTasdigiEski(QWidget *parent = nullptr);
    ~TNoterDefterTasdigiEski() override;

    std::unique_ptr<Ui::TNoterDefterTasdigiEski> ui;

    void YeniGerceklestir();
    bool YazdirBasla();
    void YazdirGerceklestir();
    QList<QPair<QString, QVariant>> RaporDegiskenleri() const;
};

// "NOTER BELGE TASDİĞİ": the certification page of a series of commercial documents.
class TNoterFaturaTasdigi : public TNoterBaskiEkrani
{
    Q_OBJECT
public:
    explicit TNoterFaturaTasdigi(QWidget *parent = nullptr);
    ~TNoterFaturaTasdigi() override;

    std::unique_ptr<Ui::TNoterFaturaTasdigi> ui;

    void YeniGerceklestir();
    bool YazdirBasla();
    void YazdirGerceklestir();
    QList<QPair<QString, QVariant>> RaporDegiskenleri() const;
};

// "SAYFA NUMARALANDIRMA": page numbers for a range of pages.
class TSayfaNumaralandir : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSayfaNumaralandir(QWidget *parent = nullptr);
    ~TSayfaNumaralandir() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *oiYardimVideosu = nullptr;
    std::unique_ptr<Ui::TSayfaNumaralandir> ui;

    void YeniGerceklestir();
    void YazdirGerceklestir();

private:
    Rapor::TListeVeriSeti *fSayfalar = nullptr;
};

// Registers the cover, document and page-number screens with the navigator by name.
void NoterBaskiEkranlariniKaydet();
