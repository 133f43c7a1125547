#include "firms/firma/BilgilerDosya.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ProgramKlasorleri.h"
#include "database/DBYardimci.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "firms/firma/Servisler.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString &veriKlasoru()
{
    static QString klasor;
    return klasor;
}

QString vdbAdi(const QString &ad)
{
    if (ad.toLower().endsWith(u".vvd"_s))
        return ad.left(ad.size() - 4) + u".vdb"_s;
    return ad;
}

void uyar(const QString &metin)
{
    const auto &kanca = FirmaServisleri().UyariKancasi;
    if (kanca)
        kanca(metin, u"DİKKAT !"_s);
    else
        qWarning("%s", qUtf8Printable(metin));
}

} // namespace

QString VeriKlasoru()
{
    return veriKlasoru();
}

void VeriKlasoruAta(const QString &klasor)
{
    veriKlasoru() = klasor;
}

QString FotografKlasoru()
{
    return KlasorSonunaBoluEkle(VeriKlasoru()) + u"Fotograf"_s;
}

QString HesapPlaniKlasoru()
{
    return KlasorSonunaBoluEkle(ProgramVeriKlasoru()) + u"HP"_s;
}

bool VDBKopyala(const QString &kaynakDosya, const QString &hedefDosya, const QStringList &haricAlanlar)
{
    TFDBTabloBilgisi kaynak, hedef;
    if (VeritabaniServisleri().TabloBilgisiBul) {
        VeritabaniServisleri().TabloBilgisiBul(vdbAdi(kaynakDosya), kaynak);
        VeritabaniServisleri().TabloBilgisiBul(vdbAdi(hedefDosya), hedef);
    }
    if (kaynak.TabloAdi.trimmed().isEmpty() || hedef.TabloAdi.trimmed().isEmpty()) {
        uyar(u"Bilgiler.VDBKopyala: Tablo Adı Bulunamadı"_s);
        return false;
    }
    if (kaynak.FirmaKodu.trimmed().isEmpty() || hedef.FirmaKodu.trimmed().isEmpty() || kaynak.Yil <= 0 ||
        hedef.Yil <= 0) {
        uyar(u"Bilgiler.VDBKopyala: Tablo Bilgisi Eksik"_s);
        return false;
    }

    QStringList haric;
    for (const QString &a : haricAlanlar)
        haric << a.trimmed().toUpper();
    // The builder presets the target's firm and year; the key comes from the table's generator.
    haric << u"ID"_s << u"YIL"_s << u"FIRMA_KODU"_s;

    VOZInsert ins(hedef.TabloAdi, hedef.FirmaKodu, hedef.Yil);
    ins.HataMesajiVerme = true;
    ins.TransactionTipi = ttOkumaYazma;
    try {
        VOZTablo t;
        t.HataMesajiVerme = true;
        t.TekYonlu = true; // each row is copied once and let go
        if (!t.Open(kaynak.TabloAdi, {}, {}, kaynak.FirmaKodu, kaynak.Yil))
            return false;
        QStringList disarida;
        for (const TAlanBilgisi &a : t.TVeriKumesi::Alanlar())
            if (haric.contains(a.Ad.toUpper()))
                disarida << a.Ad;
        bool tamam = true;
        for (t.First(); tamam && !t.Eof(); t.Next())
            tamam = ins.Insert() && AlanlariInserteKopyala(t, ins, disarida) && ins.Execute();
        if (!tamam) {
            ins.RollBack();
            return false;
        }
        ins.Commit();
        return true;
    } catch (const std::exception &) {
        try {
            ins.RollBack();
        } catch (...) {
        }
        return false;
    }
}

QStringList DosyaListesiAl(const QString &yolMaske)
{
    BeklemeMesajiGoster(QString());
    const QStringList liste = DosyalariListele(yolMaske);
    BeklemeMesajiKaldir();
    return liste;
}

void BilgilerBaslat()
{
    static bool baslatildi = false;
    if (baslatildi)
        return;
    baslatildi = true;
    IlIlceListesiniYukle();
}
