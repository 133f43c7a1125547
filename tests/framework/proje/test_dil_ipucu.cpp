/*
 * Checks how the navigator reads language files and how a screen's controller shows quick help and
 * hint balloons. The fixture points the program folder at a temporary directory; tests write raw
 * bytes into its Languages folder, load them by name and look the values up. The help tests go
 * through a TYardimEkrani, whose controller fills a text panel or opens a balloon. The program
 * folder, the form list and the latest balloon lie outside the fixture object, so TearDown has to
 * clear them between tests.
 */
#include "framework/arayuz/NesneBalonu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

// A screen with a controller and one edit at a fixed place, which serves as the balloon's anchor.
// Q_OBJECT in a .cpp file is the reason for the .moc include at the end.
class TYardimEkrani : public QWidget
{
    Q_OBJECT
public:
    explicit TYardimEkrani(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this))
    {
        edit = new QLineEdit(this);
        edit->setGeometry(40, 30, 120, 24);
    }
    TVelnaForm *vf;
    QLineEdit *edit;
};

namespace {

// Writes the bytes untouched, without text mode, so that line endings and encodings reach the
// loader as given. The file is closed on return, before a test loads it. A failed ASSERT leaves
// only this helper; the calling test runs on.
void DosyaYaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

class DilVeIpucuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor.isValid());
        QDir(klasor.path()).mkpath("Languages");
        // This is a static setting, not part of proje, so TearDown has to set it again or the
        // temporary path would reach later tests.
        TVelnaProje::ProgramKlasoruAta(klasor.path());
        proje = std::make_unique<TVelnaProje>();
    }
    void TearDown() override
    {
        if (TNesneBalonu *b = SonNesneBalonu())
            delete b;
        // The screens are created without a parent, so they are deleted here, while the navigator
        // still exists.
        for (QWidget *form : UygulamaFormlari())
            delete form;
        proje.reset();
        TVelnaProje::ProgramKlasoruAta(QString());
    }
    QString Dil(const QString &ad) const { return klasor.filePath("Languages/" + ad); }

    QTemporaryDir klasor;
    std::unique_ptr<TVelnaProje> proje;
};

// Five entries survive: Kaydet, Sil, Kapat, Iptal and Dönem. A line without a name or without a
// separator is dropped, a third part is ignored, and the first of two equal names wins. The line
// ends CRLF, LF and a lone CR are mixed on purpose. Sil has an empty value, which DilDegeri cannot
// tell from a missing name, hence the separate check of the count.
TEST_F(DilVeIpucuTest, DilDosyasiSatirlari)
{
    // Turkish ANSI without a byte-order mark: "Dönem|Dönem ı" is 0xF6 and 0xFD in code page 1254
    DosyaYaz(Dil("Dil.txt"), QByteArray("  Kaydet   |   Save  \r\n"
                                        "Sil|\r\n"
                                        "|Vazgeç\r\n"
                                        "Yazdir\r\n"
                                        "Kapat|Close|Fazla\n"
                                        "Kaydet|İkinci\r"
                                        "Iptal|Cancel\r\n"
                                        "D\xF6nem|D\xF6nem \xFD\r\n"));
    struct TDurum
    {
        QString ad;
        QString deger;
    };
    // Lookup ignores case for ASCII letters only: iPTAL finds Iptal and DöNEM finds Dönem, but
    // dÖnem finds nothing because Ö and ö stay different.
    const std::vector<TDurum> durumlar = {
        {"Kaydet", "Save"}, {"KAYDET", "Save"}, {"Sil", ""},         {"Vazgeç", ""},       {"Yazdir", ""},
        {"kapat", "Close"}, {"Fazla", ""},      {"iPTAL", "Cancel"}, {"DöNEM", "Dönem ı"}, {"dÖnem", ""},
    };
    // the extension of the name is replaced by .txt
    for (const QString &ad : QStringList{"Dil", "Dil.lng", "Dil.txt", "Dil.eski"}) {
        SCOPED_TRACE(ad.toStdString());
        EXPECT_TRUE(proje->DilYukle(ad));
        // Four loads in a row still leave five entries, so a reload does not add to the old ones.
        EXPECT_EQ(proje->DilDegerleri().size(), 5);
        for (const TDurum &d : durumlar)
            EXPECT_EQ(proje->DilDegeri(d.ad), d.deger) << d.ad.toStdString();
    }
}

