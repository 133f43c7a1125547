// The e-declaration management screen inside the program as main() starts it, opened by its command, against the
// tax office's stand-in on 127.0.0.1: the tree of the period's declarations, the counters, the refusals of the
// commands without a marked row, and a declaration's document downloaded into the firm documents and then shown
// from there.
#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/ekran/GibBaglan.h"
#include "beyanlar/ebeyan/EBeyanYonetimi.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "components/kontroller/ZenginEtiket.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/NesneBalonu.h"
#include "components/pdf/PDFGoruntuleyici.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TBeyan Satir(const QString &kod, const QString &vkn, qint32 durum, const QString &donem = u"01/2019-01/2019"_s,
             qint32 dilim = 0, quint16 sube = 0)
{
    TBeyan b;
    b.BeyanKodu = kod;
    b.VKN = vkn;
    b.Durum = durum;
    b.Donem = donem;
    b.Dilim = dilim;
    b.SubeNo = sube;
    b.Unvan = u"Firma "_s + vkn;
    b.FirmaKodu = u"F1"_s;
    return b;
}

} // namespace

TEST(EBeyanAgaci, RowsGoUnderTheFirstRowOfTheirDeclaration)
{
    // Rows: 0 a MUH of 111; 1 its second slice (under 0 by the search without slice); 2 its first slice again
    // (under 0, same slice); 3 another number (top); 4 the same number as 0's TCKN (under 0); 5 branch 65535 as
    // branch 0 (under 0); 6 another period (top); 7 KDV1 (top).
    TBeyanListesi l;
    l << Satir(u"MUH"_s, u"111"_s, bdOnaylandi) << Satir(u"MUH"_s, u"111"_s, bdOnayBekliyor, u"01/2019-01/2019"_s, 2)
      << Satir(u"MUH"_s, u"111"_s, bdHatali) << Satir(u"MUH"_s, u"222"_s, bdOnaylandi)
      << Satir(u"MUH"_s, u"33333333333"_s, bdOnaylandi)
      << Satir(u"MUH"_s, u"111"_s, bdIptal, u"01/2019-01/2019"_s, 0, 65535)
      << Satir(u"MUH"_s, u"111"_s, bdOnaylandi, u"02/2019-02/2019"_s) << Satir(u"KDV1"_s, u"111"_s, bdOnaylandi);
    l[0].TCKN = u"33333333333"_s;
    const QList<TBeyanAgaciDugumu> agac = BeyanAgaciKur(l, bdTumu);
    ASSERT_EQ(agac.size(), 8);
    const int ustler[] = {-1, 0, 0, -1, 0, 0, -1, -1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(agac.at(i).Satir, i);
        EXPECT_EQ(agac.at(i).Ust, ustler[i]) << "row " << i;
    }
    // The state filter keeps its rows only; a row whose parent is filtered out goes to the top.
    const QList<TBeyanAgaciDugumu> onaylilar = BeyanAgaciKur(l, bdOnaylandi);
    ASSERT_EQ(onaylilar.size(), 5);
    EXPECT_EQ(onaylilar.at(2).Satir, 4);
    EXPECT_EQ(onaylilar.at(2).Ust, 0);
    EXPECT_EQ(BeyanAgaciKur(l, bdOnayBekliyor).value(0).Ust, -1);
}

