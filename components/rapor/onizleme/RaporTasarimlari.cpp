#include "components/rapor/onizleme/RaporTasarimlari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/DosyaYazici.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <set>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

QString &standartKlasor()
{
    static QString k;
    return k;
}
QString &kullaniciKlasoru()
{
    static QString k;
    return k;
}

QString uzanti()
{
    return QString::fromLatin1(RaporTasarimUzantisi);
}

void hataYaz(QString *Hata, const QString &metin)
{
    if (Hata)
        *Hata = metin;
}

// The parts of a design file name split at "-", trimmed, empty parts dropped.
QStringList adParcalari(const QString &DosyaAdi)
{
    QStringList sonuc;
    const QString taban = QFileInfo(DosyaAdi).completeBaseName();
    for (const QString &p : taban.split(u'-')) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            sonuc << t;
    }
    return sonuc;
}

// A design name typed or stored without our extension: "Benim" and "Benim.prx" / "Benim.fr3" are one name.
QString uzantisiz(const QString &ad)
{
    const QString kucuk = ad.toLower();
    if (kucuk.endsWith(uzanti()) || kucuk.endsWith(u".fr3"_s))
        return ad.left(ad.lastIndexOf(u'.'));
    return ad;
}

} // namespace

QString OrjinalTasarimAdi()
{
    return QStringLiteral("Orjinal Tasarım");
}

QString StandartTasarimKlasoru()
{
    if (!standartKlasor().isEmpty())
        return standartKlasor();
    return QDir(ProgramVeriKlasoru()).filePath(QStringLiteral("Raporlar"));
}

void StandartTasarimKlasoruAta(const QString &Klasor)
{
    standartKlasor() = Klasor;
}

QString KullaniciVeriKlasoru()
{
    if (!kullaniciKlasoru().isEmpty())
        return kullaniciKlasoru();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void KullaniciVeriKlasoruAta(const QString &Klasor)
{
    kullaniciKlasoru() = Klasor;
}

QString KullaniciTasarimKlasoru()
{
    return QDir(KullaniciVeriKlasoru()).filePath(QStringLiteral("Raporlar"));
}

QString RaporAyarDosyasi()
{
    return QDir(KullaniciVeriKlasoru()).filePath(QStringLiteral("RaporVar.ini"));
}

bool TasarimYolu(const QString &Klasor, const QString &Ad, bool AltKlasorOlabilir, QString &Yol, QString *Hata)
{
    Yol.clear();
    const QString gecersiz = QStringLiteral("\"%1\" geçerli bir tasarım adı değildir. Tasarım adında / \\ .. ve "
                                            "denetim karakterleri bulunamaz.");
    const QString gorunen = QString(Ad).replace(QChar(0), u'?');
    if (Ad.trimmed().isEmpty()) {
        hataYaz(Hata, QStringLiteral("Tasarım adı boş olamaz."));
        return false;
    }
    for (const QChar c : Ad) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control || c == u'\\' ||
            (c == u'/' && !AltKlasorOlabilir)) {
            hataYaz(Hata, gecersiz.arg(gorunen));
            return false;
        }
    }
    if (Ad.startsWith(u'/') || (Ad.size() >= 2 && Ad.at(1) == u':')) {
        hataYaz(Hata, gecersiz.arg(gorunen));
        return false;
    }
    for (const QString &parca : Ad.split(u'/')) {
        const QString t = parca.trimmed();
        if (t.isEmpty() || t == u"."_s || parca.contains(u".."_s)) {
            hataYaz(Hata, gecersiz.arg(gorunen));
            return false;
        }
    }
    // Whatever the name looked like, the path it gives must stay inside the folder.
    const QString kok = QDir::cleanPath(QDir(Klasor).absolutePath());
    const QString yol = QDir::cleanPath(kok + u'/' + Ad);
    bool icinde = yol.startsWith(kok + u'/');
    if (icinde) {
        // A symbolic link inside the folder must not lead out of it either: the deepest part of the path that
        // exists is resolved and compared with the resolved folder.
        const QString gercekKok = QFileInfo(kok).canonicalFilePath();
        QString mevcut = yol;
        while (mevcut.size() > kok.size() && !QFileInfo::exists(mevcut))
            mevcut = QFileInfo(mevcut).path();
        const QString gercek = QFileInfo(mevcut).canonicalFilePath();
        if (!gercekKok.isEmpty() && !gercek.isEmpty())
            icinde = gercek == gercekKok || gercek.startsWith(gercekKok + u'/');
    }
    if (!icinde) {
        hataYaz(Hata, QStringLiteral("\"%1\" tasarım klasörünün dışını gösteriyor; kabul edilmedi.").arg(gorunen));
        return false;
    }
    Yol = yol;
    return true;
}

