#include "framework/vxTarih.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/EditorKayitlari.h"
#include "framework/Velna.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// A run of one format letter; other characters are literals ("/" and ":" the separators).
struct TBicimParcasi
{
    QChar Harf; // d m y h n s z, null for a literal
    int Adet = 0;
    QString Sabit;
};

QList<TBicimParcasi> BicimiParcala(const QString &bicim)
{
    const TBicimAyarlari &ayar = BicimAyarlari();
    QList<TBicimParcasi> parcalar;
    bool saatSonrasi = false;
    for (qsizetype i = 0; i < bicim.size();) {
        const QChar c = bicim.at(i).toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype son = bicim.indexOf(bicim.at(i), i + 1);
            const qsizetype bitis = son < 0 ? bicim.size() : son;
            parcalar.append({QChar(), 0, bicim.mid(i + 1, bitis - i - 1)});
            i = bitis + 1;
            continue;
        }
        if (QStringLiteral("dmyhnsz").contains(c)) {
            qsizetype j = i;
            while (j < bicim.size() && bicim.at(j).toLower() == c)
                ++j;
            // "m" right after an hour is the minutes, as in "hh:mm".
            const QChar harf = (c == u'm' && saatSonrasi) ? QChar(u'n') : c;
            saatSonrasi = c == u'h';
            parcalar.append({harf, int(j - i), QString()});
            i = j;
            continue;
        }
        QString sabit(c == u'/' ? ayar.TarihAyraci : c == u':' ? ayar.SaatAyraci : bicim.at(i));
        parcalar.append({QChar(), 0, sabit});
        ++i;
    }
    return parcalar;
}

QString IkiHane(int sayi)
{
    return QString::number(sayi).rightJustified(2, u'0');
}

QStringList MetniBol(const QString &metin, const QString &ayiraclar)
{
    // Empty parts keep their places: positions count.
    QStringList parcalar;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i)
        if (ayiraclar.contains(metin.at(i))) {
            parcalar.append(metin.mid(bas, i - bas));
            bas = i + 1;
        }
    parcalar.append(metin.mid(bas));
    return parcalar;
}

const QString AyiracTuslari = QStringLiteral("*+,-./:;\\_");

} // namespace

QString KisaTarihBicimi()
{
    return QString(BicimAyarlari().KisaTarihBicimi).replace(u'/', BicimAyarlari().TarihAyraci);
}

QChar KisaTarihAyraci()
{
    for (QChar c : KisaTarihBicimi())
        if (!QStringLiteral("DMYdmy").contains(c))
            return c;
    return BicimAyarlari().TarihAyraci;
}

QString TarihBicimi(const TvxDateEditProperties &ozellikler)
{
    return !ozellikler.EditFormat.isEmpty() ? ozellikler.EditFormat : KisaTarihBicimi().toLower();
}

QString TarihSaatBicimi(const TvxDateEditProperties &ozellikler)
{
    return !ozellikler.EditFormat.isEmpty() ? ozellikler.EditFormat
                                            : KisaTarihBicimi().toLower() + QStringLiteral(" hh:nn");
}

QString TarihSaatiBicimle(const QDateTime &zaman, const QString &bicim)
{
    const QDate t = zaman.date();
    const QTime s = zaman.time();
    QString sonuc;
    for (const TBicimParcasi &p : BicimiParcala(bicim)) {
        const bool uzun = p.Adet >= 2;
        switch (p.Harf.unicode()) {
        case u'd':
            sonuc += uzun ? IkiHane(t.day()) : QString::number(t.day());
            break;
        case u'm':
            sonuc += uzun ? IkiHane(t.month()) : QString::number(t.month());
            break;
        case u'y':
            sonuc += p.Adet == 2 ? IkiHane(t.year() % 100) : QString::number(t.year()).rightJustified(4, u'0');
            break;
        case u'h':
            sonuc += uzun ? IkiHane(s.hour()) : QString::number(s.hour());
            break;
        case u'n':
            sonuc += uzun ? IkiHane(s.minute()) : QString::number(s.minute());
            break;
        case u's':
            sonuc += uzun ? IkiHane(s.second()) : QString::number(s.second());
            break;
        case u'z':
            sonuc += QString::number(s.msec()).rightJustified(p.Adet >= 3 ? 3 : 1, u'0');
            break;
        default:
            sonuc += p.Sabit;
        }
    }
    return sonuc;
}

