/*
 * Joins data links to the grids that show them. The first part translates between a view's rows
 * and the grid model's record numbers through any proxy models between them, and matches columns
 * to fields by name. The second part uses this to fill a grid from a table, to add, refresh or
 * remove single records in the list a record was opened from, and to delete a table's rows or save
 * a grid's records to it. A record number always counts in the grid model, a row in the view, and
 * the two differ as soon as a proxy sorts or filters.
 */
#include "framework/GridBaglantisi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VeriBaglantisi.h"
#include "framework/bellek/vxMemData.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

#include <optional>

// ---- The view side ----

namespace {

// The view's model down to the grid model, with the proxies on the way (outermost first).
TvxGridModeli *modelZinciri(const QAbstractItemView *view, QList<const QAbstractProxyModel *> *proxyler = nullptr)
{
    QAbstractItemModel *m = view ? view->model() : nullptr;
    while (m) {
        if (auto *g = qobject_cast<TvxGridModeli *>(m))
            return g;
        auto *p = qobject_cast<QAbstractProxyModel *>(m);
        // A model that is neither the grid model nor a proxy ends the search, so such a view
        // counts as having no grid model.
        if (!p)
            return nullptr;
        if (proxyler)
            *proxyler << p;
        m = p->sourceModel();
    }
    return nullptr;
}

// From record number to view index. The proxies are listed outermost first, so they are walked
// backwards, from the grid model out to the view. The result is invalid when the record is out of
// range or a proxy filters it out.
QModelIndex gorunumIndeksi(const QAbstractItemView *view, int kayit, int sutun = 0)
{
    QList<const QAbstractProxyModel *> proxyler;
    TvxGridModeli *m = modelZinciri(view, &proxyler);
    if (!m || kayit < 0 || kayit >= m->KayitSayisi())
        return QModelIndex();
    QModelIndex i = m->index(kayit, qBound(0, sutun, qMax(0, m->SutunSayisi() - 1)));
    for (qsizetype k = proxyler.size() - 1; k >= 0 && i.isValid(); --k)
        i = proxyler.at(k)->mapFromSource(i);
    return i;
}

// The way back, from view index to record number: here the proxies are taken in list order,
// outermost first. Gives -1 where there is no record.
int kayitIndeksi(const QAbstractItemView *view, QModelIndex i)
{
    QList<const QAbstractProxyModel *> proxyler;
    if (!modelZinciri(view, &proxyler) || !i.isValid())
        return -1;
    for (const QAbstractProxyModel *p : std::as_const(proxyler))
        i = p->mapToSource(i);
    return i.isValid() ? i.row() : -1;
}

const QString kDikkat = QStringLiteral("DİKKAT");

// The value a cell of the column's kind holds: a zero date-time is empty, money is money.
QVariant hucreDegeri(const QString &tip, const QVariant &deger)
{
    if (tip == u"DateTime") {
        if (deger.isNull())
            return QVariant();
        const QDateTime t = DegeriTariheCevir(deger);
        // Only the zero date at midnight counts as empty; the zero date with a time, such as
        // 14:30, is kept as a value.
        if (!t.isValid() || (t.date() == SifirTarih() && t.time() == QTime(0, 0)))
            return QVariant();
        return deger;
    }
    if (tip == u"Currency")
        return QVariant::fromValue(DegeriParayaCevir(deger));
    return deger;
}

} // namespace

TvxGridModeli *GridModeli(const QAbstractItemView *view)
{
    return modelZinciri(view);
}

// A column belongs to a view when its name begins with the view's object name. With a view named
// Liste, the column ListeADI belongs to it and stands for the field ADI.
bool SutunGorunumunMu(const QAbstractItemView *view, const TvxGridSutunu &sutun)
{
    return view && sutun.Ad.startsWith(view->objectName(), Qt::CaseInsensitive);
}

QString SutunAlanAdi(const QAbstractItemView *view, const TvxGridSutunu &sutun)
{
    return SutunGorunumunMu(view, sutun) ? sutun.Ad.mid(view->objectName().size()) : QString();
}

