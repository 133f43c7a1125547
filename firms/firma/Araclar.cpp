#include "firms/firma/Araclar.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "database/Ayarlar.h"
#include "database/FisIslemleri.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/Servisler.h"
#include "records/kodlar/VergiTurleri.h"

#include <QCoreApplication>

#include <stdexcept>

using namespace Qt::StringLiterals;

// ---- Forwarding ----

void AdresDuzenle(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, QString &tamAdres,
                  const QString &postaKodu, const QString &ulke, const QString &il, const QString &ilce,
                  const QString &daireNo)
{
    AdresKisaltmalariniDuzenle(mahalle, caddeSokak, kapiNo, tamAdres, postaKodu, ulke, il, ilce, daireNo);
}

QString KimlikNodanFirmaBul(const QString &kimlikVeyaVergiNo, qint32 yil)
{
    return FirmaKoduBul(kimlikVeyaVergiNo, yil);
}

qint32 OfisReferansNoAl()
{
    return YeniOfisReferansNo();
}

bool FirmaDosyasiniYukle(const QString &dosyaAdi, QIODevice *akis, const QString &klasor, qint32 yil,
                         const QString &firmaKodu, const QString &kullaniciKodu)
{
    return FirmaDosyasiOku(dosyaAdi, akis, klasor, yil, firmaKodu, kullaniciKodu);
}

bool FirmaDosyasiniSakla(const QString &dosyaAdi, QIODevice *akis, const QString &klasor, const QString &aciklama,
                         qint32 yil, const QString &firmaKodu, const QString &kullaniciKodu)
{
    return FirmaDosyasiKaydet(dosyaAdi, akis, klasor, aciklama, yil, firmaKodu, kullaniciKodu);
}

QString FirmaDosyasiAciklamasiAl(const QString &dosyaAdi, const QString &klasor, qint32 yil, const QString &firmaKodu,
                                 const QString &kullaniciKodu)
{
    return FirmaDosyasiAciklamasi(dosyaAdi, klasor, yil, firmaKodu, kullaniciKodu);
}

void IlceBilgisiKodlaBul(qint32 kod, TIlceBilgisi &bilgi)
{
    IlceBilgisiKoddan(kod, bilgi);
}

void IlceBilgisiAdlaBul(const QString &ad, TIlceBilgisi &bilgi)
{
    IlceBilgisiAdindan(ad, bilgi);
}

QString FormBAUlkeAdi(qint32 kod)
{
    return UlkeAdi(kod);
}

QString VergiDairesiAdiBul(qint32 kod)
{
    return VergiDairesiAdi(kod);
}

QVariant AyarDegeriAl(quint8 ayarTuru, const QString &ayarKodu, const QString &kullaniciKodu)
{
    return AyarOku(ayarTuru, ayarKodu, kullaniciKodu);
}

QVariant VarsayilanAyarAl(const QString &ayarKodu)
{
    return VarsayilanAyarDegeri(ayarKodu);
}

TYeniFisNumarasi MuhasebeFisNoAl(qint16 yil, const QString &firmaKodu)
{
    return YeniMuhasebeFisNo(yil, firmaKodu);
}

TYeniFisNumarasi GiderFisNoAl(qint16 yil, const QString &firmaKodu)
{
    return YeniGiderFisNo(yil, firmaKodu);
}

TYeniFisNumarasi GelirFisNoAl(qint16 yil, const QString &firmaKodu)
{
    return YeniGelirFisNo(yil, firmaKodu);
}

qint32 FirmaReferansNoAl(const QString &firmaKodu)
{
    return FirmaYeniReferansNo(firmaKodu);
}

qint32 GenelReferansNoAl()
{
    return YeniGenelReferansNo();
}

qint32 PersonelAileBireyIDAl()
{
    return YeniPersonelAileBireyID();
}

qint32 PersonelIDAl()
{
    return YeniPersonelID();
}

std::unique_ptr<TSorguCalistir> FirmaListesiniAc(qint32 yil, quint8 modul, const QString &kullaniciKodu,
                                                 QDate donemBaslangic, QDate donemBitis)
{
    return FirmaListesiSorgusu(yil, modul, kullaniciKodu, donemBaslangic, donemBitis);
}

void SMMKesintileriniAl(const QString &firmaKodu, bool tumSozlesmeler, QList<TSMMKesintisi> &liste, QDate baslangic,
                        QDate bitis)
{
    SMMM_KesintiListesiSorgusu(firmaKodu, tumSozlesmeler, liste, baslangic, bitis);
}

bool MiktarTakibiVarMi(const QString &firmaKodu, qint32 yil)
{
    return FirmaMiktarliMi(firmaKodu, yil);
}

