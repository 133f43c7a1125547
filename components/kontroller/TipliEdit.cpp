#include "components/kontroller/TipliEdit.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/TutarYazimi.h"

#include <QKeyEvent>

#include <cmath>

namespace {

QColor Renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

void Uyar(const QString &metin, const QString &baslik)
{
    MesajKutusuGoster(metin, baslik, baslik == QStringLiteral("UYARI") ? mrDikkat1 : mrHata, Dugmeler({dgTamam}));
}

QString Suzulmus(const QString &metin, const QString &izinli)
{
    QString s;
    for (QChar c : metin) {
        if (c.isDigit() || izinli.contains(c))
            s += c;
    }
    return s;
}

QString TarihMetni(const QDate &d)
{
    const QString a = BicimAyarlari().TarihAyraci;
    return d.toString(QStringLiteral("dd") + a + QStringLiteral("MM") + a + QStringLiteral("yyyy"));
}

QString SaatMetni(const QTime &t, bool saniyeli)
{
    const QString a = BicimAyarlari().SaatAyraci;
    return t.toString(QStringLiteral("hh") + a + QStringLiteral("mm") +
                      (saniyeli ? a + QStringLiteral("ss") : QString()));
}

} // namespace

QDateTime (*TEditN::Simdi)() = [] { return QDateTime::currentDateTime(); };

TEditN::TEditN(QWidget *parent) : QLineEdit(parent)
{
    ValueDate = Simdi().date();
    ValueTime = Simdi().time();
    RenkUygula(ColorOnNotFocus, FontColorOnNotFocus);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!fIcYazim)
            Degisti();
    });
}

void TEditN::RenkUygula(TRenk zemin, TRenk yazi)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, Renge(zemin));
    p.setColor(QPalette::Text, Renge(yazi));
    setPalette(p);
}

TAyar *TEditN::Ayar() const
{
    return fAyar;
}

void TEditN::setAyar(TAyar *ayar)
{
    if (!ayar || AyarKullanma)
        return;
    fAyar = ayar;
    if (ayar->Nesne_Font)
        setFont(*ayar->Nesne_Font);
    ColorOnNotFocus = ayar->Nesne_ZeminRengi;
    ColorOnFocus = ayar->Nesne_AktifZeminRengi;
    FontColorOnFocus = FontColorOnOverWrite = ayar->Nesne_AktifFont;
    EditKeyByTab = ayar->Nesne_GecisTusu;
    if (!fOdakli)
        RenkUygula(ColorOnNotFocus, FontColorOnNotFocus);
}

void TEditN::SetInteger(int deger)
{
    if (EditType == etInteger)
        setText(QString::number(deger));
}

void TEditN::SetFloat(double deger)
{
    if (EditType == etFloat)
        setText(QString::number(deger, 'g', 15).replace(u'.', BicimAyarlari().OndalikAyraci));
}

void TEditN::SetTurkSayi(double deger)
{
    if (EditType == etTurkSayi)
        setText(QString::number(deger, 'g', 15).replace(u'.', BicimAyarlari().OndalikAyraci));
}

void TEditN::TamMetinYaz(const QString &metin)
{
    if (metin.size() > maxLength())
        setMaxLength(int(metin.size()));
    setText(metin);
}

QVariant TEditN::Deger() const
{
    const QString s = text();
    switch (EditType) {
    case etString: {
        QString metin = s;
        if (EditLengthAlign > 0 && (EditAlign == etAlignRight || EditAlign == etAlignCenter)) {
            qsizetype i = 0;
            while (i < metin.size() && metin.at(i) == u' ')
                ++i;
            metin.remove(0, i);
        }
        if (EditLengthAlign > 0 && (EditAlign == etAlignLeft || EditAlign == etAlignCenter)) {
            qsizetype n = metin.size();
            while (n > 0 && metin.at(n - 1) == u' ')
                --n;
            metin.truncate(n);
        }
        return metin.isEmpty() ? QVariant() : QVariant(metin);
    }
    case etInteger: {
        const std::optional<TSayiRakamlari> r = OndalikliSayiRakamlari(s);
        if (!r || r->Bos() || !r->Kesir.isEmpty())
            return {};
        const std::optional<qint64> n = RakamlardanTamsayi(*r);
        if (!n || *n < -2147483647 || *n > 2147483647)
            return {};
        return qlonglong(*n);
    }
    case etFloat: {
        const std::optional<TSayiRakamlari> r = OndalikliSayiRakamlari(s);
        if (!r || r->Bos())
            return {};
        if (EditPrecision < 1 || EditPrecision > 4)
            return KanonikSayiMetni(*r);
        const std::optional<Currency> c = RakamlardanPara(*r);
        return c ? QVariant::fromValue(*c) : QVariant();
    }
    case etTurkSayi: {
        const std::optional<TSayiRakamlari> r = TurkSayiRakamlari(s);
        const std::optional<Currency> c = r ? RakamlardanPara(*r) : std::nullopt;
        return c ? QVariant::fromValue(*c) : QVariant();
    }
    case etDate: {
        const std::optional<QDate> d = TarihMetniniOku(s);
        return d ? QVariant(*d) : QVariant();
    }
    case etTime: {
        const std::optional<QTime> t = SaatMetniniOku(s);
        return t ? QVariant(*t) : QVariant();
    }
    }
    return {};
}

