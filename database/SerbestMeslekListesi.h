#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

// One client of the accountant's free-lance receipt withholding list.
struct TSMMKesintisi
{
    QString KOD; // the client's firm code, else its tax or identity number, else its title
    QString Vergi_TC_No;
    QString Unvani;
    QString Vergi_Dairesi;
    qint32 Adet = 0;
    Currency Yillik_Ucret, Tutar, Stopaj, Bakiye;
    QString Sozlesme_No;
    QDate Sozlesme_Baslangic_Tarihi, Sozlesme_Bitis_Tarihi;
    Currency Ocak, Subat, Mart, Nisan, Mayis, Haziran, Temmuz, Agustos, Eylul, Ekim, Kasim, Aralik;
};

// The receipts with withholding of the accountant's firm in the period (an empty date leaves that side open), one
// entry per client with its contract. With tumSozlesmeler the contracted clients without a receipt (and not gone
// before the period start) are added and the list is sorted by title.
void SMMM_KesintiListesiSorgusu(const QString &firmaKodu, bool tumSozlesmeler, QList<TSMMKesintisi> &liste,
                                QDate baslangic, QDate bitis);
