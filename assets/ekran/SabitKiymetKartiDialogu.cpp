#include "assets/ekran/SabitKiymetKartiDialogu.h"
#include "ui_SabitKiymetKartiDialogu.h"

#include "assets/ekran/SabitKiymetGrupDialoglari.h"
#include "assets/SabitKiymetOrtak.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/CalismaBaglami.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "records/kayitlar/Demirbaslar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QPointer<TSabYeniSabitKiymet_Sanal> gKart;

} // namespace

TSabYeniSabitKiymet_Sanal *YeniSabitKiymetFormu()
{
    if (!gKart)
        gKart = new TSabYeniSabitKiymet_Sanal(QApplication::activeWindow());
    return gKart;
}

TSabYeniSabitKiymet_Sanal::TSabYeniSabitKiymet_Sanal(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TSabYeniSabitKiymet_Sanal>())
{
    ui->setupUi(this);
    setObjectName(u"YeniSabitKiymet"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(ui->btTamam, &QPushButton::clicked, this, [this] {
        if (Tamam())
            accept();
    });
    connect(ui->btIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cbCikisTuru, &QComboBox::currentIndexChanged, this, [this] { CikisTuruDegisti(); });
    connect(ui->edGrup, &QLineEdit::editingFinished, this, [this] { YeniKodOner(); });
    connect(ui->btGrupSec, &QToolButton::clicked, this, [this] {
        TSabSabitKiymetGuruplari_Sanal *g = SabitKiymetGuruplariFormu();
        if (g->Execute(true, ui->edGrup->text().trimmed())) {
            ui->edGrup->setText(g->GurupKodu);
            YeniKodOner();
        }
    });
    connect(ui->edKod, &QLineEdit::editingFinished, this,
            [this] { ui->edKod->setText(SabitKiymetKoduDuzelt(TurkceBuyukHarfeCevir(ui->edKod->text()))); });
    // choosing an entry of the depreciable-asset list brings its useful life and rate
    connect(ui->edAtikKodu, &QLineEdit::editingFinished, this, [this] {
        TIktisadiKiymet k;
        if (IktisadiKiymetBul(GecerliCalismaBaglami(), ui->edAtikKodu->text(), k)) {
            ui->edFaydaliOmur->setValue(k.FaydaliOmur);
            ui->edOran->setValue(k.Oran);
            ui->lbAtikAciklama->setText(k.Aciklama);
        } else {
            ui->lbAtikAciklama->clear();
        }
    });
    connect(ui->chOnceki, &QCheckBox::toggled, this, [this](bool acik) {
        for (QWidget *w : {static_cast<QWidget *>(ui->edOncekiEnvanter), static_cast<QWidget *>(ui->edOncekiBirikmis),
                           static_cast<QWidget *>(ui->edOncekiBAYD), static_cast<QWidget *>(ui->edOncekiBAEnf),
                           static_cast<QWidget *>(ui->edOncekiDBasYD), static_cast<QWidget *>(ui->edOncekiDBasEnf)})
            w->setEnabled(acik);
    });
    ui->grHareketler->setColumnCount(9);
    ui->grHareketler->setHorizontalHeaderLabels({u"YIL"_s, u"Env. Değeri"_s, u"Y.Değ. Artışı"_s, u"Enf. Artışı"_s,
                                                 u"Yeni D.Baş Değeri"_s, u"B. Amortisman"_s,
                                                 u"B. Amortisman Y.D.A."_s, u"B. A. Enf. Artışı"_s,
                                                 u"Dönem Amortismanı"_s});
    ui->grHareketler->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TSabYeniSabitKiymet_Sanal::~TSabYeniSabitKiymet_Sanal() = default;

TSabitKiymet TSabYeniSabitKiymet_Sanal::Kart() const
{
    TSabitKiymet k;
    k.DemirbasGrubu = TurkceBuyukHarfeCevir(ui->edGrup->text().trimmed());
    k.DemirbasKodu = TurkceBuyukHarfeCevir(ui->edKod->text().trimmed());
    k.SubeKodu = TurkceBuyukHarfeCevir(ui->cbSube->currentText().trimmed());
    k.HesapKodu = ui->edHesapKodu->text().trimmed();
    k.DemirbasAdi = ui->edAdi->text().trimmed();
    k.Miktar = ui->edMiktar->Tutar() == Currency() ? Currency::Tamsayi(1) : ui->edMiktar->Tutar();
    k.Birim = ui->edBirim->text().trimmed();
    const QDate alis = ui->edAlisTarihi->Date();
    k.AlisTarihi = alis.year() > 1900 ? alis : QDate();
    k.BelgeNo = TurkceBuyukHarfeCevir(ui->edBelgeNo->text().trimmed());
    k.BelgeTuru = ui->edBelgeTuru->value();
    k.AlisTutari = ui->edAlisTutari->Tutar();
    k.AlisKDV = ui->edAlisKDV->Tutar();
    k.IndKDVHesapKodu = ui->edIndKDV->text().trimmed();
    k.SaticiVergiNo = ui->edSaticiVergiNo->text().trimmed();
    k.SaticiAdi = ui->edSaticiAdi->text().trimmed();
    k.OdemeHesaplari = {ui->edOdemeHesap1->text().trimmed(), ui->edOdemeHesap2->text().trimmed(),
                        ui->edOdemeHesap3->text().trimmed()};
    k.OdemeTutarlari = {ui->edOdemeTutar1->Tutar(), ui->edOdemeTutar2->Tutar(), ui->edOdemeTutar3->Tutar()};
    k.AmortismanKodu = ui->edAtikKodu->text().trimmed();
    k.FaydaliOmur = ui->edFaydaliOmur->value();
    k.Oran = ui->edOran->value();
    k.Oran2 = ui->edOran2->value();
    k.Yontem = ui->cbYontem->currentIndex();
    k.KistDonem = ui->chKist->isChecked();
    k.AmortismanAyrilmasin = ui->chAyrilmasin->isChecked();
    k.IzDegeriBirak = ui->chIzDegeri->isChecked();
    k.BAmortismanHesapKodu = ui->edBAmortisman->text().trimmed();
    k.AmortismanGideriHesapKodu = ui->edAmortismanGideri->text().trimmed();
    k.SatisTuru = ui->cbCikisTuru->currentIndex();
    const QDate satis = ui->edSatisTarihi->Date();
    k.SatisTarihi = satis.year() > 1900 ? satis : QDate();
    k.SatisBelgeNo = TurkceBuyukHarfeCevir(ui->edSatisBelgeNo->text().trimmed());
    k.SatisBelgeTuru = ui->edSatisBelgeTuru->value();
    k.SatisVergiNo = ui->edSatisVergiNo->text().trimmed();
    k.SatisAciklamasi = ui->edSatisAciklamasi->text().trimmed();
    k.SatisTutari = ui->edSatisTutari->Tutar();
    k.SatisKDV = ui->edSatisKDV->Tutar();
    k.HesKDVHesapKodu = ui->edHesKDV->text().trimmed();
    k.TahsilHesaplari = {ui->edTahsilHesap1->text().trimmed(), ui->edTahsilHesap2->text().trimmed(),
                         ui->edTahsilHesap3->text().trimmed()};
    k.TahsilTutarlari = {ui->edTahsilTutar1->Tutar(), ui->edTahsilTutar2->Tutar(), ui->edTahsilTutar3->Tutar()};
    k.KarHesapKodu = ui->edKarHesap->text().trimmed();
    k.ZararHesapKodu = ui->edZararHesap->text().trimmed();
    k.OzelFonlarHesapKodu = ui->edOzelFonlar->text().trimmed();
    k.KKEdilmeyenKisim = ui->edKKEG->value();
    k.KKEGiderHesapKodu = ui->edKKEGider->text().trimmed();
    k.KKEGider950HesapKodu = ui->edKKEG950->text().trimmed();
    k.KKEGider951HesapKodu = ui->edKKEG951->text().trimmed();
    k.Notlar = ui->edNotlar->toPlainText();
    k.AlisEntegreKodu = fAcilis.AlisEntegreKodu;
    k.SatisEntegreKodu = fAcilis.SatisEntegreKodu;
    return k;
}

void TSabYeniSabitKiymet_Sanal::KartiGoster(const TSabitKiymet &k)
{
    ui->edGrup->setText(k.DemirbasGrubu);
    ui->edKod->setText(k.DemirbasKodu);
    if (ui->cbSube->findText(k.SubeKodu) < 0 && !k.SubeKodu.isEmpty())
        ui->cbSube->addItem(k.SubeKodu);
    ui->cbSube->setCurrentText(k.SubeKodu);
    ui->edHesapKodu->setText(k.HesapKodu);
    ui->edAdi->setText(k.DemirbasAdi);
    ui->edMiktar->setTutar(k.Miktar);
    ui->edBirim->setText(k.Birim);
    ui->edAlisTarihi->setDate(k.AlisTarihi);
    ui->edBelgeNo->setText(k.BelgeNo);
    ui->edBelgeTuru->setValue(k.BelgeTuru);
    ui->edAlisTutari->setTutar(k.AlisTutari);
    ui->edAlisKDV->setTutar(k.AlisKDV);
    ui->edIndKDV->setText(k.IndKDVHesapKodu);
    ui->edSaticiVergiNo->setText(k.SaticiVergiNo);
    ui->edSaticiAdi->setText(k.SaticiAdi);
    ui->edOdemeHesap1->setText(k.OdemeHesaplari[0]);
    ui->edOdemeHesap2->setText(k.OdemeHesaplari[1]);
    ui->edOdemeHesap3->setText(k.OdemeHesaplari[2]);
    ui->edOdemeTutar1->setTutar(k.OdemeTutarlari[0]);
    ui->edOdemeTutar2->setTutar(k.OdemeTutarlari[1]);
    ui->edOdemeTutar3->setTutar(k.OdemeTutarlari[2]);
    ui->edAtikKodu->setText(k.AmortismanKodu);
    ui->edFaydaliOmur->setValue(k.FaydaliOmur);
    ui->edOran->setValue(k.Oran);
    ui->edOran2->setValue(k.Oran2);
    ui->cbYontem->setCurrentIndex(k.Yontem == 1 ? 1 : 0);
    ui->chKist->setChecked(k.KistDonem);
    ui->chAyrilmasin->setChecked(k.AmortismanAyrilmasin);
    ui->chIzDegeri->setChecked(k.IzDegeriBirak);
    ui->edBAmortisman->setText(k.BAmortismanHesapKodu);
    ui->edAmortismanGideri->setText(k.AmortismanGideriHesapKodu);
    ui->cbCikisTuru->setCurrentIndex(std::clamp(k.SatisTuru, 0, 2));
    ui->edSatisTarihi->setDate(k.SatisTarihi);
    ui->edSatisBelgeNo->setText(k.SatisBelgeNo);
    ui->edSatisBelgeTuru->setValue(k.SatisBelgeTuru);
    ui->edSatisVergiNo->setText(k.SatisVergiNo);
    ui->edSatisAciklamasi->setText(k.SatisAciklamasi);
    ui->edSatisTutari->setTutar(k.SatisTutari);
    ui->edSatisKDV->setTutar(k.SatisKDV);
    ui->edHesKDV->setText(k.HesKDVHesapKodu);
    ui->edTahsilHesap1->setText(k.TahsilHesaplari[0]);
    ui->edTahsilHesap2->setText(k.TahsilHesaplari[1]);
    ui->edTahsilHesap3->setText(k.TahsilHesaplari[2]);
    ui->edTahsilTutar1->setTutar(k.TahsilTutarlari[0]);
    ui->edTahsilTutar2->setTutar(k.TahsilTutarlari[1]);
    ui->edTahsilTutar3->setTutar(k.TahsilTutarlari[2]);
    ui->edKarHesap->setText(k.KarHesapKodu);
    ui->edZararHesap->setText(k.ZararHesapKodu);
    ui->edOzelFonlar->setText(k.OzelFonlarHesapKodu);
    ui->edKKEG->setValue(k.KKEdilmeyenKisim);
    ui->edKKEGider->setText(k.KKEGiderHesapKodu);
    ui->edKKEG950->setText(k.KKEGider950HesapKodu);
    ui->edKKEG951->setText(k.KKEGider951HesapKodu);
    ui->edNotlar->setPlainText(k.Notlar);
    CikisTuruDegisti();
}

void TSabYeniSabitKiymet_Sanal::CikisTuruDegisti()
{
    const int tur = ui->cbCikisTuru->currentIndex();
    const bool muhasebe = fDefterTuru != 2;
    const auto goster = [](QWidget *w, QWidget *etiket, bool g) {
        w->setVisible(g);
        if (etiket)
            etiket->setVisible(g);
    };
    ui->lb_edSatisTarihi->setText(tur == 2 ? u"Hurdaya Ayrılma Tarihi"_s : u"Satış Tarihi"_s);
    goster(ui->edSatisTarihi, ui->lb_edSatisTarihi, tur != 0);
    const bool satis = tur == 1;
    goster(ui->edSatisBelgeNo, ui->lb_edSatisBelgeNo, satis);
    goster(ui->edSatisBelgeTuru, ui->lb_edSatisBelgeTuru, satis);
    goster(ui->edSatisVergiNo, ui->lb_edSatisVergiNo, satis);
    goster(ui->edSatisAciklamasi, ui->lb_edSatisAciklamasi, satis);
    goster(ui->edSatisTutari, ui->lb_edSatisTutari, satis);
    goster(ui->edSatisKDV, ui->lb_edSatisKDV, satis);
    goster(ui->edHesKDV, ui->lb_edHesKDV, satis && muhasebe);
    goster(ui->edOzelFonlar, ui->lb_edOzelFonlar, satis && muhasebe);
    for (auto [h, t, lh, lt] :
         {std::tuple{ui->edTahsilHesap1, ui->edTahsilTutar1, ui->lb_edTahsilHesap1, ui->lb_edTahsilTutar1},
          std::tuple{ui->edTahsilHesap2, ui->edTahsilTutar2, ui->lb_edTahsilHesap2, ui->lb_edTahsilTutar2},
          std::tuple{ui->edTahsilHesap3, ui->edTahsilTutar3, ui->lb_edTahsilHesap3, ui->lb_edTahsilTutar3}}) {
        goster(h, lh, satis && muhasebe);
        goster(t, lt, satis && muhasebe);
    }
    goster(ui->edKarHesap, ui->lb_edKarHesap, tur != 0);
    goster(ui->edZararHesap, ui->lb_edZararHesap, tur != 0);
    goster(ui->chSatisYeniden, nullptr, tur != 0 && !Yeni);
}

void TSabYeniSabitKiymet_Sanal::YeniKodOner()
{
    if (!Yeni || !ui->edKod->text().trimmed().isEmpty())
        return;
    ui->edKod->setText(::YeniKodOner(GecerliCalismaBaglami(), ui->edGrup->text()));
}

void TSabYeniSabitKiymet_Sanal::HareketleriDoldur()
{
    ui->grHareketler->setRowCount(0);
    const QDate alis = ui->edAlisTarihi->Date();
    if (alis.year() <= 1900)
        return;
    TDemirbaslar liste;
    liste.Oku(GecerliCalismaBaglami(), ui->edKod->text().trimmed());
    const TDemirbasBilgisi *d = liste.Count() ? liste.Demirbas(0) : nullptr;
    const int n = ui->edFaydaliOmur->value();
    for (int i = 0; i < n; ++i) {
        const int yil = alis.year() + i;
        const int satir = ui->grHareketler->rowCount();
        ui->grHareketler->insertRow(satir);
        ui->grHareketler->setItem(satir, 0, new QTableWidgetItem(QString::number(yil)));
        const TDemirbasDonemBilgisi *p = d ? d->DonemBul(YilSonu(yil)) : nullptr;
        if (!p)
            continue;
        const Currency degerler[] = {p->EnvanterDegeri,         p->YeniDBasYDArtisi,      p->YeniDBasEnfArtisi,
                                     p->YeniDemirbasDegeri,     p->BirikmisAmortisman,    p->DonemBAYDArtisi,
                                     p->DonemBAEnfArtisi,       p->DonemAmortismani};
        for (int c = 0; c < 8; ++c)
            ui->grHareketler->setItem(satir, c + 1, new QTableWidgetItem(ParaHucresi(degerler[c], yil)));
    }
    // the previous period's amounts from the record of the year before
    const TOncekiDonemBilgisi o = OncekiDonemOku(GecerliCalismaBaglami(), Kart());
    ui->edOncekiEnvanter->setTutar(o.EnvanterDegeri);
    ui->edOncekiBirikmis->setTutar(o.Birikmis);
    ui->edOncekiDBasYD->setTutar(o.DBasYDArtisi);
    ui->edOncekiBAYD->setTutar(o.BAYDArtisi);
    ui->edOncekiDBasEnf->setTutar(o.DBasEnfArtisi);
    ui->edOncekiBAEnf->setTutar(o.BAEnfArtisi);
}

bool TSabYeniSabitKiymet_Sanal::Execute(const QString &Kod)
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    fDefterTuru = SabitKiymetDefterTuru(b);
    DemirbasKodu = Kod.trimmed();
    Yeni = DemirbasKodu.isEmpty();
    ui->chOnceki->setChecked(false);
    ui->chOnceki->toggled(false);
    ui->chAlisYeniden->setChecked(false);
    ui->chSatisYeniden->setChecked(false);
    ui->pcSayfalar->setCurrentWidget(ui->tsAlis);
    fAcilis = TKartAcilisi();
    if (Yeni) {
        ui->edKod->setEnabled(true);
        TSabitKiymet k;
        k.SubeKodu = u"MERKEZ"_s;
        if (ui->cbSube->count() == 0)
            ui->cbSube->addItem(u"MERKEZ"_s);
        KartiGoster(k);
    } else {
        TSabitKiymet k;
        if (!SabitKiymetOku(b, DemirbasKodu, k)) {
            MesajKutusuGoster(u"Aradığınız bilgi demirbaş kayıtları içerisinde bulunamadı."_s, u"HATA"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
            return false;
        }
        ui->edKod->setEnabled(false);
        fAcilis = KartAcilisi(k);
        KartiGoster(k);
    }
    // the sale page and the movements only for a card that exists; the single-entry book has no VAT, payment or
    // accumulated-depreciation accounts
    ui->pcSayfalar->setTabVisible(ui->pcSayfalar->indexOf(ui->tsSatis), !Yeni);
    ui->pcSayfalar->setTabVisible(ui->pcSayfalar->indexOf(ui->tsHareketler), !Yeni);
    ui->chAlisYeniden->setVisible(!Yeni);
    const bool muhasebe = fDefterTuru != 2;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->edIndKDV, ui->lb_edIndKDV, ui->edBAmortisman, ui->lb_edBAmortisman, ui->edOdemeHesap1,
             ui->lb_edOdemeHesap1, ui->edOdemeHesap2, ui->lb_edOdemeHesap2, ui->edOdemeHesap3, ui->lb_edOdemeHesap3,
             ui->edOdemeTutar1, ui->lb_edOdemeTutar1, ui->edOdemeTutar2, ui->lb_edOdemeTutar2, ui->edOdemeTutar3,
             ui->lb_edOdemeTutar3, ui->edKKEGider, ui->lb_edKKEGider, ui->edKKEG950, ui->lb_edKKEG950, ui->edKKEG951,
             ui->lb_edKKEG951})
        w->setVisible(muhasebe);
    CikisTuruDegisti();
    HareketleriDoldur();
    ui->edGrup->setFocus();
    return ModalGoster(this) == QDialog::Accepted;
}

