// Transfer templates and spreadsheet imports on a real embedded database, with workbooks written here by
// libxlsxwriter and text files written byte by byte.
#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "common/Sifreleme.h"
#include "database/FbVeritabani.h"
#include "database/OfisSorgulari.h"
#include "firms/AktarimSablon_Detay.h"
#include "firms/aktarim/TabloAktarim.h"
#include "firms/aktarim/TabloOkuyucular.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "tests/firms/TabloDosyalari.h"
#include "tests/support/TestVeritabani.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <cmath>
#include <cstring>
#include <functional>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace tablo_dosyalari;

namespace {

// A workbook packed here part by part, for the parts a spreadsheet program would never write; the reader finds its
// first sheet at the default place when the workbook part is missing.
// With sakla the parts are stored as they are, not packed, so that a test can find their bytes in the file.
void paketYaz(const QString &yol, const QList<std::pair<const char *, QByteArray>> &parcalar, bool sakla = false)
{
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    ASSERT_NE(z, nullptr) << hata;
    for (const auto &[ad, icerik] : parcalar) {
        zip_source_t *kaynak = zip_source_buffer(z, icerik.constData(), zip_uint64_t(icerik.size()), 0);
        ASSERT_NE(kaynak, nullptr);
        const zip_int64_t sira = zip_file_add(z, ad, kaynak, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(sira, 0) << zip_strerror(z);
        if (sakla) {
            ASSERT_EQ(zip_set_file_compression(z, zip_uint64_t(sira), ZIP_CM_STORE, 0), 0);
        }
    }
    // the buffers are read while the archive is closed
    ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);
}

// The first sheet of rows given as XML text.
void sayfaYaz(const QString &yol, const QByteArray &satirlar, const QByteArray &ek = {})
{
    paketYaz(yol, {{"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                                                "2006/main\"><sheetData>" +
                                                    satirlar + "</sheetData>" + ek + "</worksheet>"}});
}

QByteArray satirIciHucre(const QByteArray &ref, const QByteArray &metin)
{
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + metin + "</t></is></c>";
}

TSablonKaydi sablon(int islemTuru, const QStringList &sutunlar, int ilkSatir = 2, QChar ondalik = u',')
{
    TSablonKaydi s;
    s.KODU = u"T1"_s;
    s.ISLEM_TURU = islemTuru;
    s.BASLANGIC_SATIR_NO = ilkSatir;
    s.ONDALIK_AYRAC = ondalik;
    for (int i = 0; i < sutunlar.size(); ++i)
        s.SutunDegerleri[size_t(i)] = sutunlar.at(i);
    return s;
}

class AktarimTesti : public TamVeritabaniTesti
{
protected:
    QTemporaryDir dosyalar;
    QStringList mesajlar;
    // the answer to every message box
    TMesajDugmesi cevap = dgEvet;
    std::function<int(QDialog &)> modalCevabi;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        SifrelemeAnahtarDosyasiAta(dosyalar.filePath(u"anahtar"_s));
        FirmaSec(u"F1"_s, 2024);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return cevap;
        });
        ModalYanitlayiciAta([this](QDialog &d) { return modalCevabi ? modalCevabi(d) : int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        TamVeritabaniTesti::TearDown();
    }
    QString yol(const char *ad) const { return dosyalar.filePath(QString::fromLatin1(ad)); }
    int sayi(const QString &tablo) { return Tek(u"SELECT COUNT(*) FROM %1"_s.arg(tablo), true).toInt(); }
};

// ---- Readers ----

TEST_F(AktarimTesti, WorkbooksAndTextFilesReadIntoTheSameCells)
{
    const QList<THucre> hucreler = {{0, 0, u"Ünvan"_s},
                                    {1, 0, u"Çağrı Işık Şahin"_s},
                                    {1, 1, 1234.5},
                                    {1, 3, u"ğüşiöç"_s},
                                    {2, 2, QDate(2024, 2, 29)}};
    const struct
    {
        const char *ad;
        bool satirIci;
    } kitaplar[] = {{"ortak.xlsx", false}, {"satirici.xlsx", true}};
    for (const auto &k : kitaplar) {
        xlsxYaz(yol(k.ad), hucreler, k.satirIci);
        TTabloVerisi v;
        QString hata;
        ASSERT_TRUE(TabloDosyasiOku(yol(k.ad), v, hata)) << hata.toStdString();
        ASSERT_EQ(v.size(), 3) << k.ad;
        EXPECT_EQ(v[0], QList<QVariant>{u"Ünvan"_s}) << k.ad;
        ASSERT_EQ(v[1].size(), 4) << k.ad;
        EXPECT_EQ(v[1][0].toString(), u"Çağrı Işık Şahin"_s) << k.ad;
        EXPECT_EQ(v[1][1], QVariant(1234.5)) << k.ad;
        EXPECT_FALSE(v[1][2].isValid()) << k.ad;
        EXPECT_EQ(v[1][3].toString(), u"ğüşiöç"_s) << k.ad;
        // a date is the serial number of its day
        EXPECT_EQ(v[2].value(2), QVariant(double(QDate(1899, 12, 30).daysTo(QDate(2024, 2, 29))))) << k.ad;
    }

    // text files: the separator found outside quotes, quotes, UTF-8 with its mark and Windows-1254
    QStringEncoder turkce("windows-1254");
    ASSERT_TRUE(turkce.isValid());
    const struct
    {
        const char *ad;
        QByteArray icerik;
    } metinler[] = {
        {"noktali.csv", "\xEF\xBB\xBF"
                        "Kod;Ad;Tutar\r\n001;\"Şeker; toz\";1.234,56\r\n"},
        {"sekme.txt", "Kod\tAd\tTutar\n001\t\"Şeker; toz\"\t1.234,56\n"},
        {"virgul.csv", "Kod,Ad,Tutar\n001,\"Şeker; toz\",\"1.234,56\"\n"},
        {"turkce.csv", QByteArray(turkce.encode(u"Kod;Ad;Tutar\n001;\"Şeker; toz\";1.234,56\n"_s))},
    };
    for (const auto &m : metinler) {
        dosyaYaz(yol(m.ad), m.icerik);
        TTabloVerisi v;
        QString hata;
        ASSERT_TRUE(TabloDosyasiOku(yol(m.ad), v, hata)) << hata.toStdString();
        ASSERT_EQ(v.size(), 2) << m.ad;
        EXPECT_EQ(v[1], (QList<QVariant>{u"001"_s, u"Şeker; toz"_s, u"1.234,56"_s})) << m.ad;
    }
    dosyaYaz(yol("tirnak.csv"), "A;B\n\"iki\nsatır \"\"alıntı\"\"\";;\n");
    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol("tirnak.csv"), v, hata));
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[1], (QList<QVariant>{u"iki\nsatır \"alıntı\""_s, QVariant(), QVariant()}));
}

TEST_F(AktarimTesti, AFileThatCannotBeReadSaysWhy)
{
    dosyaYaz(yol("bozuk.xlsx"), "PK\x03\x04 bu bir zip değil");
    dosyaYaz(yol("bozuk.xls"), "bu bir çalışma kitabı değil");
    dosyaYaz(yol("liste.pdf"), "%PDF");
    const struct
    {
        QString yol;
        QString parca;
    } durumlar[] = {{yol("bozuk.xlsx"), u"xlsx"_s},
                    {yol("bozuk.xls"), u"Excel 97-2003"_s},
                    {yol("liste.pdf"), u"türü aktarılamaz"_s},
                    {yol("yok.csv"), u"bulunamadı"_s}};
    for (const auto &d : durumlar) {
        TTabloVerisi v;
        QString hata;
        EXPECT_FALSE(TabloDosyasiOku(d.yol, v, hata)) << d.yol.toStdString();
        EXPECT_TRUE(hata.contains(d.parca)) << hata.toStdString();
    }
}

