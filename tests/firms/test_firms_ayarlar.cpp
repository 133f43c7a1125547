#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Sifreleme.h"
#include "database/Ayarlar.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/Ayarlar.h"
#include "firms/Servisler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "tests/support/TestVeritabani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AyarlarTesti : public TamVeritabaniTesti
{
protected:
    QStringList mesajlar;
    bool donemKilitlemeHakki = true;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Klasor() + u"/ayarlar"_s);
        SifrelemeAnahtarDosyasiAta(Klasor() + u"/anahtar/Pelorin.anahtar"_s);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
        FirmaEkranlariServisleri().AyarlarYetkiDegeriKancasi = [this](const QString &ad) {
            return ad == u"Donem_Kilitleme"_s ? QVariant(donemKilitlemeHakki) : QVariant();
        };
        AktifKullanici.KullaniciKodu = u"ali"_s;
        FirmaSec(u"F1"_s, 2024);
    }
    void TearDown() override
    {
        FirmaEkranlariServisleri().AyarlarYetkiDegeriKancasi = nullptr;
        MesajYanitlayiciAta(nullptr);
        SifrelemeAnahtarDosyasiAta(QString());
        AktifKullanici = TKullaniciBilgisi();
        Firma.Temizle();
        TamVeritabaniTesti::TearDown();
    }

    void ayarEkle(int tur, const QString &kullanici, const QString &firma, const QVariant &yil, const QString &kod,
                  const QString &deger)
    {
        const auto metin = [](const QString &m) { return m.isNull() ? u"NULL"_s : u"'%1'"_s.arg(m); };
        Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) "
                 u"VALUES (%1, %2, %3, %4, '%5', '%6')"_s.arg(tur)
                     .arg(metin(kullanici), metin(firma), yil.isNull() ? u"NULL"_s : yil.toString(), kod, deger));
    }
    // The committed value of one row, read through a connection of its own; Null when there is none.
    QVariant saklanan(int tur, const QString &kosul, const QString &kod)
    {
        const auto r = Satirlar(
            u"SELECT AYAR_DEGERI FROM YON_AYARLAR WHERE AYAR_TURU = %1 AND %2 AND AYAR_KODU = '%3'"_s.arg(tur).arg(
                kosul, kod),
            true);
        return r.size() == 1 ? r[0][0] : QVariant(u"<%1 satır>"_s.arg(r.size()));
    }
    int satirSayisi(const QString &kosul)
    {
        return Tek(u"SELECT COUNT(*) FROM YON_AYARLAR WHERE "_s + kosul, true).toInt();
    }

    template <typename T> static T *editor(TAyarlar_Sanal &d, const char *kod)
    {
        auto *w = qobject_cast<T *>(d.AyarEditoru(QString::fromLatin1(kod)));
        EXPECT_NE(w, nullptr) << kod;
        return w;
    }
    static QLineEdit *resim(TAyarlar_Sanal &d)
    {
        return d.AyarEditoru(u"ayrKisiselIslemAnimasyonResmi"_s)->findChild<QLineEdit *>();
    }
};

const QString kAli = u"KULLANICI_KODU = 'ali'"_s;
const QString kF1 = u"FIRMA_KODU = 'F1' AND YIL = 2024"_s;

} // namespace

