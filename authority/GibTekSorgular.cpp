#include "authority/GibTekSorgular.h"

#include "ui_GibGeciciVergiSorgusu.h"
#include "ui_GibKalemSorgusu.h"
#include "ui_GibListeSorgusu.h"
#include "ui_GibPosDuzeni.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxLookup.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "components/pdf/PDFGoster.h"

#include <QAction>
#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QUrl>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

const QString GibKomutuTanimliDegilMesaji = u"Bu sorgulama için Gelir İdaresi komutu tanımlı değil."_s;

namespace {

const QString kDikkat = u"DİKKAT !"_s;

void dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
}

void tabloyuYenidenAc(TBellekTablosu *t)
{
    if (t->Active())
        t->Close();
    t->Open();
}

TVelnaForm *calismaEkrani(QWidget *ekran, const QString &Baslik)
{
    auto *v = new TVelnaForm(ekran);
    v->setObjectName(u"VelnaForm1"_s);
    v->setFormBasligi(Baslik);
    v->setFormTipi(tftCalismaEkrani);
    v->setKayitGunluguIslemCinsi(Baslik);
    ekran->setWindowTitle(Baslik);
    return v;
}

TOzelIslem *ozelIslem(QWidget *ekran, const char *IslemAdi, const char *AksiyonAdi, const QString &Baslik,
                      QAction *&Aksiyon)
{
    auto *islem = new TOzelIslem(ekran);
    islem->setObjectName(QString::fromLatin1(IslemAdi));
    islem->setAciklama(Baslik);
    islem->Ozellikler = IslemOzelligi(ioKumSaati);
    Aksiyon = new QAction(Baslik, ekran);
    Aksiyon->setObjectName(QString::fromLatin1(AksiyonAdi));
    Aksiyon->setProperty(AksiyonKategorisi, u"Diğer İşlemler"_s);
    QObject::connect(Aksiyon, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = Aksiyon;
    ekran->addAction(Aksiyon);
    return islem;
}

void sorgulaIslemi(TVelnaForm *v, std::function<void()> Gerceklestir)
{
    TIslem *s = v->Islemler()->Sorgula;
    s->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati);
    s->OnGerceklestir = std::move(Gerceklestir);
}

QString ikiBasamak(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

QString dortBasamak(int n)
{
    return u"%1"_s.arg(n, 4, 10, QChar(u'0'));
}

// The range's choices of a page.
void donemleriKur(TvxTarihAraligi *a, TGibDonemSecenekleri s)
{
    a->setStil(tasYatay);
    switch (s) {
    case gdsAylar:
        a->setDonemler(TarihAraligiDonemleri({tadAylar, tadCalismaDonemi}));
        a->setDonem(tadCalismaDonemi);
        return;
    case gdsYillar:
        a->setDonemler(TarihAraligiDonemleri({tadCalisilanYil, tadAylar, tadUcAylar, tadCalismaDonemi, tadGecenYil}));
        a->setDonem(tadCalisilanYil);
        return;
    case gdsYillarUcAysiz:
        a->setDonemler(TarihAraligiDonemleri({tadCalisilanYil, tadAylar, tadCalismaDonemi, tadGecenYil}));
        a->setDonem(tadCalisilanYil);
        return;
    }
}

} // namespace

// ---- The columns ----

