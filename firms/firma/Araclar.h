#pragma once

// The tools facade: the one flat set of functions through which screens reach the shared queries of the database
// layer and the small business routines of the records layer. Most forward their arguments unchanged and return
// the callee's result; the callee's comment tells what it does. Routines that already carry the facade's name
// (FirmaListeAdi, the voucher-kind texts, DonemTarihleriAl ...) come with the headers below; the lookup set-ups
// are the reference module's (records/referans/ekran/SecimListeleri.h).
// What works on widgets (the combo and column fillers, the validation messages over editors) is the screen side,
// firms/firma/ekran/AraclarEkrani.h, and the chart-of-accounts cell (firms/HesapPlaniHucresi.h) lives with the
// screens, so that this one holds no widgets.

#include "common/Currency.h"
#include "database/Firma.h"
#include "database/FirmaDosyalari.h"
#include "database/FirmaListesi.h"
#include "database/KayitGunlugu.h"
#include "database/Numaralar.h"
#include "database/OfisSorgulari.h"
#include "database/ReferansSorgulari.h"
#include "database/SatirKopyalama.h"
#include "database/SerbestMeslekListesi.h"
#include "records/kodlar/GenelYordamlar.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QIODevice;
struct TTCKimlikBilgisi;
class QUuid;
class TSorguCalistir;

// ---- Forwarding ----

// AdresKisaltmalariniDuzenle.
void AdresDuzenle(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, QString &tamAdres,
                  const QString &postaKodu, const QString &ulke, const QString &il, const QString &ilce,
                  const QString &daireNo);
// FirmaKoduBul.
QString KimlikNodanFirmaBul(const QString &kimlikVeyaVergiNo, qint32 yil = -1);
qint32 OfisReferansNoAl();
bool FirmaDosyasiniYukle(const QString &dosyaAdi, QIODevice *akis, const QString &klasor, qint32 yil,
                         const QString &firmaKodu, const QString &kullaniciKodu);
bool FirmaDosyasiniSakla(const QString &dosyaAdi, QIODevice *akis, const QString &klasor, const QString &aciklama,
                         qint32 yil, const QString &firmaKodu, const QString &kullaniciKodu);
QString FirmaDosyasiAciklamasiAl(const QString &dosyaAdi, const QString &klasor, qint32 yil, const QString &firmaKodu,
                                 const QString &kullaniciKodu);
void IlceBilgisiKodlaBul(qint32 kod, TIlceBilgisi &bilgi);
void IlceBilgisiAdlaBul(const QString &ad, TIlceBilgisi &bilgi);
QString FormBAUlkeAdi(qint32 kod);
QString VergiDairesiAdiBul(qint32 kod);
QVariant AyarDegeriAl(quint8 ayarTuru, const QString &ayarKodu, const QString &kullaniciKodu = QString());
QVariant VarsayilanAyarAl(const QString &ayarKodu);
TYeniFisNumarasi MuhasebeFisNoAl(qint16 yil = -1, const QString &firmaKodu = QString());
TYeniFisNumarasi GiderFisNoAl(qint16 yil = -1, const QString &firmaKodu = QString());
TYeniFisNumarasi GelirFisNoAl(qint16 yil = -1, const QString &firmaKodu = QString());
qint32 FirmaReferansNoAl(const QString &firmaKodu = QString());
qint32 GenelReferansNoAl();
qint32 PersonelAileBireyIDAl();
qint32 PersonelIDAl();
std::unique_ptr<TSorguCalistir> FirmaListesiniAc(qint32 yil, quint8 modul, const QString &kullaniciKodu = QString(),
                                                 QDate donemBaslangic = QDate(), QDate donemBitis = QDate());
void SMMKesintileriniAl(const QString &firmaKodu, bool tumSozlesmeler, QList<TSMMKesintisi> &liste, QDate baslangic,
                        QDate bitis);
bool MiktarTakibiVarMi(const QString &firmaKodu = QString(), qint32 yil = -1);
TKayitAktarimSonucu KayitlariAktar(const QString &kaynakTablo, const QString &hedefTablo,
                                   const QString &kaynakFirmaKodu, const QString &hedefFirmaKodu, qint32 kaynakYil,
                                   qint32 hedefYil, const TKriterArray &kriterler, const QStringList &haricAlanlar,
                                   TKayitAktarimSecenekleri secenekler, const QString &anahtarAlan = QString(),
                                   QDate kaynakDonem = QDate(), QDate hedefDonem = QDate());
