#pragma once

#include "components/kontroller/Renkler.h"
#include "framework/KucukKontroller.h"

#include <QKeySequence>
#include <QString>

class TMerkez;
class TVelnaProje;

// The navigator of the main window (the global one before the window has made its own).
TVelnaProje *Gezgin();

// A menu button of a dialog is any button with the dynamic property "Tus" (a TTus number); the program's dialog
// keys press the first enabled, visible one whose "Tus" equals the key's code.
inline constexpr const char *MenuDugmesiTusu = "Tus";

// The key of a key text of the key map: "pause" in any case is Pause, anything else the portable short-cut text
// ("Ctrl+F1", "Ctrl++"); an empty sequence when the text names no key.
QKeySequence TusMetnindenKisayol(const QString &Metin);

// The key stroke as a short-cut (modifier keys alone give an empty one).
QKeySequence TusKisayolu(int Key, Qt::KeyboardModifiers Shift);

// Key to menu-button key and to framework button operation, by the main window's current primary short-cuts;
// Esc is always tuKapat and diKapat.
TTus TusToMenuTusu(const TMerkez &Merkez, int Key, Qt::KeyboardModifiers Shift);
TvxDugmeIslem TusToDugmeIslemi(const TMerkez &Merkez, int Key, Qt::KeyboardModifiers Shift);
// The key of a framework button operation: none for diYok, Esc for diKapat, else its command's primary short-cut.
QKeySequence DugmeIslemiToShortCut(const TMerkez &Merkez, TvxDugmeIslem Islem);

// The file name proposed for a screenshot: the program's file name, then "_" and the active screen's caption
// with its Turkish letters made Latin and every other character that is not A-Z or a-z made "_", then ".jpg".
QString EkranGoruntusuDosyaAdi(const QString &ProgramAdi, const QString &EkranBasligi);
