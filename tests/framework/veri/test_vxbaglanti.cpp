#include "database/VeriTasarimi.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "tests/framework/veri/VeriTesti.h"

// The binding of an editor to a field: the schema's combo-box kinds, the check box rule, the label and the
// binding lists, on the program's schema.

class BaglantiTesti : public VeriTesti
{
protected:
    // GNL_TESLIM_TUTANAK.TESLIM_TIPI is an integer field shown in a combo box; its kind is set per case.
    std::unique_ptr<TvxVeriBaglantisi> fVeri;
    void SetUp() override
    {
        VeriTesti::SetUp();
        if (HasFatalFailure())
            return;
        fVeri = VeriBaglantisi(QStringLiteral("GNL_TESLIM_TUTANAK"));
    }
    void TurAta(TVeriTasarimiEditorTipi tur)
    {
        TFirebirdFieldDef *def = Tasarim().AlanBul(QStringLiteral("GNL_TESLIM_TUTANAK"), QStringLiteral("TESLIM_TIPI"));
        ASSERT_NE(def, nullptr);
        def->EditorTipi = tur;
    }
};

TEST_F(BaglantiTesti, ComboBoxKindsReadAndWrite)
{
    struct TAdim
    {
        QVariant yazilan; // invalid: no write, only a selection by index
        int secim;        // the item index to select first (-2: leave it)
        int beklenenIndeks;
        QVariant okunan;
    };
    struct TDurum
    {
        const char *ad;
        TVeriTasarimiEditorTipi tur;
        QList<TAdim> adimlar;
    };
    const QList<TDurum> durumlar = {
        {"number in front of the hyphen",
         vetComboBoxStrParam,
         {{3, -2, 1, 3}, {2, -2, -1, -1}, {QStringLiteral("1"), -2, 0, 1}}},
        {"item index: -5 leaves the selection, -1 clears it",
         vetComboBoxItem,
         {{1, -2, 1, 1}, {-5, -2, 1, 1}, {-1, -2, -1, -1}}},
        {"item data", vetComboBoxValue, {{30, -2, 2, 30}, {7, -2, -1, -1}, {QVariant(), 0, 0, 10}}},
        {"text", vetComboBoxText, {{QStringLiteral("3-Üç Aylık"), -2, 1, QStringLiteral("3-Üç Aylık")}}},
        {"another kind leaves the editor's own value",
         vetLabel,
         {{QStringLiteral("1-Aylık"), -2, 0, QStringLiteral("1-Aylık")}}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TurAta(d.tur);
        TvxComboBox cb;
        cb.addItem(QStringLiteral("1-Aylık"), 10);
        cb.addItem(QStringLiteral("3-Üç Aylık"), 20);
        cb.addItem(QStringLiteral("Yıllık"), 30);
        cb.Baglanti().AlanAdi = QStringLiteral("TESLIM_TIPI");
        cb.Baglanti().setVeriBaglantisi(fVeri.get());
        for (const TAdim &a : d.adimlar) {
            if (a.secim != -2)
                cb.setCurrentIndex(a.secim);
            if (a.yazilan.isValid())
                cb.Baglanti().setEditValue(a.yazilan);
            EXPECT_EQ(cb.currentIndex(), a.beklenenIndeks) << a.yazilan.toString().toStdString();
            EXPECT_EQ(cb.Baglanti().EditValue(), a.okunan) << a.yazilan.toString().toStdString();
        }
    }
}

TEST_F(BaglantiTesti, CheckBoxTicksOnlyForBooleanTrue)
{
    struct TDurum
    {
        QVariant yazilan;
        bool dogrudan; // through the binding (true) or through the data source's editor write
        bool isaretli;
    };
    const QList<TDurum> durumlar = {
        {true, true, true},
        {1, true, false}, // the binding itself ticks only for the Boolean True
        {QStringLiteral("T"), true, false},
        {QVariant(), true, false},
        {1, false, true}, // the data source reads stored values as a check-box state first
        {QStringLiteral("t"), false, true},
        {QStringLiteral("E"), false, false},
        {0, false, false},
        {QVariant(), false, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toString().toStdString() + (d.dogrudan ? " binding" : " data source"));
        TvxCheckBox kutu;
        kutu.setChecked(!d.isaretli);
        if (d.dogrudan)
            kutu.Baglanti().setEditValue(d.yazilan);
        else
            TvxVeriBaglantisi::EditoreDegerYaz(kutu.Baglanti(), d.yazilan);
        EXPECT_EQ(kutu.isChecked(), d.isaretli);
    }
    // another checked value is what the box writes and reads back
    TvxCheckBox kutu;
    kutu.ValueChecked = QStringLiteral("T");
    kutu.ValueUnchecked = QStringLiteral("F");
    kutu.Baglanti().setEditValue(true);
    EXPECT_TRUE(kutu.isChecked());
    EXPECT_EQ(kutu.Baglanti().EditValue(), QVariant(QStringLiteral("T")));
}

TEST_F(BaglantiTesti, LabelDefinitionAndOutsiders)
{
    TvxTextEdit e;
    e.Baglanti().AlanAdi = QStringLiteral("TESLIM_NO");
    EXPECT_EQ(e.Baglanti().AlanEtiketi(), QStringLiteral("TESLIM_NO")) << "no data source";
    EXPECT_EQ(e.Baglanti().VeriAlani(), nullptr);
    e.Baglanti().setVeriBaglantisi(fVeri.get());
    EXPECT_EQ(e.Baglanti().AlanEtiketi(), QStringLiteral("Teslim No"));
    ASSERT_NE(e.Baglanti().VeriAlani(), nullptr);
    EXPECT_EQ(e.Baglanti().VeriAlani()->Name, QStringLiteral("TESLIM_NO"));

    // a field the schema defines without a label gives the empty label; one it lacks gives the field name
    auto aktarim = VeriBaglantisi(QStringLiteral("GNL_AKTARIM_TANIMLARI"));
    TvxTextEdit bos;
    bos.Baglanti().AlanAdi = QStringLiteral("HESAP_KODU");
    bos.Baglanti().setVeriBaglantisi(aktarim.get());
    EXPECT_EQ(bos.Baglanti().AlanEtiketi(), QString());
    bos.Baglanti().AlanAdi = QStringLiteral("OLMAYAN_ALAN");
    EXPECT_EQ(bos.Baglanti().AlanEtiketi(), QStringLiteral("OLMAYAN_ALAN"));

    // outside the edit family: reads unassigned, ignores writes
    TvxRadioButton r;
    r.Baglanti().AlanAdi = QStringLiteral("TESLIM_NO");
    r.Baglanti().setVeriBaglantisi(fVeri.get());
    r.setChecked(true);
    r.Baglanti().setEditValue(false);
    EXPECT_TRUE(r.isChecked());
    EXPECT_FALSE(r.Baglanti().EditValue().isValid());

    // a changed value against the value of the last load
    e.setText(QStringLiteral("A"));
    e.Baglanti().EskiDeger = QStringLiteral("A");
    EXPECT_FALSE(e.Baglanti().Degisti());
    e.setText(QString());
    EXPECT_TRUE(e.Baglanti().Degisti());
}

TEST_F(BaglantiTesti, BindingListsFollowTheDataSource)
{
    auto ikinci = VeriBaglantisi(QStringLiteral("GNL_TESLIM_TUTANAK"));
    auto e1 = std::make_unique<TvxTextEdit>();
    TvxTextEdit e2;
    e1->Baglanti().setVeriBaglantisi(fVeri.get());
    e2.Baglanti().setVeriBaglantisi(fVeri.get());
    EXPECT_EQ(fVeri->Count(), 2);

    e2.Baglanti().setVeriBaglantisi(ikinci.get());
    EXPECT_EQ(fVeri->Count(), 1);
    EXPECT_EQ(ikinci->Count(), 1);
    EXPECT_EQ(ikinci->GetBinding(0), &e2.Baglanti());

    // Assign copies the field and joins the data source, not the options
    TvxTextEdit e3;
    e1->Baglanti().AlanAdi = QStringLiteral("TESLIM_NO");
    e1->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
    e3.Baglanti().Assign(e1->Baglanti());
    EXPECT_EQ(e3.Baglanti().AlanAdi, QStringLiteral("TESLIM_NO"));
    EXPECT_EQ(e3.Baglanti().VeriBaglantisi(), fVeri.get());
    EXPECT_EQ(e3.Baglanti().Ozellikler, 0);
    EXPECT_EQ(fVeri->Count(), 2);

    // an editor that goes leaves the list; a data source that goes detaches the bindings
    e1.reset();
    EXPECT_EQ(fVeri->Count(), 1);
    fVeri.reset();
    EXPECT_EQ(e3.Baglanti().VeriBaglantisi(), nullptr);
    EXPECT_EQ(e3.Baglanti().Field(), nullptr);
}