TEST_F(AktarimTesti, AnExcel97WorkbookImportsToo)
{
    dosyaYaz(yol("urunler.xls"), xlsKitabi({{0, 0, u"Kod"_s},
                                            {1, 0, u"Ü-01"_s},
                                            {1, 1, u"Çiğ köfte ığüşöç"_s},
                                            {1, 2, 12.5},
                                            {2, 0, 1002.0},
                                            {2, 1, u"Şalgam"_s}}));
    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol("urunler.xls"), v, hata)) << hata.toStdString();
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[1], (QList<QVariant>{u"Ü-01"_s, u"Çiğ köfte ığüşöç"_s, 12.5}));
    // rows without cells are left out, as in an xlsx
    dosyaYaz(yol("seyrek.xls"), xlsKitabi({{0, 0, u"Kod"_s}, {4, 1, u"Ad"_s}}));
    ASSERT_TRUE(TabloDosyasiOku(yol("seyrek.xls"), v, hata)) << hata.toStdString();
    EXPECT_EQ(v.keys(), (QList<int>{0, 4}));
    EXPECT_EQ(v[4], (QList<QVariant>{QVariant(), u"Ad"_s}));
    const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s, {}, u"C"_s}), yol("urunler.xls"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(
        Satirlar(u"SELECT URUN_KODU, URUN_ADI, DONEM_BASI_MIKTAR FROM PEL_URUN_TANIMLARI ORDER BY URUN_KODU"_s, true),
        (QList<QVector<QVariant>>{{u"1002"_s, u"Şalgam"_s, QVariant()}, {u"Ü-01"_s, u"Çiğ köfte ığüşöç"_s, 12.5}}));
}

