#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/VOZInsert.h"
#include "database/VOZVelnaField.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "tests/framework/veri/VeriTesti.h"

#include <QDialog>
#include <QFormLayout>

using namespace Qt::StringLiterals;

// A screen editing the user groups: its data source and the editors bound to it, on a real database.
namespace {

struct TGrupEkrani
{
    explicit TGrupEkrani(TVeriTAsarimi *tasarim)
    {
        Veri = new TvxVeriBaglantisi(&Form);
        Veri->setVeriTasarimi(tasarim);
        Veri->TabloAdi = u"YON_KULLANICI_GRUPLARI"_s;
        Veri->AnahtarAlan = u"ID"_s;
        // the table holds no firm or year
        Veri->BenzersizAlanKontrolunde.FirmaID = false;
        Veri->BenzersizAlanKontrolunde.Yil = false;
        auto *yerlesim = new QFormLayout(&Form);
        Id = baglan(new TvxTextEdit, u"ID"_s);
        Ad = baglan(new TvxTextEdit, u"GRUP_ADI"_s);
        Ad->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu) | BaglantiOzelligi(vboBenzersiz);
        Aciklama = baglan(new TvxTextEdit, u"ACIKLAMA"_s);
        Takvim = baglan(new TvxCheckBox, u"TAKVIM"_s);
        yerlesim->addRow(u"Grubun Adı :"_s, Ad);
        yerlesim->addRow(u"Açıklama"_s, Aciklama);
        yerlesim->addRow(Takvim);
        Id->setParent(&Form); // outside the layout
    }
    template <typename T> T *baglan(T *editor, const QString &alan)
    {
        editor->setObjectName(u"ed"_s + alan);
        editor->Baglanti().AlanAdi = alan;
        editor->Baglanti().setVeriBaglantisi(Veri);
        return editor;
    }
    void Doldur(const QString &ad, const QString &aciklama, bool takvim)
    {
        Ad->setText(ad);
        Aciklama->setText(aciklama);
        Takvim->setChecked(takvim);
    }

    QDialog Form;
    TvxVeriBaglantisi *Veri;
    TvxTextEdit *Id, *Ad, *Aciklama;
    TvxCheckBox *Takvim;
};

} // namespace

class KayitTesti : public VeriTesti
{
protected:
    qint64 GrupEkle(const QString &ad)
    {
        Calistir(u"INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI, ACIKLAMA, TAKVIM) VALUES ('"_s + ad +
                 u"', 'hazır', 1)"_s);
        return Tek(u"SELECT ID FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI='"_s + ad + u"'"_s).toLongLong();
    }
    int GrupSayisi(const QString &kosul = QString()) { return SatirSayisi(u"YON_KULLANICI_GRUPLARI"_s, kosul); }
};

