#include "authority/GibBorcSorgulama.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/BellekTablosu.h"
#include "ui_GibBorcSorgulama.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

const char *const kAlanlar[] = {"VDADI",        "VERGI_TURU",   "BASLANGIC_AYI", "BITIS_YILI", "BITIS_AYI",
                                "NORMAL_DONEM", "VERGI_DONEMI", "YIL",           "VADE",       "PLAKA",
                                "DOSYA_NO",     "VERGI_ASLI",   "GECIKME_ZAMMI", "TOPLAM",     "DURUM"};

const QStringList &basliklar()
{
    static const QStringList b = {
        u"VERGİ DAİRESİ"_s,         u"VERGİ TÜRÜ"_s,   u"Başlangıç Ayı"_s, u"Bitiş Yılı"_s, u"Bitiş Ayı"_s,
        u"Normal Dönem"_s,          u"Vergi Dönemi"_s, u"YIL"_s,           u"VADESİ"_s,     u"Plaka"_s,
        u"TECİL/TAKİP DOSYA NO."_s, u"VERGİ ASLI"_s,   u"GEÇİKME ZAMMI"_s, u"TOPLAM"_s,     u"DURUM"_s};
    return b;
}

QString durumMetni(const QString &kod)
{
    if (kod == u"0")
        return u"Normal"_s;
    if (kod == u"1")
        return u"Takipli"_s;
    if (kod == u"2")
        return u"Tecilli"_s;
    return kod;
}

QString vergiTuruMetni(const QString &kod)
{
    return (kod + u" - "_s + VergiTuruAdiAl(kod)).left(50);
}

QString metin(const ordered_json &nesne, const char *ad)
{
    return JsonDegerMetni(JsonUye(&nesne, ad));
}

// A zero amount leaves its cell empty.
QVariant tutar(const ordered_json &nesne, const char *ad)
{
    const Currency c = JsonUyeParaDegeri(&nesne, ad);
    return c == Currency() ? QVariant() : QVariant::fromValue(c);
}

QDate vade(const ordered_json &borc)
{
    const ordered_json *taksitler = JsonUye(&borc, "taksitler");
    const ordered_json *taksit = JsonUye(taksitler, "taksit");
    if (!taksit || !taksit->is_array() || taksit->empty())
        return QDate();
    const QString v = metin((*taksit)[0], "vade");
    const int y = GevsekTamsayi(v.mid(0, 4)), a = GevsekTamsayi(v.mid(4, 2)), g = GevsekTamsayi(v.mid(6, 2));
    if (y == 0 || a == 0 || g == 0)
        return QDate();
    const QDate t(y, a, g);
    return t.isValid() ? t : QDate();
}

void bekle(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

} // namespace

TVergiDonemi VergiDonemiOku(const QString &Donem)
{
    TVergiDonemi d;
    if (Donem.isEmpty())
        return d;
    bool rakam = Donem.size() == 12;
    for (const QChar c : Donem)
        rakam = rakam && c.isDigit() && c.unicode() < 128;
    if (!rakam)
        throw VariantDonusumHatasi(u"'%1' geçerli bir vergi dönemi değil."_s.arg(Donem).toStdString());
    d.BaslangicYili = Donem.mid(0, 4).toInt();
    d.BaslangicAyi = Donem.mid(4, 2).toInt();
    d.BitisYil = Donem.mid(6, 4).toInt();
    d.BitisAyi = Donem.mid(10, 2).toInt();
    d.Donemi = Donem.mid(0, 4) + u'/' + Donem.mid(4, 2);
    if (d.BaslangicAyi != d.BitisAyi)
        d.Donemi += u'-' + Donem.mid(10, 2);
    return d;
}

QString TecilTakipDosyaNo(const QString &TecilDosyaNo, const QString &TakipDosyaNo)
{
    const QString tecil = TecilDosyaNo.trimmed(), takip = TakipDosyaNo.trimmed();
    return !tecil.isEmpty() && !takip.isEmpty() ? tecil + u" / "_s + takip : tecil + takip;
}

