/*
 * Lists the service's reference codes in a grid, updates them from the service and prints them.
 * One column table drives the grid's captions and cell texts, the hiding of columns by the chosen
 * kind and the field names of the printed report, so these stay in step by position. Listing reads
 * the stored codes into the model; the update runs as a separate operation with its own log and
 * does not refill the grid. Printing uses the rows listed at that moment.
 */
#include "opbook/ekran/DefterBeyanSistemVarliklari.h"
#include "ui_DefterBeyanSistemVarliklari.h"

#include "authority/DefterBeyanVarliklari.h"
#include "authority/GibEkranYardimcilari.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ListeModeli.h"
#include "ledger/ekran/CalismaEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Caption, column (empty for the row number) and kind, in the grid's order.
struct TKolon
{
    const char *Baslik;
    const char *Alan;
    TSutunTuru Tur;
};
// The position here is the column number in the grid and in the report's field list. Adding or
// moving an entry shifts them all, including the column numbers given to listeyiBagla in the
// constructor.
const TKolon kKolonlar[] = {
    {"Sıra No.", "", TSutunTuru::Sayi},
    {"ID", "ID", TSutunTuru::Sayi},
    {"DBS ID", "DBS_ID", TSutunTuru::Metin},
    {"Varlık Türü Kodu", "VARLIK_TURU", TSutunTuru::Metin},
    {"Versiyon", "VER", TSutunTuru::Sayi},
    {"Silindi", "SILINDI", TSutunTuru::Metin},
    {"Sistem Varlığı", "VARLIK_TURU_ACIKLAMA", TSutunTuru::Metin},
    {"Kod", "KOD", TSutunTuru::Metin},
    {"Üst Kod", "UST_KOD", TSutunTuru::Metin},
    {"Açıklama", "ACIKLAMA", TSutunTuru::Metin},
    {"İl Kodu", "VD_IL_ID", TSutunTuru::Sayi},
    {"Faydalı Ömür", "FAYDALI_OMUR", TSutunTuru::Sayi},
    {"Seri/Sıra Zorunlu", "SERI_SIRA_ZORUNLU", TSutunTuru::Metin},
    {"Oran", "ORAN", TSutunTuru::Sayi},
    {"Tutar", "TUTAR", TSutunTuru::Tutar},
    {"Kanun No.", "KANUN_NO", TSutunTuru::Metin},
    {"Tevkifat", "TEVKIFAT", TSutunTuru::Metin},
    {"Grup", "GRUP", TSutunTuru::Metin},
    {"Serbest Meslek", "IZIN_S", TSutunTuru::Metin},
    {"İşletme", "IZIN_I", TSutunTuru::Metin},
    {"Basit Usül", "IZIN_B", TSutunTuru::Metin},
    {"Firma Kodu", "FIRMA_KODU", TSutunTuru::Metin},
    {"Hesap Türü Mal", "HESAP_TURU_MAL", TSutunTuru::Metin},
    {"Hesap Türü Sabit Kıymet", "HESAP_TURU_SKIYMET", TSutunTuru::Metin},
    {"Hesap Türü Gelir", "HESAP_TURU_GELIR", TSutunTuru::Metin},
    {"Hesap Türü Gider", "HESAP_TURU_GIDER", TSutunTuru::Metin},
};

// Picks the columns shown as "Evet" or "Hayır" instead of their raw value. A new yes/no column has
// to be named here as well as in kKolonlar.
bool mantiksalAlan(const char *alan)
{
    static const QStringList l = {u"SILINDI"_s,  u"SERI_SIRA_ZORUNLU"_s, u"TEVKIFAT"_s,           u"IZIN_S"_s,
                                  u"IZIN_I"_s,   u"IZIN_B"_s,            u"HESAP_TURU_MAL"_s,     u"HESAP_TURU_SKIYMET"_s,
                                  u"HESAP_TURU_GELIR"_s, u"HESAP_TURU_GIDER"_s};
    return l.contains(QString::fromLatin1(alan));
}

