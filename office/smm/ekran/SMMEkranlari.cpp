/*
 * Builds the screens for the accountant's receipts and contracts: the bulk receipt run, one
 * client's receipts, the yearly fee and withholding reports, the contract list with its edit
 * dialog, and the contract document. The list screens keep their rows in fSatirlar, and the grid
 * is a drawing of that list, so a change goes into the list first and the grid is written again
 * from it. Actions of VelnaForm1 and the extra actions made with OzelIslem lead to the methods
 * here, while the calculations and the database work are done by the office functions they call.
 * Printing turns the rows into a model of texts and hands it to the report through a callback.
 * SMMEkranlariniKaydet registers the screens that are opened by class.
 */
#include "office/smm/ekran/SMMEkranlari.h"

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "beyanlar/muhtasar/MuhtasarOranlari.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_FirmaSmmmSozlesmesi.h"
#include "ui_SMMGenelRapor.h"
#include "ui_SMMMSozlesmeGiris.h"
#include "ui_SMMMSozlesmeListesi.h"
#include "ui_SMMM_MakbuzListesi.h"
#include "ui_TopluSMMMMakbuzu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace OfisEkran;

namespace {

// The category handed to OzelIslem for the extra actions of these screens, kept in one place so
// that they get the same text.
const QString kKategori = u"Diğer İşlemler"_s;

// An emptied date field gives a null QDate, which isValid() reports as false. MakbuzlariHazirla
// relies on that to put the focus back on the start date.
QDate tarihAl(const TvxDateEdit *e)
{
    return e->EditValue().isNull() ? QDate() : e->Date();
}

// The counterpart of tarihAl: an invalid date empties the field through a null value, so a record
// without a date loads and saves as one without a date.
void tarihKoy(TvxDateEdit *e, const QDate &d)
{
    if (d.isValid())
        e->setDate(d);
    else
        e->setEditValue(QVariant());
}

// The pattern is the one hucreDegisti parses when a date cell is edited, so the two must change
// together. 5 March 2024 is written 05.03.2024, and a missing date as an empty text.
QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

// Sets a grid up as read-only with whole-row selection. The receipt grid turns editing back on
// after this call, so that order has to stay.
void gridKur(QTableWidget *g, const QStringList &basliklar)
{
    // The columns must exist before the headings are set, because setHorizontalHeaderLabels fills
    // the columns there are and adds none.
    g->setColumnCount(int(basliklar.size()));
    g->setHorizontalHeaderLabels(basliklar);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
}

// A 0 shows as empty, as the receipt grid's amounts do.
QString bosSifir(Currency c)
{
    return c == Currency() ? QString() : TutarMetni(c);
}

// A list's rows through its design, bound to "MasterData1" as the data set "Liste"; the previous print's rows go
// with their model.
void listeYazdir(QWidget *ekran, const QString &dosya, const QString &raporAdi, const QStringList &alanlar,
                 const QList<QStringList> &satirlar, const QList<QPair<QString, QVariant>> &degiskenler)
{
    // The data set is kept as a child of the screen and found again by its object name, so a
    // second print uses the same one. The search is limited to direct children, which keeps a data
    // set of a nested widget out of it.
    auto *veri = ekran->findChild<Rapor::TModelVeriSeti *>(u"frxListe"_s, Qt::FindDirectChildrenOnly);
    if (!veri) {
        veri = new Rapor::TModelVeriSeti(u"Liste"_s, ekran);
        veri->setObjectName(u"frxListe"_s);
    }
    qDeleteAll(veri->findChildren<QStandardItemModel *>(QString(), Qt::FindDirectChildrenOnly));
    // The model belongs to the data set, so it outlives this function and can still be read by the
    // callback below. The next print finds it there and deletes it.
    auto *model = new QStandardItemModel(0, int(alanlar.size()), veri);
    for (const QStringList &satir : satirlar) {
        // The cells of a row are matched to alanlar by position, so a caller that adds, drops or
        // moves a column has to do it in both lists. appendRow gives the items to the model.
        QList<QStandardItem *> r;
        for (const QString &v : satir)
            r << new QStandardItem(v);
        model->appendRow(r);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    istek.RaporAdi = raporAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = Baglam().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    istek.Degiskenler = degiskenler;
    // This is the number of printed rows. The withholding list also passes ToplamAdet, the sum of
    // the Adet values of its rows, which can be a different number.
    istek.Degiskenler.append({u"Adet"_s, QString::number(satirlar.size())});
    // The callback captures its values by copy because it may run after the locals here are gone.
    // With no active report it binds nothing.
    istek.DegiskenDoldur = [veri, model, alanlar] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            veri->SetModel(model, alanlar);
            r->DataSetBagla(veri, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
}

} // namespace

// ---- TOPLU SERBEST MESLEK MAKBUZU ----

TTopluSMMMMakbuzu::TTopluSMMMMakbuzu(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"TopluSMMMMakbuzu"_s, u"TOPLU SERBEST MESLEK MAKBUZU"_s);
    // The Ui object lives for the constructor only. The widgets belong to the form, so their
    // pointers are copied to members before ui goes out of scope; the other screens and dialogs
    // here do the same.
    Ui::TTopluSMMMMakbuzu ui;
    ui.setupUi(this);
    edBaslangicTarihi = ui.edBaslangicTarihi;
    cbGoruntulemeTipi = ui.cbGoruntulemeTipi;
    edMakbuzNo = ui.edMakbuzNo;
    cbTarihlerRastgele = ui.cbTarihlerRastgele;
    cbTutarlarSifir = ui.cbTutarlarSifir;
    cbSozlesme = ui.cbSozlesme;
    tvMakbuzlar = ui.tvMakbuzlar;
    cbGoruntulemeTipi->addItems(GoruntulemeTipleri());
    // The numbers are item data, and secenekler compares the data with 1, not the index, so the
    // entries could change places without changing the filter.
    cbSozlesme->addItem(u"Tümü"_s, 0);
    cbSozlesme->addItem(u"Devam Edenler"_s, 1);
    cbSozlesme->setCurrentIndex(1);
    gridKur(tvMakbuzlar, {u"Yazdır"_s, u"FİRMA KODU"_s, u"FİRMA ADI"_s, u"TARİH"_s, u"BELGE NO"_s, u"BRÜT"_s,
                          u"STOPAJ"_s, u"NET"_s, u"KDV"_s, u"TAHSİL EDİLECEK"_s, u"KREDİ KARTI"_s});
    // gridKur has just switched editing off. The triggers open the grid as a whole, while doldur
    // decides cell by cell what can be edited through the flag it gives to HucreYaz.
    tvMakbuzlar->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    tvMakbuzlar->horizontalHeader()->setSectionResizeMode(sFirmaAdi, QHeaderView::Stretch);
    // The print marks are of use once there are posted rows. MakbuzlariHazirla shows the column
    // for the views that may contain them, and MakbuzlariEntegreEt after a run.
    tvMakbuzlar->setColumnHidden(sYazdir, true);

    // a change of the options empties the grid; of the first number renumbers it
    connect(edBaslangicTarihi, &TvxDateEdit::textChanged, this, [this] { bosalt(); });
    // These connections are made after the combo boxes got their entries and first choice, so
    // filling them above does not run bosalt.
    connect(cbGoruntulemeTipi, &QComboBox::currentIndexChanged, this, [this] { bosalt(); });
    connect(cbTarihlerRastgele, &QCheckBox::toggled, this, [this] { bosalt(); });
    connect(cbTutarlarSifir, &QCheckBox::toggled, this, [this] { bosalt(); });
    connect(cbSozlesme, &QComboBox::currentIndexChanged, this, [this] { bosalt(); });
    connect(edMakbuzNo, &QLineEdit::textEdited, this, [this] { Numarala(); });
    // cellChanged is sent for writes from code as well as for typing. doldur therefore blocks the
    // grid's signals while it draws, or each drawn cell would come back as an edit.
    connect(tvMakbuzlar, &QTableWidget::cellChanged, this, [this](int r, int c) { hucreDegisti(r, c); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { MakbuzlariHazirla(); };
    is->Entegre->OnGerceklestir = [this] { MakbuzlariEntegreEt(); };
    is->Yazdir->OnGerceklestir = [this] { MakbuzlariYazdir(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(tvMakbuzlar); };
    // the accountant's 1513 rates of branch "MERKEZ"; edits keep the rates of the last preparation
    is->Oranlar->OnGerceklestir = [] {
        TMuhtasarOranlari_Sanal *d = MuhtasarOranlari_Sanal();
        d->Tag = kSMMAlanNo;
        d->SubeKodu = u"MERKEZ"_s;
        d->Goster();
    };
    // One data set serves the screen for its whole life, and each print gives it a new model in
    // MakbuzlariYazdir.
    fBaski = new Rapor::TModelVeriSeti(u"frxMemSMakbuz"_s, this);
    MuhasebeFirmasiTanimla = OzelIslem(this, u"MuhasebeFirmasiTanimla"_s, u"Muhasebe Firması Tanımla"_s, kKategori,
                                       [this] {
                                           // The context is read once, before the question, so the
                                           // question shown and the write that follows work on the
                                           // same firm and year.
                                           const TCalismaBaglami b = Baglam();
                                           if (MesajKutusuGoster(MuhasebeFirmasiSorusu(b), u"DİKKAT"_s, mrSoru,
                                                                 Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet)
                                               return;
                                           QString hata;
                                           // The leading :: is needed because the member of the
                                           // same name, the action itself, hides the free function
                                           // in this scope. A negative result means failure and
                                           // hata holds the text; 0 is a success with nothing to
                                           // write.
                                           if (::MuhasebeFirmasiTanimla(b, &hata) < 0)
                                               Uyar(hata);
                                       });
    MuhasebeFirmasiTanimla->Aksiyon->setToolTip(u"Firma Bilgilerinde Muhasebeci Bilgisi Tanımlı Olmayan Firmalara "
                                                "Muhasebe Bilgisi Tanımlar"_s);
    OncedenKesilenler = OzelIslem(this, u"OncedenKesilenMakbuzlar"_s, u"Önceden Kesilen Makbuzlar"_s, kKategori,
                                  [this] {
                                      // currentRow is -1 when no cell is current, for example in
                                      // an empty grid, and the list must not be indexed with it.
                                      const int r = tvMakbuzlar->currentRow();
                                      if (r < 0 || r >= fSatirlar.size())
                                          return;
                                      TSMMM_MakbuzListesi_Sanal::Ac(fSatirlar[r].FirmaKodu, fSatirlar[r].FirmaAdi,
                                                                    this);
                                  });
    NumaralariYenidenOlustur = OzelIslem(this, u"NumaralariYenidenOlustur"_s, u"Numaraları Yeniden Oluştur"_s,
                                         kKategori, [this] { Numarala(); });
    NumaralariYenidenOlustur->AksiyonGizle = true;
    // The position in this table is the number handed to Isaretle, so the order is fixed: 0 the
    // selected rows, 1 mark, 2 unmark, 3 reverse. The titles are read as UTF-8 for their Turkish
    // letters, the object names are plain Latin.
    const struct
    {
        const char *ad, *baslik;
    } isaretler[] = {{"SecilenleriIsaretle", "S&eçilenleri İşaretle"},
                     {"TumunuIsaretle", "&Tümünü İşaretle"},
                     {"TumIsaretleriKaldir", "Tüm İşaretleri &Kaldır"},
                     {"SecimiTersineCevir", "Seçimi &Tersine Çevir"}};
    for (int i = 0; i < 4; ++i)
        OzelIslem(this, QString::fromLatin1(isaretler[i].ad), QString::fromUtf8(isaretler[i].baslik), kKategori,
                  [this, i] { Isaretle(i); });
    // With this policy Qt builds the context menu from the actions added to the grid, so the
    // renumbering action needs no menu code of its own.
    tvMakbuzlar->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *numarala = new QAction(u"Kayıt Sırasına Göre Yeniden Numaralandır"_s, tvMakbuzlar);
    numarala->setObjectName(u"actKayitSirasinaGoreNumarala"_s);
    connect(numarala, &QAction::triggered, this, [this] { KayitSirasinaGoreNumarala(); });
    tvMakbuzlar->addAction(numarala);

    // The date is the first day of today's month in the working year: opened on 17 May 2024 with
    // working year 2023 it gives 01.05.2023. Day 1 exists in every month, so moving to another
    // year cannot make an invalid date. Without a working year the current one is used.
    VelnaForm1->OnCreate = [this] {
        const QDate bugun = QDate::currentDate();
        tarihKoy(edBaslangicTarihi, QDate(Firma.Yil > 0 ? int(Firma.Yil) : bugun.year(), bugun.month(), 1));
        numaraOner();
        bosalt();
    };
    // The rows and the number series belong to the accountant who was the working firm, so both
    // are replaced when the firm changes. The start date and the other options stay as they are.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        numaraOner();
        bosalt();
    };
}

TTopluMakbuzSecenekleri TTopluSMMMMakbuzu::secenekler() const
{
    TTopluMakbuzSecenekleri s;
    s.Baslangic = tarihAl(edBaslangicTarihi);
    // The index itself is the option here, so the order of the entries in GoruntulemeTipleri
    // carries the meaning: 0 new receipts, 1 new and earlier ones, 2 earlier ones.
    s.GoruntulemeTipi = cbGoruntulemeTipi->currentIndex();
    s.BaslangicNo = edMakbuzNo->text();
    s.TarihlerRastgele = cbTarihlerRastgele->isChecked();
    s.TutarlarSifir = cbTutarlarSifir->isChecked();
    s.DevamEdenSozlesmeler = cbSozlesme->currentData().toInt() == 1;
    return s;
}

// When the database fails, the message is shown and the number field keeps its text, because the
// error leaves the try block before setText is reached.
void TTopluSMMMMakbuzu::numaraOner()
{
    try {
        edMakbuzNo->setText(OnerilenMakbuzNo(Baglam()));
    } catch (const TVeritabaniHatasi &e) {
        Uyar(e.Mesaj());
    }
}

// Drops the rows without asking, edits included. fDegisti is cleared with them, so the next
// preparation does not warn about changes that are no longer on the screen. The rates in fOranlar
// stay.
void TTopluSMMMMakbuzu::bosalt()
{
    fSatirlar.clear();
    fDegisti = false;
    doldur();
}

// Checks the options, asks about unsaved edits, then prepares the rows. fSatirlar is replaced
// after the last step that can refuse, so a refusal or a "no" leaves the rows on the screen
// untouched.
bool TTopluSMMMMakbuzu::MakbuzlariHazirla()
{
    const TCalismaBaglami b = Baglam();
    const TTopluMakbuzSecenekleri s = secenekler();
    const QString hata = TopluMakbuzDenetle(b, s);
    if (!hata.isEmpty()) {
        Uyar(hata);
        // The focus goes to the field at fault when it can be told from the options: first a
        // missing date, then a blank number. For another refusal the focus stays where it was.
        if (!s.Baslangic.isValid())
            edBaslangicTarihi->setFocus();
        else if (s.BaslangicNo.trimmed().isEmpty())
            edMakbuzNo->setFocus();
        return false;
    }
    if (fDegisti && !Onayla(u"Ekranda kayıt etmediğiniz bilgiler var. İşleme devam ederseniz bu bilgiler "
                            "kaybolacaktır. Onaylıyor musunuz ?"_s,
                            u"ONAY"_s))
        return false;
    // bounded() excludes its upper limit, so n + 1 is passed to let the last day be drawn too: for
    // n = 30 the result runs from 0 to 30. For n of 0 or less the offset is 0 and no random number
    // is taken.
    const TTopluMakbuzHazirligi h =
        TopluMakbuzHazirla(b, s, [](int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n + 1)) : 0; });
    if (!h.Hata.isEmpty()) {
        Uyar(h.Hata);
        return false;
    }
    fSatirlar = h.Satirlar;
    // A view of earlier receipts has no new rows to compute, so the rates of the last preparation
    // that had some are kept for later edits.
    if (s.GoruntulemeTipi != 2)
        fOranlar = h.Oranlar;
    fDegisti = false;
    // In view 0 the rows are still to be issued and an unposted row cannot be printed, so the mark
    // column stays hidden until they are posted.
    tvMakbuzlar->setColumnHidden(sYazdir, s.GoruntulemeTipi == 0);
    doldur();
    return true;
}

// The numbering also sorts fSatirlar by date and firm name. A row index or a reference taken
// before this call may point to another receipt afterwards, and the grid has to be drawn again.
void TTopluSMMMMakbuzu::Numarala()
{
    MakbuzNumaralariniOlustur(fSatirlar, edMakbuzNo->text());
    doldur();
}

// Posts the rows of fSatirlar in place: the save writes the integration numbers and print marks
// straight into the list. Warnings of single rows do not make the run fail; they are shown
// together at the end and the result is still true.
bool TTopluSMMMMakbuzu::MakbuzlariEntegreEt()
{
    const TCalismaBaglami b = Baglam();
    TIslem *islem = VelnaForm1->Islemler()->Entegre;
    // The count is taken before the rows with nothing to collect are removed. It still fits,
    // because a run that removes rows is refused, and one that goes on has the same rows as here.
    islem->setIlerlemeSayisi(fSatirlar.size());
    const TTopluMakbuzEntegreSonucu s =
        TopluMakbuzEntegre(b, fSatirlar, edMakbuzNo->text(), [islem](int, const QString &ad) {
            // Called before each row is saved: it moves the progress on by the firm's name, and an
            // error flag on the action stops the run before that row. Rows saved earlier stay
            // posted.
            islem->Ilerle(ad);
            return !islem->Hata;
        });
    // The grid is drawn before the refusal is looked at, because a refused run can also have
    // removed and renumbered rows. Returning first would leave the grid showing rows the list no
    // longer has.
    doldur();
    if (!s.Hata.isEmpty()) {
        Uyar(s.Hata);
        return false;
    }
    // An empty next number means that no number was used, and then the field keeps its text.
    if (!s.SonrakiNo.isEmpty())
        edMakbuzNo->setText(s.SonrakiNo); // setText sends no textEdited
    tvMakbuzlar->setColumnHidden(sYazdir, false);
    fDegisti = false;
    if (!s.Uyarilar.isEmpty())
        Uyar(s.Uyarilar.join(u'\n'));
    return true;
}

// Prints the marked and posted rows that are visible in the grid. The selection is done on a copy
// of the visible rows, whose marks are then carried back to fSatirlar.
bool TTopluSMMMMakbuzu::MakbuzlariYazdir()
{
    // Being static, the list can be used in the callback below without a capture, also after this
    // method has returned.
    static const QStringList alanlar{u"FirmaKodu"_s, u"FirmaAdi"_s,    u"Adresi"_s,       u"VergiDairesi"_s,
                                     u"VergiTCNo"_s, u"Tarih"_s,       u"BelgeNo"_s,      u"BrutTutar"_s,
                                     u"Stopaj"_s,    u"NetUcret"_s,    u"KDV"_s,          u"TahsilEdilen"_s,
                                     u"Yaziyla"_s,   u"KrediTutari"_s, u"KrediAciklama"_s};
    // the rows the find panel leaves shown, in their order
    QList<int> gorunen;
    for (int r = 0; r < fSatirlar.size(); ++r)
        if (!tvMakbuzlar->isRowHidden(r))
            gorunen << r;
    QList<TTopluMakbuzSatiri> basilacak;
    for (int r : std::as_const(gorunen))
        basilacak << fSatirlar[r];
    const QList<TMakbuzBaskiKaydi> kayitlar = MakbuzBaskiKayitlari(basilacak);
    // MakbuzBaskiKayitlari takes the mark from unposted rows in the copy, and this carries that
    // back by position. With rows 0, 2 and 5 visible, basilacak[1] belongs to fSatirlar[2]. It
    // holds as long as that function neither removes nor moves rows.
    for (int i = 0; i < gorunen.size(); ++i)
        fSatirlar[gorunen[i]].Yazdir = basilacak[i].Yazdir;
    // Drawn before the empty check, so the marks just taken away are also gone from the screen
    // when there is nothing to print.
    doldur();
    if (kayitlar.isEmpty()) {
        Uyar(u"Makbuzlar henüz kayıt edilmediği için yazdırma işlemi yapamazsınız"_s);
        return false;
    }
    auto *model = new QStandardItemModel(0, int(alanlar.size()), fBaski);
    for (const TMakbuzBaskiKaydi &k : kayitlar) {
        QList<QStandardItem *> r;
        // The fifteen values stand in the order of the fifteen names in alanlar, and the two lists
        // have to be changed together. A credit amount that is not above 0 prints as an empty
        // text.
        for (const QString &v : {k.FirmaKodu, k.FirmaAdi, k.Adresi, k.VergiDairesi, k.VergiTCNo, tarihMetni(k.Tarih),
                                 k.BelgeNo, TutarMetni(k.BrutTutar), TutarMetni(k.Stopaj), TutarMetni(k.NetUcret),
                                 TutarMetni(k.KDV), TutarMetni(k.TahsilEdilen), k.Yaziyla,
                                 k.KrediTutari > Currency() ? TutarMetni(k.KrediTutari) : QString(),
                                 k.KrediAciklama})
            r << new QStandardItem(v);
        model->appendRow(r);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Serbest Meslek Makbuzu.fr3"_s;
    istek.RaporAdi = u"Serbest Meslek Makbuzu"_s;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this, model] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            fBaski->SetModel(model, alanlar);
            r->DataSetBagla(fBaski, u"MasterData1"_s);
        }
    };
    RaporuYazdir(istek);
    return true;
}