bool BicimliTarihOku(const QString &metin, const QString &bicim, QDateTime &sonuc)
{
    for (QChar c : metin)
        if (c.isLetter())
            return false;
    QStringList sayilar;
    QString sayi;
    for (QChar c : metin + u' ') {
        if (c.isDigit()) {
            sayi += c;
        } else if (!sayi.isEmpty()) {
            sayilar.append(sayi);
            sayi.clear();
        }
    }
    int gun = -1, ay = -1, yil = -1, saat = 0, dakika = 0, saniye = 0;
    qsizetype sira = 0;
    for (const TBicimParcasi &p : BicimiParcala(bicim)) {
        if (p.Harf.isNull())
            continue;
        if (sira >= sayilar.size()) {
            // Time parts may be left out.
            if (p.Harf == u'd' || p.Harf == u'm' || p.Harf == u'y')
                return false;
            continue;
        }
        const int deger = sayilar.at(sira++).toInt();
        switch (p.Harf.unicode()) {
        case u'd':
            gun = deger;
            break;
        case u'm':
            ay = deger;
            break;
        case u'y':
            yil = deger < 100 ? deger + 2000 : deger;
            break;
        case u'h':
            saat = deger;
            break;
        case u'n':
            dakika = deger;
            break;
        case u's':
            saniye = deger;
            break;
        default:
            break;
        }
    }
    if (sira != sayilar.size() || gun < 0 || ay < 0 || yil < 0)
        return false;
    const QDate t(yil, ay, gun);
    const QTime s(saat, dakika, saniye);
    if (!t.isValid() || !s.isValid())
        return false;
    sonuc = QDateTime(t, s);
    return true;
}

QString TarihMetniniTamamla(const QString &metin, TvxTarihTuru tur, const QString &tarihSaatBicimi)
{
    const QString kisa = KisaTarihBicimi();
    const QChar ayrac = KisaTarihAyraci();
    const QChar saatAyraci = BicimAyarlari().SaatAyraci;

    int yerGun = -1, yerAy = -1, yerYil = -1, yerSaat = -1, yerDakika = -1, yerSaniye = -1;
    const QStringList bicimParcalari = tur == ckDate ? MetniBol(kisa.toLower(), QString(ayrac))
                                                     : MetniBol(tarihSaatBicimi, QString(ayrac) + saatAyraci + u' ');
    for (int i = 0; i < bicimParcalari.size(); ++i) {
        const QString &p = bicimParcalari.at(i);
        if (p.isEmpty())
            continue;
        int *yer = nullptr;
        switch (p.at(0).toLower().unicode()) {
        case u'd':
            yer = &yerGun;
            break;
        case u'm':
            yer = &yerAy;
            break;
        case u'y':
            yer = &yerYil;
            break;
        case u'h':
            yer = tur == ckDateTime ? &yerSaat : nullptr;
            break;
        case u'n':
            yer = tur == ckDateTime ? &yerDakika : nullptr;
            break;
        case u's':
            yer = tur == ckDateTime ? &yerSaniye : nullptr;
            break;
        default:
            break;
        }
        if (yer && *yer < 0)
            *yer = i;
    }

    const QStringList parcalar = MetniBol(metin, QString(ayrac) + saatAyraci + QStringLiteral("/,.*-;\\: "));
    auto oku = [&parcalar](int yer) {
        return yer >= 0 && yer < parcalar.size() ? MetindenTamsayi(parcalar.at(yer)) : 0;
    };
    int gun = oku(yerGun), ay = oku(yerAy), yil = oku(yerYil);
    const int saat = oku(yerSaat), dakika = oku(yerDakika), saniye = oku(yerSaniye);

    if (!metin.isEmpty() && metin.size() != kisa.size()) {
        const QDate bugun = QDate::currentDate();
        if (yil == 0)
            yil = AktifCalismaYili > 0 ? AktifCalismaYili : bugun.year();
        if (ay == 0)
            ay = AktifCalismaAyi > 0 ? AktifCalismaAyi : bugun.month();
    }
    if (yil >= 0 && yil <= 99)
        yil += 2000;
    if (!metin.trimmed().isEmpty() && ay >= 1 && ay <= 12)
        gun = qMin(gun, AyGunSayisi(ay, yil));
    if (gun == 0 || ay == 0 || yil == 0)
        return QString();
    const QDate tarih(yil, ay, gun);
    const QTime zaman(saat, dakika, saniye);
    if (!tarih.isValid() || (tur == ckDateTime && !zaman.isValid()))
        return metin;
    if (tur == ckDate)
        return TarihSaatiBicimle(QDateTime(tarih, QTime(0, 0)), kisa);
    return TarihSaatiBicimle(QDateTime(tarih, zaman), tarihSaatBicimi);
}

