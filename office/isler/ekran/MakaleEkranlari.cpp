#include "office/isler/ekran/MakaleEkranlari.h"
#include "office/isler/ekran/EkranYardimcilari.h"

#include "database/KullaniciBilgisi.h"
#include "framework/DegerYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "office/belge/ekran/DosyaYonetimi.h"
#include "office/isler/MakaleRtf.h"
#include "office/isler/ekran/Servisler.h"
#include "ui_MakaleIcerigi.h"
#include "ui_Makale_Bul.h"
#include "ui_Makaleler.h"

#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <exception>

using namespace Qt::StringLiterals;

TOfisIsleriServisleri &OfisIsleriServisleri()
{
    static TOfisIsleriServisleri s;
    return s;
}

namespace {

} // namespace

TBilgiBankasi MakaleMotoru()
{
    TMakaleOkuyucusu o;
    o.KullaniciID = AktifKullanici.KullaniciID;
    o.GrupIDleri = AktifKullanici.UyeOlduguGrupIDleri;
    o.TumHaklar = OfisIsleriServisleri().TumMakaleleriGorurKancasi && OfisIsleriServisleri().TumMakaleleriGorurKancasi();
    return TBilgiBankasi(GecerliCalismaBaglami(), o);
}

// ---- Tree ----

TMakaleler::TMakaleler(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TMakaleler)
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"Makaleler"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Makaleler"_s);
    trMakaleler = ui->trMakaleler;
    trMakaleler->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(ui->btnMakaleEkle, &QPushButton::clicked, this, [this] { MakaleEkle(false); });
    connect(ui->btnAltMakaleEkle, &QPushButton::clicked, this, [this] { MakaleEkle(true); });
    connect(ui->btnMakaleDuzenle, &QPushButton::clicked, this, [this] { MakaleDuzenle(); });
    connect(ui->btnYenidenAdlandir, &QPushButton::clicked, this, [this] { YenidenAdlandir(); });
    connect(ui->btnSil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(ui->btnBul, &QPushButton::clicked, this, [this] { Bul(); });
    connect(trMakaleler, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *o) {
        if (o && o->childCount() == 0)
            MakaleDuzenle();
    });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Ekle->OnGerceklestir = [this] { MakaleEkle(false); };
    is->Duzenle->OnGerceklestir = [this] { MakaleDuzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    is->Bul->OnGerceklestir = [this] { Bul(); };
    VelnaForm1->OnShow = [this] { Hazirla(); };
    Hazirla();
}

TMakaleler::~TMakaleler()
{
    delete ui;
}

qint32 TMakaleler::SeciliID() const
{
    const QTreeWidgetItem *o = trMakaleler->currentItem();
    return o ? o->data(0, Qt::UserRole).toInt() : 0;
}

void TMakaleler::sec(qint32 id)
{
    for (QTreeWidgetItemIterator it(trMakaleler); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id) {
            trMakaleler->setCurrentItem(*it);
            return;
        }
}

void TMakaleler::Hazirla()
{
    const qint32 onceki = SeciliID();
    trMakaleler->clear();
    QList<TMakale> l;
    try {
        l = MakaleMotoru().Liste();
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return;
    }
    QHash<qint32, QTreeWidgetItem *> ogeler;
    for (const TMakale &m : l) {
        auto *o = new QTreeWidgetItem({m.Baslik, m.Etiketler});
        o->setData(0, Qt::UserRole, m.ID);
        o->setData(0, Qt::UserRole + 1, m.UstID);
        ogeler.insert(m.ID, o);
    }
    for (const TMakale &m : l) {
        // an article whose parent the reader may not see stands at the top
        if (QTreeWidgetItem *ust = ogeler.value(m.UstID); ust && m.UstID != m.ID)
            ust->addChild(ogeler.value(m.ID));
        else
            trMakaleler->addTopLevelItem(ogeler.value(m.ID));
    }
    trMakaleler->expandAll();
    sec(onceki);
}

