/*
 * Edits one user group together with its member codes, and decides whether a group may be deleted
 * from a list. The group's own fields are bound to the data source, while the members live in an
 * unbound grid that is filled on show and written back by the save hook. Pressing OK starts the
 * save, the save calls the hook, and the hook leaves a flag telling whether the active user is
 * among the members. That flag is acted on once the save has succeeded.
 */
#include "shell/Form_KullaniciGruplari.h"

#include "ui_Form_KullaniciGruplari.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FbSorgu.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "shell/Servisler.h"

namespace {

} // namespace

TKullaniciGruplariDetay_Sanal::TKullaniciGruplariDetay_Sanal(QWidget *parent)
    : QDialog(parent), fUi(std::make_unique<Ui::TKullaniciGruplariDetay_Sanal>())
{
    fUi->setupUi(this);
    VelnaForm = new TVelnaForm(this);
    VelnaForm->setFormTipi(tftUsteAcilanEkran);
    // The member grid has no field binding, so it is listed as an exception to the form's change
    // check; kayitBasladi writes its rows.
    VelnaForm->DegisiklikKontrolundeIstisnalar << fUi->grdUyeler;

    Veri = new TvxVeriBaglantisi(this);
    Veri->TabloAdi = QStringLiteral("YON_KULLANICI_GRUPLARI");
    Veri->AnahtarAlan = QStringLiteral("GRUP_ADI");
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    VelnaForm->VeriBaglantisi = Veri;
    fUi->edGrupAdi->Baglanti().AlanAdi = QStringLiteral("GRUP_ADI");
    fUi->edGrupAdi->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu) | BaglantiOzelligi(vboBenzersiz);
    fUi->edAciklama->Baglanti().AlanAdi = QStringLiteral("ACIKLAMA");
    fUi->edAciklama->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
    fUi->chkTakvim->Baglanti().AlanAdi = QStringLiteral("TAKVIM");
    // The list type is spelled out so that editors of different classes can share one loop through
    // their common base pointer.
    for (TvxEditorTemeli *e : std::initializer_list<TvxEditorTemeli *>{fUi->edGrupAdi, fUi->edAciklama, fUi->chkTakvim})
        e->Baglanti().setVeriBaglantisi(Veri);

    Veri->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &onay) { onay = kayitBasladi(); };
    // The lambda drops the bool that clicked carries, so the default empty code applies and a
    // blank row is added.
    connect(fUi->btnEkle, &QPushButton::clicked, this, [this] { UyeEkle(); });
    connect(fUi->btnCikart, &QPushButton::clicked, this, &TKullaniciGruplariDetay_Sanal::UyeCikart);
    connect(fUi->btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(fUi->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    VelnaForm->OnShow = [this] { EkraniHazirla(); };
    VelnaForm->FormOlustur();
}

TKullaniciGruplariDetay_Sanal::~TKullaniciGruplariDetay_Sanal() = default;

// A null key means a new group. For a stored group the name is locked, because member rows refer
// to the group by name: kayitBasladi deletes and inserts under the name in the editor, so a rename
// would leave rows behind under the old one.
void TKullaniciGruplariDetay_Sanal::EkraniHazirla()
{
    fUi->edGrupAdi->setReadOnly(!Veri->AnahtarDegeri.isNull());
    // UyeEkle appends, so without this a second show would list the members twice.
    fUi->grdUyeler->setRowCount(0);
    if (!Veri->AnahtarDegeri.isNull()) {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT KULLANICI_KODU FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = :GRUP"));
        r.ParamByName(QStringLiteral("GRUP")).SetValue(Veri->AnahtarDegeri);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            UyeEkle(DegerdenMetin(q->Value(0)));
    }
    // Needed for a group without members, where no UyeEkle call has refreshed the label.
    sayaciGuncelle();
}

// Gives one entry per grid row, with an empty string for a cell that has no item, so positions
// match the rows. Blank entries are left for the caller to skip.
QStringList TKullaniciGruplariDetay_Sanal::Uyeler() const
{
    QStringList s;
    for (int i = 0; i < fUi->grdUyeler->rowCount(); ++i) {
        const QTableWidgetItem *h = fUi->grdUyeler->item(i, 0);
        s << (h ? h->text() : QString());
    }
    return s;
}

void TKullaniciGruplariDetay_Sanal::UyeEkle(const QString &KullaniciKodu)
{
    QTableWidget *g = fUi->grdUyeler;
    // The row count before the insert is the index of the new last row: with 3 rows present the
    // new one is row 3.
    const int satir = g->rowCount();
    g->insertRow(satir);
    g->setItem(satir, 0, new QTableWidgetItem(KullaniciKodu));
    g->setCurrentCell(satir, 0);
    sayaciGuncelle();
}

void TKullaniciGruplariDetay_Sanal::UyeCikart()
{
    QTableWidget *g = fUi->grdUyeler;
    // currentRow() is -1 when no cell is current; then nothing is removed.
    if (g->currentRow() >= 0)
        g->removeRow(g->currentRow());
    sayaciGuncelle();
}

void TKullaniciGruplariDetay_Sanal::sayaciGuncelle()
{
    fUi->lblUyeSayisi->setText(QString::number(fUi->grdUyeler->rowCount()));
}

// Replaces the whole member list: the group's rows are deleted and the grid's rows inserted again,
// so members taken out of the grid need no tracking.
bool TKullaniciGruplariDetay_Sanal::kayitBasladi()
{
    const QString grup = fUi->edGrupAdi->text().trimmed();
    // inside the data source's savepoint: members and group land together
    TSorguCalistir sil(dtQuery);
    sil.Ekle(QStringLiteral("DELETE FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = :GRUP"));
    sil.ParamByName(QStringLiteral("GRUP")).SetValue(grup);
    sil.Execute();
    bool aktifUye = false;
    // Both sides of the comparison go through the same uppercasing, so a code typed in another
    // letter case still counts as the active user.
    const QString aktif = TurkceBuyukHarfeCevir(AktifKullanici.KullaniciKodu);
    for (const QString &kod : Uyeler()) {
        // Rows added with the button and left blank are not stored.
        if (kod.trimmed().isEmpty())
            continue;
        TSorguCalistir ekle(dtQuery);
        ekle.Ekle(QStringLiteral("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES "
                                 "(:GRUP, :KOD)"));
        ekle.ParamByName(QStringLiteral("GRUP")).SetValue(grup);
        ekle.ParamByName(QStringLiteral("KOD")).SetValue(kod.trimmed());
        ekle.Execute();
        aktifUye = aktifUye || (!aktif.isEmpty() && TurkceBuyukHarfeCevir(kod.trimmed()) == aktif);
    }
    // Only noted here, since the save is still running; Tamam reads it after Kaydet returns.
    fAktifUyeKaydedildi = aktifUye;
    return true;
}

bool TKullaniciGruplariDetay_Sanal::Tamam()
{
    // An earlier attempt may have set the flag and then failed while the dialog stayed open, so
    // each attempt starts from false.
    fAktifUyeKaydedildi = false;
    if (!Veri->Kaydet())
        return false;
    // The service is an optional callback, hence the test before the call. It runs before
    // accept(), so the active user's groups are refreshed by the time the dialog closes.
    if (fAktifUyeKaydedildi && KabukServisleri().AktifKullaniciGruplariniYenile)
        KabukServisleri().AktifKullaniciGruplariniYenile();
    accept();
    return true;
}

bool KullaniciGrubuSilinebilir(const QString &GrupAdi)
{
    // "No" is the default button, and any answer other than dgEvet ends here with nothing changed.
    if (MesajKutusuGoster(u'"' + GrupAdi + QStringLiteral("\" kullanıcı grubu silinecektir, onaylıyor musunuz ?"),
                          QStringLiteral("KULLANICI GRUBU SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}),
                          dgHayir) != dgEvet)
        return false;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE KULLANICI_GRUBU = :GRUP"));
    r.ParamByName(QStringLiteral("GRUP")).SetValue(GrupAdi);
    r.Execute();
    TSorgu *q = r.Query();
    if (q->Open() && !q->Eof() && DegerdenTamsayi(q->Value(0)) > 0) {
        MesajKutusuGoster(u'"' + GrupAdi +
                              QStringLiteral("\" isimli kullanıcı grubu, bazı firmalara atanmıştır. Silmek için "
                                             "öncelikle atamaları iptal ediniz."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Reached only after both checks, so a refused delete leaves the memberships in place.
    TSorguCalistir sil(dtQuery);
    sil.Ekle(QStringLiteral("DELETE FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = :GRUP"));
    sil.ParamByName(QStringLiteral("GRUP")).SetValue(GrupAdi);
    sil.Execute();
    return true;
}

void KullaniciGrubuDetayiniKaydet()
{
    FormSinifiKaydet(TKullaniciGruplariDetay_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TKullaniciGruplariDetay_Sanal(sahip); });
}
