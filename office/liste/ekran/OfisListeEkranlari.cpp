/*
 * Runs the office list screens: the monthly payment list, and the deposits, paid-on-behalf and
 * receivables lists that share one base class. In each, preparing the list fetches the rows into a
 * member, rebuilds the grid's columns and cells from them and works out the footer sums. Printing
 * then goes through GridYazdir, which takes the grid's visible columns and the kept sums, so a
 * list has to be prepared before there is anything to print. The deposits screen can also open the
 * customer transaction form for the selected row, which relies on grid rows and kept rows having
 * the same order.
 */
#include "office/liste/ekran/OfisListeEkranlari.h"

#include "components/rapor/ListeYerlesimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/TemelFormlar.h"
#include "framework/YardimVideosu.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "office/liste/ekran/TeslimTutanagiEkranlari.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/ucret/ekran/OfisEkranYardimcilari.h"
#include "ui_OdemelerSMSListe.h"
#include "ui_TahakkukListesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace OfisEkran;

namespace {

// Whole-row, single selection lets currentRow() stand for one record, as SeciliSatir needs. The
// cells can't be edited because they only mirror the fetched rows and are also what gets printed.
void gridKur(QTableWidget *g)
{
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
}

// Zero shows as an empty cell, which keeps wide lists readable.
QString tutar(Currency c)
{
    return c == Currency() ? QString() : TutarMetni(c);
}

// One column of the accrual lists: its heading, how a row becomes cell text and, for amounts, the
// value to add up. Hazirla builds headings, cells and sums from a list of these, so adding a
// column takes a single entry.
struct TSutunTanimi
{
    QString Baslik;
    std::function<QString(const TOfisListeSatiri &)> Metin;
    // An amount column: summed at the foot.
    std::function<Currency(const TOfisListeSatiri &)> Tutar;
};

TSutunTanimi metinSutunu(const QString &b, std::function<QString(const TOfisListeSatiri &)> f)
{
    return {b, std::move(f), {}};
}

// Cell text and sum come from the same field through one member pointer, so they can't drift
// apart. The pointer is captured by value because the functions outlive this call.
TSutunTanimi tutarSutunu(const QString &b, Currency TOfisListeSatiri::*alan)
{
    return {b, [alan](const TOfisListeSatiri &r) { return tutar(r.*alan); },
            [alan](const TOfisListeSatiri &r) { return r.*alan; }};
}

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString();
}

} // namespace

// Prints the visible columns of the grid. The keys of toplamlar are grid column numbers, counted
// with the hidden columns included, like the numbers gathered in sutunlar.
void OfisListeEkran::GridYazdir(QWidget *ekran, QTableWidget *grid, const QString &dosya, const QString &raporAdi,
                                QList<QPair<QString, QVariant>> degiskenler, const QHash<int, QString> &toplamlar,
                                int Tekrarlanan)
{
    QList<int> sutunlar;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            sutunlar << c;
    // The data set is a child of the screen and is found again by its object name, so repeated
    // prints reuse one object, which goes away with the screen.
    auto *veri = ekran->findChild<Rapor::TModelVeriSeti *>(u"frxListe"_s, Qt::FindDirectChildrenOnly);
    if (!veri) {
        veri = new Rapor::TModelVeriSeti(u"Liste"_s, ekran);
        veri->setObjectName(u"frxListe"_s);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    istek.RaporAdi = raporAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = Baglam().KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    istek.Degiskenler = std::move(degiskenler);
    // Run again when another design is chosen in the preview, which may outlive the screen.
    istek.DegiskenDoldur = [veri = QPointer(veri), grid = QPointer(grid), sutunlar, toplamlar, Tekrarlanan] {
        // The QPointers turn null once the screen is destroyed, and the call then does nothing.
        // The column choice and the sums are copies from the time of printing, while the cells are
        // read from the grid's model when this runs.
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl(); r && veri && grid)
            Rapor::ListeBaskisiniKur(*r, *veri, *grid->model(), sutunlar, toplamlar, Tekrarlanan);
    };
    RaporuYazdir(istek);
}

// ---- What each client owes ----