namespace {

class EBeyanYonetimiProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Gib.Baslat());
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), Gib.Adres()));
        for (const char *t : {"GNL_FIRMA_LISTESI", "PEL_FIRMA_BILGILERI", "GNL_DOSYALAR", "PEL_BYN_GIB_EBEYAN"})
            calistir(u"DELETE FROM %1"_s.arg(QString::fromLatin1(t)));
        for (const auto &[kod, ad, muhasebeci] :
             {std::tuple{"M1", "Ali Mali", "M1"}, std::tuple{"F1", "Ayşe Kaya", "M1"}}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, "
                     "'%1', '%2', 1)"_s.arg(QString::fromLatin1(kod), QString::fromUtf8(ad)));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, VERGI_KIMLIK_NO, "
                     "MALIYE_KULLANICI_ADI, MALIYE_PAROLA, MALIYE_SIFRE, MUHASEBECI_FIRMA_KODU) VALUES ('%1', 2019, "
                     "'%2', 'Ltd', '1234567890', '%3', '%4', '%5', '%6')"_s.arg(
                         QString::fromLatin1(kod), QString::fromUtf8(ad), Gib.KullaniciAdi,
                         GizliMetinSifrele(Gib.Parola), GizliMetinSifrele(Gib.Sifre), QString::fromLatin1(muhasebeci)));
        }
        m().FirmaSec(u"M1"_s, 2019);
        program->ModalCevabi = [this](QDialog &d) {
            if (auto *p = qobject_cast<TGib_Baglan *>(&d)) {
                ++Girisler;
                p->aKepceKodu->setText(Gib.DogrulamaKodu);
                return p->result();
            }
            if (auto *g = qobject_cast<TPDFGoruntuleyici *>(&d)) {
                Gosterilenler << g->Stream();
                Adlar << g->windowTitle();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
    }

    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TGib_EBeyan_Yonetimi *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }

    static TGib_EBeyan_Yonetimi *Ac()
    {
        QAction *a = aksiyon("actGIB_EBeyan_Yonetimi");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TGib_EBeyan_Yonetimi *>(GlobalVelnaProje->AktifForm.data());
    }

    // One stored return of January 2019 for F1, alone in the register and with no packet; its ID.
    int TekBeyanYaz()
    {
        calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        calistir(u"DELETE FROM PEL_BYN_PAKETLER"_s);
        calistir(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, SUBE_KODU, SUBE_NO, BEYAN_TIPI, DONEM_TIPI, "
                 "BEYAN_DONEMI, DILIM, YIL, XML_DOSYA) VALUES ('F1', 'MERKEZ', 0, 2, 0, 1, 0, 2019, '<beyanname/>')"_s);
        return sayi(u"SELECT MAX(ID) FROM PEL_BYN_BEYANNAMELER"_s);
    }

    // The tax office has no filed declaration to list.
    void VerilenBeyanYok()
    {
        Gib.Komutlar.insert("beyannameService_beyannameAra", [](const nlohmann::ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json({{"data", {{"rowcount", 0}, {"data", nlohmann::ordered_json::array()}}}});
        });
    }

    TGibTestSunucusu Gib;
    int Girisler = 0;
    QList<QByteArray> Gosterilenler;
    QStringList Adlar;
};

} // namespace

TEST_F(EBeyanYonetimiProgrami, OpensByItsCommandFixedToAClientFirm)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"E-BEYAN YÖNETİMİ"_s);
    auto *firma = f->findChild<QComboBox *>(u"aFirma"_s);
    auto *uyari = f->findChild<QGroupBox *>(u"grpUyari"_s);
    ASSERT_TRUE(firma && uyari);
    EXPECT_EQ(firma->currentIndex(), 0);
    EXPECT_TRUE(firma->isEnabled());
    EXPECT_FALSE(uyari->isVisibleTo(f));
    EXPECT_FALSE(f->Kriterler().CalisilanFirma);

    m().FirmaSec(u"F1"_s, 2019);
    EXPECT_EQ(firma->currentText(), u"Çalışılan Firma"_s);
    EXPECT_FALSE(firma->isEnabled());
    EXPECT_TRUE(uyari->isVisibleTo(f));
    EXPECT_TRUE(f->Kriterler().CalisilanFirma);

    // "Paket" hides the code and state filters and sets the state filter to all.
    auto *goruntulenecek = f->findChild<QComboBox *>(u"aGoruntulenecek"_s);
    auto *durum = f->findChild<QComboBox *>(u"aDurum"_s);
    durum->setCurrentIndex(durum->findData(bdOnayBekliyor));
    EXPECT_TRUE(f->islemIptal->Aksiyon->isVisible());
    durum->setCurrentIndex(durum->findData(bdHatali));
    EXPECT_FALSE(f->islemIptal->Aksiyon->isVisible());
    goruntulenecek->setCurrentIndex(1);
    EXPECT_EQ(f->DurumFiltresi(), bdTumu);
    EXPECT_FALSE(durum->isVisibleTo(f));
    EXPECT_TRUE(f->findChild<QComboBox *>(u"aPaket"_s)->isVisibleTo(f));
    EXPECT_TRUE(f->islemOnayla->Aksiyon->isVisible());
}

