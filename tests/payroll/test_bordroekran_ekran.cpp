// The payroll screen and the bank salary list on a real embedded database, driven as the user drives them: the
// criteria, the listed persons, the in-month columns, the marks and the print's table and variables; the bank list's
// rows, name split, identity digits and the removal of rows.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "components/rapor/RaporVeriSeti.h"
#include "payroll/ekran/BankaMaasListesi.h"
#include "payroll/ekran/UcretBordrosu.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using M = TUcretBordrosuModeli;

namespace {

const QDate Mart(2019, 3, 1);
const QString F = u"OI1"_s;

class BordroEkrani : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        FirmaSec(F, 2019, Mart, QDate(2019, 3, 31));
        Firma.SubeKodu = u"MERKEZ"_s;
        Firma.ListeAdi = u"Örnek İnşaat Taahhüt"_s;
        Firma.ListeAdi_Kisa = u"Örnek İnşaat"_s;
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        TamDonem(F, Mart);
        Calisan(F, Mart, 1, u"Zeynep Ak"_s, "4000");
        // no pay and five days missing: listed
        Calisan(F, Mart, 2, u"Ali Veli Can"_s, "0", Satir({}, 0, QDate(2018, 5, 2), {}, 0, u"U_IZIN_DIGER=5"_s));
        // neither pay nor missing days: not listed
        Calisan(F, Mart, 3, u"Boş Kişi"_s, "0");
        // personnel ID 1234, hired in March (its identity number written out: the fixture's default is too long)
        KisiEkle(F, 2019, 1234, u"Mart Girişli"_s);
        Calistir("INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                 "PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO) "
                 "VALUES (2019, 'OI1', 1234, '2019-03-01', '', '2019-03-11', 1, 0, 0, 12, '22222222222')");
        UcretEkle(F, Mart, 1234, 1, "3500");
        Calistir("UPDATE PEL_PERSONEL SET KIMLIK_TC_KIM_NO='123 456-78901', BANKA_HESAP_NO='TR12 0001' WHERE "
                 "PERSONEL_ID=2");
        // another nature and another branch
        Calisan(F, Mart, 5, u"Ek Kişi"_s, "3000", Satir({}, 1));
        Calisan(F, Mart, 6, u"Şubeli Kişi"_s, "3000", Satir(u"Şube2"_s));
        MesaiEkle(F, Mart, 30, u"Şube2"_s);
        fOnceki = FrameworkServisleri().RaporYazdirmaOlayi;
        FrameworkServisleri().RaporYazdirmaOlayi = [this](const TRaporYazdirmaIstegi &i) {
            Istekler << i.RaporDosyasi + u" | "_s + i.RaporAdi;
            if (i.DegiskenDoldur)
                i.DegiskenDoldur();
        };
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Sorular << f.Metin->text();
            return Cevap;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        FrameworkServisleri().RaporYazdirmaOlayi = fOnceki;
        TBordroVeritabani::TearDown();
    }
    static QStringList Adlar(const TSgkBordro &e)
    {
        QStringList l;
        for (const auto &s : e.mdListe->Satirlar())
            l << s.AdiSoyadi;
        return l;
    }
    QStringList Istekler, Sorular;
    TMesajDugmesi Cevap = dgTamam;

private:
    std::function<void(const TRaporYazdirmaIstegi &)> fOnceki;
};

