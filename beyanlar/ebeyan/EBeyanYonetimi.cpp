#include "beyanlar/ebeyan/EBeyanYonetimi.h"

#include "ui_EBeyanYonetimi.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "common/DosyaYazici.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/ReferansSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "declarations/Paket.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "firms/firma/Araclar.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/NesneBalonu.h"
#include "components/pdf/PDFGoster.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const char *const kKolonBasliklari[ekKolonSayisi] = {"Seç",
                                                     "Durum",
                                                     "Kod",
                                                     "Firma Kodu",
                                                     "Unvan",
                                                     "Şube Adı",
                                                     "VKN",
                                                     "Beyan Dönemi",
                                                     "İHK",
                                                     "Mesaj",
                                                     "Byn",
                                                     "Thk",
                                                     "EBYN ID",
                                                     "BEYAN ID",
                                                     "Beyanname OID",
                                                     "Beyanname Türü",
                                                     "Dilim",
                                                     "TCKN",
                                                     "Vergi Dairesi",
                                                     "Onaylanabilir",
                                                     "Tahakkuk OID",
                                                     "Eşleşti",
                                                     "Dönem Başlangıç Ay",
                                                     "Dönem Başlangıç Yıl",
                                                     "Dönem Bitiş Ay",
                                                     "Dönem Bitiş Yıl",
                                                     "Beyan Dosyada Var",
                                                     "Tahakkuk Dosyada Var",
                                                     "GUID",
                                                     "Şube Kodu",
                                                     "Şube No",
                                                     "Beyan Gönderim Yılı",
                                                     "Beyan Gönderim Ayı"};

const QString kBeyanname = u"Beyanname"_s;
const QString kTahakkuk = u"Tahakkuk"_s;

QString VarYok(bool var)
{
    return var ? u"Var"_s : u"Yok"_s;
}

void Dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

quint16 SubeNumarasi(quint16 no)
{
    return no == 65535 ? 0 : no;
}

QString AgacAnahtari(const TBeyan &b, const QString &kimlik, bool dilimli)
{
    QString a = b.BeyanKodu + QChar(0x1f) + QString::number(SubeNumarasi(b.SubeNo)) + QChar(0x1f) + kimlik +
                QChar(0x1f) + b.Donem;
    if (dilimli)
        a += QChar(0x1f) + QString::number(b.Dilim);
    return a;
}

// The index of the model behind every proxy.
QModelIndex KaynakIndeks(QModelIndex i)
{
    while (auto *p = qobject_cast<const QAbstractProxyModel *>(i.model()))
        i = p->mapToSource(i);
    return i;
}

QString MuhasebeciKodu()
{
    return Firma.Muhasebeci.FirmaKodu.trimmed().isEmpty() ? Firma.GercekKod : Firma.Muhasebeci.FirmaKodu.trimmed();
}

// The trimmed numbers routed as the documents' store wants them: up to ten characters a tax number, eleven an
// identity number; the TCKN column after the VKN column; longer or empty values are not passed.
void NumaralariAyir(const TBeyan &b, QString &vergiNo, QString &tcNo)
{
    for (const QString &no : {b.VKN.trimmed(), b.TCKN.trimmed()}) {
        if (no.isEmpty())
            continue;
        if (no.size() <= 10)
            vergiNo = no;
        else if (no.size() == 11)
            tcNo = no;
    }
}

const bool kSinifKayitli = (EBeyanYonetimiSinifiniKaydet(), true);

} // namespace

// ---- The tree ----

QList<TBeyanAgaciDugumu> BeyanAgaciKur(const TBeyanListesi &Liste, qint32 Durum)
{
    QList<TBeyanAgaciDugumu> dugumler;
    // The first node of each key: nodes are appended at the top or below a node of the same key, so the first
    // one registered under a key is also the first of it in display order.
    QHash<QString, int> dilimli, dilimsiz;
    for (int i = 0; i < Liste.size(); ++i) {
        const TBeyan &b = Liste.at(i);
        if (Durum != bdTumu && b.Durum != Durum)
            continue;
        int ust = dilimli.value(AgacAnahtari(b, b.VKN, true), -1);
        if (ust < 0)
            ust = dilimsiz.value(AgacAnahtari(b, b.VKN, false), -1);
        const int n = int(dugumler.size());
        dugumler.append({i, ust});
        for (const QString &kimlik : {b.VKN, b.TCKN}) {
            dilimli.insert(AgacAnahtari(b, kimlik, true), dilimli.value(AgacAnahtari(b, kimlik, true), n));
            dilimsiz.insert(AgacAnahtari(b, kimlik, false), dilimsiz.value(AgacAnahtari(b, kimlik, false), n));
        }
    }
    return dugumler;
}

// ---- The model ----

QModelIndex TEBeyanListesiModeli::index(int satir, int kolon, const QModelIndex &ust) const
{
    if (kolon < 0 || kolon >= ekKolonSayisi || satir < 0)
        return {};
    const QList<int> &liste = ust.isValid() ? fDugumler.at(int(ust.internalId())).Cocuklar : fUstler;
    if (satir >= liste.size())
        return {};
    return createIndex(satir, kolon, quintptr(liste.at(satir)));
}

QModelIndex TEBeyanListesiModeli::parent(const QModelIndex &indeks) const
{
    if (!indeks.isValid())
        return {};
    const int ust = fDugumler.at(int(indeks.internalId())).Ust;
    return ust < 0 ? QModelIndex() : Indeks(ust);
}

int TEBeyanListesiModeli::rowCount(const QModelIndex &ust) const
{
    if (!ust.isValid())
        return int(fUstler.size());
    return ust.column() == 0 ? int(fDugumler.at(int(ust.internalId())).Cocuklar.size()) : 0;
}

int TEBeyanListesiModeli::columnCount(const QModelIndex &) const
{
    return ekKolonSayisi;
}

QStringList EBeyanRaporAlanlari()
{
    // In the order of TEBeyanKolonu.
    static const QStringList a =
        u"Sec Durum BeyanKodu FirmaKodu Unvan SubeAdi VKN Donem Ihbarname Mesaj Beyanname Tahakkuk EBYNID BEYANID "
        "BeyannameOID BeyannameTuru Dilim TCKN VergiDairesi Onaylanabilir TahakkukOID Eslesti DonemBaslangicAy "
        "DonemBaslangicYil DonemBitisAy DonemBitisYil BeyanDosyadaVar TahakkukDosyadaVar GUID SubeKodu SubeNo "
        "BeyanGonderimYili BeyanGonderimAyi"_s.split(u' ');
    return a;
}