int TGibSutunDuzeni::Sutun(const QString &Alan) const
{
    for (int i = 0; i < fSutunlar.size(); ++i)
        if (fSutunlar.at(i).Alan.compare(Alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TGibSutunDuzeni::Metin(const TGibSutunu &s, const QVariant &v)
{
    const QString bos(u""_s);
    if (v.isNull())
        return bos;
    switch (s.Tip) {
    case TGibSutunu::Metin:
        return v.toString();
    case TGibSutunu::Tarih:
        return TarihiKisaMetneCevir(v.toDate());
    case TGibSutunu::TarihSaat:
        return TarihiKisaMetneCevir(v.toDateTime().date()) + u' ' + v.toDateTime().time().toString(u"HH:mm:ss"_s);
    case TGibSutunu::Tamsayi:
        return s.Degerler.value(v.toInt(), QString::number(v.toInt()));
    case TGibSutunu::Para: {
        const Currency c = v.value<Currency>();
        if (s.SifirBos && c == Currency())
            return bos;
        return ParaMetni(c) + u" ₺"_s;
    }
    }
    return bos;
}

Currency TGibSutunDuzeni::Toplam(const TBellekTablosu &Tablo, int Sutun)
{
    Currency t;
    if (!Tablo.Active() || Sutun < 0 || Sutun >= Tablo.FieldCount())
        return t;
    for (int k = 0; k < Tablo.RecordCount(); ++k) {
        const QVariant &v = Tablo.Kayit(k).at(Sutun);
        if (!v.isNull())
            t += v.value<Currency>();
    }
    return t;
}

QString TGibSutunDuzeni::AltBilgi(const TBellekTablosu &Tablo, const QString &AdetMetni) const
{
    QStringList parcalar;
    if (!AdetMetni.isEmpty())
        parcalar << QString(AdetMetni).replace(u'#', QString::number(Tablo.Active() ? Tablo.RecordCount() : 0));
    for (int i = 0; i < fSutunlar.size(); ++i)
        if (fSutunlar.at(i).Toplam)
            parcalar << fSutunlar.at(i).Baslik + u": "_s + ParaMetni(Toplam(Tablo, i)) + u" ₺"_s;
    return parcalar.join(u"   "_s);
}

TGibListeModeli *TGibSutunDuzeni::GrideBagla(QTableView *Grid, TBellekTablosu *Tablo) const
{
    QStringList basliklar;
    for (const TGibSutunu &s : fSutunlar)
        basliklar << s.Baslik;
    auto *m = new TGibListeModeli(Tablo, basliklar, Grid);
    const QList<TGibSutunu> sutunlar = fSutunlar;
    m->Metin = [sutunlar](int Sutun, const QVariant &Deger) {
        return Sutun < sutunlar.size() ? Metin(sutunlar.at(Sutun), Deger) : QString();
    };
    Grid->setModel(m);
    for (int i = 0; i < fSutunlar.size(); ++i)
        Grid->setColumnHidden(i, fSutunlar.at(i).Gizli);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid->verticalHeader()->hide();
    return m;
}

namespace {

QString gridHucresi(const TGibListeModeli *m, const TBellekTablosu *t, int Kayit, const QString &Alan)
{
    return m->data(m->index(Kayit, t->FieldIndex(Alan))).toString();
}

// The footer follows every change of the list.
void altBilgiyiBagla(QObject *ekran, TGibListeModeli *m, const std::function<void()> &yaz)
{
    QObject::connect(m, &QAbstractItemModel::modelReset, ekran, yaz);
    QObject::connect(m, &QAbstractItemModel::dataChanged, ekran, yaz);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, ekran, yaz);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, ekran, yaz);
    yaz();
}

} // namespace

// ---- The list screens ----

TGibListeSorgusu::TGibListeSorgusu(TGibListeTuru Tur, QWidget *parent)
    : QWidget(parent), fTur(Tur), ui(std::make_unique<Ui::TGibListeSorgusu>())
{
    ui->setupUi(this);
    const TGibListeTanimi &d = GibListeTanimi(Tur);
    VelnaForm1 = calismaEkrani(this, d.Baslik);
    cxGrid1 = ui->cxGrid1;
    aDonem = ui->aDonem;
    aVergiNo = ui->aVergiNo;
    aSorgubaslangic = ui->aSorgubaslangic;
    aSorgubitis = ui->aSorgubitis;
    lblAltBilgi = ui->lblAltBilgi;

    memListe = new TBellekTablosu(this);
    memListe->setObjectName(u"memListe"_s);
    memListe->SetFieldDefs(GibAlanlari(d.Sutunlar));
    memListe->SetIndexFieldNames(d.Siralama);
    memListe->ReadOnly = false;
    memListe->Open();
    frxListe = new Rapor::TBellekVeriSeti(memListe, u"Liste"_s, this);
    frxListe->setObjectName(u"frxListe"_s);
    Sutunlar = TGibSutunDuzeni(GibSutunlari(d.Sutunlar));
    Model = Sutunlar.GrideBagla(cxGrid1, memListe);
    altBilgiyiBagla(this, Model, [this] { altBilgiyiYaz(); });

    ui->grpKriter->setVisible(d.DonemGosterilir);
    ui->grpVergiNo->setVisible(d.VergiNoGosterilir);
    ui->grpEkstre->setVisible(d.YanitDonemi);
    for (TvxDateEdit *e : {aSorgubaslangic, aSorgubitis}) {
        e->Properties().SistemBiciminiKullan = false;
        e->Properties().DisplayFormat = u"dd/mm/yyyy"_s;
        e->Properties().EditFormat = u"dd/mm/yyyy"_s;
    }
    donemleriKur(aDonem, d.Donemler);

    sorgulaIslemi(VelnaForm1, [this] { Sorgula(); });
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    TOlaylar *o = VelnaForm1->Olaylar();
    if (d.VergiNoGosterilir)
        aVergiNo->setText(Firma.Genel.VergiNo);
    if (d.FirmadaBosalir)
        o->OnFirmaDegisti = [this, vergiNo = d.VergiNoGosterilir] {
            memListe->Close();
            if (vergiNo)
                aVergiNo->setText(Firma.Genel.VergiNo);
        };
    if (d.DonemiIzler) {
        o->OnYilDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
        o->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
    }
    if (d.BeyannameAcilir) {
        Islem_BeyannameyiAc =
            ozelIslem(this, "Islem_BeyannameyiAc", "actBeyannameAc", u"Beyannameyi Aç"_s, actBeyannameAc);
        Islem_BeyannameyiAc->OnGerceklestir = [this] { BeyannameyiAc(); };
        connect(cxGrid1, &QAbstractItemView::doubleClicked, this, [this] { Islem_BeyannameyiAc->Baslat(); });
    }
}

TGibListeSorgusu::~TGibListeSorgusu() = default;

QString TGibListeSorgusu::Hucre(int Kayit, const QString &Alan) const
{
    return gridHucresi(Model, memListe, Kayit, Alan);
}

void TGibListeSorgusu::altBilgiyiYaz()
{
    lblAltBilgi->setText(Sutunlar.AltBilgi(*memListe, GibListeTanimi(fTur).AdetMetni));
}

void TGibListeSorgusu::Sorgula()
{
    const TGibListeTanimi &d = GibListeTanimi(fTur);
    const TGibFirmaBilgisi f = CalisilanGibFirmasi();
    const QDate bas = aDonem->Baslangic().date();
    const QDate bit = aDonem->Bitis().date();
    bool calisti = false;
    fSonEklenen = -1;
    {
        TGib gib;
        // Whatever way the run ends, the grid repaints and the session is logged out.
        TGibSorguKorumasi koruma(&gib, cxGrid1);
        if (!gib.Baglan(f.FirmaKodu, f.Yil, false, d.IslemMetni))
            return;
        tabloyuYenidenAc(memListe);
        std::unique_ptr<TGibSorgusu> sorgu(gib.SorguOlustur());
        GibListeParametreleri(fTur, f, bas, bit, *sorgu);
        const TGibSorgusuSonucu s = sorgu->Calistir(gstPost, gib.Adres(GibKomutYolu(d.Komut)), true, d.HataGoster);
        TGibEkstreDonemi donem;
        fSonEklenen = s.Basarili ? GibListesiniDoldur(fTur, sorgu->Sonuc(), *memListe, &donem) : 0;
        calisti = s.Basarili;
        if (d.YanitDonemi) {
            if (TarihDoluMu(donem.Baslangic))
                aSorgubaslangic->setDate(donem.Baslangic);
            if (TarihDoluMu(donem.Bitis))
                aSorgubitis->setDate(donem.Bitis);
        }
    }
    // Only an answer that was read and held no row says that nothing was found.
    if (!d.BulunamadiMesaji.isEmpty() && calisti && fSonEklenen == 0)
        dikkat(d.BulunamadiMesaji);
}

void TGibListeSorgusu::Yazdir()
{
    const TGibListeTanimi &d = GibListeTanimi(fTur);
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = d.RaporDosyasi;
    istek.RaporAdi = d.RaporAdi;
    istek.SonRaporuTemizle = true;
    // The design lays out the list itself, from the in-memory table: no grid is passed.
    istek.DegiskenDoldur = [this] { raporuHazirla(); };
    RaporuYazdir(istek);
}

void TGibListeSorgusu::raporuHazirla()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    const TGibListeTanimi &d = GibListeTanimi(fTur);
    r->Degisken(u"RaporAdi"_s, d.RaporBasligi);
    r->Degisken(u"RaporTarihi"_s, d.DonemGosterilir ? GibRaporDonemi(aDonem->Baslangic().date(), aDonem->Bitis().date())
                                                    : GibRaporDonemi());
    switch (d.RaporDegiskenleri) {
    case grdGecenAy: {
        const QDate gecenAy = QDate::currentDate().addMonths(-1);
        const QString donemi = AyAdi(gecenAy.month()) + u" / "_s + QString::number(gecenAy.year());
        r->Degisken(u"Donemi"_s, donemi);
        r->Degisken(u"RaporTarihi"_s, donemi);
        break;
    }
    case grdDonemAyYil: {
        const QDate bas = aDonem->Baslangic().date(), bit = aDonem->Bitis().date();
        r->Degisken(u"BasAy"_s, ikiBasamak(bas.month()));
        r->Degisken(u"BitAy"_s, ikiBasamak(bit.month()));
        r->Degisken(u"BasYil"_s, dortBasamak(bas.year()));
        r->Degisken(u"BitYil"_s, dortBasamak(bit.year()));
        break;
    }
    case grdDonemTarihleri:
        r->Degisken(u"BaslangicTarihi"_s, TarihiKisaMetneCevir(aDonem->Baslangic().date()));
        r->Degisken(u"BitisTarihi"_s, TarihiKisaMetneCevir(aDonem->Bitis().date()));
        break;
    case grdYanitDonemi:
        r->Degisken(u"SorguBaslangic"_s, TarihiKisaMetneCevir(aSorgubaslangic->Date()));
        r->Degisken(u"SorguBitis"_s, TarihiKisaMetneCevir(aSorgubitis->Date()));
        r->Degisken(u"RaporTarihi"_s, GibRaporDonemi(aSorgubaslangic->Date(), aSorgubitis->Date()));
        break;
    case grdYok:
        break;
    }
    // A coded column prints the text the grid shows for its value ("Faal", "Terk").
    r->KullaniciIslevleri().Ekle(u"SutunMetni"_s, 2, 2, [&d](const QVariantList &a) {
        for (const TGibSutunTanimi &s : d.Sutunlar)
            if (s.Alan == a.at(0).toString() && s.Degerler.contains(a.at(1).toInt()))
                return QVariant(s.Degerler.value(a.at(1).toInt()));
        return a.at(1);
    });
    r->DataSetBagla(frxListe, u"MasterData1"_s);
}

