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
namespace go = gelir::ozel;
namespace ko = kgecici::ozel;

const char *const kKGeciciAlanlari[] = {
    ko::matrahBildirimi::ticariKazancKar,
    ko::matrahBildirimi::ticariKazancZarar,
    ko::matrahBildirimi::kanunenKabulEdilmeyenGiderler,
    ko::matrahBildirimi::zararOlsaIndIstisnalar,
    ko::matrahBildirimi::karVeIlavelerToplami,
    ko::matrahBildirimi::zararVeIndirimlerToplami,
    ko::matrahBildirimi::kar,
    ko::matrahBildirimi::zarar,
    ko::matrahBildirimi::mahsupGecmisYilZararlari,
    ko::matrahBildirimi::indirimeEsasTutar,
    ko::matrahBildirimi::indirimToplami,
    ko::matrahBildirimi::donemZarari,
    ko::matrahBildirimi::enflasyonDuzeltmeFark,
    ko::kazancinTespitYontemi,
    ko::bilancoTip,
    ko::vergiBildirimi::matrah,
    ko::vergiBildirimi::hesaplanan,
    ko::vergiBildirimi::oncekiDonemdeHesaplanan,
    ko::vergiBildirimi::odenmesiGereken,
    ko::vergiBildirimi::mahsupTevkifatTutari,
    ko::vergiBildirimi::mahsupTevkifatToplami,
    ko::vergiBildirimi::odenecek,
    ko::vergiBildirimi::devreden,
    ko::vergiBildirimi::devredenHesaplanGV,
    ko::vergiBildirimi::damgaVergisi,
};
const TDesenIzgarasi kKGeciciIzgaralari[] = {
    {ko::matrahBildirimi::zararIstIndirimler::yol,
     {{ko::matrahBildirimi::zararIstIndirimler::turu, "Türü", false},
      {ko::matrahBildirimi::zararIstIndirimler::aciklama, "Açıklama", false},
      {ko::matrahBildirimi::zararIstIndirimler::tutari, "Tutarı", true}}},
    {ko::matrahBildirimi::indirimler::yol,
     {{ko::matrahBildirimi::indirimler::turu, "Türü", false},
      {ko::matrahBildirimi::indirimler::aciklama, "Açıklama", false},
      {ko::matrahBildirimi::indirimler::tutari, "Tutarı", true}}},
    {ko::vergiBildirimi::brutKazancDagilimlari::yol,
     {{ko::vergiBildirimi::brutKazancDagilimlari::faaliyetKod, "Faaliyet Kodu", false},
      {ko::vergiBildirimi::brutKazancDagilimlari::brutSatisTutari, "Brüt Satış Tutarı", true}}},
    {ko::ekler::faturaBilgileri::yol,
     {{ko::ekler::faturaBilgileri::merkezSube, "Merkez / Şube", false},
      {ko::ekler::faturaBilgileri::faturaCesit, "Fatura Çeşidi", false},
      {ko::ekler::faturaBilgileri::matbaNoterTcNo, "Matbaa / Noter TC Kimlik No.", false},
      {ko::ekler::faturaBilgileri::matbaNoterVkno, "Matbaa / Noter Vergi Kimlik No", false},
      {ko::ekler::faturaBilgileri::faturaTarihi, "Fatura Tarihi", false},
      {ko::ekler::faturaBilgileri::faturaSeriSiraNo, "Fatura Seri-Sıra No", false},
      {ko::ekler::faturaBilgileri::aliciTcKimlikNo, "Alıcı TC Kimlik No.", false},
      {ko::ekler::faturaBilgileri::aliciVkno, "Alıcı Vergi Kimlik No", false},
      {ko::ekler::faturaBilgileri::tutar, "Tutarı (KDV Dahil)", true}}},
    {ko::ekler::tdhpGelirTablosu::yol,
     {{ko::ekler::tdhpGelirTablosu::kod, "Hesap Kodu", false}, {ko::ekler::tdhpGelirTablosu::cd, "Cari Dönem", true}}},
    {ko::ekler::isletmeHesapOzetleri::yol,
     {{ko::ekler::isletmeHesapOzetleri::unvani, "Unvanı", false},
      {ko::ekler::isletmeHesapOzetleri::vkn, "Vergi Kimlik No", false},
      {ko::ekler::isletmeHesapOzetleri::donemBasiEM, "Dönem Başı Emtia Mevcudu", true},
      {ko::ekler::isletmeHesapOzetleri::donemIciSE, "Dönem İçinde Satın Alınan Emtia", true},
      {ko::ekler::isletmeHesapOzetleri::gider, "Giderler", true},
      {ko::ekler::isletmeHesapOzetleri::donemIciEEH, "Dönem İçinde Elde Edilen Hasılat", true},
      {ko::ekler::isletmeHesapOzetleri::digerGelir, "Diğer Gelirler", true},
      {ko::ekler::isletmeHesapOzetleri::donemSonuE, "Dönem Sonu Emtia Mevcudu", true},
      {ko::ekler::isletmeHesapOzetleri::zarar, "Zarar", true},
      {ko::ekler::isletmeHesapOzetleri::kar, "Kar", true}}},
    {ko::ekler::serbestMeslekKazanclari::yol,
     {{ko::ekler::serbestMeslekKazanclari::unvan, "Unvan", false},
      {ko::ekler::serbestMeslekKazanclari::vkn, "Vergi Kimlik No", false},
      {ko::ekler::serbestMeslekKazanclari::faaliyetTuru, "Faaliyet Türü", false},
      {ko::ekler::serbestMeslekKazanclari::gayriSafiHasilat, "Gayrisafi Hasılat", true},
      {ko::ekler::serbestMeslekKazanclari::indirilecekGider, "İndirilecek Giderler", true},
      {ko::ekler::serbestMeslekKazanclari::kar, "Kar", true},
      {ko::ekler::serbestMeslekKazanclari::zarar, "Zarar", true},
      {ko::ekler::serbestMeslekKazanclari::kesilen, "Kesilen Gelir Vergisi", true}}},
    {ko::ekler::kanunenKabulEdilmeyenGiderler::yol,
     {{ko::ekler::kanunenKabulEdilmeyenGiderler::kod, "Kodu", false},
      {ko::ekler::kanunenKabulEdilmeyenGiderler::tutar, "Tutarı", true}}},
    {ko::ekler::kanunenKabulEdilmeyenGiderlerDiger::yol,
     {{ko::ekler::kanunenKabulEdilmeyenGiderlerDiger::giderTur, "Gider Türü", false},
      {ko::ekler::kanunenKabulEdilmeyenGiderlerDiger::aciklama, "Açıklama", false},
      {ko::ekler::kanunenKabulEdilmeyenGiderlerDiger::tutar, "Tutarı", true}}},
};

