// The documents' screens opened from their commands in the program as main() starts it: the folder browser and the
// document manager, a PDF added through "DOSYA" and shown in the viewer, a delete with nothing checked.
#include "components/pdf/PDFGoruntuleyici.h"
#include "framework/VelnaProje.h"
#include "office/belge/ekran/Belgelerim.h"
#include "office/belge/ekran/DosyaEkleDuzenle.h"
#include "office/belge/ekran/DosyaYoneticisi.h"
#include "shell/GenelAyarlar.h"
#include "tests/support/GirisliProgram.h"

#include "office/belge/ekran/BelgeAgaciModeli.h"
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BelgeProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'BL1', "
                          "'BL1 Ltd')"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'BL1', "
                          "'BL1 Ltd.')"_s);
    }

    template <class T> T *ac(const char *komut)
    {
        m().FirmaSec(u"BL1"_s, 2024);
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

TEST_F(BelgeProgram, TheFolderBrowserOpensOnTheSharedDocumentsFolder)
{
    QTemporaryDir ortak;
    const QString eski = OrtakBelgelerimKlasoru;
    OrtakBelgelerimKlasoru = ortak.path() + u'/';
    auto *b = ac<TBelgelerim>("actAnaSayfa_Belgelerim");
    ASSERT_NE(b, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(b->VelnaForm1->FormBasligi(), u"BELGELERİM"_s);
    EXPECT_EQ(b->KokKlasor(), QDir::cleanPath(ortak.path()));
    // a changed setting shows once the general settings have closed
    QTemporaryDir yeni;
    OrtakBelgelerimKlasoru = yeni.path() + u'/';
    BelgelerimKlasorunuYenile();
    EXPECT_EQ(b->KokKlasor(), QDir::cleanPath(yeni.path()));
    OrtakBelgelerimKlasoru = eski;
}

TEST_F(BelgeProgram, TheManagerAddsAPdfThroughTheDialogShowsItAndRefusesAnEmptyDelete)
{
    auto *y = ac<TDosyaYoneticisi>("actGenel_DosyaYoneticisi");
    ASSERT_NE(y, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(y->VelnaForm1->FormBasligi(), u"DOSYA YÖNETİCİSİ"_s);

    QByteArray pdf;
    {
        QBuffer b(&pdf);
        b.open(QIODevice::WriteOnly);
        QPdfWriter w(&b);
        QPainter p(&w);
        p.drawText(QPointF(100, 100), u"Vekaletname"_s);
    }
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"vekalet.pdf"_s);
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
    }
    QByteArray gosterilen;
    program->ModalCevabi = [&](QDialog &d) {
        if (auto *f = qobject_cast<TDosyaEkleDuzenle_Sanal *>(&d)) {
            f->cbTipi->setCurrentIndex(f->cbTipi->findData(2));
            f->cbDosyaTuru->setEditText(u"VEKALETNAME"_s);
            f->DosyaSec(dosya);
            return f->Kaydet() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        if (auto *g = qobject_cast<TPDFGoruntuleyici *>(&d)) {
            gosterilen = g->Stream();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    y->Ekle();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_DOSYALAR WHERE FIRMA_KODU = 'BL1' AND YIL = 2024"_s), 1)
        << mesajlar().toStdString();
    // FİRMA > VEKALETNAME > the document
    QModelIndex i = y->mdListe->index(0, 0);
    while (i.isValid() && !y->Belge(i))
        i = y->mdListe->index(0, 0, i);
    ASSERT_TRUE(i.isValid());
    y->tvListe->setCurrentIndex(y->GorunenIndeks(i));
    y->BelgeyiAc();
    EXPECT_EQ(gosterilen, pdf);

    program->mesajlar.clear();
    y->Sil();
    EXPECT_EQ(mesajlar(), u"Öncelikle silmek istediğiniz dosyaları listeden seçiniz."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_DOSYALAR WHERE FIRMA_KODU = 'BL1'"_s), 1);
    calistir(u"DELETE FROM GNL_DOSYALAR"_s);
}

} // namespace
