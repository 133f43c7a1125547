/*
 * Shows and edits the permissions of one content item, each row belonging to one user or one user
 * group. Ac stores the item's ID and fills the grid from YON_ICERIK_YETKILERI. Adding and editing
 * go through a modal dialog whose data source checks the row before it is saved. After a save the
 * panel runs ICERIK_YETKI_GUNCELLE for that row and reads the grid again, while a deletion runs
 * ICERIK_YETKI_SIL before the row itself is deleted. The content kind in Tanimlar must be set
 * before Ac, because the grid query and the dialog both use it.
 */
#include "shell/Form_YetkiPaneli.h"

#include "ui_Form_YetkiPaneli.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZVelnaField.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the array of combo boxes in the dialog's constructor, since the two are
// paired by index: entry 2, YETKI_SIL, is bound to cbSil.
const char *const kYetkiAlanlari[] = {"YETKI_ERISIM", "YETKI_DEGISTIR", "YETKI_SIL", "YETKI_YAZDIR"};

// An id column: a positive number, else none.
QVariant kimlik(const QVariant &v)
{
    // Null stands for "nobody chosen" throughout this code, so 0 and negative numbers become null
    // as well: 7 stays 7, while 0 gives an empty QVariant that reaches the procedures as NULL.
    const int n = DegerdenTamsayi(v);
    return n > 0 ? QVariant(n) : QVariant();
}

// Runs a procedure on the shared update transaction, with the writes of the saves before it, and commits.
void yordamCalistir(const QString &sql, const QList<QVariant> &degerler)
{
    // The design object and its database are both checked, so a missing connection ends in a
    // TVeritabaniHatasi with a readable message instead of a null pointer.
    TVeritabani *db = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!db)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    TSorgu q(db, db->DefaultUpdateTransaction());
    q.SetSQL(sql);
    // Values are bound by position to the names P0, P1 and so on, so the SQL must number its
    // parameters from 0 in the order of the list: the third value goes to :P2.
    for (qsizetype i = 0; i < degerler.size(); ++i)
        q.ParamByName(QStringLiteral("P%1").arg(i)).SetValue(degerler.at(i));
    q.ExecQuery();
    q.Close();
    // The commit keeps the transaction usable for the next call. It is not reached when ExecQuery
    // throws, so a failed statement commits nothing here.
    db->DefaultUpdateTransaction()->CommitRetaining();
}

void secenekleriKur(TvxImageComboBox *cb)
{
    cb->clear();
    // The item's value equals its position, 0 to 2, which is the number stored in the permission
    // columns. The captions come from IcerikYetkisiMetni, so the dialog and the grid show the same
    // words.
    for (int i = 0; i < 3; ++i)
        cb->OgeEkle(i, IcerikYetkisiMetni(i));
}

} // namespace

QString IcerikYetkisiMetni(const QVariant &deger)
{
    // Null is answered before the conversion to a number, because a null read as 0 would be shown
    // as "İzin Ver". A number outside 0 to 2, such as 3, also ends in an empty text.
    if (deger.isNull())
        return QString();
    switch (DegerdenTamsayi(deger)) {
    case 0:
        return QStringLiteral("İzin Ver");
    case 1:
        return QStringLiteral("İzin Verme");
    case 2:
        return QStringLiteral("Devral");
    }
    return QString();
}

// ---- The detail dialog ----

