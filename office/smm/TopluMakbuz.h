#pragma once

// The accountant's monthly self-employment receipts to all his contracted clients in one run: the rows proposed
// from each client's annual contract fee, numbered in one series, posted row by row through the single receipt's
// save (the client's 1513 record, his expense voucher and the accountant's income voucher), printed, and the
// receipts of one client in the year. The working firm of the context is the accountant.

#include "office/smm/Servisler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

inline constexpr qint32 kSMMAlanNo = 1513;

// 0 "Yeni Kesilecekler", 1 "Yeni Kesilecek ve Önceden Kesilenler", 2 "Önceden Kesilenler".
const QStringList &GoruntulemeTipleri();

struct TTopluMakbuzSecenekleri
{
    QDate Baslangic;
    int GoruntulemeTipi = 0;
    QString BaslangicNo;
    bool TarihlerRastgele = false;
    bool TutarlarSifir = false;
    // "Devam Edenler": only contracts whose end is set and not before the start date.
    bool DevamEdenSozlesmeler = true;
};

struct TTopluMakbuzSatiri
{
    bool Yazdir = true;
    QString FirmaKodu, FirmaAdi, Adres, VergiDairesi, VergiNo, Telefon;
    QDate Tarih;
    QString BelgeNo;
    TSMMTutar Tutar;
    Currency Kredi;
    Currency EntegreNo, Entegre2; // 0 while not posted
    bool Bilanco = false;
    bool Entegreli() const { return EntegreNo > Currency(); }
};

struct TTopluMakbuzHazirligi
{
    QString Hata; // not empty: refused, no rows
    QList<TTopluMakbuzSatiri> Satirlar;
    TMuhtasarTanimOranlar Oranlar; // the accountant's 1513 rates the new rows were computed with
};

// Whether the working firm keeps the free-lance module.
bool SerbestMeslekFirmasiMi(const TCalismaBaglami &baglam);
// The start checks: the first failing one's message, empty when it may run.
QString TopluMakbuzDenetle(const TCalismaBaglami &baglam, const TTopluMakbuzSecenekleri &secenekler);
// "Makbuz Başlangıç No" on opening: the number after the last receipt of the working firm's series (the single
// receipt's rule); empty when he has none yet.
QString OnerilenMakbuzNo(const TCalismaBaglami &baglam);
// The rows of the month of the start date. gun(n) gives a day offset from 0 to n for "Tarihler Rastgele".
TTopluMakbuzHazirligi TopluMakbuzHazirla(const TCalismaBaglami &baglam, const TTopluMakbuzSecenekleri &secenekler,
                                         const std::function<int(int enFazla)> &gun = {});

// The annual fee over the contract months, to four decimals; nothing when the contract gives no whole month.
std::optional<Currency> AylikBrut(Currency yillikUcret, int aySayisi);
// From the gross, and from the amount to collect (net plus VAT) back to the gross and everything from it.
TSMMTutar BruttenHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &oranlar);
TSMMTutar OdemedenHesapla(Currency odeme, int yil, const TMuhtasarTanimOranlar &oranlar);

// By date then firm name: posted rows keep their number, an unposted row with nothing to collect gets none, the
// others the running number from baslangicNo. The rows stay in that order, or by number with belgeNoyaGore.
void MakbuzNumaralariniOlustur(QList<TTopluMakbuzSatiri> &satirlar, const QString &baslangicNo,
                               bool belgeNoyaGore = false);
// Every row, posted or not, numbered in the order it stands.
void KayitSirasinaGoreNumaralandir(QList<TTopluMakbuzSatiri> &satirlar, const QString &baslangicNo);

struct TTopluMakbuzEntegreSonucu
{
    // A refusal of the start step (the rows without an amount were removed, or no income account).
    QString Hata;
    int Yazilan = 0;
    // Per row what the save warned of, "<firm name>: <text>".
    QStringList Uyarilar;
    // The number after the last one used, for "Makbuz Başlangıç No"; empty when none was used.
    QString SonrakiNo;
    bool Iptal = false;
};
// The post: the rows with nothing to collect are removed first, and when some were the run is refused and the rest
// renumbered by number; no income account of the accountant refuses it too. Then each row in order is saved
// through the single receipt's save, getting its integration numbers and print mark. devam(i, firmaAdi) false
// stops before row i.
TTopluMakbuzEntegreSonucu TopluMakbuzEntegre(const TCalismaBaglami &baglam, QList<TTopluMakbuzSatiri> &satirlar,
                                             const QString &baslangicNo,
                                             const std::function<bool(int, const QString &)> &devam = {});

// One record of the receipt print (memMakbuz).
struct TMakbuzBaskiKaydi
{
    QString FirmaKodu, FirmaAdi, Adresi, VergiDairesi, VergiTCNo;
    QDate Tarih;
    QString BelgeNo;
    Currency BrutTutar, Stopaj, NetUcret, KDV, TahsilEdilen, KrediTutari;
    QString Yaziyla, KrediAciklama;
};
// The marked rows in their order; an unposted row loses its mark and is skipped.
QList<TMakbuzBaskiKaydi> MakbuzBaskiKayitlari(QList<TTopluMakbuzSatiri> &satirlar);

// "Muhasebe Firması Tanımla": its question, and the working firm written as the accountant of every firm record of
// the year that names none; the rows written, -1 with hata.
QString MuhasebeFirmasiSorusu(const TCalismaBaglami &baglam);
int MuhasebeFirmasiTanimla(const TCalismaBaglami &baglam, QString *hata = nullptr);

// The receipts of one client in the working year (TSMMM_MakbuzListesi_Sanal), by date.
struct TMakbuzListesiSatiri
{
    QDate Tarih;
    QString BelgeNo, Donem; // "2024 01-03"
    Currency Brut, Stopaj, Fon, Net, KDV, Odeme, Kredi, EntegreNo, Entegre2;
};
QList<TMakbuzListesiSatiri> MusteriMakbuzListesi(const TCalismaBaglami &baglam, const QString &musteriKodu);
