#include "records/referans/ekran/SecimListeleri.h"

#include "framework/Servisler.h"
#include "framework/bellek/vxMemData.h"
#include "framework/vxEditorler.h"
#include "framework/vxHesapKoduArama.h"
#include "framework/vxLookup.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

struct Sutun
{
    const char16_t *Alan;
    int Genislik;
    const char16_t *Baslik;
};

struct Filtre
{
    const char16_t *Alan;
    TvxFilterLookupFiltreTipi Tip;
};

struct Kurulum
{
    const char16_t *VeriKaynagi;
    const char16_t *Anahtar;
    int AcilirGenislik;
    bool BaslikGoster;
    QList<Sutun> Sutunlar;
    QList<Filtre> Filtreler;
};

// The list, its columns and its filter fields, in the order given. The lookup settings carry no column widths
// and no header switch; the widths and the header flag stay here as the lists' description.
void kur(TvxFilterLookupProperties *p, const Kurulum &k, bool editor)
{
    if (!p || !memData)
        return;
    p->ListSourceAta(memData->VeriKaynagi(QString::fromUtf16(k.VeriKaynagi)));
    p->KeyFieldNames = QString::fromUtf16(k.Anahtar);
    p->DropDownWidth = k.AcilirGenislik;
    QList<TcxLookupSutunu> sutunlar;
    if (editor)
        p->DropDownSizeable = true;
    else
        sutunlar = p->ListColumns();
    for (const Sutun &s : k.Sutunlar)
        sutunlar << TcxLookupSutunu{QString::fromUtf16(s.Alan), QString::fromUtf16(s.Baslik)};
    p->setListColumns(sutunlar);
    for (const Filtre &f : k.Filtreler) {
        TvxFilterLookupFiltreAlani &a = p->FiltreAlanlari.Add();
        a.AlanAdi = QString::fromUtf16(f.Alan);
        a.FiltreTipi = f.Tip;
    }
}

void editoruKur(TvxFilterLookup *e, const Kurulum &k)
{
    if (e)
        kur(e->Properties(), k, true);
}

void kolonuKur(QObject *ozellikler, const Kurulum &k)
{
    kur(qobject_cast<TvxFilterLookupProperties *>(ozellikler), k, false);
}

const Kurulum kOdemeTuru{u"dsoOdemeAnaKodlari",      u"REFNO", 200, false, {{u"ODEME_ADI", 200, u"Ödeme Türü"}},
                         {{u"ODEME_ADI", lftIcinde}}};
const Kurulum kBelgeTuru{u"dsoBelgeTurleri",        u"Kod", 200, false, {{u"BelgeAdi", 200, u"Belge Türü"}},
                         {{u"BelgeAdi", lftIcinde}}};
const Kurulum kFaaliyetKodu{u"dsoFaaliyetKodlari",
                            u"Kod",
                            700,
                            true,
                            {{u"kod", 100, u"Kod"}, {u"ad", 600, u"Faaliyet Adı"}},
                            {{u"ad", lftKelimelerinTamami}, {u"kod", lftBirebir}}};

void hesapLookupAyarla(TvxFilterLookupProperties *p, TvxMemData *liste, const QString &anahtar,
                       const QString &anahtarBasligi, const QString &ad, const QString &adBasligi)
{
    p->ListSourceAta(static_cast<TBellekTablosu *>(nullptr));
    p->ListSourceAta(liste);
    p->KeyFieldNames = anahtar;
    p->DropDownWidth = 700;
    p->DropDownSizeable = true;
    p->setListColumns({{anahtar, anahtarBasligi}, {ad, adBasligi}});
    p->ListFieldIndex = 0;
    if (p->FiltreAlanlari.Count() == 0) {
        TvxFilterLookupFiltreAlani &k = p->FiltreAlanlari.Add();
        k.AlanAdi = anahtar;
        k.FiltreTipi = lftBastan;
        TvxFilterLookupFiltreAlani &a = p->FiltreAlanlari.Add();
        a.AlanAdi = ad;
        a.FiltreTipi = lftKelimelerinTamami;
    }
}

// The module's rows are read before the picker changes, so a failed read leaves only the empty item.
void gorevListesiDoldur(TvxImageComboBox *liste, const std::function<QList<TGorevListesiOgesi>()> &oku)
{
    liste->setUpdatesEnabled(false);
    liste->clear();
    liste->OgeEkle(QVariant(), QString(), -1);
    try {
        for (const TGorevListesiOgesi &o : oku())
            liste->OgeEkle(o.ID, o.Ad, o.Simge);
    } catch (...) {
        liste->setUpdatesEnabled(true);
        throw;
    }
    liste->setUpdatesEnabled(true);
}

} // namespace

void OdemeTuruLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, kOdemeTuru);
}

void OdemeTuruKolonuHazirla(QObject *KolonOzellikleri)
{
    kolonuKur(KolonOzellikleri, kOdemeTuru);
}

void BelgeTuruLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, kBelgeTuru);
}

void BelgeTuruKolonuHazirla(QObject *KolonOzellikleri)
{
    kolonuKur(KolonOzellikleri, kBelgeTuru);
}

void SubeKoduLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor,
               {u"dsoSubeListesi", u"kod", 200, false, {{u"SubeKodu", 200, u"Şube Kodu"}}, {{u"kod", lftBirebir}}});
}

void FirmaLookupHazirla(QObject *KolonOzellikleri)
{
    if (!qobject_cast<TvxFilterLookupProperties *>(KolonOzellikleri) || !memData)
        return;
    TvxMemData *firmalar = memData->memFirmaListesi;
    if (!firmalar->Active() || firmalar->RecordCount() == 0)
        firmalar->Doldur(false);
    kolonuKur(KolonOzellikleri,
              {u"dsoFirmaListesi", u"firmakodu", 200, false, {{u"unvan", 250, u"Unvan"}}, {{u"unvan", lftIcinde}}});
}

void IlceLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, {u"dsoIlceler",
                        u"kod",
                        50,
                        false,
                        {{u"ilceil", 80, u"İlçe- İl"}},
                        {{u"kod", lftBirebir}, {u"ilceil", lftKelimelerinTamami}}});
}

void SirketTuruLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, {u"dsoSirketTurleri",
                        u"No",
                        100,
                        false,
                        {{u"SirketTuru", 20, u"Şirket Türü"}},
                        {{u"sirketturu", lftKelimelerinTamami}}});
}

void FaaliyetKoduLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, kFaaliyetKodu);
}

void FaaliyetKoduKolonuHazirla(QObject *KolonOzellikleri)
{
    kolonuKur(KolonOzellikleri, kFaaliyetKodu);
}

void MuhtasarAlanLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor,
               {u"dsoMuhtasarAlanlari",
                u"ALANNO",
                10,
                true,
                {{u"ALANNO", 10, u"ALAN NO"}, {u"ACIKLAMA", 275, u"Açıklama"}, {u"GRUPADI", 100, u"Grup Adı"}},
                {{u"ACIKLAMA", lftKelimelerinTamami}, {u"GRUPADI", lftKelimelerinTamami}, {u"ALANNO", lftBirebir}}});
}

void UlkeLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor, {u"dsoUlkeler",
                        u"kod",
                        0,
                        false,
                        {{u"ad", 100, u"Ülke Adı"}, {u"kod", 20, u"Kod"}},
                        {{u"ad", lftKelimelerinTamami}}});
}

void UrunKolonuHazirla(QObject *KolonOzellikleri)
{
    kolonuKur(KolonOzellikleri, {u"dsoMuhUrunler",
                                 u"KOD",
                                 0,
                                 false,
                                 {{u"BIRIM", 40, u"Birim"}, {u"GTIP", 80, u"GTIP"}},
                                 {{u"AD", lftKelimelerinTamami}, {u"GTIP", lftKelimelerinTamami}}});
}

void VergiDairesiLookupHazirla(TvxFilterLookup *Editor)
{
    editoruKur(Editor,
               {u"dsoVergiDaireleri",
                u"vdkod",
                600,
                false,
                {{u"vdad", 250, u"Vergi Dairesi Adı"}, {u"vdkod", 90, u"Kodu"}, {u"vdil", 150, u"Bağlı Olduğu İl"}},
                {{u"vdad", lftKelimelerinTamami}, {u"vdkod", lftBastan}, {u"vdil", lftIcinde}}});
}

void MuhasebeHesapLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties)
{
    hesapLookupAyarla(Properties, Modul.memMuhasebeHesapPlani, u"HesapKodu"_s, u"Hesap Kodu"_s, u"HesapAdi"_s,
                      u"Hesap Adı"_s);
}

void IsletmeHesapLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties)
{
    hesapLookupAyarla(Properties, Modul.memIsletmeHesapPlani, u"HesapKodu"_s, u"Hesap Kodu"_s, u"HesapAdi"_s,
                      u"Hesap Adı"_s);
}

void KimlikNoLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties)
{
    hesapLookupAyarla(Properties, Modul.memTCVergi, u"KimlikNo"_s, u"Kimlik No."_s, u"Unvani"_s, u"Unvanı"_s);
}

void GorevTurleriniDoldur(TmemData &Modul, TvxImageComboBox *Liste)
{
    gorevListesiDoldur(Liste, [&Modul] { return Modul.GorevTurleri(); });
}

void GorevEylemleriniDoldur(TmemData &Modul, TvxImageComboBox *Liste)
{
    gorevListesiDoldur(Liste, [&Modul] { return Modul.GorevEylemleri(); });
}

void GorevDurumlariniDoldur(TmemData &Modul, TvxImageComboBox *Liste)
{
    gorevListesiDoldur(Liste, [&Modul] { return Modul.GorevDurumlari(); });
}

void GorevDurumSimgeleriniDoldur(TvxImageComboBox *Liste)
{
    Liste->setUpdatesEnabled(false);
    Liste->clear();
    const auto &simgeSayisi = ReferansServisleri().GorevDurumuSimgeSayisi;
    const int sayi = simgeSayisi ? simgeSayisi() : 0;
    for (int i = 0; i < sayi; ++i)
        Liste->OgeEkle(i, QString(), i);
    Liste->setUpdatesEnabled(true);
}
