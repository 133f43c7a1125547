#include "authority/ENoter.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/MesajKutusu.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNoter)

using namespace Qt::StringLiterals;

namespace {

const QString kKimlikSorgusuBasligi = u"KİMLİK NO SORGULA"_s;

int kimlikNoTipi()
{
    return OrtakParametreler().ENoterKimlik.trimmed().size() > 10 ? 1 : 2;
}

TSoapKayit zamanKaydi()
{
    const QDateTime simdi = QDateTime::currentDateTime();
    TSoapKayit z(u"Zaman"_s);
    z.Ata(u"Yil"_s, simdi.date().year())
        .Ata(u"Ay"_s, simdi.date().month())
        .Ata(u"Gun"_s, simdi.date().day())
        .Ata(u"Saat"_s, simdi.time().hour())
        .Ata(u"Dakika"_s, simdi.time().minute())
        .Ata(u"Saniye"_s, simdi.time().second());
    return z;
}

TSoapServisi &servis(std::unique_ptr<TSoapServisi> &s, std::unique_ptr<TSoapServisi> (*yap)(const QString &))
{
    if (!s)
        s = yap(QString());
    return *s;
}

TSoapServisi &kimlikServisi()
{
    return servis(NoterIstemcileri().Kimlik, GetServiceSoap);
}

TSoapServisi &gibServisi()
{
    return servis(NoterIstemcileri().GibBilgi, GetGIBBilgiServisiSoap);
}

TSoapServisi &defterServisi()
{
    return servis(NoterIstemcileri().DefterBelge, GetDBBSMMSoap);
}

// The advisor's login; raises what the call raises.
qint64 girisYap()
{
    const TOrtakParametreler &p = OrtakParametreler();
    TSoapKayit kimlik(u"DisKullaniciKimlik"_s);
    kimlik.Ata(u"KimlikNO"_s, p.ENoterKimlik)
        .Ata(u"KimlikNOTipi"_s, kimlikNoTipi())
        .Ata(u"DisKullaniciTipi"_s, u"MaliMusavir"_s)
        .Ata(u"Sifre"_s, p.ENoterSifre);
    TSoapServisi &s = kimlikServisi();
    TSoapKayit istek = s.Istek(u"DisKullaniciKimlikDogrula2"_s);
    istek.Ata(u"disKullaniciKimlik"_s, kimlik)
        .Ata(u"islemTipi"_s, u"DefterOnayi"_s)
        .Ata(u"istemciZamani"_s, KDSZamani());
    return s.Cagir(istek).Sayi(u"DisKullaniciKimlikDogrula2Result"_s);
}

void kimlikDogrulamasiBasarisiz()
{
    MesajKutusuGoster(u"Kimlik Doğrulaması Başarısız"_s, QString(), mrDikkat1, Dugmeler({dgTamam}));
}

// The ticket header of the ledger service, queued for its next call.
void biletBasligiEkle(qint64 bilet)
{
    const TOrtakParametreler &p = OrtakParametreler();
    const QDateTime simdi = QDateTime::currentDateTime();
    TSoapKayit disBilet(u"DisBilet"_s);
    disBilet.Ata(u"NPSBelgeNO"_s, bilet)
        .Ata(u"Islemtipi"_s, u"DefterOnayi"_s)
        .Ata(u"KimlikNO"_s, p.ENoterKimlik)
        .Ata(u"KimlikNOTipi"_s, DBBSKimlikNoTipi())
        .Ata(u"VerilisTarihi"_s, simdi);
    TSoapKayit baslik(u"DisBiletHeader"_s);
    baslik.Ata(u"DisBilet"_s, disBilet).Ata(u"IstemciZamani"_s, simdi);
    defterServisi().BaslikEkle(baslik);
}

// The register query itself: the person query for more than 10 characters, else the company query.
TSoapKayit merkezSorgusu(const QString &numara, qint64 bilet, bool gecersizSifir)
{
    TSoapKayit baslik(u"BilgiServisHeader"_s);
    baslik.Ata(u"IslemTipi"_s, u"DefterOnayi"_s)
        .Ata(u"NPSBelgeNO"_s, bilet)
        .Ata(u"Sifre"_s, OrtakParametreler().ENoterSifre);
    const QString no = numara.isEmpty() ? u"0"_s : numara;
    TSoapServisi &s = gibServisi();
    if (no.size() > 10) {
        bool tamam = false;
        qint64 deger = no.trimmed().toLongLong(&tamam);
        if (!tamam) {
            if (!gecersizSifir)
                throw TSoapHatasi(u"\"%1\" geçerli bir kimlik numarası değildir."_s.arg(no));
            deger = 0;
        }
        TSoapKayit istek = s.Istek(u"GercekSahisMukellefMerkezBilgiSorgu"_s);
        istek.Ata(u"tckn"_s, deger);
        s.BaslikEkle(baslik);
        return s.Cagir(istek);
    }
    TSoapKayit istek = s.Istek(u"TuzelSahisMukellefMerkezBilgiSorgu"_s);
    istek.Ata(u"vkn"_s, no);
    s.BaslikEkle(baslik);
    return s.Cagir(istek);
}

TAdres adres(const TSoapKayit &a, const QString &vergiDairesiKodu)
{
    TAdres sonuc;
    if (!a.Gecerli())
        return sonuc;
    sonuc.MahalleSemt = a.Metin(u"MahalleSemt"_s);
    sonuc.CaddeSokak = a.Metin(u"CaddeSokak"_s);
    sonuc.KapiNo = a.Metin(u"KapiNO"_s);
    sonuc.DaireNo = a.Metin(u"DaireNO"_s);
    sonuc.Ilce = a.Metin(u"IlceAdi"_s);
    sonuc.IlKodu = MetniTamsayiyaCevir(a.Metin(u"IlKodu"_s));
    sonuc.Il = a.Metin(u"IlAdi"_s);
    // 52 is TÜRKİYE in the program's country list.
    if (!vergiDairesiKodu.trimmed().isEmpty() && !sonuc.Il.trimmed().isEmpty())
        sonuc.Ulke = 52;
    return sonuc;
}

} // namespace

