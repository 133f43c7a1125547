#include "firms/Ayarlar.h"
#include "ui_Ayarlar.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/Ayarlar.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "firms/Servisler.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <iterator>
#include <stdexcept>

namespace {

enum TAyarEditoru { aeIsaret, aeSayi, aeSecim, aeMetin, aeTarih, aeResim };

struct TAyarTanimi
{
    quint8 Tur;
    const char *Kod;
    const char *Baslik;
    TAyarEditoru Editor;
    // aeSayi: the range; aeSecim: the captions of the values 0, 1, 2 ... separated by "|".
    int EnAz = 0;
    int EnCok = 0;
    const char *Secenekler = nullptr;
    // A right the user needs to change the row; without it the row is shown locked and left as stored.
    const char *Yetki = nullptr;
};

// The settings the program reads, by kind; the codes are the settings rows' codes.
const TAyarTanimi kAyarlar[] = {
    {atKullanici, "ayrAcilistaSonFirma", "Açılışta son çalışılan firma seçilsin", aeIsaret},
    {atKullanici, "ayrAcilistaSonEkran", "Açılışta son çalışılan ekran açılsın", aeIsaret},
    {atKullanici, "ayrOtomatikHazirla", "Liste Ekranları Girişte Otomatik Hazırlansın", aeIsaret},
    {atKullanici, "ayrTablolariAcilistaYukle", "Tablolar açılışta yüklensin", aeIsaret},
    {atKullanici, "ayrGorunumTamEkran", "Program tam ekran açılsın", aeIsaret},
    {atKullanici, "ayrESCDavranisi", "ESC tuşu", aeSecim, 0, 0,
     "Yalnızca ekranı kapatır|Önceki ekrana döner|Değişikliği geri alır, önceki ekrana döner"},
    {atKullanici, "ayrTemaStil", "Şerit görünümü", aeSecim, 0, 0, "Modern|Modern (dokunmatik)|Klasik"},
    {atKullanici, "ayrTema", "Tema", aeSayi, 0, 15},
    // the palette of the last theme, by its name in the shipped palette file
    {atKullanici, "vgKisiselRenkDuzeni", "Kişisel renk düzeni (tema 15)", aeMetin},
    {atKullanici, "ayrKisiselSesIslemBasarili", "İşlem başarılı olunca ses çalınsın", aeIsaret},
    {atKullanici, "ayrKisiselSesISlemBasarisiz", "İşlem başarısız olunca ses çalınsın", aeIsaret},
    {atKullanici, "ayrKisiselIslemAnimasyonSesi", "İşlem animasyonunun sesi çalınsın", aeIsaret},
    {atKullanici, "ayrKisiselIslemAnimasyonBeklemeSuresi", "İşlem animasyonu bekleme süresi (milisaniye)", aeSayi, 0,
     60000},
    {atKullanici, "ayrKisiselIslemAnimasyonBoyutu", "İşlem animasyonu boyutu", aeSecim, 0, 0, "Küçük|Büyük"},
    {atKullanici, "ayrKisiselIslemAnimasyonResmi", "İşlem animasyonu resmi", aeResim},
    {atKullanici, "ayrBolgeselDil", "Dil dosyası", aeMetin},
    {atKullanici, "ayrBolgeselSistemAyarlari", "Sistemin bölgesel ayarları kullanılsın", aeIsaret},
    {atKullanici, "ayrBolgeselTarihBicimi", "Tarih biçimi", aeMetin},
    {atKullanici, "ayrBolgeselTarihAyraci", "Tarih ayracı", aeMetin},
    {atKullanici, "ayrBolgeselParaBinlikAyraci", "Binlik ayracı", aeMetin},
    {atKullanici, "ayrBolgeselParaKusuratAyraci", "Küsurat ayracı", aeMetin},
    {atKullanici, "ayrBolgeselParaKusuratHanesi", "Küsurat hanesi", aeSayi, 0, 4},
    {atKullanici, "ayrBolgeselParaBicimi", "Para biçimi", aeSayi, 0, 3},
    {atKullanici, "ayrBolgeselParaSimgesi", "Para simgesi", aeMetin},
    // quick access: the web page that searches what the list does not hold; empty, nothing is searched
    {atKullanici, "ayrHizliErisimAramaSayfasi", "Hızlı erişimde bulunamayanın arandığı internet sayfası", aeMetin},
    {atGenel, "ayrKimlikNoOtomatikSorgula", "Kimlik numarası otomatik sorgulansın", aeIsaret},
    {atGenel, "ayrKlavyeHarfTipi", "Klavye harf tipi", aeSecim, 0, 0, "Değiştirilmez|İlk harfler büyük|Tümü büyük"},
    {atGenel, "ayrHttpBaglantiZamanAsimi", "İnternet bağlantı zaman aşımı (milisaniye)", aeSayi, 0, 600000},
    {atGenel, "ayrHttpOkumaZamanAsimi", "İnternet okuma zaman aşımı (milisaniye)", aeSayi, 0, 600000},
    {atGenel, "ayrHttpToplamZamanAsimi", "İnternet isteğinin en uzun toplam süresi (milisaniye)", aeSayi, 0, 3600000},
    {atGenel, "ayrHttpBelgeBoyutSiniri", "İndirilen belgenin en büyük boyutu (MB)", aeSayi, 0, 1024},
    {atGenel, "ayrTCMBKurAdresi", "Merkez Bankası kur adresi", aeMetin},
    {atFirma, "ayrDefterKilitTarihi", "Defter kilit tarihi", aeTarih, 0, 0, nullptr, "Donem_Kilitleme"},
};

// The grids by kind: 0 general, 1 personal, 2 firm.
constexpr int kIzgaraSayisi = 3;
// What YON_AYARLAR.AYAR_DEGERI holds at most.
constexpr int kDegerUzunlugu = 50;

const char *const kBeklemeMetinleri[kIzgaraSayisi] = {"Genel ayarlar kaydediliyor..", "Kişisel ayarlar kaydediliyor..",
                                                      "Firma ayarları kaydediliyor.."};

// The shared passwords: column, editor, sealed.
struct TParolaTanimi
{
    const char *Alan;
    const char *Editor;
    bool Gizli;
};
const TParolaTanimi kParolalar[] = {
    {"EBEYAN_KULLANICI", "edEbeyanKullanici", false}, {"EBEYAN_PAROLA", "edEbeyanParola", true},
    {"EBEYAN_SIFRE", "edEbeyanSifre", true},          {"ENOTER_KIMLIK", "edEnoterKimlik", false},
    {"ENOTER_KULLANICI_ADI", "edEnoterAdi", false},   {"ENOTER_KULLANICI_SOYADI", "edEnoterSoyadi", false},
    {"ENOTER_SIFRE", "edEnoterSifre", true},
};

const QString kBaslik = QStringLiteral("DİKKAT");

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, kBaslik, mrDikkat1, Dugmeler({dgTamam}));
}

TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    return vt && vt->Connected() ? vt : nullptr;
}

bool firmaSecili()
{
    return !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil > 0;
}

// How AyarOku matches codes and user and firm codes.
QString anahtar(const QString &metin)
{
    return TurkceHarfleriBuyukLatineCevir(metin.trimmed());
}

// The user's session settings, where the start-up reads the screen-fit switch.
const QString kEkranaSigdir = QStringLiteral("Oturum Ayarları/Ekrana Sığdır");

QSettings oturumAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KORDIVAN"), QStringLiteral("Ver.4"));
}

bool yetkiVar(const char *yetki)
{
    if (!yetki)
        return true;
    const auto &yetkiDegeri = FirmaEkranlariServisleri().AyarlarYetkiDegeriKancasi;
    return yetkiDegeri && VariantMantiksalaCevir(yetkiDegeri(QString::fromLatin1(yetki)));
}

const TAyarTanimi *tanim(const QTableWidget *izgara, int satir)
{
    const QTableWidgetItem *oge = izgara->item(satir, 0);
    if (!oge)
        return nullptr;
    const int i = oge->data(Qt::UserRole + 1).toInt();
    return i >= 0 && i < int(std::size(kAyarlar)) ? &kAyarlar[i] : nullptr;
}

} // namespace

