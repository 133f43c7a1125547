/*
 * Turns a line edit into a field that behaves by its kind: number, amount, date, list, tick,
 * colour, spin and others. Typed keys go through keyPressEvent and KarakterIsle, text set by the
 * program through setText and Bicimle, variants through DegerYaz. Leaving goes through
 * AyrilmaDenetimi, which can refuse and mark an error. The text holds the value, and numbers,
 * dates and list positions are read back from it; a colour has its own member. While fIcYazim is
 * set, a text change reaches neither the grid nor OnChange. In a grid cell XGrid supplies the text
 * on entry and receives the changes.
 */
#include "components/kontroller/AkilliAlan.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "components/kontroller/Acilir.h"
#include "components/kontroller/CizilenDugme.h"
#include "components/kontroller/Renkler.h"
#include "framework/KucukKontroller.h"
#include "framework/TutarYazimi.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

QColor Renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

TRenk Aydinlat(TRenk r, int adim)
{
    auto kanal = [&](int kaydir) { return TRenk(std::clamp(int((r >> kaydir) & 0xFF) + adim, 0, 255)) << kaydir; };
    return kanal(0) | kanal(8) | kanal(16);
}

const QString SimgeFontu = QStringLiteral("Velna Program Simgeleri");

bool SayiTipi(TAlanTipi t)
{
    return t == atSayi || t == atPara;
}

} // namespace

// Held as a replaceable function, so that this field and the calendar picker take today from the
// same clock.
QDate (*TAkilliAlan::Bugun)() = [] { return QDate::currentDate(); };

// ---- TAkilliAlan ----

TAkilliAlan::TAkilliAlan(QWidget *parent) : QLineEdit(parent)
{
    const TRenk pencere = [this] {
        const QColor c = palette().color(QPalette::Base);
        return TRenk(c.red()) | TRenk(c.green()) << 8 | TRenk(c.blue()) << 16;
    }();
    ZeminAktif = ZeminInAktif = pencere;
    resize(121, 19);
    // setText does not send textEdited, so Degisti runs after typing and not after its own
    // regrouping.
    connect(this, &QLineEdit::textEdited, this, &TAkilliAlan::Degisti);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &metin) {
        // fIcYazim silences a stretch of code until it is lowered again; fDegismesin swallows one
        // change and resets itself. In both cases the grid and OnChange hear nothing, and the
        // error colour stays.
        if (fIcYazim)
            return;
        if (fDegismesin) {
            fDegismesin = false;
            return;
        }
        if (fHata) {
            fHata = false;
            RenkleriUygula();
        }
        if (XGrid)
            XGrid->AktifHucreyeYaz(metin);
        if (OnChange)
            OnChange(this);
    });
    RenkleriUygula();
}

bool TAkilliAlan::YaziAlmaz() const
{
    return fAlanTipi == atListe || fAlanTipi == atMetinSecim;
}

QString TAkilliAlan::IsaretMetni() const
{
    return font().family() == SimgeFontu ? QStringLiteral("b") : QStringLiteral("X");
}

void TAkilliAlan::setAlanTipi(TAlanTipi deger)
{
    // Setting the same kind again must change nothing; otherwise the spin limits, the picture and
    // the modified mark would be lost.
    if (deger == fAlanTipi)
        return;
    fAlanTipi = deger;
    setModified(false);
    switch (deger) {
    case atSayi:
    case atPara:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case atVergiNo:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case atHesapKodu:
        DugmeResmi = dr_Secim;
        break;
    case atTarih:
        setMaxLength(10);
        DugmeResmi = dr_Tarih;
        break;
    case atSpin:
        // The limits go back to their defaults here, so a caller sets them after the kind.
        Spin = TSpin();
        break;
    case atListe:
    case atMetinSecim:
        setCursor(Qt::ArrowCursor);
        // 32767 is QLineEdit's own default; it lifts the limit of 10 left by an earlier date kind.
        setMaxLength(32767);
        if (fDugmeGenisligi == 0)
            fDugmeGenisligi = 16;
        DugmeResmi = deger == atListe ? dr_ListeAsagiOk : dr_Secim;
        break;
    case atListeMetin:
        DugmeResmi = dr_ListeAsagiOk;
        break;
    case atRenk:
        setAlignment(Qt::AlignCenter);
        break;
    case atIsaret:
        setCursor(Qt::ArrowCursor);
        // The symbol font draws a tick for "b"; without it installed the field shows "X".
        if (QFontDatabase::families().contains(SimgeFontu)) {
            QFont f = font();
            f.setFamily(SimgeFontu);
            setFont(f);
        }
        break;
    case atMetin:
    case atTelefon:
    case atRakkam:
        break;
    }
    if (fMenuDugme)
        DugmeleriYerlestir();
    update();
}

void TAkilliAlan::setKarakterTipi(TKarakterTipi deger)
{
    fKarakterTipi = deger;
    setText(HarfCevir(text(), deger));
}

void TAkilliAlan::setOndalik(int deger)
{
    fOndalik = std::clamp(deger, 0, 15);
    setText(text());
}

