#include "declarations/desen/DesenBeyanname.h"
#include "declarations/desen/GGeciciEkrani.h"
#include "declarations/desen/KDV2Ekrani.h"
#include "declarations/desen/MuhtasarEkrani.h"
#include "ui_BazBeyanname.h"

#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

TDesenSayfasi sayfa(const QString &baslik, const QStringList &kolonlar = {}, const QStringList &alanlar = {},
                    const QList<TDesenSayfasi> &alt = {})
{
    return TDesenSayfasi{baslik, kolonlar, alanlar, alt};
}

QList<TDesenSayfasi> otvSayfalari(const QList<TDesenSayfasi> &ekler, const QString &istisnalar)
{
    return {sayfa(u"&Matrah ve Vergi Bildirimi"_s), sayfa(istisnalar), sayfa(u"Tecil"_s),
            sayfa(u"Sonuç Hesapları"_s), sayfa(u"&Ekler"_s, {}, {}, ekler)};
}

QList<TDesenSayfasi> otv3Ekleri()
{
    return {sayfa(u"İhracat İstisnası"_s), sayfa(u"Diplomatik İstisna"_s), sayfa(u"Diğer İstisnalar"_s)};
}

QList<TDesenTanimi> tanimlariKur()
{
    const QStringList formBaKolonlari = {
        u"Sira"_s, u"Soyadı / Adı veya Unvanı"_s, u"Ülkesi"_s, u"Vergi Kimlik Numarası"_s, u"TC Kimlik no"_s,
        u"Belge Sayısı"_s, u"Mal ve Hizmetlerin Toplam Bedeli (KDV Hariç) (**Kuruş bilgisi girilmeyecektir**)"_s};
    const QString otvBaslik = u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s;
    QList<TDesenTanimi> t;
    t << TDesenTanimi{u"Beyanname_DAMGA"_s,
                      u"DAMGA_1"_s,
                      u"DAMGA"_s,
                      btDAMGA,
                      u"DAMGA VERGİSİ BEYANNAMESİ"_s,
                      u"DAMGA"_s,
                      u"DAMGA VERGİSİ BEYANNAMESİ"_s,
                      u"(Damga Vergisi Kanunu Gereğince Makbuz Karşılığı Ödenecek Damga Vergisine İlişkin)"_s,
                      {sayfa(u"&Vergi Bildirimi"_s,
                             {u"Sira"_s, u"Düzenleme Tarihi"_s, u"No"_s, u"Türü"_s, u"İçerdiği Belli Para"_s,
                              u"Damga Vergisi"_s},
                             {u"Toplam İçerdiği Belli Para"_s, u"Toplam Damga Vergisi"_s})}};
    t << TDesenTanimi{u"Beyanname_FORM_BA"_s,
                      u"FORMBA_1"_s,
                      u"FORMBA"_s,
                      btFORMBA,
                      u"FORM BA BİLDİRİMİ"_s,
                      u"FORM BA"_s,
                      u"FORM BA"_s,
                      u"(Mal ve Hizmet Alışları Bildirimi)"_s,
                      {sayfa(u"&Form Ba"_s, formBaKolonlari, {u"Toplam"_s})}};
    t << TDesenTanimi{u"Beyanname_FORM_BS"_s,
                      u"FORMBS_1"_s,
                      u"FORMBS"_s,
                      btFORMBS,
                      u"FORM BS BİLDİRİMİ"_s,
                      u"FORM BS"_s,
                      u"FORM BS"_s,
                      u"(Mal ve Hizmet Satışları Bildirimi)"_s,
                      {sayfa(u"&Form Bs"_s, formBaKolonlari, {u"Toplam"_s})}};
    t << TDesenTanimi{
        u"Beyanname_GELIR"_s,
        u"GELIR_1"_s,
        u"GELIR"_s,
        btGELIR,
        u"GELİR VERGİSİ BEYANNAMESİ"_s,
        u"1001 A"_s,
        u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s,
        QString(),
        {sayfa(u"Kazanç Bildirim Detayı"_s), sayfa(u"Ticari Kazanç Bildirimi"_s), sayfa(u"Zirai Kazanç Bildirimi"_s),
         sayfa(u"Serbest Meslek Kazancı Bildirimi"_s), sayfa(u"Ücret Bildirimi"_s),
         sayfa(u"Gayrimenkul Sermaye İradı Bildirimi"_s), sayfa(u"Menkul Sermaye İradı Bildirimi"_s),
         sayfa(u"Diğer Kazanç ve İratlar Bildirimi"_s), sayfa(u"Mahsup Edilemeyen Geçmiş Yıl Zararları"_s),
         sayfa(u"&Gelir Bildirimi"_s), sayfa(u"Vergi Bildirimi"_s),
         sayfa(u"&Ekler"_s, {}, {},
               {sayfa(u"Bilanço - Aktif"_s), sayfa(u"Bilanço - Pasif"_s), sayfa(u"Aktif Dipnotları"_s),
                sayfa(u"Pasif Dipnotları"_s), sayfa(u"Gelir Tablosu"_s), sayfa(u"İşletme Hesap Özeti"_s),
                sayfa(u"Tevkifat Listesi"_s), sayfa(u"4325 Sayılı Kanun Kapsamında İndirim Bildirimi"_s),
                sayfa(u"Yurt Dışında Ödenen Vergiler"_s)}),
         sayfa(u"Performans Bilgileri"_s)}};
    t << TDesenTanimi{u"Beyanname_GMSI"_s,
                      u"GMSI_1"_s,
                      u"GMSI"_s,
                      btGMSI,
                      u"GMSI Beyannamesi"_s,
                      u"1001 B"_s,
                      u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s,
                      u"(Beyana Tabi Geliri Sadece Gayrimenkul Sermaye  İradından İbaret Olanlar İçin)"_s,
                      {sayfa(u"&Gayrimenkul Sermaye İradına İlişkin Bilgiler"_s,
                             {u"Gayrimenkulün Türü"_s, u"Adresi"_s, u"Hasılat"_s, u"Gider"_s},
                             {u"Toplam Hasılat"_s, u"Toplam Gider"_s}),
                       sayfa(u"Vergi Bildirimi"_s, {u"İndirimin Türü"_s, u"Tutarı"_s},
                             {u"Vergiye Tabi Gelir"_s, u"Hesaplanan Gelir Vergisi"_s, u"Ödenecek Gelir Vergisi"_s})}};
    t << TDesenTanimi{u"Beyanname_KGECICI"_s,
                      u"KGECICI_1"_s,
                      u"KGECICI"_s,
                      btKGECICI,
                      u"GEÇİCİ VERGİ BEYANNAMESİ (KURUMLAR)"_s,
                      u"1032"_s,
                      u"GEÇİCİ VERGİ BEYANNAMESİ"_s,
                      u"(Kurumlar Vergisi Mükellefleri İçin)"_s,
                      {sayfa(u"&Matrah Bildirimi"_s), sayfa(u"&Vergi Bildirimi"_s),
                       sayfa(u"&Ekler"_s, {}, {},
                             {sayfa(u"&Fatura Bilgileri"_s), sayfa(u"&Gelir Tablosu"_s),
                              sayfa(u"Tek Düzen Hesap Planı"_s), sayfa(u"&İşletme Hesap Özeti"_s),
                              sayfa(u"Dar Mükellef Ulaştırma Kurumu Hasılat Defteri"_s)})}};
    t << TDesenTanimi{u"Beyanname_KURUMLAR"_s,
                      u"KURUMLAR_1"_s,
                      u"KURUMLAR"_s,
                      btKURUMLAR,
                      u"KURUMLAR VERGİSİ BEYANNAMESİ"_s,
                      u"1015 B"_s,
                      u"KURUMLAR VERGİSİ BEYANNAMESİ"_s,
                      QString(),
                      {sayfa(u"&Vergi Bildirimi"_s), sayfa(u"Kuruma Bağlı İşyerleri ve Geçmiş Yıl Zararları"_s),
                       sayfa(u"Kazanç ve İlaveler"_s), sayfa(u"Mali Bilgiler"_s),
                       sayfa(u"&Ekler"_s, {}, {},
                             {sayfa(u"Bilanço"_s), sayfa(u"Gelir Tablosu"_s), sayfa(u"Kar Dağıtım Tablosu"_s),
                              sayfa(u"İşletme Hesap Özeti"_s), sayfa(u"Yurt Dışında Ödenen Vergiler"_s),
                              sayfa(u"Tevkifat Listesi"_s), sayfa(u"Ortaklar"_s),
                              sayfa(u"Yönetim Kurulu Üyeleri"_s)})}};
    t << TDesenTanimi{u"Beyanname_OTV1"_s,
                      u"OTV1_1"_s,
                      u"OTV1"_s,
                      btOTV1,
                      u"ÖTV 1 BEYANNAME"_s,
                      u"OTV 1"_s,
                      otvBaslik,
                      u"(I Sayılı Liste Petrol Ürünleri Doğalgaz ile Diğer Malların Teslimleri İçin)"_s,
                      otvSayfalari({sayfa(u"İhracat İstisnası"_s), sayfa(u"İhraç Kayıtlı Teslimler"_s),
                                    sayfa(u"Diplomatik İstisna"_s), sayfa(u"Uluslararası Anlaşmalar"_s),
                                    sayfa(u"Güvenlik Kuvvetleri"_s), sayfa(u"Deniz ve Hava Taşıtları"_s),
                                    sayfa(u"Diğer İstisnalar"_s), sayfa(u"İthalat"_s)},
                                   u"İstisnalar ve İndirimler"_s)};
    t << TDesenTanimi{u"Beyanname_OTV2B"_s,
                      u"OTV2B_1"_s,
                      u"OTV2B"_s,
                      btOTV2B,
                      u"ÖTV 2B BEYANNAME"_s,
                      u"OTV 2B"_s,
                      otvBaslik,
                      u"(II Sayılı Liste: Kayıt ve Tescile tabi Olmayan Motorlu Taşıtlar İçin)"_s,
                      otvSayfalari({sayfa(u"İhracat İstisnası"_s), sayfa(u"İhraç Kayıtlı Teslimler"_s),
                                    sayfa(u"Diplomatik İstisna"_s), sayfa(u"Diğer İstisnalar"_s)},
                                   u"İstisnalar ve İndirimler"_s)};
    t << TDesenTanimi{u"Beyanname_OTV3A"_s,    u"OTV3A_1"_s,
                      u"OTV3A"_s,              btOTV3A,
                      u"ÖTV 3A BEYANNAME"_s,   u"OTV 3A"_s,
                      otvBaslik,               u"(III Sayılı Liste : Alkollü İçkiler İçin)"_s,
                      otvSayfalari(otv3Ekleri(), u"&İstisnalar ve İndirimler"_s)};
    t << TDesenTanimi{u"Beyanname_OTV3B"_s,    u"OTV3B_1"_s,
                      u"OTV3B"_s,              btOTV3B,
                      u"ÖTV 3B BEYANNAME"_s,   u"OTV 3B"_s,
                      otvBaslik,               u"(III Sayılı Liste: Tütün Mamulleri İçin)"_s,
                      otvSayfalari(otv3Ekleri(), u"&İstisnalar ve İndirimler"_s)};
    t << TDesenTanimi{u"Beyanname_OTV3C"_s,    u"OTV3C_1"_s,
                      u"OTV3C"_s,              btOTV3C,
                      u"ÖTV 3C BEYANNAME"_s,   u"OTV 3C"_s,
                      otvBaslik,               u"(III Sayılı Liste: Kolalı Gazozlar İçin)"_s,
                      otvSayfalari(otv3Ekleri(), u"&İstisnalar ve İndirimler"_s)};
    t << TDesenTanimi{u"Beyanname_OTV4"_s,
                      u"OTV4_1"_s,
                      u"OTV4"_s,
                      btOTV4,
                      u"ÖTV 4 BEYANNAME"_s,
                      u"OTV 4"_s,
                      otvBaslik,
                      u"(IV Sayılı Liste: Dayanıklı Tüketim ve Diğer Malların Teslimleri İçin)"_s,
                      otvSayfalari({sayfa(u"İhracat İstisnası"_s), sayfa(u"Uluslararası Anlaşmalar"_s),
                                    sayfa(u"Güvenlik Kuvvetleri"_s),
                                    sayfa(u"Kamu Kurumlarına Bedelsiz Teslimler"_s)},
                                   u"&İstisnalar ve İndirimler"_s)};
    return t;
}

} // namespace

