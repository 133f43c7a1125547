#include "database/SQLKelimeleri.h"

using namespace Qt::StringLiterals;

namespace {

const char *const anahtarKelimeler[] = {
    "ACTION",
    "ACTIVE",
    "ADD",
    "ADMIN",
    "AFTER",
    "ALL",
    "ALTER",
    "AND",
    "ANY",
    "AS",
    "ASC",
    "ASCENDING",
    "AT",
    "AUTO",
    "AUTODDL",
    "AVG",
    "BASED",
    "BASENAME",
    "BASE_NAME",
    "BEFORE",
    "BEGIN",
    "BETWEEN",
    "BLOB",
    "BLOBEDIT",
    "BUFFER",
    "BY",
    "CASE",
    "CACHE",
    "CASCADE",
    "CAST",
    "CHAR",
    "CHARACTER",
    "CHARACTER_LENGTH",
    "CHAR_LENGTH",
    "CHECK",
    "CHECK_POINT_LEN",
    "CHECK_POINT_LENGTH",
    "COLLATE",
    "COLLATION",
    "COLUMN",
    "COMMIT",
    "COMMITTED",
    "COMPILETIME",
    "COMPUTED",
    "CLOSE",
    "CONDITIONAL",
    "CONNECT",
    "CONSTRAINT",
    "CONTAINING",
    "CONTINUE",
    "COUNT",
    "CREATE",
    "CSTRING",
    "CURRENT",
    "CURRENT_DATE",
    "CURRENT_TIME",
    "CURRENT_TIMESTAMP",
    "CURSOR",
    "DATABASE",
    "DATE",
    "DAY",
    "DB_KEY",
    "DEBUG",
    "DEC",
    "DECIMAL",
    "DECLARE",
    "DEFAULT",
    "DELETE",
    "DESC",
    "DESCENDING",
    "DESCRIBE",
    "DESCRIPTOR",
    "DISCONNECT",
    "DISPLAY",
    "DISTINCT",
    "DO",
    "DOMAIN",
    "DOUBLE",
    "DROP",
    "ECHO",
    "EDIT",
    "ELSE",
    "END",
    "ENTRY_POINT",
    "ESCAPE",
    "EVENT",
    "EXCEPTION",
    "EXECUTE",
    "EXISTS",
    "EXIT",
    "EXTERN",
    "EXTERNAL",
    "FETCH",
    "FILE",
    "FILTER",
    "FLOAT",
    "FOR",
    "FOREIGN",
    "FOUND",
    "FREE_IT",
    "FROM",
    "FULL",
    "FUNCTION",
    "GDSCODE",
    "GENERATOR",
    "GEN_ID",
    "GLOBAL",
    "GOTO",
    "GRANT",
    "GROUP",
    "GROUP_COMMIT_WAIT",
    "GROUP_COMMIT_",
    "WAIT_TIME",
    "HAVING",
    "HELP",
    "HOUR",
    "IF",
    "IIF",
    "IMMEDIATE",
    "IN",
    "INACTIVE",
    "INDEX",
    "INDICATOR",
    "INIT",
    "INNER",
    "INPUT",
    "INPUT_TYPE",
    "INSERT",
    "INT",
    "INTEGER",
    "INTO",
    "IS",
    "ISOLATION",
    "ISQL",
    "JOIN",
    "KEY",
    "LC_MESSAGES",
    "LC_TYPE",
    "LEFT",
    "LENGTH",
    "LEV",
    "LEVEL",
    "LIKE",
    "LOGFILE",
    "LOG_BUFFER_SIZE",
    "LOG_BUF_SIZE",
    "LONG",
    "MANUAL",
    "MAX",
    "MAXIMUM",
    "MAXIMUM_SEGMENT",
    "MAX_SEGMENT",
    "MERGE",
    "MESSAGE",
    "MIN",
    "MINIMUM",
    "MINUTE",
    "MODULE_NAME",
    "MONTH",
    "NAMES",
    "NATIONAL",
    "NATURAL",
    "NCHAR",
    "NO",
    "NOAUTO",
    "NOT",
    "NULL",
    "NUMERIC",
    "NUM_LOG_BUFS",
    "NUM_LOG_BUFFERS",
    "OCTET_LENGTH",
    "OF",
    "ON",
    "ONLY",
    "OPEN",
    "OPTION",
    "OR",
    "ORDER",
    "OUTER",
    "OUTPUT",
    "OUTPUT_TYPE",
    "OVERFLOW",
    "PAGE",
    "PAGELENGTH",
    "PAGES",
    "PAGE_SIZE",
    "PARAMETER",
    "PASSWORD",
    "PLAN",
    "POSITION",
    "POST_EVENT",
    "PRECISION",
    "PREPARE",
    "PROCEDURE",
    "PROTECTED",
    "PRIMARY",
    "PRIVILEGES",
    "PUBLIC",
    "QUIT",
    "RAW_PARTITIONS",
    "RDB$DB_KEY",
    "READ",
    "REAL",
    "RECORD_VERSION",
    "REFERENCES",
    "RELEASE",
    "RESERV",
    "RESERVING",
    "RESTRICT",
    "RETAIN",
    "RETURN",
    "RETURNING_VALUES",
    "RETURNS",
    "REVOKE",
    "RIGHT",
    "ROLE",
    "ROLLBACK",
    "RUNTIME",
    "SCHEMA",
    "SECOND",
    "SEGMENT",
    "SELECT",
    "SET",
    "SHADOW",
    "SHARED",
    "SHELL",
    "SHOW",
    "SINGULAR",
    "SIZE",
    "SMALLINT",
    "SNAPSHOT",
    "SOME",
    "SORT",
    "SQLCODE",
    "SQLERROR",
    "SQLWARNING",
    "STABILITY",
    "STARTING",
    "STARTS",
    "STATEMENT",
    "STATIC",
    "STATISTICS",
    "SUB_TYPE",
    "SUM",
    "SUSPEND",
    "TABLE",
    "TERMINATOR",
    "THEN",
    "TIME",
    "TIMESTAMP",
    "TO",
    "TRANSACTION",
    "TRANSLATE",
    "TRANSLATION",
    "TRIGGER",
    "TRIM",
    "TYPE",
    "UNCOMMITTED",
    "UNION",
    "UNIQUE",
    "UPDATE",
    "UPPER",
    "USER",
    "USING",
    "VALUE",
    "VALUES",
    "VARCHAR",
    "VARIABLE",
    "VARYING",
    "VERSION",
    "VIEW",
    "WAIT",
    "WEEKDAY",
    "WHEN",
    "WHENEVER",
    "WHERE",
    "WHILE",
    "WITH",
    "WORK",
    "WRITE",
    "YEAR",
    "YEARDAY",
};

const char *const deyimler[] = {
    "ALTER DATABASE",
    "ALTER DOMAIN",
    "ALTER EXCEPTION",
    "ALTER INDEX",
    "ALTER PROCEDURE",
    "ALTER TABLE",
    "ALTER TRIGGER",
    "BASED ON",
    "BEGIN DECLARE SECTION",
    "CLOSE",
    "CLOSE (BLOB)",
    "COMMIT",
    "CONNECT",
    "CREATE DATABASE",
    "CREATE DOMAIN",
    "CREATE EXCEPTION",
    "CREATE GENERATOR",
    "CREATE INDEX",
    "CREATE PROCEDURE",
    "CREATE ROLE",
    "CREATE SHADOW",
    "CREATE TABLE",
    "CREATE TRIGGER",
    "CREATE VIEW",
    "DECLARE CURSOR",
    "DECLARE CURSOR (BLOB)",
    "DECLARE EXTERNAL FUNCTION",
    "DECLARE FILTER",
    "DECLARE STATEMENT",
    "DECLARE TABLE",
    "DELETE",
    "DESCRIBE",
    "DISCONNECT",
    "DROP DATABASE",
    "DROP DOMAIN",
    "DROP EXCEPTION",
    "DROP EXTERNAL FUNCTION",
    "DROP FILTER",
    "DROP INDEX",
    "DROP PROCEDURE",
    "DROP ROLE",
    "DROP SHADOW",
    "DROP TABLE",
    "DROP TRIGGER",
    "DROP VIEW",
    "END DECLARE SECTION",
    "EVENT INIT",
    "EVENT WAIT",
    "EXECUTE",
    "EXECUTE IMMEDIATE",
    "EXECUTE PROCEDURE",
    "FETCH",
    "FETCH (BLOB)",
    "GRANT",
    "INSERT",
    "INSERT CURSOR (BLOB)",
    "OPEN",
    "OPEN (BLOB)",
    "PREPARE",
    "REVOKE",
    "ROLLBACK",
    "SELECT",
    "SET DATABASE",
    "SET GENERATOR",
    "SET NAMES",
    "SET SQL DIALECT",
    "SET STATISTICS",
    "SET TRANSACTION",
    "SHOW SQL DIALECT",
    "UPDATE",
    "WHENEVER",
};

const char *const veriTipleri[] = {"BLOB",    "CHAR",    "DATE",     "DECIMAL", "DOUBLE PRECISION", "FLOAT",
                                   "INTEGER", "NUMERIC", "SMALLINT", "TIME",    "TIMESTAMP",        "VARCHAR"};

const char *const operatorler[] = {"=",  "<",    ">",       "<=", ">=",      "!<",          "!>",         "<>",
                                   "!=", "LIKE", "BETWEEN", "IN", "IS NULL", "IS NOT NULL", "CONTAINING", "STARTING"};

const struct
{
    TRenk renk;
    const char *ad;
} standartRenkler[] = {
    {0x000000, "clBlack"},  {0x000080, "clMaroon"},  {0x008000, "clGreen"}, {0x008080, "clOlive"},
    {0x800000, "clNavy"},   {0x800080, "clPurple"},  {0x808000, "clTeal"},  {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},     {0x00FF00, "clLime"},  {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},   {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},  {0xFFFFFF, "clWhite"},
};

} // namespace

