#include "declarations/muhtasar/MuhtasarEkranlari.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Ayarlar.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "declarations/muhtasar/KiraTakibi.h"
#include "declarations/muhtasar/MuhtasarKaydi.h"
#include "declarations/muhtasar/SMMakbuzu.h"
#include "declarations/muhtasar/TopluKira.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "framework/bellek/vxMemData.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/referans/memData.h"
#include "ui_MuhtasarKaydiDialogu.h"
#include "ui_MuhtasarOzeti.h"
#include "ui_DamgaVergisiTanimi.h"
#include "ui_MuhtasarKayitlari.h"
#include "ui_EntegreAyari.h"
#include "ui_MuhtasarOranlari.h"
#include "ui_TopluKiraEntegrasyonu.h"
#include "ui_SerbestMeslekMakbuzu.h"
#include "ui_SMMakbuzuDialogu.h"
#include "ui_KiraTakibi.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QUrl>

#include <algorithm>
#include <array>

#include <functional>
#include <optional>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");
const QString kMerkez = QStringLiteral("MERKEZ");
const QString kYerTutucu = QStringLiteral("Cari Hesap Seçiniz...");

QWidget *anaPencere()
{
    return TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr;
}

void uyar(const QString &metin, const QString &baslik = kDikkat)
{
    MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

// Rates keep up to four decimals: a rate shown shorter would be written back changed.
QString oranMetni(double oran)
{
    if (oran == 0)
        return QString();
    QString m = QString::number(oran, 'f', 4);
    while (m.endsWith(QLatin1Char('0')))
        m.chop(1);
    if (m.endsWith(QLatin1Char('.')))
        m.chop(1);
    return m.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Lenient: "18", "18,5", "1.234,5"; anything else is 0.
double oranOku(const QString &metin)
{
    QString m = metin.trimmed();
    if (m.contains(QLatin1Char(','))) {
        m.remove(QLatin1Char('.'));
        m.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool tamam = false;
    const double d = m.toDouble(&tamam);
    return tamam ? d : 0;
}

Currency tutarOku(const QLineEdit *e)
{
    Currency c;
    return ParaMetniOku(e->text(), c) ? c : Currency();
}

void tutarYaz(QLineEdit *e, Currency c)
{
    e->setText(ParaMetni(c, 0, {true, true, QChar()}));
}

// A money cell of a list, right aligned.
QStandardItem *paraOgesi(Currency c)
{
    auto *h = new QStandardItem(ParaHucresi(c));
    h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return h;
}

// The date a list row shows in its date column.
QDate satirTarihi(const QStandardItemModel *model, int satir, int sutun)
{
    return QDate::fromString(model->item(satir, sutun)->text(), QStringLiteral("dd.MM.yyyy"));
}

// The record number a list row keeps behind its number column.
Currency satirEntegreNo(const QStandardItemModel *model, int satir, int sutun)
{
    return model->item(satir, sutun)->data(Qt::UserRole).value<Currency>();
}

// The list printed for the firm's whole year.
void yilListesiniYazdir(QTableView *grid, const QString &raporDosyasi, const QString &raporAdi)
{
    const int yil = int(Firma.Yil);
    ListeyiYazdir(grid, raporDosyasi, raporAdi, QDate(yil, 1, 1), QDate(yil, 12, 31));
}

// The screen fills itself when it opens and again when the firm or the year changes.
void firmaVeYildaYenile(TVelnaForm *form, const std::function<void()> &doldur)
{
    form->OnCreate = doldur;
    form->Olaylar()->OnFirmaDegisti = doldur;
    form->Olaylar()->OnYilDegisti = doldur;
}

// degisti runs when the user leaves the field after typing in it; the screen's own writes (setText) do not count,
// as textEdited tells the user's typing apart.
void yazilincaCalistir(QObject *sahip, QLineEdit *e, std::function<void()> degisti)
{
    auto *isaret = new bool(false);
    QObject::connect(e, &QObject::destroyed, sahip, [isaret] { delete isaret; });
    QObject::connect(e, &QLineEdit::textEdited, sahip, [isaret] { *isaret = true; });
    QObject::connect(e, &QLineEdit::editingFinished, sahip, [isaret, degisti = std::move(degisti)] {
        const bool yazildi = *isaret;
        *isaret = false;
        if (yazildi)
            degisti();
    });
}

// What is typed into the field turns to Turkish capitals, the cursor staying where it was.
void buyukHarfleYazdir(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &m) {
        const QString b = TurkceBuyukHarfeCevir(m);
        if (b != m) {
            const int konum = e->cursorPosition();
            e->setText(b);
            e->setCursorPosition(konum);
        }
    });
}

// The operations every withholding list offers: prepare, new / add, delete, print, rates and posting accounts.
template <typename Ekran> void listeIslemleriniBagla(TIslemler *is, Ekran *e)
{
    is->Hazirla->OnGerceklestir = [e] { e->Liste(); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [e] { e->Ekle(); };
    is->Ekle->OnGerceklestir = [e] { e->Ekle(); };
    is->Sil->OnGerceklestir = [e] { e->KayitSil(); };
    is->Yazdir->OnGerceklestir = [e] { e->ListeYazdir(); };
    is->Oranlar->OnGerceklestir = [e] { e->OranTanimi(); };
    is->EntegreAyarlari->OnGerceklestir = [e] { e->EntegreTanimi(); };
}

// The one dialog of its class, made on the main window when first asked for and again once it is gone.
template <typename Dialog> Dialog *tekDialog()
{
    static QPointer<Dialog> form;
    if (!form)
        form = new Dialog(anaPencere());
    return form;
}

bool firmaYok()
{
    return Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900;
}

// A second help video of a screen, beside the one of YardimVideosuIslemi: its own operation and command.
TOzelIslem *ikinciYardimVideosu(QWidget *ekran, const char *ayarKodu, const char *ad, const QString &baslik)
{
    auto *islem = new TOzelIslem(ekran);
    islem->setObjectName(QStringLiteral("oi") + QString::fromLatin1(ad));
    islem->setAciklama(baslik);
    islem->OnGerceklestir = [ayarKodu] { YardimVideosunuAc(ayarKodu); };
    // opening a video changes nothing
    islem->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };
    auto *a = new QAction(baslik, ekran);
    a->setObjectName(QStringLiteral("act") + QString::fromLatin1(ad));
    a->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = a;
    ekran->addAction(a);
    return islem;
}

} // namespace

// ---- Rates ----

