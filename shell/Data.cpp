#include "shell/Data.h"

#include "database/FbHata.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "database/VeritabaniOlusturucu.h"
#include "shell/TabloAciklamalari.h"
#include "shell/VarsayilanKayitlar.h"
#include "shell/VeriGocleri.h"

#include <QFile>
#include <QSettings>

TData *Data = nullptr;
QString VeriTabaniKlasoru;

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
}

QString TData::TabloAciklamasi(const QString &TabloAdi)
{
    return ::TabloAciklamasi(TabloAdi);
}

TData::~TData()
{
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
                               "HATA", TVtMesajTuru::Hata);
        return false;
    }
    fOnceki = veritabaniSil ? 0 : d.Version_Eski;
    fYeni = ProgramVeriSurumu();
    try {
        dbData.Connect();
    } catch (const TVeritabaniHatasi &e) {
        VeritabaniMesajiGoster("Veritabanı bağlantısı kurulamadı.\n" + e.Mesaj(), "HATA", TVtMesajTuru::Hata);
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
                               "HATA", TVtMesajTuru::Hata);
    return tamam;
}
