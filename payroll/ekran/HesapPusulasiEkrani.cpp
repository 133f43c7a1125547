/*
 * Lists the persons of the working month with their payslip figures in a tickable grid and feeds
 * the ticked ones to the wage statement report. Listele reads the persons through Motor with the
 * filters on the screen, fills mdListe and remembers the nature in BelgeMahiyeti. Printing does
 * not reuse the figures of the grid: RaporDegiskenleriniDoldur runs Motor again without the
 * filters and takes just the ticks, the person IDs and the row order from mdListe. A print
 * therefore needs a listing first, or the data set stays empty. The tick commands work on the
 * check states in mdListe alone.
 */
#include "payroll/ekran/HesapPusulasiEkrani.h"

#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "payroll/BordroHesabi.h"
#include "payroll/HesapPusulasi.h"
#include "payroll/PersonelBordro.h"
#include "records/kodlar/BilgilerHesap.h"
#include "ui_HesapPusulasiEkrani.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// Makes a right-aligned cell with the amount as text. The caller gets a bare pointer, and the
// model owns the item once appendRow has taken it.
QStandardItem *Para(Reel x)
{
    auto *o = new QStandardItem(ParaMetni(ReeldenTutar(x)));
    o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return o;
}

// True for a valid date inside the working month: with Yil 2024 and Ay 3, 15.03.2024 passes, while
// 15.03.2023 and an empty date do not. Listele uses it both to fill the entry and exit cells and
// to decide whether their columns show.
bool AydaMi(const QDate &d)
{
    return d.isValid() && d.year() == Firma.Yil && d.month() == Firma.Ay;
}

// Builds an engine for the current firm, branch and year and reads it before handing it over, so
// callers can look up their period at once. The caller owns the engine, and pointers into its
// Donem last no longer than it does. Both the listing and the print come through here, which keeps
// their settings alike apart from the filters.
std::unique_ptr<TPersonelBordro> Motor(int mahiyet, const QString &tc, const QString &bas, const QString &bit)
{
    auto m = std::make_unique<TPersonelBordro>(GecerliCalismaBaglami());
    m->FirmaKodu = Firma.GercekKod;
    m->Yil = Firma.Yil;
    m->SubeKodu = Firma.SubeKodu;
    m->BelgeMahiyeti = mahiyet;
    m->TCKimlik = tc;
    m->PersonelBaslangic = bas;
    // An empty upper bound is not passed on, so the engine keeps its own initial PersonelBitis.
    if (!bit.isEmpty())
        m->PersonelBitis = bit;
    m->Oku(-1, true, false, false);
    return m;
}

} // namespace

