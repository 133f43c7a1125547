#include "firms/firma/TabloBilgisi.h"

#include "common/Cevirmeler.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

struct TDosyaTablosu
{
    const char *dosya;
    const char *tablo;
};

// Year files of the data folder itself, named without their four-digit year.
const TDosyaTablosu yilDosyalari[] = {
    {"GSab.Vvd", "PEL_BYN_GECICI_ORANLAR"},   {"Gvo.Vvd", "PEL_BYN_GELIR_ORANLAR"},
    {"KSab.Vvd", "PEL_BYN_KURUMLAR_ORANLAR"}, {"List.Vvd", "GNL_FIRMA_LISTESI"},
    {"Muht.Vvd", "PEL_MUHTASAR_DV_TANIM"},
};

const TDosyaTablosu dosyalar[] = {
    {"YeniDefTas.Vvd", "PEL_ENOTER_TASDIK_LISTESI"},
    {"AdresDef.vdb", "GNL_ADRES_DEFTERI"},
    {"AktarimSab.vdb", "GNL_AKTARIM_SABLONLARI"},
    {"Donemler.Vvd", "PEL_PERSONEL_DONEMLER"},
    {"FaalKod.Vvd", "DIGER_FAALIYET_KODLARI"},
    {"Kod9.Vvd", "DIGER_KOD9"},
    {"Kullanici.Vvd", "DIGER_KULLANICI"},
    {"Noterler.Vvd", "GNL_NOTERLER"},
    {"OrtakPar.Vvd", "GNL_ORTAK_PAROLALAR"},
    {"Perdon.Vvd", "PEL_PERSONEL_SGK_TANIM"},
    {"Person.Vvd", "DIGER_PERSON"},
    {"PerYil.Vvd", "PEL_PERSONEL_AGI_ORANLARI"},
    {"TEFE.Vvd", "DIGER_TEFE"},
    {"Ucretler.Vvd", "PEL_UCRET_TANIMLARI"},
    {"VKodlari.Vvd", "PEL_VERGI_KODLARI"},
    {"VTanimi.Vvd", "PEL_VERGI_TANIMLARI"},
    {"Alicilar.Vvd", "PEL_CARILER"},
    {"Belgeler.Vvd", "PEL_ONAYLI_BELGELER"},
    {"BilancoOD.Vvd", "PEL_BILANCO_ONC_DONEM"},
    {"DBGuncel.vdb", "DIGER_DBGUNCEL"},
    {"Donemsel.Vvd", "PEL_PERSONEL_PRIM_TANIM"},
    {"Firma.Vvd", "PEL_FIRMA_BILGILERI"},
    {"FisList.Vvd", "PEL_MUH_FIS_LISTESI"},
    {"FormBaBs.vdb", "PEL_BYN_FORMB"},
    {"Gecici.Vvd", "PEL_BYN_GECICI"},
    {"GelirTabOD.Vvd", "PEL_GELIR_TAB_ONC_DONEM"},
    {"GVBeyan.Vvd", "PEL_BYN_GELIR"},
    {"GVBeyEk1.Vvd", "PEL_BYN_GELIR_EK1"},
    {"GVBeyEk2.Vvd", "PEL_BYN_GELIR_EK2"},
    {"GVBeyEkGM.Vvd", "PEL_BYN_GELIR_GMSI"},
    {"GVBeyEkKL.Vvd", "PEL_BYN_GELIR_KESINTILER"},
    {"HesapKod.Vvd", "PEL_ISL_HESAP_PLANI"},
    {"HesPlani.Vvd", "PEL_MUH_HESAP_PLANI"},
    {"IsletFis.Vvd", "PEL_ISL_FIS_LISTESI"},
    {"Isletme.Vvd", "PEL_ISL_FIS"},
    {"KDVBeyan.Vdb", "PEL_BYN_KDV"},
    {"KurBeyan.Vvd", "PEL_BYN_KURUMLAR"},
    {"MuhOran.Vvd", "PEL_MUHTASAR_TANIMLARI"},
    {"Muhtasar.Vvd", "PEL_MUHTASAR"},
    {"MuhtEkIsy.Vvd", "PEL_MUHTASAR_EK_ISYERI"},
    {"MuhtEkCal.Vvd", "PEL_MUHTASAR_EK_CALISAN"},
    {"MuhUrun.Vvd", "PEL_URUN_TANIMLARI"},
    {"Mushes.Vvd", "PEL_MUHASEBE_UCRET_ISLEM"},
    {"Ortaklar.Vvd", "PEL_ORTAKLAR"},
    {"PerAile.Vvd", "PEL_PERSONEL_AILE_BIREY"},
    {"Perlist.Vvd", "PEL_PERSONEL_LISTESI"},
    {"Personel.Vvd", "PEL_PERSONEL"},
    {"SabGrup.Vvd", "PEL_SABIT_KIYMET_GRUPLARI"},
    {"Saticilar.Vvd", "PEL_CARILER"},
    {"SatMal.vvd", "PEL_SATILAN_MALIN_MALIYET"},
    {"Stopsa.Vvd", "PEL_ODEME_YAPILANLAR"},
    {"Subeler.Vvd", "PEL_SUBELER"},
    {"Tasit.Vvd", "DIGER_FIRMA_TASITLAR"},
    {"TDefter.Vvd", "PEL_ONAYLI_DEFTERLER"},
    {"Ucret.Vvd", "PEL_PERSONEL_UCRETLERI"},
    {"VerEnt.Vvd", "PEL_VERGI_ENTEGRE_TANIM"},
    {"Yansitma.Vvd", "PEL_YANSITMA_TANIMLARI"},
    {"YKasa.Vvd", "DIGER_FIRMA_YAZKASA"},
    {"YKasaEnt.vvd", "PEL_YAZARKASA_ENTEGRE_NUM"},
    {"YKasaFis.vvd", "PEL_YAZARKASA_FIS"},
    {"YKasaKod.vvd", "PEL_YAZARKASA_KODLAR"},
    {"YKasaKum.vvd", "PEL_YAZARKASA_KUMULATIF"},
    {"YKasalar.vvd", "PEL_YAZARKASA_TANIMLARI"},
};