// A save of the personal and the firm kind replaces the rows of that kind and owner, row by row of its grid, and
// the program's readers and the dialog itself read the new values back; other owners, other years and codes no
// grid holds stay as they were.
TEST_F(AyarlarTesti, PersonalAndFirmSettingsAreSavedAndReadBack)
{
    ayarEkle(1, u"ALİ"_s, {}, {}, u"ayrOtomatikHazirla"_s, u"True"_s);
    ayarEkle(1, u"ali"_s, {}, {}, u"ayrKisiselIslemAnimasyonBeklemeSuresi"_s, u"700"_s);
    ayarEkle(1, u"ali"_s, {}, {}, u"ayrBaskaBirEkraninAyari"_s, u"7"_s);
    ayarEkle(1, u"veli"_s, {}, {}, u"ayrOtomatikHazirla"_s, u"True"_s);
    ayarEkle(2, {}, u"F1"_s, 2023, u"ayrDefterKilitTarihi"_s, u"31.12.2023"_s);
    ayarEkle(2, {}, u"F2"_s, 2024, u"ayrDefterKilitTarihi"_s, u"30.06.2024"_s);
    ayarEkle(0, {}, {}, {}, u"gocModulIsaretleri29"_s, u"1"_s);

    TAyarlar_Sanal d;
    d.Yukle();
    EXPECT_TRUE(editor<QCheckBox>(d, "ayrOtomatikHazirla")->isChecked()) << "the user code matches in any case";
    EXPECT_EQ(editor<QSpinBox>(d, "ayrKisiselIslemAnimasyonBeklemeSuresi")->value(), 700);
    EXPECT_TRUE(editor<QLineEdit>(d, "ayrDefterKilitTarihi")->text().isEmpty()) << "another year's lock";
    EXPECT_TRUE(d.EkranaSigdir()->isChecked()) << "screen fit is on while the session settings lack it";

    editor<QCheckBox>(d, "ayrOtomatikHazirla")->setChecked(false);
    editor<QCheckBox>(d, "ayrKisiselSesISlemBasarisiz")->setChecked(false);
    editor<QSpinBox>(d, "ayrKisiselIslemAnimasyonBeklemeSuresi")->setValue(2500);
    editor<QComboBox>(d, "ayrKisiselIslemAnimasyonBoyutu")->setCurrentIndex(0);
    editor<QComboBox>(d, "ayrESCDavranisi")->setCurrentIndex(2);
    editor<QLineEdit>(d, "ayrBolgeselTarihAyraci")->setText(u"-"_s);
    resim(d)->setText(Klasor() + u"/Animasyon/Islem/donen.gif"_s);
    editor<QLineEdit>(d, "ayrDefterKilitTarihi")->setText(u"31.03.2024"_s);
    d.EkranaSigdir()->setChecked(false);
    ASSERT_TRUE(d.AyarlariKaydet(atKullanici)) << mesajlar.join(u" | "_s).toStdString();
    ASSERT_TRUE(d.AyarlariKaydet(atFirma)) << mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(u" | "_s).toStdString();

    // one row per grid row, owned by the user or by the firm and year alone
    const int kisiselSatirlar = d.AyarIzgarasi(atKullanici)->rowCount();
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 1 AND KULLANICI_KODU IN ('ali', 'ALİ')"_s), kisiselSatirlar + 1);
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 1 AND KULLANICI_KODU = 'ali' AND FIRMA_KODU IS NULL AND YIL IS NULL"_s),
              kisiselSatirlar + 1);
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 2 AND "_s + kF1), d.AyarIzgarasi(atFirma)->rowCount());
    const struct
    {
        int tur;
        QString kosul;
        const char *kod;
        QVariant deger;
    } beklenen[] = {
        {1, kAli, "ayrOtomatikHazirla", u"False"_s},
        {1, kAli, "ayrKisiselSesISlemBasarisiz", u"False"_s},
        {1, kAli, "ayrKisiselIslemAnimasyonBeklemeSuresi", u"2500"_s},
        {1, kAli, "ayrKisiselIslemAnimasyonBoyutu", u"0"_s},
        {1, kAli, "ayrESCDavranisi", u"2"_s},
        {1, kAli, "ayrBolgeselTarihAyraci", u"-"_s},
        {1, kAli, "ayrKisiselIslemAnimasyonResmi", u"donen.gif"_s},
        {1, kAli, "ayrBolgeselParaSimgesi", QVariant()},
        {1, kAli, "ayrBaskaBirEkraninAyari", u"7"_s},
        {1, u"KULLANICI_KODU = 'veli'"_s, "ayrOtomatikHazirla", u"True"_s},
        {2, kF1, "ayrDefterKilitTarihi", TarihiMetneYaz(QDate(2024, 3, 31))},
        {2, u"FIRMA_KODU = 'F1' AND YIL = 2023"_s, "ayrDefterKilitTarihi", u"31.12.2023"_s},
        {2, u"FIRMA_KODU = 'F2' AND YIL = 2024"_s, "ayrDefterKilitTarihi", u"30.06.2024"_s},
        {0, u"1 = 1"_s, "gocModulIsaretleri29", u"1"_s},
    };
    for (const auto &b : beklenen)
        EXPECT_EQ(saklanan(b.tur, b.kosul, QString::fromLatin1(b.kod)), b.deger)
            << b.kod << " " << b.kosul.toStdString();

    // the program's readers see the new values
    EXPECT_FALSE(VariantMantiksalaCevir(AyarOku(atKullanici, u"ayrOtomatikHazirla"_s)));
    EXPECT_EQ(AyarOku(atKullanici, u"ayrKisiselIslemAnimasyonResmi"_s).toString(), u"donen.gif"_s);
    EXPECT_FALSE(DonemKilidiKontrol(false, QDate(2024, 3, 31)));
    EXPECT_TRUE(DonemKilidiKontrol(false, QDate(2024, 4, 1)));
    // and the operation feedback follows the save at once
    EXPECT_FALSE(IslemBasarisizSesi);
    EXPECT_TRUE(IslemBasariliSesi);
    EXPECT_EQ(IslemAnimasyonBeklemeSuresi, 2500);
    EXPECT_EQ(IslemAnimasyonBoyutu, 0);
    EXPECT_FALSE(OtomatikHazirlaAcik);
    QSettings oturum(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
    EXPECT_EQ(oturum.value(u"Oturum Ayarları/Ekrana Sığdır"_s), QVariant(false));

    // a new screen shows what was saved, and saving it again adds nothing
    TAyarlar_Sanal yeni;
    yeni.Yukle();
    EXPECT_FALSE(editor<QCheckBox>(yeni, "ayrOtomatikHazirla")->isChecked());
    EXPECT_EQ(editor<QComboBox>(yeni, "ayrESCDavranisi")->currentIndex(), 2);
    EXPECT_EQ(resim(yeni)->text(), u"donen.gif"_s);
    EXPECT_EQ(editor<QLineEdit>(yeni, "ayrDefterKilitTarihi")->text(), TarihiMetneYaz(QDate(2024, 3, 31)));
    EXPECT_FALSE(yeni.EkranaSigdir()->isChecked());
    ASSERT_TRUE(yeni.Kaydet()) << mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 1 AND KULLANICI_KODU = 'ali'"_s), kisiselSatirlar + 1);
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 2 AND "_s + kF1), d.AyarIzgarasi(atFirma)->rowCount());
    EXPECT_EQ(satirSayisi(u"AYAR_TURU = 0 AND AYAR_KODU <> 'gocModulIsaretleri29'"_s),
              d.AyarIzgarasi(atGenel)->rowCount());
}

