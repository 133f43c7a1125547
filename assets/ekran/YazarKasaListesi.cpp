#include "assets/ekran/YazarKasaListesi.h"

#include "assets/YazarKasa.h"
#include "assets/ekran/YazarKasaEkranlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kKayitYapilmadi = u"KAYIT YAPILMADI"_s;

void reddet(const QString &mesaj, QWidget *odak)
{
    MesajKutusuGoster(mesaj, kKayitYapilmadi, mrProblem, Dugmeler({dgTamam}));
    if (odak)
        odak->setFocus();
}

QLineEdit *alan(QWidget *sahip, const char *ad, int uzunluk)
{
    auto *e = new QLineEdit(sahip);
    e->setObjectName(QString::fromLatin1(ad));
    e->setMaxLength(uzunluk);
    return e;
}

// The code editors: upper case, and on leaving what a file name may not hold replaced.
void koduDuzeltir(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::editingFinished, e,
                     [e] { e->setText(YazarKasaKoduDuzelt(TurkceBuyukHarfeCevir(e->text()))); });
}

// The first letter of each word upper case, as the description fields take it.
void ilkHarfBuyuk(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        const QString m = e->text();
        if (!m.isEmpty() && m.at(0).isLower())
            e->setText(TurkceBuyukHarfeCevir(m.left(1)) + m.mid(1));
    });
}

const QString kKodKullanilmis = u"Bu kod daha önceden kullanılmış.\nLütfen başka bir kod deneyin."_s;

} // namespace

// ---- Pick list ----

TYazarKasaListesi_Sanal::TYazarKasaListesi_Sanal(QWidget *ebeveyn) : TUsteAcilanSecimFormu(ebeveyn)
{
    setObjectName(u"YazarKasaListesi_Sanal"_s);
    setWindowTitle(u"YAZAR KASA LİSTESİ"_s);
    lblBaslik->setText(u"YAZAR KASA LİSTESİ"_s);
    lblAciklama->setText(u"İşlem yapılacak yazar kasayı listeden seçiniz."_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Yazar Kasa Seçim Listesi"_s);
    // a choice changes no data
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    TvxGridModeli *model = GridModeli(grListe);
    const std::pair<const char *, QString> sutunlar[] = {
        {"YAZAR_KASA_KODU", u"Kodu"_s}, {"ACIKLAMA", u"Açıklama"_s}, {"MARKA", u"Marka"_s},
        {"MODEL", u"Model"_s},          {"SICIL_NO", u"Sicil No"_s},
    };
    for (const auto &[ad, baslik] : sutunlar) {
        TvxGridSutunu s;
        s.Ad = u"grListe"_s + QString::fromLatin1(ad);
        s.Baslik = baslik;
        s.DegerTipi = u"String"_s;
        model->SutunEkle(s);
    }
    AlanEkle(u"YAZAR_KASA_KODU"_s, sKod, true);
    AlanEkle(u"ACIKLAMA"_s, sAciklama, false);
    setAramaTipi(sfatFiltre);
    lgAramaIpucu->hide();
    Yerlestir(true);
}

void TYazarKasaListesi_Sanal::Doldur()
{
    TvxGridModeli *model = GridModeli(grListe);
    model->BeginUpdate();
    model->setKayitSayisi(0);
    try {
        for (const TYazarKasaTanimi &t : YazarKasaTanimlari(YazarKasaBaglami())) {
            const int k = model->KayitEkle();
            model->setDeger(k, sKod, t.Kod);
            model->setDeger(k, sAciklama, t.Aciklama);
            model->setDeger(k, sMarka, t.Marka);
            model->setDeger(k, sModel, t.Model);
            model->setDeger(k, sSicilNo, t.SicilNo);
        }
    } catch (const TVeritabaniHatasi &e) {
        model->EndUpdate();
        YazarKasaHatasi(u"YAZAR KASA LİSTESİ"_s, e.Mesaj());
        return;
    }
    model->EndUpdate();
    AramaDegisti();
}

bool TYazarKasaListesi_Sanal::Execute(const QString &Aranan)
{
    YazarKasaKodu.clear();
    YazarKasaAciklamasi.clear();
    Doldur();
    return TUsteAcilanSecimTemeli::Execute(Aranan) && !YazarKasaKodu.isEmpty();
}

void TYazarKasaListesi_Sanal::AramaDegisti()
{
    const QString aranan = TurkceBuyukHarfeCevir(aAra_GY->text().trimmed());
    QAbstractItemModel *m = grListe->model();
    int ilk = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool gorunur =
            aranan.isEmpty() ||
            TurkceBuyukHarfeCevir(m->index(r, sKod).data(Qt::EditRole).toString()).contains(aranan) ||
            TurkceBuyukHarfeCevir(m->index(r, sAciklama).data(Qt::EditRole).toString()).contains(aranan);
        grListe->setRowHidden(r, !gorunur);
        if (gorunur && ilk < 0)
            ilk = r;
    }
    grListe->setCurrentIndex(ilk >= 0 ? m->index(ilk, sAciklama) : QModelIndex());
}

