/*
 * Edits a named group of rights: its name and description, and one value for each right in a
 * catalogue shown as a tree. On showing, the tree is built with the catalogue's defaults and the
 * stored values of an existing group are laid over them. On saving, the start handler of the data
 * source replaces all detail rows of the group with the contents of the tree. Tree rows and
 * database rows are matched by the right's name, and details and group by the group's name. The
 * administrators' group is treated apart: its tree is hidden and no details are written for it.
 */
#include "shell/Form_Yetkiler.h"

#include "ui_Form_Yetkiler.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "shell/Yetkiler.h"

#include <QTreeWidgetItemIterator>

#include <optional>

using namespace Yetki;

namespace {

// Both roles sit on column 0 of a tree row: the right's name, by which Satir finds the row, and
// its editor type, which decides how column 1 is read and written.
constexpr int kAdRolu = Qt::UserRole;
constexpr int kTipRolu = Qt::UserRole + 1;

bool yoneticiYetkisiMi(const QString &ad)
{
    return TurkceKucukHarfeCevir(ad.trimmed()) == TurkceKucukHarfeCevir(QStringLiteral("Yönetici Yetkisi"));
}

bool isaretli(const QVariant &v)
{
    // A value that IsaretOku cannot decide counts as unchecked. Unlike a default, a stored value
    // does not look at the headings above it.
    return Yetki::IsaretOku(v).value_or(false);
}

// An undecided default shows what the headings above decide, as the login would read it.
bool varsayilanIsaret(const TYetkiOgesi &o)
{
    // Climbs from the right itself to its parents and takes the first decided default. An
    // undecided right under an undecided heading under one set to true gives true. The climb stops
    // at a yetEkranYetkisi entry without reading its default, and with nothing decided the result
    // is false.
    for (const TYetkiOgesi *p = &o; p && p->YetkiTipi() != yetEkranYetkisi; p = p->UstYetki())
        if (const std::optional<bool> e = Yetki::IsaretOku(p->DefaultDeger()))
            return *e;
    return false;
}

// Adds a list of rights and, by calling itself, everything below it. A null parent creates
// top-level rows, and just these start expanded. Categories get neither a check box nor an
// editable value.
void listeyiEkle(QTreeWidgetItem *ust, QTreeWidget *agac, const TYetkiListesi &liste, bool ustSeviye)
{
    for (int i = 0; i < liste.Count(); ++i) {
        const TYetkiOgesi &o = *liste.Items(i);
        auto *satir = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(agac);
        satir->setText(0, o.Aciklama());
        satir->setData(0, kAdRolu, o.YetkiAdi());
        satir->setData(0, kTipRolu, int(o.YetkiTipi()));
        if (o.YetkiTipi() == yetCheckBox) {
            satir->setFlags(satir->flags() | Qt::ItemIsUserCheckable);
            satir->setCheckState(1, varsayilanIsaret(o) ? Qt::Checked : Qt::Unchecked);
        } else if (o.YetkiTipi() != yetKategori) {
            satir->setFlags(satir->flags() | Qt::ItemIsEditable);
            satir->setText(1, DegerdenMetin(o.DefaultDeger()));
        }
        listeyiEkle(satir, agac, o.AltOgeler(), false);
        satir->setExpanded(ustSeviye);
    }
}

} // namespace

