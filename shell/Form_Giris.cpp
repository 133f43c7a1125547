#include "shell/Form_Giris.h"
#include "shell/EskiVeriAktarimi.h"
#include "ui_Form_Giris.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParolaOzeti.h"
#include "common/ProgramKlasorleri.h"
#include "database/Ayarlar.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/GenelAyarlar.h"
#include "shell/GizliDepo.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/Servisler.h"
#include "shell/SunucuAraclari.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"
#include "shell/Yetkiler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

QString CalismaKlasoru;
QString YedekKlasoru;
QString EBeyannameKlasoru;
QString EArsivKlasoru;
bool VeriAktarimiDurdur = false;
bool AlanKisaltmaUyarisiKapali = false;
TSplash *Splash = nullptr;

namespace {

Q_LOGGING_CATEGORY(lcGiris, "pelorin.shell.giris", QtInfoMsg)

const QString kYonetici = QStringLiteral("yönetici");

// The secret store's key of the remembered user's password.
QString parolaAnahtari(const QString &kullaniciNo)
{
    return QStringLiteral("Oturum Bilgisi/") + kullaniciNo;
}

QSettings oturumAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KORDIVAN"), QStringLiteral("Ver.4"));
}

// A focus move made with a key: styles draw the focus frame only after such moves, and a plain focus change
// would leave the button the user reached with Enter looking as if nothing had the focus.
void tuslaOdaklan(QWidget *kontrol)
{
    if (KontroleOdaklan(kontrol))
        kontrol->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

QString klasorSonu(QString klasor)
{
    if (!klasor.isEmpty() && !klasor.endsWith('/') && !klasor.endsWith('\\'))
        klasor += '/';
    return klasor;
}

TSplash::TKlasorSecici &klasorSecici()
{
    static TSplash::TKlasorSecici secici;
    return secici;
}

// The main data module lives as long as the application once the login made it.
class TDataSahibi : public QObject
{
public:
    explicit TDataSahibi(QObject *ust) : QObject(ust) {}
    TData data;
};

// The database's module: the login window opens the chosen folder's database with it.
void veriModulunuOlustur()
{
    if (!Data)
        new TDataSahibi(qApp);
}

// With the reference module, whose lists only the screens after the login read.
void veriModulleriniOlustur()
{
    veriModulunuOlustur();
    if (!memData)
        ReferansVerisiKancalariniBagla(*new TmemData(qApp));
}

// A local folder needs no server: the engine is embedded. "host:/path" or "host/port:/path" asks whether the
// server answers on its port.
bool sunucuYolu(const QString &klasor)
{
    return !klasor.startsWith('/') && klasor.indexOf(':') > 1;
}

// The login's locations as its form lists them, each folder once: the local disk, the working folders the general
// settings define on this computer, the session's own. The one chosen at the start is the last working location,
// else the settings' default folder when there is no last location, else the first.
struct TGirisKonumu
{
    QString Ad;
    QString Klasor;
    bool Sunucu = false;
};

QList<TGirisKonumu> girisKonumlari(int &secili)
{
    QList<TGirisKonumu> konumlar;
    const auto ekle = [&](const QString &ad, const QString &klasor, bool sunucu) {
        for (int i = 0; i < konumlar.size(); ++i)
            if (klasorSonu(konumlar.at(i).Klasor) == klasorSonu(klasor))
                return i;
        konumlar.append({ad, klasor, sunucu});
        return int(konumlar.size() - 1);
    };
    ekle(QStringLiteral("Yerel Disk Üzerinde Çalış"), VarsayilanVeriKlasoru(), false);
    int varsayilan = -1;
    for (const TVeriKlasoruTanimi &t : GenelAyarlariOku().Klasorler)
        if (!t.Klasor.trimmed().isEmpty()) {
            const int i = ekle(t.KlasorAdi, t.Klasor.trimmed(), sunucuYolu(t.Klasor.trimmed()));
            if (t.Varsayilan)
                varsayilan = i;
        }
    QSettings ayarlar = oturumAyarlari();
    ayarlar.beginGroup(QStringLiteral("Oturum Bilgisi"));
    for (const QString &klasor : ayarlar.value(QStringLiteral("Veri Klasörleri")).toStringList())
        if (!klasor.trimmed().isEmpty())
            ekle(QDir::toNativeSeparators(klasor), klasor, sunucuYolu(klasor));
    const QString son = klasorSonu(ayarlar.value(QStringLiteral("Çalışma Konumu")).toString());
    secili = son.isEmpty() && varsayilan >= 0 ? varsayilan : 0;
    for (int i = 0; i < konumlar.size(); ++i)
        if (!son.isEmpty() && klasorSonu(konumlar.at(i).Klasor) == son)
            secili = i;
    return konumlar;
}

// The last working location or one of the listed data folders of the session settings.
bool hatirlananKlasor(const QString &klasor)
{
    QSettings ayarlar = oturumAyarlari();
    ayarlar.beginGroup(QStringLiteral("Oturum Bilgisi"));
    const QString aranan = klasorSonu(klasor);
    if (klasorSonu(ayarlar.value(QStringLiteral("Çalışma Konumu")).toString()) == aranan)
        return true;
    const QStringList klasorler = ayarlar.value(QStringLiteral("Veri Klasörleri")).toStringList();
    return std::any_of(klasorler.cbegin(), klasorler.cend(),
                       [&](const QString &k) { return !k.trimmed().isEmpty() && klasorSonu(k) == aranan; });
}

// The unsalted digest of an older database, replaced by the salted form once its password let the user in. Only
// the value that was read is replaced, so a password changed meanwhile on another computer stays. The rewrite is
// not the login's business: a row held by another workstation or a read-only database keeps the old value, and the
// next login tries again.
void eskiParolaOzetiniYenile(TKullaniciBilgisi &kullanici, const QString &parola)
{
    if (!Data || !Data->dbData.Connected())
        return;
    const QString yeni = ParolaOzetiOlustur(parola);
    try {
        TSorgu s(&Data->dbData, Data->taUpdate());
        s.SetSQL(QStringLiteral("UPDATE YON_KULLANICILAR SET PAROLA = :YENI WHERE ID = :ID AND PAROLA = :ESKI"));
        s.ParamByName(QStringLiteral("YENI")).SetValue(yeni);
        s.ParamByName(QStringLiteral("ID")).SetValue(kullanici.KullaniciID);
        s.ParamByName(QStringLiteral("ESKI")).SetValue(kullanici.Parola);
        s.ExecQuery();
        Data->taUpdate()->CommitRetaining();
    } catch (const TVeritabaniHatasi &e) {
        qCWarning(lcGiris) << "the older password digest was not rewritten:" << e.Mesaj();
        try {
            Data->taUpdate()->RollbackRetaining();
        } catch (const TVeritabaniHatasi &) {
        }
        return;
    }
    kullanici.Parola = yeni;
}

// Once after an upgrade whose migrations had to remove rows: which ones, and the copy that still holds them.
void kaldirilanKayitlariBildir()
{
    if (!Data || Data->KaldirilanKayitlar().isEmpty())
        return;
    const QStringList &kayitlar = Data->KaldirilanKayitlar();
    // no copy is taken of a database made anew for an import: its rows are still in the data they came from
    const QString nerede = Data->SonYedek().isEmpty()
                               ? QStringLiteral("Kaldırılan kayıtlar, aktarılan verilerde durmaktadır.")
                               : QStringLiteral("Kaldırılan kayıtlar, güncelleme öncesinde alınan yedekte "
                                                "durmaktadır:\n%1")
                                     .arg(QDir::toNativeSeparators(Data->SonYedek()));
    MesajKutusuGoster(QStringLiteral("Veritabanı güncellenirken aşağıdaki %1 kayıt kaldırıldı. %2")
                          .arg(kayitlar.size())
                          .arg(nerede),
                      QStringLiteral("VERİTABANI GÜNCELLENDİ"), mrDikkat1, Dugmeler({dgTamam}), dgTanimsiz, &kayitlar);
}

bool mantiksal(const QVariant &v, bool varsayilan)
{
    if (v.isNull() || !v.isValid())
        return varsayilan;
    // "True"/"False" or a number, as the settings screen stores them
    return VariantMantiksalaCevir(v);
}

QChar ayracKarakteri(const QString &deger)
{
    if (deger == QStringLiteral("Boşluk"))
        return QLatin1Char(' ');
    return deger.at(0);
}

} // namespace

