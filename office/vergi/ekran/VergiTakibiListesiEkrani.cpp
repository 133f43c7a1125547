#include "office/vergi/ekran/VergiTakibiListesiEkrani.h"
#include "ui_VergiTakibiListesi.h"
#include "ui_YeniVergiTakibiListesi.h"

#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <exception>

using namespace Qt::StringLiterals;
using namespace vergitakip;

// ---- the options ----

struct TVerYeniVergiTakibiListesi_Sanal::Ui : ::Ui::TVerYeniVergiTakibiListesi_Sanal
{
};

TVerYeniVergiTakibiListesi_Sanal::TVerYeniVergiTakibiListesi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerYeniVergiTakibiListesi_Sanal"_s);
    siralama = ui->siralama;
    MuhasebeUcreti = ui->MuhasebeUcreti;
    GenelToplam = ui->GenelToplam;
    BineYuvarla = ui->BineYuvarla;
    BeyanHesapla = ui->BeyanHesapla;
    CepTelefonu = ui->CepTelefonu;
    btnTamam = ui->btnTamam;
    btnIptal = ui->btnIptal;
    siralama->addItems({u"Vergi Dairesi'ne Göre Gruplandırılmış"_s, u"Vergi Numarasına Göre Sıralı"_s,
                        u"Firma Koduna Göre Sıralı"_s, u"Firma Adına Göre Sıralı"_s});
    siralama->setCurrentIndex(0);
    MuhasebeUcreti->setChecked(true);
    GenelToplam->setChecked(true);
    BeyanHesapla->setChecked(true);
    // the grand total needs the fee column
    const auto toplam = [this] {
        if (!MuhasebeUcreti->isChecked())
            GenelToplam->setChecked(false);
    };
    connect(MuhasebeUcreti, &QCheckBox::toggled, this, toplam);
    connect(GenelToplam, &QCheckBox::toggled, this, toplam);
    connect(CepTelefonu, &QCheckBox::toggled, this, toplam);
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        FTag = -1;
        if (siralama->currentIndex() < 0)
            siralama->setCurrentIndex(0);
        accept();
    });
    connect(btnIptal, &QPushButton::clicked, this, [this] {
        FTag = 0;
        reject();
    });
}

TVerYeniVergiTakibiListesi_Sanal::~TVerYeniVergiTakibiListesi_Sanal()
{
    delete ui;
}

bool TVerYeniVergiTakibiListesi_Sanal::Execute()
{
    FTag = 0;
    BineYuvarla->setVisible(Firma.Yil < 2005);
    ModalGoster(this);
    return FTag == -1;
}

// ---- the list ----

namespace {

enum { kFirmaKodu, kFirmaAdi, kCepTelefonu, kVergiDairesi, kVergiNo, kAciklama, kSabitSutun };

QStandardItem *hucre(const QString &m)
{
    auto *i = new QStandardItem(m);
    i->setEditable(false);
    return i;
}

} // namespace

struct TVerVergiTakibiListesi::Ui : ::Ui::TVerVergiTakibiListesi
{
};

TVerVergiTakibiListesi::TVerVergiTakibiListesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"VerVergiTakibiListesi"_s, u"VERGİ TAKİBİ LİSTESİ"_s);
    grListe = ui->grListe;
    edBul = ui->edBul;
    lblDurum = ui->lblDurum;
    Secenekler = new TVerYeniVergiTakibiListesi_Sanal(this);
    fModel = new QStandardItemModel(0, kSabitSutun, this);
    fSuzgec = new QSortFilterProxyModel(this);
    fSuzgec->setSourceModel(fModel);
    fSuzgec->setFilterCaseSensitivity(Qt::CaseInsensitive);
    fSuzgec->setFilterKeyColumn(-1);
    ListeGridiniHazirla(grListe, fSuzgec, kFirmaAdi);
    grListe->setSortingEnabled(true);
    connect(edBul, &QLineEdit::textChanged, fSuzgec, &QSortFilterProxyModel::setFilterFixedString);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->setAciklama(u"Vergi Takibi Listesi Hazırlanıyor"_s);
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    // nothing to store: the save is vetoed outside a working month and does nothing inside one
    is->Kayit->OnBasla = [](bool &onay) { onay = Firma.Ay >= 1 && Firma.Ay <= 12; };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Bul->OnGerceklestir = [this] { edBul->setFocus(); };
    const auto temizle = [this] { fModel->setRowCount(0); };
    VelnaForm1->Olaylar()->OnDonemDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
}

TVerVergiTakibiListesi::~TVerVergiTakibiListesi()
{
    delete ui;
}

int TVerVergiTakibiListesi::VergiTakibiSutunu(const QString &Kod) const
{
    return int(fSutunAdlari.indexOf(VergiTakibiSutunAdi(Kod)));
}

void TVerVergiTakibiListesi::Hazirla()
{
    if (Secenekler->Execute())
        Doldur();
}