// Gives the text as the field shows it, in an order that matters: star and unreadable texts leave
// before any number rule touches them, and the zero test comes last, on the finished number. The
// decimals are applied only while fOndalikKontroluYap is set. focusOutEvent raises it,
// focusInEvent lowers it and the value setters raise it round their own write, so a number is not
// padded while it is typed.
QString TAkilliAlan::Bicimle(const QString &metin) const
{
    QString s = metin;
    if (fAlanTipi == atIsaret)
        return s.isEmpty() ? s : IsaretMetni();
    if (Yildiz && s.trimmed() == QStringLiteral("*"))
        return s;
    // An unreadable number stays as typed: leaving refuses it instead of turning it into 0.
    if (SayiTipi(fAlanTipi) && !SayiOkunabilir(s))
        return s;
    // On the digits themselves: an amount of 19 digits keeps every one of them.
    if (SayiTipi(fAlanTipi) && fOndalik < 1)
        s = SayiMetniGrupla(s);
    if ((fAlanTipi == atPara || fAlanTipi == atSpin) && fOndalikKontroluYap && fOndalik > 0 && !s.trimmed().isEmpty())
        s = OndalikDuzenle(s, fOndalik);
    if (SayiTipi(fAlanTipi) && !Sifir) {
        const std::optional<TSayiRakamlari> r = AlanRakamlari(s);
        if (r && r->Sifir())
            s.clear();
    }
    return s;
}

// Hides QLineEdit::setText, which is not virtual: the formatting applies only to calls made
// through this class, and the class names the base version where it wants the raw text. The base
// version clears the modified mark, so it is set afterwards.
void TAkilliAlan::setText(const QString &deger)
{
    const QString yeni = Bicimle(deger);
    if (yeni != text()) {
        QLineEdit::setText(yeni);
        setModified(true);
    }
}

double TAkilliAlan::Extended() const
{
    return ParantezliSayiOku(text());
}

void TAkilliAlan::setExtended(double deger)
{
    // An empty field goes on even when its reading equals the value, as there is no text yet that
    // shows it.
    if (deger == Extended() && !text().isEmpty())
        return;
    if (fAlanTipi == atMetin)
        return;
    fOndalikKontroluYap = true;
    const QString grup = SayiGrupla(deger);
    setText(fOndalik > 0 ? OndalikDuzenle(grup, fOndalik) : grup);
    fOndalikKontroluYap = false;
}

