#include "shell/Data.h"

#include "common/firma/BilgilerDosya.h"
#include "firms/TabloBilgisi.h"

#include "database/FbHata.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "database/VeritabaniOlusturucu.h"
#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "shell/TabloAciklamalari.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"

#include <QFile>
#include <QSettings>
#include <QWidget>

#include <cstdlib>

TData *Data = nullptr;
QString VeriTabaniKlasoru;

std::function<void(bool etkin)> AnaPencereyiEtkinlestir = [](bool etkin) {
    if (QWidget *ana = UygulamaAnaFormu())
        ana->setEnabled(etkin);
};
std::function<void()> ProgramiHemenSonlandir = [] { std::_Exit(1); };

int ProgramVeriSurumu()
{
    return PELORIN_DATA_VERSION;
}

QString VeritabaniYoneticiSifresi()
{
    // An embedded database needs none; a server's password is set by the installer in this group.
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
    return ayarlar.value("Veritabani/YoneticiSifresi").toString();
}

QStringList ProgramVeriTasarimi()
{
    QFile f(":/veritasarimi/VeriTasarimi.xml");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

namespace {
QString klasorSonu(QString klasor)
{
    if (!klasor.isEmpty() && !klasor.endsWith('/') && !klasor.endsWith('\\'))
        klasor += '/';
    return klasor;
}
} // namespace

TData::TData()
{
    Data = this;
    dbData.KullaniciAdi = "SYSDBA";
    dbData.Sifre = VeritabaniYoneticiSifresi();
    Tasarim.DefaultDatabase = &dbData;
    Tasarim.SetXML(ProgramVeriTasarimi());
    VarsayilanVeriTasarimi = &Tasarim;
    VeriSurumuAdimlariniCalistir = [this](int oncekiSurum) { ::VeriSurumuAdimlariniCalistir(dbData, oncekiSurum); };

    dbData.YenidenBaglanmaAraligi = 1000;
    dbData.OnLostConnect = [this](TVeritabani &, const TVeritabaniHatasi &h) { return dbDataLostConnect(h); };
    dbData.OnErrorRestoreConnect = [this](TVeritabani &, const TVeritabaniHatasi &h) {
        return dbDataErrorRestoreConnect(h);
    };
    dbData.OnAfterRestoreConnect = [this](TVeritabani &) { dbDataAfterRestoreConnect(); };
    VeritabaniHataFiltresi = &TData::pFibErrorHandler1FIBErrorEvent;
}

TVeritabani::TBaglantiKaybiKarari TData::dbDataLostConnect(const TVeritabaniHatasi &)
{
    const auto bekle = [] {
        if (AnaPencereyiEtkinlestir)
            AnaPencereyiEtkinlestir(false);
        return TVeritabani::bkkYenidenBaglan;
    };
    if (MesajKutusuGoster(
            QStringLiteral("Veri Tabanı bağlantısı kopmuştur. Yeniden bağlanmayı denememi ister misiniz ?"),
            QStringLiteral("BAĞLANTI HATASI !"), mrAg, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet)
        return bekle();
    if (MesajKutusuGoster(QStringLiteral("Bağlantı koptuğundan uygulamaya devam edilemiyor. Programın sonlanmasını "
                                         "istiyor musunuz ?"),
                          QStringLiteral("BAĞLANTI HATASI !"), mrSoru, Dugmeler({dgEvet, dgHayir}),
                          dgHayir) == dgEvet) {
        if (ProgramiHemenSonlandir)
            ProgramiHemenSonlandir();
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
    if (ProgramiHemenSonlandir)
        ProgramiHemenSonlandir();
    return false;
}

void TData::dbDataAfterRestoreConnect()
{
    if (AnaPencereyiEtkinlestir)
        AnaPencereyiEtkinlestir(true);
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
    using TFiltre = void (*)(TVeritabaniHatasi &);
    if (const TFiltre *f = VeritabaniHataFiltresi.target<TFiltre>(); f && *f == &TData::pFibErrorHandler1FIBErrorEvent)
        VeritabaniHataFiltresi = nullptr;
    if (VarsayilanVeriTasarimi == &Tasarim)
        VarsayilanVeriTasarimi = nullptr;
    if (Data == this)
        Data = nullptr;
}

bool TData::VeriTabaninaBaglan(const QString &veritabaniYolu, bool veritabaniSil, bool guncellemeYapilmasin)
{
    bool sonuc = false;
    const QString klasor = klasorSonu(veritabaniYolu.isEmpty() ? VeriTabaniKlasoru : veritabaniYolu);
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
        VarsayilanYoneticiOlustur();
        if ((fOnceki != fYeni || veritabaniSil || fOnceki <= 0) && VeriSurumuAdimlariniCalistir) {
            if (GocDurumuBildir)
                GocDurumuBildir("Veri tabanı Güncellenecek...\nBu işlem uzun sürebilir, lütfen programı "
                                "sonlandırmadan bekleyiniz..");
            // A failing step reaches the caller before the version is written: the next start runs it again.
            VeriSurumuAdimlariniCalistir(fOnceki);
        }
        if (fOnceki < fYeni)
            DBVersionYaz(&dbData, fYeni, -1);
    }
    if (!veritabaniYolu.isEmpty())
        VeriTabaniKlasoru = klasor;
    // The older record files of the firms resolve under the open database's folder.
    if (!VeriTabaniKlasoru.isEmpty()) {
        TabloBilgisiKancalariniKur(VeriTabaniKlasoru);
        VeriKlasoruAta(VeriTabaniKlasoru);
    }
    return sonuc;
}

bool TData::olusturVeAc(bool veritabaniSil, bool guncellemeYapilmasin)
{
    fOnceki = fYeni = -1;
    TFirebirdDatabaseDesigner &d = Tasarim.Tablolar;
    bool tamam = false;
    if (GocDurumuBildir)
        GocDurumuBildir("Veri tabanı kontrol ediliyor, lütfen bekleyiniz..");
    // The designer never records the new version here: that waits until the data migrations went through.
    // An exception inside it means the file is in no known state, so it is not opened.
    try {
        tamam = CreateDataBase(d, dbData.DatabaseName, true, ProgramVeriSurumu(), false, true, false, "SYSDBA",
                               dbData.Sifre);
    } catch (const std::exception &e) {
        tamam = false;
        d.VeritabaniBaglantiHatalari << QString::fromUtf8(e.what());
    } catch (...) {
        tamam = false;
        d.VeritabaniBaglantiHatalari << QStringLiteral("Beklenmeyen hata.");
    }
    if (!tamam) {
        VeritabaniMesajiGoster("Veritabanı bağlantısı/güncellemesi yapılırken aşağıdaki hatalar oluştu. Bu nedenle "
                               "uygulama başlatılamıyor.\n" +
                                   d.VeritabaniBaglantiHatalari.join('\n'),
                               "HATA", TVtMesajTuru::Hata, d.VeritabaniBaglantiHataAyrintilari);
        return false;
    }
    fOnceki = veritabaniSil ? 0 : d.Version_Eski;
    fYeni = ProgramVeriSurumu();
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
    TFirebirdDatabaseDesigner &d = Tasarim.Tablolar;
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
