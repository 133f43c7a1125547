/*
 * Runs the survey screen: fields and tables are filled from the firm and its trial balance on
 * command, and the answers are written as an XML file. The data travels as TTuikCevaplari:
 * Cevaplar gathers it from widgets found by object name, CevaplariGoster puts it back, and
 * izgaraKur builds a single table from it. fSablonlar keeps each table's columns without rows;
 * Cevaplar, the totals and the row colouring look columns up there, so the tables have to be set
 * up first. Creating the XML leads from Cevaplar through the schema check to kaydet.
 */
#include "declarations/baglama/TuikEkrani.h"
#include "ui_TuikEkrani.h"

#include "common/DosyaYazici.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "common/xml/VelnaXML.h"
#include "database/Firma.h"
#include "database/ReferansSorgulari.h"
#include "declarations/TuikAnketi.h"
#include "declarations/TuikXml.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxLookup.h"
#include "framework/vxTarih.h"
#include "records/referans/ekran/SecimListeleri.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

using namespace Qt::StringLiterals;

// One reader shared by all instances of the screen. It stays empty until TuikEkraniniKaydet sets
// it, and the prepare step then works with no accounts.
TTuikMizanOkuyucu TBildirim_TUIK::MizanOkuyucu;

namespace {

const QString kBaslik = u"TUİK Bildirimi (EVT)"_s;
const QString kDikkat = u"DİKKAT !"_s;

// The grids that take rows of the user's, and the one that only shows the books.
bool listeIzgarasi(const QString &ad)
{
    return ad == u"grYatirimlar"_s || ad == u"grYerelBirimler"_s;
}

int calismaYili()
{
    // A firm year below 1900, such as 0, counts as not set and gives way to the current year.
    return Firma.Yil >= 1900 ? int(Firma.Yil) : QDate::currentDate().year();
}

QColor qRengi(TRenk r)
{
    // The low byte of a TRenk is red and the third one blue, so 0xFF0000 becomes QColor(0, 0,
    // 255).
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

void secenekler(QComboBox *kutu, const QList<std::pair<int, QString>> &ogeler)
{
    // The blank first entry stands for "not answered". Its key is empty, and CevaplariGoster falls
    // back to it at index 0. The other keys are number texts such as "1", which Cevaplar returns
    // as the answer.
    kutu->addItem(QString(), QString());
    for (const auto &[deger, metin] : ogeler)
        kutu->addItem(metin, QString::number(deger));
}

} // namespace

TBildirim_TUIK::TBildirim_TUIK(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TBildirim_TUIK>())
{
    ui->setupUi(this);
    setObjectName(u"Bildirim_TUIK"_s);
    setWindowTitle(kBaslik);
    VelnaForm1 = CalismaEkraniDenetcisi(this, kBaslik, kBaslik);
    // prepared only on the user's command, never on a change of the firm or the period
    VelnaForm1->OtomatikHazirla = TOtomatikHazirla();
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { VelnaForm1IslemlerHazirlaGerceklestir(); };

    IslemXMLOlustur = new TOzelIslem(this);
    IslemXMLOlustur->setObjectName(u"IslemXMLOlustur"_s);
    IslemXMLOlustur->setAciklama(u"XML Oluştur"_s);
    IslemXMLOlustur->OnBasla = [this](bool &Onay) { IslemXMLOlusturBasla(Onay); };
    actXMLOlustur = new QAction(u"XML Oluştur"_s, this);
    actXMLOlustur->setObjectName(u"actXMLOlustur"_s);
    actXMLOlustur->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actXMLOlustur, &QAction::triggered, IslemXMLOlustur, [this] { IslemXMLOlustur->Baslat(); });
    IslemXMLOlustur->Aksiyon = actXMLOlustur;
    addAction(actXMLOlustur);

    // the captions name the working year
    const int yil = calismaYili();
    // The captions exist only after setupUi. This also runs before toplamlariGoster writes the
    // footer labels, so those do not pass through the replacement.
    for (QGroupBox *g : findChildren<QGroupBox *>())
        g->setTitle(TuikYilliMetin(g->title(), yil));
    for (QLabel *l : findChildren<QLabel *>())
        l->setText(TuikYilliMetin(l->text(), yil));