// Lower case with a ".vvd" ending read as ".vdb", the form both sides are compared in.
QString karsilastirmaBicimi(const QString &ad)
{
    QString s = ad.toLower();
    if (s.endsWith(u".vvd"_s))
        s = s.left(s.size() - 4) + u".vdb"_s;
    return s;
}

template <size_t N> QString listedeBul(const TDosyaTablosu (&liste)[N], const QString &dosya)
{
    const QString aranan = karsilastirmaBicimi(dosya);
    for (const TDosyaTablosu &d : liste)
        if (karsilastirmaBicimi(QString::fromLatin1(d.dosya)) == aranan)
            return QString::fromLatin1(d.tablo);
    return QString();
}

bool dortRakam(const QString &s)
{
    if (s.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!s.at(i).isDigit())
            return false;
    return true;
}

TVeriTipi tipeGore(TFirebirdFieldType tip)
{
    switch (tip) {
    case fbtString:
    case fbtBytes:
    case fbtVarBytes:
    case fbtFixedChar:
    case fbtWideString:
        return vtMetin;
    case fbtSmallint:
    case fbtWord:
        return vtSayi;
    case fbtInteger:
    case fbtAutoInc:
    case fbtLargeint:
        return vtBuyukSayi;
    case fbtBoolean:
        return vtIsaret;
    case fbtFloat:
    case fbtDecimal:
    case fbtDouble:
        return vtHassasSayi;
    case fbtCurrency:
    case fbtSmallCurrency:
        return vtPara;
    case fbtDate:
        return vtTarih;
    case fbtTime:
    case fbtDateTime:
        return vtZaman;
    case fbtBlob:
    case fbtMemo:
    case fbtFmtMemo:
        return vtStok;
    case fbtGraphic:
        return vtResim;
    case fbtByte:
        return vtByte;
    default:
        return vtTanimsiz;
    }
}

} // namespace

