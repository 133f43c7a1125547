// The firm record, branch and partner screens over a real database: every column on a captioned editor, rows of
// the current firm and year only, secrets sealed at rest and clear in the editors, counters never written back.
#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/FirmaBilgileri.h"
#include "firms/Ortaklar.h"
#include "firms/Servisler.h"
#include "firms/Subeler.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One recorded call of the accountant hook. The fixture fills it by position, so the order of the
// members matters.
struct TMuhasebeciCagrisi
{
    QString Muhasebeci;
    int Yil;
    QString Firma;
};

// Runs the record screens against a real database with firm F1 of 2024 selected. The framework's
// services are replaced by functions that record what they are given, so a test can set the answer
// in Cevap, act on a screen, then compare Mesajlar, Cagrilar and the stored rows.
class KayitEkraniTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        // The base goes first: the key file below lies in its folder and the firm row goes into
        // its database.
        TamVeritabaniTesti::SetUp();
        SifrelemeAnahtarDosyasiAta(Klasor() + "/anahtar/Pelorin.anahtar");
        // Reads the global Firma at the time of each call, so a later FirmaSec is seen by screens
        // that are already open.
        FrameworkServisleri().FirmaBilgisiAl = [](TvxFirmaBilgisi &b) {
            b.FirmaKodu = Firma.GercekKod;
            b.Yil = Firma.Yil;
        };
        // Returns Cevap as it stands when the message appears; a test therefore sets it before the
        // action that asks.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            return Cevap;
        });
        // Stands in for adding the firm to the accountant's account: it notes the arguments and
        // reports success.
        FirmaEkranlariServisleri().MuhasebeciCarisineEkleKancasi = [this](const QString &m, int yil, const QString &f) {
            Cagrilar.push_back({m, yil, f});
            return true;
        };
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F1', 'Deneme')");
        FirmaSec("F1", 2024);
    }
    void TearDown() override
    {
        // The two answering functions capture this fixture and would outlive it if left installed.
        // They are removed before the base closes its database.
        FirmaEkranlariServisleri().MuhasebeciCarisineEkleKancasi = nullptr;
        MesajYanitlayiciAta(nullptr);
        FrameworkServisleri().FirmaBilgisiAl = nullptr;
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    // Builds the screen the way the form framework does and hands its ownership to the caller.
    // Opening a second one after a save is how the tests show that a value came back from the
    // database and not from an editor still holding it.
    template <typename T> std::unique_ptr<T> Ac()
    {
        auto ekran = std::make_unique<T>();
        ekran->VelnaForm1->FormOlustur();
        return ekran;
    }
    // Sets a column through its editor, as typing would, without saving. ASSERT_NE needs a
    // function returning void and leaves only this helper, so the calling test goes on after such
    // a failure.
    static void Yaz(TKayitEkrani &e, const char *alan, const QVariant &deger)
    {
        QWidget *w = e.Editor(QString::fromLatin1(alan));
        ASSERT_NE(w, nullptr) << alan;
        vxEditoru(w)->setEditValue(deger);
    }
    // A missing editor gives the text "<yok>" and not a null value, so a check for an empty field
    // cannot pass because the editor is absent.
    static QVariant Oku(TKayitEkrani &e, const char *alan)
    {
        QWidget *w = e.Editor(QString::fromLatin1(alan));
        return w ? vxEditoru(w)->EditValue() : QVariant(u"<yok>"_s);
    }
    // Writes a small one-coloured PNG and returns its path; different colours give pictures whose
    // bytes differ.
    QString ResimDosyasi(const QString &ad, const QColor &renk)
    {
        QImage resim(8, 6, QImage::Format_RGB32);
        resim.fill(renk);
        const QString yol = Klasor() + u'/' + ad;
        resim.save(yol, "PNG");
        return yol;
    }
    // Gives an empty array when the file cannot be opened.
    QByteArray DosyaBaytlari(const QString &yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Metin(const QString &sql) { return DegerdenMetin(Tek(sql)); }

    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgTamam;
    std::vector<TMuhasebeciCagrisi> Cagrilar;
};

// Takes the expected columns from the schema design, without the key and the two scope columns the
// screens fill in themselves. An unknown table gives an empty set, which the fixed column counts
// in the test catch.
QSet<QString> tabloAlanlari(const QString &tablo)
{
    QSet<QString> sonuc;
    const TFirebirdTableCreator *t = VarsayilanVeriTasarimi->TabloBul(tablo);
    for (int i = 0; t && i < t->FieldDefs.Count(); ++i) {
        const QString ad = t->FieldDefs.GetFieldDef(i)->Name;
        if (ad != u"ID" && ad != u"FIRMA_KODU" && ad != u"YIL")
            sonuc << ad;
    }
    return sonuc;
}

} // namespace

