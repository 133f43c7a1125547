#include "shell/Data.h"

#include "common/ProgramKlasorleri.h"
#include "firms/firma/TabloBilgisi.h"
#include "firms/firma/BilgilerDosya.h"

#include "database/BosVeritabani.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/TabloAciklamalari.h"
#include "database/VeritabaniMesaj.h"
#include "database/VeritabaniOlusturucu.h"
#include "database/VeritabaniYedek.h"
#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "shell/EskiVeriAktarimi.h"
#include "shell/GizliDepo.h"
#include "shell/Kancalar.h"
#include "shell/Servisler.h"
#include "shell/SinyalKapanisi.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <cstdlib>
#include <optional>

TData *Data = nullptr;
QString VeriTabaniKlasoru;

void VarsayilanAnaPencereEtkinligi(bool etkin)
{
    if (QWidget *ana = UygulamaAnaFormu())
        ana->setEnabled(etkin);
}

void VarsayilanHemenSonlandirma()
{
    std::_Exit(1);
}

int ProgramVeriSurumu()
{
    return PELORIN_DATA_VERSION;
}

QString VeritabaniYoneticiSifresi()
{
    // An embedded database needs none; a server's password is set by the installer in this group.
    return KurulumSirriOku(QStringLiteral("Veritabani/YoneticiSifresi"));
}

