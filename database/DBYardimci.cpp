/*
 * Converts loosely typed values into numbers, money, dates, flags and SQL text, and builds small
 * database operations on top: existence checks, deletes, sub-code searches, field copies and
 * formatted statements. Names reach a statement through the identifier writers, values through
 * parameters or, in SQLBicimle, as literals. Where a helper adds a condition to a runner, it does
 * so before binding the parameter which that condition names. Database, dialect and boolean style
 * come from the global schema model, with fallbacks while none is set. Failures surface in
 * different ways, as an exception, a message to the user or an error text, so callers must know
 * which one they use.
 */
#include "database/DBYardimci.h"

#include "common/Cevirmeler_Sayi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/HesapKodu.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Log.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QTime>
#include <QUuid>
#include <cmath>
#include <optional>

namespace {

// Booleans count as integers for the variant conversions of this layer.
bool tamsayiTuru(int tur)
{
    return tur == QMetaType::Bool || TamsayiVariantTuruMu(tur);
}

// Expects a value that sayisalMi accepted. Money is tested by its raw integer, so no rounding
// takes part; a NaN differs from zero and therefore counts as true.
bool sifirdanFarkli(const QVariant &deger)
{
    const int tur = deger.typeId();
    if (tur == QMetaType::Bool)
        return deger.toBool();
    if (tamsayiTuru(tur))
        return deger.toLongLong() != 0 || deger.toULongLong() != 0;
    if (tur == qMetaTypeId<Currency>())
        return deger.value<Currency>().Ham() != 0;
    return deger.toDouble() != 0;
}

// Gate for the two flag readers: what passes here is judged by being zero or not, the rest by its
// text or date.
bool sayisalMi(const QVariant &deger)
{
    const int tur = deger.typeId();
    return tamsayiTuru(tur) || ReelVariantTuruMu(tur) || tur == qMetaTypeId<Currency>();
}

TVeritabani *varsayilanVeritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

int dialect(TVeritabani *d)
{
    // Without a database dialect 3 is assumed, in which a name in double quotes is a delimited
    // identifier.
    return d ? d->SQLDialect : 3;
}

QString tanimlayici(const QString &ad)
{
    return TanimlayiciYaz(ad, dialect(varsayilanVeritabani()));
}

// Firm and year conditions as every helper joins them, with their values.
void kapsamEkle(TOzelSorguCalistir &r, const QString &firmaKodu, qint32 yil, bool yilSartli)
{
    // The caller decides whether the year counts; an empty firm code leaves the firm condition
    // out, so rows of all firms match. Both conditions go in before either value is bound.
    if (yilSartli)
        r.KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
    if (!firmaKodu.isEmpty())
        r.KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
    if (yilSartli)
        r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    if (!firmaKodu.isEmpty())
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
}

QString hataMetni(const std::exception &e)
{
    // A database error carries its text in Mesaj(); any other exception has only what(), read here
    // as UTF-8.
    if (const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&e))
        return h->Mesaj();
    return QString::fromUtf8(e.what());
}

// Identifiers: a name the schema model knows is written as the model has it; anything else is quoted when it is
// not a regular identifier. A qualified name is written part by part.
QString sqlTanimlayicisi(const QString &ad)
{
    QString yazilan = ad.trimmed();
    // A dotted name skips the model lookup. "T.KOD" is split and written as T and KOD separately,
    // because quoting it whole would make one identifier with a dot in it.
    if (VarsayilanVeriTasarimi && !yazilan.contains(u'.'))
        if (TFirebirdTableCreator *t = VarsayilanVeriTasarimi->TabloBul(yazilan))
            yazilan = t->TableName;
    QStringList parcalar;
    for (const QString &p : yazilan.split(u'.'))
        parcalar << tanimlayici(p);
    return parcalar.join(u'.');
}

