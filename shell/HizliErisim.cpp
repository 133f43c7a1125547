/*
 * Finds screens, firms and employees by words typed into a search box and opens the chosen one, or
 * offers a web search when no usable row is current. Ac() fills one model with rows of type, name
 * and code, and a proxy filters it again at each change of the text. One event filter watches the
 * box, the list and the help panel; Return in the box or the list leads to SeciliyiAc, which
 * closes the page and acts on the row's code. The help panel takes no part in the search: its
 * links and marked words go to the active form or to DosyaAc.
 */
#include "shell/HizliErisim.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/ribbon/OzelPanel.h"
#include "database/Ayarlar.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Data.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "payroll/ekran/PersonelSecim.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- The filter ----

QStringList THizliErisimSuzgeci::AramaKelimeleri(const QString &Metin)
{
    // The words are lower-cased by the same helper that filterAcceptsRow uses on the names, so
    // both sides are compared in one form.
    QStringList kelimeler;
    for (const QString &parca : Metin.split(u' ', Qt::SkipEmptyParts))
        if (const QString k = parca.trimmed(); !k.isEmpty())
            kelimeler << TurkceKucukHarfeCevir(k);
    return kelimeler;
}

void THizliErisimSuzgeci::AramaMetniAta(const QString &Metin)
{
    fKelimeler = AramaKelimeleri(Metin.trimmed());
    invalidateFilter();
}

// Each word must occur somewhere in the name, in whatever order: "lis per" finds "Personel
// Listesi".
bool THizliErisimSuzgeci::filterAcceptsRow(int Satir, const QModelIndex &Ust) const
{
    // An empty box shows an empty list and not the whole model.
    if (fKelimeler.isEmpty())
        return false;
    const QString ad = TurkceKucukHarfeCevir(sourceModel()->index(Satir, hsAd, Ust).data().toString());
    for (const QString &k : fKelimeler)
        if (!ad.contains(k))
            return false;
    return true;
}

// ---- The marked words of the help text ----

QString IpucuKelimesi(const QString &Metin, int Pozisyon)
{
    // The two texts run in step: a closing mark has the same index as its opening mark. Quotes and
    // the bar stand in both, because they open and close alike.
    static const QString acanlar = u"\"'(<[|"_s;
    static const QString kapayanlar = u"\"')>]|"_s;
    if (Pozisyon < 0 || Pozisyon > Metin.size())
        return {};
    int acan = -1;
    // The nearest opening mark to the left decides. In the text Press "Save" now, position 9 finds
    // the quote at 6 with none before it, so it opens and the word is Save. Position 14 finds the
    // quote at 11 with one before it, so that one closes and there is no word.
    for (int i = Pozisyon - 1; i >= 0; --i)
        if (acanlar.contains(Metin.at(i))) {
            acan = i;
            break;
        }
    if (acan < 0)
        return {};
    const QChar ac = Metin.at(acan);
    const QChar kapa = kapayanlar.at(acanlar.indexOf(ac));
    // A mark that opens and closes alike: after an odd number of them this one closes an earlier word. A bracket
    // closed again before the position encloses an earlier word (counting brackets would lose every word after
    // the first one).
    if (ac == kapa ? Metin.left(acan).count(ac) % 2 != 0 : Metin.mid(acan + 1, Pozisyon - acan - 1).contains(kapa))
        return {};
    // The search starts at the position itself, so a position right before the closing mark still
    // belongs to the word.
    const qsizetype son = Metin.indexOf(kapa, Pozisyon);
    if (son < 0)
        return {};
    return Metin.mid(acan + 1, son - acan - 1);
}

QString IpucuTiklananKelime(QTextEdit *Editor, const QPoint &Nokta)
{
    if (!Editor)
        return {};
    QString metin = Editor->toPlainText();
    // A line break counts as one character in cursor positions; a break of two would shift the
    // marks after it.
    metin.replace(u"\r\n"_s, u"\r"_s);
    return IpucuKelimesi(metin, Editor->cursorForPosition(Nokta).position());
}

// ---- The web search ----

