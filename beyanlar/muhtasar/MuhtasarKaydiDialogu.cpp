#include "beyanlar/muhtasar/MuhtasarKaydiDialogu.h"

#include "authority/WebSiteleri.h"
#include "beyanlar/muhtasar/MuhtasarEkranYardimcilari.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "common/Cevirmeler_Dosya.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"
#include "ui_MuhtasarKaydiDialogu.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

using namespace MuhtasarEkran;

QString AdresNoSorguAdresi()
{
    // The browser's query link and this dialog read one setting with one default.
    const QString adres = WebSitesiAdresi(wsAdresNoSorgulama);
    // only a web address opens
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
