/*
 * Supplies the copying, the aggregate text and the typed value access behind a data source's query
 * description. A run-time parameter keeps one QVariant beside a kind tag: the typed setters end in
 * yaz, which stores both and hands the value to the data source's statement, while the typed
 * getters convert on each read and ignore the tag. The two SQL helpers are meant to be called as a
 * pair, with the same kind, around one expression.
 */
#include "framework/VeriBaglantisiAyarlari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/VOZTablo.h"
#include "framework/VeriBaglantisi.h"

QString SQLIslemAcilisi(TSQLIslemTipi tip)
{
    switch (tip) {
    case sitYok:
        return QString();
    case sitToplam:
        return QStringLiteral("SUM(");
    case sitSay:
        return QStringLiteral("COUNT(");
    case sitOrtalama:
        return QStringLiteral("AVG(");
    case sitMaksimum:
        return QStringLiteral("MAX(");
    case sitMinimum:
        return QStringLiteral("MIN(");
    case sitBosIseMetin:
    case sitBosIseSayi:
        return QStringLiteral("COALESCE(");
    }
    return QString();
}

// Completes the text begun by SQLIslemAcilisi for the same kind: sitBosIseSayi around TUTAR gives
// COALESCE(TUTAR,0), sitToplam gives SUM(TUTAR).
QString SQLIslemKapanisi(TSQLIslemTipi tip)
{
    switch (tip) {
    case sitYok:
        return QString();
    case sitBosIseMetin:
        return QStringLiteral(",'')");
    case sitBosIseSayi:
        return QStringLiteral(",0)");
    default:
        return QStringLiteral(")");
    }
}

int TvxVeriBaglantisiAlanlar::GruplanacakAlanSayisi() const
{
    int n = 0;
    for (const auto &a : *this)
        n += a->Grupla ? 1 : 0;
    return n;
}

void TvxVeriBaglantisiAyarlar::Assign(const TvxVeriBaglantisiAyarlar &kaynak)
{
    if (&kaynak == this)
        return;
    // Each collection's Assign destroys the target's items and clones the source's, so pointers to
    // old items of this object dangle afterwards, while later edits on either side stay separate.
    Alanlar.Assign(kaynak.Alanlar);
    Ciktilar = kaynak.Ciktilar;
    Siralama.Assign(kaynak.Siralama);
    Kriterler.Assign(kaynak.Kriterler);
    GruplamaKriterleri.Assign(kaynak.GruplamaKriterleri);
    Joinler.Assign(kaynak.Joinler);
    OzelPlan = kaynak.OzelPlan;
    Skip = kaynak.Skip;
    Parametreler.Assign(kaynak.Parametreler);
    YetkiIcerikTipi = kaynak.YetkiIcerikTipi;
    CiftKayitlariTemizle = kaynak.CiftKayitlariTemizle;
    Thread = kaynak.Thread;
}

QVariant GuidiVariantaCevir(const QUuid &guid)
{
    return QVariant::fromValue(guid);
}

// ---- TvxVeriBaglantisiParametresi ----

void TvxVeriBaglantisiParametresi::yaz(const QVariant &deger, TvxVeriBaglantisiParametreTuru tur)
{
    fDeger = deger;
    Tur = tur;
    // a statement already prepared takes the value at once
    if (VeriBaglantisi && VeriBaglantisi->DBTablo()) {
        VOZTablo *t = VeriBaglantisi->DBTablo();
        if (t->ParametreVar(ParametreAdi))
            t->ParamByName(ParametreAdi).SetValue(deger);
    }
}

QString TvxVeriBaglantisiParametresi::AsString() const
{
    return DegerdenMetin(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsString(const QString &deger)
{
    yaz(deger, vbptString);
}

bool TvxVeriBaglantisiParametresi::AsBoolean() const
{
    return DegerdenMantiksal(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsBoolean(bool deger)
{
    setAsInteger(deger ? 1 : 0);
    // setAsInteger has just tagged the value vbptInteger, so the tag is changed after the call;
    // set earlier, it would be overwritten.
    Tur = vbptBoolean;
}

Currency TvxVeriBaglantisiParametresi::AsCurrency() const
{
    return DegeriParayaCevir(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsCurrency(const Currency &deger)
{
    yaz(QVariant::fromValue(deger), vbptCurrency);
}

qint32 TvxVeriBaglantisiParametresi::AsInteger() const
{
    return fDeger.isNull() ? 0 : DegerdenTamsayiMetinle(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsInteger(qint32 deger)
{
    yaz(QVariant(deger), vbptInteger);
}

QDateTime TvxVeriBaglantisiParametresi::AsDatetime() const
{
    return DegeriTariheCevir(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsDatetime(const QDateTime &deger)
{
    yaz(QVariant(deger), vbptDateTime);
}

double TvxVeriBaglantisiParametresi::AsFloat() const
{
    return DegeriReelSayiyaCevir(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsFloat(double deger)
{
    yaz(QVariant(deger), vbptFloat);
}

void TvxVeriBaglantisiParametresi::setAsVariant(const QVariant &deger)
{
    yaz(deger, vbptVariant);
}

qint64 TvxVeriBaglantisiParametresi::AsLargeInt() const
{
    return fDeger.isNull() ? 0 : DegeriBuyukTamsayiyaCevir(fDeger);
}

void TvxVeriBaglantisiParametresi::setAsLargeInt(qint64 deger)
{
    yaz(QVariant(deger), vbptLargeInt);
}

// A QUuid is returned as it is, a byte array of exactly 16 bytes is read in RFC 4122 byte order,
// and anything else is parsed as text. Text that is no GUID yields the null QUuid rather than an
// error.
QUuid TvxVeriBaglantisiParametresi::AsGuid() const
{
    if (fDeger.typeId() == QMetaType::QUuid)
        return fDeger.toUuid();
    if (fDeger.typeId() == QMetaType::QByteArray && fDeger.toByteArray().size() == 16)
        return QUuid::fromRfc4122(fDeger.toByteArray());
    return QUuid(fDeger.toString());
}

void TvxVeriBaglantisiParametresi::setAsGuid(const QUuid &deger)
{
    yaz(GuidiVariantaCevir(deger), vbptGuid);
}

void TvxVeriBaglantisiParametresi::Assign(const TvxVeriBaglantisiParametresi &kaynak)
{
    // Bypasses yaz, so the copy itself reaches no statement. The data source pointer is taken over
    // too, so later setters on this object write to the source's statement.
    ParametreAdi = kaynak.ParametreAdi;
    Tur = kaynak.Tur;
    fDeger = kaynak.fDeger;
    VeriBaglantisi = kaynak.VeriBaglantisi;
}
