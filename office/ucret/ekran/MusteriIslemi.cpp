#include "office/ucret/ekran/MusteriIslemi.h"

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "framework/vxTarih.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_MusteriIslemi.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

using namespace OfisEkran;

namespace {

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString baslik(int kod)
{
    switch (kod) {
    case ikOfis_MusteridenTahsilat:
        return QStringLiteral("MÜŞTERİDEN TAHSİLAT");
    case ikOfis_MusteriOdemesi:
        return QStringLiteral("TAHAKKUK ÖDEMESİ");
    case ikOfis_KendiOdedi:
        return QStringLiteral("MÜŞTERİ KENDİ ÖDEDİ");
    case ikOfis_OdemeYapmadi:
        return QStringLiteral("MÜŞTERİ ÖDEME YAPMADI");
    default:
        return QStringLiteral("MÜŞTERİ İŞLEMİ");
    }
}

} // namespace

TOfis_Musteri_Islemi_Sanal::TOfis_Musteri_Islemi_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TOfis_Musteri_Islemi_Sanal ui;
    ui.setupUi(this);
    setObjectName(QStringLiteral("Ofis_Musteri_Islemi_Sanal"));
    aTarih = ui.aTarih;
    aBelgeNo = ui.aBelgeNo;
    aAciklama = ui.aAciklama;
    aHesapKodu = ui.aHesapKodu;
    aMusteriHesabi = ui.aMusteriHesabi;
    lbHesapKodu = ui.lbHesapKodu;
    lbMusteriHesabi = ui.lbMusteriHesabi;
    lbMusteri = ui.lbMusteri;
    lbToplam = ui.lbToplam;
    cbMusteriDefteri = ui.cbMusteriDefteri;
    grSatirlar = ui.grSatirlar;
    btnTamam = ui.btnTamam;
    btnSil = ui.btnSil;
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(btnSil, &QPushButton::clicked, this, [this] {
        if (Sil())
            accept();
    });
    btnYazdir = ui.btnYazdir;
    // print is asked: the receipt is printed once the dialog is closed, nothing saved
    connect(btnYazdir, &QPushButton::clicked, this, [this] {
        sayfayiOku();
        Tag = 3;
        accept();
    });
    fMakbuz = new Rapor::TModelVeriSeti(QStringLiteral("Makbuz"), this);
    connect(ui.btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(grSatirlar, &QTableWidget::itemChanged, this, [this] {
        Currency t;
        for (int i = 0; i < grSatirlar->rowCount(); ++i)
            if (const QTableWidgetItem *h = grSatirlar->item(i, tutarSutunu()))
                t += TutarOku(h->text()).value_or(Currency());
        lbToplam->setText(TutarMetni(t));
    });
}

int TOfis_Musteri_Islemi_Sanal::tutarSutunu() const
{
    return fIslem.IslemKodu == ikOfis_MusteridenTahsilat ? 7 : 4;
}

int TOfis_Musteri_Islemi_Sanal::Ac(qint32 IslemID, qint32 TahakkukYili, qint32 TahakkukRefNo, int IslemKodu,
                                   const QString &MukellefKodu)
{
    Tag = 0;
    AcilanIslemKodu = IslemKodu;
    const TCalismaBaglami b = Baglam();
    try {
        std::optional<TMusteriIslemi> i;
        if (IslemID > 0)
            i = MusteriIslemiOku(b, IslemID, IslemKodu, MukellefKodu, TahakkukRefNo, TahakkukYili);
        fIslem = i ? *i : YeniMusteriIslemi(b, IslemKodu, MukellefKodu, TahakkukRefNo, TahakkukYili);
        fMusteriMuhasebe = MusteriMuhasebeDefteri(b, fIslem.MusteriKodu);
        lbMusteri->setText(fIslem.MusteriKodu + QStringLiteral(" - ") + MusteriAdi(b, fIslem.MusteriKodu));
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
        return QDialog::Rejected;
    }
    setWindowTitle(baslik(IslemKodu));
    sayfayiDoldur();
    const int sonuc = ModalGoster(this);
    if (Tag == 3)
        MakbuzYazdir();
    return sonuc;
}

