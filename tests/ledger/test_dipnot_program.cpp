// The statements' "Dipnotlar" page in the program as main() starts it: a value typed on the balance sheet's page
// is stored as the firm's footnote file and shown again when the screen opens anew; a damaged stored file of the
// income statement is named, the statutory notes are shown and the file stays as it was.
#include "database/Firma.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/DipNotSayfasi.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "shell/Merkez.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeliVeriKlasoru.h"

#include <QBuffer>

#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DipNotProgrami : public TGirisliProgramTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const QString &kod : {u"DN1"_s, u"DN2"_s}) {
            ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                              "(2024, '%1', '%1 Ltd', 1)"_s.arg(kod));
            ProgramdaCalistir(
                u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, SIRKET) VALUES (2024, '%1', '%1 Ltd.', 1)"_s
                    .arg(kod));
        }
        // DN1's balance sheet: cash against capital
        for (const char *h : {"100", "100 01", "500", "500 01"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                              "VALUES (2024, 'DN1', '%1', 'Hesap', 0)"_s.arg(QString::fromLatin1(h)));
        DogrudanFisYaz(ProgramdaCalistir, u"DN1"_s, "2024-01-01", 1, 3, {{"100 01", 1000, 0}, {"500 01", 0, 1000}});
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static QByteArray saklanan(const QString &ad)
    {
        return satirlar(u"SELECT DOSYA FROM GNL_FIRMA_DOSYALARI WHERE FIRMA_KODU = 'DN1' AND YIL = 2024 AND "
                        "DOSYA_ADI = '%1'"_s.arg(ad.toLower()))
            .value(0)
            .value(0)
            .toByteArray();
    }
};

TEST_F(DipNotProgrami, AValueTypedOnTheBalanceSheetsPageIsStoredAndShownAgain)
{
    m().FirmaSec(u"DN1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"DN1"_s);
    auto *b = ac<TMuhasebe_Bilanco>("actMuhasebe_Bilanco");
    ASSERT_NE(b, nullptr) << mesajlar().toStdString();
    ASSERT_NE(b->pcSayfalar, nullptr);
    EXPECT_EQ(b->pcSayfalar->tabText(1), u"Dipnotlar"_s);
    TDipNotSayfasi *s = b->tsDipnotlar;
    ASSERT_EQ(s->mdDipnotlar->rowCount(), 56);
    const int r = s->Satir(u"4026"_s);
    ASSERT_GE(r, 0);
    EXPECT_EQ(s->mdDipnotlar->item(r, TDipNotSayfasi::sAciklama)->text(),
              u"Cari dönemdeki ortalama toplam personel sayısı"_s);
    s->mdDipnotlar->item(r, TDipNotSayfasi::sDeger1)->setText(u"12"_s);
    s->btnDipnotKaydet->click();
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().toStdString();
    const QByteArray belge = saklanan(BilancoDipNotDosyaAdi(2024));
    EXPECT_TRUE(belge.contains("<Kod>4026</Kod>")) << belge.toStdString();
    EXPECT_TRUE(belge.contains("<Deger1>12</Deger1>")) << belge.toStdString();
    EXPECT_EQ(belge.count("<Dipnot>"), 1);

    // the corporate declaration reads it: after the fixed texts of its balance-sheet footnotes
    QBuffer b2;
    b2.open(QIODevice::ReadWrite);
    ASSERT_TRUE(KVBeyan::KurumlarXmlOlustur(u"DN1"_s, 2024, false, &b2));
    const QString xml = Iso88599Metni(b2.data());
    const qsizetype dipnot = xml.indexOf(u"<tdhpPasifDipnot>"_s);
    ASSERT_GE(dipnot, 0) << xml.toStdString();
    const qsizetype sabit = xml.indexOf(u"    Adı / Pay Oranı / Toplam Sermayesi / Son Dönem Karı"_s, dipnot);
    const qsizetype deger =
        xml.indexOf(u"20. Cari dönemdeki ortalama toplam personel sayısı&#13;\r\n\t\t12\t"_s, dipnot);
    EXPECT_GT(sabit, dipnot);
    EXPECT_GT(deger, sabit);

    // another firm's notes are its own; back on this firm the stored note comes first
    m().FirmaSec(u"DN2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"DN2"_s);
    EXPECT_EQ(s->Notlar.FirmaKodu, u"DN2"_s);
    EXPECT_EQ(s->mdDipnotlar->item(s->Satir(u"4026"_s), TDipNotSayfasi::sDeger1)->text(), u""_s);
    m().FirmaSec(u"DN1"_s, 2024);
    const int y = s->Satir(u"4026"_s);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(s->mdDipnotlar->item(y, TDipNotSayfasi::sDeger1)->text(), u"12"_s);
    EXPECT_EQ(s->mdDipnotlar->rowCount(), 56);
}

TEST_F(DipNotProgrami, ADamagedStoredFileIsNamedAndLeftUntouched)
{
    const QString ad = GelirTablosuDipNotDosyaAdi(2024);
    calistir(u"INSERT INTO GNL_FIRMA_DOSYALARI (YIL, FIRMA_KODU, DOSYA_ADI, DOSYA) VALUES (2024, 'DN1', '%1', "
             "'<Dipnotlar><Dipnot><Kod>7001')"_s.arg(ad.toLower()));
    const QByteArray once = saklanan(ad);
    ASSERT_FALSE(once.isEmpty());
    m().FirmaSec(u"DN1"_s, 2024);
    auto *g = ac<TMuhasebe_GelirTablosu>("actMuhasebe_GelirTablosu");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(mesajlar().contains(ad)) << mesajlar().toStdString();
    EXPECT_EQ(g->tsDipnotlar->mdDipnotlar->rowCount(), 56);
    EXPECT_EQ(g->tsDipnotlar->Satir(u"7001"_s), 36);
    EXPECT_EQ(saklanan(ad), once);
}

} // namespace