void TGibListeSorgusu::BeyannameyiAc()
{
    const int kayit = cxGrid1->currentIndex().isValid() ? cxGrid1->currentIndex().row() : -1;
    if (kayit < 0 || kayit >= memListe->RecordCount())
        return;
    const QString oid = Hucre(kayit, u"beyanoid"_s);
    if (oid.trimmed().isEmpty()) {
        dikkat(u"GİB kayıtlarında Beyannameye Ulaşılamadı. (BeyanOid:"_s + oid + u')');
        return;
    }
    const QString belgeAdi = Hucre(kayit, u"beyanname_turu"_s) + u' ' + Hucre(kayit, u"donem"_s);
    TGib gib;
    TGibSorguKorumasi koruma(&gib, nullptr);
    if (!gib.Baglan(Firma.GercekKod, Firma.Yil, false, u"Beyanname Görüntüle"_s))
        return;
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    if (!gib.BeyanIndir(oid, &akis))
        return;
    if (gib.fBaglandi)
        gib.GuvenliCikis();
    PDFGoster(&akis, belgeAdi);
}

TGib_OncekiAyVerilmeyenBeyannameler::TGib_OncekiAyVerilmeyenBeyannameler(QWidget *parent)
    : TGibListeSorgusu(gltOncekiAyVerilmeyenler, parent)
{
}

