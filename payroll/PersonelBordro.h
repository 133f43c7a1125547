#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroModeli.h"

#include <QDate>
#include <QString>

#include <functional>

namespace Bordro {

class TBordroParametreleri;

// The payroll engine: set the firm, year, branch, period window and selection, then Oku reads the year's periods,
// wage definitions, allowance rates, period parameters, the selected persons with their wage rows, and computes
// every payslip, the premium documents, premium totals and labour-force counts. The result stays until Clear or
// the next read. Database errors are not caught here.
class TPersonelBordro
{
public:
    // The firm, year and database of the working context; the rest as after creation.
    explicit TPersonelBordro(TCalismaBaglami baglam);
    TPersonelBordro(const TPersonelBordro &) = delete;
    TPersonelBordro &operator=(const TPersonelBordro &) = delete;

    QString FirmaKodu;
    qint32 Yil = 0;
    // "MERKEZ" is the head office and also takes rows with an empty branch.
    QString SubeKodu;
    bool TumunuOku = false;
    // Not 0: only that person and its wage rows.
    Reel PersonelID = 0;
    // Not 0: only wage rows of that item.
    Reel UcretID = 0;
    // -1 takes natures 0 to 3.
    qint32 BelgeMahiyeti = 0;
    QString PersonelBaslangic;
    QString PersonelBitis = QString(QChar(0xFFFF)) + QChar(0xFFFE) + QChar(0xFFFD);
    QString TCKimlik;
    bool TarihKontroluYapma = false;
    TPersonelAlanlari Alanlar = paTumu;
    bool AgiDestegiOlmadanHesapla = false;
    bool OncekiYil = false;

    // A date before the year's first day is stored as the null date (the whole window from 1 January).
    void SetBaslangicDonemi(const QDate &d);
    // A date after the year's last day is stored as the null date (the window to 31 December).
    void SetBitisDonemi(const QDate &d);
    QDate BaslangicDonemi() const { return fBaslangicDonemi; }
    QDate BitisDonemi() const { return fBitisDonemi; }

    // Results.
    Currency OcakAsgariUcretliNeti;
    Currency OcakAyiKendisiIcinAgiTutari;
    const TVergiIndirimiTanimlari &VergiIndirimiTanimlari() const { return fVergiIndirimi; }
    TDonemler Donem;
    TUcretTanimlari UcretTanimlari;

    // Where the read's messages go (caption, text): a screen shows them in its message box. May be empty.
    std::function<void(const QString &baslik, const QString &mesaj)> Bildir;
    // The dated figures; the shipped file when left empty.
    const TBordroParametreleri *Parametreler = nullptr;

    // False when a period with selected persons lacks a mandatory parameter ("EKSİK BİLGİ"); the period list is
    // then empty. terminalNo is only handed on to the previous year's engine.
    bool Oku(int terminalNo = -1, bool oncekiYiliOku = false, bool isgucuHesapla = false,
             bool girisCikisTarihleriniDikkateAlma = false);
    // The read alone, as Oku leaves it before the payslips: periods, definitions, rates, parameters, the selected
    // persons with their wage lines; false as Oku. For measuring the read apart from the computation.
    bool VerileriOku(bool girisCikisTarihleriniDikkateAlma = false);
    void Clear() { Donem.Clear(); }
    TDonemToplamlari Toplamlar(qint32 muhtasarTurKodu, const QString &subeKodu, const QDate &baslangic,
                               const QDate &bitis) const
    {
        return Donem.Toplamlar(muhtasarTurKodu, subeKodu, baslangic, bitis);
    }

    // Whole years from b to a, rounded up, on a calendar of 4380 units a year, 365 a month and 1 a day.
    static int YilFarki(const QDate &a, const QDate &b);

    // The net-to-gross search's bounds: it stops within this of the target or after that many computations.
    static constexpr int NettenBruteEnCokAdim = 70;
    // How many computations the last search of the read took (for the tests of its bounds).
    int SonAramaAdimi() const { return fSonAramaAdimi; }

private:
    bool oku(int terminalNo, bool oncekiYiliOku, bool isgucuHesapla, bool girisCikisTarihleriniDikkateAlma,
             bool hesapla);
    void personelleriOku(bool isgucuHesapla, bool girisCikisTarihleriniDikkateAlma);
    void nettenBruteHesapla(const THesapOrtami &o, TDonemBilgisi &donem, TPersonelBilgisi &p);

    TCalismaBaglami fBaglam;
    QDate fBaslangicDonemi, fBitisDonemi;
    TVergiIndirimiTanimlari fVergiIndirimi;
    int fSonAramaAdimi = 0;
};

} // namespace Bordro
