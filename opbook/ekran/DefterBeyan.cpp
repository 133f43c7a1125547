#include "opbook/ekran/DefterBeyan.h"
#include "ui_DefterBeyan.h"

#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "framework/vxLookup.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ListeModeli.h"
#include "opbook/DefterBeyanBelgeleri.h"
#include "opbook/Servisler.h"
#include "opbook/ekran/DefterBeyanSistemVarliklari.h"
#include "records/referans/ekran/SecimListeleri.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TVeritabani *vt()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// A column of the documents or lines: the member, its caption (the member's name when none) and the code list
// whose description it shows ("*" the document kinds of the tab).
struct TDBSKolon
{
    const char *Alan;
    const char *Baslik;
    const char *Liste = nullptr;
};

const TDBSKolon kBelgeKolonlari[] = {
    {"", "SIRA"},
    {"SEC", "Seç"},
    {"DURUM", "DURUM"},
    {"BELGE_DBS_GUID", "DBS GUID"},
    {"BELGE_DBS_ID", "DBS ID (GİB KODU)"},
    {"HATA", "Hata Durumu"},
    {"FIS_NO", "FİŞ NO"},
    {"BELGE_KAYIT_TARIHI", "KAYIT TARİHİ"},
    {"BELGE_TARIHI", "BELGE TARİHİ"},
    {"BELGE_SERI_NO", "SERİ"},
    {"BELGE_SIRA_NO", "SIRA NO."},
    {"BELGE_VD_KODU", "V.D. KODU"},
    {"BELGE_TCKNVKN", "TCKN VKN"},
    {"BELGE_AD", "ADI"},
    {"BELGE_SOYAD", "SOYADI"},
    {"BELGE_ACIKLAMA", "AÇIKLAMA"},
    {"BELGE_ADRES", "ADRES"},
    {"BELGE_IADE", "İADE"},
    {"BELGE_NIHAI_TUKETICI", "NİHAİ TÜKETİCİ"},
    {"BELGE_TUR_KODU", "BELGE TÜRÜ", "*"},
    {"BELGE_TOPLAM_TUTAR", "TOPLAM"},
    {"BELGE_STOPAJ", "STOPAJ"},
    {"BELGE_KREDI_KARTI_TUTARI", "KREDİ KARTI TUTARI"},
};

const TDBSKolon kSatirKolonlari[] = {
    {"", "SIRA"},
    {"FIS_NO", "FİŞ NO"},
    {"BELGE_DBS_GUID", "DBS GUID"},
    {"BELGE_DBS_ID", "DBS ID (GİB KODU)"},
    {"BELGE_KAYIT_TARIHI", "KAYIT TARİHİ"},
    {"BELGE_TARIHI", "BELGE TARİHİ"},
    {"BELGE_SERI_NO", "SERİ"},
    {"BELGE_SIRA_NO", "SIRA NO."},
    {"BELGE_VD_KODU", "V.D. KODU"},
    {"BELGE_TCKNVKN", "TCKN VKN"},
    {"BELGE_AD", "ADI"},
    {"BELGE_SOYAD", "SOYADI"},
    {"BELGE_ADRES", "ADRES"},
    {"BELGE_IADE", "İADE"},
    {"BELGE_TUR_KODU", "BELGE TÜRÜ", "*"},
    {"BELGE_TOPLAM_TUTAR", "TOPLAM"},
    {"BELGE_KREDI_KARTI_TUTARI", "KREDİ KARTI TUTARI"},
    {"BELGE_NIHAI_TUKETICI", "NİHAİ TÜKETİCİ"},
    {"BELGE_KDV_TUR_KODU", "K.D.V. TÜR KODU"},
    {"aciklama", "AÇIKLAMA"},
    {"miktar", "MİKTAR"},
    {"birimKodu", "BİRİM", "birim"},
    {"birimFiyat", "BİRİM FİYAT"},
    {"tutar", "TUTAR"},
    {"kdv", "K.D.V."},
    {"kdvOrani", "K.D.V. ORANI"},
    {"kismiTevkifatKodu", nullptr},
    {"kismiTevkifatOrani", nullptr},
    {"stopajKodu", "STOPAJ KODU", "muhtasar"},
    {"stopajOrani", nullptr},
    {"stopajTutari", nullptr},
    {"tevkifatTutari", nullptr},
    {"giderKayitTuruKodu", nullptr, "gider_kayit_turu"},
    {"giderKayitAltTuruKodu", nullptr, "gider_kayit_alt_turu"},
    {"alisTuruKodu", nullptr, "alis_turu"},
    {"iktisadiKiymetKodu", nullptr, "iktisadi_kiymet"},
    {"satisTuruKodu", nullptr, "satis_turu"},
    {"gelirKayitTuruKodu", nullptr, "gelir_kayit_turu"},
    {"gelirKayitAltTuruKodu", nullptr, "gelir_kayit_alt_turu"},
    {"kismiIstisnaKodu", nullptr},
    {"kismiIstisnaOrani", nullptr},
    {"tamIstisnaKodu", nullptr},
    {"tamIstisnaOrani", nullptr},
    {"digerIadeHakkiKodu", nullptr},
    {"digerIadeHakkiOrani", nullptr},
    {"digerIslemlerKodu", nullptr},
    {"digerIslemlerOrani", nullptr},
};

