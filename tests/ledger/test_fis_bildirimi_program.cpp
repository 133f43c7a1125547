// The open screens of the program as main() starts it follow what a module posts through the posting service: the
// voucher lists of both books reload (once for a run of postings, keeping the focused voucher; a hidden one when
// shown), the trial balances and subsidiary ledgers say they are out of date. Screens of another book, firm or
// year are left alone.
#include "database/CalismaBaglami.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ekran/FisListesiTemeli.h"
#include "ledger/ekran/ListeEkrani.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/ekran/Muavin.h"
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IslMizan.h"
#include "opbook/ekran/IslMuavin.h"
#include "tests/ledger/FirmaEkraniTesti.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

// A module's voucher, as a module posts it: the ledger's on 100.01 against hesap, the operating book's an expense
// on hesap.
TEntegrasyon modulFisi(TEntegrasyonDefterTipi defter, const QString &firma, int yil, const QDate &tarih,
                       const QString &hesap)
{
    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
    e.DefterTipi = defter;
    e.Kaynak = ekModul;
    e.HataUyarisi = false;
    e.FisTarihi = tarih;
    e.FisAciklamasi = u"MODÜL"_s;
    if (defter == edtMuhasebe) {
        e.FisTipi = eftMahsup;
        e.FisMaddeleri.SatirEkle(u"100.01"_s, QString(), TL(10), Currency());
        e.FisMaddeleri.SatirEkle(hesap, QString(), Currency(), TL(10));
    } else {
        e.FisTipi = eftGider;
        e.FisMaddeleri.SatirEkle(hesap, QString(), TL(10), TL(2), QString(), Currency(), Currency());
    }
    return e;
}

class FisBildirimi : public TFirmaEkraniTesti
{
protected:
    // A1 keeps the ledger, B1 the operating book; both have both charts in both years, so a posting can go to any
    // book, firm and year.
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"A1"_s, 2024, u"Defter Ticaret"_s, dMuhasebe))
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2023, 'A1', 'Defter Ticaret', 1, 0)"_s);
        for (int yil : {2023, 2024})
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                     "VALUES (%1, 'B1', 'İşletme Ticaret', 0, 1)"_s.arg(yil));
        for (const char *firma : {"A1", "B1"})
            for (int yil : {2023, 2024}) {
                const QString f = QString::fromLatin1(firma);
                for (const char *kod : {"100", "100.01", "320", "320.01", "600", "600.01"})
                    calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (%1, "
                             "'%2', '%3', 'HESAP %3')"_s.arg(yil)
                                 .arg(f, QString::fromLatin1(kod)));
                const std::pair<QString, TIslHesapGrubu> isletme[] = {
                    {u"GİDER"_s, ihgGIDERGRUBU}, {u"GİDER.01"_s, ihgGider}, {u"GİDER.02"_s, ihgGider}};
                for (const auto &[kod, grup] : isletme)
                    calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                             "VALUES (%1, '%2', '%3', '%3', %4)"_s.arg(yil)
                                 .arg(f, kod)
                                 .arg(int(grup)));
                calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (%1, '%2', 0)"_s
                             .arg(yil)
                             .arg(f));
            }
    }

    // Each case starts with no list or report open and empty books, the main window shown.
    static void temizle()
    {
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TFisListesiTemeli *>(form) || qobject_cast<TDonemliListeEkrani *>(form))
                delete form;
        for (const char *tablo : {"PEL_MUH_FIS", "PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS", "PEL_ISL_FIS_LISTESI"})
            calistir(u"DELETE FROM "_s + QString::fromLatin1(tablo));
        m().show();
    }

    void firmaylaBasla(const QString &firma)
    {
        m().FirmaSec(firma, 2024);
        ASSERT_EQ(Firma.GercekKod, firma);
        ASSERT_EQ(Firma.Yil, 2024);
        // March, the month the vouchers are dated in
        m().CalismaDonemiSec(false, 3);
        ASSERT_EQ(Firma.Donem1, QDate(2024, 3, 1));
        program->mesajlar.clear();
    }

    static void kaydet(TEntegrasyon e) { ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString(); }

    // The other book, the other firm, the other year than the screen's.
    static void baskalarinaKaydet(TEntegrasyonDefterTipi defter, const QString &firma, const QString &hesap)
    {
        const TEntegrasyonDefterTipi diger = defter == edtMuhasebe ? edtIsletme : edtMuhasebe;
        const QString digerHesap = diger == edtMuhasebe ? u"600.01"_s : u"GİDER.01"_s;
        kaydet(modulFisi(diger, firma, 2024, QDate(2024, 3, 1), digerHesap));
        kaydet(modulFisi(defter, firma == u"A1"_s ? u"B1"_s : u"A1"_s, 2024, QDate(2024, 3, 1), hesap));
        kaydet(modulFisi(defter, firma, 2023, QDate(2023, 3, 1), hesap));
    }
};

struct TKitapDurumu
{
    const char *Firma;
    TEntegrasyonDefterTipi Defter;
    const char *Hesap;
    const char *Liste;
    // another screen of the book, brought in front of the list
    const char *Baska;
};

const TKitapDurumu kKitaplar[] = {
    {"A1", edtMuhasebe, "600.01", "actMuhasebe_Fislistesi", "actMuhasebe_Mizan"},
    {"B1", edtIsletme, "GİDER.01", "actIsletme_FisListesi", "actIsletme_Mizan"},
};

