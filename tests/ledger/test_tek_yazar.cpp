// Each book has one writer: no statement of the program's sources inserts, updates or deletes rows of the four
// voucher tables but the posting service's and the bulk repairs its header lists. A statement whose table is filled
// in at run time (a placeholder, a concatenation) counts as reaching the voucher tables unless its file is one of
// those bulk repairs, excludes the voucher tables by a guard named below, is one of the database layer's statement
// builders (whose table is their caller's), or names the voucher tables only where it reads them and lists no
// tables of the schema.

#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kYazar = u"ledger/Entegrasyon.cpp"_s;
const QString kBaslik = u"ledger/Entegrasyon.h"_s;

// The bulk repairs, with the functions that write; the posting service's header lists the same.
struct TTopluOnarim
{
    QString Dosya;
    QStringList Islevler;
};
const QList<TTopluOnarim> kTopluOnarimlar = {
    {u"firms/FirmaKoduIslemleri.cpp"_s, {u"FirmaKoduDegistir"_s, u"FirmaSil"_s}},
    {u"firms/yedek/FirmaYedek.cpp"_s, {u"FirmaYiliniGeriYukle"_s}},
    {u"shell/Bakim.cpp"_s, {u"YilVerileriniSil"_s, u"FirmaKoduNoktasiDuzelt"_s, u"KullaniciKayitlariniBirlestir"_s}},
    {u"shell/VeriGocleri.cpp"_s,
     {u"VeriSurumuAdimlariniCalistir"_s, u"FisAciklamalariniAyir"_s, u"CekSenetBilgisiAyir"_s,
      u"CiftPersonelDuzelt_173"_s, u"TabloVergiDairesiAlanlariniDonustur"_s}},
    {u"shell/VarsayilanKayitlar.cpp"_s, {u"BelgeTurleriniOlustur"_s}},
};

// Files whose generated names may come from a list holding the voucher tables or sit beside names of them, and
// the code in them that keeps the voucher tables out of those statements.
const QList<QPair<QString, QStringList>> kDislayanlar = {
    // the voucher files are read for the posting service, the other files inserted
    {u"firms/EskiVersiyonAktarim.cpp"_s,
     {u"if (bilgi.TabloAdi.isEmpty()) {\n            sonuc.Bilinmeyenler << gorece(klasor3x, dosya);\n"_s
      u"        } else if (fisTablosu(bilgi.TabloAdi)) {"_s}},
    // the account-code move rewrites the chart by name and the lines through the posting service
    {u"ledger/HesapTransferiMotoru.cpp"_s,
     {u"return d == hdMuhasebe ? \"PEL_MUH_HESAP_PLANI\" : \"PEL_ISL_HESAP_PLANI\";"_s,
      u"const QString planT = QLatin1String(planTablosu(istek.Defter));"_s,
      u"guncelle(vt, t, u\"UPDATE \"_s + planT + u\" SET HESAP_KODU=:YENI\"_s"_s}},
};

// The database layer's statement builders and runners: the table is what their caller hands them.
const QStringList kKurucular = {
    u"database/SorguCalistir.cpp"_s, u"database/FbSorgu.cpp"_s,   u"database/VOZInsert.cpp"_s,
    u"database/DBYardimci.cpp"_s,    u"database/Numaralar.cpp"_s,
};

enum TYazmaTuru {
    // a statement that names a voucher table
    ytAdli,
    // a statement whose table is filled in at run time
    ytUretilmis,
};

struct TYazma
{
    TYazmaTuru Tur;
    int Satir;
    QString Metin;
};

const QString kKomut =
    u"(?<!\\bON\\s)\\b(INSERT\\s+INTO|UPDATE\\s+OR\\s+INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|MERGE\\s+INTO)"_s;

int satiri(const QString &metin, qsizetype yer)
{
    return int(QStringView(metin).left(yer).count(u'\n')) + 1;
}

