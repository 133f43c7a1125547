#include "ledger/ekran/BankaAktarimi.h"
#include "ledger/BankaAktarimiMotoru.h"
#include "ui_BankaAktarimi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/OfisSorgulari.h"
#include "firms/aktarim/TabloAktarim.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VeriBaglantisi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

TMuhasebe_ExcelBankaAktar::TMuhasebe_ExcelBankaAktar(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMuhasebe_ExcelBankaAktar>())
{
    VelnaForm1 =
        CalismaEkraniKur(this, QStringLiteral("Muhasebe_ExcelBankaAktar"), QStringLiteral("Excel'den Banka Aktar"));
    ui->setupUi(this);
    connect(ui->btnDosya, &QPushButton::clicked, this, [this] { dosyaSec(); });
    connect(ui->btnAktar, &QPushButton::clicked, this, [this] { Aktar(); });
    VelnaForm1->Islemler()->IceAktar->OnGerceklestir = [this] { Aktar(); };
    // templates made meanwhile in the template screen
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] {
        SablonlariYukle();
        KurallariYukle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { KurallariYukle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { KurallariYukle(); };

    QTableWidget *g = ui->grKurallar;
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->verticalHeader()->hide();
    connect(g, &QTableWidget::itemChanged, this, [this] { fKurallarDegisti = true; });
    connect(ui->btnKuralEkle, &QPushButton::clicked, this, [this, g] {
        const QSignalBlocker b(g);
        g->insertRow(g->rowCount());
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(g->rowCount() - 1, c, new QTableWidgetItem);
        g->setCurrentCell(g->rowCount() - 1, 0);
        fKurallarDegisti = true;
    });
    connect(ui->btnKuralSil, &QPushButton::clicked, this, [this, g] {
        if (g->currentRow() >= 0) {
            g->removeRow(g->currentRow());
            fKurallarDegisti = true;
        }
    });
    connect(ui->btnKurallariKaydet, &QPushButton::clicked, this, [this] { KurallariKaydet(); });
    SablonlariYukle();
    KurallariYukle();
}

void TMuhasebe_ExcelBankaAktar::KurallariYukle()
{
    QTableWidget *g = ui->grKurallar;
    const QSignalBlocker b(g);
    g->setRowCount(0);
    if (!Firma.GercekKod.trimmed().isEmpty())
        for (const TBankaKurali &k : BankaKurallariniOku(Firma.GercekKod, int(Firma.Yil))) {
            const int r = g->rowCount();
            g->insertRow(r);
            int c = 0;
            for (const QString &m : {k.Aranan, k.Haric, k.Aciklama, k.HesapKodu})
                g->setItem(r, c++, new QTableWidgetItem(m));
        }
    fKurallarDegisti = false;
}

bool TMuhasebe_ExcelBankaAktar::KurallariKaydet()
{
    QTableWidget *g = ui->grKurallar;
    const auto hucre = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text().trimmed() : QString(); };
    QList<TBankaKurali> kurallar;
    for (int r = 0; r < g->rowCount(); ++r) {
        const TBankaKurali k{0, hucre(r, 0), hucre(r, 1), hucre(r, 2), hucre(r, 3)};
        // a row left blank is no rule
        if (!(k.Aranan + k.Haric + k.Aciklama + k.HesapKodu).isEmpty())
            kurallar << k;
    }
    QStringList hatalar;
    if (Firma.GercekKod.trimmed().isEmpty())
        hatalar << QStringLiteral("Aktarım için önce bir firma seçin.");
    else if (BankaKurallariniKaydet(Firma.GercekKod, int(Firma.Yil), kurallar, hatalar)) {
        KurallariYukle();
        ui->mmSonuc->setPlainText(QStringLiteral("%1 aktarım tanımı kaydedildi.").arg(kurallar.size()));
        return true;
    }
    ui->mmSonuc->setPlainText(hatalar.join(u'\n'));
    MesajKutusuGoster(hatalar.join(u'\n'), QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    return false;
}

TMuhasebe_ExcelBankaAktar::~TMuhasebe_ExcelBankaAktar() = default;

void TMuhasebe_ExcelBankaAktar::SablonlariYukle()
{
    const QVariant secili = ui->cbSablon->currentData();
    ui->cbSablon->clear();
    for (const TBankaSablonu &s : BankaSablonlariniOku())
        ui->cbSablon->addItem(QStringLiteral("%1 - %2").arg(s.Kod, s.Ad), s.ID);
    const int i = ui->cbSablon->findData(secili);
    if (i >= 0)
        ui->cbSablon->setCurrentIndex(i);
}

void TMuhasebe_ExcelBankaAktar::dosyaSec()
{
    const QString dosya =
        QFileDialog::getOpenFileName(this, QStringLiteral("Banka Ekstresi"), ui->edDosya->text(),
                                     QStringLiteral("Tablo Dosyaları (*.xlsx *.xls *.csv *.txt);;Tüm Dosyalar (*)"));
    if (!dosya.isEmpty())
        ui->edDosya->setText(QDir::toNativeSeparators(dosya));
}

bool TMuhasebe_ExcelBankaAktar::Aktar()
{
    ui->mmSonuc->clear();
    const auto goster = [this](const QString &m) {
        ui->mmSonuc->setPlainText(m);
        MesajKutusuGoster(m, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    TSablonKaydi sablon;
    if (ui->cbSablon->currentIndex() < 0 ||
        !AktarimSablonuOku(ui->cbSablon->currentData(), 1, sablon, quint8(kBankaEkstresiIslemTuru)))
        return goster(QStringLiteral("Bir banka ekstresi şablonu seçin."));
    const QString dosya = QDir::fromNativeSeparators(ui->edDosya->text().trimmed());
    if (dosya.isEmpty())
        return goster(QStringLiteral("Aktarılacak dosyayı seçin."));
    // the import reads the stored rules, not those being typed
    if (fKurallarDegisti)
        return goster(QStringLiteral("Aktarım tanımlarındaki değişiklikleri önce kaydedin."));
    if (MesajKutusuGoster(QStringLiteral("Banka ekstresi muhasebe fişine aktarılacak. Devam edilsin mi?"),
                          QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir})) != dgEvet)
        return false;
    // a row the bank account already holds is posted again only when the user says so for that row
    QSet<int> yine;
    const TBankaAktarimSonucu okunan =
        BankaEkstresiniOku(sablon, dosya, Firma.GercekKod, int(Firma.Yil), ui->edBankaHesabi->text());
    for (const TBankaHareketi &h : okunan.Hareketler)
        if (h.OncedenAktarilmis &&
            MesajKutusuGoster(QStringLiteral("%1 bu banka hesabına daha önce aktarılmış. Yine de aktarılsın mı?")
                                  .arg(BankaHareketiMetni(h)),
                              QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
            yine.insert(h.Satir);
    const TBankaAktarimSonucu sonuc = BankaEkstresiniAktar(sablon, dosya, Firma.GercekKod, int(Firma.Yil),
                                                           ui->edBankaHesabi->text(), QString(), yine);
    if (!sonuc.Basarili)
        return goster(sonuc.Mesaj());
    ui->mmSonuc->setPlainText(sonuc.Mesaj());
    return true;
}

void BankaAktarimEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_ExcelBankaAktar::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_ExcelBankaAktar(sahip); });
}
