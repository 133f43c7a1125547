#include "shell/GenelAyarlar.h"

#include "common/DosyaYazici.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "components/kontroller/Panel.h"
#include "components/ribbon/Ribbon.h"
#include "database/FirmaDosyalari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "office/belge/ekran/Belgelerim.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString KisiselBelgelerimKlasoru;
QString OrtakBelgelerimKlasoru;

namespace {

const QString kCalismaKlasorleri = u"Çalışma Klasörleri"_s;
const QString kVarsayilanlar = u"Varsayılanlar"_s;
const QString kVeriKlasoru = u"Veri Klasörü"_s;
const QString kSistemKlasorleri = u"Sistem Klasörleri"_s;
const QString kKisisel = u"Yerel Belgelerim Klasörü"_s;
const QString kOrtak = u"Ortak Belgelerim Klasörü"_s;

QStringList dosyaSatirlari(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString metin = QString::fromUtf8(f.readAll());
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    return metin.split(QRegularExpression(u"\r\n|\n|\r"_s));
}

QString bolumluKlasor(QString klasor)
{
    klasor = klasor.trimmed();
    if (!klasor.isEmpty() && !klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    return klasor;
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

// The folder dialog of both dialogs, starting at the field's text.
void klasorSec(QLineEdit *alan)
{
    QFileDialog d(alan->window(), u"KLASÖR SEÇ"_s, alan->text().trimmed());
    d.setObjectName(u"KlasorSecDialog"_s);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setLabelText(QFileDialog::FileName, u"Klasör :"_s);
    if (ModalGoster(&d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    alan->setText(d.selectedFiles().constFirst());
}

QLineEdit *klasorAlani(QWidget *sahip, const char *ad, QHBoxLayout *satir, QPushButton **dugme = nullptr)
{
    auto *alan = new QLineEdit(sahip);
    // "_NM": the keyboard's capital-letter mode leaves it alone, a folder's letters are its name
    alan->setObjectName(QString::fromLatin1(ad) + u"_NM"_s);
    auto *b = new QPushButton(u"..."_s, sahip);
    b->setObjectName(QString::fromLatin1(ad) + u"Sec"_s);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(u"...."_s) + 12);
    QObject::connect(b, &QPushButton::clicked, alan, [alan] { klasorSec(alan); });
    satir->addWidget(alan, 1);
    satir->addWidget(b);
    if (dugme)
        *dugme = b;
    return alan;
}

TVelnaPanel *icPanel(QWidget *sahip)
{
    auto *p = new TVelnaPanel(sahip);
    p->setObjectName(u"VelnaPanel1"_s);
    p->SetCerceveSekli(tcsGirinti);
    p->SetBicim(tpbNormal);
    return p;
}

} // namespace

namespace {

QString &yerelAyarlarYolu()
{
    static QString yol;
    return yol;
}

} // namespace

QString YerelAyarlarDosyasi()
{
    if (!yerelAyarlarYolu().isEmpty())
        return yerelAyarlarYolu();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/YerelAyarlar.Ini"_s;
}

void YerelAyarlarDosyasiAta(const QString &dosya)
{
    yerelAyarlarYolu() = dosya;
}

void CalismaKlasoruDegeriniAyir(const QString &deger, QString &klasor, QString &klasor3x)
{
    const qsizetype p = deger.indexOf(u'|');
    if (p < 0) {
        klasor = deger.trimmed();
        klasor3x.clear();
        return;
    }
    klasor = deger.left(p).trimmed();
    klasor3x = deger.mid(p + 1).trimmed();
}

TGenelAyarBilgileri GenelAyarlariOku(const QString &dosya)
{
    TGenelAyarBilgileri b;
    TMemIniFile ini;
    ini.SetStrings(dosyaSatirlari(dosya));
    if (ini.SectionExists(kCalismaKlasorleri)) {
        const QString varsayilan = ini.ReadString(kVarsayilanlar, kVeriKlasoru, QString());
        for (const QString &ad : ini.Keys(kCalismaKlasorleri)) {
            TVeriKlasoruTanimi t;
            t.KlasorAdi = ad;
            CalismaKlasoruDegeriniAyir(ini.ReadString(kCalismaKlasorleri, ad, QString()), t.Klasor, t.Klasor3x);
            t.Varsayilan = ad == varsayilan;
            b.Klasorler << t;
        }
        b.KisiselBelgeler = ini.ReadString(kSistemKlasorleri, kKisisel, QString());
        b.OrtakBelgeler = ini.ReadString(kSistemKlasorleri, kOrtak, QString());
        return b;
    }
    b.KisiselBelgeler = ini.ReadString(kSistemKlasorleri, kKisisel, QString());
    b.OrtakBelgeler = ini.ReadString(kSistemKlasorleri, kOrtak, QString());
    // What the earlier version left in the session settings.
    QSettings oturum(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
    if (!oturum.childGroups().contains(u"Oturum Ayarları"_s))
        return b;
    oturum.beginGroup(u"Oturum Ayarları"_s);
    const QString yerel = oturum.value(u"Yerel Yol"_s).toString().trimmed();
    const QString ag = oturum.value(u"Ağ Yolu"_s).toString().trimmed();
    if (!yerel.isEmpty())
        b.Klasorler << TVeriKlasoruTanimi{u"Yerel Klasör"_s, QString(), yerel, true};
    else
        b.Klasorler << TVeriKlasoruTanimi{u"Yerel Klasör"_s, VarsayilanVeriKlasoru(), TVelnaProje::ProgramKlasoru(),
                                          true};
    if (!ag.isEmpty())
        b.Klasorler << TVeriKlasoruTanimi{u"Ağ Klasör"_s, QString(), ag, false};
    if (yerel.isEmpty() && ag.isEmpty())
        b.Klasorler << TVeriKlasoruTanimi{u"Ağ Klasörü"_s, QString(), TVelnaProje::ProgramKlasoru(), false};
    b.KisiselBelgeler = oturum.value(kKisisel).toString();
    b.OrtakBelgeler = oturum.value(kOrtak).toString();
    return b;
}

bool GenelAyarlariYaz(const TGenelAyarBilgileri &bilgiler, const QString &dosya, QString *hata)
{
    TMemIniFile ini;
    ini.SetStrings(dosyaSatirlari(dosya));
    ini.EraseSection(kCalismaKlasorleri);
    for (const TVeriKlasoruTanimi &t : bilgiler.Klasorler) {
        ini.WriteString(kCalismaKlasorleri, t.KlasorAdi, t.Klasor + u'|' + t.Klasor3x);
        if (t.Varsayilan)
            ini.WriteString(kVarsayilanlar, kVeriKlasoru, t.KlasorAdi);
    }
    ini.WriteString(kSistemKlasorleri, kKisisel, bilgiler.KisiselBelgeler);
    ini.WriteString(kSistemKlasorleri, kOrtak, bilgiler.OrtakBelgeler);
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    return DosyayaYaz(dosya, ini.GetStrings().join(u"\n"_s).toUtf8(), hata);
}

QString VeriKlasoruBirlestir(int baglantiTuru, const QString &bilgisayarAdi, const QStringList &ip, const QString &yol)
{
    switch (baglantiTuru) {
    case 1: {
        QStringList parcalar;
        for (const QString &p : ip)
            parcalar << p.trimmed();
        return parcalar.join(u'.') + u':' + yol.trimmed();
    }
    case 2:
        return bilgisayarAdi.trimmed() + u':' + yol.trimmed();
    default:
        return yol.trimmed();
    }
}

QString VeriKlasoruTanimiHatasi(const QString &klasorAdi, int baglantiTuru, const QString &bilgisayarAdi,
                                const QStringList &ip, const QString &yol)
{
    const QString ad = klasorAdi.trimmed();
    if (ad.isEmpty())
        return u"Veri klasörü kısa adı boş bırakılamaz."_s;
    // the name is the key of its line in the file
    if (ad.contains(u'=') || ad.startsWith(u'[') || ad.startsWith(u';'))
        return u"Veri klasörü kısa adı \"=\" içeremez, \"[\" veya \";\" ile başlayamaz."_s;
    if (yol.trimmed().isEmpty())
        return u"Veri klasörü boş bırakılamaz."_s;
    if (baglantiTuru == 1) {
        if (ip.size() != 4)
            return u"IP adresi dört bölümden oluşmalıdır."_s;
        static const QRegularExpression rakamlar(u"^[0-9]{1,3}$"_s);
        for (const QString &p : ip)
            if (!rakamlar.match(p.trimmed()).hasMatch() || p.trimmed().toInt() > 255)
                return u"IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."_s;
    } else if (baglantiTuru == 2) {
        const QString b = bilgisayarAdi.trimmed();
        static const QRegularExpression ad_(u"^[A-Za-z0-9][A-Za-z0-9.\\-_]*$"_s);
        if (b.isEmpty())
            return u"Bilgisayar adı boş bırakılamaz."_s;
        if (!ad_.match(b).hasMatch() || b.count(u'.') == 3)
            return u"Bilgisayar adı yalnızca harf, rakam, \".\", \"-\" ve \"_\" içerebilir."_s;
    }
    // What is stored must read back as the kind chosen: a local path with a server-like prefix would not.
    TKlasorOzellikleri o;
    VeriKlasoruTanimiAyristir(VeriKlasoruBirlestir(baglantiTuru, bilgisayarAdi, ip, yol), o);
    if (o.BaglantiTuru != baglantiTuru)
        return u"Yerel veri klasörünün yolu \":\" içeremez; sunucudaki bir klasör için uzak bağlantıyı seçiniz."_s;
    return QString();
}

// ---- "Veri Klasörü" ----

TVeriKlasoruTanimi_Sanal::TVeriKlasoruTanimi_Sanal(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"VeriKlasoruTanimi_Sanal"_s);
    setWindowTitle(u"Veri Klasörü"_s);
    auto *dis = new QVBoxLayout(this);
    TVelnaPanel *panel = icPanel(this);
    dis->addWidget(panel);
    auto *duzen = new QVBoxLayout(panel);
    auto *ust = new QFormLayout;
    aKlasorAdi = new QLineEdit(panel);
    aKlasorAdi->setObjectName(u"aKlasorAdi"_s);
    ust->addRow(u"Veri Klasörü Kısa Adı"_s, aKlasorAdi);
    duzen->addLayout(ust);

    auto *baglanti = new QGroupBox(u"Bağlantı Detayı (Firebird)"_s, panel);
    auto *bForm = new QFormLayout(baglanti);
    auto *turKutusu = new QWidget(baglanti);
    auto *turDuzen = new QVBoxLayout(turKutusu);
    turDuzen->setContentsMargins(0, 0, 0, 0);
    fTurler = new QButtonGroup(this);
    const char *const turAdlari[] = {"Yerel Bağlantı", "Uzak Bağlantı (IP)", "Uzak Bağlantı (Bilgisayar Adı)"};
    for (int i = 0; i < 3; ++i) {
        rbTur[i] = new QRadioButton(QString::fromUtf8(turAdlari[i]), turKutusu);
        rbTur[i]->setObjectName(u"rbBaglantiTuru%1"_s.arg(i));
        fTurler->addButton(rbTur[i], i);
        turDuzen->addWidget(rbTur[i]);
    }
    bForm->addRow(u"Bağlantı Türü"_s, turKutusu);
    aBilgisayarAdi = new QLineEdit(baglanti);
    aBilgisayarAdi->setObjectName(u"aBilgisayarAdi_NM"_s);
    fBilgisayarSatiri = aBilgisayarAdi;
    bForm->addRow(u"Bilgisayar Adı :"_s, aBilgisayarAdi);
    fIpSatiri = new QWidget(baglanti);
    auto *ipDuzen = new QHBoxLayout(fIpSatiri);
    ipDuzen->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        aIp[i] = new QLineEdit(fIpSatiri);
        aIp[i]->setObjectName(u"aIp%1"_s.arg(i + 1));
        aIp[i]->setMaxLength(3);
        aIp[i]->setFixedWidth(aIp[i]->fontMetrics().horizontalAdvance(u"0000"_s) + 10);
        ipDuzen->addWidget(aIp[i]);
        if (i < 3)
            ipDuzen->addWidget(new QLabel(u"."_s, fIpSatiri));
    }
    ipDuzen->addStretch(1);
    bForm->addRow(u"IP :"_s, fIpSatiri);
    auto *klasorSatiri = new QHBoxLayout;
    aKlasor = klasorAlani(baglanti, "aKlasor", klasorSatiri, &btnKlasor);
    bForm->addRow(u"Veri Klasörü :"_s, klasorSatiri);
    duzen->addWidget(baglanti);

    auto *eski = new QGroupBox(u"Versiyon 3.x Klasörü"_s, panel);
    auto *eForm = new QFormLayout(eski);
    auto *eskiSatir = new QHBoxLayout;
    aKlasor3x = klasorAlani(eski, "aKlasor3x", eskiSatir);
    eForm->addRow(u"V. 3.x Klasörü :"_s, eskiSatir);
    duzen->addWidget(eski);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnTamam = new QPushButton(u"&Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(u"&İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    dis->addLayout(dugmeler);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(fTurler, &QButtonGroup::idClicked, this, [this](int id) { BaglantiTuruAta(id); });
    BaglantiTuruAta(0);
}

int TVeriKlasoruTanimi_Sanal::BaglantiTuru() const
{
    return qMax(0, fTurler->checkedId());
}

void TVeriKlasoruTanimi_Sanal::BaglantiTuruAta(int tur)
{
    tur = qBound(0, tur, 2);
    rbTur[tur]->setChecked(true);
    setUpdatesEnabled(false);
    fBilgisayarSatiri->setVisible(tur == 2);
    if (auto *f = qobject_cast<QFormLayout *>(fBilgisayarSatiri->parentWidget()->layout())) {
        f->setRowVisible(fBilgisayarSatiri, tur == 2);
        f->setRowVisible(fIpSatiri, tur == 1);
    }
    if (tur != 2)
        aBilgisayarAdi->clear();
    if (tur != 1)
        for (QLineEdit *e : aIp)
            e->clear();
    btnKlasor->setVisible(tur == 0);
    setUpdatesEnabled(true);
}

TVeriKlasoruResult TVeriKlasoruTanimi_Sanal::Execute(const QString &KlasorAdi, const QString &Klasor,
                                                     const QString &Klasor3X)
{
    aKlasorAdi->setText(KlasorAdi);
    aKlasor3x->setText(Klasor3X);
    TKlasorOzellikleri o;
    VeriKlasoruTanimiAyristir(Klasor, o);
    BaglantiTuruAta(o.BaglantiTuru);
    aBilgisayarAdi->setText(o.BilgisayarAdi);
    aKlasor->setText(o.Yol);
    const QStringList ip = o.Ip.split(u'.');
    for (int i = 0; i < 4; ++i)
        aIp[i]->setText(o.Ip.isEmpty() ? QString() : ip.value(i));
    TVeriKlasoruResult r;
    if (ModalGoster(this) != QDialog::Accepted)
        return r;
    r.Result = true;
    r.KlasorAdi = aKlasorAdi->text().trimmed();
    r.Klasor3x = aKlasor3x->text().trimmed();
    QStringList parcalar;
    for (QLineEdit *e : aIp)
        parcalar << e->text();
    r.Klasor = VeriKlasoruBirlestir(BaglantiTuru(), aBilgisayarAdi->text(), parcalar, aKlasor->text());
    return r;
}

void TVeriKlasoruTanimi_Sanal::accept()
{
    QStringList parcalar;
    for (QLineEdit *e : aIp)
        parcalar << e->text();
    QString hata =
        VeriKlasoruTanimiHatasi(aKlasorAdi->text(), BaglantiTuru(), aBilgisayarAdi->text(), parcalar, aKlasor->text());
    if (hata.isEmpty() && KullanilanAdlar.contains(aKlasorAdi->text().trimmed(), Qt::CaseInsensitive))
        hata = u"Bu kısa adla tanımlı başka bir veri klasörü var; farklı bir ad veriniz."_s;
    if (!hata.isEmpty()) {
        uyar(hata);
        return;
    }
    QDialog::accept();
}

// ---- "GENEL AYARLAR" ----

TGenelAyarlar::TGenelAyarlar(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GenelAyarlar"_s);
    setWindowTitle(u"GENEL AYARLAR"_s);
    auto *dis = new QVBoxLayout(this);
    TVelnaPanel *panel = icPanel(this);
    dis->addWidget(panel);
    auto *duzen = new QVBoxLayout(panel);
    auto *ustSatir = new QHBoxLayout;
    auto *solSutun = new QVBoxLayout;
    Liste = new QTreeWidget(panel);
    Liste->setObjectName(u"Liste"_s);
    Liste->setColumnCount(4);
    Liste->setHeaderHidden(true);
    Liste->setRootIsDecorated(false);
    Liste->setColumnHidden(2, true);
    Liste->setColumnHidden(3, true);
    Liste->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Liste->header()->setStretchLastSection(false);
    Liste->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    solSutun->addWidget(Liste);
    lblBos = new QLabel(u"<Tanımlı veri klasörü bulunamadı>"_s, panel);
    lblBos->setObjectName(u"lblBos"_s);
    lblBos->setAlignment(Qt::AlignCenter);
    solSutun->addWidget(lblBos);
    ustSatir->addLayout(solSutun, 1);
    auto *yanDugmeler = new QVBoxLayout;
    const auto dugme = [&](const QString &baslik, const char *ad) {
        auto *b = new QPushButton(baslik, panel);
        b->setObjectName(QString::fromLatin1(ad));
        yanDugmeler->addWidget(b);
        return b;
    };
    btnEkle = dugme(u"&Ekle"_s, "btnEkle");
    btnDuzenle = dugme(u"&Düzenle"_s, "btnDuzenle");
    btnSil = dugme(u"Sil"_s, "btnSil");
    btnVarsayilan = dugme(u"&Varsayılan"_s, "btnVarsayilan");
    yanDugmeler->addStretch(1);
    ustSatir->addLayout(yanDugmeler);
    duzen->addLayout(ustSatir);

    auto *belgeler = new QFormLayout;
    auto *kSatir = new QHBoxLayout;
    aKisiselBelgeler = klasorAlani(panel, "aKisiselBelgeler", kSatir);
    belgeler->addRow(u"Kişisel &Belgelerim Klasörü :"_s, kSatir);
    auto *oSatir = new QHBoxLayout;
    aOrtakBelgeler = klasorAlani(panel, "aOrtakBelgeler", oSatir);
    belgeler->addRow(u"&Ortak Belgeler Klasörü :"_s, oSatir);
    duzen->addLayout(belgeler);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    btnTamam = new QPushButton(u"&Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnIptal = new QPushButton(u"&İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    alt->addWidget(btnTamam);
    alt->addWidget(btnIptal);
    dis->addLayout(alt);

    connect(btnEkle, &QPushButton::clicked, this, &TGenelAyarlar::btnEkleClick);
    connect(btnDuzenle, &QPushButton::clicked, this, &TGenelAyarlar::btnDuzenleClick);
    connect(btnSil, &QPushButton::clicked, this, &TGenelAyarlar::btnSilClick);
    connect(btnVarsayilan, &QPushButton::clicked, this, &TGenelAyarlar::btnVarsayilanClick);
    connect(Liste, &QTreeWidget::currentItemChanged, this, [this] { dugmeleriAyarla(); });
    connect(Liste, &QTreeWidget::itemDoubleClicked, this, [this] { btnDuzenleClick(); });
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 380);
}

void TGenelAyarlar::satirYaz(int satir, const TVeriKlasoruTanimi &t)
{
    QTreeWidgetItem *o = Liste->topLevelItem(satir);
    o->setText(0, t.Varsayilan ? u"Varsayılan"_s : QString());
    o->setData(0, Qt::UserRole, t.Varsayilan);
    o->setText(1, t.KlasorAdi);
    o->setText(2, t.Klasor);
    o->setText(3, t.Klasor3x);
}

void TGenelAyarlar::satirEkle(const TVeriKlasoruTanimi &t)
{
    Liste->addTopLevelItem(new QTreeWidgetItem(Liste));
    satirYaz(Liste->topLevelItemCount() - 1, t);
}

void TGenelAyarlar::dugmeleriAyarla()
{
    const bool secili = Liste->currentItem() != nullptr;
    btnDuzenle->setEnabled(secili);
    btnSil->setEnabled(secili);
    btnVarsayilan->setEnabled(secili);
    lblBos->setVisible(Liste->topLevelItemCount() == 0);
}

QStringList TGenelAyarlar::digerAdlar(int haric) const
{
    QStringList adlar;
    for (int i = 0; i < Liste->topLevelItemCount(); ++i)
        if (i != haric)
            adlar << Liste->topLevelItem(i)->text(1);
    return adlar;
}

TGenelAyarBilgileri TGenelAyarlar::Bilgiler() const
{
    TGenelAyarBilgileri b;
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *o = Liste->topLevelItem(i);
        b.Klasorler << TVeriKlasoruTanimi{o->text(1), o->text(2), o->text(3), o->data(0, Qt::UserRole).toBool()};
    }
    b.KisiselBelgeler = aKisiselBelgeler->text().trimmed();
    b.OrtakBelgeler = aOrtakBelgeler->text().trimmed();
    return b;
}

void TGenelAyarlar::Yukle()
{
    Onaylandi = false;
    Liste->clear();
    const TGenelAyarBilgileri b = GenelAyarlariOku();
    for (const TVeriKlasoruTanimi &t : b.Klasorler)
        satirEkle(t);
    aKisiselBelgeler->setText(b.KisiselBelgeler);
    aOrtakBelgeler->setText(b.OrtakBelgeler);
    if (Liste->topLevelItemCount() > 0)
        Liste->setCurrentItem(Liste->topLevelItem(0));
    dugmeleriAyarla();
}

bool TGenelAyarlar::Goster()
{
    Yukle();
    ModalGoster(this);
    return Onaylandi;
}

void TGenelAyarlar::btnEkleClick()
{
    TVeriKlasoruTanimi_Sanal d(this);
    d.KullanilanAdlar = digerAdlar(-1);
    const TVeriKlasoruResult r = d.Execute(QString(), QString(), QString());
    if (!r.Result)
        return;
    satirEkle({r.KlasorAdi, r.Klasor, r.Klasor3x, false});
    Liste->setCurrentItem(Liste->topLevelItem(Liste->topLevelItemCount() - 1));
    dugmeleriAyarla();
}

void TGenelAyarlar::btnDuzenleClick()
{
    QTreeWidgetItem *o = Liste->currentItem();
    if (!o)
        return;
    const int satir = Liste->indexOfTopLevelItem(o);
    TVeriKlasoruTanimi_Sanal d(this);
    d.KullanilanAdlar = digerAdlar(satir);
    const TVeriKlasoruResult r = d.Execute(o->text(1), o->text(2), o->text(3));
    if (!r.Result)
        return;
    satirYaz(satir, {r.KlasorAdi, r.Klasor, r.Klasor3x, o->data(0, Qt::UserRole).toBool()});
}

void TGenelAyarlar::btnSilClick()
{
    QTreeWidgetItem *o = Liste->currentItem();
    if (!o)
        return;
    if (MesajKutusuGoster(u"Seçtiğiniz klasör tanımı silinecektir, onaylıyor musunuz ?"_s, u"KLASÖR TANIMI SİL"_s,
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    delete o;
    dugmeleriAyarla();
}

void TGenelAyarlar::btnVarsayilanClick()
{
    QTreeWidgetItem *secili = Liste->currentItem();
    if (!secili)
        return;
    for (int i = 0; i < Liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *o = Liste->topLevelItem(i);
        const bool v = o == secili;
        o->setData(0, Qt::UserRole, v);
        o->setText(0, v ? u"Varsayılan"_s : QString());
    }
}

bool TGenelAyarlar::Kaydet()
{
    const TGenelAyarBilgileri b = Bilgiler();
    QString hata;
    if (!GenelAyarlariYaz(b, YerelAyarlarDosyasi(), &hata)) {
        const QStringList detay = {hata};
        MesajKutusuGoster(u"Genel ayarlar kaydedilemedi; dosyadaki önceki ayarlar korundu."_s, u"HATA"_s, mrHata,
                          Dugmeler({dgTamam}), dgTanimsiz, &detay);
        return false;
    }
    KisiselBelgelerimKlasoru = bolumluKlasor(b.KisiselBelgeler);
    OrtakBelgelerimKlasoru = bolumluKlasor(b.OrtakBelgeler);
    return true;
}

void TGenelAyarlar::accept()
{
    if (!Kaydet())
        return;
    Onaylandi = true;
    QDialog::accept();
}

bool GenelAyarlariGoster()
{
    static QPointer<TGenelAyarlar> form;
    if (!form)
        form = new TGenelAyarlar(Merkez());
    return form->Goster();
}

void GenelAyarlarKomutunuBagla(TMerkez *merkez)
{
    if (!merkez || merkez->Aksiyon(u"actGenelAyarlar"_s))
        return;
    auto *a = new QAction(u"Genel Ayarlar"_s, merkez->ActionList1);
    a->setObjectName(u"actGenelAyarlar"_s);
    a->setIcon(QIcon::fromTheme(u"preferences-system"_s));
    merkez->AksiyonIsleyicisiAta(a, [] {
        // a changed documents folder shows at once in an open folder browser
        if (GenelAyarlariGoster())
            BelgelerimKlasorunuYenile();
    });
    // the working window's ribbon takes it when the login builds it; one built already, now
    if (TRibbonGrubu *g = merkez->dxRibbon1 ? merkez->dxRibbon1->Grup(u"barAnaSayfa"_s) : nullptr;
        g && !g->Dugmeler().isEmpty() && !g->Dugme(a))
        g->DugmeEkle(a, false);
}
