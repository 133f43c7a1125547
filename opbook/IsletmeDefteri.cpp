#include "opbook/IsletmeDefteri.h"
#include "ledger/CalismaEkrani.h"
#include "ledger/Defterler.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <vector>

namespace {

using namespace Rapor;

const QString kBaslik = QStringLiteral("İşletme Defteri");

struct TSatir
{
    bool Toplam = false;
    QString Metin[5]; // tarih, fiş no, evrak no, hesap kodu, açıklama
    Currency Tutar, KDV;
};

struct TSutun
{
    double Sol, Genislik;
    TYatayHizalama Hiza;
};

const TSutun kSutunlar[7] = {{10, 18, TYatayHizalama::Sol}, {28, 12, TYatayHizalama::Sag},
                             {42, 22, TYatayHizalama::Sol}, {64, 22, TYatayHizalama::Sol},
                             {86, 64, TYatayHizalama::Sol}, {150, 26, TYatayHizalama::Sag},
                             {176, 24, TYatayHizalama::Sag}};
constexpr double kSatir = 4.5;
constexpr double kGovdeBasi = 31;
constexpr double kGovdeSonu = 287;

QString para(Currency c)
{
    return c == Currency() ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

THazirNesne metin(double sol, double ust, double genislik, const QString &m, TYatayHizalama hiza, bool kalin,
                  double boyut = 8)
{
    THazirNesne n;
    n.Tur = TNesneTuru::Metin;
    n.Alan = QRectF(sol, ust, genislik, kSatir);
    n.Metin = m;
    n.Yatay = hiza;
    n.KelimeKaydir = false;
    n.YaziTipi.Boyut = boyut;
    n.YaziTipi.Kalin = kalin;
    return n;
}

void satirYaz(THazirSayfa &s, double y, const TSatir &r)
{
    for (int i = 0; i < 5; ++i)
        if (!r.Metin[i].isEmpty())
            s.Nesneler.push_back(
                metin(kSutunlar[i].Sol, y, kSutunlar[i].Genislik, r.Metin[i], kSutunlar[i].Hiza, r.Toplam));
    s.Nesneler.push_back(
        metin(kSutunlar[5].Sol, y, kSutunlar[5].Genislik, para(r.Tutar), TYatayHizalama::Sag, r.Toplam));
    s.Nesneler.push_back(metin(kSutunlar[6].Sol, y, kSutunlar[6].Genislik, para(r.KDV), TYatayHizalama::Sag, r.Toplam));
}

TSatir toplam(const QString &ad, Currency tutar, Currency kdv)
{
    TSatir t;
    t.Toplam = true;
    t.Metin[4] = ad;
    t.Tutar = tutar;
    t.KDV = kdv;
    return t;
}

THazirSayfa sayfaBasi(const QString &baslik, const TIsletmeDefteriSecenekleri &s, int sayfaNo)
{
    THazirSayfa sayfa;
    sayfa.Nesneler.push_back(metin(10, 10, 190, baslik, TYatayHizalama::Orta, true, 12));
    sayfa.Nesneler.push_back(metin(10, 17, 140, s.FirmaUnvani, TYatayHizalama::Sol, false));
    sayfa.Nesneler.push_back(metin(10, 21, 140,
                                   QStringLiteral("Dönem: %1 - %2")
                                       .arg(s.BaslangicTarihi.toString(QStringLiteral("dd.MM.yyyy")),
                                            s.BitisTarihi.toString(QStringLiteral("dd.MM.yyyy"))),
                                   TYatayHizalama::Sol, false));
    sayfa.Nesneler.push_back(
        metin(150, 17, 50, QStringLiteral("Sayfa No: %1").arg(sayfaNo), TYatayHizalama::Sag, false));
    return sayfa;
}

// One side of the book: its lines on pages, the carried totals opening every page after the first and closing
// every page but the last, which closes with the side's total.
void tarafYaz(const QString &baslik, const TIsletmeDefteriSecenekleri &s, const std::vector<TSatir> &satirlar,
              THazirRapor &hedef, int &sayfaNo)
{
    static const QStringList basliklar = {
        QStringLiteral("Tarih"),    QStringLiteral("Fiş No"), QStringLiteral("Evrak No"), QStringLiteral("Hesap Kodu"),
        QStringLiteral("Açıklama"), QStringLiteral("Tutar"),  QStringLiteral("KDV")};
    const int sigan = int((kGovdeSonu - kGovdeBasi) / kSatir);
    const int govde = std::max(1, (s.SayfaSatirSayisi > 0 ? std::min(s.SayfaSatirSayisi + 2, sigan) : sigan) - 2);
    Currency tutar, kdv;
    size_t i = 0;
    do {
        THazirSayfa sayfa = sayfaBasi(baslik, s, ++sayfaNo);
        for (int k = 0; k < 7; ++k)
            sayfa.Nesneler.push_back(
                metin(kSutunlar[k].Sol, 26, kSutunlar[k].Genislik, basliklar.value(k), kSutunlar[k].Hiza, true));
        double y = kGovdeBasi;
        if (i > 0) {
            satirYaz(sayfa, y, toplam(QStringLiteral("Önceki Sayfadan Nakli Yekün"), tutar, kdv));
            y += kSatir;
        }
        if (satirlar.empty()) {
            sayfa.Nesneler.push_back(
                metin(kSutunlar[4].Sol, y, 110, QStringLiteral("Bu dönemde kayıt yok."), TYatayHizalama::Sol, false));
            y += kSatir;
        }
        for (int n = 0; n < govde && i < satirlar.size(); ++n, ++i) {
            satirYaz(sayfa, y, satirlar[i]);
            tutar += satirlar[i].Tutar;
            kdv += satirlar[i].KDV;
            y += kSatir;
        }
        satirYaz(sayfa, y,
                 toplam(i < satirlar.size() ? QStringLiteral("Nakli Yekün") : QStringLiteral("Toplam"), tutar, kdv));
        hedef.Sayfalar.push_back(std::move(sayfa));
    } while (i < satirlar.size());
}

void ozetSayfasi(const TIsletmeDefteriSecenekleri &s, const TIsletmeOzetTutarlari &o, THazirRapor &hedef, int &sayfaNo)
{
    THazirSayfa sayfa = sayfaBasi(QStringLiteral("İşletme Hesap Özeti"), s, ++sayfaNo);
    // the two sides of the summary as the book's last page prints them
    const struct
    {
        const char *Baslik;
        std::vector<int> Alanlar;
    } taraflar[] = {{"GİDERLER",
                     {ioDonemBasi, ioMalAlis, ioMalAlisIade, ioDonemBasiArtiNetAlis, ioGiderler, ioAmortisman,
                      ioGiderAraToplam, ioKar, ioGiderToplam}},
                    {"GELİRLER",
                     {ioMalSatis, ioMalSatisIade, ioNetSatis, ioGelirler, ioNetSatisArtiGelirler, ioDonemSonuStok,
                      ioGelirAraToplam, ioZarar, ioGelirToplam}},
                    {"DİĞER", {ioSatilanMalMaliyeti, ioKredili, ioGVTevkifat}}};
    double y = kGovdeBasi;
    for (const auto &t : taraflar) {
        sayfa.Nesneler.push_back(metin(10, y, 100, QString::fromUtf8(t.Baslik), TYatayHizalama::Sol, true, 9));
        y += kSatir + 1;
        for (int a : t.Alanlar) {
            const bool kalin = a == ioKar || a == ioZarar || a == ioGiderToplam || a == ioGelirToplam;
            sayfa.Nesneler.push_back(metin(15, y, 120, IsletmeOzetAlanAdi(a), TYatayHizalama::Sol, kalin));
            sayfa.Nesneler.push_back(metin(140, y, 50,
                                           SayiyiBicimleYaz(QStringLiteral("#,##0.00"), o[size_t(a)].Ondalik()),
                                           TYatayHizalama::Sag, kalin));
            y += kSatir;
        }
        y += kSatir;
    }
    hedef.Sayfalar.push_back(std::move(sayfa));
}

void uyar(const QString &m)
{
    MesajKutusuGoster(m, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

bool IsletmeDefteriHazirla(const TIsletmeDefteriSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata)
{
    TIsletmeDefteriSecenekleri s = Secenekler;
    const auto hata = [Hata](const QString &m) {
        if (Hata)
            *Hata = m;
        return false;
    };
    if (s.FirmaKodu.trimmed().isEmpty() || s.Yil < 1900)
        return hata(QStringLiteral("Defter için firma ve çalışma yılı seçilmelidir."));
    if (!s.BaslangicTarihi.isValid() || TarihBosMu(s.BaslangicTarihi))
        s.BaslangicTarihi = QDate(s.Yil, 1, 1);
    if (!s.BitisTarihi.isValid() || TarihBosMu(s.BitisTarihi))
        s.BitisTarihi = QDate(s.Yil, 12, 31);
    if (s.BaslangicTarihi > s.BitisTarihi)
        return hata(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));

    std::vector<TSatir> taraflar[2];
    TIsletmeOzetTutarlari ozet{};
    try {
        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT FIS_TURU, TARIH, FIS_NO, EVRAK_NO, HESAP_KODU, ACIKLAMA, TUTAR, KDV FROM "
                              "PEL_ISL_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND TARIH>=:BAS AND TARIH<=:BIT "
                              "ORDER BY FIS_TURU, TARIH, FIS_NO, ID"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(s.FirmaKodu.trimmed());
        r.ParamByName(QStringLiteral("YIL")).SetValue(s.Yil);
        r.ParamByName(QStringLiteral("BAS")).SetValue(s.BaslangicTarihi);
        r.ParamByName(QStringLiteral("BIT")).SetValue(s.BitisTarihi);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TSatir t;
            t.Metin[0] = DegeriTariheCevir(q->Value(1)).date().toString(QStringLiteral("dd.MM.yyyy"));
            const double no = DegeriParayaCevir(q->Value(2)).Ondalik();
            t.Metin[1] = QString::number(no, 'f', no == qint64(no) ? 0 : 4);
            t.Metin[2] = q->Value(3).toString().trimmed();
            t.Metin[3] = q->Value(4).toString().trimmed();
            t.Metin[4] = q->Value(5).toString().trimmed();
            t.Tutar = DegeriParayaCevir(q->Value(6));
            t.KDV = DegeriParayaCevir(q->Value(7));
            taraflar[q->Value(0).toInt() == 1 ? 1 : 0].push_back(t);
        }
        r.Close();
    } catch (const std::exception &e) {
        return hata(QStringLiteral("İşletme defteri hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    QString ozetHatasi;
    if (!IsletmeHesapOzetiHazirla(s.FirmaKodu, s.Yil, s.OzetTipi, ozet, s.BitisTarihi, s.BaslangicTarihi, &ozetHatasi))
        return hata(ozetHatasi);

    Hedef.Temizle();
    Hedef.Baslik = kBaslik;
    int sayfaNo = 0;
    tarafYaz(QStringLiteral("İşletme Defteri - Gider"), s, taraflar[0], Hedef, sayfaNo);
    tarafYaz(QStringLiteral("İşletme Defteri - Gelir"), s, taraflar[1], Hedef, sayfaNo);
    ozetSayfasi(s, ozet, Hedef, sayfaNo);
    return true;
}

TIsletme_IsletmeDefteri::TIsletme_IsletmeDefteri(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Isletme_IsletmeDefteri"), kBaslik);
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edBaslangic = new TvxDateEdit(this);
    edBaslangic->setObjectName(QStringLiteral("edBaslangic"));
    edBitis = new TvxDateEdit(this);
    edBitis->setObjectName(QStringLiteral("edBitis"));
    cbTip = new QComboBox(this);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems({QStringLiteral("Mali"), QStringLiteral("Ticari")});
    form->addRow(QStringLiteral("Başlangıç Tarihi"), edBaslangic);
    form->addRow(QStringLiteral("Bitiş Tarihi"), edBitis);
    form->addRow(QStringLiteral("Özet Tipi"), cbTip);
    DefterEkraniKur(
        this, VelnaForm1, duzen, form, edDosya_NM, Onizleme, [this] { DefterHazirla(); }, [this] { PdfKaydet(); },
        [this] { varsayilanlar(); });
}

TIsletme_IsletmeDefteri::~TIsletme_IsletmeDefteri()
{
    // the preview points at the pages: it lets go of them first
    Onizleme->RaporAta(nullptr);
}

void TIsletme_IsletmeDefteri::varsayilanlar()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    edBaslangic->setDate(Firma.Donem1.isValid() ? Firma.Donem1 : QDate(Firma.Yil, 1, 1));
    edBitis->setDate(Firma.Donem2.isValid() ? Firma.Donem2 : QDate(Firma.Yil, 12, 31));
    edDosya_NM->setText(
        BelgelerDosyasi(QStringLiteral("Isletme_%1_%2.pdf")
                            .arg(Firma.GercekKod.trimmed(), edBaslangic->Date().toString(QStringLiteral("yyyy_MM")))));
}

bool TIsletme_IsletmeDefteri::DefterHazirla()
{
    Onizleme->RaporAta(nullptr);
    fDefter.reset();
    TIsletmeDefteriSecenekleri s;
    s.FirmaKodu = Firma.GercekKod.trimmed();
    s.Yil = qint32(Firma.Yil);
    s.FirmaUnvani = Firma.ListeAdi;
    s.BaslangicTarihi = edBaslangic->EditValue().isNull() ? QDate() : edBaslangic->Date();
    s.BitisTarihi = edBitis->EditValue().isNull() ? QDate() : edBitis->Date();
    s.OzetTipi = THesapOzetiTipi(cbTip->currentIndex());
    auto defter = std::make_unique<Rapor::THazirRapor>();
    QString hata;
    if (!IsletmeDefteriHazirla(s, *defter, &hata)) {
        uyar(hata);
        return false;
    }
    fDefter = std::move(defter);
    Onizleme->RaporAta(fDefter.get());
    return true;
}

bool TIsletme_IsletmeDefteri::PdfKaydet()
{
    return DefterPdfKaydet(edDosya_NM->text().trimmed(), kBaslik, [this]() -> const Rapor::THazirRapor * {
        return fDefter || DefterHazirla() ? fDefter.get() : nullptr;
    });
}

void IsletmeDefteriEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_IsletmeDefteri::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_IsletmeDefteri(sahip); });
}