TOfis_OdemelerSMS_Liste::TOfis_OdemelerSMS_Liste(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"Ofis_OdemelerSMS_Liste"_s, u"OFİS ÖDEMELER SMS LİSTESİ"_s);
    // The ui object lasts only as long as the constructor, but the widgets belong to the form. The
    // pointers needed later are therefore copied into members.
    Ui::TOfis_OdemelerSMS_Liste ui;
    ui.setupUi(this);
    Aylar = ui.Aylar;
    Yillar = ui.Yillar;
    cbYuvarlama = ui.cbYuvarlama;
    grListe = ui.grListe;
    lbToplam = ui.lbToplam;
    gridKur(grListe);
    // The month number travels as item data, so Hazirla doesn't depend on the index, which is one
    // lower.
    for (int ay = 1; ay <= 12; ++ay)
        Aylar->addItem(OfisAyAdi(ay), ay);
    cbYuvarlama->setChecked(true);
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    YardimVideosuIslemi(this, "ayrOdemelerSMSListeYardimVideosu");
    // The period is read from Firma when OnCreate runs, not in the constructor.
    VelnaForm1->OnCreate = [this] {
        // A period starting in July gives 7 - 1 = index 6; without a valid date January, index 0,
        // is chosen.
        Aylar->setCurrentIndex(std::clamp(Firma.Donem1.isValid() ? Firma.Donem1.month() : 1, 1, 12) - 1);
        Yillar->clear();
        QList<int> yillar;
        // If the years can't be read the screen still opens: the working year is added below
        // whenever it is missing, so there is at least one entry and findData finds it.
        try {
            yillar = FirmaListesiYillari(Baglam());
        } catch (const std::exception &) {
        }
        if (!yillar.contains(Firma.Yil))
            yillar.prepend(Firma.Yil);
        for (int y : yillar)
            Yillar->addItem(u"%1"_s.arg(y, 4, 10, QChar(u'0')), y);
        Yillar->setCurrentIndex(Yillar->findData(Firma.Yil));
    };
}

// The amount columns depend on the payment codes, so a column's number can change with each
// preparation; the heading is the steady key. Gives -1 when no heading matches.
int TOfis_OdemelerSMS_Liste::Sutun(const QString &baslik) const
{
    for (int i = 0; i < grListe->columnCount(); ++i)
        if (grListe->horizontalHeaderItem(i) && grListe->horizontalHeaderItem(i)->text() == baslik)
            return i;
    return -1;
}

