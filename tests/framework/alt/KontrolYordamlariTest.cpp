/*
 * Checks Turkish letter casing, the functions that show, enable and caption a control together
 * with its form layout row, the search for an object's owning form, and the casing of a typed key.
 * The layout tests each build their own TLayoutFormu, whose controls cover the places a control
 * can have in or outside a form row. The cases are mostly table-driven; the visibility cases share
 * one form, so each ends by showing and enabling its control again.
 */
#include "framework/KontrolYordamlari.h"
#include "framework/Velna.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(KontrolYordamlari, TurkceHarfler)
{
    // The pairs are i with İ and ı with I, unlike the default Unicode mapping. Accented letters
    // outside the Turkish alphabet, such as â and é, keep their case in both directions.
    EXPECT_EQ(TurkceBuyukHarfMetin(QStringLiteral("iıçöüğş az â1-é")), QStringLiteral("İIÇÖÜĞŞ AZ â1-é"));
    EXPECT_EQ(TurkceKucukHarfMetin(QStringLiteral("İIÇÖÜĞŞ AZ Â1-É")), QStringLiteral("iıçöüğş az Â1-É"));
    EXPECT_EQ(TurkceBuyukHarfMetin(QString()), QString());
}

namespace {

// A form with a labelled row, a row without label, a nested form layout and a control outside any layout row.
struct TLayoutFormu
{
    // Owns the controls and layouts the pointers below refer to: they become its children through
    // the layouts or the parent argument, and go when it is destroyed.
    QWidget form;
    QLineEdit *etiketli, *etiketsiz, *icteki, *disarida, *serbest;
    QFormLayout *satirlar, *icSatirlar;

    TLayoutFormu()
    {
        auto *ana = new QVBoxLayout(&form);
        satirlar = new QFormLayout;
        ana->addLayout(satirlar);
        etiketli = new QLineEdit;
        etiketsiz = new QLineEdit;
        satirlar->addRow(QStringLiteral("Firma Adı :"), etiketli);
        satirlar->addRow(etiketsiz);
        auto *kutu = new QHBoxLayout;
        // This form layout sits inside a box inside the main column, so finding the row of icteki
        // takes a search down through nested layouts.
        icSatirlar = new QFormLayout;
        kutu->addLayout(icSatirlar);
        ana->addLayout(kutu);
        icteki = new QLineEdit;
        icSatirlar->addRow(QStringLiteral("Tutar:"), icteki);
        disarida = new QLineEdit;
        ana->addWidget(disarida);
        // A child without any layout.
        serbest = new QLineEdit(&form);
        // Qt reports a child of an unshown window as not visible, so the isVisible() checks need
        // the form on screen.
        form.show();
    }
    QWidget *Etiket(QFormLayout *l, int satir) const
    {
        // itemAt() gives null when the row has no label, as for etiketsiz, which spans the whole
        // row.
        QLayoutItem *o = l->itemAt(satir, QFormLayout::LabelRole);
        return o ? o->widget() : nullptr;
    }
};

} // namespace

