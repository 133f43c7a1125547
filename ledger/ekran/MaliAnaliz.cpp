#include "ledger/ekran/MaliAnaliz.h"
#include "ledger/MaliAnalizMotoru.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"

#include "ui_MaliAnaliz.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <limits>

// ---- The screens ----

TMaliAnalizEkrani::TMaliAnalizEkrani(QWidget *parent, const QString &ad, const QString &baslik,
                                     const QString &raporDosyasi)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TMaliAnalizEkrani>()), fBaslik(baslik), fRaporDosyasi(raporDosyasi)
{
    ui->setupUi(this);
    VelnaForm1 = CalismaEkraniKur(this, ad, baslik);
    aBaslangic = ui->aBaslangic;
    aBitis = ui->aBitis;
    lblBilgi = ui->lblBilgi;
    grSatirlar = ui->grSatirlar;
    // two columns until the screen's own headers come, so that the title column can stretch
    mdSatirlar = new QStandardItemModel(0, 2, this);
    ListeGridiniHazirla(grSatirlar, mdSatirlar, 1);

    YillikCalismaEkraniBagla(
        VelnaForm1, aBaslangic, aBitis, [this] { AnalizHazirla(); }, [this] { Yazdir(); });
}

TMaliAnalizEkrani::~TMaliAnalizEkrani() = default;

void TMaliAnalizEkrani::SatirEkle(const QStringList &degerler, bool kalin)
{
    QList<QStandardItem *> ogeler;
    for (int c = 0; c < mdSatirlar->columnCount(); ++c) {
        auto *oge = new QStandardItem(degerler.value(c));
        if (c >= 2)
            oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (kalin) {
            QFont f = oge->font();
            f.setBold(true);
            oge->setFont(f);
        }
        ogeler << oge;
    }
    mdSatirlar->appendRow(ogeler);
}

bool TMaliAnalizEkrani::AnalizHazirla()
{
    mdSatirlar->clear();
    mdSatirlar->setHorizontalHeaderLabels(Basliklar());
    grSatirlar->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lblBilgi->clear();
    const auto uyar = [](const QString &metin) {
        MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900)
        return false;
    const QDate bas = aBaslangic->Date(), bit = aBitis->Date();
    if (bas > bit)
        return uyar(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
    if (bas.year() != int(Firma.Yil) || bit.year() != int(Firma.Yil))
        return uyar(QStringLiteral("Tarih aralığı çalışma yılı (%1) içinde olmalıdır.").arg(Firma.Yil));
    Doldur(Firma.GercekKod, qint32(Firma.Yil), bas, bit);
    return true;
}

void TMaliAnalizEkrani::Yazdir()
{
    ListeyiYazdir(grSatirlar, fRaporDosyasi, fBaslik, aBaslangic->Date(), aBitis->Date());
}

QString TMaliAnalizEkrani::Hucre(const QString &Anahtar, int Sutun) const
{
    for (int r = 0; r < mdSatirlar->rowCount(); ++r) {
        const QStandardItem *a = mdSatirlar->item(r, 0);
        const QStandardItem *b = mdSatirlar->item(r, 1);
        if ((a && a->text() == Anahtar) || (b && b->text().trimmed() == Anahtar))
            return mdSatirlar->item(r, Sutun) ? mdSatirlar->item(r, Sutun)->text() : QString();
    }
    return QString();
}

namespace {

void analizSatirlari(const QList<TAnalizSatiri> &satirlar, const std::function<void(const QStringList &, bool)> &ekle)
{
    for (const TAnalizSatiri &s : satirlar)
        ekle({s.Kod, s.AraToplam ? s.Baslik : QStringLiteral("    ") + s.Baslik, ParaHucresi(s.Cari),
              s.CariPay.Metin(true), ParaHucresi(s.Onceki), s.OncekiPay.Metin(true), ParaHucresi(s.Degisim),
              s.DegisimOrani.Metin(true)},
             s.AraToplam);
}

QStringList analizBasliklari()
{
    return {QStringLiteral("Kod"),          QStringLiteral("Açıklama"),     QStringLiteral("Cari Dönem"),
            QStringLiteral("Cari Dönem %"), QStringLiteral("Önceki Dönem"), QStringLiteral("Önceki Dönem %"),
            QStringLiteral("Değişim"),      QStringLiteral("Değişim %")};
}

} // namespace

TMaliAnaliz_Bilanco::TMaliAnaliz_Bilanco(QWidget *parent)
    : TMaliAnalizEkrani(parent, QStringLiteral("MaliAnaliz_Bilanco"), QStringLiteral("Bilanço Analizi"),
                        QStringLiteral("Bilanco Analizi.fr3"))
{
}

QStringList TMaliAnaliz_Bilanco::Basliklar() const
{
    return analizBasliklari();
}

void TMaliAnaliz_Bilanco::Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit)
{
    const auto plan = BilancoHesapPlaniHazirla(firma, yil, bas, bit);
    analizSatirlari(BilancoAnalizi(plan.get()), [this](const QStringList &d, bool k) { SatirEkle(d, k); });
    QString bilgi = QStringLiteral("Dikey analizde aktif satırları aktif toplamına, pasif satırları pasif toplamına "
                                   "oranlanır; yatay analiz önceki döneme göre değişimi gösterir.");
    if (const Currency f = BilancoFarki(plan.get()); f != Currency())
        bilgi +=
            QStringLiteral("\nCari dönemde aktif toplamı ile pasif toplamı arasında %1 TL fark var.").arg(ParaMetni(f));
    lblBilgi->setText(bilgi);
}

