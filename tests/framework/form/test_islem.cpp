// Operations: the three-step run, its failures and vetoes, the journal record, progress and cancel.
#include "common/Bilgiler.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// A screen with a controller, an editor for the change watch and one that a validator guards.
class IslemTest : public ::testing::Test
{
protected:
    // Builds the screen first and then replaces the global hooks with ones that write to gunluk.
    // The order of the entries in that list is what several tests compare.
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        // Longer than the 25 characters that the journal record keeps of it, so that the cut can
        // be tested.
        form->setWindowTitle(QStringLiteral("Müşteri Cari Hesap Hareketleri Listesi"));
        auto *yerlesim = new QVBoxLayout(form.get());
        alan = new QLineEdit(form.get());
        sayi = new QLineEdit(form.get());
        // "5" is the valid resting value. Tests make the editor invalid through setText, which
        // does not ask the validator.
        sayi->setValidator(new QIntValidator(1, 99, sayi));
        sayi->setText(QStringLiteral("5"));
        hedef = new QLineEdit(form.get());
        for (QWidget *w : {static_cast<QWidget *>(alan), static_cast<QWidget *>(sayi), static_cast<QWidget *>(hedef)})
            yerlesim->addWidget(w);
        kontrol = new TVelnaForm(form.get());
        kontrol->FormOlustur();
        form->show();
        form->activateWindow();
        // The tests move the keyboard focus, which works only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        alan->setFocus();

        FrameworkServisleri().IslemBasladiOlayi = [this](TIslem *) { gunluk << QStringLiteral("basladi"); };
        FrameworkServisleri().IslemBittiOlayi = [this](TIslem *) { gunluk << QStringLiteral("bitti"); };
        // Keeps a copy of the record, because the operation clears its own after writing.
        FrameworkServisleri().KayitGunluguOlayi = [this](TKayitGunluguBilgisi &k) {
            yazilanlar.append(k);
            gunluk << QStringLiteral("gunluk");
        };
        // Takes the place of the default handler, which opens a message window; the text goes to
        // the log instead.
        FrameworkServisleri().DevamEdilebilirHataOlayi = [this](const std::exception &h) {
            gunluk << QStringLiteral("hata:") + QString::fromUtf8(h.what());
        };
    }

    // The hooks are global and hold a pointer to this fixture, so they have to be gone before it
    // is destroyed. The error handler gets its default back and not null, and the progress
    // interval returns to 100 because one test changes it.
    void TearDown() override
    {
        FrameworkServisleri().IslemBasladiOlayi = nullptr;
        FrameworkServisleri().IslemBittiOlayi = nullptr;
        FrameworkServisleri().IslemIlerlemeOlayi = nullptr;
        FrameworkServisleri().IslemIlerlemeSayisiOlayi = nullptr;
        FrameworkServisleri().KayitGunluguOlayi = nullptr;
        FrameworkServisleri().DevamEdilebilirHataOlayi = varsayilanHataOlayi;
        IlerlemeAraligi = 100;
        MesajYanitlayiciAta(nullptr);
    }

    // Handlers that log their step.
    void Bagla(TIslem *islem)
    {
        // Leaves the approval flag as it comes, so the run goes on. A test that wants a refusal
        // replaces this handler after the call.
        islem->OnBasla = [this](bool &) { gunluk << QStringLiteral("basla"); };
        islem->OnGerceklestir = [this] { gunluk << QStringLiteral("gerceklestir"); };
        islem->OnSonlandir = [this] { gunluk << QStringLiteral("sonlandir"); };
    }

public:
    // Read while the fixture is constructed, before SetUp puts its own handler in place, so it
    // holds the default one. The members from here on are public because the table functions reach
    // them through a plain IslemTest reference, which protected access would not allow.
    const std::function<void(const std::exception &)> varsayilanHataOlayi =
        FrameworkServisleri().DevamEdilebilirHataOlayi;
    // Owns the whole screen: editors and controller are its children and go with it, so the
    // pointers below are not to be deleted.
    std::unique_ptr<QWidget> form;
    QLineEdit *alan = nullptr, *sayi = nullptr, *hedef = nullptr;
    TVelnaForm *kontrol = nullptr;
    QStringList gunluk;
    QList<TKayitGunluguBilgisi> yazilanlar;
};