TYetkiFrame_Detay_Sanal::TYetkiFrame_Detay_Sanal(QWidget *parent)
    : QDialog(parent), fUi(std::make_unique<Ui::TYetkiFrame_Detay_Sanal>())
{
    fUi->setupUi(this);
    VelnaForm = new TVelnaForm(this);
    VelnaForm->setFormTipi(tftUsteAcilanEkran);

    Veri = new TvxVeriBaglantisi(this);
    Veri->TabloAdi = QStringLiteral("YON_ICERIK_YETKILERI");
    Veri->AnahtarAlan = QStringLiteral("ID");
    Veri->Ayarlar.Ciktilar = QStringList{QStringLiteral("ID")};
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    VelnaForm->VeriBaglantisi = Veri;

    TvxImageComboBox *yetkiler[] = {fUi->cbErisim, fUi->cbDegistir, fUi->cbSil, fUi->cbYazdir};
    // Each list is filled before it is bound to its column, so the values 0 to 2 already have
    // items when a record's value arrives.
    for (int i = 0; i < 4; ++i) {
        secenekleriKur(yetkiler[i]);
        yetkiler[i]->Baglanti().AlanAdi = QString::fromLatin1(kYetkiAlanlari[i]);
        yetkiler[i]->Baglanti().setVeriBaglantisi(Veri);
    }
    fUi->cbKullanici->Baglanti().AlanAdi = QStringLiteral("KULLANICI_ID");
    fUi->cbKullanici->Baglanti().setVeriBaglantisi(Veri);
    fUi->cbKullaniciGrubu->Baglanti().AlanAdi = QStringLiteral("KULLANICI_GRUBU_ID");
    fUi->cbKullaniciGrubu->Baglanti().setVeriBaglantisi(Veri);
    // a permission is a user's or a group's, never both
    connect(fUi->cbKullanici, &QComboBox::currentIndexChanged, this, [this] {
        // Setting the other list to its empty first row fires that list's handler too, but it
        // finds no positive id and stops there. With group 4 chosen, picking user 7 empties the
        // group and leaves the user at 7.
        if (!kimlik(fUi->cbKullanici->EditValue()).isNull())
            fUi->cbKullaniciGrubu->setCurrentIndex(0);
    });
    connect(fUi->cbKullaniciGrubu, &QComboBox::currentIndexChanged, this, [this] {
        if (!kimlik(fUi->cbKullaniciGrubu->EditValue()).isNull())
            fUi->cbKullanici->setCurrentIndex(0);
    });

    // the loaded ids must find their items
    Veri->OnYeniBasladi = [this](TvxVeriBaglantisi *, bool &) { listeleriDoldur(); };
    Veri->OnAcBasladi = [this](TvxVeriBaglantisi *, bool &) { listeleriDoldur(); };
    // The result of kayitBasladi becomes the data source's consent, so a false return refuses the
    // save.
    Veri->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &onay) { onay = kayitBasladi(); };
    connect(fUi->btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(fUi->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    VelnaForm->OnShow = [this] { EkraniHazirla(); };
    VelnaForm->FormOlustur();
}

// Defined here because the unique_ptr member needs the complete Ui type to delete it, and the
// header only declares that type.
TYetkiFrame_Detay_Sanal::~TYetkiFrame_Detay_Sanal() = default;

// Fills both lists afresh from the database while keeping the current choice. It runs from the
// data source's start handlers for a new record and for opening one.
void TYetkiFrame_Detay_Sanal::listeleriDoldur()
{
    const struct
    {
        TvxImageComboBox *cb;
        const char *sql;
    } listeler[] = {
        {fUi->cbKullanici, "SELECT ID, ADI_SOYADI, KULLANICI_KODU FROM YON_KULLANICILAR ORDER BY ADI_SOYADI"},
        {fUi->cbKullaniciGrubu, "SELECT ID, GRUP_ADI, ID FROM YON_KULLANICI_GRUPLARI ORDER BY GRUP_ADI"},
    };
    for (const auto &l : listeler) {
        const QVariant secili = l.cb->EditValue();
        // Signals stay blocked until the end of this pass. Otherwise restoring a positive id below
        // would run the handler that empties the other list.
        const QSignalBlocker sus(l.cb);
        l.cb->clear();
        // The empty entry must stay first: the handlers that exclude user and group from each
        // other choose "none" with index 0.
        l.cb->OgeEkle(QVariant(), QString());
        TSorguCalistir r(dtQuery);
        r.Ekle(QString::fromLatin1(l.sql));
        r.Execute();
        // The third column of the query goes in brackets to tell equal names apart. For groups the
        // query names ID twice, so a group "Destek" with ID 4 is listed as "Destek (4)".
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            l.cb->OgeEkle(q->Value(0),
                          DegerdenMetin(q->Value(1)) + QStringLiteral(" (") + DegerdenMetin(q->Value(2)) + u')');
        l.cb->setEditValue(secili);
        // A choice that no longer has an item, for example a deleted user, falls back to the empty
        // entry instead of leaving the list without a current row.
        if (l.cb->currentIndex() < 0)
            l.cb->setCurrentIndex(0);
    }
}

void TYetkiFrame_Detay_Sanal::EkraniHazirla()
{
    // A null key marks a new record, here and in kayitBasladi. For an existing row the user and
    // group lists are locked, so an edit changes just the four permissions.
    const bool yeni = Veri->AnahtarDegeri.isNull();
    fUi->cbKullanici->setEnabled(yeni);
    fUi->cbKullaniciGrubu->setEnabled(yeni);
    // a new permission starts inheriting
    if (yeni)
        for (TvxImageComboBox *cb : {fUi->cbErisim, fUi->cbDegistir, fUi->cbSil, fUi->cbYazdir})
            cb->setEditValue(2);
}

bool TYetkiFrame_Detay_Sanal::kayitBasladi()
{
    const QVariant kullanici = kimlik(fUi->cbKullanici->EditValue());
    const QVariant grup = kimlik(fUi->cbKullaniciGrubu->EditValue());
    // Equal null states mean that both are empty or both are filled, and either is refused. User 7
    // without a group gives false against true and passes.
    if (kullanici.isNull() == grup.isNull()) {
        MesajKutusuGoster(QStringLiteral("Lütfen \"Kullanıcı\" veya \"Kullanıcı Grubu\" alanını doldurunuz."),
                          QStringLiteral("EKSİK BİLGİ"), mrProblem, Dugmeler({dgTamam}));
        return false;
    }
    const bool yeni = Veri->AnahtarDegeri.isNull();
    // A new row takes the content kind and ID that the panel put into the dialog. An existing row
    // keeps its own, read from the record, so the duplicate check looks at the item the row really
    // belongs to.
    const QVariant kod = yeni ? QVariant(IcerikTipi) : Veri->FieldByName(QStringLiteral("ICERIK_KODU"))->AsVariant();
    const QVariant icerik = yeni ? QVariant(IcerikID) : Veri->FieldByName(QStringLiteral("ICERIK_ID"))->AsVariant();
    // one permission per user and per group on an item; a missing id counts as 0
    TSorguCalistir r(dtQuery);
    // COALESCE is needed because NULL never equals anything in SQL. For user 7 without a group the
    // query looks for 7 and 0, which matches a stored row with KULLANICI_ID 7 and a NULL group.
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = :KOD AND ICERIK_ID = :ICERIK "
                          "AND COALESCE(KULLANICI_ID, 0) = :KULLANICI AND COALESCE(KULLANICI_GRUBU_ID, 0) = :GRUP AND "
                          "ID <> :ID"));
    r.ParamByName(QStringLiteral("KOD")).SetValue(kod);
    r.ParamByName(QStringLiteral("ICERIK")).SetValue(icerik);
    r.ParamByName(QStringLiteral("KULLANICI")).SetValue(kullanici.isNull() ? 0 : kullanici.toInt());
    r.ParamByName(QStringLiteral("GRUP")).SetValue(grup.isNull() ? 0 : grup.toInt());
    // The row being edited must not count as its own duplicate. A new row has no ID yet, so -1 is
    // sent, which excludes no row with a positive ID.
    r.ParamByName(QStringLiteral("ID")).SetValue(yeni ? -1 : DegerdenTamsayi(Veri->AnahtarDegeri));
    r.Execute();
    TSorgu *q = r.Query();
    if (q->Open() && !q->Eof() && DegerdenTamsayi(q->Value(0)) > 0) {
        MesajKutusuGoster(QStringLiteral("Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."),
                          QStringLiteral("DİKKAT"), mrProblem, Dugmeler({dgTamam}));
        return false;
    }
    if (yeni) {
        // These two columns have no editor in the dialog, so they are filled here, after the
        // checks have passed and before the data source writes the row.
        Veri->FieldByName(QStringLiteral("ICERIK_KODU"))->SetAsVariant(IcerikTipi);
        Veri->FieldByName(QStringLiteral("ICERIK_ID"))->SetAsVariant(IcerikID);
    }
    return true;
}

