/*
 * Implements the cell access that the shared transfer and check methods of TListeBaglantisi run
 * on, for a grid whose cells hold plain texts. Values go out through HucreMetni and come back
 * through MetindenDeger, both choosing by the element's kind. A record number is not a grid row:
 * it indexes fSatirlar, which KayitSayisi fills by scanning for rows with text, and which Bosalt
 * and KayitEkle fill while the grid is rewritten. One of these has to run before a call that takes
 * a record number. KolonAyarla also hooks the grid's editor choice, so that a member column's
 * editor follows its facets.
 */
#include "declarations/baglama/IzgaraListesi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/izgara/Izgara.h"
#include "components/kontroller/AkilliAlanYordamlari.h"
#include "declarations/XmlTipler.h"
#include "declarations/baglama/KontrolDegeri.h"

using namespace Qt::StringLiterals;

namespace {

bool tarihCinsi(const TXmlOge &uye)
{
    return uye.Cinsi() == TDegerCinsi::Tarih || uye.Cinsi() == TDegerCinsi::GunXsd || uye.Cinsi() == TDegerCinsi::TarihSaat;
}

bool ondalikCinsi(const TXmlOge &uye)
{
    return uye.Cinsi() == TDegerCinsi::Ondalik;
}

} // namespace

TIzgaraListesi::TIzgaraListesi(TXmlOgeler *liste, TVelnaXGrid *izgara) : TListeBaglantisi(liste), fIzgara(izgara)
{
}

TIzgaraListesi::~TIzgaraListesi()
{
    // The hook captures this object, so it must be gone before the object is. A grid destroyed
    // earlier reads as null through the QPointer and is left alone.
    if (fIzgara && fSeciciKuruldu)
        fIzgara->OnEditorSec = fOncekiSecici;
}

QWidget *TIzgaraListesi::Izgara() const
{
    return fIzgara.data();
}

QString TIzgaraListesi::HucreMetni(const TXmlOge &uye)
{
    if (uye.DegerMetniBos())
        return {};
    if (ondalikCinsi(uye) || uye.VeriTipiNumerik()) {
        const TOndalikSayi d = uye.OndalikDeger();
        // A decimal whose type gives fraction digits uses that count, held to 0..29 (a facet of 40
        // gives 29); another number keeps as many digits as its own value has.
        const int hane = ondalikCinsi(uye) && !uye.Ozellikler.KusuratHanesi.isEmpty()
                             ? qBound(0, MetniTamsayiyaCevir(uye.Ozellikler.KusuratHanesi), 29)
                             : d.KesirHanesi();
        // the type's fraction digits, as the field shows an amount
        return NoktaliSayiGrupla(d.SabitMetin(hane));
    }
    if (tarihCinsi(uye)) {
        const QVariant v = uye.Deger();
        const QDate t = v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
        const QChar a = BicimAyarlari().TarihAyraci;
        // Both "%1" markers take the separator, and the quotes make toString copy it literally:
        // with '.' the last day of 2024 reads "31.12.2024". An invalid date gives an empty cell.
        return t.isValid() ? t.toString(u"dd'%1'MM'%1'yyyy"_s.arg(a)) : QString();
    }
    return uye.Deger().toString();
}

// A blank text gives an invalid QVariant. A text that does not read as the number or date its kind
// asks for comes back unchanged, so what was typed still reaches the caller.
QVariant TIzgaraListesi::MetindenDeger(const TXmlOge &uye, const QString &metin)
{
    if (metin.trimmed().isEmpty())
        return {};
    if (ondalikCinsi(uye) || uye.VeriTipiNumerik()) {
        const std::optional<TOndalikSayi> d = OndalikOku(metin);
        if (!d)
            return metin;
        if (ondalikCinsi(uye))
            return d->Metin();
        // The fraction goes first, because toLongLong gives 0 for a text with a decimal point.
        return d->Yuvarla(0).Metin().toLongLong();
    }
    if (tarihCinsi(uye)) {
        const QDate t = TarihMetniOku(metin);
        return t.isValid() ? QVariant(t) : QVariant(metin);
    }
    return metin;
}

std::vector<int> TIzgaraListesi::kolonlar() const
{
    std::vector<int> k;
    // The members come from a temporary item, so the columns are known while the list is still
    // empty.
    const std::unique_ptr<TXmlOge> gecici = Liste()->GeciciOge();
    for (const TXmlOge::TUye &u : gecici->Uyeler())
        if (u.Nesne && !u.Nesne->ListeMi())
            if (const int s = Kolon(u.Ad); s >= 0)
                k.push_back(s);
    return k;
}

// Texts in columns that belong to no member do not count: a row holding only such texts is blank.
bool TIzgaraListesi::satirBos(int satir) const
{
    for (int s : kolonlar())
        if (!fIzgara->Cells(s, satir).trimmed().isEmpty())
            return false;
    return true;
}