// ---- TvxDateEdit ----

TvxDateEdit::TvxDateEdit(QWidget *parent) : QLineEdit(parent), TvxEditorTemeli(this)
{
    // The operation hook learns the date editors here at the latest.
    EditorKayitlariniYap();

    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawRect(2, 3, 11, 10);
        p.drawLine(2, 6, 13, 6);
    }
    auto *takvimDugmesi = addAction(QIcon(resim), QLineEdit::TrailingPosition);
    connect(takvimDugmesi, &QAction::triggered, this, [this] { DugmeyeBas(0); });

    fTakvim = new QCalendarWidget(this);
    fTakvim->setWindowFlags(Qt::Popup);
    fTakvim->setGridVisible(true);
    fTakvim->hide();
    connect(fTakvim, &QCalendarWidget::clicked, this, [this] { TakvimdenSec(); });
    connect(fTakvim, &QCalendarWidget::activated, this, [this] { TakvimdenSec(); });
}

TvxDateEdit::~TvxDateEdit() = default;

void TvxDateEdit::DugmeyeBas(int indeks)
{
    if (indeks == 0)
        TakvimiAc();
    else if (indeks > 0 && indeks <= fProperties.Buttons.size() && fProperties.OnButtonClick)
        fProperties.OnButtonClick(this, indeks);
}

void TvxDateEdit::DugmeleriKur()
{
    for (const QPointer<QAction> &d : std::as_const(fDugmeler))
        delete d.data();
    fDugmeler.clear();
    for (int i = 0; i < fProperties.Buttons.size(); ++i) {
        fDugmeler.append(LineEditDugmesi(this, fProperties.Buttons.at(i), [this, i] { DugmeyeBas(i + 1); }));
    }
}

void TvxDateEdit::BicimleriDoldur()
{
    const QString bicim = fProperties.Kind == ckDate ? TarihBicimi(fProperties) : TarihSaatBicimi(fProperties);
    if (fProperties.EditFormat.isEmpty())
        fProperties.EditFormat = bicim;
    if (fProperties.DisplayFormat.isEmpty())
        fProperties.DisplayFormat = fProperties.EditFormat;
}

void TvxDateEdit::SistemBiciminiUygula()
{
    if (!fProperties.SistemBiciminiKullan)
        return;
    // The date-time kind keeps its time part: the short date format alone would drop it on the next entry.
    fProperties.EditFormat =
        fProperties.Kind == ckDate ? KisaTarihBicimi() : KisaTarihBicimi().toLower() + QStringLiteral(" hh:nn");
}

QString TvxDateEdit::GecerliBicim() const
{
    return fProperties.Kind == ckDate ? TarihBicimi(fProperties) : TarihSaatBicimi(fProperties);
}

void TvxDateEdit::Goster()
{
    SistemBiciminiUygula();
    BicimleriDoldur();
    const QString bicim = hasFocus() ? fProperties.EditFormat : fProperties.DisplayFormat;
    QLineEdit::setText(fDeger.isValid() ? TarihSaatiBicimle(fDeger, bicim) : QString());
}

void TvxDateEdit::GecersizAta(bool gecersiz)
{
    if (fGecersiz == gecersiz)
        return;
    fGecersiz = gecersiz;
    QPalette renkler = palette();
    renkler.setColor(QPalette::Text, gecersiz ? QColor(Qt::red) : QApplication::palette(this).color(QPalette::Text));
    setPalette(renkler);
}

void TvxDateEdit::DegerAta(const QDateTime &zaman)
{
    const QDateTime yeni = zaman.isValid() && !TarihBosMu(zaman.date()) ? zaman : QDateTime();
    GecersizAta(false);
    const bool degisti = yeni != fDeger;
    fDeger = yeni;
    Goster();
    if (degisti)
        Q_EMIT DegerDegisti();
}

QVariant TvxDateEdit::EditValue() const
{
    if (!fDeger.isValid())
        return QVariant();
    return fProperties.Kind == ckDate ? QVariant(fDeger.date()) : QVariant(fDeger);
}

void TvxDateEdit::setEditValue(const QVariant &deger)
{
    if (DegerBosMu(deger)) {
        DegerAta(QDateTime());
        return;
    }
    if (deger.typeId() == QMetaType::QDateTime) {
        DegerAta(deger.toDateTime());
        return;
    }
    if (deger.typeId() == QMetaType::QString) {
        QDateTime z;
        if (deger.toString().trimmed().isEmpty())
            DegerAta(QDateTime());
        else if (BicimliTarihOku(deger.toString(), GecerliBicim(), z))
            DegerAta(z);
        else
            DegerAta(QDateTime(DegerdenTarih(deger), QTime(0, 0)));
        return;
    }
    DegerAta(QDateTime(DegerdenTarih(deger), QTime(0, 0)));
}

