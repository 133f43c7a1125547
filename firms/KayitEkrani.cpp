#include "firms/KayitEkrani.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "database/Firma.h"
#include "database/Kriterler.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/ekran/KimlikNoOnayi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kAnahtar = QStringLiteral("ID");

bool kapsamAlani(const QString &alan)
{
    return alan == kAnahtar || alan == u"FIRMA_KODU" || alan == u"YIL";
}

const TFirebirdFieldDef *alanTanimi(const QString &tablo, const QString &alan)
{
    const TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    const TFirebirdTableCreator *t = tasarim ? tasarim->TabloBul(tablo) : nullptr;
    return t ? t->FieldDefs.Bul(alan) : nullptr;
}

bool firmaSecili()
{
    return !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil > 0;
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

template <typename T> T *bagla(T *editor, TvxVeriBaglantisi *veri, const QString &alan)
{
    editor->Baglanti().AlanAdi = alan;
    editor->Baglanti().setVeriBaglantisi(veri);
    return editor;
}

} // namespace

TKayitEkrani::TKayitEkrani(const QString &tablo, const QList<TKayitAlani> &alanlar,
                           const QList<TKayitAlanOzelligi> &ozellikler, const QHash<QString, QString> &grupSayfalari,
                           bool listeli, QWidget *sahip)
    : TPelorinForm(sahip), fTablo(tablo), fListeli(listeli)
{
    for (const TKayitAlanOzelligi &o : ozellikler)
        fOzellikler.insert(QString::fromLatin1(o.Alan), o);

    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(QStringLiteral("VelnaForm1"));
    VelnaForm1->setFormTipi(tftCalismaEkrani);

    Veri = new TvxVeriBaglantisi(this);
    Veri->setObjectName(QStringLiteral("Veri"));
    Veri->TabloAdi = tablo;
    Veri->AnahtarAlan = kAnahtar;
    Veri->Ayarlar.Ciktilar = {kAnahtar};
    VelnaForm1->VeriBaglantisi = Veri;
    Veri->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &) { ekAlanlariYaz(Veri->AnahtarDegeri.isNull()); };

    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    if (fListeli) {
        auto *bolucu = new QSplitter(Qt::Horizontal, this);
        Liste = new QTableWidget(bolucu);
        Liste->setObjectName(QStringLiteral("Liste"));
        Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        Liste->setSelectionMode(QAbstractItemView::SingleSelection);
        Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Liste->verticalHeader()->hide();
        Liste->horizontalHeader()->setStretchLastSection(true);
        bolucu->addWidget(Liste);
        bolucu->addWidget(Sayfalar);
        bolucu->setStretchFactor(1, 3);
        kok->addWidget(bolucu);
        connect(Liste, &QTableWidget::itemSelectionChanged, this, [this] {
            if (fYukleniyor)
                return;
            const QList<QTableWidgetItem *> secili = Liste->selectedItems();
            if (!secili.isEmpty())
                KayitAc(Liste->item(secili.first()->row(), 0)->data(Qt::UserRole));
        });
    } else {
        kok->addWidget(Sayfalar);
    }
    editorleriKur(alanlar, grupSayfalari);

    // changes typed and not saved are asked about before the program or the screen's record lets them go
    VelnaForm1->EkranDegisiklikKontrolu = true;
    TIslemler *islemler = VelnaForm1->Islemler();
    // A save or delete that did not land leaves no activity-log row.
    const auto gunluk = [this](TKayitGunluguBilgisi &, bool &onay) { onay = fIslemBasarili; };
    islemler->Kayit->OnGerceklestir = [this] { fIslemBasarili = Kaydet(); };
    islemler->Kayit->OnKayitGunlugu = gunluk;
    if (fListeli) {
        islemler->Yeni->OnGerceklestir = [this] { YeniKayit(); };
        islemler->Sil->OnGerceklestir = [this] { fIslemBasarili = KaydiSil(); };
        islemler->Sil->OnKayitGunlugu = gunluk;
    }
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Yukle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { Yukle(); };
    VelnaForm1->OnCreate = [this] { Yukle(); };
}

TKayitEkrani::~TKayitEkrani() = default;

