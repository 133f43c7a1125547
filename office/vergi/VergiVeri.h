#pragma once

// What the tax-tracking engines share in their .cpp files: a query or a write on the context's database, and the
// conversions of the stored values.

#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace vergitakip::veri {

inline TVeritabani *veritabani(const TCalismaBaglami &b)
{
    if (!b.Veritabani)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return b.Veritabani;
}

inline QStringList okumaParametreleri()
{
    return {QStringLiteral("read"), QStringLiteral("rec_version"), QStringLiteral("read_committed")};
}

// Runs is(s) with a query on a read transaction of its own; a database error goes on to the caller.
template <typename F> auto oku(const TCalismaBaglami &b, F &&is)
{
    TVeritabani *vt = veritabani(b);
    TTransaction t(vt, okumaParametreleri());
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

// Runs is(vt, t) on a short write transaction and commits; on a database error nothing is left behind.
template <typename F> void yaz(const TCalismaBaglami &b, F &&is)
{
    TVeritabani *vt = veritabani(b);
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        is(vt, t);
        t.Commit();
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

inline Currency para(const QVariant &v)
{
    if (v.isNull())
        return Currency();
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Ondalikli(v.toDouble());
}

inline QVariant deger(Currency c)
{
    return QVariant::fromValue(c);
}

// The empty date (null or the zero date) reads as an invalid QDate and is stored as null.
inline QDate tarih(const QVariant &v)
{
    const QDate d = v.toDate();
    return (!d.isValid() || d == SifirTarih()) ? QDate() : d;
}

inline QVariant tarihDegeri(const QDate &d)
{
    return (d.isValid() && d != SifirTarih()) ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

inline QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace vergitakip::veri
