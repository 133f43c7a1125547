// The declaration worksheets' "Yazdır" in the program as main() starts it: each worksheet prepared or typed into,
// printed through its design in the preview, and the PDF of the prepared pages read back for the form's line numbers
// with the worksheet's amounts on their lines.
#include "beyanlar/gelir/GelirVergisiBeyannamesi.h"
#include "beyanlar/kdvbeyan/KDVBeyanname.h"
#include "beyanlar/kurumlar/GeciciVergi.h"
#include "beyanlar/kurumlar/KurumlarVergisi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/GirisliProgram.h"
#include "ui_KDVBeyanname.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class CalismaBaskilari : public TGirisliProgramTesti
{
protected:
    static void firma(const char *kod, int sirket)
    {
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, "
                          "'%1', 'Baskı %1', 1)"_s.arg(QLatin1String(kod)));
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI, "
            "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, SIRKET, KDV_BEYANNAMESI) VALUES (2019, '%1', 'Baskı "
            "Ticaret', 'Baskı', 'Ticaret', 'Kadıköy', 34250, '1234567890', %2, 0)"_s.arg(QLatin1String(kod))
                .arg(sirket));
    }
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        // a company that sold for 2.000,00 with 360,00 VAT in January; a person for the income-tax return
        firma("CB1", 1);
        firma("CB2", 0);
        for (const char *h : {"'600 01', '391 01', '0', 0", "'391 01', '', '0', 18"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                              "KDV_HESAP_KODU, KDV_TUR_KODU, KDV, IND_KDV_TIPI) VALUES (2019, 'CB1', %1, 'Hesap', 1, "
                              "%2, 0)"_s.arg(QString::fromLatin1(h).section(u',', 0, 0))
                                  .arg(QString::fromLatin1(h).section(u',', 1)));
        for (const char *s : {"'600 01', 0, 2000", "'391 01', 0, 360"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, "
                              "ALACAK, FIS_TIPI, ACIKLAMA) VALUES (2019, 'CB1', 901, 901, '2019-01-15', %1, 0, "
                              "'Satış')"_s.arg(QString::fromLatin1(s)));
    }
    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TKDVBeyanname *>(f) || qobject_cast<TGeciciVergi *>(f) ||
                qobject_cast<TKurumlarVergisi *>(f) || qobject_cast<TGelirVergisiBeyannamesi *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    template <class T> static T *ac(const char *firmaKodu, const char *komut)
    {
        m().FirmaSec(QString::fromLatin1(firmaKodu), 2019);
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static void yaz(QLineEdit *e, const QString &metin)
    {
        ASSERT_NE(e, nullptr);
        e->setText(metin);
        Q_EMIT e->editingFinished();
    }
};

struct TBaskiDurumu
{
    const char *ad;
    // opens the worksheet and fills it; its controller, null when it did not open
    std::function<TVelnaForm *()> hazirla;
    const char *tasarim;
    // a line number with the amounts of its line, each a pattern of the read-back text
    std::vector<const char *> satirlar;
};

} // namespace

