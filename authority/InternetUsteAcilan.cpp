#include "authority/InternetUsteAcilan.h"

#include "authority/sayfa/TarayiciSayfasi.h"
#include "ui_InternetUsteAcilan.h"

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