QString TKayitEkrani::AlanSayfasi(const QString &alan) const
{
    return fSayfalar.value(alan);
}

void TKayitEkrani::editorleriKur(const QList<TKayitAlani> &alanlar, const QHash<QString, QString> &grupSayfalari)
{
    // The pages in the order of their first column in the caption table.
    QStringList sayfaSirasi;
    QHash<QString, QList<TKayitAlani>> sayfaAlanlari;
    for (const TKayitAlani &a : alanlar) {
        const QString alan = QString::fromLatin1(a.Alan);
        const TFirebirdFieldDef *def = alanTanimi(fTablo, alan);
        if (!def || kapsamAlani(alan) || fSayfalar.contains(alan))
            continue;
        QString sayfa = a.Sayfa ? QString::fromUtf8(a.Sayfa) : grupSayfalari.value(def->GrupAdi);
        if (sayfa.isEmpty())
            sayfa = QStringLiteral("Diğer");
        if (!sayfaSirasi.contains(sayfa))
            sayfaSirasi << sayfa;
        sayfaAlanlari[sayfa] << a;
        fSayfalar.insert(alan, sayfa);
        fBasliklar.insert(alan, QString::fromUtf8(a.Baslik));
        fSira << alan;
    }
    for (const QString &sayfa : std::as_const(sayfaSirasi)) {
        auto *kaydirma = new QScrollArea(Sayfalar);
        kaydirma->setWidgetResizable(true);
        kaydirma->setFrameShape(QFrame::NoFrame);
        auto *ic = new QWidget(kaydirma);
        auto *satirlar = new QHBoxLayout(ic);
        QFormLayout *sutunlar[2] = {new QFormLayout, new QFormLayout};
        for (QFormLayout *f : sutunlar) {
            f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
            satirlar->addLayout(f, 1);
        }
        const QList<TKayitAlani> &liste = sayfaAlanlari[sayfa];
        // Half the columns on each side; a short page stays on one.
        const qsizetype yarisi = liste.size() > 6 ? (liste.size() + 1) / 2 : liste.size();
        for (qsizetype i = 0; i < liste.size(); ++i) {
            const QString alan = QString::fromLatin1(liste[i].Alan);
            const QString baslik = QString::fromUtf8(liste[i].Baslik);
            QWidget *editor = editorOlustur(alan, baslik, ic);
            QWidget *satir = editor;
            if (qobject_cast<TvxImage *>(editor)) {
                satir = new QWidget(ic);
                auto *kutu = new QHBoxLayout(satir);
                kutu->setContentsMargins(0, 0, 0, 0);
                editor->setParent(satir);
                kutu->addWidget(editor);
                auto *dugmeler = new QVBoxLayout;
                auto *yukle = new QPushButton(QStringLiteral("Dosyadan Yükle..."), satir);
                auto *temizle = new QPushButton(QStringLiteral("Temizle"), satir);
                connect(yukle, &QPushButton::clicked, this, [this, alan] { resimSec(alan); });
                connect(temizle, &QPushButton::clicked, this,
                        [editor] { static_cast<TvxImage *>(editor)->setEditValue(QVariant()); });
                dugmeler->addWidget(yukle);
                dugmeler->addWidget(temizle);
                dugmeler->addStretch();
                kutu->addLayout(dugmeler);
                kutu->addStretch();
            }
            sutunlar[i < yarisi ? 0 : 1]->addRow(baslik, satir);
        }
        satirlar->setAlignment(Qt::AlignTop);
        for (QFormLayout *f : sutunlar)
            f->setSizeConstraint(QLayout::SetMinimumSize);
        kaydirma->setWidget(ic);
        Sayfalar->addTab(kaydirma, sayfa);
    }
}

