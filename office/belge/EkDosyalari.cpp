#include "office/belge/EkDosyalari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/DosyaYazici.h"
#include "common/GeciciKlasor.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

QString DosyaBoyutuMetni(double Bayt)
{
    static const char *const birimler[] = {" KB", " MB", " GB", " TB"};
    // Whole bytes: the size is a count, and the two decimals are rounded from exact integers. A negative size
    // stays in KB.
    const bool eksi = Bayt < 0;
    const qint64 b = qint64(eksi ? -Bayt : Bayt);
    int kat = 0;
    while (!eksi && kat < 3 && b >= (qint64(1) << (10 * (kat + 2))))
        ++kat;
    const qint64 birim = qint64(1) << (10 * (kat + 1));
    const __int128 yuzde = (__int128(b) * 200 + birim) / (2 * __int128(birim));
    const qint64 tam = qint64(yuzde / 100), kesir = qint64(yuzde % 100);
    return (eksi && yuzde > 0 ? u"-"_s : QString()) + QString::number(tam) + BicimAyarlari().OndalikAyraci +
           QString::number(kesir).rightJustified(2, u'0') + QLatin1String(birimler[kat]);
}

QString DosyaKlasoru(const QString &Ad)
{
    const qsizetype bolu = std::max(Ad.lastIndexOf(u'/'), Ad.lastIndexOf(u'\\'));
    return bolu < 0 ? QString() : Ad.left(bolu + 1);
}

QString DosyaAdiKismi(const QString &Ad)
{
    const qsizetype bolu = std::max(Ad.lastIndexOf(u'/'), Ad.lastIndexOf(u'\\'));
    return Ad.mid(bolu + 1);
}

QString GuvenliDosyaAdi(const QString &Ad)
{
    QString ad = GecersizDosyaKarakterleriniDegistir(DosyaAdiKismi(Ad), u'_').trimmed();
    ad.remove(QChar(0));
    if (ad.isEmpty() || ad == u"."_s || ad == u".."_s)
        return u"Dosya"_s;
    return ad;
}

QString GuvenliKlasorAdi(const QString &Ad)
{
    QString ad = GecersizDosyaKarakterleriniDegistir(Ad, u'_').trimmed();
    ad.remove(QChar(0));
    if (ad.isEmpty() || ad == u"."_s || ad == u".."_s)
        return u"Klasör"_s;
    return ad;
}

QString BelgeGeciciKlasoru()
{
    // Lives until the program ends, then goes with everything in it; a killed run's folder is swept at the next
    // start by its name.
    static std::unique_ptr<QTemporaryDir> klasor;
    if (!klasor || !klasor->isValid()) {
        klasor = std::make_unique<QTemporaryDir>(GeciciKlasorSablonu());
        if (!klasor->isValid())
            return QString();
        QFile::setPermissions(klasor->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return klasor->path();
}

QString GeciciKopyaYaz(const QString &Ad, const QByteArray &Icerik, QString *Hata)
{
    const QString kok = BelgeGeciciKlasoru();
    if (kok.isEmpty()) {
        if (Hata)
            *Hata = u"Geçici klasör oluşturulamadı."_s;
        return QString();
    }
    QTemporaryDir alt(QDir(kok).filePath(u"b-XXXXXX"_s));
    if (!alt.isValid()) {
        if (Hata)
            *Hata = u"Geçici klasör oluşturulamadı."_s;
        return QString();
    }
    // removed with the private folder at the end, not when this call returns: the desktop opens it later
    alt.setAutoRemove(false);
    const QString yol = QDir(alt.path()).filePath(GuvenliDosyaAdi(Ad));
    if (!DosyayaYaz(yol, Icerik, Hata, QFile::ReadOwner | QFile::WriteOwner))
        return QString();
    return yol;
}

bool CalistirilabilirDosyaMi(const QString &Yol)
{
    static const QStringList uzantilar{u"exe"_s,  u"com"_s, u"bat"_s, u"cmd"_s,     u"msi"_s,      u"scr"_s, u"pif"_s,
                                       u"vbs"_s,  u"js"_s,  u"jse"_s, u"wsf"_s,     u"ps1"_s,      u"lnk"_s, u"sh"_s,
                                       u"bash"_s, u"zsh"_s, u"csh"_s, u"ksh"_s,     u"py"_s,       u"pl"_s,  u"rb"_s,
                                       u"run"_s,  u"bin"_s, u"jar"_s, u"desktop"_s, u"appimage"_s, u"deb"_s, u"rpm"_s};
    const QFileInfo bilgi(Yol);
    if (uzantilar.contains(bilgi.suffix().toLower()))
        return true;
    if (bilgi.exists() && bilgi.isFile() && bilgi.isExecutable())
        return true;
    const QMimeType tur = QMimeDatabase().mimeTypeForFile(Yol);
    for (const char *ad :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript", "application/x-desktop",
          "application/x-ms-dos-executable", "application/x-msdownload", "application/x-elf"})
        if (tur.inherits(QLatin1String(ad)))
            return true;
    return false;
}

// ---- the panel's rows ----

void TEkDosyalari::Ac(const QUuid &Guid, int Tur)
{
    Q_UNUSED(Tur)
    fGuid = Guid;
    fIslemTuru = 0;
    fSilinecekIDler.clear();
    fSatirlar.clear();
    if (Guid.isNull() || !fBaglam.Veritabani)
        return;
    TTransaction t(fBaglam.Veritabani, KisaOkumaParametreleri());
    try {
        TSorgu s(fBaglam.Veritabani, &t);
        s.SetSQL(u"SELECT ID, DOSYA_BOYUTU, DOSYA_ADI, DOSYA_UZANTISI, EKLEME_TARIHI FROM GNL_DOSYALAR "
                 "WHERE TIP = :TIP AND DOSYA_GUID = :DOSYAGUID ORDER BY EKLEME_TARIHI, DOSYA_ADI"_s);
        s.ParamByName(u"TIP"_s).SetValue(fIslemTuru);
        s.ParamByName(u"DOSYAGUID"_s).SetValue(QVariant::fromValue(Guid));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TEkDosya d;
            d.ID = s.Value(0).toLongLong();
            d.Boyut = s.Value(1).toDouble();
            d.DosyaAdi = s.Value(2).toString();
            d.Uzanti = s.Value(3).toString().trimmed();
            d.EklemeTarihi = s.Value(4).toDateTime();
            fSatirlar << d;
        }
        s.Close();
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        fSatirlar.clear();
        throw;
    }
}

