#include "common/Servisler.h"
#include "components/pdf/PDFGoruntuleyici.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxLookup.h"
#include "office/belge/ekran/Belgelerim.h"
#include "office/belge/ekran/DosyaEkleDuzenle.h"
#include "office/belge/ekran/DosyaYoneticisi.h"
#include "office/belge/ekran/DosyaYonetimi.h"
#include "office/belge/ekran/Servisler.h"
#include "tests/support/TestVeritabani.h"

#include "office/belge/ekran/BelgeAgaciModeli.h"
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QByteArray OrnekPdf()
{
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    QPainter p(&w);
    p.drawText(QPointF(100, 100), u"Belge"_s);
    p.end();
    return veri;
}

QString Yaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return yol;
}

// The viewer and the message boxes answered; what the viewer was handed and the messages' texts kept.
struct TYanitlar
{
    QStringList Mesajlar;
    QStringList Gosterilen;
    QList<QByteArray> Belgeler;
    std::function<int(QDialog &)> Diger;
    TMesajDugmesi Cevap = dgTamam;
    TYanitlar()
    {
        ModalYanitlayiciAta([this](QDialog &d) {
            if (auto *g = qobject_cast<TPDFGoruntuleyici *>(&d)) {
                Gosterilen << g->DosyaAdi();
                Belgeler << g->Stream();
                return int(QDialog::Accepted);
            }
            return Diger ? Diger(d) : int(QDialog::Rejected);
        });
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            return Cevap;
        });
    }
    ~TYanitlar()
    {
        ModalYanitlayiciAta(nullptr);
        MesajYanitlayiciAta(nullptr);
    }
};

class BelgeEkranTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"F1"_s, 2024);
    }
    int Satir() { return Tek(u"SELECT COUNT(*) FROM GNL_DOSYALAR"_s, true).toInt(); }
    QTemporaryDir fKlasor;
};

void Birak(QWidget &hedef, const QStringList &yollar)
{
    QMimeData veri;
    QList<QUrl> adresler;
    for (const QString &y : yollar)
        adresler << QUrl::fromLocalFile(y);
    veri.setUrls(adresler);
    QDragEnterEvent giris(QPoint(5, 5), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&hedef, &giris);
    QDropEvent olay(QPointF(5, 5), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&hedef, &olay);
}