// Goes through the fixed properties of the operations: object name, description, and what each
// does with the changed state of the screen.
TEST_F(IslemTest, StandartTurlerAdlariAciklamalariVeTepkileri)
{
    struct Satir
    {
        TKullanilanKomut komut;
        const char *ad;
        const char *aciklama;
        TVelnaFormDegisiklikTepkisi degisiklik;
    };
    // The reaction differs by command: Yeni warns about unsaved changes, the two saves end the
    // changed state and the others leave it alone. An empty description is a valid one, as for
    // DovizKuru and Sorgula.
    const Satir satirlar[] = {
        {kkYeni, "Yeni", "Yeni", tdtUyari},
        {kkKayit, "Kayit", "Kayıt", tdtDegisiklikBitti},
        {kkFarkliKayit, "FarkliKayit", "Çoğalt", tdtDegisiklikBitti},
        {kkTumunuSil, "TumunuSil", "Tümünü Sil", tdtIslemYapma},
        {kkInterneteGonder, "InterneteGonder", "İnternete Gönder", tdtIslemYapma},
        {kkDovizKuruAl, "DovizKuru", "", tdtIslemYapma},
        {kkIceAktar, "IceAktar", "İçe Aktar", tdtIslemYapma},
        {kkSorgula, "Sorgula", "", tdtIslemYapma},
    };
    TIslemler *islemler = kontrol->Islemler();
    for (const Satir &s : satirlar) {
        TIslem *islem = islemler->Islem(s.komut);
        EXPECT_EQ(islem->objectName(), QLatin1String(s.ad));
        EXPECT_EQ(islem->Aciklama(), QString::fromUtf8(s.aciklama)) << s.ad;
        EXPECT_EQ(islem->Degisiklik, s.degisiklik) << s.ad;
        // The operation is also found by its object name, so two operations with the same name
        // under this parent would break the lookup.
        EXPECT_EQ(islemler->findChild<TIslem *>(QLatin1String(s.ad)), islem) << s.ad;
    }
    // Every command has its own operation, reachable through it, knowing its controller and form.
    QSet<TIslem *> gorulen;
    // Relies on the commands being numbered from 0 without gaps up to KomutSayisi.
    for (int k = 0; k < KomutSayisi; ++k) {
        TIslem *islem = islemler->Islem(TKullanilanKomut(k));
        EXPECT_EQ(islem->Komut(), k);
        EXPECT_EQ(islem->VelnaForm(), kontrol);
        EXPECT_EQ(islem->GetForm(), form.get());
        gorulen.insert(islem);
    }
    // A set drops duplicates, so the full count proves that no two commands share an operation.
    EXPECT_EQ(gorulen.size(), KomutSayisi);
    EXPECT_EQ(islemler->DovizKuru, islemler->Islem(kkDovizKuruAl));

    TIslem *kayit = islemler->Kayit;
    kayit->setAciklama(QStringLiteral("Kayıt yapılıyor.."));
    EXPECT_EQ(kayit->Aciklama(), QStringLiteral("Kayıt yapılıyor.."));
    // An empty text does not blank the description; it brings back the standard one.
    kayit->setAciklama(QString());
    EXPECT_EQ(kayit->Aciklama(), QStringLiteral("Kayıt"));

    // A special operation on the form finds the form's controller.
    TOzelIslem ozel(form.get());
    EXPECT_EQ(ozel.Komut(), kkKomutYok);
    EXPECT_TRUE(ozel.Aciklama().isEmpty());
    EXPECT_EQ(ozel.VelnaForm(), kontrol);
    EXPECT_EQ(ozel.GetForm(), form.get());
    // It knows the controller but is not part of the controller's set of operations.
    EXPECT_EQ(ozel.Islemler(), nullptr);
}