// The ribbon style and the personal palette are shown by Turkish names; the stored values stay the numbers and
// the palette name the program reads.
TEST_F(AyarlarTesti, ThemeChoicesAreShownInTurkish)
{
    TAyarlar_Sanal d;
    d.Yukle();
    QComboBox *stil = editor<QComboBox>(d, "ayrTemaStil");
    ASSERT_NE(stil, nullptr);
    const char *const adlar[] = {"Modern", "Modern (dokunmatik)", "Klasik"};
    ASSERT_EQ(stil->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stil->itemText(i), QString::fromUtf8(adlar[i]));
        EXPECT_EQ(stil->itemData(i), QVariant(i));
    }
    EXPECT_EQ(editor<QLineEdit>(d, "vgKisiselRenkDuzeni")->text(), u"Varsayılan"_s);
}

// The lock date is changed only with the period-lock right; without it the row is locked and kept as stored.
TEST_F(AyarlarTesti, TheLockDateNeedsThePeriodLockRight)
{
    const struct
    {
        bool hak;
        QVariant kalan;
    } durumlar[] = {{false, u"31.01.2024"_s}, {true, TarihiMetneYaz(QDate(2024, 6, 30))}};
    for (const auto &c : durumlar) {
        Calistir(u"DELETE FROM YON_AYARLAR"_s);
        ayarEkle(2, {}, u"F1"_s, 2024, u"ayrDefterKilitTarihi"_s, u"31.01.2024"_s);
        donemKilitlemeHakki = c.hak;
        TAyarlar_Sanal d;
        d.Yukle();
        QLineEdit *tarih = editor<QLineEdit>(d, "ayrDefterKilitTarihi");
        EXPECT_EQ(tarih->isEnabled(), c.hak);
        EXPECT_EQ(tarih->text(), TarihiMetneYaz(QDate(2024, 1, 31)));
        tarih->setText(u"30.06.2024"_s);
        ASSERT_TRUE(d.AyarlariKaydet(atFirma)) << mesajlar.join(u" | "_s).toStdString();
        EXPECT_EQ(saklanan(2, kF1, u"ayrDefterKilitTarihi"_s), c.kalan) << c.hak;
    }
    // with the hook unbound nobody has the right
    FirmaEkranlariServisleri().AyarlarYetkiDegeriKancasi = nullptr;
    TAyarlar_Sanal d;
    d.Yukle();
    EXPECT_FALSE(editor<QLineEdit>(d, "ayrDefterKilitTarihi")->isEnabled());
}