QString VarsayilanVeriKlasoru()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Veri");
}

void DurumBildir(const QString &Metin)
{
    if (Splash)
        Splash->Durum(Metin, true);
}

// ---- User check and rights ----

bool KullaniciDogrula(const QString &KullaniciNo, const QString &Parola)
{
    const QString yoneticiParolasi = VarsayilanYoneticiParolasi();
    // the code is found whatever its letter case, as the user form may have changed it while it was typed
    QString kod = KayitliKullaniciKodu(KullaniciNo);
    if (kod.isEmpty())
        kod = Yetki::YerlesikYoneticiMi(KullaniciNo) ? kYonetici : KullaniciNo;
    const bool bulundu = YoneticiKullanicisiEkle(AktifKullanici, SonCalisilan, kod, true, yoneticiParolasi);
    // an empty stored value opens with no typed text
    const bool sonuc = bulundu && ParolaDogrula(Parola, AktifKullanici.Parola);
    if (sonuc && EskiParolaOzetiMi(AktifKullanici.Parola))
        eskiParolaOzetiniYenile(AktifKullanici, Parola);
    AktifKullanici.VeriTabaniAdi = Splash ? Splash->cKonumlar->currentText() : QString();
    if (Data)
        AktifKullanici.VeriTabani = Data->dbData.DatabaseName;
    return sonuc;
}

void YetkiGrubuDegerleriniYukle()
{
    // the catalogue is made once, when the first user's rights need it; a second login must not list every right
    // twice
    if (!Yetki::GlobalYetkiler || Yetki::GlobalYetkiler->YetkiListesi().Count() == 0)
        Yetki::YetkiKatalogunuOlustur();
    Yetki::KullaniciYetkileriniYukle(*Yetki::GlobalYetkiler, AktifKullanici.KullaniciKodu,
                                     AktifKullanici.YetkiGrupKodu);
}

bool YoneticiParolasiBos()
{
    if (!Data || !Data->dbData.Connected())
        return false;
    TSorgu s(&Data->dbData, Data->taReadOnly());
    s.SetSQL(QStringLiteral("SELECT PAROLA FROM YON_KULLANICILAR WHERE KULLANICI_KODU = :KOD"));
    s.ParamByName(QStringLiteral("KOD")).SetValue(kYonetici);
    s.ExecQuery();
    if (s.Eof())
        return false;
    return s.Value(0).toString().trimmed().isEmpty();
}

