#include "office/vergi/VergiTakibiListesi.h"
#include "office/vergi/VergiKayitYazimi.h"
#include "office/vergi/VergiVeri.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaListesi.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "records/kayitlar/VergiTakip.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <future>
#include <optional>

using namespace Qt::StringLiterals;
using namespace vergitakip::veri;

namespace vergitakip {

QString VergiTakibiSutunAdi(const QString &Kod)
{
    return u"SUTUN_"_s + KodaUygunMetin(Kod.trimmed());
}

QDate ListeAyiBasi(qint32 Yil, int Ay, int ListeDonemi)
{
    int m = Ay - std::max(0, ListeDonemi);
    qint32 y = Yil;
    while (m < 1) {
        m += 12;
        --y;
    }
    return QDate(y, m, 1);
}

Currency OtomatikTahakkukAnahtari(int Baglanti, qint32 Yil, int Ay)
{
    const QString metin =
        u"54550%1%2%3"_s.arg(Baglanti).arg(Yil, 4, 10, QLatin1Char('0')).arg(Ay, 2, 10, QLatin1Char('0')) + u"0"_s;
    return Currency::Tamsayi(metin.toLongLong() + Baglanti);
}

QDate OtomatikTahakkukDonemi(int Baglanti, qint32 Yil, int Ay)
{
    const int geri = (Baglanti == 5 || Baglanti == 6) ? 1 : (Baglanti == 3 || Baglanti == 4) ? 2 : 0;
    const QDate bas = QDate(Yil, Ay, 1).addMonths(-geri);
    return QDate(bas.year(), bas.month(), bas.daysInMonth());
}

bool OtomatikTahakkukAtlanir(int Baglanti, int Ay, const TTakipFirmasi &Firma)
{
    if (Baglanti < 1 || Baglanti > 6 || !Firma.Defterli())
        return true;
    const bool ceyrekBasi = Ay == 1 || Ay == 4 || Ay == 7 || Ay == 10;
    const bool geciciAyi = Ay == 2 || Ay == 5 || Ay == 8 || Ay == 11;
    switch (Baglanti) {
    case 1:
        return (Ay != 3 && Ay != 7) || Firma.Sirket;
    case 2:
        return Ay != 4 || !Firma.Sirket;
    case 3:
        return !geciciAyi || Firma.Sirket;
    case 4:
        return !geciciAyi || !Firma.Sirket;
    case 5:
        return Firma.KdvUcAylik && !ceyrekBasi;
    case 6:
        return Firma.MuhtasarUcAylik && !ceyrekBasi;
    }
    return true;
}

namespace {

// A text without the blanks it ends with: how the database compares texts.
QString sondanKirp(QString m)
{
    qsizetype n = m.size();
    while (n > 0 && m.at(n - 1) == u' ')
        --n;
    m.truncate(n);
    return m;
}

// The firms of the list on the given transaction, with their records; see TakipFirmalari.
QList<TTakipFirmasi> takipFirmalariniOku(TSorgu &s, const TCalismaBaglami &Baglam)
{
    const QString kullanici = Baglam.KullaniciKodu.isEmpty() ? AktifKullanici.KullaniciKodu : Baglam.KullaniciKodu;
    // the records of the year by their firm code, in a statement of their own: joined in the list's statement
    // each firm looks its record up by the index, which costs more than reading them all once
    QHash<QString, TTakipFirmasi> kayitlar;
    s.SetSQL(u"SELECT FIRMA_KODU, ADI, SOYADI, CEP_TELEFONU1, VERGI_DAIRESI, VERGI_KIMLIK_NO, MUHTASAR_BEYANNAME, "
             "KDV_BEYANNAMESI, SIRKET, KDV_YUVARLA FROM PEL_FIRMA_BILGILERI WHERE YIL = :YIL"_s);
    s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = sondanKirp(metin(s.Value(0)));
        if (kayitlar.contains(kod))
            continue; // a second record of the year: the first one counts
        TTakipFirmasi &k = kayitlar[kod];
        k.Adi = metin(s.Value(1)).trimmed();
        k.Soyadi = metin(s.Value(2)).trimmed();
        k.CepTelefonu = metin(s.Value(3));
        k.VergiDairesi = TurkceBuyukHarfeCevir(metin(s.Value(4)));
        k.VergiNo = VergiNoBicimle(metin(s.Value(5)).trimmed());
        // MUHTASAR_BEYANNAME 0: quarterly withholding returns; KDV_BEYANNAMESI other than 0: quarterly VAT
        k.MuhtasarUcAylik = !s.Value(6).isNull() && s.Value(6).toInt() == 0;
        k.KdvUcAylik = !s.Value(7).isNull() && s.Value(7).toInt() != 0;
        k.Sirket = s.Value(8).toBool();
        const double adim = para(s.Value(9)).Ondalik();
        k.Yuvarlama = (Baglam.Yil >= 2005 || adim <= 0) ? 1 : adim;
    }
    s.Close();
    // the head firms the user sees in one statement: the shared firm list reads branches and columns this list
    // never uses
    QList<TTakipFirmasi> l;
    QSet<QString> gorulen;
    s.SetSQL(u"SELECT L.FIRMA_KODU, L.LISTE_ADI, L.MODUL_MUHASEBE, L.MODUL_ISLETME, L.MODUL_SERBEST_MESLEK, "
             "L.MODUL_SABIT_KIYMET, L.MODUL_PERSONEL FROM GNL_FIRMA_LISTESI L WHERE L.YIL = :YIL AND "_s +
             FirmaGorunurKosulu(u"L"_s, kullanici) + u" ORDER BY L.LISTE_ADI"_s);
    s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
    s.ParamByName(u"KULKODU"_s).SetValue(kullanici);
    const auto bayrak = [&s](int i) { return DegerdenTamsayi(s.Value(i)) != 0; };
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = metin(s.Value(0));
        const QString firmaKodu = kod.trimmed();
        if (firmaKodu.isEmpty() || gorulen.contains(firmaKodu))
            continue;
        gorulen.insert(firmaKodu);
        // no record of the year: the firm's facts stay empty
        TTakipFirmasi f = kayitlar.value(sondanKirp(kod));
        f.FirmaKodu = firmaKodu;
        f.ListeAdi = metin(s.Value(1));
        f.Muhasebe = bayrak(2);
        f.Isletme = bayrak(3);
        f.SMeslek = bayrak(4);
        f.SabitKiymet = bayrak(5);
        f.Personel = bayrak(6);
        l.append(std::move(f));
    }
    s.Close();
    return l;
}

} // namespace