void SQLAnahtarKelimeleri(QStringList &liste)
{
    for (const char *k : anahtarKelimeler)
        liste << QString::fromLatin1(k);
}

QString TamamlamaTuruAdi(int tur)
{
    switch (tur) {
    case ttDeyim:
        return u"Deyim"_s;
    case ttOperator:
        return u"Operatör"_s;
    case ttTablo:
        return u"Tablo"_s;
    case ttSistemTablosu:
        return u"Sistem Tablosu"_s;
    case ttFonksiyon:
        return u"Fonksiyon"_s;
    case ttVeriTipi:
        return u"Veri Tipi"_s;
    case ttAlan:
        return u"Alan"_s;
    default:
        return QString();
    }
}

QString RenkAdi(TRenk renk)
{
    for (const auto &r : standartRenkler)
        if (r.renk == renk)
            return QString::fromLatin1(r.ad);
    return u"$"_s + QString::number(renk, 16).toUpper().rightJustified(8, u'0');
}

void TamamlamaOgesiEkle(TTamamlamaListesi &liste, const TSQLVurgulayiciRenkleri &vurgulayici, int tur,
                        const QString &parametreMetni, TRenk renk, const QString &eklenecekMetin)
{
    if (renk == TRenkYok) {
        switch (tur) {
        case ttDeyim:
        case ttAnahtarKelime:
            renk = TRenkSiyah;
            break;
        case ttOperator:
            renk = 0x000080;
            break;
        case ttTablo:
            renk = vurgulayici.TabloAdi;
            break;
        case ttSistemTablosu:
            renk = 0x008080;
            break;
        case ttFonksiyon:
            renk = vurgulayici.Fonksiyon;
            break;
        case ttVeriTipi:
            renk = vurgulayici.VeriTipi;
            break;
        case ttAlan:
            renk = vurgulayici.Tanimlayici;
            break;
        default:
            break;
        }
    }
    const bool renkli = renk != TRenkYok;
    QString satir = TamamlamaTuruAdi(tur) + u"\\column{}\\style{+B}"_s;
    if (renkli)
        satir += u"\\color{"_s + RenkAdi(renk) + u'}';
    satir += eklenecekMetin;
    if (renkli)
        satir += u"\\color{clBlack}"_s;
    satir += u"\\style{-B}"_s;
    if (!parametreMetni.isEmpty()) {
        QString p = parametreMetni;
        p.replace(u"("_s, u"\\style{+B}\\color{clRed}(\\color{clBlack}\\style{-B}"_s);
        p.replace(u")"_s, u"\\style{+B}\\color{clRed})\\color{clBlack}\\style{-B}"_s);
        satir += u"\\style{-B}\\color{clBlack}"_s + p;
    }
    liste.EklenecekMetinler << eklenecekMetin;
    liste.Ogeler << satir;
}