TEST_F(EBeyanYonetimiProgrami, CommandsNeedAMarkedRow)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TBeyanListesi l;
    l << Satir(u"MUH"_s, u"111"_s, bdOnayBekliyor);
    f->ListeyiGoster(l);
    const struct
    {
        TOzelIslem *islem;
        QString mesaj;
    } durumlar[] = {
        {f->islemIptal, u"İptal edilecek beyannameleri seçiniz."_s},
        {f->islemBeyannameleriIndir,
         u"İndirilmek üzere herhangi bir beyanname işaretlenmediğinden işleme devam edilemiyor."_s},
        {f->islemBeyannameleriYazdir,
         u"Yazdırılmak üzere herhangi bir beyanname işaretlenmediğinden işleme devam edilemiyor."_s},
        {f->islemTahakkuklariYazdir,
         u"Yazdırılmak üzere herhangi bir tahakkuk işaretlenmediğinden işleme devam edilemiyor."_s},
    };
    for (const auto &d : durumlar) {
        program->mesajlar.clear();
        d.islem->Aksiyon->trigger();
        EXPECT_EQ(program->mesajlar, QStringList{d.mesaj});
    }
    EXPECT_EQ(Girisler, 0);
    EXPECT_EQ(Gib.GirisSayisi, 0);
}

TEST_F(EBeyanYonetimiProgrami, CountersAndTheirCallout)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_FALSE(f->findChild<QGroupBox *>(u"grpAdetler"_s)->isVisibleTo(f));
    TBeyanListesi l;
    l << Satir(u"MUH"_s, u"111"_s, bdHazirlanacak) << Satir(u"KDV1"_s, u"111"_s, bdGonderilecek)
      << Satir(u"KDV1"_s, u"222"_s, bdOnayBekliyor) << Satir(u"MUH"_s, u"222"_s, bdOnaylandi)
      << Satir(u"MUH"_s, u"333"_s, bdOnaylandi) << Satir(u"FORMBA"_s, u"333"_s, bdHatali);
    f->ListeyiGoster(l);
    QStringList metinler;
    for (QLabel *e : f->AdetEtiketleri())
        metinler << e->text();
    EXPECT_EQ(metinler, (QStringList{u"TOPLAM 6"_s, u"1 Hazırlanacak"_s, u"1 Gönderilecek"_s, u"1 Onay Bekleyen"_s,
                                     u"2 Onaylı"_s, u"1 Hatalı"_s}));
    EXPECT_TRUE(f->findChild<QGroupBox *>(u"grpAdetler"_s)->isVisibleTo(f));
    EXPECT_EQ(f->Model()->DugumSayisi(), 6);

    // The callout for rows awaiting approval comes before the one for rows to send.
    f->BekleyenBeyanIpucuGoster();
    QWidget *balon = SonIpucuBalonu();
    ASSERT_NE(balon, nullptr);
    QStringList yazilar;
    for (QLabel *e : balon->findChildren<QLabel *>())
        yazilar << e->text();
    for (TvxRtfLabel *e : balon->findChildren<TvxRtfLabel *>())
        yazilar << e->Caption().join(u'\n');
    EXPECT_TRUE(yazilar.join(u' ').contains(u"Onay bekleyen beyannameleriniz var !\n\nOnaylama işlemine başlamak için "
                                            "tıklayınız.."_s))
        << yazilar.join(u'|').toStdString();
    // Clicking it filters by rows awaiting approval and prepares again.
    QMouseEvent tik(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(balon, &tik);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->DurumFiltresi(), bdOnayBekliyor);
    EXPECT_TRUE(f->islemOnayla->Aksiyon->isVisible());
    if (QWidget *b = SonIpucuBalonu())
        b->close();

    // "TOPLAM" filters by all rows.
    QMouseEvent birak(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f->AdetEtiketleri().at(0), &birak);
    EXPECT_EQ(f->DurumFiltresi(), bdTumu);
}

