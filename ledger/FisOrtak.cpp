#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace FisOrtak {

namespace {
const QString kDikkat = QStringLiteral("DİKKAT !");
constexpr int kKurtarmaSurumu = 1;
} // namespace

TVeritabani *Veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

QStringList YazmaParametreleri()
{
    return {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
            QStringLiteral("read_committed")};
}

bool NumaraKilidindeYenidenDene(const TVeritabaniHatasi &e, const QElapsedTimer &sure, int deneme)
{
    if (!NumaraKilitCakismasi(e))
        return false;
    if (sure.elapsed() < NumaraAlmaAzamiBekleme) {
        NumaraIcinBekle(deneme);
        return true;
    }
    throw TVeritabaniHatasi(QStringLiteral("Fiş numarası kaydı başka bir kullanıcı tarafından kilitli. "
                                           "Fiş yazılmadı, biraz sonra yeniden deneyin."),
                            e.SQLCode(), e.GDSKodlari());
}

QVariant Para(Currency c)
{
    return QVariant::fromValue(c);
}

Currency ParaOku(const QVariant &v)
{
    return v.isNull() ? Currency() : v.value<Currency>();
}

QVariant TarihDegeri(const QDate &d)
{
    return d.isValid() && !TarihBosMu(d) ? QVariant(d) : QVariant();
}

QDate TarihDegeriOku(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && !TarihBosMu(d) ? d : QDate();
}

QString Metin(const QVariant &v)
{
    return v.toString().trimmed();
}

void Uyar(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

bool FirmaSecili()
{
    return !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil > 0;
}

QString TutarYaz(Currency c)
{
    return SayiyiBicimleYaz(QStringLiteral("0.00"), c.Ondalik());
}

QString SayiYaz(double d)
{
    return d == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.####"), d);
}

QString TarihYaz(const QDate &d)
{
    return d.isValid() && !TarihBosMu(d) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

bool TarihMetniOku(const QString &metin, QDate &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = QDate();
    if (t.isEmpty())
        return true;
    for (const QString &bicim : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        sonuc = QDate::fromString(t, bicim);
        if (sonuc.isValid())
            return true;
    }
    return false;
}

bool TutarMetniOku(const QString &metin, Currency &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = Currency();
    return t.isEmpty() || KatiParaBirimiOku(t, sonuc);
}

bool SayiMetniOku(const QString &metin, double &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = 0;
    return t.isEmpty() || KatiReelOku(t, sonuc);
}

QJsonArray KurtarmaSatirlari(int satirSayisi, int sutunSayisi,
                             const std::function<QString(int satir, int sutun)> &hucre,
                             const std::function<bool(int sutun)> &sayilir)
{
    QJsonArray satirlar;
    for (int r = 0; r < satirSayisi; ++r) {
        QJsonArray hucreler;
        bool bos = true;
        for (int c = 0; c < sutunSayisi; ++c) {
            const QString m = hucre(r, c);
            bos = bos && ((sayilir && !sayilir(c)) || m.trimmed().isEmpty());
            hucreler.append(m);
        }
        if (!bos)
            satirlar.append(hucreler);
    }
    return satirlar;
}

void KurtarmaYaz(const QString &dosya, const QJsonObject &baslik, const QJsonArray &satirlar)
{
    const QJsonObject kok{{QStringLiteral("surum"), kKurtarmaSurumu},
                          {QStringLiteral("firma"), Firma.GercekKod},
                          {QStringLiteral("yil"), int(Firma.Yil)},
                          {QStringLiteral("baslik"), baslik},
                          {QStringLiteral("satirlar"), satirlar}};
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(kok).toJson(QJsonDocument::Compact));
    f.commit();
}

bool KurtarmaOku(const QByteArray &veri, int sutunSayisi, QJsonObject &baslik, QDate &tarih, qint64 &fisNo,
                 QList<QStringList> &satirlar)
{
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(veri, &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return false;
    const QJsonObject kok = belge.object();
    if (kok.value(u"surum").toInt() != kKurtarmaSurumu || !kok.value(u"satirlar").isArray() ||
        !kok.value(u"baslik").isObject() || kok.value(u"firma").toString() != Firma.GercekKod ||
        kok.value(u"yil").toInt() != Firma.Yil)
        return false;
    const QJsonObject b = kok.value(u"baslik").toObject();
    const QDate t = QDate::fromString(b.value(u"tarih").toString(), Qt::ISODate);
    bool tamam = false;
    const qint64 no = b.value(u"fisNo").toString().toLongLong(&tamam);
    if (!t.isValid() || !tamam)
        return false;
    QList<QStringList> okunan;
    for (const QJsonValue &s : kok.value(u"satirlar").toArray()) {
        if (!s.isArray() || s.toArray().size() != sutunSayisi)
            return false;
        QStringList hucreler;
        for (const QJsonValue &h : s.toArray()) {
            if (!h.isString())
                return false;
            hucreler << h.toString();
        }
        okunan << hucreler;
    }
    baslik = b;
    tarih = t;
    fisNo = no;
    satirlar = okunan;
    return true;
}

void KurtarmaDosyasiniDenetle(const QString &dosya, const QString &soru,
                              const std::function<bool(const QByteArray &veri)> &yukle)
{
    if (!FirmaSecili())
        return;
    QFile f(dosya);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray veri = f.readAll();
    f.close();
    if (MesajKutusuGoster(soru, kDikkat, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet) {
        QFile::remove(dosya);
        return;
    }
    if (yukle(veri))
        return;
    QString kenara = dosya + QStringLiteral(".bozuk");
    for (int i = 2; QFileInfo::exists(kenara); ++i)
        kenara = dosya + QStringLiteral(".bozuk") + QString::number(i);
    QFile::rename(dosya, kenara);
    Uyar(QStringLiteral("Kurtarma dosyası bozuk olduğu için fiş geri yüklenemedi. Dosya \"%1\" adıyla saklandı.")
             .arg(QFileInfo(kenara).fileName()));
}

} // namespace FisOrtak
