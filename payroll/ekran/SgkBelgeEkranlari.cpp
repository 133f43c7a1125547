/*
 * Holds six screens that print social security and employment documents of the working firm,
 * together with the helpers they share. The payroll based screens reload the firm, run a payroll
 * engine for the working year and branch, find the current period in it, and turn that period into
 * tables and variables. Printing goes through one request helper, whose callback fills the active
 * report later, when the report engine calls it. The shared Firma record supplies the firm,
 * branch, period and person throughout. Pointers to a period belong to the engine that read it, so
 * they may be used only while that engine lives and has not been cleared.
 */
#include "payroll/ekran/SgkBelgeEkranlari.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "payroll/ekran/PersonelListesi.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/SgkKodlari.h"
#include "ui_SgkBelgeAylikHizmet.h"
#include "ui_SgkBelgeEksikGun.h"
#include "ui_SgkBelgeIsgucu.h"
#include "ui_SgkBelgeIsyeri.h"
#include "ui_SgkBelgeKimlik.h"
#include "ui_SgkBelgeUcretsizIzin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <exception>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

TVelnaForm *ekranKur(TPelorinForm *form, const QString &ad, const QString &baslik)
{
    form->setObjectName(ad);
    auto *kontrol = new TVelnaForm(form);
    kontrol->setObjectName(u"VelnaForm1"_s);
    kontrol->setFormBasligi(baslik);
    kontrol->setFormTipi(tftCalismaEkrani);
    // The caption also serves as the operation type in the record log, so rewording a caption
    // changes what is logged.
    kontrol->setKayitGunluguIslemCinsi(baslik);
    return kontrol;
}

void uyar(const QString &mesaj, const QString &baslik = u"DİKKAT !"_s)
{
    MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

QString firmaKlasoru()
{
    // For year 2024 and firm code 001 this gives the data folder followed by 2024/001.
    return KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(Firma.Yil) + u'/' + Firma.GercekKod;
}

// The firm's record and branch loaded again, as every document prints them; false (after telling why) when the
// database refuses.
bool firmaYukle()
{
    // Without a firm code there is nothing to load, and the caller stops without a message.
    if (Firma.GercekKod.isEmpty())
        return false;
    try {
        FirmaBilgileriniYukle(firmaKlasoru());
        SubeBilgileriniYukle(firmaKlasoru(), Firma.SubeKodu);
    } catch (const std::exception &e) {
        uyar(u"Firma bilgileri okunamadı : %1"_s.arg(QString::fromUtf8(e.what())), u"HATA"_s);
        return false;
    }
    return true;
}

TSSKBilgileri isyeri()
{
    TSSKBilgileri s;
    IsyeriBilgileriniAl(s);
    return s;
}

TSgkFirmaBilgisi firmaBilgisi()
{
    TSgkFirmaBilgisi f;
    // The list pairs a field name with its position in the firm's record, so document builders can
    // look values up by name instead of by number.
    for (const auto &[ad, no] : SgkFirmaAlanNumaralari())
        f.Degerler.insert(ad, Firma.FirmaBilgileri.at(size_t(no)));
    f.ListeAdi = Firma.ListeAdi;
    f.Adi = Firma.Adi;
    f.Soyadi = Firma.Soyadi;
    f.SubeKodu = Firma.SubeKodu;
    f.Yil = Firma.Yil;
    // The month comes from the start of the period: 01/03/2024 gives 3. When that date is invalid
    // or empty, the working month is used.
    f.Ay = Firma.Donem1.isValid() && !TarihBosMu(Firma.Donem1) ? Firma.Donem1.month() : Firma.Ay;
    return f;
}

// The engine of the working firm, year and branch; its messages reach the user in the message box.
std::unique_ptr<TPersonelBordro> motor()
{
    auto m = std::make_unique<TPersonelBordro>(GecerliCalismaBaglami());
    m->FirmaKodu = Firma.GercekKod;
    m->Yil = Firma.Yil;
    m->SubeKodu = Firma.SubeKodu;
    // The engine passes the title first and the text second, while uyar takes them the other way
    // round, hence the swap.
    m->Bildir = [](const QString &baslik, const QString &mesaj) { uyar(mesaj, baslik); };
    return m;
}

// Oku with the database's and the engine's refusals told instead of thrown.
bool oku(TPersonelBordro &m, bool oncekiYil = false, bool isgucu = false)
{
    try {
        // Only the previous year and workforce switches vary between callers. A false result
        // without an exception is passed on as it is, without a message from here.
        return m.Oku(-1, oncekiYil, isgucu, false);
    } catch (const TVeritabaniHatasi &e) {
        uyar(u"Bordro okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s);
    } catch (const TBordroHatasi &e) {
        uyar(e.Mesaj(), u"HATA"_s);
    }
    // Reached only after a refusal. The engine may hold part of the data by then, so it is emptied
    // before false is returned.
    m.Clear();
    return false;
}

void degiskenleriYaz(Rapor::TfrxcxReport *r, const TRaporDegiskenleri &d)
{
    for (const auto &[ad, deger] : d)
        r->Degisken(ad, deger);
}

void veriSetineYaz(Rapor::TListeVeriSeti *v, const TBelgeTablosu &t)
{
    // The old rows go before the field list is replaced, so no row is left that was laid out for
    // other fields. The new rows must follow the order of t.Alanlar.
    v->Temizle();
    v->SetAlanlar(t.Alanlar);
    for (const QVariantList &s : t.Satirlar)
        v->SatirEkle(s);
}

QString hucreMetni(const QVariant &v)
{
    if (v.isNull())
        return QString();
    // Money is written with two decimals and a comma, so 12.5 reads 12,50. Null values give a
    // blank cell and other types use their own text.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().OndalikMetni(2, u',');
    return v.toString();
}

// The rows into the grid's model: the row number with a dot first (empty rows numbered too), then the fields.
void modeleYaz(QStandardItemModel *m, const TBelgeTablosu &t,
               const std::function<QString(int, const QVariant &)> &metin)
{
    // removeRows keeps the column headings; clearing the whole model would remove them too.
    m->removeRows(0, m->rowCount());
    for (int r = 0; r < t.Sayi(); ++r) {
        QList<QStandardItem *> satir{new QStandardItem(u"%1."_s.arg(r + 1))};
        // Field a lands in grid column a + 1, because column 0 holds the row number. The headings
        // of a model must therefore have one column more than the table has fields.
        for (int a = 0; a < t.Alanlar.size(); ++a)
            satir << new QStandardItem(metin(a, t.Satirlar.at(r).at(a)));
        m->appendRow(satir);
    }
}

// The footer of a list: the sum of a field over its rows, empty rows adding nothing.
void toplamYaz(QLabel *l, const TBelgeTablosu &t, const QString &alan)
{
    int n = 0;
    // A blank or non-numeric value converts to 0, so rows with 3, blank and 5 give "Toplam : 8". A
    // table without rows clears the label instead of showing a zero.
    for (int r = 0; r < t.Sayi(); ++r)
        n += t.Deger(r, alan).toInt();
    l->setText(t.Sayi() ? u"Toplam : %1"_s.arg(n) : QString());
}

void gridiKur(QTableView *g, QStandardItemModel *m)
{
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
}

void yazdir(const QString &dosya, const QString &ad, std::function<void()> doldur)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    // The firm's list name is joined on directly, so the separator has to be at the end of the
    // text the caller passes.
    istek.RaporAdi = ad + Firma.ListeAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = AktifKullanici.KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    istek.DegiskenDoldur = std::move(doldur);
    RaporuYazdir(istek);
}

} // namespace

