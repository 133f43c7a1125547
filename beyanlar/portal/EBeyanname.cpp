#include "beyanlar/portal/EBeyanname.h"

#include "ui_EBeyanname.h"

#include "authority/ENoter.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/DosyaYazici.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/ProgramKlasorleri.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPortal, "pelorin.declarations.portal")

namespace {

const QString kBekliyor = u"Bekliyor"_s;
const QString kIndiriliyor = u"İNDİRİLİYOR..."_s;
const QString kIndirildi = u"İndirildi"_s;
const QString kBasarisiz = u"Başarısız !"_s;
const QString kAyarAnahtari = u"Firmaya Göre Arşivle"_s;

// The document rows of the page: elements in document order whose tag is TR or whose id begins with "row", with
// one of the four row classes; each with its cells' texts, inner HTML and titles.
const QString kSatirBetigi =
    u"function(){var s=['blag','blkg','strag','strkg'],r=[],a=document.getElementsByTagName('*');"
    u"for(var i=0;i<a.length;i++){var e=a[i],c=e.getAttribute('class');if(c===null)continue;c=c.toLowerCase();"
    u"if(s.indexOf(c)<0)continue;if(e.tagName!=='TR'&&(e.id||'').toLowerCase().indexOf('row')!==0)continue;"
    u"var h=[];for(var j=0;j<e.children.length;j++){var k=e.children[j];"
    u"h.push({metin:k.innerText||k.textContent||'',html:k.innerHTML,title:k.getAttribute('title')||''});}"
    u"r.push({sinif:c,title:e.getAttribute('title')||'',hucreler:h});}return {n:a.length,satirlar:r};}"_s;

QString genelAyar(const char *kod)
{
    try {
        return AyarOku(atGenel, QString::fromLatin1(kod)).toString().trimmed();
    } catch (const std::exception &hata) {
        qCWarning(lcPortal) << "Ayar okunamadı:" << kod << hata.what();
        return QString();
    }
}

QSettings yardimciAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"E-Beyanname Web Yardımcısı"_s);
}

QString firmaBul(const QString &kimlik)
{
    try {
        const QString k = KimlikNodanFirmaBul(kimlik);
        return k.trimmed().isEmpty() ? kimlik : k;
    } catch (const std::exception &) {
        return kimlik;
    }
}

QString hucreMetni(QStandardItemModel *m, int satir, int kolon)
{
    const QStandardItem *i = m->item(satir, kolon);
    return i ? i->text() : QString();
}

void dosyaSil(const QString &yol)
{
    if (!yol.isEmpty() && QFileInfo::exists(yol))
        QFile::remove(yol);
}

} // namespace

QString EBeyannameSunucuAdresi()
{
    QString adres = genelAyar(kEBeyannameSunucuAdresiAyari);
    if (adres.isEmpty())
        adres = QString::fromLatin1(kEBeyannameVarsayilanSunucuAdresi);
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}

QString EBeyannameKlasorKoku(bool FirmayaGore)
{
    return QDir::cleanPath(BeyanCalismaKlasoru()) + (FirmayaGore ? u"/E-ARŞİV/"_s : u"/E-BEYANNAME/"_s);
}

bool FirmayaGoreArsivleOku()
{
    return yardimciAyarlari().value(kAyarAnahtari, false).toBool();
}

void FirmayaGoreArsivleYaz(bool Deger)
{
    QSettings a = yardimciAyarlari();
    a.setValue(kAyarAnahtari, Deger);
}

// ---- The screen ----