TMuhtasarOranlari_Sanal::TMuhtasarOranlari_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TMuhtasarOranlari_Sanal ui;
    ui.setupUi(this);
    lbOran1 = ui.lbOran1;
    oran1 = ui.oran1;
    AkilliAlan1 = ui.AkilliAlan1;
    oran2 = ui.oran2;
    oran3 = ui.oran3;
    oran4 = ui.oran4;
    ProgressBar1 = ui.ProgressBar1;
    btnTamam = ui.btnTamam;
    btnTumFirmalar = ui.btnTumFirmalar;
    btnIptal = ui.btnIptal;
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnTumFirmalar, &QPushButton::clicked, this, [this] { TumFirmalaraUygula(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

int TMuhtasarOranlari_Sanal::Goster()
{
    setWindowTitle(Tag == kSMMakbuzuAlanNo ? QStringLiteral("S.MESLEK MAKBUZU ORANLARI")
                   : Tag == kKiraAlanNo    ? QStringLiteral("KİRA ORANLARI")
                                           : QStringLiteral("ORANLAR (%1)").arg(Tag));
    // both kinds with the goods / services choice keep a service rate of their own
    const bool hizmetli = HesaplamaTuruVarMi(Tag);
    lbOran1->setText(hizmetli ? QStringLiteral("Gelir Stopaj (Mal) :") : QStringLiteral("Gelir Stopaj :"));
    auto *form = findChild<QFormLayout *>(QStringLiteral("form"));
    form->setRowVisible(AkilliAlan1, hizmetli);
    form->setRowVisible(oran2, Firma.Yil <= 2003);
    form->setRowVisible(oran4, Tag == 11 || Tag == 12 || Tag == 290);
    TMuhtasarTanimlari t;
    try {
        MuhtasarTanimlariAl(Tag, SubeKodu.trimmed(), -1, QString(), t);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Oranlar okunamadı : %1").arg(e.Mesaj()));
        return QDialog::Rejected;
    }
    oran1->setText(oranMetni(t.Oranlar.Stopaj));
    oran2->setText(oranMetni(t.Oranlar.Fon));
    oran3->setText(oranMetni(t.Oranlar.KDV));
    oran4->setText(oranMetni(t.Oranlar.DV));
    AkilliAlan1->setText(oranMetni(t.Oranlar.Hizmet_Stopaj));
    oran1->setFocus();
    return ModalGoster(this);
}

TMuhtasarTanimOranlar TMuhtasarOranlari_Sanal::oranlar() const
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = oranOku(oran1->text());
    o.Fon = oranOku(oran2->text());
    o.KDV = oranOku(oran3->text());
    o.DV = oranOku(oran4->text());
    o.Hizmet_Stopaj = oranOku(AkilliAlan1->text());
    return o;
}

bool TMuhtasarOranlari_Sanal::Kaydet()
{
    QString hata;
    if (!MuhtasarOranlariniKaydet(QString(), -1, Tag, SubeKodu.trimmed(), oranlar(), &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    accept();
    return true;
}

bool TMuhtasarOranlari_Sanal::TumFirmalaraUygula()
{
    QStringList firmalar;
    try {
        firmalar = MuhtasarOranFirmalari(-1);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Firma listesi okunamadı : %1").arg(e.Mesaj()));
        return false;
    }
    if (MesajKutusuGoster(QStringLiteral("%1 firmanın oranları değiştirilecektir. Onaylıyor musunuz ?")
                              .arg(firmalar.size()),
                          kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    ProgressBar1->setRange(0, int(firmalar.size()));
    ProgressBar1->show();
    QString hata;
    const int sayi = MuhtasarOranlariniTumFirmalaraUygula(-1, Tag, oranlar(), Firma.Donem1, &hata);
    ProgressBar1->setValue(int(firmalar.size()));
    ProgressBar1->hide();
    if (sayi < 0) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    accept();
    return true;
}

TMuhtasarOranlari_Sanal *MuhtasarOranlari_Sanal()
{
    return tekDialog<TMuhtasarOranlari_Sanal>();
}

// ---- Posting accounts ----

namespace {

using THesapKoduAlani = QString TMuhtasarTanimHesapKodlari::*;

// The dialog's account-code fields in form order, each with the code of the row it shows.
std::array<std::pair<QLineEdit *, THesapKoduAlani>, 11> hesapKoduAlanlari(const TEntegreAyari_Sanal &d)
{
    using K = TMuhtasarTanimHesapKodlari;
    return {{{d.aBrutUcret, &K::Brut},
             {d.aKDV, &K::KDV},
             {d.aSSKIsveren, &K::SGK_Isveren},
             {d.aAsgariGecIndirimi, &K::SGK_Agi},
             {d.aNETUcret, &K::Net},
             {d.aGelirStopaji, &K::Stopaj},
             {d.aFonPayi, &K::Fon},
             {d.aDamgaVergisi, &K::DV},
             {d.aSSKPrimi, &K::SGK_Primi},
             {d.aIssizlikIsveren, &K::SGK_IssizlikIsveren},
             {d.aBESKesintisi, &K::BES_Kesintisi}}};
}

} // namespace

TEntegreAyari_Sanal::TEntegreAyari_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TEntegreAyari_Sanal ui;
    ui.setupUi(this);
    btnTamam = ui.btnTamam;
    btnIptal = ui.btnIptal;
    const auto kod = [](QLineEdit *&e, QLineEdit *alan) {
        e = alan;
        // account codes are typed in capitals
        buyukHarfleYazdir(e);
    };
    kod(aBrutUcret, ui.aBrutUcret);
    kod(aKDV, ui.aKDV);
    kod(aSSKIsveren, ui.aSSKIsveren);
    kod(aAsgariGecIndirimi, ui.aAsgariGecIndirimi);
    kod(aNETUcret, ui.aNETUcret);
    kod(aGelirStopaji, ui.aGelirStopaji);
    kod(aFonPayi, ui.aFonPayi);
    kod(aDamgaVergisi, ui.aDamgaVergisi);
    kod(aSSKPrimi, ui.aSSKPrimi);
    kod(aIssizlikIsveren, ui.aIssizlikIsveren);
    kod(aBESKesintisi, ui.aBESKesintisi);
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

int TEntegreAyari_Sanal::Execute(qint32 Alanno, const QString &FirmaKodu, qint32 Yil, const QString &SubeKod)
{
    Form_AlanNo = Alanno;
    Form_FirmaKodu = FirmaKodu.trimmed().isEmpty() ? Firma.GercekKod.trimmed() : FirmaKodu.trimmed();
    Form_Yil = Yil > 0 ? Yil : qint32(Firma.Yil);
    Form_SubeKodu = SubeKod.trimmed().isEmpty() ? kMerkez : SubeKod.trimmed();
    static const QHash<qint32, QString> basliklar = {
        {11, QStringLiteral("ASGARİ ÜCRETLİLER İÇİN ENTEGRASYON KODLARI")},
        {12, QStringLiteral("DİĞER ÜCRETLİLER İÇİN ENTEGRASYON KODLARI")},
        {13, QStringLiteral("KIDEM TAZMİNATI İÇİN ENTEGRASYON KODLARI")},
        {14, QStringLiteral("HUZUR HAKKI İÇİN ENTEGRASYON KODLARI")},
        {15, QStringLiteral("İHBAR TAZMİNATI İÇİN ENTEGRASYON KODLARI")},
        {16, QStringLiteral("YERALTI İŞÇİLERİ İÇİN ENTEGRASYON KODLARI")},
        {17, QStringLiteral("4657 KANUN İÇİN ENTEGRASYON KODLARI")},
        {19, QStringLiteral("GEMİ ÇALIŞANI/KAPICI Vb..")},
        {kSMMakbuzuAlanNo, QStringLiteral("S.MESLEK MAK. ENTEGRE KODLARI")},
        {kKiraAlanNo, QStringLiteral("KİRA ENTEGRE KODLARI")},
    };
    setWindowTitle(basliklar.value(Alanno, QStringLiteral("ENTEGRE AYARLARI (%1)").arg(Alanno)));

    // which codes the firm's book and the kind post
    TFBModuller m;
    try {
        FirmaModulleriAl(Form_FirmaKodu, Form_Yil, m);
    } catch (const TVeritabaniHatasi &) {
    }
    auto *form = findChild<QFormLayout *>(QStringLiteral("form"));
    QSet<QLineEdit *> gorunen;
    const bool ucretli = Alanno == 11 || Alanno == 12 || (Alanno >= 16 && Alanno <= 20);
    if (m.Muhasebe) {
        gorunen << aBrutUcret << aKDV << aNETUcret << aGelirStopaji;
        if (Form_Yil <= 2003)
            gorunen << aFonPayi;
        if (Alanno >= 11 && Alanno <= 20)
            gorunen.remove(aKDV);
        if (ucretli)
            gorunen << aDamgaVergisi << aSSKIsveren << aAsgariGecIndirimi << aSSKPrimi << aIssizlikIsveren
                    << aBESKesintisi;
        if (Alanno == 14) {
            gorunen << aDamgaVergisi << aAsgariGecIndirimi;
            for (QLineEdit *e : {aSSKIsveren, aIssizlikIsveren, aFonPayi, aSSKPrimi, aBESKesintisi})
                gorunen.remove(e);
        }
        if (Alanno == 13 || Alanno == 15) {
            gorunen << aDamgaVergisi;
            for (QLineEdit *e : {aSSKIsveren, aIssizlikIsveren, aAsgariGecIndirimi, aFonPayi, aSSKPrimi, aBESKesintisi})
                gorunen.remove(e);
        }
        if (Alanno == kKiraAlanNo || Alanno == 135 || Alanno == 145)
            gorunen.remove(aKDV);
    } else if (m.Isletme || m.SMeslek || m.BasitUsul) {
        gorunen << aBrutUcret;
        if (ucretli)
            gorunen << aSSKIsveren << aIssizlikIsveren;
    }
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        form->setRowVisible(e, gorunen.contains(e));

    TMuhtasarTanimlari t;
    try {
        MuhtasarTanimlariAl(Alanno, Form_SubeKodu, Form_Yil, Form_FirmaKodu, t);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Entegrasyon kodları okunamadı : %1").arg(e.Mesaj()));
        return QDialog::Rejected;
    }
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        e->setText(t.HesapKodlari.*alan);
    aBrutUcret->setFocus();
    return ModalGoster(this);
}

bool TEntegreAyari_Sanal::Kaydet()
{
    TMuhtasarTanimHesapKodlari k;
    for (const auto &[e, alan] : hesapKoduAlanlari(*this))
        k.*alan = e->text();
    QString hata;
    if (!MuhtasarHesapKodlariniKaydet(Form_FirmaKodu, Form_Yil, Form_AlanNo, Form_SubeKodu, k, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    accept();
    return true;
}

TEntegreAyari_Sanal *EntegreAyari_Sanal()
{
    return tekDialog<TEntegreAyari_Sanal>();
}

// ---- The record dialog ----

QString AdresNoSorguAdresi()
{
    QString adres;
    try {
        adres = AyarOku(atGenel, QStringLiteral("ayrAdresNoSorguAdresi")).toString().trimmed();
    } catch (const std::exception &) {
    }
    // no address is shipped: only a web address the office set opens
    const QUrl url(adres, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) ? adres : QString();
}

namespace {

void adresNoSorgula()
{
    const QString adres = AdresNoSorguAdresi();
    if (adres.isEmpty()) {
        MesajKutusuGoster(QStringLiteral("Adres numarası sorgulama sayfasının internet adresi tanımlı değildir. "
                                         "Adresi genel ayarlardan tanımlayınız."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    DosyaAc(adres);
}

} // namespace

Tmuhtasaralani_Sanal::Tmuhtasaralani_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::Tmuhtasaralani_Sanal ui;
    ui.setupUi(this);
    aSubeListesi = ui.aSubeListesi;
    aTCVergiNo = ui.aTCVergiNo;
    aOdemeYapanAdi = ui.aOdemeYapanAdi;
    aAdresNo = ui.aAdresNo;
    aBelgeNo = ui.aBelgeNo;
    aTarih = ui.aTarih;
    aHesaplamaTuru = ui.aHesaplamaTuru;
    aBrut = ui.aBrut;
    iscisay = ui.iscisay;
    gunsayisi = ui.gunsayisi;
    aGelirVergisiMatrahi = ui.aGelirVergisiMatrahi;
    aGelirVergisi = ui.aGelirVergisi;
    aFon = ui.aFon;
    aDamga = ui.aDamga;
    aSSKIsverenPayi = ui.aSSKIsverenPayi;
    aIssizlikIsveren = ui.aIssizlikIsveren;
    aToplamSSK = ui.aToplamSSK;
    KDVTutar = ui.KDVTutar;
    aOzelKesinti1 = ui.aOzelKesinti1;
    aOzelKesinti4 = ui.aOzelKesinti4;
    aOzelKesinti5 = ui.aOzelKesinti5;
    aKesintiToplami = ui.aKesintiToplami;
    aNet = ui.aNet;
    lbBrut = ui.lbBrut;
    lbGelirVergisi = ui.lbGelirVergisi;
    lbKDV = ui.lbKDV;
    lbDamga = ui.lbDamga;
    aBelgeTuru = ui.aBelgeTuru;
    aKDVTevkifati = ui.aKDVTevkifati;
    btnTamam = ui.btnTamam;
    btnFarkliKayit = ui.btnFarkliKayit;
    btnIptal = ui.btnIptal;

    // the national address number is looked up on the registry's query page, in the desktop's browser until the
    // program has a browser of its own
    QAction *adresSorgu = aAdresNo->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                              QLineEdit::TrailingPosition);
    adresSorgu->setObjectName(QStringLiteral("actAdresNoSorgula"));
    adresSorgu->setToolTip(QStringLiteral("Adres No Sorgula"));
    connect(adresSorgu, &QAction::triggered, this, [] { adresNoSorgula(); });
    buyukHarfleYazdir(aBelgeNo);
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnFarkliKayit, &QPushButton::clicked, this, [this] { FarkliKaydet(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    // a typed change of the gross, the net or the tax computes
    yazilincaCalistir(this, aBrut, [this] { bruttenHesapla(); });
    yazilincaCalistir(this, aNet, [this] {
        TMuhtasarTutarlari t = Tutarlar();
        NettenBrutHesapla(Tag, 0, MuhtasarTanimlari.Oranlar, Hizmet(), fAlanlar, t);
        TutarlariYaz(t);
    });
    yazilincaCalistir(this, aGelirVergisi, [this] {
        TMuhtasarTutarlari t = Tutarlar();
        if (Tag == 290)
            DamgaVergisiHesapla(0, MuhtasarTanimlari.Oranlar, t);
        NetHesapla(Tag, t);
        TutarlariYaz(t);
    });
    for (QLineEdit *e : {aGelirVergisiMatrahi, aSSKIsverenPayi, aIssizlikIsveren, KDVTutar, aKesintiToplami,
                         aToplamSSK, aDamga})
        yazilincaCalistir(this, e, [this] { netHesapla(); });
    connect(aHesaplamaTuru, &QComboBox::activated, this, [this] { hesaplamaTuruDegisti(); });
    connect(aTarih, &QLineEdit::editingFinished, this, [this] {
        if (!yeni && aTarih->text() != fEskiTarih)
            tarihdegisti = true;
    });
}

void Tmuhtasaralani_Sanal::SubeSec(const QVariant &SubeKodu)
{
    const QString kod = SubeKodu.toString().trimmed();
    aSubeListesi->clear();
    try {
        if (!firmaYok())
            aSubeListesi->addItems(MuhtasarSubeleri(QString(), -1, Firma.Donem1));
    } catch (const TVeritabaniHatasi &) {
        aSubeListesi->addItem(kMerkez);
    }
    const int i = aSubeListesi->findText(kod);
    if (i >= 0)
        aSubeListesi->setCurrentIndex(i);
    else
        aSubeListesi->setEditText(kod);
}

void Tmuhtasaralani_Sanal::OdemeYapilanSec(const QVariant &OdemeYapilan)
{
    aTCVergiNo->setText(OdemeYapilan.toString().trimmed());
    fOdemeYapilanSecildi = true;
}

bool Tmuhtasaralani_Sanal::Hizmet() const
{
    return aHesaplamaTuru->currentIndex() == 1;
}

TMuhtasarTutarlari Tmuhtasaralani_Sanal::Tutarlar() const
{
    TMuhtasarTutarlari t;
    t.Brut = tutarOku(aBrut);
    t.GVMatrahi = tutarOku(aGelirVergisiMatrahi);
    t.GelirVergisi = tutarOku(aGelirVergisi);
    t.Fon = tutarOku(aFon);
    t.Damga = tutarOku(aDamga);
    t.KDV = tutarOku(KDVTutar);
    t.SGKIsveren = tutarOku(aSSKIsverenPayi);
    t.IssizlikIsveren = tutarOku(aIssizlikIsveren);
    t.ToplamSGK = tutarOku(aToplamSSK);
    t.OzelKesinti1 = tutarOku(aOzelKesinti1);
    t.OzelKesinti2 = tutarOku(aOzelKesinti4);
    t.OzelKesinti3 = tutarOku(aOzelKesinti5);
    t.KesintiToplami = tutarOku(aKesintiToplami);
    t.Net = tutarOku(aNet);
    return t;
}

void Tmuhtasaralani_Sanal::TutarlariYaz(const TMuhtasarTutarlari &t)
{
    tutarYaz(aBrut, t.Brut);
    tutarYaz(aGelirVergisiMatrahi, t.GVMatrahi);
    tutarYaz(aGelirVergisi, t.GelirVergisi);
    tutarYaz(aFon, t.Fon);
    tutarYaz(aDamga, t.Damga);
    tutarYaz(KDVTutar, t.KDV);
    tutarYaz(aSSKIsverenPayi, t.SGKIsveren);
    tutarYaz(aIssizlikIsveren, t.IssizlikIsveren);
    tutarYaz(aToplamSSK, t.ToplamSGK);
    tutarYaz(aOzelKesinti1, t.OzelKesinti1);
    tutarYaz(aOzelKesinti4, t.OzelKesinti2);
    tutarYaz(aOzelKesinti5, t.OzelKesinti3);
    tutarYaz(aKesintiToplami, t.KesintiToplami);
    tutarYaz(aNet, t.Net);
}

void Tmuhtasaralani_Sanal::bruttenHesapla()
{
    TMuhtasarTutarlari t = Tutarlar();
    BruttenHesapla(Tag, 0, MuhtasarTanimlari.Oranlar, Hizmet(), fAlanlar, t);
    TutarlariYaz(t);
}

void Tmuhtasaralani_Sanal::netHesapla()
{
    TMuhtasarTutarlari t = Tutarlar();
    NetHesapla(Tag, t);
    TutarlariYaz(t);
}

void Tmuhtasaralani_Sanal::hesaplamaTuruDegisti()
{
    if (!HesaplamaTuruVarMi(Tag))
        return;
    lbGelirVergisi->setText(QStringLiteral("Gelir Vergisi (%%1) : ")
                                .arg(oranMetni(MuhtasarStopajOrani(Tag, MuhtasarTanimlari.Oranlar, Hizmet()))));
    bruttenHesapla();
}

void Tmuhtasaralani_Sanal::alanSetiniUygula()
{
    auto *form = aBrut->parentWidget()->findChild<QFormLayout *>();
    const std::pair<QWidget *, quint32> alanlar[] = {
        {aBelgeNo, maBelgeNo},
        {aBrut, maBrut},
        {aHesaplamaTuru, maHesaplamaTuru},
        {iscisay, maIsciSayisi},
        {gunsayisi, maGunSayisi},
        {aSSKIsverenPayi, maSGKIsveren},
        {aIssizlikIsveren, maIssizlikIsveren},
        {aGelirVergisiMatrahi, maGVMatrahi},
        {aGelirVergisi, maGelirVergisi},
        {aFon, maFon},
        {aDamga, maDamga},
        {KDVTutar, maKDV},
        {aToplamSSK, maToplamSGK},
        {aKesintiToplami, maKesintiToplami},
        {aNet, maNet},
        {aOzelKesinti1, maOzelKesinti1},
        {aOzelKesinti4, maOzelKesinti2},
        {aOzelKesinti5, maOzelKesinti3},
    };
    for (const auto &[alan, bit] : alanlar)
        form->setRowVisible(alan, (fAlanlar & bit) != 0);
    if (auto *odeme = aAdresNo->parentWidget()->findChild<QFormLayout *>())
        odeme->setRowVisible(aAdresNo, (fAlanlar & maAdresNo) != 0);
    if (Tag == 291)
        lbBrut->setText(QStringLiteral("EĞİTİME KATKI PAYI : "));
}

int Tmuhtasaralani_Sanal::Goster()
{
    const QString sube = aSubeListesi->currentText().trimmed();
    try {
        MuhtasarTanimlariAl(Tag, sube, -1, QString(), MuhtasarTanimlari);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhtasar tanımları okunamadı : %1").arg(e.Mesaj()));
        return QDialog::Rejected;
    }
    const auto &o = MuhtasarTanimlari.Oranlar;
    aHesaplamaTuru->setCurrentIndex(0);
    if (auto *beyan = aKDVTevkifati->parentWidget()->findChild<QFormLayout *>())
        beyan->setRowVisible(aKDVTevkifati, Tag == 21);
    if (Tag == 11 || Tag == 12) {
        lbGelirVergisi->setText(QStringLiteral("Gelir vergisi : "));
    } else {
        if (Tag == 290 || Tag == 292 || Tag == 293)
            lbGelirVergisi->setText(QStringLiteral("Gelir vergisi : "));
        else if (Tag >= 301 && Tag <= 303)
            lbGelirVergisi->setText(QStringLiteral("Damga Vergisi : "));
        else
            lbGelirVergisi->setText(QStringLiteral("Gelir Vergisi (%%1) : ").arg(oranMetni(o.Stopaj)));
        lbKDV->setText(QStringLiteral("K.D.V. (%%1) : ").arg(oranMetni(o.KDV)));
        lbDamga->setText(Tag == 290 ? QStringLiteral("Damga Vergisi (%%1) : ").arg(oranMetni(o.DV))
                                    : QStringLiteral("Damga Vergisi : "));
    }
    tarihdegisti = false;
    setWindowTitle(yeni ? (Tag == kKiraAlanNo ? QStringLiteral("KİRA GİRİŞİ")
                                              : QStringLiteral("YENİ ALAN GİRİŞİ - %1").arg(Tag))
                        : (Tag == kKiraAlanNo ? QStringLiteral("KİRA DÜZELT")
                                              : QStringLiteral("ALAN DÜZELT - %1").arg(Tag)));
    if (yeni) {
        TutarlariYaz(TMuhtasarTutarlari());
        for (QLineEdit *e : {aBelgeNo, aAdresNo, iscisay, gunsayisi})
            e->clear();
        aOdemeYapanAdi->clear();
        aOdemeYapanAdi->hide();
        aTarih->setDate(QDate());
        aKDVTevkifati->setCurrentIndex(0);
        aBelgeTuru->setCurrentIndex(VarsayilanBelgeTuru(Tag));
        if (!fOdemeYapilanSecildi)
            aTCVergiNo->clear();
    } else {
        TMuhtasarKaydi k;
        bool var = false;
        try {
            var = MuhtasarKaydiOku(QString(), -1, EntegreNo, k);
        } catch (const TVeritabaniHatasi &) {
        }
        if (!var) {
            fOdemeYapilanSecildi = false;
            MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı."), QStringLiteral("HATA"), mrHata,
                              Dugmeler({dgTamam}));
            return QDialog::Rejected;
        }
        aTarih->setDate(k.Tarih);
        aBelgeNo->setText(k.BelgeNo);
        aAdresNo->setText(k.AdresNo);
        aTCVergiNo->setText(k.StopajSahibiKodu);
        const int s = aSubeListesi->findText(k.SubeKodu);
        if (s >= 0)
            aSubeListesi->setCurrentIndex(s);
        else
            aSubeListesi->setEditText(k.SubeKodu);
        TutarlariYaz(k.Tutarlar);
        iscisay->setText(k.IsciSayisi ? QString::number(k.IsciSayisi) : QString());
        gunsayisi->setText(k.GunSayisi ? QString::number(k.GunSayisi) : QString());
        EntegreNo = k.EntegreKodu;
        aBelgeTuru->setCurrentIndex(qBound(0, int(k.BelgeTuru), 5));
        aKDVTevkifati->setCurrentIndex(qBound(0, int(k.KDVTevkifati), 3));
    }
    fOdemeYapilanSecildi = false;
    fEskiTarih = aTarih->text();
    lbBrut->setText(QStringLiteral("BRÜT "));
    fAlanlar = MuhtasarAlanSeti(Tag, o.KDV);
    alanSetiniUygula();
    aTarih->setFocus();
    return ModalGoster(this);
}

bool Tmuhtasaralani_Sanal::eksik(const QString &baslik, QWidget *odak)
{
    MesajKutusuGoster(QStringLiteral("\"%1\"\n\nYukarıdaki alan boş bırakılmış.\nLütfen eksik bölümleri tamamlayın.")
                          .arg(baslik),
                      QStringLiteral("KAYIT YAPILMADI !"), mrDikkat1, Dugmeler({dgTamam}));
    if (auto *e = qobject_cast<QLineEdit *>(odak))
        e->selectAll();
    odak->setFocus();
    return false;
}

bool Tmuhtasaralani_Sanal::Kaydet()
{
    return kaydet(false);
}

bool Tmuhtasaralani_Sanal::FarkliKaydet()
{
    return kaydet(true);
}

bool Tmuhtasaralani_Sanal::kaydet(bool farkli)
{
    const bool yeniKayit = yeni || farkli;
    if (aTarih->EditValue().isNull())
        return eksik(QStringLiteral("TARİH"), aTarih);
    if (aSubeListesi->currentText().trimmed().isEmpty())
        return eksik(QStringLiteral("ŞUBE"), aSubeListesi);
    const QDate tarih = aTarih->Date();
    if (!DonemKilitliMi(true, tarih))
        return false;
    if (!yeniKayit && tarihdegisti &&
        MesajKutusuGoster(QStringLiteral("Belge tarihinde değişiklik yaptınız.\nİşleme devam edecek misiniz ?"),
                          kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;

    TMuhtasarKaydi k;
    k.Tarih = tarih;
    k.AlanNo = Tag;
    k.BelgeNo = aBelgeNo->text();
    k.StopajSahibiKodu = aTCVergiNo->text();
    k.AdresNo = aAdresNo->text();
    k.SubeKodu = aSubeListesi->currentText().trimmed();
    k.Tutarlar = Tutarlar();
    k.EntegreKodu = yeniKayit ? Currency() : EntegreNo;
    k.IsciSayisi = iscisay->text().trimmed().toInt();
    k.GunSayisi = gunsayisi->text().trimmed().toInt();
    k.BelgeTuru = aBelgeTuru->currentIndex();
    k.KDVTevkifati = aKDVTevkifati->currentIndex();
    const QString unvan = aOdemeYapanAdi->isVisible() ? aOdemeYapanAdi->text() : QString();
    const auto s = MuhtasarKaydet(QString(), -1, k, yeniKayit, !yeniKayit && tarihdegisti, unvan, true);
    if (!s.Kayit.Kaydedildi) {
        if (!s.Kayit.Hata.isEmpty())
            MesajKutusuGoster(s.Kayit.Hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    yeni = false;
    EntegreNo = k.EntegreKodu;
    tarihdegisti = false;
    accept();
    return true;
}

Tmuhtasaralani_Sanal *muhtasaralani_Sanal()
{
    return tekDialog<Tmuhtasaralani_Sanal>();
}

namespace {

// The record dialog set for a new record of the kind, or for the record of the number when one is given.
Tmuhtasaralani_Sanal *kayitDialogu(qint32 alanNo, const QString &sube, std::optional<Currency> entegreNo = {})
{
    Tmuhtasaralani_Sanal *d = muhtasaralani_Sanal();
    d->yeni = !entegreNo;
    d->Tag = alanNo;
    d->SubeSec(sube);
    if (entegreNo)
        d->EntegreNo = *entegreNo;
    return d;
}

bool oranTanimiAc(qint32 alanNo, const QString &sube)
{
    TMuhtasarOranlari_Sanal *d = MuhtasarOranlari_Sanal();
    d->Tag = alanNo;
    d->SubeKodu = sube;
    return d->Goster() == QDialog::Accepted;
}

bool entegreAyariAc(qint32 alanNo, const QString &sube)
{
    return EntegreAyari_Sanal()->Execute(alanNo, Firma.GercekKod, qint32(Firma.Yil), sube) == QDialog::Accepted;
}

// The firm's branches of the current period, the first chosen; a list that cannot be read stays empty.
void subeListesiniDoldur(QComboBox *liste)
{
    const QSignalBlocker kilit(liste);
    liste->clear();
    try {
        if (!firmaYok())
            liste->addItems(MuhtasarSubeleri(QString(), -1, Firma.Donem1));
    } catch (const TVeritabaniHatasi &) {
    }
    liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
}

} // namespace

// ---- The records list ----

TBeyanname_MuhtasarKayitlari::TBeyanname_MuhtasarKayitlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_MuhtasarKayitlari"), QStringLiteral("MUHTASAR KAYITLARI"),
                                  QStringLiteral("Muhtasar Kaydı"));
    Ui::TBeyanname_MuhtasarKayitlari ui;
    ui.setupUi(this);
    aMuhtasarAlani = ui.aMuhtasarAlani;
    aMuhtasarAlaniAciklama = ui.aMuhtasarAlaniAciklama;
    SubeListesi = ui.SubeListesi;
    grListe = ui.grListe;

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("STOPAJ SAHİBİ"), QStringLiteral("İŞÇİ"), QStringLiteral("GÜN"),
                                        QStringLiteral("BRUT"), QStringLiteral("VERGİ"), QStringLiteral("FON"),
                                        QStringLiteral("KDV"), QStringLiteral("DAMGA"), QStringLiteral("İŞVEREN HİS."),
                                        QStringLiteral("TOPLAM PRİM"), QStringLiteral("KES. TOPLAMI"),
                                        QStringLiteral("NET"), QStringLiteral("KAYIT NO"),
                                        QStringLiteral("ENTEGRE NO")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    connect(grListe, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    // the kinds offered come from the reference list of the withholding return's fields
    if (memData && memData->memMuhtasarAlanlari) {
        TvxMemData *t = memData->memMuhtasarAlanlari;
        try {
            t->Doldur(false);
        } catch (const std::exception &e) {
            // the fixed kinds stay; the others can still be typed
            uyar(QStringLiteral("Muhtasar alanları listesi okunamadı : %1").arg(QString::fromUtf8(e.what())));
        }
        for (t->First(); !t->Eof(); t->Next())
            aMuhtasarAlani->addItem(t->FieldByName(QStringLiteral("ALANNO")).toString().trimmed(),
                                    t->FieldByName(QStringLiteral("ACIKLAMA")).toString().trimmed());
    }
    aMuhtasarAlani->setCurrentIndex(-1);
    connect(aMuhtasarAlani, &QComboBox::currentTextChanged, this, [this] {
        const int i = aMuhtasarAlani->findText(aMuhtasarAlani->currentText());
        aMuhtasarAlaniAciklama->setText(i >= 0 ? aMuhtasarAlani->itemData(i).toString() : QString());
        Liste();
    });
    connect(SubeListesi, &QComboBox::currentTextChanged, this, [this] { Liste(); });

    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

void TBeyanname_MuhtasarKayitlari::subeleriDoldur()
{
    const QSignalBlocker kilit(SubeListesi);
    SubeListesi->clear();
    try {
        if (!firmaYok())
            SubeListesi->addItems(MuhtasarSubeleri(QString(), -1, Firma.Donem1));
    } catch (const TVeritabaniHatasi &) {
        SubeListesi->addItem(kMerkez);
    }
    SubeListesi->setCurrentIndex(SubeListesi->findText(kMerkez));
    Liste();
}

qint32 TBeyanname_MuhtasarKayitlari::AlanNo() const
{
    const QString m = aMuhtasarAlani->currentText().trimmed();
    int n = 0;
    while (n < m.size() && m.at(n).isDigit())
        ++n;
    return m.left(n).toInt();
}

QString TBeyanname_MuhtasarKayitlari::Sube() const
{
    return SubeListesi->currentText().trimmed();
}

void TBeyanname_MuhtasarKayitlari::Liste()
{
    mdListe->removeRows(0, mdListe->rowCount());
    const qint32 alan = AlanNo();
    const bool ucret = alan == 11 || alan == 12;
    const std::pair<int, bool> gorunurluk[] = {
        {sStopajSahibi, !ucret}, {sIsci, ucret},           {sGun, ucret},
        {sFon, !ucret && Firma.Yil <= 2003}, {sKDV, !ucret}, {sDamga, ucret},
        {sIsverenHisse, ucret},  {sToplamPrim, ucret},     {sKesintiToplami, !ucret},
        {sKayitNo, false},       {sEntegreNo, false},
    };
    for (const auto &[sutun, gorunur] : gorunurluk)
        grListe->setColumnHidden(sutun, !gorunur);
    if (firmaYok() || alan < 1)
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        const int yil = int(Firma.Yil);
        kayitlar = MuhtasarKayitlari(QString(), -1, alan, Sube().isEmpty() ? kMerkez : Sube(), QDate(yil, 1, 1),
                                     QDate(yil, 12, 31));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhtasar kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    int no = 0;
    for (const TMuhtasarKaydi &k : kayitlar) {
        const auto &t = k.Tutarlar;
        const auto sayi = [](qint32 n) { return new QStandardItem(n ? QString::number(n) : QString()); };
        QList<QStandardItem *> satir = {new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        new QStandardItem(k.StopajSahibiKodu),
                                        sayi(k.IsciSayisi),
                                        sayi(k.GunSayisi),
                                        paraOgesi(t.Brut),
                                        paraOgesi(t.GelirVergisi),
                                        paraOgesi(t.Fon),
                                        paraOgesi(t.KDV),
                                        paraOgesi(t.Damga),
                                        paraOgesi(t.SGKIsveren),
                                        paraOgesi(t.ToplamSGK),
                                        paraOgesi(t.KesintiToplami),
                                        paraOgesi(t.Net),
                                        sayi(++no),
                                        new QStandardItem(QString::number(k.EntegreKodu.Ham() / Currency::Olcek))};
        satir[sEntegreNo]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        mdListe->appendRow(satir);
    }
}

bool TBeyanname_MuhtasarKayitlari::Ekle()
{
    if (AlanNo() < 1) {
        MesajKutusuGoster(QStringLiteral("Yeni bir giriş yapmak için önce Beyanname Alan Kodunu seçmelisiniz."),
                          QStringLiteral("UYARI"), mrDikkat1, Dugmeler({dgTamam}));
        aMuhtasarAlani->setFocus();
        return false;
    }
    const bool oldu = kayitDialogu(AlanNo(), Sube())->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::Duzenle()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    const bool oldu =
        kayitDialogu(AlanNo(), Sube(), satirEntegreNo(mdListe, i.row(), sEntegreNo))->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::KayitSil()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid()) {
        uyar(QStringLiteral("Silme işlemi için listeden kayıt seçiniz"));
        return false;
    }
    const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
    if (!DonemKilitliMi(true, tarih))
        return false;
    if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt Beyanname Alanlarından ve Defter Kayıtlarından "
                                         "silinecektir emin misiniz ?"),
                          QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    const bool oldu = MuhtasarKaydiSil(QString(), -1, satirEntegreNo(mdListe, i.row(), sEntegreNo), &hata);
    if (!oldu)
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
    Liste();
    return oldu;
}

bool TBeyanname_MuhtasarKayitlari::OranTanimi()
{
    if (AlanNo() < 1) {
        uyar(QStringLiteral("Oran tanımı yapmak için alan kodu seçmeniz gerekmektedir."));
        aMuhtasarAlani->setFocus();
        return false;
    }
    if (Sube().isEmpty()) {
        uyar(QStringLiteral("Oran tanımı yapmak için şube seçmeniz gerekmektedir."));
        SubeListesi->setFocus();
        return false;
    }
    return oranTanimiAc(AlanNo(), Sube());
}

bool TBeyanname_MuhtasarKayitlari::EntegreTanimi()
{
    return entegreAyariAc(AlanNo(), Sube());
}

void TBeyanname_MuhtasarKayitlari::ListeYazdir()
{
    yilListesiniYazdir(grListe, QStringLiteral("Muhtasar Kayıtları.fr3"), QStringLiteral("MUHTASAR KAYITLARI"));
}

// ---- Stamp-duty amounts ----

TBeyanname_DamgaVergisiTanimi::TBeyanname_DamgaVergisiTanimi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_DamgaVergisiTanimi"),
                                  QStringLiteral("MUHTASAR BEY. DAMGA VER.TANIMLARI"));
    Ui::TBeyanname_DamgaVergisiTanimi ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(12, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("AyNo"), QStringLiteral("Ay"), QStringLiteral("Tutar")});
    for (int ay = 1; ay <= 12; ++ay) {
        auto *no = new QStandardItem(QString::number(ay));
        no->setEditable(false);
        auto *ad = new QStandardItem(TurkceBasHarfleriBuyut(AyAdi(ay)));
        ad->setEditable(false);
        auto *tutar = new QStandardItem;
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mdListe->setItem(ay - 1, sAyNo, no);
        mdListe->setItem(ay - 1, sAy, ad);
        mdListe->setItem(ay - 1, sTutar, tutar);
    }
    grListe->setModel(mdListe);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sAy, QHeaderView::Stretch);
    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    firmaVeYildaYenile(VelnaForm1, [this] { Yukle(); });
}

void TBeyanname_DamgaVergisiTanimi::Yukle()
{
    for (int r = 0; r < 12; ++r)
        mdListe->item(r, sTutar)->setText(QString());
    if (Firma.Yil < 1900)
        return;
    try {
        const auto tutarlar = DamgaVergisiTutarlari(-1);
        for (int r = 0; r < 12; ++r)
            mdListe->item(r, sTutar)->setText(ParaHucresi(tutarlar[size_t(r)]));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Damga vergisi tutarları okunamadı : %1").arg(e.Mesaj()));
    }
}

bool TBeyanname_DamgaVergisiTanimi::Kaydet()
{
    if (Firma.Yil < 1900)
        return false;
    std::array<Currency, 12> tutarlar{};
    for (int r = 0; r < 12; ++r) {
        const QString metin = mdListe->item(r, sTutar)->text();
        if (!ParaMetniOku(metin, tutarlar[size_t(r)])) {
            uyar(QStringLiteral("%1 ayının tutarı geçersiz : %2").arg(TurkceBasHarfleriBuyut(AyAdi(r + 1)), metin));
            grListe->setCurrentIndex(mdListe->index(r, sTutar));
            return false;
        }
    }
    QString hata;
    if (!DamgaVergisiTutarlariniKaydet(-1, tutarlar, &hata)) {
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    Yukle();
    return true;
}

// ---- The return summary ----

namespace {

// Twelve months (values 1 to 12) or four quarters (values 1, 4, 7, 10).
void donemDoldur(QComboBox *liste, bool ucAylik)
{
    const QSignalBlocker k(liste);
    liste->clear();
    if (ucAylik) {
        for (int ay = 1; ay <= 10; ay += 3)
            liste->addItem(QStringLiteral("%1 - %2").arg(TurkceBasHarfleriBuyut(AyAdi(ay)),
                                                         TurkceBasHarfleriBuyut(AyAdi(ay + 2))),
                           ay);
    } else {
        for (int ay = 1; ay <= 12; ++ay)
            liste->addItem(TurkceBasHarfleriBuyut(AyAdi(ay)), ay);
    }
}

} // namespace

TBeyanname_MuhtasarOzeti::TBeyanname_MuhtasarOzeti(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Beyanname_MuhtasarOzeti"),
                                  QStringLiteral("MUHTASAR BEYANNAME ÖZETİ (İCMAL)"),
                                  QStringLiteral("Muhtasar Beyanname Özeti"));
    Ui::TBeyanname_MuhtasarOzeti ui;
    ui.setupUi(this);
    aDonemTuru = ui.aDonemTuru;
    aDonem = ui.aDonem;
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("DÖNEM"), QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"),
                                        QStringLiteral("K.D.V."), QStringLiteral("KES. TOPLAMI"), QStringLiteral("NET"),
                                        QStringLiteral("DAMGA VER."), QStringLiteral("İŞÇİ SAY."),
                                        QStringLiteral("GÜN SAY."), QStringLiteral("İŞLEM ADEDİ")});
    ListeGridiniHazirla(grListe, mdListe, sDonem);
    connect(aDonemTuru, &QComboBox::currentIndexChanged, this, [this] {
        donemDoldur(aDonem, aDonemTuru->currentIndex() == 1);
        mdListe->removeRows(0, mdListe->rowCount());
    });
    connect(aDonem, &QComboBox::currentIndexChanged, this, [this] { mdListe->removeRows(0, mdListe->rowCount()); });
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    firmaVeYildaYenile(VelnaForm1, [this] { donemleriKur(); });
}

void TBeyanname_MuhtasarOzeti::donemleriKur()
{
    // a firm filing monthly (MUHTASAR_BEYANNAME not 0) chooses months, the others quarters
    const QVariant aylik = Firma.FirmaBilgileri[146];
    const bool ucAylik = !aylik.isNull() && aylik.toInt() == 0;
    const int onceki = aDonem->currentData().toInt();
    {
        const QSignalBlocker k(aDonemTuru);
        aDonemTuru->setCurrentIndex(ucAylik ? 1 : 0);
    }
    donemDoldur(aDonem, ucAylik);
    const int ay = Firma.Ay >= 1 && Firma.Ay <= 12 ? int(Firma.Ay) : 1;
    int hedef = aDonem->findData(ucAylik ? ((ay - 1) / 3) * 3 + 1 : ay);
    if (onceki > 0 && aDonem->findData(onceki) >= 0)
        hedef = aDonem->findData(onceki);
    if (hedef >= 0)
        aDonem->setCurrentIndex(hedef);
    mdListe->removeRows(0, mdListe->rowCount());
}

void TBeyanname_MuhtasarOzeti::DonemAl(QDate &bas, QDate &son) const
{
    const int ay = aDonem->currentData().toInt();
    if (ay < 1 || Firma.Yil < 1900) {
        bas = son = QDate();
        return;
    }
    bas = QDate(int(Firma.Yil), ay, 1);
    son = bas.addMonths(aDonemTuru->currentIndex() == 1 ? 3 : 1).addDays(-1);
}

namespace {

QString alanAdi(qint32 alan)
{
    if (memData && memData->memMuhtasarAlanlari) {
        try {
            for (const QString &anahtar : {QString::number(alan), QStringLiteral("%1").arg(alan, 3, 10, QLatin1Char('0'))}) {
                const QVariant v = memData->memMuhtasarAlanlari->DegerBul({QStringLiteral("ALANNO")}, {anahtar},
                                                                          QStringLiteral("ACIKLAMA"));
                if (!v.isNull())
                    return v.toString().trimmed();
            }
        } catch (const std::exception &) {
        }
    }
    return QString();
}

} // namespace

void TBeyanname_MuhtasarOzeti::Hazirla()
{
    mdListe->removeRows(0, mdListe->rowCount());
    QDate bas, son;
    DonemAl(bas, son);
    if (firmaYok() || !bas.isValid())
        return;
    QList<TMuhtasarOzetSatiri> satirlar;
    try {
        satirlar = MuhtasarOzeti(QString(), -1, bas, son);
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhtasar kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    // grouped by kind: a heading row, the months, the group's sums; the grand total last
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const TMuhtasarOzetSatiri &a, const TMuhtasarOzetSatiri &b) { return a.AlanNo < b.AlanNo; });
    const auto sayi = [](qint64 n) {
        auto *h = new QStandardItem(n ? QString::number(n) : QString());
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return h;
    };
    const auto satirYaz = [&](const QString &donem, const TMuhtasarOzetSatiri &r) {
        mdListe->appendRow({new QStandardItem(donem), paraOgesi(r.Brut), paraOgesi(r.Stopaj), paraOgesi(r.KDV),
                            paraOgesi(r.KesintiToplami), paraOgesi(r.Net), paraOgesi(r.DamgaVergisi),
                            sayi(r.IsciSayisi), sayi(r.GunSayisi), sayi(r.Adet)});
    };
    const auto ekle = [](TMuhtasarOzetSatiri &t, const TMuhtasarOzetSatiri &r, bool isciEnBuyuk) {
        t.Brut += r.Brut;
        t.Stopaj += r.Stopaj;
        t.KDV += r.KDV;
        t.KesintiToplami += r.KesintiToplami;
        t.Net += r.Net;
        t.DamgaVergisi += r.DamgaVergisi;
        t.IsciSayisi = isciEnBuyuk ? std::max(t.IsciSayisi, r.IsciSayisi) : t.IsciSayisi;
        t.GunSayisi += r.GunSayisi;
        t.Adet += r.Adet;
    };
    TMuhtasarOzetSatiri genel;
    for (int i = 0; i < satirlar.size();) {
        const qint32 alan = satirlar.at(i).AlanNo;
        auto *baslik = new QStandardItem(QStringLiteral("%1 (%2)").arg(TurkceBuyukHarfeCevir(alanAdi(alan))).arg(alan));
        QFont kalin = baslik->font();
        kalin.setBold(true);
        baslik->setFont(kalin);
        mdListe->appendRow(baslik);
        TMuhtasarOzetSatiri grup;
        for (; i < satirlar.size() && satirlar.at(i).AlanNo == alan; ++i) {
            const auto &r = satirlar.at(i);
            satirYaz(QStringLiteral("%1 - %2").arg(r.Donem, 2, 10, QLatin1Char('0')).arg(TurkceBasHarfleriBuyut(AyAdi(r.Donem))),
                     r);
            ekle(grup, r, true);
        }
        satirYaz(QString(), grup);
        ekle(genel, grup, false);
    }
    genel.IsciSayisi = 0;
    satirYaz(QStringLiteral("TOPLAM"), genel);
}

void TBeyanname_MuhtasarOzeti::ListeYazdir()
{
    QDate bas, son;
    DonemAl(bas, son);
    ListeyiYazdir(grListe, QStringLiteral("Muhtasar Beyanname Özeti.fr3"), QStringLiteral("Muhtasar Beyanname Özeti"),
                  bas, son);
}

// ---- Rent tracking ----

TKiraTakibi::TKiraTakibi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("KiraTakibi"), QStringLiteral("KİRA TAKİBİ"),
                                  QStringLiteral("Kira Takibi"));
    Ui::TKiraTakibi ui;
    ui.setupUi(this);
    aIslemYeri = ui.aIslemYeri;
    aBaslangicTarihi = ui.aBaslangicTarihi;
    aSure = ui.aSure;
    aBitisTarihi = ui.aBitisTarihi;
    aBrutKira = ui.aBrutKira;
    aNetKira = ui.aNetKira;
    aMalSahibiAdi = ui.aMalSahibiAdi;
    aMalSahibiAdres1 = ui.aMalSahibiAdres1;
    aMalSahibiAdres2 = ui.aMalSahibiAdres2;
    aMalSahibiVergiDairesi = ui.aMalSahibiVergiDairesi;
    aMalSahibiVergiNo = ui.aMalSahibiVergiNo;
    grListe = ui.grListe;
    btnSecilenKaydiEntegreEt = ui.btnSecilenKaydiEntegreEt;

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"), QStringLiteral("FON"),
                                        QStringLiteral("NET"), QStringLiteral("ENTEGRE KODU"),
                                        QStringLiteral("ENTEGRE_2"), QStringLiteral("ENTEGRE")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->setColumnHidden(sID, true);
    connect(btnSecilenKaydiEntegreEt, &QPushButton::clicked, this, [this] { SecilenKaydiEntegreEt(); });
    connect(grListe, &QTableView::doubleClicked, this, [this] {
        const Currency no = odaktakiEntegreNo();
        if (no <= Currency())
            return;
        kayitDialogu(kKiraAlanNo, Sube(), no)->Goster();
        Liste();
    });

    // a changed gross gives the net and back; the dates follow the start or the end
    yazilincaCalistir(this, aBrutKira, [this] { bruttenNet(); });
    yazilincaCalistir(this, aNetKira, [this] { nettenBrut(); });
    yazilincaCalistir(this, aSure, [this] { tarihleriHesapla(false); });
    connect(aBaslangicTarihi, &QLineEdit::editingFinished, this, [this] { tarihleriHesapla(false); });
    connect(aBitisTarihi, &QLineEdit::editingFinished, this, [this] { tarihleriHesapla(true); });
    connect(aIslemYeri, &QComboBox::currentTextChanged, this, [this] {
        KontratYukle();
        Liste();
    });

    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    YardimVideosuIslemi(this, kKiraTakibiYardimVideosuAyari);
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

void TKiraTakibi::subeleriDoldur()
{
    subeListesiniDoldur(aIslemYeri);
    KontratYukle();
    Liste();
}

QString TKiraTakibi::Sube() const
{
    return aIslemYeri->currentText().trimmed();
}

TKiraKontrati TKiraTakibi::Kontrat() const
{
    TKiraKontrati k;
    k.Baslangic = aBaslangicTarihi->EditValue().isNull() ? QDate() : aBaslangicTarihi->Date();
    k.Bitis = aBitisTarihi->EditValue().isNull() ? QDate() : aBitisTarihi->Date();
    k.Sure = qMax(0, aSure->text().trimmed().toInt());
    k.Brut = tutarOku(aBrutKira);
    k.Net = tutarOku(aNetKira);
    k.MalSahibiAdi = aMalSahibiAdi->text();
    k.Adres1 = aMalSahibiAdres1->text();
    k.Adres2 = aMalSahibiAdres2->text();
    k.VergiDairesi = aMalSahibiVergiDairesi->text();
    k.VergiNo = aMalSahibiVergiNo->text();
    return k;
}

void TKiraTakibi::KontratYukle()
{
    TKiraKontrati k;
    if (!Sube().isEmpty() && !firmaYok()) {
        try {
            KiraKontratiOku(QString(), -1, Sube(), k);
        } catch (const TVeritabaniHatasi &e) {
            uyar(QStringLiteral("Kira kontratı okunamadı : %1").arg(e.Mesaj()));
        }
    }
    fTarihYaziliyor = true;
    aBaslangicTarihi->setDate(k.Baslangic);
    aBitisTarihi->setDate(k.Bitis);
    fTarihYaziliyor = false;
    aSure->setText(k.Sure > 0 ? QString::number(k.Sure) : QString());
    tutarYaz(aBrutKira, k.Brut);
    tutarYaz(aNetKira, k.Net);
    aMalSahibiAdi->setText(k.MalSahibiAdi);
    aMalSahibiAdres1->setText(k.Adres1);
    aMalSahibiAdres2->setText(k.Adres2);
    aMalSahibiVergiDairesi->setText(k.VergiDairesi);
    aMalSahibiVergiNo->setText(k.VergiNo);
}

void TKiraTakibi::bruttenNet()
{
    if (aBrutKira->text().trimmed().isEmpty())
        return;
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(kKiraAlanNo, Sube(), -1, QString(), t);
    tutarYaz(aNetKira, KiraHesapla(tutarOku(aBrutKira), int(Firma.Yil), t.Oranlar).Net);
}

void TKiraTakibi::nettenBrut()
{
    if (aNetKira->text().trimmed().isEmpty())
        return;
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(kKiraAlanNo, Sube(), -1, QString(), t);
    tutarYaz(aBrutKira, KiraNettenBrut(tutarOku(aNetKira), int(Firma.Yil), t.Oranlar));
}

void TKiraTakibi::tarihleriHesapla(bool bitistenGeri)
{
    if (fTarihYaziliyor)
        return;
    const int sure = aSure->text().trimmed().toInt();
    TvxDateEdit *kaynak = bitistenGeri ? aBitisTarihi : aBaslangicTarihi;
    TvxDateEdit *hedef = bitistenGeri ? aBaslangicTarihi : aBitisTarihi;
    if (sure <= 0 || kaynak->EditValue().isNull())
        return;
    fTarihYaziliyor = true;
    hedef->setDate(TariheSureEkle(1, bitistenGeri ? -sure : sure, kaynak->Date()));
    fTarihYaziliyor = false;
}

void TKiraTakibi::Liste()
{
    // the focused row stays focused across a reload
    const Currency odak = odaktakiEntegreNo();
    mdListe->removeRows(0, mdListe->rowCount());
    if (firmaYok() || Sube().isEmpty())
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        kayitlar = MuhtasarKayitlari(QString(), -1, kKiraAlanNo, Sube(), QDate(int(Firma.Yil), 1, 1));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Kira kayıtları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    for (const TMuhtasarKaydi &k : kayitlar) {
        bool entegreli = false;
        try {
            entegreli = k.EntegreKodu != Currency() && EntegreKoduVarMi(QString(), qint32(Firma.Yil), k.EntegreKodu);
        } catch (const TVeritabaniHatasi &) {
        }
        QList<QStandardItem *> satir = {new QStandardItem(QString::number(k.ID)),
                                        new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        paraOgesi(k.Tutarlar.Brut),
                                        paraOgesi(k.Tutarlar.GelirVergisi),
                                        paraOgesi(k.Tutarlar.Fon),
                                        paraOgesi(k.Tutarlar.Net),
                                        new QStandardItem(QString::number(k.EntegreKodu.Ham() / Currency::Olcek)),
                                        new QStandardItem(k.Entegre2 == Currency()
                                                              ? QString()
                                                              : QString::number(k.Entegre2.Ham() / Currency::Olcek)),
                                        new QStandardItem(entegreli ? QStringLiteral("✓") : QString())};
        satir[sEntegreKodu]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        mdListe->appendRow(satir);
        if (odak > Currency() && k.EntegreKodu == odak)
            grListe->setCurrentIndex(mdListe->index(mdListe->rowCount() - 1, sTarih));
    }
}

Currency TKiraTakibi::odaktakiEntegreNo() const
{
    const QModelIndex i = grListe->currentIndex();
    return i.isValid() ? satirEntegreNo(mdListe, i.row(), sEntegreKodu) : Currency();
}

bool TKiraTakibi::Kaydet()
{
    if (Sube().isEmpty())
        return false;
    if (MesajKutusuGoster(QStringLiteral("Ekranda yazılı kontrat değerlerine göre mevcut olan kira kayıtları yeniden "
                                         "oluşturulacak. Mevcut olmayanlar ise eklenecektir. onaylıyor musunuz ?"),
                          QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const auto s = KiraKayitlariniOlustur(QString(), -1, Sube(), Kontrat());
    if (!s.Tamam)
        uyar(s.Hata);
    Liste();
    return s.Tamam;
}

bool TKiraTakibi::Ekle()
{
    if (Sube().isEmpty())
        return false;
    Tmuhtasaralani_Sanal *d = kayitDialogu(kKiraAlanNo, Sube());
    d->OdemeYapilanSec(aMalSahibiVergiNo->text());
    const bool oldu = d->Goster() == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TKiraTakibi::KayitSil()
{
    if (Sube().isEmpty())
        return false;
    QList<int> satirlar;
    for (const QModelIndex &i : grListe->selectionModel()->selectedRows())
        satirlar << i.row();
    if (satirlar.size() <= 1) {
        const QModelIndex i = grListe->currentIndex();
        if (!i.isValid())
            return false;
        satirlar = {i.row()};
        const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
        if (!DonemKilitliMi(true, tarih))
            return false;
        if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt silinecek, varsa defter entegrasyonları "
                                             "kaldırılacaktır. Onaylıyor musunuz ?"),
                              QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
    } else if (MesajKutusuGoster(QStringLiteral("Birden çok kayıt silinecek, varsa defter entegrasyonları "
                                                "kaldırılacaktır. Onaylıyor musunuz ?"),
                                 QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QList<Currency> numaralar;
    for (int r : satirlar)
        numaralar << satirEntegreNo(mdListe, r, sEntegreKodu);
    bool hepsi = true;
    for (Currency no : numaralar) {
        QString hata;
        // a row of the locked period stays; the lock tells the user itself
        if (!MuhtasarKaydiSil(QString(), -1, no, &hata))
            hepsi = false;
    }
    Liste();
    return hepsi;
}

bool TKiraTakibi::SecilenKaydiEntegreEt()
{
    const Currency no = odaktakiEntegreNo();
    if (no <= Currency())
        return false;
    TFBModuller m;
    FirmaModulleriAl(Firma.GercekKod, qint32(Firma.Yil), m);
    QString defter;
    if (m.Muhasebe)
        defter = QStringLiteral("Muhasebe Defterlerine");
    if (m.Isletme)
        defter = QStringLiteral("İşletme Defterine");
    if (m.SMeslek)
        defter = QStringLiteral("Serbest Meslek Defterine");
    if (m.BasitUsul)
        defter = QStringLiteral("Deftere");
    if (MesajKutusuGoster(QStringLiteral("Seçtiğiniz kaydın %1 entegre edilmesini istiyor musunuz ?").arg(defter),
                          QStringLiteral("DİKKAT"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (defter.isEmpty())
        return false;
    QString hata;
    const bool oldu = KiraKaydiniEntegreEt(QString(), -1, Sube(), no, Kontrat(), &hata, true);
    Liste();
    return oldu;
}

bool TKiraTakibi::OranTanimi()
{
    if (Sube().isEmpty())
        return false;
    return oranTanimiAc(kKiraAlanNo, Sube());
}

bool TKiraTakibi::EntegreTanimi()
{
    if (Sube().isEmpty())
        return false;
    return entegreAyariAc(kKiraAlanNo, Sube());
}

void TKiraTakibi::ListeYazdir()
{
    yilListesiniYazdir(grListe, QStringLiteral("Kira Kesinti Listesi.fr3"), QStringLiteral("KİRA KESİNTİ LİSTESİ"));
}

// ---- Bulk rent integration ----

TTopluKiraEntegrasyonu::TTopluKiraEntegrasyonu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("TopluKiraEntegrasyonu"),
                                  QStringLiteral("TOPLU KİRA ENTEGRASYONU"), QStringLiteral("Toplu Kira Entegresi"));
    Ui::TTopluKiraEntegrasyonu ui;
    ui.setupUi(this);
    aDonem1 = ui.aDonem1;
    aDonem2 = ui.aDonem2;
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels(
        {QStringLiteral("Seç"), QStringLiteral("Firma Kodu"), QStringLiteral("Şube Kodu"), QStringLiteral("Firma Adı"),
         QStringLiteral("Şube Adı"), QStringLiteral("Kontrat Tutarı"), QStringLiteral("Brüt"), QStringLiteral("Stopaj"),
         QStringLiteral("Net"), QStringLiteral("T.C. / V.No."), QStringLiteral("Adı Soyadı"),
         QStringLiteral("Vergi Dairesi"), QStringLiteral("Durumu"), QStringLiteral("Durum Kodu"),
         QStringLiteral("Defter Türü"), QStringLiteral("Kontrat Başlangıç"), QStringLiteral("Kontrat Bitiş"),
         QStringLiteral("Ent.")});
    ListeGridiniHazirla(grListe, mdListe, sFirmaAdi);
    grListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grListe->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const auto bosalt = [this] {
        mdListe->removeRows(0, mdListe->rowCount());
        fSatirlar.clear();
    };
    connect(aDonem1, &QLineEdit::editingFinished, this, bosalt);
    connect(aDonem2, &QLineEdit::editingFinished, this, bosalt);
    const auto donemiKur = [this, bosalt] {
        aDonem1->setDate(Firma.Donem1);
        aDonem2->setDate(Firma.Donem2);
        bosalt();
    };
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Entegre->OnGerceklestir = [this] { SecilenleriEntegreEt(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    YardimVideosuIslemi(this, kTopluKiraYardimVideosuAyari);
    VelnaForm1->OnCreate = donemiKur;
    VelnaForm1->Olaylar()->OnDonemDegisti = donemiKur;
    VelnaForm1->Olaylar()->OnYilDegisti = donemiKur;
}

namespace {

QDate tarihDegeri(const TvxDateEdit *e)
{
    return e->EditValue().isNull() ? QDate() : e->Date();
}

} // namespace

void TTopluKiraEntegrasyonu::satirYaz(int r, const TTopluKiraSatiri &k)
{
    const auto metin = [](const QString &m) { return new QStandardItem(m); };
    const auto tarih = [](const QDate &d) {
        return new QStandardItem(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    };
    auto *sec = new QStandardItem;
    // only a place without a problem can be ticked
    sec->setFlags(k.DurumKodu == 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
                                   : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sec->setCheckState(k.Sec ? Qt::Checked : Qt::Unchecked);
    static const QStringList defterler = {QStringLiteral("Birinci Sınıf"), QStringLiteral("İşletme"),
                                          QStringLiteral("S.Meslek")};
    QList<QStandardItem *> satir = {
        sec,
        metin(k.FirmaKodu),
        metin(k.SubeKodu),
        metin(k.FirmaAdi),
        metin(k.SubeAdi),
        paraOgesi(k.KontratBrut),
        paraOgesi(k.Brut),
        paraOgesi(k.Stopaj),
        paraOgesi(k.Net),
        metin(k.MalSahibiTC),
        metin(k.MalSahibiAdi),
        metin(k.MalSahibiVD),
        metin(k.Durumu),
        metin(QString::number(k.DurumKodu)),
        metin(defterler.value(k.DefterTuru)),
        tarih(k.Baslangic),
        tarih(k.Bitis),
        metin(k.Entegre ? QStringLiteral("Entegre Edildi") : QStringLiteral("Entegre Edilmedi"))};
    const QColor kirmizi(Qt::red);
    if (k.DurumKodu & kdKontratBitmis)
        satir[sBitis]->setForeground(kirmizi);
    if (k.DurumKodu & kdTutarYok)
        for (int c : {sBrut, sStopaj, sNet})
            satir[c]->setForeground(kirmizi);
    if (k.DurumKodu & kdMalSahibiEksik)
        for (int c : {sMalSahibiTC, sMalSahibiAdi})
            satir[c]->setForeground(kirmizi);
    // the posting's errors
    if (k.DurumKodu == 0 && !k.Durumu.isEmpty())
        satir[sDurumu]->setForeground(kirmizi);
    if (k.DurumKodu != 0)
        for (QStandardItem *h : satir)
            h->setBackground(QColor(216, 216, 216));
    for (QStandardItem *h : satir)
        if (h != sec)
            h->setEditable(false);
    if (r < mdListe->rowCount()) {
        for (int c = 0; c < sSutunSayisi; ++c)
            mdListe->setItem(r, c, satir[c]);
    } else
        mdListe->appendRow(satir);
}

void TTopluKiraEntegrasyonu::Hazirla()
{
    mdListe->removeRows(0, mdListe->rowCount());
    fSatirlar.clear();
    if (Firma.Yil < 1900)
        return;
    try {
        fSatirlar = TopluKiraListesi(-1, tarihDegeri(aDonem1), tarihDegeri(aDonem2));
    } catch (const std::exception &e) {
        uyar(QStringLiteral("Kira listesi hazırlanamadı : %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    for (int r = 0; r < fSatirlar.size(); ++r)
        satirYaz(r, fSatirlar.at(r));
}

bool TTopluKiraEntegrasyonu::Secili(int satir) const
{
    const QStandardItem *h = mdListe->item(satir, sSec);
    return h && h->checkState() == Qt::Checked;
}

void TTopluKiraEntegrasyonu::isaretle(int satir, bool secili)
{
    if (satir < 0 || satir >= fSatirlar.size() || fSatirlar.at(satir).DurumKodu != 0)
        return;
    mdListe->item(satir, sSec)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

void TTopluKiraEntegrasyonu::SecilenleriIsaretle()
{
    for (const QModelIndex &i : grListe->selectionModel()->selectedRows())
        isaretle(i.row(), !Secili(i.row()));
}

void TTopluKiraEntegrasyonu::TumunuIsaretle()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, true);
}

void TTopluKiraEntegrasyonu::TumIsaretleriKaldir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, false);
}

void TTopluKiraEntegrasyonu::SecimiTersineCevir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        isaretle(r, !Secili(r));
}

bool TTopluKiraEntegrasyonu::SecilenleriEntegreEt()
{
    bool hepsi = true;
    for (int r = 0; r < fSatirlar.size(); ++r) {
        if (!Secili(r))
            continue;
        TTopluKiraSatiri k = fSatirlar.at(r);
        if (!TopluKiraEntegreEt(-1, tarihDegeri(aDonem1), tarihDegeri(aDonem2), k))
            hepsi = false;
        k.Sec = true;
        fSatirlar[r] = k;
        satirYaz(r, k);
    }
    return hepsi;
}

void TTopluKiraEntegrasyonu::ListeYazdir()
{
    ListeyiYazdir(grListe, QStringLiteral("Toplu Kira Entegrasyonu.fr3"), QStringLiteral("Toplu Kira Entegrasyonu"),
                  tarihDegeri(aDonem1), tarihDegeri(aDonem2));
}

// ---- Self-employment receipts ----

TSMMakbuzu_Sanal::TSMMakbuzu_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TSMMakbuzu_Sanal ui;
    ui.setupUi(this);
    aSube = ui.aSube;
    aBelgeNo = ui.aBelgeNo;
    aTarih = ui.aTarih;
    aBrut = ui.aBrut;
    aStopaj = ui.aStopaj;
    aFon = ui.aFon;
    aKesinti = ui.aKesinti;
    aNet = ui.aNet;
    aKDV = ui.aKDV;
    aToplam = ui.aToplam;
    aKredi = ui.aKredi;
    lbSozlesmeBaslangic = ui.lbSozlesmeBaslangic;
    lbSozlesmeBitis = ui.lbSozlesmeBitis;
    lbSozlesmeNo = ui.lbSozlesmeNo;
    lbYillikUcret = ui.lbYillikUcret;
    aYillikUcret = ui.aYillikUcret;
    aAylikUcret = ui.aAylikUcret;
    btnTamam = ui.btnTamam;
    btnIptal = ui.btnIptal;
    connect(btnTamam, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    yazilincaCalistir(this, aBrut,
                      [this] { tutarlariYaz(SMMakbuzHesapla(tutarOku(aBrut), int(Firma.Yil), oranlar())); });
    yazilincaCalistir(this, aNet,
                      [this] { tutarlariYaz(SMMakbuzNettenHesapla(tutarOku(aNet), int(Firma.Yil), oranlar())); });
    for (QLineEdit *e : {aStopaj, aFon, aKDV})
        yazilincaCalistir(this, e, [this] {
            tutarlariYaz(SMMakbuzElleHesapla(tutarOku(aBrut), tutarOku(aStopaj), tutarOku(aFon), tutarOku(aKDV),
                                             int(Firma.Yil)));
        });
}

TMuhtasarTanimOranlar TSMMakbuzu_Sanal::oranlar() const
{
    TMuhtasarTanimlari t;
    MuhtasarTanimlariAl(kSMMakbuzuAlanNo, aSube->currentText().trimmed(), -1, QString(), t);
    return t.Oranlar;
}

void TSMMakbuzu_Sanal::tutarlariYaz(const TSMMakbuzTutari &t)
{
    tutarYaz(aBrut, t.Brut);
    tutarYaz(aStopaj, t.Stopaj);
    tutarYaz(aFon, t.Fon);
    tutarYaz(aKesinti, t.Kesinti);
    tutarYaz(aNet, t.Net);
    tutarYaz(aKDV, t.KDV);
    tutarYaz(aToplam, t.Toplam);
}

int TSMMakbuzu_Sanal::goster(const QStringList &subeler, const QString &sube)
{
    {
        const QSignalBlocker k(aSube);
        aSube->clear();
        aSube->addItems(subeler);
        aSube->setCurrentIndex(qMax(0, aSube->findText(sube)));
    }
    TSMMSozlesme z;
    try {
        z = SMMSozlesmeOku(QString(), -1);
    } catch (const TVeritabaniHatasi &) {
    }
    const int yil = int(Firma.Yil);
    const int n = SozlesmeAySayisi(z.Baslangic, z.Bitis, yil);
    lbSozlesmeBaslangic->setText(z.Baslangic.isValid() ? z.Baslangic.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    const QDate bitis = z.Bitis.isValid() ? z.Bitis : QDate(yil, 12, 31);
    lbSozlesmeBitis->setText(bitis.toString(QStringLiteral("dd.MM.yyyy")));
    lbSozlesmeNo->setText(z.No);
    lbYillikUcret->setText(QStringLiteral("Yıllık Ücret (%1 ay) :").arg(n));
    aYillikUcret->setText(ParaHucresi(z.YillikUcret));
    // information only: the annual fee over the contract's months of the year
    aAylikUcret->setText(n > 0 ? ParaHucresi(Currency::HamDegerden(z.YillikUcret.Ham() / n)) : QString());
    if (auto *f = aFon->parentWidget()->findChild<QFormLayout *>()) {
        f->setRowVisible(aFon, yil < 2004);
        f->setRowVisible(aKesinti, yil < 2004 || YeniKayit);
    }
    aTarih->setFocus();
    return ModalGoster(this);
}

int TSMMakbuzu_Sanal::Yeni(const QStringList &subeler, const QString &sube)
{
    YeniKayit = true;
    EntegreNo = Currency();
    for (QLineEdit *e : {aBrut, aStopaj, aFon, aKesinti, aNet, aKDV, aToplam, aKredi, aBelgeNo})
        e->clear();
    aTarih->setDate(QDate());
    try {
        const TMuhasebeci m = MuhasebeciBilgisi(QString(), -1);
        if (m.FirmaKodu.isEmpty())
            uyar(QStringLiteral("Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden firmanın muhasebeci "
                                "firmasının tanımını yapınız."));
        else
            aBelgeNo->setText(SMMakbuzNoOner(m.FirmaKodu, -1));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Muhasebeci bilgileri okunamadı : %1").arg(e.Mesaj()));
    }
    return goster(subeler, sube);
}

int TSMMakbuzu_Sanal::Yukle(const QStringList &subeler, const QString &sube)
{
    YeniKayit = false;
    TMuhtasarKaydi k;
    bool var = false;
    try {
        var = MuhtasarKaydiOku(QString(), -1, EntegreNo, k);
    } catch (const TVeritabaniHatasi &) {
    }
    if (!var) {
        MesajKutusuGoster(QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı."), QStringLiteral("HATA"), mrHata,
                          Dugmeler({dgTamam}));
        return QDialog::Rejected;
    }
    aTarih->setDate(k.Tarih);
    aBelgeNo->setText(k.BelgeNo);
    TSMMakbuzTutari t;
    t.Brut = k.Tutarlar.Brut;
    t.Stopaj = k.Tutarlar.GelirVergisi;
    t.Fon = k.Tutarlar.Fon;
    t.KDV = k.Tutarlar.KDV;
    t.Kesinti = k.Tutarlar.KesintiToplami;
    t.Net = k.Tutarlar.Net;
    t.Toplam = t.KDV + t.Net;
    tutarlariYaz(t);
    tutarYaz(aKredi, k.Kredi);
    return goster(subeler, k.SubeKodu.isEmpty() ? sube : k.SubeKodu);
}

bool TSMMakbuzu_Sanal::Kaydet()
{
    if (aTarih->EditValue().isNull()) {
        MesajKutusuGoster(QStringLiteral("\"TARİH\"\n\nYukarıdaki alan boş bırakılmış.\nLütfen eksik bölümleri "
                                         "tamamlayın."),
                          QStringLiteral("KAYIT YAPILMADI !"), mrDikkat1, Dugmeler({dgTamam}));
        aTarih->selectAll();
        aTarih->setFocus();
        return false;
    }
    if (!DonemKilitliMi(true, aTarih->Date()))
        return false;
    // the gross as typed is evaluated again before the save
    TSMMakbuzu m;
    m.Tarih = aTarih->Date();
    m.BelgeNo = aBelgeNo->text();
    m.SubeKodu = aSube->currentText();
    m.Tutar = SMMakbuzElleHesapla(tutarOku(aBrut), tutarOku(aStopaj), tutarOku(aFon), tutarOku(aKDV), int(Firma.Yil));
    m.Kredi = tutarOku(aKredi);
    m.EntegreNo = YeniKayit ? Currency() : EntegreNo;
    const auto s = SMMakbuzuKaydet(QString(), -1, m, true);
    if (!s.Kaydedildi) {
        if (!s.Hata.isEmpty())
            MesajKutusuGoster(s.Hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
        return false;
    }
    EntegreNo = m.EntegreNo;
    YeniKayit = false;
    accept();
    return true;
}

namespace {

TSMMakbuzu_Sanal *smMakbuzuDialogu()
{
    return tekDialog<TSMMakbuzu_Sanal>();
}

} // namespace

TFirma_SerbestMeslekMakbuzu::TFirma_SerbestMeslekMakbuzu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Firma_SerbestMeslekMakbuzu"),
                                  QStringLiteral("SERBEST MESLEK MAKBUZU"), QStringLiteral("SMMM Makbuz Liste"));
    Ui::TFirma_SerbestMeslekMakbuzu ui;
    ui.setupUi(this);
    subelistesi = ui.subelistesi;
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("TARİH"), QStringLiteral("BELGE NO"),
                                        QStringLiteral("BRÜT"), QStringLiteral("STOPAJ"), QStringLiteral("FON"),
                                        QStringLiteral("NET"), QStringLiteral("KDV"), QStringLiteral("ENTEGRE KODU"),
                                        QStringLiteral("ENTEGRE_2"), QStringLiteral("KDV DAHİL TUTAR"),
                                        QStringLiteral("KREDİ")});
    ListeGridiniHazirla(grListe, mdListe, sBelgeNo);
    grListe->setColumnHidden(sID, true);
    connect(grListe, &QTableView::doubleClicked, this, [this] { Duzenle(); });
    connect(subelistesi, &QComboBox::currentTextChanged, this, [this] { Liste(); });
    TIslemler *is = VelnaForm1->Islemler();
    listeIslemleriniBagla(is, this);
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    YardimVideosuIslemi(this, kSMMakbuzuYardimVideosuAyari);
    ikinciYardimVideosu(this, kSMMakbuzuTasarimYardimVideosuAyari, "YardimVideosuTasarim",
                        QStringLiteral("Yardım Videosu (Tasarım)"));
    firmaVeYildaYenile(VelnaForm1, [this] { subeleriDoldur(); });
}

void TFirma_SerbestMeslekMakbuzu::subeleriDoldur()
{
    subeListesiniDoldur(subelistesi);
    Liste();
}

QStringList TFirma_SerbestMeslekMakbuzu::subeler() const
{
    QStringList l;
    for (int i = 0; i < subelistesi->count(); ++i)
        l << subelistesi->itemText(i);
    return l;
}

QString TFirma_SerbestMeslekMakbuzu::Sube() const
{
    return subelistesi->currentText().trimmed();
}

void TFirma_SerbestMeslekMakbuzu::Liste()
{
    mdListe->removeRows(0, mdListe->rowCount());
    if (firmaYok() || Sube().isEmpty())
        return;
    QList<TMuhtasarKaydi> kayitlar;
    try {
        const int yil = int(Firma.Yil);
        kayitlar = MuhtasarKayitlari(QString(), -1, kSMMakbuzuAlanNo, Sube(), QDate(yil, 1, 1), QDate(yil, 12, 31));
    } catch (const TVeritabaniHatasi &e) {
        uyar(QStringLiteral("Serbest meslek makbuzları okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    for (const TMuhtasarKaydi &k : kayitlar) {
        const auto no = [](Currency c) {
            return new QStandardItem(c == Currency() ? QString() : QString::number(c.Ham() / Currency::Olcek));
        };
        QList<QStandardItem *> satir = {new QStandardItem(QString::number(k.ID)),
                                        new QStandardItem(k.Tarih.toString(QStringLiteral("dd.MM.yyyy"))),
                                        new QStandardItem(k.BelgeNo),
                                        paraOgesi(k.Tutarlar.Brut),
                                        paraOgesi(k.Tutarlar.GelirVergisi),
                                        paraOgesi(k.Tutarlar.Fon),
                                        paraOgesi(k.Tutarlar.Net),
                                        paraOgesi(k.Tutarlar.KDV),
                                        no(k.EntegreKodu),
                                        no(k.Entegre2),
                                        paraOgesi(k.Tutarlar.Net + k.Tutarlar.KDV),
                                        paraOgesi(k.Kredi)};
        satir[sEntegreKodu]->setData(QVariant::fromValue(k.EntegreKodu), Qt::UserRole);
        mdListe->appendRow(satir);
    }
}

bool TFirma_SerbestMeslekMakbuzu::Ekle()
{
    if (Sube().isEmpty())
        return false;
    const bool oldu = smMakbuzuDialogu()->Yeni(subeler(), Sube()) == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::Duzenle()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    TSMMakbuzu_Sanal *d = smMakbuzuDialogu();
    d->EntegreNo = satirEntegreNo(mdListe, i.row(), sEntegreKodu);
    const bool oldu = d->Yukle(subeler(), Sube()) == QDialog::Accepted;
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::KayitSil()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return false;
    const QDate tarih = satirTarihi(mdListe, i.row(), sTarih);
    if (!DonemKilitliMi(true, tarih))
        return false;
    const Currency no = satirEntegreNo(mdListe, i.row(), sEntegreKodu);
    if (no <= Currency())
        return false;
    if (MesajKutusuGoster(QStringLiteral("%1 Belge No'lu kayıt silinecektir emin misiniz ?")
                              .arg(mdListe->item(i.row(), sBelgeNo)->text().trimmed()),
                          QStringLiteral("SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    const bool oldu = SMMakbuzuSil(QString(), -1, no, &hata);
    if (!oldu)
        MesajKutusuGoster(hata, QStringLiteral("Hata"), mrHata, Dugmeler({dgTamam}));
    Liste();
    return oldu;
}

bool TFirma_SerbestMeslekMakbuzu::OranTanimi()
{
    return oranTanimiAc(kSMMakbuzuAlanNo, Sube());
}

bool TFirma_SerbestMeslekMakbuzu::EntegreTanimi()
{
    return entegreAyariAc(kSMMakbuzuAlanNo, Sube());
}

void TFirma_SerbestMeslekMakbuzu::ListeYazdir()
{
    yilListesiniYazdir(grListe, QStringLiteral("Serbest Meslek Makbuz Listesi.fr3"),
                       QStringLiteral("Serbest Meslek Makbuz Listesi"));
}

void MuhtasarEkranlariniKaydet()
{
    FormSinifiKaydet(TFirma_SerbestMeslekMakbuzu::staticMetaObject,
                     [](QWidget *sahip) { return new TFirma_SerbestMeslekMakbuzu(sahip); });
    FormSinifiKaydet(TTopluKiraEntegrasyonu::staticMetaObject,
                     [](QWidget *sahip) { return new TTopluKiraEntegrasyonu(sahip); });
    FormSinifiKaydet(TKiraTakibi::staticMetaObject, [](QWidget *sahip) { return new TKiraTakibi(sahip); });
    FormSinifiKaydet(TBeyanname_DamgaVergisiTanimi::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_DamgaVergisiTanimi(sahip); });
    FormSinifiKaydet(TBeyanname_MuhtasarOzeti::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_MuhtasarOzeti(sahip); });
    FormSinifiKaydet(TBeyanname_MuhtasarKayitlari::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_MuhtasarKayitlari(sahip); });
}
