#include "office/ucret/ekran/MusteriCariEkranlari.h"

#include "common/Cevirmeler_Harf.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "records/kodlar/TicariKodlar.h"
#include "ui_MusBakiyeListesi.h"
#include "ui_MusCariHesapIslemleri.h"
#include "ui_MusHareketGirisi.h"
#include "ui_MusTopluUcretlendirme.h"
#include "ui_MusUcretTanimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>

using namespace OfisEkran;
using namespace Qt::StringLiterals;

namespace {

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

QDate tarihAl(const TvxDateEdit *e)
{
    return e->EditValue().isNull() ? QDate() : e->Date();
}

void tarihKoy(TvxDateEdit *e, const QDate &d)
{
    if (d.isValid())
        e->setDate(d);
    else
        e->setEditValue(QVariant());
}

void gridKur(QTableWidget *g, const QStringList &basliklar)
{
    g->setColumnCount(int(basliklar.size()));
    g->setHorizontalHeaderLabels(basliklar);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
}

QString tutar(const Currency &c)
{
    return TutarMetni(c);
}

void kodluDoldur(QComboBox *kutu, const TKodluListe &l)
{
    kutu->clear();
    for (qsizetype i = 0; i < l.Count(); ++i)
        kutu->addItem(l.Metin(i), l.Kod(i));
}

int seciliKodu(const QComboBox *kutu)
{
    return kutu->currentIndex() < 0 ? -1 : kutu->currentData().toInt();
}

void paraListesiniDoldur(QComboBox *kutu, bool tumu)
{
    kutu->clear();
    if (tumu)
        kutu->addItem(u"Tüm Para Birimleri"_s);
    kutu->addItem(YerelParaBirimiAdi(Firma.Yil));
    for (int i = 1; i < DovizCinsiAdlari().size(); ++i)
        kutu->addItem(DovizCinsiAdlari().at(i));
}

} // namespace

namespace MusteriCariEkran {

void CariDonemleriniDoldur(QComboBox *kutu)
{
    kutu->clear();
    kutu->addItems({u"Yıllık"_s, u"Tarih Aralığı"_s, u"--"_s});
    for (int ay = 1; ay <= 12; ++ay)
        kutu->addItem(AyAdi(ay));
}

void IslemTurleriniDoldur(QComboBox *kutu, bool tumu)
{
    TKodluListe l;
    MusteriIslemTurleriniDoldur(l, tumu);
    kodluDoldur(kutu, l);
}

void HesapTurleriniDoldur(QComboBox *kutu, bool tumu)
{
    TKodluListe l;
    MusteriHesapTurleriniDoldur(l, tumu);
    kodluDoldur(kutu, l);
}

} // namespace MusteriCariEkran

using namespace MusteriCariEkran;

// ---- CARİ HESAP İŞLEMLERİ ----

TMusCariHesapIslemleri::TMusCariHesapIslemleri(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"MusCariHesapIslemleri"_s, u"CARİ HESAP İŞLEMLERİ"_s);
    Ui::TMusCariHesapIslemleri ui;
    ui.setupUi(this);
    Aylar = ui.Aylar;
    Tarih1 = ui.Tarih1;
    Tarih2 = ui.Tarih2;
    aIslemTuru = ui.aIslemTuru;
    aHesapTuru = ui.aHesapTuru;
    aParaBirimi = ui.aParaBirimi;
    tvListe = ui.tvListe;
    lbToplam = ui.lbToplam;
    gridKur(tvListe, {u"Tarih"_s, u"İşlem Türü"_s, u"Belge No."_s, u"Açıklama"_s, u"Vade"_s, u"Borç"_s, u"Alacak"_s,
                      u"Bakiye"_s, u"Para Birimi"_s, u"Tahsil Edildi"_s});
    tvListe->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    CariDonemleriniDoldur(Aylar);
    IslemTurleriniDoldur(aIslemTuru, true);
    HesapTurleriniDoldur(aHesapTuru, true);
    connect(Aylar, &QComboBox::activated, this, [this](int i) { DonemSecildi(i); });
    connect(tvListe, &QTableWidget::cellDoubleClicked, this, [this](int r) { HareketAc(r); });
    // "Bakiye" is not sortable: its cells are the running balance of the order shown.
    connect(tvListe->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s == sBakiye)
            return;
        fSiralamaYonu = s == fSiralamaSutunu && fSiralamaYonu == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                   : Qt::AscendingOrder;
        fSiralamaSutunu = s;
        Sirala(s, fSiralamaYonu);
    });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(); };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Sil->OnGerceklestir = [this] { HareketSil(); };
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    const auto yil = [this] {
        paraListesiniDoldur(aParaBirimi, true);
        aParaBirimi->setCurrentIndex(1);
        Aylar->setCurrentIndex(0);
        DonemSecildi(0);
    };
    VelnaForm1->OnCreate = [this, yil] {
        aIslemTuru->setCurrentIndex(0);
        aHesapTuru->setCurrentIndex(0);
        yil();
        Liste();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = yil;
}