// Files no spreadsheet program writes, made to cost gigabytes or hours: each is refused while it is read, with
// the reason, and never holds more than its bounds.
TEST(TabloOkuyuculari, FilesPastTheBoundsAreRefusedWithTheReason)
{
    QTemporaryDir klasor;
    const auto yol = [&](const char *ad) { return klasor.filePath(QString::fromLatin1(ad)); };
    const auto satirlar = [](int ilk, int son, const QByteArray &sutun) {
        QByteArray b;
        for (int r = ilk; r <= son; ++r)
            b += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"" + sutun + QByteArray::number(r) +
                 "\"><v>1</v></c></row>";
        return b;
    };

    sayfaYaz(yol("uzak.xlsx"), "<row r=\"2000000000\">" + satirIciHucre("A2000000000", "x") + "</row>");
    sayfaYaz(yol("yuzmilyon.xlsx"), "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"100000000\">" +
                                        satirIciHucre("B100000000", "x") + "</row>");
    sayfaYaz(yol("harfler.xlsx"), "<row r=\"1\"><c r=\"AAAAAAAAAAAAAAAA1\"><v>1</v></c></row>");
    sayfaYaz(yol("xfe.xlsx"), "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>");
    sayfaYaz(yol("uzunhucre.xlsx"), "<row r=\"3\">" + satirIciHucre("C3", QByteArray(32768, 'x')) + "</row>");
    // each row holds the empty cells before its last column
    sayfaYaz(yol("hucreler.xlsx"), satirlar(1, 245, "XFD"));
    // one shared string of a 50 000-character entity referenced 20 000 times: a billion characters
    paketYaz(yol("varlik.xlsx"),
             {{"xl/sharedStrings.xml", "<!DOCTYPE sst [<!ENTITY e \"" + QByteArray(50000, 'x') + "\">]><sst><si><t>" +
                                           QByteArray("&e;").repeated(20000) + "</t></si></sst>"},
              {"xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>"}});
    // a sheet that unpacks to a thousand times its packed size, from a zip of a few hundred kilobytes
    {
        QByteArray dolgu;
        const QByteArray yorum = "<!--" + QByteArray(1024 * 1024, 'x') + "-->";
        dolgu.reserve(257 * yorum.size());
        for (int i = 0; i < 257; ++i)
            dolgu += yorum;
        sayfaYaz(yol("dolgu.xlsx"), satirlar(1, 1, "A"), dolgu);
        ASSERT_LT(QFileInfo(yol("dolgu.xlsx")).size(), 2 * 1024 * 1024);
        // the same sheet stating a size of 1000 bytes in both of the package's headers, read as it unpacks
        QFile f(yol("dolgu.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray yalan = f.readAll();
        const auto boyYaz = [&](qsizetype konum) { qToLittleEndian<quint32>(1000, yalan.data() + konum); };
        ASSERT_TRUE(yalan.startsWith("PK\x03\x04"));
        boyYaz(22);
        const qsizetype dizin = yalan.lastIndexOf("PK\x01\x02");
        ASSERT_GT(dizin, 0);
        boyYaz(dizin + 24);
        dosyaYaz(yol("yalan.xlsx"), yalan);
    }
    // a cell of a megabyte of empty elements
    sayfaYaz(yol("kocahucre.xlsx"), satirlar(1, 2, "A") + "<row r=\"3\"><c r=\"A3\">" +
                                        QByteArray("<x/>").repeated(300000) + "<v>1</v></c></row>");
    dosyaYaz(yol("tirnak.csv"), "Kod;Ad\n1;\"açık\n2;kalan\n");
    dosyaYaz(yol("uzun.csv"), "Kod;Ad\n" + QByteArray(32768, 'x') + ";a\n");
    dosyaYaz(yol("sutunlar.csv"), "Kod\n" + QByteArray(16384, ';') + "\n");
    dosyaYaz(yol("satirlar.csv"), QByteArray("1\n").repeated(1048577));

    const struct
    {
        const char *ad;
        QString parca;
    } durumlar[] = {
        {"uzak.xlsx", u"2000000000. satırı var; en çok 1048576 satır okunabilir."_s},
        {"yuzmilyon.xlsx", u"100000000. satırı var; en çok 1048576 satır okunabilir."_s},
        {"harfler.xlsx", u"1. satırda bir hücre XFD sütununun ötesinde; en çok 16384 sütun okunabilir."_s},
        {"xfe.xlsx", u"1. satırda bir hücre XFD sütununun ötesinde"_s},
        {"uzunhucre.xlsx", u"3. satır, C sütunundaki hücre 32767 karakterden uzun."_s},
        {"hucreler.xlsx", u"en çok 4000000 hücre okunabilir; dosyayı bölerek aktarın."_s},
        {"varlik.xlsx", u"bir çalışma kitabında olmayan bir DTD var"_s},
        {"kocahucre.xlsx", u"3. satırda bir hücre 1 MB'ı aşıyor."_s},
        {"dolgu.xlsx", u"\"xl/worksheets/sheet1.xml\" parçası açıldığında sıkıştırılmış boyunun 200 katını aşıyor"_s},
        {"yalan.xlsx", u"\"xl/worksheets/sheet1.xml\" parçası açıldığında sıkıştırılmış boyunun 200 katını aşıyor"_s},
        {"tirnak.csv", u"2. satırda açılan tırnak kapanmıyor."_s},
        {"uzun.csv", u"2. satır, A sütunundaki hücre 32767 karakterden uzun."_s},
        {"sutunlar.csv", u"2. satırda bir hücre XFD sütununun ötesinde"_s},
        {"satirlar.csv", u"1048577. satırı var; en çok 1048576 satır okunabilir."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TTabloVerisi v;
        QString hata;
        EXPECT_FALSE(TabloDosyasiOku(yol(d.ad), v, hata)) << v.size() << " satır";
        EXPECT_TRUE(hata.startsWith(u"\"%1\" dosyası okunamadı: "_s.arg(yol(d.ad)))) << hata.toStdString();
        EXPECT_TRUE(hata.contains(d.parca)) << hata.toStdString();
        EXPECT_TRUE(v.isEmpty());
    }
}

// A sheet written as libzip packs it, row by row from the generator, so that the test never holds its XML.
class TUretilenSayfa
{
public:
    TUretilenSayfa(int satirlar, int sutunlar) : fSatirlar(satirlar), fSutunlar(sutunlar) {}
    static zip_int64_t Cagri(void *p, void *veri, zip_uint64_t boy, zip_source_cmd_t komut)
    {
        auto *s = static_cast<TUretilenSayfa *>(p);
        switch (komut) {
        case ZIP_SOURCE_OPEN:
            s->fSatir = 0;
            s->fTampon = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
            s->fKonum = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            while (s->fKonum == s->fTampon.size() && s->fSatir <= s->fSatirlar)
                s->sonraki();
            const qsizetype n = qMin(qsizetype(boy), s->fTampon.size() - s->fKonum);
            std::memcpy(veri, s->fTampon.constData() + s->fKonum, size_t(n));
            s->fKonum += n;
            return n;
        }
        case ZIP_SOURCE_STAT: {
            auto *st = static_cast<zip_stat_t *>(veri);
            zip_stat_init(st);
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&s->fHata, veri, boy);
        default:
            return 0;
        }
    }
    qint64 Bayt = 0;

private:
    void sonraki()
    {
        fTampon.clear();
        fKonum = 0;
        if (fSatir == fSatirlar) {
            fTampon = "</sheetData></worksheet>";
        } else {
            const QByteArray r = QByteArray::number(fSatir + 1);
            fTampon += "<row r=\"" + r + "\">";
            for (int c = 0; c < fSutunlar; ++c)
                fTampon += "<c r=\"" + QByteArray(1, char('A' + c)) + r + "\" t=\"inlineStr\"><is><t>Ürün " + r +
                           " açıklaması, sütun " + QByteArray::number(c) + "</t></is></c>";
            fTampon += "</row>";
        }
        Bayt += fTampon.size();
        ++fSatir;
    }
    int fSatirlar, fSutunlar, fSatir = 0;
    QByteArray fTampon;
    qsizetype fKonum = 0;
    zip_error_t fHata{};
};

long tepeBellekKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// A real sheet past a quarter of a gigabyte and four million cells is read as it unpacks, one row at a time: only a
// table kept whole in memory is bounded by the cells it holds (the case of 245 full rows above).
TEST(TabloOkuyuculari, ALargeSheetIsReadRowByRowInLittleMemory)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"buyuk.xlsx"_s);
    constexpr int kSatir = 215'000, kSutun = 20;
    TUretilenSayfa sayfa(kSatir, kSutun);
    {
        int hata = 0;
        zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
        ASSERT_NE(z, nullptr);
        zip_source_t *kaynak = zip_source_function(z, &TUretilenSayfa::Cagri, &sayfa);
        const zip_int64_t sira = zip_file_add(z, "xl/worksheets/sheet1.xml", kaynak, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(sira, 0) << zip_strerror(z);
        // packed fast: the test is of the reading
        ASSERT_EQ(zip_set_file_compression(z, zip_uint64_t(sira), ZIP_CM_DEFLATE, 1), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    ASSERT_GT(sayfa.Bayt, 256LL * 1024 * 1024);
    ASSERT_GT(qint64(kSatir) * kSutun, TTabloSiniri::EnCokHucre);

    const long once = tepeBellekKb();
    qint64 satirlar = 0, hucreler = 0;
    QList<QVariant> son;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(
        yol,
        [&](int, QList<QVariant> &h) {
            ++satirlar;
            hucreler += h.size();
            son = h;
            return true;
        },
        hata))
        << hata.toStdString();
    EXPECT_EQ(satirlar, kSatir);
    EXPECT_EQ(hucreler, qint64(kSatir) * kSutun);
    EXPECT_EQ(son.value(19).toString(), u"Ürün 215000 açıklaması, sütun 19"_s);
    // the XML alone is several times this
    EXPECT_LT(tepeBellekKb() - once, 96 * 1024);
}

// A workbook whose parts would read as empty cells or rows without a place is refused, naming the part.
TEST(TabloOkuyuculari, AWorkbookWithAnUnreadablePartOrPlaceIsRefusedNamingIt)
{
    QTemporaryDir klasor;
    const auto yol = [&](const char *ad) { return klasor.filePath(QString::fromLatin1(ad)); };
    const QByteArray ikiDize = "<sst><si><t>bir</t></si><si><t>iki</t></si></sst>";
    const auto ortakHucre = [](const QByteArray &v) {
        return "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>" + v +
               "</v></c></row></sheetData></worksheet>";
    };
    const struct
    {
        const char *Ad;
        QByteArray Dizeler, Sayfa;
        QString Neden;
    } durumlar[] = {
        {"entities naming each other",
         "<!DOCTYPE sst [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><sst><si><t>&a;</t></si></sst>", ortakHucre("0"),
         u"\"xl/sharedStrings.xml\" parçasında bir çalışma kitabında olmayan bir DTD var."_s},
        {"shared strings cut short", "<sst><si><t>bir</t></si><si><t>ik", ortakHucre("0"),
         u"\"xl/sharedStrings.xml\" parçası (ortak metinler) okunamadı."_s},
        {"index past the table", ikiDize, ortakHucre("2"),
         u"1. satır, B sütunundaki hücre \"xl/sharedStrings.xml\" parçasında olmayan bir ortak metni (\"2\") "
         u"gösteriyor; parçada 2 metin var."_s},
        {"negative index", ikiDize, ortakHucre("-1"),
         u"1. satır, B sütunundaki hücre \"xl/sharedStrings.xml\" parçasında olmayan bir ortak metni (\"-1\") "
         u"gösteriyor; parçada 2 metin var."_s},
        {"index that is no number", ikiDize, ortakHucre("x"),
         u"1. satır, B sütunundaki hücre \"xl/sharedStrings.xml\" parçasında olmayan bir ortak metni (\"x\") "
         u"gösteriyor; parçada 2 metin var."_s},
        {"row 0", ikiDize, "<worksheet><sheetData><row r=\"0\"><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
         u"\"xl/worksheets/sheet1.xml\" parçasında \"0\" numaralı bir satır var; satır numaraları 1'den başlar."_s},
        {"row -3 after a good one", ikiDize,
         "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c></row><row r=\"-3\"><c t=\"s\"><v>1</v></c></row>"
         "</sheetData></worksheet>",
         u"\"xl/worksheets/sheet1.xml\" parçasında \"-3\" numaralı bir satır var; satır numaraları 1'den başlar."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        paketYaz(yol("k.xlsx"), {{"xl/sharedStrings.xml", d.Dizeler}, {"xl/worksheets/sheet1.xml", d.Sayfa}});
        TTabloVerisi v;
        QString hata;
        EXPECT_FALSE(TabloDosyasiOku(yol("k.xlsx"), v, hata));
        EXPECT_EQ(hata, u"\"%1\" dosyası okunamadı: "_s.arg(yol("k.xlsx")) + d.Neden);
    }
    // the good table and the last index read
    paketYaz(yol("k.xlsx"), {{"xl/sharedStrings.xml", ikiDize}, {"xl/worksheets/sheet1.xml", ortakHucre("1")}});
    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol("k.xlsx"), v, hata)) << hata.toStdString();
    EXPECT_EQ(v.value(0), (QList<QVariant>{u"bir"_s, u"iki"_s}));
}

// Shared strings and numbers read as they stand, whatever cells before them named: a string named again after
// others, two strings a thousand apart, a long one named twice; whole numbers, and numbers that are not, as the
// general reading of a number gives them.
TEST(TabloOkuyuculari, SharedStringsAndNumbersReadAsTheyStand)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"dizeler.xlsx"_s);
    QByteArray dizeler = "<sst>";
    for (int i = 0; i < 1100; ++i)
        dizeler += "<si><t>d" + QByteArray::number(i) + "</t></si>";
    const QString uzun = QString(100, u'ş');
    dizeler += "<si><r><t>" + uzun.left(50).toUtf8() + "</t></r><r><t>" + uzun.mid(50).toUtf8() + "</t></r></si></sst>";
    const int sirala[] = {5, 1029, 5, 1029, 1100, 1100, 1099};
    const char *sayilar[] = {"007", "-5", "123456789012345", "1234567890123456", "-0", "2.5", "1E3", " 7", "12a"};
    QByteArray satir = "<row r=\"1\">";
    int sutun = 0;
    const auto ref = [&] { return "r=\"" + SutunAdi(++sutun).toLatin1() + "1\""; };
    for (const int i : sirala)
        satir += "<c " + ref() + " t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
    for (const char *sayi : sayilar)
        satir += "<c " + ref() + "><v>" + sayi + "</v></c>";
    paketYaz(yol, {{"xl/sharedStrings.xml", dizeler},
                   {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + satir + "</row></sheetData></worksheet>"}});

    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol, v, hata)) << hata.toStdString();
    const QList<QVariant> hucreler = v.value(0);
    ASSERT_EQ(hucreler.size(), qsizetype(std::size(sirala) + std::size(sayilar)));
    const QStringList beklenen = {u"d5"_s, u"d1029"_s, u"d5"_s, u"d1029"_s, uzun, uzun, u"d1099"_s};
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        EXPECT_EQ(hucreler[i], QVariant(beklenen[i])) << i;
    }
    for (size_t i = 0; i < std::size(sayilar); ++i) {
        SCOPED_TRACE(sayilar[i]);
        const QVariant &h = hucreler[beklenen.size() + qsizetype(i)];
        double d = 0;
        if (!KatiReelOku(QString::fromLatin1(sayilar[i]), d, u'.')) {
            EXPECT_EQ(h, QVariant(QString::fromLatin1(sayilar[i])));
            continue;
        }
        ASSERT_EQ(h.typeId(), QMetaType::Double);
        EXPECT_EQ(h.toDouble(), d);
        EXPECT_EQ(std::signbit(h.toDouble()), std::signbit(d));
    }
}

