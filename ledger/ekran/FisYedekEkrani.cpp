#include "ledger/ekran/FisYedekEkrani.h"

#include "ui_FisYedekEkrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/FisListesiTemeli.h"
#include "ledger/ListeModeli.h"
#include "records/kodlar/GenelYordamlar.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

namespace {

const QString kSuzgec = u"Fiş yedekleri (*.FIY *.fiy);;Bütün dosyalar (*)"_s;

QString turAdi(TEntegrasyonFisTipi t)
{
    if (t == eftGider || t == eftGelir)
        return IsletmeFisTuruAdi(t == eftGelir ? 1 : 0);
    return MuhasebeFisTuruAdi(int(t) - int(eftMahsup));
}

} // namespace

TFisYedekEkrani::TFisYedekEkrani(QWidget *sahip, const QString &ad, const QString &baslik, const QString &komut)
    : TPelorinForm(sahip), ui(std::make_unique<Ui::TFisYedekEkrani>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, ad, baslik);
    ui->aDonem->setDonem(tadCalisilanYil);
    ui->btnCalistir->setText(komut);
    mdFisler = new QStandardItemModel(0, 5, this);
    mdFisler->setHorizontalHeaderLabels({u"Tarih"_s, u"Fiş Türü"_s, u"Fiş No"_s, u"Açıklama"_s, u"Tutar"_s});
    ListeGridiniHazirla(ui->grFisler, mdFisler, 3);

    actCalistir = new QAction(komut, this);
    actCalistir->setObjectName(u"actCalistir"_s);
    actCalistir->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actCalistir, &QAction::triggered, this, [this] { Calistir(); });
    addAction(actCalistir);
    connect(ui->btnCalistir, &QPushButton::clicked, actCalistir, &QAction::trigger);
    connect(ui->btnDosyaSec, &QToolButton::clicked, this, [this] { dosyaSec(); });
    connect(ui->chkTumu, &QCheckBox::toggled, this, [this](bool secili) {
        for (int r = 0; r < mdFisler->rowCount(); ++r)
            SatirSec(r, secili);
    });
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] {
        if (!ListeyiHazirla())
            VelnaForm1->Islemler()->Hazirla->Hata = true;
    };
    const auto temizle = [this] {
        ui->aDonem->CalismaDoneminiGuncelle();
        listeyiBosalt();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnYilDegisti = temizle;
}

TFisYedekEkrani::~TFisYedekEkrani() = default;

QString TFisYedekEkrani::Dosya() const
{
    return ui->edDosya_NM->text().trimmed();
}

void TFisYedekEkrani::DosyaAta(const QString &dosya)
{
    ui->edDosya_NM->setText(QDir::toNativeSeparators(dosya));
}

QString TFisYedekEkrani::Bilgi() const
{
    return ui->lblBilgi->text();
}

QList<int> TFisYedekEkrani::Secilenler() const
{
    QList<int> s;
    for (int r = 0; r < mdFisler->rowCount(); ++r)
        if (mdFisler->item(r, 0)->checkState() == Qt::Checked)
            s << r;
    return s;
}

