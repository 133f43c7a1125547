#include "ledger/ekran/UrunTanimlari.h"
#include "ledger/UrunTanimlariMotoru.h"
#include "ledger/ekran/CalismaEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ledger/Servisler.h"
#include "ledger/ekran/DialogDugmeleri.h"
#include "records/kodlar/TicariKodlar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT !");
const QString kListeBasligi = QStringLiteral("ÜRÜN / STOK TANIMLARI");

void mesaj(const QString &metin)
{
    MesajKutusuGoster(metin, kDikkat, mrDikkat1, Dugmeler({dgTamam}));
}

void birimleriDoldur(QComboBox *cb)
{
    TKodluListe birimler;
    BirimleriDoldur(birimler);
    cb->addItem(QString(), 0);
    for (const TKodluListe::Oge &b : birimler.Ogeler())
        cb->addItem(b.Metin, b.Kod);
}

QString birimAdi(const TKodluListe &birimler, int kod)
{
    for (const TKodluListe::Oge &b : birimler.Ogeler())
        if (b.Kod == kod)
            return b.Metin;
    return QString();
}

std::vector<TListeSutunu<TUrunSatiri>> urunSutunlari()
{
    using S = TUrunSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Ürün Kodu"), TSutunTuru::Metin, &S::Kod),
        C::Uyesi(QStringLiteral("Ürün Adı"), TSutunTuru::Metin, &S::Ad),
        C::Uyesi(QStringLiteral("Birimi"), TSutunTuru::Metin, &S::Birim),
        C::Uyesi(QStringLiteral("Gümrük Ölçü"), TSutunTuru::Metin, &S::GumrukOlcu),
        C::Uyesi(QStringLiteral("GTİP No"), TSutunTuru::Metin, &S::Gtip),
        C::Uyesi(QStringLiteral("Dönem Başı Miktar"), TSutunTuru::Sayi, &S::Miktar,
                 [](const S &s) { return s.Miktar == 0 ? QString() : ReeliMetneCevir(s.Miktar); }),
        C::Uyesi(QStringLiteral("Dönem Başı Tutar"), TSutunTuru::Para, &S::Tutar),
    };
}

} // namespace

TYeniUrunTanimi_Sanal::TYeniUrunTanimi_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("YeniUrunTanimi"));
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    duzen->addLayout(form);
    const auto alan = [this](const char *ad, int uzunluk) {
        auto *ed = new QLineEdit(this);
        ed->setObjectName(QString::fromLatin1(ad));
        ed->setMaxLength(uzunluk);
        return ed;
    };
    edUrunKodu = alan("edUrunKodu", 20);
    edUrunAdi = alan("edUrunAdi", 75);
    cbBirim = new QComboBox(this);
    cbBirim->setObjectName(QStringLiteral("cbBirim"));
    birimleriDoldur(cbBirim);
    edDonemBasiMiktar = alan("edDonemBasiMiktar", 20);
    edDonemBasiTutar = alan("edDonemBasiTutar", 24);
    edGtipNo = alan("edGtipNo", 15);
    edGumrukOlcu = alan("edGumrukOlcu", 3);
    form->addRow(QStringLiteral("Ürün Kodu"), edUrunKodu);
    form->addRow(QStringLiteral("Ürün Adı"), edUrunAdi);
    form->addRow(QStringLiteral("Birimi"), cbBirim);
    form->addRow(QStringLiteral("Dönem Başı Miktar"), edDonemBasiMiktar);
    form->addRow(QStringLiteral("Dönem Başı Tutar"), edDonemBasiTutar);
    form->addRow(QStringLiteral("GTİP No"), edGtipNo);
    form->addRow(QStringLiteral("Gümrük Ölçü Birimi"), edGumrukOlcu);
    TamamIptalDugmeleriEkle(this, duzen, btnTamam, btnIptal, [this] { Onayla(); });
}

bool TYeniUrunTanimi_Sanal::hata(const QString &metin, QWidget *odak)
{
    mesaj(metin);
    if (odak)
        odak->setFocus();
    return false;
}

bool TYeniUrunTanimi_Sanal::yukle(const QString &kod)
{
    for (QLineEdit *ed : {edUrunKodu, edUrunAdi, edDonemBasiMiktar, edDonemBasiTutar, edGtipNo, edGumrukOlcu})
        ed->clear();
    cbBirim->setCurrentIndex(0);
    if (kod.isEmpty())
        return true;
    TUrunTanimi u;
    if (!UrunTanimiOku(Firma.GercekKod, qint32(Firma.Yil), kod, u))
        return false;
    edUrunKodu->setText(u.Kod);
    edUrunAdi->setText(u.Ad);
    const int birim = cbBirim->findData(u.Birim);
    cbBirim->setCurrentIndex(birim < 0 ? 0 : birim);
    edDonemBasiMiktar->setText(u.Miktar == 0 ? QString() : ReeliMetneCevir(u.Miktar));
    edDonemBasiTutar->setText(ParaMetni(u.Tutar, int(Firma.Yil), {true, false}));
    edGtipNo->setText(u.Gtip);
    edGumrukOlcu->setText(u.GumrukOlcu);
    return true;
}

