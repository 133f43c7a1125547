/*
 * Builds a home screen with a radio group over a stack of three pages, and fills its charts and
 * task grids from the database. The first show event runs Hazirla; after that a click on a page
 * button, the form's Hazirla action or an opened task runs it again. Hazirla reads the chart data
 * with one free function, hands the four lists to the chart widgets and then refills the two task
 * models. Chart and task reads fail separately: each logs a warning and lets the screen go on. The
 * links in the help label lead to the new-firm menu action or to the quick-access box.
 */
#include "shell/AnaSayfa.h"

#include "common/Cevirmeler_Harf.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "shell/Data.h"
#include "shell/HizliErisim.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

// The threshold is info, so debug output is off by default while the warnings of failed reads come
// through.
Q_LOGGING_CATEGORY(lcAnaSayfa, "pelorin.shell.anasayfa", QtInfoMsg)

namespace {

// Runs a statement for one year and returns its rows as value lists, indexed in the order of the
// SELECT columns. The SQL must contain :YIL; the statements here may name it several times, though
// it is set once. No rows gives an empty list, and an exception passes through to the caller.
QList<QVector<QVariant>> satirlar(TVeritabani &db, TTransaction *ta, const QString &sql, int yil)
{
    QList<QVector<QVariant>> sonuc;
    TSorgu s(&db, ta);
    s.SetSQL(sql);
    s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        sonuc << s.Satir();
    s.Close();
    return sonuc;
}

// The firms of a voucher-line table with the most lines in the year, with their list names.
QList<TGrafikNoktasi> enCokFisliFirmalar(TVeritabani &db, TTransaction *ta, const QString &tablo, int yil)
{
    QList<TGrafikNoktasi> noktalar;
    // The table name is put into the text because SQL cannot bind it as a parameter; the callers
    // pass fixed names. Counting happens in the inner query, before the join to the names. The
    // firm code as second sort key keeps the choice of five stable when counts are equal.
    const QString sql = QStringLiteral("SELECT FIRST 5 S.FIRMA_KODU, L.LISTE_ADI, S.SAYI FROM "
                                       "(SELECT FIRMA_KODU, COUNT(*) AS SAYI FROM %1 WHERE YIL = :YIL "
                                       "GROUP BY FIRMA_KODU) S "
                                       "LEFT JOIN GNL_FIRMA_LISTESI L ON L.FIRMA_KODU = S.FIRMA_KODU AND L.YIL = :YIL "
                                       "ORDER BY S.SAYI DESC, S.FIRMA_KODU")
                            .arg(tablo);
    for (const QVector<QVariant> &s : satirlar(db, ta, sql, yil)) {
        // The left join keeps firms that have no list entry for the year; their caption is then
        // made from the firm code instead of the name.
        const QString ad = s.value(1).toString().trimmed();
        noktalar.append(
            {GrafikFirmaBasligi(ad.isEmpty() ? s.value(0).toString().trimmed() : ad), s.value(2).toDouble()});
    }
    return noktalar;
}

// Column order shared by both task models: the active one uses the first six, the finished one all
// seven. gorevleriHazirla fills cells in this order, gorevAc reads the firm code from column 1 and
// gorevGridi stretches column 3, so a moved column must be changed in all of them.
const QString kGorevSutunlari[] = {QStringLiteral("No."),         QStringLiteral("Firma Kodu"),
                                   QStringLiteral("Firma"),       QStringLiteral("Konu"),
                                   QStringLiteral("Oluşturan"),   QStringLiteral("Oluşturma Zamanı"),
                                   QStringLiteral("Bitiş Zamanı")};

// The view does not take ownership of the model; the form is the parent of both models.
QTableView *gorevGridi(QWidget *sahip, const QString &ad, QStandardItemModel *model)
{
    auto *grid = new QTableView(sahip);
    grid->setObjectName(ad);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With editing off, a double click on a cell is left free for opening the task.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // The header needs section 3 to exist here, so the model must already be set and have its
    // columns. The subject takes the spare width.
    grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    return grid;
}

} // namespace