// The two checks of DB_KodSilinebilirMi must tell "none" from "could not look": nullopt is an error.
std::optional<bool> altKodAra(const QString &kod, const QString &tablo, const QString &kodAlani,
                              const QString &firmaKodu, qint32 yil, QString *hata)
{
    // An empty code has no family, so the answer is a plain "none" and no query runs; nullopt
    // stays reserved for errors.
    if (kod.trimmed().isEmpty())
        return false;
    try {
        TSorguCalistir r(tablo, dtQuery);
        r.Select(tablo, QStringList{QStringLiteral("ID"), kodAlani});
        SkipUygula(r.SQL(), TSQLSkip{0, 2});
        if (!firmaKodu.isEmpty())
            r.KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
        // Only -1 switches the year off here, while the callers of kapsamEkle drop the condition
        // for every negative year.
        if (yil != -1)
            r.KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
        // the codes of the family by the one rule of account codes, but the code itself; no pattern, so the code's
        // own characters match only themselves
        const QString alan = sqlTanimlayicisi(kodAlani);
        // ALT_KOD0 is used twice: inside the family condition and to leave out the code itself.
        // This relies on the first family value being the code.
        r.KriterEkle(HesapAilesiSqlKosulu(alan, QStringLiteral("ALT_KOD")) + QStringLiteral(" AND ") + alan +
                         QStringLiteral("<>:ALT_KOD0"),
                     sopAND);
        if (!firmaKodu.isEmpty())
            r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
        if (yil != -1)
            r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        // The values are bound by position as ALT_KOD0, ALT_KOD1 and so on, so their order must
        // match the names HesapAilesiSqlKosulu wrote.
        const QStringList aile = HesapAilesiSqlDegerleri(AramaIcinBuyukHarf(kod));
        for (int i = 0; i < aile.size(); ++i)
            r.ParamByName(QStringLiteral("ALT_KOD%1").arg(i)).SetValue(aile.at(i));
        r.Execute();
        return r.Query()->Open() && !r.Query()->Eof();
    } catch (const std::exception &e) {
        if (hata)
            *hata = hataMetni(e);
        qCWarning(lcDatabase).noquote() << "DB_AltKodVarmi:" << hataMetni(e);
        return std::nullopt;
    }
}

// An SQL literal of a typed value.
QString sqlSabiti(const QVariant &deger)
{
    // Must stay first: the branches below choose by type alone and would write an empty value as a
    // literal instead of NULL.
    if (DegerBosMu(deger))
        return QStringLiteral("NULL");
    const int tur = deger.typeId();
    // A quote inside the text is doubled, so O'NEIL becomes 'O''NEIL' and cannot end the literal
    // early.
    auto metin = [](QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; };
    // Bytes become a hexadecimal literal: 0A FF gives X'0AFF'.
    auto onaltilik = [](const QByteArray &b) {
        return QStringLiteral("X'") + QString::fromLatin1(b.toHex()).toUpper() + u'\'';
    };
    // Ahead of the integer branch, since tamsayiTuru also accepts booleans and toString would give
    // the word true or false. The schema model decides between 'T'/'F' and 1/0.
    if (tur == QMetaType::Bool) {
        if (VarsayilanVeriTasarimi && VarsayilanVeriTasarimi->BooleanTipi == btString)
            return deger.toBool() ? QStringLiteral("'T'") : QStringLiteral("'F'");
        return deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (tamsayiTuru(tur))
        return deger.toString();
    if (ReelVariantTuruMu(tur)) {
        const double d = deger.toDouble();
        // NaN and infinity have no SQL literal, so the statement is given up rather than written
        // with a word the engine would take for a name.
        if (!std::isfinite(d))
            throw TVeritabaniHatasi(QStringLiteral("SQL cümlesine sonlu olmayan sayı yazılamaz."));
        // Seventeen significant digits are enough to read back the same double; 0.1 is written as
        // 0.10000000000000001.
        return QString::number(d, 'g', 17);
    }
    if (tur == qMetaTypeId<Currency>())
        return deger.value<Currency>().OndalikMetni(4);
    if (tur == QMetaType::QDate)
        return u'\'' + deger.toDate().toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
    if (tur == QMetaType::QDateTime)
        return u'\'' + deger.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + u'\'';
    if (tur == QMetaType::QTime)
        return u'\'' + deger.toTime().toString(QStringLiteral("HH:mm:ss.zzz")) + u'\'';
    if (tur == QMetaType::QByteArray)
        return onaltilik(deger.toByteArray());
    // The 16 bytes go out in RFC 4122 order, giving 32 hexadecimal digits; this fits a binary key
    // column, not a text one.
    if (tur == QMetaType::QUuid)
        return onaltilik(deger.toUuid().toRfc4122());
    return metin(deger.toString());
}

} // namespace

// ---- Conversions of values ----

double DegeriReelSayiyaCevir(const QVariant &deger)
{
    // Empty values count as 0, so sums over nullable fields need no check of their own.
    if (DegerBosMu(deger))
        return 0;
    const int tur = deger.typeId();
    if (tur == qMetaTypeId<Currency>())
        return deger.value<Currency>().Ondalik();
    if (tamsayiTuru(tur) || ReelVariantTuruMu(tur))
        return deger.toDouble();
    // Dates turn into the number of days since SifirTarih(), negative before it.
    if (tur == QMetaType::QDate)
        return double(SifirTarih().daysTo(deger.toDate()));
    if (tur == QMetaType::QDateTime) {
        const QDateTime z = deger.toDateTime();
        const double gun = double(SifirTarih().daysTo(z.date()));
        const double kesir = z.time().msecsSinceStartOfDay() / 86400000.0;
        // The time of day moves away from zero on both sides: two days before the zero date at
        // 06:00 gives -2.25, not -1.75. DegeriTariheCevir undoes exactly this form.
        return gun >= 0 ? gun + kesir : gun - kesir;
    }
    double d = 0;
    // Everything else is read as text by the strict reader; what it refuses raises
    // VariantDonusumHatasi instead of passing silently as 0.
    if (KatiReelOku(DegerdenMetin(deger), d))
        return d;
    throw VariantDonusumHatasi("Değer sayıya çevrilemedi: " + DegerdenMetin(deger).toStdString());
}

