#include "vat/ekran/KDV1Ekrani.h"
#include "ui_BazBeyanname.h"
#include "ui_KDV1Ekrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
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
#include "vat/KDV1Hesabi.h"
#include "vat/KDVBeyanYeni.h"
#include "vat/KDVOranlari.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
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
const QString kBiletAdedi = u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/biletAdedi"_s;
const QString kPayTutari = u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/payTutari"_s;
const QString kToplamPayTutari = u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/toplamPayTutari"_s;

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
        if (Kilitli && Kilitli(i.row(), Sutun(i.column()).Ad.mid(Ad.size()).toUpper()))
            f &= ~(Qt::ItemIsEditable | Qt::ItemIsSelectable);
        return f;
    }
    // the declaration difference: negative in blue, positive in red
    QVariant data(const QModelIndex &i, int rol = Qt::DisplayRole) const override
    {
        if (rol == Qt::ForegroundRole && Sutun(i.column()).Ad.mid(Ad.size()).toUpper() == u"BEYANFARKI"_s) {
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
    t.SonVerilisTarihi = {1, 23};
    t.DefaultBeyanTipi = u"aylik"_s;
    t.GenelTag = Beyan() != nullptr;
}

QString TBeyanname_KDV1::surumReddi() const
{
    return KDV1SurumReddi(XMLVersiyon);
}

TGridGorunumu *TBeyanname_KDV1::izgaraKur(QTableView *v, const QList<TKolon> &kolonlar)
{
    const QString ad = v->objectName();
    auto *m = new TKDV1Modeli(this);
    m->Ad = ad;
    m->Kilitli = [this, ad](int kayit, const QString &uye) {
        if (uye == u"CARPAN"_s || uye == u"BOLEN"_s || uye == u"BEYANFARKI"_s || uye == u"MADDE"_s)
            return true;
        if ((ad == kTevkifatsiz || ad == kDiger || ad == kKismi) && uye == u"VERGI"_s)
            return true;
        if ((ad == kKismi || ad == kEk03) && uye == u"TEVKIFATORANI"_s)
            return TevkifatOraniSecenekleri(ad, kayit).size() <= 1;
        if (ad == kEk03 && (uye == u"HESAPLANANKDV"_s || uye == u"VERGI"_s))
            return true;
        if (ad == kIndOD && uye == u"BEDEL"_s)
            return true;
        if (ad == kIhrac && uye == u"HESAPLANANKDV"_s)
            return true;
        if (ad == kIhrac && uye == u"YUKLENILENKDV"_s) {
            QDate bas, bit;
            DonemTarihleri(bas, bit);
            return oranDegeri(hucre(ad, kayit, u"ORAN"_s)) == Currency::Tamsayi(genelOran(bit.isValid() ? bit : bas));
        }
        return false;
    };
    for (const TKolon &k : kolonlar) {
        TGridSutunu s;
        s.Ad = ad + QLatin1String(k.Uye);
        s.Baslik = QString::fromUtf8(k.Baslik);
        s.DegerTipi = k.Para ? u"Currency"_s : u"String"_s;
        if (QByteArrayView(k.Uye) == "CARPAN" || QByteArrayView(k.Uye) == "BOLEN")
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
            if (i.column() != Sutun(ad, u"KISMITEVKIFATUYGULANANISLEMTURU"_s))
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
    izgaraKur(gui->grTevkifatUygulanmayanlar, {{"MATRAH", "Matrah", true},
                                               {"ORAN", "Oran"},
                                               {"VERGI", "Vergi", true},
                                               {"BEYANFARKI", "Beyan Farkı", true, true}});
    izgaraKur(gui->grKismiTevkifatUygulananlar, {{"KISMITEVKIFATUYGULANANISLEMTURU", "İşlem Türü"},
                                                 {"MATRAH", "Matrah", true},
                                                 {"ORAN", "KDV Oranı"},
                                                 {"TEVKIFATORANI", "Tevkifat Oranı"},
                                                 {"VERGI", "Vergi", true},
                                                 {"CARPAN", "Çarpan", true, true},
                                                 {"BOLEN", "Bölen", true, true},
                                                 {"BEYANFARKI", "Beyan Farkı", true, true}});
    izgaraKur(gui->grDigerIslemler,
              {{"ISLEMTURU", "İşlem Türü"}, {"MATRAH", "Matrah", true}, {"VERGI", "Vergi", true}, {"ORAN", "Oran"}});
    izgaraKur(gui->grIndirimler, {{"INDIRIMTURU", "İndirim Türü"}, {"VERGI", "Vergi", true}});
    izgaraKur(
        gui->grIndirilecekKDVODler,
        {{"ORAN", "KDV Oranı"}, {"BEDEL", "Alınan Mal ve Hizmete Ait Bedel", true}, {"KDVTUTARI", "KDV Tutarı", true}});
    izgaraKur(gui->grIhracKaydiylaTeslimler, {{"IHRACKAYITLITESLIMLERISLEMTURU", "İşlem Türü"},
                                              {"TESLIMBEDELI", "Teslim Bedeli", true},
                                              {"ORAN", "Oran"},
                                              {"HESAPLANANKDV", "Hesaplanan KDV", true},
                                              {"YUKLENILENKDV", "Yüklenilen KDV", true}});
    izgaraKur(gui->grKismiIstisnalar, {{"KOD", "İstisna Türü"},
                                       {"TESLIMVEHIZMETTUTARI", "Teslim ve Hizmet Tutarı", true},
                                       {"YUKLENILENKDV", "Yüklenilen KDV", true}});
    izgaraKur(gui->grTamIstisnalar, {{"ISLEMTURU", "İstisna Türü"},
                                     {"TESLIMVEHIZMETTUTARI", "Teslim ve Hizmet Tutarı", true},
                                     {"YUKLENILENKDV", "Yüklenilen KDV", true}});
    izgaraKur(gui->grDigerIadeler, {{"ISLEMTURU", "İşlem Türü"},
                                    {"TESLIMVEHIZMETTUTARI", "Teslim ve Hizmet Tutarı", true},
                                    {"IADEYEKONUOLANKDV", "İadeye Konu Olan KDV", true},
                                    {"MADDE", "Madde", false, true}});
    izgaraKur(gui->grkismiTevkifatUygulananlarEk,
              {{"TCKN", "Alıcının T.C. Kimlik No.su"},
               {"VKN", "Alıcının Vergi Kimlik No.su"},
               {"UNVAN", "Alıcının Adı Soyadı (Unvanı)"},
               {"FATURABELGETARIHI", "Satış Faturası ve Benzeri Belgenin Tarihi"},
               {"SERINO", "Satış Faturası ve Benzeri Belgenin Serisi"},
               {"SIRANO", "Satış Faturası ve Benzeri Belgenin Sıra No.su"},
               {"KISMITEVKIFATUYGULANANISLEMTURU", "Tevkifat Uygulanan İşlemin Cinsi (İşlem Türü)"},
               {"MATRAH", "Tevkifat Uygulanan İşlemin Tutarı (KDV Hariç)", true},
               {"ORAN", "Tev. Uyg. İşlemin KDV Oranı"},
               {"HESAPLANANKDV", "Tev. Uyg. İşlemin Hes.KDV'si", true},
               {"TEVKIFATORANI", "Tev. Uyg. İşlemin Tevkifat Oranı"},
               {"VERGI", "Tev. Uyg. İşlemin Tevkifat Tutarı (Alıcı Tarafından Beyan Edilecek KDV Tutarı)", true},
               {"BOLEN", "Bölen", true, true},
               {"CARPAN", "Çarpan", true, true}});
    izgaraKur(gui->grYukleniciFirmalar, {{"DUZENLEYENVERGINO", "Belgeyi Düzenleyen Güvenlik Kuruluşunun Vergi No"},
                                         {"VERILENTARIH", "Belgenin Verildiği Tarih"},
                                         {"VERILENSAYISI", "Belgenin Verildiği Sayı"},
                                         {"ONAYLANANTARIHI", "Belgenin Onaylandığı Tarih"},
                                         {"ONAYLANANSAYISI", "Belgenin Onaylandığı Sayı"},
                                         {"ALICIUNVANI", "Alıcının Unvanı"},
                                         {"ALICIVERGINO", "Alıcının Vergi No"},
                                         {"HIZMETSIRANO", "Listedeki Sıra No"},
                                         {"HIZMETCINSI", "Mal veya Hizmetin Cinsi"},
                                         {"HIZMETOLCUBIRIMI", "Ölçü Birimi"},
                                         {"HIZMETMIKTARI", "Miktarı"},
                                         {"FATURATARIHI", "Fatura Tarihi"},
                                         {"FATURANO", "Fatura No"},
                                         {"FATURABEDELI", "Fatura Bedeli", true}});
    izgaraKur(gui->grTeknolojiGelistirmeBolgeleri, {{"ILILCE", "Bölgenin Bulunduğu İl-İlçe"},
                                                    {"RUHSATTARIH", "Projenin Başlangıç Tarihi"},
                                                    {"RUHSATNUMARA", "Proje Belge Numarası"},
                                                    {"TESLIMHIZMETBEDELI", "Teslim Hizmet Bedeli", true},
                                                    {"YUKLENILENKDV", "Yüklenilen K.D.V.", true}});
    izgaraKur(gui->grTesvikYatirimMallari, {{"ILILCE", "Teşvik Kapsamındaki İl-İlçe"},
                                            {"TESVIKBELGETARIH", "Teşvik Belgesinin Tarihi"},
                                            {"TESVIKBELGENUMARA", "Teşvik Belgesinin Numarası"},
                                            {"TESLIMHIZMETBEDELI", "Teslim Hizmet Bedeli", true},
                                            {"YUKLENILENKDV", "Yüklenilen K.D.V.", true}});
    izgaraKur(gui->grSatisFaturalari, {{"SIRA", "Sıra", false, true},
                                       {"GBTESCILNO", "Gümrük Beyannamesi Tescil Numarası"},
                                       {"FATURATARIH", "Satış Faturalarının Tarihi"},
                                       {"FATURANO", "Satış Faturalarının No'su"},
                                       {"MALINALICISI", "İhraç Edilen Malın Alıcısı"},
                                       {"MALINCINSI", "İhraç Edilen Malın Cinsi"},
                                       {"MIKTAR", "Miktar"},
                                       {"DOVIZTUTARI", "Doviz Tutarı", true},
                                       {"MALINULKESI", "İhraç Edilen Malın Ülkesi"}});
    const QList<TKolon> alislar = {{"ISLEMTURU", "Belge Türü"},
                                   {"FATURATARIH", "Fatura Tarihi"},
                                   {"FATURANO", "Fatura No"},
                                   {"SATICISOYADI", "Satıcının Soyadı / Unvanı"},
                                   {"SATICIADI", "Satıcının Adı"},
                                   {"SATICITCKIMLIKNO", "Satıcının T.C. Kimlik No"},
                                   {"SATICIVKNO", "Satıcının Vergi No"},
                                   {"MALVEHIZMETCINSI", "Mal ve Hizmetin Cinsi"},
                                   {"MALVEHIZMETMIKTARI", "Miktarı"},
                                   {"MALVEHIZMETTUTARI", "Tutarı", true},
                                   {"HESAPLANANKDV", "KDV", true}};
    izgaraKur(gui->grIadeHakkiDoguranIslemler, alislar);
    izgaraKur(gui->grIndirilecekKDVListesi, alislar);
    TXmlOge *kok = Beyan()->beyanname();
    const QList<QPair<QString, QTableView *>> listeler = {
        {u"ozel/ekler/yukleniciFirmayaYapilanHizmetler"_s, gui->grYukleniciFirmalar},
        {u"ozel/ekler/teknolojiGelistirmeBolgeleriEk"_s, gui->grTeknolojiGelistirmeBolgeleri},
        {u"ozel/ekler/tesvikYatirimMallariEk"_s, gui->grTesvikYatirimMallari},
        {u"ozel/ekler/satisFaturalariListesi"_s, gui->grSatisFaturalari},
        {u"ozel/ekler/iadeHakkiDoguranIslemler"_s, gui->grIadeHakkiDoguranIslemler},
        {u"ozel/ekler/indirilecekKDVListesi"_s, gui->grIndirilecekKDVListesi},
        {u"ozel/tevkifatUygulanmayanlar"_s, gui->grTevkifatUygulanmayanlar},
        {u"ozel/kismiTevkifatUygulananlar"_s, gui->grKismiTevkifatUygulananlar},
        {u"ozel/digerIslemler"_s, gui->grDigerIslemler},
        {u"ozel/indirimler"_s, gui->grIndirimler},
        {u"ozel/indirilecekKDVODler"_s, gui->grIndirilecekKDVODler},
        {u"ozel/ihracKaydiylaTeslimler"_s, gui->grIhracKaydiylaTeslimler},
        {u"ozel/kismiIstisnalar"_s, gui->grKismiIstisnalar},
        {u"ozel/tamIstisnalar"_s, gui->grTamIstisnalar},
        {u"ozel/digerIadeler"_s, gui->grDigerIadeler},
        {u"ozel/ekler/kismiTevkifatUygulananlarEk"_s, gui->grkismiTevkifatUygulananlarEk}};
    for (const auto &[yol, v] : listeler)
        Baglayici()->Bagla(kok->Liste(yol), v);
    const QList<QPair<QString, QWidget *>> alanlar = {
        {u"ozel/vergiToplami"_s, gui->aVergiToplami},
        {u"ozel/kismiVergiToplami"_s, gui->aKismiVergiToplami},
        {u"ozel/digerVergiToplami"_s, gui->aDigerVergiToplami},
        {u"ozel/toplamMatrah"_s, gui->aToplamMatrah},
        {u"ozel/hesaplananKDV"_s, gui->aHesaplananKDV},
        {u"ozel/ilaveEdilecekKDV"_s, gui->aIlaveEdilecekKDV},
        {u"ozel/toplamKDV"_s, gui->aToplamKDV},
        {u"ozel/indirimlerToplami"_s, gui->aIndirimlerToplami},
        {u"ozel/indirilecekKDVODToplamKDV"_s, gui->aIndirilecekKDVODToplamKDV},
        {u"ozel/tecilEdilebilirKDV"_s, gui->aTecilEdilebilirKDV},
        {u"ozel/ihracGerceklesmeyenTecilEdilemeyenKDV"_s, gui->aIhracGerceklesmeyenTecilEdilemeyenKDV},
        {u"ozel/ihracVergiFark"_s, gui->aIhracVergiFark},
        {u"ozel/toplamKismiTeslimVeHizmetTutari"_s, gui->aToplamKismiTeslimVeHizmetTutari},
        {u"ozel/toplamKismiYuklenilenKDV"_s, gui->aToplamKismiYuklenilenKDV},
        {u"ozel/toplamTamTeslimVeHizmetTutari"_s, gui->aToplamTamTeslimVeHizmetTutari},
        {u"ozel/toplamTamYuklenilenKDV"_s, gui->aToplamTamYuklenilenKDV},
        {u"ozel/istisnaKapsamiTeslimVeHizmet"_s, gui->aIstisnaKapsamiTeslimVeHizmet},
        {u"ozel/toplamDigerTeslimVeHizmetTutari"_s, gui->aToplamDigerTeslimVeHizmetTutari},
        {u"ozel/toplamDigerYuklenilenKDV"_s, gui->aToplamDigerYuklenilenKDV},
        {u"ozel/toplamIadeEdilebilirKDV"_s, gui->aToplamIadeEdilebilirKDV},
        {u"ozel/ihracGerceklesenTecilEdilemeyenKDV"_s, gui->aIhracGerceklesenTecilEdilemeyenKDV},
        {u"ozel/tecilEdilecekKDV"_s, gui->aTecilEdilecekKDV},
        {u"ozel/odenmesiGerekenKDV"_s, gui->aOdenmesiGerekenKDV},
        {u"ozel/iadeEdilmesiGerekenKDV"_s, gui->aIadeEdilmesiGerekenKDV},
        {u"ozel/sonrakiDonemeDevredenKDV"_s, gui->aSonrakiDonemeDevredenKDV},
        {u"ozel/matrahaDahilOlmayanBedel"_s, gui->aMatrahaDahilOlmayanBedel},
        {u"ozel/teslimVeHizmetleriTeskilEdenBedelAylik"_s, gui->aTeslimVeHizmetAylik},
        {u"ozel/teslimVeHizmetleriTeskilEdenBedelKumulatif"_s, gui->aTeslimVeHizmetKumulatif},
        {u"ozel/krediKarti"_s, gui->aKrediKarti},
        {u"ozel/ekler/iadeHakkiDoguranKDVToplami"_s, gui->aIadeHakkiDoguranKDVToplami},
        {u"ozel/ekler/indirilecekKDVToplami"_s, gui->aIndirilecekKDVToplami},
        {kBiletAdedi, gui->aBiletAdedi},
        {kPayTutari, gui->aPayTutari},
        {kToplamPayTutari, gui->aToplamPayTutari}};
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
    if (TXmlOge *kodVer = kok->Oge(u"kodVer"_s))
        kodVer->SetDeger(u"KDV1_"_s + QString::number(XMLVersiyon));
    // the credit-card collections are required from version 5 on
    if (TXmlOge *kredi = kok->Oge(u"ozel/krediKarti"_s))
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
        hucreYaz(gorunum, kayit, u"TEVKIFATORANI"_s, oranlar.first());
}

void TBeyanname_KDV1::izgaraDegisti(const QString &g, int kayit, int sutun)
{
    const int yil = Firma.Yil;
    auto para = [](Currency c) { return QVariant::fromValue(c); };
    if ((g == kTevkifatsiz || g == kDiger) && sutun != Sutun(g, u"VERGI"_s)) {
        hucreYaz(g, kayit, u"VERGI"_s,
                 para(KDV1OranliVergi(tutar(g, kayit, u"MATRAH"_s), oranDegeri(hucre(g, kayit, u"ORAN"_s)), yil)));
    } else if (g == kIndOD && sutun != Sutun(g, u"BEDEL"_s)) {
        const Currency oran = oranDegeri(hucre(g, kayit, u"ORAN"_s));
        hucreYaz(g, kayit, u"BEDEL"_s, para(KDV1OrandanBedel(tutar(g, kayit, u"KDVTUTARI"_s), oran, yil)));
    } else if (g == kIhrac && sutun != Sutun(g, u"HESAPLANANKDV"_s)) {
        const Currency oran = oranDegeri(hucre(g, kayit, u"ORAN"_s));
        const Currency bedel = tutar(g, kayit, u"TESLIMBEDELI"_s);
        const Currency kdv = oran > Currency() && bedel > Currency() ? KDV1OranliVergi(bedel, oran, yil) : Currency();
        hucreYaz(g, kayit, u"HESAPLANANKDV"_s, para(kdv));
        QDate bas, bit;
        DonemTarihleri(bas, bit);
        if (oran == Currency::Tamsayi(genelOran(bit.isValid() ? bit : bas)))
            hucreYaz(g, kayit, u"YUKLENILENKDV"_s, para(kdv));
    } else if (g == kDigerIade && sutun == Sutun(g, u"ISLEMTURU"_s)) {
        QString madde;
        for (const QVariantMap &k : KodListesi(u"digeriadeler"_s))
            if (metin(k.value(u"kod"_s)) == metin(hucre(g, kayit, u"ISLEMTURU"_s)))
                madde = metin(k.value(u"madde"_s));
        hucreYaz(g, kayit, u"MADDE"_s, madde);
    } else if ((g == kKismi || g == kEk03) && sutun != Sutun(g, u"VERGI"_s)) {
        if (sutun == Sutun(g, u"KISMITEVKIFATUYGULANANISLEMTURU"_s))
            oranSecenekleriniKur(g, kayit, u"KISMITEVKIFATUYGULANANISLEMTURU"_s);
        qint64 a = 0, b = 0;
        KDV1TevkifatOraniAyir(metin(hucre(g, kayit, u"TEVKIFATORANI"_s)), a, b);
        hucreYaz(g, kayit, u"CARPAN"_s, para(Currency::Tamsayi(a)));
        hucreYaz(g, kayit, u"BOLEN"_s, para(Currency::Tamsayi(b)));
        const Currency matrah = tutar(g, kayit, u"MATRAH"_s), oran = oranDegeri(hucre(g, kayit, u"ORAN"_s));
        if (g == kKismi)
            hucreYaz(g, kayit, u"VERGI"_s, para(KDV1KismiVergi(matrah, oran, a, b, yil)));
        else {
            const Currency hes = KDV1OranliVergi(matrah, oran, yil);
            hucreYaz(g, kayit, u"HESAPLANANKDV"_s, para(hes));
            hucreYaz(g, kayit, u"VERGI"_s, para(hes - KDV1KismiVergi(matrah, oran, a, std::max<qint64>(b, 1), yil)));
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
    g.Tablo1Matrah = toplam(kTevkifatsiz, u"MATRAH"_s);
    g.Tablo1Vergi = toplam(kTevkifatsiz, u"VERGI"_s);
    g.KismiMatrah = toplam(kKismi, u"MATRAH"_s);
    g.KismiVergi = toplam(kKismi, u"VERGI"_s);
    g.DigerMatrah = toplam(kDiger, u"MATRAH"_s);
    g.DigerVergi = toplam(kDiger, u"VERGI"_s);
    g.IlaveEdilecekKDV = gui->aIlaveEdilecekKDV->Tutar();
    g.Indirimler = toplam(kIndirim, u"VERGI"_s);
    g.IndirilecekODKDV = toplam(kIndOD, u"KDVTUTARI"_s);
    g.IhracHesaplanan = toplam(kIhrac, u"HESAPLANANKDV"_s);
    g.IhracYuklenilen = toplam(kIhrac, u"YUKLENILENKDV"_s);
    g.KismiIstisnaTutar = toplam(kKismiIstisna, u"TESLIMVEHIZMETTUTARI"_s);
    g.KismiIstisnaKDV = toplam(kKismiIstisna, u"YUKLENILENKDV"_s);
    g.TamIstisnaTutar = toplam(kTamIstisna, u"TESLIMVEHIZMETTUTARI"_s);
    g.TamIstisnaKDV = toplam(kTamIstisna, u"YUKLENILENKDV"_s);
    g.DigerIadeTutar = toplam(kDigerIade, u"TESLIMVEHIZMETTUTARI"_s);
    g.DigerIadeKDV = toplam(kDigerIade, u"IADEYEKONUOLANKDV"_s);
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
            const int k = anahtarSatiri(kIndirim, {{u"INDIRIMTURU"_s, kod}});
            hucreYaz(kIndirim, k, u"INDIRIMTURU"_s, kod);
            hucreYaz(kIndirim, k, u"VERGI"_s, para(m.GetCurrCells(1, r)));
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
            hucreYaz(kIndirim, 0, u"INDIRIMTURU"_s, u"101"_s);
            hucreYaz(kIndirim, 0, u"VERGI"_s, para(fOncekiDonemDevir));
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
            hucreYaz(kIndOD, k, u"ORAN"_s, oranMetni(m.GetCurrCells(0, r)));
            hucreYaz(kIndOD, k, u"BEDEL"_s, para(m.GetCurrCells(1, r)));
            hucreYaz(kIndOD, k, u"KDVTUTARI"_s, para(m.GetCurrCells(2, r)));
        }
    }
    // without withholding, by rate
    {
        TMatris &m = a.TevkifatUygulanmayanIslemler;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString oran = oranMetni(m.GetCurrCells(0, r));
            const int k = anahtarSatiri(kTevkifatsiz, {{u"ORAN"_s, oran}});
            hucreYaz(kTevkifatsiz, k, u"ORAN"_s, oran);
            hucreYaz(kTevkifatsiz, k, u"MATRAH"_s, para(m.GetCurrCells(1, r)));
            hucreYaz(kTevkifatsiz, k, u"VERGI"_s, para(m.GetCurrCells(2, r)));
            hucreYaz(kTevkifatsiz, k, u"BEYANFARKI"_s, para(m.GetCurrCells(3, r)));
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
                anahtarSatiri(kKismi, {{u"KISMITEVKIFATUYGULANANISLEMTURU"_s, kod}, {u"TEVKIFATORANI"_s, oran}});
            hucreYaz(kKismi, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s, kod);
            oranSecenekleriniKur(kKismi, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s);
            hucreYaz(kKismi, k, u"TEVKIFATORANI"_s, oran);
            qint64 c = 0, d = 0;
            KDV1TevkifatOraniAyir(oran, c, d);
            hucreYaz(kKismi, k, u"CARPAN"_s, para(Currency::Tamsayi(c)));
            hucreYaz(kKismi, k, u"BOLEN"_s, para(Currency::Tamsayi(d)));
            hucreYaz(kKismi, k, u"MATRAH"_s, para(m.GetCurrCells(1, r)));
            hucreYaz(kKismi, k, u"ORAN"_s, oranMetni(m.GetCurrCells(0, r)));
            hucreYaz(kKismi, k, u"VERGI"_s, para(m.GetCurrCells(2, r)));
            hucreYaz(kKismi, k, u"BEYANFARKI"_s, para(m.GetCurrCells(4, r)));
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
    kodlu(a.DigerIslemler, kDiger, u"ISLEMTURU"_s, u"MATRAH"_s, u"VERGI"_s);
    kodlu(a.KismiIstisnaIslemleri, kKismiIstisna, u"KOD"_s, u"TESLIMVEHIZMETTUTARI"_s, QString());
    kodlu(a.TamIstisnaIslemleri, kTamIstisna, u"ISLEMTURU"_s, u"TESLIMVEHIZMETTUTARI"_s, QString());
    kodlu(a.DigerIadeHakkiDoguranIslemler, kDigerIade, u"ISLEMTURU"_s, u"TESLIMVEHIZMETTUTARI"_s,
          u"IADEYEKONUOLANKDV"_s);
    // export-registered deliveries, one row a rate under "701"
    {
        TMatris &m = a.IhracKaydiylaTeslimler;
        for (int r = 0; r < m.Satir(); ++r) {
            if (m.GetCurrCells(1, r) == Currency())
                continue;
            const QString oran = oranMetni(m.GetCurrCells(0, r));
            const int k = anahtarSatiri(kIhrac, {{u"ORAN"_s, oran}});
            hucreYaz(kIhrac, k, u"IHRACKAYITLITESLIMLERISLEMTURU"_s, u"701"_s);
            hucreYaz(kIhrac, k, u"TESLIMBEDELI"_s, para(m.GetCurrCells(1, r)));
            hucreYaz(kIhrac, k, u"ORAN"_s, oran);
            hucreYaz(kIhrac, k, u"HESAPLANANKDV"_s, para(m.GetCurrCells(2, r)));
        }
    }
    // list 03, by series and sequence
    {
        TMatris &m = a.KismiTevkifatListesi;
        for (int r = 0; r < m.Satir(); ++r) {
            const QString seri = m.GetCells(3, r).toString(), sira = m.GetCells(4, r).toString();
            const int k = anahtarSatiri(kEk03, {{u"SERINO"_s, seri}, {u"SIRANO"_s, sira}});
            const QString no = m.GetCells(0, r).toString().trimmed();
            hucreYaz(kEk03, k, no.size() == 11 ? u"TCKN"_s : u"VKN"_s, no);
            hucreYaz(kEk03, k, u"UNVAN"_s, m.GetCells(1, r));
            hucreYaz(kEk03, k, u"FATURABELGETARIHI"_s, m.GetCells(2, r));
            hucreYaz(kEk03, k, u"SERINO"_s, seri);
            hucreYaz(kEk03, k, u"SIRANO"_s, sira);
            hucreYaz(kEk03, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s, m.GetCells(5, r));
            oranSecenekleriniKur(kEk03, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s);
            hucreYaz(kEk03, k, u"MATRAH"_s, para(m.GetCurrCells(6, r)));
            hucreYaz(kEk03, k, u"ORAN"_s, m.GetCells(7, r));
            hucreYaz(kEk03, k, u"HESAPLANANKDV"_s, para(m.GetCurrCells(8, r)));
            hucreYaz(kEk03, k, u"TEVKIFATORANI"_s, m.GetCells(9, r));
            hucreYaz(kEk03, k, u"VERGI"_s, para(m.GetCurrCells(10, r)));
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
    for (const QString &yol : {kBiletAdedi, kPayTutari, kToplamPayTutari})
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
        t.Tevkifatsiz << TKDV1OranSatiri{metin(hucre(kTevkifatsiz, k, u"ORAN"_s)), tutar(kTevkifatsiz, k, u"MATRAH"_s),
                                         tutar(kTevkifatsiz, k, u"VERGI"_s)};
    for (int k : dolu(kKismi))
        t.Kismi << TKDV1KismiSatiri{metin(hucre(kKismi, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s)),
                                    metin(hucre(kKismi, k, u"ORAN"_s)), metin(hucre(kKismi, k, u"TEVKIFATORANI"_s)),
                                    tutar(kKismi, k, u"MATRAH"_s), tutar(kKismi, k, u"VERGI"_s)};
    auto kodlu = [&](const QString &g, const QString &kod, const QString &tutarUye, const QString &vergiUye,
                     const QString &madde = QString()) {
        QList<TKDV1KodSatiri> l;
        for (int k : dolu(g))
            l << TKDV1KodSatiri{metin(hucre(g, k, kod)), madde.isEmpty() ? QString() : metin(hucre(g, k, madde)),
                                tutarUye.isEmpty() ? Currency() : tutar(g, k, tutarUye), tutar(g, k, vergiUye)};
        return l;
    };
    t.Diger = kodlu(kDiger, u"ISLEMTURU"_s, u"MATRAH"_s, u"VERGI"_s);
    t.Indirimler = kodlu(kIndirim, u"INDIRIMTURU"_s, QString(), u"VERGI"_s);
    t.KismiIstisna = kodlu(kKismiIstisna, u"KOD"_s, u"TESLIMVEHIZMETTUTARI"_s, u"YUKLENILENKDV"_s);
    t.TamIstisna = kodlu(kTamIstisna, u"ISLEMTURU"_s, u"TESLIMVEHIZMETTUTARI"_s, u"YUKLENILENKDV"_s);
    t.DigerIade = kodlu(kDigerIade, u"ISLEMTURU"_s, u"TESLIMVEHIZMETTUTARI"_s, u"IADEYEKONUOLANKDV"_s, u"MADDE"_s);
    for (int k : dolu(kIndOD))
        t.IndirilecekOD << TKDV1IndOranSatiri{metin(hucre(kIndOD, k, u"ORAN"_s)), tutar(kIndOD, k, u"BEDEL"_s),
                                              tutar(kIndOD, k, u"KDVTUTARI"_s)};
    for (int k : dolu(kIhrac))
        t.Ihrac << TKDV1IhracSatiri{metin(hucre(kIhrac, k, u"ORAN"_s)), tutar(kIhrac, k, u"TESLIMBEDELI"_s),
                                    tutar(kIhrac, k, u"HESAPLANANKDV"_s), tutar(kIhrac, k, u"YUKLENILENKDV"_s)};
    for (int k : dolu(kEk03))
        t.Ek03 << TKDV1Ek03Satiri{metin(hucre(kEk03, k, u"TCKN"_s)), metin(hucre(kEk03, k, u"VKN"_s)),
                                  metin(hucre(kEk03, k, u"KISMITEVKIFATUYGULANANISLEMTURU"_s)),
                                  QDate::fromString(metin(hucre(kEk03, k, u"FATURABELGETARIHI"_s)), Qt::ISODate),
                                  tutar(kEk03, k, u"MATRAH"_s)};
    const std::optional<TKDV1Retti> r = KDV1KayitKontrolu(t, Firma.Yil);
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
        if (metin(hucre(kIndirim, k, u"INDIRIMTURU"_s)) == u"101"_s) {
            devir = tutar(kIndirim, k, u"VERGI"_s);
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
