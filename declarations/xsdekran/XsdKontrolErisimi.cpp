/*
 * Reads, writes and limits form controls for the schema-driven adaptor. Controls fall into three
 * kinds: a table view with a grid model, handed on to the XsdTablo functions; the editable grid,
 * whose records are its filled rows; and single editors. Ayarla has to run first on an editable
 * grid, for it stores the column kinds and field columns that counting, reading and clearing
 * consult. KayitSayisi then rebuilds the list that maps record numbers to rows, and the cell
 * methods go through that list. For filling, Bosalt resets the list and KayitEkle extends it, one
 * row at a time.
 */
#include "declarations/xsdekran/XsdKontrolErisimi.h"
#include "declarations/xsdekran/XsdKontrolBasligi.h"
#include "declarations/xsdekran/XsdTabloErisimi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "components/izgara/Izgara.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/AkilliAlanYordamlari.h"
#include "declarations/XmlTipler.h"
#include "declarations/baglama/KontrolDegeri.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using XsdAdaptor::TVelnaXmlAdaptor;

namespace {

// Finds only properties the class declares; a dynamic one added by setProperty, such as
// xsdHesapBagli, is not seen.
bool ozelligiVar(const QObject *k, const char *ad)
{
    return k->metaObject()->indexOfProperty(ad) >= 0;
}

// Takes in every checkable button, so a radio button or a checkable push button is read and
// written by its state too.
bool isaretKutusu(const QObject *k)
{
    const auto *b = qobject_cast<const QAbstractButton *>(k);
    return b && b->isCheckable();
}

// A facet that reads below 1 gives 2 decimals and a larger one is capped at 29: "4" gives 4, "0"
// gives 2, "40" gives 29.
int ondalikHanesi(const TXmlOge &oge)
{
    const int n = MetniTamsayiyaCevir(oge.Ozellikler.KusuratHanesi);
    return n < 1 ? 2 : qMin(n, 29);
}

// The exact length wins over the maximum: 10 and 20 give 10. The callers take 0 as no limit.
int uzunluk(const TXmlOge &oge)
{
    const int tam = MetniTamsayiyaCevir(oge.Ozellikler.TamUzunluk);
    return tam > 0 ? tam : MetniTamsayiyaCevir(oge.Ozellikler.MaxUzunluk);
}

// A bound for an editor's limits; 0 where the schema gives none.
double sinir(const QString &facet)
{
    // The users of the result apply only bounds above 0, so a facet that reads as 0 leaves the
    // editor's own limit in place.
    const auto d = TOndalikSayi::Oku(facet);
    return d ? d->Reel() : 0.0;
}

// Makes text changes of a line edit or plain text editor ask for a recompute. The adaptor is the
// connection's context, so Qt drops the connection when the adaptor is destroyed.
void hesaplamaIste(QObject *kaynak, TVelnaXmlAdaptor *adaptor, QObject *kontrol)
{
    // the adaptor in force when the edit is made, never one destroyed since
    QPointer<TVelnaXmlAdaptor> a(adaptor);
    if (!a || kaynak->property("xsdHesapBagli").toBool())
        return;
    // The mark stays on the control and makes a later call return above; without it each further
    // set-up would add a connection and one keystroke would ask several times.
    kaynak->setProperty("xsdHesapBagli", true);
    auto istek = [a, kontrol] {
        if (a)
            a->HesaplamaDegisti(kontrol);
    };
    if (auto *e = qobject_cast<QLineEdit *>(kaynak))
        QObject::connect(e, &QLineEdit::textChanged, a.data(), istek);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(kaynak))
        QObject::connect(m, &QPlainTextEdit::textChanged, a.data(), istek);
}

} // namespace

TXsdKontrolErisimi::TXsdKontrolErisimi() : fBaglam(std::make_unique<QObject>())
{
}
TXsdKontrolErisimi::~TXsdKontrolErisimi() = default;

// Folds the schema's value kinds into the four a cell knows. A date with time counts as a date, so
// its cell text shows the day alone.
TXsdKontrolErisimi::TCins TXsdKontrolErisimi::Cinsi(const TXmlOge &oge)
{
    switch (oge.Cinsi()) {
    case TDegerCinsi::Ondalik:
        return TCins::Ondalik;
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif:
    case TDegerCinsi::Kisa:
        return TCins::Tamsayi;
    case TDegerCinsi::Tarih:
    case TDegerCinsi::GunXsd:
    case TDegerCinsi::TarihSaat:
        return TCins::Tarih;
    // There is no default label, so a compiler can warn when a new kind is added and not placed
    // here.
    case TDegerCinsi::Metin:
        break;
    }
    return TCins::Metin;
}

