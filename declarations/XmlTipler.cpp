#include "declarations/XmlTipler.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

// ---- facets ---------------------------------------------------------------------------------------------------

const std::array<TXmlOgeOzellikleri::Alan, 12> &TXmlOgeOzellikleri::Alanlar()
{
    static const std::array<Alan, 12> alanlar{
        &TXmlOgeOzellikleri::MinUzunluk, &TXmlOgeOzellikleri::MaxUzunluk, &TXmlOgeOzellikleri::TamUzunluk,
        &TXmlOgeOzellikleri::MinDeger,   &TXmlOgeOzellikleri::MaxDeger,   &TXmlOgeOzellikleri::KusuratHanesi,
        &TXmlOgeOzellikleri::ToplamHane, &TXmlOgeOzellikleri::Pattern,    &TXmlOgeOzellikleri::BeyazAlan,
        &TXmlOgeOzellikleri::MinTekrar,  &TXmlOgeOzellikleri::MaxTekrar,  &TXmlOgeOzellikleri::Gerekli};
    return alanlar;
}

const QStringList &TXmlOgeOzellikleri::Adlar()
{
    static const QStringList adlar{u"MinUzunluk"_s, u"MaxUzunluk"_s,    u"TamUzunluk"_s, u"MinDeger"_s,
                                   u"MaxDeger"_s,   u"KusuratHanesi"_s, u"ToplamHane"_s, u"Pattern"_s,
                                   u"BeyazAlan"_s,  u"MinTekrar"_s,     u"MaxTekrar"_s,  u"Gerekli"_s};
    return adlar;
}

QString *TXmlOgeOzellikleri::Bul(const QString &ad)
{
    const qsizetype i = Adlar().indexOf(ad);
    return i < 0 ? nullptr : &(this->*Alanlar()[static_cast<size_t>(i)]);
}

void TXmlOgeOzellikleri::Ata(const TXmlOgeOzellikleri &diger)
{
    for (Alan a : Alanlar())
        if (!(diger.*a).isEmpty())
            this->*a = diger.*a;
}

// ---- versions, masks ------------------------------------------------------------------------------------------

bool SurumdeVar(const QString &surumListesi, const QString &semaAdi)
{
    if (semaAdi.isEmpty())
        return true;
    // Walked in place: every node of every written tree asks this.
    const QStringView liste(surumListesi);
    qsizetype bas = 0;
    while (bas <= liste.size()) {
        qsizetype son = liste.indexOf(u';', bas);
        if (son < 0)
            son = liste.size();
        const QStringView parca = liste.mid(bas, son - bas).trimmed();
        if (!parca.isEmpty() &&
            (parca.compare(semaAdi, Qt::CaseInsensitive) == 0 || parca.compare(u"EBYN", Qt::CaseInsensitive) == 0))
            return true;
        bas = son + 1;
    }
    return false;
}

namespace {

// A facet's number. Every node of a type shares its facets' texts and the writer asks for them at each node: the
// last text read is kept by its characters' address (held, so the address stays its own).
qint32 fasetSayisi(const QString &faset)
{
    if (faset.isEmpty())
        return 0;
    thread_local QString sonFaset;
    thread_local qint32 sonSayi = 0;
    if (faset.constData() != sonFaset.constData() || faset.size() != sonFaset.size()) {
        sonSayi = MetniTamsayiyaCevir(faset);
        sonFaset = faset;
    }
    return sonSayi;
}

} // namespace

QString SayiMaskesi(const TXmlOgeOzellikleri &oz)
{
    const QChar tam = fasetSayisi(oz.MinUzunluk) > 0 || oz.Zorunlu() ? u'0' : u'#';
    const int kusurat = fasetSayisi(oz.KusuratHanesi);
    return tam + u"."_s + (kusurat < 1 ? u"#####"_s : QString(qMin(kusurat, 29), u'#'));
}

int BildirimKesirHanesi(int kesirHanesi)
{
    return kesirHanesi < 1 ? 5 : qMin(kesirHanesi, 29);
}

QString BildirimOndalikMetni(const TOndalikSayi &deger, int kesirHanesi, bool sifirli)
{
    return deger.Bicimle(BildirimKesirHanesi(kesirHanesi), sifirli);
}