QList<TTakipFirmasi> TakipFirmalari(const TCalismaBaglami &Baglam)
{
    return oku(Baglam, [&](TSorgu &s) { return takipFirmalariniOku(s, Baglam); });
}

namespace {

Currency tutar(double d)
{
    return Currency::Ondalikli(d);
}

// The declaration amount of a link's main tax and of a bound tax by its own link position.
Currency anaTutar(int N, const TVergiTakipTutarlari &t)
{
    switch (N) {
    case 1:
        return tutar(t.Deger(13)); // GelirVergisi
    case 2:
        return tutar(t.Deger(19)); // KurumlarVergisi
    case 3:
        return tutar(t.Deger(25)); // GelirGeciciVergi
    case 4:
        return tutar(t.Deger(29)); // KurumGeciciVergi
    case 5:
        return tutar(t.Deger(1)); // KDV
    case 6:
        return tutar(t.Deger(6)); // Muhtasar
    }
    return {};
}

// -1: the bound tax keeps its fixed amount.
int bagliDegerNo(int N, int konum)
{
    // fund shares, the education contribution and the special transaction tax are always 0 (value 0 here)
    switch (N) {
    case 1:
        return konum == 2 ? 15 : konum == 5 ? 16 : konum >= 1 && konum <= 4 ? 0 : -1;
    case 2:
        return konum == 2 ? 21 : konum == 5 ? 22 : konum >= 1 && konum <= 4 ? 0 : -1;
    case 6:
        return konum == 1 ? 7 : konum == 2 ? 8 : konum == 3 ? 10 : konum == 4 ? 9 : -1;
    }
    return -1;
}

} // namespace

