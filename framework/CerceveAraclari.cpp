/*
 * Toolkit for the program's screens: text splitting, control groups, a panel of numbered category
 * buttons and a watch for unsaved edits. A control group shows, enables and moves its widgets
 * together and skips those already destroyed. The button panel owns geometry, hover and selection,
 * and hands painting and keys first to the handlers that TMenuStili::TemaAyarla installs.
 * TMenuStili::KategoriAyarla writes the two-digit numbers into the captions that
 * TMenuStili::TusIsle later matches against typed digits, so it has to run before number keys can
 * find a button. The watch polls one frame on a timer and raises an event when its changed state
 * flips.
 */
#include "framework/CerceveAraclari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/Velna.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <limits>
#include <stdexcept>

// Each character of Ayiraclar is a separator by itself, not the string as a whole. With ";" the
// text "a;;b" gives "a", "", "b", or "a", "b" when BoslariAtla is set. An empty text gives an
// empty list, while any other text gives at least one entry.
QStringList MetniAyiraclaraBol(const QString &Metin, const QString &Ayiraclar, bool BoslariAtla)
{
    QStringList sonuc;
    if (Metin.isEmpty())
        return sonuc;
    const qsizetype n = Metin.size();
    qsizetype bas = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (Ayiraclar.contains(Metin.at(i))) {
            const QString parca = MetniKirp(Metin.mid(bas, i - bas));
            if (!BoslariAtla || !parca.isEmpty())
                sonuc.append(parca);
            bas = i + 1;
        } else if (i == n - 1) {
            // The last piece has no separator after it, so it is taken when the loop reaches the
            // final character. An empty last piece is dropped whatever BoslariAtla says, and "a;"
            // gives just "a".
            const QString parca = MetniKirp(Metin.mid(bas));
            if (!parca.isEmpty())
                sonuc.append(parca);
        }
    }
    // Reached when no piece was kept, for instance ";" with BoslariAtla set; the whole text then
    // becomes the single entry, separators included.
    if (sonuc.isEmpty())
        sonuc.append(MetniKirp(Metin));
    return sonuc;
}

void SurukleBirakIzniVer(QWidget *Pencere)
{
    Q_UNUSED(Pencere)
}

// ---- Control groups ----

QString TNesneGrubu::DisplayName() const
{
    return fName.isEmpty() ? QStringLiteral("TNesneGrubu") : fName;
}

// Throws std::out_of_range unless Index is from 0 to Count() - 1. In an empty group the upper
// limit is -1, so index 0 fails the first test and -1 the second.
void TNesneGrubu::IndeksKontrol(int Index) const
{
    if (Index > Count() - 1)
        throw std::out_of_range(QStringLiteral("Index numarası (%1), öğe sayısından büyük olamaz. (%2)")
                                    .arg(Index)
                                    .arg(DisplayName())
                                    .toStdString());
    if (Index < 0)
        throw std::out_of_range(QStringLiteral("Index numarası (%1), sıfırdan (0) küçük olamaz (%2)")
                                    .arg(Index)
                                    .arg(DisplayName())
                                    .toStdString());
}

// Answers the index of the new entry. The same control may be added twice, as no duplicate check
// is made; null is refused with an exception.
int TNesneGrubu::Add(QWidget *Control)
{
    if (!Control)
        throw std::invalid_argument(QStringLiteral("Nesne Grubuna var olmayan bir nesne ekleyemezsiniz. (%1)")
                                        .arg(DisplayName())
                                        .toStdString());
    fControlList.append(Control);
    return Count() - 1;
}

// Takes the control out of the list without destroying the widget. Just the first entry of a
// control added twice goes, and the indexes after it move down by one. False means it was not in
// the group.
bool TNesneGrubu::Remove(QWidget *Control)
{
    if (!Control)
        throw std::invalid_argument(QStringLiteral("Nesne Grubundan var olmayan bir nesneyi silemezsiniz. (%1)")
                                        .arg(DisplayName())
                                        .toStdString());
    const int i = Find(Control);
    if (i < 0)
        return false;
    fControlList.removeAt(i);
    return true;
}

int TNesneGrubu::Find(QWidget *Control) const
{
    for (int i = 0; i < Count(); ++i)
        if (fControlList.at(i) == Control)
            return i;
    return -1;
}