// The files outside Languages hold another value, so reading one of them would show up as
// Disarida. Both slash directions count as folder separators.
TEST_F(DilVeIpucuTest, DilDosyasiAdindanKlasorAtilir)
{
    DosyaYaz(Dil("Dil.txt"), "Kaydet|Save\n");
    DosyaYaz(klasor.filePath("Dil.txt"), "Kaydet|Disarida\n");
    DosyaYaz(klasor.filePath("Gizli.txt"), "Kaydet|Disarida\n");
    for (const QString &ad : QStringList{"../Dil", "..\\Dil.lng", klasor.filePath("Dil.txt"), "x/../../Dil"}) {
        SCOPED_TRACE(ad.toStdString());
        proje->DilYukle(ad);
        EXPECT_EQ(proje->DilDegeri("Kaydet"), "Save");
    }
    // Gizli.txt exists only outside Languages; with the folder stripped from the name nothing is
    // found, and the earlier values are emptied.
    proje->DilYukle("../Gizli");
    EXPECT_TRUE(proje->DilDegerleri().isEmpty());
}

TEST_F(DilVeIpucuTest, DilDosyasiKodlamalari)
{
    struct TDurum
    {
        QByteArray veri;
        QString ad;
        QString deger;
    };
    // The rows are UTF-8 with a mark, little-endian UTF-16 with a mark, and no mark at all, which
    // falls back to the Turkish code page. utf16() yields units in host byte order, two bytes
    // each, so the second row matches its mark only on a little-endian machine.
    const std::vector<TDurum> durumlar = {
        // the byte-order mark decides, and never sticks to the first name
        {QByteArray("\xEF\xBB\xBF") + QString("Açıklama|Ölçü ğış").toUtf8(), "Açıklama", "Ölçü ğış"},
        {QByteArray("\xFF\xFE") +
             QByteArray(reinterpret_cast<const char *>(QString("Şube|İl").utf16()), 2 * QString("Şube|İl").size()),
         "Şube", "İl"},
        {QByteArray("\xDE"
                    "ube|\xDDl"),
         "Şube", "İl"},
    };
    for (const TDurum &d : durumlar) {
        DosyaYaz(Dil("Kod.txt"), d.veri);
        proje->DilYukle("Kod");
        // Has to be an ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(proje->DilDegerleri().size(), 1) << d.ad.toStdString();
        EXPECT_EQ(proje->DilDegerleri()[0].Adi, d.ad);
        EXPECT_EQ(proje->DilDegeri(d.ad), d.deger);
    }
}

TEST_F(DilVeIpucuTest, EksikDilDosyasiDegerleriBosaltirEkranlariHaberdarEder)
{
    DosyaYaz(Dil("Dil.txt"), "Kaydet|Save\n");
    int bildirilen = 0;
    for (int i = 0; i < 2; ++i) {
        auto *ekran = new TYardimEkrani;
        FormListesineEkle(ekran);
        ekran->vf->Olaylar()->OnDilDegisti = [&] { ++bildirilen; };
    }
    FormListesineEkle(new QWidget); // a form without a controller is skipped
    EXPECT_TRUE(proje->DilYukle("Dil"));
    EXPECT_EQ(proje->DilDegeri("Kaydet"), "Save");
    EXPECT_EQ(bildirilen, 2);
    // A missing file also returns true, so the result does not tell whether the file was found.
    // The screens are told all the same: two screens and two loads make four notices.
    EXPECT_TRUE(proje->DilYukle("Yok"));
    EXPECT_TRUE(proje->DilDegerleri().isEmpty());
    EXPECT_EQ(proje->DilDegeri("Kaydet"), "");
    EXPECT_EQ(bildirilen, 4);
}