TKayitAktarimSonucu KayitlariAktar(const QString &kaynakTablo, const QString &hedefTablo,
                                   const QString &kaynakFirmaKodu, const QString &hedefFirmaKodu, qint32 kaynakYil,
                                   qint32 hedefYil, const TKriterArray &kriterler, const QStringList &haricAlanlar,
                                   TKayitAktarimSecenekleri secenekler, const QString &anahtarAlan, QDate kaynakDonem,
                                   QDate hedefDonem)
{
    return TabloKayitlariniAktar(kaynakTablo, hedefTablo, kaynakFirmaKodu, hedefFirmaKodu, kaynakYil, hedefYil,
                                 kriterler, haricAlanlar, secenekler, anahtarAlan, kaynakDonem, hedefDonem);
}

bool IslFisiSil(quint8 tur, const QString &firmaKodu, qint16 yil, double fisNo)
{
    return IsletmeFisiniSil(tur, firmaKodu, yil, fisNo);
}

bool MuhFisiSil(const QString &firmaKodu, qint16 yil, double fisNo)
{
    return MuhasebeFisiniSil(firmaKodu, yil, fisNo);
}

Currency IslFisiBul(quint8 tur, qint32 &adet, const QString &firmaKodu, double entegreKodu, qint32 yil,
                    qint16 ozelFisKodu)
{
    return IsletmeFisiBul(tur, adet, firmaKodu, entegreKodu, yil, ozelFisKodu);
}

Currency MuhFisiBul(qint32 &adet, const QString &firmaKodu, qint16 yil, Currency entegreKodu, qint16 ozelFisKodu)
{
    return MuhasebeFisiBul(adet, firmaKodu, yil, entegreKodu, ozelFisKodu);
}

qint32 AlanEnBuyukDegeri(const QString &tabloAdi, const QString &alanAdi, qint16 yil, const QString &firmaKodu)
{
    return EnBuyukDegerAl(tabloAdi, alanAdi, yil, firmaKodu, QString());
}

quint8 FirmaDefterTuruAl(qint32 yil, const QString &firmaKodu)
{
    return FirmaDefterTuru(yil, firmaKodu);
}

void CariVergiDairesiBul(const QString &firmaKodu, qint32 yil, const QString &vergiTCNo, const QString &unvan,
                         const QString &vergiDairesiAdi)
{
    VergiDairesiBilgisiAl(firmaKodu, yil, vergiTCNo, unvan, vergiDairesiAdi);
}

void CariBilgileriniBul(const QString &vergiTCNo, TCariBilgisi &bilgi)
{
    CariBilgisiAl(vergiTCNo, bilgi);
}

bool AktarimSablonuAl(const QVariant &anahtar, quint8 aramaTuru, TSablonKaydi &sablon, quint8 islemTuru)
{
    return AktarimSablonuOku(anahtar, aramaTuru, sablon, islemTuru);
}

bool DonemKilitliMi(bool uyar, const QDate &kayitTarihi, const QDate &kilitTarihi)
{
    return DonemKilidiKontrol(uyar, kayitTarihi, kilitTarihi);
}

bool KullaniciBilgileriniOku(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan,
                             const QString &kullaniciKodu, bool varsayilanlariOlustur,
                             const QString &yoneticiParolaOzeti)
{
    return KullaniciyiOku(kullanici, sonCalisilan, kullaniciKodu, varsayilanlariOlustur, yoneticiParolaOzeti);
}

bool KoduGecerliMi(const QString &metin)
{
    return GecerliKarakterlerMi(metin);
}

bool DegisiklikKontrol(quint8 tur, const QString &firmaKodu, qint32 yil)
{
    return DegisiklikVarMi(tur, firmaKodu, yil);
}

void DegisiklikKaydet(quint8 tur, const QString &firmaKodu, qint32 yil)
{
    DegisiklikSayaciArtir(tur, firmaKodu, yil);
}

QString EntegreKoduHesapla(double numara, const QString &aciklama, const QString &hesapKodu, const QDate &tarih)
{
    return EntegreKoduOlustur(numara, aciklama, hesapKodu, tarih);
}

void BelgeTuruBilgisiAl(qint32 kod, bool kontrolleriKapat, TEDefterBelgeTuru &bilgi)
{
    BelgeTuruBilgisi(kod, kontrolleriKapat, bilgi);
}

QString GirintiliAd(const QString &metin)
{
    return GirintiEkle(metin);
}

QString HesaplardanOdemeSekli(const QStringList &hesapKodlari)
{
    return OdemeSekilleriniBul(hesapKodlari);
}