QWidget *TKayitEkrani::editorOlustur(const QString &alan, const QString &baslik, QWidget *sayfa)
{
    const TFirebirdFieldDef *def = alanTanimi(fTablo, alan);
    const TKayitAlanTuru tur = fOzellikler.contains(alan) ? fOzellikler.value(alan).Tur : katNormal;
    QWidget *sonuc = nullptr;
    if (tur == katGizli) {
        // Not bound: the stored value is sealed, the editor holds it in clear.
        auto *ed = new TvxTextEdit(sayfa);
        ed->setEchoMode(QLineEdit::Password);
        ed->setMaxLength(fOzellikler.value(alan).Uzunluk);
        sonuc = ed;
    } else if (tur == katSadeceOku) {
        auto *ed = new TvxTextEdit(sayfa);
        ed->setReadOnly(true);
        ed->setAlignment(Qt::AlignRight);
        sonuc = ed;
    } else {
        switch (def->DataType) {
        case fbtBoolean:
            sonuc = bagla(new TvxCheckBox(sayfa), Veri, alan);
            break;
        case fbtDate:
        case fbtDateTime:
            sonuc = bagla(new TvxDateEdit(sayfa), Veri, alan);
            static_cast<QWidget *>(sonuc)->setMaximumWidth(140);
            break;
        case fbtSmallint:
        case fbtWord:
        case fbtInteger:
        case fbtLargeint: {
            auto *ed = bagla(new TvxTextEdit(sayfa), Veri, alan);
            const int alt = def->DataType == fbtWord ? 0 : def->DataType == fbtSmallint ? -32768 : -2147483647;
            const int ust = def->DataType == fbtWord ? 65535 : def->DataType == fbtSmallint ? 32767 : 2147483647;
            ed->setValidator(new QIntValidator(alt, ust, ed));
            ed->setAlignment(Qt::AlignRight);
            ed->setMaximumWidth(140);
            sonuc = ed;
            break;
        }
        case fbtFloat:
        case fbtDouble: {
            auto *ed = bagla(new TvxCurrencyEdit(sayfa), Veri, alan);
            ed->Properties().DecimalPlaces = 4;
            ed->Properties().DisplayFormat = QStringLiteral(",0.0000");
            ed->setMaximumWidth(160);
            sonuc = ed;
            break;
        }
        case fbtCurrency:
        case fbtSmallCurrency:
        case fbtDecimal:
        case fbtBCD:
        case fbtFMTBcd: {
            auto *ed = bagla(new TvxCurrencyEdit(sayfa), Veri, alan);
            ed->setMaximumWidth(160);
            sonuc = ed;
            break;
        }
        case fbtMemo:
        case fbtFmtMemo:
        case fbtBlob: {
            auto *ed = bagla(new TvxMemo(sayfa), Veri, alan);
            ed->setMaximumHeight(90);
            sonuc = ed;
            break;
        }
        case fbtGraphic: {
            auto *ed = bagla(new TvxImage(sayfa), Veri, alan);
            ed->setFixedSize(140, 140);
            ed->setScaledContents(true);
            ed->setFrameShape(QFrame::StyledPanel);
            sonuc = ed;
            break;
        }
        default: {
            auto *ed = bagla(new TvxTextEdit(sayfa), Veri, alan);
            if (def->Size > 0)
                ed->setMaxLength(def->Size);
            sonuc = ed;
            break;
        }
        }
    }
    sonuc->setObjectName(QStringLiteral("ed") + alan);
    sonuc->setToolTip(baslik);
    fEditorler.insert(alan, sonuc);
    return sonuc;
}

QVariant TKayitEkrani::AcikKayit() const
{
    return Veri->AnahtarDegeri;
}

QList<QVariant> TKayitEkrani::ListeKayitlari() const
{
    QList<QVariant> sonuc;
    if (Liste)
        for (int i = 0; i < Liste->rowCount(); ++i)
            sonuc << Liste->item(i, 0)->data(Qt::UserRole);
    return sonuc;
}

void TKayitEkrani::Yukle()
{
    setEnabled(firmaSecili());
    if (!firmaSecili()) {
        if (Liste)
            Liste->setRowCount(0);
        YeniKayit();
        return;
    }
    if (fListeli) {
        listeyiDoldur(QVariant());
        const QList<QVariant> kayitlar = ListeKayitlari();
        if (kayitlar.isEmpty())
            YeniKayit();
        else
            KayitAc(kayitlar.first());
        return;
    }
    VOZTablo t;
    t.HataMesajiVerme = true;
    QVariant id;
    t.IlaveSQL() << QStringLiteral("ORDER BY ID");
    if (t.Open(fTablo, {kAnahtar}, {}, Firma.GercekKod, Firma.Yil) && t.RecordCount() > 0)
        id = t.FieldByName(kAnahtar);
    t.Close();
    if (id.isNull())
        YeniKayit();
    else
        KayitAc(id);
}

