#include "shell/Merkez.h"

#include <QShowEvent>

void TMerkez::OturumEkraniniHazirla() {}

void TMerkez::showEvent(QShowEvent *event) { QMainWindow::showEvent(event); }
