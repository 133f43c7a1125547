#pragma once

#include "payroll/BordroModeli.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace Bordro {

// A payroll that must not be computed: missing or damaged parameters, a period without its day count. The
// message is Turkish and says what is wrong.
class TBordroHatasi : public std::runtime_error
{
public:
    explicit TBordroHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()) {}
    QString Mesaj() const { return QString::fromStdString(what()); }
};

// The payroll's dated figures and rules (kodlar/BordroParametreleri.txt of the data folder): one row a line, tab
// separated: the key, the first day the value holds (yyyy-mm-dd), the value ("-" ends the key's rule from that
// day) and the publication it comes from. A value holds until the next row of its key; a year-bound key (the
// allowance's minimum nets and a year's built-in parameters) holds only within the year of its row.
class TBordroParametreleri
{
public:
    // Throws TBordroHatasi naming the file when it is missing, unreadable or holds a line out of the format.
    static TBordroParametreleri Oku(const QString &dosya);
    // The shipped file of the data folder, read once per path.
    static const TBordroParametreleri &Yuklu();
    static QString VarsayilanDosya();

    // The value of the key on that day; nullopt when no row holds then.
    std::optional<Reel> Deger(const QString &anahtar, const QDate &tarih) const;
    // The same, from the rows of that day's year only.
    std::optional<Reel> YilIcindeDeger(const QString &anahtar, const QDate &tarih) const;
    // The publication beside the row that holds on that day; empty when none.
    QString Kaynak(const QString &anahtar, const QDate &tarih) const;
    QString Dosya() const { return fDosya; }

private:
    struct Satir
    {
        QDate Tarih;
        std::optional<Reel> Deger;
        QString Kaynak;
    };
    const Satir *bul(const QString &anahtar, const QDate &tarih, bool yilIcinde) const;

    QString fDosya;
    // By key, in date order.
    QHash<QString, QList<Satir>> fSatirlar;
};

// Keys of the dated file.
namespace Parametre {
// The allowance's minimum net of a full month and of a day, by the year's rule (year-bound).
inline const QString AgiAsgariNetAylik = QStringLiteral("AGI_ASGARI_NET_AYLIK");
inline const QString AgiAsgariNetGunluk = QStringLiteral("AGI_ASGARI_NET_GUNLUK");
// 1 from the day the allowance is topped up to the January minimum-wage earner's net against the average.
inline const QString AgiOrtalamaKurali = QStringLiteral("AGI_ORTALAMA_KURALI");
// The employer's work-accident rate that replaces the stored one.
inline const QString IsKazasiIsverenOrani = QStringLiteral("IS_KAZASI_ISVEREN_ORANI");
// 1 from the day the maternity branch is no longer charged.
inline const QString AnalikPrimiYok = QStringLiteral("ANALIK_PRIMI_YOK");
// The third child's allowance rate when the year's rates set none; from that day the third child has its own.
inline const QString UcuncuCocukOrani = QStringLiteral("UCUNCU_COCUK_ORANI");
// The January minimum-wage income tax when the year has no January period.
inline const QString OcakAsgariUcretGV = QStringLiteral("OCAK_ASGARI_UCRET_GV");
// 1 from the day the minimum-living allowance is no longer applied: its rates are then kept read-only.
inline const QString AgiKaldirildi = QStringLiteral("AGI_KALDIRILDI");
} // namespace Parametre

// The period parameters of a year's built-in rows (minimum wage, floor and ceiling, tariff, rates, hours) into
// t, the brackets' taxes chained; false, with t unchanged, when the file has no such rows for that year.
bool YilinVarsayilanTanimlari(const TBordroParametreleri &p, const QDate &donem, int calismaYili, TDonemselTanimlar &t);

} // namespace Bordro
