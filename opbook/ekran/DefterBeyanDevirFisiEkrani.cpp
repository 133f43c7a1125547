/*
 * Lists the fixed assets to be carried over for the working firm and year, and sends that list to
 * the service. Preparing reads the rows and the unit names into the grid's model; sending works on
 * a copy of those rows and puts it back afterwards. The fHazirlandi flag ties the two together:
 * sending is refused until a preparation has succeeded, and a change of firm or year or a failed
 * read withdraws that permission along with the rows.
 */
#include "opbook/ekran/DefterBeyanDevirFisiEkrani.h"
#include "ui_DefterBeyanDevirFisiEkrani.h"

#include "authority/DefterBeyan.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/vxMemData.h"
#include "ledger/ListeModeli.h"
#include "opbook/DefterBeyanDevirFisi.h"
#include "opbook/ekran/DefterBeyanDevirGonderimi.h"
#include "records/referans/memData.h"

#include <QHash>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

const QString kBaslik = u"SABİT KIYMET DEVİR FİŞİ"_s;

// A code other than 1, 2 or 3 is shown as it came, so an unknown period stays visible in the grid.
QString donemMetni(const QString &donem)
{
    if (donem == u"1")
        return u"YILLIK"_s;
    if (donem == u"2")
        return u"AYLIK"_s;
    if (donem == u"3")
        return u"3 AYLIK"_s;
    return donem;
}

} // namespace

// Table model that owns the listed rows and a separate map from unit code to unit name. Rows keep
// the raw codes and only the display text is translated, so what is sent does not depend on the
// names shown.
class TDBSDevirModeli : public TSatirModeli<TDBSDevirSatiri>
{
public:
    // The hidden columns: the service's code of the economic asset and the id of the service's record.
    static constexpr int IktisadiKiymetKoduSutunu = 9;
    // Both indexes are zero-based positions in the list built by kolonlar: KOD is 0 and DBS ID,
    // the seventeenth entry, is 16. Adding, removing or moving a column before them means changing
    // these numbers too, or the wrong column gets hidden.
    static constexpr int DbsIdSutunu = 16;

    // The pointer is handed over before the base class and fBirimler are constructed, so kolonlar
    // may store it in a lambda but must not read through it.
    explicit TDBSDevirModeli(QObject *sahip) : TSatirModeli(kolonlar(this), sahip) {}

    // Replaces all rows within a model reset, since their number may change; views drop their
    // selection and current cell with it.
    void SatirlariAta(std::vector<TDBSDevirSatiri> satirlar)
    {
        beginResetModel();
        fSatirlar = std::move(satirlar);
        endResetModel();
    }
    // Changes made through this reference notify no view; put the rows back with SatirlariAta to
    // have them redrawn.
    std::vector<TDBSDevirSatiri> &Satirlar() { return fSatirlar; }
    // Emits no signal either, so it is called before SatirlariAta, whose reset redraws the cells
    // with the new names.
    void BirimleriAta(QHash<QString, QString> birimler) { fBirimler = std::move(birimler); }
    void Temizle() override { SatirlariAta({}); }
    const TDBSDevirSatiri &Satir(int satir) const override { return fSatirlar[size_t(satir)]; }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() ? 0 : int(fSatirlar.size());
    }

protected:
    bool kalin(int) const override { return false; }

private:
    // The unit's text is looked up when the cell is drawn, after the model is made.
    static std::vector<TSutun> kolonlar(const TDBSDevirModeli *m)
    {
        using R = TDBSDevirSatiri;
        // The order here is the column order of the grid. A unit code missing from the map is
        // displayed as the code itself.
        return {
            TSutun::Uyesi(u"KOD"_s, TSutunTuru::Metin, &R::DemirbasKodu),
            TSutun::Uyesi(u"SABİT KIYMET ADI"_s, TSutunTuru::Metin, &R::DemirbasAdiCinsi),
            TSutun::Uyesi(u"KAYIT TARİHİ"_s, TSutunTuru::Tarih, &R::KayitTarihi),
            TSutun::Uyesi(u"AMORTİSMAN YÖNTEMİ"_s, TSutunTuru::Metin, &R::AmortismanYontemi,
                          [](const R &r) { return r.AmortismanYontemi == 2 ? u"Kıst"_s : u"Normal"_s; }),
            TSutun::Uyesi(u"DÖNEM"_s, TSutunTuru::Metin, &R::Donem, [](const R &r) { return donemMetni(r.Donem); }),
            TSutun::Uyesi(u"MİKTAR"_s, TSutunTuru::Tutar, &R::Miktar),
            TSutun::Uyesi(u"BİRİM"_s, TSutunTuru::Metin, &R::Birim,
                          [m](const R &r) { return m->fBirimler.value(r.Birim, r.Birim); }),
            TSutun::Uyesi(u"BİRİM FİYAT"_s, TSutunTuru::Tutar, &R::BirimFiyat),
            TSutun::Uyesi(u"İKTİSADİ KIYMET KODU"_s, TSutunTuru::Metin, &R::IktisadiKiymetTuru),
            TSutun::Uyesi(u"IKTISADI_KIYMET_KODU"_s, TSutunTuru::Metin, &R::IktisadiKiymetKodu),
            TSutun::Uyesi(u"BİRİKMİŞ AMORTİSMAN"_s, TSutunTuru::Tutar, &R::BirikmisAmortisman),
            TSutun::Uyesi(u"AMORTİSMAN GİDER TÜRÜ"_s, TSutunTuru::Metin, &R::AmortismanGiderTuru),
            TSutun::Uyesi(u"UNVANI"_s, TSutunTuru::Metin, &R::Unvani),
            TSutun::Uyesi(u"TCVKN"_s, TSutunTuru::Metin, &R::Tcvkn),
            TSutun::Uyesi(u"BELGE NO."_s, TSutunTuru::Metin, &R::BelgeNo),
            TSutun::Uyesi(u"BELGE TÜRÜ"_s, TSutunTuru::Metin, &R::DbsGiderBelgeTuru),
            TSutun::Uyesi(u"DBS ID"_s, TSutunTuru::Metin, &R::DbsId),
        };
    }

    std::vector<TDBSDevirSatiri> fSatirlar;
    QHash<QString, QString> fBirimler;
};

