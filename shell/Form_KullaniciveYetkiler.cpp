/*
 * Shows users, rights groups, user groups, company assignments and the activity log on five tabs
 * of one screen. A static table describes each tab, and the constructor builds a grid, a model and
 * a data source from it, so most methods only need to know which tab is active. Changing the tab
 * sets which commands are offered and loads its list, except for the log, which waits for an
 * explicit request and its filter. Adding and editing open the tab's dialog with its data source
 * linked to the list's, and an accepted dialog makes the list load again and focus the saved row.
 * Opening the screen is subject to a rights check in its registered factory.
 */
#include "shell/Form_KullaniciveYetkiler.h"

#include "ui_Form_KullaniciveYetkiler.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarihAraligi.h"
#include "shell/Form_FirmaKullaniciGrubu.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_Yetkiler.h"
#include "shell/Yetkiler.h"

#include <QDialog>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QTableView>

namespace {

const QString kBaslik = QStringLiteral("Kullanıcı ve Yetki Tanımları");
// The screen's own right in the catalogue, when the navigator lists the screen under a module.
const QString kYetkiAdi = QStringLiteral("KullaniciveYetkiler");

// Holds plain literals. The constructor reads alan and tip as Latin-1 but baslik as UTF-8, because
// the headings contain Turkish letters.
struct TSutun
{
    const char *alan;
    const char *baslik;
    const char *tip;
};

// Describes one tab: its table, key field, sort field with direction, and grid columns in display
// order.
struct TSekmeTanimi
{
    const char *tablo;
    const char *anahtar;
    const char *sira;
    bool azalan;
    QList<TSutun> sutunlar;
};

// The tab value indexes the array directly, so the entries must stay in TSekme order and s must be
// a valid tab. The array is static, so the returned reference stays valid.
const TSekmeTanimi &sekmeTanimi(int s)
{
    static const TSekmeTanimi tanimlar[] = {
        {"YON_KULLANICILAR",
         "KULLANICI_KODU",
         "ADI_SOYADI",
         false,
         {{"KULLANICI_KODU", "Kullanıcı Kodu", "String"},
          {"MESLEK_UNVANI", "Unvanı", "String"},
          {"ADI_SOYADI", "Adı Soyadı", "String"},
          {"GOREVI", "Görevi", "String"},
          {"YEKI_GRUBU", "Yetki Grubu", "String"}}},
        {"YON_YETKI_GRUPLARI",
         "GRUP_ADI",
         "GRUP_ADI",
         false,
         {{"GRUP_ADI", "Yetki Grubu Adı", "String"}, {"ACIKLAMA", "Açıklama", "String"}}},
        {"YON_KULLANICI_GRUPLARI",
         "GRUP_ADI",
         "GRUP_ADI",
         false,
         {{"GRUP_ADI", "Grup Adı", "String"}, {"ACIKLAMA", "Açıklama", "String"}}},
        {"GNL_FIRMA_LISTESI",
         "ID",
         "LISTE_ADI",
         false,
         {{"YIL", "Yıl", "Integer"},
          {"ID", "ID", "Integer"},
          {"FIRMA_KODU", "Firma Kodu", "String"},
          {"LISTE_ADI", "Unvanı", "String"},
          {"KULLANICI_GRUBU", "Kullanıcı Grubu", "String"}}},
        {"YON_KAYIT_GUNLUGU",
         "ID",
         "ZAMAN",
         true,
         {{"ID", "ID", "Integer"},
          {"YIL", "YIL", "Integer"},
          {"FIRMA_KODU", "Firma Kodu", "String"},
          {"BAG_REF_NO", "Referans No.", "Integer"},
          {"KULLANICI_KODU", "Kullanıcı Kodu", "String"},
          {"ZAMAN", "Zaman", "DateTime"},
          {"OPERASYON", "Operasyon", "Integer"},
          {"ACIKLAMA", "Açıklama", "String"},
          {"ISLEM_TURU", "İşlem Türü", "String"},
          {"ISLEM_KOD", "Kod", "String"},
          {"ISLEM_TARIHI", "İşlem Tarihi", "DateTime"},
          {"ISLEM_TUTARI", "İşlem Tutarı", "Currency"}}},
    };
    return tanimlar[s];
}

// The log grid shows the operation by name and tints its rows by it.
class TGunlukModeli : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // -1 switches off both the operation names and the tint; the constructor sets it once the
    // columns exist.
    int OperasyonSutunu = -1;
    // The untinted cell colour that the tints are mixed into; the constructor replaces white with
    // the grid's palette colour.
    QColor HucreRengi = Qt::white;

