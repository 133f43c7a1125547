#pragma once

// Workbooks and text files the import tests write: .xlsx through libxlsxwriter, Excel 97-2003 .xls byte by byte,
// any other file as its bytes.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstring>

namespace tablo_dosyalari {

using namespace Qt::StringLiterals;

// One cell of a workbook the test writes: text, number or a date kept as its serial number.
struct THucre
{
    int Satir, Sutun;
    QVariant Deger;
};

inline void xlsxYaz(const QString &yol, const QList<THucre> &hucreler, bool satirIciDizeler = false)
{
    const QByteArray ad = QFile::encodeName(yol);
    lxw_workbook_options secenekler = {};
    // In constant-memory mode the writer keeps texts inline in the sheet instead of the shared-string table.
    secenekler.constant_memory = satirIciDizeler ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *kitap = workbook_new_opt(ad.constData(), &secenekler);
    ASSERT_NE(kitap, nullptr);
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Liste");
    lxw_format *tarihBicimi = workbook_add_format(kitap);
    format_set_num_format(tarihBicimi, "dd.mm.yyyy");
    for (const THucre &h : hucreler) {
        if (h.Deger.typeId() == QMetaType::QString) {
            worksheet_write_string(sayfa, lxw_row_t(h.Satir), lxw_col_t(h.Sutun),
                                   h.Deger.toString().toUtf8().constData(), nullptr);
        } else if (h.Deger.typeId() == QMetaType::QDate) {
            const QDate t = h.Deger.toDate();
            lxw_datetime dt = {t.year(), t.month(), t.day(), 0, 0, 0};
            worksheet_write_datetime(sayfa, lxw_row_t(h.Satir), lxw_col_t(h.Sutun), &dt, tarihBicimi);
        } else {
            worksheet_write_number(sayfa, lxw_row_t(h.Satir), lxw_col_t(h.Sutun), h.Deger.toDouble(), nullptr);
        }
    }
    ASSERT_EQ(workbook_close(kitap), LXW_NO_ERROR);
}

inline void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// An Excel 97-2003 workbook written here byte by byte: one BIFF8 sheet with shared strings and numbers in a
// compound file of one FAT sector, one directory sector and the workbook stream (padded to the size below which
// a compound file would keep it in its mini stream).
inline QByteArray xlsKitabi(const QList<THucre> &hucreler)
{
    const auto u16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto u32 = [&](QByteArray &b, quint32 v) {
        u16(b, quint16(v & 0xffff));
        u16(b, quint16(v >> 16));
    };
    const auto kayit = [&](QByteArray &b, quint16 tur, const QByteArray &govde) {
        u16(b, tur);
        u16(b, quint16(govde.size()));
        b.append(govde);
    };
    const auto bof = [&](quint16 tur) {
        QByteArray g;
        u16(g, 0x0600);
        u16(g, tur);
        u16(g, 0x0DBB);
        u16(g, 0x07CC);
        u32(g, 0);
        u32(g, 0x06);
        return g;
    };
    const auto utf16 = [&](QByteArray &b, const QString &m) {
        for (const QChar c : m)
            u16(b, c.unicode());
    };
    QStringList dizeler;
    for (const THucre &h : hucreler)
        if (h.Deger.typeId() == QMetaType::QString && !dizeler.contains(h.Deger.toString()))
            dizeler << h.Deger.toString();

    QByteArray genel;
    kayit(genel, 0x0809, bof(0x0005));
    QByteArray sayfaKaydi;
    u32(sayfaKaydi, 0); // the sheet's offset, filled in below
    sayfaKaydi.append(char(0)).append(char(0)).append(char(5)).append(char(1));
    utf16(sayfaKaydi, u"Liste"_s);
    const qsizetype sayfaKonumuYeri = genel.size() + 4;
    kayit(genel, 0x0085, sayfaKaydi);
    QByteArray sst;
    u32(sst, quint32(dizeler.size()));
    u32(sst, quint32(dizeler.size()));
    for (const QString &d : dizeler) {
        u16(sst, quint16(d.size()));
        sst.append(char(1));
        utf16(sst, d);
    }
    kayit(genel, 0x00FC, sst);
    kayit(genel, 0x000A, {});

    QByteArray sayfa;
    kayit(sayfa, 0x0809, bof(0x0010));
    int sonSatir = 0, sonSutun = 0;
    for (const THucre &h : hucreler) {
        sonSatir = qMax(sonSatir, h.Satir);
        sonSutun = qMax(sonSutun, h.Sutun);
    }
    QByteArray boyut;
    u32(boyut, 0);
    u32(boyut, quint32(sonSatir + 1));
    u16(boyut, 0);
    u16(boyut, quint16(sonSutun + 1));
    u16(boyut, 0);
    kayit(sayfa, 0x0200, boyut);
    for (const THucre &h : hucreler) {
        QByteArray g;
        u16(g, quint16(h.Satir));
        u16(g, quint16(h.Sutun));
        u16(g, 0);
        if (h.Deger.typeId() == QMetaType::QString) {
            u32(g, quint32(dizeler.indexOf(h.Deger.toString())));
            kayit(sayfa, 0x00FD, g);
        } else {
            const double d = h.Deger.toDouble();
            quint64 bitler;
            std::memcpy(&bitler, &d, sizeof bitler);
            u32(g, quint32(bitler & 0xffffffffu));
            u32(g, quint32(bitler >> 32));
            kayit(sayfa, 0x0203, g);
        }
    }
    kayit(sayfa, 0x000A, {});

    QByteArray akis = genel;
    const quint32 sayfaKonumu = quint32(genel.size());
    for (int i = 0; i < 4; ++i)
        akis[sayfaKonumuYeri + i] = char((sayfaKonumu >> (8 * i)) & 0xff);
    akis.append(sayfa);
    if (akis.size() < 4096)
        akis.append(QByteArray(4096 - akis.size(), '\0'));
    const int akisSektoru = int((akis.size() + 511) / 512);
    akis.append(QByteArray(akisSektoru * 512 - akis.size(), '\0'));

    constexpr quint32 kSon = 0xFFFFFFFE, kBos = 0xFFFFFFFF, kFat = 0xFFFFFFFD;
    QByteArray dosya;
    dosya.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    dosya.append(QByteArray(16, '\0'));
    u16(dosya, 0x003E);
    u16(dosya, 0x0003);
    u16(dosya, 0xFFFE);
    u16(dosya, 9);
    u16(dosya, 6);
    dosya.append(QByteArray(6, '\0'));
    u32(dosya, 0);    // directory sectors (none counted in version 3)
    u32(dosya, 1);    // FAT sectors
    u32(dosya, 1);    // first directory sector
    u32(dosya, 0);    // transaction signature
    u32(dosya, 4096); // mini stream cut-off
    u32(dosya, kSon); // no mini FAT
    u32(dosya, 0);
    u32(dosya, kSon); // no further DIFAT
    u32(dosya, 0);
    u32(dosya, 0); // the FAT is sector 0
    while (dosya.size() < 512)
        u32(dosya, kBos);

    QByteArray fat;
    u32(fat, kFat);
    u32(fat, kSon);
    for (int i = 0; i < akisSektoru; ++i)
        u32(fat, i + 1 < akisSektoru ? quint32(3 + i) : kSon);
    while (fat.size() < 512)
        u32(fat, kBos);
    dosya.append(fat);

    const auto girdi = [&](const QString &ad, quint8 tur, quint32 cocuk, quint32 baslangic, quint32 boy) {
        QByteArray g;
        utf16(g, ad);
        g.append(QByteArray(64 - g.size(), '\0'));
        u16(g, quint16((ad.size() + 1) * 2));
        g.append(char(tur)).append(char(1));
        u32(g, kBos);
        u32(g, kBos);
        u32(g, cocuk);
        g.append(QByteArray(16 + 4 + 16, '\0'));
        u32(g, baslangic);
        u32(g, boy);
        u32(g, 0);
        return g;
    };
    QByteArray dizin = girdi(u"Root Entry"_s, 5, 1, kSon, 0) + girdi(u"Workbook"_s, 2, kBos, 2, quint32(akis.size()));
    while (dizin.size() < 512) {
        QByteArray bos(128, '\0');
        for (int i = 68; i < 80; ++i)
            bos[i] = char(0xFF);
        dizin.append(bos);
    }
    dosya.append(dizin);
    dosya.append(akis);
    return dosya;
}

} // namespace tablo_dosyalari
