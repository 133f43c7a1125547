/*
 * Drives the Form Ba/Bs screen: it loads a firm's stored purchase and sales rows for a period,
 * regenerates them, checks them against the yearly limit, saves, prints and exports them, and
 * prints reconciliation letters. The two item models behind the purchase and sales grids are the
 * working data. Satirlar turns their cells back into rows for preparing, checking, saving and the
 * letters, so what the user typed is what gets processed. The reconciliation tab is derived from
 * those models and has to be rebuilt after they change. A separate dialog edits the limit and the
 * lists of included and excluded accounts, and writes them to the database and to the firm record
 * in memory.
 */
#include "beyanlar/formb/FormBEkrani.h"
#include "ui_FormBEkrani.h"
#include "ui_FormBLimiti.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "declarations/beyanname/CalismaKaydi.h"
#include "beyanlar/vergi/FormBMutabakat.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "firms/firma/FirmaBilgileri.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/arayuz/GridAktarim.h"
#include "records/kodlar/KodTablosu.h"
#include "vat/ekran/FaturaKayitlariEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Calendar order matters: Donem and FaturalariGoster take the list index plus 1 as the month
// number, so Nisan at index 3 is month 4.
const char *const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Whole lira, the fraction cut as the notification cuts it; grouped by thousands, "5.000", in the lists.
QString tutarMetni(Currency c, bool gruplu = true)
{
    // Dividing the raw value by the scale cuts and does not round: 4.999,99 is shown as 4.999.
    return ParaMetni(Currency::Tamsayi(c.Ham() / Currency::Olcek), 0, {false, gruplu, {}, 0});
}

// A whole-lira cell as the user left it; a text that is no amount counts as 0, and the fraction is dropped.
Currency hucreTutari(const QStandardItem *h)
{
    Currency c;
    // A missing cell is treated like unreadable text, so callers can pass the result of item()
    // without testing it.
    if (!h || !ParaMetniOku(h->text().trimmed(), c))
        return Currency();
    return Currency::Tamsayi(c.Ham() / Currency::Olcek);
}

// Makes a read-only cell. The flag does more than block typing: the double click handler of the
// two lists opens the invoices just for cells that are not editable. The item belongs to the model
// once its row is appended.
QStandardItem *sabit(const QString &metin)
{
    auto *h = new QStandardItem(metin);
    h->setEditable(false);
    return h;
}

