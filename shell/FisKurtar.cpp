/*
 * Lets the user pick a damaged database file, has a rescued copy built from it and, after a
 * question, puts that copy in the damaged file's place. The file edit holds the path: the
 * constructor and the file dialog write it through DosyaAta, and Kurtar reads it back through
 * Dosya. The button and the action both lead to Kurtar, which tells each outcome in a message box
 * and leaves the result's path in fKurtarilan.
 */
#include "shell/FisKurtar.h"

#include "ui_FisKurtar.h"

#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniKurtarma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "shell/Data.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The file the program works on; empty without a connection.
QString calisilanVeritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    return vt ? vt->DatabaseName : QString();
}

// Canonical paths are compared, so a relative path or a symbolic link to an existing file still
// matches it. An empty name matches nothing: without a connection no file counts as the one being
// worked on.
bool ayniDosya(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

TGenel_FisKurtar::TGenel_FisKurtar(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TGenel_FisKurtar>())
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, u"Genel_FisKurtar"_s, u"Fiş Kurtar"_s);
    actKurtar = new QAction(u"Kurtar"_s, this);
    actKurtar->setObjectName(u"actKurtar"_s);
    actKurtar->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actKurtar, &QAction::triggered, this, [this] { Kurtar(); });
    addAction(actKurtar);
    // The button goes through the action, so disabling the action with setEnabled(false) stops the
    // button as well.
    connect(ui->btnKurtar, &QPushButton::clicked, actKurtar, &QAction::trigger);
    connect(ui->btnDosyaSec, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(this, u"Fiş Kurtar"_s, Dosya(),
                                                       u"Veritabanları (*.FDB *.fdb);;Bütün dosyalar (*)"_s);
        // A cancelled dialog returns an empty name; the path already in the edit then stays.
        if (!d.isEmpty())
            DosyaAta(d);
    });
    // the restore writes a line per table and index: the memo keeps the last ones
    ui->mmCikti->setMaximumBlockCount(500);
    DosyaAta(calisilanVeritabani());
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TGenel_FisKurtar::~TGenel_FisKurtar() = default;

QString TGenel_FisKurtar::Dosya() const
{
    return QDir::fromNativeSeparators(ui->edDosya_NM->text().trimmed());
}

void TGenel_FisKurtar::DosyaAta(const QString &dosya)
{
    ui->edDosya_NM->setText(QDir::toNativeSeparators(dosya));
}

QString TGenel_FisKurtar::Cikti() const
{
    return ui->mmCikti->toPlainText();
}

// True means that the rescue succeeded, even if the user declined the replacement or the file is
// the one in use. False means that the rescue or the swap failed; after a failed swap fKurtarilan
// still names the rescued copy.
bool TGenel_FisKurtar::Kurtar()
{
    fKurtarilan.clear();
    ui->mmCikti->clear();
    const QString dosya = Dosya();
    QStringList tablolar;
    {
        TVeriTAsarimi tasarim;
        tasarim.SetXML(ProgramVeriTasarimi());
        for (const auto &t : tasarim.YuklenmisTablolar())
            tablolar << t->TableName;
    }
    const TKurtarmaSonucu s =
        VeritabaniniKurtar(dosya, u"SYSDBA"_s, VeritabaniYoneticiSifresi(), ProgramVeriSurumu(), tablolar,
                           BosVeritabaniSablonu(), [this, n = 0](const QString &satir) mutable {
                               ui->mmCikti->appendPlainText(satir);
                               // Events run after every 50th line, so 120 lines let the memo
                               // repaint twice. User input is held back meanwhile, otherwise a
                               // click could start a second run inside this one.
                               if (++n % 50 == 0)
                                   QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                           });
    if (!s.Tamam) {
        // The first line of the error is the message and the rest its details: "A\nB\nC" shows A
        // with B and C as the list. A one-line error passes no list.
        const QStringList detay = s.Hata.split(u'\n').mid(1);
        MesajKutusuGoster(s.Hata.section(u'\n', 0, 0) + u" Bozuk dosya olduğu gibi duruyor."_s, u"FİŞ KURTAR"_s,
                          mrTehlike, Dugmeler({dgTamam}), dgTanimsiz, detay.isEmpty() ? nullptr : &detay);
        return false;
    }
    fKurtarilan = s.KurtarilanDosya;
    const QString kurtarilan = QDir::toNativeSeparators(s.KurtarilanDosya);
    if (ayniDosya(dosya, calisilanVeritabani())) {
        MesajKutusuGoster(
            u"Veritabanı kurtarıldı ve denetimden geçti: %1\nÇalışılan veritabanı program açıkken "
            "değiştirilemez; programdan çıktıktan sonra bu dosyayı DATA.FDB yerine koyunuz."_s.arg(kurtarilan),
            u"FİŞ KURTAR"_s, mrTamam1, Dugmeler({dgTamam}));
        return true;
    }
    if (MesajKutusuGoster(u"Veritabanı kurtarıldı ve denetimden geçti: %1\nKurtarılan dosya bozuk dosyanın yerine "
                          "konulsun mu? Bozuk dosya yanında saklanır."_s.arg(kurtarilan),
                          u"FİŞ KURTAR"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return true;
    QString eskisi, hata;
    if (!KurtarilaniYerineKoy(dosya, s.KurtarilanDosya, &eskisi, &hata)) {
        MesajKutusuGoster(hata, u"FİŞ KURTAR"_s, mrTehlike, Dugmeler({dgTamam}));
        return false;
    }
    // The rescued data now stands under the damaged file's former name, so the result's path must
    // follow it.
    fKurtarilan = dosya;
    MesajKutusuGoster(u"Kurtarılan veritabanı yerine konuldu. Bozuk dosya şu adla saklandı: %1"_s.arg(
                          QDir::toNativeSeparators(eskisi)),
                      u"FİŞ KURTAR"_s, mrTamam1, Dugmeler({dgTamam}));
    return true;
}

void FisKurtarEkraniniKaydet()
{
    FormSinifiKaydet(TGenel_FisKurtar::staticMetaObject, [](QWidget *sahip) { return new TGenel_FisKurtar(sahip); });
}
