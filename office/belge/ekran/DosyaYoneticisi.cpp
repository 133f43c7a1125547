#include "office/belge/ekran/DosyaYoneticisi.h"

#include "components/pdf/PDFGoster.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "office/belge/EkDosyalari.h"
#include "office/belge/ekran/DosyaEkleDuzenle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDugumRolu = Qt::UserRole + 1;

void dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

QString tarihMetni(const QDate &d)
{
    return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
}

} // namespace

TDosyaYoneticisi::TDosyaYoneticisi(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(u"DosyaYoneticisi"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"DOSYA YÖNETİCİSİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Dosya Yöneticisi"_s);

    auto *yatay = new QHBoxLayout(this);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"pnlAyarlar"_s);
    auto *pd = new QVBoxLayout(panel);
    auto *form = new QFormLayout;
    const auto liste = [panel](const QString &ad, const QStringList &ogeler) {
        auto *c = new QComboBox(panel);
        c->setObjectName(ad);
        c->addItems(ogeler);
        return c;
    };
    aHiyerarsi = liste(u"aHiyerarsi"_s, {});
    for (const auto &[ad, deger] : std::initializer_list<std::pair<QString, int>>{
             {u"Gruplama Olmadan"_s, bgGruplamaOlmadan},
             {u"Genel Görünüm"_s, bgGenel},
             {u"Beyan / Bildirim (Döneme Göre)"_s, bgBeyanDoneme},
             {u"Beyan / Bildirim (Türüne Göre)"_s, bgBeyanTure},
             {u"Kullanıcı Tanımlı"_s, bgKullanici}})
        aHiyerarsi->addItem(ad, deger);
    aHiyerarsi->setCurrentIndex(1);
    form->addRow(u"Görünüm"_s, aHiyerarsi);
    aFirma = liste(u"aFirma"_s, {u"Tüm Firmalar"_s, u"Çalışılan Firma"_s});
    aFirma->setCurrentIndex(1);
    form->addRow(u"Firma"_s, aFirma);
    aYil = new QSpinBox(panel);
    aYil->setObjectName(u"aYil"_s);
    aYil->setRange(0, 9999);
    aYil->setSpecialValueText(u"Tümü"_s);
    form->addRow(u"Yıl"_s, aYil);
    aAy = liste(u"aAy"_s, {u"Tüm Aylar"_s, u"OCAK"_s, u"ŞUBAT"_s, u"MART"_s, u"NİSAN"_s, u"MAYIS"_s, u"HAZİRAN"_s,
                           u"TEMMUZ"_s, u"AĞUSTOS"_s, u"EYLÜL"_s, u"EKİM"_s, u"KASIM"_s, u"ARALIK"_s});
    form->addRow(u"Ay"_s, aAy);
    aDosyaTuru = liste(u"aDosyaTuru"_s, {});
    aDosyaTuru->setEditable(true);
    form->addRow(u"Dosya Türü"_s, aDosyaTuru);
    aDosyaAltTuru = liste(u"aDosyaAltTuru"_s, {});
    aDosyaAltTuru->setEditable(true);
    form->addRow(u"Alt Türü"_s, aDosyaAltTuru);
    aTipi = liste(u"aTipi"_s, {});
    QList<TDosyaKategorisiOgesi> kategoriler;
    DosyaKategorileriniDoldur(kategoriler, true);
    for (const TDosyaKategorisiOgesi &k : std::as_const(kategoriler))
        aTipi->addItem(k.Baslik, k.Deger);
    form->addRow(u"Tipi"_s, aTipi);
    pd->addLayout(form);
    auto *yapi = new QGroupBox(u"Ağaç Yapısı"_s, panel);
    yapi->setObjectName(u"lyDallanma"_s);
    auto *yd = new QVBoxLayout(yapi);
    aDallanma = new QListWidget(yapi);
    aDallanma->setObjectName(u"aDallanma"_s);
    aDallanma->setDragDropMode(QAbstractItemView::InternalMove);
    aDallanma->setToolTip(u"Sürükle bırak ile kutucukların yerini değiştirerek kırılım düzenini ayarlayabilirsiniz.\n"
                          "İşaretleme yapmadığınız kutucuklar kırılım yapısında dikkate alınmayacaktır."_s);
    yd->addWidget(aDallanma);
    pd->addWidget(yapi);
    cbDosyaBilgisi = new QCheckBox(u"Dosya Bilgisi"_s, panel);
    cbDonemBilgisi = new QCheckBox(u"Dönem Bilgisi"_s, panel);
    cbSistemSimgeleri = new QCheckBox(u"Sistem Simgeleri"_s, panel);
    cbSistemSimgeleri->setChecked(true);
    for (QCheckBox *c : {cbDosyaBilgisi, cbDonemBilgisi, cbSistemSimgeleri})
        pd->addWidget(c);
    const auto dugme = [panel, pd](const QString &ad, const QString &baslik) {
        auto *b = new QPushButton(baslik, panel);
        b->setObjectName(ad);
        pd->addWidget(b);
        return b;
    };
    btnHazirla = dugme(u"btnHazirla"_s, u"Hazırla"_s);
    btnEkle = dugme(u"btnEkle"_s, u"Ekle"_s);
    btnDuzenle = dugme(u"btnDuzenle"_s, u"Düzenle"_s);
    btnSil = dugme(u"btnSil"_s, u"Sil"_s);
    btnGenislet = dugme(u"btnGenislet"_s, u"Tümünü Genişlet"_s);
    btnDaralt = dugme(u"btnDaralt"_s, u"Tümünü Daralt"_s);
    btnDisariCikart = dugme(u"btnDisariCikart"_s, u"Dışarı Çıkart"_s);
    btnEPosta = dugme(u"btnEPosta"_s, u"E-Posta Gönder"_s);
    pd->addStretch();
    yatay->addWidget(panel);

    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({u"Açıklama"_s, u"Tipi"_s, u"Alt Türü"_s, u"Türü"_s, u"Yıl"_s, u"Ay"_s,
                                        u"Firma Adı"_s, u"Dosya Adı"_s, u"Uzantı"_s, u"Dosya Boyutu"_s,
                                        u"Başlangıç Dönemi"_s, u"Bitiş Dönemi"_s, u"Ekleme Tarihi"_s});
    tvListe = new QTreeView(this);
    tvListe->setObjectName(u"tvListe"_s);
    tvListe->setModel(mdListe);
    tvListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvListe->setUniformRowHeights(true);
    yatay->addWidget(tvListe, 1);

    connect(mdListe, &QStandardItemModel::itemChanged, this, &TDosyaYoneticisi::isaretDegisti);
    connect(tvListe, &QTreeView::activated, this, &TDosyaYoneticisi::BelgeyiAc);
    connect(aHiyerarsi, &QComboBox::currentIndexChanged, this, &TDosyaYoneticisi::GorunumDegisti);
    for (QComboBox *c : {aFirma, aAy, aTipi})
        connect(c, &QComboBox::currentIndexChanged, this, &TDosyaYoneticisi::bosalt);
    for (QComboBox *c : {aDosyaTuru, aDosyaAltTuru})
        connect(c, &QComboBox::currentTextChanged, this, &TDosyaYoneticisi::bosalt);
    connect(aYil, &QSpinBox::valueChanged, this, &TDosyaYoneticisi::bosalt);
    connect(cbSistemSimgeleri, &QCheckBox::toggled, this, &TDosyaYoneticisi::bosalt);
    connect(aDallanma, &QListWidget::itemChanged, this, &TDosyaYoneticisi::bosalt);
    connect(aDallanma->model(), &QAbstractItemModel::rowsMoved, this, &TDosyaYoneticisi::bosalt);
    connect(cbDosyaBilgisi, &QCheckBox::toggled, this, &TDosyaYoneticisi::sutunlariAyarla);
    connect(cbDonemBilgisi, &QCheckBox::toggled, this, &TDosyaYoneticisi::sutunlariAyarla);
    connect(btnHazirla, &QPushButton::clicked, this, &TDosyaYoneticisi::Hazirla);
    connect(btnEkle, &QPushButton::clicked, this, &TDosyaYoneticisi::Ekle);
    connect(btnDuzenle, &QPushButton::clicked, this, &TDosyaYoneticisi::Duzenle);
    connect(btnSil, &QPushButton::clicked, this, &TDosyaYoneticisi::Sil);
    connect(btnGenislet, &QPushButton::clicked, this, &TDosyaYoneticisi::TumunuGenislet);
    connect(btnDaralt, &QPushButton::clicked, this, &TDosyaYoneticisi::TumunuDaralt);
    connect(btnDisariCikart, &QPushButton::clicked, this, &TDosyaYoneticisi::DisariCikart);
    connect(btnEPosta, &QPushButton::clicked, this, &TDosyaYoneticisi::EPostaGonder);
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { bosalt(); };
    GorunumDegisti();
}