// Gives a grid its model, headings and selection rules. setModel does not take ownership, which is
// why callers create the models with a parent. duzenlenir sets what the view allows; a cell made
// by sabit stays read-only even in an editable grid.
void gridiHazirla(QTableView *g, QStandardItemModel *m, const QStringList &basliklar, bool duzenlenir)
{
    m->setColumnCount(int(basliklar.size()));
    m->setHorizontalHeaderLabels(basliklar);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row actions such as the invoices, the movements and the letters work on currentIndex, one
    // row at a time.
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(duzenlenir ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

// Trimming removes the joining space when one half is empty, so a number without an area code has
// no leading blank.
QString telefon(const TTelefonNo &t)
{
    return (t.Alan + u' ' + t.No).trimmed();
}

// Holds the one limit dialog. QPointer turns null by itself when the dialog is destroyed, so
// FormBLimitFormu can tell that a new one is needed. The reference is returned so that the caller
// can also assign to it.
QPointer<TFormBLimit_Sanal> &limitFormu()
{
    static QPointer<TFormBLimit_Sanal> f;
    return f;
}

} // namespace

// Looks up the text in column 0 of the country table for a code. The lists show this name, while
// the code itself is kept beside it in the cell.
QString FormBUlkeAdi(int Kod)
{
    QString ad;
    TKodTablosu::Al(u"FormBUlkeleri.txt"_s).MetinAta(Kod, 0, ad);
    return ad;
}

// ---- TBeyanname_FormB ----

TBeyanname_FormB::TBeyanname_FormB(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TBeyanname_FormB>())
{
    // Has to come first: the widget pointers copied below exist only after setupUi.
    ui->setupUi(this);
    setObjectName(u"Beyanname_FormB"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"FORM Ba/Bs"_s, u"FORM Ba/Bs"_s);

    Aylar = ui->Aylar;
    Sayfalar = ui->Sayfalar;
    tsAlislar = ui->tsAlislar;
    tsSatislar = ui->tsSatislar;
    tsMutabakat = ui->tsMutabakat;
    tsProblemler = ui->tsProblemler;
    gvAlislar = ui->gvAlislar;
    gvSatislar = ui->gvSatislar;
    gvMutabakatFirmalari = ui->gvMutabakatFirmalari;
    gvHareketler = ui->gvHareketler;
    gvProblemler = ui->gvProblemler;
    lbHareketler = ui->lbHareketler;
    edAlisToplami = ui->edAlisToplami;
    edSatisToplami = ui->edSatisToplami;

    // The order of these headings is a contract. The column constants such as sTutar, the append
    // order in satirlariYaz and the names in FormBBildirimRaporAlanlari all follow it, so a column
    // has to be added or moved in each of them.
    const QStringList bildirim = {u"SIRA"_s,
                                  u"FİRMA ADI"_s,
                                  u"ÜLKE"_s,
                                  u"VERGİ DAİRESİ"_s,
                                  u"T.C. / VERGİ NO."_s,
                                  u"BELGE ADEDİ"_s,
                                  u"KDV HARİÇ TUTAR"_s,
                                  u"TELEFON"_s,
                                  u"TARİH"_s,
                                  u"YÖNTEM"_s,
                                  u"İLGİLİ KİŞİ"_s,
                                  u"NOT"_s};
    // One report data set serves the three printable lists; ListeyiYazdir points it at the right
    // model for each print.
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporListesi->setObjectName(u"frxListe"_s);
    mdAlislar = new QStandardItemModel(this);
    mdSatislar = new QStandardItemModel(this);
    gridiHazirla(gvAlislar, mdAlislar, bildirim, true);
    gridiHazirla(gvSatislar, mdSatislar, bildirim, true);
    // MutabakatYazdir and MutabakatHareketleriniGoster read columns 1 and 2 of this model by
    // number, as the firm name and the tax number.
    mdMutabakat = new QStandardItemModel(this);
    gridiHazirla(gvMutabakatFirmalari, mdMutabakat,
                 {u"BELGE TÜRÜ"_s, u"FİRMA ADI"_s, u"TCNO"_s, u"BELGE ADEDİ"_s, u"TUTAR"_s}, false);
    mdHareketler = new QStandardItemModel(this);
    gridiHazirla(gvHareketler, mdHareketler,
                 {u"BELGE TÜRÜ"_s, u"TARİH"_s, u"FİŞ TARİHİ"_s, u"YEVMİYE NO."_s, u"BELGE NO."_s, u"AÇIKLAMA"_s,
                  u"TUTAR"_s, u"KDV"_s, u"TOPLAM"_s},
                 false);
    mdProblemler = new QStandardItemModel(this);
    gridiHazirla(gvProblemler, mdProblemler,
                 {u"DURUM"_s, u"BEYAN TÜRÜ"_s, u"TARİH"_s, u"FİŞ TARİHİ"_s, u"FİŞ NO."_s, u"BELGE TÜRÜ"_s,
                  u"BELGE NO."_s, u"AÇIKLAMA"_s, u"TUTAR"_s, u"KDV"_s, u"TOPLAM"_s},
                 false);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { BildirimleriHazirla(); };
    // The limit check hangs on the start of the save action and hands its answer back through
    // Onay. Kaydet does not call LimitKontrolu itself, so a direct call to Kaydet would skip it.
    is->Kayit->OnBasla = [this](bool &Onay) { Onay = LimitKontrolu(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    is->Yazdir->OnGerceklestir = [this] { ListeyiYazdir(); };
    is->Gonder->OnGerceklestir = [this] { ListeyiGonder(); };
    is->Oranlar->OnGerceklestir = [this] {
        // The dialog is reused, so it is reloaded on each opening; this drops edits left from a
        // cancelled session and picks up the current firm and year.
        TFormBLimit_Sanal *f = FormBLimitFormu();
        f->Yukle();
        f->show();
        f->raise();
    };
    // The period list is settled before the rows are read, because Yukle takes the period from it.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        DonemListesiniHazirla();
        Yukle();
    };
    // The year handler is taken from the firm handler, so the firm handler has to be assigned
    // before this line.
    VelnaForm1->Olaylar()->OnYilDegisti = VelnaForm1->Olaylar()->OnFirmaDegisti;
    connect(gvMutabakatFirmalari, &QTableView::doubleClicked, this, [this] { MutabakatHareketleriniGoster(); });
    connect(gvMutabakatFirmalari, &QTableView::activated, this, [this] { MutabakatHareketleriniGoster(); });
    // Both lists get the same menu action and double click. FaturalariGoster finds out from the
    // open tab which list is meant.
    for (QTableView *g : {gvAlislar, gvSatislar}) {
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *a = new QAction(u"Faturaları Göster"_s, g);
        connect(a, &QAction::triggered, this, [this] { FaturalariGoster(); });
        g->addAction(a);
        // a double click on the notification's own columns; the reconciliation columns are edited
        connect(g, &QTableView::doubleClicked, this, [this, g](const QModelIndex &i) {
            const auto *m = qobject_cast<const QStandardItemModel *>(g->model());
            if (m && m->itemFromIndex(i) && !m->itemFromIndex(i)->isEditable())
                FaturalariGoster();
        });
    }
    connect(Aylar, &QComboBox::currentIndexChanged, this, [this] {
        // Refilling the combo box changes its index too. The flag keeps those changes from loading
        // rows for a half-built list; whoever refills it calls Yukle afterwards.
        if (!fDonemHazirlaniyor)
            Yukle();
    });
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        // Rebuilt on each visit, so amounts edited in the lists since the last one are taken into
        // account.
        if (Sayfalar->widget(i) == tsMutabakat)
            MutabakatFirmalariniHazirla();
    });
    Sayfalar->setCurrentWidget(tsAlislar);
    // Filling the list is silent because of the flag, so the first load has to be asked for
    // explicitly.
    DonemListesiniHazirla();
    Yukle();
}

// Defined here because destroying the unique_ptr needs the complete Ui type, which this file
// includes.
TBeyanname_FormB::~TBeyanname_FormB() = default;

// Turns the selected entry into the period used for every read and write. Index 0 passes 1, which
// is January in the monthly list and the single entry in the yearly one.
int TBeyanname_FormB::Donem() const
{
    return FormBDonemi(int(Firma.Yil), Aylar->currentIndex() + 1);
}

