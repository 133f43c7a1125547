#include "common/Cevirmeler_Tarih.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Servisler.h"

#include <QDebug>
#include <QElapsedTimer>
#include <cmath>

namespace {

QDate Gecerli(const QDate &tarih)
{
    return tarih.isValid() ? tarih : SifirTarih();
}

QString Sifirli(int sayi, int hane)
{
    if (sayi < 0)
        return u'-' + QString::number(-qint64(sayi)).rightJustified(hane, u'0');
    return QString::number(sayi).rightJustified(hane, u'0');
}

bool ArtikYil(int yil)
{
    return (yil % 4 == 0 && yil % 100 != 0) || yil % 400 == 0;
}

// The run-time date range: years 1..9999.
bool TarihOlustur(int yil, int ay, int gun, QDate &sonuc)
{
    if (yil < 1 || yil > 9999)
        return false;
    sonuc = QDate(yil, ay, gun);
    return sonuc.isValid();
}

QDate TarihOlusturVeyaHata(int yil, int ay, int gun, const QString &kaynak)
{
    QDate sonuc;
    if (!TarihOlustur(yil, ay, gun, sonuc))
        throw TarihDonusumHatasi(QStringLiteral("\"%1\" geçerli bir tarih değil").arg(kaynak).toStdString());
    return sonuc;
}

// One step of a month forward or back, the year following at the turn of the year. A month outside 1..12 (from a
// mistyped text) only moves until it reaches the turn.
void AyAdimi(int &ay, int &yil, int yon)
{
    if (yon > 0) {
        if (ay == 12) {
            ay = 1;
            ++yil;
        } else {
            ++ay;
        }
    } else if (ay == 1) {
        ay = 12;
        --yil;
    } else {
        --ay;
    }
}

void AylariAdimla(int &ay, int &yil, int sayi)
{
    const int yon = sayi > 0 ? 1 : -1;
    while (sayi != 0 && (ay < 1 || ay > 12)) {
        AyAdimi(ay, yil, yon);
        sayi -= yon;
    }
    if (sayi == 0)
        return;
    const qint64 toplam = qint64(yil) * 12 + (ay - 1) + sayi;
    yil = int(toplam >= 0 ? toplam / 12 : (toplam - 11) / 12);
    ay = int(toplam - qint64(yil) * 12) + 1;
}

// Day steps wrap at the month's end (back from the 1st to the previous month's last day); whole months are
// taken at once, which gives the same result as stepping a day at a time.
void GunleriAdimla(int &gun, int &ay, int &yil, qint64 sayi)
{
    while (sayi > 0) {
        const int uzunluk = AyGunSayisi(ay, yil);
        if (gun + sayi <= uzunluk) {
            gun += int(sayi);
            return;
        }
        sayi -= qMax(uzunluk - gun, 0) + 1;
        gun = 1;
        AyAdimi(ay, yil, 1);
    }
    while (sayi < 0) {
        if (gun + sayi >= 1) {
            gun += int(sayi);
            return;
        }
        sayi += qMax(gun, 1);
        AyAdimi(ay, yil, -1);
        gun = AyGunSayisi(ay, yil);
    }
}

void SureEkle(int &gun, int &ay, int &yil, int tur, int sayi)
{
    switch (tur) {
    case 0:
        GunleriAdimla(gun, ay, yil, sayi);
        break;
    case 1:
        AylariAdimla(ay, yil, sayi);
        break;
    case 2:
        yil += sayi;
        break;
    default:
        break;
    }
    gun = qMin(gun, AyGunSayisi(ay, yil));
}

int AyNumarasi(const QString &kelime)
{
    const QString k = MetniKirp(TurkceKucukHarfeCevir(kelime));
    struct Onek
    {
        const char16_t *onek;
        int ay;
    };
    // Two-letter beginnings, then "mar"/"may", and the shorthand "mr"/"my" last.
    static constexpr Onek kOnekler[] = {
        {u"oc", 1},  {u"şu", 2},  {u"ni", 4},  {u"ha", 6},  {u"te", 7},  {u"ağ", 8}, {u"ey", 9},
        {u"ek", 10}, {u"ka", 11}, {u"ar", 12}, {u"mar", 3}, {u"may", 5}, {u"mr", 3}, {u"my", 5},
    };
    for (const Onek &o : kOnekler) {
        if (k.startsWith(QStringView(o.onek)))
            return o.ay;
    }
    return 0;
}

} // namespace

