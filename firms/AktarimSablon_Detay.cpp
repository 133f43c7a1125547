/*
 * Edits the import templates and runs an import with the one on screen. The list opens a template
 * into the editor, whose grid pairs each field of the chosen kind with the source column it is
 * read from. fID links the editor to its row, 0 meaning a new template, and Kaydet chooses between
 * update and insert by it. A field's position in its kind is also its grid row, its index in
 * SutunDegerleri and the number in its table column. fDolduruluyor mutes the selection and kind
 * handlers while code fills the widgets.
 */
#include "firms/AktarimSablon_Detay.h"

#include "ui_AktarimSablon_Detay.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbSorgu.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

const QString kTablo = QStringLiteral("GNL_AKTARIM_SABLONLARI");
// The width of a column text E01D ... E99D.
constexpr int kSutunUzunlugu = 30;

// From a position counted from 0 to a column counted from 1 with two digits: 0 gives E01D, 9 gives
// E10D.
QString sutunAlani(int i)
{
    return QStringLiteral("E%1D").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// The column cell of the field grid takes no more than the table column holds.
class TSutunEditoru : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The limit works on typing in the cell. Text put into the item by code, as in SutunYaz, does
    // not pass through an editor.
    QWidget *createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &secenek,
                          const QModelIndex &indeks) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(ebeveyn, secenek, indeks);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setMaxLength(kSutunUzunlugu);
        return w;
    }
};

// Initialising this constant registers the form during static initialisation; the comma expression
// merely turns the call into a value.
const bool kSinifKayitli = (AktarimSablonSinifiniKaydet(), true);

} // namespace

TGenel_AktarimSablon_Detay::TGenel_AktarimSablon_Detay(QWidget *sahip)
    : QWidget(sahip), ui(std::make_unique<Ui::TGenel_AktarimSablon_Detay>())
{
    ui->setupUi(this);
    for (const TAktarimTuru &t : AktarimTurleri())
        ui->cbIslemTuru->addItem(QString::fromUtf8(t.Adi), t.Kod);
    // The position in this box is itself the stored DOSYA_TURU, and YeniSablon uses adtXlsx as an
    // index, so the names have to come in the order of those codes. The kind box differs: it
    // carries its code as item data.
    ui->cbDosyaTuru->addItems(AktarimDosyaTuruAdlari());

    ui->grSablonlar->setColumnCount(3);
    ui->grSablonlar->setHorizontalHeaderLabels(
        {QStringLiteral("Şablon Kodu"), QStringLiteral("Şablon Adı"), QStringLiteral("İşlem Türü")});
    ui->grSablonlar->horizontalHeader()->setStretchLastSection(true);
    ui->grSablonlar->verticalHeader()->hide();
    ui->grAlanlar->setColumnCount(2);
    ui->grAlanlar->setHorizontalHeaderLabels({QStringLiteral("Alan"), QStringLiteral("Sütun")});
    ui->grAlanlar->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->grAlanlar->verticalHeader()->hide();
    ui->grAlanlar->setItemDelegateForColumn(1, new TSutunEditoru(ui->grAlanlar));

    // Connected after the boxes are filled, so adding the entries does not start the handler.
    connect(ui->cbIslemTuru, &QComboBox::currentIndexChanged, this, [this] { IslemTuruDegisti(); });
    connect(ui->btnDosyaSec, &QToolButton::clicked, this, [this] { DosyaSec(); });
    connect(ui->grSablonlar, &QTableWidget::itemSelectionChanged, this, [this] {
        if (fDolduruluyor)
            return;
        const QList<QTableWidgetItem *> secili = ui->grSablonlar->selectedItems();
        // The template's ID is kept on the item of column 0, whichever cell of the row was
        // selected.
        if (!secili.isEmpty())
            SablonAc(ui->grSablonlar->item(secili.first()->row(), 0)->data(Qt::UserRole).toInt());
    });

    VelnaForm1 =
        CalismaEkraniDenetcisi(this, QStringLiteral("Aktarım Şablonları"), QStringLiteral("Aktarım Şablonları"));
    TIslemler *islemler = VelnaForm1->Islemler();
    islemler->Yeni->OnGerceklestir = [this] { YeniSablon(); };
    islemler->Kayit->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    islemler->Kayit->OnBasla = [this](bool &onay) {
        QString hata;
        if (!dogrula(hata)) {
            MesajKutusuGoster(hata, QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgTamam}));
            onay = false;
        }
    };
    islemler->Kayit->OnGerceklestir = [this] { Kaydet(); };
    islemler->Sil->OnGerceklestir = [this] { Sil(); };
    islemler->IceAktar->setAciklama(QStringLiteral("İçe Aktar"));
    islemler->IceAktar->OnGerceklestir = [this] { IceAktarGerceklestir(); };
    // Nothing to reload: the template queries here have no firm condition.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [] {};

    // The blank template comes first: it sets fID to 0 and fills the field grid, and Listele then
    // selects no row.
    YeniSablon();
    Listele();
}