// Columns that stay shown when empty.
const QSet<QString> kBelgeSabit = {u""_s, u"SEC"_s, u"DURUM"_s, u"BELGE_DBS_GUID"_s, u"BELGE_DBS_ID"_s, u"FIS_NO"_s};
const QSet<QString> kSatirSabit = {u""_s,         u"BELGE_DBS_GUID"_s, u"BELGE_DBS_ID"_s,
                                   u"BELGE_AD"_s, u"BELGE_SOYAD"_s,    u"BELGE_ADRES"_s};

bool bos(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

const QString kGonderimYok =
    u"Defter Beyan Sistemi'ne belge gönderme ve silme istekleri tanımlı olmadığından bu işlem kullanılamaz."_s;

} // namespace

// The documents or lines of one tab; SEC is the user's check box.
class TDBSBelgeModeli : public TSatirModeli<QVariantMap>
{
public:
    TDBSBelgeModeli(const TDBSKolon *kolonlar, size_t adet, TDefterBeyan *ekran, int tur, QObject *sahip)
        : TSatirModeli(sutunlar(kolonlar, adet, ekran, tur), sahip)
    {
        for (size_t i = 0; i < adet; ++i)
            Alanlar << QString::fromLatin1(kolonlar[i].Alan);
    }
    QStringList Alanlar;
    std::vector<QVariantMap> Satirlar;

    void Ata(std::vector<QVariantMap> satirlar)
    {
        beginResetModel();
        Satirlar = std::move(satirlar);
        endResetModel();
    }
    void Temizle() override { Ata({}); }
    const QVariantMap &Satir(int satir) const override { return Satirlar[size_t(satir)]; }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() ? 0 : int(Satirlar.size());
    }
    int Sutun(const QString &alan) const { return int(Alanlar.indexOf(alan)); }
    void Isaretle(int satir, bool deger)
    {
        Satirlar[size_t(satir)][u"SEC"_s] = deger;
        const QModelIndex i = index(satir, Sutun(u"SEC"_s));
        Q_EMIT dataChanged(i, i);
    }

    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = TSatirModeli::flags(i);
        if (i.isValid() && Alanlar.value(i.column()) == u"SEC")
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (i.isValid() && rol == Qt::CheckStateRole && Alanlar.value(i.column()) == u"SEC")
            return Satirlar[size_t(i.row())].value(u"SEC"_s).toBool() ? Qt::Checked : Qt::Unchecked;
        if (i.isValid() && rol == Qt::ForegroundRole) {
            if (Alanlar.value(i.column()) == u"BELGE_DBS_ID")
                return QBrush(Qt::darkGreen);
            if (Alanlar.value(i.column()) == u"HATA")
                return QBrush(Qt::red);
        }
        return TSatirModeli::data(i, rol);
    }
    bool setData(const QModelIndex &i, const QVariant &deger, int rol) override
    {
        if (!i.isValid() || rol != Qt::CheckStateRole || Alanlar.value(i.column()) != u"SEC")
            return false;
        Isaretle(i.row(), deger.toInt() == Qt::Checked);
        return true;
    }