// Every statement of a source text that can write a voucher table: one naming it, and one whose table is a
// placeholder ("UPDATE %1") or the end of a literal joined to a name ("DELETE FROM " + tablo).
QList<TYazma> FisYazmalari(const QString &metin)
{
    static const QRegularExpression adli(kKomut + u"\\s+\"?PEL_(MUH|ISL)_FIS(_LISTESI)?\\b"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uretilmis(kKomut + u"\\s*(%\\d|\"\\s*(_s|_L1)?\\s*\\)?\\s*[+%])"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    QList<TYazma> sonuc;
    for (const auto &[rx, tur] : {std::pair{&adli, ytAdli}, std::pair{&uretilmis, ytUretilmis}})
        for (auto it = rx->globalMatch(metin); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            sonuc << TYazma{tur, satiri(metin, m.capturedStart()), m.captured().simplified()};
        }
    return sonuc;
}

// What lists the schema's tables (so that a name filled in from it can be a voucher table).
bool tablolariListeler(const QString &metin)
{
    static const QRegularExpression liste(
        u"YuklenmisTablolar|AlaniIcerenTabloListesi|RDB\\$RELATIONS|RDB\\$RELATION_FIELDS|FirmaKoduTasiyanTablolar|"
        u"FirmaYiliTablolari|FisTablolari\\s*\\("_s);
    return liste.match(metin).hasMatch();
}

// Whether the text names a voucher table anywhere but after FROM or JOIN (a read).
bool fisTablosunuOkumaDisindaAnar(const QString &metin)
{
    static const QRegularExpression ad(u"\\bPEL_(MUH|ISL)_FIS(_LISTESI)?\\b"_s);
    static const QRegularExpression okuma(u"\\b(FROM|JOIN)\\s+$"_s, QRegularExpression::CaseInsensitiveOption);
    for (auto it = ad.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString once =
            metin.mid(std::max<qsizetype>(0, m.capturedStart() - 16), std::min<qsizetype>(16, m.capturedStart()));
        if (!okuma.match(once).hasMatch())
            return true;
    }
    return false;
}

// The faults of one source file: statements that reach the voucher tables outside the one writer and the bulk
// repairs, each as "path:line: statement (why)".
QStringList YazarHatalari(const QString &yol, const QString &metin)
{
    if (yol == kYazar)
        return {};
    for (const TTopluOnarim &t : kTopluOnarimlar)
        if (t.Dosya == yol)
            return {};
    QStringList koruma;
    for (const auto &[dosya, k] : kDislayanlar)
        if (dosya == yol)
            koruma = k;
    QStringList hatalar;
    const QList<TYazma> yazmalar = FisYazmalari(metin);
    bool uretilmis = false;
    for (const TYazma &y : yazmalar) {
        if (y.Tur == ytAdli)
            hatalar << u"%1:%2: %3 (writes a voucher table)"_s.arg(yol).arg(y.Satir).arg(y.Metin);
        uretilmis = uretilmis || y.Tur == ytUretilmis;
    }
    if (!uretilmis || kKurucular.contains(yol))
        return hatalar;
    if (!koruma.isEmpty()) {
        for (const QString &k : koruma)
            if (!metin.contains(k))
                hatalar << u"%1: the guard that keeps the voucher tables out is gone: %2"_s.arg(yol, k);
        return hatalar;
    }
    if (tablolariListeler(metin) || fisTablosunuOkumaDisindaAnar(metin))
        for (const TYazma &y : yazmalar)
            if (y.Tur == ytUretilmis)
                hatalar
                    << u"%1:%2: %3 (a table filled in at run time can be a voucher table)"_s.arg(yol).arg(y.Satir).arg(
                           y.Metin);
    return hatalar;
}

QString oku(const QDir &kok, const QString &yol)
{
    QFile f(kok.filePath(yol));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(TekYazar, OnlyThePostingServiceAndTheListedBulkRepairsWriteTheVoucherTables)
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    QStringList hatalar;
    int okunan = 0;
    for (const QString &yol : ProgramKaynaklari(kok)) {
        const QString metin = oku(kok, yol);
        ASSERT_FALSE(metin.isEmpty() && QFileInfo(kok.filePath(yol)).size() > 0) << yol.toStdString();
        ++okunan;
        hatalar << YazarHatalari(yol, metin);
    }
    EXPECT_GT(okunan, 100);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u"\n"_s).toStdString();
}

TEST(TekYazar, TheListsMatchTheSourcesAndThePostingServicesHeader)
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    const QString baslik = oku(kok, kBaslik);
    const qsizetype liste = baslik.indexOf(u"// The bulk repairs beside the posting service"_s);
    ASSERT_GE(liste, 0);
    const QString listeMetni = baslik.mid(liste);
    QStringList listelenen;
    static const QRegularExpression dosya(u"// - ([a-z]+(?:/[a-z]+)*/\\w+\\.cpp):"_s);
    for (auto it = dosya.globalMatch(listeMetni); it.hasNext();)
        listelenen << it.next().captured(1);
    QStringList beklenen;
    for (const TTopluOnarim &t : kTopluOnarimlar) {
        beklenen << t.Dosya;
        const QString metin = oku(kok, t.Dosya);
        ASSERT_FALSE(metin.isEmpty()) << t.Dosya.toStdString();
        EXPECT_FALSE(FisYazmalari(metin).isEmpty()) << t.Dosya.toStdString() << " writes nothing any more";
        for (const QString &islev : t.Islevler) {
            EXPECT_TRUE(QRegularExpression(u"\\b"_s + islev + u"\\s*\\("_s).match(metin).hasMatch())
                << t.Dosya.toStdString() << ": " << islev.toStdString();
            EXPECT_TRUE(QRegularExpression(u"\\b"_s + islev + u"\\b"_s).match(listeMetni).hasMatch())
                << "the header does not list " << islev.toStdString();
        }
    }
    EXPECT_EQ(listelenen, beklenen);
    for (const auto &[yol, koruma] : kDislayanlar)
        for (const QString &k : koruma) {
            EXPECT_TRUE(oku(kok, yol).contains(k)) << yol.toStdString() << ": " << k.toStdString();
        }
    for (const QString &yol : kKurucular) {
        EXPECT_TRUE(yol.startsWith(u"database/"_s)) << yol.toStdString();
        EXPECT_FALSE(oku(kok, yol).isEmpty()) << yol.toStdString();
    }
}