QString MaskeIleBicimle(const TOndalikSayi &deger, const QString &maske)
{
    const qsizetype nokta = maske.indexOf(u'.');
    return deger.Bicimle(nokta < 0 ? 0 : static_cast<int>(maske.size() - nokta - 1), maske.startsWith(u'0'));
}

// ---- numbers ---------------------------------------------------------------------------------------------------

namespace {

bool bosluk(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The text with its group characters left out and its decimal character made '.'.
std::optional<TOndalikSayi> ayracliOku(const QString &metin, QChar ondalik, QChar grup)
{
    // written in place: appending a character at a time shows over the many cells of a long declaration
    QString s(metin.size(), Qt::Uninitialized);
    QChar *yer = s.data();
    qsizetype n = 0;
    for (const QChar c : metin) {
        if (bosluk(c) || c == grup)
            continue;
        yer[n++] = c == ondalik ? QChar(u'.') : c;
    }
    s.truncate(n);
    return TOndalikSayi::Oku(s);
}

} // namespace

std::optional<TOndalikSayi> OndalikOku(const QVariant &deger)
{
    if (deger.typeId() != QMetaType::QString)
        return TOndalikSayi::Degerden(deger);
    const QString metin = deger.toString();
    // the XML's own form first: what the tree gives a text control reads back unchanged (a comma is never in it)
    if (!metin.contains(u','))
        if (auto d = ayracliOku(metin, u'.', QChar()))
            return d;
    const TBicimAyarlari &b = BicimAyarlari();
    if (auto d = ayracliOku(metin, b.OndalikAyraci, b.BinlikAyraci))
        return d;
    const QLocale yerel;
    return ayracliOku(metin, yerel.decimalPoint().front(), yerel.groupSeparator().front());
}

std::optional<TOndalikSayi> OndalikOku(const QVariant &deger, int hane)
{
    if (deger.typeId() == QMetaType::Double || deger.typeId() == QMetaType::Float)
        return TOndalikSayi::Reelden(deger.toDouble(), hane);
    return OndalikOku(deger);
}

QString DegerinMetni(const QVariant &deger)
{
    if (deger.isNull())
        return {};
    if (deger.metaType() == QMetaType::fromType<Currency>())
        return TOndalikSayi::Paradan(deger.value<Currency>()).Metin();
    if (deger.typeId() == QMetaType::Double || deger.typeId() == QMetaType::Float)
        if (const auto d = TOndalikSayi::Reelden(deger.toDouble()))
            return d->Metin();
    return deger.toString();
}

// ---- nodes ----------------------------------------------------------------------------------------------------

TXmlOge *TXmlNesne::OgeMi()
{
    return ListeMi() ? nullptr : static_cast<TXmlOge *>(this);
}

TXmlOgeler *TXmlNesne::ListeyeDonustur()
{
    return ListeMi() ? static_cast<TXmlOgeler *>(this) : nullptr;
}

void TXmlOge::OzellikleriAta(const QString &MinUzunluk, const QString &MaxUzunluk, const QString &TamUzunluk,
                             const QString &MinDeger, const QString &MaxDeger, const QString &KusuratHanesi,
                             const QString &ToplamHane, const QString &Pattern, const QString &BeyazAlan,
                             const QString &MinTekrar, const QString &MaxTekrar, const QString &Gerekli)
{
    Ozellikler.Ata({MinUzunluk, MaxUzunluk, TamUzunluk, MinDeger, MaxDeger, KusuratHanesi, ToplamHane, Pattern,
                    BeyazAlan, MinTekrar, MaxTekrar, Gerekli});
}

QString TXmlOge::VeriTipi() const
{
    switch (fCinsi) {
    case TDegerCinsi::Metin:
        return u"string"_s;
    case TDegerCinsi::Ondalik:
        return u"extended"_s;
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif:
        return u"integer"_s;
    case TDegerCinsi::Kisa:
        return u"smallint"_s;
    case TDegerCinsi::TarihSaat:
        return u"tdatetime"_s;
    case TDegerCinsi::Tarih:
    case TDegerCinsi::GunXsd:
        return u"tdate"_s;
    }
    return u"string"_s;
}

bool TXmlOge::VeriTipiNumerik() const
{
    static const QStringList numerik{u"extended"_s, u"double"_s, u"integer"_s, u"int64"_s, u"smallint"_s, u"byte"_s};
    return numerik.contains(VeriTipi());
}

int TXmlOge::KesirHanesi() const
{
    return BildirimKesirHanesi(fasetSayisi(Ozellikler.KusuratHanesi));
}

namespace {

bool sayisalTur(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return v.metaType() == QMetaType::fromType<Currency>();
    }
}

qint64 tamsayiOku(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().Ham() / Currency::Olcek;
    if (sayisalTur(v))
        return v.toLongLong();
    bool tamam = false;
    const qint64 n = v.toString().trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

QDateTime tarihSaatOku(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString m = v.toString().trimmed();
    if (m.isEmpty())
        return {};
    QDateTime t = QDateTime::fromString(m, Qt::ISODate);
    if (!t.isValid())
        t = QLocale().toDateTime(m, QLocale::ShortFormat);
    if (!t.isValid())
        t = QLocale().toDate(m, QLocale::ShortFormat).startOfDay();
    return t;
}

// A date the user can see: the empty dates of the program (the zero date and the "no date" day) are unset.
bool tarihDolu(const QDate &t)
{
    return t.isValid() && t > QDate(1899, 12, 30);
}

// A decimal as the tree holds it: Currency when four decimals hold it exactly, else its exact decimal text.
QVariant ondalikSakla(const TOndalikSayi &d)
{
    if (d.KesirHanesi() <= 4)
        if (const std::optional<Currency> para = d.Para())
            return QVariant::fromValue(*para);
    return d.Metin();
}

// The exact value of a stored decimal or integer (a double rounded to hane digits); none for what is no number.
std::optional<TOndalikSayi> saklananOndalik(const QVariant &v, int hane)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return TOndalikSayi::Paradan(v.value<Currency>());
    return OndalikOku(v, hane);
}

} // namespace