    // Changes only what is drawn. Other roles pass through, so the operation can still be read as
    // a number under the edit role.
    QVariant data(const QModelIndex &indeks, int rol) const override
    {
        if (OperasyonSutunu >= 0 && indeks.isValid()) {
            if (rol == Qt::BackgroundRole) {
                const int op = operasyon(indeks.row());
                // Other operation codes fall through to the source model's own background.
                if (op >= 1 && op <= 4)
                    return TKullaniciveYetkiler::GunlukRengi(op, HucreRengi);
            } else if (rol == Qt::DisplayRole && indeks.column() == OperasyonSutunu) {
                return TKullaniciveYetkiler::OperasyonMetni(operasyon(indeks.row()));
            }
        }
        return QIdentityProxyModel::data(indeks, rol);
    }

private:
    int operasyon(int satir) const
    {
        // An identity proxy keeps row numbers, so the row can be used on the source model as it
        // is. The edit role is asked for because the number is needed, not the display text.
        return DegerdenTamsayi(sourceModel()->index(satir, OperasyonSutunu).data(Qt::EditRole));
    }
};

// Decides whether a filter bound is unset: an invalid date does, and so does any day up to
// 30.12.1899, while 31.12.1899 already counts as a real bound.
bool sifirTarih(const QDateTime &t)
{
    return !t.isValid() || t.date() <= QDate(1899, 12, 30);
}

// TRenk keeps red in the lowest byte and blue in the third, the reverse of the usual RGB notation:
// 0xFF0000 gives red 0, green 0, blue 255.
QColor renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

} // namespace

