#include "declarations/desen/GGeciciEkrani.h"
#include "BaglamaYollari.h"
#include "ui_BazBeyanname.h"
#include "ui_GGeciciEkrani.h"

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
#include "records/kodlar/DilimliVergi.h"
#include "records/referans/KodDosyasi.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

namespace indirim = ggecici::ozel::matrahBildirimi::indirimler;
namespace defter = ggecici::ozel::vergiBildirimi::tutulanDefterTurleri;
namespace fatura = ggecici::ozel::ekler::faturaBilgileri;
namespace gelirTablosu = ggecici::ozel::ekler::ayrintiliGelirTablosu;
namespace dipnot = ggecici::ozel::ekler::ayrintiliGelirTablosuDipnot;
namespace isletme = ggecici::ozel::ekler::isletmeHesapOzetleri;
namespace serbestMeslek = ggecici::ozel::ekler::serbestMeslekKazanclari;
namespace istisna = ggecici::ozel::ekler::istisnalar;

// The income statement's model: the cells of the computed codes and the title and code columns take no typing.
class TGelirTablosuModeli : public TGridGorunumu
{
public:
    using TGridGorunumu::TGridGorunumu;
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = TGridGorunumu::flags(i);
        const QString ad = Sutun(i.column()).Ad.mid(Ad.size());
        if (ad.compare(gelirTablosu::cd, Qt::CaseInsensitive) != 0 ||
            GelirTablosuHesaplananKodMu(Deger(i.row(), SutunBul(Ad + QString::fromUtf8(gelirTablosu::kod))).toString()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
};

const char *const kIndirimler = "grIndirimler";
const char *const kDefterler = "grTutulanDefterTurleri";
const char *const kGelirTablosu = "grAyrintiliGelirTablosu";
const char *const kIsletme = "grIsletmeHesapOzetleri";
const char *const kSerbestMeslek = "grSerbestMeslekKazanclari";
const char *const kIstisnalar = "grIstisnalar";

} // namespace

TBeyanname_GGECICI::TBeyanname_GGECICI(QWidget *parent)
    : TBazBeyanname(parent), gui(std::make_unique<Ui::TBeyanname_GGECICI>())
{
    auto *kap = new QWidget(this);
    kap->hide();
    gui->setupUi(kap);
    const QString baslik = u"GEÇİCİ VERGİ BEYANNAMESİ"_s;
    setWindowTitle(baslik);
    VelnaForm1->setFormBasligi(baslik);
    VelnaForm1->setKayitGunluguIslemCinsi(baslik);
    ui->cxLabel1->setText(baslik);
    ui->cxLabel3->setText(u"(Gelir Vergisi Mükellefleri İçin)"_s);
    ui->cxLabel2->setText(u"1032"_s);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnBasla = [this](bool &onay) {
        KayitBasla(onay);
        GGeciciKayitBasla(onay);
    };
}

TBeyanname_GGECICI::~TBeyanname_GGECICI() = default;

void TBeyanname_GGECICI::Tanimlar(TBeyanTuruTanimi &t)
{
    TBazBeyanname::Tanimlar(t);
    t.BeyanSinifi = u"GGECICI_1"_s;
    t.BeyanKodu = u"GGECICI"_s;
    t.BeyanTuru = btGGECICI;
    t.SonVerilisTarihi = BeyanSonVerilisKurali(t.BeyanKodu);
    t.DefaultBeyanTipi = u"3aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

TGridGorunumu *TBeyanname_GGECICI::izgaraKur(QTableView *v, const QList<QPair<const char *, const char *>> &kolonlar,
                                             const QStringList &paraKolonlari)
{
    const QString ad = v->objectName();
    TGridGorunumu *m = ad == QLatin1String(kGelirTablosu) ? new TGelirTablosuModeli(this) : new TGridGorunumu(this);
    m->Ad = ad;
    for (const auto &[uye, baslik] : kolonlar) {
        TGridSutunu s;
        s.Ad = ad + QString::fromUtf8(uye);
        s.Baslik = QString::fromUtf8(baslik);
        s.DegerTipi = paraKolonlari.contains(QString::fromUtf8(uye)) ? u"Currency"_s : u"String"_s;
        m->SutunEkle(s);
    }
    GridGorunumunuBagla(v, m);
    IzgaraSatirlariniYonet(v);
    v->horizontalHeader()->setStretchLastSection(true);
    fModeller.insert(ad, m);
    connect(m, &QAbstractItemModel::dataChanged, this, [this, ad](const QModelIndex &i) {
        if (!fIzgaraKilidi)
            izgaraDegisti(ad, i.row(), i.column());
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this, ad] {
        if (!fIzgaraKilidi)
            izgaraDegisti(ad, -1, -1);
    });
    return m;
}

void TBeyanname_GGECICI::EkranaBagla()
{
    DonemTipleri = {bdt3Aylik};
    // the pages of the form move into the base's page control, after "Genel Bilgiler"
    while (gui->Sayfalar->count() > 0) {
        QWidget *s = gui->Sayfalar->widget(0);
        const QString baslik = gui->Sayfalar->tabText(0);
        gui->Sayfalar->removeTab(0);
        ui->TabKontrol->addTab(s, baslik);
    }
    gui->tabEklerDetay->setCurrentIndex(0);

    const QList<QPair<const char *, TBeyanTutarAlani *>> alanlar = {
        {ggecici::ozel::matrahBildirimi::ticariKazancZarar, gui->aticariKazanczarar},
        {ggecici::ozel::matrahBildirimi::ticariKazancKar, gui->aTicariKazancKar},
        {ggecici::ozel::matrahBildirimi::yatirimIndirimi, gui->ayatirimIndirimi},
        {ggecici::ozel::matrahBildirimi::istisnalarKarTop, gui->aistisnalarKarTop},
        {ggecici::ozel::matrahBildirimi::kalanTicariKazanc, gui->akalanTicariKazanc},
        {ggecici::ozel::matrahBildirimi::serbestMeslekZarar, gui->aSerbestMeslekZarar},
        {ggecici::ozel::matrahBildirimi::serbestMeslekKar, gui->aSerbestMeslekKar},
        {ggecici::ozel::matrahBildirimi::karToplami, gui->akarToplami},
        {ggecici::ozel::matrahBildirimi::kanunenKabulEdilmeyenGiderler, gui->aKanunenKabulEdilmeyenGiderler},
        {ggecici::ozel::matrahBildirimi::karVeIlavelerToplami, gui->aKarVeIlavelerToplami},
        {ggecici::ozel::matrahBildirimi::zararToplami, gui->aZararToplami},
        {ggecici::ozel::matrahBildirimi::zarar, gui->aZarar},
        {ggecici::ozel::matrahBildirimi::kar, gui->aKar},
        {ggecici::ozel::matrahBildirimi::mahsupGecmisYilZararlari, gui->aMahsupGecmisYilZararlari},
        {ggecici::ozel::matrahBildirimi::indirimeEsasTutar, gui->aIndirimeEsasTutar},
        {ggecici::ozel::matrahBildirimi::yatirimIndirimi2005, gui->ayatirimIndirimi2005},
        {ggecici::ozel::matrahBildirimi::indirimToplami, gui->aIndirimtoplami},
        {ggecici::ozel::matrahBildirimi::donemZarari, gui->aDonemZarari},
        {ggecici::ozel::vergiBildirimi::matrah, gui->aMatrah},
        {ggecici::ozel::vergiBildirimi::hesaplanan, gui->aHesaplanan},
        {ggecici::ozel::vergiBildirimi::oncekiDonemdeHesaplanan, gui->aOncekiDonemdeHesaplanan},
        {ggecici::ozel::vergiBildirimi::odenmesiGereken, gui->aOdenmesiGereken},
        {ggecici::ozel::vergiBildirimi::mahsupTevkifatTutari, gui->aMahsupTevkifatTutari},
        {ggecici::ozel::vergiBildirimi::mahsupTevkifatToplami, gui->aMahsupTevkifatToplami},
        {ggecici::ozel::vergiBildirimi::odenecek, gui->aOdenecek},
        {ggecici::ozel::vergiBildirimi::devreden, gui->aDevreden},
        {ggecici::ozel::vergiBildirimi::devredenHesaplanGV, gui->adevredenHesaplanGV},
        {ggecici::ozel::vergiBildirimi::damgaVergisi, gui->aDamgaVergisi},
        {ggecici::ozel::ekler::kanun4325Kapsami::matrah, gui->aKanun4325Matrah},
        {ggecici::ozel::ekler::kanun4325Kapsami::matrahaGoreHesaplanan, gui->aKanun4325MatrahaGoreHesaplanan},
        {ggecici::ozel::ekler::kanun4325Kapsami::indirimeEsasKazanc, gui->aKanun4325IndirimeEsasKazanc},
        {ggecici::ozel::ekler::kanun4325Kapsami::isciSayisi, gui->aKanun4325IsciSayisi},
        {ggecici::ozel::ekler::kanun4325Kapsami::indirimOrani, gui->aKanun4325IndirimOrani},
        {ggecici::ozel::ekler::kanun4325Kapsami::kazancaIsabetEden, gui->aKanun4325KazancaIsabetEden},
        {ggecici::ozel::ekler::kanun4325Kapsami::indirilecek, gui->aKanun4325Indirilecek},
        {ggecici::ozel::ekler::kanun4325Kapsami::hesaplanan, gui->aKanun4325Hesaplanan},
    };
    for (const auto &[yol, alan] : alanlar)
        Baglayici()->Bagla(QString::fromUtf8(yol), alan);

    const QStringList tutar = {indirim::tutari};
    izgaraKur(gui->grIndirimler, {{indirim::turu, "Türü"}, {indirim::tutari, "Tutarı"}}, tutar);
    izgaraKur(
        gui->grTutulanDefterTurleri,
        {{defter::unvan, "Unvan"}, {defter::defterTuru, "Kazancın Tespit Şekli"}, {defter::payOrani, "Pay Oranı"}},
        {defter::payOrani});
    izgaraKur(gui->grFaturaBilgileri,
              {{fatura::merkezSube, "Merkez / Şube"},
               {fatura::matbaNoterTckno, "Matbaa / Noter TC Kimlik No."},
               {fatura::matbaNoterVkno, "Matbaa / Noter Vergi Kimlik No"},
               {fatura::faturaTarihi, "Fatura Tarihi"},
               {fatura::faturaSeriSiraNo, "Fatura seri-Sıra No"},
               {fatura::aliciTcKimlikNo, "Alıcı TC Kimlik No."},
               {fatura::aliciVkno, "Alıcı Vergi Kimlik No"},
               {fatura::tutar, "Tutarı (KDV Dahil)"}},
              {fatura::tutar});
    izgaraKur(gui->grAyrintiliGelirTablosu,
              {{gelirTablosu::unvani, "Unvanı"}, {gelirTablosu::kod, "Açıklama"}, {gelirTablosu::cd, "Cari Dönem"}},
              {gelirTablosu::cd});
    izgaraKur(gui->grAyrintiliGelirTablosuDipnot, {{dipnot::unvani, "Açıklama"}, {dipnot::deger, "Değer"}});
    izgaraKur(gui->grIsletmeHesapOzetleri,
              {{isletme::unvani, "Teşebbüs veya Ortaklığın Unvanı"},
               {isletme::donemBasiEM, "Dönem Başı Emtia Mevcudu"},
               {isletme::donemIciSE, "Dönem İçinde Satın Alınan Emtia"},
               {isletme::gider, "Giderler"},
               {isletme::donemIciEEH, "Dönem İçinde Elde Edilen Hasılat"},
               {isletme::digerGelir, "Diğer Gelirler"},
               {isletme::donemSonuE, "Dönem Sonu Emtia Mevcudu"},
               {isletme::zarar, "ZARAR"},
               {isletme::kar, "KAR"}},
              {isletme::donemBasiEM, isletme::donemIciSE, isletme::gider, isletme::donemIciEEH, isletme::digerGelir,
               isletme::donemSonuE, isletme::zarar, isletme::kar});
    izgaraKur(gui->grSerbestMeslekKazanclari,
              {{serbestMeslek::faaliyetTuru, "Faaliyet Türü"},
               {serbestMeslek::gayriSafiHasilat, "Gayrisafi Hasılat"},
               {serbestMeslek::indirilecekGider, "İndirilecek Giderler"},
               {serbestMeslek::kar, "Kar"},
               {serbestMeslek::zarar, "Zarar"},
               {serbestMeslek::kesilen, "Kesilen Gelir Vergisi"}},
              {serbestMeslek::gayriSafiHasilat, serbestMeslek::indirilecekGider, serbestMeslek::kar,
               serbestMeslek::zarar, serbestMeslek::kesilen});
    izgaraKur(gui->grIstisnalar,
              {{istisna::istisnaTuru, "İstisna Türü"}, {istisna::kar, "Kar"}, {istisna::zarar, "Zarar"}},
              {istisna::kar, istisna::zarar});
    const QList<QPair<const char *, QTableView *>> listeler = {
        {ggecici::ozel::matrahBildirimi::indirimler::yol, gui->grIndirimler},
        {ggecici::ozel::vergiBildirimi::tutulanDefterTurleri::yol, gui->grTutulanDefterTurleri},
        {ggecici::ozel::ekler::faturaBilgileri::yol, gui->grFaturaBilgileri},
        {ggecici::ozel::ekler::ayrintiliGelirTablosu::yol, gui->grAyrintiliGelirTablosu},
        {ggecici::ozel::ekler::ayrintiliGelirTablosuDipnot::yol, gui->grAyrintiliGelirTablosuDipnot},
        {ggecici::ozel::ekler::isletmeHesapOzetleri::yol, gui->grIsletmeHesapOzetleri},
        {ggecici::ozel::ekler::serbestMeslekKazanclari::yol, gui->grSerbestMeslekKazanclari},
        {ggecici::ozel::ekler::istisnalar::yol, gui->grIstisnalar},
    };
    for (const auto &[yol, v] : listeler)
        Baglayici()->Bagla(Beyan()->beyanname()->Liste(QString::fromUtf8(yol)), v);

    connect(gui->aTesebbusveyaOrtak, &QComboBox::currentIndexChanged, this, [this] { unvanFiltresi(); });
    HesaplamaAlanlariniBagla();
}

TGridGorunumu *TBeyanname_GGECICI::Model(const QString &gorunum) const
{
    return fModeller.value(gorunum);
}

int TBeyanname_GGECICI::Sutun(const QString &gorunum, const QString &uye) const
{
    return UyeSutunu(Model(gorunum), gorunum, uye);
}

Currency TBeyanname_GGECICI::hucreTutari(const QString &gorunum, int kayit, const QString &uye) const
{
    return TBeyanTutarAlani::HucreTutari(KayitDegeri(Model(gorunum), kayit, Sutun(gorunum, uye)));
}

Currency TBeyanname_GGECICI::sutunToplami(const QString &gorunum, const QString &uye) const
{
    Currency t;
    if (const TGridGorunumu *m = Model(gorunum))
        for (int k = 0; k < m->KayitSayisi(); ++k)
            t += hucreTutari(gorunum, k, uye);
    return t;
}

int TBeyanname_GGECICI::doluKayitSayisi(const QString &gorunum) const
{
    const TGridGorunumu *m = Model(gorunum);
    if (!m)
        return 0;
    int n = 0;
    for (int k = 0; k < m->KayitSayisi(); ++k) {
        bool dolu = false;
        for (int s = 0; s < m->SutunSayisi() && !dolu; ++s) {
            const QVariant v = m->Deger(k, s);
            dolu = v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
        }
        n += dolu;
    }
    return n;
}

QList<QPair<QString, QString>> TBeyanname_GGECICI::KodListesi(const QString &dugum) const
{
    return fKodlar.value(dugum);
}

void TBeyanname_GGECICI::kodListeleriniOku()
{
    fKodlar.clear();
    // named once a screen: the lookups stay empty
    if (!BeyanKodDosyasiVar(u"GGECICI"_s, XMLVersiyon, fBildirilenEksikler))
        return;
    for (const char *dugum :
         {"indirimler", "faturaBilgileriIsyeri", "istisnalar", "tutulanDefterTuru", "tdhpGelirTablosu"}) {
        TvxMemData t;
        t.SetFieldDefs({{u"kod"_s, ftString, 20}, {u"aciklama"_s, ftString, 250}});
        XmlKodTablosuDoldur(&t, u"GGECICI"_s, XMLVersiyon, {u"kodlar"_s, QString::fromLatin1(dugum)});
        QList<QPair<QString, QString>> l;
        for (int r = 0; r < t.RecordCount(); ++r)
            l << qMakePair(t.Kayit(r).at(0).toString().trimmed(), t.Kayit(r).at(1).toString());
        fKodlar.insert(QString::fromLatin1(dugum), l);
    }
}

void TBeyanname_GGECICI::DonemDegisti()
{
    auto *tab = gui->tabEklerDetay;
    auto gorunur = [](const QList<QWidget *> &l) {
        for (QWidget *w : l)
            if (w && !w->isHidden())
                return true;
        return false;
    };
    const QList<QPair<QWidget *, QList<QWidget *>>> sayfalar = {
        {gui->tabFaturaBilgileri, {gui->grFaturaBilgileri}},
        {gui->tabGelirTablusu, {gui->grAyrintiliGelirTablosu}},
        {gui->tabIsletmeHesapOzeti, {gui->grIsletmeHesapOzetleri}},
        {gui->tabSerbestMeslekKazanici, {gui->grSerbestMeslekKazanclari}},
        {gui->tabIstisnalar, {gui->grIstisnalar}},
        {gui->tab4325,
         {gui->aKanun4325Matrah, gui->aKanun4325MatrahaGoreHesaplanan, gui->aKanun4325IndirimeEsasKazanc,
          gui->aKanun4325IsciSayisi, gui->aKanun4325IndirimOrani, gui->aKanun4325KazancaIsabetEden,
          gui->aKanun4325Indirilecek, gui->aKanun4325Hesaplanan}},
    };
    for (const auto &[sayfa, kontroller] : sayfalar)
        tab->setTabVisible(tab->indexOf(sayfa), gorunur(kontroller));
    kodListeleriniOku();
    if (TXmlOge *kodVer = Beyan()->beyanname()->Oge(ggecici::kodVer))
        kodVer->SetDeger(u"GGECICI_"_s + QString::number(XMLVersiyon));
    fDefterSatirlari.clear();
    if (TGridGorunumu *m = Model(QLatin1String(kDefterler)))
        for (int k = 0; k < m->KayitSayisi(); ++k)
            fDefterSatirlari << qMakePair(m->Deger(k, Sutun(QLatin1String(kDefterler), defter::unvan)).toString(),
                                          m->Deger(k, Sutun(QLatin1String(kDefterler), defter::defterTuru)).toInt());
    BeyannameyiHesapla();
}

void TBeyanname_GGECICI::BeyannameyiHesapla()
{
    TBazBeyanname::BeyannameyiHesapla();
    // the base sets its own flag around a field's change; this one keeps the fields written here quiet
    if (fHesapta)
        return;
    fHesapta = true;
    auto t = [](TBeyanTutarAlani *a) { return a->Tutar(); };
    TGGeciciGirdisi g;
    g.TicariKazancZarar = t(gui->aticariKazanczarar);
    g.TicariKazancKar = t(gui->aTicariKazancKar);
    g.YatirimIndirimi = t(gui->ayatirimIndirimi);
    g.SerbestMeslekZarar = t(gui->aSerbestMeslekZarar);
    g.SerbestMeslekKar = t(gui->aSerbestMeslekKar);
    g.KanunenKabulEdilmeyenGiderler = t(gui->aKanunenKabulEdilmeyenGiderler);
    g.MahsupGecmisYilZararlari = t(gui->aMahsupGecmisYilZararlari);
    g.YatirimIndirimi2005 = t(gui->ayatirimIndirimi2005);
    g.OncekiDonemdeHesaplanan = t(gui->aOncekiDonemdeHesaplanan);
    g.MahsupTevkifatTutari = t(gui->aMahsupTevkifatTutari);
    g.IstisnalarKarToplami = sutunToplami(QLatin1String(kIstisnalar), istisna::kar);
    g.IndirimToplami = sutunToplami(QLatin1String(kIndirimler), indirim::tutari);
    g.SerbestMeslekKarToplami = sutunToplami(QLatin1String(kSerbestMeslek), serbestMeslek::kar);
    g.SerbestMeslekZararToplami = sutunToplami(QLatin1String(kSerbestMeslek), serbestMeslek::zarar);
    g.SerbestMeslekKesilenToplami = sutunToplami(QLatin1String(kSerbestMeslek), serbestMeslek::kesilen);
    g.Kanun4325Gorunur = gui->tabEklerDetay->isTabVisible(gui->tabEklerDetay->indexOf(gui->tab4325));
    g.IsciSayisi = t(gui->aKanun4325IsciSayisi);
    g.IndirimeEsasKazanc = t(gui->aKanun4325IndirimeEsasKazanc);
    g.UnvanSayisi = gui->aTesebbusveyaOrtak->count();
    g.IsletmeHesapOzetiSayisi = doluKayitSayisi(QLatin1String(kIsletme));
    g.SerbestMeslekSayisi = doluKayitSayisi(QLatin1String(kSerbestMeslek));
    const int yil = ui->aYil->text().toInt();
    // the rate and the stamp duties come from the reference files: one that cannot be read is named once and
    // counts nothing
    auto okunamadi = [this](const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        if (fBildirilenEksikler.contains(m))
            return;
        fBildirilenEksikler.insert(m);
        MesajKutusuGoster(m, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    };
    g.GeciciVergi = [yil, okunamadi](Currency matrah) {
        try {
            return UcretDisiGelirVergisiHesapla(yil, true, matrah);
        } catch (const std::exception &e) {
            okunamadi(e);
            return Currency();
        }
    };
    try {
        g.Damga = BeyannameDamgaVergileriAl(QDate::currentDate().year());
    } catch (const std::exception &e) {
        okunamadi(e);
    }
    const TGGeciciSonucu s = GGeciciHesapla(g);
    TBeyanTutarAlani::HesapYaz(gui->aistisnalarKarTop, s.IstisnalarKarTop);
    TBeyanTutarAlani::HesapYaz(gui->akalanTicariKazanc, s.KalanTicariKazanc);
    TBeyanTutarAlani::HesapYaz(gui->akarToplami, s.KarToplami);
    TBeyanTutarAlani::HesapYaz(gui->aKarVeIlavelerToplami, s.KarVeIlavelerToplami);
    TBeyanTutarAlani::HesapYaz(gui->aZararToplami, s.ZararToplami);
    TBeyanTutarAlani::HesapYaz(gui->aZarar, s.Zarar);
    TBeyanTutarAlani::HesapYaz(gui->aKar, s.Kar);
    TBeyanTutarAlani::HesapYaz(gui->aIndirimeEsasTutar, s.IndirimeEsasTutar);
    TBeyanTutarAlani::HesapYaz(gui->aIndirimtoplami, s.IndirimToplami);
    TBeyanTutarAlani::HesapYaz(gui->aDonemZarari, s.DonemZarari);
    TBeyanTutarAlani::HesapYaz(gui->aGeciciVergiMatrah_Bilgi, s.GeciciVergiMatrahi);
    TBeyanTutarAlani::HesapYaz(gui->aSerbestMeslekKartoplami, s.SerbestMeslekKarToplami);
    TBeyanTutarAlani::HesapYaz(gui->aSerbestMeslekZararToplami, s.SerbestMeslekZararToplami);
    TBeyanTutarAlani::HesapYaz(gui->aSerbestMeslekKesilenToplami, s.SerbestMeslekKesilenToplami);
    TBeyanTutarAlani::HesapYaz(gui->aMatrah, s.Matrah);
    TBeyanTutarAlani::HesapYaz(gui->aHesaplanan, s.Hesaplanan);
    TBeyanTutarAlani::HesapYaz(gui->aOdenmesiGereken, s.OdenmesiGereken);
    TBeyanTutarAlani::HesapYaz(gui->aMahsupTevkifatToplami, s.MahsupTevkifatToplami);
    TBeyanTutarAlani::HesapYaz(gui->aOdenecek, s.Odenecek);
    TBeyanTutarAlani::HesapYaz(gui->aDevreden, s.Devreden);
    TBeyanTutarAlani::HesapYaz(gui->adevredenHesaplanGV, s.DevredenHesaplanGV);
    if (s.Kanun4325) {
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325Matrah, s.Kanun4325Matrah);
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325MatrahaGoreHesaplanan, s.Kanun4325MatrahaGoreHesaplanan);
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325IndirimOrani, s.Kanun4325IndirimOrani);
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325KazancaIsabetEden, s.Kanun4325KazancaIsabetEden);
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325Indirilecek, s.Kanun4325Indirilecek);
        TBeyanTutarAlani::HesapYaz(gui->aKanun4325Hesaplanan, s.Kanun4325Hesaplanan);
    }
    TBeyanTutarAlani::HesapYaz(gui->aDamgaVergisi, s.DamgaVergisi);
    UnvanListesiniDoldur();
    fHesapta = false;
}