TOndalikSayi TXmlOge::OndalikDeger() const
{
    if (fCinsi == TDegerCinsi::Ondalik)
        return saklananOndalik(fDeger, KesirHanesi()).value_or(TOndalikSayi());
    switch (fCinsi) {
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::Kisa:
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif:
        return TOndalikSayi::Tamsayidan(Deger().toLongLong());
    default:
        return {};
    }
}

QVariant TXmlOge::Deger() const
{
    const QVariant &v = fDeger;
    switch (fCinsi) {
    case TDegerCinsi::Metin:
        return v.toString();
    case TDegerCinsi::Ondalik: {
        const TOndalikSayi d = OndalikDeger();
        if (KesirHanesi() <= 4)
            if (const std::optional<Currency> para = d.Para())
                return QVariant::fromValue(*para);
        return d.Metin();
    }
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::Kisa:
        return static_cast<int>(tamsayiOku(v));
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif:
        return static_cast<uint>(qBound(qint64(0), tamsayiOku(v), qint64(2147483647)));
    case TDegerCinsi::TarihSaat:
        return tarihSaatOku(v);
    case TDegerCinsi::Tarih:
    case TDegerCinsi::GunXsd:
        // a stored date stays a date: going through the local time zone costs a time-zone look-up each time
        if (v.typeId() == QMetaType::QDate)
            return v.toDate();
        return tarihSaatOku(v).date();
    }
    return v;
}

bool TXmlOge::MetniBos(const QVariant &v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isEmpty();
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return false;
    case QMetaType::QDate:
        return !v.toDate().isValid();
    case QMetaType::QDateTime:
        return !v.toDateTime().isValid();
    default:
        if (v.metaType() == QMetaType::fromType<Currency>())
            return false;
        return v.toString().isEmpty();
    }
}

void TXmlOge::SetDeger(const QVariant &deger)
{
    // an amount is kept as given: its four digits are what the exact decimal would give back
    if (fCinsi == TDegerCinsi::Ondalik && deger.metaType() == QMetaType::fromType<Currency>()) {
        fDeger = deger;
        return;
    }
    if (fCinsi == TDegerCinsi::Ondalik && !MetniBos(deger))
        if (const std::optional<TOndalikSayi> d = OndalikOku(deger, KesirHanesi())) {
            fDeger = ondalikSakla(*d);
            return;
        }
    fDeger = deger;
}