// A rule holds six numbers, the old colour and the new one; a rule with five or seven parts is
// skipped and blanks around numbers are ignored. Rules run one after another on the result so far:
// black becomes 1,1,1, then 0,0,255, and the last rule turns it and the original blue into 7,7,7.
// The red10 entry ends like the black one and must stay as it is.
TEST_F(DilVeIpucuTest, HizliYardimRenkDegisimi)
{
    const QString tablo = "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red10\\green0\\blue0;}";
    const QString beyazli = "{\\rtf1{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue255;"
                            "\\red10\\green0\\blue0;}";
    const QString siyah = "\\red0\\green0\\blue0;";
    const QString beyaz = "\\red255\\green255\\blue255;";
    const QString dolgu(1000, QLatin1Char('x'));
    // an entry that straddles the 1000th character is not within the head
    const QString sinirda = QString(995, QLatin1Char('y')) + siyah;
    struct TDurum
    {
        const char *aciklama;
        QString metin;
        QStringList degisimler;
        QString beklenen;
    };
    // In the boundary row the 19-character black entry starts at index 995 and ends past 1000, so
    // it is left alone. In the row before it the table at the front changes, while the same entry
    // behind 1000 filler characters does not.
    const std::vector<TDurum> durumlar = {
        {"siyah beyaz olur", tablo, {"0,0,0;255,255,255"}, beyazli},
        {"beş parça atlanır", tablo, {"0,0,0;255,255"}, tablo},
        {"yedi parça atlanır", tablo, {"0,0,0;255,255,255,1"}, tablo},
        {"boşluklar", tablo, {" 0, 0, 0 ; 255,255,255"}, beyazli},
        {"sırayla",
         tablo,
         {"0,0,0;1,1,1", "1,1,1;0,0,255", "0,0,255;7,7,7"},
         "{\\rtf1{\\colortbl;\\red7\\green7\\blue7;\\red7\\green7\\blue7;\\red10\\green0\\blue0;}"},
        {"ilk 1000 karakter", tablo + dolgu + siyah, {"0,0,0;255,255,255"}, beyazli + dolgu + siyah},
        {"sınırda", sinirda + dolgu, {"0,0,0;255,255,255"}, sinirda + dolgu},
        {"boş liste", tablo, {}, tablo},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(HizliYardimRenkleriniDegistir(d.metin, d.degisimler), d.beklenen) << d.aciklama;
}

TEST_F(DilVeIpucuTest, IpucuYukleEkranTurune)
{
    QWidget anaForm;
    anaForm.setObjectName("AnaForm");
    QFont yazi = anaForm.font();
    // 85 % of 20 points gives the 17 points expected below.
    yazi.setPointSize(20);
    anaForm.setFont(yazi);
    QTextEdit panel;
    QStringList satirlar;
    proje->IpucuBileseni = &panel;
    proje->IpucuSatirlari = &satirlar;
    // The rule changes the RTF colour entry even inside HTML text; the style colour #000000 in the
    // same line stays.
    proje->DegisecekHizliYardimRenkleri = QStringList{"0,0,0;255,255,255"};

    auto *ekran = new TYardimEkrani;
    ekran->vf->HizliYardim =
        QStringList{"<p style=\"color:#000000\">\\red0\\green0\\blue0; <b>Kayıt</b></p>", "<p>ikinci satır</p>"};
    struct TDurum
    {
        TVelnaFormTipi tip;
        bool otomatik;
        bool yuklenir;
    };
    const std::vector<TDurum> durumlar = {
        {tftNormal, true, true},           {tftCalismaEkrani, true, true},
        {tftUsteAcilanEkran, true, false}, {tftUsteAcilanBanner, true, false},
        {tftNormal, false, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(int(d.tip));
        // Both targets get old content first, so that "left untouched" can be told from "cleared".
        panel.setPlainText("önceki");
        satirlar = QStringList{"önceki"};
        ekran->vf->setFormTipi(d.tip);
        ekran->vf->IpucuOtomatikYukle = d.otomatik;
        ekran->vf->IpucuYukle();
        if (!d.yuklenir) {
            EXPECT_EQ(panel.toPlainText(), "önceki");
            EXPECT_EQ(satirlar, QStringList{"önceki"});
            continue;
        }
        EXPECT_EQ(satirlar, (QStringList{"<p style=\"color:#000000\">\\red255\\green255\\blue255; <b>Kayıt</b></p>",
                                         "<p>ikinci satır</p>"}));
        // HTML is shown as rich text, at 85 % of the main form's font, caret at the start
        EXPECT_TRUE(panel.toPlainText().contains("Kayıt"));
        EXPECT_FALSE(panel.toPlainText().contains("<b>"));
        // The format is read at the very end of the document, which shows that the font size
        // reaches the last paragraph too.
        QTextCursor imlec(panel.document());
        imlec.movePosition(QTextCursor::End);
        EXPECT_EQ(imlec.charFormat().fontPointSize(), 17);
        EXPECT_EQ(panel.textCursor().position(), 0);
        EXPECT_FALSE(panel.textCursor().hasSelection());
    }

    // without a navigator nothing is loaded
    proje.reset();
    panel.setPlainText("önceki");
    ekran->vf->setFormTipi(tftNormal);
    ekran->vf->IpucuOtomatikYukle = true;
    ekran->vf->IpucuYukle();
    EXPECT_EQ(panel.toPlainText(), "önceki");
}

TEST_F(DilVeIpucuTest, IpucuBaglantisiBalonGosterir)
{
    auto *ekran = new TYardimEkrani;
    ekran->move(100, 100);
    ekran->resize(300, 200);
    ekran->show();
    TVelnaFormIpucu kontrollu;
    kontrollu.Baglanti = "Işık";
    kontrollu.Baslik = "Işık başlığı";
    kontrollu.Ipucu = QStringList{"satır 1", "satır 2"};
    kontrollu.Kontrol = ekran->edit;
    kontrollu.BalonPozisyonu = nbpSagOrta;
    TVelnaFormIpucu konumlu;
    konumlu.Baglanti = "İpucu";
    konumlu.Baslik = "Konum";
    konumlu.ModalForm = true;
    // Copies the control and the text lines too, so only link, title and side differ.
    TVelnaFormIpucu altta = kontrollu;
    altta.Baglanti = "Alt";
    altta.Baslik = "Alt";
    altta.BalonPozisyonu = nbpAltOrta;
    ekran->vf->Ipuclari = {kontrollu, konumlu, altta};
    QStringList olaylar;
    ekran->vf->Olaylar()->OnIpucu = [&](const QString &b) { olaylar << b; };

    // Read after move and show, because the expected targets are in global coordinates.
    const QRect edit(ekran->edit->mapToGlobal(QPoint(0, 0)), ekran->edit->size());
    const QPoint ekranKosesi = QGuiApplication::primaryScreen()->geometry().topLeft();
    struct TDurum
    {
        QString tiklanan;
        QString olay;
        QString baslik; // empty: no balloon
        QPoint hedef;
        bool modal;
    };
    // OnIpucu receives the folded text even when no hint matches, as with yok. IPUCU folds to
    // ıpucu, which is not the ipucu that İpucu gives, so no balloon opens. QRect::right() is the
    // last pixel inside, so right() + 1 is the first one beyond the edit.
    const std::vector<TDurum> durumlar = {
        // I folds to ı and İ to i, on both sides
        {"IŞIK", "ışık", "Işık başlığı", QPoint(edit.right() + 1, edit.center().y()), false},
        {"ışık", "ışık", "Işık başlığı", QPoint(edit.right() + 1, edit.center().y()), false},
        {"İPUCU", "ipucu", "Konum", QPoint(0, 0), true},
        {"IPUCU", "ıpucu", "", {}, false},
        {"ALT", "alt", "Alt", QPoint(edit.center().x(), edit.bottom() + 1), false},
        {"yok", "yok", "", {}, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.tiklanan.toStdString());
        // Without this, a click that opens nothing would still find the balloon of the previous
        // row.
        if (TNesneBalonu *onceki = SonNesneBalonu())
            delete onceki;
        olaylar.clear();
        ekran->vf->IpucuTiklandi(d.tiklanan);
        EXPECT_EQ(olaylar, QStringList{d.olay});
        TNesneBalonu *balon = SonNesneBalonu();
        if (d.baslik.isEmpty()) {
            EXPECT_EQ(balon, nullptr);
            continue;
        }
        ASSERT_TRUE(balon);
        EXPECT_TRUE(balon->isVisible());
        EXPECT_EQ(balon->Baslik(), d.baslik);
        // The modal hint was given no lines, so its text is empty; the others join their two lines
        // with a line break.
        EXPECT_EQ(balon->Metin(), d.modal ? "" : "satır 1\nsatır 2");
        EXPECT_EQ(balon->Modal(), d.modal);
        EXPECT_EQ(balon->windowModality(), d.modal ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_EQ(balon->Hedef(), d.hedef);
        const QRect alan = balon->frameGeometry();
        // Yon decides which edge of the balloon touches the target: the left one when it stands to
        // the right, the top one when it stands below. The hint without a control goes to the
        // corner of the primary screen.
        switch (balon->Yon()) {
        case TNesneBalonu::ySagOrta:
            EXPECT_EQ(alan.left(), d.hedef.x());
            break;
        case TNesneBalonu::yAltOrta:
            EXPECT_EQ(alan.top(), d.hedef.y());
            break;
        case TNesneBalonu::yNokta:
            EXPECT_EQ(alan.topLeft(), ekranKosesi);
            break;
        default:
            ADD_FAILURE() << "yön " << int(balon->Yon());
        }
    }

    // a click closes the balloon; a new balloon closes the previous one
    ekran->vf->IpucuTiklandi("alt");
    // A QPointer, so the check below holds whether the first balloon is merely hidden or already
    // deleted.
    QPointer<TNesneBalonu> ilk = SonNesneBalonu();
    ekran->vf->IpucuTiklandi("ışık");
    EXPECT_FALSE(ilk && ilk->isVisible());
    TNesneBalonu *ikinci = SonNesneBalonu();
    EXPECT_GE(ikinci->KapanmaSuresi(), 5000);
    QMouseEvent tik(QEvent::MouseButtonPress, QPointF(5, 5), ikinci->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers directly and returns after handling, so the balloon's state can be
    // checked at once.
    QApplication::sendEvent(ikinci, &tik);
    EXPECT_FALSE(ikinci->isVisible());
}

} // namespace

#include "test_dil_ipucu.moc"
