#include "opbook/IslFisListesi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/firma/Araclar.h"
#include "common/kodlar/GenelYordamlar.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Entegrasyon.h"
#include "opbook/IslFisEkrani.h"

#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

std::function<int(qint64 FNo, int FisTuru, int ArananID)> IsletmeFisiAcKancasi;

namespace {

QList<QPointer<TIslFisListesi>> &acikListeler()
{
    static QList<QPointer<TIslFisListesi>> listeler;
    return listeler;
}

QString tutarYaz(Currency c)
{
    return SayiyiBicimleYaz(QStringLiteral("0.00"), c.Ondalik());
}

} // namespace

void IsletmeFisListeleriniYenile()
{
    for (const QPointer<TIslFisListesi> &l : std::as_const(acikListeler()))
        if (l)
            QMetaObject::invokeMethod(l.data(), "yenilenmeli");
}

TIslFisListesi::TIslFisListesi(QWidget *sahip) : TPelorinForm(sahip)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("IslFisListesi"), QStringLiteral("Fiş Listesi"),
                                  QStringLiteral("İşletme Fişi"));
    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    grListe = new QTableWidget(0, sSutunSayisi, this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Fiş Türü"), QStringLiteral("Fiş No"),
                                        QStringLiteral("Sıra No"), QStringLiteral("Açıklama"),
                                        QStringLiteral("Net Tutar"), QStringLiteral("KDV"), QStringLiteral("Stopaj"),
                                        QStringLiteral("Toplam")});
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->verticalHeader()->hide();
    grListe->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    kok->addWidget(grListe);
    connect(grListe, &QTableWidget::cellDoubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    i->Duzenle->OnGerceklestir = [this] { FisiAc(); };
    // The delete is asked and written by the list itself; the log row only when it landed.
    auto silindi = std::make_shared<bool>(false);
    i->Sil->OnGerceklestir = [this, silindi] { *silindi = FisiSil(); };
    i->Sil->OnKayitGunlugu = [silindi](TKayitGunluguBilgisi &, bool &onay) { onay = *silindi; };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { Hazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Hazirla(); };
    VelnaForm1->OnCreate = [this] { Hazirla(); };
    acikListeler() << this;
}

void TIslFisListesi::showEvent(QShowEvent *olay)
{
    TPelorinForm::showEvent(olay);
    if (fYenilenecek)
        Hazirla();
}

void TIslFisListesi::yenilenmeli()
{
    fYenilenecek = true;
    if (isVisible())
        Hazirla();
}

void TIslFisListesi::Hazirla()
{
    fYenilenecek = false;
    const qint32 odak = OdakliFisID();
    grListe->setRowCount(0);
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1)
        return;
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT ID, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, FIS_ACIKLAMASI, TUTAR, KDV, STOPAJ FROM "
           "PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 ORDER BY TARIH, "
           "FIS_TURU, SIRALI_FIS_NO, ID");
    r.ParamByName("YIL").SetValue(int(Firma.Yil));
    r.ParamByName("FIRMA").SetValue(Firma.GercekKod);
    r.ParamByName("D1").SetValue(Firma.Donem1.isValid() ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
    r.ParamByName("D2").SetValue(Firma.Donem2.isValid() ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
    r.Execute();
    const auto para = [&r](const char *ad) {
        const QVariant v = r.FieldByName(QString::fromLatin1(ad));
        return v.isNull() ? Currency() : v.value<Currency>();
    };
    for (r.First(); !r.Eof(); r.Next()) {
        const int satir = grListe->rowCount();
        grListe->insertRow(satir);
        const auto hucre = [&](int sutun, const QString &metin, Qt::Alignment hiza = Qt::AlignLeft) {
            auto *oge = new QTableWidgetItem(metin);
            oge->setTextAlignment(hiza | Qt::AlignVCenter);
            grListe->setItem(satir, sutun, oge);
            return oge;
        };
        const Currency fisNo = para("FIS_NO");
        const int tur = r.FieldByName("FIS_TURU").toInt() == 1 ? 1 : 0;
        const int id = r.FieldByName("ID").toInt();
        hucre(sTarih, r.FieldByName("TARIH").toDate().toString(QStringLiteral("dd.MM.yyyy")))
            ->setData(Qt::UserRole, id);
        hucre(sTur, IsletmeFisTuruAdi(tur))->setData(Qt::UserRole, tur);
        hucre(sFisNo, SayiyiBicimleYaz(QStringLiteral("0.####"), fisNo.Ondalik()), Qt::AlignRight)
            ->setData(Qt::UserRole, QVariant::fromValue(fisNo));
        hucre(sSiraNo, QString::number(r.FieldByName("SIRALI_FIS_NO").toInt()), Qt::AlignRight);
        hucre(sAciklama, r.FieldByName("FIS_ACIKLAMASI").toString().trimmed());
        hucre(sNet, tutarYaz(para("TUTAR")), Qt::AlignRight);
        hucre(sKDV, tutarYaz(para("KDV")), Qt::AlignRight);
        hucre(sStopaj, tutarYaz(para("STOPAJ")), Qt::AlignRight);
        hucre(sToplam, tutarYaz(para("TUTAR") + para("KDV") - para("STOPAJ")), Qt::AlignRight);
        if (id == odak)
            grListe->selectRow(satir);
    }
    r.Close();
    if (grListe->rowCount() > 0 && grListe->currentRow() < 0)
        grListe->selectRow(0);
}

qint32 TIslFisListesi::OdakliFisID() const
{
    const int satir = grListe->currentRow();
    const QTableWidgetItem *oge = satir >= 0 ? grListe->item(satir, sTarih) : nullptr;
    return oge ? oge->data(Qt::UserRole).toInt() : 0;
}

bool TIslFisListesi::FisiAc()
{
    const int satir = grListe->currentRow();
    if (satir < 0 || !IsletmeFisiAcKancasi)
        return false;
    const qint64 fisNo = grListe->item(satir, sFisNo)->data(Qt::UserRole).value<Currency>().Ham();
    IsletmeFisiAcKancasi(fisNo, grListe->item(satir, sTur)->data(Qt::UserRole).toInt(), OdakliFisID());
    return true;
}

bool TIslFisListesi::FisiSil()
{
    const int satir = grListe->currentRow();
    const qint32 id = OdakliFisID();
    if (satir < 0 || id <= 0)
        return false;
    const QString fisNo = grListe->item(satir, sFisNo)->text();
    const QString aciklama = grListe->item(satir, sAciklama)->text();
    const QString soru = QLatin1Char('"') + grListe->item(satir, sTur)->text() + QLatin1Char(' ') + fisNo +
                         (aciklama.isEmpty() ? QString() : QStringLiteral(" - ") + aciklama) +
                         QStringLiteral("\" silinecektir, onaylıyor musunuz ?");
    if (MesajKutusuGoster(soru, QStringLiteral("SİL"), mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    const QDate tarih = QDate::fromString(grListe->item(satir, sTarih)->text(), QStringLiteral("dd.MM.yyyy"));
    TIslem *sil = VelnaForm1->Islemler()->Sil;
    sil->KayitGunlugu.IslemKod = fisNo;
    sil->KayitGunlugu.IslemTarihi = tarih;
    sil->KayitGunlugu.Aciklama = aciklama;
    TEntegrasyon e;
    e.DefterTipi = edtIsletme;
    e.HataUyarisi = false;
    const bool silindi = e.KayitliFisiSil(id);
    if (!silindi)
        MesajKutusuGoster(e.HataMesaji(), QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    IsletmeFisListeleriniYenile();
    return silindi;
}
