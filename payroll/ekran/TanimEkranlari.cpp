/*
 * Implements the payroll definition screens: social-security amounts, premium rates, wage items
 * and the bulk wage change. The two rate screens move values in a loop: a stored record goes
 * through goster into the editors, and degerler gathers the editors back into a record for Kaydet.
 * Both can also be filled from the period defaults or from clipboard text, whose line order is
 * fixed by panoSirasi. The wage list opens one shared dialog for new and existing items and reads
 * itself again after a save. Operations run in two steps: OnBasla may refuse by setting Onay to
 * false, and OnGerceklestir does the work.
 */
#include "payroll/ekran/TanimEkranlari.h"

#include "ui_TanimPrimOranlari.h"
#include "ui_TanimSosyalGuvenlik.h"
#include "ui_TanimTopluUcret.h"
#include "ui_TanimUcretGeliri.h"
#include "ui_TanimUcretKesinti.h"

#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/ekran/BelgeDegiskenEkrani.h"
#include "payroll/ekran/VergiIndirimiOranlari.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

const QString kGecersizDonem = u"Geçersiz dönem."_s;
// The heading is the first line of the copied text and is compared exactly on paste, so changing
// it makes texts copied earlier unusable.
const QString kSosyalGuvenlikBasligi = u"Sosyal Güvenlik Bilgileri"_s;
// The @ signs are part of the heading. It differs from the social-security heading, which keeps
// one screen's copy from being pasted into the other.
const QString kPrimOranlariBasligi = u"@Prim Oranları@"_s;

// The working period's first day; null while none is chosen.
QDate CalismaDonemi()
{
    // The zero date 30.12.1899 and anything earlier become a null date, so callers only need to
    // test isValid().
    return Firma.Donem1.isValid() && Firma.Donem1 > QDate(1899, 12, 30) ? Firma.Donem1 : QDate();
}

void Uyar(const QString &metin, const QString &baslik, TMesajResmi resim = mrDikkat1)
{
    MesajKutusuGoster(metin, baslik, resim, Dugmeler({dgTamam}));
}

// An amount or rate editor: empty for zero.
void TutarYaz(TvxCurrencyEdit *e, Currency c)
{
    // Zero and "not entered" look the same on the screen: both leave the editor empty.
    if (c == Currency())
        e->setEditValue(QVariant());
    else
        e->setTutar(c);
}
// Rates pass through Currency on the way to the editor, so they share the zero rule of TutarYaz.
void OranYaz(TvxCurrencyEdit *e, float f)
{
    TutarYaz(e, Currency::Ondalikli(double(f)));
}
float Oran(const TvxCurrencyEdit *e)
{
    return float(e->Tutar().Ondalik());
}

// A pasted line into an editor: what the money text reads, empty otherwise.
void MetinYaz(TvxCurrencyEdit *e, const QString &metin)
{
    // A line that is blank or unreadable clears the editor, so a paste never leaves the old value
    // standing beside new ones.
    Currency c;
    if (!metin.trimmed().isEmpty() && ParaMetniOku(metin.trimmed(), c))
        TutarYaz(e, c);
    else
        e->setEditValue(QVariant());
}

// Returns an empty list for an empty clipboard, because split alone would give one empty line and
// the menu handlers could not tell the two apart. Windows line ends are reduced to \n first,
// otherwise the heading would keep a trailing \r and never match.
QStringList PanoMetniSatirlari()
{
    const QString m = QGuiApplication::clipboard()->text();
    if (m.isEmpty())
        return {};
    QString n = m;
    n.replace(u"\r\n"_s, u"\n"_s);
    return n.split(u'\n');
}

// A special operation of the screen, started by its action in the category "Diğer".
TOzelIslem *OzelIslemKur(TPelorinForm *ekran, const QString &ad, const QString &aciklama, const QString &aksiyonAdi,
                         const QString &baslik, QAction *&aksiyon)
{
    // The operation and its action are both children of the screen and go with it. The action is
    // also handed back through the reference so that the caller can keep it as a member.
    auto *islem = new TOzelIslem(ekran);
    islem->setObjectName(ad);
    islem->setAciklama(aciklama);
    aksiyon = new QAction(baslik, ekran);
    aksiyon->setObjectName(aksiyonAdi);
    aksiyon->setProperty(AksiyonKategorisi, u"Diğer"_s);
    // The operation is the context object of the connection, so the link ends when the operation
    // is destroyed.
    QObject::connect(aksiyon, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = aksiyon;
    ekran->addAction(aksiyon);
    return islem;
}

// "Son Dönem Bilgilerini İndir": refused with its reason when the dated file cannot give the working period's
// values; else yukle fills the screen from them and saves.
TOzelIslem *VarsayilanYuklemeIslemiKur(TPelorinForm *ekran, QAction *&aksiyon, std::function<void()> yukle)
{
    TOzelIslem *islem = OzelIslemKur(ekran, u"Islem_VarsayilanlariYukle"_s, u"Varsayılan Tanımları Yükle"_s,
                                     u"actVarsayilanYukle"_s, u"Son Dönem Bilgilerini İndir"_s, aksiyon);
    islem->OnBasla = [](bool &Onay) {
        // An empty text means there is no obstacle; any other text is the reason shown to the
        // user, and the operation stops before yukle can touch the editors.
        const QString engel = VarsayilanTanimEngeli(TBordroParametreleri::Yuklu(), CalismaDonemi());
        if (!engel.isEmpty()) {
            Uyar(engel, u"DİKKAT !"_s);
            Onay = false;
        }
    };
    islem->OnGerceklestir = std::move(yukle);
    return islem;
}

// The pop-up menu of the clipboard texts.
QMenu *PanoMenusuKur(TPelorinForm *ekran, const QString &kopyala, const QString &yapistir, QAction *&a1, QAction *&a2,
                     const std::function<void()> &acilirken)
{
    auto *menu = new QMenu(ekran);
    menu->setObjectName(u"PopupMenu1"_s);
    a1 = menu->addAction(kopyala);
    a1->setObjectName(u"PopupKopyala"_s);
    a2 = menu->addAction(yapistir);
    a2->setObjectName(u"PopupYapistir"_s);
    ekran->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda holds its own copy of acilirken, so the caller may pass a temporary. It runs
    // before the menu is shown, so that the paste action reflects the clipboard of that moment.
    QObject::connect(ekran, &QWidget::customContextMenuRequested, menu, [ekran, menu, acilirken](const QPoint &p) {
        acilirken();
        // The signal gives the position relative to the screen widget, while popup expects global
        // coordinates.
        menu->popup(ekran->mapToGlobal(p));
    });
    return menu;
}

} // namespace