void TamamlamaListesiOlustur(TTamamlamaListesi &liste, const TSQLVurgulayiciRenkleri &v)
{
    QStringList eklenen;
    auto ekle = [&](int tur, const QString &parametre, const QString &metin) {
        TamamlamaOgesiEkle(liste, v, tur, parametre, TRenkYok, metin);
        eklenen << metin.toUpper();
    };
    for (const char *d : deyimler)
        ekle(ttDeyim, QString(), QString::fromLatin1(d));
    const QString alan = u" (<Alan_Adı>)"_s;
    ekle(ttFonksiyon, alan, u"AVG"_s);
    ekle(ttFonksiyon, QString(), u"CAST"_s);
    ekle(ttFonksiyon, alan, u"COUNT"_s);
    ekle(ttFonksiyon, QString(), u"condition"_s);
    ekle(ttFonksiyon, u"(<Generator>, <Değer>)"_s, u"GEN_ID"_s);
    ekle(ttFonksiyon, alan, u"MAX"_s);
    ekle(ttFonksiyon, alan, u"MIN"_s);
    ekle(ttFonksiyon, alan, u"SUM"_s);
    ekle(ttFonksiyon, alan, u"UPPER"_s);
    ekle(ttFonksiyon, u" (<Tarih_Bölümü> \\style{+B}FROM\\style{-B} <Tarih_Saat>)"_s, u"EXTRACT"_s);
    for (const char *d : veriTipleri)
        ekle(ttVeriTipi, QString(), QString::fromLatin1(d));
    for (const char *d : operatorler)
        ekle(ttOperator, QString(), QString::fromLatin1(d));
    QStringList kelimeler;
    SQLAnahtarKelimeleri(kelimeler);
    for (const QString &k : kelimeler)
        if (!eklenen.contains(k.toUpper()))
            ekle(ttAnahtarKelime, QString(), k);
}
