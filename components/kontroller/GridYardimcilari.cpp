#include "components/kontroller/GridYardimcilari.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/GridSatirlari.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool tipBu(const QString &tip, std::initializer_list<const char16_t *> adlar)
{
    return std::any_of(adlar.begin(), adlar.end(),
                       [&](const char16_t *a) { return tip.compare(QStringView(a), Qt::CaseInsensitive) == 0; });
}

int kayitCoz(QAbstractItemView *v, int kayit)
{
    return kayit == -1 ? GridOdakKaydi(v) : kayit;
}

bool kolonGizli(const TGridKolonu &k)
{
    if (auto *t = qobject_cast<QTableView *>(k.Gorunum))
        return t->isColumnHidden(k.Sutun);
    if (auto *a = qobject_cast<QTreeView *>(k.Gorunum))
        return a->isColumnHidden(k.Sutun);
    return !k.Model()->Sutun(k.Sutun).Gorunur;
}

void kolonuGoster(const TGridKolonu &k)
{
    k.Model()->Sutun(k.Sutun).Gorunur = true;
    if (auto *t = qobject_cast<QTableView *>(k.Gorunum))
        t->setColumnHidden(k.Sutun, false);
    else if (auto *a = qobject_cast<QTreeView *>(k.Gorunum))
        a->setColumnHidden(k.Sutun, false);
}

// A value that is "there" by its own variant kind, for showing a hidden column.
bool degerDolu(const QVariant &d)
{
    if (d.isNull() || !d.isValid())
        return false;
    switch (d.typeId()) {
    case QMetaType::QString:
        return !d.toString().isEmpty();
    case QMetaType::QDate:
        return TarihDoluMu(d.toDate());
    case QMetaType::QDateTime:
        return TarihDoluMu(d.toDateTime().date());
    case QMetaType::Bool:
        return d.toBool();
    default:
        break;
    }
    if (d.metaType() == QMetaType::fromType<Currency>())
        return d.value<Currency>().Ham() != 0;
    if (TamsayiVariantTuruMu(d.typeId()) || ReelVariantTuruMu(d.typeId()))
        return d.toDouble() != 0;
    return true;
}

// Variant equality that also holds between a number and its text ("5" and 5).
bool ayniDeger(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == b.metaType())
        return a == b;
    return VariantDegerlerAyni(a, b);
}

// The editor the view has open on a cell; null when none.
QWidget *acikEditor(QAbstractItemView *v)
{
    if (!v)
        return nullptr;
    for (QWidget *w : v->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !v->indexWidget(v->indexAt(w->geometry().center())))
            return w;
    return nullptr;
}

// The pending edit of the view's open editor goes into the model before a routine reads or moves records.
void bekleyenDuzenlemeyiKaydet(QAbstractItemView *v)
{
    if (QWidget *e = acikEditor(v)) {
        QMetaObject::invokeMethod(v, "commitData", Q_ARG(QWidget *, e));
        QMetaObject::invokeMethod(v, "closeEditor", Q_ARG(QWidget *, e),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

struct TToplu
{
    QAbstractItemView *v;
    TGridGorunumu *m;
    explicit TToplu(QAbstractItemView *gorunum) : v(gorunum), m(GridModeli(gorunum))
    {
        GridGuncellemeBaslat(v);
        if (m)
            m->BeginUpdate();
    }
    ~TToplu()
    {
        if (m)
            m->EndUpdate();
        GridGuncellemeBitir(v, 0);
    }
};

// The records of every row the view shows, in view order.
QList<int> gosterilenKayitlar(QAbstractItemView *v)
{
    QList<int> kayitlar;
    auto *t = qobject_cast<QTableView *>(v);
    for (int r = 0; r < GridSatirSayisi(v); ++r) {
        if (t && t->isRowHidden(r))
            continue;
        if (const int k = GridSatirKaydi(v, r); k >= 0)
            kayitlar << k;
    }
    return kayitlar;
}

bool sayiMetniMi(const QString &s)
{
    return !s.isEmpty() &&
           std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; });
}

void mesajGoster(const QString &metin, const QString &baslik, TMesajResmi resim)
{
    MesajKutusuGoster(metin, baslik, resim, Dugmeler({dgTamam}));
}

QString gorunumBasligi(QAbstractItemView *v)
{
    return v->windowTitle().isEmpty() ? v->objectName() : v->windowTitle();
}

} // namespace

// ---- TGridKolonu ----

bool TGridKolonu::Gecerli() const
{
    const TGridGorunumu *m = Model();
    return m && Sutun >= 0 && Sutun < m->SutunSayisi();
}

TGridGorunumu *TGridKolonu::Model() const
{
    return GridModeli(Gorunum);
}

QString TGridKolonu::Ad() const
{
    return Gecerli() ? Model()->Sutun(Sutun).Ad : QString();
}

QString TGridKolonu::DegerTipi() const
{
    return Gecerli() ? Model()->Sutun(Sutun).DegerTipi : QString();
}

QString TGridKolonu::Baslik() const
{
    return Gecerli() ? Model()->Sutun(Sutun).Baslik : QString();
}

