#include "ledger/ekran/FisEkrani.h"
#include "ledger/BelgeTurleriMotoru.h"

#include "ui_FisEkrani.h"
#include "ui_FisListesi.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/FisHucreDelegesi.h"
#include "ledger/FisOrtak.h"
#include "ledger/ekran/FisYedekEkrani.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/ekran/HizliFisEkrani.h"
#include "ledger/ekran/IhracatEkranlari.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/TicariEntegrasyonEkrani.h"
#include "records/kodlar/GenelYordamlar.h"

#include "database/FbHata.h"
#include "framework/MesajKutusu.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

using namespace FisOrtak;

// ---- The voucher list ----

namespace {

std::vector<TListeSutunu<TFisListesiSatiri>> listeSutunlari()
{
    using S = TFisListesiSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih, [](const S &s) { return TarihYaz(s.Tarih); }),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Sayi, &S::FisNo,
                 [](const S &s) { return NumaraMetni(s.FisNo); }),
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::SiraNo),
        C::Uyesi(QStringLiteral("Fiş Türü"), TSutunTuru::Metin, &S::Tur,
                 [](const S &s) { return MuhasebeFisTuruAdi(s.Tur); }),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Fiş Toplamı"), TSutunTuru::Tutar, &S::Tutar),
    };
}

} // namespace

TMuhasebe_FisListesi::TMuhasebe_FisListesi(QWidget *sahip)
    : TFisListesiTemeli(edtMuhasebe, QStringLiteral("Muhasebe_FisListesi"), QStringLiteral("Muhasebe Fişi"),
                        listeSutunlari(), sahip),
      ui(std::make_unique<Ui::TMuhasebe_FisListesi>())
{
    ui->setupUi(this);
    Kur(ui->grListe, sAciklama);
}

TMuhasebe_FisListesi::~TMuhasebe_FisListesi() = default;

QString TMuhasebe_FisListesi::sorgu() const
{
    return MuhasebeFisListesiSorgusu();
}

void TMuhasebe_FisListesi::satirOku(const TSorgu &q, TListeSatiri &s)
{
    MuhasebeFisListesiSatiriOku(q, s);
}

bool TMuhasebe_FisListesi::fisiAc(const TListeSatiri &satir)
{
    return MuhasebeServisleri().MuhasebeFisiAcKancasi &&
           MuhasebeServisleri().MuhasebeFisiAcKancasi(satir.ID, satir.FisNo.Ham());
}

// ---- The voucher screen ----

TMuhasebe_Fis::TMuhasebe_Fis(QWidget *sahip)
    : TFisEkraniTemeli(QStringLiteral("Muhasebe_Fis"), QStringLiteral("Muhasebe Fişi"), sahip),
      ui(std::make_unique<Ui::TMuhasebe_Fis>())
{
    ui->setupUi(this);
    edTarih = ui->edTarih;
    cbFisTuru = ui->cbFisTuru;
    edAciklama = ui->edAciklama;
    cbBelgeTipi = ui->cbBelgeTipi;
    lblFisNo = ui->lblFisNo;
    lblYevmiyeNo = ui->lblYevmiyeNo;
    grFis = ui->grFis;
    lblBorcToplami = ui->lblBorcToplami;
    lblAlacakToplami = ui->lblAlacakToplami;
    lblFark = ui->lblFark;
    btnHizliFis = ui->btnHizliFis;
    for (int t = 0; t <= 4; ++t)
        cbFisTuru->addItem(MuhasebeFisTuruAdi(t), int(eftMahsup) + t);
    TFisHesapPlani plan = FisHesapPlaniBagla<TMuhasebeHesapPlaniHesapSihirbazi>(MuhasebeHesapPlani);
    // a line's VAT is a line of its own, on the account's VAT account
    plan.KDVHesabi = [](const QString &kod) {
        const auto *h = MuhasebeHesapPlani().HesapBul(kod);
        return h ? h->fKDVHesapKodu : QString();
    };
    Kur(MuhasebeFisSutunlari(), plan, lblYevmiyeNo, QStringLiteral("yevmiyeNo"),
        {{lblBorcToplami, ftBorc}, {lblAlacakToplami, ftAlacak}, {lblFark, ftFark}});
    // the customs columns pick the export or import file whose number the line carries
    for (const TFisAlani alan : {faGcbTescilNo, faGgbTescilNo})
        if (const int c = Satirlar->Sutun(alan); c >= 0)
            Delege->SecimliSutunlar << c;
    Delege->DegerSec = [](int, int, const QString &metin) {
        TIhracatIthalatDosya_SecimListesi *d = IhracatIthalatDosyaSecimFormunuAl();
        return d->Execute(metin) ? d->SecilenDosyaNo : QString();
    };
    connect(cbBelgeTipi, &QComboBox::currentIndexChanged, this, [this] { degisiklikOldu(); });
    connect(btnHizliFis, &QPushButton::clicked, this, [this] { HizliFisUygula(); });
}