QVariant TEBeyanListesiModeli::hucre(const TBeyan &b, int kolon) const
{
    switch (kolon) {
    case ekDurum:
        return BeyanDurumuMetni(b.Durum);
    case ekKod:
        return b.BeyanKodu;
    case ekFirmaKodu:
        return b.FirmaKodu;
    case ekUnvan:
        return b.Unvan;
    case ekSubeAdi:
        return b.SubeAdi;
    case ekVKN:
        return b.VKN;
    case ekDonem:
        return b.Donem;
    case ekIHK:
        return VarYok(b.IhbarnameKesildi);
    case ekMesaj:
        return VarYok(b.MesajVar);
    case ekByn:
        return VarYok(b.Byn);
    case ekThk:
        return VarYok(b.Thk);
    case ekEBYNID:
        return b.EBYNID;
    case ekBEYANID:
        return b.BEYANID;
    case ekBeyannameOID:
        return b.BeyannameOID;
    case ekBeyannameTuru:
        return b.BeyannameTuru;
    case ekDilim:
        return b.Dilim;
    case ekTCKN:
        return b.TCKN;
    case ekVergiDairesi: {
        bool sayi = false;
        const qint32 kod = b.VergiDairesiKodu.trimmed().toInt(&sayi);
        return sayi ? VergiDairesiAdi(kod) : QString();
    }
    case ekOnaylanabilir:
        return b.Onaylanabilir;
    case ekTahakkukOID:
        return b.TahakkukOID;
    case ekEslesti:
        return b.Eslesti;
    case ekDonemBaslangicAy:
        return b.DonemBaslangicAy;
    case ekDonemBaslangicYil:
        return b.DonemBaslangicYil;
    case ekDonemBitisAy:
        return b.DonemBitisAy;
    case ekDonemBitisYil:
        return b.DonemBitisYil;
    case ekBeyanDosyadaVar:
        return b.BynIndirilmis;
    case ekTahakkukDosyadaVar:
        return b.ThkIndirilmis;
    case ekGUID:
        return b.BeyanGUID;
    case ekSubeKodu:
        return b.SubeKodu;
    case ekSubeNo:
        return b.SubeNo;
    case ekBeyanGonderimYili:
        return b.BeyanGonderimYili;
    case ekBeyanGonderimAyi:
        return b.BeyanGonderimAyi;
    default:
        return {};
    }
}

QVariant TEBeyanListesiModeli::data(const QModelIndex &indeks, int rol) const
{
    if (!indeks.isValid())
        return {};
    const int d = int(indeks.internalId());
    if (indeks.column() == ekSec) {
        if (rol == Qt::CheckStateRole)
            return fDugumler.at(d).Isaretli ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (rol == Qt::DisplayRole || rol == Qt::EditRole)
        return hucre(Beyan(d), indeks.column());
    return {};
}

bool TEBeyanListesiModeli::setData(const QModelIndex &indeks, const QVariant &deger, int rol)
{
    if (!indeks.isValid() || indeks.column() != ekSec || rol != Qt::CheckStateRole)
        return false;
    IsaretAta(int(indeks.internalId()), Qt::CheckState(deger.toInt()) == Qt::Checked);
    return true;
}

Qt::ItemFlags TEBeyanListesiModeli::flags(const QModelIndex &indeks) const
{
    Qt::ItemFlags f = QAbstractItemModel::flags(indeks);
    if (indeks.isValid() && indeks.column() == ekSec)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TEBeyanListesiModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < ekKolonSayisi)
        return QString::fromUtf8(kKolonBasliklari[bolum]);
    return QAbstractItemModel::headerData(bolum, yon, rol);
}

void TEBeyanListesiModeli::Doldur(const TBeyanListesi &Liste, qint32 Durum)
{
    beginResetModel();
    fListe = Liste;
    fDugumler.clear();
    fUstler.clear();
    for (const TBeyanAgaciDugumu &a : BeyanAgaciKur(fListe, Durum)) {
        const int n = int(fDugumler.size());
        fDugumler.append({a.Satir, a.Ust, {}, false});
        if (a.Ust < 0)
            fUstler.append(n);
        else
            fDugumler[a.Ust].Cocuklar.append(n);
    }
    endResetModel();
}

void TEBeyanListesiModeli::Temizle()
{
    beginResetModel();
    fListe.clear();
    fDugumler.clear();
    fUstler.clear();
    endResetModel();
}

QList<int> TEBeyanListesiModeli::GorunumSirasi() const
{
    QList<int> sira;
    sira.reserve(fDugumler.size());
    const std::function<void(const QList<int> &)> gez = [&](const QList<int> &liste) {
        for (int d : liste) {
            sira.append(d);
            gez(fDugumler.at(d).Cocuklar);
        }
    };
    gez(fUstler);
    return sira;
}

void TEBeyanListesiModeli::IsaretAta(int dugum, bool isaretli)
{
    if (dugum < 0 || dugum >= fDugumler.size() || fDugumler.at(dugum).Isaretli == isaretli)
        return;
    fDugumler[dugum].Isaretli = isaretli;
    const QModelIndex i = Indeks(dugum, ekSec);
    Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
}

QList<int> TEBeyanListesiModeli::IsaretliDugumler() const
{
    QList<int> sonuc;
    for (int d : GorunumSirasi())
        if (fDugumler.at(d).Isaretli)
            sonuc.append(d);
    return sonuc;
}

int TEBeyanListesiModeli::Dugum(const QModelIndex &indeks) const
{
    return indeks.isValid() && indeks.model() == this ? int(indeks.internalId()) : -1;
}

QModelIndex TEBeyanListesiModeli::Indeks(int dugum, int kolon) const
{
    if (dugum < 0 || dugum >= fDugumler.size())
        return {};
    const int ust = fDugumler.at(dugum).Ust;
    const QList<int> &kardesler = ust < 0 ? fUstler : fDugumler.at(ust).Cocuklar;
    return createIndex(int(kardesler.indexOf(dugum)), kolon, quintptr(dugum));
}

void TEBeyanListesiModeli::DugumDegisti(int dugum)
{
    Q_EMIT dataChanged(Indeks(dugum, 0), Indeks(dugum, ekKolonSayisi - 1));
}

void TAcilanKombo::showPopup()
{
    if (AcilmadanOnce)
        AcilmadanOnce();
    QComboBox::showPopup();
}

// ---- The screen ----