TGib_Borc_Sorgulama::TGib_Borc_Sorgulama(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TGib_Borc_Sorgulama>()), fGib(std::make_unique<TGib>())
{
    ui->setupUi(this);
    setObjectName(u"Gib_Borc_Sorgulama"_s);
    setWindowTitle(u"VERGİ BORCU SORGULAMA"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"VERGİ BORCU SORGULAMA"_s, u"VergiBorcuSorgulama"_s);

    Borclar = new TBellekTablosu(this);
    const TFieldType turler[] = {ftString, ftString, ftInteger, ftInteger,  ftInteger,  ftString,   ftString, ftInteger,
                                 ftDate,   ftString, ftString,  ftCurrency, ftCurrency, ftCurrency, ftString};
    for (int i = 0; i < bSutunSayisi; ++i)
        Borclar->AlanEkle(QString::fromLatin1(kAlanlar[i]), turler[i]);
    Borclar->SetIndexFieldNames(u"VDADI;VERGI_TURU;BITIS_YILI;BITIS_AYI"_s);
    Borclar->Open();
    frxListe = new Rapor::TBellekVeriSeti(Borclar, u"Liste"_s, this);
    frxListe->setObjectName(u"frxListe"_s);

    cxGrid1 = ui->cxGrid1;
    fModel = new QStandardItemModel(this);
    cxGrid1->setModel(fModel);
    GridiDoldur();

    TIslemler *is = VelnaForm1->Islemler();
    is->Sorgula->setAciklama(u"Sorgulanıyor"_s);
    is->Sorgula->Ozellikler =
        IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati);
    is->Sorgula->FormuKilitle = true;
    is->Sorgula->OnBasla = [this](bool &Onay) { Onay = Onay && SorgulaBasla(); };
    is->Sorgula->OnGerceklestir = [this] { SorgulaGerceklestir(); };
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    is->Hazirla->Ozellikler = IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Temizle(); };
}

TGib_Borc_Sorgulama::~TGib_Borc_Sorgulama()
{
    if (fGib && fGib->fBaglandi)
        try {
            fGib->GuvenliCikis();
        } catch (...) {
        }
}

void TGib_Borc_Sorgulama::Temizle()
{
    Borclar->KayitlariSil();
    GridiDoldur();
}

bool TGib_Borc_Sorgulama::SorgulaBasla()
{
    Temizle();
    if (!GibFirmaBilgileriTamam())
        return false;
    return fGib->Baglan(Firma.GercekKod, Firma.Yil, false, u"Borç Sorgulama"_s) && fGib->fBaglandi;
}

