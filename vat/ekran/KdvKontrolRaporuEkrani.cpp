#include "vat/ekran/KdvKontrolRaporuEkrani.h"
#include "ui_KdvKontrolRaporu.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/ListeEkrani.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/Servisler.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace kdvkontrol;

namespace {

std::vector<TListeSutunu<TMizanSatiri>> mizanSutunlari()
{
    using S = TMizanSatiri;
    using C = TListeSutunu<S>;
    return {C::Uyesi(u"HESAP KODU VE HESAP ADI"_s, TSutunTuru::Metin, &S::Metin),
            C::Uyesi(u"BORÇ TOPLAM"_s, TSutunTuru::Para, &S::Borc),
            C::Uyesi(u"ALACAK TOPLAM"_s, TSutunTuru::Para, &S::Alacak),
            C::Uyesi(u"BORÇ BAKİYE"_s, TSutunTuru::Para, &S::BorcBakiye),
            C::Uyesi(u"ALACAK BAKİYE"_s, TSutunTuru::Para, &S::AlacakBakiye)};
}

std::vector<TListeSutunu<TGelirSatiri>> gelirSutunlari()
{
    using S = TGelirSatiri;
    using C = TListeSutunu<S>;
    return {C::Uyesi(u"AÇIKLAMA"_s, TSutunTuru::Metin, &S::Aciklama),
            C::Uyesi(u"TUTAR"_s, TSutunTuru::Para, &S::Tutar),
            C::Uyesi(u"DETAY"_s, TSutunTuru::Para, &S::Detay),
            C::Uyesi(u"KALAN STOK"_s, TSutunTuru::Para, &S::KalanStok)};
}

std::vector<TListeSutunu<TEksikBelgeSatiri>> eksikSutunlari()
{
    using S = TEksikBelgeSatiri;
    using C = TListeSutunu<S>;
    return {C::Uyesi(u"Serisi"_s, TSutunTuru::Metin, &S::Seri),
            C::Uyesi(u"Eksik Belge Numaraları"_s, TSutunTuru::Metin, &S::EksikBelge),
            C::Uyesi(u"Eksiklik Nedeni"_s, TSutunTuru::Metin, [](const S &) { return QString(); })};
}

Currency tutar(const QLineEdit *e)
{
    return MetniReeleCevirAyracli(e->text());
}

} // namespace