// ---- AYLIK PRİM VE HİZMET BELGESİ ----

TSgkAylikPrimHizmetBelgesi::TSgkAylikPrimHizmetBelgesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SgkAylikPrimHizmetBelgesi"_s, u"AYLIK PRİM VE HİZMET BELGESİ"_s);
    Ui::TSgkAylikPrimHizmetBelgesi ui;
    ui.setupUi(this);
    sMahiyeti = ui.sMahiyeti;
    sBelgeTuru = ui.sBelgeTuru;
    tbAylikHizmet = new Rapor::TListeVeriSeti(u"tbAylikHizmet"_s, AylikHizmetAlanlari(), this);
    tbAylikHizmetDevam = new Rapor::TListeVeriSeti(u"tbAylikHizmetDevam"_s, AylikHizmetAlanlari(), this);
    // The engine is a member here, unlike on the other screens, because fDonem points into it
    // between preparing and printing.
    fBordro = std::make_unique<TPersonelBordro>(GecerliCalismaBaglami());
    sBelgeTuru->clear();
    sMahiyeti->setCurrentIndex(0);
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        // Replacing the engine destroys the old one and with it the period fDonem points to. The
        // pointer is reset at once, before the new read starts.
        fBordro = std::make_unique<TPersonelBordro>(GecerliCalismaBaglami());
        fDonem = nullptr;
        BelgeleriHazirla();
    };
    BelgeleriHazirla();
}

TSgkAylikPrimHizmetBelgesi::~TSgkAylikPrimHizmetBelgesi()
{
    // The period belongs to the engine in fBordro, so the pointer is only dropped and nothing is
    // deleted through it.
    fDonem = nullptr;
}

