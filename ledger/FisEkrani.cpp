/*
 * Builds two ledger screens, a list of the selected firm's vouchers and an editor for one voucher,
 * and registers both with the form framework. In the editor, a stored, blank or recovered voucher
 * becomes header widgets and grid rows. Edits refresh derived cells, totals and a recovery file,
 * and saving turns the screen back into a voucher that is checked first and written in a second
 * step. One loading flag keeps the code's own cell changes from counting as edits, and a hidden
 * digest of the grid carries its state to the change watch. A finished save or delete makes the
 * open lists reload.
 */
#include "ledger/FisEkrani.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/firma/Araclar.h"
#include "common/kodlar/GenelYordamlar.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxHesapKodu.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

// Hook through which the list opens a voucher, given its record ID and its number as a raw
// integer. While it is empty, opening from the list returns false and does nothing.
std::function<bool(int ArananID, qint64 FisNo)> MuhasebeFisiAcKancasi;

using namespace FisOrtak;

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");

// The open lists: a save or delete marks them for reloading, a shown one reloads at once.
QList<QPointer<TMuhasebe_FisListesi>> &acikListeler()
{
    // The pointers don't own the screens. One that is destroyed leaves a null entry behind, so
    // whoever walks this list must test each entry before using it.
    static QList<QPointer<TMuhasebe_FisListesi>> listeler;
    return listeler;
}

void listeleriYenile()
{
    // The method is called by its name in text, so renaming yenilenmeli must be repeated here: the
    // compiler won't notice a mismatch, and the call would merely fail at run time.
    for (const QPointer<TMuhasebe_FisListesi> &l : std::as_const(acikListeler()))
        if (l)
            QMetaObject::invokeMethod(l.data(), "yenilenmeli");
}

} // namespace

// The account-code cell: the chart's account editor, its button opens the account lookup.
class THesapKoduDelegesi : public QStyledItemDelegate
{
public:
    explicit THesapKoduDelegesi(TMuhasebe_Fis *ekran) : QStyledItemDelegate(ekran), fEkran(ekran) {}

    // The row is captured when the editor opens, and the button hands it to hesapSec, which runs
    // the lookup and writes the chosen code into that row.
    QWidget *createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new TvxHesapKodu(ebeveyn);
        e->setObjectName(QStringLiteral("edHesapKodu"));
        e->Properties().MaxLength = 20;
        const int satir = index.row();
        QPointer<TMuhasebe_Fis> ekran = fEkran;
        // The editor is the connection's context, so the connection ends with it, and the guarded
        // pointer covers a screen that has gone before its editor.
        connect(e, &TvxButtonEdit::DugmeTiklandi, e, [ekran, satir](int) {
            if (ekran)
                ekran->hesapSec(satir);
        });
        return e;
    }

private:
    TMuhasebe_Fis *fEkran;
};

// ---- The voucher list ----

TMuhasebe_FisListesi::TMuhasebe_FisListesi(QWidget *sahip) : TPelorinForm(sahip)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_FisListesi"), QStringLiteral("Fiş Listesi"),
                                  QStringLiteral("Muhasebe Fişi"));

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    grListe = new QTableWidget(0, 6, this);
    grListe->setObjectName(QStringLiteral("grListe"));
    // Column positions are a contract with the rest of the class: FisiAc reads the number from
    // column 1, FisiSil reads columns 0, 1 and 4, and OdakliFisID takes the ID from column 0.
    // Moving a column means changing those too.
    grListe->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Fiş No"), QStringLiteral("Yevmiye No"),
                                        QStringLiteral("Fiş Türü"), QStringLiteral("Açıklama"),
                                        QStringLiteral("Fiş Toplamı")});
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    grListe->installEventFilter(this);
    kok->addWidget(grListe);
    // A double click goes through the form's edit operation rather than straight to FisiAc, so
    // both ways of opening a voucher take the same path.
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    i->Duzenle->OnGerceklestir = [this] { FisiAc(); };
    // The delete is asked and written by the list itself; the log row only when it landed.
    bool *silindi = new bool(false);
    // The two delete handlers share one flag on the heap: this one stores the outcome, the next
    // one uses it to decide on the log row. A cancelled question leaves it false just as a failed
    // delete does.
    i->Sil->OnGerceklestir = [this, silindi] { *silindi = FisiSil(); };
    i->Sil->OnKayitGunlugu = [silindi](TKayitGunluguBilgisi &, bool &onay) { onay = *silindi; };
    connect(this, &QObject::destroyed, [silindi] { delete silindi; });
    // The query is bound to firm, year and period, so a change of any of the three makes the rows
    // stale.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    // Without this entry the list would not hear of saves and deletes made in other screens.
    acikListeler() << this;
}

// Catches up on a change that came while the list was hidden. Several saves in the meantime cost a
// single query, because Hazirla clears the mark.
void TMuhasebe_FisListesi::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    if (fYenilenecek)
        Hazirla();
}

void TMuhasebe_FisListesi::yenilenmeli()
{
    // The mark is set before visibility is tested, so a hidden list keeps it until showEvent.
    fYenilenecek = true;
    if (isVisible())
        Hazirla();
}