bool TYetkiFrame_Detay_Sanal::Tamam()
{
    // The dialog stays open when the save is refused or fails. accept() is what lets dialogAc tell
    // a saved row from a cancelled one.
    if (!Veri->Kaydet())
        return false;
    accept();
    return true;
}

// ---- The panel ----

TYetkiPaneli::TYetkiPaneli(QWidget *parent) : QWidget(parent)
{
    auto *duzen = new QVBoxLayout(this);
    auto *dugmeler = new QHBoxLayout;
    const struct
    {
        const char *ad, *metin;
        void (TYetkiPaneli::*komut)();
    } komutlar[] = {{"btnEkle", "&Ekle", &TYetkiPaneli::Ekle},
                    {"btnDuzenle", "&Düzenle", &TYetkiPaneli::Duzenle},
                    {"btnSil", "&Sil", &TYetkiPaneli::Sil}};
    for (const auto &k : komutlar) {
        auto *b = new QPushButton(QString::fromUtf8(k.metin), this);
        b->setObjectName(QString::fromLatin1(k.ad));
        connect(b, &QPushButton::clicked, this, k.komut);
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch();
    duzen->addLayout(dugmeler);

    fGrid = new QTableWidget(0, ysSutunSayisi, this);
    fGrid->setObjectName(QStringLiteral("grYetkiler"));
    fGrid->setHorizontalHeaderLabels({"ID", "İçerik Kodu", "Makale ID", "Kullanıcı ID", "Kullanıcı Grubu ID", "YETKİ",
                                      "ERİŞİM", "DEĞİŞTİRME", "SİLME", "YAZDIRMA", "MODIFIED"});
    // The column is hidden but stays in the enum, so the header labels must still name every
    // column up to ysSutunSayisi.
    fGrid->setColumnHidden(ysModified, true);
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->horizontalHeader()->setStretchLastSection(true);
    // Sends the grid's key presses through eventFilter, where Enter opens the dialog as a double
    // click does.
    fGrid->installEventFilter(this);
    connect(fGrid, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    duzen->addWidget(fGrid);
}

TYetkiPaneli::~TYetkiPaneli() = default;

bool TYetkiPaneli::Ac(int AsilTabloAnahtarID)
{
    // The ID must be stored before the grid is filled, since the query reads fIcerikID. Ekle later
    // passes the same ID to the dialog.
    fIcerikID = AsilTabloAnahtarID;
    Tanimlar.AsilTablo.AnahtarDegeri = AsilTabloAnahtarID;
    gridiDoldur();
    return true;
}

void TYetkiPaneli::gridiDoldur()
{
    // the names the id columns show, read again with every opening
    QHash<int, QString> kullanicilar, grupAdlari, grupAciklamalari;
    {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT ID, KULLANICI_KODU, ADI_SOYADI FROM YON_KULLANICILAR"));
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            kullanicilar.insert(DegerdenTamsayi(q->Value(0)), DegerdenMetin(q->Value(2)));
    }
    {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT ID, GRUP_ADI, ACIKLAMA FROM YON_KULLANICI_GRUPLARI"));
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            grupAdlari.insert(DegerdenTamsayi(q->Value(0)), DegerdenMetin(q->Value(1)));
            grupAciklamalari.insert(DegerdenTamsayi(q->Value(0)), DegerdenMetin(q->Value(2)));
        }
    }
    // Old rows are dropped before reading, so a refill never appends to them. The current row is
    // lost with them.
    fGrid->setRowCount(0);
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT ID, ICERIK_KODU, ICERIK_ID, KULLANICI_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, "
                          "YETKI_DEGISTIR, YETKI_SIL, YETKI_YAZDIR FROM YON_ICERIK_YETKILERI WHERE ICERIK_KODU = "
                          ":KOD AND ICERIK_ID = :ICERIK ORDER BY ID"));
    r.ParamByName(QStringLiteral("KOD")).SetValue(Tanimlar.AsilTablo.IcerikTipi);
    r.ParamByName(QStringLiteral("ICERIK")).SetValue(fIcerikID);
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const int satir = fGrid->rowCount();
        fGrid->insertRow(satir);
        // Every cell holds its raw value under Qt::UserRole beside the text shown. Duzenle and Sil
        // read ids from there, because the user and group columns show names instead of numbers.
        const auto hucre = [&](int sutun, const QVariant &deger, const QString &metin) {
            auto *h = new QTableWidgetItem(metin);
            h->setData(Qt::UserRole, deger);
            fGrid->setItem(satir, sutun, h);
        };
        // Enum values 0 to 2 double as field positions of the query, so the SELECT list and TSutun
        // must keep the same order for these columns.
        for (int s = ysID; s <= ysIcerikID; ++s)
            hucre(s, q->Value(s), DegerdenMetin(q->Value(s)));
        const int kullanici = DegerdenTamsayi(q->Value(3)), grup = DegerdenTamsayi(q->Value(4));
        // An id without an entry in the hash shows an empty text, but its raw value is still kept
        // in the cell.
        hucre(ysKullanici, q->Value(3), kullanicilar.value(kullanici));
        hucre(ysKullaniciGrubu, q->Value(4), grupAciklamalari.value(grup));
        // The caption of the row is the group's name if it has a group, otherwise the user's name.
        // Sil quotes this text in its question.
        hucre(ysYetki, QVariant(), grup > 0 ? grupAdlari.value(grup) : kullanicilar.value(kullanici));
        // Columns and fields run in parallel, one apart because ysYetki has no field: for i = 2
        // the field is 7, YETKI_SIL, and the column is 8, ysSil.
        for (int i = 0; i < 4; ++i)
            hucre(ysErisim + i, q->Value(5 + i), IcerikYetkisiMetni(q->Value(5 + i)));
        hucre(ysModified, false, QString());
    }
}

