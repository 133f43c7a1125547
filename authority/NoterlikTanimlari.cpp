/*
 * Keeps the notary offices of GNL_NOTERLER: free functions read, write and delete the rows, and a
 * screen edits them through these. Picking a grid row hands its number to Yukle, which reads the
 * table again and fills the fields. The number of the office on screen lives in the KayitNo
 * property of aKayitNo, where 0 means a new office; Kaydet and Sil work from that property, not
 * from the displayed text. Database errors leave the free functions as exceptions, and the
 * screen's list, save and delete steps turn them into message boxes.
 */
#include "authority/NoterlikTanimlari.h"

#include "authority/NoterTasdikBaskilari.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ui_NoterlikTanimlari.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

TNoterlik noterlik(TSorgu &s)
{
    // Values are taken by position, so this order must match both kAlanlar and the members of
    // TNoterlik; a column put in the middle of one needs the same place in the others.
    return {s.Value(0).toLongLong(), s.Value(1).toString(), s.Value(2).toString(), s.Value(3).toString(),
            s.Value(4).toString()};
}

const QString kAlanlar = u"CAST(KAYIT_NO AS BIGINT), NOTERLIK_ADI, UNVANI, ADI_SOYADI, LOGO"_s;

// Enter in the grid loads the row and goes no further.
class TEnterYakalayici : public QObject
{
public:
    // The grid is the parent, so the filter lives as long as the grid it watches.
    TEnterYakalayici(TNoterlikTanimlari *ekran, QTableWidget *g) : QObject(g), fEkran(ekran), fGrid(g) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent *>(e)->key();
        // Without a current row currentRow() is -1, and Enter is then left to the grid's own
        // handling.
        if ((tus != Qt::Key_Return && tus != Qt::Key_Enter) || fGrid->currentRow() < 0)
            return false;
        if (const QTableWidgetItem *i = fGrid->item(fGrid->currentRow(), 2))
            fEkran->Yukle(i->text().toLongLong());
        return true;
    }

private:
    TNoterlikTanimlari *fEkran;
    QTableWidget *fGrid;
};

} // namespace

QList<TNoterlik> NoterlikListesi()
{
    TVeritabani *vt = BagliVeritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT %1 FROM GNL_NOTERLER ORDER BY ID"_s.arg(kAlanlar));
    s.ExecQuery();
    QList<TNoterlik> l;
    for (; !s.Eof(); s.Next())
        l << noterlik(s);
    s.Close();
    return l;
}

bool NoterlikOku(qint64 KayitNo, TNoterlik &Noterlik)
{
    // Reads the whole table and takes the first match in ID order. Noterlik stays untouched when
    // nothing matches, so the result must be checked before it is used.
    for (const TNoterlik &n : NoterlikListesi())
        if (n.KayitNo == KayitNo) {
            Noterlik = n;
            return true;
        }
    return false;
}