TGib_SubeBilgileriSorgulama::TGib_SubeBilgileriSorgulama(QWidget *parent) : TGibListeSorgusu(gltSubeBilgileri, parent)
{
}

TGib_MukellefBeyannamelerSorgusu::TGib_MukellefBeyannamelerSorgusu(QWidget *parent)
    : TGibListeSorgusu(gltBeyannameler, parent)
{
}

TGib_GumrukCikisBeyannameSorgulama::TGib_GumrukCikisBeyannameSorgulama(QWidget *parent)
    : TGibListeSorgusu(gltGumrukCikis, parent)
{
}

TGib_EkstreDokumu::TGib_EkstreDokumu(QWidget *parent) : TGibListeSorgusu(gltEkstre, parent)
{
}

TGib_IslenmeyenOdemeler::TGib_IslenmeyenOdemeler(QWidget *parent) : TGibListeSorgusu(gltIslenmeyenOdemeler, parent)
{
}

// ---- The previous-year provisional tax ----

TGib_OncekiYilGeciciVergiSorgulama::TGib_OncekiYilGeciciVergiSorgulama(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TGib_OncekiYilGeciciVergiSorgulama>())
{
    ui->setupUi(this);
    VelnaForm1 = calismaEkrani(this, u"Önceki Yıl Geçici Vergi Sorgulama"_s);
    aMukellef = ui->aMukellef;
    aVergiNo = ui->aVergiNo;
    aSonuc = ui->aSonuc;
    vbMukellefler = new TBellekTablosu(this);
    vbMukellefler->setObjectName(u"vbMukellefler"_s);
    vbMukellefler->SetFieldDefs({{u"FIRMA_KODU"_s, ftString, 20},
                                 {u"SIRKET"_s, ftInteger, 0},
                                 {u"VERGI_KIMLIK_NO"_s, ftString, 20},
                                 {u"UNVANI"_s, ftString, 0}});
    vbMukellefler->SetIndexFieldNames(u"UNVANI"_s);
    TvxFilterLookupProperties *p = aMukellef->Properties();
    p->FiltreliListeVarsayilanlari();
    p->ListSourceAta(vbMukellefler);
    p->KeyFieldNames = u"VERGI_KIMLIK_NO"_s;
    p->setListFieldNames(u"UNVANI"_s);
    connect(aMukellef, &TvxLookupComboBox::EditValueChanged, this,
            [this] { aVergiNo->setText(aMukellef->EditValue().toString()); });

    sorgulaIslemi(VelnaForm1, [this] { Sorgula(); });
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        aSonuc->clear();
        MukellefiAyarla();
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { MukellefleriOku(); };
    MukellefleriOku();
    MukellefiAyarla();
}