TBeyanname_KDV_Kontrol_Raporu::TBeyanname_KDV_Kontrol_Raporu(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TBeyanname_KDV_Kontrol_Raporu>())
{
    VelnaForm1 = CalismaEkraniKur(this, u"Beyanname_KDV_Kontrol_Raporu"_s, u"KDV KONTROL RAPORU"_s,
                                  u"KDV Kontrol Raporu"_s);
    ui->setupUi(this);
    aDonem = ui->aDonem;
    aKarYuzdesi = ui->aKarYuzdesi;
    aStoklariSifirla = ui->aStoklariSifirla;
    aDonemSonuStok = ui->aDonemSonuStok;
    Sayfalar = ui->Sayfalar;
    gvMizan = ui->gvMizan;
    grListe191 = ui->grListe191;
    grListe391 = ui->grListe391;
    grGelirTablosu = ui->grGelirTablosu;
    grEksikBelgeler = ui->grEksikBelgeler;
    lblGelirTablosu = ui->lblGelirTablosu;
    lblEksikSayisi = ui->lblEksikSayisi;
    aDonem->setDonemler(TarihAraligiDonemleri({tadCalisilanYil, tadAylar, tadUcAylar, tadCalismaDonemi}));
    aDonem->setDonem(tadCalismaDonemi);

    mdMizan = new TDegerListesiModeli<TMizanSatiri>(mizanSutunlari(), this);
    mdMizan->Kalin = [](const TMizanSatiri &s) { return s.Kebir; };
    md191 = new TMuavinModeli(this);
    md391 = new TMuavinModeli(this);
    mdGelir = new TDegerListesiModeli<TGelirSatiri>(gelirSutunlari(), this);
    mdGelir->Kalin = [](const TGelirSatiri &s) { return s.Koyu; };
    mdEksik = new TDegerListesiModeli<TEksikBelgeSatiri>(eksikSutunlari(), this);
    ListeGridiniHazirla(gvMizan, mdMizan, 0);
    ListeGridiniHazirla(grListe191, md191, TMuavinModeli::sAciklama);
    ListeGridiniHazirla(grListe391, md391, TMuavinModeli::sAciklama);
    ListeGridiniHazirla(grGelirTablosu, mdGelir, 0);
    ListeGridiniHazirla(grEksikBelgeler, mdEksik, 1);
    Sayfalar->setCurrentIndex(0);
    connect(gvMizan, &QTableView::doubleClicked, this, [this] { MuavineGec(); });

    connect(aKarYuzdesi, &QLineEdit::editingFinished, this, [this] { secenekDegisti(aKarYuzdesi); });
    connect(aDonemSonuStok, &QLineEdit::editingFinished, this, [this] { secenekDegisti(aDonemSonuStok); });
    connect(aStoklariSifirla, &QCheckBox::toggled, this, [this] { secenekDegisti(aStoklariSifirla); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Listele(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->OnCreate = [this] { SecenekleriYukle(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        TablolariTemizle();
        SecenekleriYukle();
        aDonem->CalismaDoneminiGuncelle();
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
}

TBeyanname_KDV_Kontrol_Raporu::~TBeyanname_KDV_Kontrol_Raporu() = default;

TMuhasebe_KDVKontrol::TMuhasebe_KDVKontrol(QWidget *parent) : TBeyanname_KDV_Kontrol_Raporu(parent)
{
    setObjectName(u"Muhasebe_KDVKontrol"_s);
}

void TBeyanname_KDV_Kontrol_Raporu::TablolariTemizle()
{
    mdMizan->Temizle();
    mdGelir->Temizle();
    mdEksik->Temizle();
    lblEksikSayisi->clear();
}

void TBeyanname_KDV_Kontrol_Raporu::SecenekleriYukle()
{
    if (Firma.GercekKod.trimmed().isEmpty())
        return;
    const QVariant kar = AyarOku(atFirma, u"ayrGelirTablosuKarYuzdesi"_s);
    const QVariant sifirla = AyarOku(atFirma, u"ayrGelirTablosuStokSifirla"_s);
    // a value that is not a number reads as 0, one that is not a Boolean as false
    const Currency yuzde = MetniReeleCevirAyracli(kar.toString());
    const QString s = sifirla.toString().trimmed().toLower();
    const bool evet = sifirla.typeId() == QMetaType::Bool ? sifirla.toBool()
                                                           : (s == u"1"_s || s == u"true"_s || s == u"-1"_s);
    aKarYuzdesi->setText(ParaHucresi(yuzde));
    secenekDegisti(aKarYuzdesi);
    if (evet) {
        aStoklariSifirla->setChecked(true);
        secenekDegisti(aStoklariSifirla);
    }
}

void TBeyanname_KDV_Kontrol_Raporu::secenekDegisti(QObject *kaynak)
{
    if (fSecenekYukleniyor)
        return;
    fSecenekYukleniyor = true;
    // the three options exclude one another
    if (kaynak == aKarYuzdesi && tutar(aKarYuzdesi) > Currency()) {
        aStoklariSifirla->setChecked(false);
        aDonemSonuStok->clear();
    } else if (kaynak == aDonemSonuStok && tutar(aDonemSonuStok) > Currency()) {
        aStoklariSifirla->setChecked(false);
        aKarYuzdesi->clear();
    } else if (kaynak == aStoklariSifirla && aStoklariSifirla->isChecked()) {
        aKarYuzdesi->clear();
        aDonemSonuStok->clear();
    }
    fSecenekYukleniyor = false;
    TablolariTemizle();
}

TGelirSecenekleri TBeyanname_KDV_Kontrol_Raporu::Secenekler() const
{
    return {tutar(aKarYuzdesi), aStoklariSifirla->isChecked(), tutar(aDonemSonuStok)};
}

bool TBeyanname_KDV_Kontrol_Raporu::Listele()
{
    const QDate bas = aDonem->Baslangic().date(), bit = aDonem->Bitis().date();
    std::vector<TMizanSatiri> mizan;
    THesapToplamlari toplamlar;
    std::vector<TMuavinSatiri> m191, m391;
    std::vector<TEksikBelgeSatiri> eksik;
    QString hata;
    TablolariTemizle();
    const TCalismaBaglami baglam = GecerliCalismaBaglami();
    const bool oldu = KdvMizaniHazirla(baglam, bas, bit, mizan, &hata) &&
                      HesapToplamlariOku(baglam, bit, toplamlar, &hata) &&
                      MuhasebeMuavinSatirlari(baglam, u"191"_s, u"191"_s, bas, bit, m191, &hata) &&
                      MuhasebeMuavinSatirlari(baglam, u"391"_s, u"391"_s, bas, bit, m391, &hata) &&
                      EksikBelgeleriHazirla(baglam, bas, bit, eksik, &hata);
    if (!oldu) {
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    const int yil = int(Firma.Yil);
    mdMizan->SatirlariAta(std::move(mizan), yil);
    md191->SatirlariAta(std::move(m191), yil);
    md391->SatirlariAta(std::move(m391), yil);
    mdGelir->SatirlariAta(GelirTablosuHesapla(toplamlar, Secenekler()), yil);
    lblGelirTablosu->setText(u"OTOMATİK HESAPLANMIŞ GELİR TABLOSU  (%1)"_s.arg(TarihiKisaMetneCevir(bit)));
    int eksikSayisi = 0;
    for (const TEksikBelgeSatiri &s : eksik)
        eksikSayisi += s.EksikBelge.isEmpty() ? 0 : 1;
    mdEksik->SatirlariAta(std::move(eksik), yil);
    lblEksikSayisi->setText(u"%1 Adet"_s.arg(eksikSayisi));
    return true;
}

void TBeyanname_KDV_Kontrol_Raporu::Yazdir()
{
    QTableView *grid[] = {gvMizan, grListe191, grListe391, grGelirTablosu, grEksikBelgeler};
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"KDV Kontrol Raporu.fr3"_s;
    istek.RaporAdi = u"KDV Kontrol Raporu"_s;
    istek.SonRaporuTemizle = true;
    istek.Grid = grid[qBound(0, Sayfalar->currentIndex(), 4)];
    istek.Degiskenler = {
        {u"RaporAdi"_s, u"KDV KONTROL RAPORU"_s},
        {u"RaporTarihi"_s, u"%1 %2"_s.arg(TarihiKisaMetneCevir(aDonem->Baslangic().date()),
                                          TarihiKisaMetneCevir(aDonem->Bitis().date()))},
        {u"KarYuzdesi"_s, aKarYuzdesi->text()},
        {u"StokSifirla"_s, aStoklariSifirla->isChecked() ? u"Evet"_s : u"Hayır"_s},
        {u"DonemSonuStok"_s, aDonemSonuStok->text()}};
    RaporuYazdir(istek);
}

bool TBeyanname_KDV_Kontrol_Raporu::MuavineGec()
{
    const QModelIndex i = gvMizan->currentIndex();
    if (!i.isValid() || i.row() >= mdMizan->rowCount())
        return false;
    const QString kod = mdMizan->Satir(i.row()).HesapKodu;
    if (MuhasebeServisleri().MizandanMuavineGecildiKancasi)
        MuhasebeServisleri().MizandanMuavineGecildiKancasi();
    ProjeFormuAc(u"Muhasebe_Muavin"_s, TMuhasebe_Muavin::staticMetaObject);
    TMuhasebe_Muavin *muavin = MuhasebeMuavinFormu();
    if (!muavin)
        return false;
    // the same dates, whichever periods the ledger offers
    muavin->aTarihAraligi->setDonem(tadOzelTarih);
    muavin->aTarihAraligi->setBaslangic(aDonem->Baslangic());
    muavin->aTarihAraligi->setBitis(aDonem->Bitis());
    muavin->aHesapKodu1->setText(kod);
    muavin->aHesapKodu2->setText(kod);
    return muavin->Liste();
}

void KdvKontrolRaporuEkraniniKaydet()
{
    FormSinifiKaydet(TBeyanname_KDV_Kontrol_Raporu::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_KDV_Kontrol_Raporu(sahip); });
    FormSinifiKaydet(TMuhasebe_KDVKontrol::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_KDVKontrol(sahip); });
}