QVariant TXmlOge::SaklaDegeri(const QVariant &deger) const
{
    const TXmlOgeOzellikleri &oz = Ozellikler;
    if (fCinsi == TDegerCinsi::Metin)
        return deger.isNull() ? QVariant() : QVariant(deger.toString());
    const bool sifirli = fasetSayisi(oz.MinUzunluk) > 0 || oz.Zorunlu();
    switch (fCinsi) {
    case TDegerCinsi::Metin:
        break;
    case TDegerCinsi::Ondalik: {
        // rounded once, on the exact value, to the type's digits
        const TOndalikSayi d = saklananOndalik(deger, KesirHanesi()).value_or(TOndalikSayi());
        if ((d.Sifir() || d.Negatif()) && fasetSayisi(oz.MinUzunluk) < 1 && oz.MinTekrar == u"0"_s)
            return {};
        return BildirimOndalikMetni(d, KesirHanesi(), sifirli);
    }
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif: {
        qint64 n = tamsayiOku(deger);
        if (fCinsi != TDegerCinsi::Tamsayi)
            n = qBound(qint64(0), n, qint64(2147483647));
        const bool var = fCinsi == TDegerCinsi::Tamsayi ? n > 0 : n != 0;
        if (var || fasetSayisi(oz.MinUzunluk) > 0 || oz.Zorunlu())
            return TOndalikSayi::Tamsayidan(n).Bicimle(KesirHanesi(), sifirli);
        return {};
    }
    case TDegerCinsi::Kisa:
        return TOndalikSayi::Tamsayidan(static_cast<int>(tamsayiOku(deger))).Bicimle(KesirHanesi(), sifirli);
    case TDegerCinsi::TarihSaat: {
        QDateTime t = tarihSaatOku(deger);
        if (!t.isValid())
            t = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        return t.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
    }
    case TDegerCinsi::Tarih:
    case TDegerCinsi::GunXsd: {
        const QDate t = deger.typeId() == QMetaType::QDate ? deger.toDate() : tarihSaatOku(deger).date();
        if (!tarihDolu(t))
            return QString();
        // the calendar's general formatter is slow for a fixed form written for every date of a declaration
        char metin[16];
        if (fCinsi == TDegerCinsi::GunXsd)
            std::snprintf(metin, sizeof metin, "%04d-%02d-%02d", t.year(), t.month(), t.day());
        else
            std::snprintf(metin, sizeof metin, "%02d%02d%04d", t.day(), t.month(), t.year());
        return QString::fromLatin1(metin);
    }
    }
    return {};
}

void TXmlOge::DegerYukle(const QString &metin)
{
    const QString m = metin.trimmed();
    auto hata = [&] { return TBildirimHatasi(u"\"%1\" alanının değeri okunamadı: \"%2\""_s.arg(TagName, metin)); };
    switch (fCinsi) {
    case TDegerCinsi::Metin:
        SetDeger(metin);
        return;
    case TDegerCinsi::Ondalik: {
        QString s = metin;
        s.remove(u' ').remove(u',');
        if (s.isEmpty()) {
            SetDeger(QVariant::fromValue(Currency()));
            return;
        }
        const std::optional<TOndalikSayi> d = TOndalikSayi::Oku(s);
        if (!d)
            throw hata();
        // Read with the digits the type writes (five where it names none), never fewer than four, so that a load
        // and a save keep every digit.
        fDeger = ondalikSakla(d->Yuvarla(qMax(4, KesirHanesi())));
        return;
    }
    case TDegerCinsi::Tamsayi:
    case TDegerCinsi::NegatifOlmayan:
    case TDegerCinsi::Pozitif:
    case TDegerCinsi::Kisa: {
        if (m.isEmpty()) {
            SetDeger(0);
            return;
        }
        bool tamam = false;
        const int n = m.toInt(&tamam);
        if (!tamam)
            throw hata();
        SetDeger(n);
        return;
    }
    case TDegerCinsi::TarihSaat: {
        if (m.isEmpty())
            return;
        auto al = [&](int bas, int boy) { return MetniTamsayiyaCevir(m.mid(bas - 1, boy)); };
        const QDate gun(al(1, 4), al(6, 2), al(9, 2));
        const QTime saat(al(12, 2), al(15, 2), al(18, 2));
        if (!gun.isValid() || !saat.isValid())
            throw hata();
        SetDeger(QDateTime(gun, saat));
        return;
    }
    case TDegerCinsi::Tarih: {
        if (m.isEmpty())
            return;
        const QDate gun(MetniTamsayiyaCevir(m.mid(4, 4)), MetniTamsayiyaCevir(m.mid(2, 2)),
                        MetniTamsayiyaCevir(m.left(2)));
        if (!gun.isValid())
            throw hata();
        SetDeger(gun);
        return;
    }
    case TDegerCinsi::GunXsd: {
        if (m.isEmpty())
            return;
        const QDate gun = QDate::fromString(m, Qt::ISODate);
        if (!gun.isValid())
            throw hata();
        SetDeger(gun);
        return;
    }
    }
}