bool TSgkAylikPrimHizmetBelgesi::BelgeleriHazirla()
{
    // The pointer is dropped before the engine is cleared, since clearing removes the periods it
    // could point to.
    fDonem = nullptr;
    fBordro->Clear();
    fHesaplandi = false;
    fBelgeMahiyeti = 0;
    // a read that starts while another runs gives up at once
    if (fBasladi)
        return false;
    // Without a period or a firm there are no documents, so the box is emptied and disabled. The
    // later success path enables it again.
    if (TarihBosMu(Firma.Donem1) || Firma.GercekKod.isEmpty()) {
        sBelgeTuru->clear();
        sBelgeTuru->setEnabled(false);
        return false;
    }
    // Remembered before the box is cleared further down, so that a print, which reads everything
    // again, keeps the user's choice.
    const int onceki = sBelgeTuru->currentIndex();
    fBasladi = true;
    // The guard resets the flag on each way out, including the early return and an exception. A
    // flag left set would block later reads.
    const auto bitir = qScopeGuard([this] { fBasladi = false; });
    if (!firmaYukle())
        return false;
    fSSK = isyeri();
    fBordro->FirmaKodu = Firma.GercekKod;
    fBordro->Yil = Firma.Yil;
    fBordro->SubeKodu = Firma.SubeKodu;
    // The chosen nature has to be set before the read, since the engine is given it as input.
    fBordro->BelgeMahiyeti = sMahiyeti->currentIndex();
    fBordro->Bildir = [](const QString &baslik, const QString &mesaj) { uyar(mesaj, baslik); };
    const bool okundu = oku(*fBordro);
    {
        // Signals stay off while the box is refilled, so the passing selections are not announced
        // as choices of the user.
        const QSignalBlocker k(sBelgeTuru);
        sBelgeTuru->clear();
        // The engine is searched by the start date of the working period. After a failed read
        // fDonem stays null and the box stays empty.
        if (okundu)
            fDonem = fBordro->Donem.FindID(Firma.Donem1);
        if (fDonem)
            for (int i = 0; i < fDonem->AylikPrimBelgesi.Count(); ++i)
                sBelgeTuru->addItem(AylikHizmetBelgeMetni(fDonem->AylikPrimBelgesi.Items(i)));
    }
    bool sonuc = false;
    if (sBelgeTuru->count() > 0) {
        sBelgeTuru->setEnabled(true);
        // The earlier position is kept only if it still exists: position 2 stays with three
        // documents, but falls back to 0 with two.
        sBelgeTuru->setCurrentIndex(onceki >= 0 && onceki < sBelgeTuru->count() ? onceki : 0);
        sonuc = okundu;
    }
    // The nature used for this read is kept, so RaporuHazirla prints with the same value even if
    // the box has been changed since.
    fBelgeMahiyeti = sMahiyeti->currentIndex();
    fHesaplandi = true;
    return sonuc;
}

void TSgkAylikPrimHizmetBelgesi::Yazdir()
{
    // Printing starts with a fresh read, so the document reflects the current payroll data.
    // Nothing is sent when no document results.
    if (!BelgeleriHazirla())
        return;
    yazdir(u"Sgk_AylikHizmet.fr3"_s, u"AYLIK HİZMET BELGESİ - "_s, [this] { RaporuHazirla(); });
}

void TSgkAylikPrimHizmetBelgesi::RaporuHazirla()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    const int secili = sBelgeTuru->currentIndex();
    // The callback runs later than the preparation, so the report, the period and the selected
    // position are all checked again before Items is called.
    if (!r || !fDonem || secili < 0 || secili >= fDonem->AylikPrimBelgesi.Count())
        return;
    r->DataSetBagla(tbAylikHizmet, u"MasterDate1"_s);
    r->DataSetBagla(tbAylikHizmetDevam, u"MaterDate2"_s);
    const TAylikHizmetBaskisi b =
        AylikHizmetBaskisi(fDonem->AylikPrimBelgesi.Items(secili), fBelgeMahiyeti, fSSK, firmaBilgisi());
    veriSetineYaz(tbAylikHizmet, b.IlkSayfa);
    veriSetineYaz(tbAylikHizmetDevam, b.Devam);
    // the continuation page is the design's third
    std::vector<Rapor::TTasarimSayfasi> &sayfalar = r->Tasarim().Sayfalar;
    // The third page has index 2, so at least three pages are needed; erasing past the end would
    // be undefined behaviour. The reference makes the change apply to the report's own design.
    if (b.DevamSayfasiniKaldir && sayfalar.size() > 2)
        sayfalar.erase(sayfalar.begin() + 2);
    degiskenleriYaz(r, b.Degiskenler);
}

// ---- EKSİK GÜN BİLDİRİMİ ----