// At the bounds themselves a sheet still reads, and a sheet holds only the rows it has: a cell in the last column
// of row 1 000 000 makes one row, which an import reads by its own number.
TEST_F(AktarimTesti, ASparseSheetAtTheBoundsHoldsOnlyItsRows)
{
    sayfaYaz(yol("seyrek.xlsx"), "<row r=\"1\">" + satirIciHucre("A1", "Kod") + "</row><row r=\"2\">" +
                                     satirIciHucre("A2", "U-1") + satirIciHucre("B2", QByteArray(32767, 'x')) +
                                     "</row><row r=\"1000000\">" + satirIciHucre("A1000000", "U-2") +
                                     satirIciHucre("B1000000", "Son") + satirIciHucre("C1000000", "çok") +
                                     satirIciHucre("XFD1000000", "en son") + "</row>");
    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol("seyrek.xlsx"), v, hata)) << hata.toStdString();
    EXPECT_EQ(v.size(), 3);
    EXPECT_EQ(v.value(0), QList<QVariant>{u"Kod"_s});
    EXPECT_EQ(v.value(1).value(1).toString().size(), 32767);
    ASSERT_EQ(v.value(999999).size(), 16384);
    EXPECT_EQ(v.value(999999).last(), QVariant(u"en son"_s));

    // the bad quantity is named by the row it stands on
    TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s, {}, u"C"_s}), yol("seyrek.xlsx"));
    EXPECT_FALSE(s.Basarili);
    ASSERT_EQ(s.Hatalar.size(), 2) << s.Mesaj().toStdString();
    EXPECT_TRUE(s.Hatalar.value(0).startsWith(u"2. satır, B sütunu: "_s)) << s.Mesaj().toStdString();
    EXPECT_TRUE(s.Hatalar.value(1).startsWith(u"1000000. satır, C sütunu: "_s)) << s.Mesaj().toStdString();
}

