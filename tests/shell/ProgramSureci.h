#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The real program started as a user would start it, with a home folder of the test's own (so its data and
// settings folders are fresh) and no display; ekOrtam adds to its environment.
inline void ProgramiBaslat(QProcess &p, const QString &ev, const QString &program = PELORIN_PROGRAM,
                           const QStringList &argumanlar = {}, const QProcessEnvironment &ekOrtam = {})
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("HOME", ev);
    ortam.remove("XDG_DATA_HOME");
    ortam.remove("XDG_CONFIG_HOME");
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    ortam.insert(ekOrtam);
    p.setProcessEnvironment(ortam);
    p.start(program, argumanlar);
}