// tur is the position of the action in the table of the constructor. The marks are changed in
// fSatirlar and then drawn, so the result does not depend on the cellChanged signal.
void TTopluSMMMMakbuzu::Isaretle(int tur)
{
    QSet<int> secili;
    for (const QModelIndex &i : tvMakbuzlar->selectionModel()->selectedRows())
        secili.insert(i.row());
    // rows hidden by the find panel keep their marks
    for (int r = 0; r < fSatirlar.size(); ++r) {
        if (tvMakbuzlar->isRowHidden(r))
            continue;
        bool &y = fSatirlar[r].Yazdir;
        // The chain is read from left to right: 1 sets the mark, 2 clears it, 3 flips it in the
        // visible rows, and 0 flips it in the selected ones. A row that is not selected keeps its
        // mark for 0.
        y = tur == 1 ? true : tur == 2 ? false : tur == 3 || secili.contains(r) ? !y : y;
    }
    doldur();
}

// "No" is the preset answer, because posted rows get new numbers here too, unlike in Numarala. The
// order of the rows is kept. The edit flag is set so that a later preparation asks before it
// replaces the result.
bool TTopluSMMMMakbuzu::KayitSirasinaGoreNumarala()
{
    if (MesajKutusuGoster(u"Dikkat Kayıt sırasına göre numaralama işlemi yapılacaktır. Onaylıyor musunuz?"_s,
                          u"DİKKAT"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    KayitSirasinaGoreNumaralandir(fSatirlar, edMakbuzNo->text());
    fDegisti = true;
    doldur();
    return true;
}

void TTopluSMMMMakbuzu::doldur()
{
    // Blocking the widget stops cellChanged, which would bring hucreDegisti back in for each cell
    // written below. The grid still repaints, since the view listens to its model, and the model
    // is not blocked.
    const QSignalBlocker kilit(tvMakbuzlar);
    tvMakbuzlar->setRowCount(int(fSatirlar.size()));
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TTopluMakbuzSatiri &s = fSatirlar[i];
        // duzenlenir says whether the column can be edited at all, and a posted row overrules it.
        // Its receipt is already in the books, so the cells written through this helper are
        // locked.
        const auto yaz = [&](int sutun, const QString &metin, bool duzenlenir) {
            HucreYaz(tvMakbuzlar, i, sutun, metin, duzenlenir && !s.Entegreli());
            // posted rows carry a green tint
            if (s.Entegreli())
                tvMakbuzlar->item(i, sutun)->setBackground(QColor(143, 255, 143));
        };
        // The mark cell is made by hand because it has to stay checkable on posted rows, which are
        // the ones that can be printed. Leaving out the editable flag keeps a text editor from
        // opening in it.
        auto *isaret = new QTableWidgetItem;
        isaret->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        isaret->setCheckState(s.Yazdir ? Qt::Checked : Qt::Unchecked);
        tvMakbuzlar->setItem(i, sYazdir, isaret);
        yaz(sFirmaKodu, s.FirmaKodu, false);
        yaz(sFirmaAdi, s.FirmaAdi, false);
        yaz(sTarih, tarihMetni(s.Tarih), true);
        yaz(sBelgeNo, s.BelgeNo, true);
        yaz(sBrut, bosSifir(s.Tutar.Brut), true);
        yaz(sStopaj, bosSifir(s.Tutar.Stopaj), false);
        yaz(sNet, bosSifir(s.Tutar.Net), false);
        yaz(sKDV, bosSifir(s.Tutar.KDV), false);
        yaz(sTahsil, bosSifir(s.Tutar.Toplam), true);
        yaz(sKredi, bosSifir(s.Kredi), true);
    }
    // renumbering sorts the rows: the find filter goes by the new ones now, not after the queued model notice
    if (TAramaPaneli *panel = GridAramaPaneli(tvMakbuzlar, false))
        panel->Uygula();
}

// Takes one edited cell into fSatirlar, then brings the rest of the grid into line with it.
// fHesapliyor keeps the method from being entered again while it works, so it has to be cleared on
// each way out.
void TTopluSMMMMakbuzu::hucreDegisti(int satir, int sutun)
{
    if (fHesapliyor || satir < 0 || satir >= fSatirlar.size())
        return;
    fHesapliyor = true;
    TTopluMakbuzSatiri &s = fSatirlar[satir];
    const QString metin = tvMakbuzlar->item(satir, sutun)->text();
    fDegisti = true;
    switch (sutun) {
    // A print mark changes neither amounts nor numbers, so nothing is drawn again. The flag is
    // cleared before this early return, or later edits would be ignored.
    case sYazdir:
        s.Yazdir = tvMakbuzlar->item(satir, sutun)->checkState() == Qt::Checked;
        fHesapliyor = false;
        return;
    // The whole Tutar is replaced, so withholding, net, VAT and the amount to collect follow the
    // typed gross. A text that cannot be read as an amount counts as 0.
    case sBrut:
        s.Tutar = BruttenHesapla(OfisEkran::TutarOku(metin).value_or(Currency()), Firma.Yil, fOranlar);
        break;
    // The same calculation from the other end: the typed amount is net plus VAT, and the gross is
    // found from it. Gross and collected amount therefore cannot be set independently of each
    // other.
    case sTahsil:
        s.Tutar = OdemedenHesapla(OfisEkran::TutarOku(metin).value_or(Currency()), Firma.Yil, fOranlar);
        break;
    case sKredi:
        s.Kredi = OfisEkran::TutarOku(metin).value_or(Currency());
        break;
    case sTarih: {
        // A text that is no real date, such as 31.02.2024, leaves the row's date as it was. The
        // redraw at the end then puts the old date back into the cell.
        const QDate d = QDate::fromString(metin.trimmed(), u"dd.MM.yyyy"_s);
        if (d.isValid())
            s.Tarih = d;
        break;
    }
    case sBelgeNo:
        s.BelgeNo = metin.trimmed();
        break;
    default:
        break;
    }
    fHesapliyor = false;
    // An amount changes other cells of its own row, so drawing is enough. A date can change the
    // place of the row, so that goes through Numarala, which reorders the list; the reference s
    // must not be used after this point.
    if (sutun == sBrut || sutun == sTahsil || sutun == sKredi)
        doldur();
    else
        Numarala();
}

// ---- SMMM MAKBUZ LİSTESİ ----

TSMMM_MakbuzListesi_Sanal::TSMMM_MakbuzListesi_Sanal(QWidget *parent) : QDialog(parent)
{
    Ui::TSMMM_MakbuzListesi_Sanal ui;
    ui.setupUi(this);
    setObjectName(u"SMMM_MakbuzListesi_Sanal"_s);
    lbFirma = ui.lbFirma;
    lbToplam = ui.lbToplam;
    tvMakbuzlar = ui.tvMakbuzlar;
    tvMakbuzlar->setHeaderLabels({u"DÖNEM / TARİH"_s, u"BELGE NO"_s, u"BRÜT"_s, u"STOPAJ"_s, u"FON"_s, u"NET"_s,
                                  u"KDV"_s, u"KDV DAHİL TUTAR"_s, u"KREDİ"_s});
    connect(ui.dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Fills the tree with one branch for each period and the receipts below it, adding up the period
// totals and the grand total in the same pass. After a database error the list is empty, so the
// message is followed by an empty tree and totals of zero.
void TSMMM_MakbuzListesi_Sanal::Yukle(const QString &firmaKodu, const QString &firmaAdi)
{
    lbFirma->setText(firmaKodu + u" - "_s + firmaAdi);
    tvMakbuzlar->clear();
    QList<TMakbuzListesiSatiri> l;
    try {
        l = MusteriMakbuzListesi(Baglam(), firmaKodu);
    } catch (const TVeritabaniHatasi &e) {
        Uyar(e.Mesaj());
    }
    // The fund amount is shown on the receipts but not added up. toplamYaz therefore goes from
    // column 3 to column 5 and leaves column 4 of a period empty.
    struct TToplam
    {
        Currency Brut, Stopaj, Net, KDV, Odeme, Kredi;
        void ekle(const TMakbuzListesiSatiri &s)
        {
            Brut += s.Brut;
            Stopaj += s.Stopaj;
            Net += s.Net;
            KDV += s.KDV;
            Odeme += s.Odeme;
            Kredi += s.Kredi;
        }
    };
    const auto toplamYaz = [](QTreeWidgetItem *o, const TToplam &t) {
        o->setText(2, TutarMetni(t.Brut));
        o->setText(3, TutarMetni(t.Stopaj));
        o->setText(5, TutarMetni(t.Net));
        o->setText(6, TutarMetni(t.KDV));
        o->setText(7, TutarMetni(t.Odeme));
        o->setText(8, TutarMetni(t.Kredi));
    };
    QMap<QString, QTreeWidgetItem *> gruplar;
    QMap<QString, TToplam> toplamlar;
    TToplam genel;
    for (const TMakbuzListesiSatiri &s : l) {
        // g is a reference into the map, where a new period starts as a null pointer, so the
        // assignment below also stores the branch. Three receipts of "2024 01-03" give one branch
        // with three children.
        QTreeWidgetItem *&g = gruplar[s.Donem];
        if (!g) {
            g = new QTreeWidgetItem(tvMakbuzlar, {s.Donem});
            g->setExpanded(true);
        }
        // The parent given here takes the new item over, which is why the pointer is not needed
        // afterwards.
        auto *o = new QTreeWidgetItem(g, {tarihMetni(s.Tarih), s.BelgeNo, TutarMetni(s.Brut), TutarMetni(s.Stopaj),
                                          TutarMetni(s.Fon), TutarMetni(s.Net), TutarMetni(s.KDV),
                                          TutarMetni(s.Odeme), TutarMetni(s.Kredi)});
        Q_UNUSED(o);
        toplamlar[s.Donem].ekle(s);
        genel.ekle(s);
    }
    // The totals of the periods are complete after the loop above, so they are written here in one
    // go.
    for (auto it = gruplar.cbegin(); it != gruplar.cend(); ++it)
        toplamYaz(it.value(), toplamlar[it.key()]);
    // The first arg fills %1 with the count. The second takes the three amounts in one call and
    // fills %2 to %4 together, so an inserted text is not searched for place marks again.
    lbToplam->setText(u"%1 makbuz  Brüt: %2  Stopaj: %3  KDV Dahil: %4"_s.arg(l.size())
                          .arg(TutarMetni(genel.Brut), TutarMetni(genel.Stopaj), TutarMetni(genel.Odeme)));
}

// The dialog lives on the stack for as long as it is shown. The result is true when it was closed
// with the accepting button.
bool TSMMM_MakbuzListesi_Sanal::Ac(const QString &firmaKodu, const QString &firmaAdi, QWidget *parent)
{
    TSMMM_MakbuzListesi_Sanal d(parent);
    d.Yukle(firmaKodu, firmaAdi);
    return ModalGoster(&d) == QDialog::Accepted;
}

// ---- SERBEST MESLEK ÜCRETLERİ GENEL RAPOR / KESİNTİ LİSTESİ ----

TSMMGenelRapor::TSMMGenelRapor(QWidget *parent, bool kesinti) : TPelorinForm(parent), fKesinti(kesinti)
{
    // One class serves two reports. kesinti is kept in fKesinti and decides the title, the
    // columns, the query and the print design, so a change to one report has to be checked against
    // the other.
    VelnaForm1 = kesinti ? CalismaEkraniKur(this, u"SMMKesintiListesi"_s, u"KES. YOLUYLA ÖDENEN VER. İLİŞKİN LİSTE"_s)
                         : CalismaEkraniKur(this, u"SMMGenelRapor"_s, u"SERBEST MESLEK ÜCRETLERİ GENEL RAPOR"_s);
    Ui::TSMMGenelRapor ui;
    ui.setupUi(this);
    Tarih1 = ui.Tarih1;
    Tarih2 = ui.Tarih2;
    tvListe = ui.tvListe;
    lbToplam = ui.lbToplam;
    if (kesinti)
        gridKur(tvListe, {u"No"_s, u"Adı Soyadı Ünvanı"_s, u"Vergi Dairesi"_s, u"Vergi Kimlik No"_s, u"Tarihi"_s,
                          u"No"_s, u"Yıllık Ücret"_s, u"Kalan Bakiye"_s, u"Tutar"_s, u"Stopaj"_s, u"Adet"_s});
    else
        gridKur(tvListe, {u"T.C. / VERGİ NO."_s, u"FİRMA ÜNVANI"_s, u"YILLIK"_s, u"ÖDENEN"_s, u"BAKİYE"_s, u"OCAK"_s,
                          u"ŞUBAT"_s, u"MART"_s, u"NİSAN"_s, u"MAYIS"_s, u"HAZİRAN"_s, u"TEMMUZ"_s, u"AĞUSTOS"_s,
                          u"EYLÜL"_s, u"EKİM"_s, u"KASIM"_s, u"ARALIK"_s});
    // The tax office stays in the grid as a hidden column, which keeps the column numbers equal to
    // the cell positions that Liste writes.
    if (kesinti)
        tvListe->setColumnHidden(2, true);
    tvListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Liste(); };
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    VelnaForm1->Islemler()->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(tvListe); };
    // Rows must not outlive the dates they were read for: ListeYazdir takes the period text from
    // the date fields, so old rows would be printed under a new period.
    const auto temizle = [this] {
        fSatirlar.clear();
        tvListe->setRowCount(0);
        lbToplam->clear();
    };
    connect(Tarih1, &TvxDateEdit::textChanged, this, temizle);
    connect(Tarih2, &TvxDateEdit::textChanged, this, temizle);
    VelnaForm1->OnCreate = [this] { donemiAl(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = temizle;
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { donemiAl(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { donemiAl(); };
    if (kesinti) {
        // The repair is offered on the withholding list alone. A negative count is a failure with
        // its text in hata; otherwise the list is read again to show the repaired amounts.
        KayitlariOnar = OzelIslem(this, u"KayitlariOnar"_s, u"Kayıtları Onar"_s, kKategori, [this] {
            QString hata;
            const int n = KesintiKayitlariniOnar(Baglam(), &hata);
            if (n < 0)
                Uyar(hata);
            else
                Liste();
        });
        KayitlariOnar->Aksiyon->setToolTip(
            u"Muhtasar kayıtlarında yer alan stopaj tutarlarını, serbest meslek defterinde eksik olan bölümlere "
            "aktararak onarma işlemi yapar. Program geçişi ile ilgili olarak her yılda bir defa kullanılması "
            "yeterlidir. Sonrasında kullanmayınız."_s);
    }
}

// Each end of the range is chosen on its own: the firm's period date when it is set, otherwise the
// edge of the year. For 2024 with no period dates this gives 01.01.2024 to 31.12.2024. Without a
// working year the current one is used.
void TSMMGenelRapor::donemiAl()
{
    const int y = Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year();
    const QDate bas = Firma.Donem1.isValid() ? Firma.Donem1 : QDate(y, 1, 1);
    const QDate son = Firma.Donem2.isValid() ? Firma.Donem2 : QDate(y, 12, 31);
    tarihKoy(Tarih1, bas);
    tarihKoy(Tarih2, son);
}

// The rows and the grid are emptied before the query, so a refusal or a database error leaves an
// empty list and not the rows of an earlier range.
bool TSMMGenelRapor::Liste()
{
    const TCalismaBaglami b = Baglam();
    fSatirlar.clear();
    tvListe->setRowCount(0);
    try {
        if (fKesinti) {
            const TKesintiListesi k = SMMKesintiListesi(b, tarihAl(Tarih1), tarihAl(Tarih2));
            if (!k.Hata.isEmpty()) {
                Uyar(k.Hata);
                return false;
            }
            fSatirlar = k.Satirlar;
        } else
            fSatirlar = SMMGenelRaporu(b, tarihAl(Tarih1), tarihAl(Tarih2));
    } catch (const TVeritabaniHatasi &e) {
        Uyar(e.Mesaj());
        return false;
    }
    tvListe->setRowCount(int(fSatirlar.size()));
    Currency yillik, tutar, bakiye, stopaj;
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TSMMKesintisi &s = fSatirlar[i];
        yillik += s.Yillik_Ucret;
        tutar += s.Tutar;
        bakiye += s.Bakiye;
        stopaj += s.Stopaj;
        if (fKesinti) {
            // The eleven texts follow the eleven headings set in the constructor, the hidden tax
            // office included. The running number comes from the position in the list.
            const QStringList m{QString::number(i + 1), s.Unvani, s.Vergi_Dairesi, s.Vergi_TC_No,
                                tarihMetni(s.Sozlesme_Baslangic_Tarihi), s.Sozlesme_No, TutarMetni(s.Yillik_Ucret),
                                TutarMetni(s.Bakiye), TutarMetni(s.Tutar), TutarMetni(s.Stopaj),
                                QString::number(s.Adet)};
            for (int c = 0; c < m.size(); ++c)
                HucreYaz(tvListe, i, c, m[c]);
        } else {
            // The months are separate fields of the record, so they are put into calendar order
            // here to match the last twelve columns.
            const Currency aylar[12] = {s.Ocak,   s.Subat,   s.Mart,  s.Nisan, s.Mayis, s.Haziran,
                                        s.Temmuz, s.Agustos, s.Eylul, s.Ekim,  s.Kasim, s.Aralik};
            QStringList m{s.Vergi_TC_No, s.Unvani, TutarMetni(s.Yillik_Ucret), TutarMetni(s.Tutar),
                          TutarMetni(s.Bakiye)};
            for (const Currency &a : aylar)
                m << TutarMetni(a);
            for (int c = 0; c < m.size(); ++c)
                HucreYaz(tvListe, i, c, m[c]);
        }
    }
    lbToplam->setText(fKesinti ? u"%1 kayıt  Tutar: %2  Stopaj: %3"_s.arg(fSatirlar.size())
                                     .arg(TutarMetni(tutar), TutarMetni(stopaj))
                               : u"%1 kayıt  Yıllık: %2  Ödenen: %3  Bakiye: %4"_s.arg(fSatirlar.size())
                                     .arg(TutarMetni(yillik), TutarMetni(tutar), TutarMetni(bakiye)));
    return true;
}

// Prints from fSatirlar and not from the grid, so rows hidden by the find panel are printed and
// added up as well. The totals are computed again here and passed on as report variables.
void TSMMGenelRapor::ListeYazdir()
{
    static const QStringList aylar{u"Ocak"_s,   u"Subat"_s,   u"Mart"_s,  u"Nisan"_s, u"Mayis"_s, u"Haziran"_s,
                                   u"Temmuz"_s, u"Agustos"_s, u"Eylul"_s, u"Ekim"_s,  u"Kasim"_s, u"Aralik"_s};
    const QString donem = TarihiMetneYaz(tarihAl(Tarih1)) + u" - "_s + TarihiMetneYaz(tarihAl(Tarih2));
    QList<QStringList> satirlar;
    Currency yillik, tutar, bakiye, stopaj, aylik[12];
    int adet = 0;
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TSMMKesintisi &s = fSatirlar[i];
        const Currency ay[12] = {s.Ocak,   s.Subat,   s.Mart,  s.Nisan, s.Mayis, s.Haziran,
                                 s.Temmuz, s.Agustos, s.Eylul, s.Ekim,  s.Kasim, s.Aralik};
        yillik += s.Yillik_Ucret;
        tutar += s.Tutar;
        bakiye += s.Bakiye;
        stopaj += s.Stopaj;
        adet += s.Adet;
        if (fKesinti) {
            // Ten cells for the ten field names given below. The tax office is left out, so the
            // positions differ from those in the grid.
            satirlar << QStringList{QString::number(i + 1),       s.Unvani,
                                    s.Vergi_TC_No,                tarihMetni(s.Sozlesme_Baslangic_Tarihi),
                                    s.Sozlesme_No,                TutarMetni(s.Yillik_Ucret),
                                    TutarMetni(s.Bakiye),         TutarMetni(s.Tutar),
                                    TutarMetni(s.Stopaj),         QString::number(s.Adet)};
        } else {
            QStringList m{s.Vergi_TC_No, s.Unvani, TutarMetni(s.Yillik_Ucret), TutarMetni(s.Tutar),
                          TutarMetni(s.Bakiye)};
            for (int a = 0; a < 12; ++a) {
                aylik[a] += ay[a];
                m << TutarMetni(ay[a]);
            }
            satirlar << m;
        }
    }
    if (fKesinti) {
        listeYazdir(this, u"SMMM Kesinti Listesi.fr3"_s, u"SMMM Kesinti Listesi"_s,
                    {u"SiraNo"_s, u"Unvani"_s, u"VergiTCNo"_s, u"SozlesmeTarihi"_s, u"SozlesmeNo"_s,
                     u"YillikUcret"_s, u"KalanBakiye"_s, u"Tutar"_s, u"Stopaj"_s, u"Adet"_s},
                    satirlar,
                    {{u"RaporAdi"_s, u"KESİNTİ YOLUYLA ÖDENEN VERGİLERE İLİŞKİN LİSTE"_s},
                     {u"Donem"_s, donem},
                     {u"ToplamYillik"_s, TutarMetni(yillik)},
                     {u"ToplamBakiye"_s, TutarMetni(bakiye)},
                     {u"ToplamTutar"_s, TutarMetni(tutar)},
                     {u"ToplamStopaj"_s, TutarMetni(stopaj)},
                     {u"ToplamAdet"_s, QString::number(adet)}});
        return;
    }
    // Five fixed fields and the twelve months make seventeen, the same as the cells of a row in
    // the general report.
    QStringList alanlar{u"VergiTCNo"_s, u"Unvani"_s, u"Yillik"_s, u"Odenen"_s, u"Bakiye"_s};
    alanlar << aylar;
    QList<QPair<QString, QVariant>> d{{u"RaporAdi"_s, u"SERBEST MESLEK ÜCRETLERİ GENEL RAPOR"_s},
                                      {u"Donem"_s, donem},
                                      {u"ToplamYillik"_s, TutarMetni(yillik)},
                                      {u"ToplamOdenen"_s, TutarMetni(tutar)},
                                      {u"ToplamBakiye"_s, TutarMetni(bakiye)}};
    // The month names serve twice, as field names and as the ending of the total's name: aylar[0]
    // gives the field Ocak and the variable ToplamOcak.
    for (int a = 0; a < 12; ++a)
        d.append({u"Toplam"_s + aylar[a], TutarMetni(aylik[a])});
    listeYazdir(this, u"Serbest Meslek Genel Raporu.fr3"_s, u"Serbest Meslek Ücretleri Genel Rapor"_s, alanlar,
                satirlar, d);
}

// ---- SMMM SÖZLEŞME LİSTESİ ----

TSMMMSozlesmeListesi::TSMMMSozlesmeListesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"SMMMSozlesmeListesi"_s, u"SMMM SÖZLEŞME LİSTESİ"_s);
    Ui::TSMMMSozlesmeListesi ui;
    ui.setupUi(this);
    tvListe = ui.tvListe;
    gridKur(tvListe, {u"Firma Kodu"_s, u"Firma Unvanı"_s, u"Sözleşme No"_s, u"Başlangıç Tarihi"_s,
                      u"Bitiş Tarihi"_s, u"Ay Sayısı"_s, u"KDV Hariç Tutarı"_s, u"KDV Tutarı"_s, u"Stopaj Tutarı"_s,
                      u"Tahsil Edilecek Tutar"_s, u"Sözleşme Tutarı (Yıllık)"_s, u"Sözleşme Tutarı (Aylık)"_s});
    // The end date is hidden but still filled by Liste, so the later columns keep their numbers.
    // The printed list leaves it out.
    tvListe->setColumnHidden(4, true);
    tvListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    is->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(tvListe); };
    connect(tvListe, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    SozlesmeBelgesi = OzelIslem(this, u"SMMMSozlesmesi"_s, u"SMMM Sözleşmesi"_s, kKategori, [this] { SozlesmeYazdir(); });
    // This list has no options to choose first, so it is filled on opening, and again when the
    // firm or the year changes.
    VelnaForm1->OnCreate = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Liste(); };
}

