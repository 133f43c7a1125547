#include "ledger/FisYedek.h"
#include "common/DosyaYazici.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/AracYedegi.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kTur = u"Pelorin Fiş Yedeği"_s;
constexpr int kSurum = 1;

TEntegrasyonDefterTipi firmaDefteri(const QString &firma, int yil)
{
    switch (FirmaDefterTuru(yil, firma)) {
    case 1:
        return edtMuhasebe;
    case 2:
        return edtIsletme;
    default:
        return edtOtomatik;
    }
}

QString para(Currency c)
{
    return QString::number(c.Ham());
}

bool paraOku(const QJsonValue &v, Currency &c)
{
    bool tamam = false;
    const qint64 ham = v.toString().toLongLong(&tamam);
    if (tamam)
        c = Currency::HamDegerden(ham);
    return tamam;
}

QString tarih(const QDate &t)
{
    return t.isValid() ? t.toString(Qt::ISODate) : QString();
}

QDate tarihOku(const QJsonValue &v)
{
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// The same day and month in the target year; the last day of February where the year has no 29th.
QDate yilaTasi(const QDate &t, int yil)
{
    if (!t.isValid() || t.year() == yil)
        return t;
    const QDate ayBasi(yil, t.month(), 1);
    return QDate(yil, t.month(), qMin(t.day(), ayBasi.daysInMonth()));
}

QJsonObject fisYaz(const TEntegrasyon &e)
{
    QJsonArray satirlar;
    for (const TEntegrasyonFisMaddesi &m : e.FisMaddeleri.Satirlar()) {
        satirlar.append(QJsonObject{
            {u"Tarih"_s, tarih(m.Tarih)},
            {u"HesapKodu"_s, m.HesapKodu},
            {u"EvrakNo"_s, m.EvrakNo},
            {u"VergiNo"_s, m.VergiNo},
            {u"Aciklama"_s, m.Aciklama},
            {u"UrunKodu"_s, m.UrunKodu},
            {u"DovizKodu"_s, m.DovizKodu},
            {u"GcbTescilNo"_s, m.GcbTescilNo},
            {u"GgbTescilNo"_s, m.GgbTescilNo},
            {u"Borc"_s, para(m.Borc)},
            {u"Alacak"_s, para(m.Alacak)},
            {u"Net"_s, para(m.Net)},
            {u"KDV"_s, para(m.KDV)},
            {u"Stopaj"_s, para(m.Stopaj)},
            {u"Kredili"_s, para(m.Kredili)},
            {u"Miktar"_s, m.Miktar},
            {u"DovizMiktar"_s, m.DovizMiktar},
        });
    }
    return QJsonObject{
        {u"FisTipi"_s, int(e.FisTipi)},
        {u"FisNo"_s, para(e.FisNo())},
        {u"FisTarihi"_s, tarih(e.FisTarihi)},
        {u"FisAciklamasi"_s, e.FisAciklamasi},
        {u"BelgeTuru"_s, int(e.BelgeTuruDegeri())},
        {u"BelgeAdi"_s, e.BelgeAdi},
        {u"BelgeNo"_s, e.BelgeNo},
        {u"BelgeTarihi"_s, tarih(e.BelgeTarihi)},
        {u"TCVergiNo"_s, e.TCVergiNo},
        {u"OdemeSekli"_s, e.OdemeSekli()},
        {u"SabitKiymetKodu"_s, e.SabitKiymetKodu},
        {u"Satirlar"_s, satirlar},
    };
}

bool fisOku(const QJsonObject &o, TEntegrasyon &e)
{
    const int tip = o.value(u"FisTipi"_s).toInt(-1);
    if (tip <= int(eftTanimsiz) || tip > int(eftGelir) || !o.value(u"Satirlar"_s).isArray())
        return false;
    e.FisTipi = TEntegrasyonFisTipi(tip);
    Currency no;
    if (!paraOku(o.value(u"FisNo"_s), no))
        return false;
    e.SetNumaralar(no, 0);
    e.FisTarihi = tarihOku(o.value(u"FisTarihi"_s));
    if (!e.FisTarihi.isValid())
        return false;
    e.FisAciklamasi = o.value(u"FisAciklamasi"_s).toString();
    e.SetBelgeTuruDegeri(qint16(o.value(u"BelgeTuru"_s).toInt()));
    e.BelgeAdi = o.value(u"BelgeAdi"_s).toString();
    e.BelgeNo = o.value(u"BelgeNo"_s).toString();
    e.BelgeTarihi = tarihOku(o.value(u"BelgeTarihi"_s));
    e.TCVergiNo = o.value(u"TCVergiNo"_s).toString();
    if (const QString odeme = o.value(u"OdemeSekli"_s).toString(); !odeme.isEmpty())
        e.SetOdemeSekli(odeme);
    e.SabitKiymetKodu = o.value(u"SabitKiymetKodu"_s).toString();
    for (const QJsonValue &v : o.value(u"Satirlar"_s).toArray()) {
        const QJsonObject s = v.toObject();
        TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
        m.Tarih = tarihOku(s.value(u"Tarih"_s));
        m.HesapKodu = s.value(u"HesapKodu"_s).toString();
        m.EvrakNo = s.value(u"EvrakNo"_s).toString();
        m.VergiNo = s.value(u"VergiNo"_s).toString();
        m.Aciklama = s.value(u"Aciklama"_s).toString();
        m.UrunKodu = s.value(u"UrunKodu"_s).toString();
        m.DovizKodu = s.value(u"DovizKodu"_s).toString();
        m.GcbTescilNo = s.value(u"GcbTescilNo"_s).toString();
        m.GgbTescilNo = s.value(u"GgbTescilNo"_s).toString();
        m.Miktar = s.value(u"Miktar"_s).toDouble();
        m.DovizMiktar = s.value(u"DovizMiktar"_s).toDouble();
        const std::pair<const char16_t *, Currency *> tutarlar[] = {{u"Borc", &m.Borc},     {u"Alacak", &m.Alacak},
                                                                    {u"Net", &m.Net},       {u"KDV", &m.KDV},
                                                                    {u"Stopaj", &m.Stopaj}, {u"Kredili", &m.Kredili}};
        for (const auto &[ad, deger] : tutarlar)
            if (!paraOku(s.value(QString::fromUtf16(ad)), *deger))
                return false;
    }
    return e.FisMaddeleri.Count() > 0;
}

bool hataVer(QString *hata, const QString &m)
{
    if (hata)
        *hata = m;
    return false;
}

} // namespace