TSGKEksikGun::TSGKEksikGun(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SGKEksikGun"_s, u"EKSİK GÜN BİLDİRİMİ"_s);
    Ui::TSGKEksikGun ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    lblToplam = ui.lblToplam;
    // Seven columns: the row number and the six fields of the missing day table.
    dsEksikGun = new QStandardItemModel(0, 7, this);
    dsEksikGun->setHorizontalHeaderLabels({u"Satır No."_s, u"Adı Soyadı"_s, u"T.C. Kimlik No."_s, u"SSK Sicil No"_s,
                                           u"Günlük Ücret"_s, u"Eksik Gün Sayısı"_s, u"Eksik Gün Nedeni"_s});
    gridiKur(grListe, dsEksikGun);
    // Called with a null period, the builder still supplies the field list, so the data set has
    // the right fields before any payroll is read.
    tbEksikGun = new Rapor::TListeVeriSeti(u"tbEksikGun"_s, EksikGunSatirlari(nullptr).Alanlar, this);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    // The rows belong to one firm and period. A change of either empties the list until Hazirla is
    // run again.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { ListeyiTemizle(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { ListeyiTemizle(); };
}

void TSGKEksikGun::ListeyiTemizle()
{
    fSatirlar = EksikGunSatirlari(nullptr);
    dsEksikGun->removeRows(0, dsEksikGun->rowCount());
    lblToplam->clear();
}

void TSGKEksikGun::Hazirla()
{
    ListeyiTemizle();
    if (!firmaYukle())
        return;
    auto m = motor();
    // The period lives inside m, which ends with this method. The rows are therefore built now and
    // kept in fSatirlar, and a failed read passes null to the builder.
    const TDonemBilgisi *donem = oku(*m) ? m->Donem.FindID(Firma.Donem1) : nullptr;
    fSatirlar = EksikGunSatirlari(donem);
    modeleYaz(dsEksikGun, fSatirlar, [](int alan, const QVariant &v) {
        if (alan == 5 && !v.isNull()) {
            // Field 5 holds the reason code. The text starts as the code itself, so the number
            // remains visible if EksikGunNedeniAdi does not replace it. Only the grid gets the
            // name; fSatirlar keeps the code for the report.
            QString neden = v.toString();
            EksikGunNedeniAdi(v.toInt(), neden);
            return neden;
        }
        return hucreMetni(v);
    });
    toplamYaz(lblToplam, fSatirlar, u"Eksik_Gun"_s);
}

void TSGKEksikGun::Yazdir()
{
    // No payroll is read here: the report prints the rows Hazirla last put into fSatirlar.
    yazdir(u"Sgk_EksikGun.fr3"_s, u"EKSİK GÜN BİLDİRİMİ - "_s, [this] { RaporuHazirla(); });
}

void TSGKEksikGun::RaporuHazirla()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    veriSetineYaz(tbEksikGun, fSatirlar);
    r->DataSetBagla(tbEksikGun);
    degiskenleriYaz(r, EksikGunDegiskenleri(isyeri(), firmaBilgisi()));
}

// ---- İŞKUR - İŞGÜCÜ ÇİZELGESİ ----

TSgkIskurIsgucu::TSgkIskurIsgucu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SgkIskurIsgucu"_s, u"İŞKUR - İŞGÜCÜ ÇİZELGESİ"_s);
    Ui::TSgkIskurIsgucu ui;
    ui.setupUi(this);
    Isaret1 = ui.Isaret1;
    aAnket_a1 = ui.aAnket_a1;
    aAnket_a2 = ui.aAnket_a2;
    aAnket_a3 = ui.aAnket_a3;
    aAnket_a4 = ui.aAnket_a4;
    aAnket_a5 = ui.aAnket_a5;
    aAnket_bEvet = ui.aAnket_bEvet;
    aAnket_bHayir = ui.aAnket_bHayir;
    aAnket_cEvet = ui.aAnket_cEvet;
    aAnket_cHayir = ui.aAnket_cHayir;
    aAnket_dAzalacak = ui.aAnket_dAzalacak;
    aAnket_dDegismeyecek = ui.aAnket_dDegismeyecek;
    aAnket_dArtacak = ui.aAnket_dArtacak;
    aAnket_eEvet = ui.aAnket_eEvet;
    aAnket_eHayir = ui.aAnket_eHayir;
    aKismiNormal = ui.aKismiNormal;
    aKismiOzurlu = ui.aKismiOzurlu;
    aKismiHukumlu = ui.aKismiHukumlu;
    aKismiTeror = ui.aKismiTeror;
    aYeraltiErkek = ui.aYeraltiErkek;
    aYeraltiKadin = ui.aYeraltiKadin;
    aYeraltiToplam = ui.aYeraltiToplam;

    // b, c and e: the other box of the pair takes the opposite state
    for (auto [a, b] : {std::pair{aAnket_bEvet, aAnket_bHayir}, std::pair{aAnket_cEvet, aAnket_cHayir},
                        std::pair{aAnket_eEvet, aAnket_eHayir}}) {
        // The pair cannot loop endlessly. Ticking a unticks b, whose handler then ticks a again; a
        // is already ticked, so no further signal is sent.
        connect(a, &QCheckBox::toggled, this, [this, b](bool on) {
            if (!fTemizleniyor)
                b->setChecked(!on);
        });
        connect(b, &QCheckBox::toggled, this, [this, a](bool on) {
            if (!fTemizleniyor)
                a->setChecked(!on);
        });
    }
    // d: a ticked box unticks the other two
    const QList<QCheckBox *> d = {aAnket_dAzalacak, aAnket_dDegismeyecek, aAnket_dArtacak};
    for (QCheckBox *c : d)
        connect(c, &QCheckBox::toggled, this, [this, c, d](bool on) {
            // Only ticking acts on the others. Unticking is ignored, so unlike the pairs above
            // this group can be left with no box ticked.
            if (fTemizleniyor || !on)
                return;
            for (QCheckBox *o : d)
                if (o != c)
                    o->setChecked(false);
        });
    const auto toplam = [this] { aYeraltiToplam->setValue(aYeraltiErkek->value() + aYeraltiKadin->value()); };
    connect(aYeraltiErkek, &QDoubleSpinBox::valueChanged, this, toplam);
    connect(aYeraltiKadin, &QDoubleSpinBox::valueChanged, this, toplam);

    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Yeni(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Yeni(); };
    Yeni();
}

