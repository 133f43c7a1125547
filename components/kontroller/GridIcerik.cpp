/*
 * Turns grid records into text and back in two forms, and adjusts column widths, column visibility
 * and the search panel. The content form is a stream with one value per line, preceded by counts,
 * so writer and reader must agree on the exact line order. The clipboard form has one line per
 * record with named cells, headed by the grid's name, which must match before a paste is accepted.
 * Both forms pass values through SatirDegeriniKacisla on the way out and SatirDegeriniCoz on the
 * way in.
 */
#include "components/kontroller/GridIcerik.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/kontroller/Kod1254.h"
#include "database/GridSatirlari.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QClipboard>
#include <QFileDevice>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// First line of the content form. Loading ignores a stream that starts otherwise, so changing it
// makes stored contents unreadable.
const QString kIcerikBasligi = u"KORDIVAN cxgi"_s;
const QString kPanoBasligi = u"Fiş Satır Bilgisi-"_s;
// In a clipboard line each cell is the column name, kAdAyraci, the value, then kHucreSonu.
constexpr QChar kAdAyraci(0x008D);
constexpr QChar kHucreSonu(0x008E);

// The object name wins over the model's name. Copying and pasting both use this, so rows go back
// only into a grid of the same name.
QString gorunumAdi(QAbstractItemView *v)
{
    if (!v->objectName().isEmpty())
        return v->objectName();
    const TGridGorunumu *m = GridModeli(v);
    return m ? m->Ad : QString();
}

// Keeps the model's flag and the view's header in step. The two view classes are tried in turn
// because their common base has no setColumnHidden.
void kolonGorunurluguAta(const TGridKolonu &k, bool gorunur)
{
    k.Model()->Sutun(k.Sutun).Gorunur = gorunur;
    if (auto *t = qobject_cast<QTableView *>(k.Gorunum))
        t->setColumnHidden(k.Sutun, !gorunur);
    else if (auto *a = qobject_cast<QTreeView *>(k.Gorunum))
        a->setColumnHidden(k.Sutun, !gorunur);
}

// Compares column numbers alone, so the list must come from the same grid as the column.
bool haricte(const TGridKolonlari &haric, const TGridKolonu &k)
{
    return std::any_of(haric.cbegin(), haric.cend(), [&](const TGridKolonu &h) { return h.Sutun == k.Sutun; });
}

// Old bytes must go before a shorter text is written, or their tail would be read back as extra
// lines. Clearing a buffer does not move its position, hence the seek. Other devices are just
// rewound.
void akimiBosalt(QIODevice *akim)
{
    if (auto *b = qobject_cast<QBuffer *>(akim)) {
        b->buffer().clear();
        b->seek(0);
    } else if (auto *f = qobject_cast<QFileDevice *>(akim)) {
        f->resize(0);
        f->seek(0);
    } else {
        akim->seek(0);
    }
}

// Accepts both CR LF and bare LF. A blank last value survives: "a", CR LF, CR LF splits into "a"
// and two empty strings, of which one is dropped.
QStringList satirlaraBol(const QByteArray &veri)
{
    QStringList satirlar = Kod1254Coz(veri).split(u'\n');
    for (QString &s : satirlar)
        if (s.endsWith(u'\r'))
            s.chop(1);
    // the CR LF ending the last line leaves no line of its own
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

} // namespace

// ---- Content text ----

QByteArray GridIcerikMetni(const QStringList &kolonAdlari, const QList<QStringList> &kayitlar,
                           const QStringList &ekSatirlar)
{
    // The order is marker, column count, names, record count, values record by record, extra
    // lines. Two columns and three records take 1 + 1 + 2 + 1 + 6 = 11 lines before the extras.
    QStringList satirlar{kIcerikBasligi, QString::number(kolonAdlari.size())};
    satirlar += kolonAdlari;
    satirlar << QString::number(kayitlar.size());
    // The reader finds values by counting lines, so each record must give exactly one line per
    // column. A record that is too short is filled up with empty values.
    for (const QStringList &kayit : kayitlar)
        for (qsizetype c = 0; c < kolonAdlari.size(); ++c)
            satirlar << SatirDegeriniKacisla(kayit.value(c), true);
    satirlar += ekSatirlar;
    QByteArray veri;
    for (const QString &s : std::as_const(satirlar))
        veri += Kod1254Kodla(s) + "\r\n";
    return veri;
}

