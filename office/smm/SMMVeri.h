#pragma once

// Reads and writes of this folder's engines on the context's connection, each in a short transaction of its own.

#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QVector>

#include <functional>

namespace smm {

using TParametreler = QList<QPair<QString, QVariant>>;
using TSatirlar = QList<QVector<QVariant>>;

inline Currency para(const QVariant &v)
{
    return DegeriParayaCevir(v);
}

// A stored 30 December 1899 is no date.
inline QDate tarih(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && d != QDate(1899, 12, 30) ? d : QDate();
}

inline QVariant tarihVeyaNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

inline TSatirlar oku(TVeritabani *vt, TTransaction &t, const QString &sql, const TParametreler &p = {})
{
    return SorguSatirlari(vt, t, sql, p);
}

inline TSatirlar oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p = {})
{
    if (!b.Veritabani)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    TTransaction t(b.Veritabani, KisaOkumaParametreleri());
    try {
        TSatirlar l = oku(b.Veritabani, t, sql, p);
        t.Commit();
        return l;
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

// Runs one statement in a write transaction of its own; the rows it touched, or -1 with the error in hata.
inline int calistir(const TCalismaBaglami &b, const QString &sql, const TParametreler &p, QString *hata)
{
    if (!b.Veritabani) {
        if (hata)
            *hata = QStringLiteral("Veritabanı bağlantısı yok.");
        return -1;
    }
    TTransaction t(b.Veritabani, KisaYazmaParametreleri());
    try {
        TSorgu s(b.Veritabani, &t);
        s.SetSQL(sql);
        for (const auto &[ad, deger] : p)
            s.ParamByName(ad).SetValue(deger);
        s.ExecQuery();
        const int n = s.RowsAffected();
        s.Close();
        t.Commit();
        return n;
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        if (hata)
            *hata = e.Mesaj();
        return -1;
    }
}

} // namespace smm
