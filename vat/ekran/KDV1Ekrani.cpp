#include "vat/ekran/KDV1Ekrani.h"
#include "BaglamaYollari.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV1Ekrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/BeyanKiti.h"
#include "declarations/XmlTipler.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/desen/BeyanKodListeleri.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/IzgaraSatirlari.h"
#include "declarations/ekran/KodSecimListesi.h"
#include "framework/GridBaglantisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/bellek/vxMemData.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/memData.h"
#include "vat/KDV1Hesabi.h"
#include "vat/KDVBeyanYeni.h"
#include "vat/KDVOranlari.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kTevkifatsiz = u"grTevkifatUygulanmayanlar"_s;
const QString kKismi = u"grKismiTevkifatUygulananlar"_s;
const QString kDiger = u"grDigerIslemler"_s;
const QString kIndirim = u"grIndirimler"_s;
const QString kIndOD = u"grIndirilecekKDVODler"_s;
const QString kIhrac = u"grIhracKaydiylaTeslimler"_s;
const QString kKismiIstisna = u"grKismiIstisnalar"_s;
const QString kTamIstisna = u"grTamIstisnalar"_s;
const QString kDigerIade = u"grDigerIadeler"_s;
const QString kEk03 = u"grkismiTevkifatUygulananlarEk"_s;
namespace thk = kdv1::ozel::ekler::turkHavaKuvvetleriBildirimi::turkHavaKuvvetleri;
namespace tevkifatsiz = kdv1::ozel::tevkifatUygulanmayanlar;
namespace kismi = kdv1::ozel::kismiTevkifatUygulananlar;
namespace diger = kdv1::ozel::digerIslemler;
namespace indirim = kdv1::ozel::indirimler;
namespace indOD = kdv1::ozel::indirilecekKDVODler;
namespace ihrac = kdv1::ozel::ihracKaydiylaTeslimler;
namespace kismiIstisna = kdv1::ozel::kismiIstisnalar;
namespace tamIstisna = kdv1::ozel::tamIstisnalar;
namespace digerIade = kdv1::ozel::digerIadeler;
namespace ek03 = kdv1::ozel::ekler::kismiTevkifatUygulananlarEk;
namespace yuklenici = kdv1::ozel::ekler::yukleniciFirmayaYapilanHizmetler;
namespace teknoloji = kdv1::ozel::ekler::teknolojiGelistirmeBolgeleriEk;
namespace tesvik = kdv1::ozel::ekler::tesvikYatirimMallariEk;
namespace satisFaturalari = kdv1::ozel::ekler::satisFaturalariListesi;
namespace iadeHakki = kdv1::ozel::ekler::iadeHakkiDoguranIslemler;

// The grids' columns of the screen alone, without a member: the withholding ratio's parts, the declaration
// difference, the article of a code, a row's number.
const char kCarpan[] = "CARPAN";
const char kBolen[] = "BOLEN";
const char kBeyanFarki[] = "BEYANFARKI";
const char kMadde[] = "MADDE";
const char kSira[] = "SIRA";

// Whether a column's member (as its name carries it, in any case) is the given one.
bool uyesi(const QString &uye, const char *ad)
{
    return uye.compare(QString::fromUtf8(ad), Qt::CaseInsensitive) == 0;
}

// Computed cells take no typing: the taxes of the line rules, the divisor's parts, a ratio that is the only one
// its kind allows, and the VAT borne of an export row at the general rate.
class TKDV1Modeli : public TGridGorunumu
{
public:
    using TGridGorunumu::TGridGorunumu;
    std::function<bool(int kayit, const QString &uye)> Kilitli;
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = TGridGorunumu::flags(i);
        if (Kilitli && Kilitli(i.row(), Sutun(i.column()).Ad.mid(Ad.size())))
            f &= ~(Qt::ItemIsEditable | Qt::ItemIsSelectable);
        return f;
    }
    // the declaration difference: negative in blue, positive in red; amounts shown grouped as everywhere, the
    // edited value left exact
    QVariant data(const QModelIndex &i, int rol = Qt::DisplayRole) const override
    {
        if (rol == Qt::DisplayRole && Sutun(i.column()).DegerTipi == u"Currency") {
            const QVariant v = Deger(i.row(), i.column());
            if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
                return QString();
            static const QRegularExpression sifir(u"^[-+\\s0.,]*$"_s);
            const Currency c = TBeyanTutarAlani::HucreTutari(v);
            // a text that is no amount is shown as it is, not as a zero
            if (c == Currency() && v.typeId() == QMetaType::QString && !sifir.match(v.toString()).hasMatch())
                return TGridGorunumu::data(i, rol);
            return ParaMetni(c);
        }
        if (rol == Qt::ForegroundRole && uyesi(Sutun(i.column()).Ad.mid(Ad.size()), kBeyanFarki)) {
            const Currency c = TBeyanTutarAlani::HucreTutari(Deger(i.row(), i.column()));
            if (c < Currency())
                return QColor(Qt::blue);
            if (c > Currency())
                return QColor(Qt::red);
        }
        return TGridGorunumu::data(i, rol);
    }
};

QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

Currency oranDegeri(const QVariant &v)
{
    return TBeyanTutarAlani::HucreTutari(v);
}

// The general (highest) rate in force on the day.
int genelOran(const QDate &gun)
{
    const QList<int> l = YururluktekiKDVOranlari(gun, gun);
    return l.isEmpty() ? 18 : l.last();
}

} // namespace