// The wage item dialog is not registered here, as it is reached only through Ornek and not by form
// name.
void PersonelTanimEkranlariniKaydet()
{
    FormSinifiKaydet(TSgkSosyalGuvenlikBilgileri::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkSosyalGuvenlikBilgileri(sahip); });
    FormSinifiKaydet(TSgkPrimOranlariFrm::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkPrimOranlariFrm(sahip); });
    FormSinifiKaydet(TSGKUcretVeKesintiler::staticMetaObject,
                     [](QWidget *sahip) { return new TSGKUcretVeKesintiler(sahip); });
    FormSinifiKaydet(TSgkTopluUcretDegisikligi::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkTopluUcretDegisikligi(sahip); });
    FormSinifiKaydet(TSGKVergiIndirimiOranlari_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TSGKVergiIndirimiOranlari_Sanal(sahip); });
}

// ---- SOSYAL GÜVENLİK BİLGİLERİ ----

TSgkSosyalGuvenlikBilgileri::TSgkSosyalGuvenlikBilgileri(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        BelgeEkraniKur(this, u"SgkSosyalGuvenlikBilgileri"_s, u"SOSYAL GÜVENLİK BİLGİLERİ"_s, u"SGK Tanımlari"_s);
    // The ui object is only a set of pointers and may go out of scope: the widgets belong to the
    // form, and the members keep the pointers needed later.
    Ui::TSgkSosyalGuvenlikBilgileri ui;
    ui.setupUi(this);
    setWindowTitle(u"SOSYAL GÜVENLİK BİLGİLERİ"_s);
    aTabanUcret = ui.aTabanUcret;
    aTavanUcret = ui.aTavanUcret;
    aAsgariUcretTutari = ui.aAsgariUcretTutari;
    aAsgariUcretTutariKucuk = ui.aAsgariUcretTutariKucuk;
    aCirakAsgariUcret = ui.aCirakAsgariUcret;
    aCirakAsgariUcretKucuk = ui.aCirakAsgariUcretKucuk;
    aOzelIndirim = ui.aOzelIndirim;
    aSakat1 = ui.aSakat1;
    aSakat2 = ui.aSakat2;
    aSakat3 = ui.aSakat3;
    aCocukYardimi = ui.aCocukYardimi;
    aKidemTavani = ui.aKidemTavani;
    aDamgaOrani = ui.aDamgaOrani;
    aBESKesintiOrani = ui.aBESKesintiOrani;
    for (int i = 0; i < 8; ++i) {
        // The bracket editors are found by object name, aDilim1 to aDilim8 and aOran1 to aOran8.
        // Renaming one in the form design leaves a null pointer here, which goster and degerler
        // would dereference.
        aDilim[size_t(i)] = findChild<TvxCurrencyEdit *>(u"aDilim%1"_s.arg(i + 1));
        aOran[size_t(i)] = findChild<TvxCurrencyEdit *>(u"aOran%1"_s.arg(i + 1));
    }
    aDamgaOrani->Properties().DisplayFormat = u",0.0000"_s;
    aDamgaOrani->Properties().DecimalPlaces = 4;

    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioSonuc);
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    // A change of period or of year reads the record again, so edits that were not saved are
    // replaced.
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Yukle(); };
    VelnaForm1->OnCreate = [this] { Yukle(); };

    Islem_VarsayilanlariYukle = VarsayilanYuklemeIslemiKur(this, actVarsayilanYukle, [this] {
        // Starting from what is on the screen keeps any field the defaults do not set. Kaydet then
        // stores whatever the editors hold, whether or not goster was called.
        TSosyalGuvenlikBilgileri b = degerler();
        if (VarsayilanSosyalGuvenlikBilgileri(TBordroParametreleri::Yuklu(), CalismaDonemi(), b))
            goster(b);
        Kaydet();
    });
    PopupMenu1 =
        PanoMenusuKur(this, u"Sosyal Güvenlik Bilgilerini Kopyala"_s, u"Sosyal Güvenlik Bilgilerini Yapıştır"_s,
                      PopupKopyala, PopupYapistir, [this] { PopupMenu1Popup(); });
    connect(PopupKopyala, &QAction::triggered, this, &TSgkSosyalGuvenlikBilgileri::PopupKopyalaClick);
    connect(PopupYapistir, &QAction::triggered, this, &TSgkSosyalGuvenlikBilgileri::PopupYapistirClick);
    // Called last, once the handlers, the default-loading operation and the menu are all in place.
    VelnaForm1->FormOlustur();
}

// This order is the clipboard format: 12 amounts, 8 pairs of bracket and rate, then 2 rates, 30
// editors in all. With the heading a copied text has 31 lines. Moving an entry makes texts copied
// earlier land in the wrong editors without any message.
QList<TvxCurrencyEdit *> TSgkSosyalGuvenlikBilgileri::panoSirasi() const
{
    QList<TvxCurrencyEdit *> l{aTabanUcret,
                               aTavanUcret,
                               aAsgariUcretTutari,
                               aAsgariUcretTutariKucuk,
                               aCirakAsgariUcret,
                               aCirakAsgariUcretKucuk,
                               aCocukYardimi,
                               aKidemTavani,
                               aOzelIndirim,
                               aSakat1,
                               aSakat2,
                               aSakat3};
    for (int i = 0; i < 8; ++i)
        l << aDilim[size_t(i)] << aOran[size_t(i)];
    l << aDamgaOrani << aBESKesintiOrani;
    return l;
}