TOrtakParametreler &OrtakParametreler()
{
    static TOrtakParametreler p;
    return p;
}

void OrtakParametreleriOku()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt || !vt->Connected())
        return;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT FIRST 1 ENOTER_KIMLIK, ENOTER_SIFRE, ENOTER_KULLANICI_ADI, ENOTER_KULLANICI_SOYADI, "
             u"EBEYAN_KULLANICI, EBEYAN_PAROLA, EBEYAN_SIFRE FROM GNL_ORTAK_PAROLALAR ORDER BY ID"_s);
    s.ExecQuery();
    if (!s.Eof()) {
        TOrtakParametreler &p = OrtakParametreler();
        auto metin = [&](int i) { return s.Value(i).toString(); };
        // A value stored before sealing is read as it stands.
        auto gizli = [&](int i) { return GizliMetinCoz(metin(i)); };
        p.ENoterKimlik = metin(0);
        p.ENoterSifre = gizli(1);
        p.ENoterKullaniciAdi = metin(2);
        p.ENoterKullaniciSoyadi = metin(3);
        p.EBeyanKullanici = metin(4);
        p.EBeyanParola = gizli(5);
        p.EBeyanSifre = gizli(6);
    }
    s.Close();
}

int KDSKimlikNoTipi()
{
    return kimlikNoTipi();
}

int DBBSKimlikNoTipi()
{
    return kimlikNoTipi();
}

int ENoterKimlikNoTipi()
{
    return kimlikNoTipi();
}

TSoapKayit KDSZamani()
{
    return zamanKaydi();
}

TSoapKayit DBBSZamani()
{
    return zamanKaydi();
}

TSoapKayit IstemciZamani()
{
    return zamanKaydi();
}

qint64 NoterKimlikDogrula()
{
    try {
        return girisYap();
    } catch (const std::exception &hata) {
        qCInfo(lcNoter) << "e-Noter kimlik doğrulaması yapılamadı:" << hata.what();
        return -1;
    }
}

qint64 DefterListesiOlustur(qint64 Bilet)
{
    if (Bilet == -1)
        Bilet = NoterKimlikDogrula();
    if (Bilet == -1) {
        kimlikDogrulamasiBasarisiz();
        return -1;
    }
    const TOrtakParametreler &p = OrtakParametreler();
    biletBasligiEkle(Bilet);
    TSoapKayit bilgi(u"DefterListeBilgi"_s);
    bilgi.Ata(u"KayitAcilisZamani"_s, DBBSZamani())
        .Ata(u"KimlikNOTipi"_s, DBBSKimlikNoTipi())
        .Ata(u"KimlikNO"_s, p.ENoterKimlik);
    if (!p.ENoterKullaniciAdi.isEmpty())
        bilgi.Ata(u"Ad"_s, p.ENoterKullaniciAdi).Ata(u"Soyad"_s, p.ENoterKullaniciSoyadi);
    else
        bilgi.Ata(u"Ad"_s, AktifKullanici.AdiSoyadi).Ata(u"Soyad"_s, QString());
    TSoapServisi &s = defterServisi();
    TSoapKayit istek = s.Istek(u"DefterListeOlustur"_s);
    istek.Ata(u"defterlisteBilgi"_s, bilgi);
    return s.Cagir(istek).Sayi(u"DefterListeNO"_s);
}

bool DefterBelgeServisiCagir(qint64 DefterListeNo, qint64 Bilet)
{
    if (Bilet == -1)
        Bilet = NoterKimlikDogrula();
    if (Bilet == -1) {
        kimlikDogrulamasiBasarisiz();
        return false;
    }
    biletBasligiEkle(Bilet);
    TSoapServisi &s = defterServisi();
    TSoapKayit istek = s.Istek(u"DefterListeSil"_s);
    istek.Ata(u"defterListeNO"_s, DefterListeNo);
    return s.Cagir(istek).Sayi(u"SonucKod"_s) == 501;
}

