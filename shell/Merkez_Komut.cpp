#include "shell/Merkez.h"

#include <QCloseEvent>

void TMerkez::KomutlariBagla() {}

void TMerkez::closeEvent(QCloseEvent *event) { QMainWindow::closeEvent(event); }