protected:
    bool kalin(int) const override { return false; }

private:
    static std::vector<TListeSutunu<QVariantMap>> sutunlar(const TDBSKolon *kolonlar, size_t adet, TDefterBeyan *ekran,
                                                           int tur)
    {
        std::vector<TListeSutunu<QVariantMap>> l;
        for (size_t n = 0; n < adet; ++n) {
            const TDBSKolon &k = kolonlar[n];
            const QString alan = QString::fromLatin1(k.Alan);
            TListeSutunu<QVariantMap> s;
            s.Baslik = k.Baslik ? QString::fromUtf8(k.Baslik) : alan;
            if (alan.isEmpty()) {
                s.Tur = TSutunTuru::Sayi;
                s.Deger = [](const QVariantMap &r) { return r.value(u"#"_s); };
                s.Metin = [](const QVariantMap &r) { return r.value(u"#"_s).toString(); };
                l.push_back(std::move(s));
                continue;
            }
            s.Deger = [alan](const QVariantMap &r) { return r.value(alan); };
            const bool para =
                alan.contains(u"TUTAR"_s, Qt::CaseInsensitive) || alan == u"BELGE_STOPAJ" || alan == u"kdv";
            const bool tarih = alan.endsWith(u"TARIHI"_s);
            const bool sayi = alan == u"miktar" || alan == u"birimFiyat" || alan.endsWith(u"Orani"_s);
            if (alan == u"FIS_NO") {
                s.Tur = TSutunTuru::Sayi;
                s.Metin = [](const QVariantMap &r) {
                    const Currency no = r.value(u"FIS_NO"_s).value<Currency>();
                    return no == Currency() ? QString() : NumaraMetni(no);
                };
            } else if (para) {
                s.Tur = TSutunTuru::Para;
            } else if (tarih) {
                s.Tur = TSutunTuru::Tarih;
            } else if (sayi) {
                s.Tur = TSutunTuru::Sayi;
                s.Metin = [alan](const QVariantMap &r) {
                    const QVariant v = r.value(alan);
                    return bos(v) ? QString() : QString::number(v.toDouble(), 'g', 15);
                };
            } else if (alan == u"SEC") {
                s.Metin = [](const QVariantMap &) { return QString(); };
            } else if (alan == u"DURUM") {
                s.Metin = [](const QVariantMap &r) {
                    switch (r.value(u"DURUM"_s).toInt()) {
                    case 1:
                        return u"Gönderildi "_s;
                    case 2:
                        return u"Hatalı "_s;
                    default:
                        return u"Bekliyor "_s;
                    }
                };
            } else if (alan == u"BELGE_IADE" || alan == u"BELGE_NIHAI_TUKETICI") {
                s.Metin = [alan](const QVariantMap &r) { return r.value(alan).toBool() ? u"Evet"_s : QString(); };
            } else if (k.Liste) {
                const QString liste = qstrcmp(k.Liste, "*") == 0
                                          ? (tur == 0 ? u"gider_belge_turu"_s : u"gelir_belge_turu"_s)
                                          : QString::fromLatin1(k.Liste);
                s.Metin = [alan, liste, ekran](const QVariantMap &r) {
                    const QString kod = r.value(alan).toString();
                    if (kod.isEmpty())
                        return QString();
                    const QHash<QString, QString> &l = ekran->DBSKodListesiDoldur(liste);
                    const auto i = l.constFind(kod);
                    return i == l.cend() ? kod : *i;
                };
            }
            l.push_back(std::move(s));
        }
        return l;
    }
};

