/*
 * Turns a rent contract into monthly withholding rows and hands a stored row to the ledger. The
 * contract is read from the firm's record or from the branch's row, and KiraHesapla derives the
 * withholding, fund share and net that each written row carries. KiraKayitlariniOlustur does its
 * reading and number taking first, building a list of months to write, and then saves the rows and
 * the contract in one transaction. KiraKaydiniEntegreEt works later on a single row, found by its
 * integration number, so the row has to be stored before it can be posted.
 */
#include "beyanlar/muhtasar/KiraTakibi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"
#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"
#include "firms/firma/Araclar.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KiraEntegrasyonu.h"

#include <QHash>

using namespace MuhtasarVeri;

namespace {

// Decides which table holds the contract: a match goes to PEL_FIRMA_BILGILERI, anything else to
// PEL_SUBELER. Letter case is ignored, so "merkez" counts as the head office too.
bool merkezMi(const QString &sube)
{
    return sube.compare(kMerkez, Qt::CaseInsensitive) == 0;
}

} // namespace

bool KiraKontratiOku(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_, TKiraKontrati &k)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    const QString sube = subeKodu(subeKodu_);
    // Cleared before the query, so a false return leaves a blank contract and not the values of an
    // earlier call.
    k = TKiraKontrati();
    return sorguIslemi(okuma(), [&](TSorgu &s) {
        // The two tables name the address and tax number columns differently, but both SELECTs
        // list them in the same order. The reads by index below depend on that, so a column added
        // to one must be added at the same place in the other.
        if (merkezMi(sube))
            s.SetSQL(QStringLiteral("SELECT FIRST 1 KIRA_BASLANGIC_TARIHI, KIRA_KONTRAT_SURESI, KIRA_BITIS_TARIHI, "
                                    "KIRA_BRUT, KIRA_NET, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_ADRES_1, "
                                    "KIRA_MAL_SAH_ADRES_2, KIRA_MAL_SAH_VD, KIRA_MAL_SAH_VERGI_NO FROM "
                                    "PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"));
        else {
            s.SetSQL(QStringLiteral("SELECT FIRST 1 KIRA_BASLANGIC_TARIHI, KIRA_KONTRAT_SURESI, KIRA_BITIS_TARIHI, "
                                    "KIRA_BRUT, KIRA_NET, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_ADRES1, "
                                    "KIRA_MAL_SAH_ADRES2, KIRA_MAL_SAH_VD, KIRA_MAL_SAH_VERGI_TC_NO FROM PEL_SUBELER "
                                    "WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND TRIM(SUBE_KODU)=:SUBE ORDER BY ID"));
            s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
        }
        // Binds the FIRMA and YIL parameters that both statements share; SUBE exists only in the
        // branch statement and is bound there.
        kapsam(s, firma, yil);
        s.ExecQuery();
        const bool var = !s.Eof();
        if (var) {
            k.Baslangic = s.Value(0).toDate();
            k.Sure = s.Value(1).toInt();
            k.Bitis = s.Value(2).toDate();
            k.Brut = para(s.Value(3));
            k.Net = para(s.Value(4));
            k.MalSahibiAdi = s.Value(5).toString().trimmed();
            k.Adres1 = s.Value(6).toString().trimmed();
            k.Adres2 = s.Value(7).toString().trimmed();
            k.VergiDairesi = s.Value(8).toString().trimmed();
            k.VergiNo = s.Value(9).toString().trimmed();
        }
        return var;
    });
}

// The net is what remains after the two rounded deductions, so the three parts always add up to
// the gross passed in: with a gross of 10,000, a withholding of 2,000 and a fund share of 200, the
// net is 7,800.
TKiraTutari KiraHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &oranlar)
{
    TKiraTutari t;
    const Currency stopaj = YuzdesiDortHane(brut, oranlar.Stopaj);
    t.Stopaj = ParaYuvarla(stopaj, yil);
    // The fund share is a percentage of the withholding, not of the gross, and it is taken from
    // the unrounded withholding so that rounding happens once per amount.
    t.Fon = ParaYuvarla(YuzdesiDortHane(stopaj, fonOrani(yil, oranlar)), yil);
    t.Net = brut - (t.Stopaj + t.Fon);
    return t;
}