// Refills the list from the database and puts the selection back on the voucher that had it, found
// by record ID since its row may have moved. With no firm selected the list ends up empty.
void TMuhasebe_FisListesi::Hazirla()
{
    fYenilenecek = false;
    // Must be read before the rows are cleared, as the ID lives in the focused row.
    const qint32 odak = OdakliFisID();
    grListe->setRowCount(0);
    if (!FirmaSecili())
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT ID, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, ACIKLAMA, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI "
           "WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 ORDER BY TARIH, YEVMIYE_NO, ID");
    r.ParamByName("YIL").SetValue(int(Firma.Yil));
    r.ParamByName("FIRMA").SetValue(Firma.GercekKod);
    // A missing period bound falls back to the edge of the year. With Yil 2024 and no period set,
    // the range is 01.01.2024 to 31.12.2024; with only Donem1 at 01.04.2024, it is 01.04.2024 to
    // 31.12.2024.
    r.ParamByName("D1").SetValue(Firma.Donem1.isValid() ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
    r.ParamByName("D2").SetValue(Firma.Donem2.isValid() ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        const int satir = grListe->rowCount();
        grListe->insertRow(satir);
        const auto hucre = [&](int sutun, const QString &metin, Qt::Alignment hiza = Qt::AlignLeft) {
            auto *oge = new QTableWidgetItem(metin);
            oge->setTextAlignment(hiza | Qt::AlignVCenter);
            grListe->setItem(satir, sutun, oge);
            return oge;
        };
        const Currency fisNo = r.FieldByName("FIS_NO").value<Currency>();
        // The ID rides along in the date cell's user data, and the next cell does the same with
        // the unformatted voucher number, so opening a voucher never has to parse a displayed
        // number.
        hucre(0, TarihYaz(r.FieldByName("TARIH").toDate()))->setData(Qt::UserRole, r.FieldByName("ID").toInt());
        hucre(1, SayiYaz(fisNo.Ondalik()), Qt::AlignRight)->setData(Qt::UserRole, QVariant::fromValue(fisNo));
        hucre(2, QString::number(r.FieldByName("YEVMIYE_NO").toInt()), Qt::AlignRight);
        hucre(3, MuhasebeFisTuruAdi(r.FieldByName("FIS_TURU").toInt()));
        hucre(4, r.FieldByName("ACIKLAMA").toString().trimmed());
        hucre(5, TutarYaz(r.FieldByName("FIS_TOPLAMI").value<Currency>()), Qt::AlignRight);
        if (r.FieldByName("ID").toInt() == odak)
            grListe->selectRow(satir);
    }
    r.Close();
    // Reached with no current row when nothing was selected before or the selected voucher is no
    // longer in the result, for example after its deletion.
    if (grListe->rowCount() > 0 && grListe->currentRow() < 0)
        grListe->selectRow(0);
}

// Gives 0 when no row is current, which callers take as no voucher.
qint32 TMuhasebe_FisListesi::OdakliFisID() const
{
    const int satir = grListe->currentRow();
    const QTableWidgetItem *oge = satir >= 0 ? grListe->item(satir, 0) : nullptr;
    return oge ? oge->data(Qt::UserRole).toInt() : 0;
}

bool TMuhasebe_FisListesi::FisiAc()
{
    const int satir = grListe->currentRow();
    if (satir < 0 || !MuhasebeFisiAcKancasi)
        return false;
    // Ham gives the number as the raw integer form that TMuhasebe_Fis::FisAc also takes and turns
    // back with HamDegerden. It is not the number as displayed.
    const qint64 fisNo = grListe->item(satir, 1)->data(Qt::UserRole).value<Currency>().Ham();
    return MuhasebeFisiAcKancasi(OdakliFisID(), fisNo);
}