TMaliAnaliz_GelirTablosu::TMaliAnaliz_GelirTablosu(QWidget *parent)
    : TMaliAnalizEkrani(parent, QStringLiteral("MaliAnaliz_GelirTablosu"), QStringLiteral("Gelir Tablosu Analizi"),
                        QStringLiteral("Gelir Tablosu Analizi.fr3"))
{
}

QStringList TMaliAnaliz_GelirTablosu::Basliklar() const
{
    return analizBasliklari();
}

void TMaliAnaliz_GelirTablosu::Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit)
{
    const auto plan = GelirTablosuHesapPlaniHazirla(firma, yil, true, bas, bit);
    analizSatirlari(GelirTablosuAnalizi(plan.get()), [this](const QStringList &d, bool k) { SatirEkle(d, k); });
    lblBilgi->setText(QStringLiteral("Dikey analizde her satır net satışlara oranlanır; yatay analiz önceki yılın "
                                     "aynı dönemine göre değişimi gösterir."));
}

TMaliAnaliz_Oran::TMaliAnaliz_Oran(QWidget *parent)
    : TMaliAnalizEkrani(parent, QStringLiteral("MaliAnaliz_Oran"), QStringLiteral("Oran Analizi"),
                        QStringLiteral("Oran Analizi.fr3"))
{
}

QStringList TMaliAnaliz_Oran::Basliklar() const
{
    return {QStringLiteral("Oran"), QStringLiteral("Formül"), QStringLiteral("Cari Dönem"),
            QStringLiteral("Önceki Dönem")};
}

void TMaliAnaliz_Oran::Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit)
{
    const auto bilanco = BilancoHesapPlaniHazirla(firma, yil, bas, bit);
    const auto gelir = GelirTablosuHesapPlaniHazirla(firma, yil, true, bas, bit);
    bool ilk = true;
    TOranGrubu grup = ogLikidite;
    for (const TOranSatiri &s : OranAnalizi(bilanco.get(), gelir.get())) {
        if (ilk || s.Grup != grup)
            SatirEkle({OranGrubuAdi(s.Grup)}, true);
        ilk = false;
        grup = s.Grup;
        SatirEkle({s.Adi, s.Formul, s.Cari.Metin(s.Yuzde), s.Onceki.Metin(s.Yuzde)});
    }
    lblBilgi->setText(QStringLiteral("Payda sıfır olduğunda oran hesaplanamaz ve \"—\" gösterilir; ortalama yerine "
                                     "dönem sonu tutarları kullanılır."));
}

TMaliTablo_FonAkim::TMaliTablo_FonAkim(QWidget *parent)
    : TMaliAnalizEkrani(parent, QStringLiteral("MaliTablo_FonAkim"), QStringLiteral("Fon Akım Tablosu"),
                        QStringLiteral("Fon Akim Tablosu.fr3"))
{
}

QStringList TMaliTablo_FonAkim::Basliklar() const
{
    return {QStringLiteral("Kod"), QStringLiteral("Açıklama"), QStringLiteral("Tutar")};
}

void TMaliTablo_FonAkim::Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit)
{
    const auto bilanco = BilancoHesapPlaniHazirla(firma, yil, bas, bit);
    const auto gelir = GelirTablosuHesapPlaniHazirla(firma, yil, false, bas, bit);
    const TFonAkimTablosu t = FonAkimTablosu(bilanco.get(), gelir.get());
    for (const TFonAkimSatiri &s : t.Satirlar) {
        const bool kalin = s.Tur == TFonAkimSatiri::fsBolum || s.Tur == TFonAkimSatiri::fsToplam;
        const QString girinti = s.Tur == TFonAkimSatiri::fsKalem     ? QStringLiteral("    ")
                                : s.Tur == TFonAkimSatiri::fsAyrinti ? QStringLiteral("        ")
                                                                     : QString();
        SatirEkle({s.Kod, girinti + s.Baslik, s.Tur == TFonAkimSatiri::fsBolum ? QString() : ParaHucresi(s.Tutar)},
                  kalin);
    }
    QString bilgi = QStringLiteral("Önceki bilanço yılın açılış kayıtlarından (ya da girilen önceki dönem "
                                   "tutarlarından) alınır.");
    if (!t.Tutarli())
        bilgi += QStringLiteral("\nFon akımının açıkladığı değişim ile bilançodaki net işletme sermayesi değişimi "
                                "arasında %1 TL fark var; bilançoların denkliğini kontrol ediniz.")
                     .arg(ParaMetni(t.NetIsletmeSermayesiDegisimi - t.BilancodanDegisim));
    lblBilgi->setText(bilgi);
}

void MaliAnalizEkranlariniKaydet()
{
    FormSinifiKaydet(TMaliAnaliz_Bilanco::staticMetaObject,
                     [](QWidget *sahip) { return new TMaliAnaliz_Bilanco(sahip); });
    FormSinifiKaydet(TMaliAnaliz_GelirTablosu::staticMetaObject,
                     [](QWidget *sahip) { return new TMaliAnaliz_GelirTablosu(sahip); });
    FormSinifiKaydet(TMaliAnaliz_Oran::staticMetaObject, [](QWidget *sahip) { return new TMaliAnaliz_Oran(sahip); });
    FormSinifiKaydet(TMaliTablo_FonAkim::staticMetaObject,
                     [](QWidget *sahip) { return new TMaliTablo_FonAkim(sahip); });
}
