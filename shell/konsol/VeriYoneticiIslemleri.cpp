#include "shell/konsol/VeriYoneticiIslemleri.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/DosyaYazici.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "shell/konsol/Servisler.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

// ---- Who may open the console ----

const QString VeriYoneticisiYetkiYokMesaji =
    u"Veri Yöneticisi yalnızca yönetici yetkisine sahip kullanıcılar tarafından açılabilir."_s;

bool VeriYoneticisiAcilabilirMi()
{
    if (YoneticiKullaniciMi(AktifKullanici))
        return true;
    const auto &yetki = KonsolServisleri().VeriYoneticisiYetkiKancasi;
    return yetki && yetki();
}

// ---- Parameters ----

bool AdSonlandiriciMi(QChar c)
{
    static const QString sonlandiricilar = u" !()*+,-./;<=>[\\]|\t\r\n"_s;
    return sonlandiricilar.contains(c);
}

namespace {

QString kenarlariKirp(const QString &s)
{
    qsizetype bas = 0, son = s.size();
    while (bas < son && s.at(bas).unicode() <= 32)
        ++bas;
    while (son > bas && s.at(son - 1).unicode() <= 32)
        --son;
    return s.mid(bas, son - bas);
}

bool adlarArasinda(const QStringList &adlar, const QString &ad)
{
    const QString k = ad.toLower();
    for (const QString &a : adlar)
        if (a.toLower() == k)
            return true;
    return false;
}

} // namespace

QStringList ParametreAdlari(const QString &metin)
{
    QStringList adlar;
    for (qsizetype i = metin.indexOf(u':'); i >= 0; i = metin.indexOf(u':', i + 1)) {
        qsizetype j = i + 1;
        while (j < metin.size() && !AdSonlandiriciMi(metin.at(j)))
            ++j;
        const QString ad = kenarlariKirp(metin.mid(i + 1, j - i - 1));
        if (!ad.isEmpty() && !adlarArasinda(adlar, ad))
            adlar << ad;
    }
    return adlar;
}

void ParametreSatirlariniGuncelle(QList<TParametreSatiri> &satirlar, const QStringList &adlar)
{
    for (qsizetype i = satirlar.size() - 1; i >= 0; --i)
        if (!adlarArasinda(adlar, satirlar.at(i).Ad))
            satirlar.removeAt(i);
    for (const QString &ad : adlar) {
        bool var = false;
        for (const TParametreSatiri &s : std::as_const(satirlar))
            var = var || s.Ad.toLower() == ad.toLower();
        if (!var)
            satirlar << TParametreSatiri{ad, QString()};
    }
}

// ---- Query files ----

namespace {
const QString kParametreBasi = u"/* PARAMETRELER"_s;
const QString kParametreSonu = u"*/"_s;
} // namespace