QString VergiTuruAdiAl(const QString &kod)
{
    return VergiTuruAdi(kod);
}

void OfisOdemeKodlariAl(qint32 refNo, const QString &firmaKodu, qint32 yil, TFirmaTahakkukSablonu &sablon)
{
    OfisOdemeKodlariSorgusu(refNo, firmaKodu, yil, sablon);
}

void OfisTahakkukGuncelle(qint32 thkRefNo)
{
    TahakkukGuncelle(thkRefNo);
}

int DovizKoduNumarasi(const QString &kod)
{
    return DovizNumarasiBul(kod);
}

bool GridDuzeniKaydet(const TGridDuzeniIslevi &view, const QString &dosyaAdi, const QString &klasor, qint32 yil,
                      const QString &firmaKodu)
{
    return GridAyarlariniKaydet(view, dosyaAdi, klasor, yil, firmaKodu);
}

bool GridDuzeniYukle(const TGridDuzeniIslevi &view, const QString &dosyaAdi, const QString &klasor, qint32 yil,
                     const QString &firmaKodu)
{
    return GridAyarlariniYukle(view, dosyaAdi, klasor, yil, firmaKodu);
}

bool EntegreKoduVarMi(const QString &firmaKodu, qint32 yil, Currency entegreKodu)
{
    return EntegreKoduKullanildiMi(firmaKodu, yil, entegreKodu);
}

qint32 EntegreFisKoduAl(const QString &firmaKodu, qint32 yil, Currency entegreKodu)
{
    return EntegreFisKodu(firmaKodu, yil, entegreKodu);
}

qint32 BelgeTuruKoduAl(const QString &belgeAdi)
{
    return BelgeTuruKodu(belgeAdi);
}

void KayitGunluguEkle(TKayitGunluguBilgisi &bilgi)
{
    KayitGunlugunuYaz(bilgi);
}

TBeyannameDamgaVergileri DamgaVergileriAl(int yil)
{
    return BeyannameDamgaVergileriAl(yil);
}

bool PersonelDonemleriniSil(qint32 yil, QStringList *basarisizTablolar)
{
    return PersonelDonemVerileriniSil(yil, basarisizTablolar);
}

void FirmaModulleriAl(const QString &firmaKodu, qint32 yil, TFBModuller &moduller)
{
    FirmaModulleriniOku(firmaKodu, yil, moduller);
}

void BeyannameOzetiAl(const QString &firmaKodu, qint32 yil, quint8 beyanTipi, quint8 donemTipi, qint32 beyanDonemi,
                      qint32 dilim, TBeyannameOzeti &ozet)
{
    BeyannameOzetiOku(firmaKodu, yil, beyanTipi, donemTipi, beyanDonemi, dilim, ozet);
}

void MuhtasarTanimlariAl(qint32 alanNo, const QString &subeKodu, qint32 yil, const QString &firmaKodu,
                         TMuhtasarTanimlari &tanimlar)
{
    MuhtasarTanimlariOku(alanNo, subeKodu, yil, firmaKodu, tanimlar);
}

bool KayitliDosyaAl(const QString &dosyaTuru, quint8 tip, const QUuid &guid, QString &dosyaAdi, QIODevice *akis)
{
    return DosyaGuidIleOku(dosyaTuru, tip, guid, dosyaAdi, akis);
}

void MuhasebeciFirmaKodlariAl(qint32 yil, QStringList &liste)
{
    MuhasebeciFirmaKodlari(yil, liste);
}

void KullaniciGruplariAl(TKullaniciBilgisi &kullanici)
{
    KullaniciGruplariSorgusu(kullanici);
}

// ---- Entries whose work lives in modules above this one ----

namespace {

template <class TKanca> const TKanca &bagliKanca(const TKanca &kanca, const char *ad)
{
    if (!kanca)
        throw std::logic_error("Bu işlem bu kurulumda yapılamıyor (" + std::string(ad) + " bağlı değil).");
    return kanca;
}

} // namespace

void KimlikNoSorgula(const QString &kimlikNo, bool mesajGoster, TTCKimlikBilgisi &bilgi)
{
    bagliKanca(FirmaServisleri().ENoterKimlikSorgusu, "ENoterKimlikSorgusu")(kimlikNo, mesajGoster, bilgi);
}

TBeyanTahakkukTutarlari FirmaBeyanTahakkuklari(const QString &firmaKodu, qint32 yil, qint32 ay)
{
    return bagliKanca(FirmaServisleri().BeyanTahakkuklariniHesapla, "BeyanTahakkuklariniHesapla")(firmaKodu, yil, ay);
}