TGib_EBeyan_Yonetimi::TGib_EBeyan_Yonetimi(QWidget *sahip)
    : QWidget(sahip), fUi(std::make_unique<Ui::TGib_EBeyan_Yonetimi>())
{
    fUi->setupUi(this);
    setObjectName(u"Gib_EBeyan_Yonetimi"_s);
    fModel = new TEBeyanListesiModeli(this);
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporListesi->setObjectName(u"frxListe"_s);
    auto *siralama = new QSortFilterProxyModel(this);
    siralama->setSourceModel(fModel);
    siralama->setSortCaseSensitivity(Qt::CaseInsensitive);
    siralama->setSortLocaleAware(true);
    fUi->tvListe->setModel(siralama);
    fUi->tvListe->sortByColumn(-1, Qt::AscendingOrder);
    for (int k = ekGorunurKolonSayisi; k < ekKolonSayisi; ++k)
        fUi->tvListe->setColumnHidden(k, true);
    fUi->tvListe->header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(fUi->tvListe, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) {
        const QModelIndex k = KaynakIndeks(i);
        DugumuGoruntule(fModel->Dugum(k), k.column());
    });

    VelnaForm1 = CalismaEkraniDenetcisi(this, u"E-BEYAN YÖNETİMİ"_s, u"E-Beyan Yönetimi"_s);
    TIslemler *islemler = VelnaForm1->Islemler();
    const TIslemOzellikleri bekleme = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioAnimasyon) |
                                      IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioDurum);

    islemler->Hazirla->setAciklama(u"Hazırlanıyor.."_s);
    islemler->Hazirla->Ozellikler = IslemOzelligi(ioAnimasyon) | IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati);
    islemler->Hazirla->SQLThread = true;
    islemler->Hazirla->FormuKilitle = true;
    islemler->Hazirla->OnBasla = [this](bool &) { AramaPaneliniKapat(fUi->tvListe); };
    islemler->Hazirla->OnGerceklestir = [this] { EBeyanListesiniYenile(VelnaForm1->Islemler()->Hazirla); };
    islemler->Hazirla->OnSonlandir = [this] {
        if (VelnaForm1->Islemler()->Hazirla->Tamamlandi)
            BekleyenBeyanIpucuGoster();
    };
    islemler->Yazdir->OnGerceklestir = [this] {
        TRaporYazdirmaIstegi istek;
        istek.RaporDosyasi = u"EBeyanListesi.fr3"_s;
        istek.RaporAdi = u"E-BEYAN LİSTESİ"_s;
        istek.SonRaporuTemizle = true;
        const bool paket = fUi->aGoruntulenecek->currentIndex() == 1;
        istek.Degiskenler = {
            {u"RaporAdi"_s, paket ? u"E-BEYAN YÖNETİMİ - PAKET İÇERİĞİ"_s : u"E-BEYAN YÖNETİMİ - BEYANNAME LİSTESİ"_s},
            {u"BeyannameTuru"_s, paket ? u"-"_s : fUi->aBeyanTuru->currentText()},
            {u"PaketAdi"_s, paket ? fUi->aPaket->currentText() : u"-"_s},
            {u"Durum"_s, paket ? u"-"_s : fUi->aDurum->currentText()},
            {u"VerilisDonemi"_s, TarihiKisaMetneCevir(fUi->aDonem->Baslangic().date()) + u'-' +
                                     TarihiKisaMetneCevir(fUi->aDonem->Bitis().date())},
            {u"RaporTarihi"_s, GibRaporDonemi(fUi->aDonem->Baslangic().date(), fUi->aDonem->Bitis().date())}};
        // The design lays out the declarations of the list model in their display order, by field.
        istek.DegiskenDoldur = [this] {
            if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
                fRaporListesi->SetModel(fModel, EBeyanRaporAlanlari());
                r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
            }
        };
        RaporuYazdir(istek);
    };
    islemler->InterneteGonder->Ozellikler = IslemOzelligi(ioSonuc) | bekleme;
    islemler->InterneteGonder->FormuKilitle = true;
    islemler->InterneteGonder->OnBasla = [this](bool &onay) {
        onay = false;
        for (int d : fModel->IsaretliDugumler())
            onay = onay || fModel->Beyan(d).Durum == bdGonderilecek;
        if (!onay)
            Dikkat(u"Gönderilecek beyannameleri seçiniz."_s);
    };
    islemler->InterneteGonder->OnGerceklestir = [this] { gonder(); };
    islemler->InterneteGonder->OnSonlandir = [this] {
        if (VelnaForm1->Islemler()->InterneteGonder->Tamamlandi)
            BekleyenBeyanIpucuGoster();
    };
    islemler->Bul->OnGerceklestir = [this] { GridAramaPaneliniAc(fUi->tvListe); };

    const auto ozel = [this](TOzelIslem *&islem, const char *ad, const QString &aciklama, const char *aksiyonAdi,
                             const QString &baslik, const QString &kategori, auto is) {
        islem = new TOzelIslem(this);
        islem->setObjectName(QString::fromLatin1(ad));
        islem->setAciklama(aciklama);
        islem->OnGerceklestir = is;
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(aksiyonAdi));
        a->setProperty(AksiyonKategorisi, kategori);
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        islem->Aksiyon = a;
        addAction(a);
    };
    const QString diger = u"Diğer İşlemler"_s, isaret = u"İşaretleme Seçenekleri"_s, gibKomutlari = u"Gib Komutları"_s,
                  yazdirma = u"Yazdır"_s;
    ozel(islemEslestir, "islemEslestir", u"Eşleştir"_s, "actEslestir", u"GİB ile Eşleştir"_s, diger,
         [this] { eslestir(); });
    ozel(islemSecilenleriIsaretle, "islemSecilenleriIsaretle", u"Seçilenleri İşaretle"_s, "actSecilenleriIsaretle",
         u"S&eçilenleri İşaretle"_s, isaret, [this] {
             QSet<int> secili;
             for (const QModelIndex &i : fUi->tvListe->selectionModel()->selectedRows())
                 secili.insert(fModel->Dugum(KaynakIndeks(i)));
             isaretle([&secili](int d, bool m) { return secili.contains(d) ? !m : m; }, false);
         });
    ozel(islemTumunuIsaretle, "islemTumunuIsaretle", u"Tümünü İşaretle"_s, "actTumunuIsaretle", u"&Tümünü İşaretle"_s,
         isaret, [this] { isaretle([](int, bool) { return true; }, true); });
    ozel(islemTumIsaretleriKaldir, "islemTumIsaretleriKaldir", u"Tüm İşaretleri Kaldır"_s, "actTumIsaretleriKaldir",
         u"Tüm İşaretleri &Kaldır"_s, isaret, [this] { isaretle([](int, bool) { return false; }, false); });
    ozel(islemSecimiTersineCevir, "islemSecimiTersineCevir", u"Diğerlerini İşaretle"_s, "actSecimiTersineCevir",
         u"Seçimi &Tersine Çevir"_s, isaret, [this] { isaretle([](int, bool m) { return !m; }, true); });
    ozel(islemOnayla, "islemOnayla", u"Beyan Onayla"_s, "actOnayla", u"Onayla"_s, gibKomutlari, [this] { onayla(); });
    ozel(islemIptal, "islemIptal", u"Beyan İptal"_s, "actIptal", u"İptal"_s, gibKomutlari, [this] { iptal(); });
    ozel(islemBeyannameleriYazdir, "islemBeyannameleriYazdir", u"Beyannameleri Yazdır"_s, "actBeyannameleriYazdir",
         u"Beyannameleri Yazdır"_s, yazdirma, [this] { yazdir(false); });
    ozel(islemTahakkuklariYazdir, "islemTahakkuklariYazdir", u"Tahakkukları Yazdır"_s, "actTahakkuklariYazdir",
         u"Tahakkukları Yazdır"_s, yazdirma, [this] { yazdir(true); });
    ozel(islemBeyannameleriIndir, "islemBeyannameleriIndir", u"Beyan ve Tahakkukları İndir"_s, "actBeyannameleriIndir",
         u"İşaretlenenleri Tekrar İndir"_s, diger,
         [this] { BelgeleriIndir(fBeyanIndirGib.get(), islemBeyannameleriIndir, false, true); });
    ozel(islemBDPGonder, "islemBDPGonder", u"BDP'ye Gönder"_s, "actBDPGonder", u"BDP'ye Gönder"_s, diger,
         [this] { bdpGonder(); });
    ozel(islemEBeyanSitesi, "islemEBeyanSitesi", u"E-Beyan Sitesi"_s, "actEBeyanSitesi", u"E-Beyan Sitesine Git"_s,
         diger, [] {});

    for (TOzelIslem *i : {islemEslestir, islemOnayla, islemIptal, islemBeyannameleriYazdir, islemTahakkuklariYazdir,
                          islemBeyannameleriIndir, islemBDPGonder}) {
        i->Ozellikler = bekleme;
        i->SQLThread = true;
        i->ProcessMessages = i != islemEslestir;
    }
    for (TOzelIslem *i :
         {islemEslestir, islemBeyannameleriYazdir, islemTahakkuklariYazdir, islemBeyannameleriIndir, islemBDPGonder})
        i->FormuKilitle = true;
    islemBeyannameleriIndir->Ozellikler |= IslemOzelligi(ioSonuc);
    islemBDPGonder->Ozellikler |= IslemOzelligi(ioSonuc);

    const auto isaretliGerekli = [this](const QString &mesaj) {
        return [this, mesaj](bool &onay) {
            onay = !fModel->IsaretliDugumler().isEmpty();
            if (!onay)
                Dikkat(mesaj);
        };
    };
    islemIptal->OnBasla = isaretliGerekli(u"İptal edilecek beyannameleri seçiniz."_s);
    islemOnayla->OnBasla = isaretliGerekli(u"Onaylanacak beyannameleri seçiniz."_s);
    islemBDPGonder->OnBasla = isaretliGerekli(u"BDP'ye gönderilecek beyannameleri seçiniz."_s);
    for (bool tahakkuk : {false, true}) {
        TOzelIslem *islem = tahakkuk ? islemTahakkuklariYazdir : islemBeyannameleriYazdir;
        islem->OnBasla = [this, tahakkuk](bool &onay) {
            onay = !fModel->IsaretliDugumler().isEmpty();
            if (!onay) {
                Dikkat(tahakkuk ? u"Yazdırılmak üzere herhangi bir tahakkuk işaretlenmediğinden işleme devam "
                                  "edilemiyor."_s
                                : u"Yazdırılmak üzere herhangi bir beyanname işaretlenmediğinden işleme devam "
                                  "edilemiyor."_s);
                return;
            }
            fYazici = std::make_unique<QPrinter>(QPrinter::HighResolution);
            QPrintDialog d(fYazici.get(), this);
            d.setObjectName(u"EBeyanYazdir"_s);
            onay = ModalGoster(&d) == QDialog::Accepted;
        };
        islem->OnSonlandir = [this] { fYazici.reset(); };
    }
    islemBeyannameleriIndir->OnBasla = [this](bool &onay) {
        onay = !fModel->IsaretliDugumler().isEmpty();
        if (!onay) {
            Dikkat(u"İndirilmek üzere herhangi bir beyanname işaretlenmediğinden işleme devam edilemiyor."_s);
            return;
        }
        fBeyanIndirGib = muhasebeciBaglantisi(u"Beyan/Tahakkuk İndir"_s);
        onay = fBeyanIndirGib != nullptr;
    };
    islemBeyannameleriIndir->OnSonlandir = [this] {
        if (fBeyanIndirGib && fBeyanIndirGib->fBaglandi)
            fBeyanIndirGib->GuvenliCikis();
        fBeyanIndirGib.reset();
    };
    islemEBeyanSitesi->OnBasla = [this](bool &) { eBeyanSitesi(); };

    for (QLabel *l : AdetEtiketleri())
        l->installEventFilter(this);
    const qint32 durumlar[] = {bdTumu, bdHazirlanacak, bdGonderilecek, bdOnayBekliyor, bdOnaylandi, bdHatali};
    for (int i = 0; i < 6; ++i)
        AdetEtiketleri().at(i)->setProperty("Durum", durumlar[i]);

    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { FirmaDegisti(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] {
        fUi->aDonem->CalismaDoneminiGuncelle();
        ListeyiTemizle();
    };
    FormCreate();
}