// Offers twelve months for years after 2007 and one yearly entry for earlier ones. The list is
// refilled only when its kind changes, so moving from one monthly year to another keeps the chosen
// month.
void TBeyanname_FormB::DonemListesiniHazirla()
{
    fDonemHazirlaniyor = true;
    if (int(Firma.Yil) > 2007) {
        // Fewer than ten entries means the list is empty or holds the single yearly entry; a full
        // monthly list is left alone.
        if (Aylar->count() < 10) {
            Aylar->clear();
            for (const char *a : kAylar)
                Aylar->addItem(QString::fromUtf8(a));
            const int ay = Firma.Donem1.isValid() ? Firma.Donem1.month() : 1;
            // Preselects the month before the firm's first period. A start in April (4) gives
            // index 2, Mart. January gives -1, raised to 0, and an invalid date counts as January,
            // so both start at Ocak.
            Aylar->setCurrentIndex(qMax(0, ay - 2));
        }
    } else if (Aylar->count() != 1) {
        Aylar->clear();
        Aylar->addItem(u"Yıllık (01 Ocak - 31 Aralık)"_s);
        Aylar->setCurrentIndex(0);
    }
    fDonemHazirlaniyor = false;
}

// Replaces the model's content with the given rows and refreshes the total. The cells of a row are
// appended strictly in heading order. Those describing the firm and its documents are read-only;
// the amount and the reconciliation cells can be edited.
void TBeyanname_FormB::satirlariYaz(QStandardItemModel *m, const QList<TFormBSatiri> &satirlar, QLineEdit *toplam)
{
    m->removeRows(0, m->rowCount());
    // Numbers are given afresh on each fill, starting at 1; Satirlar does not read them back.
    int sira = 0;
    for (const TFormBSatiri &s : satirlar) {
        QList<QStandardItem *> r;
        r << sabit(QString::number(++sira)) << sabit(s.FirmaAdi);
        QStandardItem *ulke = sabit(FormBUlkeAdi(s.UlkeKodu));
        // The cell shows a name, so the code travels in UserRole; without it Satirlar could not
        // return the country.
        ulke->setData(s.UlkeKodu, Qt::UserRole);
        r << ulke << sabit(s.VergiDairesi) << sabit(s.VergiNo) << sabit(QString::number(s.BelgeAdedi));
        auto *tutar = new QStandardItem(tutarMetni(s.Tutar));
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r << tutar << new QStandardItem(s.Telefon)
          << new QStandardItem(s.MutabakatTarihi.isValid() ? s.MutabakatTarihi.toString(u"dd/MM/yyyy"_s) : QString())
          << new QStandardItem(s.Yontem) << new QStandardItem(s.IlgiliKisi) << new QStandardItem(s.Not);
        m->appendRow(r);
    }
    toplamiYaz(m, toplam);
}

// Sums the cells and not the source rows, so the total agrees with what is displayed: 1.000,60 and
// 2.000,70 stand as 1.000 and 2.000 and give 3000. The total is written without grouping.
void TBeyanname_FormB::toplamiYaz(const QStandardItemModel *m, QLineEdit *toplam)
{
    Currency t;
    for (int r = 0; r < m->rowCount(); ++r)
        t += hucreTutari(m->item(r, sTutar));
    toplam->setText(tutarMetni(t, false));
}

// The inverse of satirlariYaz, with one result per model row in the same order, so an index into
// the result is also a grid row; LimitKontrolu relies on this. Amounts come back in whole lira,
// since the cells no longer hold the fraction.
QList<TFormBSatiri> TBeyanname_FormB::Satirlar(const QStandardItemModel *m) const
{
    QList<TFormBSatiri> l;
    for (int r = 0; r < m->rowCount(); ++r) {
        TFormBSatiri s;
        const auto metin = [m, r](int c) { return m->item(r, c) ? m->item(r, c)->text() : QString(); };
        s.FirmaAdi = metin(sFirmaAdi);
        // A row with no country cell falls back to code 52; otherwise the number stored in
        // UserRole is used, not the visible name.
        s.UlkeKodu = m->item(r, sUlke) ? m->item(r, sUlke)->data(Qt::UserRole).toInt() : 52;
        s.VergiDairesi = metin(sVergiDairesi);
        s.VergiNo = metin(sVergiNo);
        s.BelgeAdedi = metin(sBelgeAdedi).toInt();
        s.Tutar = hucreTutari(m->item(r, sTutar));
        s.Telefon = metin(sTelefon);
        // Text that does not match the pattern gives an invalid date, which satirlariYaz would
        // later write as an empty cell.
        s.MutabakatTarihi = QDate::fromString(metin(sTarih).trimmed(), u"dd/MM/yyyy"_s);
        s.Yontem = metin(sYontem);
        s.IlgiliKisi = metin(sIlgiliKisi);
        s.Not = metin(sNot);
        l << s;
    }
    return l;
}