TEST_F(KayitTesti, NewSaveOpenAndChange)
{
    TGrupEkrani e(&Tasarim());
    int bitti = 0;
    e.Veri->OnKayitBitti = [&](TvxVeriBaglantisi *, int kayit) {
        EXPECT_EQ(kayit, -1);
        ++bitti;
    };
    ASSERT_TRUE(e.Veri->Yeni());
    EXPECT_EQ(e.Veri->AktifSaglayici(), aiDBInsert);
    EXPECT_TRUE(e.Ad->text().isEmpty());
    e.Doldur(u"Muhasebe"_s, u"Defter işleri"_s, true);
    ASSERT_TRUE(e.Veri->Kaydet()) << MesajMetinleri().join('\n').toStdString();
    EXPECT_EQ(bitti, 1);
    ASSERT_FALSE(e.Veri->AnahtarDegeri.isNull());
    const qint64 id = e.Veri->AnahtarDegeri.toLongLong();
    EXPECT_EQ(
        Satirlar(u"SELECT GRUP_ADI, ACIKLAMA, TAKVIM FROM YON_KULLANICI_GRUPLARI WHERE ID="_s + QString::number(id),
                 true),
        (QList<QVector<QVariant>>{{u"Muhasebe"_s, u"Defter işleri"_s, 1}}));

    // a new record empties the editors; opening the key loads them back, the check box from the stored 1
    ASSERT_TRUE(e.Veri->Yeni());
    EXPECT_TRUE(e.Ad->text().isEmpty());
    EXPECT_FALSE(e.Takvim->isChecked());
    e.Veri->AnahtarDegeri = id;
    ASSERT_TRUE(e.Veri->Ac());
    EXPECT_EQ(e.Ad->text(), u"Muhasebe"_s);
    EXPECT_EQ(e.Aciklama->text(), u"Defter işleri"_s);
    EXPECT_TRUE(e.Takvim->isChecked());
    EXPECT_FALSE(e.Ad->Baglanti().Degisti());

    // a stored record is saved in place; the unique check does not stop it
    e.Aciklama->setText(u"Yevmiye"_s);
    e.Takvim->setChecked(false);
    EXPECT_TRUE(e.Aciklama->Baglanti().Degisti());
    ASSERT_TRUE(e.Veri->Kaydet()) << MesajMetinleri().join('\n').toStdString();
    EXPECT_EQ(e.Veri->AnahtarDegeri.toLongLong(), id);
    EXPECT_EQ(Satirlar(u"SELECT ACIKLAMA, TAKVIM FROM YON_KULLANICI_GRUPLARI WHERE ID="_s + QString::number(id), true),
              (QList<QVector<QVariant>>{{u"Yevmiye"_s, 0}}));
    EXPECT_EQ(GrupSayisi(), 1);
    EXPECT_TRUE(Mesajlar.isEmpty()) << MesajMetinleri().join('\n').toStdString();

    // a key deleted meanwhile: the notice, and a new record
    Calistir(u"DELETE FROM YON_KULLANICI_GRUPLARI"_s);
    EXPECT_FALSE(e.Veri->Ac());
    EXPECT_EQ(MesajMetinleri(),
              QStringList{u"Erişmek istediğiniz kayıt veritabanında bulunamadı. Başka bir kullanıcı tarafından "
                          "silinmiş veya kilitlenmiş olabilir."_s});
    EXPECT_EQ(Mesajlar.value(0).Baslik, u"KAYIT BULUNAMADI"_s);
    EXPECT_TRUE(e.Veri->AnahtarDegeri.isNull());
    EXPECT_TRUE(e.Ad->text().isEmpty());
}

// The required and unique checks stop the save with their own texts and write nothing.
TEST_F(KayitTesti, ChecksRefuseWithTheirTexts)
{
    GrupEkle(u"Muhasebe"_s);
    struct TDurum
    {
        const char *ad;
        std::function<void(TGrupEkrani &)> hazirla;
        QString metin;
        QString baslik;
    };
    const QList<TDurum> durumlar = {
        {"required, caption from the layout row", [](TGrupEkrani &e) { e.Doldur(QString(), u"x"_s, false); },
         u"Lütfen \"Grubun Adı\" alanını doldurunuz."_s, u"EKSİK BİLGİ"_s},
        {"required, outside a layout: the schema's label",
         [](TGrupEkrani &e) {
             e.Form.layout()->removeWidget(e.Ad);
             e.Doldur(QString(), u"x"_s, false);
         },
         u"Lütfen \"Grup Adı\" alanını doldurunuz."_s, u"EKSİK BİLGİ"_s},
        {"unique value taken", [](TGrupEkrani &e) { e.Doldur(u"Muhasebe"_s, u"x"_s, false); },
         u"\"Grubun Adı\" alanı için girmiş olduğunuz \"Muhasebe\" değeri daha önce kullanılmıştır. Lütfen "
         "farklı bir değer giriniz."_s,
         u"DİKKAT !"_s}, // the box marks this title
        {"extra criteria of the handler narrow the unique check",
         [](TGrupEkrani &e) {
             e.Veri->OnBenzersizAlanKriterleri = [](TvxVeriBaglantisi *, TKriterArray &k) {
                 k << Kriter(u"TAKVIM"_s, 1);
             };
             e.Doldur(u"Muhasebe"_s, u"x"_s, false);
         },
         u"\"Grubun Adı\" alanı için girmiş olduğunuz \"Muhasebe\" değeri daha önce kullanılmıştır. Lütfen "
         "farklı bir değer giriniz."_s,
         u"DİKKAT !"_s},
        {"one record per firm and year when nothing is marked unique",
         [](TGrupEkrani &e) {
             e.Ad->Baglanti().Ozellikler = 0;
             e.Veri->BenzersizAlanKontrolunde.FirmaID = false;
             e.Veri->OnBenzersizAlanKriterleri = [](TvxVeriBaglantisi *, TKriterArray &k) {
                 k << Kriter(u"GRUP_ADI"_s, u"Muhasebe"_s);
             };
             e.Doldur(u"Başka"_s, u"x"_s, false);
         },
         u"Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."_s, u"DİKKAT !"_s},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Mesajlar.clear();
        TGrupEkrani e(&Tasarim());
        ASSERT_TRUE(e.Veri->Yeni());
        d.hazirla(e);
        EXPECT_FALSE(e.Veri->Kaydet());
        EXPECT_EQ(MesajMetinleri(), QStringList{d.metin});
        EXPECT_EQ(Mesajlar.value(0).Baslik, d.baslik);
        EXPECT_EQ(GrupSayisi(), 1);
        EXPECT_TRUE(e.Veri->AnahtarDegeri.isNull());
    }

    // the handler's criterion that no stored row meets lets the value through
    Mesajlar.clear();
    TGrupEkrani e(&Tasarim());
    e.Veri->OnBenzersizAlanKriterleri = [](TvxVeriBaglantisi *, TKriterArray &k) { k << Kriter(u"TAKVIM"_s, 0); };
    ASSERT_TRUE(e.Veri->Yeni());
    e.Doldur(u"Muhasebe"_s, u"x"_s, false);
    EXPECT_EQ(e.Veri->ZorunluAlanHatasi(), false);
    EXPECT_EQ(e.Veri->BenzersizAlanHatasi(), false);
    EXPECT_TRUE(Mesajlar.isEmpty());
}

