#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One row of GNL_AJANDA: an event of the office's shared agenda, or the reminder of a task (RefNo = the task's ID).
struct TAjandaEtkinligi
{
    qint32 ID = 0;
    qint32 RefNo = 0;
    qint32 UstID = 0;
    int OlayTipi = 0; // 0 a simple event, 1 a recurrence pattern
    QDateTime Baslangic, Bitis;
    int Secenekler = 2;
    QString Konu, Konum, Mesaj;
    int TekrarlamaIndeksi = -1;
    // "RRULE:..." for a recurrence we write; any other text is kept untouched and not expanded.
    QString TekrarlamaBilgisi;
    qint32 KaynakID = 0;
    QDateTime HatirlatmaTarihi;
    int HatirlatmaDakikasi = 0;
    int Durum = 0; // HATIRLATMA_DURUMU: how the time shows (free, busy ...)
    int EtiketRengi = 536870912;
    QString KullaniciKodu;
    // The calendar: empty or "Kişisel Takvim" (any case) is the personal calendar of KullaniciKodu.
    QString KullaniciGrubu;

    bool TumGun() const;
    void SetTumGun(bool tumGun);
    bool Hatirlatma() const;
    void SetHatirlatma(bool hatirlat);
    // A recurrence we can expand (RRULE text) is set.
    bool Tekrarlaniyor() const;
    // A recurrence text of another form: kept, shown at the event's own start, asked again before a change.
    bool YabanciTekrarlama() const;
};

// Option bits of SECENEKLER.
constexpr int kSecenekTumGun = 1;
constexpr int kSecenekEtkin = 2;
constexpr int kSecenekHatirlatma = 4;
constexpr int kVarsayilanEtiketRengi = 536870912;

extern const QString kTumEtkinlikler;  // "Tüm Etkinlikler"
extern const QString kKisiselTakvim;   // "Kişisel Takvim"

// The personal calendar: an empty calendar or "Kişisel Takvim" in any letter case.
bool KisiselTakvimMi(const QString &takvim);

// Whether the logged-in user sees the event: his personal events and those of his calendar groups; `secim` is the
// agenda page's calendar choice while that page is active ("Tüm Etkinlikler", "Kişisel Takvim" or a group's name),
// empty otherwise. Texts are compared on their Turkish upper case.
bool AjandadaGorunur(const TAjandaEtkinligi &e, const QString &kullaniciKodu, const QStringList &takvimGruplari,
                     const QString &secim = QString());

// ---- Recurrence ----

enum TTekrarTuru { ttGunluk, ttHaftalik, ttAylik, ttYillik };
// Which days a monthly or yearly recurrence by weekday takes (a daily one knows gtHaftaIci only).
enum TGunTuru { gtYok, gtHerGun, gtHaftaIci, gtHaftaSonu, gtGun };

struct TTekrarlama
{
    TTekrarTuru Tur = ttGunluk;
    int Periyot = 1;
    TGunTuru GunTuru = gtYok;
    int HaftaGunu = 1; // Qt::DayOfWeek, for gtGun
    QList<int> Gunler; // weekly: Qt::DayOfWeek values
    // By day number: the day of the month; by weekday: the ordinal 1..4, 5 the last.
    int GunNo = 1;
    int Ay = 1; // yearly
    int Adet = -1; // the number of occurrences; -1 none
    QDate Bitis;   // the last day; invalid for none
    bool Bitiyor() const { return Adet >= 0 || Bitis.isValid(); }

    // "RRULE:FREQ=..." text of the recurrence.
    QString RRule() const;
    // Reads a recurrence we wrote (or any RRULE text of these forms); false for anything else.
    static bool Oku(const QString &metin, TTekrarlama &t);
};

// The starts of the event's occurrences that begin in [bas, bit), at most `sinir`; a non-recurring event (or one of
// a foreign recurrence text) has its own start when it falls in the range.
QList<QDateTime> TekrarBaslangiclari(const TAjandaEtkinligi &e, const QDateTime &bas, const QDateTime &bit,
                                     int sinir = 5000);

// "'nci", "'ncü" ... behind a day number.
QString GunSoneki(int gun);
// The time text of a recurring event's pattern; empty for an all-day event of exactly one day.
QString AjandaZamanMetni(const QDateTime &bas, const QDateTime &bit, bool tumGun);
// The scheduler's minutes as text: "2 gün 3 saat 15 dakika".
QString DakikaMetni(qint64 dakika);
// The Turkish description of a recurrence ("her Pazartesi, Çarşamba ve Cuma günü 09:00 - 10:00 saatleri
// arasında"); with the range the start and the end date and " tekrarlanacak." are added. Empty for an event that
// does not recur.
QString TekrarlamaAciklamasi(const TAjandaEtkinligi &e, bool aralikli);
QString TekrarlamaAciklamasi(const TTekrarlama &t, const QDateTime &bas, const QDateTime &bit, bool tumGun,
                             bool aralikli);

// ---- Reminder time ----

enum THatirlatmaZamani { hzSimdi, hzGecmis, hzGelecek };
enum THatirlatmaBirimi { hbDakika, hbSaat, hbGun, hbHafta };
QString HatirlatmaZamanMetni(THatirlatmaZamani zaman, THatirlatmaBirimi birim, int adet);
// The text of a reminder time seen from `simdi`, in the largest whole unit.
QString HatirlatmaZamanMetni(const QDateTime &zaman, const QDateTime &simdi);