QString GrafikFirmaBasligi(const QString &ListeAdi)
{
    // Runs of spaces are folded first so they don't count as words: "ABC  GIDA SANAYİ LTD" becomes
    // "ABC GIDA SANAYİ" before the case change. Shorter names are kept whole and an empty name
    // gives an empty caption.
    const QStringList kelimeler = ListeAdi.simplified().split(u' ', Qt::SkipEmptyParts);
    return TurkceBasHarfleriBuyut(kelimeler.mid(0, 3).join(u' '));
}

// Runs four queries in the given transaction and catches nothing, so the caller gets either the
// complete result or an exception.
TYogunlukVerileri YogunlukVerileriniOku(TVeritabani &Veritabani, TTransaction *Transaction, int Yil)
{
    TYogunlukVerileri v;
    v.MuhasebeFisleri = enCokFisliFirmalar(Veritabani, Transaction, QStringLiteral("PEL_MUH_FIS"), Yil);
    v.IsletmeFisleri = enCokFisliFirmalar(Veritabani, Transaction, QStringLiteral("PEL_ISL_FIS"), Yil);

    // Book kinds: the ledger keeps a company's or a balance-sheet firm's books, the operating book a partnership's
    // or a sole trader's; self-employment is its own; anything else is not counted.
    const QString turler[] = {QStringLiteral("Şirket"), QStringLiteral("Bilanço"), QStringLiteral("Ortaklık"),
                              QStringLiteral("İşletme"), QStringLiteral("S.Meslek")};
    // The counters run parallel to turler; the indexes used in the loop below must match its
    // order.
    int sayilar[5] = {};
    const QString defterSql = QStringLiteral(
        "SELECT L.MODUL_MUHASEBE, L.MODUL_ISLETME, L.MODUL_SERBEST_MESLEK, B.SIRKET FROM GNL_FIRMA_LISTESI L "
        "LEFT JOIN PEL_FIRMA_BILGILERI B ON B.YIL = L.YIL AND B.FIRMA_KODU = L.FIRMA_KODU WHERE L.YIL = :YIL");
    for (const QVector<QVariant> &s : satirlar(Veritabani, Transaction, defterSql, Yil)) {
        // Each firm is counted at most once, the first set module deciding in the order ledger,
        // operating book, self-employment. A firm with both of the first two modules and SIRKET
        // set raises only sayilar[0]; without SIRKET it raises sayilar[1]. Self-employment ignores
        // SIRKET.
        const bool sirket = MantiksalDegerOku(s.value(3));
        if (MantiksalDegerOku(s.value(0)))
            ++sayilar[sirket ? 0 : 1];
        else if (MantiksalDegerOku(s.value(1)))
            ++sayilar[sirket ? 2 : 3];
        else if (MantiksalDegerOku(s.value(2)))
            ++sayilar[4];
    }
    // Kinds without firms are left out, so the pie gets no zero slices; the rest keep the order of
    // turler.
    for (int i = 0; i < 5; ++i)
        if (sayilar[i] > 0)
            v.DefterTurleri.append({turler[i], double(sayilar[i])});

    // UNION ALL is needed because a plain UNION would merge equal names before they are counted. A
    // user with 3 rows in one list and 2 in the other comes out with 5. COALESCE puts missing and
    // blank names into one group, which is captioned below.
    const QString kullaniciSql = QStringLiteral(
        "SELECT FIRST 10 K.KULLANICI, COUNT(*) AS SAYI FROM ("
        "SELECT COALESCE(TRIM(FISI_OLUSTURAN), '') AS KULLANICI FROM PEL_ISL_FIS_LISTESI WHERE YIL = :YIL "
        "UNION ALL SELECT COALESCE(TRIM(FISI_OLUSTURAN), '') FROM PEL_MUH_FIS_LISTESI WHERE YIL = :YIL) K "
        "GROUP BY K.KULLANICI ORDER BY 2 DESC, 1");
    for (const QVector<QVariant> &s : satirlar(Veritabani, Transaction, kullaniciSql, Yil)) {
        const QString ad = s.value(0).toString().trimmed();
        v.Kullanicilar.append({ad.isEmpty() ? QStringLiteral("Tanımsız !") : ad, s.value(1).toDouble()});
    }
    return v;
}

