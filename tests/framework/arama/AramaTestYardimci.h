#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types the text into the widget one key at a time through the application (so its event filters see them);
// letters outside ASCII, which the test library cannot type, come as keys with that text.
inline void Yaz(QWidget *w, const QString &metin)
{
    for (QChar c : metin) {
        const int tus = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}
