/*
 * Runs a declaration screen whose controls are bound to a tree built from an XSD file. A period
 * choice gives the register key and the due date, the due date gives the schema version, and the
 * adaptor then loads that schema before the stored row, or else the firm's identity data, fills
 * the controls. Olustur has to follow construction, because it calls the virtual hooks and makes
 * the first period choice. A save passes through KayitBasla, KayitGerceklestir and KayitSonlandir,
 * which share the saved flag and the schema result. fKilit mutes the period boxes while code sets
 * them.
 */
#include "declarations/xsdekran/YeniBazBeyanname.h"
#include "ui_YeniBazBeyanname.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "common/xml/XmlBelge.h"
#include "database/Firma.h"
#include "declarations/XmlTipler.h"
#include "declarations/ekran/BeyanGenelSayfasi.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "records/referans/memData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;
using BeyanGenelSayfasi::ComboDegeriSec;
using XsdAdaptor::TVelnaXmlAdaptor;

namespace {

// One folder setting shared by all the screens, created at the first call. Empty stands for "not
// set", which EbynKlasoru answers with the default folder.
QString &ebynKlasoruDegeri()
{
    static QString k;
    return k;
}

// A code list read when its file is there; otherwise the document stays inactive.
void kodListesiAc(TXmlBelge &belge, const QString &dosya)
{
    // Closed before the file test: if the new list is missing, the codes of the previous version
    // must not stay in the look-ups.
    if (belge.Active())
        belge.SetActive(false);
    if (!QFileInfo(dosya).isFile())
        return;
    try {
        belge.LoadFromFile(dosya);
    } catch (const TXmlHatasi &) {
        // an unreadable list leaves the look-ups empty, as a missing one does
    }
}

} // namespace

// Sets up what needs no derived class. A virtual call made here would reach the base's empty hook
// and not the override, so Tanimlar and EkranaBagla wait for Olustur; the lambdas below may call
// virtual methods because they run later.
TYeniBazBeyanname::TYeniBazBeyanname(QWidget *parent)
    : TPelorinForm(parent), ui(new Ui::TYeniBazBeyanname), fErisim(std::make_unique<TXsdKontrolErisimi>()),
      fDocKodlar(std::make_unique<TXmlBelge>()), fDocBeyan(std::make_unique<TXmlBelge>())
{
    ui->setupUi(this);
    setObjectName(u"YeniBazBeyanname"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"BAZ BEYANNAME"_s, u"KDV 2 BEYANNAMESİ"_s);

    BEYAN = new TVelnaXmlAdaptor(this);
    BEYAN->setObjectName(u"BEYAN"_s);
    BEYAN->AnaKontrol = this;
    BEYAN->Element = u"beyanname"_s;
    BEYAN->Encoding = XsdAdaptor::xaeISO_8859_9;
    // The adaptor borrows this pointer. fErisim owns the object and outlives BEYAN, which the
    // destructor deletes before the members go.
    BEYAN->Erisim = fErisim.get();
    // The adaptor passes the title first and the message box takes the text first, hence the swap.
    BEYAN->MesajGoster = [](const QString &baslik, const QString &mesaj) {
        MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
    };
    // Connected ahead of Olustur, which is where the first binding and the first schema load take
    // place.
    connect(BEYAN, &TVelnaXmlAdaptor::OnKontrolleriBagla, this, [this] { beyanKontrolleriBagla(); });
    // kodVer is rewritten on this signal from the version in force, in the form that also names
    // the schema file: code ABC with version 3 gives ABC_3.
    connect(BEYAN, &TVelnaXmlAdaptor::OnKaydediliyor, this,
            [this] { BEYAN->Alan_Yaz(u"kodVer"_s, fTanim.BeyanKodu + u"_"_s + QString::number(XMLVersiyon)); });

    BeyanGenelSayfasi::SifatlariDoldur(ui->aSifat);
    BeyanGenelSayfasi::AyAdlariniDoldur(ui->aAy);
    // These three mirror the period choice and are set by donemBilgileriniGoster. Were they open
    // to typing, the document could name another period than the register key it is stored under.
    ui->aTip->setEnabled(false);
    ui->aAy->setEnabled(false);
    ui->aDilim->setEnabled(false);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *kopyala = new QAction(u"XML Kodunu Kopyala"_s, this);
    kopyala->setObjectName(u"mnuXMLKodunuKopyala"_s);
    addAction(kopyala);
    connect(kopyala, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(XmlKodu()); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] {
        donemBilgileriniGoster();
        KimlikBilgileriniDoldur();
    };
    is->Kayit->OnBasla = [this](bool &onay) { KayitBasla(onay); };
    is->Kayit->OnGerceklestir = [this] { KayitGerceklestir(); };
    is->Kayit->OnSonlandir = [this] { KayitSonlandir(); };
    // aVdAdi is not among the bound controls, so it is cleared by hand. DonemDegisti then refills
    // the identity if the tax number is blank and recalculates.
    is->Sil->OnGerceklestir = [this] {
        BEYAN->Temizle();
        ui->aVdAdi->clear();
        DonemDegisti();
    };
    // the print only prepares the tree: nothing is printed or shown
    is->Yazdir->OnGerceklestir = [this] { BeyanimYokIsaretle(); };
    is->InterneteGonder->OnGerceklestir = [] {
        MesajKutusuGoster(u"Bu bölüm hazırlık aşamasındadır."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    };
    // A change of firm takes the same path as a change of period, since the year and the row's key
    // both come from Firma.
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { calismaDonemiDegisti(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { calismaDonemiDegisti(); };

    // Without the fKilit test, each index change made while code refills the boxes would reload
    // the schema and the register row.
    connect(ui->aDonemTipi, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemTipiDegisti();
    });
    connect(ui->aDonem, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimiDegisti();
    });
    // The slice is part of the register key and can move the period's start, so it needs the full
    // reload too.
    connect(ui->aDilimTipi, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimiDegisti();
    });
    // textChanged also fires for text set by code, so the office name follows a code written by
    // KimlikBilgileriniDoldur as well as a typed one.
    connect(ui->aVdKodu, &QLineEdit::textChanged, this, [this] { vergiDairesiAdiniGoster(); });
}