// ---- TBelgeTuruDegistir_Sanal ----

TBelgeTuruDegistir_Sanal::TBelgeTuruDegistir_Sanal(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    setObjectName(u"BelgeTuruDegistir_Sanal"_s);
    setWindowTitle(u"Belge Türü Değiştir"_s);
    lblBaslik->setText(u"Belge Türü Değiştir"_s);
    lblAciklama->setText(u"Mevcut kaydın belge türünü değiştirir"_s);
    auto *soru = new QLabel(u"Hangi Belge Türüne Çevirmek İstiyorsunuz ?"_s, dxAnaLayout);
    dxAnaLayoutGroup_Root->addWidget(soru);
    aBelgeTuru = new TvxFilterLookup(dxAnaLayout);
    aBelgeTuru->setObjectName(u"aBelgeTuru"_s);
    BelgeTuruLookupHazirla(aBelgeTuru);
    dxAnaLayoutGroup_Root->addWidget(aBelgeTuru);
    Yerlestir(true);
}

void TBelgeTuruDegistir_Sanal::KayitGerceklestir()
{
    const QVariant v = aBelgeTuru->EditValue();
    bool tamam = false;
    const int tur = v.toString().trimmed().toInt(&tamam);
    if (bos(v) || !tamam) {
        MesajKutusuGoster(u"Lütfen bir belge türü seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    QString hata;
    KumSaatiAc(u"Belge türü değiştiriliyor ..."_s);
    const bool oldu = DBSBelgeTuruDegistir(vt(), Firma.GercekKod, int(Firma.Yil), FisNo, int(IslFisTipi), tur, hata);
    KumSaatiKapat();
    if (!oldu) {
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    Kapan(1);
}

bool IsletmeFisiBelgeTuruDegistir(TIsletmeFisTuru FisTuru, Currency FisNo)
{
    TBelgeTuruDegistir_Sanal f(QApplication::activeWindow());
    f.DefterTipi = edtIsletme;
    f.IslFisTipi = FisTuru;
    f.FisNo = FisNo;
    ModalGoster(&f);
    return f.Tag == 1;
}

// ---- TDefterBeyan ----

TDefterBeyan::TDefterBeyan(QWidget *parent)
    : TDonemliListeEkrani(u"DefterBeyan"_s, u"DEFTER BEYAN SİSTEMİ"_s, QString(), QString(), parent),
      ui(std::make_unique<Ui::TDefterBeyan>())
{
    ui->setupUi(this);
    setWindowTitle(u"DEFTER BEYAN SİSTEMİ"_s);
    aDonem = ui->aDonem;
    sayfalar = ui->sayfalar;
    grGider = ui->grGider;
    grGiderDetay = ui->grGiderDetay;
    grGelir = ui->grGelir;
    grGelirDetay = ui->grGelirDetay;
    memGider = new TDBSBelgeModeli(kBelgeKolonlari, std::size(kBelgeKolonlari), this, 0, this);
    memGelir = new TDBSBelgeModeli(kBelgeKolonlari, std::size(kBelgeKolonlari), this, 1, this);
    memGiderDetay = new TDBSBelgeModeli(kSatirKolonlari, std::size(kSatirKolonlari), this, 0, this);
    memGelirDetay = new TDBSBelgeModeli(kSatirKolonlari, std::size(kSatirKolonlari), this, 1, this);
    listeyiBagla(grGider, memGider, memGider->Sutun(u"BELGE_ACIKLAMA"_s), 0);
    ListeGridiniHazirla(grGelir, memGelir, memGelir->Sutun(u"BELGE_ACIKLAMA"_s));
    ListeGridiniHazirla(grGiderDetay, memGiderDetay, memGiderDetay->Sutun(u"aciklama"_s));
    ListeGridiniHazirla(grGelirDetay, memGelirDetay, memGelirDetay->Sutun(u"aciklama"_s));
    for (QTableView *g : {grGider, grGelir})
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    donemiBagla(aDonem);
    aDonem->setDonem(tadCalismaDonemi);
    sayfalar->setCurrentIndex(0);

    connect(grGider->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirlariGoster(0); });
    connect(grGelir->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirlariGoster(1); });
    // the base runs the expense grid's double click through ciftTiklandi
    connect(grGelir, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { hucreCiftTiklandi(1, i); });
    connect(aDonem, &TvxTarihAraligi::Degisti, this, [this] { bosalt(false); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        aDonem->CalismaDoneminiGuncelle();
        bosalt(true);
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] {
        aDonem->CalismaDoneminiGuncelle();
        bosalt(false);
    };

    const auto aksiyon = [this](const char *ad, const QString &baslik, const QString &kategori, auto isle) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(ad));
        a->setProperty(AksiyonKategorisi, kategori);
        connect(a, &QAction::triggered, this, isle);
        addAction(a);
        return a;
    };
    actTumunuIsaretle =
        aksiyon("actTumunuIsaretle", u"&Tümünü İşaretle"_s, u"Seçim"_s, [this] { IsaretleriAyarla(0); });
    actTumIsaretleriKaldir =
        aksiyon("actTumIsaretleriKaldir", u"Tüm İşaretleri &Kaldır"_s, u"Seçim"_s, [this] { IsaretleriAyarla(1); });
    actSecilenleriIsaretle =
        aksiyon("actSecilenleriIsaretle", u"S&eçilenleri İşaretle"_s, u"Seçim"_s, [this] { IsaretleriAyarla(2); });
    actSecimiTersineCevir =
        aksiyon("actSecimiTersineCevir", u"Seçimi &Tersine Çevir"_s, u"Seçim"_s, [this] { IsaretleriAyarla(3); });
    actFiseGit = aksiyon("actFiseGit", u"Fişe Git"_s, u"Diğer"_s, [this] { FiseGit(); });
    actCariKartinaGit = aksiyon("actCariKartinaGit", u"Cari Kartına Git"_s, u"Diğer"_s, [this] { CariKartinaGit(); });
    actBelgeTuruDegistir =
        aksiyon("actBelgeTuruDegistir", u"Belge Türü Değiştir"_s, u"Diğer"_s, [this] { BelgeTuruDegistir(); });

    IslemCarileriOtomatikAc = new TOzelIslem(this);
    IslemCarileriOtomatikAc->setObjectName(u"IslemCarileriOtomatikAc"_s);
    IslemCarileriOtomatikAc->setAciklama(u"Carileri Otomatik Aç"_s);
    IslemCarileriOtomatikAc->Ozellikler =
        IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati);
    IslemCarileriOtomatikAc->OnGerceklestir = [this] { CarileriOtomatikAc(); };
    actCarileriOtomatikAc = aksiyon("actCarileriOtomatikAc", u"Carileri Otomatik Aç"_s, u"Diğer"_s,
                                    [this] { IslemCarileriOtomatikAc->Baslat(); });
    IslemCarileriOtomatikAc->Aksiyon = actCarileriOtomatikAc;
    YardimVideosuIslemi(this, kDefterBeyanYardimVideosuAyari);

    // the service's document requests are not defined: sending and deleting stay off
    actInterneteGonder = aksiyon("actInterneteGonder", u"İnternete Gönder"_s, u"Diğer"_s, [] {});
    actSil = aksiyon("actDBS_Sil", u"Sil"_s, u"Diğer"_s, [] {});
    for (QAction *a : {actInterneteGonder, actSil}) {
        a->setEnabled(false);
        a->setToolTip(kGonderimYok);
    }
}

