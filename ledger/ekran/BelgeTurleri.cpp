#include "ledger/ekran/BelgeTurleri.h"
#include "ledger/BelgeTurleriMotoru.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/bellek/vxMemData.h"
#include "ledger/ekran/DialogDugmeleri.h"
#include "records/referans/memData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");
const QString kListeBasligi = QStringLiteral("BELGE TÜRLERİ");

void mesaj(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

bool firmaYok()
{
    return Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900;
}

// Pickers and lists read the kinds from the shared in-memory table: fill it again from the stored rows.
void belgeTurleriDegisti()
{
    if (!memData || !memData->memBelgeTurleri)
        return;
    memData->memBelgeTurleri->KayitlariTemizle();
    memData->memBelgeTurleri->Doldur(true);
}

} // namespace

TBelgeTuruDialog::TBelgeTuruDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BelgeTuruDialog"));
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    duzen->addLayout(form);
    const auto alan = [this](const char *ad, int uzunluk) {
        auto *ed = new QLineEdit(this);
        ed->setObjectName(QString::fromLatin1(ad));
        ed->setMaxLength(uzunluk);
        return ed;
    };
    edBelgeKodu = alan("edBelgeKodu", 5);
    edBelgeAdi = alan("edBelgeAdi", 50);
    cbBelgeTuru = new QComboBox(this);
    cbBelgeTuru->setObjectName(QStringLiteral("cbBelgeTuru"));
    for (int k = 1; k <= kStandartBelgeTuruSayisi; ++k)
        cbBelgeTuru->addItem(QStringLiteral("%1 - %2").arg(k).arg(StandartBelgeTuruAdi(k)), k);
    edKdvBelgeTuru = new QSpinBox(this);
    edKdvBelgeTuru->setObjectName(QStringLiteral("edKdvBelgeTuru"));
    edKdvBelgeTuru->setRange(0, 16);
    edDbsGiderBelgeTuru = alan("edDbsGiderBelgeTuru", 8);
    edDbsGelirBelgeTuru = alan("edDbsGelirBelgeTuru", 8);
    form->addRow(QStringLiteral("KOD"), edBelgeKodu);
    form->addRow(QStringLiteral("Belge Adı"), edBelgeAdi);
    form->addRow(QStringLiteral("Belge Türü"), cbBelgeTuru);
    form->addRow(QStringLiteral("KDV Belge Türü"), edKdvBelgeTuru);
    form->addRow(QStringLiteral("DBS Gider Belge Türü"), edDbsGiderBelgeTuru);
    form->addRow(QStringLiteral("DBS Gelir Belge Türü"), edDbsGelirBelgeTuru);
    TamamIptalDugmeleriEkle(this, duzen, btnTamam, btnIptal, [this] { Onayla(); });
}

bool TBelgeTuruDialog::hata(const QString &metin, QWidget *odak)
{
    mesaj(metin);
    if (odak)
        odak->setFocus();
    return false;
}

bool TBelgeTuruDialog::yukle(int kod)
{
    for (QLineEdit *ed : {edBelgeKodu, edBelgeAdi, edDbsGiderBelgeTuru, edDbsGelirBelgeTuru})
        ed->clear();
    cbBelgeTuru->setCurrentIndex(cbBelgeTuru->findData(kDigerBelgeTuru));
    edKdvBelgeTuru->setValue(0);
    if (!VarsayilanVeriTasarimi || !VarsayilanVeriTasarimi->DefaultDatabase)
        return false;
    if (kod == 0) {
        // a kind of the user's own: the next code after the standard ones
        edBelgeKodu->setText(QString::number(YeniBelgeTuruKodu(Firma.GercekKod, qint32(Firma.Yil))));
        return true;
    }
    TBelgeTuru b;
    if (!BelgeTuruOku(Firma.GercekKod, qint32(Firma.Yil), kod, b))
        return false;
    edBelgeKodu->setText(QString::number(b.Kod));
    edBelgeAdi->setText(b.Ad);
    const int tur = cbBelgeTuru->findData(b.Tur);
    cbBelgeTuru->setCurrentIndex(tur < 0 ? cbBelgeTuru->findData(kDigerBelgeTuru) : tur);
    edKdvBelgeTuru->setValue(b.KdvBelgeTuru);
    edDbsGiderBelgeTuru->setText(b.DbsGiderBelgeTuru);
    edDbsGelirBelgeTuru->setText(b.DbsGelirBelgeTuru);
    return true;
}

