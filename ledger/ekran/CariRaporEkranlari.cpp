#include "ledger/ekran/CariRaporEkranlari.h"
#include "ui_CariMizan.h"
#include "ui_CariMutabakat.h"
#include "ui_HesapKarsilastirma.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/arayuz/GridAktarim.h"
#include "framework/vxTarihAraligi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "ledger/MutabakatMektubu.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include <exception>

namespace {

// Gönder writes the grid to the file the user picks (.xlsx, .txt, .html, .xml).
void gonderiBagla(TVelnaForm *kontrol, QTableView *grid)
{
    kontrol->Islemler()->Gonder->OnGerceklestir = [grid] {
        try {
            Grid_DisaAktar(grid);
        } catch (const std::exception &e) {
            MesajKutusuGoster(QStringLiteral("Dosya yazılamadı.\n%1").arg(QString::fromUtf8(e.what())),
                              QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
        }
    };
}

QDate yilBasi()
{
    return QDate(int(Firma.Yil), 1, 1);
}

QDate yilSonu()
{
    return QDate(int(Firma.Yil), 12, 31);
}

} // namespace

// ---- TMuhasebe_CariMizan ----

TMuhasebe_CariMizan::TMuhasebe_CariMizan(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_CariMizan"), QStringLiteral("Cari Mizan"), QString(),
                          QStringLiteral("CariMizan.fr3"), parent),
      ui(std::make_unique<Ui::TMuhasebe_CariMizan>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    gvMizan = ui->gvMizan;
    mdMizan = new TMizanModeli(this);
    listeyiBagla(gvMizan, mdMizan, TMizanModeli::sAd, TMizanModeli::sKod);
    donemiBagla(aDonem);
    gonderiBagla(VelnaForm1, gvMizan);
}

TMuhasebe_CariMizan::~TMuhasebe_CariMizan() = default;

bool TMuhasebe_CariMizan::Listele()
{
    TMizan mizan;
    QString hata;
    if (!CariMizanHazirla(GecerliCalismaBaglami(), baslangic(), bitis(), mizan, &hata)) {
        uyar(hata);
        return false;
    }
    mdMizan->MizanAta(std::move(mizan), int(Firma.Yil));
    return true;
}

// ---- TMuhasebe_HesapPlani_Mutabakat ----

TMuhasebe_HesapPlani_Mutabakat::TMuhasebe_HesapPlani_Mutabakat(QWidget *parent)
    : TListeEkrani(QStringLiteral("Muhasebe_HesapPlani_Mutabakat"), QStringLiteral("Hesap Planı Mutabakatı"), QString(),
                   parent),
      ui(std::make_unique<Ui::TMuhasebe_HesapPlani_Mutabakat>())
{
    ui->setupUi(this);
    deTarih = ui->deTarih;
    gvCariler = ui->gvCariler;
    lblMetin = ui->lblMetin;
    gvHareketler = ui->gvHareketler;
    mdCariler = new TMutabakatModeli(this);
    mdHareketler = new TMuavinModeli(this);
    listeyiBagla(gvCariler, mdCariler, TMutabakatModeli::sAd, TMutabakatModeli::sKod);
    ListeGridiniHazirla(gvHareketler, mdHareketler, TMuavinModeli::sAciklama);
    const QDate bugun = QDate::currentDate();
    deTarih->setDate(bugun.year() == int(Firma.Yil) ? bugun : yilSonu());
    connect(gvCariler->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { HareketleriGoster(); });
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { MutabakatYazdir(); };
    gonderiBagla(VelnaForm1, gvCariler);
    const auto bosalt = [this] {
        deTarih->setDate(yilSonu());
        mdCariler->Temizle();
        hareketleriBosalt();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
}

TMuhasebe_HesapPlani_Mutabakat::~TMuhasebe_HesapPlani_Mutabakat() = default;

bool TMuhasebe_HesapPlani_Mutabakat::Listele()
{
    std::vector<TMutabakatSatiri> satirlar;
    QString hata;
    if (!MutabakatHazirla(GecerliCalismaBaglami(), deTarih->date(), satirlar, &hata)) {
        uyar(hata);
        return false;
    }
    fListeTarihi = deTarih->date();
    hareketleriBosalt();
    mdCariler->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    if (mdCariler->rowCount() > 0)
        gvCariler->setCurrentIndex(mdCariler->index(0, TMutabakatModeli::sKod));
    return true;
}

void TMuhasebe_HesapPlani_Mutabakat::hareketleriBosalt()
{
    mdHareketler->Temizle();
    lblMetin->clear();
}

bool TMuhasebe_HesapPlani_Mutabakat::HareketleriGoster()
{
    const QModelIndex i = gvCariler->currentIndex();
    if (!i.isValid() || i.row() >= mdCariler->rowCount()) {
        hareketleriBosalt();
        return false;
    }
    const TMutabakatSatiri &cari = mdCariler->Satir(i.row());
    std::vector<TMuavinSatiri> satirlar;
    QString hata;
    if (!MutabakatHareketleri(GecerliCalismaBaglami(), cari.HesapKodu, fListeTarihi, satirlar, &hata)) {
        hareketleriBosalt();
        uyar(hata);
        return false;
    }
    mdHareketler->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    lblMetin->setText(MutabakatMetni(cari, fListeTarihi));
    return true;
}

bool TMuhasebe_HesapPlani_Mutabakat::MutabakatYazdir()
{
    const QModelIndex i = gvCariler->currentIndex();
    if (!i.isValid() || i.row() >= mdCariler->rowCount()) {
        uyar(QStringLiteral("Mutabakatı yazdırılacak cari hesabı seçiniz."));
        return false;
    }
    std::vector<TMutabakatSatiri> cariler;
    const TMesajDugmesi d = MesajKutusuGoster(
        QStringLiteral("Mutabakat mektubu yalnız seçili cari hesap için mi yazdırılsın?\n"
                       "Evet: seçili cari hesap, Tümü: listedeki bütün cari hesaplar."),
        QStringLiteral("Hesap Planı Mutabakatı"), mrSoru, Dugmeler({dgEvet, dgTumu, dgIptal}), dgEvet);
    if (d == dgEvet)
        cariler.push_back(mdCariler->Satir(i.row()));
    else if (d == dgTumu)
        for (int r = 0; r < mdCariler->rowCount(); ++r)
            cariler.push_back(mdCariler->Satir(r));
    else
        return false;
    std::vector<TCariMutabakatMektubu> mektuplar;
    QString hata;
    if (!CariMutabakatMektuplari(GecerliCalismaBaglami(), cariler, fListeTarihi, mektuplar, &hata)) {
        uyar(hata);
        return false;
    }
    Rapor::TBaskiOnIzleme *o = Rapor::BaskiOnIzleme();
    if (!o)
        return false;
    Rapor::TfrxcxReport *r = o->KendiSayfalariIcinHazirla(
        cariler.size() == 1 ? QStringLiteral("%1 %2 - Mutabakat").arg(cariler[0].HesapKodu, cariler[0].HesapAdi)
                            : QStringLiteral("Cari Hesap Mutabakatı"));
    Rapor::TRaporAdi ad;
    Rapor::RaporAdiCoz(QStringLiteral("CariMutabakat.fr3"), ad);
    try {
        if (!r->LoadFromFile(Rapor::VarsayilanTasarimYolu(ad, QString(), &hata))) {
            uyar(QStringLiteral("Mutabakat mektubunun tasarımı bulunamadı."));
            return false;
        }
        o->SabitDegiskenleriHazirla();
        if (!CariMutabakatMektuplariniHazirla(*r, mektuplar, fListeTarihi, {}, &hata)) {
            uyar(hata);
            return false;
        }
    } catch (const std::exception &e) {
        uyar(QString::fromUtf8(e.what()));
        return false;
    }
    o->HazirSayfalariGoster();
    return true;
}

// ---- TMuhasebe_HesapKarsilastirma ----

TMuhasebe_HesapKarsilastirma::TMuhasebe_HesapKarsilastirma(QWidget *parent)
    : TListeEkrani(QStringLiteral("Muhasebe_HesapKarsilastirma"), QStringLiteral("Hesap Karşılaştırma"), QString(),
                   parent),
      ui(std::make_unique<Ui::TMuhasebe_HesapKarsilastirma>())
{
    ui->setupUi(this);
    deBas1 = ui->deBas1;
    deBit1 = ui->deBit1;
    deBas2 = ui->deBas2;
    deBit2 = ui->deBit2;
    cbSeviye = ui->cbSeviye;
    gvKarsilastirma = ui->gvKarsilastirma;
    mdKarsilastirma = new TKarsilastirmaModeli(this);
    listeyiBagla(gvKarsilastirma, mdKarsilastirma, TKarsilastirmaModeli::sAd, TKarsilastirmaModeli::sKod);
    connect(ui->btnYillar, &QAbstractButton::clicked, this, [this] { YillariKarsilastir(); });
    YillariKarsilastir();
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] {
        ListeyiYazdir(gvKarsilastirma, QStringLiteral("HesapKarsilastirma.fr3"), VelnaForm1->FormBasligi(),
                      deBas1->date(), deBit2->date());
    };
    gonderiBagla(VelnaForm1, gvKarsilastirma);
    const auto bosalt = [this] {
        YillariKarsilastir();
        mdKarsilastirma->Temizle();
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
}

TMuhasebe_HesapKarsilastirma::~TMuhasebe_HesapKarsilastirma() = default;

void TMuhasebe_HesapKarsilastirma::YillariKarsilastir()
{
    deBas1->setDate(yilBasi().addYears(-1));
    deBit1->setDate(yilSonu().addYears(-1));
    deBas2->setDate(yilBasi());
    deBit2->setDate(yilSonu());
}

bool TMuhasebe_HesapKarsilastirma::Listele()
{
    TKarsilastirmaSecenekleri s;
    s.Bas1 = deBas1->date();
    s.Bit1 = deBit1->date();
    s.Bas2 = deBas2->date();
    s.Bit2 = deBit2->date();
    s.Seviye = TMizanSeviyesi(qBound(0, cbSeviye->currentIndex(), int(msMuavin)));
    TKarsilastirma k;
    QString hata;
    if (!HesapKarsilastirmaHazirla(GecerliCalismaBaglami(), s, k, &hata)) {
        uyar(hata);
        return false;
    }
    mdKarsilastirma->KarsilastirmaAta(std::move(k), int(Firma.Yil));
    return true;
}

void CariRaporEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_CariMizan::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_CariMizan(sahip); });
    FormSinifiKaydet(TMuhasebe_HesapPlani_Mutabakat::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapPlani_Mutabakat(sahip); });
    FormSinifiKaydet(TMuhasebe_HesapKarsilastirma::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_HesapKarsilastirma(sahip); });
}