    secenekler(ui->aHukuki_durum, {{1, u"Ferdi Mülkiyet"_s},
                                   {2, u"Adi Ortaklık"_s},
                                   {3, u"Kollektif Şirket"_s},
                                   {4, u"Komandik Şirket"_s},
                                   {5, u"Limited Şirket"_s},
                                   {6, u"Anonim Şirket"_s},
                                   {7, u"Kooperatif"_s},
                                   {8, u"Diğer"_s}});
    for (QComboBox *k : {ui->asgk_tavan_ucret, ui->asgk_tesvik, ui->ayurtdisi_sube})
        secenekler(k, {{1, u"Evet"_s}, {2, u"Hayır"_s}});
    secenekler(ui->avergi_sekil, {{1, u"Gerçek Usül"_s}, {2, u"Basit Usül"_s}});
    secenekler(ui->amdisi_adres_varmi, {{1, u"Var"_s}, {2, u"Yok"_s}});
    ui->aNace2_kod->setMaxLength(4);
    ui->aToplamSermayePayi->setReadOnly(true);
    ui->aReferans_yil->setMaximum(9999);
    VergiDairesiLookupHazirla(ui->avergidaire_kod);

    // An empty survey supplies the columns, captions and starting rows of each table, so the
    // screen is complete before anything is prepared. This pass also fills fSablonlar, which the
    // first toplamlariGoster below relies on.
    const TTuikCevaplari bos = TuikBosCevaplar(yil);
    for (auto it = bos.Izgaralar.cbegin(); it != bos.Izgaralar.cend(); ++it)
        izgaraKur(it.key(), it.value());

    const auto satirDugmeleri = [this](QPushButton *ekle, QPushButton *sil, QTableWidget *grid) {
        connect(ekle, &QPushButton::clicked, this, [this, grid] {
            const int r = grid->rowCount();
            grid->insertRow(r);
            // insertRow leaves the cells without items. They are created here, since readers such
            // as Cevaplar skip a cell that has none.
            for (int s = 0; s < grid->columnCount(); ++s)
                grid->setItem(r, s, new QTableWidgetItem());
            grid->setCurrentCell(r, 0);
        });
        connect(sil, &QPushButton::clicked, this, [grid] {
            // currentRow is -1 while no cell is current.
            if (grid->currentRow() >= 0)
                grid->removeRow(grid->currentRow());
        });
    };
    satirDugmeleri(ui->btnYatirimlarEkle, ui->btnYatirimlarSil, ui->grYatirimlar);
    satirDugmeleri(ui->btnYerelBirimlerEkle, ui->btnYerelBirimlerSil, ui->grYerelBirimler);
    // Removing a row sends no itemChanged, so the model's rowsRemoved is connected too; without it
    // the sums would still include the deleted row until the next edit.
    for (QTableWidget *g : {ui->grYerelBirimler, ui->grMizan}) {
        connect(g, &QTableWidget::itemChanged, this, [this] { toplamlariGoster(); });
        connect(g->model(), &QAbstractItemModel::rowsRemoved, this, [this] { toplamlariGoster(); });
    }
    toplamlariGoster();
    // Ticking a row's mark arrives as itemChanged as well, and the row takes its colour from it.
    connect(ui->grFaaliyetler, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *oge) { satirRengi(ui->grFaaliyetler, oge->row()); });
    ui->Sayfalar->setCurrentWidget(ui->tab01);
}

TBildirim_TUIK::~TBildirim_TUIK() = default;

QTableWidget *TBildirim_TUIK::Izgara(const QString &ad) const
{
    return findChild<QTableWidget *>(ad);
}

