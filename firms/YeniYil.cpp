#include "firms/YeniYil.h"

#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/Servisler.h"
#include "firms/firma/FirmaListesiKayitlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

// The quick-voucher templates go with the chart they post to; their fields and lines join them by the template code.
const QStringList YeniYilTablolari{QStringLiteral("GNL_FIRMA_LISTESI"),
                                   QStringLiteral("PEL_FIRMA_BILGILERI"),
                                   QStringLiteral("PEL_SUBELER"),
                                   QStringLiteral("PEL_ORTAKLAR"),
                                   QStringLiteral("PEL_MUH_HESAP_PLANI"),
                                   QStringLiteral("PEL_ISL_HESAP_PLANI"),
                                   QStringLiteral("PEL_MUH_FIS_TANIM"),
                                   QStringLiteral("PEL_MUH_FIS_TANIM_ALANLAR"),
                                   QStringLiteral("PEL_MUH_FIS_TANIM_YEVMIYE")};

const QStringList YeniYilaTasinmayanAlanlar{QStringLiteral("DONEM_BASI_MEVCUDU"), QStringLiteral("DONEM_BASI_KDV"),
                                            QStringLiteral("DONEM_BASI_MIKTARI"), QStringLiteral("DONEM_SONU_MIKTARI"),
                                            QStringLiteral("DONEM_SONU_MEVCUDU")};

namespace {

const QString kYil = QStringLiteral("YIL");

// INSERT ... SELECT of one table, column by column by the schema's names; the year, and the working year of the
// list row, become the new one.
QString kopyaSQL(const TFirebirdTableCreator &tablo)
{
    QStringList hedef{kYil}, kaynak{QStringLiteral(":HEDEF_YIL")};
    for (const auto &alan : tablo.FieldDefs) {
        const QString ad = alan->Name.toUpper();
        if (ad == QLatin1String("ID") || ad == kYil || alan->DataType == fbtAutoInc ||
            YeniYilaTasinmayanAlanlar.contains(ad))
            continue;
        hedef << ad;
        kaynak << (tablo.TableName == QLatin1String("GNL_FIRMA_LISTESI") && ad == QLatin1String("CALISMA_YILI")
                       ? QStringLiteral(":HEDEF_YIL")
                       : ad);
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = "
                          ":KAYNAK_YIL ORDER BY ID")
        .arg(tablo.TableName, hedef.join(QStringLiteral(", ")), kaynak.join(QStringLiteral(", ")));
}

} // namespace

QString YeniYilaDevret(const QString &FirmaKodu, int KaynakYil, const TVeriTAsarimi *Tasarim)
{
    const QString kod = FirmaKodu.trimmed();
    const int hedefYil = KaynakYil + 1;
    if (kod.isEmpty())
        return QStringLiteral("Önce devredilecek firmayı seçiniz.");
    if (KaynakYil < 1900 || hedefYil > 2050)
        return QStringLiteral("Çalışma yılı 1900 ile 2050 arasında olmalıdır.");
    const TVeriTAsarimi *tasarim = Tasarim ? Tasarim : VarsayilanVeriTasarimi;
    if (!tasarim)
        return QStringLiteral("Veri tasarımı bulunamadı; yeni yıla devir yapılamadı.");
    QList<const TFirebirdTableCreator *> tablolar;
    for (const QString &ad : YeniYilTablolari) {
        const TFirebirdTableCreator *t = tasarim->TabloBul(ad);
        if (!t)
            return QStringLiteral("%1 tablosu veri tasarımında yok; yeni yıla devir yapılamadı.").arg(ad);
        tablolar << t;
    }
    try {
        TFirmaYazmaIslemi islem;
        const auto sayi = [&islem, &kod](const QString &tablo, int yil) {
            return islem
                .Tek(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL").arg(tablo),
                     {{QStringLiteral("FIRMA_KODU"), kod}, {kYil, yil}})
                .toInt();
        };
        if (sayi(YeniYilTablolari.first(), KaynakYil) == 0)
            return QStringLiteral("%1 kodlu firmanın %2 yılı kaydı bulunamadı.").arg(kod).arg(KaynakYil);
        for (const QString &tablo : YeniYilTablolari)
            if (sayi(tablo, hedefYil) > 0)
                return QStringLiteral("%1 kodlu firmanın %2 yılı zaten var; yeni yıla devir yapılmadı.")
                    .arg(kod)
                    .arg(hedefYil);
        const TSqlParametreleri p{{QStringLiteral("FIRMA_KODU"), kod},
                                  {QStringLiteral("KAYNAK_YIL"), KaynakYil},
                                  {QStringLiteral("HEDEF_YIL"), hedefYil}};
        for (const TFirebirdTableCreator *t : std::as_const(tablolar))
            islem.Calistir(kopyaSQL(*t), p);
        islem.Onayla();
    } catch (const std::exception &e) {
        return QStringLiteral("Yeni yıla devir yapılamadı, hiçbir kayıt aktarılmadı: %1")
            .arg(QString::fromUtf8(e.what()));
    }
    return QString();
}