TEST_F(EBeyanYonetimiProgrami, DoubleClickStoresTheDocumentThenShowsTheStoredCopy)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TBeyanListesi l;
    TBeyan b = Satir(u"MUH"_s, u"1234567890"_s, bdOnaylandi);
    b.BeyanGUID = u"{6F1D6A52-1A2B-4C3D-8E9F-0123456789AB}"_s;
    b.BeyannameOID = u"BYN-OID-1"_s;
    b.TahakkukOID = u"THK-OID-1"_s;
    b.Byn = b.Thk = true;
    b.DonemBaslangicAy = b.DonemBitisAy = 1;
    b.DonemBaslangicYil = b.DonemBitisYil = 2019;
    b.BeyanGonderimYili = 2019;
    b.BeyanGonderimAyi = 2;
    l << b;
    f->ListeyiGoster(l);
    QTreeView *v = f->Liste();
    const QModelIndex byn = v->model()->index(0, ekByn);
    ASSERT_TRUE(byn.isValid());

    Q_EMIT v->doubleClicked(byn);
    EXPECT_EQ(Girisler, 1) << mesajlar().toStdString();
    const auto kayitlar = satirlar(u"SELECT DOSYA_TURU, TIP, DOSYA_UZANTISI, DOSYA FROM GNL_DOSYALAR"_s);
    ASSERT_EQ(kayitlar.size(), 1);
    EXPECT_EQ(kayitlar.at(0).at(0).toString().trimmed(), u"Beyanname"_s);
    EXPECT_EQ(kayitlar.at(0).at(1).toInt(), 1);
    EXPECT_EQ(kayitlar.at(0).at(2).toString().trimmed(), u"PDF"_s);
    const QByteArray saklanan = kayitlar.at(0).at(3).toByteArray();
    EXPECT_EQ(saklanan, TGibTestSunucusu::Pdf("BEYANNAMEGORUNTULE BYN-OID-1"));
    ASSERT_EQ(Gosterilenler.size(), 1);
    EXPECT_EQ(Gosterilenler.at(0), saklanan);
    EXPECT_TRUE(Adlar.at(0).startsWith(u"MUH_2019_01_AYLIK_"_s)) << Adlar.at(0).toStdString();
    EXPECT_TRUE(f->Model()->Beyan(0).BynIndirilmis);
    // No token of the session in any message.
    for (const QString &t : Gib.Tokenlar) {
        EXPECT_FALSE(mesajlar().contains(t));
    }

    // The second time the stored copy shows without asking the tax office.
    const qsizetype istekler = Gib.Sunucu.Istekler.size();
    Q_EMIT v->doubleClicked(byn);
    EXPECT_EQ(Girisler, 1);
    EXPECT_EQ(Gib.Sunucu.Istekler.size(), istekler);
    ASSERT_EQ(Gosterilenler.size(), 2);
    EXPECT_EQ(Gosterilenler.at(1), saklanan);
}