void TEditN::setDeger(const QVariant &deger)
{
    if (!DegerYaz(deger))
        DegerAlinmadi(objectName(), deger);
}

bool TEditN::DegerYaz(const QVariant &deger)
{
    // The Value fields are set first: the change handling that follows the text (unless the signals are
    // blocked) finds them already right.
    if (DegerBos(deger)) {
        if (EditType == etInteger || EditType == etFloat || EditType == etTurkSayi) {
            ValueInteger = 0;
            ValueFloat = ValueTurkSayi = 0;
        }
        TamMetinYaz(QString());
        return true;
    }
    switch (EditType) {
    case etString: {
        const std::optional<QString> m = DegerMetni(deger);
        if (!m)
            return false;
        QString yeni = BuyukHarf ? TurkceBuyukHarfeCevir(*m) : *m;
        if (FirstCharUpper && !yeni.isEmpty())
            yeni[0] = TurkceBuyukHarf(yeni.at(0));
        if (EditAlign == etAlignRight || EditAlign == etAlignLeft || EditAlign == etAlignCenter)
            yeni = MetniHizala(yeni, EditAlign, EditLengthAlign);
        TamMetinYaz(yeni);
        return true;
    }
    case etInteger: {
        const std::optional<TSayiRakamlari> r = DegerRakamlari(deger);
        const std::optional<qint64> n = r ? RakamlardanTamsayi(*r) : std::nullopt;
        if (!n || *n < -2147483647 || *n > 2147483647)
            return false;
        ValueInteger = int(*n);
        ValueFloat = ValueTurkSayi = double(*n);
        const QString yeni = QString::number(*n);
        TamMetinYaz(EditAlign == etAlignValue ? MetniHizala(yeni, etAlignValue, EditLengthAlign) : yeni);
        return true;
    }
    case etFloat: {
        const std::optional<TSayiRakamlari> r = DegerRakamlari(deger);
        if (!r)
            return false;
        const TSayiRakamlari d = EditPrecision > 0 ? RakamlariOndalikla(*r, EditPrecision) : *r;
        const double x = KanonikSayiMetni(d).toDouble();
        ValueFloat = x;
        ValueInteger = int(std::trunc(std::clamp(x, -2147483647.0, 2147483647.0)));
        const QString yeni = RakamlarMetni(d);
        TamMetinYaz(EditPrecision > 0 && EditAlign == etAlignValue ? MetniHizala(yeni, etAlignValue, EditLengthAlign)
                                                                   : yeni);
        return true;
    }
    case etTurkSayi: {
        const std::optional<TSayiRakamlari> r = DegerRakamlari(deger);
        if (!r || !RakamlardanPara(*r))
            return false;
        const TSayiRakamlari d = RakamlariOndalikla(*r, std::clamp(EditPrecision, 0, 10));
        ValueInteger = 0;
        ValueFloat = 0;
        ValueTurkSayi = KanonikSayiMetni(d).toDouble();
        TamMetinYaz(RakamlarMetni(d, BicimAyarlari().BinlikAyraci));
        return true;
    }
    case etDate: {
        const std::optional<QDate> d = DegerTarihi(deger);
        if (!d)
            return false;
        ValueDate = *d;
        ValueFloat = ValueTurkSayi = QDate(1899, 12, 30).daysTo(*d);
        ValueInteger = d->day();
        TamMetinYaz(TarihMetni(*d));
        return true;
    }
    case etTime: {
        const std::optional<QTime> t = DegerSaati(deger);
        if (!t)
            return false;
        ValueTime = QTime(t->hour(), t->minute(), TimeSeconds ? t->second() : 0);
        ValueFloat = ValueTurkSayi = ValueTime.msecsSinceStartOfDay() / 86400000.0;
        TamMetinYaz(SaatMetni(ValueTime, TimeSeconds));
        return true;
    }
    }
    return false;
}

void TEditN::SetPtrToData(TBagliDeger deger)
{
    fBagli = deger;
    Update();
}