QDate TvxDateEdit::Date() const
{
    return fDeger.isValid() ? fDeger.date() : SifirTarih();
}

void TvxDateEdit::setDate(const QDate &tarih)
{
    DegerAta(tarih.isValid() ? QDateTime(tarih, QTime(0, 0)) : QDateTime());
}

QDateTime TvxDateEdit::DateTime() const
{
    return fDeger.isValid() ? fDeger : QDateTime(SifirTarih(), QTime(0, 0));
}

void TvxDateEdit::setDateTime(const QDateTime &zaman)
{
    DegerAta(zaman);
}

namespace {

QString AyiraclariDuzelt(const QString &metin)
{
    const TBicimAyarlari &ayar = BicimAyarlari();
    QString sonuc = metin;
    for (qsizetype i = 0; i < sonuc.size(); ++i) {
        const QChar c = sonuc.at(i);
        if (c.isDigit() || c == u' ' || c == ayar.SaatAyraci)
            continue;
        sonuc[i] = i < 9 ? ayar.TarihAyraci : ayar.SaatAyraci;
    }
    return sonuc;
}

} // namespace

QString TvxDateEdit::Text() const
{
    return AyiraclariDuzelt(QLineEdit::text());
}

void TvxDateEdit::setText(const QString &metin)
{
    const QString duzgun = AyiraclariDuzelt(metin);
    BicimleriDoldur();
    QDateTime z;
    if (!duzgun.trimmed().isEmpty() && BicimliTarihOku(duzgun, GecerliBicim(), z))
        DegerAta(z);
    else
        DegerAta(QDateTime());
}

bool TvxDateEdit::DegeriDogrula()
{
    if (!isModified() && !fGecersiz)
        return true;
    SistemBiciminiUygula();
    BicimleriDoldur();
    const QString tamam = TarihMetniniTamamla(QLineEdit::text(), fProperties.Kind, TarihSaatBicimi(fProperties));
    if (tamam.trimmed().isEmpty()) {
        DegerAta(QDateTime());
        return true;
    }
    QDateTime z;
    const QString bicim = fProperties.Kind == ckDate ? KisaTarihBicimi() : TarihSaatBicimi(fProperties);
    if (BicimliTarihOku(tamam, bicim, z)) {
        DegerAta(z);
        return true;
    }
    // The typed text stays for the user to correct.
    QLineEdit::setText(tamam);
    GecersizAta(true);
    return false;
}

void TvxDateEdit::TakvimiAc()
{
    const QDate tarih = Date();
    if (tarih == SifirTarih()) {
        const QDate bugun = QDate::currentDate();
        fTakvim->setSelectedDate(bugun);
        fTakvim->setCurrentPage(bugun.year(), bugun.month());
    } else {
        fTakvim->setSelectedDate(tarih);
        fTakvim->setCurrentPage(tarih.year(), tarih.month());
    }
    fTakvim->move(mapToGlobal(QPoint(0, height())));
    fTakvim->show();
}

void TvxDateEdit::TakvimdenSec()
{
    const QTime saat = fDeger.isValid() ? fDeger.time() : QTime(0, 0);
    fTakvim->hide();
    DegerAta(QDateTime(fTakvim->selectedDate(), saat));
}

void TvxDateEdit::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        DegeriDogrula();
        QLineEdit::keyPressEvent(olay);
        return;
    }
    if (olay->key() == Qt::Key_Down && (olay->modifiers() & Qt::AltModifier)) {
        TakvimiAc();
        return;
    }
    const QChar tus = YazilanKarakter(olay);
    if (!tus.isNull() && AyiracTuslari.contains(tus)) {
        const TBicimAyarlari &ayar = BicimAyarlari();
        QKeyEvent yeni = TusuDegistir(*olay, QLineEdit::text().size() < 10 ? ayar.TarihAyraci : ayar.SaatAyraci);
        QLineEdit::keyPressEvent(&yeni);
        return;
    }
    QLineEdit::keyPressEvent(olay);
}

void TvxDateEdit::focusInEvent(QFocusEvent *olay)
{
    BicimleriDoldur();
    QLineEdit::focusInEvent(olay);
    if (!fGecersiz && !isModified())
        Goster();
}

void TvxDateEdit::focusOutEvent(QFocusEvent *olay)
{
    QLineEdit::focusOutEvent(olay);
    if (DegeriDogrula())
        Goster();
}