void TSgkIskurIsgucu::Yeni()
{
    // While the flag is set the pair handlers stay quiet. Without it, unticking one box of a pair
    // would tick its partner and the form would not end up empty.
    fTemizleniyor = true;
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    for (QDoubleSpinBox *s : findChildren<QDoubleSpinBox *>())
        s->setValue(0);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setChecked(false);
    fTemizleniyor = false;
}

void TSgkIskurIsgucu::Yazdir()
{
    yazdir(u"Iskur_Isgucu.fr3"_s, u"AYLIK İŞ GÜCÜ ÇİZELGESİ- "_s, [this] { RaporuHazirla(); });
}

void TSgkIskurIsgucu::RaporuHazirla()
{
    if (!firmaYukle())
        return;
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    // One box decides the scope for both the workplace variables and the engine: the working
    // branch, or the whole firm.
    const bool tum = Isaret1->isChecked();
    degiskenleriYaz(r, IsgucuIsyeriDegiskenleri(isyeri(), firmaBilgisi(), tum));
    auto m = motor();
    // Overrides the branch that motor has just set. For the whole firm the branch is left empty
    // and the engine is told to read everything.
    m->SubeKodu = tum ? QString() : Firma.SubeKodu;
    m->TumunuOku = tum;
    // For a period that starts in January the previous year is asked for as well: 01/01/2025
    // passes true, 01/03/2025 passes false. The last argument asks for the workforce figures.
    const TDonemBilgisi *donem =
        oku(*m, Firma.Donem1.isValid() && Firma.Donem1.month() == 1, true) ? m->Donem.FindID(Firma.Donem1) : nullptr;
    // the boxes of part-time hours and underground workers only help typing: the counts are the engine's
    degiskenleriYaz(r, IsgucuSayiDegiskenleri(donem ? &donem->IsGucu : nullptr));
    // The engine is released only after the counts are written, because donem points into it.
    // Nothing below may use donem.
    m.reset();
    const std::pair<const char *, QLineEdit *> metinler[] = {{"Anket_a1", aAnket_a1},
                                                             {"Anket_a2", aAnket_a2},
                                                             {"Anket_a3", aAnket_a3},
                                                             {"Anket_a4", aAnket_a4},
                                                             {"Anket_a5", aAnket_a5}};
    for (const auto &[ad, e] : metinler)
        r->Degisken(QString::fromLatin1(ad), e->text());
    const std::pair<const char *, QCheckBox *> kutular[] = {
        {"Anket_bEvet", aAnket_bEvet},         {"Anket_bHayir", aAnket_bHayir},
        {"Anket_cEvet", aAnket_cEvet},         {"Anket_cHayir", aAnket_cHayir},
        {"Anket_dAzalacak", aAnket_dAzalacak}, {"Anket_dDegismeyecek", aAnket_dDegismeyecek},
        {"Anket_dArtacak", aAnket_dArtacak},   {"Anket_eEvet", aAnket_eEvet},
        {"Anket_eHayir", aAnket_eHayir}};
    // A ticked box prints as X and an unticked one as empty text, so the variable is set in both
    // cases and no earlier mark remains.
    for (const auto &[ad, c] : kutular)
        r->Degisken(QString::fromLatin1(ad), c->isChecked() ? u"X"_s : QString());
}

// ---- İŞYERİ BİLDİRGESİ ----

