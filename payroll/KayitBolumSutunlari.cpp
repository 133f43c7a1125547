#include "payroll/KayitBolumSutunlari.h"

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

using namespace Qt::StringLiterals;

namespace Bordro {

QHash<QString, int> KarakterGenislikleri(TVeritabani *vt, TTransaction &tr, const QString &tablo)
{
    QHash<QString, int> g;
    TSorgu s(vt, &tr);
    s.SetSQL(u"SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
             "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$CHARACTER_LENGTH "
             "IS NOT NULL"_s);
    s.ParamByName(u"T"_s).SetValue(tablo);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        g.insert(s.Value(0).toString().trimmed(), s.Value(1).toInt());
    s.Close();
    return g;
}

} // namespace Bordro