TXmlNesne *TXmlOge::UyeEkle(const QString &ad, std::unique_ptr<TXmlNesne> nesne)
{
    nesne->TagName = ad;
    fUyeler.push_back({ad, std::move(nesne)});
    return fUyeler.back().Nesne.get();
}

TXmlNesne *TXmlOge::Bul(const QString &OgeTag) const
{
    TXmlNesne *bulunan = nullptr;
    for (const TUye &u : fUyeler)
        if (u.Nesne && u.Nesne->TagName.compare(OgeTag, Qt::CaseInsensitive) == 0)
            bulunan = u.Nesne.get();
    return bulunan;
}

void TXmlOge::PropertyListesi(QStringList *Liste) const
{
    if (!Liste)
        return;
    Liste->clear();
    for (const TUye &u : fUyeler)
        Liste->append(u.Ad);
}

TXmlNesne *TXmlOge::Yol(const QString &yol) const
{
    const TXmlOge *oge = this;
    TXmlNesne *sonuc = nullptr;
    const QStringList parcalar = yol.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        if (!oge || !(sonuc = oge->Bul(parcalar[i])))
            throw TBildirimHatasi(u"Bildirimde \"%1\" diye bir alan yok."_s.arg(yol));
        oge = sonuc->ListeMi() ? nullptr : static_cast<const TXmlOge *>(sonuc);
    }
    if (!sonuc)
        throw TBildirimHatasi(u"Bildirimde \"%1\" diye bir alan yok."_s.arg(yol));
    return sonuc;
}

TXmlOge *TXmlOge::Oge(const QString &yol) const
{
    TXmlNesne *n = Yol(yol);
    if (n->ListeMi())
        throw TBildirimHatasi(u"Bildirimde \"%1\" bir liste, tek alan değil."_s.arg(yol));
    return static_cast<TXmlOge *>(n);
}

TXmlOgeler *TXmlOge::Liste(const QString &yol) const
{
    TXmlNesne *n = Yol(yol);
    if (!n->ListeMi())
        throw TBildirimHatasi(u"Bildirimde \"%1\" bir liste değil."_s.arg(yol));
    return static_cast<TXmlOgeler *>(n);
}

namespace {

bool altiBos(const TXmlNesne *n);

bool uyeleriBos(const TXmlOge *o)
{
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne && !altiBos(u.Nesne.get()))
            return false;
    return true;
}

bool altiBos(const TXmlNesne *n)
{
    if (n->ListeMi()) {
        const auto *l = static_cast<const TXmlOgeler *>(n);
        for (int i = 0; i < l->Count(); ++i)
            if (!uyeleriBos(l->GetItem(i)))
                return false;
        return true;
    }
    const auto *o = static_cast<const TXmlOge *>(n);
    if (!o->OznitelikMi() && !o->DegerMetniBos() && !o->DegerSakla().toString().isEmpty())
        return false;
    return uyeleriBos(o);
}

} // namespace

bool TXmlOge::AltiBos() const
{
    return altiBos(this);
}

TXmlOge *TXmlOgeler::Add()
{
    fOgeler.push_back(fUretici());
    return fOgeler.back().get();
}

bool TXmlOgeler::AltiBos() const
{
    return altiBos(this);
}
