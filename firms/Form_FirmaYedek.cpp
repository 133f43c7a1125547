#include "firms/Form_FirmaYedek.h"

#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include "ui_Form_FirmaYedek.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString kDosyaSuzgeci = u"Firma / yıl yedekleri (*.FYD *.fyd);;Bütün dosyalar (*)"_s;

QString sayiMetni(qint64 n)
{
    return QLocale(QLocale::Turkish).toString(n);
}

} // namespace

// ---- The common screen ----

TFirmaYedekEkrani::TFirmaYedekEkrani(QWidget *sahip, const QString &nesneAdi, const QString &baslik,
                                     const QString &komut)
    : TPelorinForm(sahip), ui(std::make_unique<Ui::TFirmaYedekEkrani>())
{
    ui->setupUi(this);
    setObjectName(nesneAdi);
    ui->btnCalistir->setText(komut);

    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(baslik);
    VelnaForm1->setFormTipi(tftCalismaEkrani);

    Islem_Calistir = new TOzelIslem(this);
    Islem_Calistir->setObjectName(u"Islem_Calistir"_s);
    Islem_Calistir->setAciklama(komut);
    Islem_Calistir->Ozellikler =
        IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioDurum);
    Islem_Calistir->ProcessMessages = true;
    // The screen is shut while the copy runs: the file and the firm stay what the run was started with.
    Islem_Calistir->FormuKilitle = true;
    Islem_Calistir->OnGerceklestir = [this] { Calistir(); };

    actCalistir = new QAction(komut, this);
    actCalistir->setObjectName(u"actCalistir"_s);
    actCalistir->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actCalistir, &QAction::triggered, Islem_Calistir, [this] { Islem_Calistir->Baslat(); });
    Islem_Calistir->Aksiyon = actCalistir;
    addAction(actCalistir);
    connect(ui->btnCalistir, &QPushButton::clicked, actCalistir, &QAction::trigger);
    connect(ui->btnDosyaSec, &QToolButton::clicked, this, [this] { DosyaSec(); });

    ui->edFirmaKodu->setText(Firma.GercekKod);
    ui->edYil->setValue(Firma.Yil >= 1900 ? Firma.Yil : QDate::currentDate().year());
}

TFirmaYedekEkrani::~TFirmaYedekEkrani() = default;

QString TFirmaYedekEkrani::FirmaKodu() const
{
    return ui->edFirmaKodu->text().trimmed();
}

int TFirmaYedekEkrani::Yil() const
{
    return ui->edYil->value();
}

QString TFirmaYedekEkrani::Dosya() const
{
    return ui->edDosya_NM->text().trimmed();
}

void TFirmaYedekEkrani::DosyaAta(const QString &dosya)
{
    ui->edDosya_NM->setText(QDir::toNativeSeparators(dosya));
}

QString TFirmaYedekEkrani::Bilgi() const
{
    return ui->lblBilgi->text();
}

void TFirmaYedekEkrani::BilgiAta(const QString &metin)
{
    ui->lblBilgi->setText(metin);
}

TFirmaYedekIlerleme TFirmaYedekEkrani::Ilerleme() const
{
    TOzelIslem *islem = Islem_Calistir;
    return [islem](const QString &metin, double konum) {
        islem->Ilerle(metin, false, konum);
        return islem->DevamEdiyor();
    };
}