TGridKolonu GridKolonu(QAbstractItemView *gorunum, const QString &ad)
{
    const TGridGorunumu *m = GridModeli(gorunum);
    return {gorunum, m ? m->SutunBul(ad) : -1};
}

TGridKolonlari GridKolonlari(QAbstractItemView *gorunum)
{
    TGridKolonlari l;
    if (const TGridGorunumu *m = GridModeli(gorunum))
        for (int i = 0; i < m->SutunSayisi(); ++i)
            l << TGridKolonu{gorunum, i};
    return l;
}

// ---- Reading ----

QVariant Grid_HucreDegeri(const TGridKolonu &kolon, int kayit)
{
    if (!kolon.Gecerli())
        return {};
    const QVariant d = kolon.Model()->Deger(kayitCoz(kolon.Gorunum, kayit), kolon.Sutun);
    return d.isNull() ? QVariant(QString()) : d;
}

QString Grid_HucreGorunenMetin(const TGridKolonu &kolon, int kayit)
{
    if (!kolon.Gecerli())
        return {};
    const int k = kayitCoz(kolon.Gorunum, kayit);
    const int satir = GridKayitSatiri(kolon.Gorunum, k);
    if (satir < 0)
        return {};
    return kolon.Gorunum->model()->index(satir, kolon.Sutun).data(Qt::DisplayRole).toString();
}

QString Grid_HucreMetni(const TGridKolonu &kolon, int kayit)
{
    if (!kolon.Gecerli())
        return {};
    const QVariant d = kolon.Model()->Deger(kayitCoz(kolon.Gorunum, kayit), kolon.Sutun);
    if (d.isNull())
        return {};
    // amount editors show nothing for 0
    if (tipBu(kolon.DegerTipi(), {u"Currency"}) && VariantParaBirimineCevir(d).Ham() == 0)
        return {};
    return DegerdenMetin(d);
}

qint32 Grid_HucreTamsayi(const TGridKolonu &kolon, int kayit)
{
    return VariantTamsayiyaCevir(Grid_HucreDegeri(kolon, kayit));
}

Currency Grid_HucreTutar(const TGridKolonu &kolon, int kayit)
{
    return VariantParaBirimineCevir(Grid_HucreDegeri(kolon, kayit));
}

QDateTime Grid_HucreTarihSaat(const TGridKolonu &kolon, int kayit)
{
    const QVariant d = Grid_HucreDegeri(kolon, kayit);
    if (d.typeId() == QMetaType::QDate)
        return d.toDate().startOfDay();
    return d.toDateTime();
}

QDate Grid_HucreTarih(const TGridKolonu &kolon, int kayit)
{
    // null and no column give the empty date
    const QDate t = VariantTariheCevir(Grid_HucreDegeri(kolon, kayit));
    return t.isValid() ? t : SifirTarih();
}

double Grid_HucreReel(const TGridKolonu &kolon, int kayit)
{
    return VariantReeleCevir(Grid_HucreDegeri(kolon, kayit));
}

bool Grid_HucreMantiksal(const TGridKolonu &kolon, int kayit)
{
    return VariantMantiksalaCevir(Grid_HucreDegeri(kolon, kayit));
}

double Grid_HucreDouble(const TGridKolonu &kolon, int kayit)
{
    return VariantDoubleaCevir(Grid_HucreDegeri(kolon, kayit));
}

QVariant Grid_OdakliHucreDegeri(const TGridKolonu &kolon)
{
    if (!kolon.Gecerli() || GridOdakKaydi(kolon.Gorunum) < 0)
        return {};
    return Grid_HucreDegeri(kolon, -1);
}

// ---- Writing ----

void Grid_HucreDegeriYaz(const TGridKolonu &kolon, int kayit, const QVariant &deger, bool goster, bool nullKoru)
{
    if (!kolon.Gecerli())
        return;
    bekleyenDuzenlemeyiKaydet(kolon.Gorunum);
    const int k = kayitCoz(kolon.Gorunum, kayit);
    TGridGorunumu *m = kolon.Model();
    const QString tip = kolon.DegerTipi();
    QVariant yazilan;
    if (deger.isNull() && nullKoru) {
        yazilan = QVariant();
    } else if (tipBu(tip, {u"DateTime", u"SQLTimeStamp"})) {
        const QDate t = VariantTariheCevir(deger);
        if (!TarihBosMu(t))
            yazilan = t;
    } else if (tipBu(tip, {u"Currency"})) {
        yazilan = QVariant::fromValue(VariantParaBirimineCevir(deger));
    } else if (tipBu(tip, {u"String", u"WideString"})) {
        yazilan = DegerdenMetin(deger);
    } else if (tipBu(tip, {u"Smallint", u"Integer", u"Word"})) {
        yazilan = VariantTamsayiyaCevir(deger);
    } else if (tipBu(tip, {u"Boolean"})) {
        yazilan = VariantMantiksalaCevir(deger);
    } else if (tipBu(tip, {u"LargeInt"})) {
        yazilan = VariantInt64eCevir(deger);
    } else if (tipBu(tip, {u"Single", u"Float"})) {
        yazilan = VariantReeleCevir(deger);
    } else {
        yazilan = deger;
    }
    m->setDeger(k, kolon.Sutun, yazilan);
    if (goster && kolonGizli(kolon) && degerDolu(deger))
        kolonuGoster(kolon);
}

