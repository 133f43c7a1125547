#include "shell/SurumKontrol.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/DosyaYazici.h"
#include "common/ag/HttpIstemcisi.h"
#include "components/ribbon/Backstage.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSonDegisiklikListesi SonDegisiklikListesi;

namespace {

const QString kSayfaYolu = u"/destek/guncellemeler/pelorin4.html"_s;

QString asciiKucuk(const QString &metin)
{
    QString k = metin;
    for (QChar &c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return k;
}

int gevsekSayi(const QString &metin)
{
    // leading digits only, as a lenient reading does
    int n = 0, i = 0;
    const QString t = metin.trimmed();
    for (; i < t.size() && t.at(i).isDigit() && i < 9; ++i)
        n = n * 10 + t.at(i).digitValue();
    return n;
}

// The text between the marker and the next "</" at or after from and before until (-1: to the end); empty
// when there is none.
QStringList isaretliMetinler(const QString &sayfa, const QString &kucuk, const QString &isaret, qsizetype bas,
                             qsizetype son)
{
    QStringList metinler;
    qsizetype p = bas;
    while (true) {
        p = kucuk.indexOf(isaret, p);
        if (p < 0 || (son >= 0 && p >= son))
            break;
        const qsizetype ic = p + isaret.size();
        const qsizetype kapanis = kucuk.indexOf(u"</"_s, ic);
        if (kapanis < 0)
            break;
        QString m = sayfa.mid(ic, kapanis - ic);
        m.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
        metinler << m;
        p = kapanis;
    }
    return metinler;
}

QSettings oturumAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
}

TSurumKontrolSonucu sonucTuru(const THttpSonucu &s)
{
    if (s.Basarili())
        return skBasarili;
    return s.Tur == hsBaglantiHatasi || s.Tur == hsZamanAsimi ? skBaglantiYok : skHata;
}

// The page read with a client of its own; safe on a worker thread (no settings are read there).
THttpSonucu sayfayiOku(const QUrl &adres, const THttpZamanAsimlari &sureler)
{
    THttpIstemcisi istemci;
    istemci.KullaniciAraci = HttpTarayiciKullaniciAraci;
    istemci.KarakterSeti = "UTF-8";
    istemci.ZamanAsimlari = sureler;
    istemci.Istek.BaslikEkle("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    return istemci.Get(adres);
}

QString sayfaMetni(const THttpSonucu &s)
{
    THttpIstemcisi istemci;
    istemci.KarakterSeti = "UTF-8";
    return istemci.GovdeMetni(s);
}

void bilgi(const QString &metin, const QString &baslik)
{
    MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

const QString kBaglantiYokMetni =
    u"İnternet bağlantısı kurulamıyor. Lütfen internet bağlantınızı kontrol edip, antivirüs yazılımı ve güvenlik "
    "duvarlarınızın bu uygulamayı kısıtlamadığına emin olunuz."_s;

} // namespace

qint64 VersiyonSayisi(int a, int b, int c, int d)
{
    const QString metin = u"%1%2%3%4"_s.arg(qBound(0, a, 999), 3, 10, QChar(u'0'))
                              .arg(qBound(0, b, 999), 3, 10, QChar(u'0'))
                              .arg(qBound(0, c, 99999), 5, 10, QChar(u'0'))
                              .arg(qBound(0, d, 99999), 5, 10, QChar(u'0'));
    return metin.toLongLong();
}

qint64 VersiyonMetniSayisi(const QString &metin)
{
    QStringList parcalar;
    for (const QString &p : metin.split(u'.'))
        if (!p.trimmed().isEmpty())
            parcalar << p.trimmed();
    return VersiyonSayisi(gevsekSayi(parcalar.value(0)), gevsekSayi(parcalar.value(1)), 0,
                          gevsekSayi(parcalar.value(2)));
}

bool VersiyonTarihiCevir(const QString &metin, QDate &tarih)
{
    tarih = QDate();
    const QStringList p = metin.split(u'.');
    if (p.size() < 3)
        return true;
    tarih = QDate(gevsekSayi(p.at(2)), gevsekSayi(p.at(1)), gevsekSayi(p.at(0)));
    return tarih.isValid();
}

int VersiyonMajor()
{
    TProje *p = Merkez() ? Merkez()->Proje : nullptr;
    return p && p->VelnaProje1 ? quint16(p->Version().Major) : 0;
}

int VersiyonMinor()
{
    TProje *p = Merkez() ? Merkez()->Proje : nullptr;
    return p && p->VelnaProje1 ? quint16(p->Version().Minor) : 0;
}

int VersiyonBuild()
{
    TProje *p = Merkez() ? Merkez()->Proje : nullptr;
    return p && p->VelnaProje1 ? quint16(p->Version().Build) : 0;
}

qint64 CalisanVersiyonSayisi()
{
    return VersiyonSayisi(VersiyonMajor(), VersiyonMinor(), 0, VersiyonBuild());
}

QList<TSonDegisiklikBilgisi> GuncellemeSayfasiniAyristir(const QString &sayfa, qint64 calisan)
{
    const QString kucuk = asciiKucuk(sayfa);
    const QString isaret = u"versiyon."_s;
    QList<qsizetype> konumlar;
    for (qsizetype p = kucuk.indexOf(isaret); p >= 0; p = kucuk.indexOf(isaret, p + 1))
        konumlar << p + isaret.size();
    QList<TSonDegisiklikBilgisi> liste;
    for (qsizetype n = 0; n < konumlar.size(); ++n) {
        const qsizetype bas = konumlar.at(n);
        QString surum, tarihMetni;
        for (qsizetype i = bas; i < qMin(bas + 31, sayfa.size()); ++i) {
            const QChar c = sayfa.at(i);
            if (c.isDigit() || c == u'.') {
                surum += c;
                continue;
            }
            const qsizetype ac = sayfa.indexOf(u'(', i);
            const qsizetype kapa = ac >= 0 ? sayfa.indexOf(u')', ac + 1) : -1;
            if (ac >= 0 && kapa >= 0)
                tarihMetni = sayfa.mid(ac + 1, kapa - ac - 1);
            break;
        }
        if (calisan > VersiyonMetniSayisi(surum))
            break;
        TSonDegisiklikBilgisi b;
        b.fVersiyon = surum;
        QDate tarih;
        const bool tarihGecerli = VersiyonTarihiCevir(tarihMetni.trimmed(), tarih);
        b.fVersiyonTarihi = tarih;
        if (!tarihGecerli) {
            // an impossible date ends the list at its entry
            liste << b;
            break;
        }
        const qsizetype son = n + 1 < konumlar.size() ? konumlar.at(n + 1) : -1;
        b.fSatirlar = isaretliMetinler(sayfa, kucuk, u"<satir>"_s, bas, son);
        b.fPaket = isaretliMetinler(sayfa, kucuk, u"<paket>"_s, bas, son).value(0).trimmed();
        liste << b;
    }
    return liste;
}

QString GuncellemeSunucusu()
{
    return oturumAyarlari().value(u"Güncelleme/Sunucu Adresi"_s).toString().trimmed();
}

void GuncellemeSunucusuAta(const QString &adres)
{
    oturumAyarlari().setValue(u"Güncelleme/Sunucu Adresi"_s, adres);
}

QUrl GuncellemeSayfasiAdresi()
{
    QString sunucu = GuncellemeSunucusu();
    if (sunucu.isEmpty())
        return {};
    while (sunucu.endsWith(u'/'))
        sunucu.chop(1);
    return QUrl(sunucu + kSayfaYolu);
}

TSurumKontrolSonucu SonDegisiklikleriAl(QString *hata)
{
    const QUrl adres = GuncellemeSayfasiAdresi();
    if (adres.isEmpty())
        return skKapali;
    if (!InternetBaglantisiVarMi())
        return skBaglantiYok;
    const THttpSonucu s = sayfayiOku(adres, HttpZamanAsimlariniOku());
    if (!s.Basarili()) {
        if (hata)
            *hata = s.HataMetni;
        return sonucTuru(s);
    }
    SonDegisiklikListesi.fOgeler = GuncellemeSayfasiniAyristir(sayfaMetni(s), CalisanVersiyonSayisi());
    return skBasarili;
}

QThread *SurumKontroluBaslat(TMerkez *merkez)
{
    const QUrl adres = GuncellemeSayfasiAdresi();
    if (!merkez || adres.isEmpty() || !InternetBaglantisiVarMi())
        return nullptr;
    // read here: the settings live in the database, which the worker thread does not touch
    const THttpZamanAsimlari sureler = HttpZamanAsimlariniOku();
    const qint64 calisan = CalisanVersiyonSayisi();
    auto sonuc = std::make_shared<QList<TSonDegisiklikBilgisi>>();
    auto basarili = std::make_shared<bool>(false);
    QThread *is = QThread::create([adres, sureler, calisan, sonuc, basarili] {
        const THttpSonucu s = sayfayiOku(adres, sureler);
        if (!s.Basarili())
            return;
        *sonuc = GuncellemeSayfasiniAyristir(sayfaMetni(s), calisan);
        *basarili = true;
    });
    is->setObjectName(u"VersiyonBilgisi"_s);
    QObject::connect(is, &QThread::finished, merkez, [merkez = QPointer<TMerkez>(merkez), sonuc, basarili, is] {
        is->deleteLater();
        if (!*basarili)
            return;
        SonDegisiklikListesi.fOgeler = *sonuc;
        if (merkez && merkez->Timer_VersiyonBilgisi && SonDegisiklikListesi.Count() > 1)
            merkez->Timer_VersiyonBilgisi->start();
    });
    is->start();
    return is;
}

void SurumIkaziniGoster(TMerkez *merkez)
{
    if (!merkez)
        return;
    if (merkez->Timer_VersiyonBilgisi)
        merkez->Timer_VersiyonBilgisi->stop();
    if (SonDegisiklikListesi.Count() == 0)
        return;
    const TSonDegisiklikBilgisi &b = SonDegisiklikListesi[0];
    auto *ikaz = merkez->findChild<QFrame *>(u"GuncellemeIkazlari"_s);
    if (!ikaz) {
        ikaz = new QFrame(merkez);
        ikaz->setObjectName(u"GuncellemeIkazlari"_s);
        ikaz->setFrameShape(QFrame::StyledPanel);
        ikaz->setAutoFillBackground(true);
        auto *duzen = new QVBoxLayout(ikaz);
        auto *ust = new QHBoxLayout;
        auto *baslik = new QLabel(ikaz);
        baslik->setObjectName(u"lblIkazBasligi"_s);
        QFont f = baslik->font();
        f.setBold(true);
        baslik->setFont(f);
        auto *kapat = new QPushButton(u"✕"_s, ikaz);
        kapat->setObjectName(u"btnIkazKapat"_s);
        kapat->setFlat(true);
        QObject::connect(kapat, &QPushButton::clicked, ikaz, &QWidget::hide);
        ust->addWidget(baslik, 1);
        ust->addWidget(kapat);
        duzen->addLayout(ust);
        auto *metin = new QLabel(ikaz);
        metin->setObjectName(u"lblIkazMetni"_s);
        metin->setWordWrap(true);
        duzen->addWidget(metin);
    }
    ikaz->findChild<QLabel *>(u"lblIkazBasligi"_s)
        ->setText(u"Mali Pelorin Ver."_s + b.fVersiyon + u" Çıktı ! - ("_s +
                  b.fVersiyonTarihi.toString(u"dd.MM.yyyy"_s) + u")"_s);
    ikaz->findChild<QLabel *>(u"lblIkazMetni"_s)->setText(b.fSatirlar.join(u"\n\n"_s));
    ikaz->setFixedWidth(360);
    ikaz->adjustSize();
    ikaz->move(merkez->width() - ikaz->width() - 12, merkez->height() - ikaz->height() - 40);
    ikaz->raise();
    ikaz->show();
}

// ---- The update screen ----

TYazilimGuncelleme_Sanal::TYazilimGuncelleme_Sanal(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"YazilimGuncelleme_Sanal"_s);
    setWindowTitle(u"Yazılım Güncelleme"_s);
    auto *duzen = new QVBoxLayout(this);
    cxLabel5 = new QLabel(u"Yazılım Güncelleme"_s, this);
    cxLabel5->setObjectName(u"cxLabel5"_s);
    QFont f = cxLabel5->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    cxLabel5->setFont(f);
    duzen->addWidget(cxLabel5);
    Liste = new QTreeWidget(this);
    Liste->setObjectName(u"Liste"_s);
    Liste->setHeaderLabels({u"SON DEĞİŞİKLİKLER"_s});
    Liste->setWordWrap(true);
    Liste->header()->setStretchLastSection(true);
    duzen->addWidget(Liste, 1);
    lyGuncellemeDurumu = new QGroupBox(u"Güncelleme Durumu :"_s, this);
    lyGuncellemeDurumu->setObjectName(u"lyGuncellemeDurumu"_s);
    auto *durum = new QVBoxLayout(lyGuncellemeDurumu);
    lblDurum = new QLabel(u"Lütfen bekleyin bağlantı kuruluyor..."_s, lyGuncellemeDurumu);
    lblDurum->setObjectName(u"lblDurum"_s);
    lblDurum->setWordWrap(true);
    lblDurum->setStyleSheet(u"color: maroon;"_s);
    lblDurum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    durum->addWidget(lblDurum);
    lyGuncellemeDurumu->hide();
    duzen->addWidget(lyGuncellemeDurumu);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    MenuDugme14 = new QPushButton(QIcon::fromTheme(u"system-software-update"_s), u"&Güncellemeyi Başlat"_s, this);
    MenuDugme14->setObjectName(u"MenuDugme14"_s);
    MenuDugme2 = new QPushButton(QIcon::fromTheme(u"window-close"_s), u"&Kapat"_s, this);
    MenuDugme2->setObjectName(u"MenuDugme2"_s);
    dugmeler->addWidget(MenuDugme14);
    dugmeler->addWidget(MenuDugme2);
    duzen->addLayout(dugmeler);
    connect(MenuDugme14, &QPushButton::clicked, this, &TYazilimGuncelleme_Sanal::MenuDugme14Basildi);
    connect(MenuDugme2, &QPushButton::clicked, this, &TYazilimGuncelleme_Sanal::MenuDugme2Basildi);
}

void TYazilimGuncelleme_Sanal::ListeyiDoldur()
{
    lyGuncellemeDurumu->hide();
    Liste->setUpdatesEnabled(false);
    Liste->clear();
    for (const TSonDegisiklikBilgisi &b : SonDegisiklikListesi.fOgeler) {
        auto *surum = new QTreeWidgetItem(Liste);
        surum->setText(0, b.fVersiyon + u" - ("_s + b.fVersiyonTarihi.toString(u"dd.MM.yyyy"_s) + u")"_s);
        QFont f = surum->font(0);
        f.setBold(true);
        surum->setFont(0, f);
        for (const QString &satir : b.fSatirlar)
            (new QTreeWidgetItem(surum))->setText(0, satir);
    }
    Liste->expandAll();
    Liste->setUpdatesEnabled(true);
    MenuDugme14->setVisible(true);
    MenuDugme14->setEnabled(true);
}

bool TYazilimGuncelleme_Sanal::Execute(bool Gomulu)
{
    if (!InternetBaglantisiVarMi()) {
        bilgi(kBaglantiYokMetni, u"İNTERNET ERİŞİMİ YOK"_s);
        return false;
    }
    fUygulamaMenusunden = Gomulu;
    TMerkez *m = Merkez();
    if (Gomulu) {
        QWidget *sayfa = m ? m->riTabGuncelle : nullptr;
        if (sayfa && parentWidget() != sayfa) {
            setParent(sayfa);
            if (!sayfa->layout())
                new QVBoxLayout(sayfa);
            sayfa->layout()->addWidget(this);
        }
        Tag = 0;
        ListeyiDoldur();
        show();
        return false;
    }
    if (GuncellemeSayfasiAdresi().isEmpty()) {
        bilgi(u"Güncelleme sunucusunun adresi tanımlı olmadığından sürüm kontrolü yapılmıyor."_s, u"DİKKAT !"_s);
        return false;
    }
    QString hata;
    // a page that cannot be read leaves the list as it was; only a missing connection is told
    if (SonDegisiklikleriAl(&hata) == skBaglantiYok) {
        bilgi(kBaglantiYokMetni, u"İNTERNET ERİŞİMİ YOK"_s);
        return false;
    }
    QWidget *eskiSahip = parentWidget();
    QDialog d(m);
    d.setObjectName(u"YazilimGuncellemeDiyalogu"_s);
    d.setWindowTitle(u"Yazılım Güncelleme"_s);
    auto *duzen = new QVBoxLayout(&d);
    setParent(&d);
    duzen->addWidget(this);
    show();
    fDiyalog = &d;
    Tag = 0;
    ListeyiDoldur();
    ModalGoster(&d);
    fDiyalog = nullptr;
    // back where the backstage shows it
    setParent(eskiSahip);
    if (eskiSahip && eskiSahip->layout())
        eskiSahip->layout()->addWidget(this);
    return Tag == 1;
}

void TYazilimGuncelleme_Sanal::MenuDugme2Basildi()
{
    Tag = 0;
    if (fDiyalog)
        fDiyalog->reject();
    else if (TMerkez *m = Merkez(); m && m->UygulamaMenusu)
        m->UygulamaMenusu->Kapat();
}

void TYazilimGuncelleme_Sanal::MenuDugme14Basildi()
{
    if (SonDegisiklikListesi.Count() == 0) {
        bilgi(u"Listelenen yeni bir sürüm bulunmuyor."_s, u"DİKKAT !"_s);
        return;
    }
    const TSonDegisiklikBilgisi surum = SonDegisiklikListesi[0];
    if (VersiyonMetniSayisi(surum.fVersiyon) <= CalisanVersiyonSayisi()) {
        bilgi(u"Kullandığınız sürüm günceldir."_s, u"DİKKAT !"_s);
        return;
    }
    MenuDugme14->setEnabled(false);
    lyGuncellemeDurumu->show();
    lblDurum->setText(u"Lütfen bekleyin bağlantı kuruluyor..."_s);
    if (paketiIndir(surum))
        Tag = 1;
    MenuDugme14->setEnabled(true);
}

bool TYazilimGuncelleme_Sanal::paketiIndir(const TSonDegisiklikBilgisi &surum)
{
    IndirilenPaket.clear();
    if (surum.fPaket.isEmpty()) {
        lblDurum->setText(u"Bu sürüm için yayımlanmış bir güncelleme paketi bulunamadı."_s);
        return false;
    }
    const QUrl paket = GuncellemeSayfasiAdresi().resolved(QUrl(surum.fPaket));
    if (paket.scheme() != u"https"_s && paket.scheme() != u"http"_s) {
        lblDurum->setText(u"Güncelleme paketinin adresi geçersiz."_s);
        return false;
    }
    // the file's own name, or a safe one
    QString ad = paket.fileName();
    static const QRegularExpression guvenli(u"^[A-Za-z0-9][A-Za-z0-9._+\\-]*$"_s);
    if (!guvenli.match(ad).hasMatch())
        ad = u"pelorin-guncelleme.paket"_s;
    std::unique_ptr<THttpIstemcisi> istemci(HttpIstemcisiOlustur(u"UTF-8"_s));
    const THttpSonucu ozet = istemci->Get(QUrl(paket.toString() + u".sha256"_s));
    static const QRegularExpression onaltilik(u"^[0-9a-fA-F]{64}$"_s);
    const QString beklenen = QString::fromLatin1(ozet.Govde).simplified().section(u' ', 0, 0);
    if (!ozet.Basarili() || !onaltilik.match(beklenen).hasMatch()) {
        lblDurum->setText(u"İndirme hatası : güncelleme paketinin yayımlanan SHA-256 özeti alınamadı."_s);
        return false;
    }
    lblDurum->setText(u"Güncelleme paketi indiriliyor..."_s);
    // An installer package is larger than any answer of a service and may take long on a slow line.
    istemci->GovdeSiniri = qint64(1) << 30;
    istemci->ZamanAsimlari.Toplam = qMax(istemci->ZamanAsimlari.Toplam, 3600000);
    const THttpSonucu dosya = istemci->Get(paket);
    if (!dosya.Basarili()) {
        lblDurum->setText(u"İndirme hatası :"_s + dosya.HataMetni);
        MesajKutusuGoster(u"Güncelleme işlemi başarısız oldu."_s, u"Başarısız"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Guncellemeler"_s;
    QDir().mkpath(klasor);
    const QString yol = klasor + u'/' + ad;
    if (QString hata; !DosyayaYaz(yol, dosya.Govde, &hata)) {
        lblDurum->setText(u"İndirme hatası :"_s + hata);
        return false;
    }
    // the digest of what lies on the disk, not of what arrived
    QFile okunan(yol);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!okunan.open(QIODevice::ReadOnly) || !h.addData(&okunan) ||
        QString::fromLatin1(h.result().toHex()) != beklenen.toLower()) {
        okunan.close();
        QFile::remove(yol);
        const QString metin = u"İndirilen güncelleme paketi yayımlanan SHA-256 özetiyle uyuşmuyor; dosya silindi. "
                              "Lütfen daha sonra tekrar deneyiniz."_s;
        lblDurum->setText(metin);
        MesajKutusuGoster(metin, u"GÜVENLİK"_s, mrTehlike, Dugmeler({dgTamam}));
        return false;
    }
    IndirilenPaket = yol;
    lblDurum->setText(u"Güncelleme paketi indirildi ve doğrulandı: %1\nKurulumu sisteminizin paket yöneticisiyle "
                      "yapabilirsiniz."_s.arg(QDir::toNativeSeparators(yol)));
    return true;
}

TYazilimGuncelleme_Sanal *YazilimGuncellemeFormu()
{
    static QPointer<TYazilimGuncelleme_Sanal> form;
    if (!form) {
        TMerkez *m = Merkez();
        form = new TYazilimGuncelleme_Sanal(m ? m->riTabGuncelle : nullptr);
        if (m && m->riTabGuncelle) {
            if (!m->riTabGuncelle->layout())
                new QVBoxLayout(m->riTabGuncelle);
            m->riTabGuncelle->layout()->addWidget(form);
        }
    }
    return form;
}

void SurumKontroluBagla(TMerkez *merkez)
{
    if (!merkez)
        return;
    merkez->Servisler.VersiyonKontroluKancasi = [merkez] { SurumKontroluBaslat(merkez); };
    merkez->Servisler.YazilimGuncellemeSekmesiKancasi = [] { YazilimGuncellemeFormu()->Execute(true); };
    if (merkez->Timer_VersiyonBilgisi)
        QObject::connect(merkez->Timer_VersiyonBilgisi, &QTimer::timeout, merkez,
                         [merkez] { SurumIkaziniGoster(merkez); });
    merkez->AksiyonIsleyicisiAta(merkez->Aksiyon(u"actGenel_YazilimGuncelleme"_s),
                                 [] { YazilimGuncellemeFormu()->Execute(false); });
}
