/*
 * Walks a widget tree and describes the widgets bound to one data set: the field number, the kind
 * of display, and functions that read and write the text or typed value. Widgets are recognised by
 * their Qt properties alone, so a new kind of field needs no change here. The functions hold
 * guarded pointers, so a list kept longer than its widgets reads empty values and writes nothing.
 */
#include "framework/DosyaKontrolleri.h"

#include "database/FirebirdVDB.h"

#include <QPointer>
#include <QWidget>

namespace {

constexpr int etTurkSayi = 5;
constexpr int atSayi = 1, atPara = 2;

bool ozellikVar(const QObject *nesne, const char *ad)
{
    return nesne->property(ad).isValid();
}

TDosyaKontrolu kontrol(QWidget *w, int alanNo)
{
    TDosyaKontrolu k;
    k.AlanNo = alanNo;
    const char *ad = "text";
    if (ozellikVar(w, "Metin")) {
        ad = "Metin";
        k.Gosterim = dkgOptik;
    } else if (!ozellikVar(w, "text") && ozellikVar(w, "plainText")) {
        ad = "plainText";
    }
    // A numeric kind found here or in the next test replaces dkgOptik set above, while the text
    // still goes through Metin.
    if (const QVariant t = w->property("TipoEdit"); t.isValid() && t.toInt() == etTurkSayi)
        k.Gosterim = dkgSayi;
    if (const QVariant t = w->property("AlanTipi"); t.isValid() && (t.toInt() == atSayi || t.toInt() == atPara))
        k.Gosterim = dkgSayi;
    const QPointer<QWidget> p(w);
    k.Metin = [p, ad] { return p ? p->property(ad).toString() : QString(); };
    k.MetniYaz = [p, ad](const QString &metin) {
        if (p)
            p->setProperty(ad, metin);
    };
    // The program's own fields carry their typed value: it is moved as it stands, never through the display text.
    // Only a declared property: a dynamic one would vanish when an empty value is written into it.
    if (w->metaObject()->indexOfProperty("deger") >= 0) {
        k.Deger = [p] { return p ? p->property("deger") : QVariant(); };
        k.DegeriYaz = [p](const QVariant &deger) {
            if (p)
                p->setProperty("deger", deger);
        };
    }
    return k;
}

void topla(const QObject *ust, const TFirebirdVDB *dosya, QList<TDosyaKontrolu> &liste)
{
    for (QObject *c : ust->children()) {
        auto *w = qobject_cast<QWidget *>(c);
        // A child that is no widget is passed over with all below it.
        if (!w)
            continue;
        bool sayi = false;
        const int alanNo = w->property("Dosya_AlanNo").toInt(&sayi);
        // A bound widget is taken whole and its children are not searched; any other is searched
        // deeper, including one bound to another data set.
        if (qvariant_cast<QObject *>(w->property("Dosya")) == dosya && sayi && alanNo > 0)
            liste << kontrol(w, alanNo);
        else
            topla(w, dosya, liste);
    }
}

} // namespace

QList<TDosyaKontrolu> DosyaKontrolleriniBul(QObject *sahip, const TFirebirdVDB *dosya)
{
    QList<TDosyaKontrolu> liste;
    if (sahip && dosya)
        topla(sahip, dosya, liste);
    return liste;
}