// Each row prepares one situation, runs the save and compares the log, the result flags, the step
// reached, the changed state and the focus.
TEST_F(IslemTest, CalismaSonuclari)
{
    struct Satir
    {
        const char *ad;
        // Gets the fixture as an argument, so that a row can reach the editors and the log.
        std::function<void(IslemTest &, TIslem *)> kur;
        QStringList beklenenGunluk;
        bool hata, tamamlandi, onay;
        TAktifIslemEvent adim;
        bool degistirildiSonra;
        bool odakHedefte;
    };
    // The full order of a good run: the end hook comes before the finish handler, and the journal
    // is written last, when the result is known.
    const QStringList tam = {"basladi", "basla", "gerceklestir", "bitti", "sonlandir", "gunluk"};
    const Satir satirlar[] = {
        {"basarili", [](IslemTest &, TIslem *) {}, tam, false, true, true, ieGerceklestir, false, true},
        {"OnBasla reddeder",
         [](IslemTest &t, TIslem *i) {
             // A refusal skips the perform step and the journal, but the end hook and the finish
             // handler still run. It is no error: Hata stays false and the step stands at ieBitti.
             i->OnBasla = [&t](bool &onay) {
                 t.gunluk << QStringLiteral("basla");
                 onay = false;
             };
         },
         {"basladi", "basla", "bitti", "sonlandir"},
         false,
         false,
         false,
         ieBitti,
         true,
         false},
        {"gerceklestirme hata atar",
         [](IslemTest &t, TIslem *i) {
             // The error is reported after the end hook and the finish handler, so those have
             // already run when the message appears. The step stays at ieGerceklestir, the
             // approval stays true and no journal record is written.
             i->OnGerceklestir = [&t] {
                 t.gunluk << QStringLiteral("gerceklestir");
                 throw std::runtime_error("disk dolu");
             };
         },
         {"basladi", "basla", "gerceklestir", "bitti", "sonlandir", "hata:disk dolu"},
         true,
         false,
         true,
         ieGerceklestir,
         true,
         false},
        {"gerceklestirme standart olmayan bir sey atar",
         [](IslemTest &t, TIslem *i) {
             // A thrown int carries no text, so the error handler gets a general message in place
             // of one.
             i->OnGerceklestir = [&t] {
                 t.gunluk << QStringLiteral("gerceklestir");
                 throw 42;
             };
         },
         {"basladi", "basla", "gerceklestir", "bitti", "sonlandir",
          QStringLiteral("hata:İşlem sırasında beklenmeyen bir hata oluştu.")},
         true,
         false,
         true,
         ieGerceklestir,
         true,
         false},
        {"odaktaki editor gecersiz",
         [](IslemTest &t, TIslem *) {
             // setText accepts "abc" in spite of the validator. With the focus there the run ends
             // before its start hook and OnBasla, and it counts as an error without approval.
             t.sayi->setText(QStringLiteral("abc"));
             t.sayi->setFocus();
         },
         {"bitti", "sonlandir"},
         true,
         false,
         false,
         ieBitti,
         true,
         false},
        {"odaktaki editor gecerli",
         [](IslemTest &t, TIslem *) {
             t.sayi->setText(QStringLiteral("42"));
             t.sayi->setFocus();
         },
         tam, false, true, true, ieGerceklestir, false, true},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        TIslem *kayit = kontrol->Islemler()->Kayit;
        // Binds fresh logging handlers on each pass, since the row before may have replaced some.
        // The row's own function runs after this, so its handlers win.
        Bagla(kayit);
        // The focus goes to this editor after a successful run; a refused or failed one leaves it
        // where the user was.
        kayit->UzerineGit = hedef;
        alan->setFocus();
        s.kur(*this, kayit);
        // Set after the row's preparation, so each run starts with unsaved changes. A successful
        // save clears the flag and the other outcomes keep it.
        kontrol->setDegistirildi(true);
        // Left from an earlier run: a refused run must not report it.
        kayit->Tamamlandi = true;
        // Cleared last, so that the log holds nothing but the run itself.
        gunluk.clear();
        yazilanlar.clear();

        kontrol->Kayit();

        EXPECT_EQ(gunluk, s.beklenenGunluk);
        EXPECT_EQ(kayit->Hata, s.hata);
        EXPECT_EQ(kayit->Tamamlandi, s.tamamlandi);
        EXPECT_EQ(kayit->Onay(), s.onay);
        EXPECT_EQ(kayit->AktifEvent(), s.adim);
        EXPECT_FALSE(kayit->DevamEdiyor());
        EXPECT_EQ(kontrol->Degistirildi(), s.degistirildiSonra);
        EXPECT_EQ(QApplication::focusWidget() == hedef, s.odakHedefte);
        if (s.onay && !s.hata) {
            EXPECT_EQ(AktifIslem, nullptr);
        }
        // Gives the guarded editor a valid text again, so the invalid one does not carry over into
        // the next row.
        sayi->setText(QStringLiteral("5"));
    }
}

