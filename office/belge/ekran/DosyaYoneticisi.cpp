#include "office/belge/ekran/DosyaYoneticisi.h"

#include "components/pdf/PDFGoster.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxLookup.h"
#include "office/belge/EkDosyalari.h"
#include "office/belge/ekran/BelgeAgaciModeli.h"
#include "office/belge/ekran/DosyaEkleDuzenle.h"
#include "ui_DosyaYoneticisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

void dikkat(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

TDosyaYoneticisi::TDosyaYoneticisi(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"DOSYA YÖNETİCİSİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Dosya Yöneticisi"_s);

    Ui::TDosyaYoneticisi ui;
    ui.setupUi(this);
    setObjectName(u"DosyaYoneticisi"_s);
    aHiyerarsi = ui.aHiyerarsi;
    aFirma = ui.aFirma;
    aYil = ui.aYil;
    aAy = ui.aAy;
    aDosyaTuru = ui.aDosyaTuru;
    aDosyaAltTuru = ui.aDosyaAltTuru;
    aTipi = ui.aTipi;
    aDallanma = ui.aDallanma;
    cbDosyaBilgisi = ui.cbDosyaBilgisi;
    cbDonemBilgisi = ui.cbDonemBilgisi;
    cbSistemSimgeleri = ui.cbSistemSimgeleri;
    btnHazirla = ui.btnHazirla;
    btnEkle = ui.btnEkle;
    btnDuzenle = ui.btnDuzenle;
    btnSil = ui.btnSil;
    btnGenislet = ui.btnGenislet;
    btnDaralt = ui.btnDaralt;
    btnDisariCikart = ui.btnDisariCikart;
    btnEPosta = ui.btnEPosta;
    tvListe = ui.tvListe;
    btnBul = ui.btnBul;
    edBul = ui.edBul;
    for (const auto &[ad, deger] :
         std::initializer_list<std::pair<QString, int>>{{u"Gruplama Olmadan"_s, bgGruplamaOlmadan},
                                                        {u"Genel Görünüm"_s, bgGenel},
                                                        {u"Beyan / Bildirim (Döneme Göre)"_s, bgBeyanDoneme},
                                                        {u"Beyan / Bildirim (Türüne Göre)"_s, bgBeyanTure},
                                                        {u"Kullanıcı Tanımlı"_s, bgKullanici}})
        aHiyerarsi->addItem(ad, deger);
    aHiyerarsi->setCurrentIndex(1);
    QList<TDosyaKategorisiOgesi> kategoriler;
    DosyaKategorileriniDoldur(kategoriler, true);
    for (const TDosyaKategorisiOgesi &k : std::as_const(kategoriler))
        aTipi->addItem(k.Baslik, k.Deger);
    mdListe = new TBelgeAgaciModeli(this);
    BulFiltresi = new TvxBulFiltresi(this);
    BulFiltresi->setRecursiveFilteringEnabled(true);
    BulFiltresi->setSourceModel(mdListe);
    tvListe->setModel(BulFiltresi);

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
    connect(btnBul, &QPushButton::clicked, this, &TDosyaYoneticisi::Bul);
    connect(edBul, &QLineEdit::textChanged, this, [this](const QString &metin) {
        BulFiltresi->BulMetniAta(metin.trimmed());
        if (!metin.trimmed().isEmpty())
            tvListe->expandAll();
    });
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
    mdListe->Ayarla(nullptr, nullptr, false);
    fKok.reset();
    fBelgeler.clear();
    sutunlariAyarla();
}

