/*
 * Gives the user a SQL console on the default database: write a statement, fill in its parameters,
 * run it, then edit, export, commit or undo the result. Editor text feeds the parameter grid, the
 * highlighter and the completion list; SorguCalistir hands text and parameters to dsData, whose
 * rows reach the grid through soData and the filter soFiltre. The console owns one read and one
 * write transaction, rebuilt when the connection changes, and row edits stay pending in the write
 * one until its commit or rollback. Dataset rows count from 1 and model rows from 0, so code
 * crossing between them shifts by one and maps through the filter. Free functions at the end check
 * the permission and keep a single console for the program.
 */
#include "shell/konsol/VeriYonetici_Sanal.h"

#include "ui_VeriYonetici_Sanal.h"

#include "common/Cevirmeler_Tarih.h"
#include "framework/arayuz/GridAktarim.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SQLKelimeleri.h"
#include "database/SorguCalistir.h"
#include "database/SorguXML.h"
#include "database/VOZTablo.h"
#include "database/VOZTabloModeli.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"VERİ YÖNETİCİSİ"_s;
const QString kIslemCinsi = u"Uzman Olmayanlar Tarafından Kullanılması Yasaktır...."_s;
// Filter texts are pairs of name and pattern separated by bars; qtFiltreleri turns them into what
// QFileDialog expects, so a new filter must keep the pairs complete.
const QString kSorguFiltresi = u"Sorgu Dosyası (*.Sql)|*.sql|Tüm Dosyalar|*.*"_s;
const QString kXmlFiltresi = u"XML Dosya Biçimi|*.xml"_s;
const QString kOnayBasligi = u"DİKKAT !! ONAY BEKLENİYOR"_s;

// One replaceable file chooser shared by the consoles. It starts empty, and dosyaSec shows a
// QFileDialog as long as it stays empty. Being a static inside a function, it is built on first
// use and so does not depend on the order in which globals are initialised.
TVeriYonetici_Sanal::TDosyaSecici &dosyaSecici()
{
    static TVeriYonetici_Sanal::TDosyaSecici s;
    return s;
}

// "Ad|*.uz|Ad2|*.uz2" as the name filters of a Qt file dialog.
QStringList qtFiltreleri(const QString &filtre)
{
    // Parts are read two at a time, name then pattern; a last name without its pattern is dropped
    // by the i + 1 test.
    const QStringList p = filtre.split(u'|', Qt::SkipEmptyParts);
    QStringList sonuc;
    for (qsizetype i = 0; i + 1 < p.size(); i += 2) {
        // Qt takes the pattern from the brackets in the name. "Tüm Dosyalar|*.*" becomes "Tüm
        // Dosyalar (*.*)", while "Sorgu Dosyası (*.Sql)" already has brackets and is passed on
        // unchanged, without its second part.
        QString ad = p.at(i);
        if (!ad.contains(u'('))
            ad += u" ("_s + p.at(i + 1) + u')';
        sonuc << ad;
    }
    return sonuc;
}

// The low byte is red and the third byte is blue, the reverse of the usual RRGGBB reading:
// 0x0000FF gives red, 0xFF0000 gives blue and 0x808000 gives a teal with red 0, green 128 and blue
// 128.
QColor renk(TRenk r)
{
    // BGR as the colour values of the program
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// Picks the text to show for an exception: a database error carries its own message in Mesaj(),
// and what() of any other exception is read as UTF-8 so that Turkish letters survive.
QString hataMetni(const std::exception &e)
{
    if (const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&e))
        return h->Mesaj();
    return QString::fromUtf8(e.what());
}

// Shows the error in a box with a single button. The row operations use it; errors of a query run
// go to the message panel through hataGoster instead.
void hataKutusu(const std::exception &e)
{
    MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
}

// The filter of the result grid; a row just added stays in sight, though its empty cells match no filter text.
class TSonucSuzgeci : public QSortFilterProxyModel
{
public:
    // The table pointer is borrowed, not owned. The filter asks it for its state on each row test,
    // so the table has to outlive any filtering.
    TSonucSuzgeci(VOZTablo *tablo, QObject *parent) : QSortFilterProxyModel(parent), fTablo(tablo) {}

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &ust) const override
    {
        // RecNo() counts from 1 and satir from 0, hence the + 1: a new row with RecNo() 4 is
        // source row 3. The exception ends once the dataset leaves insert state, and the row then
        // has to match the filter like the others.
        if (fTablo && fTablo->Active() && fTablo->State() == dsInsert && fTablo->RecNo() == satir + 1)
            return true;
        return QSortFilterProxyModel::filterAcceptsRow(satir, ust);
    }

private:
    VOZTablo *fTablo;
};

} // namespace

// ---- Highlighter ----

TSQLRenklendirme::TSQLRenklendirme(QTextDocument *belge) : QSyntaxHighlighter(belge)
{
    // Words are stored in upper case, because highlightBlock looks them up in upper case; a word
    // added in lower case would not be found.
    QStringList kelimeler;
    SQLAnahtarKelimeleri(kelimeler);
    for (const QString &k : std::as_const(kelimeler))
        fAnahtarKelimeler.insert(k.toUpper());
    // the functions the completion list offers
    TTamamlamaListesi liste;
    // The list is built here just to read the functions out of it, so the highlighter and the
    // completion offer the same ones. Ogeler holds the display texts and EklenecekMetinler the
    // inserted texts under the same index.
    TamamlamaListesiOlustur(liste, TSQLVurgulayiciRenkleri());
    // An entry is recognised as a function by its display text starting with the kind name and the
    // column mark.
    const QString fonksiyon = TamamlamaTuruAdi(ttFonksiyon) + u"\\column{}"_s;
    for (qsizetype i = 0; i < liste.Ogeler.size(); ++i)
        if (liste.Ogeler.at(i).startsWith(fonksiyon))
            fFonksiyonlar.insert(liste.EklenecekMetinler.at(i).toUpper());
    // Functions coloured in addition to the completion list. The set drops duplicates, so it does
    // not matter when the list already has one of them.
    for (const char *f : {"SUBSTRING", "LOWER", "TRIM", "COALESCE", "CHAR_LENGTH", "DATEADD", "DATEDIFF", "IIF"})
        fFonksiyonlar.insert(QString::fromLatin1(f));

    fYorum.setForeground(renk(0x808080));
    fYorum.setFontItalic(true);
    fFonksiyon.setForeground(renk(0x800080));
    fAnahtar.setForeground(Qt::black);
    fAnahtar.setFontWeight(QFont::Bold);
    fSayi.setForeground(renk(0x008000));
    fMetin.setForeground(renk(0xFF0000));
    fSembol.setForeground(renk(0x0000FF));
    fSembol.setFontWeight(QFont::Bold);
    fTablo.setForeground(renk(0x808000));
    fDegisken.setForeground(renk(0x0000FF));
}

// Empties the table names before TablolariYukle adds the fresh ones; without it a dropped table
// would keep its colour.
void TSQLRenklendirme::TabloAdlariniTemizle()
{
    fTablolar.clear();
}

// Names are kept in upper case for the lookup. Adding one does not recolour text that is already
// highlighted, which is why TablolariYukle calls Yenile after the last name.
void TSQLRenklendirme::TabloAdiEkle(const QString &ad)
{
    fTablolar.insert(ad.toUpper());
}

// Colours one line from left to right; every branch moves i forward, so the loop ends. Block state
// 1 means that a block comment is still open at the end of the line and 0 that none is, and Qt
// recolours the following line when the state changes.
void TSQLRenklendirme::highlightBlock(const QString &metin)
{
    static const QString semboller = u"+-*/=<>(),;.|!%[]^~:"_s;
    const qsizetype n = metin.size();
    qsizetype i = 0;
    // Closed is the default, so the early return for a "--" comment needs no state of its own. An
    // empty line inside an open comment still goes through the test below and passes state 1 on.
    setCurrentBlockState(0);
    if (previousBlockState() == 1) {
        const qsizetype son = metin.indexOf(u"*/"_s);
        if (son < 0) {
            setFormat(0, int(n), fYorum);
            setCurrentBlockState(1);
            return;
        }
        setFormat(0, int(son + 2), fYorum);
        i = son + 2;
    }
    // The dollar sign belongs to names, so a system table such as RDB$RELATIONS is looked up as
    // one word.
    auto adKarakteri = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    while (i < n) {
        const QChar c = metin.at(i);
        // Comment marks are tested before the symbols; otherwise the minus signs and the slash
        // would be coloured as operators and the comment text as code.
        if (metin.mid(i, 2) == u"--"_s) {
            setFormat(int(i), int(n - i), fYorum);
            return;
        }
        if (metin.mid(i, 2) == u"/*"_s) {
            const qsizetype son = metin.indexOf(u"*/"_s, i + 2);
            if (son < 0) {
                setFormat(int(i), int(n - i), fYorum);
                setCurrentBlockState(1);
                return;
            }
            setFormat(int(i), int(son + 2 - i), fYorum);
            i = son + 2;
        } else if (c == u'\'') {
            // A doubled quote needs no special case: 'a''b' is taken as two literals standing next
            // to each other in the same colour. A literal left open is coloured up to the line's
            // end, where qMin keeps the length within the line, and does not carry over to the
            // next line.
            qsizetype son = i + 1;
            while (son < n && metin.at(son) != u'\'')
                ++son;
            setFormat(int(i), int(qMin(son + 1, n) - i), fMetin);
            i = son + 1;
        } else if (c == u':' && i + 1 < n && adKarakteri(metin.at(i + 1))) {
            // A colon directly followed by a name character starts a parameter, and colon and name
            // are coloured together. Any other colon falls through to the symbols.
            qsizetype son = i + 1;
            while (son < n && adKarakteri(metin.at(son)))
                ++son;
            setFormat(int(i), int(son - i), fDegisken);
            i = son;
        } else if (c.isDigit()) {
            // Digits and dots run together, so 12.50 is one number. A name such as KOD2 does not
            // come here, since its first letter sends it to the name branch with its digits.
            qsizetype son = i;
            while (son < n && (metin.at(son).isDigit() || metin.at(son) == u'.'))
                ++son;
            setFormat(int(i), int(son - i), fSayi);
            i = son;
        } else if (adKarakteri(c)) {
            qsizetype son = i;
            while (son < n && adKarakteri(metin.at(son)))
                ++son;
            const QString kelime = metin.mid(i, son - i).toUpper();
            if (fTablolar.contains(kelime))
                setFormat(int(i), int(son - i), fTablo);
            else if (fFonksiyonlar.contains(kelime))
                setFormat(int(i), int(son - i), fFonksiyon);
            else if (fAnahtarKelimeler.contains(kelime))
                setFormat(int(i), int(son - i), fAnahtar);
            i = son;
        } else {
            if (semboller.contains(c))
                setFormat(int(i), 1, fSembol);
            ++i;
        }
    }
}