// Asks, deletes by record ID and reports whether the voucher is gone. The result feeds the log
// decision made in the constructor's handlers, so each early exit must return false.
bool TMuhasebe_FisListesi::FisiSil()
{
    const int satir = grListe->currentRow();
    const qint32 id = OdakliFisID();
    if (satir < 0 || id <= 0)
        return false;
    const QString fisNo = grListe->item(satir, 1)->text();
    const QString aciklama = grListe->item(satir, 4)->text();
    const QString soru = QLatin1Char('"') + fisNo +
                         (aciklama.isEmpty() ? QString() : QStringLiteral(" - ") + aciklama) +
                         QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
    // No is the default button, and an answer other than Yes, closing the box included, cancels
    // the delete.
    if (MesajKutusuGoster(soru, QStringLiteral("SİL"), mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    // The date is read back from the cell text, so this format has to stay in step with what
    // TarihYaz puts there; otherwise the log row would carry an invalid date.
    const QDate tarih = QDate::fromString(grListe->item(satir, 0)->text(), QStringLiteral("dd.MM.yyyy"));
    TIslem *sil = VelnaForm1->Islemler()->Sil;
    // The log fields are filled from the row's values before the delete, because the reload below
    // removes the row they came from.
    sil->KayitGunlugu.IslemKod = fisNo;
    sil->KayitGunlugu.IslemTarihi = tarih;
    sil->KayitGunlugu.Aciklama = aciklama;
    TEntegrasyon e;
    e.DefterTipi = edtMuhasebe;
    e.HataUyarisi = false;
    const bool silindi = e.KayitliFisiSil(id);
    if (!silindi)
        Uyar(e.HataMesaji());
    // Runs after a failed delete as well, so the list shows what is really stored. This list is
    // among those reloaded, so the row read above may no longer exist from here on.
    listeleriYenile();
    return silindi;
}

// ---- The voucher screen ----

TMuhasebe_Fis::TMuhasebe_Fis(QWidget *sahip) : TPelorinForm(sahip)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_Fis"), QStringLiteral("Fiş Giriş Ekranı"),
                                  QStringLiteral("Muhasebe Fişi"));
    VelnaForm1->EkranDegisiklikKontrolu = true;

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);

    auto *baslik = new QHBoxLayout;
    auto *sol = new QFormLayout;
    edTarih = new QDateEdit(this);
    edTarih->setObjectName(QStringLiteral("edTarih"));
    edTarih->setCalendarPopup(true);
    edTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    sol->addRow(QStringLiteral("Fiş Tarihi"), edTarih);
    cbFisTuru = new QComboBox(this);
    cbFisTuru->setObjectName(QStringLiteral("cbFisTuru"));
    // Each entry's data is an offset from eftMahsup and equals its index: entry 2 stands for
    // eftMahsup + 2. Loading, saving and recovery all rely on this, so the order here and the five
    // enum values must stay aligned.
    for (int t = 0; t <= 4; ++t)
        cbFisTuru->addItem(MuhasebeFisTuruAdi(t), t);
    sol->addRow(QStringLiteral("Fiş Türü"), cbFisTuru);
    edAciklama = new QLineEdit(this);
    edAciklama->setObjectName(QStringLiteral("edAciklama"));
    edAciklama->setMaxLength(50);
    sol->addRow(QStringLiteral("Açıklama"), edAciklama);
    cbBelgeTipi = new QComboBox(this);
    cbBelgeTipi->setObjectName(QStringLiteral("cbBelgeTipi"));
    sol->addRow(QStringLiteral("Belge Türü"), cbBelgeTipi);
    baslik->addLayout(sol, 3);
    auto *sag = new QFormLayout;
    lblFisNo = new QLabel(this);
    lblFisNo->setObjectName(QStringLiteral("lblFisNo"));
    sag->addRow(QStringLiteral("Fiş No"), lblFisNo);
    lblYevmiyeNo = new QLabel(this);
    lblYevmiyeNo->setObjectName(QStringLiteral("lblYevmiyeNo"));
    sag->addRow(QStringLiteral("Yevmiye No"), lblYevmiyeNo);
    baslik->addLayout(sag, 1);
    kok->addLayout(baslik);

    // The header labels below follow the order of the fs column constants, and the count comes
    // from fsSutunSayisi. A new column needs a constant, a label, and its place in satirlariDoldur
    // and EkrandakiFis.
    Satirlar = new QStandardItemModel(0, fsSutunSayisi, this);
    Satirlar->setObjectName(QStringLiteral("Satirlar"));
    // The customs declaration numbers are plain text until their pick list exists.
    Satirlar->setHorizontalHeaderLabels(
        {QStringLiteral("Hesap Kodu"), QStringLiteral("Hesap Adı"), QStringLiteral("Açıklama"),
         QStringLiteral("Belge No"), QStringLiteral("Belge Tarihi"), QStringLiteral("T.C./Vergi No"),
         QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Miktar"), QStringLiteral("Döviz Tutarı"),
         QStringLiteral("Döviz Kodu"), QStringLiteral("Ürün Kodu"), QStringLiteral("GÇB No"),
         QStringLiteral("GGB No")});
    grFis = new QTableView(this);
    grFis->setObjectName(QStringLiteral("grFis"));
    grFis->setModel(Satirlar);
    grFis->setItemDelegateForColumn(fsHesapKodu, new THesapKoduDelegesi(this));
    grFis->horizontalHeader()->setSectionResizeMode(fsAciklama, QHeaderView::Stretch);
    grFis->setColumnWidth(fsHesapKodu, 140);
    grFis->setColumnWidth(fsHesapAdi, 160);
    grFis->setSelectionBehavior(QAbstractItemView::SelectItems);
    kok->addWidget(grFis, 1);
    // The grid is watched through its summary, not cell by cell.
    VelnaForm1->DegisiklikKontrolundeIstisnalar << grFis;
    // Holds a digest of all cell texts in a hidden field. An edit in the grid changes this text,
    // which stands in for the grid itself in the change watch. An empty text has a meaning of its
    // own: the next digest is the new baseline.
    fSatirOzeti = new QLineEdit(this);
    fSatirOzeti->setObjectName(QStringLiteral("edSatirOzeti"));
    fSatirOzeti->hide();

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    const auto toplamEtiketi = [this, alt](const QString &ad, const QString &baslik) {
        alt->addWidget(new QLabel(baslik, this));
        auto *l = new QLabel(this);
        l->setObjectName(ad);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        alt->addWidget(l);
        return l;
    };
    lblBorcToplami = toplamEtiketi(QStringLiteral("lblBorcToplami"), QStringLiteral("Borç Toplamı"));
    lblAlacakToplami = toplamEtiketi(QStringLiteral("lblAlacakToplami"), QStringLiteral("Alacak Toplamı"));
    lblFark = toplamEtiketi(QStringLiteral("lblFark"), QStringLiteral("Fark"));
    // These labels are set by the code from the voucher and the rows, so a change in them is not
    // an edit by the user.
    VelnaForm1->DegisiklikKontrolundeIstisnalar << lblBorcToplami << lblAlacakToplami << lblFark << lblFisNo
                                                << lblYevmiyeNo;
    kok->addLayout(alt);

    // This signal also fires when the code itself sets a cell's text, which is why hucreDegisti
    // starts by testing the loading flag.
    connect(Satirlar, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *oge) { hucreDegisti(oge->row(), oge->column()); });
    // Header edits leave the cell digest as it was, but going through degisiklikOldu still
    // rewrites the recovery file, which holds the header fields too.
    connect(edTarih, &QDateEdit::dateChanged, this, [this] { degisiklikOldu(); });
    connect(cbFisTuru, &QComboBox::currentIndexChanged, this, [this] { degisiklikOldu(); });
    connect(edAciklama, &QLineEdit::textChanged, this, [this] { degisiklikOldu(); });
    connect(cbBelgeTipi, &QComboBox::currentIndexChanged, this, [this] { degisiklikOldu(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Kayit->Ozellikler = IslemOzelligi(ioIlerleme) | IslemOzelligi(ioDurum);
    i->Kayit->ProcessMessages = true;
    i->Kayit->FormuKilitle = true;
    // Saving takes two steps: the start handler reads and checks the screen and may refuse, then
    // the main handler writes the voucher kept by the first. The log handler below goes by
    // fKaydedildi, so a failed write leaves no log row.
    i->Kayit->OnBasla = [this](bool &onay) { kaydetBasla(onay); };
    i->Kayit->OnGerceklestir = [this] { kaydet(); };
    i->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        onay = fKaydedildi;
        // Read from fFis after the save, when it already holds the number given to the voucher.
        // After a split it describes the part the screen was left on.
        k.IslemKod = SayiYaz(fFis.FisNo().Ondalik());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
        k.IslemTutari = fFis.FisToplami();
    };
    i->Yeni->OnGerceklestir = [this] { YeniFis(); };
    i->Sil->OnGerceklestir = [this] { sil(); };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &onay) {
        // The same flag serves save and delete; each resets it at its start, so a result from one
        // can't be logged for the other.
        onay = fKaydedildi;
        k.IslemKod = SayiYaz(fFis.FisNo().Ondalik());
        k.IslemTarihi = fFis.FisTarihi;
        k.Aciklama = fFis.FisAciklamasi;
    };
    // A voucher belongs to its firm and year, so after a change of either the screen starts blank,
    // then looks for a recovery file. The blank voucher comes first because a recovered one has to
    // replace it.
    const auto baglamDegisti = [this] {
        YeniFisYukle();
        KurtarmaDosyasiniDenetle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = baglamDegisti;
    VelnaForm1->Olaylar()->OnYilDegisti = baglamDegisti;
    VelnaForm1->OnCreate = [this] {
        YeniFisYukle();
        KurtarmaDosyasiniDenetle();
    };
}

// The recovery file stays: a screen that goes away unsaved is what it is for.
TMuhasebe_Fis::~TMuhasebe_Fis() = default;

QString TMuhasebe_Fis::KurtarmaDosyasi()
{
    // The name is fixed, so a folder holds one recovery file and not one per voucher.
    return FisKurtarmaKlasoru() + QStringLiteral("MuhasebeFisi.json");
}

namespace {
// A ledger voucher as the screen edits it.
TEntegrasyon ekranFisi()
{
    // Common starting point for blank, opened, recovered and reread vouchers and for the delete,
    // so they all address the ledger book with the same settings.
    TEntegrasyon f;
    f.DefterTipi = edtMuhasebe;
    f.FisTipi = eftMahsup;
    f.Kaynak = ekFisEkrani;
    f.EDefterDurumu = eddTabiDegil;
    f.HataUyarisi = false;
    return f;
}
} // namespace

// Shows a blank voucher but leaves the recovery file alone. That is what lets start-up and a
// change of firm offer the file afterwards; YeniFis is the variant that discards it.
void TMuhasebe_Fis::YeniFisYukle()
{
    TEntegrasyon bos = ekranFisi();
    // The period's first day is used only if it falls in the firm's year. With Yil 2024, a Donem1
    // of 01.04.2024 gives that day, while 01.04.2023 gives 01.01.2024. Without a year it is today.
    bos.FisTarihi = Firma.Donem1.isValid() && Firma.Donem1.year() == Firma.Yil ? Firma.Donem1
                    : Firma.Yil > 0                                            ? QDate(Firma.Yil, 1, 1)
                                                                               : QDate::currentDate();
    // The document kinds come first, because satirlariDoldur looks up the voucher's kind among
    // them.
    belgeTurleriniDoldur();
    satirlariDoldur(bos);
}

// The user asked for a new voucher, or the old one was deleted, so the unsaved copy has no further
// use.
void TMuhasebe_Fis::YeniFis()
{
    YeniFisYukle();
    if (FirmaSecili())
        QFile::remove(KurtarmaDosyasi());
}

bool TMuhasebe_Fis::FisAc(int ArananID, qint64 FisNo)
{
    if (!FirmaSecili())
        return false;
    // The voucher is read into a local object, so when the lookup fails the screen and its unsaved
    // edits stay as they were.
    TEntegrasyon fis = ekranFisi();
    if ((ArananID <= 0 && FisNo <= 0) || !fis.FisOku(ArananID, Currency::HamDegerden(FisNo))) {
        Uyar(QStringLiteral("Aranan fiş bulunamadı."));
        return false;
    }
    belgeTurleriniDoldur();
    satirlariDoldur(fis);
    return true;
}

void TMuhasebe_Fis::belgeTurleriniDoldur()
{
    // Emptying and refilling the box would otherwise count as edits and rewrite the recovery file.
    const QSignalBlocker kilit(cbBelgeTipi);
    cbBelgeTipi->clear();
    // The blank entry with 0 means no document kind. It is also where the selection falls back to
    // when a voucher has none.
    cbBelgeTipi->addItem(QString(), 0);
    if (!FirmaSecili())
        return;
    // The firm's own kinds over the shared ones of the same code.
    QMap<int, QString> turler;
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT BELGE_KODU, BELGE_ADI, FIRMA_KODU FROM PEL_MUH_BELGE_TURLERI WHERE (FIRMA_KODU=:FIRMA AND "
           "YIL=:YIL) OR FIRMA_KODU IS NULL ORDER BY BELGE_KODU");
    r.ParamByName("FIRMA").SetValue(Firma.GercekKod);
    r.ParamByName("YIL").SetValue(int(Firma.Yil));
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        const int kod = r.FieldByName("BELGE_KODU").toInt();
        // The query doesn't order a firm's row against a shared one of the same code, so the test
        // works both ways round: a shared row enters only while the code is free, a firm row
        // always replaces. If code 3 exists in both, the firm's name wins.
        if (kod > 0 && (!turler.contains(kod) || !r.FieldByName("FIRMA_KODU").isNull()))
            turler.insert(kod, r.FieldByName("BELGE_ADI").toString().trimmed());
    }
    r.Close();
    for (auto it = turler.cbegin(); it != turler.cend(); ++it)
        cbBelgeTipi->addItem(it.value(), it.key());
}