TEST_F(CalismaBaskilari, EachWorksheetPrintsItsLineNumbersAndAmountsThroughItsDesign)
{
    const TBaskiDurumu durumlar[] = {
        {"KDV",
         [] {
             auto *f = ac<TKDVBeyanname>("CB1", "actMuhasebe_KDVBeyannamesi");
             if (!f)
                 return static_cast<TVelnaForm *>(nullptr);
             f->VelnaForm1->Islemler()->Hazirla->Baslat();
             f->ui->donem->setCurrentIndex(0);
             return f->VelnaForm1;
         },
         "KDV Beyannamesi.prx",
         {"TABLO-1 MATRAHIN VERGİ ORANLARINA GÖRE DAĞILIMI", "2\\.?000,00\\s+18\\s+360,00",
          "29\\s+HESAPLANAN KDV TOPLAMI\\s+360,00", "31\\s+TOPLAM KDV \\(29\\+30\\)\\s+360,00",
          "39\\s+Ödenmesi Gereken KDV \\(31-37-38\\)\\s+360,00", "89\\s+Tecil Edilebilir KDV \\(84\\+86\\+88\\)"}},
        {"Geçici",
         [] {
             auto *f = ac<TGeciciVergi>("CB1", "actMuhasebe_GeciciVergiBeyannamesi");
             if (!f)
                 return static_cast<TVelnaForm *>(nullptr);
             f->Aylar->setCurrentIndex(0);
             yaz(f->Kutu(2), u"10.000,00"_s);
             return f->VelnaForm1;
         },
         "Gecici Vergi Beyannamesi.prx",
         {"7\\s+Ticari Kazanç\\s+10[. ]000,00", "13\\s+Kâr ve İlaveler Toplamı\\s+10[. ]000,00",
          "39\\s+Sonraki Döneme Devreden Tevkifat Tutarı"}},
        {"Kurumlar",
         [] {
             auto *f = ac<TKurumlarVergisi>("CB1", "actMuhasebe_KurumlarVergisiBeyannamesi");
             if (!f)
                 return static_cast<TVelnaForm *>(nullptr);
             yaz(f->Kutu(u"29"_s), u"50.000,00"_s);
             return f->VelnaForm1;
         },
         "Kurumlar Vergisi Beyannamesi.prx",
         {"Hesap Dönemi\\s+01\\.01\\.2019 - 31\\.12\\.2019", "29\\s+Ticari Bilanço Karı\\s+50[. ]000,00", "112\\s+Toplam"}},
        {"Gelir",
         [] {
             auto *f = ac<TGelirVergisiBeyannamesi>("CB2", "actMuhasebe_YillikGelirVergisiBeyannamesi");
             if (!f)
                 return static_cast<TVelnaForm *>(nullptr);
             yaz(f->Kutu(u"42"_s), u"1.000,00"_s);
             return f->VelnaForm1;
         },
         "Gelir Vergisi Beyannamesi.prx",
         {"BEYAN EDİLEN GELİRLER\\s+ZARAR\\s+KAR", "17\\s+Ticari Kazançlar", "42\\s+Geçici Vergiler\\s+1[. ]000,00",
          "38\\s+Vergiye Tabi Gelir \\(Matrah\\)"}},
    };
    QTemporaryDir klasor;
    TVelnaForm *gecici = nullptr;
    for (const TBaskiDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TVelnaForm *v = d.hazirla();
        if (QString::fromUtf8(d.tasarim).startsWith(u"Gecici"_s))
            gecici = v;
        ASSERT_NE(v, nullptr) << mesajlar().toStdString();
        program->mesajlar.clear();
        // the command is offered on the worksheet and runs through the controller
        EXPECT_TRUE(v->Islemler()->Yazdir->Gorunur());
        v->Yazdir();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr) << mesajlar().toStdString();
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        ASSERT_FALSE(r->Hazir().Bos()) << mesajlar().toStdString();
        const QString metin = RaporPdfMetni(r->Hazir(), klasor.filePath(u"%1.pdf"_s.arg(QString::fromUtf8(d.ad))));
        EXPECT_FALSE(metin.contains(u"Hata:"_s)) << metin.toStdString();
        // the head boxes of the firm
        EXPECT_TRUE(metin.contains(u"1234567890"_s)) << metin.toStdString();
        for (const char *s : d.satirlar)
            EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(s)))) << s << "\n" << metin.toStdString();
    }

    // printed again after an edit, the worksheet prints its boxes as they are now, not the earlier print's
    ASSERT_NE(gecici, nullptr);
    auto *f = qobject_cast<TGeciciVergi *>(gecici->parent());
    ASSERT_NE(f, nullptr);
    yaz(f->Kutu(2), u"25.000,00"_s);
    gecici->Yazdir();
    const QString metin = RaporPdfMetni(Rapor::AktifRaporAl()->Hazir(), klasor.filePath(u"yeniden.pdf"_s));
    EXPECT_TRUE(metin.contains(QRegularExpression(u"7\\s+Ticari Kazanç\\s+25[. ]000,00"_s))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(u"10 000,00"_s));
}