void Grid_HucreTutarYaz(const TGridKolonu &kolon, int kayit, bool sifirsaYazma, Currency tutar, bool goster)
{
    if (!kolon.Gecerli() || (sifirsaYazma && tutar.Ham() == 0))
        return;
    Grid_HucreDegeriYaz(kolon, kayit, QVariant::fromValue(tutar), goster, false);
}

void Grid_UsttekiDegeriKopyala(const TGridKolonu &kolon, int kayit, bool sadeceBossa)
{
    if (!kolon.Gecerli())
        return;
    const int k = kayitCoz(kolon.Gorunum, kayit);
    if (k <= 0)
        return;
    bekleyenDuzenlemeyiKaydet(kolon.Gorunum);
    if (sadeceBossa && !Grid_HucreMetni(kolon, k).trimmed().isEmpty())
        return;
    const bool ustBos = Grid_HucreMetni(kolon, k - 1).trimmed().isEmpty();
    QVariant d;
    if (!ustBos)
        d = tipBu(kolon.DegerTipi(), {u"DateTime"}) ? QVariant(Grid_HucreTarihSaat(kolon, k - 1).date())
                                                    : kolon.Model()->Deger(k - 1, kolon.Sutun);
    kolon.Model()->setDeger(k, kolon.Sutun, d);
}

void Grid_UstKayittanKopyala(QAbstractItemView *gorunum, const TGridKolonlari &haric, int kayit, bool sadeceBossa)
{
    const int k = kayitCoz(gorunum, kayit);
    if (k < 1)
        return;
    bekleyenDuzenlemeyiKaydet(gorunum);
    for (const TGridKolonu &kolon : GridKolonlari(gorunum))
        if (std::none_of(haric.cbegin(), haric.cend(), [&](const TGridKolonu &h) { return h.Sutun == kolon.Sutun; }))
            Grid_UsttekiDegeriKopyala(kolon, k, sadeceBossa);
}

// ---- Finding and counting ----

int Grid_KolondaDegerBul(const TGridKolonu &kolon, const QVariant &deger)
{
    if (!kolon.Gecerli())
        return -1;
    for (int k = 0; k < kolon.Model()->KayitSayisi(); ++k)
        if (!Grid_HucreMetni(kolon, k).isEmpty() && ayniDeger(Grid_HucreDegeri(kolon, k), deger))
            return k;
    return -1;
}

bool Grid_KolondaDegerVarMi(const TGridKolonu &kolon, const QVariant &deger)
{
    return Grid_KolondaDegerBul(kolon, deger) >= 0;
}

int Grid_KolonIcindeDegerAraRecordIndexBul(const TGridKolonlari &kolonlar, const QVariantList &degerler)
{
    if (kolonlar.size() != degerler.size()) {
        mesajGoster(u"Grid_KolonIcindeDegerAraRecordIndexBul fonksiyonunda sutun adedi kadar değer içeriği "
                    u"olmalıdır."_s,
                    u"DİKKAT !"_s, mrDikkat1);
        return -1;
    }
    if (kolonlar.isEmpty() || !kolonlar.first().Gecerli())
        return -1;
    const int sayi = kolonlar.first().Model()->KayitSayisi();
    for (int k = 0; k < sayi; ++k) {
        bool uyar = true;
        for (qsizetype i = 0; i < kolonlar.size() && uyar; ++i) {
            const QVariant &d = degerler.at(i);
            uyar = d.typeId() == QMetaType::QString ? Grid_HucreMetni(kolonlar.at(i), k) == d.toString()
                                                    : ayniDeger(Grid_HucreDegeri(kolonlar.at(i), k), d);
        }
        if (uyar)
            return k;
    }
    return -1;
}

int Grid_KolondaBulYaDaEkle(const TGridKolonu &kolon, const QVariant &deger)
{
    const int k = Grid_KolondaDegerBul(kolon, deger);
    if (k >= 0 || !kolon.Gecerli())
        return k;
    return kolon.Model()->KayitEkle();
}

int Grid_KolonlardaBulYaDaEkle(const TGridKolonlari &kolonlar, const QVariantList &degerler)
{
    if (kolonlar.isEmpty() || !kolonlar.first().Gecerli())
        return -1;
    const int k = Grid_KolonIcindeDegerAraRecordIndexBul(kolonlar, degerler);
    return k >= 0 ? k : kolonlar.first().Model()->KayitEkle();
}

Currency Grid_KosulluToplam(const TGridKolonu &anahtar, const QVariant &deger, const TGridKolonu &tutar)
{
    Currency toplam;
    if (!anahtar.Gecerli() || !tutar.Gecerli())
        return toplam;
    for (int k = 0; k < anahtar.Model()->KayitSayisi(); ++k)
        if (VariantDegerlerAyni(Grid_HucreDegeri(anahtar, k), deger))
            toplam += Grid_HucreTutar(tutar, k);
    return toplam;
}