void TMusCariHesapIslemleri::DonemSecildi(int indeks)
{
    const int y = Firma.Yil;
    if (indeks == 0) {
        Tarih1->setDate(QDate(y, 1, 1));
        Tarih2->setDate(QDate(y, 12, 31));
        Tarih1->setEnabled(false);
        Tarih2->setEnabled(false);
    } else if (indeks == 1) {
        tarihKoy(Tarih1, {});
        tarihKoy(Tarih2, {});
        Tarih1->setEnabled(true);
        Tarih2->setEnabled(true);
    } else if (indeks >= 3 && indeks <= 14) {
        const int ay = indeks - 2;
        Tarih1->setDate(QDate(y, ay, 1));
        Tarih2->setDate(QDate(y, ay, AyGunSayisi(ay, y)));
        Tarih1->setEnabled(true);
        Tarih2->setEnabled(true);
    }
}

void TMusCariHesapIslemleri::Liste()
{
    TCariFiltre f;
    f.Bas = tarihAl(Tarih1);
    f.Son = tarihAl(Tarih2);
    f.ParaIndeksi = std::max(0, aParaBirimi->currentIndex());
    f.IslemTipi = seciliKodu(aIslemTuru);
    f.HesapTuru = seciliKodu(aHesapTuru);
    const int odak = tvListe->currentRow();
    try {
        fListe = CariHesapListesi(Baglam(), f);
    } catch (const std::exception &e) {
        Uyar(u"Müşteri cari hesap hareketleri okunamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        fListe = {};
    }
    if (!Tarih1->isEnabled() || !tarihAl(Tarih1).isValid()) {
        tarihKoy(Tarih1, fListe.Bas);
        tarihKoy(Tarih2, fListe.Son);
    }
    doldur();
    const int satir = odak >= 0 && odak < tvListe->rowCount() ? odak : tvListe->rowCount() - 1;
    if (satir >= 0)
        tvListe->selectRow(satir);
}

void TMusCariHesapIslemleri::doldur()
{
    tvListe->setRowCount(int(fListe.Satirlar.size()));
    Currency borc, alacak;
    for (int i = 0; i < fListe.Satirlar.size(); ++i) {
        const TCariListeSatiri &r = fListe.Satirlar.at(i);
        borc += r.Borc;
        alacak += r.Alacak;
        HucreYaz(tvListe, i, sTarih, tarihMetni(r.Tarih));
        HucreYaz(tvListe, i, sIslem, r.KayitNo == kDevirSatiriNo ? QString() : r.IslemAdi);
        HucreYaz(tvListe, i, sBelgeNo, r.BelgeNo);
        HucreYaz(tvListe, i, sAciklama, r.Aciklama);
        HucreYaz(tvListe, i, sVade, tarihMetni(r.Vade));
        HucreYaz(tvListe, i, sBorc, tutar(r.Borc));
        HucreYaz(tvListe, i, sAlacak, tutar(r.Alacak));
        HucreYaz(tvListe, i, sBakiye, tutar(r.Bakiye));
        HucreYaz(tvListe, i, sParaBirimi, r.ParaBirimi);
        HucreYaz(tvListe, i, sTahsilEdildi, QString());
        tvListe->item(i, sTahsilEdildi)->setCheckState(r.TahsilEdildi ? Qt::Checked : Qt::Unchecked);
        // the opening-balance and brought-forward rows in bold
        if (r.KayitNo == kDevirSatiriNo || r.Aciklama == kOncekiYildanDevir)
            for (int s = 0; s < sSutunSayisi; ++s)
                if (QTableWidgetItem *h = tvListe->item(i, s)) {
                    QFont f = h->font();
                    f.setBold(true);
                    h->setFont(f);
                }
    }
    lbToplam->setText(u"TOPLAM :   Borç %1   Alacak %2   Bakiye %3"_s.arg(
        tutar(borc), tutar(alacak), fListe.ToplamBakiye == Currency() ? QString() : tutar(fListe.ToplamBakiye)));
}

void TMusCariHesapIslemleri::Sirala(int sutun, Qt::SortOrder yon)
{
    const auto anahtar = [sutun](const TCariListeSatiri &r) -> QVariant {
        switch (sutun) {
        case sTarih: return r.Tarih;
        case sIslem: return r.IslemAdi;
        case sBelgeNo: return r.BelgeNo;
        case sAciklama: return r.Aciklama;
        case sVade: return r.Vade;
        case sBorc: return QVariant::fromValue(r.Borc.Ham());
        case sAlacak: return QVariant::fromValue(r.Alacak.Ham());
        case sParaBirimi: return r.ParaBirimi;
        default: return r.TahsilEdildi;
        }
    };
    std::stable_sort(fListe.Satirlar.begin(), fListe.Satirlar.end(),
                     [&](const TCariListeSatiri &a, const TCariListeSatiri &b) {
                         const int k = QVariant::compare(anahtar(a), anahtar(b)) == QPartialOrdering::Less ? -1
                                       : QVariant::compare(anahtar(a), anahtar(b)) == QPartialOrdering::Greater ? 1
                                                                                                                 : 0;
                         return yon == Qt::AscendingOrder ? k < 0 : k > 0;
                     });
    BakiyeleriYurut(fListe.Satirlar);
    doldur();
}

void TMusCariHesapIslemleri::HareketAc(int satir)
{
    if (satir < 0 || satir >= fListe.Satirlar.size() || fListe.Satirlar.at(satir).KayitNo < 1)
        return;
    TMusHareketGirisi_Sanal *d = MusHareketGirisiFormunuAl();
    d->Yukle(fListe.Satirlar.at(satir).KayitNo);
    ModalGoster(d);
    if (d->Tag == 1)
        Liste();
}

void TMusCariHesapIslemleri::Ekle()
{
    TMusHareketGirisi_Sanal *d = MusHareketGirisiFormunuAl();
    const int para = aParaBirimi->currentIndex();
    d->Yeni(para >= 2 ? para - 1 : 0);
    ModalGoster(d);
    if (d->Tag == 1)
        Liste();
}

void TMusCariHesapIslemleri::HareketSil()
{
    const int satir = tvListe->currentRow();
    if (satir < 0 || satir >= fListe.Satirlar.size())
        return;
    if (!Onayla(u"Seçtiğiniz kaydın silinmesini istiyor musunuz ?"_s, u"SİL"_s))
        return;
    const TOfisSonuc s = CariHareketSil(Baglam(), fListe.Satirlar.at(satir).KayitNo);
    if (!s.Basarili)
        Uyar(s.Hata);
    Liste();
}

// ---- CARİ HAREKET GİRİŞİ ----

TMusHareketGirisi_Sanal::TMusHareketGirisi_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TMusHareketGirisi_Sanal ui;
    ui.setupUi(this);
    setObjectName(u"MusHareketGirisi_Sanal"_s);
    aTarih = ui.aTarih;
    aVade = ui.aVade;
    lbVade = ui.lbVade;
    aHesapTuru = ui.aHesapTuru;
    aIslemTuru = ui.aIslemTuru;
    aParaBirimi = ui.aParaBirimi;
    aBelgeNo = ui.aBelgeNo;
    aAciklama = ui.aAciklama;
    aBorc = ui.aBorc;
    aAlacak = ui.aAlacak;
    cbTahsilEdildi = ui.cbTahsilEdildi;
    HesapTurleriniDoldur(aHesapTuru, false);
    IslemTurleriniDoldur(aIslemTuru, false);
    connect(aIslemTuru, &QComboBox::currentIndexChanged, this, [this] { gorunurlukKurali(); });
    // one side typed clears the other, except on the brought-forward row, which may carry both
    connect(aBorc, &QLineEdit::textEdited, this, [this] {
        if (!fHareket.OncekiDonemKaydi() && TutarOku(aBorc->text()).value_or(Currency()) != Currency())
            aAlacak->clear();
    });
    connect(aAlacak, &QLineEdit::textEdited, this, [this] {
        if (!fHareket.OncekiDonemKaydi() && TutarOku(aAlacak->text()).value_or(Currency()) != Currency())
            aBorc->clear();
    });
    connect(ui.btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui.btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    gorunurlukKurali();
}

void TMusHareketGirisi_Sanal::gorunurlukKurali()
{
    const int tip = seciliKodu(aIslemTuru);
    const bool cekSenet = tip == 2 || tip == 3;
    aVade->setVisible(cekSenet);
    lbVade->setVisible(cekSenet);
    cbTahsilEdildi->setVisible(cekSenet);
}

void TMusHareketGirisi_Sanal::Yeni(int dovizCinsi)
{
    Tag = 0;
    fHareket = {};
    fHareket.DovizCinsi = dovizCinsi;
    paraListesiniDoldur(aParaBirimi, false);
    tarihKoy(aTarih, {});
    tarihKoy(aVade, {});
    aBelgeNo->clear();
    aAciklama->clear();
    aBorc->clear();
    aAlacak->clear();
    aIslemTuru->setCurrentIndex(std::max(0, aIslemTuru->findData(0)));
    aHesapTuru->setCurrentIndex(std::max(0, aHesapTuru->findData(0)));
    aParaBirimi->setCurrentIndex(dovizCinsi);
    cbTahsilEdildi->setChecked(false);
    gorunurlukKurali();
    aTarih->setFocus();
}

void TMusHareketGirisi_Sanal::Yukle(qint64 kayitNo)
{
    std::optional<TCariHareket> h;
    try {
        h = CariHareketOku(Baglam(), kayitNo);
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
    }
    if (!h) {
        Yeni();
        return;
    }
    Tag = 0;
    paraListesiniDoldur(aParaBirimi, false);
    fHareket = *h;
    tarihKoy(aTarih, h->Tarih);
    if (const int i = aHesapTuru->findData(h->HesapTuru); i >= 0)
        aHesapTuru->setCurrentIndex(i);
    if (const int i = aIslemTuru->findData(h->IslemTipi); i >= 0)
        aIslemTuru->setCurrentIndex(i);
    aBelgeNo->setText(h->BelgeNo);
    aAciklama->setText(h->Aciklama);
    tarihKoy(aVade, h->Vade);
    aBorc->setText(h->Borc == Currency() ? QString() : TutarMetni(h->Borc));
    aAlacak->setText(h->Alacak == Currency() ? QString() : TutarMetni(h->Alacak));
    aParaBirimi->setCurrentIndex(std::clamp(h->DovizCinsi, 0, int(aParaBirimi->count()) - 1));
    cbTahsilEdildi->setChecked(h->Odendi);
    gorunurlukKurali();
}

bool TMusHareketGirisi_Sanal::Kaydet()
{
    TCariHareket h = fHareket;
    h.Tarih = tarihAl(aTarih);
    h.IslemTipi = seciliKodu(aIslemTuru);
    h.HesapTuru = seciliKodu(aHesapTuru);
    h.BelgeNo = aBelgeNo->text();
    h.Aciklama = aAciklama->text();
    h.Vade = tarihAl(aVade);
    h.DovizCinsi = std::max(0, aParaBirimi->currentIndex());
    h.Odendi = cbTahsilEdildi->isChecked();
    const std::optional<Currency> borc = aBorc->text().trimmed().isEmpty() ? Currency() : TutarOku(aBorc->text());
    const std::optional<Currency> alacak =
        aAlacak->text().trimmed().isEmpty() ? Currency() : TutarOku(aAlacak->text());
    if (!borc || !alacak) {
        Uyar(u"Tutar okunamadı: borç ve alacak sayı olarak yazılmalıdır."_s);
        return false;
    }
    h.Borc = *borc;
    h.Alacak = *alacak;
    const TOfisSonuc s = CariHareketKaydet(Baglam(), h);
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    fHareket = h;
    Tag = 1;
    return true;
}

TMusHareketGirisi_Sanal *MusHareketGirisiFormunuAl()
{
    static QPointer<TMusHareketGirisi_Sanal> form;
    if (!form)
        // owned by the main window, so it goes with it
        form = new TMusHareketGirisi_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

// ---- BAKİYE LİSTESİ, TAHSİLAT LİSTESİ ----

TMusBakiyeListesi::TMusBakiyeListesi(QWidget *parent, bool tahsilat) : TPelorinForm(parent), fTahsilat(tahsilat)
{
    VelnaForm1 = tahsilat ? CalismaEkraniKur(this, u"MusTahsilatListesi"_s, u"TAHSİLAT LİSTESİ"_s)
                          : CalismaEkraniKur(this, u"MusBakiyeListesi"_s, u"BAKİYE LİSTESİ"_s);
    Ui::TMusBakiyeListesi ui;
    ui.setupUi(this);
    Aylar = ui.Aylar;
    Tarih1 = ui.Tarih1;
    Tarih2 = ui.Tarih2;
    AkilliAlan1 = ui.AkilliAlan1;
    ParaListe = ui.ParaListe;
    AcilirListe2 = ui.AcilirListe2;
    cbDevir = ui.cbDevir;
    tvListe = ui.tvListe;
    lbToplam = ui.lbToplam;
    if (tahsilat) {
        ui.lbSecenek->setText(u"PARA BİRİMİ"_s);
        AkilliAlan1->hide();
        cbDevir->hide();
        gridKur(tvListe, {u"Firma Kodu"_s, u"Firma Adı"_s, u"Bakiye"_s, u"Para Birimi"_s, u"Ödeme Tarihi"_s,
                          u"Tahsil Edilen"_s, u"Ödeme Tarihi"_s, u"Tahsil Edilen"_s});
    } else {
        gridKur(tvListe, {u"Firma Kodu"_s, u"Firma Adı"_s, u"Ö.Yıldan Devir"_s, u"Borç"_s, u"Alacak"_s, u"Bakiye"_s,
                          u"Para Birimi"_s});
    }
    tvListe->horizontalHeader()->setSectionResizeMode(sFirmaAdi, QHeaderView::Stretch);
    cbDevir->setChecked(true);
    Aylar->addItem(u"YILLIK"_s);
    for (int ay = 1; ay <= 12; ++ay)
        Aylar->addItem(TurkceBuyukHarfeCevir(AyAdi(ay)));
    Aylar->addItem(u"TARİH ARALIĞI"_s);
    HesapTurleriniDoldur(AkilliAlan1, true);
    AcilirListe2->addItems(BakiyeListeTurleri());
    connect(Aylar, &QComboBox::activated, this, [this](int i) { DonemSecildi(i); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(); };
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    const auto yil = [this] {
        tarihKoy(Tarih1, {});
        tarihKoy(Tarih2, {});
        Aylar->setCurrentIndex(0);
        DonemSecildi(0);
        paraListesiniDoldur(ParaListe, false);
        ParaListe->setCurrentIndex(0);
        if (fTahsilat)
            AcilirListe2->setCurrentIndex(0);
    };
    VelnaForm1->OnCreate = [this, yil] {
        AkilliAlan1->setCurrentIndex(0);
        AcilirListe2->setCurrentIndex(0);
        yil();
    };
    VelnaForm1->Olaylar()->OnYilDegisti = yil;
}

void TMusBakiyeListesi::DonemSecildi(int indeks)
{
    const int y = Firma.Yil;
    const bool aralik = indeks == 13;
    if (indeks == 0) {
        Tarih1->setDate(QDate(y, 1, 1));
        Tarih2->setDate(QDate(y, 12, 31));
    } else if (indeks >= 1 && indeks <= 12) {
        Tarih1->setDate(QDate(y, indeks, 1));
        Tarih2->setDate(QDate(y, indeks, AyGunSayisi(indeks, y)));
    }
    Tarih1->setEnabled(aralik);
    Tarih2->setEnabled(aralik);
}

void TMusBakiyeListesi::Liste()
{
    const QDate bas = tarihAl(Tarih1), son = tarihAl(Tarih2);
    const int para = std::max(0, ParaListe->currentIndex());
    const int tur = std::max(0, AcilirListe2->currentIndex());
    try {
        if (fTahsilat) {
            fSatirlar = MusteriTahsilatListesi(Baglam(), bas, son, para, tur);
        } else {
            TBakiyeSecenekleri s;
            s.Bas = bas;
            s.Son = son;
            s.HesapTuru = seciliKodu(AkilliAlan1);
            s.DovizCinsi = para;
            s.ListeTuru = tur;
            s.OncekiYildanDevir = cbDevir->isChecked();
            fSatirlar = MusteriBakiyeListesi(Baglam(), s);
        }
    } catch (const std::exception &e) {
        Uyar(u"Muhasebe ücretleri listesi hazırlanamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        fSatirlar.clear();
    }
    tvListe->setRowCount(int(fSatirlar.size()));
    Currency devir, borc, alacak, bakiye;
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TBakiyeSatiri &r = fSatirlar.at(i);
        devir += r.Devir;
        borc += r.Borc;
        alacak += r.Alacak;
        bakiye += r.Bakiye;
        HucreYaz(tvListe, i, sKod, r.FirmaKodu);
        HucreYaz(tvListe, i, sFirmaAdi, r.FirmaAdi);
        if (fTahsilat) {
            HucreYaz(tvListe, i, 2, tutar(r.Bakiye));
            HucreYaz(tvListe, i, 3, r.ParaBirimi);
            for (int s = 4; s < 8; ++s)
                HucreYaz(tvListe, i, s, QString());
            tvListe->item(i, 2)->setForeground(Qt::red);
        } else {
            HucreYaz(tvListe, i, sDevir, tutar(r.Devir));
            HucreYaz(tvListe, i, sBorc, tutar(r.Borc));
            HucreYaz(tvListe, i, sAlacak, tutar(r.Alacak));
            HucreYaz(tvListe, i, sBakiye, tutar(r.Bakiye));
            HucreYaz(tvListe, i, sParaBirimi, r.ParaBirimi);
            tvListe->item(i, sAlacak)->setForeground(Qt::darkGreen);
            tvListe->item(i, sBakiye)->setForeground(Qt::red);
        }
    }
    lbToplam->setText(fTahsilat ? u"TOPLAM :   Bakiye %1"_s.arg(tutar(bakiye))
                                : u"TOPLAM :   Ö.Yıldan Devir %1   Borç %2   Alacak %3   Bakiye %4"_s.arg(
                                      tutar(devir), tutar(borc), tutar(alacak), tutar(bakiye)));
}

void TMusCariHesapIslemleri::ListeYazdir()
{
    static const QStringList alanlar{u"Tarih"_s, u"IslemAdi"_s, u"BelgeNo"_s, u"Aciklama"_s,  u"Vade"_s,
                                     u"Borc"_s,  u"Alacak"_s,   u"Bakiye"_s,  u"ParaBirimi"_s};
    const auto tarih = [](const QDate &d) { return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString(); };
    auto *model = new QStandardItemModel(0, int(alanlar.size()), fRaporListesi);
    for (const TCariListeSatiri &r : std::as_const(fListe.Satirlar)) {
        QList<QStandardItem *> satir;
        for (const QString &v : {tarih(r.Tarih), r.IslemAdi, r.BelgeNo, r.Aciklama, tarih(r.Vade), tutar(r.Borc),
                                 tutar(r.Alacak), tutar(r.Bakiye), r.ParaBirimi})
            satir << new QStandardItem(v);
        model->appendRow(satir);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Muhasebe Ücretleri Cari Hareketler.fr3"_s;
    istek.RaporAdi = u"Muhasebe Ücretleri Cari Hareketler - "_s + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = Baglam().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    istek.Degiskenler = {
        {u"RaporAdi"_s, u"CARİ HESAP HAREKETLERİ"_s},
        {u"Donem"_s, TarihiMetneYaz(tarihAl(Tarih1)) + u" - "_s + TarihiMetneYaz(tarihAl(Tarih2))},
        {u"HesapTuru"_s, aHesapTuru->currentText()},
        {u"IslemTipi"_s, aIslemTuru->currentText()},
        {u"ParaBirimi"_s, aParaBirimi->currentText()},
        {u"ToplamBorc"_s, tutar(fListe.ToplamBorc)},
        {u"ToplamAlacak"_s, tutar(fListe.ToplamAlacak)},
        {u"ToplamBakiye"_s, tutar(fListe.ToplamBakiye)},
    };
    istek.DegiskenDoldur = [this, model] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fRaporListesi->SetModel(model, alanlar);
            r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

void TMusBakiyeListesi::ListeYazdir()
{
    static const QStringList alanlar{u"FirmaKodu"_s, u"FirmaAdi"_s, u"Devir"_s,  u"Borc"_s,   u"Alacak"_s,
                                     u"Bakiye"_s,    u"ParaBirimi"_s, u"Bos1"_s, u"Bos2"_s, u"Bos3"_s, u"Bos4"_s};
    auto *model = new QStandardItemModel(0, int(alanlar.size()), fRaporListesi);
    Currency devir, borc, alacak, bakiye;
    for (const TBakiyeSatiri &r : std::as_const(fSatirlar)) {
        devir += r.Devir;
        borc += r.Borc;
        alacak += r.Alacak;
        bakiye += r.Bakiye;
        QList<QStandardItem *> satir;
        for (const QString &v : {r.FirmaKodu, r.FirmaAdi, tutar(r.Devir), tutar(r.Borc), tutar(r.Alacak),
                                 tutar(r.Bakiye), r.ParaBirimi, QString(), QString(), QString(), QString()})
            satir << new QStandardItem(v);
        model->appendRow(satir);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = fTahsilat ? u"Muhasebe Ücretleri Tahsilat Listesi.fr3"_s
                                   : u"Muhasebe Ücretleri Bakiye Listesi.fr3"_s;
    istek.RaporAdi = fTahsilat ? u"Muhasebe Ücretleri Tahsilat Listesi"_s : u"Muhasebe Ücretleri Bakiye Listesi"_s;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = Baglam().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // The report names stand as the program has always printed them.
    istek.Degiskenler = {
        {u"RaporAdi"_s, fTahsilat ? u"MUHASEBE ÜCRETLERİ TAHSİLAT LİSTESİ"_s : u"MUHASEBE ÜCRETLERİ BAKİYE LİSTESİ"_s},
        {u"Donem"_s, TarihiMetneYaz(tarihAl(Tarih1)) + u" - "_s + TarihiMetneYaz(tarihAl(Tarih2))},
        {u"HesapTuru"_s, AkilliAlan1->currentText()},
        {u"ParaBirimi"_s, ParaListe->currentText()},
        {u"RaporTuru"_s, AcilirListe2->currentText()},
        {u"ToplamDevir"_s, tutar(devir)},
        {u"ToplamBorc"_s, tutar(borc)},
        {u"ToplamAlacak"_s, tutar(alacak)},
        {u"ToplamBakiye"_s, tutar(bakiye)},
    };
    istek.DegiskenDoldur = [this, model] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fRaporListesi->SetModel(model, alanlar);
            r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

// ---- TOPLU ÜCRETLENDİRME ----

TMusTopluUcretlendirme::TMusTopluUcretlendirme(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"MusTopluUcretlendirme"_s, u"TOPLU ÜCRETLENDİRME"_s);
    Ui::TMusTopluUcretlendirme ui;
    ui.setupUi(this);
    Tarih1 = ui.Tarih1;
    EditN2 = ui.EditN2;
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] { Kaydet(); };
}

bool TMusTopluUcretlendirme::Kaydet()
{
    const QDate tarih = tarihAl(Tarih1);
    const TCalismaBaglami b = Baglam();
    const QString hata = TopluUcretDenetle(b, tarih);
    if (!hata.isEmpty()) {
        MesajKutusuGoster(hata, u"KAYIT YAPILMADI !"_s, mrProblem, Dugmeler({dgTamam}));
        Tarih1->setFocus();
        return false;
    }
    const TOfisSonuc s = TopluUcretlendir(b, tarih, EditN2->text(), &Yazilan);
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    return true;
}

// ---- MÜKELLEF AYLIK ÜCRET TANIMI ----

TMusUcretTanimi::TMusUcretTanimi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"MusUcretTanimi"_s, u"MÜKELLEF AYLIK ÜCRET TANIMI"_s);
    Ui::TMusUcretTanimi ui;
    ui.setupUi(this);
    risklimiti = ui.risklimiti;
    NotSayfasi1 = ui.NotSayfasi1;
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] { Kaydet(); };
    VelnaForm1->OnCreate = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Yukle(); };
}

void TMusUcretTanimi::Yukle()
{
    TAylikUcret u;
    try {
        u = AylikUcretOku(Baglam());
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
    }
    risklimiti->setText(u.Tutar == Currency() ? QString() : TutarMetni(u.Tutar));
    NotSayfasi1->setPlainText(u.Aciklama);
}

bool TMusUcretTanimi::Kaydet()
{
    const std::optional<Currency> tutar =
        risklimiti->text().trimmed().isEmpty() ? Currency() : TutarOku(risklimiti->text());
    if (!tutar) {
        Uyar(u"Aylık ücret okunamadı: tutar sayı olarak yazılmalıdır."_s);
        return false;
    }
    const TOfisSonuc s = AylikUcretKaydet(Baglam(), {*tutar, NotSayfasi1->toPlainText()});
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    return true;
}

void MusteriCariEkranlariniKaydet()
{
    FormSinifiKaydet(TMusCariHesapIslemleri::staticMetaObject,
                     [](QWidget *sahip) { return new TMusCariHesapIslemleri(sahip); });
    FormSinifiKaydet(TMusHareketGirisi_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TMusHareketGirisi_Sanal(sahip); });
    FormSinifiKaydet(TMusBakiyeListesi::staticMetaObject, [](QWidget *sahip) { return new TMusBakiyeListesi(sahip); });
    FormSinifiKaydet(TMusTahsilatListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMusTahsilatListesi(sahip); });
    FormSinifiKaydet(TMusTopluUcretlendirme::staticMetaObject,
                     [](QWidget *sahip) { return new TMusTopluUcretlendirme(sahip); });
    FormSinifiKaydet(TMusUcretTanimi::staticMetaObject, [](QWidget *sahip) { return new TMusUcretTanimi(sahip); });
}