void TNesneGrubu::Delete(int Index)
{
    IndeksKontrol(Index);
    fControlList.removeAt(Index);
}

QWidget *TNesneGrubu::Items(int Index) const
{
    IndeksKontrol(Index);
    return fControlList.at(Index);
}

// Replaces an existing entry and cannot extend the list. Unlike Add, it accepts null, which the
// group operations then skip.
void TNesneGrubu::setItems(int Index, QWidget *Control)
{
    IndeksKontrol(Index);
    fControlList[Index] = Control;
}

// A majority vote: true when more than half of the entries are shown. With 4 entries, 2 shown give
// 4 > 4, false, and 3 give 6 > 4, true; an empty group answers false. Entries whose widget is gone
// still count in the total.
bool TNesneGrubu::Visible() const
{
    int gorunen = 0;
    // isHidden looks at the widget's own state, so a control on a page that is not showing at the
    // moment still counts as visible.
    for (const QPointer<QWidget> &k : fControlList)
        if (k && !k->isHidden())
            ++gorunen;
    return gorunen * 2 > Count();
}

void TNesneGrubu::setVisible(bool Value)
{
    for (const QPointer<QWidget> &k : fControlList) {
        if (!k)
            continue;
        try {
            k->setVisible(Value);
        } catch (...) {
            // One control that fails to change leaves the others to change.
        }
    }
}

bool TNesneGrubu::Enabled() const
{
    int aktif = 0;
    // Asking relative to the parent reads the control's own setting; a disabled container further
    // up does not make the group look disabled.
    for (const QPointer<QWidget> &k : fControlList)
        if (k && k->isEnabledTo(k->parentWidget()))
            ++aktif;
    return aktif * 2 > Count();
}

void TNesneGrubu::setEnabled(bool Value)
{
    for (const QPointer<QWidget> &k : fControlList) {
        if (!k)
            continue;
        try {
            k->setEnabled(Value);
        } catch (...) {
        }
    }
}

// Moves the group so that the top left corner of its bounding area lands on X, Y, keeping the
// distances between controls. Controls at (10, 20) and (50, 30) located to (100, 100) end at (100,
// 100) and (140, 110).
void TNesneGrubu::Locate(int X, int Y)
{
    int sol = std::numeric_limits<int>::max();
    int ust = std::numeric_limits<int>::max();
    for (const QPointer<QWidget> &k : fControlList) {
        if (!k)
            continue;
        sol = qMin(sol, k->x());
        ust = qMin(ust, k->y());
    }
    // The starting value is still there, so no live control was found and there is nothing to
    // move.
    if (sol == std::numeric_limits<int>::max())
        return;
    for (const QPointer<QWidget> &k : fControlList)
        if (k)
            k->move(k->x() - sol + X, k->y() - ust + Y);
}

// The group is held by a unique_ptr, so the returned pointer stays valid while the list grows. A
// name already in use is not refused, but lookups by name then keep finding the earlier group.
TNesneGrubu *TNesneGruplari::Add(const QString &Name)
{
    fGruplar.push_back(std::make_unique<TNesneGrubu>(Name));
    return fGruplar.back().get();
}

// Ignores case for A to Z only; other letters, the Turkish ones among them, must match exactly.
// Answers -1 when there is no such group, which GroupVisible and LocateGroup turn into doing
// nothing.
int TNesneGruplari::FindGroup(const QString &Name) const
{
    auto asciiKucuk = [](const QString &s) {
        QString k = s;
        for (QChar &c : k)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        return k;
    };
    const QString aranan = asciiKucuk(Name);
    for (int i = 0; i < Count(); ++i)
        if (asciiKucuk(fGruplar.at(size_t(i))->Name()) == aranan)
            return i;
    return -1;
}

TNesneGrubu *TNesneGruplari::GetGroup(const QString &Name) const
{
    const int i = FindGroup(Name);
    return i < 0 ? nullptr : fGruplar.at(size_t(i)).get();
}

void TNesneGruplari::GroupVisible(const QString &Name, bool Visible)
{
    if (TNesneGrubu *g = GetGroup(Name))
        g->setVisible(Visible);
}

void TNesneGruplari::LocateGroup(const QString &Name, int X, int Y)
{
    if (TNesneGrubu *g = GetGroup(Name))
        g->Locate(X, Y);
}