TAyarlar_Sanal::TAyarlar_Sanal(QWidget *ebeveyn) : QDialog(ebeveyn), ui(std::make_unique<Ui::TAyarlar_Sanal>())
{
    ui->setupUi(this);
    izgaralariKur();
    parolaAlanlariniKur();
    connect(ui->btnKaydet, &QPushButton::clicked, this, [this] {
        if (Kaydet() && isWindow())
            accept();
    });
    connect(ui->btnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TAyarlar_Sanal::~TAyarlar_Sanal() = default;

void TAyarlar_Sanal::reject()
{
    // inside the backstage page there is no dialog to end
    if (isWindow())
        QDialog::reject();
}

void TAyarlar_Sanal::izgaralariKur()
{
    for (int tur = 0; tur < kIzgaraSayisi; ++tur) {
        QTableWidget *izgara = AyarIzgarasi(quint8(tur));
        izgara->setColumnCount(2);
        izgara->setHorizontalHeaderLabels({QStringLiteral("Ayar"), QStringLiteral("Değer")});
        izgara->verticalHeader()->hide();
        izgara->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        izgara->horizontalHeader()->setStretchLastSection(true);
        izgara->setSelectionMode(QAbstractItemView::NoSelection);
        izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    for (int i = 0; i < int(std::size(kAyarlar)); ++i) {
        const TAyarTanimi &t = kAyarlar[i];
        QTableWidget *izgara = AyarIzgarasi(t.Tur);
        const int satir = izgara->rowCount();
        izgara->insertRow(satir);
        auto *oge = new QTableWidgetItem(QString::fromUtf8(t.Baslik));
        oge->setData(Qt::UserRole, QString::fromLatin1(t.Kod));
        oge->setData(Qt::UserRole + 1, i);
        izgara->setItem(satir, 0, oge);
        QWidget *editor = nullptr;
        switch (t.Editor) {
        case aeIsaret:
            editor = new QCheckBox(izgara);
            break;
        case aeSayi: {
            auto *s = new QSpinBox(izgara);
            s->setRange(t.EnAz, t.EnCok);
            FareTekerleginiKapat(s);
            editor = s;
            break;
        }
        case aeSecim: {
            auto *c = new QComboBox(izgara);
            const QStringList secenekler = QString::fromUtf8(t.Secenekler).split(QLatin1Char('|'));
            for (int d = 0; d < secenekler.size(); ++d)
                c->addItem(secenekler.at(d), d);
            FareTekerleginiKapat(c);
            editor = c;
            break;
        }
        case aeMetin:
        case aeTarih: {
            auto *e = new QLineEdit(izgara);
            e->setMaxLength(kDegerUzunlugu);
            if (t.Editor == aeTarih)
                e->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
            editor = e;
            break;
        }
        case aeResim: {
            // only the file name is kept: the pictures live in the program's animation folder
            auto *kutu = new QWidget(izgara);
            auto *duzen = new QHBoxLayout(kutu);
            duzen->setContentsMargins(0, 0, 0, 0);
            auto *e = new QLineEdit(kutu);
            e->setObjectName(QStringLiteral("edDosya_NM"));
            auto *sec = new QToolButton(kutu);
            sec->setText(QStringLiteral("..."));
            duzen->addWidget(e);
            duzen->addWidget(sec);
            connect(sec, &QToolButton::clicked, this, [this, e] {
                const QString klasor = ProgramVeriKlasoru() + QStringLiteral("/Animasyon/Islem");
                const QString dosya = QFileDialog::getOpenFileName(this, QStringLiteral("Animasyon Resmi"), klasor,
                                                                   QStringLiteral("Animasyon (*.gif *.png *.mng)"));
                if (!dosya.isEmpty())
                    e->setText(QFileInfo(dosya).fileName());
            });
            editor = kutu;
            break;
        }
        }
        editor->setObjectName(QString::fromLatin1(t.Kod));
        izgara->setCellWidget(satir, 1, editor);
    }
}

void TAyarlar_Sanal::parolaAlanlariniKur()
{
    for (const TParolaTanimi &p : kParolalar) {
        TParolaAlani a;
        a.Alan = QString::fromLatin1(p.Alan);
        a.Editor = findChild<QLineEdit *>(QString::fromLatin1(p.Editor));
        a.Gizli = p.Gizli;
        Q_ASSERT(a.Editor);
        fParolalar << a;
    }
}

QTableWidget *TAyarlar_Sanal::AyarIzgarasi(quint8 AyarTuru) const
{
    switch (AyarTuru) {
    case atGenel:
        return ui->grdGenel;
    case atKullanici:
        return ui->grdKisisel;
    case atFirma:
        return ui->grdFirma;
    default:
        return nullptr;
    }
}

QWidget *TAyarlar_Sanal::AyarEditoru(const QString &AyarKodu) const
{
    for (int tur = 0; tur < kIzgaraSayisi; ++tur) {
        QTableWidget *izgara = AyarIzgarasi(quint8(tur));
        for (int s = 0; s < izgara->rowCount(); ++s)
            if (anahtar(izgara->item(s, 0)->data(Qt::UserRole).toString()) == anahtar(AyarKodu))
                return izgara->cellWidget(s, 1);
    }
    return nullptr;
}

QCheckBox *TAyarlar_Sanal::EkranaSigdir() const
{
    return ui->cbEkranaSigdir;
}

QLineEdit *TAyarlar_Sanal::OrtakParolaEditoru(const QString &AlanAdi) const
{
    for (const TParolaAlani &a : fParolalar)
        if (a.Alan == AlanAdi)
            return a.Editor;
    return nullptr;
}

QVariant TAyarlar_Sanal::editorDegeri(int izgara, int satir) const
{
    QTableWidget *g = AyarIzgarasi(quint8(izgara));
    const TAyarTanimi *t = tanim(g, satir);
    QWidget *w = g->cellWidget(satir, 1);
    if (!t || !w)
        return {};
    const auto bosIseNull = [](const QString &m) { return m.trimmed().isEmpty() ? QVariant() : QVariant(m); };
    switch (t->Editor) {
    case aeIsaret:
        // "True"/"False", as the readers of these rows expect
        return static_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    case aeSayi:
        return QString::number(static_cast<QSpinBox *>(w)->value());
    case aeSecim: {
        const QVariant d = static_cast<QComboBox *>(w)->currentData();
        return d.isValid() ? QVariant(QString::number(d.toInt())) : QVariant();
    }
    case aeMetin:
        return bosIseNull(static_cast<QLineEdit *>(w)->text());
    case aeTarih: {
        const QDate tarih = TarihOku(static_cast<QLineEdit *>(w)->text().trimmed());
        return tarih.isValid() ? QVariant(TarihiMetneYaz(tarih)) : QVariant();
    }
    case aeResim:
        return bosIseNull(QFileInfo(w->findChild<QLineEdit *>()->text().trimmed()).fileName());
    }
    return {};
}

void TAyarlar_Sanal::editorDegeriAta(int izgara, int satir, const QVariant &deger)
{
    QTableWidget *g = AyarIzgarasi(quint8(izgara));
    const TAyarTanimi *t = tanim(g, satir);
    QWidget *w = g->cellWidget(satir, 1);
    if (!t || !w)
        return;
    switch (t->Editor) {
    case aeIsaret:
        static_cast<QCheckBox *>(w)->setChecked(VariantMantiksalaCevir(deger));
        break;
    case aeSayi:
        static_cast<QSpinBox *>(w)->setValue(VariantTamsayiyaCevir(deger));
        break;
    case aeSecim: {
        auto *c = static_cast<QComboBox *>(w);
        const int i = c->findData(VariantTamsayiyaCevir(deger));
        c->setCurrentIndex(i >= 0 ? i : 0);
        break;
    }
    case aeMetin:
        static_cast<QLineEdit *>(w)->setText(deger.toString());
        break;
    case aeTarih: {
        const QDate tarih = VariantTariheCevir(deger);
        static_cast<QLineEdit *>(w)->setText(tarih.isValid() && tarih != QDate(1899, 12, 30) ? TarihiMetneYaz(tarih)
                                                                                             : QString());
        break;
    }
    case aeResim:
        w->findChild<QLineEdit *>()->setText(deger.toString().trimmed());
        break;
    }
    // a row the user may not change stays as stored
    w->setEnabled(yetkiVar(t->Yetki));
}

void TAyarlar_Sanal::Yukle()
{
    if (!veritabani())
        return;
    for (int tur = 0; tur < kIzgaraSayisi; ++tur) {
        if (tur == atFirma && !firmaSecili())
            continue;
        if (tur == atKullanici && AktifKullanici.KullaniciKodu.trimmed().isEmpty())
            continue;
        QTableWidget *g = AyarIzgarasi(quint8(tur));
        for (int s = 0; s < g->rowCount(); ++s)
            editorDegeriAta(tur, s, AyarOku(quint8(tur), g->item(s, 0)->data(Qt::UserRole).toString()));
    }
    ui->cbEkranaSigdir->setChecked(oturumAyarlari().value(kEkranaSigdir, true).toBool());

    fOrtakParolaID = -1;
    for (TParolaAlani &a : fParolalar) {
        a.Editor->clear();
        a.AcilamayanDeger.clear();
    }
    TVeritabani *vt = veritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    QStringList alanlar{QStringLiteral("ID")};
    for (const TParolaAlani &a : fParolalar)
        alanlar << a.Alan;
    s.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM GNL_ORTAK_PAROLALAR ORDER BY ID").arg(alanlar.join(u", ")));
    s.ExecQuery();
    if (!s.Eof()) {
        fOrtakParolaID = s.Value(0).toInt();
        bool acilamayan = false;
        for (int i = 0; i < fParolalar.size(); ++i) {
            TParolaAlani &a = fParolalar[i];
            const QString saklanan = s.Value(i + 1).toString();
            QString metin = saklanan;
            if (a.Gizli && !GizliMetinCoz(saklanan, metin)) {
                a.AcilamayanDeger = saklanan;
                acilamayan = true;
            }
            a.Editor->setText(metin);
        }
        if (acilamayan)
            uyar(QStringLiteral("Kayıtlı ortak parolaların bir kısmı bu bilgisayarın şifreleme anahtarıyla "
                                "açılamadı. Yeni bir değer girilmedikçe kayıtlı değerler korunur."));
    }
    s.Close();
}

void TAyarlar_Sanal::SayfaSec(TAyarSekmesi AyarSekmesi)
{
    const bool bagli = veritabani() != nullptr;
    QTabWidget *p = ui->pcAyarlar;
    p->setTabVisible(p->indexOf(ui->tsKisisel), bagli);
    p->setTabVisible(p->indexOf(ui->tsGenel), bagli);
    p->setTabVisible(p->indexOf(ui->tsFirma), bagli && firmaSecili());
    p->setTabVisible(p->indexOf(ui->tsOrtakParolalar), bagli);
    const int hedef = AyarSekmesi == aySekmeYok ? int(ayKisisel) : int(AyarSekmesi);
    if (p->isTabVisible(hedef))
        p->setCurrentIndex(hedef);
}

bool TAyarlar_Sanal::SekmeGorunur(TAyarSekmesi AyarSekmesi) const
{
    return AyarSekmesi != aySekmeYok && ui->pcAyarlar->isTabVisible(int(AyarSekmesi));
}

TAyarSekmesi TAyarlar_Sanal::AktifSekme() const
{
    return TAyarSekmesi(ui->pcAyarlar->currentIndex());
}

bool TAyarlar_Sanal::Execute(bool UygulamaMenusunden, TAyarSekmesi AyarSekmesi, QWidget *MenuSayfasi)
{
    if (UygulamaMenusunden && MenuSayfasi) {
        fMenuSayfasi = MenuSayfasi;
        sayfayaYerles();
        Yukle();
        SayfaSec(AyarSekmesi);
        show();
        return true;
    }
    QWidget *sahip = TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr;
    if (!isWindow() || parentWidget() != sahip)
        setParent(sahip, Qt::Dialog);
    ui->btnKapat->show();
    Yukle();
    SayfaSec(AyarSekmesi);
    const bool sonuc = ModalGoster(this) == QDialog::Accepted;
    // the backstage page keeps its screen: it is not entered again while it stays the active one
    if (fMenuSayfasi) {
        sayfayaYerles();
        show();
    }
    return sonuc;
}

void TAyarlar_Sanal::sayfayaYerles()
{
    if (parentWidget() != fMenuSayfasi || isWindow()) {
        setParent(fMenuSayfasi, Qt::Widget);
        if (fMenuSayfasi->layout())
            fMenuSayfasi->layout()->addWidget(this);
    }
    ui->btnKapat->hide();
}

bool TAyarlar_Sanal::dogrula(quint8 AyarTuru, QList<std::pair<QString, QVariant>> &satirlar)
{
    QTableWidget *g = AyarIzgarasi(AyarTuru);
    for (int s = 0; s < g->rowCount(); ++s) {
        const TAyarTanimi *t = tanim(g, s);
        if (!t || !yetkiVar(t->Yetki))
            continue;
        const QString baslik = QString::fromUtf8(t->Baslik);
        if (t->Editor == aeTarih) {
            const QString metin = static_cast<QLineEdit *>(g->cellWidget(s, 1))->text().trimmed();
            if (!metin.isEmpty() && !TarihOku(metin).isValid()) {
                uyar(QStringLiteral("\"%1\" için geçerli bir tarih giriniz.").arg(baslik));
                return false;
            }
        }
        const QVariant deger = editorDegeri(AyarTuru, s);
        if (deger.toString().size() > kDegerUzunlugu) {
            uyar(QStringLiteral("\"%1\" en çok %2 karakter olabilir.").arg(baslik).arg(kDegerUzunlugu));
            return false;
        }
        satirlar.append({QString::fromLatin1(t->Kod), deger});
    }
    return true;
}

bool TAyarlar_Sanal::AyarlariKaydet(quint8 AyarTuru)
{
    TVeritabani *vt = veritabani();
    if (!vt || !AyarIzgarasi(AyarTuru))
        return false;
    if (AyarTuru == atFirma && !firmaSecili())
        return false;
    const QString kullanici = AktifKullanici.KullaniciKodu;
    if (AyarTuru == atKullanici && kullanici.trimmed().isEmpty())
        return false;
    QList<std::pair<QString, QVariant>> satirlar;
    if (!dogrula(AyarTuru, satirlar))
        return false;

    TBeklemeMesaji bekleme(QString::fromUtf8(kBeklemeMetinleri[AyarTuru]));
    TTransaction *tr = vt->DefaultUpdateTransaction();
    try {
        // The rows of this kind and owner that the grid holds go; other codes of the kind (written by other
        // screens, such as the migration marks of the general kind) stay.
        QSet<QString> kodlar;
        for (const auto &[kod, deger] : satirlar)
            kodlar.insert(anahtar(kod));
        QList<int> silinecekler;
        {
            TSorgu s(vt, tr);
            QStringList sql{QStringLiteral("SELECT ID, AYAR_KODU, KULLANICI_KODU, FIRMA_KODU FROM YON_AYARLAR"),
                            QStringLiteral("WHERE AYAR_TURU = :TUR")};
            if (AyarTuru == atFirma)
                sql << QStringLiteral("AND YIL = :YIL");
            s.SetSQL(sql);
            s.ParamByName(QStringLiteral("TUR")).SetValue(int(AyarTuru));
            if (AyarTuru == atFirma)
                s.ParamByName(QStringLiteral("YIL")).SetValue(Firma.Yil);
            for (s.ExecQuery(); !s.Eof(); s.Next()) {
                if (!kodlar.contains(anahtar(s.Value(1).toString())))
                    continue;
                if (AyarTuru == atKullanici && anahtar(s.Value(2).toString()) != anahtar(kullanici))
                    continue;
                if (AyarTuru == atFirma && anahtar(s.Value(3).toString()) != anahtar(Firma.GercekKod))
                    continue;
                silinecekler << s.Value(0).toInt();
            }
        }
        for (int id : silinecekler) {
            TSorgu s(vt, tr);
            s.SetSQL(QStringLiteral("DELETE FROM YON_AYARLAR WHERE ID = :ID"));
            s.ParamByName(QStringLiteral("ID")).SetValue(id);
            s.ExecQuery();
        }
        int eklenen = 0;
        for (const auto &[kod, deger] : satirlar) {
            TSorgu s(vt, tr);
            s.SetSQL(QStringLiteral("INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI, KULLANICI_KODU, "
                                    "FIRMA_KODU, YIL) VALUES (:TUR, :KOD, :DEGER, :KULLANICI, :FIRMA, :YIL)"));
            s.ParamByName(QStringLiteral("TUR")).SetValue(int(AyarTuru));
            s.ParamByName(QStringLiteral("KOD")).SetValue(kod);
            s.ParamByName(QStringLiteral("DEGER")).SetValue(deger);
            s.ParamByName(QStringLiteral("KULLANICI"))
                .SetValue(AyarTuru == atKullanici ? QVariant(kullanici) : QVariant());
            s.ParamByName(QStringLiteral("FIRMA"))
                .SetValue(AyarTuru == atFirma ? QVariant(Firma.GercekKod) : QVariant());
            s.ParamByName(QStringLiteral("YIL")).SetValue(AyarTuru == atFirma ? QVariant(Firma.Yil) : QVariant());
            s.ExecQuery();
            ++eklenen;
        }
        if (eklenen > 0 || !silinecekler.isEmpty())
            tr->CommitRetaining();
    } catch (const std::exception &hata) {
        tr->RollbackRetaining();
        uyar(QStringLiteral("Ayarlar kaydedilemedi.\n%1").arg(QString::fromUtf8(hata.what())));
        return false;
    }

    if (AyarTuru == atKullanici) {
        geriBildirimDegiskenleriniAta();
        QSettings o = oturumAyarlari();
        o.setValue(kEkranaSigdir, ui->cbEkranaSigdir->isChecked());
    }
    if (const auto &kaydedildi = FirmaEkranlariServisleri().AyarlarKaydedildiKancasi)
        kaydedildi(AyarTuru);
    return true;
}

void TAyarlar_Sanal::geriBildirimDegiskenleriniAta()
{
    const auto isaret = [this](const char *kod) {
        auto *c = qobject_cast<QCheckBox *>(AyarEditoru(QString::fromLatin1(kod)));
        return c && c->isChecked();
    };
    const auto sayi = [this](const char *kod) {
        QWidget *w = AyarEditoru(QString::fromLatin1(kod));
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return s->value();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentData().toInt();
        return 0;
    };
    IslemBasariliSesi = isaret("ayrKisiselSesIslemBasarili");
    IslemBasarisizSesi = isaret("ayrKisiselSesISlemBasarisiz");
    IslemAnimasyonBeklemeSuresi = sayi("ayrKisiselIslemAnimasyonBeklemeSuresi");
    IslemAnimasyonBoyutu = quint16(sayi("ayrKisiselIslemAnimasyonBoyutu"));
    IslemAnimasyonSesi = isaret("ayrKisiselIslemAnimasyonSesi");
    OtomatikHazirlaAcik = isaret("ayrOtomatikHazirla");
}

bool TAyarlar_Sanal::OrtakParolalariKaydet()
{
    TVeritabani *vt = veritabani();
    if (!vt)
        return false;
    // Sealed before anything is written: a key that cannot be made stops the save with nothing changed.
    QList<QVariant> degerler;
    try {
        for (const TParolaAlani &a : fParolalar) {
            const QString metin = a.Editor->text();
            if (a.Gizli && metin.isEmpty() && !a.AcilamayanDeger.isEmpty())
                degerler << a.AcilamayanDeger;
            else if (metin.isEmpty())
                degerler << QVariant();
            else
                degerler << (a.Gizli ? GizliMetinSifrele(metin) : metin);
        }
    } catch (const std::exception &) {
        uyar(QStringLiteral("Parolalar şifrelenemedi: şifreleme anahtarı okunamıyor ya da oluşturulamıyor."));
        return false;
    }

    TTransaction *tr = vt->DefaultUpdateTransaction();
    const int oncekiID = fOrtakParolaID;
    try {
        QStringList alanlar;
        for (const TParolaAlani &a : fParolalar)
            alanlar << a.Alan;
        TSorgu s(vt, tr);
        if (fOrtakParolaID >= 0) {
            QStringList atamalar;
            for (const QString &a : alanlar)
                atamalar << QStringLiteral("%1 = :%1").arg(a);
            s.SetSQL(QStringLiteral("UPDATE GNL_ORTAK_PAROLALAR SET %1 WHERE ID = :ID").arg(atamalar.join(u", ")));
            s.ParamByName(QStringLiteral("ID")).SetValue(fOrtakParolaID);
        } else {
            s.SetSQL(QStringLiteral("INSERT INTO GNL_ORTAK_PAROLALAR (%1) VALUES (:%2) RETURNING ID")
                         .arg(alanlar.join(u", "), alanlar.join(u", :")));
        }
        for (int i = 0; i < alanlar.size(); ++i)
            s.ParamByName(alanlar.at(i)).SetValue(degerler.at(i));
        s.ExecQuery();
        if (fOrtakParolaID < 0 && !s.Eof())
            fOrtakParolaID = s.Value(0).toInt();
        s.Close();
        tr->CommitRetaining();
    } catch (const std::exception &hata) {
        tr->RollbackRetaining();
        fOrtakParolaID = oncekiID;
        uyar(QStringLiteral("Ortak parolalar kaydedilemedi.\n%1").arg(QString::fromUtf8(hata.what())));
        return false;
    }
    return true;
}

bool TAyarlar_Sanal::Kaydet()
{
    if (!veritabani())
        return false;
    for (quint8 tur : {quint8(atKullanici), quint8(atGenel), quint8(atFirma)}) {
        if (tur == atFirma && !firmaSecili())
            continue;
        if (tur == atKullanici && AktifKullanici.KullaniciKodu.trimmed().isEmpty())
            continue;
        if (!AyarlariKaydet(tur))
            return false;
    }
    return OrtakParolalariKaydet();
}

TAyarlar_Sanal *AyarlarFormunuAl()
{
    static QPointer<TAyarlar_Sanal> form;
    if (!form)
        form = new TAyarlar_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}