TDosyaYoneticisi::~TDosyaYoneticisi() = default;

TBelgeFiltresi TDosyaYoneticisi::Filtre() const
{
    TBelgeFiltresi f;
    if (!TumFirmalar())
        f.FirmaKodu = GecerliCalismaBaglami().FirmaKodu;
    f.Yil = aYil->value();
    f.Ay = aAy->currentIndex();
    f.DosyaTuru = aDosyaTuru->currentText().trimmed();
    f.DosyaAltTuru = aDosyaAltTuru->currentText().trimmed();
    f.Tip = aTipi->currentData().toInt();
    return f;
}

bool TDosyaYoneticisi::TumFirmalar() const
{
    return aFirma->currentIndex() == 0;
}

QList<TYapiOgesi> TDosyaYoneticisi::Yapi() const
{
    QList<TYapiOgesi> yapi;
    for (int i = 0; i < aDallanma->count(); ++i)
        yapi.append({aDallanma->item(i)->data(Qt::UserRole).toInt(), aDallanma->item(i)->checkState() == Qt::Checked});
    return yapi;
}

void TDosyaYoneticisi::yapiyiDoldur(const QList<TYapiOgesi> &Yapi)
{
    const QSignalBlocker b(aDallanma);
    aDallanma->clear();
    for (const TYapiOgesi &o : Yapi) {
        auto *oge = new QListWidgetItem(BelgeBoyutuAdi(o.Boyut), aDallanma);
        oge->setData(Qt::UserRole, o.Boyut);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        oge->setCheckState(o.Secili ? Qt::Checked : Qt::Unchecked);
    }
}

