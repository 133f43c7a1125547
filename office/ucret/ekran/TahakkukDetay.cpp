#include "office/ucret/ekran/TahakkukDetay.h"

#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "framework/vxTarih.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_TahakkukDetay.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace OfisEkran;

TOfis_Tahakkuk_Detay::TOfis_Tahakkuk_Detay(QWidget *parent) : QDialog(parent)
{
    Ui::TOfis_Tahakkuk_Detay ui;
    ui.setupUi(this);
    setObjectName(QStringLiteral("Ofis_Tahakkuk_Detay"));
    aOdemeKodu = ui.aOdemeKodu;
    aTarih = ui.aTarih;
    aTahakkukNo = ui.aTahakkukNo;
    lbMusteri = ui.lbMusteri;
    lbEntegreNo = ui.lbEntegreNo;
    lbToplam = ui.lbToplam;
    grSatirlar = ui.grSatirlar;
    btnTamam = ui.btnTamam;
    grSatirlar->setColumnCount(sSutunSayisi);
    grSatirlar->setHorizontalHeaderLabels(
        {QStringLiteral("Kod"), QStringLiteral("Entegre Kodu"), QStringLiteral("Vade"), QStringLiteral("Tutar")});
    grSatirlar->horizontalHeader()->setSectionResizeMode(sKod, QHeaderView::Stretch);
    BasliklariSigdir(grSatirlar);
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui.btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(aOdemeKodu, &QComboBox::currentIndexChanged, this, [this] {
        if (!fDolduruluyor)
            satirlariDoldur();
    });
    connect(grSatirlar, &QTableWidget::itemChanged, this, [this] { toplamiYaz(); });
}

void TOfis_Tahakkuk_Detay::kodlariDoldur()
{
    fDolduruluyor = true;
    aOdemeKodu->clear();
    aOdemeKodu->addItem(QString(), 0);
    try {
        for (const TOdemeKodu &k : OdemeKodlariniOku(Baglam()))
            if (k.UstRefNo <= 0)
                aOdemeKodu->addItem(k.OdemeAdi, k.RefNo);
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
    }
    fDolduruluyor = false;
}

void TOfis_Tahakkuk_Detay::satirlariDoldur()
{
    const QSignalBlocker b(grSatirlar);
    const qint32 ana = aOdemeKodu->currentData().toInt();
    fTahakkuk.AnaKodRefNo = ana;
    try {
        fTahakkuk.Satirlar = TahakkukSatirlariniHazirla(Baglam(), ana, MukellefKoduAcilan);
    } catch (const std::exception &e) {
        fTahakkuk.Satirlar.clear();
        Uyar(QString::fromUtf8(e.what()));
    }
    grSatirlar->setRowCount(int(fTahakkuk.Satirlar.size()));
    for (int i = 0; i < fTahakkuk.Satirlar.size(); ++i) {
        const TTahakkukSatiri &s = fTahakkuk.Satirlar.at(i);
        HucreYaz(grSatirlar, i, sKod, s.OdemeAdi);
        HucreYaz(grSatirlar, i, sEntegreKodu, s.EntegreKodu);
        HucreYaz(grSatirlar, i, sVade, s.Vade.isValid() ? s.Vade.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                 true);
        HucreYaz(grSatirlar, i, sTutar, TutarMetni(s.Tutar), true);
    }
    toplamiYaz();
}

void TOfis_Tahakkuk_Detay::toplamiYaz()
{
    Currency t;
    for (int i = 0; i < grSatirlar->rowCount(); ++i)
        if (const QTableWidgetItem *h = grSatirlar->item(i, sTutar))
            t += TutarOku(h->text()).value_or(Currency());
    lbToplam->setText(TutarMetni(t));
}

int TOfis_Tahakkuk_Detay::Yeni()
{
    Tag = 0;
    fTahakkuk = TTahakkuk();
    fTahakkuk.FirmaKodu = MukellefKoduAcilan;
    AcilanRefNo = 0;
    AcilanEntegreNo_Muhasebeci = Currency();
    kodlariDoldur();
    aOdemeKodu->setEnabled(true);
    aTarih->setDate(QDate::currentDate());
    aTahakkukNo->clear();
    lbMusteri->setText(MukellefKoduAcilan + QStringLiteral(" - ") + MusteriAdi(Baglam(), MukellefKoduAcilan));
    lbEntegreNo->setText(QStringLiteral("Yeni Kayıt"));
    satirlariDoldur();
    return ModalGoster(this);
}