// Shows the problems found while preparing. The stable sort moves documents over the limit to the
// top and keeps the incoming order within both groups.
void TBeyanname_FormB::problemleriYaz(const QList<TFormBProblemi> &problemler)
{
    mdProblemler->removeRows(0, mdProblemler->rowCount());
    // Cleared first so that the tab's icon speaks for this list and not for the one before it.
    Sayfalar->setTabIcon(Sayfalar->indexOf(tsProblemler), QIcon());
    QList<TFormBProblemi> l = problemler;
    // the documents over the limit first
    std::stable_sort(l.begin(), l.end(),
                     [](const TFormBProblemi &a, const TFormBProblemi &b) { return a.LimitiAsiyor > b.LimitiAsiyor; });
    const QIcon uyari = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const TFormBProblemi &p : l) {
        const auto tarih = [](const QDate &t) { return t.isValid() ? t.toString(u"dd/MM/yyyy"_s) : QString(); };
        const auto para = [](Currency c) { return ParaMetni(c); };
        QStandardItem *durum = sabit(p.LimitiAsiyor ? u"Limiti Aşıyor"_s : u"Problemli"_s);
        if (p.LimitiAsiyor) {
            durum->setIcon(uyari);
            // A single document over the limit is enough to mark the tab, so the warning shows
            // while another tab is open.
            Sayfalar->setTabIcon(Sayfalar->indexOf(tsProblemler), uyari);
        }
        // The order has to match both the headings set in the constructor and
        // FormBProblemRaporAlanlari.
        mdProblemler->appendRow({durum, sabit(p.BeyanTuru), sabit(tarih(p.Tarih)), sabit(tarih(p.FisTarihi)),
                                 sabit(QString::number(p.FisNo)), sabit(QString::number(p.BelgeTuru)), sabit(p.BelgeNo),
                                 sabit(p.Aciklama), sabit(para(p.Tutar)), sabit(para(p.KDV)), sabit(para(p.Toplam))});
    }
}

// Reads the stored rows of the selected period into both lists, replacing edits that were not
// saved. Without a selected firm it leaves everything as it is.
void TBeyanname_FormB::Yukle()
{
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    const int p = Donem();
    // Problems come from BildirimleriHazirla and are not read here, so those of the previous
    // period or firm have to go.
    mdProblemler->removeRows(0, mdProblemler->rowCount());
    Sayfalar->setTabIcon(Sayfalar->indexOf(tsProblemler), QIcon());
    try {
        satirlariYaz(mdAlislar, FormBKayitliSatirlari(Firma.GercekKod, int(Firma.Yil), p, fbtAlislar), edAlisToplami);
        satirlariYaz(mdSatislar, FormBKayitliSatirlari(Firma.GercekKod, int(Firma.Yil), p, fbtSatislar),
                     edSatisToplami);
    } catch (const std::exception &e) {
        uyar(QString::fromUtf8(e.what()));
    }
    // Has to follow the two fills, because it works from the list models.
    MutabakatFirmalariniHazirla();
}

// Builds the lists anew from the firm's records. The present rows are passed in along with the
// period, and the result arrives in h. The grids are touched only after success, so a failure
// leaves the user's rows in place.
bool TBeyanname_FormB::BildirimleriHazirla()
{
    TFormBHazirligi h;
    QString hata;
    bool tamam = false;
    try {
        tamam =
            FormBHazirla(Firma.GercekKod, int(Firma.Yil), Donem(), Satirlar(mdAlislar), Satirlar(mdSatislar), h, hata);
    } catch (const std::exception &e) {
        // An exception ends up in the same message as an ordinary refusal, since tamam is still
        // false.
        hata = QString::fromUtf8(e.what());
    }
    if (!tamam) {
        uyar(hata);
        return false;
    }
    problemleriYaz(h.Problemler);
    satirlariYaz(mdAlislar, h.Alislar, edAlisToplami);
    satirlariYaz(mdSatislar, h.Satislar, edSatisToplami);
    MutabakatFirmalariniHazirla();
    return true;
}

// Refuses the save when the year has no limit or when a row does not exceed it. Purchases are
// checked before sales, and the first offending row ends the check, so the user corrects one row
// at a time.
bool TBeyanname_FormB::LimitKontrolu()
{
    Currency limit;
    if (!FormBLimitiOku(int(Firma.Yil), limit)) {
        uyar(FormBLimitiYokMesaji(int(Firma.Yil)));
        return false;
    }
    const struct
    {
        QStandardItemModel *m;
        QTableView *g;
        QWidget *sayfa;
    } gridler[] = {{mdAlislar, gvAlislar, tsAlislar}, {mdSatislar, gvSatislar, tsSatislar}};
    for (const auto &g : gridler) {
        const int r = FormBLimitiAsmayanSatir(Satirlar(g.m), limit);
        // A negative index means that each row of this list is over the limit.
        if (r < 0)
            continue;
        MesajKutusuGoster(u"Form B limitini aşmayan değer tespit edildi."_s, u"KAYIT YAPILMADI !"_s, mrProblem,
                          Dugmeler({dgTamam}));
        // The tab is opened before the cell is selected, so the amount to be corrected is in view.
        Sayfalar->setCurrentWidget(g.sayfa);
        g.g->setCurrentIndex(g.m->index(r, sTutar));
        return false;
    }
    return true;
}