const QList<TDesenTanimi> &DesenTanimlari()
{
    static const QList<TDesenTanimi> t = tanimlariKur();
    return t;
}

const TDesenTanimi *DesenTanimi(const QString &sinif)
{
    for (const TDesenTanimi &d : DesenTanimlari())
        if (d.Sinif == sinif)
            return &d;
    return nullptr;
}

TDesenBeyanname::TDesenBeyanname(const QString &sinif, QWidget *parent)
    : TBazBeyanname(parent), fDesen(*DesenTanimi(sinif))
{
    setWindowTitle(fDesen.FormBasligi);
    VelnaForm1->setFormBasligi(fDesen.FormBasligi);
    VelnaForm1->setKayitGunluguIslemCinsi(fDesen.FormBasligi);
    ui->cxLabel1->setText(fDesen.Baslik);
    ui->cxLabel3->setText(fDesen.Aciklama);
    ui->cxLabel2->setText(fDesen.FormNo);
}

void TDesenBeyanname::Tanimlar(TBeyanTuruTanimi &t)
{
    TBazBeyanname::Tanimlar(t);
    t.BeyanSinifi = fDesen.BeyanSinifi;
    t.BeyanKodu = fDesen.BeyanKodu;
    t.BeyanTuru = fDesen.BeyanTuru;
    // the VAT return's rule: the 23rd of the month after the period's start
    t.SonVerilisTarihi = {1, 23};
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

void TDesenBeyanname::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    for (const TDesenSayfasi &s : fDesen.Sayfalar)
        sayfaEkle(ui->TabKontrol, s);
}