Currency DegeriParayaCevir(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return Currency();
    // Text of blanks only is a zero amount too; it is caught here so that the conversion below
    // sees only text with content.
    if (deger.typeId() == QMetaType::QString && MetniKirp(deger.toString()).isEmpty())
        return Currency();
    return DegerdenParaBirimi(deger);
}

QDateTime DegeriTariheCevir(const QVariant &deger)
{
    // The zero date at midnight stands for "no date": empty values, invalid date-times and the
    // kBosTarihDegeri marker all end up as it.
    const QDateTime sifir(SifirTarih(), QTime(0, 0));
    if (DegerBosMu(deger))
        return sifir;
    const int tur = deger.typeId();
    if (tur == QMetaType::QDateTime)
        return deger.toDateTime().isValid() ? deger.toDateTime() : sifir;
    if (ReelVariantTuruMu(tur)) {
        const double d = deger.toDouble();
        if (d == kBosTarihDegeri)
            return sifir;
        const double tam = std::trunc(d);
        // Whole days come from truncation and the time from the absolute fraction: -2.25 gives day
        // -2 and 0.25 * 86400000 = 21600000 ms, which is 06:00. Rounding keeps a tiny binary error
        // from losing a millisecond.
        const qint64 ms = qRound64(std::fabs(d - tam) * 86400000.0);
        return QDateTime(SifirTarih().addDays(qint64(tam)), QTime(0, 0)).addMSecs(ms);
    }
    // The remaining types yield a date only, so the time is set to midnight.
    return QDateTime(DegerdenTarih(deger), QTime(0, 0));
}

bool DegeriMantiksalaCevir(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return false;
    if (sayisalMi(deger))
        return sifirdanFarkli(deger);
    // Text is true when it holds a T or a 1 anywhere: "true", "T" and "10" are true, while "F",
    // "0" and "" are false.
    const QString metin = TurkceBuyukHarfeCevir(MetniKirp(DegerdenMetin(deger)));
    return metin.contains(u'T') || metin.contains(u'1');
}

QString DogruYanlisMetnineCevir(const QVariant &deger)
{
    // Empty values come out as "F", and both letters read back unchanged through
    // DegeriMantiksalaCevir.
    return DegeriMantiksalaCevir(deger) ? QStringLiteral("T") : QStringLiteral("F");
}

QString EvetHayirMetnineCevir(const QVariant &deger)
{
    return DegeriMantiksalaCevir(deger) ? QStringLiteral("E") : QStringLiteral("H");
}

bool MantiksalDegerOku(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return false;
    const int tur = deger.typeId();
    if (sayisalMi(deger))
        return sifirdanFarkli(deger);
    if (tur == QMetaType::QString || tur == QMetaType::QByteArray || tur == QMetaType::QChar) {
        const QString metin = DegerdenMetin(deger);
        // Any text but an empty one or "F" in either case is true. So "0" and "H" are true here,
        // though DegeriMantiksalaCevir takes both as false; the two readers are not
        // interchangeable.
        return !metin.isEmpty() && TurkceBuyukHarfeCevir(metin) != u"F";
    }
    if (tur == QMetaType::QDate)
        return deger.toDate().isValid() && deger.toDate() != SifirTarih();
    if (tur == QMetaType::QDateTime) {
        const QDateTime z = deger.toDateTime();
        // A time on the zero date still counts as set; only the zero date at exactly midnight is
        // false.
        return z.isValid() && (z.date() != SifirTarih() || z.time() != QTime(0, 0));
    }
    return deger.toBool();
}

// ---- Text readers ----

bool TarihParcalariniAyir(const QString &metin, int &gun, int &ay, int &yil)
{
    // Reads fixed positions, as in "05.03.2024" giving 5, 3 and 2024, and looks at neither the
    // separators nor the ranges. True means only that the text had at least ten characters;
    // shorter text sets all three parts to 0.
    if (metin.size() <= 9) {
        gun = ay = yil = 0;
        return false;
    }
    gun = TamsayiyaCevir(metin.mid(0, 2));
    ay = TamsayiyaCevir(metin.mid(3, 2));
    yil = TamsayiyaCevir(metin.mid(6, 4));
    return true;
}

