// The journal benchmark's bare loop, a program of its own: "<database> <pdf>" writes the book's lines of firm 001,
// 2019 to the PDF and prints the seconds, the peak memory (VmHWM, MiB) and the file's size; "<database> - kebir"
// reads the general ledger's statements of the year row by row and prints the same (a size of 0). It reads over the bare
// Firebird cursor and draws straight on a QPdfWriter; of the program it takes only the page frame's figures, the
// fonts and the money text, so that both sides draw the same texts in the same places.

#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchKebir.h"
#include "tests/bench/BenchVeritabani.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TYil
{
    int Yil = 2019;
    QString FirmaUnvani = u"BENCH TİCARET A.Ş."_s;
};
TYil yil()
{
    return {};
}

// A column of the row message as the bare loop reads it: text (trimmed, empty for a null), a DECIMAL(18,4) as the
// money type, a date.
QString hamMetin(const char *b, const fisokuma::HamSutunlar &d, size_t k)
{
    if (*reinterpret_cast<const short *>(b + d.nul[k]))
        return QString();
    const char *y = b + d.ofset[k];
    if (d.tip[k] == SQL_VARYING) {
        quint16 uz;
        std::memcpy(&uz, y, 2);
        return QString::fromUtf8(y + 2, uz).trimmed();
    }
    return QString::fromUtf8(y, int(d.boy[k])).trimmed();
}
Currency hamPara(const char *b, const fisokuma::HamSutunlar &d, size_t k)
{
    qint64 ham = 0;
    if (!*reinterpret_cast<const short *>(b + d.nul[k]))
        std::memcpy(&ham, b + d.ofset[k], 8);
    return Currency::HamDegerden(ham);
}
QDate hamTarih(const char *b, const fisokuma::HamSutunlar &d, size_t k)
{
    ISC_DATE x;
    std::memcpy(&x, b + d.ofset[k], 4);
    unsigned yil, ay, gun;
    fisokuma::master()->getUtilInterface()->decodeDate(x, &yil, &ay, &gun);
    return QDate(int(yil), int(ay), int(gun));
}