QVariant TYetkiPaneli::dialogAc(const QVariant &anahtar)
{
    TYetkiFrame_Detay_Sanal d(this);
    // Both values must be set before the form opens, because it is modal and kayitBasladi uses
    // them during the save.
    d.IcerikTipi = Tanimlar.AsilTablo.IcerikTipi;
    d.IcerikID = fIcerikID;
    if (anahtar.isNull())
        d.Veri->YeniKayitEklemeFormuAc(&d, true);
    else
        d.Veri->DuzenlemeFormuAc(anahtar, &d, true);
    return d.result() == QDialog::Accepted ? d.Veri->AnahtarDegeri : QVariant();
}

void TYetkiPaneli::yetkiGuncelle(const QVariant &id)
{
    // The row is read back from the table instead of from the dialog, so the procedure gets the
    // stored values. If the row no longer exists, nothing is run.
    TSorguCalistir oku(dtQuery);
    oku.Ekle(QStringLiteral("SELECT ICERIK_KODU, ICERIK_ID, KULLANICI_ID, KULLANICI_GRUBU_ID, YETKI_ERISIM, "
                            "YETKI_DEGISTIR, YETKI_SIL, YETKI_YAZDIR FROM YON_ICERIK_YETKILERI WHERE ID = :ID"));
    oku.ParamByName(QStringLiteral("ID")).SetValue(id);
    oku.Execute();
    TSorgu *q = oku.Query();
    if (!q->Open() || q->Eof())
        return;
    // its own permissions stand as the parent's; the procedure looks the parent's effective values up itself
    yordamCalistir(QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_GUNCELLE(:P0, :P1, :P2, :P3, :P4, :P5, :P6, :P7, "
                                  "NULL, NULL, NULL, NULL)"),
                   {q->Value(0), q->Value(1), kimlik(q->Value(2)), kimlik(q->Value(3)), q->Value(4), q->Value(5),
                    q->Value(6), q->Value(7)});
}