TGib_OncekiYilGeciciVergiSorgulama::~TGib_OncekiYilGeciciVergiSorgulama() = default;

void TGib_OncekiYilGeciciVergiSorgulama::MukellefleriOku()
{
    tabloyuYenidenAc(vbMukellefler);
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        return;
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT PEL_FIRMA_BILGILERI.FIRMA_KODU, PEL_FIRMA_BILGILERI.SIRKET, "
             u"PEL_FIRMA_BILGILERI.VERGI_KIMLIK_NO, COALESCE(ADI,'')||' '|| COALESCE(SOYADI,'') ||' '||"
             u"COALESCE(UNVANI,'') AS UNVANI FROM PEL_FIRMA_BILGILERI WHERE "
             u"PEL_FIRMA_BILGILERI.MUHASEBECI_FIRMA_KODU=:FIRMAKODU AND PEL_FIRMA_BILGILERI.YIL=:YIL"_s);
    s.ParamByName(u"FIRMAKODU"_s).SetValue(Firma.Muhasebeci.FirmaKodu);
    s.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    vbMukellefler->DisableControls();
    for (s.ExecQuery(); !s.Eof(); s.Next())
        vbMukellefler->AppendRecord({s.Value(0), s.Value(1), s.Value(2), s.Value(3).toString().trimmed()});
    vbMukellefler->EnableControls();
}

void TGib_OncekiYilGeciciVergiSorgulama::MukellefiAyarla()
{
    aMukellef->setEnabled(Firma.Moduller.SMeslek);
    aMukellef->setEditValue(Firma.Genel.VergiNo);
    aVergiNo->setText(Firma.Genel.VergiNo);
}

void TGib_OncekiYilGeciciVergiSorgulama::Sorgula()
{
    TGib gib;
    TGibSorguKorumasi koruma(&gib, nullptr);
    if (!gib.Baglan(Firma.GercekKod, Firma.Yil, false, u"Önceki Yıl Geçici Vergi"_s))
        return;
    std::unique_ptr<TGibSorgusu> sorgu(gib.SorguOlustur());
    sorgu->Parametre(u"vkn"_s, aVergiNo->text());
    const TGibSorgusuSonucu s =
        sorgu->Calistir(gstPost, gib.Adres(GibKomutYolu(OncekiYilGeciciVergiKomutu(Firma.Genel.Sirket))), true, false);
    if (!s.Basarili) {
        if (!sorgu->Sonuc()) {
            // No answer of the service (a maintenance page): that is the error, not an unpaid tax.
            aSonuc->clear();
            if (!s.Hata.Msg.isEmpty())
                dikkat(s.Hata.Msg);
            return;
        }
        aSonuc->setText(
            GeciciVergiOdenmediMetni(QDate::currentDate().year(), QUrl::fromPercentEncoding(s.Hata.Msg.toUtf8())));
        return;
    }
    const ordered_json *mesajlar = JsonUye(JsonUye(sorgu->Sonuc(), "data"), "messages");
    if (!mesajlar || !mesajlar->is_array())
        return;
    for (const ordered_json &m : *mesajlar) {
        if (!m.is_object())
            continue;
        const QString metin = JsonDegerMetni(JsonUye(&m, "text"));
        dikkat(metin);
        aSonuc->setText(metin);
    }
}

