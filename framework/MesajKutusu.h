#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class QKeyEvent;
class QShowEvent;
class QHideEvent;
class QCloseEvent;
struct TVtMesaj;

// The framework's message box: every question and notice of the program goes through MesajKutusuGoster.

enum TMesajDugmesi : quint8 { dgTanimsiz, dgTamam, dgEvet, dgHayir, dgIptal, dgYardim, dgTekrar, dgGec, dgTumu };
// Member n is bit n: dgTamam 2, dgEvet 4, dgHayir 8, dgIptal 16, dgYardim 32, dgTekrar 64, dgGec 128, dgTumu 256.
using TMesajDugmeleri = quint16;
constexpr TMesajDugmeleri Dugmeler(std::initializer_list<TMesajDugmesi> dugmeler)
{
    TMesajDugmeleri sonuc = 0;
    for (TMesajDugmesi d : dugmeler)
        sonuc |= TMesajDugmeleri(1u << d);
    return sonuc;
}

enum TMesajResmi : quint8 {
    mrTamam1,
    mrTamam2,
    mrDikkat1,
    mrDikkat2,
    mrTehlike,
    mrSoru,
    mrYildiz,
    mrProblem,
    mrCalisma,
    mrAg,
    mrHata
};

// Modal; the button pressed, dgTanimsiz when the box was closed otherwise. A null message shows empty text.
TMesajDugmesi MesajKutusuGoster(const QVariant &Mesaj, const QString &Baslik, TMesajResmi Resim, TMesajDugmeleri Dugme,
                                TMesajDugmesi AktifDugme = dgTanimsiz, const QStringList *MesajDetayi = nullptr);

// The shared box behind MesajKutusuGoster: the picture, the message, an optional box of detail lines and up to
// eight buttons with fixed captions. Created on first use; destroying it clears the shared reference, so the
// next use creates it again.
class TMesajFormu_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TMesajFormu_Sanal(QWidget *parent = nullptr);
    ~TMesajFormu_Sanal() override;

    // As MesajKutusuGoster with the message already as text; the focused button is not defaulted here.
    TMesajDugmesi Execute(const QString &MesajMetni, const QString &Baslik, TMesajResmi Resim, TMesajDugmeleri Dugme,
                          TMesajDugmesi AktifDugme, const QStringList *MesajDetayi);

    // Execute is running (a nested box needs a form of its own).
    bool Kullaniliyor() const { return fKullaniliyor; }
    // The button of a result; null for dgTanimsiz.
    QPushButton *Dugmesi(TMesajDugmesi dugme) const;

    QLabel *Image1 = nullptr;
    QLabel *Metin = nullptr;
    QTextEdit *MesajKutusu = nullptr;
    QPushButton *Tamam = nullptr, *Evet = nullptr, *Tumu = nullptr, *Hayir = nullptr, *Iptal = nullptr,
                *Yardim = nullptr, *Tekrar = nullptr, *Gec = nullptr;

    TMesajDugmeleri mfDugmeler = 0;
    TMesajDugmesi mfAktifDugme = dgTanimsiz;
    TMesajDugmesi mfBasilanDugme = dgTanimsiz;
    TMesajResmi mfResimler = mrTamam1;
    // Kept for the settings that name them; the box plays no sound.
    QString SesKlasoru;
    bool Ses = false;

public Q_SLOTS:
    void TamamClick();
    void EvetClick();
    void TumuClick();
    void HayirClick();
    void IptalClick();
    void YardimClick();
    void TekrarClick();
    void GecClick();

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void Bas(TMesajDugmesi dugme);
    // Escape: İptal, else Hayır, else a lone Tamam, else nothing.
    void KacisTusu();
    void OdakKurali();

    bool fKullaniliyor = false;
};

// The shared message form, created when missing.
TMesajFormu_Sanal *MesajFormu();

// The pictures of the box, 64 x 64, drawn by the program.
QPixmap MesajResmi(TMesajResmi resim);

// A message of the database layer in the box: a question asks yes/no ("Hayır" focused), an error, a warning and a
// notice show one OK button; answers the button pressed. The program gives it to the database layer
// (VeritabaniServisleri().VeritabaniMesajKancasi).
int VeritabaniMesajiniGoster(const TVtMesaj &m);

// The small borderless "Kayıt Tamamlandı" notice a screen flashes after a save; it closes by itself.
class TKayitTamam_Sanal : public QWidget
{
    Q_OBJECT
public:
    explicit TKayitTamam_Sanal(QWidget *parent = nullptr);
    ~TKayitTamam_Sanal() override;

    // Shows the notice with its current text for zaman milliseconds; returns at once.
    void Goster(int zaman);
    // Shows Mesaj for zaman milliseconds (500 for 0); returns at once.
    void MesajGoster(const QString &Mesaj, int zaman);

    QLabel *Resim = nullptr;
    QLabel *cxLabel1 = nullptr;
    QTimer *Timer1 = nullptr;
    QString OldMessage;

protected:
    void hideEvent(QHideEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;

private:
    void Timer1Timer();
    void Ac(int zaman);
};

// The shared notice, created when missing.
TKayitTamam_Sanal *KayitTamamFormu();

// Tests: while a responder is set, a call prepares the shared form, shows it without a modal loop, applies the
// focus rule and returns what the responder answers (a responder that presses keys or buttons on the form answers
// the form's pressed button).
using TMesajYanitlayici = std::function<TMesajDugmesi(TMesajFormu_Sanal &form)>;
void MesajYanitlayiciAta(TMesajYanitlayici yanitlayici);