// Each screen shows every column but the key and the firm's scope, under a caption of its own, on the page its
// group or the caption table gives; secrets are masked and typed up to their former width.
TEST_F(KayitEkraniTesti, EveryColumnHasACaptionedEditorOnItsPage)
{
    struct TEkran
    {
        const char *Tablo;
        // A fixed number beside the schema's own count: adding or dropping a column fails here
        // until the number is changed with it.
        int AlanSayisi;
        // Returns the base type, so one loop can check three different screens.
        std::function<std::unique_ptr<TKayitEkrani>()> Olustur;
    };
    const TEkran ekranlar[] = {
        {"PEL_FIRMA_BILGILERI", 248, [this] { return std::unique_ptr<TKayitEkrani>(Ac<TBuro_FirmaBilgileri>()); }},
        {"PEL_SUBELER", 76, [this] { return std::unique_ptr<TKayitEkrani>(Ac<TBuro_Subeler>()); }},
        {"PEL_ORTAKLAR", 59, [this] { return std::unique_ptr<TKayitEkrani>(Ac<TBuro_Ortaklar>()); }},
    };
    for (const TEkran &e : ekranlar) {
        SCOPED_TRACE(e.Tablo);
        auto ekran = e.Olustur();
        const QSet<QString> beklenen = tabloAlanlari(QString::fromLatin1(e.Tablo));
        EXPECT_EQ(beklenen.size(), e.AlanSayisi);
        const QStringList gosterilen = ekran->GosterilenAlanlar();
        EXPECT_EQ(QSet<QString>(gosterilen.begin(), gosterilen.end()), beklenen);
        // The set comparison above hides duplicates, so the list's own length has to match as
        // well.
        EXPECT_EQ(gosterilen.size(), beklenen.size()) << "a column shown twice";
        for (const QString &alan : gosterilen) {
            // The caption is read from the editor's tooltip.
            const QString baslik = ekran->Editor(alan)->toolTip();
            EXPECT_FALSE(baslik.isEmpty()) << alan.toStdString();
            EXPECT_NE(baslik, alan) << "a caption made of the column name";
        }
    }

    const auto firma = Ac<TBuro_FirmaBilgileri>();
    // Samples columns whose page is not evident from the name alone: BURO_ENTEGRE_NO belongs to
    // "Numaralar" and MUHASEBECI_FIRMA_KODU to "SMMM".
    const char *const sayfalar[][2] = {
        {"ISI_TERK_TARIHI", "Firma"},      {"KIRA_BRUT", "Kira"},
        {"KIRA_MAL_SAH_VERGI_NO", "Kira"}, {"SMMM_SOZLESME_BIT_TARIHI", "SMMM"},
        {"SMMM_YILLIK_UCRET", "SMMM"},     {"MUHASEBECI_FIRMA_KODU", "SMMM"},
        {"BURO_ENTEGRE_NO", "Numaralar"},  {"KIMLIK_FOTO", "Resimler"},
        {"MALIYE_PAROLA", "Parolalar"},    {"DEFTERBEYAN_APISECRET", "Defter Beyan"},
    };
    for (const auto &s : sayfalar)
        EXPECT_EQ(firma->AlanSayfasi(QString::fromLatin1(s[0])), QString::fromUtf8(s[1])) << s[0];
    EXPECT_EQ(firma->Sayfalar->tabText(0), u"Firma"_s);

    struct TGizli
    {
        const char *Alan;
        int Uzunluk;
    };
    // The limits count the characters typed, not the sealed text, which is longer because it
    // carries at least the "ENC1:" prefix.
    const TGizli gizliler[] = {
        {"EDEVLET_SIFRESI", 20},
        {"EBILDIRGE_SISTEM_SIFRESI", 15},
        {"EBILDIRGE_ISYERI_SIFRESI", 15},
        {"MALIYE_PAROLA", 15},
        {"MALIYE_SIFRE", 15},
        {"DEFTERBEYAN_APISECRET", 50},
        {"DEFTERBEYAN_SIFRE", 30},
    };
    for (const TGizli &g : gizliler) {
        auto *ed = qobject_cast<QLineEdit *>(firma->Editor(QString::fromLatin1(g.Alan)));
        ASSERT_NE(ed, nullptr) << g.Alan;
        EXPECT_EQ(ed->echoMode(), QLineEdit::Password) << g.Alan;
        EXPECT_EQ(ed->maxLength(), g.Uzunluk) << g.Alan;
    }
    const auto sube = Ac<TBuro_Subeler>();
    const auto ortak = Ac<TBuro_Ortaklar>();
    // Pointers to the common base give the three tuples below one type; with the screens' own
    // types the braced list could not be deduced.
    TKayitEkrani *subeEkrani = sube.get(), *ortakEkrani = ortak.get();
    for (auto [ekran, alan, uzunluk] :
         {std::tuple{subeEkrani, "EBILDIRGE_SISTEM_SIFRESI", 15},
          std::tuple{subeEkrani, "EBILDIRGE_ISYERI_SIFRESI", 15}, std::tuple{ortakEkrani, "EDEVLET_SIFRESI", 20}}) {
        auto *ed = qobject_cast<QLineEdit *>(ekran->Editor(QString::fromLatin1(alan)));
        ASSERT_NE(ed, nullptr) << alan;
        EXPECT_EQ(ed->echoMode(), QLineEdit::Password) << alan;
        EXPECT_EQ(ed->maxLength(), uzunluk) << alan;
    }
}