TGib_EBeyan_Yonetimi::~TGib_EBeyan_Yonetimi() = default;

QTreeView *TGib_EBeyan_Yonetimi::Liste() const
{
    return fUi->tvListe;
}

QList<QLabel *> TGib_EBeyan_Yonetimi::AdetEtiketleri() const
{
    return {fUi->lblToplam,       fUi->lblHazirlanacak, fUi->lblGonderilecek,
            fUi->lblOnayBekleyen, fUi->lblOnayli,       fUi->lblHatali};
}

void TGib_EBeyan_Yonetimi::FormCreate()
{
    fOlayKilidi = true;
    fUi->aGoruntulenecek->addItem(u"Beyanname"_s, 0);
    fUi->aGoruntulenecek->addItem(u"Paket"_s, 1);
    const QPair<QString, int> durumlar[] = {
        {u"Tümü"_s, bdTumu},     {u"Hazırlanacak"_s, bdHazirlanacak},  {u"Gönderilecek"_s, bdGonderilecek},
        {u"Hatalı"_s, bdHatali}, {u"Onay Bekliyor"_s, bdOnayBekliyor}, {u"Onaylandı"_s, bdOnaylandi},
        {u"İptal"_s, bdIptal}};
    for (const auto &d : durumlar)
        fUi->aDurum->addItem(d.first, d.second);
    fUi->aFirma->addItem(u"Tüm Firmalar"_s, 0);
    fUi->aFirma->addItem(u"Çalışılan Firma"_s, 1);
    fUi->aDonem->setDonemler(
        TarihAraligiDonemleri({tadAylar, tadCalismaDonemi, tadBugun, tadBulundugumuzAy, tadOzelTarih}));
    fUi->aDonem->setDonem(tadBulundugumuzAy);
    fUi->aPaket->AcilmadanOnce = [this] { PaketListesiniDoldur(); };
    fUi->lblPaket->hide();
    fUi->aPaket->hide();
    fUi->grpAdetler->hide();
    islemOnayla->Aksiyon->setVisible(false);
    islemIptal->Aksiyon->setVisible(false);
    fOlayKilidi = false;

    connect(fUi->aBeyanTuru, &QComboBox::currentIndexChanged, this, [this] {
        if (!fOlayKilidi)
            ListeyiTemizle();
    });
    connect(fUi->aDurum, &QComboBox::currentIndexChanged, this, [this] {
        if (fOlayKilidi)
            return;
        OnayIptalGorunurlugu();
        ListeyiTemizle();
    });
    connect(fUi->aGoruntulenecek, &QComboBox::currentIndexChanged, this, [this] {
        if (!fOlayKilidi)
            aGoruntulenecekDegisti();
    });
    connect(fUi->aPaket, &QComboBox::currentIndexChanged, this, [this] {
        if (!fOlayKilidi)
            ListeyiTemizle();
    });
    connect(fUi->aFirma, &QComboBox::currentIndexChanged, this, [this] {
        if (!fOlayKilidi)
            ListeyiTemizle();
    });
    fUi->aDonem->OnChange = [this](QObject *) {
        if (fOlayKilidi)
            return;
        ListeyiTemizle();
        BeyanTurleriniDoldur();
    };

    FirmaDegisti();
    BeyanTurleriniDoldur();
}

void TGib_EBeyan_Yonetimi::BeyanTurleriniDoldur()
{
    const QString onceki = BeyanKodu();
    const bool kilit = fOlayKilidi;
    fOlayKilidi = true;
    QComboBox *k = fUi->aBeyanTuru;
    k->clear();
    const QPair<const char *, const char *> turler[] = {{"", "Tüm Beyannameler"},
                                                        {"KDV1", "Katma Değer Vergisi 1"},
                                                        {"KDV2", "Katma Değer Vergisi 2"},
                                                        {"FORMBA", "Form BA"},
                                                        {"FORMBS", "Form BS"},
                                                        {"MUHSGK", "Muhtasar Prim Hizmet"},
                                                        {"MUH", "Muhtasar"},
                                                        {"KGECICI", "Kurum Geçici Vergi"},
                                                        {"GGECICI", "Gelir Geçici Vergi"},
                                                        {"GELIR", "Gelir Vergisi"},
                                                        {"KURUMLAR", "Kurumlar Vergisi"},
                                                        {"GMSI", "Gayrimenkul Sermaye İratları"},
                                                        {"OTV1", "Özel Tüketim Vergisi 1"},
                                                        {"OTV2B", "Özel Tüketim Vergisi 2B"},
                                                        {"OTV3A", "Özel Tüketim Vergisi 3A"},
                                                        {"OTV3B", "Özel Tüketim Vergisi 3B"},
                                                        {"OTV3C", "Özel Tüketim Vergisi 3C"},
                                                        {"OTV4", "Özel Tüketim Vergisi 4"},
                                                        {"OTV6", "Özel Tüketim Vergisi 6"}};
    const QDate baslangic = fUi->aDonem->Baslangic().date();
    for (const auto &t : turler) {
        const QString kod = QString::fromLatin1(t.first);
        if (kod == u"MUHSGK"_s && !(baslangic.isValid() && baslangic >= QDate(2018, 8, 1)))
            continue;
        k->addItem(QString::fromUtf8(t.second), kod);
    }
    k->setCurrentIndex(std::max(0, k->findData(onceki)));
    fOlayKilidi = kilit;
}