bool IslFisiSil(quint8 tur, const QString &firmaKodu, qint16 yil, double fisNo);
bool MuhFisiSil(const QString &firmaKodu, qint16 yil, double fisNo);
Currency IslFisiBul(quint8 tur, qint32 &adet, const QString &firmaKodu, double entegreKodu, qint32 yil,
                    qint16 ozelFisKodu = 0);
Currency MuhFisiBul(qint32 &adet, const QString &firmaKodu, qint16 yil, Currency entegreKodu, qint16 ozelFisKodu = 0);
// The extra condition of the callee is passed empty.
qint32 AlanEnBuyukDegeri(const QString &tabloAdi, const QString &alanAdi, qint16 yil, const QString &firmaKodu);
quint8 FirmaDefterTuruAl(qint32 yil, const QString &firmaKodu);
void CariVergiDairesiBul(const QString &firmaKodu, qint32 yil, const QString &vergiTCNo, const QString &unvan,
                         const QString &vergiDairesiAdi);
void CariBilgileriniBul(const QString &vergiTCNo, TCariBilgisi &bilgi);
bool AktarimSablonuAl(const QVariant &anahtar, quint8 aramaTuru, TSablonKaydi &sablon, quint8 islemTuru);
// DonemKilidiKontrol: true when the date may still be written (no lock, or a lock date before it).
bool DonemKilitliMi(bool uyar, const QDate &kayitTarihi, const QDate &kilitTarihi = QDate());
bool KullaniciBilgileriniOku(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan,
                             const QString &kullaniciKodu, bool varsayilanlariOlustur,
                             const QString &yoneticiParolaOzeti = QString());
bool KoduGecerliMi(const QString &metin);
bool DegisiklikKontrol(quint8 tur, const QString &firmaKodu = QString(), qint32 yil = -1);
void DegisiklikKaydet(quint8 tur, const QString &firmaKodu = QString(), qint32 yil = -1);
QString EntegreKoduHesapla(double numara, const QString &aciklama, const QString &hesapKodu, const QDate &tarih);
void BelgeTuruBilgisiAl(qint32 kod, bool kontrolleriKapat, TEDefterBelgeTuru &bilgi);
QString GirintiliAd(const QString &metin);
QString HesaplardanOdemeSekli(const QStringList &hesapKodlari);
QString VergiTuruAdiAl(const QString &kod);
void OfisOdemeKodlariAl(qint32 refNo, const QString &firmaKodu, qint32 yil, TFirmaTahakkukSablonu &sablon);
void OfisTahakkukGuncelle(qint32 thkRefNo);
int DovizKoduNumarasi(const QString &kod);
bool GridDuzeniKaydet(const TGridDuzeniIslevi &view, const QString &dosyaAdi, const QString &klasor, qint32 yil,
                      const QString &firmaKodu);
bool GridDuzeniYukle(const TGridDuzeniIslevi &view, const QString &dosyaAdi, const QString &klasor, qint32 yil,
                     const QString &firmaKodu);
bool EntegreKoduVarMi(const QString &firmaKodu, qint32 yil, Currency entegreKodu);
qint32 EntegreFisKoduAl(const QString &firmaKodu, qint32 yil, Currency entegreKodu);
qint32 BelgeTuruKoduAl(const QString &belgeAdi);
void KayitGunluguEkle(TKayitGunluguBilgisi &bilgi);
TBeyannameDamgaVergileri DamgaVergileriAl(int yil);
bool PersonelDonemleriniSil(qint32 yil, QStringList *basarisizTablolar = nullptr);
void FirmaModulleriAl(const QString &firmaKodu, qint32 yil, TFBModuller &moduller);
void BeyannameOzetiAl(const QString &firmaKodu, qint32 yil, quint8 beyanTipi, quint8 donemTipi, qint32 beyanDonemi,
                      qint32 dilim, TBeyannameOzeti &ozet);
void MuhtasarTanimlariAl(qint32 alanNo, const QString &subeKodu, qint32 yil, const QString &firmaKodu,
                         TMuhtasarTanimlari &tanimlar);
