#pragma once

class QWidget;

// A sample of each input field kind: smart fields of every kind and the typed edits, for the screenshot of the
// controls. The caller owns the panel.
QWidget *AlanOrnekPaneli();