// The counterpart of goster. A field added to the record has to be added to both, otherwise a save
// writes its default value over what was stored.
TSosyalGuvenlikBilgileri TSgkSosyalGuvenlikBilgileri::degerler() const
{
    TSosyalGuvenlikBilgileri b;
    b.TabanUcret = aTabanUcret->Tutar();
    b.TavanUcret = aTavanUcret->Tutar();
    b.AsgariUcret = aAsgariUcretTutari->Tutar();
    b.AsgariUcretKucuk = aAsgariUcretTutariKucuk->Tutar();
    b.CirakAsgariUcret = aCirakAsgariUcret->Tutar();
    b.CirakAsgariUcretKucuk = aCirakAsgariUcretKucuk->Tutar();
    b.OzelIndirim = aOzelIndirim->Tutar();
    b.Sakat1 = aSakat1->Tutar();
    b.Sakat2 = aSakat2->Tutar();
    b.Sakat3 = aSakat3->Tutar();
    b.CocukYardimi = aCocukYardimi->Tutar();
    b.KidemTavani = aKidemTavani->Tutar();
    for (size_t i = 0; i < 8; ++i) {
        b.Dilim[i] = aDilim[i]->Tutar();
        b.Oran[i] = Oran(aOran[i]);
    }
    b.DamgaOrani = Oran(aDamgaOrani);
    b.BESKesintiOrani = Oran(aBESKesintiOrani);
    return b;
}

// Every editor is written, so passing a default-constructed record blanks the whole screen.
void TSgkSosyalGuvenlikBilgileri::goster(const TSosyalGuvenlikBilgileri &b)
{
    TutarYaz(aTabanUcret, b.TabanUcret);
    TutarYaz(aTavanUcret, b.TavanUcret);
    TutarYaz(aAsgariUcretTutari, b.AsgariUcret);
    TutarYaz(aAsgariUcretTutariKucuk, b.AsgariUcretKucuk);
    TutarYaz(aCirakAsgariUcret, b.CirakAsgariUcret);
    TutarYaz(aCirakAsgariUcretKucuk, b.CirakAsgariUcretKucuk);
    TutarYaz(aOzelIndirim, b.OzelIndirim);
    TutarYaz(aSakat1, b.Sakat1);
    TutarYaz(aSakat2, b.Sakat2);
    TutarYaz(aSakat3, b.Sakat3);
    TutarYaz(aCocukYardimi, b.CocukYardimi);
    TutarYaz(aKidemTavani, b.KidemTavani);
    for (size_t i = 0; i < 8; ++i) {
        TutarYaz(aDilim[i], b.Dilim[i]);
        OranYaz(aOran[i], b.Oran[i]);
    }
    OranYaz(aDamgaOrani, b.DamgaOrani);
    OranYaz(aBESKesintiOrani, b.BESKesintiOrani);
}

void TSgkSosyalGuvenlikBilgileri::Yukle()
{
    // Blanked first, so that a period without a record shows empty editors and not the amounts of
    // the period viewed before.
    goster({});
    if (const auto b = SosyalGuvenlikBilgileriniOku(GecerliCalismaBaglami(), CalismaDonemi()))
        goster(*b);
}

// Returns false, after its message, when no working period is chosen, since the record is stored
// under the period's first day.
bool TSgkSosyalGuvenlikBilgileri::Kaydet()
{
    const QDate donem = CalismaDonemi();
    if (!donem.isValid()) {
        Uyar(kGecersizDonem, u"KAYIT YAPILMADI !"_s);
        return false;
    }
    SosyalGuvenlikBilgileriniKaydet(GecerliCalismaBaglami(), donem, degerler());
    return true;
}

QStringList TSgkSosyalGuvenlikBilgileri::PanoSatirlari() const
{
    QStringList l{kSosyalGuvenlikBasligi};
    // The editors' displayed text is copied, not the raw number; MetinYaz reads it back as money
    // text on paste.
    for (TvxCurrencyEdit *e : panoSirasi())
        l << e->text();
    return l;
}

bool TSgkSosyalGuvenlikBilgileri::PanodanAl(const QString &metin)
{
    QString n = metin;
    n.replace(u"\r\n"_s, u"\n"_s);
    const QStringList l = n.split(u'\n');
    const QList<TvxCurrencyEdit *> e = panoSirasi();
    // Both the heading and the exact count of 31 lines must match before any editor is touched.
    // Even a final line break is refused, because split turns it into a 32nd, empty line.
    if (l.size() != e.size() + 1 || l.first() != kSosyalGuvenlikBasligi)
        return false;
    for (int i = 0; i < e.size(); ++i)
        MetinYaz(e[i], l[i + 1]);
    return true;
}

void TSgkSosyalGuvenlikBilgileri::PopupKopyalaClick()
{
    QGuiApplication::clipboard()->setText(PanoSatirlari().join(u'\n'));
}

void TSgkSosyalGuvenlikBilgileri::PopupYapistirClick()
{
    PanodanAl(QGuiApplication::clipboard()->text());
}

// Enables pasting by the same test that PanodanAl makes. With an empty clipboard the action keeps
// its previous state, and PanodanAl still refuses the text.
void TSgkSosyalGuvenlikBilgileri::PopupMenu1Popup()
{
    const QStringList l = PanoMetniSatirlari();
    if (!l.isEmpty())
        PopupYapistir->setEnabled(l.size() == panoSirasi().size() + 1 && l.first() == kSosyalGuvenlikBasligi);
}

// ---- PRİM ORANLARI ----

namespace {
// The position of each name must equal its sk index, and the text is part of the widget names:
// "Analik" gives aAnalikIsci, aAnalikIsveren, aAnalikToplam and the label lbAnalik.
constexpr const char *KolAdlari[skKolSayisi] = {"IsKazalari", "Analik",          "Hastalik",   "Cirak",
                                                "Malulluk",   "MalullukYeralti", "Issizlik",   "SGDP",
                                                "Malulluk60", "Malulluk90",      "Malulluk180"};
}

