#pragma once

#include "framework/Velna.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Typing into an editor as the keyboard does: one press and release per character, the character as the event's
// text (QTest's own helpers cut non-Latin-1 letters such as "ı").
inline void Yaz(QWidget *editor, const QString &metin)
{
    for (QChar c : metin) {
        const int tus = c.unicode() < 128 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent basma(QEvent::KeyPress, tus, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, tus, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &birakma);
    }
}

inline void TusaBas(QWidget *editor, int tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier,
                    const QString &metin = QString())
{
    QKeyEvent basma(QEvent::KeyPress, tus, degistirici, metin);
    QApplication::sendEvent(editor, &basma);
    QKeyEvent birakma(QEvent::KeyRelease, tus, degistirici, metin);
    QApplication::sendEvent(editor, &birakma);
}

// The working period for one test, given back afterwards.
struct TCalismaDonemi
{
    qint16 eskiYil = AktifCalismaYili, eskiAy = AktifCalismaAyi;
    TCalismaDonemi(qint16 yil, qint16 ay)
    {
        AktifCalismaYili = yil;
        AktifCalismaAyi = ay;
    }
    ~TCalismaDonemi()
    {
        AktifCalismaYili = eskiYil;
        AktifCalismaAyi = eskiAy;
    }
};
