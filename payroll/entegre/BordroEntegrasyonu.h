#pragma once

// The month's payroll posted into the firm's withholding records (PEL_MUHTASAR, written through the withholding
// records' module) and one voucher per withholding kind through the posting service. No widgets: questions and
// messages go out through Bildir; the working context comes in as a value.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace Bordro {

class TBordroParametreleri;
class TPersonelBilgisi;

// The totals of one withholding kind of a branch: gathered from the payslips, and the three rounded sums the
// voucher lines build (Brut, IsverenHissesi, IssizlikIsveren; 0 for a firm without a book). Net is the sum of the
// nets to be paid, the pension deduction already taken off each.
struct TMuhtasarTurToplami
{
    int Adet = 0;
    qint64 Gun = 0;
    Currency GelirVergisi, GVMatrahi, PrimToplami, DamgaVergisi, AsgariGecimIndirimi, Net, BES;
    Currency Brut, IsverenHissesi, IssizlikIsveren;
};

// The key bases (ENTEGRE_2 less the month) of kinds 11 to 20, and of the tax-reduction and summary rows.
inline constexpr std::array<int, 10> MuhtasarAnahtarTabani = {321, 371, 621, 521, 671, 721, 771, 821, 571, 871};
inline constexpr int kVergiIndirimiTabani = 421;
inline constexpr int kBordroOzetiTabani = 471;
inline constexpr int kIlkMuhtasarTuru = 11;
inline constexpr int kSonMuhtasarTuru = 20;
// The special code of the payroll's vouchers.
inline constexpr qint16 kBordroOzelFisKodu = 25;

// The withholding kind a person's wages are declared under: the card's kind from 13 up, else 11 for a
// minimum-wage earner and 12 for the others. Above 20 the person is outside the kinds posted.
int PersonelMuhtasarTuru(const TPersonelBilgisi &p);

// The voucher text of a kind: "MART AYI ASGARİ İŞÇİ ÜCRETLERİ", "MART AYI ŞUBE2 DİĞER İŞÇİ ÜCRETLERİ", "MART AYI[13]".
QString BordroFisAciklamasi(int tur, int ay, const QString &subeKodu);

class TBordroEntegrasyonu
{
public:
    explicit TBordroEntegrasyonu(TCalismaBaglami baglam) : fBaglam(std::move(baglam)) {}

    // Where the run's messages go (caption, text); may be empty.
    std::function<void(const QString &baslik, const QString &mesaj)> Bildir;
    // The dated figures of the engine; the shipped file when left empty.
    const TBordroParametreleri *Parametreler = nullptr;

    // Posts the payroll of the month of donem of the firm for every branch ("MERKEZ" first, then the firm's
    // branch rows of the year with a code): the branch's rows in one transaction, each kind's voucher as the
    // posting service's own save. False when the payroll of at least one branch could not be read (that branch is
    // left as it was).
    bool BordroyuEntegreEt(const QString &firmaKodu, qint32 yil, const QDate &donem);
    // Every firm of the year the context's user may see, each with the month of donem; iptal is asked before each
    // firm, ilerleme told after each (its list name, its position from 1). The number of firms posted.
    int TumFirmalariEntegreEt(qint32 yil, const QDate &donem, const std::function<bool()> &iptal = {},
                              const std::function<void(const QString &, int, int)> &ilerleme = {});

    // The persons of a kind above 20 the last run left out, as "firm/branch: name".
    const QStringList &DisaridaKalanlar() const { return fDisaridaKalanlar; }

private:
    void bildir(const QString &baslik, const QString &mesaj) const;
    TCalismaBaglami fBaglam;
    QStringList fDisaridaKalanlar;
};

} // namespace Bordro