TSoapKayit GibBilgiServisiSorgula(const QString &Numara, qint64 Bilet)
{
    if (Bilet == -1)
        Bilet = NoterKimlikDogrula();
    if (Bilet == -1) {
        kimlikDogrulamasiBasarisiz();
        return TSoapKayit();
    }
    return merkezSorgusu(Numara, Bilet, false);
}

qint64 ENoterBelgeNoAl()
{
    try {
        return girisYap();
    } catch (const TSoapHatasi &hata) {
        qCInfo(lcNoter) << "e-Noter belge numarası alınamadı:" << hata.what();
        MesajKutusuGoster(u"Kimlik Doğrulama Başarısız: E-Noter Kullanıcı Adı ve Şifrenizin Doğruluğunu Firma "
                          u"Bilgilerinden Kontrol Ediniz."_s,
                          kKimlikSorgusuBasligi, mrDikkat1, Dugmeler({dgTamam}));
        return -1;
    }
}

qint64 ENoterBelgeNoAlGuvenli()
{
    try {
        return ENoterBelgeNoAl();
    } catch (const std::exception &hata) {
        qCInfo(lcNoter) << "e-Noter belge numarası alınamadı:" << hata.what();
        return -1;
    }
}

TSoapKayit MukellefMerkezBilgiSorgula(const QString &Numara, bool MesajGoster, qint64 BelgeNo)
{
    if (BelgeNo == -1)
        BelgeNo = ENoterBelgeNoAl();
    if (BelgeNo == -1)
        return TSoapKayit();
    TSoapKayit cevap;
    try {
        cevap = merkezSorgusu(Numara, BelgeNo, true);
    } catch (const std::exception &hata) {
        qCInfo(lcNoter) << "Mükellef bilgisi sorgulanamadı:" << hata.what();
        return TSoapKayit();
    }
    if (MesajGoster && cevap.Metin(u"SorguKimlikNO"_s).trimmed().isEmpty())
        MesajKutusuGoster(u"\"%1\" kimlik numaralı kayıt bulunamadı."_s.arg(Numara), kKimlikSorgusuBasligi, mrDikkat1,
                          Dugmeler({dgTamam}));
    return cevap;
}

void ENoterKimlikSorgusu(const QString &Numara, bool MesajGoster, TTCKimlikBilgisi &bilgi)
{
    if (!InternetBaglantisiVarMi())
        return;
    OrtakParametreleriOku();
    if (OrtakParametreler().ENoterSifre.isEmpty()) {
        MesajKutusuGoster(u"E-Noter şifreniz tanımlı değildir. Lütfen Uygulama menüsü, Seçenekler bölümünden "
                          u"gerekli tanımlamayı yapınız."_s,
                          kKimlikSorgusuBasligi, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    bilgi = TTCKimlikBilgisi();
    const qint64 belgeNo = ENoterBelgeNoAlGuvenli();
    if (belgeNo == -1)
        return;
    const TSoapKayit c = MukellefMerkezBilgiSorgula(Numara, MesajGoster, belgeNo);
    if (!c.Gecerli() || c.Metin(u"SorguKimlikNO"_s).isEmpty())
        return;
    bilgi.TCVergiNo = c.Metin(u"VKN"_s);
    bilgi.Adi = c.Metin(u"Adi"_s);
    bilgi.Soyadi = c.Metin(u"Soyadi"_s);
    bilgi.BabaAdi = c.Metin(u"BabaAdi"_s);
    bilgi.Unvani = c.Metin(u"Unvan"_s);
    const QString unvan = bilgi.Unvani.trimmed();
    bilgi.AdiSoyadiUnvani = unvan;
    if (!unvan.isEmpty() && !bilgi.Adi.trimmed().isEmpty())
        bilgi.AdiSoyadiUnvani += u" - "_s;
    bilgi.AdiSoyadiUnvani += (bilgi.Adi.trimmed() + u' ' + bilgi.Soyadi.trimmed()).trimmed();
    bilgi.VergiDairesiKodu = c.Metin(u"VergiDairesiKodu"_s);
    bilgi.VergiDairesiAdi = c.Metin(u"VergiDairesiAdi"_s);
    bilgi.TerkBilgisi = TFaalKodTuru(c.Deger(u"FaalTerkBilgisi"_s).toInt());
    bilgi.SirketTuru = TSirketTuru(c.Deger(u"SirketTuru"_s).toInt());
    bilgi.KimlikNoTipi = TKimlikNOTipi(c.Deger(u"SorguKimlikNOTipi"_s).toInt());
    bilgi.SonucAciklama = c.Metin(u"SonucAciklama"_s);
    bilgi.IsAdresi = adres(c.Kayit(u"IsAdresi"_s), bilgi.VergiDairesiKodu);
    bilgi.IkametgahAdresi = adres(c.Kayit(u"IkametgahAdresi"_s), bilgi.VergiDairesiKodu);
    for (const TSoapKayit &m : c.Liste(u"MeslekListesi"_s))
        bilgi.MeslekListesi << TMeslek{m.Metin(u"MeslekKodu"_s), m.Metin(u"MeslekAdi"_s)};
    bilgi.Basarili = true;
}