bool TYeniUrunTanimi_Sanal::Execute(const QString &UrunKodu)
{
    const QString kod = UrunKodu.trimmed();
    fYeni = kod.isEmpty();
    fKaydedilenKod.clear();
    setWindowTitle(fYeni ? QStringLiteral("YENİ ÜRÜN") : QStringLiteral("ÜRÜN DÜZELT"));
    if (Firma.GercekKod.trimmed().isEmpty() || Firma.Yil < 1900) {
        mesaj(QStringLiteral("Ürün tanımlamak için önce firma seçiniz."));
        return false;
    }
    try {
        if (!yukle(kod)) {
            mesaj(QStringLiteral("%1 kodlu ürün bulunamadı.").arg(kod));
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        mesaj(QStringLiteral("Ürün okunamadı : %1").arg(e.Mesaj()));
        return false;
    }
    // the code is what vouchers refer to: an edit keeps it
    edUrunKodu->setReadOnly(!fYeni);
    const bool kaydedildi = ModalGoster(this) == QDialog::Accepted && !fKaydedilenKod.isEmpty();
    if (kaydedildi && MuhasebeServisleri().UrunTanimlariDegistiKancasi)
        MuhasebeServisleri().UrunTanimlariDegistiKancasi(fKaydedilenKod);
    return kaydedildi;
}

bool TYeniUrunTanimi_Sanal::Onayla()
{
    const QString kod = edUrunKodu->text().trimmed();
    if (kod.isEmpty())
        return hata(QStringLiteral("Ürün kodu boş olamaz."), edUrunKodu);
    const QString ad = edUrunAdi->text().trimmed();
    if (ad.isEmpty())
        return hata(QStringLiteral("Ürün adı boş olamaz."), edUrunAdi);
    double miktar = 0;
    const QString miktarMetni = edDonemBasiMiktar->text().trimmed();
    if (!miktarMetni.isEmpty() && !KatiReelOku(miktarMetni, miktar))
        return hata(QStringLiteral("Dönem başı miktarı bir sayı olmalıdır : %1").arg(miktarMetni), edDonemBasiMiktar);
    // typed as the list shows it, kept as the year's money rule rounds it
    Currency tutar;
    const QString tutarMetni = edDonemBasiTutar->text().trimmed();
    bool tutarOkundu = ParaMetniOku(tutarMetni, tutar);
    try {
        if (tutarOkundu)
            tutar = ParaYuvarla(tutar, int(Firma.Yil));
    } catch (const std::overflow_error &) {
        tutarOkundu = false;
    }
    if (!tutarOkundu)
        return hata(QStringLiteral("Dönem başı tutarı bir sayı olmalıdır : %1").arg(tutarMetni), edDonemBasiTutar);
    const QString olcu = edGumrukOlcu->text().trimmed().toUpper();
    static const QRegularExpression olcuBicimi(QStringLiteral("^[A-Z0-9]{2,3}$"));
    if (!olcu.isEmpty() && !olcuBicimi.match(olcu).hasMatch())
        return hata(QStringLiteral("Gümrük ölçü birimi 2-3 harflik bir birim kodu olmalıdır (KGM, NAR ...) : %1")
                        .arg(edGumrukOlcu->text().trimmed()),
                    edGumrukOlcu);

    TUrunTanimi u;
    u.Kod = kod;
    u.Ad = ad;
    u.Birim = cbBirim->currentData().toInt();
    u.Miktar = miktar;
    u.Tutar = tutar;
    u.Gtip = edGtipNo->text().trimmed();
    u.GumrukOlcu = olcu;
    QString neden;
    bool kodHatasi = false;
    if (!UrunTanimiKaydet(Firma.GercekKod, qint32(Firma.Yil), u, fYeni, neden, kodHatasi))
        return hata(neden, kodHatasi ? edUrunKodu : nullptr);
    fKaydedilenKod = kod;
    accept();
    return true;
}

TYeniUrunTanimi_Sanal *YeniUrunTanimiFormu()
{
    static QPointer<TYeniUrunTanimi_Sanal> form;
    if (!form)
        form = new TYeniUrunTanimi_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

// ---- The list screen ----

TMuhasebe_UrunTanimlari::TMuhasebe_UrunTanimlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, QStringLiteral("Muhasebe_UrunTanimlari"), kListeBasligi);

    auto *duzen = new QVBoxLayout(this);
    mdUrunler = new TDegerListesiModeli<TUrunSatiri>(urunSutunlari(), this);
    grUrunler = ListeGridiKur(this, QStringLiteral("grUrunler"), mdUrunler, sAd);
    duzen->addWidget(grUrunler);
    connect(grUrunler, &QTableView::doubleClicked, this, [this] { VelnaForm1->Duzenle(); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Liste(OdaktakiUrunKodu()); };
    is->Yeni->Degisiklik = tdtIslemYapma;
    is->Yeni->OnGerceklestir = [this] { UrunEkle(); };
    is->Duzenle->OnGerceklestir = [this] { UrunDuzenle(); };
    is->Sil->OnGerceklestir = [this] { UrunSil(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->OnCreate = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Liste(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Liste(); };
}

QString TMuhasebe_UrunTanimlari::OdaktakiUrunKodu() const
{
    const QModelIndex i = grUrunler->currentIndex();
    return i.isValid() ? mdUrunler->Satir(i.row()).Kod : QString();
}

void TMuhasebe_UrunTanimlari::Liste(const QString &UzerineGidilecekKod)
{
    mdUrunler->SatirlariAta({}, int(Firma.Yil));
    if (!VarsayilanVeriTasarimi || !VarsayilanVeriTasarimi->DefaultDatabase || Firma.GercekKod.trimmed().isEmpty() ||
        Firma.Yil < 1900)
        return;
    TKodluListe birimler;
    BirimleriDoldur(birimler);
    int odak = -1;
    // the rows go in by parts, as the cursor gives them
    constexpr size_t kParca = 1024;
    std::vector<TUrunSatiri> parca;
    UrunTanimlariniOku(Firma.GercekKod, qint32(Firma.Yil), [&](const TUrunTanimi &t) {
        TUrunSatiri &u = parca.emplace_back();
        u.Kod = t.Kod;
        u.Ad = t.Ad;
        u.Birim = birimAdi(birimler, t.Birim);
        u.Miktar = t.Miktar;
        u.Tutar = t.Tutar;
        u.Gtip = t.Gtip;
        u.GumrukOlcu = t.GumrukOlcu;
        if (odak < 0 && !UzerineGidilecekKod.isEmpty() && u.Kod == UzerineGidilecekKod.trimmed())
            odak = mdUrunler->rowCount() + int(parca.size()) - 1;
        if (parca.size() == kParca)
            mdUrunler->SatirlarEkle(parca);
    });
    mdUrunler->SatirlarEkle(parca);
    if (odak >= 0)
        grUrunler->setCurrentIndex(mdUrunler->index(odak, sKod));
}

bool TMuhasebe_UrunTanimlari::UrunEkle()
{
    const bool oldu = YeniUrunTanimiFormu()->Execute(QString());
    if (oldu && !MuhasebeServisleri().UrunTanimlariDegistiKancasi)
        Liste(YeniUrunTanimiFormu()->KaydedilenKod());
    return oldu;
}

bool TMuhasebe_UrunTanimlari::UrunDuzenle()
{
    const QString kod = OdaktakiUrunKodu();
    if (kod.isEmpty())
        return false;
    const bool oldu = YeniUrunTanimiFormu()->Execute(kod);
    if (oldu && !MuhasebeServisleri().UrunTanimlariDegistiKancasi)
        Liste(kod);
    return oldu;
}

void TMuhasebe_UrunTanimlari::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = QStringLiteral("Ürün Listesi.fr3");
    istek.RaporAdi = QStringLiteral("Ürün Listesi ") + Firma.Genel.AdiSoyadiUnvani;
    istek.SonRaporuTemizle = true;
    istek.Grid = grUrunler;
    istek.Degiskenler = {{QStringLiteral("RaporAdi"), QStringLiteral("ÜRÜN LİSTESİ")}};
    RaporuYazdir(istek);
}

bool TMuhasebe_UrunTanimlari::UrunSil()
{
    const QString kod = OdaktakiUrunKodu();
    if (kod.isEmpty()) {
        mesaj(QStringLiteral("Listeden silinecek kayıt seçiniz."));
        return false;
    }
    if (MesajKutusuGoster(QStringLiteral("\"%1\" kod'lu ürün silinecektir emin misiniz ?").arg(kod), kDikkat, mrTehlike,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString neden;
    if (!UrunTaniminiSil(Firma.GercekKod, qint32(Firma.Yil), kod, neden)) {
        if (!neden.isEmpty())
            mesaj(neden);
        return false;
    }
    if (MuhasebeServisleri().UrunTanimlariDegistiKancasi)
        MuhasebeServisleri().UrunTanimlariDegistiKancasi(kod);
    else
        Liste();
    return true;
}

void UrunTanimlariEkraniniYenile(const QString &Kod)
{
    for (QWidget *form : UygulamaFormlari())
        if (auto *ekran = qobject_cast<TMuhasebe_UrunTanimlari *>(form))
            ekran->Liste(Kod);
}

void UrunEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_UrunTanimlari::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_UrunTanimlari(sahip); });
}
