/*
 * Turns an exception that reached the top into something the user can answer. HataYakalayici shows
 * an editor's validation error in a plain message box and opens THataMesaji for the rest. Show has
 * to run before the links are used: it stores the message, the class and the finished report, and
 * the link handlers read those members instead of the exception. One link displays the report, the
 * other saves it to a file and passes that file to xdg-email. The restart and end buttons leave
 * through _exit, so no destructors or exit handlers run.
 */
#include "shell/HataPenceresi.h"

#include "database/SorguCalistir.h"
#include "framework/AnaPencere.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/vxLookup.h"
#include "shell/HataRaporu.h"

#include "ui_HataPenceresi.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include <cmath>
#include <unistd.h>

namespace {

// major.minor.build of the program, each part as a whole number.
QString ProgramSurumu()
{
    const QStringList parcalar = QCoreApplication::applicationVersion().split('.');
    QStringList sonuc;
    for (int i = 0; i < 3; ++i)
        sonuc << QString::number(i < parcalar.size() ? parcalar[i].toInt() : 0);
    return sonuc.join('.');
}

// The compose window of the user's mail program with the report attached; false when it could not be opened.
bool HataRaporunuPostala(const QString &dosya)
{
    const QString govde = QStringLiteral("KORDIVAN® ") + ProgramSurumu() +
                          QStringLiteral(" uygulamasında meydana gelen hataya ilişkin, bilgisayarın teknik bilgilerini "
                                         "içeren detaylı rapor ekte yer almaktadır.") +
                          QStringLiteral("\r\nİlginize sunulur, saygılar..");
    // The arguments go to the program as a list, without a shell, so quotes, blanks and line
    // breaks in the body need no escaping.
    QStringList argumanlar{QStringLiteral("--utf8"),
                           QStringLiteral("--subject"),
                           QStringLiteral("Kordivan Hata Bildirimi"),
                           QStringLiteral("--body"),
                           govde,
                           QStringLiteral("--attach"),
                           dosya};
    const QString adres = HataRaporuAdresi();
    if (!adres.isEmpty())
        argumanlar << adres;
    QProcess posta;
    // Blocks the calling thread for up to a minute; a longer run counts as a failure, and the
    // QProcess destructor then kills the process.
    posta.start(QStringLiteral("xdg-email"), argumanlar);
    if (!posta.waitForStarted() || !posta.waitForFinished(60000))
        return false;
    return posta.exitStatus() == QProcess::NormalExit && posta.exitCode() == 0;
}

} // namespace

THataMesaji::THataMesaji(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::THataMesaji>())
{
    ui->setupUi(this);
    // These members only point at widgets that setupUi made as children of the dialog; they own
    // nothing.
    Mesaj = ui->Mesaj;
    RaporuGoster = ui->RaporuGoster;
    KordivanaBildir = ui->KordivanaBildir;
    HataRaporu = ui->HataRaporu;
    Sayfalar = ui->Sayfalar;
    Ozet = ui->Ozet;
    SQL = ui->SQL;
    Tamam = ui->Tamam;
    Gec = ui->Gec;
    Iptal = ui->Iptal;

    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    QFont yazi = Ozet->font();
    yazi.setPointSize(8);
    Ozet->setFont(yazi);
    HataRaporu->hide();

    connect(RaporuGoster, &QLabel::linkActivated, this, [this] { RaporuGosterClick(); });
    connect(KordivanaBildir, &QLabel::linkActivated, this, [this] { KordivanaBildirClick(); });
    // The link's mnemonic: Alt+R.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this, [this] {
        // The click hides the link and nothing here shows it again, so the shortcut works once per
        // dialog.
        if (RaporuGoster->isVisible())
            RaporuGosterClick();
    });
    connect(Tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(Gec, &QPushButton::clicked, this, [this] { GecClick(); });
    connect(Iptal, &QPushButton::clicked, this, [this] { IptalClick(); });
}

THataMesaji::~THataMesaji() = default;

