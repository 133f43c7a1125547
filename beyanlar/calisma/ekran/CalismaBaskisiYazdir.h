#pragma once
// The worksheets' "Yazdır": their print (CalismaBaskisi.h) prepared in the program's preview.

#include "beyanlar/calisma/CalismaBaskisi.h"

class QObject;

// The rows' data set lives as a child of sahip, so the preview can lay the design out again while the worksheet is
// open.
void CalismaBaskisiniYazdir(QObject *sahip, const TCalismaBaskisi &baski);