Currency KiraNettenBrut(Currency net, int yil, const TMuhtasarTanimOranlar &oranlar)
{
    return stopajliNettenBrut(kKiraAlanNo, net, yil, oranlar);
}

QList<QDate> KiraAylari(const QDate &baslangic, int sure)
{
    QList<QDate> aylar;
    if (!baslangic.isValid())
        return aylar;
    for (int k = 0; k < sure; ++k)
        aylar << TariheSureEkle(1, k, baslangic);
    return aylar;
}

// The gross, withholding and net are worked out once and are the same for each month written. Only
// the date, row ID, integration number and posted flag differ from row to row.
TKiraOlusturmaSonucu KiraKayitlariniOlustur(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_,
                                            const TKiraKontrati &kontrat)
{
    TKiraOlusturmaSonucu sonuc;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    const QString sube = subeKodu(subeKodu_);
    try {
        // Only the existence of the record matters here; what is read into kayitli is not used.
        // Without this check the closing UPDATE would match no row and the contract would be lost
        // silently while the months were written.
        TKiraKontrati kayitli;
        if (!KiraKontratiOku(firma, yil, sube, kayitli)) {
            sonuc.Hata = merkezMi(sube)
                             ? QStringLiteral("Firmanın %1 yılı kaydı bulunamadı; kira kontratı kaydedilemedi.").arg(yil)
                             : QStringLiteral("%1 şubesinin %2 yılı kaydı bulunamadı; önce şube bilgilerini giriniz.")
                                   .arg(sube)
                                   .arg(yil);
            return sonuc;
        }
        TMuhtasarTanimlari tanim;
        // The rates are those of the working year, and they also apply to contract months that
        // fall in later years.
        MuhtasarTanimlariAl(kKiraAlanNo, sube, yil, firma, tanim);
        const Currency g = kontrat.Brut;
        const TKiraTutari tutar = KiraHesapla(g, yil, tanim.Oranlar);
        const QDate kilit = DonemKilitTarihi(firma, yil);
        const QDate yilBasi(yil, 1, 1);

        // the branch's rent rows of every year, by date; the last read wins
        QHash<QDate, QPair<qint32, Currency>> mevcut;
        // There is no year condition, because a contract may run past the working year and its
        // later months may already have rows. Reading in ID order makes the row with the highest
        // ID the one updated when two share a date; the other is left as it is.
        sorguIslemi(okuma(), [&](TSorgu &s) {
            s.SetSQL(QStringLiteral("SELECT ID, TARIH, ENTEGRE_KODU FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND "
                                    "ALAN_NO=:ALAN AND TRIM(SUBE_KODU)=:SUBE ORDER BY ID"));
            s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
            s.ParamByName(QStringLiteral("ALAN")).SetValue(kKiraAlanNo);
            s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                mevcut.insert(s.Value(1).toDate(), {s.Value(0).toInt(), para(s.Value(2))});
        });

        struct TAy
        {
            QDate Tarih;
            // 0 marks a month without a row; the write loop chooses INSERT or UPDATE by it.
            qint32 ID = 0;
            Currency EntegreNo;
            bool Entegreli = false;
        };
        QList<TAy> aylar;
        for (const QDate &ay : KiraAylari(kontrat.Baslangic, kontrat.Sure)) {
            // A 12 month contract from 1 November 2023, saved in working year 2024, counts
            // November and December here and goes on with the ten months from January to October
            // 2024.
            if (ay < yilBasi) {
                ++sonuc.OncekiYil;
                continue;
            }
            // The lock date itself is still locked. An invalid lock date means that no period is
            // locked.
            if (kilit.isValid() && ay <= kilit) {
                ++sonuc.Kilitli;
                continue;
            }
            TAy a;
            a.Tarih = ay;
            if (mevcut.contains(ay)) {
                a.ID = mevcut.value(ay).first;
                a.EntegreNo = mevcut.value(ay).second;
                // The voucher is looked for in the year of the row's own date, which can be later
                // than the working year. A zero number is never looked up and counts as not
                // posted.
                a.Entegreli = a.EntegreNo != Currency() && EntegreKoduVarMi(firma, ay.year(), a.EntegreNo);
            } else {
                // Numbers are taken while the list is built, before the write transaction opens,
                // so the refusal below leaves no rent row and no contract half written.
                a.EntegreNo = BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi(firma, yil));
                if (a.EntegreNo <= Currency()) {
                    sonuc.Hata = QStringLiteral("Entegrasyon numarası alınamadı; firmanın %1 yılı kaydı yok.").arg(yil);
                    return sonuc;
                }
            }
            aylar << a;
        }

        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            for (const TAy &a : aylar) {
                TSorgu s(vt, &t);
                // The UPDATE leaves ENTEGRE_KODU out, so an existing row keeps the number that its
                // voucher carries. For the same reason ENT is bound only for an insert and ID only
                // for an update.
                if (a.ID > 0)
                    s.SetSQL(QStringLiteral(
                        "UPDATE PEL_MUHTASAR SET YIL=:YIL, FIRMA_KODU=:FIRMA, TARIH=:TARIH, ALAN_NO=:ALAN, "
                        "BELGE_NO='KONTRAT', BRUT=:BRUT, STOPAJ=:STOPAJ, FON=:FON, OZEL_KESINTI_1=:ISARET, "
                        "KESINTILER_TOPLAMI=:KESINTI, NET=:NET, SUBE_KODU=:SUBE, DAMGA_VERGISI=0, "
                        "STOPAJ_SAHIBI_KODU=:TC WHERE ID=:ID"));
                else
                    s.SetSQL(QStringLiteral(
                        "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, BRUT, STOPAJ, FON, "
                        "OZEL_KESINTI_1, KESINTILER_TOPLAMI, NET, SUBE_KODU, STOPAJ_SAHIBI_KODU, ENTEGRE_KODU) VALUES "
                        "(:YIL, :FIRMA, :TARIH, :ALAN, 'KONTRAT', :BRUT, :STOPAJ, :FON, :ISARET, :KESINTI, :NET, :SUBE, "
                        ":TC, :ENT)"));
                // The row gets the working year even when its date is in a later one; saving again
                // from that later year updates the same row and changes its YIL.
                s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
                s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
                s.ParamByName(QStringLiteral("TARIH")).SetValue(a.Tarih);
                s.ParamByName(QStringLiteral("ALAN")).SetValue(kKiraAlanNo);
                s.ParamByName(QStringLiteral("BRUT")).SetValue(deger(ParaYuvarla(g, yil)));
                s.ParamByName(QStringLiteral("STOPAJ")).SetValue(deger(tutar.Stopaj));
                s.ParamByName(QStringLiteral("FON")).SetValue(deger(tutar.Fon));
                // OZEL_KESINTI_1 serves as the posted flag in these rows: 1 when a voucher was
                // found for the number, 0 otherwise and for new rows.
                s.ParamByName(QStringLiteral("ISARET")).SetValue(deger(Currency::Tamsayi(a.Entegreli ? 1 : 0)));
                s.ParamByName(QStringLiteral("KESINTI")).SetValue(deger(tutar.Stopaj + tutar.Fon));
                s.ParamByName(QStringLiteral("NET")).SetValue(deger(tutar.Net));
                s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
                s.ParamByName(QStringLiteral("TC")).SetValue(kontrat.VergiNo.trimmed().left(11));
                if (a.ID > 0)
                    s.ParamByName(QStringLiteral("ID")).SetValue(a.ID);
                else
                    s.ParamByName(QStringLiteral("ENT")).SetValue(deger(a.EntegreNo));
                s.ExecQuery();
                s.Close();
                // The conditional picks the counter itself, so each written month raises exactly
                // one of the two.
                ++(a.ID > 0 ? sonuc.Guncellenen : sonuc.Eklenen);
            }
            // The contract is saved in the same transaction as its months, so the stored contract
            // and the rows cannot drift apart. The landlord's fields are not part of this update.
            TSorgu s(vt, &t);
            const QString alanlar = QStringLiteral("KIRA_BASLANGIC_TARIHI=:BAS, KIRA_KONTRAT_SURESI=:SURE, "
                                                   "KIRA_BITIS_TARIHI=:BIT, KIRA_BRUT=:BRUT, KIRA_NET=:NET");
            if (merkezMi(sube))
                s.SetSQL(QStringLiteral("UPDATE PEL_FIRMA_BILGILERI SET %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL")
                             .arg(alanlar));
            else {
                s.SetSQL(QStringLiteral("UPDATE PEL_SUBELER SET %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                        "TRIM(SUBE_KODU)=:SUBE")
                             .arg(alanlar));
                s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
            }
            // An empty date is stored as NULL, which KiraKontratiOku reads back as an invalid
            // date.
            s.ParamByName(QStringLiteral("BAS")).SetValue(kontrat.Baslangic.isValid() ? QVariant(kontrat.Baslangic)
                                                                                     : QVariant());
            s.ParamByName(QStringLiteral("SURE")).SetValue(qMax(0, kontrat.Sure));
            s.ParamByName(QStringLiteral("BIT")).SetValue(kontrat.Bitis.isValid() ? QVariant(kontrat.Bitis) : QVariant());
            s.ParamByName(QStringLiteral("BRUT")).SetValue(deger(ParaYuvarla(kontrat.Brut, yil)));
            s.ParamByName(QStringLiteral("NET")).SetValue(deger(ParaYuvarla(kontrat.Net, yil)));
            kapsam(s, firma, yil);
            s.ExecQuery();
            s.Close();
        });
        // Shown after the write has finished, so the transaction does not stay open behind the
        // message.
        if (sonuc.Kilitli > 0)
            VeritabaniMesajiGoster(DonemKilidiMesaji(kilit) + QStringLiteral("\r%1 aylık kira kaydı oluşturulmadı.")
                                                                   .arg(sonuc.Kilitli),
                                   QStringLiteral("DİKKAT !"), TVtMesajTuru::Uyari);
        sonuc.Tamam = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = QStringLiteral("Kira kayıtları oluşturulamadı : %1").arg(e.Mesaj());
        // The failed write keeps nothing, so the counts raised inside the loop are taken back. The
        // skipped month counts stay, as they describe the contract and not the write.
        sonuc.Eklenen = sonuc.Guncellenen = 0;
    }
    return sonuc;
}

