/*
 * Draws the agenda as a day, week, month, year or list grid and lets the user create, edit, delete
 * and postpone events held in a shared TAjandaDeposu. The page asks the depo for the occurrences
 * of a half-open time range and stores event IDs in the cells; edit and delete read the selection
 * back from those IDs. Editing goes through a dialog that loads a copy of an event, checks the
 * input and hands back a new value, which is then saved to the depo. A second dialog builds the
 * recurrence rule, and a third lists the reminders that are due. The page redraws through a
 * listener it registers with the depo.
 */
#include "office/isler/ekran/AjandaEkranlari.h"
#include "office/isler/ekran/EkranYardimcilari.h"
#include "office/isler/ekran/AdresDefteriEkranlari.h"
#include "office/isler/ekran/GorevEkranlari.h"
#include "office/isler/ekran/IsTakibiEkranlari.h"
#include "office/isler/ekran/MakaleEkranlari.h"
#include "ui_AjandaEtkinlikFormu.h"
#include "ui_AjandaHatirlatmaFormu.h"
#include "ui_AjandaTekrarlananEtkinlik.h"
#include "ui_AnaSayfa_Ajanda.h"

#include "common/Cevirmeler_Harf.h"
#include "database/KullaniciBilgisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "office/isler/AjandaDeposu.h"
#include "office/isler/Gorevler.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Each cell keeps a QVariantList under this role, not a single number, because a month or year
// cell can stand for several events.
constexpr int kIdRolu = Qt::UserRole;

// The locale is built on the first call and shared afterwards, so day and month names come out in
// Turkish whatever the system language is.
const QLocale &turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// The time comes from the occurrence, not from the event, so a repetition shows its own start. A
// timed event reads like "09:30 Toplantı"; an all-day one shows the subject alone.
QString olayMetni(const TAjandaOlayi &o)
{
    const TAjandaEtkinligi &e = *o.Etkinlik;
    if (e.TumGun())
        return e.Konu;
    return o.Baslangic.time().toString(u"HH:mm"_s) + u' ' + e.Konu;
}

// Label colours as the scheduler stores them (a Windows colour: blue, green, red from the high byte down).
const std::pair<const char *, int> kEtiketler[] = {{"Yok", kVarsayilanEtiketRengi}, {"Önemli", 0x0000FF},
                                                   {"İş", 0xFF8000},                 {"Kişisel", 0x00A000},
                                                   {"Tatil", 0x00D0FF},              {"Doğum Günü", 0xC000C0}};

} // namespace

// ---- The page ----

TAnaSayfa_Ajanda::TAnaSayfa_Ajanda(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TAnaSayfa_Ajanda)
{
    ui->setupUi(this);
    setObjectName(u"AnaSayfa_Ajanda"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"AJANDA"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Ajanda"_s);
    cmbTakvim = ui->cmbTakvim;
    cmbGorunum = ui->cmbGorunum;
    grdAjanda = ui->grdAjanda;
    grdAjanda->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAjanda->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdAjanda->setWordWrap(true);
    // Tarih, the calendar list and the view have to be set before the first Doldur, which derives
    // its range from them. They are set before the signals are connected, so no early fill runs.
    Tarih = QDate::currentDate();
    takvimleriKur(true);
    cmbGorunum->setCurrentIndex(gHaftalik);

    TIslemler *is = VelnaForm1->Islemler();
    is->Ekle->OnGerceklestir = [this] { YeniEtkinlik(); };
    // Refresh reloads the depo first and then redraws. After a failed reload the error is shown
    // and the grid is still drawn from what the depo returns.
    is->Hazirla->OnGerceklestir = [this] {
        if (TAjandaDeposu *d = depo()) {
            try {
                d->Yenile();
            } catch (const std::exception &e) {
                IslerHatasiniGoster(e);
            }
        }
        Doldur();
    };
    connect(cmbTakvim, &QComboBox::currentIndexChanged, this, [this] { Doldur(); });
    // Changing the view returns to today, except for the year view, which keeps the year the user
    // had browsed to. The selection belongs to the old layout and is dropped before the refill.
    connect(cmbGorunum, &QComboBox::currentIndexChanged, this, [this] {
        grdAjanda->clearSelection();
        if (cmbGorunum->currentIndex() != gYillik)
            Tarih = QDate::currentDate();
        Doldur();
    });
    // One step equals the length of the view, with yon being -1 or 1. The time line moves 30 days
    // while Aralik gives it 31, so the last day of one page is the first of the next. addMonths
    // shortens the day where needed: from the 31st into a 30-day month gives the 30th.
    const auto kaydir = [this](int yon) {
        switch (cmbGorunum->currentIndex()) {
        case gGunluk:
            Tarih = Tarih.addDays(yon);
            break;
        case gHaftalik:
            Tarih = Tarih.addDays(7 * yon);
            break;
        case gAylik:
            Tarih = Tarih.addMonths(yon);
            break;
        case gYillik:
            Tarih = Tarih.addYears(yon);
            break;
        default:
            Tarih = Tarih.addDays(30 * yon);
        }
        Doldur();
    };
    connect(ui->btnOnceki, &QToolButton::clicked, this, [kaydir] { kaydir(-1); });
    connect(ui->btnSonraki, &QToolButton::clicked, this, [kaydir] { kaydir(1); });
    connect(ui->btnBugun, &QToolButton::clicked, this, [this] {
        Tarih = QDate::currentDate();
        Doldur();
    });
    connect(grdAjanda, &QTableWidget::itemSelectionChanged, this, [this] { secimDegisti(); });
    // A double click on a cell without event IDs creates an event; on a cell with IDs it opens the
    // first of them.
    connect(grdAjanda, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SeciliEtkinlikler().isEmpty())
            YeniEtkinlik();
        else
            EtkinlikDuzenle();
    });
    // The group memberships are handed to the depo before it reloads, so the reload already works
    // with the current groups. Doldur runs last and also after a failure.
    VelnaForm1->OnShow = [this] {
        takvimleriKur(false);
        if (TAjandaDeposu *d = depo()) {
            d->SetTakvimGruplari(AktifKullanici.UyeOlduguTakvimGruplari());
            try {
                d->Yenile();
            } catch (const std::exception &e) {
                IslerHatasiniGoster(e);
            }
        }
        Doldur();
    };
    secimDegisti();
    Doldur();
}