// Puts a voucher on the screen as its new unedited state, replacing fFis, the header, the rows and
// the totals. The loading flag is up throughout the filling and is lowered just before the
// baseline digest is taken, since degisiklikOldu does nothing while it is raised.
void TMuhasebe_Fis::satirlariDoldur(const TEntegrasyon &fis)
{
    fYukleniyor = true;
    fFis = fis;
    {
        const QSignalBlocker k1(edTarih), k2(cbFisTuru), k3(edAciklama), k4(cbBelgeTipi);
        edTarih->setDate(fis.FisTarihi.isValid() ? fis.FisTarihi : QDate::currentDate());
        // Turns the type back into its offset: eftMahsup + 2 selects entry 2. A type outside the
        // five is clamped to the nearest end.
        cbFisTuru->setCurrentIndex(qBound(0, int(fis.FisTipi) - int(eftMahsup), 4));
        edAciklama->setText(fis.FisAciklamasi);
        int b = cbBelgeTipi->findData(int(fis.BelgeTuruDegeri()));
        // A kind that the firm's list doesn't have is added with the name stored in the voucher.
        // Otherwise the blank entry would be selected, and the next save would wipe the kind.
        if (b < 0 && fis.BelgeTuruDegeri() > 0) {
            cbBelgeTipi->addItem(fis.BelgeAdi, int(fis.BelgeTuruDegeri()));
            b = cbBelgeTipi->count() - 1;
        }
        cbBelgeTipi->setCurrentIndex(qMax(0, b));
    }
    Satirlar->removeRows(0, Satirlar->rowCount());
    const TMuhasebeHesapPlani *plan = FirmaSecili() ? &MuhasebeHesapPlani() : nullptr;
    QList<QList<QStandardItem *>> satirlar;
    satirlar.reserve(fis.FisMaddeleri.Count());
    for (const TEntegrasyonFisMaddesi &s : fis.FisMaddeleri.Satirlar()) {
        // An account that the chart lacks keeps its code and gets an empty name.
        const TMuhasebeHesapKodu *h = plan ? plan->HesapBul(s.HesapKodu) : nullptr;
        QStringList hucreler(fsSutunSayisi);
        hucreler[fsHesapKodu] = s.HesapKodu;
        hucreler[fsHesapAdi] = h ? h->fHesapAdi : QString();
        hucreler[fsAciklama] = s.Aciklama;
        hucreler[fsBelgeNo] = s.EvrakNo;
        hucreler[fsBelgeTarihi] = TarihYaz(s.Tarih);
        hucreler[fsVergiNo] = s.VergiNo;
        // A zero amount is shown as an empty cell, so a line displays just the side it uses.
        hucreler[fsBorc] = s.Borc == Currency() ? QString() : TutarYaz(s.Borc);
        hucreler[fsAlacak] = s.Alacak == Currency() ? QString() : TutarYaz(s.Alacak);
        hucreler[fsMiktar] = SayiYaz(s.Miktar);
        hucreler[fsDovizMiktar] = SayiYaz(s.DovizMiktar);
        hucreler[fsDovizKodu] = s.DovizKodu;
        hucreler[fsUrunKodu] = s.UrunKodu;
        hucreler[fsGcbTescilNo] = s.GcbTescilNo;
        hucreler[fsGgbTescilNo] = s.GgbTescilNo;
        QList<QStandardItem *> ogeler;
        for (int c = 0; c < fsSutunSayisi; ++c) {
            auto *oge = new QStandardItem(hucreler[c]);
            if (c == fsHesapAdi)
                oge->setEditable(false);
            if (c == fsBorc || c == fsAlacak || c == fsMiktar || c == fsDovizMiktar)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ogeler << oge;
        }
        satirlar << ogeler;
    }
    for (const auto &ogeler : std::as_const(satirlar))
        Satirlar->appendRow(ogeler);
    // The grid always ends in an empty row, which is where the user types the next line.
    bosSatirEkle();
    numaralariGoster();
    toplamlariGuncelle();
    fYukleniyor = false;
    // An empty digest makes the call below store the current one as the baseline and return before
    // writing a recovery file. Without it, merely opening a voucher would leave a file behind.
    fSatirOzeti->setText(QString());
    degisiklikOldu();
    // Comes last, as the filling above changes fields that the change watch looks at.
    VelnaForm1->setDegistirildi(false);
}