void TDosyaYoneticisi::GorunumDegisti()
{
    const int gorunum = aHiyerarsi->currentData().toInt();
    {
        const QSignalBlocker b1(aTipi), b2(aDosyaTuru), b3(aDosyaAltTuru), b4(aAy), b5(aYil);
        const int tip = gorunum == bgBeyanDoneme || gorunum == bgBeyanTure ? 1 : -1;
        aTipi->setCurrentIndex(std::max(0, aTipi->findData(tip)));
        aDosyaTuru->setEditText(QString());
        aDosyaAltTuru->setEditText(QString());
        aAy->setCurrentIndex(0);
        aYil->setValue(0);
    }
    aDallanma->parentWidget()->setVisible(gorunum == bgKullanici);
    yapiyiDoldur(VarsayilanYapi(gorunum));
    try {
        const TCalismaBaglami b = GecerliCalismaBaglami();
        const QSignalBlocker b1(aDosyaTuru), b2(aDosyaAltTuru);
        aDosyaTuru->clear();
        aDosyaTuru->addItem(QString());
        aDosyaTuru->addItems(BelgeTurleri(b));
        aDosyaAltTuru->clear();
        aDosyaAltTuru->addItem(QString());
        aDosyaAltTuru->addItems(BelgeAltTurleri(b));
    } catch (const TVeritabaniHatasi &) {
        // the lists only offer stored values; a filter may be typed
    }
    bosalt();
}

void TDosyaYoneticisi::bosalt()
{
    const QSignalBlocker b(mdListe);
    mdListe->removeRows(0, mdListe->rowCount());
    fKok.reset();
    fBelgeler.clear();
    sutunlariAyarla();
}

void TDosyaYoneticisi::sutunlariAyarla()
{
    const TBelgeFiltresi f = Filtre();
    BelgeSeviyeleri(Yapi(), f, TumFirmalar(), &fGorunenler);
    const std::pair<int, int> boyutlar[] = {{sTipi, bbTip}, {sAltTuru, bbAltTur}, {sTuru, bbDosyaTuru},
                                            {sYil, bbYil},  {sAy, bbAy},           {sFirmaAdi, bbFirmaAdi}};
    for (const auto &[sutun, boyut] : boyutlar)
        tvListe->setColumnHidden(sutun, !fGorunenler.contains(boyut));
    for (int s : {int(sDosyaAdi), int(sUzanti), int(sDosyaBoyutu)})
        tvListe->setColumnHidden(s, !cbDosyaBilgisi->isChecked());
    for (int s : {int(sBaslangic), int(sBitis)})
        tvListe->setColumnHidden(s, !cbDonemBilgisi->isChecked());
    tvListe->setColumnHidden(sEklemeTarihi, !cbDosyaBilgisi->isChecked());
}