TBuro_YeniYilaDevir::TBuro_YeniYilaDevir(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("Buro_YeniYilaDevir"));
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(QStringLiteral("VelnaForm1"));
    VelnaForm1->setFormBasligi(QStringLiteral("Yeni Yıla Devir"));
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { EkraniHazirla(); };
    VelnaForm1->OnShow = [this] { EkraniHazirla(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { EkraniHazirla(); };

    auto *duzen = new QVBoxLayout(this);
    lblBilgi = new QLabel(this);
    lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    lblBilgi->setWordWrap(true);
    btnDevret = new QPushButton(QStringLiteral("Yeni Yıla Devret"), this);
    btnDevret->setObjectName(QStringLiteral("btnDevret"));
    duzen->addWidget(lblBilgi);
    duzen->addWidget(btnDevret);
    duzen->addStretch();
    connect(btnDevret, &QPushButton::clicked, this, [this] {
        const QString hata = Devret();
        if (!hata.isEmpty())
            MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
    });
}

void TBuro_YeniYilaDevir::EkraniHazirla()
{
    const bool firmaVar = !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil >= 1900;
    btnDevret->setEnabled(firmaVar);
    lblBilgi->setText(firmaVar ? QStringLiteral("%1 - %2 firmasının %3 yılı kaydı, şubeleri, ortakları ve hesap "
                                                "planları %4 yılına devredilecek.")
                                     .arg(Firma.GercekKod.trimmed(), Firma.ListeAdi)
                                     .arg(Firma.Yil)
                                     .arg(Firma.Yil + 1)
                               : QStringLiteral("Önce devredilecek firmayı seçiniz."));
}

QString TBuro_YeniYilaDevir::Devret()
{
    const QString kod = Firma.GercekKod.trimmed();
    if (kod.isEmpty())
        return QStringLiteral("Önce devredilecek firmayı seçiniz.");
    const int yil = int(Firma.Yil);
    if (MesajKutusuGoster(QStringLiteral("%1 kodlu firmanın %2 yılı %3 yılına devredilecek. Devam edilsin mi?")
                              .arg(kod)
                              .arg(yil)
                              .arg(yil + 1),
                          QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) != dgEvet)
        return QString();
    const QString hata = YeniYilaDevret(kod, yil);
    if (!hata.isEmpty())
        return hata;
    MesajKutusuGoster(QStringLiteral("%1 kodlu firma %2 yılına devredildi.").arg(kod).arg(yil + 1),
                      QStringLiteral("BİLGİ"), mrTamam1, Dugmeler({dgTamam}));
    const TFirmaEkranlariServisleri &servisler = FirmaEkranlariServisleri();
    if (servisler.YeniYilAcilisKancasi && servisler.YeniYilAcilisiVarKancasi &&
        servisler.YeniYilAcilisiVarKancasi(kod, yil) &&
        MesajKutusuGoster(
            QStringLiteral("%1 yılının açılışı %2 yılının kapanışından yapılsın mı?").arg(yil + 1).arg(yil),
            QStringLiteral("ONAY"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet) {
        // the year is carried whatever the opening answers
        if (const QString acilis = servisler.YeniYilAcilisKancasi(kod, yil); !acilis.isEmpty())
            MesajKutusuGoster(acilis, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        else
            MesajKutusuGoster(QStringLiteral("%1 yılının açılışı yapıldı.").arg(yil + 1), QStringLiteral("BİLGİ"),
                              mrTamam1, Dugmeler({dgTamam}));
    }
    return QString();
}

void YeniYilSinifiniKaydet()
{
    FormSinifiKaydet(TBuro_YeniYilaDevir::staticMetaObject,
                     [](QWidget *sahip) { return new TBuro_YeniYilaDevir(sahip); });
}
