#include "office/vergi/ekran/VergiTanimlariEkrani.h"
#include "ui_VergiKodlariListesi.h"
#include "ui_VergiTanimlari.h"
#include "ui_YeniVergiKodu.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;
using namespace vergitakip;

namespace {

const QString kTanimsizVergi = QStringLiteral("Tanımsız Vergi");
const QString kSilSorusu = QStringLiteral("Seçtiğiniz kayıt silinecektir emin misiniz ?");

Currency tutarOku(const QString &metin)
{
    return Currency::Ondalikli(MetniReeleCevir(metin));
}

QWidget *anaPencere()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("TMerkez"))
            return w;
    return nullptr;
}

} // namespace

// ---- the code dialog ----

struct TVerYeniVergiKodu_Sanal::Ui : ::Ui::TVerYeniVergiKodu_Sanal
{
};

TVerYeniVergiKodu_Sanal::TVerYeniVergiKodu_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerYeniVergiKodu_Sanal"_s);
    edVergiKodu = ui->edVergiKodu;
    edVergiAdi = ui->edVergiAdi;
    btnTamam = ui->btnTamam;
    btnIptal = ui->btnIptal;
    // the codes name files of the older record interface: no character a file name cannot hold
    connect(edVergiKodu, &QLineEdit::textEdited, this, [this](const QString &m) {
        const int konum = edVergiKodu->cursorPosition();
        QString k = GecersizDosyaKarakterleriniDegistir(TurkceBuyukHarfeCevir(m), u'_');
        k.replace(u'.', u' ');
        edVergiKodu->setText(k);
        edVergiKodu->setCursorPosition(konum);
    });
    connect(btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(btnIptal, &QPushButton::clicked, this, [this] {
        FTag = 0;
        reject();
    });
}

TVerYeniVergiKodu_Sanal::~TVerYeniVergiKodu_Sanal()
{
    delete ui;
}

void TVerYeniVergiKodu_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Hazirla();
}

void TVerYeniVergiKodu_Sanal::Hazirla()
{
    FTag = 0;
    const bool var = !VergiKodu.trimmed().isEmpty();
    setWindowTitle(var ? u"VERGİ KODU"_s : u"YENİ VERGİ KODU"_s);
    edVergiKodu->setText(VergiKodu.trimmed());
    edVergiKodu->setEnabled(!var);
    edVergiAdi->setText(var ? VergiKoduAdiBul(GecerliCalismaBaglami(), VergiKodu).value_or(QString()) : QString());
    (var ? edVergiAdi : edVergiKodu)->setFocus();
}

void TVerYeniVergiKodu_Sanal::Tamam()
{
    try {
        const TKayitSonucu s =
            VergiKoduKaydet(GecerliCalismaBaglami(), VergiKodu, edVergiKodu->text(), edVergiAdi->text());
        if (!s.Tamam()) {
            MesajKutusuGoster(s.Mesaj, s.Baslik,
                              VergiKodu.isEmpty() && !edVergiKodu->text().trimmed().isEmpty() ? mrDikkat1 : mrProblem,
                              Dugmeler({dgTamam}));
            return;
        }
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    FTag = -1;
    accept();
}

TVerYeniVergiKodu_Sanal *YeniVergiKoduFormunuAl()
{
    static QPointer<TVerYeniVergiKodu_Sanal> form;
    if (!form)
        form = new TVerYeniVergiKodu_Sanal(anaPencere());
    return form;
}

// ---- the pick list ----

struct TVerVergiKodlariListesi_Sanal::Ui : ::Ui::TVerVergiKodlariListesi_Sanal
{
};

TVerVergiKodlariListesi_Sanal::TVerVergiKodlariListesi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerVergiKodlariListesi_Sanal"_s);
    grListe = ui->grListe;
    lblAdet = ui->lblAdet;
    btnEkle = ui->btnEkle;
    btnSil = ui->btnSil;
    btnIptal = ui->btnIptal;
    btnTamam = ui->btnTamam;
    fModel = new QStandardItemModel(0, 2, this);
    fModel->setHorizontalHeaderLabels({u"Kodu"_s, u"Adı"_s});
    ListeGridiniHazirla(grListe, fModel, 1);
    connect(btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEkle, &QPushButton::clicked, this, [this] { KodDuzenle(QString()); });
    connect(btnSil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(grListe, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { KodDuzenle(fModel->item(i.row(), 0)->text()); });
}

TVerVergiKodlariListesi_Sanal::~TVerVergiKodlariListesi_Sanal()
{
    delete ui;
}

void TVerVergiKodlariListesi_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FTag = 0;
    Secim = {};
    Liste();
}