TSgkPrimOranlariFrm::TSgkPrimOranlariFrm(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = BelgeEkraniKur(this, u"SgkPrimOranlariFrm"_s, u"İŞYERİ TEHLİKE SINIFI VE S.G.K. PRİM ORANLARI"_s,
                                u"SGK Oran Tanımları"_s);
    Ui::TSgkPrimOranlariFrm ui;
    ui.setupUi(this);
    setWindowTitle(u"İŞYERİ TEHLİKE SINIFI VE S.G.K. PRİM ORANLARI"_s);
    for (int k = 0; k < skKolSayisi; ++k) {
        const QString ad = QString::fromLatin1(KolAdlari[k]);
        // Each branch is held as a triple: worker's share at 0, employer's share at 1, total at 2.
        // The other methods rely on these positions.
        Kollar[size_t(k)] = {findChild<TvxCurrencyEdit *>(u"a"_s + ad + u"Isci"_s),
                             findChild<TvxCurrencyEdit *>(u"a"_s + ad + u"Isveren"_s),
                             findChild<TvxCurrencyEdit *>(u"a"_s + ad + u"Toplam"_s)};
        KolBasliklari[size_t(k)] = findChild<QLabel *>(u"lb"_s + ad);
        // Only the two shares trigger a recalculation. While fYukleniyor is set the handler does
        // nothing, so filling the editors from code does not calculate with half-written rows.
        for (int i = 0; i < 2; ++i)
            connect(Kollar[size_t(k)][size_t(i)], &QLineEdit::textChanged, this, [this] {
                if (!fYukleniyor)
                    Hesapla();
            });
        // The total is always derived from the shares, so it cannot be typed.
        Kollar[size_t(k)][2]->setReadOnly(true);
    }
    // A second pointer to an editor already held in Kollar, kept because Ac has to lock this one
    // separately.
    aIsKazalariIsveren = Kollar[skIsKazalari][1];
    aTehlike = ui.aTehlike;
    aTehlike->setRange(0, 12);
    aAylikGunSayisi = ui.aAylikGunSayisi;
    aAylikGunSayisi->setRange(0, 31);
    aGunlukCalismaSaati = ui.aGunlukCalismaSaati;
    aNormalGunler = ui.aNormalGunler;
    aHaftaSonuTatili = ui.aHaftaSonuTatili;
    aGenelTatilGunleri = ui.aGenelTatilGunleri;

    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioSonuc);
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Ac(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Ac(); };
    VelnaForm1->OnCreate = [this] { Ac(); };

    Islem_VarsayilanlariYukle = VarsayilanYuklemeIslemiKur(this, actVarsayilanYukle, [this] {
        TPrimOranTanimlari o = degerler();
        if (VarsayilanPrimOranlari(TBordroParametreleri::Yuklu(), CalismaDonemi(), o))
            goster(o);
        Kaydet();
    });
    PopupMenu1 = PanoMenusuKur(this, u"Tanımları Kopyala"_s, u"Tanımları Yapıştır"_s, PopupKopyala, PopupYapistir,
                               [this] { PopupMenu1Popup(); });
    connect(PopupKopyala, &QAction::triggered, this, &TSgkPrimOranlariFrm::PopupKopyalaClick);
    connect(PopupYapistir, &QAction::triggered, this, &TSgkPrimOranlariFrm::PopupYapistirClick);
    VelnaForm1->FormOlustur();
}

TPrimOranTanimlari TSgkPrimOranlariFrm::degerler() const
{
    TPrimOranTanimlari o;
    for (size_t k = 0; k < skKolSayisi; ++k) {
        o.Kollar[k].Isci = Oran(Kollar[k][0]);
        o.Kollar[k].Isveren = Oran(Kollar[k][1]);
        o.Kollar[k].Toplam = Oran(Kollar[k][2]);
    }
    // value() may carry a fraction, so it is rounded to the nearest whole number and not cut off.
    o.TehlikeSinifi = int(std::lround(aTehlike->value()));
    o.AylikGunSayisi = int(std::lround(aAylikGunSayisi->value()));
    o.GunlukCalismaSaati = Oran(aGunlukCalismaSaati);
    o.NormalGunler = Oran(aNormalGunler);
    o.HaftaSonu = Oran(aHaftaSonuTatili);
    o.GenelTatil = Oran(aGenelTatilGunleri);
    return o;
}

void TSgkPrimOranlariFrm::goster(const TPrimOranTanimlari &o)
{
    // Without this flag, writing the worker's share would run Hesapla while the employer's share
    // still belonged to the previous record.
    fYukleniyor = true;
    for (size_t k = 0; k < skKolSayisi; ++k) {
        OranYaz(Kollar[k][0], o.Kollar[k].Isci);
        OranYaz(Kollar[k][1], o.Kollar[k].Isveren);
        OranYaz(Kollar[k][2], o.Kollar[k].Toplam);
    }
    aTehlike->setValue(o.TehlikeSinifi);
    aAylikGunSayisi->setValue(o.AylikGunSayisi);
    OranYaz(aGunlukCalismaSaati, o.GunlukCalismaSaati);
    OranYaz(aNormalGunler, o.NormalGunler);
    OranYaz(aHaftaSonuTatili, o.HaftaSonu);
    OranYaz(aGenelTatilGunleri, o.GenelTatil);
    fYukleniyor = false;
}

void TSgkPrimOranlariFrm::Hesapla()
{
    fYukleniyor = true;
    // For example, shares of 5 and 7.5 give a total of 12.5. An empty share counts as whatever its
    // editor's amount reads, normally nothing added.
    for (size_t k = 0; k < skKolSayisi; ++k)
        OranYaz(Kollar[k][2], Oran(Kollar[k][0]) + Oran(Kollar[k][1]));
    fYukleniyor = false;
}

// Adapts the rows to the year, blanks the editors, then shows the rates read for the period and
// the branch office. The totals are recalculated at the end, so stored totals are not relied on.
void TSgkPrimOranlariFrm::Ac()
{
    const QDate donem = CalismaDonemi();
    // before 2009 the short-term branches had rows of their own; from 2009 the work-accident row carries the
    // short-term branches and the sickness row the general health insurance
    const bool eski = Firma.Yil > 0 && Firma.Yil < 2009;
    KolBasliklari[skIsKazalari]->setText(eski ? u"İş Kazaları ile Meslek Hastalıkları Sigortası :"_s
                                              : u"Kısa Vadeli Sigorta Kolları :"_s);
    KolBasliklari[skHastalik]->setText(eski ? u"Hastalık Sigortası :"_s : u"Genel Sağlık Sigortası :"_s);
    // The hidden rows keep their editors, and degerler still reads them, so their values are part
    // of every save.
    for (int k : {skAnalik, skCirak, skMalullukYeralti}) {
        KolBasliklari[size_t(k)]->setVisible(eski);
        for (TvxCurrencyEdit *e : Kollar[size_t(k)])
            e->setVisible(eski);
    }
    // Unlocked first, because the previous period may have left it locked.
    aIsKazalariIsveren->setEnabled(true);
    goster({});
    const TPrimOranlariOkumasi s =
        PrimOranlariniOku(GecerliCalismaBaglami(), donem, Firma.SubeKodu, TBordroParametreleri::Yuklu());
    // Without a working period the editors stay blank, whatever the read returned.
    if (donem.isValid())
        goster(s.Oranlar);
    // When the read reports the employer's work-accident rate as fixed, the user cannot change it
    // for this period.
    aIsKazalariIsveren->setEnabled(!s.IsKazasiIsverenSabit);
    Hesapla();
}

