#pragma once

#include "firms/firma/Araclar_FirmaMukellefiyetleri.h" // TBeyannameMukellefiyetleri

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// The client firms one user may work on in one year, with their branches, identity and tax-office data, logins,
// module flags and, for one control month, the declarations each owes and for which period. Filled once by
// Hazirla from the view v_firma_listesi, then only read. The obligation model here is the e-declaration
// management's own; the business records keep another TFirmaMukellefiyetBilgisi in the global namespace.
namespace firmalistesi {

// The period a due declaration covers: the first day at 0:00 and the last moment of the last day.
struct TMukellefiyetDonemi
{
    QDateTime Baslangic, Bitis;
};

class TBazMukellefiyet
{
public:
    virtual ~TBazMukellefiyet() = default;
    bool Mukellef = false; // subject to this declaration at all
    bool BeyanVar = false; // due in the control month
    TMukellefiyetDonemi Donem;
};

class TUcAylikMukellefiyet : public TBazMukellefiyet
{
public:
    bool UcAylik = false;
};

class TMuhtasarMukellefiyet : public TUcAylikMukellefiyet
{
public:
    QDate MUHSGK_Baslangic_Tarihi;
};

class TMukellefiyetKDV : public TUcAylikMukellefiyet
{
};
class TMukellefiyetKDV2 : public TUcAylikMukellefiyet
{
};
class TMukellefiyetMuhtasar : public TMuhtasarMukellefiyet
{
};
class TMukellefiyetOTV1 : public TBazMukellefiyet
{
};
class TMukellefiyetOTV2B : public TBazMukellefiyet
{
};
class TMukellefiyetOTV3A : public TBazMukellefiyet
{
};
class TMukellefiyetOTV3B : public TBazMukellefiyet
{
};
class TMukellefiyetOTV3C : public TBazMukellefiyet
{
};
class TMukellefiyetOTV4 : public TBazMukellefiyet
{
};
class TMukellefiyetOTV6 : public TBazMukellefiyet
{
};
class TMukellefiyetGecici : public TBazMukellefiyet
{
};
class TMukellefiyetFormBA : public TBazMukellefiyet
{
};
class TMukellefiyetFORMBS : public TBazMukellefiyet
{
};
class TMukellefiyetGelir : public TBazMukellefiyet
{
};
class TMukellefiyetGMSI : public TBazMukellefiyet
{
};
class TMukellefiyetKurumlar : public TBazMukellefiyet
{
};
class TMukellefiyetEDefter : public TBazMukellefiyet
{
};
class TMukellefiyetEBildirge : public TBazMukellefiyet
{
};

// The declaration set as stored (bits 0-6 exemptions, 8-16 opt-ins; of a branch's set only bit 1, which there
// means the branch files the withholding return) and one object per kind.
class TFirmaMukellefiyetBilgisi
{
public:
    TBeyannameMukellefiyetleri Beyan_Mukellefiyetleri;
    TMukellefiyetKDV KDV;
    TMukellefiyetKDV2 KDV2;
    TMukellefiyetMuhtasar Muhtasar;
    TMukellefiyetMuhtasar MUHSGK;
    TMukellefiyetOTV1 OTV1;
    TMukellefiyetOTV2B OTV2B;
    TMukellefiyetOTV3A OTV3A;
    TMukellefiyetOTV3B OTV3B;
    TMukellefiyetOTV3C OTV3C;
    TMukellefiyetOTV4 OTV4;
    TMukellefiyetOTV6 OTV6;
    TMukellefiyetGecici Gecici;
    TMukellefiyetFormBA FormBA;
    TMukellefiyetFORMBS FormBS;
    TMukellefiyetGelir Gelir;
    TMukellefiyetGMSI GMSI;
    TMukellefiyetKurumlar Kurumlar;
    TMukellefiyetEDefter EDefter;
    TMukellefiyetEBildirge EBildirge;
    bool KurumlarVergisiMukellefi = false;
};

// Back B and length L: from the first day of the month B months before the control date to the last moment of the
// month L - 1 months after that.
TMukellefiyetDonemi MukellefiyetDonemiHesapla(int Geri, int Uzunluk, const QDateTime &KontrolTarihi);

class TBazSgkBilgileri
{
public:
    QDate AcilisTarihi, KapanisTarihi;
};
class TFirmaSgkBilgileri : public TBazSgkBilgileri
{
};
class TSubeSgkBilgileri : public TBazSgkBilgileri
{
};

class TBazMaliBilgiler
{
public:
    QString VergiDairesi, VergiDairesiKodu, VergiNo;
    QDate AcilisTarihi, KapanisTarihi; // start and end of business
    QString GibIsyeriKodu;
    quint16 GibSubeNo = 0;
};
class TSubeMaliBilgileri : public TBazMaliBilgiler
{
};
class TFirmaMaliBilgileri : public TBazMaliBilgiler
{
public:
    QString TCKimlikNo, TCVergiNo;
    bool Sirket = false;
};

struct TGibParolasi
{
    QString Kullanici_Adi, Parola, Sifre;
};
struct TEbildirgeParolasi
{
    QString Kullanici_Adi, Kullanici_Kodu, Isyeri_Sifresi, Sistem_Sifresi;
};
struct TFirmaParolalari
{
    TGibParolasi Gib;
    TEbildirgeParolasi EBildirge;
};
struct TSubeParolalari
{
    TEbildirgeParolasi EBildirge;
};
struct TFirmaModulleri
{
    bool Muhasebe = false, Isletme = false, BasitUsul = false, SerbestMeslek = false, Personel = false,
         YazarKasa = false, SabitKiymetler = false, OfisYonetimi = false, Beyannameler = false;
};
struct TFirmaKullaniciBilgisi
{
    QString Kullanici_Kodu, Kullanici_Grubu;
};
struct TFirmaMuhasebeciBilgisi
{
    QString FirmaKodu;
};

// The base of a firm and of a branch record: its obligations and both pairs of data, of which a firm exposes the
// firm pair and a branch the branch pair.
class TBazListeKaydi
{
public:
    virtual ~TBazListeKaydi() = default;