void TBeyanname_GGECICI::UnvanListesiniDoldur()
{
    const QString defter = QLatin1String(kDefterler);
    TGridGorunumu *m = Model(defter);
    if (!m)
        return;
    QStringList unvanlar;
    for (int k = 0; k < m->KayitSayisi(); ++k)
        if (m->Deger(k, Sutun(defter, defter::defterTuru)).toInt() == 2) {
            const QString u = m->Deger(k, Sutun(defter, defter::unvan)).toString();
            if (!u.trimmed().isEmpty())
                unvanlar << u;
        }
    QComboBox *c = gui->aTesebbusveyaOrtak;
    QStringList mevcut;
    for (int i = 0; i < c->count(); ++i)
        mevcut << c->itemText(i);
    if (mevcut == unvanlar)
        return;
    const QString secili = c->currentText();
    {
        const QSignalBlocker kilit(c);
        c->clear();
        c->addItems(unvanlar);
        const int i = unvanlar.indexOf(secili);
        c->setCurrentIndex(i >= 0 ? i : (unvanlar.isEmpty() ? -1 : 0));
    }
    unvanFiltresi();
}

void TBeyanname_GGECICI::UnvanTablolariniGuncelle(const QString &yeniUnvan, bool sil, int eskiTur, int yeniTur,
                                                  const QString &eskiUnvan)
{
    if (eskiTur < 1)
        eskiTur = yeniTur;
    const QString eski = eskiUnvan.isEmpty() ? yeniUnvan : eskiUnvan;
    const QString tablo1 = QLatin1String(kIsletme), tablo2 = QLatin1String(kGelirTablosu);
    auto tablosu = [&](int tur) { return tur == 1 ? tablo1 : tur == 2 ? tablo2 : QString(); };
    // both tables name the title unvani
    static_assert(std::string_view(isletme::unvani) == gelirTablosu::unvani);
    auto unvanSutunu = [&](const QString &tablo) { return Sutun(tablo, isletme::unvani); };
    auto satirlari = [&](const QString &tablo, const QString &unvan) {
        QList<int> l;
        if (TGridGorunumu *m = Model(tablo))
            for (int k = 0; k < m->KayitSayisi(); ++k)
                if (m->Deger(k, unvanSutunu(tablo)).toString() == unvan)
                    l << k;
        return l;
    };
    fIzgaraKilidi = true;
    auto kaldir = [&](int tur, const QString &unvan) {
        const QString tablo = tablosu(tur);
        TGridGorunumu *m = Model(tablo);
        const QList<int> l = satirlari(tablo, unvan);
        for (auto it = l.crbegin(); m && it != l.crend(); ++it)
            m->KayitSil(*it);
    };
    auto ekle = [&](int tur, const QString &unvan) {
        const QString tablo = tablosu(tur);
        TGridGorunumu *m = Model(tablo);
        if (!m || unvan.trimmed().isEmpty() || !satirlari(tablo, unvan).isEmpty())
            return;
        if (tur == 1) {
            m->setDeger(m->KayitEkle(), unvanSutunu(tablo), unvan);
            return;
        }
        m->BeginUpdate();
        for (const auto &[kod, aciklama] : KodListesi(u"tdhpGelirTablosu"_s)) {
            const int k = m->KayitEkle();
            m->setDeger(k, unvanSutunu(tablo), unvan);
            m->setDeger(k, Sutun(tablo, gelirTablosu::kod), kod);
        }
        m->EndUpdate();
    };
    if (sil) {
        kaldir(eskiTur, eski);
    } else if (eskiTur == yeniTur) {
        const QString tablo = tablosu(yeniTur);
        const QList<int> l = satirlari(tablo, eski);
        if (l.isEmpty())
            ekle(yeniTur, yeniUnvan);
        else
            for (int k : l)
                Model(tablo)->setDeger(k, unvanSutunu(tablo), yeniUnvan);
    } else {
        kaldir(eskiTur, eski);
        ekle(yeniTur, yeniUnvan);
    }
    fIzgaraKilidi = false;
    UnvanListesiniDoldur();
}