QString WebAramaAdresi(const QString &AramaSayfasi, const QString &Metin)
{
    QUrl adres(AramaSayfasi.trimmed(), QUrl::StrictMode);
    const QString sema = adres.scheme().toLower();
    if (!adres.isValid() || (sema != u"https"_s && sema != u"http"_s) || adres.host().isEmpty())
        return {};
    // The text goes behind "#", replacing a fragment the setting may have: "a b" ends the address
    // with "#q=a%20b". It is encoded first, so that signs such as "#" or "&" in it stay part of
    // the text.
    adres.setFragment(u"q="_s + QString::fromLatin1(QUrl::toPercentEncoding(Metin.trimmed())), QUrl::TolerantMode);
    return adres.toString(QUrl::FullyEncoded);
}

// Stops with false at the first step that fails: an empty text, no setting, a setting that is no
// web address, or an answer other than yes. Otherwise the result is that of DosyaAc.
bool WebdeAra(const QString &Metin)
{
    const QString metin = Metin.trimmed();
    if (metin.isEmpty())
        return false;
    QString sayfa;
    try {
        sayfa = AyarOku(atKullanici, QLatin1String(kAramaSayfasiAyari)).toString().trimmed();
    } catch (const std::exception &) {
        // A setting that cannot be read is treated like one not entered, so the user gets the hint
        // below.
        sayfa.clear();
    }
    if (sayfa.isEmpty()) {
        MesajKutusuGoster(u"\"%1\" hızlı erişimde bulunamadı.\n\nİnternette aranabilmesi için Ayarlar ekranında "
                          "\"Hızlı erişimde bulunamayanın arandığı internet sayfası\" ayarını giriniz."_s.arg(metin),
                          u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const QString adres = WebAramaAdresi(sayfa, metin);
    if (adres.isEmpty()) {
        MesajKutusuGoster(
            u"Hızlı erişimin arama sayfası ayarı bir internet adresi (http:// veya https://) değil:\n%1"_s.arg(sayfa),
            u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    if (MesajKutusuGoster(u"\"%1\" hızlı erişimde bulunamadı. İnternette aransın mı?\n\nAranan metin %2 adresine "
                          "gönderilecek."_s.arg(metin, QUrl(sayfa).host()),
                          u"ONAY"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    return DosyaAc(adres);
}

// ---- The behaviour behind the widgets ----

namespace {

bool listeSayfasiAktif(const TMerkez &m)
{
    return m.pageSolKenar && m.pageSolKenar->currentWidget() &&
           m.pageSolKenar->currentWidget()->objectName() == QLatin1String("tabSolKenarHizliErisim");
}

void satirEkle(QStandardItemModel &model, int tip, const QString &ad, const QString &kod)
{
    auto *t = new QStandardItem;
    t->setData(tip, Qt::DisplayRole);
    model.appendRow({t, new QStandardItem(ad), new QStandardItem(kod)});
}

} // namespace

// The box and the list are looked up by name in the main window and may be null, which the other
// methods test for. The object name set here is the one HizliErisim() searches for.
THizliErisim::THizliErisim(TMerkez &Merkez) : QObject(&Merkez), fMerkez(Merkez)
{
    setObjectName(u"HizliErisim"_s);
    fArama = Merkez.findChild<QLineEdit *>(u"aHizliErisim"_s);
    fListe = Merkez.findChild<QTableView *>(u"gridHizliErisim"_s);
    fModel = new QStandardItemModel(0, hsSutunSayisi, this);
    fModel->setHorizontalHeaderLabels({u"TIP"_s, u"Ekran Adı"_s, u"KOD"_s});
    fSuzgec = new THizliErisimSuzgeci(this);
    fSuzgec->setSourceModel(fModel);
    if (fListe) {
        fListe->setModel(fSuzgec);
        // Type and code are hidden but stay in the model, because SeciliyiAc reads them from the
        // current row.
        fListe->setColumnHidden(hsTip, true);
        fListe->setColumnHidden(hsKod, true);
        fListe->horizontalHeader()->hide();
        fListe->horizontalHeader()->setStretchLastSection(true);
        fListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fListe->setSelectionBehavior(QAbstractItemView::SelectRows);
        fListe->setSelectionMode(QAbstractItemView::SingleSelection);
        fListe->installEventFilter(this);
    }
    if (fArama) {
        fArama->setFocusPolicy(Qt::ClickFocus);
        // The box stands above the side panel, so it takes typing while the navigation bar shows.
        if (Merkez.lySolKenar)
            if (auto *duzen = qobject_cast<QVBoxLayout *>(Merkez.lySolKenar->layout()))
                duzen->insertWidget(0, fArama);
        fArama->installEventFilter(this);
        connect(fArama, &QLineEdit::textChanged, this, [this] { filtrele(); });
    }
    YardimPaneliniBagla();
    filtrele();
}

// Can be called repeatedly: the panel already bound is skipped, and one that was created or
// replaced since the last call is bound.
void THizliErisim::YardimPaneliniBagla()
{
    QTextEdit *yardim = fMerkez.aHizliYardimVeIpucu;
    if (!yardim || yardim == fYardim)
        return;
    fYardim = yardim;
    yardim->setReadOnly(true);
    yardim->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    yardim->setContextMenuPolicy(Qt::NoContextMenu);
    // Without tracking, mouse moves arrive only while a button is held, and the hand cursor would
    // not appear on hovering.
    yardim->viewport()->setMouseTracking(true);
    // Mouse events arrive at the viewport and key events at the editor itself, so both are
    // watched.
    yardim->viewport()->installEventFilter(this);
    yardim->installEventFilter(this);
}

QLineEdit *THizliErisim::AramaKutusu() const
{
    return fArama;
}

QTableView *THizliErisim::Liste() const
{
    return fListe;
}

bool THizliErisim::Acik() const
{
    return listeSayfasiAktif(fMerkez);
}

void THizliErisim::Ac()
{
    if (fArama) {
        // Clearing must not start filtrele while the old rows are still in the model; it is called
        // below, once the new ones are in.
        const QSignalBlocker sessiz(fArama);
        fArama->clear();
    }
    Doldur();
    filtrele();
    if (fMerkez.pageSolKenar) {
        fMerkez.pageSolKenar->show();
        if (QWidget *sayfa = fMerkez.pageSolKenar->findChild<QWidget *>(u"tabSolKenarHizliErisim"_s))
            fMerkez.pageSolKenar->setCurrentWidget(sayfa);
    }
    if (fMerkez.lyOzelPanel)
        fMerkez.lyOzelPanel->hide();
}

void THizliErisim::Kapat()
{
    if (fMerkez.Servisler.HizliErisimKapatKancasi)
        fMerkez.Servisler.HizliErisimKapatKancasi();
}

// Builds the list anew from screens, firms and employees. The screens come first and do not wait
// for the database, so they are listed without a connection too.
void THizliErisim::Doldur()
{
    fModel->removeRows(0, fModel->rowCount());
    // Screens whose command the user may run now; a module hidden by the rights hides its screens.
    if (TVelnaProje *gezgin = GlobalVelnaProje) {
        for (int i = 0; i < gezgin->Formlar.Count(); ++i) {
            TVelnaFormBaglantisi *b = gezgin->Formlar.Items(i);
            if (b->AksiyonAdi.isEmpty())
                continue;
            QAction *a = fMerkez.Aksiyon(b->AksiyonAdi);
            if (!a)
                a = b->Aksiyon();
            if (!a || !a->isEnabled() || !a->isVisible())
                continue;
            if (QAction *modul = b->ModulAksiyonu(); modul && !modul->isVisible())
                continue;
            // The form name is the code by which SeciliyiAc finds the screen again. A screen
            // without a name of its own shows the text of its action.
            satirEkle(*fModel, heEkran, b->EkranAdi.isEmpty() ? a->text() : b->EkranAdi, b->FormAdi);
        }
    }
    if (!Data || !Data->dbData.Connected())
        return;
    // A year below 1901 counts as not set, and the current year takes its place; SeciliyiAc
    // applies the same rule when it opens a firm.
    const int yil = Firma.Yil < 1901 ? QDate::currentDate().year() : int(Firma.Yil);
    try {
        auto r = FirmaListesiSorgusu(yil, 0);
        for (r->First(); !r->Eof(); r->Next()) {
            const QString kod = DegerdenMetin(r->FieldByName(u"FIRMA_KODU"_s));
            if (!kod.isEmpty())
                satirEkle(*fModel, heFirma, DegerdenMetin(r->FieldByName(u"LISTE_ADI"_s)), kod);
        }
        r->Close();
        TSorgu s(&Data->dbData, Data->taReadOnly());
        // The name serves as the code too. DISTINCT gives one row for persons of the same name,
        // and the chooser opened by SeciliyiAc tells them apart.
        s.SetSQL(u"SELECT distinct ADI_SOYADI FROM PEL_PERSONEL_LISTESI where yil=:Yil"_s);
        s.ParamByName(u"Yil"_s).SetValue(yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QString ad = DegerdenMetin(s.Value(0));
            satirEkle(*fModel, hePersonel, ad, ad);
        }
        s.Close();
    } catch (const std::exception &) {
        // The screens stay listed when the firm or employee lists cannot be read.
    }
}

void THizliErisim::filtrele()
{
    fSuzgec->AramaMetniAta(fArama ? fArama->text() : QString());
    // Makes the first hit current, so Return works without an arrow key first. A row that is
    // already current is kept.
    if (fListe && fSuzgec->rowCount() > 0 && !fListe->currentIndex().isValid())
        fListe->setCurrentIndex(fSuzgec->index(0, hsAd));
}

void THizliErisim::SeciliyiAc()
{
    const QString metin = fArama ? fArama->text().trimmed() : QString();
    const QModelIndex secili = fListe ? fListe->currentIndex() : QModelIndex();
    // Type and code are copied out before Kapat(), so nothing later depends on what its hook does
    // to the list. Without a current row the type is -1, which matches no kind.
    const int tip = secili.isValid() ? fSuzgec->index(secili.row(), hsTip).data().toInt() : -1;
    const QString kod = secili.isValid() ? fSuzgec->index(secili.row(), hsKod).data().toString() : QString();
    if (!kod.trimmed().isEmpty() && (tip == heEkran || tip == heFirma || tip == hePersonel)) {
        Kapat();
        if (tip == heEkran) {
            if (TVelnaFormBaglantisi *b = GlobalVelnaProje ? GlobalVelnaProje->Formlar.Bul(kod) : nullptr) {
                QAction *a = fMerkez.Aksiyon(b->AksiyonAdi);
                if (!a)
                    a = b->Aksiyon();
                if (a)
                    fMerkez.AksiyonTetiklendi(a);
            }
        } else if (tip == heFirma) {
            fMerkez.FirmaSec(kod, Firma.Yil < 1901 ? QDate::currentDate().year() : int(Firma.Yil));
        } else {
            // The quick employee chooser: the persons of that exact name in the year's firms; the chosen one's
            // firm becomes the working firm and the person the working person.
            TPersonel_HizliSecim *secim = TPersonel_HizliSecim::Ornek();
            if (secim->Execute(kod)) {
                const QString firma = secim->Secilen(u"FirmaKodu"_s).toString().trimmed();
                const int yil = secim->Secilen(u"Yıl"_s).toInt();
                if (!firma.isEmpty() && (firma != Firma.GercekKod || yil != Firma.Yil))
                    fMerkez.FirmaSec(firma, yil, secim->Secilen(u"ŞubeKodu"_s).toString().trimmed());
                // Tested again after FirmaSec: the person is set only when the working firm really
                // is the person's firm by now.
                if (!firma.isEmpty() && firma == Firma.GercekKod)
                    fMerkez.PersoneliAyarla(secim->Secilen(u"PersonelID"_s).toInt());
            }
        }
        // A usable row was current, so no web search is offered, even when its screen was not
        // found or the chooser was cancelled.
        return;
    }
    if (!metin.isEmpty())
        WebdeAra(metin);
}

namespace
{
// A widget being destroyed still sends events, but is no longer of its own class: casting a QPointer to it would then
// be undefined. The watched object is named only once it is known to be alive as that class.
template <class T> T *izlenen(QObject *Nesne, const QPointer<T> &izlenen)
{
    T *t = qobject_cast<T *>(Nesne);
    return t && t == izlenen ? t : nullptr;
}
} // namespace

bool THizliErisim::eventFilter(QObject *Nesne, QEvent *Olay)
{
    if (izlenen(Nesne, fYardim))
        return yardimOlayi(Olay);
    if (QTextEdit *yardim = Nesne ? izlenen(Nesne->parent(), fYardim) : nullptr; yardim && Nesne == yardim->viewport())
        return yardimOlayi(Olay);
    if (izlenen(Nesne, fArama)) {
        if (Olay->type() == QEvent::KeyPress) {
            auto *tus = static_cast<QKeyEvent *>(Olay);
            // Escape is passed on before the test below, so it does not open the page.
            if (tus->key() == Qt::Key_Escape)
                return false;
            // The first key opens the page, and Ac() empties the box. A typed letter is then
            // passed on to the box and starts a new search.
            if (!Acik())
                Ac();
            switch (tus->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                SeciliyiAc();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                if (fListe) {
                    // The arrows move the row while focus and caret stay in the box: the list gets
                    // a copy and the original ends here. The copy passes through this filter
                    // again, which lets it go on to the list.
                    QKeyEvent kopya(QEvent::KeyPress, tus->key(), tus->modifiers());
                    QCoreApplication::sendEvent(fListe, &kopya);
                }
                return true;
            default:
                break;
            }
        } else if (Olay->type() == QEvent::FocusOut) {
            // Null means that no widget of the program has the focus, as after a switch to another
            // program. The page stays open then, and also when the focus goes to the list.
            QWidget *yeni = QApplication::focusWidget();
            if (Acik() && yeni && yeni != fListe && yeni != fArama)
                Kapat();
        }
        return false;
    }
    if (izlenen(Nesne, fListe) && Olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(Olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            SeciliyiAc();
            return true;
        }
    }
    return false;
}

// The help text cannot be changed, shows no caret and no selection; a marked word or a link is a help link.
bool THizliErisim::yardimOlayi(QEvent *Olay)
{
    QTextEdit *yardim = fYardim;
    switch (Olay->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Enter:
    case QEvent::Leave:
        yardim->viewport()->setCursor(Qt::ArrowCursor);
        return false;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent *>(Olay)->position().toPoint();
        // A click below makes the same two tests, so the hand appears where a link or a marked
        // word would be found.
        const bool isaretli = !yardim->anchorAt(p).isEmpty() || !IpucuTiklananKelime(yardim, p).isEmpty();
        yardim->viewport()->setCursor(isaretli ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return false;
    }
    // The second press of a double click comes as its own event type. Both end with true, so the
    // editor starts no selection.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint p = static_cast<QMouseEvent *>(Olay)->position().toPoint();
        TVelnaForm *form = GlobalVelnaProje ? GlobalVelnaProje->AktifVelnaForm.data() : nullptr;
        if (const QString baglanti = yardim->anchorAt(p); !baglanti.isEmpty()) {
            if (TurkceKucukHarfeCevir(baglanti).contains(u"www."_s))
                DosyaAc(baglanti.contains(u"://"_s) ? baglanti : u"https://"_s + baglanti);
            else if (form)
                form->IpucuTiklandi(baglanti);
        } else if (const QString kelime = IpucuTiklananKelime(yardim, p); !kelime.isEmpty() && form) {
            form->IpucuTiklandi(kelime);
        }
        return true;
    }
    default:
        return false;
    }
}

// Repeated calls give the same object. The panel is bound on each call, because it may have come
// into being after the constructor ran.
THizliErisim *HizliErisimiKur(TMerkez &Merkez)
{
    THizliErisim *h = HizliErisim(Merkez);
    if (!h)
        h = new THizliErisim(Merkez);
    h->YardimPaneliniBagla();
    return h;
}

// Null until HizliErisimiKur has made the object, which is a direct child of the main window.
THizliErisim *HizliErisim(const TMerkez &Merkez)
{
    return Merkez.findChild<THizliErisim *>(u"HizliErisim"_s, Qt::FindDirectChildrenOnly);
}