TEBeyanname::TEBeyanname(QWidget *sahip) : QWidget(sahip), ui(std::make_unique<Ui::TEBeyanname>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"E BEYANNAME SİSTEMİ"_s, u"EBeyanname"_s);

    fSayfa = new TTarayiciSayfasi(ui->tabTarayici);
    ui->tabTarayiciDuzen->addWidget(fSayfa->Gorunum());
    connect(fSayfa, &TTarayiciSayfasi::YuklemeBitti, this, &TEBeyanname::sayfaYuklendi);

    fBeyannameler = new QStandardItemModel(0, kKolonSayisi, this);
    fTahakkuklar = new QStandardItemModel(0, kKolonSayisi, this);
    izgarayiKur(ui->gridBeyannameler, fBeyannameler, true);
    izgarayiKur(ui->gridTahakkuklar, fTahakkuklar, false);

    ui->chkFirmayaGoreArsivle->setChecked(FirmayaGoreArsivleOku());
    connect(ui->chkFirmayaGoreArsivle, &QCheckBox::toggled, this, [](bool d) { FirmayaGoreArsivleYaz(d); });
    connect(ui->chkOtomatikIndir, &QCheckBox::toggled, this, [this](bool d) {
        if (d) {
            ui->btnBeyannameleriIndir->setEnabled(false);
            ui->btnTahakkuklariIndir->setEnabled(false);
        }
    });
    connect(ui->btnBaglan, &QPushButton::clicked, this, [this] {
        baglanDugmeleri(false);
        ui->btnBaglan->setEnabled(false);
        Baglan();
    });
    connect(ui->btnGuvenliCikis, &QPushButton::clicked, this, [this] { GuvenliCikis(true); });
    connect(ui->btnIndirilenleriBosalt, &QPushButton::clicked, this, &TEBeyanname::IndirilenlerKlasorunuBosalt);
    connect(ui->btnArsivKlasoru, &QPushButton::clicked, this, &TEBeyanname::ArsivKlasoruAc);
    connect(ui->btnBeyannameleriIndir, &QPushButton::clicked, this, &TEBeyanname::BeyannameleriIndir);
    connect(ui->btnTahakkuklariIndir, &QPushButton::clicked, this, &TEBeyanname::TahakkuklariIndir);
    connect(ui->btnYazdir, &QPushButton::clicked, this, &TEBeyanname::Yazdir);
    // The shared credentials are kept in the settings dialog, not here.
    ui->btnOturumBilgileri->setEnabled(false);
    ui->btnYazdir->setEnabled(false);
    ui->btnGuvenliCikis->setEnabled(false);
    ui->btnBeyannameleriIndir->setEnabled(false);
    ui->btnTahakkuklariIndir->setEnabled(false);
    connect(ui->Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        ui->btnYazdir->setEnabled(i != 0);
        if (i == 0)
            IndirmeleriDurdur();
        else
            IndirmeyeDevamEt();
    });

    fIzleme.setInterval(500);
    connect(&fIzleme, &QTimer::timeout, this, &TEBeyanname::izle);

    ui->Sayfalar->setCurrentIndex(0);
    fSayfa->Yukle(QUrl(EBeyannameSunucuAdresi()));
}

TEBeyanname::~TEBeyanname()
{
    fIzleme.stop();
    if (fBeyanIndirici)
        fBeyanIndirici->Iptal();
    if (fTahakkukIndirici)
        fTahakkukIndirici->Iptal();
}

bool TEBeyanname::FirmayaGore() const
{
    return ui->chkFirmayaGoreArsivle->isChecked();
}

void TEBeyanname::setFirmayaGore(bool Deger)
{
    ui->chkFirmayaGoreArsivle->setChecked(Deger);
}

bool TEBeyanname::OtomatikIndir() const
{
    return ui->chkOtomatikIndir->isChecked();
}

void TEBeyanname::baglanDugmeleri(bool baglanAcik)
{
    ui->btnBaglan->setEnabled(baglanAcik);
    ui->btnGuvenliCikis->setEnabled(!baglanAcik);
}

// ---- Session ----

bool TEBeyanname::OturumAcilmis()
{
    return fSayfa->GovdeHTML().contains(u"ajaxLogout"_s);
}