void TDesenBeyanname::sayfaEkle(QTabWidget *sekmeler, const TDesenSayfasi &s)
{
    auto *w = new QWidget;
    auto *duzen = new QVBoxLayout(w);
    if (!s.Kolonlar.isEmpty()) {
        auto *grid = new QTableWidget(0, int(s.Kolonlar.size()), w);
        grid->setHorizontalHeaderLabels(s.Kolonlar);
        grid->horizontalHeader()->setStretchLastSection(true);
        duzen->addWidget(grid);
    }
    if (!s.Alanlar.isEmpty()) {
        auto *form = new QFormLayout;
        for (const QString &a : s.Alanlar)
            form->addRow(a + u" :"_s, new TvxCurrencyEdit(w));
        duzen->addLayout(form);
    }
    if (!s.AltSayfalar.isEmpty()) {
        auto *alt = new QTabWidget(w);
        for (const TDesenSayfasi &a : s.AltSayfalar)
            sayfaEkle(alt, a);
        alt->setCurrentIndex(0);
        duzen->addWidget(alt);
    }
    duzen->addStretch();
    sekmeler->addTab(w, s.Baslik);
}

void TDesenBeyanname::DonemDegisti()
{
    // the identity stays as the register or the firm gave it
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(u"kodVer"_s))
        kodVer->SetDeger(fDesen.BeyanKodu + u"_"_s + QString::number(XMLVersiyon));
    BeyannameyiHesapla();
}

