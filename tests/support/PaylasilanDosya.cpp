#include "tests/support/PaylasilanDosya.h"

#include <QFileInfo>

QString PaylasilanDosya(const QString &goreli)
{
    const QString kok = qEnvironmentVariable("PELORIN_PAYLASILAN", QStringLiteral(PELORIN_PAYLASILAN_KOK));
    return kok + u'/' + goreli;
}

std::string PaylasilanDosyaEksigi(const QString &goreli)
{
    const QString yol = PaylasilanDosya(goreli);
    if (QFileInfo(yol).isFile())
        return {};
    return "needs " + yol.toStdString() + ", which is not there (the folder beside the project, or PELORIN_PAYLASILAN)";
}

bool CIAltinda()
{
    return !qEnvironmentVariableIsEmpty("CI");
}
