#pragma once

#include "database/ReferansSorgulari.h" // TEDefterBelgeTuru

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class TvxMemData;
struct TDamgaVergisiSatiri;
struct TGelirVergisiTarifeSatiri;

// A row of a task-tracking list (types, actions, states): its ID, name and icon number.
struct TGorevListesiOgesi
{
    int ID = 0;
    QString Ad;
    int Simge = 0;
};

// The program-wide module of in-memory reference tables: tax offices, districts, countries, activity and sector
// codes, chambers, utilities, tax brackets and limits by year, the two charts of accounts, clients' identity
// numbers, products, document kinds, branches, firms, users, office payment codes, operating-book codes and a few
// fixed lists. Each table fills on first use (TvxMemData::Doldur): from the code files of "ebyn", the list files
// of "Kaynaklar" (both under the program's data folder) or the database; the database lists of charts, clients,
// products and payment codes reload when their change counter has moved. Screens bind lookups to the tables by
// data source name (VeriKaynagi); code reads the tables directly.
//
// One instance, created at login and kept until the program ends; memData points at it.
class TmemData : public QObject
{
    Q_OBJECT
public:
    // Has the screens' look-ups bound to it (ReferansServisleri().AramalariBaglaOlayi) and fills the non-wage
    // income-tax tariff (a missing tax code file is logged here and raised by later fills).
    explicit TmemData(QObject *parent = nullptr);
    ~TmemData() override;

    // Code files.
    TvxMemData *memVergiDaireleri, *memIlceler, *memIller, *memUlkeKodlariFormBA;
    TvxMemData *memdamgaVergisiBilgileri, *memUcretDisiGelirVergisi, *memucretliGelirVergisiBilgileri,
        *memvergidenIstisnaEdilenTutarBilgileri, *memkurumlarVergisiOranlari, *memkurumGeciciVergiOranlari;
    TvxMemData *membFormuAltLimitleri, *memmepKurumVergiOranlari, *memyillikBrutAsgariUcretler,
        *memtevkifatliBeyanSinirlari, *memtevkifatsizBeyanSinirlari, *memucretIndirimOranlari,
        *memindirimliTarifeUygulanacakUstTutarlar;
    TvxMemData *memBeyanVersiyonListesi;
    // List files.
    TvxMemData *memFaaliyetKodlari, *memTicaretSicilMemurlugu, *memTicaretOdasi, *memSanayiOdasi, *memEsnafOdasi,
        *memElektrikKurumu, *memDogalGazKurumu, *memAmortismanOranlari, *memMuhtasarAlanlari;
    // The database.
    TvxMemData *memMuhasebeHesapPlani, *memIsletmeHesapPlani, *memTCVergi, *memMuhUrunler, *memOdemeAnaKodlari,
        *memOdemeDetayKodlari, *memKullanicilar, *memFirmaListesi, *memSubeListesi, *memBelgeTurleri, *memDBSBirim,
        *memDBSIkdisadiKiymetler;
    // Fixed rows.
    TvxMemData *memStokBirimleri, *memMuhasebeUcretTurleri, *memMuhHesapTurleri, *memKDVOranlari, *memIsyeriTuru,
        *memAylar, *memBelgeTipi, *memIsTakibi_Konulari, *memAdresNitelikleri, *memSirketTurleri, *memCBSektorKodlari;
    // The receipt print buffer: filled and printed by the receipt screens.
    TvxMemData *memMakbuz;

    // A table by its name ("memIlceler"); null for none.
    TvxMemData *Tablo(const QString &Ad) const;
    // The table behind a data source ("dsoVergiDaireleri", "dsoUlkeler"); null for none.
    TvxMemData *VeriKaynagi(const QString &Ad) const;
    QStringList TabloAdlari() const;

    // Fills the lists the start-up form may preload, after telling the start-up form. A list that cannot be read
    // is logged and left to fill on its first use; the Turkish messages of those lists come back.
    QStringList TablolariAcilistaYukle();
    // A firm was selected: branches and document kinds refilled at once; charts, products and (when open) the
    // identity list emptied so that they reload for the new firm on their next use.
    void FirmaSecildi();

    // The rows of the office's task-tracking lists in the table's order (SIRA, then the name); the row whose SIRA is
    // 0 (the last such) becomes the list's default below. A database failure raises TVeritabaniHatasi.
    QList<TGorevListesiOgesi> GorevTurleri();
    QList<TGorevListesiOgesi> GorevEylemleri();
    QList<TGorevListesiOgesi> GorevDurumlari();
    // -1 when none.
    int VarsayilanGorevTuru = -1;
    int VarsayilanGorevDurumu = -1;
    int VarsayilanGorevEylemi = -1;

    // The agenda entry of an office task: a new row when IslemID is below 1, else the row with REF_NO = IslemID,
    // updated or appended. A negative reminder means none. Nothing happens without the agenda storage
    // (ReferansServisleri().AjandaDepolamasi). A database failure raises TVeritabaniHatasi.
    void AjandayaEkleVeyaGuncelle(const QString &KullaniciGrubu, const QString &Konu, const QDateTime &Baslangic,
                                  const QDateTime &Bitis, const QString &Mesaj, int IslemTuru, int IslemID,
                                  int HatirlatmaDakikasi);