void TYetkiPaneli::Ekle()
{
    const QVariant id = dialogAc(QVariant());
    // A cancelled dialog returns null, and then neither the procedure nor the refill runs.
    if (id.isNull())
        return;
    yetkiGuncelle(id);
    gridiDoldur();
}

void TYetkiPaneli::Duzenle()
{
    const int satir = fGrid->currentRow();
    // Without a current row, as in an empty grid, there is no key to open, so nothing happens.
    if (satir < 0 || !fGrid->item(satir, ysID))
        return;
    const QVariant id = dialogAc(fGrid->item(satir, ysID)->data(Qt::UserRole));
    if (id.isNull())
        return;
    yetkiGuncelle(id);
    gridiDoldur();
}

void TYetkiPaneli::Sil()
{
    const int satir = fGrid->currentRow();
    if (satir < 0 || !fGrid->item(satir, ysID))
        return;
    const QString yetki = fGrid->item(satir, ysYetki) ? fGrid->item(satir, ysYetki)->text() : QString();
    // "Hayır" is the preselected button, and any answer other than "Evet" leaves everything as it
    // is.
    if (MesajKutusuGoster(u'"' + yetki + QStringLiteral("\" yetkisi silinecektir, onaylıyor musunuz ?"),
                          QStringLiteral("YETKİ SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    const QVariant id = fGrid->item(satir, ysID)->data(Qt::UserRole);
    if (!id.isNull()) {
        // the item's row and the inherited rows below it go together
        yordamCalistir(QStringLiteral("EXECUTE PROCEDURE ICERIK_YETKI_SIL(:P0, :P1, :P2, :P3)"),
                       {Tanimlar.AsilTablo.IcerikTipi, fGrid->item(satir, ysIcerikID)->data(Qt::UserRole),
                        kimlik(fGrid->item(satir, ysKullanici)->data(Qt::UserRole)),
                        kimlik(fGrid->item(satir, ysKullaniciGrubu)->data(Qt::UserRole))});
        yordamCalistir(QStringLiteral("DELETE FROM YON_ICERIK_YETKILERI WHERE ID = :P0"), {id});
    }
    // Only the grid row is removed, without a new query. An exception from the statements above
    // leaves it visible.
    fGrid->removeRow(satir);
}

bool TYetkiPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == fGrid && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        // Return and the keypad's Enter are separate key codes in Qt, so both are tested.
        // Returning true keeps the key press from reaching the grid.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            Duzenle();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