// Turns the column table into the model's columns: Deger yields the raw value and Metin the text
// to show. Metin is set only for yes/no and number columns; text and amount columns leave it
// unset.
std::vector<TListeSutunu<TDBSKodSatiri>> kolonlar()
{
    std::vector<TListeSutunu<TDBSKodSatiri>> l;
    for (const TKolon &k : kKolonlar) {
        const QString alan = QString::fromLatin1(k.Alan);
        TListeSutunu<TDBSKodSatiri> s;
        s.Baslik = QString::fromUtf8(k.Baslik);
        s.Tur = k.Tur;
        if (alan.isEmpty())
            s.Deger = [](const TDBSKodSatiri &r) { return QVariant(r.SiraNo); };
        else
            s.Deger = [alan](const TDBSKodSatiri &r) { return r.Alanlar.value(alan); };
        if (mantiksalAlan(k.Alan))
            s.Metin = [alan](const TDBSKodSatiri &r) {
                // A missing or null field converts to false and so reads "Hayır".
                return r.Alanlar.value(alan).toBool() ? u"Evet"_s : u"Hayır"_s;
            };
        else if (k.Tur == TSutunTuru::Sayi)
            s.Metin = [alan](const TDBSKodSatiri &r) {
                const QVariant v = alan.isEmpty() ? QVariant(r.SiraNo) : r.Alanlar.value(alan);
                // A null number gives an empty cell, so that it is not mistaken for a real 0.
                return v.isNull() ? QString() : v.toString();
            };
        l.push_back(std::move(s));
    }
    return l;
}

} // namespace

// Holds the listed codes for the grid and the print. The columns are fixed at construction; the
// rows are replaced as a whole and never edited one by one.
class TDBSKodModeli : public TSatirModeli<TDBSKodSatiri>
{
public:
    explicit TDBSKodModeli(QObject *sahip) : TSatirModeli(kolonlar(), sahip) {}
    void SatirlariAta(std::vector<TDBSKodSatiri> satirlar)
    {
        // The swap has to stay between the two reset calls, which make attached views drop their
        // old indexes and read the row count again.
        beginResetModel();
        fSatirlar = std::move(satirlar);
        endResetModel();
    }
    void Temizle() override { SatirlariAta({}); }
    // There is no range check: the row must be from 0 to rowCount() - 1.
    const TDBSKodSatiri &Satir(int satir) const override { return fSatirlar[size_t(satir)]; }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        // The list is flat, so a valid parent, that is a cell, has no rows below it.
        return ust.isValid() ? 0 : int(fSatirlar.size());
    }

protected:
    bool kalin(int) const override { return false; }

private:
    std::vector<TDBSKodSatiri> fSatirlar;
};

