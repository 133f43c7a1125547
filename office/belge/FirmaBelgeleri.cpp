#include "office/belge/FirmaBelgeleri.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/DosyaYazici.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "office/belge/EkDosyalari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString metin(const QVariant &v)
{
    return v.toString().trimmed();
}

QString ustHarf(const QString &s)
{
    return TurkceBuyukHarfeCevir(s);
}

} // namespace

QString GonderimAyAdi(int Ay)
{
    static const char *const adlar[] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                        "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
    if (Ay < 1 || Ay > 12)
        return QString();
    return QString::number(Ay).rightJustified(2, u'0') + u"-"_s + QString::fromUtf8(adlar[Ay - 1]);
}

bool BeyanBenzeriMi(const TFirmaBelgesi &Belge)
{
    const QString tur = TurkceKucukHarfeCevir(Belge.DosyaTuru.trimmed());
    return tur == u"beyanname"_s || tur == u"tahakkuk"_s;
}

QString BelgeAciklamasi(const TFirmaBelgesi &Belge)
{
    QStringList parcalar;
    if (BeyanBenzeriMi(Belge) && Belge.DonemBitis.isValid())
        parcalar << Belge.DonemBitis.toString(u"yyyy.MM"_s);
    parcalar << BeyannameKodundanAdi(Belge.DosyaAltTuru.trimmed()) << Belge.DosyaTuru.trimmed();
    parcalar.removeAll(QString());
    return parcalar.join(u' ').trimmed();
}

QString BelgeGorunenAciklamasi(const TFirmaBelgesi &Belge)
{
    return Belge.DosyaAciklamasi.trimmed().isEmpty() ? BelgeAciklamasi(Belge) : Belge.DosyaAciklamasi.trimmed();
}

QString BelgeDosyaAdi(const TFirmaBelgesi &Belge)
{
    QString govde = DosyaAdiKismi(Belge.DosyaAdi);
    const qsizetype nokta = govde.lastIndexOf(u'.');
    if (nokta > 0)
        govde.truncate(nokta);
    const QString uzanti = Belge.DosyaUzantisi.trimmed();
    return GuvenliDosyaAdi(uzanti.isEmpty() ? govde : govde + u'.' + uzanti);
}

// ---- reading ----