TEST_F(IslemTest, VarsayilanHataPenceresiIstisnaMetniniGosterir)
{
    // Brings back the default handler that SetUp replaced, since its window is what this test
    // looks at.
    FrameworkServisleri().DevamEdilebilirHataOlayi = varsayilanHataOlayi;
    QStringList gosterilen;
    // Answers the message box in place of a user and notes title and text, joined by a bar for one
    // comparison.
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        gosterilen << f.windowTitle() + QLatin1Char('|') + f.Metin->text();
        return dgTamam;
    });
    int sonlandirma = 0;
    TIslem *kayit = kontrol->Islemler()->Kayit;
    kayit->OnGerceklestir = [] { throw std::runtime_error("bağlantı koptu"); };
    kayit->OnSonlandir = [&] { ++sonlandirma; };
    kontrol->Kayit();
    EXPECT_EQ(gosterilen, QStringList{QStringLiteral("HATA !|bağlantı koptu")});
    // The finish handler runs once, also when the perform step failed.
    EXPECT_EQ(sonlandirma, 1);
}

// Follows the journal record through a run: the handler fills it, OnKayitGunlugu sees it and may
// decline it, the global hook writes it, and then it is emptied.
TEST_F(IslemTest, KayitGunluguTurlereGoreYazilirVeTemizlenir)
{
    struct Satir
    {
        const char *ad;
        std::function<TIslem *(IslemTest &)> islem;
        bool gunlukOnayi;
        int yazilan;
        TKayitGunluguIslemi operasyon;
        bool kayitTemizlenir;
    };
    // Returns a function that looks up the operation for one command. It copies k, because it is
    // called long after this lambda has returned.
    auto standart = [](TKullanilanKomut k) { return [k](IslemTest &t) { return t.kontrol->Islemler()->Islem(k); }; };
    // Declared outside the table, so that the special operation lives on after the row's function
    // has returned its pointer.
    std::unique_ptr<TOzelIslem> ozel;
    // The type follows from the command: both deletions give kgiSilme and a save as copy gives
    // kgiEkleme. A declined record is not written but is still emptied, while Hazirla has no
    // journal type and keeps what its handler stored. The special operation uses the type that the
    // screen set on it.
    const Satir satirlar[] = {
        {"Sil", standart(kkSil), true, 1, kgiSilme, true},
        {"TumunuSil", standart(kkTumunuSil), true, 1, kgiSilme, true},
        {"Yazdir", standart(kkYazdir), true, 1, kgiYazdirma, true},
        {"FarkliKayit", standart(kkFarkliKayit), true, 1, kgiEkleme, true},
        {"Sil, gunluk isleyicisi reddeder", standart(kkSil), false, 0, kgiSilme, true},
        {"Hazirla gunluk yazmaz", standart(kkHazirla), true, 0, kgiIslemYok, false},
        {"ozel islem ekranin turunu korur",
         [&ozel](IslemTest &t) {
             ozel = std::make_unique<TOzelIslem>(t.form.get());
             ozel->KayitGunlugu.Operasyon = kgiDegisiklik;
             return ozel.get();
         },
         true, 1, kgiDegisiklik, true},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        yazilanlar.clear();
        TIslem *islem = s.islem(*this);
        // The record is filled during the perform step, as a screen would do it, and so is
        // complete when the journal is written.
        islem->OnGerceklestir = [islem] {
            islem->KayitGunlugu.Aciklama = QStringLiteral("Fiş 12");
            islem->KayitGunlugu.ReferansNo = 12;
        };
        const bool onay = s.gunlukOnayi;
        TKayitGunluguIslemi gorulenOperasyon = kgiIslemYok;
        // Notes the type that the handler is given, which shows that it is set before the handler
        // is asked.
        islem->OnKayitGunlugu = [&gorulenOperasyon, onay](TKayitGunluguBilgisi &k, bool &o) {
            gorulenOperasyon = k.Operasyon;
            o = onay;
        };
        islem->Baslat();

        // Stops the test on a wrong count, so that the index 0 below is not read from an empty
        // list.
        ASSERT_EQ(yazilanlar.size(), s.yazilan);
        if (s.yazilan) {
            EXPECT_EQ(yazilanlar[0].Operasyon, s.operasyon);
            // The window title, cut to its first 25 characters.
            EXPECT_EQ(yazilanlar[0].IslemTuru, QStringLiteral("Müşteri Cari Hesap Hareke"));
            EXPECT_EQ(yazilanlar[0].Aciklama, QStringLiteral("Fiş 12"));
            EXPECT_EQ(yazilanlar[0].ReferansNo, 12);
        }
        if (s.operasyon != kgiIslemYok) {
            EXPECT_EQ(gorulenOperasyon, s.operasyon);
        }
        if (s.kayitTemizlenir) {
            EXPECT_EQ(islem->KayitGunlugu.Operasyon, kgiIslemYok);
            EXPECT_TRUE(islem->KayitGunlugu.Aciklama.isEmpty());
            EXPECT_TRUE(islem->KayitGunlugu.IslemTuru.isEmpty());
            EXPECT_EQ(islem->KayitGunlugu.ReferansNo, 0);
        } else {
            // Without a journal type the record is left as it is, so the handler's text is still
            // there.
            EXPECT_EQ(islem->KayitGunlugu.Aciklama, QStringLiteral("Fiş 12"));
        }
    }

    // Without the hook the record keeps what the screen put in it.
    FrameworkServisleri().KayitGunluguOlayi = nullptr;
    TIslem *sil = kontrol->Islemler()->Sil;
    // The perform handler bound in the loop is still in place and fills in the text again. With no
    // hook the record is neither written nor emptied, and its type shows that it was set all the
    // same.
    sil->Baslat();
    EXPECT_EQ(sil->KayitGunlugu.Operasyon, kgiSilme);
    EXPECT_EQ(sil->KayitGunlugu.Aciklama, QStringLiteral("Fiş 12"));
}