void TEditN::Update()
{
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    if (auto *s = std::get_if<QString *>(&fBagli))
        setText(**s);
    else if (auto *i = std::get_if<int *>(&fBagli))
        setText(QString::number(**i));
    else if (auto *d = std::get_if<double *>(&fBagli))
        setText(QString::number(**d, 'g', 19).replace(u'.', ayrac));
    else if (auto *t = std::get_if<QDate *>(&fBagli))
        setText(TarihMetni(**t));
    else if (auto *z = std::get_if<QTime *>(&fBagli))
        setText(SaatMetni(**z, TimeSeconds));
}

QChar TEditN::Suz(QChar c)
{
    const QString s = text();
    const bool tumu = hasSelectedText() && selectedText().size() == s.size();
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    switch (EditType) {
    case etString:
        if (FirstCharUpper && (s.isEmpty() || tumu || FirstCharUpList.contains(s.back())))
            c = TurkceBuyukHarf(c);
        return c;
    case etInteger:
        if ((s.contains(u'-') || c == u'-') && maxLength() == 32767)
            setMaxLength(11);
        return c.isDigit() ? c : QChar();
    case etTurkSayi:
        if (s.size() >= 15 && !tumu && c != u',' && c != u'.')
            return QChar();
        [[fallthrough]];
    case etFloat:
        if (c == u'.' || c == u',')
            return s.contains(ayrac) || s.contains(u'.') ? QChar() : ayrac;
        return c.isDigit() ? c : QChar();
    case etDate:
    case etTime:
        return c.isDigit() ? c : QChar();
    }
    return c;
}

void TEditN::keyPressEvent(QKeyEvent *olay)
{
    const QString metin = olay->text();
    if (Kullanma || metin.isEmpty() || (olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(olay);
        return;
    }
    QChar c = metin.at(0);
    if (BuyukHarf)
        c = TurkceBuyukHarf(c);
    if (c == EditKeyByTab) {
        focusNextChild();
        return;
    }
    if (c == u'\r' || c == u'\b' || c.unicode() < 32) {
        QLineEdit::keyPressEvent(olay);
        return;
    }
    if (c == u'-' && EditType != etString) {
        const int imlec = cursorPosition();
        if (text().startsWith(u'-')) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, imlec - 1));
        } else {
            setText(u'-' + text());
            setCursorPosition(imlec + 1);
        }
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Text, Renge(FontColorOnFocus));
    setPalette(p);
    if ((c == u'.' || c == u',') && (EditType == etFloat || EditType == etTurkSayi)) {
        // over a selection the key is dropped while the text holds a separator, as the edit always did
        if (!hasSelectedText() || !(text().contains(BicimAyarlari().OndalikAyraci) || text().contains(u'.')))
            TutarAyracTusu(this, olay);
        return;
    }
    c = Suz(c);
    if (!c.isNull())
        insert(QString(c));
}

void TEditN::Degisti()
{
    if (TimeSeconds && text() == QStringLiteral("0")) {
        fIcYazim = true;
        setText(QString());
        fIcYazim = false;
    }
    const bool sayi = EditType == etInteger || EditType == etFloat || EditType == etTurkSayi;
    if (sayi && !text().isEmpty()) {
        const QString izinli = EditType == etInteger ? QStringLiteral("+-")
                               : EditType == etFloat ? QStringLiteral("+,-.")
                                                     : QStringLiteral(" +,-.");
        const QString suzulmus = Suzulmus(text(), izinli);
        if (suzulmus != text()) {
            fIcYazim = true;
            setText(suzulmus);
            fIcYazim = false;
        }
        if (suzulmus.isEmpty()) {
            if (OnChange)
                OnChange(this);
            return;
        }
        ValueInteger = 0;
        ValueFloat = ValueTurkSayi = 0;
        QString yalin = suzulmus;
        yalin.remove(u' ');
        yalin.remove(u'+');
        if (yalin != QStringLiteral("-")) {
            if (EditType == etTurkSayi) {
                if (const auto x = TurkSayiOku(yalin))
                    ValueTurkSayi = *x;
                else
                    Uyar(QStringLiteral("Sayı çok büyük"), QStringLiteral("HATA"));
            } else {
                const std::optional<TYazilanSayi> y = YazilanSayiOku(yalin);
                bool tamam = false;
                const double x = y ? YazilanSayiMetni(*y).toDouble(&tamam) : 0.0;
                if (!tamam) {
                    Uyar(QStringLiteral("Sayı çok büyük"), QStringLiteral("HATA"));
                } else if (EditType == etInteger) {
                    if (std::fabs(x) > 2147483647.0) {
                        Uyar(QStringLiteral("Değer Tam sayı (-2147483647..2147483647) değil"), QStringLiteral("UYARI"));
                    } else {
                        ValueInteger = int(x);
                        ValueFloat = ValueTurkSayi = x;
                    }
                } else {
                    ValueFloat = x;
                    ValueInteger = int(std::trunc(std::clamp(x, -2147483647.0, 2147483647.0)));
                }
            }
        }
    }
    if (BuyukHarf) {
        const QString buyuk = TurkceBuyukHarfeCevir(text());
        if (buyuk != text()) {
            const int imlec = cursorPosition();
            fIcYazim = true;
            setText(buyuk);
            fIcYazim = false;
            setCursorPosition(imlec);
        }
    }
    if (OnChange)
        OnChange(this);
}

