#include "office/isler/ekran/AdresDefteriEkranlari.h"
#include "office/isler/ekran/EkranYardimcilari.h"

#include "common/Cevirmeler_Adres.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ui_AdresDefteriKayitAktarimSihirbazi_Sanal.h"
#include "ui_AnaSayfa_AdresDefteriFrm.h"
#include "ui_KisiBilgisi_Sanal.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

TAdresDefteri motor()
{
    return TAdresDefteri(GecerliCalismaBaglami());
}

QString kartvizit(const TAdresKarti &k)
{
    QStringList l{k.FirmaAdi, k.Mahalle};
    l << (k.VergiDairesi.trimmed().isEmpty() ? QString() : k.VergiDairesi + u" VD."_s);
    for (const auto &t : k.Telefonlar)
        if (!t.No.isEmpty() || !t.Tur.isEmpty())
            l << (t.Tur.isEmpty() ? QString() : t.Tur + u':') + TelefonNoDuzenle(t.No);
    return l.join(u'\n');
}

} // namespace

TAnaSayfa_AdresDefteriFrm::TAnaSayfa_AdresDefteriFrm(QWidget *parent)
    : TPelorinForm(parent), ui(new Ui::TAnaSayfa_AdresDefteriFrm)
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"ADRES DEFTERİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Adres Defteri"_s);
    Sayfalar = ui->Sayfalar;
    Gorunumler = ui->Gorunumler;
    grdListe = ui->grdListe;
    lstKartlar = ui->lstKartlar;
    edSuzgec = ui->edSuzgec;
    grdListe->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(ui->btnEkle, &QPushButton::clicked, this, &TAnaSayfa_AdresDefteriFrm::Ekle);
    connect(ui->btnDuzenle, &QPushButton::clicked, this, &TAnaSayfa_AdresDefteriFrm::Duzenle);
    connect(ui->btnSil, &QPushButton::clicked, this, &TAnaSayfa_AdresDefteriFrm::Sil);
    connect(ui->btnYazdir, &QPushButton::clicked, this, &TAnaSayfa_AdresDefteriFrm::Yazdir);
    connect(ui->btnKayitAktar, &QPushButton::clicked, this, &TAnaSayfa_AdresDefteriFrm::KayitAktar);
    connect(ui->btnListe, &QPushButton::clicked, this, [this] { Gorunumler->setCurrentIndex(0); });
    connect(ui->btnKart, &QPushButton::clicked, this, [this] { Gorunumler->setCurrentIndex(1); });
    connect(edSuzgec, &QLineEdit::textChanged, this, [this] { doldur(); });
    connect(grdListe, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    connect(lstKartlar, &QListWidget::itemDoubleClicked, this, [this] { Duzenle(); });
    connect(grdListe, &QTableWidget::currentCellChanged, this, [this](int satir) {
        const QSignalBlocker k(lstKartlar);
        lstKartlar->setCurrentRow(satir);
    });
    connect(lstKartlar, &QListWidget::currentRowChanged, this, [this](int satir) {
        const QSignalBlocker k(grdListe);
        grdListe->selectRow(satir);
    });

    cmbYon = ui->cmbYon;
    edEn = ui->edEn;
    edBoy = ui->edBoy;
    edUst = ui->edUst;
    edSol = ui->edSol;
    edAlt = ui->edAlt;
    edSag = ui->edSag;
    edGenislik = ui->edGenislik;
    edYukseklik = ui->edYukseklik;
    edYatayBosluk = ui->edYatayBosluk;
    edDikeyBosluk = ui->edDikeyBosluk;
    cmbYaziTipi = ui->cmbYaziTipi;
    spnYaziBoyu = ui->spnYaziBoyu;
    edOnEk = ui->edOnEk;
    const TEtiketAyarlari v;
    edEn->setValue(v.En);
    edBoy->setValue(v.Boy);
    edUst->setValue(v.Ust);
    edSol->setValue(v.Sol);
    edAlt->setValue(v.Alt);
    edSag->setValue(v.Sag);
    edGenislik->setValue(v.Genislik);
    edYukseklik->setValue(v.Yukseklik);
    edYatayBosluk->setValue(v.YatayBosluk);
    edDikeyBosluk->setValue(v.DikeyBosluk);
    cmbYaziTipi->setCurrentFont(QFont(v.YaziTipi));
    spnYaziBoyu->setValue(v.YaziBoyu);
    connect(cmbYon, &QComboBox::currentIndexChanged, this, [this] {
        const double en = edEn->value();
        edEn->setValue(edBoy->value());
        edBoy->setValue(en);
    });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->OnShow = [this] { Hazirla(); };
    Hazirla();
}