// Reads the contracts again and writes the grid from them. The current row is remembered by its
// position and selected again if the new list is long enough. A database error gives an empty list
// after the message.
void TSMMMSozlesmeListesi::Liste()
{
    const int secili = tvListe->currentRow();
    fSatirlar.clear();
    try {
        fSatirlar = SozlesmeListesi(Baglam());
    } catch (const TVeritabaniHatasi &e) {
        Uyar(e.Mesaj());
    }
    tvListe->setRowCount(int(fSatirlar.size()));
    for (int i = 0; i < fSatirlar.size(); ++i) {
        const TSozlesmeSatiri &s = fSatirlar[i];
        // A contract without a monthly amount gets an empty last cell, which tells it apart from
        // one whose monthly amount is 0.
        const QStringList m{s.FirmaKodu,
                            s.Unvani,
                            s.SozlesmeNo,
                            tarihMetni(s.Baslangic),
                            tarihMetni(s.Bitis),
                            QString::number(s.Ay),
                            TutarMetni(s.YillikKdvHaric),
                            TutarMetni(s.YillikKdv),
                            TutarMetni(s.YillikStopaj),
                            TutarMetni(s.YillikTahsilEdilecek),
                            TutarMetni(s.YillikSozlesmeTutari),
                            s.AylikVar ? TutarMetni(s.AylikSozlesmeTutari) : QString()};
        for (int c = 0; c < m.size(); ++c)
            HucreYaz(tvListe, i, c, m[c]);
    }
    if (secili >= 0 && secili < tvListe->rowCount())
        tvListe->selectRow(secili);
}