TDefterBeyan::~TDefterBeyan() = default;

const QHash<QString, QString> &TDefterBeyan::DBSKodListesiDoldur(const QString &VarlikTuru)
{
    auto i = fKodListeleri.find(VarlikTuru);
    if (i != fKodListeleri.end())
        return *i;
    QHash<QString, QString> liste;
    std::vector<TDBSKodSatiri> satirlar;
    QString hata;
    if (DBSKodlariniOku(Firma.GercekKod, VarlikTuru, satirlar, hata))
        for (const TDBSKodSatiri &s : satirlar) {
            const QString kod = s.Alanlar.value(u"KOD"_s).toString().trimmed();
            if (!liste.contains(kod))
                liste.insert(kod, s.Alanlar.value(u"ACIKLAMA"_s).toString().trimmed());
        }
    return *fKodListeleri.insert(VarlikTuru, liste);
}

void TDefterBeyan::bosalt(bool listelerDe)
{
    for (TDBSBelgeModeli *m : {memGiderDetay, memGelirDetay, memGider, memGelir})
        m->Temizle();
    fSatirlar[0].clear();
    fSatirlar[1].clear();
    if (listelerDe)
        fKodListeleri.clear();
}

int TDefterBeyan::AktifTur() const
{
    return sayfalar->currentIndex() == 1 ? 1 : 0;
}