void TOfis_Musteri_Islemi_Sanal::MakbuzYazdir()
{
    static const QStringList alanlar{
        QStringLiteral("IslemTuru"),          QStringLiteral("MukellefAdi"),       QStringLiteral("Tarih"),
        QStringLiteral("BelgeNo"),            QStringLiteral("Aciklama"),          QStringLiteral("TahsilatHesabi"),
        QStringLiteral("Tah_OdemeTipi"),      QStringLiteral("Tah_OdemeKodu"),     QStringLiteral("Tah_TahhakkukNo"),
        QStringLiteral("Tah_Tarih"),          QStringLiteral("Tah_Vade"),          QStringLiteral("Tah_Donem"),
        QStringLiteral("Tah_Tahakkuk"),       QStringLiteral("Tah_TahsilEdilecek"), QStringLiteral("Tah_AdinaYatan"),
        QStringLiteral("Tah_TahsilEdilen")};
    auto *model = new QStandardItemModel(0, int(alanlar.size()), fMakbuz);
    QList<TMakbuzSatiri> satirlar;
    try {
        satirlar = TahsilatMakbuzu(Baglam(), fIslem);
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
        return;
    }
    for (const TMakbuzSatiri &m : std::as_const(satirlar)) {
        QList<QStandardItem *> r;
        for (const QString &v :
             {QStringLiteral("TAHSİLAT"), m.MukellefAdi, tarihMetni(m.Tarih), m.BelgeNo, m.Aciklama, m.TahsilatHesabi,
              m.OdemeTipi, m.OdemeKodu, m.TahakkukNo, tarihMetni(m.TahakkukTarihi), tarihMetni(m.Vade), m.Donem,
              TutarMetni(m.Tahakkuk), TutarMetni(m.TahsilEdilecek), TutarMetni(m.AdinaYatan),
              TutarMetni(m.TahsilEdilen)})
            r << new QStandardItem(v);
        model->appendRow(r);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Ofis Makbuz Tahsilat.fr3");
    istek.RaporAdi = QStringLiteral("Ofis Tahsilat Makbuzu");
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this, model] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fMakbuz->SetModel(model, alanlar);
            r->DataSetBagla(fMakbuz, QStringLiteral("MasterData1"));
        }
    };
    RaporuYazdir(istek);
}

void TOfis_Musteri_Islemi_Sanal::sayfayiDoldur()
{
    const int kod = fIslem.IslemKodu;
    aTarih->setDate(fIslem.Tarih);
    aBelgeNo->setText(fIslem.BelgeNo);
    aAciklama->setText(fIslem.Aciklama);
    aHesapKodu->setText(fIslem.HesapKodu);
    aMusteriHesabi->setText(fIslem.MusteriOdemeHesabi);
    lbHesapKodu->setText(kod == ikOfis_MusteridenTahsilat ? QStringLiteral("Tahsilat Hesabı ")
                         : kod == ikOfis_OdemeYapmadi     ? QStringLiteral("Vadesi Geçmiş Hesabı")
                                                          : QStringLiteral("Ödeme Hesabı"));
    const bool ofisHesabi = kod != ikOfis_KendiOdedi && (kod != ikOfis_OdemeYapmadi || fMusteriMuhasebe);
    lbHesapKodu->setVisible(ofisHesabi);
    aHesapKodu->setVisible(ofisHesabi);
    const bool musteriHesabi = (kod == ikOfis_MusteriOdemesi || kod == ikOfis_KendiOdedi) && fMusteriMuhasebe;
    lbMusteriHesabi->setVisible(musteriHesabi);
    aMusteriHesabi->setVisible(musteriHesabi);
    cbMusteriDefteri->setVisible(musteriHesabi);
    cbMusteriDefteri->setChecked(true);
    btnSil->setEnabled(fIslem.IslemID > 0);
    // only a collection has a receipt design
    btnYazdir->setVisible(kod == ikOfis_MusteridenTahsilat);
    const QSignalBlocker b(grSatirlar);
    grSatirlar->clear();
    if (kod == ikOfis_MusteridenTahsilat) {
        grSatirlar->setColumnCount(8);
        grSatirlar->setHorizontalHeaderLabels({QStringLiteral("Ödeme Kodu"), QStringLiteral("Tahakkuk No"),
                                               QStringLiteral("Vade"), QStringLiteral("Dönem"),
                                               QStringLiteral("Tahakkuk"), QStringLiteral("Tahsil Edilecek"),
                                               QStringLiteral("Adına Yatan"), QStringLiteral("TAHSİL EDİLEN")});
        grSatirlar->setRowCount(int(fIslem.Tahsilatlar.size()));
        for (int i = 0; i < fIslem.Tahsilatlar.size(); ++i) {
            const TTahsilatSatiri &s = fIslem.Tahsilatlar.at(i);
            HucreYaz(grSatirlar, i, 0, s.OdemeAdi);
            HucreYaz(grSatirlar, i, 1, s.BelgeNo);
            HucreYaz(grSatirlar, i, 2, tarihMetni(s.Vade));
            HucreYaz(grSatirlar, i, 3, s.Tarih.toString(QStringLiteral("yyyy-MM")));
            HucreYaz(grSatirlar, i, 4, TutarMetni(s.Tahakkuk));
            HucreYaz(grSatirlar, i, 5, TutarMetni(s.TahsilEdilecek));
            HucreYaz(grSatirlar, i, 6, TutarMetni(s.AdinaYatan));
            HucreYaz(grSatirlar, i, 7, TutarMetni(s.TahsilEdilen), true);
        }
    } else {
        grSatirlar->setColumnCount(5);
        grSatirlar->setHorizontalHeaderLabels(
            {QStringLiteral("Kod"), QStringLiteral("Entegre Kodu"), QStringLiteral("Vade"),
             QStringLiteral("Tahakuk Tutar"),
             kod == ikOfis_OdemeYapmadi ? QStringLiteral("Ödeme Yapılmayan Kısım") : QStringLiteral("Ödenen Tutar")});
        grSatirlar->setRowCount(int(fIslem.Satirlar.size()));
        for (int i = 0; i < fIslem.Satirlar.size(); ++i) {
            const TOdemeSatiri &s = fIslem.Satirlar.at(i);
            HucreYaz(grSatirlar, i, 0, s.OdemeAdi);
            HucreYaz(grSatirlar, i, 1, s.EntegreKodu);
            HucreYaz(grSatirlar, i, 2, tarihMetni(s.Vade));
            HucreYaz(grSatirlar, i, 3, TutarMetni(s.Tahakkuk));
            HucreYaz(grSatirlar, i, 4, TutarMetni(s.Tutar), true);
        }
    }
    grSatirlar->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    BasliklariSigdir(grSatirlar);
}