QDate TarihMetniniCevir(const QString &metin)
{
    // Blank text is the zero date, not an error.
    if (MetniKirp(metin).isEmpty())
        return SifirTarih();
    int gun = 0, ay = 0, yil = 0;
    // The result can be ignored, because the zeros left by a short text fail the year test below.
    TarihParcalariniAyir(metin, gun, ay, yil);
    if (yil >= 1 && QDate::isValid(yil, ay, gun))
        return QDate(yil, ay, gun);
    // Second attempt on the digits alone, so "05032024" is read as 5, 3 and 2024. It needs two
    // digits each for day and month, as the places are fixed.
    const QString rakamlar = SadeceRakamlar(metin);
    gun = TamsayiyaCevir(rakamlar.mid(0, 2));
    ay = TamsayiyaCevir(rakamlar.mid(2, 2));
    yil = TamsayiyaCevir(rakamlar.mid(4, 4));
    // A day past the end of its month is lowered to the last one: 31.02.2024 fails the first
    // attempt and becomes 29 February here.
    gun = qMin(gun, AyinGunSayisi(ay, yil));
    if (yil < 1 || !QDate::isValid(yil, ay, gun))
        throw TarihDonusumHatasi(("'" + metin + "' geçerli bir tarih değil.").toStdString());
    return QDate(yil, ay, gun);
}

QString AramaIcinBuyukHarf(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QStringList MetniParcala(const QString &metin, const QString &ayiricilar, bool atla)
{
    QStringList sonuc;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // Each character of ayiricilar separates on its own; the string is a set, not one long
        // separator.
        if (!ayiricilar.contains(metin.at(i)))
            continue;
        const QString parca = metin.mid(bas, i - bas).trimmed();
        // With ";" the text "a;;b" gives a, an empty piece and b; atla drops the empty one.
        if (!atla || !parca.isEmpty())
            sonuc.append(parca);
        bas = i + 1;
    }
    const QString son = metin.mid(bas).trimmed();
    // The last piece is kept only when it has content, whatever atla says, so "a;" gives just a.
    if (!son.isEmpty())
        sonuc.append(son);
    // Text that left no piece is returned as one trimmed element; with atla, ";" gives ";". Only
    // an empty text produces an empty list.
    if (sonuc.isEmpty() && !metin.isEmpty())
        sonuc.append(metin.trimmed());
    return sonuc;
}

QString AlanAdiniAyir(const QString &ifade, bool noktadanSonrasi)
{
    const QString metin = ifade.trimmed();
    QString sonuc;
    // Searches from the end for the last blank and takes what follows as the name: "SUM(TUTAR) AS
    // TOPLAM" gives TOPLAM. The text is trimmed before, so something always follows that blank.
    for (qsizetype i = metin.size() - 1; i >= 0; --i)
        if (metin.at(i).isSpace()) {
            sonuc = metin.mid(i + 1).trimmed();
            break;
        }
    // Only an expression with exactly one dot loses its prefix: "C.KOD" gives KOD. Anything else
    // comes back as it was passed in.
    if (sonuc.isEmpty() && noktadanSonrasi && metin.count(u'.') == 1)
        sonuc = metin.mid(metin.indexOf(u'.') + 1).trimmed();
    return sonuc.isEmpty() ? ifade : sonuc;
}

// ---- Keys and modify statements ----

QString BirincilAnahtarBul(TVeritabani *veritabani, const QString &tablo)
{
    if (!veritabani || !veritabani->Connected())
        return QString();
    const QStringList a = BirincilAnahtarAlanlari(veritabani, tablo);
    // For a key of several columns only the first is returned, so callers work with a
    // single-column key.
    return a.isEmpty() ? QString() : a.first();
}