void NoterlikKaydet(TNoterlik &Noterlik)
{
    TVeritabani *vt = BagliVeritabani();
    // With nowait a lock conflict with another user raises an exception at once instead of holding
    // up the screen. The transaction is declared outside the try so that the handler can still
    // reach it.
    TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        t.StartTransaction();
        qint64 enBuyuk = 0;
        // One pass finds both the row to update and the largest number. With offices 1, 2 and 5
        // and KayitNo 2, bulunan holds the ID of office 2 and its row is updated. With KayitNo 0
        // bulunan stays invalid and the new office gets 5 + 1 = 6. A nonzero number that the table
        // does not hold is added the same way, under a new number.
        QVariant bulunan;
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"SELECT ID, CAST(KAYIT_NO AS BIGINT) FROM GNL_NOTERLER ORDER BY ID"_s);
            s.ExecQuery();
            for (; !s.Eof(); s.Next()) {
                const qint64 no = s.Value(1).toLongLong();
                enBuyuk = std::max(enBuyuk, no);
                if (Noterlik.KayitNo != 0 && no == Noterlik.KayitNo)
                    bulunan = s.Value(0);
            }
            s.Close();
        }
        TSorgu s(vt, &t);
        if (bulunan.isValid()) {
            s.SetSQL(u"UPDATE GNL_NOTERLER SET NOTERLIK_ADI = :AD, UNVANI = :UNVAN, ADI_SOYADI = :ADSOYAD, "
                     u"LOGO = :LOGO WHERE ID = :ID"_s);
            s.ParamByName(u"ID"_s).SetValue(bulunan);
        } else {
            Noterlik.KayitNo = enBuyuk + 1;
            s.SetSQL(u"INSERT INTO GNL_NOTERLER (KAYIT_NO, NOTERLIK_ADI, UNVANI, ADI_SOYADI, LOGO) VALUES (:NO, :AD, "
                     u":UNVAN, :ADSOYAD, :LOGO)"_s);
            s.ParamByName(u"NO"_s).SetValue(Noterlik.KayitNo);
        }
        // These four parameters have the same names in both statements, so either one is completed
        // here; ID and NO belong to one branch each.
        s.ParamByName(u"AD"_s).SetValue(Noterlik.NoterlikAdi);
        s.ParamByName(u"UNVAN"_s).SetValue(Noterlik.Unvani);
        s.ParamByName(u"ADSOYAD"_s).SetValue(Noterlik.AdiSoyadi);
        s.ParamByName(u"LOGO"_s).SetValue(Noterlik.Logo);
        s.ExecQuery();
        t.Commit();
    } catch (...) {
        // The queries are already destroyed when the handler runs. The bare throw passes the
        // original exception on, and Kaydet shows its text.
        t.SessizGeriAl();
        throw;
    }
}