QTableView *TDefterBeyan::AktifGrid() const
{
    return AktifTur() == 1 ? grGelir : grGider;
}

TDBSBelgeModeli *TDefterBeyan::AktifModel() const
{
    return AktifTur() == 1 ? memGelir : memGider;
}

bool TDefterBeyan::Listele()
{
    const int onceki[2] = {grGider->currentIndex().row(), grGelir->currentIndex().row()};
    for (const char *l :
         {"gider_belge_turu", "gelir_belge_turu", "alis_turu", "satis_turu", "gider_kayit_turu", "gelir_kayit_turu",
          "gider_kayit_alt_turu", "gelir_kayit_alt_turu", "muhtasar", "iktisadi_kiymet"})
        DBSKodListesiDoldur(QString::fromLatin1(l));
    bosalt(false);
    std::vector<TDBSKaynakSatiri> kaynak;
    QString hata;
    if (!DBSKaynakSatirlariniOku(vt(), Firma.GercekKod, int(Firma.Yil), baslangic(), bitis(), kaynak, hata)) {
        uyar(hata);
        return false;
    }
    for (const TDBSKaynakSatiri &k : kaynak)
        fSatirlar[k.FisTuru == 0 ? 0 : 1].push_back(DBSBelgeSatiriEkle(k));
    TDBSBelgeModeli *modeller[2] = {memGider, memGelir};
    QTableView *gridler[2] = {grGider, grGelir};
    for (int tur = 0; tur < 2; ++tur) {
        std::vector<QVariantMap> belgeler = DBSBelgeleriOlustur(fSatirlar[tur]);
        std::stable_sort(belgeler.begin(), belgeler.end(), [](const QVariantMap &a, const QVariantMap &b) {
            const auto anahtar = [](const QVariantMap &m) {
                return std::make_tuple(m.value(u"BELGE_KAYIT_TARIHI"_s).toDate(),
                                       m.value(u"BELGE_SERI_NO"_s).toString(), m.value(u"BELGE_SIRA_NO"_s).toString());
            };
            return anahtar(a) < anahtar(b);
        });
        for (size_t i = 0; i < belgeler.size(); ++i)
            belgeler[i][u"#"_s] = int(i + 1);
        modeller[tur]->Ata(std::move(belgeler));
        QTableView *g = gridler[tur];
        TDBSBelgeModeli *m = modeller[tur];
        g->setColumnHidden(m->Sutun(u"HATA"_s), true);
        for (int c = 0; c < m->Alanlar.size(); ++c) {
            const QString alan = m->Alanlar[c];
            if (kBelgeSabit.contains(alan) || alan == u"HATA")
                continue;
            const bool dolu = std::any_of(m->Satirlar.begin(), m->Satirlar.end(),
                                          [&](const QVariantMap &r) { return !bos(r.value(alan)); });
            g->setColumnHidden(c, !dolu);
        }
        const int n = m->rowCount();
        if (n > 0)
            g->setCurrentIndex(m->index(onceki[tur] < 0 || onceki[tur] >= n ? 0 : onceki[tur], 0));
        satirlariGoster(tur);
        g->resizeColumnsToContents();
    }
    return true;
}