// Runs at construction and again whenever new answers are shown, replacing the table's rows as a
// whole. A name without a table on the form is skipped and gets no template, so Cevaplar will not
// return it either.
void TBildirim_TUIK::izgaraKur(const QString &ad, const TTuikIzgarasi &izgara)
{
    QTableWidget *grid = Izgara(ad);
    if (!grid)
        return;
    TTuikIzgarasi sablon = izgara;
    // The template is stored without rows because Cevaplar copies it and appends the rows on
    // screen; rows left in it would come out twice.
    sablon.Kayitlar.clear();
    fSablonlar.insert(ad, sablon);
    grid->setColumnCount(int(izgara.Sutunlar.size()));
    grid->setHorizontalHeaderLabels(izgara.Basliklar);
    // the long captions of the list grids in full
    for (int s = 0; s < izgara.Basliklar.size(); ++s)
        grid->horizontalHeaderItem(s)->setToolTip(izgara.Basliklar.at(s));
    grid->verticalHeader()->hide();
    // the question takes the spare width and the rows grow with its wrapped text
    QHeaderView *baslik = grid->horizontalHeader();
    baslik->setStretchLastSection(false);
    // The last column stretches unless a name ends in one of the three words below; when several
    // match, the last match wins.
    int genis = int(izgara.Sutunlar.size()) - 1;
    for (int s = 0; s < izgara.Sutunlar.size(); ++s) {
        const QString sutun = izgara.Sutunlar.at(s).toLower();
        if (sutun.endsWith(u"soru"_s) || sutun.endsWith(u"sektor"_s) || sutun.endsWith(u"hesapadi"_s))
            genis = s;
    }
    for (int s = 0; s < izgara.Sutunlar.size(); ++s) {
        const QString &sutun = izgara.Sutunlar.at(s);
        grid->setColumnHidden(s, sutun == u"grFaaliyetlerKISAADI"_s || sutun == u"grFaaliyetlerOrnek"_s);
        if (s == genis) {
            baslik->setSectionResizeMode(s, QHeaderView::Stretch);
            continue;
        }
        baslik->setSectionResizeMode(s, QHeaderView::Interactive);
        // The first condition that holds gives the width: 60 for the leading column outside the
        // two list tables, 220 for a column whose name contains "aciklama" in any case, 150 for
        // the rest.
        grid->setColumnWidth(s, s == 0 && !listeIzgarasi(ad)                         ? 60
                                : sutun.contains(u"aciklama"_s, Qt::CaseInsensitive) ? 220
                                                                                     : 150);
    }
    // This method runs repeatedly on the same table, so a property on it records that the
    // connection exists; otherwise each run would add another one and the rows would be resized
    // several times for one change.
    if (!grid->property("satirBoyu").toBool()) {
        grid->setProperty("satirBoyu", true);
        connect(baslik, &QHeaderView::sectionResized, grid, [grid] { grid->resizeRowsToContents(); });
    }
    if (ad == u"grMizan"_s)
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Filling would otherwise send itemChanged for each cell and recompute the totals or row
    // colours every time. Since those signals are missing, satirRengi and, for grMizan,
    // toplamlariGoster are called directly below.
    QSignalBlocker dur(grid);
    // Going to zero rows first drops the old items together with their flags, check marks and
    // colours.
    grid->setRowCount(0);
    grid->setRowCount(int(izgara.Kayitlar.size()));
    const QStringList cevaplar = TuikCevapSutunlari();
    for (int r = 0; r < izgara.Kayitlar.size(); ++r) {
        for (int s = 0; s < izgara.Sutunlar.size(); ++s) {
            const QString &sutun = izgara.Sutunlar.at(s);
            // A record shorter than the column list gives an empty text here instead of failing.
            const QString deger = izgara.Kayitlar.at(r).value(s);
            auto *oge = new QTableWidgetItem();
            if (sutun == u"grFaaliyetlerIsaret"_s) {
                oge->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                oge->setCheckState(deger == u"true"_s ? Qt::Checked : Qt::Unchecked);
            } else if (ad == u"grMizan"_s) {
                // the amounts as money, the exact text kept behind them
                oge->setData(Qt::UserRole, deger);
                Currency tutar;
                // Amounts start at the third column. The stored decimal point is turned into a
                // comma for reading, so "1250.5" is read as "1250,5"; a text that does not read as
                // an amount is shown as it stands.
                const bool para = s >= 2 && !deger.isEmpty() && ParaMetniOku(QString(deger).replace(u'.', u','), tutar);
                oge->setText(para ? ParaMetni(tutar) : deger);
                if (s >= 2)
                    oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                oge->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            } else {
                oge->setText(deger);
                // In the question tables only the answer columns can be edited. Cells of the list
                // tables keep the default flags, because their rows belong to the user.
                if (!listeIzgarasi(ad) && !cevaplar.contains(sutun))
                    oge->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            grid->setItem(r, s, oge);
        }
        if (ad == u"grFaaliyetler"_s)
            satirRengi(grid, r);
    }
    grid->resizeRowsToContents();
    if (ad == u"grMizan"_s && ui->lblMizanToplami)
        toplamlariGoster();
}

namespace {

// A cell's amount as typed or as the trial balance keeps it ("." or ","); nothing for an empty or foreign text.
bool tutarOku(const QString &metin, Currency &tutar)
{
    const QString m = metin.trimmed();
    // the XML's own form first, then as any amount field reads a typed one
    return !m.isEmpty() && (KatiParaBirimiOku(m, tutar, u'.') || YazilanTutarOku(m, tutar));
}

} // namespace

// The footers: the trial balance's four sums, the local units' staff and shares and the count of their codes.
void TBildirim_TUIK::toplamlariGoster()
{
    // With ham set, the exact text behind the cell is summed, otherwise the text on display. Cells
    // that are missing, empty or unreadable add nothing.
    const auto topla = [](const QTableWidget *g, int sutun, bool ham) {
        Currency t;
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem *o = g->item(r, sutun)) {
                Currency d;
                if (tutarOku(ham ? o->data(Qt::UserRole).toString() : o->text(), d))
                    t = t + d;
            }
        return t;
    };
    const TTuikIzgarasi m = fSablonlar.value(u"grMizan"_s);
    QStringList mizan{u"TOPLAM"_s};
    for (const char *sutun :
         {"grMizanBorcToplami", "grMizanAlacakToplami", "grMizanBorcKalani", "grMizanAlacakKalani"}) {
        const int s = m.Sutun(QString::fromLatin1(sutun));
        // The heading comes from the template, so a footer entry bears the same caption as its
        // column.
        mizan << u"%1: %2"_s.arg(m.Basliklar.value(s), ParaMetni(topla(ui->grMizan, s, true)));
    }
    ui->lblMizanToplami->setText(mizan.join(u"    "_s));

    const TTuikIzgarasi y = fSablonlar.value(u"grYerelBirimler"_s);
    int kodlar = 0;
    const int nace = y.Sutun(u"grYerelBirimlernace2_kod_yerel"_s);
    // Counts filled cells, not different codes: the same code in two rows counts as 2, and a cell
    // of blanks as 0.
    for (int r = 0; r < ui->grYerelBirimler->rowCount(); ++r)
        if (const QTableWidgetItem *o = ui->grYerelBirimler->item(r, nace); o && !o->text().trimmed().isEmpty())
            ++kodlar;
    QStringList birim{u"TOPLAM"_s, u"NACE kodu: %1"_s.arg(kodlar)};
    const std::pair<const char *, const char *> sutunlar[] = {{"grYerelBirimlercalisan_sayi_ortalama", "Çalışan"},
                                                              {"grYerelBirimlerodeme_birim_pay", "Ödeme payı (%)"},
                                                              {"grYerelBirimlerciro_birim_pay", "Ciro payı (%)"},
                                                              {"grYerelBirimleryatirim_birim_pay", "Yatırım payı (%)"}};
    // These cells are summed from their visible text, since izgaraKur keeps a separate exact text
    // only in grMizan.
    for (const auto &[sutun, ad] : sutunlar)
        birim << u"%1: %2"_s.arg(QString::fromUtf8(ad),
                                 ParaMetni(topla(ui->grYerelBirimler, y.Sutun(QString::fromLatin1(sutun)), false)));
    ui->lblYerelBirimlerToplami->setText(birim.join(u"    "_s));
}