const QDate &SifirTarih()
{
    static const QDate sifir(1899, 12, 30);
    return sifir;
}

bool TarihBosMu(const QDate &tarih)
{
    // A date read without the variant readers may still carry the -700000 marker.
    return !tarih.isValid() || tarih == SifirTarih() || SifirTarih().daysTo(tarih) == kBosTarihDegeri;
}

bool TarihDoluMu(const QDate &tarih)
{
    return !TarihBosMu(tarih);
}

QString TarihiYilAyMetnineCevir(const QDate &tarih)
{
    const QDate t = Gecerli(tarih);
    return Sifirli(t.year(), 4) + Sifirli(t.month(), 2);
}

QString TarihiYilAyGunMetnineCevir(const QDate &tarih)
{
    const QDate t = Gecerli(tarih);
    return Sifirli(t.year(), 4) + Sifirli(t.month(), 2) + Sifirli(t.day(), 2);
}

QString TarihiISOMetneCevir(const QDate &tarih)
{
    const QDate t = Gecerli(tarih);
    return Sifirli(t.year(), 4) + u'-' + Sifirli(t.month(), 2) + u'-' + Sifirli(t.day(), 2);
}

QString TarihiKisaMetneCevir(const QDate &tarih)
{
    // The one writer of the short date format is the variant-to-text conversion.
    return DegerdenMetin(QVariant(Gecerli(tarih)));
}

QString TarihiGunAyYilMetnineCevir(const QDate &tarih)
{
    if (!tarih.isValid() || tarih.year() < 1 || tarih.year() > 9999)
        return tarih.toString(QStringLiteral("dd.MM.yyyy"));
    int y = tarih.year();
    const int a = tarih.month(), g = tarih.day();
    char16_t m[10] = {char16_t(u'0' + g / 10), char16_t(u'0' + g % 10), u'.', char16_t(u'0' + a / 10),
                      char16_t(u'0' + a % 10), u'.'};
    for (int i = 9; i >= 6; --i, y /= 10)
        m[i] = char16_t(u'0' + y % 10);
    return QString(reinterpret_cast<const QChar *>(m), 10);
}

QString TarihMetniniYilAyGunYap(const QString &metin)
{
    return metin.mid(6, 4) + metin.mid(3, 2) + metin.mid(0, 2);
}

QString AyAdi(int ay)
{
    static const char16_t *const kAdlar[] = {u"OCAK",   u"ŞUBAT",   u"MART",  u"NİSAN", u"MAYIS", u"HAZİRAN",
                                             u"TEMMUZ", u"AĞUSTOS", u"EYLÜL", u"EKİM",  u"KASIM", u"ARALIK"};
    if (ay < 1 || ay > 12)
        return QString();
    return QString::fromUtf16(kAdlar[ay - 1]);
}

bool TarihMetniniParcala(const QString &metin, int &gun, int &ay, int &yil)
{
    gun = ay = yil = 0;
    bool tam = false;
    switch (metin.size()) {
    case 10:
        gun = MetniTamsayiyaCevir(metin.mid(0, 2));
        ay = MetniTamsayiyaCevir(metin.mid(3, 2));
        yil = MetniTamsayiyaCevir(metin.mid(6, 4));
        tam = true;
        break;
    case 8:
        gun = MetniTamsayiyaCevir(metin.mid(0, 2));
        ay = MetniTamsayiyaCevir(metin.mid(3, 2));
        yil = MetniTamsayiyaCevir(metin.mid(6, 2));
        tam = true;
        break;
    case 4:
        yil = MetniTamsayiyaCevir(metin);
        break;
    default:
        return false;
    }
    // Only a two-digit value is a short year; "1899" stays 1899 so the zero date written out reads back.
    if (yil >= 1 && yil <= 99)
        yil += yil < 90 ? 2000 : 1900;
    return tam;
}