TYeniBazBeyanname::~TYeniBazBeyanname()
{
    // the adaptor's elements go before the controls they are bound to
    delete BEYAN;
    BEYAN = nullptr;
    // Frees the structure of pointers alone; the widgets are children of the form and go with its
    // QWidget base.
    delete ui;
}

QString TYeniBazBeyanname::EbynKlasoru()
{
    return ebynKlasoruDegeri().isEmpty() ? QDir(ProgramVeriKlasoru()).filePath(u"ebyn"_s) : ebynKlasoruDegeri();
}

// An empty string brings the default folder back. A screen already open keeps its general list,
// read once in Olustur, and takes the version list from the new folder at its next period choice,
// when the path differs.
void TYeniBazBeyanname::EbynKlasoruAta(const QString &klasor)
{
    ebynKlasoruDegeri() = klasor;
}

void TYeniBazBeyanname::Olustur()
{
    // Set before the hooks, so that an override can read, extend or replace the list. The same
    // test after EkranaBagla restores the monthly kind if a hook left the list empty.
    if (DonemTipleri.isEmpty())
        DonemTipleri = {bdtAylik};
    fTanim = Tanimlar();
    EkranaBagla();
    if (DonemTipleri.isEmpty())
        DonemTipleri = {bdtAylik};
    BEYAN->KontrolleriBagla();
    connect(BEYAN, &TVelnaXmlAdaptor::OnXMLOlusturuldu, this, [this](_xmlDoc *xml) { kokNitelikleriniAyarla(xml); });
    // Picked before the first load, because donemSecimiDegisti remembers the current page and puts
    // it back afterwards.
    if (ui->TabKontrol->count() > 1)
        ui->TabKontrol->setCurrentIndex(1);
    // The boxes need their entries before calismaDonemiDegisti can select among them by value.
    secimKutulariniDoldur();
    calismaDonemiDegisti();
    kodListesiAc(*fDocKodlar, QDir(EbynKlasoru()).filePath(u"Kodlar.xml"_s));
}