bool TMuhasebe_Fis::HizliFisUygula()
{
    THizliFisUygula soru(this);
    try {
        if (!soru.Hazirla() || ModalGoster(&soru) != QDialog::Accepted)
            return false;
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(QStringLiteral("Hızlı fiş şablonu okunamadı : %1").arg(e.Mesaj()), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    SatirlariEkle(soru.Satirlar());
    return true;
}

TMuhasebe_Fis::~TMuhasebe_Fis()
{
    KurtarmaDosyasiniYaz();
}

QString TMuhasebe_Fis::KurtarmaDosyasi()
{
    return FisKurtarmaKlasoru() + QStringLiteral("MuhasebeFisi.json");
}

QString TMuhasebe_Fis::kurtarmaSorusu() const
{
    return QStringLiteral("Kaydedilmemiş bir muhasebe fişi bulundu. Fiş geri yüklensin mi ?");
}

TEntegrasyon TMuhasebe_Fis::ekranFisi() const
{
    TEntegrasyon f(GecerliCalismaBaglami());
    f.DefterTipi = edtMuhasebe;
    f.FisTipi = eftMahsup;
    f.Kaynak = ekFisEkrani;
    f.EDefterDurumu = eddTabiDegil;
    f.HataUyarisi = false;
    // the firm's split mode of the voucher's year
    f.BolmeAyari = -1;
    return f;
}

void TMuhasebe_Fis::hazirla()
{
    const QSignalBlocker kilit(cbBelgeTipi);
    cbBelgeTipi->clear();
    cbBelgeTipi->addItem(QString(), 0);
    if (!FirmaSecili())
        return;
    const QMap<int, QString> turler = FisBelgeTurleri(Firma.GercekKod, qint32(Firma.Yil));
    for (auto it = turler.cbegin(); it != turler.cend(); ++it)
        cbBelgeTipi->addItem(it.value(), it.key());
}

void TMuhasebe_Fis::baslikGoster(const TEntegrasyon &fis)
{
    const QSignalBlocker kilit(cbBelgeTipi);
    int b = cbBelgeTipi->findData(int(fis.BelgeTuruDegeri()));
    if (b < 0 && fis.BelgeTuruDegeri() > 0) {
        cbBelgeTipi->addItem(fis.BelgeAdi, int(fis.BelgeTuruDegeri()));
        b = cbBelgeTipi->count() - 1;
    }
    cbBelgeTipi->setCurrentIndex(qMax(0, b));
}

void TMuhasebe_Fis::baslikAl(TEntegrasyon &fis) const
{
    fis.SetBelgeTuruDegeri(qint16(cbBelgeTipi->currentData().toInt()));
    fis.BelgeAdi = fis.BelgeTuruDegeri() ? cbBelgeTipi->currentText() : QString();
}

void TMuhasebe_Fis::kurtarmaBasligiYaz(QJsonObject &baslik) const
{
    baslik.insert(QStringLiteral("belgeTipi"), cbBelgeTipi->currentData().toInt());
    baslik.insert(QStringLiteral("belgeTipiAciklama"), cbBelgeTipi->currentText());
}

void TMuhasebe_Fis::kurtarmaBasligiOku(const QJsonObject &b, TEntegrasyon &fis) const
{
    fis.SetBelgeTuruDegeri(qint16(b.value(u"belgeTipi").toInt()));
    fis.BelgeAdi = b.value(u"belgeTipiAciklama").toString();
}

void FisEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_FisListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_FisListesi(sahip); });
    FormSinifiKaydet(TMuhasebe_Fis::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Fis(sahip); });
    FisYedekEkranlariniKaydet();
    TicariEntegrasyonEkraniniKaydet();
}