void TYazarKasaListesi_Sanal::KayitGerceklestir()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid() || grListe->isRowHidden(i.row()))
        return;
    const QAbstractItemModel *m = grListe->model();
    YazarKasaKodu = m->index(i.row(), sKod).data(Qt::EditRole).toString();
    YazarKasaAciklamasi = m->index(i.row(), sAciklama).data(Qt::EditRole).toString();
    Kapan(1);
}

// ---- Register dialog ----

TYazYeniKasa_Sanal::TYazYeniKasa_Sanal(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    setObjectName(u"YazYeniKasa_Sanal"_s);
    setWindowTitle(u"YAZAR KASA (ÖKC)"_s);
    lblBaslik->setText(u"YAZAR KASA (ÖKC)"_s);
    lblAciklama->setText(u"Yazar kasaya ait bilgileri bu bölümden girebilirsiniz"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Yazar Kasa Tanımları"_s);
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Operasyon = Yeni ? kgiEkleme : kgiDegisiklik;
        k.Aciklama = aAciklama->text().trimmed().left(100);
        k.IslemKod = aKod->text().trimmed().left(20);
    };
    auto *grup = new QGroupBox(u"Kasanın ;"_s, dxAnaLayout);
    grup->setObjectName(u"grpKasa"_s);
    auto *form = new QFormLayout(grup);
    aKod = alan(grup, "aKod", 20);
    aAciklama = alan(grup, "aAciklama", 75);
    aMarka = alan(grup, "aMarka", 50);
    aModel = alan(grup, "aModel", 50);
    aSicilNo = alan(grup, "aSicilNo", 30);
    form->addRow(u"Kasa Kodu :"_s, aKod);
    form->addRow(u"Açıklama "_s, aAciklama);
    form->addRow(u"Marka"_s, aMarka);
    form->addRow(u"Model "_s, aModel);
    form->addRow(u"Sicil No"_s, aSicilNo);
    koduDuzeltir(aKod);
    for (QLineEdit *e : {aAciklama, aMarka, aModel, aSicilNo})
        ilkHarfBuyuk(e);
    dxAnaLayoutGroup_Root->addWidget(grup);
    Yerlestir(true);
}

bool TYazYeniKasa_Sanal::Execute(const QString &Kod)
{
    Yeni = Kod.trimmed().isEmpty();
    for (QLineEdit *e : {aKod, aAciklama, aMarka, aModel, aSicilNo})
        e->clear();
    if (Yeni) {
        lblBaslik->setText(u"YENİ YAZAR KASA"_s);
    } else {
        lblBaslik->setText(u"YAZAR KASA ("_s + Kod.trimmed() + u")"_s);
        try {
            if (const auto t = YazarKasaTanimiBul(YazarKasaBaglami(), Kod)) {
                aKod->setText(t->Kod);
                aAciklama->setText(t->Aciklama);
                aMarka->setText(t->Marka);
                aModel->setText(t->Model);
                aSicilNo->setText(t->SicilNo);
            } else {
                aKod->setText(Kod.trimmed());
            }
        } catch (const TVeritabaniHatasi &e) {
            return YazarKasaHatasi(u"YAZAR KASA (ÖKC)"_s, e.Mesaj());
        }
    }
    setWindowTitle(lblBaslik->text());
    aKod->setEnabled(Yeni);
    (Yeni ? aKod : aAciklama)->setFocus();
    Tag = 0;
    ModalGoster(this);
    return Tag == 1;
}

