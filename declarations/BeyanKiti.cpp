#include "declarations/BeyanKiti.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/DosyaYazici.h"
#include "common/xml/VelnaXML.h"
#include "common/xml/XmlBelge.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kXsd = u"XSD"_s;
const QString kEbyn = u"ebyn"_s;

// A refusal: its text names the file, and nothing was put in place.
struct TKitReddi
{
    QString Mesaj;
};

[[noreturn]] void reddet(const QString &mesaj)
{
    throw TKitReddi{mesaj};
}

struct TKitGirdisi
{
    // the path inside the kit, for the messages
    QString Yol;
    QString Ad;
    TKitDosyaTuru Tur;
    QByteArray Veri;
};

std::optional<TKitDosyaTuru> dosyaTuru(const QString &ad)
{
    const QString k = ad.toLower();
    if (k.endsWith(u".xsd"_s))
        return TKitDosyaTuru::Sema;
    if (k.startsWith(u"gecerlibeyannameler"_s) && k.endsWith(u".xml"_s))
        return TKitDosyaTuru::BeyannameListesi;
    if (k == u"kodlar.xml"_s || k.endsWith(u"_kodlar.xml"_s))
        return TKitDosyaTuru::KodListesi;
    return std::nullopt;
}

QString klasoru(TKitDosyaTuru tur)
{
    return tur == TKitDosyaTuru::Sema ? kXsd : kEbyn;
}

// An entry's path must stay inside the kit: no root, no drive, no step up.
void yoluDenetle(const QString &yol)
{
    QString y = yol;
    y.replace(u'\\', u'/');
    const bool mutlak = y.startsWith(u'/') || (y.size() >= 2 && y.at(1) == u':');
    const QStringList parcalar = y.split(u'/');
    if (mutlak || parcalar.contains(u".."_s))
        reddet(u"Kitteki \"%1\" girdisi kitin klasörü dışına açılıyor."_s.arg(yol));
}

QString dosyaAdi(const QString &yol)
{
    QString y = yol;
    y.replace(u'\\', u'/');
    return y.section(u'/', -1);
}

void boyuDenetle(const QString &yol, qint64 boy, const TKitSinirlari &s)
{
    if (boy > s.DosyaBoyu)
        reddet(u"Kitteki \"%1\" açıldığında %2 baytı aşıyor."_s.arg(yol).arg(s.DosyaBoyu));
}

void toplamiDenetle(qint64 toplam, const TKitSinirlari &s)
{
    if (toplam > s.ToplamBoy)
        reddet(u"Kit açıldığında %1 baytı aşıyor."_s.arg(s.ToplamBoy));
}

struct TZipKapat
{
    void operator()(zip_t *z) const { zip_discard(z); }
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

QList<TKitGirdisi> zipOku(const QString &yol, const TKitSinirlari &s)
{
    int zipHatasi = 0;
    std::unique_ptr<zip_t, TZipKapat> z(zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &zipHatasi));
    if (!z)
        reddet(u"\"%1\" bir zip dosyası olarak açılamadı."_s.arg(QDir::toNativeSeparators(yol)));
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    if (n > s.EnFazlaGirdi)
        reddet(u"Kitte %1 girdiden fazlası var."_s.arg(s.EnFazlaGirdi));
    QList<TKitGirdisi> girdiler;
    qint64 toplam = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            reddet(u"Kitin %1. girdisi okunamadı."_s.arg(i + 1));
        const QString ad = QString::fromUtf8(st.name);
        yoluDenetle(ad);
        zip_uint8_t sistem = 0;
        zip_uint32_t nitelik = 0;
        if (zip_file_get_external_attributes(z.get(), zip_uint64_t(i), 0, &sistem, &nitelik) == 0 &&
            sistem == ZIP_OPSYS_UNIX && ((nitelik >> 16) & 0170000) == 0120000)
            reddet(u"Kitteki \"%1\" bir bağlantı; bağlantılar alınmaz."_s.arg(ad));
        if (ad.endsWith(u'/'))
            continue;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            reddet(u"Kitteki \"%1\" şifreli."_s.arg(ad));
        // the sizes an entry claims are bounded here, what it really unpacks to while it is read
        if (st.valid & ZIP_STAT_SIZE)
            toplamiDenetle(toplam += qint64(st.size), s);
        const std::optional<TKitDosyaTuru> tur = dosyaTuru(dosyaAdi(ad));
        if (!tur)
            continue;
        if (st.valid & ZIP_STAT_SIZE)
            boyuDenetle(ad, qint64(st.size), s);
        std::unique_ptr<zip_file_t, TZipKapat> f(zip_fopen_index(z.get(), zip_uint64_t(i), 0));
        if (!f)
            reddet(u"Kitteki \"%1\" açılamadı: %2"_s.arg(ad, QString::fromLocal8Bit(zip_strerror(z.get()))));
        QByteArray veri;
        char tampon[65536];
        for (;;) {
            const zip_int64_t okunan = zip_fread(f.get(), tampon, sizeof tampon);
            if (okunan < 0)
                reddet(u"Kitteki \"%1\" okunamadı: %2"_s.arg(ad, QString::fromLocal8Bit(zip_file_strerror(f.get()))));
            if (okunan == 0)
                break;
            veri.append(tampon, qsizetype(okunan));
            boyuDenetle(ad, veri.size(), s);
            // an entry that does not say its size counts by what it gives
            if (!(st.valid & ZIP_STAT_SIZE))
                toplamiDenetle(toplam += okunan, s);
        }
        girdiler << TKitGirdisi{ad, dosyaAdi(ad), *tur, veri};
    }
    return girdiler;
}

