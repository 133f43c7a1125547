#include "records/kodlar/KodluListeDosyalari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "records/kodlar/Servisler.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString &ayarlananKaynaklar()
{
    static QString k;
    return k;
}

QString kaynak(const QString &dosya)
{
    return QDir(KaynaklarKlasoru()).filePath(dosya);
}

// The valid lines of a coded list file as (code, name).
QList<TKodluListe::Oge> kodluSatirlar(const QString &dosyaAdi)
{
    QList<TKodluListe::Oge> sonuc;
    for (const QString &satir : MetinDosyasiSatirlari(dosyaAdi)) {
        const QStringList parcalar = MetniAyir(satir, u"\t"_s, true);
        if (parcalar.size() >= 2)
            sonuc.append({parcalar.at(1), MetniTamsayiyaCevir(parcalar.at(0))});
    }
    return sonuc;
}

// The columns of the 13 posting accounts, in element order.
const std::array<QString, 13> &entegreAlanlari()
{
    static const std::array<QString, 13> alanlar = {
        u"ENTEGRE1"_s,  u"ENTEGRE2"_s,         u"ENTEGRE3"_s, u"ENTEGRE4"_s,     u"ENTEGRE5"_s,
        u"ENTEGRE6"_s,  u"ENTEGRE7"_s,         u"ENTEGRE8"_s, u"ENTEGRE_KASA"_s, u"GECIKME_ZAMMI"_s,
        u"KKE_GIDER"_s, u"KKE_GIDER_ALACAK"_s, u"ENTEGRE9"_s};
    return alanlar;
}

// The key column holds five characters; saving and looking up must agree on what is kept of the code.
QString vergiKoduAnahtari(const QString &vergiKodu)
{
    return MetniKirp(vergiKodu).left(5);
}

void vergiKapsami(qint32 &yil, QString &firmaKodu)
{
    if (yil == -1)
        yil = Firma.Yil;
    if (firmaKodu.isEmpty())
        firmaKodu = Firma.GercekKod;
}

void sifreleriAl(const VOZTablo &t, const QString &onEk, TSgkSifreleri &s)
{
    s.KullaniciAdi = DegerdenMetin(t.FieldByName(onEk + u"KULLANICI_ADI"_s));
    s.KullaniciKodu = DegerdenMetin(t.FieldByName(onEk + u"KULLANICI_KODU"_s));
    // The two passwords are sealed at rest; a plain older value reads as it is.
    s.SistemSifresi = GizliMetinCoz(DegerdenMetin(t.FieldByName(onEk + u"SISTEM_SIFRESI"_s)));
    s.IsyeriSifresi = GizliMetinCoz(DegerdenMetin(t.FieldByName(onEk + u"ISYERI_SIFRESI"_s)));
}

} // namespace

QString KaynaklarKlasoru()
{
    if (!ayarlananKaynaklar().isEmpty())
        return ayarlananKaynaklar();
    return QDir(ProgramVeriKlasoru()).filePath(u"Kaynaklar"_s);
}

void KaynaklarKlasoruAta(const QString &klasor)
{
    ayarlananKaynaklar() = klasor;
}

void KodluListeDosyasiYukle(TKodluListe *liste, const QString &dosyaAdi)
{
    if (!liste)
        return;
    const QList<TKodluListe::Oge> satirlar = kodluSatirlar(dosyaAdi);
    liste->Clear();
    liste->Add(QString(), 0);
    for (const TKodluListe::Oge &o : satirlar)
        liste->Add(o.Metin, o.Kod);
    liste->Sort();
}

void KodluListeKolonaYukle(TResimliKomboOgeleri *ogeler, const QString &dosyaAdi)
{
    if (!ogeler)
        return;
    const QList<TKodluListe::Oge> satirlar = kodluSatirlar(dosyaAdi);
    ogeler->Ogeler.clear();
    ogeler->Ogeler.append({0, QString(), -1});
    for (const TKodluListe::Oge &o : satirlar)
        ogeler->Ogeler.append({o.Kod, o.Metin, -1});
    ogeler->Sirali = true;
}

void TicaretOdalariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Ticaret Odası.txt"_s));
}

void SanayiOdalariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Sanayi Odası.txt"_s));
}

void EsnafOdalariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Esnaf Odası.txt"_s));
}

void HukukiYapilariYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Hukuki Yapısı.txt"_s));
}

void AdresNitelikleriniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Adres Niteliği.txt"_s));
}

void TicaretSicilMemurluklariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Ticaret Sicil Memurluğu.txt"_s));
}

void TicaretSicilKolonuDoldur(TResimliKomboOgeleri &ogeler)
{
    KodluListeKolonaYukle(&ogeler, kaynak(u"Ticaret Sicil Memurluğu.txt"_s));
}

void ElektrikKurumlariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Elektrik Kurumu.txt"_s));
}

void DogalGazKurumlariniYukle(TKodluListe &liste)
{
    KodluListeDosyasiYukle(&liste, kaynak(u"Doğal Gaz Kurumu.txt"_s));
}

qsizetype ListedeKodBul(const TKodluListe &liste, qint32 kod)
{
    for (qsizetype i = 0; i < liste.Count(); ++i) {
        if (liste.Kod(i) == kod)
            return i;
    }
    return -1;
}