QString DegistirmeSQLleriniOlustur(const QString &tablo, TVeriKumesi *dataSet, const QStringList &selectSQL,
                                   const QString &anahtar)
{
    QString sonuc;
    // dataSet must not be null. The old statements are cleared before any check, so an early
    // return leaves a data set that can select but carries no modify statements of an earlier
    // table.
    dataSet->SelectSQL = selectSQL;
    dataSet->InsertSQL.clear();
    dataSet->UpdateSQL.clear();
    dataSet->DeleteSQL.clear();
    dataSet->RefreshSQL.clear();
    TVeritabani *d = dataSet->Database();
    if (!d || !d->Connected())
        return sonuc;
    QString k = anahtar.trimmed();
    if (k.isEmpty()) {
        k = BirincilAnahtarBul(d, tablo);
        // Only a key looked up here is returned; when the caller passed one, the result stays
        // empty.
        sonuc = k;
    }
    // The statements are made only for text that begins with SELECT; a query starting with WITH
    // gets none.
    if (selectSQL.join(u'\n').trimmed().left(6).toUpper() != u"SELECT")
        return sonuc;

    // The column list in column order, from the INSERT the runner writes for the table.
    bool tamam = false;
    if (!k.isEmpty()) {
        try {
            TOzelSorguCalistir r(tablo, dtQuery, nullptr, VarsayilanVeriTasarimi);
            QStringList ekle;
            r.SorguHazirla(tablo, skInsert, ekle);
            QStringList sutunlar;
            // Depends on the layout SorguHazirla writes: the first line is the head, then one
            // column per line up to the line that opens with a bracket. A change to that layout
            // would break the column list.
            for (int i = 1; i < ekle.size() && !ekle.at(i).startsWith(u')'); ++i) {
                QString s = ekle.at(i).trimmed();
                if (s.endsWith(u','))
                    s.chop(1);
                sutunlar << s;
            }
            QString anahtarSutunu;
            for (const QString &s : std::as_const(sutunlar))
                if (s.compare(k, Qt::CaseInsensitive) == 0)
                    anahtarSutunu = s;
            if (!anahtarSutunu.isEmpty()) {
                const int dl = dialect(d);
                const QString t = TanimlayiciYaz(tablo.trimmed(), dl);
                const QString kosul =
                    QStringLiteral("    ") + TanimlayiciYaz(anahtarSutunu, dl) + QStringLiteral("=:") + anahtarSutunu;
                // Parameters carry the column names, and the key appears only in the condition.
                // For ID, KOD and AD the lines set KOD=:KOD and AD=:AD, then ID=:ID follows WHERE.
                QStringList guncelle{QStringLiteral("UPDATE ") + t + QStringLiteral(" SET")};
                for (const QString &s : std::as_const(sutunlar))
                    if (s != anahtarSutunu)
                        guncelle << QStringLiteral("    ") + TanimlayiciYaz(s, dl) + QStringLiteral("=:") + s + u',';
                // A table with nothing but its key has no column to set and gets no UPDATE.
                // Otherwise the last column must lose its comma before WHERE.
                if (guncelle.size() > 1) {
                    guncelle.last().chop(1);
                    guncelle << QStringLiteral("WHERE") << kosul;
                    dataSet->UpdateSQL = guncelle;
                }
                dataSet->InsertSQL = ekle;
                dataSet->DeleteSQL = QStringList{QStringLiteral("DELETE FROM ") + t, QStringLiteral("WHERE"), kosul};
                dataSet->RefreshSQL = QStringList{QStringLiteral("SELECT * FROM ") + t, QStringLiteral("WHERE"), kosul};
                tamam = true;
            }
        } catch (const TVeritabaniHatasi &e) {
            qCWarning(lcDatabase).noquote() << tablo << e.Mesaj();
        }
    }
    // "ID" is the fallback of callers that found no key: the data set then simply cannot be edited.
    if (!tamam && k.compare(QStringLiteral("ID"), Qt::CaseInsensitive) != 0) {
        const QString u = selectSQL.join(u'\n').toUpper();
        // A select containing SUM( is a total with no single row to write back, so a missing key
        // is no error worth showing there.
        if (!u.contains(u"SUM(") && !u.contains(u"SUM ("))
            VeritabaniMesajiGoster(tablo + QStringLiteral(" isimli tabloda birincil anahtar hatası. : ") + k, QString(),
                                   TVtMesajTuru::Hata);
    }
    dataSet->SelectSQL = selectSQL;
    return sonuc;
}

// ---- Criteria values into parameters ----

QStringList KriterDegerleriniAta(TOzelSorguCalistir &sorgu, const TTabloKriteri &kriter)
{
    QStringList eksik;
    const QStringList adlar = KriterDegerListesiniBol(kriter.ParametreAdi);
    for (int i = 0; i < adlar.size(); ++i) {
        QString ad = adlar.at(i);
        if (ad.startsWith(u':'))
            ad.remove(0, 1);
        // An empty name is skipped but keeps its place, so the i-th name still gets the i-th
        // value.
        if (ad.isEmpty())
            continue;
        try {
            sorgu.ParamByName(ad).SetValue(KriterDegeri(kriter, i));
        } catch (const TVeritabaniHatasi &) {
            // A name the statement lacks is collected instead of stopping the loop, and the caller
            // decides what it means; DB_KayitSil treats it as an error.
            eksik << ad;
        }
    }
    return eksik;
}

// ---- Group-ID lists ----

QString GrupIDleriSQLMetni(const QList<qint32> &grupIDleri)
{
    // Gives 3 and 7 as "3,7". An empty list gives empty text, and IN () is not valid SQL, so the
    // caller has to handle that case before using it.
    QStringList parcalar;
    parcalar.reserve(grupIDleri.size());
    for (const qint32 id : grupIDleri)
        parcalar << QString::number(id);
    return parcalar.join(u',');
}

// ---- Small database operations ----

