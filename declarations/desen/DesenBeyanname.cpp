#include "declarations/desen/DesenBeyanname.h"
#include "BaglamaYollari.h"
#include "declarations/desen/GGeciciEkrani.h"
#include "declarations/desen/KDV2Ekrani.h"
#include "declarations/desen/MuhtasarEkrani.h"
#include "ui_BazBeyanname.h"
#include "ui_DesenDAMGA.h"
#include "ui_DesenFORMBA.h"
#include "ui_DesenFORMBS.h"
#include "ui_DesenGELIR.h"
#include "ui_DesenGMSI.h"
#include "ui_DesenKGECICI.h"
#include "ui_DesenKURUMLAR.h"
#include "ui_DesenOTV1.h"
#include "ui_DesenOTV2B.h"
#include "ui_DesenOTV3A.h"
#include "ui_DesenOTV3B.h"
#include "ui_DesenOTV3C.h"
#include "ui_DesenOTV4.h"

#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QList<TDesenTanimi> tanimlariKur()
{
    const QString otv = u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s;
    Q_UNUSED(otv)
    return {
        {u"Beyanname_DAMGA"_s, u"DAMGA_1"_s, u"DAMGA"_s, btDAMGA, u"DAMGA VERGİSİ BEYANNAMESİ"_s, u"DAMGA"_s,
         u"DAMGA VERGİSİ BEYANNAMESİ"_s,
         u"(Damga Vergisi Kanunu Gereğince Makbuz Karşılığı Ödenecek Damga Vergisine İlişkin)"_s},
        {u"Beyanname_FORM_BA"_s, u"FORMBA_1"_s, u"FORMBA"_s, btFORMBA, u"FORM BA BİLDİRİMİ"_s, u"FORM BA"_s,
         u"FORM BA"_s, u"(Mal ve Hizmet Alışları Bildirimi)"_s},
        {u"Beyanname_FORM_BS"_s, u"FORMBS_1"_s, u"FORMBS"_s, btFORMBS, u"FORM BS BİLDİRİMİ"_s, u"FORM BS"_s,
         u"FORM BS"_s, u"(Mal ve Hizmet Satışları Bildirimi)"_s},
        {u"Beyanname_GELIR"_s, u"GELIR_1"_s, u"GELIR"_s, btGELIR, u"GELİR VERGİSİ BEYANNAMESİ"_s, u"1001 A"_s,
         u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s, QString()},
        {u"Beyanname_GMSI"_s, u"GMSI_1"_s, u"GMSI"_s, btGMSI, u"GMSI Beyannamesi"_s, u"1001 B"_s,
         u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s,
         u"(Beyana Tabi Geliri Sadece Gayrimenkul Sermaye  İradından İbaret Olanlar İçin)"_s},
        {u"Beyanname_KGECICI"_s, u"KGECICI_1"_s, u"KGECICI"_s, btKGECICI, u"GEÇİCİ VERGİ BEYANNAMESİ (KURUMLAR)"_s,
         u"1032"_s, u"GEÇİCİ VERGİ BEYANNAMESİ"_s, u"(Kurumlar Vergisi Mükellefleri İçin)"_s},
        {u"Beyanname_KURUMLAR"_s, u"KURUMLAR_1"_s, u"KURUMLAR"_s, btKURUMLAR, u"KURUMLAR VERGİSİ BEYANNAMESİ"_s,
         u"1015 B"_s, u"KURUMLAR VERGİSİ BEYANNAMESİ"_s, QString()},
        {u"Beyanname_OTV1"_s, u"OTV1_1"_s, u"OTV1"_s, btOTV1, u"ÖTV 1 BEYANNAME"_s, u"OTV 1"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s,
         u"(I Sayılı Liste Petrol Ürünleri Doğalgaz ile Diğer Malların Teslimleri İçin)"_s},
        {u"Beyanname_OTV2B"_s, u"OTV2B_1"_s, u"OTV2B"_s, btOTV2B, u"ÖTV 2B BEYANNAME"_s, u"OTV 2B"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s,
         u"(II Sayılı Liste: Kayıt ve Tescile tabi Olmayan Motorlu Taşıtlar İçin)"_s},
        {u"Beyanname_OTV3A"_s, u"OTV3A_1"_s, u"OTV3A"_s, btOTV3A, u"ÖTV 3A BEYANNAME"_s, u"OTV 3A"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s, u"(III Sayılı Liste : Alkollü İçkiler İçin)"_s},
        {u"Beyanname_OTV3B"_s, u"OTV3B_1"_s, u"OTV3B"_s, btOTV3B, u"ÖTV 3B BEYANNAME"_s, u"OTV 3B"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s, u"(III Sayılı Liste: Tütün Mamulleri İçin)"_s},
        {u"Beyanname_OTV3C"_s, u"OTV3C_1"_s, u"OTV3C"_s, btOTV3C, u"ÖTV 3C BEYANNAME"_s, u"OTV 3C"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s, u"(III Sayılı Liste: Kolalı Gazozlar İçin)"_s},
        {u"Beyanname_OTV4"_s, u"OTV4_1"_s, u"OTV4"_s, btOTV4, u"ÖTV 4 BEYANNAME"_s, u"OTV 4"_s,
         u"ÖZEL TÜKETİM VERGİSİ BEYANNAMESİ"_s,
         u"(IV Sayılı Liste: Dayanıklı Tüketim ve Diğer Malların Teslimleri İçin)"_s},
    };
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
    // the declaration's own rule, the one its text path chooses the version by
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

void TDesenBeyanname::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    // the pages of the screen's form move into the base's page control, after "Genel Bilgiler"
    QTabWidget *sayfalar = Sayfalar();
    while (sayfalar && sayfalar->count() > 0) {
        QWidget *s = sayfalar->widget(0);
        const QString baslik = sayfalar->tabText(0);
        sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
}

void TDesenBeyanname::DonemDegisti()
{
    // the identity stays as the register or the firm gave it
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(QString::fromUtf8(beyanname::kodVer)))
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

// The pages of a screen's form, in a hidden holder the screen owns; the form's pointers are not kept.
template <class U> QTabWidget *formSayfalari(QWidget *sahip)
{
    auto *kap = new QWidget(sahip);
    kap->hide();
    U form;
    form.setupUi(kap);
    return form.Sayfalar;
}

} // namespace