bool YoneticiParolasiAta(const QString &Parola)
{
    if (Parola.isEmpty() || !Data || !Data->dbData.Connected())
        return false;
    {
        // only a missing digest is filled here; a set password changes on the users screen
        TSorgu s(&Data->dbData, Data->taUpdate());
        s.SetSQL(QStringLiteral("UPDATE YON_KULLANICILAR SET PAROLA = :PAROLA WHERE KULLANICI_KODU = :KOD AND "
                                "(PAROLA IS NULL OR PAROLA = '')"));
        s.ParamByName(QStringLiteral("PAROLA")).SetValue(ParolaOzetiOlustur(Parola));
        s.ParamByName(QStringLiteral("KOD")).SetValue(kYonetici);
        s.ExecQuery();
    }
    Data->taUpdate()->CommitRetaining();
    return !YoneticiParolasiBos();
}

void BolgeselAyarlariUygula()
{
    if (mantiksal(AyarOku(atKullanici, QStringLiteral("ayrBolgeselSistemAyarlari")), true))
        return;
    TBicimAyarlari &b = BicimAyarlari();
    const QString tarihAyraci = AyarOku(atKullanici, QStringLiteral("ayrBolgeselTarihAyraci")).toString();
    if (!tarihAyraci.trimmed().isEmpty())
        b.TarihAyraci = tarihAyraci.at(0);
    QString tarihBicimi = AyarOku(atKullanici, QStringLiteral("ayrBolgeselTarihBicimi")).toString();
    if (!tarihBicimi.trimmed().isEmpty()) {
        tarihBicimi.replace('g', 'd').replace('a', 'm').replace('.', b.TarihAyraci);
        b.KisaTarihBicimi = tarihBicimi;
    }
    const QString binlik = AyarOku(atKullanici, QStringLiteral("ayrBolgeselParaBinlikAyraci")).toString();
    if (!binlik.trimmed().isEmpty())
        b.BinlikAyraci = ayracKarakteri(binlik);
    const QString kusurat = AyarOku(atKullanici, QStringLiteral("ayrBolgeselParaKusuratAyraci")).toString();
    if (!kusurat.trimmed().isEmpty())
        b.OndalikAyraci = ayracKarakteri(kusurat);
    if (const QVariant hane = AyarOku(atKullanici, QStringLiteral("ayrBolgeselParaKusuratHanesi")); !hane.isNull())
        b.ParaOndalikBasamagi = hane.toInt();
    if (const QVariant bicim = AyarOku(atKullanici, QStringLiteral("ayrBolgeselParaBicimi")); !bicim.isNull())
        b.ParaSimgesiKonumu = bicim.toInt();
    const QString simge = AyarOku(atKullanici, QStringLiteral("ayrBolgeselParaSimgesi")).toString();
    b.ParaSimgesi = simge == QStringLiteral("TL (Simge)") ? QStringLiteral("₺") : simge;
}

// ---- The first administrator's password ----

TYoneticiParolasiFormu::TYoneticiParolasiFormu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("YoneticiParolasiFormu"));
    setWindowTitle(QStringLiteral("YÖNETİCİ PAROLASI"));
    auto *duzen = new QVBoxLayout(this);
    auto *aciklama = new QLabel(QStringLiteral("Yönetici (yönetici) kullanıcısının parolası henüz belirlenmemiş.\n"
                                               "Lütfen ilk girişten önce yönetici parolasını belirleyiniz."),
                                this);
    aciklama->setWordWrap(true);
    duzen->addWidget(aciklama);
    auto *alanlar = new QFormLayout();
    edParola = new QLineEdit(this);
    edParola->setObjectName(QStringLiteral("edParola"));
    edParola->setEchoMode(QLineEdit::Password);
    edParolaTekrar = new QLineEdit(this);
    edParolaTekrar->setObjectName(QStringLiteral("edParolaTekrar"));
    edParolaTekrar->setEchoMode(QLineEdit::Password);
    alanlar->addRow(QStringLiteral("Parola :"), edParola);
    alanlar->addRow(QStringLiteral("Parola (Tekrar) :"), edParolaTekrar);
    duzen->addLayout(alanlar);
    auto *dugmeler = new QDialogButtonBox(this);
    btnTamam = dugmeler->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    btnIptal = dugmeler->addButton(QStringLiteral("&İptal"), QDialogButtonBox::RejectRole);
    btnTamam->setDefault(true);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    duzen->addWidget(dugmeler);
    // before the program's own key handling, which would only move on from the last field
    qApp->installEventFilter(this);
}

bool TYoneticiParolasiFormu::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::KeyPress && (nesne == edParola || nesne == edParolaTekrar)) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (nesne == edParola)
                tuslaOdaklan(edParolaTekrar);
            else
                btnTamam->click();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// ---- The login form ----

void TSplash::KlasorSeciciAta(TKlasorSecici secici)
{
    klasorSecici() = std::move(secici);
}