// A firm with two branches and a partner made through the screens: the rows land with the firm's code and year,
// the secrets are sealed in the database and open in the editors when the screens open again, the pictures come
// from their files, and the accountant's account is asked for on the firm's save.
TEST_F(KayitEkraniTesti, AFirmWithTwoBranchesAndAPartnerIsCreatedWithSealedSecrets)
{
    // Rows of another firm and of another year are never listed.
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU, SUBE_ADI) VALUES ('F2', 2024, 'X', 'Yabancı')");
    // Same firm code but another year, while the row above has the same year but another firm:
    // each half of the scope is tested by itself.
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU, SUBE_ADI) VALUES ('F1', 2023, 'Y', 'Geçen Yıl')");
    const QString foto = ResimDosyasi(u"foto.png"_s, Qt::red);
    const QString imza = ResimDosyasi(u"imza.png"_s, Qt::blue);
    // Fifty letters fill the editor's limit of 50 exactly, and each takes two bytes in UTF-8. A
    // column too narrow for the sealed form, or a cut by bytes, would show when it is read back.
    const QString apiGizli = QString(50, u'ş');
    {
        const auto e = Ac<TBuro_FirmaBilgileri>();
        EXPECT_TRUE(e->AcikKayit().isNull()) << "no row yet: a new one";
        Yaz(*e, "UNVANI", u"Deniz Gıda Ltd. Şti."_s);
        Yaz(*e, "VERGI_KIMLIK_NO", u"1234567890"_s);
        Yaz(*e, "ISI_TERK_TARIHI", QDate(2024, 9, 30));
        Yaz(*e, "KIRA_VAR", true);
        Yaz(*e, "KIRA_BRUT", 12500.5);
        Yaz(*e, "SSK_TEHLIKE_DERECESI", u"3"_s);
        Yaz(*e, "SMMM_YILLIK_UCRET", 60000);
        Yaz(*e, "MUHASEBECI_FIRMA_KODU", u"M1"_s);
        Yaz(*e, "MALIYE_PAROLA", u"Ivd-Parola1"_s);
        Yaz(*e, "EDEVLET_SIFRESI", u"eDevlet-Şifre"_s);
        Yaz(*e, "DEFTERBEYAN_APISECRET", apiGizli);
        ASSERT_TRUE(e->ResimYukle(u"KIMLIK_FOTO"_s, foto));
        // Goes through the form's save command, which also shows the confirmation; the branch and
        // partner parts below call Kaydet directly.
        e->VelnaForm1->Kayit();
        EXPECT_EQ(Mesajlar, QStringList{u"Firma bilgileri kaydedildi."_s});
        // Cleared so that the last check of the test sees only messages from the later screens.
        Mesajlar.clear();
        EXPECT_FALSE(e->AcikKayit().isNull());
    }
    ASSERT_EQ(Tek("SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'F1' AND YIL = 2024").toInt(), 1);
    EXPECT_EQ(Metin("SELECT UNVANI FROM PEL_FIRMA_BILGILERI"), u"Deniz Gıda Ltd. Şti."_s);
    EXPECT_EQ(Tek("SELECT ISI_TERK_TARIHI FROM PEL_FIRMA_BILGILERI").toDate(), QDate(2024, 9, 30));
    // Typed as the text "3" and stored as a number.
    EXPECT_EQ(Tek("SELECT SSK_TEHLIKE_DERECESI FROM PEL_FIRMA_BILGILERI").toInt(), 3);
    // Ham gives the amount in ten-thousandths: 12500.5 × 10000 = 125005000.
    EXPECT_EQ(Tek("SELECT KIRA_BRUT FROM PEL_FIRMA_BILGILERI").value<Currency>().Ham(), 125005000);
    // The picture is stored as the bytes of its file, not encoded again.
    EXPECT_EQ(DosyaBaytlari(foto), Tek("SELECT KIMLIK_FOTO FROM PEL_FIRMA_BILGILERI").toByteArray());
    for (const char *alan : {"MALIYE_PAROLA", "EDEVLET_SIFRESI", "DEFTERBEYAN_APISECRET"}) {
        const QString saklanan = Metin(u"SELECT %1 FROM PEL_FIRMA_BILGILERI"_s.arg(QString::fromLatin1(alan)));
        EXPECT_TRUE(saklanan.startsWith(u"ENC1:"_s)) << alan;
    }
    EXPECT_TRUE(Tek("SELECT MALIYE_SIFRE FROM PEL_FIRMA_BILGILERI").isNull()) << "an empty secret stays empty";
    // One save makes one request, carrying the code typed in MUHASEBECI_FIRMA_KODU and the scope
    // of the open firm.
    ASSERT_EQ(Cagrilar.size(), 1u);
    EXPECT_EQ(Cagrilar[0].Muhasebeci, u"M1"_s);
    EXPECT_EQ(Cagrilar[0].Yil, 2024);
    EXPECT_EQ(Cagrilar[0].Firma, u"F1"_s);
    {
        const auto e = Ac<TBuro_FirmaBilgileri>();
        EXPECT_EQ(Oku(*e, "UNVANI").toString(), u"Deniz Gıda Ltd. Şti."_s);
        EXPECT_EQ(Oku(*e, "MALIYE_PAROLA").toString(), u"Ivd-Parola1"_s);
        EXPECT_EQ(Oku(*e, "EDEVLET_SIFRESI").toString(), u"eDevlet-Şifre"_s);
        EXPECT_EQ(Oku(*e, "DEFTERBEYAN_APISECRET").toString(), apiGizli);
        EXPECT_TRUE(DegerdenIsaret(Oku(*e, "KIRA_VAR")));
        EXPECT_EQ(Oku(*e, "KIMLIK_FOTO").toByteArray(), DosyaBaytlari(foto));
    }

    {
        const auto e = Ac<TBuro_Subeler>();
        // The table already holds the two foreign rows inserted at the start, so an empty list
        // shows that the scope is applied.
        EXPECT_EQ(e->Liste->rowCount(), 0);
        struct TSube
        {
            const char *Kod, *Ad, *Sifre;
            QDate Kapanis;
        };
        // S2 is entered before S1, so the list order checked below can come only from the code and
        // not from the order of entry. S2 has no closing date: a null QDate has to arrive as NULL
        // in the database.
        const TSube subeler[] = {{"S2", "Kadıköy Şubesi", "Sube-2", QDate()},
                                 {"S1", "Çankaya Şubesi", "Sube-1", QDate(2024, 6, 30)}};
        for (const TSube &s : subeler) {
            // Starts a new record for each branch; without it the second save would update the
            // first branch.
            e->YeniKayit();
            Yaz(*e, "SUBE_KODU", QString::fromUtf8(s.Kod));
            Yaz(*e, "SUBE_ADI", QString::fromUtf8(s.Ad));
            Yaz(*e, "KAPANIS_TARIHI", s.Kapanis);
            Yaz(*e, "KIRA_NET", 8000);
            Yaz(*e, "EBILDIRGE_SISTEM_SIFRESI", QString::fromUtf8(s.Sifre));
            ASSERT_TRUE(e->Kaydet()) << Mesajlar.join(u'\n').toStdString();
        }
        ASSERT_EQ(e->Liste->rowCount(), 2);
        EXPECT_EQ(e->Liste->item(0, 0)->text(), u"S1"_s) << "listed by code";
        EXPECT_EQ(e->Liste->item(1, 1)->text(), u"Kadıköy Şubesi"_s);
    }
    const auto subeler = Satirlar("SELECT SUBE_KODU, EBILDIRGE_SISTEM_SIFRESI, KAPANIS_TARIHI, KIRA_NET FROM "
                                  "PEL_SUBELER WHERE FIRMA_KODU = 'F1' AND YIL = 2024 ORDER BY SUBE_KODU");
    ASSERT_EQ(subeler.size(), 2);
    EXPECT_TRUE(subeler[0][1].toString().startsWith(u"ENC1:"_s));
    // Opens the sealed text directly, apart from the screen, to show that it holds the password
    // typed for this very row.
    EXPECT_EQ(GizliMetinCoz(subeler[0][1].toString()), u"Sube-1"_s);
    EXPECT_EQ(subeler[0][2].toDate(), QDate(2024, 6, 30));
    EXPECT_TRUE(subeler[1][2].isNull());
    // 8000 × 10000, in the same ten-thousandths as above.
    EXPECT_EQ(subeler[1][3].value<Currency>().Ham(), 80000000);
    {
        const auto e = Ac<TBuro_Subeler>();
        ASSERT_EQ(e->ListeKayitlari().size(), 2);
        // Moves to the second row and then back to the first, so each selection has to load and
        // open its own row's secret.
        e->Liste->selectRow(1);
        EXPECT_EQ(Oku(*e, "SUBE_KODU").toString(), u"S2"_s);
        EXPECT_EQ(Oku(*e, "EBILDIRGE_SISTEM_SIFRESI").toString(), u"Sube-2"_s);
        e->Liste->selectRow(0);
        EXPECT_EQ(Oku(*e, "EBILDIRGE_SISTEM_SIFRESI").toString(), u"Sube-1"_s);
    }

    {
        const auto e = Ac<TBuro_Ortaklar>();
        // No YeniKayit is needed here: with no partner stored, the screen opens on a new record.
        Yaz(*e, "ADI", u"Ayşe"_s);
        Yaz(*e, "SOYADI", u"Yılmaz"_s);
        Yaz(*e, "HISSE_ORANI", 62.5);
        Yaz(*e, "ORTAK_TURU_MUDUR", true);
        Yaz(*e, "EDEVLET_SIFRESI", u"Ortak-eDevlet"_s);
        ASSERT_TRUE(e->ResimYukle(u"IMZA_ORNEK"_s, imza));
        ASSERT_TRUE(e->Kaydet()) << Mesajlar.join(u'\n').toStdString();
        ASSERT_EQ(e->Liste->rowCount(), 1);
    }
    // Reads without a condition because this is the only partner in the table; the firm code and
    // year come back as stored columns to show that the screen filled them in.
    const auto ortaklar = Satirlar("SELECT FIRMA_KODU, YIL, ADI, HISSE_ORANI, EDEVLET_SIFRESI, IMZA_ORNEK FROM "
                                   "PEL_ORTAKLAR");
    ASSERT_EQ(ortaklar.size(), 1);
    EXPECT_EQ(ortaklar[0][0].toString(), u"F1"_s);
    EXPECT_EQ(ortaklar[0][1].toInt(), 2024);
    EXPECT_DOUBLE_EQ(ortaklar[0][3].toDouble(), 62.5);
    EXPECT_TRUE(ortaklar[0][4].toString().startsWith(u"ENC1:"_s));
    EXPECT_EQ(ortaklar[0][5].toByteArray(), DosyaBaytlari(imza));
    const auto e = Ac<TBuro_Ortaklar>();
    EXPECT_EQ(Oku(*e, "EDEVLET_SIFRESI").toString(), u"Ortak-eDevlet"_s);
    // The firm's confirmation was cleared earlier, so this also shows that branch and partner
    // saves are silent when they succeed.
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u'\n').toStdString();
}