QList<TKitGirdisi> klasorOku(const QString &kok, const TKitSinirlari &s)
{
    QList<TKitGirdisi> girdiler;
    const QDir kokKlasor(kok);
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int sayi = 0;
    qint64 toplam = 0;
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString yol = kokKlasor.relativeFilePath(fi.filePath());
        if (++sayi > s.EnFazlaGirdi)
            reddet(u"Kitte %1 girdiden fazlası var."_s.arg(s.EnFazlaGirdi));
        if (fi.isSymLink())
            reddet(u"Kitteki \"%1\" bir bağlantı; bağlantılar alınmaz."_s.arg(yol));
        if (!fi.isFile())
            continue;
        toplamiDenetle(toplam += fi.size(), s);
        const std::optional<TKitDosyaTuru> tur = dosyaTuru(fi.fileName());
        if (!tur)
            continue;
        boyuDenetle(yol, fi.size(), s);
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            reddet(u"Kitteki \"%1\" okunamadı: %2"_s.arg(yol, f.errorString()));
        QByteArray veri = f.read(s.DosyaBoyu + 1);
        boyuDenetle(yol, veri.size(), s);
        girdiler << TKitGirdisi{yol, fi.fileName(), *tur, veri};
    }
    return girdiler;
}

// A file written whole, or the refusal naming it.
void yaz(const QString &yol, const QByteArray &veri)
{
    QString hata;
    if (!DosyayaYaz(yol, veri, &hata))
        reddet(u"\"%1\" yazılamadı: %2"_s.arg(QDir::toNativeSeparators(yol), hata));
}

// The folder's files copied below hedef, those the filter drops left out.
void kopyala(const QString &kaynak, const QString &hedef, const std::function<bool(const QString &ad)> &atla)
{
    QDir().mkpath(hedef);
    QDirIterator it(kaynak, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir kok(kaynak);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString goreli = kok.relativeFilePath(fi.filePath());
        if (!goreli.contains(u'/') && atla(fi.fileName()))
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            reddet(u"\"%1\" okunamadı: %2"_s.arg(QDir::toNativeSeparators(fi.filePath()), f.errorString()));
        const QString yeni = QDir(hedef).filePath(goreli);
        QDir().mkpath(QFileInfo(yeni).path());
        yaz(yeni, f.readAll());
    }
}

TXmlDugum kokOgesi(TXmlBelge &belge, const TKitGirdisi &g)
{
    try {
        belge.LoadFromBytes(g.Veri);
    } catch (const TXmlHatasi &e) {
        reddet(u"Kitteki \"%1\" okunamadı: %2"_s.arg(g.Yol, e.Metin()));
    }
    return belge.DocumentElement();
}

void kodListesiniDenetle(const TKitGirdisi &g)
{
    TXmlBelge belge;
    const TXmlDugum kok = kokOgesi(belge, g);
    if (kok.NodeName() != u"kodlar"_s)
        reddet(u"Kitteki \"%1\" bir kod listesi değil: kök öğesi <kodlar> olmalı, <%2> bulundu."_s.arg(g.Yol,
                                                                                                       kok.NodeName()));
    if (kok.ChildCount() == 0)
        reddet(u"Kitteki \"%1\" kod listesinde hiç liste yok."_s.arg(g.Yol));
}

