#include "ledger/ekran/CariKayitlardaAra.h"
#include "ledger/CariKayitlardaAraMotoru.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

namespace {

enum { sID, sFisNoHam, sTarih, sFisNo, sHesapKodu, sAciklama, sBorc, sAlacak };

QString fisNoMetni(Currency no)
{
    return no.OndalikMetni(4, u',', 0);
}

} // namespace

TKayitlardaAra_Sanal::TKayitlardaAra_Sanal(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    setObjectName(QStringLiteral("KayitlardaAra_Sanal"));
    setWindowTitle(QStringLiteral("KAYITLARDA ARA"));
    lblBaslik->setText(QStringLiteral("KAYITLARDA ARA"));
    lblAciklama->setText(QStringLiteral("Muhasebe kayıtlarında tutara veya metne göre arama"));
    btnTamam->setText(QStringLiteral("Aç"));
    // A search changes no data.
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Kayıtlarda Ara"));
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };

    auto *kriterler = new QWidget(dxAnaLayout);
    kriterler->setObjectName(QStringLiteral("lgKriterler"));
    auto *form = new QFormLayout(kriterler);
    aTutar = new TvxCurrencyEdit(kriterler);
    aTutar->setObjectName(QStringLiteral("aTutar"));
    form->addRow(QStringLiteral("Tutar :"), aTutar);
    aMetin = new TvxTextEdit(kriterler);
    aMetin->setObjectName(QStringLiteral("aMetin"));
    aMetin->setMaxLength(80);
    form->addRow(QStringLiteral("Aranan Metin :"), aMetin);
    btnAra = new QPushButton(QStringLiteral("Ara"), kriterler);
    btnAra->setObjectName(QStringLiteral("btnAra"));
    form->addRow(QString(), btnAra);
    dxAnaLayoutGroup_Root->addWidget(kriterler);

    grSonuc = new QTableView(dxAnaLayout);
    grSonuc->setObjectName(QStringLiteral("grSonuc"));
    grSonuc->verticalHeader()->hide();
    grSonuc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grSonuc->setSelectionBehavior(QAbstractItemView::SelectRows);
    grSonuc->setSelectionMode(QAbstractItemView::SingleSelection);
    grSonuc->setMinimumSize(640, 280);
    auto *model = new TvxGridModeli(grSonuc);
    // the date stays a value, written when shown; the amounts are the lists' money texts, which the grid's own
    // writing of a value does not give
    const std::tuple<const char *, QString, QString> sutunlar[] = {
        {"ID", QStringLiteral("ID"), QString()},
        {"FIS_NO_HAM", QString(), QString()},
        {"TARIH", QStringLiteral("Tarih"), QStringLiteral("DateTime")},
        {"FIS_NO", QStringLiteral("Fiş No."), QString()},
        {"HESAP_KODU", QStringLiteral("Hesap Kodu"), QString()},
        {"ACIKLAMA", QStringLiteral("Açıklama"), QString()},
        {"BORC", QStringLiteral("Borç"), QString()},
        {"ALACAK", QStringLiteral("Alacak"), QString()},
    };
    for (const auto &[alan, baslik, tip] : sutunlar) {
        TvxGridSutunu s;
        s.Ad = QStringLiteral("grSonuc") + QString::fromLatin1(alan);
        s.Baslik = baslik;
        s.DegerTipi = tip;
        model->SutunEkle(s);
    }
    grSonuc->setModel(model);
    grSonuc->setColumnHidden(sID, true);
    grSonuc->setColumnHidden(sFisNoHam, true);
    grSonuc->horizontalHeader()->setStretchLastSection(false);
    grSonuc->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    dxAnaLayoutGroup_Root->addWidget(grSonuc, 1);
    lblSonuc = new QLabel(dxAnaLayout);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    dxAnaLayoutGroup_Root->addWidget(lblSonuc);

    connect(btnAra, &QPushButton::clicked, this, [this] { Ara(); });
    connect(aMetin, &QLineEdit::returnPressed, this, [this] { Ara(); });
    connect(grSonuc, &QAbstractItemView::doubleClicked, VelnaForm1, &TVelnaForm::Kayit);
    Yerlestir(true);
}

int TKayitlardaAra_Sanal::Ara()
{
    auto *model = static_cast<TvxGridModeli *>(grSonuc->model());
    model->setKayitSayisi(0);
    const bool tutarVar = !DegerBosMu(aTutar->EditValue()) && aTutar->Tutar() != Currency();
    const QString metin = aMetin->text().trimmed();
    if (!tutarVar && metin.isEmpty()) {
        lblSonuc->clear();
        MesajKutusuGoster(QStringLiteral("Aramak için bir tutar veya bir metin giriniz."), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return 0;
    }
    const QList<TBulunanKayit> satirlar =
        KayitlardaAraSatirlari(Firma.GercekKod, qint32(Firma.Yil),
                               tutarVar ? std::optional<Currency>(aTutar->Tutar()) : std::nullopt, metin);
    model->BeginUpdate();
    for (const TBulunanKayit &b : satirlar) {
        const int k = model->KayitEkle();
        model->setDeger(k, sID, b.ID);
        model->setDeger(k, sFisNoHam, qlonglong(b.FisNo.Ham()));
        model->setDeger(k, sTarih, b.Tarih);
        model->setDeger(k, sFisNo, fisNoMetni(b.FisNo));
        model->setDeger(k, sHesapKodu, b.HesapKodu);
        model->setDeger(k, sAciklama, b.Aciklama);
        model->setDeger(k, sBorc, ParaHucresi(b.Borc, int(Firma.Yil)));
        model->setDeger(k, sAlacak, ParaHucresi(b.Alacak, int(Firma.Yil)));
    }
    model->EndUpdate();
    const int bulunan = model->KayitSayisi();
    lblSonuc->setText(bulunan > 0 ? QStringLiteral("%1 kayıt bulundu.").arg(bulunan)
                                  : QStringLiteral("Aranan kayıt bulunamadı."));
    if (bulunan > 0)
        grSonuc->setCurrentIndex(model->index(0, sTarih));
    return bulunan;
}

bool TKayitlardaAra_Sanal::Execute(double Tutar)
{
    Secilen = {};
    static_cast<TvxGridModeli *>(grSonuc->model())->setKayitSayisi(0);
    lblSonuc->clear();
    if (Tutar != 0)
        aTutar->setValue(Tutar);
    else
        aTutar->setEditValue(QVariant());
    Tag = 0;
    ModalGoster(this);
    return Tag == 1;
}

void TKayitlardaAra_Sanal::KayitGerceklestir()
{
    const QModelIndex i = grSonuc->currentIndex();
    if (!i.isValid())
        return;
    const QAbstractItemModel *m = grSonuc->model();
    Secilen.ID = m->index(i.row(), sID).data(Qt::EditRole).toInt();
    Secilen.FisNo = Currency::HamDegerden(m->index(i.row(), sFisNoHam).data(Qt::EditRole).toLongLong());
    Kapan(1);
}

bool KayitlardaAra(double Tutar, TKayitlardaAraSecimi &Secilen)
{
    if (Firma.GercekKod.trimmed().isEmpty()) {
        MesajKutusuGoster(QStringLiteral("Kayıtlarda aramak için önce çalışılacak firmayı seçiniz."),
                          QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    TKayitlardaAra_Sanal form(QApplication::activeWindow());
    if (!form.Execute(Tutar))
        return false;
    Secilen = form.Secilen;
    return true;
}
