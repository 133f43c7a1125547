#include "declarations/desen/KDV2Ekrani.h"
#include "BaglamaYollari.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV2Ekrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "declarations/OndalikSayi.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/desen/BeyanKodListeleri.h"
#include "declarations/desen/BeyanTutarAlani.h"
#include "declarations/desen/IzgaraSatirlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/bellek/vxMemData.h"
#include "records/referans/KodDosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const char *const kKesintiler = "grKesintiler";
const char *const kTam = "grTevkifatUygulanmayan";
const char *const kKismi = "grTevkifatUygulananlar";

namespace kesinti = kdv2::ozel::kesintiler;
namespace tevkifatsiz = kdv2::ozel::tevkifatUygulanmayanlar;
// the partial-withholding list; its members are the full-withholding list's and the fraction
namespace tevkifatli = kdv2::ozel::tevkifatUygulananlar;

// The divisor's parts: columns of the screen alone, without a member.
const char kCarpan[] = "CARPAN";
const char kBolen[] = "BOLEN";

// Whether a column's member (as its name carries it, in any case) is the given one.
bool uyesi(const QString &uye, const char *ad)
{
    return uye.compare(QString::fromUtf8(ad), Qt::CaseInsensitive) == 0;
}

// The computed tax cells and the divisor columns take no typing, nor does the fraction of an operation that
// allows only one.
class TIslemModeli : public TGridGorunumu
{
public:
    using TGridGorunumu::TGridGorunumu;
    std::function<bool(int kayit)> TekOranli;
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = TGridGorunumu::flags(i);
        const QString ad = Sutun(i.column()).Ad.mid(Ad.size());
        if (uyesi(ad, tevkifatli::vergi) || uyesi(ad, kCarpan) || uyesi(ad, kBolen) ||
            (uyesi(ad, tevkifatli::tevkifatOrani) && TekOranli && TekOranli(i.row())))
            f &= ~(Qt::ItemIsEditable | Qt::ItemIsSelectable);
        return f;
    }
};

} // namespace

TBeyanname_KDV2::TBeyanname_KDV2(QWidget *parent) : TBazBeyanname(parent), gui(std::make_unique<Ui::TBeyanname_KDV2>())
{
    auto *kap = new QWidget(this);
    kap->hide();
    gui->setupUi(kap);
    setWindowTitle(u"KDV-2 BEYANNAMESİ"_s);
    VelnaForm1->setFormBasligi(u"KDV-2 BEYANNAMESİ"_s);
    VelnaForm1->setKayitGunluguIslemCinsi(u"KDV 2 BEYANNAMESİ"_s);
    ui->cxLabel1->setText(u"KATMA DEĞER VERGİSİ BEYANNAMESİ"_s);
    ui->cxLabel3->clear();
    ui->cxLabel2->setText(u"1015 B KDV 2"_s);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnBasla = [this](bool &onay) {
        KayitBasla(onay);
        KDV2KayitBasla(onay);
    };
    is->Hazirla->OnSonlandir = [this] {
        BeyannameyiHesapla();
        Hazirla();
    };
}

TBeyanname_KDV2::~TBeyanname_KDV2() = default;

