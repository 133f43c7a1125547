#include "database/AlanNumaralari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"

#include <QDateTime>
#include <cmath>

namespace {

// SQL type codes of the columns the data set reports, without the nullable bit.
constexpr unsigned sqlTimestamp = 510;
constexpr unsigned sqlTarih = 570;

bool alanNumarasiVar(const QString &aciklama)
{
    return aciklama.size() >= 5 && aciklama.at(3) == QLatin1Char(' ') && aciklama.at(4) == QLatin1Char('-');
}

TFirebirdFieldDef *adlaBul(const TVeriTAsarimi *tasarim, const QString &tabloAdi, const QString &alanAdi)
{
    if (!tasarim)
        return nullptr;
    TFirebirdTableCreator *tablo = tasarim->TabloBul(tabloAdi);
    if (!tablo)
        return nullptr;
    const QString aranan = alanAdi.toUpper();
    for (const auto &alan : tablo->FieldDefs)
        if (alan->Name.toUpper() == aranan)
            return alan.get();
    return nullptr;
}

bool metinMi(const QVariant &v)
{
    return v.typeId() == QMetaType::QString;
}

QVariant sifirTarihZamani()
{
    return QDateTime(SifirTarih(), QTime(0, 0));
}

// The rules shared by the data set and the builders once the date rule has been applied (or did not apply).
QVariant turaGoreCevir(TFirebirdFieldType k, quint16 boyut, TBooleanTipi booleanTipi, const QVariant &deger)
{
    switch (k) {
    case fbtBoolean:
        if (booleanTipi == btString)
            return MantiksalDegerOku(deger) ? QStringLiteral("T") : QStringLiteral("F");
        return qint32(std::abs(DegeriTamsayiyaCevir(deger)));
    case fbtString:
    case fbtWideString:
        return deger.toString().left(boyut);
    case fbtCurrency:
    case fbtSmallCurrency:
        return QVariant::fromValue(DegeriParayaCevir(deger));
    case fbtSmallint:
    case fbtInteger:
    case fbtWord:
        return DegeriTamsayiyaCevir(deger);
    case fbtLargeint:
        return DegeriBuyukTamsayiyaCevir(deger);
    case fbtFloat:
    case fbtDouble:
        return DegeriReelSayiyaCevir(deger);
    default:
        return deger;
    }
}

template <typename Yazici> void builderVeriKoy(Yazici &y, QString alanAdi, int alanNo, const QVariant &deger)
{
    TFirebirdFieldType k = fbtUnknown;
    quint16 boyut = 0;
    if (alanNo > 0) {
        const TFirebirdFieldInfo bilgi =
            AlanNoBilgisi(y.Tasarim() ? y.Tasarim() : VarsayilanVeriTasarimi, y.TabloAdi(), alanNo);
        alanAdi = bilgi.FieldName;
        k = bilgi.DataType;
        boyut = bilgi.Size;
    }
    if (alanAdi.isEmpty())
        return;
    const TVeriTAsarimi *tasarim = y.Tasarim() ? y.Tasarim() : VarsayilanVeriTasarimi;
    if (alanNo <= 0) {
        // Callers always pass a number; by name the schema's kind and size stand in.
        if (TFirebirdFieldDef *tanim = AlanTanimiBul(tasarim, y.TabloAdi(), alanAdi)) {
            k = tanim->DataType;
            boyut = quint16(tanim->Size);
        }
    }
    TParametre &p = y.FieldByName(alanAdi);
    const TFirebirdFieldType adTipi = AlanTipiBul(tasarim, y.TabloAdi(), alanAdi);
    if (k != fbtBoolean && (adTipi == fbtDate || adTipi == fbtDateTime)) {
        if (deger.toString().trimmed().isEmpty())
            p.SetValue(QDate(SifirTarih()));
        else if (metinMi(deger))
            p.SetValue(deger.toString().size() == 10
                           ? QVariant(QDateTime(TarihMetniniCevir(deger.toString()), QTime(0, 0)))
                           : QVariant(QString()));
        else
            p.SetValue(deger);
        return;
    }
    p.SetValue(turaGoreCevir(k, boyut, y.BooleanTipi(), deger));
}

} // namespace

TFirebirdFieldInfo AlanNoBilgisi(const TVeriTAsarimi *tasarim, const QString &tabloAdi, int alanNo)
{
    TFirebirdFieldInfo sonuc;
    if (!tasarim)
        return sonuc;
    TFirebirdTableCreator *tablo = tasarim->TabloBul(tabloAdi);
    if (!tablo)
        return sonuc;
    for (const auto &alan : tablo->FieldDefs) {
        if (!alanNumarasiVar(alan->Aciklama))
            continue;
        if (TamsayiyaCevir(alan->Aciklama.left(3)) == alanNo) {
            sonuc.FieldName = alan->Name;
            sonuc.DataType = alan->DataType;
            sonuc.Size = quint16(alan->Size);
            break;
        }
    }
    return sonuc;
}

TFirebirdFieldType AlanTipiBul(const TVeriTAsarimi *tasarim, const QString &tabloAdi, const QString &alanAdi)
{
    TFirebirdFieldDef *alan = adlaBul(tasarim, tabloAdi, alanAdi);
    return alan ? alan->DataType : fbtString;
}

