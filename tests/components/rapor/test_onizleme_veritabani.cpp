// The parts that live in the database: designs shared through RAPOR_TASARIMLARI and the report data set "Firma".

#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/RaporData.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "test_onizleme_ortak.h"
#include "tests/support/TestVeritabani.h"

#include <QComboBox>
#include <QDirIterator>

using namespace Qt::StringLiterals;
using namespace Rapor;
using namespace onizleme_test;

namespace {

// An unreadable file gives an empty array, the same as an empty file, so a caller that needs
// content has to check for it.
QByteArray dosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins the test database with the temporary design folders: the tests move designs between the
// user's folder and RAPOR_TASARIMLARI and look at both sides.
class PaylasilanTasarimlar : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the tests work on the connection it offers through
        // Baglanti().
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(RaporAdiCoz(u"Liste.fr3"_s, Liste));
    }

    // Counts rows of every DURUMU, so it tells a replaced row (still 1) from an added one (2).
    int satirSayisi() { return Tek(u"SELECT COUNT(*) FROM RAPOR_TASARIMLARI"_s, true).toInt(); }

    OnizlemeOrtami Ortam;
    TRaporAdi Liste;
};

TEST_F(PaylasilanTasarimlar, ASharedDesignComesBackByteEqual)
{
    // A design with every kind of byte a file may hold, not only XML text.
    QByteArray icerik = dosyaIcerigi(veri(u"onizleme_liste.prx"_s));
    ASSERT_FALSE(icerik.isEmpty());
    // Adds the bytes 0 to 255, among them the null byte and sequences that are not valid UTF-8.
    // Any handling of the content as text on the way would change it.
    for (int i = 0; i < 256; ++i)
        icerik.append(char(i));
    // The file has to carry this name: TasarimPaylas is given only the report and the design name
    // and finds the file from them.
    const QString yol = KullaniciTasarimKlasoru() + u"/Liste-Benim.prx"_s;
    ASSERT_TRUE(DosyaYaz(yol, icerik));

    ASSERT_TRUE(TasarimPaylas(*Baglanti(), Liste, u"Benim"_s, u"Ayşe Yılmaz"_s));
    EXPECT_EQ(satirSayisi(), 1);
    const auto satir = Satirlar(u"SELECT RAPOR_ADI, TASARIM_ADI, DURUMU, HAZIRLAYAN FROM RAPOR_TASARIMLARI"_s, true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), u"Liste"_s);
    EXPECT_EQ(satir[0][1].toString(), u"Benim"_s);
    EXPECT_EQ(satir[0][2].toInt(), 0);
    EXPECT_EQ(satir[0][3].toString(), u"Ayşe Yılmaz"_s);

    // Sharing again under the same names replaces the row.
    icerik.append("son");
    ASSERT_TRUE(DosyaYaz(yol, icerik));
    ASSERT_TRUE(TasarimPaylas(*Baglanti(), Liste, u"Benim"_s, u"Ali Veli"_s));
    EXPECT_EQ(satirSayisi(), 1);

    // Loading overwrites the local variant without asking.
    ASSERT_TRUE(DosyaYaz(yol, "yerel degisiklik"));
    // The result counts the designs written. The local file was changed just before, so equal
    // bytes can only have come from the database.
    EXPECT_EQ(PaylasilanTasarimlariYukle(*Baglanti(), Liste), 1);
    EXPECT_EQ(dosyaIcerigi(yol), icerik);

    // A missing file shares nothing.
    EXPECT_FALSE(TasarimPaylas(*Baglanti(), Liste, u"Olmayan"_s, u"Ali"_s));
    EXPECT_FALSE(TasarimPaylas(*Baglanti(), Liste, OrjinalTasarimAdi(), u"Ali"_s));
    EXPECT_EQ(satirSayisi(), 1);
}