int BeyannameleriEntegreEt(const TCalismaBaglami &Baglam, int Ay, const QString &VeriKlasoru,
                           const TTakipIlerlemesi &Ilerleme)
{
    if (Ay < 1 || Ay > 12 || Baglam.Yil < 1)
        return 0;
    QList<TVergiTanimi> tanimlar;
    for (const TVergiTanimi &t : VergiTanimlariOku(Baglam))
        if (t.OtomatikBaglanti >= 1 && t.OtomatikBaglanti <= 6)
            tanimlar.append(t);
    const QList<TTakipFirmasi> firmalar = TakipFirmalari(Baglam);
    // the entries of this month's keys, every firm at once
    QHash<QString, QHash<qint64, TVergiKaydi>> mevcut;
    if (!tanimlar.isEmpty()) {
        QList<Currency> anahtarlar;
        for (int n = 1; n <= 6; ++n)
            anahtarlar << OtomatikTahakkukAnahtari(n, Baglam.Yil, Ay);
        mevcut = AnahtarliVergiKayitlari(Baglam, anahtarlar);
    }
    int yazilan = 0;
    for (int i = 0; i < firmalar.size(); ++i) {
        const TTakipFirmasi &f = firmalar.at(i);
        if (Ilerleme && !Ilerleme(f.ListeAdi, i + 1, int(firmalar.size())))
            break;
        if (tanimlar.isEmpty() || !f.Defterli())
            continue;
        bool gerekli = false;
        for (const TVergiTanimi &t : tanimlar)
            gerekli = gerekli || !OtomatikTahakkukAtlanir(t.OtomatikBaglanti, Ay, f);
        if (!gerekli)
            continue;
        TVergiTakipTutarlari tt;
        VergiTakipTutariHesapla(VeriKlasoru, Baglam.Yil, f.FirmaKodu, Ay, f.KdvUcAylik, f.MuhtasarUcAylik, u"MERKEZ"_s,
                                f.Sirket, f.Yuvarlama, f.Muhasebe, f.Isletme, f.SMeslek, tt);
        QList<TVergiKaydi> yazilacak;
        for (const TVergiTanimi &t : tanimlar) {
            const int N = t.OtomatikBaglanti;
            if (OtomatikTahakkukAtlanir(N, Ay, f))
                continue;
            const Currency anahtar = OtomatikTahakkukAnahtari(N, Baglam.Yil, Ay);
            TVergiKaydi r = mevcut.value(f.FirmaKodu).value(anahtar.Ham());
            r.EntegreKodu = anahtar;
            r.Donemi = OtomatikTahakkukDonemi(N, Baglam.Yil, Ay);
            r.VergiKodu = t.Kod;
            r.Satirlar[0].VergiKodu = t.Kod;
            r.Satirlar[0].Tahakkuk = anaTutar(N, tt);
            for (int n = 1; n <= kBagliVergiSayisi; ++n) {
                const TBagliVergi &b = t.Bagli[size_t(n - 1)];
                TVergiSatiri &l = r.Satirlar[size_t(n)];
                l.VergiKodu = b.Kod;
                if (n == kToplamSatiri)
                    break;
                const int no = bagliDegerNo(N, b.OtomatikBaglanti);
                l.Tahakkuk = no < 0 ? b.SabitTutar : no == 0 ? Currency() : tutar(tt.Deger(no));
            }
            if (N == 6)
                r.AsgariGecimIndirimi = tutar(tt.Deger(11));
            r.Hesapla();
            yazilacak.append(r);
        }
        yaz(Baglam, [&](TVeritabani *vt, TTransaction &tr) {
            for (TVergiKaydi &r : yazilacak)
                VergiKaydiSatiriniYaz(vt, tr, f.FirmaKodu, r);
        });
        yazilan += int(yazilacak.size());
    }
    return yazilan;
}

QList<QString> TVergiTakipListesi::DoluSutunlar() const
{
    QList<QString> l;
    for (const TVergiTanimi &t : Tanimlar)
        for (const TVergiTakipSatiri &s : Satirlar)
            if (s.Vergiler.contains(t.Kod) && s.Vergiler.value(t.Kod) != Currency()) {
                l.append(t.Kod);
                break;
            }
    return l;
}