bool TSMMMSozlesmeListesi::Duzenle()
{
    const int r = tvListe->currentRow();
    if (r < 0 || r >= fSatirlar.size())
        return false;
    TSMMMSozlesmeGiris d(this);
    // The order matters: when the record cannot be loaded, Yukle has shown its message and the
    // dialog is not opened. The list is read again after a save, because its amounts are derived
    // from the contract.
    if (!d.Yukle(fSatirlar[r].ID) || ModalGoster(&d) != QDialog::Accepted)
        return false;
    Liste();
    return true;
}

// The yearly columns are added up for the report's totals. The monthly amount is not, so the
// design gets no total for it.
void TSMMMSozlesmeListesi::ListeYazdir()
{
    QList<QStringList> satirlar;
    Currency haric, kdv, stopaj, tahsil, yillik;
    for (const TSozlesmeSatiri &s : std::as_const(fSatirlar)) {
        haric += s.YillikKdvHaric;
        kdv += s.YillikKdv;
        stopaj += s.YillikStopaj;
        tahsil += s.YillikTahsilEdilecek;
        yillik += s.YillikSozlesmeTutari;
        satirlar << QStringList{s.FirmaKodu,
                                s.Unvani,
                                s.SozlesmeNo,
                                tarihMetni(s.Baslangic),
                                QString::number(s.Ay),
                                TutarMetni(s.YillikKdvHaric),
                                TutarMetni(s.YillikKdv),
                                TutarMetni(s.YillikStopaj),
                                TutarMetni(s.YillikTahsilEdilecek),
                                TutarMetni(s.YillikSozlesmeTutari),
                                s.AylikVar ? TutarMetni(s.AylikSozlesmeTutari) : QString()};
    }
    listeYazdir(this, u"SMMM Sözleşme Listesi.fr3"_s, u"SMMM Sözleşme Listesi"_s,
                {u"FirmaKodu"_s, u"Unvani"_s, u"SozlesmeNo"_s, u"Baslangic"_s, u"Ay"_s, u"KdvHaric"_s, u"Kdv"_s,
                 u"Stopaj"_s, u"Tahsil"_s, u"Yillik"_s, u"Aylik"_s},
                satirlar,
                {{u"RaporAdi"_s, u"SMMM SÖZLEŞME LİSTESİ"_s},
                 {u"Donem"_s, QString::number(Baglam().Yil)},
                 {u"ToplamKdvHaric"_s, TutarMetni(haric)},
                 {u"ToplamKdv"_s, TutarMetni(kdv)},
                 {u"ToplamStopaj"_s, TutarMetni(stopaj)},
                 {u"ToplamTahsil"_s, TutarMetni(tahsil)},
                 {u"ToplamYillik"_s, TutarMetni(yillik)}});
}