TBordroPrimToplamlari BordroToplamlariAl(const QString &firmaKodu, qint32 yil, qint32 ay)
{
    return bagliKanca(FirmaServisleri().BordroToplamlariniHesapla, "BordroToplamlariniHesapla")(firmaKodu, yil, ay);
}

bool KiraEntegrasyonuYap(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                         bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                         const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                         const QDate &tarih)
{
    return bagliKanca(FirmaServisleri().KiraFisiniKaydetKancasi,
                      "KiraFisiniKaydetKancasi")(firmaKodu, subeKodu, subeAdi, hata, hataGoster, muhasebeDefteri,
                                                 vergiDairesi, adiSoyadi, vergiNo, stopaj, net, brut, entegreNo, tarih);
}

// ---- Own routines ----

bool GelistiriciModuMu(const QStringList &parametreler)
{
    return ParametreVarMi(QString::fromLatin1(GelistiriciAnahtari), false, parametreler) > 0 &&
           YoneticiKullaniciMi(AktifKullanici);
}

bool GelistiriciModuMu()
{
    return ParametreVarMi(QString::fromLatin1(GelistiriciAnahtari)) > 0 && YoneticiKullaniciMi(AktifKullanici);
}

int HesapKoduSeviyesi(const QString &hesapKodu)
{
    const QString kod = MetniKirp(hesapKodu);
    if (kod.isEmpty())
        return 0;
    return 1 + int(kod.count(u' ') + kod.count(u'.'));
}

void VirgulleEkle(QString &metin, const QString &kelime)
{
    if (!metin.isEmpty() && !metin.endsWith(u','))
        metin += u',';
    metin += kelime;
}

QString HesapSeviyeAdlari(quint8 bayraklar)
{
    static const char *const adlar[] = {"Sistem", "Kebir", "Grup", "Muavin"};
    QString metin;
    for (int bit = 0; bit < 4; ++bit)
        if (bayraklar & (1u << bit))
            VirgulleEkle(metin, QString::fromLatin1(adlar[bit]));
    return metin;
}

QString AltiHaneliKodYaz(qint64 sayi)
{
    if (sayi < 1)
        return QString();
    return QStringLiteral("%1").arg(sayi, 6, 10, QLatin1Char('0'));
}

QString IlkUcKelime(const QString &metin)
{
    const QStringList parcalar = AyraclaraGoreBol(metin, u" "_s, true, false);
    if (parcalar.size() < 3)
        return metin;
    return parcalar.mid(0, 3).join(u' ');
}

QString OnHaneliyseSec(const QString &birinci, const QString &ikinci)
{
    return birinci.size() == 10 ? birinci : ikinci;
}

QString EBeyannameDosyaAdi(const QString &tur, const QString &beyannameKodu, int baslangicAyi, int dilimNo,
                           const QString &unvan, const QString &, const QString &kimlikNo, const QString &vergiNo,
                           int bitisYili, int bitisAyi, int baslangicYili)
{
    QString turEtiketi = TurkceKucukHarfeCevir(tur);
    if (turEtiketi == u"tahakkuk"_s)
        turEtiketi = u"Thk"_s;
    else if (turEtiketi == u"beyanname"_s)
        turEtiketi = u"Byn"_s;
    else
        turEtiketi = tur;

    QString donem;
    if (bitisYili == baslangicYili) {
        const int b = baslangicAyi, s = bitisAyi;
        if (b == 1 && s == 12)
            donem = u"YILLIK"_s;
        else if (b == 1 && s == 3)
            donem = u"DONEM1"_s;
        else if (s == 6 && (b == 1 || b == 4))
            donem = u"DONEM2"_s;
        else if (s == 9 && (b == 1 || b == 7))
            donem = u"DONEM3"_s;
        else if (s == 12 && (b == 1 || b == 10))
            donem = u"DONEM4"_s;
        else if (b == s)
            donem = u"AYLIK"_s;
    }

    QString ad = beyannameKodu + u'_' + QStringLiteral("%1").arg(bitisYili, 4, 10, QLatin1Char('0')) + u'_' +
                 QStringLiteral("%1").arg(bitisAyi, 2, 10, QLatin1Char('0'));
    if (!donem.isEmpty())
        ad += u'_' + donem;
    if (dilimNo != 0)
        ad += u"_DILIM"_s + QString::number(dilimNo);
    ad += u'_' + GecersizDosyaKarakterleriniDegistir(IlkUcKelime(unvan), u'_');
    const QString no = OnHaneliyseSec(vergiNo, kimlikNo);
    if (!no.isEmpty())
        ad += u'_' + no;
    ad += u'_' + turEtiketi;
    return ad.replace(u' ', u'_');
}