// Writes the rows as they stand in the grids. The result can carry messages even when the save
// succeeded; these are shown as a warning and do not turn it into a failure.
bool TBeyanname_FormB::Kaydet()
{
    const TFormBKayitSonucu r =
        FormBKaydet(Firma.GercekKod, int(Firma.Yil), Donem(), Satirlar(mdAlislar), Satirlar(mdSatislar), XsdKlasoru());
    if (!r.Kaydedildi) {
        MesajKutusuGoster(r.Hata, u"Hata"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    if (!r.Mesajlar.isEmpty())
        uyar(r.Mesajlar.join(u'\n'));
    // Reads the rows back, so the grids show what was stored and not what was typed.
    Yukle();
    return true;
}

// Names the columns of the purchase and sales models for the report, by position: the seventh
// name, Tutar, stands for the seventh column. The report design refers to these names, so renaming
// one breaks the design.
QStringList FormBBildirimRaporAlanlari()
{
    static const QStringList a = {u"Sira"_s,      u"FirmaAdi"_s,   u"Ulke"_s,       u"VergiDairesi"_s,
                                  u"TCVergiNo"_s, u"BelgeAdedi"_s, u"Tutar"_s,      u"Telefon"_s,
                                  u"Tarih"_s,     u"Yontem"_s,     u"IlgiliKisi"_s, u"Not"_s};
    return a;
}

// The same kind of list for the problems model, again matched to its columns by position.
QStringList FormBProblemRaporAlanlari()
{
    static const QStringList a = {u"Durum"_s,   u"BeyanTuru"_s, u"Tarih"_s, u"FisTarihi"_s, u"FisNo"_s, u"BelgeTuru"_s,
                                  u"BelgeNo"_s, u"Aciklama"_s,  u"Tutar"_s, u"KDV"_s,       u"Toplam"_s};
    return a;
}

// Picks the design and the model from the open tab. The reconciliation tab takes its own route
// through MutabakatYazdir, because it prints letters and not a list.
void TBeyanname_FormB::ListeyiYazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.SonRaporuTemizle = true;
    QWidget *s = Sayfalar->currentWidget();
    // The lists' designs lay out the rows of their models by field, not the grids' drawing.
    QStandardItemModel *liste = nullptr;
    if (s == tsAlislar) {
        istek.RaporDosyasi = u"Form Ba Listesi.fr3"_s;
        istek.RaporAdi = u"Form Ba Listesi"_s;
        liste = mdAlislar;
    } else if (s == tsSatislar) {
        istek.RaporDosyasi = u"Form Bs Listesi.fr3"_s;
        istek.RaporAdi = u"Form Bs Listesi"_s;
        liste = mdSatislar;
    } else if (s == tsMutabakat) {
        MutabakatYazdir();
        return;
    } else {
        istek.RaporDosyasi = u"Form BaBs Problemler.fr3"_s;
        istek.RaporAdi = u"Form Bs/BS Problemli Kayıtlar"_s;
        liste = mdProblemler;
    }
    istek.Degiskenler = RaporDegiskenleri();
    if (liste) {
        istek.Degiskenler.append({u"RaporTarihi"_s, DonemMetni()});
        // The data can be bound only once there is an active report, so it is done in a callback.
        // The captured model belongs to the form and outlives this function, unlike the local
        // request.
        istek.DegiskenDoldur = [this, liste] {
            if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
                // Model and field names have to change together: the problems list has eleven
                // columns and the other two have twelve.
                fRaporListesi->SetModel(liste, liste == mdProblemler ? FormBProblemRaporAlanlari()
                                                                     : FormBBildirimRaporAlanlari());
                r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
            }
        };
    }
    RaporuYazdir(istek);
}

// The period as printed on reports: index 2 in 2024 gives "MART 2024", and the single entry of
// 2007 gives "OCAK-ARALIK 2007". A selection that does not fit the year, such as none at all,
// gives "?".
QString TBeyanname_FormB::DonemMetni() const
{
    static const char *const aylar[] = {"OCAK ",   "ŞUBAT ",   "MART ",  "NİSAN ", "MAYIS ", "HAZİRAN ",
                                        "TEMMUZ ", "AĞUSTOS ", "EYLÜL ", "EKİM ",  "KASIM ", "ARALIK "};
    const int i = Aylar->currentIndex(), yil = int(Firma.Yil);
    if (yil > 2007 && i >= 0 && i < 12)
        return QString::fromUtf8(aylar[i]) + QString::number(yil);
    if (yil <= 2007 && i == 0)
        return u"OCAK-ARALIK "_s + QString::number(yil);
    return u"?"_s;
}

// Collects the variables the report designs use. The firm's details are common to all; the rest
// depends on the open tab. The three lists get a title, and otherwise the sender's details for the
// letters are added.
QList<QPair<QString, QVariant>> TBeyanname_FormB::RaporDegiskenleri() const
{
    const TFirmaBilgileri f(VergiFirmaKlasoru(Firma.GercekKod, int(Firma.Yil)));
    // A reference into f, so f has to stay alive until the variables are built.
    const FirmaSubeBilgileri::TFBGenel &g = f.Genel;
    QList<QPair<QString, QVariant>> d = {{u"VergiTCNo"_s, g.TCVergiNo},
                                         {u"FirmaVergiDairesi"_s, g.VergiDairesi},
                                         {u"FirmaUnvani"_s, TurkceBuyukHarfeCevir(Firma.ListeAdi)},
                                         {u"FirmaKodu"_s, Firma.GercekKod},
                                         {u"FirmaVergiNo"_s, g.VergiNo},
                                         {u"FirmaTCKimlikNo"_s, g.TCKimlikNo},
                                         {u"FirmaAdresi"_s, Firma.Adres.IsAdresi.TamAdres},
                                         {u"Kullanicibilgisi"_s, AktifKullanici.AdiSoyadi}};
    const QString donem = DonemMetni();
    QWidget *s = Sayfalar->currentWidget();
    if (s == tsAlislar)
        d.append({u"RaporAdi"_s, donem + u" FORM BA"_s});
    else if (s == tsSatislar)
        d.append({u"RaporAdi"_s, donem + u" FORM BS"_s});
    else if (s == tsProblemler)
        d.append({u"RaporAdi"_s, donem + u" BA-BS Problemli Kayıtlar"_s});
    else
        d << QPair<QString, QVariant>{u"MutabakatYapilanFirmaAdi"_s, TurkceBuyukHarfeCevir(lbHareketler->text())}
          << QPair<QString, QVariant>{u"RaporBasligi"_s, TurkceBuyukHarfeCevir(Firma.ListeAdi)}
          << QPair<QString, QVariant>{u"Donem"_s, donem}
          << QPair<QString, QVariant>{u"VergiDairesi"_s, TurkceBuyukHarfeCevir(g.VergiDairesi)}
          << QPair<QString, QVariant>{u"HesapNo"_s, TurkceBuyukHarfeCevir(g.Sirket ? g.VergiNo : g.TCKimlikNo)}
          << QPair<QString, QVariant>{u"FaaliyetKonusu"_s, TurkceBuyukHarfeCevir(g.FaaliyetAdi).replace(u'\'', u' ')}
          << QPair<QString, QVariant>{u"Telefon"_s, TurkceBuyukHarfeCevir(telefon(Firma.Iletisim.IsIletisim.Telefon1))}
          << QPair<QString, QVariant>{u"Faks"_s, TurkceBuyukHarfeCevir(telefon(Firma.Iletisim.IsIletisim.Faks))}
          << QPair<QString, QVariant>{u"EPosta"_s, Firma.Iletisim.IsIletisim.ePosta}
          << QPair<QString, QVariant>{u"Adres"_s, Firma.Adres.IsAdresi.TamAdres};
    return d;
}