// Control names and element names cross here: the hsv element is bound to the aDuzenleyen
// controls, and the duzenleyen element to the aGonderen controls. Paths are element names joined
// by one backslash, doubled in the literals.
void TYeniBazBeyanname::beyanKontrolleriBagla()
{
    const QList<QPair<const char *, QWidget *>> baglar = {
        {"genel\\idari\\vdKodu", ui->aVdKodu},
        {"genel\\idari\\donem\\tip", ui->aTip},
        {"genel\\idari\\donem\\yil", ui->aYil},
        {"genel\\idari\\donem\\ay", ui->aAy},
        {"genel\\idari\\donem\\dilim", ui->aDilim},
        {"genel\\mukellef\\vergiNo", ui->aMukellefVergiNo},
        {"genel\\mukellef\\soyadi", ui->aMukellefSoyadi},
        {"genel\\mukellef\\adi", ui->aMukellefAdi},
        {"genel\\mukellef\\tcKimlikNo", ui->aMukellefTCKimlikNo},
        {"genel\\mukellef\\ticSicilNo", ui->aMukellefTicSicilNo},
        {"genel\\mukellef\\eposta", ui->aMukellefEPosta},
        {"genel\\mukellef\\alanKodu", ui->aMukellefAlanKodu},
        {"genel\\mukellef\\telNo", ui->aMukellefTelNo},
        {"genel\\hsv\\sifat", ui->aSifat},
        {"genel\\hsv\\vergiNo", ui->aDuzenleyenVergiNo},
        {"genel\\hsv\\soyadi", ui->aDuzenleyenSoyadi},
        {"genel\\hsv\\adi", ui->aDuzenleyenAdi},
        {"genel\\hsv\\tcKimlikNo", ui->aDuzenleyenTcKimlikNo},
        {"genel\\hsv\\ticSicilNo", ui->aDuzenleyenTicSicilNo},
        {"genel\\hsv\\eposta", ui->aDuzenleyenEPosta},
        {"genel\\hsv\\alanKodu", ui->aDuzenleyenAlanKodu},
        {"genel\\hsv\\telNo", ui->aDuzenleyenTelNo},
        {"genel\\duzenleyen\\vergiNo", ui->aGonderenVergiNo},
        {"genel\\duzenleyen\\soyadi", ui->aGonderenSoyadi},
        {"genel\\duzenleyen\\adi", ui->aGonderenAdi},
        {"genel\\duzenleyen\\tcKimlikNo", ui->aGonderenTcKimlikNo},
        {"genel\\duzenleyen\\ticSicilNo", ui->aGonderenTicSicilNo},
        {"genel\\duzenleyen\\eposta", ui->aGonderenEPosta},
        {"genel\\duzenleyen\\alanKodu", ui->aGonderenAlanKodu},
        {"genel\\duzenleyen\\telNo", ui->aGonderenTelNo},
    };
    // a path the loaded version lacks binds nothing
    for (const auto &b : baglar)
        BEYAN->KontrolBagla(QString::fromLatin1(b.first), b.second);
}

