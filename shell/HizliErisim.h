#pragma once

#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPoint;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class TMerkez;

// Quick access: the search box above the side panel filters one list of the screens the user may open, the
// firms of the working year and the employees of the year; Enter opens the screen, selects the firm or finds the
// employee. Text that matches nothing may be searched on the web, only when the user's search-page setting names
// one and the user confirms. The quick-help panel beside the work area shows the active screen's help text
// read-only; a click on a marked word or a link raises the screen's help-link event or opens the web page.

// The kinds of the list's rows (column 0).
enum THizliErisimTipi { heEkran = 0, hePersonel = 1, heFirma = 2 };
// The list's columns: kind, shown name ("Ekran Adı"), key (hidden).
enum THizliErisimSutunu { hsTip, hsAd, hsKod, hsSutunSayisi };

// The filter over the list: every word of the search text must occur in a row's name, compared after Turkish
// lower-case folding; an empty or blank text keeps no row.
class THizliErisimSuzgeci : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void AramaMetniAta(const QString &Metin);
    QStringList Kelimeler() const { return fKelimeler; }
    // The words of a search text: split at blanks, parts trimmed, empty parts dropped, folded.
    static QStringList AramaKelimeleri(const QString &Metin);

protected:
    bool filterAcceptsRow(int Satir, const QModelIndex &Ust) const override;

private:
    QStringList fKelimeler;
};

// The marked word around a character position of a help text: the text between the nearest opening delimiter
// (" ' ( < [ |) left of the position and its closing partner (" ' ) > ] |) right of it; empty when there is none,
// when a quotation mark or bar found closes an earlier phrase, or when a bracket found is closed before the
// position.
QString IpucuKelimesi(const QString &Metin, int Pozisyon);
// The marked word under a point of the help editor's viewport.
QString IpucuTiklananKelime(QTextEdit *Editor, const QPoint &Nokta);

// The user setting that names the web search page (an http or https address).
inline constexpr const char *kAramaSayfasiAyari = "ayrHizliErisimAramaSayfasi";
// The address searching the text on that page: its fragment "q=" with the text percent-encoded. Empty when the
// page is not an http or https address.
QString WebAramaAdresi(const QString &AramaSayfasi, const QString &Metin);
// The web search for text quick access did not find: without the setting the user is told how to set it and
// nothing leaves the machine; with it the user is asked first. True when the page was opened.
bool WebdeAra(const QString &Metin);

// The behaviour behind the main window's quick-access widgets and its quick-help panel; a child of the window.
class THizliErisim : public QObject
{
    Q_OBJECT
public:
    explicit THizliErisim(TMerkez &Merkez);

    QLineEdit *AramaKutusu() const;
    QTableView *Liste() const;
    QStandardItemModel *Model() const { return fModel; }
    THizliErisimSuzgeci *Suzgec() const { return fSuzgec; }

    // Clears the search text, fills the list and shows the quick-access page.
    void Ac();
    // Back to the navigation bar (the window's Servisler.HizliErisimKapatKancasi).
    void Kapat();
    bool Acik() const;
    // Fills the list: the screens whose commands are enabled and visible, the firms of the working year, the
    // employees of the year.
    void Doldur();
    // Opens the focused row; a web search for the typed text when nothing was opened.
    void SeciliyiAc();
    // Takes over the quick-help panel once the working window has made it.
    void YardimPaneliniBagla();

protected:
    bool eventFilter(QObject *Nesne, QEvent *Olay) override;

private:
    void filtrele();
    bool yardimOlayi(QEvent *Olay);

    TMerkez &fMerkez;
    QPointer<QLineEdit> fArama;
    QPointer<QTableView> fListe;
    QPointer<QTextEdit> fYardim;
    QStandardItemModel *fModel = nullptr;
    THizliErisimSuzgeci *fSuzgec = nullptr;
};

// Made once with the main window's regions; again after the working window is built, for the help panel.
THizliErisim *HizliErisimiKur(TMerkez &Merkez);
THizliErisim *HizliErisim(const TMerkez &Merkez);

// A hint balloon of the help links as the control library's balloon: at the control, or at the point without one.
QWidget *IpucuBalonuGoster(const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol,
                           const QPoint &Nokta);