namespace {

// The sums of the entries per firm code, in the definitions' order.
using TFirmaBakiyeleri = QHash<QString, QList<Currency>>;

// The entries of the definitions' list months summed per firm and definition. They are read as they are and each
// is taken by its code and month here: a filter or grouping by code costs the database more per entry than the
// entry costs to read.
TFirmaBakiyeleri bakiyeleriOku(TSorgu &s, const QList<TVergiTanimi> &Tanimlar, qint32 Yil, int Ay)
{
    const qsizetype tanimSayisi = Tanimlar.size();
    QList<QDate> bas(tanimSayisi), bit(tanimSayisi);
    QHash<QString, qsizetype> tanimYeri;
    QMap<QDate, bool> aylar;
    for (qsizetype t = 0; t < tanimSayisi; ++t) {
        bas[t] = ListeAyiBasi(Yil, Ay, Tanimlar.at(t).ListeDonemi);
        bit[t] = bas[t].addMonths(1).addDays(-1);
        tanimYeri.insert(sondanKirp(Tanimlar.at(t).Kod), t);
        aylar.insert(bas[t], true);
    }
    // months the list does not look at between its months are left out by the database, by runs of months
    QStringList kosullar;
    TSorguParametreleri p{{u"BAS"_s, aylar.firstKey()}, {u"BIT"_s, aylar.lastKey().addMonths(1).addDays(-1)}};
    if (aylar.firstKey().addMonths(int(aylar.size()) - 1) != aylar.lastKey()) {
        QDate runBas = aylar.firstKey(), onceki = runBas;
        const auto ekle = [&](const QDate &son) {
            const int n = int(kosullar.size());
            kosullar << u"DONEMI BETWEEN :B%1 AND :E%1"_s.arg(n);
            p << qMakePair(u"B%1"_s.arg(n), QVariant(runBas))
              << qMakePair(u"E%1"_s.arg(n), QVariant(son.addMonths(1).addDays(-1)));
        };
        for (auto i = std::next(aylar.cbegin()); i != aylar.cend(); ++i) {
            if (i.key() != onceki.addMonths(1)) {
                ekle(onceki);
                runBas = i.key();
            }
            onceki = i.key();
        }
        ekle(onceki);
    }
    s.SetSQL(u"SELECT FIRMA_KODU, VERGI_KODU, DONEMI, BAKIYE_08 FROM PEL_VERGI_KAYITLARI WHERE DONEMI BETWEEN :BAS "
             "AND :BIT"_s +
             (kosullar.isEmpty() ? QString() : u" AND ("_s + kosullar.join(u" OR "_s) + u')'));
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    // January 2005 converts some codes to the new lira
    const bool eskiTL = Yil == 2005 && Ay == 1;
    static const QSet<QString> eskiTLKodlari{u"0003"_s, u"0015"_s, u"9901"_s, u"9904"_s, u"9911"_s};
    TFirmaBakiyeleri l;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const auto t = tanimYeri.constFind(sondanKirp(metin(s.Value(1))));
        if (t == tanimYeri.cend())
            continue;
        const QDate d = s.Value(2).toDate();
        if (d < bas.at(*t) || d > bit.at(*t))
            continue;
        Currency b = para(s.Value(3));
        if (eskiTL && eskiTLKodlari.contains(Tanimlar.at(*t).Kod))
            b = EskiTLdenYeniTLye(b);
        QList<Currency> &f = l[metin(s.Value(0)).trimmed()];
        if (f.isEmpty())
            f.resize(tanimSayisi);
        f[*t] += b;
    }
    s.Close();
    return l;
}

// The entries on a second attachment of the same database, beside the firms read on the context's: of a local
// file only, where attaching again costs a few milliseconds; to a server it costs a login. The definitions come
// while it attaches. Nothing when there is no second attachment to make.
std::optional<TFirmaBakiyeleri> ikinciBaglantidaBakiyeler(const TVeritabani &Vt,
                                                          std::shared_future<QList<TVergiTanimi>> Tanimlar,
                                                          qint32 Yil, int Ay)
{
    TVeritabani ikinci;
    ikinci.BaglantiBilgileriniAl(Vt);
    try {
        ikinci.Connect();
    } catch (const TVeritabaniHatasi &) {
        return std::nullopt;
    }
    const QList<TVergiTanimi> &tanimlar = Tanimlar.get();
    if (tanimlar.isEmpty())
        return TFirmaBakiyeleri();
    TCalismaBaglami b;
    b.Veritabani = &ikinci;
    TFirmaBakiyeleri l = oku(b, [&](TSorgu &s) { return bakiyeleriOku(s, tanimlar, Yil, Ay); });
    ikinci.Disconnect();
    return l;
}

} // namespace

