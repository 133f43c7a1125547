#include "shell/SunucuAraclari.h"

#include "common/DosyaYazici.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/FbHata.h"
#include "database/FbServis.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "database/VeritabaniYedek.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/Entegrasyon.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include <ibase.h>

#include <cmath>

using namespace Qt::StringLiterals;

void SunucuAraclariniKaydet()
{
}

// ---- Settings ----

namespace {

QVariant sunucuAyari(const QString &ad, const QVariant &varsayilan = {})
{
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
    return ayarlar.value(u"Sunucu Araçları/"_s + ad, varsayilan);
}

} // namespace

QString SunucuBirimi()
{
    return sunucuAyari(u"Sunucu Birimi"_s).toString().trimmed();
}

QString SunucuYapilandirmaDosyasi()
{
    return sunucuAyari(u"Yapılandırma Dosyası"_s, u"/etc/firebird/3.0/firebird.conf"_s).toString().trimmed();
}

QString DisIpAdresi()
{
    return sunucuAyari(u"Dış IP Adresi"_s).toString().trimmed();
}

QString DisIpOgren(const QString &adres)
{
    THttpIstemcisi *istemci = HttpIstemcisiOlustur(u"UTF-8"_s);
    QString metin;
    try {
        HttpGetMetin(istemci, adres, metin);
    } catch (...) {
        metin.clear();
    }
    HttpIstemcisiniSerbestBirak(istemci);
    const QString ip = metin.trimmed();
    return QHostAddress(ip).isNull() ? u"Tespit edilemedi"_s : ip;
}

// ---- The server ----

bool SunucuCalisiyor(const QString &veriKlasoru)
{
    const QString ad = veriKlasoru.trimmed();
    if (!UzakVeritabaniMi(ad))
        return true;
    QString sunucu = ad.left(ad.indexOf(u':'));
    quint16 port = 3050;
    if (const qsizetype bolu = sunucu.indexOf(u'/'); bolu > 0) {
        port = quint16(sunucu.mid(bolu + 1).toUInt());
        sunucu = sunucu.left(bolu);
    }
    QTcpSocket soket;
    soket.connectToHost(sunucu, port);
    return soket.waitForConnected(3000);
}

namespace {

bool systemctl(const QStringList &parametreler)
{
    QProcess p;
    p.start(u"systemctl"_s, parametreler);
    if (!p.waitForStarted(5000))
        return false;
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool birimCalisiyor()
{
    const QString birim = SunucuBirimi();
    return !birim.isEmpty() && systemctl({u"is-active"_s, u"--quiet"_s, birim});
}

} // namespace

bool SunucuyuBaslat()
{
    const QString birim = SunucuBirimi();
    return !birim.isEmpty() && systemctl({u"start"_s, birim});
}

bool SunucuyuDurdur()
{
    const QString birim = SunucuBirimi();
    return !birim.isEmpty() && systemctl({u"stop"_s, birim});
}

namespace {

// The first line that names the port and has an "="; -1 when none.
qsizetype portSatiri(const QStringList &satirlar)
{
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        if (satirlar.at(i).toLower().contains(u"remoteserviceport"_s) && satirlar.at(i).contains(u'='))
            return i;
    return -1;
}

bool satirlariOku(const QString &dosya, QStringList &satirlar, QString *satirSonu = nullptr)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString metin = QString::fromUtf8(f.readAll());
    if (satirSonu)
        *satirSonu = metin.contains(u"\r\n"_s) ? u"\r\n"_s : u"\n"_s;
    satirlar = metin.split(QRegularExpression(u"\r?\n"_s));
    return true;
}

} // namespace

int RemoteServicePortOku(const QString &dosya)
{
    QStringList satirlar;
    if (!satirlariOku(dosya, satirlar))
        return 3050;
    const qsizetype i = portSatiri(satirlar);
    if (i < 0)
        return 3050;
    QStringList parcalar;
    for (const QString &p : QString(satirlar.at(i)).remove(u'#').split(u'='))
        if (!p.trimmed().isEmpty())
            parcalar << p.trimmed();
    bool sayi = false;
    const int port = parcalar.value(1).toInt(&sayi);
    return sayi ? port : 3050;
}

bool RemoteServicePortYaz(const QString &dosya, int port)
{
    QStringList satirlar;
    QString satirSonu;
    if (port <= 0 || !QFileInfo(dosya).isFile() || !satirlariOku(dosya, satirlar, &satirSonu))
        return false;
    const qsizetype i = portSatiri(satirlar);
    if (i < 0)
        return false;
    satirlar[i] = u"RemoteServicePort = %1"_s.arg(port);
    return DosyayaYaz(dosya, satirlar.join(satirSonu).toUtf8());
}