TSplash::TSplash(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TSplash>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("Splash"));
    cKonumlar = ui->cKonumlar;
    btnKlasorSec = ui->btnKlasorSec;
    Edit1 = ui->Edit1;
    Edit2_NM = ui->Edit2_NM;
    cHatirla = ui->cHatirla;
    btnGiris = ui->btnGiris;
    btnKapat = ui->btnKapat;
    btnAyarlar = ui->btnAyarlar;
    aPelorin3VerileriniAktar = ui->aPelorin3VerileriniAktar;
    Label1 = ui->Label1;
    Label3 = ui->Label3;
    Image1 = ui->Image1;
    cxProgressBar1 = ui->cxProgressBar1;
    dxActivityIndicator1 = ui->dxActivityIndicator1;
    cxPageControl1 = ui->cxPageControl1;
    tabOturumAc = ui->tabOturumAc;
    pnlDugmeler = ui->pnlDugmeler;

    SonProgressZaman = quint32(QDateTime::currentMSecsSinceEpoch());
    fPelorin3VerileriniAktar = false;
    OnyuklemeEkraniniKapat();
    Splash = this;
    // the main window's status bar takes the notices back when this form goes
    fOncekiDurumBildir = ReferansServisleri().DurumBildirOlayi;
    fOncekiGocDurumu = KabukServisleri().GocDurumuBildir;
    fOncekiGocMesguliyeti = KabukServisleri().GocMesguliyetiBildir;
    ReferansServisleri().DurumBildirOlayi = [](const QString &m) { DurumBildir(m); };
    KabukServisleri().GocDurumuBildir = [](const QString &m) { DurumBildir(m); };
    KabukServisleri().GocMesguliyetiBildir = [](bool mesgul) {
        if (!Splash)
            return;
        if (mesgul)
            Splash->IlerlemeBasladi(true, 0);
        else
            Splash->IlerlemeBitti();
    };

    Label1->clear();
    Label1->hide();
    const QStringList surum = QString::fromLatin1(PELORIN_VERSION).split('.');
    QStringList parcalar;
    for (int i = 0; i < 3; ++i)
        parcalar << QString::number(i < surum.size() ? surum.at(i).toInt() : 0);
    Label3->setText(parcalar.join('.'));
    QFont baslik = Image1->font();
    baslik.setPointSizeF(baslik.pointSizeF() * 1.8);
    baslik.setBold(true);
    Image1->setFont(baslik);

    btnAyarlar->setEnabled(false);
    aPelorin3VerileriniAktar->hide();
    // the database server tools: server, system and whole-database backup pages
    SunucuSayfalariniEkle(this, cxPageControl1);
    cxPageControl1->setCurrentWidget(tabOturumAc);
    // the login's progress bars; the database upgrade and the migrations write here as well
    cxProgressBar1->hide();
    dxActivityIndicator1->hide();

    OturumAcik = false;

    KonumlariDoldur();
    // the form's keys come before the program's own moving between editors
    qApp->installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);

    connect(btnGiris, &QPushButton::clicked, this, &TSplash::btnGirisClick);
    connect(aPelorin3VerileriniAktar, &QPushButton::clicked, this, &TSplash::aPelorin3VerileriniAktarClick);
    connect(btnKapat, &QPushButton::clicked, this, &TSplash::btnKapatClick);
    connect(btnKlasorSec, &QToolButton::clicked, this, &TSplash::btnKlasorSecClick);
    connect(cKonumlar, &QComboBox::activated, this, [this] {
        // a different folder gets its database ready (and its administrator's password) at once
        if (SeciliKlasor() != fHazirlananKlasor)
            QTimer::singleShot(0, this, [this] { VeritabaniniHazirla(); });
    });
}

TSplash::~TSplash()
{
    VeriAktarimiDurdur = true;
    if (Splash == this) {
        Splash = nullptr;
        ReferansServisleri().DurumBildirOlayi = fOncekiDurumBildir;
        KabukServisleri().GocDurumuBildir = fOncekiGocDurumu;
        KabukServisleri().GocMesguliyetiBildir = fOncekiGocMesguliyeti;
    }
}

void TSplash::KonumlariDoldur()
{
    cKonumlar->clear();
    int secili = 0;
    for (const TGirisKonumu &k : girisKonumlari(secili))
        KonumEkle(k.Ad, k.Klasor, k.Sunucu ? 1 : 0);
    cKonumlar->setCurrentIndex(secili);
}

QString BaslangicVeriKlasoru()
{
    int secili = 0;
    const QString klasor = girisKonumlari(secili).value(secili).Klasor;
    return klasorSonu(klasor.isEmpty() ? VarsayilanVeriKlasoru() : klasor);
}

namespace {

// The style's drive pictures in three sizes, read as PNG by name: asked of the style, the image reader loads every
// image plugin to guess their format. A size is read the first time a drawing needs it, chosen as Qt's own icon
// engine chooses among the sizes (the smallest that covers the request, else the largest), so the login form reads
// only the small picture of the drives it lists.
class TSurucuSimgesi : public QIconEngine
{
public:
    explicit TSurucuSimgesi(QLatin1String ad) : fAd(ad) {}
    QIconEngine *clone() const override { return new TSurucuSimgesi(*this); }
    QList<QSize> availableSizes(QIcon::Mode kip, QIcon::State durum) override
    {
        if (kip != QIcon::Normal || durum != QIcon::Off)
            return {};
        QList<QSize> boylar;
        for (int boy : kBoylar)
            boylar << QSize(boy, boy);
        return boylar;
    }
    QSize actualSize(const QSize &boyut, QIcon::Mode, QIcon::State) override
    {
        QSize gercek(secilenBoy(boyut), secilenBoy(boyut));
        if (gercek.width() > boyut.width() || gercek.height() > boyut.height())
            gercek.scale(boyut, Qt::KeepAspectRatio);
        return gercek;
    }
    QPixmap pixmap(const QSize &boyut, QIcon::Mode kip, QIcon::State durum) override
    {
        return resim(secilenBoy(boyut)).pixmap(boyut, kip, durum);
    }
    void paint(QPainter *ressam, const QRect &alan, QIcon::Mode kip, QIcon::State durum) override
    {
        const QPaintDevice *aygit = ressam->device();
        const qreal oran = aygit ? aygit->devicePixelRatio() : qApp->devicePixelRatio();
        ressam->drawPixmap(alan, pixmap(alan.size() * oran, kip, durum));
    }

private:
    static constexpr int kBoylar[] = {16, 32, 128};
    static int secilenBoy(const QSize &boyut)
    {
        for (int boy : kBoylar)
            if (boy * boy >= boyut.width() * boyut.height())
                return boy;
        return kBoylar[std::size(kBoylar) - 1];
    }
    // one picture of one size as an icon of its own, read once in the process
    QIcon resim(int boy) const
    {
        static QHash<QString, QIcon> okunanlar;
        const QString yol = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(fAd).arg(boy);
        auto bulunan = okunanlar.constFind(yol);
        if (bulunan != okunanlar.cend())
            return *bulunan;
        QImageReader okuyucu(yol, "png");
        okuyucu.setAutoDetectImageFormat(false);
        const QImage okunan = okuyucu.read();
        QIcon simge;
        if (!okunan.isNull())
            simge.addPixmap(QPixmap::fromImage(okunan));
        okunanlar.insert(yol, simge);
        return simge;
    }
    QLatin1String fAd;
};

QIcon surucuSimgesi(bool ag)
{
    return QIcon(new TSurucuSimgesi(ag ? QLatin1String("networkdrive") : QLatin1String("harddrive")));
}

} // namespace

