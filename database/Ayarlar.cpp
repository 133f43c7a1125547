#include "database/Ayarlar.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

namespace {
const bool kDoldurulduMu = (VarsayilanAyarlariDoldur(), true);
} // namespace

QString AsciiKucukHarfeCevir(const QString &metin)
{
    QString r = metin;
    for (QChar &c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}

void VarsayilanAyarEkle(const QString &Kod, const QVariant &Deger)
{
    VarsayilanAyarlar.append({Kod, Deger});
}

void VarsayilanAyarlariDoldur()
{
    VarsayilanAyarlar.clear();
    const std::pair<const char *, QVariant> liste[] = {
        {"ayrTema", 0},
        {"ayrArkaPlanKarartma", false},
        {"ayrAcilistaSonFirma", true},
        {"ayrBolgeselSistemAyarlari", true},
        {"ayrBolgeselTarihBicimi", QStringLiteral("gg.aa.yyyy")},
        {"ayrBolgeselTarihAyraci", QStringLiteral(".")},
        {"ayrBolgeselParaBicimi", 3},
        {"ayrBolgeselParaBinlikAyraci", QStringLiteral(".")},
        {"ayrBolgeselParaKusuratAyraci", QStringLiteral(",")},
        {"ayrBolgeselParaSimgesi", QString()},
        {"ayrBolgeselParaKusuratHanesi", 2},
        {"ayrGorunumTamEkran", true},
        {"ayrMuhasebeMizanGorunumu", 0},
        {"ayrTablolariAcilistaYukle", true},
        {"ayrOtomatikHazirla", false},
        {"ayrKisiselSesIslemBasarili", true},
        {"ayrKisiselSesISlemBasarisiz", true},
        {"ayrKisiselIslemAnimasyonSesi", true},
        {"ayrESCDavranisi", 1},
        {"ayrYeniFirmaDanFirmaBilgileri", false},
        {"ayrKimlikNoOtomatikSorgula", true},
        {"ayrMuhasebeFisVadeTarihi", false},
        {"ayrMuhasebeFisBelgeTabanli", false},
        {"ayrMuhasebeFisSubeKodu", false},
        {"ayrMuhasebeFisVarsayilanFisTipi", 5},
        {"ayrMuhasebeFisHesapBakiyeleri", true},
        {"ayrGelirTablosuKarYuzdesi", 20},
        {"ayrGelirTablosuStokSifirla", false},
        {"ayrMuhasebeFisBolme", 1},
        {"ayrMuhasebeFisTutarGirisYontemi", 1},
        {"ayrMuhasebeFisOtomatikSirala", true},
        {"ayrMuhasebeFisKDVDegisikligi", 1},
        {"ayrMuhasebeFisiYazdirmaStili", 0},
        {"ayrKlavyeHarfTipi", 1},
        {"ayrMuhasebeFisteDegisikligiBelgeyeOtomatikYansit", true},
        {"ayrKisiselIslemAnimasyonBeklemeSuresi", 1000},
        {"ayrKisiselIslemAnimasyonBoyutu", 1},
        {"ayrTemaStil", 0},
        {"ayrMuhasebeFisStokAlani", true},
        {"ayrRaporDovizCinsi", QStringLiteral("USD")},
        {"ayrKullanilacakDovizKuru", 0},
        {"vgKisiselRenkDuzeni", QStringLiteral("Varsayılan")},
    };
    for (const auto &[kod, deger] : liste)
        VarsayilanAyarEkle(QString::fromLatin1(kod), deger);
}

QVariant VarsayilanAyarDegeri(const QString &AyarKodu)
{
    const QString aranan = AsciiKucukHarfeCevir(AyarKodu);
    for (const TDefaultAyarDegeri &a : VarsayilanAyarlar)
        if (AsciiKucukHarfeCevir(a.Kod) == aranan)
            return a.Deger;
    return {};
}

namespace {
// Codes and user codes are compared after this fold on both sides. Turkish upper case alone ("i" -> "İ") against
// the server's UPPER ("i" -> "I") would never find a code or user with an "i" in it, stored as asked.
QString karsilastirmaAnahtari(const QString &metin)
{
    return TurkceHarfleriBuyukLatineCevir(metin.trimmed());
}
} // namespace

namespace {
QVariant ayarOku(quint8 AyarTuru, const QString &AyarKodu, const QString &KullaniciKodu, const QString &FirmaKodu,
                 qint32 Yil)
{
    (void)kDoldurulduMu;
    QVariant sonuc;
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    const QString kod = karsilastirmaAnahtari(AyarKodu);
    const QString kullanici =
        karsilastirmaAnahtari(KullaniciKodu.isEmpty() ? AktifKullanici.KullaniciKodu : KullaniciKodu);
    const QString firma = karsilastirmaAnahtari(FirmaKodu);

    TSorgu s(vt, vt->DefaultTransaction());
    QStringList sql{QStringLiteral("SELECT AYAR_KODU, KULLANICI_KODU, FIRMA_KODU, AYAR_DEGERI FROM YON_AYARLAR"),
                    QStringLiteral("WHERE AYAR_TURU=:AYARTURU")};
    if (AyarTuru == atFirma)
        sql << QStringLiteral("AND YIL=:YIL");
    sql << QStringLiteral("ORDER BY ID");
    s.SetSQL(sql);
    s.ParamByName(QStringLiteral("AYARTURU")).SetValue(int(AyarTuru));
    if (AyarTuru == atFirma)
        s.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    s.ExecQuery();
    for (; !s.Eof(); s.Next()) {
        if (karsilastirmaAnahtari(s.Value(0).toString()) != kod)
            continue;
        if (AyarTuru == atKullanici && karsilastirmaAnahtari(s.Value(1).toString()) != kullanici)
            continue;
        if (AyarTuru == atFirma && karsilastirmaAnahtari(s.Value(2).toString()) != firma)
            continue;
        sonuc = s.Value(3);
        break;
    }
    s.Close();
    if (sonuc.isNull())
        sonuc = VarsayilanAyarDegeri(AyarKodu);
    return sonuc;
}
} // namespace

QVariant AyarOku(quint8 AyarTuru, const QString &AyarKodu, const QString &KullaniciKodu)
{
    return ayarOku(AyarTuru, AyarKodu, KullaniciKodu, Firma.GercekKod, Firma.Yil);
}

QVariant FirmaAyariOku(const QString &FirmaKodu, qint32 Yil, const QString &AyarKodu)
{
    return ayarOku(atFirma, AyarKodu, QString(), FirmaKodu, Yil);
}