void TBildirim_TUIK::satirRengi(QTableWidget *grid, int satir)
{
    const int isaret = fSablonlar.value(u"grFaaliyetler"_s).Sutun(u"grFaaliyetlerIsaret"_s);
    QTableWidgetItem *oge = grid->item(satir, isaret);
    // While a row is being added its mark cell may not exist yet; there is nothing to colour from
    // then.
    if (!oge)
        return;
    // setBackground changes the item and would send itemChanged, which calls this method again.
    QSignalBlocker dur(grid);
    const bool isaretli = oge->checkState() == Qt::Checked;
    // halfway between the grid's own colour and pure blue brightened by 128
    const TRenk mavi = RenkTonunuDegistir(0xFF0000, 128, false, 0);
    // An unmarked row gets an empty brush, which gives it back the table's normal background.
    const QBrush zemin =
        isaretli ? QBrush(qRengi(IkiRenginOrtasi(QRenginden(grid->palette().base().color()), mavi))) : QBrush();
    for (int s = 0; s < grid->columnCount(); ++s)
        if (QTableWidgetItem *h = grid->item(satir, s))
            h->setBackground(zemin);
}

TTuikCevaplari TBildirim_TUIK::Cevaplar() const
{
    TTuikCevaplari c;
    // The object name of a widget has to equal the field name. A field without a widget, or with
    // one of a kind not handled here, is still entered with an empty answer. The program's own
    // editors are tested before the Qt classes, so a widget that is also one of those is read by
    // its own rule.
    for (const QString &ad : TuikAlanAdlari()) {
        QWidget *w = findChild<QWidget *>(ad);
        QString deger;
        if (auto *l = qobject_cast<TvxFilterLookup *>(w)) {
            // only a key of the tax offices' list
            const QString kod = l->Text().trimmed();
            bool tamam = false;
            const int k = kod.toInt(&tamam);
            // A text that is not a number, or a number with no office name, is given as empty.
            deger = tamam && !VergiDairesiAdi(k).isEmpty() ? kod : QString();
        } else if (auto *t = qobject_cast<TvxDateEdit *>(w)) {
            const QDate d = t->Date();
            // SifirTarih marks an empty date field; CevaplariGoster sets it for an answer that is
            // empty or not in the form yyyy-MM-dd, so an empty date survives the round trip.
            deger = d.isValid() && d != SifirTarih() ? d.toString(u"yyyy-MM-dd"_s) : QString();
        } else if (auto *k = qobject_cast<QComboBox *>(w)) {
            deger = k->currentData().toString();
        } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
            deger = QString::number(s->value());
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            deger = e->text();
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            deger = m->toPlainText();
        }
        c.Alanlar.insert(ad, deger);
    }
    for (auto it = fSablonlar.cbegin(); it != fSablonlar.cend(); ++it) {
        // A copy of the empty template collects the rows, so the stored one stays empty for the
        // next call.
        TTuikIzgarasi iz = it.value();
        const QTableWidget *grid = Izgara(it.key());
        for (int r = 0; grid && r < grid->rowCount(); ++r) {
            const int k = iz.KayitEkle();
            for (int s = 0; s < iz.Sutunlar.size(); ++s) {
                const QTableWidgetItem *oge = grid->item(r, s);
                if (!oge)
                    continue;
                // The mark column gives "true" or an empty text, the same two forms izgaraKur
                // reads. The trial balance gives the exact text kept behind each cell, not the
                // formatted amount, so formatting cannot alter what goes into the XML.
                if (iz.Sutunlar.at(s) == u"grFaaliyetlerIsaret"_s)
                    iz.Kayitlar[k][s] = oge->checkState() == Qt::Checked ? u"true"_s : QString();
                else if (it.key() == u"grMizan"_s)
                    iz.Kayitlar[k][s] = oge->data(Qt::UserRole).toString();
                else
                    iz.Kayitlar[k][s] = oge->text();
            }
        }
        c.Izgaralar.insert(it.key(), iz);
    }
    return c;
}

