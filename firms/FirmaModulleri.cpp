#include "firms/FirmaModulleri.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/Servisler.h"
#include "firms/firma/FirmaListesiKayitlari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The kinds of books a firm keeps: one at most.
const char *const kDefterAlanlari[] = {"MODUL_MUHASEBE", "MODUL_ISLETME", "MODUL_SERBEST_MESLEK", "MODUL_BASIT_USUL"};

} // namespace

bool FirmaListeAyarlariniOku(const QString &FirmaKodu, int Yil, TFirmaListeAyarlari &Ayarlar)
{
    Ayarlar = TFirmaListeAyarlari();
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT * FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.Execute();
    TSorgu *q = r.Query();
    if (q->Eof())
        return false;
    for (int i = 0; i < FirmaModulAlaniSayisi; ++i) {
        const QString alan = QLatin1String(FirmaModulAlanlari[i].Alan);
        Ayarlar.Moduller[alan] = MantiksalDegerOku(q->FieldByName(alan));
    }
    Ayarlar.Gizli = MantiksalDegerOku(q->FieldByName(QStringLiteral("GIZLI")));
    Ayarlar.Kapandi = MantiksalDegerOku(q->FieldByName(QStringLiteral("FIRMA_KAPANDI")));
    Ayarlar.KullaniciGrubu = DegerdenMetin(q->FieldByName(QStringLiteral("KULLANICI_GRUBU"))).trimmed();
    return true;
}

QString FirmaListeAyarlariniYaz(const QString &FirmaKodu, int Yil, const TFirmaListeAyarlari &Ayarlar)
{
    int defter = 0;
    for (const char *alan : kDefterAlanlari)
        defter += Ayarlar.Moduller.value(QLatin1String(alan)) ? 1 : 0;
    if (defter > 1)
        return QStringLiteral("Bir firma yalnızca bir defter türüyle çalışabilir: Muhasebe, İşletme Hesabı, "
                              "Serbest Meslek ve Basit Usul'den birini seçiniz.");
    try {
        TFirmaYazmaIslemi islem;
        TSqlParametreleri p{{QStringLiteral("FIRMA_KODU"), FirmaKodu}, {QStringLiteral("YIL"), Yil}};
        if (islem
                .Tek(QStringLiteral(
                         "SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"),
                     p)
                .toInt() == 0)
            return QStringLiteral("%1 kodlu firma %2 yılında kayıtlı değil.").arg(FirmaKodu).arg(Yil);
        if (!Ayarlar.KullaniciGrubu.isEmpty() &&
            islem.Tek(QStringLiteral("SELECT COUNT(*) FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI = :GRUP"),
                      {{QStringLiteral("GRUP"), Ayarlar.KullaniciGrubu}})
                    .toInt() == 0)
            return QStringLiteral("\"%1\" adlı kullanıcı grubu tanımlı değil.").arg(Ayarlar.KullaniciGrubu);
        QStringList atamalar;
        for (int i = 0; i < FirmaModulAlaniSayisi; ++i) {
            const QString alan = QLatin1String(FirmaModulAlanlari[i].Alan);
            atamalar << alan + QStringLiteral(" = :") + alan;
            p << qMakePair(alan, QVariant(Ayarlar.Moduller.value(alan) ? 1 : 0));
        }
        atamalar << QStringLiteral("GIZLI = :GIZLI") << QStringLiteral("FIRMA_KAPANDI = :FIRMA_KAPANDI")
                 << QStringLiteral("KULLANICI_GRUBU = :KULLANICI_GRUBU");
        p << qMakePair(QStringLiteral("GIZLI"), QVariant(Ayarlar.Gizli ? 1 : 0))
          << qMakePair(QStringLiteral("FIRMA_KAPANDI"), QVariant(Ayarlar.Kapandi ? 1 : 0))
          << qMakePair(QStringLiteral("KULLANICI_GRUBU"),
                       Ayarlar.KullaniciGrubu.isEmpty() ? QVariant() : QVariant(Ayarlar.KullaniciGrubu));
        islem.Calistir(QStringLiteral("UPDATE GNL_FIRMA_LISTESI SET %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL")
                           .arg(atamalar.join(QStringLiteral(", "))),
                       p);
        islem.Onayla();
    } catch (const std::exception &e) {
        return QStringLiteral("Firmanın modülleri kaydedilemedi: %1").arg(QString::fromUtf8(e.what()));
    }
    return QString();
}