TKullaniciveYetkiler::TKullaniciveYetkiler(QWidget *parent)
    : TPelorinForm(parent), fUi(std::make_unique<Ui::TKullaniciveYetkiler>())
{
    fUi->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setFormBasligi(kBaslik);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    SetFormKontrol(VelnaForm1);

    // Relies on the tab values being consecutive from skKullanicilar to skKayitGunlugu. A new tab
    // needs an entry in sekmeTanimi and a case in Grid.
    for (int s = skKullanicilar; s <= skKayitGunlugu; ++s) {
        const TSekmeTanimi &t = sekmeTanimi(s);
        QTableView *g = Grid(TSekme(s));
        auto *model = new TvxGridModeli(g);
        QStringList alanlar;
        for (const TSutun &c : t.sutunlar) {
            TvxGridSutunu sutun;
            // Column names are the grid's object name followed by the field, such as
            // grKullanicilarYEKI_GRUBU. Every SutunBul call in this constructor builds the name
            // the same way and would miss the column otherwise.
            sutun.Ad = g->objectName() + QString::fromLatin1(c.alan);
            sutun.Baslik = QString::fromUtf8(c.baslik);
            sutun.DegerTipi = QString::fromLatin1(c.tip);
            model->SutunEkle(sutun);
            alanlar << QString::fromLatin1(c.alan);
        }
        if (s == skKayitGunlugu) {
            auto *renkli = new TGunlukModeli(g);
            renkli->setSourceModel(model);
            // Looked up after the loop above, since the column must have been added before it can
            // be found.
            renkli->OperasyonSutunu = model->SutunBul(g->objectName() + QStringLiteral("OPERASYON"));
            renkli->HucreRengi = g->palette().color(QPalette::Base);
            g->setModel(renkli);
        } else {
            g->setModel(model);
        }
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
        // Lets eventFilter turn Enter in a grid into the edit command, matching the double click
        // below.
        g->installEventFilter(this);
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

        auto *v = new TvxVeriBaglantisi(this);
        v->TabloAdi = QString::fromLatin1(t.tablo);
        v->AnahtarAlan = QString::fromLatin1(t.anahtar);
        v->Alanlar(alanlar);
        TvxVeriBaglantisiSiralamaAlani &sira = v->Ayarlar.Siralama.Add();
        sira.AlanAdi = QString::fromLatin1(t.sira);
        // Only the log sorts descending, which puts its newest entries first.
        sira.SiralamaYonu = t.azalan ? vsyZA : vsyAZ;
        v->GridView = g;
        fKaynaklar[s] = v;
    }

    // what the grids show for an empty group
    Kaynak(skKullanicilar)->OnGridSatirDoldur = [this](TvxVeriBaglantisi *v, int kayit) {
        TvxGridModeli *m = GridModeli(v->GridView);
        const QString ad = Grid(skKullanicilar)->objectName();
        const int c = m->SutunBul(ad + QStringLiteral("YEKI_GRUBU"));
        // A row that has a group keeps it; only a blank cell gets a placeholder. The text goes
        // into the grid model's cell and not into the table.
        if (!DegerdenMetin(m->Deger(kayit, c)).trimmed().isEmpty())
            return;
        // the administrator has every right by its own rule; anyone else without a group has none
        const QString kod = DegerdenMetin(m->Deger(kayit, m->SutunBul(ad + QStringLiteral("KULLANICI_KODU"))));
        m->setDeger(kayit, c,
                    Yetki::YerlesikYoneticiMi(kod) ? QStringLiteral("Yönetici Yetkisi")
                                                   : QStringLiteral("Yetki Grubu Yok"));
    };
    Kaynak(skYetkiAtama)->OnGridSatirDoldur = [this](TvxVeriBaglantisi *v, int kayit) {
        TvxGridModeli *m = GridModeli(v->GridView);
        const int c = m->SutunBul(Grid(skYetkiAtama)->objectName() + QStringLiteral("KULLANICI_GRUBU"));
        // A company without a user group is shown as open to all users.
        if (DegerdenMetin(m->Deger(kayit, c)).trimmed().isEmpty())
            m->setDeger(kayit, c, QStringLiteral("Tüm Kullanıcılar"));
    };

    // the start handlers of the deletes
    Kaynak(skKullanicilar)->OnSilBasladi = [](TvxVeriBaglantisi *, const QVariant &anahtar, int, bool &onay) {
        // The guard's answer goes into onay, and false cancels the delete of that row.
        onay = KullaniciSilinebilir(DegerdenMetin(anahtar));
    };
    Kaynak(skYetkiler)->OnSilBasladi = [](TvxVeriBaglantisi *, const QVariant &anahtar, int, bool &onay) {
        onay = YetkiGrubuSilinebilir(DegerdenMetin(anahtar));
    };
    Kaynak(skKullaniciGruplari)->OnSilBasladi = [](TvxVeriBaglantisi *, const QVariant &anahtar, int, bool &onay) {
        onay = KullaniciGrubuSilinebilir(DegerdenMetin(anahtar));
    };
    // Assignments and log entries cannot be deleted from here, even if the delete command reaches
    // these sources in spite of being hidden.
    Kaynak(skYetkiAtama)->OnSilBasladi = [](TvxVeriBaglantisi *, const QVariant &, int, bool &onay) { onay = false; };
    Kaynak(skKayitGunlugu)->OnSilBasladi = [](TvxVeriBaglantisi *, const QVariant &, int, bool &onay) { onay = false; };

    // the log's filter: each bound applies only when it is set
    TvxVeriBaglantisi *gunluk = Kaynak(skKayitGunlugu);
    // The upper bound on ZAMAN is exclusive because its parameter is the midnight after the last
    // day; the one on ISLEM_TARIHI is inclusive because its parameter is a plain date.
    const struct
    {
        const char *alan;
        TKriterKosulu kosul;
        const char *parametre;
    } kriterler[] = {{"ZAMAN", kkBuyukEsit, "ZAMAN1"},
                     {"ZAMAN", kkKucuk, "ZAMAN2"},
                     {"ISLEM_TARIHI", kkBuyukEsit, "TARIH1"},
                     {"ISLEM_TARIHI", kkKucukEsit, "TARIH2"},
                     {"OPERASYON", kkEsit, "OPERASYON"}};
    for (const auto &k : kriterler) {
        TvxVeriBaglantisiKriter &c = gunluk->Ayarlar.Kriterler.Add();
        c.AlanAdi = QString::fromLatin1(k.alan);
        c.Kosul = k.kosul;
        // Each criterion uses two parameters: ":ZAMAN1" for the value and "ZAMAN1_VAR" for whether
        // it applies. kayitGunluguKriterleri sets both by these names, so the spellings must stay
        // in step.
        c.Deger = u':' + QString::fromLatin1(k.parametre);
        c.OnayKosulu = QString::fromLatin1(k.parametre) + QStringLiteral("_VAR");
    }
    // Both ranges start as "all records", so a first request is not limited by date.
    for (TvxTarihAraligi *a : {fUi->taIslemTarihi, fUi->taBelgeTarihi})
        a->setDonem(tadTumKayitlar);
    const char *operasyonlar[] = {"Tümü", "Eklenenler", "Değişenler", "Silenenler", "Yazdırılanlar"};
    // The item's position is also its value: 1 to 4 are the operation codes that OperasyonMetni
    // names, and 0 means no filter.
    for (int i = 0; i < 5; ++i)
        fUi->cbOperasyon->OgeEkle(i, QString::fromUtf8(operasyonlar[i]));
    fUi->cbOperasyon->setCurrentIndex(0);

    TIslemler *islemler = VelnaForm1->Islemler();
    islemler->Hazirla->OnGerceklestir = [this] { HazirlaGerceklestir(); };
    islemler->Ekle->OnGerceklestir = [this] { EkleGerceklestir(); };
    islemler->Duzenle->OnGerceklestir = [this] { DuzenleGerceklestir(); };
    islemler->Sil->OnGerceklestir = [this] { SilGerceklestir(); };

    connect(fUi->Sayfalar, &QTabWidget::currentChanged, this, [this] { sekmeDegisti(); });
    // QTabWidget does not emit currentChanged when the first tab is already current, so
    // sekmeDegisti is called directly to set the commands and load the list.
    VelnaForm1->OnCreate = [this] {
        fUi->Sayfalar->setCurrentIndex(skKullanicilar);
        sekmeDegisti();
    };
    VelnaForm1->FormOlustur();
}

