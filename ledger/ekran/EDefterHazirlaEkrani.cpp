#include "ledger/ekran/EDefterHazirlaEkrani.h"
#include "ui_EDefterHazirlaEkrani.h"

#include "common/DosyaYazici.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/ReferansSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ListeModeli.h"
#include "ledger/Servisler.h"
#include "records/kodlar/KodTablosu.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

using TFisSutunu = TListeSutunu<TEDefterFisi>;
using TSatirSutunu = TListeSutunu<TEDefterSatiri>;

QString belgeTuruAdi(int kod)
{
    if (kod == 0)
        return QString();
    TEDefterBelgeTuru b;
    BelgeTuruBilgisiAl(kod, true, b);
    return b.BelgeAdi;
}

std::vector<TFisSutunu> fisSutunlari()
{
    const auto sayi = [](int TEDefterFisi::*uye) {
        return [uye](const TEDefterFisi &f) { return f.*uye ? QString::number(f.*uye) : QString(); };
    };
    return {
        TFisSutunu::Uyesi(u"FİŞİ OLUŞTURAN"_s, TSutunTuru::Metin, &TEDefterFisi::FisiOlusturan),
        TFisSutunu::Uyesi(u"TARİH"_s, TSutunTuru::Tarih, &TEDefterFisi::YevmiyeTarihi),
        TFisSutunu::Uyesi(u"FİŞ NO."_s, TSutunTuru::Sayi, &TEDefterFisi::FisNo, sayi(&TEDefterFisi::FisNo)),
        TFisSutunu::Uyesi(u"AÇIKLAMA"_s, TSutunTuru::Metin, &TEDefterFisi::Aciklama),
        TFisSutunu::Uyesi(u"BORÇ"_s, TSutunTuru::Para, &TEDefterFisi::BorcToplami),
        TFisSutunu::Uyesi(u"ALACAK"_s, TSutunTuru::Para, &TEDefterFisi::AlacakToplami),
        TFisSutunu::Uyesi(u"TARİH"_s, TSutunTuru::Tarih, &TEDefterFisi::Belgetarihi),
        TFisSutunu::Uyesi(u"BELGE TÜRÜ"_s, TSutunTuru::Sayi, &TEDefterFisi::BelgeTipi, sayi(&TEDefterFisi::BelgeTipi)),
        TFisSutunu::Uyesi(u"BELGE TÜRÜ AÇIKLAMASI"_s, TSutunTuru::Metin, &TEDefterFisi::BelgeAciklamasi),
        TFisSutunu::Uyesi(u"BELGE NO."_s, TSutunTuru::Metin, &TEDefterFisi::BelgeNo),
        TFisSutunu::Uyesi(u"ÖDEME ŞEKLİ"_s, TSutunTuru::Metin, &TEDefterFisi::OdemeSekli),
        TFisSutunu{u"BELGE TÜRÜ"_s,
                   TSutunTuru::Metin,
                   [](const TEDefterFisi &f) { return QVariant(belgeTuruAdi(f.BelgeTipi)); },
                   {}},
        TFisSutunu::Uyesi(u"YEV. NO."_s, TSutunTuru::Sayi, &TEDefterFisi::YevmiyeNo, sayi(&TEDefterFisi::YevmiyeNo)),
    };
}

std::vector<TSatirSutunu> satirSutunlari()
{
    return {
        TSatirSutunu::Uyesi(u"HESAP KODU"_s, TSutunTuru::Metin, &TEDefterSatiri::HesapKodu),
        TSatirSutunu::Uyesi(u"AÇIKLAMA"_s, TSutunTuru::Metin, &TEDefterSatiri::Aciklama),
        TSatirSutunu::Uyesi(u"BORÇ"_s, TSutunTuru::Para, &TEDefterSatiri::Borc),
        TSatirSutunu::Uyesi(u"ALACAK"_s, TSutunTuru::Para, &TEDefterSatiri::Alacak),
    };
}

} // namespace

// The rows of a vector the screen owns; the screen tells the model when it changed.
template <class T> class TVektorModeli : public TSatirModeli<T>
{
public:
    TVektorModeli(std::vector<TListeSutunu<T>> sutunlar, QObject *sahip) : TSatirModeli<T>(std::move(sutunlar), sahip)
    {
    }
    void Ata(const std::vector<T> *satirlar, int yil)
    {
        this->beginResetModel();
        fSatirlar = satirlar;
        this->fYil = yil;
        this->endResetModel();
    }
    void Temizle() override { Ata(nullptr, this->fYil); }
    const T &Satir(int satir) const override { return (*fSatirlar)[size_t(satir)]; }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() || !fSatirlar ? 0 : int(fSatirlar->size());
    }

protected:
    bool kalin(int) const override { return false; }

private:
    const std::vector<T> *fSatirlar = nullptr;
};