TGenel_AktarimSablon_Detay::~TGenel_AktarimSablon_Detay() = default;

void TGenel_AktarimSablon_Detay::Listele()
{
    // Removing rows and selecting one both raise the selection signal, which would reopen a
    // template and overwrite the editor in the middle of the refill.
    fDolduruluyor = true;
    ui->grSablonlar->setRowCount(0);
    TSorguCalistir r(dtDataSet);
    r.Ekle(QStringLiteral("SELECT ID, KODU, SABLON_ADI, ISLEM_TURU FROM GNL_AKTARIM_SABLONLARI ORDER BY ISLEM_TURU, "
                          "KODU"));
    r.Execute();
    for (; !r.Eof(); r.Next()) {
        const int satir = ui->grSablonlar->rowCount();
        ui->grSablonlar->insertRow(satir);
        // A kind that is not in the definitions shows its stored number in place of a name.
        const TAktarimTuru *tur = AktarimTuruBul(r.FieldByName(QStringLiteral("ISLEM_TURU")).toInt());
        auto *kod = new QTableWidgetItem(r.FieldByName(QStringLiteral("KODU")).toString());
        kod->setData(Qt::UserRole, r.FieldByName(QStringLiteral("ID")).toInt());
        ui->grSablonlar->setItem(satir, 0, kod);
        ui->grSablonlar->setItem(satir, 1,
                                 new QTableWidgetItem(r.FieldByName(QStringLiteral("SABLON_ADI")).toString()));
        ui->grSablonlar->setItem(satir, 2,
                                 new QTableWidgetItem(tur ? QString::fromUtf8(tur->Adi)
                                                          : r.FieldByName(QStringLiteral("ISLEM_TURU")).toString()));
        // The open template stays marked after a refresh; with fID at 0 no row is selected.
        if (fID > 0 && kod->data(Qt::UserRole).toInt() == fID)
            ui->grSablonlar->selectRow(satir);
    }
    r.Close();
    fDolduruluyor = false;
}

int TGenel_AktarimSablon_Detay::SablonSayisi() const
{
    return ui->grSablonlar->rowCount();
}