bool TGib_EBeyan_Yonetimi::MuhasebeciFirmadaMi() const
{
    return Firma.GercekKod.trimmed() == Firma.Muhasebeci.FirmaKodu.trimmed();
}

void TGib_EBeyan_Yonetimi::FirmaDegisti()
{
    fUi->aDonem->CalismaDoneminiGuncelle();
    const bool kilit = fOlayKilidi;
    fOlayKilidi = true;
    const bool muhasebeci = MuhasebeciFirmadaMi();
    fUi->aFirma->setCurrentIndex(muhasebeci ? 0 : 1);
    fUi->aFirma->setEnabled(muhasebeci);
    fUi->grpUyari->setVisible(!muhasebeci);
    fOlayKilidi = kilit;
    ListeyiTemizle();
}

void TGib_EBeyan_Yonetimi::aGoruntulenecekDegisti()
{
    const bool paket = fUi->aGoruntulenecek->currentIndex() == 1;
    fOlayKilidi = true;
    fUi->lblBeyanTuru->setVisible(!paket);
    fUi->aBeyanTuru->setVisible(!paket);
    fUi->lblDurum->setVisible(!paket);
    fUi->aDurum->setVisible(!paket);
    fUi->lblPaket->setVisible(paket);
    fUi->aPaket->setVisible(paket);
    if (paket)
        fUi->aDurum->setCurrentIndex(fUi->aDurum->findData(bdTumu));
    else
        fUi->aPaket->clear();
    fOlayKilidi = false;
    OnayIptalGorunurlugu();
    ListeyiTemizle();
}

void TGib_EBeyan_Yonetimi::OnayIptalGorunurlugu()
{
    const bool gorunur = fUi->aGoruntulenecek->currentIndex() == 1 || DurumFiltresi() == bdOnayBekliyor;
    islemOnayla->Aksiyon->setVisible(gorunur);
    islemIptal->Aksiyon->setVisible(gorunur);
}

qint32 TGib_EBeyan_Yonetimi::DurumFiltresi() const
{
    const QVariant d = fUi->aDurum->currentData();
    return d.isValid() ? d.toInt() : bdTumu;
}

QString TGib_EBeyan_Yonetimi::BeyanKodu() const
{
    return fUi->aBeyanTuru->currentData().toString();
}

TBeyanListesiKriterleri TGib_EBeyan_Yonetimi::Kriterler() const
{
    TBeyanListesiKriterleri k;
    k.CalisilanFirma = fUi->aFirma->currentIndex() == 1;
    k.DonemBaslangic = fUi->aDonem->Baslangic().date();
    k.DonemBitis = fUi->aDonem->Bitis().date();
    const bool paket = fUi->aGoruntulenecek->currentIndex() == 1;
    k.BeyanKodu = paket ? QString() : BeyanKodu();
    k.PaketGUID = paket ? fUi->aPaket->currentData().toString() : QString();
    return k;
}

void TGib_EBeyan_Yonetimi::ListeyiTemizle()
{
    fModel->Temizle();
    Adetler = TAdetler();
    fUi->grpAdetler->hide();
}

void TGib_EBeyan_Yonetimi::EBeyanListesiniYenile(TIslem *Islem)
{
    fUi->tvListe->setUpdatesEnabled(false);
    try {
        EBeyanListesiniDoldur(Islem);
    } catch (...) {
        fUi->tvListe->setUpdatesEnabled(true);
        throw;
    }
    Adetler = AdetleriHesapla(fModel->Liste());
    adetleriGoster();
    fUi->grpAdetler->show();
    fUi->tvListe->setUpdatesEnabled(true);
}

void TGib_EBeyan_Yonetimi::ListeyiGoster(const TBeyanListesi &Liste)
{
    listeyiYerlestir(Liste, -1);
    Adetler = AdetleriHesapla(fModel->Liste());
    adetleriGoster();
    fUi->grpAdetler->show();
}

void TGib_EBeyan_Yonetimi::EBeyanListesiniDoldur(TIslem *Islem)
{
    const QList<int> oncekiSira = fModel->GorunumSirasi();
    const int odak = int(oncekiSira.indexOf(fModel->Dugum(KaynakIndeks(fUi->tvListe->currentIndex()))));
    fModel->Temizle();
    TBeyanListesi liste;
    QPointer<TIslem> islem = Islem;
    BeyanListesiHazirla(liste, Kriterler(), [islem] {
        if (islem)
            islem->Ilerle();
    });
    listeyiYerlestir(liste, odak);
}

void TGib_EBeyan_Yonetimi::listeyiYerlestir(const TBeyanListesi &liste, int odak)
{
    fModel->Doldur(liste, DurumFiltresi());
    fUi->tvListe->expandAll();
    const QList<int> sira = fModel->GorunumSirasi();
    if (odak >= 0 && odak < sira.size()) {
        auto *vekil = qobject_cast<QAbstractProxyModel *>(fUi->tvListe->model());
        const QModelIndex k = fModel->Indeks(sira.at(odak));
        fUi->tvListe->setCurrentIndex(vekil ? vekil->mapFromSource(k) : k);
    }
}

void TGib_EBeyan_Yonetimi::adetleriGoster()
{
    fUi->lblToplam->setText(Adetler.ToplamMetni());
    fUi->lblHazirlanacak->setText(Adetler.HazirlanacakMetni());
    fUi->lblGonderilecek->setText(Adetler.GonderilecekMetni());
    fUi->lblOnayBekleyen->setText(Adetler.OnayBekleyenMetni());
    fUi->lblOnayli->setText(Adetler.OnayliMetni());
    fUi->lblHatali->setText(Adetler.HataliMetni());
}

void TGib_EBeyan_Yonetimi::BekleyenBeyanIpucuGoster()
{
    fIpucu = 0;
    QLabel *etiket = nullptr;
    QString metin;
    if (Adetler.OnayBekleyen > 0 && DurumFiltresi() != bdOnayBekliyor) {
        fIpucu = 1;
        etiket = fUi->lblOnayBekleyen;
        metin = u"Onay bekleyen beyannameleriniz var !\n\nOnaylama işlemine başlamak için tıklayınız.."_s;
    } else if (Adetler.Gonderilecek > 0 && DurumFiltresi() != bdGonderilecek) {
        fIpucu = 2;
        etiket = fUi->lblGonderilecek;
        metin = u"Gönderilmeyi bekleyen beyannameleriniz var !\n\nGönderim işlemine başlamak için tıklayınız.."_s;
    }
    if (!etiket)
        return;
    IpucuBalonuGoster(QString(), metin, false, 0, etiket);
    // A click anywhere on the callout, its text or picture included, filters by its counter.
    if (QWidget *balon = SonIpucuBalonu()) {
        balon->installEventFilter(this);
        for (QWidget *w : balon->findChildren<QWidget *>())
            w->installEventFilter(this);
    }
}