QStandardItem *TDosyaYoneticisi::dugumEkle(QStandardItem *Ust, TBelgeDugumu &Dugum)
{
    static QMimeDatabase turler;
    static QFileIconProvider simgeler;
    QList<QStandardItem *> satir;
    for (int i = 0; i < sSutunSayisi; ++i)
        satir << new QStandardItem;
    QStandardItem *ilk = satir.first();
    ilk->setData(QVariant::fromValue<quintptr>(quintptr(&Dugum)), kDugumRolu);
    ilk->setCheckable(true);
    ilk->setCheckState(Qt::Unchecked);
    if (Dugum.Grup()) {
        ilk->setText(Dugum.GrupAdi);
    } else {
        const TFirmaBelgesi &b = fBelgeler[std::size_t(Dugum.Belge)];
        const QString aciklama = BelgeGorunenAciklamasi(b);
        ilk->setText(aciklama.isEmpty() ? u"Diğer"_s : aciklama);
        satir[sTipi]->setText(DosyaKategorisiAdi(quint8(std::clamp(b.Tip, 0, 255))));
        satir[sAltTuru]->setText(b.DosyaAltTuru);
        satir[sTuru]->setText(b.DosyaTuru);
        satir[sYil]->setText(b.GonderimYil > 0 ? QString::number(b.GonderimYil) : QString());
        satir[sAy]->setText(GonderimAyAdi(b.GonderimAy));
        satir[sFirmaAdi]->setText(b.FirmaAdi);
        satir[sDosyaAdi]->setText(b.DosyaAdi);
        satir[sUzanti]->setText(b.DosyaUzantisi);
        satir[sDosyaBoyutu]->setText(b.DosyaBoyutu > 0 ? QLocale().toString(qint64(b.DosyaBoyutu)) : QString());
        satir[sDosyaBoyutu]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satir[sBaslangic]->setText(tarihMetni(b.DonemBaslangic));
        satir[sBitis]->setText(tarihMetni(b.DonemBitis));
        satir[sEklemeTarihi]->setText(QLocale().toString(b.EklemeTarihi, QLocale::ShortFormat));
        if (cbSistemSimgeleri->isChecked() && !b.DosyaUzantisi.isEmpty()) {
            const QMimeType tur = turler.mimeTypeForFile(u"a."_s + b.DosyaUzantisi, QMimeDatabase::MatchExtension);
            ilk->setIcon(QIcon::fromTheme(tur.iconName(), simgeler.icon(QFileIconProvider::File)));
            ilk->setToolTip(tur.comment());
        }
    }
    if (Ust)
        Ust->appendRow(satir);
    else
        mdListe->appendRow(satir);
    for (auto &c : Dugum.Cocuklar)
        dugumEkle(ilk, *c);
    return ilk;
}

void TDosyaYoneticisi::Hazirla()
{
    // the focused node is found again by its document's GUID or its group's name
    QUuid odakGuid;
    QString odakGrup;
    if (const TFirmaBelgesi *b = Belge(tvListe->currentIndex()))
        odakGuid = b->Guid;
    else if (const TBelgeDugumu *d = Dugum(tvListe->currentIndex()))
        odakGrup = d->GrupAdi;
    bosalt();
    const TBelgeFiltresi f = Filtre();
    try {
        fBelgeler = FirmaBelgeleriniOku(GecerliCalismaBaglami(), f, true);
    } catch (const TVeritabaniHatasi &e) {
        dikkat(u"Dosyalar okunamadı.\n"_s + e.Mesaj());
        return;
    }
    const int gorunum = aHiyerarsi->currentData().toInt();
    fKok = BelgeAgaciKur(fBelgeler, BelgeSeviyeleri(Yapi(), f, TumFirmalar()), gorunum, TumFirmalar());
    {
        const QSignalBlocker b(mdListe);
        for (auto &c : fKok->Cocuklar)
            dugumEkle(nullptr, *c);
    }
    tvListe->reset();
    if (mdListe->rowCount() > 0)
        tvListe->expand(mdListe->index(0, 0));
    tvListe->resizeColumnToContents(sAciklama);
    std::function<QModelIndex(const QModelIndex &)> bul = [&](const QModelIndex &ust) -> QModelIndex {
        for (int i = 0; i < mdListe->rowCount(ust); ++i) {
            const QModelIndex x = mdListe->index(i, 0, ust);
            const TBelgeDugumu *d = Dugum(x);
            if (d && ((!odakGuid.isNull() && !d->Grup() && fBelgeler[std::size_t(d->Belge)].Guid == odakGuid) ||
                      (odakGuid.isNull() && !odakGrup.isEmpty() && d->Grup() && d->GrupAdi == odakGrup)))
                return x;
            if (const QModelIndex y = bul(x); y.isValid())
                return y;
        }
        return {};
    };
    if (!odakGuid.isNull() || !odakGrup.isEmpty())
        if (const QModelIndex x = bul(QModelIndex()); x.isValid()) {
            for (QModelIndex u = x.parent(); u.isValid(); u = u.parent())
                tvListe->expand(u);
            tvListe->setCurrentIndex(x);
        }
}

