/*
 * Builds the ground that work-area screens share: a layout root with a form controller, and on it
 * a list screen with criteria, grid, column menu, printing and deletion. User actions start
 * operations of VelnaForm1, and the handlers installed in the constructor pass the work on to
 * vbListe, the grid or RaporuYazdir. Column numbers and the report name are read when an operation
 * or the show event runs, so a screen may set them after the base constructor. A delete run keeps
 * its answers in two flags, which the Sil operation resets at its start.
 */
#include "framework/TemelFormlar.h"

#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

void RaporuYazdir(const TRaporYazdirmaIstegi &Istek)
{
    if (FrameworkServisleri().RaporYazdirmaOlayi)
        FrameworkServisleri().RaporYazdirmaOlayi(Istek);
}

// ---- TBazForm ----

TBazForm::TBazForm(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    setWindowTitle(QStringLiteral("Baz Form"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    dxAnaLayout = new QWidget(this);
    dxAnaLayout->setObjectName(QStringLiteral("dxAnaLayout"));
    dxAnaLayout_Root = new QVBoxLayout(dxAnaLayout);
    dxAnaLayout_Root->setObjectName(QStringLiteral("dxAnaLayout_Root"));
    yerlesim->addWidget(dxAnaLayout);

    // The controller is a child of the form and is deleted with it. It has to exist before a
    // derived constructor runs its body, since TListeBazForm hangs its handlers on
    // VelnaForm1->Islemler().
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("BazForm"));
    TIslemler *i = VelnaForm1->Islemler();
    const std::pair<TIslem *, const char *> basliklar[] = {
        {i->Hazirla, "Hazırla"},
        {i->Yeni, "Yeni"},
        {i->Kayit, "Kayıt"},
        {i->FarkliKayit, "Çoğalt"},
        {i->Ekle, "Ekle"},
        {i->Duzenle, "Düzenle"},
        {i->Cikart, "Çıkart"},
        {i->Sil, "Sil"},
        {i->TumunuSil, "Tümünü Sil"},
        {i->Yazdir, "Yazdır"},
        {i->Gonder, "Gönder"},
        {i->InterneteGonder, "İnternete Gönder"},
        {i->Entegre, "Entegre"},
        {i->DisaAktar, "Dışa Aktar"},
        {i->IceAktar, "İçe Aktar"},
    };
    // The captions are UTF-8 bytes, so fromUtf8 is what keeps letters such as ı, Ç and Ü; a
    // Latin-1 conversion would split each of them into two characters.
    for (const auto &[islem, baslik] : basliklar)
        islem->setAciklama(QString::fromUtf8(baslik));
}

// ---- TListeBazForm ----

TListeBazForm::TListeBazForm(QWidget *ebeveyn) : TBazForm(ebeveyn)
{
    setWindowTitle(QStringLiteral("Liste Baz Form"));

    lgKriterler = new QWidget(dxAnaLayout);
    lgKriterler->setObjectName(QStringLiteral("lgKriterler"));
    lgKriterler->setAccessibleName(QStringLiteral("Kriter ve Seçenekler"));
    auto *kriterler = new QVBoxLayout(lgKriterler);
    kriterler->setContentsMargins(0, 0, 0, 0);
    dxAnaLayout_Root->addWidget(lgKriterler);
    dxAnaLayout_Root->addSpacing(8);

    lgListe = new QWidget(dxAnaLayout);
    lgListe->setObjectName(QStringLiteral("lgListe"));
    lgListe->setAccessibleName(QStringLiteral("Liste / Rapor"));
    auto *liste = new QVBoxLayout(lgListe);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(0);
    dxAnaLayout_Root->addWidget(lgListe, 1);

    Sekmeler = new QTabBar(lgListe);
    Sekmeler->setObjectName(QStringLiteral("Sekmeler"));
    Sekmeler->addTab(QStringLiteral("Sorgu Sekmesi 1"));
    Sekmeler->addTab(QStringLiteral("Sorgu Sekmesi 2"));
    Sekmeler->setCurrentIndex(0);
    Sekmeler->hide();
    liste->addWidget(Sekmeler);
    Sayfalar = new QTabWidget(lgListe);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    tabListe = new QWidget;
    tabListe->setObjectName(QStringLiteral("tabListe"));
    Sayfalar->addTab(tabListe, QStringLiteral("Liste / Rapor"));
    Sayfalar->tabBar()->hide();
    Sayfalar->setDocumentMode(true);
    Sayfalar->setCurrentIndex(0);
    liste->addWidget(Sayfalar, 1);

    auto *sayfa = new QVBoxLayout(tabListe);
    sayfa->setContentsMargins(0, 0, 0, 0);
    grListe = new QTableView(tabListe);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setModel(new TvxGridModeli(grListe));
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->verticalHeader()->hide();
    grListe->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grListe->horizontalHeader()->setSectionsMovable(true);
    sayfa->addWidget(grListe);
    grListe->installEventFilter(this);
    connect(grListe, &QAbstractItemView::doubleClicked, this, [this] { KayitAc(); });

    // The header menu: each column can be shown or hidden.
    grListePopup = new QMenu(grListe);
    grListePopup->setObjectName(QStringLiteral("grListePopup"));
    grListe->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grListe->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        // The menu is rebuilt at each request, because the columns may have changed since the last
        // one. The check mark is set before toggled is connected, so filling the menu hides or
        // shows no column.
        grListePopup->clear();
        QAbstractItemModel *m = grListe->model();
        for (int s = 0; m && s < m->columnCount(); ++s) {
            QAction *a = grListePopup->addAction(m->headerData(s, Qt::Horizontal).toString());
            a->setCheckable(true);
            a->setChecked(!grListe->isColumnHidden(s));
            connect(a, &QAction::toggled, grListe, [this, s](bool acik) { grListe->setColumnHidden(s, !acik); });
        }
        grListePopup->popup(grListe->horizontalHeader()->mapToGlobal(yer));
    });

    vbListe = new TvxVeriBaglantisi(this);
    vbListe->setObjectName(QStringLiteral("vbListe"));
    vbListe->AnahtarAlan = QStringLiteral("ID");
    vbListe->Ayarlar.Ciktilar = QStringList{QStringLiteral("ID")};
    vbListe->GridView = grListe;
    vbListe->OnSilBasladi = [this](TvxVeriBaglantisi *s, const QVariant &a, int k, bool &o) {
        vbListeSilBasladi(s, a, k, o);
    };
    VelnaForm1->VeriBaglantisi = vbListe;
    VelnaForm1->setFormBasligi(QStringLiteral("Liste Baz Form"));

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnGerceklestir = [this] { vbListe->Hazirla(false, VelnaForm1->Islemler()->Hazirla); };
    // fRaporAdi is read when printing starts, not here in the constructor, where no screen has set
    // it yet. A screen that sets "Cari Liste" prints with the file "Cari Liste.fr3".
    i->Yazdir->OnGerceklestir = [this] {
        TRaporYazdirmaIstegi istek;
        istek.PaylasimTuru = 0;
        istek.RaporDosyasi = fRaporAdi + QStringLiteral(".fr3");
        istek.RaporAdi = fRaporAdi;
        istek.SonRaporuTemizle = true;
        istek.Grid = grListe;
        RaporuYazdir(istek);
    };
    i->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(grListe); };
    // Each delete run starts with both answers cleared; without this an "all" from the previous
    // run would approve the next selection without a question.
    i->Sil->OnBasla = [this](bool &) {
        fTumunuSil = false;
        fIptal = false;
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Grid_Temizle(grListe); };

    Grid_Temizle(grListe);
}