    // The client of the current firm and year with that identity or tax number, or with that ID.
    void vxKimlikNoFunction(const QString &KimlikNo, VxKimlikNoBilgisi &Bilgi);
    void vxKimlikNoFunction(int ID, VxKimlikNoBilgisi &Bilgi);
    // Whether the account exists and of which level: from the database for a firm and a year above 1900, else
    // from the chart in memory (not found while that table is closed).
    void MuhasebeHesapKoduBilgisi(const QString &Kod, const QString &FirmaKodu, int Yil,
                                  VxHesapPlaniHesapBilgisi &Bilgi);
    void IsletmeHesapKoduBilgisi(const QString &Kod, const QString &FirmaKodu, int Yil,
                                 VxHesapPlaniHesapBilgisi &Bilgi);

    // What the program gives the lower libraries' hooks while the module lives (shell/Kancalar.h,
    // ReferansVerisiKancalariniBagla): a table's rows by name (filled first; none for an unknown one), a tax
    // office by its name, the identity list read again, the income-tax tariff and the stamp-tax rows.
    QList<QVariantMap> ReferansTablosuSatirlari(const QString &Ad);
    static bool VergiDairesiAdindanBul(const QString &Ad, qint32 &Kod, QString &ResmiAdi);
    void TCVergiListesiniYenile();
    QList<TGelirVergisiTarifeSatiri> GelirVergisiTarifesi();
    QList<TDamgaVergisiSatiri> DamgaVergisiSatirlari();

private:
    TvxMemData *yeniTablo(const char *ad, const char *veriKaynagi, const char *alanlar, const char *sira = "");
    void tablolariKur();
    void kancalariKur();
    void kancalariKaldir();

    // Fill handlers.
    void memVergiDaireleriDoldur(TvxMemData *t);
    void memIlcelerDoldur(TvxMemData *t);
    void memIllerDoldur(TvxMemData *t);
    void memUlkeKodlariFormBADoldur(TvxMemData *t);
    void memAmortismanOranlariDoldur(TvxMemData *t);
    void memMuhtasarAlanlariDoldur(TvxMemData *t);
    void memMuhasebeHesapPlaniDoldur(TvxMemData *t);
    void memIsletmeHesapPlaniDoldur(TvxMemData *t);
    void memTCVergiDoldur(TvxMemData *t);
    void memMuhUrunlerDoldur(TvxMemData *t);
    void memOdemeAnaKodlariDoldur(TvxMemData *t);
    void memOdemeDetayKodlariDoldur(TvxMemData *t);
    void memKullanicilarDoldur(TvxMemData *t);
    void memFirmaListesiDoldur(TvxMemData *t);
    void memSubeListesiDoldur(TvxMemData *t);
    void memBelgeTurleriDoldur(TvxMemData *t);
    void memDBSBirimDoldur(TvxMemData *t);
    void memDBSIkdisadiKiymetlerDoldur(TvxMemData *t);

    // The change-counter rule of the reloading lists: true when the rows in memory may stay.
    bool guncelMi(TvxMemData *t, quint8 sayac);
    void hesapPlaniDoldur(TvxMemData *t, const char *tablo, quint8 sayac);
    void odemeKodlariDoldur(TvxMemData *t, bool sadeceAnaKodlar);
    void dbsKodlariDoldur(TvxMemData *t, const char *varlikTuru, const QStringList &alanlar);
    QList<TGorevListesiOgesi> gorevListesiOku(const char *tablo, const char *metinAlani, int &varsayilan);
    void hesapKoduBilgisi(const char *tablo, TvxMemData *bellek, const QString &Kod, const QString &FirmaKodu, int Yil,
                          VxHesapPlaniHesapBilgisi &Bilgi);
    QHash<QString, TvxMemData *> fTablolar;
    QHash<QString, TvxMemData *> fVeriKaynaklari;
    QStringList fSira;
};

// The one module; null before login.
extern TmemData *memData;

// The scheduler storage of the agenda: the agenda writer brackets its write with its update mode, so that the
// agenda view repaints once. The main window gives it (ReferansServisleri().AjandaDepolamasi).
class TAjandaDepolamasi
{
public:
    virtual ~TAjandaDepolamasi() = default;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
};

// ---- Lookups ----

struct TVergiDairesiBilgisi
{
    bool Bulundu = false;
    QString VergiDairesi_Adi;
    QString VergiDairesi_Ili;
    qint32 VergiDairesi_Kodu = 0;
};

TVergiDairesiBilgisi VergiDairesiBul(qint32 Kod);
// The free-text name normalised (Turkish upper case, cut before a finance-directorate or tax-office mark, known
// names replaced) and searched as the beginning of an office's name, or as the whole name without its closing
// blank ("KADIKÖY " finds an office named "KADIKÖY").
TVergiDairesiBilgisi VergiDairesiAdiylaBul(const QString &Ad);
// The beginning VergiDairesiAdiylaBul searches for.
QString VergiDairesiAramaMetni(const QString &Ad);
// The version of the declaration published last before the date; 0 when none (or before login).
int BeyannameVersiyonuBul(const QString &Kod, const QDate &Tarih);
// The valid-declarations list files of the code folder, empty when the folder holds none.
QStringList BeyanVersiyonListesiDosyalari();
// The names those files go by, for a message that says what is missing.
QString BeyanVersiyonListesiDeseni();
// Leaves memTCVergi on the record of the number; false when none (or before login).
bool TCVergiNoBul(const QString &KimlikNo, bool KontrolleriKapat);
// BelgeTuru and KDVBelgeTuru are the ordinals of TFisBelgeTuru and TKDVBelgeTuru; a number outside 0-34 gives
// btYok and kbtYok.
TEDefterBelgeTuru EDefterBelgeTuruBul(int BelgeTuru);