void TGib_OncekiYilGeciciVergiSorgulama::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Geçici Vergi Ödeme Sorgulama.fr3"_s;
    istek.RaporAdi = u"Geçici Vergi Ödeme Sorgulama"_s;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            r->Degisken(u"Mukellef"_s, aMukellef->currentText());
            r->Degisken(u"VergiNo"_s, aVergiNo->text());
            r->Degisken(u"Sonuc"_s, aSonuc->text());
            r->Degisken(u"RaporAdi"_s, u"GEÇİCİ VERGİ ÖDEME SORGULAMA"_s);
            r->Degisken(u"RaporTarihi"_s, GibRaporDonemi(QDate(Firma.Yil - 1, 1, 1), QDate(Firma.Yil - 1, 12, 31)));
        }
    };
    RaporuYazdir(istek);
}

// ---- The screens of the POS layout ----

TGibPosDuzeniEkrani::TGibPosDuzeniEkrani(const QString &Baslik, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TGibPosDuzeni>())
{
    ui->setupUi(this);
    VelnaForm1 = calismaEkrani(this, Baslik);
    aDonem = ui->aDonem;
    cxGrid1 = ui->cxGrid1;
    ui->lblAltBilgi->hide();
    donemleriKur(aDonem, gdsAylar);
    vbGibPos = new TBellekTablosu(this);
    vbGibPos->setObjectName(u"vbGibPos"_s);
    vbGibPos->SetFieldDefs({{u"ID"_s, ftInteger, 0},
                            {u"YIL"_s, ftInteger, 0},
                            {u"FIRMA_KODU"_s, ftString, 20},
                            {u"AY"_s, ftInteger, 0},
                            {u"BANKA_VERGI_NO"_s, ftString, 20},
                            {u"BANKA_ADI"_s, ftString, 45},
                            {u"UYE_ISYERI_NO"_s, ftString, 30},
                            {u"TUTAR"_s, ftCurrency, 0},
                            {u"SORGULAMA_ZAMANI"_s, ftDateTime, 0}});
    vbGibPos->Open();
    using S = TGibSutunu;
    const TGibSutunDuzeni sutunlar(QList<TGibSutunu>{{u"ID"_s, u"ID"_s, S::Tamsayi, true},
                                                     {u"YIL"_s, u"YIL"_s, S::Tamsayi, true},
                                                     {u"FIRMA_KODU"_s, u"FIRMA_KODU"_s, S::Metin, true},
                                                     {u"AY"_s, u"AY"_s, S::Tamsayi, true},
                                                     {u"BANKA_VERGI_NO"_s, u"Vergi Türü"_s},
                                                     {u"BANKA_ADI"_s, u"Vergi Dairesi"_s},
                                                     {u"UYE_ISYERI_NO"_s, u"Vergi / T.C. Kimlik No"_s},
                                                     {u"TUTAR"_s, u"Adı Soyadı"_s, S::Para, false, {}, false, true},
                                                     {u"SORGULAMA_ZAMANI"_s, u"Vergi Dönemi"_s, S::TarihSaat}});
    sutunlar.GrideBagla(cxGrid1, vbGibPos);
    // Which command of the tax office answers these titles is not known: nothing is asked and nothing written.
    sorgulaIslemi(VelnaForm1, [] { dikkat(GibKomutuTanimliDegilMesaji); });
    TIslem *h = VelnaForm1->Islemler()->Hazirla;
    h->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati);
    h->OnGerceklestir = [] { dikkat(GibKomutuTanimliDegilMesaji); };
}

TGibPosDuzeniEkrani::~TGibPosDuzeniEkrani() = default;

TGib_ResenTerkSorgulama::TGib_ResenTerkSorgulama(QWidget *parent)
    : TGibPosDuzeniEkrani(u"Resen Terk Sorgulama"_s, parent)
{
}

