#include "payroll/ekran/KidemTazminatiEkrani.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "payroll/BordroHesabi.h"
#include "payroll/ekran/AsgariGecimEkrani.h"
#include "payroll/ekran/HesapPusulasiEkrani.h"
#include "payroll/ekran/IbranameEkrani.h"
#include "payroll/ekran/PersonelRaporlariEkrani.h"
#include "records/kodlar/BilgilerHesap.h"
#include "ui_KidemTazminatiEkrani.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using Bordro::Reel;

namespace {

QString Tutar(Reel x)
{
    return ParaMetni(Bordro::ReeldenTutar(x));
}

QDate TarihOku(const QLineEdit *e)
{
    const QString m = e->text().trimmed();
    if (m.size() != 10)
        return {};
    return QDate::fromString(m, u"dd/MM/yyyy"_s);
}

QString TarihYaz(const QDate &d)
{
    return TarihBosMu(d) ? QString() : d.toString(u"dd/MM/yyyy"_s);
}

TCerceveBaslik *Ikaz(QWidget *sahip, const QString &ad, const QString &metin)
{
    auto *e = new TCerceveBaslik(sahip);
    e->setObjectName(ad);
    e->SetCaption(metin);
    e->IkazRengi = Qt::red;
    e->setVisible(false);
    return e;
}

} // namespace

QVariantMap IsyeriRaporDegiskenleri(bool ibraname)
{
    TSSKBilgileri s;
    IsyeriBilgileriniAl(s);
    QVariantMap v;
    v[u"Imzalayan"_s] = s.ImzalayanAdi;
    v[u"FirmaAdi"_s] = TurkceBuyukHarfeCevir(s.FirmaAdi);
    v[u"Adres"_s] =
        AdresMetniOlustur(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo, s.Adres_DaireNo, {}, {}, {});
    v[u"Adres_Ilce"_s] = s.Adres_Ilce;
    v[u"Adres_Il"_s] = s.Adres_Il;
    v[u"Adres_PK"_s] = s.Adres_PostaKodu;
    v[u"SicilNoM"_s] = s.Sicil_M;
    v[u"SicilNoIsKolu"_s] = s.Sicil_IsKolu;
    v[u"SicilNoUniteYeni"_s] = s.Sicil_UniteKodu_Yeni;
    v[u"SicilNoUniteEski"_s] = s.Sicil_UniteKodu_Eski;
    v[u"SicilNoIsyeri"_s] = s.Sicil_SiraNo;
    v[u"SicilNoIl"_s] = s.Sicil_IlKodu;
    v[u"SicilNoIlce"_s] = s.Sicil_IlceKodu;
    v[u"SicilNoKontrol"_s] = s.Sicil_KontrolNo;
    v[u"SicilNoAraci"_s] = s.Sicil_AraciKodu;
    v[ibraname ? u"SicilNoTamami"_s : u"SicilNo"_s] = s.Sicil_Numarasi;
    v[u"VergiDairesi"_s] = s.VergiDairesi;
    v[u"VergiNo"_s] = s.VergiNo;
    v[u"SSKBolgeMudurlugu"_s] = s.BolgeMudurlugu;
    QString tc;
    FirmaUnvaniAl(tc);
    v[u"TCKimlikNo"_s] = tc;
    return v;
}

QString TSgkKidemTazminati::SablonAdi(TBelge belge)
{
    static const char16_t *adlar[] = {u"Sgk_Kidem.fr3", u"Sgk_Ihbar.fr3", u"İhbar Tebligatı.fr3",
                                      u"İstifa Dilekçesi.fr3"};
    return QString::fromUtf16(adlar[belge]);
}

QString TSgkKidemTazminati::BelgeBasligi(TBelge belge)
{
    static const char16_t *adlar[] = {u"KIDEM TAZMİNATI BORDROSU", u"İHBAR TAZMİNATI BORDROSU", u"İHBAR TEBLİGATI",
                                      u"İSTİFA DİLEKÇESİ"};
    return QString::fromUtf16(adlar[belge]);
}