TDBS_SabitKiymet_DevirFisi::TDBS_SabitKiymet_DevirFisi(QWidget *parent)
    : TListeEkrani(u"DBS_SabitKiymet_DevirFisi"_s, kBaslik, u"DBS Sabit Kıymet Devir Fişi"_s, parent),
      ui(std::make_unique<Ui::TDBS_SabitKiymet_DevirFisi>())
{
    ui->setupUi(this);
    setWindowTitle(kBaslik);
    grListe = ui->grListe;
    mdListe = new TDBSDevirModeli(this);
    listeyiBagla(grListe, mdListe, 1, 0);
    // Columns can be hidden only once the view has a model, so these calls follow listeyiBagla.
    grListe->setColumnHidden(TDBSDevirModeli::IktisadiKiymetKoduSutunu, true);
    grListe->setColumnHidden(TDBSDevirModeli::DbsIdSutunu, true);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioAnimasyon);
    is->InterneteGonder->Ozellikler = IslemOzelligi(ioAnimasyon) | IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) |
                                      IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    // Setting onay to false vetoes the start. The test is on the preparation and not on the row
    // count, so a prepared list that turned out empty still passes.
    is->InterneteGonder->OnBasla = [this](bool &onay) {
        if (fHazirlandi)
            return;
        onay = false;
        MesajKutusuGoster(u"Lütfen internete gönderme işleminden önce \"Hazırla\" komutunu kullanınız."_s,
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    };
    is->InterneteGonder->OnGerceklestir = [this] { InterneteGonder(); };
    // A list of another firm or year would send that one's assets.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { bosalt(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { bosalt(); };
    bosalt();
}

TDBS_SabitKiymet_DevirFisi::~TDBS_SabitKiymet_DevirFisi() = default;

// Flag and rows are reset together, so an emptied list cannot be sent before Hazirla has run
// again.
void TDBS_SabitKiymet_DevirFisi::bosalt()
{
    fHazirlandi = false;
    mdListe->Temizle();
}

// Reads into local variables first and touches the model only when the source has answered. On an
// error the previous rows are dropped as well, leaving no older list to be sent by mistake.
void TDBS_SabitKiymet_DevirFisi::Hazirla()
{
    std::vector<TDBSDevirSatiri> satirlar;
    QString hata;
    if (!DBSDevirFisiKaynagi(VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr,
                             Firma.GercekKod, Firma.Yil, satirlar, hata)) {
        bosalt();
        uyar(hata);
        return;
    }
    QHash<QString, QString> birimler;
    // Unit names are optional: without the table or either of its columns the map stays empty and
    // the grid shows the codes. Keys are trimmed, and of two rows with the same code the later one
    // wins.
    if (memData && memData->memDBSBirim) {
        TvxMemData *t = memData->memDBSBirim;
        t->Doldur(false);
        const int kod = t->FieldIndex(u"KOD"_s), aciklama = t->FieldIndex(u"ACIKLAMA"_s);
        if (kod >= 0 && aciklama >= 0)
            for (int i = 0; i < t->RecordCount(); ++i)
                birimler.insert(t->Kayit(i).value(kod).toString().trimmed(), t->Kayit(i).value(aciklama).toString());
    }
    mdListe->BirimleriAta(std::move(birimler));
    mdListe->SatirlariAta(std::move(satirlar));
    fHazirlandi = true;
}

void TDBS_SabitKiymet_DevirFisi::InterneteGonder()
{
    // The tax number identifies the taxpayer; the identity number takes its place when the former
    // is empty or only blanks.
    const QString mukellef =
        Firma.Genel.VergiNo.trimmed().isEmpty() ? Firma.Genel.TCKimlikVergiNo.trimmed() : Firma.Genel.VergiNo.trimmed();
    // The send gets a copy, so the model stays untouched while it runs. Handing the copy back
    // afterwards shows whatever the send changed in the rows, also when it failed.
    std::vector<TDBSDevirSatiri> satirlar = mdListe->Satirlar();
    const TDBSDevirGonderimi g =
        DBSDevirFisiGonder(satirlar, mukellef, Firma.Muhasebeci.VergiNo.trimmed(), DBSDefterTuru());
    mdListe->SatirlariAta(std::move(satirlar));
    TIslem *islem = VelnaForm1->Islemler()->InterneteGonder;
    // At most one message appears. A failed login is reported first; the update's result counts
    // only if something was sent, so a run with a good session and nothing sent raises no error.
    if (!g.Oturum.Basarili) {
        islem->Hata = true;
        DBSOturumHatasiniGoster(g.Oturum);
    } else if (g.Gonderildi && !g.Guncelleme.Basarili) {
        islem->Hata = true;
        DBSOturumHatasiniGoster(g.Guncelleme);
    }
}

// Registers the factory that creates the screen, with the given widget as its Qt parent and
// therefore its owner.
void DefterBeyanDevirFisiEkraniniKaydet()
{
    FormSinifiKaydet(TDBS_SabitKiymet_DevirFisi::staticMetaObject,
                     [](QWidget *sahip) { return new TDBS_SabitKiymet_DevirFisi(sahip); });
}