void TFirmaYedekEkrani::SonucuGoster(const TFirmaYedekSonucu &sonuc, const QString &basari)
{
    fSonuc = sonuc;
    if (sonuc.Tamam) {
        BilgiAta(basari);
        MesajKutusuGoster(basari, u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
        return;
    }
    BilgiAta(sonuc.Hata);
    const QStringList ayrinti = sonuc.Ayrinti.isEmpty() ? QStringList() : QStringList{sonuc.Ayrinti};
    MesajKutusuGoster(sonuc.Hata, u"HATA"_s, mrHata, Dugmeler({dgTamam}), dgTanimsiz,
                      ayrinti.isEmpty() ? nullptr : &ayrinti);
}

// ---- Backup ----

TFirmaYedekle::TFirmaYedekle(QWidget *sahip)
    : TFirmaYedekEkrani(sahip, u"FirmaYedekle"_s, u"Firma / Yıl Yedekle"_s, u"Yedekle"_s)
{
    varsayilanDosya();
    // The offered name follows the firm and year until the user picks a file.
    const auto degisti = [this] {
        if (!fDosyaSecildi)
            varsayilanDosya();
    };
    connect(ui->edFirmaKodu, &QLineEdit::textEdited, this, degisti);
    connect(ui->edYil, &QSpinBox::valueChanged, this, degisti);
    connect(ui->edDosya_NM, &QLineEdit::textEdited, this, [this] { fDosyaSecildi = true; });
}

void TFirmaYedekle::varsayilanDosya()
{
    DosyaAta(QDir(FirmaYedekKlasoru()).filePath(FirmaYedegiVarsayilanAdi(FirmaKodu(), Yil())));
}

void TFirmaYedekle::DosyaSec()
{
    const QString dosya = QFileDialog::getSaveFileName(this, u"Yedek Dosyası"_s, Dosya(), kDosyaSuzgeci);
    if (dosya.isEmpty())
        return;
    fDosyaSecildi = true;
    DosyaAta(dosya);
}

void TFirmaYedekle::Calistir()
{
    const QString dosya = QDir::fromNativeSeparators(Dosya());
    if (dosya.isEmpty()) {
        MesajKutusuGoster(u"Yedek dosyasının adını yazın."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // The file dialog asks before it names an existing file; a typed name is asked here.
    if (QFileInfo::exists(dosya) &&
        MesajKutusuGoster(u"%1 dosyası var. Üzerine yazılsın mı?"_s.arg(QDir::toNativeSeparators(dosya)), u"DİKKAT !"_s,
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    const TFirmaYedekSonucu sonuc = FirmaYiliniYedekle(FirmaKodu(), Yil(), dosya, FirmaYedekSablonu(), Ilerleme());
    SonucuGoster(sonuc, u"%1 firmasının %2 yılı yedeklendi: %3 kayıt.\n%4"_s.arg(FirmaKodu())
                            .arg(Yil())
                            .arg(sayiMetni(sonuc.KayitSayisi), QDir::toNativeSeparators(dosya)));
}

// ---- Restore ----

TFirmaGeriYukle::TFirmaGeriYukle(QWidget *sahip)
    : TFirmaYedekEkrani(sahip, u"FirmaGeriYukle"_s, u"Firma / Yıl Geri Yükle"_s, u"Geri Yükle"_s)
{
    connect(ui->edDosya_NM, &QLineEdit::editingFinished, this, [this] { YedekBilgisiniGoster(); });
}

void TFirmaGeriYukle::DosyaSec()
{
    const QString dosya = QFileDialog::getOpenFileName(
        this, u"Yedek Dosyası"_s, Dosya().isEmpty() ? FirmaYedekKlasoru() : Dosya(), kDosyaSuzgeci);
    if (dosya.isEmpty())
        return;
    DosyaAta(dosya);
    YedekBilgisiniGoster();
}

void TFirmaGeriYukle::YedekBilgisiniGoster()
{
    const QString dosya = QDir::fromNativeSeparators(Dosya());
    if (dosya.isEmpty()) {
        BilgiAta(QString());
        return;
    }
    TFirmaYedekBilgisi b;
    KumSaatiAc(u"Yedek dosyası okunuyor.."_s);
    const TFirmaYedekSonucu sonuc = FirmaYedeginiOku(dosya, &b);
    KumSaatiKapat();
    if (!sonuc.Tamam) {
        BilgiAta(sonuc.Hata);
        return;
    }
    // With no firm chosen the backup's own is the one to restore.
    if (FirmaKodu().isEmpty()) {
        ui->edFirmaKodu->setText(b.FirmaKodu);
        ui->edYil->setValue(b.Yil);
    }
    BilgiAta(u"Yedekteki firma: %1, yıl: %2\nAlındığı tarih: %3, program sürümü: %4, veri sürümü: %5\n"
             u"Kayıt sayısı: %6"_s.arg(b.FirmaKodu)
                 .arg(b.Yil)
                 .arg(QLocale(QLocale::Turkish).toString(b.Tarih, u"dd.MM.yyyy HH:mm"_s), b.ProgramSurumu)
                 .arg(b.VeriSurumu)
                 .arg(sayiMetni(b.ToplamKayit())));
}

void TFirmaGeriYukle::Calistir()
{
    const QString dosya = QDir::fromNativeSeparators(Dosya());
    if (dosya.isEmpty()) {
        MesajKutusuGoster(u"Geri yüklenecek yedek dosyasını seçin."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // A file that is no backup at all is refused before the question; the restore checks it whole again.
    {
        TFirmaYedekBilgisi b;
        KumSaatiAc(u"Yedek dosyası okunuyor.."_s);
        const TFirmaYedekSonucu okunan = FirmaYedeginiOku(dosya, &b);
        KumSaatiKapat();
        if (!okunan.Tamam) {
            SonucuGoster(okunan, QString());
            return;
        }
    }
    if (MesajKutusuGoster(u"%1 firmasının %2 yılına ait bütün kayıtlar silinip yedektekilerle değiştirilecek. "
                          u"Onaylıyor musunuz?"_s.arg(FirmaKodu())
                              .arg(Yil()),
                          u"DİKKAT !"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    const TFirmaYedekSonucu sonuc = FirmaYiliniGeriYukle(dosya, FirmaKodu(), Yil(), Ilerleme());
    // The open screens of the working year read their rows again: what they show was replaced.
    if (sonuc.Tamam && GlobalVelnaProje && FirmaKodu() == Firma.GercekKod && Yil() == Firma.Yil)
        GlobalVelnaProje->FirmaDegisti();
    SonucuGoster(sonuc, u"%1 firmasının %2 yılı yedekten geri yüklendi: %3 kayıt."_s.arg(FirmaKodu())
                            .arg(Yil())
                            .arg(sayiMetni(sonuc.KayitSayisi)));
}

void FirmaYedekSiniflariniKaydet()
{
    FormSinifiKaydet(TFirmaYedekle::staticMetaObject, [](QWidget *sahip) { return new TFirmaYedekle(sahip); });
    FormSinifiKaydet(TFirmaGeriYukle::staticMetaObject, [](QWidget *sahip) { return new TFirmaGeriYukle(sahip); });
}