class TEDefterFisModeli : public TVektorModeli<TEDefterFisi>
{
public:
    explicit TEDefterFisModeli(QObject *sahip) : TVektorModeli(fisSutunlari(), sahip) {}
};

class TEDefterSatirModeli : public TVektorModeli<TEDefterSatiri>
{
public:
    explicit TEDefterSatirModeli(QObject *sahip) : TVektorModeli(satirSutunlari(), sahip) {}
};

TMuhasebe_EDefterHazirla::TMuhasebe_EDefterHazirla(QWidget *parent)
    : TDonemliListeEkrani(u"Muhasebe_EDefterHazirla"_s, u"E-DEFTER HAZIRLA"_s, QString(), QString(), parent),
      ui(std::make_unique<Ui::TMuhasebe_EDefterHazirla>())
{
    ui->setupUi(this);
    setWindowTitle(u"E-DEFTER HAZIRLA"_s);
    Donem = ui->Donem;
    lblEntegratorAdi = ui->lblEntegratorAdi;
    grFisListesi = ui->grFisListesi;
    grFisIcerigi = ui->grFisIcerigi;
    mdFisListesi = new TEDefterFisModeli(this);
    mdFisIcerigi = new TEDefterSatirModeli(this);
    listeyiBagla(grFisListesi, mdFisListesi, 3, 0);
    grFisIcerigi->setModel(mdFisIcerigi);
    grFisIcerigi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grFisIcerigi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    donemiBagla(Donem);
    Donem->setDonem(tadCalismaDonemi);
    connect(grFisListesi->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { fisDegisti(); });
    connect(Donem, &TvxTarihAraligi::Degisti, this, [this] { bosalt(); });

    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        Donem->CalismaDoneminiGuncelle();
        entegratoruGoster();
        bosalt();
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] {
        Donem->CalismaDoneminiGuncelle();
        bosalt();
    };
    VelnaForm1->Islemler()->Kayit->setAciklama(u"Kayıt ediliyor.."_s);
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] { kayit(); };

    oiEntegratoreGonder = new TOzelIslem(this);
    oiEntegratoreGonder->setObjectName(u"oiEntegratoreGonder"_s);
    oiEntegratoreGonder->setAciklama(u"Gönderiliyor.."_s);
    oiEntegratoreGonder->Ozellikler =
        IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    oiEntegratoreGonder->OnGerceklestir = [this] {
        if (!EntegratoreGonder())
            oiEntegratoreGonder->Hata = true;
    };
    actEntegratoreGonder = new QAction(u"Entegratöre Gönder"_s, this);
    actEntegratoreGonder->setObjectName(u"actEntegratoreGonder"_s);
    actEntegratoreGonder->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actEntegratoreGonder, &QAction::triggered, oiEntegratoreGonder, [this] { oiEntegratoreGonder->Baslat(); });
    oiEntegratoreGonder->Aksiyon = actEntegratoreGonder;
    addAction(actEntegratoreGonder);
    YardimVideosuIslemi(this, kEDefterYardimVideosuAyari);
    entegratoruGoster();
}

TMuhasebe_EDefterHazirla::~TMuhasebe_EDefterHazirla() = default;

void TMuhasebe_EDefterHazirla::entegratoruGoster()
{
    fEntegrator = Firma.EDefter.Entegrator;
    const QString ad = EDefterEntegratorAdi(fEntegrator);
    lblEntegratorAdi->setText(ad.isEmpty() ? u"Firma Bilgilerinden Entegratör Seçiniz !"_s : ad);
}

void TMuhasebe_EDefterHazirla::bosalt()
{
    mdFisIcerigi->Temizle();
    mdFisListesi->Temizle();
    fGirdi = TEDefterGirdisi();
}

bool TMuhasebe_EDefterHazirla::Listele()
{
    if (!TarihDoluMu(baslangic()) || !TarihDoluMu(bitis())) {
        const QDate ay = TarihDoluMu(Firma.Donem1) ? Firma.Donem1 : QDate(Firma.Yil, 1, 1);
        Donem->setDonem(tadOzelTarih);
        Donem->setBaslangic(QDate(ay.year(), ay.month(), 1).startOfDay());
        Donem->setBitis(QDate(ay.year(), ay.month(), ay.daysInMonth()).startOfDay());
    }
    bosalt();
    TEDefterGirdisi g;
    QString hata;
    if (!EDefterGirdisiHazirla(VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr,
                               Firma.GercekKod, int(Firma.Yil), baslangic(), bitis(), g, hata)) {
        uyar(hata);
        return false;
    }
    g.KullaniciAdi = AktifKullanici.AdiSoyadi.trimmed();
    fGirdi = std::move(g);
    mdFisListesi->Ata(&fGirdi.Fisler, int(Firma.Yil));
    if (!fGirdi.Fisler.empty())
        grFisListesi->setCurrentIndex(mdFisListesi->index(0, 0));
    fisDegisti();
    grFisListesi->resizeColumnsToContents();
    Donem->setModified(false);
    grFisListesi->setFocus();
    return true;
}