// A value the table cannot hold or that is no date is refused with a message naming the setting, and that kind's
// rows stay as they were.
TEST_F(AyarlarTesti, ARefusedValueChangesNothing)
{
    const struct
    {
        quint8 tur;
        const char *kod;
        QString deger;
        QString mesaj;
    } durumlar[] = {
        {atKullanici, "ayrKisiselIslemAnimasyonResmi", u"/tmp/"_s + QString(60, u'a') + u".gif"_s,
         u"\"İşlem animasyonu resmi\" en çok 50 karakter olabilir."_s},
        {atFirma, "ayrDefterKilitTarihi", u"31.02.2024"_s,
         u"\"Defter kilit tarihi\" için geçerli bir tarih giriniz."_s},
    };
    for (const auto &c : durumlar) {
        Calistir(u"DELETE FROM YON_AYARLAR"_s);
        ayarEkle(1, u"ali"_s, {}, {}, u"ayrOtomatikHazirla"_s, u"True"_s);
        ayarEkle(2, {}, u"F1"_s, 2024, u"ayrDefterKilitTarihi"_s, u"31.01.2024"_s);
        TAyarlar_Sanal d;
        d.Yukle();
        editor<QCheckBox>(d, "ayrOtomatikHazirla")->setChecked(false);
        QWidget *w = d.AyarEditoru(QString::fromLatin1(c.kod));
        auto *e = qobject_cast<QLineEdit *>(w);
        (e ? e : w->findChild<QLineEdit *>())->setText(c.deger);
        mesajlar.clear();
        EXPECT_FALSE(d.AyarlariKaydet(c.tur)) << c.kod;
        EXPECT_EQ(mesajlar, QStringList{c.mesaj}) << c.kod;
        EXPECT_EQ(satirSayisi(u"1 = 1"_s), 2) << c.kod;
        EXPECT_EQ(saklanan(1, kAli, u"ayrOtomatikHazirla"_s), QVariant(u"True"_s)) << c.kod;
        EXPECT_EQ(saklanan(2, kF1, u"ayrDefterKilitTarihi"_s), QVariant(u"31.01.2024"_s)) << c.kod;
    }
}

// The shared passwords are sealed in the table, clear and masked in the editors; an older clear value reads as it
// is and is sealed on the next save; one row is kept.
TEST_F(AyarlarTesti, SharedPasswordsAreSealedAtRest)
{
    Calistir(u"INSERT INTO GNL_ORTAK_PAROLALAR (EBEYAN_KULLANICI, EBEYAN_PAROLA) VALUES ('12345678901', 'eski')"_s);
    TAyarlar_Sanal d;
    d.Yukle();
    EXPECT_EQ(d.OrtakParolaEditoru(u"EBEYAN_PAROLA"_s)->text(), u"eski"_s);
    const struct
    {
        const char *alan;
        QString deger;
        bool gizli;
        int enUzun;
    } alanlar[] = {
        {"EBEYAN_KULLANICI", u"12345678901"_s, false, 11}, {"EBEYAN_PAROLA", u"Parola-ğüş"_s, true, 30},
        {"EBEYAN_SIFRE", u"Şifre-123"_s, true, 30},        {"ENOTER_KIMLIK", u"10000000146"_s, false, 11},
        {"ENOTER_KULLANICI_ADI", u"Ayşe"_s, false, 30},    {"ENOTER_KULLANICI_SOYADI", u"Yılmaz"_s, false, 30},
        {"ENOTER_SIFRE", u"noter-sifre"_s, true, 30},
    };
    for (const auto &a : alanlar) {
        QLineEdit *e = d.OrtakParolaEditoru(QString::fromLatin1(a.alan));
        ASSERT_NE(e, nullptr) << a.alan;
        EXPECT_EQ(e->echoMode() == QLineEdit::Password, a.gizli) << a.alan;
        EXPECT_EQ(e->maxLength(), a.enUzun) << a.alan;
        e->setText(a.deger);
    }
    ASSERT_TRUE(d.OrtakParolalariKaydet()) << mesajlar.join(u" | "_s).toStdString();
    ASSERT_TRUE(d.OrtakParolalariKaydet()) << "a second save updates the same row";

    const auto satir =
        Satirlar(u"SELECT EBEYAN_KULLANICI, EBEYAN_PAROLA, EBEYAN_SIFRE, ENOTER_KIMLIK, "
                 u"ENOTER_KULLANICI_ADI, ENOTER_KULLANICI_SOYADI, ENOTER_SIFRE FROM GNL_ORTAK_PAROLALAR"_s,
                 true);
    ASSERT_EQ(satir.size(), 1);
    for (int i = 0; i < int(std::size(alanlar)); ++i) {
        const QString saklanan = satir[0][i].toString();
        if (alanlar[i].gizli) {
            EXPECT_TRUE(saklanan.startsWith(u"ENC1:"_s)) << alanlar[i].alan;
            EXPECT_FALSE(saklanan.contains(alanlar[i].deger)) << alanlar[i].alan;
            EXPECT_EQ(GizliMetinCoz(saklanan), alanlar[i].deger) << alanlar[i].alan;
        } else {
            EXPECT_EQ(saklanan, alanlar[i].deger) << alanlar[i].alan;
        }
    }
    TAyarlar_Sanal yeni;
    yeni.Yukle();
    for (const auto &a : alanlar)
        EXPECT_EQ(yeni.OrtakParolaEditoru(QString::fromLatin1(a.alan))->text(), a.deger) << a.alan;
}