// A row that unpacks to more than a row is read whole at (a full row of texts) still reads, cell by cell, and no
// row before or after it is handed over twice: an import finds no key twice.
TEST_F(AktarimTesti, ARowPastTheSizeReadWholeStillReadsAndImports)
{
    QByteArray buyuk = satirIciHucre("A3", "U-2") + satirIciHucre("B3", "İki");
    for (int sutun = 3; sutun <= 16384; ++sutun)
        buyuk += satirIciHucre(SutunAdi(sutun).toLatin1() + "3", QByteArray(70, 'y'));
    ASSERT_GT(buyuk.size(), 1024 * 1024);
    sayfaYaz(yol("genis.xlsx"), "<row r=\"1\">" + satirIciHucre("A1", "Kod") + satirIciHucre("B1", "Ad") +
                                    "</row><row r=\"2\">" + satirIciHucre("A2", "U-1") + satirIciHucre("B2", "Bir") +
                                    "</row><row r=\"3\">" + buyuk + "</row><row r=\"4\">" + satirIciHucre("A4", "U-3") +
                                    satirIciHucre("B4", "Üç") + "</row>");
    TTabloVerisi v;
    QString hata;
    ASSERT_TRUE(TabloDosyasiOku(yol("genis.xlsx"), v, hata)) << hata.toStdString();
    EXPECT_EQ(v.keys(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(v.value(1), (QList<QVariant>{u"U-1"_s, u"Bir"_s}));
    ASSERT_EQ(v.value(2).size(), 16384);
    EXPECT_EQ(v.value(2).first(), QVariant(u"U-2"_s));
    EXPECT_EQ(v.value(2).last(), QVariant(QString(70, u'y')));
    EXPECT_EQ(v.value(3), (QList<QVariant>{u"U-3"_s, u"Üç"_s}));

    const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol("genis.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(s.Eklenen, 3);
}

// ---- Imports ----

TEST_F(AktarimTesti, AWorkbookImportsCurrentAccountsAndDatesIntoTheirTables)
{
    // current accounts: a tax number typed as a number, Turkish letters, a blank row and the heading skipped
    xlsxYaz(yol("cariler.xlsx"), {{0, 0, u"Vergi No"_s},
                                  {0, 1, u"Ünvan"_s},
                                  {1, 0, 1234567890.0},
                                  {1, 1, u"Çağlayan Gıda Ltd. Şti."_s},
                                  {1, 2, u"İSTANBUL"_s},
                                  {3, 0, u"10000000146"_s},
                                  {3, 1, u"Ayşe Öztürk"_s}});
    TAktarimSonucu s = DosyadanAktar(sablon(1, {u"A"_s, u"B"_s, {}, {}, {}, u"C"_s}), yol("cariler.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(s.Eklenen, 2);
    EXPECT_EQ(
        Satirlar(u"SELECT FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI, VERGI_DAIRESI FROM PEL_CARILER ORDER BY "
                 u"VERGI_TC_NO"_s,
                 true),
        (QList<QVector<QVariant>>{{u"F1"_s, 2024, u"10000000146"_s, u"Ayşe Öztürk"_s, QVariant()},
                                  {u"F1"_s, 2024, u"1234567890"_s, u"Çağlayan Gıda Ltd. Şti."_s, u"İSTANBUL"_s}}));
    // the optimiser is told of the loaded rows: two distinct tax numbers
    EXPECT_EQ(Satirlar(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IND_PEL_CARILER_TC'"_s, true),
              (QList<QVector<QVariant>>{{0.5}}));

    // the same file again adds nothing twice
    s = DosyadanAktar(sablon(1, {u"A"_s, u"B"_s}), yol("cariler.xlsx"));
    ASSERT_TRUE(s.Basarili);
    EXPECT_EQ(s.Eklenen, 0);
    EXPECT_EQ(s.Atlanan, 2);
    EXPECT_EQ(s.Mesaj(), u"0 kayıt aktarıldı. 2 kayıt zaten kayıtlı olduğu için aktarılmadı."_s);
    EXPECT_EQ(sayi(u"PEL_CARILER"_s), 2);

    // exchange rates: dates kept as serial numbers, shared by all firms, the year taken from the date
    xlsxYaz(yol("kurlar.xlsx"), {{0, 0, u"Tarih"_s},
                                 {1, 0, QDate(2024, 3, 1)},
                                 {1, 1, u"USD"_s},
                                 {1, 2, 32.1234},
                                 {2, 0, u"02.03.2024"_s},
                                 {2, 1, u"EUR"_s},
                                 {2, 2, u"34,5"_s}});
    s = DosyadanAktar(sablon(5, {u"A"_s, u"B"_s, u"C"_s}), yol("kurlar.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(Satirlar(u"SELECT TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS FROM KURLAR ORDER BY TARIH"_s, true),
              (QList<QVector<QVariant>>{
                  {QDate(2024, 3, 1), 2024, u"USD"_s, QVariant::fromValue(Currency::Ondalikli(32.1234))},
                  {QDate(2024, 3, 2), 2024, u"EUR"_s, QVariant::fromValue(Currency::Ondalikli(34.5))}}));
}

TEST_F(AktarimTesti, ATextFileImportsWithTheTemplatesDecimalSeparatorAndFirstRow)
{
    dosyaYaz(yol("urunler.csv"), "Ürün listesi\nKod;Ad;Miktar;Tutar\nÜ-01;Çikolata (ığüşöç);1.250,5;12.345,67\n"
                                 "Ü-02;Şeker;3;0,5\n");
    TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s, {}, u"C"_s, u"D"_s}, 3), yol("urunler.csv"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(s.Mesaj(), u"2 kayıt aktarıldı."_s);
    EXPECT_EQ(Satirlar(u"SELECT URUN_KODU, URUN_ADI, DONEM_BASI_MIKTAR, DONEM_BASI_TUTAR FROM PEL_URUN_TANIMLARI "
                       u"WHERE FIRMA_KODU='F1' AND YIL=2024 ORDER BY URUN_KODU"_s,
                       true),
              (QList<QVector<QVariant>>{
                  {u"Ü-01"_s, u"Çikolata (ığüşöç)"_s, 1250.5, QVariant::fromValue(Currency::Ondalikli(12345.67))},
                  {u"Ü-02"_s, u"Şeker"_s, 3.0, QVariant::fromValue(Currency::Ondalikli(0.5))}}));

    // a template with "." reads "1,250.5" the other way round
    dosyaYaz(yol("hesaplar.csv"), "Kod,Ad,KDV\n\"600 01\",\"Yurt İçi Satışlar\",\"1,250.5\"\n");
    s = DosyadanAktar(sablon(2, {u"1"_s, u"2"_s, u"3"_s}, 2, u'.'), yol("hesaplar.csv"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(Tek(u"SELECT KDV FROM PEL_MUH_HESAP_PLANI WHERE HESAP_KODU='600 01'"_s, true), QVariant(1250.5));
}

TEST_F(AktarimTesti, AFileWithOneBadCellImportsNothingAndNamesTheCell)
{
    const QString iyi = u"001;Şeker;5;10,5\n"_s;
    const struct
    {
        QString satir; // the file's third line, after a heading and a good row
        QString hata;
    } durumlar[] = {
        {u"002;Un;beş;1"_s, u"3. satır, C sütunu: Dönem Başı Miktar sayı olmalı (\"beş\")."_s},
        {u"002;Un;5;1,2,3"_s, u"3. satır, D sütunu: Dönem Başı Tutar sayı olmalı (\"1,2,3\")."_s},
        {u"002;;5;1"_s, u"3. satır, B sütunu: Ürün Adı boş olamaz."_s},
        {u"002;"_s + QString(76, u'ş') + u";5;1"_s,
         u"3. satır, B sütunu: Ürün Adı en çok 75 karakter olabilir (76 karakter yazılmış)."_s},
        {u"001;Un;5;1"_s, u"3. satır, A sütunu: Ürün Kodu 2. satırda da var."_s},
    };
    for (const auto &d : durumlar) {
        dosyaYaz(yol("bozuk.csv"), (u"Kod;Ad;Miktar;Tutar\n"_s + iyi + d.satir + u'\n').toUtf8());
        const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s, {}, u"C"_s, u"D"_s}), yol("bozuk.csv"));
        EXPECT_FALSE(s.Basarili) << d.satir.toStdString();
        EXPECT_EQ(s.Hatalar, QStringList{d.hata}) << s.Mesaj().toStdString();
        EXPECT_TRUE(s.Mesaj().startsWith(u"Dosyadan hiçbir kayıt aktarılmadı."_s));
        EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 0) << d.satir.toStdString();
    }

    // in a workbook too, and every bad cell is named, a wrong tax number and a wrong date among them
    xlsxYaz(yol("bozuk.xlsx"), {{1, 0, 1234567890.0},
                                {1, 1, u"İyi"_s},
                                {2, 0, u"12345"_s},
                                {2, 1, u"Kısa numara"_s},
                                {3, 0, u"1234567891"_s}});
    TAktarimSonucu s = DosyadanAktar(sablon(1, {u"A"_s, u"B"_s}), yol("bozuk.xlsx"));
    EXPECT_EQ(s.Hatalar,
              (QStringList{u"3. satır, A sütunu: Vergi / T.C. Kimlik No 10 ya da 11 rakam olmalı (\"12345\")."_s,
                           u"4. satır, B sütunu: Unvanı boş olamaz."_s}));
    EXPECT_EQ(sayi(u"PEL_CARILER"_s), 0);
    xlsxYaz(yol("tarih.xlsx"), {{1, 0, u"31.04.2024"_s}, {1, 1, u"USD"_s}});
    s = DosyadanAktar(sablon(5, {u"A"_s, u"B"_s}), yol("tarih.xlsx"));
    EXPECT_EQ(s.Hatalar, QStringList{u"2. satır, A sütunu: Tarih geçerli bir tarih olmalı (\"31.04.2024\")."_s});
    EXPECT_EQ(sayi(u"KURLAR"_s), 0);
}

// Tax and identity numbers read by the record screens' rule: the rows whose check digits fail are listed, and come
// in only after one question for all of them is answered "Evet"; "Hayır" brings the others alone.
TEST_F(AktarimTesti, RowsWhoseCheckDigitsFailAreListedAndComeInOnlyAfterOneYes)
{
    Calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             u"ONDALIK_AYRAK, E01D, E02D) VALUES ('CARI', 1, 'Cariler', 0, 2, ',', 'A', 'B')"_s);
    TGenel_AktarimSablon_Detay ekran;
    ASSERT_TRUE(ekran.SablonAc(Tek(u"SELECT ID FROM GNL_AKTARIM_SABLONLARI"_s).toInt()));
    // a valid tax number, a wrong one typed as a number, a wrong identity number, a valid one
    xlsxYaz(yol("cariler.xlsx"), {{0, 0, u"Vergi No"_s},
                                  {0, 1, u"Ünvan"_s},
                                  {1, 0, 1234567890.0},
                                  {1, 1, u"Doğru Vergi Ltd."_s},
                                  {2, 0, 1234567891.0},
                                  {2, 1, u"Yanlış Vergi Ltd."_s},
                                  {3, 0, u"12345678901"_s},
                                  {3, 1, u"Yanlış Kimlik"_s},
                                  {4, 0, u"10000000146"_s},
                                  {4, 1, u"Doğru Kimlik"_s}});
    const QString liste = u"3. satır, A sütunu (1234567891): Vergi numarasının kontrol hanesi tutmuyor.\n"
                          "4. satır, A sütunu (12345678901): T.C. kimlik numarasının kontrol hanesi tutmuyor."_s;
    const QString soru =
        u"Dosyanın 2 satırında vergi / T.C. kimlik numarasının kontrol hanesi tutmuyor:\n\n"_s + liste +
        u"\n\nBu satırlar yine de aktarılsın mı? \"Hayır\" derseniz yalnız diğer satırlar aktarılır."_s;
    const auto numaralar = [this] {
        QStringList n;
        for (const auto &s : Satirlar(u"SELECT VERGI_TC_NO FROM PEL_CARILER"_s, true))
            n << s[0].toString();
        n.sort();
        return n;
    };

    cevap = dgHayir;
    TAktarimSonucu s = ekran.Aktar(yol("cariler.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(mesajlar,
              (QStringList{soru, u"2 kayıt aktarıldı.\n\nVergi / T.C. kimlik numarasının kontrol hanesi tutmadığı için "
                                 "aktarılmayan 2 kayıt:\n"_s +
                                     liste}));
    EXPECT_EQ(numaralar(), (QStringList{u"10000000146"_s, u"1234567890"_s}));

    // the same file answered "Evet": the two stored already are skipped, the two held back come in
    cevap = dgEvet;
    mesajlar.clear();
    s = ekran.Aktar(yol("cariler.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(mesajlar, (QStringList{soru, u"2 kayıt aktarıldı. 2 kayıt zaten kayıtlı olduğu için aktarılmadı.\n\n"
                                           "Vergi / T.C. kimlik numarasının kontrol hanesi tutmadığı halde aktarılan 2 "
                                           "kayıt:\n"_s +
                                               liste}));
    EXPECT_EQ(numaralar(), (QStringList{u"10000000146"_s, u"1234567890"_s, u"12345678901"_s, u"1234567891"_s}));
    EXPECT_EQ(Tek(u"SELECT UNVANI FROM PEL_CARILER WHERE VERGI_TC_NO = '12345678901'"_s, true),
              QVariant(u"Yanlış Kimlik"_s));

    // without a question (an import the program runs by itself) they stay out
    Calistir(u"DELETE FROM PEL_CARILER"_s);
    s = DosyadanAktar(ekran.EditordekiSablon(), yol("cariler.xlsx"));
    ASSERT_TRUE(s.Basarili);
    EXPECT_EQ(s.Eklenen, 2);
    EXPECT_FALSE(s.KontrolHanesiOnaylandi);
    EXPECT_EQ(s.KontrolHanesiTutmayanlar.join(u'\n'), liste);
    EXPECT_EQ(numaralar(), (QStringList{u"10000000146"_s, u"1234567890"_s}));

    // numbers the record screens refuse are bad cells: nothing comes in and nothing is asked
    Calistir(u"DELETE FROM PEL_CARILER"_s);
    xlsxYaz(yol("sifir.xlsx"), {{1, 0, u"0000000000"_s},
                                {1, 1, u"Sıfır"_s},
                                {2, 0, u"01234567890"_s},
                                {2, 1, u"Sıfırla Başlayan"_s},
                                {3, 0, u"1234567891"_s},
                                {3, 1, u"Yanlış Vergi Ltd."_s}});
    mesajlar.clear();
    s = ekran.Aktar(yol("sifir.xlsx"));
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Hatalar, (QStringList{u"2. satır, A sütunu: Vergi / T.C. Kimlik No (\"0000000000\"): Yalnız "
                                      "sıfırlardan oluşan bir numara kaydedilemez."_s,
                                      u"3. satır, A sütunu: Vergi / T.C. Kimlik No (\"01234567890\"): T.C. kimlik "
                                      "numarası 0 ile başlayamaz."_s}));
    EXPECT_EQ(mesajlar, QStringList{s.Mesaj()});
    EXPECT_EQ(sayi(u"PEL_CARILER"_s), 0);
}

TEST_F(AktarimTesti, AStatementThatFailsMidwayLeavesNothingOfTheImport)
{
    // the database refuses the second row although every cell is good
    Calistir(u"ALTER TABLE PEL_URUN_TANIMLARI ADD CONSTRAINT CHK_AKTARIM_TESTI CHECK (URUN_ADI <> 'Yasak')"_s);
    Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (FIRMA_KODU, YIL, URUN_KODU, URUN_ADI) VALUES ('F1', 2024, 'K0', "
             u"'Önceden')"_s);
    dosyaYaz(yol("yarim.csv"), "Kod;Ad\nK1;Birinci\nK2;Yasak\nK3;Üçüncü\n");
    const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol("yarim.csv"));
    EXPECT_FALSE(s.Basarili);
    ASSERT_EQ(s.Hatalar.size(), 1);
    EXPECT_TRUE(s.Hatalar[0].startsWith(u"3. satır yazılamadı: "_s)) << s.Hatalar[0].toStdString();
    EXPECT_EQ(Satirlar(u"SELECT URUN_KODU FROM PEL_URUN_TANIMLARI"_s, true), (QList<QVector<QVariant>>{{u"K0"_s}}));
    // and the shared transaction holds nothing of it for a later commit either
    Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (FIRMA_KODU, YIL, URUN_KODU, URUN_ADI) VALUES ('F1', 2024, 'K9', "
             u"'Sonra')"_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_URUN_TANIMLARI"_s, true).toInt(), 2);
}

TEST_F(AktarimTesti, ATemplateThatCannotImportSaysSoBeforeReadingRows)
{
    dosyaYaz(yol("a.csv"), "x;y\n1;2\n");
    const struct
    {
        TSablonKaydi sablon;
        QString hata;
    } durumlar[] = {
        {sablon(99, {u"A"_s}), u"Şablonun işlem türü (99) tanınmıyor."_s},
        // a bank statement becomes a voucher, not rows of a table
        {sablon(6, {u"A"_s, u"B"_s, {}, {}, u"C"_s}),
         u"Banka ekstresi şablonları \"Excel'den Banka Aktar\" ekranından aktarılır."_s},
        {sablon(4, {u"A"_s}), u"Şablonda Ürün Adı alanının sütunu belirtilmemiş."_s},
        {sablon(4, {u"A"_s, u"B+"_s}), u"Şablonda Ürün Adı alanının sütunu (\"B+\") geçersiz."_s},
        {sablon(4, {u"A"_s, u"B"_s}, 5), u"Dosyada 5. satırdan sonra aktarılacak satır yok."_s},
    };
    for (const auto &d : durumlar) {
        const TAktarimSonucu s = DosyadanAktar(d.sablon, yol("a.csv"));
        EXPECT_FALSE(s.Basarili);
        EXPECT_EQ(s.Hatalar, QStringList{d.hata});
    }
    FirmaSec(QString(), 0);
    const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol("a.csv"));
    EXPECT_EQ(s.Hatalar, QStringList{u"Aktarım için önce bir firma seçin."_s});
    EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 0);
}

