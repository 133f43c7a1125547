#include "payroll/ekran/IstenCikisBildirimi.h"
#include "ui_IstenCikisBildirimi.h"

#include "authority/ekran/WebSayfasi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "payroll/ekran/IseGirisCikisOrtak.h"
#include "payroll/ekran/IseGirisCikisSayfasi.h"

using namespace Qt::StringLiterals;
using namespace Bordro;

TSgkIstenCikisBildirimi::TSgkIstenCikisBildirimi(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkIstenCikisBildirimi>())
{
    ui->setupUi(this);
    setWindowTitle(u"İŞTEN AYRILMA BİLDİRİMİ"_s);
    BildirimIkaziniKur(ui->aIkaz, u"DİKKAT ÇIKIŞ İŞLEMİ EN GEÇ 10 GÜN İÇİNDE YAPILABİLİR"_s);
    ui->dxIkaz->hide();
    Per.PersonelId = -1;
    PerOD.PersonelId = -1;
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setFormBasligi(u"İŞTEN AYRILMA BİLDİRİMİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"İŞTEN AYRILMA BİLDİRİMİ"_s);
    TIslemler *is = VelnaForm1->Islemler();
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    is->InterneteGonder->OnGerceklestir = [this] { InterneteGonderGerceklestir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { VelnaForm1->PersonelDegisti(); };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] { personelDegisti(); };
    connect(ui->aCikisTarihi, &TvxDateEdit::DegerDegisti, this, [this] { IkaziGuncelle(); });
    connect(ui->aCikisTarihi, &QLineEdit::textChanged, this, [this] { IkaziGuncelle(); });
    personelDegisti();
}

TSgkIstenCikisBildirimi::~TSgkIstenCikisBildirimi() = default;

void TSgkIstenCikisBildirimi::personelDegisti()
{
    ui->aAdiSoyadi->setText(Firma.PersonelAdi);
    ui->aCikisTarihi->setDate(Firma.PersonelCikis);
    ui->aBugun->setDate(QDate::currentDate());
    IkaziGuncelle();
}

void TSgkIstenCikisBildirimi::IkaziGuncelle()
{
    const bool ikaz = !ui->aCikisTarihi->text().trimmed().isEmpty() && BildirimTarihiDolu(ui->aCikisTarihi) &&
                      ui->aCikisTarihi->Date() < ui->aBugun->Date().addDays(-10);
    ui->dxIkaz->setVisible(ikaz);
    ui->aIkaz->SetIkaz(ikaz);
}

bool TSgkIstenCikisBildirimi::PersoneliOku()
{
    if (!BildirimPersoneliSecili())
        return false;
    if (TarihBosMu(Firma.PersonelCikis)) {
        BildirimUyarisi(u"Çıkış işleminden önce personel bilgilerinden çıkış işlemlerini yapınız."_s, u"DİKKAT !"_s);
        return false;
    }
    Per.PersonelId = -1;
    PerOD.PersonelId = -1;
    IsyeriBilgileriniAl(SSK);
    TIstenCikisOkumasi okuma;
    if (!BildirimOkumasiYap([&](const TBildirimOkumasi &o) { okuma = IstenCikisPersoneliOku(o, Per, PerOD); },
                            Firma.PersonelCikis))
        return false;
    // A person in neither month prints nothing, without a message.
    if (Per.PersonelId > -1 && TarihBosMu(Per.IstenCikisTarihi)) {
        BildirimUyarisi(kCikisTarihiYokMesaji, u"DİKKAT"_s);
        return false;
    }
    if (okuma.Devredilmemis)
        BildirimUyarisi(kDevredilmemisMesaji, u"DİKKAT"_s);
    return true;
}

void TSgkIstenCikisBildirimi::YazdirGerceklestir()
{
    if (!PersoneliOku() || Per.PersonelId <= -1)
        return;
    BildirimiYazdir(u"Sgk_IstenCikis.fr3"_s, u"İŞTEN AYRILMA BİLDİRİMİ - "_s + Firma.ListeAdi,
                    [this] { RaporDegiskenleriniDoldur(); });
}

void TSgkIstenCikisBildirimi::RaporDegiskenleriniDoldur()
{
    // The person of this print's read, so its messages are not shown a second time.
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    for (const auto &[ad, deger] : IsyeriDegiskenleri(SSK, FirmaBildirimBilgisi()))
        r->Degisken(ad, deger);
    if (Per.PersonelId <= -1)
        return;
    for (const auto &[ad, deger] : PersonelDegiskenleri(Per, BildirimMeslekAdi(Per), true))
        r->Degisken(ad, deger);
    for (const auto &[ad, deger] : IstenCikisDegiskenleri(Per, PerOD))
        r->Degisken(ad, deger);
}

void TSgkIstenCikisBildirimi::InterneteGonderGerceklestir()
{
    if (!PersoneliOku() || Per.PersonelId <= -1)
        return;
    SgkBildirimSayfasi::Ac(this, u"/SigortaliTescil/jsp/istenAyrilis.jsp"_s,
                           [this](TWebSayfasi &s) { return SayfaYuklendi(s); });
}

bool TSgkIstenCikisBildirimi::SayfaYuklendi(TWebSayfasi &s)
{
    if (s.ID_Mevcut(u"tx_TekIsCikTarGG"_s) && s.ID_Mevcut(u"tckno"_s) && s.ID_Mevcut(u"button1"_s)) {
        SgkBildirimSayfasi::AlanlariDoldur(s, IstenCikisSorguAlanlari(Per));
        if (SgkBildirimSayfasi::UygulamaSayfasinda(s))
            s.ID_Click(u"button1"_s);
        return true;
    }
    if (s.ID_Mevcut(u"isegirisgun1"_s) && s.ID_Mevcut(u"txtnedenKodu"_s)) {
        SgkBildirimSayfasi::AlanlariDoldur(s, IstenCikisFormAlanlari(Per, PerOD, SSK.CalBak_SektorKodu));
        return true;
    }
    return false;
}