QString TRaporAdi::Goreli() const
{
    return (AltKlasor.isEmpty() ? QString() : AltKlasor + u'/') + Taban + uzanti();
}

QString TRaporAdi::Anahtar() const
{
    return (AltKlasor.isEmpty() ? QString() : AltKlasor + u'/') + Taban;
}

bool RaporAdiCoz(const QString &RaporDosyaAdi, TRaporAdi &Ad, QString *Hata)
{
    Ad = TRaporAdi();
    if (RaporDosyaAdi.isEmpty())
        return true;
    QString yol;
    if (!TasarimYolu(StandartTasarimKlasoru(), RaporDosyaAdi, true, yol, Hata))
        return false;
    const int kesme = RaporDosyaAdi.lastIndexOf(u'/');
    const QString dosya = RaporDosyaAdi.mid(kesme + 1);
    TRaporAdi a;
    a.AltKlasor = kesme > 0 ? RaporDosyaAdi.left(kesme) : QString();
    const QFileInfo f(dosya);
    a.Taban = f.suffix().isEmpty() ? dosya : f.completeBaseName();
    if (a.Taban.trimmed().isEmpty()) {
        hataYaz(Hata, QStringLiteral("Tasarım adı boş olamaz."));
        return false;
    }
    Ad = a;
    return true;
}

QString StandartTasarimYolu(const TRaporAdi &Rapor)
{
    if (Rapor.Bos())
        return {};
    QString yol;
    TasarimYolu(StandartTasarimKlasoru(), Rapor.Goreli(), true, yol);
    return yol;
}

bool VaryantYolu(const TRaporAdi &Rapor, const QString &TasarimAdi, QString &Yol, QString *Hata)
{
    Yol.clear();
    if (Rapor.Bos()) {
        hataYaz(Hata, QStringLiteral("Rapor tasarımı seçilmemiş."));
        return false;
    }
    const QString ad = uzantisiz(TasarimAdi.trimmed());
    // The design name alone is checked first, so "x/../../y" is refused even where the whole would stay inside.
    QString bos;
    if (!TasarimYolu(KullaniciTasarimKlasoru(), ad, false, bos, Hata))
        return false;
    const QString goreli =
        (Rapor.AltKlasor.isEmpty() ? QString() : Rapor.AltKlasor + u'/') + Rapor.Taban + u'-' + ad + uzanti();
    return TasarimYolu(KullaniciTasarimKlasoru(), goreli, true, Yol, Hata);
}

QString MevcutVaryantYolu(const TRaporAdi &Rapor, const QString &TasarimAdi)
{
    QString yol;
    if (!VaryantYolu(Rapor, TasarimAdi, yol))
        return {};
    if (QFileInfo::exists(yol))
        return yol;
    QString standart;
    const QString ad = uzantisiz(TasarimAdi.trimmed());
    const QString goreli =
        (Rapor.AltKlasor.isEmpty() ? QString() : Rapor.AltKlasor + u'/') + Rapor.Taban + u'-' + ad + uzanti();
    if (TasarimYolu(StandartTasarimKlasoru(), goreli, true, standart) && QFileInfo::exists(standart))
        return standart;
    return {};
}

bool YatayTasarimMi(const QString &DosyaAdi)
{
    const QStringList p = adParcalari(QFileInfo(DosyaAdi).fileName());
    return p.size() >= 2 && TurkceKucukHarfeCevir(p.at(1)) == u"yatay"_s;
}