void TMakaleler::MakaleEkle(bool alt)
{
    const QTreeWidgetItem *o = trMakaleler->currentItem();
    qint32 ust = -1;
    if (o)
        ust = alt ? o->data(0, Qt::UserRole).toInt() : o->data(0, Qt::UserRole + 1).toInt();
    try {
        const qint32 id = MakaleMotoru().Ekle(ust);
        Hazirla();
        sec(id);
        YenidenAdlandir();
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
}

void TMakaleler::MakaleDuzenle()
{
    if (const qint32 id = SeciliID(); id > 0 && TMakaleIcerigi::Ac(id))
        Hazirla();
}

void TMakaleler::YenidenAdlandir()
{
    QTreeWidgetItem *o = trMakaleler->currentItem();
    if (!o)
        return;
    bool tamam = false;
    const QString ad = QInputDialog::getText(this, u"Makaleyi Adlandır"_s, u"Lütfen makale için bir isim girin"_s,
                                             QLineEdit::Normal, o->text(0), &tamam);
    if (!tamam || ad.trimmed().isEmpty())
        return;
    try {
        MakaleMotoru().YenidenAdlandir(o->data(0, Qt::UserRole).toInt(), ad.trimmed());
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

void TMakaleler::Sil()
{
    QList<qint32> idler;
    for (const QTreeWidgetItem *o : trMakaleler->selectedItems())
        idler << o->data(0, Qt::UserRole).toInt();
    if (idler.isEmpty() && SeciliID() > 0)
        idler << SeciliID();
    if (idler.isEmpty())
        return;
    if (MesajKutusuGoster(u"Seçtiğiniz kayıtlar silinecektir, onaylıyor musunuz ?"_s, u"MAKALE SİL"_s, mrDikkat1,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        MakaleMotoru().Sil(idler);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

void TMakaleler::Bul()
{
    TMakale_Bul::Execute(QString(), QString());
    Hazirla();
}

// ---- Editor ----

TMakaleIcerigi::TMakaleIcerigi(QWidget *parent) : QDialog(parent), ui(new Ui::TMakaleIcerigi)
{
    ui->setupUi(this);
    lblUyari = ui->lblUyari;
    Sayfalar = ui->Sayfalar;
    edBelge = ui->edBelge;
    edBaslik = ui->edBaslik;
    edEtiketler = ui->edEtiketler;
    cmbGrup = ui->cmbGrup;
    lblGunluk = ui->lblGunluk;
    pnlIzinler = ui->pnlIzinler;
    pnlEkler = ui->pnlEkler;
    Ekler = ui->DosyaYonetimi;
    btnTamam = ui->btnTamam;
    cmbGrup->lineEdit()->setMaxLength(30);
    const auto degisti = [this] { btnTamam->setEnabled(!fSaltOkunur); };
    connect(edBelge, &QTextEdit::textChanged, this, degisti);
    connect(edEtiketler, &QLineEdit::textEdited, this, degisti);
    connect(cmbGrup, &QComboBox::editTextChanged, this, degisti);
    connect(Ekler, &TDosyaYonetimi::Degisti, this, degisti);
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui->btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (Sayfalar->widget(i) != pnlIzinler || !pnlIzinler->layout()->isEmpty() || fMakale.ID <= 0)
            return;
        if (auto &kanca = OfisIsleriServisleri().MakaleYetkiPaneliKancasi)
            if (QWidget *panel = kanca(pnlIzinler, fMakale.ID))
                pnlIzinler->layout()->addWidget(panel);
    });
}

TMakaleIcerigi::~TMakaleIcerigi()
{
    delete ui;
}

bool TMakaleIcerigi::Yukle(qint32 id)
{
    std::optional<TMakale> m;
    try {
        m = MakaleMotoru().Oku(id);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return false;
    }
    const QSignalBlocker k1(edBelge), k2(edEtiketler), k3(cmbGrup);
    if (!m) {
        setWindowTitle(u"Tanımsız Makale - Makale"_s);
        fMakale = TMakale();
        edBelge->clear();
        Ekler->Ac(QUuid(), 5000);
        return false;
    }
    fMakale = *m;
    setWindowTitle(m->Baslik + u" - Makale"_s);
    edBaslik->setText(m->Baslik);
    edEtiketler->setText(m->Etiketler);
    cmbGrup->clear();
    try {
        cmbGrup->addItems(MakaleMotoru().Gruplar());
    } catch (const std::exception &) {
        // the list of groups only helps the typing
    }
    cmbGrup->setEditText(m->GrupAdi);
    lblGunluk->setText(u"Oluşturan: %1 %2\nDeğiştiren: %3 %4"_s.arg(
        m->OlusturanKod, m->OlusturmaZaman.toString(u"dd.MM.yyyy HH:mm"_s), m->DegistirenKod,
        m->DegistirmeZaman.toString(u"dd.MM.yyyy HH:mm"_s)));
    fSaltOkunur = false;
    lblUyari->hide();
    edBelge->setReadOnly(false);
    if (m->Rtf.trimmed().isEmpty()) {
        edBelge->setPlainText(m->Metin);
    } else if (!RtfOku(m->Rtf, *edBelge->document())) {
        // saved back it would come out empty: the stored text is shown and the stored RTF is left alone
        fSaltOkunur = true;
        edBelge->setPlainText(m->Metin);
        edBelge->setReadOnly(true);
        lblUyari->setText(u"Makalenin biçimli metni okunamadı. Makale yalnızca düz metin olarak, değiştirilemez "
                          u"biçimde açıldı; kayıtlı metin olduğu gibi korunuyor."_s);
        lblUyari->show();
        MesajKutusuGoster(lblUyari->text(), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    edEtiketler->setReadOnly(fSaltOkunur);
    Ekler->Ac(m->Guid, 5000);
    // an article that cannot be saved takes no new attachments either; its stored ones still open
    Ekler->btnEkle->setEnabled(!fSaltOkunur);
    Ekler->btnSil->setEnabled(!fSaltOkunur);
    Ekler->setAcceptDrops(!fSaltOkunur);
    btnTamam->setEnabled(false);
    return true;
}

bool TMakaleIcerigi::Kaydet()
{
    if (fSaltOkunur || fMakale.ID <= 0)
        return false;
    TMakale m = fMakale;
    m.Rtf = RtfYaz(*edBelge->document());
    m.Metin = edBelge->toPlainText();
    // tags with capitalised first letters
    QStringList etiketler;
    for (const QString &e : edEtiketler->text().split(u' ', Qt::SkipEmptyParts))
        etiketler << e.left(1).toUpper() + e.mid(1);
    m.Etiketler = etiketler.join(u' ');
    m.GrupAdi = cmbGrup->currentText().trimmed();
    // a source file gone since it was added refuses the whole save before the article is written
    if (const QString engel = Ekler->KaydetmeEngeli(); !engel.isEmpty()) {
        MesajKutusuGoster(engel, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        Sayfalar->setCurrentWidget(pnlEkler);
        return false;
    }
    try {
        MakaleMotoru().Kaydet(m);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return false;
    }
    fMakale = m;
    if (!Ekler->Kaydet(m.Guid)) {
        Sayfalar->setCurrentWidget(pnlEkler);
        return false;
    }
    btnTamam->setEnabled(false);
    return true;
}

bool TMakaleIcerigi::Ac(qint32 MakaleID)
{
    TMakaleIcerigi f;
    f.Yukle(MakaleID);
    return ModalGoster(&f) == QDialog::Accepted;
}

// ---- Search ----

TMakale_Bul::TMakale_Bul(QWidget *parent) : QDialog(parent), ui(new Ui::TMakale_Bul)
{
    ui->setupUi(this);
    edAranan = ui->edAranan;
    cmbGrup = ui->cmbGrup;
    grdSonuclar = ui->grdSonuclar;
    cmbGrup->lineEdit()->setMaxLength(100);
    connect(ui->btnAra, &QPushButton::clicked, this, [this] { Ara(); });
    connect(edAranan, &QLineEdit::returnPressed, this, [this] { Ara(); });
    connect(ui->btnSec, &QPushButton::clicked, this, [this] { Sec(); });
    connect(grdSonuclar, &QTableWidget::cellDoubleClicked, this, [this] { Sec(); });
}

TMakale_Bul::~TMakale_Bul()
{
    delete ui;
}

void TMakale_Bul::Ara()
{
    if (edAranan->text().trimmed().isEmpty())
        return;
    QStringList terimler;
    AramaIfadesiniAyir(edAranan->text(), &terimler);
    QList<TMakale> l;
    try {
        l = MakaleMotoru().Ara(terimler, cmbGrup->currentText());
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    grdSonuclar->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        auto *b = new QTableWidgetItem(l[i].Baslik);
        b->setData(Qt::UserRole, l[i].ID);
        grdSonuclar->setItem(i, 0, b);
        grdSonuclar->setItem(i, 1, new QTableWidgetItem(l[i].Etiketler));
    }
    if (!l.isEmpty())
        grdSonuclar->selectRow(0);
    edAranan->setFocus();
}

void TMakale_Bul::Sec()
{
    const QTableWidgetItem *o = grdSonuclar->item(grdSonuclar->currentRow(), 0);
    const qint32 id = o ? o->data(Qt::UserRole).toInt() : 0;
    if (id <= 0)
        return;
    hide();
    TMakaleIcerigi::Ac(id);
    accept();
}

void TMakale_Bul::Execute(const QString &Aranan, const QString &AranacakGrup)
{
    TMakale_Bul f;
    f.edAranan->setText(Aranan);
    try {
        f.cmbGrup->addItems(MakaleMotoru().Gruplar());
    } catch (const std::exception &) {
        // the list of groups only helps the typing
    }
    f.cmbGrup->setEditText(AranacakGrup);
    if (!Aranan.trimmed().isEmpty())
        f.Ara();
    ModalGoster(&f);
}

void MakaleEkranlariniKaydet()
{
    FormSinifiKaydet(TMakaleler::staticMetaObject, [](QWidget *s) { return new TMakaleler(s); });
}