bool Grid_DuzeniKaydet(QAbstractItemView *gorunum, QIODevice *akim, const QStringList *ek)
{
    const TGridGorunumu *m = GridModeli(gorunum);
    if (!akim || !m || !akim->isWritable())
        return false;
    try {
        QStringList adlar;
        for (int s = 0; s < m->SutunSayisi(); ++s)
            adlar << m->Sutun(s).Ad;
        QList<QStringList> kayitlar;
        for (int k = 0; k < m->KayitSayisi(); ++k) {
            QStringList kayit;
            for (int s = 0; s < m->SutunSayisi(); ++s)
                kayit << DegerdenMetin(m->Deger(k, s));
            kayitlar << kayit;
        }
        // The text is complete before the stream is emptied, so an exception while reading the
        // grid leaves the old content in place.
        const QByteArray veri = GridIcerikMetni(adlar, kayitlar, ek ? *ek : QStringList());
        akimiBosalt(akim);
        if (akim->write(veri) != veri.size())
            return false;
        // Rewound so that the caller can read the stream from its start.
        return akim->seek(0);
    } catch (...) {
        return false;
    }
}

// A stream without the marker counts as success and leaves the grid and the extra lines untouched.
// False means an unusable argument or an exception.
bool Grid_DuzeniYukle(QAbstractItemView *gorunum, QIODevice *akim, QStringList *ek)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!akim || !m || !akim->isReadable())
        return false;
    try {
        akim->seek(0);
        const QStringList satirlar = satirlaraBol(akim->readAll());
        if (satirlar.size() < 2 || satirlar.first() != kIcerikBasligi)
            return true;
        qsizetype i = 1;
        // Past the end it yields empty text, so a stream cut short gives empty values and no
        // access beyond the list.
        auto sonraki = [&]() { return i < satirlar.size() ? satirlar.at(i++) : QString(); };
        const int c = std::max(0, MetniTamsayiyaCevir(sonraki()));
        QList<int> hedef;
        // Columns are matched by name, so the stored order may differ from the grid's. A negative
        // entry marks a name the grid does not have.
        for (int s = 0; s < c; ++s)
            hedef << m->SutunBul(sonraki().toLower());
        const int r = std::max(0, MetniTamsayiyaCevir(sonraki()));
        // The grid is emptied only once the column part has been read.
        m->setKayitSayisi(0);
        m->BeginUpdate();
        for (int k = 0; k < r; ++k) {
            const int yeni = m->KayitEkle();
            for (int s = 0; s < c; ++s) {
                // The value is taken before the column is checked: lines of unknown columns must
                // be consumed too, or the following values would slip into the wrong columns.
                const QString deger = SatirDegeriniCoz(sonraki());
                if (hedef.at(s) < 0)
                    continue;
                try {
                    m->setDeger(yeni, hedef.at(s),
                                deger.isEmpty() ? QVariant()
                                                : GridDegeri(m->Sutun(hedef.at(s)).DegerTipi, deger, false));
                } catch (...) {
                    // one unreadable value does not stop the rest
                }
            }
        }
        m->EndUpdate();
        // The position now stands behind the last value, so whatever remains is the caller's extra
        // lines.
        if (ek) {
            ek->clear();
            while (i < satirlar.size())
                *ek << satirlar.at(i++);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// ---- Clipboard rows ----

QString Grid_SatirlarMetni(QAbstractItemView *gorunum, const QList<int> &kayitlar)
{
    // The heading line is what Grid_PanodaFisSatiriVarMi looks for. Empty cells are left out, so a
    // paste does not write to those columns.
    QStringList satirlar{kPanoBasligi + gorunumAdi(gorunum)};
    const TGridKolonlari kolonlar = GridKolonlari(gorunum);
    for (int k : kayitlar) {
        QString satir;
        for (const TGridKolonu &kolon : kolonlar) {
            const QString metin = Grid_HucreMetni(kolon, k);
            if (!metin.isEmpty())
                satir += kolon.Ad() + kAdAyraci + SatirDegeriniKacisla(metin, false) + kHucreSonu;
        }
        satirlar << satir;
    }
    return satirlar.join(u"\r\n"_s);
}

bool Grid_PanodaFisSatiriVarMi(QAbstractItemView *gorunum)
{
    if (!gorunum || !QGuiApplication::clipboard())
        return false;
    const QString metin = QGuiApplication::clipboard()->text();
    // Without a line break indexOf gives -1 and left then returns the whole text, so a heading
    // alone is recognised as well.
    const QString ilk = metin.left(metin.indexOf(u'\n')).remove(u'\r');
    return ilk == kPanoBasligi + gorunumAdi(gorunum);
}

void Grid_SatirlariKopyala(QAbstractItemView *gorunum)
{
    if (!GridModeli(gorunum))
        return;
    QGuiApplication::clipboard()->setText(Grid_SatirlarMetni(gorunum, GridSeciliKayitlar(gorunum)));
}

void Grid_SatirlariKes(QAbstractItemView *gorunum)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!m)
        return;
    // The copy must come first, as the records are gone afterwards.
    Grid_SatirlariKopyala(gorunum);
    QList<int> kayitlar = GridSeciliKayitlar(gorunum);
    // Deleting from the highest number down keeps the remaining numbers valid. With 2 and 5
    // selected, removing 2 first would turn record 5 into 4.
    std::sort(kayitlar.begin(), kayitlar.end(), std::greater<>());
    for (int k : std::as_const(kayitlar))
        m->KayitSil(k);
}