void TDefterBeyan::satirlariGoster(int tur)
{
    TDBSBelgeModeli *belgeler = tur == 1 ? memGelir : memGider;
    TDBSBelgeModeli *detay = tur == 1 ? memGelirDetay : memGiderDetay;
    QTableView *grid = tur == 1 ? grGelirDetay : grGiderDetay;
    const int r = (tur == 1 ? grGelir : grGider)->currentIndex().row();
    std::vector<QVariantMap> satirlar;
    if (r >= 0 && r < belgeler->rowCount()) {
        const QString anahtar = belgeler->Satirlar[size_t(r)].value(u"BELGE_ANAHTARI"_s).toString();
        for (const QVariantMap &s : fSatirlar[tur])
            if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar) {
                satirlar.push_back(s);
                satirlar.back()[u"#"_s] = int(satirlar.size());
            }
    }
    detay->Ata(std::move(satirlar));
    for (int c = 0; c < detay->Alanlar.size(); ++c) {
        const QString alan = detay->Alanlar[c];
        if (kSatirSabit.contains(alan))
            continue;
        const bool dolu = std::any_of(detay->Satirlar.begin(), detay->Satirlar.end(),
                                      [&](const QVariantMap &s) { return !bos(s.value(alan)); });
        grid->setColumnHidden(c, !dolu);
    }
}

const std::vector<QVariantMap> &TDefterBeyan::Belgeler(int Tur) const
{
    return (Tur == 1 ? memGelir : memGider)->Satirlar;
}

void TDefterBeyan::BelgeyiIsaretle(int Tur, int Satir, bool Deger)
{
    (Tur == 1 ? memGelir : memGider)->Isaretle(Satir, Deger);
}

void TDefterBeyan::IsaretleriAyarla(int Nasil)
{
    TDBSBelgeModeli *m = AktifModel();
    QSet<int> secili;
    if (Nasil == 2)
        for (const QModelIndex &i : AktifGrid()->selectionModel()->selectedRows())
            secili.insert(i.row());
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool sec = m->Satirlar[size_t(r)].value(u"SEC"_s).toBool();
        switch (Nasil) {
        case 0:
            m->Isaretle(r, true);
            break;
        case 1:
            m->Isaretle(r, false);
            break;
        case 2:
            if (secili.contains(r))
                m->Isaretle(r, !sec);
            break;
        default:
            m->Isaretle(r, !sec);
        }
    }
}

void TDefterBeyan::FiseGit()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount() || !IsletmeServisleri().IsletmeFisiAcKancasi)
        return;
    const Currency no = AktifModel()->Satirlar[size_t(r)].value(u"FIS_NO"_s).value<Currency>();
    IsletmeServisleri().IsletmeFisiAcKancasi(no.Ham(), AktifTur(), 0);
}

void TDefterBeyan::CariKartinaGit()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount())
        return;
    const QString no = AktifModel()->Satirlar[size_t(r)].value(u"BELGE_TCKNVKN"_s).toString().trimmed();
    if (!no.isEmpty())
        CariKartiniAc(no);
}

