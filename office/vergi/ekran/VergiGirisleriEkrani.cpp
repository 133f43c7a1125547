#include "office/vergi/ekran/VergiGirisleriEkrani.h"
#include "office/vergi/ekran/YeniVergiEkrani.h"
#include "ui_TahakkukDetaylari.h"
#include "ui_VergiEntegreAyari.h"
#include "ui_VergiGirisleri.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;
using namespace vergitakip;

namespace {

QWidget *anaPencere()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("TMerkez"))
            return w;
    return nullptr;
}

QStandardItem *metin(const QString &m)
{
    auto *i = new QStandardItem(m);
    i->setEditable(false);
    return i;
}

QStandardItem *tutar(Currency c)
{
    auto *i = metin(ParaHucresi(c, 2005));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QStandardItem *isaret(bool b)
{
    auto *i = metin(QString());
    i->setCheckable(true);
    i->setCheckState(b ? Qt::Checked : Qt::Unchecked);
    i->setFlags(i->flags() & ~Qt::ItemIsUserCheckable);
    return i;
}

} // namespace

// ---- the details ----

struct TVerTahakkukDetaylari_Sanal::Ui : ::Ui::TVerTahakkukDetaylari_Sanal
{
};

TVerTahakkukDetaylari_Sanal::TVerTahakkukDetaylari_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerTahakkukDetaylari_Sanal"_s);
    edDonemi = ui->edDonemi;
    edVergiAdi = ui->edVergiAdi;
    grDetay = ui->grDetay;
    lblToplam = ui->lblToplam;
    btnTamam = ui->btnTamam;
    btnIptal = ui->btnIptal;
    fModel = new QStandardItemModel(0, 7, this);
    fModel->setHorizontalHeaderLabels(
        {u"KOD"_s, u"VERGİ ADI"_s, u"TAHAKKUK"_s, u"GEÇİKME ZAMMI"_s, u"ÖDEME TARİHİ"_s, u"ÖDENEN"_s, u"BAKİYE"_s});
    ListeGridiniHazirla(grDetay, fModel, 1);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TVerTahakkukDetaylari_Sanal::~TVerTahakkukDetaylari_Sanal()
{
    delete ui;
}

void TVerTahakkukDetaylari_Sanal::Yukle(const QString &VergiAdi, Currency EntegreNo)
{
    TBeklemeMesaji bekle{QString()};
    fModel->setRowCount(0);
    edVergiAdi->setText(VergiAdi);
    edDonemi->clear();
    QDate donem;
    Currency t, g, o, b;
    for (const TTahakkukDetayi &d : TahakkukDetaylari(GecerliCalismaBaglami(), EntegreNo, VergiAdi, &donem)) {
        fModel->appendRow({metin(d.Kod), metin(d.VergiAdi), tutar(d.Satir.Tahakkuk), tutar(d.Satir.GecikmeZammi),
                           metin(TarihiKisaMetneCevir(d.Satir.OdemeTarihi)), tutar(d.Satir.Odenen),
                           tutar(d.Satir.Bakiye)});
        t += d.Satir.Tahakkuk;
        g += d.Satir.GecikmeZammi;
        o += d.Satir.Odenen;
        b += d.Satir.Bakiye;
    }
    if (donem.isValid())
        edDonemi->setText(TarihiKisaMetneCevir(donem));
    lblToplam->setText(u"Toplam : %1 / %2 / %3 / %4"_s.arg(ParaMetni(t, 2005), ParaMetni(g, 2005), ParaMetni(o, 2005),
                                                           ParaMetni(b, 2005)));
}

bool TVerTahakkukDetaylari_Sanal::Execute(const QString &VergiAdi, Currency EntegreNo)
{
    Yukle(VergiAdi, EntegreNo);
    return ModalGoster(this) == QDialog::Accepted;
}

TVerTahakkukDetaylari_Sanal *TahakkukDetaylariFormunuAl()
{
    static QPointer<TVerTahakkukDetaylari_Sanal> form;
    if (!form)
        form = new TVerTahakkukDetaylari_Sanal(anaPencere());
    return form;
}

// ---- the posting settings ----

