#include "common/Sifreleme.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/VeriTasarimi.h"
#include "firms/FirmaListesi.h"
#include "firms/FirmaModulleri.h"
#include "firms/Servisler.h"
#include "firms/YeniFirma.h"
#include "firms/YeniYil.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "tests/support/TestVeritabani.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The secret columns of the carried tables: stored sealed, carried sealed.
const QStringList kGizliAlanlar{u"EDEVLET_SIFRESI"_s, u"MALIYE_SIFRE"_s, u"MALIYE_PAROLA"_s,
                                u"EBILDIRGE_SISTEM_SIFRESI"_s, u"EBILDIRGE_ISYERI_SIFRESI"_s};

class FirmaListesiTesti : public TamVeritabaniTesti
{
protected:
    QStringList mesajlar;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgEvet;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        TamVeritabaniTesti::TearDown();
    }

    // The columns compared between years: every column of the schema but the key and the year.
    QStringList alanlar(const QString &tablo)
    {
        QStringList sonuc;
        for (const auto &a : Tasarim().TabloBul(tablo)->FieldDefs)
            if (a->Name != u"ID"_s && a->Name != u"YIL"_s)
                sonuc << a->Name;
        return sonuc;
    }

    // A row with a value in every column a literal can fill, different per row number; secrets sealed.
    void satirEkle(const QString &tablo, const QString &firma, int yil, int sira)
    {
        QStringList adlar{u"YIL"_s, u"FIRMA_KODU"_s}, degerler{QString::number(yil), u"'%1'"_s.arg(firma)};
        int n = 0;
        for (const auto &a : Tasarim().TabloBul(tablo)->FieldDefs) {
            ++n;
            if (a->Name == u"ID"_s || a->Name == u"YIL"_s || a->Name == u"FIRMA_KODU"_s)
                continue;
            QString d;
            switch (a->DataType) {
            case fbtString:
            case fbtWideString:
            case fbtMemo:
            case fbtFmtMemo: {
                const QString metin = kGizliAlanlar.contains(a->Name) ? GizliMetinSifrele(u"gizli-%1"_s.arg(sira))
                                                                      : u"D%1-%2-ŞĞ"_s.arg(sira).arg(n);
                d = u"'%1'"_s.arg(a->Size > 0 ? metin.left(a->Size) : metin);
                break;
            }
            case fbtBoolean:
                d = QString::number((sira + n) % 2);
                break;
            case fbtSmallint:
            case fbtInteger:
            case fbtWord:
            case fbtLargeint:
                d = QString::number(sira * 100 + n);
                break;
            case fbtFloat:
            case fbtCurrency:
            case fbtSmallCurrency:
            case fbtDouble:
                d = u"%1.25"_s.arg(sira * 10 + n);
                break;
            case fbtDate:
                d = u"'%1-03-%2'"_s.arg(yil).arg(sira + 1);
                break;
            case fbtDateTime:
            case fbtTimeStamp:
                d = u"'%1-03-%2 10:11:12'"_s.arg(yil).arg(sira + 1);
                break;
            case fbtFixedChar:
            case fbtByte:
                d = u"'E'"_s;
                break;
            default:
                continue; // blobs, pictures and identifiers stay empty (an identifier is made by its trigger)
            }
            adlar << a->Name;
            degerler << d;
        }
        Calistir(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, adlar.join(u", "_s), degerler.join(u", "_s)));
    }

    QList<QVector<QVariant>> yilSatirlari(const QString &tablo, const QString &firma, int yil)
    {
        return Satirlar(u"SELECT %1 FROM %2 WHERE FIRMA_KODU = '%3' AND YIL = %4 ORDER BY ID"_s
                            .arg(alanlar(tablo).join(u", "_s), tablo, firma)
                            .arg(yil),
                        true);
    }

    int sayi(const QString &tablo, const QString &kosul)
    {
        return Tek(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(tablo, kosul), true).toInt();
    }

    // A firm of the year with every carried table filled: two branches, two partners, two accounts per chart.
    void tamFirma(const QString &firma, int yil)
    {
        for (const QString &tablo : YeniYilTablolari) {
            const int satirSayisi = tablo == u"GNL_FIRMA_LISTESI"_s || tablo == u"PEL_FIRMA_BILGILERI"_s ? 1 : 2;
            for (int i = 0; i < satirSayisi; ++i)
                satirEkle(tablo, firma, yil, i);
        }
        Calistir(u"UPDATE GNL_FIRMA_LISTESI SET CALISMA_YILI = %1 WHERE FIRMA_KODU = '%2' AND YIL = %1"_s.arg(yil).arg(
            firma));
    }

    QMap<QString, QList<QVector<QVariant>>> yilGoruntusu(const QString &firma, int yil)
    {
        QMap<QString, QList<QVector<QVariant>>> g;
        for (const QString &tablo : YeniYilTablolari)
            g[tablo] = yilSatirlari(tablo, firma, yil);
        return g;
    }
};

} // namespace

