#include "ledger/ekran/BelgeListesiEkranlari.h"
#include "ui_BelgeListesi.h"
#include "ui_StokListesi.h"
#include "ui_FaturaListesi.h"

#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/vxTarihAraligi.h"

#include <QLineEdit>
#include <QTableView>

namespace {

// The rows come from the cursor into the model in parts: the grid shows a large list without a copy of it whole.
constexpr size_t kParca = 4096;

template <class T, class TOku> bool parcaParcaDoldur(TDegerListesiModeli<T> *Model, TOku Oku)
{
    // refused filters hand over no row: the list shown stays until the first row of the new one
    bool basladi = false;
    const auto baslat = [&] {
        if (!basladi)
            Model->SatirlariAta({}, int(Firma.Yil));
        basladi = true;
    };
    std::vector<T> parca;
    parca.reserve(kParca);
    const bool tamam = Oku([&](T &&s) {
        baslat();
        parca.push_back(std::move(s));
        if (parca.size() == kParca)
            Model->SatirlarEkle(parca);
    });
    if (!tamam) {
        // a list cut by a fault is not shown as if it were whole
        if (basladi)
            Model->Temizle();
        return false;
    }
    baslat();
    Model->SatirlarEkle(parca);
    return true;
}

} // namespace

// ---- TMuhasebe_BelgeListesi ----

TMuhasebe_BelgeListesi::TMuhasebe_BelgeListesi(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_BelgeListesi"), QStringLiteral("Belge Listesi"), QString(),
                          QStringLiteral("Belge Listesi.fr3"), parent),
      ui(std::make_unique<Ui::TMuhasebe_BelgeListesi>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    edBelgeTuru = ui->edBelgeTuru;
    gvBelgeler = ui->gvBelgeler;
    mdBelgeler = new TBelgeListesiModeli(this);
    listeyiBagla(gvBelgeler, mdBelgeler, sAciklama, sBelgeNo);
    donemiBagla(aDonem);
}

TMuhasebe_BelgeListesi::~TMuhasebe_BelgeListesi() = default;

bool TMuhasebe_BelgeListesi::Listele()
{
    const QString kod = edBelgeTuru->text().trimmed();
    int tur = 0;
    if (!kod.isEmpty()) {
        bool sayi = false;
        tur = kod.toInt(&sayi);
        if (!sayi || tur <= 0 || tur > 32767) {
            uyar(QStringLiteral("Belge türü kodu geçerli değil: %1").arg(kod));
            return false;
        }
    }
    QString hata;
    const QDate bas = baslangic(), bit = bitis();
    if (!parcaParcaDoldur(mdBelgeler, [&](const auto &satir) { return BelgeListesiniOku(bas, bit, tur, satir, &hata); })) {
        uyar(hata);
        return false;
    }
    return true;
}

// ---- TStokListesiEkrani ----

TStokListesiEkrani::TStokListesiEkrani(const QString &Ad, const QString &Baslik, QWidget *parent)
    : TDonemliListeEkrani(Ad, Baslik, QString(), Baslik + QStringLiteral(".fr3"), parent),
      ui(std::make_unique<Ui::TStokListesiEkrani>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    edUrunKodu1 = ui->edUrunKodu1;
    edUrunKodu2 = ui->edUrunKodu2;
    gvListe = ui->gvListe;
}

TStokListesiEkrani::~TStokListesiEkrani() = default;

TUrunAraligi TStokListesiEkrani::aralik() const
{
    return {edUrunKodu1->text(), edUrunKodu2->text()};
}

bool TStokListesiEkrani::Listele()
{
    QString hata;
    if (!listeyiHazirla(hata)) {
        uyar(hata);
        return false;
    }
    return true;
}

// ---- TMuhasebe_StokHareketleri ----

TMuhasebe_StokHareketleri::TMuhasebe_StokHareketleri(QWidget *parent)
    : TStokListesiEkrani(QStringLiteral("Muhasebe_StokHareketleri"), QStringLiteral("Stok Hareketleri"), parent)
{
    mdHareketler = new TStokHareketleriModeli(this);
    listeyiBagla(gvListe, mdHareketler, sAciklama, sUrunKodu);
    donemiBagla(aDonem);
}