TGib_VergiNumarasiSorgulama::TGib_VergiNumarasiSorgulama(QWidget *parent)
    : TGibPosDuzeniEkrani(u"Vergi Numarası Sorgulama"_s, parent)
{
}

TGib_GecikmeZammiHesapla::TGib_GecikmeZammiHesapla(QWidget *parent)
    : TGibPosDuzeniEkrani(u"Geçikme Zammı Hesaplama"_s, parent)
{
}

TGib_GelirVergisiHesapla::TGib_GelirVergisiHesapla(QWidget *parent)
    : TGibPosDuzeniEkrani(u"Gelir Vergisi Hesaplama"_s, parent)
{
}

TGib_YapilandirilmisVergiBorcuSorgulama::TGib_YapilandirilmisVergiBorcuSorgulama(QWidget *parent)
    : TGibPosDuzeniEkrani(u"Yapılandırılmış Vergi Borcu Sorgulama"_s, parent)
{
}

// ---- Collections and accruals ----

TGibKalemSorgusu::TGibKalemSorgusu(TGibKalemTuru Tur, QWidget *parent)
    : QWidget(parent), fTur(Tur), ui(std::make_unique<Ui::TGibKalemSorgusu>())
{
    ui->setupUi(this);
    const TGibKalemTanimi &d = GibKalemTanimi(Tur);
    VelnaForm1 = calismaEkrani(this, d.Baslik);
    aDonem = ui->aDonem;
    cxGrid1 = ui->cxGrid1;
    lblAltBilgi = ui->lblAltBilgi;
    donemleriKur(aDonem, d.Donemler);

    memListe = new TBellekTablosu(this);
    memListe->setObjectName(u"memListe"_s);
    memListe->SetFieldDefs(GibAlanlari(d.ListeSutunlari));
    memListe->SetIndexFieldNames(d.ListeSiralamasi);
    memListe->Open();
    memDetay = new TBellekTablosu(this);
    memDetay->setObjectName(u"memDetay"_s);
    memDetay->SetFieldDefs(GibAlanlari(d.DetaySutunlari));
    memDetay->SetIndexFieldNames(d.DetayAnahtarAlani);
    memDetay->Open();
    frxListe = new Rapor::TBellekVeriSeti(memListe, d.ListeVeriSetiAdi, this);
    frxListe->setObjectName(u"frxListe"_s);
    frxDetay = new Rapor::TBellekVeriSeti(memDetay, d.DetayVeriSetiAdi, this);
    frxDetay->setObjectName(u"frxDetay"_s);

    Sutunlar = TGibSutunDuzeni(GibSutunlari(d.ListeSutunlari));
    Model = Sutunlar.GrideBagla(cxGrid1, memListe);
    altBilgiyiBagla(this, Model, [this] { altBilgiyiYaz(); });

    sorgulaIslemi(VelnaForm1, [this] { Sorgula(); });
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(false); };
    Islem_DetayliYazdir =
        ozelIslem(this, "Islem_DetayliYazdir", "actDetayliYazdir", u"Detaylı Yazdır"_s, actDetayliYazdir);
    actDetayliYazdir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    Islem_DetayliYazdir->OnGerceklestir = [this] { Yazdir(true); };
    cxGrid1->addAction(actDetayliYazdir);

    TOlaylar *o = VelnaForm1->Olaylar();
    o->OnFirmaDegisti = [this] {
        memListe->Close();
        memDetay->Close();
    };
    o->OnYilDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
    o->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
}

TGibKalemSorgusu::~TGibKalemSorgusu() = default;

QString TGibKalemSorgusu::Hucre(int Kayit, const QString &Alan) const
{
    return gridHucresi(Model, memListe, Kayit, Alan);
}

void TGibKalemSorgusu::altBilgiyiYaz()
{
    lblAltBilgi->setText(Sutunlar.AltBilgi(*memListe, GibKalemTanimi(fTur).AdetMetni));
}