void TDosyaYoneticisi::sutunlariAyarla()
{
    const TBelgeFiltresi f = Filtre();
    BelgeSeviyeleri(Yapi(), f, TumFirmalar(), &fGorunenler);
    using M = TBelgeAgaciModeli;
    const std::pair<int, int> boyutlar[] = {{M::sTipi, bbTip}, {M::sAltTuru, bbAltTur}, {M::sTuru, bbDosyaTuru},
                                            {M::sYil, bbYil},  {M::sAy, bbAy},          {M::sFirmaAdi, bbFirmaAdi}};
    for (const auto &[sutun, boyut] : boyutlar)
        tvListe->setColumnHidden(sutun, !fGorunenler.contains(boyut));
    for (int s : {int(M::sDosyaAdi), int(M::sUzanti), int(M::sDosyaBoyutu), int(M::sEklemeTarihi)})
        tvListe->setColumnHidden(s, !cbDosyaBilgisi->isChecked());
    for (int s : {int(M::sBaslangic), int(M::sBitis)})
        tvListe->setColumnHidden(s, !cbDonemBilgisi->isChecked());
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
    // The query runs on the worker thread while events go on: the screen stays locked meanwhile.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString hata;
    try {
        fBelgeler = FirmaBelgeleriniOku(GecerliCalismaBaglami(), f, true);
    } catch (const TVeritabaniHatasi &e) {
        hata = e.Mesaj();
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!hata.isEmpty()) {
        dikkat(u"Dosyalar okunamadı.\n"_s + hata);
        return;
    }
    const int gorunum = aHiyerarsi->currentData().toInt();
    fKok = BelgeAgaciKur(fBelgeler, BelgeSeviyeleri(Yapi(), f, TumFirmalar()), gorunum, TumFirmalar());
    mdListe->Ayarla(&fBelgeler, fKok.get(), cbSistemSimgeleri->isChecked());
    if (mdListe->rowCount() > 0)
        tvListe->expand(GorunenIndeks(mdListe->index(0, 0)));
    tvListe->resizeColumnToContents(TBelgeAgaciModeli::sAciklama);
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
                tvListe->expand(GorunenIndeks(u));
            tvListe->setCurrentIndex(GorunenIndeks(x));
        }
}

TBelgeDugumu *TDosyaYoneticisi::Dugum(const QModelIndex &Index) const
{
    if (!fKok)
        return nullptr;
    return mdListe->Dugum(Index.model() == BulFiltresi ? BulFiltresi->mapToSource(Index) : Index);
}

const TFirmaBelgesi *TDosyaYoneticisi::Belge(const QModelIndex &Index) const
{
    const TBelgeDugumu *d = Dugum(Index);
    if (!d || d->Grup() || d->Belge >= int(fBelgeler.size()))
        return nullptr;
    return &fBelgeler[std::size_t(d->Belge)];
}

bool TDosyaYoneticisi::isaretliVar()
{
    return fKok && IsaretliDugumSayisi(*fKok) > 0;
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

QModelIndex TDosyaYoneticisi::GorunenIndeks(const QModelIndex &Kaynak) const
{
    return Kaynak.model() == mdListe ? BulFiltresi->mapFromSource(Kaynak) : Kaynak;
}

void TDosyaYoneticisi::Bul()
{
    edBul->setVisible(edBul->isHidden());
    if (edBul->isVisible())
        edBul->setFocus();
    else
        edBul->clear();
}

void TDosyaYoneticisi::TumunuGenislet()
{
    tvListe->expandAll();
}

void TDosyaYoneticisi::TumunuDaralt()
{
    tvListe->collapseAll();
    if (mdListe->rowCount() > 0)
        tvListe->expand(GorunenIndeks(mdListe->index(0, 0)));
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
    const QString klasor = d.selectedFiles().constFirst();
    QProgressDialog ilerleme(u"Dosyalar dışarı çıkartılıyor..."_s, u"İptal"_s, 0, IsaretliDugumSayisi(*fKok), this);
    ilerleme.setObjectName(u"DisariCikartmaIlerlemesi"_s);
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(0);
    int adim = 0;
    QString hata;
    bool tamam = false;
    try {
        tamam = BelgeleriDisariCikart(
            GecerliCalismaBaglami(), *fKok, fBelgeler, klasor, &hata,
            [&ilerleme] {
                QCoreApplication::processEvents();
                return ilerleme.wasCanceled();
            },
            [&] { ilerleme.setValue(++adim); });
    } catch (const TVeritabaniHatasi &e) {
        hata = u"Dosyalar dışarı çıkartılamadı.\n"_s + e.Mesaj();
    }
    const bool iptal = ilerleme.wasCanceled();
    ilerleme.reset();
    if (!tamam) {
        const QStringList ayrinti{hata};
        MesajKutusuGoster(u"Dosya kayıt edilemedi."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}), dgTanimsiz,
                          &ayrinti);
    } else
        MesajKutusuGoster(
            iptal ? u"Dışarı çıkartma iptal edildi; %1 öğe \"%2\" klasörüne yazıldı."_s.arg(adim).arg(klasor)
                  : u"%1 öğe \"%2\" klasörüne dışarı çıkartıldı."_s.arg(adim).arg(klasor),
            u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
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