bool TBelgeTuruDialog::Execute(int BelgeKodu)
{
    fYeni = BelgeKodu == 0;
    fKaydedilenKod = 0;
    setWindowTitle(fYeni ? QStringLiteral("YENİ BELGE TÜRÜ") : QStringLiteral("BELGE TÜRÜ DÜZELT"));
    if (firmaYok()) {
        mesaj(QStringLiteral("Belge türü tanımlamak için önce firma seçiniz."));
        return false;
    }
    try {
        if (!yukle(BelgeKodu)) {
            mesaj(QStringLiteral("%1 kodlu belge türü bulunamadı.").arg(BelgeKodu));
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        mesaj(QStringLiteral("Belge türü okunamadı : %1").arg(e.Mesaj()));
        return false;
    }
    // voucher lines refer to the code: an edit keeps it
    edBelgeKodu->setReadOnly(!fYeni);
    const bool kaydedildi = ModalGoster(this) == QDialog::Accepted && fKaydedilenKod != 0;
    if (kaydedildi)
        belgeTurleriDegisti();
    return kaydedildi;
}

bool TBelgeTuruDialog::Onayla()
{
    const QString kodMetni = edBelgeKodu->text().trimmed();
    qint64 kod = 0;
    if (!KatiTamsayiOku(kodMetni, kod) || kod < 1 || kod > 32767)
        return hata(QStringLiteral("Belge türü kodu 1 ile 32767 arasında bir sayı olmalıdır : %1").arg(kodMetni),
                    edBelgeKodu);
    const QString ad = edBelgeAdi->text().trimmed();
    if (ad.isEmpty())
        return hata(QStringLiteral("Belge adı boş olamaz."), edBelgeAdi);

    TBelgeTuru b;
    b.Kod = int(kod);
    b.Ad = ad;
    b.Tur = cbBelgeTuru->currentData().toInt();
    b.KdvBelgeTuru = edKdvBelgeTuru->value();
    b.DbsGiderBelgeTuru = edDbsGiderBelgeTuru->text().trimmed();
    b.DbsGelirBelgeTuru = edDbsGelirBelgeTuru->text().trimmed();
    QString neden;
    TBelgeTuruAlani alan = btaYok;
    if (!BelgeTuruKaydet(Firma.GercekKod, qint32(Firma.Yil), b, fYeni, neden, alan))
        return hata(neden, alan == btaKod  ? static_cast<QWidget *>(edBelgeKodu)
                           : alan == btaAd ? static_cast<QWidget *>(edBelgeAdi)
                                           : nullptr);
    fKaydedilenKod = int(kod);
    accept();
    return true;
}

TBelgeTuruDialog *BelgeTuruDialogu()
{
    static QPointer<TBelgeTuruDialog> form;
    if (!form)
        form = new TBelgeTuruDialog(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

// ---- The list screen ----

TMuhasebe_BelgeTurleri::TMuhasebe_BelgeTurleri(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_BelgeTurleri"), kListeBasligi);

    auto *duzen = new QVBoxLayout(this);
    mdBelgeTurleri = new QStandardItemModel(0, sSutunSayisi, this);
    mdBelgeTurleri->setHorizontalHeaderLabels({QStringLiteral("KOD"), QStringLiteral("Belge Adı"),
                                               QStringLiteral("Belge Türü"), QStringLiteral("KDV Belge Türü"),
                                               QStringLiteral("DBS Gider Belge Türü"),
                                               QStringLiteral("DBS Gelir Belge Türü")});
    grBelgeTurleri = ListeGridiKur(this, QStringLiteral("grBelgeTurleri"), mdBelgeTurleri, sAd);
    duzen->addWidget(grBelgeTurleri);
    connect(grBelgeTurleri, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(OdaktakiBelgeKodu()); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { BelgeTuruEkle(); };
    is->Duzenle->OnGerceklestir = [this] { BelgeTuruDuzenle(); };
    is->Sil->OnGerceklestir = [this] { BelgeTuruSil(); };
    VelnaForm1->OnCreate = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Liste(); };
}

int TMuhasebe_BelgeTurleri::OdaktakiBelgeKodu() const
{
    const QModelIndex i = grBelgeTurleri->currentIndex();
    return i.isValid() ? mdBelgeTurleri->item(i.row(), sKod)->text().toInt() : 0;
}

void TMuhasebe_BelgeTurleri::Liste(int UzerineGidilecekKod)
{
    mdBelgeTurleri->removeRows(0, mdBelgeTurleri->rowCount());
    if (firmaYok())
        return;
    QList<TBelgeTuru> turler;
    try {
        turler = BelgeTurleriniOku(Firma.GercekKod, qint32(Firma.Yil));
    } catch (const TVeritabaniHatasi &e) {
        mesaj(QStringLiteral("Belge türleri okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    int odak = -1;
    for (const TBelgeTuru &b : turler) {
        const QStringList degerler = {
            QString::number(b.Kod),      b.Ad,
            StandartBelgeTuruAdi(b.Tur), b.KdvBelgeTuru == 0 ? QString() : QString::number(b.KdvBelgeTuru),
            b.DbsGiderBelgeTuru,         b.DbsGelirBelgeTuru};
        QList<QStandardItem *> satir;
        for (const QString &d : degerler)
            satir << new QStandardItem(d);
        if (UzerineGidilecekKod != 0 && b.Kod == UzerineGidilecekKod)
            odak = mdBelgeTurleri->rowCount();
        mdBelgeTurleri->appendRow(satir);
    }
    if (odak >= 0)
        grBelgeTurleri->setCurrentIndex(mdBelgeTurleri->index(odak, sKod));
}

bool TMuhasebe_BelgeTurleri::BelgeTuruEkle()
{
    const bool oldu = BelgeTuruDialogu()->Execute(0);
    if (oldu)
        Liste(BelgeTuruDialogu()->KaydedilenKod());
    return oldu;
}

bool TMuhasebe_BelgeTurleri::BelgeTuruDuzenle()
{
    const int kod = OdaktakiBelgeKodu();
    if (kod == 0)
        return false;
    const bool oldu = BelgeTuruDialogu()->Execute(kod);
    if (oldu)
        Liste(kod);
    return oldu;
}

bool TMuhasebe_BelgeTurleri::BelgeTuruSil()
{
    const int kod = OdaktakiBelgeKodu();
    if (kod == 0)
        return false;
    if (MesajKutusuGoster(QStringLiteral("%1 kodlu belge türü silinecek. Onaylıyor musunuz ?").arg(kod), kDikkat,
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString neden;
    if (!BelgeTurunuSil(Firma.GercekKod, qint32(Firma.Yil), kod, neden)) {
        if (!neden.isEmpty())
            mesaj(neden);
        return false;
    }
    belgeTurleriDegisti();
    Liste();
    return true;
}

void BelgeTuruEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_BelgeTurleri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_BelgeTurleri(sahip); });
}