void NoterlikSil(qint64 KayitNo)
{
    TVeritabani *vt = BagliVeritabani();
    TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        t.StartTransaction();
        TSorgu s(vt, &t);
        // Removes at most one row, the first by ID with this number. When no row has it, the
        // statement succeeds and deletes nothing.
        s.SetSQL(u"DELETE FROM GNL_NOTERLER WHERE ID = (SELECT FIRST 1 ID FROM GNL_NOTERLER WHERE KAYIT_NO = :NO "
                 u"ORDER BY ID)"_s);
        s.ParamByName(u"NO"_s).SetValue(KayitNo);
        s.ExecQuery();
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

TNoterlikTanimlari::TNoterlikTanimlari(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TNoterlikTanimlari>())
{
    ui->setupUi(this);
    setObjectName(u"NoterlikTanimlari"_s);
    setWindowTitle(u"ÇALIŞILAN NOTERLER"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"ÇALIŞILAN NOTERLER"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->OnShow = [this] { Liste(); };
    YardimVideosuIslemi(this, kNoterYardimVideosuAyari);

    QTableWidget *g = ui->grNoterler;
    g->setColumnCount(3);
    g->setHorizontalHeaderLabels({u"Noterlik"_s, u"Adı Soyadı"_s, u"NO"_s});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->installEventFilter(new TEnterYakalayici(this, g));
    connect(g, &QTableWidget::cellDoubleClicked, this, [this](int satir, int) {
        if (const QTableWidgetItem *i = ui->grNoterler->item(satir, 2))
            Yukle(i->text().toLongLong());
    });
    for (QLineEdit *e : {ui->aNoterlikAdi, ui->aUnvani, ui->aAdiSoyadi})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &m) {
            // setText moves the cursor to the end, so a letter typed in the middle of a name would
            // throw the user out of place without this. It does not emit textEdited, so the
            // handler does not call itself.
            const int imlec = e->cursorPosition();
            e->setText(TurkceBasHarfleriBuyut(m));
            e->setCursorPosition(imlec);
        });
    connect(ui->btnYeni, &QPushButton::clicked, this, &TNoterlikTanimlari::Yeni);
    connect(ui->btnKayit, &QPushButton::clicked, this, &TNoterlikTanimlari::Kaydet);
    connect(ui->btnSil, &QPushButton::clicked, this, &TNoterlikTanimlari::Sil);
    Yeni();
    Liste();
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TNoterlikTanimlari::~TNoterlikTanimlari() = default;

void TNoterlikTanimlari::Liste()
{
    // When reading fails the list stays empty, so the grid is emptied after the message.
    QList<TNoterlik> l;
    try {
        l = NoterlikListesi();
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Noter listesi okunamadı: "_s + QString::fromUtf8(h.what()), u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    }
    QTableWidget *g = ui->grNoterler;
    g->setRowCount(int(l.size()));
    for (int r = 0; r < l.size(); ++r) {
        g->setItem(r, 0, new QTableWidgetItem(l[r].NoterlikAdi));
        g->setItem(r, 1, new QTableWidgetItem(l[r].AdiSoyadi));
        // Plain digits, because double click and Enter read this text back with toLongLong, which
        // gives 0 for grouped text.
        g->setItem(r, 2, new QTableWidgetItem(QString::number(l[r].KayitNo)));
    }
}

void TNoterlikTanimlari::Yukle(qint64 KayitNo)
{
    TNoterlik n;
    if (!NoterlikOku(KayitNo, n))
        return;
    // The text is for display: 1234 shows as "1.234,00". The property below keeps the number
    // itself.
    ui->aKayitNo->setText(QLocale(QLocale::Turkish, QLocale::Turkey).toString(n.KayitNo) + u",00"_s);
    ui->aKayitNo->setProperty("KayitNo", n.KayitNo);
    ui->aNoterlikAdi->setText(n.NoterlikAdi);
    ui->aUnvani->setText(n.Unvani);
    ui->aAdiSoyadi->setText(n.AdiSoyadi);
    ui->aNoterlikLogo_gy->setPlainText(n.Logo);
}

void TNoterlikTanimlari::Yeni()
{
    ui->aKayitNo->setText(u"0,00"_s);
    // The 0 makes the next Kaydet add an office instead of overwriting the one shown before.
    ui->aKayitNo->setProperty("KayitNo", qint64(0));
    for (QLineEdit *e : {ui->aNoterlikAdi, ui->aUnvani, ui->aAdiSoyadi})
        e->clear();
    ui->aNoterlikLogo_gy->clear();
    ui->aNoterlikAdi->setFocus();
}

bool TNoterlikTanimlari::Kaydet()
{
    const QString baslik = u"KAYIT YAPILMADI !"_s;
    // Text made of spaces counts as blank. The title and the logo are not checked and may stay
    // empty.
    for (const auto &[e, ad] : {std::pair{ui->aNoterlikAdi, u"Noterlik Adı"_s}, {ui->aAdiSoyadi, u"Adı Soyadı"_s}})
        if (e->text().trimmed().isEmpty()) {
            MesajKutusuGoster(u"\"%1\" alanını boş bıraktınız. Lütfen bu bölümü doldurun."_s.arg(ad), baslik, mrDikkat1,
                              Dugmeler({dgTamam}));
            e->setFocus();
            return false;
        }
    TNoterlik n{ui->aKayitNo->property("KayitNo").toLongLong(), ui->aNoterlikAdi->text(), ui->aUnvani->text(),
                ui->aAdiSoyadi->text(), ui->aNoterlikLogo_gy->toPlainText()};
    try {
        NoterlikKaydet(n);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Noter bilgileri kayıt edilemedi: "_s + QString::fromUtf8(h.what()), baslik, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    // NoterlikKaydet has put the office's number into n. Keeping it makes a second save update the
    // row just added instead of adding another.
    ui->aKayitNo->setProperty("KayitNo", n.KayitNo);
    ui->aKayitNo->setText(QLocale(QLocale::Turkish, QLocale::Turkey).toString(n.KayitNo) + u",00"_s);
    Liste();
    return true;
}

void TNoterlikTanimlari::Sil()
{
    const qint64 no = ui->aKayitNo->property("KayitNo").toLongLong();
    // A new office has no row yet, so there is nothing to ask about or delete.
    if (no <= 0)
        return;
    if (MesajKutusuGoster(u"Ekrandaki bilgiler silinecektir. Onaylıyor musunuz ?"_s, u"SİL"_s, mrDikkat1,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        NoterlikSil(no);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Noter silinemedi: "_s + QString::fromUtf8(h.what()), u"SİL"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    Liste();
    // Clears the deleted office's number too, so pressing delete again ends at the check above.
    Yeni();
}

void NoterlikEkranlariniKaydet()
{
    FormSinifiKaydet(TNoterlikTanimlari::staticMetaObject,
                     [](QWidget *sahip) { return new TNoterlikTanimlari(sahip); });
}