bool TMuhasebe_StokHareketleri::listeyiHazirla(QString &Hata)
{
    const QDate bas = baslangic(), bit = bitis();
    const TUrunAraligi a = aralik();
    return parcaParcaDoldur(mdHareketler,
                            [&](const auto &satir) { return StokHareketleriniOku(bas, bit, a, satir, &Hata); });
}

// ---- TMuhasebe_EnvanterRaporu ----

TMuhasebe_EnvanterRaporu::TMuhasebe_EnvanterRaporu(QWidget *parent)
    : TStokListesiEkrani(QStringLiteral("Muhasebe_EnvanterRaporu"), QStringLiteral("Envanter Raporu"), parent)
{
    mdEnvanter = new TEnvanterRaporuModeli(this);
    listeyiBagla(gvListe, mdEnvanter, sUrunAdi, sUrunKodu);
    donemiBagla(aDonem);
}

bool TMuhasebe_EnvanterRaporu::listeyiHazirla(QString &Hata)
{
    std::vector<TEnvanterSatiri> satirlar;
    if (!EnvanterRaporunuHazirla(baslangic(), bitis(), aralik(), satirlar, &Hata))
        return false;
    mdEnvanter->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

// ---- TFaturaListesiEkrani ----

TFaturaListesiEkrani::TFaturaListesiEkrani(const QString &Ad, QWidget *parent)
    : TDonemliListeEkrani(Ad, QStringLiteral("Firma Bazında Fatura Listesi"), QString(),
                          QStringLiteral("Firma Bazında Fatura Listesi.fr3"), parent),
      ui(std::make_unique<Ui::TFaturaListesiEkrani>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    edVergiNo1 = ui->edVergiNo1;
    edVergiNo2 = ui->edVergiNo2;
    gvFaturalar = ui->gvFaturalar;
    mdFaturalar = new TFaturaListesiModeli(this);
    listeyiBagla(gvFaturalar, mdFaturalar, sUnvan, sVergiNo);
    donemiBagla(aDonem);
}

TFaturaListesiEkrani::~TFaturaListesiEkrani() = default;

bool TFaturaListesiEkrani::Listele()
{
    QString hata;
    const QDate bas = baslangic(), bit = bitis();
    const QString v1 = edVergiNo1->text(), v2 = edVergiNo2->text();
    if (!parcaParcaDoldur(mdFaturalar,
                          [&](const auto &satir) { return satirlariOku(bas, bit, v1, v2, satir, hata); })) {
        uyar(hata);
        return false;
    }
    return true;
}

// ---- TMuhasebe_FirmaBazindaFaturaListesi ----

TMuhasebe_FirmaBazindaFaturaListesi::TMuhasebe_FirmaBazindaFaturaListesi(QWidget *parent)
    : TFaturaListesiEkrani(QStringLiteral("Muhasebe_FirmaBazindaFaturaListesi"), parent)
{
}

bool TMuhasebe_FirmaBazindaFaturaListesi::satirlariOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1,
                                                        const QString &VergiNo2,
                                                        const std::function<void(TFaturaSatiri &&)> &Satir,
                                                        QString &Hata)
{
    // the Form Ba/Bs reader gathers the whole period before it gives a document
    std::vector<TFaturaSatiri> satirlar;
    if (!FirmaBazindaFaturalariHazirla(Bas, Bit, VergiNo1, VergiNo2, satirlar, &Hata))
        return false;
    for (TFaturaSatiri &s : satirlar)
        Satir(std::move(s));
    return true;
}

void BelgeListesiEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_BelgeListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_BelgeListesi(sahip); });
    FormSinifiKaydet(TMuhasebe_StokHareketleri::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_StokHareketleri(sahip); });
    FormSinifiKaydet(TMuhasebe_EnvanterRaporu::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_EnvanterRaporu(sahip); });
    FormSinifiKaydet(TMuhasebe_FirmaBazindaFaturaListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_FirmaBazindaFaturaListesi(sahip); });
}