// The variant's type follows the kind: atPara gives a Currency, atSayi its digits as text. A spin
// gives a qlonglong with 0 decimals, a Currency with 1 to 4, and text with 5 or more. Empty or
// unreadable numbers give an invalid variant, and so does an empty tick, which is not reported as
// false.
QVariant TAkilliAlan::Deger() const
{
    const QString s = text();
    if (Yildiz && s.trimmed() == QStringLiteral("*"))
        return s.trimmed();
    switch (fAlanTipi) {
    case atPara:
    case atSayi:
    case atSpin: {
        const std::optional<TSayiRakamlari> r = AlanRakamlari(s);
        if (!r || r->Bos())
            return {};
        if (fAlanTipi == atSayi || (fAlanTipi == atSpin && fOndalik > 4))
            return KanonikSayiMetni(*r);
        if (fAlanTipi == atSpin && fOndalik == 0) {
            const std::optional<qint64> n = RakamlardanTamsayi(*r);
            return n ? QVariant(qlonglong(*n)) : QVariant();
        }
        const std::optional<Currency> tutar = RakamlardanPara(*r);
        return tutar ? QVariant::fromValue(*tutar) : QVariant();
    }
    case atTarih: {
        const QDate d = Date();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case atRenk:
        return qlonglong(fRenk);
    case atIsaret:
        return s.isEmpty() ? QVariant() : QVariant(true);
    case atMetin:
    case atTelefon:
    case atVergiNo:
    case atHesapKodu:
    case atRakkam:
    case atListe:
    case atListeMetin:
    case atMetinSecim:
        break;
    }
    return s.isEmpty() ? QVariant() : QVariant(s);
}

void TAkilliAlan::setDeger(const QVariant &deger)
{
    if (!DegerYaz(deger))
        DegerAlinmadi(objectName(), deger);
}

// Each refusal comes before the first write, so after false the field still holds its old value
// and setDeger only reports.
bool TAkilliAlan::DegerYaz(const QVariant &deger)
{
    const bool bos = DegerBos(deger);
    if (fAlanTipi == atRenk) {
        const std::optional<TSayiRakamlari> r = bos ? std::nullopt : DegerRakamlari(deger);
        const std::optional<qint64> renk = r ? RakamlardanTamsayi(*r) : std::nullopt;
        // An empty variant is refused too, since this kind has no empty state; -1 is its automatic
        // colour.
        if (!renk || *renk < -1 || *renk > 0xFFFFFF)
            return false;
        setRenk(*renk);
        return true;
    }
    if (bos) {
        if (fAlanTipi == atListe)
            fItemIndex = -1;
        setText(QString());
        return true;
    }
    if (Yildiz && deger.typeId() == QMetaType::QString && deger.toString().trimmed() == QStringLiteral("*")) {
        setText(QStringLiteral("*"));
        return true;
    }
    switch (fAlanTipi) {
    case atPara:
    case atSayi:
    case atSpin: {
        const std::optional<TSayiRakamlari> r = DegerRakamlari(deger);
        // Refuses what Deger could not give back later: an amount outside Currency, or a whole
        // spin value outside qint64.
        if (!r || (fAlanTipi == atPara && !RakamlardanPara(*r)) ||
            (fAlanTipi == atSpin && fOndalik == 0 && !RakamlardanTamsayi(*r)))
            return false;
        // As setExtended writes a number: the field's decimals, grouped by its own rule.
        const QString grup = SayiMetniGrupla(RakamlarMetni(*r));
        fOndalikKontroluYap = true;
        setText(fOndalik > 0 ? OndalikDuzenle(grup, fOndalik) : grup);
        fOndalikKontroluYap = false;
        return true;
    }
    case atTarih: {
        const std::optional<QDate> d = DegerTarihi(deger);
        if (!d)
            return false;
        setDate(*d);
        return true;
    }
    case atIsaret: {
        const std::optional<bool> isaretli = DegerIsareti(deger);
        if (!isaretli)
            return false;
        setText(*isaretli ? IsaretMetni() : QString());
        return true;
    }
    case atRenk:
    case atMetin:
    case atTelefon:
    case atVergiNo:
    case atHesapKodu:
    case atRakkam:
    case atListe:
    case atListeMetin:
    case atMetinSecim:
        break;
    }
    const std::optional<QString> metin = DegerMetni(deger);
    if (!metin || (fAlanTipi == atRakkam &&
                   !std::all_of(metin->begin(), metin->end(), [](QChar c) { return c >= u'0' && c <= u'9'; })))
        return false;
    const QString yeni = HarfCevir(*metin, fKarakterTipi);
    if (fAlanTipi == atListe) {
        // The case is ignored and the list's spelling wins: ankara becomes Ankara if that is the
        // item. A text that is not in the list is still written, with fItemIndex at -1.
        const QString aranan = TurkceBuyukHarfeCevir(yeni);
        fItemIndex = -1;
        for (int i = 0; i < Liste.size(); ++i) {
            if (TurkceBuyukHarfeCevir(Liste.at(i)) == aranan) {
                setItemIndex(i);
                return true;
            }
        }
    }
    setText(yeni);
    return true;
}

QDate TAkilliAlan::Date() const
{
    if (fAlanTipi != atTarih)
        return {};
    // A copy of the state is passed, so reading a date leaves YuzYil and CalisilanAy alone,
    // whereas GecerliTarih stores them back.
    TTarihDurumu durum{YuzYil, CalisilanAy};
    return TarihMetniOku(TarihDuzenle(text(), durum, Bugun()));
}

void TAkilliAlan::setDate(const QDate &deger)
{
    if (fAlanTipi != atTarih || deger == Date())
        return;
    const QString a = BicimAyarlari().TarihAyraci;
    setText(deger.isValid()
                ? deger.toString(QStringLiteral("dd") + a + QStringLiteral("MM") + a + QStringLiteral("yyyy"))
                : QString());
}

// The text decides, not the stored index: with the items A, B and a and the text a the answer is
// 0. fItemIndex counts only when the text is not in the list.
int TAkilliAlan::ItemIndex() const
{
    const QString aranan = TurkceBuyukHarfeCevir(text());
    for (int i = 0; i < Liste.size(); ++i) {
        if (TurkceBuyukHarfeCevir(Liste.at(i)) == aranan)
            return i;
    }
    return text().isEmpty() ? -1 : fItemIndex;
}

void TAkilliAlan::setItemIndex(int deger)
{
    fItemIndex = deger;
    setText(deger >= 0 && deger < Liste.size() ? Liste.at(deger) : QString());
}

void TAkilliAlan::Clear()
{
    Liste.clear();
    fItemIndex = -1;
    // The text goes only for atListe, where it stands for a choice; other kinds lose their choices
    // and keep what was typed.
    if (fAlanTipi == atListe)
        setText(QString());
}

void TAkilliAlan::setBorderStyle(TAkilliAlanBorderStyle deger)
{
    fBorderStyle = deger;
    // Qt draws its frame only for bsSingle without XPStyle; paintEvent draws the XP and bsFrame
    // borders itself, and two frames would overlap.
    setFrame(deger == bsSingle && !XPStyle);
    if (fMenuDugme)
        DugmeleriYerlestir();
    update();
}

// The text is only a label here, Otomatik or empty, and is written silently. PopupKapandi sets the
// modified mark and calls OnSecimDegisti after a choice; this method does neither.
void TAkilliAlan::setRenk(qint64 deger)
{
    if (fAlanTipi != atRenk)
        return;
    fRenk = deger;
    fIcYazim = true;
    QLineEdit::setText(deger == -1 ? QStringLiteral("Otomatik") : QString());
    fIcYazim = false;
    RenkleriUygula();
}

TAyar *TAkilliAlan::Ayar() const
{
    return fAyar;
}

void TAkilliAlan::setAyar(TAyar *ayar)
{
    if (!ayar)
        return;
    fAyar = ayar;
    ZeminInAktif = ayar->Nesne_ZeminRengi;
    ZeminAktif = ayar->Nesne_AktifZeminRengi;
    MetinAktif = ayar->Nesne_AktifFont;
    if (ayar->Nesne_Font) {
        setFont(*ayar->Nesne_Font);
        const QColor c = ayar->Nesne_Font->resolveMask() ? palette().color(QPalette::Text) : QColor(Qt::black);
        MetinInAktif = TRenk(c.red()) | TRenk(c.green()) << 8 | TRenk(c.blue()) << 16;
    }
    RenkleriUygula();
}

void TAkilliAlan::RenkleriUygula()
{
    QPalette renkler = palette();
    TRenk zemin = fFocused ? ZeminAktif : ZeminInAktif;
    TRenk yazi = fFocused ? MetinAktif : MetinInAktif;
    // The later tests win: a colour field shows its own colour whether focused or not, and an
    // error colours the background whatever the kind.
    if (fAlanTipi == atRenk) {
        zemin = fRenk == -1 ? 0xFFFFFF : TRenk(fRenk);
        yazi = 0;
    }
    if (fHata)
        zemin = HataZemini;
    renkler.setColor(QPalette::Base, Renge(zemin));
    renkler.setColor(QPalette::Text, Renge(yazi));
    setPalette(renkler);
}

bool TAkilliAlan::TumuSecili() const
{
    return hasSelectedText() && selectionStart() == 0 && selectedText().size() == text().size();
}

void TAkilliAlan::HataGoster(int secimBasi, int secimBoyu)
{
    QApplication::beep();
    fHata = true;
    RenkleriUygula();
    // While the focus is leaving, it is taken back once the move has ended.
    if (!fAyriliyor)
        setFocus(Qt::OtherFocusReason);
    // Comes after setFocus, because focusInEvent may select the whole text and would undo this
    // selection.
    setSelection(secimBasi, secimBoyu);
}

bool TAkilliAlan::GecerliTarih()
{
    TTarihDurumu durum{YuzYil, CalisilanAy};
    const TTarihDenetimi d = TarihDenetle(text(), durum, TarihDonemi, Bugun());
    YuzYil = durum.YuzYil;
    CalisilanAy = durum.CalisilanAy;
    // A valid date, perhaps completed, is announced as an ordinary change; a refused one is
    // written silently, so the grid does not take it over.
    fIcYazim = !d.Gecerli;
    QLineEdit::setText(d.Metin);
    fIcYazim = false;
    if (!d.Gecerli)
        HataGoster(d.SecimBasi, d.SecimBoyu);
    return d.Gecerli;
}

// Says whether the field may be left; on false the error is already shown. Kinds other than
// number, amount, date and spin pass. Keys, Tab and the loss of focus each ask it, so it can run
// more than once for one departure.
bool TAkilliAlan::AyrilmaDenetimi()
{
    const QString s = text().trimmed();
    if (SayiTipi(fAlanTipi) && !(Yildiz && s == QStringLiteral("*")) && !SayiOkunabilir(text())) {
        HataGoster(0, int(text().size()));
        return false;
    }
    if (fAlanTipi == atTarih) {
        if (Yildiz && s == QStringLiteral("*"))
            return true;
        if (s == QStringLiteral("*")) {
            QLineEdit::setText(QString());
            return true;
        }
        return GecerliTarih();
    }
    if (fAlanTipi == atSpin && !SpinSinirIcinde(Extended(), Spin.Min, Spin.Max)) {
        HataGoster(0, int(text().size()));
        return false;
    }
    return true;
}

bool TAkilliAlan::focusNextPrevChild(bool sonraki)
{
    // True tells Qt that Tab has been dealt with, so the focus stays on the refused text.
    if (!AyrilmaDenetimi())
        return true;
    return QLineEdit::focusNextPrevChild(sonraki);
}

void TAkilliAlan::focusInEvent(QFocusEvent *olay)
{
    QLineEdit::focusInEvent(olay);
    // Noted before the early return, as mousePressEvent needs it on each focus.
    fTiklamaOdagi = olay->reason() == Qt::MouseFocusReason;
    // fFocused is still set when the focus comes back from a picker, from another window or after
    // a refusal. None of these is a new entry: going on would replace the typed text by the grid's
    // and select it.
    if (fFocused)
        return;
    fOndalikKontroluYap = false;
    if (XGrid) {
        fIcYazim = true;
        QLineEdit::setText(XGrid->AktifHucreMetni());
        fIcYazim = false;
    }
    if (AutoSelect && fAlanTipi != atListe)
        selectAll();
    fInsert = true;
    if (Sifir && (fAlanTipi == atPara || fAlanTipi == atSpin) && text() == QStringLiteral("0"))
        QLineEdit::setText(QString());
    fFocused = true;
    RenkleriUygula();
}

void TAkilliAlan::focusOutEvent(QFocusEvent *olay)
{
    QLineEdit::focusOutEvent(olay);
    // A picker of our own or another window taking the focus is no leaving.
    if (olay->reason() == Qt::PopupFocusReason || olay->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (!fFocused)
        return;
    if (!AyrilmaDenetimi()) {
        // Queued, so that the focus comes back only after Qt has finished moving it. fFocused
        // stays set, and focusInEvent therefore leaves the text alone.
        QMetaObject::invokeMethod(
            this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return;
    }
    // The order counts: with the flag up, setText adds the decimals, then the grid gets the
    // finished text, and OnExit sees both done. The grid is written here even when formatting
    // changed nothing, as textChanged is not sent then.
    fOndalikKontroluYap = true;
    setText(text());
    fFocused = false;
    RenkleriUygula();
    if (XGrid)
        XGrid->AktifHucreyeYaz(text());
    if (OnExit)
        OnExit(this);
}

void TAkilliAlan::SpinAdim(double adim)
{
    const double yeni = SpinAdimla(Extended(), adim, Spin.Min, Spin.Max);
    if (yeni != Extended() || text().isEmpty())
        setExtended(yeni);
    setModified(true);
    if (OnSecimDegisti)
        OnSecimDegisti(this);
    else if (OnChange)
        OnChange(this);
}

// Regroups the whole part of an amount after a typed key. Nothing is done right after a separator
// or with the cursor in the decimals, where the groups cannot change. AnlamliKonum carries the
// cursor over, since added blanks shift it: when 1234 becomes 1 234, its end moves from 4 to 5.
void TAkilliAlan::Degisti(const QString &metin)
{
    if (fAlanTipi != atPara || !fFocused)
        return;
    if (metin.endsWith(u',') || metin.endsWith(u'.'))
        return;
    const int ayrac = int(metin.indexOf(BicimAyarlari().OndalikAyraci));
    const int imlec = cursorPosition();
    if (ayrac >= 0 && imlec > ayrac)
        return;
    const QString grup = TamKismiGrupla(metin);
    if (grup == metin)
        return;
    const int yeniImlec = AnlamliKonum(metin, imlec, grup);
    fIcYazim = true;
    QLineEdit::setText(grup);
    fIcYazim = false;
    setCursorPosition(yeniImlec);
}

// True means that the key has been dealt with, and that includes dropping it; false hands it back
// to keyPressEvent. The steps run from the case change through the filters of each kind to the
// insertion, so a filter sees the converted letter.
bool TAkilliAlan::KarakterIsle(QKeyEvent *olay)
{
    if (olay->text().isEmpty())
        return false;
    QChar c = olay->text().at(0);
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    if (c == u' ' && ctrl)
        return true;
    if (c.unicode() < 32 && c != u'\b')
        return false;
    if (fAlanTipi == atIsaret) {
        if (c == u' ')
            setText(text().isEmpty() ? IsaretMetni() : QString());
        return true;
    }
    const QString s = text();
    const int imlec = cursorPosition();
    const QChar onceki = imlec > 0 ? s.at(imlec - 1) : QChar();
    switch (fKarakterTipi) {
    case ktBuyuk:
        c = TurkceBuyukHarf(c);
        break;
    case ktKucuk:
        c = TurkceKucukHarf(c);
        break;
    case ktIlkHarfBuyuk:
    case ktSadeceIlkHarfBuyuk:
        // Both kinds raise the first letter of a word; only ktSadeceIlkHarfBuyuk lowers the
        // others, while ktIlkHarfBuyuk leaves them as typed.
        if (s.isEmpty() || imlec == 0 || TumuSecili() || KelimeBasiMi(onceki))
            c = TurkceBuyukHarf(c);
        else if (fKarakterTipi == ktSadeceIlkHarfBuyuk)
            c = TurkceKucukHarf(c);
        break;
    case ktNormal:
        break;
    }
    const bool yildizSerbest = Yildiz && c == u'*' && (s.isEmpty() || TumuSecili());
    const bool yildizli = fAlanTipi == atSayi || fAlanTipi == atPara || fAlanTipi == atHesapKodu ||
                          fAlanTipi == atRakkam || fAlanTipi == atTarih;
    const bool hesapYildizi = fAlanTipi == atHesapKodu && Yildiz && (s.isEmpty() || (imlec == 0 && TumuSecili()));
    if (!hesapYildizi) {
        if (yildizli && s.trimmed() == QStringLiteral("*"))
            return true;
        if (SayiTipi(fAlanTipi) && !yildizSerbest) {
            if (!(c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'(' || c == u')'))
                return true;
            // The minus is not inserted where the cursor stands but changes the sign of the whole
            // number. With everything selected it goes on and replaces the text as the start of a
            // new one.
            if (c == u'-' && !TumuSecili()) {
                const QString yeni = IsaretDegistir(s);
                QLineEdit::setText(yeni);
                setCursorPosition(AnlamliKonum(s, imlec, yeni));
                return true;
            }
            if (c == u'(' || c == u')') {
                const QString yeni = ParantezDegistir(s);
                QLineEdit::setText(yeni);
                setCursorPosition(AnlamliKonum(s, imlec, yeni));
                return true;
            }
            if (c == u'.' || c == u',') {
                // Either key types the decimal separator; one behind it and three digits parts the thousands
                // instead (with a blank, as the field groups them).
                TutarAyracTusu(this, olay, u' ');
                return true;
            }
        }
        if (fAlanTipi == atRakkam && !yildizSerbest && !c.isDigit())
            return true;
        if (fAlanTipi == atHesapKodu) {
            if (c == u' ' && s.isEmpty())
                return true;
            // In an account code a full stop or hyphen turns into a blank while / and % stay, and
            // a second blank in a row is dropped.
            if (!yildizSerbest && c != u'/' && c != u'%' &&
                (c.unicode() < '0' || (c.unicode() >= ':' && c.unicode() <= '?')))
                c = u' ';
            if (c == u' ' && onceki == u' ')
                return true;
        }
        if (!fInsert && imlec < s.size() && !isReadOnly() && !YaziAlmaz() && fAlanTipi != atRenk) {
            // Overwriting: the character right of the cursor is selected, so insert replaces it.
            // At the end of the text the normal path appends.
            setSelection(imlec, 1);
            insert(QString(c));
            return true;
        }
        if (fAlanTipi == atListe && !Liste.isEmpty() && c != u' ') {
            const QChar harf = TurkceBuyukHarf(c);
            const int bas = ItemIndex();
            // Starts behind the present choice and wraps, so the same letter pressed again goes on
            // to the next match. With three items and bas at 2 it tries 0, 1 and at last 2 itself.
            for (int k = 1; k <= Liste.size(); ++k) {
                const int i = (bas + k + int(Liste.size())) % int(Liste.size());
                if (!Liste.at(i).isEmpty() && TurkceBuyukHarf(Liste.at(i).at(0)) == harf) {
                    setItemIndex(i);
                    break;
                }
            }
            return true;
        }
    }
    if (fAlanTipi == atRenk || isReadOnly() || YaziAlmaz())
        return true;
    // Puts the date separator in by itself: 12 followed by 3 gives 12.3, and 12.03 followed by 2
    // gives 12.03.2, with a full stop as separator.
    if (fAlanTipi == atTarih && c.isDigit() && !s.isEmpty() && s.back().isDigit() && (s.size() == 2 || s.size() == 5) &&
        !hasSelectedText()) {
        QLineEdit::setText(s + BicimAyarlari().TarihAyraci);
        end(false);
    }
    if (c == u'\b') {
        backspace();
        return true;
    }
    insert(QString(c));
    // Autocompletion from the list: the rest of the first item that begins with the text is selected.
    if (OtomatikTamamlama && !Liste.isEmpty() && fAlanTipi != atListe && cursorPosition() == text().size()) {
        const QString aranan = TurkceBuyukHarfeCevir(text());
        for (const QString &oge : std::as_const(Liste)) {
            if (TurkceBuyukHarfeCevir(oge.left(aranan.size())) == aranan) {
                const int konum = cursorPosition();
                QLineEdit::setText(oge);
                // The negative length leaves the cursor where typing stopped: An completed to
                // Ankara gives setSelection(6, -4), cursor at 2, and the next key replaces kara.
                setSelection(int(oge.size()), konum - int(oge.size()));
                break;
            }
        }
    }
    return true;
}

// The branches are ranked and their order counts: first the check on leaving, then the grid, the
// pickers and list steps, moving between fields, and typing last.
void TAkilliAlan::keyPressEvent(QKeyEvent *olay)
{
    const int eskiIndeks = ItemIndex();
    if (fKeyDownYok) {
        fKeyDownYok = false;
        QLineEdit::keyPressEvent(olay);
        return;
    }
    const int tus = olay->key();
    const bool alt = olay->modifiers() & Qt::AltModifier;
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    const bool acilirli =
        fAlanTipi == atTarih || fAlanTipi == atListe || fAlanTipi == atListeMetin || fAlanTipi == atRenk;
    // Marks a key that the grid must not see: Alt+Down, which opens the picker here, or a move
    // that the check has refused.
    bool alikonan = alt && tus == Qt::Key_Down && acilirli;
    if ((enter || tus == Qt::Key_Up || tus == Qt::Key_Down || tus == Qt::Key_PageUp || tus == Qt::Key_PageDown) &&
        !alt && !AyrilmaDenetimi())
        alikonan = true;
    if (fHata && alikonan && !alt)
        return;
    // The grid is asked before the field's own handling, and true means it used the key. While the
    // list picker is open it is passed over.
    if (XGrid && !alikonan && !PopupListe()->isVisible() && XGrid->EditorKeyDown(olay))
        return;
    if (acilirli && alt && (tus == Qt::Key_Down || tus == Qt::Key_Up)) {
        if (tus == Qt::Key_Down)
            PopupAc();
        return;
    }
    if (fAlanTipi == atRenk && tus == Qt::Key_Space) {
        PopupAc();
        return;
    }
    if (fAlanTipi == atSpin && !XGrid && alt && (tus == Qt::Key_Up || tus == Qt::Key_Down)) {
        SpinAdim(tus == Qt::Key_Up ? Spin.Artis : -Spin.Artis);
        return;
    }
    if (fAlanTipi == atListe && !Liste.isEmpty() && !alt) {
        // Left and Right step through the choices, Up and Down only when GecisTuslari does not use
        // them for moving between fields. The steps stop at both ends; from -1 either direction
        // gives 0.
        const bool geri = tus == Qt::Key_Left || (!GecisTuslari && tus == Qt::Key_Up);
        const bool ileri = tus == Qt::Key_Right || (!GecisTuslari && tus == Qt::Key_Down);
        if (geri || ileri) {
            const int i = ItemIndex();
            setItemIndex(geri ? std::max(0, i - 1) : std::min(int(Liste.size()) - 1, i + 1));
            if (ItemIndex() != eskiIndeks && OnSecimDegisti)
                OnSecimDegisti(this);
            return;
        }
        if (!GecisTuslari && (tus == Qt::Key_Up || tus == Qt::Key_Down))
            return;
    }
    if (tus == Qt::Key_Space && (alt || ctrl)) {
        // One of the three happens, in this order; DugmeBasildi, by contrast, can do several for
        // one click.
        if (acilirli)
            PopupAc();
        else if (OnDugmeBasildi)
            OnDugmeBasildi(this);
        else if (XGrid)
            XGrid->EditorDugmesineBas();
        return;
    }
    if (tus == Qt::Key_Space && fAlanTipi == atListe) {
        PopupAc();
        return;
    }
    if (tus == Qt::Key_Space && fAlanTipi == atMetinSecim) {
        if (OnDugmeBasildi)
            OnDugmeBasildi(this);
        return;
    }
    if (tus == Qt::Key_Insert) {
        fInsert = !fInsert;
        return;
    }
    if (alikonan)
        return;
    if (GecisTuslari && !XGrid && (enter || tus == Qt::Key_Up || tus == Qt::Key_Down) && !ctrl) {
        // The base version is called because the check has already run above for these keys
        // without Alt; the override would run it again.
        QLineEdit::focusNextPrevChild(tus != Qt::Key_Up);
        return;
    }
    if (fAlanTipi == atListe || fAlanTipi == atRenk || fAlanTipi == atMetinSecim || fAlanTipi == atIsaret)
        end(false);
    if (isReadOnly())
        return;
    if (!ctrl && !alt && KarakterIsle(olay)) {
        setModified(true);
        if (OnSecimDegisti && (fAlanTipi != atListe || ItemIndex() != eskiIndeks))
            OnSecimDegisti(this);
        return;
    }
    if (olay->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(olay);
        setModified(true);
        if (OnSecimDegisti)
            OnSecimDegisti(this);
        return;
    }
    if (YaziAlmaz() && (tus == Qt::Key_Backspace || tus == Qt::Key_Delete || olay->matches(QKeySequence::Cut)))
        return;
    QLineEdit::keyPressEvent(olay);
}

void TAkilliAlan::resizeEvent(QResizeEvent *olay)
{
    QLineEdit::resizeEvent(olay);
    if (fMenuDugme)
        DugmeleriYerlestir();
}

void TAkilliAlan::setDugmeGenisligi(int deger)
{
    fDugmeGenisligi = deger;
    if (deger == 0) {
        delete fMenuDugme;
        delete fSpinDugme;
        // The two buttons come and go together, and other methods test fMenuDugme alone to know
        // whether they exist, so both go to null.
        fMenuDugme = fSpinDugme = nullptr;
        setTextMargins(0, 0, 0, 0);
        return;
    }
    if (!fMenuDugme) {
        fMenuDugme = new TXPControlButton(this);
        fSpinDugme = new TXPControlButton(this);
        for (TXPControlButton *d : {fMenuDugme, fSpinDugme}) {
            d->SetCaption(QString());
            d->hide();
            d->setEnabled(isEnabled() && !isReadOnly());
            d->OnClick = [this](TXPControlButton *dugme) { DugmeBasildi(dugme); };
        }
    }
    DugmeleriYerlestir();
}

void TAkilliAlan::DugmeleriYerlestir()
{
    if (!fMenuDugme)
        return;
    const int genislik = std::abs(fDugmeGenisligi);
    if (genislik == 0) {
        fMenuDugme->hide();
        fSpinDugme->hide();
        return;
    }
    switch (fAlanTipi) {
    case atListe:
    case atListeMetin:
        fMenuDugme->SetOtomatikDugmeResmi(dr_ListeAsagiOk);
        break;
    case atMetinSecim:
        fMenuDugme->SetOtomatikDugmeResmi(dr_Secim);
        break;
    case atTarih:
        fMenuDugme->SetOtomatikDugmeResmi(dr_Tarih);
        break;
    case atSpin:
        fMenuDugme->SetOtomatikDugmeResmi(dr_Spin_Yukari);
        break;
    case atRenk:
        fMenuDugme->SetOtomatikDugmeResmi(dr_Renk);
        break;
    default:
        fMenuDugme->SetOtomatikDugmeResmi(DugmeResmi);
        break;
    }
    const bool kenarlik = fBorderStyle != bsNone;
    const bool spin = fAlanTipi == atSpin;
    for (TXPControlButton *d : {fMenuDugme, fSpinDugme}) {
        const TRenk taban = d == fMenuDugme ? ZeminInAktif : (fFocused ? ZeminAktif : ZeminInAktif);
        d->CustomColors().SetOutRect(Renge(RengiAydinlat(taban, -64)));
        d->CustomColors().SetBtnFirst(Renge(RengiAydinlat(taban, 48)));
        d->CustomColors().SetBtnLast(Renge(RengiAydinlat(taban, -48)));
    }
    fMenuDugme->setGeometry(DugmeDikdortgeni(size(), kenarlik, fDugmeGenisligi, spin, false));
    fMenuDugme->show();
    if (spin) {
        if (DugmeResmi != dr_Spin_Asagi)
            fSpinDugme->SetOtomatikDugmeResmi(dr_Spin_Asagi);
        fSpinDugme->setGeometry(DugmeDikdortgeni(size(), kenarlik, fDugmeGenisligi, true, true));
        fSpinDugme->show();
    } else {
        fSpinDugme->hide();
    }
    // Keeps the text from running under the button: a width of 16 leaves a margin of 17.
    setTextMargins(0, 0, genislik + 1, 0);
}

void TAkilliAlan::DugmeBasildi(TXPControlButton *dugme)
{
    if (fAlanTipi == atTarih || fAlanTipi == atListe || fAlanTipi == atListeMetin || fAlanTipi == atRenk)
        PopupAc();
    if (!hasFocus())
        return;
    if (fAlanTipi == atSpin)
        SpinAdim(dugme == fMenuDugme ? Spin.Artis : -Spin.Artis);
    if (OnDugmeBasildi)
        OnDugmeBasildi(this);
    if (XGrid)
        XGrid->EditorDugmesineBas();
}

void TAkilliAlan::PopupAc()
{
    if (isReadOnly())
        return;
    fGirisMetni = text();
    fGirisRengi = fRenk;
    // The shared picker outlives the field; if the field is deleted while the picker is open, the
    // call back does nothing.
    QPointer<TAkilliAlan> ben(this);
    auto kapandi = [ben] {
        if (ben)
            ben->PopupKapandi();
    };
    if (fAlanTipi == atRenk) {
        TPopupRenk *p = PopupRenk();
        p->RenkTablosuTipi = RenkTablosuTipi;
        p->Renk = fRenk;
        p->OnClosed = kapandi;
        p->Popup(this);
        return;
    }
    if (fAlanTipi == atTarih) {
        TPopupTakvim *p = PopupTakvim();
        // GecerliTarih may rewrite the text, so it has to run before TarihMetniOku reads it. An
        // empty or refused text gives an invalid date, and the calendar opens on today.
        p->Tarih = !text().trimmed().isEmpty() && GecerliTarih() ? TarihMetniOku(text()) : QDate();
        p->OnClosed = kapandi;
        p->Popup(this);
        return;
    }
    TPopupListe *p = PopupListe();
    if (fAlanTipi == atListe || fAlanTipi == atListeMetin) {
        p->Text = text();
        p->setOgeler(Liste);
    }
    p->RenkMetinInAktif = MetinInAktif;
    p->RenkMetinAktif = MetinAktif;
    p->RenkZeminAktif = ZeminAktif;
    QPalette renkler = p->palette();
    renkler.setColor(QPalette::Window, Renge(ZeminInAktif));
    p->setPalette(renkler);
    p->EnAzGenislik = width();
    p->OnClosed = kapandi;
    p->Popup(this);
}

// Runs after a cancel as well as after a choice, so each kind looks at Selected before it takes
// the result from the shared picker.
void TAkilliAlan::PopupKapandi()
{
    const QString eskiMetin = text();
    if (fAlanTipi == atRenk) {
        if (PopupRenk()->Selected && PopupRenk()->Renk != fRenk) {
            setRenk(PopupRenk()->Renk);
            if (OnSecimDegisti)
                OnSecimDegisti(this);
        }
        if (fRenk != fGirisRengi)
            setModified(true);
        update();
        return;
    }
    if (fAlanTipi == atTarih) {
        if (PopupTakvim()->Selected && PopupTakvim()->Tarih.isValid()) {
            const QString a = BicimAyarlari().TarihAyraci;
            setText(PopupTakvim()->Tarih.toString(QStringLiteral("dd") + a + QStringLiteral("MM") + a +
                                                  QStringLiteral("yyyy")));
            if (text() != eskiMetin && OnSecimDegisti)
                OnSecimDegisti(this);
        }
        selectAll();
    } else if (fAlanTipi == atListe || fAlanTipi == atListeMetin) {
        TPopupListe *p = PopupListe();
        // Enter on nothing keeps the text rather than writing the marker into the field.
        if (p->Selected && p->Text != TPopupListe::BosSecim()) {
            const int eskiIndeks = fItemIndex;
            setText(p->Text);
            fItemIndex = p->ItemIndex;
            // Two equal items differ only in position, so the index is compared as well.
            if ((text() != eskiMetin || fItemIndex != eskiIndeks) && OnSecimDegisti)
                OnSecimDegisti(this);
        }
        if (fAlanTipi == atListeMetin)
            selectAll();
    }
    // A mark from before the opening survives, also when the picker was cancelled.
    setModified(text() != fGirisMetni || isModified());
    RenkleriUygula();
}

void TAkilliAlan::paintEvent(QPaintEvent *olay)
{
    QLineEdit::paintEvent(olay);
    QPainter p(this);
    if (fBorderStyle != bsSingle || XPStyle) {
        if (XPStyle) {
            p.setPen(QColor(192, 192, 192));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else if (fBorderStyle == bsFrame) {
            p.setPen(Renge(CerceveRengi));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    if (fAlanTipi == atRenk) {
        const int b = fMenuDugme && fMenuDugme->isVisible() ? fMenuDugme->width() : 0;
        // Without focus the outline takes the field's colour, or ZeminInAktif for the automatic
        // one. With focus each channel is 48 darker, so 0xFFFFFF gives 207 three times, and the
        // automatic colour gets black.
        QColor renk = fRenk == -1 ? Renge(ZeminInAktif) : Renge(TRenk(fRenk));
        if (fFocused)
            renk = fRenk == -1 ? QColor(Qt::black) : Renge(Aydinlat(TRenk(fRenk), -48));
        p.setPen(renk);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(2, 2), QPoint(width() - 2 - b - 1, height() - 2 - 1)));
        if (height() >= 12)
            p.drawRect(QRect(QPoint(3, 3), QPoint(width() - 3 - b - 1, height() - 3 - 1)));
    }
}

void TAkilliAlan::mousePressEvent(QMouseEvent *olay)
{
    // Qt gives the focus before the press arrives: a press that brought the focus only focuses.
    const bool odakliydi = hasFocus() && !fTiklamaOdagi;
    // Used up here, so that the next click on the focused field opens its picker.
    fTiklamaOdagi = false;
    const bool seciciGibi = fAlanTipi == atIsaret || isReadOnly() || YaziAlmaz();
    if (seciciGibi && olay->button() == Qt::RightButton)
        return;
    QLineEdit::mousePressEvent(olay);
    setFocus(Qt::MouseFocusReason);
    if (olay->button() == Qt::LeftButton && odakliydi && (fAlanTipi == atListe || fAlanTipi == atRenk) &&
        !PopupListe()->isVisible())
        PopupAc();
}

void TAkilliAlan::mouseReleaseEvent(QMouseEvent *olay)
{
    QLineEdit::mouseReleaseEvent(olay);
    if (fAlanTipi == atIsaret && olay->button() == Qt::LeftButton) {
        setText(text().isEmpty() ? IsaretMetni() : QString());
        end(false);
    }
}

void TAkilliAlan::mouseDoubleClickEvent(QMouseEvent *olay)
{
    if (fAlanTipi == atIsaret || isReadOnly() || YaziAlmaz() || fAlanTipi == atRenk)
        return;
    QLineEdit::mouseDoubleClickEvent(olay);
}

// The caller owns the menu: contextMenuEvent deletes it after exec, since as a child of the field
// it would otherwise stay until the field goes.
QMenu *TAkilliAlan::KisayolMenusuHazirla()
{
    auto *menu = new QMenu(this);
    const bool dolu = !text().isEmpty();
    auto ekle = [&](const QString &ad, const QString &kisayol, bool etkin, auto islem) {
        QAction *a = menu->addAction(ad, this, islem);
        a->setShortcut(QKeySequence(kisayol));
        a->setEnabled(etkin);
    };
    ekle(QStringLiteral("Geri Al"), QStringLiteral("Alt+Backspace"), isUndoAvailable(), [this] { undo(); });
    menu->addSeparator();
    ekle(QStringLiteral("Kes"), QStringLiteral("Ctrl+X"), dolu && !isReadOnly(), [this] { cut(); });
    ekle(QStringLiteral("Kopyala"), QStringLiteral("Ctrl+C"), dolu, [this] { copy(); });
    const QClipboard *pano = QGuiApplication::clipboard();
    ekle(QStringLiteral("Yapıştır"), QStringLiteral("Ctrl+V"), pano && !pano->text().isEmpty() && !isReadOnly(),
         [this] {
             paste();
             // paste() does not pass through keyPressEvent, so the mark and the call are repeated
             // as for Ctrl+V.
             setModified(true);
             if (OnSecimDegisti)
                 OnSecimDegisti(this);
         });
    menu->addSeparator();
    ekle(QStringLiteral("Tümünü Seç"), QString(), dolu, [this] { selectAll(); });
    return menu;
}

void TAkilliAlan::contextMenuEvent(QContextMenuEvent *olay)
{
    QMenu *menu = KisayolMenusuHazirla();
    menu->exec(olay->globalPos());
    delete menu;
}