void TBildirim_TUIK::CevaplariGoster(const TTuikCevaplari &c)
{
    // Only the fields and tables present in c are touched; the rest of the screen keeps its
    // content, which lets the prepare step pass a partial set.
    for (auto it = c.Alanlar.cbegin(); it != c.Alanlar.cend(); ++it) {
        QWidget *w = findChild<QWidget *>(it.key());
        const QString &deger = it.value();
        if (auto *l = qobject_cast<TvxFilterLookup *>(w)) {
            l->setText(deger);
        } else if (auto *t = qobject_cast<TvxDateEdit *>(w)) {
            const QDate d = QDate::fromString(deger, u"yyyy-MM-dd"_s);
            t->setDate(d.isValid() ? d : SifirTarih());
        } else if (auto *k = qobject_cast<QComboBox *>(w)) {
            // findData returns -1 for an unknown key, and the lower bound turns that into the
            // first entry.
            k->setCurrentIndex(std::max(0, k->findData(deger)));
        } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
            // An empty or non-numeric answer reads as 0, which the box then moves into its own
            // range.
            s->setValue(deger.toInt());
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setText(deger);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            m->setPlainText(deger);
        }
    }
    for (auto it = c.Izgaralar.cbegin(); it != c.Izgaralar.cend(); ++it)
        izgaraKur(it.key(), it.value());
}

