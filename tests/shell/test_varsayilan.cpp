#include "database/FbVeritabani.h"
#include "shell/VarsayilanKayitlar.h"
#include "tests/support/TestVeritabani.h"

class VarsayilanKayitTesti : public TamVeritabaniTesti
{
protected:
    QString Kodlar(const QString &firma)
    {
        return Tek(QStringLiteral("SELECT LIST(BELGE_KODU || ':' || COALESCE(KDV_BELGE_TURU, 0), ',') FROM (SELECT "
                                  "BELGE_KODU, KDV_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = '%1' "
                                  "AND YIL = 2024 ORDER BY BELGE_KODU)")
                       .arg(firma))
            .toString();
    }
};

TEST_F(VarsayilanKayitTesti, EachMissingSetIsAddedWholeAndTheVatRepairOnlyWhereASetWasMissing)
{
    QStringList hepsi, temel, elektronik;
    const int kdv[] = {1, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,
                       0, 0, 5, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 1; k <= 34; ++k) {
        const QString s = QStringLiteral("%1:%2").arg(k).arg(kdv[k - 1]);
        hepsi << s;
        (k < 22 ? temel : elektronik) << s;
    }
    // A: only the basic set, its VAT kinds lost; B: both sets, VAT kinds lost; C: none.
    for (int k = 1; k <= 34; ++k) {
        if (k < 22)
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_TURU, "
                                    "KDV_BELGE_TURU) VALUES ('A', 2024, %1, %1, 0)")
                         .arg(k));
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_TURU, "
                                "KDV_BELGE_TURU) VALUES ('B', 2024, %1, %1, 0)")
                     .arg(k));
    }
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, BELGE_TURU, BELGE_TURU_DIGER_ACIKLAMA) VALUES ('A', 2024, 21, "
             "'Serbest')");

    BelgeTurleriniOlustur(*Baglanti(), "B", 2024, 164);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE KDV_BELGE_TURU <> 0").toInt(), 0)
        << "nothing was missing: no repair either";

    BelgeTurleriniOlustur(*Baglanti(), "A", 2024, 164);
    QStringList a;
    for (int k = 1; k <= 21; ++k)
        a << QStringLiteral("%1:%2").arg(k).arg(k == 1 || k == 6 || k == 20 ? kdv[k - 1] : 0);
    EXPECT_EQ(Kodlar("A"), (a + elektronik).join(',')) << "no free-text kinds when the basic set was there";
    EXPECT_EQ(Tek("SELECT BELGE_TURU FROM PEL_MUH_FIS").toInt(), 21);
    // The repair of mode 164 covers every firm and year.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'B' AND KDV_BELGE_TURU <> 0").toInt(),
              3);

    BelgeTurleriniOlustur(*Baglanti(), "C", 2024, -1);
    EXPECT_EQ(Kodlar("C"), hepsi.join(','));
    EXPECT_EQ(Tek("SELECT LIST(BELGE_ADI || '/' || COALESCE(DBS_GIDER_BELGE_TURU, '-') || '/' || "
                  "COALESCE(DBS_GELIR_BELGE_TURU, '-'), ',') FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'C' AND "
                  "BELGE_KODU IN (1, 9, 24)")
                  .toString(),
              "Fatura/1/1,Z.Raporu/-/2,E-Bilet/18/-");
}