void TabloBilgisiniBul(const QString &veriKlasoru, const QString &dosyaAdi, TFDBTabloBilgisi &bilgi)
{
    bilgi = TFDBTabloBilgisi();
    // Older names use backslashes; either separator is taken.
    QString ad = QString(dosyaAdi).replace(u'\\', u'/');
    // the names are matched without regard to case: "Dem.Vvd" as "dem.vvd"
    const int v = ad.indexOf(u".vvd"_s, 0, Qt::CaseInsensitive);
    if (v >= 0)
        ad.replace(v, 4, u".vdb"_s);
    QString klasor = QString(veriKlasoru).replace(u'\\', u'/');
    if (!klasor.isEmpty() && !klasor.endsWith(u'/'))
        klasor += u'/';
    // Plain upper case: the Turkish dotted capital would not match the names below.
    QString r = ad.toUpper();
    const QString k = klasor.toUpper();
    if (!k.isEmpty() && r.startsWith(k))
        r = r.mid(k.size());
    const QString l = r.toLower();
    const QString f = r.mid(r.lastIndexOf(u'/') + 1);

    if (dortRakam(r)) {
        bilgi.Yil = r.left(4).toInt();
        if (r.size() > 4 && r.at(4) == u'/')
            bilgi.FirmaKodu = r.split(u'/').value(1);
    }
    if (l.startsWith(u"demirbas"_s)) {
        const QString fl = f.toLower();
        if (fl.endsWith(u"dem.vdb"_s)) {
            bilgi.TabloAdi = u"PEL_SABIT_KIYMET"_s;
            bilgi.FirmaKodu = TurkceBuyukHarfeCevir(f.left(f.size() - 7));
        } else if (fl.endsWith(u"ats.vdb"_s)) {
            bilgi.TabloAdi = u"PEL_SABIT_KIYMET_AMORTIS"_s;
            bilgi.FirmaKodu = TurkceBuyukHarfeCevir(f.left(f.size() - 7));
        }
        return;
    }
    if (l.startsWith(u"vergi"_s)) {
        bilgi.TabloAdi = u"PEL_VERGI_KAYITLARI"_s;
        QString s = f;
        if (s.endsWith(u".VDB"_s) || s.endsWith(u".VVD"_s))
            s.chop(4);
        bilgi.FirmaKodu = TurkceBuyukHarfeCevir(s);
        return;
    }
    if (dortRakam(r) && (r.size() == 4 || r.at(4) != u'/')) {
        const QString tablo = listedeBul(yilDosyalari, f.mid(4));
        if (!tablo.isEmpty()) {
            bilgi.TabloAdi = tablo;
            return;
        }
    }
    const int nokta = f.lastIndexOf(u'.');
    const QString govde = nokta >= 0 ? f.left(nokta) : f;
    bool sayi = false;
    const int ay = govde.toInt(&sayi);
    if (govde.size() <= 2 && sayi && ay >= 1 && ay <= 12) {
        bilgi.Donem = ay;
        bilgi.TabloAdi = u"PEL_MUH_FIS"_s;
        return;
    }
    if (l.contains(u"gecftr."_s)) {
        bilgi.TabloAdi = u"PEL_BYN_GECICI_FATURALAR"_s;
        for (int d = 1; d <= 4; ++d)
            if (l.contains(u"d%1gec"_s.arg(d))) {
                bilgi.Donem = d;
                break;
            }
        return;
    }
    bilgi.TabloAdi = listedeBul(dosyalar, f);
}

void AlanIndeksiniDoldur(const TVeriTAsarimi *tasarim, const QString &tabloAdi, TFDBAlanIndeksi &indeks)
{
    if (!tasarim)
        return;
    TFirebirdTableCreator *tablo = tasarim->TabloBul(tabloAdi);
    if (!tablo)
        return;
    if (int(indeks.size()) < FDBAlanIndeksiBoyu)
        indeks.resize(FDBAlanIndeksiBoyu);
    for (const auto &alan : tablo->FieldDefs) {
        const QStringList parcalar = alan->Aciklama.split(u'-');
        if (parcalar.size() < 2)
            continue;
        const int n = MetniTamsayiyaCevir(parcalar.at(0));
        // A description such as "0 - Tahakkuk" is no field number.
        if (n < 1 || n >= FDBAlanIndeksiBoyu)
            continue;
        TFDBAlanBilgisi &b = indeks[size_t(n)];
        b.AlanAdi = alan->Name;
        b.Dosya2AlanNo = quint8(n);
        b.Dosya2AlanAdi = parcalar.at(1).trimmed();
        b.Dosya2AlanTipi = tipeGore(alan->DataType);
    }
}