// Creates an item for each column, even though all are empty. Other methods call text() on the
// items without a null test, so a row must never be added with gaps.
void TMuhasebe_Fis::bosSatirEkle()
{
    QList<QStandardItem *> ogeler;
    for (int c = 0; c < fsSutunSayisi; ++c) {
        auto *oge = new QStandardItem;
        if (c == fsHesapAdi)
            oge->setEditable(false);
        if (c == fsBorc || c == fsAlacak || c == fsMiktar || c == fsDovizMiktar)
            oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ogeler << oge;
    }
    // The former flag value is restored rather than set to false, because the method also runs in
    // the middle of a load that must stay silent.
    const bool eski = fYukleniyor;
    fYukleniyor = true;
    Satirlar->appendRow(ogeler);
    fYukleniyor = eski;
}

void TMuhasebe_Fis::numaralariGoster()
{
    lblFisNo->setText(fFis.FisNo() > Currency() ? SayiYaz(fFis.FisNo().Ondalik()) : QStringLiteral("(Yeni)"));
    lblYevmiyeNo->setText(fFis.YevmiyeNo() > 0 ? QString::number(fFis.YevmiyeNo()) : QString());
}

// Reacts to one edited cell: derives the account code and name or reformats the amount, adds a new
// empty row when the last one is used, then refreshes totals and recovery file.
void TMuhasebe_Fis::hucreDegisti(int satir, int sutun)
{
    if (fYukleniyor)
        return;
    // The setText calls below fire the same signal again; the raised flag stops them from
    // re-entering.
    fYukleniyor = true;
    const auto metin = [this, satir](int c) { return Satirlar->item(satir, c)->text(); };
    const auto yaz = [this, satir](int c, const QString &m) { Satirlar->item(satir, c)->setText(m); };
    // The tax number matters here too, since a formula code may depend on it. A code with @TC
    // typed before the tax number stays as it is, and entering the number later runs this branch
    // again and resolves it.
    if (sutun == fsHesapKodu || sutun == fsVergiNo) {
        QString kod = metin(fsHesapKodu).trimmed();
        // A formula code gives the counterparty's sub-account, opened in the chart when missing.
        if (kod.contains(u'@') && FirmaSecili() &&
            (!kod.contains(QLatin1String("@TC"), Qt::CaseInsensitive) || !metin(fsVergiNo).trimmed().isEmpty())) {
            // The line's own document date decides the derivation; if it is empty or unreadable,
            // the voucher's date steps in.
            QDate tarih;
            if (!TarihMetniOku(metin(fsBelgeTarihi), tarih) || !tarih.isValid())
                tarih = edTarih->date();
            TMuhasebeHesapPlaniHesapSihirbazi sihirbaz(MuhasebeHesapPlani());
            const QString turetilen =
                sihirbaz.HesapKodu(kod, QString(), metin(fsVergiNo).trimmed(), metin(fsAciklama).trimmed(), tarih);
            // On an error the formula stays in the cell, so the user can correct the line and try
            // again.
            if (!sihirbaz.HataMesaji.isEmpty())
                Uyar(sihirbaz.HataMesaji);
            else if (!turetilen.isEmpty())
                kod = turetilen;
        }
        if (kod != metin(fsHesapKodu))
            yaz(fsHesapKodu, kod);
        const TMuhasebeHesapKodu *h = FirmaSecili() ? MuhasebeHesapPlani().HesapBul(kod) : nullptr;
        yaz(fsHesapAdi, h ? h->fHesapAdi : QString());
    } else if (sutun == fsBorc || sutun == fsAlacak) {
        Currency c;
        // Text that can't be read as an amount is left as typed, so nothing is lost; EkrandakiFis
        // reports it at saving.
        if (!metin(sutun).trimmed().isEmpty() && TutarMetniOku(metin(sutun), c))
            yaz(sutun, c == Currency() ? QString() : TutarYaz(c));
    }
    // Has to be lowered before degisiklikOldu below, which would otherwise skip the digest and the
    // recovery file.
    fYukleniyor = false;
    if (satir == Satirlar->rowCount() - 1) {
        bool dolu = false;
        for (int c = 0; c < fsSutunSayisi && !dolu; ++c)
            dolu = !metin(c).trimmed().isEmpty();
        if (dolu)
            bosSatirEkle();
    }
    toplamlariGuncelle();
    degisiklikOldu();
}