TSgkHesapPusulasi::TSgkHesapPusulasi(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"SgkHesapPusulasi"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"HESAP PUSULASI"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"HESAP PUSULASI"_s);
    // The Ui object lives only as long as the constructor. The widgets belong to the form, so the
    // pointers copied from it below stay good afterwards.
    Ui::TSgkHesapPusulasi ui;
    ui.setupUi(this);
    aSiralama = ui.aSiralama;
    sMahiyeti = ui.sMahiyeti;
    aTCKimlik = ui.aTCKimlik;
    aPersonelBas = ui.aPersonelBas;
    aPersonelBit = ui.aPersonelBit;
    grListe = ui.grListe;
    lblToplamlar = ui.lblToplamlar;
    aSiralama->addItems({u"Adı-Soyadı"_s, u"T.C.Kimlik No."_s});
    // The order matters: Listele takes the index itself as the nature, so "Asıl" is 0 and "2. Ek"
    // is 2.
    sMahiyeti->addItems({u"Asıl"_s, u"1. Ek"_s, u"2. Ek"_s, u"3. Ek"_s});
    mdListe = new QStandardItemModel(0, 0, this);
    // The labels must keep the order of the cells appended in Listele and of TSutun, where sSec is
    // 1, sPersonelID 2, sGiris 6 and sCikis 7.
    mdListe->setHorizontalHeaderLabels(
        {u"No"_s, u"Seç"_s, u"Personel ID"_s, u"Adı Soyadı"_s, u"SGK Sicil No"_s, u"T.C. Kimlik No"_s, u"Giriş"_s,
         u"Çıkış"_s, u"Gün"_s, u"Asıl Ücret"_s, u"Diğer Ücretler"_s, u"Brüt Ücret Toplamı"_s, u"SGK Matrahı"_s,
         u"SGK Primi (İşçi)"_s, u"SGK İşsizlik (İşçi)"_s, u"SGK Primi (İşveren)"_s, u"SGK İşsizlik (İşveren)"_s,
         u"Özel İndirim"_s, u"Kümülatif Gelir Vergisi Matrahı"_s, u"Gelir Vergisi Matrahı"_s,
         u"Gelir Vergisi Kesintisi"_s, u"Damga Vergisi Kesintisi"_s, u"Diğer Kesintiler"_s, u"Kesintiler Toplamı"_s,
         u"Asgari Geçim İndirimi"_s, u"Net Ücret"_s});
    grListe->setModel(mdListe);
    // Whole-row selection is what SecilenleriIsaretle counts on, as it asks the selection model
    // for selected rows.
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Both date columns start hidden. Listele shows each one when somebody entered or left in the
    // working month.
    grListe->setColumnHidden(sGiris, true);
    grListe->setColumnHidden(sCikis, true);
    // The four field groups are joined into one list that fixes the column order of the data set.
    // RaporDegiskenleriniDoldur reads the names back from the set to build its rows in the same
    // order.
    QStringList alanlar = THesapPusulasi::MetinAlanlari() + THesapPusulasi::ReelAlanlar() +
                          THesapPusulasi::TamsayiAlanlar() + THesapPusulasi::TutarAlanlari();
    dHesapPusulasi = new Rapor::TListeVeriSeti(u"HesapPusulasi"_s, alanlar, this);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Listele(); };
    is->Yazdir->OnGerceklestir = [this] { PusulalariYazdir(); };
    TOlaylar *o = VelnaForm1->Olaylar();
    // The rows belong to the firm and period they were read for, so a change of either empties the
    // grid until the next Hazırla.
    o->OnFirmaDegisti = o->OnDonemDegisti = [this] { mdListe->removeRows(0, mdListe->rowCount()); };
    o->OnRaporuHazirla = [this] { RaporDegiskenleriniDoldur(); };
    connect(aTCKimlik, &QLineEdit::textEdited, this, [this](const QString &m) {
        // setText puts the cursor at the end, so its place is kept and restored to allow typing in
        // the middle of the text. setText does not emit textEdited, so the handler does not call
        // itself.
        const int imlec = aTCKimlik->cursorPosition();
        aTCKimlik->setText(m.toUpper());
        aTCKimlik->setCursorPosition(imlec);
    });
    connect(ui.btnSecilenleriIsaretle, &QPushButton::clicked, this, [this] { SecilenleriIsaretle(); });
    connect(ui.btnSecimiTersineCevir, &QPushButton::clicked, this, [this] { SecimiTersineCevir(); });
    connect(ui.btnTumIsaretleriKaldir, &QPushButton::clicked, this, [this] { TumIsaretleriKaldir(); });
    connect(ui.btnTumunuIsaretle, &QPushButton::clicked, this, [this] { TumunuIsaretle(); });
}