TYetkiGrubuDetay_Sanal::TYetkiGrubuDetay_Sanal(QWidget *parent, TYetkiler *katalog)
    : QDialog(parent), fUi(std::make_unique<Ui::TYetkiGrubuDetay_Sanal>()), fKatalog(katalog)
{
    fUi->setupUi(this);
    VelnaForm = new TVelnaForm(this);
    VelnaForm->setFormTipi(tftUsteAcilanEkran);
    // the value rows are not part of the record's change watch
    VelnaForm->DegisiklikKontrolundeIstisnalar << fUi->trYetkiDegerleri;

    Veri = new TvxVeriBaglantisi(this);
    Veri->TabloAdi = QStringLiteral("YON_YETKI_GRUPLARI");
    // The group's name is the key of its record, which is why EkraniHazirla locks the name of an
    // existing group: the detail rows refer to it through YETKI_GRUP_KODU.
    Veri->AnahtarAlan = QStringLiteral("GRUP_ADI");
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    VelnaForm->VeriBaglantisi = Veri;
    for (auto [editor, alan, benzersiz] :
         {std::tuple{fUi->edGrupAdi, "GRUP_ADI", true}, std::tuple{fUi->edAciklama, "ACIKLAMA", false}}) {
        editor->Baglanti().AlanAdi = QString::fromLatin1(alan);
        editor->Baglanti().setVeriBaglantisi(Veri);
        editor->Baglanti().Ozellikler =
            BaglantiOzelligi(vboZorunlu) | (benzersiz ? BaglantiOzelligi(vboBenzersiz) : TvxBaglantiOzellikleri(0));
    }
    Veri->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &onay) { onay = kayitBasladi(); };
    connect(fUi->btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(fUi->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    VelnaForm->OnShow = [this] { EkraniHazirla(); };
    VelnaForm->FormOlustur();
}

TYetkiGrubuDetay_Sanal::~TYetkiGrubuDetay_Sanal() = default;

void TYetkiGrubuDetay_Sanal::EkraniHazirla()
{
    const QString grup = fUi->edGrupAdi->text();
    fUi->edGrupAdi->setReadOnly(!Veri->AnahtarDegeri.isNull());
    // The rows must exist before the stored values are laid over them, because setDeger skips a
    // name without a row. A new group keeps the defaults.
    satirlariOlustur();
    const bool yonetici = yoneticiYetkisiMi(grup);
    fUi->grpDetaylar->setVisible(!yonetici);
    if (!yonetici && !Veri->AnahtarDegeri.isNull())
        degerleriDoldur(grup);
}

void TYetkiGrubuDetay_Sanal::satirlariOlustur()
{
    QTreeWidget *agac = fUi->trYetkiDegerleri;
    agac->clear();
    // A catalogue given to the constructor takes precedence over the global one. With neither, the
    // tree stays empty.
    const TYetkiler *katalog = fKatalog ? fKatalog : GlobalYetkiler.get();
    if (katalog)
        listeyiEkle(nullptr, agac, katalog->YetkiListesi(), true);
}

// Rights without a stored row keep the default from the catalogue, so one added to it after the
// group was saved still shows a sensible value.
void TYetkiGrubuDetay_Sanal::degerleriDoldur(const QString &grup)
{
    try {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT YETKI_KODU, DEGER FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = :GRUP"));
        r.ParamByName(QStringLiteral("GRUP")).SetValue(grup);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            setDeger(DegerdenMetin(q->Value(0)), q->Value(1)); // a right the catalogue lost has no row
    } catch (const std::exception &) {
        // the defaults stay
    }
}

QTreeWidgetItem *TYetkiGrubuDetay_Sanal::Satir(const QString &YetkiAdi) const
{
    // Goes through the whole tree, nested rows included, and returns the first exact match. Names
    // must therefore be unique within the catalogue.
    for (QTreeWidgetItemIterator it(fUi->trYetkiDegerleri); *it; ++it)
        if ((*it)->data(0, kAdRolu).toString() == YetkiAdi)
            return *it;
    return nullptr;
}

QVariant TYetkiGrubuDetay_Sanal::Deger(const QString &YetkiAdi) const
{
    const QTreeWidgetItem *s = Satir(YetkiAdi);
    if (!s)
        return QVariant();
    // Check boxes are stored as the texts "1" and "0". An empty text becomes null, and a category
    // has no value of its own.
    switch (TYetkiEditorTipi(s->data(0, kTipRolu).toInt())) {
    case yetKategori:
        return QVariant();
    case yetCheckBox:
        return s->checkState(1) == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return s->text(1).isEmpty() ? QVariant() : QVariant(s->text(1));
    }
}

void TYetkiGrubuDetay_Sanal::setDeger(const QString &YetkiAdi, const QVariant &deger)
{
    QTreeWidgetItem *s = Satir(YetkiAdi);
    if (!s)
        return;
    switch (TYetkiEditorTipi(s->data(0, kTipRolu).toInt())) {
    case yetKategori:
        break;
    case yetCheckBox:
        s->setCheckState(1, isaretli(deger) ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        s->setText(1, DegerdenMetin(deger));
    }
}

bool TYetkiGrubuDetay_Sanal::kayitBasladi()
{
    const QString grup = fUi->edGrupAdi->text().trimmed();
    const bool yonetici = yoneticiYetkisiMi(grup);
    // Only a new group is refused the reserved name. The existing administrators' group may be
    // saved, and returns below before any details are touched.
    if (Veri->AnahtarDegeri.isNull() && yonetici) {
        MesajKutusuGoster(QStringLiteral("Yetki grubu için, \"Yönetici Yetkisi\" ismini kullanamazsınız. Lütfen başka "
                                         "bir isim verin."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (yonetici)
        return true;
    // Written inside the data source's savepoint: the rows and the group land together or not at all.
    TSorguCalistir sil(dtQuery);
    // Deleting first keeps the inserts from doubling earlier rows, and also drops stored rights
    // that the catalogue no longer has.
    sil.Ekle(QStringLiteral("DELETE FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = :GRUP"));
    sil.ParamByName(QStringLiteral("GRUP")).SetValue(grup);
    sil.Execute();
    for (QTreeWidgetItemIterator it(fUi->trYetkiDegerleri); *it; ++it) {
        const QString ad = (*it)->data(0, kAdRolu).toString();
        TSorguCalistir ekle(dtQuery);
        ekle.Ekle(QStringLiteral("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER, "
                                 "UST_YETKI_KODU) VALUES (:GRUP, :KOD, :DEGER, :UST)"));
        ekle.ParamByName(QStringLiteral("GRUP")).SetValue(grup);
        ekle.ParamByName(QStringLiteral("KOD")).SetValue(ad);
        ekle.ParamByName(QStringLiteral("DEGER")).SetValue(Deger(ad));
        QTreeWidgetItem *ust = (*it)->parent();
        // Stores the name of the heading above the right, null for a top-level row. Categories are
        // written too, with a null DEGER, so the table mirrors the whole tree.
        ekle.ParamByName(QStringLiteral("UST")).SetValue(ust ? ust->data(0, kAdRolu) : QVariant());
        ekle.Execute();
    }
    return true;
}

bool TYetkiGrubuDetay_Sanal::Tamam()
{
    if (!Veri->Kaydet())
        return false;
    accept();
    return true;
}

// Asks first, then refuses while a user still holds the group. On true the detail rows are already
// deleted, but the row in YON_YETKI_GRUPLARI is left to the caller.
bool YetkiGrubuSilinebilir(const QString &GrupAdi)
{
    if (MesajKutusuGoster(u'"' + GrupAdi + QStringLiteral("\" yetki tanımı silinecektir, onaylıyor musunuz ?"),
                          QStringLiteral("YETKİ TANIMI SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM YON_KULLANICILAR WHERE YEKI_GRUBU = :GRUP"));
    r.ParamByName(QStringLiteral("GRUP")).SetValue(GrupAdi);
    r.Execute();
    TSorgu *q = r.Query();
    // One assigned user is enough to refuse, and the return comes before the DELETE, so the
    // details remain.
    if (q->Open() && !q->Eof() && DegerdenTamsayi(q->Value(0)) > 0) {
        MesajKutusuGoster(u'"' + GrupAdi +
                              QStringLiteral("\" yetki tanımı, bazı kullanıcılara atanmıştır. Silmek için öncelikle "
                                             "atamaları iptal ediniz."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    TSorguCalistir sil(dtQuery);
    sil.Ekle(QStringLiteral("DELETE FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = :GRUP"));
    sil.ParamByName(QStringLiteral("GRUP")).SetValue(GrupAdi);
    sil.Execute();
    return true;
}

void YetkiGrubuDetayiniKaydet()
{
    // The factory passes no catalogue, only the owner, which becomes the dialog's parent.
    FormSinifiKaydet(TYetkiGrubuDetay_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TYetkiGrubuDetay_Sanal(sahip); });
}