void Grid_SatirlariYapistir(QAbstractItemView *gorunum)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!m || !Grid_PanodaFisSatiriVarMi(gorunum))
        return;
    const QList<int> secili = GridSeciliKayitlar(gorunum);
    // New records go in at the first entry of the selection, or at the end when nothing is
    // selected.
    const int hedef = secili.isEmpty() ? m->KayitSayisi() : secili.first();
    QStringList satirlar = QGuiApplication::clipboard()->text().split(u'\n');
    // Drops the heading, which has been checked above.
    satirlar.removeFirst();
    const TGridKolonlari kolonlar = GridKolonlari(gorunum);
    m->BeginUpdate();
    int eklenen = 0;
    for (QString satir : std::as_const(satirlar)) {
        satir.remove(u'\r');
        QStringList parcalar;
        for (const QString &p : satir.split(kHucreSonu))
            if (!p.trimmed().isEmpty())
                parcalar << p.trimmed();
        if (parcalar.isEmpty())
            continue;
        // The offset grows with each record added, so the rows keep their clipboard order: 3, 4,
        // 5. Blank lines are skipped before this and take no place.
        const int kayit = m->KayitAraYaEkle(hedef + eklenen++);
        for (const QString &p : std::as_const(parcalar)) {
            QStringList ikili;
            for (const QString &q : p.split(kAdAyraci))
                if (!q.trimmed().isEmpty())
                    ikili << q.trimmed();
            // A part must be a name and a value; anything else is passed over without stopping the
            // row.
            if (ikili.size() != 2)
                continue;
            // A name this grid lacks matches nothing and is ignored.
            for (const TGridKolonu &kolon : kolonlar)
                if (kolon.Ad() == ikili.first())
                    Grid_HucreDegeriYaz(kolon, kayit, SatirDegeriniCoz(ikili.last()), false, false);
        }
    }
    m->EndUpdate();
}

// ---- Columns ----