TAnaSayfa_Ajanda::~TAnaSayfa_Ajanda()
{
    // The listener is taken out only if the depo it was added to is still the current one. A depo
    // that has been replaced is compared by address and not touched.
    if (fDinlenenDepo && fDinlenenDepo == AjandaDeposu())
        fDinlenenDepo->DinleyiciCikar(fDinleyici);
    delete ui;
}

// Gives the current depo and, whenever that differs from the one last seen, registers the page as
// its listener. Any method that needs the depo should go through here, otherwise the page could
// miss changes. The result can be null.
TAjandaDeposu *TAnaSayfa_Ajanda::depo() const
{
    TAjandaDeposu *d = AjandaDeposu();
    if (d != fDinlenenDepo) {
        auto *self = const_cast<TAnaSayfa_Ajanda *>(this);
        // The new pointer is remembered before the listener is added, so a call of depo() from
        // inside a Doldur finds it already known and does not register twice.
        self->fDinlenenDepo = d;
        if (d)
            self->fDinleyici = d->DinleyiciEkle([self] { self->Doldur(); });
    }
    return d;
}

// Returns the visible text, so the two fixed entries come back as kTumEtkinlikler or
// kKisiselTakvim and not as an empty string.
QString TAnaSayfa_Ajanda::GecerliGrup() const
{
    return cmbTakvim->currentText();
}

// Rebuilds the calendar list on the first call or when a group of the user is not in it yet. If
// nothing is new the list is left alone, and with it the user's choice.
void TAnaSayfa_Ajanda::takvimleriKur(bool ilk)
{
    const QStringList gruplar = AktifKullanici.UyeOlduguTakvimGruplari();
    bool eksik = ilk;
    for (const QString &g : gruplar)
        if (cmbTakvim->findText(g) < 0)
            eksik = true;
    if (!eksik)
        return;
    const QString onceki = cmbTakvim->currentText();
    // clear and addItem change the current index, and without the blocker each change would start
    // a Doldur on a half-built list.
    const QSignalBlocker kilit(cmbTakvim);
    cmbTakvim->clear();
    cmbTakvim->addItem(kTumEtkinlikler, kTumEtkinlikler);
    cmbTakvim->addItem(kKisiselTakvim, kKisiselTakvim);
    for (const QString &g : gruplar)
        cmbTakvim->addItem(g, g);
    // The former choice is found again by its text. If it is gone, findText gives -1 and max turns
    // that into 0, the entry for all events.
    const int i = onceki.trimmed().isEmpty() ? 0 : cmbTakvim->findText(onceki);
    cmbTakvim->setCurrentIndex(std::max(0, i));
}

// The end is exclusive: it is midnight after the last visible day. The default case and the day
// view keep the first line's values, Tarih up to the next day.
std::pair<QDateTime, QDateTime> TAnaSayfa_Ajanda::Aralik() const
{
    QDate bas = Tarih, bit = Tarih.addDays(1);
    switch (cmbGorunum->currentIndex()) {
    case gHaftalik:
        // Goes back to Monday. For Wednesday the 12th, dayOfWeek is 3, so addDays(-2) gives Monday
        // the 10th and the range ends on Monday the 17th at 00:00.
        bas = Tarih.addDays(1 - Tarih.dayOfWeek());
        bit = bas.addDays(7);
        break;
    case gAylik: {
        const QDate ilk(Tarih.year(), Tarih.month(), 1);
        bas = ilk.addDays(1 - ilk.dayOfWeek());
        // Six full weeks hold any month: if the 1st is a Sunday, six days come before it, and 6 +
        // 31 = 37 still fits into 42. Doldur relies on this number for its 6 by 7 grid.
        bit = bas.addDays(42);
        break;
    }
    case gYillik:
        bas = QDate(Tarih.year(), 1, 1);
        bit = bas.addYears(1);
        break;
    case gZamanCizelgesi:
        bit = bas.addDays(31);
        break;
    default:
        break;
    }
    return {QDateTime(bas, QTime(0, 0)), QDateTime(bit, QTime(0, 0))};
}