void TEBeyanname::Baglan(const QString &GonderilecekDosyaAdi)
{
    // A copy for this call: the accountant's credentials never replace the shared ones.
    OrtakParametreleriOku();
    QString kullanici = OrtakParametreler().EBeyanKullanici;
    QString parola = OrtakParametreler().EBeyanParola;
    QString sifre = OrtakParametreler().EBeyanSifre;
    if (!Firma.Muhasebeci.Gib_KullaniciAdi.trimmed().isEmpty()) {
        kullanici = Firma.Muhasebeci.Gib_KullaniciAdi;
        parola = Firma.Muhasebeci.Gib_Parola;
        sifre = Firma.Muhasebeci.Gib_Sifre;
    }
    const struct
    {
        const QString &deger;
        QString ad;
    } alanlar[] = {{kullanici, u"Kullanıcı Adı"_s}, {parola, u"Parola"_s}, {sifre, u"Şifre"_s}};
    for (const auto &a : alanlar)
        if (a.deger.trimmed().isEmpty()) {
            MesajKutusuGoster(u"E-Beyanname sitesine bağlanmak için, ayarlar bölümünden \"%1\" bilgisini girmiş "
                              u"olmanız gerekmektedir."_s.arg(a.ad),
                              u"Eksik Bilgi !"_s, mrProblem, Dugmeler({dgTamam}));
            baglanDugmeleri(true);
            return;
        }
    QByteArray kodlu[3];
    for (int i = 0; i < 3; ++i) {
        bool tamam = true;
        kodlu[i] = UrlKodla(alanlar[i].deger, &tamam);
        if (!tamam) {
            MesajKutusuGoster(u"\"%1\" bilgisinde e-beyanname sisteminin kabul etmediği bir karakter var. Lütfen "
                              u"ayarlar bölümünden düzeltiniz."_s.arg(alanlar[i].ad),
                              u"Eksik Bilgi !"_s, mrProblem, Dugmeler({dgTamam}));
            baglanDugmeleri(true);
            return;
        }
    }
    const QString taban = EBeyannameSunucuAdresi();
    const QByteArray govde = "eyekscommand=" + UrlKodla(u"ajaxlogin"_s) +
                             "&redirectionpath=" + UrlKodla(u"context1"_s) + "&username=" + kodlu[0] +
                             "&password2=" + kodlu[1] + "&password1=" + kodlu[2];
    fSayfa->OnbellegiTemizle();
    fSayfa->Gonder(QUrl(taban + u"/eyeks"_s), govde);
    fSayfa->Bekle();
    const QString R = fSayfa->GovdeHTML();
    const int son = R.indexOf(u"</"_s);
    TOKEN = (son >= 0 ? R.left(son) : R).trimmed();

    // The logout shortcut carries no token: the token stays in memory.
    DosyayaYaz(QDir(BeyanCalismaKlasoru()).filePath(u"EBynCikis.Url"_s),
               "[InternetShortcut]\r\nURL=" + taban.toUtf8() +
                   "/eyeks?eyekscommand=ajaxlogout&redirectionpath=context1\r\n");

    if (R.contains(u"anda birden fazla"_s)) {
        TOKEN.clear();
        MesajKutusuGoster(u"Oturumunuz açık durumda. Aynı anda birden fazla oturum açamazsınız."_s, u"DİKKAT"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        GuvenliCikis(false);
        fSayfa->Yukle(QUrl(taban));
        return;
    }
    if (R.contains(u"ERROR"_s)) {
        TOKEN.clear();
        QString metin = fSayfa->Metin();
        metin.remove(u"FALSE"_s);
        fSayfa->Yukle(QUrl(taban));
        MesajKutusuGoster(metin.trimmed(), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    if (!TOKEN.isEmpty()) {
        fSayfa->Gonder(QUrl(taban + u"/dispatch?cmd=LOGIN"_s), govde + "&TOKEN=" + UrlKodla(TOKEN));
        fSayfa->Bekle();
    }
    IndirmeDurdu = false;
    if (!GonderilecekDosyaAdi.isEmpty()) {
        fGonderilecekDosyaAdi = GonderilecekDosyaAdi;
        if (fSayfa->Yukleniyor())
            fSayfa->Bekle();
        fSayfa->Cagir(u"createPackageUploadForm"_s);
    }
}

bool TEBeyanname::GuvenliCikis(bool ScriptKullan)
{
    IndirmeleriDurdur();
    if (ScriptKullan && OturumAcilmis()) {
        fSayfa->Cagir(u"ajaxLogout"_s, {u"eyeks"_s});
        fSayfa->OnbellegiTemizle();
        return true;
    }
    QByteArray govde = "eyekscommand=ajaxlogout&redirectionpath=context1";
    if (!TOKEN.isEmpty())
        govde += "&TOKEN=" + UrlKodla(TOKEN);
    fSayfa->Gonder(QUrl(EBeyannameSunucuAdresi() + u"/eyeks"_s), govde);
    fSayfa->Bekle();
    fSayfa->OnbellegiTemizle();
    return true;
}

void TEBeyanname::sayfaYuklendi(bool)
{
    if (!fSayfa->HtmlBelgesiVar())
        return;
    ui->btnGuvenliCikis->setEnabled(OturumAcilmis());
    IndirmeListesiOlustur();
    if (!fIzleme.isActive())
        fIzleme.start();
}

void TEBeyanname::izle()
{
    if (ListeHazirlaniyor || fSayfa->Yukleniyor())
        return;
    const int n = fSayfa->OgeSayisi();
    if (n > 0 && quint32(n) != SonElementSayisi) {
        SonElementSayisi = quint32(n);
        IndirmeListesiOlustur();
    }
}

// ---- Documents of the page ----

void TEBeyanname::IndirmeListesiOlustur()
{
    if (ListeHazirlaniyor || !isVisible())
        return;
    baglanDugmeleri(!OturumAcilmis());
    ListeHazirlaniyor = true;
    struct TBitince
    {
        bool &b;
        ~TBitince() { b = false; }
    } bitince{ListeHazirlaniyor};
    EBeyanBelgeleri.clear();
    const QJsonObject sonuc = fSayfa->Calistir(kSatirBetigi).toObject();
    if (sonuc.isEmpty())
        return;
    SonElementSayisi = quint32(sonuc.value(u"n"_s).toInt());
    const bool firmayaGore = FirmayaGore();
    bool beyanVar = false, tahakkukVar = false;
    for (const QJsonValue &s : sonuc.value(u"satirlar"_s).toArray()) {
        EBeyanBelgeleri.append(SatirOku(s.toObject(), firmayaGore, firmaBul));
        beyanVar |= EBeyanBelgeleri.last().fBeyanname;
        tahakkukVar |= EBeyanBelgeleri.last().fTahakkuk;
    }
    if (OtomatikIndir()) {
        ui->btnBeyannameleriIndir->setEnabled(false);
        ui->btnTahakkuklariIndir->setEnabled(false);
        BeyannameleriIndir();
        TahakkuklariIndir();
    } else {
        ui->btnBeyannameleriIndir->setEnabled(beyanVar);
        ui->btnTahakkuklariIndir->setEnabled(tahakkukVar);
    }
}

void TEBeyanname::BeyannameleriIndir()
{
    belgeleriEkle(true);
}

void TEBeyanname::TahakkuklariIndir()
{
    belgeleriEkle(false);
}

void TEBeyanname::belgeleriEkle(bool beyanname)
{
    QStandardItemModel *m = beyanname ? fBeyannameler : fTahakkuklar;
    const bool firmayaGore = FirmayaGore();
    const QString kok = EBeyannameKlasorKoku(firmayaGore);
    for (const TEbeyanBelgesi &b : std::as_const(EBeyanBelgeleri)) {
        if (beyanname ? !b.fBeyanname : !b.fTahakkuk)
            continue;
        const QString kod = beyanname ? b.fBeyanID : b.fTahakkukID;
        if (!m->findItems(kod, Qt::MatchExactly, kKod).isEmpty())
            continue;
        const QString klasor = ArsivKlasoruYolu(b, beyanname, firmayaGore, kok);
        const QString dosya = ArsivDosyaYolu(
            kok, klasor,
            QFileInfo(beyanname ? b.fBeyannameDosyaAdi : b.fTahakkukDosyaAdi).completeBaseName() + u".pdf"_s);
        if (dosya.isEmpty()) {
            qCWarning(lcPortal) << "Belgenin arşiv yolu kurulamadı, satır eklenmedi.";
            continue;
        }
        QList<QStandardItem *> satir;
        for (int k = 0; k < kKolonSayisi; ++k) {
            auto *i = new QStandardItem;
            i->setEditable(false);
            satir << i;
        }
        satir[kSiraNo]->setText(QString::number(m->rowCount() + 1) + u'.');
        satir[kYazdir]->setCheckable(true);
        satir[kYazdir]->setCheckState(Qt::Checked);
        satir[kBeyanTuru]->setText(b.fBeyanTuru);
        satir[kDonem]->setText(b.fDonem);
        satir[kUnvan]->setText(b.fUnvan);
        satir[kVergiDairesi]->setText(b.fVergiDairesi);
        satir[kTCKimlik]->setText(b.fTCKimlik);
        satir[kDurum]->setText(b.fDurum);
        satir[kIndirilmeDurumu]->setText(QFileInfo::exists(dosya) ? kIndirildi : kBekliyor);
        satir[kKod]->setText(kod);
        satir[kDosyaAdi]->setText(dosya);
        satir[kArsivden]->setText((beyanname ? b.fBeyanArsiv : b.fTahakkukArsiv) ? u"Evet"_s : u"Hayır"_s);
        satir[kArsivden]->setData(beyanname ? b.fBeyanArsiv : b.fTahakkukArsiv, Qt::UserRole);
        satir[kGizliBeyanKodu]->setText(b.fBeyanID);
        m->appendRow(satir);
    }
}

// ---- Downloads ----

QString TEBeyanname::sayfadakiToken()
{
    const QString t = fSayfa->AdliOgeDegeri(u"TOKEN"_s);
    return t.isEmpty() ? TOKEN : t;
}

bool TEBeyanname::izgaraSekmesiAcik() const
{
    return ui->Sayfalar->currentIndex() != 0;
}

void TEBeyanname::satirDurumu(QStandardItemModel *m, int satir, const QString &durum)
{
    if (QStandardItem *i = m->item(satir, kIndirilmeDurumu)) {
        i->setText(durum);
        i->setForeground(durum == kIndiriliyor ? QBrush(Qt::blue)
                         : durum == kIndirildi ? QBrush(Qt::darkGreen)
                                               : QBrush());
    }
}

bool TEBeyanname::BeyannameIndirmeyiBaslat(int Satir)
{
    return indirmeyiBaslat(true, Satir);
}

bool TEBeyanname::TahakkukIndirmeyiBaslat(int Satir)
{
    return indirmeyiBaslat(false, Satir);
}

bool TEBeyanname::indirmeyiBaslat(bool beyanname, int satir)
{
    QStandardItemModel *m = beyanname ? fBeyannameler : fTahakkuklar;
    bool &suruyor = beyanname ? fBeyanIndiriliyor : fTahakkukIndiriliyor;
    if (IndirmeDurdu || suruyor || satir < 0 || satir >= m->rowCount())
        return false;
    const QString dosya = hucreMetni(m, satir, kDosyaAdi);
    if (dosya.isEmpty() || QFileInfo::exists(dosya))
        return false;
    (beyanname ? IndirilenBeyannameSatiri : IndirilenTahakkukSatiri) = satir;
    QTableView *g = beyanname ? ui->gridBeyannameler : ui->gridTahakkuklar;
    g->setCurrentIndex(m->index(satir, kBeyanTuru));
    QDir().mkpath(QFileInfo(dosya).absolutePath());

    const bool arsiv = m->item(satir, kArsivden)->data(Qt::UserRole).toBool();
    QByteArray adres = EBeyannameSunucuAdresi().toUtf8();
    if (beyanname)
        adres += "/dispatch?cmd=IMAJ&subcmd=BEYANNAMEGORUNTULE&TOKEN=" + UrlKodla(sayfadakiToken()) +
                 "&beyannameOid=" + UrlKodla(hucreMetni(m, satir, kKod));
    else
        adres += "/dispatch?cmd=IMAJ&subcmd=TAHAKKUKGORUNTULE&TOKEN=" + UrlKodla(sayfadakiToken()) +
                 "&beyannameOid=" + UrlKodla(hucreMetni(m, satir, kGizliBeyanKodu)) +
                 "&tahakkukOid=" + UrlKodla(hucreMetni(m, satir, kKod));
    if (arsiv)
        adres += "&ARSIV=T";
    adres += "&inline=true";

    std::unique_ptr<THttpIstemcisi> &istemci = beyanname ? fBeyanIndirici : fTahakkukIndirici;
    if (!istemci) {
        istemci.reset(HttpIstemcisiOlustur(u"utf-8"_s));
        istemci->KullaniciAraci = HttpTarayiciKullaniciAraci;
        // the session is named only by the token in the address
        istemci->CerezIzinli = false;
        istemci->GovdeSiniri = HttpBelgeGovdeSiniriniOku();
    }
    if (fSayfa->Yukleniyor())
        fSayfa->Bekle();
    suruyor = true;
    satirDurumu(m, satir, kIndiriliyor);
    const THttpSonucu sonuc = istemci->Get(QUrl::fromEncoded(adres));
    suruyor = false;
    if (IndirmeDurdu && sonuc.Tur == hsIptal) {
        satirDurumu(m, satir, kBasarisiz);
        return true;
    }
    // Only a whole PDF is kept; anything else leaves no file behind.
    bool yazildi = false;
    if (sonuc.Basarili() && sonuc.Govde.startsWith("%PDF-")) {
        yazildi = DosyayaYaz(dosya, sonuc.Govde);
    }
    if (yazildi)
        satirDurumu(m, satir, kIndirildi);
    else {
        satirDurumu(m, satir, kBasarisiz);
        dosyaSil(dosya);
    }
    QTimer::singleShot(0, this, [this, beyanname] { siradakiniIndir(beyanname, false, true); });
    return true;
}

void TEBeyanname::SiradakiBeyannameyiIndir(bool F)
{
    siradakiniIndir(true, F, false);
}

void TEBeyanname::SiradakiTahakkukuIndir(bool F)
{
    siradakiniIndir(false, F, false);
}

void TEBeyanname::siradakiniIndir(bool beyanname, bool F, bool zincir)
{
    QStandardItemModel *m = beyanname ? fBeyannameler : fTahakkuklar;
    if (IndirmeDurdu || (beyanname ? fBeyanIndiriliyor : fTahakkukIndiriliyor))
        return;
    if (!F && !izgaraSekmesiAcik())
        return;
    if (!OturumAcilmis())
        return;
    // After a download the search goes on without the rows that failed in this run, so a failing document is not
    // asked for again and again; a tab switch or a re-download tries them once more.
    auto dene = [&](int r) {
        if (zincir && hucreMetni(m, r, kIndirilmeDurumu) == kBasarisiz)
            return false;
        return indirmeyiBaslat(beyanname, r);
    };
    const int simdiki = beyanname ? IndirilenBeyannameSatiri : IndirilenTahakkukSatiri;
    for (int r = simdiki + 1; r < m->rowCount(); ++r)
        if (dene(r))
            return;
    for (int r = 0; r <= simdiki && r < m->rowCount(); ++r)
        if (dene(r))
            return;
}

void TEBeyanname::IndirmeyeDevamEt()
{
    IndirmeDurdu = false;
    SiradakiBeyannameyiIndir(true);
    SiradakiTahakkukuIndir(true);
}

void TEBeyanname::IndirmeleriDurdur()
{
    fSayfa->setEnabled(false);
    IndirmeDurdu = true;
    if (fBeyanIndiriliyor && fBeyanIndirici)
        fBeyanIndirici->Iptal();
    if (fTahakkukIndiriliyor && fTahakkukIndirici)
        fTahakkukIndirici->Iptal();
    fSayfa->setEnabled(true);
}

void TEBeyanname::IndirilenlerKlasorunuBosalt()
{
    IndirmeleriDurdur();
    fBeyannameler->removeRows(0, fBeyannameler->rowCount());
    fTahakkuklar->removeRows(0, fTahakkuklar->rowCount());
    IndirilenBeyannameSatiri = IndirilenTahakkukSatiri = -1;
}

// ---- Grids ----

void TEBeyanname::izgarayiKur(QTableView *g, QStandardItemModel *m, bool beyanname)
{
    const QStringList basliklar = {u"Sıra No."_s,
                                   u"Yazdır"_s,
                                   u"Beyanname Türü"_s,
                                   u"Dönem"_s,
                                   u"Adı Soyadı (Ünvanı)"_s,
                                   u"Vergi Dairesi"_s,
                                   u"T.C. Kimlik / Vergi No."_s,
                                   u"Durum"_s,
                                   u"İndirilme Durumu"_s,
                                   beyanname ? u"Beyanname Kodu"_s : u"Tahakkuk Kodu"_s,
                                   u"Dosya Adı"_s,
                                   u"Arşivden"_s,
                                   u"Beyanname Kodu"_s};
    m->setHorizontalHeaderLabels(basliklar);
    g->setModel(m);
    g->setColumnHidden(kGizliBeyanKodu, true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->installEventFilter(this);
    connect(g, &QTableView::customContextMenuRequested, this,
            [this, g, beyanname](const QPoint &p) { izgaraMenusu(g, beyanname, p); });
    connect(g, &QTableView::doubleClicked, this, [this, g] {
        const QString f = odakDosyasi(g);
        if (!f.isEmpty())
            DosyaAc(f);
    });
}

QString TEBeyanname::odakDosyasi(QTableView *g) const
{
    const QModelIndex i = g->currentIndex();
    if (!i.isValid())
        return {};
    const QString f = hucreMetni(static_cast<QStandardItemModel *>(g->model()), i.row(), kDosyaAdi);
    return QFileInfo::exists(f) ? f : QString();
}

void TEBeyanname::isaretle(QTableView *g, bool sadeceSecilenler, bool deger)
{
    auto *m = static_cast<QStandardItemModel *>(g->model());
    const QModelIndexList secili = g->selectionModel()->selectedRows();
    for (int r = 0; r < m->rowCount(); ++r)
        if (!sadeceSecilenler || secili.contains(m->index(r, 0)))
            m->item(r, kYazdir)->setCheckState(deger ? Qt::Checked : Qt::Unchecked);
}

void TEBeyanname::yenidenIndir(QTableView *g, bool beyanname)
{
    auto *m = static_cast<QStandardItemModel *>(g->model());
    for (const QModelIndex &i : g->selectionModel()->selectedRows()) {
        satirDurumu(m, i.row(), kBekliyor);
        dosyaSil(hucreMetni(m, i.row(), kDosyaAdi));
    }
    siradakiniIndir(beyanname, false, false);
}

void TEBeyanname::izgaraMenusu(QTableView *g, bool beyanname, const QPoint &nokta)
{
    QMenu menu(this);
    const QString dosya = odakDosyasi(g);
    QAction *goruntule = menu.addAction(beyanname ? u"Bu Beyannameyi &Görüntüle"_s : u"Bu Tahakkuku &Görüntüle"_s);
    QAction *yazdir = menu.addAction(beyanname ? u"Bu Beyannameyi &Yazdır"_s : u"Bu Tahakkuku &Yazdır"_s);
    goruntule->setEnabled(!dosya.isEmpty());
    yazdir->setEnabled(!dosya.isEmpty());
    menu.addSeparator();
    QAction *tumu = menu.addAction(u"&Tümünü İşaretle"_s);
    QAction *hicbiri = menu.addAction(u"Tüm İşaretleri &Kaldır"_s);
    QAction *secilen = menu.addAction(u"&Seçilenleri İşaretle"_s);
    QAction *secilenKaldir =
        menu.addAction(beyanname ? u"Seçilenlerin İşaretleri&ni Kaldır"_s : u"Seçilenlerin İşareti&ni Kaldır"_s);
    menu.addSeparator();
    QAction *yeniden =
        menu.addAction(beyanname ? u"Seçilen Beyannameleri Yeniden İndir"_s : u"Seçilen Tahakkukları Yeniden İndir"_s);
    QAction *secim = menu.exec(g->viewport()->mapToGlobal(nokta));
    if (secim == goruntule && !dosya.isEmpty())
        DosyaAc(dosya);
    else if (secim == yazdir && !dosya.isEmpty())
        PdfYazdirmaDialogu()->Execute({dosya});
    else if (secim == tumu || secim == hicbiri)
        isaretle(g, false, secim == tumu);
    else if (secim == secilen || secim == secilenKaldir)
        isaretle(g, true, secim == secilen);
    else if (secim == yeniden)
        yenidenIndir(g, beyanname);
}

bool TEBeyanname::eventFilter(QObject *nesne, QEvent *olay)
{
    auto *g = qobject_cast<QTableView *>(nesne);
    if (g && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        auto *m = static_cast<QStandardItemModel *>(g->model());
        if (tus == Qt::Key_Space) {
            for (const QModelIndex &i : g->selectionModel()->selectedRows()) {
                QStandardItem *it = m->item(i.row(), kYazdir);
                it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            return true;
        }
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            const QString f = odakDosyasi(g);
            if (!f.isEmpty())
                DosyaAc(f);
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- Printing and the archive ----

QStringList TEBeyanname::YazdirilacakDosyalar() const
{
    QStringList l;
    if (!izgaraSekmesiAcik())
        return l;
    QTableView *g = ui->Sayfalar->currentIndex() == 1 ? ui->gridBeyannameler : ui->gridTahakkuklar;
    auto *m = static_cast<QStandardItemModel *>(g->model());
    for (int gorunen = 0; gorunen < m->rowCount(); ++gorunen) {
        const int r = g->verticalHeader()->logicalIndex(gorunen);
        const QString f = hucreMetni(m, r, kDosyaAdi);
        if (m->item(r, kYazdir)->checkState() == Qt::Checked && QFileInfo::exists(f))
            l << f;
    }
    return l;
}

void TEBeyanname::Yazdir()
{
    if (izgaraSekmesiAcik())
        PdfYazdirmaDialogu()->Execute(YazdirilacakDosyalar());
}

void TEBeyanname::ArsivKlasoruAc()
{
    EBeyanArsivKlasorunuAc();
}

void EBeyanArsivKlasorunuAc()
{
    if (Firma.GercekKod.trimmed().isEmpty()) {
        MesajKutusuGoster(u"Arşiv klasörü için öncelikle firma seçiniz."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return;
    }
    if (FirmayaGoreArsivleOku()) {
        const QString firmaKodu = GuvenliDosyaParcasi(Firma.GercekKod.trimmed());
        const QString klasor = EBeyannameKlasorKoku(true) + firmaKodu;
        if (!firmaKodu.isEmpty() && QFileInfo(klasor).isDir())
            DosyaAc(klasor);
    } else {
        QDir().mkpath(EBeyannameKlasorKoku(false));
        DosyaAc(EBeyannameKlasorKoku(false));
    }
}

void TWindowstanYazdir_Sanal::Execute(const QStringList &Dosyalar)
{
    fDokumanListesi = Dosyalar;
    QPrinter yazici(QPrinter::HighResolution);
    QPrintDialog dialog(&yazici);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage);
    if (ModalGoster(&dialog) != QDialog::Accepted)
        return;
    QPainter kalem;
    bool ilkSayfa = true;
    for (const QString &dosya : std::as_const(fDokumanListesi)) {
        QPdfDocument pdf;
        if (pdf.load(dosya) != QPdfDocument::Error::None)
            continue;
        for (int s = 0; s < pdf.pageCount(); ++s) {
            const QSizeF boy = pdf.pagePointSize(s);
            yazici.setPageOrientation(boy.width() > boy.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
            if (ilkSayfa) {
                if (!kalem.begin(&yazici))
                    return;
                ilkSayfa = false;
            } else
                yazici.newPage();
            const QRect alan = kalem.viewport();
            const QSize hedef = boy.scaled(alan.size(), Qt::KeepAspectRatio).toSize();
            const QImage resim = pdf.render(s, hedef);
            kalem.drawImage(QPoint(alan.x() + (alan.width() - hedef.width()) / 2, alan.y()), resim);
        }
    }
    if (!ilkSayfa)
        kalem.end();
}

TWindowstanYazdir_Sanal *PdfYazdirmaDialogu()
{
    static TWindowstanYazdir_Sanal d;
    return &d;
}

// ---- Through the navigator ----

TEBeyanname *EBeyannameFormu()
{
    return qobject_cast<TEBeyanname *>(ProjeFormuAlVeyaAc(u"EBeyanname"_s, &TEBeyanname::staticMetaObject));
}

void EBeyannameSinifiniKaydet()
{
    FormSinifiKaydet(TEBeyanname::staticMetaObject, [](QWidget *sahip) { return new TEBeyanname(sahip); });
}