// Opens a template and returns false, with the editor untouched, if its row is gone or cannot be
// read.
bool TGenel_AktarimSablon_Detay::SablonAc(int id)
{
    TSablonKaydi s;
    TSorguCalistir r(dtDataSet);
    // The kind is read by itself first, because AktarimSablonuOku has to be told which kind it is
    // reading.
    r.Ekle(QStringLiteral("SELECT ISLEM_TURU FROM GNL_AKTARIM_SABLONLARI WHERE ID=:ID"));
    r.ParametreEkle(QStringLiteral("ID"), ptInteger, id);
    r.Execute();
    if (r.Eof())
        return false;
    const int islemTuru = r.FieldByName(QStringLiteral("ISLEM_TURU")).toInt();
    r.Close();
    if (!AktarimSablonuOku(id, 1, s, quint8(islemTuru)))
        return false;
    fID = s.ID;
    // Without the lock, setting the kind would run IslemTuruDegisti and rebuild the grid from the
    // previous template's columns.
    fDolduruluyor = true;
    ui->edKodu->setText(s.KODU);
    ui->edSablonAdi->setText(s.SABLON_ADI);
    const int turIndeksi = ui->cbIslemTuru->findData(s.ISLEM_TURU);
    // An unknown kind gives -1: the box goes blank, the field grid stays empty and dogrula asks
    // for a kind.
    ui->cbIslemTuru->setCurrentIndex(turIndeksi);
    // A stored number outside the list is pulled to its nearest end: with three names, 7 becomes 2
    // and -1 becomes 0.
    ui->cbDosyaTuru->setCurrentIndex(qBound(0, s.DOSYA_TURU, ui->cbDosyaTuru->count() - 1));
    ui->edDosyaKonum_NM->setText(s.DOSYA_KONUM);
    ui->spBaslangicSatirNo->setValue(qMax(1, s.BASLANGIC_SATIR_NO));
    ui->edOndalikAyrac->setText(QString(s.ONDALIK_AYRAC));
    fDolduruluyor = false;
    // Placed after the kind is set, since alanlariDoldur takes the kind from the box and not from
    // the record.
    alanlariDoldur(&s);
    // Marks the row for a call that did not come from the list. The lock keeps this selection from
    // opening the template again.
    for (int i = 0; i < ui->grSablonlar->rowCount(); ++i)
        if (ui->grSablonlar->item(i, 0)->data(Qt::UserRole).toInt() == fID) {
            fDolduruluyor = true;
            ui->grSablonlar->selectRow(i);
            fDolduruluyor = false;
        }
    return true;
}

// Resets the editor without touching the table; as fID is 0, the next Kaydet inserts a row.
void TGenel_AktarimSablon_Detay::YeniSablon()
{
    fID = 0;
    fDolduruluyor = true;
    ui->edKodu->clear();
    ui->edSablonAdi->clear();
    ui->cbIslemTuru->setCurrentIndex(0);
    ui->cbDosyaTuru->setCurrentIndex(adtXlsx);
    ui->edDosyaKonum_NM->clear();
    ui->spBaslangicSatirNo->setValue(2);
    ui->edOndalikAyrac->setText(QStringLiteral(","));
    ui->grSablonlar->clearSelection();
    fDolduruluyor = false;
    alanlariDoldur(nullptr);
}

void TGenel_AktarimSablon_Detay::IslemTuruDegisti()
{
    if (fDolduruluyor)
        return;
    // The columns typed so far stay with the fields of the same name in the new kind.
    QHash<QString, QString> onceki;
    // Collected before the rebuild, which deletes the rows. The key is the field's name, so a
    // field in row 3 of the old kind and row 5 of the new one keeps its column, while names the
    // new kind lacks are dropped by SutunYaz.
    for (int i = 0; i < ui->grAlanlar->rowCount(); ++i)
        onceki.insert(ui->grAlanlar->item(i, 0)->data(Qt::UserRole).toString(), ui->grAlanlar->item(i, 1)->text());
    alanlariDoldur(nullptr);
    for (auto o = onceki.constBegin(); o != onceki.constEnd(); ++o)
        SutunYaz(o.key(), o.value());
}

