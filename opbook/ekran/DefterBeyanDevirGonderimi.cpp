/*
 * Sends the fixed-asset carry-over rows in one run: it opens the sessions, searches the service
 * for the records it already holds, puts their ids into the caller's rows and posts the body built
 * from those rows. The order is fixed, since each step uses what the one before it left behind.
 * The result keeps the session's outcome, whether the rows went out and the update's answer apart.
 */
#include "opbook/ekran/DefterBeyanDevirGonderimi.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

std::string s(const QString &m)
{
    return m.toStdString();
}

} // namespace

TDBSDevirGonderimi DBSDevirFisiGonder(std::vector<TDBSDevirSatiri> &Satirlar, const QString &MukellefNo,
                                      const QString &SMMMVergiNo, quint8 DefterTuru)
{
    TDBSDevirGonderimi g;
    TDBSGunlukYeri gunluk;
    try {
        DBSOturumAc(MukellefNo, SMMMVergiNo, DefterTuru, g.Oturum);
        if (g.Oturum.Basarili && DBSMukellefOturumuVarMi()) {
            QString cevap;
            DBSGunlugeBaslikYaz(u"SABİT KIYMET DEVİR FİŞLERİ ARANIYOR"_s);
            DBSMukellefPost(DBSAdresi() + u"api/sabitkiymet/devirfisisearch"_s, u"{}"_s, 1, cevap);
            // The ids must be in the rows before the body is built from them below.
            DBSDevirKimlikleriniAta(Satirlar, cevap);

            DBSGunlugeBaslikYaz(u"SABİT KIYMET DEVİR FİŞİ GÖNDERİLİYOR"_s);
            DBSMukellefPost(DBSAdresi() + u"api/sabitkiymet/devirfisiupdate"_s, DBSDevirFisiGovdesi(Satirlar), 1,
                            cevap);
            g.Gonderildi = true;
            // With exceptions switched off, an unparsable answer gives a discarded value, which is
            // no object, so it ends as a fault without a code.
            const ordered_json j = ordered_json::parse(s(cevap), nullptr, false);
            g.Guncelleme.Basarili = j.is_object();
            if (j.is_object() && j.contains("errorCode")) {
                const ordered_json &kod = j.at("errorCode");
                // A null or blank code leaves the update successful; a number is taken as its
                // text, so 12 becomes "12" and marks a failure.
                g.Guncelleme.errorCode = kod.is_string()
                                             ? QString::fromStdString(kod.get<std::string>()).trimmed()
                                             : (kod.is_null() ? QString() : QString::fromStdString(kod.dump()));
                if (!g.Guncelleme.errorCode.isEmpty()) {
                    g.Guncelleme.Basarili = false;
                    if (j.contains("errorMessage") && j.at("errorMessage").is_string())
                        g.Guncelleme.errorMessage = QString::fromStdString(j.at("errorMessage").get<std::string>());
                }
            }
        }
    } catch (...) {
        DBSOturumKapat();
        throw;
    }
    DBSOturumKapat();
    g.GunlukYazildi = DBSGunluguDosyayaYaz(gunluk.Satirlar);
    return g;
}