void TListeBazForm::showEvent(QShowEvent *olay)
{
    // The screen has added its criteria by now: the group shows only while one of them does.
    bool kriterVar = false;
    // isHidden asks about the editor itself, whereas isVisible also depends on its parents: once
    // an earlier showing had hidden lgKriterler, it would stay false and the group could never
    // come back.
    for (QWidget *w : lgKriterler->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        kriterVar = kriterVar || !w->isHidden();
    lgKriterler->setVisible(kriterVar);
    if (fSiraNoSutunu >= 0) {
        if (TvxGridModeli *m = GridModeli(grListe); m && fSiraNoSutunu < m->SutunSayisi())
            m->Sutun(fSiraNoSutunu).Baslik = QStringLiteral("No.");
        else if (grListe->model())
            grListe->model()->setHeaderData(fSiraNoSutunu, Qt::Horizontal, QStringLiteral("No."));
        GridSiraNoSutunuAta(grListe, fSiraNoSutunu);
    }
    TBazForm::showEvent(olay);
}

// Both the double click and Enter end here. The record is opened with the controller's Duzenle
// command and not by calling the handler, so the rights check made before a command applies.
void TListeBazForm::KayitAc()
{
    // Only a screen that opens its records (a Duzenle perform handler) reacts.
    if (VelnaForm1->Islemler()->Duzenle->OnGerceklestir)
        VelnaForm1->Duzenle();
}

bool TListeBazForm::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == grListe && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            KayitAc();
            return true;
        }
    }
    return TBazForm::eventFilter(nesne, olay);
}

// With the code cell 120.01 and the description cell Kasa the question starts with "120.01 -
// Kasa"; with only a description column set there is no dash. The general text is used when
// nothing was joined.
QString TListeBazForm::SilmeSorusu(int GridRecord) const
{
    QString metin = Grid_HucreMetni(grListe, fKodSutunu, GridRecord);
    if (fAciklamaSutunu >= 0) {
        if (fKodSutunu >= 0)
            metin += QStringLiteral(" - ");
        metin += Grid_HucreMetni(grListe, fAciklamaSutunu, GridRecord);
    }
    if (metin.isEmpty())
        return QStringLiteral("Seçilen kayıt silinecektir, onaylıyor musunuz ?");
    return QLatin1Char('"') + metin + QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
}

// Runs once for each record of a delete run, and Onay carries the answer back. Five rows answered
// Yes, No, All: the first is approved, the second refused, and the third sets fTumunuSil, so the
// fourth and fifth are approved without a question.
void TListeBazForm::vbListeSilBasladi(TvxVeriBaglantisi *Sender, const QVariant &AnahtarDeger, int GridRecord,
                                      bool &Onay)
{
    Q_UNUSED(Sender)
    Q_UNUSED(AnahtarDeger)
    if (fIptal) {
        Onay = false;
        return;
    }
    if (fTumunuSil) {
        Onay = true;
        return;
    }
    // "All" and "stop" make sense only for two rows or more, so one selected row, or none, gets
    // just Yes and No.
    const TMesajDugmeleri dugmeler = GridSeciliKayitlar(grListe).size() < 2
                                         ? Dugmeler({dgEvet, dgHayir})
                                         : Dugmeler({dgEvet, dgHayir, dgIptal, dgTumu});
    switch (MesajKutusuGoster(SilmeSorusu(GridRecord), QStringLiteral("SİL"), mrTehlike, dugmeler, dgHayir)) {
    case dgEvet:
        Onay = true;
        break;
    case dgHayir:
        Onay = false;
        break;
    case dgIptal:
        Onay = false;
        // The run is not broken off here: later records of it that still arrive are refused at the
        // top, without a question.
        fIptal = true;
        break;
    case dgTumu:
        Onay = true;
        fTumunuSil = true;
        break;
    default:
        // A question closed without an answer deletes nothing.
        Onay = false;
        break;
    }
}