// Redraws the whole grid for the current view and date. Each branch sets its own row and column
// counts, since clear removes cells and headers but leaves the old dimensions.
void TAnaSayfa_Ajanda::Doldur()
{
    // With the grid's signals blocked, clearing and selecting do not call secimDegisti in between.
    // That is why it is called by hand at the end; without it the edit and delete actions would
    // still belong to the old selection.
    const QSignalBlocker kilit(grdAjanda);
    grdAjanda->clear();
    const auto [bas, bit] = Aralik();
    // The range ends at the following midnight, so one day is taken off to show the last visible
    // day.
    ui->lblAralik->setText(turkce().toString(bas.date(), u"d MMMM yyyy"_s) + u" - "_s +
                           turkce().toString(bit.date().addDays(-1), u"d MMMM yyyy"_s));
    TAjandaDeposu *d = depo();
    // Without a depo the list is empty and the grid is still laid out. The list must live until
    // the end of the method, because the day and week branch keeps pointers into it.
    const QList<TAjandaOlayi> olaylar = d ? d->Aralik(bas, bit) : QList<TAjandaOlayi>();
    const auto hucre = [this](int satir, int sutun, const QString &metin, const QList<qint32> &idler) {
        auto *oge = new QTableWidgetItem(metin);
        QVariantList l;
        for (qint32 id : idler)
            l << id;
        oge->setData(kIdRolu, l);
        grdAjanda->setItem(satir, sutun, oge);
    };
    const int gorunum = cmbGorunum->currentIndex();
    if (gorunum == gGunluk || gorunum == gHaftalik) {
        const int gunSayisi = gorunum == gGunluk ? 1 : 7;
        QList<QList<const TAjandaOlayi *>> gunler(gunSayisi);
        for (const TAjandaOlayi &o : olaylar) {
            // an event of several days shows on each of its days
            for (int g = 0; g < gunSayisi; ++g) {
                const QDateTime gb(bas.date().addDays(g), QTime(0, 0)), gs = gb.addDays(1);
                // An event from Monday 22:00 to Tuesday 02:00 meets both days. One that ends
                // exactly at midnight does not reach the next day. The last test keeps an event of
                // zero length at 00:00, whose end is not after the start of the day.
                if (o.Baslangic < gs && (o.Bitis > gb || o.Baslangic >= gb))
                    gunler[g] << &o;
            }
        }
        // The busiest day sets the number of rows. It starts at 1 so that a range without events
        // still has a row to click.
        int satir = 1;
        for (const auto &g : gunler)
            satir = std::max<int>(satir, g.size());
        grdAjanda->setColumnCount(gunSayisi);
        grdAjanda->setRowCount(satir);
        QStringList basliklar;
        for (int g = 0; g < gunSayisi; ++g) {
            const QDate gun = bas.date().addDays(g);
            basliklar << turkce().toString(gun, u"dddd d.MM"_s);
            for (int i = 0; i < gunler[g].size(); ++i)
                hucre(i, g, olayMetni(*gunler[g][i]), {gunler[g][i]->Etkinlik->ID});
        }
        grdAjanda->setHorizontalHeaderLabels(basliklar);
    } else if (gorunum == gAylik) {
        grdAjanda->setColumnCount(7);
        grdAjanda->setRowCount(6);
        QStringList basliklar;
        for (int g = 1; g <= 7; ++g)
            basliklar << turkce().dayName(g, QLocale::LongFormat);
        grdAjanda->setHorizontalHeaderLabels(basliklar);
        // Cells run week by week from the Monday that Aralik found: i = 16 lands in row 2, column
        // 2, the Wednesday of the third week.
        for (int i = 0; i < 42; ++i) {
            const QDate gun = bas.date().addDays(i);
            QStringList satirlar{QString::number(gun.day())};
            QList<qint32> idler;
            // Same rule as in the week view, written with dates: an event ending at 00:00 is not
            // shown on that last day unless it also starts there.
            for (const TAjandaOlayi &o : olaylar)
                if (o.Baslangic.date() <= gun && (o.Bitis.date() >= gun || o.Baslangic.date() == gun) &&
                    (o.Bitis > QDateTime(gun, QTime(0, 0)) || o.Baslangic.date() == gun)) {
                    satirlar << olayMetni(o);
                    idler << o.Etkinlik->ID;
                }
            // All events of the day share this one cell, so selecting it selects all of them:
            // editing opens the first, deleting takes them all. A day without events still gets
            // its number and an empty ID list.
            hucre(i / 7, i % 7, satirlar.join(u'\n'), idler);
        }
    } else if (gorunum == gYillik) {
        grdAjanda->setColumnCount(31);
        grdAjanda->setRowCount(12);
        QStringList aylar, gunler;
        for (int a = 1; a <= 12; ++a)
            aylar << turkce().monthName(a, QLocale::LongFormat);
        for (int g = 1; g <= 31; ++g)
            gunler << QString::number(g);
        grdAjanda->setVerticalHeaderLabels(aylar);
        grdAjanda->setHorizontalHeaderLabels(gunler);
        // The year view counts an event on its starting day only, even if it lasts longer. Two
        // events starting on 15 March put "2" into row 2, column 14.
        QHash<QDate, QList<qint32>> gunde;
        for (const TAjandaOlayi &o : olaylar)
            gunde[o.Baslangic.date()] << o.Etkinlik->ID;
        for (auto it = gunde.cbegin(); it != gunde.cend(); ++it)
            hucre(it.key().month() - 1, it.key().day() - 1, QString::number(it.value().size()), it.value());
    } else {
        grdAjanda->setColumnCount(5);
        grdAjanda->setRowCount(int(olaylar.size()));
        grdAjanda->setHorizontalHeaderLabels({u"Başlangıç"_s, u"Bitiş"_s, u"Konu"_s, u"Konum"_s, u"Takvim"_s});
        for (int i = 0; i < olaylar.size(); ++i) {
            const TAjandaOlayi &o = olaylar[i];
            const QString takvim =
                KisiselTakvimMi(o.Etkinlik->KullaniciGrubu) ? kKisiselTakvim : o.Etkinlik->KullaniciGrubu;
            const QStringList metinler = {o.Baslangic.toString(u"dd.MM.yyyy HH:mm"_s),
                                          o.Bitis.toString(u"dd.MM.yyyy HH:mm"_s), o.Etkinlik->Konu,
                                          o.Etkinlik->Konum, takvim};
            // The five cells of a row carry the same ID, so it does not matter which of them is
            // selected.
            for (int s = 0; s < metinler.size(); ++s)
                hucre(i, s, metinler[s], {o.Etkinlik->ID});
        }
        // The first row is selected so that edit and delete apply at once in the list view.
        if (!olaylar.isEmpty())
            grdAjanda->selectRow(0);
    }
    grdAjanda->resizeRowsToContents();
    grdAjanda->horizontalHeader()->setSectionResizeMode(gorunum == gZamanCizelgesi ? QHeaderView::ResizeToContents
                                                                                   : QHeaderView::Stretch);
    secimDegisti();
}

