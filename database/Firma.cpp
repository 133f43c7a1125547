/*
 * Holds the process-wide working context, chiefly the current firm, and the lookups and text
 * helpers built around it. The firm record is emptied between selections; its two pictures are
 * loaded from the database on first request and kept in the record until the next emptying.
 * Declaration kinds, operation names and document categories are turned into captions through
 * tables whose row order must follow the matching numeric values. A last routine expands date and
 * tax-number macros in an account-code template and derives the account name from the same
 * template.
 */
#include "database/Firma.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <iterator>

#include <memory>

TFirma Firma;
TSonCalisilanBilgisi SonCalisilan;
QVector<TDefaultAyarDegeri> VarsayilanAyarlar;
bool IslemBasariliSesi = true;
bool IslemBasarisizSesi = true;
qint32 IslemAnimasyonBeklemeSuresi = 1000;
quint16 IslemAnimasyonBoyutu = 1;
bool IslemAnimasyonSesi = true;
bool GirisOnaylandi = false;
Currency AktarilanBakiye;

TFirma::TFirma()
{
    // A default QDate is invalid, so these four are set to the program's zero date from the start,
    // as Temizle also leaves them.
    PersonelGiris = PersonelCikis = Donem1 = Donem2 = SifirTarih();
}

void TFirma::Temizle()
{
    // Value-initialised records: every string empty, every number zero, dates invalid (which counts as empty).
    Genel = {};
    Adres = {};
    Kimlik = {};
    Muhasebeci = {};
    Mukellefiyetler = {};
    EDefter = {};
    Moduller = {};
    PersonelBilgileri = {};
    Abonelikler = {};
    Beyanname = {};
    Faaliyet = {};
    HesapKodu = {};
    Iletisim = {};
    Kira = {};
    Notlar = {};
    Oda = {};
    SGK = {};
    Sifre = {};
    Tanimlar = {};
    Ticari = {};
    VergiDairesi = {};
    ArtanKontrolNumaralari = {};
    // Listed one by one: a QString added directly to TFirma and left out of both this list and the
    // resets above would carry the previous firm's value into the next.
    for (QString *s : {&Kod, &GercekKod, &Adi, &ListeAdi, &ListeAdi_Kisa, &Soyadi, &Unvani, &SubeKodu, &PersonelAdi,
                       &YazarKasaKodu, &Isim, &ePostaAdresi, &Kullanicilar})
        s->clear();
    Yil = Ay = PersonelID = 0;
    Sube = 0;
    PersonelCinsiyeti = QChar();
    Gizli = FirmaKapandi = false;
    PersonelGiris = PersonelCikis = Donem1 = Donem2 = SifirTarih();
    FirmaBilgileri.fill(QVariant());
    SubeBilgileri.fill(QVariant());
    // Null pictures are what make the next Logo() or ImzaResmi() call query the database again.
    fLogo = QImage();
    fimza = QImage();
}

namespace {
// The member pointer selects which picture is cached, so both share one loader. GercekKod and Yil
// must already be set, as they select the row. A failed open or a missing row leaves the picture
// null and reports nothing; since null also means "not loaded", the next call queries again. The
// returned reference points into Firma, so Temizle empties what the caller sees.
const QImage &firmaResmi(QImage TFirma::*resim, const QString &kolon)
{
    QImage &hedef = Firma.*resim;
    if (!hedef.isNull())
        return hedef;
    auto tablo = std::make_unique<VOZTablo>();
    if (tablo->Open(QStringLiteral("PEL_FIRMA_BILGILERI"), {kolon}, {}, Firma.GercekKod, Firma.Yil)) {
        tablo->First();
        if (!tablo->IsEmpty())
            AlandanResimYukle(*tablo, kolon, hedef);
    }
    return hedef;
}
} // namespace

const QImage &TFirma::Logo()
{
    return firmaResmi(&TFirma::fLogo, QStringLiteral("FIRMA_LOGO"));
}

const QImage &TFirma::ImzaResmi()
{
    return firmaResmi(&TFirma::fimza, QStringLiteral("IMZA_ORNEK"));
}