void TGenel_AktarimSablon_Detay::alanlariDoldur(const TSablonKaydi *sablon)
{
    ui->grAlanlar->setRowCount(0);
    const TAktarimTuru *tur = AktarimTuruBul(ui->cbIslemTuru->currentData().toInt());
    if (!tur)
        return;
    // Grid row i, field i of the kind and SutunDegerleri[i] are the same field. EditordekiSablon
    // and Kaydet count on this, so the grid must not be sorted or filtered.
    for (int i = 0; i < tur->Alanlar.size(); ++i) {
        const TAktarimAlani &a = tur->Alanlar.at(i);
        ui->grAlanlar->insertRow(i);
        auto *baslik =
            new QTableWidgetItem(QString::fromUtf8(a.Baslik) + (a.Zorunlu ? QStringLiteral(" *") : QString()));
        // The name is kept apart from the caption, which may carry a " *" for a required field, so
        // that AlanSatiri can find the row by it.
        baslik->setData(Qt::UserRole, QString::fromLatin1(a.Alan));
        baslik->setFlags(baslik->flags() & ~Qt::ItemIsEditable);
        ui->grAlanlar->setItem(i, 0, baslik);
        ui->grAlanlar->setItem(i, 1, new QTableWidgetItem(sablon ? sablon->SutunDegerleri[size_t(i)] : QString()));
    }
}

// Gives the grid row of a field, or -1 if the current kind has no such field.
int TGenel_AktarimSablon_Detay::AlanSatiri(const QString &alan) const
{
    for (int i = 0; i < ui->grAlanlar->rowCount(); ++i)
        if (ui->grAlanlar->item(i, 0)->data(Qt::UserRole).toString() == alan)
            return i;
    return -1;
}

void TGenel_AktarimSablon_Detay::SutunYaz(const QString &alan, const QString &sutun)
{
    const int satir = AlanSatiri(alan);
    if (satir >= 0)
        ui->grAlanlar->item(satir, 1)->setText(sutun);
}

// Returns the editor's content in the tidied form that is checked, saved and imported alike: texts
// are trimmed and column letters raised, so " b " is read as "B".
TSablonKaydi TGenel_AktarimSablon_Detay::EditordekiSablon() const
{
    TSablonKaydi s;
    s.ID = fID;
    s.KODU = ui->edKodu->text().trimmed();
    s.SABLON_ADI = ui->edSablonAdi->text().trimmed();
    s.ISLEM_TURU = ui->cbIslemTuru->currentData().toInt();
    s.DOSYA_TURU = ui->cbDosyaTuru->currentIndex();
    s.DOSYA_KONUM = ui->edDosyaKonum_NM->text().trimmed();
    s.BASLANGIC_SATIR_NO = ui->spBaslangicSatirNo->value();
    const QString ayrac = ui->edOndalikAyrac->text().trimmed();
    // An empty separator counts as a comma, and of a longer text just the first character is
    // taken; dogrula then accepts a comma or a point.
    s.ONDALIK_AYRAC = ayrac.isEmpty() ? QChar(u',') : ayrac.at(0);
    for (int i = 0; i < ui->grAlanlar->rowCount() && i < int(s.SutunDegerleri.size()); ++i)
        s.SutunDegerleri[size_t(i)] = ui->grAlanlar->item(i, 1)->text().trimmed().toUpper();
    return s;
}