// The amounts, date and number come from the stored row, while the landlord's name, tax office and
// tax number come from the contract passed in. A change of amount typed on the screen therefore
// has to be saved before it reaches the voucher.
bool KiraKaydiniEntegreEt(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_, Currency entegreNo,
                          const TKiraKontrati &kontrat, QString *hata, bool hataGoster)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    const QString sube = subeKodu(subeKodu_);
    QString rapor;
    try {
        TMuhtasarKaydi k;
        if (!MuhtasarKaydiOku(firma, yil, entegreNo, k)) {
            if (hata)
                *hata = QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı.");
            return false;
        }
        TFBModuller m;
        FirmaModulleriAl(firma, yil, m);
        // At least one ledger module must be on. Which one it is matters further only for
        // Muhasebe, which is passed on to the posting.
        if (!m.Muhasebe && !m.Isletme && !m.SMeslek && !m.BasitUsul) {
            if (hata)
                *hata = QStringLiteral("Firma için entegre edilecek defter seçilmemiş.");
            return false;
        }
        const bool ok = KiraFisiniKaydet(firma, sube, sube, rapor, hataGoster, m.Muhasebe, kontrat.VergiDairesi,
                                         kontrat.MalSahibiAdi, kontrat.VergiNo, k.Tutarlar.GelirVergisi, k.Tutarlar.Net,
                                         k.Tutarlar.Brut, k.EntegreKodu, k.Tarih);
        // The report is handed over on success as well, so a filled hata does not mean failure;
        // the return value decides.
        if (hata)
            *hata = rapor;
        return ok;
    } catch (const TVeritabaniHatasi &e) {
        if (hata)
            *hata = e.Mesaj();
        return false;
    }
}