TVergiTakipListesi VergiTakibiListesiHazirla(const TCalismaBaglami &Baglam, int Ay, const TTakipIlerlemesi &Ilerleme)
{
    TVergiTakipListesi liste;
    if (Ay < 1 || Ay > 12)
        return liste;
    // the entries, the most of the work, are read while the definitions, the firms and the fees are; the promise
    // is left before the reader, whose end waits for the reader to finish, so that a reader waiting for the
    // definitions is never left waiting
    std::future<std::optional<TFirmaBakiyeleri>> ikinci;
    std::promise<QList<TVergiTanimi>> tanimSozu;
    if (!UzakVeritabaniMi(veritabani(Baglam)->DatabaseName))
        ikinci = std::async(std::launch::async, ikinciBaglantidaBakiyeler, std::cref(*Baglam.Veritabani),
                            tanimSozu.get_future().share(), Baglam.Yil, Ay);
    try {
        liste.Tanimlar = VergiTanimlariOku(Baglam);
    } catch (...) {
        tanimSozu.set_exception(std::current_exception());
        throw;
    }
    tanimSozu.set_value(liste.Tanimlar);
    const qsizetype tanimSayisi = liste.Tanimlar.size();
    const QList<TVergiTanimi> &tanimlar = liste.Tanimlar;
    QList<TTakipFirmasi> firmalar;
    std::optional<TFirmaBakiyeleri> bakiyeler;
    QHash<QString, Currency> ucretler;
    oku(Baglam, [&](TSorgu &s) {
        firmalar = takipFirmalariniOku(s, Baglam);
        if (tanimSayisi == 0)
            return;
        s.SetSQL(u"SELECT FIRMA_KODU, SUM(BAKIYE) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL = :YIL AND "
                 "COALESCE(DOVIZ_CINSI, 0) = 0 AND TARIH BETWEEN :BAS AND :BIT GROUP BY FIRMA_KODU"_s);
        s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
        s.ParamByName(u"BAS"_s).SetValue(QDate(Baglam.Yil, 1, 1));
        s.ParamByName(u"BIT"_s).SetValue(QDate(Baglam.Yil, Ay, 1).addMonths(1).addDays(-1));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            ucretler.insert(metin(s.Value(0)).trimmed(), para(s.Value(1)));
        s.Close();
        if (ikinci.valid())
            bakiyeler = ikinci.get();
        if (!bakiyeler)
            bakiyeler = bakiyeleriOku(s, tanimlar, Baglam.Yil, Ay);
    });
    liste.Satirlar.reserve(firmalar.size());
    // every row holds every definition: a copy of the codes at 0 takes each row's sums in place
    QHash<QString, Currency> sifirlar;
    sifirlar.reserve(tanimSayisi);
    for (const TVergiTanimi &t : tanimlar)
        sifirlar.insert(t.Kod, Currency());
    for (qsizetype i = 0; i < firmalar.size(); ++i) {
        const TTakipFirmasi &f = firmalar.at(i);
        if (Ilerleme && !Ilerleme(f.ListeAdi, int(i) + 1, int(firmalar.size())))
            break;
        if (!f.Defterli() && !f.SabitKiymet && !f.Personel)
            continue;
        TVergiTakipSatiri r;
        r.FirmaKodu = f.FirmaKodu;
        r.FirmaAdi = (f.Adi + u' ' + f.Soyadi).trimmed();
        r.CepTelefonu = f.CepTelefonu;
        r.VergiDairesi = f.VergiDairesi;
        r.VergiNo = f.VergiNo;
        if (tanimSayisi == 0) {
            liste.Satirlar.append(std::move(r));
            continue;
        }
        r.Vergiler = sifirlar;
        if (const auto fb = bakiyeler->constFind(f.FirmaKodu); fb != bakiyeler->cend())
            for (qsizetype t = 0; t < tanimSayisi; ++t)
                if (const Currency &toplam = fb->at(t); toplam != Currency()) {
                    r.Vergiler[tanimlar.at(t).Kod] = toplam;
                    r.VergiToplami += toplam;
                }
        r.MuhasebeUcreti = ucretler.value(f.FirmaKodu);
        r.Toplam = r.MuhasebeUcreti + r.VergiToplami;
        liste.Satirlar.append(std::move(r));
    }
    return liste;
}

} // namespace vergitakip
