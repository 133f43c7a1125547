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

#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/IzgaraSatirlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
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

namespace {

QString desenAdi(const char *on, const char *yol)
{
    QString ad = QString::fromUtf8(yol);
    if (ad.startsWith(u"ozel/"_s))
        ad.remove(0, 5);
    return QString::fromLatin1(on) + ad.replace(u'/', u'_');
}

} // namespace

QString DesenAlanAdi(const char *yol)
{
    return desenAdi("a_", yol);
}

QString DesenIzgaraAdi(const char *yol)
{
    return desenAdi("gr_", yol);
}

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
    // the pages of the screen's form move into the base's page control, after "Genel Bilgiler"
    QTabWidget *sayfalar = Sayfalar();
    while (sayfalar && sayfalar->count() > 0) {
        QWidget *s = sayfalar->widget(0);
        const QString baslik = sayfalar->tabText(0);
        sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
    AlanlariBagla();
}

void TDesenBeyanname::Bagla(std::span<const char *const> alanlar, std::span<const TDesenIzgarasi> izgaralar)
{
    // an optional block left empty is not written, so its fields ask for nothing
    Baglayici()->BosBloklariAtla = true;
    for (const char *yol : alanlar) {
        // a field the form lacks is a fault of the form, caught by the screens' tests
        auto *alan = findChild<QWidget *>(DesenAlanAdi(yol));
        if (!alan)
            continue;
        // the save checks name the field by its label
        if (auto *etiket = findChild<QLabel *>(u"lbl_"_s + alan->objectName()))
            alan->setProperty("baslik", etiket->text());
        Baglayici()->Bagla(QString::fromUtf8(yol), alan);
        if (qobject_cast<TBeyanTutarAlani *>(alan))
            fVarsayilanlar.append({yol, alan, [] { return u"0"_s; }});
    }
    for (const TDesenIzgarasi &iz : izgaralar) {
        auto *v = findChild<QTableView *>(DesenIzgaraAdi(iz.Yol));
        if (!v)
            continue;
        const QString ad = v->objectName();
        auto *m = new TGridGorunumu(this);
        m->Ad = ad;
        for (const TDesenKolonu &k : iz.Kolonlar) {
            TGridSutunu s;
            s.Ad = ad + QString::fromUtf8(k.Uye);
            s.Baslik = QString::fromUtf8(k.Baslik);
            s.DegerTipi = k.Para ? u"Currency"_s : u"String"_s;
            m->SutunEkle(s);
        }
        GridGorunumunuBagla(v, m);
        IzgaraSatirlariniYonet(v);
        v->horizontalHeader()->setStretchLastSection(true);
        Baglayici()->Bagla(Beyan()->beyanname()->Liste(QString::fromUtf8(iz.Yol)), v);
    }
}

TGridGorunumu *TDesenBeyanname::Model(const QString &gorunum) const
{
    auto *v = findChild<QTableView *>(gorunum);
    return v ? GridModeli(v) : nullptr;
}

int TDesenBeyanname::Sutun(const QString &gorunum, const QString &uye) const
{
    return UyeSutunu(Model(gorunum), gorunum, uye);
}

void TDesenBeyanname::DonemDegisti()
{
    // the identity stays as the register or the firm gave it
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(QString::fromUtf8(beyanname::kodVer)))
        kodVer->SetDeger(fDesen.BeyanKodu + u"_"_s + QString::number(XMLVersiyon));
    varsayilanlariDoldur();
    BeyannameyiHesapla();
}

void TDesenBeyanname::Varsayilan(const char *yol, std::function<QString()> metin)
{
    if (auto *alan = findChild<QWidget *>(DesenAlanAdi(yol)))
        fVarsayilanlar.append({yol, alan, std::move(metin)});
}