// Passwords sealed with another machine's key do not open here: the screen says so, shows them empty, and a save
// keeps them as stored unless a new value is typed.
TEST_F(AyarlarTesti, PasswordsOfAnotherKeyAreKeptAsStored)
{
    const QString baskaAnahtarla = GizliMetinSifrele(u"baska makine"_s);
    Calistir(
        u"INSERT INTO GNL_ORTAK_PAROLALAR (EBEYAN_PAROLA, EBEYAN_SIFRE) VALUES ('%1', '%1')"_s.arg(baskaAnahtarla));
    SifrelemeAnahtarDosyasiAta(Klasor() + u"/ikinci/Pelorin.anahtar"_s);

    TAyarlar_Sanal d;
    d.Yukle();
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(d.OrtakParolaEditoru(u"EBEYAN_PAROLA"_s)->text().isEmpty());
    d.OrtakParolaEditoru(u"EBEYAN_SIFRE"_s)->setText(u"yeni"_s);
    ASSERT_TRUE(d.OrtakParolalariKaydet()) << mesajlar.join(u" | "_s).toStdString();
    const auto satir = Satirlar(u"SELECT EBEYAN_PAROLA, EBEYAN_SIFRE FROM GNL_ORTAK_PAROLALAR"_s, true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), baskaAnahtarla);
    EXPECT_EQ(GizliMetinCoz(satir[0][1].toString()), u"yeni"_s);
}

// The tabs follow the connection and the firm selection; the personal tab is selected when none is asked for.
TEST_F(AyarlarTesti, TheTabsFollowTheConnectionAndTheFirm)
{
    TAyarlar_Sanal d;
    const auto gorunenler = [&d] {
        QList<TAyarSekmesi> l;
        for (TAyarSekmesi s : {ayKisisel, ayGenel, ayFirma, ayOrtakParolalar})
            if (d.SekmeGorunur(s))
                l << s;
        return l;
    };
    d.SayfaSec(ayOrtakParolalar);
    EXPECT_EQ(gorunenler(), (QList<TAyarSekmesi>{ayKisisel, ayGenel, ayFirma, ayOrtakParolalar}));
    EXPECT_EQ(d.AktifSekme(), ayOrtakParolalar);
    d.SayfaSec();
    EXPECT_EQ(d.AktifSekme(), ayKisisel);

    Firma.Temizle();
    d.SayfaSec(ayGenel);
    EXPECT_EQ(gorunenler(), (QList<TAyarSekmesi>{ayKisisel, ayGenel, ayOrtakParolalar}));
    EXPECT_EQ(d.AktifSekme(), ayGenel);
    EXPECT_FALSE(d.AyarlariKaydet(atFirma)) << "no firm, no firm settings";

    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    VarsayilanVeriTasarimi = nullptr;
    d.SayfaSec();
    EXPECT_TRUE(gorunenler().isEmpty());
    EXPECT_FALSE(d.Kaydet());
    VarsayilanVeriTasarimi = tasarim;
}