void TYazYeniKasa_Sanal::KayitGerceklestir()
{
    aKod->setText(YazarKasaKoduDuzelt(TurkceBuyukHarfeCevir(aKod->text())).trimmed());
    TYazarKasaTanimi t{aKod->text(), aAciklama->text(), aMarka->text(), aModel->text(), aSicilNo->text()};
    TYazarKasaKayitSonucu s = yksKaydedildi;
    try {
        s = YazarKasaTanimiKaydet(YazarKasaBaglami(), t, Yeni);
    } catch (const TVeritabaniHatasi &e) {
        YazarKasaHatasi(kKayitYapilmadi, e.Mesaj());
        return;
    }
    switch (s) {
    case yksKodBos:
        return reddet(u"Kod alanını boş bırakamazsınız."_s, aKod);
    case yksAciklamaBos:
        return reddet(u"Açıklama alanını boş bırakamazsınız."_s, aAciklama);
    case yksKodKullanilmis:
        return reddet(kKodKullanilmis, aKod);
    case yksKaydedildi:
        break;
    }
    Kapan(1);
}

// ---- Slip code dialog ----

TYazYeniKod_Sanal::TYazYeniKod_Sanal(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    setObjectName(u"YazYeniKod_Sanal"_s);
    setWindowTitle(u"YAZAR KASA KODU"_s);
    lblBaslik->setText(u"YAZAR KASA KODU"_s);
    lblAciklama->setText(u"Yazar kasa fişi işlenirken kullanılacak kodları ve Defter Bağlantı Hesap Kodlarını bu "
                         u"bölümden yapabilirsiniz"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Yazar Kasa Kod"_s);
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Operasyon = Yeni ? kgiEkleme : kgiDegisiklik;
        k.Aciklama = aAciklama->text().trimmed().left(100);
        k.IslemKod = aKod->text().trimmed().left(20);
    };
    auto *ust = new QWidget(dxAnaLayout);
    ust->setObjectName(u"lgKod"_s);
    auto *form = new QFormLayout(ust);
    aKod = alan(ust, "aKod", 20);
    aAciklama = alan(ust, "aAciklama", 75);
    aKDVOrani = new TvxCurrencyEdit(ust);
    aKDVOrani->setObjectName(u"aKDVOrani"_s);
    form->addRow(u"Kod"_s, aKod);
    form->addRow(u"Açıklama"_s, aAciklama);
    form->addRow(u"KDV Oranı (%) "_s, aKDVOrani);
    koduDuzeltir(aKod);
    ilkHarfBuyuk(aAciklama);
    dxAnaLayoutGroup_Root->addWidget(ust);

    grpHesaplar = new QGroupBox(u"Bağlantı Hesap Kodları"_s, dxAnaLayout);
    grpHesaplar->setObjectName(u"grpHesaplar"_s);
    auto *hesaplar = new QFormLayout(grpHesaplar);
    aSatis = alan(grpHesaplar, "aSatis", 20);
    aKDVHesabi = alan(grpHesaplar, "aKDVHesabi", 20);
    aKasa = alan(grpHesaplar, "aKasa", 20);
    aPos = alan(grpHesaplar, "aPos", 20);
    lblSatis = new QLabel(u"Satış "_s, grpHesaplar);
    lblSatis->setObjectName(u"lblSatis"_s);
    hesaplar->addRow(lblSatis, aSatis);
    hesaplar->addRow(u"KDV"_s, aKDVHesabi);
    hesaplar->addRow(u"Kasa (Nakit)"_s, aKasa);
    hesaplar->addRow(u"Pos Hesabı"_s, aPos);
    for (QLineEdit *e : {aSatis, aKDVHesabi, aKasa, aPos})
        QObject::connect(e, &QLineEdit::editingFinished, e, [e] { e->setText(TurkceBuyukHarfeCevir(e->text())); });
    dxAnaLayoutGroup_Root->addWidget(grpHesaplar);
    Yerlestir(true);
}

