/*
 * Builds a two-row list of personnel forms and prints the selected one through the report engine.
 * When the person changes, the details missing from the working context are read from the database
 * into the shared Firma.PersonelBilgileri record, and the print step later copies that record into
 * report variables. Printing first makes sure an identity number is present, then sets RaporAdi,
 * and then hands over a request whose callback fills the variables. RaporAdi has to be set before
 * the request runs, because the callback reads it.
 */
#include "payroll/ekran/PersonelRaporlariEkrani.h"

#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "framework/TemelFormlar.h"
#include "framework/VelnaForm.h"
#include "ui_PersonelRaporlariEkrani.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

QString TarihYaz(const QDate &d)
{
    // An empty date becomes empty text, so the report shows a blank instead of a placeholder date.
    return TarihBosMu(d) ? QString() : TarihiKisaMetneCevir(d);
}

QDate Tarih(const QVariant &v)
{
    // A null column gives an invalid QDate. A column that arrives as date and time is cut to its
    // date part, and other values go through QVariant's own date conversion.
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

} // namespace

QString TPersonelRaporlari::FormBasligi(int no)
{
    return no == 2 ? u"Personel Ücretsiz İzin Talep Formu"_s : u"Personel İş Başvuru Formu"_s;
}

TPersonelRaporlari::TPersonelRaporlari(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"PersonelRaporlari"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"PERSONEL RAPORLARI"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"PERSONEL RAPORLARI"_s);
    // The Ui object is a local: setupUi creates the widgets as children of this form, so the grid
    // pointer copied out below outlives it.
    Ui::TPersonelRaporlari ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    mdListe = new QStandardItemModel(0, 2, this);
    mdListe->setHorizontalHeaderLabels({u"No."_s, u"RAPOR ADI"_s});
    mdListe->appendRow({new QStandardItem(u"1"_s), new QStandardItem(u"İş Başvuru Formu"_s)});
    mdListe->appendRow({new QStandardItem(u"2"_s), new QStandardItem(u"Ücretsiz İzin Talep Formu"_s)});
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Row 0 is made current, so a print without a click takes the job application form.
    grListe->setCurrentIndex(mdListe->index(0, 0));

    TIslemler *is = VelnaForm1->Islemler();
    is->Yazdir->OnGerceklestir = [this] { FormuYazdir(); };
    TOlaylar *o = VelnaForm1->Olaylar();
    o->OnPersonelDegisti = [this] { PersonelBilgileriniOku(); };
    o->OnRaporuHazirla = [this] { RaporDegiskenleriniDoldur(); };
}

void TPersonelRaporlari::PersonelBilgileriniOku()
{
    // Counted on entry, so a call that stops for lack of a database counts as well.
    ++OkumaSayisi;
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    TSorgu s(b.Veritabani, &tr);
    // A person can have one row per period. FIRST 1 with ORDER BY DONEM takes the row of the
    // lowest period in the working year.
    s.SetSQL(u"SELECT FIRST 1 GOREVI, KIMLIK_TC_KIM_NO, KIMLIK_DOGUM_TARIHI, KIMLIK_DOGUM_YERI FROM PEL_PERSONEL "
             "WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND PERSONEL_ID=:ID ORDER BY DONEM"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(Firma.GercekKod);
    s.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    s.ParamByName(u"ID"_s).SetValue(Firma.PersonelID);
    s.ExecQuery();
    if (!s.Eof()) {
        TFBPersonel &p = Firma.PersonelBilgileri;
        p.Gorevi = s.FieldByName(u"GOREVI"_s).toString();
        p.TCKimlikNo = s.FieldByName(u"KIMLIK_TC_KIM_NO"_s).toString();
        p.DogumTarihi = Tarih(s.FieldByName(u"KIMLIK_DOGUM_TARIHI"_s));
        p.DogumYeri = s.FieldByName(u"KIMLIK_DOGUM_YERI"_s).toString();
    }
    // The query runs inside tr, so it is closed before the transaction is committed.
    s.Close();
    tr.Commit();
}

void TPersonelRaporlari::RaporDegiskenleriniDoldur()
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return;
    // The values are taken from the shared record at the moment the report asks for them, not when
    // the print was requested.
    const TFBPersonel &p = Firma.PersonelBilgileri;
    const std::pair<const char16_t *, QString> degiskenler[] = {
        {u"RaporAdi", RaporAdi},
        {u"Personel_AdiSoyadi", Firma.PersonelAdi},
        {u"Personel_Gorevi", p.Gorevi},
        {u"Personel_Cinsiyeti", Firma.PersonelCinsiyeti.isNull() ? QString() : QString(Firma.PersonelCinsiyeti)},
        {u"Personel_GirisTarihi", TarihYaz(Firma.PersonelGiris)},
        {u"Personel_CikisTarihi", TarihYaz(Firma.PersonelCikis)},
        {u"Personel_TCKimlikNo", p.TCKimlikNo},
        {u"Personel_DogumTarihi", TarihYaz(p.DogumTarihi)},
        {u"Personel_DogumYeri", p.DogumYeri},
    };
    for (const auto &[ad, deger] : degiskenler)
        r->Degisken(QString::fromUtf16(ad), deger);
}

void TPersonelRaporlari::FormuYazdir()
{
    // An identity number of blanks counts as missing and triggers a read. A filled one means the
    // record is taken as already loaded.
    if (Firma.PersonelBilgileri.TCKimlikNo.trimmed().isEmpty())
        PersonelBilgileriniOku();
    const QModelIndex i = grListe->currentIndex();
    // The number comes from the text of the first cell, not from the row's position: the second
    // row holds "2", which gives the unpaid leave form. With no current row the number is 1.
    const int no = i.isValid() ? mdListe->item(i.row(), 0)->text().toInt() : 1;
    RaporAdi = FormBasligi(no);
    TRaporYazdirmaIstegi istek;
    // The title doubles as the design's file name: number 2 asks for "Personel Ücretsiz İzin Talep
    // Formu.fr3". Changing a title in FormBasligi therefore changes the file that is looked for.
    istek.RaporDosyasi = RaporAdi + u".fr3"_s;
    istek.RaporAdi = RaporAdi;
    istek.SonRaporuTemizle = true;
    istek.DegiskenDoldur = [this] { RaporDegiskenleriniDoldur(); };
    RaporuYazdir(istek);
}
