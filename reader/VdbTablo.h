#pragma once

// The previous version's table files (".vdb" with its heap file ".vdm"): the layout parser over the file's bytes,
// the field classes, and the data set that opens, orders, filters, reads and writes a table.

#include "reader/VdbAraclar.h"
#include "reader/VdbFiltre.h"

#include <memory>
#include <string>
#include <vector>

namespace vdb {

enum TAlanTuru : int {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftParadoxOle = 19,
    ftDBaseOle = 20,
    ftTypedBinary = 21,
    ftWideString = 24,
    ftLargeint = 25,
    ftGuid = 35,
    ftTimeStamp = 36
};

// Data size of a field by its type code and size; -1 for the codes the format gives no size (BCD included: how
// its value is held is not known, so such a table is refused).
int AlanVeriBoyu(int tur, int32_t boyut);
inline bool BlobTuruMu(int tur)
{
    return tur >= 15 && tur <= 21;
}

struct TVdbAlanTanimi
{
    std::string Ad;
    int Tur = ftString;
    int32_t Boyut = 0;
    uint8_t IcHesap = 0;
    uint8_t Zorunlu = 0;
    uint8_t Nitelikler = 0;
    int32_t Duyarlik = 0;
    // filled by the parser / the creator
    int VeriBoyu = 0;
    int Konum = 0;
};

struct TVdbIndeksTanimi
{
    std::string Ad, BuyukKucukDuyarsizAlanlar, AzalanAlanlar, Ifade, Alanlar, Kaynak;
    int32_t Gruplama = 0;
    uint8_t Secenekler = 0; // bit 0 primary
};

// The header of a table file as parsed.
struct TVdbBaslik
{
    int32_t OlusturanBir = 5, OlusturanIki = 0;
    int32_t AcilisSayaci = 0;
    int32_t BilgiBir = 0, BilgiIki = 0;
    uint8_t Dil = lgTurkish;
    uint8_t YiginVar = 0;
    std::string BaslikMetni[3];
    std::vector<TVdbAlanTanimi> Alanlar;
    std::vector<TVdbIndeksTanimi> Indeksler; // empty when the file has more than 50
    uint16_t VeriBoyu = 0;
    size_t AlanlarBasi = 0;
    size_t YiginBasi = 0;  // first auto-increment slot
    size_t IlkKayit = 0;   // first record offset
    int KayitBoyu = 0;     // data length + 4
    size_t KayitAdedi = 0; // whole records in the file
};

inline constexpr size_t ImzaBoyu = 26;
extern const uint8_t Imza[ImzaBoyu];
inline constexpr size_t SayacKonumu = 95;

// Parses the header, the definitions and the heap of a table file's bytes; throws TBozuk naming the place, or
// THata for a type code the reader cannot size (naming field and code). imzaDogru is false when the signature
// does not match (nothing else is read then).
bool VdbBaslikCoz(const uint8_t *veri, size_t boy, TVdbBaslik &baslik);

// The bytes of a new table file (no records), as the creator writes them.
std::string VdbBaslikYaz(const TVdbBaslik &baslik);

// File names of a table: the name itself when it has an extension, else name + ".vdb"; the heap and lock names
// replace the extension.
struct TVdbDosyaAdlari
{
    std::string Veri, Yigin, Kilit;
};
TVdbDosyaAdlari VdbDosyaAdlari(const std::string &tabloAdi);
std::string UzantiDegistir(const std::string &ad, const std::string &uzanti);
std::string Uzanti(const std::string &ad);
std::string DosyaAdiKismi(const std::string &yol);

class TVdbDataSet;

// A field of the open table: reads and writes its value in the current record.
class TVdbField
{
public:
    TVdbField(TVdbDataSet &ds, int no) : fDs(ds), fNo(no) {}
    virtual ~TVdbField() = default;
    int No() const { return fNo; }
    const TVdbAlanTanimi &Tanim() const;
    // The value as the boundary hands it on; Null without a current record.
    virtual TDeger Deger() const = 0;
    // The shown text: numbers, dates and times that are zero show an empty text.
    virtual std::string Metin() const;
    virtual void DegerKoy(const TDeger &d) = 0;
    // Setting from text: an empty text clears the field.
    virtual void MetinKoy(const std::string &metin);
    void Temizle();
    // With a display format set, a zero number shows as "0" instead of an empty text.
    std::string GorunumBicimi;

protected:
    const uint8_t *Veri() const;
    uint8_t *YazVeri();
    TVdbDataSet &fDs;
    int fNo;
};

// One byte, 0 false; its texts come from the display values "true text;false text".
class TVdbBooleanField : public TVdbField
{
public:
    TVdbBooleanField(TVdbDataSet &ds, int no);
    TDeger Deger() const override;
    std::string Metin() const override;
    void DegerKoy(const TDeger &d) override;
    // A text the beginning of the false text sets false, else of the true text true (letter case aside).
    void MetinKoy(const std::string &metin) override;
    void GorunumDegerleriKoy(const std::string &degerler);

private:
    std::string fDogru = "True", fYanlis = "False";
};

std::unique_ptr<TVdbField> VdbAlanSinifi(TVdbDataSet &ds, int no);

class TVdbDataSet
{
public:
    enum TDurum { dsKapali, dsGezinme, dsDuzenleme, dsEkleme };