void TBeyanname_GGECICI::defterTuruDegisti(int kayit, int)
{
    const QString defter = QLatin1String(kDefterler);
    TGridGorunumu *m = Model(defter);
    QList<QPair<QString, int>> simdi;
    for (int k = 0; k < m->KayitSayisi(); ++k)
        simdi << qMakePair(m->Deger(k, Sutun(defter, defter::unvan)).toString(),
                           m->Deger(k, Sutun(defter, defter::defterTuru)).toInt());
    const QList<QPair<QString, int>> once = fDefterSatirlari;
    fDefterSatirlari = simdi;
    if (kayit >= 0 && kayit < simdi.size() && simdi.size() == once.size()) {
        // one row changed its title or its kind
        UnvanTablolariniGuncelle(simdi[kayit].first, false, once[kayit].second, simdi[kayit].second, once[kayit].first);
    } else {
        // rows gone: their titles' rows go with them unless another row still has the title and kind
        for (const auto &o : once)
            if (!simdi.contains(o))
                UnvanTablolariniGuncelle(o.first, true, o.second, o.second, o.first);
        for (const auto &s : simdi)
            UnvanTablolariniGuncelle(s.first, false, s.second, s.second, s.first);
    }
    BeyannameyiHesapla();
}

void TBeyanname_GGECICI::unvanFiltresi()
{
    const QString tablo = QLatin1String(kGelirTablosu);
    TGridGorunumu *m = Model(tablo);
    const QString unvan = gui->aTesebbusveyaOrtak->currentText();
    for (int k = 0; m && k < m->KayitSayisi(); ++k)
        gui->grAyrintiliGelirTablosu->setRowHidden(k,
                                                   m->Deger(k, Sutun(tablo, gelirTablosu::unvani)).toString() != unvan);
}