TSgkKidemTazminati::TSgkKidemTazminati(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"SgkKidemTazminati"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"KIDEM TAZMİNATI"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"KIDEM TAZMİNATI"_s);
    Ui::TSgkKidemTazminati ui;
    ui.setupUi(this);
    aGirisTarihi = ui.aGirisTarihi;
    aCikisTarihi = ui.aCikisTarihi;
    aGunsayisi = ui.aGunsayisi;
    aCalismaSuresi = ui.aCalismaSuresi;
    aAylikUcret = ui.aAylikUcret;
    aFesihSebebi = ui.aFesihSebebi;
    aToplam = ui.aToplam;
    aTavan = ui.aTavan;
    aEsasUcret = ui.aEsasUcret;
    aBrut = ui.aBrut;
    aDV = ui.aDV;
    aNET = ui.aNET;
    aIhbar_BildirimHaftasi = ui.aIhbar_BildirimHaftasi;
    aIhbar_Brut = ui.aIhbar_Brut;
    aIhbar_GV = ui.aIhbar_GV;
    aIhbar_DV = ui.aIhbar_DV;
    aIhbar_Kesintiler = ui.aIhbar_Kesintiler;
    aIhbar_Net = ui.aIhbar_Net;
    grUrcetler = ui.grUrcetler;
    aIkaz = Ikaz(this, u"aIkaz"_s, u"KIDEM TAZMİNATI İÇİN GÜN SAYISI YETERSİZ !"_s);
    aIkaz2 = Ikaz(this, u"aIkaz2"_s, u"İHBAR TAZMİNATI İÇİN GÜN SAYISI YETERSİZ !"_s);
    aCikisIkaz = Ikaz(this, u"aCikisIkaz"_s, u"GERÇEKTE ÇIKIŞI YAPILMAMIŞ PERSONEL İÇİN HESAPLAMA YAPIYORSUNUZ"_s);
    for (TCerceveBaslik *e : {aIkaz, aIkaz2, aCikisIkaz})
        ui.ikazlar->addWidget(e);

    mdUcretler = new QStandardItemModel(0, 3, this);
    mdUcretler->setHorizontalHeaderLabels({u"Ücret ID"_s, u"Ücret Adı"_s, u"Ücret Tutarı"_s});
    grUrcetler->setModel(mdUcretler);
    grUrcetler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grUrcetler->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tbKidem = new Rapor::TListeVeriSeti(u"tbKidem"_s, {u"UcretAdi"_s, u"UcretTutari"_s}, this);
    tbIhbar = new Rapor::TListeVeriSeti(u"tbIhbar"_s, {u"UcretAdi"_s, u"UcretTutari"_s}, this);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnBasla = [this](bool &onay) { onay = HazirlamayaBasla(); };
    is->Hazirla->OnGerceklestir = [this] { HazirlaCalistir(); };
    // The toolbar's print gives the severance statement; the other papers have their buttons.
    is->Yazdir->OnGerceklestir = [this] { BelgeYazdir(bKidem); };
    TOlaylar *o = VelnaForm1->Olaylar();
    o->OnFirmaDegisti = o->OnDonemDegisti = o->OnPersonelDegisti = [this] { Sifirla(); };
    o->OnRaporuHazirla = [this] { RaporDegiskenleriniDoldur(); };
    for (QLineEdit *e : {aGirisTarihi, aCikisTarihi, aAylikUcret})
        connect(e, &QLineEdit::textChanged, this, [this] { EditorlerdenHesapla(); });
    // Each paper is an operation of its own with its command in the print category.
    const struct
    {
        TBelge Belge;
        const char16_t *Islem, *Aksiyon, *Baslik;
        QPushButton *Dugme;
    } belgeler[] = {
        {bKidem, u"Islem_KidemYazdir", u"actKidem_Yazdir", u"Kıdem Bordrosu Yazdır", ui.btnKidemYazdir},
        {bIhbar, u"Islem_IhbarYazdir", u"actIhbar_Yazdir", u"İhbar Bordrosu Yazdır", ui.btnIhbarYazdir},
        {bFesihTebligati, u"Islem_FesihTebligati", u"ActIFesih_Bildirim_Tebligati", u"Fesih Bildirim Tebligatı",
         ui.btnFesihTebligati},
        {bIstifaDilekcesi, u"Islem_IstifaDilekcesi", u"actIstifa_Dilekcesi", u"İstifa Dilekçesi",
         ui.btnIstifaDilekcesi},
    };
    for (const auto &b : belgeler) {
        auto *islem = new TOzelIslem(this);
        islem->setObjectName(QString::fromUtf16(b.Islem));
        islem->setAciklama(QString::fromUtf16(b.Baslik));
        const TBelge belge = b.Belge;
        islem->OnGerceklestir = [this, belge] { BelgeYazdir(belge); };
        auto *a = new QAction(QString::fromUtf16(b.Baslik), this);
        a->setObjectName(QString::fromUtf16(b.Aksiyon));
        a->setProperty(AksiyonKategorisi, u"Yazdır"_s);
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        islem->Aksiyon = a;
        addAction(a);
        connect(b.Dugme, &QPushButton::clicked, a, &QAction::trigger);
    }
    Sifirla();
}

