#pragma once

#include <QString>

class QWidget;
class TOzelIslem;

// Opens the address of the general setting with the system's handler for web addresses; an empty or malformed one,
// or one that is not http(s), is told and nothing opens. False when nothing opened.
bool YardimVideosunuAc(const char *AyarKodu);
// The operation "Yardım Videosu" (category "Diğer İşlemler") of a screen, opening the setting's address.
TOzelIslem *YardimVideosuIslemi(QWidget *Ekran, const char *AyarKodu);