QString FisYedegiVarsayilanDosyasi(const QString &firmaKodu, int yil)
{
    return QDir(FirmaYedekKlasoru())
        .filePath(u"%1_%2_FISLER_%3.FIY"_s.arg(firmaKodu.trimmed())
                      .arg(yil)
                      .arg(QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s)));
}

QList<TYedekFisSatiri> YedeklenecekFisler(const QString &firmaKodu, int yil, const QDate &bas, const QDate &bit)
{
    QList<TYedekFisSatiri> liste;
    const TEntegrasyonDefterTipi defter = firmaDefteri(firmaKodu, yil);
    if (defter == edtOtomatik)
        return liste;
    const bool muhasebe = defter == edtMuhasebe;
    TSorguCalistir r(muhasebe ? u"PEL_MUH_FIS_LISTESI"_s : u"PEL_ISL_FIS_LISTESI"_s, dtQuery);
    r.Ekle(muhasebe ? u"SELECT ID, TARIH, FIS_TURU, FIS_NO, ACIKLAMA, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE "
                      "FIRMA_KODU=:FIRMA AND YIL=:YIL AND TARIH BETWEEN :BAS AND :BIT ORDER BY TARIH, FIS_NO, ID"_s
                    : u"SELECT ID, TARIH, FIS_TURU, FIS_NO, FIS_ACIKLAMASI, COALESCE(TUTAR,0)+COALESCE(KDV,0)-"
                      "COALESCE(STOPAJ,0) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND TARIH "
                      "BETWEEN :BAS AND :BIT ORDER BY TARIH, FIS_TURU, FIS_NO, ID"_s);
    r.ParamByName(u"FIRMA"_s).SetValue(firmaKodu.trimmed());
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.ParamByName(u"BAS"_s).SetValue(bas.isValid() ? bas : QDate(yil, 1, 1));
    r.ParamByName(u"BIT"_s).SetValue(bit.isValid() ? bit : QDate(yil, 12, 31));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        TYedekFisSatiri s;
        s.KayitID = q->Value(0).toInt();
        s.Tarih = q->Value(1).toDate();
        const int tur = q->Value(2).toInt();
        s.Tip = muhasebe ? TEntegrasyonFisTipi(int(eftMahsup) + qBound(0, tur, 4)) : tur == 1 ? eftGelir : eftGider;
        s.FisNo = DegeriParayaCevir(q->Value(3));
        s.Aciklama = q->Value(4).toString().trimmed();
        s.Toplam = DegeriParayaCevir(q->Value(5));
        liste << s;
    }
    r.Close();
    return liste;
}