void TBeyanname_GGECICI::gelirTablosunuHesapla()
{
    const QString tablo = QLatin1String(kGelirTablosu);
    TGridGorunumu *m = Model(tablo);
    const QString unvan = gui->aTesebbusveyaOrtak->currentText();
    const int su = Sutun(tablo, gelirTablosu::unvani), sk = Sutun(tablo, gelirTablosu::kod),
              sc = Sutun(tablo, gelirTablosu::cd);
    QList<int> kayitlar;
    QList<TGelirTablosuSatiri> satirlar;
    for (int k = 0; k < m->KayitSayisi(); ++k)
        if (m->Deger(k, su).toString() == unvan) {
            kayitlar << k;
            satirlar << TGelirTablosuSatiri{m->Deger(k, sk).toString(), TBeyanTutarAlani::HucreTutari(m->Deger(k, sc))};
        }
    GelirTablosunuHesapla(satirlar);
    fIzgaraKilidi = true;
    for (int i = 0; i < kayitlar.size(); ++i)
        if (GelirTablosuHesaplananKodMu(satirlar[i].Kod))
            m->setDeger(kayitlar[i], sc, QVariant::fromValue(satirlar[i].Deger));
    fIzgaraKilidi = false;
}

void TBeyanname_GGECICI::izgaraDegisti(const QString &gorunum, int kayit, int sutun)
{
    TGridGorunumu *m = Model(gorunum);
    auto hucre = [&](const char *uye) { return hucreTutari(gorunum, kayit, QString::fromUtf8(uye)); };
    auto yazHucre = [&](const char *uye, Currency c) {
        fIzgaraKilidi = true;
        m->setDeger(kayit, Sutun(gorunum, QString::fromUtf8(uye)), QVariant::fromValue(c));
        fIzgaraKilidi = false;
    };
    if (gorunum == QLatin1String(kDefterler)) {
        defterTuruDegisti(kayit, sutun);
        return;
    }
    if (kayit >= 0 && gorunum == QLatin1String(kGelirTablosu)) {
        gelirTablosunuHesapla();
    } else if (kayit >= 0 && gorunum == QLatin1String(kIsletme)) {
        Currency zarar, kar;
        IsletmeHesapOzetiHesapla(hucre(isletme::donemBasiEM), hucre(isletme::donemIciSE), hucre(isletme::gider),
                                 hucre(isletme::donemIciEEH), hucre(isletme::digerGelir), hucre(isletme::donemSonuE),
                                 zarar, kar);
        yazHucre(isletme::zarar, zarar);
        yazHucre(isletme::kar, kar);
    } else if (kayit >= 0 && gorunum == QLatin1String(kSerbestMeslek)) {
        Currency kar, zarar;
        SerbestMeslekHesapla(hucre(serbestMeslek::gayriSafiHasilat), hucre(serbestMeslek::indirilecekGider), kar,
                             zarar);
        yazHucre(serbestMeslek::kar, kar);
        yazHucre(serbestMeslek::zarar, zarar);
    } else if (kayit >= 0 && gorunum == QLatin1String(kIstisnalar)) {
        // a profit entered clears the row's loss, a loss its profit
        if (sutun == Sutun(gorunum, istisna::kar) && hucre(istisna::kar) > Currency() &&
            hucre(istisna::zarar) > Currency())
            yazHucre(istisna::zarar, {});
        else if (sutun == Sutun(gorunum, istisna::zarar) && hucre(istisna::zarar) > Currency() &&
                 hucre(istisna::kar) > Currency())
            yazHucre(istisna::kar, {});
    }
    BeyannameyiHesapla();
}

