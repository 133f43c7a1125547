/*
 * Turns key presses into arithmetic on texts and shows it in a modal dialog. Buttons and typed
 * characters both become a tag that passes through the window's TusaBas into the engine, and the
 * window then redraws its labels and tape from the engine's state. An operator such as "+" does
 * not compute at once: it finishes the operation pending before it and then waits for its own
 * right operand. A failed calculation sets an error state that blocks the other keys until "AC" or
 * "C". One dialog is reused, so each use must begin with Execute, which resets the engine and the
 * closing flags.
 */
#include "shell/HesapMakinesi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/Panel.h"
#include "framework/Velna.h"
#include "shell/Merkez.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString islemSimgesi(int k)
{
    switch (k) {
    case hiTopla:
        return QStringLiteral("+");
    case hiCikar:
        return QStringLiteral("-");
    case hiCarp:
        return QStringLiteral("×");
    case hiBol:
        return QStringLiteral("÷");
    case hiEsittir:
        return QStringLiteral("=");
    case hiYuzde:
        return QStringLiteral("%");
    case hiKarekok:
        return QStringLiteral("√");
    default:
        return QString();
    }
}

// The operation each operator key starts.
int tusIslemi(int tag)
{
    switch (tag) {
    case htArti:
        return hiTopla;
    case htEksi:
        return hiCikar;
    case htCarpi:
        return hiCarp;
    case htBolu:
        return hiBol;
    case htEsittir:
        return hiEsittir;
    case htYuzde:
        return hiYuzde;
    case htKarekok:
        return hiKarekok;
    default:
        return hiYok;
    }
}

// A conversion error of the entry: the calculator shows it like the division by zero, nothing is thrown.
struct TGecersizSayi
{
};

} // namespace

// ---- The engine ----

THesapMakinesiMotoru::THesapMakinesiMotoru()
    : mEkran(QStringLiteral("0")), mOncekiEkran(QStringLiteral("0")), mHafiza(QStringLiteral("0"))
{
    // Sets the shown text and puts the first line on the tape. islem and "C" write to the tape's
    // last line without a check, so the list must not be empty from here on.
    gecmisiYenile();
}

QChar THesapMakinesiMotoru::ondalik() const
{
    return BicimAyarlari().OndalikAyraci;
}

// With "." for grouping and "," for decimals, "-1234567,5" becomes "-1.234.567,5" and "0" becomes
// "0,". The sign is taken off first, because it would be counted as a digit and "-123" would come
// out as "-.123".
QString THesapMakinesiMotoru::Bicimle(const QString &Metin)
{
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const QChar binlik = BicimAyarlari().BinlikAyraci;
    const qsizetype konum = Metin.indexOf(ayrac);
    QString tam = konum < 0 ? Metin : Metin.left(konum);
    const QString kesir = konum < 0 ? QString() : Metin.mid(konum + 1);
    QString isaret;
    if (tam.startsWith(u'-')) {
        isaret = QStringLiteral("-");
        tam.remove(0, 1);
    }
    QString gruplu;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += binlik;
        gruplu += tam.at(i);
    }
    if (gruplu.isEmpty())
        gruplu = QStringLiteral("0");
    return isaret + gruplu + ayrac + kesir;
}

// Gives the text of the last refresh and not mEkran, which islem has already set back to "0" while
// the result is still on show.
QString THesapMakinesiMotoru::Ekran() const
{
    return hata ? QStringLiteral("Hata") : fGosterilen;
}

// A zero memory is looked for twice: by its formatted text, then by its value, which also catches
// forms such as "0,00".
QString THesapMakinesiMotoru::HafizaEkrani() const
{
    if (mHafiza.isEmpty())
        return QString();
    const QString bicimli = Bicimle(mHafiza);
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    if (bicimli == QString(u'0') + ayrac || bicimli == QString(ayrac))
        return QString();
    double deger = 0;
    if (KatiReelOku(mHafiza, deger) && deger == 0)
        return QString();
    return bicimli;
}