qsizetype SirketTuruBul(const QStringList &liste, const QString &metin, int n)
{
    QString aranan = MetniKirp(TurkceBuyukHarfeCevir(metin));
    if (aranan == u"LTD" || aranan == u"L.T.D." || aranan == u"L.T.D" || aranan == u"LTD.")
        aranan = u"LİMİTED"_s;
    else if (aranan == u"AŞ" || aranan == u"A.Ş" || aranan == u"AŞ.")
        aranan = u"ANONİM"_s;
    if (n > 0)
        aranan = aranan.left(n);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (TurkceBuyukHarfeCevir(liste.at(i)).startsWith(aranan))
            return i;
    }
    return -1;
}

QStringList &IlIlceListesi()
{
    static QStringList liste;
    return liste;
}

void IlIlceListesiniYukle()
{
    IlIlceListesi().clear();
    const QString dosya = kaynak(u"IlIlceler.Lst"_s);
    if (QFileInfo(dosya).isFile())
        IlIlceListesi() = MetinDosyasiSatirlari(dosya);
}

void YakinlikAdi(int tur, QString &metin)
{
    switch (tur) {
    case 0:
        metin = u"Anne"_s;
        break;
    case 1:
        metin = u"Baba"_s;
        break;
    case 2:
        metin = u"Eş"_s;
        break;
    case 3:
        metin = u"Çocuk"_s;
        break;
    default:
        break;
    }
}

bool MuhasebeHesabiEkle(const QString &kod, const QString &ad)
{
    const auto &ekle = KodlarServisleri().MuhasebeHesabiEkleKancasi;
    return ekle && ekle(kod, ad);
}

bool IslHesapKoduDegistir(const QString &eskiKod, const QString &yeniKod)
{
    const QString eski = MetniKirp(eskiKod);
    const QString yeni = MetniKirp(yeniKod);
    const auto &kopyala = KodlarServisleri().IsletmeHesabiKopyalaKancasi;
    const auto &fisler = KodlarServisleri().IsletmeFisHesabiDegistirKancasi;
    if (!kopyala || !fisler || !kopyala(eski, yeni))
        return false;
    // the vouchers' lines have one writer, the book's posting service
    fisler(eski, yeni);
    DB_KayitSil(u"PEL_ISL_HESAP_PLANI"_s, {Kriter(u"HESAP_KODU"_s, eski)}, Firma.GercekKod, Firma.Yil);
    return true;
}

void VergiEntegreKodlariniKaydet(const QString &vergiKodu, const TVergiEntegreKodlari &kodlar, qint32 yil,
                                 const QString &firmaKodu)
{
    QString firma = firmaKodu;
    vergiKapsami(yil, firma);
    const QString anahtar = vergiKoduAnahtari(vergiKodu);
    VOZTablo t;
    SorguTablosuAc(t, u"PEL_VERGI_ENTEGRE_TANIM"_s, {}, {Kriter(u"KOD"_s, anahtar)}, firma, yil);
    if (t.IsEmpty()) {
        t.Append();
    } else {
        t.First();
        t.Edit();
    }
    t.SetFieldValue(u"YIL"_s, yil);
    t.SetFieldValue(u"FIRMA_KODU"_s, firma);
    t.SetFieldValue(u"KOD"_s, anahtar);
    for (size_t i = 0; i < kodlar.EntegreKodu.size(); ++i)
        t.SetFieldValue(entegreAlanlari()[i], kodlar.EntegreKodu[i]);
    t.Post();
    t.CommitRetaining();
    t.Close();
}

void VergiEntegreKodlariniOku(const QString &vergiKodu, qint32 yil, const QString &firmaKodu,
                              TVergiEntegreKodlari &kodlar)
{
    QString firma = firmaKodu;
    vergiKapsami(yil, firma);
    kodlar = TVergiEntegreKodlari();
    VOZTablo t;
    SorguTablosuAc(t, u"PEL_VERGI_ENTEGRE_TANIM"_s, {}, {Kriter(u"KOD"_s, vergiKoduAnahtari(vergiKodu))}, firma, yil);
    if (t.IsEmpty())
        return;
    t.First();
    for (size_t i = 0; i < kodlar.EntegreKodu.size(); ++i)
        kodlar.EntegreKodu[i] = DegerdenMetin(t.FieldByName(entegreAlanlari()[i]));
}

void SubeIsyeriBilgileriniOku(TSgkSifreleri &sifreler)
{
    VOZTablo t;
    const QString sube = MetniKirp(Firma.SubeKodu);
    if (!sube.isEmpty() && sube != u"MERKEZ") {
        SorguTablosuAc(t, u"PEL_SUBELER"_s, {}, {Kriter(u"SUBE_KODU"_s, Firma.SubeKodu)}, Firma.GercekKod, Firma.Yil);
    } else {
        SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s, {}, {}, Firma.GercekKod, Firma.Yil);
    }
    if (t.IsEmpty())
        return;
    t.First();
    sifreleriAl(t, u"EBILDIRGE_"_s, sifreler);
}

void VeriKlasoruTanimiAyristir(const QString &tanim, TKlasorOzellikleri &ozellikler)
{
    ozellikler = TKlasorOzellikleri();
    const qsizetype p = tanim.indexOf(u':') + 1;
    if (p < 3) {
        ozellikler.Yol = tanim;
        ozellikler.BaglantiTuru = 0;
        return;
    }
    const QString sunucu = tanim.left(p - 1);
    if (sunucu.count(u'.') == 3)
        ozellikler.Ip = sunucu;
    else
        ozellikler.BilgisayarAdi = sunucu;
    ozellikler.Yol = tanim.mid(p);
    ozellikler.BaglantiTuru = ozellikler.BilgisayarAdi.isEmpty() ? 1 : 2;
}