// Approve and cancel ask the tax office only for the marked rows awaiting approval, then refresh the period from
// it with the state filter on all, and log out.
TEST_F(EBeyanYonetimiProgrami, ApproveAndCancelSendOnlyMarkedRowsAwaitingApproval)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    Gib.Komutlar.insert("beyannameService_beyannameIptal", [](const nlohmann::ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json({{"data", {{"a", 1}}}});
    });
    Gib.Komutlar.insert("beyannameService_beyannameAra", [](const nlohmann::ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json({{"data", {{"rowcount", 0}, {"data", nlohmann::ordered_json::array()}}}});
    });
    TBeyanListesi l;
    for (const auto &[oid, d] :
         {std::pair{"B1", bdOnayBekliyor}, std::pair{"B2", bdOnaylandi}, std::pair{"B3", bdOnayBekliyor}}) {
        TBeyan b = Satir(u"KDV1"_s, QString::fromLatin1(oid), d);
        b.BeyannameOID = QString::fromLatin1(oid);
        l << b;
    }
    // B1 awaiting approval and B2 approved are marked, B3 awaiting approval is not.
    f->ListeyiGoster(l);
    ASSERT_EQ(f->Model()->DugumSayisi(), 3);
    const struct
    {
        TOzelIslem *islem;
        const char *komut;
        std::string jp;
    } durumlar[] = {
        {f->islemOnayla, "beyannameService_beyannameOnay",
         R"({"dVM":0,"iHT":0,"pIS":0,"kSS":0,"dZT":0,"va6736":0,"sube":"","beyannameOid":"B1",)"
         R"("beyannameTipi":"KDV1","oz":null})"},
        {f->islemIptal, "beyannameService_beyannameIptal", R"({"i":"B1"})"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.komut);
        Gib.Gonderilenler.clear();
        f->ListeyiGoster(l);
        f->Model()->IsaretAta(0, true);
        f->Model()->IsaretAta(1, true);
        d.islem->Aksiyon->trigger();
        QList<std::string> gonderilenler;
        bool arandi = false;
        for (const auto &[komut, jp] : Gib.Gonderilenler) {
            if (komut == d.komut)
                gonderilenler << jp.dump();
            arandi = arandi || komut == "beyannameService_beyannameAra";
        }
        EXPECT_EQ(gonderilenler, QList<std::string>{d.jp}) << mesajlar().toStdString();
        EXPECT_TRUE(arandi);
        EXPECT_EQ(f->DurumFiltresi(), bdTumu);
        EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
    }
}

TEST_F(EBeyanYonetimiProgrami, MessagesOfTheTaxOffice)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    Gib.Komutlar.insert(
        "beyannameService_beyannameMesajlariListele", [](const nlohmann::ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json({{"data", {{"messages", {{"messagecount", 1}, {"message0", "Eksik ek"}}}}}});
        });
    TBeyanListesi l;
    TBeyan b = Satir(u"MUH"_s, u"111"_s, bdOnayBekliyor);
    b.BeyannameOID = u"B7"_s;
    b.MesajVar = true;
    l << b << Satir(u"KDV1"_s, u"222"_s, bdOnayBekliyor);
    f->ListeyiGoster(l);
    // A row without messages asks nothing.
    Q_EMIT f->Liste()->doubleClicked(f->Liste()->model()->index(1, ekMesaj));
    EXPECT_EQ(Girisler, 0);
    Q_EMIT f->Liste()->doubleClicked(f->Liste()->model()->index(0, ekMesaj));
    EXPECT_EQ(program->mesajlar, QStringList{u"Gelir İdaresi tarafından B7 referans numaralı beyannameye ilişkin "
                                             "aşağıdaki mesajlar alınmıştır."_s});
    EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
}

// "BDP'ye Gönder" writes the register's XML of the marked rows to be sent into the XML folder, unchanged.
TEST_F(EBeyanYonetimiProgrami, BdpWritesTheStoredXml)
{
    QTemporaryDir klasor;
    BeyanCalismaKlasoruAta(klasor.path());
    calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
    const QString xml = u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<beyanname kodVer=\"MUH_35\"/>"_s;
    calistir(u"INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, SUBE_KODU, SUBE_NO, BEYAN_TIPI, DONEM_TIPI, "
             "BEYAN_DONEMI, DILIM, YIL, XML_DOSYA) VALUES ('F1', 'MERKEZ', 0, 2, 0, 1, 0, 2019, '%1')"_s.arg(xml));
    const int id = sayi(u"SELECT MAX(ID) FROM PEL_BYN_BEYANNAMELER"_s);
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TBeyanListesi l;
    TBeyan b = Satir(u"MUH"_s, u"1234567890"_s, bdGonderilecek);
    b.BEYANID = id;
    b.VergiDairesiKodu = u"34250"_s;
    l << b << Satir(u"MUH"_s, u"222"_s, bdGonderilecek);
    f->ListeyiGoster(l);
    f->Model()->IsaretAta(0, true);
    f->islemBDPGonder->Aksiyon->trigger();
    BeyanCalismaKlasoruAta(QString());
    const QDir xmlKlasoru(klasor.filePath(u"XMLBeyan"_s));
    EXPECT_EQ(xmlKlasoru.entryList(QDir::Files), QStringList{u"034250_1234567890_MUH_012019.xml"_s})
        << mesajlar().toStdString();
    QFile dosya(xmlKlasoru.filePath(u"034250_1234567890_MUH_012019.xml"_s));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), xml.toUtf8());
}