int THataMesaji::Show(const std::exception &hata)
{
    HataMesaji = QString::fromUtf8(hata.what());
    // The leading :: is needed: inside the class the plain name means the member string, not the
    // function.
    HataSinifi = ::HataSinifi(hata);
    // The call stack is that of the place the exception was caught, so the report is taken now.
    try {
        Rapor = HataRaporuMetni(HataMesaji, HataSinifi);
    } catch (...) {
        // An error while reporting an error must not escape; the empty text tells
        // RaporuGosterClick that the report failed.
        Rapor.clear();
    }
    // Only the label gets the masked text. HataMesaji stays raw, so each further use has to mask
    // it.
    Mesaj->setText(GizliBilgileriMaskele(HataMesaji, BilinenGizliBilgiler()));
    adjustSize();
    // adjustSize comes first because the centring uses the final size.
    if (QWidget *ana = UygulamaAnaFormu(); ana && ana->isVisible())
        move(ana->geometry().center() - rect().center());
    raise();
    activateWindow();
    return ModalGoster(this);
}

void THataMesaji::RaporuGosterClick()
{
    if (Rapor.isEmpty()) {
        MesajKutusuGoster(QStringLiteral("Hata'ya ilişkin bilgi toplama işlemi başarısız oldu."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        // Stored in Rapor, so that KordivanaBildirClick has this line to send as well.
        Rapor = GizliBilgileriMaskele(QStringLiteral("Hata Mesajı          : %1\n").arg(HataMesaji),
                                      BilinenGizliBilgiler());
    }
    QCoreApplication::processEvents();
    RaporuGoster->hide();
    Ozet->setPlainText(Rapor);

    const bool sqlHatasi = HataMesaji.toUpper().contains(QStringLiteral("SQL ERROR"));
    // The last statement is read at the click, while the report took it in Show.
    SQL->setPlainText(sqlHatasi ? GizliBilgileriMaskele(SonSQLMetni, BilinenGizliBilgiler()) : QString());
    Sayfalar->setTabEnabled(1, sqlHatasi);
    Sayfalar->tabBar()->hide();
    // With the tab bar hidden the index picks the page. Ozet is filled in both cases because
    // KordivanaBildirClick reads it.
    Sayfalar->setCurrentIndex(sqlHatasi ? 1 : 0);
    HataRaporu->show();
    resize(width(), sizeHint().height() + 240);
    // Recentres the height only and keeps x. A main window at y 100 with height 900 and a dialog
    // 500 high give 100 + 400 / 2 = 300.
    if (QWidget *ana = UygulamaAnaFormu(); ana && ana->isVisible())
        move(x(), int(std::lround(ana->y() + (ana->height() - height()) / 2.0)));
}

void THataMesaji::KordivanaBildirClick()
{
    // Without the report shown the file still holds it.
    const QString metin = Ozet->toPlainText().isEmpty() ? Rapor : Ozet->toPlainText();
    // Kept in a member because the name holds the time: a second call could name another file than
    // the one saved.
    RaporDosyasi = HataRaporuDosyaAdi();
    if (!HataRaporunuKaydet(RaporDosyasi, metin)) {
        MesajKutusuGoster(QStringLiteral("Hata raporu dosyası oluşturulamıyor."), QStringLiteral("HATA"), mrHata,
                          Dugmeler({dgTamam}));
        return;
    }
    if (!HataRaporunuPostala(RaporDosyasi))
        MesajKutusuGoster(QStringLiteral("E-Posta gönderilemedi."), QStringLiteral("HATA"), mrHata,
                          Dugmeler({dgTamam}));
}

void THataMesaji::GecClick()
{
    // The current process ends only once the new one runs: a failed start leaves the user in the dialog.
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1),
                                QDir::currentPath()))
        ::_exit(2);
}

void THataMesaji::IptalClick()
{
    ::_exit(1);
}

void HataYakalayici(const std::exception &hata)
{
    // The pointer form gives null for other types instead of throwing, and it also accepts classes
    // derived from the validation error.
    if (dynamic_cast<const TcxEditValidationError *>(&hata)) {
        MesajKutusuGoster(QString::fromUtf8(hata.what()), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
        return;
    }
    THataMesaji dialog(UygulamaAnaFormu());
    dialog.Show(hata);
}

QString HataRaporuAdresi()
{
    // A missing setting gives an empty text, and HataRaporunuPostala then passes no recipient.
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
    return ayarlar.value("Destek/HataRaporuAdresi").toString();
}