// ---- Category-button panel ----

namespace {

constexpr int kBaslikYuksekligi = 22;
constexpr int kDugmeYuksekligi = 26;
constexpr int kSutunGenisligi = 220;

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order:
// 0xFF8000 becomes red 0, green 128, blue 255.
QColor Renk(TRenk r)
{
    const TRenk rgb = RenkRGB(r);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Marks a colour that is not set: as GradyanRengi it leaves the caption band unfilled, as Renk it
// makes the gradient start from the palette's window colour.
constexpr TRenk kRenkYok = 0x1FFFFFFF;

} // namespace

TKategoriDugmeleri::TKategoriDugmeleri(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    // Strong focus lets the panel receive keys after a click or Tab; mouse tracking delivers moves
    // with no button pressed, which the hover highlight depends on.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

// An index out of range clears the selection, both parts together, so DugmeSec(-1, -1) is the way
// to deselect. Selecting does not run the action.
void TKategoriDugmeleri::DugmeSec(int Kategori, int Dugme)
{
    const bool gecerli = Kategori >= 0 && Kategori < Kategoriler.size() && Dugme >= 0 &&
                         Dugme < Kategoriler.at(Kategori).Dugmeler.size();
    fSeciliKategori = gecerli ? Kategori : -1;
    fSeciliDugme = gecerli ? Dugme : -1;
    update();
}

// Checks the range again because keyPressEvent passes the stored selection, and Kategoriler may
// have changed since it was made. A button without an action does nothing.
void TKategoriDugmeleri::DugmeCalistir(int Kategori, int Dugme)
{
    if (Kategori < 0 || Kategori >= Kategoriler.size() || Dugme < 0 ||
        Dugme >= Kategoriler.at(Kategori).Dugmeler.size())
        return;
    if (QAction *a = Kategoriler.at(Kategori).Dugmeler.at(Dugme).Aksiyon)
        a->trigger();
}

// The single source of button geometry for painting and hit testing, so the two cannot drift
// apart. Button 2 of category 1 starts at x = 220, y = 22 + 2 * 26 = 74.
QRect TKategoriDugmeleri::DugmeAlani(int Kategori, int Dugme) const
{
    // The categories stand side by side, each a caption over its column of buttons.
    return QRect(Kategori * kSutunGenisligi, kBaslikYuksekligi + Dugme * kDugmeYuksekligi, kSutunGenisligi,
                 kDugmeYuksekligi);
}

// As wide as the categories and as high as the longest column: 3 and 5 buttons give 440 by 22 + 5
// * 26 = 152. With no categories it keeps the width of one column.
QSize TKategoriDugmeleri::sizeHint() const
{
    int enCok = 0;
    for (const TKategori &k : Kategoriler)
        enCok = qMax(enCok, int(k.Dugmeler.size()));
    return QSize(qMax(1, int(Kategoriler.size())) * kSutunGenisligi, kBaslikYuksekligi + enCok * kDugmeYuksekligi);
}

// Leaves kategori and dugme untouched when nothing is hit, so callers set them to -1 beforehand.
bool TKategoriDugmeleri::Bul(const QPoint &nokta, int &kategori, int &dugme) const
{
    for (int k = 0; k < Kategoriler.size(); ++k)
        for (int d = 0; d < Kategoriler.at(k).Dugmeler.size(); ++d)
            if (DugmeAlani(k, d).contains(nokta)) {
                kategori = k;
                dugme = d;
                return true;
            }
    return false;
}

void TKategoriDugmeleri::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Renk(PanelRengi));
    for (int k = 0; k < Kategoriler.size(); ++k) {
        const TKategori &kat = Kategoriler.at(k);
        const QRect baslik(k * kSutunGenisligi, 0, kSutunGenisligi, kBaslikYuksekligi);
        if (kat.GradyanRengi != kRenkYok) {
            QLinearGradient gecis(baslik.topLeft(), baslik.bottomLeft());
            gecis.setColorAt(0, kat.Renk != kRenkYok ? Renk(kat.Renk) : palette().color(QPalette::Window));
            gecis.setColorAt(1, Renk(kat.GradyanRengi));
            p.fillRect(baslik, gecis);
        }
        p.setPen(Renk(kat.YaziRengi));
        p.drawText(baslik.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, kat.Baslik);
        for (int d = 0; d < kat.Dugmeler.size(); ++d) {
            const QRect alan = DugmeAlani(k, d);
            // An installed handler replaces the default drawing of the button completely,
            // including its hover and selection colours.
            if (OnDugmeCiz) {
                OnDugmeCiz(this, p, k, d, alan);
                continue;
            }
            p.fillRect(alan.adjusted(2, 2, -2, -2), Renk(Secili(k, d)  ? SeciliRengi
                                                         : Sicak(k, d) ? SicakRengi
                                                                       : DugmeRengi));
            p.setPen(Renk(YaziRengi));
            p.drawText(alan.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
                       kat.Dugmeler.at(d).Baslik);
        }
    }
}