const char *const kGelirAlanlari[] = {
    go::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiMesken,
    go::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiIsyeri,
    go::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiDiger,
    go::kazancDetay::gmsiBildirimi::gayriSafiIratlarToplamiHak,
    go::kazancDetay::gmsiBildirimi::gecmisYilTahsilatGSI,
    go::kazancDetay::gmsiBildirimi::gecmisYilTahsilatKGV,
    go::kazancDetay::gmsiBildirimi::gayrisafiIratKGVToplamGSI,
    go::kazancDetay::gmsiBildirimi::gayrisafiIratKGVToplamKGV,
    go::kazancDetay::gmsiBildirimi::safiIratTespitSekli,
    go::kazancDetay::gmsiBildirimi::vergidenIstisnaEdilenTutar,
    go::kazancDetay::gmsiBildirimi::meskeneAitGiderler,
    go::kazancDetay::gmsiBildirimi::meskenDisindakiGiderler,
    go::kazancDetay::gmsiBildirimi::kalan,
    go::kazancDetay::gmsiBildirimi::gmsiGider,
    go::gelirBildirimi::ticariKazancKar,
    go::gelirBildirimi::ticariKazancZarar,
    go::gelirBildirimi::ziraiKazancKar,
    go::gelirBildirimi::ziraiKazancZarar,
    go::gelirBildirimi::serbestMeslekKazancKar,
    go::gelirBildirimi::serbestMeslekKazancZarar,
    go::gelirBildirimi::ucret,
    go::gelirBildirimi::digerKazanc,
    go::gelirBildirimi::gmsiKar,
    go::gelirBildirimi::gmsiZarar,
    go::gelirBildirimi::msiKar,
    go::gelirBildirimi::msiZarar,
    go::gelirBildirimi::toplamKar,
    go::gelirBildirimi::toplamZarar,
    go::gelirBildirimi::kar,
    go::gelirBildirimi::zarar,
    go::gelirBildirimi::mahsupZararToplam,
    go::gelirBildirimi::mahsupIndirimGecmisZararToplam,
    go::vergiBildirimi::yalnizZiraiKazanc,
    go::vergiBildirimi::matrah,
    go::vergiBildirimi::hesaplanan,
    go::vergiBildirimi::hesaplananVergiInd,
    go::vergiBildirimi::yabanciUlkedeOdenen,
    go::vergiBildirimi::kesintiYoluylaOdenen,
    go::vergiBildirimi::geciciVergi,
    go::vergiBildirimi::mahsupToplami,
    go::vergiBildirimi::odenmesiGereken,
    go::vergiBildirimi::vergiIndMahsub,
    go::vergiBildirimi::iadesiGerekenGelirGecici,
    go::vergiBildirimi::iadesiGerekenGelir,
    go::vergiBildirimi::iadesiGerekenGecici,
    go::vergiBildirimi::kalanVergiInd,
    go::vergiBildirimi::damgaVergisi,
    go::performans::netSatis,
    go::performans::satisMaliyeti,
    go::performans::faaliyetGideri,
    go::performans::finansmanGideri,
    go::performans::amortismanGideri,
    go::performans::aktifToplami,
    go::performans::odenmisSermaye,
    go::performans::maddiDuranVarlik,
    go::performans::maliDuranVarlik,
    go::performans::isletmeHesabi,
    go::performans::ihsmGayrisafiHasilat,
    go::performans::ihsmIndirilecekGider,
    go::performans::ihsmFinansmanGideri,
    go::performans::ihsmAmortismanGideri,
};
const TDesenIzgarasi kGelirIzgaralari[] = {
    {go::genelBilgiler::sosyalGuvenlikKurumlari::yol,
     {{go::genelBilgiler::sosyalGuvenlikKurumlari::kurumAdi, "Kurum Adı", false},
      {go::genelBilgiler::sosyalGuvenlikKurumlari::kurumNo, "Kurum No", false}}},
    {go::genelBilgiler::bagliOlduguMeslekiTesekkuller::yol,
     {{go::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtAdi, "Teşekkül Adı", false},
      {go::genelBilgiler::bagliOlduguMeslekiTesekkuller::mtNo, "Sicil No", false}}},
    {go::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::yol,
     {{go::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::turu, "Türü", false},
      {go::kazancDetay::digerIstisnaIndirimBildirimi::digerIstisnaIndirimler::kar, "Tutarı", true}}},
    {go::kazanctanIndirimler::yol,
     {{go::kazanctanIndirimler::kod, "Kodu", false}, {go::kazanctanIndirimler::tutar, "Tutarı", true}}},
    {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::yol,
     {{go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::unvani, "Unvanı", false},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::faaliyetKonusu, "Faaliyet Konusu", false},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::verilenEk, "Verilen Ek", false},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::payOrani, "Pay Oranı", false},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::kar, "Kar", true},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::zarar, "Zarar", true},
      {go::kazancDetay::ticariKazancBildirimi::ticariKazanclar::kgv, "Kesilen Gelir Vergisi", true}}},
    {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::yol,
     {{go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::adSoyadUnvan, "Adı Soyadı / Unvanı", false},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::faaliyetKonusu, "Faaliyet Konusu", false},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::gayrisafiIrat, "Gayrisafi İrat", true},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::indirilecekGider, "İndirilecek Giderler", true},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::payOrani, "Pay Oranı", false},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::kar, "Kar", true},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::zarar, "Zarar", true},
      {go::kazancDetay::serbestMeslekKazancBildirimi::serbestMeslekler::kgv, "Kesilen Gelir Vergisi", true}}},
    {go::kazancDetay::ucretBildirimi::ucretler::yol,
     {{go::kazancDetay::ucretBildirimi::ucretler::unvani, "İşverenin Unvanı", false},
      {go::kazancDetay::ucretBildirimi::ucretler::eldeEdildigiSure, "Elde Edildiği Süre", false},
      {go::kazancDetay::ucretBildirimi::ucretler::gayrisafiIrat, "Gayrisafi Ücret", true},
      {go::kazancDetay::ucretBildirimi::ucretler::indirimler, "İndirimler", true},
      {go::kazancDetay::ucretBildirimi::ucretler::matrah, "Matrah", true},
      {go::kazancDetay::ucretBildirimi::ucretler::kgv, "Kesilen Gelir Vergisi", true}}},
    {go::kazancDetay::gmsiBildirimi::gmsIratlari::yol,
     {{go::kazancDetay::gmsiBildirimi::gmsIratlari::turu, "Türü", false},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::adresi, "Adresi", false},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::ilIlce, "İl / İlçe", false},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::vergiDegeri, "Vergi Değeri", true},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::eldeEdildigiSure, "Elde Edildiği Süre", false},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::payOrani, "Pay Oranı", false},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::gayrisafiIrat, "Gayrisafi İrat", true},
      {go::kazancDetay::gmsiBildirimi::gmsIratlari::kgv, "Kesilen Gelir Vergisi", true}}},
    {go::kazancDetay::msiBildirimi::msIratlari::yol,
     {{go::kazancDetay::msiBildirimi::msIratlari::turu, "Türü", false},
      {go::kazancDetay::msiBildirimi::msIratlari::gayrisafiIrat, "Gayrisafi İrat", true},
      {go::kazancDetay::msiBildirimi::msIratlari::indirilecekGider, "İndirilecek Gider", true},
      {go::kazancDetay::msiBildirimi::msIratlari::safiIrat, "Safi İrat", true}}},
    {go::kazancDetay::digerKazancBildirimi::digerKazanclar::yol,
     {{go::kazancDetay::digerKazancBildirimi::digerKazanclar::unvani, "Unvanı", false},
      {go::kazancDetay::digerKazancBildirimi::digerKazanclar::gayrisafiIrat, "Gayrisafi Kazanç", true},
      {go::kazancDetay::digerKazancBildirimi::digerKazanclar::indirilecek, "İndirilecek", true},
      {go::kazancDetay::digerKazancBildirimi::digerKazanclar::safiIrat, "Safi Kazanç", true},
      {go::kazancDetay::digerKazancBildirimi::digerKazanclar::kgv, "Kesilen Gelir Vergisi", true}}},
    {go::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::yol,
     {{go::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::yil, "Yılı", false},
      {go::kazancDetay::gecmisYilZararBildirimi::gecmisYilZararlari::zarar, "Zarar", true}}},
    {go::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::yol,
     {{go::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::turu, "Türü", false},
      {go::gelirBildirimi::beyanEdilecekGelirlerdenIndirimler::indirimTutari, "İndirim Tutarı", true}}},
    {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::yol,
     {{go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::unvani, "Unvanı", false},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::tip, "Tipi", false},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::kod, "Hesap Kodu", false},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::cd, "Cari Dönem", true},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliBilanco::od, "Önceki Dönem", true}}},
    {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::yol,
     {{go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::unvani, "Unvanı", false},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::kod, "Hesap Kodu", false},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::cd, "Cari Dönem", true},
      {go::ekler::ayrintiliBilancoGelirTablosu::ayrintiliGelirTablosu::od, "Önceki Dönem", true}}},
    {go::ekler::isletmeHesapOzetleri::yol,
     {{go::ekler::isletmeHesapOzetleri::unvani, "Unvanı", false},
      {go::ekler::isletmeHesapOzetleri::donemBasiEM, "Dönem Başı Emtia Mevcudu", true},
      {go::ekler::isletmeHesapOzetleri::donemIciSE, "Dönem İçinde Satın Alınan Emtia", true},
      {go::ekler::isletmeHesapOzetleri::gider, "Giderler", true},
      {go::ekler::isletmeHesapOzetleri::donemIciEEH, "Dönem İçinde Elde Edilen Hasılat", true},
      {go::ekler::isletmeHesapOzetleri::digerGelir, "Diğer Gelirler", true},
      {go::ekler::isletmeHesapOzetleri::donemSonuE, "Dönem Sonu Emtia Mevcudu", true},
      {go::ekler::isletmeHesapOzetleri::zarar, "Zarar", true},
      {go::ekler::isletmeHesapOzetleri::kar, "Kar", true}}},
    {go::ekler::kesintiYoluylaOdenenVergiler::yol,
     {{go::ekler::kesintiYoluylaOdenenVergiler::unvani, "Adı Soyadı / Unvanı", false},
      {go::ekler::kesintiYoluylaOdenenVergiler::vkno, "Vergi Kimlik No", false},
      {go::ekler::kesintiYoluylaOdenenVergiler::tcKimlikNo, "TC Kimlik No", false},
      {go::ekler::kesintiYoluylaOdenenVergiler::vergiTuru, "Vergi Türü", false},
      {go::ekler::kesintiYoluylaOdenenVergiler::vergiDonemi, "Vergi Dönemi", false},
      {go::ekler::kesintiYoluylaOdenenVergiler::brutTutar, "Brüt Tutar", true},
      {go::ekler::kesintiYoluylaOdenenVergiler::vergiTutari, "Vergi Tutarı", true}}},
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