// Its entries and the last publication day, for the list of what was taken.
QString beyannameListesiniDenetle(const TKitGirdisi &g)
{
    TXmlBelge belge;
    const TXmlDugum kok = kokOgesi(belge, g);
    if (kok.NodeName() != u"beyannameler"_s)
        reddet(u"Kitteki \"%1\" bir geçerli beyanname listesi değil: kök öğesi <beyannameler> olmalı, <%2> "
               "bulundu."_s.arg(g.Yol, kok.NodeName()));
    const QList<TXmlDugum> kayitlar = kok.ChildNodes();
    if (kayitlar.isEmpty())
        reddet(u"Kitteki \"%1\" geçerli beyanname listesinde hiç beyanname yok."_s.arg(g.Yol));
    QDate son;
    for (int i = 0; i < kayitlar.size(); ++i) {
        const TXmlDugum &k = kayitlar.at(i);
        auto alan = [&](const char *ad) { return k.GetChildValue(QString::fromLatin1(ad)).toString().trimmed(); };
        auto gecersiz = [&](const char *ad) {
            reddet(
                u"Kitteki \"%1\" geçerli beyanname listesinin %2. kaydında <%3> geçersiz."_s.arg(g.Yol).arg(i + 1).arg(
                    QLatin1StringView(ad)));
        };
        if (alan("kod").isEmpty())
            gecersiz("kod");
        bool sayi = false;
        if (alan("versiyon").toInt(&sayi) <= 0 || !sayi)
            gecersiz("versiyon");
        QDate gun;
        try {
            gun = MetniTariheCevir(alan("yayimTarihi"));
        } catch (const std::exception &) {
        }
        if (!gun.isValid() || gun.year() <= 1900)
            gecersiz("yayimTarihi");
        son = std::max(son, gun);
    }
    return u"%1 kayıt, son yayım %2"_s.arg(kayitlar.size()).arg(son.toString(u"dd.MM.yyyy"_s));
}