// An import writes its rows as the file is read: a file found damaged only after good rows (cut short, its XML
// broken, a row past the bounds, its packed bytes changed) says why and leaves nothing of them, not even for a
// later commit of the shared transaction.
TEST_F(AktarimTesti, AWorkbookFoundDamagedAfterGoodRowsImportsNothing)
{
    QByteArray iyi = "<row r=\"1\">" + satirIciHucre("A1", "Kod") + satirIciHucre("B1", "Ad") + "</row>";
    for (int r = 2; r <= 40; ++r) {
        const QByteArray n = QByteArray::number(r);
        iyi +=
            "<row r=\"" + n + "\">" + satirIciHucre("A" + n, "U-" + n) + satirIciHucre("B" + n, "Ürün " + n) + "</row>";
    }
    sayfaYaz(yol("kesik.xlsx"), iyi);
    {
        QFile f(yol("kesik.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    sayfaYaz(yol("bozukxml.xlsx"), iyi + "<row r=\"41\">" + satirIciHucre("A41", "U-41"));
    sayfaYaz(yol("uzak.xlsx"), iyi + "<row r=\"2000000\">" + satirIciHucre("A2000000", "U-son") + "</row>");
    // the last row's name changed in the file after it was packed: its check sum no longer holds
    paketYaz(yol("degismis.xlsx"),
             {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + iyi + "</sheetData></worksheet>"}}, true);
    {
        QFile f(yol("degismis.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        const qsizetype yer = b.indexOf("U-40");
        ASSERT_GT(yer, 0);
        b[yer + 2] = '5';
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(b), b.size());
    }
    const struct
    {
        const char *ad;
        QString hata;
    } durumlar[] = {
        {"kesik.xlsx", u"\"%1\" dosyası bir Excel çalışma kitabı (xlsx) olarak açılamadı."_s},
        {"bozukxml.xlsx", u"\"%1\" dosyasının ilk sayfası okunamadı."_s},
        {"uzak.xlsx", u"\"%1\" dosyası okunamadı: 2000000. satırı var; en çok 1048576 satır okunabilir."_s},
        {"degismis.xlsx", u"\"%1\" dosyasının ilk sayfası okunamadı."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol(d.ad));
        EXPECT_FALSE(s.Basarili);
        EXPECT_EQ(s.Hatalar, QStringList{d.hata.arg(yol(d.ad))});
        EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 0);
    }
    // the same rows whole import, and a commit after the failed ones brought none of theirs
    sayfaYaz(yol("iyi.xlsx"), iyi);
    Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (FIRMA_KODU, YIL, URUN_KODU, URUN_ADI) VALUES ('F1', 2024, 'K9', "
             u"'Sonra')"_s);
    EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 1);
    const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol("iyi.xlsx"));
    ASSERT_TRUE(s.Basarili) << s.Mesaj().toStdString();
    EXPECT_EQ(s.Eklenen, 39);
    EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 40);
}