void TGib_Borc_Sorgulama::SorgulaGerceklestir()
{
    // Whatever ends the run (a conversion error too), the grid repaints and the session is logged out.
    TGibSorguKorumasi koruma(fGib.get(), cxGrid1);
    struct TDoldur
    {
        TGib_Borc_Sorgulama *e;
        ~TDoldur() { e->GridiDoldur(); }
    } doldur{this};

    IslemIlerlemeSayisiAta(10);
    GibIslemiIlerlet(u"Sorgulanıyor.."_s, 0);
    const QString vkn = Firma.Genel.TCKimlikVergiNo.trimmed();
    QString kuyrukId;
    {
        std::unique_ptr<TGibSorgusu> q(fGib->SorguOlustur());
        q->Parametre(u"vkn"_s, vkn);
        // No criteria: every debt of the taxpayer.
        for (const QString &ad :
             {u"vergiKodu"_s, u"vd"_s, u"basAy"_s, u"basYil"_s, u"bitAy"_s, u"bitYil"_s, u"plaka"_s})
            q->Parametre(ad, QString());
        q->Parametre(u"tip"_s, u"0"_s);
        q->Parametre(u"fisNo"_s, QString());
        q->Parametre(u"sorguId"_s, TGib::IDOlustur(14));
        q->Calistir(gstPost, fGib->Adres(u"/intvrg_server/dispatch?callid=25&cmd=borcIslemleri_borcGetir"_s), true,
                    true);
        kuyrukId = JsonDegerMetni(JsonUye(JsonUye(q->Sonuc(), "data"), "kuyrukid"));
    }
    if (kuyrukId.isEmpty())
        return;

    QString durum;
    int deneme = 1;
    while (durum.toLower() == u"false" || durum.isEmpty()) {
        if (GibIslemiDurduruldu())
            break;
        GibIslemiIlerlet(QString::number(deneme) + u". Deneme"_s, deneme);
        std::unique_ptr<TGibSorgusu> q(fGib->SorguOlustur());
        q->Parametre(u"vkn"_s, vkn);
        q->Parametre(u"kuyrukId"_s, kuyrukId);
        q->Parametre(u"web"_s, u"true"_s);
        const TGibSorgusuSonucu sonuc =
            q->Calistir(gstPost,
                        fGib->Adres(u"/intvrg_server/dispatch?callid=25&cmd=borcIslemleri_getBorcFromKuyruk&callid="_s +
                                    TGib::IDOlustur(13)),
                        true, true);
        // An error or a page that is no answer was shown already; asking again would only repeat it.
        if (!sonuc.Basarili || !q->Sonuc())
            break;
        const ordered_json *veri = JsonUye(q->Sonuc(), "data");
        const ordered_json *liste = nullptr;
        if (veri && veri->is_object()) {
            durum = JsonDegerMetni(JsonUye(veri, "kuyruksonuc"));
            liste = JsonUye(veri, "borc");
        }
        if (durum.toLower() != u"false" && !durum.isEmpty()) {
            if (liste && liste->is_array())
                for (const ordered_json &b : *liste)
                    if (b.is_object())
                        BorcEkle(b);
            break;
        }
        if (deneme > 10) {
            if (MesajKutusuGoster(u"İşlem Zaman aşamına uğramıştır, biraz daha beklemek ister misiniz ?"_s,
                                  u"ZAMAN AŞIMI"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet)
                break;
            deneme = 1;
        }
        bekle(BeklemeSuresi);
        ++deneme;
    }
}

void TGib_Borc_Sorgulama::BorcEkle(const ordered_json &Borc)
{
    const QString donem = metin(Borc, "vergidonem");
    const TVergiDonemi d = VergiDonemiOku(donem);
    QVariantList v(bSutunSayisi);
    v[bVergiDairesi] = metin(Borc, "vdadi");
    v[bVergiTuru] = metin(Borc, "anavergikodu");
    v[bBaslangicAyi] = d.BaslangicAyi;
    v[bBitisYili] = d.BitisYil;
    v[bBitisAyi] = d.BitisAyi;
    v[bNormalDonem] = donem;
    v[bVergiDonemi] = d.Donemi;
    v[bYil] = d.BaslangicYili;
    v[bGecikmeZammi] = tutar(Borc, "kgz");
    v[bVergiAsli] = tutar(Borc, "vab");
    v[bToplam] = tutar(Borc, "toplam");
    v[bDurum] = metin(Borc, "status");
    v[bPlaka] = metin(Borc, "plaka");
    v[bDosyaNo] = TecilTakipDosyaNo(metin(Borc, "tecildosyano"), metin(Borc, "takipdosyano"));
    const QDate t = vade(Borc);
    v[bVade] = t.isValid() ? QVariant(t) : QVariant();
    Borclar->AppendRecord(v);
}

void TGib_Borc_Sorgulama::GridiDoldur()
{
    fModel->clear();
    fModel->setHorizontalHeaderLabels(basliklar());
    const int tutarlar[] = {bVergiAsli, bGecikmeZammi, bToplam};
    const auto toplamYaz = [&](QList<QStandardItem *> &satir, const Currency(&t)[3]) {
        for (int i = 0; i < 3; ++i) {
            satir[tutarlar[i]]->setText(t[i] == Currency() ? QString() : ParaMetni(t[i]));
            satir[tutarlar[i]]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    const auto bosSatir = [] {
        QList<QStandardItem *> s;
        for (int i = 0; i < bSutunSayisi; ++i)
            s << new QStandardItem;
        return s;
    };
    Currency genel[3] = {};
    QList<QStandardItem *> daire, tur;
    Currency daireToplam[3] = {}, turToplam[3] = {};
    QString sonDaire, sonTur;
    bool ilk = true;
    for (int r = 0; r < Borclar->RecordCount(); ++r) {
        const QVector<QVariant> &k = Borclar->Kayit(r);
        const QString vd = k[bVergiDairesi].toString(), vt = k[bVergiTuru].toString();
        if (ilk || vd != sonDaire) {
            if (!ilk) {
                toplamYaz(tur, turToplam);
                toplamYaz(daire, daireToplam);
            }
            daire = bosSatir();
            daire[0]->setText(vd);
            fModel->appendRow(daire);
            std::fill(std::begin(daireToplam), std::end(daireToplam), Currency());
            sonDaire = vd;
            sonTur.clear();
            tur.clear();
        }
        if (tur.isEmpty() || vt != sonTur) {
            if (!tur.isEmpty())
                toplamYaz(tur, turToplam);
            tur = bosSatir();
            tur[0]->setText(vergiTuruMetni(vt));
            daire[0]->appendRow(tur);
            std::fill(std::begin(turToplam), std::end(turToplam), Currency());
            sonTur = vt;
        }
        ilk = false;
        QList<QStandardItem *> satir = bosSatir();
        for (int c = 0; c < bSutunSayisi; ++c) {
            const QVariant &v = k[c];
            QString m;
            if (c == bVergiAsli || c == bGecikmeZammi || c == bToplam) {
                m = GibTutarHucresi(v);
                satir[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else if (c == bDurum)
                m = durumMetni(v.toString());
            else if (c == bVergiTuru)
                m = vergiTuruMetni(v.toString());
            else if (c == bVade)
                m = v.isNull() ? QString() : v.toDate().toString(u"dd.MM.yyyy"_s);
            else
                m = v.toString();
            satir[c]->setText(m);
            satir[c]->setData(v, Qt::UserRole);
        }
        for (int i = 0; i < 3; ++i) {
            const Currency c = k[tutarlar[i]].isNull() ? Currency() : k[tutarlar[i]].value<Currency>();
            genel[i] += c;
            daireToplam[i] += c;
            turToplam[i] += c;
        }
        tur[0]->appendRow(satir);
    }
    if (!ilk) {
        toplamYaz(tur, turToplam);
        toplamYaz(daire, daireToplam);
    }
    for (int c : {bVergiDairesi, bVergiTuru, bBaslangicAyi, bBitisYili, bBitisAyi, bNormalDonem})
        if (c != bVergiDairesi)
            cxGrid1->setColumnHidden(c, true);
    cxGrid1->expandAll();
    ui->lblToplam->setText(u"VERGİ ASLI: %1    GEÇİKME ZAMMI: %2    TOPLAM: %3"_s.arg(
        ParaMetni(genel[0]), ParaMetni(genel[1]), ParaMetni(genel[2])));
    ToplamVergiAsli = genel[0];
    ToplamGecikmeZammi = genel[1];
    GenelToplam = genel[2];
}

void TGib_Borc_Sorgulama::YazdirGerceklestir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Vergi Borcu Listesi.fr3"_s;
    istek.RaporAdi = u"Vergi Borcu Listesi"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = GibRaporDegiskenleri(u"VERGİ BORCU LİSTESİ"_s, u"VergiTCNo"_s);
    istek.Degiskenler.append({u"RaporTarihi"_s, GibRaporDonemi()});
    // The design lays out the debts from their in-memory table.
    istek.DegiskenDoldur = [this] {
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        if (!r)
            return;
        // The tax type and the status print as the grid shows them.
        r->KullaniciIslevleri().Ekle(u"VergiTuruMetni"_s, 1, 1, [](const QVariantList &a) {
            return QVariant(vergiTuruMetni(a.at(0).toString()));
        });
        r->KullaniciIslevleri().Ekle(u"DurumMetni"_s, 1, 1,
                                     [](const QVariantList &a) { return QVariant(durumMetni(a.at(0).toString())); });
        r->DataSetBagla(frxListe, u"MasterData1"_s);
    };
    RaporuYazdir(istek);
}

void GibBorcSorgulamaSinifiniKaydet()
{
    FormSinifiKaydet(TGib_Borc_Sorgulama::staticMetaObject,
                     [](QWidget *sahip) { return new TGib_Borc_Sorgulama(sahip); });
}