QDate MetniTariheCevir(const QString &metin)
{
    if (MetniKirp(metin).isEmpty())
        return SifirTarih();
    int gun = 0, ay = 0, yil = 0;
    TarihMetniniParcala(metin, gun, ay, yil);
    if ((ay == 4 || ay == 6 || ay == 9 || ay == 11) && gun > 30)
        gun = 30;
    if (ay == 2 && gun > 28)
        gun = qMin(gun, AyGunSayisi(2, yil));
    if (ay > 12)
        ay = 12;
    if (gun > 31)
        gun = 31;
    if (gun < 1)
        gun = 1;
    QDate sonuc;
    if (TarihOlustur(yil, ay, gun, sonuc))
        return sonuc;

    const QString rakamlar = SadeceRakamlar(metin);
    gun = MetniTamsayiyaCevir(rakamlar.mid(0, 2));
    ay = MetniTamsayiyaCevir(rakamlar.mid(2, 2));
    yil = MetniTamsayiyaCevir(rakamlar.mid(4, 4));
    gun = qMin(gun, AyGunSayisi(ay, yil));
    return TarihOlusturVeyaHata(yil, ay, gun, metin);
}

bool TarihBicimiGecerliMi(const QString &metin)
{
    if (metin.size() != 8 && metin.size() != 10)
        return false;
    return metin.size() - SadeceRakamlar(metin).size() == 2;
}

bool DonemBicimiGecerliMi(const QString &metin)
{
    return metin.size() == 7 && SadeceRakamlar(metin).size() == 6;
}

QDate GuvenliTarihOlustur(int yil, int ay, int gun)
{
    if (yil <= 1900 || ay <= 0 || ay > 12 || gun <= 0 || gun > 31)
        return SifirTarih();
    QDate sonuc;
    if (!TarihOlustur(yil, ay, qMin(gun, AyGunSayisi(ay, yil)), sonuc))
        return SifirTarih();
    return sonuc;
}

QDate VariantMetnindenTarih(const QVariant &deger)
{
    int gun = 0, ay = 0, yil = 0;
    TarihMetniniParcala(MetniKirp(DegerdenMetin(deger)), gun, ay, yil);
    if (yil < 1899)
        return SifirTarih();
    if (ay > 0)
        return GuvenliTarihOlustur(yil, ay, gun > 0 ? gun : 1);
    QDate ocakBiri;
    if (gun > 0 || !TarihOlustur(yil, 1, 1, ocakBiri))
        return SifirTarih();
    return ocakBiri;
}

QDate VariantTariheCevir(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return SifirTarih();
    QDate sonuc;
    const int tur = deger.typeId();
    if (tur == QMetaType::QDate) {
        sonuc = deger.toDate();
    } else if (tur == QMetaType::QDateTime) {
        sonuc = deger.toDateTime().date();
    } else {
        const QString metin = DegerdenMetin(deger);
        if (MetniKirp(metin).isEmpty())
            return SifirTarih();
        try {
            sonuc = DegerdenTarih(deger);
        } catch (const VariantDonusumHatasi &) {
            sonuc = MetinTarihiCoz(metin);
        }
    }
    if (!sonuc.isValid() || SifirTarih().daysTo(sonuc) == kBosTarihDegeri)
        return SifirTarih();
    return sonuc;
}

QDate MetinTarihiCoz(const QString &metin)
{
    int gun = 0, ay = 0, yil = 0;
    for (const QString &parca : MetniAyir(metin, QStringLiteral(" ./\\-,;:_$%&'!*"), true)) {
        if (SayiMi(parca)) {
            const int deger = MetniTamsayiyaCevir(parca);
            if (parca.size() <= 2) {
                if (gun == 0)
                    gun = deger;
                else if (ay == 0)
                    ay = deger;
            } else if (parca.size() == 4 && yil == 0) {
                yil = deger;
            }
        } else if (ay == 0) {
            ay = AyNumarasi(parca);
        }
    }
    if (gun < 1 || gun > 31 || ay < 1 || ay > 12 || yil == 0)
        return SifirTarih();
    return TarihOlusturVeyaHata(yil, ay, gun, metin);
}

int AyGunSayisi(int ay, int yil)
{
    switch (ay) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return ArtikYil(yil) ? 29 : 28;
    default:
        return 30;
    }
}

int AyGunSayisiTablodan(int yil, int ay)
{
    return AyGunSayisi(ay, yil);
}

QDate TariheSureEkle(int tur, int sayi, const QDate &tarih)
{
    if (sayi == 0)
        return tarih;
    const QDate t = Gecerli(tarih);
    int gun = t.day(), ay = t.month(), yil = t.year();
    SureEkle(gun, ay, yil, tur, sayi);
    return TarihOlusturVeyaHata(yil, ay, gun, TarihiISOMetneCevir(t));
}