void TSgkKidemTazminati::ikazla(TCerceveBaslik *ikaz, bool goster)
{
    ikaz->setVisible(goster);
    ikaz->SetIkaz(goster);
}

void TSgkKidemTazminati::Sifirla()
{
    fHesaplaniyor = true;
    Hesap.Sifirla();
    for (TCerceveBaslik *e : {aIkaz, aIkaz2, aCikisIkaz})
        ikazla(e, false);
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    aFesihSebebi->setText(Bordro::TKidemTazminati::VarsayilanFesihSebebi);
    fHesaplaniyor = false;
}

bool TSgkKidemTazminati::HazirlamayaBasla()
{
    if (Firma.PersonelID < 1) {
        MesajKutusuGoster(u"Hesaplama yapmadan önce personel seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return !TarihBosMu(Firma.PersonelGiris);
}

void TSgkKidemTazminati::HazirlaCalistir()
{
    fHesaplaniyor = true;
    Bordro::TKidemHazirligi h;
    h.PersonelID = Firma.PersonelID;
    h.GirisTarihi = Firma.PersonelGiris;
    h.CikisTarihi = Firma.PersonelCikis;
    h.Donem1 = Firma.Donem1;
    h.SubeKodu = Firma.SubeKodu;
    h.Bugun = QDate::currentDate();
    Hesap.FesihSebebi = aFesihSebebi->text();
    const bool tamam = Hesap.Hazirla(GecerliCalismaBaglami(), h);
    mdUcretler->removeRows(0, mdUcretler->rowCount());
    for (const Bordro::TKidemUcretSatiri &s : std::as_const(Hesap.Ucretler)) {
        auto *tutar = new QStandardItem(Tutar(s.UcretTutari));
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdUcretler->appendRow({new QStandardItem(QString::number(s.UcretID)), new QStandardItem(s.UcretAdi), tutar});
    }
    for (Rapor::TListeVeriSeti *d : {tbKidem, tbIhbar}) {
        d->Temizle();
        for (const Bordro::TKidemUcretSatiri &s : Hesap.RaporSatirlari())
            d->SatirEkle({s.UcretAdi, QVariant::fromValue(Bordro::ReeldenTutar(s.UcretTutari))});
    }
    if (tamam) {
        aGirisTarihi->setText(TarihYaz(Hesap.GirisTarihi));
        aCikisTarihi->setText(TarihYaz(Hesap.CikisTarihi));
        aAylikUcret->setText(ParaMetni(Bordro::ReeldenTutar(Hesap.AylikUcret), 0, {false, false}));
    }
    fHesaplaniyor = false;
    ikazla(aCikisIkaz, Hesap.CikisIkazi);
    sonuclariGoster();
}

void TSgkKidemTazminati::EditorlerdenHesapla()
{
    if (fHesaplaniyor)
        return;
    const QDate giris = TarihOku(aGirisTarihi), cikis = TarihOku(aCikisTarihi);
    if (!giris.isValid() || !cikis.isValid())
        return;
    Currency aylik;
    if (!ParaMetniOku(aAylikUcret->text(), aylik))
        return;
    Hesap.GirisTarihi = giris;
    Hesap.CikisTarihi = cikis;
    Hesap.AylikUcret = Bordro::TutardanReel(aylik);
    if (Hesap.Hesapla())
        sonuclariGoster();
}

void TSgkKidemTazminati::sonuclariGoster()
{
    if (!Hesap.Hesapla())
        return;
    fHesaplaniyor = true;
    aGunsayisi->setText(QString::number(Hesap.GunSayisi));
    aCalismaSuresi->setText(Hesap.CalismaSuresi);
    aToplam->setText(Tutar(Hesap.Toplam));
    aTavan->setText(Tutar(Hesap.Tavan));
    aEsasUcret->setText(Tutar(Hesap.EsasUcret));
    aBrut->setText(Tutar(Hesap.Brut));
    aDV->setText(Tutar(Hesap.DV));
    aNET->setText(Tutar(Hesap.Net));
    aIhbar_BildirimHaftasi->setText(QString::number(Hesap.IhbarHaftasi));
    aIhbar_Brut->setText(Tutar(Hesap.IhbarBrut));
    aIhbar_GV->setText(Tutar(Hesap.IhbarGV));
    aIhbar_DV->setText(Tutar(Hesap.IhbarDV));
    aIhbar_Kesintiler->setText(Tutar(Hesap.IhbarKesintiler));
    aIhbar_Net->setText(Tutar(Hesap.IhbarNet));
    ikazla(aIkaz, Hesap.KidemIkazi);
    ikazla(aIkaz2, Hesap.IhbarIkazi);
    fHesaplaniyor = false;
}

void TSgkKidemTazminati::RaporDegiskenleriniDoldur()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    Hesap.FesihSebebi = aFesihSebebi->text();
    EditorlerdenHesapla();
    QVariantMap v = IsyeriRaporDegiskenleri(false);
    v.insert(Hesap.RaporDegiskenleri());
    v[u"Calisma_Gun_Sayisi"_s] = aGunsayisi->text();
    v[u"Calisma_Suresi"_s] = aCalismaSuresi->text();
    v[u"Personel_IstenCikisTarihi"_s] = aCikisTarihi->text();
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        r->Degisken(it.key(), it.value().toString());
    r->DataSetBagla(tbKidem);
    r->DataSetBagla(tbIhbar);
}

void TSgkKidemTazminati::BelgeYazdir(TBelge belge)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = SablonAdi(belge);
    istek.RaporAdi = Firma.ListeAdi + BelgeBasligi(belge);
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this] { RaporDegiskenleriniDoldur(); };
    RaporuYazdir(istek);
}