void TOfis_Musteri_Islemi_Sanal::sayfayiOku()
{
    fIslem.Tarih = aTarih->EditValue().isNull() ? QDate() : aTarih->Date();
    fIslem.BelgeNo = aBelgeNo->text().trimmed();
    fIslem.Aciklama = aAciklama->text();
    fIslem.HesapKodu = aHesapKodu->isHidden() ? QString() : aHesapKodu->text();
    fIslem.MusteriOdemeHesabi = aMusteriHesabi->text();
    fIslem.MusteriDefterineIsle = cbMusteriDefteri->isChecked();
    const int c = tutarSutunu();
    for (int i = 0; i < grSatirlar->rowCount(); ++i) {
        const QTableWidgetItem *h = grSatirlar->item(i, c);
        const std::optional<Currency> t = h ? TutarOku(h->text()) : std::nullopt;
        if (fIslem.IslemKodu == ikOfis_MusteridenTahsilat && i < fIslem.Tahsilatlar.size())
            fIslem.Tahsilatlar[i].TahsilEdilen = t;
        else if (i < fIslem.Satirlar.size())
            fIslem.Satirlar[i].Tutar = t;
    }
}

bool TOfis_Musteri_Islemi_Sanal::Kaydet()
{
    sayfayiOku();
    const TCalismaBaglami b = Baglam();
    const QString denetim = MusteriIslemiDenetle(b, fIslem, fMusteriMuhasebe);
    if (!denetim.isEmpty()) {
        Uyar(denetim);
        return false;
    }
    const TOfisSonuc s = MusteriIslemiKaydet(b, Muhasebeci(), fIslem);
    if (!s.Basarili) {
        Uyar(s.Hata);
        return false;
    }
    Tag = 1;
    return true;
}

bool TOfis_Musteri_Islemi_Sanal::Sil()
{
    if (fIslem.IslemID < 1)
        return false;
    if (!Onayla(QStringLiteral("Ekrandaki kayıt silinecektir. Onaylıyor musunuz?"), QStringLiteral("SİL")))
        return false;
    const TOfisSonuc s = MusteriIslemiSil(Baglam(), Muhasebeci(), fIslem);
    if (!s.Basarili) {
        if (!s.Hata.isEmpty())
            Uyar(s.Hata);
        return false;
    }
    Tag = 1;
    return true;
}

TOfis_Musteri_Islemi_Sanal *MusteriIslemiFormunuAl()
{
    static QPointer<TOfis_Musteri_Islemi_Sanal> form;
    if (!form)
        // owned by the main window, so it goes with it
        form = new TOfis_Musteri_Islemi_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}