TBuro_CalisilacakModulleriBelirle::TBuro_CalisilacakModulleriBelirle(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("Buro_CalisilacakModulleriBelirle"));
    VelnaForm1 = CalismaEkraniDenetcisi(this, QStringLiteral("Çalışılacak Modülleri Belirle"),
                                        QStringLiteral("Çalışılacak Modüller"));
    VelnaForm1->Islemler()->Kayit->OnGerceklestir = [this] {
        const QString hata = Kaydet();
        if (!hata.isEmpty())
            throw TcxEditValidationError(hata);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { EkraniHazirla(); };
    VelnaForm1->OnShow = [this] { EkraniHazirla(); };

    auto *duzen = new QVBoxLayout(this);
    lblFirma = new QLabel(this);
    lblFirma->setObjectName(QStringLiteral("lblFirma"));
    duzen->addWidget(lblFirma);
    auto *grup = new QGroupBox(QStringLiteral("Modüller"), this);
    auto *izgara = new QGridLayout(grup);
    for (int i = 0; i < FirmaModulAlaniSayisi; ++i) {
        const QString alan = QLatin1String(FirmaModulAlanlari[i].Alan);
        auto *cb = new QCheckBox(QString::fromUtf8(FirmaModulAlanlari[i].Baslik), grup);
        cb->setObjectName(QStringLiteral("cb") + alan);
        Moduller[alan] = cb;
        izgara->addWidget(cb, i / 3, i % 3);
    }
    duzen->addWidget(grup);
    cbGizli = new QCheckBox(QStringLiteral("Firma listede gizli"), this);
    cbGizli->setObjectName(QStringLiteral("cbGizli"));
    cbKapandi = new QCheckBox(QStringLiteral("Firma kapandı"), this);
    cbKapandi->setObjectName(QStringLiteral("cbKapandi"));
    cbKullaniciGrubu = new QComboBox(this);
    cbKullaniciGrubu->setObjectName(QStringLiteral("cbKullaniciGrubu"));
    duzen->addWidget(cbGizli);
    duzen->addWidget(cbKapandi);
    duzen->addWidget(new QLabel(QStringLiteral("Firmayı Görebilecek Kullanıcı Grubu"), this));
    duzen->addWidget(cbKullaniciGrubu);
    duzen->addStretch();
}

bool TBuro_CalisilacakModulleriBelirle::EkraniHazirla()
{
    fFirmaKodu = Firma.GercekKod.trimmed();
    fYil = int(Firma.Yil);
    cbKullaniciGrubu->clear();
    cbKullaniciGrubu->addItem(QStringLiteral("Tüm Kullanıcılar"), QString());
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT GRUP_ADI FROM YON_KULLANICI_GRUPLARI ORDER BY GRUP_ADI"));
    r.Execute();
    for (TSorgu *q = r.Query(); !q->Eof(); q->Next()) {
        const QString ad = DegerdenMetin(q->Value(0)).trimmed();
        cbKullaniciGrubu->addItem(ad, ad);
    }

    TFirmaListeAyarlari a;
    const bool var = !fFirmaKodu.isEmpty() && FirmaListeAyarlariniOku(fFirmaKodu, fYil, a);
    lblFirma->setText(var ? QStringLiteral("%1 - %2 (%3)").arg(fFirmaKodu, Firma.ListeAdi).arg(fYil)
                          : QStringLiteral("Önce çalışılacak firmayı seçiniz."));
    for (auto i = Moduller.cbegin(); i != Moduller.cend(); ++i) {
        i.value()->setChecked(a.Moduller.value(i.key()));
        i.value()->setEnabled(var);
    }
    cbGizli->setChecked(a.Gizli);
    cbKapandi->setChecked(a.Kapandi);
    int grup = cbKullaniciGrubu->findData(a.KullaniciGrubu);
    if (grup < 0) {
        // a group deleted since stays visible, so that saving does not drop it unasked
        cbKullaniciGrubu->addItem(a.KullaniciGrubu, a.KullaniciGrubu);
        grup = cbKullaniciGrubu->count() - 1;
    }
    cbKullaniciGrubu->setCurrentIndex(grup);
    for (QWidget *w :
         {static_cast<QWidget *>(cbGizli), static_cast<QWidget *>(cbKapandi), static_cast<QWidget *>(cbKullaniciGrubu)})
        w->setEnabled(var);
    if (!var)
        fFirmaKodu.clear();
    return var;
}

QString TBuro_CalisilacakModulleriBelirle::Kaydet()
{
    if (fFirmaKodu.isEmpty())
        return QStringLiteral("Önce çalışılacak firmayı seçiniz.");
    TFirmaListeAyarlari a;
    for (auto i = Moduller.cbegin(); i != Moduller.cend(); ++i)
        a.Moduller[i.key()] = i.value()->isChecked();
    a.Gizli = cbGizli->isChecked();
    a.Kapandi = cbKapandi->isChecked();
    a.KullaniciGrubu = cbKullaniciGrubu->currentData().toString();
    const QString hata = FirmaListeAyarlariniYaz(fFirmaKodu, fYil, a);
    if (hata.isEmpty() && fFirmaKodu == Firma.GercekKod.trimmed() && fYil == int(Firma.Yil)) {
        FirmaModulleriniOku(fFirmaKodu, fYil, Firma.Moduller);
        if (const auto &degisti = FirmaEkranlariServisleri().FirmaModulleriDegistiKancasi)
            degisti();
    }
    return hata;
}

void FirmaModulleriSinifiniKaydet()
{
    FormSinifiKaydet(TBuro_CalisilacakModulleriBelirle::staticMetaObject,
                     [](QWidget *sahip) { return new TBuro_CalisilacakModulleriBelirle(sahip); });
}