TKullaniciveYetkiler::~TKullaniciveYetkiler() = default;

QTableView *TKullaniciveYetkiler::Grid(TSekme sekme) const
{
    switch (sekme) {
    case skKullanicilar:
        return fUi->grKullanicilar;
    case skYetkiler:
        return fUi->grYetkiler;
    case skKullaniciGruplari:
        return fUi->grKullaniciGruplari;
    case skYetkiAtama:
        return fUi->grYetkiAtama;
    case skKayitGunlugu:
        return fUi->grKayitGunlugu;
    }
    return nullptr;
}

// currentIndex() is -1 when there is no current page; the clamp turns that into the first tab, so
// callers get a valid one.
TKullaniciveYetkiler::TSekme TKullaniciveYetkiler::AktifSekme() const
{
    return TSekme(qBound(int(skKullanicilar), fUi->Sayfalar->currentIndex(), int(skKayitGunlugu)));
}

// The resulting currentChanged signal runs sekmeDegisti, so a real change of tab also updates the
// commands and loads the list.
void TKullaniciveYetkiler::SekmeSec(TSekme sekme)
{
    fUi->Sayfalar->setCurrentIndex(sekme);
}

// Add and delete are offered on the three tabs with records of their own; edit is offered on the
// assignment tab too, where an existing company's group is chosen. The flags are set before
// KomutlariUygula so that it works with the new tab's values.
void TKullaniciveYetkiler::sekmeDegisti()
{
    const TSekme s = AktifSekme();
    TIslemler *islemler = VelnaForm1->Islemler();
    const bool kayitSekmesi = s == skKullanicilar || s == skYetkiler || s == skKullaniciGruplari;
    islemler->Sil->AksiyonGizle = !kayitSekmesi;
    islemler->Ekle->AksiyonGizle = !kayitSekmesi;
    islemler->Duzenle->AksiyonGizle = !(kayitSekmesi || s == skYetkiAtama);
    KomutlariUygula();
    // the main window's operation buttons and their keys are made when a screen becomes active: the active
    // screen asks again for the tab now shown
    if (TVelnaProje *proje = GlobalVelnaProje; proje && proje->AktifVelnaForm.data() == VelnaForm1)
        proje->IslemDugmeleriniGuncelle(VelnaForm1);
    // the log can be long: it waits for "Hazırla" and its filter
    if (s != skKayitGunlugu)
        gridHazirla(s);
}