TBeyanname_KDV1::TBeyanname_KDV1(QWidget *parent) : TBazBeyanname(parent), gui(std::make_unique<Ui::TBeyanname_KDV1>())
{
    auto *kap = new QWidget(this);
    kap->hide();
    gui->setupUi(kap);
    setWindowTitle(u"KDV 1 BEYANNAMESİ"_s);
    VelnaForm1->setFormBasligi(u"KDV 1 BEYANNAMESİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"KDV 1 BEYANNAMESİ"_s);
    ui->cxLabel1->setText(u"KATMA DEĞER VERGİSİ BEYANNAMESİ"_s);
    ui->cxLabel3->clear();
    ui->cxLabel2->setText(u"1015 A KDV 1"_s);
    gui->lblGibPosTutari->clear();
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnBasla = [this](bool &onay) { KDV1KayitBasla(onay); };
    is->Kayit->OnSonlandir = [this] {
        KayitSonlandir();
        KDV1KayitSonlandir();
    };
    is->Hazirla->OnSonlandir = [this] {
        BeyannameyiHesapla();
        Hazirla();
    };
    // a version the bindings do not describe would send an empty document
    is->InterneteGonder->OnGerceklestir = [this] {
        const QString red = surumReddi();
        if (!red.isEmpty()) {
            MesajKutusuGoster(red, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
            return;
        }
        InterneteGonder();
    };
}

TBeyanname_KDV1::~TBeyanname_KDV1() = default;

void TBeyanname_KDV1::Tanimlar(TBeyanTuruTanimi &t)
{
    TBazBeyanname::Tanimlar(t);
    t.BeyanSinifi = u"KDV1_1"_s;
    t.BeyanKodu = u"KDV1"_s;
    t.BeyanTuru = btKDV1;
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

QString TBeyanname_KDV1::surumReddi() const
{
    // without the list the period's version is unknown: version 1 would be a guess the tax office refuses
    if (BeyanVersiyonListesiDosyalari().isEmpty())
        return VersiyonListesiYokMesaji(KodDosyalariKlasoru());
    return KDV1SurumReddi(XMLVersiyon);
}

QString TBeyanname_KDV1::VersiyonListesiYokMesaji(const QString &klasor) const
{
    return u"Geçerli beyanname listesi (%1) \"%2\" klasöründe bulunamadı; dönemin beyanname sürümü bilinmeden KDV 1 "
           "beyannamesi kaydedilmez ve gönderilmez. İdarenin e-beyanname dosyalarını Beyannameler menüsündeki "
           "\"%3\" komutuyla alınız."_s.arg(BeyanVersiyonListesiDeseni(), QDir::toNativeSeparators(klasor),
                                            QString::fromUtf16(kBeyanKitiKomutu));
}

TGridGorunumu *TBeyanname_KDV1::izgaraKur(QTableView *v, const QList<TKolon> &kolonlar)
{
    const QString ad = v->objectName();
    auto *m = new TKDV1Modeli(this);
    m->Ad = ad;
    m->Kilitli = [this, ad](int kayit, const QString &uye) {
        if (uyesi(uye, kCarpan) || uyesi(uye, kBolen) || uyesi(uye, kBeyanFarki) || uyesi(uye, kMadde))
            return true;
        if ((ad == kTevkifatsiz || ad == kDiger || ad == kKismi) && uyesi(uye, tevkifatsiz::vergi))
            return true;
        if ((ad == kKismi || ad == kEk03) && uyesi(uye, kismi::tevkifatOrani))
            return TevkifatOraniSecenekleri(ad, kayit).size() <= 1;
        if (ad == kEk03 && (uyesi(uye, ek03::hesaplananKDV) || uyesi(uye, ek03::vergi)))
            return true;
        if (ad == kIndOD && uyesi(uye, indOD::bedel))
            return true;
        if (ad == kIhrac && uyesi(uye, ihrac::hesaplananKDV))
            return true;
        if (ad == kIhrac && uyesi(uye, ihrac::yuklenilenKDV)) {
            QDate bas, bit;
            DonemTarihleri(bas, bit);
            return oranDegeri(hucre(ad, kayit, ihrac::oran)) == Currency::Tamsayi(genelOran(bit.isValid() ? bit : bas));
        }
        return false;
    };
    for (const TKolon &k : kolonlar) {
        TGridSutunu s;
        s.Ad = ad + QString::fromUtf8(k.Uye);
        s.Baslik = QString::fromUtf8(k.Baslik);
        s.DegerTipi = k.Para ? u"Currency"_s : u"String"_s;
        if (QByteArrayView(k.Uye) == kCarpan || QByteArrayView(k.Uye) == kBolen)
            s.Gorunur = false;
        m->SutunEkle(s);
    }
    GridGorunumunuBagla(v, m);
    IzgaraSatirlariniYonet(v);
    for (int s = 0; s < m->SutunSayisi(); ++s)
        v->setColumnHidden(s, !m->Sutun(s).Gorunur);
    v->horizontalHeader()->setStretchLastSection(true);
    fModeller.insert(ad, m);
    // the partial-withholding kinds are picked from the declaration's code list
    if (ad == kKismi || ad == kEk03)
        connect(v, &QAbstractItemView::doubleClicked, this, [this, ad](const QModelIndex &i) {
            if (i.column() != Sutun(ad, kismi::kismiTevkifatUygulananIslemTuru))
                return;
            TKodSecimListesi_Sanal liste(this);
            if (liste.Execute(KDV1_kismiTevkifatUygulananIslemTurleri, XMLVersiyon))
                Model(ad)->setData(i, liste.Kod);
        });
    connect(m, &QAbstractItemModel::dataChanged, this, [this, ad](const QModelIndex &i) {
        if (!fIzgaraKilidi)
            izgaraDegisti(ad, i.row(), i.column());
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this, ad](const QModelIndex &, int ilk, int son) {
        QHash<int, QStringList> kalan;
        const QHash<int, QStringList> &l = fOranSecenekleri[ad];
        for (auto it = l.cbegin(); it != l.cend(); ++it)
            if (it.key() < ilk)
                kalan.insert(it.key(), it.value());
            else if (it.key() > son)
                kalan.insert(it.key() - (son - ilk + 1), it.value());
        fOranSecenekleri[ad] = kalan;
        if (!fIzgaraKilidi)
            BeyannameyiHesapla();
    });
    return m;
}

void TBeyanname_KDV1::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    while (gui->Sayfalar->count() > 0) {
        QWidget *s = gui->Sayfalar->widget(0);
        const QString baslik = gui->Sayfalar->tabText(0);
        gui->Sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
    izgaraKur(gui->grTevkifatUygulanmayanlar, {{tevkifatsiz::matrah, "Matrah", true},
                                               {tevkifatsiz::oran, "Oran"},
                                               {tevkifatsiz::vergi, "Vergi", true},
                                               {kBeyanFarki, "Beyan Farkı", true, true}});
    izgaraKur(gui->grKismiTevkifatUygulananlar, {{kismi::kismiTevkifatUygulananIslemTuru, "İşlem Türü"},
                                                 {kismi::matrah, "Matrah", true},
                                                 {kismi::oran, "KDV Oranı"},
                                                 {kismi::tevkifatOrani, "Tevkifat Oranı"},
                                                 {kismi::vergi, "Vergi", true},
                                                 {kCarpan, "Çarpan", true, true},
                                                 {kBolen, "Bölen", true, true},
                                                 {kBeyanFarki, "Beyan Farkı", true, true}});
    izgaraKur(gui->grDigerIslemler, {{diger::islemTuru, "İşlem Türü"},
                                     {diger::matrah, "Matrah", true},
                                     {diger::vergi, "Vergi", true},
                                     {diger::oran, "Oran"}});
    izgaraKur(gui->grIndirimler, {{indirim::indirimTuru, "İndirim Türü"}, {indirim::vergi, "Vergi", true}});
    izgaraKur(gui->grIndirilecekKDVODler, {{indOD::oran, "KDV Oranı"},
                                           {indOD::bedel, "Alınan Mal ve Hizmete Ait Bedel", true},
                                           {indOD::KDVTutari, "KDV Tutarı", true}});
    izgaraKur(gui->grIhracKaydiylaTeslimler, {{ihrac::ihracKayitliTeslimlerIslemTuru, "İşlem Türü"},
                                              {ihrac::teslimBedeli, "Teslim Bedeli", true},
                                              {ihrac::oran, "Oran"},
                                              {ihrac::hesaplananKDV, "Hesaplanan KDV", true},
                                              {ihrac::yuklenilenKDV, "Yüklenilen KDV", true}});
    izgaraKur(gui->grKismiIstisnalar, {{kismiIstisna::kod, "İstisna Türü"},
                                       {kismiIstisna::teslimVeHizmetTutari, "Teslim ve Hizmet Tutarı", true},
                                       {kismiIstisna::yuklenilenKDV, "Yüklenilen KDV", true}});
    izgaraKur(gui->grTamIstisnalar, {{tamIstisna::islemTuru, "İstisna Türü"},
                                     {tamIstisna::teslimVeHizmetTutari, "Teslim ve Hizmet Tutarı", true},
                                     {tamIstisna::yuklenilenKDV, "Yüklenilen KDV", true}});
    izgaraKur(gui->grDigerIadeler, {{digerIade::islemTuru, "İşlem Türü"},
                                    {digerIade::teslimVeHizmetTutari, "Teslim ve Hizmet Tutarı", true},
                                    {digerIade::iadeyeKonuOlanKDV, "İadeye Konu Olan KDV", true},
                                    {kMadde, "Madde", false, true}});
    izgaraKur(gui->grkismiTevkifatUygulananlarEk,
              {{ek03::tckn, "Alıcının T.C. Kimlik No.su"},
               {ek03::vkn, "Alıcının Vergi Kimlik No.su"},
               {ek03::unvan, "Alıcının Adı Soyadı (Unvanı)"},
               {ek03::faturaBelgeTarihi, "Satış Faturası ve Benzeri Belgenin Tarihi"},
               {ek03::seriNo, "Satış Faturası ve Benzeri Belgenin Serisi"},
               {ek03::siraNo, "Satış Faturası ve Benzeri Belgenin Sıra No.su"},
               {ek03::kismiTevkifatUygulananIslemTuru, "Tevkifat Uygulanan İşlemin Cinsi (İşlem Türü)"},
               {ek03::matrah, "Tevkifat Uygulanan İşlemin Tutarı (KDV Hariç)", true},
               {ek03::oran, "Tev. Uyg. İşlemin KDV Oranı"},
               {ek03::hesaplananKDV, "Tev. Uyg. İşlemin Hes.KDV'si", true},
               {ek03::tevkifatOrani, "Tev. Uyg. İşlemin Tevkifat Oranı"},
               {ek03::vergi, "Tev. Uyg. İşlemin Tevkifat Tutarı (Alıcı Tarafından Beyan Edilecek KDV Tutarı)", true},
               {kBolen, "Bölen", true, true},
               {kCarpan, "Çarpan", true, true}});
    izgaraKur(gui->grYukleniciFirmalar,
              {{yuklenici::duzenleyenVergiNo, "Belgeyi Düzenleyen Güvenlik Kuruluşunun Vergi No"},
               {yuklenici::verilenTarih, "Belgenin Verildiği Tarih"},
               {yuklenici::verilenSayisi, "Belgenin Verildiği Sayı"},
               {yuklenici::onaylananTarihi, "Belgenin Onaylandığı Tarih"},
               {yuklenici::onaylananSayisi, "Belgenin Onaylandığı Sayı"},
               {yuklenici::aliciUnvani, "Alıcının Unvanı"},
               {yuklenici::aliciVergiNo, "Alıcının Vergi No"},
               {yuklenici::hizmetSiraNo, "Listedeki Sıra No"},
               {yuklenici::hizmetCinsi, "Mal veya Hizmetin Cinsi"},
               {yuklenici::hizmetOlcuBirimi, "Ölçü Birimi"},
               {yuklenici::hizmetMiktari, "Miktarı"},
               {yuklenici::faturaTarihi, "Fatura Tarihi"},
               {yuklenici::faturaNo, "Fatura No"},
               {yuklenici::faturaBedeli, "Fatura Bedeli", true}});
    izgaraKur(gui->grTeknolojiGelistirmeBolgeleri, {{teknoloji::ilIlce, "Bölgenin Bulunduğu İl-İlçe"},
                                                    {teknoloji::ruhsatTarih, "Projenin Başlangıç Tarihi"},
                                                    {teknoloji::ruhsatNumara, "Proje Belge Numarası"},
                                                    {teknoloji::teslimHizmetBedeli, "Teslim Hizmet Bedeli", true},
                                                    {teknoloji::yuklenilenKDV, "Yüklenilen K.D.V.", true}});
    izgaraKur(gui->grTesvikYatirimMallari, {{tesvik::ilIlce, "Teşvik Kapsamındaki İl-İlçe"},
                                            {tesvik::tesvikBelgeTarih, "Teşvik Belgesinin Tarihi"},
                                            {tesvik::tesvikBelgeNumara, "Teşvik Belgesinin Numarası"},
                                            {tesvik::teslimHizmetBedeli, "Teslim Hizmet Bedeli", true},
                                            {tesvik::yuklenilenKDV, "Yüklenilen K.D.V.", true}});
    izgaraKur(gui->grSatisFaturalari, {{kSira, "Sıra", false, true},
                                       {satisFaturalari::gbTescilNo, "Gümrük Beyannamesi Tescil Numarası"},
                                       {satisFaturalari::faturaTarih, "Satış Faturalarının Tarihi"},
                                       {satisFaturalari::faturaNo, "Satış Faturalarının No'su"},
                                       {satisFaturalari::malinAlicisi, "İhraç Edilen Malın Alıcısı"},
                                       {satisFaturalari::malinCinsi, "İhraç Edilen Malın Cinsi"},
                                       {satisFaturalari::miktar, "Miktar"},
                                       {satisFaturalari::dovizTutari, "Doviz Tutarı", true},
                                       {satisFaturalari::malinUlkesi, "İhraç Edilen Malın Ülkesi"}});
    // the two purchase lists have the same members
    const QList<TKolon> alislar = {{iadeHakki::islemTuru, "Belge Türü"},
                                   {iadeHakki::faturaTarih, "Fatura Tarihi"},
                                   {iadeHakki::faturaNo, "Fatura No"},
                                   {iadeHakki::saticiSoyadi, "Satıcının Soyadı / Unvanı"},
                                   {iadeHakki::saticiAdi, "Satıcının Adı"},
                                   {iadeHakki::saticiTCKimlikNo, "Satıcının T.C. Kimlik No"},
                                   {iadeHakki::saticiVkno, "Satıcının Vergi No"},
                                   {iadeHakki::malVeHizmetCinsi, "Mal ve Hizmetin Cinsi"},
                                   {iadeHakki::malVeHizmetMiktari, "Miktarı"},
                                   {iadeHakki::malVeHizmetTutari, "Tutarı", true},
                                   {iadeHakki::hesaplananKDV, "KDV", true}};
    izgaraKur(gui->grIadeHakkiDoguranIslemler, alislar);
    izgaraKur(gui->grIndirilecekKDVListesi, alislar);
    TXmlOge *kok = Beyan()->beyanname();
    const QList<QPair<QString, QTableView *>> listeler = {
        {kdv1::ozel::ekler::yukleniciFirmayaYapilanHizmetler::yol, gui->grYukleniciFirmalar},
        {kdv1::ozel::ekler::teknolojiGelistirmeBolgeleriEk::yol, gui->grTeknolojiGelistirmeBolgeleri},
        {kdv1::ozel::ekler::tesvikYatirimMallariEk::yol, gui->grTesvikYatirimMallari},
        {kdv1::ozel::ekler::satisFaturalariListesi::yol, gui->grSatisFaturalari},
        {kdv1::ozel::ekler::iadeHakkiDoguranIslemler::yol, gui->grIadeHakkiDoguranIslemler},
        {kdv1::ozel::ekler::indirilecekKDVListesi::yol, gui->grIndirilecekKDVListesi},
        {kdv1::ozel::tevkifatUygulanmayanlar::yol, gui->grTevkifatUygulanmayanlar},
        {kdv1::ozel::kismiTevkifatUygulananlar::yol, gui->grKismiTevkifatUygulananlar},
        {kdv1::ozel::digerIslemler::yol, gui->grDigerIslemler},
        {kdv1::ozel::indirimler::yol, gui->grIndirimler},
        {kdv1::ozel::indirilecekKDVODler::yol, gui->grIndirilecekKDVODler},
        {kdv1::ozel::ihracKaydiylaTeslimler::yol, gui->grIhracKaydiylaTeslimler},
        {kdv1::ozel::kismiIstisnalar::yol, gui->grKismiIstisnalar},
        {kdv1::ozel::tamIstisnalar::yol, gui->grTamIstisnalar},
        {kdv1::ozel::digerIadeler::yol, gui->grDigerIadeler},
        {kdv1::ozel::ekler::kismiTevkifatUygulananlarEk::yol, gui->grkismiTevkifatUygulananlarEk}};
    for (const auto &[yol, v] : listeler)
        Baglayici()->Bagla(kok->Liste(yol), v);
    const QList<QPair<QString, QWidget *>> alanlar = {
        {kdv1::ozel::vergiToplami, gui->aVergiToplami},
        {kdv1::ozel::kismiVergiToplami, gui->aKismiVergiToplami},
        {kdv1::ozel::digerVergiToplami, gui->aDigerVergiToplami},
        {kdv1::ozel::toplamMatrah, gui->aToplamMatrah},
        {kdv1::ozel::hesaplananKDV, gui->aHesaplananKDV},
        {kdv1::ozel::ilaveEdilecekKDV, gui->aIlaveEdilecekKDV},
        {kdv1::ozel::toplamKDV, gui->aToplamKDV},
        {kdv1::ozel::indirimlerToplami, gui->aIndirimlerToplami},
        {kdv1::ozel::indirilecekKDVODToplamKDV, gui->aIndirilecekKDVODToplamKDV},
        {kdv1::ozel::tecilEdilebilirKDV, gui->aTecilEdilebilirKDV},
        {kdv1::ozel::ihracGerceklesmeyenTecilEdilemeyenKDV, gui->aIhracGerceklesmeyenTecilEdilemeyenKDV},
        {kdv1::ozel::ihracVergiFark, gui->aIhracVergiFark},
        {kdv1::ozel::toplamKismiTeslimVeHizmetTutari, gui->aToplamKismiTeslimVeHizmetTutari},
        {kdv1::ozel::toplamKismiYuklenilenKDV, gui->aToplamKismiYuklenilenKDV},
        {kdv1::ozel::toplamTamTeslimVeHizmetTutari, gui->aToplamTamTeslimVeHizmetTutari},
        {kdv1::ozel::toplamTamYuklenilenKDV, gui->aToplamTamYuklenilenKDV},
        {kdv1::ozel::istisnaKapsamiTeslimVeHizmet, gui->aIstisnaKapsamiTeslimVeHizmet},
        {kdv1::ozel::toplamDigerTeslimVeHizmetTutari, gui->aToplamDigerTeslimVeHizmetTutari},
        {kdv1::ozel::toplamDigerYuklenilenKDV, gui->aToplamDigerYuklenilenKDV},
        {kdv1::ozel::toplamIadeEdilebilirKDV, gui->aToplamIadeEdilebilirKDV},
        {kdv1::ozel::ihracGerceklesenTecilEdilemeyenKDV, gui->aIhracGerceklesenTecilEdilemeyenKDV},
        {kdv1::ozel::tecilEdilecekKDV, gui->aTecilEdilecekKDV},
        {kdv1::ozel::odenmesiGerekenKDV, gui->aOdenmesiGerekenKDV},
        {kdv1::ozel::iadeEdilmesiGerekenKDV, gui->aIadeEdilmesiGerekenKDV},
        {kdv1::ozel::sonrakiDonemeDevredenKDV, gui->aSonrakiDonemeDevredenKDV},
        {kdv1::ozel::matrahaDahilOlmayanBedel, gui->aMatrahaDahilOlmayanBedel},
        {kdv1::ozel::teslimVeHizmetleriTeskilEdenBedelAylik, gui->aTeslimVeHizmetAylik},
        {kdv1::ozel::teslimVeHizmetleriTeskilEdenBedelKumulatif, gui->aTeslimVeHizmetKumulatif},
        {kdv1::ozel::krediKarti, gui->aKrediKarti},
        {kdv1::ozel::ekler::iadeHakkiDoguranKDVToplami, gui->aIadeHakkiDoguranKDVToplami},
        {kdv1::ozel::ekler::indirilecekKDVToplami, gui->aIndirilecekKDVToplami},
        {thk::biletAdedi, gui->aBiletAdedi},
        {thk::payTutari, gui->aPayTutari},
        {thk::toplamPayTutari, gui->aToplamPayTutari}};
    for (const auto &[yol, a] : alanlar)
        Baglayici()->Bagla(yol, a);
    // the air-force share: five kuruş a ticket
    connect(gui->aBiletAdedi, &QLineEdit::textChanged, this, [this](const QString &metin) {
        if (metin.trimmed().isEmpty()) {
            gui->aPayTutari->clear();
            gui->aToplamPayTutari->clear();
            return;
        }
        const Currency pay = Currency::HamDegerden(Currency::Olcek / 20);
        gui->aPayTutari->setDeger(QVariant::fromValue(pay));
        gui->aToplamPayTutari->setDeger(
            QVariant::fromValue(Currency::HamDegerden(pay.Ham() * std::max<qint64>(0, metin.trimmed().toLongLong()))));
    });
    ui->TabKontrol->setCurrentWidget(gui->TabMatrah);
    gui->EkSayfalar->setCurrentIndex(0);
    HesaplamaAlanlariniBagla();
}

int TBeyanname_KDV1::Sutun(const QString &gorunum, const QString &uye) const
{
    return UyeSutunu(Model(gorunum), gorunum, uye);
}

QVariant TBeyanname_KDV1::hucre(const QString &gorunum, int kayit, const QString &uye) const
{
    return KayitDegeri(Model(gorunum), kayit, Sutun(gorunum, uye));
}

Currency TBeyanname_KDV1::tutar(const QString &gorunum, int kayit, const QString &uye) const
{
    return TBeyanTutarAlani::HucreTutari(hucre(gorunum, kayit, uye));
}

Currency TBeyanname_KDV1::toplam(const QString &gorunum, const QString &uye) const
{
    Currency t;
    const TGridGorunumu *m = Model(gorunum);
    for (int k = 0; m && k < m->KayitSayisi(); ++k)
        t += tutar(gorunum, k, uye);
    return t;
}

void TBeyanname_KDV1::hucreYaz(const QString &gorunum, int kayit, const QString &uye, const QVariant &deger)
{
    const bool kilit = fIzgaraKilidi;
    fIzgaraKilidi = true;
    Model(gorunum)->setDeger(kayit, Sutun(gorunum, uye), deger);
    fIzgaraKilidi = kilit;
}

int TBeyanname_KDV1::anahtarSatiri(const QString &gorunum, const QList<QPair<QString, QString>> &anahtar)
{
    TGridGorunumu *m = Model(gorunum);
    for (int k = 0; k < m->KayitSayisi(); ++k) {
        bool ayni = true;
        for (const auto &[uye, deger] : anahtar)
            ayni = ayni && metin(hucre(gorunum, k, uye)) == deger.trimmed();
        if (ayni)
            return k;
    }
    // an empty row (the one a grid gets on entering) is taken before a new one is added
    for (int k = 0; k < m->KayitSayisi(); ++k)
        if (KayitBos(Model(gorunum), k))
            return k;
    return m->KayitEkle();
}

void TBeyanname_KDV1::kodListeleriniOku()
{
    fKodlar.clear();
    if (!BeyanKodDosyasiVar(u"KDV1"_s, XMLVersiyon, fBildirilenEksikler))
        return;
    auto oku = [&](const QString &dugum, const TAlanTanimlari &alanlar, const TKodSatirOkuyucu &okuyucu = {}) {
        fKodlar.insert(dugum, BeyanKodListesiOku(u"KDV1"_s, XMLVersiyon, dugum, alanlar, okuyucu));
    };
    const TAlanTanimlari kodAd = {{u"kod"_s, ftString, 20}, {u"ad"_s, ftString, 250}};
    const TAlanTanimlari kodMadde = {
        {u"kod"_s, ftString, 20}, {u"madde"_s, ftString, 50}, {u"aciklama"_s, ftString, 250}};
    oku(u"tevkifatOranlari"_s, {{u"tevkifatOrani"_s, ftString, 20}});
    oku(u"indirimler"_s, kodAd);
    oku(u"kismiistisnalar"_s, kodMadde);
    oku(u"tamistisnalar"_s, kodMadde);
    oku(u"digeriadeler"_s, kodMadde);
    oku(u"iadeHakkiDoguranIslemler"_s, kodMadde);
    oku(u"digerIslemler"_s, kodAd);
    oku(u"ulusalGuvenlikKuruluslari"_s, kodAd);
    oku(u"olcuBirimleri"_s, kodAd);
    oku(u"kismiTevkifatUygulananIslemTurleri"_s,
        {{u"kod"_s, ftString, 20}, {u"ad"_s, ftString, 250}, {u"oran"_s, ftString, 100}});
    oku(u"ihracKayitliTeslimlerIslemTurleri"_s,
        {{u"kod"_s, ftString, 20}, {u"madde"_s, ftString, 50}, {u"ad"_s, ftString, 250}});
    oku(u"oranlar"_s, {{u"oran"_s, ftInteger, 0}, {u"ad"_s, ftString, 20}}, [](TvxMemData *t, const TXmlDugum &s) {
        const QString oran = s.Attribute(u"oran"_s).trimmed();
        t->Append();
        t->SetValue(0, oran.toInt());
        t->SetValue(1, oran);
        t->Post();
    });
}

void TBeyanname_KDV1::ekSekmesi(QWidget *sayfa, const QList<QWidget *> &kontroller)
{
    // the attachment pages follow the same rule as the main pages, on their own tab control
    QTabWidget *t = gui->EkSayfalar;
    const int i = t->indexOf(sayfa);
    if (i < 0)
        return;
    const bool aktifti = t->currentIndex() == i;
    const bool gorunur =
        std::any_of(kontroller.begin(), kontroller.end(), [](QWidget *k) { return k && !k->isHidden(); });
    t->setTabVisible(i, gorunur);
    if (aktifti && !gorunur)
        for (int k = 0; k < t->count(); ++k)
            if (t->isTabVisible(k)) {
                t->setCurrentIndex(k);
                break;
            }
}

void TBeyanname_KDV1::DonemDegisti()
{
    SekmeGorunurlugunuAyarla(gui->TabMatrah,
                             {gui->grTevkifatUygulanmayanlar, gui->grKismiTevkifatUygulananlar, gui->grDigerIslemler,
                              gui->aToplamMatrah, gui->aHesaplananKDV, gui->aIlaveEdilecekKDV, gui->aToplamKDV});
    SekmeGorunurlugunuAyarla(gui->TabIndirim, {gui->grIndirimler, gui->grIndirilecekKDVODler, gui->aIndirimlerToplami,
                                               gui->aIndirilecekKDVODToplamKDV});
    SekmeGorunurlugunuAyarla(gui->TabIhrac, {gui->grIhracKaydiylaTeslimler, gui->aTecilEdilebilirKDV,
                                             gui->aIhracGerceklesmeyenTecilEdilemeyenKDV, gui->aIhracVergiFark});
    SekmeGorunurlugunuAyarla(gui->TabIstisnalar, {gui->grKismiIstisnalar, gui->grTamIstisnalar, gui->grDigerIadeler});
    ekSekmesi(gui->TabEk01, {gui->grYukleniciFirmalar});
    ekSekmesi(gui->TabEk02, {gui->aBiletAdedi, gui->aPayTutari, gui->aToplamPayTutari});
    ekSekmesi(gui->TabEk03, {gui->grkismiTevkifatUygulananlarEk});
    ekSekmesi(gui->TabEk04, {gui->grTeknolojiGelistirmeBolgeleri});
    ekSekmesi(gui->TabEk05, {gui->grTesvikYatirimMallari});
    ekSekmesi(gui->TabEk06, {gui->grSatisFaturalari});
    ekSekmesi(gui->TabEk07, {gui->grIadeHakkiDoguranIslemler, gui->aIadeHakkiDoguranKDVToplami});
    ekSekmesi(gui->TabEk08, {gui->grIndirilecekKDVListesi, gui->aIndirilecekKDVToplami});
    bool ekVar = false;
    for (int k = 0; k < gui->EkSayfalar->count(); ++k)
        ekVar = ekVar || gui->EkSayfalar->isTabVisible(k);
    gui->EkSayfalar->setHidden(!ekVar);
    SekmeGorunurlugunuAyarla(gui->TabEkler, {gui->EkSayfalar});

    kodListeleriniOku();
    TXmlOge *kok = Beyan()->beyanname();
    if (TXmlOge *kodVer = kok->Oge(kdv1::kodVer))
        kodVer->SetDeger(u"KDV1_"_s + QString::number(XMLVersiyon));
    // the credit-card collections are required from version 5 on
    if (TXmlOge *kredi = kok->Oge(kdv1::ozel::krediKarti))
        kredi->Ozellikler.MinTekrar = KDV1KrediKartiMinTekrar(XMLVersiyon);
    fOranSecenekleri.clear();
    BeyannameyiHesapla();
}

void TBeyanname_KDV1::oranSecenekleriniKur(const QString &gorunum, int kayit, const QString &turUye)
{
    const int kod = hucre(gorunum, kayit, turUye).toString().trimmed().toInt();
    QStringList oranlar;
    for (const QVariantMap &k : KodListesi(u"kismiTevkifatUygulananIslemTurleri"_s))
        if (k.value(u"kod"_s).toString().trimmed().toInt() == kod)
            oranlar = KDV1TevkifatOranlari(k.value(u"oran"_s).toString());
    fOranSecenekleri[gorunum].insert(kayit, oranlar);
    if (!oranlar.isEmpty())
        hucreYaz(gorunum, kayit, kismi::tevkifatOrani, oranlar.first());
}

void TBeyanname_KDV1::izgaraDegisti(const QString &g, int kayit, int sutun)
{
    const int yil = Firma.Yil;
    auto para = [](Currency c) { return QVariant::fromValue(c); };
    if ((g == kTevkifatsiz || g == kDiger) && sutun != Sutun(g, tevkifatsiz::vergi)) {
        hucreYaz(g, kayit, tevkifatsiz::vergi,
                 para(KDV1OranliVergi(tutar(g, kayit, tevkifatsiz::matrah),
                                      oranDegeri(hucre(g, kayit, tevkifatsiz::oran)), yil)));
    } else if (g == kIndOD && sutun != Sutun(g, indOD::bedel)) {
        const Currency oran = oranDegeri(hucre(g, kayit, indOD::oran));
        hucreYaz(g, kayit, indOD::bedel, para(KDV1OrandanBedel(tutar(g, kayit, indOD::KDVTutari), oran, yil)));
    } else if (g == kIhrac && sutun != Sutun(g, ihrac::hesaplananKDV)) {
        const Currency oran = oranDegeri(hucre(g, kayit, ihrac::oran));
        const Currency bedel = tutar(g, kayit, ihrac::teslimBedeli);
        const Currency kdv = oran > Currency() && bedel > Currency() ? KDV1OranliVergi(bedel, oran, yil) : Currency();
        hucreYaz(g, kayit, ihrac::hesaplananKDV, para(kdv));
        QDate bas, bit;
        DonemTarihleri(bas, bit);
        if (oran == Currency::Tamsayi(genelOran(bit.isValid() ? bit : bas)))
            hucreYaz(g, kayit, ihrac::yuklenilenKDV, para(kdv));
    } else if (g == kDigerIade && sutun == Sutun(g, digerIade::islemTuru)) {
        QString madde;
        for (const QVariantMap &k : KodListesi(u"digeriadeler"_s))
            if (metin(k.value(u"kod"_s)) == metin(hucre(g, kayit, digerIade::islemTuru)))
                madde = metin(k.value(u"madde"_s));
        hucreYaz(g, kayit, kMadde, madde);
    } else if ((g == kKismi || g == kEk03) && sutun != Sutun(g, kismi::vergi)) {
        if (sutun == Sutun(g, kismi::kismiTevkifatUygulananIslemTuru))
            oranSecenekleriniKur(g, kayit, kismi::kismiTevkifatUygulananIslemTuru);
        qint64 a = 0, b = 0;
        KDV1TevkifatOraniAyir(metin(hucre(g, kayit, kismi::tevkifatOrani)), a, b);
        hucreYaz(g, kayit, kCarpan, para(Currency::Tamsayi(a)));
        hucreYaz(g, kayit, kBolen, para(Currency::Tamsayi(b)));
        const Currency matrah = tutar(g, kayit, kismi::matrah), oran = oranDegeri(hucre(g, kayit, kismi::oran));
        if (g == kKismi)
            hucreYaz(g, kayit, kismi::vergi, para(KDV1KismiVergi(matrah, oran, a, b, yil)));
        else {
            const Currency hes = KDV1OranliVergi(matrah, oran, yil);
            hucreYaz(g, kayit, ek03::hesaplananKDV, para(hes));
            hucreYaz(g, kayit, kismi::vergi, para(hes - KDV1KismiVergi(matrah, oran, a, std::max<qint64>(b, 1), yil)));
        }
    }
    BeyannameyiHesapla();
}

void TBeyanname_KDV1::BeyannameyiHesapla()
{
    TBazBeyanname::BeyannameyiHesapla();
    if (fHesapta || !gui->aToplamKDV)
        return;
    fHesapta = true;
    TKDV1Girdisi g;
    g.Tablo1Matrah = toplam(kTevkifatsiz, tevkifatsiz::matrah);
    g.Tablo1Vergi = toplam(kTevkifatsiz, tevkifatsiz::vergi);
    g.KismiMatrah = toplam(kKismi, kismi::matrah);
    g.KismiVergi = toplam(kKismi, kismi::vergi);
    g.DigerMatrah = toplam(kDiger, diger::matrah);
    g.DigerVergi = toplam(kDiger, diger::vergi);
    g.IlaveEdilecekKDV = gui->aIlaveEdilecekKDV->Tutar();
    g.Indirimler = toplam(kIndirim, indirim::vergi);
    g.IndirilecekODKDV = toplam(kIndOD, indOD::KDVTutari);
    g.IhracHesaplanan = toplam(kIhrac, ihrac::hesaplananKDV);
    g.IhracYuklenilen = toplam(kIhrac, ihrac::yuklenilenKDV);
    g.KismiIstisnaTutar = toplam(kKismiIstisna, kismiIstisna::teslimVeHizmetTutari);
    g.KismiIstisnaKDV = toplam(kKismiIstisna, kismiIstisna::yuklenilenKDV);
    g.TamIstisnaTutar = toplam(kTamIstisna, tamIstisna::teslimVeHizmetTutari);
    g.TamIstisnaKDV = toplam(kTamIstisna, tamIstisna::yuklenilenKDV);
    g.DigerIadeTutar = toplam(kDigerIade, digerIade::teslimVeHizmetTutari);
    g.DigerIadeKDV = toplam(kDigerIade, digerIade::iadeyeKonuOlanKDV);
    g.MatrahaDahilOlmayan = gui->aMatrahaDahilOlmayanBedel->Tutar();
    g.GecenAyKumulatif = fGecenAyKumulatif;
    g.OncekiTecilEdilecek = gui->aTecilEdilecekKDV->Tutar();
    const TKDV1Sonucu s = KDV1Hesapla(g);
    const QList<QPair<TBeyanTutarAlani *, Currency>> yaz = {
        {gui->aVergiToplami, g.Tablo1Vergi},
        {gui->aKismiVergiToplami, g.KismiVergi},
        {gui->aDigerVergiToplami, g.DigerVergi},
        {gui->aToplamMatrah, s.ToplamMatrah},
        {gui->aHesaplananKDV, s.HesaplananKDV},
        {gui->aToplamKDV, s.ToplamKDV},
        {gui->aIndirimlerToplami, s.IndirimlerToplami},
        {gui->aIndirilecekKDVODToplamKDV, s.IndirilecekODToplami},
        {gui->aTecilEdilebilirKDV, s.TecilEdilebilirKDV},
        {gui->aIhracGerceklesmeyenTecilEdilemeyenKDV, s.IhracGerceklesmeyenTecilEdilemeyenKDV},
        {gui->aIhracVergiFark, s.IhracVergiFark},
        {gui->aToplamKismiTeslimVeHizmetTutari, g.KismiIstisnaTutar},
        {gui->aToplamKismiYuklenilenKDV, g.KismiIstisnaKDV},
        {gui->aToplamTamTeslimVeHizmetTutari, g.TamIstisnaTutar},
        {gui->aToplamTamYuklenilenKDV, g.TamIstisnaKDV},
        {gui->aIstisnaKapsamiTeslimVeHizmet, s.IstisnaKapsamiTeslimVeHizmet},
        {gui->aToplamDigerTeslimVeHizmetTutari, g.DigerIadeTutar},
        {gui->aToplamDigerYuklenilenKDV, g.DigerIadeKDV},
        {gui->aToplamIadeEdilebilirKDV, s.IadeEdilebilirKDV},
        {gui->aTecilEdilecekKDV, s.TecilEdilecekKDV},
        {gui->aOdenmesiGerekenKDV, s.OdenmesiGerekenKDV},
        {gui->aIadeEdilmesiGerekenKDV, s.IadeEdilmesiGerekenKDV},
        {gui->aSonrakiDonemeDevredenKDV, s.SonrakiDonemeDevredenKDV},
        {gui->aTeslimVeHizmetAylik, s.TeslimVeHizmetAylik},
        {gui->aTeslimVeHizmetKumulatif, s.TeslimVeHizmetKumulatif}};
    for (const auto &[alan, deger] : yaz)
        TBeyanTutarAlani::HesapYaz(alan, deger);
    if (gui->aKrediKarti->text().trimmed().isEmpty())
        gui->aKrediKarti->setDeger(QVariant::fromValue(Currency()));
    fHesapta = false;
}

void TBeyanname_KDV1::Hazirla()
{
    fGecenAyKumulatif = Currency();
    QDate bas, bit;
    DonemTarihleri(bas, bit);
    if (!bas.isValid() || !bit.isValid()) {
        GibPosTutariniGoster();
        return;
    }
    kdvbeyanyeni::TKDVBeyannamesi b(GecerliCalismaBaglami(), bas, bit, Firma.Moduller.Muhasebe);
    kdvbeyanyeni::TKDVAyi &a = b.Sonuc;
    fGecenAyKumulatif = a.OncekiDonemKumulatif;
    auto para = [](Currency c) { return QVariant::fromValue(c); };
    auto oranMetni = [](Currency c) { return QString::number(c.Ham() / Currency::Olcek); };
    fIzgaraKilidi = true;

    // deductions, by code
    {
        TMatris &m = a.Indirimler;
        m.SiralaAZ(0, mstMetin);
        bool devirVar = false;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString kod = m.GetCells(0, r).toString();
            devirVar = devirVar || kod == u"101"_s;
            const int k = anahtarSatiri(kIndirim, {{indirim::indirimTuru, kod}});
            hucreYaz(kIndirim, k, indirim::indirimTuru, kod);
            hucreYaz(kIndirim, k, indirim::vergi, para(m.GetCurrCells(1, r)));
        }
        if (!devirVar && fOncekiDonemDevir != Currency()) {
            TGridGorunumu *g = Model(kIndirim);
            g->KayitEkle();
            // the row goes to the top
            for (int k = g->KayitSayisi() - 1; k > 0; --k)
                for (int s = 0; s < g->SutunSayisi(); ++s)
                    g->setDeger(k, s, g->Deger(k - 1, s));
            for (int s = 0; s < g->SutunSayisi(); ++s)
                g->setDeger(0, s, QVariant());
            hucreYaz(kIndirim, 0, indirim::indirimTuru, u"101"_s);
            hucreYaz(kIndirim, 0, indirim::vergi, para(fOncekiDonemDevir));
        }
    }
    // deductible VAT by rate, afresh
    {
        Model(kIndOD)->setKayitSayisi(0);
        TMatris &m = a.IndKDVDO;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(2, r) == Currency())
                continue;
            const int k = Model(kIndOD)->KayitEkle();
            hucreYaz(kIndOD, k, indOD::oran, oranMetni(m.GetCurrCells(0, r)));
            hucreYaz(kIndOD, k, indOD::bedel, para(m.GetCurrCells(1, r)));
            hucreYaz(kIndOD, k, indOD::KDVTutari, para(m.GetCurrCells(2, r)));
        }
    }
    // without withholding, by rate
    {
        TMatris &m = a.TevkifatUygulanmayanIslemler;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString oran = oranMetni(m.GetCurrCells(0, r));
            const int k = anahtarSatiri(kTevkifatsiz, {{tevkifatsiz::oran, oran}});
            hucreYaz(kTevkifatsiz, k, tevkifatsiz::oran, oran);
            hucreYaz(kTevkifatsiz, k, tevkifatsiz::matrah, para(m.GetCurrCells(1, r)));
            hucreYaz(kTevkifatsiz, k, tevkifatsiz::vergi, para(m.GetCurrCells(2, r)));
            hucreYaz(kTevkifatsiz, k, kBeyanFarki, para(m.GetCurrCells(3, r)));
        }
    }
    // partial withholding, by code and ratio
    {
        TMatris &m = a.KismiTevkifatUygulananIslemler;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString kod = m.GetCells(6, r).toString(), oran = m.GetCells(3, r).toString();
            const int k =
                anahtarSatiri(kKismi, {{kismi::kismiTevkifatUygulananIslemTuru, kod}, {kismi::tevkifatOrani, oran}});
            hucreYaz(kKismi, k, kismi::kismiTevkifatUygulananIslemTuru, kod);
            oranSecenekleriniKur(kKismi, k, kismi::kismiTevkifatUygulananIslemTuru);
            hucreYaz(kKismi, k, kismi::tevkifatOrani, oran);
            qint64 c = 0, d = 0;
            KDV1TevkifatOraniAyir(oran, c, d);
            hucreYaz(kKismi, k, kCarpan, para(Currency::Tamsayi(c)));
            hucreYaz(kKismi, k, kBolen, para(Currency::Tamsayi(d)));
            hucreYaz(kKismi, k, kismi::matrah, para(m.GetCurrCells(1, r)));
            hucreYaz(kKismi, k, kismi::oran, oranMetni(m.GetCurrCells(0, r)));
            hucreYaz(kKismi, k, kismi::vergi, para(m.GetCurrCells(2, r)));
            hucreYaz(kKismi, k, kBeyanFarki, para(m.GetCurrCells(4, r)));
        }
    }
    // coded tables
    auto kodlu = [&](TMatris &m, const QString &g, const QString &kodUye, const QString &tutarUye,
                     const QString &vergiUye) {
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString kod = m.GetCells(0, r).toString();
            const int k = anahtarSatiri(g, {{kodUye, kod}});
            hucreYaz(g, k, kodUye, kod);
            hucreYaz(g, k, tutarUye, para(m.GetCurrCells(1, r)));
            if (!vergiUye.isEmpty())
                hucreYaz(g, k, vergiUye, para(m.GetCurrCells(2, r)));
        }
    };
    kodlu(a.DigerIslemler, kDiger, diger::islemTuru, diger::matrah, diger::vergi);
    kodlu(a.KismiIstisnaIslemleri, kKismiIstisna, kismiIstisna::kod, kismiIstisna::teslimVeHizmetTutari, QString());
    kodlu(a.TamIstisnaIslemleri, kTamIstisna, tamIstisna::islemTuru, tamIstisna::teslimVeHizmetTutari, QString());
    kodlu(a.DigerIadeHakkiDoguranIslemler, kDigerIade, digerIade::islemTuru, digerIade::teslimVeHizmetTutari,
          digerIade::iadeyeKonuOlanKDV);
    // export-registered deliveries, one row a rate under "701"
    {
        TMatris &m = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString oran = oranMetni(m.GetCurrCells(0, r));
            const int k = anahtarSatiri(kIhrac, {{ihrac::oran, oran}});
            hucreYaz(kIhrac, k, ihrac::ihracKayitliTeslimlerIslemTuru, u"701"_s);
            hucreYaz(kIhrac, k, ihrac::teslimBedeli, para(m.GetCurrCells(1, r)));
            hucreYaz(kIhrac, k, ihrac::oran, oran);
            hucreYaz(kIhrac, k, ihrac::hesaplananKDV, para(m.GetCurrCells(2, r)));
        }
    }
    // list 03, by series and sequence
    {
        TMatris &m = a.KismiTevkifatListesi;
        for (int r = 0; r < m.Satir(); ++r) {
            const QString seri = m.GetCells(3, r).toString(), sira = m.GetCells(4, r).toString();
            const int k = anahtarSatiri(kEk03, {{ek03::seriNo, seri}, {ek03::siraNo, sira}});
            const QString no = m.GetCells(0, r).toString().trimmed();
            hucreYaz(kEk03, k, no.size() == 11 ? ek03::tckn : ek03::vkn, no);
            hucreYaz(kEk03, k, ek03::unvan, m.GetCells(1, r));
            hucreYaz(kEk03, k, ek03::faturaBelgeTarihi, m.GetCells(2, r));
            hucreYaz(kEk03, k, ek03::seriNo, seri);
            hucreYaz(kEk03, k, ek03::siraNo, sira);
            hucreYaz(kEk03, k, ek03::kismiTevkifatUygulananIslemTuru, m.GetCells(5, r));
            oranSecenekleriniKur(kEk03, k, ek03::kismiTevkifatUygulananIslemTuru);
            hucreYaz(kEk03, k, ek03::matrah, para(m.GetCurrCells(6, r)));
            hucreYaz(kEk03, k, ek03::oran, m.GetCells(7, r));
            hucreYaz(kEk03, k, ek03::hesaplananKDV, para(m.GetCurrCells(8, r)));
            hucreYaz(kEk03, k, ek03::tevkifatOrani, m.GetCells(9, r));
            hucreYaz(kEk03, k, ek03::vergi, para(m.GetCurrCells(10, r)));
        }
    }
    fIzgaraKilidi = false;
    gui->aIlaveEdilecekKDV->setDeger(para(a.Tablo3_IlaveEdilecekKDV));
    gui->aMatrahaDahilOlmayanBedel->setDeger(para(a.OzelMatrahTutari));
    gui->aKrediKarti->setDeger(para(a.KrediKartiTutari));
    BeyannameyiHesapla();
    GibPosTutariniGoster();
    // lines that could not be read into the return, and ratios declared at 1 %, are named in one warning
    QStringList uyari;
    if (!a.AtlananHesaplar.isEmpty())
        uyari << u"Aşağıdaki hesapların satırları beyannameye alınmadı (hesap planında yok ya da bağlı KDV hesabı "
                 u"tanımlı değil): "_s +
                     a.AtlananHesaplar.join(u", "_s);
    if (!a.GecersizTevkifatHesaplari.isEmpty())
        uyari << u"Aşağıdaki hesapların tevkifat oranı pay/payda biçiminde değil (örneğin 5/10): "_s +
                     a.GecersizTevkifatHesaplari.join(u", "_s);
    if (!uyari.isEmpty())
        MesajKutusuGoster(uyari.join(u"\n"_s), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

void TBeyanname_KDV1::GibPosTutariniGoster()
{
    QDate bas, bit;
    DonemTarihleri(bas, bit);
    fPosTutari = bas.isValid() && bit.isValid() ? KDV1PosTutari(Firma.GercekKod, Firma.Yil, bas.month(), bit.month())
                                                : Currency();
    gui->lblGibPosTutari->setText(ParaMetni(fPosTutari, Firma.Yil));
}

void TBeyanname_KDV1::KDV1KayitBasla(bool &Onay)
{
    const QString red = surumReddi();
    if (!red.isEmpty()) {
        MesajKutusuGoster(red, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        Onay = false;
        return;
    }
    // the three ticket elements are required once a count is typed
    const bool bilet = !gui->aBiletAdedi->text().trimmed().isEmpty();
    for (const char *yol : {thk::biletAdedi, thk::payTutari, thk::toplamPayTutari})
        if (TXmlOge *o = Beyan()->beyanname()->Oge(yol))
            o->Ozellikler.MinTekrar = bilet ? QString() : u"0"_s;
    KayitBasla(Onay);
    if (!Onay || ui->aBeyanEdilecekBilgimYoktur->isChecked())
        return;
    BeyannameyiHesapla();
    // the rows as the checks read them, with each one's record for the focus
    QHash<QString, QList<int>> kayitlar;
    auto dolu = [&](const QString &g) {
        QList<int> l;
        const TGridGorunumu *m = Model(g);
        for (int k = 0; m && k < m->KayitSayisi(); ++k)
            if (!KayitBos(Model(g), k))
                l << k;
        kayitlar.insert(g, l);
        return l;
    };
    TKDV1Tablolari t;
    for (int k : dolu(kTevkifatsiz))
        t.Tevkifatsiz << TKDV1OranSatiri{metin(hucre(kTevkifatsiz, k, tevkifatsiz::oran)),
                                         tutar(kTevkifatsiz, k, tevkifatsiz::matrah),
                                         tutar(kTevkifatsiz, k, tevkifatsiz::vergi)};
    for (int k : dolu(kKismi))
        t.Kismi << TKDV1KismiSatiri{metin(hucre(kKismi, k, kismi::kismiTevkifatUygulananIslemTuru)),
                                    metin(hucre(kKismi, k, kismi::oran)), metin(hucre(kKismi, k, kismi::tevkifatOrani)),
                                    tutar(kKismi, k, kismi::matrah), tutar(kKismi, k, kismi::vergi)};
    auto kodlu = [&](const QString &g, const QString &kod, const QString &tutarUye, const QString &vergiUye,
                     const QString &madde = QString()) {
        QList<TKDV1KodSatiri> l;
        for (int k : dolu(g))
            l << TKDV1KodSatiri{metin(hucre(g, k, kod)), madde.isEmpty() ? QString() : metin(hucre(g, k, madde)),
                                tutarUye.isEmpty() ? Currency() : tutar(g, k, tutarUye), tutar(g, k, vergiUye)};
        return l;
    };
    t.Diger = kodlu(kDiger, diger::islemTuru, diger::matrah, diger::vergi);
    t.Indirimler = kodlu(kIndirim, indirim::indirimTuru, QString(), indirim::vergi);
    t.KismiIstisna =
        kodlu(kKismiIstisna, kismiIstisna::kod, kismiIstisna::teslimVeHizmetTutari, kismiIstisna::yuklenilenKDV);
    t.TamIstisna =
        kodlu(kTamIstisna, tamIstisna::islemTuru, tamIstisna::teslimVeHizmetTutari, tamIstisna::yuklenilenKDV);
    t.DigerIade =
        kodlu(kDigerIade, digerIade::islemTuru, digerIade::teslimVeHizmetTutari, digerIade::iadeyeKonuOlanKDV, kMadde);
    for (int k : dolu(kIndOD))
        t.IndirilecekOD << TKDV1IndOranSatiri{metin(hucre(kIndOD, k, indOD::oran)), tutar(kIndOD, k, indOD::bedel),
                                              tutar(kIndOD, k, indOD::KDVTutari)};
    for (int k : dolu(kIhrac))
        t.Ihrac << TKDV1IhracSatiri{metin(hucre(kIhrac, k, ihrac::oran)), tutar(kIhrac, k, ihrac::teslimBedeli),
                                    tutar(kIhrac, k, ihrac::hesaplananKDV), tutar(kIhrac, k, ihrac::yuklenilenKDV)};
    for (int k : dolu(kEk03))
        t.Ek03 << TKDV1Ek03Satiri{metin(hucre(kEk03, k, ek03::tckn)), metin(hucre(kEk03, k, ek03::vkn)),
                                  metin(hucre(kEk03, k, ek03::kismiTevkifatUygulananIslemTuru)),
                                  QDate::fromString(metin(hucre(kEk03, k, ek03::faturaBelgeTarihi)), Qt::ISODate),
                                  tutar(kEk03, k, ek03::matrah)};
    const std::optional<TKDV1Retti> r = KDV1KayitKontrolu(t, Firma.Yil, XMLVersiyon);
    if (!r)
        return;
    MesajKutusuGoster(r->Mesaj, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    Onay = false;
    auto *v = findChild<QTableView *>(r->Izgara);
    if (!v)
        return;
    v->setFocus();
    const QList<int> &l = kayitlar.value(r->Izgara);
    if (r->Satir >= 0 && r->Satir < l.size())
        v->setCurrentIndex(v->model()->index(l[r->Satir], 0));
}

void TBeyanname_KDV1::KDV1KayitSonlandir()
{
    GibPosTutariniGoster();
    if (fPosTutari > Currency() && fPosTutari != gui->aKrediKarti->Tutar()) {
        ui->TabKontrol->setCurrentWidget(gui->TabSonuc);
        MesajKutusuGoster(u"GİB'den sorgulanan pos tutarı ile beyan ettiğiniz pos tutarı arasında fark var."_s,
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        gui->aKrediKarti->setFocus();
    }
}

void TBeyanname_KDV1::BeyannameAlanlariniOku(const QVariantMap *satir)
{
    fGecenAyKumulatif = satir ? TBeyanTutarAlani::HucreTutari(satir->value(u"ONCEKI_DON_DEV_KUMULATIF"_s)) : Currency();
    fOncekiDonemDevir = satir ? TBeyanTutarAlani::HucreTutari(satir->value(u"ONCEKI_DONEM_DEVIR"_s)) : Currency();
    GibPosTutariniGoster();
}

void TBeyanname_KDV1::BeyannameAlanlariniKaydet(QVariantMap &satir)
{
    BeyannameyiHesapla();
    Currency devir;
    const TGridGorunumu *m = Model(kIndirim);
    for (int k = 0; m && k < m->KayitSayisi(); ++k)
        if (metin(hucre(kIndirim, k, indirim::indirimTuru)) == u"101"_s) {
            devir = tutar(kIndirim, k, indirim::vergi);
            break;
        }
    fOncekiDonemDevir = devir;
    TKDV1Sonucu s;
    s.OdenmesiGerekenKDV = gui->aOdenmesiGerekenKDV->Tutar();
    s.SonrakiDonemeDevredenKDV = gui->aSonrakiDonemeDevredenKDV->Tutar();
    s.TeslimVeHizmetKumulatif = gui->aTeslimVeHizmetKumulatif->Tutar();
    s.TeslimVeHizmetAylik = gui->aTeslimVeHizmetAylik->Tutar();
    s.ToplamMatrah = gui->aToplamMatrah->Tutar();
    s.HesaplananKDV = gui->aHesaplananKDV->Tutar();
    s.ToplamKDV = gui->aToplamKDV->Tutar();
    s.IndirimlerToplami = gui->aIndirimlerToplami->Tutar();
    s.IadeEdilmesiGerekenKDV = gui->aIadeEdilmesiGerekenKDV->Tutar();
    s.TecilEdilecekKDV = gui->aTecilEdilecekKDV->Tutar();
    const QVariantMap m2 = KDV1KayitSutunlari(s, gui->aIlaveEdilecekKDV->Tutar(), devir,
                                              BeyannameDamgaVergileriAl(Firma.Yil).Tutar(u"GGECICI"_s));
    for (auto it = m2.cbegin(); it != m2.cend(); ++it)
        satir.insert(it.key(), it.value());
}

void KDV1EkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_KDV1::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KDV1>(s); });
}