bool TabloBosMu(const QString &tablo, const QString &sayilanAlan, const QString &firmaKodu, qint32 yil)
{
    TSorguCalistir r(tablo, dtQuery);
    // COUNT of a column skips nulls, so sayilanAlan should be one that is always filled; rows with
    // a null there do not count.
    r.Ekle(
        QStringLiteral("Select COUNT(%1) AS ADET FROM %2").arg(sqlTanimlayicisi(sayilanAlan), sqlTanimlayicisi(tablo)));
    kapsamEkle(r, firmaKodu, yil, yil >= 0);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() && q->FieldByName(QStringLiteral("ADET")).toLongLong() < 1;
}

bool DB_KayitVarmi(const QString &tablo, const QStringList &alanlar, const QList<QVariant> &degerler,
                   const QString &firmaKodu, qint32 yil)
{
    // A question without any condition is answered with false and never reaches the database.
    if (alanlar.isEmpty() && firmaKodu.isEmpty() && yil == -1)
        return false;
    // The lists pair up by index. A mismatch is reported to the user but returns the same false as
    // "not found".
    if (alanlar.size() != degerler.size()) {
        VeritabaniMesajiGoster(QStringLiteral("HATA - DB_KayitVarmi : Alan sayısı kadar değer girmeniz gerekmektedir."),
                               QString(), TVtMesajTuru::Hata);
        return false;
    }
    TSorguCalistir r(tablo, dtQuery);
    r.Select(tablo);
    SkipUygula(r.SQL(), TSQLSkip{0, 2});
    kapsamEkle(r, firmaKodu, yil, yil >= 0);
    // Parameters are numbered: a field name is not always fit to be a parameter name, and a field may come twice.
    for (int i = 0; i < alanlar.size(); ++i)
        r.KriterEkle(sqlTanimlayicisi(alanlar.at(i)) + QStringLiteral("=:KV_") + QString::number(i), sopAND);
    for (int i = 0; i < alanlar.size(); ++i)
        r.ParamByName(QStringLiteral("KV_") + QString::number(i)).SetValue(degerler.at(i));
    r.Execute();
    return r.Query()->Open() && !r.Query()->Eof();
}

bool DB_KayitSil(const QString &tablo, const TKriterArray &kriterler, const QString &firmaKodu, qint32 yil,
                 TSorguCalistir *sorgu, QString *hata)
{
    try {
        // Without a runner from the caller one is made here and lives until the end of the try
        // block, which also makes the commit below this function's job.
        std::unique_ptr<TSorguCalistir> kendi;
        if (!sorgu) {
            kendi = std::make_unique<TSorguCalistir>(tablo, dtQuery);
            sorgu = kendi.get();
        }
        TSorguCalistir &r = *sorgu;
        // With no criteria, an empty firm code and a negative year, no condition is added and the
        // DELETE covers the whole table.
        r.Delete(tablo);
        if (yil >= 0)
            r.KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
        if (!firmaKodu.isEmpty())
            r.KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
        QList<TTabloKriteri> baglanacak;
        // Each criterion is taken as a copy, as its parameter name is changed below and the
        // caller's array must stay as it was.
        for (TTabloKriteri k : kriterler) {
            if (k.ParametreAdi.startsWith(u':'))
                k.ParametreAdi.remove(0, 1);
            if (k.Deger.isEmpty()) {
                // a raw condition or a bracket goes in as it is
                r.KriterEkle(k.AlanAdi, sopAND);
                continue;
            }
            r.KriterEkle(KriterSQLOlustur(k.AlanAdi, k.Kosul, k.ParametreAdi, true, QStringLiteral(":")), sopAND);
            // A blank parameter name is replaced by the field name only after the condition is
            // written; this counts on KriterSQLOlustur using the field name in that case.
            if (k.ParametreAdi.trimmed().isEmpty())
                k.ParametreAdi = k.AlanAdi;
            baglanacak << k;
        }
        if (yil >= 0)
            r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        if (!firmaKodu.isEmpty())
            r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
        // Runs before Execute, so a parameter that cannot be found stops the deletion while
        // nothing has been removed yet.
        for (const TTabloKriteri &k : std::as_const(baglanacak))
            if (const QStringList eksik = KriterDegerleriniAta(r, k); !eksik.isEmpty())
                throw TVeritabaniHatasi(QStringLiteral("%1 isimli parametre sorguda bulunamadı.").arg(eksik.first()));
        r.Execute();
        // With the caller's own runner the commit is left to the caller, who can join this
        // deletion with other work or roll it back.
        if (kendi)
            r.CommitRetaining();
        // True means the statement ran, not that a row matched.
        return true;
    } catch (const std::exception &e) {
        if (hata)
            *hata = hataMetni(e);
        qCWarning(lcDatabase).noquote() << "DB_KayitSil:" << hataMetni(e);
        return false;
    }
}

bool DB_AltKodVarmi(const QString &kod, const QString &tablo, const QString &kodAlani, const QString &firmaKodu,
                    qint32 yil, QString *hata)
{
    // An error is returned as "no sub-code"; a caller that must tell the two apart has to look at
    // hata.
    return altKodAra(kod, tablo, kodAlani, firmaKodu, yil, hata).value_or(false);
}