bool TSgkPrimOranlariFrm::Kaydet()
{
    const QDate donem = CalismaDonemi();
    if (!donem.isValid()) {
        Uyar(kGecersizDonem, u"KAYIT YAPILMADI !"_s);
        return false;
    }
    // Recalculated before degerler runs, because degerler takes the totals from their editors and
    // a paste may have brought in totals that do not match the shares.
    Hesapla();
    PrimOranlariniKaydet(GecerliCalismaBaglami(), donem, Firma.SubeKodu, degerler());
    return true;
}

// Defines the line order of the clipboard text: 8 branches of 3 editors fill places 0 to 23, place
// 24 is the null entry for the day count, then come 4 hour and day values and the 9 editors of the
// three later branches. That makes 38 places. The null entry must stay at index 24, which
// PanoSatirlari and PanodanAl test by number.
QList<TvxCurrencyEdit *> TSgkPrimOranlariFrm::panoSirasi() const
{
    QList<TvxCurrencyEdit *> l;
    for (int k = skIsKazalari; k <= skSGDP; ++k)
        for (TvxCurrencyEdit *e : Kollar[size_t(k)])
            l << e;
    l << nullptr << aGunlukCalismaSaati << aNormalGunler << aHaftaSonuTatili << aGenelTatilGunleri;
    for (int k = skMalulluk60; k <= skMalulluk180; ++k)
        for (TvxCurrencyEdit *e : Kollar[size_t(k)])
            l << e;
    return l;
}

// The danger class is not among the lines, so copying and pasting leaves it as it is on the target
// screen.
QStringList TSgkPrimOranlariFrm::PanoSatirlari() const
{
    QStringList l{kPrimOranlariBasligi};
    const QList<TvxCurrencyEdit *> e = panoSirasi();
    for (int i = 0; i < e.size(); ++i) {
        // the two whole-number editors take the places left for them
        if (i == 24)
            l << aAylikGunSayisi->text();
        else if (e[i])
            l << e[i]->text();
    }
    return l;
}

// Asks for at least 39 lines, the heading and 38 values, so a trailing line break is accepted and
// extra lines are ignored. Nothing changes on the screen when the text is refused.
bool TSgkPrimOranlariFrm::PanodanAl(const QString &metin)
{
    QString n = metin;
    n.replace(u"\r\n"_s, u"\n"_s);
    const QStringList l = n.split(u'\n');
    const QList<TvxCurrencyEdit *> e = panoSirasi();
    // 38 editors: the 37 amounts above and the day count
    if (l.size() < 39 || l.first() != kPrimOranlariBasligi)
        return false;
    fYukleniyor = true;
    int satir = 1;
    for (int i = 0; i < e.size(); ++i) {
        if (i == 24) {
            bool tamam = false;
            const int gun = l[satir++].trimmed().toInt(&tamam);
            // A day count that is not a whole number becomes 0, in line with MetinYaz, which
            // clears unreadable amounts.
            aAylikGunSayisi->setValue(tamam ? gun : 0);
        } else if (e[i]) {
            MetinYaz(e[i], l[satir++]);
        }
    }
    // Pasted totals stay as they came until a share is edited or Kaydet recalculates them.
    fYukleniyor = false;
    return true;
}

void TSgkPrimOranlariFrm::PopupKopyalaClick()
{
    QGuiApplication::clipboard()->setText(PanoSatirlari().join(u'\n'));
}

void TSgkPrimOranlariFrm::PopupYapistirClick()
{
    PanodanAl(QGuiApplication::clipboard()->text());
}

// Nothing is changed when the clipboard is empty; otherwise pasting is allowed only for a text
// that PanodanAl would accept.
void TSgkPrimOranlariFrm::PopupMenu1Popup()
{
    const QStringList l = PanoMetniSatirlari();
    if (l.isEmpty())
        return;
    PopupYapistir->setEnabled(false);
    PopupYapistir->setEnabled(l.size() >= 39 && l.first() == kPrimOranlariBasligi);
}

// ---- ÜCRET GELİRİ ----

TUcretGeliri_Sanal::TUcretGeliri_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"UcretGeliri_Sanal"_s);
    Ui::TUcretGeliri_Sanal ui;
    ui.setupUi(this);
    aUcretGeliriAdi = ui.aUcretGeliriAdi;
    aAciklama = ui.aAciklama;
    aVergiMuafiyetTutari = ui.aVergiMuafiyetTutari;
    aSSKMuafiyetTutari = ui.aSSKMuafiyetTutari;
    aSSKTamamiPrimeTabi = ui.aSSKTamamiPrimeTabi;
    aGelirVergisiTabiTamami = ui.aGelirVergisiTabiTamami;
    aDamgaTabiTamami = ui.aDamgaTabiTamami;
    aGelirVergiTabiAsanKisim = ui.aGelirVergiTabiAsanKisim;
    aDamgaTabiAsanKisim = ui.aDamgaTabiAsanKisim;
    aKidemTazminatiHesabi = ui.aKidemTazminatiHesabi;
    aSSKAsanKisimPrimeTabi = ui.aSSKAsanKisimPrimeTabi;
    aSonrakiDonemeDevredilsin = ui.aSonrakiDonemeDevredilsin;
    aSSKMuafiyetTuru = ui.aSSKMuafiyetTuru;
    aVergiMuafiyetTuru = ui.aVergiMuafiyetTuru;
    aUcretTuru = ui.aUcretTuru;
    aOdemeTuru = ui.aOdemeTuru;
    mdTamam = ui.mdTamam;
    mdIptal = ui.mdIptal;
    aUcretGeliriAdi->setMaxLength(150);
    aAciklama->setMaxLength(250);
    connect(mdTamam, &QPushButton::clicked, this, &TUcretGeliri_Sanal::mdTamamBasildi);
    connect(mdIptal, &QPushButton::clicked, this, &TUcretGeliri_Sanal::mdIptalBasildi);
}