// The firm-and-year rule reads the current firm through the hook.
TEST_F(KayitTesti, FirmAndYearRuleReadsTheHook)
{
    Calistir(u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA) VALUES (2019, '001', 'a')"_s);
    auto v = VeriBaglantisi(u"GNL_AKTARIM_TANIMLARI"_s);
    TvxTextEdit aranan;
    aranan.Baglanti().AlanAdi = u"ARANAN_ACIKLAMA"_s;
    aranan.Baglanti().setVeriBaglantisi(v.get());
    struct TDurum
    {
        QString firma;
        int yil;
        bool hata;
    };
    for (const TDurum &d :
         {TDurum{u"001"_s, 2019, true}, TDurum{u"001"_s, 2020, false}, TDurum{u"002"_s, 2019, false}}) {
        SCOPED_TRACE((d.firma + u' ' + QString::number(d.yil)).toStdString());
        FrameworkServisleri().FirmaBilgisiAl = [&](TvxFirmaBilgisi &b) {
            b.FirmaKodu = d.firma;
            b.Yil = d.yil;
        };
        ASSERT_TRUE(v->Yeni());
        EXPECT_EQ(v->BenzersizAlanHatasi(), d.hata);
    }
}

// Whatever goes wrong after the save began, nothing of it stays: not the row, not what the screen's handler wrote
// on the shared update transaction, even after that transaction is committed later.
TEST_F(KayitTesti, AFailedSaveLeavesNothing)
{
    const qint64 mevcut = GrupEkle(u"Muhasebe"_s);
    struct TDurum
    {
        const char *ad;
        bool kayitli; // a stored record (edit) rather than a new one
        std::function<void(TGrupEkrani &)> hazirla;
        bool hataAtar;
        QStringList mesajlar;
        int yapilamadi;
    };
    const QList<TDurum> durumlar = {
        {"the database refuses the row",
         false,
         [](TGrupEkrani &e) {
             e.Doldur(u"Yeni"_s, u"x"_s, false);
             e.Veri->OnKayitBasladi = [](TvxVeriBaglantisi *v, bool &) {
                 v->FieldByName(u"GRUP_ADI"_s)->SetAsVariant(QString(80, u'x')); // longer than the column
             };
         },
         true,
         {},
         0},
        {"duplicate key",
         false,
         [](TGrupEkrani &e) {
             e.Ad->Baglanti().Ozellikler = 0; // only the database's unique index notices
             e.Doldur(u"Muhasebe"_s, u"x"_s, false);
         },
         false,
         {u"Veritabanına eklemek istediğiniz kayıt zaten mevcuttur. İşleme devam edilemiyor."_s},
         1},
        {"the handler refuses",
         false,
         [](TGrupEkrani &e) {
             e.Doldur(u"Yeni"_s, u"x"_s, false);
             e.Veri->OnKayitBasladi = [](TvxVeriBaglantisi *, bool &onay) { onay = false; };
         },
         false,
         {},
         0},
        {"a value the field cannot take, new record",
         false,
         [](TGrupEkrani &e) {
             e.Doldur(u"Yeni"_s, u"x"_s, false);
             e.Id->setText(u"12a"_s);
         },
         false,
         {u"\"ID\" alanının değeri kaydedilemedi."_s},
         0},
        {"a value the field cannot take, stored record",
         true,
         [](TGrupEkrani &e) { e.Aciklama->setText(QString(300, u'y')); },
         false,
         {u"\"Açıklama\" alanının değeri kaydedilemedi."_s},
         0},
        {"the database refuses the change of a stored record",
         true,
         [](TGrupEkrani &e) {
             e.Veri->OnKayitBasladi = [](TvxVeriBaglantisi *v, bool &) {
                 v->FieldByName(u"GRUP_ADI"_s)->SetAsVariant(QString(80, u'x'));
             };
         },
         true,
         {},
         0},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Mesajlar.clear();
        TGrupEkrani e(&Tasarim());
        int yapilamadi = 0;
        e.Veri->OnKayitYapilamadi = [&](TvxVeriBaglantisi *) { ++yapilamadi; };
        if (d.kayitli) {
            e.Veri->AnahtarDegeri = mevcut;
            ASSERT_TRUE(e.Veri->Ac());
        } else
            ASSERT_TRUE(e.Veri->Yeni());
        d.hazirla(e);
        // what the screen writes on the shared transaction before the row goes
        auto onceki = e.Veri->OnKayitBasladi;
        e.Veri->OnKayitBasladi = [&, onceki](TvxVeriBaglantisi *v, bool &onay) {
            BekleyenYaz(
                u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA) VALUES (1, 'Z', 'iz')"_s);
            if (onceki)
                onceki(v, onay);
        };
        if (d.hataAtar)
            EXPECT_THROW(e.Veri->Kaydet(), TVeritabaniHatasi);
        else
            EXPECT_FALSE(e.Veri->Kaydet());
        EXPECT_EQ(MesajMetinleri(), d.mesajlar);
        EXPECT_EQ(yapilamadi, d.yapilamadi);
        OrtakTransactionuOnayla();
        EXPECT_EQ(SatirSayisi(u"GNL_AKTARIM_TANIMLARI"_s), 0);
        EXPECT_EQ(Satirlar(u"SELECT ID, GRUP_ADI, ACIKLAMA FROM YON_KULLANICI_GRUPLARI"_s, true),
                  (QList<QVector<QVariant>>{{mevcut, u"Muhasebe"_s, u"hazır"_s}}));
    }

    // and a save after them lands whole
    Mesajlar.clear();
    TGrupEkrani e(&Tasarim());
    ASSERT_TRUE(e.Veri->Yeni());
    e.Doldur(u"Bordro"_s, QString(), false);
    EXPECT_TRUE(e.Veri->Kaydet()) << MesajMetinleri().join('\n').toStdString();
    EXPECT_EQ(GrupSayisi(), 2);
}