std::vector<TTasarimOgesi> TasarimListesi(const TRaporAdi &Rapor)
{
    std::vector<TTasarimOgesi> liste;
    if (Rapor.Bos())
        return liste;
    liste.push_back({OrjinalTasarimAdi(), StandartTasarimYolu(Rapor), 19, 1});
    std::set<QString> gorulen;
    const QString alt = Rapor.AltKlasor.isEmpty() ? QString() : Rapor.AltKlasor;
    for (const QString &kok : {KullaniciTasarimKlasoru(), StandartTasarimKlasoru()}) {
        QString klasor;
        if (!alt.isEmpty()) {
            if (!TasarimYolu(kok, alt, true, klasor))
                continue;
        } else {
            klasor = kok;
        }
        const QDir d(klasor);
        const QStringList dosyalar =
            d.entryList({Rapor.Taban + u"-*"_s + uzanti()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QString &dosya : dosyalar) {
            if (dosya.startsWith(u'.') || gorulen.count(dosya))
                continue;
            // The glob ignores letter case on some systems; the base must match as written.
            if (!dosya.startsWith(Rapor.Taban + u'-'))
                continue;
            gorulen.insert(dosya);
            const QStringList p = adParcalari(dosya);
            TTasarimOgesi o;
            o.Aciklama = p.size() < 2 ? QFileInfo(dosya).completeBaseName() : p.last();
            o.Yol = d.filePath(dosya);
            liste.push_back(o);
        }
    }
    return liste;
}

QString AnahtarOnEki(TRaporPaylasimTuru Tur, const QString &FirmaKodu, const QString &KullaniciKodu)
{
    switch (Tur) {
    case rptProgram:
        return {};
    case rptFirma:
        return FirmaKodu + u'_';
    case rptKullanici:
        return KullaniciKodu + u'_';
    case rptKullaniciVeFirma:
        return FirmaKodu + u'_' + KullaniciKodu + u'_';
    }
    return {};
}

namespace {
const QString kVarsayilanBolum = QStringLiteral("VARSAYILAN RAPORLAR");

// QSettings takes "/" in a key for a group; the sub-folder of a report is kept in the key with "\" instead.
QString iniAnahtari(const QString &bolum, const QString &anahtar)
{
    return bolum + u'/' + QString(anahtar).replace(u'/', u'\\');
}
} // namespace

QString VarsayilanTasarim(const TRaporAdi &Rapor, const QString &OnEk)
{
    if (Rapor.Bos())
        return {};
    QSettings ini(RaporAyarDosyasi(), QSettings::IniFormat);
    return ini.value(iniAnahtari(kVarsayilanBolum, OnEk + Rapor.Anahtar())).toString();
}

void VarsayilanTasarimYaz(const TRaporAdi &Rapor, const QString &OnEk, const QString &Aciklama)
{
    if (Rapor.Bos())
        return;
    QDir().mkpath(KullaniciVeriKlasoru());
    QSettings ini(RaporAyarDosyasi(), QSettings::IniFormat);
    ini.setValue(iniAnahtari(kVarsayilanBolum, OnEk + Rapor.Anahtar()), Aciklama);
    ini.sync();
}

QString VarsayilanTasarimYolu(const TRaporAdi &Rapor, const QString &OnEk, QString *Hata)
{
    const QString varsayilan = VarsayilanTasarim(Rapor, OnEk);
    if (varsayilan.isEmpty() || varsayilan == OrjinalTasarimAdi())
        return StandartTasarimYolu(Rapor);
    const QString mevcut = MevcutVaryantYolu(Rapor, varsayilan);
    if (!mevcut.isEmpty())
        return mevcut;
    // A default that is gone leaves the report empty; a name the check refuses falls back to the standard design.
    QString yol;
    if (!VaryantYolu(Rapor, varsayilan, yol, Hata))
        return StandartTasarimYolu(Rapor);
    return yol;
}

QString BaskiAyarBolumu(const QString &OnEk, const QString &TasarimYolu)
{
    return OnEk + QFileInfo(TasarimYolu).completeBaseName();
}

TBaskiAyarlari BaskiAyarlariOku(const QString &Bolum)
{
    TBaskiAyarlari a;
    QSettings ini(RaporAyarDosyasi(), QSettings::IniFormat);
    ini.beginGroup(QString(Bolum).replace(u'/', u'\\'));
    a.Yazici = ini.value(QStringLiteral("Yazıcı")).toString();
    a.Kopya = ini.value(QStringLiteral("Kopya"), 1).toInt();
    a.Harmanla = ini.value(QStringLiteral("Harmanla"), 0).toInt();
    a.Duplex = ini.value(QStringLiteral("Duplex"), 0).toInt();
    if (a.Kopya < 1)
        a.Kopya = 1;
    return a;
}

void BaskiAyarlariYaz(const QString &Bolum, const TBaskiAyarlari &Ayarlar)
{
    QDir().mkpath(KullaniciVeriKlasoru());
    QSettings ini(RaporAyarDosyasi(), QSettings::IniFormat);
    ini.beginGroup(QString(Bolum).replace(u'/', u'\\'));
    ini.setValue(QStringLiteral("Yazıcı"), Ayarlar.Yazici);
    ini.setValue(QStringLiteral("Kopya"), Ayarlar.Kopya);
    ini.setValue(QStringLiteral("Harmanla"), Ayarlar.Harmanla);
    ini.setValue(QStringLiteral("Duplex"), Ayarlar.Duplex);
    ini.endGroup();
    ini.sync();
}

bool DosyaYaz(const QString &Yol, const QByteArray &Veri, QString *Hata)
{
    QDir().mkpath(QFileInfo(Yol).absolutePath());
    return DosyayaYaz(Yol, Veri, Hata);
}

bool TasarimPaylas(TVeritabani &Vt, const TRaporAdi &Rapor, const QString &TasarimAdi, const QString &Hazirlayan,
                   QString *Hata)
{
    QString yol;
    if (!VaryantYolu(Rapor, TasarimAdi, yol, Hata))
        return false;
    const QString mevcut = MevcutVaryantYolu(Rapor, TasarimAdi);
    if (mevcut.isEmpty()) {
        hataYaz(Hata, QStringLiteral("Paylaşılacak tasarım dosyası bulunamadı."));
        return false;
    }
    QFile f(mevcut);
    if (!f.open(QIODevice::ReadOnly)) {
        hataYaz(Hata, QStringLiteral("\"%1\" dosyası okunamadı.").arg(mevcut));
        return false;
    }
    const QByteArray veri = f.readAll();
    const QString raporAdi = Rapor.Taban.left(80);
    const QString tasarimAdi = uzantisiz(TasarimAdi.trimmed()).left(80);

    TTransaction tr(&Vt, {"write", "nowait", "rec_version", "read_committed"});
    tr.StartTransaction();
    QVariant id;
    {
        TSorgu s(&Vt, &tr);
        s.SetSQL("SELECT FIRST 1 ID FROM RAPOR_TASARIMLARI WHERE RAPOR_ADI = :RAPOR AND TASARIM_ADI = :TASARIM "
                 "ORDER BY ID");
        s.ParamByName("RAPOR").SetValue(raporAdi);
        s.ParamByName("TASARIM").SetValue(tasarimAdi);
        s.ExecQuery();
        if (!s.Eof())
            id = s.Value(0);
    }
    TSorgu s(&Vt, &tr);
    if (id.isValid()) {
        s.SetSQL("UPDATE RAPOR_TASARIMLARI SET DURUMU = 0, HAZIRLAYAN = :HAZIRLAYAN, RAPOR = :RAPORVERI "
                 "WHERE ID = :ID");
        s.ParamByName("ID").SetValue(id);
    } else {
        s.SetSQL("INSERT INTO RAPOR_TASARIMLARI (RAPOR_ADI, TASARIM_ADI, DURUMU, HAZIRLAYAN, RAPOR) "
                 "VALUES (:RAPOR, :TASARIM, 0, :HAZIRLAYAN, :RAPORVERI)");
        s.ParamByName("RAPOR").SetValue(raporAdi);
        s.ParamByName("TASARIM").SetValue(tasarimAdi);
    }
    s.ParamByName("HAZIRLAYAN").SetValue(Hazirlayan.left(50));
    s.ParamByName("RAPORVERI").SetValue(veri);
    s.ExecQuery();
    tr.Commit();
    return true;
}

int PaylasilanTasarimlariYukle(TVeritabani &Vt, const TRaporAdi &Rapor, QStringList *Reddedilenler)
{
    if (Rapor.Bos())
        return 0;
    struct TSatir
    {
        QString Ad;
        QByteArray Veri;
    };
    std::vector<TSatir> satirlar;
    {
        TTransaction tr(&Vt, {"read", "nowait", "rec_version", "read_committed"});
        tr.StartTransaction();
        TSorgu s(&Vt, &tr);
        s.SetSQL("SELECT TASARIM_ADI, RAPOR FROM RAPOR_TASARIMLARI WHERE RAPOR_ADI = :RAPOR AND DURUMU = 0 "
                 "ORDER BY ID");
        s.ParamByName("RAPOR").SetValue(Rapor.Taban.left(80));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            satirlar.push_back({s.Value(0).toString(), s.Value(1).toByteArray()});
        tr.Commit();
    }
    int yazilan = 0;
    for (const TSatir &satir : satirlar) {
        QString yol;
        if (!VaryantYolu(Rapor, satir.Ad, yol)) {
            if (Reddedilenler)
                *Reddedilenler << satir.Ad;
            continue;
        }
        if (DosyaYaz(yol, satir.Veri))
            ++yazilan;
    }
    return yazilan;
}

} // namespace Rapor