namespace {
struct TBeyannameSatiri
{
    const char *Kod;
    const char *Adi;
};
// Row order must equal TBeyannameTuru, because the enum value is used as the index and
// BeyannameTuruBul casts the index back. The text is UTF-8 and has to be read with fromUtf8.
const TBeyannameSatiri kBeyannameTablosu[BeyannameTuruSayisi] = {
    {"KDV1", "Katma Değer Vergisi"},
    {"KDV2", "Katma Değer Vergisi 2"},
    {"MUH", "Muhtasar"},
    {"GGECICI", "Gelir Geçici Vergi"},
    {"KGECICI", "Kurum Geçici Vergi"},
    {"FORMBA", "Form BA"},
    {"FORMBS", "Form BS"},
    {"GELIR", "Gelir Vergisi"},
    {"KURUMLAR", "Kurumlar Vergisi"},
    {"GMSI", "Gayrimenkul Sermaye İratları"},
    {"OTV1", "Özel Tüketim Vergisi 1"},
    {"OTV2B", "Özel Tüketim Vergisi 2B"},
    {"OTV3A", "Özel Tüketim Vergisi 3A"},
    {"OTV3B", "Özel Tüketim Vergisi 3B"},
    {"OTV3C", "Özel Tüketim Vergisi 3C"},
    {"OTV4", "Özel Tüketim Vergisi 4"},
    {"OTV6", "Özel Tüketim Vergisi 6"},
    {"MUHSGK", "Muhtasar Prim Hizmet"},
};
} // namespace

QString BeyannameTuruKodu(TBeyannameTuru tur)
{
    return BeyannameKoduSiradan(int(tur));
}

QString BeyannameKoduSiradan(int sira)
{
    // btDAMGA has the value 18, one past the last row, so it yields an empty code here.
    if (sira < 0 || sira >= BeyannameTuruSayisi)
        return {};
    return QString::fromUtf8(kBeyannameTablosu[sira].Kod);
}

QString BeyannameKodundanAdi(const QString &kod)
{
    for (const auto &s : kBeyannameTablosu)
        if (kod == QString::fromUtf8(s.Kod))
            return QString::fromUtf8(s.Adi);
    return {};
}

TBeyannameTuru BeyannameTuruBul(const QString &metin)
{
    for (int i = 0; i < BeyannameTuruSayisi; ++i)
        if (metin == QString::fromUtf8(kBeyannameTablosu[i].Kod) ||
            metin == QString::fromUtf8(kBeyannameTablosu[i].Adi))
            return TBeyannameTuru(i);
    // A caller cannot tell this fallback from a real match on "GMSI".
    return btGMSI;
}

QString IslemTuruAdi(TOfisIslemKodlari tur)
{
    // Indexed by TOfisIslemKodlari. The 15 names cover 0..14, so ikOfis_Acilis (15) fails the
    // range check below.
    static const char *const adlar[] = {"Gider",         "Gelir",        "Yatan",          "Çekilen",
                                        "Giden Havale",  "Gelen Havale", "Gelir Banka",    "Gider Banka",
                                        "Cari Tahsilat", "Cari Ödeme",   "Virman",         "Tahsilat",
                                        "Ödeme",         "Kendi Ödedi",  "Ödeme Yapılmadı"};
    const int i = int(tur);
    if (i < 0 || i >= int(std::size(adlar)))
        return {};
    return QString::fromUtf8(adlar[i]);
}

QString DosyaKategorisiAdi(quint8 kategori)
{
    static const char *const adlar[] = {"Diğer",    "Beyan/Bildirim", "Firma", "Şubeler", "Ortak",
                                        "Personel", "Hesap Planı",    "Rapor", "Sicil",   "Özlük"};
    // The top bit is dropped before the lookup: 0x83 gives 3, "Şubeler".
    const int i = kategori & 0x7F;
    if (i >= int(std::size(adlar)))
        return {};
    return QString::fromUtf8(adlar[i]);
}