    TFirmaMukellefiyetBilgisi &Mukellefiyet() { return fMukellefiyet; }
    const TFirmaMukellefiyetBilgisi &Mukellefiyet() const { return fMukellefiyet; }

    // Whether the record was in business during the period: opening not set or not after its end, and closing
    // not set or not before its start. SGKTarihleri: by the social-security dates. The control date is not used.
    bool MukellefiyetDonemiUygun(const TMukellefiyetDonemi &Donem, const QDateTime &KontrolTarihi,
                                 bool SGKTarihleri = false) const;

protected:
    virtual const TBazMaliBilgiler &isTarihleri() const = 0;
    virtual const TBazSgkBilgileri &sgkTarihleri() const = 0;

    TFirmaMukellefiyetBilgisi fMukellefiyet;
    TSubeSgkBilgileri fSubeSGK;
    TFirmaSgkBilgileri fFirmaSGK;
    TFirmaMaliBilgileri fFirmaMaliBilgileri;
    TSubeMaliBilgileri fSubeMaliBilgileri;
};

class TSubeListesiKaydi : public TBazListeKaydi
{
public:
    QString SubeKodu, SubeAdi;
    TSubeParolalari Parolalar;
    TSubeSgkBilgileri &SGK() { return fSubeSGK; }
    const TSubeSgkBilgileri &SGK() const { return fSubeSGK; }
    TSubeMaliBilgileri &MaliBilgiler() { return fSubeMaliBilgileri; }
    const TSubeMaliBilgileri &MaliBilgiler() const { return fSubeMaliBilgileri; }

protected:
    const TBazMaliBilgiler &isTarihleri() const override { return fSubeMaliBilgileri; }
    const TBazSgkBilgileri &sgkTarihleri() const override { return fSubeSGK; }
};

class TSubeListesi
{
public:
    int Count() const { return int(fItems.size()); }
    TSubeListesiKaydi *Items(int i) const { return fItems.at(std::size_t(i)).get(); }
    TSubeListesiKaydi *Add();
    bool isEmpty() const { return fItems.empty(); }

private:
    std::vector<std::unique_ptr<TSubeListesiKaydi>> fItems;
};

class TFirmaListesiKaydi : public TBazListeKaydi
{
public:
    TSubeListesi &Sube() { return fSube; }
    const TSubeListesi &Sube() const { return fSube; }
    QString FirmaKodu; // Turkish capitals
    QString FirmaAdi;
    TFirmaModulleri Moduller;
    TFirmaParolalari Parolalar;
    TFirmaKullaniciBilgisi Kullanici;
    TFirmaMuhasebeciBilgisi Muhasebeci;
    TFirmaSgkBilgileri &SGK() { return fFirmaSGK; }
    const TFirmaSgkBilgileri &SGK() const { return fFirmaSGK; }
    TFirmaMaliBilgileri &MaliBilgiler() { return fFirmaMaliBilgileri; }
    const TFirmaMaliBilgileri &MaliBilgiler() const { return fFirmaMaliBilgileri; }

protected:
    const TBazMaliBilgiler &isTarihleri() const override { return fFirmaMaliBilgileri; }
    const TBazSgkBilgileri &sgkTarihleri() const override { return fFirmaSGK; }

private:
    TSubeListesi fSube;
};

// The field groups to read. The constructor turns on Moduller, MaliTemelBilgiler and SGKTemelBilgiler.
class TFirmaListesiAlanSecenekleri
{
public:
    TFirmaListesiAlanSecenekleri();
    void TumAlanlariEkle();
    bool KullaniciBilgisi = false;
    bool Parolalar = false;
    bool Mukellefiyetler = false;
    bool MaliTemelBilgiler = false;
    bool MaliDetayBilgiler = false;
    bool SGKTemelBilgiler = false;
    bool SGKDetayBilgiler = false;
    bool Moduller = false;
};

class TFirmaListesiSecenekleri
{
public:
    TFirmaListesiSecenekleri();
    // The defaults: the current firm's year, the logged-in user, control month -1 and the zero control date.
    void Temizle();