std::vector<TFirmaBelgesi> FirmaBelgeleriniOku(const TCalismaBaglami &Baglam, const TBelgeFiltresi &Filtre,
                                               bool IsParcacigi)
{
    std::vector<TFirmaBelgesi> sonuc;
    if (!Baglam.Veritabani)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    // The conditions are program constants; every value is bound.
    QStringList kosullar;
    if (!Filtre.FirmaKodu.trimmed().isEmpty())
        kosullar << u"D.FIRMA_KODU = :FIRMA_KODU"_s;
    if (Filtre.Yil > 0)
        kosullar << u"(D.BYN_GONDERIM_YIL = :YIL OR D.BYN_GONDERIM_YIL IS NULL)"_s;
    if (Filtre.Ay > 0)
        kosullar << u"(D.BYN_GONDERIM_AY = :AY OR D.BYN_GONDERIM_AY IS NULL)"_s;
    if (!Filtre.DosyaTuru.trimmed().isEmpty())
        kosullar << u"D.DOSYA_TURU = :DOSYA_TURU"_s;
    if (!Filtre.DosyaAltTuru.trimmed().isEmpty())
        kosullar << u"D.DOSYA_ALT_TURU = :DOSYA_ALT_TURU"_s;
    if (Filtre.Tip >= 0)
        kosullar << u"D.TIP = :TIP"_s;
    const QString sql =
        u"SELECT D.ID, D.YIL, D.FIRMA_KODU, COALESCE(L.LISTE_ADI || ' (' || TRIM(D.FIRMA_KODU) || ')', '') AS "
        "FIRMA_ADI, D.TCVKN, D.TIP, D.DOSYA_GUID, D.EKLEME_TARIHI, D.DOSYA_TURU, D.DOSYA_ALT_TURU, "
        "D.BYN_GONDERIM_YIL, D.BYN_GONDERIM_AY, D.DOSYA_ACIKLAMASI, D.DONEM_BASLANGIC, D.DONEM_BITIS, "
        "D.DOSYA_BOYUTU, D.DOSYA_ADI, D.DOSYA_UZANTISI FROM GNL_DOSYALAR D "
        "LEFT JOIN GNL_FIRMA_LISTESI L ON L.YIL = D.YIL AND L.FIRMA_KODU = D.FIRMA_KODU"_s +
        (kosullar.isEmpty() ? QString() : u" WHERE "_s + kosullar.join(u" AND "_s)) +
        u" ORDER BY 4, D.BYN_GONDERIM_YIL DESC, D.BYN_GONDERIM_AY, D.ID"_s;
    TTransaction t(Baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(Baglam.Veritabani, &t);
    s.SetSQL(sql);
    if (!Filtre.FirmaKodu.trimmed().isEmpty())
        s.ParamByName(u"FIRMA_KODU"_s).SetValue(Filtre.FirmaKodu.trimmed());
    if (Filtre.Yil > 0)
        s.ParamByName(u"YIL"_s).SetValue(Filtre.Yil);
    if (Filtre.Ay > 0)
        s.ParamByName(u"AY"_s).SetValue(Filtre.Ay);
    if (!Filtre.DosyaTuru.trimmed().isEmpty())
        s.ParamByName(u"DOSYA_TURU"_s).SetValue(Filtre.DosyaTuru.trimmed());
    if (!Filtre.DosyaAltTuru.trimmed().isEmpty())
        s.ParamByName(u"DOSYA_ALT_TURU"_s).SetValue(Filtre.DosyaAltTuru.trimmed());
    if (Filtre.Tip >= 0)
        s.ParamByName(u"TIP"_s).SetValue(Filtre.Tip);
    try {
        SQLIsParcacigindaCalistir("OpenThr", IsParcacigi, [&] {
            for (s.ExecQuery(); !s.Eof(); s.Next()) {
                TFirmaBelgesi b;
                b.ID = s.Value(0).toLongLong();
                b.Yil = s.Value(1).toInt();
                b.FirmaKodu = metin(s.Value(2));
                b.FirmaAdi = metin(s.Value(3));
                b.TCVKN = metin(s.Value(4));
                b.Tip = s.Value(5).toInt();
                b.Guid = s.Value(6).value<QUuid>();
                b.EklemeTarihi = s.Value(7).toDateTime();
                b.DosyaTuru = metin(s.Value(8));
                b.DosyaAltTuru = metin(s.Value(9));
                b.GonderimYil = s.Value(10).toInt();
                b.GonderimAy = s.Value(11).toInt();
                b.DosyaAciklamasi = metin(s.Value(12));
                b.DonemBaslangic = s.Value(13).toDate();
                b.DonemBitis = s.Value(14).toDate();
                b.DosyaBoyutu = s.Value(15).toDouble();
                b.DosyaAdi = s.Value(16).toString();
                b.DosyaUzantisi = metin(s.Value(17));
                sonuc.push_back(std::move(b));
            }
            s.Close();
        });
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return sonuc;
}

namespace {

QStringList ayriDegerler(const TCalismaBaglami &Baglam, const QString &alan, int tip)
{
    QStringList sonuc;
    if (!Baglam.Veritabani)
        return sonuc;
    TTransaction t(Baglam.Veritabani, KisaOkumaParametreleri());
    try {
        TSorgu s(Baglam.Veritabani, &t);
        s.SetSQL(u"SELECT DISTINCT %1 FROM GNL_DOSYALAR WHERE %1 IS NOT NULL"_s.arg(alan) +
                 (tip >= 0 ? u" AND TIP = :TIP"_s : QString()));
        if (tip >= 0)
            s.ParamByName(u"TIP"_s).SetValue(tip);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QString d = metin(s.Value(0));
            if (!d.isEmpty() && !sonuc.contains(d))
                sonuc << d;
        }
        s.Close();
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const QString &a, const QString &b) {
        return TurkceSiralamaAnahtari(a) < TurkceSiralamaAnahtari(b);
    });
    return sonuc;
}

} // namespace

QStringList BelgeTurleri(const TCalismaBaglami &Baglam, int Tip)
{
    return ayriDegerler(Baglam, u"DOSYA_TURU"_s, Tip);
}

QStringList BelgeAltTurleri(const TCalismaBaglami &Baglam)
{
    return ayriDegerler(Baglam, u"DOSYA_ALT_TURU"_s, -1);
}

