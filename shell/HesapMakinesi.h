#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TVelnaPanel;

// The calculator's keys by their tag.
enum THesapTusu : int {
    htSifir = 0,
    htDokuz = 9,
    htCiftSifir = 10,
    htOndalik = 11,
    htCarpi = 12,
    htBolu = 13,
    htEksi = 14,
    htArti = 15,
    htYuzde = 16,
    htKarekok = 17,
    htIsaret = 18,
    htEsittir = 19,
    htTumunuSil = 20,
    htHafizaCagir = 22,
    htHafizayaEkle = 23,
    htHafizayiSil = 24,
    htHafizadanCikar = 25,
    htGeriSil = 29,
    htSil = 54,
};

// The pending operation of the calculator.
enum THesapIslemi : int {
    hiYok = 0,
    hiTopla = 1,
    hiCikar = 2,
    hiCarp = 3,
    hiBol = 4,
    hiEsittir = 5,
    hiYuzde = 6,
    hiKarekok = 7,
    // Only finishes the pending operation (the memory keys).
    hiBitir = 8,
};

// What the calculator does with its keys, without a window: the entry, the left operand, the memory, the pending
// operation and the tape. Numbers follow the program's format settings.
class THesapMakinesiMotoru
{
public:
    THesapMakinesiMotoru();

    QString mEkran;
    QString mOncekiEkran;
    QString mHafiza;
    int SonIslem = hiYok;
    bool hata = false;
    // Why the error state is on ("Sıfıra bölünemez." ...); empty without it.
    QString HataMetni;
    // The tape: its last line mirrors the display.
    QStringList Gecmis;
    // Set by "=": the window closes on it in close-on-"=" mode.
    bool EsittirBasildi = false;

    // A key by its tag; keys other than "AC" and "C" do nothing in the error state.
    void TusaBas(int Tag);
    // A typed character: its key's tag, -1 when it presses none.
    static int KarakterTusu(QChar Karakter);
    // Starts over from a money field's text: a trailing operator is pressed after the value.
    void Baslat(const QString &Deger);

    // The main label: the entry as last shown, or "Hata" in the error state.
    QString Ekran() const;
    // The memory label: empty when the memory is 0.
    QString HafizaEkrani() const;
    // The main label read as a number.
    double Sonuc() const;
    // An entry as the labels show it: grouped thousands, the decimal separator always written.
    static QString Bicimle(const QString &Metin);

private:
    void metinEkle(const QString &t);
    void islem(int k);
    void gecmisiYenile();
    double sayi(const QString &metin);
    QString metin(double deger) const;
    QChar ondalik() const;
    // The main label as last refreshed: an operation shows its result before the entry starts again.
    QString fGosterilen;
    bool fYeniGiris = false;
};

// The calculator window "HESAP MAKİNESİ": always on top, keys on a panel and the tape beside them.
class THesapMak_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit THesapMak_Sanal(QWidget *ebeveyn = nullptr);

    // Shows the calculator modally, started from Deger; true when not closing on "=", or when closed by "=".
    bool Execute(const QString &Deger, bool EsittirIleKapat);
    double Sonuc() const;

    THesapMakinesiMotoru Motor;
    QLabel *lblEkran = nullptr;
    QLabel *lblHafiza = nullptr;
    QLabel *lblHata = nullptr;
    QPlainTextEdit *mGecmis = nullptr;
    TVelnaPanel *pnlTuslar = nullptr;
    // The key of a tag; null for an unknown tag.
    QPushButton *Tus(int Tag) const;
    void TusaBas(int Tag);
    // The window's new top-left corner for a movement key (arrows, Home, End) on a screen; the same corner when the
    // key moves nothing.
    static QPoint TasimaKonumu(int Key, Qt::KeyboardModifiers Modifiers, const QRect &Pencere, const QRect &Ekran);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void done(int sonuc) override;

private:
    void ekraniYenile();
    void kapanirken();
    bool fEsittirIleKapat = false;
    bool fEsittirIleKapandi = false;
    bool fKapanisIslendi = false;
};

// The one calculator, made on first use; null after it was destroyed until it is needed again.
THesapMak_Sanal *HesapMakinesi();
// Whether the calculator is showing.
bool HesapMakinesiAcik();
