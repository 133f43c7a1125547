/*
 * Asks the framework for the row label, casting const away for its signature.
 */
#include "declarations/xsdekran/XsdKontrolBasligi.h"

#include "framework/KontrolYordamlari.h"

QString XsdKontrolBasligi(const QWidget *kontrol)
{
    return KontrolBasliginiAl(const_cast<QWidget *>(kontrol), QString());
}