void TBeyanname_KDV2::Tanimlar(TBeyanTuruTanimi &t)
{
    TBazBeyanname::Tanimlar(t);
    t.BeyanSinifi = u"KDV2_1"_s;
    t.BeyanKodu = u"KDV2"_s;
    t.BeyanTuru = btKDV2;
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

TGridGorunumu *TBeyanname_KDV2::izgaraKur(QTableView *v, const QList<QPair<const char *, const char *>> &kolonlar,
                                          const QStringList &paraKolonlari)
{
    const QString ad = v->objectName();
    TGridGorunumu *m = nullptr;
    if (ad == QLatin1String(kKesintiler)) {
        m = new TGridGorunumu(this);
    } else {
        auto *im = new TIslemModeli(this);
        if (ad == QLatin1String(kKismi))
            im->TekOranli = [this](int kayit) { return fOranSecenekleri.value(kayit).size() == 1; };
        m = im;
    }
    m->Ad = ad;
    for (const auto &[uye, baslik] : kolonlar) {
        TGridSutunu s;
        s.Ad = ad + QString::fromUtf8(uye);
        s.Baslik = QString::fromUtf8(baslik);
        s.DegerTipi = paraKolonlari.contains(QString::fromUtf8(uye)) ? u"Currency"_s : u"String"_s;
        // the divisor's parts are the screen's own
        if (QByteArrayView(uye) == kCarpan || QByteArrayView(uye) == kBolen)
            s.Gorunur = false;
        m->SutunEkle(s);
    }
    GridGorunumunuBagla(v, m);
    IzgaraSatirlariniYonet(v);
    for (int s = 0; s < m->SutunSayisi(); ++s)
        v->setColumnHidden(s, !m->Sutun(s).Gorunur);
    v->horizontalHeader()->setStretchLastSection(true);
    fModeller.insert(ad, m);
    connect(m, &QAbstractItemModel::dataChanged, this, [this, ad](const QModelIndex &i) {
        if (!fIzgaraKilidi)
            izgaraDegisti(ad, i.row(), i.column());
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this, ad](const QModelIndex &, int ilk, int son) {
        if (ad == QLatin1String(kKismi)) {
            // the fractions offered stay with their rows
            QHash<int, QStringList> kalan;
            for (auto it = fOranSecenekleri.cbegin(); it != fOranSecenekleri.cend(); ++it)
                if (it.key() < ilk)
                    kalan.insert(it.key(), it.value());
                else if (it.key() > son)
                    kalan.insert(it.key() - (son - ilk + 1), it.value());
            fOranSecenekleri = kalan;
        }
        if (!fIzgaraKilidi)
            BeyannameyiHesapla();
    });
    return m;
}

void TBeyanname_KDV2::EkranaBagla()
{
    DonemTipleri = {bdtAylik, bdt3Aylik};
    while (gui->Sayfalar->count() > 0) {
        QWidget *s = gui->Sayfalar->widget(0);
        const QString baslik = gui->Sayfalar->tabText(0);
        gui->Sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
    izgaraKur(gui->grKesintiler,
              {{kesinti::soyadi, "Soyadı (Ünvanı)"},
               {kesinti::adi, "Adı (Unvanı Devamı)"},
               {kesinti::tcKimlikNo, "Tc Kimlik No"},
               {kesinti::vergiNo, "Vergi Kimlik No"},
               {kesinti::vergiyeTabiMatrah, "Vergiye Tabi Matrah"},
               {kesinti::tutar, "Tevkif Edilen Kdv Kesinti Miktarı"},
               {kesinti::odemeTuru, "Ödeme Türü"},
               {kesinti::adresi, "Adresi"}},
              {kesinti::vergiyeTabiMatrah, kesinti::tutar});
    izgaraKur(gui->grTevkifatUygulanmayan,
              {{tevkifatsiz::islemTuru, "İşlem Türü"},
               {tevkifatsiz::matrah, "Matrah"},
               {tevkifatsiz::oran, "Oran"},
               {tevkifatsiz::vergi, "Vergi"}},
              {tevkifatsiz::matrah, tevkifatsiz::vergi});
    izgaraKur(gui->grTevkifatUygulananlar,
              {{tevkifatli::islemTuru, "İşlem Türü"},
               {tevkifatli::matrah, "Matrah"},
               {tevkifatli::oran, "Oran"},
               {tevkifatli::tevkifatOrani, "Tevkifat Oranı"},
               {tevkifatli::vergi, "Vergi"},
               {kCarpan, "Carpan"},
               {kBolen, "Bölen"}},
              {tevkifatli::matrah, tevkifatli::vergi, kCarpan, kBolen});
    TXmlOge *kok = Beyan()->beyanname();
    Baglayici()->Bagla(kok->Liste(kesinti::yol), gui->grKesintiler);
    Baglayici()->Bagla(kok->Liste(tevkifatsiz::yol), gui->grTevkifatUygulanmayan);
    Baglayici()->Bagla(kok->Liste(tevkifatli::yol), gui->grTevkifatUygulananlar);
    Baglayici()->Bagla(kdv2::ozel::toplamMatrah, gui->aToplamMatrah);
    Baglayici()->Bagla(kdv2::ozel::hesaplanan, gui->aHesaplanan);
    Baglayici()->Bagla(kdv2::ozel::fazlaVeYersizHesaplanan, gui->aFazlaveYersizHesaplanan);
    Baglayici()->Bagla(kdv2::ozel::odenmesiGereken, gui->aOdenmesiGereken);
    ui->TabKontrol->setCurrentWidget(gui->TabKesintiler);
    HesaplamaAlanlariniBagla();
}

int TBeyanname_KDV2::Sutun(const QString &gorunum, const QString &uye) const
{
    return UyeSutunu(Model(gorunum), gorunum, uye);
}

QVariant TBeyanname_KDV2::hucre(const QString &gorunum, int kayit, const QString &uye) const
{
    return KayitDegeri(Model(gorunum), kayit, Sutun(gorunum, uye));
}

Currency TBeyanname_KDV2::tutar(const QString &gorunum, int kayit, const QString &uye) const
{
    return TBeyanTutarAlani::HucreTutari(hucre(gorunum, kayit, uye));
}

void TBeyanname_KDV2::hucreYaz(const QString &gorunum, int kayit, const QString &uye, const QVariant &deger)
{
    fIzgaraKilidi = true;
    Model(gorunum)->setDeger(kayit, Sutun(gorunum, uye), deger);
    fIzgaraKilidi = false;
}

void TBeyanname_KDV2::kodListeleriniOku()
{
    fKodlar.clear();
    if (!BeyanKodDosyasiVar(u"KDV2"_s, XMLVersiyon, fBildirilenEksikler))
        return;
    auto oku = [&](const QString &dugum, const TAlanTanimlari &alanlar, const TKodSatirOkuyucu &okuyucu = {}) {
        fKodlar.insert(dugum, BeyanKodListesiOku(u"KDV2"_s, XMLVersiyon, dugum, alanlar, okuyucu));
    };
    const TAlanTanimlari kodAd = {{u"kod"_s, ftString, 20}, {u"ad"_s, ftString, 250}};
    oku(u"tamTevkifatIslemTurleri"_s, kodAd);
    oku(u"kismiTevkifatIslemTurleri"_s,
        {{u"kod"_s, ftString, 20}, {u"ad"_s, ftString, 250}, {u"oran"_s, ftString, 100}});
    oku(u"oranlar"_s, {{u"oran"_s, ftInteger, 0}, {u"ad"_s, ftString, 20}}, [](TvxMemData *t, const TXmlDugum &s) {
        // both fields come from the node's attribute
        const QString oran = s.Attribute(u"oran"_s).trimmed();
        t->Append();
        t->SetValue(0, oran.toInt());
        t->SetValue(1, oran);
        t->Post();
    });
}

void TBeyanname_KDV2::DonemDegisti()
{
    SekmeGorunurlugunuAyarla(gui->TabKismiTevkifat, {gui->grTevkifatUygulananlar});
    SekmeGorunurlugunuAyarla(
        gui->TabSonuc, {gui->aToplamMatrah, gui->aHesaplanan, gui->aFazlaveYersizHesaplanan, gui->aOdenmesiGereken});
    gui->dxOdemeTuru->setVisible(
        !gui->grKesintiler->isColumnHidden(Sutun(QLatin1String(kKesintiler), kesinti::odemeTuru)));
    kodListeleriniOku();
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(kdv2::kodVer))
        kodVer->SetDeger(u"KDV2_"_s + QString::number(XMLVersiyon));
    fOranSecenekleri.clear();
    BeyannameyiHesapla();
}

void TBeyanname_KDV2::izgaraDegisti(const QString &gorunum, int kayit, int sutun)
{
    const int yil = ui->aYil->text().toInt();
    if (gorunum == QLatin1String(kTam) && sutun != Sutun(gorunum, tevkifatsiz::vergi)) {
        hucreYaz(gorunum, kayit, tevkifatsiz::vergi,
                 QVariant::fromValue(
                     KDV2TamTevkifatVergisi(tutar(gorunum, kayit, tevkifatsiz::matrah),
                                            hucre(gorunum, kayit, tevkifatsiz::oran).toString().toLongLong(), yil)));
    } else if (gorunum == QLatin1String(kKismi) && sutun != Sutun(gorunum, tevkifatli::vergi)) {
        if (sutun == Sutun(gorunum, tevkifatli::islemTuru)) {
            const QString kod = hucre(gorunum, kayit, tevkifatli::islemTuru).toString().trimmed();
            QStringList parcalar = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
            for (const QVariantMap &k : KodListesi(u"kismiTevkifatIslemTurleri"_s))
                if (k.value(u"kod"_s).toString().trimmed() == kod)
                    parcalar = KDV2TevkifatOranlari(k.value(u"oran"_s).toString());
            fOranSecenekleri.insert(kayit, parcalar);
            if (!parcalar.isEmpty())
                hucreYaz(gorunum, kayit, tevkifatli::tevkifatOrani, parcalar.first());
        }
        // the fraction read afresh every time: a part it lacks counts 1, never an earlier row's value
        const TKDV2TevkifatOrani o = KDV2TevkifatOraniOku(hucre(gorunum, kayit, tevkifatli::tevkifatOrani).toString());
        hucreYaz(gorunum, kayit, kCarpan, QVariant::fromValue(o.Carpan));
        hucreYaz(gorunum, kayit, kBolen, QVariant::fromValue(o.Bolen));
        hucreYaz(gorunum, kayit, tevkifatli::vergi,
                 QVariant::fromValue(KDV2KismiTevkifatVergisi(
                     tutar(gorunum, kayit, tevkifatli::matrah),
                     hucre(gorunum, kayit, tevkifatli::oran).toString().toLongLong(), o.Carpan, o.Bolen)));
    }
    BeyannameyiHesapla();
}

QList<TKDV2Kesinti> TBeyanname_KDV2::kesintiler(QList<int> *kayitlar) const
{
    QList<TKDV2Kesinti> l;
    const QString g = QLatin1String(kKesintiler);
    const TGridGorunumu *m = Model(g);
    for (int k = 0; m && k < m->KayitSayisi(); ++k) {
        if (KayitBos(Model(g), k))
            continue;
        if (kayitlar)
            *kayitlar << k;
        l << TKDV2Kesinti{hucre(g, k, kesinti::soyadi).toString(),
                          hucre(g, k, kesinti::adi).toString(),
                          hucre(g, k, kesinti::tcKimlikNo).toString(),
                          hucre(g, k, kesinti::vergiNo).toString(),
                          hucre(g, k, kesinti::odemeTuru).toString(),
                          tutar(g, k, kesinti::vergiyeTabiMatrah),
                          tutar(g, k, kesinti::tutar)};
    }
    return l;
}

QList<TKDV2Islem> TBeyanname_KDV2::islemler(const QString &g, QList<int> *kayitlar) const
{
    QList<TKDV2Islem> l;
    const TGridGorunumu *m = Model(g);
    for (int k = 0; m && k < m->KayitSayisi(); ++k) {
        if (KayitBos(Model(g), k))
            continue;
        if (kayitlar)
            *kayitlar << k;
        l << TKDV2Islem{hucre(g, k, tevkifatli::islemTuru).toString(), hucre(g, k, tevkifatli::oran).toString(),
                        hucre(g, k, tevkifatli::tevkifatOrani).toString(), tutar(g, k, tevkifatli::matrah),
                        tutar(g, k, tevkifatli::vergi)};
    }
    return l;
}

void TBeyanname_KDV2::BeyannameyiHesapla()
{
    TBazBeyanname::BeyannameyiHesapla();
    if (fHesapta)
        return;
    fHesapta = true;
    const TKDV2Toplamlari t = KDV2Hesapla(kesintiler(), islemler(QLatin1String(kTam)), islemler(QLatin1String(kKismi)),
                                          gui->aFazlaveYersizHesaplanan->Tutar());
    TBeyanTutarAlani::HesapYaz(gui->aYurtDisiMatrah, t.YurtDisiMatrah);
    TBeyanTutarAlani::HesapYaz(gui->aYurtDisiVergi, t.YurtDisiVergi);
    TBeyanTutarAlani::HesapYaz(gui->a117TebligMatrah, t.Teblig117Matrah);
    TBeyanTutarAlani::HesapYaz(gui->a117TebligVergi, t.Teblig117Vergi);
    TBeyanTutarAlani::HesapYaz(gui->aKesintiYapilanlarMatrah, t.KesintiMatrah);
    TBeyanTutarAlani::HesapYaz(gui->aKesintiYapilanlarVergi, t.KesintiVergi);
    TBeyanTutarAlani::HesapYaz(gui->aTamTevkifatMatrah, t.TamMatrah);
    TBeyanTutarAlani::HesapYaz(gui->aTamTevkifatVergi, t.TamVergi);
    TBeyanTutarAlani::HesapYaz(gui->aKismiTevkifatMatrah, t.KismiMatrah);
    TBeyanTutarAlani::HesapYaz(gui->aKismiTevkifatVergi, t.KismiVergi);
    TBeyanTutarAlani::HesapYaz(gui->aToplamMatrah, t.ToplamMatrah);
    TBeyanTutarAlani::HesapYaz(gui->aHesaplanan, t.Hesaplanan);
    TBeyanTutarAlani::HesapYaz(gui->aOdenmesiGereken, t.OdenmesiGereken);
    fHesapta = false;
}

void TBeyanname_KDV2::Hazirla()
{
    TGridGorunumu *tam = Model(QLatin1String(kTam)), *kismi = Model(QLatin1String(kKismi));
    fIzgaraKilidi = true;
    tam->setKayitSayisi(0);
    kismi->setKayitSayisi(0);
    fOranSecenekleri.clear();
    for (const QString &kod : KDV2TevkifatKodlari(Firma.GercekKod, Firma.Yil)) {
        TGridGorunumu *m = kod.startsWith(u'1') ? tam : kod.startsWith(u'2') ? kismi : nullptr;
        if (m)
            m->setDeger(m->KayitEkle(), Sutun(m->Ad, tevkifatli::islemTuru), kod);
    }
    fIzgaraKilidi = false;
    BeyannameyiHesapla();
}

void TBeyanname_KDV2::KDV2KayitBasla(bool &Onay)
{
    if (!Onay || ui->aBeyanEdilecekBilgimYoktur->isChecked())
        return;
    BeyannameyiHesapla();
    QList<int> kk, tk, kik;
    const QList<TKDV2Kesinti> kes = kesintiler(&kk);
    const QList<TKDV2Islem> tam = islemler(QLatin1String(kTam), &tk);
    const QList<TKDV2Islem> kismi = islemler(QLatin1String(kKismi), &kik);
    const std::optional<TKDV2Retti> r =
        KDV2KayitKontrolu(kes, tam, kismi, KDV2Hesapla(kes, tam, kismi, gui->aFazlaveYersizHesaplanan->Tutar()));
    if (!r)
        return;
    MesajKutusuGoster(r->Mesaj, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    Onay = false;
    if (r->Odak == u"TabKesintiler"_s) {
        ui->TabKontrol->setCurrentWidget(gui->TabKesintiler);
        return;
    }
    auto *v = findChild<QTableView *>(r->Odak);
    if (!v)
        return;
    v->setFocus();
    const QList<int> &kayitlar = r->Odak == QLatin1String(kKesintiler) ? kk : r->Odak == QLatin1String(kTam) ? tk : kik;
    if (r->Satir >= 0 && r->Satir < kayitlar.size())
        v->setCurrentIndex(v->model()->index(kayitlar[r->Satir], qMax(0, Sutun(r->Odak, r->Uye))));
}

void TBeyanname_KDV2::BeyannameAlanlariniKaydet(QVariantMap &satir)
{
    satir.insert(u"ODENECEK"_s, QVariant::fromValue(gui->aOdenmesiGereken->Tutar()));
}

void KDV2EkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_KDV2::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBeyanname_KDV2>(s); });
}
