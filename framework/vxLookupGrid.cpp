#include "framework/vxLookupGrid.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"

#include <QTableView>

// ---- TvxLookupGridProperties ----

TvxLookupGridProperties::TvxLookupGridProperties(QObject *parent) : TcxLookupComboBoxProperties(parent)
{
    FiltreliListeVarsayilanlari();
}

void TvxLookupGridProperties::setDropDownListStyle(TcxEditDropDownListStyle stil)
{
    DropDownListStyle = stil;
    IncrementalFiltering = stil == lsFixedList;
}

void TvxLookupGridProperties::Bagla(QTableView *View, const QString &KeyField, int ListItem, TBellekTablosu *VeriKumesi)
{
    auto *editor = qobject_cast<TvxLookupGrid *>(Editor());
    if (!editor || !View)
        return;
    if (VeriKumesi)
        ListSourceAta(VeriKumesi);
    else if (View->model() != Filtre())
        ListSourceAta(View->model());
    fView = View;
    View->setModel(Filtre());
    KeyFieldNames = KeyField;
    fListItem = ListItem;
    ListFieldIndex = ListItem;
    editor->ListeGorunumuAta(View);
    editor->MetniGuncelle();
}

int TvxLookupGridProperties::AnahtarSutunIndeksi() const
{
    return fView ? KaynakSutunuBul(KeyFieldNames) : -1;
}

int TvxLookupGridProperties::KayitIndeksiBul(const QVariant &deger, bool anahtarla) const
{
    const QString metin = DegerdenMetin(deger);
    if (metin.isEmpty() || !fView)
        return -1;
    int sutun = AnahtarSutunIndeksi();
    if (!anahtarla && fListItem >= 0)
        sutun = fListItem;
    if (sutun < 0)
        return -1;
    for (int k = 0; k < KayitSayisi(); ++k)
        if (DegerdenMetin(KaynakDegeri(k, sutun)) == metin)
            return k;
    return -1;
}

void TvxLookupGridProperties::ListeyiDoldur(bool Zorla)
{
    auto *mem = qobject_cast<TvxMemData *>(ListTablosu());
    if (!mem || mem->Dolduruluyor())
        return;
    bool zamani = mem->DoldurmaTipi == mtdtHerZamanDoldur || !mem->Active() || mem->RecordCount() == 0;
    if (Zorla)
        zamani = zamani && mem->RecordCount() == 0;
    if (!zamani)
        return;
    TvxLookupComboBox *e = Editor();
    if (e)
        e->ListeGorunumu()->setUpdatesEnabled(false);
    struct Geri
    {
        TvxLookupComboBox *e;
        ~Geri()
        {
            if (e) {
                e->ListeGorunumu()->setUpdatesEnabled(true);
                if (!e->lineEdit()->isModified())
                    e->MetniGuncelle();
            }
        }
    } geri{e};
    mem->Doldur(false, nullptr);
}

int TvxLookupGridProperties::MetinleKayitBul(const QString &metin) const
{
    if (DropDownListStyle == lsFixedList) {
        // The grid pack's own search of a fixed list: the first list text that starts with the typed text.
        const QString aranan = TurkceUpperCase(metin);
        for (int k = 0; k < KayitSayisi(); ++k)
            if (TurkceUpperCase(KayitMetni(k)).startsWith(aranan))
                return k;
        return -1;
    }
    if (!fView)
        return -1;
    return TcxLookupComboBoxProperties::MetinleKayitBul(metin);
}

void TvxLookupGridProperties::ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                                   TvxLookupComboBox *AEdit)
{
    TcxLookupComboBoxProperties::ValidateDisplayValue(DisplayValue, ErrorText, Error, AEdit);
    if (Error)
        return;
    const QString metin = DegerdenMetin(DisplayValue);
    if (metin.isEmpty()) {
        if (AEdit)
            AEdit->setEditValue(QVariant());
        Error = false;
        ErrorText.clear();
        return;
    }
    if (KayitIndeksiBul(DisplayValue, false) >= 0)
        return;
    bool eklendi = false;
    if (OnYeniOgeEkle)
        OnYeniOgeEkle(AEdit, DisplayValue, eklendi);
    if (!eklendi) {
        Error = true;
        ErrorText = u'"' + metin + QStringLiteral("\" değeri geçersizdir");
    }
}

void TvxLookupGridProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    TcxLookupComboBoxProperties::Assign(kaynak);
    if (auto *k = qobject_cast<const TvxLookupGridProperties *>(&kaynak); k && k != this)
        OnYeniOgeEkle = k->OnYeniOgeEkle;
}

// ---- TvxLookupGrid ----

TvxLookupGrid::TvxLookupGrid(QWidget *parent) : TvxLookupComboBox(new TvxLookupGridProperties, parent)
{
}

TvxLookupGridProperties *TvxLookupGrid::Properties() const
{
    return static_cast<TvxLookupGridProperties *>(TvxLookupComboBox::Properties());
}

void TvxLookupGrid::setEditValue(const QVariant &deger)
{
    if (!deger.isNull())
        ListeyiDoldur(true);
    TvxLookupComboBox::setEditValue(deger);
}

void TvxLookupGrid::DoChange()
{
    TvxLookupComboBox::DoChange();
    // The view's every column is searched, numbers also as amounts.
    AramaMetniniUygula(EditingText(), true);
}

void TvxLookupGrid::DoInitPopup()
{
    ListeyiDoldur(false);
    TvxLookupComboBox::DoInitPopup();
    TvxLookupGridProperties *p = Properties();
    p->BulFiltresiniTemizle();
    KaydiOdakla(p->KayitIndeksiBul(SaklananDeger(), true));
}