TEST(KontrolYordamlari, LayoutSatiriGorunurlukVeAktiflik)
{
    TLayoutFormu f;
    struct TDurum
    {
        const char *ad;
        QLineEdit *kontrol;
        QFormLayout *layout;
        int satir;
    };
    // A null layout with row -1 means no form row was found. That holds for disarida, which is in
    // the main column but in no form layout, as well as for serbest, which is in no layout at all.
    const TDurum durumlar[] = {
        {"etiketli satir", f.etiketli, f.satirlar, 0}, {"etiketsiz satir", f.etiketsiz, f.satirlar, 1},
        {"ic layout", f.icteki, f.icSatirlar, 0},      {"layout disi", f.disarida, nullptr, -1},
        {"layoutsuz", f.serbest, nullptr, -1},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const TLayoutOgesi oge = LayoutOgesiniBul(d.kontrol);
        EXPECT_EQ(oge.Layout, d.layout);
        EXPECT_EQ(oge.Satir, d.satir);
        QWidget *etiket = d.layout ? f.Etiket(d.layout, d.satir) : nullptr;

        KontrolGorunurlukAta(d.kontrol, false);
        EXPECT_FALSE(KontrolGorunurMu(d.kontrol));
        EXPECT_FALSE(d.kontrol->isVisible());
        if (etiket) {
            EXPECT_FALSE(etiket->isVisible()) << "the caption goes with the row";
        }
        if (d.layout) {
            EXPECT_FALSE(d.layout->isRowVisible(d.satir));
        }
        KontrolGorunurlukAta(d.kontrol, true);
        EXPECT_TRUE(KontrolGorunurMu(d.kontrol));
        EXPECT_TRUE(d.kontrol->isVisible());
        if (etiket) {
            EXPECT_TRUE(etiket->isVisible());
        }

        KontrolAktiflikAta(d.kontrol, false);
        EXPECT_FALSE(KontrolAktifMi(d.kontrol));
        EXPECT_FALSE(d.kontrol->isEnabled());
        if (etiket) {
            EXPECT_FALSE(etiket->isEnabled());
        }
        KontrolAktiflikAta(d.kontrol, true);
        EXPECT_TRUE(KontrolAktifMi(d.kontrol));
        EXPECT_TRUE(d.kontrol->isEnabled());
    }
    // Null controls are ignored.
    KontrolGorunurlukAta(nullptr, false);
    KontrolAktiflikAta(nullptr, false);
    EXPECT_FALSE(LayoutOgesiniBul(nullptr).Bulundu());

    // The row's state is read even before the form is shown.
    QWidget gizli;
    auto *l = new QFormLayout(&gizli);
    auto *e = new QLineEdit;
    l->addRow(QStringLiteral("A"), e);
    // isVisible() would be false here because the parent is not shown, so the result cannot simply
    // come from it.
    EXPECT_TRUE(KontrolGorunurMu(e));
    KontrolGorunurlukAta(e, false);
    EXPECT_FALSE(KontrolGorunurMu(e));
}

TEST(KontrolYordamlari, LayoutSatiriBasligi)
{
    TLayoutFormu f;
    struct TAlma
    {
        const char *etiket;
        const char *beklenen;
    };
    // Colons go wherever they stand, not just at the end, and outer blanks are trimmed: "Saat
    // 10:30 :" comes back as "Saat 1030", and "A : B :" as "A B" with a single space.
    const TAlma almalar[] = {
        {"Firma Adı :", "Firma Adı"}, {"Tutar:", "Tutar"},           {"A : B :", "A B"},
        {"  Kod  ", "Kod"},           {"Saat 10:30 :", "Saat 1030"}, {"", ""},
    };
    for (const TAlma &a : almalar) {
        KontrolBasligiAta(f.etiketli, QString::fromUtf8(a.etiket));
        EXPECT_EQ(KontrolBasliginiAl(f.etiketli, QStringLiteral("verilen")), QString::fromUtf8(a.beklenen)) << a.etiket;
    }
    // The last case wrote an empty caption, so the label is still there but blank; reading it gave
    // an empty string and not the fallback "verilen".
    EXPECT_EQ(qobject_cast<QLabel *>(f.Etiket(f.satirlar, 0))->text(), QString());

    // Outside a layout the given text comes back and nothing is written.
    EXPECT_EQ(KontrolBasliginiAl(f.disarida, QStringLiteral("verilen")), QStringLiteral("verilen"));
    KontrolBasligiAta(f.disarida, QStringLiteral("yok"));
    EXPECT_EQ(KontrolBasliginiAl(nullptr, QStringLiteral("boş")), QStringLiteral("boş"));

    // A row without label gets one.
    EXPECT_EQ(KontrolBasliginiAl(f.etiketsiz, QStringLiteral("verilen")), QString());
    // Before this call the row had no label and read as an empty caption, not as the given text:
    // the fallback is for controls outside a form row.
    KontrolBasligiAta(f.etiketsiz, QStringLiteral("Yeni :"));
    EXPECT_EQ(KontrolBasliginiAl(f.etiketsiz, QString()), QStringLiteral("Yeni"));
    ASSERT_NE(f.Etiket(f.satirlar, 1), nullptr);
    // The form is already shown, and Qt does not at once show a widget added to a visible parent,
    // so the call itself must leave the new label visible.
    EXPECT_TRUE(f.Etiket(f.satirlar, 1)->isVisible());
}

