/*
 * Reads the stored code lists into rows that keep every column under its own name, so a column
 * added to the table reaches the callers without a change here. The read runs in its own
 * transaction on the default database of VarsayilanVeriTasarimi, and a missing data design or
 * connection ends it before any query.
 */
#include "opbook/DefterBeyanKodlari.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

using namespace Qt::StringLiterals;

bool DBSKodlariniOku(const QString &FirmaKodu, const QString &VarlikTuru, std::vector<TDBSKodSatiri> &Satirlar,
                     QString &Hata)
{
    Satirlar.clear();
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt) {
        Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    TTransaction t(vt);
    try {
        TSorgu q(vt, &t);
        // A NULL or blank firm code marks a row shared by all firms.
        q.SetSQL(u"SELECT * FROM PEL_ISL_DBS_KODLAR WHERE (FIRMA_KODU IS NULL OR TRIM(FIRMA_KODU) = '' OR "
                 "FIRMA_KODU = :FIRMA_KODU) AND (:ONAY_VARLIK_TURU = 0 OR VARLIK_TURU = :VARLIK_TURU) "
                 "ORDER BY VARLIK_TURU, KOD, ID"_s);
        q.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu.trimmed());
        // The flag switches the kind filter: an empty VarlikTuru sends 0, which makes the
        // condition true for every row; "iktisadi_kiymet" sends 1 and leaves only that kind.
        q.ParamByName(u"ONAY_VARLIK_TURU"_s).SetValue(VarlikTuru.isEmpty() ? 0 : 1);
        q.ParamByName(u"VARLIK_TURU"_s).SetValue(VarlikTuru);
        int sira = 0;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            TDBSKodSatiri s;
            // Counts from 1 in the query's order; it is not a stored key.
            s.SiraNo = ++sira;
            for (int i = 0; i < q.FieldCount(); ++i)
                s.Alanlar.insert(q.Alan(i).Ad, q.Value(i));
            Satirlar.push_back(std::move(s));
        }
        q.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        Hata = u"Sistem varlıkları okunamadı.\n"_s + e.Mesaj();
        return false;
    }
    return true;
}