TEST_F(BordroEkrani, ThePersonsListedAndTheInMonthColumns)
{
    TSgkBordro e;
    e.Hazirla();
    EXPECT_TRUE(e.YeniBasildi);
    EXPECT_EQ(Adlar(e), (QStringList{u"Ali Veli Can"_s, u"Mart Girişli"_s, u"Zeynep Ak"_s}));
    // a hire in the month shows its column, filled only for that person
    EXPECT_FALSE(e.grListe->isColumnHidden(M::DonemIciGiris));
    EXPECT_TRUE(e.grListe->isColumnHidden(M::DonemIciCikis));
    EXPECT_TRUE(e.grListe->isColumnHidden(M::SubeKodu));
    EXPECT_EQ(e.mdListe->Satirlar()[1].DonemIciGiris, QDate(2019, 3, 11));
    EXPECT_FALSE(e.mdListe->Satirlar()[0].DonemIciGiris.isValid());
    EXPECT_EQ(e.mdListe->data(e.mdListe->index(2, M::No), Qt::DisplayRole).toString(), u"3."_s);
    // the fixed bands: the shown columns of the left band, and the net to be paid, on the grid's selection
    const auto goruneler = [](const QTableView *v) {
        QList<int> l;
        for (int c = 0; c < M::SutunSayisi; ++c)
            if (!v->isColumnHidden(c))
                l << c;
        return l;
    };
    EXPECT_EQ(goruneler(e.grSolBant), (QList<int>{M::No, M::Sec, M::AdiSoyadi, M::TCKimlikNo}));
    EXPECT_EQ(goruneler(e.grSagBant), QList<int>{M::NetUcret});
    EXPECT_EQ(e.grSolBant->selectionModel(), e.grListe->selectionModel());
    EXPECT_EQ(e.grSagBant->selectionModel(), e.grListe->selectionModel());

    // without the March hire the column goes
    Calistir("UPDATE PEL_PERSONEL SET ISE_GIRIS_TARIHI='2018-05-02'");
    e.Hazirla();
    EXPECT_TRUE(e.grListe->isColumnHidden(M::DonemIciGiris));

    // every branch, with its column
    e.aTumSubeler->setChecked(true);
    e.Hazirla();
    EXPECT_TRUE(Adlar(e).contains(u"Şubeli Kişi"_s));
    EXPECT_FALSE(e.grListe->isColumnHidden(M::SubeKodu));
}

TEST_F(BordroEkrani, TheIdentityOrIdField)
{
    const struct
    {
        const char *metin;
        QStringList adlar;
    } durumlar[] = {
        {"10000000001", {u"Zeynep Ak"_s}},
        {"1234", {u"Mart Girişli"_s}},
        {"12ab", {u"Ali Veli Can"_s, u"Mart Girişli"_s, u"Zeynep Ak"_s}},
        {"", {u"Ali Veli Can"_s, u"Mart Girişli"_s, u"Zeynep Ak"_s}},
    };
    TSgkBordro e;
    for (const auto &d : durumlar) {
        e.aTCKimlik->setText(QString::fromLatin1(d.metin));
        e.Hazirla();
        EXPECT_EQ(Adlar(e), d.adlar) << d.metin;
    }
}

TEST_F(BordroEkrani, TheNatureAndTheSortByRegistryNumber)
{
    TSgkBordro e;
    e.sMahiyeti->setCurrentIndex(1);
    e.Hazirla();
    EXPECT_EQ(Adlar(e), QStringList{u"Ek Kişi"_s});
    EXPECT_EQ(e.BelgeMahiyeti, 1);
    for (const auto &[ad, deger] : e.RaporDegiskenleri()) {
        if (ad == u"MahiyetAsil"_s || ad == u"MahiyetEk"_s) {
            EXPECT_EQ(deger.toString(), ad == u"MahiyetEk"_s ? u"X"_s : QString()) << ad.toStdString();
        }
    }

    e.sMahiyeti->setCurrentIndex(0);
    Calistir("UPDATE PEL_PERSONEL_LISTESI SET SSK_SICIL_NO='S9' WHERE PERSONEL_ID=1");
    e.aSiralama->setCurrentIndex(1);
    e.Hazirla();
    EXPECT_EQ(Adlar(e), (QStringList{u"Mart Girişli"_s, u"Ali Veli Can"_s, u"Zeynep Ak"_s}));
}