// One dialog is shared by all callers. QPointer turns null when the parent window deletes the
// dialog, so the next call creates a new one and does not use a dangling pointer.
TUcretGeliri_Sanal *TUcretGeliri_Sanal::Ornek()
{
    static QPointer<TUcretGeliri_Sanal> form;
    if (!form)
        form = new TUcretGeliri_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

// Since the dialog is reused, every field is set again on each opening. Callers set UcretID
// beforehand; a value above 0 asks for that record.
void TUcretGeliri_Sanal::FormShow()
{
    TKumSaatiKorumasi kum;
    std::optional<TUcretKaydi> k;
    try {
        if (UcretID > 0)
            k = UcretKaydiniOku(GecerliCalismaBaglami(), qint32(UcretID));
    } catch (const TVeritabaniHatasi &e) {
        Uyar(u"Ücret tanımı okunamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata);
    }
    // A record that is missing or could not be read turns the dialog into an entry form for a new
    // item, and mdTamamBasildi will then save under id 0.
    if (!k)
        UcretID = -1;
    const TUcretKaydi r = k.value_or(TUcretKaydi());
    setWindowTitle(k ? u"ÜCRET GELİRİ"_s : u"YENİ ÜCRET GELİRİ"_s);
    aUcretGeliriAdi->setText(r.UcretAdi);
    aAciklama->setText(r.Aciklama);
    aVergiMuafiyetTutari->setTutar(r.VergiMuafiyetTutari);
    aSSKMuafiyetTutari->setTutar(r.PrimMuafiyetTutari);
    aSSKTamamiPrimeTabi->setChecked(r.SSKTamami);
    aGelirVergisiTabiTamami->setChecked(r.GVTamami);
    aDamgaTabiTamami->setChecked(r.DVTamami);
    aGelirVergiTabiAsanKisim->setChecked(r.GVAsan);
    aDamgaTabiAsanKisim->setChecked(r.DVAsan);
    aKidemTazminatiHesabi->setChecked(r.Kidem);
    aSSKAsanKisimPrimeTabi->setChecked(r.SSKAsan);
    aSonrakiDonemeDevredilsin->setChecked(r.SonrakiDonemeDevir);
    aSSKMuafiyetTuru->setCurrentIndex(r.PrimMuafiyetTuru);
    aVergiMuafiyetTuru->setCurrentIndex(r.VergiMuafiyetTuru);
    // Index 0 is the main wage, 1 an additional one. A new item starts as additional; the item
    // with id 1 is always shown as the main wage, and its type is locked below.
    aUcretTuru->setCurrentIndex(k && (r.AsilUcret || r.UcretId == 1) ? 0 : 1);
    aUcretTuru->setEnabled(!(k && r.UcretId == 1));
    aOdemeTuru->setCurrentIndex(r.OdemeTuru);
    aUcretGeliriAdi->setFocus();
    // Clears the result of the previous use; otherwise closing the window without saving could
    // still report success.
    Tag = 0;
}

// Returns true only after a successful save. The decision rests on Tag and not on the result of
// the modal call.
bool TUcretGeliri_Sanal::Execute()
{
    FormShow();
    ModalGoster(this);
    return Tag == 1;
}

// The dialog closes only when the name is given and the save succeeds; in the other cases it stays
// open for correction.
void TUcretGeliri_Sanal::mdTamamBasildi()
{
    if (aUcretGeliriAdi->text().trimmed().isEmpty()) {
        Uyar(u"Ücret gelirinin adını yazmadan kayıt edemezsiniz."_s, u"KAYIT YAPILMADI"_s, mrProblem);
        aUcretGeliriAdi->setFocus();
        return;
    }
    TUcretKaydi k;
    // Id 0 stands for a new record, so the -1 used for "new" inside the dialog is not passed on.
    k.UcretId = UcretID > 0 ? qint32(UcretID) : 0;
    k.UcretAdi = aUcretGeliriAdi->text().trimmed();
    k.Aciklama = aAciklama->text();
    k.VergiMuafiyetTutari = aVergiMuafiyetTutari->Tutar();
    k.PrimMuafiyetTutari = aSSKMuafiyetTutari->Tutar();
    k.SSKTamami = aSSKTamamiPrimeTabi->isChecked();
    k.GVTamami = aGelirVergisiTabiTamami->isChecked();
    k.DVTamami = aDamgaTabiTamami->isChecked();
    k.GVAsan = aGelirVergiTabiAsanKisim->isChecked();
    k.DVAsan = aDamgaTabiAsanKisim->isChecked();
    k.Kidem = aKidemTazminatiHesabi->isChecked();
    k.SSKAsan = aSSKAsanKisimPrimeTabi->isChecked();
    k.SonrakiDonemeDevir = aSonrakiDonemeDevredilsin->isChecked();
    // An empty selection has index -1 and is stored as the first kind, 0.
    k.PrimMuafiyetTuru = std::max(0, aSSKMuafiyetTuru->currentIndex());
    k.VergiMuafiyetTuru = std::max(0, aVergiMuafiyetTuru->currentIndex());
    k.AsilUcret = aUcretTuru->currentIndex() == 0;
    k.OdemeTuru = aOdemeTuru->currentIndex() == 1 ? 1 : 0;
    try {
        TKumSaatiKorumasi kum;
        UcretKaydiniKaydet(GecerliCalismaBaglami(), k);
    } catch (const TVeritabaniHatasi &e) {
        // the pop-up stays open with what was typed
        Uyar(u"Kayıt Yapılamadı : %1"_s.arg(e.Mesaj()), u"HATA"_s, mrHata);
        return;
    }
    // Set only after the save has returned, because Execute reports it to the list as the sign to
    // read the records again.
    Tag = 1;
    accept();
}

void TUcretGeliri_Sanal::mdIptalBasildi()
{
    Tag = 0;
    reject();
}

void TUcretGeliri_Sanal::keyPressEvent(QKeyEvent *e)
{
    // Escape goes through the same path as the cancel button, so that Tag is reset as well.
    if (e->key() == Qt::Key_Escape) {
        mdIptalBasildi();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- ÜCRET VE KESİNTİ TANIMLARI ----

TSGKUcretVeKesintiler::TSGKUcretVeKesintiler(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = BelgeEkraniKur(this, u"SGKUcretVeKesintiler"_s, u"ÜCRET VE KESİNTİ TANIMLARI"_s,
                                u"Ücret ve Kesinti Tanımları"_s);
    Ui::TSGKUcretVeKesintiler ui;
    ui.setupUi(this);
    setWindowTitle(u"ÜCRET VE KESİNTİ TANIMLARI"_s);
    grListe = ui.grListe;
    fRaporVerisi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporVerisi->setObjectName(u"frxListe"_s);
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    // The 13 labels follow the column order that Liste uses to build its rows and that the
    // report's field names repeat. A column added or moved has to be changed in all three places.
    mdListe->setHorizontalHeaderLabels({u"ÜCRET ADI"_s, u"Tüm Ücret Prime Tabi"_s, u"Muafiyet Tutarı"_s,
                                        u"Aşan Kısım Prime Tabi"_s, u"Tüm Ücret Gelir V. Tabi"_s,
                                        u"Tüm Ücret Damga V. Tabi"_s, u"Muafiyet Tutarı"_s,
                                        u"Aşan Kısım Gelir V. Tabi"_s, u"Aşan Kısım Damga V. Tabi"_s,
                                        u"Kıdem Tazminatı"_s, u"Sonraki Döneme Devir"_s, u"Açıklama"_s, u"ÜCRET ID"_s});
    grListe->setModel(mdListe);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sUcretAdi, QHeaderView::Stretch);
    // Lets eventFilter see the table's key presses before the table handles them.
    grListe->installEventFilter(this);
    connect(grListe, &QTableView::doubleClicked, this, [this] { grListeDblClick(); });

    TIslemler *is = VelnaForm1->Islemler();
    // -1 is not a stored id, so the dialog opens empty for a new item.
    is->Ekle->OnGerceklestir = [this] { UcretAc(-1); };
    is->Sil->OnBasla = [this](bool &Onay) {
        const qint32 id = SeciliUcretID();
        TIslem *sil = VelnaForm1->Islemler()->Sil;
        const int satir = grListe->currentIndex().row();
        // The log entry is filled before the check, while the row is still in the list. The name
        // is cut to 100 characters and the id to 20.
        sil->KayitGunlugu.Aciklama = satir < 0 ? QString() : mdListe->item(satir, sUcretAdi)->text().left(100);
        sil->KayitGunlugu.IslemKod = QString::number(id).left(20);
        // Items with ids up to this limit are built in and cannot be deleted.
        if (id <= kSilinemeyenSonUcretId) {
            Uyar(u"Bu ücret tanımını silemezsiniz ?"_s, u"DİKKAT"_s);
            Onay = false;
        }
    };
    // "No" is the default button, so pressing Enter by habit deletes nothing.
    is->Sil->OnGerceklestir = [this] {
        const qint32 id = SeciliUcretID();
        if (MesajKutusuGoster(u"Seçtiğiniz Ücret Geliri silinecektir, emin misiniz ?"_s, u"SİL"_s, mrTehlike,
                              Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return;
        {
            TKumSaatiKorumasi kum;
            UcretKaydiniSil(GecerliCalismaBaglami(), id);
        }
        Liste();
    };
    is->Yazdir->OnGerceklestir = [this] {
        TRaporYazdirmaIstegi istek;
        istek.RaporDosyasi = u"Ücret ve Kesinti Listesi.fr3"_s;
        istek.RaporAdi = u"Ücret ve Kesinti Listesi"_s;
        istek.SonRaporuTemizle = true;
        istek.Degiskenler = {{u"RaporAdi"_s, u"ÜCRET VE KESİNTİ LİSTESİ"_s}};
        // the design lays out the items by their fields, a mark "X" for each ticked box
        istek.DegiskenDoldur = [this] {
            Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
            if (!r)
                return;
            // The report gets a text copy, because a checkable cell carries its state as a check
            // mark and has no text to print. The copy belongs to the data set, so it stays alive
            // after this function returns.
            auto *m = new QStandardItemModel(mdListe->rowCount(), sSutunSayisi, fRaporVerisi);
            for (int i = 0; i < mdListe->rowCount(); ++i)
                for (int c = 0; c < sSutunSayisi; ++c) {
                    const QStandardItem *h = mdListe->item(i, c);
                    m->setItem(i, c,
                               new QStandardItem(h->isCheckable()
                                                     ? (h->checkState() == Qt::Checked ? u"X"_s : QString())
                                                     : h->text()));
                }
            // Names are matched to columns by position: the third, SSK_MUAFIYET, is the premium
            // exemption amount and the seventh, VERGI_MUAFIYET, the tax exemption amount.
            fRaporVerisi->SetModel(m, {u"UCRET_ADI"_s, u"SSK_TUM"_s, u"SSK_MUAFIYET"_s, u"SSK_ASAN"_s, u"GV_TUM"_s,
                                       u"DV_TUM"_s, u"VERGI_MUAFIYET"_s, u"GV_ASAN"_s, u"DV_ASAN"_s, u"KIDEM"_s,
                                       u"DEVIR"_s, u"ACIKLAMA"_s, u"UCRET_ID"_s});
            r->DataSetBagla(fRaporVerisi, u"MasterData1"_s);
        };
        RaporuYazdir(istek);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Liste(); };
    VelnaForm1->OnCreate = [this] { Liste(); };
    VelnaForm1->FormOlustur();
}

// Builds the whole list anew. Removing the rows with setRowCount keeps the column headings, which
// clear() would delete; the previous selection is lost.
void TSGKUcretVeKesintiler::Liste()
{
    grListe->setUpdatesEnabled(false);
    mdListe->setRowCount(0);
    const auto kutu = [](bool b) {
        auto *i = new QStandardItem;
        i->setCheckable(true);
        i->setCheckState(b ? Qt::Checked : Qt::Unchecked);
        return i;
    };
    // A zero amount is shown as an empty cell, so that only real exemptions stand out.
    const auto tutar = [](Currency c) {
        auto *i = new QStandardItem(c == Currency() ? QString() : ParaMetni(c));
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return i;
    };
    for (const TUcretKaydi &k : UcretKayitlariniOku(GecerliCalismaBaglami())) {
        QList<QStandardItem *> satir{new QStandardItem(k.UcretAdi),
                                     kutu(k.SSKTamami),
                                     tutar(k.PrimMuafiyetTutari),
                                     kutu(k.SSKAsan),
                                     kutu(k.GVTamami),
                                     kutu(k.DVTamami),
                                     tutar(k.VergiMuafiyetTutari),
                                     kutu(k.GVAsan),
                                     kutu(k.DVAsan),
                                     kutu(k.Kidem),
                                     kutu(k.SonrakiDonemeDevir),
                                     new QStandardItem(k.Aciklama),
                                     new QStandardItem(QString::number(k.UcretId))};
        mdListe->appendRow(satir);
    }
    grListe->setUpdatesEnabled(true);
}

// The id is read back from the text of the last column. Returns 0 when no row is selected.
qint32 TSGKUcretVeKesintiler::SeciliUcretID() const
{
    const int satir = grListe->currentIndex().row();
    if (satir < 0 || satir >= mdListe->rowCount())
        return 0;
    return mdListe->item(satir, sUcretID)->text().toInt();
}

// An id of 0 or below opens an empty form, so a double-click or Enter without a selected row
// starts a new item. The list is read again only after a save.
void TSGKUcretVeKesintiler::UcretAc(double ucretId)
{
    TUcretGeliri_Sanal *f = TUcretGeliri_Sanal::Ornek();
    f->UcretID = ucretId;
    if (f->Execute())
        Liste();
}

void TSGKUcretVeKesintiler::grListeDblClick()
{
    UcretAc(SeciliUcretID());
}

// Enter, on the main keyboard or the number pad, opens the selected item like a double-click.
// Returning true keeps the table from handling the key as well.
bool TSGKUcretVeKesintiler::eventFilter(QObject *o, QEvent *e)
{
    if (o == grListe && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            grListeDblClick();
            return true;
        }
    }
    return TPelorinForm::eventFilter(o, e);
}

// ---- TOPLU ÜCRET DEĞİŞİKLİĞİ ----

TSgkTopluUcretDegisikligi::TSgkTopluUcretDegisikligi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 =
        BelgeEkraniKur(this, u"SgkTopluUcretDegisikligi"_s, u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s, u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s);
    Ui::TSgkTopluUcretDegisikligi ui;
    ui.setupUi(this);
    setWindowTitle(u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s);
    kosul1 = ui.kosul1;
    kosul2 = ui.kosul2;
    ucret1 = ui.ucret1;
    ucret2 = ui.ucret2;
    yeniucret = ui.yeniucret;
    connect(kosul1, &QComboBox::currentIndexChanged, this, &TSgkTopluUcretDegisikligi::kosul1SecimDegisti);
    connect(kosul2, &QComboBox::currentIndexChanged, this, &TSgkTopluUcretDegisikligi::kosul2SecimDegisti);
    kosul1->setCurrentIndex(1);
    kosul2->setCurrentIndex(0);
    // Called directly too, because setCurrentIndex sends no signal when the index is already the
    // wanted one, and the amount editors would then keep the state given by the design.
    kosul1SecimDegisti();
    kosul2SecimDegisti();

    TIslemler *is = VelnaForm1->Islemler();
    is->Kayit->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioSonuc);
    // Checks run from cheap to costly: first the entries, then a count of the affected rows, and
    // last the question to the user, which can therefore name the exact number.
    is->Kayit->OnBasla = [this](bool &Onay) {
        const QDate donem = CalismaDonemi();
        const TTopluUcretDegisikligi d = Degisiklik();
        if (const QString engel = TopluUcretEngeli(donem, d); !engel.isEmpty()) {
            Uyar(engel, u"KAYIT YAPILMADI !"_s);
            Onay = false;
            return;
        }
        const int sayi = TopluUcretSatirSayisi(GecerliCalismaBaglami(), donem, Firma.SubeKodu, d);
        if (sayi == 0) {
            Uyar(u"Belirlediğiniz aralıkta değiştirilecek asıl ücret bulunamadı."_s, u"DİKKAT !"_s);
            Onay = false;
            return;
        }
        // The change runs from the first day of the working period to the end of that year: a
        // period in March covers 1 March to 31 December. "No" is the default answer.
        Onay = MesajKutusuGoster(
                   u"%1 ile %2 tarihleri arasındaki %3 asıl ücret satırı %4 tutarı ile "
                   "değiştirilecektir. Onaylıyor musunuz ?"_s
                       .arg(donem.toString(u"dd.MM.yyyy"_s), QDate(donem.year(), 12, 31).toString(u"dd.MM.yyyy"_s))
                       .arg(sayi)
                       .arg(ParaMetni(d.YeniTutar)),
                   u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
    };
    is->Kayit->OnGerceklestir = [this] {
        // The conditions are read from the editors again, not carried over from the start step.
        // The number of changed rows is kept in SonDegisen and shown to the user.
        SonDegisen = TopluUcretDegistir(GecerliCalismaBaglami(), CalismaDonemi(), Firma.SubeKodu, Degisiklik());
        Uyar(u"%1 asıl ücret satırı değiştirildi."_s.arg(SonDegisen), u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s, mrTamam1);
    };
    VelnaForm1->FormOlustur();
}

TTopluUcretDegisikligi TSgkTopluUcretDegisikligi::Degisiklik() const
{
    const auto kosul = [](const TvxComboBox *c) {
        const int i = c->currentIndex();
        // The index is cast straight to the condition, so items 1 to 3 must stand in the order of
        // TUcretKosulu. Index 0, or -1 with nothing selected, means no condition.
        return i >= 1 && i <= 3 ? TUcretKosulu(i) : ukYok;
    };
    TTopluUcretDegisikligi d;
    d.Kosul1 = kosul(kosul1);
    d.Kosul2 = kosul(kosul2);
    // The amounts are passed on even when their condition is off; their editors are only disabled,
    // not cleared.
    d.Tutar1 = ucret1->Tutar();
    d.Tutar2 = ucret2->Tutar();
    d.YeniTutar = yeniucret->Tutar();
    return d;
}

void TSgkTopluUcretDegisikligi::kosul1SecimDegisti()
{
    // Item 0 means no condition, so the amount can be entered only from item 1 on.
    ucret1->setEnabled(kosul1->currentIndex() > 0);
}

void TSgkTopluUcretDegisikligi::kosul2SecimDegisti()
{
    ucret2->setEnabled(kosul2->currentIndex() > 0);
}