// Formats by kind; MetindenDeger is its counterpart for reading. A null value or one with empty
// text gives an empty cell.
QString TXsdKontrolErisimi::HucreMetni(TCins cins, int ondalik, const QVariant &deger)
{
    if (deger.isNull() || DegerinMetni(deger).isEmpty())
        return {};
    if (cins == TCins::Ondalik || cins == TCins::Tamsayi) {
        const std::optional<TOndalikSayi> d = OndalikOku(deger);
        // A value that is no number keeps its own text in the cell rather than disappearing.
        if (!d)
            return deger.toString();
        // Fixes the decimals before grouping, so an amount shows its trailing zeros; an integer is
        // always given 0 decimals.
        return NoktaliSayiGrupla(d->SabitMetin(cins == TCins::Ondalik ? ondalik : 0));
    }
    if (cins == TCins::Tarih) {
        // Types other than QDate are converted through QDateTime; a value that yields no valid
        // date leaves the cell empty.
        const QDate t = deger.typeId() == QMetaType::QDate ? deger.toDate() : deger.toDateTime().date();
        const QChar a = BicimAyarlari().TarihAyraci;
        // The separator is put between quotes so that toString copies it as it is: with '/' 5
        // March 2024 becomes 05/03/2024.
        return t.isValid() ? t.toString(u"dd'%1'MM'%1'yyyy"_s.arg(a)) : QString();
    }
    return deger.toString();
}

// Blank text becomes an invalid variant, meaning no value. Text that cannot be read as its kind
// comes back unchanged, so what the user typed is still there for the caller.
QVariant TXsdKontrolErisimi::MetindenDeger(TCins cins, const QString &metin)
{
    if (metin.trimmed().isEmpty())
        return {};
    if (cins == TCins::Ondalik || cins == TCins::Tamsayi) {
        const std::optional<TOndalikSayi> d = OndalikOku(QVariant(metin));
        if (!d)
            return metin;
        // Rounded to 0 decimals first, because toLongLong returns 0 for a text with a fraction
        // part.
        if (cins == TCins::Tamsayi)
            return QVariant::fromValue(qlonglong(d->Yuvarla(0).Metin().toLongLong()));
        // Up to four decimals become Currency if the conversion succeeds. A number such as
        // 1.23456, with five, skips this and stays text below, so no digit is lost.
        if (d->KesirHanesi() <= 4)
            if (const auto p = d->Para())
                return QVariant::fromValue(*p);
        return d->Metin();
    }
    if (cins == TCins::Tarih) {
        const QDate t = TarihMetniOku(metin);
        return t.isValid() ? QVariant(t) : QVariant(metin);
    }
    return metin;
}

// Tries the sources from the most typed to the least: the "deger" property, the checked state, the
// combo box item, then the general reader. An invalid variant means no value.
QVariant TXsdKontrolErisimi::DegerOku(const QObject *k) const
{
    if (!k)
        return {};
    // Has to come first: a smart field would otherwise be read through its displayed text instead
    // of its typed value.
    if (ozelligiVar(k, "deger"))
        return k->property("deger");
    if (isaretKutusu(k))
        return static_cast<const QAbstractButton *>(k)->isChecked();
    if (const auto *c = qobject_cast<const QComboBox *>(k)) {
        if (c->currentIndex() < 0)
            return {};
        // An item's data is its value; an item added with text alone gives that text.
        const QVariant v = c->currentData();
        return v.isValid() ? v : QVariant(c->currentText());
    }
    const QVariant v = KontrolDegeriOku(k);
    // An empty text is turned into no value, so an emptied editor and a combo box without a
    // selection read alike.
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return {};
    return v;
}

// Signals of buttons and combo boxes are blocked while they are set, so that a value written by
// the program does not run the handlers meant for the user's choice. A null value unchecks the
// button.
void TXsdKontrolErisimi::DegerYaz(QObject *k, const QVariant &deger)
{
    if (!k)
        return;
    if (isaretKutusu(k)) {
        const QSignalBlocker kilit(k);
        static_cast<QAbstractButton *>(k)->setChecked(!deger.isNull() && VariantMantiksalaCevir(deger));
        return;
    }
    if (auto *c = qobject_cast<QComboBox *>(k)) {
        const QSignalBlocker kilit(k);
        // Three tries, from strict to loose: the data with its type, the data as text, the visible
        // text. The number 5 misses an item whose data is the text "5" at first and finds it on
        // the second try.
        int i = deger.isNull() ? -1 : c->findData(deger);
        if (i < 0 && !deger.isNull())
            i = c->findData(deger.toString());
        if (i < 0 && !deger.isNull())
            i = c->findText(deger.toString());
        // A null or unmatched value arrives here as -1, which leaves the box without a selection;
        // DegerOku reads that as no value.
        c->setCurrentIndex(i);
        return;
    }
    KontrolDegeriYaz(k, deger);
}