int TOfis_Tahakkuk_Detay::Ac(qint32 refNo)
{
    Tag = 0;
    std::optional<TTahakkuk> t;
    try {
        t = TahakkukOku(Baglam(), refNo);
    } catch (const std::exception &e) {
        Uyar(QString::fromUtf8(e.what()));
    }
    if (!t)
        return QDialog::Rejected;
    fTahakkuk = *t;
    MukellefKoduAcilan = t->FirmaKodu;
    AcilanRefNo = t->RefNo;
    AcilanEntegreNo_Muhasebeci = t->EntegreNo;
    kodlariDoldur();
    fDolduruluyor = true;
    aOdemeKodu->setCurrentIndex(std::max(0, aOdemeKodu->findData(t->AnaKodRefNo)));
    fDolduruluyor = false;
    // the main code of a saved accrual stays
    aOdemeKodu->setEnabled(false);
    aTarih->setDate(t->Tarih);
    aTahakkukNo->setText(t->BelgeNo);
    lbMusteri->setText(t->FirmaKodu + QStringLiteral(" - ") + MusteriAdi(Baglam(), t->FirmaKodu));
    lbEntegreNo->setText(t->EntegreNo > Currency() ? t->EntegreNo.OndalikMetni(0) : QStringLiteral("Yeni Kayıt"));
    const QSignalBlocker b(grSatirlar);
    grSatirlar->setRowCount(int(fTahakkuk.Satirlar.size()));
    for (int i = 0; i < fTahakkuk.Satirlar.size(); ++i) {
        const TTahakkukSatiri &s = fTahakkuk.Satirlar.at(i);
        HucreYaz(grSatirlar, i, sKod, s.OdemeAdi);
        HucreYaz(grSatirlar, i, sEntegreKodu, s.EntegreKodu);
        HucreYaz(grSatirlar, i, sVade, s.Vade.isValid() ? s.Vade.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                 true);
        HucreYaz(grSatirlar, i, sTutar, TutarMetni(s.Tutar), true);
    }
    toplamiYaz();
    return ModalGoster(this);
}

bool TOfis_Tahakkuk_Detay::Kaydet()
{
    if (aTarih->EditValue().isNull()) {
        Uyar(QStringLiteral("Tarih alanı boş olamaz."));
        return false;
    }
    if (aOdemeKodu->currentData().toInt() <= 0) {
        Uyar(QStringLiteral("Ödeme kodu boş olamaz."));
        return false;
    }
    fTahakkuk.FirmaKodu = MukellefKoduAcilan;
    fTahakkuk.AnaKodRefNo = aOdemeKodu->currentData().toInt();
    fTahakkuk.Tarih = aTarih->Date();
    fTahakkuk.BelgeNo = aTahakkukNo->text();
    for (int i = 0; i < fTahakkuk.Satirlar.size(); ++i) {
        const QTableWidgetItem *v = grSatirlar->item(i, sVade), *t = grSatirlar->item(i, sTutar);
        fTahakkuk.Satirlar[i].Vade =
            v ? QDate::fromString(v->text().trimmed(), QStringLiteral("dd.MM.yyyy")) : QDate();
        fTahakkuk.Satirlar[i].Tutar = t ? TutarOku(t->text()) : std::nullopt;
    }
    const TOfisSonuc s = TahakkukKaydet(Baglam(), Muhasebeci(), fTahakkuk);
    if (!s.Hata.isEmpty())
        Uyar(s.Hata);
    if (!s.Basarili)
        return false;
    AcilanRefNo = fTahakkuk.RefNo;
    AcilanEntegreNo_Muhasebeci = fTahakkuk.EntegreNo;
    Tag = 1;
    return true;
}

TOfis_Tahakkuk_Detay *TahakkukDetayFormunuAl()
{
    static QPointer<TOfis_Tahakkuk_Detay> form;
    if (!form)
        // owned by the main window, so it goes with it
        form = new TOfis_Tahakkuk_Detay(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}