TEST_F(IslemTest, KaydedilmemisDegisiklikSorusu)
{
    struct Satir
    {
        const char *ad;
        bool ekranKontrolu;
        bool degisti;
        TMesajDugmesi cevap;
        bool sorulur;
        bool yapilir;
        bool degistirildiSonra;
    };
    // Closing the question without an answer, dgTanimsiz, counts as no: the operation does not run
    // and the change is kept. The question needs both the screen's check switched on and a real
    // change. Once the new operation has run, the screen counts as unchanged, also when nothing
    // was asked.
    const Satir satirlar[] = {
        {"hayir: degisiklik kalir", true, true, dgHayir, true, false, true},
        {"kapatildi: hayir sayilir", true, true, dgTanimsiz, true, false, true},
        {"evet: yeni ekran degismemis", true, true, dgEvet, true, true, false},
        {"kontrol kapali", false, true, dgHayir, false, true, false},
        {"degisiklik yok", true, false, dgHayir, false, true, false},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        // This text is a change too, so the flag is cleared after it. What counts is whether the
        // second text is set, which the controller notices by itself.
        alan->setText(QStringLiteral("ilk"));
        kontrol->setDegistirildi(false);
        if (s.degisti)
            alan->setText(QStringLiteral("yazıldı"));
        kontrol->EkranDegisiklikKontrolu = s.ekranKontrolu;
        QStringList sorular;
        // Stands in for the user: it notes the title of each question and gives the row's answer.
        // An empty list afterwards means that nothing was asked.
        MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
            sorular << f.windowTitle();
            EXPECT_TRUE(f.Metin->text().startsWith(QStringLiteral("Ekrandaki bilgiler kayıt edilmemiş.")));
            return s.cevap;
        });
        bool yapildi = false;
        kontrol->Islemler()->Yeni->OnGerceklestir = [&] { yapildi = true; };
        kontrol->Yeni();
        EXPECT_EQ(sorular, s.sorulur ? QStringList{QStringLiteral("DİKKAT !")} : QStringList{});
        EXPECT_EQ(yapildi, s.yapilir);
        EXPECT_EQ(kontrol->Degistirildi(), s.degistirildiSonra);
    }
}

