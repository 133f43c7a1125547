#pragma once

class QWidget;
class TAyar;

// Hands a settings component to the drawn controls under a window: smart fields, typed edits, menu buttons,
// markers and labels take their colours and fonts from it again. A control that holds another settings component
// of its own (a screen's private one) keeps that. Answers how many controls took it.
int AyarlariAta(QWidget *Ekran, TAyar *Ayar);
