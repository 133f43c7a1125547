/*
 * Prepares and prints the release deed of the selected person. The amounts live in Ibraname, and
 * the grid is an editable view of them: satirlariGoster writes the rows out, gridiOku reads them
 * back, and toplamlariGoster sums the rows, not the cells. Hazırla picks the person, fills the
 * deed, then adds the rows of the severance screen. Yazdır takes the grid in once more and needs
 * the person found by an earlier Hazırla.
 */
#include "payroll/ekran/IbranameEkrani.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "payroll/ekran/PersonelListesi.h"
#include "payroll/BordroHesabi.h"
#include "payroll/ekran/KidemTazminatiEkrani.h"
#include "ui_IbranameEkrani.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <stdexcept>

using namespace Qt::StringLiterals;

TSgkIbraname::TSgkIbraname(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"SgkIbraname"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"İBRANAME"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"İBRANAME"_s);
    Ui::TSgkIbraname ui;
    ui.setupUi(this);
    grOdemeler = ui.grOdemeler;
    lblToplamlar = ui.lblToplamlar;
    // Eight columns: the hidden id, the payment kind and six amounts, so amount c sits in column
    // IlkTutarSutunu + c, that is 2 to 7.
    mdOdemeler = new QStandardItemModel(0, 8, this);
    mdOdemeler->setHorizontalHeaderLabels({u"ID"_s, u"ÖDEME TÜRÜ"_s, u"BRÜT KAZANÇ"_s, u"YASAL KESİNTİ"_s,
                                           u"NET KAZANÇ"_s, u"ÖZEL KESİNTİ"_s, u"EK ÖDEME"_s, u"NET ÖDEME"_s});
    grOdemeler->setModel(mdOdemeler);
    grOdemeler->setColumnHidden(0, true);
    grOdemeler->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    TIslemler *is = VelnaForm1->Islemler();
    // Both start steps hand their result to onay, so a false return stops the command.
    is->Hazirla->OnBasla = [this](bool &onay) { onay = HazirlamayaBasla(); };
    is->Yazdir->OnBasla = [this](bool &onay) { onay = YazdirmayaBasla(); };
    is->Yazdir->OnGerceklestir = [this] { IbranameyiYazdir(); };
    TOlaylar *o = VelnaForm1->Olaylar();
    // Another firm, period or person makes the amounts meaningless, so the rows are set up afresh
    // and shown.
    o->OnFirmaDegisti = o->OnDonemDegisti = o->OnPersonelDegisti = [this] {
        Ibraname.SatirlariKur();
        satirlariGoster();
    };
    o->OnRaporuHazirla = [this] { RaporDegiskenleriniDoldur(); };
    // a typed amount is taken at once and the sums follow
    connect(mdOdemeler, &QStandardItemModel::itemChanged, this, [this](QStandardItem *h) {
        // Changes in the id and kind columns are ignored, and so are those made while
        // satirlariGoster refills the grid. Reading a half-filled grid back would overwrite the
        // amounts still to be shown.
        if (h->column() < IlkTutarSutunu || fGosteriliyor)
            return;
        gridiOku();
        toplamlariGoster();
    });
    satirlariGoster();
}

void TSgkIbraname::toplamlariGoster()
{
    QStringList t;
    // The sums follow the order of the amount columns, 0 for gross earnings through 5 for net
    // payment.
    for (int c = 0; c < 6; ++c)
        t << ParaMetni(Bordro::ReeldenTutar(Ibraname.Toplam(c))) + u" TL"_s;
    lblToplamlar->setText(t.join(u"   "_s));
}

// Rebuilds the grid from the rows with fGosteriliyor set, then refreshes the sums. The flag must
// be cleared at the end, or later typing would be ignored.
void TSgkIbraname::satirlariGoster()
{
    fGosteriliyor = true;
    mdOdemeler->removeRows(0, mdOdemeler->rowCount());
    for (const Bordro::TIbranameSatiri &s : std::as_const(Ibraname.Satirlar)) {
        QList<QStandardItem *> satir{new QStandardItem, new QStandardItem(s.OdemeTuru)};
        satir[1]->setEditable(false);
        // A cell without a value is shown empty, not as zero. gridiOku keeps the same difference
        // on the way back.
        for (const auto &h : s.Hucre) {
            auto *o = new QStandardItem(h ? ParaMetni(Bordro::ReeldenTutar(*h)) : QString());
            o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            satir << o;
        }
        mdOdemeler->appendRow(satir);
    }
    fGosteriliyor = false;
    toplamlariGoster();
}