void TDefterBeyan::BelgeTuruDegistir()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount())
        return;
    IsletmeFisiBelgeTuruDegistir(AktifTur() == 1 ? ftrGelir : ftrGider,
                                 AktifModel()->Satirlar[size_t(r)].value(u"FIS_NO"_s).value<Currency>());
}

void TDefterBeyan::ciftTiklandi()
{
    hucreCiftTiklandi(0, grGider->currentIndex());
}

void TDefterBeyan::hucreCiftTiklandi(int tur, const QModelIndex &i)
{
    if (!i.isValid())
        return;
    const QString alan = (tur == 1 ? memGelir : memGider)->Alanlar.value(i.column());
    if (alan == u"BELGE_TCKNVKN")
        CariKartinaGit();
    else if (alan == u"BELGE_TUR_KODU")
        BelgeTuruDegistir();
    else
        FiseGit();
}

void TDefterBeyan::CarileriOtomatikAc()
{
    int toplam = 0;
    for (const QVariantMap &b : memGider->Satirlar)
        if (b.value(u"BELGE_AD"_s).toString().trimmed().isEmpty())
            ++toplam;
    IslemCarileriOtomatikAc->setIlerlemeSayisi(toplam);
    QSet<QString> bakilan;
    bool tumu = false, durdu = false;
    int sira = 0;
    for (TDBSBelgeModeli *m : {memGider, memGelir}) {
        for (const QVariantMap &b : m->Satirlar) {
            if (durdu || !IslemCarileriOtomatikAc->DevamEdiyor())
                break;
            const QString no = b.value(u"BELGE_TCKNVKN"_s).toString().trimmed();
            if (!b.value(u"BELGE_AD"_s).toString().trimmed().isEmpty() || no.isEmpty() || bakilan.contains(no))
                continue;
            bakilan.insert(no);
            IslemCarileriOtomatikAc->Ilerle(no, true, ++sira);
            const QString aciklama = b.value(u"BELGE_ACIKLAMA"_s).toString().trimmed();
            TTCKimlikBilgisi bilgi;
            try {
                KimlikNoSorgula(no, false, bilgi);
            } catch (const std::exception &) {
                bilgi.Basarili = false;
            }
            if (bilgi.Basarili) {
                QString unvan = bilgi.AdiSoyadiUnvani.trimmed();
                if (unvan.isEmpty())
                    unvan = bilgi.Unvani.trimmed().isEmpty() ? (bilgi.Adi.trimmed() + u' ' + bilgi.Soyadi.trimmed())
                                                             : bilgi.Unvani.trimmed();
                CariVergiDairesiBul(Firma.GercekKod, Firma.Yil, no, unvan.trimmed(), bilgi.VergiDairesiAdi);
                continue;
            }
            TMesajDugmesi cevap = dgTumu;
            if (!tumu)
                cevap = MesajKutusuGoster(
                    no + u" - "_s + aciklama + u"\r\r"_s +
                        u"İnternet üzerinden yapılan T.C./Vergi No. sorgulaması başarısız.\r\rCari hesabın açıklama "
                        "bilgisine göre kontrolsüz açılmasını istermisiniz ?"_s,
                    u"SORGULAMA BAŞARISIZ"_s, mrSoru, Dugmeler({dgEvet, dgHayir, dgIptal, dgTumu}), dgIptal);
            if (cevap == dgIptal) {
                durdu = true;
                break;
            }
            if (cevap == dgHayir)
                continue;
            if (cevap == dgTumu)
                tumu = true;
            CariVergiDairesiBul(Firma.GercekKod, Firma.Yil, no, aciklama, QString());
        }
    }
    if (toplam > 0)
        DegisiklikKaydet(1);
    Listele();
}

void DefterBeyanEkraniniKaydet()
{
    FormSinifiKaydet(TDefterBeyan::staticMetaObject, [](QWidget *sahip) { return new TDefterBeyan(sahip); });
}