TEST_F(FirmaListesiTesti, ANewFirmWritesItsListAndRecordRowsOrNothing)
{
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2025, 'VAR', 'Var Olan')"_s);
    const struct
    {
        const char *kod, *ad;
        int yil;
        const char *hata;
    } hatalilar[] = {
        {"", "Ad", 2025, "Firma kodu boş bırakılamaz."},
        {"   ", "Ad", 2025, "Firma kodu boş bırakılamaz."},
        {"123456789", "Ad", 2025, "Firma kodu en fazla 8 karakter olabilir."},
        {"A\\B", "Ad", 2025, "Firma kodunda yalnızca harf, rakam, \"-\" ve \"_\" kullanılabilir."},
        {"A B", "Ad", 2025, "Firma kodunda yalnızca harf, rakam, \"-\" ve \"_\" kullanılabilir."},
        {"YENI", "  ", 2025, "Firma adı boş bırakılamaz."},
        {"YENI", "Ad", 1899, "Çalışma yılı 1900 ile 2050 arasında olmalıdır."},
        {"YENI", "Ad", 2051, "Çalışma yılı 1900 ile 2050 arasında olmalıdır."},
        // the code is folded, so a lower-case twin is the same firm
        {"var", "Başka", 2025, "VAR kodlu firma 2025 yılında zaten kayıtlı."},
    };
    for (const auto &h : hatalilar) {
        TYeniFirmaBilgisi b{QString::fromUtf8(h.kod), QString::fromUtf8(h.ad), h.yil, yftIsletme};
        EXPECT_EQ(YeniFirmaOlustur(b), QString::fromUtf8(h.hata)) << h.kod;
    }
    EXPECT_EQ(sayi(u"GNL_FIRMA_LISTESI"_s, u"1=1"_s), 1);
    EXPECT_EQ(sayi(u"PEL_FIRMA_BILGILERI"_s, u"1=1"_s), 0);

    // the same code in another year is that firm's year of its own
    ASSERT_EQ(YeniFirmaOlustur({u"var"_s, u"Var Olan"_s, 2024, yftBilanco}), QString());
    ASSERT_EQ(YeniFirmaOlustur({u" çay-1 "_s, u" Çay Ticaret Ltd. "_s, 2025, yftIsletme}), QString());
    const auto liste = Satirlar(u"SELECT LISTE_ADI, UNVANI, CALISMA_YILI, MODUL_MUHASEBE, MODUL_ISLETME, "
                                u"MODUL_SERBEST_MESLEK, MODUL_BASIT_USUL, GIZLI, FIRMA_KAPANDI FROM GNL_FIRMA_LISTESI "
                                u"WHERE FIRMA_KODU = 'ÇAY-1' AND YIL = 2025"_s,
                                true);
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0][0].toString(), u"Çay Ticaret Ltd."_s);
    EXPECT_EQ(liste[0][1].toString(), u"Çay Ticaret Ltd."_s);
    EXPECT_EQ(liste[0][2].toInt(), 2025);
    const int beklenen[] = {0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(liste[0][3 + i].toInt(), beklenen[i]) << i;
    EXPECT_EQ(Tek(u"SELECT UNVANI FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'ÇAY-1' AND YIL = 2025"_s, true),
              QVariant(u"Çay Ticaret Ltd."_s));

    // a record row the database refuses takes the list row with it
    Calistir(u"ALTER TABLE PEL_FIRMA_BILGILERI ADD CONSTRAINT CHK_TEST_FIRMA CHECK (FIRMA_KODU <> 'RED')"_s);
    const QString hata = YeniFirmaOlustur({u"RED"_s, u"Reddedilen"_s, 2025, yftBilanco});
    EXPECT_TRUE(hata.startsWith(u"Firma oluşturulamadı"_s)) << hata.toStdString();
    EXPECT_EQ(sayi(u"GNL_FIRMA_LISTESI"_s, u"FIRMA_KODU = 'RED'"_s), 0);
    EXPECT_EQ(sayi(u"PEL_FIRMA_BILGILERI"_s, u"FIRMA_KODU = 'RED'"_s), 0);
}