// Collects the IDs of the selected cells in the order they are met, each once. A selected list row
// has five cells with the same ID and yields one entry; the set serves only for the lookup.
QList<qint32> TAnaSayfa_Ajanda::SeciliEtkinlikler() const
{
    QList<qint32> l;
    QSet<qint32> gorulen;
    for (const QTableWidgetItem *oge : grdAjanda->selectedItems())
        for (const QVariant &v : oge->data(kIdRolu).toList())
            if (!gorulen.contains(v.toInt())) {
                gorulen.insert(v.toInt());
                l << v.toInt();
            }
    return l;
}

// Edit and delete get a procedure only while something is selected and an empty one otherwise. The
// buttons are refreshed afterwards because they have to follow the new assignment;
// GlobalVelnaProje may be null.
void TAnaSayfa_Ajanda::secimDegisti()
{
    TIslemler *is = VelnaForm1->Islemler();
    const bool secili = !SeciliEtkinlikler().isEmpty();
    is->Duzenle->OnGerceklestir = secili ? TOlayProc([this] { EtkinlikDuzenle(); }) : TOlayProc();
    is->Sil->OnGerceklestir = secili ? TOlayProc([this] { EtkinlikleriSil(); }) : TOlayProc();
    if (GlobalVelnaProje)
        GlobalVelnaProje->IslemDugmeleriniGuncelle(VelnaForm1);
}

void TAnaSayfa_Ajanda::YeniEtkinlik()
{
    TAjandaDeposu *d = depo();
    if (!d)
        return;
    TAjandaEtkinligi e;
    QDate gun = Tarih;
    // In the week view the column is the distance from Monday, so column 3 means Thursday. In
    // other views, or without a current item, the day is Tarih.
    if (const QTableWidgetItem *oge = grdAjanda->currentItem(); oge && cmbGorunum->currentIndex() == gHaftalik)
        gun = Aralik().first.date().addDays(oge->column());
    // Proposes the next full hour for half an hour: at 14:25 the event runs from 15:00 to 15:30.
    const QTime saat = QTime(QTime::currentTime().hour(), 0).addSecs(3600);
    e.Baslangic = QDateTime(gun, saat);
    e.Bitis = e.Baslangic.addSecs(1800);
    const QString takvim = cmbTakvim->currentText();
    // An empty group means the personal calendar. The entry for all events is a filter and not a
    // calendar, so a new event made under it becomes personal too.
    e.KullaniciGrubu = takvim == kTumEtkinlikler || takvim == kKisiselTakvim ? QString() : takvim;
    AjandaEtkinligiDuzenle(*d, e, this);
}

void TAnaSayfa_Ajanda::EtkinlikDuzenle()
{
    TAjandaDeposu *d = depo();
    const QList<qint32> secili = SeciliEtkinlikler();
    if (!d || secili.isEmpty())
        return;
    // The event is passed on by value, so the dialog does not depend on this pointer while the
    // depo changes. An ID the depo no longer finds is passed over.
    if (const TAjandaEtkinligi *e = d->Bul(secili.first()))
        AjandaEtkinligiDuzenle(*d, *e, this);
}