// Applies the element's kind and facets to a control. With kolon at 0 or above it sets up one
// column; with a negative kolon it hooks the whole grid up for recomputes. It may run again on the
// same control, so the parts that install handlers guard themselves with a mark.
void TXsdKontrolErisimi::Ayarla(QObject *k, int kolon, const TXmlOge &oge, TVelnaXmlAdaptor *adaptor)
{
    if (XsdTabloMu(k)) {
        if (kolon >= 0) {
            const TCins c = Cinsi(oge);
            // These names become the column's DegerTipi, and "Currency" is the one by which the
            // table's cell delegate recognises an amount.
            XsdTabloKolonTipi(k, kolon,
                              c == TCins::Ondalik   ? u"Currency"_s
                              : c == TCins::Tamsayi ? u"LargeInt"_s
                              : c == TCins::Tarih   ? u"DateTime"_s
                                                    : u"String"_s);
            XsdTabloKolonSinirla(k, kolon, uzunluk(oge), c == TCins::Ondalik ? ondalikHanesi(oge) : 0,
                                 sinir(oge.Ozellikler.MinDeger), sinir(oge.Ozellikler.MaxDeger));
        } else {
            QPointer<TVelnaXmlAdaptor> a(adaptor);
            XsdTabloDegisinceCagir(k, a.data(), [a, k] {
                if (a)
                    a->HesaplamaDegisti(k);
            });
        }
        return;
    }
    if (auto *g = qobject_cast<TVelnaXGrid *>(k)) {
        TIzgaraDurumu &d = durum(g);
        if (kolon >= 0) {
            // A repeated set-up overwrites the column's entry. The editor handler installed below
            // shares this hash, so it sees the new limits without being installed again.
            d.Kolonlar->insert(kolon, {Cinsi(oge), ondalikHanesi(oge), uzunluk(oge)});
            // Rebuilt from the keys and sorted, since a QHash has no order and an overwritten
            // column must not be listed twice.
            d.UyeKolonlari.assign(d.Kolonlar->keyBegin(), d.Kolonlar->keyEnd());
            std::sort(d.UyeKolonlari.begin(), d.UyeKolonlari.end());
        } else {
            // an edited cell asks for a recompute when it is left, as the row element's grid
            QPointer<TVelnaXmlAdaptor> a(adaptor);
            if (g->property("xsdHesapBagli").toBool())
                return;
            g->setProperty("xsdHesapBagli", true);
            // The screen's own handler is kept and called first, so its reaction to the edit is
            // done before the recompute is asked for.
            auto onceki = g->OnIcerikDegisti;
            g->OnIcerikDegisti = [a, onceki](TVelnaXGrid *izgara, int s, int r, const QString &e, const QString &y) {
                if (onceki)
                    onceki(izgara, s, r, e, y);
                if (a)
                    a->HesaplamaDegisti(izgara);
            };
        }
        // Runs for the grid's first set-up call only; otherwise every column would wrap the
        // handler in another copy of itself.
        if (!d.Kuruldu) {
            d.Kuruldu = true;
            // the grid asks for the editor of each cell it opens; the screen's own choice comes first
            auto ayarlar = d.Kolonlar;
            auto onceki = g->OnEditorSec;
            g->OnEditorSec = [ayarlar, onceki](TVelnaXGrid *izgara, int sutun, int satir, TAkilliAlan *&editor) {
                if (onceki)
                    onceki(izgara, sutun, satir, editor);
                // Header rows and columns without a field keep the editor chosen so far, as does a
                // cell for which no editor was chosen.
                if (!editor || satir < izgara->FixedRows() || !ayarlar->contains(sutun))
                    return;
                const TKolonAyari a = ayarlar->value(sutun);
                if (a.Cins == TCins::Ondalik) {
                    editor->setAlanTipi(atPara);
                    editor->setOndalik(a.Ondalik);
                } else if (a.Cins == TCins::Tamsayi) {
                    editor->setAlanTipi(atSayi);
                } else if (a.Cins == TCins::Tarih) {
                    editor->setAlanTipi(atTarih);
                }
                if (a.Uzunluk > 0)
                    editor->setMaxLength(a.Uzunluk);
            };
        }
        return;
    }
    // A non-visual object has no editor to limit; only grids and widgets are set up.
    if (!k->isWidgetType())
        return;
    const TCins cins = Cinsi(oge);
    if (auto *alan = qobject_cast<TAkilliAlan *>(k)) {
        // the smart field edits amounts with the type's decimals and shows zero as nothing
        if (cins == TCins::Ondalik) {
            alan->setAlanTipi(atPara);
            alan->setOndalik(ondalikHanesi(oge));
        } else if (cins == TCins::Tamsayi) {
            alan->setAlanTipi(atSayi);
        } else if (cins == TCins::Tarih) {
            alan->setAlanTipi(atTarih);
        }
    }
    // The limits are set by property name, so any editor class that declares the property takes
    // them and the others are passed over.
    if (ozelligiVar(k, "maxLength") && uzunluk(oge) > 0)
        k->setProperty("maxLength", uzunluk(oge));
    if (cins == TCins::Ondalik || cins == TCins::Tamsayi) {
        const double enCok = sinir(oge.Ozellikler.MaxDeger), enAz = sinir(oge.Ozellikler.MinDeger);
        // An integer editor's limit is handed over as a rounded int, an amount's as a double.
        if (enCok > 0 && ozelligiVar(k, "maximum"))
            k->setProperty("maximum", cins == TCins::Ondalik ? QVariant(enCok) : QVariant(qRound(enCok)));
        if (enAz > 0 && ozelligiVar(k, "minimum"))
            k->setProperty("minimum", cins == TCins::Ondalik ? QVariant(enAz) : QVariant(qRound(enAz)));
        if (ozelligiVar(k, "decimals"))
            k->setProperty("decimals", cins == TCins::Ondalik ? ondalikHanesi(oge) : 0);
        if (ozelligiVar(k, "alignment"))
            k->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)));
    }
    hesaplamaIste(k, adaptor, k);
}

