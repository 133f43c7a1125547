#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The backstage application menu: a column of tabs and buttons on the left, the page of the active tab on the
// right. It does not float: its holder shows it (Acildi) and takes it away again (Kapandi).
class TBackstage : public QWidget
{
    Q_OBJECT
public:
    // Asked before the active tab changes; AllowChange false keeps the current one.
    using TSekmeDegisiyorOlayi = std::function<void(QWidget *YeniSayfa, bool &AllowChange)>;

    explicit TBackstage(QWidget *parent = nullptr);

    // A tab known by its component name, with its page (the backstage takes the page). Answers the page. The
    // tab's button, like every button of the column, shows the glyph of its name (Simgeler.h).
    QWidget *SekmeEkle(const QString &Adi, const QString &Baslik, QWidget *Sayfa);
    // A button in the column after the tabs (such as "Çıkış"); it emits DugmeTiklandi with its name.
    QToolButton *DugmeEkle(const QString &Adi, const QString &Baslik);
    QToolButton *Dugme(const QString &Adi) const;

    QStringList Sekmeler() const;
    QWidget *Sayfa(const QString &Sekme) const;
    QString SekmeAdi(const QWidget *Sayfa) const;
    QString SekmeBasligi(const QString &Sekme) const;
    QToolButton *SekmeDugmesi(const QString &Sekme) const;
    bool SekmeGorunur(const QString &Sekme) const;
    // Hiding the active tab moves to the first visible one.
    void SekmeGorunurAta(const QString &Sekme, bool Gorunur);

    QString AktifSekme() const;
    QWidget *AktifSayfa() const;
    // Selects the tab (asking SekmeDegisiyor first); false when refused, unknown or hidden.
    bool AktifSekmeAta(const QString &Sekme);
    bool AktifSayfaAta(QWidget *Sayfa);

    void Ac();
    void Kapat();
    bool Acik() const { return fAcik; }

    TSekmeDegisiyorOlayi SekmeDegisiyor;

Q_SIGNALS:
    void Acildi();
    void Kapandi();
    // A click on a tab's header (also on the active one).
    void SekmeTiklandi(QWidget *Sayfa);
    void AktifSekmeDegisti(QWidget *Sayfa);
    void DugmeTiklandi(const QString &Adi);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct TSekme
    {
        QString Adi;
        QString Baslik;
        QWidget *Sayfa = nullptr;
        QToolButton *Dugme = nullptr;
        bool Gorunur = true;
    };
    int Indeks(const QString &Sekme) const;
    void DugmeleriIsaretle();

    QVector<TSekme> fSekmeler;
    QList<QToolButton *> fDugmeler;
    QVBoxLayout *fSekmeSutunu = nullptr;
    QVBoxLayout *fDugmeSutunu = nullptr;
    QStackedWidget *fSayfalar = nullptr;
    int fAktif = -1;
    bool fAcik = false;
};
