#include "payroll/TatilGunleri.h"

#include <QDate>
#include <QFile>

QStringList TatilGunleri;

void TatilSatirlariniDonustur(QStringList &Satirlar)
{
    for (qsizetype i = Satirlar.size() - 1; i >= 0; --i) {
        QStringList parcalar;
        for (const QString &p : Satirlar.at(i).split(','))
            if (!p.trimmed().isEmpty())
                parcalar << p.trimmed();
        const QString tarih = parcalar.size() >= 2 ? parcalar.at(1) : QString();
        // a date that is not a whole yyyy/mm/dd would give a text that matches no day
        if (parcalar.size() < 2 || Satirlar.at(i).contains(QStringLiteral(" 1/2 ")) || tarih.size() < 5 ||
            tarih.at(4) != '/' || !QDate::fromString(tarih.left(10), QStringLiteral("yyyy/MM/dd")).isValid()) {
            Satirlar.removeAt(i);
            continue;
        }
        Satirlar[i] = tarih.mid(8, 2) + '/' + tarih.mid(5, 2) + '/' + tarih.left(4);
    }
}

void TatilGunleriniYukle(const QString &Dosya)
{
    if (!TatilGunleri.isEmpty())
        return;
    QFile f(Dosya);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QStringList satirlar = QString::fromUtf8(f.readAll()).split('\n');
    TatilSatirlariniDonustur(satirlar);
    TatilGunleri = satirlar;
}
