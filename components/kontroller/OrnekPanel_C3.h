#pragma once

class QWidget;

// A panel holding a sample of the boxed field, the panel, the framed caption label and the picture control.
QWidget *CizimKontrolleriOrnekPaneli();