// Opens the contract document for the firm of the current row and returns its screen, or null when
// no row is current.
TFirma_SmmmSozlesmesi *TSMMMSozlesmeListesi::SozlesmeYazdir()
{
    const int r = tvListe->currentRow();
    if (r < 0 || r >= fSatirlar.size())
        return nullptr;
    return TFirma_SmmmSozlesmesi::Ac(fSatirlar[r].FirmaKodu);
}

// ---- SMMM SÖZLEŞMESİ ----

TSMMMSozlesmeGiris::TSMMMSozlesmeGiris(QWidget *parent) : QDialog(parent)
{
    Ui::TSMMMSozlesmeGiris ui;
    ui.setupUi(this);
    setObjectName(u"SMMMSozlesmeGiris"_s);
    edFirmaKodu = ui.edFirmaKodu;
    edAdi = ui.edAdi;
    edSoyadi = ui.edSoyadi;
    edSozlesmeNo = ui.edSozlesmeNo;
    edBaslangic = ui.edBaslangic;
    edBitis = ui.edBitis;
    edYillikUcret = ui.edYillikUcret;
    edAySayisi = ui.edAySayisi;
    edAylikTutar = ui.edAylikTutar;
    // textEdited is sent for typing, so the handlers react to the user. The writes between the
    // fields are guarded by fHesapliyor as well.
    connect(edBaslangic, &TvxDateEdit::textEdited, this, [this] { BaslangicDegisti(); });
    connect(edBitis, &TvxDateEdit::textEdited, this, [this] { BitisDegisti(); });
    connect(edYillikUcret, &QLineEdit::textEdited, this, [this] { YillikDegisti(); });
    connect(edAylikTutar, &QLineEdit::textEdited, this, [this] { AylikDegisti(); });
    // The dialog closes when the save succeeded. After a refusal it stays open with the typed
    // values, ready to be corrected.
    connect(ui.dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui.dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Counted from the two date fields as they stand, not from the stored record or the month field,
// so the amounts follow a date that is not saved yet.
int TSMMMSozlesmeGiris::AySayisi() const
{
    return SozlesmeAyFarki(tarihAl(edBaslangic), tarihAl(edBitis));
}

// Loads the record into fKayit and then into the fields. False means that it was missing or could
// not be read and that the message has been shown.
bool TSMMMSozlesmeGiris::Yukle(qint64 id)
{
    try {
        if (!SozlesmeOku(Baglam(), id, fKayit)) {
            Uyar(u"Seçtiğiniz kayıt dosyada bulunamadı."_s);
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        Uyar(e.Mesaj());
        return false;
    }
    fHesapliyor = true;
    edFirmaKodu->setText(fKayit.FirmaKodu);
    edAdi->setText(fKayit.Adi);
    edSoyadi->setText(fKayit.Soyadi);
    edSozlesmeNo->setText(fKayit.SozlesmeNo);
    tarihKoy(edBaslangic, fKayit.Baslangic);
    tarihKoy(edBitis, fKayit.Bitis);
    edYillikUcret->setText(TutarMetni(fKayit.YillikUcret));
    // AySayisi reads the date fields, so both dates must be in place before the month count and
    // the monthly amount are worked out.
    edAySayisi->setText(QString::number(AySayisi()));
    edAylikTutar->setText(TutarMetni(SozlesmeAylikTutar(fKayit.YillikUcret, AySayisi())));
    fHesapliyor = false;
    return true;
}

// A new start date sets the end to 31 December of the working year, also over an end date typed
// before; another end has to be entered after the start. The guard keeps this write from setting
// off BitisDegisti.
void TSMMMSozlesmeGiris::BaslangicDegisti()
{
    if (fHesapliyor)
        return;
    fHesapliyor = true;
    tarihKoy(edBitis, QDate(Firma.Yil > 0 ? int(Firma.Yil) : QDate::currentDate().year(), 12, 31));
    edAySayisi->setText(QString::number(AySayisi()));
    fHesapliyor = false;
}

void TSMMMSozlesmeGiris::BitisDegisti()
{
    if (fHesapliyor)
        return;
    edAySayisi->setText(QString::number(AySayisi()));
}

void TSMMMSozlesmeGiris::YillikDegisti()
{
    karsiTutariYaz(edYillikUcret, edAylikTutar, SozlesmeAylikTutar);
}

void TSMMMSozlesmeGiris::AylikDegisti()
{
    karsiTutariYaz(edAylikTutar, edYillikUcret, SozlesmeYillikTutar);
}

// The other amount follows the typed one over the contract's months; writing it asks for no recompute.
void TSMMMSozlesmeGiris::karsiTutariYaz(QLineEdit *yazilan, QLineEdit *karsi, Currency (*cevir)(Currency, int))
{
    if (fHesapliyor)
        return;
    fHesapliyor = true;
    karsi->setText(TutarMetni(cevir(OfisEkran::TutarOku(yazilan->text()).value_or(Currency()), AySayisi())));
    fHesapliyor = false;
}

bool TSMMMSozlesmeGiris::Kaydet()
{
    const auto yillik = OfisEkran::TutarOku(edYillikUcret->text());
    // An empty field is accepted and saved as 0, while a text that cannot be read as an amount is
    // refused. Without this check value_or below would turn a typing error into a fee of 0.
    if (!yillik && !edYillikUcret->text().trimmed().isEmpty()) {
        Uyar(u"Yıllık ücret bir tutar olmalıdır."_s);
        edYillikUcret->setFocus();
        return false;
    }
    // Starting from the loaded record keeps the values that the dialog does not read back, such as
    // the firm code. The work is done on a copy, so fKayit still holds the stored state when the
    // save is refused.
    TSozlesmeKaydi k = fKayit;
    k.Adi = edAdi->text().trimmed();
    k.Soyadi = edSoyadi->text().trimmed();
    k.SozlesmeNo = edSozlesmeNo->text().trimmed();
    k.Baslangic = tarihAl(edBaslangic);
    k.Bitis = tarihAl(edBitis);
    k.YillikUcret = yillik.value_or(Currency());
    const QString hata = SozlesmeKaydet(Baglam(), k);
    if (!hata.isEmpty()) {
        Uyar(hata);
        return false;
    }
    fKayit = k;
    return true;
}

// ---- SMMM SÖZLEŞMESİ (the document) ----

TFirma_SmmmSozlesmesi::TFirma_SmmmSozlesmesi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"Firma_SmmmSozlesmesi"_s, u"SMMM SÖZLEŞMESİ"_s);
    Ui::TFirma_SmmmSozlesmesi ui;
    ui.setupUi(this);
    lbFirma = ui.lbFirma;
    // The six subject lines are separate widgets in the form. Collecting them in an array lets
    // YeniBelge and Metinler go through them by index, in the order in which the texts are kept.
    QLineEdit *const isler[6] = {ui.edIsKonusu1, ui.edIsKonusu2, ui.edIsKonusu3,
                                 ui.edIsKonusu4, ui.edIsKonusu5, ui.edIsKonusu6};
    std::copy(std::begin(isler), std::end(isler), edIsKonusu);
    cbUcreteKDV = ui.cbUcreteKDV;
    cbUcreteKDV->addItems(UcreteKDVSecenekleri());
    edYetkiliMahkeme = ui.edYetkiliMahkeme;
    edOzelHukumler = ui.edOzelHukumler;
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { SozlesmeyiYazdir(); };
    YardimVideosuIslemi(this, kSMMMSozlesmesiYardimVideosuAyari);
    VelnaForm1->OnCreate = [this] { YeniBelge(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { YeniBelge(); };
}

// Opening comes first, because the screen fills itself for the working firm when it is created;
// the wanted firm is put in afterwards. Null is returned when no such screen is found after the
// opening.
TFirma_SmmmSozlesmesi *TFirma_SmmmSozlesmesi::Ac(const QString &firmaKodu)
{
    ProjeFormAc(u"Firma_SmmmSozlesmesi"_s, nullptr, false, false, &TFirma_SmmmSozlesmesi::staticMetaObject);
    auto *ekran =
        qobject_cast<TFirma_SmmmSozlesmesi *>(ProjeFormBul(&TFirma_SmmmSozlesmesi::staticMetaObject, false));
    if (ekran)
        ekran->YeniBelge(firmaKodu);
    return ekran;
}

// Starts the document again for a firm: the texts typed so far are replaced by the defaults and
// the special terms are emptied. A blank code stands for the working firm.
void TFirma_SmmmSozlesmesi::YeniBelge(const QString &firmaKodu)
{
    const TCalismaBaglami b = Baglam();
    try {
        fBilgi = SozlesmeBelgesiBilgileri(b, firmaKodu.trimmed().isEmpty() ? b.FirmaKodu : firmaKodu);
    } catch (const TVeritabaniHatasi &e) {
        // Emptied so that the previous firm's data does not stay behind the screen after a failed
        // read. The defaults below are then made from an empty record.
        fBilgi = {};
        Uyar(e.Mesaj());
    }
    const TSozlesmeMetinleri m = SozlesmeMetinleriVarsayilan(fBilgi);
    lbFirma->setText(fBilgi.FirmaKodu.isEmpty() ? QString() : fBilgi.FirmaKodu + u" - "_s + fBilgi.ListeAdi);
    for (int i = 0; i < 6; ++i)
        edIsKonusu[i]->setText(m.IsKonulari[size_t(i)]);
    cbUcreteKDV->setCurrentIndex(0);
    edYetkiliMahkeme->setText(m.YetkiliMahkeme);
    edOzelHukumler->clear();
}

// Collects the texts from the fields at the time of printing, so what the user changed on the
// screen is what goes into the document.
TSozlesmeMetinleri TFirma_SmmmSozlesmesi::Metinler() const
{
    TSozlesmeMetinleri m;
    for (int i = 0; i < 6; ++i)
        m.IsKonulari[size_t(i)] = edIsKonusu[i]->text();
    m.UcreteKDV = cbUcreteKDV->currentText();
    m.YetkiliMahkeme = edYetkiliMahkeme->text();
    m.OzelHukumler = edOzelHukumler->toPlainText();
    return m;
}

bool TFirma_SmmmSozlesmesi::SozlesmeyiYazdir()
{
    // Without the firm's record for the year there is nothing to fill the contract with, so
    // printing stops before a report is requested.
    if (!fBilgi.Bulundu) {
        Uyar(u"Firmanın bu yıla ait firma bilgileri bulunamadı."_s);
        return false;
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Bur_SM_Sozlesmesi.fr3"_s;
    istek.RaporAdi = fBilgi.ListeAdi + u" S.M.M.M.Sözleşme"_s;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = Baglam().KullaniciKodu;
    istek.FirmaKodu = fBilgi.FirmaKodu;
    // The contract is filled through report variables alone, so no data set is bound here, unlike
    // in the list prints.
    istek.Degiskenler = SozlesmeBelgesiDegiskenleri(fBilgi, Metinler(), Baglam().Yil);
    RaporuYazdir(istek);
    return true;
}

// Ties each screen class to a function that creates it with its owner. TFirma_SmmmSozlesmesi::Ac
// asks for its screen by class, so this has to run first. The two dialogs are not in the list,
// since they are created directly where they are used.
void SMMEkranlariniKaydet()
{
    FormSinifiKaydet(TTopluSMMMMakbuzu::staticMetaObject, [](QWidget *sahip) { return new TTopluSMMMMakbuzu(sahip); });
    FormSinifiKaydet(TSMMGenelRapor::staticMetaObject, [](QWidget *sahip) { return new TSMMGenelRapor(sahip); });
    FormSinifiKaydet(TSMMKesintiListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSMMKesintiListesi(sahip); });
    FormSinifiKaydet(TSMMMSozlesmeListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TSMMMSozlesmeListesi(sahip); });
    FormSinifiKaydet(TFirma_SmmmSozlesmesi::staticMetaObject,
                     [](QWidget *sahip) { return new TFirma_SmmmSozlesmesi(sahip); });
}
