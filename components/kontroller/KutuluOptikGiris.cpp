#include "components/kontroller/KutuluOptikGiris.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/TutarYazimi.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Halves to the even neighbour, as all geometry of the field rounds.
int Yuvarla(double deger)
{
    return static_cast<int>(std::nearbyint(deger));
}

bool OndalikAyiraciMi(QChar c)
{
    return c == u',' || c == u'.' || c == u'/' || c == u':' || c == u';' || c == u'\\';
}

bool Rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool HepsiRakam(const QString &s)
{
    return std::all_of(s.begin(), s.end(), Rakam);
}

QString Rakamlari(const QString &s)
{
    QString r;
    for (QChar c : s)
        if (Rakam(c))
            r += c;
    return r;
}

// The whole part one further from zero, its sign kept as OptikTamKisimDegeri reads it.
QString TamKismaBirEkle(const QString &tamKisim)
{
    const bool eksi = tamKisim.contains(u'-') || (tamKisim.startsWith(u'(') && tamKisim.endsWith(u')'));
    QString tam = Rakamlari(tamKisim);
    QString bes = QStringLiteral("5");
    RakamlariYuvarla(tam, bes, 0);
    return (eksi ? QStringLiteral("-") : QString()) + tam;
}

// The separators the boxes take for the decimal one.
const QString KutuAyraclari = QStringLiteral(".,;:!*");

} // namespace

QString OptikMetinDuzelt(const QString &metin, bool sifirGoster)
{
    if (metin == QLatin1String("0") && !sifirGoster)
        return QString();
    return TurkceBuyukHarfeCevir(metin);
}

double OptikTamKisimDegeri(const QString &metin)
{
    if (metin.isEmpty() || metin == QLatin1String(","))
        return 0;
    bool eksi = metin.contains(u'-') || (metin.startsWith(u'(') && metin.endsWith(u')'));
    QString sayi;
    bool ayracGeldi = false;
    for (int i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (OndalikAyiraciMi(c)) {
            if (i > 0 && OndalikAyiraciMi(metin.at(i - 1)))
                return 0;
            if (ayracGeldi)
                return 0;
            ayracGeldi = true;
            sayi += u'.';
        } else if (c.isDigit()) {
            sayi += c;
        }
    }
    double deger = 0;
    if (sayi.isEmpty() || !KatiReelOku(sayi, deger, u'.'))
        return 0;
    return eksi ? -deger : deger;
}

QString OptikKarakterler(const QString &metin, int karakterSayisi, int ondalik, bool sifirGoster, TYanastir yanastir)
{
    const int tam = qBound(1, karakterSayisi, 255);
    const int n = tam + qMax(0, ondalik);
    QString karakterler;
    if (ondalik <= 0) {
        karakterler = metin;
    } else {
        int ayrac = -1;
        for (int i = 0; i < metin.size() && ayrac < 0; ++i)
            if (KutuAyraclari.contains(metin.at(i)))
                ayrac = i;
        QString tamKisim = ayrac < 0 ? metin : metin.left(ayrac);
        QString kesir = ayrac < 0 ? QString() : metin.mid(ayrac + 1);
        if (!kesir.isEmpty()) {
            // The fraction rounded on its digits to the decimal boxes; a carry goes into the whole part, away from
            // zero for a negative one. A fraction that is no digits reads as 0.
            const int basamak = qMin(ondalik, 12);
            QString tasan = QStringLiteral("0");
            QString rakamlar = HepsiRakam(kesir) ? kesir : QString();
            RakamlariYuvarla(tasan, rakamlar, basamak);
            if (tasan != u"0")
                tamKisim = TamKismaBirEkle(tamKisim);
            kesir = rakamlar.leftJustified(basamak, u'0');
        }
        if (OptikTamKisimDegeri(tamKisim) == 0)
            tamKisim = sifirGoster ? QStringLiteral("0") : QString();
        const QChar dolgu = tamKisim.isEmpty() ? QChar() : QChar(u'0');
        if (!dolgu.isNull())
            while (kesir.size() < ondalik)
                kesir += dolgu;
        karakterler = tamKisim + kesir;
    }
    karakterler = karakterler.left(n);
    return yanastir == ynSol ? karakterler.leftJustified(n, u' ') : karakterler.rightJustified(n, u' ');
}

