/*
 * Runs a tax declaration screen from the choice of period to saving and sending. Olustur picks one
 * of two documents, fBeyan with its binder or BEYAN over a schema file, and later steps branch on
 * which pointer is set. A period choice leads through donemSecimiDegisti to the version, then to
 * the stored row or a new document, then to the computation. Saving goes through KayitBasla,
 * KayitGerceklestir and KayitSonlandir, which share fKaydedildi and the schema outcome. fKilit
 * silences the period boxes while code fills them, and fHesaplaniyor keeps field changes from
 * starting a computation.
 */
#include "declarations/ekran/BazBeyanname.h"
#include "BaglamaYollari.h"
#include "ui_BazBeyanname.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "common/xml/XmlBelge.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/BeyanKiti.h"
#include "declarations/Paket.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/ekran/BeyanGenelSayfasi.h"
#include "declarations/ekran/KodSecimListesi.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/XsdKontrolErisimi.h"
#include "framework/Islem.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/memData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>

#include <libxml/tree.h>

using namespace Qt::StringLiterals;
using BeyanGenelSayfasi::ComboDegeriSec;

namespace {

// The schema-driven adaptor names a member by its tags joined by '\'; the shared blocks' members are the same there.
QString xsdYolu(const char *yol)
{
    // A path a/b/c becomes a\b\c, so both kinds of document share one set of path constants.
    return QString::fromUtf8(yol).replace(u'/', u'\\');
}

// Returned by reference so that the setter can write it; an empty value means that XsdKlasoru
// falls back to the default folder.
QString &xsdKlasoruDegeri()
{
    static QString k;
    return k;
}

QString &ebynKlasoruDegeri()
{
    static QString k;
    return k;
}

// A code list read when its file is there; otherwise the document stays inactive.
void kodListesiAc(TXmlBelge &belge, const QString &dosya)
{
    // Closed before the file is looked for, so that a version without a list does not go on
    // answering from the list of the version before it.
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

// The capacity code of the text the firm screen stores ("Kanuni Temsilci  (Veli, Vasi, Kayyum)" ...); a text
// that names none is the taxpayer himself.
QString sifatKodu(const QString &metin)
{
    // Spaces are collapsed and letters raised by Turkish rules before comparing. "Kanuni Temsilci
    // (Veli, Vasi, Kayyum)" with its two spaces becomes "KANUNİ TEMSİLCİ (VELİ, ..." and matches
    // by its beginning, giving "temsilci".
    const QString t = TurkceBuyukHarfeCevir(metin.simplified());
    if (t.startsWith(u"MİRAS"_s))
        return u"mirasci"_s;
    if (t.startsWith(u"KANUNİ TEMSİLCİ"_s))
        return u"temsilci"_s;
    if (t.startsWith(u"VERGİ SORUMLUSU"_s))
        return u"sorumlu"_s;
    if (t == u"DİĞER"_s)
        return u"diger"_s;
    // The text may already be a code; it is tested and returned as it came, because t is in
    // capitals by now.
    if (BeyanGenelSayfasi::SifatDegeriMi(metin))
        return metin;
    return u"kendisi"_s;
}

} // namespace

TBazBeyanname::TBazBeyanname(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TBazBeyanname)
{
    ui->setupUi(this);
    setObjectName(u"BazBeyanname"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"BAZ BEYANNAME"_s, u"KDV 2 BEYANNAMESİ"_s);

    BeyanGenelSayfasi::SifatlariDoldur(ui->aSifat);
    BeyanGenelSayfasi::AyAdlariniDoldur(ui->aAy);
    BeyanGenelSayfasi::BolumBasliklariniAta({ui->grMukellef, ui->grSifat, ui->grDuzenleyen});
    // These three only mirror the choice made in aDonemTipi, aDonem and aDilimTipi;
    // donemBilgileriniGoster writes them, so the user must not.
    ui->aTip->setEnabled(false);
    ui->aAy->setEnabled(false);
    ui->aDilim->setEnabled(false);

    // Under this policy Qt builds the context menu from the widget's own actions, so addAction
    // below is all the copy command needs.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *kopyala = new QAction(u"XML Kodunu Kopyala"_s, this);
    kopyala->setObjectName(u"mnuXMLKodunuKopyala"_s);
    addAction(kopyala);
    connect(kopyala, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(XmlKodu()); });

    TIslemler *is = VelnaForm1->Islemler();
    // Preparing writes the identity boxes again from the firm's records, over anything typed
    // there; the computation is left to the closing hook so that it works on the refreshed boxes.
    is->Hazirla->OnGerceklestir = [this] {
        donemBilgileriniGoster();
        KimlikBilgileriniDoldur();
    };
    is->Hazirla->OnSonlandir = [this] { BeyannameyiHesapla(); };
    // KayitBasla turns a save down by clearing onay through the reference; the other two hooks
    // rely on fKaydedildi, which it resets.
    is->Kayit->OnBasla = [this](bool &onay) { KayitBasla(onay); };
    is->Kayit->OnGerceklestir = [this] { KayitGerceklestir(); };
    is->Kayit->OnSonlandir = [this] { KayitSonlandir(); };
    is->Sil->OnGerceklestir = [this] {
        if (BEYAN)
            BEYAN->Temizle();
        else if (fBeyan)
            fBeyan->Yeni();
        else
            return;
        // The tax office's name belongs to no document element, so emptying the document does not
        // reach it. DonemDegisti then fills the identity again when the taxpayer number is empty,
        // and recomputes.
        ui->aVdAdi->clear();
        DonemDegisti();
    };
    is->InterneteGonder->OnGerceklestir = [this] { InterneteGonder(); };
    is->Yazdir->OnGerceklestir = [this] {
        // over a schema file that sends nothing yet the print only prepares the tree: nothing is printed or shown
        if (BEYAN && !fTanim.XsdGonderilir) {
            BeyanimYokIsaretle();
            return;
        }
        const QString xml = XmlKodu();
        MesajKutusuGoster(xml, u"XML"_s, mrTamam1, Dugmeler({dgTamam}));
    };
    // A change of working period and a change of firm both start over from the default kind and
    // the working month, since the year, the stored row and the identity all depend on them.
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { calismaDonemiDegisti(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { calismaDonemiDegisti(); };

    // Filling or selecting from code raises the same signal as the user's click; fKilit tells them
    // apart, so that a refill does not open a declaration for each intermediate selection.
    connect(ui->aDonemTipi, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemTipiDegisti();
    });
    connect(ui->aDonem, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimiDegisti();
    });
    connect(ui->aDilimTipi, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimiDegisti();
    });
    // Text that is not a number converts to 0 and is looked up as such.
    connect(ui->aVdKodu, &QLineEdit::textChanged, this,
            [this](const QString &t) { ui->aVdAdi->setText(VergiDairesiBul(t.trimmed().toInt()).VergiDairesi_Adi); });
}

TBazBeyanname::~TBazBeyanname()
{
    // the adaptor's document goes before the controls bound to it
    delete BEYAN;
    BEYAN = nullptr;
    // The binder was built over a reference to *fBeyan, so it has to go before the document.
    fBaglayici.reset();
    fBeyan.reset();
    // Frees only the structure of pointers; the controls are children of this widget and are
    // deleted by the QWidget destructor afterwards.
    delete ui;
}

QString TBazBeyanname::XsdKlasoru()
{
    return xsdKlasoruDegeri().isEmpty() ? QDir(ProgramVeriKlasoru()).filePath(u"XSD"_s) : xsdKlasoruDegeri();
}