TEST_F(FirmaListesiTesti, ModulesMarksAndTheSeeingGroupAreKeptOnTheListRow)
{
    Calistir(u"INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI) VALUES ('MUHASEBE')"_s);
    ASSERT_EQ(YeniFirmaOlustur({u"F1"_s, u"Firma Bir"_s, 2025, yftBilanco}), QString());

    TFirmaListeAyarlari a;
    ASSERT_TRUE(FirmaListeAyarlariniOku(u"F1"_s, 2025, a));
    EXPECT_TRUE(a.Moduller.value(u"MODUL_MUHASEBE"_s));
    EXPECT_FALSE(a.Gizli);
    EXPECT_TRUE(a.KullaniciGrubu.isEmpty());

    a.Moduller[u"MODUL_PERSONEL"_s] = true;
    a.Moduller[u"MODUL_IHRACAT"_s] = true;
    a.Gizli = true;
    a.Kapandi = true;
    a.KullaniciGrubu = u"MUHASEBE"_s;
    ASSERT_EQ(FirmaListeAyarlariniYaz(u"F1"_s, 2025, a), QString());
    TFirmaListeAyarlari okunan;
    ASSERT_TRUE(FirmaListeAyarlariniOku(u"F1"_s, 2025, okunan));
    EXPECT_EQ(okunan.Moduller, a.Moduller);
    EXPECT_TRUE(okunan.Gizli);
    EXPECT_TRUE(okunan.Kapandi);
    EXPECT_EQ(okunan.KullaniciGrubu, u"MUHASEBE"_s);

    // refusals write nothing
    const auto ikiDefter = [&] {
        TFirmaListeAyarlari b = okunan;
        b.Moduller[u"MODUL_ISLETME"_s] = true;
        b.Gizli = false;
        return b;
    }();
    const auto yokGrup = [&] {
        TFirmaListeAyarlari b = okunan;
        b.KullaniciGrubu = u"YOK"_s;
        b.Gizli = false;
        return b;
    }();
    const struct
    {
        QString firma;
        TFirmaListeAyarlari ayar;
        QString hata;
    } redler[] = {
        {u"F1"_s, ikiDefter,
         u"Bir firma yalnızca bir defter türüyle çalışabilir: Muhasebe, İşletme Hesabı, Serbest Meslek ve Basit "
         u"Usul'den birini seçiniz."_s},
        {u"F1"_s, yokGrup, u"\"YOK\" adlı kullanıcı grubu tanımlı değil."_s},
        {u"F9"_s, okunan, u"F9 kodlu firma 2025 yılında kayıtlı değil."_s},
    };
    for (const auto &r : redler)
        EXPECT_EQ(FirmaListeAyarlariniYaz(r.firma, 2025, r.ayar), r.hata);
    TFirmaListeAyarlari son;
    ASSERT_TRUE(FirmaListeAyarlariniOku(u"F1"_s, 2025, son));
    EXPECT_EQ(son.Moduller, okunan.Moduller);
    EXPECT_TRUE(son.Gizli);
    EXPECT_FALSE(FirmaListeAyarlariniOku(u"F1"_s, 2024, son));
}