TAnaSayfa_AdresDefteriFrm::~TAnaSayfa_AdresDefteriFrm()
{
    delete ui;
}

TEtiketAyarlari TAnaSayfa_AdresDefteriFrm::EtiketAyarlari() const
{
    TEtiketAyarlari a;
    a.En = edEn->value();
    a.Boy = edBoy->value();
    a.Ust = edUst->value();
    a.Sol = edSol->value();
    a.Alt = edAlt->value();
    a.Sag = edSag->value();
    a.Genislik = edGenislik->value();
    a.Yukseklik = edYukseklik->value();
    a.YatayBosluk = edYatayBosluk->value();
    a.DikeyBosluk = edDikeyBosluk->value();
    a.YaziTipi = cmbYaziTipi->currentFont().family();
    a.YaziBoyu = spnYaziBoyu->value();
    a.OnEk = edOnEk->text();
    return a;
}

void TAnaSayfa_AdresDefteriFrm::Hazirla()
{
    try {
        fKartlar = motor().Kartlar();
    } catch (const std::exception &e) {
        fKartlar.clear();
        IslerHatasiniGoster(e);
    }
    doldur();
}

void TAnaSayfa_AdresDefteriFrm::doldur()
{
    const QString suzgec = edSuzgec->text().trimmed();
    grdListe->setRowCount(0);
    lstKartlar->clear();
    for (int i = 0; i < fKartlar.size(); ++i) {
        const TAdresKarti &k = fKartlar[i];
        const QStringList m = {k.FirmaAdi,
                               k.VergiTCNo,
                               k.CaddeSokak,
                               TelefonNoDuzenle(k.Telefonlar[0].No),
                               TelefonNoDuzenle(k.Telefonlar[1].No),
                               TelefonNoDuzenle(k.Telefonlar[2].No),
                               TelefonNoDuzenle(k.Telefonlar[3].No)};
        if (!suzgec.isEmpty() && !m.join(u' ').contains(suzgec, Qt::CaseInsensitive))
            continue;
        const int satir = grdListe->rowCount();
        grdListe->insertRow(satir);
        for (int s = 0; s < m.size(); ++s) {
            auto *o = new QTableWidgetItem(m[s]);
            o->setData(Qt::UserRole, i);
            grdListe->setItem(satir, s, o);
        }
        auto *kartOgesi = new QListWidgetItem(kartvizit(k), lstKartlar);
        kartOgesi->setData(Qt::UserRole, i);
    }
    if (grdListe->rowCount() > 0)
        grdListe->selectRow(0);
}

int TAnaSayfa_AdresDefteriFrm::SeciliSatir() const
{
    const QTableWidgetItem *o = grdListe->item(grdListe->currentRow(), 0);
    return o ? o->data(Qt::UserRole).toInt() : -1;
}