// Reads the label, so after 5 + 3 = it finds the shown "8," although mEkran is "0" again.
// "1.234,5" loses its grouping, and "Hata" leaves no digit, so the error state gives 0.
double THesapMakinesiMotoru::Sonuc() const
{
    // Only digits, the minus sign and the decimal separator count; the separator the display always ends with
    // reads as nothing.
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    QString kalan;
    for (const QChar c : Ekran())
        if (c.isDigit() || c == u'-' || c == ayrac)
            kalan += c;
    if (kalan.endsWith(ayrac))
        kalan.chop(1);
    double deger = 0;
    return KatiReelOku(kalan, deger) ? deger : 0;
}

// Reads an operand. Empty text or a lone separator counts as 0, so a cleared memory can be added
// to. Text that is no number, or a value that is not finite, throws TGecersizSayi, which islem and
// the memory keys catch.
double THesapMakinesiMotoru::sayi(const QString &metin)
{
    QString duz = metin;
    // Every grouping character goes: a money field's text may carry several.
    duz.remove(BicimAyarlari().BinlikAyraci);
    duz.remove(u' ');
    if (duz.isEmpty() || duz == QString(ondalik()))
        return 0;
    // An entry still being typed may end in the separator: "12," reads as 12.
    if (duz.endsWith(ondalik()))
        duz.chop(1);
    double deger = 0;
    if (!KatiReelOku(duz, deger) || !std::isfinite(deger))
        throw TGecersizSayi{};
    return deger;
}

QString THesapMakinesiMotoru::metin(double deger) const
{
    return ReeliMetneCevir(deger);
}

// Overwrites the tape's last line. A caller that wants to keep that line appends an empty one
// first, as islem and "C" do.
void THesapMakinesiMotoru::gecmisiYenile()
{
    fGosterilen = Bicimle(mEkran);
    if (Gecmis.isEmpty())
        Gecmis << Ekran();
    else
        Gecmis.last() = Ekran();
}

// Appends digits or the separator to mEkran. The sign is split off and put back at the end, so
// "-0" followed by 5 becomes "-5".
void THesapMakinesiMotoru::metinEkle(const QString &t)
{
    // A result of "%", the square root or a memory key is not typed further: a digit starts a new entry, so that
    // "5 M+ 3 M+" adds 3 to the memory, not 53.
    if (fYeniGiris) {
        mEkran = QStringLiteral("0");
        fYeniGiris = false;
    }
    QString e = mEkran.isEmpty() ? QStringLiteral("0") : mEkran;
    const QChar ayrac = ondalik();
    QString isaret;
    if (e.startsWith(u'-')) {
        isaret = QStringLiteral("-");
        e.remove(0, 1);
    }
    double deger = 1;
    KatiReelOku(e.endsWith(ayrac) ? e.chopped(1) : e, deger);
    const bool sifir = e.isEmpty() || deger == 0;
    // Zeros typed on a plain zero add nothing, so "0" does not grow to "000". After "0," they
    // count, or 0,05 could not be typed.
    if (sifir && e != QString(ayrac) && !e.startsWith(QString(u'0') + ayrac) &&
        (t == QLatin1String("0") || t == QLatin1String("00")))
        return;
    e += t;
    // Leading zeros go, unless the entry is nothing but zeros.
    qsizetype sifirlar = 0;
    while (sifirlar < e.size() && e.at(sifirlar) == u'0')
        ++sifirlar;
    if (sifirlar < e.size())
        e.remove(0, sifirlar);
    // The loop above also takes the zero before a separator: "0," shrinks to "," and gets its zero
    // back here.
    if (e.startsWith(ayrac))
        e.prepend(u'0');
    mEkran = isaret + e;
}