void TKategoriDugmeleri::keyPressEvent(QKeyEvent *olay)
{
    // The handler sees the key first. TMenuStili::TusIsle declines Enter because its text is not
    // printable, so Enter arrives at the test below and runs the button that typed digits have
    // selected.
    if (OnTusBasildi && OnTusBasildi(this, olay)) {
        olay->accept();
        return;
    }
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && fSeciliKategori >= 0) {
        DugmeCalistir(fSeciliKategori, fSeciliDugme);
        return;
    }
    QWidget::keyPressEvent(olay);
}

void TKategoriDugmeleri::mouseMoveEvent(QMouseEvent *olay)
{
    int k = -1, d = -1;
    Bul(olay->position().toPoint(), k, d);
    // Repaints when the hovered button changes, not on every mouse move.
    if (k != fSicakKategori || d != fSicakDugme) {
        fSicakKategori = k;
        fSicakDugme = d;
        update();
    }
    QWidget::mouseMoveEvent(olay);
}

void TKategoriDugmeleri::mousePressEvent(QMouseEvent *olay)
{
    int k = -1, d = -1;
    if (olay->button() == Qt::LeftButton && Bul(olay->position().toPoint(), k, d)) {
        DugmeSec(k, d);
        DugmeCalistir(k, d);
        return;
    }
    QWidget::mousePressEvent(olay);
}

void TKategoriDugmeleri::leaveEvent(QEvent *olay)
{
    fSicakKategori = fSicakDugme = -1;
    update();
    QWidget::leaveEvent(olay);
}

// ---- Menu style ----

TMenuStili &MenuStili()
{
    // One instance lives until the program ends; panels keep handlers that point to it.
    static TMenuStili stil;
    return stil;
}