TAnaSayfa::TAnaSayfa(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("AnaSayfa"));
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(QStringLiteral("VelnaForm1"));
    VelnaForm1->setFormBasligi(QStringLiteral("Ana Sayfa"));
    VelnaForm1->setFormTipi(tftCalismaEkrani);

    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    auto *secim = new QGroupBox(QStringLiteral("EKRAN SEÇ"), this);
    secim->setObjectName(QStringLiteral("rgEkranSec"));
    auto *secimDuzeni = new QHBoxLayout(secim);
    rgEkranSec = new QButtonGroup(this);
    const QString secenekler[] = {QStringLiteral("Yoğunluk Grafiği"), QStringLiteral("Firma Bilgileri"),
                                  QStringLiteral("Görevler Notlar")};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(secenekler[i], secim);
        r->setObjectName(QStringLiteral("rgEkranSec%1").arg(i));
        // The button id is also the TSayfa value and the page's index in the stack, so the pages
        // must be added in this same order.
        rgEkranSec->addButton(r, i);
        secimDuzeni->addWidget(r);
    }
    rgEkranSec->button(spYogunluk)->setChecked(true);
    ust->addWidget(secim);
    lblYardim = new QLabel(this);
    lblYardim->setObjectName(QStringLiteral("lblYardim"));
    lblYardim->setText(QStringLiteral("Yeni bir firma için <a href=\"firma\">firma oluşturma</a>, aradığınızı bulmak "
                                      "için <a href=\"hizli\">hızlı erişim</a> bölümünü kullanabilirsiniz."));
    lblYardim->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblYardim->setWordWrap(true);
    // The signal carries the href of the clicked link, here "firma" or "hizli".
    connect(lblYardim, &QLabel::linkActivated, this, [this](const QString &b) { yardimBaglantisi(b); });
    ust->addWidget(lblYardim, 1);
    duzen->addLayout(ust);

    // The pages' tabs are hidden: the radio group chooses.
    pcSayfalar = new QStackedWidget(this);
    pcSayfalar->setObjectName(QStringLiteral("pcSayfalar"));
    auto *yogunluk = new QWidget(pcSayfalar);
    yogunluk->setObjectName(QStringLiteral("tsYogunluk"));
    yogunluk->setWindowTitle(QStringLiteral("0 - YOĞUNLUK"));
    auto *grafikler = new QGridLayout(yogunluk);
    grMuhasebeFisleri = new TAnaSayfaGrafik(gtCubuk, QStringLiteral("Muhasebe Fişleri (İlk 5 Firma)"), yogunluk);
    grMuhasebeFisleri->setObjectName(QStringLiteral("grMuhasebeFisleri"));
    grIsletmeFisleri = new TAnaSayfaGrafik(gtCubuk, QStringLiteral("İşletme Fişleri (İlk 5 Firma)"), yogunluk);
    grIsletmeFisleri->setObjectName(QStringLiteral("grIsletmeFisleri"));
    grDefterTurleri = new TAnaSayfaGrafik(gtPasta, QStringLiteral("Defter Türleri"), yogunluk);
    grDefterTurleri->setObjectName(QStringLiteral("grDefterTurleri"));
    grKullanicilar = new TAnaSayfaGrafik(gtCubuk, QStringLiteral("Kullanıcılar (Fiş Sayısı)"), yogunluk);
    grKullanicilar->setObjectName(QStringLiteral("grKullanicilar"));
    grafikler->addWidget(grMuhasebeFisleri, 0, 0);
    grafikler->addWidget(grIsletmeFisleri, 0, 1);
    grafikler->addWidget(grDefterTurleri, 1, 0);
    grafikler->addWidget(grKullanicilar, 1, 1);
    pcSayfalar->addWidget(yogunluk);

    auto *firma = new QWidget(pcSayfalar);
    firma->setObjectName(QStringLiteral("tsFirma"));
    firma->setWindowTitle(QStringLiteral("1 - FİRMA"));
    pcSayfalar->addWidget(firma);

    auto *gorevler = new QWidget(pcSayfalar);
    gorevler->setObjectName(QStringLiteral("tsGorevler"));
    gorevler->setWindowTitle(QStringLiteral("2 - GÖREVLER"));
    auto *gorevDuzeni = new QVBoxLayout(gorevler);
    fAktifGorevler = new QStandardItemModel(0, 6, this);
    fBitenGorevler = new QStandardItemModel(0, 7, this);
    // A model owns its header items, so each model gets items of its own.
    for (int i = 0; i < 7; ++i) {
        if (i < 6)
            fAktifGorevler->setHorizontalHeaderItem(i, new QStandardItem(kGorevSutunlari[i]));
        fBitenGorevler->setHorizontalHeaderItem(i, new QStandardItem(kGorevSutunlari[i]));
    }
    gorevDuzeni->addWidget(new QLabel(QStringLiteral("Aktif Görevler"), gorevler));
    grAktifGorevler = gorevGridi(gorevler, QStringLiteral("grAktifGorevler"), fAktifGorevler);
    gorevDuzeni->addWidget(grAktifGorevler, 1);
    gorevDuzeni->addWidget(new QLabel(QStringLiteral("Biten Görevler"), gorevler));
    grBitenGorevler = gorevGridi(gorevler, QStringLiteral("grBitenGorevler"), fBitenGorevler);
    gorevDuzeni->addWidget(grBitenGorevler, 1);
    // The grid is captured by value, so the one handler knows which of the two was double-clicked.
    for (QTableView *g : {grAktifGorevler, grBitenGorevler})
        connect(g, &QTableView::doubleClicked, this, [this, g](const QModelIndex &i) { gorevAc(g, i); });
    pcSayfalar->addWidget(gorevler);
    duzen->addWidget(pcSayfalar, 1);
    pcSayfalar->setCurrentIndex(spYogunluk);

    // idClicked comes from user clicks and not from setChecked, so selecting a page through
    // SayfaSec in code does not start a new read.
    connect(rgEkranSec, &QButtonGroup::idClicked, this, [this](int id) {
        SayfaSec(id);
        VelnaForm1->Islemler()->Hazirla->Baslat();
    });
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    // Find: the find panel of the task grid that has the focus, else of the active tasks.
    VelnaForm1->Islemler()->Bul->OnGerceklestir = [this] {
        // On the other pages the find action does nothing.
        if (pcSayfalar->currentIndex() == spGorevler)
            GridAramaPaneliniAc(grBitenGorevler->hasFocus() ? grBitenGorevler : grAktifGorevler);
    };
}