// Finishes the pending operation with mOncekiEkran on the left and mEkran on the right, keeps the
// result as the new left operand and leaves k pending. In 5 + 3 = the "+" finds nothing pending
// and makes "5" the left operand; the "=" then finds hiTopla and computes 8.
void THesapMakinesiMotoru::islem(int k)
{
    if (k >= hiTopla && k <= hiKarekok) {
        // The tape keeps the operand with its operator; a new line mirrors the display.
        Gecmis.last() = Bicimle(mEkran) + u' ' + islemSimgesi(k);
        Gecmis << QString();
    }
    const int bekleyen = SonIslem;
    try {
        mEkran.remove(BicimAyarlari().BinlikAyraci);
        const double sol = sayi(mOncekiEkran);
        switch (bekleyen) {
        case hiTopla:
            mEkran = metin(sol + sayi(mEkran));
            break;
        case hiCikar:
            mEkran = metin(sol - sayi(mEkran));
            break;
        case hiCarp:
            mEkran = metin(sol * sayi(mEkran));
            break;
        case hiBol: {
            const double bolen = sayi(mEkran);
            // Dividing a double by zero raises no exception but gives infinity or NaN, so the
            // error state has to be set by hand.
            if (bolen != 0) {
                mEkran = metin(sol / bolen);
            } else {
                hata = true;
                HataMetni = QStringLiteral("Sıfıra bölünemez.");
                mEkran = QString(u'0') + ondalik();
            }
            break;
        }
        case hiEsittir:
            mEkran = mOncekiEkran;
            break;
        default:
            break;
        }
        const auto solaAl = [this] {
            mOncekiEkran = mEkran.isEmpty() || mEkran == QString(ondalik()) ? QStringLiteral("0") : mEkran;
        };
        solaAl();
        // Percent and root act on the finished result: 200 + 10 % gives 210 and then 2,1, and 9 +
        // 16 √ gives 25 and then 5. While hiYuzde is pending "%" does not divide again, so 50 % %
        // stays at 0,5.
        if (k == hiYuzde && bekleyen != hiYuzde)
            mEkran = metin(sayi(mEkran) / 100);
        else if (k == hiKarekok) {
            const double deger = sayi(mEkran);
            if (deger < 0) {
                hata = true;
                HataMetni = QStringLiteral("Negatif sayının karekökü alınamaz.");
                mEkran = QStringLiteral("0");
            } else {
                mEkran = metin(std::sqrt(deger));
            }
        }
        solaAl();
    } catch (const TGecersizSayi &) {
        // After an unreadable number neither operand can be relied on, so both go back to "0".
        hata = true;
        HataMetni = QStringLiteral("Geçersiz sayı.");
        mEkran = QStringLiteral("0");
        mOncekiEkran = QStringLiteral("0");
    }
    SonIslem = k == hiBitir ? hiYok : k;
    // Must run while mEkran still holds the result. The entry is reset to "0" just below, and
    // refreshing after that would show "0," in place of the result.
    gecmisiYenile();
    // Percent, root and memory results stay in mEkran, so that a following operator can take them
    // as its operand; the flag makes a typed digit replace them.
    fYeniGiris = k == hiYuzde || k == hiKarekok || k == hiBitir;
    if (!fYeniGiris)
        mEkran = QStringLiteral("0");
    // Set after an error as well, so the window has to test hata before it closes.
    if (k == hiEsittir)
        EsittirBasildi = true;
}