// Stops at the first problem and puts its message in hata. The checks without a query come first,
// so the database is asked about a template that is otherwise complete.
bool TGenel_AktarimSablon_Detay::dogrula(QString &hata) const
{
    const TSablonKaydi s = EditordekiSablon();
    if (s.KODU.isEmpty()) {
        hata = QStringLiteral("Şablon kodunu yazın.");
        return false;
    }
    if (s.SABLON_ADI.isEmpty()) {
        hata = QStringLiteral("Şablon adını yazın.");
        return false;
    }
    // The field loop below and Kaydet both use the kind's definition without a test of their own,
    // relying on this one.
    const TAktarimTuru *tur = AktarimTuruBul(s.ISLEM_TURU);
    if (!tur) {
        hata = QStringLiteral("İşlem türünü seçin.");
        return false;
    }
    if (s.ONDALIK_AYRAC != u',' && s.ONDALIK_AYRAC != u'.') {
        hata = QStringLiteral("Ondalık ayracı virgül (,) ya da nokta (.) olmalı.");
        return false;
    }
    for (int i = 0; i < tur->Alanlar.size(); ++i) {
        const QString &sutun = s.SutunDegerleri[size_t(i)];
        const QString baslik = QString::fromUtf8(tur->Alanlar.at(i).Baslik);
        // A result of 0 means that the text names no column. The letters and the numbers end at
        // the same place: IV is 9 x 26 + 22 = 256.
        if (!sutun.isEmpty() && SutunHarfiniIndekseCevir(sutun) == 0) {
            hata = QStringLiteral("%1 alanının sütunu (\"%2\") geçersiz: A, B, ... IV ya da 1 ile 256 arası bir "
                                  "sayı yazın.")
                       .arg(baslik, sutun);
            return false;
        }
        if (sutun.isEmpty() && tur->Alanlar.at(i).Zorunlu) {
            hata = QStringLiteral("%1 alanının okunacağı sütunu yazın.").arg(baslik);
            return false;
        }
    }
    TSorguCalistir r(dtDataSet);
    // A code may be repeated under another kind, but not within one. The ID condition leaves out
    // the row being edited, so saving a template again does not clash with itself.
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM GNL_AKTARIM_SABLONLARI WHERE KODU=:KODU AND ISLEM_TURU=:ISLEM_TURU "
                          "AND ID<>:ID"));
    r.ParametreEkle(QStringLiteral("KODU"), ptString, s.KODU);
    r.ParametreEkle(QStringLiteral("ISLEM_TURU"), ptInteger, s.ISLEM_TURU);
    r.ParametreEkle(QStringLiteral("ID"), ptInteger, fID);
    r.Execute();
    const bool varMi = !r.Eof() && r.FieldByName(QStringLiteral("COUNT")).toInt() > 0;
    r.Close();
    if (varMi) {
        hata = QStringLiteral("\"%1\" işlem türünde \"%2\" kodlu bir şablon zaten var.")
                   .arg(QString::fromUtf8(tur->Adi), s.KODU);
        return false;
    }
    return true;
}

// Checks again although the save's OnBasla handler has done so, which covers a direct call as
// well. Returns true once the row is committed and the list refreshed.
bool TGenel_AktarimSablon_Detay::Kaydet()
{
    QString hata;
    if (!dogrula(hata)) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const TSablonKaydi s = EditordekiSablon();
    const TAktarimTuru *tur = AktarimTuruBul(s.ISLEM_TURU);
    // Only the columns this editor shows are written; the login columns keep what is stored, and the columns of
    // fields the kind does not have keep theirs too.
    QStringList alanlar = {QStringLiteral("KODU"),         QStringLiteral("SABLON_ADI"),
                           QStringLiteral("ISLEM_TURU"),   QStringLiteral("DOSYA_TURU"),
                           QStringLiteral("DOSYA_KONUM"),  QStringLiteral("BASLANGIC_SATIR_NO"),
                           QStringLiteral("ONDALIK_AYRAK")};
    // Matched to alanlar by position; the loop below adds to both lists together, and a new column
    // has to go into the same place in each.
    QList<QVariant> degerler = {s.KODU,
                                s.SABLON_ADI,
                                s.ISLEM_TURU,
                                s.DOSYA_TURU,
                                s.DOSYA_KONUM,
                                s.BASLANGIC_SATIR_NO,
                                QString(s.ONDALIK_AYRAC)};
    for (int i = 0; i < tur->Alanlar.size(); ++i) {
        alanlar << sutunAlani(i);
        degerler << s.SutunDegerleri[size_t(i)];
    }
    if (fID > 0) {
        QStringList atamalar;
        // Each column name serves as its own parameter name, as in KODU=:KODU, so the loop below
        // can bind the values by the same list.
        for (const QString &a : alanlar)
            atamalar << a + QStringLiteral("=:") + a;
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("UPDATE GNL_AKTARIM_SABLONLARI SET %1 WHERE ID=:ID").arg(atamalar.join(u',')));
        r.ParametreEkle(QStringLiteral("ID"), ptInteger, fID);
        for (int i = 0; i < alanlar.size(); ++i)
            r.ParametreEkle(alanlar.at(i), ptVariant, degerler.at(i));
        r.Execute();
        r.CommitRetaining();
        r.Close();
    } else {
        VOZInsert ins(kTablo, QString(), -1);
        ins.HataMesajiVerme = true;
        // The record is started, filled and then executed; if the start fails, the fields are
        // skipped and the error text is shown.
        bool tamam = ins.Insert();
        for (int i = 0; tamam && i < alanlar.size(); ++i)
            ins.FieldByName(alanlar.at(i)).SetValue(degerler.at(i));
        if (!tamam || !ins.Execute()) {
            MesajKutusuGoster(ins.HataMesaji, QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
            return false;
        }
        ins.CommitRetaining();
        // Taking over the new ID turns the next save into an update instead of a second insert. It
        // has to precede Listele, which marks the row by fID.
        fID = ins.FieldByName(QStringLiteral("ID"), true).toInt();
    }
    Listele();
    return true;
}