bool TGib_EBeyan_Yonetimi::eventFilter(QObject *nesne, QEvent *olay)
{
    QWidget *balon = SonIpucuBalonu();
    const auto balonda = [balon](QObject *n) {
        for (; balon && n; n = n->parent())
            if (n == balon)
                return true;
        return false;
    };
    if (olay->type() == QEvent::MouseButtonPress && fIpucu != 0 && balonda(nesne)) {
        const qint32 durum = fIpucu == 1 ? bdOnayBekliyor : bdGonderilecek;
        fIpucu = 0;
        QMetaObject::invokeMethod(
            this, [this, durum] { DurumaGoreListele(durum); }, Qt::QueuedConnection);
    } else if (olay->type() == QEvent::MouseButtonRelease) {
        if (auto *l = qobject_cast<QLabel *>(nesne); l && AdetEtiketleri().contains(l)) {
            DurumaGoreListele(l->property("Durum").toInt());
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TGib_EBeyan_Yonetimi::DurumaGoreListele(qint32 Durum)
{
    fOlayKilidi = true;
    fUi->aDurum->setCurrentIndex(std::max(0, fUi->aDurum->findData(Durum)));
    fOlayKilidi = false;
    OnayIptalGorunurlugu();
    VelnaForm1->Hazirla();
}

void TGib_EBeyan_Yonetimi::PaketListesiniDoldur()
{
    const bool kilit = fOlayKilidi;
    fOlayKilidi = true;
    fUi->aPaket->clear();
    TVeritabani *vt = BagliVeritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT GONDERIM_ZAMANI, BEYAN_KODU, KULLANICI_ADI, PAKET_GUID FROM PEL_BYN_PAKETLER "
             "WHERE MUH_FIRMA_KODU = :MUH AND GONDERIM_ZAMANI >= :BAS AND GONDERIM_ZAMANI <= :BIT "
             "ORDER BY GONDERIM_ZAMANI DESC"_s);
    const QDateTime simdi = QDateTime::currentDateTime();
    s.ParamByName(u"MUH"_s).SetValue(MuhasebeciKodu());
    s.ParamByName(u"BAS"_s).SetValue(simdi.addSecs(-168 * 3600));
    s.ParamByName(u"BIT"_s).SetValue(simdi);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QDateTime zaman = s.Value(0).toDateTime();
        const QString metin = TarihiKisaMetneCevir(zaman.date()) + u' ' + zaman.time().toString(u"HH:mm:ss"_s) +
                              u" - "_s + s.Value(1).toString().trimmed() + u" - "_s + s.Value(2).toString().trimmed();
        const QVariant g = s.Value(3);
        const QUuid guid = g.metaType().id() == QMetaType::QUuid ? g.toUuid() : QUuid::fromRfc4122(g.toByteArray());
        fUi->aPaket->addItem(metin, guid.toString(QUuid::WithBraces).toUpper());
    }
    fUi->aPaket->setCurrentIndex(-1);
    fOlayKilidi = kilit;
}

void TGib_EBeyan_Yonetimi::isaretle(const std::function<bool(int, bool)> &yeni, bool sadeceUstSeviye)
{
    for (int d = 0; d < fModel->DugumSayisi(); ++d)
        if (!sadeceUstSeviye || fModel->UstSeviyede(d))
            fModel->IsaretAta(d, yeni(d, fModel->Isaretli(d)));
}

std::unique_ptr<TGib> TGib_EBeyan_Yonetimi::muhasebeciBaglantisi(const QString &islemAciklamasi, bool muhasebeciSifresi)
{
    auto gib = std::make_unique<TGib>();
    if (!gib->Baglan(MuhasebeciKodu(), Firma.Yil, muhasebeciSifresi, islemAciklamasi))
        return nullptr;
    return gib;
}

// ---- Documents ----

void TGib_EBeyan_Yonetimi::BelgeleriIndir(TGib *Gib, TIslem *Islem, bool KayitliOlanlariAtla, bool SadeceIsaretliler)
{
    const QList<int> sira = fModel->GorunumSirasi();
    const QList<int> isaretliler = fModel->IsaretliDugumler();
    if (Islem)
        Islem->setIlerlemeSayisi(SadeceIsaretliler ? isaretliler.size() : sira.size());
    int adim = 0;
    for (int d : sira) {
        if (Islem && !Islem->DevamEdiyor())
            break;
        if (SadeceIsaretliler && !fModel->Isaretli(d))
            continue;
        if (Islem)
            Islem->Ilerle(u"İndiriliyor.."_s, true, adim);
        ++adim;
        const qint32 durum = fModel->Beyan(d).Durum;
        bool tamam = true;
        if (durum == bdOnayBekliyor || durum == bdOnaylandi)
            tamam = SatirBeyannamesiniIndir(Gib, d, KayitliOlanlariAtla);
        if (durum == bdOnaylandi)
            tamam = SatirTahakkukunuIndir(Gib, d, KayitliOlanlariAtla) && tamam;
        if (!tamam) {
            if (Islem)
                Islem->Iptal();
            break;
        }
    }
}

bool TGib_EBeyan_Yonetimi::SatirBeyannamesiniIndir(TGib *Gib, int Dugum, bool Atla)
{
    return belgeIndir(Gib, Dugum, false, Atla);
}

bool TGib_EBeyan_Yonetimi::SatirTahakkukunuIndir(TGib *Gib, int Dugum, bool Atla)
{
    return belgeIndir(Gib, Dugum, true, Atla);
}

bool TGib_EBeyan_Yonetimi::belgeIndir(TGib *gib, int dugum, bool tahakkuk, bool atla)
{
    if (dugum < 0 || dugum >= fModel->DugumSayisi() || !gib)
        return false;
    TBeyan &b = fModel->Beyan(dugum);
    const QUuid guid(b.BeyanGUID.trimmed());
    if (b.BeyanGUID.trimmed().isEmpty())
        return false;
    if (atla && (tahakkuk ? b.ThkIndirilmis : b.BynIndirilmis))
        return true;
    if (!gib->fBaglandi)
        gib->Baglan(MuhasebeciKodu(), Firma.Yil, false, tahakkuk ? u"Tahakkuk İndir"_s : u"Beyanname İndir"_s);
    if (!gib->fBaglandi)
        return false;
    QByteArray veri;
    QBuffer akis(&veri);
    akis.open(QIODevice::ReadWrite);
    const bool indi =
        tahakkuk ? gib->TahakkukIndir(b.TahakkukOID, b.BeyannameOID, &akis) : gib->BeyanIndir(b.BeyannameOID, &akis);
    if (!indi)
        return false;
    if (!guid.isNull()) {
        QString vergiNo, tcNo;
        NumaralariAyir(b, vergiNo, tcNo);
        akis.seek(0);
        GibBelgesiniDosyalaraKaydet(tahakkuk ? kTahakkuk : kBeyanname, 1, &akis, b.BeyanKodu, guid, b.FirmaKodu,
                                    b.Unvan, vergiNo, tcNo, b.DonemBaslangicAy, b.DonemBaslangicYil, b.DonemBitisAy,
                                    b.DonemBitisYil, quint16(b.Dilim), b.BeyanGonderimYili, b.BeyanGonderimAyi);
        (tahakkuk ? b.ThkIndirilmis : b.BynIndirilmis) = true;
        fModel->DugumDegisti(dugum);
    }
    return true;
}

void TGib_EBeyan_Yonetimi::DugumuGoruntule(int Dugum, int Kolon)
{
    if (Dugum < 0)
        return;
    if (Kolon == ekByn)
        belgeyiGoster(Dugum, false);
    else if (Kolon == ekThk)
        belgeyiGoster(Dugum, true);
    else if (Kolon == ekMesaj)
        MesajlariGoster(Dugum);
}

void TGib_EBeyan_Yonetimi::belgeyiGoster(int dugum, bool tahakkuk)
{
    const TBeyan b = fModel->Beyan(dugum);
    if (b.BeyanGUID.trimmed().isEmpty())
        return;
    const QString tur = tahakkuk ? kTahakkuk : kBeyanname;
    const QUuid guid(b.BeyanGUID.trimmed());
    const auto oku = [&](QByteArray &veri) {
        const TKumSaatiKorumasi kumSaati;
        veri.clear();
        QBuffer akis(&veri);
        akis.open(QIODevice::ReadWrite);
        QString ad;
        return KayitliDosyaAl(tur, 1, guid, ad, &akis) && !veri.isEmpty();
    };
    QByteArray veri;
    bool bulundu = oku(veri);
    if (!bulundu) {
        // Never downloaded: fetched and stored first, then shown from the store.
        TGib gib;
        try {
            belgeIndir(&gib, dugum, tahakkuk, false);
        } catch (const std::exception &e) {
            if (gib.fBaglandi)
                gib.GuvenliCikis();
            Dikkat(QString::fromUtf8(e.what()));
            return;
        }
        if (gib.fBaglandi)
            gib.GuvenliCikis();
        bulundu = oku(veri);
    }
    if (!bulundu)
        return;
    QString vergiNo, tcNo;
    NumaralariAyir(b, vergiNo, tcNo);
    const QString ad = EBeyannameDosyaAdi(tur, b.BeyanKodu, b.DonemBaslangicAy, b.Dilim, b.Unvan, b.FirmaKodu, tcNo,
                                          vergiNo, b.DonemBitisYil, b.DonemBitisAy, b.DonemBaslangicYil);
    PDFGoster(veri, ad + u".pdf"_s);
}

void TGib_EBeyan_Yonetimi::MesajlariGoster(int Dugum)
{
    if (Dugum < 0 || !fModel->Beyan(Dugum).MesajVar)
        return;
    const QString oid = fModel->Beyan(Dugum).BeyannameOID;
    KumSaatiAc();
    TGibMesajGoruntulemeSonucu sonuc;
    std::unique_ptr<TGib> gib;
    try {
        gib = muhasebeciBaglantisi(u"Tahakkuk İndir"_s);
        if (gib)
            sonuc = gib->MesajGoruntule(oid);
    } catch (const std::exception &e) {
        sonuc.Basarili = false;
        sonuc.Mesaj = QString::fromUtf8(e.what());
    }
    if (gib && gib->fBaglandi)
        gib->GuvenliCikis();
    KumSaatiKapat();
    if (!gib)
        return;
    if (sonuc.Basarili) {
        const QStringList satirlar = sonuc.Mesaj.split(u'\n');
        MesajKutusuGoster(u"Gelir İdaresi tarafından "_s + oid +
                              u" referans numaralı beyannameye ilişkin aşağıdaki mesajlar alınmıştır."_s,
                          u"GİB MESAJI"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam, &satirlar);
    } else {
        Dikkat(sonuc.Mesaj);
    }
}

void TGib_EBeyan_Yonetimi::yazdir(bool tahakkuk)
{
    TOzelIslem *islem = tahakkuk ? islemTahakkuklariYazdir : islemBeyannameleriYazdir;
    const QList<int> isaretliler = fModel->IsaretliDugumler();
    islem->setIlerlemeSayisi(isaretliler.size());
    int adim = 0;
    for (int d : isaretliler) {
        if (!islem->DevamEdiyor() || !fYazici)
            break;
        islem->Ilerle(QString(), true, adim++);
        const QString guidMetni = fModel->Beyan(d).BeyanGUID.trimmed();
        if (guidMetni.isEmpty())
            continue;
        QByteArray veri;
        QBuffer akis(&veri);
        akis.open(QIODevice::ReadWrite);
        QString ad;
        if (!KayitliDosyaAl(tahakkuk ? kTahakkuk : kBeyanname, 1, QUuid(guidMetni), ad, &akis) || veri.isEmpty())
            continue;
        PDFYazdir(veri, *fYazici);
    }
}

// ---- Commands of the tax office ----

void TGib_EBeyan_Yonetimi::gibdenYenile(TGib *gib, TIslem *islem)
{
    fOlayKilidi = true;
    fUi->aDurum->setCurrentIndex(std::max(0, fUi->aDurum->findData(bdTumu)));
    fOlayKilidi = false;
    OnayIptalGorunurlugu();
    QPointer<TIslem> i = islem;
    const TBeyanListesiKriterleri k = Kriterler();
    GibBeyanlariniGuncelle(
        gib, k.DonemBaslangic, k.DonemBitis, k.BeyanKodu,
        [i] {
            if (i)
                i->Ilerle();
        },
        [this, i](TGib *) { EBeyanListesiniYenile(i); });
}

void TGib_EBeyan_Yonetimi::iptal()
{
    const TKumSaatiKorumasi kumSaati;
    const std::unique_ptr<TGib> gib = muhasebeciBaglantisi(u"Beyanname iptal"_s);
    if (!gib)
        return;
    const TGibSorguKorumasi cikis(gib.get(), nullptr);
    const QList<int> isaretliler = fModel->IsaretliDugumler();
    islemIptal->setIlerlemeSayisi(isaretliler.size());
    int adim = 0;
    for (int d : isaretliler) {
        if (!islemIptal->DevamEdiyor())
            break;
        islemIptal->Ilerle(QString(), true, adim++);
        if (fModel->Beyan(d).Durum == bdOnayBekliyor)
            gib->BeyanIptal(fModel->Beyan(d).BeyannameOID);
    }
    gibdenYenile(gib.get(), islemIptal);
}

void TGib_EBeyan_Yonetimi::onayla()
{
    std::unique_ptr<TGib> gib = muhasebeciBaglantisi(u"Beyanname Onayla"_s);
    if (!gib)
        return;
    QStringList hatalar;
    {
        // logged out before the results are shown, whatever way the work ends
        const TGibSorguKorumasi cikis(gib.get(), nullptr);
        const QList<int> isaretliler = fModel->IsaretliDugumler();
        islemOnayla->setIlerlemeSayisi(isaretliler.size());
        int adim = 0;
        for (int d : isaretliler) {
            if (!islemOnayla->DevamEdiyor())
                break;
            islemOnayla->Ilerle(QString(), true, adim++);
            const TBeyan &b = fModel->Beyan(d);
            if (b.Durum != bdOnayBekliyor)
                continue;
            const TGibBeyanOnaySonucu s = gib->BeyanOnayla(b.BeyannameOID, b.BeyanKodu);
            if (!s.Basarili)
                hatalar << b.BeyanKodu + u" - "_s + b.Unvan + u" : "_s + s.Mesaj;
        }
        gibdenYenile(gib.get(), islemOnayla);
    }
    if (!hatalar.isEmpty())
        MesajKutusuGoster(u"Aşağıdaki beyannameler onaylanamadı."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}),
                          dgTamam, &hatalar);
}