void TVerVergiKodlariListesi_Sanal::Liste()
{
    fKodlar = VergiKodlariOku(GecerliCalismaBaglami());
    fModel->setRowCount(0);
    for (const TVergiKodu &k : fKodlar)
        fModel->appendRow({new QStandardItem(k.Kod), new QStandardItem(k.VergiAdi)});
    lblAdet->setText(u"%1 Kayıt"_s.arg(fKodlar.size()));
    if (!fKodlar.isEmpty())
        grListe->selectRow(0);
}

QString TVerVergiKodlariListesi_Sanal::VergiAdi(const QString &Kod) const
{
    const QString kod = Kod.trimmed();
    for (const TVergiKodu &k : fKodlar)
        if (k.Kod == kod)
            return k.VergiAdi;
    return kTanimsizVergi;
}

void TVerVergiKodlariListesi_Sanal::Tamam()
{
    const int r = grListe->currentIndex().row();
    if (r < 0 || r >= fKodlar.size())
        return;
    FTag = -1;
    Secim = fKodlar.at(r);
    accept();
}

void TVerVergiKodlariListesi_Sanal::KodDuzenle(const QString &Kod)
{
    TVerYeniVergiKodu_Sanal *d = YeniVergiKoduFormunuAl();
    d->VergiKodu = Kod;
    ModalGoster(d);
    if (d->FTag == -1)
        Liste();
}

void TVerVergiKodlariListesi_Sanal::Sil()
{
    const int r = grListe->currentIndex().row();
    if (r < 0 || r >= fKodlar.size() || fKodlar.at(r).Kod.isEmpty())
        return;
    if (MesajKutusuGoster(kSilSorusu, u"SİL"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    VergiKoduSil(GecerliCalismaBaglami(), fKodlar.at(r).Kod);
    Liste();
}

TVerVergiKodlariListesi_Sanal *VerVergiKodlariListesiFormunuAl()
{
    static QPointer<TVerVergiKodlariListesi_Sanal> form;
    if (!form)
        form = new TVerVergiKodlariListesi_Sanal(anaPencere());
    return form;
}

// ---- the definitions ----

struct TVerVergiTanimlari::Ui : ::Ui::TVerVergiTanimlari
{
};

TVerVergiTanimlari::TVerVergiTanimlari(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"VerVergiTanimlari"_s, u"VERGİ TANIMLARI"_s);
    grListe = ui->grListe;
    lblAdet = ui->lblAdet;
    edKod = ui->edKod;
    edVergiAdi = ui->edVergiAdi;
    edKisaVergiAdi = ui->edKisaVergiAdi;
    edSabitTutar = ui->edSabitTutar;
    cbOtomatikBaglanti = ui->cbOtomatikBaglanti;
    cbVade = ui->cbVade;
    cbListeDonemi = ui->cbListeDonemi;
    grBagli = ui->grBagli;
    edBagliKod = ui->edBagliKod;
    edBagliAd = ui->edBagliAd;
    edBagliSabitTutar = ui->edBagliSabitTutar;
    btnBagliKodSec = ui->btnBagliKodSec;
    cbBagliBaglanti = ui->cbBagliBaglanti;
    cbOtomatikBaglanti->addItems(AnaBaglantiListesi());
    cbVade->addItems(VadeListesi());
    cbListeDonemi->addItems(ListeDonemiListesi());

    fListe = new QStandardItemModel(0, 2, this);
    fListe->setHorizontalHeaderLabels({u"KODU"_s, u"ADI"_s});
    ListeGridiniHazirla(grListe, fListe, 1);
    fBagli = new QStandardItemModel(0, 1, this);
    fBagli->setHorizontalHeaderLabels({u"Bağlı Vergi"_s});
    ListeGridiniHazirla(grBagli, fBagli, 0);

    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] { Yeni(); };
    is->Kayit->OnGerceklestir = [this] { Kayit(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };

    connect(grListe, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        AktifKayit = fListe->item(i.row(), 0)->text();
        Yukle();
    });
    connect(edKod, &QLineEdit::editingFinished, this, [this] { bagliDuzenleyicileriniAc(); });
    connect(edKod, &QLineEdit::textChanged, this, [this] { bagliDuzenleyicileriniAc(); });
    connect(cbOtomatikBaglanti, &QComboBox::currentIndexChanged, this, [this] {
        if (!fYukleniyor)
            bagliListesiniKur();
    });
    connect(grBagli->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { BagliSatirSec(i.row()); });
    connect(grBagli, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { BagliSatirSec(i.row()); });
    // each change goes into the focused row's slot at once
    connect(edBagliKod, &QLineEdit::textEdited, this, [this] { bagliSatiriniYaz(SeciliBagliSatir()); });
    connect(edBagliSabitTutar, &QLineEdit::textEdited, this, [this] { bagliSatiriniYaz(SeciliBagliSatir()); });
    connect(cbBagliBaglanti, &QComboBox::currentIndexChanged, this, [this] {
        if (!fYukleniyor)
            bagliSatiriniYaz(SeciliBagliSatir());
    });
    connect(edBagliKod, &QLineEdit::editingFinished, this, [this] { BagliKodDogrula(); });
    connect(btnBagliKodSec, &QToolButton::clicked, this, [this] {
        TVerVergiKodlariListesi_Sanal *l = VerVergiKodlariListesiFormunuAl();
        ModalGoster(l);
        if (l->FTag != -1)
            return;
        fYukleniyor = true;
        edBagliKod->setText(l->Secim.Kod);
        edBagliAd->setText(l->Secim.VergiAdi);
        fYukleniyor = false;
        bagliSatiriniYaz(SeciliBagliSatir());
    });
    Yeni();
    Listele();
}