TSgkKidemTazminati *KidemTazminatiFormu(QObject *isteyen)
{
    for (QWidget *w : UygulamaFormlari())
        if (auto *f = qobject_cast<TSgkKidemTazminati *>(w))
            return f;
    auto *f = qobject_cast<TSgkKidemTazminati *>(FormSinifiOlustur(TSgkKidemTazminati::staticMetaObject, nullptr));
    if (f) {
        f->hide();
        // A screen made for another one goes with it; one the user opened stays his.
        if (isteyen)
            QObject::connect(isteyen, &QObject::destroyed, [g = QPointer<TSgkKidemTazminati>(f)] { delete g.data(); });
    }
    return f;
}

void KidemEkranlariniKaydet()
{
    FormSinifiKaydet(TSgkKidemTazminati::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkKidemTazminati(sahip); });
    FormSinifiKaydet(TSgkIbraname::staticMetaObject, [](QWidget *sahip) { return new TSgkIbraname(sahip); });
    FormSinifiKaydet(TSgkHesapPusulasi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkHesapPusulasi(sahip); });
    FormSinifiKaydet(TSgkAsgariGecimIndirimi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkAsgariGecimIndirimi(sahip); });
    FormSinifiKaydet(TPersonelRaporlari::staticMetaObject,
                     [](QWidget *sahip) { return new TPersonelRaporlari(sahip); });
}
