// The schema the program carries, checked in the database created from it: what the catalogue holds is compared
// with the loaded model field by field, so the expectations come from the model and the column mapping, not from
// a second copy of the schema.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QSet<QString> kume(const QStringList &l)
{
    return QSet<QString>(l.begin(), l.end());
}

QStringList sirali(const QSet<QString> &k)
{
    QStringList l(k.begin(), k.end());
    l.sort();
    return l;
}

// The first faults of a list, readable in a failed assertion.
std::string ilkleri(const QStringList &hatalar)
{
    return (hatalar.mid(0, 30).join(u'\n') + (hatalar.size() > 30 ? u"\n..."_s : QString())).toStdString();
}

// The stated field count of every table, from the header lines of the table list the document is made from.
QMap<QString, int> belirtilenAlanSayilari()
{
    QFile f(TestKaynakKlasoru(__FILE__) + u"/../../data/schema/tablolar.txt"_s);
    QMap<QString, int> sayilar;
    if (!f.open(QIODevice::ReadOnly))
        return sayilar;
    for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList s = satir.split(u'\t');
        if (s.size() >= 3 && s[0] == u"tablo"_s)
            sayilar.insert(s[1], s[2].toInt());
    }
    return sayilar;
}

struct Sutun
{
    QString Ad;
    QString Tip; // as a column definition names it, e.g. "VARCHAR(8) CHARACTER SET WIN1254"
    QString Dizilim;
    QString KarakterSeti;
    int Segment = 0;
    bool NotNull = false;
    QString Varsayilan; // RDB$DEFAULT_SOURCE
};

// The column type written back from the catalogue, in the words FirebirdTipMetni uses.
QString katalogTipi(int tip, int alt, int olcek, int hassasiyet, int uzunluk, const QString &karakterSeti)
{
    if (olcek < 0 && (tip == 7 || tip == 8 || tip == 16))
        return u"%1(%2,%3)"_s.arg(alt == 1 ? u"NUMERIC"_s : u"DECIMAL"_s).arg(hassasiyet).arg(-olcek);
    switch (tip) {
    case 7:
        return u"SMALLINT"_s;
    case 8:
        return u"INTEGER"_s;
    case 16:
        return u"BIGINT"_s;
    case 10:
        return u"FLOAT"_s;
    case 27:
        return u"DOUBLE PRECISION"_s;
    case 12:
        return u"DATE"_s;
    case 13:
        return u"TIME"_s;
    case 35:
        return u"TIMESTAMP"_s;
    case 14:
        return u"CHAR(%1) CHARACTER SET %2"_s.arg(uzunluk).arg(karakterSeti);
    case 37:
        return u"VARCHAR(%1) CHARACTER SET %2"_s.arg(uzunluk).arg(karakterSeti);
    case 261:
        return alt == 1 ? u"BLOB SUB_TYPE TEXT"_s : u"BLOB SUB_TYPE %1"_s.arg(alt);
    default:
        return u"tip %1"_s.arg(tip);
    }
}

// An SQL string literal, as the column definition quotes defaults of character kinds.
QString dizgi(const QString &s)
{
    return u'\'' + QString(s).replace(u'\'', u"''"_s) + u'\'';
}