TEST_F(PaylasilanTasarimlar, RowsWithHostileNamesOrDeletedAreNotWritten)
{
    struct Satir
    {
        const char *tasarim;
        int durum;
    };
    // The rows are inserted directly, since the names have to reach the table without passing
    // through TasarimPaylas. Loading must check them itself and not rely on the sharing side.
    const std::vector<Satir> satirlar{
        {"../../Kotu", 0}, {"alt/Kotu", 0}, {"..", 0}, {"Silinmis", 1}, {"Iyi", 0},
    };
    for (const Satir &s : satirlar) {
        TTransaction tr(Baglanti(), {"write", "nowait", "rec_version", "read_committed"});
        tr.StartTransaction();
        TSorgu q(Baglanti(), &tr);
        q.SetSQL(
            u"INSERT INTO RAPOR_TASARIMLARI (RAPOR_ADI, TASARIM_ADI, DURUMU, RAPOR) VALUES ('Liste', :T, :D, :R)"_s);
        q.ParamByName(u"T"_s).SetValue(QString::fromUtf8(s.tasarim));
        q.ParamByName(u"D"_s).SetValue(s.durum);
        q.ParamByName(u"R"_s).SetValue(QByteArray("icerik"));
        q.ExecQuery();
        // Each row is committed on its own; rows of an open transaction would not be visible to a
        // load that reads in another one.
        tr.Commit();
    }
    QStringList reddedilen;
    // Of five rows three have refused names and one is marked deleted with DURUMU 1, which leaves
    // one file. The deleted row is skipped silently: it is not in the list of refused names.
    EXPECT_EQ(PaylasilanTasarimlariYukle(*Baglanti(), Liste, &reddedilen), 1);
    EXPECT_EQ(reddedilen, (QStringList{u"../../Kotu"_s, u"alt/Kotu"_s, u".."_s}));
    EXPECT_TRUE(QFileInfo::exists(KullaniciTasarimKlasoru() + u"/Liste-Iyi.prx"_s));
    EXPECT_FALSE(QFileInfo::exists(KullaniciTasarimKlasoru() + u"/Liste-Silinmis.prx"_s));
    // Nothing landed anywhere else under the temporary folder.
    QStringList hepsi;
    QDirIterator it(Ortam.Klasor.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        hepsi << QDir(Ortam.Klasor.path()).relativeFilePath(it.next());
    // The whole temporary folder is walked, because a wrongly built path could end beside the
    // designs folder, where the two checks above do not look.
    EXPECT_EQ(hepsi, QStringList{u"kullanici/Raporlar/Liste-Iyi.prx"_s});
}

TEST_F(PaylasilanTasarimlar, ThePreviewSharesTheSelectedVariantAndLoadsTheOthers)
{
    Ortam.StandartaKopyala(u"onizleme_liste.prx"_s, u"Liste.prx"_s);
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    QWidget sekme;
    TBaskiOnIzleme *o = OnizlemeAlaniAta(&sekme);
    // The name has to be set after Ortam was built, which clears the user, and before sharing,
    // which stores it in HAZIRLAYAN.
    AktifKullanici.AdiSoyadi = u"Ayşe Yılmaz"_s;
    RaporuYazdir(nullptr, rptProgram, u"Liste.fr3"_s);
    ASSERT_TRUE(o->TasarimSec(QDir::cleanPath(KullaniciTasarimKlasoru() + u"/Liste-Benim.prx"_s)));
    // Works on the selected variant and asks first; the recorded message box answers with its
    // default, dgEvet.
    o->TasarimPaylasKomutu();
    ASSERT_EQ(Ortam.Mesajlar.size(), 1);
    EXPECT_EQ(Ortam.Mesajlar[0],
              u"\"Benim\" isimli tasarım tüm kullanıcılar ile paylaşılacaktır,\nOnaylıyor musunuz ?"_s);
    EXPECT_EQ(Tek(u"SELECT HAZIRLAYAN FROM RAPOR_TASARIMLARI WHERE TASARIM_ADI = 'Benim'"_s, true).toString(),
              u"Ayşe Yılmaz"_s);

    // Another user's share arrives in the list after loading, the selection kept.
    Calistir(u"INSERT INTO RAPOR_TASARIMLARI (RAPOR_ADI, TASARIM_ADI, DURUMU, RAPOR) "
             "SELECT RAPOR_ADI, 'Baskasi', 0, RAPOR FROM RAPOR_TASARIMLARI"_s);
    o->PaylasilanlariYukleKomutu();
    EXPECT_EQ(o->aTasarim->currentText(), u"Benim"_s);
    // Index 0 belongs to the standard design and findText gives -1 for a missing text, so at least
    // 1 means that the design was added as a variant.
    EXPECT_GE(o->aTasarim->findText(u"Baskasi"_s), 1);
    OnizlemeAlaniAta(nullptr);
}

TEST_F(PaylasilanTasarimlar, FirmDataSetFollowsTheFirmAndYear)
{
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI, MALIYE_SIFRE) "
             "VALUES ('001', 2024, 'DENİZ A.Ş.', 'gizli')"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES ('002', 2024, 'KARA LTD.')"_s);
    // This local name hides the helper function veri() of the shared header. The reference below
    // stays on one data set, which each FirmaBilgileriDataAc fills anew.
    TRaporData veri;
    TListeVeriSeti &firma = veri.frxFirmaBilgileri();
    EXPECT_EQ(firma.UserName(), u"Firma"_s);

    veri.FirmaBilgileriDataAc(*Baglanti(), u"001"_s, 2024);
    ASSERT_EQ(firma.RecordCount(), 1);
    EXPECT_EQ(firma.Deger(u"UNVANI"_s).toString(), u"DENİZ A.Ş."_s);
    EXPECT_EQ(firma.Deger(u"YIL"_s).toInt(), 2024);
    // The stored passwords are never offered.
    EXPECT_FALSE(firma.AlanVar(u"MALIYE_SIFRE"_s));
    // The inserted rows give this column no value, yet the field is there: the fields offered do
    // not depend on what a row holds.
    EXPECT_TRUE(firma.AlanVar(u"VERGI_KIMLIK_NO"_s));
    EXPECT_EQ(firma.AlanAdlari().first(), u"ID"_s);

    // The selection moves to another firm; a year without a row gives no record.
    FirmaSec(u"002"_s, 2024);
    // Without arguments the firm and the year come from the selection made by FirmaSec, so that
    // call has to go first.
    veri.FirmaBilgileriDataAc();
    ASSERT_EQ(firma.RecordCount(), 1);
    EXPECT_EQ(firma.Deger(u"UNVANI"_s).toString(), u"KARA LTD."_s);
    veri.FirmaBilgileriDataAc(*Baglanti(), u"001"_s, 2023);
    EXPECT_EQ(firma.RecordCount(), 0);
    // The title of firm 002 from the opening before must not remain readable once there is no
    // record.
    EXPECT_TRUE(firma.Deger(u"UNVANI"_s).isNull());

    // A design bound to "Firma" prints the firm's title.
    QWidget sekme;
    OnizlemeAlaniAta(&sekme);
    // The last opening left no record, so the data set is filled again; a data band prints once
    // per record and would print nothing.
    veri.FirmaBilgileriDataAc(*Baglanti(), u"001"_s, 2024);
    ASSERT_TRUE(RaporuYazdir(
        [&veri] {
            // No design file is named in this call, so the callback supplies the design itself. It
            // is set before the binding, which refers to its band by name.
            TRaporTasarimi t = TRaporTasarimi::Bos();
            TBant b;
            b.Ad = u"MasterData1"_s;
            TTasarimNesnesi n;
            n.Alan = QRectF(0, 0, 100, 5);
            n.Metin = u"[Firma.\"UNVANI\"]"_s;
            b.Nesneler.push_back(n);
            t.Sayfalar[0].Bantlar.push_back(b);
            AktifRaporAl()->TasarimAta(t);
            AktifRaporAl()->DataSetBagla(&veri.frxFirmaBilgileri(), u"MasterData1"_s);
        },
        rptProgram, {}, u"Firma"_s));
    EXPECT_TRUE(SayfaMetinleri(AktifRaporAl()->Hazir().Sayfalar[0]).contains(u"DENİZ A.Ş."_s));
    OnizlemeAlaniAta(nullptr);
}

} // namespace