// Gives the model's column number of the first column that matches, without regard to case, or -1.
int GridAlanSutunu(const QAbstractItemView *view, const QString &alanAdi)
{
    const TvxGridModeli *m = GridModeli(view);
    if (!m || alanAdi.isEmpty())
        return -1;
    for (int i = 0; i < m->SutunSayisi(); ++i)
        if (SutunGorunumunMu(view, m->Sutun(i)) && SutunAlanAdi(view, m->Sutun(i)).toUpper() == alanAdi.toUpper())
            return i;
    return -1;
}

// Gives -1 also for an existing record that a proxy hides at the moment.
int GridKayitSatiri(const QAbstractItemView *view, int kayit)
{
    const QModelIndex i = gorunumIndeksi(view, kayit);
    return i.isValid() ? i.row() : -1;
}

int GridSatirKaydi(const QAbstractItemView *view, int satir)
{
    if (!view || !view->model() || satir < 0 || satir >= view->model()->rowCount())
        return -1;
    return kayitIndeksi(view, view->model()->index(satir, 0));
}

int GridSatirSayisi(const QAbstractItemView *view)
{
    return view && view->model() ? view->model()->rowCount() : 0;
}

int GridOdakKaydi(const QAbstractItemView *view)
{
    if (!view || !view->selectionModel())
        return -1;
    return kayitIndeksi(view, view->selectionModel()->currentIndex());
}

// The selection holds one index per cell, so a row selected across five columns comes five times
// and is kept once. The result follows the order of the rows on the screen, so the record numbers
// in it need not ascend.
QList<int> GridSeciliKayitlar(const QAbstractItemView *view)
{
    QList<int> satirlar;
    if (!view || !view->selectionModel())
        return {};
    for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
        if (!satirlar.contains(i.row()))
            satirlar << i.row();
    std::sort(satirlar.begin(), satirlar.end());
    QList<int> kayitlar;
    for (int s : std::as_const(satirlar))
        if (const int k = GridSatirKaydi(view, s); k >= 0)
            kayitlar << k;
    return kayitlar;
}

void GridSecimiTemizle(QAbstractItemView *view)
{
    if (view && view->selectionModel())
        view->selectionModel()->clearSelection();
}

// A record that has no row in the view, -1 included, takes the current row away but leaves the
// selection; callers that want both gone call GridSecimiTemizle first.
void GridKaydaOdaklan(QAbstractItemView *view, int kayit)
{
    if (!view || !view->selectionModel())
        return;
    const QModelIndex i = gorunumIndeksi(view, kayit);
    if (!i.isValid()) {
        view->selectionModel()->clearCurrentIndex();
        return;
    }
    view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Only table and tree views can hide columns; in any other view a column counts as visible.
bool GridSutunGorunur(const QAbstractItemView *view, int sutun)
{
    if (const auto *t = qobject_cast<const QTableView *>(view))
        return !t->isColumnHidden(sutun);
    if (const auto *t = qobject_cast<const QTreeView *>(view))
        return !t->isColumnHidden(sutun);
    return true;
}

// Ties the view's current row and the model's focused record together in both directions. Setting
// the model's focus moves the view, which reports the new row back to the model. The comparison
// with GridOdakKaydi stops the view from being moved again to a row it is already on.
void GridGorunumunuBagla(QTableView *view, TGridGorunumu *gorunum)
{
    if (!view || !gorunum)
        return;
    // Both must carry the same name, since columns are matched to the view by its object name; a
    // name already set in the model wins.
    if (gorunum->Ad.isEmpty())
        gorunum->Ad = view->objectName();
    else
        view->setObjectName(gorunum->Ad);
    view->setModel(gorunum);
    QPointer<QTableView> v(view);
    // Runs once now and again after a reset or inserted columns, because the view keeps its hidden
    // columns by position and the columns may have changed.
    auto gizle = [v, gorunum] {
        if (!v)
            return;
        for (int c = 0; c < gorunum->SutunSayisi(); ++c)
            v->setColumnHidden(c, !gorunum->Sutun(c).Gorunur);
    };
    gizle();
    QObject::connect(gorunum, &QAbstractItemModel::modelReset, view, gizle);
    QObject::connect(gorunum, &QAbstractItemModel::columnsInserted, view, gizle);
    QObject::connect(gorunum, &TGridGorunumu::OdakKayitDegisti, view, [v](int kayit) {
        if (v && GridOdakKaydi(v) != kayit)
            GridKaydaOdaklan(v, kayit);
    });
    // setModel gives the view a new selection model, so this must come after it; another setModel
    // later would lose this connection. The view shows the model without a proxy, so its row is
    // the record number.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, gorunum,
                     [gorunum](const QModelIndex &simdiki) {
                         // the model's own reset clears the view's row; that is no move of the user
                         if (!gorunum->Guncelleniyor() && simdiki.isValid())
                             gorunum->setOdakKayit(simdiki.row());
                     });
}