QString OptikTutarMetni(const QString &metin)
{
    if (const std::optional<TYazilanSayi> y = YazilanSayiOku(metin)) {
        TSayiRakamlari r{y->Negatif, y->Tam, y->Kesir};
        while (r.Kesir.endsWith(u'0'))
            r.Kesir.chop(1);
        return RakamlarMetni(r);
    }
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const qsizetype konum = metin.indexOf(ayrac);
    QString tam;
    for (QChar c : metin.left(konum < 0 ? metin.size() : konum))
        if (Rakam(c) || c == u'-')
            tam += c;
    TSayiRakamlari r;
    r.Kesir = konum < 0 ? QString() : metin.mid(konum + 1).trimmed();
    if (tam.startsWith(u'-')) {
        r.Negatif = true;
        tam.remove(0, 1);
    }
    r.Tam = tam;
    if (!HepsiRakam(r.Tam) || !HepsiRakam(r.Kesir))
        return QStringLiteral("0");
    qsizetype n = r.Kesir.size();
    while (n > 0 && r.Kesir.at(n - 1) == u'0')
        --n;
    r.Kesir.truncate(n);
    return RakamlarMetni(r);
}

std::optional<TSayiRakamlari> OptikRakamlar(const QString &metin, int ondalik)
{
    QString s = metin.trimmed();
    TSayiRakamlari r;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        r.Negatif = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (s.startsWith(u'-')) {
        r.Negatif = true;
        s.remove(0, 1);
    }
    // a typed amount, grouped or not; failing that, any of the boxes' separators stands for the decimal one
    if (const std::optional<TYazilanSayi> y = YazilanSayiOku(s); y && !y->Negatif && !s.startsWith(u'+'))
        return RakamlariOndalikla({r.Negatif, y->Tam, y->Kesir}, std::max(ondalik, 0));
    qsizetype konum = -1;
    for (qsizetype i = 0; i < s.size() && konum < 0; ++i)
        if (KutuAyraclari.contains(s.at(i)))
            konum = i;
    r.Tam = konum < 0 ? s : s.left(konum);
    r.Tam.remove(u' ');
    r.Kesir = konum < 0 ? QString() : s.mid(konum + 1);
    if (!HepsiRakam(r.Tam) || !HepsiRakam(r.Kesir))
        return std::nullopt;
    if (r.Bos())
        return r;
    return RakamlariOndalikla(r, std::max(ondalik, 0));
}

double OptikKutuGenisligi(int genislik, int karakterSayisi, int ondalik, int aralik)
{
    const int n = qBound(1, karakterSayisi, 255) + qMax(0, ondalik);
    return (genislik - (n - 1) * double(qMax(1, aralik)) - (ondalik > 0 ? 5 : 0)) / n;
}

QList<TOptikKutu> OptikKutular(int genislik, int karakterSayisi, int ondalik, int aralik)
{
    const int tam = qBound(1, karakterSayisi, 255);
    const int n = tam + qMax(0, ondalik);
    const double ara = qMax(1, aralik);
    const double d = ondalik > 0 ? 5 : 0;
    const double w = OptikKutuGenisligi(genislik, karakterSayisi, ondalik, aralik);
    const double adim = w + ara;
    QList<TOptikKutu> kutular;
    kutular.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double x = i * adim + (i >= tam ? d : 0);
        const double araBasi = (i == tam - 1 && ondalik > 0) ? x + w + d : x + w;
        kutular.append({Yuvarla(x), Yuvarla(x + w), Yuvarla(araBasi + ara)});
    }
    return kutular;
}

// The editor laid over the field: a single-line text or amount field whose Enter, Up and Down move on in the
// form's tab order.
class TOptikEditor : public QLineEdit
{
public:
    explicit TOptikEditor(TOptikGiris *alan) : QLineEdit(alan), fAlan(alan) { setFrame(false); }

protected:
    void keyPressEvent(QKeyEvent *olay) override
    {
        switch (olay->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusNextChild();
            return;
        case Qt::Key_Up:
            focusPreviousChild();
            return;
        default:
            // an amount's separator keys as every amount field takes them; the boxes draw the dots
            if (fAlan->Ondalik() > 0 && TutarAyracTusu(this, olay))
                return;
            QLineEdit::keyPressEvent(olay);
        }
    }
    void focusInEvent(QFocusEvent *olay) override
    {
        RenkleriKur(true);
        QLineEdit::focusInEvent(olay);
        if (olay->reason() != Qt::MouseFocusReason)
            selectAll();
    }
    void focusOutEvent(QFocusEvent *olay) override
    {
        QLineEdit::focusOutEvent(olay);
        // A pop-up of the editor's own (its context menu) does not end the editing.
        if (olay->reason() != Qt::PopupFocusReason && Bitti)
            Bitti();
    }

public:
    void RenkleriKur(bool aktif)
    {
        QPalette p = palette();
        p.setColor(QPalette::Base, aktif ? fAlan->AktifZeminRengi : fAlan->KutuRengi());
        p.setColor(QPalette::Text, aktif ? fAlan->AktifMetinRengi : fAlan->palette().color(QPalette::WindowText));
        setPalette(p);
    }
    std::function<void()> Bitti;

private:
    TOptikGiris *fAlan;
};