// ---- The system page ----

QString HafizaMetni(qint64 toplamMB, int yuk)
{
    const int bos = 100 - yuk;
    if (toplamMB <= 2000)
        return u"Toplam %1 MB (%%2 Boş)"_s.arg(toplamMB).arg(bos);
    return u"Toplam %1 GB (%%2 Boş)"_s.arg(qRound64(double(toplamMB) / 1024.0)).arg(bos);
}

namespace {

// The value of a "name: value" line of a /proc file; the first occurrence.
QString procDegeri(const QString &icerik, const QString &ad)
{
    const QRegularExpression ifade(u"^"_s + QRegularExpression::escape(ad) + u"\\s*:\\s*(.*)$"_s,
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = ifade.match(icerik);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString dosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

QString HafizaMetniOku(const QString &meminfo)
{
    const auto kb = [&](const QString &ad) { return procDegeri(meminfo, ad).section(u' ', 0, 0).toLongLong(); };
    const qint64 toplam = kb(u"MemTotal"_s);
    if (toplam <= 0)
        return u"Tespit edilemedi"_s;
    const qint64 bos = kb(u"MemAvailable"_s);
    const int yuk = int(std::lround(double(toplam - bos) * 100.0 / double(toplam)));
    return HafizaMetni(qRound64(double(toplam) / 1024.0), yuk);
}

QString IslemciMetni(const QString &cpuinfo)
{
    const QString ad = procDegeri(cpuinfo, u"model name"_s);
    QString kimlik = procDegeri(cpuinfo, u"vendor_id"_s);
    if (const QString aile = procDegeri(cpuinfo, u"cpu family"_s); !aile.isEmpty())
        kimlik += u" Family %1 Model %2 Stepping %3"_s.arg(aile, procDegeri(cpuinfo, u"model"_s),
                                                           procDegeri(cpuinfo, u"stepping"_s));
    kimlik = kimlik.trimmed();
    qsizetype cekirdek = 0;
    for (auto i = QRegularExpression(u"^processor\\s*:"_s, QRegularExpression::MultilineOption).globalMatch(cpuinfo);
         i.hasNext(); i.next())
        ++cekirdek;
    cekirdek = qMax<qsizetype>(cekirdek, 1);
    QString metin;
    if (!ad.isEmpty())
        metin += ad + u" - "_s;
    if (!kimlik.isEmpty())
        metin += kimlik + u" - "_s;
    return metin + u"[%1 Çekirdek]"_s.arg(cekirdek);
}

QString IsletimSistemiMetni()
{
    QString ad = (QSysInfo::prettyProductName() + u' ' + QSysInfo::kernelVersion()).trimmed();
    if (ad.isEmpty())
        ad = u"?"_s;
    const int bit = QSysInfo::currentCpuArchitecture().contains(u"64"_s) ? 64 : 32;
    return ad + u" (%1 bit)"_s.arg(bit);
}

// ---- Backup and restore ----

namespace {

struct TCeviri
{
    const char *Ifade;
    const char *Metin;
    enum { Sabit, Kelime, Sayi } Tur;
};

const TCeviri kCeviriler[] = {
    {"writing domains", "Alan değişkenleri yazılıyor", TCeviri::Sabit},
    {"writing domain ", " alan değişkeni yazılıyor", TCeviri::Kelime},
    {"writing shadow files", "Gölge dosyalar yazılıyor", TCeviri::Sabit},
    {"writing character sets", "Karakter setleri yazılıyor", TCeviri::Sabit},
    {"writing collations", "Karşılaştırma bilgileri yazılıyor", TCeviri::Sabit},
    {"writing functions", "Fonksiyonlar yazılıyor", TCeviri::Sabit},
    {"writing tables", "Tablolar yazılıyor", TCeviri::Sabit},
    {"writing table constraints", "Tablo kısıtlamaları yazılıyor", TCeviri::Sabit},
    {"writing table ", " tablosu yazılıyor", TCeviri::Kelime},
    {"writing column ", " alanı yazılıyor", TCeviri::Kelime},
    {"writing types", "Veri tipleri yazılıyor", TCeviri::Sabit},
    {"writing filters", "Filtreler yazılıyor", TCeviri::Sabit},
    {"writing id generators", "Kimlik jenaratörleri yazılıyor", TCeviri::Sabit},
    {"writing generator ", " jenaratörü yazılıyor", TCeviri::Kelime},
    {"writing stored procedures", "Gömülü prosedürler yazılıyor", TCeviri::Sabit},
    {"writing exceptions", "İstisnalar yazılıyor", TCeviri::Sabit},
    {"writing index ", " indeksi yazılıyor", TCeviri::Kelime},
    {"writing data for table ", " tablosuna veriler yazılıyor", TCeviri::Kelime},
    {"writing triggers", "Tetikleyiciler yazılıyor", TCeviri::Sabit},
    {"writing trigger messages", "Tetikleyici mesajları yazılıyor", TCeviri::Sabit},
    {"writing trigger ", " tetikleyicisi yazılıyor", TCeviri::Kelime},
    {"writing privilege for user ", " kullanıcısı ayrıcalıkları yazılıyor", TCeviri::Kelime},
    {"writing constraint ", " kısıtlaması yazılıyor", TCeviri::Kelime},
    {"writing referential constraints", "Başvuru kısıtlamaları yazılıyor", TCeviri::Sabit},
    {"writing check constraints", "Kısıtlamaların sağlaması yazılıyor", TCeviri::Sabit},
    {"writing sql roles", "SQL rolleri yazılıyor", TCeviri::Sabit},
    {"writing names mapping", "İsim haritası yazılıyor", TCeviri::Sabit},
    {"records written", " adet kayıt yazıldı", TCeviri::Sayi},
    {"finishing. ", " bayt boyutunda yedek dosya oluşturuldu.", TCeviri::Kelime},
};

// Only A to Z change case here: the engine's lines are English, and a Turkish folding would turn "I" into "ı".
QString asciiKucuk(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QString asciiBuyuk(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

QString YedekSatiriniCevir(const QString &satir)
{
    const QString kucuk = asciiKucuk(satir);
    for (const TCeviri &c : kCeviriler) {
        const QString ifade = QString::fromLatin1(c.Ifade);
        const qsizetype yer = kucuk.indexOf(ifade);
        if (yer < 0)
            continue;
        const QString metin = QString::fromUtf8(c.Metin);
        if (c.Tur == TCeviri::Sabit)
            return metin;
        if (c.Tur == TCeviri::Kelime) {
            const QString sonra = kucuk.mid(yer + ifade.size());
            return asciiBuyuk(sonra.left(sonra.indexOf(u' '))) + metin;
        }
        // the number before the blank that precedes the phrase
        const QString once = kucuk.left(yer);
        const qsizetype bosluk = once.lastIndexOf(u' ');
        const QString parca = bosluk < 0 ? QString() : once.left(bosluk);
        qsizetype bas = parca.size();
        while (bas > 0 && parca.at(bas - 1).isDigit())
            --bas;
        return (bas < parca.size() ? parca.mid(bas) : asciiBuyuk(parca)) + metin;
    }
    return kucuk;
}

QString TamYedekDosyaAdi(const QString &klasor, const QDateTime &an)
{
    return klasor + u"Kordivan_Pelorin_Yedek_"_s + an.toString(u"yyyy_MM_dd_HH_mm"_s) + u".FBK"_s;
}

TYedekSonucu TamYedekAl(const QString &veritabani, const QString &hedef,
                        const std::function<void(const QString &)> &satirGeldi, const std::function<bool()> &iptalMi)
{
    TYedekSonucu sonuc;
    const bool yerel = !UzakVeritabaniMi(veritabani);
    // a file of this machine is written under a working name, so an unfinished one never looks like a backup
    const QString yazilan = yerel ? hedef + u".yaziliyor"_s : hedef;
    if (yerel) {
        QFile::remove(yazilan);
        if (!YedekDosyasiAc(yazilan, &sonuc.Hata))
            return sonuc;
    }
    TServisIstegi istek;
    istek.Eylem = isc_action_svc_backup;
    istek.Metinler = {{isc_spb_dbname, SunucudakiYol(veritabani)}, {isc_spb_bkp_file, yazilan}};
    istek.Sayilar = {{isc_spb_options, isc_spb_bkp_ignore_limbo}};
    istek.Bayraklar = {isc_spb_verbose};
    try {
        // The engine has no way to stop a running backup: after a cancel its lines are passed over until it
        // ends, and its file is thrown away.
        ServisCalistir(ServisYoneticisi(veritabani), u"SYSDBA"_s, VeritabaniYoneticiSifresi(), istek,
                       [&](const QString &satir) {
                           if (sonuc.Iptal)
                               return;
                           if (satirGeldi)
                               satirGeldi(satir);
                           if (iptalMi && iptalMi())
                               sonuc.Iptal = true;
                       });
    } catch (const TVeritabaniHatasi &e) {
        if (yerel)
            QFile::remove(yazilan);
        // the service ran, and the file it wrote is what failed: the user learns which, and why when it is known
        const bool diskDolu = e.Tur() == TVtHataTuru::DiskDolu;
        if (diskDolu || e.Mesaj().contains(u"Error while trying to write"_s) ||
            e.Mesaj().contains(u"\"write\" operation"_s))
            sonuc.Hata = u"Yedek dosyası yazılamadı%1: %2\n%3"_s.arg(
                diskDolu ? u"; diskte yer kalmadı ya da dosya diskin izin verdiği boyutu aştı"_s : QString(),
                QDir::toNativeSeparators(hedef), e.Mesaj());
        else
            sonuc.Hata = e.AciklamaliMesaj(
                u"Yedekleme servisi başlatılamadığından, yedekleme işlemi gerçekleştirilememiştir."_s);
        return sonuc;
    }
    if (sonuc.Iptal) {
        if (yerel)
            QFile::remove(yazilan);
        return sonuc;
    }
    if (yerel) {
        QFile::remove(hedef);
        QFile::remove(YedekOzetDosyasi(hedef));
        if (!QFile::rename(yazilan, hedef)) {
            sonuc.Hata = u"Yedek dosyası yerine konamadı: "_s + hedef;
            return sonuc;
        }
        // a backup whose digest could not be written is not trusted to be whole either
        if (!YedekOzetiniYaz(hedef, &sonuc.Hata)) {
            QFile::remove(hedef);
            return sonuc;
        }
    }
    sonuc.Tamam = true;
    return sonuc;
}

TYedekSonucu TamYedektenGeriYukle(const QString &yedek, const QString &veritabani,
                                  const std::function<void(const QString &)> &satirGeldi)
{
    TYedekSonucu sonuc;
    QStringList tablolar;
    {
        TVeriTAsarimi tasarim;
        tasarim.SetXML(ProgramVeriTasarimi());
        for (const auto &t : tasarim.YuklenmisTablolar())
            tablolar << t->TableName;
    }
    if (!VeritabaniniGeriYukle(yedek, veritabani, u"SYSDBA"_s, VeritabaniYoneticiSifresi(), ProgramVeriSurumu(),
                               tablolar, BosVeritabaniSablonu(), satirGeldi, &sonuc.Eskisi, &sonuc.Hata))
        return sonuc;
    sonuc.Tamam = true;
    // The books are what every screen reads first: their indexes get the restored rows' numbers at once, on an
    // attachment of its own. A failure here costs only speed, never the restore.
    try {
        TVeritabani vt;
        vt.DatabaseName = veritabani;
        vt.KullaniciAdi = u"SYSDBA"_s;
        vt.Sifre = VeritabaniYoneticiSifresi();
        vt.Connect();
        {
            TTransaction t(&vt, KisaYazmaParametreleri());
            IndeksIstatistikleriniYenile(vt, FisTablolari(), t);
            t.Commit();
        }
        vt.Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        qWarning("index statistics not refreshed after the restore: %s", qUtf8Printable(e.Mesaj()));
    }
    return sonuc;
}

// ---- The login form's pages ----

namespace {

// The busy cursor while a page is built or a tool runs, given back however the work ends.
struct TMesgul
{
    TMesgul() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TMesgul() { QApplication::restoreOverrideCursor(); }
};

QLabel *deger(QWidget *sahip, const char *ad)
{
    auto *l = new QLabel(sahip);
    l->setObjectName(QString::fromLatin1(ad));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *dugme(QWidget *sahip, const QString &metin, const char *ad)
{
    auto *d = new QPushButton(metin, sahip);
    d->setObjectName(QString::fromLatin1(ad));
    return d;
}

// A folder ends with its separator; a server's folder ("host:/path/") as well.
QString klasorSonu(const QString &klasor)
{
    if (klasor.isEmpty() || klasor.endsWith(u'/') || klasor.endsWith(u'\\'))
        return klasor;
    return klasor + u'/';
}

QString veritabaniAdi()
{
    return klasorSonu(VeriTabaniKlasoru) + u"DATA.FDB"_s;
}

class TSunucuSayfalari : public QObject
{
public:
    TSunucuSayfalari(TSplash *giris, QTabWidget *sekmeler) : QObject(sekmeler), fGiris(giris), fSekmeler(sekmeler)
    {
        sunucuSayfasiniKur();
        sistemSayfasiniKur();
        yedekSayfasiniKur();
        connect(sekmeler, &QTabWidget::currentChanged, this, [this](int) { sayfaGosterildi(); });
    }

private:
    TSplash *fGiris;
    QTabWidget *fSekmeler;
    QWidget *fSunucu = nullptr, *fSistem = nullptr, *fYedek = nullptr;
    QLabel *lSunucu = nullptr, *lPort = nullptr, *lBilgAdi = nullptr, *lYerelIp = nullptr, *lCalGrubu = nullptr,
           *lDisIp = nullptr;
    QPushButton *btnBaslat = nullptr, *btnDurdur = nullptr, *btnPort = nullptr;
    QLabel *lIsletim = nullptr, *lIslemci = nullptr, *lHafiza = nullptr;
    QLabel *lYedekKlasoru = nullptr;
    QComboBox *cIslem = nullptr;
    QStackedWidget *fIcSayfalar = nullptr;
    QPushButton *btnYedekBaslat = nullptr, *btnIptal = nullptr, *btnGeriYukle = nullptr;
    QPlainTextEdit *mYedek = nullptr, *mGeriYukle = nullptr;
    QLineEdit *edYedekDosya = nullptr;

    void sayfaGosterildi()
    {
        QWidget *w = fSekmeler->currentWidget();
        if (w == fSunucu)
            sunucuSayfasiniDoldur();
        else if (w == fSistem)
            sistemSayfasiniDoldur();
        else if (w == fYedek)
            yedekSayfasiniDoldur();
    }

    void sunucuSayfasiniKur()
    {
        fSunucu = new QWidget;
        fSunucu->setObjectName(u"tabSunucu"_s);
        auto *form = new QFormLayout(fSunucu);
        lSunucu = deger(fSunucu, "lblSunucu");
        lPort = deger(fSunucu, "lblPort");
        btnPort = dugme(fSunucu, u"Port Değiştir"_s, "btnPortDegistir");
        btnPort->setToolTip(u"Port numarasını değiştir.."_s);
        auto *portSatiri = new QHBoxLayout;
        portSatiri->addWidget(lPort, 1);
        portSatiri->addWidget(btnPort);
        form->addRow(u"Sunucu "_s, lSunucu);
        form->addRow(u"Port"_s, portSatiri);
        form->addRow(u"Bilg. Adı"_s, lBilgAdi = deger(fSunucu, "lblBilgAdi"));
        form->addRow(u"Yerel IP"_s, lYerelIp = deger(fSunucu, "lblYerelIp"));
        form->addRow(u"Çal. Grubu"_s, lCalGrubu = deger(fSunucu, "lblCalGrubu"));
        form->addRow(u"Dış IP"_s, lDisIp = deger(fSunucu, "lblDisIp"));
        auto *dugmeler = new QHBoxLayout;
        dugmeler->addWidget(btnBaslat = dugme(fSunucu, u"&Başlat"_s, "btnSunucuBaslat"));
        dugmeler->addWidget(btnDurdur = dugme(fSunucu, u"&Durdur"_s, "btnSunucuDurdur"));
        dugmeler->addStretch(1);
        form->addRow(dugmeler);
        fSekmeler->addTab(fSunucu, u"&Sunucu"_s);
        connect(btnBaslat, &QPushButton::clicked, this, [this] {
            {
                TMesgul m;
                SunucuyuBaslat();
            }
            sunucuSayfasiniDoldur();
        });
        connect(btnDurdur, &QPushButton::clicked, this, [this] {
            {
                TMesgul m;
                SunucuyuDurdur();
            }
            sunucuSayfasiniDoldur();
        });
        connect(btnPort, &QPushButton::clicked, this, [this] { portDegistir(); });
    }

    void sunucuSayfasiniDoldur()
    {
        TMesgul m;
        btnBaslat->hide();
        btnDurdur->hide();
        const QString klasor = VeriTabaniKlasoru.isEmpty() && fGiris ? fGiris->SeciliKlasor() : VeriTabaniKlasoru;
        const bool uzak = UzakVeritabaniMi(klasor);
        if (SunucuCalisiyor(klasor)) {
            QString surum;
            if (Data && Data->dbData.Connected()) {
                try {
                    TSorgu s(&Data->dbData, Data->taReadOnly());
                    s.SetSQL(u"SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"_s);
                    s.ExecQuery();
                    surum = s.Eof() ? QString() : s.Value(0).toString();
                } catch (const TVeritabaniHatasi &) {
                }
            }
            lSunucu->setText(u"Firebird "_s + surum + u'\n' +
                             (uzak ? klasor.left(klasor.indexOf(u':')) : u"Gömülü (bu bilgisayarda)"_s));
        } else {
            lSunucu->setText(u"Firebird Çalışmıyor !"_s);
        }
        const QString birim = SunucuBirimi();
        if (!birim.isEmpty()) {
            const bool calisiyor = birimCalisiyor();
            btnDurdur->setVisible(calisiyor);
            btnBaslat->setVisible(!calisiyor);
        }
        const QString conf = SunucuYapilandirmaDosyasi();
        lPort->setText(QString::number(RemoteServicePortOku(conf)));
        btnPort->setEnabled(QFileInfo(conf).isFile());
        lBilgAdi->setText(QSysInfo::machineHostName());
        const QHostInfo adresler = QHostInfo::fromName(QSysInfo::machineHostName());
        lYerelIp->setText(adresler.addresses().isEmpty() ? u"Tespit edilemedi"_s
                                                         : adresler.addresses().constFirst().toString());
        lCalGrubu->setText(QHostInfo::localDomainName().isEmpty() ? u"-"_s : QHostInfo::localDomainName());
        const QString adres = DisIpAdresi();
        lDisIp->setVisible(!adres.isEmpty());
        if (auto *form = qobject_cast<QFormLayout *>(fSunucu->layout()))
            if (QWidget *etiket = form->labelForField(lDisIp))
                etiket->setVisible(!adres.isEmpty());
        if (!adres.isEmpty()) {
            lDisIp->setText(u"Öğreniliyor.."_s);
            lDisIp->setText(DisIpOgren(adres));
        }
    }

    void portDegistir()
    {
        QInputDialog soru(fSunucu);
        soru.setObjectName(u"PortSorusu"_s);
        soru.setWindowTitle(u"Firebird "_s);
        soru.setLabelText(u"Firebird Uzak Erişim Portunu Tanımlayın"_s);
        soru.setTextValue(lPort->text());
        if (ModalGoster(&soru) != QDialog::Accepted)
            return;
        bool sayi = false;
        const int port = soru.textValue().trimmed().toInt(&sayi);
        if (!sayi) {
            MesajKutusuGoster(u"Girdiğiniz port değeri geçerli bir sayı değil."_s, u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
            return;
        }
        if (port <= 0) {
            MesajKutusuGoster(u"Girdiğiniz port değeri 0'dan yüksek olmalı."_s, u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
            return;
        }
        if (!RemoteServicePortYaz(SunucuYapilandirmaDosyasi(), port)) {
            MesajKutusuGoster(u"Port değeri Firebird.conf dosyasına yazılamadı. Güvenlik ayarları ve klasör izinlerini "
                              "kontrol ediniz."_s,
                              u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
            return;
        }
        lPort->setText(QString::number(port));
        // a restart is offered only when the program may restart the server
        if (SunucuBirimi().isEmpty())
            return;
        if (MesajKutusuGoster(u"Yeni port değerinin geçerli olması için sunucunun yeniden başlatılması "
                              "gerekmektedir.\nTerminallerin firebird uygulamalarını kullanmadığından emin olun. "
                              "Bağlantı kesileceğinden veri kayıplarının yaşanabileceğini unutmayın.\nBu işlemi şimdi "
                              "yapmak istiyor musunuz ?"_s,
                              u"DİKKAT !"_s, mrDikkat2, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet) {
            {
                TMesgul m;
                SunucuyuDurdur();
                SunucuyuBaslat();
            }
            sunucuSayfasiniDoldur();
        }
    }

    void sistemSayfasiniKur()
    {
        fSistem = new QWidget;
        fSistem->setObjectName(u"tabSistem"_s);
        auto *form = new QFormLayout(fSistem);
        form->addRow(u"İşletim Sistemi "_s, lIsletim = deger(fSistem, "lblIsletimSistemi"));
        form->addRow(u"İşlemci "_s, lIslemci = deger(fSistem, "lblIslemci"));
        form->addRow(u"Hafıza"_s, lHafiza = deger(fSistem, "lblHafiza"));
        fSekmeler->addTab(fSistem, u"Sist&em"_s);
    }

    void sistemSayfasiniDoldur()
    {
        TMesgul m;
        lIsletim->setText(IsletimSistemiMetni());
        lIslemci->setText(IslemciMetni(dosyaIcerigi(u"/proc/cpuinfo"_s)));
        lHafiza->setText(HafizaMetniOku(dosyaIcerigi(u"/proc/meminfo"_s)));
    }

    void yedekSayfasiniKur()
    {
        fYedek = new QWidget;
        fYedek->setObjectName(u"tabYedekleme"_s);
        auto *duzen = new QVBoxLayout(fYedek);
        auto *ust = new QFormLayout;
        ust->addRow(u"Yedek Klasörü (Sunucuda) :"_s, lYedekKlasoru = deger(fYedek, "lblYedekKlasoru"));
        cIslem = new QComboBox(fYedek);
        cIslem->setObjectName(u"cYapilacakIslem"_s);
        cIslem->addItems({u"Yedekle"_s, u"Geri Yükle (Üstüne kaydedileceği için eski kayıtlar silinir !)"_s});
        ust->addRow(u"Yapılacak İşlem :"_s, cIslem);
        duzen->addLayout(ust);
        fIcSayfalar = new QStackedWidget(fYedek);
        duzen->addWidget(fIcSayfalar, 1);

        auto *yedekSayfasi = new QWidget;
        auto *y = new QVBoxLayout(yedekSayfasi);
        mYedek = new QPlainTextEdit(yedekSayfasi);
        mYedek->setObjectName(u"mYedekDurumu"_s);
        mYedek->setReadOnly(true);
        y->addWidget(mYedek, 1);
        auto *yd = new QHBoxLayout;
        yd->addStretch(1);
        yd->addWidget(btnYedekBaslat = dugme(yedekSayfasi, u"&Başlat"_s, "btnYedekBaslat"));
        yd->addWidget(btnIptal = dugme(yedekSayfasi, u"&İptal Et"_s, "btnYedekIptal"));
        btnIptal->hide();
        y->addLayout(yd);
        fIcSayfalar->addWidget(yedekSayfasi);

        auto *geri = new QWidget;
        auto *g = new QVBoxLayout(geri);
        auto *dosya = new QHBoxLayout;
        dosya->addWidget(new QLabel(u"Yedek Dosya :"_s, geri));
        edYedekDosya = new QLineEdit(geri);
        // "_NM": a typed path keeps its letters under the keyboard's capital-letter mode
        edYedekDosya->setObjectName(u"edYedekDosya_NM"_s);
        dosya->addWidget(edYedekDosya, 1);
        auto *sec = new QToolButton(geri);
        sec->setText(u"..."_s);
        dosya->addWidget(sec);
        g->addLayout(dosya);
        mGeriYukle = new QPlainTextEdit(geri);
        mGeriYukle->setObjectName(u"mGeriYuklemeDurumu"_s);
        mGeriYukle->setReadOnly(true);
        g->addWidget(mGeriYukle, 1);
        auto *gd = new QHBoxLayout;
        gd->addStretch(1);
        gd->addWidget(btnGeriYukle = dugme(geri, u"&Geri Yükle"_s, "btnGeriYukle"));
        g->addLayout(gd);
        fIcSayfalar->addWidget(geri);
        fSekmeler->addTab(fYedek, u"&Yedekleme"_s);

        connect(cIslem, &QComboBox::currentIndexChanged, fIcSayfalar, &QStackedWidget::setCurrentIndex);
        connect(btnYedekBaslat, &QPushButton::clicked, this, [this] { yedekle(); });
        connect(btnIptal, &QPushButton::clicked, this, [this] {
            if (fGiris)
                fGiris->YedeklemeIptalEdildi = true;
        });
        connect(btnGeriYukle, &QPushButton::clicked, this, [this] { geriYukle(); });
        connect(sec, &QToolButton::clicked, this, [this] {
            const QString dosya = QFileDialog::getOpenFileName(fYedek, QString(), YedekKlasoru, u"Yedek (*.FBK)"_s);
            if (!dosya.isEmpty())
                edYedekDosya->setText(dosya);
        });
    }

    void yedekSayfasiniDoldur()
    {
        if (fGiris && !fGiris->Yedekleniyor)
            fGiris->VeriKlasorleriniAyarla();
        lYedekKlasoru->setText(YedekKlasoru.trimmed().isEmpty() ? u"Yedekleme Konumu Tanımlanmamış !"_s : YedekKlasoru);
    }

    void satirEkle(QPlainTextEdit *memo, const QString &satir)
    {
        memo->appendPlainText(satir);
        QCoreApplication::processEvents();
    }

    void yedekle()
    {
        if (!fGiris)
            return;
        btnYedekBaslat->hide();
        btnIptal->show();
        fSekmeler->tabBar()->setEnabled(false);
        // nor a login while the service writes
        if (fGiris->pnlDugmeler)
            fGiris->pnlDugmeler->setEnabled(false);
        mYedek->clear();
        if (YedekKlasoru.trimmed().isEmpty())
            YedekKlasoru = klasorSonu(CalismaKlasoru) + u"YEDEK/"_s;
        QDir().mkpath(YedekKlasoru);
        // a second backup within the same minute goes beside the first, never over it
        const QString hedef =
            KullanilmayanDosyaAdi(TamYedekDosyaAdi(klasorSonu(YedekKlasoru), QDateTime::currentDateTime()));
        fGiris->Yedekleniyor = true;
        fGiris->YedeklemeIptalEdildi = false;
        const TYedekSonucu sonuc = TamYedekAl(
            veritabaniAdi(), hedef, [this](const QString &satir) { satirEkle(mYedek, YedekSatiriniCevir(satir)); },
            [this] { return fGiris->YedeklemeIptalEdildi; });
        fGiris->Yedekleniyor = false;
        if (sonuc.Iptal)
            for (const QString &s :
                 {QString(), u"DİKKAT !"_s, QString(), u"Yedekleme kullanıcı tarafından iptal edildi."_s})
                mYedek->appendPlainText(s);
        btnIptal->hide();
        btnYedekBaslat->show();
        fSekmeler->tabBar()->setEnabled(true);
        if (fGiris->pnlDugmeler)
            fGiris->pnlDugmeler->setEnabled(true);
        if (!sonuc.Tamam && !sonuc.Iptal) {
            const QStringList detay = sonuc.Hata.split(u'\n').mid(1);
            MesajKutusuGoster(sonuc.Hata.section(u'\n', 0, 0), u"YEDEKLEME YAPILAMADI"_s, mrTehlike,
                              Dugmeler({dgTamam}), dgTanimsiz, &detay);
        }
    }

    void geriYukle()
    {
        const QString dosya = edYedekDosya->text().trimmed();
        if (dosya.isEmpty()) {
            MesajKutusuGoster(u"Yüklenecek Yedek Dosyayı Seçiniz..."_s, u"GERİ YÜKLEME"_s, mrTamam1,
                              Dugmeler({dgTamam}));
            edYedekDosya->setFocus();
            return;
        }
        if (!UzakVeritabaniMi(dosya) && !QFileInfo(dosya).isFile()) {
            MesajKutusuGoster(u"Seçilen yedek dosyası bulunamadı: "_s + dosya, u"GERİ YÜKLEME"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
            edYedekDosya->setFocus();
            return;
        }
        QString ozetHatasi;
        switch (YedekOzetiniDenetle(dosya, &ozetHatasi)) {
        case TYedekOzetDurumu::Tutuyor:
            break;
        case TYedekOzetDurumu::Yok:
            if (MesajKutusuGoster(u"Seçilen yedeğin yanında özet dosyası (.sha256) yok: programın eski bir sürümüyle "
                                  u"ya da başka bir yolla alınmış olabilir. Yedeğin alındığından beri bozulmadığı "
                                  u"denetlenemiyor. Yine de geri yüklemek istiyor musunuz?"_s,
                                  u"DİKKAT"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
                return;
            break;
        case TYedekOzetDurumu::Tutmuyor:
        case TYedekOzetDurumu::Okunamadi: {
            const QStringList detay = ozetHatasi.split(u'\n').mid(1);
            MesajKutusuGoster(ozetHatasi.section(u'\n', 0, 0) + u" Geri yükleme yapılmadı."_s, u"GERİ YÜKLEME"_s,
                              mrTehlike, Dugmeler({dgTamam}), dgTanimsiz, &detay);
            return;
        }
        }
        const QString veritabani = veritabaniAdi();
        if (MesajKutusuGoster(QDir::toNativeSeparators(veritabani) +
                                  u" Veritabanı dosyası silinip yerine yedek dosyanız yüklenecektir. Bu işlemin geri "
                                  "dönüşü yoktur. Onaylıyor musunuz?"_s,
                              u"ONAY"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return;
        mGeriYukle->clear();
        // the file is replaced: the program's own attachment goes first
        if (Data && Data->dbData.Connected())
            Data->dbData.Disconnect();
        TYedekSonucu sonuc;
        {
            TMesgul m;
            sonuc = TamYedektenGeriYukle(
                dosya, veritabani, [this](const QString &satir) { satirEkle(mGeriYukle, YedekSatiriniCevir(satir)); });
        }
        if (!sonuc.Tamam) {
            const QStringList detay = sonuc.Hata.split(u'\n').mid(1);
            MesajKutusuGoster(sonuc.Hata.section(u'\n', 0, 0), u"GERİ YÜKLEME"_s, mrTehlike, Dugmeler({dgTamam}),
                              dgTanimsiz, &detay);
            return;
        }
        QString bitti = u"Yedekten geri yükleme işlemi tamamlanmıştır. Program kapanacaktır. Yeniden çalıştırınız."_s;
        if (!sonuc.Eskisi.isEmpty())
            bitti += u"\nYerine yüklenen eski veritabanınız şu dosyada saklanmıştır: "_s +
                     QDir::toNativeSeparators(sonuc.Eskisi);
        if (MesajKutusuGoster(bitti, u"DİKKAT"_s, mrTamam1, Dugmeler({dgTamam})) == dgTamam)
            if (QWidget *ana = fGiris ? fGiris->window() : nullptr)
                QMetaObject::invokeMethod(ana, &QWidget::close, Qt::QueuedConnection);
    }
};

} // namespace

void SunucuSayfalariniEkle(TSplash *giris, QTabWidget *sekmeler)
{
    if (sekmeler && !sekmeler->findChild<QWidget *>(u"tabSunucu"_s))
        new TSunucuSayfalari(giris, sekmeler);
}