void TEditN::focusInEvent(QFocusEvent *olay)
{
    QLineEdit::focusInEvent(olay);
    if (fOdakli)
        return;
    fOdakli = true;
    if (EditType == etFloat && maxLength() == 32767)
        setMaxLength(16);
    if (EditType == etTurkSayi && maxLength() == 32767)
        setMaxLength(19);
    if ((EditType == etInteger || EditType == etFloat || EditType == etTurkSayi) && text() == QStringLiteral("0"))
        setText(QString());
    if (EditType == etTurkSayi) {
        fIcYazim = true;
        setText(Suzulmus(text(), QStringLiteral(",-.")));
        fIcYazim = false;
        selectAll();
    }
    RenkUygula(ColorOnFocus, FontColorOnFocus);
    if (WidthOnFocus > 0) {
        fEskiGenislik = width();
        resize(WidthOnFocus, height());
    }
    if (!std::holds_alternative<std::monostate>(fBagli))
        Update();
    if (EditType == etDate)
        setMaxLength(10);
    if (EditType == etTime)
        setMaxLength(TimeSeconds ? 8 : 5);
    if (OnEnter)
        OnEnter(this);
}

void TEditN::focusOutEvent(QFocusEvent *olay)
{
    QLineEdit::focusOutEvent(olay);
    if (olay->reason() == Qt::PopupFocusReason || olay->reason() == Qt::ActiveWindowFocusReason || !fOdakli)
        return;
    fOdakli = false;
    RenkUygula(ColorOnNotFocus, FontColorOnNotFocus);
    if (fEskiGenislik >= 0) {
        resize(fEskiGenislik, height());
        fEskiGenislik = -1;
    }
    fIcYazim = true;
    const QString s = text();
    if (EditType == etString && !s.isEmpty()) {
        QString yeni = s;
        if (FirstCharUpper)
            yeni[0] = TurkceBuyukHarf(yeni.at(0));
        if (EditAlign == etAlignRight || EditAlign == etAlignLeft || EditAlign == etAlignCenter)
            yeni = MetniHizala(yeni, EditAlign, EditLengthAlign);
        setText(yeni);
    }
    if (EditType == etInteger && EditAlign == etAlignValue)
        setText(MetniHizala(s, etAlignValue, EditLengthAlign));
    fIcYazim = false;
    // The padded number goes through the change handling, so the values follow it.
    if (EditType == etFloat && EditPrecision > 0) {
        QString yeni = OndalikKes(s, EditPrecision);
        if (EditAlign == etAlignValue)
            yeni = MetniHizala(yeni, etAlignValue, EditLengthAlign);
        setText(yeni);
    }
    if (EditType == etDate) {
        if (const auto d = TarihTamamla(s, Simdi().date())) {
            setText(TarihMetni(*d));
            ValueDate = *d;
        } else {
            Uyar(QStringLiteral("Geçersiz Tarih"), QStringLiteral("HATA"));
            ValueDate = Simdi().date();
        }
        ValueFloat = ValueTurkSayi = QDate(1899, 12, 30).daysTo(ValueDate);
        ValueInteger = ValueDate.day();
    }
    if (EditType == etTime) {
        if (const auto t = SaatTamamla(s, Simdi().time(), TimeSeconds)) {
            setText(SaatMetni(*t, TimeSeconds));
            ValueTime = *t;
        } else {
            Uyar(QStringLiteral("Geçersiz zaman"), QStringLiteral("HATA"));
            ValueTime = Simdi().time();
            setText(SaatMetni(ValueTime, TimeSeconds));
        }
        ValueFloat = ValueTurkSayi = ValueTime.msecsSinceStartOfDay() / 86400000.0;
    }
    if (EditType == etTurkSayi) {
        fIcYazim = true;
        TamMetinYaz(TurkCevir(s));
        fIcYazim = false;
    }
    if (auto *p = std::get_if<QString *>(&fBagli))
        **p = text();
    else if (auto *i = std::get_if<int *>(&fBagli))
        **i = ValueInteger;
    else if (auto *d = std::get_if<double *>(&fBagli))
        **d = EditType == etTurkSayi ? ValueTurkSayi : ValueFloat;
    else if (auto *t = std::get_if<QDate *>(&fBagli))
        **t = ValueDate;
    else if (auto *z = std::get_if<QTime *>(&fBagli))
        **z = ValueTime;
    if (OnExit)
        OnExit(this);
}