QVariant Grid_KarsiligiBul(const TGridKolonu &anahtar, const QVariant &deger, const TGridKolonu &sonuc)
{
    if (anahtar.Gecerli())
        for (int k = 0; k < anahtar.Model()->KayitSayisi(); ++k)
            if (!Grid_HucreMetni(anahtar, k).isEmpty() && VariantDegerlerAyni(Grid_HucreDegeri(anahtar, k), deger))
                return Grid_HucreDegeri(sonuc, k);
    return 0;
}

QVariant Grid_IkiKosulluKarsiligiBul(const TGridKolonu &anahtar1, const TGridKolonu &anahtar2, const QVariant &deger1,
                                     const QVariant &deger2, const TGridKolonu &sonuc)
{
    if (anahtar1.Gecerli() && anahtar2.Gecerli())
        for (int k = 0; k < anahtar1.Model()->KayitSayisi(); ++k)
            if (!Grid_HucreMetni(anahtar1, k).isEmpty() && !Grid_HucreMetni(anahtar2, k).isEmpty() &&
                VariantDegerlerAyni(Grid_HucreDegeri(anahtar1, k), deger1) &&
                VariantDegerlerAyni(Grid_HucreDegeri(anahtar2, k), deger2))
                return Grid_HucreDegeri(sonuc, k);
    return 0;
}

QString GridAramaMetniniNormallestir(const QString &metin)
{
    if (!sayiMetniMi(metin))
        return metin;
    return SayiyiBicimleYaz(u"#.#"_s, MetniReeleCevir(metin));
}

TGridAramaSonucu Grid_KolonlardaDegerAra(QAbstractItemView *gorunum, const TGridKolonlari &kolonlar,
                                         const QString &metin, int baslangicSatiri, bool basaDon, int eslesme,
                                         bool odaklan)
{
    TGridAramaSonucu sonuc;
    if (!GridModeli(gorunum))
        return sonuc;
    const TGridKolonlari aranan = kolonlar.isEmpty() ? GridKolonlari(gorunum) : kolonlar;
    const QString a = TurkceLowerCase(GridAramaMetniniNormallestir(metin));
    const QStringList kelimeler = a.split(u' ', Qt::SkipEmptyParts);
    auto uyar = [&](const QString &hucre) {
        const QString h = TurkceLowerCase(GridAramaMetniniNormallestir(hucre));
        switch (eslesme) {
        case 0:
            return h.contains(a);
        case 1:
            return h.startsWith(a);
        case 2:
            return h == a;
        case 3:
            return h.endsWith(a);
        case 4:
            return std::any_of(kelimeler.cbegin(), kelimeler.cend(), [&](const QString &k) { return h.contains(k); });
        case 5:
            return std::all_of(kelimeler.cbegin(), kelimeler.cend(), [&](const QString &k) { return h.contains(k); });
        default:
            return false;
        }
    };
    const int satirSayisi = GridSatirSayisi(gorunum);
    auto ara = [&](int ilk, int son) {
        for (int r = ilk; r < son; ++r) {
            const int k = GridSatirKaydi(gorunum, r);
            for (const TGridKolonu &kolon : aranan)
                if (uyar(Grid_HucreMetni(kolon, k))) {
                    sonuc = {true, k, kolon.Sutun};
                    return true;
                }
        }
        return false;
    };
    const int baslangic = std::max(baslangicSatiri, 0);
    if (!ara(baslangic, satirSayisi) && basaDon)
        ara(0, std::min(baslangic, satirSayisi));
    if (odaklan && sonuc.Bulundu && !aranan.isEmpty())
        Grid_HucreyeOdaklan(aranan.last(), sonuc.Kayit, false, false);
    return sonuc;
}

bool Grid_KayitVarMi(QAbstractItemView *gorunum)
{
    return Grid_KayitSayisi(gorunum) > 0;
}

int Grid_KayitSayisi(QAbstractItemView *gorunum)
{
    const TGridGorunumu *m = GridModeli(gorunum);
    return m ? m->KayitSayisi() : 0;
}

bool Grid_OdakliKayitVarMi(QAbstractItemView *gorunum)
{
    return GridOdakKaydi(gorunum) >= 0;
}

// ---- Rows ----

int Grid_SatirEkle(QAbstractItemView *gorunum, bool odaklan, const TGridKolonu &kolon)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!m)
        return -1;
    bekleyenDuzenlemeyiKaydet(gorunum);
    const int k = m->KayitEkle();
    if (!odaklan)
        return k;
    TGridKolonu hedef = kolon;
    if (!hedef.Gecerli()) {
        for (const TGridKolonu &aday : GridKolonlari(gorunum)) {
            const int satir = GridKayitSatiri(gorunum, k);
            const QModelIndex i = gorunum->model()->index(satir, aday.Sutun);
            if (!kolonGizli(aday) && (i.flags() & Qt::ItemIsEditable) && (i.flags() & Qt::ItemIsEnabled)) {
                hedef = aday;
                break;
            }
        }
    }
    if (hedef.Gecerli())
        Grid_HucreyeOdaklan(hedef, k, true, false);
    return k;
}

void Grid_BossaSatirEkle(QAbstractItemView *gorunum)
{
    if (GridModeli(gorunum) && Grid_KayitSayisi(gorunum) == 0)
        Grid_SatirEkle(gorunum, true);
}