void TKayitEkrani::listeyiDoldur(const QVariant &secilecek)
{
    if (!Liste)
        return;
    const bool onceki = std::exchange(fYukleniyor, true);
    const QSignalBlocker sessiz(Liste);
    Liste->clear();
    Liste->setColumnCount(int(ListeAlanlari.size()));
    QStringList basliklar;
    for (const QString &alan : std::as_const(ListeAlanlari)) {
        const QWidget *ed = Editor(alan);
        basliklar << (ed ? ed->toolTip() : alan);
    }
    Liste->setHorizontalHeaderLabels(basliklar);
    Liste->setRowCount(0);
    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!ListeSiralamasi.isEmpty())
        t.IlaveSQL() << QStringLiteral("ORDER BY ") + ListeSiralamasi;
    if (t.Open(fTablo, QStringList{kAnahtar} + ListeAlanlari, {}, Firma.GercekKod, Firma.Yil)) {
        for (t.First(); !t.Eof(); t.Next()) {
            const int satir = Liste->rowCount();
            Liste->insertRow(satir);
            for (int k = 0; k < ListeAlanlari.size(); ++k) {
                auto *oge = new QTableWidgetItem(DegerdenMetin(t.FieldByName(ListeAlanlari[k])));
                if (k == 0)
                    oge->setData(Qt::UserRole, t.FieldByName(kAnahtar));
                Liste->setItem(satir, k, oge);
            }
            if (!secilecek.isNull() && t.FieldByName(kAnahtar) == secilecek)
                Liste->selectRow(satir);
        }
    } else {
        uyar(t.HataMesaji);
    }
    t.Close();
    Liste->resizeColumnsToContents();
    fYukleniyor = onceki;
}

bool TKayitEkrani::KayitAc(const QVariant &id)
{
    const bool onceki = std::exchange(fYukleniyor, true);
    Veri->AnahtarDegeri = id;
    const bool acildi = Veri->Ac(nullptr, true) && !Veri->AnahtarDegeri.isNull();
    ekAlanlariOku();
    if (Liste && acildi) {
        const QSignalBlocker sessiz(Liste);
        for (int i = 0; i < Liste->rowCount(); ++i)
            if (Liste->item(i, 0)->data(Qt::UserRole) == id)
                Liste->selectRow(i);
    }
    VelnaForm1->setDegistirildi(false);
    fYukleniyor = onceki;
    return acildi;
}

void TKayitEkrani::YeniKayit()
{
    const bool onceki = std::exchange(fYukleniyor, true);
    Veri->Yeni(nullptr, true);
    ekAlanlariOku();
    if (Liste) {
        const QSignalBlocker sessiz(Liste);
        Liste->clearSelection();
    }
    VelnaForm1->setDegistirildi(false);
    fYukleniyor = onceki;
}

void TKayitEkrani::ekAlanlariOku()
{
    fSakliGizli.clear();
    fGizliAcildi.clear();
    QStringList alanlar;
    for (auto it = fOzellikler.cbegin(); it != fOzellikler.cend(); ++it)
        if (fEditorler.contains(it.key()))
            alanlar << it.key();
    for (const QString &alan : std::as_const(alanlar))
        static_cast<QLineEdit *>(fEditorler.value(alan))->clear();
    if (Veri->AnahtarDegeri.isNull() || alanlar.isEmpty())
        return;
    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!t.Open(fTablo, alanlar, {Kriter(kAnahtar, Veri->AnahtarDegeri)}) || t.RecordCount() == 0) {
        t.Close();
        return;
    }
    for (const QString &alan : std::as_const(alanlar)) {
        auto *ed = static_cast<QLineEdit *>(fEditorler.value(alan));
        const QVariant deger = t.FieldByName(alan);
        if (fOzellikler.value(alan).Tur == katGizli) {
            const QString saklanan = deger.isNull() ? QString() : DegerdenMetin(deger);
            QString acik;
            const bool acildi = GizliMetinCoz(saklanan, acik);
            fSakliGizli.insert(alan, saklanan);
            fGizliAcildi.insert(alan, acildi);
            ed->setText(acik);
        } else {
            ed->setText(DegerdenMetin(deger));
        }
    }
    t.Close();
}