TEST_F(KayitTesti, DeleteReportsWhatHappened)
{
    Calistir(u"CREATE EXCEPTION EX_KILITLI 'Grup kilitli'"_s);
    Calistir(u"CREATE TRIGGER TG_TEST_GRUP_SIL FOR YON_KULLANICI_GRUPLARI BEFORE DELETE AS BEGIN "
             "IF (OLD.GRUP_ADI = 'Kilitli') THEN EXCEPTION EX_KILITLI; END"_s);
    struct TDurum
    {
        const char *ad;
        QString grup; // empty: no key loaded
        bool onay;
        bool sonuc;
        bool kalir;
        int bitti;
        QStringList mesajlar;
    };
    const QList<TDurum> durumlar = {
        {"deleted", u"Bordro"_s, true, true, false, 1, {}},
        {"refused by the handler", u"Bordro"_s, false, false, true, 0, {}},
        {"refused by the database", u"Kilitli"_s, true, false, true, 0, {u"Kayıt silinemedi."_s}},
        {"no key", QString(), true, false, true, 0, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Calistir(u"DELETE FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI <> 'Kilitli'"_s);
        if (GrupSayisi(u"GRUP_ADI='Kilitli'"_s) == 0)
            GrupEkle(u"Kilitli"_s);
        const qint64 id = GrupEkle(u"Bordro"_s);
        const qint64 kilitli = Tek(u"SELECT ID FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI='Kilitli'"_s).toLongLong();
        Mesajlar.clear();
        TGrupEkrani e(&Tasarim());
        int basladi = 0, bitti = 0;
        e.Veri->OnSilBasladi = [&](TvxVeriBaglantisi *, const QVariant &, int kayit, bool &onay) {
            EXPECT_EQ(kayit, -1); // no source grid
            ++basladi;
            onay = d.onay;
        };
        e.Veri->OnSilBitti = [&](TvxVeriBaglantisi *, const QVariant &, int) { ++bitti; };
        ASSERT_TRUE(e.Veri->Yeni());
        if (!d.grup.isEmpty()) {
            e.Veri->AnahtarDegeri = d.grup == u"Kilitli"_s ? kilitli : id;
            ASSERT_TRUE(e.Veri->Ac());
        }
        EXPECT_EQ(e.Veri->Sil(), d.sonuc);
        EXPECT_EQ(basladi, d.grup.isEmpty() ? 0 : 1);
        EXPECT_EQ(bitti, d.bitti);
        EXPECT_EQ(MesajMetinleri(), d.mesajlar);
        if (!d.grup.isEmpty()) {
            EXPECT_EQ(GrupSayisi(u"GRUP_ADI='"_s + d.grup + u"'"_s), d.kalir ? 1 : 0);
        }
        // a deleted record turns into a new one; one that stays stays loaded
        EXPECT_EQ(e.Veri->AnahtarDegeri.isNull(), d.sonuc || d.grup.isEmpty());
        EXPECT_EQ(e.Ad->text().isEmpty(), d.sonuc || d.grup.isEmpty());
    }
}

// Empty dates load as empty editors; stored dates as dates.
TEST_F(KayitTesti, ZeroDateLoadsEmpty)
{
    Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TARIH, TESLIM_TARIHI) VALUES "
             "(7, 2019, '001', '1899-12-30', '2019-03-05')"_s);
    auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
    TvxTextEdit tarih, teslim;
    tarih.Baglanti().AlanAdi = u"TARIH"_s;
    teslim.Baglanti().AlanAdi = u"TESLIM_TARIHI"_s;
    tarih.Baglanti().setVeriBaglantisi(v.get());
    teslim.Baglanti().setVeriBaglantisi(v.get());
    tarih.setText(u"eski"_s);
    v->AnahtarDegeri = 7;
    ASSERT_TRUE(v->Ac());
    EXPECT_TRUE(tarih.text().isEmpty());
    EXPECT_EQ(teslim.text(), DegerdenMetin(QDate(2019, 3, 5)));

    // a binding to a field the schema lacks is a fault of the screen
    TvxTextEdit yok;
    yok.setObjectName(u"edYok"_s);
    yok.Baglanti().AlanAdi = u"OLMAYAN"_s;
    yok.Baglanti().setVeriBaglantisi(v.get());
    try {
        v->Ac();
        ADD_FAILURE() << "no exception";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), u"Bileşen veri bağlantısında problem. Hatalı Alan = edYok.OLMAYAN"_s);
    }
}

// The entry form reports a save in its Tag.
TEST_F(KayitTesti, EntryFormResultIsItsTag)
{
    struct TDurum
    {
        int tag;
        bool modal;
        bool sonuc;
    };
    for (const TDurum &d : {TDurum{1, true, true}, TDurum{0, true, false}, TDurum{1, false, false}}) {
        SCOPED_TRACE(QStringLiteral("Tag %1 modal %2").arg(d.tag).arg(d.modal).toStdString());
        TGrupEkrani e(&Tasarim());
        e.Veri->AnahtarDegeri = 99;
        int gosterildi = 0;
        ModalYanitlayiciAta([&](QDialog &f) {
            ++gosterildi;
            EXPECT_TRUE(f.property("Tag").toInt() == 0);
            f.setProperty("Tag", d.tag);
            return 0;
        });
        if (!d.modal)
            e.Form.setProperty("Tag", d.tag);
        EXPECT_EQ(e.Veri->YeniKayitEklemeFormuAc(nullptr, d.modal), d.sonuc);
        ModalYanitlayiciAta(nullptr);
        EXPECT_EQ(gosterildi, d.modal ? 1 : 0);
        EXPECT_TRUE(e.Veri->AnahtarDegeri.isNull());
        e.Form.hide();
    }
}