void TAnaSayfa_AdresDefteriFrm::Ekle()
{
    TKisiBilgisi_Sanal f(this);
    f.setWindowTitle(u"KİŞİ EKLE"_s);
    f.Yukle(TAdresKarti());
    if (ModalGoster(&f) != QDialog::Accepted)
        return;
    try {
        TAdresKarti k = f.Al();
        motor().Kaydet(k);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

void TAnaSayfa_AdresDefteriFrm::Duzenle()
{
    const int i = SeciliSatir();
    if (i < 0)
        return;
    TKisiBilgisi_Sanal f(this);
    f.setWindowTitle(u"KİŞİ BİLGİLERİNİ DÜZENLE"_s);
    f.Yukle(fKartlar[i]);
    if (ModalGoster(&f) != QDialog::Accepted)
        return;
    try {
        TAdresKarti k = f.Al();
        motor().Kaydet(k);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

void TAnaSayfa_AdresDefteriFrm::Sil()
{
    const int i = SeciliSatir();
    if (i < 0)
        return;
    if (MesajKutusuGoster(u"Seçtiğiniz kişi silinecektir, emin misiniz ?"_s, u"KİŞİ SİL"_s, mrSoru,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        motor().Sil(fKartlar[i].ID);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

void TAnaSayfa_AdresDefteriFrm::Yazdir()
{
    const QList<TAdresBaskiSatiri> satirlar = TAdresDefteri::BaskiSatirlari(fKartlar, edOnEk->text());
    Rapor::TBaskiOnIzleme *o = Rapor::BaskiOnIzleme();
    if (!o)
        return;
    const bool etiket = Sayfalar->currentIndex() == 1;
    Rapor::TfrxcxReport *r = o->KendiSayfalariIcinHazirla(etiket ? u"Adres Etiketleri"_s : u"Adres Defteri"_s);
    r->Hazir() = etiket ? EtiketRaporu(satirlar, EtiketAyarlari()) : AdresListesiRaporu(satirlar);
    o->HazirSayfalariGoster();
}

void TAnaSayfa_AdresDefteriFrm::KayitAktar()
{
    TAdresDefteriKayitAktarimSihirbazi_Sanal f(this);
    if (ModalGoster(&f) == QDialog::Accepted)
        Hazirla();
}

// ---- Person dialog ----

TKisiBilgisi_Sanal::TKisiBilgisi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui::TKisiBilgisi_Sanal)
{
    ui->setupUi(this);
    edAd = ui->edAd;
    edVergiDairesi = ui->edVergiDairesi;
    edVergiNo = ui->edVergiNo;
    QComboBox *const turler[8] = {ui->cmbTur1, ui->cmbTur2, ui->cmbTur3, ui->cmbTur4,
                                  ui->cmbTur5, ui->cmbTur6, ui->cmbTur7, ui->cmbTur8};
    QLineEdit *const telefonlar[8] = {ui->edTelefon1, ui->edTelefon2, ui->edTelefon3, ui->edTelefon4,
                                      ui->edTelefon5, ui->edTelefon6, ui->edTelefon7, ui->edTelefon8};
    for (int i = 0; i < 8; ++i) {
        cmbTur[i] = turler[i];
        edTelefon[i] = telefonlar[i];
    }
    edMahalle = ui->edMahalle;
    edCadde = ui->edCadde;
    edKapi = ui->edKapi;
    edDaire = ui->edDaire;
    edIlce = ui->edIlce;
    edIl = ui->edIl;
    edPosta = ui->edPosta;
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TKisiBilgisi_Sanal::~TKisiBilgisi_Sanal()
{
    delete ui;
}

void TKisiBilgisi_Sanal::Yukle(const TAdresKarti &k)
{
    fKart = k;
    edAd->setText(k.FirmaAdi);
    edVergiDairesi->setText(k.VergiDairesi);
    edVergiNo->setText(k.VergiTCNo);
    for (int i = 0; i < 8; ++i) {
        cmbTur[i]->setCurrentIndex(std::max(0, cmbTur[i]->findText(k.Telefonlar[i].Tur)));
        edTelefon[i]->setText(k.Telefonlar[i].No);
    }
    edMahalle->setText(k.Mahalle);
    edCadde->setText(k.CaddeSokak);
    edKapi->setText(k.KapiNo);
    edDaire->setText(k.DaireNo);
    edIlce->setText(k.Ilce);
    edIl->setText(k.Il);
    edPosta->setText(k.PostaKodu);
}

TAdresKarti TKisiBilgisi_Sanal::Al() const
{
    TAdresKarti k = fKart;
    k.FirmaAdi = edAd->text().trimmed();
    k.VergiDairesi = edVergiDairesi->text().trimmed();
    k.VergiTCNo = edVergiNo->text().trimmed();
    for (int i = 0; i < 8; ++i) {
        k.Telefonlar[i].Tur = cmbTur[i]->currentText();
        // the mask's literals are not stored; a number of blanks only is empty
        k.Telefonlar[i].No = TelefonNumarasi(edTelefon[i]->text());
    }
    k.Mahalle = edMahalle->text().trimmed();
    k.CaddeSokak = edCadde->text().trimmed();
    k.KapiNo = edKapi->text().trimmed();
    k.DaireNo = edDaire->text().trimmed();
    k.Ilce = edIlce->text().trimmed();
    k.Il = edIl->text().trimmed();
    k.PostaKodu = edPosta->text().trimmed();
    return k;
}

// ---- Import ----

TAdresDefteriKayitAktarimSihirbazi_Sanal::TAdresDefteriKayitAktarimSihirbazi_Sanal(QWidget *parent)
    : QDialog(parent), ui(new Ui::TAdresDefteriKayitAktarimSihirbazi_Sanal)
{
    ui->setupUi(this);
    connect(ui->btnBaslat, &QPushButton::clicked, this, [this] {
        if (Baslat() >= 0)
            accept();
    });
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TAdresDefteriKayitAktarimSihirbazi_Sanal::~TAdresDefteriKayitAktarimSihirbazi_Sanal()
{
    delete ui;
}

int TAdresDefteriKayitAktarimSihirbazi_Sanal::Baslat()
{
    try {
        return motor().FirmalariAktar(Firma.Yil);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return -1;
    }
}

void AdresDefteriEkranlariniKaydet()
{
    FormSinifiKaydet(TAnaSayfa_AdresDefteriFrm::staticMetaObject,
                     [](QWidget *s) { return new TAnaSayfa_AdresDefteriFrm(s); });
}