// Serves the buttons, the keyboard and Baslat. Branches that edit the entry end in the refresh at
// the bottom. Operators return before it: islem has refreshed already and may have put the entry
// back to "0", which a second refresh would show.
void THesapMakinesiMotoru::TusaBas(int Tag)
{
    if (hata && Tag != htTumunuSil && Tag != htSil)
        return;
    const QChar ayrac = ondalik();
    if (Tag >= htSifir && Tag <= htDokuz) {
        metinEkle(QString::number(Tag));
    } else if (Tag == htCiftSifir) {
        metinEkle(QStringLiteral("00"));
    } else if (Tag == htOndalik) {
        if (!mEkran.contains(ayrac))
            metinEkle(QString(ayrac));
    } else if (const int k = tusIslemi(Tag); k != hiYok) {
        islem(k);
        return;
    } else if (Tag == htIsaret) {
        if (mEkran.isEmpty())
            mEkran = QStringLiteral("0");
        // Works on the text, zero included: "0" becomes "-0", so the sign can be chosen before the
        // digits.
        if (mEkran.startsWith(u'-'))
            mEkran.remove(0, 1);
        else
            mEkran.prepend(u'-');
    } else if (Tag == htTumunuSil) {
        // Clears the calculation and the tape but not the memory. The refresh at the bottom gives
        // the emptied tape its one line back.
        mEkran = QStringLiteral("0");
        mOncekiEkran = QStringLiteral("0");
        SonIslem = hiYok;
        fYeniGiris = false;
        hata = false;
        HataMetni.clear();
        Gecmis.clear();
    } else if (Tag == htSil) {
        // Only the entry and the error go; the left operand and SonIslem stay, so 5 + 3 C 4 =
        // gives 9.
        mEkran = QStringLiteral("0");
        fYeniGiris = false;
        hata = false;
        HataMetni.clear();
        Gecmis.last() = QStringLiteral("0 C");
        Gecmis << QString();
    } else if (Tag == htGeriSil) {
        fYeniGiris = false;
        if (!mEkran.isEmpty())
            mEkran.chop(1);
        // No separator is left at the end: one press turns "12,5" into "12". An emptied entry or a
        // bare minus sign falls back to "0".
        if (mEkran.endsWith(ayrac))
            mEkran.chop(1);
        if (mEkran.isEmpty() || mEkran == QLatin1String("-"))
            mEkran = QStringLiteral("0");
    } else if (Tag == htHafizaCagir) {
        mEkran = mHafiza.isEmpty() ? QStringLiteral("0") : mHafiza;
        mOncekiEkran = mEkran;
        fYeniGiris = true;
    } else if (Tag == htHafizayaEkle || Tag == htHafizadanCikar) {
        // The pending operation is finished first, so 5 + 3 M+ adds 8 and not 3. When that fails,
        // the memory stays as it was.
        islem(hiBitir);
        if (hata)
            return;
        try {
            const double hafiza = sayi(mHafiza);
            const double sol = sayi(mOncekiEkran);
            mHafiza = metin(Tag == htHafizayaEkle ? hafiza + sol : hafiza - sol);
        } catch (const TGecersizSayi &) {
            mHafiza = QStringLiteral("0");
        }
    } else if (Tag == htHafizayiSil) {
        mHafiza.clear();
    } else {
        return;
    }
    gecmisiYenile();
}

int THesapMakinesiMotoru::KarakterTusu(QChar Karakter)
{
    // isDigit also accepts the digits of other scripts; subtracting u'0' from those would give a
    // tag outside 0 to 9.
    if (Karakter.isDigit() && Karakter.unicode() < 128)
        return Karakter.unicode() - u'0';
    if (Karakter == u',' || Karakter == u'.' || Karakter == BicimAyarlari().OndalikAyraci)
        return htOndalik;
    switch (Karakter.unicode()) {
    case u'\r':
    case u'\n':
    case u'=':
        return htEsittir;
    case u'+':
        return htArti;
    case u'-':
        return htEksi;
    case u'*':
        return htCarpi;
    case u'/':
        return htBolu;
    case u'v':
    case u'V':
    case u'K':
    case u'k':
        return htKarekok;
    case u'A':
    case u'a':
        return htTumunuSil;
    case u'C':
    case u'c':
        return htSil;
    case u'D':
    case u'd':
        return htIsaret;
    case u'%':
        return htYuzde;
    case u'\b':
        return htGeriSil;
    default:
        return -1;
    }
}