    qint32 Yil = 0;
    QString KullaniciKodu;
    bool Subeler = false;
    QDate SubeKontrolTarihi;    // not set: no branch filter
    QDate SubeSGKKontrolTarihi; // not set: no branch filter
    bool GecenYildanDevredilmeyenFirmalar = false;
    QString MuhasebeciFirmaKodu;
    QString FirmaKodu;
    TFirmaListesiAlanSecenekleri Alanlar;

    qint16 BeyanKontrolAyi() const { return fBeyanKontrolAyi; }
    // 1-12: the control date becomes the first day of that month in Yil; any other value: the current moment.
    void BeyanKontrolAyiAta(qint16 Ay);
    const QDateTime &KontrolTarihi() const { return fKontrolTarihi; }

private:
    qint16 fBeyanKontrolAyi = -1;
    QDateTime fKontrolTarihi;
};

struct TFirmaListesiOzeti
{
    qint32 SubesiOlanFirmaSayisi = 0;
    qint32 SubesiOlmayanFirmaSayisi = 0;
};

class TFirmaListesi
{
public:
    TFirmaListesi();
    ~TFirmaListesi();
    TFirmaListesi(const TFirmaListesi &) = delete;
    TFirmaListesi &operator=(const TFirmaListesi &) = delete;

    TFirmaListesiSecenekleri &Secenekler() { return fSecenekler; }
    const TFirmaListesiOzeti &Ozet() const { return fOzet; }

    int Count() const { return int(fItems.size()); }
    TFirmaListesiKaydi *Items(int i) const { return fItems.at(std::size_t(i)).get(); }
    TFirmaListesiKaydi *Add();
    // The first firm whose code equals the Turkish capitals of the argument; null when none.
    TFirmaListesiKaydi *Bul(const QString &FirmaKodu) const;

    // Reads the year (and with GecenYildanDevredilmeyenFirmalar the firms of the year before that the year does
    // not have), then sorts by name in Turkish collation. Database errors reach the caller.
    void Hazirla();

private:
    void gecisYap(qint32 yil, bool ikinciGecis);

    TFirmaListesiSecenekleri fSecenekler;
    // While Hazirla runs: the first firm of each code, for the branch rows.
    QHash<QString, TFirmaListesiKaydi *> fDizin;
    TFirmaListesiOzeti fOzet;
    std::vector<std::unique_ptr<TFirmaListesiKaydi>> fItems;
};

} // namespace firmalistesi
