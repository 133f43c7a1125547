#pragma once

// Small helpers the withholding engines share: the connection and a transaction around one query, the defaults an
// empty firm code, year or branch stands for, and the fund share of the rates. Only the engines' .cpp files use it.

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/OfisSorgulari.h"
#include "database/VeriTasarimi.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace MuhtasarVeri {

inline const QString kMerkez = QStringLiteral("MERKEZ");

inline TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

inline QStringList okuma()
{
    return {QStringLiteral("read"), QStringLiteral("rec_version"), QStringLiteral("read_committed")};
}

inline QString firmaKodu(const QString &kod)
{
    return kod.trimmed().isEmpty() ? Firma.GercekKod.trimmed() : kod.trimmed();
}

inline qint32 yilAl(qint32 yil)
{
    return yil > 0 ? yil : qint32(Firma.Yil);
}

inline QString subeKodu(const QString &kod)
{
    return kod.trimmed().isEmpty() ? kMerkez : kod.trimmed();
}

inline Currency para(const QVariant &v)
{
    return v.isNull() ? Currency() : v.value<Currency>();
}

inline QVariant deger(Currency c)
{
    return QVariant::fromValue(c);
}

// The firm and year parameters every query of the withholding tables filters on.
inline void kapsam(TSorgu &s, const QString &firma, qint32 yil)
{
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

// The fund share exists only for years up to 2003.
inline double fonOrani(int yil, const TMuhtasarTanimOranlar &o)
{
    return yil >= 2004 ? 0 : o.Fon;
}

// The gross of a kind whose withholding, with the fund share on it, leaves the net.
inline Currency stopajliNettenBrut(qint32 alanNo, Currency net, int yil, const TMuhtasarTanimOranlar &o)
{
    // rate + fund rate of the rate, as one percentage
    TMuhtasarTanimOranlar toplam;
    toplam.Stopaj = o.Stopaj + o.Stopaj * fonOrani(yil, o) / 100;
    TMuhtasarTutarlari t;
    t.Net = net;
    NettenBrutHesapla(alanNo, yil, toplam, false, maBrut, t);
    return t.Brut;
}

// Runs is(vt, t) in one transaction of the parameters and commits it; a database error rolls it back and goes on
// to the caller. Gives what is gives.
template <typename F> auto islemIcinde(const QStringList &parametreler, F &&is)
{
    TVeritabani *vt = veritabani();
    TTransaction t(vt, parametreler);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F &, TVeritabani *, TTransaction &>>) {
            is(vt, t);
            t.Commit();
        } else {
            auto sonuc = is(vt, t);
            t.Commit();
            return sonuc;
        }
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

// Runs is(s) with a query on one transaction of the parameters, then closes the query and commits; a database
// error rolls the transaction back and goes on to the caller. Gives what is gives.
template <typename F> auto sorguIslemi(const QStringList &parametreler, F &&is)
{
    TVeritabani *vt = veritabani();
    TTransaction t(vt, parametreler);
    try {
        TSorgu s(vt, &t);
        if constexpr (std::is_void_v<std::invoke_result_t<F &, TSorgu &>>) {
            is(s);
            s.Close();
            t.Commit();
        } else {
            auto sonuc = is(s);
            s.Close();
            t.Commit();
            return sonuc;
        }
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

} // namespace MuhtasarVeri