void TVerVergiTakibiListesi::Doldur()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    const int ay = Firma.Ay;
    lblDurum->clear();
    if (Secenekler->BeyanHesapla->isChecked()) {
        try {
            lblDurum->setText(u"Tahakkuklar hazırlanıyor.."_s);
            BeyannameleriEntegreEt(b, ay, VeriKlasoru());
        } catch (const std::exception &) {
            MesajKutusuGoster(u"Beyannameler Hesaplanırken Hata Oluştu !"_s, u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
        }
    }
    lblDurum->setText(u"Vergi Takibi listesi hazırlanıyor.."_s);
    TVergiTakipListesi l;
    try {
        l = VergiTakibiListesiHazirla(b, ay);
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"VERGİ TAKİBİ LİSTESİ"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    grListe->setSortingEnabled(false);
    fModel->clear();
    QStringList basliklar{u"FİRMA KODU"_s,    u"FİRMA ADI"_s, u"CEP TELEFONU"_s,
                          u"VERGİ DAİRESİ"_s, u"VERGİ NO."_s, u"AÇIKLAMA"_s};
    fSutunAdlari = QStringList{u"grListeFirmaKodu"_s,    u"grListeFirmaAdi"_s, u"grListeCepTelefonu"_s,
                               u"grListeVergiDairesi"_s, u"grListeVergiNo"_s,  u"grListeAciklama"_s};
    for (const TVergiTanimi &t : l.Tanimlar) {
        basliklar << t.VergiAdi;
        fSutunAdlari << VergiTakibiSutunAdi(t.Kod);
    }
    basliklar << u"VERGİ TOPLAMI"_s << u"MUHASEBE ÜCRETİ"_s << u"TOPLAM"_s;
    fSutunAdlari << u"grListeVergiToplami"_s << u"grListeMuhasebeUcreti"_s << u"grListeToplam"_s;
    fModel->setColumnCount(int(basliklar.size()));
    fModel->setHorizontalHeaderLabels(basliklar);
    const int yil = Firma.Yil;
    const bool bin = Secenekler->BineYuvarla->isChecked() && yil < 2005;
    const auto para = [bin, yil](Currency c) {
        if (bin)
            c = Currency::HamDegerden(c.Ham() / 1000);
        QStandardItem *i = hucre(ParaHucresi(c, yil));
        i->setData(QVariant::fromValue(c.Ham()), Qt::UserRole);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return i;
    };
    for (const TVergiTakipSatiri &s : l.Satirlar) {
        QList<QStandardItem *> satir{hucre(s.FirmaKodu),    hucre(s.FirmaAdi), hucre(s.CepTelefonu),
                                     hucre(s.VergiDairesi), hucre(s.VergiNo),  hucre(QString())};
        for (const TVergiTanimi &t : l.Tanimlar)
            satir << para(s.Vergiler.value(t.Kod));
        satir << para(s.VergiToplami) << para(s.MuhasebeUcreti) << para(s.Toplam);
        fModel->appendRow(satir);
    }
    // what the options say: the order, the fee, total and phone columns
    const int toplamSutunu = kSabitSutun + int(l.Tanimlar.size());
    grListe->setColumnHidden(kCepTelefonu, !Secenekler->CepTelefonu->isChecked());
    grListe->setColumnHidden(kVergiDairesi, Secenekler->siralama->currentIndex() != 0);
    grListe->setColumnHidden(kVergiNo, Secenekler->siralama->currentIndex() != 1);
    grListe->setColumnHidden(toplamSutunu + 1, !Secenekler->MuhasebeUcreti->isChecked());
    grListe->setColumnHidden(toplamSutunu + 2, !Secenekler->GenelToplam->isChecked());
    const QList<QString> dolu = l.DoluSutunlar();
    for (int i = 0; i < l.Tanimlar.size(); ++i)
        grListe->setColumnHidden(kSabitSutun + i, !dolu.contains(l.Tanimlar.at(i).Kod));
    grListe->setSortingEnabled(true);
    const int sira[] = {kVergiDairesi, kVergiNo, kFirmaKodu, kFirmaAdi};
    const int s = Secenekler->siralama->currentIndex();
    grListe->sortByColumn(sira[s >= 0 && s < 4 ? s : 0], Qt::AscendingOrder);
    lblDurum->setText(u"%1 firma listelendi."_s.arg(l.Satirlar.size()));
}

void TVerVergiTakibiListesi::Yazdir()
{
    ListeyiYazdir(grListe, u"Vergi Takibi Listesi.fr3"_s, u"VERGİ TAKİBİ LİSTESİ"_s, Firma.Donem1, Firma.Donem2);
}

void VergiTakibiListesiEkraniniKaydet()
{
    FormSinifiKaydet(TVerVergiTakibiListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TVerVergiTakibiListesi(sahip); });
}