// "1500*" makes "1500" the entry and then presses ×, so the next digits form the right operand.
// The operator is pressed after the value is in place, or it would act on "0". A text of only "-"
// leaves no value and subtracts from 0.
void THesapMakinesiMotoru::Baslat(const QString &Deger)
{
    QString deger = Deger;
    int isleci = -1;
    if (!deger.isEmpty()) {
        const QChar son = deger.back();
        if (son == u'*' || son == u'+' || son == u'-' || son == u'/') {
            isleci = KarakterTusu(son);
            deger = deger.chopped(1).trimmed();
        }
    }
    EsittirBasildi = false;
    // Also ends an error left from an earlier use, which would block the operator below. The
    // memory survives.
    TusaBas(htTumunuSil);
    if (!deger.isEmpty())
        mEkran = deger;
    gecmisiYenile();
    if (isleci >= 0)
        TusaBas(isleci);
}

// ---- The window ----

namespace {

struct TTusTanimi
{
    const char *Baslik;
    int Tag;
    int Satir, Sutun;
};

// The keys in their places: memory keys on top, the digits in the middle, the operators on the right.
const TTusTanimi kTuslar[] = {
    {"MC", htHafizayiSil, 0, 0},
    {"MR", htHafizaCagir, 0, 1},
    {"M-", htHafizadanCikar, 0, 2},
    {"M+", htHafizayaEkle, 0, 3},
    {"¬", htGeriSil, 0, 4},
    {"C", htSil, 1, 0},
    {"AC", htTumunuSil, 1, 1},
    {"±", htIsaret, 1, 2},
    {"Ö", htKarekok, 1, 3},
    {"%", htYuzde, 1, 4},
    {"7", 7, 2, 0},
    {"8", 8, 2, 1},
    {"9", 9, 2, 2},
    {"÷", htBolu, 2, 3},
    {"×", htCarpi, 2, 4},
    {"4", 4, 3, 0},
    {"5", 5, 3, 1},
    {"6", 6, 3, 2},
    {"-", htEksi, 3, 3},
    {"+", htArti, 3, 4},
    {"1", 1, 4, 0},
    {"2", 2, 4, 1},
    {"3", 3, 4, 2},
    {"=", htEsittir, 4, 3},
    {"0", 0, 5, 0},
    {"00", htCiftSifir, 5, 1},
    {".", htOndalik, 5, 2},
};

// Turns null by itself when the window is destroyed, for instance with its parent, so
// HesapMakinesi() makes a new one instead of returning a dead pointer.
QPointer<THesapMak_Sanal> gHesapMakinesi;

} // namespace