// A stored row is updated in place: an older clear secret is sealed on this save, a secret sealed with another
// machine's key is left as it was, and a counter a posting advanced while the screen was open keeps its value.
TEST_F(KayitEkraniTesti, AStoredRecordIsUpdatedAndKeepsWhatItCannotShow)
{
    // sealed with a key this machine does not have
    const QString yabanci = [this] {
        // The key file is switched only while the text is sealed. It has to be switched back
        // before the screen opens, or that text would be readable and the test would show nothing.
        SifrelemeAnahtarDosyasiAta(Klasor() + "/baska/Pelorin.anahtar");
        const QString s = GizliMetinSifrele(u"Başkasının"_s);
        SifrelemeAnahtarDosyasiAta(Klasor() + "/anahtar/Pelorin.anahtar");
        return s;
    }();
    // MALIYE_PAROLA holds clear text, MALIYE_SIFRE a text sealed with the other key, and the
    // counter starts at 7.
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI, MALIYE_PAROLA, MALIYE_SIFRE, "
             "BURO_ENTEGRE_NO, NOT_1) VALUES ('F1', 2024, 'Eski Ünvan', 'eski-parola', '%1', 7, 'Not')"_s.arg(yabanci));
    const QVariant id = Tek("SELECT ID FROM PEL_FIRMA_BILGILERI");

    const auto e = Ac<TBuro_FirmaBilgileri>();
    EXPECT_EQ(e->AcikKayit(), id);
    EXPECT_EQ(Oku(*e, "UNVANI").toString(), u"Eski Ünvan"_s);
    EXPECT_EQ(Oku(*e, "MALIYE_PAROLA").toString(), u"eski-parola"_s);
    // A secret that cannot be opened shows as empty, not as its sealed text.
    EXPECT_TRUE(Oku(*e, "MALIYE_SIFRE").isNull());
    auto *numara = qobject_cast<QLineEdit *>(e->Editor(u"BURO_ENTEGRE_NO"_s));
    ASSERT_NE(numara, nullptr);
    EXPECT_TRUE(numara->isReadOnly());
    const QString yedi = Metin("SELECT BURO_ENTEGRE_NO FROM PEL_FIRMA_BILGILERI");
    // Two empty texts would compare equal on the next line, so the stored number must first be
    // seen to be there.
    EXPECT_FALSE(yedi.isEmpty());
    EXPECT_EQ(numara->text(), yedi);

    // Plays a posting that advances the counter from 7 to 8 behind the open screen.
    Calistir("UPDATE PEL_FIRMA_BILGILERI SET BURO_ENTEGRE_NO = 8");
    Yaz(*e, "UNVANI", u"Yeni Ünvan"_s);
    // A read-only editor still takes text from code, so the screen now holds 1 while the database
    // holds 8. A save that wrote the counter would leave 1, or the 7 it loaded.
    numara->setText(u"1"_s);
    ASSERT_TRUE(e->Kaydet()) << Mesajlar.join(u'\n').toStdString();

    const auto satir = Satirlar("SELECT ID, UNVANI, MALIYE_PAROLA, MALIYE_SIFRE, BURO_ENTEGRE_NO, NOT_1 FROM "
                                "PEL_FIRMA_BILGILERI");
    ASSERT_EQ(satir.size(), 1);
    // The same key proves an update in place, not a delete followed by an insert.
    EXPECT_EQ(satir[0][0], id);
    EXPECT_EQ(satir[0][1].toString(), u"Yeni Ünvan"_s);
    EXPECT_TRUE(satir[0][2].toString().startsWith(u"ENC1:"_s));
    EXPECT_EQ(GizliMetinCoz(satir[0][2].toString()), u"eski-parola"_s);
    // The editor was empty, yet the save did not replace the sealed text with that emptiness: the
    // machine that has its key can still open it.
    EXPECT_EQ(satir[0][3].toString(), yabanci);
    // 8 in ten-thousandths, the value set behind the screen.
    EXPECT_EQ(satir[0][4].value<Currency>().Ham(), 80000);
    EXPECT_EQ(satir[0][5].toString(), u"Not"_s);
    EXPECT_TRUE(Cagrilar.empty()) << "no accountant named";

    // a second screen never makes a second row of the same firm and year
    Calistir("DELETE FROM PEL_FIRMA_BILGILERI");
    // Opened while the table is empty, so the screen believes its record is new; the row inserted
    // next takes the same firm and year before the save.
    const auto ikinci = Ac<TBuro_FirmaBilgileri>();
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES ('F1', 2024, 'Araya Giren')");
    Yaz(*ikinci, "UNVANI", u"Sonra Gelen"_s);
    Mesajlar.clear();
    EXPECT_FALSE(ikinci->Kaydet());
    EXPECT_EQ(Mesajlar, QStringList{u"Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."_s});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI").toInt(), 1);
}