bool TGenel_AktarimSablon_Detay::Sil()
{
    if (fID <= 0)
        return false;
    // "No" is the default button, so a hasty Enter deletes nothing.
    if (MesajKutusuGoster(QStringLiteral("\"%1\" şablonu silinecek. Onaylıyor musunuz?").arg(ui->edKodu->text()),
                          QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("DELETE FROM GNL_AKTARIM_SABLONLARI WHERE ID=:ID"));
    r.ParametreEkle(QStringLiteral("ID"), ptInteger, fID);
    r.Execute();
    r.CommitRetaining();
    r.Close();
    // The editor is emptied before the list is read, so fID no longer points to the deleted row.
    YeniSablon();
    Listele();
    return true;
}

// Returns an empty string when the user cancels, which both callers take as "do nothing".
QString TGenel_AktarimSablon_Detay::dosyaSor()
{
    QFileDialog d(this, QStringLiteral("Aktarılacak Dosya"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(AktarimDosyaFiltresi(ui->cbDosyaTuru->currentIndex()));
    // The template's place is where the choice starts.
    const QFileInfo konum(ui->edDosyaKonum_NM->text().trimmed());
    // A folder opens as the starting place, another non-empty path is offered as the chosen file,
    // and an empty one leaves the dialog's own start.
    if (konum.isDir())
        d.setDirectory(konum.absoluteFilePath());
    else if (!konum.filePath().isEmpty())
        d.selectFile(konum.absoluteFilePath());
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

void TGenel_AktarimSablon_Detay::DosyaSec()
{
    const QString yol = dosyaSor();
    if (!yol.isEmpty())
        ui->edDosyaKonum_NM->setText(yol);
}

// Works with what the editor holds now, saved or not. It shows the outcome itself and also returns
// it, so a caller has no need to report it again.
TAktarimSonucu TGenel_AktarimSablon_Detay::Aktar(const QString &yol)
{
    // one question for all the rows whose check digits fail, once the whole file is read
    const TAktarimSonucu sonuc = DosyadanAktar(EditordekiSablon(), yol, QString(), -1, [](const QString &soru) {
        return MesajKutusuGoster(soru, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) ==
               dgEvet;
    });
    MesajKutusuGoster(sonuc.Mesaj(), sonuc.Basarili ? QStringLiteral("BİLGİ") : QStringLiteral("DİKKAT"),
                      sonuc.Basarili ? mrTamam1 : mrDikkat1, Dugmeler({dgTamam}));
    return sonuc;
}

void TGenel_AktarimSablon_Detay::IceAktarGerceklestir()
{
    // The file picked here serves this one import; the place stored in the template is left as it
    // is, unlike in DosyaSec.
    const QString yol = dosyaSor();
    if (!yol.isEmpty())
        Aktar(yol);
}

void AktarimSablonSinifiniKaydet()
{
    FormSinifiKaydet(TGenel_AktarimSablon_Detay::staticMetaObject,
                     [](QWidget *sahip) { return new TGenel_AktarimSablon_Detay(sahip); });
}
