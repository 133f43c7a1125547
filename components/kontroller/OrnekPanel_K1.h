#pragma once

class QWidget;

// A panel holding a sample of the settings component (on a typed edit), the colour gradients, the rich-text
// label, the hint balloon and the bitmap graphic.
QWidget *AyarKontrolleriOrnekPaneli();