// Shows a page and keeps the radio group in step with it, without reading data. A number outside 0
// to 2 is ignored and the current page stays.
void TAnaSayfa::SayfaSec(int Sayfa)
{
    if (Sayfa < spYogunluk || Sayfa > spGorevler)
        return;
    if (QAbstractButton *b = rgEkranSec->button(Sayfa))
        b->setChecked(true);
    pcSayfalar->setCurrentIndex(Sayfa);
}

// Reading waits for the first show, so constructing the form does not touch the database. Later
// shows keep what is already loaded.
void TAnaSayfa::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    if (!fHazirlandi) {
        // Set before the read, so a show event that arrives while Hazirla is running does not
        // start a second one.
        fHazirlandi = true;
        Hazirla();
    }
}

void TAnaSayfa::Hazirla()
{
    if (!Data)
        return;
    // Without a working year (0 or less) the current calendar year is used; gorevleriHazirla
    // applies the same rule.
    const int yil = Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year();
    TYogunlukVerileri v;
    try {
        // v is assigned only after all four queries have returned. If the last one throws, all
        // four lists are still empty, and the charts are cleared instead of mixing new and old
        // figures.
        v = YogunlukVerileriniOku(Data->dbData, Data->taReadOnly(), yil);
    } catch (const std::exception &hata) {
        // The charts stay empty; the home screen is not the place to stop the user.
        qCWarning(lcAnaSayfa) << "Yoğunluk grafikleri okunamadı:" << hata.what();
    }
    grMuhasebeFisleri->setNoktalar(v.MuhasebeFisleri);
    grIsletmeFisleri->setNoktalar(v.IsletmeFisleri);
    grDefterTurleri->setNoktalar(v.DefterTurleri);
    grKullanicilar->setNoktalar(v.Kullanicilar);
    gorevleriHazirla();
}

