#include "office/isler/ekran/GorevEkranlari.h"
#include "office/isler/ekran/EkranYardimcilari.h"

#include "common/Cevirmeler_Harf.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "office/belge/ekran/DosyaYonetimi.h"
#include "office/isler/Ajanda.h"
#include "office/isler/ekran/MakaleEkranlari.h"
#include "ui_GorevEkleHizli.h"
#include "ui_GorevHareketiDetay.h"
#include "ui_GorevHareketleri.h"
#include "ui_GorevReferansDetay.h"
#include "ui_GorevReferansListesi.h"
#include "ui_GorevlerDetay.h"
#include "ui_GorevlerListesi.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

TGorevler motor()
{
    return TGorevler(GecerliCalismaBaglami());
}

// The list's two questions: the operation goes on only when the second is answered "Hayır".
bool silmeOnayi(const QString &soru = u"Seçilen kayıt silinecektir, onaylıyor musunuz ?"_s,
                const QString &baslik = u"SİL"_s,
                const QString &ikinci = u"Kaydın silinmesi işleminden vazgeçmek ister misiniz ?"_s,
                const QString &ikinciBaslik = u"DİKKAT KAYIT SİLİYORSUNUZ !"_s)
{
    if (MesajKutusuGoster(soru, baslik, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    return MesajKutusuGoster(ikinci, ikinciBaslik, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgHayir;
}

QTableWidgetItem *oge(const QString &metin, const QVariant &veri = QVariant())
{
    auto *o = new QTableWidgetItem(metin);
    if (veri.isValid())
        o->setData(Qt::UserRole, veri);
    return o;
}

void referansDoldur(QComboBox *c, TGorevler::TListe l, const QString &bos)
{
    const QVariant onceki = c->currentData();
    c->clear();
    c->addItem(bos, 0);
    try {
        for (const TGorevler::TOge &o : motor().ReferansListesi(l))
            c->addItem(o.Adi, o.ID);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    c->setCurrentIndex(std::max(0, c->findData(onceki)));
}

// The list's default: the last row of order 0.
qint32 varsayilan(TGorevler::TListe l)
{
    qint32 id = 0;
    for (const TGorevler::TOge &o : motor().ReferansListesi(l))
        if (o.Sira == 0)
            id = o.ID;
    return id;
}

QString tarihMetni(const QDateTime &z)
{
    return z.isValid() ? z.toString(u"dd.MM.yyyy HH:mm"_s) : QString();
}

// A date-time editor that may stay empty: its minimum shows as blank.
void bosBirakilabilir(QDateTimeEdit *e)
{
    e->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    e->setSpecialValueText(u" "_s);
    e->setDateTime(e->minimumDateTime());
}

QDateTime zamanAl(const QDateTimeEdit *e)
{
    return e->dateTime() == e->minimumDateTime() ? QDateTime() : e->dateTime();
}

void zamanKoy(QDateTimeEdit *e, const QDateTime &z)
{
    e->setDateTime(z.isValid() ? z : e->minimumDateTime());
}

} // namespace

// ---- Task list ----

TGorevlerListesi::TGorevlerListesi(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TGorevlerListesi)
{
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"Görevler"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Görevler"_s);
    cmbTur = ui->cmbTur;
    cmbDurum = ui->cmbDurum;
    cmbOncelik = ui->cmbOncelik;
    cmbBitis = ui->cmbBitis;
    chkBenimle = ui->chkBenimle;
    grdGorevler = ui->grdGorevler;
    lblAdet = ui->lblAdet;
    cmbOncelik->addItem(u"Tümü"_s, -1);
    for (const auto &[d, m] : GorevOncelikleri())
        cmbOncelik->addItem(m, d);
    for (QComboBox *c : {cmbTur, cmbDurum, cmbOncelik, cmbBitis})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Hazirla(); });
    connect(chkBenimle, &QCheckBox::toggled, this, [this] { Hazirla(); });
    listeleriDoldur();
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] {
        listeleriDoldur();
        Hazirla();
    };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    connect(grdGorevler, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    VelnaForm1->OnShow = [this] {
        listeleriDoldur();
        Hazirla();
    };
    Hazirla();
}

TGorevlerListesi::~TGorevlerListesi()
{
    delete ui;
}

void TGorevlerListesi::listeleriDoldur()
{
    const QSignalBlocker k1(cmbTur), k2(cmbDurum);
    referansDoldur(cmbTur, TGorevler::glTurler, u"Tümü"_s);
    referansDoldur(cmbDurum, TGorevler::glDurumlar, u"Tümü"_s);
}

void TGorevlerListesi::Hazirla()
{
    try {
        fGorevler = motor().Liste(Firma.Yil);
    } catch (const std::exception &e) {
        fGorevler.clear();
        IslerHatasiniGoster(e);
    }
    const qint32 tur = cmbTur->currentData().toInt(), durum = cmbDurum->currentData().toInt();
    const int oncelik = cmbOncelik->currentData().toInt(), bitis = cmbBitis->currentIndex();
    const qint32 ben = AktifKullanici.KullaniciID;
    QMap<qint32, QString> durumlar;
    try {
        for (const TGorevler::TOge &o : motor().ReferansListesi(TGorevler::glDurumlar))
            durumlar.insert(o.ID, o.Adi);
    } catch (const std::exception &) {
        // the states' names stay empty; the error was shown with the list
    }
    QList<const TGorev *> satirlar;
    for (const TGorev &g : fGorevler) {
        if ((tur > 0 && g.GorevTuruID != tur) || (durum > 0 && g.Durum != durum) ||
            (oncelik >= 0 && g.Oncelik != oncelik) || (bitis == 1 && GorevBitti(g.Bitis)) ||
            (bitis == 2 && !GorevBitti(g.Bitis)) ||
            (chkBenimle->isChecked() && g.Yetkili != ben && g.OlusturmaKullanici != ben))
            continue;
        satirlar << &g;
    }
    grdGorevler->setRowCount(int(satirlar.size()));
    const auto oncelikler = GorevOncelikleri();
    for (int i = 0; i < satirlar.size(); ++i) {
        const TGorev &g = *satirlar[i];
        QString oncelikMetni;
        for (const auto &[d, m] : oncelikler)
            if (d == g.Oncelik)
                oncelikMetni = m;
        const QStringList m = {QString::number(g.ID), g.TurAdi, oncelikMetni, g.YetkiliAdi,
                               g.TalepEdenAdi.isEmpty() ? g.TalepEden : g.TalepEdenAdi, g.Konu,
                               durumlar.value(g.Durum), GorevBitti(g.Bitis) ? tarihMetni(g.Bitis) : QString()};
        for (int s = 0; s < m.size(); ++s)
            grdGorevler->setItem(i, s, oge(m[s], g.ID));
    }
    lblAdet->setText(u"%1 Adet"_s.arg(satirlar.size()));
}

qint32 TGorevlerListesi::SeciliID() const
{
    const QTableWidgetItem *o = grdGorevler->item(grdGorevler->currentRow(), 0);
    return o ? o->data(Qt::UserRole).toInt() : 0;
}

void TGorevlerListesi::Ekle()
{
    TGorevlerDetay f(this);
    if (f.Ac(0) && ModalGoster(&f) == QDialog::Accepted)
        Hazirla();
}

void TGorevlerListesi::Duzenle()
{
    const qint32 id = SeciliID();
    if (id <= 0)
        return;
    TGorevlerDetay f(this);
    if (f.Ac(id) && ModalGoster(&f) == QDialog::Accepted)
        Hazirla();
}

void TGorevlerListesi::Sil()
{
    const qint32 id = SeciliID();
    if (id <= 0 || !silmeOnayi())
        return;
    try {
        motor().Sil(id);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

// ---- Movements ----

TGorevHareketleri::TGorevHareketleri(QWidget *parent) : QWidget(parent), ui(new Ui::TGorevHareketleri)
{
    ui->setupUi(this);
    grdHareketler = ui->grdHareketler;
    connect(ui->btnEkle, &QPushButton::clicked, this, [this] { Ekle(); });
    connect(ui->btnDuzenle, &QPushButton::clicked, this, [this] { Duzenle(); });
    connect(ui->btnSil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(grdHareketler, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
}

TGorevHareketleri::~TGorevHareketleri()
{
    delete ui;
}

void TGorevHareketleri::Ac(qint32 GorevID, int IslemTuru, const QString &HareketBasligi)
{
    fGorevID = GorevID;
    fIslemTuru = IslemTuru;
    fBaslik = HareketBasligi;
    Doldur();
}

void TGorevHareketleri::Doldur()
{
    try {
        fHareketler = fGorevID > 0 ? motor().Hareketler(fGorevID) : QList<TGorevHareketi>();
    } catch (const std::exception &e) {
        fHareketler.clear();
        IslerHatasiniGoster(e);
    }
    grdHareketler->setRowCount(int(fHareketler.size()));
    for (int i = 0; i < fHareketler.size(); ++i) {
        const TGorevHareketi &h = fHareketler[i];
        grdHareketler->setItem(i, 0, oge(tarihMetni(h.Zaman), h.ID));
        grdHareketler->setItem(i, 1, oge(h.YazanAdi));
        grdHareketler->setItem(i, 2, oge(h.Aciklama));
    }
}

void TGorevHareketleri::Ekle()
{
    if (fGorevID <= 0)
        return;
    TGorevHareketi h;
    h.GorevID = fGorevID;
    h.Zaman = QDateTime::currentDateTime();
    h.Yetkili = AktifKullanici.KullaniciID;
    try {
        h.EylemID = varsayilan(TGorevler::glEylemler);
    } catch (const std::exception &) {
        h.EylemID = 0;
    }
    TGorevHareketiDetay f(this);
    f.Yukle(h, fBaslik);
    if (ModalGoster(&f) != QDialog::Accepted)
        return;
    try {
        TGorevHareketi yeni = f.Al();
        motor().HareketKaydet(yeni);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Doldur();
}

void TGorevHareketleri::Duzenle()
{
    const int satir = grdHareketler->currentRow();
    if (satir < 0 || satir >= fHareketler.size())
        return;
    TGorevHareketiDetay f(this);
    f.Yukle(fHareketler[satir], fBaslik);
    if (ModalGoster(&f) != QDialog::Accepted)
        return;
    try {
        TGorevHareketi h = f.Al();
        motor().HareketKaydet(h);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Doldur();
}

void TGorevHareketleri::Sil()
{
    const int satir = grdHareketler->currentRow();
    if (satir < 0 || satir >= fHareketler.size() || !silmeOnayi())
        return;
    try {
        motor().HareketSil(fHareketler[satir].ID);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Doldur();
}

TGorevHareketiDetay::TGorevHareketiDetay(QWidget *parent) : QDialog(parent), ui(new Ui::TGorevHareketiDetay)
{
    ui->setupUi(this);
    lblAciklama = ui->lblAciklama;
    cmbYetkili = ui->cmbYetkili;
    edZaman = ui->edZaman;
    cmbEylem = ui->cmbEylem;
    memAciklama = ui->memAciklama;
    bosBirakilabilir(edZaman);
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TGorevHareketiDetay::~TGorevHareketiDetay()
{
    delete ui;
}

void TGorevHareketiDetay::Yukle(const TGorevHareketi &h, const QString &baslik)
{
    fHareket = h;
    setWindowTitle(TurkceBuyukHarfeCevir(baslik));
    lblAciklama->setText(h.ID > 0 ? u"%1 için değişiklik yapıyorsunuz"_s.arg(baslik)
                                  : u"Yeni %1 girişi yapıyorsunuz"_s.arg(baslik));
    cmbYetkili->clear();
    cmbYetkili->addItem(QString(), 0);
    referansDoldur(cmbEylem, TGorevler::glEylemler, QString());
    try {
        for (const auto &[id, ad] : motor().Kullanicilar())
            cmbYetkili->addItem(ad, id);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    cmbYetkili->setCurrentIndex(std::max(0, cmbYetkili->findData(h.Yetkili)));
    cmbEylem->setCurrentIndex(std::max(0, cmbEylem->findData(h.EylemID)));
    zamanKoy(edZaman, h.Zaman);
    memAciklama->setPlainText(h.Aciklama);
}

TGorevHareketi TGorevHareketiDetay::Al() const
{
    TGorevHareketi h = fHareket;
    h.Yetkili = cmbYetkili->currentData().toInt();
    h.EylemID = cmbEylem->currentData().toInt();
    h.Zaman = zamanAl(edZaman);
    h.Aciklama = memAciklama->toPlainText();
    return h;
}

// ---- Task form ----

TGorevlerDetay::TGorevlerDetay(QWidget *parent) : QDialog(parent), ui(new Ui::TGorevlerDetay)
{
    ui->setupUi(this);
    lblAciklama = ui->lblAciklama;
    Sayfalar = ui->Sayfalar;
    cmbTur = ui->cmbTur;
    cmbKonu = ui->cmbKonu;
    memGorev = ui->memGorev;
    cmbOncelik = ui->cmbOncelik;
    cmbYetkili = ui->cmbYetkili;
    edTalepEden = ui->edTalepEden;
    edPlanlanan = ui->edPlanlanan;
    cmbSure = ui->cmbSure;
    cmbTakvim = ui->cmbTakvim;
    chkHatirlat = ui->chkHatirlat;
    cmbHatirlatma = ui->cmbHatirlatma;
    cmbDurum = ui->cmbDurum;
    memDurumAciklamasi = ui->memDurumAciklamasi;
    edBaslangic = ui->edBaslangic;
    edBitis = ui->edBitis;
    pnlEkler = ui->pnlEkler;
    Ekler = ui->DosyaYonetimi;
    lblID = ui->lblID;
    lblOlusturan = ui->lblOlusturan;
    lblOlusturmaZamani = ui->lblOlusturmaZamani;
    Hareketler = ui->GorevHareketleri;
    cmbKonu->lineEdit()->setMaxLength(100);
    for (const auto &[d, m] : GorevOncelikleri())
        cmbOncelik->addItem(m, d);
    for (const auto &[d, m] : GorevSureleri())
        cmbSure->addItem(m, d);
    for (const auto &[d, m] : HatirlatmaSureleri())
        cmbHatirlatma->addItem(m, d);
    for (QDateTimeEdit *e : {edPlanlanan, edBaslangic, edBitis})
        bosBirakilabilir(e);
    connect(chkHatirlat, &QCheckBox::toggled, cmbHatirlatma, &QWidget::setEnabled);
    connect(ui->btnMakaleBul, &QPushButton::clicked, this,
            [this] { TMakale_Bul::Execute(cmbKonu->currentText(), fMakaleGrubu); });
    connect(ui->btnSimdi, &QPushButton::clicked, this, [this] { edBitis->setDateTime(QDateTime::currentDateTime()); });
    connect(ui->btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbTur, &QComboBox::currentIndexChanged, this, [this] { turDegisti(); });
}

TGorevlerDetay::~TGorevlerDetay()
{
    delete ui;
}

bool TGorevlerDetay::Ac(qint32 id)
{
    const QSignalBlocker kilit(cmbTur);
    Sayfalar->setCurrentIndex(0);
    cmbTakvim->clear();
    cmbTakvim->addItem(kAjandadaGorunmesin, QString());
    cmbTakvim->addItem(kKisiselTakvim, kKisiselTakvim);
    for (const QString &g : AktifKullanici.UyeOlduguTakvimGruplari())
        cmbTakvim->addItem(g, g);
    referansDoldur(cmbDurum, TGorevler::glDurumlar, QString());
    referansDoldur(cmbTur, TGorevler::glTurler, QString());
    cmbYetkili->clear();
    cmbYetkili->addItem(QString(), 0);
    TGorevHatirlatmasi h;
    try {
        TGorevler g = motor();
        for (const auto &[kid, ad] : g.Kullanicilar())
            cmbYetkili->addItem(ad, kid);
        if (id > 0) {
            const std::optional<TGorev> okunan = g.Oku(id);
            if (!okunan) {
                setWindowTitle(u"GÖREV"_s);
                MesajKutusuGoster(u"Görev bulunamadı; silinmiş olabilir."_s, u"DİKKAT !"_s, mrDikkat1,
                                  Dugmeler({dgTamam}));
                return false;
            }
            fGorev = *okunan;
            h = g.Hatirlatmasi(id);
            setWindowTitle(u"GÖREV"_s);
            lblAciklama->setText(u"GÖREV formunda değişiklik yapıyorsunuz"_s);
        } else {
            fGorev = TGorev();
            fGorev.Durum = varsayilan(TGorevler::glDurumlar);
            fGorev.Oncelik = 2;
            fGorev.TahminiBaslangic = QDateTime::currentDateTime();
            fGorev.GorevTuruID = varsayilan(TGorevler::glTurler);
            fGorev.Yetkili = AktifKullanici.KullaniciID;
            setWindowTitle(u"YENİ GÖREV"_s);
            lblAciklama->setText(u"GÖREV formu dolduruyorsunuz"_s);
        }
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return false;
    }
    cmbTur->setCurrentIndex(std::max(0, cmbTur->findData(fGorev.GorevTuruID)));
    if (auto v = fGorev.GorevTuruID > 0 ? motor().TurVarsayilanlari(fGorev.GorevTuruID) : std::nullopt)
        fMakaleGrubu = v->first;
    konulariDoldur();
    cmbKonu->setEditText(fGorev.Konu);
    memGorev->setPlainText(fGorev.Aciklama);
    cmbOncelik->setCurrentIndex(std::max(0, cmbOncelik->findData(fGorev.Oncelik)));
    cmbYetkili->setCurrentIndex(std::max(0, cmbYetkili->findData(fGorev.Yetkili)));
    edTalepEden->setText(fGorev.TalepEden);
    zamanKoy(edPlanlanan, fGorev.TahminiBaslangic);
    cmbSure->setCurrentIndex(std::max(0, cmbSure->findData(fGorev.TahminiSure)));
    int takvim = h.Takvim.isEmpty() ? 0 : cmbTakvim->findData(h.Takvim);
    if (takvim < 0) {
        cmbTakvim->addItem(h.Takvim, h.Takvim);
        takvim = cmbTakvim->count() - 1;
    }
    cmbTakvim->setCurrentIndex(id > 0 ? takvim : 1);
    chkHatirlat->setChecked(h.Hatirlat);
    cmbHatirlatma->setCurrentIndex(std::max(0, cmbHatirlatma->findData(h.Dakika)));
    cmbDurum->setCurrentIndex(std::max(0, cmbDurum->findData(fGorev.Durum)));
    memDurumAciklamasi->setPlainText(fGorev.DurumAciklamasi);
    zamanKoy(edBaslangic, fGorev.Baslangic);
    zamanKoy(edBitis, fGorev.Bitis);
    lblID->setText(id > 0 ? QString::number(id) : QString());
    lblID->setVisible(id > 0);
    lblOlusturan->setText(fGorev.OlusturmaKullanici > 0
                              ? cmbYetkili->itemText(std::max(0, cmbYetkili->findData(fGorev.OlusturmaKullanici)))
                              : QString());
    lblOlusturmaZamani->setText(tarihMetni(fGorev.OlusturmaZaman));
    Hareketler->setVisible(id > 0);
    Hareketler->Ac(id, 0, u"GÖREV HAREKETİ"_s);
    Ekler->Ac(fGorev.Guid, 0);
    return true;
}

void TGorevlerDetay::konulariDoldur()
{
    const QString yazilan = cmbKonu->currentText();
    const QSignalBlocker kilit(cmbKonu);
    cmbKonu->clear();
    try {
        cmbKonu->addItems(motor().KonuListesi(fMakaleGrubu));
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    cmbKonu->setEditText(yazilan);
}

void TGorevlerDetay::turDegisti()
{
    const qint32 tur = cmbTur->currentData().toInt();
    std::optional<std::pair<QString, QString>> v;
    try {
        v = tur > 0 ? motor().TurVarsayilanlari(tur) : std::nullopt;
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    if (!v) {
        fMakaleGrubu.clear();
    } else {
        cmbKonu->setEditText(TurDegisinceKonu(cmbKonu->currentText(), v->second));
        fMakaleGrubu = v->first;
    }
    konulariDoldur();
}

bool TGorevlerDetay::Kaydet()
{
    TGorev g = fGorev;
    g.GorevTuruID = cmbTur->currentData().toInt();
    g.Konu = cmbKonu->currentText().left(100);
    g.Aciklama = memGorev->toPlainText();
    g.Oncelik = cmbOncelik->currentData().toInt();
    g.Yetkili = cmbYetkili->currentData().toInt();
    g.TalepEden = edTalepEden->text().trimmed();
    g.TahminiBaslangic = zamanAl(edPlanlanan);
    g.TahminiSure = cmbSure->currentData().toInt();
    g.Durum = cmbDurum->currentData().toInt();
    g.DurumAciklamasi = memDurumAciklamasi->toPlainText();
    g.Baslangic = zamanAl(edBaslangic);
    g.Bitis = zamanAl(edBitis);
    const TGorevHatirlatmasi h{cmbTakvim->currentData().toString(), chkHatirlat->isChecked(),
                               cmbHatirlatma->currentData().toInt()};
    // a source file gone since it was added refuses the whole save before the task is written
    if (const QString engel = Ekler->KaydetmeEngeli(); !engel.isEmpty()) {
        MesajKutusuGoster(engel, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        Sayfalar->setCurrentWidget(pnlEkler);
        return false;
    }
    try {
        const QString eksik = motor().Kaydet(g, h);
        if (!eksik.isEmpty()) {
            MesajKutusuGoster(eksik, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
            Sayfalar->setCurrentIndex(0);
            cmbTur->setFocus();
            return false;
        }
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
        return false;
    }
    // kept before the attachments are written, so that a retry after their failure updates this task
    fGorev = g;
    if (!Ekler->Kaydet(g.Guid)) {
        Sayfalar->setCurrentWidget(pnlEkler);
        return false;
    }
    return true;
}

// ---- Quick list ----

TGorevEkleHizli::TGorevEkleHizli(const QString &firmaKodu, QWidget *parent)
    : QDialog(parent), ui(new Ui::TGorevEkleHizli), fFirmaKodu(firmaKodu)
{
    ui->setupUi(this);
    QString ad = firmaKodu;
    const QStringList kelimeler = Firma.ListeAdi.split(u' ', Qt::SkipEmptyParts);
    if (Firma.GercekKod == firmaKodu && !kelimeler.isEmpty())
        ad = kelimeler.mid(0, 3).join(u' ');
    setWindowTitle(u"\"%1\" Görev ve Notları"_s.arg(ad));
    Sayfalar = ui->Sayfalar;
    grdBekleyenler = ui->grdBekleyenler;
    grdTamamlananlar = ui->grdTamamlananlar;
    edKonu = ui->edKonu;
    edVade = ui->edVade;
    edVade->setDateTime(QDateTime::currentDateTime());
    for (QTableWidget *g : {grdBekleyenler, grdTamamlananlar})
        connect(g, &QTableWidget::cellChanged, this, [this, g](int r, int c) { hucreDegisti(g, r, c); });
    QPushButton *sil = ui->btnSil;
    connect(ui->btnEkle, &QPushButton::clicked, this, [this] { Ekle(); });
    connect(sil, &QPushButton::clicked, this, [this] { Sil(); });
    connect(ui->btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    const auto silDurumu = [this, sil] {
        auto *aktif = qobject_cast<QTableWidget *>(Sayfalar->currentWidget());
        sil->setEnabled(aktif && aktif->currentRow() >= 0);
    };
    connect(Sayfalar, &QTabWidget::currentChanged, this, silDurumu);
    for (QTableWidget *t : {grdBekleyenler, grdTamamlananlar})
        connect(t, &QTableWidget::itemSelectionChanged, this, silDurumu);
    Doldur();
    silDurumu();
}

TGorevEkleHizli::~TGorevEkleHizli()
{
    delete ui;
}

bool TGorevEkleHizli::Ac(const QString &FirmaKodu)
{
    TGorevEkleHizli f(FirmaKodu);
    ModalGoster(&f);
    return false;
}

void TGorevEkleHizli::Doldur()
{
    fDolduruluyor = true;
    for (const bool bitenler : {false, true}) {
        QTableWidget *g = bitenler ? grdTamamlananlar : grdBekleyenler;
        QList<TGorev> l;
        try {
            l = motor().FirmaGorevleri(fFirmaKodu, bitenler);
        } catch (const std::exception &e) {
            IslerHatasiniGoster(e);
        }
        g->setRowCount(int(l.size()));
        for (int i = 0; i < l.size(); ++i) {
            const TGorev &t = l[i];
            const QList<QTableWidgetItem *> h = {oge(QString::number(i + 1), t.ID),
                                                 oge(QString::number(t.ID)),
                                                 oge(QString()),
                                                 oge(t.Konu),
                                                 oge(t.YetkiliAdi),
                                                 oge(tarihMetni(t.OlusturmaZaman)),
                                                 oge(tarihMetni(t.Baslangic)),
                                                 oge(GorevBitti(t.Bitis) ? tarihMetni(t.Bitis) : QString())};
            h[2]->setCheckState(GorevBitti(t.Bitis) ? Qt::Checked : Qt::Unchecked);
            for (int s = 0; s < h.size(); ++s) {
                const bool duzenlenir = s == 2 || (!bitenler && (s == 3 || s == 6));
                h[s]->setFlags(duzenlenir ? h[s]->flags() | Qt::ItemIsEditable : h[s]->flags() & ~Qt::ItemIsEditable);
                if (bitenler)
                    h[s]->setForeground(QColor(0, 128, 0));
                g->setItem(i, s, h[s]);
            }
        }
    }
    fDolduruluyor = false;
}

void TGorevEkleHizli::hucreDegisti(QTableWidget *g, int satir, int sutun)
{
    if (fDolduruluyor)
        return;
    const qint32 id = g->item(satir, 0) ? g->item(satir, 0)->data(Qt::UserRole).toInt() : 0;
    if (id <= 0)
        return;
    try {
        TGorevler m = motor();
        if (sutun == 2) {
            m.BittiYaz(id, g->item(satir, 2)->checkState() == Qt::Checked);
        } else if (sutun == 3) {
            m.KonuYaz(id, g->item(satir, 3)->text());
        } else if (sutun == 6) {
            const QDateTime v = QDateTime::fromString(g->item(satir, 6)->text(), u"dd.MM.yyyy HH:mm"_s);
            if (!v.isValid() && !g->item(satir, 6)->text().trimmed().isEmpty()) {
                MesajKutusuGoster(u"Vade \"gg.aa.yyyy ss:dd\" biçiminde girilmelidir."_s, u"DİKKAT !"_s,
                                  mrDikkat1, Dugmeler({dgTamam}));
            } else {
                m.VadeYaz(id, v);
            }
        } else {
            return;
        }
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    // the list is rebuilt after the edit has left the cell
    QMetaObject::invokeMethod(this, [this] { Doldur(); }, Qt::QueuedConnection);
}

void TGorevEkleHizli::Ekle()
{
    try {
        motor().HizliEkle(fFirmaKodu, edKonu->text(), edVade->dateTime());
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    edKonu->clear();
    edVade->setDateTime(QDateTime::currentDateTime());
    edKonu->setFocus();
    Doldur();
}

void TGorevEkleHizli::Sil()
{
    auto *g = qobject_cast<QTableWidget *>(Sayfalar->currentWidget());
    if (!g || g->currentRow() < 0)
        return;
    const int satir = g->currentRow();
    const qint32 id = g->item(satir, 0)->data(Qt::UserRole).toInt();
    if (MesajKutusuGoster(u"\"%1\" Başlıklı Konu Silenecektir. Onaylıyor musunuz?"_s.arg(g->item(satir, 3)->text()),
                          u"SİLME ONAYI"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    try {
        motor().HizliSil(id);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Doldur();
}

// ---- Types, actions, states ----

TGorevReferansListesi::TGorevReferansListesi(TGorevler::TListe liste, QWidget *parent)
    : TPelorinForm(parent), ui(new Ui::TGorevReferansListesi), fListe(liste)
{
    static const char *const adlar[] = {"GorevTurleriListesi", "GorevIslemEylemleri", "GorevIslemDurumlari"};
    static const char *const basliklar[] = {"Görev Türleri", "İşlem Eylemleri", "İşlem Durumları"};
    static const char *const sutunlar[] = {"İŞLEM TÜRÜ", "İşlem Eylemi", "İşlem Durumu"};
    setObjectName(QString::fromLatin1(adlar[liste]));
    ui->setupUi(this);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(QString::fromUtf8(basliklar[liste]));
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    grdListe = ui->grdListe;
    grdListe->horizontalHeaderItem(1)->setText(QString::fromUtf8(sutunlar[liste]));
    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Duzenle->OnGerceklestir = [this] { Duzenle(); };
    is->Sil->OnGerceklestir = [this] { Sil(); };
    connect(grdListe, &QTableWidget::cellDoubleClicked, this, [this] { Duzenle(); });
    VelnaForm1->OnShow = [this] { Hazirla(); };
    Hazirla();
}

TGorevReferansListesi::~TGorevReferansListesi()
{
    delete ui;
}

void TGorevReferansListesi::Hazirla()
{
    try {
        fOgeler = motor().ReferansListesi(fListe);
    } catch (const std::exception &e) {
        fOgeler.clear();
        IslerHatasiniGoster(e);
    }
    grdListe->setRowCount(int(fOgeler.size()));
    for (int i = 0; i < fOgeler.size(); ++i) {
        grdListe->setItem(i, 0, oge(QString::number(fOgeler[i].SimgeNo), fOgeler[i].ID));
        grdListe->setItem(i, 1, oge(fOgeler[i].Adi));
        grdListe->setItem(i, 2, oge(QString::number(fOgeler[i].Sira)));
    }
}

bool TGorevReferansListesi::duzenle(TGorevler::TOge o)
{
    std::unique_ptr<TGorevReferansDetay> f;
    switch (fListe) {
    case TGorevler::glTurler:
        f = std::make_unique<TGorevTurleriDetay>(this);
        break;
    case TGorevler::glEylemler:
        f = std::make_unique<TGorevIslemEylemleriDetay>(this);
        break;
    default:
        f = std::make_unique<TGorevIslemDurumlariDetay>(this);
    }
    f->Yukle(o);
    for (;;) {
        if (ModalGoster(f.get()) != QDialog::Accepted)
            return false;
        TGorevler::TOge yeni = f->Al();
        if (yeni.Adi.trimmed().isEmpty()) {
            MesajKutusuGoster(u"Ad alanına bir değer girilmelidir."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
            continue;
        }
        try {
            motor().ReferansKaydet(fListe, yeni);
        } catch (const std::exception &e) {
            IslerHatasiniGoster(e);
            continue;
        }
        Hazirla();
        return true;
    }
}

void TGorevReferansListesi::Ekle()
{
    duzenle(TGorevler::TOge());
}

void TGorevReferansListesi::Duzenle()
{
    const int satir = grdListe->currentRow();
    if (satir >= 0 && satir < fOgeler.size())
        duzenle(fOgeler[satir]);
}

void TGorevReferansListesi::Sil()
{
    const int satir = grdListe->currentRow();
    if (satir < 0 || satir >= fOgeler.size())
        return;
    const QString ad = fOgeler[satir].Adi;
    if (fListe == TGorevler::glDurumlar &&
        !silmeOnayi(u"\"%1\" isimli işlem durumu silinecektir, onaylıyor musunuz ?"_s.arg(ad), u"İŞLEM DURUMU SİL"_s,
                    u"\"%1\" isimli işlem durumunun silinmesi işleminden vazgeçmek ister misiniz ?"_s.arg(ad),
                    u"DİKKAT İŞLEM DURUMU SİLİYORSUNUZ !"_s))
        return;
    if (fListe == TGorevler::glEylemler &&
        !silmeOnayi(u"\"%1\" isimli işlem eylemi silinecektir, onaylıyor musunuz ?"_s.arg(ad), u"İŞLEM EYLEMİ SİL"_s,
                    u"\"%1\" isimli işlem eyleminin silinmesi işleminden vazgeçmek ister misiniz ?"_s.arg(ad),
                    u"DİKKAT İŞLEM EYLEMİ SİLİYORSUNUZ !"_s))
        return;
    try {
        motor().ReferansSil(fListe, fOgeler[satir].ID);
    } catch (const std::exception &e) {
        IslerHatasiniGoster(e);
    }
    Hazirla();
}

TGorevReferansDetay::TGorevReferansDetay(TGorevler::TListe liste, QWidget *parent)
    : QDialog(parent), ui(new Ui::TGorevReferansDetay), fListe(liste)
{
    static const char *const basliklar[] = {"GÖREV TÜRÜ", "İŞLEM EYLEM DETAYI", "DURUM TANIMI"};
    static const char *const aciklamalar[] = {"Görev Türünü Tanımlayınız",
                                              "Görev Takibinde Yapılacak Eylemleri Tanımlayınız",
                                              "Görevlerde Kullanılacak Durum Tanımlama"};
    static const char *const adlar[] = {"Görev Türü", "Eylem Adı", "Durum Adı"};
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf8(basliklar[liste]));
    ui->lblAciklama->setText(QString::fromUtf8(aciklamalar[liste]));
    ui->lblAd->setText(QString::fromUtf8(adlar[liste]));
    edAd = ui->edAd;
    spnSimge = ui->spnSimge;
    spnSira = ui->spnSira;
    // the default subject and article group belong to the types only
    if (liste == TGorevler::glTurler) {
        edVarsayilanKonu = ui->edVarsayilanKonu;
        cmbMakaleGrubu = ui->cmbMakaleGrubu;
    } else {
        ui->alanlar->removeRow(ui->edVarsayilanKonu);
        ui->alanlar->removeRow(ui->cmbMakaleGrubu);
    }
    connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TGorevReferansDetay::~TGorevReferansDetay()
{
    delete ui;
}

void TGorevReferansDetay::Yukle(const TGorevler::TOge &o)
{
    fOge = o;
    edAd->setText(o.Adi);
    spnSimge->setValue(o.SimgeNo);
    spnSira->setValue(o.Sira);
    if (edVarsayilanKonu)
        edVarsayilanKonu->setText(o.VarsayilanKonu);
    if (cmbMakaleGrubu)
        cmbMakaleGrubu->setEditText(o.VarsayilanMakaleGrubu);
}

TGorevler::TOge TGorevReferansDetay::Al() const
{
    TGorevler::TOge o = fOge;
    // names are entered with capitalised first letters
    QString ad = edAd->text().trimmed();
    if (!ad.isEmpty())
        ad = TurkceBuyukHarfeCevir(ad.left(1)) + ad.mid(1);
    o.Adi = ad;
    o.SimgeNo = spnSimge->value();
    o.Sira = spnSira->value();
    if (edVarsayilanKonu)
        o.VarsayilanKonu = edVarsayilanKonu->text();
    if (cmbMakaleGrubu)
        o.VarsayilanMakaleGrubu = cmbMakaleGrubu->currentText();
    return o;
}

void GorevEkranlariniKaydet()
{
    FormSinifiKaydet(TGorevlerListesi::staticMetaObject, [](QWidget *s) { return new TGorevlerListesi(s); });
    FormSinifiKaydet(TGorevTurleriListesi::staticMetaObject, [](QWidget *s) { return new TGorevTurleriListesi(s); });
    FormSinifiKaydet(TGorevIslemEylemleri::staticMetaObject, [](QWidget *s) { return new TGorevIslemEylemleri(s); });
    FormSinifiKaydet(TGorevIslemDurumlari::staticMetaObject, [](QWidget *s) { return new TGorevIslemDurumlari(s); });
}