int TSplash::KonumEkle(const QString &Adi, const QString &Klasor, int Resim)
{
    for (int i = 0; i < cKonumlar->count(); ++i)
        if (klasorSonu(cKonumlar->itemData(i).toString()) == klasorSonu(Klasor))
            return i;
    cKonumlar->addItem(surucuSimgesi(Resim == 1), Adi, Klasor);
    return cKonumlar->count() - 1;
}

QString TSplash::SeciliKlasor() const
{
    const QString klasor = cKonumlar->currentData().toString();
    return klasorSonu(klasor.isEmpty() ? VarsayilanVeriKlasoru() : klasor);
}

void TSplash::btnKlasorSecClick()
{
    const QString klasor =
        klasorSecici() ? klasorSecici()()
                       : QFileDialog::getExistingDirectory(this, QStringLiteral("Veri Klasörü Seçin"), SeciliKlasor());
    if (klasor.isEmpty())
        return;
    const int i = KonumEkle(QDir::toNativeSeparators(klasor), klasor, 0);
    cKonumlar->setCurrentIndex(i);
    QSettings ayarlar = oturumAyarlari();
    ayarlar.beginGroup(QStringLiteral("Oturum Bilgisi"));
    QStringList klasorler = ayarlar.value(QStringLiteral("Veri Klasörleri")).toStringList();
    if (!klasorler.contains(klasor) && klasorSonu(klasor) != klasorSonu(VarsayilanVeriKlasoru()))
        klasorler << klasor;
    ayarlar.setValue(QStringLiteral("Veri Klasörleri"), klasorler);
    if (SeciliKlasor() != fHazirlananKlasor)
        VeritabaniniHazirla();
}

void TSplash::Open()
{
    cxPageControl1->show();
    show();
    HatirlananGirisiOku();
    KontroleOdaklan(Edit1->text().isEmpty() ? static_cast<QWidget *>(Edit1) : static_cast<QWidget *>(Edit2_NM));
    const bool zipla = ParametreVarMi(QStringLiteral("ZIPLA")) > 0;
    // compared exactly, letter case included
    const bool aktar = QCoreApplication::arguments().mid(1).contains(QStringLiteral("@VerileriAktar"));
    QTimer::singleShot(0, this, [this, zipla, aktar] {
        VeritabaniniHazirla();
        if (aktar)
            aPelorin3VerileriniAktarClick();
        else if (zipla)
            btnGirisClick();
    });
}

void TSplash::HatirlananGirisiOku()
{
    QSettings ayarlar = oturumAyarlari();
    ayarlar.beginGroup(QStringLiteral("Oturum Bilgisi"));
    // The last user's code comes back whatever "Beni hatırla" said; only the password waits for it.
    const QString kullaniciNo = ayarlar.value(QStringLiteral("Kullanıcı No.")).toString();
    Edit1->setText(kullaniciNo);
    if (!ayarlar.value(QStringLiteral("Hatırla"), false).toBool())
        return;
    cHatirla->setChecked(true);
    if (kullaniciNo.isEmpty())
        return;
    // without a secret store nothing comes back and the password is simply not filled in
    GizliDepodanOku(parolaAnahtari(kullaniciNo), this, [this, kullaniciNo](const QString &parola) {
        if (Edit2_NM->text().isEmpty() && Edit1->text() == kullaniciNo)
            Edit2_NM->setText(parola);
    });
}

void TSplash::GirisBilgileriniHatirla()
{
    const bool hatirla = cHatirla->isChecked();
    const QString kullaniciNo = Edit1->text();
    {
        QSettings ayarlar = oturumAyarlari();
        ayarlar.beginGroup(QStringLiteral("Oturum Bilgisi"));
        ayarlar.setValue(QStringLiteral("Hatırla"), hatirla);
        ayarlar.setValue(QStringLiteral("Kullanıcı No."), kullaniciNo);
        ayarlar.setValue(QStringLiteral("Çalışma Konumu"), SeciliKlasor());
        // the password never stands in the settings, not even protected
        ayarlar.remove(QStringLiteral("Parola"));
    }
    if (kullaniciNo.isEmpty())
        return;
    if (hatirla && !Edit2_NM->text().isEmpty())
        GizliDepoyaYaz(parolaAnahtari(kullaniciNo), Edit2_NM->text());
    else
        GizliDepodanSil(parolaAnahtari(kullaniciNo));
}