// Sums both sides from the cell texts, where an unreadable amount adds nothing. Debits of 100 and
// 50 against a credit of 120 give a difference of 30; a negative difference means the credit side
// is larger.
void TMuhasebe_Fis::toplamlariGuncelle()
{
    fBorc = fAlacak = Currency();
    for (int r = 0; r < Satirlar->rowCount(); ++r) {
        Currency c;
        if (TutarMetniOku(Satirlar->item(r, fsBorc)->text(), c))
            fBorc += c;
        if (TutarMetniOku(Satirlar->item(r, fsAlacak)->text(), c))
            fAlacak += c;
    }
    lblBorcToplami->setText(TutarYaz(fBorc));
    lblAlacakToplami->setText(TutarYaz(fAlacak));
    lblFark->setText(TutarYaz(fBorc - fAlacak));
}

// Takes a digest of the grid and either adopts it as the baseline or treats the call as an edit
// and writes the recovery file.
void TMuhasebe_Fis::degisiklikOldu()
{
    if (fYukleniyor)
        return;
    QCryptographicHash ozet(QCryptographicHash::Sha1);
    for (int r = 0; r < Satirlar->rowCount(); ++r)
        for (int c = 0; c < fsSutunSayisi; ++c) {
            ozet.addData(Satirlar->item(r, c)->text().toUtf8());
            // The separator keeps cell borders in the digest: without it, "12" next to "3" and "1"
            // next to "23" would give the same result.
            ozet.addData("\x1f");
        }
    const QString yeni = QString::fromLatin1(ozet.result().toHex());
    if (fSatirOzeti->text().isEmpty()) {
        // the loaded state
        fSatirOzeti->setText(yeni);
        return;
    }
    fSatirOzeti->setText(yeni);
    kurtarmaYaz();
}

// Builds a voucher from the screen and leaves the screen and fFis untouched. Unreadable cells
// don't stop the reading: each adds a message, so the user sees them all at once. When the result
// is false, the voucher is incomplete and must not be used.
bool TMuhasebe_Fis::EkrandakiFis(TEntegrasyon &fis, QStringList &hatalar) const
{
    // Starting from the loaded voucher keeps what the widgets don't hold, such as the record ID
    // and the numbers. The lines are rebuilt from the grid.
    fis = fFis;
    fis.FisTarihi = edTarih->date();
    fis.FisTipi = TEntegrasyonFisTipi(int(eftMahsup) + cbFisTuru->currentData().toInt());
    fis.FisAciklamasi = edAciklama->text().trimmed();
    fis.SetBelgeTuruDegeri(qint16(cbBelgeTipi->currentData().toInt()));
    fis.BelgeAdi = fis.BelgeTuruDegeri() ? cbBelgeTipi->currentText() : QString();
    fis.FisMaddeleri.Clear();
    for (int r = 0; r < Satirlar->rowCount(); ++r) {
        const auto metin = [this, r](int c) { return Satirlar->item(r, c)->text().trimmed(); };
        bool bos = true;
        // Wholly empty rows are skipped, the closing one among them. A row with a single filled
        // cell counts as a line.
        for (int c = 0; c < fsSutunSayisi && bos; ++c)
            bos = metin(c).isEmpty();
        if (bos)
            continue;
        TEntegrasyonFisMaddesi &s = fis.FisMaddeleri.Add();
        // Counts grid rows, not voucher lines: with the second row empty, an error in the third
        // still reads "3. satır", which is where the user finds it.
        const QString yer = QStringLiteral("%1. satır : ").arg(r + 1);
        s.HesapKodu = metin(fsHesapKodu);
        s.Aciklama = metin(fsAciklama);
        s.EvrakNo = metin(fsBelgeNo);
        s.VergiNo = metin(fsVergiNo);
        s.DovizKodu = metin(fsDovizKodu);
        s.UrunKodu = metin(fsUrunKodu);
        s.GcbTescilNo = metin(fsGcbTescilNo);
        s.GgbTescilNo = metin(fsGgbTescilNo);
        if (!TarihMetniOku(metin(fsBelgeTarihi), s.Tarih))
            hatalar << yer + QStringLiteral("Belge tarihi geçersiz (%1).").arg(metin(fsBelgeTarihi));
        if (!TutarMetniOku(metin(fsBorc), s.Borc))
            hatalar << yer + QStringLiteral("Borç tutarı geçersiz (%1).").arg(metin(fsBorc));
        if (!TutarMetniOku(metin(fsAlacak), s.Alacak))
            hatalar << yer + QStringLiteral("Alacak tutarı geçersiz (%1).").arg(metin(fsAlacak));
        if (!SayiMetniOku(metin(fsMiktar), s.Miktar))
            hatalar << yer + QStringLiteral("Miktar geçersiz (%1).").arg(metin(fsMiktar));
        if (!SayiMetniOku(metin(fsDovizMiktar), s.DovizMiktar))
            hatalar << yer + QStringLiteral("Döviz tutarı geçersiz (%1).").arg(metin(fsDovizMiktar));
    }
    return hatalar.isEmpty();
}