bool TSabYeniSabitKiymet_Sanal::Tamam()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    TSabitKiymet k = Kart();
    fAcilis.Yeni = Yeni;
    const QList<TKartMesaji> mesajlar = BilgileriKontrolEt(b, k, fAcilis, fDefterTuru, ui->chSatisYeniden->isChecked());
    for (const TKartMesaji &m : mesajlar)
        MesajKutusuGoster(m.Metin, m.Baslik, m.Dikkat ? mrDikkat1 : mrProblem, Dugmeler({dgTamam}));
    if (!mesajlar.isEmpty())
        return false;
    TOncekiDonemBilgisi o;
    o.Kaydet = ui->chOnceki->isChecked();
    o.EnvanterDegeri = ui->edOncekiEnvanter->Tutar();
    o.Birikmis = ui->edOncekiBirikmis->Tutar();
    o.BAYDArtisi = ui->edOncekiBAYD->Tutar();
    o.BAEnfArtisi = ui->edOncekiBAEnf->Tutar();
    o.DBasYDArtisi = ui->edOncekiDBasYD->Tutar();
    o.DBasEnfArtisi = ui->edOncekiDBasEnf->Tutar();
    const TKartKaydi s = SabitKiymetKaydet(b, k, fAcilis, o, ui->chAlisYeniden->isChecked(),
                                           ui->chSatisYeniden->isChecked(), true);
    if (!s.Kaydedildi) {
        MesajKutusuGoster(s.Hata, s.HataBasligi.isEmpty() ? u"HATA"_s : s.HataBasligi, mrProblem,
                          Dugmeler({dgTamam}));
        return false;
    }
    DemirbasKodu = k.DemirbasKodu;
    Yeni = false;
    ui->edKod->setEnabled(false);
    return true;
}
