/*
 * Keeps one list of editor registrations for the whole program and edits grid cells with the
 * editors made from it. The functions that read or change the list fill it first, so they work in
 * any order; factories can be attached later. The delegate asks the list for an editor each time a
 * cell is opened and leaves the cell to Qt when none comes back. The check at the end tests the
 * control itself, then the date editors of its screen, then hands over to the default check.
 */
#include "framework/EditorKayitlari.h"

#include "framework/Islem.h"
#include "framework/KontrolYordamlari.h"
#include "framework/Servisler.h"
#include "framework/vxHesapKodu.h"
#include "framework/vxTarih.h"

#include "framework/vxBaglanti.h"

#include <QWidget>

namespace {

// The list is built on the first call, so it does not depend on the order in which static objects
// of other units are made.
QList<TEditorKaydi> &Kayitlar()
{
    static QList<TEditorKaydi> kayitlar;
    return kayitlar;
}

// Does not look for duplicates. Without a factory the record is still found by name, but no editor
// can be made from it yet.
void Kaydet(const QString &ozellikSinifi, const QString &editorSinifi, const QString &metin, TFiltreEditoruTuru filtre,
            TEditorFabrikasi fabrika = {})
{
    Kayitlar().append({ozellikSinifi, editorSinifi, metin, filtre, std::move(fabrika)});
}

// The editor gets sahip as its Qt parent, which then deletes it; with a null sahip the caller owns
// it.
template <class TEditor> TEditorFabrikasi Fabrika()
{
    return [](QWidget *sahip) -> QWidget * { return new TEditor(sahip); };
}

// A date editor of the screen still holding a text that makes no date; the screen is the control's form, so
// that screens embedded in the main window do not hold one another.
bool EkrandaGecersizTarihVar(QWidget *kontrol)
{
    QWidget *ekran = SahipFormuBul(kontrol);
    if (!ekran)
        ekran = kontrol->window();
    // findChildren returns only descendants, so a screen that is itself the date editor, such as
    // one without a parent, has to be tested apart.
    if (auto *tarih = qobject_cast<TvxDateEdit *>(ekran); tarih && tarih->Gecersiz())
        return true;
    const QList<TvxDateEdit *> tarihler = ekran->findChildren<TvxDateEdit *>();
    for (TvxDateEdit *t : tarihler)
        if (t->Gecersiz())
            return true;
    return false;
}

} // namespace

void EditorKayitlariniYap()
{
    // Kaydet appends blindly, so this flag is what keeps a second call from registering each class
    // twice.
    static bool yapildi = false;
    if (yapildi)
        return;
    yapildi = true;
    Kaydet(QStringLiteral("TvxDateEditProperties"), QStringLiteral("TvxDateEdit"),
           QStringLiteral("TarihGirisi|Sadece gün girişi ile ay ve yıl bölümünü otomatik tamamlar."), fetTarih,
           Fabrika<TvxDateEdit>());
    Kaydet(QStringLiteral("TvxHesapKoduProperties"), QStringLiteral("TvxHesapKodu"),
           QStringLiteral("HesapKodu|Hesap kodu girişi."), fetMetin, Fabrika<TvxHesapKodu>());
    // The lookups' units give their factories.
    Kaydet(QStringLiteral("TvxFilterLookupProperties"), QStringLiteral("TvxFilterLookup"),
           QStringLiteral("FilterLookup|Filtre özellikli LookupComboBox girişi."), fetLookupCombo);
    Kaydet(QStringLiteral("TvxFilterHesapKoduProperties"), QStringLiteral("TvxFilterHesapKodu"),
           QStringLiteral("FilterHesapKodu|Filtre özellikli HesapKodu girişi."), fetLookupCombo);
    Kaydet(QStringLiteral("TvxFilterKimlikNoProperties"), QStringLiteral("TvxFilterKimlikNo"),
           QStringLiteral("FilterKimlikNo|Filtre özellikli T.C./Vergi Kimlik No girişi."), fetLookupCombo);
    Kaydet(QStringLiteral("TvxTelefonProperties"), QStringLiteral("TvxTelefon"),
           QStringLiteral("Telefon|Telefon numarası girişi"), fetMaske, Fabrika<TvxTelefon>());
    Kaydet(QStringLiteral("TvxLookupGridProperties"), QStringLiteral("TvxLookupGrid"),
           QStringLiteral("LookupGrid|Filtre özellikli Lookup Grid"), fetLookupCombo);
    Kaydet(QStringLiteral("TvxXmlLookupProperties"), QStringLiteral("TvxXmlLookup"),
           QStringLiteral("XmlLookup|XML Document Bağlantılı Lookup"), fetLookupCombo);
}