struct TVerVergiEntegreAyari_Sanal::Ui : ::Ui::TVerVergiEntegreAyari_Sanal
{
};

TVerVergiEntegreAyari_Sanal::TVerVergiEntegreAyari_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerVergiEntegreAyari_Sanal"_s);
    grListe = ui->grListe;
    Hesaplar = {ui->edEntegre1, ui->edEntegre2,       ui->edEntegre3, ui->edEntegre4,    ui->edEntegre5,
                ui->edEntegre6, ui->edEntegre7,       ui->edEntegre8, ui->edOdemeHesabi, ui->edGecikmeZammi,
                ui->edKKEGider, ui->edKKEGiderAlacak, ui->edVDAlacak};
    EntegreEtiketleri = {ui->lblEntegre1, ui->lblEntegre2, ui->lblEntegre3, ui->lblEntegre4,
                         ui->lblEntegre5, ui->lblEntegre6, ui->lblEntegre7, ui->lblEntegre8};
    btnTamam = ui->btnTamam;
    btnTumFirmalar = ui->btnTumFirmalar;
    btnIptal = ui->btnIptal;
    fModel = new QStandardItemModel(0, 2, this);
    fModel->setHorizontalHeaderLabels({u"VERGİ KODU"_s, u"VERGİ ADI"_s});
    ListeGridiniHazirla(grListe, fModel, 1);
    connect(grListe->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { SatirSec(i.row()); });
    for (size_t p = 0; p < Hesaplar.size(); ++p)
        connect(Hesaplar[p], &QLineEdit::textChanged, this, [this, p](const QString &m) {
            if (!fYukleniyor && fSatir >= 0 && fSatir < fKodlar.size())
                fKodlar[fSatir].EntegreKodu[p] = m.trimmed();
        });
    connect(btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(btnTumFirmalar, &QPushButton::clicked, this, [this] { TumFirmalaraUygula(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TVerVergiEntegreAyari_Sanal::~TVerVergiEntegreAyari_Sanal()
{
    delete ui;
}

void TVerVergiEntegreAyari_Sanal::Yukle()
{
    fYukleniyor = true;
    for (QLineEdit *e : Hesaplar)
        e->clear();
    fSatir = -1;
    fModel->setRowCount(0);
    fTanimlar = VergiTanimlariOku(GecerliCalismaBaglami());
    fKodlar.clear();
    for (const TVergiTanimi &t : fTanimlar) {
        fModel->appendRow({metin(t.Kod), metin(t.VergiAdi)});
        TVergiEntegreKodlari k;
        VergiEntegreKodlariniOku(t.Kod, Firma.Yil, Firma.GercekKod, k);
        fKodlar.append(k);
    }
    fYukleniyor = false;
    if (!fTanimlar.isEmpty())
        grListe->setCurrentIndex(fModel->index(0, 0));
}

void TVerVergiEntegreAyari_Sanal::SatirSec(int satir)
{
    if (satir < 0 || satir >= fTanimlar.size())
        return;
    fYukleniyor = true;
    fSatir = satir;
    const TVergiTanimi &t = fTanimlar.at(satir);
    for (int n = 0; n < 8; ++n) {
        const QString ad = n == 0 ? t.VergiAdi : t.Bagli[size_t(n - 1)].VergiAdi;
        EntegreEtiketleri[size_t(n)]->setText(ad);
        EntegreEtiketleri[size_t(n)]->setVisible(!ad.isEmpty());
        Hesaplar[size_t(n)]->setVisible(!ad.isEmpty());
    }
    for (size_t p = 0; p < Hesaplar.size(); ++p)
        Hesaplar[p]->setText(fKodlar.at(satir).EntegreKodu[p]);
    fYukleniyor = false;
}

QMap<QString, TVergiEntegreKodlari> TVerVergiEntegreAyari_Sanal::kodlar() const
{
    QMap<QString, TVergiEntegreKodlari> m;
    for (int i = 0; i < fTanimlar.size(); ++i)
        m.insert(fTanimlar.at(i).Kod, fKodlar.at(i));
    return m;
}

void TVerVergiEntegreAyari_Sanal::Tamam()
{
    try {
        const QMap<QString, TVergiEntegreKodlari> m = kodlar();
        for (auto i = m.cbegin(); i != m.cend(); ++i)
            VergiEntegreKodlariniKaydet(i.key(), i.value(), Firma.Yil, Firma.GercekKod);
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    accept();
}

void TVerVergiEntegreAyari_Sanal::TumFirmalaraUygula()
{
    try {
        TBeklemeMesaji bekle(u"Vergi entegre kodları firmalara yazılıyor"_s);
        VergiEntegreKodlariniTumFirmalaraYaz(GecerliCalismaBaglami(), kodlar());
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    accept();
}

bool TVerVergiEntegreAyari_Sanal::Execute()
{
    Yukle();
    return ModalGoster(this) == QDialog::Accepted;
}

TVerVergiEntegreAyari_Sanal *VergiEntegreAyariFormunuAl()
{
    static QPointer<TVerVergiEntegreAyari_Sanal> form;
    if (!form)
        form = new TVerVergiEntegreAyari_Sanal(anaPencere());
    return form;
}

// ---- the payment list ----

struct TVerVergiGirisleri::Ui : ::Ui::TVerVergiGirisleri
{
};

TVerVergiGirisleri::TVerVergiGirisleri(QWidget *parent) : TPelorinForm(parent), ui(new Ui)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"VerVergiGirisleri"_s, u"VERGİ GİRİŞLERİ"_s);
    aVergiTuru = ui->aVergiTuru;
    chOncekiYillar = ui->chOncekiYillar;
    grListe = ui->grListe;
    lblToplam = ui->lblToplam;
    fModel = new QStandardItemModel(0, 15, this);
    fModel->setHorizontalHeaderLabels({u"DÖNEM"_s, u"VERGİ KODU"_s, u"VERGİ ADI"_s, u"TAHAKKUK TUTARI"_s,
                                       u"ÖDEME TARİHİ"_s, u"GEÇİKME ZAMMI"_s, u"ÖDENEN"_s, u"BAKİYE"_s, u"TEL"_s,
                                       u"SMS"_s, u"Faks"_s, u"Elden"_s, u"M.A Ödendi"_s, u"Tahsil Edildi"_s,
                                       u"ENTEGRE KODU"_s});
    ListeGridiniHazirla(grListe, fModel, 2);
    grListe->setColumnHidden(14, true);
    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] { Yeni(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    is->Detaylar->OnGerceklestir = [this] { Detaylar(); };
    is->EntegreAyarlari->OnGerceklestir = [this] { EntegreAyarlari(); };
    connect(aVergiTuru, &QComboBox::currentIndexChanged, this, [this] { Listele(); });
    connect(chOncekiYillar, &QCheckBox::toggled, this, [this] { Listele(); });
    connect(grListe, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { Ac(i.row()); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        VergiListele();
        Listele();
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Listele(); };
    VergiListele();
    Listele();
}

TVerVergiGirisleri::~TVerVergiGirisleri()
{
    delete ui;
}

void TVerVergiGirisleri::VergiListele()
{
    const QSignalBlocker b(aVergiTuru);
    aVergiTuru->clear();
    fKodlar.clear();
    try {
        for (const TVergiTanimi &t : VergiTanimlariOku(GecerliCalismaBaglami())) {
            aVergiTuru->addItem(t.Kod + u" - "_s + t.VergiAdi);
            fKodlar << t.Kod;
        }
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"VERGİ GİRİŞLERİ"_s, mrHata, Dugmeler({dgTamam}));
    }
    aVergiTuru->addItem(u"[Tüm Vergiler]"_s);
    fKodlar << QString();
    aVergiTuru->setCurrentIndex(aVergiTuru->count() - 1);
}

QString TVerVergiGirisleri::SeciliKod() const
{
    const int i = aVergiTuru->currentIndex();
    return i >= 0 && i < fKodlar.size() ? fKodlar.at(i) : QString();
}

void TVerVergiGirisleri::Listele()
{
    fModel->setRowCount(0);
    fSatirlar.clear();
    lblToplam->clear();
    if (aVergiTuru->currentIndex() < 0 || Firma.GercekKod.trimmed().isEmpty())
        return;
    try {
        fSatirlar = VergiOdemeListesi(GecerliCalismaBaglami(), SeciliKod(), chOncekiYillar->isChecked());
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"VERGİ GİRİŞLERİ"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    Currency t, g, o, b;
    for (const TVergiOdemeSatiri &s : fSatirlar) {
        QList<QStandardItem *> satir{
            metin(TarihiKisaMetneCevir(s.Donem)),       metin(s.VergiKodu),    metin(s.VergiAdi), tutar(s.Tahakkuk),
            metin(TarihiKisaMetneCevir(s.OdemeTarihi)), tutar(s.GecikmeZammi), tutar(s.Odenen),   tutar(s.Bakiye)};
        for (int bit = 0; bit < 6; ++bit)
            satir << isaret(s.Durum & (1 << bit));
        satir << metin(s.EntegreKodu.OndalikMetni(0));
        fModel->appendRow(satir);
        t += s.Tahakkuk;
        g += s.GecikmeZammi;
        o += s.Odenen;
        b += s.Bakiye;
    }
    lblToplam->setText(u"Toplam : %1 / %2 / %3 / %4"_s.arg(ParaMetni(t, 2005), ParaMetni(g, 2005), ParaMetni(o, 2005),
                                                           ParaMetni(b, 2005)));
}

void TVerVergiGirisleri::Yeni()
{
    const QString kod = SeciliKod();
    if (kod.isEmpty())
        return;
    TVerYeniVergi_Sanal *d = YeniVergiFormunuAl();
    d->VergiKodu = kod;
    d->EntegreKodu = Currency::Tamsayi(-1);
    d->Yil = Firma.Yil;
    if (d->Execute())
        Listele();
}

void TVerVergiGirisleri::Ac(int satir)
{
    if (satir < 0 || satir >= fSatirlar.size() || aVergiTuru->currentIndex() < 0)
        return;
    const TVergiOdemeSatiri &s = fSatirlar.at(satir);
    TVerYeniVergi_Sanal *d = YeniVergiFormunuAl();
    d->VergiKodu = s.VergiKodu;
    d->EntegreKodu = s.EntegreKodu;
    d->Yil = s.Donem.isValid() ? s.Donem.year() : -1;
    if (d->Execute())
        Listele();
}

void TVerVergiGirisleri::Sil()
{
    const int r = grListe->currentIndex().row();
    if (r < 0 || r >= fSatirlar.size())
        return;
    if (MesajKutusuGoster(u"Seçtiğiniz kayıt silinecektir emin misiniz ?"_s, u"SİL"_s, mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    QString hata;
    try {
        if (!VergiKaydiSil(GecerliCalismaBaglami(), fSatirlar.at(r).EntegreKodu, &hata))
            MesajKutusuGoster(hata, u"SİL"_s, mrDikkat1, Dugmeler({dgTamam}));
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"SİL"_s, mrHata, Dugmeler({dgTamam}));
    }
    Listele();
}

void TVerVergiGirisleri::Detaylar()
{
    const int r = grListe->currentIndex().row();
    if (r < 0 || r >= fSatirlar.size())
        return;
    TahakkukDetaylariFormunuAl()->Execute(fSatirlar.at(r).VergiAdi, fSatirlar.at(r).EntegreKodu);
}

void TVerVergiGirisleri::EntegreAyarlari()
{
    if (!Firma.Moduller.Muhasebe) {
        MesajKutusuGoster(u"Vergi Takibi Entegre Ayarları sadece muhasebe firmalarında çalışmaktadır."_s, u"DİKKAT"_s,
                          mrDikkat2, Dugmeler({dgTamam}));
        return;
    }
    VergiEntegreAyariFormunuAl()->Execute();
}

void TVerVergiGirisleri::Yazdir()
{
    ListeyiYazdir(grListe, u"Vergi Takibi Ödeme Listesi.fr3"_s, u"VERGİ TAKİBİ ÖDEME LİSTESİ"_s, QDate(Firma.Yil, 1, 1),
                  QDate(Firma.Yil, 12, 31));
}

void VergiGirisleriEkraniniKaydet()
{
    FormSinifiKaydet(TVerVergiGirisleri::staticMetaObject,
                     [](QWidget *sahip) { return new TVerVergiGirisleri(sahip); });
}