// Deletes every selected event after a question whose default answer is no. There is no redraw
// here; that is left to the listener added in depo().
void TAnaSayfa_Ajanda::EtkinlikleriSil()
{
    TAjandaDeposu *d = depo();
    const QList<qint32> secili = SeciliEtkinlikler();
    if (!d || secili.isEmpty())
        return;
    if (MesajKutusuGoster(u"Seçilen etkinlikler silinecektir, onaylıyor musunuz ?"_s, u"SİL"_s, mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        d->Sil(secili);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
}

// ---- The event editor ----

TAjandaEtkinlikFormu::TAjandaEtkinlikFormu(QWidget *parent) : QDialog(parent), ui(new Ui::TAjandaEtkinlikFormu)
{
    ui->setupUi(this);
    // The colour is kept as the entry's data. Yukle searches by it and Al reads it back, so the
    // order of the entries can change freely.
    for (const auto &[ad, renk] : kEtiketler)
        ui->cmbEtiket->addItem(QString::fromUtf8(ad), renk);
    for (const auto &[dakika, metin] : HatirlatmaSureleri())
        ui->cmbHatirlatma->addItem(metin, dakika);
    connect(ui->chkHatirlat, &QCheckBox::toggled, ui->cmbHatirlatma, &QWidget::setEnabled);
    connect(ui->chkTumGun, &QCheckBox::toggled, this, [this](bool tumGun) {
        ui->tmBaslangic->setEnabled(!tumGun);
        ui->tmBitis->setEnabled(!tumGun);
    });
    connect(ui->btnTekrar, &QPushButton::clicked, this, [this] { tekrarlamaDuzenle(); });
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

TAjandaEtkinlikFormu::~TAjandaEtkinlikFormu()
{
    delete ui;
}

QComboBox *TAjandaEtkinlikFormu::Takvim() const
{
    return ui->cmbTakvim;
}

// Fills the form from an event and keeps a full copy in fEtkinlik. Al starts from that copy, so
// fields without a control keep their values.
void TAjandaEtkinlikFormu::Yukle(const TAjandaEtkinligi &e, const QStringList &takvimGruplari)
{
    fEtkinlik = e;
    fTekrarYenilendi = false;
    ui->edKonu->setText(e.Konu);
    ui->edKonum->setText(e.Konum);
    // A colour outside the table gets an entry of its own, so that saving an otherwise unchanged
    // event does not replace it.
    const int etiket = ui->cmbEtiket->findData(e.EtiketRengi);
    if (etiket < 0)
        ui->cmbEtiket->addItem(u"Özel"_s, e.EtiketRengi);
    ui->cmbEtiket->setCurrentIndex(etiket < 0 ? ui->cmbEtiket->count() - 1 : etiket);
    ui->edBaslangic->setDate(e.Baslangic.date());
    ui->tmBaslangic->setTime(e.Baslangic.time());
    // an all-day event ends at the midnight after its last day
    ui->edBitis->setDate(e.TumGun() ? e.Bitis.date().addDays(-1) : e.Bitis.date());
    ui->tmBitis->setTime(e.Bitis.time());
    ui->chkTumGun->setChecked(e.TumGun());
    ui->cmbDurum->setCurrentIndex(std::clamp(e.Durum, 0, ui->cmbDurum->count() - 1));
    ui->chkHatirlat->setChecked(e.Hatirlatma());
    // Set directly as well, because toggled is emitted only when the box changes; a box that was
    // already clear would leave the list of times enabled.
    ui->cmbHatirlatma->setEnabled(e.Hatirlatma());
    // Negative minutes are looked up as 0, and a value not in the list selects the first entry.
    const int dakika = ui->cmbHatirlatma->findData(std::max(0, e.HatirlatmaDakikasi));
    ui->cmbHatirlatma->setCurrentIndex(std::max(0, dakika));
    ui->memMesaj->setPlainText(e.Mesaj);
    QComboBox *t = ui->cmbTakvim;
    t->clear();
    t->addItem(kKisiselTakvim, QString());
    for (const QString &g : takvimGruplari)
        t->addItem(g, g);
    if (KisiselTakvimMi(e.KullaniciGrubu)) {
        t->setCurrentIndex(0);
    } else {
        int i = -1;
        // Groups are compared in Turkish upper case, so a different spelling in capitals still
        // matches. Counting starts at 1 to pass over the personal entry.
        for (int k = 1; k < t->count(); ++k)
            if (TurkceBuyukHarfeCevir(t->itemData(k).toString()) == TurkceBuyukHarfeCevir(e.KullaniciGrubu.trimmed()))
                i = k;
        if (i < 0) {
            // An event of a group missing from the given list keeps that group by getting an entry
            // for it. Falling back to index 0 would move the event to the personal calendar.
            t->addItem(e.KullaniciGrubu.trimmed(), e.KullaniciGrubu.trimmed());
            i = t->count() - 1;
        }
        t->setCurrentIndex(i);
    }
    tekrarMetni();
}

// The warning stays until the recurrence dialog has been accepted once; from then on the text
// describes the rule held in fEtkinlik.
void TAjandaEtkinlikFormu::tekrarMetni()
{
    if (fEtkinlik.YabanciTekrarlama() && !fTekrarYenilendi)
        ui->lblTekrar->setText(u"Bu etkinliğin tekrarlama bilgisi okunamadı; etkinlik yalnız kendi başlangıcında "
                               u"gösterilir. Değiştirmeden önce tekrarlamayı yeniden giriniz."_s);
    else
        ui->lblTekrar->setText(fEtkinlik.Tekrarlaniyor() ? TekrarlamaAciklamasi(fEtkinlik, true) : u"Yok"_s);
}

void TAjandaEtkinlikFormu::tekrarlamaDuzenle()
{
    TAjandaEtkinligi e = fEtkinlik;
    TTekrarlama t;
    const bool vardi = TTekrarlama::Oku(e.TekrarlamaBilgisi, t);
    if (!vardi) {
        // When no rule can be read, t is reset so that nothing of the attempt remains, and a
        // weekly rule on the weekday of the start is proposed, or Monday if there is no valid
        // date.
        t = TTekrarlama();
        t.Tur = ttHaftalik;
        t.Gunler = {ui->edBaslangic->Date().isValid() ? ui->edBaslangic->Date().dayOfWeek() : 1};
    }
    TAjanda_TekrarlananEtkinlik f(this);
    // The dates now on the form are used, not the loaded ones, so the description fits unsaved
    // changes. For an all-day event on the 12th the dialog gets the 12th 00:00 to the 13th 00:00.
    const QDateTime bas(ui->edBaslangic->Date(), ui->chkTumGun->isChecked() ? QTime(0, 0) : ui->tmBaslangic->time());
    const QDateTime bit(ui->edBitis->Date(), ui->chkTumGun->isChecked() ? QTime(0, 0) : ui->tmBitis->time());
    f.Yukle(t, bas, ui->chkTumGun->isChecked() ? bit.addDays(1) : bit, ui->chkTumGun->isChecked());
    if (ModalGoster(&f) != QDialog::Accepted)
        return;
    // An empty rule makes the event a single one, and OlayTipi has to agree with it: 1 with a
    // rule, 0 without.
    fEtkinlik.TekrarlamaBilgisi = f.Kaldirildi ? QString() : f.Al().RRule();
    fEtkinlik.OlayTipi = fEtkinlik.TekrarlamaBilgisi.isEmpty() ? 0 : 1;
    // Also set when the recurrence was removed, since the unreadable rule has been replaced in
    // that case too. Cancelling leaves the flag as it was.
    fTekrarYenilendi = true;
    tekrarMetni();
}

// Checks the form and writes the result to e. It returns false after a message, and e is untouched
// in that case because all checks come before the first assignment.
bool TAjandaEtkinlikFormu::Al(TAjandaEtkinligi &e, const QString &kullaniciKodu)
{
    if (fEtkinlik.YabanciTekrarlama() && !fTekrarYenilendi) {
        MesajKutusuGoster(u"Bu etkinliğin tekrarlama bilgisi bu programın okuyabildiği biçimde değil. "
                          u"Etkinliği değiştirmeden önce tekrarlamayı yeniden giriniz."_s,
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        // The user is sent straight to the recurrence dialog; if it is cancelled, the event is not
        // taken over, so the unreadable rule is not saved along with other changes.
        tekrarlamaDuzenle();
        if (!fTekrarYenilendi)
            return false;
    }
    const bool tumGun = ui->chkTumGun->isChecked();
    const QDate basGun = ui->edBaslangic->Date(), bitGun = ui->edBitis->Date();
    if (!basGun.isValid() || !bitGun.isValid()) {
        MesajKutusuGoster(u"Başlangıç ve bitiş tarihleri girilmelidir."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    const QDateTime bas(basGun, tumGun ? QTime(0, 0) : ui->tmBaslangic->time());
    // Reverses the step in Yukle: an all-day event whose last day is the 14th ends on the 15th at
    // 00:00. An end equal to the start is accepted.
    const QDateTime bit = tumGun ? QDateTime(bitGun.addDays(1), QTime(0, 0)) : QDateTime(bitGun, ui->tmBitis->time());
    if (bit < bas) {
        MesajKutusuGoster(u"Bitiş zamanı başlangıç zamanından önce olamaz."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        return false;
    }
    e = fEtkinlik;
    e.Konu = ui->edKonu->text();
    e.Konum = ui->edKonum->text();
    e.EtiketRengi = ui->cmbEtiket->currentData().toInt();
    e.Baslangic = bas;
    e.Bitis = bit;
    e.SetTumGun(tumGun);
    e.Durum = ui->cmbDurum->currentIndex();
    e.SetHatirlatma(ui->chkHatirlat->isChecked());
    e.HatirlatmaDakikasi = ui->chkHatirlat->isChecked() ? ui->cmbHatirlatma->currentData().toInt() : 0;
    e.Mesaj = ui->memMesaj->toPlainText();
    // Comes last because it works on the completed event. The calendar's data is empty for the
    // personal entry and otherwise the group name.
    EditordenKaydedilecek(e, ui->cmbTakvim->currentData().toString(), kullaniciKodu);
    return true;
}

// Returns true only after a successful save, and false when loading fails or the user cancels. The
// depo is changed solely through Kaydet.
bool AjandaEtkinligiDuzenle(TAjandaDeposu &depo, TAjandaEtkinligi e, QWidget *sahip)
{
    TAjandaEtkinlikFormu f(sahip);
    try {
        f.Yukle(e, AktifKullanici.UyeOlduguTakvimGruplari());
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Veri yüklene hatası;\r\n"_s + QString::fromUtf8(h.what()), u"HATA"_s, mrHata,
                          Dugmeler({dgTamam}));
        return false;
    }
    // The same dialog object is shown again after refused input or a failed save, so the user's
    // entries are still there to be corrected.
    for (;;) {
        if (ModalGoster(&f) != QDialog::Accepted)
            return false;
        TAjandaEtkinligi yeni;
        if (!f.Al(yeni, depo.Baglam().KullaniciKodu))
            continue;
        try {
            depo.Kaydet(yeni);
            return true;
        } catch (const std::exception &h) {
            MesajKutusuGoster(u"Veri yüklene hatası;\r\n"_s + QString::fromUtf8(h.what()), u"HATA"_s, mrHata,
                              Dugmeler({dgTamam}));
        }
    }
}

// ---- The recurrence editor ----

TAjanda_TekrarlananEtkinlik::TAjanda_TekrarlananEtkinlik(QWidget *parent)
    : QDialog(parent), ui(new Ui::TAjanda_TekrarlananEtkinlik)
{
    ui->setupUi(this);
    ui->cmbGunTuru->addItem(u"gün"_s, int(gtHerGun));
    ui->cmbGunTuru->addItem(u"hafta içi"_s, int(gtHaftaIci));
    ui->cmbGunTuru->addItem(u"hafta sonu"_s, int(gtHaftaSonu));
    // Weekdays are stored as 10 + g, Monday 11 to Sunday 17, to keep them apart from the TGunTuru
    // values in the same list. Yukle and Al use the same shift.
    for (int g = 1; g <= 7; ++g)
        ui->cmbGunTuru->addItem(turkce().dayName(g, QLocale::LongFormat), 10 + g);
    for (int a = 1; a <= 12; ++a)
        ui->cmbAy->addItem(turkce().monthName(a, QLocale::LongFormat), a);
    for (QObject *o : {static_cast<QObject *>(ui->cmbTur), static_cast<QObject *>(ui->cmbSira),
                       static_cast<QObject *>(ui->cmbGunTuru), static_cast<QObject *>(ui->cmbAy),
                       static_cast<QObject *>(ui->cmbSon)})
        connect(qobject_cast<QComboBox *>(o), &QComboBox::currentIndexChanged, this, [this] { guncelle(); });
    for (QSpinBox *s : {ui->spnPeriyot, ui->spnGunNo, ui->spnAdet})
        connect(s, &QSpinBox::valueChanged, this, [this] { guncelle(); });
    for (QCheckBox *c : findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, this, [this] { guncelle(); });
    connect(ui->btnKaldir, &QPushButton::clicked, this, [this] {
        // Removal also closes the dialog as accepted, so the caller has to look at Kaldirildi
        // before it calls Al.
        Kaldirildi = true;
        accept();
    });
    connect(ui->btnTamam, &QPushButton::clicked, this, [this] {
        const TTekrarlama t = Al();
        // A weekly rule needs at least one day. The dialog stays open, and Kaldirildi is not
        // changed by the refused attempt.
        if (t.Tur == ttHaftalik && t.Gunler.isEmpty()) {
            MesajKutusuGoster(u"Haftalık tekrarlamada en az bir gün seçilmelidir."_s, u"DİKKAT !"_s, mrDikkat1,
                              Dugmeler({dgTamam}));
            return;
        }
        Kaldirildi = false;
        accept();
    });
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TAjanda_TekrarlananEtkinlik::~TAjanda_TekrarlananEtkinlik()
{
    delete ui;
}

void TAjanda_TekrarlananEtkinlik::Yukle(const TTekrarlama &t, const QDateTime &bas, const QDateTime &bit,
                                         bool tumGun)
{
    fBas = bas;
    fBit = bit;
    fTumGun = tumGun;
    // Every one of these controls calls guncelle, which reads the whole form through Al. Blocked,
    // they cannot do so while half of the rule is loaded; one call at the end replaces them.
    const QSignalBlocker k1(ui->cmbTur), k2(ui->cmbSira), k3(ui->cmbGunTuru), k4(ui->spnPeriyot), k5(ui->spnGunNo),
        k6(ui->cmbAy), k7(ui->cmbSon), k8(ui->spnAdet);
    ui->cmbTur->setCurrentIndex(t.Tur);
    ui->spnPeriyot->setValue(t.Periyot);
    for (int g = 1; g <= 7; ++g)
        if (auto *c = findChild<QCheckBox *>(u"chkGun%1"_s.arg(g))) {
            const QSignalBlocker k(c);
            c->setChecked(t.Gunler.contains(g));
        }
    // Index 0 means a plain day number; 1 to 5 give the position within the month, used together
    // with the kind of day.
    ui->cmbSira->setCurrentIndex(t.GunTuru == gtYok ? 0 : std::clamp(t.GunNo, 1, 5));
    // A rule for a certain weekday is looked up as 10 plus its number, so Wednesday is 13. A rule
    // without a kind of day shows the "gün" entry.
    const int gunTuru = t.GunTuru == gtGun ? 10 + t.HaftaGunu : int(t.GunTuru == gtYok ? gtHerGun : t.GunTuru);
    ui->cmbGunTuru->setCurrentIndex(std::max(0, ui->cmbGunTuru->findData(gunTuru)));
    ui->spnGunNo->setValue(t.GunTuru == gtYok ? t.GunNo : bas.date().day());
    ui->cmbAy->setCurrentIndex(std::clamp(t.Ay, 1, 12) - 1);
    ui->edBaslangic->setDate(bas.date());
    ui->edBaslangic->setEnabled(false);
    // A count takes precedence over an end date; with neither, the rule has no end. The control
    // for the unused choice still gets a usable value: at least 1, or one month after the start.
    ui->cmbSon->setCurrentIndex(t.Adet >= 0 ? 1 : t.Bitis.isValid() ? 2 : 0);
    ui->spnAdet->setValue(std::max(1, t.Adet));
    ui->edBitis->setDate(t.Bitis.isValid() ? t.Bitis : bas.date().addMonths(1));
    guncelle();
}

// Builds the rule from the controls as they stand. It serves the final result and also the live
// description, so it must not show messages or change anything.
TTekrarlama TAjanda_TekrarlananEtkinlik::Al() const
{
    TTekrarlama t;
    t.Tur = TTekrarTuru(ui->cmbTur->currentIndex());
    t.Periyot = ui->spnPeriyot->value();
    for (int g = 1; g <= 7; ++g)
        if (auto *c = findChild<QCheckBox *>(u"chkGun%1"_s.arg(g)); c && c->isChecked())
            t.Gunler << g;
    if (t.Tur == ttGunluk) {
        // A daily rule knows just one restriction, the working days, and that needs a position
        // above 0 in cmbSira. Any other combination counts as every day.
        t.GunTuru = ui->cmbSira->currentIndex() > 0 && ui->cmbGunTuru->currentData().toInt() == gtHaftaIci
                        ? gtHaftaIci
                        : gtYok;
    } else if (t.Tur == ttAylik || t.Tur == ttYillik) {
        if (ui->cmbSira->currentIndex() == 0) {
            t.GunTuru = gtYok;
            t.GunNo = ui->spnGunNo->value();
        } else {
            // Values above 10 are weekdays: 13 becomes gtGun with HaftaGunu 3. Smaller ones are
            // the TGunTuru value itself.
            const int v = ui->cmbGunTuru->currentData().toInt();
            t.GunTuru = v > 10 ? gtGun : TGunTuru(v);
            t.HaftaGunu = v > 10 ? v - 10 : 1;
            t.GunNo = ui->cmbSira->currentIndex();
        }
        t.Ay = ui->cmbAy->currentData().toInt();
    }
    // The day boxes keep their ticks while hidden, so they are dropped here for the other kinds of
    // rule.
    if (t.Tur != ttHaftalik)
        t.Gunler.clear();
    if (ui->cmbSon->currentIndex() == 1)
        t.Adet = ui->spnAdet->value();
    else if (ui->cmbSon->currentIndex() == 2)
        t.Bitis = ui->edBitis->Date();
    return t;
}

// Shows the controls that matter for the chosen kind and renews the description. Hidden controls
// keep their values, so switching back brings the earlier input up again.
void TAjanda_TekrarlananEtkinlik::guncelle()
{
    const int tur = ui->cmbTur->currentIndex();
    // The order must match the entries of cmbTur, whose index is also cast to TTekrarTuru in Al.
    // The clamp covers an index of -1 when nothing is selected.
    static const char *const birimler[] = {"günde bir", "haftada bir", "ayda bir", "yılda bir"};
    ui->lblBirim->setText(QString::fromUtf8(birimler[std::clamp(tur, 0, 3)]));
    for (int g = 1; g <= 7; ++g)
        if (auto *c = findChild<QCheckBox *>(u"chkGun%1"_s.arg(g)))
            c->setVisible(tur == ttHaftalik);
    ui->lblGunler->setVisible(tur == ttHaftalik);
    const bool sirali = ui->cmbSira->currentIndex() > 0;
    ui->cmbSira->setVisible(tur != ttHaftalik);
    ui->cmbGunTuru->setVisible(tur != ttHaftalik && sirali);
    ui->spnGunNo->setVisible((tur == ttAylik || tur == ttYillik) && !sirali);
    ui->cmbAy->setVisible(tur == ttYillik);
    ui->spnAdet->setVisible(ui->cmbSon->currentIndex() == 1);
    ui->edBitis->setVisible(ui->cmbSon->currentIndex() == 2);
    ui->lblAciklama->setText(TekrarlamaAciklamasi(Al(), fBas, fBit, fTumGun, true));
}

// ---- Reminders ----

QList<qint32> DolanHatirlatmalar(const TAjandaDeposu &depo, const QDateTime &simdi)
{
    QList<qint32> l;
    // A reminder is due from its exact minute on, the comparison being inclusive. Events that the
    // depo does not report as visible are left out.
    for (const TAjandaEtkinligi &e : depo.Etkinlikler())
        if (e.Hatirlatma() && e.HatirlatmaTarihi.isValid() && e.HatirlatmaTarihi <= simdi && depo.Gorunur(e))
            l << e.ID;
    return l;
}

// The depo is held by reference and has to outlive the dialog. The list is empty until Doldur is
// called.
TAjandaHatirlatmaFormu::TAjandaHatirlatmaFormu(TAjandaDeposu &depo, QWidget *parent)
    : QDialog(parent), ui(new Ui::TAjandaHatirlatmaFormu), fDepo(depo)
{
    ui->setupUi(this);
    grdHatirlatmalar = ui->grdHatirlatmalar;
    grdHatirlatmalar->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // the reminders read as large as the event's caption
    QFont yazi = font();
    yazi.setPointSizeF(yazi.pointSizeF() * 1.2);
    grdHatirlatmalar->setFont(yazi);
    connect(ui->btnErtele, &QPushButton::clicked, this, [this] { Ertele(5); });
    connect(ui->btnKapat, &QPushButton::clicked, this, [this] { Kapat(); });
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

TAjandaHatirlatmaFormu::~TAjandaHatirlatmaFormu()
{
    delete ui;
}

// Row i of the table belongs to fIdler[i]. Kapat and Ertele find the event that way, so both must
// be renewed together and the rows must not be sorted on their own.
void TAjandaHatirlatmaFormu::Doldur(const QDateTime &simdi)
{
    fIdler = DolanHatirlatmalar(fDepo, simdi);
    grdHatirlatmalar->setRowCount(int(fIdler.size()));
    for (int i = 0; i < fIdler.size(); ++i) {
        const TAjandaEtkinligi *e = fDepo.Bul(fIdler[i]);
        grdHatirlatmalar->setItem(i, 0, new QTableWidgetItem(e->Konu));
        grdHatirlatmalar->setItem(i, 1, new QTableWidgetItem(e->Baslangic.toString(u"dd.MM.yyyy HH:mm"_s)));
        grdHatirlatmalar->setItem(i, 2, new QTableWidgetItem(HatirlatmaZamanMetni(e->Baslangic, simdi)));
    }
    if (!fIdler.isEmpty())
        grdHatirlatmalar->selectRow(0);
}

int TAjandaHatirlatmaFormu::Sayi() const
{
    return int(fIdler.size());
}

// Switches off the reminder of the current row and saves it. The refill uses the present time, so
// other reminders that came due meanwhile appear as well.
void TAjandaHatirlatmaFormu::Kapat()
{
    const int satir = grdHatirlatmalar->currentRow();
    if (satir < 0 || satir >= fIdler.size())
        return;
    if (const TAjandaEtkinligi *e = fDepo.Bul(fIdler[satir])) {
        // The change is made on a copy, so the depo's own entry stays as it was if the save fails.
        TAjandaEtkinligi k = *e;
        k.SetHatirlatma(false);
        try {
            fDepo.Kaydet(k);
        } catch (const std::exception &h) {
            IslerHatasiniGoster(h);
        }
    }
    Doldur(QDateTime::currentDateTime());
}

void TAjandaHatirlatmaFormu::Ertele(int dakika)
{
    const int satir = grdHatirlatmalar->currentRow();
    if (satir < 0 || satir >= fIdler.size())
        return;
    if (const TAjandaEtkinligi *e = fDepo.Bul(fIdler[satir])) {
        TAjandaEtkinligi k = *e;
        // Counts from now and not from the event: pressed at 14:00 with 5 minutes, the new time is
        // 14:05, which is no longer due for the refill below. HatirlatmaDakikasi is not changed.
        k.HatirlatmaTarihi = QDateTime::currentDateTime().addSecs(60LL * dakika);
        try {
            fDepo.Kaydet(k);
        } catch (const std::exception &h) {
            IslerHatasiniGoster(h);
        }
    }
    Doldur(QDateTime::currentDateTime());
}

// Lets other code read the calendar chosen on the agenda page. The result is empty without a
// project or when the active form is a different page; qobject_cast gives null for both a missing
// form and another class.
QString AjandaSayfasiSecimi()
{
    if (!GlobalVelnaProje)
        return QString();
    if (auto *s = qobject_cast<TAnaSayfa_Ajanda *>(GlobalVelnaProje->AktifForm.data()))
        return s->GecerliGrup();
    return QString();
}

// Registers the agenda page with a function that creates it under the given owner, then lets the
// task, address book, article and work tracking screens register theirs.
void OfisIsleriEkranlariniKaydet()
{
    FormSinifiKaydet(TAnaSayfa_Ajanda::staticMetaObject, [](QWidget *sahip) { return new TAnaSayfa_Ajanda(sahip); });
    GorevEkranlariniKaydet();
    AdresDefteriEkranlariniKaydet();
    MakaleEkranlariniKaydet();
    IsTakibiEkranlariniKaydet();
}