TOptikGiris::TOptikGiris(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

TOptikGiris::~TOptikGiris() = default;

void TOptikGiris::SetTabStop(bool tabStop)
{
    fTabStop = tabStop;
    if (!fEditor || fEditor->isHidden())
        setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

QLineEdit *TOptikGiris::Editor() const
{
    return fEditor;
}

void TOptikGiris::SetMetin(const QString &metin)
{
    if (metin == fMetin)
        return;
    const QString yeni = OptikMetinDuzelt(metin, fSifirGoster);
    fMetin = yeni;
    if (fEditor && fEditor->text() != yeni)
        fEditor->setText(yeni);
    update();
}

QVariant TOptikGiris::Deger() const
{
    if (fOndalik <= 0)
        return fMetin.isEmpty() ? QVariant() : QVariant(fMetin);
    const std::optional<TSayiRakamlari> r = OptikRakamlar(fMetin, fOndalik);
    const std::optional<Currency> c = r && !r->Bos() ? RakamlardanPara(*r) : std::nullopt;
    return c ? QVariant::fromValue(*c) : QVariant();
}

void TOptikGiris::setDeger(const QVariant &deger)
{
    if (!DegerYaz(deger))
        DegerAlinmadi(objectName(), deger);
}

bool TOptikGiris::DegerYaz(const QVariant &deger)
{
    if (DegerBos(deger)) {
        SetMetin(QString());
        return true;
    }
    if (fOndalik <= 0) {
        const std::optional<QString> m = DegerMetni(deger);
        if (!m)
            return false;
        SetMetin(*m);
        return true;
    }
    const std::optional<TSayiRakamlari> r = DegerRakamlari(deger);
    if (!r || !RakamlardanPara(*r))
        return false;
    SetMetin(OptikTutarMetni(RakamlarMetni(RakamlariOndalikla(*r, fOndalik))));
    return true;
}

void TOptikGiris::SetKarakterSayisi(int sayi)
{
    fKarakterSayisi = qBound(1, sayi, 255);
    update();
}

void TOptikGiris::SetOndalik(int ondalik)
{
    fOndalik = qMax(0, ondalik);
    update();
}

void TOptikGiris::SetAralik(int aralik)
{
    fAralik = qMax(1, aralik);
    update();
}

void TOptikGiris::SetYanastir(TYanastir yanastir)
{
    fYanastir = yanastir;
    update();
}

void TOptikGiris::SetKutuRengi(const QColor &renk)
{
    fKutuRengi = renk;
    update();
}

void TOptikGiris::SetZeminRengi(const QColor &renk)
{
    fZeminRengi = renk;
    update();
}

void TOptikGiris::SetNoktaRengi(const QColor &renk)
{
    fNoktaRengi = renk;
    update();
}

void TOptikGiris::SetSifirGoster(bool goster)
{
    fSifirGoster = goster;
    update();
}

void TOptikGiris::SetIkaz(bool ikaz)
{
    if (ikaz == fIkaz)
        return;
    fIkaz = ikaz;
    if (ikaz) {
        if (!fIkazZamanlayici) {
            fIkazZamanlayici = new QTimer(this);
            fIkazZamanlayici->setInterval(1000);
            connect(fIkazZamanlayici, &QTimer::timeout, this, &TOptikGiris::IkazZamanlayiciTik);
        }
        fIkazEvresi = true;
        fIkazZamanlayici->start();
    } else {
        delete fIkazZamanlayici;
        fIkazZamanlayici = nullptr;
        fIkazEvresi = false;
    }
    repaint();
}

void TOptikGiris::IkazZamanlayiciTik()
{
    fIkazEvresi = !fIkazEvresi;
    repaint();
}

void TOptikGiris::paintEvent(QPaintEvent *)
{
    fKarakterSayisi = KarakterSayisi();
    fAralik = Aralik();
    QPainter p(this);
    // The band under the comma and any pixels the rounding leaves are the gap colour too.
    p.fillRect(rect(), fZeminRengi);
    p.setFont(font());
    const QFontMetrics olcu(font());
    const int tam = fKarakterSayisi;
    const QString karakterler = OptikKarakterler(fMetin, tam, fOndalik, fSifirGoster, fYanastir);
    const QList<TOptikKutu> kutular = OptikKutular(width(), tam, fOndalik, fAralik);
    const double w = OptikKutuGenisligi(width(), tam, fOndalik, fAralik);
    const int ust = Yuvarla((height() - olcu.height()) / 2.0);
    const int h = height();
    const bool noktaVar = fNoktaRengi.isValid() && fNoktaRengi.alpha() > 0;
    int sayac = 0;
    for (int i = int(kutular.size()) - 1; i >= 0; --i) {
        const TOptikKutu &k = kutular.at(i);
        p.fillRect(QRect(k.Sol, 0, k.Sag - k.Sol, h), fIkazEvresi ? IkazZeminRengi : fKutuRengi);
        const QString c(karakterler.at(i));
        p.setPen(fIkazEvresi ? IkazMetinRengi : palette().color(QPalette::WindowText));
        const int x = k.Sol + Yuvarla((w - olcu.horizontalAdvance(c)) / 2.0);
        p.drawText(x, ust + olcu.ascent(), c);
        if (i == tam - 1 && fOndalik > 0) {
            const int boslukSol = k.AralikSag - fAralik;
            p.fillRect(QRect(boslukSol, 0, k.AralikSag - boslukSol, h), fZeminRengi);
            if (noktaVar) {
                p.fillRect(QRect(boslukSol - 2, h - 3, 2, 2), fNoktaRengi);
                p.fillRect(QRect(boslukSol - 3, h - 1, 2, 1), fNoktaRengi);
            }
        } else if (i != tam - 1) {
            p.fillRect(QRect(k.Sag, 0, k.AralikSag - k.Sag, h), fZeminRengi);
            if (i < tam - 1 && ++sayac % 3 == 0 && noktaVar)
                p.fillRect(QRect(k.Sag, h - 3, 2, 2), fNoktaRengi);
        }
    }
}

void TOptikGiris::focusInEvent(QFocusEvent *olay)
{
    QFrame::focusInEvent(olay);
    EditoruAc();
}

void TOptikGiris::mousePressEvent(QMouseEvent *olay)
{
    QFrame::mousePressEvent(olay);
    if (isEnabled())
        EditoruAc();
}

void TOptikGiris::EditoruAc()
{
    // Focus and the mouse press both open it: the second finds it open already.
    if (fEditor && fEditor->isVisible()) {
        fEditor->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!fEditor) {
        fEditor = new TOptikEditor(this);
        // Typing goes straight into the value, without conversion or repaint: the editor covers the boxes.
        connect(fEditor, &QLineEdit::textEdited, this, [this](const QString &metin) { fMetin = metin; });
        fEditor->Bitti = [this] { EditordenCikildi(); };
        // Right after the field in the tab order, so that moving on from the editor reaches the field's neighbours.
        setTabOrder(this, fEditor);
    }
    fEditor->hide();
    fEditor->setFont(font());
    fEditor->setAlignment((fYanastir == ynSol ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    fEditor->setFrame(Cerceveli);
    // an amount may be typed with its thousands separators
    fEditor->setMaxLength(KarakterSayisi() + 3 + (fOndalik > 0 ? (KarakterSayisi() - 1) / 3 : 0));
    fEditor->setText(fMetin);
    fEditor->setGeometry(rect());
    fEditor->RenkleriKur(false);
    fEditor->show();
    // While the editor is open it holds the field's place in the tab order.
    setFocusPolicy(Qt::NoFocus);
    fEditor->setFocus(Qt::OtherFocusReason);
}

void TOptikGiris::EditordenCikildi()
{
    if (!fEditor || fEditor->isHidden())
        return;
    SetMetin(fOndalik <= 0 ? fEditor->text() : OptikTutarMetni(fEditor->text()));
    setFocusPolicy(fTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    fEditor->hide();
    update();
    Q_EMIT OnExit();
}