// An open voucher list shows what a module posts without being opened again: a run of postings reloads it once
// when the events in hand are handled, the focused voucher stays focused, a removal leaves it; a list behind
// another screen reloads when shown again.
TEST_F(FisBildirimi, AnOpenVoucherListShowsWhatAModulePosts)
{
    for (const TKitapDurumu &d : kKitaplar) {
        SCOPED_TRACE(d.Liste);
        temizle();
        const QString firma = QString::fromLatin1(d.Firma), hesap = QString::fromUtf8(d.Hesap);
        ASSERT_NO_FATAL_FAILURE(firmaylaBasla(firma));
        ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 10), hesap)));
        auto *l = komut<TFisListesiTemeli>(d.Liste);
        ASSERT_NE(l, nullptr) << mesajlar().toStdString();
        ASSERT_TRUE(l->isVisible());
        ASSERT_EQ(l->mdListe->rowCount(), 1);
        l->grListe->selectRow(0);
        const qint32 odak = l->OdakliFisID();
        ASSERT_GT(odak, 0);
        QSignalSpy yenilenen(l->mdListe, &QAbstractItemModel::modelReset);

        ASSERT_NO_FATAL_FAILURE(baskalarinaKaydet(d.Defter, firma, hesap));
        QCoreApplication::processEvents();
        EXPECT_EQ(yenilenen.count(), 0) << "a posting of another book, firm or year";
        EXPECT_EQ(l->mdListe->rowCount(), 1);

        // dated before the focused voucher: the focused row moves down with it
        TEntegrasyon silinecek = modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 2), hesap);
        ASSERT_TRUE(silinecek.Kaydet()) << silinecek.HataMesaji().toStdString();
        for (int i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 3), hesap)));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(yenilenen.count(), 1);
        ASSERT_EQ(l->mdListe->rowCount(), 4) << mesajlar().toStdString();
        EXPECT_EQ(l->OdakliFisID(), odak);
        EXPECT_EQ(l->grListe->currentIndex().row(), 3);

        ASSERT_TRUE(silinecek.FisSil()) << silinecek.HataMesaji().toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(l->mdListe->rowCount(), 3);
        EXPECT_EQ(l->OdakliFisID(), odak);

        // behind another screen the list waits until it is shown
        ASSERT_NE(komut<QWidget>(d.Baska), nullptr);
        ASSERT_FALSE(l->isVisible());
        yenilenen.clear();
        ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 20), hesap)));
        QCoreApplication::processEvents();
        EXPECT_EQ(yenilenen.count(), 0);
        ASSERT_EQ(komut<TFisListesiTemeli>(d.Liste), l);
        EXPECT_EQ(l->mdListe->rowCount(), 4);
        EXPECT_EQ(l->OdakliFisID(), odak);
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    }
}

// A trial balance or subsidiary ledger built before a posting of its book, firm and year keeps its rows and says
// they are out of date until it is built again; a posting elsewhere leaves it current.
TEST_F(FisBildirimi, ABuiltReportSaysItIsOutOfDateAfterAPostingOfItsBook)
{
    const struct
    {
        const char *Komut;
        const char *Firma;
        TEntegrasyonDefterTipi Defter;
        const char *Hesap, *YeniHesap;
    } durumlar[] = {
        {"actMuhasebe_Mizan", "A1", edtMuhasebe, "600.01", "320.01"},
        {"actMuhasebe_MuavinDefter", "A1", edtMuhasebe, "600.01", "320.01"},
        {"actIsletme_Mizan", "B1", edtIsletme, "GİDER.01", "GİDER.02"},
        {"actIsletme_MuavinDefter", "B1", edtIsletme, "GİDER.01", "GİDER.02"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Komut);
        temizle();
        const QString firma = QString::fromLatin1(d.Firma), hesap = QString::fromUtf8(d.Hesap);
        ASSERT_NO_FATAL_FAILURE(firmaylaBasla(firma));
        ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 10), hesap)));
        auto *r = komut<TDonemliListeEkrani>(d.Komut);
        ASSERT_NE(r, nullptr) << mesajlar().toStdString();
        ASSERT_NE(r->lblEskimis, nullptr);
        // not built yet: nothing to go out of date
        ASSERT_NO_FATAL_FAILURE(baskalarinaKaydet(d.Defter, firma, hesap));
        ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 11), hesap)));
        EXPECT_FALSE(r->Eskimis());

        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        QTableView *grid = r->findChild<QTableView *>();
        ASSERT_NE(grid, nullptr);
        const int satir = grid->model()->rowCount();
        ASSERT_GT(satir, 0) << mesajlar().toStdString();
        ASSERT_NO_FATAL_FAILURE(baskalarinaKaydet(d.Defter, firma, hesap));
        EXPECT_FALSE(r->Eskimis()) << "a posting of another book, firm or year";
        EXPECT_FALSE(r->lblEskimis->isVisible());

        ASSERT_NO_FATAL_FAILURE(
            kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 12), QString::fromUtf8(d.YeniHesap))));
        EXPECT_TRUE(r->Eskimis());
        EXPECT_TRUE(r->lblEskimis->isVisible());
        EXPECT_EQ(grid->model()->rowCount(), satir) << "the rows stay as they were built";

        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        EXPECT_FALSE(r->Eskimis());
        EXPECT_FALSE(r->lblEskimis->isVisible());
        EXPECT_GT(grid->model()->rowCount(), satir) << "the new account's rows";

        // another year chosen empties the list: a posting of the old year no longer concerns it
        m().FirmaSec(firma, 2023);
        ASSERT_NO_FATAL_FAILURE(kaydet(modulFisi(d.Defter, firma, 2024, QDate(2024, 3, 13), hesap)));
        EXPECT_FALSE(r->Eskimis());
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    }
}

} // namespace