void TFisYedekEkrani::SatirSec(int satir, bool secili)
{
    if (QStandardItem *i = mdFisler->item(satir, 0))
        i->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

void TFisYedekEkrani::satirEkle(const QDate &tarih, const QString &tur, Currency fisNo, const QString &aciklama,
                                Currency toplam, int yil)
{
    auto *t = new QStandardItem(tarih.toString(u"dd.MM.yyyy"_s));
    t->setCheckable(true);
    t->setCheckState(ui->chkTumu->isChecked() ? Qt::Checked : Qt::Unchecked);
    auto *tutar = new QStandardItem(ParaHucresi(toplam, yil));
    tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mdFisler->appendRow(
        {t, new QStandardItem(tur), new QStandardItem(NumaraMetni(fisNo)), new QStandardItem(aciklama), tutar});
}

void TFisYedekEkrani::listeyiBosalt()
{
    mdFisler->removeRows(0, mdFisler->rowCount());
}

void TFisYedekEkrani::bilgiAta(const QString &metin)
{
    ui->lblBilgi->setText(metin);
}

bool TFisYedekEkrani::uyar(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return false;
}

// ---- Backup ----

TFisleriYedekle::TFisleriYedekle(QWidget *sahip)
    : TFisYedekEkrani(sahip, u"FisleriYedekle"_s, u"Fişleri Yedekle"_s, u"Yedekle"_s)
{
    DosyaAta(FisYedegiVarsayilanDosyasi(Firma.GercekKod, int(Firma.Yil)));
}

void TFisleriYedekle::dosyaSec()
{
    const QString d = QFileDialog::getSaveFileName(this, u"Fişleri Yedekle"_s, Dosya(), kSuzgec);
    if (!d.isEmpty())
        DosyaAta(d);
}

bool TFisleriYedekle::ListeyiHazirla()
{
    listeyiBosalt();
    fSatirlar.clear();
    if (Firma.GercekKod.trimmed().isEmpty())
        return uyar(u"Henüz firma seçilmemiş."_s);
    try {
        fSatirlar = YedeklenecekFisler(Firma.GercekKod, int(Firma.Yil), ui->aDonem->Baslangic().date(),
                                       ui->aDonem->Bitis().date());
    } catch (const std::exception &e) {
        return uyar(u"Fişler okunamadı.\n%1"_s.arg(QString::fromUtf8(e.what())));
    }
    for (const TYedekFisSatiri &s : std::as_const(fSatirlar))
        satirEkle(s.Tarih, turAdi(s.Tip), s.FisNo, s.Aciklama, s.Toplam, int(Firma.Yil));
    bilgiAta(u"%1 fiş listelendi."_s.arg(fSatirlar.size()));
    return true;
}

bool TFisleriYedekle::Calistir()
{
    QList<qint32> idler;
    for (const int r : Secilenler())
        idler << fSatirlar.at(r).KayitID;
    QString hata;
    if (!FisleriYedekle(Firma.GercekKod, int(Firma.Yil), idler, Dosya(), &hata)) {
        bilgiAta(hata);
        return uyar(hata);
    }
    const QString m = u"%1 fiş %2 dosyasına yedeklendi."_s.arg(idler.size()).arg(Dosya());
    bilgiAta(m);
    MesajKutusuGoster(m, u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

// ---- Restore ----

TFisleriGeriYukle::TFisleriGeriYukle(QWidget *sahip)
    : TFisYedekEkrani(sahip, u"FisleriGeriYukle"_s, u"Fişleri Geri Yükle"_s, u"Geri Yükle"_s)
{
    // the backup gives the vouchers; their dates are its own
    ui->aDonem->hide();
}

void TFisleriGeriYukle::dosyaSec()
{
    const QString d = QFileDialog::getOpenFileName(this, u"Fişleri Geri Yükle"_s, Dosya(), kSuzgec);
    if (d.isEmpty())
        return;
    DosyaAta(d);
    ListeyiHazirla();
}

bool TFisleriGeriYukle::ListeyiHazirla()
{
    listeyiBosalt();
    fYedek = TFisYedegi();
    QString hata;
    if (!FisYedeginiOku(Dosya(), fYedek, &hata)) {
        bilgiAta(hata);
        return uyar(hata);
    }
    for (const TEntegrasyon &e : std::as_const(fYedek.Fisler))
        satirEkle(e.FisTarihi, turAdi(e.FisTipi), e.FisNo(), e.FisAciklamasi, e.FisToplami(), fYedek.Yil);
    bilgiAta(u"%1 firmasının %2 yılına ait %3 fiş (%4)."_s.arg(fYedek.FirmaKodu)
                 .arg(fYedek.Yil)
                 .arg(fYedek.Fisler.size())
                 .arg(fYedek.Tarih.toString(u"dd.MM.yyyy HH:mm"_s)));
    return true;
}

bool TFisleriGeriYukle::Calistir()
{
    const QString firma = Firma.GercekKod.trimmed();
    if (firma.isEmpty())
        return uyar(u"Henüz firma seçilmemiş."_s);
    const QList<int> secilen = Secilenler();
    if (secilen.isEmpty())
        return uyar(u"Geri yüklenecek fiş seçilmedi."_s);
    if (MesajKutusuGoster(u"Seçilen %1 fiş %2 firmasının %3 yılına yeni fiş olarak yazılacak. Onaylıyor musunuz ?"_s
                              .arg(secilen.size())
                              .arg(firma)
                              .arg(Firma.Yil),
                          u"DİKKAT !"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata, yedek;
    int yazilan = 0;
    if (!FisleriGeriYukle(fYedek, secilen, firma, int(Firma.Yil), &yedek, &yazilan, &hata)) {
        bilgiAta(hata);
        return uyar(hata);
    }
    const QString m =
        u"%1 fiş geri yüklendi. Önceki durumun yedeği: %2"_s.arg(yazilan).arg(QDir::toNativeSeparators(yedek));
    bilgiAta(m);
    MesajKutusuGoster(m, u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void FisYedekEkranlariniKaydet()
{
    FormSinifiKaydet(TFisleriYedekle::staticMetaObject, [](QWidget *sahip) { return new TFisleriYedekle(sahip); });
    FormSinifiKaydet(TFisleriGeriYukle::staticMetaObject, [](QWidget *sahip) { return new TFisleriGeriYukle(sahip); });
}