bool FisleriYedekle(const QString &firmaKodu, int yil, const QList<qint32> &kayitIDleri, const QString &dosya,
                    QString *hata)
{
    const QString firma = firmaKodu.trimmed();
    if (kayitIDleri.isEmpty())
        return hataVer(hata, u"Yedeklenecek fiş seçilmedi."_s);
    if (dosya.trimmed().isEmpty())
        return hataVer(hata, u"Yedek dosyasının adını giriniz."_s);
    const TEntegrasyonDefterTipi defter = firmaDefteri(firma, yil);
    if (defter == edtOtomatik)
        return hataVer(hata, u"%1 firmasının %2 yılında tuttuğu defter belli değil."_s.arg(firma).arg(yil));
    QJsonArray fisler;
    try {
        for (const qint32 id : kayitIDleri) {
            TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
            e.DefterTipi = defter;
            e.HataUyarisi = false;
            if (!e.FisOku(id))
                return hataVer(hata, u"Seçilen fişlerden biri artık kayıtlı değil; listeyi yeniden hazırlayınız."_s);
            fisler.append(fisYaz(e));
        }
    } catch (const std::exception &ex) {
        return hataVer(hata, u"Fişler okunamadı.\n%1"_s.arg(QString::fromUtf8(ex.what())));
    }
    const QJsonObject kok{{u"Tur"_s, kTur},
                          {u"Surum"_s, kSurum},
                          {u"FirmaKodu"_s, firma},
                          {u"Yil"_s, yil},
                          {u"Defter"_s, defter == edtMuhasebe ? u"Muhasebe"_s : u"Isletme"_s},
                          {u"Tarih"_s, QDateTime::currentDateTime().toString(Qt::ISODate)},
                          {u"Fisler"_s, fisler}};
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QString neden;
    if (!DosyayaYaz(dosya, QJsonDocument(kok).toJson(QJsonDocument::Indented), &neden,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return hataVer(hata, neden);
    return true;
}

bool FisYedeginiOku(const QString &dosya, TFisYedegi &yedek, QString *hata)
{
    yedek = TFisYedegi();
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return hataVer(hata, u"%1 açılamadı.\n%2"_s.arg(QDir::toNativeSeparators(dosya), f.errorString()));
    if (f.size() > FisYedegiEnCokBayt)
        return hataVer(hata, u"%1 %2 MB; bir fiş yedeği en çok %3 MB olabilir, dosya okunmadı."_s.arg(
                                 QDir::toNativeSeparators(dosya))
                                 .arg((f.size() + 1024 * 1024 - 1) / (1024 * 1024))
                                 .arg(FisYedegiEnCokBayt / (1024 * 1024)));
    // a file that grows while it is read stops at the bound too
    const QByteArray baytlar = f.read(FisYedegiEnCokBayt + 1);
    if (baytlar.size() > FisYedegiEnCokBayt)
        return hataVer(hata, u"%1: bir fiş yedeği en çok %2 MB olabilir, dosya okunmadı."_s.arg(
                                 QDir::toNativeSeparators(dosya))
                                 .arg(FisYedegiEnCokBayt / (1024 * 1024)));
    QJsonParseError pe;
    const QJsonDocument d = QJsonDocument::fromJson(baytlar, &pe);
    const QJsonObject kok = d.object();
    const QString bozuk = u"%1 bir fiş yedeği değil ya da bozuk."_s.arg(QDir::toNativeSeparators(dosya));
    if (pe.error != QJsonParseError::NoError || kok.value(u"Tur"_s).toString() != kTur)
        return hataVer(hata, bozuk);
    if (kok.value(u"Surum"_s).toInt() > kSurum)
        return hataVer(hata, u"%1 programın daha yeni bir sürümüyle alınmış; programı güncelleyiniz."_s.arg(
                                 QDir::toNativeSeparators(dosya)));
    const QString defter = kok.value(u"Defter"_s).toString();
    TFisYedegi y;
    y.FirmaKodu = kok.value(u"FirmaKodu"_s).toString();
    y.Yil = kok.value(u"Yil"_s).toInt();
    y.Tarih = QDateTime::fromString(kok.value(u"Tarih"_s).toString(), Qt::ISODate);
    if (defter == u"Muhasebe"_s)
        y.Defter = edtMuhasebe;
    else if (defter == u"Isletme"_s)
        y.Defter = edtIsletme;
    else
        return hataVer(hata, bozuk);
    if (y.FirmaKodu.isEmpty() || y.Yil < 1900 || !kok.value(u"Fisler"_s).isArray())
        return hataVer(hata, bozuk);
    const QJsonArray fisler = kok.value(u"Fisler"_s).toArray();
    for (qsizetype i = 0; i < fisler.size(); ++i) {
        const QJsonValue v = fisler.at(i);
        const qsizetype satir = v.toObject().value(u"Satirlar"_s).toArray().size();
        if (satir > FisYedegiEnCokSatir)
            return hataVer(hata, u"%1 dosyasındaki %2. fişte %3 satır var; bir fişte en çok %4 satır olabilir, dosya "
                                 u"okunmadı."_s.arg(QDir::toNativeSeparators(dosya))
                                     .arg(i + 1)
                                     .arg(satir)
                                     .arg(FisYedegiEnCokSatir));
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(y.FirmaKodu, y.Yil));
        e.DefterTipi = y.Defter;
        if (!fisOku(v.toObject(), e) || (y.Defter == edtMuhasebe) != (e.FisTipi < eftGider))
            return hataVer(hata, bozuk);
        y.Fisler << e;
    }
    yedek = y;
    return true;
}

bool FisleriGeriYukle(const TFisYedegi &yedek, const QList<int> &secilenler, const QString &firmaKodu, int yil,
                      QString *yedekDosyasi, int *yazilan, QString *hata)
{
    if (yazilan)
        *yazilan = 0;
    const QString firma = firmaKodu.trimmed();
    if (secilenler.isEmpty())
        return hataVer(hata, u"Geri yüklenecek fiş seçilmedi."_s);
    const TEntegrasyonDefterTipi defter = firmaDefteri(firma, yil);
    if (defter != yedek.Defter)
        return hataVer(
            hata,
            yedek.Defter == edtMuhasebe
                ? u"Yedekteki fişler muhasebe fişleri; %1 firması %2 yılında işletme defteri tutuyor."_s.arg(firma).arg(
                      yil)
                : u"Yedekteki fişler işletme fişleri; %1 firması %2 yılında işletme defteri "
                  "tutmuyor."_s.arg(firma)
                      .arg(yil));
    std::vector<std::unique_ptr<TEntegrasyon>> fisler;
    for (const int i : secilenler) {
        if (i < 0 || i >= yedek.Fisler.size())
            return hataVer(hata, u"Seçilen fiş yedekte yok."_s);
        auto e = std::make_unique<TEntegrasyon>(yedek.Fisler.at(i));
        e->SetBaglami(GecerliCalismaBaglami().Firmasi(firma, yil));
        e->DefterTipi = defter;
        // a restored voucher is the firm's own, as if typed on its voucher screen: no module replaces it later
        e->Kaynak = ekFisEkrani;
        e->KayitID = 0;
        e->EntegreNo = Currency();
        e->OzelFisKodu = 0;
        e->HataUyarisi = false;
        e->SetNumaralar(Currency(), 0);
        e->FisTarihi = yilaTasi(e->FisTarihi, yil);
        e->BelgeTarihi = yilaTasi(e->BelgeTarihi, yil);
        for (int s = 0; s < e->FisMaddeleri.Count(); ++s)
            e->FisMaddeleri.GetItem(s).Tarih = yilaTasi(e->FisMaddeleri.GetItem(s).Tarih, yil);
        fisler.push_back(std::move(e));
    }
    // every voucher checked before anything is written or backed up
    for (size_t i = 0; i < fisler.size(); ++i)
        if (!fisler[i]->Denetle())
            return hataVer(hata, u"%1. fiş (%2) yazılamaz:\n%3"_s.arg(i + 1).arg(
                                     fisler[i]->FisTarihi.toString(u"dd.MM.yyyy"_s), fisler[i]->HataMesaji()));
    const QString dosya = AracYedekDosyasi(firma, yil, u"FISGERIYUKLE"_s);
    QString yedekHatasi;
    if (!AracOncesiYedekAl(firma, yil, dosya, &yedekHatasi))
        return hataVer(hata, yedekHatasi);
    if (yedekDosyasi)
        *yedekDosyasi = dosya;
    QList<TEntegrasyon *> liste;
    for (auto &e : fisler)
        liste << e.get();
    if (!TEntegrasyon::BirlikteKaydet(liste)) {
        QStringList nedenler;
        for (TEntegrasyon *e : liste)
            if (!e->HataMesaji().isEmpty())
                nedenler << e->HataMesaji();
        return hataVer(hata, u"Fişler geri yüklenemedi; hiçbiri yazılmadı.\n%1"_s.arg(nedenler.join(u'\n')));
    }
    if (yazilan)
        *yazilan = int(liste.size());
    return true;
}