void Grid_KolonGenisligiHesapla(QAbstractItemView *gorunum, int ek, int enFazla)
{
    auto *tablo = qobject_cast<QTableView *>(gorunum);
    const TGridGorunumu *m = GridModeli(gorunum);
    if (!tablo || !m)
        return;
    // Cells and headings may use different fonts, so each is measured with its own.
    const QFontMetrics yazi(tablo->font());
    const QFontMetrics baslik(tablo->horizontalHeader()->font());
    for (int s = 0; s < tablo->model()->columnCount(); ++s) {
        int metin = 0;
        for (int r = 0; r < tablo->model()->rowCount(); ++r)
            metin = std::max(metin, yazi.horizontalAdvance(tablo->model()->index(r, s).data().toString()));
        const int baslikGenisligi =
            baslik.horizontalAdvance(tablo->model()->headerData(s, Qt::Horizontal).toString().trimmed());
        const int genislik = std::max({baslikGenisligi, metin, 20});
        // The limit applies to the text alone and the margins are added after it: a text of 150
        // with a limit of 100 and ek 5 gives 100 + 5 + 8 = 113.
        tablo->setColumnWidth(s, std::min(enFazla, genislik) + ek + 8);
    }
}

void Grid_KolonlariSigdir(QAbstractItemView *gorunum)
{
    GridSutunlariniSigdir(gorunum, false);
}

// What counts as empty depends on the type: blank text, false, a zero number or an unset date; for
// other types, a null value. One filled record settles it. A grid without records has only empty
// columns, while an invalid column is reported as not empty.
bool Grid_KolonBosMu(const TGridKolonu &kolon)
{
    if (!kolon.Gecerli())
        return false;
    const QString tip = kolon.DegerTipi();
    const TGridGorunumu *m = kolon.Model();
    for (int k = 0; k < m->KayitSayisi(); ++k) {
        const QVariant d = m->Deger(k, kolon.Sutun);
        bool dolu;
        if (tip == u"String"_s)
            dolu = !DegerdenMetin(d).trimmed().isEmpty();
        else if (tip == u"Boolean"_s)
            dolu = VariantMantiksalaCevir(d);
        else if (tip == u"Currency"_s)
            dolu = VariantParaBirimineCevir(d).Ham() != 0;
        else if (tip == u"Integer"_s || tip == u"Word"_s || tip == u"Smallint"_s || tip == u"SmallInt"_s)
            dolu = VariantTamsayiyaCevir(d) != 0;
        else if (tip == u"Float"_s)
            dolu = VariantReeleCevir(d) != 0;
        else if (tip == u"DateTime"_s)
            dolu = !d.isNull() && TarihDoluMu(VariantTariheCevir(d));
        else
            dolu = !d.isNull();
        if (dolu)
            return false;
    }
    return true;
}

// Works both ways: empty columns are hidden and filled ones are set visible. Columns in haric keep
// their present state.
void Grid_BosKolonlariGizle(QAbstractItemView *gorunum, const TGridKolonlari &haric)
{
    const TGridKolonlari kolonlar = GridKolonlari(gorunum);
    for (qsizetype i = kolonlar.size() - 1; i >= 0; --i)
        if (!haricte(haric, kolonlar.at(i)))
            kolonGorunurluguAta(kolonlar.at(i), !Grid_KolonBosMu(kolonlar.at(i)));
}

void Grid_AramaPaneliniGizle(QAbstractItemView *gorunum)
{
    // The pointer may be null, which the condition tests first. The display mode changes only
    // together with hiding a visible panel.
    if (TAramaPaneli *p = GridAramaPaneli(gorunum, false); p && p->isVisible()) {
        p->hide();
        p->GorunumModu = apgHicbirZaman;
    }
}

bool Grid_AramaPaneliAcikMi(QAbstractItemView *gorunum)
{
    const TAramaPaneli *p = gorunum ? GridAramaPaneli(gorunum, false) : nullptr;
    // Qt's isVisible also needs the parents to be shown, so a panel in a hidden window counts as
    // closed.
    return p && p->isVisible();
}