// "&&" stands for a literal ampersand and is stepped over as a pair: "A && &B" gives B. Without an
// accelerator the answer is a null character.
QChar KisayolKarakteri(const QString &Baslik)
{
    for (qsizetype i = 0; i + 1 < Baslik.size(); ++i) {
        if (Baslik.at(i) != u'&')
            continue;
        if (Baslik.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return TurkceBuyukHarf(Baslik.at(i + 1));
    }
    return QChar();
}

void TMenuStili::TemaAyarla(TKategoriDugmeleri *Panel, int SutunAdedi)
{
    Q_UNUSED(SutunAdedi)
    if (!Panel)
        return;
    Panel->YazilanNumara.clear();
    // System colours: window (content), button face (groups), highlight (selection), window text.
    Panel->PanelRengi = RenkRGB(0xFF000005);
    Panel->DugmeRengi = RenkRGB(0xFF00000F);
    Panel->SicakRengi = Panel->SeciliRengi = RenkRGB(0xFF00000D);
    Panel->YaziRengi = RenkRGB(0xFF000008);
    for (TKategori &k : Panel->Kategoriler) {
        k.Renk = kRenkYok;
        k.GradyanRengi = RenkRGB(0xFF00000F);
        k.YaziRengi = 0xFF000008;
    }
    // Both handlers capture this, so the style object must outlive the panels it has themed.
    Panel->OnDugmeCiz = [this](TKategoriDugmeleri *p, QPainter &c, int k, int d, const QRect &a) {
        DugmeCiz(p, c, k, d, a);
    };
    Panel->OnTusBasildi = [this](TKategoriDugmeleri *p, QKeyEvent *o) { return TusIsle(p, o); };
    Panel->update();
}

// Numbers the buttons straight through the categories. It can be run again after buttons change,
// since an earlier number is stripped before the new one is written.
void TMenuStili::KategoriAyarla(TKategoriDugmeleri *Panel, int DefImgIndex)
{
    if (!Panel)
        return;
    int numara = 0;
    for (TKategori &k : Panel->Kategoriler) {
        for (TKategoriDugmesi &d : k.Dugmeler) {
            ++numara;
            QString baslik = d.Baslik;
            const qsizetype nokta = baslik.indexOf(QStringLiteral(". "));
            // Strips up to the first ". " only when a digit stands before it, so "03. Liste"
            // becomes "Liste" while "Ek. Liste" stays whole.
            if (nokta > 0 && baslik.at(nokta - 1).isDigit())
                baslik = baslik.mid(nokta + 2);
            // Keeps the last two characters of the padded number: 7 gives "007" and then "07", 12
            // gives "0012" and then "12". TusIsle reads exactly these two characters.
            d.Baslik = SagdanAl(QStringLiteral("00") + QString::number(numara), 2) + QStringLiteral(". ") + baslik;
            // An index already chosen is kept, so a second run with another DefImgIndex does not
            // change images set by the first.
            if (d.ResimIndeksi < 0)
                d.ResimIndeksi = DefImgIndex == -1 ? 35 : DefImgIndex;
        }
    }
    Panel->update();
}

// True means the key is used up and the panel does nothing more with it. Digits only select and
// wait for Enter, while an accelerator letter selects and runs at once.
bool TMenuStili::TusIsle(TKategoriDugmeleri *Panel, QKeyEvent *Olay)
{
    if (!Panel || !Olay)
        return false;
    if (Olay->key() == Qt::Key_Backspace || Olay->key() == Qt::Key_Delete) {
        Panel->YazilanNumara.clear();
        return true;
    }
    const QString metin = Olay->text();
    if (metin.size() != 1 || !metin.at(0).isPrint())
        return false;
    const QChar c = metin.at(0);
    if (c >= u'0' && c <= u'9') {
        // Digits accumulate: "1" selects button 01, and a following "2" makes 12 and selects that
        // one. If no button has the number the selection is cleared, but the digits stay until
        // Backspace or Delete empties them.
        Panel->YazilanNumara.append(c);
        const qint32 aranan = MetindenTamsayi(Panel->YazilanNumara);
        for (int k = 0; k < Panel->Kategoriler.size(); ++k)
            for (int d = 0; d < Panel->Kategoriler.at(k).Dugmeler.size(); ++d)
                if (MetindenTamsayi(Panel->Kategoriler.at(k).Dugmeler.at(d).Baslik.left(2)) == aranan) {
                    Panel->DugmeSec(k, d);
                    return true;
                }
        Panel->DugmeSec(-1, -1);
        return true;
    }
    const QChar buyuk = TurkceBuyukHarf(c);
    for (int k = 0; k < Panel->Kategoriler.size(); ++k)
        for (int d = 0; d < Panel->Kategoriler.at(k).Dugmeler.size(); ++d)
            if (KisayolKarakteri(Panel->Kategoriler.at(k).Dugmeler.at(d).Baslik) == buyuk) {
                Panel->DugmeSec(k, d);
                Panel->DugmeCalistir(k, d);
                return true;
            }
    return false;
}

void TMenuStili::DugmeCiz(TKategoriDugmeleri *Panel, QPainter &Cizici, int Kategori, int Dugme, const QRect &Alan)
{
    const TKategoriDugmesi &d = Panel->Kategoriler.at(Kategori).Dugmeler.at(Dugme);
    const QRect dis = Alan.adjusted(2, 2, -2, -2);
    const QRect ic = dis.adjusted(1, 1, -1, -1);
    Cizici.setPen(Panel->palette().color(QPalette::Mid));
    Cizici.setBrush(Qt::NoBrush);
    // drawRect paints its outline one pixel beyond the given width and height, hence the reduction
    // that keeps the border inside dis.
    Cizici.drawRect(dis.adjusted(0, 0, -1, -1));
    const bool vurgulu = Panel->Sicak(Kategori, Dugme) || Panel->Secili(Kategori, Dugme);
    Cizici.fillRect(ic, Renk(vurgulu ? Panel->SeciliRengi : Panel->DugmeRengi));
    int x = ic.left();
    if (!Panel->Resimler.isEmpty()) {
        const QImage &ornek = Panel->Resimler.first();
        const int h = ic.height() - 4;
        // The first image sets the proportions for the whole list. A button 26 high leaves ic 20
        // high and h = 16, so a 48 by 32 image is drawn 24 wide.
        const int w = ornek.height() > 0 ? h * ornek.width() / ornek.height() : h;
        const QRect resimAlani(ic.left() + 2, ic.top() + 2, w, h);
        if (d.ResimIndeksi >= 0 && d.ResimIndeksi < Panel->Resimler.size())
            Cizici.drawImage(resimAlani, Panel->Resimler.at(d.ResimIndeksi));
        // Moved on even when the button's own image index is out of range, so captions stay
        // aligned.
        x = resimAlani.right() + 1 + 6;
    }
    // Character by character: the accelerator is drawn bold and underlined, its "&" not at all.
    Cizici.setPen(Qt::black);
    const QFont duz = Panel->font();
    QFont kalin = duz;
    kalin.setBold(true);
    kalin.setUnderline(true);
    const QString &b = d.Baslik;
    for (qsizetype i = 0; i < b.size(); ++i) {
        QChar c = b.at(i);
        bool vurgu = false;
        if (c == u'&' && i + 1 < b.size() && b.at(i + 1) != u'&') {
            c = b.at(++i);
            vurgu = true;
        }
        Cizici.setFont(vurgu ? kalin : duz);
        const QFontMetrics olcu(Cizici.font());
        // drawText takes the baseline, so the ascent is added to the top of the vertically centred
        // line.
        const int y = ic.top() + qRound((ic.height() - olcu.height()) / 2.0) + olcu.ascent();
        Cizici.drawText(x, y, QString(c));
        x += olcu.horizontalAdvance(c);
    }
    // paintEvent goes on with the same painter for the next caption, which would otherwise inherit
    // the bold underlined font.
    Cizici.setFont(duz);
}

// ---- Frame watch ----

TFrameSaati::TFrameSaati(QObject *sahip) : QObject(sahip), fFrameDegisiklikTimer(new QTimer(this))
{
    fFrameDegisiklikTimer->setInterval(1000);
    connect(fFrameDegisiklikTimer, &QTimer::timeout, this, &TFrameSaati::KontrolEt);
    fFrameDegisiklikTimer->start();
}

// With Hesapla off, Degisti is left as others set it and just the comparison is made. The event
// fires on a flip in either direction, not on each tick while the state lasts.
void TFrameSaati::KontrolEt()
{
    if (!Izle || !Frame)
        return;
    if (Hesapla)
        Degisti = DegisenEditorVar(Frame);
    if (DegisiklikOlayi && Degisti != SonDegisti)
        DegisiklikOlayi(Frame);
    // Taken after the event, so if the handler itself resets Degisti, that new value becomes the
    // base and raises no second event.
    SonDegisti = Degisti;
}

// Relies on Qt's own modified flags, so it tells whether an editor was marked as edited, not
// whether its value differs from the stored one. Read-only, hidden and disabled editors are
// ignored.
bool TFrameSaati::DegisenEditorVar(QWidget *Frame)
{
    if (!Frame)
        return false;
    // findChildren descends into scroll areas and every other container.
    for (QWidget *w : Frame->findChildren<QWidget *>()) {
        // Visibility is judged relative to Frame, so edits are still found while Frame itself is
        // not showing.
        if (qobject_cast<QLabel *>(w) || !w->isVisibleTo(Frame) || !w->isEnabled())
            continue;
        if (auto *satir = qobject_cast<QLineEdit *>(w)) {
            if (!satir->isReadOnly() && satir->isModified())
                return true;
        } else if (auto *not1 = qobject_cast<QPlainTextEdit *>(w)) {
            if (!not1->isReadOnly() && not1->document()->isModified())
                return true;
        } else if (auto *not2 = qobject_cast<QTextEdit *>(w)) {
            if (!not2->isReadOnly() && not2->document()->isModified())
                return true;
        }
    }
    return false;
}

TFrameSaati *FrameSaati()
{
    // The application object owns the watch; the QPointer turns null when it is destroyed, so no
    // dangling pointer is handed out. The first call belongs after the QApplication is made, since
    // that becomes the parent.
    static QPointer<TFrameSaati> saat;
    if (!saat)
        saat = new TFrameSaati(qApp);
    return saat;
}