    TVdbDataSet();
    ~TVdbDataSet();
    TVdbDataSet(const TVdbDataSet &) = delete;
    TVdbDataSet &operator=(const TVdbDataSet &) = delete;

    std::string Ad = "VelnaTable";
    void TabloAdiKoy(const std::string &ad);
    const std::string &TabloAdi() const { return fTabloAdi; }
    const TVdbDosyaAdlari &Dosyalar() const { return fDosyalar; }

    // Read-only: nothing is written to the files (no open counter, no heap file made).
    bool ReadOnly = false;
    bool UseDataMemory = true;
    bool Filtered = false;
    bool FiltreBuyukKucukDuyarsiz = false;
    std::string Filter;
    std::string IndexFieldNames;
    int CodePage = lgTurkish;
    int32_t OlusturmaArgumani = 0; // first integer of the information block of a new table
    bool KopyaModu = false;        // auto-increment values are taken as put, the heap slot follows them
    // Appended records wait in memory and reach the file in large writes (BekleyenleriYaz, Kapat): for a new file
    // no one else writes, such as a conversion's, where the lock and size look-ups of each record cost the most.
    bool TopluEkleme = false;

    std::vector<TVdbAlanTanimi> AlanTanimlari;
    std::vector<TVdbIndeksTanimi> IndeksTanimlari;

    void Ac();
    void Kapat();
    bool Acik() const { return fDurum != dsKapali; }
    TDurum Durum() const { return fDurum; }
    void Yenile();

    int KayitSayisi() const { return int(fListe.size()); }
    int KayitNo() const { return fKonum >= 0 && fKonum < KayitSayisi() ? fKonum + 1 : 0; }
    void KayitNoKoy(int n);
    void Ilk();
    void Son(); // after the last record
    bool Sonraki();
    bool Onceki();
    bool KayitVar() const { return fOdunc || fDurum == dsEkleme || KayitNo() > 0; }
    // file position of the current record (0-based, file order)
    int32_t DosyaKonumu() const;
    const std::vector<int> &SiraAlanlari() const { return fSiraAlanlari; }
    const TVdbBaslik &Baslik() const { return fBaslik; }
    uint32_t KarsilastirmaYereli() const { return fYerel; }

    int AlanSayisi() const { return int(AlanTanimlari.size()); }
    TVdbField &Alan(int no) { return *fAlanlar.at(size_t(no - 1)); }
    int AlanNoBul(const std::string &ad) const; // by the case-insensitive name comparison, 0 when none

    // Locate: key fields separated by ";" or ","; values by position.
    bool Bul(const std::string &alanlar, const std::vector<TDeger> &degerler, bool buyukKucukDuyarsiz,
             bool kismiAnahtar);

    // Writing
    void TabloOlustur(int32_t a = 5, int32_t b = 0);
    // insert: the new record goes before the current one; append: after the last
    void Ekle();
    void SonaEkle();
    void Duzenle();
    void Kaydet();
    void Iptal();
    void Sil();
    // writes the appended records still waiting (TopluEkleme); false when the file did not take them
    bool BekleyenleriYaz();

    // the current record's bytes (record length) while a record is current or being written
    const uint8_t *KayitBaytlari() const { return fTampon.data(); }
    uint8_t *KayitBaytlariYaz();
    std::string BlobOku(int alanNo);
    void BlobYaz(int alanNo, const std::string &baytlar);
    int64_t OtomatikDilimi(int alanNo); // the heap slot's value

private:
    friend class TVdbField;
    void ListeKur();
    void KayitGetir();
    bool FiltreKabul(const uint8_t *kayit);

public:
    // the value of a field in the given record bytes
    TDeger KayitAlanDegeri(const uint8_t *kayit, int alanNo);

private:
    std::string AnahtarBicimle(const uint8_t *kayit) const;
    const uint8_t *DosyaKaydi(int32_t konum) const;
    bool KilitliYaz(const void *veri, size_t n, int64_t konum, bool sona);
    void Hata(const std::string &m) const { throw THata(m); }
    [[noreturn]] void Bozuk(const std::string &yer) const;
    int64_t DosyaBoyu(int fd) const;

    std::string fTabloAdi;
    TVdbDosyaAdlari fDosyalar;
    TDurum fDurum = dsKapali;
    int fVeriFd = -1, fYiginFd = -1;
    TVdbBaslik fBaslik;
    std::vector<uint8_t> fKayitAlani; // memory mode: the whole record area, file order
    std::vector<uint8_t> fBekleyen;   // TopluEkleme: appended records not yet in the file
    // the records' places in the order shown, and in key mode each one's sort key beside it (empty otherwise), so
    // that a table walked in file order costs four bytes a record over its records
    std::vector<int32_t> fListe;
    std::vector<std::string> fAnahtarlar;
    int fKonum = -1;
    int fHatirlanan = 0;
    std::vector<int> fSiraAlanlari;
    std::vector<uint8_t> fTampon;
    std::vector<std::unique_ptr<TVdbField>> fAlanlar;
    TKarsilastirmaBilgisi fFiltre;
    uint32_t fYerel = 0;
    bool fOdunc = false;
};

} // namespace vdb
