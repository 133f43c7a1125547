// A ledger voucher of 2024 written straight into its tables, its journal number its voucher number: the statements'
// and the year-end tools' engine tests start from years written so.
#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>

struct TDogrudanSatir
{
    // whole amounts (a template, so that a literal 0 is not taken for a text)
    template <std::integral T>
    TDogrudanSatir(const char *kod, T borc, T alacak)
        : Kod(kod), Borc(QString::number(qint64(borc))), Alacak(QString::number(qint64(alacak)))
    {
    }
    // amounts with their decimals, as SQL reads them
    TDogrudanSatir(const char *kod, const char *borc, const char *alacak)
        : Kod(kod), Borc(QString::fromLatin1(borc)), Alacak(QString::fromLatin1(alacak))
    {
    }
    const char *Kod;
    QString Borc, Alacak;
};

template <class Calistir>
void DogrudanFisYaz(Calistir &&calistir, const QString &firma, const char *tarih, int no, int tip,
                    std::initializer_list<TDogrudanSatir> satirlar, int ozelKod = 0)
{
    using namespace Qt::StringLiterals;
    const QString gun = QString::fromLatin1(tarih);
    for (const TDogrudanSatir &s : satirlar)
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, BORC, "
                 "ALACAK) VALUES (2024, '%1', '%2', %3, %3, %4, '%5', %6, %7)"_s.arg(firma, gun)
                     .arg(no)
                     .arg(tip)
                     .arg(QString::fromLatin1(s.Kod), s.Borc, s.Alacak));
    calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, OZEL_FIS_KODU) "
             "VALUES (2024, '%1', '%2', %3, %3, %4, %5)"_s.arg(firma, gun)
                 .arg(no)
                 .arg(tip)
                 .arg(ozelKod));
}