// The messages are those of a file checked whole before any row is written: a statement refused on an early row
// gives way to a bad cell after it, and both give way to a file that cannot be read to its end.
TEST_F(AktarimTesti, ALaterBadCellOrUnreadableRestIsToldBeforeAStatementThatFailed)
{
    Calistir(u"ALTER TABLE PEL_URUN_TANIMLARI ADD CONSTRAINT CHK_AKTARIM_TESTI CHECK (URUN_ADI <> 'Yasak')"_s);
    const struct
    {
        QByteArray icerik;
        QString hata;
    } durumlar[] = {
        {"Kod;Ad\nK1;Birinci\nK2;Yasak\nK3;\n", u"4. satır, B sütunu: Ürün Adı boş olamaz."_s},
        {"Kod;Ad\nK1;Birinci\nK2;Yasak\nK3;;\nK4;\"açık\n",
         u"\"%1\" dosyası okunamadı: 5. satırda açılan tırnak kapanmıyor."_s.arg(yol("a.csv"))},
        {"Kod;Ad\nK1;Birinci\nK2;Yasak\nK3;Üçüncü\nK1;Tekrar\n", u"5. satır, A sütunu: Ürün Kodu 2. satırda da var."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.icerik.constData());
        dosyaYaz(yol("a.csv"), d.icerik);
        const TAktarimSonucu s = DosyadanAktar(sablon(4, {u"A"_s, u"B"_s}), yol("a.csv"));
        EXPECT_FALSE(s.Basarili);
        EXPECT_EQ(s.Hatalar, QStringList{d.hata});
        EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 0);
    }
}

// A key twice in a file is found however many keys came between: a product code among hundreds, and an exchange
// rate's date and currency together, where the same date in another currency is no second row.
TEST_F(AktarimTesti, AKeyTwiceInAFileIsFoundAmongManyRows)
{
    QByteArray urunler = "Kod;Ad\n";
    for (int i = 1; i <= 300; ++i)
        urunler += "P" + QByteArray::number(i) + ";Ürün " + QByteArray::number(i) + "\n";
    QByteArray kurlar = "Tarih;Döviz;Alış\n";
    for (int g = 0; g < 150; ++g)
        for (const char *doviz : {"USD", "EUR"})
            kurlar += QDate(2024, 1, 1).addDays(g).toString(u"dd.MM.yyyy"_s).toLatin1() + ";" + doviz + ";30,5\n";
    const struct
    {
        const char *ad;
        QByteArray icerik;
        TSablonKaydi sablon;
        QStringList hatalar;
        int eklenen;
    } durumlar[] = {
        {"urunler.csv",
         urunler + "P7;Tekrar\n",
         sablon(4, {u"A"_s, u"B"_s}),
         {u"302. satır, A sütunu: Ürün Kodu 8. satırda da var."_s},
         0},
        {"kurlar.csv", kurlar, sablon(5, {u"A"_s, u"B"_s, u"C"_s}), {}, 300},
        {"kurlar2.csv",
         kurlar + "05.01.2024;EUR;31\n",
         sablon(5, {u"A"_s, u"B"_s, u"C"_s}),
         {u"302. satır, A sütunu: Tarih 11. satırda da var."_s},
         0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        dosyaYaz(yol(d.ad), d.icerik);
        const TAktarimSonucu s = DosyadanAktar(d.sablon, yol(d.ad));
        EXPECT_EQ(s.Hatalar, d.hatalar);
        EXPECT_EQ(s.Eklenen, d.eklenen);
    }
    EXPECT_EQ(sayi(u"KURLAR"_s), 300);
    EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 0);
}

// ---- The screen ----