// Uses Data without a check of its own, so it must be called after the test in Hazirla.
void TAnaSayfa::gorevleriHazirla()
{
    // removeRows keeps the columns and their headers, which clear() would drop as well.
    fAktifGorevler->removeRows(0, fAktifGorevler->rowCount());
    fBitenGorevler->removeRows(0, fBitenGorevler->rowCount());
    const int yil = Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year();
    try {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        // A task not yet ended has no end time (or the empty date): it is active.
        s.SetSQL(QStringLiteral(
            "SELECT G.TALEP_EDEN, L.LISTE_ADI, G.KONU, U.ADI_SOYADI, G.OLUSTURMA_ZAMAN, G.BITIS_ZAMANI FROM "
            "PEL_OFS_GOREVLER G LEFT JOIN YON_KULLANICILAR U ON U.ID = G.OLUSTURMA_KULLANICI "
            "LEFT JOIN GNL_FIRMA_LISTESI L ON L.FIRMA_KODU = G.TALEP_EDEN AND L.YIL = :YIL "
            "ORDER BY G.TALEP_EDEN, G.ID"));
        // The year only picks the firm's list name; tasks are not filtered by it, so those of all
        // years appear.
        s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        // The comparison is strict: an end time of 01.01.1900 00:00 or earlier still counts as no
        // end, while 05.03.2024 10:00 makes the task finished.
        const QDateTime sinir(QDate(1900, 1, 1), QTime(0, 0));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QDateTime bitis = s.Value(5).toDateTime();
            const bool biten = bitis.isValid() && bitis > sinir;
            QStandardItemModel *model = biten ? fBitenGorevler : fAktifGorevler;
            QList<QStandardItem *> satir;
            // The count is taken before the row is added, so each grid numbers its own rows from
            // 1.
            satir << new QStandardItem(QString::number(model->rowCount() + 1));
            satir << new QStandardItem(s.Value(0).toString().trimmed());
            satir << new QStandardItem(s.Value(1).toString().trimmed());
            // Folds line breaks and repeated spaces so the subject stays on one line in the grid.
            satir << new QStandardItem(s.Value(2).toString().simplified());
            satir << new QStandardItem(s.Value(3).toString().trimmed());
            const QDateTime olusturma = s.Value(4).toDateTime();
            satir << new QStandardItem(olusturma.isValid() ? olusturma.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                                                           : QString());
            // The active model has no seventh column, so the end time is added for finished tasks
            // alone.
            if (biten)
                satir << new QStandardItem(bitis.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
            // The model takes ownership of the items.
            model->appendRow(satir);
        }
    } catch (const std::exception &hata) {
        // Rows added before the failure stay in the grids.
        qCWarning(lcAnaSayfa) << "Görevler okunamadı:" << hata.what();
    }
}