void TBeyanname_GGECICI::GGeciciKayitBasla(bool &Onay)
{
    if (!Onay || ui->aBeyanEdilecekBilgimYoktur->isChecked())
        return;
    TGGeciciKaydi k;
    k.TicariKazancZarar = gui->aticariKazanczarar->Tutar();
    k.TicariKazancKar = gui->aTicariKazancKar->Tutar();
    k.SerbestMeslekZarar = gui->aSerbestMeslekZarar->Tutar();
    k.SerbestMeslekKar = gui->aSerbestMeslekKar->Tutar();
    k.KanunenKabulEdilmeyenGiderler = gui->aKanunenKabulEdilmeyenGiderler->Tutar();
    k.IsciSayisi = gui->aKanun4325IsciSayisi->Tutar();
    k.IndirimeEsasKazanc = gui->aKanun4325IndirimeEsasKazanc->Tutar();
    const QString ind = QLatin1String(kIndirimler), def = QLatin1String(kDefterler);
    QList<int> indKayit, defKayit, istKayit;
    if (TGridGorunumu *m = Model(ind))
        for (int r = 0; r < m->KayitSayisi(); ++r)
            if (!KayitBos(m, r)) {
                indKayit << r;
                k.Indirimler << TGGeciciKaydi::TIndirim{m->Deger(r, Sutun(ind, indirim::turu)).toString(),
                                                        hucreTutari(ind, r, indirim::tutari)};
            }
    if (TGridGorunumu *m = Model(def))
        for (int r = 0; r < m->KayitSayisi(); ++r)
            if (!KayitBos(m, r)) {
                defKayit << r;
                k.DefterTurleri << TGGeciciKaydi::TDefterTuru{m->Deger(r, Sutun(def, defter::unvan)).toString(),
                                                              m->Deger(r, Sutun(def, defter::defterTuru)).toInt(),
                                                              hucreTutari(def, r, defter::payOrani)};
            }
    const QString ist = QLatin1String(kIstisnalar);
    if (TGridGorunumu *m = Model(ist))
        for (int r = 0; r < m->KayitSayisi(); ++r)
            if (!KayitBos(m, r)) {
                istKayit << r;
                k.IstisnaTurleri << m->Deger(r, Sutun(ist, istisna::istisnaTuru)).toString().trimmed();
            }
    k.IsletmeHesapOzetiSayisi = doluKayitSayisi(QLatin1String(kIsletme));
    k.SerbestMeslekSayisi = doluKayitSayisi(QLatin1String(kSerbestMeslek));
    const std::optional<TGGeciciRetti> r = GGeciciKayitKontrolu(k);
    if (!r)
        return;
    // a field by its name, a column by its grid's: the longest grid name that begins it
    QString gorunum;
    for (auto it = fModeller.cbegin(); it != fModeller.cend(); ++it)
        if (r->Odak.startsWith(it.key()) && it.key().size() > gorunum.size())
            gorunum = it.key();
    QWidget *odak = findChild<QWidget *>(gorunum.isEmpty() ? r->Odak : gorunum);
    Beyanname_KontrolMesaji(Onay, odak, r->Mesaj, true);
    if (auto *v = qobject_cast<QTableView *>(odak); v && r->Satir >= 0) {
        const QList<int> &kayitlar = gorunum == ind ? indKayit : gorunum == def ? defKayit : istKayit;
        const int kayit = r->Satir < kayitlar.size() ? kayitlar[r->Satir] : r->Satir;
        const int s = qMax(0, Sutun(gorunum, r->Odak.mid(gorunum.size())));
        v->setCurrentIndex(v->model()->index(kayit, s));
    }
}

QDate TBeyanname_GGECICI::SonVerilisTarihi() const
{
    QDate bas, bit;
    DonemTarihleri(bas, bit);
    return BeyanSurumGunu(u"GGECICI"_s, bas);
}

void GGeciciEkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_GGECICI::staticMetaObject,
                     [](QWidget *s) { return BeyanEkraniUret<TBeyanname_GGECICI>(s); });
}