TEST_F(FirmaListesiTesti, ANewYearCarriesEveryColumnAndLeavesTheOldYearAsItWas)
{
    tamFirma(u"A1"_s, 2025);
    tamFirma(u"B2"_s, 2025);
    const auto once = yilGoruntusu(u"A1"_s, 2025);
    for (const QString &tablo : YeniYilTablolari)
        ASSERT_FALSE(once[tablo].isEmpty()) << tablo.toStdString();
    // the secrets are stored sealed and stay so
    const auto gizli = yilSatirlari(u"PEL_FIRMA_BILGILERI"_s, u"A1"_s, 2025);
    const int maliye = int(alanlar(u"PEL_FIRMA_BILGILERI"_s).indexOf(u"MALIYE_SIFRE"_s));
    ASSERT_GE(maliye, 0);
    ASSERT_TRUE(SifreliMetinMi(gizli[0][maliye].toString()));

    ASSERT_EQ(YeniYilaDevret(u"A1"_s, 2025), QString());

    EXPECT_EQ(yilGoruntusu(u"A1"_s, 2025), once) << "the old year changed";
    for (const QString &tablo : YeniYilTablolari) {
        const QStringList ad = alanlar(tablo);
        const auto eski = once[tablo];
        const auto yeni = yilSatirlari(tablo, u"A1"_s, 2026);
        ASSERT_EQ(yeni.size(), eski.size()) << tablo.toStdString();
        for (int s = 0; s < eski.size(); ++s)
            for (int c = 0; c < ad.size(); ++c) {
                QVariant beklenen = eski[s][c];
                if (YeniYilaTasinmayanAlanlar.contains(ad[c]))
                    beklenen = QVariant();
                else if (tablo == u"GNL_FIRMA_LISTESI"_s && ad[c] == u"CALISMA_YILI"_s)
                    beklenen = 2026;
                EXPECT_EQ(yeni[s][c].isNull(), beklenen.isNull()) << tablo.toStdString() << '.' << ad[c].toStdString();
                if (!beklenen.isNull()) {
                    EXPECT_EQ(yeni[s][c].toString(), beklenen.toString())
                        << tablo.toStdString() << '.' << ad[c].toStdString();
                }
            }
    }
    EXPECT_TRUE(SifreliMetinMi(yilSatirlari(u"PEL_FIRMA_BILGILERI"_s, u"A1"_s, 2026)[0][maliye].toString()));
    for (const QString &tablo : YeniYilTablolari)
        EXPECT_EQ(sayi(tablo, u"FIRMA_KODU = 'B2' AND YIL = 2026"_s), 0) << "another firm was carried";

    // a year on record is never carried over again
    EXPECT_EQ(YeniYilaDevret(u"A1"_s, 2025), u"A1 kodlu firmanın 2026 yılı zaten var; yeni yıla devir yapılmadı."_s);
    EXPECT_EQ(sayi(u"PEL_SUBELER"_s, u"FIRMA_KODU = 'A1' AND YIL = 2026"_s), 2);
}