void TMuhasebe_Fis::kaydetBasla(bool &onay)
{
    // Both flags are cleared first, so a refused save can neither be logged nor write a voucher
    // left from an earlier attempt.
    fKaydedildi = false;
    fBekliyor = false;
    if (!FirmaSecili()) {
        onay = false;
        return;
    }
    TEntegrasyon fis;
    QStringList hatalar;
    if (!EkrandakiFis(fis, hatalar)) {
        Uyar(QStringLiteral("-> Geçersiz Değer\n") + hatalar.join(u'\n'));
        onay = false;
        return;
    }
    fis.BolmeAyari = -1;
    fis.HataUyarisi = false;
    if (!fis.Denetle()) {
        Uyar(fis.HataMesaji());
        onay = false;
        return;
    }
    // kaydet writes this copy and doesn't read the widgets again, so what is stored is exactly
    // what passed the check.
    fBekleyen = fis;
    fBekliyor = true;
}

void TMuhasebe_Fis::kaydet()
{
    // Nothing is pending unless kaydetBasla accepted the voucher. The mark is cleared before
    // writing, so each check allows one attempt.
    if (!fBekliyor)
        return;
    TEntegrasyon fis = fBekleyen;
    fBekliyor = false;
    int toplam = 0;
    // The progress total counts lines with an amount on either side; three lines, one of them
    // without an amount, make 2.
    for (const TEntegrasyonFisMaddesi &m : fis.FisMaddeleri.Satirlar())
        toplam += m.Borc != Currency() || m.Alacak != Currency() ? 1 : 0;
    IslemIlerlemeSayisiAta(toplam);
    fis.Ilerleme = [](int yazilan, int) { IslemIlerlet(QStringLiteral("Fiş satırları yazılıyor..."), 50, yazilan); };
    // On failure the screen, its edits and the recovery file all remain, so the user can correct
    // the voucher and save again.
    if (!fis.Kaydet()) {
        Uyar(fis.HataMesaji());
        return;
    }
    // The progress callback belongs to this one write and must not travel into fFis with the copy
    // below.
    fis.Ilerleme = nullptr;
    fKaydedildi = true;
    QFile::remove(KurtarmaDosyasi());
    const QList<TKaydedilenFis> parcalar = fis.Kaydedilenler();
    if (parcalar.size() == 1) {
        // The lines on the screen are the lines stored: only the numbers are new.
        fFis = fis;
        // Ties the screen to the stored record, which a later delete addresses by this ID.
        fFis.KayitID = parcalar.first().KayitID;
        numaralariGoster();
        // Makes the saved rows the new baseline; a digest left in place would count as an edit and
        // write the recovery file that was just removed.
        fSatirOzeti->setText(QString());
        degisiklikOldu();
    } else {
        // The screen stays on the voucher that kept the record (the first part for a new one).
        TEntegrasyon okunan = ekranFisi();
        // After a split the screen's lines are spread over several vouchers, so the first part is
        // read back from the database instead of keeping them all on display.
        if (okunan.FisOku(parcalar.first().KayitID))
            satirlariDoldur(okunan);
    }
    listeleriYenile();
    if (parcalar.size() > 1)
        Uyar(QStringLiteral("Fiş, bölme ayarına göre %1 fişe bölünerek kaydedildi.").arg(parcalar.size()));
}