bool DB_KodSilinebilirMi(const QString &kod, const QString &tablo, const QString &kodAlani,
                         const QStringList &kontrolTablolari, const QStringList &kontrolAlanlari,
                         const QString &firmaKodu, qint32 yil)
{
    const QString baslik = QStringLiteral("DİKKAT !");
    auto goster = [&](const QString &metin) { VeritabaniMesajiGoster(metin, baslik, TVtMesajTuru::Uyari); };
    bool sonuc = true;
    if (kontrolTablolari.size() != kontrolAlanlari.size()) {
        goster(QStringLiteral("PRG.HATA : Kontrol Tablosu sayısı ile Kontrol alan sayıları eşit olmalıdır !"));
        // The checks still run after this, so the user also learns of a sub-code or a use, but the
        // answer can no longer become true.
        sonuc = false;
    }
    QString hata;
    const std::optional<bool> altKod = altKodAra(kod, tablo, kodAlani, firmaKodu, yil, &hata);
    if (!altKod) {
        // a check that could not run must not let the code go
        goster(hata);
        return false;
    }
    if (*altKod) {
        goster(u'"' + kod + u'"' +
               QStringLiteral(" kodunun alt hesabı mevcuttur. Öncelikle alt hesabını silmelisiniz."));
        return false;
    }
    // The lists pair by index; on unequal sizes only the complete pairs are looked at.
    const qsizetype n = qMin(kontrolTablolari.size(), kontrolAlanlari.size());
    for (qsizetype i = 0; i < n; ++i) {
        bool kullanilmis = false;
        try {
            // Looks for the exact code in the same firm and year. A database error arrives as an
            // exception and refuses the deletion, as with the sub-code check.
            kullanilmis = DB_KayitVarmi(kontrolTablolari.at(i), QStringList{kontrolAlanlari.at(i)},
                                        QList<QVariant>{kod}, firmaKodu, yil);
        } catch (const std::exception &e) {
            goster(hataMetni(e));
            return false;
        }
        if (kullanilmis) {
            goster(u'"' + kod + u'"' + QStringLiteral(" Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz."));
            return false;
        }
    }
    return sonuc;
}

// ---- Copying fields ----

namespace {

// SQL_VARYING and SQL_TEXT of the Firebird interface, and the character sets whose lengths count bytes of more
// than one per character.
constexpr unsigned kSqlVarying = 448;
constexpr unsigned kSqlText = 452;
constexpr unsigned kOctets = 1;
constexpr unsigned kUnicodeFss = 3;
constexpr unsigned kUtf8 = 4;

bool metinAlaniMi(const TAlanBilgisi &a)
{
    // Character columns in the OCTETS set hold raw bytes; treating them as text could alter them,
    // so they are copied as they are.
    return (a.Tip == kSqlVarying || a.Tip == kSqlText) && a.KarakterSeti != kOctets;
}

bool paraAlaniMi(const TAlanBilgisi &a, const QVariant &deger)
{
    // A scale of -4 means four decimals held in an integer, raw 12345 being 1.2345. The text types
    // are excluded because scale says nothing about them.
    return deger.typeId() == qMetaTypeId<Currency>() || (a.Olcek == -4 && a.Tip != kSqlVarying && a.Tip != kSqlText);
}

int karakterUzunlugu(const TAlanBilgisi &a)
{
    // The length is in bytes, so a UTF-8 column of 80 bytes holds 20 characters; every other set
    // but UNICODE_FSS is counted as one byte each.
    const unsigned bayt = a.KarakterSeti == kUtf8 ? 4 : a.KarakterSeti == kUnicodeFss ? 3 : 1;
    return int(a.Uzunluk / bayt);
}

} // namespace

bool AlanlariKopyala(const TVeriKumesi &kaynak, TVeriKumesi &hedef, const QStringList &haricAlanlar)
{
    const QList<TAlanBilgisi> &alanlar = kaynak.Alanlar();
    for (int i = 0; i < alanlar.size(); ++i) {
        const TAlanBilgisi &a = alanlar.at(i);
        // Names are compared with case. A source field the target lacks raises an error unless it
        // is listed here, so nothing is dropped unnoticed.
        if (haricAlanlar.contains(a.Ad))
            continue;
        const int k = hedef.FieldIndex(a.Ad);
        if (k < 0)
            throw TVeritabaniHatasi(a.Ad + QStringLiteral(" isimli alan hedef veri kümesinde bulunamadı."));
        const QVariant deger = kaynak.Value(i);
        // Cut to the target's length, not the source's, so a longer text fits a narrower column.
        // Nulls skip both conversions and stay null.
        if (metinAlaniMi(a) && !deger.isNull())
            hedef.SetValue(k, DegerdenMetin(deger).left(karakterUzunlugu(hedef.Alanlar().at(k))));
        else if (paraAlaniMi(a, deger) && !deger.isNull())
            hedef.SetValue(k, QVariant::fromValue(DegeriParayaCevir(deger)));
        else
            hedef.SetValue(k, deger);
    }
    return true;
}