void TGib_EBeyan_Yonetimi::eslestir()
{
    QPointer<TIslem> i = islemEslestir;
    const TBeyanListesiKriterleri k = Kriterler();
    // After the refresh the documents not stored yet are fetched on the same connection.
    GibBeyanlariniGuncelle(
        nullptr, k.DonemBaslangic, k.DonemBitis, k.BeyanKodu,
        [i] {
            if (i)
                i->Ilerle();
        },
        [this, i](TGib *gib) {
            EBeyanListesiniYenile(i);
            if (gib && gib->fBaglandi)
                BelgeleriIndir(gib, i, true, false);
        });
}

void TGib_EBeyan_Yonetimi::gonder()
{
    TIslem *islem = VelnaForm1->Islemler()->InterneteGonder;
    std::unique_ptr<TGib> gib = muhasebeciBaglantisi(u"Paket Gönder"_s);
    if (!gib)
        return;
    QStringList sonuclar;
    {
        // logged out before the results are shown, whatever way the work ends
        const TGibSorguKorumasi cikis(gib.get(), nullptr);
        QList<int> gonderilecekler;
        for (int d : fModel->IsaretliDugumler())
            if (fModel->Beyan(d).Durum == bdGonderilecek && fModel->Beyan(d).BEYANID > 0)
                gonderilecekler << d;
        islem->setIlerlemeSayisi(gonderilecekler.size());
        int adim = 0;
        for (int d : gonderilecekler) {
            if (!islem->DevamEdiyor())
                break;
            const TBeyan b = fModel->Beyan(d);
            islem->Ilerle(b.BeyanKodu + u" - "_s + b.Unvan, true, adim++);
            const TPaketOlusturmaSonucu p =
                gib->PaketOlustur(b.BEYANID, b.VergiDairesiKodu, b.VKN.trimmed().isEmpty() ? b.TCKN : b.VKN);
            if (!p.Basarili) {
                sonuclar << b.BeyanKodu + u" - "_s + b.Unvan + u" : "_s + p.Mesaj;
                continue;
            }
            const TGibPaketGonderimSonucu s = PaketDosyasiniGonder(*gib, MuhasebeciKodu(), Firma.Yil, p.PaketAdi, true);
            if (!s.Basarili) {
                sonuclar << b.BeyanKodu + u" - "_s + b.Unvan + u" : Paket gönderimi başarısız !"_s +
                                (s.Mesaj.isEmpty() ? QString() : u' ' + s.Mesaj);
                continue;
            }
            TVeritabani *vt = BagliVeritabani();
            TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
            t.StartTransaction();
            try {
                TSorgu q(vt, &t);
                q.SetSQL(u"INSERT INTO PEL_BYN_PAKETLER (GONDERIM_ZAMANI, BEYAN_KODU, KULLANICI_KODU, KULLANICI_ADI, "
                         "PAKET_GUID, MUH_FIRMA_KODU) VALUES (:ZAMAN, :KOD, :KULLANICI, :AD, :GUID, :MUH)"_s);
                q.ParamByName(u"ZAMAN"_s).SetValue(QDateTime::currentDateTime());
                q.ParamByName(u"KOD"_s).SetValue(b.BeyanKodu.left(15));
                q.ParamByName(u"KULLANICI"_s).SetValue(AktifKullanici.KullaniciKodu.left(30));
                q.ParamByName(u"AD"_s).SetValue(AktifKullanici.AdiSoyadi.left(50));
                q.ParamByName(u"GUID"_s).SetValue(QVariant::fromValue(QUuid::createUuid()));
                q.ParamByName(u"MUH"_s).SetValue(MuhasebeciKodu().left(8));
                q.ExecQuery();
                t.Commit();
            } catch (...) {
                t.SessizGeriAl();
                throw;
            }
            sonuclar << b.BeyanKodu + u" - "_s + b.Unvan + u" : "_s +
                            (s.Mesaj.isEmpty() ? u"Paket gönderildi."_s : s.Mesaj);
        }
        gibdenYenile(gib.get(), islem);
    }
    if (!sonuclar.isEmpty())
        MesajKutusuGoster(u"Beyanname gönderim işlemi aşağıdaki şekilde sonuçlanmıştır."_s, u"DİKKAT !"_s, mrDikkat1,
                          Dugmeler({dgTamam}), dgTamam, &sonuclar);
}