// A branch code is required, "MERKEZ" is the head office's, and a code of another branch of the firm is refused
// whatever its letter case; nothing is written then. A delete asks first.
TEST_F(KayitEkraniTesti, ABranchCodeIsCheckedAndADeleteAsks)
{
    // This branch is the one the duplicate cases collide with, while F2's ANKARA must not hinder
    // F1 from using that code.
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU, SUBE_ADI) VALUES ('F1', 2024, 'İZMİR', 'Ege')");
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU, SUBE_ADI) VALUES ('F2', 2024, 'ANKARA', 'Başka')");
    const auto e = Ac<TBuro_Subeler>();
    ASSERT_EQ(e->ListeKayitlari().size(), 1);
    struct TDurum
    {
        const char *Kod;
        bool Yeni;
        const char *Mesaj;
    };
    // The cases run in this order on one screen and build on each other. "izmir" matches "İZMİR"
    // only under Turkish casing, where i becomes İ. The first ANKARA is stored as a new branch,
    // the second saves that open record again and must not collide with itself, and the last tries
    // to rename it to the other branch's code. A null message means that the save succeeds.
    const TDurum durumlar[] = {
        {"", true, "Lütfen \"Şube Kodu\" alanını doldurunuz."},
        {"merkez", true, "\"MERKEZ\" kodu firmanın merkezi için ayrılmıştır. Lütfen başka bir şube kodu veriniz."},
        {"izmir", true,
         "\"İZMİR\" şube kodu bu firmada daha önce kullanılmıştır. Lütfen farklı bir şube kodu "
         "veriniz."},
        {"ANKARA", true, nullptr},
        {"ANKARA", false, nullptr},
        {"İzmir", false,
         "\"İZMİR\" şube kodu bu firmada daha önce kullanılmıştır. Lütfen farklı bir şube kodu "
         "veriniz."},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Kod);
        // Without a new record the case edits the one left open by the case before.
        if (d.Yeni)
            e->YeniKayit();
        Mesajlar.clear();
        Yaz(*e, "SUBE_KODU", QString::fromUtf8(d.Kod));
        Yaz(*e, "SUBE_ADI", u"Ad"_s);
        EXPECT_EQ(e->Kaydet(), d.Mesaj == nullptr);
        EXPECT_EQ(Mesajlar, d.Mesaj ? QStringList{QString::fromUtf8(d.Mesaj)} : QStringList());
    }
    // İZMİR and ANKARA; none of the refused cases left a row.
    EXPECT_EQ(Satirlar("SELECT SUBE_KODU FROM PEL_SUBELER WHERE FIRMA_KODU = 'F1' ORDER BY SUBE_KODU").size(), 2);

    // Answering no leaves the row in place and KaydiSil returns false.
    Cevap = dgHayir;
    EXPECT_FALSE(e->KaydiSil());
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_SUBELER WHERE FIRMA_KODU = 'F1'").toInt(), 2);
    Cevap = dgEvet;
    // The key is taken before the delete, since afterwards the screen no longer stands on that
    // record.
    const QVariant silinen = e->AcikKayit();
    EXPECT_TRUE(e->KaydiSil());
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_SUBELER WHERE ID = %1"_s.arg(silinen.toInt())).toInt(), 0);
    EXPECT_EQ(e->ListeKayitlari().size(), 1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_SUBELER").toInt(), 2) << "another firm's branch stays";
}