// Whatever a run takes (form lock, busy entry, worker-thread counter, running state) it gives back, also when a
// handler or hook raises through Baslat.
TEST_F(IslemTest, CalismaAldiklariniHerYoldaGeriVerir)
{
    struct Satir
    {
        const char *ad;
        // The flag makes a handler throw on its first call alone, because the same operation is
        // started a second time at the end of the pass.
        std::function<void(TIslem *, bool &atildi)> kur;
        // Exceptions from the perform step are caught and reported inside the run. Those from
        // OnBasla, OnSonlandir or the end hook come out of Baslat.
        bool disariCikar;
    };
    const Satir satirlar[] = {
        {"basarili", [](TIslem *, bool &) {}, false},
        {"gerceklestirme std hatasi",
         [](TIslem *i, bool &) { i->OnGerceklestir = [] { throw std::runtime_error("x"); }; }, false},
        // any kind of exception of the perform step is reported, not thrown on
        {"gerceklestirme baska hata",
         [](TIslem *i, bool &atildi) {
             i->OnGerceklestir = [&atildi] {
                 if (!atildi) {
                     atildi = true;
                     throw 7;
                 }
             };
         },
         false},
        {"OnBasla hata atar",
         [](TIslem *i, bool &atildi) {
             i->OnBasla = [&atildi](bool &) {
                 if (!atildi) {
                     atildi = true;
                     throw std::logic_error("basla");
                 }
             };
         },
         true},
        {"OnSonlandir hata atar",
         [](TIslem *i, bool &atildi) {
             i->OnSonlandir = [&atildi] {
                 if (!atildi) {
                     atildi = true;
                     throw std::logic_error("sonlandir");
                 }
             };
         },
         true},
        {"bitti kancasi hata atar",
         [](TIslem *, bool &atildi) {
             FrameworkServisleri().IslemBittiOlayi = [&atildi](TIslem *) {
                 if (!atildi) {
                     atildi = true;
                     throw std::logic_error("kanca");
                 }
             };
         },
         true},
    };
    // The values before the runs are the measure, so the test does not depend on both counters
    // being 0.
    const int derinlik = BeklemeMesajiDerinligi();
    const int sayac = SQLThreadSayaci;
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        // Removes the hook that SetUp bound, and also one set by a row, since that one refers to a
        // local variable of its own pass.
        FrameworkServisleri().IslemBittiOlayi = nullptr;
        TIslem islem(kkHazirla, nullptr);
        islem.SetForm(form.get());
        // This setting and the next two make the run disable the form, raise the thread counter
        // and add a busy entry.
        islem.FormuKilitle = true;
        islem.SQLThread = true;
        islem.Ozellikler = IslemOzelligi(ioKumSaati);
        int calisma = 0;
        bool kilitli = false;
        int icDerinlik = 0, icSayac = 0;
        // Measures the state from inside the run, when everything should be taken. Rows that
        // replace this handler leave calisma at 0, and the checks on these values are then
        // skipped.
        islem.OnGerceklestir = [&] {
            ++calisma;
            kilitli = !form->isEnabled();
            icDerinlik = BeklemeMesajiDerinligi();
            icSayac = SQLThreadSayaci;
        };
        bool atildi = false;
        // Runs after the handler above is bound, so a row can replace it.
        s.kur(&islem, atildi);

        bool disari = false;
        // Catches everything, since it matters only whether something came out of the run, not
        // what it was.
        try {
            islem.Baslat();
        } catch (...) {
            disari = true;
        }
        EXPECT_EQ(disari, s.disariCikar);
        // From here on the checks hold for each row, whether the run succeeded, failed inside or
        // threw.
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
        EXPECT_EQ(SQLThreadSayaci, sayac);
        EXPECT_FALSE(islem.DevamEdiyor());
        EXPECT_EQ(AktifIslem, nullptr);
        if (calisma) {
            EXPECT_TRUE(kilitli);
            EXPECT_EQ(icDerinlik, derinlik + 1);
            EXPECT_EQ(icSayac, sayac + 1);
        }

        // Not left "running": the next start runs.
        const int once = calisma;
        // Replaces the perform handler and starts again. An operation still marked as running
        // would ignore the start, and the count would not go up.
        islem.OnGerceklestir = [&] { ++calisma; };
        islem.Baslat();
        EXPECT_EQ(calisma, once + 1);
    }
}

