#include "office/isler/ekran/EkranYardimcilari.h"

#include "framework/MesajKutusu.h"

#include <QString>

using namespace Qt::StringLiterals;

void IslerHatasiniGoster(const std::exception &e)
{
    MesajKutusuGoster(QString::fromUtf8(e.what()), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
}
