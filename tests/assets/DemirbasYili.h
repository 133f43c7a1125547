#pragma once

// The fixed-asset tests' firms of 2024 in a real DATA.FDB: M1 keeps the general ledger, I1 the single-entry book,
// each with the accounts an asset card names and the counter of integration numbers.

#include "assets/SabitKiymetKarti.h"
#include "common/ParaBicimi.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h"

#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace demirbas_yili {

using namespace Qt::StringLiterals;

inline Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin).replace(u'.', u','), c)) << metin;
    return c;
}

// The ledger accounts of M1; "253" and "257" have sub-accounts.
inline const char *const kMuhasebeHesaplari[] = {"253", "253 01", "253 02", "191 01", "100 01", "102 01",
                                                 "257", "257 01", "770 01", "679 01", "689 01", "391 01",
                                                 "120 01"};

inline void FirmalariYaz(const std::function<void(const QString &)> &c, int yil = 2024)
{
    for (const auto &[firma, muhasebe] : {std::pair{"M1", 1}, std::pair{"I1", 0}}) {
        c(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
          "MODUL_SABIT_KIYMET) VALUES (%1, '%2', 'FİRMA %2', %3, %4, 1)"_s.arg(yil)
              .arg(QString::fromLatin1(firma))
              .arg(muhasebe)
              .arg(1 - muhasebe));
        c(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BURO_ENTEGRE_NO) VALUES (%1, '%2', "
          "'Deneme Ticaret', 0)"_s.arg(yil)
              .arg(QString::fromLatin1(firma)));
    }
    for (const char *h : kMuhasebeHesaplari)
        c(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (%1, 'M1', '%2', "
          "'HESAP %2')"_s.arg(yil)
              .arg(QString::fromLatin1(h)));
    for (const auto &[kod, grup] : {std::pair{"GİDER01", ihgGider}, std::pair{"AMORT01", ihgGider},
                                    std::pair{"ZARAR01", ihgGider}, std::pair{"GELİR01", ihgGelir}})
        c(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (%1, 'I1', "
          "'%2', 'HESAP %2', %3)"_s.arg(yil)
              .arg(QString::fromUtf8(kod))
              .arg(int(grup)));
}

// A ledger card of M1 bought in 2024: 1,000.00 + 180.00 VAT paid from the till.
inline TSabitKiymet MuhasebeKarti(const QString &kod)
{
    TSabitKiymet k;
    k.DemirbasKodu = kod;
    k.SubeKodu = u"MERKEZ"_s;
    k.HesapKodu = u"253 01"_s;
    k.DemirbasAdi = u"Bilgisayar "_s + kod;
    k.AlisTarihi = QDate(2024, 3, 15);
    k.BelgeNo = u"A-1"_s;
    k.SaticiAdi = u"Satıcı AŞ"_s;
    k.SaticiVergiNo = u"1234567890"_s;
    k.AlisTutari = tl("1000.00");
    k.AlisKDV = tl("180.00");
    k.IndKDVHesapKodu = u"191 01"_s;
    k.OdemeHesaplari[0] = u"100 01"_s;
    k.OdemeTutarlari[0] = tl("1180.00");
    k.AmortismanKodu = u"1"_s;
    k.FaydaliOmur = 5;
    k.Oran = 20;
    k.BAmortismanHesapKodu = u"257 01"_s;
    k.AmortismanGideriHesapKodu = u"770 01"_s;
    k.KarHesapKodu = u"679 01"_s;
    k.ZararHesapKodu = u"689 01"_s;
    k.HesKDVHesapKodu = u"391 01"_s;
    return k;
}

// The same card of I1: no VAT or payment accounts.
inline TSabitKiymet IsletmeKarti(const QString &kod)
{
    TSabitKiymet k = MuhasebeKarti(kod);
    k.HesapKodu = u"GİDER01"_s;
    k.IndKDVHesapKodu.clear();
    k.OdemeHesaplari = {};
    k.OdemeTutarlari = {};
    k.BAmortismanHesapKodu.clear();
    k.AmortismanGideriHesapKodu = u"AMORT01"_s;
    k.KarHesapKodu = u"GELİR01"_s;
    k.ZararHesapKodu = u"ZARAR01"_s;
    k.HesKDVHesapKodu.clear();
    return k;
}

} // namespace demirbas_yili