void TGib_EBeyan_Yonetimi::bdpGonder()
{
    // The prepared declarations' XML, as the register keeps it, for the tax administration's own program.
    const QString klasor = XmlBeyanKlasoru(BeyanCalismaKlasoru());
    if (!QDir().mkpath(klasor))
        throw std::runtime_error(u"Klasör oluşturulamadı: %1"_s.arg(klasor).toStdString());
    QList<int> yazilacaklar;
    for (int d : fModel->IsaretliDugumler())
        if (fModel->Beyan(d).Durum == bdGonderilecek && fModel->Beyan(d).BEYANID > 0)
            yazilacaklar << d;
    islemBDPGonder->setIlerlemeSayisi(yazilacaklar.size());
    TVeritabani *vt = BagliVeritabani();
    int adim = 0;
    for (int d : yazilacaklar) {
        if (!islemBDPGonder->DevamEdiyor())
            break;
        const TBeyan b = fModel->Beyan(d);
        islemBDPGonder->Ilerle(b.BeyanKodu + u" - "_s + b.Unvan, true, adim++);
        TSorgu s(vt, vt->DefaultTransaction());
        s.SetSQL(u"SELECT YIL, BEYAN_DONEMI, XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE ID = :ID"_s);
        s.ParamByName(u"ID"_s).SetValue(b.BEYANID);
        s.ExecQuery();
        if (s.Eof())
            continue;
        const QVariant xml = s.Value(2);
        const QByteArray baytlar =
            xml.metaType().id() == QMetaType::QByteArray ? xml.toByteArray() : xml.toString().toUtf8();
        const QString donem =
            u"%1%2"_s.arg(s.Value(1).toInt(), 2, 10, QChar(u'0')).arg(s.Value(0).toInt(), 4, 10, QChar(u'0'));
        // Every component comes from stored text: each is cut to a safe name of its own.
        const QString kimlik = TBeyanPaketi::AdBileseni(b.VKN.trimmed().isEmpty() ? b.TCKN : b.VKN);
        const QString vd = (u"000000"_s + TBeyanPaketi::AdBileseni(b.VergiDairesiKodu)).right(6);
        const QString ad = vd + u'_' + kimlik + u'_' + TBeyanPaketi::AdBileseni(b.BeyanKodu) + u'_' + donem +
                           (b.Dilim ? u"_"_s + QString::number(b.Dilim) : QString()) + u".xml"_s;
        if (!DosyayaYaz(QDir(klasor).filePath(ad), baytlar))
            throw std::runtime_error(u"Dosya kayıt edilemedi: %1"_s.arg(ad).toStdString());
    }
}

void TGib_EBeyan_Yonetimi::eBeyanSitesi()
{
    std::unique_ptr<TGib> gib = muhasebeciBaglantisi(u"E-Beyan Sitesine Bağlan"_s, true);
    if (!gib || !gib->fBaglandi)
        return;
    // The token goes to the desktop's browser in a posted form, never in an address, a log or a message.
    const QUrl sayfa = GibTarayiciGirisSayfasi(gib->Adres(u"/intvrg_side/main.jsp"_s), gib->fToken);
    if (sayfa.isEmpty())
        throw std::runtime_error("Tarayıcıya verilecek giriş sayfası geçici klasöre yazılamadı.");
    DosyaAc(sayfa.toLocalFile());
}

void EBeyanYonetimiSinifiniKaydet()
{
    FormSinifiKaydet(TGib_EBeyan_Yonetimi::staticMetaObject,
                     [](QWidget *sahip) { return new TGib_EBeyan_Yonetimi(sahip); });
}