TSgkIsyeriBildirgesi::TSgkIsyeriBildirgesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SgkIsyeriBildirgesi"_s, u"İŞYERİ BİLDİRGESİ"_s);
    Ui::TSgkIsyeriBildirgesi ui;
    ui.setupUi(this);
    Sekil = ui.Sekil;
    TescilNedeni = ui.TescilNedeni;
    Nitelik = ui.Nitelik;
    Mahiyet = ui.Mahiyet;
    Sektor = ui.Sektor;
    Cinsiyeti = ui.Cinsiyeti;
    MuhUyruk = ui.MuhUyruk;
    MuhCinsiyet = ui.MuhCinsiyet;
    IhaleAdi = ui.IhaleAdi;
    IhaleAdresi = ui.IhaleAdresi;
    GazTarihi = ui.GazTarihi;
    GazNo = ui.GazNo;
    GazSayfa = ui.GazSayfa;
    MuhBaba = ui.MuhBaba;
    MuhAnne = ui.MuhAnne;
    MuhDogumYeri = ui.MuhDogumYeri;
    MuhDogumTarihi = ui.MuhDogumTarihi;
    MuhGorevTarihi = ui.MuhGorevTarihi;
    MuhIkametgah = ui.MuhIkametgah;
    MuhUnvan = ui.MuhUnvan;
    IsciSayisi = ui.IsciSayisi;
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Yeni(); };
    Yeni();
}

void TSgkIsyeriBildirgesi::Yeni()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    // Index -1 means no selection, so a box the user has not touched stays empty.
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    IsciSayisi->setValue(0);
    // Comes after the loop, which would otherwise reset this box to -1 along with the rest. The
    // third entry is the default.
    Mahiyet->setCurrentIndex(2);
}

TIsyeriBildirgesiSecimleri TSgkIsyeriBildirgesi::Secimler() const
{
    // Gathers the widgets into a plain structure, so the variable builder needs no access to the
    // form. Boxes without a selection pass on -1.
    TIsyeriBildirgesiSecimleri s;
    s.Sekil = Sekil->currentIndex();
    s.TescilNedeni = TescilNedeni->currentIndex();
    s.Nitelik = Nitelik->currentIndex();
    s.Mahiyet = Mahiyet->currentIndex();
    s.Sektor = Sektor->currentIndex();
    s.Cinsiyeti = Cinsiyeti->currentIndex();
    s.MuhCinsiyet = MuhCinsiyet->currentIndex();
    s.IsciSayisi = IsciSayisi->value();
    s.IhaleAdi = IhaleAdi->text();
    s.IhaleAdresi = IhaleAdresi->text();
    // an untouched date box is an empty date
    const auto tarih = [](const QLineEdit *e) {
        // An untouched box still contains the slashes of its pattern. They are removed from a
        // temporary copy for the test only, so 05/03/2024 is returned with its slashes.
        return e->text().remove(u'/').trimmed().isEmpty() ? QString() : e->text();
    };
    s.GazTarihi = tarih(GazTarihi);
    s.GazNo = GazNo->text();
    s.GazSayfa = GazSayfa->text();
    s.MuhUyruk = MuhUyruk->currentText();
    s.MuhBaba = MuhBaba->text();
    s.MuhAnne = MuhAnne->text();
    s.MuhDogumYeri = MuhDogumYeri->text();
    s.MuhDogumTarihi = tarih(MuhDogumTarihi);
    s.MuhGorevTarihi = tarih(MuhGorevTarihi);
    s.MuhIkametgah = MuhIkametgah->text();
    s.MuhUnvan = MuhUnvan->text();
    return s;
}

void TSgkIsyeriBildirgesi::Yazdir()
{
    yazdir(u"Sgk_Isyeri.fr3"_s, u"İŞYERİ BİLDİRGESİ - "_s, [this] { RaporuHazirla(); });
}