// Deletes the stored record behind the screen. A voucher that was never saved has no record ID, so
// nothing is asked or done.
void TMuhasebe_Fis::sil()
{
    fKaydedildi = false;
    if (fFis.KayitID <= 0 || !FirmaSecili())
        return;
    if (MesajKutusuGoster(QStringLiteral("Fiş silinecektir, onaylıyor musunuz ?"), QStringLiteral("SİL"), mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    TEntegrasyon e = ekranFisi();
    fKaydedildi = e.KayitliFisiSil(fFis.KayitID);
    if (!fKaydedildi) {
        Uyar(e.HataMesaji());
        return;
    }
    // Copied before YeniFis replaces fFis with a blank voucher.
    const TEntegrasyon silinen = fFis;
    YeniFis();
    // the log row tells which voucher went
    fFis.SetNumaralar(silinen.FisNo(), silinen.YevmiyeNo());
    fFis.FisTarihi = silinen.FisTarihi;
    fFis.FisAciklamasi = silinen.FisAciklamasi;
    listeleriYenile();
}

// Lets the user pick an account from the chart for one row. The row number comes from an editor
// opened earlier, so it is checked against the present row count.
void TMuhasebe_Fis::hesapSec(int satir)
{
    if (!FirmaSecili() || satir < 0 || satir >= Satirlar->rowCount())
        return;
    QDialog d(this);
    d.setObjectName(QStringLiteral("HesapSecimi"));
    d.setWindowTitle(QStringLiteral("Hesap Planı"));
    auto *y = new QVBoxLayout(&d);
    auto *ara = new QLineEdit(&d);
    ara->setObjectName(QStringLiteral("edAra"));
    ara->setPlaceholderText(QStringLiteral("Ara..."));
    auto *liste = new QListWidget(&d);
    liste->setObjectName(QStringLiteral("lstHesaplar"));
    TMuhasebeHesapPlani &plan = MuhasebeHesapPlani();
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.GetItem(i);
        auto *oge = new QListWidgetItem(h->fHesapKodu + QStringLiteral("  ") + h->fHesapAdi, liste);
        // The code is kept apart from the displayed text, which joins code and name. The search
        // box looks in that text and so finds an account by either.
        oge->setData(Qt::UserRole, h->fHesapKodu);
    }
    connect(ara, &QLineEdit::textChanged, liste, [liste](const QString &metin) {
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setHidden(!liste->item(i)->text().contains(metin.trimmed(), Qt::CaseInsensitive));
    });
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(liste, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    y->addWidget(ara);
    y->addWidget(liste);
    y->addWidget(dugmeler);
    // Starts the dialog on the account already in the cell, if the chart has it.
    const QString mevcut = Satirlar->item(satir, fsHesapKodu)->text().trimmed();
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->data(Qt::UserRole).toString() == mevcut)
            liste->setCurrentRow(i);
    if (ModalGoster(&d) != QDialog::Accepted || !liste->currentItem())
        return;
    const QString kod = liste->currentItem()->data(Qt::UserRole).toString();
    // When the cell's editor is still open it gets the code as well; otherwise its old text would
    // overwrite the choice once the editor commits.
    if (auto *editor = qobject_cast<TvxHesapKodu *>(QApplication::focusWidget()))
        editor->setText(kod);
    // Setting the cell fires hucreDegisti, which fills in the account name and updates totals and
    // recovery file.
    Satirlar->item(satir, fsHesapKodu)->setText(kod);
}

// ---- Crash recovery ----

void TMuhasebe_Fis::kurtarmaYaz()
{
    if (!FirmaSecili())
        return;
    // The number is stored as text because a JSON number is read as a double, which can't hold
    // each 64-bit integer exactly beyond 2 to the power of 53.
    QJsonObject baslik{
        {QStringLiteral("id"), fFis.KayitID},
        {QStringLiteral("fisNo"), QString::number(fFis.FisNo().Ham())},
        {QStringLiteral("yevmiyeNo"), fFis.YevmiyeNo()},
        {QStringLiteral("tarih"), edTarih->date().toString(Qt::ISODate)},
        {QStringLiteral("fisTuru"), cbFisTuru->currentData().toInt()},
        {QStringLiteral("aciklama"), edAciklama->text()},
        {QStringLiteral("belgeTipi"), cbBelgeTipi->currentData().toInt()},
        {QStringLiteral("belgeTipiAciklama"), cbBelgeTipi->currentText()},
    };
    // The raw cell texts are stored, not parsed values, so half-typed or invalid entries survive
    // too.
    const QJsonArray satirlar = KurtarmaSatirlari(Satirlar->rowCount(), fsSutunSayisi,
                                                  [this](int r, int c) { return Satirlar->item(r, c)->text(); });
    KurtarmaYaz(KurtarmaDosyasi(), baslik, satirlar);
}

// Restores the saved screen from the file's contents. Unreadable data returns false before
// anything is touched.
bool TMuhasebe_Fis::kurtarmaYukle(const QByteArray &veri)
{
    QJsonObject b;
    QDate tarih;
    qint64 fisNo = 0;
    QList<QStringList> satirlar;
    if (!KurtarmaOku(veri, fsSutunSayisi, b, tarih, fisNo, satirlar))
        return false;
    // Everything read: only now does the screen change.
    TEntegrasyon fis = ekranFisi();
    // With its ID and numbers back, a recovered voucher that was already stored still refers to
    // its own record and isn't taken for a new one.
    fis.KayitID = b.value(u"id").toInt();
    fis.SetNumaralar(Currency::HamDegerden(fisNo), b.value(u"yevmiyeNo").toInt());
    fis.FisTarihi = tarih;
    fis.FisTipi = TEntegrasyonFisTipi(int(eftMahsup) + qBound(0, b.value(u"fisTuru").toInt(), 4));
    fis.FisAciklamasi = b.value(u"aciklama").toString();
    fis.SetBelgeTuruDegeri(qint16(b.value(u"belgeTipi").toInt()));
    fis.BelgeAdi = b.value(u"belgeTipiAciklama").toString();
    belgeTurleriniDoldur();
    // The voucher has no lines at this point, so this sets the header and an empty grid. The rows
    // follow below as raw texts, since a trip through typed fields would lose cells that don't
    // parse.
    satirlariDoldur(fis);
    fYukleniyor = true;
    Satirlar->removeRows(0, Satirlar->rowCount());
    for (const QStringList &hucreler : std::as_const(satirlar)) {
        QList<QStandardItem *> ogeler;
        for (int c = 0; c < fsSutunSayisi; ++c) {
            auto *oge = new QStandardItem(hucreler[c]);
            if (c == fsHesapAdi)
                oge->setEditable(false);
            ogeler << oge;
        }
        Satirlar->appendRow(ogeler);
    }
    bosSatirEkle();
    fYukleniyor = false;
    toplamlariGuncelle();
    // unsaved: the change watch and the file both stay
    VelnaForm1->setDegistirildi(false);
    // Any text that isn't empty will do: it differs from the digest just stored, so the voucher
    // counts as changed, and the next edit goes straight to writing the file instead of being
    // taken as the baseline.
    fSatirOzeti->setText(QStringLiteral("kurtarildi"));
    return true;
}

void TMuhasebe_Fis::KurtarmaDosyasiniDenetle()
{
    // The namespace is needed because the member function of the same name hides the shared one,
    // and an unqualified call would look no further than the class.
    FisOrtak::KurtarmaDosyasiniDenetle(
        KurtarmaDosyasi(), QStringLiteral("Kaydedilmemiş bir muhasebe fişi bulundu. Fiş geri yüklensin mi ?"),
        [this](const QByteArray &veri) { return kurtarmaYukle(veri); });
}

// Registers a factory for each screen under its class's meta object, which lets the framework
// create them without knowing their types.
void FisEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_FisListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_FisListesi(sahip); });
    FormSinifiKaydet(TMuhasebe_Fis::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Fis(sahip); });
}