bool TYazYeniKod_Sanal::Execute(const QString &Kod)
{
    if (Firma.YazarKasaKodu.trimmed().isEmpty())
        return false;
    const bool muhasebe = Firma.Moduller.Muhasebe;
    auto *form = static_cast<QFormLayout *>(grpHesaplar->layout());
    for (QLineEdit *e : {aKDVHesabi, aKasa, aPos})
        form->setRowVisible(e, muhasebe);
    lblSatis->setText(muhasebe ? u"Satış "_s : u"Entegre Kodu "_s);
    Yeni = Kod.trimmed().isEmpty();
    for (QLineEdit *e : {aKod, aAciklama, aSatis, aKDVHesabi, aKasa, aPos})
        e->clear();
    aKDVOrani->setTutar(Currency());
    lblBaslik->setText(Yeni ? u"YAZAR KASA YENİ KOD"_s : u"YAZAR KASA KOD DÜZELT"_s);
    if (!Yeni) {
        try {
            const auto kodlar = YazarKasaKodlari(YazarKasaBaglami(), Firma.YazarKasaKodu);
            aKod->setText(Kod.trimmed());
            for (const TYazarKasaKodu &k : kodlar)
                if (k.Kod == Kod.trimmed()) {
                    aAciklama->setText(k.Aciklama);
                    Currency oran;
                    if (ReeldenPara(k.KDVOrani, 2, oran))
                        aKDVOrani->setTutar(oran);
                    aSatis->setText(k.NetEntegreKodu);
                    aKDVHesabi->setText(k.KDVEntegreKodu);
                    aKasa->setText(k.KasaEntegreKodu);
                    aPos->setText(k.KrediEntegreKodu);
                }
        } catch (const TVeritabaniHatasi &e) {
            return YazarKasaHatasi(u"YAZAR KASA KODU"_s, e.Mesaj());
        }
    }
    setWindowTitle(lblBaslik->text());
    aKod->setEnabled(Yeni);
    (Yeni ? aKod : aAciklama)->setFocus();
    fYazildi = false;
    Tag = 0;
    ModalGoster(this);
    return fYazildi;
}

void TYazYeniKod_Sanal::KayitGerceklestir()
{
    if (Firma.YazarKasaKodu.trimmed().isEmpty())
        return;
    aKod->setText(YazarKasaKoduDuzelt(TurkceBuyukHarfeCevir(aKod->text())).trimmed());
    if (aKod->text().isEmpty())
        return reddet(u"Kod alanını boş bırakamazsınız."_s, aKod);
    const bool muhasebe = Firma.Moduller.Muhasebe;
    if (muhasebe && aKDVHesabi->text().trimmed().isEmpty() &&
        MesajKutusuGoster(u"K.D.V. hesap kodunu boş bıraktınız devam etmek istiyor musunuz ?"_s, u"DİKKAT"_s, mrSoru,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet) {
        aKDVHesabi->setFocus();
        return;
    }
    TYazarKasaKodu k;
    k.Kod = aKod->text();
    k.Aciklama = aAciklama->text();
    k.KDVOrani = aKDVOrani->Tutar().Ondalik();
    k.NetEntegreKodu = aSatis->text();
    if (muhasebe) {
        k.KDVEntegreKodu = aKDVHesabi->text();
        k.KasaEntegreKodu = aKasa->text();
        k.KrediEntegreKodu = aPos->text();
    }
    try {
        const TYazarKasaKayitSonucu s = YazarKasaKoduKaydet(YazarKasaBaglami(), Firma.YazarKasaKodu, k, Yeni);
        if (s == yksKodKullanilmis)
            MesajKutusuGoster(kKodKullanilmis, kKayitYapilmadi, mrProblem, Dugmeler({dgTamam}));
        fYazildi = s == yksKaydedildi;
    } catch (const TVeritabaniHatasi &e) {
        YazarKasaHatasi(kKayitYapilmadi, e.Mesaj());
    }
    // a taken code closes the dialog too, unsaved
    Kapan(fYazildi ? 1 : 0);
}

TYazYeniKasa_Sanal *YazYeniKasaFormu()
{
    static QPointer<TYazYeniKasa_Sanal> form;
    if (!form)
        form = new TYazYeniKasa_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

TYazYeniKod_Sanal *YazYeniKodFormu()
{
    static QPointer<TYazYeniKod_Sanal> form;
    if (!form)
        form = new TYazYeniKod_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}
