#include "database/SatirKopyalama.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"

#include <memory>

const QStringList DonemliPersonelTablolari{"PEL_PERSONEL_SGK_TANIM", "PEL_PERSONEL_PRIM_TANIM",
                                           "PEL_PERSONEL_UCRETLERI", "PEL_PERSONEL", "PEL_PERSONEL_DONEMLER"};

namespace {

bool donemVar(const QDate &d)
{
    return d.isValid() && d != SifirTarih();
}

TKriterArray donemliKriterler(const TKriterArray &kriterler, const QDate &donem)
{
    TKriterArray k = kriterler;
    if (donemVar(donem))
        k << Kriter("DONEM", donem, kkEsit, sopAND, "DONEM");
    return k;
}

TVeritabani *varsayilanVeritabani()
{
    TVeritabani *d = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!d)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");
    return d;
}

} // namespace

TKayitAktarimSonucu TabloKayitlariniAktar(const QString &kaynakTablo, const QString &hedefTablo,
                                          const QString &kaynakFirmaKodu, const QString &hedefFirmaKodu,
                                          qint32 kaynakYil, qint32 hedefYil, const TKriterArray &kriterler,
                                          const QStringList &haricAlanlar, TKayitAktarimSecenekleri secenekler,
                                          const QString &anahtarAlan, QDate kaynakDonem, QDate hedefDonem,
                                          const QStringList &kaynakSQL)
{
    const QString kaynak = kaynakTablo.isEmpty() ? hedefTablo : kaynakTablo;
    const QString hedef = hedefTablo.isEmpty() ? kaynakTablo : hedefTablo;
    TKayitAktarimSonucu sonuc;

    VOZTablo hedefKume;
    SorguTablosuAc(hedefKume, hedef, {}, donemliKriterler(kriterler, hedefDonem), hedefFirmaKodu, hedefYil);
    if ((secenekler & kasHedefBossa) && !hedefKume.IsEmpty())
        return sonuc;

    // The rows are written on a transaction of their own, so that a copy that fails half-way leaves nothing
    // behind and commits nothing else that is pending on the shared update transaction.
    TVeritabani *d = varsayilanVeritabani();
    TTransaction yazma(d, d->DefaultUpdateTransaction()->Parametreler());
    hedefKume.UpdateTransaction = &yazma;

    QStringList haric{"ID", "YIL", "FIRMA_KODU"};
    haric << haricAlanlar;
    const bool anahtarli = !anahtarAlan.isEmpty();
    const bool anahtarAra = anahtarli && (secenekler & (kasVarolaniAtla | kasVarolaniGuncelle));
    if (anahtarli)
        hedefKume.FetchAll();

    std::unique_ptr<TSorguCalistir> serbest;
    VOZTablo kaynakTablosu;
    TVeriKumesi *kaynakKume = nullptr;
    if (!kaynakSQL.isEmpty()) {
        serbest = std::make_unique<TSorguCalistir>(dtDataSet);
        // the source is walked once: no row of it needs to stay in memory
        serbest->DataSet()->TekYonlu = true;
        for (const QString &s : kaynakSQL)
            serbest->Ekle(s);
        serbest->Execute();
        kaynakKume = serbest->DataSet();
    } else {
        kaynakTablosu.TekYonlu = true;
        SorguTablosuAc(kaynakTablosu, kaynak, {}, donemliKriterler(kriterler, kaynakDonem), kaynakFirmaKodu, kaynakYil);
        kaynakKume = &kaynakTablosu;
    }

    try {
        for (kaynakKume->First(); !kaynakKume->Eof(); kaynakKume->Next()) {
            bool bulundu = false;
            if (anahtarAra) {
                const QVariant anahtar = kaynakKume->FieldByName(anahtarAlan);
                bulundu = !anahtar.isNull() && hedefKume.Locate(anahtarAlan, anahtar);
            }
            if (bulundu && (secenekler & kasVarolaniAtla))
                continue;
            if (bulundu && (secenekler & kasVarolaniGuncelle))
                hedefKume.Edit();
            else
                hedefKume.Append();
            AlanlariKopyala(*kaynakKume, hedefKume, haric);
            if (hedefYil >= 1)
                hedefKume.SetFieldValue("YIL", hedefYil);
            if (!hedefFirmaKodu.isEmpty())
                hedefKume.SetFieldValue("FIRMA_KODU", hedefFirmaKodu);
            if (donemVar(hedefDonem))
                hedefKume.SetFieldValue("DONEM", hedefDonem);
            hedefKume.Post();
            sonuc.KayitYazildi = true;
        }
        yazma.Commit();
    } catch (...) {
        if (hedefKume.State() == dsEdit || hedefKume.State() == dsInsert)
            hedefKume.Cancel();
        if (yazma.Active())
            yazma.Rollback();
        hedefKume.UpdateTransaction = nullptr;
        throw;
    }
    hedefKume.UpdateTransaction = nullptr;
    sonuc.Tamamlandi = true;
    return sonuc;
}

bool PersonelDonemVerileriniSil(qint32 yil, QStringList *basarisizTablolar)
{
    if (basarisizTablolar)
        basarisizTablolar->clear();
    if (yil <= 1899)
        return true;
    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    if (!tasarim)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");

    // One transaction for the whole year: a year is deleted whole or not at all.
    TSorguCalistir r(dtQuery);
    r.SetTransactionTipi(ttOkumaYazma);
    QStringList basarisiz;
    for (const QString &tablo : tasarim->AlaniIcerenTabloListesi({"YIL"}))
        if (!DB_KayitSil(tablo, {}, QString(), yil, &r))
            basarisiz << tablo;
    const TKriterArray donemKriterleri{Kriter("DONEM", QDate(yil, 1, 1), kkBuyukEsit, sopAND, "TRH1"),
                                       Kriter("DONEM", QDate(yil, 12, 31), kkKucukEsit, sopAND, "TRH2")};
    for (const QString &tablo : DonemliPersonelTablolari)
        if (!DB_KayitSil(tablo, donemKriterleri, QString(), -1, &r))
            basarisiz << tablo;

    TTransaction *t = r.OkumaYazmaTransaction();
    if (basarisiz.isEmpty()) {
        t->Commit();
    } else if (t->Active()) {
        t->Rollback();
    }
    if (basarisizTablolar)
        *basarisizTablolar = basarisiz;
    return basarisiz.isEmpty();
}