void TBazBeyanname::XsdKlasoruAta(const QString &klasor)
{
    // The folder is shared by every screen of the run; setting an empty string brings the default
    // back.
    xsdKlasoruDegeri() = klasor;
}

QString TBazBeyanname::EbynKlasoru()
{
    return ebynKlasoruDegeri().isEmpty() ? QDir(ProgramVeriKlasoru()).filePath(u"ebyn"_s) : ebynKlasoruDegeri();
}

void TBazBeyanname::EbynKlasoruAta(const QString &klasor)
{
    ebynKlasoruDegeri() = klasor;
}

// Has to be called after construction, as BeyanEkraniniKur does: Tanimlar and EkranaBagla are
// virtual, and from the base constructor the derived screen's overrides would not be reached.
void TBazBeyanname::Olustur()
{
    if (DonemTipleri.isEmpty())
        DonemTipleri = {bdtAylik};
    // This first call is needed to learn which kind of document to build and, for the binding one,
    // its class name.
    Tanimlar(fTanim);
    if (fTanim.XsdBelgesi) {
        xsdBelgesiniKur();
        return;
    }
    // There is nothing to create without a class name. BeyanEkraniniKur catches this, shows the
    // text and deletes the form.
    if (fTanim.BeyanSinifi.isEmpty())
        throw TBeyanEkraniHatasi(objectName() + u": BeyanSinifi atanmamış. (Tanimlar fonksiyonu hatası)"_s);
    fBeyan = TVelnaXML::Olustur(fTanim.BeyanSinifi);
    // The binder needs the document and the document needs the binder: it is built over *fBeyan
    // and then handed back through BaglantiAta.
    fBaglayici = std::make_unique<TBeyanBaglayici>(*fBeyan);
    fBeyan->BaglantiAta(fBaglayici.get());
    fBeyan->HataMesajiGosterici = [](const QString &baslik, const QString &mesaj) {
        MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
    };
    // Called a second time, now that fBeyan and the binder exist; an override must therefore stand
    // being run twice over the same fTanim.
    Tanimlar(fTanim);
    if (fTanim.GenelTag)
        genelBolumuBagla();
    EkranaBagla();
    // The screen's own overrides have run since the first check, and the period box needs at least
    // one kind to offer.
    if (DonemTipleri.isEmpty())
        DonemTipleri = {bdtAylik};
    fBaglayici->KontrolleriAyarla();
    // Runs while the text is being made: the root gets its schema reference first and the screen's
    // XmlOlusturuluyor follows, so an override sees the finished root and can still change it.
    fBeyan->XmlOlusturuluyor = [this](_xmlDoc *xml) {
        xmlNodePtr kok = xml ? xmlDocGetRootElement(xml) : nullptr;
        // A document with another root is passed on without the schema attributes. For a schema
        // named X_3 the location becomes X_3.xsd, a bare file name with no folder.
        if (kok && xmlStrEqual(kok->name, BAD_CAST "beyanname")) {
            // plain attributes by their written names: the declaration's writer puts attributes out as named
            const QByteArray sema = (fBeyan->XSDSemasi() + u".xsd"_s).toUtf8();
            xmlSetProp(kok, BAD_CAST "xmlns:xsi", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
            xmlSetProp(kok, BAD_CAST "xsi:noNamespaceSchemaLocation", BAD_CAST sema.constData());
        }
        XmlOlusturuluyor(xml);
    };
    if (ui->TabKontrol->count() > 1)
        ui->TabKontrol->setCurrentIndex(1);
    // The boxes must hold their entries before calismaDonemiDegisti selects among them.
    secimKutulariniDoldur();
    calismaDonemiDegisti();
}

void TBazBeyanname::genelBolumuBagla()
{
    // Mind the names: the hsv block is bound to the aDuzenleyen boxes, while the duzenleyen block
    // is bound to the aGonderen boxes, which are filled from the firm's accountant. Period and
    // capacity are absent here because donemOgeleriniYaz writes them into the tree by hand.
    const QList<QPair<const char *, QLineEdit *>> baglar = {
        {ebyn::genel::idari::vdKodu, ui->aVdKodu},
        {ebyn::genel::mukellef::vergiNo, ui->aMukellefVergiNo},
        {ebyn::genel::mukellef::tcKimlikNo, ui->aMukellefTCKimlikNo},
        {ebyn::genel::mukellef::soyadi, ui->aMukellefSoyadi},
        {ebyn::genel::mukellef::adi, ui->aMukellefAdi},
        {ebyn::genel::mukellef::ticSicilNo, ui->aMukellefTicSicilNo},
        {ebyn::genel::mukellef::eposta, ui->aMukellefEPosta},
        {ebyn::genel::mukellef::alanKodu, ui->aMukellefAlanKodu},
        {ebyn::genel::mukellef::telNo, ui->aMukellefTelNo},
        {ebyn::genel::hsv::vergiNo, ui->aDuzenleyenVergiNo},
        {ebyn::genel::hsv::tcKimlikNo, ui->aDuzenleyenTcKimlikNo},
        {ebyn::genel::hsv::adi, ui->aDuzenleyenAdi},
        {ebyn::genel::hsv::soyadi, ui->aDuzenleyenSoyadi},
        {ebyn::genel::hsv::ticSicilNo, ui->aDuzenleyenTicSicilNo},
        {ebyn::genel::hsv::eposta, ui->aDuzenleyenEPosta},
        {ebyn::genel::hsv::alanKodu, ui->aDuzenleyenAlanKodu},
        {ebyn::genel::hsv::telNo, ui->aDuzenleyenTelNo},
        {ebyn::genel::duzenleyen::vergiNo, ui->aGonderenVergiNo},
        {ebyn::genel::duzenleyen::tcKimlikNo, ui->aGonderenTcKimlikNo},
        {ebyn::genel::duzenleyen::adi, ui->aGonderenAdi},
        {ebyn::genel::duzenleyen::soyadi, ui->aGonderenSoyadi},
        {ebyn::genel::duzenleyen::ticSicilNo, ui->aGonderenTicSicilNo},
        {ebyn::genel::duzenleyen::eposta, ui->aGonderenEPosta},
        {ebyn::genel::duzenleyen::alanKodu, ui->aGonderenAlanKodu},
        {ebyn::genel::duzenleyen::telNo, ui->aGonderenTelNo},
    };
    for (const auto &b : baglar) {
        // an element the binding does not have stays unbound
        try {
            fBaglayici->Bagla(QString::fromUtf8(b.first), b.second);
        } catch (const TBildirimHatasi &) {
        }
    }
}

void TBazBeyanname::secimKutulariniDoldur()
{
    BeyanGenelSayfasi::DonemTipleriniDoldur(DonemTipleri, ui->aDonemTipi, ui->aTip, ui->aDilimTipi, ui->aDilim);
}

QString TBazBeyanname::donemTipiMetni() const
{
    // The entry's data, not its visible text: keys such as "aylik", "3aylik" or "15gunluk", which
    // the code compares literally. With nothing selected the result is an empty string.
    return ui->aDonemTipi->currentData().toString();
}

// The kind is chosen first because donemTipiDegisti refills the list of periods; only after that
// can the working month's period be selected. Both selections are made under fKilit, and the
// closing call opens the declaration for the final choice.
void TBazBeyanname::calismaDonemiDegisti()
{
    if (!fBeyan && !BEYAN)
        return;
    fKilit = true;
    ComboDegeriSec(ui->aDonemTipi, fTanim.DefaultBeyanTipi);
    fKilit = false;
    donemTipiDegisti();
    fKilit = true;
    ComboDegeriSec(ui->aDonem, BeyanGenelSayfasi::CalismaAyininDonemi(donemTipiMetni()));
    fKilit = false;
    donemSecimiDegisti();
}

void TBazBeyanname::donemTipiDegisti()
{
    const QString tip = donemTipiMetni();
    // The caller's lock is kept and put back. When called under a lock the method only refills the
    // list, and opening the period is left to the caller.
    const bool kilit = fKilit;
    fKilit = true;
    BeyanGenelSayfasi::DonemleriDoldur(ui->aDonem, tip);
    fKilit = kilit;
    if (!fKilit)
        donemSecimiDegisti();
}

QDate TBazBeyanname::BeyanSonVerilmeTarihi(int VerildigiGun, qint16 AyArtisi, const QDate &BeyanBaslangicDonemi)
{
    return BeyanSonVerilmeGunu({AyArtisi, qint16(VerildigiGun)}, BeyanBaslangicDonemi);
}

// Identifies the stored row, and is also the place to ask for the slice: Dilim is usable under any
// kind, whereas aDilimTipi keeps its last choice while hidden.
TBeyannameAnahtari TBazBeyanname::Anahtar() const
{
    return BeyannameAnahtari(fTanim.BeyanTuru, DonemTipiKodu(donemTipiMetni()), ui->aDonem->currentData().toInt(),
                             TDonemBicimi::Ay, ui->aDilimTipi->currentData().toInt());
}

// Chooses a period from code. The kind goes first, as it decides which periods the list offers;
// slice and period are then set under one lock, so that they are opened together. A dilim of 0
// leaves the slice box as it is.
void TBazBeyanname::DonemSec(TBeyannameDonemTipiSecenegi tip, int donem, int dilim)
{
    fKilit = true;
    ComboDegeriSec(ui->aDonemTipi, DonemTipiDegerMetni(tip));
    fKilit = false;
    donemTipiDegisti();
    fKilit = true;
    if (dilim > 0)
        ComboDegeriSec(ui->aDilimTipi, dilim);
    ComboDegeriSec(ui->aDonem, donem);
    fKilit = false;
    donemSecimiDegisti();
}

void TBazBeyanname::donemSecimiDegisti()
{
    if (!fBeyan && !BEYAN)
        return;
    // Remembered before anything is opened, so that the user returns to the page he was on after
    // the document has been replaced.
    QWidget *sayfa = ui->TabKontrol->currentWidget();
    // No selection reads as 0: nothing is opened then, and only the period boxes are refreshed.
    const int donem = ui->aDonem->currentData().toInt();
    if (donem > 0) {
        // a slice left in the hidden box under another kind neither keys the row nor moves the start
        const int gun = Anahtar().Dilim == 2 ? 15 : 1;
        const QDate baslangic(Firma.Yil, donem, gun);
        // The version is looked up by the last filing day, not by the period itself, so a form
        // that changes between the two is taken in its later version.
        const QDate son =
            BeyanSonVerilmeTarihi(fTanim.SonVerilisTarihi.AyinKacinda, fTanim.SonVerilisTarihi.KacAySonra, baslangic);
        // The schema path ends here because xsdSurumunuAc opens the row and computes by itself.
        // The period boxes are bound there, so they are shown again after the opening.
        if (BEYAN) {
            XMLVersiyon = qMax(1, BeyannameVersiyonuBul(fTanim.BeyanKodu, son));
            xsdSurumunuAc(fTanim.BeyanKodu + u"_"_s + QString::number(XMLVersiyon));
            donemBilgileriniGoster();
            BeyanGenelSayfasi::SayfayiGeriGetir(ui->TabKontrol, sayfa, ui->TabGenelBilgiler);
            return;
        }
        versiyonListesiniDenetle();
        // An answer below 1 is raised to 1, so 0 gives version 1 and the screen can still be
        // shown; versiyonListesiYok keeps a guessed version from being saved or sent.
        XMLVersiyon = qMax(1, BeyannameVersiyonuBul(fTanim.BeyanKodu, son));
        // The order matters: the schema is set before Yeni starts the document, the stored row is
        // read into it next, and DonemDegisti computes over what was read.
        fBeyan->SetXSDSemasi(fTanim.BeyanKodu + u"_"_s + QString::number(XMLVersiyon));
        ui->aVersiyonNo->setText(u"VER."_s + fBeyan->XSDSemasi());
        fBeyan->Yeni();
        BeyannameyiAc();
        DonemDegisti();
    }
    donemBilgileriniGoster();
    BeyanGenelSayfasi::SayfayiGeriGetir(ui->TabKontrol, sayfa, ui->TabGenelBilgiler);
}

void TBazBeyanname::versiyonListesiniDenetle()
{
    // Told once a run for a code folder, not at every period the user picks; a list that turns up again re-arms it.
    static QString uyarilanKlasor;
    // The remembered folder is static and so common to all screens: a second screen over the same
    // folder stays quiet, while another folder is reported anew.
    const QString klasor = KodDosyalariKlasoru();
    if (!BeyanVersiyonListesiDosyalari().isEmpty()) {
        uyarilanKlasor.clear();
        return;
    }
    if (uyarilanKlasor == klasor)
        return;
    uyarilanKlasor = klasor;
    MesajKutusuGoster(VersiyonListesiYokMesaji(klasor), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

QString TBazBeyanname::VersiyonListesiYokMesaji(const QString &klasor) const
{
    // The four texts go in through one arg call, which replaces all the places at once; a folder
    // name that itself contains %3 is therefore left alone.
    return u"Geçerli beyanname listesi (%1) \"%2\" klasöründe bulunamadı; dönemin beyanname sürümü bilinmeden %3 "
           "beyannamesi kaydedilmez ve gönderilmez. İdarenin e-beyanname dosyalarını Beyannameler menüsündeki "
           "\"%4\" komutuyla alınız."_s.arg(BeyanVersiyonListesiDeseni(), QDir::toNativeSeparators(klasor),
                                            fTanim.BeyanKodu, QString::fromUtf16(kBeyanKitiKomutu));
}

// True means that the list is missing and the caller must stop. Unlike versiyonListesiniDenetle it
// speaks up each time, since it answers a save or a send.
bool TBazBeyanname::versiyonListesiYok()
{
    // without the list the period's version is unknown: version 1 would be a guess the tax office refuses
    if (!BeyanVersiyonListesiDosyalari().isEmpty())
        return false;
    MesajKutusuGoster(VersiyonListesiYokMesaji(KodDosyalariKlasoru()), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return true;
}

void TBazBeyanname::donemBilgileriniGoster()
{
    const QString tip = donemTipiMetni();
    const bool dilimli = tip == u"15gunluk"_s;
    ui->lyDilimTipi->setVisible(dilimli);
    ui->aDilimTipi->setVisible(dilimli);
    ui->aDilim->setVisible(dilimli);
    // over a schema file the period boxes of the general page are bound: their values are written quietly, and the
    // slice only under its kind
    const QSignalBlocker b1(BEYAN ? ui->aTip : nullptr), b2(BEYAN ? ui->aAy : nullptr),
        b3(BEYAN ? ui->aDilim : nullptr), b4(BEYAN ? ui->aYil : nullptr);
    // The blockers above get a null pointer on the binding path, where QSignalBlocker does
    // nothing; over a schema file they last until the method returns.
    ComboDegeriSec(ui->aTip, tip);
    ComboDegeriSec(ui->aAy, ui->aDonem->currentData());
    // The slice is carried over by index, so aDilim and aDilimTipi must list their entries in the
    // same order. Over a schema file an unsliced kind gets index -1, an empty box.
    ui->aDilim->setCurrentIndex(!BEYAN || Anahtar().Dilim > 0 ? ui->aDilimTipi->currentIndex() : -1);
    if (tip == u"aylik"_s)
        ui->dxaAy->setText(u"Ay :"_s);
    else if (tip == u"3aylik"_s)
        ui->dxaAy->setText(u"Başlangıç Ayı :"_s);
    ui->aYil->setText(QString::number(Firma.Yil));
}

void TBazBeyanname::KimlikBilgileriniDoldur()
{
    // The office code is written with at least six digits, zeros in front: 1234 becomes "001234".
    const QString vd = u"%1"_s.arg(Firma.Genel.VergiDairesiKodu, 6, 10, QLatin1Char('0'));
    ui->aVdKodu->setText(vd);
    // Has to follow the code: setting aVdKodu triggers the look-up that writes aVdAdi, and the
    // name kept with the firm is meant to stand.
    ui->aVdAdi->setText(Firma.Genel.VergiDairesi);
    ui->aMukellefVergiNo->setText(Firma.Genel.VergiNo);
    ui->aMukellefTCKimlikNo->setText(Firma.Genel.TCKimlikNo);
    // a company's first name field is its title, shown as the surname: as the text path writes it
    const QString soyadi = Firma.Genel.Sirket ? Firma.Genel.Adi : Firma.Genel.Soyadi;
    const QString adi = Firma.Genel.Sirket ? Firma.Genel.Soyadi : Firma.Genel.Adi;
    ui->aMukellefSoyadi->setText(TurkceBuyukHarfeCevir(soyadi));
    ui->aMukellefAdi->setText(TurkceBuyukHarfeCevir(adi));
    ui->aMukellefTicSicilNo->setText(Firma.Genel.TicaretSicilNo);
    ui->aMukellefEPosta->setText(Firma.Iletisim.IsIletisim.ePosta);
    ui->aMukellefAlanKodu->setText(Firma.Iletisim.IsIletisim.Telefon1.Alan);
    ui->aMukellefTelNo->setText(Firma.Iletisim.IsIletisim.Telefon1.No);

    const TFBBeyanSifati &b = Firma.Beyanname.BeyannameSifati;
    QString sifat = sifatKodu(b.Sifat);
    if (BEYAN) {
        // the capacity as the firm keeps its text
        const int i = b.Sifat.isEmpty() ? 0 : ui->aSifat->findText(b.Sifat.simplified(), Qt::MatchStartsWith);
        ui->aSifat->setCurrentIndex(i >= 0 ? i : 0);
        // Read back from the box, so that the choice below follows what is really selected and not
        // what sifatKodu made of the text.
        sifat = ui->aSifat->currentData().toString();
    } else {
        ComboDegeriSec(ui->aSifat, sifat);
    }
    // Someone acting for himself is described by the firm's own record; under the other capacities
    // the details come from the person stored with the capacity.
    if (sifat == u"kendisi"_s) {
        ui->aDuzenleyenVergiNo->setText(Firma.Genel.VergiNo);
        ui->aDuzenleyenTcKimlikNo->setText(Firma.Genel.TCKimlikNo);
        ui->aDuzenleyenAdi->setText(BEYAN ? TurkceBuyukHarfeCevir(adi) : adi);
        ui->aDuzenleyenSoyadi->setText(TurkceBuyukHarfeCevir(soyadi));
        ui->aDuzenleyenAlanKodu->setText(Firma.Iletisim.IsIletisim.Telefon1.Alan);
        ui->aDuzenleyenTelNo->setText(Firma.Iletisim.IsIletisim.Telefon1.No);
    } else {
        TAdiSOyadi ad;
        // The representative is stored as one full name, while the form has separate boxes for
        // name and surname.
        AdSoyadAyir(b.AdiSoyadi, 30, ad);
        ui->aDuzenleyenVergiNo->setText(b.VergiNo);
        ui->aDuzenleyenTcKimlikNo->setText(b.TCKimlikNo);
        ui->aDuzenleyenAdi->setText(TurkceBuyukHarfeCevir(ad.Adi));
        ui->aDuzenleyenSoyadi->setText(TurkceBuyukHarfeCevir(ad.Soyadi));
        ui->aDuzenleyenAlanKodu->setText(b.TelefonNo.Alan);
        ui->aDuzenleyenTelNo->setText(b.TelefonNo.No);
    }
    // Over a schema file these two come from the firm under every capacity; on the binding path
    // they are not touched here.
    if (BEYAN) {
        ui->aDuzenleyenTicSicilNo->setText(Firma.Genel.TicaretSicilNo);
        ui->aDuzenleyenEPosta->setText(Firma.Iletisim.IsIletisim.ePosta);
    }
    // The accountant fills the aGonderen boxes, with his chamber number in the registry number's
    // place.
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

void TBazBeyanname::DonemDegisti()
{
    // Only an empty taxpayer number brings in the firm's current identity, so a stored declaration
    // keeps the one it was saved with.
    if (ui->aMukellefVergiNo->text().trimmed().isEmpty())
        KimlikBilgileriniDoldur();
    BeyannameyiHesapla();
    if (BEYAN)
        BEYAN->HesaplamaDegisti(nullptr);
}

void TBazBeyanname::AlanlariTemizle()
{
    ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
    BeyannameyiHesapla();
}

void TBazBeyanname::BeyannameyiAc()
{
    if (BEYAN) {
        xsdBeyannamesiniAc();
        return;
    }
    // Filling the boxes raises textChanged on the hooked edits; the flag holds their computations
    // back until all the values are in. DonemDegisti computes afterwards.
    fHesaplaniyor = true;
    QVariantMap satir;
    const TBeyannameAnahtari a = Anahtar();
    // The row is read only under a valid key; an invalid one counts as a declaration not saved
    // yet.
    const bool var = a.Gecerli() && BeyannameSatiriOku(Firma.GercekKod, Firma.Yil, a, satir);
    if (!var) {
        // Yeni comes before the identity, which would otherwise be written into the document about
        // to be replaced.
        fBeyan->Yeni();
        KimlikBilgileriniDoldur();
        // Null tells the screen that there is no stored row, so an override has to test the
        // pointer before reading from it.
        BeyannameAlanlariniOku(nullptr);
        ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
    } else {
        const QString xml = satir.value(u"XML_DOSYA"_s).toString();
        fBeyan->AcKod(xml);
        bool bos = false;
        // The mere presence of the element directly under the root means that nothing is declared;
        // its content is not looked at. A text that gave no tree leaves the box unticked.
        if (xmlNodePtr kok = fBeyan->XML() ? xmlDocGetRootElement(fBeyan->XML()) : nullptr)
            for (xmlNodePtr c = kok->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST beyanname::beyanimYok))
                    bos = true;
        ui->aBeyanEdilecekBilgimYoktur->setChecked(bos);
        // the capacity the declaration was saved with
        if (TXmlOge *sifat = fBeyan->beyanname()->Oge(QString::fromUtf8(ebyn::genel::hsv::sifat)))
            ComboDegeriSec(ui->aSifat, sifat->Deger().toString());
        BeyannameAlanlariniOku(&satir);
    }
    fHesaplaniyor = false;
    // Looked up directly, because textChanged is not raised when the loaded code equals the one
    // already in the box.
    ui->aVdAdi->setText(VergiDairesiBul(ui->aVdKodu->text().trimmed().toInt()).VergiDairesi_Adi);
}

// Carries the "nothing to declare" box into the tree, and so has to run before each writing.
// Ticked, the element's minimum count is "1", which gets it written, and the body is marked as not
// to be saved; unticked, the count is "0" and the mark is taken off.
void TBazBeyanname::BeyanimYokIsaretle()
{
    TXmlOge *kok = BEYAN ? BEYAN->Oge() : fBeyan ? fBeyan->beyanname() : nullptr;
    if (!kok)
        return;
    const bool bos = ui->aBeyanEdilecekBilgimYoktur->isChecked();
    if (TXmlNesne *b = kok->Bul(QString::fromUtf8(beyanname::beyanimYok)); b && b->OgeMi())
        b->OgeMi()->Ozellikler.MinTekrar = bos ? u"1"_s : u"0"_s;
    // Only this one bit is set or cleared, so the section's other options survive. A document
    // without such a section is left as it is.
    if (TXmlNesne *o = kok->Bul(QString::fromUtf8(beyanname::ozel::yol))) {
        if (bos)
            o->Secenekler |= xosKayitEdilmeyecek;
        else
            o->Secenekler &= ~xosKayitEdilmeyecek;
    }
}

void TBazBeyanname::donemOgeleriniYaz()
{
    // the period and capacity go into the tree from the choice, not from the read-only combos
    TXmlOge *k = fBeyan->beyanname();
    // An element that the version does not have is skipped, and the remaining ones are still
    // written.
    auto yaz = [k](const QString &yol, const QVariant &deger) {
        try {
            k->Oge(yol)->SetDeger(deger);
        } catch (const TBildirimHatasi &) {
        }
    };
    yaz(QString::fromUtf8(ebyn::genel::idari::donem::tip), donemTipiMetni());
    yaz(QString::fromUtf8(ebyn::genel::idari::donem::yil), Firma.Yil);
    yaz(QString::fromUtf8(ebyn::genel::idari::donem::ay), ui->aDonem->currentData().toInt());
    const int dilim = Anahtar().Dilim;
    // An unsliced kind writes an empty value, so that a slice left from an earlier choice does not
    // stay in the tree: 2 is written as 2, 0 as nothing.
    yaz(QString::fromUtf8(ebyn::genel::idari::donem::dilim), dilim > 0 ? QVariant(dilim) : QVariant());
    yaz(QString::fromUtf8(ebyn::genel::hsv::sifat), ui->aSifat->currentData().toString());
}

// Not a mere reader: it brings the mark, and on the binding path the period and capacity, into the
// tree before making the text. Without a document the text is empty.
QString TBazBeyanname::XmlKodu()
{
    if (BEYAN) {
        if (!BEYAN->Oge())
            return {};
        BeyanimYokIsaretle();
        return BEYAN->XMLKodu();
    }
    if (!fBeyan)
        return {};
    BeyanimYokIsaretle();
    donemOgeleriniYaz();
    return fBeyan->KaydetKod();
}

void TBazBeyanname::SekmeGorunurlugunuAyarla(QWidget *Sekme, const QList<QWidget *> &Kontroller)
{
    const int i = ui->TabKontrol->indexOf(Sekme);
    if (i < 0)
        return;
    // Taken before the tab is hidden, since hiding the current tab moves the current index.
    const bool aktifti = ui->TabKontrol->currentIndex() == i;
    bool gorunur = false;
    // isHidden tells whether the control itself was hidden; isVisible would also be false for
    // controls on a page that is merely not in front. Null entries are skipped, and an empty list
    // hides the tab.
    for (QWidget *k : Kontroller)
        if (k && !k->isHidden())
            gorunur = true;
    ui->TabKontrol->setTabVisible(i, gorunur);
    if (aktifti && i > 0 && ui->TabKontrol->isTabVisible(i - 1))
        ui->TabKontrol->setCurrentIndex(i - 1);
}

// Kosul describes the error, not the good case. The first error clears Onay and later calls then
// return at once, so a row of checks shows one message and focuses one field.
void TBazBeyanname::Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, const QString &Mgs, bool Kosul)
{
    if (!Kosul || !Onay)
        return;
    MesajKutusuGoster(Mgs, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    Onay = false;
    if (FocusAlani)
        FocusAlani->setFocus();
}

void TBazBeyanname::KayitBasla(bool &Onay)
{
    // Reset at the start, so that a save refused now does not report the outcome of the one before
    // it.
    fKaydedildi = false;
    if (Onay && versiyonListesiYok()) {
        Onay = false;
        return;
    }
    if (BEYAN) {
        xsdKayitBasla(Onay);
        return;
    }
    if (Onay && ui->aBeyanEdilecekBilgimYoktur->isChecked() && !BeyanGenelSayfasi::BeyanimYokOnaylandi())
        Onay = false;
    // The helper gives the condition before the message while this overload takes the message
    // first; the lambda swaps them.
    BeyanGenelSayfasi::KimlikNumaralariniDenetle(
        {ui->aMukellefVergiNo, ui->aMukellefTCKimlikNo, ui->aDuzenleyenVergiNo, ui->aDuzenleyenTcKimlikNo,
         ui->aGonderenVergiNo, ui->aGonderenTcKimlikNo},
        [&](QWidget *odak, bool bos, const QString &mesaj) { Beyanname_KontrolMesaji(Onay, odak, mesaj, bos); });
    if (Onay) {
        // the body left out when there is nothing to declare is not checked; the empty element has no value to
        // check
        BeyanimYokIsaretle();
        // Lowered to "0" for the check only; XmlKodu calls BeyanimYokIsaretle again in
        // KayitGerceklestir and so restores the mark before the text is written.
        TXmlNesne *b = fBeyan->beyanname()->Bul(QString::fromUtf8(beyanname::beyanimYok));
        if (b && b->OgeMi())
            b->OgeMi()->Ozellikler.MinTekrar = u"0"_s;
        // Period and capacity are not bound to boxes on this path, so they must be in the tree
        // before it is checked.
        donemOgeleriniYaz();
        fBeyan->KayitKontrol(Onay, true);
    }
    BeyannameyiHesapla();
}

void TBazBeyanname::KayitGerceklestir()
{
    if (BEYAN) {
        xsdKayitGerceklestir();
        return;
    }
    const QString xml = XmlKodu();
    fSonXml = xml;
    // the schema check runs before the row is written, so that the row keeps its outcome
    const QString xsd = QDir(XsdKlasoru()).filePath(fBeyan->XSDSemasi() + u".xsd"_s);
    fSonSemaSonucu.clear();
    // A missing schema does not stop the save; the row is stored as not validated and the user is
    // told why at the end.
    if (!QFileInfo::exists(xsd)) {
        SonSemaDurumu = TSemaKontrolDurumu::Dogrulanmadi;
        fSonSemaSonucu =
            u"%1 şema dosyası bulunamadı; beyanname doğrulanmadan kaydedildi."_s.arg(QDir::toNativeSeparators(xsd));
    } else {
        // The check gets UTF-8 bytes, so the heading has to name that encoding: "ş" is two bytes
        // in UTF-8 and would be read as two other characters under ISO-8859-9. Only this copy is
        // altered; the row keeps the text as made.
        QString metin = xml;
        metin.replace(u"encoding=\"ISO-8859-9\""_s, u"encoding=\"UTF-8\""_s);
        fSonSemaSonucu = XmlMetniniDogrula(metin.toUtf8(), xsd);
        // An empty result is the sign of a valid document; anything else is the list of
        // complaints.
        SonSemaDurumu = fSonSemaSonucu.isEmpty() ? TSemaKontrolDurumu::Gecerli : TSemaKontrolDurumu::Gecersiz;
    }
    QVariantMap ek;
    // The screen adds its own columns to the map before the row is written, and gets them back
    // through BeyannameAlanlariniOku.
    BeyannameAlanlariniKaydet(ek);
    // The row is written whatever the schema check said; an invalid declaration is kept together
    // with its state.
    BeyannameSatiriYaz(Firma.GercekKod, Firma.Yil, Anahtar(), ui->aBeyanEdilecekBilgimYoktur->isChecked(), xml,
                       SonSemaDurumu, ek);
    // Set last, so that an exception on the way leaves it false and KayitSonlandir stays silent.
    fKaydedildi = true;
}

void TBazBeyanname::KayitSonlandir()
{
    // a refused or failed save has nothing to report here
    if (!fKaydedildi)
        return;
    BeyanGenelSayfasi::SemaSonucunuBildir(SonSemaDurumu, fSonSemaSonucu);
}

// Joins code, version, year and month of the period's end, user and time with underscores. Code X
// in version 2, for a quarter ending in June, starts with X_2_ followed by the year and 06.
QString TBazBeyanname::PaketAdi(const QString &kod, int versiyon, const QDate &donemSonu, const QString &kullaniciKodu,
                                const QDateTime &an)
{
    // The user code is cut to 15 characters first; the conversion of Turkish letters and the
    // cleaning for file names work on what remains.
    const QString kullanici = TBeyanPaketi::AdBileseni(TurkceHarfleriLatineCevir(kullaniciKodu.left(15)));
    return u"%1_%2_%3_%4_%5.zip"_s.arg(kod).arg(versiyon).arg(donemSonu.toString(u"yyyyMM"_s), kullanici,
                                                              an.toString(u"yyyyMMdd_HHmmss"_s));
}

namespace {
// An invalid time, which is also the initial state, means that the clock is used; assigning an
// invalid one goes back to it.
QDateTime &sabitZaman()
{
    static QDateTime an;
    return an;
}
} // namespace

QDateTime TBazBeyanname::GonderimZamani()
{
    return sabitZaman().isValid() ? sabitZaman() : QDateTime::currentDateTime();
}

void TBazBeyanname::GonderimZamaniAta(const QDateTime &an)
{
    sabitZaman() = an;
}

// Gives the first and last day of the chosen period, starting from the whole month and widening or
// narrowing it by kind; a kind not named below keeps the month.
void TBazBeyanname::DonemTarihleri(QDate &bas, QDate &bit) const
{
    const QString tip = donemTipiMetni();
    // With nothing selected the 0 is raised to 1, so the dates stay valid and January is used.
    const int ay = qBound(1, ui->aDonem->currentData().toInt(), 12);
    const QDate ayBasi(Firma.Yil, ay, 1);
    bas = ayBasi;
    // One day before the first of the next month, which gets the length of each month right,
    // February in leap years included.
    bit = ayBasi.addMonths(1).addDays(-1);
    if (tip == u"3aylik"_s) {
        // Integer division finds the quarter's first month: for month 5, (5 - 1) / 3 is 1, times 3
        // plus 1 is 4, so the period runs from 1 April to 30 June.
        bas = QDate(Firma.Yil, (ay - 1) / 3 * 3 + 1, 1);
        bit = bas.addMonths(3).addDays(-1);
    } else if (tip == u"6aylik"_s) {
        // Month 9 gives 7, so the half-year runs from 1 July to 31 December.
        bas = QDate(Firma.Yil, ay <= 6 ? 1 : 7, 1);
        bit = bas.addMonths(6).addDays(-1);
    } else if (tip == u"yillik"_s) {
        bas = QDate(Firma.Yil, 1, 1);
        bit = QDate(Firma.Yil, 12, 31);
    } else if (tip == u"15gunluk"_s) {
        // slice 1 the 1st to the 15th, slice 2 the 16th to the month's end
        if (Anahtar().Dilim == 2)
            bas = QDate(Firma.Yil, ay, 16);
        else
            bit = QDate(Firma.Yil, ay, 15);
    }
}

void TBazBeyanname::InterneteGonder()
{
    if (versiyonListesiYok())
        return;
    if (BEYAN && !fTanim.XsdGonderilir) {
        MesajKutusuGoster(u"Bu bölüm hazırlık aşamasındadır."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    // Over a schema file the adaptor exists even when the schema could not be loaded, so its root
    // is tested; on the other path the document itself is.
    if (BEYAN ? !BEYAN->Oge() : !fBeyan)
        return;
    const QString klasor = BeyanCalismaKlasoru();
    // Emptied before packing, so that an earlier declaration's files do not lie beside the new
    // one.
    XmlBeyanKlasorunuBosalt(klasor);
    QDate bas, bit;
    DonemTarihleri(bas, bit);
    const QString ad = PaketAdi(fTanim.BeyanKodu, XMLVersiyon, bit, AktifKullanici.KullaniciKodu, GonderimZamani());
    TBeyanPaketi paket;
    paket.ProgramKlasoru = klasor;
    if (BEYAN) {
        // The package is made from the document on the screen, not from the stored row, so the
        // mark must be current here too.
        BeyanimYokIsaretle();
        paket.Xml = BEYAN->XMLBaytlari();
    } else {
        // Called for its effect on the tree, the text is dropped: KaydetBaytlar then writes a
        // document that carries the mark, the period and the capacity.
        XmlKodu();
        paket.Xml = fBeyan->KaydetBaytlar();
    }
    QString yol;
    try {
        yol = paket.Paketle(ad, Firma.Genel.VergiDairesiKodu, Firma.Genel.TCKimlikVergiNo, fTanim.BeyanKodu,
                            XMLVersiyon, bas, bit);
    } catch (const TPaketHatasi &h) {
        // The list is local and passed by address, so it has to live until the message box
        // returns. Nothing is sent after a packing error.
        const QStringList ayrinti{h.Ayrinti};
        MesajKutusuGoster(h.Mesaj, u"HATA"_s, mrProblem, Dugmeler({dgTamam}), dgTamam, &ayrinti);
        return;
    }
    {
        // The guard is declared after gib and therefore destroyed first, while the session it
        // refers to still exists.
        TGib gib;
        // logged out once, however the upload ends
        const TGibSorguKorumasi cikis(&gib, nullptr);
        const TGibPaketGonderimSonucu s = PaketDosyasiniGonder(gib, Firma.GercekKod, Firma.Yil, yol, true);
        // An upload that succeeded can still end in another package state; only 3 gets the plain
        // success text, and the others are shown with their number and message.
        if (s.Basarili && s.PaketDurumu == 3) {
            MesajKutusuGoster(ad + u" isimli paket başarıyla gönderilmiştir."_s, u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
        } else if (s.Basarili) {
            const QStringList satirlar{u"Paket Durumu : "_s + QString::number(s.PaketDurumu), s.Mesaj};
            MesajKutusuGoster(ad + u" isimli paketin gönderim işlemi aşağıdaki şekilde sonuçlanmıştır."_s,
                              u"Dikkat !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam, &satirlar);
        } else {
            // the reason, when the upload gives one (a failed transport, an unreadable file)
            const QStringList neden{s.Mesaj};
            MesajKutusuGoster(u"Paket gönderimi başarısız !"_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam,
                              s.Mesaj.isEmpty() ? nullptr : &neden);
        }
    }
}

// Takes over the form: if Olustur reports a screen error, the form is deleted and null returned,
// so the caller must test the result and not use f again. Other exceptions pass through.
QWidget *BeyanEkraniniKur(TBazBeyanname *f)
{
    // The class name without its first letter: TBazBeyanname becomes BazBeyanname. It is set
    // before Olustur, whose error text begins with the object name.
    f->setObjectName(QString::fromLatin1(f->metaObject()->className()).mid(1));
    try {
        f->Olustur();
    } catch (const TBeyanEkraniHatasi &e) {
        delete f;
        MesajKutusuGoster(e.Mesaj, u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        return nullptr;
    }
    return f;
}

void BeyanEkranlariniKaydet()
{
    FormSinifiKaydet(TKodSecimListesi_Sanal::staticMetaObject,
                     [](QWidget *s) { return new TKodSecimListesi_Sanal(s); });
    FormSinifiKaydet(TBazBeyanname::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TBazBeyanname>(s); });
}

void TBazBeyanname::Beyanname_AlanHesapla(TvxCurrencyEdit *Alan, Currency Deger)
{
    if (!Alan)
        return;
    // A hidden field is emptied instead of filled, so that no amount stays in a box the user
    // cannot see.
    if (KontrolGorunurMu(Alan))
        Alan->setEditValue(QVariant::fromValue(Deger));
    else
        Alan->clear();
}

Currency TBazBeyanname::EValue(TvxCurrencyEdit *Alan)
{
    Currency c;
    // A null field, or text that cannot be read as an amount, gives a default Currency, so sums
    // need no test of their own.
    return Alan && ParaMetniOku(Alan->text().trimmed(), c) ? c : Currency();
}

void TBazBeyanname::HesaplamaAlanlariniBagla()
{
    // Only edits enabled at this moment are hooked, so the enabled states must be settled before
    // the call. The unique connection lets it be called again without computing twice for one
    // change.
    for (TvxCurrencyEdit *e : findChildren<TvxCurrencyEdit *>())
        if (KontrolAktifMi(e))
            connect(e, &QLineEdit::textChanged, this, &TBazBeyanname::alanDegisti, Qt::UniqueConnection);
}

void TBazBeyanname::alanDegisti()
{
    // the computation writes computed edits, which are not hooked; the guard keeps a screen's own writes quiet
    if (fHesaplaniyor)
        return;
    fHesaplaniyor = true;
    BeyannameyiHesapla();
    fHesaplaniyor = false;
}

// ---- the screens over a schema file ------------------------------------------------------------------------------

void TBazBeyanname::xsdBelgesiniKur()
{
    using XsdAdaptor::TVelnaXmlAdaptor;
    // The access object comes first because the adaptor is given a bare pointer to it; the screen
    // goes on owning it.
    fErisim = std::make_unique<TXsdKontrolErisimi>();
    fDocKodlar = std::make_unique<TXmlBelge>();
    fDocBeyan = std::make_unique<TXmlBelge>();
    BEYAN = new TVelnaXmlAdaptor(this);
    BEYAN->setObjectName(u"BEYAN"_s);
    BEYAN->AnaKontrol = this;
    BEYAN->Element = u"beyanname"_s;
    BEYAN->Erisim = fErisim.get();
    BEYAN->MesajGoster = [](const QString &baslik, const QString &mesaj) {
        MesajKutusuGoster(mesaj, baslik, mrDikkat1, Dugmeler({dgTamam}));
    };
    // Connected before KontrolleriBagla is called below, so that the first binding already finds
    // its handler.
    connect(BEYAN, &TVelnaXmlAdaptor::OnKontrolleriBagla, this, [this] { xsdKontrolleriniBagla(); });
    // Code and version are read when the save happens, not now: after a change to version 3, code
    // X is written as X_3.
    connect(BEYAN, &TVelnaXmlAdaptor::OnKaydediliyor, this,
            [this] { BEYAN->Alan_Yaz(xsdYolu(beyanname::kodVer), fTanim.BeyanKodu + u"_"_s + QString::number(XMLVersiyon)); });
    EkranaBagla();
    if (DonemTipleri.isEmpty())
        DonemTipleri = {bdtAylik};
    BEYAN->KontrolleriBagla();
    connect(BEYAN, &TVelnaXmlAdaptor::OnXMLOlusturuldu, this, [this](_xmlDoc *xml) {
        xmlNodePtr kok = xml ? xmlDocGetRootElement(xml) : nullptr;
        if (kok && xmlStrEqual(kok->name, BAD_CAST "beyanname")) {
            // The file name without its folder, so that the document does not carry a path of this
            // computer.
            const QByteArray sema = QFileInfo(BEYAN->DosyaAdi).fileName().toUtf8();
            xmlSetProp(kok, BAD_CAST "xmlns:xsi", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
            xmlSetProp(kok, BAD_CAST "xsi:noNamespaceSchemaLocation", BAD_CAST sema.constData());
        }
        XmlOlusturuluyor(xml);
    });
    if (ui->TabKontrol->count() > 1)
        ui->TabKontrol->setCurrentIndex(1);
    secimKutulariniDoldur();
    calismaDonemiDegisti();
    // This list does not depend on the version and is opened once; the version's own list is
    // changed in xsdSurumunuAc.
    kodListesiAc(*fDocKodlar, QDir(EbynKlasoru()).filePath(u"Kodlar.xml"_s));
}

void TBazBeyanname::xsdKontrolleriniBagla()
{
    // Unlike genelBolumuBagla, this table also holds the period boxes and the capacity, so the
    // document takes them from the controls. The crossing of names is the same: duzenleyen belongs
    // to the aGonderen boxes.
    const QList<QPair<const char *, QWidget *>> baglar = {
        {ebyn::genel::idari::vdKodu, ui->aVdKodu},
        {ebyn::genel::idari::donem::tip, ui->aTip},
        {ebyn::genel::idari::donem::yil, ui->aYil},
        {ebyn::genel::idari::donem::ay, ui->aAy},
        {ebyn::genel::idari::donem::dilim, ui->aDilim},
        {ebyn::genel::mukellef::vergiNo, ui->aMukellefVergiNo},
        {ebyn::genel::mukellef::soyadi, ui->aMukellefSoyadi},
        {ebyn::genel::mukellef::adi, ui->aMukellefAdi},
        {ebyn::genel::mukellef::tcKimlikNo, ui->aMukellefTCKimlikNo},
        {ebyn::genel::mukellef::ticSicilNo, ui->aMukellefTicSicilNo},
        {ebyn::genel::mukellef::eposta, ui->aMukellefEPosta},
        {ebyn::genel::mukellef::alanKodu, ui->aMukellefAlanKodu},
        {ebyn::genel::mukellef::telNo, ui->aMukellefTelNo},
        {ebyn::genel::hsv::sifat, ui->aSifat},
        {ebyn::genel::hsv::vergiNo, ui->aDuzenleyenVergiNo},
        {ebyn::genel::hsv::soyadi, ui->aDuzenleyenSoyadi},
        {ebyn::genel::hsv::adi, ui->aDuzenleyenAdi},
        {ebyn::genel::hsv::tcKimlikNo, ui->aDuzenleyenTcKimlikNo},
        {ebyn::genel::hsv::ticSicilNo, ui->aDuzenleyenTicSicilNo},
        {ebyn::genel::hsv::eposta, ui->aDuzenleyenEPosta},
        {ebyn::genel::hsv::alanKodu, ui->aDuzenleyenAlanKodu},
        {ebyn::genel::hsv::telNo, ui->aDuzenleyenTelNo},
        {ebyn::genel::duzenleyen::vergiNo, ui->aGonderenVergiNo},
        {ebyn::genel::duzenleyen::soyadi, ui->aGonderenSoyadi},
        {ebyn::genel::duzenleyen::adi, ui->aGonderenAdi},
        {ebyn::genel::duzenleyen::tcKimlikNo, ui->aGonderenTcKimlikNo},
        {ebyn::genel::duzenleyen::ticSicilNo, ui->aGonderenTicSicilNo},
        {ebyn::genel::duzenleyen::eposta, ui->aGonderenEPosta},
        {ebyn::genel::duzenleyen::alanKodu, ui->aGonderenAlanKodu},
        {ebyn::genel::duzenleyen::telNo, ui->aGonderenTelNo},
    };
    // a path the loaded version lacks binds nothing
    for (const auto &b : baglar)
        BEYAN->KontrolBagla(xsdYolu(b.first), b.second);
}

// Switches the adaptor to another version's schema and opens the period's declaration in it;
// donemSecimiDegisti calls it at every choice of period, even when the version stays the same.
void TBazBeyanname::xsdSurumunuAc(const QString &kodVer)
{
    ui->aVersiyonNo->setText(u"VER."_s + kodVer);
    const QString kodlar = QDir(EbynKlasoru()).filePath(kodVer + u"_Kodlar.xml"_s);
    // The list is read again only when the file's name changes. The name is noted before reading,
    // so a missing file is not looked for at each period.
    if (kodlar != fDocBeyanDosyasi) {
        fDocBeyanDosyasi = kodlar;
        kodListesiAc(*fDocBeyan, kodlar);
    }
    setUpdatesEnabled(false);
    // The adaptor is closed before its file name changes; activating it again is what loads the
    // new schema.
    BEYAN->SetAktif(false);
    BEYAN->DosyaAdi = QDir(XsdKlasoru()).filePath(kodVer + u".xsd"_s);
    try {
        BEYAN->SetAktif(true);
    } catch (const TXmlHatasi &e) {
        // A schema that cannot be loaded is reported and the screen goes on with no tree;
        // xsdKayitBasla then refuses to save, and updates are switched on again below.
        MesajKutusuGoster(e.Metin(), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
    }
    BEYAN->Temizle();
    BeyannameyiAc();
    DonemDegisti();
    setUpdatesEnabled(true);
}

void TBazBeyanname::xsdBeyannamesiniAc()
{
    fHesaplaniyor = true;
    QVariantMap satir;
    const TBeyannameAnahtari a = Anahtar();
    const bool var = a.Gecerli() && BeyannameSatiriOku(Firma.GercekKod, Firma.Yil, a, satir);
    if (!var) {
        // The same order as on the binding path: the document is emptied, then the identity is
        // written into it.
        BEYAN->Temizle();
        KimlikBilgileriniDoldur();
        BeyannameAlanlariniOku(nullptr);
        ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
    } else {
        const QString xml = satir.value(u"XML_DOSYA"_s).toString();
        bool bos = false;
        try {
            BEYAN->Yukle(xml.split(u'\n'));
            // The stored text is parsed a second time on its own, only to see whether the root has
            // the element among its direct children.
            TXmlBelge belge;
            belge.LoadFromXML(xml);
            for (const TXmlDugum &c : belge.DocumentElement().ChildNodes())
                if (c.NodeName() == u"beyanimYok"_s)
                    bos = true;
        } catch (const TXmlHatasi &e) {
            // A stored text that cannot be read is reported, and the screen still gets the row for
            // its own columns.
            MesajKutusuGoster(e.Metin(), u"HATA"_s, mrHata, Dugmeler({dgTamam}));
        }
        ui->aBeyanEdilecekBilgimYoktur->setChecked(bos);
        BeyannameAlanlariniOku(&satir);
    }
    fHesaplaniyor = false;
    ui->aVdAdi->setText(VergiDairesiBul(MetniTamsayiyaCevir(ui->aVdKodu->text())).VergiDairesi_Adi);
}

void TBazBeyanname::xsdKayitBasla(bool &Onay)
{
    // Empty grid rows are removed first, so that they are neither checked nor written as elements.
    for (QObject *g : findChildren<QObject *>())
        if (fErisim->IzgaraMi(g))
            fErisim->BosKayitlariSil(g);
    // Without the schema the tree is empty: its text would replace a stored declaration with an empty root.
    if (Onay && !BEYAN->Oge()) {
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
    // Totals are brought up to date before the check, which would otherwise judge old amounts.
    BEYAN->HesaplamaDegisti(nullptr);
    // the body left out when there is nothing to declare is not checked
    BeyanimYokIsaretle();
    BEYAN->KayitKontrol(Onay, true);
}

void TBazBeyanname::xsdKayitGerceklestir()
{
    IslemIlerlemeSayisiAta(2);
    IslemIlerlet(u"Beyanname Kayıt Ediliyor..."_s, 1, 1);
    // Repeated here so that the mark matches the box at the moment the text is made.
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
        SonSemaDurumu = fSonSemaSonucu.isEmpty() ? TSemaKontrolDurumu::Gecerli : TSemaKontrolDurumu::Gecersiz;
    }
    QVariantMap ek;
    BeyannameAlanlariniKaydet(ek);
    BeyannameSatiriYaz(Firma.GercekKod, Firma.Yil, Anahtar(), ui->aBeyanEdilecekBilgimYoktur->isChecked(), xml,
                       SonSemaDurumu, ek);
    fKaydedildi = true;
}

// Handles monthly and three-month kinds only; other kinds, or no chosen month, give an empty
// result. DonemTarihleri covers the rest and never returns empty dates.
TBazBeyanname::TBeyannameTarihi TBazBeyanname::BeyanTarihi() const
{
    const QString tip = donemTipiMetni();
    const int ay = ui->aDonem->currentData().toInt();
    if (ay < 1 || ay > 12)
        return {};
    if (tip == u"3aylik"_s) {
        // The three months count from the chosen month, not from the calendar quarter: month 4
        // ends on 30 June. Month 11 would reach 13 and is held at 12, ending on 31 December.
        const QDate son(Firma.Yil, qMin(ay + 2, 12), 1);
        return {QDate(Firma.Yil, ay, 1), QDate(son.year(), son.month(), son.daysInMonth())};
    }
    if (tip == u"aylik"_s) {
        const QDate bas(Firma.Yil, ay, 1);
        return {bas, QDate(bas.year(), bas.month(), bas.daysInMonth())};
    }
    return {};
}

// The same rule as the other overload, with the condition before the message; the focus goes
// through KontroleOdaklan instead of a plain setFocus.
void TBazBeyanname::Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, bool Kosul, const QString &Mgs)
{
    if (!Kosul || !Onay)
        return;
    MesajKutusuGoster(Mgs, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    Onay = false;
    if (FocusAlani)
        KontroleOdaklan(FocusAlani);
}

void TBazBeyanname::Beyanname_KontrolMesaji(bool &Onay, TVelnaXGrid *Izgara, int Kolon, bool Kosul,
                                            const QString &Mgs)
{
    if (!Kosul || !Onay)
        return;
    // No control is given for focus, because the cursor is put into the grid's first record, at
    // Kolon, once the message is closed.
    Beyanname_KontrolMesaji(Onay, static_cast<QWidget *>(nullptr), Kosul, Mgs);
    TXsdKontrolErisimi::IlkKayittaOdaklan(Izgara, Kolon);
}

void TBazBeyanname::Beyanname_AlanHesapla(TAkilliAlan *Alan, Currency Deger)
{
    TXsdKontrolErisimi::TutarYaz(Alan, Deger);
}

Currency TBazBeyanname::EValue(TAkilliAlan *Alan)
{
    return TXsdKontrolErisimi::Tutar(Alan);
}

Currency TBazBeyanname::Topla(const QList<TAkilliAlan *> &Alanlar)
{
    // Starts from a default Currency, which is also the answer for an empty list.
    Currency t;
    for (TAkilliAlan *a : Alanlar)
        t += EValue(a);
    return t;
}