TVerVergiTanimlari::~TVerVergiTanimlari()
{
    delete ui;
}

void TVerVergiTanimlari::Listele()
{
    fListe->setRowCount(0);
    try {
        for (const TVergiTanimi &t : VergiTanimlariOku(GecerliCalismaBaglami()))
            fListe->appendRow({new QStandardItem(t.Kod), new QStandardItem(t.VergiAdi)});
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"VERGİ TANIMLARI"_s, mrHata, Dugmeler({dgTamam}));
    }
    lblAdet->setText(u"%1 Kayıt"_s.arg(fListe->rowCount()));
}

void TVerVergiTanimlari::bagliListesiniKur()
{
    const int eski = cbBagliBaglanti->currentIndex();
    const bool y = fYukleniyor;
    fYukleniyor = true;
    cbBagliBaglanti->clear();
    cbBagliBaglanti->addItems(BagliBaglantiListesi(cbOtomatikBaglanti->currentIndex()));
    cbBagliBaglanti->setCurrentIndex(eski < cbBagliBaglanti->count() ? eski : -1);
    cbBagliBaglanti->setEnabled(BagliBaglantiSecilebilir(cbOtomatikBaglanti->currentIndex()) &&
                                !edKod->text().trimmed().isEmpty());
    fYukleniyor = y;
}

void TVerVergiTanimlari::bagliDuzenleyicileriniAc()
{
    const bool acik = !edKod->text().trimmed().isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(edBagliKod), static_cast<QWidget *>(edBagliSabitTutar),
                       static_cast<QWidget *>(btnBagliKodSec)})
        w->setEnabled(acik);
    edBagliAd->setEnabled(acik);
    cbBagliBaglanti->setEnabled(acik && BagliBaglantiSecilebilir(cbOtomatikBaglanti->currentIndex()));
}

int TVerVergiTanimlari::SeciliBagliSatir() const
{
    const int r = grBagli->currentIndex().row();
    return r < 0 ? 0 : r;
}

void TVerVergiTanimlari::BagliSatirSec(int satir)
{
    if (satir < 0 || satir >= kDuzenlenenBagliVergi)
        return;
    const TBagliVergi &s = Slotlar[size_t(satir)];
    fYukleniyor = true;
    edBagliKod->setText(s.Kod);
    edBagliAd->setText(s.VergiAdi);
    edBagliSabitTutar->setText(ParaMetni(s.SabitTutar, 0, {false, false}));
    cbBagliBaglanti->setCurrentIndex(s.OtomatikBaglanti < cbBagliBaglanti->count() ? s.OtomatikBaglanti : -1);
    fYukleniyor = false;
}

void TVerVergiTanimlari::bagliSatiriniYaz(int satir)
{
    if (fYukleniyor || satir < 0 || satir >= kDuzenlenenBagliVergi)
        return;
    TBagliVergi &s = Slotlar[size_t(satir)];
    s.Kod = edBagliKod->text().left(5);
    s.VergiAdi = edBagliAd->text().left(50);
    s.SabitTutar = tutarOku(edBagliSabitTutar->text());
    s.OtomatikBaglanti = cbBagliBaglanti->currentIndex();
    if (QStandardItem *i = fBagli->item(satir, 0))
        i->setText(s.VergiAdi.trimmed().isEmpty() ? kTanimsizVergi : s.VergiAdi);
}