void TSgkIsyeriBildirgesi::RaporuHazirla()
{
    if (!firmaYukle())
        return;
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    TSgkFirmaBilgisi f = firmaBilgisi();
    QList<TOrtakKaydi> ortaklar;
    try {
        // firmaBilgisi does not fill the ledger type, so it is read separately and added to the
        // local copy.
        f.DefterTuru = FirmaDefterTuruAl(Firma.Yil, Firma.GercekKod);
        ortaklar = OrtaklariOku(GecerliCalismaBaglami());
    } catch (const TVeritabaniHatasi &e) {
        uyar(u"Ortak bilgileri okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s);
        // If either read fails the user is told and no variable is written, so the form is not
        // filled from half of its sources.
        return;
    }
    // The widgets are read here, inside the print callback, so the values are those on screen when
    // the report is filled.
    degiskenleriYaz(r, IsyeriBildirgesiDegiskenleri(Secimler(), isyeri(), f, ortaklar));
}

// ---- ÇALIŞANLARA AİT KİMLİK BİLDİRME BELGESİ ----

TSgkKimlikBildirmeBelgesi::TSgkKimlikBildirmeBelgesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SgkKimlikBildirmeBelgesi"_s, u"ÇALIŞANLARA AİT KİMLİK BİLDİRME BELGESİ"_s);
    Ui::TSgkKimlikBildirmeBelgesi ui;
    ui.setupUi(this);
    aTumPersoneller = ui.aTumPersoneller;
    aPozisyon = ui.aPozisyon;
    aDuzenleyenSoyadiAdi = ui.aDuzenleyenSoyadiAdi;
    aDuzenleyenBabaAdi = ui.aDuzenleyenBabaAdi;
    aDuzenleyenDogumYeri = ui.aDuzenleyenDogumYeri;
    aDuzenleyenUyrugu = ui.aDuzenleyenUyrugu;
    aDuzenleyenTelefonNo = ui.aDuzenleyenTelefonNo;
    aDuzenleyenDogumTarihi = ui.aDuzenleyenDogumTarihi;
    aDuzenleyenAdresi = ui.aDuzenleyenAdresi;
    tbPersonel = new Rapor::TListeVeriSeti(u"Personel"_s, KimlikAlanlari(), this);
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { DuzenleyeniDoldur(); };
    DuzenleyeniDoldur();
}

void TSgkKimlikBildirmeBelgesi::DuzenleyeniDoldur()
{
    // Only suggests the person who signs, taken from the firm's record. The user may change the
    // fields, and a change of firm overwrites them.
    const TKimlikDuzenleyen d = KimlikDuzenleyeni(firmaBilgisi());
    aPozisyon->setCurrentIndex(d.Pozisyon);
    aDuzenleyenSoyadiAdi->setText(d.SoyadiAdi);
    aDuzenleyenBabaAdi->setText(d.BabaAdi);
    aDuzenleyenDogumYeri->setText(d.DogumYeri);
    aDuzenleyenDogumTarihi->setText(d.DogumTarihi);
    aDuzenleyenUyrugu->setText(d.Uyrugu);
    aDuzenleyenTelefonNo->setText(d.TelefonNo);
    aDuzenleyenAdresi->setPlainText(d.Adresi);
}

bool TSgkKimlikBildirmeBelgesi::KimlikTablosunuHazirla()
{
    // A person has to be selected first, even when the box for all personnel is ticked.
    if (!CalisilacakPersoneliSec()) {
        uyar(u"Önce Personel Seçiniz."_s);
        return false;
    }
    const TSSKBilgileri ssk = isyeri();
    const TSgkFirmaBilgisi firma = firmaBilgisi();
    // The signer is taken from the widgets and not from the firm again, so the user's corrections
    // reach the document.
    TKimlikDuzenleyen d;
    d.Pozisyon = aPozisyon->currentIndex();
    d.SoyadiAdi = aDuzenleyenSoyadiAdi->text();
    d.BabaAdi = aDuzenleyenBabaAdi->text();
    d.DogumYeri = aDuzenleyenDogumYeri->text();
    d.DogumTarihi =
        aDuzenleyenDogumTarihi->text().remove(u'/').trimmed().isEmpty() ? QString() : aDuzenleyenDogumTarihi->text();
    d.Uyrugu = aDuzenleyenUyrugu->text();
    d.Adresi = aDuzenleyenAdresi->toPlainText();
    d.TelefonNo = aDuzenleyenTelefonNo->text();
    auto m = motor();
    // A new table drops the rows of an earlier print before any are added.
    fTablo = TBelgeTablosu();
    fTablo.Alanlar = KimlikAlanlari();
    const TDonemBilgisi *donem = oku(*m) ? m->Donem.FindID(Firma.Donem1) : nullptr;
    if (donem) {
        if (aTumPersoneller->isChecked()) {
            // One row for each person of the period. Workplace, firm and signer are the same in
            // each row, which is why they are collected once above.
            for (int i = 0; i < donem->Personel.Count(); ++i)
                KimlikSatiriEkle(fTablo, donem->Personel.Items(i), ssk, firma, d);
        } else {
            // The selected person may have no record in the working period. The user is then told,
            // and false stops the print.
            const TPersonelBilgisi *p = donem->Personel.FindID(Firma.PersonelID);
            if (!p) {
                uyar(u"Seçilen personel çalışan dönemde bulunamadı"_s);
                return false;
            }
            KimlikSatiriEkle(fTablo, *p, ssk, firma, d);
        }
    }
    return true;
}

void TSgkKimlikBildirmeBelgesi::Yazdir()
{
    // The table is complete before the request is made. The callback only copies fTablo into the
    // data set, so messages about the selection appear before any report work.
    if (!KimlikTablosunuHazirla())
        return;
    yazdir(u"Sgk_KimlikBildirme.fr3"_s, u"ÇALIŞANA AİT KİMLİK BİLDİRME BELGESİ - "_s, [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            veriSetineYaz(tbPersonel, fTablo);
            r->DataSetBagla(tbPersonel);
        }
    });
}