void DosyaKategorileriniDoldur(QList<TDosyaKategorisiOgesi> &ogeler, bool tumu)
{
    for (int k = 1; k <= 9; ++k)
        ogeler.append({DosyaKategorisiAdi(quint8(k)), k});
    QCollator karsilastir;
    karsilastir.setCaseSensitivity(Qt::CaseInsensitive);
    // Entries the caller already had in the list are sorted in too. "Tümü" and "Diğer" are added
    // afterwards so that sorting cannot move them from the two ends.
    std::stable_sort(ogeler.begin(), ogeler.end(), [&](const TDosyaKategorisiOgesi &a, const TDosyaKategorisiOgesi &b) {
        return karsilastir.compare(a.Baslik, b.Baslik) < 0;
    });
    if (tumu)
        ogeler.prepend({QStringLiteral("Tümü"), -1});
    ogeler.append({DosyaKategorisiAdi(0), 0});
}

// With 5 March 2024, "120 @AY @YIL" becomes the code "120 03 2024" and, under a Turkish locale,
// the name "Mart Ayı 2024 Yılı". HesapKodu must not refer to sonuc.HesapKodu: the template is read
// again for the name after the result has been overwritten. Without an "@" the code is returned as
// is, the name stays empty and the suffix is ignored.
void MakroDegerleriniYerlestir(const QString &HesapKodu, const QString &HesapAdiSonEki, const QString &TCVergiNo,
                               TSihirbazHesapKodu &sonuc, const QString &Unvan, const QDate &Tarih)
{
    sonuc.Degisti = false;
    sonuc.HesapKodu = HesapKodu;
    sonuc.HesapAdi.clear();
    if (!HesapKodu.contains(QLatin1Char('@')))
        return;

    QString gun, ay, yil, y;
    if (!TarihBosMu(Tarih)) {
        gun = QStringLiteral("%1").arg(Tarih.day(), 2, 10, QLatin1Char('0'));
        ay = QStringLiteral("%1").arg(Tarih.month(), 2, 10, QLatin1Char('0'));
        yil = QStringLiteral("%1").arg(Tarih.year(), 4, 10, QLatin1Char('0'));
        y = yil.right(2);
    }
    // "@YIL" before "@Y", or "@YIL" would read as "@Y" followed by "IL".
    sonuc.HesapKodu.replace(QStringLiteral("@YIL"), yil)
        .replace(QStringLiteral("@Y"), y)
        .replace(QStringLiteral("@AY"), ay)
        .replace(QStringLiteral("@GUN"), gun)
        .replace(QStringLiteral("@TC"), TCVergiNo);

    auto ekle = [&](const QString &parca) {
        if (!sonuc.HesapAdi.isEmpty())
            sonuc.HesapAdi += QLatin1Char(' ');
        sonuc.HesapAdi += parca;
    };
    // Only words beginning with "@" feed the name: "120.@AY" expands in the code but adds nothing
    // here. Joining the words and splitting at "@" lets "@AY@YIL" and "@AY @YIL" give the same
    // parts; an unknown part is passed over.
    QString makrolar;
    for (const QString &kelime : HesapKodu.split(QLatin1Char(' ')))
        if (kelime.startsWith(QLatin1Char('@')))
            makrolar += kelime;
    for (const QString &parca : makrolar.split(QLatin1Char('@'), Qt::SkipEmptyParts)) {
        if (parca == QLatin1String("YIL") || parca == QLatin1String("Y"))
            ekle(yil + QStringLiteral(" Yılı"));
        else if (parca == QLatin1String("AY"))
            ekle(TurkceBasHarfleriBuyut(TarihBosMu(Tarih) ? QString() : QLocale().monthName(Tarih.month())) +
                 QStringLiteral(" Ayı"));
        else if (parca == QLatin1String("GUN"))
            ekle(gun + QStringLiteral(" Günü"));
        else if (parca == QLatin1String("TC"))
            ekle(TurkceBasHarfleriBuyut(Unvan));
    }
    if (!HesapAdiSonEki.trimmed().isEmpty())
        ekle(TurkceBasHarfleriBuyut(HesapAdiSonEki));
    // Set whenever the template held an "@", even if no known macro followed it.
    sonuc.Degisti = true;
}