// Prints reconciliation letters from the rows in both lists. The letters are first reduced to the
// wanted firms, then completed from the database, and finally laid out in the preview.
bool TBeyanname_FormB::MutabakatYazdir()
{
    QList<TFormBMutabakatMektubu> l = FormBMutabakatMektuplari(Satirlar(mdAlislar), Satirlar(mdSatislar));
    if (l.isEmpty()) {
        uyar(u"Mutabakat mektubu yazdırılacak firma yok."_s);
        return false;
    }
    const QModelIndex i = gvMutabakatFirmalari->currentIndex();
    // The question makes sense only with a row selected; without one, letters for all firms are
    // printed.
    if (i.isValid()) {
        const TMesajDugmesi d =
            MesajKutusuGoster(u"Mutabakat mektubu yalnız seçili firma için mi yazdırılsın?\n"
                              "Evet: seçili firma, Tümü: listedeki bütün firmalar."_s,
                              u"Form B Mütabakat"_s, mrSoru, Dugmeler({dgEvet, dgTumu, dgIptal}), dgEvet);
        if (d != dgEvet && d != dgTumu)
            return false;
        if (d == dgEvet) {
            const QString ad = mdMutabakat->item(i.row(), 1)->text(), no = mdMutabakat->item(i.row(), 2)->text();
            // Keeps the letters whose firm matches the name and tax number of the selected row,
            // read from columns 1 and 2.
            l.removeIf([&](const TFormBMutabakatMektubu &m) { return !FormBMutabakatFirmasi(m, ad, no); });
        }
    }
    QString hata;
    try {
        // Runs after the selection so that details are read only for letters that will be printed.
        // It completes the entries of l in place.
        FormBMutabakatBilgileriniOku(Firma.GercekKod, int(Firma.Yil), Donem(), l);
    } catch (const std::exception &e) {
        uyar(QString::fromUtf8(e.what()));
        return false;
    }
    Rapor::TBaskiOnIzleme *o = Rapor::BaskiOnIzleme();
    if (!o)
        return false;
    Rapor::TfrxcxReport *r = o->KendiSayfalariIcinHazirla(u"Form B Mütabakat"_s);
    Rapor::TRaporAdi ad;
    Rapor::RaporAdiCoz(u"FormBMutabakat.fr3"_s, ad);
    try {
        // The design has to be loaded before the variables and the letters are put into the
        // report.
        if (!r->LoadFromFile(Rapor::VarsayilanTasarimYolu(ad, QString(), &hata))) {
            uyar(u"Mutabakat mektubunun tasarımı bulunamadı."_s);
            return false;
        }
        o->SabitDegiskenleriHazirla();
        if (!FormBMutabakatMektuplariniHazirla(*r, l, RaporDegiskenleri(), &hata)) {
            uyar(hata);
            return false;
        }
    } catch (const std::exception &e) {
        uyar(QString::fromUtf8(e.what()));
        return false;
    }
    // a single letter goes by mail to its counterparty first, then to the firm
    if (l.size() == 1) {
        // Recipients of an earlier letter are removed first, otherwise they would stay on the list
        // for this one.
        o->PostaAlicilariTemizle();
        o->PostaAlicisiEkle(l[0].Cari.EPosta, l[0].Cari.Unvani, l[0].FirmaAdi);
        o->PostaAlicisiEkle(Firma.Iletisim.IsIletisim.ePosta, Firma.ListeAdi, Firma.Unvani);
    }
    // Comes last, when the pages are ready; each failure above returns before anything is shown.
    o->HazirSayfalariGoster();
    return true;
}

void TBeyanname_FormB::ListeyiGonder()
{
    try {
        Grid_DisaAktar(Sayfalar->currentWidget() == tsAlislar ? gvAlislar : gvSatislar);
    } catch (const std::exception &e) {
        uyar(u"Dosya yazılamadı.\n%1"_s.arg(QString::fromUtf8(e.what())));
    }
}

