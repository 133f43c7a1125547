/*
 * Decides which firms outgrow the operating book by holding their yearly figures against a table
 * of limits. The table is layered: GecisHadleriniOku reads the shipped file and lays the user's
 * years over it, and GecisHadleriniKaydet writes back only what differs from the shipped one.
 * DefterSinifiKontrolu takes one year's limits, gathers each firm's figures and lets
 * GecisHadleriniUygula set the Asilan bits, which DefterSinifiMetni turns into text. Tables are
 * plain lists holding a year at most once when read from the files.
 */
#include "opbook/DefterSinifi.h"

#include "common/DosyaYazici.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kDosyaAdi = QStringLiteral("DefterSinifiHadleri.txt");

// Amounts in the file are written with a dot for decimals and no grouping, whatever the user's settings.
bool tutarOku(const QString &metin, Currency &c)
{
    const QString m = metin.trimmed();
    const int nokta = int(m.indexOf(u'.'));
    const QString tam = nokta < 0 ? m : m.left(nokta), kesir = nokta < 0 ? QString() : m.mid(nokta + 1);
    // At least one digit must stand before the dot, so ".5" is refused while "12." counts as 12.
    // More than four decimals are refused instead of being rounded.
    if (tam.isEmpty() || kesir.size() > 4)
        return false;
    // Digits only: a sign, a grouping mark or an exponent makes the amount unreadable, so no limit
    // can be negative.
    for (const QChar ch : tam + kesir)
        if (!ch.isDigit())
            return false;
    bool tamam = false;
    const qint64 t = tam.toLongLong(&tamam);
    // The bound keeps the scaled value within 64 bits: 900000000000000 * 10000 is 9e18, just under
    // the type's end.
    if (!tamam || t > 900000000000000LL)
        return false;
    // The decimals are filled with zeros on the right to four digits: "12.5" gives 12 * 10000 +
    // 5000 = 125000. Filling on the left would make it 12.0005.
    c = Currency::HamDegerden(t * Currency::Olcek + QStringLiteral("%1").arg(kesir, -4, u'0').toLongLong());
    return true;
}

QString tutarYaz(Currency c)
{
    return c.OndalikMetni(4, u'.', 0);
}

// Replaces the year's entry or appends a new one, so the last one put in wins. This settles both a
// year repeated in a file and the user's year over a shipped one.
void yilaGoreKoy(QList<TGecisHaddi> &hadler, const TGecisHaddi &h)
{
    auto it = std::find_if(hadler.begin(), hadler.end(), [&](const TGecisHaddi &x) { return x.Yil == h.Yil; });
    if (it != hadler.end())
        *it = h;
    else
        hadler << h;
}

} // namespace

QString ProgramGecisHadleriDosyasi()
{
    return QDir(ProgramVeriKlasoru()).filePath(QStringLiteral("kodlar/") + kDosyaAdi);
}

QString KullaniciGecisHadleriDosyasi()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(kDosyaAdi);
}

bool GecisHadleriDosyasiniOku(const QString &dosya, QList<TGecisHaddi> &hadler, QString *hata)
{
    hadler.clear();
    QFile f(dosya);
    // A user who has saved no limits has no file, so its absence is a success with an empty table;
    // a file that is there but can't be opened is an error.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (hata)
            *hata = QStringLiteral("%1 okunamadı.").arg(QDir::toNativeSeparators(dosya));
        return false;
    }
    QTextStream s(&f);
    int no = 0;
    while (!s.atEnd()) {
        const QString satir = s.readLine();
        ++no;
        if (satir.trimmed().isEmpty() || satir.trimmed().startsWith(u'#'))
            continue;
        const QStringList p = satir.split(u'\t');
        TGecisHaddi h;
        bool yilTamam = false;
        // the shipped lines name their source after the amounts; the user's may not
        const bool kaynakli = p.size() == 6;
        if (p.size() == 5 || kaynakli)
            h.Yil = p[0].trimmed().toInt(&yilTamam);
        // With a wrong number of fields yilTamam stays false, and this test then stops before it
        // reaches p[1] to p[5], which may not exist. A trailing tab makes an empty sixth field and
        // the line is refused.
        if (!yilTamam || h.Yil < 1900 || h.Yil > 9999 || !tutarOku(p[1], h.Alis) || !tutarOku(p[2], h.Satis) ||
            !tutarOku(p[3], h.Hasilat) || !tutarOku(p[4], h.Karma) || (kaynakli && p[5].trimmed().isEmpty())) {
            // One bad line rejects the whole file, so no check runs on a table with years silently
            // left out.
            hadler.clear();
            if (hata)
                *hata = QStringLiteral("%1 dosyasının %2. satırı okunamadı: yıl, alış, satış, iş hasılatı ve karma "
                                       "haddi (varsa ardından boş olmayan kaynak) sekmeyle ayrılmış olmalıdır.")
                            .arg(QDir::toNativeSeparators(dosya))
                            .arg(no);
            return false;
        }
        yilaGoreKoy(hadler, h);
    }
    return true;
}

bool GecisHadleriniOku(QList<TGecisHaddi> &hadler, QString *hata)
{
    QList<TGecisHaddi> program, kullanici;
    if (!GecisHadleriDosyasiniOku(ProgramGecisHadleriDosyasi(), program, hata) ||
        !GecisHadleriDosyasiniOku(KullaniciGecisHadleriDosyasi(), kullanici, hata))
        return false;
    // The user's years go in second because the later entry wins.
    for (const TGecisHaddi &h : std::as_const(kullanici))
        yilaGoreKoy(program, h);
    std::sort(program.begin(), program.end(), [](const TGecisHaddi &a, const TGecisHaddi &b) { return a.Yil < b.Yil; });
    // The caller's list is set only here, so it keeps its content when either file fails.
    hadler = program;
    return true;
}