// Reads every amount cell, not just the edited one, so untouched amounts also pass through their
// shown text. The double bound keeps the loop inside both the grid and the rows.
void TSgkIbraname::gridiOku()
{
    for (int r = 0; r < mdOdemeler->rowCount() && r < Ibraname.Satirlar.size(); ++r)
        for (int c = 0; c < 6; ++c) {
            const QString m = mdOdemeler->item(r, IlkTutarSutunu + c)->text().trimmed();
            Currency t;
            auto &h = Ibraname.Satirlar[r].Hucre[size_t(c)];
            // An emptied cell clears its value. Text that cannot be read as an amount leaves the
            // earlier value in the row, though the cell goes on showing what was typed.
            if (m.isEmpty())
                h.reset();
            else if (ParaMetniOku(m, t))
                h = Bordro::TutardanReel(t);
        }
}

bool TSgkIbraname::HazirlamayaBasla()
{
    if (!CalisilacakPersoneliSec())
        return false;
    // The deed is made for the exit date, so a person without one is refused before anything is
    // read.
    if (TarihBosMu(Firma.PersonelCikis)) {
        MesajKutusuGoster(Bordro::TIbraname::CikisYokMesaji, u"DİKKAT"_s, mrProblem, Dugmeler({dgTamam}));
        return false;
    }
    bool kayitliCikisYok = false;
    // The result is kept and judged at the end, so that the severance rows and the grid are still
    // filled when the person is not in the period.
    const auto sonuc = Ibraname.Hazirla(GecerliCalismaBaglami(), Firma.PersonelID, Firma.PersonelCikis,
                                        Firma.SubeKodu, &kayitliCikisYok);
    try {
        TSgkKidemTazminati *k = KidemTazminatiFormu(this);
        // A missing severance form and a refusal by its own start step are thrown, so that they
        // end in the same warning as a failed calculation. The text of this exception is not
        // shown.
        if (!k || !k->HazirlamayaBasla())
            throw std::runtime_error("kidem");
        // The calculation must run before its Hesap is taken over. A failure here only warns: the
        // deed goes on without the new severance rows.
        k->HazirlaCalistir();
        Ibraname.KidemSatirlariniAl(k->Hesap);
    } catch (const std::exception &) {
        MesajKutusuGoster(u"Kıdem ve ihbar tazminatları hesaplanamadı, lütfen ilgili ekrandan kontrol ediniz."_s,
                          u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    if (kayitliCikisYok)
        MesajKutusuGoster(Bordro::TIbraname::KayitliCikisYokMesaji, u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}));
    // Shown before the result is checked, so the user sees the rows even when the command is then
    // stopped.
    satirlariGoster();
    if (sonuc != Bordro::TIbraname::hsTamam) {
        MesajKutusuGoster(Bordro::TIbraname::DonemdeYokMesaji, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

bool TSgkIbraname::YazdirmayaBasla()
{
    // The cells are taken first, so that the print has what the grid shows at this moment.
    gridiOku();
    if (!Ibraname.PerBulundu()) {
        MesajKutusuGoster(u"Personel ilgili dönemde bulunamadı. Çıkış tarihindeki dönemi seçiniz."_s, u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}

void TSgkIbraname::RaporDegiskenleriniDoldur()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    QVariantMap v = IsyeriRaporDegiskenleri(true);
    // The deed's variables go in second and replace workplace variables of the same name.
    v.insert(Ibraname.RaporDegiskenleri());
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        r->Degisken(it.key(), it.value());
}

void TSgkIbraname::IbranameyiYazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Sgk_Ibraname.fr3"_s;
    // The report name starts with the person's list name, so each person's print carries its own
    // title.
    istek.RaporAdi = Firma.ListeAdi + u" İbraname"_s;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this] { RaporDegiskenleriniDoldur(); };
    RaporuYazdir(istek);
}
