/*
 * Reads, writes and sets up controls by the names of their Qt properties, so it needs no knowledge
 * of their classes. Reading and writing share one order of preference: "deger", then "plainText",
 * then the entries of kDegerOzellikleri, where writing also passes over those that are read-only.
 * KontroleGidenDeger prepares an element's value for a control, and DenetlenecekDeger turns a
 * control's value into the form the field rules measure. The remaining functions apply facets,
 * find a caption and switch visibility.
 */
#include "declarations/baglama/KontrolDegeri.h"

#include "common/Cevirmeler_Sayi.h"
#include "declarations/XmlTipler.h"
#include "framework/KontrolYordamlari.h"

#include <QLocale>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

bool ozelligiVar(const QObject *k, const char *ad)
{
    return k->metaObject()->indexOfProperty(ad) >= 0;
}

// A spin box shows its value as a read-only text: it is written through the next property of the order.
bool yazilabilir(const QObject *k, const char *ad)
{
    const int i = k->metaObject()->indexOfProperty(ad);
    return i >= 0 && k->metaObject()->property(i).isWritable();
}

// The first match wins, so the order decides which property stands for a control that has several.
const char *const kDegerOzellikleri[] = {"editingValue", "editValue", "text", "checked", "value"};

// Beside a real bool, the texts "true", "1" and "-1" count as true, in either case and with blanks
// around them; anything else, an empty or null value included, is false.
bool metniMantiksal(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString m = v.toString().trimmed().toLower();
    return m == u"true"_s || m == u"1"_s || m == u"-1"_s;
}

bool paraMi(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

} // namespace

QVariant KontrolDegeriOku(const QObject *kontrol)
{
    if (!kontrol)
        return {};
    if (ozelligiVar(kontrol, "deger"))
        return kontrol->property("deger");
    if (ozelligiVar(kontrol, "plainText"))
        return kontrol->property("plainText").toString();
    for (const char *ad : kDegerOzellikleri)
        if (ozelligiVar(kontrol, ad))
            return kontrol->property(ad);
    return {};
}

void KontrolDegeriYaz(QObject *kontrol, const QVariant &deger)
{
    if (!kontrol)
        return;
    // Signals stay blocked until the function ends, whichever return it takes.
    const QSignalBlocker kilit(kontrol);
    if (ozelligiVar(kontrol, "deger")) {
        kontrol->setProperty("deger", deger);
        return;
    }
    if (ozelligiVar(kontrol, "plainText")) {
        kontrol->setProperty("plainText", DegerinMetni(deger));
        return;
    }
    for (const char *ad : kDegerOzellikleri) {
        if (!yazilabilir(kontrol, ad))
            continue;
        // Each property gets the type it works with: text as the value's text, "checked" as a
        // bool, and "value" as a number, where null becomes 0 and a Currency goes in as its
        // Ondalik(). The loop ends after one property is written.
        const QByteArray a(ad);
        if (a == "text")
            kontrol->setProperty(ad, DegerinMetni(deger));
        else if (a == "checked")
            kontrol->setProperty(ad, metniMantiksal(deger));
        else if (a == "value")
            kontrol->setProperty(ad, deger.isNull()  ? QVariant(0)
                                     : paraMi(deger) ? QVariant(deger.value<Currency>().Ondalik())
                                                     : deger);
        else
            kontrol->setProperty(ad, deger);
        return;
    }
}

QVariant KontroleGidenDeger(const TXmlOge &oge)
{
    return oge.DegerMetniBos() ? QVariant() : oge.Deger();
}

QVariant DenetlenecekDeger(const TXmlOge &oge, const QVariant &kontrolDegeri)
{
    // Only dates need another form. An empty one ends as null below and does not reach
    // SaklaDegeri.
    const int tur = kontrolDegeri.typeId();
    if (tur != QMetaType::QDate && tur != QMetaType::QDateTime)
        return kontrolDegeri;
    if (TXmlOge::MetniBos(kontrolDegeri))
        return {};
    // a date is measured as the text the declaration carries ("31122024"), not as QDate's own text
    return oge.SaklaDegeri(kontrolDegeri);
}

void KontrolAyarla(QObject *k, const TXmlOge &e)
{
    if (!k)
        return;
    const TXmlOgeOzellikleri &oz = e.Ozellikler;
    if (ozelligiVar(k, "maxLength")) {
        if (!oz.MaxUzunluk.isEmpty())
            k->setProperty("maxLength", MetniTamsayiyaCevir(oz.MaxUzunluk));
        // Written after the maximum so that it replaces it: a maximum of 20 with an exact length
        // of 10 leaves 10.
        if (!oz.TamUzunluk.isEmpty())
            k->setProperty("maxLength", MetniTamsayiyaCevir(oz.TamUzunluk));
    }
    const bool ondalik = e.VeriTipi() == u"extended"_s || e.VeriTipi() == u"double"_s;
    auto sinir = [&](const char *ad, const QString &facet) {
        if (facet.isEmpty() || !ozelligiVar(k, ad))
            return;
        // Decimal bounds are read in the C locale, so "0.5" means the same under a user locale
        // that writes a decimal comma.
        if (ondalik)
            k->setProperty(ad, QLocale::c().toDouble(facet));
        else
            k->setProperty(ad, MetniTamsayiyaCevir(facet));
    };
    sinir("maximum", oz.MaxDeger);
    sinir("minimum", oz.MinDeger);
    if (e.VeriTipiNumerik() && ozelligiVar(k, "alignment"))
        k->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)));
    if (e.VeriTipiNumerik() && ozelligiVar(k, "decimals")) {
        // Whole numbers get no decimals; a decimal type without the facet gets 2, and one with it
        // at most 30.
        int hane = 0;
        if (ondalik)
            hane = oz.KusuratHanesi.isEmpty() ? 2 : qBound(0, MetniTamsayiyaCevir(oz.KusuratHanesi), 30);
        k->setProperty("decimals", hane);
    }
}

QString KontrolBasligi(const QObject *k, const TXmlOge &e)
{
    if (!k || !k->isWidgetType())
        return e.TagName;
    QString b = k->property("baslik").toString();
    // The cast is there because the label search takes a non-const widget. Each source is tried
    // only when the one before gave an empty text.
    if (b.isEmpty())
        b = KontrolBasliginiAl(const_cast<QWidget *>(static_cast<const QWidget *>(k)), QString());
    if (b.isEmpty())
        b = k->objectName();
    return b.remove(u':').trimmed();
}

void KontrolGorunurlugu(QObject *kontrol, bool gorunur)
{
    if (!kontrol)
        return;
    // A widget has a "visible" property as well, so this test comes first; setting the property
    // directly would leave the rest of its layout row as it was.
    if (kontrol->isWidgetType())
        KontrolGorunurlukAta(static_cast<QWidget *>(kontrol), gorunur);
    else if (ozelligiVar(kontrol, "visible"))
        kontrol->setProperty("visible", gorunur);
}
