#pragma once

#include <QDialog>

#include <memory>

class TTarayiciSayfasi;
namespace Ui {
class TInternetUsteAcilan;
}

// "KORDIVAN - İnternet": the small browser window a site's new window opens in. It goes away when it is closed,
// also when its page closes it by script.
class TInternetUsteAcilan : public QDialog
{
    Q_OBJECT
public:
    explicit TInternetUsteAcilan(QWidget *sahip = nullptr);
    ~TInternetUsteAcilan() override;

    TTarayiciSayfasi *Browser() const { return fBrowser; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    std::unique_ptr<Ui::TInternetUsteAcilan> ui;
    TTarayiciSayfasi *fBrowser = nullptr;
    bool fYokEdiliyor = false;
};
