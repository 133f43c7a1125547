#pragma once

class QWidget;

// A panel holding a sample of the text painter, the picture list, the menu and drawn buttons and the colour table.
QWidget *CizimKontrolleri2OrnekPaneli();