// A run that is refused before it raised the thread counter must not lower it. Otherwise it would
// take away the count of other work still going on.
TEST_F(IslemTest, ReddedilenCalismaBaskasininThreadSayaciniDusurmez)
{
    const int sayac = SQLThreadSayaci;
    // Stands for other work that holds the counter during the run.
    ThreadSayaciniArtir();
    TIslem islem(kkSil, form.get());
    islem.SQLThread = true;
    // Refuses the run although SQLThread is set, so the setting alone must not lead to a
    // decrement.
    islem.OnBasla = [](bool &onay) { onay = false; };
    islem.Baslat();
    // Still one above the start: the refused run neither added nor removed anything.
    EXPECT_EQ(SQLThreadSayaci, sayac + 1);
    ThreadSayaciniAzalt();
    EXPECT_EQ(SQLThreadSayaci, sayac);
}

// Starts an operation from inside itself and cancels it from its own loop.
TEST_F(IslemTest, IptalVeIcIceBaslatma)
{
    TIslem *hazirla = kontrol->Islemler()->Hazirla;
    int adim = 0, icCalisma = 0;
    hazirla->OnGerceklestir = [&] {
        ++icCalisma;
        // A running operation is not started again.
        hazirla->Baslat();
        // The loop ends through the cancel alone: the third pass calls Iptal and the next check of
        // the condition stops it, which leaves adim at 3.
        while (IslemDevamEdiyor()) {
            if (++adim == 3)
                hazirla->Iptal();
        }
    };
    // Starts as true, so a hook that is not called would fail the test as well.
    bool bittigindeDevam = true;
    FrameworkServisleri().IslemBittiOlayi = [&](TIslem *i) { bittigindeDevam = i->DevamEdiyor(); };
    hazirla->Baslat();
    // The nested start did nothing; had it run, the handler would have counted twice.
    EXPECT_EQ(icCalisma, 1);
    EXPECT_EQ(adim, 3);
    // A handler that returns normally after a cancel completes; the hook sees the run is no longer going on.
    EXPECT_TRUE(hazirla->Tamamlandi);
    EXPECT_FALSE(bittigindeDevam);
    EXPECT_FALSE(IslemDevamEdiyor());
}