QString surumu(const TKitGirdisi &g)
{
    static const QRegularExpression sema(u"_(\\d+)\\.xsd$"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kod(u"_(\\d+)_kodlar\\.xml$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = (g.Tur == TKitDosyaTuru::Sema ? sema : kod).match(g.Ad);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The folders swapped in: each old one into the backup, the staged one into its place; on a failure every step
// done is undone.
QString yerlestir(const QString &veri, const QString &gecici, const QStringList &klasorler)
{
    QString yedek =
        QDir(BeyanKitiYedekKlasoru(veri)).filePath(QDateTime::currentDateTime().toString(u"yyyy-MM-dd_HH.mm.ss"_s));
    for (int n = 2; QFileInfo::exists(yedek); ++n)
        yedek = yedek.section(u'~', 0, 0) + u'~' + QString::number(n);
    struct TAdim
    {
        QString Klasor;
        bool Yedeklendi;
    };
    QList<TAdim> yapilan;
    auto geriAl = [&] {
        for (auto it = yapilan.crbegin(); it != yapilan.crend(); ++it) {
            const QString hedef = QDir(veri).filePath(it->Klasor);
            QDir().rename(hedef, QDir(gecici).filePath(it->Klasor));
            if (it->Yedeklendi)
                QDir().rename(QDir(yedek).filePath(it->Klasor), hedef);
        }
        QDir().rmdir(yedek);
    };
    for (const QString &k : klasorler) {
        const QString hedef = QDir(veri).filePath(k);
        const bool vardi = QFileInfo::exists(hedef);
        if (vardi && !(QDir().mkpath(yedek) && QDir().rename(hedef, QDir(yedek).filePath(k)))) {
            geriAl();
            reddet(u"\"%1\" klasörü yedeğe alınamadı."_s.arg(QDir::toNativeSeparators(hedef)));
        }
        if (!QDir().rename(QDir(gecici).filePath(k), hedef)) {
            if (vardi)
                QDir().rename(QDir(yedek).filePath(k), hedef);
            geriAl();
            reddet(u"\"%1\" klasörü yerine konamadı."_s.arg(QDir::toNativeSeparators(hedef)));
        }
        yapilan << TAdim{k, vardi};
    }
    for (const TAdim &a : yapilan)
        if (a.Yedeklendi)
            return yedek;
    return QString();
}

} // namespace

QString KitDosyaTuruAdi(TKitDosyaTuru tur)
{
    switch (tur) {
    case TKitDosyaTuru::Sema:
        return u"Şema (XSD)"_s;
    case TKitDosyaTuru::KodListesi:
        return u"Kod listesi"_s;
    case TKitDosyaTuru::BeyannameListesi:
        return u"Geçerli beyanname listesi"_s;
    }
    return QString();
}

QString BeyanKitiYedekKlasoru(const QString &veriKlasoru)
{
    return QDir(veriKlasoru).filePath(u"Beyanname Dosyaları Yedeği"_s);
}

TKitSonucu BeyanKitiniAl(const QString &kaynak, const QString &veriKlasoru, const TKitSinirlari &sinirlar)
{
    TKitSonucu sonuc;
    try {
        const QFileInfo fi(kaynak);
        if (!fi.exists())
            reddet(u"\"%1\" bulunamadı."_s.arg(QDir::toNativeSeparators(kaynak)));
        if (fi.isSymLink())
            reddet(u"\"%1\" bir bağlantı; bağlantılar alınmaz."_s.arg(QDir::toNativeSeparators(kaynak)));
        QList<TKitGirdisi> girdiler = fi.isDir() ? klasorOku(kaynak, sinirlar) : zipOku(kaynak, sinirlar);
        // in the order of their paths, whatever order the folder lists them in: the same kit, the same answer
        std::sort(girdiler.begin(), girdiler.end(),
                  [](const TKitGirdisi &a, const TKitGirdisi &b) { return a.Yol < b.Yol; });
        if (girdiler.isEmpty())
            reddet(u"Seçilen kitte şema (*.xsd), kod listesi (*_Kodlar.xml) ya da geçerli beyanname listesi "
                   "(gecerliBeyannameler*.xml) bulunamadı."_s);
        QHash<QString, QString> adlar;
        bool listeVar = false;
        QStringList klasorler;
        for (const TKitGirdisi &g : girdiler) {
            const QString anahtar = klasoru(g.Tur) + u'/' + g.Ad.toLower();
            if (adlar.contains(anahtar))
                reddet(
                    u"Kitte \"%1\" adında iki dosya var: \"%2\" ve \"%3\"."_s.arg(g.Ad, adlar.value(anahtar), g.Yol));
            adlar.insert(anahtar, g.Yol);
            listeVar |= g.Tur == TKitDosyaTuru::BeyannameListesi;
            if (!klasorler.contains(klasoru(g.Tur)))
                klasorler << klasoru(g.Tur);
        }
        klasorler.sort();

        if (!QDir().mkpath(veriKlasoru))
            reddet(u"\"%1\" veri klasörü oluşturulamadı."_s.arg(QDir::toNativeSeparators(veriKlasoru)));
        // beside the folders, so that putting them in place is a rename
        QTemporaryDir gecici(QDir(veriKlasoru).filePath(u".beyan-kiti-XXXXXX"_s));
        if (!gecici.isValid())
            reddet(u"\"%1\" veri klasörüne yazılamıyor: %2"_s.arg(QDir::toNativeSeparators(veriKlasoru),
                                                                  gecici.errorString()));
        for (const QString &k : klasorler) {
            // the kit's list replaces every list the folder held; a name that differs in case alone is replaced too
            kopyala(QDir(veriKlasoru).filePath(k), gecici.filePath(k), [&](const QString &ad) {
                const std::optional<TKitDosyaTuru> tur = dosyaTuru(ad);
                return adlar.contains(k + u'/' + ad.toLower()) || (listeVar && tur == TKitDosyaTuru::BeyannameListesi);
            });
        }
        for (const TKitGirdisi &g : girdiler) {
            const QString klasor = klasoru(g.Tur);
            const bool vardi =
                !QDir(QDir(veriKlasoru).filePath(klasor)).entryList({g.Ad}, QDir::Files | QDir::Hidden).isEmpty();
            yaz(QDir(gecici.filePath(klasor)).filePath(g.Ad), g.Veri);
            sonuc.Dosyalar << TKitDosyasi{klasor, g.Ad, g.Tur, QString(), vardi};
        }
        // the checks run on the staged files, so a schema finds the schemas it includes beside it
        for (int i = 0; i < girdiler.size(); ++i) {
            const TKitGirdisi &g = girdiler.at(i);
            TKitDosyasi &d = sonuc.Dosyalar[i];
            switch (g.Tur) {
            case TKitDosyaTuru::Sema:
                if (const QString hata = XsdDerle(QDir(gecici.filePath(kXsd)).filePath(g.Ad)); !hata.isEmpty())
                    reddet(u"Kitteki \"%1\" şeması derlenemedi: %2"_s.arg(g.Yol, hata));
                d.Surum = surumu(g);
                break;
            case TKitDosyaTuru::KodListesi:
                kodListesiniDenetle(g);
                d.Surum = surumu(g);
                break;
            case TKitDosyaTuru::BeyannameListesi:
                d.Surum = beyannameListesiniDenetle(g);
                break;
            }
        }
        sonuc.YedekKlasoru = yerlestir(veriKlasoru, gecici.path(), klasorler);
        sonuc.Alindi = true;
    } catch (const TKitReddi &r) {
        sonuc = TKitSonucu();
        sonuc.Hata = r.Mesaj + u"\nKit alınmadı; veri klasöründe hiçbir dosya değişmedi."_s;
    }
    return sonuc;
}