void TAnaSayfa::gorevAc(QTableView *Grid, const QModelIndex &Indeks)
{
    if (!Indeks.isValid())
        return;
    // Read from column 1 whichever cell was clicked, and copied out before Hazirla below removes
    // the rows and makes the index invalid.
    const QString firmaKodu = Grid->model()->index(Indeks.row(), 1).data().toString();
    // Without a main window or a registered hook, the double click has no effect.
    if (TMerkez *m = Merkez(); m && m->Servisler.GorevListesiKancasi) {
        m->Servisler.GorevListesiKancasi(firmaKodu);
        // The task may have changed in the meantime, for example moved from active to finished, so
        // everything is read again once the hook returns.
        Hazirla();
    }
}

// Returns plain text with one hint per line; the empty entries at both ends become blank lines. A
// caller that shows it as HTML has to escape it.
QString TAnaSayfa::HizliErisimIpucu()
{
    // Joins a hint and its example: "Defter" is appended as (Ör: "Defter"). The char literals are
    // decoded as UTF-8, which the Turkish letters depend on.
    const auto ipucu = [](const char *metin, const char *ornek) {
        return QString::fromUtf8(metin) + QStringLiteral(" (Ör: \"") + QString::fromUtf8(ornek) + QStringLiteral("\")");
    };
    // Text that matches nothing is searched on the web only where the settings allow it and the user agrees.
    return QStringList{QString(),
                       ipucu("1) Menü adına göre arama yapabilirsiniz.", "Defter"),
                       ipucu("2) Firma adının bir kısmına göre arama yapabilirsiniz.", "Limited"),
                       ipucu("3) Personel adının bir kısmına göre arama yapabilirsiniz.", "Yılmaz"),
                       ipucu("4) Yazar Kasa adının bir kısmına göre arama yapabilirsiniz.", "Beko"),
                       QStringLiteral("5) Programda olmayan birşey yazdığınızda, ayarlarda izin verildiyse ve "
                                      "onaylarsanız internette arama yapılır; onaysız hiçbir metin gönderilmez."),
                       QString(),
                       QStringLiteral("ESC Tuşu ile hızlı erişim bölümünü kapatıp programa dönebilirsiniz."),
                       QString()}
        .join(u'\n');
}

void TAnaSayfa::yardimBaglantisi(const QString &Baglanti)
{
    TMerkez *m = Merkez();
    if (!m)
        return;
    if (Baglanti == QLatin1String("firma")) {
        if (QAction *a = m->Proje ? m->Proje->MenuAksiyonu(QStringLiteral("actBuro_YeniFirma")) : nullptr)
            a->trigger();
        // Returns even when the menu action was not found, so this link never falls through to
        // quick access.
        return;
    }
    // Any link other than "firma" ends up here.
    if (THizliErisim *h = HizliErisim(*m))
        h->Ac();
    // The search box is looked up by its object name in the main window, so renaming it there
    // would silently drop the focus and the balloon.
    auto *arama = m->findChild<QLineEdit *>(QStringLiteral("aHizliErisim"));
    if (!arama)
        return;
    KontroleOdaklan(arama);
    // showText expects screen coordinates, hence the mapping of the box's lower left corner. The
    // pre tag keeps the line breaks of the hint text, and escaping stops its characters from being
    // read as markup.
    QToolTip::showText(arama->mapToGlobal(QPoint(0, arama->height())),
                       QStringLiteral("<b>HIZLI ERİŞİM</b><pre>") + HizliErisimIpucu().toHtmlEscaped() +
                           QStringLiteral("</pre>"),
                       arama);
}

void AnaSayfaSinifiniKaydet()
{
    // The factory passes the given widget on as parent, which then owns the new form.
    FormSinifiKaydet(TAnaSayfa::staticMetaObject, [](QWidget *sahip) { return new TAnaSayfa(sahip); });
}