bool GecisHadleriniKaydet(const QList<TGecisHaddi> &hadler, QString *hata)
{
    QList<TGecisHaddi> program;
    if (!GecisHadleriDosyasiniOku(ProgramGecisHadleriDosyasi(), program, hata))
        return false;
    QList<TGecisHaddi> sirali = hadler;
    // Sorting brings equal years side by side, so comparing neighbours is enough to find a
    // repeated one. It is done before anything is written, leaving the user's file as it was on a
    // refusal.
    std::sort(sirali.begin(), sirali.end(), [](const TGecisHaddi &a, const TGecisHaddi &b) { return a.Yil < b.Yil; });
    for (int i = 1; i < sirali.size(); ++i)
        if (sirali[i].Yil == sirali[i - 1].Yil) {
            if (hata)
                *hata = QStringLiteral("%1 yılı birden fazla satırda tanımlanmış.").arg(sirali[i].Yil);
            return false;
        }
    const QString dosya = KullaniciGecisHadleriDosyasi();
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QString metin = QStringLiteral("# Yıl\tAlış\tSatış\tİş Hasılatı\tKarma\n");
    for (const TGecisHaddi &h : std::as_const(sirali)) {
        const TGecisHaddi *p = YilinGecisHaddi(program, h.Yil);
        // A year equal to the shipped one in every amount is left out, so it keeps following the
        // shipped table. The file can replace or add years but not remove one: a shipped year
        // missing from hadler returns at the next read.
        if (p && *p == h)
            continue;
        metin += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                     .arg(h.Yil)
                     .arg(tutarYaz(h.Alis), tutarYaz(h.Satis), tutarYaz(h.Hasilat), tutarYaz(h.Karma));
    }
    if (!DosyayaYaz(dosya, metin.toUtf8(), hata))
        return false;
    return true;
}

// The pointer leads into the list passed in and holds only while that list lives unchanged.
const TGecisHaddi *YilinGecisHaddi(const QList<TGecisHaddi> &hadler, int yil)
{
    for (const TGecisHaddi &h : hadler)
        if (h.Yil == yil)
            return &h;
    return nullptr;
}

void GecisHadleriniUygula(const TGecisHaddi &haddi, TDefterSinifiSatiri &satir)
{
    // Cleared first, so a row can be judged again with other limits.
    satir.Asilan = 0;
    if (satir.Alis > haddi.Alis)
        satir.Asilan |= gnAlis;
    if (satir.Satis > haddi.Satis)
        satir.Asilan |= gnSatis;
    if (satir.Hasilat > haddi.Hasilat)
        satir.Asilan |= gnHasilat;
    // both kinds of business: the income weighs five times beside the sales
    if (satir.Satis > Currency() && satir.Hasilat > Currency()) {
        // Sales of 100 and income of 30 weigh 100 + 5 * 30 = 250. Against a mixed limit of 240 the
        // firm passes, even if both figures are within their own limits.
        Currency karma = satir.Satis;
        for (int i = 0; i < 5; ++i)
            karma += satir.Hasilat;
        if (karma > haddi.Karma)
            satir.Asilan |= gnKarma;
    }
}

// Purchases and mixed limit passed (Asilan 1 + 8 = 9) give "Bilanço Esası (Alış, Karma)".
QString DefterSinifiMetni(const TDefterSinifiSatiri &satir)
{
    if (!satir.BilancoEsasi())
        return QStringLiteral("İşletme Esası");
    QStringList n;
    if (satir.Asilan & gnAlis)
        n << QStringLiteral("Alış");
    if (satir.Asilan & gnSatis)
        n << QStringLiteral("Satış");
    if (satir.Asilan & gnHasilat)
        n << QStringLiteral("İş Hasılatı");
    if (satir.Asilan & gnKarma)
        n << QStringLiteral("Karma");
    return QStringLiteral("Bilanço Esası (%1)").arg(n.join(QStringLiteral(", ")));
}

bool DefterSinifiKontrolu(int yil, const TGecisHaddi &haddi, QList<TDefterSinifiSatiri> &satirlar, QString *hata)
{
    satirlar.clear();
    // The firm list is read to its end and closed before the books are opened. Only this part
    // reports by exception; the summaries below report through their return value and hata.
    try {
        TSorguCalistir r(QStringLiteral("GNL_FIRMA_LISTESI"), dtQuery);
        r.Ekle(QStringLiteral("SELECT FIRMA_KODU, LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE YIL=:YIL AND "
                              "MODUL_ISLETME=1 ORDER BY FIRMA_KODU"));
        r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TDefterSinifiSatiri s;
            s.FirmaKodu = q->Value(0).toString().trimmed();
            s.Unvan = q->Value(1).toString().trimmed();
            satirlar << s;
        }
        r.Close();
    } catch (const std::exception &e) {
        if (hata)
            *hata = QStringLiteral("Firma listesi okunamadı.\n%1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    for (TDefterSinifiSatiri &s : satirlar) {
        TIsletmeOzetTutarlari o{};
        // The period's last day comes before its first in this call.
        if (!IsletmeHesapOzetiHazirla(s.FirmaKodu, yil, hotMali, o, QDate(yil, 12, 31), QDate(yil, 1, 1), hata)) {
            // A single firm whose summary fails empties the list, so the caller never takes a
            // partial result for the whole year.
            satirlar.clear();
            return false;
        }
        s.Alis = o[ioNetAlis];
        s.Satis = o[ioNetSatis];
        s.Hasilat = o[ioGelirler];
        GecisHadleriniUygula(haddi, s);
    }
    return true;
}