TEST(TekYazar, TheScanReportsPlantedWriters)
{
    struct TDurum
    {
        const char *Ad;
        QString Yol;
        QString Metin;
        bool Bildirilir;
    };
    const QList<TDurum> durumlar = {
        {"a generated-name insert of a voucher table", u"ledger/Ekilmis.cpp"_s,
         u"s.SetSQL(u\"INSERT INTO %1 (FIRMA_KODU) VALUES (:F)\"_s.arg(u\"PEL_MUH_FIS\"_s));"_s, true},
        {"a concatenated delete over the schema's tables", u"records/Ekilmis.cpp"_s,
         u"for (const QString &tablo : tasarim.AlaniIcerenTabloListesi({u\"YIL\"_s}))\n"
         u"    vt.Calistir(\"DELETE FROM \" + tablo + \" WHERE YIL=:YIL\");"_s,
         true},
        {"a literal update of voucher lines", u"vat/Ekilmis.cpp"_s,
         u"r.Ekle(\"UPDATE PEL_ISL_FIS SET KDV=0 WHERE ID=:ID\");"_s, true},
        {"an update or insert of a voucher header", u"vat/Ekilmis.cpp"_s,
         u"QStringLiteral(\"UPDATE OR INSERT INTO PEL_MUH_FIS_LISTESI (ID) VALUES (1)\")"_s, true},
        {"the guard removed from the excluding import", u"firms/EskiVersiyonAktarim.cpp"_s,
         u"s.SetSQL(u\"INSERT INTO %1 (%2)\"_s.arg(bilgi.TabloAdi, alanlar));"_s, true},
        {"a listed bulk repair", u"shell/Bakim.cpp"_s,
         u"calistir(vt, tr, u\"DELETE FROM %1 WHERE YIL = :YIL\"_s.arg(tablo));"_s, false},
        {"a generated name over its own tables, reading the vouchers", u"declarations/Ekilmis.cpp"_s,
         u"for (const char *t : {\"PEL_MUHTASAR\", \"PEL_MUHTASAR_EK_ISYERI\"})\n"
         u"    s.SetSQL(u\"DELETE FROM %1 WHERE FIRMA_KODU=:F\"_s.arg(QString::fromLatin1(t)));\n"
         u"s.SetSQL(u\"SELECT SUM(BORC) FROM PEL_MUH_FIS WHERE YIL=:YIL\"_s);"_s,
         false},
        {"a foreign key's update rule", u"database/Ekilmis.cpp"_s,
         u"satirlar << u\" ON UPDATE \"_s + kural;\nu\"SELECT * FROM PEL_MUH_FIS\"_s;"_s, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        const QStringList hatalar = YazarHatalari(d.Yol, d.Metin);
        EXPECT_EQ(!hatalar.isEmpty(), d.Bildirilir) << hatalar.join(u"\n"_s).toStdString();
        if (d.Bildirilir && !hatalar.isEmpty()) {
            EXPECT_TRUE(hatalar.first().startsWith(d.Yol)) << hatalar.first().toStdString();
        }
    }
}

} // namespace