// Builds the screen in an order that matters: the kinds are filled in before the combo's signal is
// connected, so filling does not trigger SutunlariAyarla while the grid has no model yet. That is
// why the columns are set once explicitly at the end.
TDefterBeyan_SistemVarliklari_Guncelle::TDefterBeyan_SistemVarliklari_Guncelle(QWidget *parent)
    : TListeEkrani(u"DefterBeyan_SistemVarliklari_Guncelle"_s, u"SİSTEM VARLIKLARINI GÜNCELLE"_s, QString(), parent),
      ui(std::make_unique<Ui::TDefterBeyan_SistemVarliklari_Guncelle>())
{
    ui->setupUi(this);
    setWindowTitle(u"SİSTEM VARLIKLARINI GÜNCELLE"_s);
    aVarlikTuru = ui->aVarlikTuru;
    grListe = ui->grListe;
    aVarlikTuru->addItem(u"Tümü"_s, QString());
    for (const auto &[baslik, tur] : DBSVarlikSecenekleri())
        aVarlikTuru->addItem(baslik, tur);
    mdListe = new TDBSKodModeli(this);
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporListesi->setObjectName(u"frxListe"_s);
    listeyiBagla(grListe, mdListe, 9, 7);

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { SutunlariAyarla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { SutunlariAyarla(); };
    connect(aVarlikTuru, &QComboBox::currentIndexChanged, this, [this] { SutunlariAyarla(); });

    oiGuncelle = new TOzelIslem(this);
    oiGuncelle->setObjectName(u"oiGuncelle"_s);
    oiGuncelle->setAciklama(u"DBS Sistem Varlıklarını Güncelle"_s);
    oiGuncelle->Ozellikler = IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    // Guncelle is reached through this operation, started by the action, and not called directly;
    // it reports its progress back to the same object.
    oiGuncelle->OnGerceklestir = [this] { Guncelle(); };
    oiGuncelle->FormuKilitle = true;
    actDBS_Guncelle = new QAction(u"DBS (Gib) Üzerinden Güncelle"_s, this);
    actDBS_Guncelle->setObjectName(u"actDBS_Guncelle"_s);
    actDBS_Guncelle->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    connect(actDBS_Guncelle, &QAction::triggered, oiGuncelle, [this] { oiGuncelle->Baslat(); });
    oiGuncelle->Aksiyon = actDBS_Guncelle;
    addAction(actDBS_Guncelle);
    SutunlariAyarla();
}

TDefterBeyan_SistemVarliklari_Guncelle::~TDefterBeyan_SistemVarliklari_Guncelle() = default;

// Reads the codes of the chosen kind for the current firm. The model is touched only after a
// successful read, so on an error the message appears and the earlier rows stay in the grid.
bool TDefterBeyan_SistemVarliklari_Guncelle::Liste()
{
    std::vector<TDBSKodSatiri> satirlar;
    QString hata;
    if (!DBSKodlariniOku(Firma.GercekKod, aVarlikTuru->currentData().toString(), satirlar, hata)) {
        uyar(hata);
        return false;
    }
    mdListe->SatirlariAta(std::move(satirlar));
    return true;
}

void TDefterBeyan_SistemVarliklari_Guncelle::SutunlariAyarla()
{
    const QString tur = aVarlikTuru->currentData().toString();
    // Visibility is asked by caption, so a caption changed in kKolonlar must still be one that
    // DBSSutunGorunur knows.
    for (int i = 0; i < int(std::size(kKolonlar)); ++i)
        grListe->setColumnHidden(i, !DBSSutunGorunur(QString::fromUtf8(kKolonlar[i].Baslik), tur));
}

// Runs the update with the service's log directed to a list of this run, writes that list to the
// file and then reports the outcome.
void TDefterBeyan_SistemVarliklari_Guncelle::Guncelle()
{
    QStringList gunluk;
    QStringList *onceki = DBSGunluk;
    DBSGunluk = &gunluk;
    // Puts the former log target back on every way out, an exception included. It is declared
    // after the list and therefore destroyed before it, so DBSGunluk never points at a dead list.
    struct TGeriKoy
    {
        QStringList *onceki;
        ~TGeriKoy() { DBSGunluk = onceki; }
    } geriKoy{onceki};

    // The tax number goes first; when it is empty or only blanks, the identity number takes its
    // place.
    const QString mukellef =
        Firma.Genel.VergiNo.trimmed().isEmpty() ? Firma.Genel.TCKimlikVergiNo.trimmed() : Firma.Genel.VergiNo.trimmed();
    // The callback counts its own calls, so the progress shows 1, 2, 3 and so on. It holds the
    // counter by reference and is valid only while this function runs.
    int sayac = 0;
    const TDBSGuncellemeSonucu s = DBSSistemVarliklariniGuncelle(
        VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr, Firma.GercekKod, mukellef,
        Firma.Muhasebeci.VergiNo.trimmed(), DBSDefterTuru(), [this, &sayac] { oiGuncelle->Ilerle(QString(), true, ++sayac); });
    // Written before the outcome is examined, so a run that could not open its session leaves its
    // log too.
    DBSGunluguDosyayaYaz(gunluk);
    if (!s.Calisti) {
        DBSOturumHatasiniGoster(s.Oturum);
        return;
    }
    // The plain information form needs both no error and no kind left over; one remaining kind is
    // enough to turn the message into a warning.
    MesajKutusuGoster(DBSGuncellemeSonucMetni(s), s.Hata.isEmpty() && s.KalanTurler.isEmpty() ? u"BİLGİ"_s : u"DİKKAT !"_s,
                      s.Hata.isEmpty() && s.KalanTurler.isEmpty() ? mrTamam1 : mrDikkat1, Dugmeler({dgTamam}));
}

void TDefterBeyan_SistemVarliklari_Guncelle::yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"DBS_Sistem_Var.fr3"_s;
    istek.RaporAdi = u"Defter Beyan Sistem Varlıkları"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = {{u"RaporAdi"_s, u"DEFTER BEYAN SİSTEM VARLIKLARI"_s},
                         {u"VarlikTuru"_s, aVarlikTuru->currentText()},
                         {u"RaporTarihi"_s, GibRaporDonemi()}};
    // The design lays out the listed codes by their columns' fields, not the grid's drawing.
    istek.DegiskenDoldur = [this] {
        // The data set can be bound only to a report that is active, so this waits in the callback
        // until the print calls it; without an active report nothing is bound.
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            QStringList alanlar;
            for (const TKolon &k : kKolonlar)
                alanlar << QString::fromLatin1(k.Alan);
            // The row number's empty name stays in the list on purpose: dropping it would shift
            // every later field one column to the left, with "ID" reading the row number.
            fRaporListesi->SetModel(mdListe, alanlar);
            r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

void DefterBeyanSistemVarliklariEkraniniKaydet()
{
    FormSinifiKaydet(TDefterBeyan_SistemVarliklari_Guncelle::staticMetaObject,
                     [](QWidget *sahip) { return new TDefterBeyan_SistemVarliklari_Guncelle(sahip); });
}