TEST_F(FirmaListesiTesti, ANewYearIsRefusedWhenItCannotStartWhole)
{
    tamFirma(u"A1"_s, 2025);
    // a branch alone already in the next year
    satirEkle(u"PEL_SUBELER"_s, u"A1"_s, 2026, 7);
    tamFirma(u"C3"_s, 2024);
    const struct
    {
        QString firma;
        int yil;
        QString hata;
    } durumlar[] = {
        {u"A1"_s, 2025, u"A1 kodlu firmanın 2026 yılı zaten var; yeni yıla devir yapılmadı."_s},
        {u"C3"_s, 2023, u"C3 kodlu firmanın 2023 yılı kaydı bulunamadı."_s},
        {u""_s, 2025, u"Önce devredilecek firmayı seçiniz."_s},
        {u"A1"_s, 2050, u"Çalışma yılı 1900 ile 2050 arasında olmalıdır."_s},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(YeniYilaDevret(d.firma, d.yil), d.hata) << d.firma.toStdString() << d.yil;
    EXPECT_EQ(sayi(u"PEL_SUBELER"_s, u"YIL = 2026"_s), 1);
    for (const QString &tablo : YeniYilTablolari)
        EXPECT_EQ(sayi(tablo, u"YIL = 2023"_s), 0) << tablo.toStdString();
}

TEST_F(FirmaListesiTesti, ANewYearThatFailsHalfWayLeavesNoRowOfTheNewYear)
{
    tamFirma(u"A1"_s, 2025);
    const auto once = yilGoruntusu(u"A1"_s, 2025);
    // the partners come after the list row, the record and the branches
    Calistir(u"ALTER TABLE PEL_ORTAKLAR ADD CONSTRAINT CHK_TEST_ORTAK CHECK (YIL <> 2026)"_s);

    const QString hata = YeniYilaDevret(u"A1"_s, 2025);
    EXPECT_TRUE(hata.startsWith(u"Yeni yıla devir yapılamadı, hiçbir kayıt aktarılmadı"_s)) << hata.toStdString();
    for (const QString &tablo : YeniYilTablolari)
        EXPECT_EQ(sayi(tablo, u"YIL = 2026"_s), 0) << tablo.toStdString();
    EXPECT_EQ(yilGoruntusu(u"A1"_s, 2025), once);
}

TEST_F(FirmaListesiTesti, ThePickerComesAfterTheLoginListsTheYearAndPrintsItsList)
{
    FirmaEkranlariServisleri().FirmaListesiOturumKancasi = nullptr;
    EXPECT_EQ(FirmaListesiFormunuAl(), nullptr);
    FirmaEkranlariServisleri().FirmaListesiOturumKancasi = [] { return false; };
    EXPECT_EQ(FirmaListesiFormunuAl(), nullptr);
    FirmaEkranlariServisleri().FirmaListesiOturumKancasi = [] { return true; };
    QPointer<TFirmaListesi_Sanal> liste = FirmaListesiFormunuAl();
    ASSERT_TRUE(liste);
    EXPECT_EQ(FirmaListesiFormunuAl(), liste.data());

    Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')"_s);
    AktifKullanici.KullaniciKodu = u"ALI"_s;
    ASSERT_EQ(YeniFirmaOlustur({u"M1"_s, u"A Muhasebe"_s, 2025, yftBilanco}), QString());
    ASSERT_EQ(YeniFirmaOlustur({u"I1"_s, u"B İşletme"_s, 2025, yftIsletme}), QString());
    ASSERT_EQ(YeniFirmaOlustur({u"E1"_s, u"Eski"_s, 2023, yftIsletme}), QString());
    FirmaSec(u"M1"_s, 2025);

    // "Yazdır": the list goes to the report of its name and the picker answers no
    QStringList yillar;
    QString seciliYil;
    int gorunen = -1;
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *cb = d.findChild<QComboBox *>(u"cbYil"_s);
        yillar.clear();
        for (int i = 0; i < cb->count(); ++i)
            yillar << cb->itemText(i);
        seciliYil = cb->currentText();
        gorunen = d.findChild<QTableView *>(u"gridFirmalar"_s)->model()->rowCount();
        return TFirmaListesi_Sanal::YazdirSonucu;
    });
    QList<TRaporYazdirmaIstegi> baskilar;
    FrameworkServisleri().RaporYazdirmaOlayi = [&](const TRaporYazdirmaIstegi &i) { baskilar << i; };
    liste->ListeTipi = 0;
    EXPECT_FALSE(liste->Execute());
    FrameworkServisleri().RaporYazdirmaOlayi = nullptr;
    EXPECT_EQ(yillar, (QStringList{u"2025"_s, u"2023"_s}));
    EXPECT_EQ(seciliYil, u"2025"_s);
    EXPECT_EQ(gorunen, 2);
    ASSERT_EQ(baskilar.size(), 1);
    EXPECT_EQ(baskilar[0].RaporDosyasi, u"Firma Seçim Listesi.fr3"_s);
    EXPECT_EQ(baskilar[0].RaporAdi, u"Firma Seçim Listesi"_s);
    EXPECT_EQ(baskilar[0].Grid, liste->findChild<QTableView *>(u"gridFirmalar"_s));

    // the module filter and a search text; the firm taken is the focused row
    ModalYanitlayiciAta([&](QDialog &d) {
        gorunen = d.findChild<QTableView *>(u"gridFirmalar"_s)->model()->rowCount();
        return liste->FirmayaGit(u"I1"_s) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    liste->ListeTipi = 27;
    EXPECT_TRUE(liste->Execute());
    EXPECT_EQ(gorunen, 1);
    EXPECT_EQ(liste->OdakliSatir().FirmaKodu, u"I1"_s);
    EXPECT_EQ(liste->OdakliSatir().Yil, 2025);
    liste->ListeTipi = 0;
    // stepping through the visible firms
    liste->Hazirla(2025);
    ASSERT_TRUE(liste->FirmayaGit(u"M1"_s));
    EXPECT_FALSE(liste->SonrakiFirma(false));
    EXPECT_TRUE(liste->SonrakiFirma(true));
    EXPECT_EQ(liste->OdakliSatir().FirmaKodu, u"I1"_s);
    EXPECT_FALSE(liste->SonrakiFirma(true));
    EXPECT_TRUE(liste->Execute(u"işletme"_s));
    EXPECT_EQ(gorunen, 1);

    delete liste.data();
    FirmaEkranlariServisleri().FirmaListesiOturumKancasi = nullptr;
}

// The selected firm is shown in the palette's highlight colours while the search box holds the focus too, and
// follows a theme applied while the list lives.
TEST(FirmaListesiRenkleri, TheSelectedRowTakesTheHighlightColoursFocusedOrNot)
{
    const QPalette eski = QApplication::palette();
    const auto geriAl = qScopeGuard([&eski] { QApplication::setPalette(eski); });
    struct TDurum
    {
        const char *Ad;
        QColor Vurgu, VurguYazisi, PasifVurgu, PasifVurguYazisi;
    };
    const TDurum durumlar[] = {
        {"a theme with a dim inactive selection", QColor(0x2B, 0x57, 0x9A), Qt::white, QColor(0xD4, 0xD4, 0xD4),
         QColor(0xA6, 0xA6, 0xA6)},
        {"another theme", QColor(0x21, 0x73, 0x46), QColor(0xFF, 0xFF, 0xF0), QColor(0xDD, 0xEE, 0xFF),
         QColor(0xC0, 0xC0, 0xC0)},
    };
    std::unique_ptr<TFirmaListesi_Sanal> liste;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QPalette p = eski;
        p.setColor(QPalette::Active, QPalette::Highlight, d.Vurgu);
        p.setColor(QPalette::Active, QPalette::HighlightedText, d.VurguYazisi);
        p.setColor(QPalette::Inactive, QPalette::Highlight, d.PasifVurgu);
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, d.PasifVurguYazisi);
        QApplication::setPalette(p);
        auto *grid = liste ? liste->findChild<QTableView *>(u"gridFirmalar"_s) : nullptr;
        if (!liste) {
            liste = std::make_unique<TFirmaListesi_Sanal>();
            grid = liste->findChild<QTableView *>(u"gridFirmalar"_s);
        } else {
            // what the running application's event loop sends every widget on a new application palette
            QEvent olay(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(grid, &olay);
        }
        const QPalette g = grid->palette();
        for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(g.color(grup, QPalette::Highlight), d.Vurgu) << int(grup);
            EXPECT_EQ(g.color(grup, QPalette::HighlightedText), d.VurguYazisi) << int(grup);
        }
    }
}