void TMuhasebe_EDefterHazirla::fisDegisti()
{
    const int r = grFisListesi->currentIndex().row();
    if (r < 0 || size_t(r) >= fGirdi.Fisler.size())
        mdFisIcerigi->Temizle();
    else
        mdFisIcerigi->Ata(&fGirdi.Fisler[size_t(r)].Satirlar, int(Firma.Yil));
}

void TMuhasebe_EDefterHazirla::ciftTiklandi()
{
    const int r = grFisListesi->currentIndex().row();
    if (r < 0 || size_t(r) >= fGirdi.Fisler.size() || fGirdi.Fisler[size_t(r)].FisNo <= 0)
        return;
    if (MuhasebeServisleri().MuhasebeFisiAcKancasi)
        MuhasebeServisleri().MuhasebeFisiAcKancasi(0, qint64(fGirdi.Fisler[size_t(r)].FisNo) * Currency::Olcek);
}

void TMuhasebe_EDefterHazirla::firmayiYenile()
{
    // the firm record as it stands now: the address, the accountant or the integrator may have been edited since
    // the selection
    if (!Firma.GercekKod.trimmed().isEmpty())
        FirmaBilgileriniYukle(KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(Firma.Yil) + u'/' +
                              Firma.GercekKod);
}

bool TMuhasebe_EDefterHazirla::EDefterMetniYaz(QByteArray &Metin)
{
    firmayiYenile();
    TIslem *islem = oiEntegratoreGonder->DevamEdiyor()             ? static_cast<TIslem *>(oiEntegratoreGonder)
                    : VelnaForm1->Islemler()->Kayit->DevamEdiyor() ? VelnaForm1->Islemler()->Kayit
                                                                   : nullptr;
    if (islem)
        islem->setIlerlemeSayisi(double(fGirdi.Fisler.size()));
    bool durdu = false;
    ::EDefterMetniYaz(Metin, fGirdi, Firma, [&](int sira) {
        if (islem && sira % 5 == 0)
            islem->Ilerle(QString(), false, sira);
        if (islem && !islem->DevamEdiyor())
            durdu = true;
        return !durdu;
    });
    if (!fGirdi.Fisler.empty())
        grFisListesi->setCurrentIndex(mdFisListesi->index(0, 0));
    return !durdu;
}

bool TMuhasebe_EDefterHazirla::MetniDosyayaYaz(const QString &Dosya)
{
    QByteArray metin;
    if (!EDefterMetniYaz(metin))
        return false;
    QString hata;
    if (!DosyayaYaz(Dosya, metin, &hata)) {
        uyar(u"E-defter dosyası yazılamadı: %1\n%2"_s.arg(Dosya, hata));
        return false;
    }
    return true;
}

void TMuhasebe_EDefterHazirla::kayit()
{
    const QString ad = EDefterDosyaAdi(Firma.GercekKod, baslangic(), bitis());
    QFileDialog d(this, u"E-Defter Kaydet"_s, ad, u"XML Dosyası (*.xml)"_s);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(u"xml"_s);
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) {
        VelnaForm1->Islemler()->Kayit->Iptal();
        return;
    }
    if (!MetniDosyayaYaz(d.selectedFiles().first()))
        VelnaForm1->Islemler()->Kayit->Hata = true;
}

bool TMuhasebe_EDefterHazirla::EntegratoreGonder()
{
    firmayiYenile();
    entegratoruGoster();
    if (EDefterEntegratorAdi(fEntegrator).isEmpty()) {
        uyar(u"Firma Bilgilerinden Entegratör Seçiniz !"_s);
        return false;
    }
    QByteArray metin;
    if (!EDefterMetniYaz(metin))
        return false;
    const QString ad = EDefterDosyaAdi(Firma.GercekKod, baslangic(), bitis());
    TEDefterFtpAyarlari ayarlar = EDefterFtpAyarlariniOku();
    QString hata;
    TEDefterYuklemeSonucu sonuc = EDefterYukle(ayarlar, ad, metin, hata);
    if (sonuc == TEDefterYuklemeSonucu::DuzFtpOnayiGerekli) {
        if (MesajKutusuGoster(hata, u"DİKKAT !"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
        ayarlar.DuzFtpOnaylandi = true;
        sonuc = EDefterYukle(ayarlar, ad, metin, hata);
    }
    if (sonuc != TEDefterYuklemeSonucu::Gonderildi) {
        uyar(hata);
        return false;
    }
    MesajKutusuGoster(u"%1 entegratöre gönderildi."_s.arg(ad), u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void EDefterHazirlaEkraniniKaydet()
{
    FormSinifiKaydet(TMuhasebe_EDefterHazirla::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_EDefterHazirla(sahip); });
}