// ---- The console ----

void TVeriYonetici_Sanal::DosyaSeciciAta(TDosyaSecici secici)
{
    // Replaces the chooser for every console from now on; an empty one brings the Qt dialog back.
    dosyaSecici() = std::move(secici);
}

TVeriYonetici_Sanal::TVeriYonetici_Sanal(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::VeriYonetici_Sanal>())
{
    ui->setupUi(this);
    setObjectName(u"VeriYonetici_Sanal"_s);

    // These members are shortcuts to widgets that the Qt parent tree owns, so they must not be
    // deleted here. They can be read only after setupUi has created the widgets.
    sayfalar = ui->sayfalar;
    sayfaSorgu = ui->sayfaSorgu;
    sayfaVeri = ui->sayfaVeri;
    aSorgu = ui->aSorgu;
    vParametre = ui->vParametre;
    lgMesaj = ui->lgMesaj;
    aHataMesaji = ui->aHataMesaji;
    lyBul = ui->lyBul;
    aAranan = ui->aAranan;
    aDegistir = ui->aDegistir;
    bBul = ui->bBul;
    bDegistir = ui->bDegistir;
    aSecimIcinde = ui->aSecimIcinde;
    aBirebir = ui->aBirebir;
    aBastanBasla = ui->aBastanBasla;
    aGeriye = ui->aGeriye;
    btnKaydet = ui->btnKaydet;
    btnSorguYeni = ui->btnSorguYeni;
    btnAc = ui->btnAc;
    btnFarkliKaydet = ui->btnFarkliKaydet;
    btnSorguCalistir = ui->btnSorguCalistir;
    lblKursorPozisyonu = ui->lblKursorPozisyonu;
    lblSorguDurumu = ui->lblSorguDurumu;
    lblKayitSayaci = ui->lblKayitSayaci;
    aReadOnly = ui->aReadOnly;
    aHizliMod = ui->aHizliMod;
    aTumAlanlariGoster = ui->aTumAlanlariGoster;
    aFetchAll = ui->aFetchAll;
    aBestFit = ui->aBestFit;
    grListe = ui->grListe;
    grListeFiltre = ui->grListeFiltre;
    btnKayitEkle = ui->btnKayitEkle;
    btnKayitSil = ui->btnKayitSil;
    dxOzelPanel = ui->dxOzelPanel;
    grTablolarArama = ui->grTablolarArama;
    grTablolar = ui->grTablolar;
    aSistemTablolari = ui->aSistemTablolari;
    cxButton3 = ui->cxButton3;
    cxButton5 = ui->cxButton5;
    cxButton4 = ui->cxButton4;
    cxButton1 = ui->cxButton1;
    btnVersiyonKucult = ui->btnVersiyonKucult;
    grSQL = ui->grSQL;

    // The table name handed to the XML export until TabloSorgusuOlustur sets a chosen table.
    SorguIcinSecilenTablo = u"Tablo"_s;

    // editor
    QFont yazi(u"Courier New"_s);
    yazi.setStyleHint(QFont::Monospace);
    aSorgu->setFont(yazi);
    SynRenklendirme = new TSQLRenklendirme(aSorgu->document());
    TamamlamaModeli = new QStandardItemModel(this);
    SynTamamlama = new QCompleter(TamamlamaModeli, this);
    // A QPlainTextEdit has no completer support of its own. The completer is therefore only
    // attached to it, and this class sets the prefix, opens the list and inserts the choice
    // itself.
    SynTamamlama->setWidget(aSorgu);
    SynTamamlama->setCaseSensitivity(Qt::CaseInsensitive);
    SynTamamlama->setFilterMode(Qt::MatchStartsWith);
    SynTamamlama->setCompletionMode(QCompleter::PopupCompletion);
    SynTamamlama->popup()->setWindowTitle(u"Otomatik Tamamla"_s);
    // The signal exists for a text and for a model index; the overload has to be named for the
    // connection to compile.
    connect(SynTamamlama, qOverload<const QString &>(&QCompleter::activated), this, &TVeriYonetici_Sanal::tamamla);
    fTamamlamaZamanlayici = new QTimer(this);
    // Typing a dot starts this timer, and another dot within the half second starts it again, so
    // the catalog is read once after a pause and not for each dot.
    fTamamlamaZamanlayici->setSingleShot(true);
    fTamamlamaZamanlayici->setInterval(500);
    connect(fTamamlamaZamanlayici, &QTimer::timeout, this, &TVeriYonetici_Sanal::SynTamamlamaExecute);
    // The editor's keys pass through eventFilter first; the completion, its closing characters and
    // Ctrl+Space depend on this.
    aSorgu->installEventFilter(this);
    connect(aSorgu, &QPlainTextEdit::textChanged, this, &TVeriYonetici_Sanal::aSorguChange);
    connect(aSorgu, &QPlainTextEdit::cursorPositionChanged, this, &TVeriYonetici_Sanal::aSorguStatusChange);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(u"Geri Al"_s, aSorgu, &QPlainTextEdit::undo);
    PopupMenu1->addAction(u"Yeniden Yaz"_s, aSorgu, &QPlainTextEdit::redo);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(u"Kopyala"_s, aSorgu, &QPlainTextEdit::copy);
    PopupMenu1->addAction(u"Kes"_s, aSorgu, &QPlainTextEdit::cut);
    PopupMenu1->addAction(u"Yapıştır"_s, aSorgu, &QPlainTextEdit::paste);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(u"Bul"_s, this, &TVeriYonetici_Sanal::Bul1Click);
    PopupMenu1->addAction(u"Değiştir"_s, this, &TVeriYonetici_Sanal::BulDeitir1Click);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(u"Planı Göster"_s, this, &TVeriYonetici_Sanal::PlanGster1Click);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(u"Kod Oluştur"_s, this, &TVeriYonetici_Sanal::pStringListClick);
    aSorgu->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(aSorgu, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->exec(aSorgu->mapToGlobal(p)); });

    // parameters: a two-column grid standing for a vertical one
    vParametre->setProperty("dikeyIzgara", true);
    vParametre->verticalHeader()->hide();
    vParametre->horizontalHeader()->setStretchLastSection(true);
    vParametre->setColumnWidth(0, EkranOlcegiUygula(116));
    vParametre->horizontalHeader()->setMinimumSectionSize(EkranOlcegiUygula(116));

    // messages and find
    lgMesaj->hide();
    lyBul->hide();
    connect(ui->lgMesajKapat, &QToolButton::clicked, lgMesaj, &QWidget::hide);
    connect(ui->lyBulKapat, &QToolButton::clicked, lyBul, &QWidget::hide);
    connect(bBul, &QPushButton::clicked, this, &TVeriYonetici_Sanal::bBulClick);
    connect(bDegistir, &QPushButton::clicked, this, &TVeriYonetici_Sanal::bDegistirClick);

    // operations
    connect(btnKaydet, &QToolButton::clicked, this, &TVeriYonetici_Sanal::btnKaydetClick);
    connect(btnSorguYeni, &QToolButton::clicked, this, &TVeriYonetici_Sanal::btnSorguYeniClick);
    connect(btnAc, &QToolButton::clicked, this, &TVeriYonetici_Sanal::btnAcClick);
    connect(btnFarkliKaydet, &QToolButton::clicked, this, &TVeriYonetici_Sanal::btnFarkliKaydetClick);
    connect(btnSorguCalistir, &QPushButton::clicked, this, &TVeriYonetici_Sanal::btnSorguCalistirClick);

    // result
    dsData = new VOZTablo(this);
    // The chain is dataset, table model, filter, grid. SorguCalistir cuts it between filter and
    // table model while the dataset changes, so the grid keeps its model and its connections.
    soData = new VOZTabloModeli(dsData, this);
    soFiltre = new TSonucSuzgeci(dsData, this);
    soFiltre->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the filter text match in any column of a row.
    soFiltre->setFilterKeyColumn(-1);
    grListe->setModel(soFiltre);
    grListe->verticalHeader()->setDefaultSectionSize(grListe->fontMetrics().height() + 6);
    grListe->horizontalHeader()->setSectionsMovable(true);
    // The text is taken literally: a dot or star typed into the filter matches itself and is not a
    // pattern.
    connect(grListeFiltre, &QLineEdit::textChanged, soFiltre, &QSortFilterProxyModel::setFilterFixedString);
    // setModel gives the view a new selection model, so these connections have to come after it,
    // and a later setModel would need them made again.
    connect(grListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TVeriYonetici_Sanal::kayitSayaciniGuncelle);
    // leaving a new row writes it (or drops it when nothing was typed) before another row is edited
    connect(grListe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &yeni) {
        if (yeni.isValid())
            yeniKaydiBirak(soFiltre->mapToSource(yeni).row());
    });
    grListe->installEventFilter(this);
    btnKayitEkle->setIcon(QIcon::fromTheme(u"list-add"_s));
    btnKayitSil->setIcon(QIcon::fromTheme(u"list-remove"_s));
    connect(btnKayitEkle, &QToolButton::clicked, this, &TVeriYonetici_Sanal::KayitEkle);
    connect(btnKayitSil, &QToolButton::clicked, this, &TVeriYonetici_Sanal::KayitSil);
    // No result is open yet, so this switches the two row buttons off.
    duzenlemeDugmeleriniGuncelle();
    grListe->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grListe->horizontalHeader(), &QWidget::customContextMenuRequested, this, &TVeriYonetici_Sanal::sutunMenusu);
    // The counter shows the filtered number of rows, which changes with each fetch, filter text
    // and deletion and not just with the focused row.
    connect(soFiltre, &QAbstractItemModel::modelReset, this, &TVeriYonetici_Sanal::kayitSayaciniGuncelle);
    connect(soFiltre, &QAbstractItemModel::rowsInserted, this, &TVeriYonetici_Sanal::kayitSayaciniGuncelle);
    connect(soFiltre, &QAbstractItemModel::rowsRemoved, this, &TVeriYonetici_Sanal::kayitSayaciniGuncelle);

    PopupMenu2 = new QMenu(this);
    QMenu *aktar = PopupMenu2->addMenu(u"Verileri Aktar"_s);
    // The number selects the layout in XMLDosyaAktar: 0 plain, 1 indexed, 2 attributes, 3 indexed
    // attributes.
    aktar->addAction(u"XML Dosya"_s, this, [this] { XMLDosyaAktar(0); });
    aktar->addAction(u"XML Dosya (İndeksli)"_s, this, [this] { XMLDosyaAktar(1); });
    aktar->addAction(u"XML Dosya (Attribute)"_s, this, [this] { XMLDosyaAktar(2); });
    aktar->addAction(u"XML Dosy (İndeksli Attribute)"_s, this, [this] { XMLDosyaAktar(3); });
    aktar->addAction(u"Ticari için hesap planı aktar"_s, this, &TVeriYonetici_Sanal::icariiinhesapplanaktar1Click);
    grListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grListe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->exec(grListe->viewport()->mapToGlobal(p)); });

    // side panel
    actBul = new QAction(u"Tablo Bul"_s, this);
    connect(actBul, &QAction::triggered, this, &TVeriYonetici_Sanal::actBulExecute);
    connect(ui->btnTabloBul, &QPushButton::clicked, actBul, &QAction::trigger);
    grTablolar->verticalHeader()->hide();
    grTablolar->horizontalHeader()->setStretchLastSection(true);
    grTablolar->installEventFilter(this);
    connect(grTablolar, &QTableWidget::cellDoubleClicked, this, &TVeriYonetici_Sanal::grTablolarCellDblClick);
    connect(grTablolarArama, &QLineEdit::textChanged, this, &TVeriYonetici_Sanal::tabloAramasi);
    connect(aSistemTablolari, &QCheckBox::toggled, this,
            &TVeriYonetici_Sanal::aSistemTablolariPropertiesEditValueChanged);
    connect(cxButton3, &QPushButton::clicked, this, &TVeriYonetici_Sanal::cxButton3Click);
    connect(cxButton5, &QPushButton::clicked, this, &TVeriYonetici_Sanal::cxButton5Click);
    connect(cxButton4, &QPushButton::clicked, this, &TVeriYonetici_Sanal::cxButton4Click);
    connect(cxButton1, &QPushButton::clicked, this, &TVeriYonetici_Sanal::cxButton1Click);
    connect(btnVersiyonKucult, &QPushButton::clicked, this, &TVeriYonetici_Sanal::btnVersiyonKucultClick);

    // Column 0 shows the name of an example and column 1 its statement; grSQLCellDblClick relies
    // on the text being in column 1.
    const QList<QPair<QString, QString>> ornekler = SQLOrnekleri();
    grSQL->setRowCount(int(ornekler.size()));
    for (int i = 0; i < ornekler.size(); ++i) {
        grSQL->setItem(i, 0, new QTableWidgetItem(ornekler.at(i).first));
        grSQL->setItem(i, 1, new QTableWidgetItem(ornekler.at(i).second));
    }
    grSQL->verticalHeader()->hide();
    grSQL->horizontalHeader()->setStretchLastSection(true);
    grSQL->installEventFilter(this);
    connect(grSQL, &QTableWidget::cellDoubleClicked, this, &TVeriYonetici_Sanal::grSQLCellDblClick);
    dxOzelPanel->setCurrentIndex(0);

    // controller
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setFormBasligi(kBaslik);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(kIslemCinsi);
    VelnaForm1->setOzelPanel(dxOzelPanel);

    resize(1024, 748);
    sayfalar->setCurrentWidget(sayfaSorgu);
    VelnaForm1->FormOlustur();
}

