/*
 * Cleans account codes and telephone numbers as they are typed, pasted or dropped. Code keys go
 * through HesapKoduTusu, and pasted or dropped text through HesapKoduYapistirmaMetni, before
 * QLineEdit sees them; the length limit is applied first. The telephone editor works on fYerler,
 * its ten digit places: a key changes the places, DegeriGuncelle derives fDeger from them,
 * GorunumuGuncelle redraws the mask, and the caret is set last because the redraw moves it. An
 * incomplete number is reported on Enter and on leaving the field.
 */
#include "framework/vxHesapKodu.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/EditorKayitlari.h"
#include "framework/MesajKutusu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace {

// Knows capitals only, so the case conversion must have run before; a small letter is refused.
bool HesapKoduKarakteriMi(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
        return true;
    switch (u) {
    case u'Ç':
    case u'Ğ':
    case u'İ':
    case u'Ö':
    case u'Ş':
    case u'Ü':
    case u' ':
    case u'@':
    case 8:
    case 9:
    case 13:
    case 27:
        return true;
    default:
        return false;
    }
}

void EksikTelefonUyarisi()
{
    MesajKutusuGoster(QStringLiteral("Girilen telefon numarası geçersizdir. Lütfen numarayı eksiksiz girmeye çalışın."),
                      QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

bool AraliklarMi(QChar c)
{
    return c == u' ' || c == u'@';
}

} // namespace

QChar HesapKoduTusu(const QString &metin, int konum, QChar tus, TvxKarakterTipi tip)
{
    // The conversions come before the test: a "." typed after "120" is judged as a blank, not as a
    // refused character.
    KarakterTipiniUygula(metin, tus, konum, tip);
    if (tus == u',' || tus == u'.')
        tus = u' ';
    if (!HesapKoduKarakteriMi(tus))
        return QChar();
    // At either end of the text the missing neighbour is a null character, which counts as no
    // separator.
    const QChar onceki = konum > 0 && konum <= metin.size() ? metin.at(konum - 1) : QChar();
    const QChar sonraki = konum >= 0 && konum < metin.size() ? metin.at(konum) : QChar();
    if (tus == u' ' && konum <= 0)
        return QChar();
    if (tus == u' ' && AraliklarMi(onceki))
        return QChar();
    // After a blank an "@" still passes, as in "120 @"; the rule for the blank above is stricter.
    if (tus == u'@' && onceki == u'@')
        return QChar();
    // The right-hand neighbour counts too: with the caret between "120" and " 01" a typed blank is
    // refused.
    if (AraliklarMi(tus) && AraliklarMi(sonraki))
        return QChar();
    return tus;
}

QString HesapKoduYapistirmaMetni(const QString &metin, int enFazla)
{
    QString temiz;
    for (QChar c : TurkceBuyukHarfeCevir(metin)) {
        if (c == u',' || c == u'.')
            c = u' ';
        if (HesapKoduKarakteriMi(c))
            temiz += c;
    }
    // The second pass works on the result of the first: five blanks become three, then one.
    temiz.replace(QStringLiteral("  "), QStringLiteral(" "));
    temiz.replace(QStringLiteral("   "), QStringLiteral(" "));
    // Cut last, so that the limit counts only characters that survive the cleaning.
    if (enFazla > 0)
        temiz.truncate(enFazla);
    return temiz;
}

// ---- TvxHesapKodu ----

TvxHesapKodu::TvxHesapKodu(QWidget *parent) : TvxButtonEdit(parent)
{
    KarakterTipi = ktBuyuk;
}

void TvxHesapKodu::UzunlukSiniriniUygula()
{
    // Without a limit the widget gets 32767, the default length of a QLineEdit.
    const int sinir = fProperties.MaxLength > 0 ? fProperties.MaxLength : 32767;
    if (maxLength() == sinir)
        return;
    // Changing the limit rewrites the text and moves the caret to its end; the user's place is kept.
    const int imlec = cursorPosition();
    // The start is -1 without a selection, which decides below whether selection or caret is
    // restored.
    const int secimBas = selectionStart(), secimUzunlugu = selectedText().size();
    setMaxLength(sinir);
    if (secimBas >= 0)
        setSelection(secimBas, secimUzunlugu);
    else
        setCursorPosition(imlec);
}

void TvxHesapKodu::Yapistir()
{
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    if (!veri || !veri->hasText())
        return;
    // The cleaning cuts the pasted text by itself; the widget's limit bounds it together with the
    // text already there.
    UzunlukSiniriniUygula();
    // Straight into the text: writing the cleaned text to the clipboard first would lose what the user copied.
    insert(HesapKoduYapistirmaMetni(veri->text(), fProperties.MaxLength));
}

void TvxHesapKodu::keyPressEvent(QKeyEvent *olay)
{
    // Caught first, because a paste types no character and would otherwise reach QLineEdit with
    // the uncleaned clipboard.
    if (olay->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            Yapistir();
        return;
    }
    const QChar yazilan = YazilanKarakter(olay);
    if (yazilan.isNull()) {
        QLineEdit::keyPressEvent(olay);
        return;
    }
    const QChar tus = HesapKoduTusu(text(), SecimBaslangici(this), yazilan, KarakterTipi);
    if (tus.isNull())
        return;
    UzunlukSiniriniUygula();
    if (tus == yazilan) {
        QLineEdit::keyPressEvent(olay);
        return;
    }
    QKeyEvent yeni = TusuDegistir(*olay, tus);
    QLineEdit::keyPressEvent(&yeni);
}

void TvxHesapKodu::contextMenuEvent(QContextMenuEvent *olay)
{
    QMenu *menu = createStandardContextMenu();
    // Qt gives the paste action this object name. Its own connections are removed, or the plain
    // paste would run beside Yapistir.
    if (QAction *yapistir = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(yapistir, &QAction::triggered, nullptr, nullptr);
        connect(yapistir, &QAction::triggered, this, &TvxHesapKodu::Yapistir);
    }
    // popup returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(olay->globalPos());
}

void TvxHesapKodu::dropEvent(QDropEvent *olay)
{
    if (isReadOnly() || !olay->mimeData()->hasText()) {
        olay->ignore();
        return;
    }
    UzunlukSiniriniUygula();
    // Setting the caret also clears the selection, so the dropped text is added at the drop point
    // and replaces nothing.
    setCursorPosition(cursorPositionAt(olay->position().toPoint()));
    insert(HesapKoduYapistirmaMetni(olay->mimeData()->text(), fProperties.MaxLength));
    olay->acceptProposedAction();
}

// ---- Telephone ----

QVariant TelefonRakamlari(const QVariant &deger)
{
    const QString metin = DegerdenMetin(deger);
    // "0 (212) 555 12 34" holds eleven digits; the last ten, "2125551234", remain and the leading
    // 0 falls away.
    QString rakamlar = SadeceRakamlar(metin);
    if (rakamlar.size() > TvxTelefonProperties::MaxLength)
        rakamlar = rakamlar.right(TvxTelefonProperties::MaxLength);
    if (rakamlar != metin)
        return rakamlar;
    return deger;
}

namespace {

// Places of the digits in the mask text "(ddd) ddd dd dd".
constexpr int TelefonYerleri[10] = {1, 2, 3, 6, 7, 8, 10, 11, 13, 14};
constexpr int TelefonMaskeUzunlugu = 15;

// yerler must hold ten characters, one for each digit place; a blank among them is shown as bos.
QString MaskeMetni(const QString &yerler, QChar bos)
{
    QString metin(TelefonMaskeUzunlugu, u' ');
    metin[0] = u'(';
    metin[4] = u')';
    for (int i = 0; i < 10; ++i)
        metin[TelefonYerleri[i]] = yerler.at(i) == u' ' ? bos : yerler.at(i);
    return metin;
}

// The first digit place at or after the text position, 10 when none.
int SonrakiYer(int konum)
{
    // Literals are passed over: position 4, the closing bracket, gives place 3, whose digit stands
    // at position 6.
    int i = 0;
    while (i < 10 && TelefonYerleri[i] < konum)
        ++i;
    return i;
}

} // namespace

// "5551234" is padded with three blanks on the left and comes out as "(   ) 555 12 34".
QString TelefonMaskesiyleYaz(const QString &rakamlar)
{
    const QString r = SadeceRakamlar(rakamlar).right(TvxTelefonProperties::MaxLength);
    if (r.isEmpty())
        return QString();
    return MaskeMetni(r.rightJustified(TvxTelefonProperties::MaxLength, u' '), u' ');
}

// textEdited is emitted for the user's edits and not for setText, so a redraw does not call
// MetniOku again.
TvxTelefon::TvxTelefon(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
    // The operation hook learns the telephone editors here at the latest.
    EditorKayitlariniYap();
    // Edits that bypass the keys (context menu, drops) are read back into the places.
    connect(this, &QLineEdit::textEdited, this, [this] { MetniOku(); });
    GorunumuGuncelle();
}

void TvxTelefon::YerleriDoldur(const QVariant &deger)
{
    fDeger = TelefonRakamlari(deger);
    fYerler = SadeceRakamlar(DegerdenMetin(fDeger)).right(10).rightJustified(10, u' ');
    GorunumuGuncelle();
}

void TvxTelefon::DegeriGuncelle()
{
    // The value does not keep the positions: "212" typed as the area code gives "212", and written
    // back it lands at the right end of the mask.
    QString rakamlar = fYerler;
    rakamlar.remove(u' ');
    fDeger = TelefonRakamlari(rakamlar);
}

void TvxTelefon::MetniOku()
{
    const QString metin = text();
    // A text still in the shape of the mask is read place by place, so gaps stay where they are.
    // From any other text the first ten digits are taken, filled in from the left.
    if (metin.size() == TelefonMaskeUzunlugu && metin.at(0) == u'(' && metin.at(4) == u')') {
        for (int i = 0; i < 10; ++i) {
            const QChar c = metin.at(TelefonYerleri[i]);
            fYerler[i] = c.isDigit() ? c : QChar(u' ');
        }
    } else {
        fYerler = SadeceRakamlar(metin).left(10).leftJustified(10, u' ');
    }
    const int imlec = cursorPosition();
    DegeriGuncelle();
    GorunumuGuncelle();
    setCursorPosition(qMin(imlec, int(text().size())));
}

void TvxTelefon::GorunumuGuncelle()
{
    const bool bos = fYerler.trimmed().isEmpty();
    if (hasFocus() || fProperties.AlwaysShowBlanksAndLiterals)
        setText(MaskeMetni(fYerler, u'_'));
    else
        setText(bos ? QString() : MaskeMetni(fYerler, u' '));
}

QVariant TvxTelefon::EditValue() const
{
    return DegerdenMetin(fDeger).isEmpty() ? QVariant() : fDeger;
}

void TvxTelefon::setEditValue(const QVariant &deger)
{
    YerleriDoldur(deger);
}

void TvxTelefon::setEditText(const QString &metin)
{
    YerleriDoldur(metin);
    DegeriGuncelle();
}

// "(__2) 555 12 34" passes, since places 0 to 2 are not examined; "(212) 555 12 3_" does not.
bool TvxTelefon::NumaraTamMi() const
{
    if (fYerler.trimmed().isEmpty())
        return true;
    // The area code may be left out; the seven places of the local number may not.
    for (int i = 3; i < 10; ++i)
        if (fYerler.at(i) == u' ')
            return false;
    return true;
}

bool TvxTelefon::GorunenDegeriDogrula()
{
    if (NumaraTamMi())
        return true;
    EksikTelefonUyarisi();
    return false;
}

// Takes text positions, bas included and son excluded: 2 to 7 empties the digits at 2, 3 and 6.
// The caller must update the value and the view afterwards.
void TvxTelefon::YerleriBosalt(int bas, int son)
{
    for (int i = 0; i < 10; ++i)
        if (TelefonYerleri[i] >= bas && TelefonYerleri[i] < son)
            fYerler[i] = u' ';
}

void TvxTelefon::focusInEvent(QFocusEvent *olay)
{
    QLineEdit::focusInEvent(olay);
    GorunumuGuncelle();
    if (fYerler.trimmed().isEmpty())
        setCursorPosition(TelefonYerleri[0]);
}

void TvxTelefon::focusOutEvent(QFocusEvent *olay)
{
    QLineEdit::focusOutEvent(olay);
    const bool tam = NumaraTamMi();
    GorunumuGuncelle();
    // The box comes after the focus change has settled; a modal box inside it would fight the new focus.
    if (!tam)
        QTimer::singleShot(0, this, [] { EksikTelefonUyarisi(); });
}

void TvxTelefon::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        if (!GorunenDegeriDogrula())
            return;
        QLineEdit::keyPressEvent(olay);
        return;
    }
    // Has to precede the editing branches: they write fYerler directly, where QLineEdit's own
    // read-only check does not reach.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(olay);
        return;
    }
    if (olay->matches(QKeySequence::Paste)) {
        // A paste replaces the whole number, wherever the caret stands.
        setEditText(QApplication::clipboard()->text());
        return;
    }
    const int secimBas = hasSelectedText() ? selectionStart() : cursorPosition();
    const int secimSon = hasSelectedText() ? selectionEnd() : cursorPosition();
    if (olay->key() == Qt::Key_Backspace || olay->key() == Qt::Key_Delete) {
        int imlec = secimBas;
        if (secimBas != secimSon) {
            YerleriBosalt(secimBas, secimSon);
        } else if (olay->key() == Qt::Key_Backspace) {
            // The last place before the caret: from position 6 that is place 2 at position 3,
            // across the bracket. Later digits do not move up.
            int i = SonrakiYer(secimBas) - 1;
            if (i >= 0) {
                fYerler[i] = u' ';
                imlec = TelefonYerleri[i];
            }
        } else if (const int i = SonrakiYer(secimBas); i < 10) {
            fYerler[i] = u' ';
        }
        DegeriGuncelle();
        GorunumuGuncelle();
        setCursorPosition(imlec);
        return;
    }
    const QChar tus = YazilanKarakter(olay);
    if (tus.isNull()) {
        // Moves, copies and the other shortcuts; cut and undo would rewrite the mask, so they are left out.
        if (!olay->matches(QKeySequence::Cut) && !olay->matches(QKeySequence::Undo) &&
            !olay->matches(QKeySequence::Redo))
            QLineEdit::keyPressEvent(olay);
        return;
    }
    if (!tus.isDigit())
        return;
    if (secimBas != secimSon)
        YerleriBosalt(secimBas, secimSon);
    const int i = SonrakiYer(secimBas);
    // Reached only without a selection, which would start at position 14 at the latest, where the
    // last place is; so nothing has been emptied yet.
    if (i >= 10)
        return;
    fYerler[i] = tus;
    DegeriGuncelle();
    GorunumuGuncelle();
    // After the third area-code digit the caret goes from position 3 to 6, over the bracket and
    // the blank.
    setCursorPosition(i + 1 < 10 ? TelefonYerleri[i + 1] : TelefonMaskeUzunlugu);
}
