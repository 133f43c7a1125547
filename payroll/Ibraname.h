#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>

namespace Bordro {

class TBordroParametreleri;
class TKidemTazminati;

// One row of the release deed's payments; an unfilled cell is null (printed empty, passed as a null variable).
struct TIbranameSatiri
{
    QString OdemeTuru;
    QString RaporAnahtari;
    // Gross, legal deductions, net earning, special deductions, additional payment, net payment.
    std::array<std::optional<Reel>, 6> Hucre;
};

// The release deed: the eight payment rows (the earned wage of the exit month's payslip, five typed by the user,
// notice and severance pay from the severance calculation) and the person of the exit month and of the month
// before it.
class TIbraname
{
public:
    enum THazirlikSonucu {
        hsTamam,
        // No exit date on the card: nothing prepared.
        hsCikisYok,
        // No period of the working year holds the person in the exit month.
        hsDonemdeYok
    };
    static inline const QString CikisYokMesaji =
        QStringLiteral("Önce, personel bilgileri bölümünden çıkış işlemini yapmanız gerekmektedir.");
    static inline const QString DonemdeYokMesaji =
        QStringLiteral("Personel ilgili dönemde bulunamadı. Çıkış Tarihindeki Dönemi Seçiniz.");
    static inline const QString KayitliCikisYokMesaji = QStringLiteral(
        "Çalışılan personele İşten Çıkış Tarihi bilgisi girilmemiştir. Personel Bilgileri bölümünden bu bilgiyi "
        "tanımlayabilirsiniz.");

    static constexpr const char *SutunSonekleri[6] = {"_Brut",      "_YasalKesinti", "_NetKazanc",
                                                       "_OzelKesinti", "_EkOdeme",      "_NetOdeme"};

    TIbraname();
    ~TIbraname();

    QList<TIbranameSatiri> Satirlar;
    // The person in the exit month's period and in the month before; PersonelId -1: not found.
    std::unique_ptr<TPersonelBilgisi> Per, PerOD;
    bool PerBulundu() const { return Per->PersonelId > -1; }
    bool PerODBulundu() const { return PerOD->PersonelId > -1; }

    // The eight rows with only their payment kind.
    void SatirlariKur();
    // Rows 6 and 7 from a computed severance calculation.
    void KidemSatirlariniAl(const TKidemTazminati &k);
    // Rows built again, then Per and PerOD read for the exit month and the one before (December of the year
    // before through an engine of that year) and row 0 from Per's payslip. Rows 6 and 7 are the caller's (the
    // severance screen's), filled after this. kayitliCikisYok: Per holds no stored exit date.
    THazirlikSonucu Hazirla(const TCalismaBaglami &baglam, Reel personelId, const QDate &cikisTarihi,
                            const QString &subeKodu, bool *kayitliCikisYok = nullptr,
                            const TBordroParametreleri *parametreler = nullptr);
    // The person's and the payments' report variables (the workplace's are the screen's).
    QVariantMap RaporDegiskenleri() const;

    // Row 0 from a payslip: deductions other than the legal ones and the allowance only when not 0.
    static std::array<std::optional<Reel>, 6> HakEdilmisUcret(const TUcretBordrosu &b);
    // The footer sum of a column; nulls count as 0.
    Reel Toplam(int sutun) const;
};

// The seven education variables for an education text (upper-cased first; the first matching rule marks "X").
QVariantMap OgrenimIsaretleri(const QString &ogrenimDurumu);
// Whether a nationality text names Turkey (read in Turkish upper case).
bool TurkUyruguMu(const QString &uyrugu);

} // namespace Bordro
