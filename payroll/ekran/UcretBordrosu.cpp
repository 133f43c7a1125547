/*
 * Runs the payroll screen: the user sets criteria, the rows are prepared into a grid, some cells
 * can be corrected and rows marked, and the marked rows are printed. Hazirla gathers the criteria
 * and loads the result into TUcretBordrosuModeli, whose change signals make the screen rewrite the
 * footer totals. The grid, the two fixed bands at its edges and the print all read that one model,
 * so a corrected cell shows in each of them. Printing needs prepared rows, so Yazdir asks for
 * preparation first while YeniBasildi is false. A change of firm or period empties the grid and
 * clears that flag.
 */
#include "payroll/ekran/UcretBordrosu.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "firms/firma/FirmaYukle.h"
#include "records/kodlar/BilgilerHesap.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_UcretBordrosu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

using Satir = Bordro::TUcretBordrosuSatiri;
using M = TUcretBordrosuModeli;

namespace {

// One column's heading and its starting visibility. The table below is indexed directly by the
// model's TSutun value, so its entries must stand in exactly the enum's order; a column added to
// one has to be added at the same position in the other, or headings shift onto the wrong data.
struct TSutunTanimi
{
    const char16_t *Baslik;
    // Only the starting state: Hazirla later shows or hides the branch column by the criteria, and
    // the columns for entry and exit within the period by what the prepared list reports.
    bool Gorunur;
};

// The columns in band order; the hidden ones can be shown by the user.
const TSutunTanimi kSutunlar[M::SutunSayisi] = {
    {u"No", true},
    {u"Seç", true},
    {u"Personel ID", false},
    {u"Şube Kodu", false},
    {u"Adı Soyadı", true},
    {u"SGK Sicil No", false},
    {u"T.C. Kimlik No", true},
    {u"MESLEK KODU", false},
    {u"Fiili Çalışma Günü", false},
    {u"Hafta Sonu", false},
    {u"Genel Tatil Günü", false},
    {u"Giriş Tarihi", false},
    {u"Çıkış Tarihi", false},
    {u"Dönem İçi Giriş", false},
    {u"Dönem İçi Çıkış", false},
    {u"Gün", true},
    {u"Asıl Ücret", true},
    {u"Fazla Mesai", true},
    {u"Diğer Ücret ve Yardımlar", true},
    {u"F.Mesai ve Diğer Ücr. Toplamı", false},
    {u"Brüt Ücret Toplamı", true},
    {u"SGK Matrahı", true},
    {u"SGK Primi (İşçi)", true},
    {u"SGK İşsizlik (İşçi)", true},
    {u"SGK Primi (İşveren)", true},
    {u"SGK İşsizlik (İşveren)", true},
    {u"Özel İndirim", true},
    {u"Kümülatif Gelir Vergisi Matrahı", true},
    {u"Gelir Vergisi Matrahı", true},
    {u"Gelir Vergisi Kesintisi", true},
    {u"Damga Vergisi Kesintisi", true},
    {u"Diğer Kesintiler", true},
    {u"Kesintiler Toplamı", true},
    {u"NET ÜCRET", true},
    {u"İlave Agi'ye Esas Net Ücret", false},
    {u"İlave Agi'ye Esas Kümülatif Ücret", false},
    {u"Asgari Geçim İndirimi", true},
    {u"Bireysel Emeklilik Kesintisi", true},
    {u"Ödenecek Net Ücret", true},
};

// Gives the address of the row's money field for a column, or null when the column holds no money.
// The null doubles as the type test behind ParaSutunu, so a new money column must get a case here
// to be formatted, right-aligned and totalled. The pointer aims into s and is valid only as long
// as that row lives.
Currency *para(Satir &s, int c)
{
    switch (c) {
    case M::AsilUcret: return &s.AsilUcret;
    case M::FazlaMesai: return &s.FazlaMesai;
    case M::DigerUcretler: return &s.DigerUcretler;
    case M::DigerUcretlerToplami: return &s.DigerUcretlerToplami;
    case M::ToplamUcret: return &s.ToplamUcret;
    case M::SgkMatrahi: return &s.SgkMatrahi;
    case M::SgkIsci: return &s.SgkIsci;
    case M::IssizlikIsci: return &s.IssizlikIsci;
    case M::SgkIsveren: return &s.SgkIsveren;
    case M::IssizlikIsveren: return &s.IssizlikIsveren;
    case M::OzelIndirim: return &s.OzelIndirim;
    case M::KumulatifGVMatrahi: return &s.KumulatifGVMatrahi;
    case M::GVMatrahi: return &s.GVMatrahi;
    case M::GelirVergisi: return &s.GelirVergisi;
    case M::DamgaVergisi: return &s.DamgaVergisi;
    case M::DigerKesintiler: return &s.DigerKesintiler;
    case M::KesintilerToplami: return &s.KesintilerToplami;
    case M::NetAgiHaric: return &s.NetAgiHaric;
    case M::IlaveAgiyeEsasNet: return &s.IlaveAgiyeEsasNet;
    case M::IlaveAgiyeEsasKumulatif: return &s.IlaveAgiyeEsasKumulatif;
    case M::Agi: return &s.Agi;
    case M::BesKesintisi: return &s.BesKesintisi;
    case M::NetUcret: return &s.NetUcret;
    default: return nullptr;
    }
}

// Same contract as para, for date columns. The four lookups claim separate columns, so the order
// in which data and setData try them does not change the result.
QDate *tarih(Satir &s, int c)
{
    switch (c) {
    case M::GirisTarihi: return &s.GirisTarihi;
    case M::CikisTarihi: return &s.CikisTarihi;
    case M::DonemIciGiris: return &s.DonemIciGiris;
    case M::DonemIciCikis: return &s.DonemIciCikis;
    default: return nullptr;
    }
}

// Day-count columns. data also uses a non-null result here to align the cell to the right.
int *tamsayi(Satir &s, int c)
{
    switch (c) {
    case M::GunFiiliCalisma: return &s.GunFiiliCalisma;
    case M::GunHaftaSonu: return &s.GunHaftaSonu;
    case M::GunGenelTatil: return &s.GunGenelTatil;
    case M::Gun: return &s.Gun;
    default: return nullptr;
    }
}

// Text columns. No, Sec and PersonelID appear in none of the four lookups; data answers them
// before it gets this far.
QString *metin(Satir &s, int c)
{
    switch (c) {
    case M::SubeKodu: return &s.SubeKodu;
    case M::AdiSoyadi: return &s.AdiSoyadi;
    case M::SicilNo: return &s.SicilNo;
    case M::TCKimlikNo: return &s.TCKimlikNo;
    case M::MeslekKodu: return &s.MeslekKodu;
    default: return nullptr;
    }
}

QString paraYazisi(Currency c)
{
    // The grid and footer pass a fixed 2005 as the second argument, while the report variables
    // pass Firma.Yil, so the same amount can take a different path to text on screen and in print.
    return ParaMetni(c, 2005);
}

} // namespace

