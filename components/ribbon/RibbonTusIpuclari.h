#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;
class TRibbon;

// The ribbon's key tips, so that every command is reached from the keyboard. Alt pressed and let go alone in the
// ribbon's window puts a key over the application button, every tab header (letters) and the commands of the two
// toolbars (digits); typing a tab's key opens the tab and puts keys over its commands, typing a command's key runs
// it (a module button or a collapsed group drops its menu down). Esc goes one step back; Alt again, another key, a
// click or leaving the window takes the tips away.
class TRibbonTusIpuclari : public QObject
{
    Q_OBJECT
public:
    explicit TRibbonTusIpuclari(TRibbon *Ribbon);
    ~TRibbonTusIpuclari() override;

    struct TTusIpucu
    {
        QString Tus;
        // The caption of what the key stands for (a tab's or a button's text).
        QString Baslik;
        QPointer<QWidget> Hedef;
        // The tab a header's key opens; -1 for a button.
        int Sekme = -1;
        QPointer<QLabel> Etiket;
    };

    bool Gorunur() const { return !fIpuclari.isEmpty(); }
    const QList<TTusIpucu> &Ipuclari() const { return fIpuclari; }
    // The first step: the application button, the tab headers and the toolbars' commands.
    void Goster();
    // The second step: the commands of the active tab.
    void SekmeKomutlariniGoster();
    void Gizle();

    // One key each for the captions while the symbols last (a word's first letter first, then its other letters,
    // then any free letter or digit), else two keys each; Turkish upper case.
    static QStringList TuslariAta(const QStringList &Basliklar);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void Yerlestir();
    void Sec(const TTusIpucu &Ipucu);
    // A key typed while the tips show; false when the key is not one of theirs.
    bool TusYazildi(const QString &Metin);

    TRibbon *fRibbon;
    QList<TTusIpucu> fIpuclari;
    QString fYazilan;
    bool fSekmeAdimi = false;
    bool fAltBasili = false;
};