int TIzgaraListesi::Kolon(const QString &uyeAdi) const
{
    for (int s = 0; s < fIzgara->ColCount(); ++s)
        if (fIzgara->Sutun(s).TagStr.compare(uyeAdi, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

int TIzgaraListesi::KayitSayisi() const
{
    // a blank row between the filled ones is no item
    fSatirlar.clear();
    // The row map is rebuilt on each call. With one fixed row and texts in rows 1 and 3 it becomes
    // {1, 3}, so record 1 is grid row 3.
    for (int satir = fIzgara->FixedRows(); satir < fIzgara->RowCount(); ++satir)
        if (!satirBos(satir))
            fSatirlar.push_back(satir);
    return int(fSatirlar.size());
}

int TIzgaraListesi::KayitEkle()
{
    // Returns the record number, not the row: after Bosalt on a grid with one fixed row, the first
    // call takes row 1 and returns 0. The grid grows only when its rows run out.
    const int satir = fSonrakiSatir++;
    if (satir >= fIzgara->RowCount())
        fIzgara->setRowCount(satir + 1);
    fSatirlar.push_back(satir);
    return int(fSatirlar.size()) - 1;
}

void TIzgaraListesi::Bosalt()
{
    // the grid keeps its rows and formats; only the member cells lose their texts
    const std::vector<int> k = kolonlar();
    for (int satir = fIzgara->FixedRows(); satir < fIzgara->RowCount(); ++satir)
        for (int s : k)
            fIzgara->setCells(s, satir, QString());
    fSatirlar.clear();
    // KayitEkle continues from here, so Bosalt has to come before the first added record;
    // otherwise new records would land below the earlier ones.
    fSonrakiSatir = fIzgara->FixedRows();
}

bool TIzgaraListesi::KayitBos(int kayit) const
{
    return satirBos(fSatirlar.at(size_t(kayit)));
}

void TIzgaraListesi::DuzenlemeyiKaydet()
{
    // Text in an open editor is not yet in its cell; readers of the cells would miss it.
    if (fIzgara->EditorGorunur && fIzgara->Editor() && fIzgara->Editor()->isVisible())
        fIzgara->setCells(fIzgara->Col(), fIzgara->Row(), fIzgara->Editor()->text());
}

QVariant TIzgaraListesi::HucreDegeri(int kayit, int kolon, const TXmlOge &uye) const
{
    return MetindenDeger(uye, fIzgara->Cells(kolon, fSatirlar.at(size_t(kayit))));
}

void TIzgaraListesi::HucreYaz(int kayit, int kolon, const TXmlOge &uye)
{
    fIzgara->setCells(kolon, fSatirlar.at(size_t(kayit)), HucreMetni(uye));
}

QString TIzgaraListesi::KolonBasligi(int kolon) const
{
    // The lowest fixed row carries the caption: row 1 of two fixed rows. Without fixed rows, row 0
    // is read.
    return fIzgara->Cells(kolon, qMax(0, fIzgara->FixedRows() - 1)).trimmed();
}

void TIzgaraListesi::KolonGorunur(int kolon, bool gorunur)
{
    if (gorunur)
        fIzgara->SutunGoster(kolon);
    else
        fIzgara->SutunGizle(kolon);
}

void TIzgaraListesi::KolonAyarla(int kolon, const QString &uyeAdi, const TXmlOge &)
{
    // The element passed in belongs to the caller's temporary item, so the column keeps an item of
    // its own; Uye points into Oge and lives as long as it.
    auto ayar = std::make_shared<TKolonAyari>();
    ayar->Oge = Liste()->GeciciOge();
    ayar->Uye = ayar->Oge->Oge(uyeAdi);
    fAyarlar.insert(kolon, ayar);
    // Hooking a second time would save this object's own hook as the previous one, and it would
    // then call itself without end.
    if (fSeciciKuruldu)
        return;
    // the grid asks for the editor of each cell it opens; the screen's own choice comes first
    fOncekiSecici = fIzgara->OnEditorSec;
    fIzgara->OnEditorSec = [this](TVelnaXGrid *izgara, int sutun, int satir, TAkilliAlan *&editor) {
        editorSec(izgara, sutun, satir, editor);
    };
    fSeciciKuruldu = true;
}

void TIzgaraListesi::editorSec(TVelnaXGrid *izgara, int sutun, int satir, TAkilliAlan *&editor)
{
    if (fOncekiSecici)
        fOncekiSecici(izgara, sutun, satir, editor);
    // A column without a set-up gives a null pointer here and keeps the editor as the screen chose
    // it, as do the fixed rows.
    const auto ayar = fAyarlar.value(sutun);
    if (!editor || !ayar || !ayar->Uye || satir < izgara->FixedRows())
        return;
    const TXmlOge &uye = *ayar->Uye;
    if (ondalikCinsi(uye)) {
        editor->setAlanTipi(atPara);
        editor->setOndalik(uye.Ozellikler.KusuratHanesi.isEmpty()
                               ? 2
                               : qBound(0, MetniTamsayiyaCevir(uye.Ozellikler.KusuratHanesi), 29));
    } else if (uye.VeriTipiNumerik()) {
        editor->setAlanTipi(atSayi);
    } else if (tarihCinsi(uye)) {
        editor->setAlanTipi(atTarih);
    }
    KontrolAyarla(editor, uye);
}

void TIzgaraListesi::HucreyeOdaklan(int kayit, int kolon)
{
    const int satir = fSatirlar.at(size_t(kayit));
    fIzgara->HucreyeGit(kolon, satir);
    if (fIzgara->isVisible())
        fIzgara->setFocus(Qt::OtherFocusReason);
    fIzgara->DuzenlemeyeBasla();
}

void TIzgaraListesi::GuncellemeBasla()
{
    fIzgara->BeginUpdate();
}

void TIzgaraListesi::GuncellemeBitir()
{
    fIzgara->EndUpdate();
}