void TKullaniciveYetkiler::kayitGunluguKriterleri()
{
    TvxVeriBaglantisi *v = Kaynak(skKayitGunlugu);
    const QDateTime z1 = fUi->taIslemTarihi->Baslangic(), z2 = fUi->taIslemTarihi->Bitis();
    const QDateTime t1 = fUi->taBelgeTarihi->Baslangic(), t2 = fUi->taBelgeTarihi->Bitis();
    const int op = DegerdenTamsayi(fUi->cbOperasyon->EditValue());
    const auto ata = [v](const QString &ad, const QVariant &deger, bool var) {
        // An unset bound is stored as null with its _VAR flag false, which also clears what an
        // earlier request left behind.
        v->Parametre(ad)->setAsVariant(var ? deger : QVariant());
        v->Parametre(ad + QStringLiteral("_VAR"))->setAsBoolean(var);
    };
    // For 5 to 7 March the bounds become 5 March 00:00 and 8 March 00:00, so an entry of 7 March
    // 23:59 is kept. The values are built even from unset dates, but ata discards them then.
    ata(QStringLiteral("ZAMAN1"), QDateTime(z1.date(), QTime(0, 0)), !sifirTarih(z1));
    // the whole last day: up to the next midnight
    ata(QStringLiteral("ZAMAN2"), QDateTime(z2.date().addDays(1), QTime(0, 0)), !sifirTarih(z2));
    ata(QStringLiteral("TARIH1"), t1.date(), !sifirTarih(t1));
    ata(QStringLiteral("TARIH2"), t2.date(), !sifirTarih(t2));
    // 0 is "Tümü", so the operation is compared only from 1 upwards.
    ata(QStringLiteral("OPERASYON"), op, op > 0);
}

void TKullaniciveYetkiler::gridHazirla(TSekme sekme)
{
    // The log's parameters must be set before Hazirla runs, so that the request uses the filter
    // now on screen.
    if (sekme == skKayitGunlugu)
        kayitGunluguKriterleri();
    Kaynak(sekme)->Hazirla();
}

void TKullaniciveYetkiler::HazirlaGerceklestir()
{
    gridHazirla(AktifSekme());
}

// The caller owns the returned dialog, while detay points to a data source belonging to it and
// must not be used once the dialog is gone. For the log both are null, as it has no dialog.
std::unique_ptr<QDialog> TKullaniciveYetkiler::dialogOlustur(TSekme sekme, TvxVeriBaglantisi *&detay)
{
    std::unique_ptr<QDialog> d;
    switch (sekme) {
    case skKullanicilar: {
        auto *k = new TKullaniciDetay_Sanal(this);
        detay = k->Veri;
        d.reset(k);
        break;
    }
    case skYetkiler: {
        auto *k = new TYetkiGrubuDetay_Sanal(this);
        detay = k->Veri;
        d.reset(k);
        break;
    }
    case skKullaniciGruplari: {
        auto *k = new TKullaniciGruplariDetay_Sanal(this);
        detay = k->Veri;
        d.reset(k);
        break;
    }
    case skYetkiAtama: {
        auto *k = new TYetkiAtamaDetay_Sanal(this);
        detay = k->Veri;
        d.reset(k);
        break;
    }
    case skKayitGunlugu:
        detay = nullptr;
        break;
    }
    return d;
}

// Runs one add or edit from start to end. It leaves early on the log, on adding an assignment, and
// on editing without a focused row.
void TKullaniciveYetkiler::dialogAc(bool yeni)
{
    const TSekme s = AktifSekme();
    if (s == skKayitGunlugu || (yeni && s == skYetkiAtama))
        return;
    TvxVeriBaglantisi *kaynak = Kaynak(s);
    if (!yeni && GridOdakKaydi(Grid(s)) < 0)
        return;
    TvxVeriBaglantisi *detay = nullptr;
    std::unique_ptr<QDialog> d = dialogOlustur(s, detay);
    if (!d || !detay)
        return;
    // The link lasts only while the dialog is in use.
    kaynak->GridDetayVeriBaglantisi = detay;
    if (yeni)
        kaynak->Yeni(d.get(), true);
    else
        kaynak->Ac(d.get(), true);
    // The result and the key are copied while the dialog still exists, because detay goes away
    // with it.
    const bool kaydedildi = d->result() == QDialog::Accepted;
    const QVariant anahtar = detay->AnahtarDegeri;
    // Cleared before the dialog is destroyed, so the list's source is not left pointing at a
    // deleted object.
    kaynak->GridDetayVeriBaglantisi = nullptr;
    d.reset();
    if (!kaydedildi)
        return;
    // the list is read again: the shown group names and the order come from the table
    gridHazirla(s);
    QTableView *g = Grid(s);
    const TvxGridModeli *m = GridModeli(g);
    const int sutun = kaynak->GridAnahtarSutun();
    // Keys are compared as text, so the integer ID of a company and the text key of a user or
    // group take the same path. If the saved row is not in the reloaded list, nothing is focused
    // here.
    for (int i = 0; m && sutun >= 0 && i < m->KayitSayisi(); ++i)
        if (DegerdenMetin(m->Deger(i, sutun)) == DegerdenMetin(anahtar)) {
            GridKaydaOdaklan(g, i);
            break;
        }
}

