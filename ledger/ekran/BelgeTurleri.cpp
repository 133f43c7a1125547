#include "ledger/ekran/BelgeTurleri.h"
#include "ledger/BelgeTurleriMotoru.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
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

constexpr int kDigerTuru = 21;

void mesaj(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

QStringList okumaParametreleri()
{
    return {QStringLiteral("read"), QStringLiteral("rec_version"), QStringLiteral("read_committed")};
}

QStringList yazmaParametreleri()
{
    return {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
            QStringLiteral("read_committed")};
}

void kapsam(TSorgu &s)
{
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(Firma.GercekKod.trimmed());
    s.ParamByName(QStringLiteral("YIL")).SetValue(Firma.Yil);
}

void geriAl(TTransaction &t)
{
    try {
        if (t.Active())
            t.Rollback();
    } catch (const TVeritabaniHatasi &) {
    }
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

const QString kAlanlar =
    QStringLiteral("BELGE_KODU, BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU");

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
    cbBelgeTuru->setCurrentIndex(cbBelgeTuru->findData(kDigerTuru));
    edKdvBelgeTuru->setValue(0);
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, okumaParametreleri());
    bool bulundu = false;
    {
        TSorgu s(vt, &t);
        if (kod == 0) {
            // a kind of the user's own: the next code after the standard ones
            s.SetSQL(QStringLiteral(
                "SELECT MAX(BELGE_KODU) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"));
            kapsam(s);
            s.ExecQuery();
            const int enBuyuk = s.Eof() ? 0 : s.Value(0).toInt();
            edBelgeKodu->setText(QString::number(std::max(enBuyuk + 1, 100)));
            bulundu = true;
        } else {
            s.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND "
                                    "YIL=:YIL AND BELGE_KODU=:KOD ORDER BY ID")
                         .arg(kAlanlar));
            kapsam(s);
            s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
            s.ExecQuery();
            if (!s.Eof()) {
                bulundu = true;
                edBelgeKodu->setText(QString::number(s.Value(0).toInt()));
                edBelgeAdi->setText(s.Value(1).toString().trimmed());
                const int tur = cbBelgeTuru->findData(s.Value(2).toInt());
                cbBelgeTuru->setCurrentIndex(tur < 0 ? cbBelgeTuru->findData(kDigerTuru) : tur);
                edKdvBelgeTuru->setValue(s.Value(3).toInt());
                edDbsGiderBelgeTuru->setText(s.Value(4).toString().trimmed());
                edDbsGelirBelgeTuru->setText(s.Value(5).toString().trimmed());
            }
        }
    }
    t.Commit();
    return bulundu;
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

    TVeritabani *vt = veritabani();
    if (!vt)
        return hata(QStringLiteral("Veritabanı bağlantısı yok; belge türü kaydedilemedi."), nullptr);
    TTransaction t(vt, yazmaParametreleri());
    try {
        bool kodVar = false, adVar = false;
        {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT BELGE_KODU, BELGE_ADI FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA "
                                    "AND YIL=:YIL"));
            kapsam(s);
            for (s.ExecQuery(); !s.Eof(); s.Next()) {
                const bool buKod = s.Value(0).toInt() == kod;
                kodVar = kodVar || buKod;
                adVar = adVar || (!buKod && s.Value(1).toString().trimmed().compare(ad, Qt::CaseInsensitive) == 0);
            }
        }
        if (fYeni && kodVar) {
            geriAl(t);
            return hata(QStringLiteral("%1 kodlu belge türü zaten tanımlı.").arg(kod), edBelgeKodu);
        }
        if (!fYeni && !kodVar) {
            geriAl(t);
            return hata(QStringLiteral("%1 kodlu belge türü bulunamadı; başka bir kullanıcı silmiş olabilir.").arg(kod),
                        nullptr);
        }
        // the name finds the kind of an imported document: two kinds of one name would be ambiguous
        if (adVar) {
            geriAl(t);
            return hata(QStringLiteral("\"%1\" adlı başka bir belge türü zaten tanımlı.").arg(ad), edBelgeAdi);
        }
        TSorgu s(vt, &t);
        s.SetSQL(fYeni ? QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_ADI, "
                                        "BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU) "
                                        "VALUES (:FIRMA, :YIL, :KOD, :AD, :TUR, :KDV, :GIDER, :GELIR)")
                       : QStringLiteral("UPDATE PEL_MUH_BELGE_TURLERI SET BELGE_ADI=:AD, BELGE_TURU=:TUR, "
                                        "KDV_BELGE_TURU=:KDV, DBS_GIDER_BELGE_TURU=:GIDER, "
                                        "DBS_GELIR_BELGE_TURU=:GELIR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                        "BELGE_KODU=:KOD"));
        kapsam(s);
        const auto bosIseNull = [](const QString &m) { return m.isEmpty() ? QVariant() : QVariant(m); };
        s.ParamByName(QStringLiteral("KOD")).SetValue(qint32(kod));
        s.ParamByName(QStringLiteral("AD")).SetValue(ad);
        s.ParamByName(QStringLiteral("TUR")).SetValue(cbBelgeTuru->currentData().toInt());
        s.ParamByName(QStringLiteral("KDV")).SetValue(edKdvBelgeTuru->value());
        s.ParamByName(QStringLiteral("GIDER")).SetValue(bosIseNull(edDbsGiderBelgeTuru->text().trimmed()));
        s.ParamByName(QStringLiteral("GELIR")).SetValue(bosIseNull(edDbsGelirBelgeTuru->text().trimmed()));
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        return hata(QStringLiteral("Belge türü kaydedilemedi : %1\n%2").arg(kod).arg(e.Mesaj()), nullptr);
    }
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
    TVeritabani *vt = veritabani();
    if (!vt || firmaYok())
        return;
    TTransaction t(vt, okumaParametreleri());
    int odak = -1;
    try {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT %1 FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY "
                                "BELGE_KODU, ID")
                     .arg(kAlanlar));
        kapsam(s);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const int kod = s.Value(0).toInt();
            const int tur = s.Value(2).toInt();
            const int kdv = s.Value(3).toInt();
            const QStringList degerler = {QString::number(kod),
                                          s.Value(1).toString().trimmed(),
                                          StandartBelgeTuruAdi(tur),
                                          kdv == 0 ? QString() : QString::number(kdv),
                                          s.Value(4).toString().trimmed(),
                                          s.Value(5).toString().trimmed()};
            QList<QStandardItem *> satir;
            for (const QString &d : degerler)
                satir << new QStandardItem(d);
            if (UzerineGidilecekKod != 0 && kod == UzerineGidilecekKod)
                odak = mdBelgeTurleri->rowCount();
            mdBelgeTurleri->appendRow(satir);
        }
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        mesaj(QStringLiteral("Belge türleri okunamadı : %1").arg(e.Mesaj()));
        return;
    }
    t.Commit();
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
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    TTransaction t(vt, yazmaParametreleri());
    try {
        // both books' voucher lines name the kind by its code
        int kullanan = 0;
        for (const char *tablo : {"PEL_MUH_FIS", "PEL_ISL_FIS"}) {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND BELGE_TURU=:KOD")
                         .arg(QString::fromLatin1(tablo)));
            kapsam(s);
            s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
            s.ExecQuery();
            kullanan += s.Eof() ? 0 : s.Value(0).toInt();
        }
        if (kullanan > 0) {
            geriAl(t);
            mesaj(QStringLiteral("%1 kodlu belge türü %2 fiş satırında kullanıldığından silinemez. Önce bu "
                                 "satırların belge türünü değiştiriniz.")
                      .arg(kod)
                      .arg(kullanan));
            return false;
        }
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral(
            "DELETE FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND BELGE_KODU=:KOD"));
        kapsam(s);
        s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        geriAl(t);
        mesaj(QStringLiteral("%1 kodlu belge türü silinemedi : %2").arg(kod).arg(e.Mesaj()));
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