// Derives the firm list from both list models, unsaved edits included. A firm found in both gets
// two rows, one marked BA and one BS.
void TBeyanname_FormB::MutabakatFirmalariniHazirla()
{
    mdMutabakat->removeRows(0, mdMutabakat->rowCount());
    const struct
    {
        const QStandardItemModel *m;
        const char *tur;
    } kaynaklar[] = {{mdAlislar, "BA"}, {mdSatislar, "BS"}};
    for (const auto &k : kaynaklar)
        for (const TFormBSatiri &s : Satirlar(k.m))
            if (s.Tutar != Currency())
                mdMutabakat->appendRow({sabit(QString::fromLatin1(k.tur)), sabit(s.FirmaAdi), sabit(s.VergiNo),
                                        sabit(QString::number(s.BelgeAdedi)), sabit(tutarMetni(s.Tutar))});
    // The movements belonged to a row that has just been removed, so they are cleared and the
    // prompt returns.
    mdHareketler->removeRows(0, mdHareketler->rowCount());
    lbHareketler->setText(u"İşlem detayını görmek için firma seçiniz."_s);
}

// Shows the documents behind the selected firm. They are looked up by tax number and period
// without the BA or BS mark, so both rows of one firm lead to the same query.
void TBeyanname_FormB::MutabakatHareketleriniGoster()
{
    // Cleared before the checks, so an invalid selection leaves an empty grid and not the
    // movements of another firm.
    mdHareketler->removeRows(0, mdHareketler->rowCount());
    const QModelIndex i = gvMutabakatFirmalari->currentIndex();
    if (!i.isValid() || Aylar->currentIndex() < 0 || Aylar->currentIndex() > 11)
        return;
    lbHareketler->setText(TurkceBuyukHarfeCevir(mdMutabakat->item(i.row(), 1)->text()));
    QList<TFormBHareketi> l;
    try {
        l = FormBHareketleri(Firma.GercekKod, int(Firma.Yil), Donem(), mdMutabakat->item(i.row(), 2)->text());
    } catch (const std::exception &e) {
        // After an error l is still empty, so the grid stays empty under the firm's name.
        uyar(QString::fromUtf8(e.what()));
    }
    const auto tarih = [](const QDate &t) { return t.isValid() ? t.toString(u"dd/MM/yyyy"_s) : QString(); };
    for (const TFormBHareketi &h : l)
        mdHareketler->appendRow({sabit(h.BelgeTuru), sabit(tarih(h.Tarih)), sabit(tarih(h.FisTarihi)),
                                 sabit(QString::number(h.FisNo)), sabit(h.BelgeNo), sabit(h.Aciklama),
                                 sabit(ParaMetni(h.Tutar)), sabit(ParaMetni(h.KDV)), sabit(ParaMetni(h.Toplam))});
}

// Opens the invoice records of the selected firm for the chosen month. That screen is given a
// month from 1 to 12, so the yearly list of 2007 and earlier cannot be used here.
void TBeyanname_FormB::FaturalariGoster()
{
    if (Aylar->currentIndex() < 0 || Aylar->currentIndex() > 11 || int(Firma.Yil) <= 2007)
        return;
    // The open tab decides the direction; grid, model and the flag passed on all follow from it
    // and have to agree.
    const bool satis = Sayfalar->currentWidget() != tsAlislar;
    QTableView *g = satis ? gvSatislar : gvAlislar;
    const QStandardItemModel *m = satis ? mdSatislar : mdAlislar;
    const QModelIndex i = g->currentIndex();
    if (!i.isValid())
        return;
    TFaturaKayitlari::Ac(m->item(i.row(), sVergiNo)->text(), Aylar->currentIndex() + 1, satis);
}

// ---- TFormBLimit_Sanal ----

TFormBLimit_Sanal::TFormBLimit_Sanal(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TFormBLimit_Sanal>())
{
    ui->setupUi(this);
    aLimit = ui->aLimit;
    gvDahil = ui->gvDahil;
    gvHaric = ui->gvHaric;
    btnTamam = ui->btnTamam;
    btnIptal = ui->btnIptal;
    mdDahil = new QStandardItemModel(this);
    mdHaric = new QStandardItemModel(this);
    for (auto [g, m] : {std::pair{gvDahil, mdDahil}, std::pair{gvHaric, mdHaric}}) {
        // Both account grids are editable and share one layout, direction first and account code
        // second, which the two list functions below rely on.
        gridiHazirla(g, m, {u"YÖN"_s, u"HESAP KODU"_s}, true);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        // The dialog closes only after a successful save; after an error it stays open with the
        // user's entries.
        if (Kaydet())
            close();
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::close);
}

TFormBLimit_Sanal::~TFormBLimit_Sanal() = default;

// Splits the stored text into rows. "A:320; S:120.01; 600" gives BA 320, BS 120.01 and BA 600: a
// part without a direction counts as a purchase, as does a direction other than S. Empty parts are
// skipped, so a trailing semicolon does no harm.
void TFormBLimit_Sanal::HesapListesiniYukle(QStandardItemModel *m, const QString &metin)
{
    m->removeRows(0, m->rowCount());
    for (const QString &parca : metin.split(u';')) {
        const QString p = parca.trimmed();
        if (p.isEmpty())
            continue;
        const QStringList y = p.split(u':');
        const QString yon = y.size() >= 2 ? y[0].trimmed() : u"A"_s;
        const QString kod = y.size() >= 2 ? y[1].trimmed() : p;
        m->appendRow({new QStandardItem(yon == u"S"_s ? u"BS"_s : u"BA"_s), new QStandardItem(kod)});
    }
}