TEST(KontrolYordamlari, SahipFormuBul)
{
    QWidget pencere;
    auto *ekran = new QWidget(&pencere);
    auto *kap = new QWidget(ekran);
    auto *editor = new QLineEdit(kap);
    auto *nesne = new QTimer(editor);
    auto *listesiz = new QWidget(&pencere);
    auto *listesizde = new QLineEdit(listesiz);
    // Only ekran is put in the form list, so a search from below it stops there although pencere
    // lies above. Nothing under listesiz meets a listed form, so that search ends at the top-level
    // window.
    FormListesineEkle(ekran);
    QObject yalniz;
    // A parent chain without any widget has no form to give, so the expected result is null.
    auto *yalnizCocuk = new QObject(&yalniz);

    struct TDurum
    {
        const char *ad;
        QObject *nesne;
        QWidget *form;
    };
    const TDurum durumlar[] = {
        {"editor ekranin", editor, ekran}, {"widget olmayan nesne", nesne, ekran},
        {"ekranin kendisi", ekran, ekran}, {"listede olmayan kap pencereye", listesizde, &pencere},
        {"pencere", &pencere, &pencere},   {"formsuz", yalnizCocuk, nullptr},
        {"yok", nullptr, nullptr},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(SahipFormuBul(d.nesne), d.form) << d.ad;
}

TEST(KontrolYordamlari, KarakterTipiniUygula)
{
    struct TDurum
    {
        const char *metin;
        char16_t tus;
        // Index in metin at which the key would be inserted; the character just before it decides
        // whether a word starts there.
        int konum;
        TvxKarakterTipi tip;
        char16_t beklenen;
    };
    // With ktIlkHarfBuyuk, "ali-" at 4 follows a hyphen and gives V, while "ali" at 3 follows a
    // letter and leaves v. A colon does not start a word, and position 9 in "ab", past the end,
    // leaves the key alone. With ktSadeceIlkHarfBuyuk only blanks may come before: three spaces
    // give Ğ, but "  a" leaves x.
    const TDurum durumlar[] = {
        {"abc", u'i', 1, ktNormal, u'i'},
        {"abc", u'i', 1, ktBuyuk, u'İ'},
        {"abc", u'ı', 1, ktBuyuk, u'I'},
        {"ABC", u'I', 1, ktKucuk, u'ı'},
        {"ABC", u'İ', 1, ktKucuk, u'i'},
        {"", u'ş', 0, ktIlkHarfBuyuk, u'Ş'},
        {"ali-", u'v', 4, ktIlkHarfBuyuk, u'V'},
        {"ali", u'v', 3, ktIlkHarfBuyuk, u'v'},
        {"ali veli", u'x', 4, ktIlkHarfBuyuk, u'X'},
        {"a.b", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a\\", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a?", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a/", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a,", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a\n", u'c', 2, ktIlkHarfBuyuk, u'C'},
        {"a:", u'c', 2, ktIlkHarfBuyuk, u'c'},
        {"ab", u'c', 9, ktIlkHarfBuyuk, u'c'},
        {"   ", u'ğ', 3, ktSadeceIlkHarfBuyuk, u'Ğ'},
        {"ali veli", u'x', 4, ktSadeceIlkHarfBuyuk, u'x'},
        {"  a", u'x', 3, ktSadeceIlkHarfBuyuk, u'x'},
        {"abc", u'x', 0, ktSadeceIlkHarfBuyuk, u'X'},
        {"abc", u'5', 0, ktBuyuk, u'5'},
    };
    for (const TDurum &d : durumlar) {
        // The key is changed in place, so each case starts from a fresh copy.
        QChar tus(d.tus);
        KarakterTipiniUygula(QString::fromUtf8(d.metin), tus, d.konum, d.tip);
        EXPECT_EQ(tus, QChar(d.beklenen)) << d.metin << " @" << d.konum << " tip " << int(d.tip);
    }
}