void TDesenBeyanname::BeyannameyiHesapla()
{
    TBazBeyanname::BeyannameyiHesapla();
    if (fHesaplaniyor)
        return;
    fHesaplaniyor = true;
    fHesaplaniyor = false;
}

namespace {

void bosEkranKur(TPelorinForm *f, const QString &baslik)
{
    f->setWindowTitle(baslik);
    auto *k = new TVelnaForm(f);
    k->setObjectName(u"VelnaForm1"_s);
    k->setFormBasligi(baslik);
    k->setFormTipi(tftCalismaEkrani);
    k->setKayitGunluguIslemCinsi(u"Başlık"_s);
    new QVBoxLayout(f);
}

} // namespace

TBeyanname_Hazirla::TBeyanname_Hazirla(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"Beyanname_Hazirla"_s);
    bosEkranKur(this, u"BEYANNAME HAZIRLA"_s);
}

TBeyanname_Mukellef_Bildirimi::TBeyanname_Mukellef_Bildirimi(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"Beyanname_Mukellef_Bildirimi"_s);
    bosEkranKur(this, u"MÜKELLEF BİLDİRİMİ"_s);
}

void DesenBeyanEkranlariniKaydet()
{
    FormSinifiKaydet(TBeyanname_DAMGA::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_DAMGA>(s); });
    FormSinifiKaydet(TBeyanname_FORM_BA::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_FORM_BA>(s); });
    FormSinifiKaydet(TBeyanname_FORM_BS::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_FORM_BS>(s); });
    FormSinifiKaydet(TBeyanname_GELIR::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_GELIR>(s); });
    FormSinifiKaydet(TBeyanname_GMSI::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_GMSI>(s); });
    FormSinifiKaydet(TBeyanname_KGECICI::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KGECICI>(s); });
    FormSinifiKaydet(TBeyanname_KURUMLAR::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KURUMLAR>(s); });
    FormSinifiKaydet(TBeyanname_OTV1::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV1>(s); });
    FormSinifiKaydet(TBeyanname_OTV2B::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV2B>(s); });
    FormSinifiKaydet(TBeyanname_OTV3A::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3A>(s); });
    FormSinifiKaydet(TBeyanname_OTV3B::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3B>(s); });
    FormSinifiKaydet(TBeyanname_OTV3C::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3C>(s); });
    FormSinifiKaydet(TBeyanname_OTV4::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV4>(s); });
    GGeciciEkraniniKaydet();
    KDV2EkraniniKaydet();
    MuhtasarEkraniniKaydet();
    FormSinifiKaydet(TBeyanname_Hazirla::staticMetaObject, [](QWidget *s) { return new TBeyanname_Hazirla(s); });
    FormSinifiKaydet(TBeyanname_Mukellef_Bildirimi::staticMetaObject,
                     [](QWidget *s) { return new TBeyanname_Mukellef_Bildirimi(s); });
}
