#pragma once

// The data sets the report centre offers user designs: nine in-memory tables, each published to the report engine
// under its user name, and their fills for one firm and year. A fill reads the firm's rows of the database by
// firm code and year. Every run of a report starts from empty tables, so a design printed twice (or for several
// firms one after the other) never sees a row twice.

#include "common/Currency.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/RaporVeriSeti.h"
#include "framework/bellek/BellekTablosu.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace Rapor {
class TfrxcxReport;
}

// A right's value (RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi) read as granted: true, or a text starting
// with "1" ("true" in any case counts as well).
bool RaporYetkisiVar(const QString &YetkiAdi);

// "Dairenizin ... Mükellefiyiz." for a company, "... Mükellefiyim." otherwise.
QString MukellefKunye(bool Sirket, const QString &VergiKimlikNo, const QString &TCKimlikNo);
// A company's tax number; else the identity number when it has 6 characters or more, else the tax number.
QString VergiTCNo(bool Sirket, const QString &VergiKimlikNo, const QString &TCKimlikNo);

// Whether a design reads the data set of that user name: a master band bound to it or a text naming one of its
// fields ([Ad."Alan"]).
bool TasarimVeriSetiKullaniyor(const Rapor::TRaporTasarimi &Tasarim, const QString &KullaniciAdi);

class TRaporMerkeziVerileri : public QObject
{
    Q_OBJECT
public:
    explicit TRaporMerkeziVerileri(QObject *parent = nullptr);
    ~TRaporMerkeziVerileri() override;

    // The user names in the order they are bound.
    static const QStringList &VeriSetiAdlari();

    TBellekTablosu *Tablo(const QString &KullaniciAdi) const;
    Rapor::TBellekVeriSeti *VeriSeti(const QString &KullaniciAdi) const;

    // The old data sets of the report removed, the nine bound in their order.
    void DataSetleriBagla(Rapor::TfrxcxReport &Rapor);
    // Every table emptied (and open).
    void Bosalt();

    // Every table emptied, then those the design uses filled for the firm and year (Firma_Listesi with the firms
    // of the working year); DonemSonu ends the operating-book summary. False when the firm has nothing for the
    // design: the data sets of its master bands (else those its texts name) are all empty. A design reading none
    // of them is always printed.
    bool FirmaVerileriniHazirla(const Rapor::TRaporTasarimi &Tasarim, const QString &FirmaKodu, int Yil,
                                const QDate &DonemSonu);

    // The fills, each appending to its table.
    void FirmaListesiDataSetiniDoldur(int Yil);
    void FirmaBilgileriniDoldur(const QString &FirmaKodu, int Yil);
    void OrtaklariDoldur(const QString &FirmaKodu, int Yil);
    void HesapPlaniniDoldur(const QString &FirmaKodu, int Yil);
    void DefterBilgileriniDoldur(const QString &FirmaKodu, int Yil);
    void FisListesiniDoldur(const QString &FirmaKodu, int Yil);
    void FisKayitlariniDoldur(const QString &FirmaKodu, int Yil);
    void IsletmeHesapOzetiniDoldur(const QString &FirmaKodu, int Yil, const QDate &DonemSonu);

    // The report functions of the centre.
    QString MuhHesapAdiBul(const QString &HesapKodu) const;
    static QString HesapKoduGirintisi(const QString &HesapKodu, const QString &Girinti);

private:
    void firmaVerileriniDoldur(const Rapor::TRaporTasarimi &Tasarim, const QString &FirmaKodu, int Yil,
                               const QDate &DonemSonu);

    struct TVeriSetiKaydi
    {
        QString Ad;
        std::unique_ptr<TBellekTablosu> Tablo;
        std::unique_ptr<Rapor::TBellekVeriSeti> VeriSeti;
    };
    std::vector<TVeriSetiKaydi> fVeriSetleri;
};
