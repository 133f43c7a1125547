#pragma once

class QWidget;

// A panel holding a sample of the grid helpers' grid and of the settings grid, for the screenshot of the
// controls.
QWidget *GridOrnekPaneli();