void TKullaniciveYetkiler::EkleGerceklestir()
{
    dialogAc(true);
}

void TKullaniciveYetkiler::DuzenleGerceklestir()
{
    dialogAc(false);
}

// The tab is checked again here although the command is hidden elsewhere. Two or more selected
// rows need one extra confirmation, with "No" as the default; with fewer, the focused row is the
// one deleted, and without a focused row nothing happens.
void TKullaniciveYetkiler::SilGerceklestir()
{
    const TSekme s = AktifSekme();
    if (s != skKullanicilar && s != skYetkiler && s != skKullaniciGruplari)
        return;
    QTableView *g = Grid(s);
    const QList<int> secili = GridSeciliKayitlar(g);
    if (secili.size() >= 2) {
        if (MesajKutusuGoster(QStringLiteral("Birden çok kayıt silinecektir, yine de devam etmek istiyor musunuz ?"),
                              QStringLiteral("UYARI"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return;
    } else {
        const int odak = GridOdakKaydi(g);
        if (odak < 0)
            return;
        GridKaydaOdaklan(g, odak); // the focused row alone
    }
    // The source's OnSilBasladi handler, set in the constructor, still has to approve the delete.
    Kaynak(s)->Sil();
}

// Mixes the cell colour with a tint by operation. The tints are TRenk values with red in the low
// byte, so 0x0000FF is red. Codes other than 1 to 4 return the cell colour unchanged.
QColor TKullaniciveYetkiler::GunlukRengi(int Operasyon, const QColor &hucre)
{
    TRenk tint;
    int fark;
    switch (Operasyon) {
    case 1:
        tint = 0x00FF00, fark = 32; // green
        break;
    case 2:
        tint = 0xFF0000, fark = 48; // blue
        break;
    case 3:
        tint = 0x0000FF, fark = 48; // red
        break;
    case 4:
        tint = 0x00FFFF, fark = 32; // yellow
        break;
    default:
        return hucre;
    }
    // The cell colour enters the average three times and the tint once, so the tint makes up a
    // quarter and the row stays close to the grid's own colour.
    const TRenk h = QRenginden(hucre);
    return renge(RenkTonuDegistir(RenklerinOrtalamasi({h, h, h, tint}), fark, false));
}

QString TKullaniciveYetkiler::OperasyonMetni(int Operasyon)
{
    switch (Operasyon) {
    case 0:
        return QStringLiteral("İşlem Yok");
    case 1:
        return QStringLiteral("Ekle");
    case 2:
        return QStringLiteral("Değiştir");
    case 3:
        return QStringLiteral("Sil");
    case 4:
        return QStringLiteral("Yazdır");
    }
    // An unknown code is shown as its number, for example 7 as "7", so the entry stays
    // identifiable.
    return QString::number(Operasyon);
}

// Returning true consumes the key, so the table does not also react to it. Both the main and the
// keypad Enter count; everything else goes to the base class.
bool TKullaniciveYetkiler::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && qobject_cast<QTableView *>(nesne)) {
            VelnaForm1->Duzenle();
            return true;
        }
    }
    return TPelorinForm::eventFilter(nesne, olay);
}

// The administrator passes without a look at the catalogue. Anyone else needs an entry for this
// screen with access granted; if the entry is not found, the answer is no.
bool KullaniciveYetkilerAcilabilirMi()
{
    if (YoneticiKullaniciMi(AktifKullanici))
        return true;
    const Yetki::TYetkiOgesi *yetki = Yetki::YetkiOgesiBul(kYetkiAdi);
    return yetki && yetki->EkranYetkiDegerleri(true).Erisim == Yetki::eydVar;
}

void KullaniciveYetkilerSinifiniKaydet()
{
    YetkiAtamaDetayiniKaydet();
    // The return type is written out because the two returns, nullptr and a screen pointer, have
    // different types and could not be deduced. The right is checked each time a screen is asked
    // for, not at registration, so it applies to the user active at that moment.
    FormSinifiKaydet(TKullaniciveYetkiler::staticMetaObject, [](QWidget *sahip) -> QWidget * {
        if (!KullaniciveYetkilerAcilabilirMi()) {
            MesajKutusuGoster(QStringLiteral("Kullanıcı ve Yetki Tanımları ekranını açma yetkiniz bulunmamaktadır."),
                              QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgTamam}));
            // The caller gets null instead of a screen, after the user has been told why.
            return nullptr;
        }
        return new TKullaniciveYetkiler(sahip);
    });
}