TVeriYonetici_Sanal::~TVeriYonetici_Sanal()
{
    // the result goes before the transactions it reads through
    grListe->setModel(nullptr);
    // The model reads from dsData and so is deleted before it. The transactions are members and
    // are released after this body, when nothing reads through them any more.
    delete soData;
    soData = nullptr;
    // An exception must not leave a destructor, because that would end the program, so a failed
    // close is dropped here.
    try {
        dsData->Close();
    } catch (const std::exception &) {
    }
    delete dsData;
    dsData = nullptr;
}

// ---- Connection and transactions ----

TVeritabani *TVeriYonetici_Sanal::baglanti() const
{
    // Null while there is no data design or it has no database. The pointer is fetched anew on
    // each call and is not kept, so a changed connection is noticed.
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// Makes sure both transactions exist and belong to the current connection. When they do, nothing
// happens, which matters because replacing them would take the pending edits away. Otherwise the
// result is closed first, since it reads through the old ones, and both are made again; without a
// database both stay null.
void TVeriYonetici_Sanal::transactionlariHazirla()
{
    TVeritabani *d = baglanti();
    // a transaction left by a connection that went away has no database any more
    if (fOkuma && fYazma && d && fOkuma->Veritabani() == d && fYazma->Veritabani() == d)
        return;
    if (dsData->Active())
        sonucuKapat();
    fOkuma.reset();
    fYazma.reset();
    if (!d)
        return;
    // Read committed with rec_version sees the last committed version of a row, even when another
    // transaction has changed it and not yet committed. With nowait a lock conflict raises an
    // error at once and does not freeze the window until the other side is done.
    fOkuma =
        std::make_unique<TTransaction>(d, QStringList{u"read"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    fYazma =
        std::make_unique<TTransaction>(d, QStringList{u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
}

// May return null when there is no database. Any earlier pointer can be stale after this call, as
// the transactions may have been replaced.
TTransaction *TVeriYonetici_Sanal::OkumaTransaction()
{
    transactionlariHazirla();
    return fOkuma.get();
}

// Null without a database, so callers test it before they commit or roll back.
TTransaction *TVeriYonetici_Sanal::YazmaTransaction()
{
    transactionlariHazirla();
    return fYazma.get();
}

// Copies the company, year, period and branch that TabloSorgusuOlustur puts into its starting
// query. It is a copy: a later change of Firma reaches those queries only after another call.
void TVeriYonetici_Sanal::FirmaBilgileriniAl()
{
    FirmaKodu = Firma.GercekKod;
    FirmaYil = Firma.Yil;
    FirmaDonem = Firma.Ay;
    FirmaSubeKodu = Firma.SubeKodu;
}

// ---- Lifecycle ----

void TVeriYonetici_Sanal::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // the console may have been made for another user earlier in the run
    const bool izin = VeriYoneticisiAcilabilirMi();
    // Both parts are switched on as well as off, so a console shown again to a permitted user
    // becomes usable without being rebuilt.
    sayfalar->setEnabled(izin);
    dxOzelPanel->setEnabled(izin);
    if (!izin) {
        // The box waits for an answer, so it is put off until the event loop runs again; shown
        // right here it would hold up the show event itself.
        QTimer::singleShot(0, this, [] {
            MesajKutusuGoster(VeriYoneticisiYetkiYokMesaji, u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
        });
        return;
    }
    try {
        // The tables come first because the completion list is built from TabloIsimleri, which
        // this call fills. An error ends in the message panel and the console still opens.
        TablolariYukle();
        TamamlamaListesiniDoldur();
    } catch (const std::exception &e) {
        hataGoster(hataMetni(e));
    }
    sayfalar->setCurrentWidget(sayfaSorgu);
    aSorgu->setFocus();
}

void TVeriYonetici_Sanal::closeEvent(QCloseEvent *olay)
{
    // Only the result is closed. The transactions are neither committed nor rolled back here, so
    // closing the window does not decide about pending changes.
    sonucuKapat();
    QWidget::closeEvent(olay);
}

// Closes the result when one is open and refreshes the row buttons, which depend on an open
// result. May be called with nothing open; errors of Close go on to the caller.
void TVeriYonetici_Sanal::sonucuKapat()
{
    if (dsData->Active())
        dsData->Close();
    duzenlemeDugmeleriniGuncelle();
}

// ---- Table list and completion ----

void TVeriYonetici_Sanal::TablolariYukle()
{
    // The catalog is read before anything is cleared, so when it throws, the old names, colours
    // and rows stay as they were.
    TabloIsimleri = KatalogTabloAdlari(baglanti());
    SynRenklendirme->TabloAdlariniTemizle();
    grTablolar->setUpdatesEnabled(false);
    grTablolar->setRowCount(0);
    int satir = 0;
    for (const QString &ad : std::as_const(TabloIsimleri)) {
        // Each name goes to the highlighter, system tables too. The check box decides just about
        // the rows of the side panel, where names with a dollar sign are left out unless it is
        // ticked.
        SynRenklendirme->TabloAdiEkle(ad);
        if (ad.contains(u'$') && !aSistemTablolari->isChecked())
            continue;
        grTablolar->insertRow(satir);
        grTablolar->setItem(satir, 0, new QTableWidgetItem(ad));
        ++satir;
    }
    grTablolar->setUpdatesEnabled(true);
    // The rows are new and visible, so the search text still standing in the field has to be
    // applied again.
    tabloAramasi(grTablolarArama->text());
    // Text already in the editor takes on the new table names only when it is highlighted again.
    SynRenklendirme->Yenile();
}

// Hides the rows that do not contain the text, in any case of letters, and shows all of them for
// an empty text. Rows are hidden and not removed, so clearing the search needs no catalog read.
void TVeriYonetici_Sanal::tabloAramasi(const QString &metin)
{
    for (int i = 0; i < grTablolar->rowCount(); ++i)
        grTablolar->setRowHidden(i, !metin.isEmpty() &&
                                        !grTablolar->item(i, 0)->text().contains(metin, Qt::CaseInsensitive));
}

// Fills the completion model with the general list, then the ordinary tables, then the system
// tables. It works from TabloIsimleri and so does not read the table names from the database
// again.
void TVeriYonetici_Sanal::TamamlamaListesiniDoldur()
{
    KumSaatiAc();
    TTamamlamaListesi liste;
    const TSQLVurgulayiciRenkleri renkler;
    TamamlamaListesiOlustur(liste, renkler);
    for (const QString &ad : std::as_const(TabloIsimleri))
        if (!ad.contains(u'$'))
            TamamlamaOgesiEkle(liste, renkler, ttTablo, QString(), TRenkYok, ad);
    for (const QString &ad : std::as_const(TabloIsimleri))
        if (ad.contains(u'$'))
            TamamlamaOgesiEkle(liste, renkler, ttSistemTablosu, QString(), TRenkYok, ad);
    TamamlamaModeli->clear();
    for (qsizetype i = 0; i < liste.EklenecekMetinler.size(); ++i) {
        auto *oge = new QStandardItem(liste.EklenecekMetinler.at(i));
        // The part of the display text before the first column mark, the kind of the entry,
        // becomes the tool tip.
        oge->setToolTip(liste.Ogeler.at(i).section(u"\\column{}"_s, 0, 0));
        TamamlamaModeli->appendRow(oge);
    }
    KumSaatiKapat();
}

// Replaces the completion list with the columns of one table. The model is emptied first, so after
// a failed read the list is empty and does not offer the general words as if they were columns.
void TVeriYonetici_Sanal::AlanlariListele(const QString &tablo)
{
    KumSaatiAc();
    TamamlamaModeli->clear();
    try {
        for (const QString &alan : KatalogAlanAdlari(baglanti(), tablo)) {
            auto *oge = new QStandardItem(alan);
            oge->setToolTip(TamamlamaTuruAdi(ttAlan));
            TamamlamaModeli->appendRow(oge);
        }
    } catch (const std::exception &) {
        // a list that cannot be read offers nothing
    }
    KumSaatiKapat();
}

QString TVeriYonetici_Sanal::NoktadanOncekiKelime() const
{
    const QTextCursor c = aSorgu->textCursor();
    // The global function of the same name does the work; without the leading colons the member
    // would call itself. Its caret column counts from 1, the position in the block from 0.
    return ::NoktadanOncekiKelime(c.block().text(), c.positionInBlock() + 1);
}

// Returns what stands between the last separator and the caret. The dot is a separator: with the
// caret at the end of "STOK.KO" the result is "KO". tamamla replaces exactly this text, so both
// must agree on its length.
QString TVeriYonetici_Sanal::imlecKelimesi() const
{
    const QTextCursor c = aSorgu->textCursor();
    const QString satir = c.block().text();
    int i = c.positionInBlock();
    while (i > 0 && !QStringLiteral("\t ().[],;=<>+-*/|:'").contains(satir.at(i - 1)))
        --i;
    return satir.mid(i, c.positionInBlock() - i);
}

// Chooses what to offer at the caret: the columns when the word before it, or else the word before
// the dot, is a known table, and the general list in any other case. The list is filled anew on
// each call.
void TVeriYonetici_Sanal::SynTamamlamaExecute()
{
    const QTextCursor imlec = aSorgu->textCursor();
    const QString p = OncekiKelime(imlec.block().text(), imlec.positionInBlock() + 1).toUpper();
    const QString w = NoktadanOncekiKelime().toUpper();
    if (!p.isEmpty() && TabloIsimleri.contains(p, Qt::CaseInsensitive))
        AlanlariListele(p);
    else if (!w.isEmpty() && TabloIsimleri.contains(w, Qt::CaseInsensitive))
        AlanlariListele(w);
    else
        TamamlamaListesiniDoldur();
    // The prefix comes after the filling, because it is matched against the entries that are now
    // in the model.
    SynTamamlama->setCompletionPrefix(imlecKelimesi());
    QRect r = aSorgu->cursorRect();
    r.setWidth(qMax(240, SynTamamlama->popup()->sizeHintForColumn(0) + 24));
    SynTamamlama->complete(r);
}

// Replaces the typed beginning with the chosen text and does not append the rest, so the letter
// case follows the list: "sel" becomes "SELECT" when SELECT is chosen. The edit goes through a
// cursor and can be undone.
void TVeriYonetici_Sanal::tamamla(const QString &metin)
{
    QTextCursor c = aSorgu->textCursor();
    const int onEk = int(imlecKelimesi().size());
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, onEk);
    c.insertText(metin);
    aSorgu->setTextCursor(c);
}

// Handles keys before the watched widgets see them. Returning true swallows the key, so the widget
// does not act on it a second time; whatever is not handled goes on to the base class.
bool TVeriYonetici_Sanal::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        if (nesne == grTablolar && enter) {
            TabloSorgusuOlustur();
            return true;
        }
        if (nesne == grSQL && enter) {
            grSQLCellDblClick();
            return true;
        }
        // the grid's keys for a new row and for deleting the selected ones
        if (nesne == grListe && tus->key() == Qt::Key_Insert && tus->modifiers() == Qt::NoModifier) {
            KayitEkle();
            return true;
        }
        if (nesne == grListe && tus->key() == Qt::Key_Delete && tus->modifiers() == Qt::ControlModifier) {
            KayitSil();
            return true;
        }
        if (nesne == aSorgu) {
            QAbstractItemView *liste = SynTamamlama->popup();
            if (liste->isVisible()) {
                static const QString bitis = u"()[]. "_s;
                // Enter, Tab or a closing character accepts the highlighted entry. The test for an
                // empty text is needed because a key such as Shift has no text, and an empty text
                // counts as contained in any string.
                if (enter || tus->key() == Qt::Key_Tab || (!tus->text().isEmpty() && bitis.contains(tus->text()))) {
                    const QModelIndex secili = liste->currentIndex();
                    // The entry is read before the list is hidden, and it is inserted only when a
                    // row was highlighted; otherwise the key just closes the list.
                    liste->hide();
                    if (secili.isValid())
                        tamamla(secili.data().toString());
                    // Enter and Tab did their work by choosing and must not add a line break or a
                    // tab as well.
                    if (enter || tus->key() == Qt::Key_Tab)
                        return true;
                    return false; // the end character goes into the text too
                }
                if (tus->key() == Qt::Key_Escape) {
                    liste->hide();
                    return true;
                }
            }
            const bool ctrl = tus->modifiers() & Qt::ControlModifier;
            if (ctrl && tus->key() == Qt::Key_Space) {
                if (tus->modifiers() & Qt::ShiftModifier) {
                    // the parameter hint of EXTRACT at the caret
                    QToolTip::showText(aSorgu->mapToGlobal(aSorgu->cursorRect().bottomLeft()),
                                       u"EXTRACT (<Tarih_Bölümü> FROM <Tarih_Saat>)"_s, aSorgu);
                } else {
                    SynTamamlamaExecute();
                }
                return true;
            }
            // The dot is not swallowed. It reaches the editor now, and the timer looks at the text
            // half a second later, when the dot is in it.
            if (tus->text() == u"."_s)
                fTamamlamaZamanlayici->start();
            // The key has not changed the text yet, so the new prefix is read once the event loop
            // comes round again. A prefix that matches nothing closes the list.
            if (liste->isVisible())
                QTimer::singleShot(0, this, [this] {
                    SynTamamlama->setCompletionPrefix(imlecKelimesi());
                    if (SynTamamlama->completionCount() == 0)
                        SynTamamlama->popup()->hide();
                });
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- Starting query and parameters ----

void TVeriYonetici_Sanal::TabloSorgusuOlustur()
{
    const int satir = grTablolar->currentRow();
    if (satir < 0 || !grTablolar->item(satir, 0))
        return;
    // Starting a new query also forgets the file name, so a later save asks for one and does not
    // overwrite the file that was open before.
    btnSorguYeniClick();
    SorguIcinSecilenTablo = grTablolar->item(satir, 0)->text();
    QStringList sutunlar;
    try {
        sutunlar = KatalogAlanAdlari(baglanti(), SorguIcinSecilenTablo);
    } catch (const std::exception &) {
        // without the columns the query has no conditions
    }
    const TTabloSorgusuBaglami baglam{FirmaKodu, FirmaYil, FirmaDonem, FirmaSubeKodu};
    // The dialect decides how names have to be written in the statement; 3 is assumed when there
    // is no connection to ask.
    const int dialect = baglanti() ? baglanti()->SQLDialect : 3;
    aSorgu->setPlainText(TabloSorgusuSatirlari(SorguIcinSecilenTablo, sutunlar, baglam, dialect).join(u'\n'));
    ParametreleriGuncelle();
    sayfalar->setCurrentWidget(sayfaSorgu);
}

// Reads the grid as it stands, a missing cell as an empty text. A value still being typed is not
// in the items yet, so callers that need it first move the current cell away.
QList<TParametreSatiri> TVeriYonetici_Sanal::ParametreSatirlari() const
{
    QList<TParametreSatiri> satirlar;
    for (int i = 0; i < vParametre->rowCount(); ++i) {
        const QTableWidgetItem *ad = vParametre->item(i, 0);
        const QTableWidgetItem *deger = vParametre->item(i, 1);
        satirlar << TParametreSatiri{ad ? ad->text() : QString(), deger ? deger->text() : QString()};
    }
    return satirlar;
}

// Brings the parameter rows in line with the names in the editor text. The present rows are handed
// in along with the new names, and the grid is rebuilt only when the outcome differs, so ordinary
// typing does not disturb it.
void TVeriYonetici_Sanal::ParametreleriGuncelle()
{
    // Set while the grid is being filled, here and in SorguyuYukle, where a changed editor text
    // would otherwise start a second update in the middle.
    if (fParametreGuncelleniyor)
        return;
    QList<TParametreSatiri> satirlar = ParametreSatirlari();
    const QList<TParametreSatiri> onceki = satirlar;
    ParametreSatirlariniGuncelle(satirlar, ParametreAdlari(aSorgu->toPlainText()));
    if (satirlar == onceki)
        return;
    fParametreGuncelleniyor = true;
    vParametre->setRowCount(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        auto *ad = new QTableWidgetItem(satirlar.at(i).Ad);
        // Names come from the statement and cannot be edited in the grid; the value cells keep the
        // default flags and can.
        ad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        vParametre->setItem(i, 0, ad);
        vParametre->setItem(i, 1, new QTableWidgetItem(satirlar.at(i).Deger));
    }
    fParametreGuncelleniyor = false;
}

void TVeriYonetici_Sanal::aSorguChange()
{
    ParametreleriGuncelle();
}

// ---- Query files ----

QString TVeriYonetici_Sanal::dosyaSec(const TDosyaDiyalogu &d)
{
    for (;;) {
        QString yol;
        if (dosyaSecici()) {
            yol = dosyaSecici()(d);
        } else {
            QFileDialog dlg(this, d.Baslik);
            dlg.setAcceptMode(d.Kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // Saving accepts a name that does not exist yet, opening only a file that does.
            dlg.setFileMode(d.Kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            dlg.setNameFilters(qtFiltreleri(d.Filtre));
            dlg.setDefaultSuffix(d.VarsayilanUzanti);
            if (!d.OnerilenAd.isEmpty())
                dlg.selectFile(d.OnerilenAd);
            if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
                yol = dlg.selectedFiles().first();
        }
        if (yol.isEmpty() || !d.OlusturmaSor || QFileInfo::exists(yol))
            return yol;
        // "no" goes back to the dialog for another name
        if (MesajKutusuGoster(u"\"%1\" dosyası yok. Dosya oluşturulsun mu?"_s.arg(QFileInfo(yol).fileName()), d.Baslik,
                              mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet)
            return yol;
    }
}

// Writes the parameters and the statement into one file under SorguDosyasiAdi, which must be set
// beforehand. Failures are thrown; the two save buttons show them.
void TVeriYonetici_Sanal::SorguyuKaydet()
{
    vParametre->setCurrentIndex(QModelIndex()); // posts a value being typed
    MetinDosyasiYaz(SorguDosyasiAdi, SorguDosyasiSatirlari(ParametreSatirlari(), aSorgu->toPlainText().split(u'\n')));
}

void TVeriYonetici_Sanal::SorguyuYukle()
{
    QList<TParametreSatiri> parametreler;
    QStringList satirlar;
    // Reading and splitting come before the editor and the grid are touched, so a file that cannot
    // be read leaves the parameter rows alone and the guard unset.
    SorguDosyasiniAyir(MetinDosyasiOku(SorguDosyasiAdi), parametreler, satirlar);
    // Setting the text fires aSorguChange. With the guard up, the rows are not derived from the
    // text in between, and the values from the file go in as they are; btnAcClick matches them
    // with the statement afterwards.
    fParametreGuncelleniyor = true;
    vParametre->setRowCount(0);
    aSorgu->setPlainText(satirlar.join(u'\n'));
    vParametre->setRowCount(int(parametreler.size()));
    for (int i = 0; i < parametreler.size(); ++i) {
        auto *ad = new QTableWidgetItem(parametreler.at(i).Ad);
        ad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        vParametre->setItem(i, 0, ad);
        vParametre->setItem(i, 1, new QTableWidgetItem(parametreler.at(i).Deger));
    }
    fParametreGuncelleniyor = false;
}

// Saves under the known name. A query without one goes through the "save as" path, which asks for
// it.
void TVeriYonetici_Sanal::btnKaydetClick()
{
    if (SorguDosyasiAdi.isEmpty()) {
        btnFarkliKaydetClick();
        return;
    }
    try {
        SorguyuKaydet();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

void TVeriYonetici_Sanal::btnFarkliKaydetClick()
{
    const QString yol = dosyaSec({u"Sorgu Kaydet"_s, kSorguFiltresi, u"Sql"_s, QString(), true});
    if (yol.isEmpty())
        return;
    // The name is stored first because SorguyuKaydet writes to SorguDosyasiAdi and takes no path
    // of its own.
    SorguDosyasiAdi = yol;
    try {
        SorguyuKaydet();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

void TVeriYonetici_Sanal::btnAcClick()
{
    const QString yol = dosyaSec({u"Sorgu Aç"_s, kSorguFiltresi, u"Sql"_s, QString(), false});
    if (yol.isEmpty())
        return;
    aSorgu->clear();
    // SorguyuYukle reads from this member, so it is set before the call.
    SorguDosyasiAdi = yol;
    try {
        SorguyuYukle();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
    // Runs after the load has lowered the guard: the values from the file are in the grid by now
    // and serve as the previous rows for the names found in the statement.
    ParametreleriGuncelle();
    sayfalar->setCurrentWidget(sayfaSorgu);
    aSorgu->setFocus();
}

// Clears the text and forgets its file. TabloSorgusuOlustur starts with this too, so both begin
// from the same state.
void TVeriYonetici_Sanal::btnSorguYeniClick()
{
    aSorgu->clear();
    SorguDosyasiAdi.clear();
    ParametreleriGuncelle();
    sayfalar->setCurrentWidget(sayfaSorgu);
    aSorgu->setFocus();
}

// ---- Running ----

void TVeriYonetici_Sanal::mesajGoster(const QStringList &satirlar)
{
    aHataMesaji->setPlainText(satirlar.join(u'\n'));
    lgMesaj->show();
}

// Shows an error in the panel, marks its place in the editor when the message names one and puts
// the focus there. Used for a failed run, a failed reopening and a failed load of the lists.
void TVeriYonetici_Sanal::hataGoster(const QString &mesaj)
{
    mesajGoster({mesaj});
    lblSorguDurumu->setText(u"Sorgu Hatası !"_s);
    HataKonumunuIsaretle(mesaj);
    aSorgu->setFocus();
}

// Runs one statement and fills the grid. It has two stages, opening and then fetching with
// display, and the second is skipped when the first left an error text in hata. Errors are shown
// here and not thrown; the result tells btnSorguCalistirClick whether to change the page.
bool TVeriYonetici_Sanal::SorguCalistir(const QString &metin)
{
    if (metin.trimmed().isEmpty()) {
        mesajGoster({u"Çalıştırmak için sorgu yazmanız gerekmektedir."_s});
        aSorgu->setFocus();
        return false;
    }
    KumSaatiAc();
    QElapsedTimer toplam;
    toplam.start();
    qint64 execute = 0, fetch = 0, grid = 0;
    QString hata;
    grListe->setUpdatesEnabled(false);
    // The grid lets go of the old rows before the dataset is closed and reopened, so nothing is
    // drawn from a dataset that is changing underneath. The second stage attaches the model again.
    soFiltre->setSourceModel(nullptr);
    try {
        sonucuKapat();
        // Comes after the close and before the transactions are used: when the connection has
        // changed, the old pointers are replaced here.
        transactionlariHazirla();
        TVeritabani *d = baglanti();
        if (!d || !d->Connected())
            throw TVeritabaniHatasi(u"Veritabanı bağlantısı açık değil."_s);
        // never the shared transactions: what goes wrong or is rolled back here stays here
        TTransaction *t = aReadOnly->isChecked() ? fOkuma.get() : fYazma.get();
        dsData->SetDatabase(d);
        // Reading and editing share the chosen transaction, so the result sees its own uncommitted
        // edits. The check box is read at each run; ticking it later does not change the open
        // result.
        dsData->SetTransaction(t);
        dsData->UpdateTransaction = t;
        // The edit target of the previous statement goes, so its table cannot receive edits made
        // on the new result.
        dsData->UpdateTableName.clear();
        dsData->KeyFields.clear();
        dsData->GeneratorName.clear();
        dsData->SelectSQL = metin.split(u'\n');
        // A statement that creates a procedure or trigger uses :name for the variables in its
        // body, and those must not be bound. The test looks for "create " anywhere in the text, in
        // any case of letters.
        if (!metin.toLower().contains(u"create "_s)) {
            // Moving the current cell away posts a value that is still being typed, so
            // ParametreSatirlari reads it.
            vParametre->setCurrentIndex(QModelIndex());
            for (const TParametreSatiri &p : ParametreSatirlari()) {
                try {
                    // a name the statement does not bind (one inside a literal or a comment) is left out
                    if (dsData->ParametreVar(p.Ad))
                        dsData->ParamByName(p.Ad).SetValue(p.Deger.isEmpty() ? QVariant() : QVariant(p.Deger));
                } catch (const std::exception &e) {
                    hata = hataMetni(e);
                }
            }
        }
        // The return value is dropped: this call sets the starting point, and the next one gives
        // the time spent in Open.
        SureOlc();
        try {
            dsData->Open();
        } catch (const std::exception &e) {
            hata = hataMetni(e);
        }
        execute = SureOlc();
    } catch (const std::exception &e) {
        hata = hataMetni(e);
    }
    if (hata.isEmpty()) {
        try {
            if (aFetchAll->isChecked()) {
                dsData->FetchAll();
                fetch = SureOlc();
            }
            // The edit target is worked out before the model is attached, so the grid finds a
            // result whose editability is settled.
            DuzenlemeSQLleriniOlustur();
            SureOlc();
            soFiltre->setSourceModel(soData);
            // without the fast mode the grid holds every row, as a loaded grid does
            if (!aHizliMod->isChecked())
                dsData->FetchAll();
            // Columns 0 to 4 are shown and those from 5 on hidden unless all fields are asked for.
            // Seven columns thus show five; the header menu brings back the others.
            for (int i = 0; i < soFiltre->columnCount(); ++i)
                grListe->setColumnHidden(i, !aTumAlanlariGoster->isChecked() && i >= 5);
            grid = SureOlc();
        } catch (const std::exception &e) {
            hata = hataMetni(e);
        }
    }
    // Reached with and without an error, since both stages catch their exceptions; otherwise the
    // grid would stay frozen after a failed run.
    grListe->setUpdatesEnabled(true);
    if (hata.isEmpty() && aBestFit->isChecked())
        grListe->resizeColumnsToContents();
    bool sonuc = hata.isEmpty();
    if (sonuc) {
        const QString zaman = ZamanlamaMetni(toplam.elapsed(), execute, fetch, grid);
        lblSorguDurumu->setText(zaman);
        mesajGoster({u"Sorgu başarılı bir şekilde sonuçlanmıştır."_s, QString(), zaman, QString(),
                     u"Toplam "_s + QString::number(dsData->RecordCount()) + u" adet kayıt çekildi."_s});
    } else {
        // After an error the grid and the dataset are emptied, so no partial result stays on view.
        // An error of the close is dropped to keep the first one, which tells the user more.
        soFiltre->setSourceModel(nullptr);
        try {
            sonucuKapat();
        } catch (const std::exception &) {
        }
        hataGoster(hata);
    }
    kayitSayaciniGuncelle();
    duzenlemeDugmeleriniGuncelle();
    KumSaatiKapat();
    return sonuc;
}

// Decides whether the open result can be edited and where its changes go. Everything is cleared
// first, so each early return leaves a read-only result; sonucDuzenlenebilir looks at the table
// name and the key fields that are set here.
void TVeriYonetici_Sanal::DuzenlemeSQLleriniOlustur()
{
    dsData->InsertSQL.clear();
    dsData->UpdateSQL.clear();
    dsData->DeleteSQL.clear();
    dsData->RefreshSQL.clear();
    dsData->UpdateTableName.clear();
    dsData->KeyFields.clear();
    dsData->GeneratorName.clear();
    dsData->WhenGetGenID = wgNever;
    if (aReadOnly->isChecked())
        return;
    TDuzenlemeHedefi h;
    try {
        h = DuzenlemeHedefiBul(dsData->SelectSQL.join(u'\n'), dsData->Alanlar(), baglanti());
    } catch (const std::exception &) {
        return; // a result whose table cannot be checked stays read-only
    }
    if (!h.Duzenlenebilir())
        return;
    const int dialect = baglanti()->SQLDialect;
    // the data set writes its statements from these, with every value bound
    dsData->UpdateTableName = TanimlayiciYaz(h.Tablo, dialect);
    // The plain key name is used here, while table and generator pass through TanimlayiciYaz for
    // the dialect.
    dsData->KeyFields = h.Anahtar;
    // The generator name follows a pattern: table STOK with key ID gives STOK_ID_AI.
    dsData->GeneratorName = TanimlayiciYaz(h.Tablo + u'_' + h.Anahtar + u"_AI"_s, dialect);
    dsData->WhenGetGenID = wgOnNewRecord;
}

// Goes to the data page only after success; after an error the editor stays in front with the
// faulty place marked.
void TVeriYonetici_Sanal::btnSorguCalistirClick()
{
    if (SorguCalistir(aSorgu->toPlainText()))
        sayfalar->setCurrentWidget(sayfaVeri);
}

// Shows the position and the number of rows as the filter leaves them: the third of 40 matching
// rows reads "3 / 40", and 0 stands first when no row is focused.
void TVeriYonetici_Sanal::kayitSayaciniGuncelle()
{
    const QModelIndex i = grListe->currentIndex();
    lblKayitSayaci->setText(QString::number(i.isValid() ? i.row() + 1 : 0) + u" / "_s +
                            QString::number(soFiltre->rowCount()));
}

// Runs the same statement again with the settings dsData already holds and fetches by the same
// rule as SorguCalistir. Needed after an undo, because rows on the grid may no longer match the
// database. An error closes the result and is shown, not thrown.
void TVeriYonetici_Sanal::sonucuYenidenAc()
{
    if (!dsData->Active())
        return;
    try {
        soFiltre->setSourceModel(nullptr);
        dsData->Open();
        if (!aHizliMod->isChecked() || aFetchAll->isChecked())
            dsData->FetchAll();
        soFiltre->setSourceModel(soData);
    } catch (const std::exception &e) {
        soFiltre->setSourceModel(nullptr);
        sonucuKapat();
        hataGoster(hataMetni(e));
    }
}

// ---- Error position and caret ----

void TVeriYonetici_Sanal::HataKonumunuIsaretle(const QString &mesaj)
{
    QStringList satirlar;
    // Blocks are the lines of the text however the editor wraps them on screen, so their numbers
    // agree with the line numbers in the message.
    for (QTextBlock b = aSorgu->document()->begin(); b.isValid(); b = b.next())
        satirlar << b.text();
    const THataKonumu k = HataKonumuBul(mesaj, satirlar);
    if (!k.Bulundu)
        return;
    const QTextBlock blok = aSorgu->document()->findBlockByNumber(k.Satir - 1);
    if (!blok.isValid())
        return;
    QTextCursor c(blok);
    c.setPosition(blok.position() + k.SecimBaslangici - 1);
    if (k.SecimBitisi > k.SecimBaslangici)
        c.setPosition(blok.position() + k.SecimBitisi - 1, QTextCursor::KeepAnchor);
    else
        c.setPosition(blok.position() + k.Sutun - 1);
    // Moving the caret fires aSorguStatusChange, which takes the red away; the colours are
    // therefore set after this line and not before.
    aSorgu->setTextCursor(c);
    if (k.SecimBitisi - k.SecimBaslangici > 1) {
        QPalette p = aSorgu->palette();
        p.setColor(QPalette::Highlight, QColor(255, 0, 0));
        p.setColor(QPalette::HighlightedText, Qt::white);
        aSorgu->setPalette(p);
        fSecimKirmizi = true;
    }
    // The marked place is stored as the last known caret position, so another signal for the same
    // place does not remove the red.
    fSonSatir = k.Satir;
    fSonSutun = c.positionInBlock() + 1;
    lblKursorPozisyonu->setText(QString::number(fSonSutun) + u" : "_s + QString::number(fSonSatir));
}

// Puts the normal selection colours back through an empty palette, which makes the editor take its
// colours from its surroundings again.
void TVeriYonetici_Sanal::secimRenkleriniSifirla()
{
    if (!fSecimKirmizi)
        return;
    aSorgu->setPalette(QPalette());
    fSecimKirmizi = false;
}

void TVeriYonetici_Sanal::aSorguStatusChange()
{
    const QTextCursor c = aSorgu->textCursor();
    const int satir = c.blockNumber() + 1, sutun = c.positionInBlock() + 1;
    // Only a real move counts. A signal without a change of place leaves the error marking alone.
    if (satir == fSonSatir && sutun == fSonSutun)
        return;
    fSonSatir = satir;
    fSonSutun = sutun;
    secimRenkleriniSifirla();
    lblKursorPozisyonu->setText(QString::number(sutun) + u" : "_s + QString::number(satir));
}

// ---- Find and replace ----

void TVeriYonetici_Sanal::Bul1Click()
{
    aDegistir->setEnabled(false);
    bDegistir->setEnabled(false);
    bBul->setEnabled(true);
    lyBul->setTitle(u"Bul"_s);
    lyBul->show();
    aAranan->setFocus();
}

void TVeriYonetici_Sanal::BulDeitir1Click()
{
    aDegistir->setEnabled(true);
    bDegistir->setEnabled(true);
    bBul->setEnabled(false);
    lyBul->setTitle(u"Bul / Değiştir"_s);
    lyBul->show();
    aAranan->setFocus();
}

void TVeriYonetici_Sanal::bBulClick()
{
    const QString aranan = aAranan->text();
    if (aranan.isEmpty())
        return;
    QTextDocument::FindFlags bayraklar;
    if (aBirebir->isChecked())
        bayraklar |= QTextDocument::FindCaseSensitively;
    if (aGeriye->isChecked())
        bayraklar |= QTextDocument::FindBackward;
    QTextCursor imlec = aSorgu->textCursor();
    const int secimBas = imlec.selectionStart(), secimSon = imlec.selectionEnd();
    const bool secimde = aSecimIcinde->isChecked() && secimSon > secimBas;
    // A fresh cursor has no selection, so the search starts exactly at the given place. Otherwise
    // it starts from the editor's cursor and passes the selected match, which is how repeated
    // clicks move on.
    if (aBastanBasla->isChecked() || secimde) {
        imlec = QTextCursor(aSorgu->document());
        // characterCount() includes the closing paragraph mark, so the last valid position is one
        // less: "ABC" counts 4 and ends at position 3.
        imlec.setPosition(secimde ? (aGeriye->isChecked() ? secimSon : secimBas)
                                  : (aGeriye->isChecked() ? aSorgu->document()->characterCount() - 1 : 0));
    }
    const QTextCursor bulunan = aSorgu->document()->find(aranan, imlec, bayraklar);
    // A match that reaches outside the selection is ignored. With no match the caret stays where
    // it is.
    if (!bulunan.isNull() && (!secimde || (bulunan.selectionStart() >= secimBas && bulunan.selectionEnd() <= secimSon)))
        aSorgu->setTextCursor(bulunan);
    // Switched off after each search, so the next click goes on from the match and does not find
    // the first one again.
    aBastanBasla->setChecked(false);
}

// Walks through the matches and asks about each one until the user chooses all, cancels, or no
// match is left. The search runs in one direction and does not wrap round.
void TVeriYonetici_Sanal::bDegistirClick()
{
    const QString aranan = aAranan->text(), yeni = aDegistir->text();
    if (aranan.isEmpty())
        return;
    const bool geriye = aGeriye->isChecked();
    QTextDocument::FindFlags bayraklar;
    if (aBirebir->isChecked())
        bayraklar |= QTextDocument::FindCaseSensitively;
    if (geriye)
        bayraklar |= QTextDocument::FindBackward;
    QTextDocument *belge = aSorgu->document();
    QTextCursor imlec = aSorgu->textCursor();
    const bool secimde = aSecimIcinde->isChecked() && imlec.hasSelection();
    // the bounds follow the edits made between them
    QTextCursor sinirBas(belge), sinirSon(belge);
    if (secimde) {
        sinirBas.setPosition(imlec.selectionStart());
        sinirSon.setPosition(imlec.selectionEnd());
    }
    QTextCursor konum(belge);
    if (secimde)
        konum.setPosition(geriye ? sinirSon.position() : sinirBas.position());
    else if (aBastanBasla->isChecked())
        konum.setPosition(geriye ? belge->characterCount() - 1 : 0);
    else
        konum.setPosition(geriye ? imlec.selectionStart() : imlec.selectionEnd());
    bool hepsi = false;
    QTextCursor duzenleme(belge);
    // One edit block around the loop makes all the replacements a single undo step. Every way out
    // of the loop is a break, so the closing call is reached.
    duzenleme.beginEditBlock();
    for (;;) {
        QTextCursor bulunan = belge->find(aranan, konum, bayraklar);
        if (bulunan.isNull())
            break;
        if (secimde && (bulunan.selectionStart() < sinirBas.position() || bulunan.selectionEnd() > sinirSon.position()))
            break;
        // The match is selected in the editor before the question appears, so the user sees what
        // is being asked about.
        aSorgu->setTextCursor(bulunan);
        // The preset answer is "all": once hepsi is set, the question is skipped and this value
        // leads straight into the replacement.
        TMesajDugmesi cevap = dgTumu;
        if (!hepsi)
            cevap = MesajKutusuGoster(u"Bulunan metin yenisi ile değiştirilsin mi ?"_s, u"DEĞİŞTİR"_s, mrSoru,
                                      Dugmeler({dgEvet, dgTumu, dgIptal, dgGec}), dgEvet);
        if (cevap == dgEvet || cevap == dgTumu) {
            hepsi = hepsi || cevap == dgTumu;
            const int bas = bulunan.selectionStart();
            bulunan.insertText(yeni);
            konum = QTextCursor(belge);
            // Forward, the search goes on behind the inserted text; with "A" replaced by "AA" at 4
            // it continues at 6. Starting at 4 again would find the new text and never end.
            // Backward, it goes on from the start of the replacement.
            konum.setPosition(geriye ? bas : bas + int(yeni.size()));
        } else if (cevap == dgGec) {
            // A skipped match is left behind in the search direction, or the same one would be
            // found again.
            konum = QTextCursor(belge);
            konum.setPosition(geriye ? bulunan.selectionStart() : bulunan.selectionEnd());
        } else {
            break;
        }
    }
    duzenleme.endEditBlock();
    aBastanBasla->setChecked(false);
}

// ---- Plan, code, examples ----

QString TVeriYonetici_Sanal::PlaniAl()
{
    PreparedSQL = SorguPlani(baglanti(), OkumaTransaction(), aSorgu->toPlainText());
    return PreparedSQL;
}

void TVeriYonetici_Sanal::PlanGster1Click()
{
    try {
        mesajGoster({PlaniAl()});
    } catch (const std::exception &e) {
        mesajGoster({hataMetni(e)});
    }
}

// Turns the lines of the editor into program code and puts it on the clipboard; the editor text
// itself stays unchanged.
void TVeriYonetici_Sanal::pStringListClick()
{
    QGuiApplication::clipboard()->setText(KodMetni(aSorgu->toPlainText().split(u'\n')));
}

void TVeriYonetici_Sanal::grSQLCellDblClick()
{
    const int satir = grSQL->currentRow();
    if (satir < 0 || !grSQL->item(satir, 1))
        return;
    aSorgu->clear();
    // Line ends are reduced to a single \n, the same separator the editor text is split at
    // elsewhere.
    aSorgu->setPlainText(grSQL->item(satir, 1)->text().replace(u"\r\n"_s, u"\n"_s));
}

void TVeriYonetici_Sanal::grTablolarCellDblClick()
{
    TabloSorgusuOlustur();
}

// A change of the check box reads the catalog again, as TablolariYukle leaves the system tables
// out of the rows while filling them.
void TVeriYonetici_Sanal::aSistemTablolariPropertiesEditValueChanged()
{
    try {
        TablolariYukle();
    } catch (const std::exception &e) {
        mesajGoster({hataMetni(e)});
    }
}

void TVeriYonetici_Sanal::actBulExecute()
{
    KontroleOdaklan(grTablolar);
    grTablolarArama->setFocus();
    grTablolarArama->selectAll();
}

// ---- Export, import, commit, rollback, version ----

void TVeriYonetici_Sanal::cxButton3Click()
{
    try {
        Grid_DisaAktar(grListe);
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

// The result once more, read forward-only, for a file that takes every row while the grid holds only the first
// ones (fast mode): the grid then does not keep them all. Only a SELECT is run again, never a statement that
// changes something (RETURNING, procedures). None while every row is held already or a row is being edited; the
// held rows are written then.
std::unique_ptr<TVeriKumesi> TVeriYonetici_Sanal::tekYonluSonuc()
{
    // the server's statement kinds (isc_info_sql_stmt_select, _select_for_upd)
    constexpr unsigned secim = 1, guncellemeIcinSecim = 12;
    if (!dsData->Active() || dsData->HepsiGeldi() || dsData->State() != dsBrowse)
        return nullptr;
    const unsigned tur = dsData->Sorgu().StatementType();
    if (tur != secim && tur != guncellemeIcinSecim)
        return nullptr;
    // A second dataset on the same database and transaction, so the file includes changes that
    // were made but not committed. The grid's own dataset keeps its position and its rows.
    auto k = std::make_unique<TVeriKumesi>(dsData->Database());
    k->SetTransaction(dsData->Transaction());
    k->SelectSQL = dsData->SelectSQL;
    // Only the parameters that were given a value are copied; the others stay unset, as they are
    // in the first dataset.
    for (const TParametre &p : dsData->Params())
        if (p.Atandi())
            k->ParamByName(p.Ad()).SetValue(p.Value());
    // Has to be set before Open. The result is then walked from start to end once, and callers
    // read each row as Satir(0).
    k->TekYonlu = true;
    k->Open();
    return k;
}

// Writes the result to an XML file with the columns visible in the grid; duzen selects one of the
// four layouts. Rows come from the forward-only copy when there is one and otherwise from the
// dataset. The filter text of the grid plays no part in it.
void TVeriYonetici_Sanal::XMLDosyaAktar(int duzen)
{
    if (!dsData->Active())
        return;
    const QString yol = dosyaSec({u"XML Dosya"_s, kXmlFiltresi, u"xml"_s, QString(), true, true});
    if (yol.isEmpty())
        return;
    QStringList gorunenler;
    // Column i of the grid is field i of the dataset, even after the user has moved columns,
    // because hiding goes by the logical index.
    for (int i = 0; i < dsData->FieldCount(); ++i)
        if (!grListe->isColumnHidden(i))
            gorunenler << dsData->Alanlar().at(i).Ad;
    try {
        // The pointer keeps the second dataset alive until the file is written; null means that
        // dsData itself is read.
        const std::unique_ptr<TVeriKumesi> tekYonlu = tekYonluSonuc();
        XMLDosyayaAktar(tekYonlu ? tekYonlu.get() : dsData, SorguIcinSecilenTablo, yol, gorunenler, duzen);
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

void TVeriYonetici_Sanal::cxButton1Click()
{
    const QString yol = dosyaSec({u"XML Dosya"_s, kXmlFiltresi, u"xml"_s, QString(), false});
    if (yol.isEmpty())
        return;
    QString hata;
    bool tamam = false;
    try {
        tamam = XMLDosyadanYukle(yol, {}, &hata);
    } catch (const std::exception &e) {
        hata = hataMetni(e);
    }
    // a restore that failed must not pass for one that worked
    if (!tamam && !hata.isEmpty())
        mesajGoster({hata});
}

void TVeriYonetici_Sanal::icariiinhesapplanaktar1Click()
{
    const QString yol =
        dosyaSec({u"Hesap Planı Dosyası"_s, u"Txt Dosyası|*.txt"_s, u"txt"_s, u"Ticari Hesap Planı Sorgusu"_s, true});
    if (yol.isEmpty())
        return;
    SorguDosyasiAdi = yol;
    QList<QPair<QString, QString>> kayitlar;
    if (dsData->Active()) {
        // Both columns are looked up by header or field name, and the first match wins. -1 means
        // not found, and the records then get an empty text in that place.
        int kod = -1, ad = -1;
        for (int i = 0; i < dsData->FieldCount(); ++i) {
            const QString baslik = soData->headerData(i, Qt::Horizontal).toString();
            const QString alan = dsData->Alanlar().at(i).Ad;
            if (kod < 0 && (baslik == u"HESAP_KODU"_s || alan == u"HESAP_KODU"_s))
                kod = i;
            if (ad < 0 && (baslik == u"HESAP_ADI"_s || alan == u"HESAP_ADI"_s))
                ad = i;
        }
        auto ekle = [&](const QVector<QVariant> &s) {
            kayitlar.append(
                {kod >= 0 ? s.value(kod).toString() : QString(), ad >= 0 ? s.value(ad).toString() : QString()});
        };
        try {
            // The forward-only set has just its current row, hence Satir(0) with Next(). The held
            // dataset is fetched in full and read by index instead.
            if (const std::unique_ptr<TVeriKumesi> tekYonlu = tekYonluSonuc())
                for (; !tekYonlu->Eof(); tekYonlu->Next())
                    ekle(tekYonlu->Satir(0));
            else {
                dsData->FetchAll();
                for (int r = 0; r < dsData->RecordCount(); ++r)
                    ekle(dsData->Satir(r));
            }
        } catch (const std::exception &e) {
            MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
            // Leaves before the file is written, so a list that broke off halfway is not saved as
            // if it were whole.
            return;
        }
    }
    try {
        MetinDosyasiYaz(yol, HesapPlaniSatirlari(kayitlar));
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

// Settles a pending edit before a commit. A failed Post throws and so stops the caller, while the
// return value is true in every other case. Clearing the current cell does not settle a new row by
// itself, because the connected handler ignores an invalid index; the lines below do that.
bool TVeriYonetici_Sanal::duzenlemeyiKaydet()
{
    grListe->setCurrentIndex(QModelIndex()); // a cell being typed is written first
    if (dsData->Active() && dsData->State() == dsInsert && !dsData->Modified())
        dsData->Cancel(); // a new row nothing was typed into is not a change
    else if (dsData->Active() && (dsData->State() == dsEdit || dsData->State() == dsInsert))
        dsData->Post();
    return true;
}

// True when a result is open and DuzenlemeSQLleriniOlustur found a table and a key for it. The add
// and delete actions check this themselves, as their keys work without the buttons.
bool TVeriYonetici_Sanal::sonucDuzenlenebilir() const
{
    return dsData->Active() && !dsData->UpdateTableName.isEmpty() && !dsData->KeyFields.isEmpty();
}

void TVeriYonetici_Sanal::duzenlemeDugmeleriniGuncelle()
{
    const bool d = sonucDuzenlenebilir();
    btnKayitEkle->setEnabled(d);
    btnKayitSil->setEnabled(d);
}

// Settles a new row when the focus goes to another one: dropped if nothing was typed, otherwise
// written. kaynakSatir is the new focus as a source row from 0, so for RecNo() 5 nothing happens
// while it is 4. KayitEkle passes -1, which makes 0 and matches no row.
void TVeriYonetici_Sanal::yeniKaydiBirak(int kaynakSatir)
{
    if (!dsData->Active() || dsData->State() != dsInsert || dsData->RecNo() == kaynakSatir + 1)
        return;
    if (!dsData->Modified()) {
        dsData->Cancel();
        return;
    }
    try {
        dsData->Post();
    } catch (const std::exception &e) {
        // the row cannot be written: it goes, so the next edit finds the rows where the grid shows them
        dsData->Cancel();
        hataKutusu(e);
    }
}

// Adds a row before the focused one, or at the end, and puts the focus on its first cell that can
// be edited. The row stays in insert state until it is left, deleted or committed.
void TVeriYonetici_Sanal::KayitEkle()
{
    if (!sonucDuzenlenebilir())
        return;
    try {
        // A row that is still new is settled first, so at most one is pending. It may have been
        // dropped, which is why the focused row is read only afterwards.
        yeniKaydiBirak(-1);
        // The grid counts filtered rows; mapping to the source gives the row number that the
        // dataset knows.
        const QModelIndex odak = soFiltre->mapToSource(grListe->currentIndex());
        if (odak.isValid() && dsData->SetRecNo(odak.row() + 1))
            dsData->Insert();
        else
            dsData->Append(); // no focused row: at the end
    } catch (const std::exception &e) {
        hataKutusu(e);
        return;
    }
    int sutun = 0;
    // Hidden columns and those without the editable flag are passed over. Row 0 is enough for the
    // test, since at least the new row exists by now; column 0 is used when none fits.
    for (int i = 0; i < soData->columnCount(); ++i)
        if (!grListe->isColumnHidden(i) && (soData->flags(soData->index(0, i)) & Qt::ItemIsEditable)) {
            sutun = i;
            break;
        }
    // The empty row can be mapped back because TSonucSuzgeci lets a row in insert state through.
    // The focus change calls yeniKaydiBirak, which leaves this row alone as it is the current
    // record.
    grListe->setCurrentIndex(soFiltre->mapFromSource(soData->index(dsData->RecNo() - 1, sutun)));
    grListe->setFocus();
}

// Deletes the selected rows as one unit inside the write transaction. Nothing is committed here,
// so cxButton4Click can still undo it.
void TVeriYonetici_Sanal::KayitSil()
{
    if (!sonucDuzenlenebilir())
        return;
    TVeritabani *d = baglanti();
    TTransaction *t = dsData->UpdateTransaction;
    if (!d || !t)
        return;
    try {
        // A pending edit is settled before the selection is read, because a cancelled row goes
        // away and shifts the numbers of those behind it. When it cannot be written, nothing is
        // deleted.
        if (dsData->State() == dsInsert && !dsData->Modified())
            dsData->Cancel();
        else if (dsData->State() == dsEdit || dsData->State() == dsInsert)
            dsData->Post();
    } catch (const std::exception &e) {
        hataKutusu(e);
        return;
    }
    QList<int> satirlar;
    // The selection lists cells, so a row may appear several times. With nothing selected, the
    // focused row is taken.
    for (const QModelIndex &i : grListe->selectionModel()->selectedIndexes())
        satirlar << soFiltre->mapToSource(i).row();
    if (satirlar.isEmpty() && grListe->currentIndex().isValid())
        satirlar << soFiltre->mapToSource(grListe->currentIndex()).row();
    // Sorting brings equal numbers together, which std::unique needs. Cells in rows 2, 5 and 2
    // become 5, 2; deleting row 5 first leaves row 2 in its place.
    std::sort(satirlar.begin(), satirlar.end(), std::greater<int>());
    satirlar.erase(std::unique(satirlar.begin(), satirlar.end()), satirlar.end());
    if (satirlar.isEmpty())
        return;
    // from the last row up, so the rows still to go keep their places; one failure undoes the whole delete
    try {
        d->Calistir(u"SAVEPOINT PELORIN_KONSOL_SIL"_s, t);
    } catch (const std::exception &e) {
        hataKutusu(e);
        return;
    }
    try {
        for (int satir : std::as_const(satirlar)) {
            if (satir < 0 || !dsData->SetRecNo(satir + 1))
                continue;
            dsData->Delete();
        }
        // Releasing the savepoint only ends the possibility to go back to it; the deletions stay
        // pending in the transaction.
        d->Calistir(u"RELEASE SAVEPOINT PELORIN_KONSOL_SIL"_s, t);
    } catch (const std::exception &e) {
        try {
            d->Calistir(u"ROLLBACK TO SAVEPOINT PELORIN_KONSOL_SIL"_s, t);
        } catch (const std::exception &) {
            // the transaction went with the error; nothing of the delete stays
        }
        sonucuYenidenAc(); // the rows taken off the grid come back
        hataKutusu(e);
    }
}

void TVeriYonetici_Sanal::sutunMenusu(const QPoint &konum)
{
    // the quick customisation of the columns: each one shown or hidden from the header's menu
    QMenu menu(this);
    for (int i = 0; i < soFiltre->columnCount(); ++i) {
        QAction *a = menu.addAction(soFiltre->headerData(i, Qt::Horizontal).toString());
        a->setCheckable(true);
        a->setChecked(!grListe->isColumnHidden(i));
        // Connected after the check mark is set, so building the menu changes no column. The index
        // is captured by value because the loop variable is gone when the user clicks.
        connect(a, &QAction::toggled, this, [this, i](bool gorunsun) { grListe->setColumnHidden(i, !gorunsun); });
    }
    // Without a result there are no columns, and an empty menu is not opened.
    if (!menu.isEmpty())
        menu.exec(grListe->horizontalHeader()->mapToGlobal(konum));
}

// Commits the changes in the write transaction after a yes. A cell or row still being edited is
// written first; if that fails, the exception skips the commit.
void TVeriYonetici_Sanal::cxButton5Click()
{
    if (MesajKutusuGoster(u"Yaptığınız Değişiklikleri Onaylıyormusunuz. Hiçbir şekilde geri dönüşü yoktur.."_s,
                          kOnayBasligi, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        duzenlemeyiKaydet();
        // A retaining commit keeps the transaction going, so the open result can still be read and
        // edited through the same pointer.
        if (TTransaction *t = YazmaTransaction())
            t->CommitRetaining();
        // A committed statement may have created or dropped tables, so the list is read again.
        TablolariYukle();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

void TVeriYonetici_Sanal::cxButton4Click()
{
    if (MesajKutusuGoster(u"Yaptığınız Değişiklikleri İPTAL Edilecektir Onaylıyormusunuz."_s, kOnayBasligi, mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        // The row being edited is dropped first, otherwise it would still be pending in the
        // dataset after the rollback.
        if (dsData->Active() && (dsData->State() == dsEdit || dsData->State() == dsInsert))
            dsData->Cancel();
        // Undoes everything since the last commit, statements run in the editor included, and
        // keeps the transaction object that the dataset points to.
        if (TTransaction *t = YazmaTransaction())
            t->RollbackRetaining();
        // the grid must not go on showing values that were just undone
        sonucuYenidenAc();
        TablolariYukle();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

void TVeriYonetici_Sanal::btnVersiyonKucultClick()
{
    if (MesajKutusuGoster(u"Veritabanının veri versiyonu bir küçültülecek ve bir sonraki açılışta güncelleme yeniden "
                          "yapılacaktır: üstteki versiyonların veri güncellemeleri yeniden çalıştırılır. Kayıt içeren "
                          "veritabanının güncelleme öncesi yedeği alınır "
                          "(DATA_Yedek_<tarih>_<saat>_V<eski>_V<yeni>.FDB). Bu ekranda kaydedilmemiş değişiklikler de "
                          "kaydedilir. Onaylıyor musunuz ?"_s,
                          kOnayBasligi, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        // Here a missing transaction is raised as an error, so the user hears that nothing was
        // changed.
        TTransaction *t = YazmaTransaction();
        if (!t)
            throw TVeritabaniHatasi(u"Veritabanı bağlantısı açık değil."_s);
        // Before the version is changed: when the pending row cannot be written, the exception
        // leaves the number as it was.
        duzenlemeyiKaydet();
        TSorgu s(baglanti(), t);
        // Version 12 becomes 11. The statement runs in the console's write transaction, so the
        // commit below also makes its other pending changes final, as the question says.
        s.SetSQL(u"UPDATE DBVERSION SET VERSION=VERSION-1"_s);
        s.ExecQuery();
        t->CommitRetaining();
    } catch (const std::exception &e) {
        MesajKutusuGoster(hataMetni(e), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
}

// ---- Unit procedures ----

namespace {
// A QPointer turns null when the form is deleted, so the next request makes a new console and does
// not use a dead pointer.
QPointer<TVeriYonetici_Sanal> &konsol()
{
    static QPointer<TVeriYonetici_Sanal> k;
    return k;
}

// Tells the user when the permission is missing, so callers simply stop on false and need no
// message of their own.
bool yetkiVar()
{
    if (VeriYoneticisiAcilabilirMi())
        return true;
    MesajKutusuGoster(VeriYoneticisiYetkiYokMesaji, u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
    return false;
}
} // namespace

// Registers a factory so the console can be opened by its class name. The given parent is not
// used; the factory returns the one shared console, or null without the permission.
void VeriYoneticiSinifiniKaydet()
{
    FormSinifiKaydet(TVeriYonetici_Sanal::staticMetaObject,
                     [](QWidget *) -> QWidget * { return yetkiVar() ? VeriYoneticiFormunuAl() : nullptr; });
}

// Makes the console on first use and then returns the same one. It checks no permission itself;
// the callers here and showEvent do that. The form has no parent when it is made and is entered in
// the form list.
TVeriYonetici_Sanal *VeriYoneticiFormunuAl()
{
    if (!konsol()) {
        konsol() = new TVeriYonetici_Sanal();
        FormListesineEkle(konsol());
    }
    return konsol();
}

// Opens the console and returns false only when the permission is missing. Without a global
// project it still returns true, although no form is opened.
bool VeriYoneticisiniAc(std::function<void()> firmaDegisti)
{
    if (!yetkiVar())
        return false;
    TVeriYonetici_Sanal *form = VeriYoneticiFormunuAl();
    if (firmaDegisti)
        form->VelnaForm1->Olaylar()->OnFirmaDegisti = std::move(firmaDegisti);
    // Runs the stored handler before the form opens. With no new handler given, one stored by an
    // earlier call is run again.
    if (form->VelnaForm1->Olaylar()->OnFirmaDegisti)
        form->VelnaForm1->Olaylar()->OnFirmaDegisti();
    if (GlobalVelnaProje)
        ProjeFormAc(u"VeriYonetici_Sanal"_s, nullptr, false, false, nullptr);
    return true;
}