TFirebirdFieldDef *AlanTanimiBul(const TVeriTAsarimi *tasarim, const QString &tabloAdi, const QString &alanAdi)
{
    return adlaBul(tasarim, tabloAdi, alanAdi);
}

void VeriKoy(VOZTablo &tablo, const QString &alanAdi, int alanNo, const QVariant &deger)
{
    if (tablo.State() != dsEdit && tablo.State() != dsInsert)
        tablo.Edit();
    if (alanNo < 1)
        throw TVeritabaniHatasi(
            QStringLiteral("VeriKoy komutunda \"%1\" isimli alan için alan numarası tanımlanmalıdır.").arg(alanAdi));
    const TVeriTAsarimi *tasarim = tablo.Tasarim() ? tablo.Tasarim() : VarsayilanVeriTasarimi;
    const TFirebirdFieldInfo bilgi = AlanNoBilgisi(tasarim, tablo.TabloAdi(), alanNo);
    if (bilgi.FieldName.isEmpty())
        return;
    const int i = tablo.FieldIndex(bilgi.FieldName);
    if (i < 0)
        throw TVeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(bilgi.FieldName));
    const unsigned tip = tablo.Alanlar().at(i).Tip;
    const bool tarihSutunu = tip == sqlTarih || tip == sqlTimestamp;
    if (bilgi.DataType != fbtBoolean && tarihSutunu) {
        QVariant yazilan;
        if (metinMi(deger))
            yazilan =
                deger.toString().size() == 10 ? QVariant(TarihMetniniCevir(deger.toString())) : QVariant(QString());
        else
            yazilan = DegeriTariheCevir(deger);
        if (deger.toString().trimmed().isEmpty() || yazilan.toString().isEmpty())
            yazilan = sifirTarihZamani();
        tablo.SetValue(i, yazilan);
        return;
    }
    tablo.SetValue(i, turaGoreCevir(bilgi.DataType, bilgi.Size, tablo.BooleanTipi(), deger));
}

QVariant VeriAl(VOZTablo &tablo, const QString &alanAdi, int alanNo)
{
    if (alanNo < 1)
        throw TVeritabaniHatasi(
            QStringLiteral("VeriAl komutunda \"%1\" isimli alan için alan numarası tanımlanmalıdır.").arg(alanAdi));
    const TVeriTAsarimi *tasarim = tablo.Tasarim() ? tablo.Tasarim() : VarsayilanVeriTasarimi;
    const TFirebirdFieldInfo bilgi = AlanNoBilgisi(tasarim, tablo.TabloAdi(), alanNo);
    if (bilgi.FieldName.isEmpty())
        return QVariant();
    const int i = tablo.FieldIndex(bilgi.FieldName);
    if (i < 0)
        throw TVeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(bilgi.FieldName));
    const QVariant v = tablo.Value(i);
    auto zaman = [&]() -> QDateTime {
        if (v.isNull())
            return {};
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        if (v.typeId() == QMetaType::QTime)
            return QDateTime(SifirTarih(), v.toTime());
        return v.toDateTime();
    };
    const QDateTime sifir(SifirTarih(), QTime(0, 0));
    switch (bilgi.DataType) {
    case fbtString:
    case fbtVarBytes:
    case fbtMemo:
    case fbtWideString:
        return v.isNull() ? QString() : v.toString();
    case fbtSmallint:
    case fbtByte:
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
    case fbtLargeint:
        return v.isNull() ? 0 : DegeriTamsayiyaCevir(v);
    case fbtBoolean:
        if (tablo.BooleanTipi() == btString) {
            const QString t = v.toString();
            return t.toUpper().contains(QLatin1Char('T')) || TamsayiyaCevir(t) != 0;
        }
        return !v.isNull() && DegeriTamsayiyaCevir(v) != 0;
    case fbtFloat:
    case fbtDecimal:
    case fbtDouble:
        return v.isNull() ? 0.0 : DegeriReelSayiyaCevir(v);
    case fbtCurrency:
    case fbtSmallCurrency:
        return QVariant::fromValue(v.isNull() ? Currency() : DegeriParayaCevir(v));
    case fbtDate: {
        const QDateTime z = zaman();
        return !z.isValid() || z == sifir ? QString() : TarihiKisaMetneCevir(z.date());
    }
    case fbtTime: {
        const QDateTime z = zaman();
        if (!z.isValid() || z.time() == QTime(0, 0))
            return QString();
        const QChar a = BicimAyarlari().SaatAyraci;
        return z.time().toString(QStringLiteral("hh%1mm").arg(a));
    }
    case fbtDateTime: {
        const QDateTime z = zaman();
        return !z.isValid() || z == sifir ? QVariant(QString()) : QVariant(z);
    }
    default:
        return v;
    }
}

void VeriKoy(VOZInsert &ins, const QString &alanAdi, int alanNo, const QVariant &deger)
{
    builderVeriKoy(ins, alanAdi, alanNo, deger);
}

void VeriKoy(VOZUpdate &upd, const QString &alanAdi, int alanNo, const QVariant &deger)
{
    builderVeriKoy(upd, alanAdi, alanNo, deger);
}
