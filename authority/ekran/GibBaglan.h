#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class TGib;
class THttpIstemcisi;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TGib_Baglan;
}

// The login of a session as the tax-office client asks for it (TGibServisleri::GirisPenceresi): the dialog over the
// main window; the token, empty when the login was cancelled or refused.
QString GibGirisiniGoster(TGib &Gib, const QString &KullaniciAdi, const QString &Parola, const QString &Sifre,
                          const QString &FirmaAdi, const QString &IslemAciklamasi);

// The captcha login of the internet tax office, modal, living for one login only. The code sends itself once
// four characters are typed. After a failed attempt the dialog stays open with a new picture.
class TGib_Baglan : public QDialog
{
    Q_OBJECT
public:
    explicit TGib_Baglan(QWidget *parent = nullptr);
    ~TGib_Baglan() override;

    // Keeps the credentials and shows the dialog; true when the login was accepted with a token.
    bool Execute(const QString &KullaniciAdi, const QString &Parola, const QString &Sifre);
    // The names shown; a group whose text is empty is hidden.
    void FirmaVeIslemGoster(const QString &FirmaAdi, const QString &IslemAciklamasi);
    static QString IDOlustur();

    void KepceResmiYenile();
    void btnGirisClick();

    QLabel *lblFirma = nullptr;
    QLabel *lblIslem = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *aKepceKodu = nullptr;
    QPushButton *btnGiris = nullptr;
    QPushButton *btnIptal = nullptr;
    QPushButton *btnYenile = nullptr;

    std::unique_ptr<THttpIstemcisi> clHttp1;
    QString fToken;
    QString fKepceImageID;
    TGib *Gib = nullptr;
    // 1 when the login was accepted.
    int Etiket = 0;

protected:
    void showEvent(QShowEvent *olay) override;
    void done(int sonuc) override;

private:
    void kodDegisti(const QString &metin);

    std::unique_ptr<Ui::TGib_Baglan> ui;
    QString fMaliyeKullaniciAdi, fMaliyeParola, fMaliyeSifre;
    bool fGonderiliyor = false;
};