void TGibKalemSorgusu::Sorgula()
{
    const TGibKalemTanimi &d = GibKalemTanimi(fTur);
    const TGibFirmaBilgisi f = CalisilanGibFirmasi();
    const QDate bas = aDonem->Baslangic().date();
    const QDate bit = aDonem->Bitis().date();
    const QDateTime zaman = QDateTime::currentDateTime();

    TGib gib;
    // Whatever way the run ends, the grid repaints and the session is logged out.
    TGibSorguKorumasi koruma(&gib, cxGrid1);
    if (!gib.Baglan(f.FirmaKodu, f.Yil, false, d.IslemMetni)) {
        // The logout is sent also after a failed login; the tables stay as they were.
        gib.GuvenliCikis();
        return;
    }
    tabloyuYenidenAc(memListe);
    {
        std::unique_ptr<TGibSorgusu> sorgu(gib.SorguOlustur());
        GibKalemParametreleri(fTur, f, bas, bit, *sorgu);
        const TGibSorgusuSonucu s = sorgu->Calistir(gstPost, gib.Adres(GibKomutYolu(d.KalemKomutu)), true, true);
        if (s.Basarili)
            GibKalemleriniDoldur(fTur, sorgu->Sonuc(), zaman, *memListe);
    }
    tabloyuYenidenAc(memDetay);
    for (memListe->First(); !memListe->Eof(); memListe->Next()) {
        std::unique_ptr<TGibSorgusu> sorgu(gib.SorguOlustur());
        GibSatirParametreleri(fTur, f, *memListe, *sorgu);
        const TGibSorgusuSonucu s = sorgu->Calistir(gstPost, gib.Adres(GibKomutYolu(d.SatirKomutu)), true, true);
        GibSatirlariniDoldur(fTur, s.Basarili ? sorgu->Sonuc() : nullptr, *memListe, *memDetay);
    }
}

void TGibKalemSorgusu::Yazdir(bool Detayli)
{
    const TGibKalemTanimi &d = GibKalemTanimi(fTur);
    TRaporYazdirmaIstegi istek;
    istek.RaporAdi = Detayli ? d.DetayliRaporAdi : d.RaporAdi;
    istek.RaporDosyasi = istek.RaporAdi + u".fr3"_s;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this, &d] {
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        if (!r)
            return;
        const QDate bas = aDonem->Baslangic().date(), bit = aDonem->Bitis().date();
        r->Degisken(u"RaporAdi"_s, d.RaporBasligi);
        r->Degisken(u"BasAy"_s, ikiBasamak(bas.month()));
        r->Degisken(u"BitAy"_s, ikiBasamak(bit.month()));
        r->Degisken(u"BasYil"_s, dortBasamak(bas.year()));
        r->Degisken(u"BitYil"_s, dortBasamak(bit.year()));
        r->Degisken(u"RaporTarihi"_s, GibRaporDonemi(bas, bit));
        // The list goes to the band; the lines are only offered, for the design's own detail band.
        r->DataSetBagla(frxListe, u"MasterData1"_s);
        r->DataSetBagla(frxDetay, u"MasterData1"_s);
    };
    memListe->DisableControls();
    struct TAc
    {
        TBellekTablosu *t;
        ~TAc() { t->EnableControls(); }
    } ac{memListe};
    RaporuYazdir(istek);
}

TGib_TahsilatlarSorgusu::TGib_TahsilatlarSorgusu(QWidget *parent) : TGibKalemSorgusu(gktTahsilat, parent)
{
}

TGib_TahakkuklarSorgusu::TGib_TahakkuklarSorgusu(QWidget *parent) : TGibKalemSorgusu(gktTahakkuk, parent)
{
}

// ---- Registration ----

namespace {

template <class T> void kaydet()
{
    FormSinifiKaydet(T::staticMetaObject, [](QWidget *sahip) { return new T(sahip); });
}

} // namespace

void GibTekSorguEkranlariniKaydet()
{
    kaydet<TGib_OncekiAyVerilmeyenBeyannameler>();
    kaydet<TGib_SubeBilgileriSorgulama>();
    kaydet<TGib_MukellefBeyannamelerSorgusu>();
    kaydet<TGib_GumrukCikisBeyannameSorgulama>();
    kaydet<TGib_EkstreDokumu>();
    kaydet<TGib_IslenmeyenOdemeler>();
    kaydet<TGib_OncekiYilGeciciVergiSorgulama>();
    kaydet<TGib_ResenTerkSorgulama>();
    kaydet<TGib_VergiNumarasiSorgulama>();
    kaydet<TGib_GecikmeZammiHesapla>();
    kaydet<TGib_GelirVergisiHesapla>();
    kaydet<TGib_YapilandirilmisVergiBorcuSorgulama>();
    kaydet<TGib_TahsilatlarSorgusu>();
    kaydet<TGib_TahakkuklarSorgusu>();
}