// With a column number only that column of a grid or table changes; with a negative one the grid
// as a whole is shown or hidden like any other widget.
void TXsdKontrolErisimi::Goster(QObject *k, int kolon, bool gorunur)
{
    if (XsdTabloMu(k) && kolon >= 0) {
        XsdTabloKolonGoster(k, kolon, gorunur);
        return;
    }
    if (auto *g = qobject_cast<TVelnaXGrid *>(k); g && kolon >= 0) {
        if (gorunur)
            g->SutunGoster(kolon);
        else
            g->SutunGizle(kolon);
        return;
    }
    if (k && k->isWidgetType())
        KontrolGorunurlugu(k, gorunur);
}

// Names a field for messages. An editor is asked for its "baslik" property, then its layout label,
// then its object name; an object that is no widget falls back to the element's tag.
QString TXsdKontrolErisimi::Baslik(const QObject *k, int kolon, const TXmlOge &oge) const
{
    QString b;
    if (XsdTabloMu(k) && kolon >= 0) {
        b = XsdTabloKolonBasligi(k, kolon);
    } else if (const auto *g = qobject_cast<const TVelnaXGrid *>(k); g && kolon >= 0) {
        // The last header row names the column: with two fixed rows that is row 1. Without fixed
        // rows row 0 is read, as qMax keeps the index from becoming -1.
        b = g->Cells(kolon, qMax(0, g->FixedRows() - 1));
    } else if (k && k->isWidgetType()) {
        b = k->property("baslik").toString();
        if (b.isEmpty())
            b = XsdKontrolBasligi(static_cast<const QWidget *>(k));
        if (b.isEmpty())
            b = k->objectName();
    } else {
        return oge.TagName;
    }
    // Drops every colon, not only the last, then the outer blanks: "Tutar :" becomes "Tutar".
    return b.remove(u':').trimmed();
}

void TXsdKontrolErisimi::Odaklan(QObject *k, int kayit, int kolon)
{
    if (XsdTabloMu(k)) {
        if (kolon >= 0 && kayit >= 0)
            XsdTabloHucreyeOdaklan(k, kayit, kolon);
        return;
    }
    if (auto *g = qobject_cast<TVelnaXGrid *>(k)) {
        KontroluGoster(g);
        if (kolon >= 0 && kayit >= 0) {
            // The record number is mapped through the rows found by the last count, so blank rows
            // above the record do not shift the focus.
            g->HucreyeGit(kolon, satir(g, kayit));
            if (g->isVisible())
                g->setFocus(Qt::OtherFocusReason);
            g->DuzenlemeyeBasla();
        }
        return;
    }
    if (k && k->isWidgetType()) {
        KontroluGoster(static_cast<QWidget *>(k));
        KontroleOdaklan(static_cast<QWidget *>(k));
    }
}