void TDesenBeyanname::varsayilanlariDoldur()
{
    const QString surum = Beyan()->XSDSemasi();
    for (const TVarsayilan &v : fVarsayilanlar) {
        auto *alan = qobject_cast<QLineEdit *>(v.Alan);
        if (!alan || !alan->text().trimmed().isEmpty())
            continue;
        // the element and every block above it are written in this version whatever they hold
        bool zorunlu = true;
        const QStringList taglar = QString::fromUtf8(v.Yol).split(u'/');
        for (qsizetype i = 1; zorunlu && i <= taglar.size(); ++i) {
            const TXmlOge *o = Beyan()->beyanname()->Oge(taglar.first(i).join(u'/'));
            zorunlu = o && o->BuSemadaKullanildi(surum) && o->Ozellikler.Zorunlu();
        }
        if (!zorunlu)
            continue;
        if (auto *tutar = qobject_cast<TBeyanTutarAlani *>(alan))
            tutar->setDeger(QVariant::fromValue(Currency()));
        else
            alan->setText(v.Metin());
    }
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

namespace {

// The members the text-path writers fill, each on its page of the form.
const char *const kKGeciciAlanlari[] = {
    kgecici::ozel::matrahBildirimi::ticariKazancKar,
    kgecici::ozel::matrahBildirimi::ticariKazancZarar,
    kgecici::ozel::matrahBildirimi::kanunenKabulEdilmeyenGiderler,
    kgecici::ozel::matrahBildirimi::zararOlsaIndIstisnalar,
    kgecici::ozel::matrahBildirimi::karVeIlavelerToplami,
    kgecici::ozel::matrahBildirimi::zararVeIndirimlerToplami,
    kgecici::ozel::matrahBildirimi::kar,
    kgecici::ozel::matrahBildirimi::zarar,
    kgecici::ozel::matrahBildirimi::mahsupGecmisYilZararlari,
    kgecici::ozel::matrahBildirimi::indirimeEsasTutar,
    kgecici::ozel::matrahBildirimi::indirimToplami,
    kgecici::ozel::matrahBildirimi::donemZarari,
    kgecici::ozel::matrahBildirimi::enflasyonDuzeltmeFark,
    kgecici::ozel::kazancinTespitYontemi,
    kgecici::ozel::bilancoTip,
    kgecici::ozel::vergiBildirimi::matrah,
    kgecici::ozel::vergiBildirimi::hesaplanan,
    kgecici::ozel::vergiBildirimi::oncekiDonemdeHesaplanan,
    kgecici::ozel::vergiBildirimi::odenmesiGereken,
    kgecici::ozel::vergiBildirimi::mahsupTevkifatTutari,
    kgecici::ozel::vergiBildirimi::mahsupTevkifatToplami,
    kgecici::ozel::vergiBildirimi::odenecek,
    kgecici::ozel::vergiBildirimi::devreden,
    kgecici::ozel::vergiBildirimi::devredenHesaplanGV,
    kgecici::ozel::vergiBildirimi::damgaVergisi,
};
const TDesenIzgarasi kKGeciciIzgaralari[] = {
    {kgecici::ozel::matrahBildirimi::zararIstIndirimler::yol,
     {{kgecici::ozel::matrahBildirimi::zararIstIndirimler::turu, "Türü", false},
      {kgecici::ozel::matrahBildirimi::zararIstIndirimler::aciklama, "Açıklama", false},
      {kgecici::ozel::matrahBildirimi::zararIstIndirimler::tutari, "Tutarı", true}}},
    {kgecici::ozel::matrahBildirimi::indirimler::yol,
     {{kgecici::ozel::matrahBildirimi::indirimler::turu, "Türü", false},
      {kgecici::ozel::matrahBildirimi::indirimler::aciklama, "Açıklama", false},
      {kgecici::ozel::matrahBildirimi::indirimler::tutari, "Tutarı", true}}},
    {kgecici::ozel::vergiBildirimi::brutKazancDagilimlari::yol,
     {{kgecici::ozel::vergiBildirimi::brutKazancDagilimlari::faaliyetKod, "Faaliyet Kodu", false},
      {kgecici::ozel::vergiBildirimi::brutKazancDagilimlari::brutSatisTutari, "Brüt Satış Tutarı", true}}},
    {kgecici::ozel::ekler::faturaBilgileri::yol,
     {{kgecici::ozel::ekler::faturaBilgileri::merkezSube, "Merkez / Şube", false},
      {kgecici::ozel::ekler::faturaBilgileri::faturaCesit, "Fatura Çeşidi", false},
      {kgecici::ozel::ekler::faturaBilgileri::matbaNoterTcNo, "Matbaa / Noter TC Kimlik No.", false},
      {kgecici::ozel::ekler::faturaBilgileri::matbaNoterVkno, "Matbaa / Noter Vergi Kimlik No", false},
      {kgecici::ozel::ekler::faturaBilgileri::faturaTarihi, "Fatura Tarihi", false},
      {kgecici::ozel::ekler::faturaBilgileri::faturaSeriSiraNo, "Fatura Seri-Sıra No", false},
      {kgecici::ozel::ekler::faturaBilgileri::aliciTcKimlikNo, "Alıcı TC Kimlik No.", false},
      {kgecici::ozel::ekler::faturaBilgileri::aliciVkno, "Alıcı Vergi Kimlik No", false},
      {kgecici::ozel::ekler::faturaBilgileri::tutar, "Tutarı (KDV Dahil)", true}}},
    {kgecici::ozel::ekler::tdhpGelirTablosu::yol,
     {{kgecici::ozel::ekler::tdhpGelirTablosu::kod, "Hesap Kodu", false},
      {kgecici::ozel::ekler::tdhpGelirTablosu::cd, "Cari Dönem", true}}},
    {kgecici::ozel::ekler::isletmeHesapOzetleri::yol,
     {{kgecici::ozel::ekler::isletmeHesapOzetleri::unvani, "Unvanı", false},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::vkn, "Vergi Kimlik No", false},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::donemBasiEM, "Dönem Başı Emtia Mevcudu", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::donemIciSE, "Dönem İçinde Satın Alınan Emtia", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::gider, "Giderler", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::donemIciEEH, "Dönem İçinde Elde Edilen Hasılat", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::digerGelir, "Diğer Gelirler", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::donemSonuE, "Dönem Sonu Emtia Mevcudu", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::zarar, "Zarar", true},
      {kgecici::ozel::ekler::isletmeHesapOzetleri::kar, "Kar", true}}},
    {kgecici::ozel::ekler::serbestMeslekKazanclari::yol,
     {{kgecici::ozel::ekler::serbestMeslekKazanclari::unvan, "Unvan", false},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::vkn, "Vergi Kimlik No", false},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::faaliyetTuru, "Faaliyet Türü", false},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::gayriSafiHasilat, "Gayrisafi Hasılat", true},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::indirilecekGider, "İndirilecek Giderler", true},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::kar, "Kar", true},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::zarar, "Zarar", true},
      {kgecici::ozel::ekler::serbestMeslekKazanclari::kesilen, "Kesilen Gelir Vergisi", true}}},
    {kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderler::yol,
     {{kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderler::kod, "Kodu", false},
      {kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderler::tutar, "Tutarı", true}}},
    {kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger::yol,
     {{kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger::giderTur, "Gider Türü", false},
      {kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger::aciklama, "Açıklama", false},
      {kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger::tutar, "Tutarı", true}}},
};