namespace {

// The characters a Windows-1254 file holds, besides the control characters.
bool dosyadaYazilir(QChar c)
{
    static const QString karakterler = [] {
        QByteArray baytlar;
        for (int b = 32; b < 256; ++b)
            baytlar.append(char(b));
        QString s = QStringDecoder("windows-1254").decode(baytlar);
        s.remove(QChar::ReplacementCharacter);
        return s;
    }();
    return karakterler.contains(c);
}

// A value the line "name=value" carries as it stands: read back, the text after the "=" is trimmed, and a text in
// double quotes is an escaped value.
bool duzYazilir(const QString &deger)
{
    if (deger.isEmpty())
        return true;
    if (deger.front().isSpace() || deger.back().isSpace() || deger.front() == u'"')
        return false;
    return std::all_of(deger.begin(), deger.end(), dosyadaYazilir);
}

QString kacisliYaz(const QString &deger)
{
    QString s = u"\""_s;
    for (QChar c : deger) {
        if (c == u'"' || c == u'\\')
            s += u'\\' + QString(c);
        else if (c == u'\r')
            s += u"\\r"_s;
        else if (c == u'\n')
            s += u"\\n"_s;
        else if (c == u'\t')
            s += u"\\t"_s;
        else if (dosyadaYazilir(c))
            s += c;
        else
            s += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
    }
    return s + u'"';
}

// The inside of a quoted value; false when it is no escaped text (then it is taken as it stands).
bool kacisliOku(const QString &metin, QString &deger)
{
    deger.clear();
    for (qsizetype i = 1; i < metin.size() - 1; ++i) {
        const QChar c = metin.at(i);
        if (c == u'"')
            return false;
        if (c != u'\\') {
            deger += c;
            continue;
        }
        if (++i >= metin.size() - 1)
            return false;
        switch (metin.at(i).unicode()) {
        case u'"':
        case u'\\':
            deger += metin.at(i);
            break;
        case u'r':
            deger += u'\r';
            break;
        case u'n':
            deger += u'\n';
            break;
        case u't':
            deger += u'\t';
            break;
        case u'u': {
            bool tamam = false;
            const ushort kod = metin.mid(i + 1, 4).toUShort(&tamam, 16);
            if (!tamam || i + 4 >= metin.size() - 1)
                return false;
            deger += QChar(kod);
            i += 4;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

QStringList SorguDosyasiSatirlari(const QList<TParametreSatiri> &parametreler, const QStringList &sorguSatirlari)
{
    QStringList satirlar;
    if (!parametreler.isEmpty()) {
        satirlar << kParametreBasi;
        for (const TParametreSatiri &p : parametreler)
            satirlar << p.Ad + u'=' + (duzYazilir(p.Deger) ? p.Deger : kacisliYaz(p.Deger));
        satirlar << kParametreSonu;
    }
    return satirlar + sorguSatirlari;
}

void SorguDosyasiniAyir(const QStringList &dosyaSatirlari, QList<TParametreSatiri> &parametreler,
                        QStringList &sorguSatirlari)
{
    parametreler.clear();
    sorguSatirlari.clear();
    const qsizetype bas = dosyaSatirlari.indexOf(kParametreBasi);
    if (bas < 0) {
        sorguSatirlari = dosyaSatirlari;
        return;
    }
    qsizetype i = bas + 1;
    for (; i < dosyaSatirlari.size() && dosyaSatirlari.at(i) != kParametreSonu; ++i) {
        // the name ends at the first "=", the value is all the rest: a value may hold "=" itself
        const QString &satir = dosyaSatirlari.at(i);
        const qsizetype esit = satir.indexOf(u'=');
        const QString ad = satir.left(esit).trimmed();
        if (ad.isEmpty())
            continue;
        QString deger = esit < 0 ? QString() : satir.mid(esit + 1).trimmed();
        QString kacisli;
        if (deger.size() >= 2 && deger.front() == u'"' && deger.back() == u'"' && kacisliOku(deger, kacisli))
            deger = kacisli;
        parametreler << TParametreSatiri{ad, deger};
    }
    // without the closing line the whole rest was parameters
    if (i < dosyaSatirlari.size())
        sorguSatirlari = dosyaSatirlari.mid(i + 1);
}

void MetinDosyasiYaz(const QString &yol, const QStringList &satirlar)
{
    QString metin;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        // a character the file cannot hold would come back as "?": refuse rather than save something else
        for (QChar c : satirlar.at(i))
            if (c.unicode() >= 32 && !dosyadaYazilir(c))
                throw std::runtime_error(u"%1 dosyası yazılamadı: %2. satırdaki \"%3\" karakteri Windows-1254 "
                                         "kodlamasında yok."_s.arg(yol)
                                             .arg(i + 1)
                                             .arg(c)
                                             .toStdString());
        metin += satirlar.at(i) + u"\r\n"_s;
    }
    QStringEncoder kodlayici("windows-1254");
    const QByteArray veri = kodlayici.encode(metin);
    QString hata;
    if (!DosyayaYaz(yol, veri, &hata))
        throw std::runtime_error(hata.toStdString());
}

QStringList MetinDosyasiOku(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw std::runtime_error(u"%1 dosyası okunamadı: %2"_s.arg(yol, dosya.errorString()).toStdString());
    QStringDecoder cozucu("windows-1254");
    QString metin = cozucu.decode(dosya.readAll());
    metin.replace(u"\r\n"_s, u"\n"_s);
    if (metin.isEmpty())
        return {};
    if (metin.endsWith(u'\n'))
        metin.chop(1);
    return metin.split(u'\n');
}

// ---- Starting query ----

QStringList TabloSorgusuSatirlari(const QString &tablo, const QStringList &sutunlar, const TTabloSorgusuBaglami &baglam,
                                  int dialect)
{
    auto var = [&](const QString &ad) { return sutunlar.contains(ad, Qt::CaseInsensitive); };
    QStringList kosullar;
    if (var(u"FIRMA_KODU"_s) && !baglam.FirmaKodu.isEmpty())
        kosullar << u"(FIRMA_KODU=:FIRMA_KODU OR CAST(:FIRMA_KODU AS VARCHAR(16)) IS NULL)"_s;
    if (var(u"YIL"_s) && baglam.Yil > 0)
        kosullar << u"(YIL=:YIL OR :YIL IS NULL)"_s;
    if (var(u"DONEM"_s) && baglam.Donem > 0)
        kosullar << u"(DONEM=:DONEM OR :DONEM IS NULL)"_s;
    if (var(u"SUBE_KODU"_s) && !baglam.SubeKodu.isEmpty())
        kosullar << u"(SUBE_KODU=:SUBE_KODU OR CAST(:SUBE_KODU AS VARCHAR(8)) IS NULL)"_s;
    QStringList satirlar{u"SELECT * FROM "_s + TanimlayiciYaz(tablo, dialect)};
    if (!kosullar.isEmpty()) {
        satirlar << u"WHERE"_s;
        for (qsizetype i = 0; i < kosullar.size(); ++i)
            satirlar << (i == 0 ? u"    "_s : u"    AND "_s) + kosullar.at(i);
    }
    return satirlar;
}

// ---- Catalogue ----

QStringList KatalogTabloAdlari(TVeritabani *veritabani)
{
    QStringList adlar;
    if (!veritabani || !veritabani->Connected())
        return adlar;
    TSorgu s(veritabani, veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL "
             "ORDER BY RDB$RELATION_NAME"_s);
    s.ExecQuery();
    for (; !s.Eof(); s.Next())
        adlar << s.Value(0).toString();
    return adlar;
}

QStringList KatalogAlanAdlari(TVeritabani *veritabani, const QString &tablo)
{
    QStringList adlar;
    if (!veritabani || !veritabani->Connected())
        return adlar;
    TSorgu s(veritabani, veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABLO "
             "ORDER BY RDB$FIELD_POSITION"_s);
    s.ParamByName(u"TABLO"_s).SetValue(tablo);
    s.ExecQuery();
    for (; !s.Eof(); s.Next())
        adlar << s.Value(0).toString();
    return adlar;
}

QString AnahtarAlaniBul(const QString &tablo, TVeritabani *veritabani)
{
    if (!veritabani || !veritabani->Connected() || tablo.isEmpty())
        return QString();
    // the catalogue name as an identifier, so that a mixed-case name is not upper-cased on the way
    const QStringList alanlar = BirincilAnahtarAlanlari(veritabani, TanimlayiciYaz(tablo, veritabani->SQLDialect));
    return alanlar.size() == 1 ? alanlar.first() : QString();
}

QString SorgudakiTabloAdi(const QString &sql)
{
    static const QRegularExpression from(u"(^|[\\s)])FROM\\s+"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(sql);
    if (!m.hasMatch())
        return QString();
    const qsizetype bas = m.capturedEnd();
    if (bas < sql.size() && sql.at(bas) == u'"') {
        const qsizetype son = sql.indexOf(u'"', bas + 1);
        return son < 0 ? QString() : sql.mid(bas + 1, son - bas - 1);
    }
    qsizetype son = bas;
    while (son < sql.size() && !sql.at(son).isSpace() && !u"(),;"_s.contains(sql.at(son)))
        ++son;
    return sql.mid(bas, son - bas).toUpper();
}

QString TekrarlananTabloAdiniTemizle(const QString &sql, const QString &tablo)
{
    QString s = sql;
    s.replace(u' ' + tablo + u' ' + tablo + u' ', u' ' + tablo + u' ');
    s.replace(u' ' + tablo + u' ' + tablo + u'\r', u' ' + tablo + u'\r');
    return s;
}

TDuzenlemeHedefi DuzenlemeHedefiBul(const QString &sql, const QList<TAlanBilgisi> &alanlar, TVeritabani *veritabani)
{
    static const QRegularExpression ilkKelime(u"^\\s*(\\w+)"_s);
    static const QRegularExpression birlesim(u"\\bUNION\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ilkKelime.match(sql);
    if (!m.hasMatch() || m.captured(1).toUpper() != u"SELECT"_s || birlesim.match(sql).hasMatch())
        return {};
    const QString tablo = SorgudakiTabloAdi(sql);
    const QString anahtar = AnahtarAlaniBul(tablo, veritabani);
    if (anahtar.isEmpty())
        return {};
    bool anahtarVar = false;
    for (const TAlanBilgisi &a : alanlar) {
        if (!a.TabloAdi.isEmpty() && a.TabloAdi != tablo)
            return {};
        anahtarVar = anahtarVar || (a.TabloAdi == tablo && a.AlanAdi == anahtar);
    }
    if (!anahtarVar)
        return {};
    return {tablo, anahtar};
}

// ---- Editor positions ----

namespace {

// The number of the first run of digits; 1 when there is none or it is below 1.
int ilkSayi(const QString &parca)
{
    static const QRegularExpression rakamlar(u"\\d+"_s);
    const QRegularExpressionMatch m = rakamlar.match(parca);
    const int n = m.hasMatch() ? m.captured().left(9).toInt() : 0;
    return n < 1 ? 1 : n;
}

bool adKarakteri(const QString &s, qsizetype i)
{
    return i >= 0 && i < s.size() && !AdSonlandiriciMi(s.at(i));
}

} // namespace

THataKonumu HataKonumuBul(const QString &mesaj, const QStringList &satirlar)
{
    THataKonumu k;
    const QString kucuk = mesaj.toLower();
    const qsizetype yer = kucuk.indexOf(u" line "_s);
    if (yer < 0)
        return k;
    // the line and column stand on one line of the message; the next lines hold other words and numbers
    const QString sonrasi = kucuk.mid(yer + 6, 25).section(u'\n', 0, 0);
    QStringList parcalar;
    for (const QString &p : sonrasi.split(u','))
        if (!p.trimmed().isEmpty())
            parcalar << p.trimmed();
    if (parcalar.size() < 2)
        return k;
    k.Bulundu = true;
    k.Satir = qMin(ilkSayi(parcalar.at(0)), qMax(1, int(satirlar.size())));
    const QString satir = satirlar.value(k.Satir - 1);
    k.Sutun = qMin(ilkSayi(parcalar.at(1)), int(satir.size()) + 1);
    const qsizetype c = k.Sutun - 1; // index of the character after the caret
    k.SecimBaslangici = k.SecimBitisi = k.Sutun;
    if (kucuk.contains(u"column unknown"_s) && !adKarakteri(satir, c)) {
        // the position stands two characters behind the name
        if (k.Sutun <= 2)
            return k;
        qsizetype son = k.Sutun - 3, bas = son;
        while (adKarakteri(satir, bas))
            --bas;
        k.SecimBaslangici = int(bas + 2);
        k.SecimBitisi = int(son + 2);
        return k;
    }
    qsizetype son = c;
    while (adKarakteri(satir, son))
        ++son;
    k.SecimBitisi = int(son + 1);
    return k;
}

QString NoktadanOncekiKelime(const QString &satir, int sutun)
{
    static const QString ayiricilar = u"\t ().[]"_s;
    if (sutun <= 2 || satir.isEmpty() || satir.size() < sutun - 1)
        return QString();
    qsizetype i = sutun - 2; // the character before the caret
    if (satir.at(i) == u' ')
        return QString();
    while (i >= 0 && !ayiricilar.contains(satir.at(i)))
        --i;
    if (i < 0 || satir.at(i) != u'.')
        return QString();
    const qsizetype nokta = i;
    --i;
    while (i >= 0 && !ayiricilar.contains(satir.at(i)))
        --i;
    // the start of the line bounds the word as a separator would
    return satir.mid(i + 1, nokta - i - 1);
}

QString OncekiKelime(const QString &satir, int sutun)
{
    auto adKarakteri = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    qsizetype i = std::clamp<qsizetype>(sutun - 1, 0, satir.size()); // the characters before the caret
    while (i > 0 && adKarakteri(satir.at(i - 1)))
        --i;
    while (i > 0 && (satir.at(i - 1) == u' ' || satir.at(i - 1) == u'\t' || satir.at(i - 1) == u'.'))
        --i;
    const qsizetype son = i;
    while (i > 0 && adKarakteri(satir.at(i - 1)))
        --i;
    return satir.mid(i, son - i);
}

// ---- Texts ----

QString KodMetni(const QStringList &satirlar)
{
    QString metin = u"     with Sql do begin\r\n"_s + u"          Clear;\r\n"_s;
    for (QString s : satirlar)
        metin += u"          Add('"_s + s.replace(u"'"_s, u"''"_s) + u"');\r\n"_s;
    return metin + u"     end;\r\n"_s;
}

QStringList HesapPlaniSatirlari(const QList<QPair<QString, QString>> &kayitlar)
{
    // both as string literals with the apostrophes doubled: the script runs and stores the texts as they are
    auto metin = [](QString s) { return u'\'' + s.replace(u"'"_s, u"''"_s) + u'\''; };
    QStringList satirlar;
    for (const auto &[kod, ad] : kayitlar)
        satirlar << u"INSERT INTO HESAPPLANI(KOD,ADI) VALUES("_s + metin(kod) + u',' + metin(ad) + u");"_s;
    return satirlar;
}

QString SureMetni(qint64 milisaniye)
{
    const double gun = MilisaniyeyiGuneCevir(qMax<qint64>(0, milisaniye));
    const qint64 gunIci = qRound64((gun - std::floor(gun)) * 86400000.0);
    return QString::asprintf("%02d:%02d:%02d,%03d", int(gunIci / 3600000), int(gunIci / 60000 % 60),
                             int(gunIci / 1000 % 60), int(gunIci % 1000));
}

QString ZamanlamaMetni(qint64 toplam, qint64 execute, qint64 fetch, qint64 grid)
{
    const qint64 diger = qMax<qint64>(0, toplam - execute - fetch - grid);
    return u"Toplam Süre : "_s + SureMetni(toplam) + u" / Execute : "_s + SureMetni(execute) + u" / Fetch : "_s +
           SureMetni(fetch) + u" / Grid Doldurma : "_s + SureMetni(grid) + u" / Diğer İşlemler : "_s + SureMetni(diger);
}

QList<QPair<QString, QString>> SQLOrnekleri()
{
    auto metin = [](const QStringList &satirlar) { return satirlar.join(u"\r\n"_s); };
    return {
        {u"SELECT"_s,
         metin({u"-- Bir tablonun seçilen alanlarını listeler."_s, u"-- Alan adları virgülle ayrılarak yazılır."_s,
                u"SELECT ALAN_ADI1, ALAN_ADI2 FROM TABLO_ADI"_s})},
        {u"SELECT *"_s, metin({u"-- Bir tablonun bütün alanlarını listeler."_s, u"SELECT * FROM TABLO_ADI"_s})},
        {u"DISTINCT"_s, metin({u"-- Tekrar eden satırları bir kez listeler."_s,
                               u"SELECT DISTINCT ALAN_ADI1, ALAN_ADI2 FROM TABLO_ADI"_s})},
        {u"WHERE"_s,
         metin({u"-- Yalnızca koşula uyan satırları listeler."_s, u"-- Karşılaştırma işleçleri : =, <>, >, <, >=, <="_s,
                u"-- IN (1, 2, 3) : listedeki değerlerden biri"_s, u"-- LIKE 'AB%' : AB ile başlayanlar"_s,
                u"-- BETWEEN 1 AND 10 : iki değer arasındakiler"_s,
                u"SELECT * FROM TABLO_ADI WHERE ALAN_ADI1 = 'DEĞER'"_s})},
        {u"AND"_s, metin({u"-- İki koşulun ikisine de uyan satırları listeler."_s,
                          u"SELECT * FROM TABLO_ADI WHERE ALAN_ADI1 = 'DEĞER1' AND ALAN_ADI2 = 'DEĞER2'"_s})},
        {u"OR"_s, metin({u"-- İki koşuldan en az birine uyan satırları listeler."_s,
                         u"SELECT * FROM TABLO_ADI WHERE ALAN_ADI1 = 'DEĞER1' OR ALAN_ADI2 = 'DEĞER2'"_s})},
        {u"ORDER BY"_s, metin({u"-- Satırları bir alana göre sıralar; ASC artan, DESC azalan sıradır."_s,
                               u"SELECT * FROM TABLO_ADI ORDER BY ALAN_ADI1 ASC"_s})},
        {u"INSERT"_s, metin({u"-- Tabloya yeni bir satır ekler; alanlar ile değerler aynı sırada yazılır."_s,
                             u"INSERT INTO TABLO_ADI (ALAN1, ALAN2, ALAN3) VALUES ('DEĞER1', 'DEĞER2', 'DEĞER3')"_s})},
        {u"UPDATE"_s,
         metin({u"-- Koşula uyan satırların alanlarını değiştirir."_s,
                u"UPDATE TABLO_ADI SET ALAN1 = 'DEĞER1', ALAN2 = 'DEĞER2', ALAN3 = 'DEĞER3'"_s, u"WHERE ID = 1"_s})},
        {u"DELETE"_s, metin({u"-- Koşula uyan satırları siler."_s,
                             u"-- DİKKAT : WHERE yazılmazsa tablodaki bütün satırlar silinir."_s,
                             u"DELETE FROM TABLO_ADI WHERE ID = 1"_s})},
        {u"AS"_s, metin({u"-- Bir alana ya da türetilmiş bir tabloya takma ad verir."_s,
                         u"SELECT ALAN1 AS YENI_AD FROM TABLO_ADI"_s,
                         u"SELECT T.ALAN1 FROM (SELECT ALAN1 FROM TABLO_ADI) AS T"_s})},
        {u"JOIN - INNER JOIN"_s, metin({u"-- İki tablonun eşleşen satırlarını birlikte listeler."_s,
                                        u"SELECT * FROM TABLO1 INNER JOIN TABLO2 ON TABLO1.ALAN1 = TABLO2.ALAN1"_s})},
        {u"LEFT JOIN"_s, metin({u"-- Soldaki tablonun bütün satırlarını, sağdakinin eşleşenleriyle listeler."_s,
                                u"SELECT * FROM TABLO1 LEFT JOIN TABLO2 ON TABLO1.ALAN1 = TABLO2.ALAN1"_s})},
        {u"RIGHT JOIN"_s, metin({u"-- Sağdaki tablonun bütün satırlarını, soldakinin eşleşenleriyle listeler."_s,
                                 u"SELECT * FROM TABLO1 RIGHT JOIN TABLO2 ON TABLO1.ALAN1 = TABLO2.ALAN1"_s})},
        {u"FULL JOIN"_s, metin({u"-- İki tablonun bütün satırlarını, eşleşenleri yan yana getirerek listeler."_s,
                                u"SELECT * FROM TABLO1 FULL JOIN TABLO2 ON TABLO1.ALAN1 = TABLO2.ALAN1"_s})},
        {u"UNION"_s, metin({u"-- İki sorgunun sonuçlarını alt alta birleştirir."_s,
                            u"-- UNION tekrar edenleri bir kez, UNION ALL hepsini listeler."_s,
                            u"SELECT ALAN1 FROM TABLO1 UNION SELECT ALAN1 FROM TABLO2"_s,
                            u"SELECT ALAN1 FROM TABLO1 UNION ALL SELECT ALAN1 FROM TABLO2"_s})},
        {u"GROUP BY"_s, metin({u"-- Bir alanın toplamını başka bir alana göre gruplayarak hesaplar."_s,
                               u"SELECT ALAN1, SUM(ALAN2) FROM TABLO_ADI GROUP BY ALAN1"_s})},
        {u"HAVING"_s, metin({u"-- Gruplamanın sonucunu bir koşulla sınırlar."_s,
                             u"SELECT ALAN1, SUM(ALAN2) FROM TABLO_ADI GROUP BY ALAN1 HAVING SUM(ALAN2) > 1000"_s})},
        {u"FONKSİYONLAR"_s,
         metin({u"-- Ortalama, sayı, ilk, son, en büyük, en küçük ve toplam değerler."_s,
                u"SELECT AVG(ALAN1) FROM TABLO_ADI"_s, u"SELECT COUNT(*) FROM TABLO_ADI"_s,
                u"SELECT FIRST 1 ALAN1 FROM TABLO_ADI ORDER BY ALAN1"_s,
                u"SELECT FIRST 1 ALAN1 FROM TABLO_ADI ORDER BY ALAN1 DESC"_s, u"SELECT MAX(ALAN1) FROM TABLO_ADI"_s,
                u"SELECT MIN(ALAN1) FROM TABLO_ADI"_s, u"SELECT SUM(ALAN1) FROM TABLO_ADI"_s})},
        {u"WITH"_s,
         metin({u"WITH A AS (SELECT ALAN1, ALAN2 FROM TABLO1),"_s, u"     B AS (SELECT ALAN1, ALAN3 FROM TABLO2)"_s,
                u"SELECT A.ALAN1, A.ALAN2, B.ALAN3 FROM A JOIN B ON A.ALAN1 = B.ALAN1"_s})},
    };
}