void TBildirim_TUIK::VelnaForm1IslemlerHazirlaGerceklestir()
{
    // Starting from the answers on screen keeps the entries that the preparation from the firm's
    // data does not set.
    TTuikCevaplari c = Cevaplar();
    TuikFirmadanHazirla(Firma, QDate::currentDate(), c);
    // the editors first: a chart that cannot be read leaves the trial balance as it was
    TTuikCevaplari editorler;
    editorler.Alanlar = c.Alanlar;
    // Of the tables only this one is rebuilt along with the fields; the user's list tables are not
    // passed on and keep their rows.
    editorler.Izgaralar.insert(u"grFaaliyetler"_s, c.Izgaralar.value(u"grFaaliyetler"_s));
    CevaplariGoster(editorler);
    // Without a reader the account list is empty, and the trial balance is rebuilt from no
    // accounts.
    const QList<TTuikHesabi> hesaplar = MizanOkuyucu ? MizanOkuyucu(Firma.GercekKod, Firma.Yil) : QList<TTuikHesabi>();
    TuikMizaniniYaz(hesaplar, c);
    izgaraKur(u"grMizan"_s, c.Izgaralar.value(u"grMizan"_s));
}

// Three things can end this: answers that cannot be built into a survey, whose own message is
// shown; a document the schema rejects, which is not saved; and a missing schema file, which only
// skips the check and still offers to save.
void TBildirim_TUIK::IslemXMLOlusturBasla(bool &Onay)
{
    Q_UNUSED(Onay);
    QByteArray xml;
    try {
        // the product name the program carries in its title, set once at start-up
        xml = TuikAnketiOlustur(Cevaplar(), {QGuiApplication::applicationDisplayName()});
    } catch (const TTuikHatasi &h) {
        MesajKutusuGoster(h.Metin(), kDikkat, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
        return;
    }
    const QString sema = TuikSemaDosyasi();
    if (!QFileInfo(sema).isFile()) {
        MesajKutusuGoster(
            u"Anketin şema dosyası bulunamadı:\n%1\n\nDosya şemaya göre doğrulanmadan kaydedilebilir."_s.arg(
                QDir::toNativeSeparators(sema)),
            kDikkat, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
        kaydet(xml, false);
        return;
    }
    // An empty result means the document passed. The text is decoded only for this check; the
    // bytes built above are what gets saved.
    const QString hata = XsdIleDogrula(QString::fromUtf8(xml), sema);
    if (!hata.isEmpty()) {
        MesajKutusuGoster(hata, kDikkat, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
        return;
    }
    kaydet(xml, true);
}

// The flag does not affect what is written, only the closing message: a validated file is saved
// without a word, an unvalidated one is reported as such. Cancelling the dialog writes nothing.
void TBildirim_TUIK::kaydet(const QByteArray &xml, bool dogrulandi)
{
    QFileDialog pencere(this, u"Kaydet"_s);
    pencere.setAcceptMode(QFileDialog::AcceptSave);
    pencere.setOption(QFileDialog::DontUseNativeDialog);
    pencere.setDirectory(BelgelerKlasoru());
    pencere.selectFile(TuikDosyaAdi(Firma.ListeAdi));
    // The list is tested for being empty because constFirst below needs at least one element.
    if (ModalGoster(&pencere) != QDialog::Accepted || pencere.selectedFiles().isEmpty())
        return;
    const QString yol = pencere.selectedFiles().constFirst();
    QString hata;
    if (!DosyayaYaz(yol, xml, &hata)) {
        MesajKutusuGoster(u"Dosya kaydedilemedi:\n%1\n%2"_s.arg(QDir::toNativeSeparators(yol), hata),
                          kDikkat, mrHata, Dugmeler({dgTamam}), dgTamam);
        return;
    }
    if (!dogrulandi)
        MesajKutusuGoster(u"Dosya kaydedildi; şemaya göre doğrulanmadı:\n%1"_s.arg(QDir::toNativeSeparators(yol)),
                          kBaslik, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
}

void TuikEkraniniKaydet(TTuikMizanOkuyucu okuyucu)
{
    // The reader is stored before the class is registered, so a screen created through the
    // registration already finds it. The new form is given sahip as its Qt parent, which then owns
    // it.
    TBildirim_TUIK::MizanOkuyucu = std::move(okuyucu);
    FormSinifiKaydet(TBildirim_TUIK::staticMetaObject, [](QWidget *sahip) { return new TBildirim_TUIK(sahip); });
}