// Calls Ilerle ten times in a row and counts how many reports reach the hook under different
// limits.
TEST_F(IslemTest, IlerlemeRaporlariVeSinirlamasi)
{
    struct Satir
    {
        const char *ad;
        bool processMessages;
        int aralik;
        int bekleMs;
        bool hemen;
        int rapor;
        bool mesajIslendi;
    };
    // The interval counts from the start of the run, so ten quick calls within the first 100 ms
    // give no report and handle no events. The hemen flag or an interval of -1 lets all ten
    // through, and so does ProcessMessages set to false. After a wait of 150 ms the first call
    // reports and starts a new interval, which holds back the other nine.
    const Satir satirlar[] = {
        {"sinirli, ilk 100 ms", true, 100, 0, false, 0, false},
        {"sinirli ama hemen", true, 100, 0, true, 10, true},
        {"sinir kapali", true, -1, 0, false, 10, true},
        {"mesaj islemeden", false, 100, 0, false, 10, true},
        {"araliktan sonra bir rapor", true, 100, 150, false, 1, true},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        IlerlemeAraligi = s.aralik;
        int rapor = 0;
        FrameworkServisleri().IslemIlerlemeOlayi = [&](TIslem *, const QString &, double) { ++rapor; };
        bool islendi = false;
        // A new operation for each row, so no interval is carried over from the last one.
        TIslem islem(kkHazirla, form.get());
        islem.ProcessMessages = s.processMessages;
        islem.OnGerceklestir = [&] {
            // Queued, so it runs only when events are handled. If islendi is true after the run, a
            // progress call let the event queue work.
            QMetaObject::invokeMethod(
                qApp, [&] { islendi = true; }, Qt::QueuedConnection);
            if (s.bekleMs)
                QTest::qSleep(s.bekleMs);
            for (int i = 0; i < 10; ++i)
                islem.Ilerle(QStringLiteral("adım"), s.hemen, i);
        };
        islem.Baslat();
        EXPECT_EQ(rapor, s.rapor);
        EXPECT_EQ(islendi, s.mesajIslendi);
        // Runs the queued call if the row left it waiting, while the variable it writes to still
        // exists.
        QCoreApplication::processEvents();
    }
}

// Tests the free functions, which find the running operation by themselves, and the total that
// goes with the progress.
TEST_F(IslemTest, IslemIlerletVeToplam)
{
    struct Rapor
    {
        QString metin;
        double pozisyon;
    };
    QList<Rapor> raporlar;
    QList<double> toplamlar;
    FrameworkServisleri().IslemIlerlemeOlayi = [&](TIslem *, const QString &m, double p) { raporlar.append({m, p}); };
    FrameworkServisleri().IslemIlerlemeSayisiOlayi = [&](TIslem *, double v) { toplamlar.append(v); };

    // No running operation: nothing is reported.
    IslemIlerlet(QStringLiteral("boşta"), 0, 1);
    // Gives the number back also when no operation runs, so the call can be used inside an
    // expression.
    EXPECT_EQ(IslemIlerlemeSayisiAta(40), 40);
    EXPECT_TRUE(raporlar.isEmpty());
    EXPECT_TRUE(toplamlar.isEmpty());

    TIslem *hazirla = kontrol->Islemler()->Hazirla;
    hazirla->OnGerceklestir = [&] {
        // Drops the totals reported before this point, so the list holds just the one set here and
        // the reset at the end.
        toplamlar.clear();
        EXPECT_EQ(IslemIlerlemeSayisiAta(250), 250);
        EXPECT_EQ(hazirla->IlerlemeSayisi(), 250);
        // The first number is a step, and a report goes out when the position is a multiple of it:
        // 25 is none of 10, but 30 is. A step of 0 reports each position, and 2.5 is no multiple
        // of 1. Two of the four calls therefore get through, "b" and "c".
        IslemIlerlet(QStringLiteral("a"), 10, 25);
        IslemIlerlet(QStringLiteral("b"), 10, 30);
        IslemIlerlet(QStringLiteral("c"), 0, 25);
        IslemIlerlet(QStringLiteral("d"), 1, 2.5);
    };
    hazirla->Baslat();
    // Stops the test here on a wrong count, so the two indexes below exist.
    ASSERT_EQ(raporlar.size(), 2);
    EXPECT_EQ(raporlar[0].metin, QStringLiteral("b"));
    EXPECT_EQ(raporlar[0].pozisyon, 30);
    EXPECT_EQ(raporlar[1].metin, QStringLiteral("c"));
    // The finish step sets the total back to 0.
    EXPECT_EQ(toplamlar, (QList<double>{250, 0}));
    EXPECT_EQ(hazirla->IlerlemeSayisi(), 0);
}

} // namespace