bool Grid_SatirBosMu(QAbstractItemView *gorunum, int kayit, const TGridKolonlari &haric)
{
    const int k = kayitCoz(gorunum, kayit);
    for (const TGridKolonu &kolon : GridKolonlari(gorunum)) {
        if (std::any_of(haric.cbegin(), haric.cend(), [&](const TGridKolonu &h) { return h.Sutun == kolon.Sutun; }))
            continue;
        if (!Grid_HucreMetni(kolon, k).isEmpty())
            return false;
    }
    return true;
}

bool Grid_BosSatirlariSil(QAbstractItemView *gorunum, const TGridKolonlari &haric)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!m)
        return true;
    for (int k = m->KayitSayisi() - 1; k >= 0; --k)
        if (Grid_SatirBosMu(gorunum, k, haric))
            m->KayitSil(k);
    return true;
}

void Grid_SeciliSatirlariTasi(QAbstractItemView *gorunum, int adim)
{
    TGridGorunumu *m = GridModeli(gorunum);
    if (!m || !gorunum->selectionModel() || adim == 0)
        return;
    bekleyenDuzenlemeyiKaydet(gorunum);
    QList<int> satirlar;
    for (int k : GridSeciliKayitlar(gorunum))
        satirlar << GridKayitSatiri(gorunum, k);
    std::sort(satirlar.begin(), satirlar.end());
    if (adim > 0)
        std::reverse(satirlar.begin(), satirlar.end());
    const int satirSayisi = GridSatirSayisi(gorunum);
    QList<int> hedefler;
    for (int r : std::as_const(satirlar)) {
        const int h = r + adim;
        if (r < 0 || h < 0 || h >= satirSayisi)
            break;
        const int ka = GridSatirKaydi(gorunum, r), kb = GridSatirKaydi(gorunum, h);
        for (int s = 0; s < m->SutunSayisi(); ++s) {
            const QVariant d = m->Deger(ka, s);
            m->setDeger(ka, s, m->Deger(kb, s));
            m->setDeger(kb, s, d);
        }
        hedefler << h;
    }
    if (hedefler.isEmpty())
        return;
    QItemSelectionModel *sm = gorunum->selectionModel();
    sm->clearSelection();
    for (int h : std::as_const(hedefler))
        sm->select(gorunum->model()->index(h, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sm->setCurrentIndex(gorunum->model()->index(hedefler.first(), std::max(0, gorunum->currentIndex().column())),
                        QItemSelectionModel::NoUpdate);
}

void Grid_YuruyenBakiyeHesapla(const TGridKolonu &a, const TGridKolonu &b, const TGridKolonu &sonuc)
{
    if (!a.Gecerli() || !b.Gecerli() || !sonuc.Gecerli())
        return;
    TGridGorunumu *m = sonuc.Model();
    m->BeginUpdate();
    Currency toplam;
    for (int k : gosterilenKayitlar(sonuc.Gorunum)) {
        toplam += Currency::Ondalikli(Grid_HucreReel(a, k)) - Currency::Ondalikli(Grid_HucreReel(b, k));
        m->setDeger(k, sonuc.Sutun, QVariant());
        m->setDeger(k, sonuc.Sutun, QVariant::fromValue(toplam));
    }
    m->EndUpdate();
}

void Grid_KayitSiraNoMetni(const TGridKolonu &kolon, int kayit, QString &metin, bool nokta)
{
    const int satir = GridKayitSatiri(kolon.Gorunum, kayitCoz(kolon.Gorunum, kayit));
    if (satir >= 0)
        metin = QString::number(satir + 1) + (nokta ? u"."_s : QString());
}

void Grid_KayitSifirsaBosGoster(const TGridKolonu &kolon, int kayit, QString &metin)
{
    if (!kolon.Gecerli())
        return;
    const QVariant d = kolon.Model()->Deger(kayitCoz(kolon.Gorunum, kayit), kolon.Sutun);
    bool sifir = false;
    if (d.metaType() == QMetaType::fromType<Currency>())
        sifir = d.value<Currency>().Ham() == 0;
    else if (TamsayiVariantTuruMu(d.typeId()) || ReelVariantTuruMu(d.typeId()))
        sifir = d.toDouble() == 0;
    else if (d.typeId() == QMetaType::QString)
        sifir = SayisalMetinMi(d.toString()) && MetniReeleCevir(d.toString()) == 0;
    if (sifir)
        metin.clear();
}

void Grid_TumBosSatirlariSil(QObject *bilesen)
{
    if (auto *v = qobject_cast<QAbstractItemView *>(bilesen); v && GridModeli(v)) {
        Grid_BosSatirlariSil(v);
        return;
    }
    if (bilesen)
        for (QObject *cocuk : bilesen->children())
            Grid_TumBosSatirlariSil(cocuk);
}

void Grid_UstSatirDegeriniKopyala(const TGridKolonu &kolon, int satir)
{
    if (!kolon.Gecerli())
        return;
    QAbstractItemView *v = kolon.Gorunum;
    bekleyenDuzenlemeyiKaydet(v);
    if (satir == -1)
        satir = GridKayitSatiri(v, GridOdakKaydi(v));
    const int ust = GridSatirKaydi(v, satir - 1), odak = GridOdakKaydi(v);
    if (ust <= 0 || odak <= 0)
        return;
    QVariant d;
    if (!Grid_HucreMetni(kolon, ust).trimmed().isEmpty())
        d = tipBu(kolon.DegerTipi(), {u"DateTime"}) ? QVariant(Grid_HucreTarihSaat(kolon, ust).date())
                                                    : kolon.Model()->Deger(ust, kolon.Sutun);
    kolon.Model()->setDeger(odak, kolon.Sutun, d);
}

void Grid_DuzenlemeyiKaydet(QAbstractItemView *gorunum)
{
    bekleyenDuzenlemeyiKaydet(gorunum);
}

void Grid_BelgeNoOtomatikArttir(const TGridKolonu &kolon, int &tus, int adim)
{
    if (!kolon.Gecerli())
        return;
    const int k = GridOdakKaydi(kolon.Gorunum);
    if (k < 0)
        return;
    tus = 0;
    QString simdiki = Grid_HucreMetni(kolon, k).trimmed();
    if (QWidget *e = acikEditor(kolon.Gorunum))
        if (const QString m = e->property("text").toString().trimmed(); !m.isEmpty() && m != simdiki)
            simdiki = m;
    const QString yeni =
        BelgeNoArttir(simdiki.isEmpty() && k > 0 ? Grid_HucreMetni(kolon, k - 1).trimmed() : simdiki, adim);
    if (yeni == simdiki)
        return;
    if (QWidget *e = acikEditor(kolon.Gorunum))
        e->setProperty("text", yeni);
    kolon.Model()->setDeger(k, kolon.Sutun, yeni);
}

// ---- Check-box columns ----

namespace {

template <typename F>
void herSatiraYaz(QAbstractItemView *gorunum, const TGridKolonu &kolon, const QList<int> &kayitlar, F deger)
{
    if (!gorunum || !kolon.Gecerli())
        return;
    TToplu toplu(gorunum);
    for (int k : kayitlar)
        Grid_HucreDegeriYaz(kolon, k, deger(k), false, false);
}

} // namespace

void Grid_TumunuSec(QAbstractItemView *gorunum, const TGridKolonu &kolon)
{
    herSatiraYaz(gorunum, kolon, gosterilenKayitlar(gorunum), [](int) { return true; });
}

void Grid_TumSecimiKaldir(QAbstractItemView *gorunum, const TGridKolonu &kolon)
{
    herSatiraYaz(gorunum, kolon, gosterilenKayitlar(gorunum), [](int) { return false; });
}

void Grid_TumunuTersSec(QAbstractItemView *gorunum, const TGridKolonu &kolon)
{
    herSatiraYaz(gorunum, kolon, gosterilenKayitlar(gorunum), [&](int k) { return !Grid_HucreMantiksal(kolon, k); });
}

void Grid_SecilenleriTersSec(QAbstractItemView *gorunum, const TGridKolonu &kolon)
{
    herSatiraYaz(gorunum, kolon, GridSeciliKayitlar(gorunum), [&](int k) { return !Grid_HucreMantiksal(kolon, k); });
}

int Grid_SeciliSayisi(QAbstractItemView *gorunum, const TGridKolonu &kolon)
{
    if (!gorunum || !kolon.Gecerli())
        return 0;
    const QList<int> kayitlar = gosterilenKayitlar(gorunum);
    return int(std::count_if(kayitlar.cbegin(), kayitlar.cend(), [&](int k) {
        return !Grid_HucreMetni(kolon, k).isEmpty() && Grid_HucreMantiksal(kolon, k);
    }));
}

// ---- Focus ----

void Grid_SatiraGit(QAbstractItemView *gorunum, int satir, bool kontroleOdaklan)
{
    if (!gorunum || !gorunum->selectionModel())
        return;
    if (kontroleOdaklan)
        gorunum->setFocus();
    gorunum->selectionModel()->clearSelection();
    const int sayi = GridSatirSayisi(gorunum);
    if (sayi == 0)
        return;
    satir = std::clamp(satir, 0, sayi - 1);
    const QModelIndex i = gorunum->model()->index(satir, std::max(0, gorunum->currentIndex().column()));
    gorunum->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    gorunum->scrollTo(i);
}

void Grid_HucreyeOdaklan(const TGridKolonu &kolon, int kayit, bool editoruAc, bool kontroleOdaklan)
{
    if (!kolon.Gecerli())
        return;
    QAbstractItemView *v = kolon.Gorunum;
    const bool editorAcikti = acikEditor(v) != nullptr;
    bekleyenDuzenlemeyiKaydet(v);
    const int k = kayitCoz(v, kayit);
    if (editoruAc || kontroleOdaklan)
        v->setFocus();
    Grid_KaydaGit(v, k, false);
    const int satir = GridKayitSatiri(v, k);
    if (satir < 0)
        return;
    const QModelIndex i = v->model()->index(satir, kolon.Sutun);
    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (editoruAc || editorAcikti)
        v->edit(i);
}

void Grid_DegereGit(const TGridKolonu &kolon, const QVariant &deger, bool kontroleOdaklan)
{
    if (!kolon.Gecerli())
        return;
    if (!deger.isNull()) {
        const TGridAramaSonucu s =
            Grid_KolonlardaDegerAra(kolon.Gorunum, {kolon}, DegerdenMetin(deger), 0, false, 2, false);
        if (s.Bulundu) {
            Grid_KaydaGit(kolon.Gorunum, s.Kayit, kontroleOdaklan);
            return;
        }
    }
    if (Grid_KayitVarMi(kolon.Gorunum))
        Grid_KaydaGit(kolon.Gorunum, 0, kontroleOdaklan);
}

bool Grid_SeciliHucreCizilsinMi(QAbstractItemView *gorunum, const QModelIndex &hucre)
{
    return gorunum && gorunum->selectionModel() && gorunum->selectionModel()->isSelected(hucre) &&
           !gorunum->hasFocus() && !gorunum->isAncestorOf(QApplication::focusWidget());
}

// ---- Validation ----

void Grid_HataliHucreMesaji(const TGridKolonu &kolon, int kayit, bool odaklan, const QString &mesaj,
                            const QString &baslik)
{
    if (!kolon.Gecerli())
        return;
    const int k = kayitCoz(kolon.Gorunum, kayit);
    const QString metin = mesaj.isEmpty() ? u"%1 isimli tablonun %2. satırında %3 alanı geçersizdir."_s.arg(
                                                gorunumBasligi(kolon.Gorunum), QString::number(k + 1), kolon.Baslik())
                                          : mesaj;
    MesajKutusuGoster(metin, baslik.isEmpty() ? u"TABLODA HATALI SÜTUN !"_s : baslik, mrProblem, Dugmeler({dgTamam}));
    if (odaklan)
        Grid_HucreyeOdaklan(kolon, k, true, true);
}

bool Grid_IlkHatayaOdaklan(bool gecersiz, const TGridKolonu &kolon, int kayit, bool &ilkHata, bool odaklan,
                           const QString &mesaj, const QString &baslik)
{
    if (ilkHata && kolon.Gecerli() && !kolonGizli(kolon) && gecersiz) {
        ilkHata = false;
        Grid_HataliHucreMesaji(kolon, kayit, odaklan, mesaj, baslik);
    }
    return !ilkHata;
}

int Grid_TekrarlananSatirKontrolu(const TGridKolonlari &kolonlar, bool &gecerli, bool odaklan, bool mesaj)
{
    if (kolonlar.isEmpty() || !kolonlar.first().Gecerli())
        return -1;
    const int sayi = kolonlar.first().Model()->KayitSayisi();
    auto anahtar = [&](int k) {
        QStringList p;
        for (const TGridKolonu &kolon : kolonlar)
            p << DegerdenMetin(Grid_HucreDegeri(kolon, k));
        return p.join(u',');
    };
    QStringList anahtarlar;
    for (int k = 0; k < sayi; ++k)
        anahtarlar << anahtar(k);
    for (int k = 0; k < sayi; ++k) {
        for (int d = 0; d < sayi; ++d) {
            if (d == k || anahtarlar.at(d) != anahtarlar.at(k))
                continue;
            const int tekrar = std::max(d, k);
            gecerli = false;
            if (odaklan)
                Grid_HucreyeOdaklan(kolonlar.first(), tekrar, true, false);
            if (mesaj) {
                QStringList basliklar;
                for (const TGridKolonu &kolon : kolonlar)
                    basliklar << kolon.Baslik();
                mesajGoster(u"%1 tablosunda aynı %2 bilgisi birden fazla satıra girilemez."_s.arg(
                                gorunumBasligi(kolonlar.first().Gorunum), basliklar.join(u", "_s)),
                            u"DİKKAT !"_s, mrDikkat1);
            }
            return tekrar;
        }
    }
    return -1;
}

// ---- Tree lists ----

namespace {

QModelIndex sonrakiDugum(const QAbstractItemModel *m, QModelIndex i)
{
    if (m->rowCount(i) > 0)
        return m->index(0, 0, i);
    while (i.isValid()) {
        const QModelIndex kardes = i.sibling(i.row() + 1, 0);
        if (kardes.isValid())
            return kardes;
        i = i.parent();
    }
    return {};
}

// Every node in tree order, folded ones too; with seviye only those of that depth.
QList<QModelIndex> tumDugumler(const QTreeView *agac, int seviye = -1)
{
    QList<QModelIndex> l;
    const QAbstractItemModel *m = agac ? agac->model() : nullptr;
    if (!m)
        return l;
    for (QModelIndex i = m->index(0, 0); i.isValid(); i = sonrakiDugum(m, i)) {
        int derinlik = 0;
        for (QModelIndex u = i.parent(); u.isValid(); u = u.parent())
            ++derinlik;
        if (seviye < 0 || derinlik == seviye)
            l << i;
    }
    return l;
}

QModelIndex agacHucresi(const TAgacKolonu &kolon, const QModelIndex &dugum)
{
    if (!kolon.Agac || !kolon.Agac->model() || !dugum.isValid() || kolon.Sutun < 0)
        return {};
    return dugum.sibling(dugum.row(), kolon.Sutun);
}

template <typename F> void agacaYaz(const TAgacKolonu &kolon, const QList<QModelIndex> &dugumler, F deger)
{
    if (!kolon.Agac || kolon.Sutun < 0)
        return;
    kolon.Agac->setUpdatesEnabled(false);
    for (const QModelIndex &d : dugumler)
        Agac_DugumDegeriYaz(kolon, d, deger(d));
    kolon.Agac->setUpdatesEnabled(true);
}

QList<QModelIndex> seciliDugumler(const TAgacKolonu &kolon, int seviye)
{
    QList<QModelIndex> l;
    if (!kolon.Agac || !kolon.Agac->selectionModel())
        return l;
    for (const QModelIndex &d : tumDugumler(kolon.Agac, seviye))
        if (kolon.Agac->selectionModel()->isRowSelected(d.row(), d.parent()))
            l << d;
    return l;
}

} // namespace

QModelIndex Agac_Dugum(QTreeView *agac, int mutlakIndeks)
{
    if (!agac || !agac->model())
        return {};
    if (mutlakIndeks == -1) {
        const QModelIndex i = agac->currentIndex();
        return i.isValid() ? i.sibling(i.row(), 0) : QModelIndex();
    }
    return tumDugumler(agac).value(mutlakIndeks);
}

void Agac_DugumDegeriYaz(const TAgacKolonu &kolon, const QModelIndex &dugum, const QVariant &deger)
{
    if (const QModelIndex h = agacHucresi(kolon, dugum); h.isValid())
        kolon.Agac->model()->setData(h, deger, Qt::EditRole);
}

void Agac_HucreDegeriYaz(const TAgacKolonu &kolon, int mutlakIndeks, const QVariant &deger)
{
    Agac_DugumDegeriYaz(kolon, Agac_Dugum(kolon.Agac, mutlakIndeks), deger);
}

QString Agac_DugumMetni(const TAgacKolonu &kolon, const QModelIndex &dugum)
{
    const QModelIndex h = agacHucresi(kolon, dugum);
    return h.isValid() ? DegerdenMetin(h.data(Qt::EditRole)) : QString();
}

QString Agac_HucreMetni(const TAgacKolonu &kolon, int mutlakIndeks)
{
    return Agac_DugumMetni(kolon, Agac_Dugum(kolon.Agac, mutlakIndeks));
}

qint32 Agac_DugumTamsayi(const TAgacKolonu &kolon, const QModelIndex &dugum)
{
    return MetniTamsayiyaCevir(Agac_DugumMetni(kolon, dugum));
}

qint32 Agac_HucreTamsayi(const TAgacKolonu &kolon, int mutlakIndeks)
{
    return Agac_DugumTamsayi(kolon, Agac_Dugum(kolon.Agac, mutlakIndeks));
}

bool Agac_DugumMantiksal(const TAgacKolonu &kolon, const QModelIndex &dugum)
{
    const QModelIndex h = agacHucresi(kolon, dugum);
    return h.isValid() && VariantMantiksalaCevir(h.data(Qt::EditRole));
}

bool Agac_HucreMantiksal(const TAgacKolonu &kolon, int mutlakIndeks)
{
    return Agac_DugumMantiksal(kolon, Agac_Dugum(kolon.Agac, mutlakIndeks));
}

QDate Agac_DugumTarih(const TAgacKolonu &kolon, const QModelIndex &dugum)
{
    const QModelIndex h = agacHucresi(kolon, dugum);
    return h.isValid() ? VariantTariheCevir(h.data(Qt::EditRole)) : QDate();
}

QDate Agac_HucreTarih(const TAgacKolonu &kolon, int mutlakIndeks)
{
    return Agac_DugumTarih(kolon, Agac_Dugum(kolon.Agac, mutlakIndeks));
}

void Agac_TumunuSec(const TAgacKolonu &kolon, int seviye)
{
    agacaYaz(kolon, tumDugumler(kolon.Agac, seviye), [](const QModelIndex &) { return true; });
}

void Agac_TumSecimiKaldir(const TAgacKolonu &kolon, int seviye)
{
    agacaYaz(kolon, tumDugumler(kolon.Agac, seviye), [](const QModelIndex &) { return false; });
}

void Agac_TumunuTersSec(const TAgacKolonu &kolon, int seviye)
{
    agacaYaz(kolon, tumDugumler(kolon.Agac, seviye),
             [&](const QModelIndex &d) { return !Agac_DugumMantiksal(kolon, d); });
}

void Agac_SecilenleriTersSec(const TAgacKolonu &kolon, int seviye)
{
    agacaYaz(kolon, seciliDugumler(kolon, seviye),
             [&](const QModelIndex &d) { return !Agac_DugumMantiksal(kolon, d); });
}

int Agac_SeciliSayisi(const TAgacKolonu &kolon, int seviye)
{
    if (!kolon.Agac || kolon.Sutun < 0)
        return 0;
    const QList<QModelIndex> l = tumDugumler(kolon.Agac, seviye);
    return int(std::count_if(l.cbegin(), l.cend(), [&](const QModelIndex &d) {
        return !Agac_DugumMetni(kolon, d).isEmpty() && Agac_DugumMantiksal(kolon, d);
    }));
}