QTabWidget *TBeyanname_DAMGA::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_DAMGA>(this);
}

QTabWidget *TBeyanname_FORM_BA::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_FORM_BA>(this);
}

QTabWidget *TBeyanname_FORM_BS::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_FORM_BS>(this);
}

QTabWidget *TBeyanname_GELIR::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_GELIR>(this);
}

QTabWidget *TBeyanname_GMSI::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_GMSI>(this);
}

QTabWidget *TBeyanname_KGECICI::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_KGECICI>(this);
}

QTabWidget *TBeyanname_KURUMLAR::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_KURUMLAR>(this);
}

QTabWidget *TBeyanname_OTV1::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV1>(this);
}

QTabWidget *TBeyanname_OTV2B::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV2B>(this);
}

QTabWidget *TBeyanname_OTV3A::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV3A>(this);
}

QTabWidget *TBeyanname_OTV3B::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV3B>(this);
}

QTabWidget *TBeyanname_OTV3C::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV3C>(this);
}

QTabWidget *TBeyanname_OTV4::Sayfalar()
{
    return formSayfalari<Ui::TBeyanname_OTV4>(this);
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
    FormSinifiKaydet(TBeyanname_DAMGA::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_DAMGA>(s); });
    FormSinifiKaydet(TBeyanname_FORM_BA::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_FORM_BA>(s); });
    FormSinifiKaydet(TBeyanname_FORM_BS::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_FORM_BS>(s); });
    FormSinifiKaydet(TBeyanname_GELIR::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_GELIR>(s); });
    FormSinifiKaydet(TBeyanname_GMSI::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_GMSI>(s); });
    FormSinifiKaydet(TBeyanname_KGECICI::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KGECICI>(s); });
    FormSinifiKaydet(TBeyanname_KURUMLAR::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KURUMLAR>(s); });
    FormSinifiKaydet(TBeyanname_OTV1::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV1>(s); });
    FormSinifiKaydet(TBeyanname_OTV2B::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV2B>(s); });
    FormSinifiKaydet(TBeyanname_OTV3A::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3A>(s); });
    FormSinifiKaydet(TBeyanname_OTV3B::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3B>(s); });
    FormSinifiKaydet(TBeyanname_OTV3C::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV3C>(s); });
    FormSinifiKaydet(TBeyanname_OTV4::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_OTV4>(s); });
    GGeciciEkraniniKaydet();
    KDV2EkraniniKaydet();
    MuhtasarEkraniniKaydet();
    FormSinifiKaydet(TBeyanname_Hazirla::staticMetaObject, [](QWidget *s) { return new TBeyanname_Hazirla(s); });
    FormSinifiKaydet(TBeyanname_Mukellef_Bildirimi::staticMetaObject,
                     [](QWidget *s) { return new TBeyanname_Mukellef_Bildirimi(s); });
}