TBelgeDugumu *TDosyaYoneticisi::Dugum(const QModelIndex &Index) const
{
    if (!Index.isValid() || !fKok)
        return nullptr;
    return reinterpret_cast<TBelgeDugumu *>(Index.siblingAtColumn(0).data(kDugumRolu).value<quintptr>());
}

const TFirmaBelgesi *TDosyaYoneticisi::Belge(const QModelIndex &Index) const
{
    const TBelgeDugumu *d = Dugum(Index);
    if (!d || d->Grup() || d->Belge >= int(fBelgeler.size()))
        return nullptr;
    return &fBelgeler[std::size_t(d->Belge)];
}

void TDosyaYoneticisi::Isaretle(QStandardItem *Oge, Qt::CheckState Durum)
{
    if (Oge)
        Oge->setCheckState(Durum);
}

void TDosyaYoneticisi::isaretDegisti(QStandardItem *Oge)
{
    if (fIsaretleniyor || !Oge || Oge->column() != 0 || !Oge->isCheckable())
        return;
    fIsaretleniyor = true;
    const Qt::CheckState durum = Oge->checkState();
    // a node's choice goes to everything below it, and its parents show whether all, some or none is chosen
    if (durum != Qt::PartiallyChecked) {
        const std::function<void(QStandardItem *)> asagi = [&](QStandardItem *o) {
            for (int i = 0; i < o->rowCount(); ++i) {
                o->child(i)->setCheckState(durum);
                asagi(o->child(i));
            }
        };
        asagi(Oge);
    }
    for (QStandardItem *u = Oge->parent(); u; u = u->parent()) {
        int secili = 0, kismi = 0;
        for (int i = 0; i < u->rowCount(); ++i) {
            secili += u->child(i)->checkState() == Qt::Checked ? 1 : 0;
            kismi += u->child(i)->checkState() == Qt::PartiallyChecked ? 1 : 0;
        }
        u->setCheckState(secili == u->rowCount() ? Qt::Checked
                         : secili + kismi > 0    ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
    }
    fIsaretleniyor = false;
}

void TDosyaYoneticisi::isaretleriAktar()
{
    const std::function<void(QStandardItem *)> gez = [&](QStandardItem *o) {
        for (int i = 0; i < o->rowCount(); ++i) {
            QStandardItem *c = o->child(i);
            if (auto *d = reinterpret_cast<TBelgeDugumu *>(c->data(kDugumRolu).value<quintptr>()))
                d->Isaret = c->checkState() == Qt::Checked ? 2 : c->checkState() == Qt::PartiallyChecked ? 1 : 0;
            gez(c);
        }
    };
    gez(mdListe->invisibleRootItem());
}

bool TDosyaYoneticisi::isaretliVar()
{
    if (!fKok)
        return false;
    isaretleriAktar();
    return IsaretliDugumSayisi(*fKok) > 0;
}

void TDosyaYoneticisi::Ekle()
{
    if (DosyaEkleDuzenleFormu(this)->Execute(-1))
        Hazirla();
}

void TDosyaYoneticisi::Duzenle()
{
    const TFirmaBelgesi *b = Belge(tvListe->currentIndex());
    if (b && DosyaEkleDuzenleFormu(this)->Execute(b->ID))
        Hazirla();
}

void TDosyaYoneticisi::Sil()
{
    if (!isaretliVar()) {
        dikkat(u"Öncelikle silmek istediğiniz dosyaları listeden seçiniz."_s);
        return;
    }
    if (MesajKutusuGoster(u"Seçilen dosyalar silinecektir. Onaylıyor musunuz?"_s, u"SİLME"_s, mrDikkat1,
                          Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    QList<qint64> idler;
    for (int i : IsaretliBelgeler(*fKok))
        idler << fBelgeler[std::size_t(i)].ID;
    QString hata;
    if (!FirmaBelgeleriniSil(GecerliCalismaBaglami(), idler, &hata))
        dikkat(hata);
    Hazirla();
}

void TDosyaYoneticisi::TumunuGenislet()
{
    tvListe->expandAll();
}

void TDosyaYoneticisi::TumunuDaralt()
{
    tvListe->collapseAll();
    if (mdListe->rowCount() > 0)
        tvListe->expand(mdListe->index(0, 0));
}

void TDosyaYoneticisi::DisariCikart()
{
    if (!isaretliVar()) {
        dikkat(u"İşleme başlamadan önce dışarı çıkartılacak dosyaları işaretlemeniz gerekmektedir."_s);
        return;
    }
    QFileDialog d(this, u"KLASÖR SEÇ"_s);
    d.setObjectName(u"KlasorSec"_s);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::FileName, u"Klasör :"_s);
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    QString hata;
    try {
        if (!BelgeleriDisariCikart(GecerliCalismaBaglami(), *fKok, fBelgeler, d.selectedFiles().constFirst(), &hata))
            dikkat(hata);
    } catch (const TVeritabaniHatasi &e) {
        dikkat(u"Dosyalar dışarı çıkartılamadı.\n"_s + e.Mesaj());
    }
}

void TDosyaYoneticisi::EPostaGonder()
{
    if (!isaretliVar()) {
        dikkat(u"E-Posta göndermek için, gönderilecek belgeleri işaretlemeniz gerekmektedir."_s);
        return;
    }
    if (TumFirmalar()) {
        dikkat(u"E-Posta gönderimi yalnızca \"Firma\" kriteri \"Çalışılan Firma\" değerinde ise kullanılabilir."_s);
        return;
    }
    QStringList ekler, aciklamalar;
    std::vector<const TFirmaBelgesi *> belgeler;
    QString firmaAdi;
    try {
        for (int i : IsaretliBelgeler(*fKok)) {
            const TFirmaBelgesi &b = fBelgeler[std::size_t(i)];
            QString hata;
            const QString yol = GeciciKopyaYaz(BelgeDosyaAdi(b), BelgeIcerigi(GecerliCalismaBaglami(), b.ID), &hata);
            firmaAdi = b.FirmaAdi;
            belgeler.push_back(&b);
            if (yol.isEmpty())
                continue;
            ekler << yol;
            aciklamalar << BelgeGorunenAciklamasi(b);
        }
    } catch (const TVeritabaniHatasi &e) {
        dikkat(u"Dosyalar okunamadı.\n"_s + e.Mesaj());
        return;
    }
    std::vector<Rapor::TEPostaAlicisi> alicilar{{true, Firma.ListeAdi, Firma.Iletisim.IsIletisim.ePosta}};
    Rapor::EPostaGonder(ekler, alicilar, BelgeEPostaKonusu(belgeler), BelgeEPostaMetni(firmaAdi, aciklamalar));
}

void TDosyaYoneticisi::BelgeyiAc()
{
    const TFirmaBelgesi *b = Belge(tvListe->currentIndex());
    if (!b || b->DosyaUzantisi.toUpper() != u"PDF"_s)
        return;
    QByteArray icerik;
    try {
        icerik = BelgeIcerigi(GecerliCalismaBaglami(), b->ID);
    } catch (const TVeritabaniHatasi &e) {
        dikkat(u"Dosya okunamadı.\n"_s + e.Mesaj());
        return;
    }
    PDFGoster(icerik, BelgeDosyaAdi(*b));
}

void DosyaYoneticisiSinifiniKaydet()
{
    FormSinifiKaydet(TDosyaYoneticisi::staticMetaObject, [](QWidget *sahip) { return new TDosyaYoneticisi(sahip); });
}