#include "components/rapor/onizleme/Resimler.h"

namespace {

TEST(ResimListeleri, SmallListsAreHalfSizeCopiesOfTheLargeOnes)
{
    TResimler r;
    QPixmap kirmizi(32, 32);
    kirmizi.fill(Qt::red);
    QPixmap buyuk(64, 64);
    buyuk.fill(Qt::blue);
    EXPECT_EQ(r.Ekle(u"imModul32"_s, kirmizi), 0);
    EXPECT_EQ(r.Ekle(u"imModul32"_s, buyuk), 1); // scaled to the list's size
    EXPECT_EQ(r.Resim(u"imModul32"_s, 1).size(), QSize(32, 32));
    EXPECT_EQ(r.Ekle(u"olmayan"_s, kirmizi), -1);
    r.KucukListeleriYap();
    ASSERT_EQ(r.Sayi(u"imModul16"_s), 2);
    // The small picture keeps its 32 pixels and gets a device pixel ratio of 2, which makes it 16
    // wide in layout units and keeps it sharp on dense screens.
    const QPixmap kucuk = r.Resim(u"imModul16"_s, 0);
    EXPECT_EQ(kucuk.size(), QSize(32, 32)); // every pixel kept
    EXPECT_EQ(kucuk.deviceIndependentSize().toSize(), QSize(16, 16));
    // A large list without pictures gives an empty small list, and an index past the end gives a
    // null pixmap.
    EXPECT_EQ(r.Sayi(u"imSimgeler16"_s), 0);
    EXPECT_TRUE(r.Resim(u"imModul16"_s, 5).isNull());
    EXPECT_EQ(TResimler::ResimBoyutu(u"cxImageList_RaporOnIzleme"_s), QSize(24, 24));
}

} // namespace
