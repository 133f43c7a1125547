#include "authority/ekran/GibBaglan.h"

#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ag/HttpIstemcisi.h"
#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include "ui_GibBaglan.h"

#include <nlohmann/json.hpp>

#include <QLoggingCategory>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcGib)

using namespace Qt::StringLiterals;

namespace {

const QString kDikkat = u"DİKKAT !"_s;
const QString kBaglantiYok = u"İnternete erişilemiyor. Lütfen bağlantınızı kontrol ediniz."_s;

void dikkat(const QString &metin, const QStringList &ayrinti = {})
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}), dgTamam, ayrinti.isEmpty() ? nullptr : &ayrinti);
}

QString kodla(const QString &deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

} // namespace

TGib_Baglan::TGib_Baglan(QWidget *parent)
    : QDialog(parent), clHttp1(GibHttpIstemcisi()), ui(std::make_unique<Ui::TGib_Baglan>())
{
    ui->setupUi(this);
    lblFirma = ui->lblFirma;
    lblIslem = ui->lblIslem;
    Image1 = ui->Image1;
    aKepceKodu = ui->aKepceKodu;
    btnGiris = ui->btnGiris;
    btnIptal = ui->btnIptal;
    btnYenile = ui->btnYenile;
    clHttp1->Istek.BaslikEkle("Accept", "*/*");
    connect(btnGiris, &QPushButton::clicked, this, &TGib_Baglan::btnGirisClick);
    connect(btnYenile, &QPushButton::clicked, this, &TGib_Baglan::KepceResmiYenile);
    connect(btnIptal, &QPushButton::clicked, this, [this] {
        Etiket = 0;
        reject();
    });
    connect(aKepceKodu, &QLineEdit::textChanged, this, &TGib_Baglan::kodDegisti);
}

TGib_Baglan::~TGib_Baglan() = default;

void TGib_Baglan::FirmaVeIslemGoster(const QString &FirmaAdi, const QString &IslemAciklamasi)
{
    lblFirma->setText(FirmaAdi);
    lblIslem->setText(IslemAciklamasi);
    ui->grpFirma->setVisible(!FirmaAdi.isEmpty());
    ui->grpIslem->setVisible(!IslemAciklamasi.isEmpty());
}

QString TGib_Baglan::IDOlustur()
{
    return TGib::IDOlustur(16);
}

bool TGib_Baglan::Execute(const QString &KullaniciAdi, const QString &Parola, const QString &Sifre)
{
    fMaliyeKullaniciAdi = KullaniciAdi;
    fMaliyeParola = Parola;
    fMaliyeSifre = Sifre;
    Etiket = 0;
    fToken.clear();
    ModalGoster(this);
    return Etiket == 1 && !fToken.isEmpty();
}

void TGib_Baglan::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    KepceResmiYenile();
}

void TGib_Baglan::done(int sonuc)
{
    aKepceKodu->blockSignals(true);
    aKepceKodu->clear();
    aKepceKodu->blockSignals(false);
    QDialog::done(sonuc);
}

void TGib_Baglan::KepceResmiYenile()
{
    if (!Gib)
        return;
    fKepceImageID.clear();
    if (!InternetBaglantisiVarMi()) {
        dikkat(kBaglantiYok);
        return;
    }
    const QString id = IDOlustur();
    const THttpSonucu cevap =
        clHttp1->Get(QUrl::fromEncoded((Gib->Adres(u"/captcha/jcaptcha?imageID="_s) + id).toLatin1()));
    QPixmap resim;
    const bool oldu = cevap.Basarili() && resim.loadFromData(cevap.Govde);
    aKepceKodu->blockSignals(true);
    aKepceKodu->clear();
    aKepceKodu->blockSignals(false);
    if (!oldu) {
        qCInfo(lcGib) << "Doğrulama resmi alınamadı.";
        Image1->clear();
        aKepceKodu->setEnabled(false);
        return;
    }
    fKepceImageID = id;
    Image1->setPixmap(resim);
    aKepceKodu->setEnabled(true);
    aKepceKodu->setFocus();
}