void TSplash::VeriKlasorleriniAyarla()
{
    CalismaKlasoru = klasorSonu(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    VeriTabaniKlasoru = SeciliKlasor();
    YedekKlasoru = CalismaKlasoru + QStringLiteral("YEDEK/");
    EBeyannameKlasoru = CalismaKlasoru + QStringLiteral("E-BEYANNAME/");
    EArsivKlasoru = CalismaKlasoru + QStringLiteral("E-ARŞİV/");
}

bool TSplash::VeritabaniniHazirla()
{
    // not while a login or another preparation runs (both process window messages)
    if (!isEnabled())
        return false;
    const QString klasor = SeciliKlasor();
    if (!VeriKlasoruHazirla(klasor))
        return false;
    setEnabled(false);
    Durum(QStringLiteral("Veritabanı hazırlanıyor.."), true);
    veriModulunuOlustur();
    bool tamam = false;
    try {
        tamam = Data->VeriTabaninaBaglan(klasor);
    } catch (const std::exception &e) {
        MesajKutusuGoster(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
    }
    Durum(QString(), true);
    Label1->hide();
    setEnabled(true);
    if (!tamam)
        return false;
    kaldirilanKayitlariBildir();
    fHazirlananKlasor = klasor;
    // what a check of an installed program waits for (QT_LOGGING_RULES="pelorin.shell.giris.debug=true"); a new
    // database's first question comes over the ready window
    qCDebug(lcGiris) << "the login window is ready; data folder" << ProgramVeriKlasoru();
    if (YoneticiParolasiBos())
        IlkYoneticiParolasiniSor();
    return true;
}

bool TSplash::VeriKlasoruHazirla(const QString &klasor)
{
    // a server path is not a folder of this machine
    if (sunucuYolu(klasor) || QFileInfo(klasor).isDir())
        return true;
    // a new empty database there would take work that belongs in the unreachable one
    if (hatirlananKlasor(klasor) &&
        MesajKutusuGoster(QStringLiteral("Veri klasörüne ulaşılamıyor:\n%1\n\nKlasör bir ağ paylaşımındaysa "
                                         "paylaşımın bağlı olduğunu denetleyiniz. Başka bir çalışma konumu seçmek "
                                         "için \"Hayır\" düğmesine basınız.\n\nBu klasörde yeni, boş bir "
                                         "veritabanı oluşturulsun mu?")
                              .arg(QDir::toNativeSeparators(klasor)),
                          QStringLiteral("VERİ KLASÖRÜNE ULAŞILAMIYOR"), mrSoru, Dugmeler({dgEvet, dgHayir}),
                          dgHayir) != dgEvet) {
        KontroleOdaklan(cKonumlar);
        return false;
    }
    QDir().mkpath(klasor);
    return true;
}

bool TSplash::IlkYoneticiParolasiniSor()
{
    for (;;) {
        TYoneticiParolasiFormu form(this);
        if (ModalGoster(&form) != QDialog::Accepted)
            return false;
        const QString parola = form.edParola->text();
        if (parola.isEmpty()) {
            MesajKutusuGoster(QStringLiteral("Parola boş olamaz."), QStringLiteral("DİKKAT"), mrDikkat1,
                              Dugmeler({dgTamam}));
            continue;
        }
        if (parola != form.edParolaTekrar->text()) {
            MesajKutusuGoster(QStringLiteral("Girdiğiniz parolalar birbirini tutmuyor."), QStringLiteral("DİKKAT"),
                              mrDikkat1, Dugmeler({dgTamam}));
            continue;
        }
        if (!YoneticiParolasiAta(parola))
            return false;
        // the person just set it: logging in as the administrator goes on with it
        if (Yetki::YerlesikYoneticiMi(Edit1->text()) && Edit2_NM->text().isEmpty())
            Edit2_NM->setText(parola);
        return true;
    }
}

void TSplash::GirisKontrolleriniGizle(bool gizle)
{
    cxPageControl1->setVisible(!gizle);
    pnlDugmeler->setVisible(!gizle);
    repaint();
    QCoreApplication::processEvents();
}

void TSplash::AnaPencereyiKapat()
{
    // before login closing the main window ends the program without questions
    if (Merkez())
        Merkez()->close();
}

bool TSplash::VeritabaninaBaglanVeGuncelle(bool ilkAcilisBasarisiz)
{
    // The folder this form prepared is open for work already (checked, upgraded, migrated): closing and opening
    // it again would only repeat that.
    const bool acik = !ilkAcilisBasarisiz && !fPelorin3VerileriniAktar && Data->dbData.Connected() &&
                      !VeriTabaniKlasoru.isEmpty() && Data->AcilanKlasor() == klasorSonu(VeriTabaniKlasoru) &&
                      Data->dbData.DatabaseName == Data->AcilanKlasor() + QStringLiteral("DATA.FDB");
    if (!ilkAcilisBasarisiz) {
        bool tablolar = fPelorin3VerileriniAktar;
        if (!tablolar && Data->dbData.Connected())
            tablolar = mantiksal(AyarOku(atKullanici, QStringLiteral("ayrTablolariAcilistaYukle")), true);
        if (!acik && Data->dbData.Connected())
            Data->dbData.Disconnect();
        if (tablolar && memData) {
            const QStringList hatalar = memData->TablolariAcilistaYukle();
            // told once a run: the lists stay empty until the files are put in place
            static bool bildirildi = false;
            if (!hatalar.isEmpty() && !bildirildi) {
                bildirildi = true;
                MesajKutusuGoster(QStringLiteral("Programla gelen bazı listeler yüklenemedi; bu listelerden seçim yapılamayacak:\n\n") +
                                      hatalar.join(u'\n'),
                                  QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}), dgTamam);
            }
        }
        QCoreApplication::processEvents();
    }
    if (acik)
        return true;
    bool tamam = false;
    try {
        tamam = Data->VeriTabaninaBaglan(QString(), fPelorin3VerileriniAktar, false);
    } catch (const std::exception &e) {
        MesajKutusuGoster(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
    }
    if (!tamam) {
        OturumAcik = false;
        if (!ilkAcilisBasarisiz) {
            GirisSonucu = gsGuncellemeHatasi;
            AnaPencereyiKapat();
        }
    } else {
        kaldirilanKayitlariBildir();
    }
    return tamam;
}

void TSplash::btnGirisClick()
{
    // a database error half way must not leave a disabled form that nobody can use
    try {
        girisYap();
    } catch (const std::exception &e) {
        OturumAcik = false;
        GirisSonucu = gsHata;
        MesajKutusuGoster(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
        GirisKontrolleriniGizle(false);
        setEnabled(true);
    }
}

void TSplash::aPelorin3VerileriniAktarClick()
{
    if (!EskiVeriAktarimiIstendi(SeciliKlasor()))
        return;
    fPelorin3VerileriniAktar = true;
    Edit1->setText(kYonetici);
    Edit2_NM->setText(VarsayilanYoneticiParolasi());
    cHatirla->setChecked(true);
    btnGirisClick();
}

void TSplash::girisYap()
{
    GirisSonucu = gsYok;
    if (ProgramVeriSurumu() == 115)
        AlanKisaltmaUyarisiKapali = true;
    bool ilkAcilisBasarisiz = false;

    VeriKlasorleriniAyarla();
    if (!SunucuCalisiyor(VeriTabaniKlasoru)) {
        MesajKutusuGoster(QStringLiteral("Firebird Veritabanı Sunucusu çalışmıyor. Lütfen programa giriş yapmadan "
                                         "önce sunucuyu başlatmayı deneyin."),
                          QStringLiteral("SQL SUNUCUSU ÇALIŞMIYOR"), mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    if (!VeriKlasoruHazirla(VeriTabaniKlasoru)) {
        GirisSonucu = gsKlasorYok;
        return;
    }
    setEnabled(false);
    GirisBilgileriniHatirla();
    veriModulleriniOlustur();
    Yetki::KullanilabilirModuller = 0;
    if (Data->dbData.Connected() && Data->dbData.DatabaseName != VeriTabaniKlasoru + QStringLiteral("DATA.FDB"))
        Data->dbData.Disconnect();
    Data->dbData.DatabaseName = VeriTabaniKlasoru + QStringLiteral("DATA.FDB");
    // the import of the previous version's data re-creates the database before anything else
    if (fPelorin3VerileriniAktar) {
        GirisKontrolleriniGizle(true);
        VeritabaninaBaglanVeGuncelle(false);
    }

    try {
        if (!Data->dbData.Connected())
            Data->dbData.Connect();
    } catch (const TVeritabaniHatasi &e) {
        // another program has the file: closing that program or another folder helps, making it anew would not
        if (e.Tur() == TVtHataTuru::BaskaProgramdaAcik) {
            GirisSonucu = gsBaskaProgramdaAcik;
            const QStringList ayrinti{e.Mesaj()};
            MesajKutusuGoster(e.KullaniciMesaji(), QStringLiteral("DİKKAT"), mrDikkat1, Dugmeler({dgTamam}), dgTamam,
                              &ayrinti);
            setEnabled(true);
            KontroleOdaklan(cKonumlar);
            return;
        }
        ilkAcilisBasarisiz = true;
    } catch (const std::exception &) {
        ilkAcilisBasarisiz = true;
    }
    if (ilkAcilisBasarisiz || !Data->dbData.Connected()) {
        fPelorin3VerileriniAktar = false;
        GirisKontrolleriniGizle(true);
        VeritabaninaBaglanVeGuncelle(ilkAcilisBasarisiz);
        try {
            if (!Data->dbData.Connected())
                Data->dbData.Connect();
        } catch (const std::exception &) {
        }
    }
    if (!Data->dbData.Connected()) {
        GirisSonucu = gsBaglantiYok;
        MesajKutusuGoster(QStringLiteral("Veritabanı bağlantısı kurulamıyor !"), QStringLiteral("DİKKAT"), mrDikkat1,
                          Dugmeler({dgTamam}), dgTamam);
        return;
    }
    fHazirlananKlasor = VeriTabaniKlasoru;
    if (YoneticiParolasiBos())
        IlkYoneticiParolasiniSor();

    OturumAcik = KullaniciDogrula(Edit1->text().trimmed(), Edit2_NM->text());
    if (OturumAcik) {
        YetkiGrubuDegerleriniYukle();
        Yetki::KullanilabilirModulleriBelirle();
    }
    if (OturumAcik && !Yetki::YetkiliModulVar()) {
        GirisSonucu = gsYetkisiz;
        MesajKutusuGoster(QStringLiteral("Üzgünüm, bu programı kullanmak üzere yetkilendirilmemişsiniz."),
                          QStringLiteral("YETKİSİZ KULLANICI"), mrDikkat1, Dugmeler({dgTamam}));
        OturumAcik = false;
        AnaPencereyiKapat();
        return;
    }
    if (!OturumAcik) {
        GirisSonucu = gsGecersizKullanici;
        MesajKutusuGoster(QStringLiteral("Üzgünüm, kullanıcı kodunuz veya parolanız geçersiz olduğundan giriş izni "
                                         "veremiyorum."),
                          QStringLiteral("OTURUM AÇILAMADI"), mrDikkat1, Dugmeler({dgTamam}));
        AnaPencereyiKapat();
        return;
    }
    if (!fPelorin3VerileriniAktar) {
        GirisKontrolleriniGizle(true);
        // where the database is upgraded for work
        if (!ilkAcilisBasarisiz && !VeritabaninaBaglanVeGuncelle(false))
            return;
    }
    BicimleriHazirla();
    KomutYetkisiKancasiniBagla();
    GirisSonucu = gsBasarili;
    if (Merkez()) {
        Merkez()->FormlariYukle();
        Merkez()->OturumOnaylandi = true;
    }
    AcilisAsamalariniCalistir();
    close();
    deleteLater();
}

void TSplash::BicimleriHazirla()
{
    BolgeselAyarlariUygula();
    BicimAyarlari().SaatAyraci = QLatin1Char(':');
    TutarBicimleriniHazirla();
}

void TSplash::AcilisAsamalariniCalistir()
{
    setCursor(Qt::WaitCursor);
    Durum(QStringLiteral("Resimler yükleniyor .."), true);
    if (OturumAcik) {
        if (cxProgressBar1->isHidden())
            cxProgressBar1->show();
        cxProgressBar1->setMaximum(1);
        cxProgressBar1->setValue(1);
        QCoreApplication::processEvents();
    }
    Durum(QStringLiteral("Çalışma ekranları hazırlanıyor .."), true);
    Durum(QStringLiteral("Başlatılıyor .."), true);
    TMerkez *merkez = Merkez();
    if (merkez)
        merkez->KullaniciDugmesiniGuncelle();
    if (merkez)
        merkez->hide();
    hide();
    unsetCursor();
    if (!OturumAcik) {
        AnaPencereyiKapat();
        return;
    }
    OnyuklemeEkraniniGoster();
    Durum(QStringLiteral("Tema yükleniyor .."), true);
    if (merkez) {
        merkez->OturumAcilisiTamamlandi_EkraniHazirla();
        merkez->CalismaEkraninaGec();
        merkez->OturumAcilisiTamamlandi_SonEkraniGetir();
    }
    OnyuklemeEkraniniKapat();
    if (merkez) {
        if (mantiksal(AyarOku(atKullanici, QStringLiteral("ayrGorunumTamEkran")), true))
            merkez->showMaximized();
        else
            merkez->showNormal();
    }
    AcilisTamamlandi = true;
}

// ---- Status and progress ----

void TSplash::Durum(const QString &Metin, bool PM)
{
    if (PM)
        QCoreApplication::processEvents();
    Label1->setText(Metin);
    Label1->show();
    if (PM)
        QCoreApplication::processEvents();
}

void TSplash::IlerlemeBasladi(bool Belirsiz, double Maksimum)
{
    if (Belirsiz) {
        cxProgressBar1->hide();
        dxActivityIndicator1->show();
    } else {
        dxActivityIndicator1->hide();
        cxProgressBar1->setMaximum(int(Maksimum));
        cxProgressBar1->show();
    }
    QCoreApplication::processEvents();
}

void TSplash::Ilerle(bool HemenUygula, double Pozisyon)
{
    const quint32 simdi = quint32(QDateTime::currentMSecsSinceEpoch());
    if (!HemenUygula && IlerlemeAraligi >= 0 && simdi - SonProgressZaman < quint32(IlerlemeAraligi))
        return;
    SonProgressZaman = simdi;
    if (Pozisyon > -1 && Pozisyon <= cxProgressBar1->maximum())
        cxProgressBar1->setValue(int(Pozisyon));
    QCoreApplication::processEvents();
}

void TSplash::IlerlemeBitti()
{
    cxProgressBar1->hide();
    dxActivityIndicator1->hide();
}

void TSplash::GuncellemeProc(int Max, int Progress, const QString &Aciklama)
{
    QCoreApplication::processEvents();
    if (Max >= 0)
        cxProgressBar1->setMaximum(Max);
    if (Progress >= 0)
        cxProgressBar1->setValue(Progress);
    if (!Aciklama.isEmpty())
        Durum(Aciklama, false);
    QCoreApplication::processEvents();
}

// ---- Keys and closing ----

void TSplash::btnKapatClick()
{
    VeriAktarimiDurdur = true;
    if (Merkez())
        AnaPencereyiKapat();
    else
        close();
}

void TSplash::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        btnKapatClick();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void TSplash::closeEvent(QCloseEvent *olay)
{
    VeriAktarimiDurdur = true;
    QWidget::closeEvent(olay);
}

bool TSplash::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        return false;
    }
    const bool kontrol =
        nesne == cKonumlar || nesne == Edit1 || nesne == Edit2_NM || nesne == cHatirla || nesne == btnGiris;
    if (olay->type() == QEvent::KeyPress && kontrol) {
        const auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() == Qt::Key_Escape) {
            btnKapatClick();
            return true;
        }
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            QWidget *sonraki = nullptr;
            if (nesne == cKonumlar)
                sonraki = Edit1;
            else if (nesne == Edit1)
                sonraki = Edit2_NM;
            else if (nesne == cHatirla)
                sonraki = btnGiris;
            if (sonraki) {
                tuslaOdaklan(sonraki);
                return true;
            }
            // the password is the last field: Enter there logs in
            if (nesne == Edit2_NM || nesne == btnGiris) {
                if (btnGiris->isEnabled())
                    btnGiris->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