TEST_F(AktarimTesti, TheEditorSavesItsFieldsAndKeepsTheLoginColumnsAsTheyAre)
{
    const QString muhurlu = GizliMetinSifrele(u"Parola-1"_s);
    Calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             u"ONDALIK_AYRAK, OTURUM_ADRES, OTURUM_KULLANICI, OTURUM_PAROLA, E01D, E30D) VALUES ('CARI', 1, 'Eski', "
             u"0, 2, ',', '10.0.0.1', 'kullanıcı', '%1', 'A', 'Z')"_s.arg(muhurlu));
    const int id = Tek(u"SELECT ID FROM GNL_AKTARIM_SABLONLARI"_s).toInt();
    const auto oturum = [this] {
        return Satirlar(u"SELECT OTURUM_ADRES, OTURUM_KULLANICI, OTURUM_PAROLA FROM GNL_AKTARIM_SABLONLARI"_s, true);
    };
    const auto onceki = oturum();

    TGenel_AktarimSablon_Detay ekran;
    ASSERT_EQ(ekran.SablonSayisi(), 1);
    ASSERT_TRUE(ekran.SablonAc(id));
    // no editor of the screen shows the login columns
    for (QLineEdit *e : ekran.findChildren<QLineEdit *>())
        for (const QString &gizli : {u"10.0.0.1"_s, u"kullanıcı"_s, muhurlu, u"Parola-1"_s}) {
            EXPECT_NE(e->text(), gizli) << e->objectName().toStdString();
        }
    ekran.findChild<QLineEdit *>(u"edSablonAdi"_s)->setText(u"Cari hesaplar (banka)"_s);
    ekran.findChild<QComboBox *>(u"cbDosyaTuru"_s)->setCurrentIndex(adtMetin);
    ekran.findChild<QSpinBox *>(u"spBaslangicSatirNo"_s)->setValue(4);
    ekran.findChild<QLineEdit *>(u"edOndalikAyrac"_s)->setText(u"."_s);
    ekran.SutunYaz(u"UNVANI"_s, u"c"_s);
    ASSERT_TRUE(ekran.Kaydet()) << mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(oturum(), onceki);
    TSablonKaydi s;
    ASSERT_TRUE(AktarimSablonuOku(u"CARI"_s, 0, s, 1));
    EXPECT_EQ(s.SABLON_ADI, u"Cari hesaplar (banka)"_s);
    EXPECT_EQ(s.DOSYA_TURU, int(adtMetin));
    EXPECT_EQ(s.BASLANGIC_SATIR_NO, 4);
    EXPECT_EQ(s.ONDALIK_AYRAC, QChar(u'.'));
    EXPECT_EQ(s.SutunDegerleri[0], u"A"_s);
    EXPECT_EQ(s.SutunDegerleri[1], u"C"_s);
    // a column of a field the kind does not have stays
    EXPECT_EQ(s.SutunDegerleri[29], u"Z"_s);
    // the reader hands the sealed password on opened
    EXPECT_EQ(s.OTURUM_PAROLA, u"Parola-1"_s);

    // refused saves change nothing
    const struct
    {
        const char *alan;
        QString deger;
        QString mesaj;
    } hatalar[] = {
        {"edKodu", QString(), u"Şablon kodunu yazın."_s},
        {"edOndalikAyrac", u";"_s, u"Ondalık ayracı virgül (,) ya da nokta (.) olmalı."_s},
        {"UNVANI", u"A1"_s,
         u"Unvanı alanının sütunu (\"A1\") geçersiz: A, B, ... IV ya da 1 ile 256 arası bir sayı yazın."_s},
        {"UNVANI", QString(), u"Unvanı alanının okunacağı sütunu yazın."_s},
    };
    for (const auto &h : hatalar) {
        ASSERT_TRUE(ekran.SablonAc(id));
        if (QLineEdit *e = ekran.findChild<QLineEdit *>(QString::fromLatin1(h.alan)))
            e->setText(h.deger);
        else
            ekran.SutunYaz(QString::fromLatin1(h.alan), h.deger);
        mesajlar.clear();
        EXPECT_FALSE(ekran.Kaydet()) << h.alan;
        EXPECT_EQ(mesajlar, QStringList{h.mesaj});
    }
    EXPECT_EQ(Tek(u"SELECT SABLON_ADI FROM GNL_AKTARIM_SABLONLARI"_s, true), QVariant(u"Cari hesaplar (banka)"_s));

    // a new template: a code taken in the same kind is refused, another kind may have it
    ekran.YeniSablon();
    ekran.findChild<QLineEdit *>(u"edKodu"_s)->setText(u"CARI"_s);
    ekran.findChild<QLineEdit *>(u"edSablonAdi"_s)->setText(u"Yeni"_s);
    ekran.SutunYaz(u"VERGI_TC_NO"_s, u"A"_s);
    ekran.SutunYaz(u"UNVANI"_s, u"B"_s);
    mesajlar.clear();
    EXPECT_FALSE(ekran.Kaydet());
    EXPECT_EQ(mesajlar, QStringList{u"\"Cari Hesaplar\" işlem türünde \"CARI\" kodlu bir şablon zaten var."_s});
    auto *tur = ekran.findChild<QComboBox *>(u"cbIslemTuru"_s);
    tur->setCurrentIndex(tur->findData(4));
    ekran.SutunYaz(u"URUN_KODU"_s, u"A"_s);
    ekran.SutunYaz(u"URUN_ADI"_s, u"B"_s);
    ASSERT_TRUE(ekran.Kaydet()) << mesajlar.join(u" | "_s).toStdString();
    EXPECT_GT(ekran.AcikSablonID(), id);
    EXPECT_EQ(ekran.SablonSayisi(), 2);
    ASSERT_TRUE(AktarimSablonuOku(u"CARI"_s, 0, s, 4));
    EXPECT_EQ(s.SutunDegerleri[1], u"B"_s);

    // delete after the question
    ASSERT_TRUE(ekran.Sil());
    EXPECT_EQ(ekran.SablonSayisi(), 1);
    EXPECT_EQ(oturum(), onceki);
}

TEST_F(AktarimTesti, TheImportCommandImportsTheChosenFileByTheOpenTemplate)
{
    Calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             u"ONDALIK_AYRAK, E01D, E02D, E04D) VALUES ('URUN', 4, 'Ürünler', 0, 2, ',', 'A', 'B', 'C')"_s);
    xlsxYaz(yol("urunler.xlsx"), {{0, 0, u"Kod"_s}, {1, 0, u"Ü1"_s}, {1, 1, u"Çay"_s}, {1, 2, 2.5}});
    TGenel_AktarimSablon_Detay ekran;
    ASSERT_TRUE(ekran.SablonAc(Tek(u"SELECT ID FROM GNL_AKTARIM_SABLONLARI"_s).toInt()));
    QString sorulan;
    modalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<QFileDialog *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        sorulan = f->nameFilters().value(0);
        f->selectFile(yol("urunler.xlsx"));
        return int(QDialog::Accepted);
    };
    ekran.VelnaForm1->Islemler()->IceAktar->Baslat();
    EXPECT_EQ(sorulan, u"Excel Çalışma Kitabı (*.xlsx)"_s);
    EXPECT_EQ(mesajlar, QStringList{u"1 kayıt aktarıldı."_s});
    EXPECT_EQ(Satirlar(u"SELECT URUN_KODU, URUN_ADI, DONEM_BASI_MIKTAR FROM PEL_URUN_TANIMLARI"_s, true),
              (QList<QVector<QVariant>>{{u"Ü1"_s, u"Çay"_s, 2.5}}));

    // a cancelled choice imports nothing
    modalCevabi = nullptr;
    mesajlar.clear();
    ekran.VelnaForm1->Islemler()->IceAktar->Baslat();
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(sayi(u"PEL_URUN_TANIMLARI"_s), 1);
}

} // namespace