QByteArray BelgeIcerigi(const TCalismaBaglami &Baglam, qint64 ID)
{
    if (!Baglam.Veritabani)
        return {};
    TTransaction t(Baglam.Veritabani, KisaOkumaParametreleri());
    try {
        TSorgu s(Baglam.Veritabani, &t);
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

bool FirmaBelgesiOku(const TCalismaBaglami &Baglam, qint64 ID, TFirmaBelgesi &Belge)
{
    if (!Baglam.Veritabani)
        return false;
    TTransaction t(Baglam.Veritabani, KisaOkumaParametreleri());
    try {
        TSorgu s(Baglam.Veritabani, &t);
        s.SetSQL(u"SELECT ID, YIL, FIRMA_KODU, TCVKN, TIP, DOSYA_GUID, EKLEME_TARIHI, DOSYA_TURU, DOSYA_ALT_TURU, "
                 "BYN_GONDERIM_YIL, BYN_GONDERIM_AY, DOSYA_ACIKLAMASI, DONEM_BASLANGIC, DONEM_BITIS, DOSYA_BOYUTU, "
                 "DOSYA_ADI, DOSYA_UZANTISI, OZNITELIK, ACIKLAMA FROM GNL_DOSYALAR WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(ID);
        s.ExecQuery();
        const bool var = !s.Eof();
        if (var) {
            TFirmaBelgesi b;
            b.ID = s.Value(0).toLongLong();
            b.Yil = s.Value(1).toInt();
            b.FirmaKodu = metin(s.Value(2));
            b.TCVKN = metin(s.Value(3));
            b.Tip = s.Value(4).toInt();
            b.Guid = s.Value(5).value<QUuid>();
            b.EklemeTarihi = s.Value(6).toDateTime();
            b.DosyaTuru = metin(s.Value(7));
            b.DosyaAltTuru = metin(s.Value(8));
            b.GonderimYil = s.Value(9).toInt();
            b.GonderimAy = s.Value(10).toInt();
            b.DosyaAciklamasi = metin(s.Value(11));
            b.DonemBaslangic = s.Value(12).toDate();
            b.DonemBitis = s.Value(13).toDate();
            b.DosyaBoyutu = s.Value(14).toDouble();
            b.DosyaAdi = s.Value(15).toString();
            b.DosyaUzantisi = metin(s.Value(16));
            b.Oznitelik = s.Value(17).toInt();
            b.Aciklama = s.Value(18).toString();
            Belge = b;
        }
        s.Close();
        t.Commit();
        return var;
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

qint64 FirmaBelgesiKaydet(const TCalismaBaglami &Baglam, const TFirmaBelgesi &Belge, const QString &Dosya,
                          const QString &TCVKN, QString *Hata)
{
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return qint64(0);
    };
    if (!Baglam.Veritabani)
        return hata(u"Veritabanı bağlantısı yok."_s);
    const bool yeni = Belge.ID <= 0;
    QByteArray icerik;
    if (yeni) {
        if (Dosya.trimmed().isEmpty())
            return hata(u"Eklenecek dosyayı seçiniz."_s);
        QFile f(Dosya);
        if (!QFileInfo(Dosya).isFile() || !f.open(QIODevice::ReadOnly))
            return hata(u"\"%1\" dosyası bulunamadı ya da okunamadı."_s.arg(Dosya));
        icerik = f.readAll();
        if (icerik.isEmpty())
            return hata(u"\"%1\" dosyası boş."_s.arg(Dosya));
        if (Baglam.FirmaKodu.trimmed().isEmpty() || Baglam.Yil <= 0)
            return hata(u"Dosya eklemek için önce bir firma seçiniz."_s);
    }
    const auto tarih = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    const auto sayi = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    TTransaction t(Baglam.Veritabani, KisaYazmaParametreleri());
    qint64 id = Belge.ID;
    try {
        TSorgu s(Baglam.Veritabani, &t);
        if (yeni) {
            const QFileInfo bilgi(Dosya);
            s.SetSQL(u"INSERT INTO GNL_DOSYALAR (DOSYA_GUID, YIL, FIRMA_KODU, TIP, DOSYA_TURU, DOSYA_ALT_TURU, TCVKN, "
                     "EKLEME_TARIHI, DONEM_BASLANGIC, DONEM_BITIS, DOSYA_BOYUTU, DOSYA_ADI, DOSYA_UZANTISI, OZNITELIK, "
                     "BYN_GONDERIM_YIL, BYN_GONDERIM_AY, DOSYA_ACIKLAMASI, DOSYA, ACIKLAMA) VALUES (:DOSYA_GUID, "
                     ":YIL, :FIRMA_KODU, :TIP, :DOSYA_TURU, :DOSYA_ALT_TURU, :TCVKN, :EKLEME_TARIHI, "
                     ":DONEM_BASLANGIC, :DONEM_BITIS, :DOSYA_BOYUTU, :DOSYA_ADI, :DOSYA_UZANTISI, :OZNITELIK, "
                     ":BYN_GONDERIM_YIL, :BYN_GONDERIM_AY, :DOSYA_ACIKLAMASI, :DOSYA, :ACIKLAMA) RETURNING ID"_s);
            s.ParamByName(u"DOSYA_GUID"_s).SetValue(QVariant::fromValue(QUuid::createUuid()));
            s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
            s.ParamByName(u"FIRMA_KODU"_s).SetValue(Baglam.FirmaKodu.trimmed().left(8));
            s.ParamByName(u"TCVKN"_s).SetValue(TCVKN.trimmed().left(11));
            s.ParamByName(u"EKLEME_TARIHI"_s).SetValue(QDateTime::currentDateTime());
            s.ParamByName(u"DOSYA_BOYUTU"_s).SetValue(double(icerik.size()));
            s.ParamByName(u"DOSYA_ADI"_s).SetValue(bilgi.completeBaseName().left(200));
            s.ParamByName(u"DOSYA_UZANTISI"_s).SetValue(bilgi.suffix().left(10));
            s.ParamByName(u"DOSYA"_s).SetValue(icerik);
        } else {
            s.SetSQL(u"UPDATE GNL_DOSYALAR SET TIP = :TIP, DOSYA_TURU = :DOSYA_TURU, DOSYA_ALT_TURU = "
                     ":DOSYA_ALT_TURU, DONEM_BASLANGIC = :DONEM_BASLANGIC, DONEM_BITIS = :DONEM_BITIS, OZNITELIK = "
                     ":OZNITELIK, BYN_GONDERIM_YIL = :BYN_GONDERIM_YIL, BYN_GONDERIM_AY = :BYN_GONDERIM_AY, "
                     "DOSYA_ACIKLAMASI = :DOSYA_ACIKLAMASI, ACIKLAMA = :ACIKLAMA WHERE ID = :ID"_s);
            s.ParamByName(u"ID"_s).SetValue(Belge.ID);
        }
        const bool beyan = Belge.Tip == 1;
        s.ParamByName(u"TIP"_s).SetValue(Belge.Tip);
        s.ParamByName(u"DOSYA_TURU"_s).SetValue(Belge.DosyaTuru.trimmed().left(30));
        s.ParamByName(u"DOSYA_ALT_TURU"_s).SetValue(Belge.DosyaAltTuru.trimmed().left(50));
        s.ParamByName(u"DONEM_BASLANGIC"_s).SetValue(tarih(Belge.DonemBaslangic));
        s.ParamByName(u"DONEM_BITIS"_s).SetValue(tarih(Belge.DonemBitis));
        s.ParamByName(u"OZNITELIK"_s).SetValue(Belge.Oznitelik);
        s.ParamByName(u"BYN_GONDERIM_YIL"_s).SetValue(beyan ? sayi(Belge.GonderimYil) : QVariant());
        s.ParamByName(u"BYN_GONDERIM_AY"_s).SetValue(beyan ? sayi(Belge.GonderimAy) : QVariant());
        s.ParamByName(u"DOSYA_ACIKLAMASI"_s).SetValue(Belge.DosyaAciklamasi.trimmed().left(100));
        s.ParamByName(u"ACIKLAMA"_s).SetValue(Belge.Aciklama);
        s.ExecQuery();
        if (yeni)
            id = s.Value(0).toLongLong();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return hata(u"Dosya kaydedilemedi.\n"_s + e.Mesaj());
    }
    return id;
}

bool FirmaBelgeleriniSil(const TCalismaBaglami &Baglam, const QList<qint64> &IDler, QString *Hata)
{
    if (!Baglam.Veritabani) {
        if (Hata)
            *Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    TTransaction t(Baglam.Veritabani, KisaYazmaParametreleri());
    try {
        TSorgu s(Baglam.Veritabani, &t);
        s.SetSQL(u"DELETE FROM GNL_DOSYALAR WHERE ID = :ID"_s);
        for (qint64 id : IDler) {
            s.ParamByName(u"ID"_s).SetValue(id);
            s.ExecQuery();
        }
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        if (Hata)
            *Hata = u"Dosyalar silinemedi.\n"_s + e.Mesaj();
        return false;
    }
    return true;
}

// ---- the tree ----

QString BelgeBoyutuAdi(int Boyut)
{
    switch (Boyut) {
    case bbTip:
        return u"Tip"_s;
    case bbDosyaTuru:
        return u"Dosya Türü"_s;
    case bbAltTur:
        return u"Alt Tür"_s;
    case bbYil:
        return u"Yıl"_s;
    case bbAy:
        return u"Ay"_s;
    case bbFirmaAdi:
        return u"Firma Adı"_s;
    default:
        return QString();
    }
}

QList<TYapiOgesi> VarsayilanYapi(int Gorunum)
{
    switch (Gorunum) {
    case bgGruplamaOlmadan:
        return {{bbTip, false}, {bbDosyaTuru, false}, {bbAltTur, false},
                {bbYil, false}, {bbAy, false},        {bbFirmaAdi, false}};
    case bgBeyanDoneme:
        return {{bbFirmaAdi, false}, {bbTip, false}, {bbYil, true},
                {bbAltTur, true},    {bbAy, true},   {bbDosyaTuru, false}};
    case bgBeyanTure:
        return {{bbFirmaAdi, false}, {bbTip, false}, {bbAltTur, true},
                {bbYil, true},       {bbAy, true},   {bbDosyaTuru, false}};
    default:
        return {{bbFirmaAdi, false}, {bbTip, true}, {bbYil, true}, {bbAltTur, true}, {bbAy, true}, {bbDosyaTuru, true}};
    }
}

QList<int> BelgeSeviyeleri(const QList<TYapiOgesi> &Yapi, const TBelgeFiltresi &Filtre, bool TumFirmalar,
                           QList<int> *Gorunen)
{
    QList<int> seviyeler;
    if (Gorunen)
        Gorunen->clear();
    for (const TYapiOgesi &o : Yapi) {
        bool filtresiz = true;
        bool gorunur = true;
        switch (o.Boyut) {
        case bbTip:
            filtresiz = Filtre.Tip < 0;
            break;
        case bbDosyaTuru:
            filtresiz = Filtre.DosyaTuru.trimmed().isEmpty();
            break;
        case bbAltTur:
            filtresiz = Filtre.DosyaAltTuru.trimmed().isEmpty();
            break;
        case bbYil:
            filtresiz = Filtre.Yil <= 0;
            break;
        case bbAy:
            filtresiz = Filtre.Ay <= 0;
            break;
        case bbFirmaAdi:
            filtresiz = Filtre.DosyaTuru.trimmed().isEmpty();
            gorunur = TumFirmalar;
            break;
        default:
            continue;
        }
        if (o.Secili && filtresiz)
            seviyeler << o.Boyut;
        else if (Gorunen && gorunur && filtresiz)
            *Gorunen << o.Boyut;
    }
    return seviyeler;
}

TBelgeDugumu *TBelgeDugumu::CocukEkle(std::unique_ptr<TBelgeDugumu> d)
{
    d->Ust = this;
    d->Sira = int(Cocuklar.size());
    Cocuklar.push_back(std::move(d));
    return Cocuklar.back().get();
}

namespace {

QString seviyeDegeri(const TFirmaBelgesi &b, int boyut)
{
    switch (boyut) {
    case bbTip:
        return DosyaKategorisiAdi(quint8(std::clamp(b.Tip, 0, 255)));
    case bbDosyaTuru:
        return b.DosyaTuru;
    case bbAltTur:
        return b.DosyaAltTuru;
    case bbYil:
        return b.GonderimYil > 0 ? QString::number(b.GonderimYil) : QString();
    case bbAy:
        return GonderimAyAdi(b.GonderimAy);
    case bbFirmaAdi:
        return b.FirmaAdi;
    default:
        return QString();
    }
}

// Bottom-up: an empty-named group gives its children to its parent in its own place; a group left without
// children goes.
void eritme(TBelgeDugumu &d)
{
    for (std::size_t i = d.Cocuklar.size(); i-- > 0;) {
        TBelgeDugumu &c = *d.Cocuklar[i];
        if (!c.Grup())
            continue;
        eritme(c);
        if (c.GrupAdi.trimmed().isEmpty() || c.Cocuklar.empty()) {
            std::vector<std::unique_ptr<TBelgeDugumu>> torunlar = std::move(c.Cocuklar);
            d.Cocuklar.erase(d.Cocuklar.begin() + std::ptrdiff_t(i));
            for (auto &t : torunlar)
                t->Ust = &d;
            d.Cocuklar.insert(d.Cocuklar.begin() + std::ptrdiff_t(i), std::make_move_iterator(torunlar.begin()),
                              std::make_move_iterator(torunlar.end()));
        }
    }
    for (std::size_t i = 0; i < d.Cocuklar.size(); ++i)
        d.Cocuklar[i]->Sira = int(i);
}

} // namespace

std::unique_ptr<TBelgeDugumu> BelgeAgaciKur(const std::vector<TFirmaBelgesi> &Belgeler, const QList<int> &Seviyeler,
                                            int Gorunum, bool TumFirmalar)
{
    auto kok = std::make_unique<TBelgeDugumu>();
    kok->GrupAdi = u"Root"_s;
    TBelgeDugumu *ust = kok.get();
    if (TumFirmalar) {
        auto tum = std::make_unique<TBelgeDugumu>();
        tum->GrupAdi = u"TÜM FİRMALAR"_s;
        ust = kok->CocukEkle(std::move(tum));
    }
    // The groups of each node by name, so that 50 000 documents do not walk their siblings one by one.
    QHash<const TBelgeDugumu *, QHash<QString, TBelgeDugumu *>> gruplar;
    for (int i = 0; i < int(Belgeler.size()); ++i) {
        const TFirmaBelgesi &b = Belgeler[std::size_t(i)];
        TBelgeDugumu *d = ust;
        for (int boyut : Seviyeler) {
            QString ad = ustHarf(seviyeDegeri(b, boyut));
            if (boyut == bbDosyaTuru && Gorunum == bgGenel && b.Tip == 1 && BeyanBenzeriMi(b))
                ad.clear();
            auto &cocuklar = gruplar[d];
            auto it = cocuklar.constFind(ad);
            if (it == cocuklar.cend()) {
                auto g = std::make_unique<TBelgeDugumu>();
                g->GrupAdi = ad;
                TBelgeDugumu *yeni = d->CocukEkle(std::move(g));
                cocuklar.insert(ad, yeni);
                d = yeni;
            } else {
                d = it.value();
            }
        }
        auto belge = std::make_unique<TBelgeDugumu>();
        belge->Belge = i;
        d->CocukEkle(std::move(belge));
    }
    if (Gorunum != bgGruplamaOlmadan && !Seviyeler.isEmpty())
        eritme(*kok);
    return kok;
}

// ---- e-mail and export ----

QString BelgeEPostaKonusu(const std::vector<const TFirmaBelgesi *> &Belgeler)
{
    bool beyan = false, tahakkuk = false, diger = false;
    QStringList beyanAnahtarlari, digerAnahtarlari;
    for (const TFirmaBelgesi *b : Belgeler) {
        if (!b)
            continue;
        const QString anahtar =
            b->DosyaAltTuru.trimmed().isEmpty() ? b->DosyaTuru.trimmed() : b->DosyaAltTuru.trimmed();
        if (BeyanBenzeriMi(*b)) {
            const QString tur = TurkceKucukHarfeCevir(b->DosyaTuru.trimmed());
            beyan = beyan || tur == u"beyanname"_s;
            tahakkuk = tahakkuk || tur == u"tahakkuk"_s;
            if (!beyanAnahtarlari.contains(anahtar))
                beyanAnahtarlari << anahtar;
        } else {
            diger = true;
            if (!digerAnahtarlari.contains(anahtar))
                digerAnahtarlari << anahtar;
        }
    }
    QString konu;
    if (beyan || tahakkuk) {
        if (beyanAnahtarlari.size() <= 5) {
            QStringList adlar;
            for (const QString &a : std::as_const(beyanAnahtarlari))
                if (const QString ad = BeyannameKodundanAdi(a); !ad.isEmpty())
                    adlar << ad;
            konu += adlar.join(u", "_s);
        }
        if (beyanAnahtarlari.size() <= 1)
            konu += beyan && tahakkuk ? u" Beyan ve Tahakkukunuz"_s : beyan ? u" Beyanınız"_s : u" Tahakkukunuz"_s;
        else
            konu += beyan && tahakkuk ? u" Beyan ve Tahakkuklarınız"_s
                    : beyan           ? u" Beyanlarınız"_s
                                      : u" Tahakkuklarınız"_s;
        if (diger)
            konu += u" ve "_s;
    }
    if (diger) {
        if (digerAnahtarlari.size() <= 3)
            konu = konu.trimmed() + u' ' + digerAnahtarlari.join(u", "_s);
        konu += digerAnahtarlari.size() <= 1 ? u" Dosyanız"_s : u" Dosyalarınız"_s;
    }
    return konu.trimmed();
}

QString BelgeEPostaMetni(const QString &FirmaAdi, const QStringList &Aciklamalar)
{
    QStringList satirlar{u"Sayın "_s + FirmaAdi + u","_s,
                         u"Aşağıda listelenen belgeler e-posta ekinde yer almakta olup, ilginize sunulmuştur."_s,
                         QString(),
                         u"Saygılar..."_s,
                         QString(),
                         u"Ekler:"_s};
    for (qsizetype i = 0; i < Aciklamalar.size(); ++i)
        satirlar << QString::number(i + 1) + u". "_s + Aciklamalar.at(i);
    for (int i = 0; i < 5; ++i)
        satirlar << QString();
    // The product as the main window's title names it.
    satirlar << u"NOT : Bu e-posta KORDIVAN® Pelorin 4 tarafından otomatik olarak oluşturulmuştur."_s;
    return satirlar.join(u"\r\n"_s);
}

int IsaretliDugumSayisi(const TBelgeDugumu &Kok)
{
    int n = 0;
    for (const auto &c : Kok.Cocuklar)
        if (c->Isaret > 0)
            n += 1 + (c->Grup() ? IsaretliDugumSayisi(*c) : 0);
    return n;
}

std::vector<int> IsaretliBelgeler(const TBelgeDugumu &Kok)
{
    std::vector<int> sonuc;
    const std::function<void(const TBelgeDugumu &)> gez = [&](const TBelgeDugumu &d) {
        for (const auto &c : d.Cocuklar) {
            if (c->Grup())
                gez(*c);
            else if (c->Isaret == 2)
                sonuc.push_back(c->Belge);
        }
    };
    gez(Kok);
    return sonuc;
}

bool BelgeleriDisariCikart(const TCalismaBaglami &Baglam, const TBelgeDugumu &Kok,
                           const std::vector<TFirmaBelgesi> &Belgeler, const QString &Klasor, QString *Hata,
                           const std::function<bool()> &Iptal, const std::function<void()> &Adim)
{
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (Klasor.isEmpty() || !QFileInfo(Klasor).isDir())
        return hata(u"\"%1\" klasörü bulunamadı."_s.arg(Klasor));
    const std::function<bool(const TBelgeDugumu &, const QString &)> gez = [&](const TBelgeDugumu &d,
                                                                               const QString &klasor) {
        for (const auto &c : d.Cocuklar) {
            if (Iptal && Iptal())
                return true;
            if (c->Isaret <= 0)
                continue;
            if (c->Grup()) {
                const QString alt = QDir(klasor).filePath(GuvenliKlasorAdi(c->GrupAdi));
                if (!QDir().mkpath(alt))
                    return hata(u"\"%1\" klasörü oluşturulamadı."_s.arg(alt));
                if (Adim)
                    Adim();
                if (!gez(*c, alt))
                    return false;
            } else if (c->Isaret == 2 && c->Belge >= 0 && c->Belge < int(Belgeler.size())) {
                const TFirmaBelgesi &b = Belgeler[std::size_t(c->Belge)];
                const QString yol = QDir(klasor).filePath(BelgeDosyaAdi(b));
                QString neden;
                if (!DosyayaYaz(yol, BelgeIcerigi(Baglam, b.ID), &neden))
                    return hata(neden);
                if (Adim)
                    Adim();
            }
        }
        return true;
    };
    return gez(Kok, Klasor);
}
