#include "declarations/desen/BeyanTutarAlani.h"

#include "common/ParaBicimi.h"
#include "declarations/OndalikSayi.h"
#include "framework/KontrolYordamlari.h"

#include <QSignalBlocker>

TBeyanTutarAlani::TBeyanTutarAlani(QWidget *parent) : TvxCurrencyEdit(parent)
{
}

QString TBeyanTutarAlani::BosluksuzMetin(const QString &metin)
{
    QString t = metin.trimmed();
    t.remove(QChar(u' '));
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    return t;
}

QVariant TBeyanTutarAlani::Deger() const
{
    const QString t = BosluksuzMetin(text());
    if (t.isEmpty())
        return {};
    Currency c;
    if (!ParaMetniOku(t, c))
        return {};
    if (fTamsayi)
        return QVariant::fromValue(qlonglong(c.Ham() / Currency::Olcek));
    return QVariant::fromValue(c);
}

Currency TBeyanTutarAlani::Tutar() const
{
    Currency c;
    return ParaMetniOku(BosluksuzMetin(text()), c) ? c : Currency();
}

void TBeyanTutarAlani::setDeger(const QVariant &deger)
{
    const std::optional<TOndalikSayi> d = deger.isValid() ? TOndalikSayi::Degerden(deger) : std::nullopt;
    const std::optional<Currency> c = d ? d->Para() : std::nullopt;
    if (!c) {
        setEditValue(QVariant());
        return;
    }
    setEditValue(QVariant::fromValue(*c));
    // the field shows the amount's own text, not a double's
    const QSignalBlocker kilit(this);
    setText(fTamsayi ? QString::number(c->Ham() / Currency::Olcek) : ParaMetni(*c, 0, {false, false}));
}

void TBeyanTutarAlani::focusOutEvent(QFocusEvent *olay)
{
    const QString t = BosluksuzMetin(text());
    if (t != text()) {
        const QSignalBlocker kilit(this);
        setText(t);
    }
    TvxCurrencyEdit::focusOutEvent(olay);
}

Currency TBeyanTutarAlani::HucreTutari(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) {
        Currency c;
        if (ParaMetniOku(BosluksuzMetin(v.toString()), c))
            return c;
    }
    const auto d = TOndalikSayi::Degerden(v);
    const auto c = d ? d->Para() : std::nullopt;
    return c ? *c : Currency();
}

void TBeyanTutarAlani::HesapYaz(TBeyanTutarAlani *alan, Currency deger)
{
    if (!alan)
        return;
    if (KontrolGorunurMu(alan))
        alan->setDeger(QVariant::fromValue(deger));
    else
        alan->clear();
}