// Gives a copy: a factory assigned afterwards does not appear in a list taken earlier.
QList<TEditorKaydi> EditorKayitlari()
{
    EditorKayitlariniYap();
    return Kayitlar();
}

// The pointer leads into the shared list itself, so use it at once and do not store it; a change
// to the list can move the records.
const TEditorKaydi *EditorKaydiBul(const QString &ad)
{
    EditorKayitlariniYap();
    for (const TEditorKaydi &k : Kayitlar())
        if (k.OzellikSinifi.compare(ad, Qt::CaseInsensitive) == 0 || k.Ad().compare(ad, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// Replaces a factory given before. Unlike EditorKaydiBul it matches the property class name only,
// not the listed name.
bool EditorFabrikasiAta(const QString &ozellikSinifi, TEditorFabrikasi fabrika)
{
    EditorKayitlariniYap();
    for (TEditorKaydi &k : Kayitlar())
        if (k.OzellikSinifi.compare(ozellikSinifi, Qt::CaseInsensitive) == 0) {
            k.Fabrika = std::move(fabrika);
            return true;
        }
    return false;
}

QWidget *EditorOlustur(const QString &ozellikSinifi, QWidget *sahip)
{
    const TEditorKaydi *kayit = EditorKaydiBul(ozellikSinifi);
    return kayit && kayit->Fabrika ? kayit->Fabrika(sahip) : nullptr;
}

// ---- TvxEditorDelegesi ----

TvxEditorDelegesi::TvxEditorDelegesi(const QString &ozellikSinifi, QObject *sahip)
    : QStyledItemDelegate(sahip), fOzellikSinifi(ozellikSinifi)
{
}

QWidget *TvxEditorDelegesi::createEditor(QWidget *parent, const QStyleOptionViewItem &secenek,
                                         const QModelIndex &indeks) const
{
    if (QWidget *editor = EditorOlustur(fOzellikSinifi, parent))
        return editor;
    return QStyledItemDelegate::createEditor(parent, secenek, indeks);
}

void TvxEditorDelegesi::setEditorData(QWidget *editor, const QModelIndex &indeks) const
{
    if (TvxEditorTemeli *vx = vxEditoru(editor)) {
        // Qt calls this from its event handling, where an exception must not get out.
        try {
            vx->setEditValue(indeks.data(Qt::EditRole));
        } catch (const std::exception &) {
            // A cell value the editor cannot take leaves it empty.
            vx->setEditValue(QVariant());
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, indeks);
}

// Returning without setData leaves the model's former value in the cell.
void TvxEditorDelegesi::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &indeks) const
{
    if (TvxEditorTemeli *vx = vxEditoru(editor)) {
        // A date typed and not yet left is completed first; one that makes no date is not written.
        if (auto *tarih = qobject_cast<TvxDateEdit *>(editor); tarih && !tarih->DegeriDogrula())
            return;
        model->setData(indeks, vx->EditValue(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, indeks);
}

// A null kontrol matches neither cast, skips the search of the screen and goes straight to the
// default check.
bool CerceveEditoruDegeriGecerliMi(QWidget *kontrol)
{
    if (auto *tarih = qobject_cast<TvxDateEdit *>(kontrol)) {
        // What was typed counts as entered, as when the user leaves the editor.
        if (!tarih->DegeriDogrula())
            return false;
    } else if (auto *telefon = qobject_cast<TvxTelefon *>(kontrol)) {
        if (!telefon->GorunenDegeriDogrula())
            return false;
    }
    // The control's own value has passed by now, but an unfinished date elsewhere on the same form
    // still refuses it.
    if (kontrol && EkrandaGecersizTarihVar(kontrol))
        return false;
    return VarsayilanEditorDegeriGecerliMi(kontrol);
}
