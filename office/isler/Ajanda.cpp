#include "office/isler/Ajanda.h"

#include "common/Cevirmeler_Harf.h"

#include <QLocale>

#include <libical/ical.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const QString kTumEtkinlikler = u"Tüm Etkinlikler"_s;
const QString kKisiselTakvim = u"Kişisel Takvim"_s;

namespace {

const QLocale &turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

QString gunAdi(int qtGunu)
{
    return turkce().dayName(qtGunu, QLocale::LongFormat);
}

QString ayAdi(int ay)
{
    return ay >= 1 && ay <= 12 ? turkce().monthName(ay, QLocale::LongFormat) : QString();
}

const char *const kIcalGunleri[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

QString icalGunu(int qtGunu)
{
    return QString::fromLatin1(kIcalGunleri[std::clamp(qtGunu, 1, 7) - 1]);
}

int qtGunu(icalrecurrencetype_weekday g)
{
    return g == ICAL_SUNDAY_WEEKDAY ? 7 : int(g) - 1;
}

icaltimetype icalZamani(const QDateTime &z)
{
    icaltimetype t = icaltime_null_time();
    t.year = z.date().year();
    t.month = z.date().month();
    t.day = z.date().day();
    t.hour = z.time().hour();
    t.minute = z.time().minute();
    t.second = z.time().second();
    t.is_date = 0;
    return t;
}

QDateTime qtZamani(const icaltimetype &t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

QString sira(int n)
{
    switch (n) {
    case 1:
        return u"ilk"_s;
    case 2:
        return u"ikinci"_s;
    case 3:
        return u"üçüncü"_s;
    case 4:
        return u"dördüncü"_s;
    case 5:
        return u"son"_s;
    default:
        return QString();
    }
}

QString gunTuruMetni(const TTekrarlama &t)
{
    switch (t.GunTuru) {
    case gtHaftaIci:
        return u"hafta içi"_s;
    case gtHaftaSonu:
        return u"hafta sonu"_s;
    case gtGun:
        return gunAdi(t.HaftaGunu);
    default:
        return QString();
    }
}

// The BYDAY list of a day kind, with its position for the monthly and yearly forms.
QString gunListesi(TGunTuru tur, int haftaGunu)
{
    switch (tur) {
    case gtHerGun:
        return u"MO,TU,WE,TH,FR,SA,SU"_s;
    case gtHaftaIci:
        return u"MO,TU,WE,TH,FR"_s;
    case gtHaftaSonu:
        return u"SA,SU"_s;
    default:
        return icalGunu(haftaGunu);
    }
}

} // namespace

bool TAjandaEtkinligi::TumGun() const
{
    return Secenekler & kSecenekTumGun;
}

void TAjandaEtkinligi::SetTumGun(bool tumGun)
{
    Secenekler = tumGun ? Secenekler | kSecenekTumGun : Secenekler & ~kSecenekTumGun;
}

bool TAjandaEtkinligi::Hatirlatma() const
{
    return Secenekler & kSecenekHatirlatma;
}

void TAjandaEtkinligi::SetHatirlatma(bool hatirlat)
{
    Secenekler = hatirlat ? Secenekler | kSecenekHatirlatma : Secenekler & ~kSecenekHatirlatma;
}

bool TAjandaEtkinligi::Tekrarlaniyor() const
{
    TTekrarlama t;
    return TTekrarlama::Oku(TekrarlamaBilgisi, t);
}

bool TAjandaEtkinligi::YabanciTekrarlama() const
{
    return !TekrarlamaBilgisi.trimmed().isEmpty() && !Tekrarlaniyor();
}

bool KisiselTakvimMi(const QString &takvim)
{
    const QString t = takvim.trimmed();
    return t.isEmpty() || TurkceBuyukHarfeCevir(t) == TurkceBuyukHarfeCevir(kKisiselTakvim);
}

bool AjandadaGorunur(const TAjandaEtkinligi &e, const QString &kullaniciKodu, const QStringList &takvimGruplari,
                     const QString &secim)
{
    const QString takvim = TurkceBuyukHarfeCevir(e.KullaniciGrubu.trimmed());
    const bool kisisel = KisiselTakvimMi(e.KullaniciGrubu) &&
                         TurkceBuyukHarfeCevir(e.KullaniciKodu.trimmed()) ==
                             TurkceBuyukHarfeCevir(kullaniciKodu.trimmed());
    const auto grupta = [&] {
        if (KisiselTakvimMi(e.KullaniciGrubu))
            return false;
        for (const QString &g : takvimGruplari)
            if (TurkceBuyukHarfeCevir(g.trimmed()) == takvim)
                return true;
        return false;
    };
    const QString s = TurkceBuyukHarfeCevir(secim.trimmed());
    if (s.isEmpty() || s == TurkceBuyukHarfeCevir(kTumEtkinlikler))
        return kisisel || grupta();
    if (s == TurkceBuyukHarfeCevir(kKisiselTakvim))
        return kisisel;
    // another user's group stays closed even when its name is chosen
    return takvim == s && grupta();
}

// ---- Recurrence ----

QString TTekrarlama::RRule() const
{
    QStringList p;
    static const char *const sikliklar[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
    p << u"FREQ="_s + QString::fromLatin1(sikliklar[Tur]);
    if (Periyot > 1)
        p << u"INTERVAL=%1"_s.arg(Periyot);
    switch (Tur) {
    case ttGunluk:
        if (GunTuru == gtHaftaIci)
            p << u"BYDAY=MO,TU,WE,TH,FR"_s;
        break;
    case ttHaftalik: {
        QList<int> gunler = Gunler;
        std::sort(gunler.begin(), gunler.end());
        QStringList g;
        for (int gun : gunler)
            g << icalGunu(gun);
        if (!g.isEmpty())
            p << u"BYDAY="_s + g.join(u',');
        break;
    }
    case ttYillik:
        p << u"BYMONTH=%1"_s.arg(Ay);
        [[fallthrough]];
    case ttAylik:
        if (GunTuru == gtYok) {
            p << u"BYMONTHDAY=%1"_s.arg(GunNo);
        } else {
            p << u"BYDAY="_s + gunListesi(GunTuru, HaftaGunu);
            p << u"BYSETPOS=%1"_s.arg(GunNo >= 5 ? -1 : GunNo);
        }
        break;
    }
    if (Adet >= 0)
        p << u"COUNT=%1"_s.arg(Adet);
    else if (Bitis.isValid())
        p << u"UNTIL="_s + Bitis.toString(u"yyyyMMdd"_s) + u"T235959"_s;
    return u"RRULE:"_s + p.join(u';');
}

bool TTekrarlama::Oku(const QString &metin, TTekrarlama &t)
{
    const QString m = metin.trimmed();
    if (!m.startsWith(u"RRULE:"_s, Qt::CaseInsensitive))
        return false;
    const QByteArray kural = m.mid(6).toLatin1();
    icalerror_clear_errno();
    icalrecurrencetype r = icalrecurrencetype_from_string(kural.constData());
    if (r.freq == ICAL_NO_RECURRENCE || icalerrno != ICAL_NO_ERROR) {
        icalerror_clear_errno();
        return false;
    }
    t = TTekrarlama();
    t.Periyot = std::max<int>(1, r.interval);
    if (r.count > 0)
        t.Adet = r.count;
    else if (!icaltime_is_null_time(r.until))
        t.Bitis = QDate(r.until.year, r.until.month, r.until.day);
    QList<int> gunler;
    int konum = 0;
    for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        gunler << qtGunu(icalrecurrencetype_day_day_of_week(r.by_day[i]));
        if (const int k = icalrecurrencetype_day_position(r.by_day[i]))
            konum = k;
    }
    if (r.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX)
        konum = r.by_set_pos[0];
    std::sort(gunler.begin(), gunler.end());
    const auto gunTuru = [&]() {
        if (gunler.size() == 7)
            return gtHerGun;
        if (gunler == QList<int>{1, 2, 3, 4, 5})
            return gtHaftaIci;
        if (gunler == QList<int>{6, 7})
            return gtHaftaSonu;
        return gunler.size() == 1 ? gtGun : gtYok;
    };
    const auto tarihli = [&]() {
        if (gunler.isEmpty()) {
            t.GunTuru = gtYok;
            t.GunNo = r.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX ? r.by_month_day[0] : 1;
            return t.GunNo >= 1;
        }
        t.GunTuru = gunTuru();
        if (t.GunTuru == gtYok || konum == 0 || konum < -1 || konum > 4)
            return false;
        if (t.GunTuru == gtGun)
            t.HaftaGunu = gunler.first();
        t.GunNo = konum == -1 ? 5 : konum;
        return true;
    };
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        t.Tur = ttGunluk;
        t.GunTuru = gunTuru() == gtHaftaIci ? gtHaftaIci : gtYok;
        return gunler.isEmpty() || t.GunTuru == gtHaftaIci;
    case ICAL_WEEKLY_RECURRENCE:
        t.Tur = ttHaftalik;
        t.Gunler = gunler;
        return true;
    case ICAL_MONTHLY_RECURRENCE:
        t.Tur = ttAylik;
        return tarihli();
    case ICAL_YEARLY_RECURRENCE:
        t.Tur = ttYillik;
        t.Ay = r.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX ? r.by_month[0] : 1;
        return tarihli();
    default:
        return false;
    }
}

QList<QDateTime> TekrarBaslangiclari(const TAjandaEtkinligi &e, const QDateTime &bas, const QDateTime &bit,
                                     int sinir)
{
    QList<QDateTime> sonuc;
    const qint64 sure = std::max<qint64>(0, e.Baslangic.secsTo(e.Bitis));
    TTekrarlama t;
    if (!e.Baslangic.isValid())
        return sonuc;
    if (!TTekrarlama::Oku(e.TekrarlamaBilgisi, t)) {
        // an event shows where it overlaps the range
        if (e.Baslangic < bit && e.Baslangic.addSecs(std::max<qint64>(sure, 1)) > bas)
            sonuc << e.Baslangic;
        return sonuc;
    }
    const QByteArray kural = t.RRule().mid(6).toLatin1();
    icalrecurrencetype r = icalrecurrencetype_from_string(kural.constData());
    icalrecur_iterator *it = icalrecur_iterator_new(r, icalZamani(e.Baslangic));
    if (!it)
        return sonuc;
    for (icaltimetype z = icalrecur_iterator_next(it); !icaltime_is_null_time(z); z = icalrecur_iterator_next(it)) {
        const QDateTime b = qtZamani(z);
        if (b >= bit)
            break;
        if (b.addSecs(std::max<qint64>(sure, 1)) > bas) {
            sonuc << b;
            if (sonuc.size() >= sinir)
                break;
        }
    }
    icalrecur_iterator_free(it);
    return sonuc;
}

QString GunSoneki(int gun)
{
    if (gun == 10 || gun == 30)
        return u"'ncu"_s;
    if (gun == 20)
        return u"'nci"_s;
    switch (gun % 10) {
    case 0:
    case 6:
        return u"'ncı"_s;
    case 3:
    case 4:
        return u"'ncü"_s;
    case 9:
        return u"'ncu"_s;
    default:
        return u"'nci"_s;
    }
}

QString DakikaMetni(qint64 dakika)
{
    QStringList l;
    if (const qint64 g = dakika / 1440)
        l << u"%1 gün"_s.arg(g);
    if (const qint64 s = dakika % 1440 / 60)
        l << u"%1 saat"_s.arg(s);
    if (const qint64 d = dakika % 60)
        l << u"%1 dakika"_s.arg(d);
    return l.isEmpty() ? u"0 dakika"_s : l.join(u' ');
}

QString AjandaZamanMetni(const QDateTime &bas, const QDateTime &bit, bool tumGun)
{
    const qint64 saniye = bas.secsTo(bit);
    if (tumGun && saniye == 86400)
        return QString();
    const QString kisa = turkce().timeFormat(QLocale::ShortFormat);
    QString m = bas.time().toString(kisa) + u" - "_s;
    if (saniye < 86400)
        m += bit.time().toString(kisa);
    else
        m += DakikaMetni(std::llround(saniye / 60.0));
    return m + u" saatleri arasında"_s;
}

QString TekrarlamaAciklamasi(const TTekrarlama &t, const QDateTime &bas, const QDateTime &bit, bool tumGun,
                             bool aralikli)
{
    const int p = t.Periyot;
    QString desen;
    switch (t.Tur) {
    case ttGunluk:
        desen = t.GunTuru == gtHaftaIci ? u"hafta içi hergün"_s
                : p == 1                ? u"her gün"_s
                                        : u"her %1 günde bir"_s.arg(p);
        break;
    case ttHaftalik: {
        // the week of the system's settings, Sunday first
        QList<int> gunler;
        for (int g : {7, 1, 2, 3, 4, 5, 6})
            if (t.Gunler.contains(g))
                gunler << g;
        QString d;
        for (qsizetype i = 0; i < gunler.size(); ++i) {
            if (i == gunler.size() - 1 && gunler.size() > 1)
                d += u"ve "_s;
            d += gunAdi(gunler[i]);
            if (i < gunler.size() - 2)
                d += u", "_s;
            else if (i == gunler.size() - 2)
                d += u' ';
        }
        desen = p == 1 ? u"her "_s + d + u" günü"_s : u"her %1 haftada bir %2 günü"_s.arg(p).arg(d);
        break;
    }
    case ttAylik:
        if (t.GunTuru != gtYok) {
            desen = p == 1 ? u"her ayın %1 %2 günü"_s.arg(sira(t.GunNo), gunTuruMetni(t))
                           : u"her %1 ayda bir, ayın %2 %3 günü"_s.arg(p).arg(sira(t.GunNo), gunTuruMetni(t));
        } else {
            const QString n = QString::number(t.GunNo) + GunSoneki(t.GunNo);
            desen = p == 1 ? u"her ayın %1 günü"_s.arg(n) : u"her %1 ayda bir %2 günde "_s.arg(p).arg(n);
        }
        break;
    case ttYillik:
        desen = t.GunTuru != gtYok ? u"her %1 ayının %2 %3 günü"_s.arg(ayAdi(t.Ay), sira(t.GunNo), gunTuruMetni(t))
                                   : u"her %1 %2"_s.arg(t.GunNo).arg(ayAdi(t.Ay));
        break;
    }
    const QString metin = desen + u' ' + AjandaZamanMetni(bas, bit, tumGun);
    if (!aralikli)
        return metin;
    QString sonuc = turkce().toString(bas.date(), QLocale::LongFormat) + u" tarihinden itibaren "_s;
    if (t.Bitiyor()) {
        QDate son = t.Bitis;
        if (t.Adet >= 0) {
            TAjandaEtkinligi e;
            e.Baslangic = bas;
            e.Bitis = bit;
            e.TekrarlamaBilgisi = t.RRule();
            const QList<QDateTime> hepsi = TekrarBaslangiclari(e, bas, QDateTime(QDate(9999, 12, 31), QTime()),
                                                               std::max(1, t.Adet));
            son = hepsi.isEmpty() ? bas.date() : hepsi.last().date();
        }
        sonuc += turkce().toString(son, QLocale::LongFormat) + u" tarihine kadar "_s;
    }
    return sonuc + metin + u" tekrarlanacak."_s;
}

QString TekrarlamaAciklamasi(const TAjandaEtkinligi &e, bool aralikli)
{
    TTekrarlama t;
    if (!TTekrarlama::Oku(e.TekrarlamaBilgisi, t))
        return QString();
    return TekrarlamaAciklamasi(t, e.Baslangic, e.Bitis, e.TumGun(), aralikli);
}

QString HatirlatmaZamanMetni(THatirlatmaZamani zaman, THatirlatmaBirimi birim, int adet)
{
    static const char *const birimler[] = {"dakika", "saat", "gün", "hafta"};
    const QString b = QString::fromUtf8(birimler[birim]);
    switch (zaman) {
    case hzSimdi:
        return u"Şimdi"_s;
    case hzGecmis:
        return u"%1 %2 geçmiş"_s.arg(adet).arg(b);
    case hzGelecek:
        break;
    }
    return u"%1 %2"_s.arg(adet).arg(b);
}

QString HatirlatmaZamanMetni(const QDateTime &zaman, const QDateTime &simdi)
{
    const qint64 dakika = simdi.secsTo(zaman) / 60;
    if (dakika == 0)
        return HatirlatmaZamanMetni(hzSimdi, hbDakika, 0);
    const qint64 m = std::abs(dakika);
    THatirlatmaBirimi birim = hbDakika;
    qint64 adet = m;
    if (m >= 7 * 1440 && m % (7 * 1440) == 0) {
        birim = hbHafta;
        adet = m / (7 * 1440);
    } else if (m >= 1440) {
        birim = hbGun;
        adet = m / 1440;
    } else if (m >= 60) {
        birim = hbSaat;
        adet = m / 60;
    }
    return HatirlatmaZamanMetni(dakika < 0 ? hzGecmis : hzGelecek, birim, int(adet));
}