QStringList ProgramVeriTasarimi()
{
    QFile f(":/veritasarimi/VeriTasarimi.xml");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

QString BosVeritabaniSablonu()
{
    const QString kurulan = QDir(ProgramVeriKlasoru()).filePath(QStringLiteral("BosVeritabani.FDB"));
    return QFileInfo::exists(kurulan) ? kurulan : QStringLiteral(PELORIN_BOS_VERITABANI);
}

namespace {
QString klasorSonu(QString klasor)
{
    if (!klasor.isEmpty() && !klasor.endsWith('/') && !klasor.endsWith('\\'))
        klasor += '/';
    return klasor;
}

// the data module's connection attaches as the database administrator; the one opened ahead must match it
void yoneticiOlarakBaglan(TVeritabani &v)
{
    v.KullaniciAdi = "SYSDBA";
    v.Sifre = VeritabaniYoneticiSifresi();
}
} // namespace

void VeriTabaniniOncedenAc(const QString &klasor)
{
    TVeritabani ornek;
    ornek.DatabaseName = klasorSonu(klasor) + "DATA.FDB";
    const QFileInfo dosya(ornek.DatabaseName);
    if (UzakVeritabaniMi(ornek.DatabaseName) || !dosya.isFile() || dosya.size() == 0)
        return;
    yoneticiOlarakBaglan(ornek);
    TVeritabani::OncedenBaglan(ornek);
}

TData::TData()
{
    Data = this;
    yoneticiOlarakBaglan(dbData);
    Tasarim.DefaultDatabase = &dbData;
    // Read and built when first needed: opening a database of this data version needs none of it.
    Tasarim.XMLKaynagiAta(ProgramVeriTasarimi);
    BosVeritabani = BosVeritabaniSablonu();
    VarsayilanVeriTasarimi = &Tasarim;
    AktarimKancasi = EskiVersiyonVerileriniAktarKancasi;
    VeriSurumuAdimlariniCalistir = [this](int oncekiSurum) {
        fKaldirilanKayitlar << ::VeriSurumuAdimlariniCalistir(dbData, oncekiSurum);
    };

    dbData.YenidenBaglanmaAraligi = 1000;
    dbData.OnLostConnect = [this](TVeritabani &, const TVeritabaniHatasi &h) { return dbDataLostConnect(h); };
    dbData.OnErrorRestoreConnect = [this](TVeritabani &, const TVeritabaniHatasi &h) {
        return dbDataErrorRestoreConnect(h);
    };
    dbData.OnAfterRestoreConnect = [this](TVeritabani &) { dbDataAfterRestoreConnect(); };
    VeriModuluKancalariniBagla(*this);
}

TVeritabani::TBaglantiKaybiKarari TData::dbDataLostConnect(const TVeritabaniHatasi &)
{
    const auto bekle = [] {
        if (KabukServisleri().AnaPencereyiEtkinlestir)
            KabukServisleri().AnaPencereyiEtkinlestir(false);
        return TVeritabani::bkkYenidenBaglan;
    };
    if (MesajKutusuGoster(
            QStringLiteral("Veritabanı bağlantısı kopmuştur. Yeniden bağlanmayı denememi ister misiniz ?"),
            QStringLiteral("BAĞLANTI HATASI !"), mrAg, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet)
        return bekle();
    if (MesajKutusuGoster(QStringLiteral("Bağlantı koptuğundan uygulamaya devam edilemiyor. Programın sonlanmasını "
                                         "istiyor musunuz ?"),
                          QStringLiteral("BAĞLANTI HATASI !"), mrSoru, Dugmeler({dgEvet, dgHayir}),
                          dgHayir) == dgEvet) {
        if (KabukServisleri().ProgramiHemenSonlandir)
            KabukServisleri().ProgramiHemenSonlandir();
        return TVeritabani::bkkBaglantiyiKapat; // only when the hook did not end the process
    }
    return bekle();
}

bool TData::dbDataErrorRestoreConnect(const TVeritabaniHatasi &)
{
    if (MesajKutusuGoster(QStringLiteral("Bağlantı kurulamadı, tekrar denemek için evet, programdan çıkmak için hayır "
                                         "düğmesine basınız"),
                          QStringLiteral("BAĞLANTI HATASI !"), mrDikkat1, Dugmeler({dgEvet, dgHayir}),
                          dgEvet) == dgEvet)
        return true;
    if (KabukServisleri().ProgramiHemenSonlandir)
        KabukServisleri().ProgramiHemenSonlandir();
    return false;
}

void TData::dbDataAfterRestoreConnect()
{
    if (KabukServisleri().AnaPencereyiEtkinlestir)
        KabukServisleri().AnaPencereyiEtkinlestir(true);
    MesajKutusuGoster(QStringLiteral("Bağlantı başarıyla onarılmıştır."), QStringLiteral("DİKKAT"), mrTamam1,
                      Dugmeler({dgTamam}));
}

void TData::pFibErrorHandler1FIBErrorEvent(TVeritabaniHatasi &hata)
{
    if (hata.BaglantiKoptu())
        hata.setSessiz(true);
}

QString TData::TabloAciklamasi(const QString &TabloAdi)
{
    return ::TabloAciklamasi(TabloAdi);
}

TData::~TData()
{
    VeriModuluKancalariniCoz(*this);
    if (VarsayilanVeriTasarimi == &Tasarim)
        VarsayilanVeriTasarimi = nullptr;
    if (Data == this)
        Data = nullptr;
}

bool TData::VeriTabaninaBaglan(const QString &veritabaniYolu, bool veritabaniSil, bool guncellemeYapilmasin)
{
    bool sonuc = false;
    // an attachment opened ahead that the connection did not take is closed on the way out, and before a delete
    struct TOncedenAcilanKapanir
    {
        ~TOncedenAcilanKapanir() { TVeritabani::OncedenAcilaniKapat(); }
    } oncedenAcilanKapanir;
    if (veritabaniSil)
        TVeritabani::OncedenAcilaniKapat();
    const QString klasor = klasorSonu(veritabaniYolu.isEmpty() ? VeriTabaniKlasoru : veritabaniYolu);
    fAcilanKlasor.clear();
    if (dbData.Connected())
        dbData.Disconnect();
    dbData.DatabaseName = klasor + "DATA.FDB";

    if (veritabaniSil && QFile::exists(dbData.DatabaseName) && !QFile::remove(dbData.DatabaseName)) {
        VeritabaniMesajiGoster("Veritabanı silme işlemi başarısız !", "DİKKAT !", TVtMesajTuru::Uyari);
        return false;
    }
    if (!olusturVeAc(veritabaniSil, guncellemeYapilmasin))
        return false;
    sonuc = true;
    if (veritabaniSil && AktarimKancasi)
        AktarimKancasi();
    if (!guncellemeYapilmasin) {
        // The rows stay as they were while the data version did; only a missing one makes the check worth it.
        if (fOnceki != fYeni || veritabaniSil || fOnceki <= 0 || !VarsayilanYoneticiKayitlariVar(dbData))
            VarsayilanYoneticiOlustur();
        // A new file got its rows and its version before it took its name.
        if (!fYeniHazir && (fOnceki != fYeni || veritabaniSil || fOnceki <= 0) && VeriSurumuAdimlariniCalistir) {
            if (KabukServisleri().GocDurumuBildir)
                KabukServisleri().GocDurumuBildir(
                    "Veritabanı güncellenecek...\nBu işlem uzun sürebilir, lütfen programı "
                    "sonlandırmadan bekleyiniz..");
            // A failing step reaches the caller before the version is written: the next start runs it again.
            VeriSurumuAdimlariniCalistir(fOnceki);
        }
        if (!fYeniHazir && (fOnceki < fYeni || fSurumuYaz))
            DBVersionYaz(&dbData, fYeni, -1);
        // The indexes were made on empty tables; with the rows of the creation or the migrations in, the optimiser
        // gets true numbers. A failure costs speed only.
        if (fYeniHazir || fOnceki != fYeni || veritabaniSil || fOnceki <= 0) {
            try {
                IndeksIstatistikleriniYenile(dbData);
            } catch (const TVeritabaniHatasi &e) {
                qWarning().noquote() << "İndeks istatistikleri yenilenemedi:" << e.Mesaj();
            }
        }
    }
    if (!guncellemeYapilmasin)
        fAcilanKlasor = klasor;
    if (!veritabaniYolu.isEmpty())
        VeriTabaniKlasoru = klasor;
    // The older record files of the firms resolve under the open database's folder.
    if (!VeriTabaniKlasoru.isEmpty()) {
        TabloBilgisiKancalariniBagla(VeriTabaniKlasoru);
        VeriKlasoruAta(VeriTabaniKlasoru);
    }
    return sonuc;
}

namespace {
// The data version every file of the program's earlier builds carries: their structure is the current one and
// their default rows were loaded when they were made, so none of the older versions' conversions is theirs.
constexpr int kIlkProgramSurumu = 1;

// While the schema makes a new file on a worker the window stays alive; closing it then ends the program at once
// with the half-made file removed, as a TERM does, instead of waiting the creation out.
class TKurulumdaKapanis : public QObject
{
public:
    TKurulumdaKapanis()
    {
        if (QCoreApplication *uygulama = QCoreApplication::instance())
            uygulama->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Close)
            if (const auto *w = qobject_cast<QWidget *>(nesne); w && w->isWindow() && w->windowType() == Qt::Window)
                IlkKurulumdaKapat();
        return false;
    }
};

// The login form's busy indicator while the worker runs.
struct TMesgul
{
    TMesgul()
    {
        if (KabukServisleri().GocMesguliyetiBildir)
            KabukServisleri().GocMesguliyetiBildir(true);
    }
    ~TMesgul()
    {
        if (KabukServisleri().GocMesguliyetiBildir)
            KabukServisleri().GocMesguliyetiBildir(false);
    }
    TMesgul(const TMesgul &) = delete;
    TMesgul &operator=(const TMesgul &) = delete;
};

void hataGoster(const QString &baslangic, const TVeritabaniHatasi &e)
{
    const QString acik = e.KullaniciMesaji();
    VeritabaniMesajiGoster(baslangic + (acik.isEmpty() ? QString() : "\n" + acik), "HATA", TVtMesajTuru::Hata,
                           {e.Mesaj()});
}
} // namespace

bool TData::oncedenDenetle(bool &yeniDosya, bool &guncel)
{
    const QString dosya = dbData.DatabaseName;
    const bool uzak = UzakVeritabaniMi(dosya);
    guncel = false;
    // what a restore cut short left beside the file is of no use and holds the books
    YarimKalanGeriYuklemeyiKaldir(dosya);
    yeniDosya = !uzak && (!QFileInfo::exists(dosya) || QFileInfo(dosya).size() == 0);
    if (yeniDosya)
        return true;
    // The usual opening, a file of this data version: it is checked on the connection that then stays open.
    // Anything else (another version, a mark left, an error) takes the careful way below on an attachment of its own.
    try {
        dbData.Connect();
        TSorgu s(&dbData, dbData.DefaultTransaction());
        s.SetSQL(QStringLiteral("SELECT VERSION, DURUM FROM DBVERSION"));
        s.ExecQuery();
        guncel =
            !s.Eof() && !s.Value(0).isNull() && s.Value(0).toInt() == ProgramVeriSurumu() && s.Value(1).toInt() == 0;
        s.Close();
        if (guncel)
            return true;
        dbData.Disconnect();
    } catch (const TVeritabaniHatasi &) {
        try {
            dbData.Disconnect();
        } catch (const TVeritabaniHatasi &) {
        }
    }
    TVeritabaniDurumu durum;
    try {
        durum = VeritabaniDurumunuOku(dosya, dbData.KullaniciAdi, dbData.Sifre);
    } catch (const TVeritabaniHatasi &e) {
        // A server's file that is not there yet is made by the creation below.
        if (uzak && e.Tur() == TVtHataTuru::DosyaYok) {
            yeniDosya = true;
            return true;
        }
        hataGoster(QStringLiteral("Veritabanı açılamadı."), e);
        return false;
    }
    const int program = ProgramVeriSurumu();
    if (durum.Surum > program) {
        VeritabaniMesajiGoster(
            QStringLiteral("Bu veritabanı programın daha yeni bir sürümüyle güncellenmiş (veri sürümü "
                           "%1); bu programın veri sürümü %2. Veritabanında hiçbir değişiklik "
                           "yapılmadı. Lütfen programın güncel sürümünü kurunuz.")
                .arg(durum.Surum)
                .arg(program),
            "HATA", TVtMesajTuru::Hata);
        return false;
    }
    // An upgrade that some other program runs now is refused by the creation with its own message.
    const bool yarimKalmis = durum.Durum == 1 && durum.DigerBaglantilar == 0;
    if (durum.Durum == 1 && !yarimKalmis)
        return true;
    if ((durum.Surum < program || yarimKalmis) && durum.KayitVar) {
        if (KabukServisleri().GocDurumuBildir)
            KabukServisleri().GocDurumuBildir("Güncelleme öncesi veritabanının yedeği alınıyor, lütfen bekleyiniz..");
        QString yedek, neden;
        if (!VeritabaniniYedekle(dosya, dbData.KullaniciAdi, dbData.Sifre, durum.Surum, program, &yedek, &neden)) {
            VeritabaniMesajiGoster(neden, "HATA", TVtMesajTuru::Hata);
            return false;
        }
        fSonYedek = yedek;
    }
    if (yarimKalmis) {
        // A mark left by an upgrade that was cut off: the upgrade runs again from the start.
        try {
            TVeritabani vt;
            vt.DatabaseName = dosya;
            vt.KullaniciAdi = dbData.KullaniciAdi;
            vt.Sifre = dbData.Sifre;
            vt.Connect();
            DBVersionDurumYaz(&vt, 0);
            vt.DefaultUpdateTransaction()->Commit();
            vt.Disconnect();
        } catch (const TVeritabaniHatasi &e) {
            hataGoster(QStringLiteral("Yarım kalan güncelleme sürdürülemedi."), e);
            return false;
        }
    }
    return true;
}

bool TData::olusturVeAc(bool veritabaniSil, bool guncellemeYapilmasin)
{
    fOnceki = fYeni = -1;
    fSurumuYaz = false;
    fYeniHazir = false;
    fSonYedek.clear();
    fKaldirilanKayitlar.clear();
    // the messages and versions of the run; the model itself is built only when the creation runs
    TFirebirdDatabaseDesigner &d = Tasarim.Tablolar;
    bool tamam = false;
    if (KabukServisleri().GocDurumuBildir)
        KabukServisleri().GocDurumuBildir("Veritabanı kontrol ediliyor, lütfen bekleyiniz..");
    bool yeniDosya = false, guncel = false;
    if (!oncedenDenetle(yeniDosya, guncel))
        return false;
    // A new file is made under a name of its own and takes the real name only when it is whole (structure, the
    // rows of a fresh file and the data version), so a start cut off halfway leaves nothing that looks like a
    // database. The build's empty database is copied when it is of this schema and version; the schema makes it
    // otherwise.
    const QString gercekAd = dbData.DatabaseName;
    const QString olusturmaAdi = gercekAd + ".olusturuluyor";
    const bool geciciAdla = yeniDosya && !UzakVeritabaniMi(gercekAd);
    std::optional<TIlkKurulum> kurulum;
    if (geciciAdla) {
        QFile::remove(olusturmaAdi);
        // An empty file under the real name holds nothing: it makes way for the new one.
        if (QFileInfo::exists(gercekAd) && !QFile::remove(gercekAd)) {
            VeritabaniMesajiGoster(QStringLiteral("Boş veritabanı dosyası silinemedi: %1").arg(gercekAd), "HATA",
                                   TVtMesajTuru::Hata);
            return false;
        }
        kurulum.emplace(olusturmaAdi);
    }
    fYeni = ProgramVeriSurumu();
    // Without the migrations nothing would load the rows of a fresh file, and the template's version would say
    // they are there.
    bool sablondan = false;
    if (geciciAdla && !guncellemeYapilmasin && !BosVeritabani.isEmpty() && QFileInfo::exists(BosVeritabani)) {
        QString neden;
        sablondan = BosVeritabaniKopyala(BosVeritabani, olusturmaAdi, Tasarim.XML(), fYeni, dbData.KullaniciAdi,
                                         dbData.Sifre, &neden);
        if (!sablondan)
            qWarning().noquote() << "Boş veritabanı kullanılmadı:" << neden;
    }
    // The designer never records the new version here: that waits until the data migrations went through.
    // An exception inside it means the file is in no known state, so it is not opened.
    if (sablondan) {
        tamam = true;
    } else if (guncel) {
        // The file is of this data version with no upgrade marked, read on the connection that stays open: the
        // creation would find the same and change nothing, so the schema is not even built for it.
        d.VeritabaniBaglantiHatalari.clear();
        d.VeritabaniBaglantiHataAyrintilari.clear();
        d.Version_Eski = d.Version_Yeni = fYeni;
        tamam = true;
    } else {
        const auto olustur = [&] {
            // In place the run checks on the program's own connection, which stays open for work.
            tamam = CreateDataBase(Tasarim.YuklenmisTablolar(), geciciAdla ? olusturmaAdi : gercekAd, true, fYeni,
                                   false, true, false, "SYSDBA", dbData.Sifre, geciciAdla ? nullptr : &dbData);
        };
        try {
            if (geciciAdla) {
                // The whole schema takes seconds: its own attachment works on a worker, which nothing else touches
                // meanwhile, and the window processes its events.
                TMesgul mesgul;
                TKurulumdaKapanis kapanis;
                SQLIsParcacigindaCalistir("CreateThr", true, olustur);
            } else {
                olustur();
            }
        } catch (const std::exception &e) {
            tamam = false;
            d.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
        } catch (...) {
            tamam = false;
            d.VeritabaniBaglantiHatalari << QStringLiteral("Beklenmeyen hata.");
        }
    }
    // The rows of a fresh file and its version, before it takes its name. A file made to receive the previous
    // version's data gets them after that data, as before.
    bool yeniHazir = false;
    if (geciciAdla && tamam && !veritabaniSil && !guncellemeYapilmasin) {
        dbData.DatabaseName = olusturmaAdi;
        try {
            dbData.Connect();
            if (VeriSurumuAdimlariniCalistir)
                VeriSurumuAdimlariniCalistir(-1);
            if (!sablondan)
                DBVersionYaz(&dbData, fYeni, -1);
            dbData.DefaultUpdateTransaction()->Commit();
            dbData.Disconnect();
        } catch (...) {
            if (dbData.Connected())
                dbData.Disconnect();
            dbData.DatabaseName = gercekAd;
            QFile::remove(olusturmaAdi);
            throw;
        }
        dbData.DatabaseName = gercekAd;
        yeniHazir = true;
    }
    if (geciciAdla) {
        if (tamam && !kurulum->YerineKoy(gercekAd)) {
            tamam = false;
            d.VeritabaniBaglantiHatalari
                << QStringLiteral("Oluşturulan veritabanı %1 adıyla yerine konamadı.").arg(gercekAd);
        }
        kurulum.reset();
        if (!tamam)
            QFile::remove(olusturmaAdi);
    }
    if (!tamam) {
        try {
            dbData.Disconnect();
        } catch (const TVeritabaniHatasi &) {
        }
        VeritabaniMesajiGoster("Veritabanı bağlantısı/güncellemesi yapılırken aşağıdaki hatalar oluştu. Bu nedenle "
                               "uygulama başlatılamıyor.\n" +
                                   d.VeritabaniBaglantiHatalari.join('\n'),
                               "HATA", TVtMesajTuru::Hata, d.VeritabaniBaglantiHataAyrintilari);
        return false;
    }
    fYeniHazir = yeniHazir;
    if (veritabaniSil)
        fOnceki = 0;
    else if (yeniHazir)
        fOnceki = -1;
    else
        fOnceki = d.Version_Eski;
    if (fOnceki == kIlkProgramSurumu) {
        fOnceki = fYeni;
        fSurumuYaz = true;
    }
    try {
        dbData.Connect();
    } catch (const TVeritabaniHatasi &e) {
        const QString acik = e.KullaniciMesaji();
        VeritabaniMesajiGoster(QStringLiteral("Veritabanı bağlantısı kurulamadı.") +
                                   (acik.isEmpty() ? "" : "\n" + acik),
                               "HATA", TVtMesajTuru::Hata, {e.Mesaj()});
        return false;
    }
    return dbData.Connected();
}

bool TData::VeritabaniOlustur(TVeritabani *database)
{
    TFirebirdDatabaseDesigner &d = Tasarim.YuklenmisTablolar();
    bool tamam = false;
    try {
        tamam = CreateDataBase(d, database->DatabaseName, true, ProgramVeriSurumu(), false, false, false, "SYSDBA",
                               database->Sifre.isEmpty() ? dbData.Sifre : database->Sifre);
    } catch (const std::exception &e) {
        d.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
        tamam = false;
    } catch (...) {
        d.VeritabaniBaglantiHatalari << QStringLiteral("Beklenmeyen hata.");
        tamam = false;
    }
    if (!tamam)
        VeritabaniMesajiGoster("Veritabanı oluşturulurken aşağıdaki hatalar oluştu. \n" +
                                   d.VeritabaniBaglantiHatalari.join('\n'),
                               "HATA", TVtMesajTuru::Hata, d.VeritabaniBaglantiHataAyrintilari);
    return tamam;
}