void TSgkHesapPusulasi::Listele()
{
    mdListe->removeRows(0, mdListe->rowCount());
    if (!Firma.Donem1.isValid())
        return;
    // The combo gives -1 when nothing is chosen, which becomes 0. The value is kept in the member
    // so that the print reads the same nature even if the combo is changed after the listing.
    BelgeMahiyeti = std::max(0, sMahiyeti->currentIndex());
    auto m = Motor(BelgeMahiyeti, aTCKimlik->text().trimmed(), aPersonelBas->text().trimmed(),
                   aPersonelBit->text().trimmed());
    // These two flags gather over all rows whether anybody entered or left in the working month.
    bool giris = false, cikis = false;
    qint64 gun = 0;
    Reel net = 0;
    // When the engine has no such period the loop is skipped, and the footer shows 0 persons and 0
    // days.
    if (TDonemBilgisi *d = m->Donem.FindID(Firma.Donem1)) {
        if (aSiralama->currentIndex() == 1)
            d->Personel.Sirala_SicilNo();
        else
            d->Personel.Sirala_Isim();
        for (int i = 0; i < d->Personel.Count(); ++i) {
            const TPersonelBilgisi &p = d->Personel.Items(i);
            const TUcretBordrosu &b = p.Bordro;
            auto *sec = new QStandardItem;
            sec->setCheckable(true);
            // Each person starts ticked, so printing straight after a listing covers the whole
            // list.
            sec->setCheckState(Qt::Checked);
            gun += b.GunSayisi;
            // The net pay is summed as Reel and converted once for the footer, not added up from
            // the converted cells.
            net += b.NetUcret;
            giris = giris || AydaMi(p.IseGirisTarihi);
            cikis = cikis || AydaMi(p.IstenCikisTarihi);
            // The cells follow the header labels one by one. A date outside the working month is
            // left blank: someone hired in January has an empty entry cell in the March list. Two
            // columns are sums made here: other wages are overtime plus social aid and other
            // payments, and the special deduction is union dues plus the disability and other
            // reductions.
            mdListe->appendRow(
                {new QStandardItem(u"%1."_s.arg(i + 1)), sec, new QStandardItem(QString::number(double(p.PersonelId))),
                 new QStandardItem(p.AdiSoyadi), new QStandardItem(p.SicilNo), new QStandardItem(p.TCKimlikNo),
                 new QStandardItem(AydaMi(p.IseGirisTarihi) ? p.IseGirisTarihi.toString(u"dd/MM/yyyy"_s) : QString()),
                 new QStandardItem(AydaMi(p.IstenCikisTarihi) ? p.IstenCikisTarihi.toString(u"dd/MM/yyyy"_s)
                                                               : QString()),
                 new QStandardItem(QString::number(b.GunSayisi)), Para(b.AsilUcret),
                 Para(b.FazlaMesai + b.SosyalYardimveDigerOdemeler), Para(b.ToplamUcret), Para(b.SSKPrimMatrahi),
                 Para(b.SSKPrimiIsci), Para(b.IssizlikIsci), Para(b.SSKPrimiIsveren), Para(b.IssizlikIsveren),
                 Para(b.SendikaKesintisi + b.SakatlikIndirimi + b.DigerIndirimler), Para(b.KumulatifGVMatrahi),
                 Para(b.GVMatrahi), Para(b.GV), Para(b.DV), Para(b.DigerKesintiler), Para(b.KesintilerToplami),
                 Para(b.AsgariGecimIndirimi), Para(b.NetUcret)});
        }
    }
    grListe->setColumnHidden(sGiris, !giris);
    grListe->setColumnHidden(sCikis, !cikis);
    lblToplamlar->setText(u"%1 Adet   Gün: %2   Net Ücret: %3"_s.arg(mdListe->rowCount())
                              .arg(gun)
                              .arg(ParaMetni(ReeldenTutar(net))));
}