bool KayitliDosyaAl(const QString &dosyaTuru, quint8 tip, const QUuid &guid, QString &dosyaAdi, QIODevice *akis);
void MuhasebeciFirmaKodlariAl(qint32 yil, QStringList &liste);
// KullaniciGruplariSorgusu: the user's group and calendar-group lists refilled.
void KullaniciGruplariAl(TKullaniciBilgisi &kullanici);

// ---- Entries whose work lives in modules above this one ----
// Each forwards to a member of FirmaServisleri() (firms/firma/Servisler.h) that the module doing the work binds at
// start-up. An unbound member throws std::logic_error: a missing calculation must not pass for a result of zero.

// The identity or tax-number query through the notaries' union services.
void KimlikNoSorgula(const QString &kimlikNo, bool mesajGoster, TTCKimlikBilgisi &bilgi);

// The declarations a client firm owes in an accrual month, with their payable amounts; zero-filled before use.
struct TBeyanTahakkukTutarlari
{
    bool KDVVar = false;
    Currency KDV;
    bool MuhtasarVar = false;
    Currency Muhtasar1, Muhtasar2, Muhtasar3, Muhtasar4;
    bool GeciciVar = false;
    Currency Gecici;
    bool GelirVar = false;
    Currency Gelir1, Gelir2, Gelir3;
    bool KurumlarVar = false;
    Currency Kurumlar1, Kurumlar2, Kurumlar3;
};
// The social-security premium totals of the payroll month before an accrual month.
struct TBordroPrimToplamlari
{
    bool PrimVar = false;
    Currency Prim, Issizlik, Toplam, HazineIndirimi, Odenecek;
};
TBeyanTahakkukTutarlari FirmaBeyanTahakkuklari(const QString &firmaKodu, qint32 yil, qint32 ay);
TBordroPrimToplamlari BordroToplamlariAl(const QString &firmaKodu, qint32 yil, qint32 ay);

// One monthly rent row posted into the book the firm keeps, under the row's integration number; the ledger's rent
// posting does the work. hata receives the error report.
bool KiraEntegrasyonuYap(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                         bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                         const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                         const QDate &tarih);

// ---- Own routines ----

// The command-line switch that shows the developer-only functions (report design and the like).
inline constexpr const char *GelistiriciAnahtari = "--gelistirici";
// True only when the switch is on the command line and the logged-in user holds the administrator's right (the
// user "yönetici" or a member of the group "Yöneticiler"): the switch alone unlocks nothing. The parameter list
// (without the program name) is the application's unless given.
bool GelistiriciModuMu();
bool GelistiriciModuMu(const QStringList &parametreler);

// The trimmed code's level: 0 when empty, else 1 plus its blanks and dots ("100.01.001" is 3).
int HesapKoduSeviyesi(const QString &hesapKodu);
// The allowed levels of a chart: bit 0 "Sistem", 1 "Kebir", 2 "Grup", 3 "Muavin", joined by "," without blanks.
QString HesapSeviyeAdlari(quint8 bayraklar);
// A "," before the word unless the text is empty or already ends with one.
void VirgulleEkle(QString &metin, const QString &kelime);
// "000042"; empty below 1.
QString AltiHaneliKodYaz(qint64 sayi);
// The first three words (split at blanks, empty parts dropped) joined by single blanks; a text of fewer words as
// it is.
QString IlkUcKelime(const QString &metin);
// The first text when it has exactly 10 characters (a tax number), otherwise the second.
QString OnHaneliyseSec(const QString &birinci, const QString &ikinci);
// The file name of a downloaded declaration ("Beyanname") or accrual slip ("Tahakkuk"):
// "<code>_<yyyy>_<mm>[_<period>][_DILIM<n>]_<first three words of the title>[_<tax or identity no>]_<Byn|Thk>",
// blanks turned into "_". The firm code is not used.
QString EBeyannameDosyaAdi(const QString &tur, const QString &beyannameKodu, int baslangicAyi, int dilimNo,
                           const QString &unvan, const QString &firmaKodu, const QString &kimlikNo,
                           const QString &vergiNo, int bitisYili, int bitisAyi, int baslangicYili);