bool TEkDosyalari::Ekle(const QString &Yol)
{
    if (Yol.isEmpty())
        return false;
    for (const TEkDosya &d : std::as_const(fSatirlar))
        if (d.DosyaAdi.compare(Yol, Qt::CaseInsensitive) == 0)
            return false;
    const QFileInfo bilgi(Yol);
    if (!bilgi.exists() || !bilgi.isFile() || bilgi.size() <= 0)
        return false;
    TEkDosya d;
    d.DosyaAdi = Yol;
    d.Boyut = double(bilgi.size());
    d.Uzanti = bilgi.suffix();
    d.EklemeTarihi = QDateTime(QDate::currentDate(), QTime(0, 0));
    fSatirlar << d;
    return true;
}

int TEkDosyalari::Ekle(const QStringList &Yollar)
{
    int n = 0;
    for (const QString &y : Yollar)
        n += Ekle(y) ? 1 : 0;
    return n;
}

void TEkDosyalari::Sil(int Sira)
{
    if (Sira < 0 || Sira >= fSatirlar.size())
        return;
    if (!fSatirlar.at(Sira).Yeni())
        fSilinecekIDler << fSatirlar.at(Sira).ID;
    fSatirlar.removeAt(Sira);
}

QStringList TEkDosyalari::EksikKaynaklar() const
{
    QStringList eksik;
    for (const TEkDosya &d : fSatirlar)
        if (d.Yeni() && !QFileInfo(d.DosyaAdi).isFile())
            eksik << d.DosyaAdi;
    return eksik;
}

QString TEkDosyalari::KaydetmeEngeli() const
{
    const QStringList eksik = EksikKaynaklar();
    if (eksik.isEmpty())
        return QString();
    if (eksik.size() == 1)
        return u"Eklenen \"%1\" dosyası bulunamadı; taşınmış ya da silinmiş olabilir. Dosyayı listeden çıkartıp "
               "yeniden ekleyiniz."_s.arg(eksik.constFirst());
    return u"Eklenen şu dosyalar bulunamadı; taşınmış ya da silinmiş olabilirler. Dosyaları listeden çıkartıp "
           "yeniden ekleyiniz:\n%1"_s.arg(eksik.join(u'\n'));
}