bool TUcretBordrosuModeli::ParaSutunu(int sutun)
{
    // A scratch row is enough, because only whether an address comes back matters, not the value
    // behind it.
    Satir s;
    return para(s, sutun) != nullptr;
}

bool TUcretBordrosuModeli::GorunurBaslar(int sutun)
{
    // The range test comes first and short-circuits, so a negative or too large index gives false
    // without touching the table.
    return sutun >= 0 && sutun < SutunSayisi && kSutunlar[sutun].Gorunur;
}

QString TUcretBordrosuModeli::Baslik(int sutun)
{
    return sutun >= 0 && sutun < SutunSayisi ? QString::fromUtf16(kSutunlar[sutun].Baslik) : QString();
}

QVariant TUcretBordrosuModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid() || i.row() >= fSatirlar.size())
        return {};
    // A copy, because the lookups take a non-const row in order to serve setData too, and this
    // method is const. The pointers obtained below aim into this copy, and their values are taken
    // before it goes out of scope.
    Satir s = fSatirlar.at(i.row());
    const int c = i.column();
    // The mark column answers the check-state role alone; for other roles it stays empty, so the
    // cell shows a box with no text.
    if (c == Sec)
        return rol == Qt::CheckStateRole ? QVariant(fSecim.at(i.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    // Alignment has to be answered before the next test, which turns away every role except
    // display and edit.
    if (rol == Qt::TextAlignmentRole && (ParaSutunu(c) || tamsayi(s, c)))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    // The number is the row's position, not stored data: row 0 shows "1.".
    if (c == No)
        return QStringLiteral("%1.").arg(i.row() + 1);
    // Format 'f' with 0 decimals keeps a large ID from appearing in exponent form.
    if (c == PersonelID)
        return QString::number(s.PersonelID, 'f', 0);
    // An editor receives the Currency value itself and the display receives formatted text;
    // setData accepts both forms back.
    if (Currency *p = para(s, c))
        return rol == Qt::EditRole ? QVariant::fromValue(*p) : QVariant(paraYazisi(*p));
    if (int *n = tamsayi(s, c))
        return *n;
    // An invalid date becomes an empty variant, so the cell is blank.
    if (QDate *d = tarih(s, c))
        return d->isValid() ? QVariant(*d) : QVariant();
    if (QString *m = metin(s, c))
        return *m;
    return {};
}

// Writes one cell and announces it through dataChanged, on which the screen rewrites its totals.
// Other amounts of the row are not recalculated: changing NetAgiHaric leaves NetUcret as it was.
bool TUcretBordrosuModeli::setData(const QModelIndex &i, const QVariant &deger, int rol)
{
    // flags decides what may be written, so opening another column for editing means adding it
    // there; its value must also be reachable through one of the four lookups.
    if (!i.isValid() || !(flags(i) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    Satir &s = fSatirlar[i.row()];
    const int c = i.column();
    if (c == Sec && rol == Qt::CheckStateRole)
        fSecim[i.row()] = deger.toInt() == Qt::Checked;
    else if (rol != Qt::EditRole)
        return false;
    else if (Currency *p = para(s, c)) {
        // Parsed into a temporary so that text ParaMetniOku refuses leaves the old amount in
        // place; the false return then also skips dataChanged.
        Currency t;
        // Only a variant that holds exactly a Currency is taken as it is. Anything else, a plain
        // number included, goes through its text form and the parser.
        if (deger.canConvert<Currency>() && deger.userType() == qMetaTypeId<Currency>())
            t = deger.value<Currency>();
        else if (!ParaMetniOku(deger.toString(), t))
            return false;
        *p = t;
    } else if (int *n = tamsayi(s, c))
        *n = deger.toInt();
    else if (QDate *d = tarih(s, c))
        *d = deger.toDate();
    else if (QString *m = metin(s, c))
        *m = deger.toString();
    Q_EMIT dataChanged(i, i);
    return true;
}

QVariant TUcretBordrosuModeli::headerData(int s, Qt::Orientation o, int rol) const
{
    // The bands share this model and therefore show the same headings; row headings are left to
    // the base class.
    if (o == Qt::Horizontal && rol == Qt::DisplayRole)
        return Baslik(s);
    return QAbstractTableModel::headerData(s, o, rol);
}

// Sorts the columns into three kinds: the mark can be checked, the listed ones can be edited, the
// rest are read-only. NetAgiHaric is the only money column open to editing.
Qt::ItemFlags TUcretBordrosuModeli::flags(const QModelIndex &i) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (i.column()) {
    case Sec:
        return f | Qt::ItemIsUserCheckable;
    case NetAgiHaric:
    case SubeKodu:
    case MeslekKodu:
    case GunFiiliCalisma:
    case GunHaftaSonu:
    case GunGenelTatil:
    case GirisTarihi:
    case CikisTarihi:
        return f | Qt::ItemIsEditable;
    default:
        return f;
    }
}

// Replaces the rows and starts with every one of them marked; earlier marks and cell edits are
// lost. An empty list is valid and clears the grid.
void TUcretBordrosuModeli::Doldur(const QList<Satir> &satirlar)
{
    // Rows and marks change inside one reset because they run in parallel by index: a view must
    // not see the lists at different lengths.
    beginResetModel();
    fSatirlar = satirlar;
    fSecim = QList<bool>(satirlar.size(), true);
    endResetModel();
}

void TUcretBordrosuModeli::Isaretle(int satir, bool secili)
{
    // A row outside the list is ignored, with no signal sent.
    if (satir < 0 || satir >= fSecim.size())
        return;
    fSecim[satir] = secili;
    const QModelIndex i = index(satir, Sec);
    Q_EMIT dataChanged(i, i);
}

Currency TUcretBordrosuModeli::Toplam(int sutun) const
{
    Currency t;
    // Iterates by copy for the same reason as data: para needs a row it may modify. For a column
    // without money nothing is added and the result stays at zero.
    for (Satir s : fSatirlar)
        if (Currency *p = para(s, sutun))
            t += *p;
    return t;
}

// ---- The screen ----

TSgkBordro::TSgkBordro(QWidget *parent) : TPelorinForm(parent)
{
    // Must come first: the operations and the firm and period events wired further down are
    // reached through VelnaForm1.
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("SgkBordro"), QStringLiteral("ÜCRET BORDROSU"));
    // The ui object is local and ends with the constructor, so the widget pointers needed later
    // are copied into members. The widgets themselves belong to this form.
    Ui::TSgkBordro ui;
    ui.setupUi(this);
    sMahiyeti = ui.sMahiyeti;
    aSiralama = ui.aSiralama;
    aPersonelBas = ui.aPersonelBas;
    aPersonelBit = ui.aPersonelBit;
    aTCKimlik = ui.aTCKimlik;
    aAgiDestegiYok = ui.aAgiDestegiYok;
    aTumSubeler = ui.aTumSubeler;
    grListe = ui.grListe;
    grToplam = ui.grToplam;
    mdListe = new TUcretBordrosuModeli(this);
    grListe->setModel(mdListe);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->verticalHeader()->hide();
    // A single row with the same column numbering as the grid, so a column index means the same
    // thing in both tables.
    mdToplam = new QStandardItemModel(1, M::SutunSayisi, this);
    grToplam->setModel(mdToplam);
    grToplam->horizontalHeader()->hide();
    grToplam->verticalHeader()->hide();
    grToplam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The bar is hidden but still holds the scroll position; the connection to the grid's bar
    // below moves it.
    grToplam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the footer follows the grid's columns
    connect(grListe->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int c, int, int w) { grToplam->setColumnWidth(c, w); });
    connect(grListe->horizontalScrollBar(), &QScrollBar::valueChanged, grToplam->horizontalScrollBar(),
            &QScrollBar::setValue);
    for (int c = 0; c < M::SutunSayisi; ++c) {
        grListe->setColumnHidden(c, !M::GorunurBaslar(c));
        grToplam->setColumnHidden(c, !M::GorunurBaslar(c));
    }
    // Has to follow setModel, because the bands borrow the grid's selection model and setModel
    // replaces that object.
    bantlariKur();
    // dataChanged covers edited cells and marks, modelReset covers Doldur. Both are connected
    // before the call to Yeni below, so the footer is filled from the start, with "0 Adet" under
    // the name.
    connect(mdListe, &QAbstractItemModel::dataChanged, this, [this] { toplamlariYaz(); });
    connect(mdListe, &QAbstractItemModel::modelReset, this, [this] { toplamlariYaz(); });

    // The field order is a contract with BordroTablosunuDoldur, which adds its values by position.
    // A field inserted here needs its value at the same place there, otherwise the following
    // values land under the wrong names.
    static const QStringList alanlar = {
        QStringLiteral("Adi_Soyadi"), QStringLiteral("TC_Kimlik"), QStringLiteral("Sicil_No"),
        QStringLiteral("Meslek_Kodu"), QStringLiteral("SubeKodu"), QStringLiteral("Giris_Gun"),
        QStringLiteral("Cikis_Gun"), QStringLiteral("Calisilan_Gun"), QStringLiteral("Brut_Ucret"),
        QStringLiteral("Fazla_Mesai"), QStringLiteral("Diger_Ucret_ve_Yardimlar"), QStringLiteral("Diger_Ucretler"),
        QStringLiteral("Toplam_Brut"), QStringLiteral("SSK_Prim_Matrah"), QStringLiteral("SSK_Isci_Primi"),
        QStringLiteral("Issizlik_Isci"), QStringLiteral("Ozel_Indirim"), QStringLiteral("Kumulatif_GV_Matrahi"),
        QStringLiteral("GV_Matrahi"), QStringLiteral("GV"), QStringLiteral("DV"),
        QStringLiteral("Diger_Kesinti_Toplami"), QStringLiteral("Kesintiler_Genel_Toplami"),
        QStringLiteral("NET_Ucret_Agi_Haric"), QStringLiteral("Asgari_Gecim_Indirimi"), QStringLiteral("NET_Ucret"),
        QStringLiteral("BES_Kesintisi"), QStringLiteral("Gun_Fiili_Calisma"), QStringLiteral("Gun_Hafta_Sonu"),
        QStringLiteral("Gun_Genel_Tatil"), QStringLiteral("Ise_Giris_Tarihi"), QStringLiteral("Isten_Cikis_Tarihi")};
    memBordro = new Rapor::TListeVeriSeti(QStringLiteral("tbBordro"), alanlar, this);
    memBordro->setObjectName(QStringLiteral("tbBordro"));

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(QStringLiteral("Hazırla"));
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati);
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Oranlar->OnGerceklestir = [this] { Oranlar(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(grListe); };
    // Collects the highlighted row numbers, which are separate from the marks. selectedRows
    // reports only fully selected rows, which the SelectRows behaviour ensures. The operation
    // below captures this lambda by value, since it runs long after the constructor's locals are
    // gone.
    const auto secili = [this] {
        QList<int> l;
        for (const QModelIndex &i : grListe->selectionModel()->selectedRows())
            l << i.row();
        return l;
    };
    islemSecilenleriIsaretle = isaretIslemi("islemSecilenleriIsaretle", "actSecilenleriIsaretle",
                                            QStringLiteral("Seçilenleri İşaretle"),
                                            QStringLiteral("S&eçilenleri İşaretle"), [this, secili] {
                                                // Flips each highlighted row instead of setting it:
                                                // with rows 2 and 5 highlighted and only 2 marked,
                                                // the result is 2 unmarked and 5 marked.
                                                for (int r : secili())
                                                    mdListe->Isaretle(r, !mdListe->Secili(r));
                                            });
    islemTumunuIsaretle = isaretIslemi("islemTumunuIsaretle", "actTumunuIsaretle", QStringLiteral("Tümünü İşaretle"),
                                       QStringLiteral("&Tümünü İşaretle"), [this] {
                                           for (int r = 0; r < mdListe->rowCount(); ++r)
                                               mdListe->Isaretle(r, true);
                                       });
    islemSecimiTersineCevir = isaretIslemi("islemSecimiTersineCevir", "actSecimiTersineCevir",
                                           QStringLiteral("Diğerlerini İşaretle"),
                                           QStringLiteral("Seçimi &Tersine Çevir"), [this] {
                                               // Inverts every row, highlighted or not; of four
                                               // rows with the first marked, the last three end up
                                               // marked.
                                               for (int r = 0; r < mdListe->rowCount(); ++r)
                                                   mdListe->Isaretle(r, !mdListe->Secili(r));
                                           });
    islemTumIsaretleriKaldir = isaretIslemi("islemTumIsaretleriKaldir", "actTumIsaretleriKaldir",
                                            QStringLiteral("Tüm İşaretleri Kaldır"),
                                            QStringLiteral("Tüm İşaretleri &Kaldır"), [this] {
                                                for (int r = 0; r < mdListe->rowCount(); ++r)
                                                    mdListe->Isaretle(r, false);
                                            });
    // A new firm also puts the document kind back to its first choice, whereas a new period leaves
    // it as chosen. Both drop the prepared rows, which belong to the earlier firm or period.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        sMahiyeti->setCurrentIndex(0);
        Yeni();
    };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Yeni(); };
    Yeni();
    bantlariYerlestir();
}