// Used for the first filling and every later one. An error leaves an empty list, and the grid is
// still rebuilt, so no rows of an earlier month stay on screen beside the message.
void TOfis_OdemelerSMS_Liste::Hazirla()
{
    const int ay = Aylar->currentData().toInt();
    // An empty year box has no valid data, and the working year is used instead.
    const int yil = Yillar->currentData().isValid() ? Yillar->currentData().toInt() : Firma.Yil;
    try {
        fListe = OdemeBildirimListesi(Baglam(), yil, ay, cbYuvarlama->isChecked());
    } catch (const std::exception &e) {
        Uyar(u"Ödeme listesi hazırlanamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        fListe = {};
    }
    // The columns are made anew: the payment codes may have changed since the last preparation.
    QStringList basliklar{u"FİRMA KODU"_s, u"FİRMA ÜNVANI"_s, u"CEP TELEFONU"_s, u"E POSTA"_s};
    // Four fixed columns, n payment codes, then three more. With n = 3 the codes take columns 4 to
    // 6, overdue 7, the total 8 and the message text 9. The index sums below and the keys in
    // ListeYazdir rest on this order.
    basliklar << fListe.OdemeAdlari << u"VADESİ GEÇMİŞ"_s << u"TOPLAM"_s << u"SMSMetni"_s;
    grListe->clear();
    grListe->setColumnCount(int(basliklar.size()));
    grListe->setHorizontalHeaderLabels(basliklar);
    grListe->setRowCount(int(fListe.Satirlar.size()));
    const int n = int(fListe.OdemeAdlari.size());
    for (int i = 0; i < fListe.Satirlar.size(); ++i) {
        const TBildirimSatiri &s = fListe.Satirlar.at(i);
        HucreYaz(grListe, i, 0, s.FirmaKodu);
        HucreYaz(grListe, i, 1, s.Unvan);
        HucreYaz(grListe, i, 2, s.CepTelefonu);
        HucreYaz(grListe, i, 3, s.EPosta);
        for (int k = 0; k < n; ++k)
            HucreYaz(grListe, i, 4 + k, tutar(s.Odemeler.at(k)));
        HucreYaz(grListe, i, 4 + n, tutar(s.VadesiGecmis));
        HucreYaz(grListe, i, 5 + n, tutar(s.Toplam));
        HucreYaz(grListe, i, 6 + n, s.Metin);
    }
    // The message text is kept in the grid but out of sight, and since GridYazdir skips hidden
    // columns it isn't printed either.
    grListe->setColumnHidden(6 + n, true);
    QStringList toplam;
    for (int k = 0; k < n + 2; ++k) {
        // value() gives zero when the sums are missing, as after a failed reading, so all the
        // amount columns are hidden then.
        const Currency t = fListe.Toplamlar.value(k);
        // A column no client owes anything in says nothing.
        grListe->setColumnHidden(4 + k, t == Currency());
        if (t != Currency())
            toplam << basliklar.at(4 + k) + u": "_s + TutarMetni(t);
    }
    lbToplam->setText(toplam.join(u"   "_s));
    grListe->resizeColumnsToContents();
}

void TOfis_OdemelerSMS_Liste::ListeYazdir()
{
    const QString ad = Yillar->currentText() + u' ' + Aylar->currentText() + u" ÖDEME LİSTESİ"_s;
    // Shifted by the four fixed columns to match the grid's numbering. Sums of zero are passed as
    // empty text, and their columns are hidden anyway.
    QHash<int, QString> toplamlar;
    for (int k = 0; k < fListe.Toplamlar.size(); ++k)
        toplamlar.insert(4 + k, tutar(fListe.Toplamlar.at(k)));
    // A continuation page names its clients by code and title.
    OfisListeEkran::GridYazdir(this, grListe, u"Ödeme Listesi.fr3"_s, ad, {{u"RaporAdi"_s, ad}}, toplamlar, 2);
}

// ---- Deposits, paid on behalf, receivables ----

TOfisTahakkukListesi::TOfisTahakkukListesi(TOfisListeTuru tur, const QString &ad, const QString &baslik,
                                           QWidget *parent)
    : TPelorinForm(parent), fTur(tur)
{
    VelnaForm1 = CalismaEkraniKur(this, ad, baslik);
    Ui::TOfisTahakkukListesi ui;
    ui.setupUi(this);
    aOdemeTipi = ui.aOdemeTipi;
    aSeviye = ui.aSeviye;
    grListe = ui.grListe;
    lbToplam = ui.lbToplam;
    gridKur(grListe);
    // The receivables list differs from the other two in two ways: it offers the detail or summary
    // level, and its payment codes are limited to the income ones.
    const bool alacak = tur == TOfisListeTuru::MuhasebeAlacaklari;
    // The order matters: Hazirla takes index 1 to be the summary.
    aSeviye->addItems({u"DETAYLI"_s, u"GENEL"_s});
    aSeviye->setVisible(alacak);
    ui.lbSeviye->setVisible(alacak);
    // activated fires only on the user's choice, so changes made by code don't start a reading.
    connect(aSeviye, &QComboBox::activated, this, [this] { Hazirla(); });
    VelnaForm1->Islemler()->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    VelnaForm1->Islemler()->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    VelnaForm1->OnCreate = [this, alacak] {
        aOdemeTipi->clear();
        // The blank first entry carries 0, which asks for every main code. If reading the codes
        // fails it is the only entry left, and the list can still be prepared unfiltered.
        aOdemeTipi->addItem(QString(), 0);
        try {
            for (const TOdemeKodu &k : AnaOdemeKodlari(Baglam(), alacak))
                aOdemeTipi->addItem(k.OdemeAdi, k.RefNo);
        } catch (const std::exception &e) {
            Uyar(u"Ödeme kodları okunamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        }
        aOdemeTipi->setCurrentIndex(0);
    };
}

// Points into fSatirlar, so the result holds only until the next Hazirla, which replaces the rows.
// Null when no row is current.
const TOfisListeSatiri *TOfisTahakkukListesi::SeciliSatir() const
{
    const int r = grListe->currentRow();
    return r >= 0 && r < fSatirlar.size() ? &fSatirlar.at(r) : nullptr;
}

// Reads the rows, picks the columns for the kind of list, sorts, then fills the grid. Sorting has
// to come before filling, because SeciliSatir uses the grid's row number as an index into
// fSatirlar.
void TOfisTahakkukListesi::Hazirla()
{
    const qint32 ana = aOdemeTipi->currentData().toInt();
    const bool genel = fTur == TOfisListeTuru::MuhasebeAlacaklari && aSeviye->currentIndex() == 1;
    try {
        fSatirlar = genel ? MuhasebeAlacaklariOzeti(Baglam(), ana) : OfisListesi(Baglam(), fTur, ana);
    } catch (const std::exception &e) {
        Uyar(u"Liste hazırlanamadı : %1"_s.arg(QString::fromUtf8(e.what())));
        fSatirlar.clear();
    }
    const auto firmaAdi = metinSutunu(u"FİRMA ADI"_s, [](const auto &r) { return r.FirmaAdi; });
    const auto odemeAdi = metinSutunu(u"Ödeme Adı"_s, [](const auto &r) { return r.OdemeAdi; });
    const auto donem = metinSutunu(u"DÖNEM"_s, [](const auto &r) { return r.Donem; });
    const auto tahakkukNo = metinSutunu(u"Tahakkuk No"_s, [](const auto &r) { return r.TahakkukNo; });
    const auto tahakkuk = tutarSutunu(u"Tahakkuk Tutarı"_s, &TOfisListeSatiri::TahakkukTutari);
    const auto tahsil = tutarSutunu(u"Tahsil Edilen"_s, &TOfisListeSatiri::TahsilEdilen);
    const auto tahsilEdilecek = tutarSutunu(u"Tahsil Edilecek"_s, &TOfisListeSatiri::TahsilEdilecek);
    QList<TSutunTanimi> sutunlar;
    // The first column is the group's; the rows are kept together by it, by date within.
    switch (fTur) {
    case TOfisListeTuru::Emanetler:
        sutunlar = {odemeAdi,
                    firmaAdi,
                    donem,
                    tahakkukNo,
                    metinSutunu(u"Vade"_s, [](const auto &r) { return tarihMetni(r.Vade); }),
                    tahakkuk,
                    tahsil,
                    tutarSutunu(u"Ödenen"_s, &TOfisListeSatiri::Odenen),
                    tahsilEdilecek,
                    tutarSutunu(u"Emanet"_s, &TOfisListeSatiri::Emanet)};
        break;
    case TOfisListeTuru::AdinaYatanlar:
        sutunlar = {firmaAdi, odemeAdi,       donem, tahakkukNo, tahakkuk, tahsil,
                    tahsilEdilecek, tutarSutunu(u"Adına Yatan"_s, &TOfisListeSatiri::AdinaYatan)};
        break;
    case TOfisListeTuru::MuhasebeAlacaklari:
        if (genel)
            sutunlar = {metinSutunu(u"Firma Kodu"_s, [](const auto &r) { return r.FirmaKodu; }),
                        metinSutunu(u"Firma Adı"_s, [](const auto &r) { return r.FirmaAdi; }), tahakkuk, tahsil,
                        tahsilEdilecek};
        else
            sutunlar = {firmaAdi, odemeAdi, donem, tahakkuk, tahsil, tahsilEdilecek};
        break;
    }
    if (!genel) {
        // Grouping follows whichever column the switch put first: the payment name for deposits,
        // the firm name for the others. Changing the first column changes the grouping too.
        const auto grup = sutunlar.first().Metin;
        // The rows arrive oldest first, and only a stable sort keeps that order within a group. B
        // of January, A of February and B of March become A of February, B of January, B of March.
        // The summary is left out and stays in firm code order.
        std::stable_sort(fSatirlar.begin(), fSatirlar.end(),
                         [&grup](const auto &a, const auto &b) { return grup(a) < grup(b); });
    }
    grListe->clear();
    grListe->setColumnCount(int(sutunlar.size()));
    QStringList basliklar;
    for (const auto &s : sutunlar)
        basliklar << s.Baslik;
    grListe->setHorizontalHeaderLabels(basliklar);
    grListe->setRowCount(int(fSatirlar.size()));
    // One slot per column, text columns included, so k indexes columns and sums alike; the slots
    // of text columns stay zero and are never shown.
    QList<Currency> toplamlar(sutunlar.size());
    for (int i = 0; i < fSatirlar.size(); ++i)
        for (int k = 0; k < sutunlar.size(); ++k) {
            HucreYaz(grListe, i, k, sutunlar.at(k).Metin(fSatirlar.at(i)));
            if (sutunlar.at(k).Tutar)
                toplamlar[k] += sutunlar.at(k).Tutar(fSatirlar.at(i));
        }
    QStringList alt;
    // Kept for ListeYazdir, keyed by column number. Cleared first because the summary has fewer
    // columns than the detail list, and old keys would put sums under the wrong headings.
    fToplamlar.clear();
    for (int k = 0; k < sutunlar.size(); ++k)
        if (sutunlar.at(k).Tutar) {
            alt << sutunlar.at(k).Baslik + u": "_s + TutarMetni(toplamlar.at(k));
            fToplamlar.insert(k, TutarMetni(toplamlar.at(k)));
        }
    lbToplam->setText(alt.join(u"   "_s));
    grListe->resizeColumnsToContents();
}

// dosya names the report design and, followed by the firm's short name, the print itself; baslik
// is the heading passed to the design as RaporAdi.
void TOfisTahakkukListesi::ListeYazdir()
{
    QString dosya, ad, baslik;
    switch (fTur) {
    case TOfisListeTuru::Emanetler:
        dosya = u"Emanetler Listesi"_s;
        // The report name stands as the program has always printed it.
        baslik = u"EMENATLER LİSTESİ"_s;
        break;
    case TOfisListeTuru::AdinaYatanlar:
        dosya = u"Adına Yatanlar Listesi"_s;
        baslik = u"ADINA YATANLAR LİSTESİ"_s;
        break;
    case TOfisListeTuru::MuhasebeAlacaklari:
        dosya = u"Muhasebe Alacakları Listesi"_s;
        baslik = u"MUHASEBE ALACAKLARI LİSTESİ"_s;
        break;
    }
    OfisListeEkran::GridYazdir(this, grListe, dosya + u".fr3"_s, dosya + u' ' + Firma.ListeAdi_Kisa,
                               {{u"RaporAdi"_s, baslik}}, fToplamlar);
}

TEmanetler_Listesi::TEmanetler_Listesi(QWidget *parent)
    : TOfisTahakkukListesi(TOfisListeTuru::Emanetler, u"Emanetler_Listesi"_s, u"EMANETLER LİSTESİ"_s, parent)
{
    oiOdemeIslemi = OzelIslem(this, u"OdemeIslemi"_s, u"Ödeme İşlemi"_s, u"Diğer İşlemler"_s, [this] { OdemeIslemi(); });
}

// OdemeIslemiDenetle decides whether the row can be paid, and with nothing selected it is handed a
// null pointer. A refusal shows its message and puts the focus back on the grid. True means the
// transaction form was opened, not that a payment was made.
bool TEmanetler_Listesi::OdemeIslemi()
{
    const TOdemeIslemiKarari k = OdemeIslemiDenetle(SeciliSatir());
    if (!k.Hata.isEmpty()) {
        Uyar(k.Hata);
        grListe->setFocus();
        return false;
    }
    // The list is not read again: the deposit shrinks when the list is next prepared.
    MusteriIslemiFormunuAl()->Ac(-1, k.TahakkukYili, k.TahakkukRefNo, ikOfis_MusteriOdemesi, k.FirmaKodu);
    return true;
}

TOfis_Adina_Yatanlar_Listesi::TOfis_Adina_Yatanlar_Listesi(QWidget *parent)
    : TOfisTahakkukListesi(TOfisListeTuru::AdinaYatanlar, u"Ofis_Adina_Yatanlar_Listesi"_s,
                           u"ADINA YATANLAR LİSTESİ"_s, parent)
{
}

TMuhasebe_Alacaklari_Listesi::TMuhasebe_Alacaklari_Listesi(QWidget *parent)
    : TOfisTahakkukListesi(TOfisListeTuru::MuhasebeAlacaklari, u"Muhasebe_Alacaklari_Listesi"_s,
                           u"MUHASEBE ALACAKLARI"_s, parent)
{
}

// Ties each class's meta object to a function that creates the screen under the given owner. The
// shared base class isn't registered, as it can't be built without a kind of list. The handover
// record screens are registered from here too, so one call covers the whole group.
void OfisListeEkranlariniKaydet()
{
    FormSinifiKaydet(TOfis_OdemelerSMS_Liste::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_OdemelerSMS_Liste(sahip); });
    FormSinifiKaydet(TEmanetler_Listesi::staticMetaObject, [](QWidget *sahip) { return new TEmanetler_Listesi(sahip); });
    FormSinifiKaydet(TOfis_Adina_Yatanlar_Listesi::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_Adina_Yatanlar_Listesi(sahip); });
    FormSinifiKaydet(TMuhasebe_Alacaklari_Listesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_Alacaklari_Listesi(sahip); });
    TeslimTutanagiEkranlariniKaydet();
}