bool TEkDosyalari::Kaydet(const QUuid &Guid, QString *Hata)
{
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (Guid.isNull())
        return hata(u"Dosyaların bağlanacağı kayıt henüz kaydedilmemiş."_s);
    if (const QString engel = KaydetmeEngeli(); !engel.isEmpty())
        return hata(engel);
    if (!fBaglam.Veritabani)
        return hata(u"Veritabanı bağlantısı yok."_s);
    const bool eskiSahip = !fGuid.isNull();
    TTransaction t(fBaglam.Veritabani, KisaYazmaParametreleri());
    try {
        if (eskiSahip && !fSilinecekIDler.isEmpty()) {
            TSorgu sil(fBaglam.Veritabani, &t);
            sil.SetSQL(u"DELETE FROM GNL_DOSYALAR WHERE ID = :ID"_s);
            for (qint64 id : std::as_const(fSilinecekIDler)) {
                sil.ParamByName(u"ID"_s).SetValue(id);
                sil.ExecQuery();
            }
        }
        TSorgu ekle(fBaglam.Veritabani, &t);
        ekle.SetSQL(u"INSERT INTO GNL_DOSYALAR (DOSYA_ADI, DOSYA_BOYUTU, DOSYA_UZANTISI, EKLEME_TARIHI, TIP, "
                    "DOSYA_GUID, DOSYA) VALUES (:DOSYA_ADI, :DOSYA_BOYUTU, :DOSYA_UZANTISI, :EKLEME_TARIHI, :TIP, "
                    ":DOSYA_GUID, :DOSYA)"_s);
        for (const TEkDosya &d : std::as_const(fSatirlar)) {
            if (!d.Yeni())
                continue;
            QFile f(d.DosyaAdi);
            if (!f.open(QIODevice::ReadOnly))
                throw TVeritabaniHatasi(u"\"%1\" dosyası okunamadı: %2"_s.arg(d.DosyaAdi, f.errorString()));
            const QByteArray icerik = f.readAll();
            if (f.error() != QFileDevice::NoError)
                throw TVeritabaniHatasi(u"\"%1\" dosyası okunamadı: %2"_s.arg(d.DosyaAdi, f.errorString()));
            ekle.ParamByName(u"DOSYA_ADI"_s).SetValue(d.DosyaAdi.left(200));
            ekle.ParamByName(u"DOSYA_BOYUTU"_s).SetValue(double(icerik.size()));
            ekle.ParamByName(u"DOSYA_UZANTISI"_s).SetValue(d.Uzanti.left(10));
            ekle.ParamByName(u"EKLEME_TARIHI"_s).SetValue(d.EklemeTarihi);
            ekle.ParamByName(u"TIP"_s).SetValue(fIslemTuru);
            ekle.ParamByName(u"DOSYA_GUID"_s).SetValue(QVariant::fromValue(Guid));
            ekle.ParamByName(u"DOSYA"_s).SetValue(icerik);
            ekle.ExecQuery();
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return hata(u"Dosyalar kaydedilemedi.\n"_s + e.Mesaj());
    }
    try {
        Ac(Guid, fIslemTuru);
    } catch (const TVeritabaniHatasi &e) {
        // written, but not listed again: nothing is left pending, so nothing can be written twice
        fGuid = Guid;
        fSatirlar.clear();
        fSilinecekIDler.clear();
        return hata(u"Dosyalar kaydedildi, ancak liste yenilenemedi.\n"_s + e.Mesaj());
    }
    return true;
}

QByteArray TEkDosyalari::saklananIcerik(qint64 ID) const
{
    if (!fBaglam.Veritabani)
        return {};
    TTransaction t(fBaglam.Veritabani, KisaOkumaParametreleri());
    try {
        TSorgu s(fBaglam.Veritabani, &t);
        s.SetSQL(u"SELECT DOSYA FROM GNL_DOSYALAR WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(ID);
        s.ExecQuery();
        const QByteArray veri = s.Eof() ? QByteArray() : s.Value(0).toByteArray();
        s.Close();
        t.Commit();
        return veri;
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

QString TEkDosyalari::AcilacakDosya(int Sira, QString *Hata) const
{
    if (Sira < 0 || Sira >= fSatirlar.size())
        return QString();
    const TEkDosya &d = fSatirlar.at(Sira);
    if (d.Yeni()) {
        if (QFileInfo(d.DosyaAdi).isFile())
            return d.DosyaAdi;
        if (Hata)
            *Hata = u"\"%1\" dosyası bulunamadı."_s.arg(d.DosyaAdi);
        return QString();
    }
    const QByteArray icerik = saklananIcerik(d.ID);
    return GeciciKopyaYaz(d.DosyaAdi, icerik, Hata);
}

bool TEkDosyalari::FarkliKaydet(int Sira, const QString &Hedef, QString *Hata) const
{
    if (Sira < 0 || Sira >= fSatirlar.size() || Hedef.isEmpty())
        return false;
    const TEkDosya &d = fSatirlar.at(Sira);
    QByteArray icerik;
    if (d.Yeni()) {
        QFile f(d.DosyaAdi);
        if (!f.open(QIODevice::ReadOnly)) {
            if (Hata)
                *Hata = u"\"%1\" dosyası okunamadı: %2"_s.arg(d.DosyaAdi, f.errorString());
            return false;
        }
        icerik = f.readAll();
    } else {
        icerik = saklananIcerik(d.ID);
    }
    return DosyayaYaz(Hedef, icerik, Hata);
}