bool AlanlariInserteKopyala(const TVeriKumesi &kaynak, VOZInsert &hedef, const QStringList &haricAlanlar)
{
    const QList<TAlanBilgisi> &alanlar = kaynak.Alanlar();
    for (int i = 0; i < alanlar.size(); ++i) {
        const TAlanBilgisi &a = alanlar.at(i);
        if (haricAlanlar.contains(a.Ad))
            continue;
        const QVariant deger = kaynak.Value(i);
        TParametre &p = hedef.FieldByName(a.Ad);
        // The same choice of conversion as in AlanlariKopyala, but the text is not shortened: one
        // longer than the column goes to the INSERT whole.
        if (metinAlaniMi(a) && !deger.isNull())
            p.SetValue(DegerdenMetin(deger));
        else if (paraAlaniMi(a, deger) && !deger.isNull())
            p.SetValue(QVariant::fromValue(DegeriParayaCevir(deger)));
        else
            p.SetValue(deger);
    }
    return true;
}

// ---- Formatted statements ----

TSQLArgumani TSQLArgumani::Tanimlayici(const QString &ad)
{
    // The mark makes SQLBicimle write the text as a name; without it the same text would become a
    // quoted literal.
    TSQLArgumani a{QVariant(ad)};
    a.fTanimlayici = true;
    return a;
}

// "DELETE FROM %s WHERE KOD=%s" with Tanimlayici("T") and the text A'1 gives DELETE FROM T WHERE
// KOD='A''1'. Literals bring their own quotes, so the format must not put any around a
// placeholder.
QString SQLBicimle(const QString &bicim, const QList<TSQLArgumani> &argumanlar)
{
    QString sonuc;
    sonuc.reserve(bicim.size() + 16 * argumanlar.size());
    qsizetype sira = 0;
    for (qsizetype i = 0; i < bicim.size(); ++i) {
        const QChar c = bicim.at(i);
        if (c != u'%') {
            sonuc += c;
            continue;
        }
        // A doubled percent sign is one literal %, which a LIKE pattern inside the format needs.
        if (i + 1 < bicim.size() && bicim.at(i + 1) == u'%') {
            sonuc += u'%';
            ++i;
            continue;
        }
        // %[index:][-][width][.precision]type
        qsizetype j = i + 1;
        QString sayi;
        while (j < bicim.size() && bicim.at(j).isDigit())
            sayi += bicim.at(j++);
        // Digits are an argument index only when a colon follows: "%1:s" takes the second
        // argument, and a plain %s after it takes the third. Otherwise reading starts again and
        // the digits are a width.
        if (j < bicim.size() && bicim.at(j) == u':' && !sayi.isEmpty()) {
            sira = sayi.toInt();
            ++j;
        } else {
            j = i + 1;
        }
        // Sign, width and precision are stepped over without effect, and the type letter is only
        // checked for being known; the argument's own type decides how it is written.
        if (j < bicim.size() && bicim.at(j) == u'-')
            ++j;
        while (j < bicim.size() && (bicim.at(j).isDigit() || bicim.at(j) == u'.'))
            ++j;
        if (j >= bicim.size() || !QStringLiteral("dusfgenmpxDUSFGENMPX").contains(bicim.at(j)))
            throw TVeritabaniHatasi(QStringLiteral("SQL biçiminde geçersiz yer tutucu: ") + bicim.mid(i, j - i + 1));
        // Missing arguments raise an error, whereas arguments left over are ignored.
        if (sira >= argumanlar.size())
            throw TVeritabaniHatasi(QStringLiteral("SQL biçimi için yeterli argüman verilmedi: ") + bicim);
        const TSQLArgumani &a = argumanlar.at(sira++);
        sonuc += a.TanimlayiciMi() ? sqlTanimlayicisi(a.Deger().toString()) : sqlSabiti(a.Deger());
        i = j;
    }
    return sonuc;
}

bool SQLCalistir(const QString &bicim, const QList<TSQLArgumani> &argumanlar, bool sessiz)
{
    try {
        // Formatted inside the try block, so with sessiz a faulty format is logged and answered
        // with false, just like a failing statement.
        const QString metin = SQLBicimle(bicim, argumanlar);
        TSorguCalistir r(dtQuery);
        r.SetTransactionTipi(ttOkumaYazma);
        r.Ekle(metin);
        r.Execute();
        r.CommitRetaining();
        return true;
    } catch (const std::exception &e) {
        if (!sessiz)
            throw;
        qCInfo(lcDatabase).noquote() << "SQLCalistir:" << hataMetni(e);
        return false;
    }
}