void TKayitEkrani::ekAlanlariYaz(bool yeni)
{
    if (yeni) {
        Veri->FieldByName(QStringLiteral("FIRMA_KODU"))->SetAsVariant(Firma.GercekKod);
        Veri->FieldByName(QStringLiteral("YIL"))->SetAsVariant(Firma.Yil);
    }
    for (auto it = fOzellikler.cbegin(); it != fOzellikler.cend(); ++it) {
        if (it->Tur != katGizli || !fEditorler.contains(it.key()))
            continue;
        const QString alan = it.key();
        const QString yazilan = static_cast<QLineEdit *>(fEditorler.value(alan))->text();
        const QString saklanan = fSakliGizli.value(alan);
        QVariant deger;
        if (!fGizliAcildi.value(alan, true) && yazilan.isEmpty()) {
            // Sealed with another machine's key: left as it is rather than lost.
            deger = saklanan;
        } else if (SifreliMetinMi(saklanan) && GizliMetinCoz(saklanan) == yazilan) {
            deger = saklanan;
        } else if (!yazilan.isEmpty()) {
            deger = GizliMetinSifrele(yazilan);
        }
        Veri->FieldByName(alan)->SetAsVariant(deger);
    }
}

bool TKayitEkrani::KayitOncesi(bool)
{
    return true;
}

void TKayitEkrani::KayitSonrasi(bool)
{
}

bool TKayitEkrani::Kaydet()
{
    if (!firmaSecili()) {
        uyar(QStringLiteral("Lütfen önce bir firma seçiniz."));
        return false;
    }
    const bool yeni = Veri->AnahtarDegeri.isNull();
    if (!KayitOncesi(yeni) || !kimlikNolariKaydedilsinMi() || !Veri->Kaydet())
        return false;
    const QVariant id = Veri->AnahtarDegeri;
    listeyiDoldur(id);
    KayitAc(id);
    KayitSonrasi(yeni);
    return true;
}

bool TKayitEkrani::kimlikNolariKaydedilsinMi()
{
    for (const auto &[alan, tur] : std::as_const(KimlikNoAlanlari)) {
        QWidget *editor = Editor(alan);
        TvxEditorTemeli *vx = vxEditoru(editor);
        if (!vx)
            continue;
        // the page names the field: several pages have a "T.C. Kimlik No"
        const QString baslik = QStringLiteral("%1 / %2").arg(AlanSayfasi(alan), fBasliklar.value(alan));
        if (!KimlikNoKaydedilsinMi(DegerdenMetin(vx->EditValue()), tur, baslik, editor))
            return false;
    }
    return true;
}

bool TKayitEkrani::KaydiSil()
{
    if (Veri->AnahtarDegeri.isNull())
        return false;
    if (MesajKutusuGoster(QStringLiteral("Seçili kayıt silinecektir, onaylıyor musunuz ?"), QStringLiteral("KAYIT SİL"),
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (!Veri->Sil())
        return false;
    listeyiDoldur(QVariant());
    const QList<QVariant> kayitlar = ListeKayitlari();
    if (kayitlar.isEmpty())
        YeniKayit();
    else
        KayitAc(kayitlar.first());
    return true;
}

bool TKayitEkrani::ResimYukle(const QString &alan, const QString &dosya)
{
    auto *resim = qobject_cast<TvxImage *>(Editor(alan));
    if (!resim)
        return false;
    QFile f(dosya);
    QByteArray veri;
    if (f.open(QIODevice::ReadOnly))
        veri = f.readAll();
    QPixmap deneme;
    if (veri.isEmpty() || !deneme.loadFromData(veri)) {
        uyar(QStringLiteral("\"%1\" dosyası bir resim olarak okunamadı.").arg(dosya));
        return false;
    }
    resim->setEditValue(veri);
    return true;
}

void TKayitEkrani::resimSec(const QString &alan)
{
    const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), QString(),
                                                       QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp)"));
    if (!dosya.isEmpty())
        ResimYukle(alan, dosya);
}