// The send packs each marked row to be sent from the register, uploads it, records the packet for the accountant
// firm and offers it among the packets of the last days.
TEST_F(EBeyanYonetimiProgrami, SendRecordsThePacket)
{
    QTemporaryDir klasor;
    BeyanCalismaKlasoruAta(klasor.path());
    const int id = TekBeyanYaz();
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    VerilenBeyanYok();
    TBeyanListesi l;
    TBeyan b = Satir(BeyannameKoduSiradan(2), u"1234567890"_s, bdGonderilecek);
    b.BEYANID = id;
    b.VergiDairesiKodu = u"34250"_s;
    l << b;
    f->ListeyiGoster(l);
    f->Model()->IsaretAta(0, true);
    f->VelnaForm1->InterneteGonder();
    BeyanCalismaKlasoruAta(QString());
    const auto paketler = satirlar(u"SELECT BEYAN_KODU, MUH_FIRMA_KODU, KULLANICI_KODU FROM PEL_BYN_PAKETLER"_s);
    ASSERT_EQ(paketler.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(paketler.at(0).at(0).toString().trimmed(), BeyannameKoduSiradan(2));
    EXPECT_EQ(paketler.at(0).at(1).toString().trimmed(), u"M1"_s);
    EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
    // The packet file is not left behind.
    EXPECT_TRUE(QDir(klasor.filePath(u"PAKETLER"_s)).entryList(QDir::Files).isEmpty());

    auto *goruntulenecek = f->findChild<QComboBox *>(u"aGoruntulenecek"_s);
    goruntulenecek->setCurrentIndex(1);
    f->PaketListesiniDoldur();
    auto *paket = f->findChild<QComboBox *>(u"aPaket"_s);
    ASSERT_EQ(paket->count(), 1);
    EXPECT_TRUE(
        paket->itemText(0).endsWith(u" - "_s + BeyannameKoduSiradan(2) + u" - "_s + AktifKullanici.AdiSoyadi.trimmed()))
        << paket->itemText(0).toStdString();
    EXPECT_EQ(paket->itemData(0).toString().size(), 38);
}

// An upload answered with an error status ends as that row's failed send with its reason among the results: no
// packet recorded or left behind, and the session logged out.
TEST_F(EBeyanYonetimiProgrami, AFailedUploadIsAFailedRowAndCleanedUp)
{
    QTemporaryDir klasor;
    BeyanCalismaKlasoruAta(klasor.path());
    QStringList ayrintilar;
    const auto ayrintiKorumasi = program->AyrintilariTopla(ayrintilar);
    const auto geriAl = qScopeGuard([] { BeyanCalismaKlasoruAta(QString()); });
    const int id = TekBeyanYaz();
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    VerilenBeyanYok();
    Gib.YuklemeYaniti = TTestYaniti::Metin(500, "hata");
    TBeyanListesi l;
    TBeyan b = Satir(BeyannameKoduSiradan(2), u"1234567890"_s, bdGonderilecek);
    b.BEYANID = id;
    b.VergiDairesiKodu = u"34250"_s;
    l << b;
    f->ListeyiGoster(l);
    f->Model()->IsaretAta(0, true);
    program->mesajlar.clear();
    EXPECT_NO_THROW(f->VelnaForm1->InterneteGonder());
    ASSERT_EQ(program->mesajlar, QStringList{u"Beyanname gönderim işlemi aşağıdaki şekilde sonuçlanmıştır."_s})
        << mesajlar().toStdString();
    EXPECT_EQ(ayrintilar.last(), b.BeyanKodu + u" - "_s + b.Unvan +
                                     u" : Paket gönderimi başarısız ! Sunucu 500 durum koduyla yanıt verdi."_s);
    EXPECT_TRUE(satirlar(u"SELECT BEYAN_KODU FROM PEL_BYN_PAKETLER"_s).isEmpty());
    EXPECT_TRUE(QDir(klasor.filePath(u"PAKETLER"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_EQ(Gib.Tokenlar.size(), 1);
    EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
}

// The download of the marked rows logs in once as the accountant firm: an approved row brings its declaration and
// its accrual, a row awaiting approval its declaration; the unmarked row nothing. Then it logs out.
TEST_F(EBeyanYonetimiProgrami, DownloadOfMarkedRowsStoresTheirDocuments)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TBeyanListesi l;
    const char *const guidler[] = {"{11111111-1A2B-4C3D-8E9F-0123456789AB}", "{22222222-1A2B-4C3D-8E9F-0123456789AB}",
                                   "{33333333-1A2B-4C3D-8E9F-0123456789AB}"};
    const qint32 durumlar[] = {bdOnaylandi, bdOnayBekliyor, bdOnaylandi};
    for (int i = 0; i < 3; ++i) {
        TBeyan b = Satir(u"KDV1"_s, QString::number(111 * (i + 1)), durumlar[i]);
        b.BeyanGUID = QString::fromLatin1(guidler[i]);
        b.BeyannameOID = u"BYN-%1"_s.arg(i);
        b.TahakkukOID = u"THK-%1"_s.arg(i);
        l << b;
    }
    f->ListeyiGoster(l);
    f->Model()->IsaretAta(0, true);
    f->Model()->IsaretAta(1, true);
    f->islemBeyannameleriIndir->Aksiyon->trigger();
    const auto kayitlar = satirlar(u"SELECT DOSYA_TURU, DOSYA FROM GNL_DOSYALAR ORDER BY ID"_s);
    QStringList belgeler;
    for (const auto &k : kayitlar)
        belgeler << k.at(0).toString().trimmed() + u' ' + QString::fromLatin1(k.at(1).toByteArray());
    ASSERT_EQ(belgeler.size(), 3) << mesajlar().toStdString();
    EXPECT_EQ(kayitlar.at(0).at(1).toByteArray(), TGibTestSunucusu::Pdf("BEYANNAMEGORUNTULE BYN-0"));
    EXPECT_EQ(kayitlar.at(1).at(1).toByteArray(), TGibTestSunucusu::Pdf("TAHAKKUKGORUNTULE THK-0"));
    EXPECT_EQ(kayitlar.at(2).at(1).toByteArray(), TGibTestSunucusu::Pdf("BEYANNAMEGORUNTULE BYN-1"));
    EXPECT_EQ(Girisler, 1);
    EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
    EXPECT_TRUE(f->Model()->Beyan(0).BynIndirilmis && f->Model()->Beyan(0).ThkIndirilmis);
    EXPECT_FALSE(f->Model()->Beyan(2).BynIndirilmis);
}

// The list prints through its design from the list model's rows: more than one page, each with the firm, the
// filing period and its number; every column of the model has its field.
TEST_F(EBeyanYonetimiProgrami, TheListPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    TGib_EBeyan_Yonetimi *f = Ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(f->Model()->columnCount(), int(EBeyanRaporAlanlari().size()));
    TBeyanListesi l;
    for (int n = 1; n <= 70; ++n)
        l << Satir(u"KDV1"_s, u"%1"_s.arg(1000000000 + n), bdOnaylandi);
    f->ListeyiGoster(l);
    ASSERT_EQ(f->Model()->DugumSayisi(), 70);
    f->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"EBeyanListesi.prx"_s)) << r->FileName().toStdString();
    EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
    const TBeyanListesiKriterleri k = f->Kriterler();
    HerSayfaFirmaDonemVeNumaraTasir(
        r->Hazir(), u"ALİ MALİ"_s, GibRaporDonemi(k.DonemBaslangic, k.DonemBitis),
        {u"Firma 1000000070"_s, u"Onaylandı"_s,
         u"Durum : "_s + f->findChild<QComboBox *>(u"aDurum"_s)->currentText() + u" Paket : -"_s});
}
