/*
 * Sets up the shared renumbering screen for the operating book by giving it the texts to show and
 * a callback that runs IsletmeFisleriniNumaralandir for a firm and year. The class adds no logic
 * of its own.
 */
#include "opbook/ekran/IslFisNumaralandirmaEkrani.h"

#include "framework/Velna.h"

TIsletme_FisleriYenidenNumaralandir::TIsletme_FisleriYenidenNumaralandir(QWidget *parent)
    : TFisNumaralandirmaEkrani(parent, QStringLiteral("Isletme_FisleriYenidenNumaralandir"),
                               QStringLiteral("Fişleri Yeniden Numaralandır"),
                               QStringLiteral("Yılın gider ve gelir fişleri, her biri kendi içinde tarih, sonra fiş "
                                              "numarası sırasıyla 1'den başlayarak yeniden sıra numarası alır."),
                               QStringLiteral("işletme fişleri"),
                               [](const QString &f, qint32 y) { return IsletmeFisleriniNumaralandir(f, y); })
{
}

void IsletmeFisNumaralandirmaEkraniniKaydet()
{
    // Hands over a factory for the screen, with the widget passed to it as the new screen's
    // parent.
    FormSinifiKaydet(TIsletme_FisleriYenidenNumaralandir::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_FisleriYenidenNumaralandir(sahip); });
}