void TXsdKontrolErisimi::UyariGoster(const QString &mesaj)
{
    MesajKutusuGoster(mesaj, u"DİKKAT !"_s, mrProblem, dgTamam);
}

bool TXsdKontrolErisimi::IzgaraMi(const QObject *k) const
{
    return qobject_cast<const TVelnaXGrid *>(k) != nullptr || XsdTabloMu(k);
}

// Adds an entry for each column, even one with an empty name, because an entry's position is the
// column's number.
QStringList TXsdKontrolErisimi::KolonAdlari(const QObject *izgara) const
{
    if (XsdTabloMu(izgara))
        return XsdTabloKolonAdlari(izgara);
    QStringList adlar;
    if (const auto *g = qobject_cast<const TVelnaXGrid *>(izgara))
        for (int s = 0; s < g->ColCount(); ++s)
            adlar << const_cast<TVelnaXGrid *>(g)->Sutun(s).TagStr;
    return adlar;
}

// Creates the state on first use. The reference points into the hash and may dangle once another
// grid is inserted, so fetch it anew in each method and do not store it.
TXsdKontrolErisimi::TIzgaraDurumu &TXsdKontrolErisimi::durum(const QObject *izgara) const
{
    auto it = fIzgaralar.find(izgara);
    if (it == fIzgaralar.end()) {
        // a grid destroyed takes its state along, so a new one at the same address starts afresh
        QObject::connect(izgara, &QObject::destroyed, fBaglam.get(), [this, izgara] { fIzgaralar.remove(izgara); });
        it = fIzgaralar.insert(izgara, TIzgaraDurumu());
    }
    return it.value();
}

const std::vector<int> &TXsdKontrolErisimi::uyeKolonlari(const TVelnaXGrid *g) const
{
    return durum(g).UyeKolonlari;
}

// Looks at field columns only: a row with text just in other columns, such as a row number, counts
// as blank. Before any column is set up every row is blank and the grid has no records.
bool TXsdKontrolErisimi::satirBos(const TVelnaXGrid *g, int satir) const
{
    for (int s : durum(g).UyeKolonlari)
        if (!g->Cells(s, satir).trimmed().isEmpty())
            return false;
    return true;
}

// Records outside the counted list are taken to follow the header without gaps: with one fixed row
// and an empty list, record 1 is row 2.
int TXsdKontrolErisimi::satir(const TVelnaXGrid *g, int kayit) const
{
    const auto &s = durum(g).Satirlar;
    if (kayit >= 0 && size_t(kayit) < s.size())
        return s[size_t(kayit)];
    return g->FixedRows() + kayit;
}

// Also rebuilds the record-to-row list, so call it after edits and before reading cells by record
// number.
int TXsdKontrolErisimi::KayitSayisi(const QObject *izgara) const
{
    if (XsdTabloMu(izgara))
        return XsdTabloKayitSayisi(izgara);
    const auto *g = qobject_cast<const TVelnaXGrid *>(izgara);
    if (!g)
        return 0;
    // a blank row between filled ones is no record
    TIzgaraDurumu &d = durum(g);
    d.Satirlar.clear();
    // With one fixed row, rows 1 and 3 filled and row 2 blank, the list becomes 1, 3 and the count
    // is 2; record 1 is then row 3.
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
        if (!satirBos(g, r))
            d.Satirlar.push_back(r);
    return int(d.Satirlar.size());
}

QVariant TXsdKontrolErisimi::HucreDegeri(const QObject *izgara, int kayit, int kolon, const TXmlOge &oge) const
{
    if (XsdTabloMu(izgara))
        return XsdTabloHucresi(izgara, kayit, kolon);
    const auto *g = qobject_cast<const TVelnaXGrid *>(izgara);
    if (!g)
        return {};
    // the column's kind as its set-up keeps it, not resolved again for every cell
    const auto &kolonlar = *durum(g).Kolonlar;
    const auto it = kolonlar.constFind(kolon);
    // A column that was never set up takes its kind from the element passed in.
    return MetindenDeger(it != kolonlar.cend() ? it->Cins : Cinsi(oge), g->Cells(kolon, satir(g, kayit)));
}