// A tax or identity number whose check digits fail is saved only when the user agrees; all zeros, and an identity
// number beginning with 0, are refused whatever the answer. The question names the field by its page.
TEST_F(KayitEkraniTesti, ATaxNumberWithAWrongCheckDigitAsksBeforeTheSave)
{
    enum TEkran { eFirma, eOrtak, eSube };
    const QString vergiSorusu = u"Vergi numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?"_s;
    const QString kimlikSorusu = u"T.C. kimlik numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?"_s;
    // Cevap is the answer given if a question comes. Valid numbers get no, so an unneeded question
    // would stop the save and show; numbers refused outright get yes, to show that agreeing does
    // not help. An empty Mesaj means that no question is expected.
    const struct
    {
        TEkran Ekran;
        const char *Alan, *No;
        TMesajDugmesi Cevap;
        bool Kaydedilir;
        QString Mesaj;
    } durumlar[] = {
        {eFirma, "VERGI_KIMLIK_NO", "3230512384", dgHayir, true, {}},
        {eFirma, "VERGI_KIMLIK_NO", "3230512385", dgHayir, false,
         u"Firma / Vergi Kimlik No : 3230512385\n\n"_s + vergiSorusu},
        {eFirma, "VERGI_KIMLIK_NO", "3230512385", dgEvet, true,
         u"Firma / Vergi Kimlik No : 3230512385\n\n"_s + vergiSorusu},
        // a person's identity number in the tax number's place is checked as one
        {eFirma, "KIRA_MAL_SAH_VERGI_NO", "10000000146", dgHayir, true, {}},
        {eFirma, "KIRA_MAL_SAH_VERGI_NO", "10000000147", dgHayir, false,
         u"Kira / Mal Sahibi Vergi / T.C. Kimlik No : 10000000147\n\n"_s + kimlikSorusu},
        {eFirma, "VERGI_KIMLIK_NO", "0000000000", dgEvet, false,
         u"Firma / Vergi Kimlik No : 0000000000\n\nYalnız sıfırlardan oluşan bir numara kaydedilemez."_s},
        {eFirma, "KIMLIK_TC_KIMLIK_NO", "10000000146", dgHayir, true, {}},
        {eFirma, "KIMLIK_TC_KIMLIK_NO", "10000000156", dgHayir, false,
         u"Kimlik / T.C. Kimlik No : 10000000156\n\n"_s + kimlikSorusu},
        {eFirma, "KIMLIK_TC_KIMLIK_NO", "01111111142", dgEvet, false,
         u"Kimlik / T.C. Kimlik No : 01111111142\n\nT.C. kimlik numarası 0 ile başlayamaz."_s},
        {eFirma, "SMMM_VERGI_KIMLIK_NO", "1234567891", dgHayir, false,
         u"SMMM / Vergi Kimlik No : 1234567891\n\n"_s + vergiSorusu},
        {eFirma, "SMMM_TC_KIMLIK_NO", "1234567890", dgHayir, false,
         u"SMMM / T.C. Kimlik No : 1234567890\n\n"_s + kimlikSorusu},
        {eOrtak, "KIMLIK_TC_NO", "10000000147", dgHayir, false,
         u"Ortak / T.C. Kimlik No : 10000000147\n\n"_s + kimlikSorusu},
        {eOrtak, "VERGI_KIMLIK_NO", "8790017566", dgHayir, true, {}},
        {eSube, "VERGI_KIMLIK_NO", "8790017567", dgEvet, true,
         u"Şube / Vergi Kimlik No : 8790017567\n\n"_s + vergiSorusu},
        {eSube, "KIRA_MAL_SAH_VERGI_TC_NO", "00000000000", dgEvet, false,
         u"Kira / Mal Sahibi Vergi / T.C. Kimlik No : 00000000000\n\nYalnız sıfırlardan oluşan bir numara kaydedilemez."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.Alan) + " " + d.No);
        const char *tablo = d.Ekran == eFirma   ? "PEL_FIRMA_BILGILERI"
                            : d.Ekran == eOrtak ? "PEL_ORTAKLAR"
                                                : "PEL_SUBELER";
        // Emptied for each case: a firm record saved by an earlier case would be opened again
        // instead of a new one, and the row count below would include old rows.
        Calistir(u"DELETE FROM %1"_s.arg(QString::fromLatin1(tablo)));
        std::unique_ptr<TKayitEkrani> e;
        if (d.Ekran == eFirma)
            e = Ac<TBuro_FirmaBilgileri>();
        else if (d.Ekran == eOrtak)
            e = Ac<TBuro_Ortaklar>();
        else
            e = Ac<TBuro_Subeler>();
        // A branch without a code is refused for that reason, before the number's own result could
        // be seen.
        if (d.Ekran == eSube)
            Yaz(*e, "SUBE_KODU", u"İZMİR"_s);
        Yaz(*e, d.Ekran == eFirma ? "UNVANI" : d.Ekran == eOrtak ? "ADI" : "SUBE_ADI", u"Ad"_s);
        Yaz(*e, d.Alan, QString::fromLatin1(d.No));
        Mesajlar.clear();
        Cevap = d.Cevap;
        EXPECT_EQ(e->Kaydet(), d.Kaydedilir);
        // The question, when there is one, comes before the confirmation, and the exact comparison
        // of the lists checks that order too.
        QStringList beklenen = d.Mesaj.isEmpty() ? QStringList() : QStringList{d.Mesaj};
        // the firm record's save says so
        if (d.Ekran == eFirma && d.Kaydedilir)
            beklenen << u"Firma bilgileri kaydedildi."_s;
        EXPECT_EQ(Mesajlar, beklenen);
        const auto kayitli =
            Satirlar(u"SELECT %1 FROM %2"_s.arg(QString::fromLatin1(d.Alan), QString::fromLatin1(tablo)));
        // A refusal leaves no row at all, not a row without the number.
        EXPECT_EQ(kayitli.size(), d.Kaydedilir ? 1 : 0);
        if (!kayitli.isEmpty()) {
            // Trimmed so that blanks padding the stored column do not count as a difference.
            EXPECT_EQ(DegerdenMetin(kayitli[0][0]).trimmed(), QString::fromLatin1(d.No));
        }
    }
}

