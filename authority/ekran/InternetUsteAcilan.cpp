#include "authority/ekran/InternetUsteAcilan.h"

#include "authority/sayfa/TarayiciSayfasi.h"
#include "ui_InternetUsteAcilan.h"

#include <QScreen>

TInternetUsteAcilan::TInternetUsteAcilan(QWidget *sahip)
    : QDialog(sahip), ui(std::make_unique<Ui::TInternetUsteAcilan>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    fBrowser = new TTarayiciSayfasi(this);
    ui->BrowserDuzeni->addWidget(fBrowser->Gorunum());
    // Windows its page opens are the desktop's.
    fBrowser->YeniPencereKarari = [](const QUrl &) {
        return TTarayiciSayfasi::TYeniPencere{TTarayiciSayfasi::TYeniPencere::Masaustunde, nullptr};
    };
    connect(fBrowser, &TTarayiciSayfasi::KapatmaIstendi, this, [this] {
        if (!fYokEdiliyor)
            close();
    });
}

TInternetUsteAcilan::~TInternetUsteAcilan()
{
    fYokEdiliyor = true;
}

void TInternetUsteAcilan::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // In the middle of the screen, whatever window is in front.
    if (const QScreen *ekran = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
}