void TVerVergiTanimlari::BagliKodDogrula()
{
    if (fYukleniyor)
        return;
    const QString kod = edBagliKod->text().trimmed();
    if (kod.isEmpty()) {
        edBagliAd->clear();
        bagliSatiriniYaz(SeciliBagliSatir());
        return;
    }
    const std::optional<QString> ad = VergiKoduAdiBul(GecerliCalismaBaglami(), kod);
    if (ad) {
        edBagliAd->setText(*ad);
        bagliSatiriniYaz(SeciliBagliSatir());
        return;
    }
    edBagliAd->clear();
    bagliSatiriniYaz(SeciliBagliSatir());
    MesajKutusuGoster(u"Yazdığınız vergi kodu bulunamadı."_s, u"GEÇERSİZ KOD"_s, mrDikkat1, Dugmeler({dgTamam}));
    edBagliKod->setFocus();
}

void TVerVergiTanimlari::Yeni()
{
    fYukleniyor = true;
    AktifKayit.clear();
    edKod->clear();
    edKod->setEnabled(true);
    for (QLineEdit *e : {edVergiAdi, edKisaVergiAdi, edSabitTutar, edBagliKod, edBagliAd, edBagliSabitTutar})
        e->clear();
    for (QComboBox *c : {cbOtomatikBaglanti, cbVade, cbListeDonemi})
        c->setCurrentIndex(-1);
    Slotlar = {};
    fBagli->setRowCount(0);
    for (int i = 0; i < kDuzenlenenBagliVergi; ++i)
        fBagli->appendRow(new QStandardItem(kTanimsizVergi));
    grBagli->setCurrentIndex(fBagli->index(0, 0));
    fYukleniyor = false;
    bagliListesiniKur();
    bagliDuzenleyicileriniAc();
    if (isVisible())
        edKod->setFocus();
}

void TVerVergiTanimlari::Yukle()
{
    if (AktifKayit.trimmed().isEmpty())
        return;
    const std::optional<TVergiTanimi> t = VergiTanimiOku(GecerliCalismaBaglami(), AktifKayit);
    if (!t)
        return;
    fYukleniyor = true;
    edKod->setText(t->Kod);
    edKod->setEnabled(false);
    edVergiAdi->setText(t->VergiAdi);
    edKisaVergiAdi->setText(t->KisaVergiAdi);
    edSabitTutar->setText(ParaMetni(t->SabitTutar, 0, {false, false}));
    cbOtomatikBaglanti->setCurrentIndex(t->OtomatikBaglanti);
    cbVade->setCurrentIndex(t->Vade);
    cbListeDonemi->setCurrentIndex(t->ListeDonemi);
    fYukleniyor = false;
    bagliListesiniKur();
    Slotlar = {};
    fBagli->setRowCount(0);
    for (int n = 0; n < kDuzenlenenBagliVergi; ++n) {
        Slotlar[size_t(n)] = t->Bagli[size_t(n)];
        const QString ad = Slotlar[size_t(n)].VergiAdi;
        fBagli->appendRow(new QStandardItem(ad.trimmed().isEmpty() ? kTanimsizVergi : ad));
    }
    grBagli->setCurrentIndex(fBagli->index(0, 0));
    BagliSatirSec(0);
    bagliDuzenleyicileriniAc();
}

void TVerVergiTanimlari::Kayit()
{
    TVergiTanimi t;
    t.Kod = edKod->text().trimmed();
    t.VergiAdi = edVergiAdi->text();
    t.KisaVergiAdi = edKisaVergiAdi->text();
    t.SabitTutar = tutarOku(edSabitTutar->text());
    t.OtomatikBaglanti = cbOtomatikBaglanti->currentIndex();
    t.Vade = cbVade->currentIndex();
    t.ListeDonemi = cbListeDonemi->currentIndex();
    for (int n = 0; n < kDuzenlenenBagliVergi; ++n)
        t.Bagli[size_t(n)] = Slotlar[size_t(n)];
    try {
        const TKayitSonucu s = VergiTanimiKaydet(GecerliCalismaBaglami(), t, AktifKayit.trimmed().isEmpty());
        if (!s.Tamam()) {
            MesajKutusuGoster(s.Mesaj, s.Baslik, mrProblem, Dugmeler({dgTamam}));
            edKod->setFocus();
            return;
        }
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    AktifKayit = VergiKoduAnahtari(t.Kod);
    edKod->setEnabled(false);
    Listele();
}

void TVerVergiTanimlari::Sil()
{
    const QString kod = edKod->text().trimmed();
    if (kod.isEmpty())
        return;
    if (MesajKutusuGoster(kSilSorusu, u"SİL"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    VergiTanimiSil(GecerliCalismaBaglami(), kod);
    Listele();
    Yeni();
}

void VergiTanimlariEkranlariniKaydet()
{
    FormSinifiKaydet(TVerVergiTanimlari::staticMetaObject,
                     [](QWidget *sahip) { return new TVerVergiTanimlari(sahip); });
}