// The bare loop: the chart's names and the range's lines over the bare Firebird cursor (the journal numbers
// counted on: the bench year has none stored), each voucher's lines gathered by main account and side as the book
// prints them (the main account's line with its totals, the sub-accounts' lines with their amounts under it), the
// texts drawn straight with QPainter::drawText at the book's places in its fonts, a page every as many lines.
int yalin(TVeritabani &v, const QString &pdf)
{
    const TYil s = yil();
    QHash<QString, QString> adlar;
    fisokuma::HamImlecleGez(v, "SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='001' AND "
                               "YIL=2019",
                            [&](const char *b, const fisokuma::HamSutunlar &d) {
                                adlar.insert(hamMetin(b, d, 0), hamMetin(b, d, 1));
                            });

    QPdfWriter yazici(pdf);
    yazici.setResolution(Rapor::PdfCozunurlugu);
    yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&yazici))
        return -1;
    const double mm = yazici.resolution() / 25.4;
    Rapor::TYaziTipi duz, kalin;
    duz.Boyut = kalin.Boyut = 8;
    kalin.Kalin = true;
    Rapor::TYaziTipi buyuk = kalin;
    buyuk.Boyut = 12;
    const QFont duzYazi = Rapor::RaporYaziTipi(duz, duz.Boyut), kalinYazi = Rapor::RaporYaziTipi(kalin, kalin.Boyut),
                buyukYazi = Rapor::RaporYaziTipi(buyuk, buyuk.Boyut);
    // madde no, tarih, hesap kodu, ad ve açıklama, ayrıntı, borç, alacak
    const double sol[] = {10, 26, 45, 69, 131, 154, 177, 200};
    const auto yaz = [&](int k, double ust, const QString &m, bool sag = false) {
        if (!m.isEmpty())
            p.drawText(QRectF(sol[k] * mm, ust * mm, (sol[k + 1] - sol[k]) * mm, kDefterSatirYuksekligi * mm),
                       (sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, m);
    };
    const int govde = DefterGovdeSatirSayisi(0);
    int sayfaNo = 0, satir = govde;
    double y = 0;
    Currency borc, alacak;
    const auto toplam = [&](const QString &ad) {
        p.setFont(kalinYazi);
        yaz(3, y, ad);
        yaz(5, y, ParaHucresi(borc, s.Yil), true);
        yaz(6, y, ParaHucresi(alacak, s.Yil), true);
        y += kDefterSatirYuksekligi;
    };
    const auto yeniSatir = [&] {
        if (satir < govde)
            return;
        if (sayfaNo > 0) {
            toplam(u"Nakli Yekün"_s);
            yazici.newPage();
        }
        ++sayfaNo;
        satir = 0;
        p.setFont(buyukYazi);
        p.drawText(QRectF(10 * mm, 10 * mm, 190 * mm, 6 * mm), Qt::AlignHCenter | Qt::AlignTop, u"YEVMİYE DEFTERİ"_s);
        p.setFont(duzYazi);
        p.drawText(QRectF(10 * mm, 17 * mm, 140 * mm, 4.5 * mm), Qt::AlignLeft, s.FirmaUnvani);
        p.drawText(QRectF(10 * mm, 21 * mm, 140 * mm, 4.5 * mm), Qt::AlignLeft, u"Dönem: 01.01.2019 - 31.12.2019"_s);
        p.drawText(QRectF(150 * mm, 17 * mm, 50 * mm, 4.5 * mm), Qt::AlignRight, u"Sayfa No: %1"_s.arg(sayfaNo));
        p.setFont(kalinYazi);
        const char *basliklar[] = {"Madde No", "Tarih", "Hesap Kodu", "Hesap Adı / Açıklama", "Ayrıntı", "Borç",
                                   "Alacak"};
        for (int k = 0; k < 7; ++k)
            yaz(k, kDefterSutunBasligi, QString::fromUtf8(basliklar[k]), k >= 4);
        y = kDefterGovdeBasi;
        if (sayfaNo > 1)
            toplam(u"Önceki Sayfadan Nakli Yekün"_s);
    };
    const auto satirBitti = [&] {
        y += kDefterSatirYuksekligi;
        ++satir;
    };

    struct TSatir
    {
        QString Kod, Aciklama;
        Currency Borc, Alacak;
    };
    std::vector<TSatir> fis;
    QDate fisTarihi;
    Currency fisNo = Currency::Tamsayi(-1);
    qint64 madde = 0;
    const auto fisiYaz = [&] {
        if (fis.empty())
            return;
        yeniSatir();
        p.setFont(kalinYazi);
        yaz(0, y, QString::number(++madde));
        yaz(1, y, fisTarihi.toString(u"dd.MM.yyyy"_s));
        yaz(3, y, u"Fiş No: %1"_s.arg(NumaraMetni(fisNo)));
        satirBitti();
        p.setFont(duzYazi);
        const auto adVeAciklama = [&](const TSatir &f) {
            const QString ad = adlar.value(f.Kod);
            return f.Aciklama.isEmpty() ? ad : ad.isEmpty() ? f.Aciklama : ad + u" - "_s + f.Aciklama;
        };
        // the debit side, then the credit side; on each, the main accounts in the order they first come
        std::vector<bool> yazildi(fis.size(), false);
        for (const bool alacakli : {false, true})
            for (size_t i = 0; i < fis.size(); ++i) {
                const auto yaninda = [&](const TSatir &f) {
                    return (f.Borc == Currency() && f.Alacak != Currency()) == alacakli;
                };
                if (yazildi[i] || !yaninda(fis[i]))
                    continue;
                const QString ana = fis[i].Kod.left(3).trimmed();
                std::vector<size_t> grup;
                Currency b, a;
                for (size_t j = i; j < fis.size(); ++j)
                    if (!yazildi[j] && yaninda(fis[j]) && fis[j].Kod.left(3).trimmed() == ana) {
                        grup.push_back(j);
                        yazildi[j] = true;
                        b += fis[j].Borc;
                        a += fis[j].Alacak;
                    }
                const bool kendisi = grup.size() == 1 && fis[i].Kod == ana;
                yeniSatir();
                yaz(2, y, ana);
                yaz(3, y, kendisi ? adVeAciklama(fis[i]) : adlar.value(ana));
                yaz(5, y, ParaHucresi(b, s.Yil), true);
                yaz(6, y, ParaHucresi(a, s.Yil), true);
                borc += b;
                alacak += a;
                satirBitti();
                if (kendisi)
                    continue;
                for (const size_t j : grup) {
                    yeniSatir();
                    yaz(2, y, fis[j].Kod);
                    yaz(3, y, adVeAciklama(fis[j]));
                    yaz(4, y, ParaHucresi(alacakli ? fis[j].Alacak - fis[j].Borc : fis[j].Borc - fis[j].Alacak, s.Yil),
                        true);
                    satirBitti();
                }
            }
        fis.clear();
    };
    fisokuma::HamImlecleGez(
        v,
        (u"SELECT F.TARIH, F.FIS_NO, F.HESAP_KODU, "_s + SatirAciklamasiSql(true) +
         u", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU='001' AND F.YIL=2019 ORDER BY F.TARIH, F.FIS_NO, "
         u"F.ID"_s)
            .toUtf8(),
        [&](const char *b, const fisokuma::HamSutunlar &d) {
            const QDate tarih = hamTarih(b, d, 0);
            const Currency no = hamPara(b, d, 1);
            if (tarih != fisTarihi || no != fisNo) {
                fisiYaz();
                fisTarihi = tarih;
                fisNo = no;
            }
            fis.push_back({hamMetin(b, d, 2), hamMetin(b, d, 3), hamPara(b, d, 4), hamPara(b, d, 5)});
        });
    fisiYaz();
    toplam(u"Genel Toplam"_s);
    return p.end() ? 0 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication uygulama(qargc, argv);
    TBenchVeritabani o;
    if (!o.ac(QString::fromLocal8Bit(argv[1])))
        return 3;
    QElapsedTimer saat;
    saat.start();
    const QString pdf = QString::fromLocal8Bit(argv[2]);
    int sonuc = -1;
    try {
        if (argc > 3 && std::strcmp(argv[3], "kebir") == 0) {
            for (const QString &sql : KebirSorgulari())
                fisokuma::HamImlecOku(o.veritabani,
                                      KebirSorgusuDoldur(sql, QDate(2019, 1, 1), QDate(2019, 12, 31)).toUtf8());
            sonuc = 0;
        } else
            sonuc = yalin(o.veritabani, pdf);
    } catch (const Firebird::FbException &e) {
        std::fprintf(stderr, "%s\n", fisokuma::hataMetni(e).c_str());
    }
    const double sure = double(saat.nsecsElapsed()) / 1e9;
    if (sonuc != 0)
        return 4;
    double tepe = 0;
    QFile f(u"/proc/self/status"_s);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &satir : f.readAll().split('\n'))
            if (satir.startsWith("VmHWM:"))
                tepe = satir.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    std::printf("%f %f %lld\n", sure, tepe, qlonglong(QFileInfo(pdf).size()));
    return 0;
}