TSgkBordro::~TSgkBordro() = default;

// Pairs an operation with a menu action: triggering the action calls Baslat on the operation, and
// the work sits in OnGerceklestir. Both objects are children of the form, which deletes them. The
// names are read as Latin-1, while the Turkish captions arrive as QString.
TOzelIslem *TSgkBordro::isaretIslemi(const char *islem, const char *aksiyon, const QString &baslik,
                                     const QString &aksiyonBasligi, std::function<void()> is)
{
    auto *o = new TOzelIslem(this);
    o->setObjectName(QString::fromLatin1(islem));
    o->setAciklama(baslik);
    o->OnGerceklestir = std::move(is);
    auto *a = new QAction(aksiyonBasligi, this);
    a->setObjectName(QString::fromLatin1(aksiyon));
    a->setProperty(AksiyonKategorisi, QStringLiteral("İşaretleme Seçenekleri"));
    connect(a, &QAction::triggered, o, [o] { o->Baslat(); });
    o->Aksiyon = a;
    addAction(a);
    return o;
}

void TSgkBordro::bantlariKur()
{
    // Builds one band as a second view on the grid's model. The bands differ only in object name
    // here; bantlariYerlestir decides which columns each one shows.
    const auto bant = [this](bool sol) {
        auto *v = new QTableView(grListe);
        v->setObjectName(sol ? QStringLiteral("grSolBant") : QStringLiteral("grSagBant"));
        v->setModel(mdListe);
        // Sharing the selection makes a row highlighted in a band highlighted in the grid as well.
        // It must come after setModel, since a view accepts only a selection model that works on
        // its own model.
        v->setSelectionModel(grListe->selectionModel());
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Keeps the keyboard focus out of the bands.
        v->setFocusPolicy(Qt::NoFocus);
        v->verticalHeader()->hide();
        // Column widths can be dragged only in the grid; the bands receive them through the
        // sectionResized connection below.
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        // Puts the grid's viewport beneath the band in the stacking order; otherwise the scrolled
        // cells could cover it.
        grListe->viewport()->stackUnder(v);
        // The two bars drive each other. This does not loop, because setValue emits valueChanged
        // only when the value really changes.
        connect(v->verticalScrollBar(), &QScrollBar::valueChanged, grListe->verticalScrollBar(), &QScrollBar::setValue);
        connect(grListe->verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(), &QScrollBar::setValue);
        v->show();
        return v;
    };
    grSolBant = bant(true);
    grSagBant = bant(false);
    connect(grListe->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        grSolBant->setColumnWidth(c, w);
        grSagBant->setColumnWidth(c, w);
        bantlariYerlestir();
    });
    // Sees the grid's own Resize and Show events, after which the bands need new positions.
    grListe->installEventFilter(this);
}