// ---- ÜCRETSİZ İZİN ÇİZELGESİ ----

TSgkUcretsizIzinCizelgesi::TSgkUcretsizIzinCizelgesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = ekranKur(this, u"SgkUcretsizIzinCizelgesi"_s, u"ÜCRETSİZ İZİN ÇİZELGESİ"_s);
    Ui::TSgkUcretsizIzinCizelgesi ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    lblToplam = ui.lblToplam;
    dsUcretsizIzin = new QStandardItemModel(0, 7, this);
    dsUcretsizIzin->setHorizontalHeaderLabels({u"Satır No."_s, u"Adı Soyadı"_s, u"T.C. Kimlik No."_s, u"SSK Sicil No"_s,
                                               u"Görevi"_s, u"Ücretsiz İzin Gün Sayısı"_s, u"İzin Nedeni"_s});
    gridiKur(grListe, dsUcretsizIzin);
    tbUcretsizIzin = new Rapor::TListeVeriSeti(u"tbUcretsizIzin"_s, UcretsizIzinSatirlari(nullptr).Alanlar, this);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { IzinListesiniTemizle(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { IzinListesiniTemizle(); };
}

void TSgkUcretsizIzinCizelgesi::IzinListesiniTemizle()
{
    fSatirlar = TBelgeTablosu();
    // The field list is restored along with the empty table, so a print before Hazirla still gives
    // the data set its fields.
    fSatirlar.Alanlar = UcretsizIzinSatirlari(nullptr).Alanlar;
    dsUcretsizIzin->removeRows(0, dsUcretsizIzin->rowCount());
    lblToplam->clear();
}

void TSgkUcretsizIzinCizelgesi::Hazirla()
{
    IzinListesiniTemizle();
    if (!firmaYukle())
        return;
    auto m = motor();
    // As the period belongs to the local engine, the rows are copied into fSatirlar before the
    // engine goes away at the end of the method.
    const TDonemBilgisi *donem = oku(*m) ? m->Donem.FindID(Firma.Donem1) : nullptr;
    fSatirlar = UcretsizIzinSatirlari(donem);
    // The values need no translation by field here, so the field number is ignored and the shared
    // cell text is used.
    modeleYaz(dsUcretsizIzin, fSatirlar, [](int, const QVariant &v) { return hucreMetni(v); });
    toplamYaz(lblToplam, fSatirlar, u"Gun_Sayisi"_s);
}

int TSgkUcretsizIzinCizelgesi::ToplamGun() const
{
    // Gives the sum shown in the footer as a number, taken from the same rows. After the list is
    // cleared it is 0.
    int n = 0;
    for (int r = 0; r < fSatirlar.Sayi(); ++r)
        n += fSatirlar.Deger(r, u"Gun_Sayisi"_s).toInt();
    return n;
}

void TSgkUcretsizIzinCizelgesi::Yazdir()
{
    yazdir(u"Sgk_UcretsizIzinCiz.fr3"_s, u"ÜCRETSİZ İZİN ÇİZELGESİ- "_s, [this] { RaporuHazirla(); });
}

void TSgkUcretsizIzinCizelgesi::RaporuHazirla()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    // Prints the rows prepared earlier, while the workplace and firm variables are read afresh
    // from the working context.
    veriSetineYaz(tbUcretsizIzin, fSatirlar);
    r->DataSetBagla(tbUcretsizIzin);
    degiskenleriYaz(r, UcretsizIzinDegiskenleri(isyeri(), firmaBilgisi()));
}

// ---- Registration ----

void SgkBelgeEkranlariniKaydet()
{
    // Each form is registered by its meta object with a function that builds it on request. The
    // owner passed in becomes the Qt parent and so deletes the form; a new screen in this group
    // needs its own entry here.
    FormSinifiKaydet(TSgkAylikPrimHizmetBelgesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkAylikPrimHizmetBelgesi(sahip); });
    FormSinifiKaydet(TSGKEksikGun::staticMetaObject, [](QWidget *sahip) { return new TSGKEksikGun(sahip); });
    FormSinifiKaydet(TSgkIskurIsgucu::staticMetaObject, [](QWidget *sahip) { return new TSgkIskurIsgucu(sahip); });
    FormSinifiKaydet(TSgkIsyeriBildirgesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkIsyeriBildirgesi(sahip); });
    FormSinifiKaydet(TSgkKimlikBildirmeBelgesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkKimlikBildirmeBelgesi(sahip); });
    FormSinifiKaydet(TSgkUcretsizIzinCizelgesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkUcretsizIzinCizelgesi(sahip); });
}