TEST_F(BordroEkrani, ThePrintsTableAndVariables)
{
    TSgkBordro e;
    // printing an unprepared screen prepares it first
    e.Yazdir();
    ASSERT_EQ(Istekler, QStringList{u"Bordro.fr3 | 2019-03 ÖRNEK İNŞAAT Ücret Bordrosu"_s});
    EXPECT_EQ(e.memBordro->RecordCount(), 3);
    QHash<QString, QVariant> d;
    for (const auto &[ad, deger] : e.RaporDegiskenleri())
        d[ad] = deger;
    EXPECT_EQ(d[u"DonemAy"_s].toString(), u"(3) MART"_s);
    EXPECT_EQ(d[u"MahiyetAsil"_s].toString(), u"X"_s);
    EXPECT_EQ(d[u"MahiyetEk"_s].toString(), QString());
    EXPECT_EQ(d[u"FirmaAdi"_s].toString(), u"ÖRNEK İNŞAAT TAAHHÜT"_s);
    const QString prim = d[u"ToplamPrim"_s].toString();
    EXPECT_FALSE(prim.isEmpty());

    // an unticked row leaves the table, not the totals
    e.mdListe->setData(e.mdListe->index(2, M::Sec), Qt::Unchecked, Qt::CheckStateRole);
    e.Yazdir();
    EXPECT_EQ(e.memBordro->RecordCount(), 2);
    for (const auto &[ad, deger] : e.RaporDegiskenleri()) {
        if (ad == u"ToplamPrim"_s) {
            EXPECT_EQ(deger.toString(), prim);
        }
    }

    // a grid edit reaches the print, never the payroll
    e.mdListe->setData(e.mdListe->index(0, M::NetAgiHaric), u"1,00"_s, Qt::EditRole);
    EXPECT_EQ(e.mdListe->Satirlar()[0].NetAgiHaric, TL("1"));
    EXPECT_FALSE(e.mdListe->setData(e.mdListe->index(0, M::NetUcret), u"1,00"_s, Qt::EditRole));
}

TEST_F(BordroEkrani, TheMarkingOperations)
{
    TSgkBordro e;
    e.Hazirla();
    const auto isaretler = [&e] {
        QString s;
        for (int r = 0; r < e.mdListe->rowCount(); ++r)
            s += e.mdListe->Secili(r) ? u'X' : u'-';
        return s;
    };
    EXPECT_EQ(isaretler(), u"XXX"_s);
    e.islemTumIsaretleriKaldir->Baslat();
    EXPECT_EQ(isaretler(), u"---"_s);
    e.grListe->selectionModel()->select(e.mdListe->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    e.islemSecilenleriIsaretle->Baslat();
    EXPECT_EQ(isaretler(), u"-X-"_s);
    e.islemSecimiTersineCevir->Baslat();
    EXPECT_EQ(isaretler(), u"X-X"_s);
    e.islemTumunuIsaretle->Baslat();
    EXPECT_EQ(isaretler(), u"XXX"_s);
}

TEST_F(BordroEkrani, TheBankList)
{
    TSgkBankaMaasListesi e;
    e.Hazirla();
    QStringList satirlar;
    const auto oku = [&e] {
        QStringList l;
        for (int r = 0; r < e.mdListe->rowCount(); ++r) {
            QStringList h;
            for (int c : {TSgkBankaMaasListesi::gcSiraNo, TSgkBankaMaasListesi::gcTCKimlik, TSgkBankaMaasListesi::gcAdi,
                          TSgkBankaMaasListesi::gcSoyadi, TSgkBankaMaasListesi::gcMaasi})
                h << e.mdListe->item(r, c)->text();
            l << h.join(u'|');
        }
        return l;
    };
    // every branch, nature 0 only, a net of 0 listed
    const QStringList hepsi = oku();
    ASSERT_EQ(hepsi.size(), 5) << hepsi.join(u'\n').toStdString();
    EXPECT_EQ(hepsi.value(0), u"1.|12345678901|Ali Veli|Can|0,00"_s) << hepsi.join(u'\n').toStdString();
    EXPECT_FALSE(hepsi.join(u'\n').contains(u"Ek"_s));
    EXPECT_TRUE(hepsi.join(u'\n').contains(u"Şubeli"_s));

    // a no leaves the rows; a yes takes the selected ones out and the numbers close up
    e.cxGrid1->selectionModel()->select(e.mdListe->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Cevap = dgHayir;
    e.VelnaForm1->Islemler()->Cikart->Baslat();
    EXPECT_EQ(Sorular, QStringList{u"İşaretlediğiniz kayıtlar listeden çıkartılacaktır, onaylıyor musunuz ?"_s});
    EXPECT_EQ(e.mdListe->rowCount(), 5);
    Cevap = dgEvet;
    e.VelnaForm1->Islemler()->Cikart->Baslat();
    ASSERT_EQ(e.mdListe->rowCount(), 4);
    EXPECT_EQ(oku()[0], u"1.|10000000001|Zeynep|Ak|2.850,00"_s);

    e.Yazdir();
    EXPECT_EQ(Istekler.value(0), u"SGK Personel Banka Maaş Listesi.fr3 | BANKA MAAŞ LİSTESİ - Örnek İnşaat Taahhüt"_s);
}

} // namespace