// The inverse of HesapListesiniYukle. Rows without a code are dropped and a direction other than
// exactly "BS" is written as A, so a bare 600 read earlier is stored as "A:600".
QString TFormBLimit_Sanal::HesapListesiMetni(const QStandardItemModel *m)
{
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString kod = m->item(r, 1) ? m->item(r, 1)->text().trimmed() : QString();
        if (kod.isEmpty())
            continue;
        const bool satis = m->item(r, 0) && m->item(r, 0)->text() == u"BS"_s;
        l << (satis ? u"S:"_s : u"A:"_s) + kod;
    }
    return l.join(u';');
}

// Fills the dialog for the current firm and year. A year without a limit leaves the field blank,
// and a firm without a record gives two empty lists.
void TFormBLimit_Sanal::Yukle()
{
    aLimit->setFocus();
    Currency limit;
    aLimit->setText(FormBLimitiOku(int(Firma.Yil), limit) ? ParaMetni(limit) : QString());
    QString dahil, haric;
    try {
        TSorguCalistir r(dtDataSet);
        r.Ekle(u"SELECT FORM_B_DAHIL_HESAPLAR, FORM_B_HARIC_HESAPLAR FROM PEL_FIRMA_BILGILERI"_s);
        r.Ekle(u"WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL"_s);
        r.ParamByName(u"FIRMA"_s).SetValue(Firma.GercekKod);
        r.ParamByName(u"YIL"_s).SetValue(int(Firma.Yil));
        r.Execute();
        r.First();
        if (!r.Eof()) {
            dahil = r.FieldByName(u"FORM_B_DAHIL_HESAPLAR"_s).toString();
            haric = r.FieldByName(u"FORM_B_HARIC_HESAPLAR"_s).toString();
        }
    } catch (const std::exception &e) {
        uyar(QString::fromUtf8(e.what()));
    }
    HesapListesiniYukle(mdDahil, dahil);
    HesapListesiniYukle(mdHaric, haric);
}

// Checks the limit, then writes it together with the two account lists. Zero is accepted; a
// negative or unreadable amount is refused before the database is touched. The limit is stored by
// year alone and so is shared by all firms, while the lists belong to one firm and year.
bool TFormBLimit_Sanal::Kaydet()
{
    Currency limit;
    if (!ParaMetniOku(aLimit->text().trimmed(), limit) || limit < Currency()) {
        uyar(u"Fatura limiti geçerli bir tutar değil."_s);
        aLimit->setFocus();
        return false;
    }
    const QString dahil = HesapListesiMetni(mdDahil), haric = HesapListesiMetni(mdHaric);
    const int yil = int(Firma.Yil);
    try {
        // The statements for the limit and for the lists share one transaction, so they are
        // written as a unit.
        TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
            TSorgu s(vt, &t);
            s.SetSQL(u"UPDATE PEL_BYN_GECICI_ORANLAR SET FORM_B_LIMITI = :LIMIT WHERE YIL = :YIL"_s);
            s.ParamByName(u"LIMIT"_s).SetValue(QVariant::fromValue(limit));
            s.ParamByName(u"YIL"_s).SetValue(yil);
            s.ExecQuery();
            // Read before Close, while the count still belongs to the UPDATE. Zero means that the
            // year has no row yet, and then one is inserted.
            const int n = s.RowsAffected();
            s.Close();
            if (n == 0) {
                s.SetSQL(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, FORM_B_LIMITI) VALUES (:YIL, :LIMIT)"_s);
                // Setting new SQL starts a new statement, so both parameters have to be bound
                // again.
                s.ParamByName(u"LIMIT"_s).SetValue(QVariant::fromValue(limit));
                s.ParamByName(u"YIL"_s).SetValue(yil);
                s.ExecQuery();
                s.Close();
            }
            FirmaYiliSatirlariniGuncelle(s, u"PEL_FIRMA_BILGILERI"_s,
                                         {{u"FORM_B_DAHIL_HESAPLAR"_s, dahil}, {u"FORM_B_HARIC_HESAPLAR"_s, haric}},
                                         Firma.GercekKod, yil);
        });
    } catch (const std::exception &e) {
        MesajKutusuGoster(u"Kayıt Yapılamadı : PEL_BYN_GECICI_ORANLAR\n%1"_s.arg(QString::fromUtf8(e.what())),
                          u"Hata"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    // the gathering reads the lists from the current firm's record
    Firma.FirmaBilgileri[220] = dahil;
    Firma.FirmaBilgileri[221] = haric;
    return true;
}

// Creates the dialog on first use and hands out the same one afterwards. It has no parent, so
// closing the Ba/Bs screen does not destroy it.
TFormBLimit_Sanal *FormBLimitFormu()
{
    if (!limitFormu())
        limitFormu() = new TFormBLimit_Sanal(nullptr);
    return limitFormu();
}

// Registers a factory for each form class under its meta object. The widget passed to the factory
// becomes the parent of the new form and with that its owner.
void FormBEkranlariniKaydet()
{
    FormSinifiKaydet(TBeyanname_FormB::staticMetaObject, [](QWidget *sahip) { return new TBeyanname_FormB(sahip); });
    FormSinifiKaydet(TMuhasebe_FormBABSBildirimi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_FormBABSBildirimi(sahip); });
}