QDateTime TariheSureEkle(int tur, int sayi, const QDateTime &zaman)
{
    if (sayi == 0)
        return zaman;
    QDateTime sonuc(zaman);
    sonuc.setDate(TariheSureEkle(tur, sayi, zaman.date()));
    sonuc.setTime(QTime(0, 0));
    return sonuc;
}

QString TarihMetnineSureEkle(const QString &metin, int tur, int sayi, bool aySonu)
{
    int gun = MetniTamsayiyaCevir(metin.mid(0, 2));
    int ay = MetniTamsayiyaCevir(metin.mid(3, 2));
    int yil = MetniTamsayiyaCevir(metin.mid(6, 4));
    SureEkle(gun, ay, yil, tur, sayi);
    if (aySonu)
        gun = AyGunSayisi(ay, yil);
    return Sifirli(gun, 2) + u'/' + Sifirli(ay, 2) + u'/' + Sifirli(yil, 4);
}

QDate TarihiYilaTasi(int yil, const QDate &tarih)
{
    if (TarihBosMu(tarih))
        return tarih;
    const int gun = qMin(tarih.day(), AyGunSayisi(tarih.month(), yil));
    return TarihOlusturVeyaHata(yil, tarih.month(), gun, TarihiISOMetneCevir(tarih));
}

bool TarihiParcala(const QDate &tarih, int &gun, int &ay, int &yil)
{
    if (TarihBosMu(tarih)) {
        gun = ay = yil = 0;
        return false;
    }
    gun = tarih.day();
    ay = tarih.month();
    yil = tarih.year();
    return true;
}

int IkiTarihArasiAySayisi(const QDate &a, const QDate &b)
{
    const QDate x = Gecerli(a);
    const QDate y = Gecerli(b);
    const QDate &erken = x < y ? x : y;
    const QDate &gec = x < y ? y : x;
    // The same as c - 88 * round(c / 100) with c = (year * 100 + month) difference, for months 1..12.
    return (gec.year() - erken.year()) * 12 + (gec.month() - erken.month());
}

int IkiTarihArasiGunSayisi(const QDate &a, const QDate &b)
{
    const auto sayi = [](const QDate &t) {
        const QDate g = Gecerli(t);
        return g.year() * 365 + g.month() * 30 + g.day();
    };
    return sayi(a) - sayi(b);
}

void IkiTarihArasiYilAyGun(int &yil, int &ay, int &gun, const QDate &a, const QDate &b)
{
    const int n = IkiTarihArasiGunSayisi(a, b);
    yil = n / 365;
    ay = (n - yil * 365) / 30;
    gun = n - yil * 365 - ay * 30;
}

double MilisaniyeyiGuneCevir(qint64 milisaniye)
{
    return double(milisaniye) / 1000.0 / 86400.0;
}

namespace {

qint64 &sonTik()
{
    static qint64 t = 0;
    return t;
}

qint64 sistemTiki()
{
    QElapsedTimer saat;
    saat.start();
    return saat.msecsSinceReference();
}

} // namespace

qint32 SureOlc(const QString &metin)
{
    // The monotonic clock counts from boot, as the system tick count does; 32 bits wrap as that count does.
    const qint64 simdi = sistemTiki();
    const qint32 gecen = qint32(quint32(simdi - sonTik()));
    if (!metin.isEmpty()) {
        const QString ileti = metin + QStringLiteral(": ") + QString::number(gecen);
        if (const auto &kanca = OrtakServisler().SureOlcerKancasi)
            kanca(QStringLiteral("Süre Ölçer"), ileti);
        else
            qInfo().noquote() << "Süre Ölçer:" << ileti;
    }
    sonTik() = sistemTiki();
    return gecen;
}

void TarihBiciminiDuzenle()
{
    TBicimAyarlari &ayar = BicimAyarlari();
    if (ayar.TarihAyraci == u' ')
        ayar.TarihAyraci = u'.';
    const QChar a = ayar.TarihAyraci;
    ayar.KisaTarihBicimi = QStringLiteral("dd") + a + QStringLiteral("mm") + a + QStringLiteral("yyyy");
}