// A table gets the value itself and converts it by column type; the editable grid holds text, so
// the value is formatted first.
void TXsdKontrolErisimi::HucreYaz(QObject *izgara, int kayit, int kolon, const QVariant &deger, const TXmlOge &oge)
{
    if (XsdTabloMu(izgara)) {
        XsdTabloHucresiniYaz(izgara, kayit, kolon, deger);
        return;
    }
    auto *g = qobject_cast<TVelnaXGrid *>(izgara);
    if (!g)
        return;
    g->setCells(kolon, satir(g, kayit), HucreMetni(Cinsi(oge), ondalikHanesi(oge), deger));
}

// Takes the next row in sequence, not the first blank one, so Bosalt belongs before a fill. With
// one fixed row the first call then uses row 1 and returns 0, the second uses row 2 and returns 1.
// The result is -1 if the object is no grid.
int TXsdKontrolErisimi::KayitEkle(QObject *izgara)
{
    if (XsdTabloMu(izgara))
        return XsdTabloKayitEkle(izgara);
    auto *g = qobject_cast<TVelnaXGrid *>(izgara);
    if (!g)
        return -1;
    TIzgaraDurumu &d = durum(g);
    // The counter starts at -1; lifting it to the first data row keeps records out of the header.
    if (d.SonrakiSatir < g->FixedRows())
        d.SonrakiSatir = g->FixedRows();
    const int r = d.SonrakiSatir++;
    if (r >= g->RowCount())
        g->setRowCount(r + 1);
    d.Satirlar.push_back(r);
    return int(d.Satirlar.size()) - 1;
}

void TXsdKontrolErisimi::Bosalt(QObject *izgara)
{
    if (XsdTabloMu(izgara)) {
        XsdTabloBosalt(izgara);
        return;
    }
    auto *g = qobject_cast<TVelnaXGrid *>(izgara);
    if (!g)
        return;
    // the grid keeps its rows and formats; only the field cells lose their texts
    const std::vector<int> k = uyeKolonlari(g);
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
        for (int s : k)
            g->setCells(s, r, QString());
    TIzgaraDurumu &d = durum(g);
    d.Satirlar.clear();
    // The next KayitEkle starts again directly below the header.
    d.SonrakiSatir = g->FixedRows();
}

// Moves the text still in the open editor into its cell, so a read that follows sees what is being
// typed.
void TXsdKontrolErisimi::DuzenlemeyiKaydet(QObject *izgara)
{
    if (XsdTabloMu(izgara)) {
        XsdTabloDuzenlemeyiKaydet(izgara);
        return;
    }
    auto *g = qobject_cast<TVelnaXGrid *>(izgara);
    // All three checks are needed: a closed editor may still hold the text of an earlier cell,
    // which would overwrite the current one.
    if (g && g->EditorGorunur && g->Editor() && g->Editor()->isVisible())
        g->setCells(g->Col(), g->Row(), g->Editor()->text());
}

void TXsdKontrolErisimi::BosKayitlariSil(QObject *izgara)
{
    // the editable grid's records are its filled rows: an empty one is none already
    if (XsdTabloMu(izgara))
        XsdTabloBosKayitlariSil(izgara);
}

// Being static it has no record list, so it goes to the first row below the header, whether that
// row is filled or not.
void TXsdKontrolErisimi::IlkKayittaOdaklan(TVelnaXGrid *izgara, int kolon)
{
    if (!izgara)
        return;
    izgara->HucreyeGit(kolon, izgara->FixedRows());
    KontroluGoster(izgara);
    KontroleOdaklan(izgara);
}

void TXsdKontrolErisimi::TutarYaz(TAkilliAlan *alan, Currency deger)
{
    if (!alan)
        return;
    // isHidden tells an explicit hide, unlike isVisible: a field on a page not yet shown still
    // gets its amount.
    if (!alan->isHidden())
        alan->setDeger(QVariant::fromValue(deger));
    else
        alan->Clear();
}

// A Currency value is returned as it is and anything else is read as a decimal; a missing field,
// unreadable text or a number that does not fit Currency gives 0.
Currency TXsdKontrolErisimi::Tutar(TAkilliAlan *alan)
{
    if (!alan)
        return {};
    const QVariant v = alan->Deger();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    const std::optional<TOndalikSayi> d = OndalikOku(v);
    return d ? d->Para().value_or(Currency()) : Currency();
}