// ---- The data source's grid operations ----

TvxGridModeli *TvxVeriBaglantisi::gridModeli() const
{
    return GridModeli(GridView);
}

int TvxVeriBaglantisi::GridAnahtarSutun() const
{
    return GridAlanSutunu(GridView, AnahtarAlan);
}

// Fills the grid from the link's table. With GridiTemizleme true the present records stay and the
// new ones are added after them. Returns false when the table cannot be opened or the operation is
// stopped; a stop empties the grid, earlier records included.
bool TvxVeriBaglantisi::Hazirla(bool GridiTemizleme, TIslem *Islem)
{
    TvxGridModeli *m = gridModeli();
    if (!GridView || !m)
        return false;
    if (!Open(false, false, Ayarlar.Thread || SQLThreadSayaci > 0)) {
        if (OnAcYapilamadi)
            OnAcYapilamadi(this);
        MesajKutusuGoster(QStringLiteral("Tablo açılamadı."), kDikkat, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    VOZTablo *t = DBTablo();
    // columns to fields once, before the rows
    QList<QPair<int, int>> eslesme; // model column, field index
    for (int c = 0; c < m->SutunSayisi(); ++c) {
        const TvxGridSutunu &s = m->Sutun(c);
        if (!SutunGorunumunMu(GridView, s))
            continue;
        const int alan = t->FieldIndex(SutunAlanAdi(GridView, s));
        // With GridOptimize hidden columns are left unfilled to save work, except those with Tag
        // 1, whose values are needed even when hidden.
        if (alan < 0 || (GridOptimize && !GridSutunGorunur(GridView, c) && s.Tag != 1))
            continue;
        eslesme << qMakePair(c, alan);
    }
    for (int c = 0; c < m->SutunSayisi(); ++c)
        if (auto *liste = qobject_cast<TvxMemData *>(m->Sutun(c).ListeKaynagi.data()); liste && !liste->Active())
            liste->Doldur(false);

    if (!GridiTemizleme)
        m->setKayitSayisi(0);
    // Each way out below has to reach EndUpdate, which is why the loop stands in a try that
    // closes, ends the update and throws again.
    m->BeginUpdate();
    bool iptal = false;
    QElapsedTimer pompa;
    pompa.start();
    try {
        for (t->First(); !t->Eof(); t->Next()) {
            if (Islem) {
                if (!Islem->DevamEdiyor()) {
                    iptal = true;
                    break;
                }
                Islem->Ilerle();
            } else if (MesajIslemeAraligi < 0 || pompa.elapsed() >= MesajIslemeAraligi) {
                // Without an operation to report to, the loop itself keeps the window alive. An
                // interval of 200 handles events about every 200 ms; 0 or a negative one does so
                // at every row. Other handlers can therefore run in the middle of the fill.
                QCoreApplication::processEvents();
                pompa.restart();
            }
            bool onay = true;
            // The table stands on the row in question, so the handler can read its fields; a
            // refused row never gets a record.
            if (OnGridSatirOnay)
                OnGridSatirOnay(this, onay);
            if (!onay)
                continue;
            const int kayit = m->KayitEkle();
            for (const auto &[sutun, alan] : std::as_const(eslesme))
                m->setDeger(kayit, sutun, hucreDegeri(m->Sutun(sutun).DegerTipi, t->Value(alan)));
            // Runs after the mapped columns are set, so the handler can fill calculated columns or
            // replace values.
            if (OnGridSatirDoldur)
                OnGridSatirDoldur(this, kayit);
        }
    } catch (...) {
        Close();
        m->EndUpdate();
        throw;
    }
    Close();
    if (iptal)
        m->setKayitSayisi(0);
    m->EndUpdate();
    // Called after a stopped fill too; only the return value tells the two apart.
    if (OnAcBitti)
        OnAcBitti(this, -1);
    return !iptal;
}

// Finds this record in the list it was opened from by comparing the key values. It applies only to
// a link that has no grid of its own and whose source link has one. The result is a record number,
// not a view row, and -1 when the key is null or not in the list.
int TvxVeriBaglantisi::KaynakKaydaAitGridSatirNumarasi() const
{
    if (GridView || !KaynakVeriBaglantisi || !KaynakVeriBaglantisi->GridView)
        return -1;
    const TvxGridModeli *m = KaynakVeriBaglantisi->gridModeli();
    const int sutun = KaynakVeriBaglantisi->GridAnahtarSutun();
    if (!m || sutun < 0 || AnahtarDegeri.isNull())
        return -1;
    for (int i = 0; i < m->KayitSayisi(); ++i) {
        const QVariant v = m->Deger(i, sutun);
        if (!v.isNull() && v == AnahtarDegeri)
            return i;
    }
    return -1;
}

// Turns a value into a text whose character codes sort as the values do. Numbers and dates get a
// fixed form, so the parts of several sort items can be joined and compared in one go: 9 and 10
// become 0000000000000009 and 0000000000000010, and 5 March 2024 14:30 becomes 20240305143000. A
// type not named here gives an empty key, so it does not affect the order.
QString TvxVeriBaglantisi::SiralamaAnahtari(const QVariant &deger, bool azalan, const QString &tip)
{
    QString anahtar;
    if (tip == u"String" || tip == u"WideString") {
        // case and the Turkish letters folded, so that the key orders as the list does
        const QString metin = DegerdenMetin(deger).left(30).leftJustified(30, u' ');
        // The text was cut or padded to 30 characters, so that the next sort item's part starts at
        // the same place; texts that differ only after that count as equal.
        anahtar = TurkceSiralamaAnahtari(TurkceUpperCase(metin));
    } else if (tip == u"Boolean")
        anahtar = DegerdenMantiksal(deger) ? QStringLiteral("1") : QStringLiteral("0");
    else if (tip == u"DateTime")
        anahtar = DegeriTariheCevir(deger).toString(QStringLiteral("yyyyMMddhhmmss"));
    else if (tip == u"Currency" || tip == u"Float")
        anahtar = QString::asprintf("%021.5f", DegeriReelSayiyaCevir(deger));
    else if (tip == u"Integer" || tip == u"LargeInt" || tip == u"Word" || tip == u"Smallint")
        anahtar = QString::asprintf("%016lld", static_cast<long long>(DegeriBuyukTamsayiyaCevir(deger)));
    // The character 1 (0x31) becomes 0xFFCE and 2 (0x32) becomes 0xFFCD, so 2 now sorts before 1.
    if (azalan)
        // every code reversed over the whole 16-bit range: letters above U+00FF stay in order too
        for (QChar &c : anahtar)
            c = QChar(char16_t(0xFFFF - c.unicode()));
    return anahtar;
}

// Puts this link's record into the list it was opened from, at the place the sort items give it,
// without filling the list again. The place is sought in the order the view shows; without sort
// items, or when no row sorts after the record, it goes to the end.
void TvxVeriBaglantisi::GridUzerineYeniKayitEkle()
{
    if (GridView || !KaynakVeriBaglantisi || !KaynakVeriBaglantisi->GridView)
        return;
    QAbstractItemView *v = KaynakVeriBaglantisi->GridView;
    TvxGridModeli *m = GridModeli(v);
    if (!m)
        return;
    // Looked up afresh on each call, by view name and field name together; an item whose column is
    // not in the grid keeps the GridIndex it had.
    for (const auto &s : Ayarlar.Siralama)
        if (const int c = m->SutunBul(v->objectName() + s->AlanAdi); c >= 0)
            s->GridIndex = c;
    // A sort item without a column has no type, so its key part stays empty.
    auto tipi = [m](const TvxVeriBaglantisiSiralamaAlani &s) {
        return s.GridIndex >= 0 && s.GridIndex < m->SutunSayisi() ? m->Sutun(s.GridIndex).DegerTipi : QString();
    };
    // the new record's part of each sort item, once; an empty optional where it cannot be read
    QList<std::optional<QString>> yeniParcalar;
    for (const auto &s : Ayarlar.Siralama) {
        try {
            VOZVelnaField *f = FieldByName(s->AlanAdi);
            yeniParcalar << SiralamaAnahtari(f ? f->AsVariant() : QVariant(), s->SiralamaYonu == vsyZA, tipi(*s));
        } catch (const std::exception &) {
            yeniParcalar << std::nullopt;
        }
    }
    int hedef = -1;
    const int satirSayisi = Ayarlar.Siralama.isEmpty() ? 0 : GridSatirSayisi(v);
    // Stops at the first row that sorts strictly after the new record, so equal ones stay ahead of
    // it: in a list of 10, 20, 30 a new 20 goes before the 30.
    for (int satir = 0; satir < satirSayisi && hedef < 0; ++satir) {
        // The rows are walked as shown, but the place is kept as a record number, which is what
        // KayitAraYaEkle takes.
        const int kayit = GridSatirKaydi(v, satir);
        QString satirAnahtari, yeniAnahtar;
        for (int i = 0; i < Ayarlar.Siralama.Count(); ++i) {
            const TvxVeriBaglantisiSiralamaAlani &s = Ayarlar.Siralama[i];
            std::optional<QString> parca;
            try {
                parca = SiralamaAnahtari(m->Deger(kayit, s.GridIndex), s.SiralamaYonu == vsyZA, tipi(s));
            } catch (const std::exception &) {
            }
            if (!parca || !yeniParcalar.at(i)) {
                // a part that cannot be read empties both keys built so far
                satirAnahtari.clear();
                yeniAnahtar.clear();
                // The later sort items still add to both keys and decide alone. If the last item
                // is the unreadable one, both keys stay empty, compare equal and the row is
                // passed.
                continue;
            }
            satirAnahtari += *parca;
            yeniAnahtar += *yeniParcalar.at(i);
        }
        // the keys are built to compare by their codes
        if (QString::compare(satirAnahtari, yeniAnahtar, Qt::CaseSensitive) > 0)
            hedef = kayit;
    }
    const int kayit = hedef >= 0 ? m->KayitAraYaEkle(hedef) : m->KayitEkle();
    // The added record is still blank; its cells are read from the database by key, so the record
    // must already be written there.
    GridUzerindeKayitGuncelle(kayit);
    GridSecimiTemizle(v);
    GridKaydaOdaklan(v, kayit);
    if (OnYeniBitti)
        OnYeniBitti(this, kayit);
}

// Reads one record again through a copy of the list's link, narrowed to this link's key, and
// writes its fields into the list's record RecNo. The list itself is neither reopened nor moved.
void TvxVeriBaglantisi::GridUzerindeKayitGuncelle(int RecNo)
{
    if (GridView || !KaynakVeriBaglantisi)
        return;
    // -2 asks for the record to be found by its key; if it is not in the list, the -1 that comes
    // back ends the method below.
    if (RecNo == -2)
        RecNo = KaynakKaydaAitGridSatirNumarasi();
    TvxVeriBaglantisi *kaynak = KaynakVeriBaglantisi;
    QAbstractItemView *v = kaynak->GridView;
    TvxGridModeli *m = GridModeli(v);
    if (!m || RecNo < 0 || RecNo >= m->KayitSayisi())
        return;
    TvxVeriBaglantisi kopya;
    kopya.Assign(*kaynak);
    kopya.KaynakVeriBaglantisi = nullptr;
    if (kopya.SerbestSQL()) {
        QStringList satirlar = kopya.SQL();
        // The list's own query becomes a subquery. With the key field ID the end reads ) WHERE
        // ID=:GUN_ANAHTAR_DEGER.
        satirlar.prepend(QStringLiteral("SELECT * FROM ("));
        satirlar << QStringLiteral(") WHERE ") + AnahtarAlan + QStringLiteral("=:GUN_ANAHTAR_DEGER");
        kopya.setSQL(satirlar);
    } else {
        // The brackets keep the key condition over all of the list's criteria. Without them, A OR
        // B AND key would also let in each row that meets A; with them it is (A OR B) AND key.
        if (!kopya.Ayarlar.Kriterler.isEmpty()) {
            kopya.Ayarlar.Kriterler.Insert(0).AlanAdi = QStringLiteral("(");
            kopya.Ayarlar.Kriterler.Add().AlanAdi = QStringLiteral(")");
        }
        TvxVeriBaglantisiKriter &k = kopya.Ayarlar.Kriterler.Add();
        k.AlanAdi = AnahtarAlan;
        k.Kosul = kkEsit;
        k.Operatr = vboVE;
        k.Deger = QStringLiteral(":GUN_ANAHTAR_DEGER");
    }
    // The key travels as a parameter, so its type and any quotes in it do not touch the SQL text.
    kopya.Parametre(QStringLiteral("GUN_ANAHTAR_DEGER"))->setAsVariant(AnahtarDegeri);
    // The list's own parameters were freed when it was filled; its open handler sets them again, and the copy
    // takes them, so that the row is found under the list's criteria.
    if (kaynak->OnAcBasladi)
        kopya.OnAcBasladi = [kaynak, &kopya](TvxVeriBaglantisi *, bool &onay) {
            if (!kaynak->OnAcBasladi)
                return;
            // The handler gets the list's link as sender, so it sets the parameters there, and
            // they are then carried over by name.
            kaynak->OnAcBasladi(kaynak, onay);
            for (int i = 0; i < kaynak->ParametreSayisi(); ++i)
                if (TvxVeriBaglantisiParametresi *p = kaynak->Parametre(i))
                    kopya.Parametre(p->ParametreAdi)->setAsVariant(p->AsVariant());
        };
    // When the query finds nothing, for instance because the record no longer meets the list's
    // criteria, the grid record keeps the values it has.
    if (kopya.Open(false, false, false)) {
        kopya.First();
        if (kopya.RecordCount() > 0)
            for (int c = 0; c < m->SutunSayisi(); ++c) {
                const TvxGridSutunu &s = m->Sutun(c);
                if (!SutunGorunumunMu(v, s))
                    continue;
                try {
                    const int alan = kopya.DBTablo()->FieldIndex(SutunAlanAdi(v, s));
                    if (alan >= 0)
                        m->setDeger(RecNo, c, hucreDegeri(s.DegerTipi, kopya.DBTablo()->Value(alan)));
                } catch (const std::exception &) {
                    // one column that cannot be read leaves the others
                }
            }
    }
    kopya.Close();
}

void TvxVeriBaglantisi::GridKaydiSil(QAbstractItemView *view, int kayit)
{
    TvxGridModeli *m = GridModeli(view);
    if (!m || kayit < 0 || kayit >= m->KayitSayisi())
        return;
    // Taken before the removal, since the record has no row afterwards.
    const int satir = GridKayitSatiri(view, kayit);
    m->KayitSil(kayit);
    if (GridSatirSilmeYonu != gsyYukari)
        return;
    GridSecimiTemizle(view);
    // With the record in row 3 gone, the focus goes to row 2; after row 0 there is none above, and
    // -1 clears the current row.
    GridKaydaOdaklan(view, satir > 0 ? GridSatirKaydi(view, satir - 1) : -1);
}

// Deletes the rows that meet the link's criteria, without committing; the caller holds the
// savepoint and decides. An exception counts as a failed delete and comes back as false.
bool TvxVeriBaglantisi::tabloSilGerceklestir()
{
    try {
        bool onay = true;
        if (OnSilBasladi)
            OnSilBasladi(this, QVariant(), -1, onay);
        if (!onay)
            return false;
        TKriterArray kriterler;
        bool aktifKriter = false;
        for (const TTabloKriteri &k : KriterDizisiHazirla()) {
            // Criteria not approved or without a field name are dropped. Structure items such as
            // brackets are passed on but do not count as a restriction, so a pair of brackets
            // alone does not allow the delete.
            if (!k.Onay || k.AlanAdi.trimmed().isEmpty())
                continue;
            kriterler << k;
            aktifKriter = aktifKriter || !KriterYapiOgesiMi(k.AlanAdi);
        }
        if (!aktifKriter && !KritersizTabloSilmeyeIzinVer) {
            // with nothing to restrict it, the delete would empty the whole table
            MesajKutusuGoster(TabloAdi + QStringLiteral(" tablosu için silme kriteri bulunmadığından silme işlemi "
                                                        "yapılamıyor."),
                              kDikkat, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        if (!aktifKriter)
            kriterler << OzelKriter(QStringLiteral("1=1")); // the whole table, as the screen asked
        TSorguCalistir sorgu(TabloAdi, dtQuery, nullptr, VeriTasarimi());
        QString hata;
        if (!DB_KayitSil(TabloAdi, kriterler, QString(), -1, &sorgu, &hata)) {
            if (OnSilYapilamadi)
                OnSilYapilamadi(this, QVariant(QString()), -1);
            return false;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TvxVeriBaglantisi::TabloSil()
{
    TTransaction *tr = guncellemeTransaction();
    {
        // The inner block ends the savepoint before the commit below; a failed delete leaves the
        // block without Bitir.
        TvxKayitNoktasi kayitNoktasi(tr);
        if (!tabloSilGerceklestir())
            return false;
        kayitNoktasi.Bitir();
    }
    // The retaining commit makes the delete lasting but keeps the transaction open for further
    // work.
    if (tr)
        tr->CommitRetaining();
    if (OnSilBitti)
        OnSilBitti(this, QVariant(), -1);
    return true;
}

// Writes each approved grid record to the table as a new row; existing rows are not updated. With
// TabloyuSilerekKaydet the rows that meet the link's criteria are deleted first, so the grid's
// content takes their place.
bool TvxVeriBaglantisi::TabloKaydet(bool TabloyuSilerekKaydet)
{
    TvxGridModeli *m = gridModeli();
    TVeriTAsarimi *tasarim = VeriTasarimi() ? VeriTasarimi() : VarsayilanVeriTasarimi;
    if (!GridView || !m || !tasarim)
        return false;
    bool onay = true;
    if (OnKayitBasladi)
        OnKayitBasladi(this, onay);
    if (!onay)
        return false;
    TTransaction *tr = guncellemeTransaction();
    int yazilan = 0;
    {
        // the delete and the inserts land together or not at all
        TvxKayitNoktasi kayitNoktasi(tr);
        // A refused or failed delete ends the save here, before any insert and without Bitir.
        if (TabloyuSilerekKaydet && !tabloSilGerceklestir())
            return false;
        // Only columns of this view whose field is in the table's design are written, so
        // FieldByName below is asked for known fields only; columns joined in or calculated stay
        // out.
        QList<QPair<int, QString>> sutunlar;
        for (int c = 0; c < m->SutunSayisi(); ++c) {
            const TvxGridSutunu &s = m->Sutun(c);
            const QString alan = SutunAlanAdi(GridView, s);
            if (SutunGorunumunMu(GridView, s) && tasarim->AlanBul(TabloAdi, alan))
                sutunlar << qMakePair(c, alan);
        }
        for (int kayit = 0; kayit < m->KayitSayisi(); ++kayit) {
            bool satirOnay = true;
            if (OnGridKayitOnay)
                OnGridKayitOnay(this, kayit, satirOnay);
            if (!satirOnay)
                continue;
            Insert();
            for (const auto &[sutun, alan] : std::as_const(sutunlar))
                FieldByName(alan)->SetAsVariant(m->Deger(kayit, sutun));
            // Comes between the copied cells and Post, so the handler can still add fields the
            // grid does not show or change those it does.
            if (OnGridKayitDoldur)
                OnGridKayitDoldur(this, kayit);
            Post();
            ++yazilan;
        }
        kayitNoktasi.Bitir();
    }
    // A delete is committed even when no record was inserted after it, as with an empty grid.
    if ((yazilan > 0 || TabloyuSilerekKaydet) && tr)
        tr->CommitRetaining();
    if (yazilan > 0)
        Close();
    if (TabloyuSilerekKaydet && OnSilBitti)
        OnSilBitti(this, QVariant(), -1);
    // Called also when nothing was written; -1 stands in for a record number, as the save covers
    // the whole grid.
    if (OnKayitBitti)
        OnKayitBitti(this, -1);
    return true;
}