// A file that holds no picture is refused with its name and leaves the picture shown as it was.
TEST_F(KayitEkraniTesti, APictureComesOnlyFromAPictureFile)
{
    const auto e = Ac<TBuro_Ortaklar>();
    const QString foto = ResimDosyasi(u"foto.png"_s, Qt::green);
    // A good picture is loaded first, so that there is something for the refused files to leave
    // alone.
    ASSERT_TRUE(e->ResimYukle(u"KIMLIK_FOTO"_s, foto));
    // Named like a picture but holding plain text: the content decides, not the extension.
    const QString metin = Klasor() + u"/not.png"_s;
    {
        // The block closes the file, so its text is on disk before ResimYukle reads it.
        QFile f(metin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("resim degil");
    }
    // The second path does not exist; both cases get the same message, naming the file asked for.
    for (const QString &dosya : {metin, Klasor() + u"/yok.png"_s}) {
        Mesajlar.clear();
        EXPECT_FALSE(e->ResimYukle(u"KIMLIK_FOTO"_s, dosya));
        EXPECT_EQ(Mesajlar, QStringList{u"\"%1\" dosyası bir resim olarak okunamadı."_s.arg(dosya)});
        // The editor still gives the bytes of the first file, although nothing has been saved.
        EXPECT_EQ(Oku(*e, "KIMLIK_FOTO").toByteArray(), DosyaBaytlari(foto));
    }
}

// A firm change reaches an open screen: it shows the new firm's rows, so a save never lands in the firm before.
TEST_F(KayitEkraniTesti, AFirmChangeShowsTheNewFirmsRows)
{
    // F1 has a firm record and one branch; F2 has two branches and no firm record, so the change
    // is checked towards both a filled and an empty screen.
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES ('F1', 2024, 'Birinci')");
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU) VALUES ('F1', 2024, 'A')");
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU) VALUES ('F2', 2024, 'B')");
    Calistir("INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU) VALUES ('F2', 2024, 'C')");
    const auto firma = Ac<TBuro_FirmaBilgileri>();
    const auto sube = Ac<TBuro_Subeler>();
    ASSERT_EQ(Oku(*firma, "UNVANI").toString(), u"Birinci"_s);
    ASSERT_EQ(sube->ListeKayitlari().size(), 1);
    firma->show();
    sube->show();

    // The change takes two steps: the global firm is replaced, then each open form is told through
    // FirmaDegisti to read its rows again.
    FirmaSec("F2", 2024);
    firma->VelnaForm1->FirmaDegisti();
    sube->VelnaForm1->FirmaDegisti();
    // F2 has no record yet, so the screen turns to a new one; keeping F1's key here would make the
    // next save overwrite F1.
    EXPECT_TRUE(firma->AcikKayit().isNull());
    EXPECT_TRUE(Oku(*firma, "UNVANI").isNull());
    EXPECT_EQ(sube->ListeKayitlari().size(), 2);
    // The first of the new rows is opened at once, B before C.
    EXPECT_EQ(Oku(*sube, "SUBE_KODU").toString(), u"B"_s);

    Yaz(*firma, "UNVANI", u"İkinci"_s);
    ASSERT_TRUE(firma->Kaydet()) << Mesajlar.join(u'\n').toStdString();
    // F1's title is unchanged and F2 has a row of its own, so the save followed the new firm.
    EXPECT_EQ(Satirlar("SELECT FIRMA_KODU, UNVANI FROM PEL_FIRMA_BILGILERI ORDER BY FIRMA_KODU"),
              (QList<QVector<QVariant>>{{u"F1"_s, u"Birinci"_s}, {u"F2"_s, u"İkinci"_s}}));
}