TEST_F(BelgeEkranTesti, PanelTakesDroppedFilesShowsSizesAndOpensPdfsInTheViewer)
{
    TDosyaYonetimi p;
    p.Ac(QUuid());
    const QString buyuk = Yaz(fKlasor.filePath(u"buyuk.bin"_s), QByteArray(1048576, 'x'));
    const QString kucuk = Yaz(fKlasor.filePath(u"kucuk.bin"_s), QByteArray(1048575, 'x'));
    Birak(p, {buyuk, kucuk});
    ASSERT_EQ(p.grDosyalar->topLevelItemCount(), 2) << "two dropped files give two rows";
    EXPECT_EQ(p.grDosyalar->topLevelItem(0)->text(1), u"1,00 MB"_s);
    EXPECT_EQ(p.grDosyalar->topLevelItem(1)->text(1), u"1024,00 KB"_s);
    EXPECT_EQ(p.lblAdet->text(), u"2 Adet"_s);
    EXPECT_FALSE(p.btnAc->isHidden()) << "the last added row is focused";
    p.SatiriSec(-1);
    EXPECT_TRUE(p.btnAc->isHidden());
    EXPECT_TRUE(p.btnSil->isHidden());

    const QByteArray pdf = OrnekPdf();
    const QString belge = Yaz(fKlasor.filePath(u"Sözleşme.pdf"_s), pdf);
    ASSERT_EQ(p.DosyalariEkle({belge}), 1);
    TYanitlar y;
    ASSERT_EQ(p.OdaktakiSira(), 2);
    p.SeciliyiAc();
    EXPECT_EQ(y.Gosterilen, QStringList{u"Sözleşme.pdf"_s});

    // the host's save: refused by name while a source is gone, then written once under the owner's GUID
    const QUuid sahip = QUuid::createUuid();
    QFile::rename(kucuk, kucuk + u".tasindi"_s);
    EXPECT_TRUE(p.KaydetmeEngeli().contains(kucuk));
    EXPECT_FALSE(p.Kaydet(sahip));
    EXPECT_EQ(y.Mesajlar.size(), 1);
    EXPECT_EQ(Satir(), 0);
    p.SatiriSec(1);
    p.Sil();
    ASSERT_TRUE(p.Kaydet(sahip));
    EXPECT_EQ(Satir(), 2);

    // a copy into a folder that is not there
    y.Diger = [&](QDialog &d) {
        if (auto *f = qobject_cast<QFileDialog *>(&d)) {
            f->selectFile(fKlasor.filePath(u"yok/kopya.bin"_s));
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    y.Mesajlar.clear();
    p.SatiriSec(0);
    p.FarkliKaydet();
    EXPECT_EQ(y.Mesajlar, QStringList{u"Dosya kayıt edilemedi."_s});
    y.Diger = nullptr;

    TDosyaYonetimi q;
    q.Ac(sahip, 5000);
    ASSERT_EQ(q.grDosyalar->topLevelItemCount(), 2);
    q.SatiriSec(1);
    q.SeciliyiAc();
    ASSERT_EQ(y.Belgeler.size(), 2);
    EXPECT_EQ(y.Belgeler.at(1), pdf) << "the stored PDF shows in the same viewer";
}

// A stored script opens only after a "Yes", and then as a private copy without its execute bit; a text file opens
// without a question.
TEST_F(BelgeEkranTesti, AFileTheDesktopWouldRunAsksFirst)
{
    QStringList acilan;
    OrtakServisler().DosyaAcmaKancasi = [&](const QString &yol) {
        acilan << yol;
        return true;
    };
    const QString betik = Yaz(fKlasor.filePath(u"kur.sh"_s), "#!/bin/sh\necho\n");
    QFile::setPermissions(betik, QFile::permissions(betik) | QFile::ExeOwner);
    const QString metin = Yaz(fKlasor.filePath(u"not.txt"_s), "not");
    const QUuid sahip = QUuid::createUuid();
    {
        TDosyaYonetimi p;
        p.Ac(QUuid());
        p.DosyalariEkle({betik, metin});
        ASSERT_TRUE(p.Kaydet(sahip));
    }
    TDosyaYonetimi p;
    p.Ac(sahip);
    ASSERT_EQ(p.grDosyalar->topLevelItemCount(), 2);
    TYanitlar y;
    y.Cevap = dgHayir;
    p.SatiriSec(0);
    p.SeciliyiAc();
    EXPECT_EQ(y.Mesajlar.size(), 1);
    EXPECT_TRUE(acilan.isEmpty());
    y.Cevap = dgEvet;
    p.SeciliyiAc();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_NE(acilan.at(0), betik);
    EXPECT_TRUE(acilan.at(0).startsWith(BelgeGeciciKlasoru()));
    EXPECT_FALSE(QFileInfo(acilan.at(0)).isExecutable());
    y.Mesajlar.clear();
    p.SatiriSec(1);
    p.SeciliyiAc();
    EXPECT_TRUE(y.Mesajlar.isEmpty());
    EXPECT_EQ(acilan.size(), 2);
    OrtakServisler().DosyaAcmaKancasi = nullptr;
}

TEST_F(BelgeEkranTesti, FolderBrowserSearchesAndKeepsAnUnchangedFolder)
{
    const QString ortak = fKlasor.filePath(u"ortak"_s);
    Yaz(ortak + u"/2024/ocak_fatura.pdf"_s, QByteArray(1023, 'a'));
    Yaz(ortak + u"/2024/2024_ocak.txt"_s, QByteArray(2048, 'b'));
    Yaz(ortak + u"/diger.txt"_s, "c");
    BelgeServisleri().OrtakBelgelerKlasoru = [&] { return ortak + u'/'; };
    BelgeServisleri().KisiselBelgelerKlasoru = [&] { return fKlasor.path(); };
    {
        TBelgelerim b;
        EXPECT_EQ(b.KokKlasor(), QDir::cleanPath(ortak)) << "the shown choice applies at creation";
        b.edAra->setText(u"   "_s);
        b.Ara();
        EXPECT_EQ(b.lvSonuclar->topLevelItemCount(), 0);
        b.edAra->setText(u"fatura 2024"_s);
        b.Ara();
        QMap<QString, QString> boyutlar;
        for (int i = 0; i < b.lvSonuclar->topLevelItemCount(); ++i)
            boyutlar.insert(b.lvSonuclar->topLevelItem(i)->text(TBelgelerim::ssDosyaAdi),
                            b.lvSonuclar->topLevelItem(i)->text(TBelgelerim::ssBoyut));
        EXPECT_EQ(boyutlar,
                  (QMap<QString, QString>{{u"ocak_fatura.pdf"_s, u" KB"_s}, {u"2024_ocak.txt"_s, u"2 KB"_s}}));
        EXPECT_FALSE(b.btnBaslat->isHidden());
        EXPECT_TRUE(b.btnIptal->isHidden());

        // a folder chosen in the tree stays when the unchanged setting is applied again
        b.KlasorSec(ortak + u"/2024"_s);
        const QModelIndex secili = b.KlasorAgaci->currentIndex();
        ASSERT_TRUE(secili.isValid());
        BelgelerimKlasorunuYenile();
        b.CalismaKlasoruUygula();
        EXPECT_EQ(b.KlasorAgaci->currentIndex(), secili);
        EXPECT_EQ(b.GecerliKlasor(), QDir::cleanPath(ortak + u"/2024"_s));
        b.aCalismaKlasoru->setCurrentIndex(1);
        EXPECT_EQ(b.KokKlasor(), QDir::cleanPath(fKlasor.path()));

        // the PDF found opens in the program's viewer
        TYanitlar y;
        for (int i = 0; i < b.lvSonuclar->topLevelItemCount(); ++i)
            if (b.lvSonuclar->topLevelItem(i)->text(0).endsWith(u".pdf"_s))
                b.lvSonuclar->setCurrentItem(b.lvSonuclar->topLevelItem(i));
        b.SonucuAc();
        EXPECT_EQ(y.Gosterilen, QStringList{u"ocak_fatura.pdf"_s});
    }
    BelgeServisleri() = {};
}

TEST_F(BelgeEkranTesti, NewDocumentProgramThatDoesNotStartSaysSo)
{
    QTemporaryDir ayarlar;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
        s.setValue(u"Yeni Belge Programları/Word"_s, u"/yok/boyle-bir-program --writer"_s);
    }
    EXPECT_EQ(TBelgelerim::YeniBelgeKomutu(1), u"libreoffice --calc"_s);
    TBelgelerim b;
    TYanitlar y;
    EXPECT_FALSE(b.YeniBelge(0));
    ASSERT_EQ(y.Mesajlar.size(), 1);
    EXPECT_TRUE(y.Mesajlar.at(0).contains(u"/yok/boyle-bir-program --writer"_s)) << y.Mesajlar.at(0).toStdString();
}

TEST_F(BelgeEkranTesti, ManagerAddsThroughTheDialogShowsThePdfAndDeletesOnlyTheChecked)
{
    const QByteArray pdf = OrnekPdf();
    const QString dosya = Yaz(fKlasor.filePath(u"Beyan Ocak.pdf"_s), pdf);
    TYanitlar y;
    y.Diger = [&](QDialog &d) {
        if (auto *f = qobject_cast<TDosyaEkleDuzenle_Sanal *>(&d)) {
            f->cbTipi->setCurrentIndex(f->cbTipi->findData(2));
            EXPECT_TRUE(f->edAltTuru->isHidden()) << "a firm document has no sub-type";
            EXPECT_TRUE(f->edGonderimYil->isHidden());
            f->cbTipi->setCurrentIndex(f->cbTipi->findData(1));
            EXPECT_EQ(f->lblAltTuru->text(), u"Beyan Kodu"_s);
            EXPECT_FALSE(f->edGonderimYil->isHidden());
            EXPECT_FALSE(f->edDosyaAdi->isHidden()) << "a new document chooses its file";
            f->cbDosyaTuru->setEditText(u"BEYANNAME"_s);
            f->edAltTuru->setText(u"KDV1"_s);
            f->DosyaSec(dosya);
            return f->Kaydet() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    TDosyaYoneticisi m;
    m.Ekle();
    ASSERT_EQ(Satir(), 1) << y.Mesajlar.join(u'|').toStdString();
    EXPECT_EQ(Tek(u"SELECT DOSYA_ADI || '|' || DOSYA_UZANTISI || '|' || DOSYA_ACIKLAMASI FROM GNL_DOSYALAR"_s, true),
              u"Beyan Ocak|pdf|Beyan Ocak"_s);
    ASSERT_GT(m.mdListe->rowCount(), 0);
    // BEYAN/BİLDİRİM > KDV1 > the document
    QModelIndex grup = m.mdListe->index(0, 0);
    EXPECT_EQ(grup.data().toString(), u"BEYAN/BİLDİRİM"_s);
    QModelIndex kdv = m.mdListe->index(0, 0, grup);
    EXPECT_EQ(kdv.data().toString(), u"KDV1"_s);
    QModelIndex belge = m.mdListe->index(0, 0, kdv);
    ASSERT_NE(m.Belge(belge), nullptr);
    m.tvListe->setCurrentIndex(m.GorunenIndeks(belge));
    m.BelgeyiAc();
    ASSERT_EQ(y.Belgeler.size(), 1);
    EXPECT_EQ(y.Belgeler.at(0), pdf);

    // editing keeps the file: its name is not offered
    bool adGizli = false;
    y.Diger = [&](QDialog &d) {
        if (auto *f = qobject_cast<TDosyaEkleDuzenle_Sanal *>(&d)) {
            adGizli = f->edDosyaAdi->isHidden();
            f->edDosyaAciklamasi->setText(u"ocak beyanı"_s);
            return f->Kaydet() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    m.Duzenle();
    EXPECT_TRUE(adGizli);
    EXPECT_EQ(Tek(u"SELECT DOSYA_ACIKLAMASI || '|' || DOSYA_ADI || '|' || DOSYA_ALT_TURU FROM GNL_DOSYALAR"_s, true),
              u"Ocak beyanı|Beyan Ocak|KDV1"_s);
    // the tree was built again, the edited document focused again
    grup = m.mdListe->index(0, 0);
    belge = m.mdListe->index(0, 0, m.mdListe->index(0, 0, grup));
    EXPECT_EQ(m.Dugum(m.tvListe->currentIndex()), m.Dugum(belge));
    EXPECT_EQ(belge.data().toString(), u"Ocak beyanı"_s);
    // the find box keeps the rows that hold the text, with their groups
    m.Bul();
    EXPECT_FALSE(m.edBul->isHidden());
    m.edBul->setText(u"ocak"_s);
    ASSERT_EQ(m.BulFiltresi->rowCount(), 1);
    m.edBul->setText(u"şubat"_s);
    EXPECT_EQ(m.BulFiltresi->rowCount(), 0);
    m.Bul();
    EXPECT_EQ(m.BulFiltresi->rowCount(), 1) << "closing the box shows everything again";

    y.Mesajlar.clear();
    m.Sil();
    EXPECT_EQ(y.Mesajlar, QStringList{u"Öncelikle silmek istediğiniz dosyaları listeden seçiniz."_s});
    EXPECT_EQ(Satir(), 1);
    // checking the group checks what is below it; a "No" deletes nothing, a "Yes" the checked document
    m.mdListe->setData(grup, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(belge.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    y.Cevap = dgHayir;
    m.Sil();
    EXPECT_EQ(Satir(), 1);
    y.Cevap = dgEvet;
    m.Sil();
    EXPECT_EQ(Satir(), 0);
}

TEST_F(BelgeEkranTesti, ManagerExportsTheCheckedGroupIntoTheChosenFolder)
{
    TFirmaBelgesi b;
    b.Tip = 2;
    b.DosyaTuru = u"A/B"_s;
    const qint64 id =
        FirmaBelgesiKaydet(GecerliCalismaBaglami(), b, Yaz(fKlasor.filePath(u"kira.pdf"_s), "%PDF-1.4 kira"), {});
    ASSERT_GT(id, 0);
    Calistir(u"UPDATE GNL_DOSYALAR SET DOSYA_ADI = '..\\..\\x.pdf' WHERE ID = %1"_s.arg(id));
    QTemporaryDir hedef;
    TYanitlar y;
    y.Diger = [&](QDialog &d) {
        if (auto *f = qobject_cast<QFileDialog *>(&d)) {
            f->setDirectory(hedef.path());
            f->selectFile(hedef.path());
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    TDosyaYoneticisi m;
    m.DisariCikart();
    EXPECT_EQ(y.Mesajlar, QStringList{u"İşleme başlamadan önce dışarı çıkartılacak dosyaları işaretlemeniz "
                                      "gerekmektedir."_s});
    m.Hazirla();
    ASSERT_GT(m.mdListe->rowCount(), 0);
    m.mdListe->setData(m.mdListe->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    y.Mesajlar.clear();
    m.DisariCikart();
    ASSERT_EQ(y.Mesajlar.size(), 1);
    EXPECT_TRUE(y.Mesajlar.at(0).startsWith(u"3 öğe"_s)) << y.Mesajlar.at(0).toStdString();
    QFile f(hedef.filePath(u"FİRMA/A_B/x.pdf"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 kira"));
}

TEST_F(BelgeEkranTesti, ManagerMailsTheCheckedDocumentsWithTheirSubject)
{
    QTemporaryDir betikKlasoru;
    const QString kayit = betikKlasoru.filePath(u"argumanlar.txt"_s);
    {
        QFile f(betikKlasoru.filePath(u"xdg-email"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > ") +
                QFile::encodeName(kayit) + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F1', 'ABC LTD')"_s);
    for (const QString &tur : {u"BEYANNAME"_s, u"TAHAKKUK"_s}) {
        TFirmaBelgesi b;
        b.Tip = 1;
        b.DosyaTuru = tur;
        b.DosyaAltTuru = u"KDV1"_s;
        ASSERT_GT(FirmaBelgesiKaydet(GecerliCalismaBaglami(), b,
                                     Yaz(fKlasor.filePath(tur + u".pdf"_s), "%PDF-1.4 " + tur.toUtf8()), {}),
                  0);
    }
    TYanitlar y;
    TDosyaYoneticisi m;
    m.Hazirla();
    ASSERT_GT(m.mdListe->rowCount(), 0);
    m.mdListe->setData(m.mdListe->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // every firm: refused
    m.aFirma->setCurrentIndex(0);
    m.Hazirla();
    m.mdListe->setData(m.mdListe->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m.EPostaGonder();
    EXPECT_EQ(y.Mesajlar, QStringList{u"E-Posta gönderimi yalnızca \"Firma\" kriteri \"Çalışılan Firma\" değerinde ise "
                                      "kullanılabilir."_s});
    m.aFirma->setCurrentIndex(1);
    m.Hazirla();
    m.mdListe->setData(m.mdListe->index(0, 0), Qt::Checked, Qt::CheckStateRole);

    const QByteArray eskiYol = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(betikKlasoru.path()) + ":" + eskiYol);
    const QString eskiPosta = Firma.Iletisim.IsIletisim.ePosta;
    Firma.Iletisim.IsIletisim.ePosta.clear();
    m.EPostaGonder();
    qputenv("PATH", eskiYol);
    Firma.Iletisim.IsIletisim.ePosta = eskiPosta;

    QFile f(kayit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList a = QString::fromUtf8(f.readAll()).split(u"\n--\n"_s);
    a.removeLast();
    ASSERT_GE(a.size(), 9) << a.join(u" | "_s).toStdString();
    EXPECT_EQ(a.mid(0, 3), (QStringList{u"--utf8"_s, u"--subject"_s, u"Katma Değer Vergisi Beyan ve Tahakkukunuz"_s}));
    EXPECT_TRUE(a.at(4).startsWith(u"Sayın ABC LTD (F1),\r\n"_s)) << a.at(4).toStdString();
    EXPECT_TRUE(a.at(4).contains(u"\r\n1. Katma Değer Vergisi BEYANNAME\r\n2. Katma Değer Vergisi TAHAKKUK\r\n"_s));
    EXPECT_EQ(a.at(5), u"--attach"_s);
    EXPECT_TRUE(a.at(6).startsWith(BelgeGeciciKlasoru())) << a.at(6).toStdString();
    EXPECT_EQ(QFileInfo(a.at(6)).fileName(), u"BEYANNAME.pdf"_s);
    EXPECT_EQ(a.size(), 9) << "no recipient without the firm's address: the composer asks";
}

} // namespace