// Each band shows the grid's columns of its side that the grid shows, over the grid's edge.
void TSgkBordro::bantlariYerlestir()
{
    // Nothing to place until bantlariKur has created the bands.
    if (!grSolBant)
        return;
    // Adds up the widths of the visible left-hand columns. With No 40, Seç 40, Adı Soyadı 200 and
    // T.C. Kimlik No 100 showing, the band becomes 380 pixels wide.
    int sol = 0;
    for (int c = 0; c < M::SutunSayisi; ++c) {
        const bool gorunur = !grListe->isColumnHidden(c);
        grSolBant->setColumnHidden(c, !(SolBantta(c) && gorunur));
        grSagBant->setColumnHidden(c, !(c == M::NetUcret && gorunur));
        if (SolBantta(c) && gorunur)
            sol += grListe->columnWidth(c);
    }
    const int sag = grListe->isColumnHidden(M::NetUcret) ? 0 : grListe->columnWidth(M::NetUcret);
    const int ust = grListe->frameWidth();
    // The header's height is included because each band draws its own header, which has to lie
    // level with the grid's.
    const int yukseklik = grListe->viewport()->height() + grListe->horizontalHeader()->height();
    grSolBant->setGeometry(grListe->verticalHeader()->width() + ust, ust, sol, yukseklik);
    // Aligned to the viewport's right edge, so a vertical scroll bar stays uncovered: with the
    // viewport at x 1, 800 wide, and a column of 120, the band starts at 681.
    grSagBant->setGeometry(grListe->viewport()->x() + grListe->viewport()->width() - sag, ust, sag, yukseklik);
    // A band with no visible column has zero width and is hidden.
    grSolBant->setVisible(sol > 0);
    grSagBant->setVisible(sag > 0);
}