void TGib_Baglan::kodDegisti(const QString &metin)
{
    const QString buyuk = metin.toUpper();
    if (buyuk != metin) {
        // The edit takes capitals only; the change comes back here with them.
        aKepceKodu->setText(buyuk);
        return;
    }
    if (metin.size() >= 4)
        btnGirisClick();
}

void TGib_Baglan::btnGirisClick()
{
    if (fGonderiliyor)
        return;
    QScopedValueRollback<bool> gonderiliyor(fGonderiliyor, true);
    if (fKepceImageID.isEmpty()) {
        dikkat(u"Doğrulama resmi internet sitesinden alınamadı. İşleme devam edilemiyor."_s);
        return;
    }
    int kod = 0;
    QString ayrinti;
    if (fMaliyeKullaniciAdi.isEmpty() || fMaliyeParola.isEmpty() || fMaliyeSifre.isEmpty()) {
        kod = 1;
    } else {
        // "sifre" carries the PIN (MALIYE_SIFRE), "parola" the password (MALIYE_PAROLA).
        QString adres = Gib->Adres(u"/intvrg_server/assos-login?assoscmd=login&rtype=json&userid="_s) +
                        kodla(fMaliyeKullaniciAdi) + u"&sifre="_s + kodla(fMaliyeSifre) + u"&parola="_s +
                        kodla(fMaliyeParola);
        const QString dk = aKepceKodu->text().trimmed();
        if (!dk.isEmpty())
            adres += u"&dk="_s + kodla(aKepceKodu->text()) + u"&imageID="_s + kodla(fKepceImageID) + u'&';
        if (!InternetBaglantisiVarMi()) {
            kod = 4;
        } else {
            const THttpSonucu cevap = clHttp1->Gonder("POST", QUrl::fromEncoded(adres.toLatin1()), QByteArray());
            if (!cevap.Basarili()) {
                kod = 5;
                ayrinti = AdresSorgusuz(cevap.HataMetni);
            } else if (const auto yanit = GibYanitiCoz(cevap.Govde)) {
                TGibHataBilgisi hata;
                GibHataBilgisiOku(yanit.get(), QString(), true, hata);
                if (!hata.Err.isEmpty()) {
                    kod = 2;
                } else {
                    fToken = JsonDegerMetni(JsonUye(yanit.get(), "token"));
                    if (fToken.trimmed().isEmpty()) {
                        fToken.clear();
                        kod = 3;
                    }
                }
            } else {
                // A page instead of the service's answer carries no token.
                kod = 3;
            }
        }
    }
    switch (kod) {
    case 1:
        dikkat(u"Gelir İdaresi kullanıcı bilgileri tanımsız veya eksik."_s);
        break;
    case 3:
        dikkat(u"İnternet vergi dairesinden anahtar değeri alınamıyor."_s);
        break;
    case 4:
        dikkat(kBaglantiYok);
        break;
    case 5:
        dikkat(u"internet sitesine erişilemiyor."_s, ayrinti.isEmpty() ? QStringList() : QStringList{ayrinti});
        break;
    default:
        break;
    }
    if (!fToken.isEmpty() && kod == 0)
        Etiket = 1;
    if (kod != 0) {
        KepceResmiYenile();
        return;
    }
    if (Etiket == 1)
        accept();
    else
        reject();
}

QString GibGirisiniGoster(TGib &Gib, const QString &KullaniciAdi, const QString &Parola, const QString &Sifre,
                          const QString &FirmaAdi, const QString &IslemAciklamasi)
{
    TGib_Baglan pencere(UygulamaAnaFormu());
    pencere.Gib = &Gib;
    pencere.FirmaVeIslemGoster(FirmaAdi, IslemAciklamasi);
    return pencere.Execute(KullaniciAdi, Parola, Sifre) ? pencere.fToken : QString();
}