void TSgkHesapPusulasi::RaporDegiskenleriniDoldur()
{
    // Emptied first, since this can run more than once for the same listing and the rows would
    // otherwise pile up.
    dHesapPusulasi->Temizle();
    // Read without the person filters, as the text boxes may have changed since the listing. The
    // grid's ticks alone choose who is printed.
    auto m = Motor(BelgeMahiyeti, {}, {}, {});
    if (const TDonemBilgisi *d = m->Donem.FindID(Firma.Donem1)) {
        TSSKBilgileri s;
        IsyeriBilgileriniAl(s);
        THesapPusulasiIsvereni isv;
        isv.AdiSoyadi = s.FirmaAdi;
        isv.Imzalayan = s.ImzalayanAdi;
        // The registration number is put together from its parts with dots. The new and old unit
        // codes are joined without a dot and form one part.
        isv.IsyeriSicilNo = QStringList{s.Sicil_M, s.Sicil_IsKolu, s.Sicil_UniteKodu_Yeni + s.Sicil_UniteKodu_Eski,
                                        s.Sicil_SiraNo, s.Sicil_IlKodu, s.Sicil_IlceKodu, s.Sicil_KontrolNo}
                                .join(u'.');
        // The intermediary code is added only when there is one, so that the number does not end
        // in a bare dot.
        if (!s.Sicil_AraciKodu.isEmpty())
            isv.IsyeriSicilNo += u'.' + s.Sicil_AraciKodu;
        isv.Adres = AdresMetniOlusturSatirli(s.Adres_Mahalle, s.Adres_CaddeSokak, s.Adres_KapiNo, s.Adres_DaireNo,
                                             s.Adres_Ilce, s.Adres_Il, s.Adres_PostaKodu);
        // Firm value 85 is taken when it is not blank after trimming, otherwise value 90 as it
        // stands.
        const QString tic = Firma.FirmaBilgileri[85].toString().trimmed();
        isv.TicSicilNo = tic.isEmpty() ? Firma.FirmaBilgileri[90].toString() : tic;
        const QStringList alanlar = dHesapPusulasi->AlanAdlari();
        // The model's own order is the listing's, whatever sort the view shows.
        for (int r = 0; r < mdListe->rowCount(); ++r) {
            if (mdListe->item(r, sSec)->checkState() != Qt::Checked)
                continue;
            const TPersonelBilgisi *p = d->Personel.FindID(mdListe->item(r, sPersonelID)->text().toDouble());
            if (!p)
                continue;
            const QVariantMap k = THesapPusulasi::Kayit(*p, isv, Firma.Ay, Firma.Yil, Firma.Yil);
            // The record is keyed by field name while the data set wants values by position. A
            // name missing from the record gives an empty value, so the later fields do not shift.
            QVariantList satir;
            for (const QString &a : alanlar)
                satir << k.value(a);
            dHesapPusulasi->SatirEkle(satir);
        }
    }
    // The set is bound after it is filled, and only when a report is active.
    if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
        r->DataSetBagla(dHesapPusulasi);
}

void TSgkHesapPusulasi::PusulalariYazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"SSK_HesapPusulası.Fr3"_s;
    istek.RaporAdi = u"HESAP PUSULASI"_s;
    istek.SonRaporuTemizle = true;
    // The filler runs when the print entry calls it, so it uses the ticks as they stand then.
    istek.DegiskenDoldur = [this] { RaporDegiskenleriniDoldur(); };
    RaporuYazdir(istek);
}

void TSgkHesapPusulasi::SecilenleriIsaretle()
{
    // selectedRows gives a separate list, so changing the check states does not disturb the loop.
    for (const QModelIndex &i : grListe->selectionModel()->selectedRows()) {
        QStandardItem *s = mdListe->item(i.row(), sSec);
        s->setCheckState(s->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TSgkHesapPusulasi::SecimiTersineCevir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r) {
        QStandardItem *s = mdListe->item(r, sSec);
        s->setCheckState(s->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TSgkHesapPusulasi::TumIsaretleriKaldir()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        mdListe->item(r, sSec)->setCheckState(Qt::Unchecked);
}

void TSgkHesapPusulasi::TumunuIsaretle()
{
    for (int r = 0; r < mdListe->rowCount(); ++r)
        mdListe->item(r, sSec)->setCheckState(Qt::Checked);
}