void TYeniBazBeyanname::kokNitelikleriniAyarla(_xmlDoc *xml)
{
    // A null document or another root gets no attributes, yet the hook below is still called with
    // it, so an override has to cope with null.
    xmlNodePtr kok = xml ? xmlDocGetRootElement(xml) : nullptr;
    if (kok && xmlStrEqual(kok->name, BAD_CAST "beyanname")) {
        // Just the file name, without its folder, goes into the document. The bytes are UTF-8, as
        // libxml2 expects, and the named variable keeps them alive during the call. xmlSetProp
        // replaces an attribute of the same name, so a second pass adds no duplicate.
        const QByteArray sema = QFileInfo(BEYAN->DosyaAdi).fileName().toUtf8();
        xmlSetProp(kok, BAD_CAST "xmlns:xsi", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
        xmlSetProp(kok, BAD_CAST "xsi:noNamespaceSchemaLocation", BAD_CAST sema.constData());
    }
    XmlOlusturuluyor(xml);
}

void TYeniBazBeyanname::secimKutulariniDoldur()
{
    BeyanGenelSayfasi::DonemTipleriniDoldur(DonemTipleri, ui->aDonemTipi, ui->aTip, ui->aDilimTipi, ui->aDilim);
}

QString TYeniBazBeyanname::donemTipiMetni() const
{
    return ui->aDonemTipi->currentData().toString();
}

// The kind comes first because it decides which periods aDonem lists; the working month can be
// picked once donemTipiDegisti has filled that box. Each pick is made silently and followed by a
// direct call, since Qt sends no index signal when the box already shows the value.
void TYeniBazBeyanname::calismaDonemiDegisti()
{
    fKilit = true;
    ComboDegeriSec(ui->aDonemTipi, fTanim.DefaultBeyanTipi);
    fKilit = false;
    donemTipiDegisti();
    fKilit = true;
    ComboDegeriSec(ui->aDonem, BeyanGenelSayfasi::CalismaAyininDonemi(donemTipiMetni()));
    fKilit = false;
    donemSecimiDegisti();
}

void TYeniBazBeyanname::donemTipiDegisti()
{
    const QString tip = donemTipiMetni();
    // The lock's earlier state is put back instead of a plain false, so a caller that holds the
    // lock keeps it. In that case the box is filled and the loading is left to the caller.
    const bool kilit = fKilit;
    fKilit = true;
    BeyanGenelSayfasi::DonemleriDoldur(ui->aDonem, tip);
    fKilit = kilit;
    if (!fKilit)
        donemSecimiDegisti();
}

QDate TYeniBazBeyanname::BeyanSonVerilmeTarihi(const QDate &BeyanBaslangicDonemi, int VerildigiGun, int AyArtisi)
{
    // The argument order is turned round: the shared routine takes the day and the month shift
    // first and the start date last.
    return TBazBeyanname::BeyanSonVerilmeTarihi(VerildigiGun, qint16(AyArtisi), BeyanBaslangicDonemi);
}

// Built from the boxes at each call and not remembered, so opening and saving both use what is
// selected at that moment. An empty selection gives period 0.
TBeyannameAnahtari TYeniBazBeyanname::Anahtar() const
{
    return BeyannameAnahtari(fTanim.BeyanTuru, DonemTipiKodu(donemTipiMetni()), ui->aDonem->currentData().toInt(),
                             TDonemBicimi::Ay, ui->aDilimTipi->currentData().toInt());
}

// Same order as calismaDonemiDegisti: the kind, the refilled periods, then the silent picks, with
// one direct call at the end that loads the final choice.
void TYeniBazBeyanname::DonemSec(TBeyannameDonemTipiSecenegi tip, int donem, int dilim)
{
    fKilit = true;
    ComboDegeriSec(ui->aDonemTipi, DonemTipiDegerMetni(tip));
    fKilit = false;
    donemTipiDegisti();
    fKilit = true;
    // The default 0 leaves the slice box as it stands.
    if (dilim > 0)
        ComboDegeriSec(ui->aDilimTipi, dilim);
    ComboDegeriSec(ui->aDonem, donem);
    fKilit = false;
    donemSecimiDegisti();
}

// The central step after a change of period: due date, version, code list, schema, stored row,
// recalculation. With no period selected the value is 0, and just the labels and the period boxes
// are refreshed.
void TYeniBazBeyanname::donemSecimiDegisti()
{
    QWidget *sayfa = ui->TabKontrol->currentWidget();
    const int donem = ui->aDonem->currentData().toInt();
    if (donem > 0) {
        // a slice left in the hidden box under another kind neither keys the row nor moves the start
        const int gun = Anahtar().Dilim == 2 ? 15 : 1;
        // Period 3 with slice 2 starts on 15 March of the firm's year; with another slice number,
        // or none, on 1 March.
        const QDate baslangic(Firma.Yil, donem, gun);
        const QDate son =
            BeyanSonVerilmeTarihi(baslangic, fTanim.SonVerilisTarihi.AyinKacinda, fTanim.SonVerilisTarihi.KacAySonra);
        // The version is looked up by the due date, not by the period's start. A result below 1 is
        // raised to 1, so the file names built from it stay well formed.
        XMLVersiyon = qMax(1, BeyannameVersiyonuBul(fTanim.BeyanKodu, son));
        const QString kodVer = fTanim.BeyanKodu + u"_"_s + QString::number(XMLVersiyon);
        ui->aVersiyonNo->setText(u"VER."_s + kodVer);
        const QString kodlar = QDir(EbynKlasoru()).filePath(kodVer + u"_Kodlar.xml"_s);
        // Periods that share a version keep the list already read. Because the path alone is
        // compared, a file put in place later is noticed after the path has changed.
        if (kodlar != fDocBeyanDosyasi) {
            fDocBeyanDosyasi = kodlar;
            kodListesiAc(*fDocBeyan, kodlar);
        }
        // Painting stops while the controls are cleared and refilled. The catch below lets a
        // failed schema load carry on to the line that turns painting on again.
        setUpdatesEnabled(false);
        // The adaptor is taken down before it gets the new file name, and the tree is built from
        // that file when it is activated again.
        BEYAN->SetAktif(false);
        BEYAN->DosyaAdi = QDir(TBazBeyanname::XsdKlasoru()).filePath(kodVer + u".xsd"_s);
        try {
            BEYAN->SetAktif(true);
        } catch (const TXmlHatasi &e) {
            MesajKutusuGoster(e.Metin(), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        }
        BEYAN->Temizle();
        // The row is opened before DonemDegisti, so the recalculation works on the loaded values
        // and the identity is refilled if the stored tax number is blank.
        BeyannameyiAc();
        DonemDegisti();
        setUpdatesEnabled(true);
    }
    // Runs after the load, so the bound period boxes end up showing the chosen period, whatever
    // the loaded text put in them.
    donemBilgileriniGoster();
    BeyanGenelSayfasi::SayfayiGeriGetir(ui->TabKontrol, sayfa, ui->TabGenelBilgiler);
}

void TYeniBazBeyanname::donemBilgileriniGoster()
{
    const QString tip = donemTipiMetni();
    const bool dilimli = tip == u"15gunluk"_s;
    ui->lyDilimTipi->setVisible(dilimli);
    ui->aDilimTipi->setVisible(dilimli);
    ui->aDilim->setVisible(dilimli);
    // the period boxes of the general page are bound: their values are written quietly
    QSignalBlocker b1(ui->aTip), b2(ui->aAy), b3(ui->aDilim), b4(ui->aYil);
    ComboDegeriSec(ui->aTip, tip);
    ComboDegeriSec(ui->aAy, ui->aDonem->currentData());
    // The position is copied, not the value, so both slice boxes have to list the slices in the
    // same order. A key without a slice leaves the box blank, even if the hidden aDilimTipi still
    // has a selection.
    ui->aDilim->setCurrentIndex(Anahtar().Dilim > 0 ? ui->aDilimTipi->currentIndex() : -1);
    if (tip == u"aylik"_s)
        ui->dxaAy->setText(u"Ay :"_s);
    else if (tip == u"3aylik"_s)
        ui->dxaAy->setText(u"Başlangıç Ayı :"_s);
    ui->aYil->setText(QString::number(Firma.Yil));
}

// Overwrites the identity boxes with the current firm's data, including what was typed by hand.
void TYeniBazBeyanname::KimlikBilgileriniDoldur()
{
    // Padded to six digits: 1234 becomes 001234. Changing the text also looks the office name up,
    // and the next line then puts the firm's own stored name over it.
    ui->aVdKodu->setText(u"%1"_s.arg(Firma.Genel.VergiDairesiKodu, 6, 10, QLatin1Char('0')));
    ui->aVdAdi->setText(Firma.Genel.VergiDairesi);
    ui->aMukellefVergiNo->setText(Firma.Genel.VergiNo);
    ui->aMukellefTCKimlikNo->setText(Firma.Genel.TCKimlikNo);
    ui->aMukellefSoyadi->setText(TurkceBuyukHarfeCevir(Firma.Genel.Soyadi));
    ui->aMukellefAdi->setText(TurkceBuyukHarfeCevir(Firma.Genel.Adi));
    ui->aMukellefTicSicilNo->setText(Firma.Genel.TicaretSicilNo);
    ui->aMukellefEPosta->setText(Firma.Iletisim.IsIletisim.ePosta);
    ui->aMukellefAlanKodu->setText(Firma.Iletisim.IsIletisim.Telefon1.Alan);
    ui->aMukellefTelNo->setText(Firma.Iletisim.IsIletisim.Telefon1.No);

    // the capacity as the firm keeps it: the taxpayer himself gives his own numbers, any other capacity the
    // declarant's record
    const TFBBeyanSifati &b = Firma.Beyanname.BeyannameSifati;
    // The stored capacity is compared with the beginning of the box's entries after its spaces are
    // tidied. An empty or unknown one falls back to the first entry.
    const int i = b.Sifat.isEmpty() ? 0 : ui->aSifat->findText(b.Sifat.simplified(), Qt::MatchStartsWith);
    ui->aSifat->setCurrentIndex(i >= 0 ? i : 0);
    if (ui->aSifat->currentData().toString() == u"kendisi"_s) {
        ui->aDuzenleyenVergiNo->setText(Firma.Genel.VergiNo);
        ui->aDuzenleyenTcKimlikNo->setText(Firma.Genel.TCKimlikNo);
        ui->aDuzenleyenAdi->setText(TurkceBuyukHarfeCevir(Firma.Genel.Adi));
        ui->aDuzenleyenSoyadi->setText(TurkceBuyukHarfeCevir(Firma.Genel.Soyadi));
        ui->aDuzenleyenAlanKodu->setText(Firma.Iletisim.IsIletisim.Telefon1.Alan);
        ui->aDuzenleyenTelNo->setText(Firma.Iletisim.IsIletisim.Telefon1.No);
    } else {
        TAdiSOyadi ad;
        // The declarant's name is kept as one text, while the document wants first name and
        // surname apart.
        AdSoyadAyir(b.AdiSoyadi, 30, ad);
        ui->aDuzenleyenVergiNo->setText(b.VergiNo);
        ui->aDuzenleyenTcKimlikNo->setText(b.TCKimlikNo);
        ui->aDuzenleyenAdi->setText(TurkceBuyukHarfeCevir(ad.Adi));
        ui->aDuzenleyenSoyadi->setText(TurkceBuyukHarfeCevir(ad.Soyadi));
        ui->aDuzenleyenAlanKodu->setText(b.TelefonNo.Alan);
        ui->aDuzenleyenTelNo->setText(b.TelefonNo.No);
    }
    // Outside the branches on purpose of the data: these two come from the firm's record whatever
    // the capacity is.
    ui->aDuzenleyenTicSicilNo->setText(Firma.Genel.TicaretSicilNo);
    ui->aDuzenleyenEPosta->setText(Firma.Iletisim.IsIletisim.ePosta);

    // The accountant's record fills the aGonderen boxes, which are bound to the duzenleyen
    // element; OdaNo goes into the one bound to ticSicilNo.
    const TFBMuhasebeci &m = Firma.Muhasebeci;
    TAdiSOyadi ad;
    AdSoyadAyir(m.AdiSoyadi, 30, ad);
    ui->aGonderenVergiNo->setText(m.VergiNo);
    ui->aGonderenTcKimlikNo->setText(m.TCKimlikNo);
    ui->aGonderenAdi->setText(TurkceBuyukHarfeCevir(ad.Adi));
    ui->aGonderenSoyadi->setText(TurkceBuyukHarfeCevir(ad.Soyadi));
    ui->aGonderenTicSicilNo->setText(m.OdaNo);
    ui->aGonderenEPosta->setText(m.ePosta);
    ui->aGonderenAlanKodu->setText(m.TelefonNo.Alan);
    ui->aGonderenTelNo->setText(m.TelefonNo.No);
}

void TYeniBazBeyanname::DonemDegisti()
{
    // A blank tax number is the sign that the identity was not filled yet. A stored declaration
    // that has one keeps the identity it was saved with.
    if (ui->aMukellefVergiNo->text().trimmed().isEmpty())
        KimlikBilgileriniDoldur();
    BEYAN->HesaplamaDegisti(nullptr);
}

void TYeniBazBeyanname::AlanlariTemizle()
{
    ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
}

void TYeniBazBeyanname::vergiDairesiAdiniGoster()
{
    // The text is looked up as a number, so the leading zeros of the padded code do not matter.
    ui->aVdAdi->setText(VergiDairesiBul(MetniTamsayiyaCevir(ui->aVdKodu->text())).VergiDairesi_Adi);
}

void TYeniBazBeyanname::BeyannameyiAc()
{
    // Raised while values are being loaded, so that a derived screen can tell loading from the
    // user's edits.
    fHesaplaniyor = true;
    QVariantMap satir;
    const TBeyannameAnahtari a = Anahtar();
    // An invalid key is treated as a period without a row, and the register is not read for it.
    const bool var = a.Gecerli() && BeyannameSatiriOku(Firma.GercekKod, Firma.Yil, a, satir);
    if (!var) {
        BEYAN->Temizle();
        KimlikBilgileriniDoldur();
        // A null row tells the derived screen that this is a new declaration; a stored one gets
        // the row itself.
        BeyannameAlanlariniOku(nullptr);
        ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
    } else {
        const QString xml = satir.value(u"XML_DOSYA"_s).toString();
        bool bos = false;
        try {
            BEYAN->Yukle(xml.split(u'\n'));
            TXmlBelge belge;
            belge.LoadFromXML(xml);
            // The flag's box is not bound, so its state is taken from a second parse of the text:
            // a beyanimYok element directly under the root ticks it, one deeper down does not.
            for (const TXmlDugum &c : belge.DocumentElement().ChildNodes())
                if (c.NodeName() == u"beyanimYok"_s)
                    bos = true;
        } catch (const TXmlHatasi &e) {
            MesajKutusuGoster(e.Metin(), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        }
        ui->aBeyanEdilecekBilgimYoktur->setChecked(bos);
        BeyannameAlanlariniOku(&satir);
    }
    fHesaplaniyor = false;
    // The office name is not in the bound list, and textChanged stays silent when the loaded code
    // equals the one already shown, so it is looked up once more here.
    vergiDairesiAdiniGoster();
}

// With the box ticked, beyanimYok becomes required and ozel is left out of the saved text;
// unticked, both are put back, so repeated calls do no harm. It is called ahead of each building
// or checking of the text, because the settings sit on the tree and not on the box. An element the
// schema lacks is skipped.
void TYeniBazBeyanname::BeyanimYokIsaretle()
{
    const bool bos = ui->aBeyanEdilecekBilgimYoktur->isChecked();
    if (XsdAdaptor::TXmlOge *b = BEYAN->Alan(u"beyanimYok"_s))
        b->OgeOzellikleri().minOccurs = bos ? u"1"_s : u"0"_s;
    if (XsdAdaptor::TXmlOge *o = BEYAN->Alan(u"ozel"_s)) {
        if (bos)
            o->Secenekler |= XsdAdaptor::xosKayitEdilmeyecek;
        else
            o->Secenekler &= ~XsdAdaptor::xosKayitEdilmeyecek;
    }
}

QString TYeniBazBeyanname::XmlKodu()
{
    // An empty root name means that no schema is loaded, and so there is no text to give.
    if (BEYAN->Oge()->TagName.isEmpty())
        return {};
    BeyanimYokIsaretle();
    return BEYAN->XMLKodu();
}

TYeniBazBeyanname::TBeyannameTarihi TYeniBazBeyanname::BeyanTarihi() const
{
    const QString tip = donemTipiMetni();
    const int ay = ui->aDonem->currentData().toInt();
    if (ay < 1 || ay > 12)
        return {};
    if (tip == u"3aylik"_s) {
        // Start month 4 gives 1 April to 30 June. Month 11 would run past the year, so its end is
        // held at December. Kinds other than monthly and quarterly get two invalid dates.
        const QDate son(Firma.Yil, qMin(ay + 2, 12), 1);
        return {QDate(Firma.Yil, ay, 1), QDate(son.year(), son.month(), son.daysInMonth())};
    }
    if (tip == u"aylik"_s) {
        const QDate bas(Firma.Yil, ay, 1);
        return {bas, QDate(bas.year(), bas.month(), bas.daysInMonth())};
    }
    return {};
}

// Kosul is true when the message is due. The first one shown clears Onay and silences the later
// ones, so the order of a screen's checks decides which message the user sees.
void TYeniBazBeyanname::Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, bool Kosul, const QString &Mgs)
{
    if (!Kosul || !Onay)
        return;
    MesajKutusuGoster(Mgs, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    Onay = false;
    if (FocusAlani)
        KontroleOdaklan(FocusAlani);
}

void TYeniBazBeyanname::Beyanname_KontrolMesaji(bool &Onay, TVelnaXGrid *Izgara, int Kolon, bool Kosul,
                                                const QString &Mgs)
{
    if (!Kosul || !Onay)
        return;
    // Null is passed so that the shared version moves no focus; the grid's cell takes it
    // afterwards. The test above is repeated here because the focus would otherwise move without a
    // message.
    Beyanname_KontrolMesaji(Onay, static_cast<QWidget *>(nullptr), Kosul, Mgs);
    TXsdKontrolErisimi::IlkKayittaOdaklan(Izgara, Kolon);
}

void TYeniBazBeyanname::Beyanname_AlanHesapla(TAkilliAlan *Alan, Currency Deger)
{
    TXsdKontrolErisimi::TutarYaz(Alan, Deger);
}

Currency TYeniBazBeyanname::EValue(TAkilliAlan *Alan)
{
    return TXsdKontrolErisimi::Tutar(Alan);
}

Currency TYeniBazBeyanname::Topla(const QList<TAkilliAlan *> &Alanlar)
{
    Currency t;
    for (TAkilliAlan *a : Alanlar)
        t += EValue(a);
    return t;
}

void TYeniBazBeyanname::KayitBasla(bool &Onay)
{
    // Reset first, so that a save stopped below does not make KayitSonlandir report the result of
    // an earlier one.
    fKaydedildi = false;
    // Blank grid records go before the checks and before the text is built. This and the
    // recalculation further down happen even if the save has been refused.
    for (QObject *g : findChildren<QObject *>())
        if (fErisim->IzgaraMi(g))
            fErisim->BosKayitlariSil(g);
    // Without the schema the tree is empty: its text would replace a stored declaration with an empty root.
    if (Onay && BEYAN->Oge()->TagName.isEmpty()) {
        MesajKutusuGoster(u"Şema dosyası bulunamadığından beyanname kaydedilmedi."_s, u"DİKKAT !"_s, mrProblem,
                          Dugmeler({dgTamam}));
        Onay = false;
    }
    if (Onay && ui->aBeyanEdilecekBilgimYoktur->isChecked() && !BeyanGenelSayfasi::BeyanimYokOnaylandi())
        Onay = false;
    BeyanGenelSayfasi::KimlikNumaralariniDenetle(
        {ui->aMukellefVergiNo, ui->aMukellefTCKimlikNo, ui->aDuzenleyenVergiNo, ui->aDuzenleyenTcKimlikNo,
         ui->aGonderenVergiNo, ui->aGonderenTcKimlikNo},
        [&](QWidget *odak, bool bos, const QString &mesaj) { Beyanname_KontrolMesaji(Onay, odak, bos, mesaj); });
    // Totals are brought up to date before the adaptor's check reads them.
    BEYAN->HesaplamaDegisti(nullptr);
    // the body left out when there is nothing to declare is not checked
    BeyanimYokIsaretle();
    BEYAN->KayitKontrol(Onay, true);
}

void TYeniBazBeyanname::KayitGerceklestir()
{
    IslemIlerlemeSayisiAta(2);
    IslemIlerlet(u"Beyanname Kayıt Ediliyor..."_s, 1, 1);
    BeyanimYokIsaretle();
    const QString xml = BEYAN->XMLKodu();
    // A schema that is not there validates nothing: the row says so and is never passed as valid.
    fSonSemaSonucu.clear();
    if (!BEYAN->SemaDosyasiVar()) {
        SonSemaDurumu = TSemaKontrolDurumu::Dogrulanmadi;
        fSonSemaSonucu = u"%1 şema dosyası bulunamadı; beyanname doğrulanmadan kaydedildi."_s.arg(
            QDir::toNativeSeparators(BEYAN->DosyaAdi));
    } else {
        fSonSemaSonucu = BEYAN->SemaKontrol();
        // An empty answer means valid. An invalid declaration is stored all the same, with its
        // state in the row, and the user hears of it in KayitSonlandir.
        SonSemaDurumu = fSonSemaSonucu.isEmpty() ? TSemaKontrolDurumu::Gecerli : TSemaKontrolDurumu::Gecersiz;
    }
    QVariantMap ek;
    // The derived screen's extra columns are collected first, so they go into the same row write
    // as the text.
    BeyannameAlanlariniKaydet(ek);
    BeyannameSatiriYaz(Firma.GercekKod, Firma.Yil, Anahtar(), ui->aBeyanEdilecekBilgimYoktur->isChecked(), xml,
                       SonSemaDurumu, ek);
    // Set after the write: if that throws, the flag stays false and the closing step reports
    // nothing.
    fKaydedildi = true;
}

void TYeniBazBeyanname::KayitSonlandir()
{
    if (!fKaydedildi)
        return;
    BeyanGenelSayfasi::SemaSonucunuBildir(SonSemaDurumu, fSonSemaSonucu);
}

void YeniBeyanEkranlariniKaydet()
{
    // The factory template runs Olustur on the finished object, which a plain constructor call
    // would leave out.
    FormSinifiKaydet(TYeniBazBeyanname::staticMetaObject,
                     [](QWidget *s) { return YeniBeyanEkraniUret<TYeniBazBeyanname>(s); });
}
