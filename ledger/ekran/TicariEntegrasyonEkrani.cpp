#include "ledger/ekran/TicariEntegrasyonEkrani.h"

#include "ui_TicariEntegrasyonEkrani.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/IsletmeHesapPlani.h"

#include <QAction>
#include <QFileDialog>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

namespace {

bool uyar(const QString &metin)
{
    const QStringList detay = metin.split(u'\n').mid(1);
    MesajKutusuGoster(metin.section(u'\n', 0, 0), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTanimsiz,
                      detay.isEmpty() ? nullptr : &detay);
    return false;
}

} // namespace

TMuhasebe_TicariEntegrasyonu::TMuhasebe_TicariEntegrasyonu(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMuhasebe_TicariEntegrasyonu>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"Muhasebe_TicariEntegrasyonu"_s, u"Ticari Entegrasyon"_s);
    mdHesaplar = new QStandardItemModel(0, 2, this);
    mdHesaplar->setHorizontalHeaderLabels({u"Hesap Kodu"_s, u"Hesap Adı"_s});
    ListeGridiniHazirla(ui->grHesaplar, mdHesaplar, 1);
    mdCariler = new QStandardItemModel(0, 4, this);
    mdCariler->setHorizontalHeaderLabels({u"Vergi / T.C. No"_s, u"Unvanı"_s, u"Vergi Dairesi"_s, u"Adres"_s});
    ListeGridiniHazirla(ui->grCariler, mdCariler, 1);

    actAktar = new QAction(u"Aktar"_s, this);
    actAktar->setObjectName(u"actAktar"_s);
    actAktar->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actAktar, &QAction::triggered, this, [this] { Aktar(); });
    addAction(actAktar);
    connect(ui->btnAktar, &QPushButton::clicked, actAktar, &QAction::trigger);
    connect(ui->btnDosyaSec, &QToolButton::clicked, this, [this] {
        const QString d =
            QFileDialog::getOpenFileName(this, u"Ticari Entegrasyon"_s, ui->edVeritabani->text(),
                                         u"Veritabanları (*.FDB *.fdb *.GDB *.gdb);;Bütün dosyalar (*)"_s);
        if (!d.isEmpty())
            ui->edVeritabani->setText(d);
    });
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] {
        if (!Oku())
            VelnaForm1->Islemler()->Hazirla->Hata = true;
    };
}

TMuhasebe_TicariEntegrasyonu::~TMuhasebe_TicariEntegrasyonu() = default;

void TMuhasebe_TicariEntegrasyonu::BaglantiAta(const QString &veritabani, const QString &kullanici,
                                               const QString &parola)
{
    ui->edVeritabani->setText(veritabani);
    ui->edKullanici->setText(kullanici);
    ui->edParola->setText(parola);
}

QString TMuhasebe_TicariEntegrasyonu::Bilgi() const
{
    return ui->lblBilgi->text();
}

bool TMuhasebe_TicariEntegrasyonu::Oku()
{
    mdHesaplar->removeRows(0, mdHesaplar->rowCount());
    mdCariler->removeRows(0, mdCariler->rowCount());
    QString hata;
    if (!TicariVerileriOku({ui->edVeritabani->text(), ui->edKullanici->text(), ui->edParola->text()}, fVeriler,
                           &hata)) {
        ui->lblBilgi->setText(hata.section(u'\n', 0, 0));
        return uyar(hata);
    }
    for (const TTicariHesap &h : std::as_const(fVeriler.Hesaplar))
        mdHesaplar->appendRow({new QStandardItem(h.Kod), new QStandardItem(h.Ad)});
    for (const TTicariCari &c : std::as_const(fVeriler.Cariler))
        mdCariler->appendRow({new QStandardItem(c.VergiNo), new QStandardItem(c.Unvani),
                              new QStandardItem(c.VergiDairesi), new QStandardItem(c.Adres)});
    ui->lblBilgi->setText(
        u"%1 hesap ve %2 cari hesap okundu."_s.arg(fVeriler.Hesaplar.size()).arg(fVeriler.Cariler.size()));
    return true;
}

bool TMuhasebe_TicariEntegrasyonu::Aktar()
{
    if (fVeriler.Hesaplar.isEmpty() && fVeriler.Cariler.isEmpty())
        return uyar(u"Önce ticari programın kayıtlarını hazırlayınız."_s);
    TTicariAktarimSonucu s;
    QString hata;
    if (!TicariVerileriAktar(Firma.GercekKod, int(Firma.Yil), fVeriler, ui->chkHesaplar->isChecked(),
                             ui->chkCariler->isChecked(), s, &hata))
        return uyar(hata);
    if (s.YeniHesap > 0)
        HesapPlanlariFirmaDegisti();
    const QString m =
        u"%1 hesap açıldı (%2 hesap zaten vardı), %3 cari hesap eklendi (%4 cari hesap zaten vardı)."_s.arg(s.YeniHesap)
            .arg(s.MevcutHesap)
            .arg(s.YeniCari)
            .arg(s.MevcutCari);
    ui->lblBilgi->setText(m);
    MesajKutusuGoster(m, u"İşlem Tamam"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void TicariEntegrasyonEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_TicariEntegrasyonu::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_TicariEntegrasyonu(sahip); });
}