// Not a check: with PELORIN_EKRAN_GORUNTUSU naming a PNG file, the firm record screen with sample data is drawn
// into it (the picture of the screen in the documentation).
TEST_F(KayitEkraniTesti, DrawsTheFirmRecordScreenWhenAsked)
{
    const QString hedef = qEnvironmentVariable("PELORIN_EKRAN_GORUNTUSU");
    // An unset variable and an empty one both read as an empty text, and both skip the test.
    if (hedef.isEmpty())
        GTEST_SKIP() << "PELORIN_EKRAN_GORUNTUSU is not set";
    const auto e = Ac<TBuro_FirmaBilgileri>();
    // QVariant lets texts, dates and flags share one table; each editor takes the type it is
    // given. Nothing is saved, the values only fill the picture.
    const std::pair<const char *, QVariant> ornek[] = {
        {"UNVANI", u"Deniz Gıda Sanayi ve Ticaret Ltd. Şti."_s},
        {"HUKUKI_YAPISI", u"Limited Şirket"_s},
        {"FAALIYET_TURU", u"Ticaret"_s},
        {"ANA_FAALIYET", u"Gıda Toptan Satışı"_s},
        {"FAALIYET_KODU", u"463109"_s},
        {"FAALIYET_ADI", u"Meyve ve sebze toptan ticareti"_s},
        {"VERGI_DAIRESI", u"KADIKÖY"_s},
        {"VERGI_DAIRESI_KODU", u"34255"_s},
        {"VD_IL_ILCE", u"İstanbul / Kadıköy"_s},
        {"VERGI_KIMLIK_NO", u"1234567890"_s},
        {"MERSIS_NO", u"0123456789000015"_s},
        {"ISE_BASLAMA_TARIHI", QDate(2015, 3, 2)},
        {"SMMM_BASLAMA_TARIH", QDate(2019, 1, 1)},
        {"FIRMA_YETKILISI", u"Ayşe Yılmaz"_s},
        {"MUHASEBE_YETKILISI", u"Mehmet Öztürk"_s},
        {"SIRKET", true},
        {"EDEFTER_TABI", true},
        {"WEB_ADRESI", u"www.denizgida.com.tr"_s},
    };
    for (const auto &[alan, deger] : ornek)
        Yaz(*e, alan, deger);
    e->show();
    // A fixed size keeps the picture's layout the same from one run to the next.
    e->setFixedSize(1100, 520);
    // Lets the pending layout and paint events run before the screen is grabbed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(e->grab().save(hedef, "PNG"));
}