bool TSgkBordro::eventFilter(QObject *o, QEvent *e)
{
    // The event is only observed; passing it on to the base class lets the grid handle it as
    // usual.
    if (o == grListe && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        bantlariYerlestir();
    return TPelorinForm::eventFilter(o, e);
}

// Back to the unprepared state. Emptying the model resets it, which also rewrites the footer, and
// the cleared flag makes the next print prepare first.
void TSgkBordro::Yeni()
{
    mdListe->Doldur({});
    YeniBasildi = false;
    BelgeMahiyeti = 0;
}

// Rewrites the whole footer: money columns get their sum, the day column its total, the name
// column the row count, and the rest an empty cell. Unmarked rows count too, so three rows of 30,
// 30 and 12 days show 72 and "3 Adet" whatever their marks.
void TSgkBordro::toplamlariYaz()
{
    for (int c = 0; c < M::SutunSayisi; ++c) {
        QString m;
        if (M::ParaSutunu(c))
            m = paraYazisi(mdListe->Toplam(c));
        else if (c == M::Gun) {
            qint64 g = 0;
            for (const Satir &s : mdListe->Satirlar())
                g += s.Gun;
            m = QString::number(g);
        } else if (c == M::AdiSoyadi)
            m = QStringLiteral("%1 Adet").arg(mdListe->rowCount());
        auto *h = new QStandardItem(m);
        if (c != M::AdiSoyadi)
            h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The model takes ownership of the item and deletes the one it replaces.
        mdToplam->setItem(0, c, h);
    }
}

void TSgkBordro::Hazirla()
{
    // Without a period there is nothing to prepare; the existing rows and YeniBasildi stay
    // untouched.
    if (!Firma.Donem1.isValid() || TarihBosMu(Firma.Donem1))
        return;
    Bordro::TUcretBordrosuKriterleri k;
    k.Mahiyet = sMahiyeti->currentIndex();
    k.Siralama = aSiralama->currentIndex();
    k.PersonelBas = aPersonelBas->text();
    k.PersonelBit = aPersonelBit->text();
    k.TCKimlikID = aTCKimlik->text();
    k.AgiDestegiYok = aAgiDestegiYok->isChecked();
    k.TumSubeler = aTumSubeler->isChecked();
    k.SubeKodu = Firma.SubeKodu;
    k.Donem = Firma.Donem1;
    // Remembers the kind the rows were prepared with, so the box ticked on the report still
    // matches them if the user changes the combo before printing.
    BelgeMahiyeti = k.Mahiyet;
    // The branch column matters only when all branches are listed. Grid and footer must be hidden
    // alike, or the totals would no longer stand under their columns.
    grListe->setColumnHidden(M::SubeKodu, !k.TumSubeler);
    grToplam->setColumnHidden(M::SubeKodu, !k.TumSubeler);
    const Bordro::TUcretBordrosuListesi l =
        Bordro::UcretBordrosuHazirla(GecerliCalismaBaglami(), k, [](const QString &baslik, const QString &mesaj) {
            MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
        });
    mdListe->Doldur(l.Satirlar);
    for (QTableView *g : {grListe, grToplam}) {
        g->setColumnHidden(M::DonemIciGiris, !l.DonemIciGirisVar);
        g->setColumnHidden(M::DonemIciCikis, !l.DonemIciCikisVar);
    }
    // Repeated after the visibility changes, because the left band's width depends on which of its
    // columns are showing.
    bantlariYerlestir();
    YeniBasildi = true;
}

QString TSgkBordro::RaporAdi() const
{
    // The month is padded to two digits, so March gives "03". The firm's name is filled in last,
    // so a percent sign followed by a digit inside it is not taken for a placeholder.
    return QStringLiteral("%1-%2 %3 Ücret Bordrosu")
        .arg(Firma.Yil)
        .arg(Firma.Donem1.month(), 2, 10, QLatin1Char('0'))
        .arg(TurkceBuyukHarfeCevir(Firma.ListeAdi_Kisa));
}

void TSgkBordro::Yazdir()
{
    // Rows already prepared are printed as they stand, which keeps the user's marks and edits;
    // preparing again would discard them.
    if (!YeniBasildi)
        VelnaForm1->Hazirla();
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Bordro.fr3");
    istek.RaporAdi = RaporAdi();
    istek.SonRaporuTemizle = true;
    // Handed over as a callback, because RaporuHazirla needs an active report to receive the
    // variables.
    istek.DegiskenDoldur = [this] { RaporuHazirla(); };
    RaporuYazdir(istek);
}

void TSgkBordro::BordroTablosunuDoldur()
{
    memBordro->Temizle();
    const QDate donem = Firma.Donem1;
    // Day of the month when the date falls in the working month, otherwise 0. For a period of
    // March 2019, 11.03.2019 gives 11, while 11.02.2019 or an invalid date gives 0.
    const auto gun = [&donem](const QDate &d) {
        return d.isValid() && d.year() == donem.year() && d.month() == donem.month() ? d.day() : 0;
    };
    const auto p = [](Currency c) { return QVariant::fromValue(c); };
    const auto t = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    for (int r = 0; r < mdListe->rowCount(); ++r) {
        // This is where the marks take effect: an unmarked row is left out of the printed table.
        if (!mdListe->Secili(r))
            continue;
        const Satir &s = mdListe->Satirlar().at(r);
        // Values go in by position, in the order of the field list given to memBordro in the
        // constructor.
        memBordro->SatirEkle({s.AdiSoyadi,
                              s.TCKimlikNo,
                              s.SicilNo,
                              s.MeslekKodu,
                              s.SubeKodu,
                              gun(s.DonemIciGiris),
                              gun(s.DonemIciCikis),
                              s.Gun,
                              p(s.AsilUcret),
                              p(s.FazlaMesai),
                              p(s.DigerUcretler),
                              p(s.DigerUcretlerToplami),
                              p(s.ToplamUcret),
                              p(s.SgkMatrahi),
                              p(s.SgkIsci),
                              p(s.IssizlikIsci),
                              p(s.OzelIndirim),
                              p(s.KumulatifGVMatrahi),
                              p(s.GVMatrahi),
                              p(s.GelirVergisi),
                              p(s.DamgaVergisi),
                              p(s.DigerKesintiler),
                              p(s.KesintilerToplami),
                              p(s.NetAgiHaric),
                              p(s.Agi),
                              p(s.NetUcret),
                              p(s.BesKesintisi),
                              s.GunFiiliCalisma,
                              s.GunHaftaSonu,
                              s.GunGenelTatil,
                              t(s.GirisTarihi),
                              t(s.CikisTarihi)});
    }
}

QList<QPair<QString, QVariant>> TSgkBordro::RaporDegiskenleri() const
{
    // Sums come from the model and cover all rows, whereas the printed table holds the marked
    // ones. Each goes through ParaYuvarla before being combined, so the joint totals are built
    // from the same amounts that are printed singly.
    const auto toplam = [this](int c) { return ParaYuvarla(mdListe->Toplam(c), Firma.Yil); };
    // A zero amount becomes empty text, leaving its box on the form blank.
    const auto yazi = [](Currency c) { return c == Currency() ? QString() : ParaMetni(c, Firma.Yil); };
    // Four amounts feed nine variables. With worker 140 and 10, employer 205 and 20, the worker
    // total is 150, the employer total 225, premiums 345, unemployment 30 and the grand total 375.
    const Currency isciPrim = toplam(M::SgkIsci), isciIssizlik = toplam(M::IssizlikIsci),
                   isverenPrim = toplam(M::SgkIsveren), isverenIssizlik = toplam(M::IssizlikIsveren);
    // A blank branch code or "MERKEZ" counts as the head office, and the branch name is then left
    // empty.
    const bool merkez = Firma.SubeKodu.trimmed().isEmpty() || Firma.SubeKodu == QStringLiteral("MERKEZ");
    // the workplace: the branch's registration and address away from the head office, else the firm's
    TSSKBilgileri s;
    IsyeriBilgileriniAl(s);
    const TFBGenel &g = Firma.Genel;
    // A company is identified by its tax number, a sole owner by the identity number; if the
    // chosen one is empty, the tax number is used.
    QString tc = g.Sirket ? g.VergiNo : g.TCKimlikNo.trimmed();
    if (tc.isEmpty())
        tc = g.VergiNo;
    // Index 0 puts the X in MahiyetAsil; any other kind puts it in MahiyetEk, so exactly one of
    // the two is marked.
    const bool asil = BelgeMahiyeti == 0;
    return {
        {QStringLiteral("SubeKodu"), TurkceBuyukHarfeCevir(Firma.SubeKodu)},
        {QStringLiteral("SubeAdi"), TurkceBuyukHarfeCevir(merkez ? QString() : Firma.SubeTamAdi)},
        {QStringLiteral("FirmaAdi"), TurkceBuyukHarfeCevir(Firma.ListeAdi)},
        {QStringLiteral("VergiDairesi"), g.VergiDairesi},
        {QStringLiteral("VergiNo"), g.VergiNo},
        {QStringLiteral("SSKBolgeMudurlugu"), Firma.SGK.SSK.BolgeMudurlugu},
        {QStringLiteral("TCKimlikNo"), tc},
        {QStringLiteral("TicSicilNo"), g.TicaretSicilNo.trimmed().isEmpty() ? g.EsnafTicSicilNo : g.TicaretSicilNo},
        {QStringLiteral("Adres"), AdresMetniOlustur(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo,
                                                    s.Adres_DaireNo, s.Adres_Ilce, s.Adres_Il, s.Adres_PostaKodu)},
        {QStringLiteral("DonemYil"), Firma.Yil},
        {QStringLiteral("DonemAy"), Bordro::BordroDonemAyMetni(Firma.Donem1.month())},
        {QStringLiteral("MahiyetAsil"), asil ? QStringLiteral("X") : QString()},
        {QStringLiteral("MahiyetEk"), asil ? QString() : QStringLiteral("X")},
        {QStringLiteral("SicilNoM"), s.Sicil_M},
        {QStringLiteral("SicilNoIsKolu"), s.Sicil_IsKolu},
        {QStringLiteral("SicilNoUniteYeni"), s.Sicil_UniteKodu_Yeni},
        {QStringLiteral("SicilNoUniteEski"), s.Sicil_UniteKodu_Eski},
        {QStringLiteral("SicilNoIsyeri"), s.Sicil_SiraNo},
        {QStringLiteral("SicilNoIl"), s.Sicil_IlKodu},
        {QStringLiteral("SicilNoIlce"), s.Sicil_IlceKodu},
        {QStringLiteral("SicilNoKontrol"), s.Sicil_KontrolNo},
        {QStringLiteral("SicilNoAraci"), s.Sicil_AraciKodu},
        {QStringLiteral("ToplamIsciPrim"), yazi(isciPrim)},
        {QStringLiteral("ToplamIsciIssizlik"), yazi(isciIssizlik)},
        {QStringLiteral("ToplamIsciToplam"), yazi(isciPrim + isciIssizlik)},
        {QStringLiteral("ToplamIsverenPrim"), yazi(isverenPrim)},
        {QStringLiteral("ToplamIsverenIssizlik"), yazi(isverenIssizlik)},
        {QStringLiteral("ToplamIsverenToplam"), yazi(isverenPrim + isverenIssizlik)},
        {QStringLiteral("ToplamPrim"), yazi(isciPrim + isverenPrim)},
        {QStringLiteral("ToplamIssizlik"), yazi(isciIssizlik + isverenIssizlik)},
        {QStringLiteral("ToplamToplam"), yazi(isciPrim + isciIssizlik + isverenPrim + isverenIssizlik)},
    };
}

void TSgkBordro::RaporuHazirla()
{
    // The table is refilled even when no report is active; only the binding and the variables are
    // skipped then.
    BordroTablosunuDoldur();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    r->DataSetBagla(memBordro, QStringLiteral("MasterData1"));
    for (const auto &[ad, deger] : RaporDegiskenleri())
        r->Degisken(ad, deger);
}

void TSgkBordro::Oranlar()
{
    // the allowance rates pop-up, by its registered name
    const QMetaObject *sinif = FormSinifiBul(QStringLiteral("TSGKVergiIndirimiOranlari_Sanal"));
    // An unregistered class and a failed creation both leave f null and end in the same message.
    QWidget *f = sinif ? FormSinifiOlustur(*sinif, this) : nullptr;
    if (!f) {
        MesajKutusuGoster(QStringLiteral("\"VERGİ İNDİRİMİ ORANLARI\" ekranı bu kurulumda bulunamadı."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // A dialog is shown modally and then released with deleteLater; any other widget is just shown
    // and stays with the owner it was given.
    if (auto *d = qobject_cast<QDialog *>(f)) {
        ModalGoster(d);
        d->deleteLater();
    } else {
        f->show();
    }
}

// Registers how to build the screen without building one; the registered function receives the
// owner and passes it on as the new form's parent.
void UcretBordrosuEkraniniKaydet()
{
    FormSinifiKaydet(TSgkBordro::staticMetaObject, [](QWidget *sahip) { return new TSgkBordro(sahip); });
}