THesapMak_Sanal::THesapMak_Sanal(QWidget *ebeveyn) : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("HesapMak_Sanal"));
    setWindowTitle(QStringLiteral("HESAP MAKİNESİ"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The window is reused and its engine holds the memory, so closing must hide it and not delete
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The keys are large enough to be pressed with the mouse: one and a half times the usual size.
    QFont yazi = font();
    yazi.setPointSizeF(yazi.pointSizeF() * 1.5);
    setFont(yazi);

    auto *duzen = new QHBoxLayout(this);
    auto *sol = new QVBoxLayout;
    lblHafiza = new QLabel(this);
    lblHafiza->setObjectName(QStringLiteral("lblHafiza"));
    lblHafiza->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblHata = new QLabel(this);
    lblHata->setObjectName(QStringLiteral("lblHata"));
    lblHata->setStyleSheet(QStringLiteral("color: #c00000;"));
    auto *ustSatir = new QHBoxLayout;
    ustSatir->addWidget(lblHafiza);
    ustSatir->addStretch(1);
    ustSatir->addWidget(lblHata);
    sol->addLayout(ustSatir);
    lblEkran = new QLabel(this);
    lblEkran->setObjectName(QStringLiteral("lblEkran"));
    lblEkran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEkran->setFrameShape(QFrame::StyledPanel);
    lblEkran->setMinimumWidth(260);
    QFont ekranYazisi = yazi;
    ekranYazisi.setPointSizeF(yazi.pointSizeF() * 1.4);
    ekranYazisi.setBold(true);
    lblEkran->setFont(ekranYazisi);
    sol->addWidget(lblEkran);

    pnlTuslar = new TVelnaPanel(this);
    pnlTuslar->setObjectName(QStringLiteral("pnlTuslar"));
    pnlTuslar->SetCerceveSekli(tcsGirinti);
    pnlTuslar->SetBicim(tpbNormal);
    auto *tuslar = new QGridLayout(pnlTuslar);
    tuslar->setSpacing(3);
    for (const TTusTanimi &t : kTuslar) {
        auto *dugme = new QPushButton(QString::fromUtf8(t.Baslik), pnlTuslar);
        dugme->setObjectName(QStringLiteral("btnTus%1").arg(t.Tag));
        dugme->setProperty("Tag", t.Tag);
        // With no focus on the buttons, typed keys reach the dialog's keyPressEvent, and Space
        // cannot press the button that was clicked last.
        dugme->setFocusPolicy(Qt::NoFocus);
        dugme->setAutoDefault(false);
        const int yukseklik = t.Tag == htEsittir ? 2 : 1;
        tuslar->addWidget(dugme, t.Satir, t.Sutun, yukseklik, 1);
        connect(dugme, &QPushButton::clicked, this, [this, tag = t.Tag] { TusaBas(tag); });
    }
    // Tus finds a button by its object name and gives null before the button exists, so the tips
    // are set after the loop.
    Tus(htHafizayaEkle)->setToolTip(QStringLiteral("Hafızaya ekle"));
    Tus(htKarekok)->setToolTip(QStringLiteral("Karekök"));
    Tus(htGeriSil)->setToolTip(QStringLiteral("Son karakteri sil"));
    sol->addWidget(pnlTuslar, 1);
    duzen->addLayout(sol, 3);

    mGecmis = new QPlainTextEdit(this);
    mGecmis->setObjectName(QStringLiteral("mGecmis"));
    mGecmis->setReadOnly(true);
    mGecmis->setFocusPolicy(Qt::NoFocus);
    mGecmis->setPlaceholderText(QStringLiteral(" Hesaplama Geçmişi "));
    mGecmis->setToolTip(QStringLiteral(" Hesaplama Geçmişi "));
    mGecmis->setMinimumWidth(180);
    duzen->addWidget(mGecmis, 2);
    ekraniYenile();
}

QPushButton *THesapMak_Sanal::Tus(int Tag) const
{
    return findChild<QPushButton *>(QStringLiteral("btnTus%1").arg(Tag));
}

void THesapMak_Sanal::ekraniYenile()
{
    lblEkran->setText(Motor.Ekran());
    lblHafiza->setText(Motor.HafizaEkrani().isEmpty() ? QString() : QStringLiteral("M: ") + Motor.HafizaEkrani());
    lblHata->setText(Motor.HataMetni);
    mGecmis->setPlainText(Motor.Gecmis.join(u'\n'));
    // setPlainText leaves the cursor at the start; without this the newest line of a long tape
    // would be out of view.
    mGecmis->moveCursor(QTextCursor::End);
}

void THesapMak_Sanal::TusaBas(int Tag)
{
    // Pressing a key sets this flag but does not clear it, so an earlier "=" would otherwise close
    // the window on a later key.
    Motor.EsittirBasildi = false;
    Motor.TusaBas(Tag);
    ekraniYenile();
    // An error is no result: the field keeps its value until the calculator holds a number again.
    if (Motor.EsittirBasildi && fEsittirIleKapat && !Motor.hata) {
        fEsittirIleKapandi = true;
        accept();
    }
}

bool THesapMak_Sanal::Execute(const QString &Deger, bool EsittirIleKapat)
{
    fEsittirIleKapandi = false;
    fKapanisIslendi = false;
    fEsittirIleKapat = EsittirIleKapat;
    Motor.Baslat(Deger);
    ekraniYenile();
    if (const QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    ModalGoster(this);
    // Covers an end of the modal run that passed through neither done() nor closeEvent(); after
    // either of them it does nothing.
    kapanirken();
    return !EsittirIleKapat || fEsittirIleKapandi;
}

double THesapMak_Sanal::Sonuc() const
{
    return Motor.Sonuc();
}

// Called from done(), closeEvent() and Execute, and one closing can pass several of them. The flag
// lets only the first call write to the clipboard, until Execute resets it.
void THesapMak_Sanal::kapanirken()
{
    if (fKapanisIslendi)
        return;
    fKapanisIslendi = true;
    // What the calculator holds goes to the clipboard, a zero does not.
    QString deger = Motor.mEkran;
    // After "=" the entry is "0" and the result stands in the left operand: 5 + 3 = copies the 8.
    if (deger.isEmpty() || deger == QLatin1String("0"))
        deger = Motor.mOncekiEkran;
    if (!deger.isEmpty() && deger != QLatin1String("0") && !Motor.hata)
        QApplication::clipboard()->setText(deger);
}

void THesapMak_Sanal::done(int sonuc)
{
    kapanirken();
    QDialog::done(sonuc);
}

void THesapMak_Sanal::closeEvent(QCloseEvent *olay)
{
    kapanirken();
    QDialog::closeEvent(olay);
}

// A 500 x 400 window on a 1920 x 1080 screen at 0,0 can go as far as x = 1420 and y = 1080 - 400 +
// 154 = 834. Ctrl+End puts it there, while End alone changes only y. Ctrl with an arrow moves it
// by one pixel.
QPoint THesapMak_Sanal::TasimaKonumu(int Key, Qt::KeyboardModifiers Modifiers, const QRect &Pencere, const QRect &Ekran)
{
    const bool ctrl = Modifiers & Qt::ControlModifier;
    QPoint p = Pencere.topLeft();
    const int enSag = Ekran.left() + Ekran.width() - Pencere.width();
    // The window may hang below the screen's bottom by 154 pixels, no more.
    const int enAlt = Ekran.top() + Ekran.height() - Pencere.height() + 154;
    switch (Key) {
    case Qt::Key_Up:
        p.ry() -= ctrl ? 1 : 21;
        break;
    case Qt::Key_Down:
        p.ry() += ctrl ? 1 : 21;
        break;
    case Qt::Key_Left:
        p.rx() -= ctrl ? 1 : 20;
        break;
    case Qt::Key_Right:
        p.rx() += ctrl ? 1 : 20;
        break;
    case Qt::Key_Home:
        p.ry() = Ekran.top();
        if (ctrl)
            p.rx() = Ekran.left();
        break;
    case Qt::Key_End:
        p.ry() = enAlt;
        if (ctrl)
            p.rx() = enSag;
        break;
    default:
        return p;
    }
    // The left and top limits are applied last, so a window too large for the screen keeps its
    // top-left corner in view.
    p.rx() = qMax(Ekran.left(), qMin(p.x(), enSag));
    p.ry() = qMax(Ekran.top(), qMin(p.y(), enAlt));
    return p;
}

void THesapMak_Sanal::keyPressEvent(QKeyEvent *olay)
{
    switch (olay->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        TusaBas(htEsittir);
        return;
    case Qt::Key_Backspace:
        TusaBas(htGeriSil);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // move() places the window's frame, so the frame's rectangle is passed; the inner geometry
        // would shift the window by its title bar at each press.
        if (const QScreen *ekran = screen())
            move(TasimaKonumu(olay->key(), olay->modifiers(), frameGeometry(), ekran->geometry()));
        return;
    default:
        break;
    }
    const QString metin = olay->text();
    if (metin.size() == 1) {
        const int tag = THesapMakinesiMotoru::KarakterTusu(metin.at(0));
        if (tag >= 0) {
            TusaBas(tag);
            return;
        }
    }
    QDialog::keyPressEvent(olay);
}

THesapMak_Sanal *HesapMakinesi()
{
    if (!gHesapMakinesi)
        gHesapMakinesi = new THesapMak_Sanal(Merkez());
    return gHesapMakinesi;
}

// Asks the pointer directly, because HesapMakinesi() would create the window just to answer no.
bool HesapMakinesiAcik()
{
    return gHesapMakinesi && gHesapMakinesi->isVisible();
}
