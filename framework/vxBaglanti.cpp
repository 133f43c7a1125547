#include "framework/vxBaglanti.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/VeriTasarimi.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

QComboBox *vxComboBox(QWidget *w)
{
    return vxEditoru(w) ? qobject_cast<QComboBox *>(w) : nullptr;
}

// The number in front of an item's first "-" ("3-Üç Aylık" gives 3); -1 when the text has no part.
int kalemNumarasi(const QString &metin)
{
    const QStringList parcalar = MetniAyir(metin, QStringLiteral("-"), true);
    return parcalar.isEmpty() ? -1 : MetindenTamsayi(parcalar.first());
}

} // namespace

TvxEditorTemeli *vxEditoru(QWidget *w)
{
    return dynamic_cast<TvxEditorTemeli *>(w);
}

TvxBaglanti::TvxBaglanti(QWidget *editor) : fEditor(editor)
{
}

TvxBaglanti::~TvxBaglanti()
{
    if (fVeriBaglantisi)
        fVeriBaglantisi->RemoveBinding(this);
}

void TvxBaglanti::Assign(const TvxBaglanti &kaynak)
{
    if (&kaynak == this)
        return;
    AlanAdi = kaynak.AlanAdi;
    setVeriBaglantisi(kaynak.fVeriBaglantisi);
}

void TvxBaglanti::setVeriBaglantisi(TvxVeriBaglantisi *deger)
{
    if (fVeriBaglantisi)
        fVeriBaglantisi->RemoveBinding(this);
    fVeriBaglantisi = deger;
    if (fVeriBaglantisi)
        fVeriBaglantisi->AddBinding(this);
}

const TFirebirdFieldDef *TvxBaglanti::VeriAlani() const
{
    if (!fVeriBaglantisi || !fVeriBaglantisi->VeriTasarimi())
        return nullptr;
    return fVeriBaglantisi->VeriTasarimi()->AlanBul(fVeriBaglantisi->TabloAdi, AlanAdi);
}

QString TvxBaglanti::AlanEtiketi() const
{
    if (!fVeriBaglantisi || !fVeriBaglantisi->VeriTasarimi())
        return AlanAdi;
    for (const auto &tablo : fVeriBaglantisi->VeriTasarimi()->YuklenmisTablolar()) {
        if (tablo->TableName != fVeriBaglantisi->TabloAdi)
            continue;
        for (const auto &alan : tablo->FieldDefs)
            if (alan->Name == AlanAdi)
                return alan->Etiket; // an empty label too
    }
    return AlanAdi;
}

VOZVelnaField *TvxBaglanti::Field() const
{
    if (!fVeriBaglantisi || AlanAdi.isEmpty())
        return nullptr;
    return fVeriBaglantisi->FieldByName(AlanAdi);
}

QVariant TvxBaglanti::EditValue() const
{
    TvxEditorTemeli *ed = vxEditoru(fEditor);
    if (!ed || !ed->EditAilesinden())
        return QVariant(); // outside the edit family: unassigned
    QComboBox *cb = vxComboBox(fEditor);
    const TFirebirdFieldDef *def = cb ? VeriAlani() : nullptr;
    if (!def)
        return ed->EditValue();
    switch (def->EditorTipi) {
    case vetComboBoxStrParam:
        return cb->currentIndex() < 0 ? -1 : kalemNumarasi(cb->currentText());
    case vetComboBoxItem:
        return cb->currentIndex();
    case vetComboBoxValue:
        return cb->currentIndex() < 0 ? -1 : DegerdenTamsayiMetinle(cb->itemData(cb->currentIndex()));
    case vetComboBoxText:
        return cb->currentText();
    default:
        return ed->EditValue();
    }
}

void TvxBaglanti::setEditValue(const QVariant &deger)
{
    TvxEditorTemeli *ed = vxEditoru(fEditor);
    if (!ed || !ed->EditAilesinden())
        return;
    if (qobject_cast<QCheckBox *>(fEditor.data())) {
        // only the Boolean True ticks the box; stored values are converted before they come here
        const bool isaretli = deger.typeId() == QMetaType::Bool && deger.toBool();
        QVariant v = isaretli;
        if (const auto *kutu = dynamic_cast<const TvxCheckBox *>(fEditor.data()))
            v = isaretli ? kutu->ValueChecked : kutu->ValueUnchecked;
        try {
            ed->setEditValue(v);
        } catch (const std::exception &) {
        }
        return;
    }
    QComboBox *cb = vxComboBox(fEditor);
    const TFirebirdFieldDef *def = cb ? VeriAlani() : nullptr;
    if (cb && !def) {
        ed->setEditValue(deger); // the editor's own complaint reaches the caller
        return;
    }
    if (def) {
        switch (def->EditorTipi) {
        case vetComboBoxStrParam: {
            cb->setCurrentIndex(-1);
            const int aranan = DegerdenTamsayiMetinle(deger);
            for (int i = 0; i < cb->count(); ++i)
                if (MetniAyir(cb->itemText(i), QStringLiteral("-"), true).size() > 0 &&
                    kalemNumarasi(cb->itemText(i)) == aranan) {
                    cb->setCurrentIndex(i);
                    break;
                }
            return;
        }
        case vetComboBoxItem: {
            const int i = DegerdenTamsayiMetinle(deger);
            if (i >= -1)
                cb->setCurrentIndex(i < cb->count() ? i : -1);
            return;
        }
        case vetComboBoxValue: {
            cb->setCurrentIndex(-1);
            const int aranan = DegerdenTamsayiMetinle(deger);
            for (int i = 0; i < cb->count(); ++i) {
                const QVariant veri = cb->itemData(i);
                if (veri.isValid() && DegerdenTamsayiMetinle(veri) == aranan) {
                    cb->setCurrentIndex(i);
                    break;
                }
            }
            return;
        }
        case vetComboBoxText:
            cb->setCurrentText(DegerdenMetin(deger));
            return;
        default:
            break;
        }
    }
    try {
        ed->setEditValue(deger);
    } catch (const std::exception &) {
        // an unacceptable value leaves the editor as the editor left it
    }
}

bool TvxBaglanti::Degisti() const
{
    const QVariant yeni = EditValue();
    if (yeni.isNull() || EskiDeger.isNull())
        return yeni.isNull() != EskiDeger.isNull();
    return !(yeni == EskiDeger);
}