class SemaKatalogu : public TamVeritabaniTesti
{
protected:
    QList<QVector<QVariant>> sorgu(const QString &sql)
    {
        TSorgu s(Baglanti(), Baglanti()->DefaultTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        QList<QVector<QVariant>> satirlar;
        while (!s.Eof()) {
            satirlar << s.Satir();
            s.Next();
        }
        return satirlar;
    }
    QStringList adlar(const QString &sql)
    {
        QStringList l;
        for (const auto &s : sorgu(sql))
            l << s.value(0).toString().trimmed();
        return l;
    }

    const TFirebirdDatabaseDesigner &model() { return Tasarim().Tablolar; }

    QStringList modelTablolari()
    {
        QStringList l;
        for (const auto &t : model())
            l << t->TableName.toUpper();
        return l;
    }

    // The changing statements of the last creation run: catalogue reads left out.
    static QStringList degisiklikler()
    {
        QStringList l;
        for (const QString &s : std::as_const(SonOlusturmaKomutlari))
            if (!s.trimmed().startsWith(u"SELECT"_s, Qt::CaseInsensitive))
                l << s.section(u'\n', 0, 0);
        return l;
    }

    // A run on this test's file at the given version, as the program's start makes it. The test's own
    // attachment is closed first: an upgrade waits for every other attachment to go.
    bool yenidenOlustur(int surum)
    {
        Baglanti()->Disconnect();
        TVeriTAsarimi t;
        t.SetXML(ProgramSemasi());
        const bool tamam =
            CreateDataBase(t.Tablolar, VeritabaniYolu(), false, surum, false, false, false, u"SYSDBA"_s, QString());
        EXPECT_TRUE(t.Tablolar.VeritabaniBaglantiHatalari.isEmpty())
            << t.Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
        EXPECT_EQ(t.Tablolar.Version_Eski, PELORIN_DATA_VERSION);
        return tamam;
    }
};

TEST_F(SemaKatalogu, TheCarriedDocumentHoldsTheWholeSchemaInTheWritersForm)
{
    QFile f(u":/veritasarimi/VeriTasarimi.xml"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray belge = f.readAll();
    TFirebirdDatabaseDesigner d;
    d.LoadFromBytes(belge);
    // byte for byte what the model's writer makes of it: the generator and the writer agree
    const QByteArray yazilan = d.SaveToBytes();
    qsizetype fark = 0;
    while (fark < qMin(yazilan.size(), belge.size()) && yazilan[fark] == belge[fark])
        ++fark;
    EXPECT_TRUE(yazilan == belge) << "the writer differs from byte " << fark << ": "
                                  << yazilan.mid(fark - 60, 160).toStdString();

    EXPECT_EQ(d.Count(), 117);
    EXPECT_EQ(d.Viewler.Count(), 1);
    EXPECT_EQ(d.Prosedurler.Count(), 17);
    int alanlar = 0;
    for (const auto &t : d) {
        alanlar += t->FieldDefs.Count();
        ASSERT_GT(t->FieldDefs.Count(), 0) << t->TableName.toStdString();
        EXPECT_EQ(t->FieldDefs[0]->Name, u"ID"_s) << t->TableName.toStdString();
        EXPECT_EQ(t->FieldDefs[0]->DataType, fbtAutoInc) << t->TableName.toStdString();
        EXPECT_EQ(t->PrimaryKey(), u"ID"_s) << t->TableName.toStdString();
        for (const auto &a : t->FieldDefs)
            EXPECT_FALSE(FirebirdTipMetni(a->DataType, a->Size, a->Precision, false).isEmpty())
                << t->TableName.toStdString() << '.' << a->Name.toStdString();
    }
    EXPECT_EQ(alanlar, 3452);

    // the field captions the grids and editors show are written with Turkish letters
    const QRegularExpression harfsiz(u"\\b(Sutun|Sutunu|Gore|Uzerinde|Doneme|Donem|Kari|Arsivi|Ozet|Islem)\\b"_s,
                                     QRegularExpression::CaseInsensitiveOption);
    for (const auto &t : d)
        for (const auto &a : t->FieldDefs)
            EXPECT_FALSE(harfsiz.match(a->Etiket).hasMatch())
                << t->TableName.toStdString() << '.' << a->Name.toStdString() << ": " << a->Etiket.toStdString();
}

TEST_F(SemaKatalogu, EveryTableExistsWithItsStatedFieldCount)
{
    ASSERT_EQ(model().Count(), 117);
    const QStringList tablolar = adlar(u"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                       u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"_s);
    EXPECT_EQ(sirali(kume(tablolar)), sirali(kume(modelTablolari() << u"DBVERSION"_s)));

    // Where a table's stated count and its field rows disagree, the rows hold: such a table is listed here with
    // the count of its rows. (None disagree today.)
    QMap<QString, int> sayilar = belirtilenAlanSayilari();
    ASSERT_EQ(sayilar.size(), 117) << "data/schema/tablolar.txt could not be read beside the sources";
    QMap<QString, int> katalog;
    for (const auto &s : sorgu(u"SELECT RDB$RELATION_NAME, COUNT(*) FROM RDB$RELATION_FIELDS "
                               u"GROUP BY RDB$RELATION_NAME"_s))
        katalog.insert(s.value(0).toString().trimmed(), s.value(1).toInt());
    for (auto i = sayilar.cbegin(); i != sayilar.cend(); ++i)
        EXPECT_EQ(katalog.value(i.key()), i.value()) << i.key().toStdString();
}

TEST_F(SemaKatalogu, EveryColumnIsOfTheTypeTheMappingGivesItsField)
{
    QMap<QString, QList<Sutun>> sutunlar;
    for (const auto &s : sorgu(u"SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, "
                               u"COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
                               u"COALESCE(F.RDB$FIELD_PRECISION, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
                               u"COALESCE(F.RDB$SEGMENT_LENGTH, 0), CS.RDB$CHARACTER_SET_NAME, CO.RDB$COLLATION_NAME, "
                               u"COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), RF.RDB$DEFAULT_SOURCE "
                               u"FROM RDB$RELATION_FIELDS RF "
                               u"JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                               u"JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                               u"LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
                               u"LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
                               u"AND CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) "
                               u"WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                               u"ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"_s)) {
        Sutun c;
        c.Ad = s.value(1).toString().trimmed();
        c.Tip = katalogTipi(s.value(2).toInt(), s.value(3).toInt(), s.value(4).toInt(), s.value(5).toInt(),
                            s.value(6).toInt(), s.value(8).toString().trimmed());
        c.Segment = s.value(7).toInt();
        c.Dizilim = s.value(9).toString().trimmed();
        c.KarakterSeti = s.value(8).toString().trimmed();
        c.NotNull = s.value(10).toInt() != 0;
        c.Varsayilan = s.value(11).toString().trimmed();
        sutunlar[s.value(0).toString().trimmed()] << c;
    }
    QMap<QString, QString> birincil;
    for (const auto &s : sorgu(u"SELECT RC.RDB$RELATION_NAME, S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC "
                               u"JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                               u"WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s))
        birincil.insert(s.value(0).toString().trimmed(), s.value(1).toString().trimmed());

    QStringList hatalar;
    int denetlenen = 0;
    for (const auto &t : model()) {
        const QString tablo = t->TableName.toUpper();
        const QList<Sutun> &c = sutunlar[tablo];
        if (c.size() != t->FieldDefs.Count()) {
            hatalar << u"%1: %2 columns for %3 fields"_s.arg(tablo).arg(c.size()).arg(t->FieldDefs.Count());
            continue;
        }
        EXPECT_EQ(birincil.value(tablo), t->PrimaryKey().toUpper()) << tablo.toStdString();
        for (int i = 0; i < c.size(); ++i) {
            const TFirebirdFieldDef &a = *t->FieldDefs[i];
            const QString ad = tablo + u'.' + a.Name;
            const bool karakter = KarakterAlanTipiMi(a.DataType);
            QString tip = FirebirdTipMetni(a.DataType, a.Size, a.Precision, false);
            if (karakter)
                tip += u" CHARACTER SET "_s + (a.KarakterSeti.isEmpty() ? Tasarim().KarakterSeti : a.KarakterSeti);
            static const QRegularExpression segment(u" SEGMENT SIZE (\\d+)$"_s);
            const auto m = segment.match(tip);
            const int beklenenSegment = m.hasMatch() ? m.captured(1).toInt() : 0;
            tip.remove(segment);
            if (tip == u"BLOB"_s)
                tip = u"BLOB SUB_TYPE 0"_s;
            const QString varsayilan =
                a.DefaultData.isEmpty() ? QString() : u"DEFAULT "_s + (karakter ? dizgi(a.DefaultData) : a.DefaultData);

            if (c[i].Ad != a.Name.toUpper())
                hatalar << u"%1: column %2 is %3"_s.arg(tablo).arg(i + 1).arg(c[i].Ad);
            if (c[i].Tip != tip)
                hatalar << u"%1: %2, expected %3"_s.arg(ad, c[i].Tip, tip);
            // a text blob that names its character set and collation has them; otherwise the database default
            if ((a.DataType == fbtMemo || a.DataType == fbtFmtMemo) && !a.KarakterSeti.isEmpty() &&
                (c[i].KarakterSeti != a.KarakterSeti || c[i].Dizilim != a.Dizilim))
                hatalar << u"%1: text blob in %2 %3"_s.arg(ad, c[i].KarakterSeti, c[i].Dizilim);
            if (karakter && c[i].Dizilim != (a.Dizilim.isEmpty() ? Tasarim().Siralama : a.Dizilim))
                hatalar << u"%1: collation %2"_s.arg(ad, c[i].Dizilim);
            if (beklenenSegment > 0 && c[i].Segment != beklenenSegment)
                hatalar << u"%1: segment size %2"_s.arg(ad).arg(c[i].Segment);
            if (c[i].NotNull != (a.Required || a.PrimaryKey))
                hatalar << u"%1: NOT NULL is %2"_s.arg(ad).arg(c[i].NotNull);
            if (c[i].Varsayilan != varsayilan)
                hatalar << u"%1: \"%2\", expected \"%3\""_s.arg(ad, c[i].Varsayilan, varsayilan);
            ++denetlenen;
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.size() << " faults:\n" << ilkleri(hatalar);
    EXPECT_EQ(denetlenen, 3452);
}

TEST_F(SemaKatalogu, EveryIndexExistsWithItsFieldsUniquenessAndDirection)
{
    struct Indeks
    {
        QString Tablo;
        QStringList Alanlar;
        bool Tekil = false, Azalan = false, Pasif = false;
    };
    QMap<QString, Indeks> katalog;
    for (const auto &s :
         sorgu(u"SELECT I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, COALESCE(I.RDB$UNIQUE_FLAG, 0), "
               u"COALESCE(I.RDB$INDEX_TYPE, 0), COALESCE(I.RDB$INDEX_INACTIVE, 0), S.RDB$FIELD_NAME "
               u"FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
               u"WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$' "
               u"ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"_s)) {
        Indeks &i = katalog[s.value(0).toString().trimmed()];
        i.Tablo = s.value(1).toString().trimmed();
        i.Tekil = s.value(2).toInt() == 1;
        i.Azalan = s.value(3).toInt() == 1;
        i.Pasif = s.value(4).toInt() == 1;
        i.Alanlar << s.value(5).toString().trimmed();
    }

    QStringList hatalar;
    QSet<QString> beklenen;
    for (const auto &t : model()) {
        for (const auto &x : t->IndexDefs) {
            const QString ad = x->Name.toUpper();
            beklenen << ad;
            if (!katalog.contains(ad)) {
                hatalar << t->TableName + u": no index "_s + ad;
                continue;
            }
            const Indeks &i = katalog[ad];
            const QStringList alanlar = x->Fields.toUpper().remove(u' ').split(u',');
            if (i.Tablo != t->TableName.toUpper() || i.Alanlar != alanlar)
                hatalar << u"%1 is on %2(%3)"_s.arg(ad, i.Tablo, i.Alanlar.join(u','));
            if (i.Tekil != x->Options.testFlag(fixUnique) || i.Azalan != x->Options.testFlag(fixDescending))
                hatalar << u"%1: unique %2, descending %3"_s.arg(ad).arg(i.Tekil).arg(i.Azalan);
            if (i.Pasif)
                hatalar << ad + u" is inactive"_s;
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << ilkleri(hatalar);
    // no index beyond the schema's (primary keys are RDB$ indexes)
    EXPECT_EQ(sirali(kume(katalog.keys())), sirali(beklenen));
    EXPECT_GT(beklenen.size(), 300);
}

TEST_F(SemaKatalogu, AutoIncFieldsAreNumberedByTheirGeneratorAndTrigger)
{
    QSet<QString> generatorler, tetikleyiciler{u"TG_DBVERSION_ID"_s};
    generatorler << u"DBVERSION_ID_AI"_s;
    for (const auto &t : model())
        for (const auto &a : t->FieldDefs)
            if (a->DataType == fbtAutoInc) {
                generatorler << (t->TableName + u'_' + a->Name + u"_AI"_s).toUpper();
                tetikleyiciler << (u"TG_"_s + t->TableName + u'_' + a->Name).toUpper();
            }
    EXPECT_EQ(generatorler.size(), 118);
    EXPECT_EQ(sirali(kume(adlar(u"SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s))),
              sirali(generatorler));
    const QStringList etkin = adlar(u"SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                    u"AND RDB$TRIGGER_TYPE = 1 AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"_s);
    for (const QString &g : std::as_const(tetikleyiciler))
        EXPECT_TRUE(etkin.contains(g)) << g.toStdString() << " is missing or not an active before-insert trigger";

    // Two rows of defaults in every table take the generator's next two numbers. (Triggers of some tables add
    // rows to others, so the numbers are not always 1 and 2.)
    TTransaction *tr = Baglanti()->DefaultUpdateTransaction();
    QStringList hatalar;
    for (const auto &t : model()) {
        const QString g = t->TableName + u"_ID_AI"_s;
        try {
            TSorgu s(Baglanti(), tr);
            s.SetSQL(u"SELECT GEN_ID(%1, 0) FROM RDB$DATABASE"_s.arg(g));
            s.ExecQuery();
            const qint64 once = s.Value(0).toLongLong();
            s.Close();
            for (int i = 0; i < 2; ++i)
                Baglanti()->Calistir(u"INSERT INTO "_s + t->TableName + u" DEFAULT VALUES"_s, tr);
            s.SetSQL(u"SELECT COUNT(*), GEN_ID(%1, 0) FROM %2 WHERE ID IN (%3, %4)"_s.arg(g, t->TableName)
                         .arg(once + 1)
                         .arg(once + 2));
            s.ExecQuery();
            if (s.Value(0).toInt() != 2 || s.Value(1).toLongLong() != once + 2)
                hatalar << u"%1: not numbered %2 and %3"_s.arg(t->TableName).arg(once + 1).arg(once + 2);
            s.Close();
            tr->CommitRetaining();
        } catch (const std::exception &e) {
            hatalar << t->TableName + u": "_s + QString::fromUtf8(e.what()).section(u'\n', 0, 1);
            tr->RollbackRetaining();
        }
    }
    tr->Commit();
    EXPECT_TRUE(hatalar.isEmpty()) << ilkleri(hatalar);
}

TEST_F(SemaKatalogu, TheSchemasTriggersProceduresAndViewExist)
{
    QMap<QString, QString> tetikleyiciler; // name -> table
    for (const auto &s : sorgu(u"SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME FROM RDB$TRIGGERS "
                               u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"_s))
        tetikleyiciler.insert(s.value(0).toString().trimmed(), s.value(1).toString().trimmed());
    QSet<QString> beklenen{u"TG_DBVERSION_ID"_s};
    for (const auto &t : model()) {
        for (const auto &g : t->Triggers) {
            beklenen << g->Name.toUpper();
            EXPECT_EQ(tetikleyiciler.value(g->Name.toUpper()), t->TableName.toUpper())
                << g->Name.toStdString() << " is missing or inactive";
        }
        for (const auto &a : t->FieldDefs)
            if (a->DataType == fbtAutoInc)
                beklenen << (u"TG_"_s + t->TableName + u'_' + a->Name).toUpper();
    }
    // and no trigger beyond the schema's and the numbering ones
    EXPECT_EQ(sirali(kume(tetikleyiciler.keys())), sirali(beklenen));

    QStringList prosedurler;
    for (const auto &p : model().Prosedurler)
        prosedurler << p->Name.toUpper();
    EXPECT_EQ(prosedurler.size(), 17);
    EXPECT_EQ(sirali(kume(adlar(u"SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s))),
              sirali(kume(prosedurler)));

    QStringList viewler;
    for (const auto &v : model().Viewler)
        viewler << v->ViewName.toUpper();
    EXPECT_EQ(viewler.size(), 1);
    EXPECT_EQ(adlar(u"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                    u"WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NOT NULL"_s),
              viewler);
}

TEST_F(SemaKatalogu, ReopeningChangesNothingAndAnUpgradeRecreatesNoStructure)
{
    ASSERT_TRUE(yenidenOlustur(PELORIN_DATA_VERSION));
    EXPECT_EQ(degisiklikler(), QStringList()); // the same version: catalogue and version reads only

    // A higher version walks every step; on a current database it renews the view and moves the version, and
    // makes no table, column, index, generator or trigger.
    ASSERT_TRUE(yenidenOlustur(PELORIN_DATA_VERSION + 1));
    // Procedures, parameter defaults included, and triggers are unchanged: none is sent again.
    QStringList beklenmeyen;
    for (const QString &s : degisiklikler())
        if (!s.startsWith(u"UPDATE DBVERSION"_s) && !s.startsWith(u"DROP VIEW"_s) && !s.startsWith(u"RECREATE VIEW"_s))
            beklenmeyen << s;
    EXPECT_TRUE(beklenmeyen.isEmpty()) << ilkleri(beklenmeyen);
}

TEST_F(SemaKatalogu, TheDatabasesOwnScriptShowsEveryTable)
{
    const QString isql = u"/usr/bin/isql-fb"_s;
    if (!QFileInfo::exists(isql))
        GTEST_SKIP() << "isql-fb is not installed";
    Baglanti()->Disconnect(); // the embedded engine gives a file to one process at a time
    QProcess p;
    p.start(isql, {u"-x"_s, VeritabaniYolu(), u"-user"_s, u"SYSDBA"_s});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList tablolar;
    static const QRegularExpression tablo(u"^CREATE TABLE (\\S+)"_s);
    for (const QString &s : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (const auto m = tablo.match(s); m.hasMatch())
            tablolar << m.captured(1);
    EXPECT_EQ(tablolar.size(), 118);
    EXPECT_EQ(sirali(kume(tablolar)), sirali(kume(modelTablolari() << u"DBVERSION"_s)));
}

} // namespace