const char *const kGelirAlanlari[] = {
    gelir::ozel::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiMesken,
    gelir::ozel::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiIsyeri,
    gelir::ozel::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiDiger,
    gelir::ozel::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiHak,
    gelir::ozel::kazancDetay::gmsiBildirimi::gecmisYilTahsilatGSI,
    gelir::ozel::kazancDetay::gmsiBildirimi::gecmisYilTahsilatKGV,
    gelir::ozel::kazancDetay::gmsiBildirimi::gayrisafiIratKGVToplamGSI,
    gelir::ozel::kazancDetay::gmsiBildirimi::gayrisafiIratKGVToplamKGV,
    gelir::ozel::kazancDetay::gmsiBildirimi::vergidenIstisnaEdilenTutar,
    gelir::ozel::kazancDetay::gmsiBildirimi::meskeneAitGiderler,
    gelir::ozel::kazancDetay::gmsiBildirimi::meskenDisindakiGiderler,
    gelir::ozel::kazancDetay::gmsiBildirimi::kalan,
    gelir::ozel::kazancDetay::gmsiBildirimi::gmsiGider,
    gelir::ozel::gelirBildirimi::ticariKazancKar,
    gelir::ozel::gelirBildirimi::ticariKazancZarar,
    gelir::ozel::gelirBildirimi::ziraiKazancKar,
    gelir::ozel::gelirBildirimi::ziraiKazancZarar,
    gelir::ozel::gelirBildirimi::serbestMeslekKazancKar,
    gelir::ozel::gelirBildirimi::serbestMeslekKazancZarar,
    gelir::ozel::gelirBildirimi::ucret,
    gelir::ozel::gelirBildirimi::digerKazanc,
    gelir::ozel::gelirBildirimi::gmsiKar,
    gelir::ozel::gelirBildirimi::gmsiZarar,
    gelir::ozel::gelirBildirimi::msiKar,
    gelir::ozel::gelirBildirimi::msiZarar,
    gelir::ozel::gelirBildirimi::toplamKar,
    gelir::ozel::gelirBildirimi::toplamZarar,
    gelir::ozel::gelirBildirimi::kar,
    gelir::ozel::gelirBildirimi::zarar,
    gelir::ozel::gelirBildirimi::mahsupZararToplam,
    gelir::ozel::gelirBildirimi::mahsupIndirimGecmisZararToplam,
    gelir::ozel::vergiBildirimi::yalnizZiraiKazanc,
    gelir::ozel::vergiBildirimi::matrah,
    gelir::ozel::vergiBildirimi::hesaplanan,
    gelir::ozel::vergiBildirimi::hesaplananVergiInd,
    gelir::ozel::vergiBildirimi::yabanciUlkedeOdenen,
    gelir::ozel::vergiBildirimi::kesintiYoluylaOdenen,
    gelir::ozel::vergiBildirimi::geciciVergi,
    gelir::ozel::vergiBildirimi::mahsupToplami,
    gelir::ozel::vergiBildirimi::odenmesiGereken,
    gelir::ozel::vergiBildirimi::vergiIndMahsub,
    gelir::ozel::vergiBildirimi::iadesiGerekenGelirGecici,
    gelir::ozel::vergiBildirimi::iadesiGerekenGelir,
    gelir::ozel::vergiBildirimi::iadesiGerekenGecici,
    gelir::ozel::vergiBildirimi::kalanVergiInd,
    gelir::ozel::vergiBildirimi::damgaVergisi,
    gelir::ozel::performans::netSatis,
    gelir::ozel::performans::satisMaliyeti,
    gelir::ozel::performans::faaliyetGideri,
    gelir::ozel::performans::finansmanGideri,
    gelir::ozel::performans::amortismanGideri,
    gelir::ozel::performans::aktifToplami,
    gelir::ozel::performans::odenmisSermaye,
    gelir::ozel::performans::maddiDuranVarlik,
    gelir::ozel::performans::maliDuranVarlik,
    gelir::ozel::performans::isletmeHesabi,
    gelir::ozel::performans::ihsmGayrisafiHasilat,
    gelir::ozel::performans::ihsmIndirilecekGider,
    gelir::ozel::performans::ihsmFinansmanGideri,
    gelir::ozel::performans::ihsmAmortismanGideri,
};
const TDesenIzgarasi kGelirIzgaralari[] = {
    {gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::yol,
     {{gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::kurumAdi, "Kurum Adı", false},
      {gelir::ozel::genelBilgiler::sosyalGuvenlikKurumlari::kurumNo, "Kurum No", false}}},
    {gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::yol,
     {{gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtAdi, "Teşekkül Adı", false},
      {gelir::ozel::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtNo, "Sicil No", false}}},
    {gelir::ozel::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::yol,
     {{gelir::ozel::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::turu, "Türü", false},
      {gelir::ozel::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::kar, "Tutarı", true}}},
    {gelir::ozel::kazanctanIndirimler::yol,
     {{gelir::ozel::kazanctanIndirimler::kod, "Kodu", false},
      {gelir::ozel::kazanctanIndirimler::tutar, "Tutarı", true}}},
    {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::yol,
     {{gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::unvani, "Unvanı", false},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::faaliyetKonusu, "Faaliyet Konusu", false},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::verilenEk, "Verilen Ek", false},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::payOrani, "Pay Oranı", false},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::kar, "Kar", true},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::zarar, "Zarar", true},
      {gelir::ozel::kazancDetay::ticariKazancBildirimi::ticariKazanclar::kgv, "Kesilen Gelir Vergisi", true}}},
    {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::yol,
     {{gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::adSoyadUnvan, "Adı Soyadı / Unvanı", false},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::faaliyetKonusu, "Faaliyet Konusu", false},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::gayrisafiIrat, "Gayrisafi İrat", true},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::indirilecekGider, "İndirilecek Giderler", true},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::payOrani, "Pay Oranı", false},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::kar, "Kar", true},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::zarar, "Zarar", true},
      {gelir::ozel::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::kgv, "Kesilen Gelir Vergisi", true}}},
    {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::yol,
     {{gelir::ozel::kazancDetay::ucretBildirimi::ucretler::unvani, "İşverenin Unvanı", false},
      {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::eldeEdildigiSure, "Elde Edildiği Süre", false},
      {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::gayrisafiIrat, "Gayrisafi Ücret", true},
      {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::indirimler, "İndirimler", true},
      {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::matrah, "Matrah", true},
      {gelir::ozel::kazancDetay::ucretBildirimi::ucretler::kgv, "Kesilen Gelir Vergisi", true}}},
    {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::yol,
     {{gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::turu, "Türü", false},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::adresi, "Adresi", false},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::ilIlce, "İl / İlçe", false},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::vergiDegeri, "Vergi Değeri", true},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::eldeEdildigiSure, "Elde Edildiği Süre", false},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::payOrani, "Pay Oranı", false},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::gayrisafiIrat, "Gayrisafi İrat", true},
      {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::kgv, "Kesilen Gelir Vergisi", true}}},
    {gelir::ozel::kazancDetay::msiBildirimi::msIratlari::yol,
     {{gelir::ozel::kazancDetay::msiBildirimi::msIratlari::turu, "Türü", false},
      {gelir::ozel::kazancDetay::msiBildirimi::msIratlari::gayrisafiIrat, "Gayrisafi İrat", true},
      {gelir::ozel::kazancDetay::msiBildirimi::msIratlari::indirilecekGider, "İndirilecek Gider", true},
      {gelir::ozel::kazancDetay::msiBildirimi::msIratlari::safiIrat, "Safi İrat", true}}},
    {gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::yol,
     {{gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::unvani, "Unvanı", false},
      {gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::gayrisafiIrat, "Gayrisafi Kazanç", true},
      {gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::indirilecek, "İndirilecek", true},
      {gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::safiIrat, "Safi Kazanç", true},
      {gelir::ozel::kazancDetay::digerKazancBildirimi::digerKazanclar::kgv, "Kesilen Gelir Vergisi", true}}},
    {gelir::ozel::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::yol,
     {{gelir::ozel::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::yil, "Yılı", false},
      {gelir::ozel::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::zarar, "Zarar", true}}},
    {gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::yol,
     {{gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::turu, "Türü", false},
      {gelir::ozel::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::indirimTutari, "İndirim Tutarı", true}}},
    {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::yol,
     {{gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::unvani, "Unvanı", false},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::tip, "Tipi", false},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::kod, "Hesap Kodu", false},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::cd, "Cari Dönem", true},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::od, "Önceki Dönem", true}}},
    {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::yol,
     {{gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::unvani, "Unvanı", false},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::kod, "Hesap Kodu", false},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::cd, "Cari Dönem", true},
      {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::od, "Önceki Dönem", true}}},
    {gelir::ozel::ekler::isletmeHesapOzetleri::yol,
     {{gelir::ozel::ekler::isletmeHesapOzetleri::unvani, "Unvanı", false},
      {gelir::ozel::ekler::isletmeHesapOzetleri::donemBasiEM, "Dönem Başı Emtia Mevcudu", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::donemIciSE, "Dönem İçinde Satın Alınan Emtia", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::gider, "Giderler", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::donemIciEEH, "Dönem İçinde Elde Edilen Hasılat", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::digerGelir, "Diğer Gelirler", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::donemSonuE, "Dönem Sonu Emtia Mevcudu", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::zarar, "Zarar", true},
      {gelir::ozel::ekler::isletmeHesapOzetleri::kar, "Kar", true}}},
    {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::yol,
     {{gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::unvani, "Adı Soyadı / Unvanı", false},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vkno, "Vergi Kimlik No", false},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::tcKimlikNo, "TC Kimlik No", false},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiTuru, "Vergi Türü", false},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiDonemi, "Vergi Dönemi", false},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::brutTutar, "Brüt Tutar", true},
      {gelir::ozel::ekler::kesintiYoluylaOdenenVergiler::vergiTutari, "Vergi Tutarı", true}}},
};

} // namespace

void TBeyanname_GELIR::AlanlariBagla()
{
    Bagla(kGelirAlanlari, kGelirIzgaralari);
    // "0" unless the income is agricultural alone
    Varsayilan(gelir::ozel::vergiBildirimi::yalnizZiraiKazanc, [] { return u"0"_s; });
}

void TBeyanname_KGECICI::AlanlariBagla()
{
    // the other non-deductible expenses are written inside the rows' block, as the text path lays them out
    Beyan()->beyanname()->Liste(kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderlerDiger::yol)->KardesBlogunda =
        QString::fromUtf8(kgecici::ozel::ekler::kanunenKabulEdilmeyenGiderler::yol).section(u'/', -1);
    Bagla(kKGeciciAlanlari, kKGeciciIzgaralari);
    // 1 for the balance-sheet basis of a ledger, else 2, as the writer fills it
    Varsayilan(kgecici::ozel::kazancinTespitYontemi, [] { return Firma.Moduller.Muhasebe ? u"1"_s : u"2"_s; });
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
