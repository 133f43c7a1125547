#include "authority/NoterDefterTasdigi.h"

#include "authority/NoterTasdikBaskilari.h"
#include "authority/NoterlikTanimlari.h"
#include "authority/OnayliKayitlar.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "ui_NoterDefterTasdigi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

const char *const kAlanBasliklari[] = {"Sayfa Adedi", "Baş. No.", "Sayfa Tipi", "Defter No."};
const QColor kAcikKirmizi(255, 192, 192);

QString hucre(const QTableWidget *g, int satir, int sutun)
{
    const QTableWidgetItem *i = g->item(satir, sutun);
    return i ? i->text().trimmed() : QString();
}

QVariant sayiHucresi(const QTableWidget *g, int satir, int sutun)
{
    const QString m = hucre(g, satir, sutun);
    return m.isEmpty() ? QVariant() : QVariant(MetniTamsayiyaCevir(m));
}

void yaz(QTableWidget *g, int satir, int sutun, const QString &metin, bool duzenlenir)
{
    auto *i = new QTableWidgetItem(metin);
    if (!duzenlenir)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(satir, sutun, i);
}

} // namespace

TNoterDefterTasdigi::TNoterDefterTasdigi(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TNoterDefterTasdigi>())
{
    ui->setupUi(this);
    setObjectName(u"NoterDefterTasdigi"_s);
    setWindowTitle(u"NOTER DEFTER TASDİĞİ"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"NOTER DEFTER TASDİĞİ"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { DefterListesiHazirla(false); };

    QTableWidget *g = ui->grListe;
    g->setColumnCount(sIlkDefter + kTasdikDefterSayisi * 4);
    QStringList basliklar{u"Sıra"_s, u"Firma Kodu"_s, u"Unvan"_s, u"Liste No."_s, u"Takım No."_s, u"Firma Türü"_s};
    for (const TTasdikBandi &b : TasdikBantlari())
        for (const char *a : kAlanBasliklari)
            basliklar << QString::fromUtf8(b.Baslik) + u'\n' + QString::fromUtf8(a);
    g->setHorizontalHeaderLabels(basliklar);
    g->verticalHeader()->hide();
    for (int s : {int(sFirmaKodu), int(sListeNo), int(sTakimNo), int(sFirmaTuru)})
        g->setColumnHidden(s, true);
    for (int b = 0; b < kTasdikDefterSayisi; ++b) {
        g->setColumnHidden(DefterSutunu(b, 3), true);
        // Alternate bands are shaded so that a row's books read apart.
        if (b % 2 == 0)
            g->model()->setHeaderData(DefterSutunu(b, 0), Qt::Horizontal, kAcikKirmizi, Qt::BackgroundRole);
    }
    ui->aOnayTuru->setCurrentIndex(0);
    ui->aDigerDefterAdi->setText(u"Amortisman"_s);

    connect(ui->btnYeni, &QPushButton::clicked, this, &TNoterDefterTasdigi::YeniListe);
    connect(ui->btnKayit, &QPushButton::clicked, this, &TNoterDefterTasdigi::ListeyiKaydet);
    connect(ui->btnGonder, &QPushButton::clicked, this, &TNoterDefterTasdigi::InterneteGonder);
    connect(ui->aFirmaTuru, &QComboBox::currentIndexChanged, this, &TNoterDefterTasdigi::Filtrele);
    connect(ui->cSayfaTipi, &QCheckBox::toggled, this, &TNoterDefterTasdigi::SutunlariDuzenle);
    connect(ui->cBaslangicNo, &QCheckBox::toggled, this, &TNoterDefterTasdigi::SutunlariDuzenle);
    connect(ui->aDigerDefterAdi, &QLineEdit::textEdited, this, [this](const QString &m) {
        const int imlec = ui->aDigerDefterAdi->cursorPosition();
        ui->aDigerDefterAdi->setText(TurkceBasHarfleriBuyut(m));
        ui->aDigerDefterAdi->setCursorPosition(imlec);
    });
    connect(g, &QTableWidget::itemChanged, this, [this] {
        if (!fDolduruluyor)
            toplamiGoster();
    });
    SutunlariDuzenle();
    DefterListesiHazirla(false);
}

TNoterDefterTasdigi::~TNoterDefterTasdigi() = default;

void TNoterDefterTasdigi::DefterListesiHazirla(bool Bos)
{
    const QDate bugun = QDate::currentDate();
    ui->aDonem->setRange(bugun.year(), bugun.year() + 3);
    TTasdikListesi liste;
    try {
        liste = ::DefterListesiHazirla(int(Firma.Yil), Bos, bugun);
    } catch (const std::exception &h) {
        MesajKutusuGoster(u"Defter tasdik listesi okunamadı: "_s + QString::fromUtf8(h.what()), u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
    }
    listeyiGoster(liste);
}

void TNoterDefterTasdigi::listeyiGoster(const TTasdikListesi &liste)
{
    fDolduruluyor = true;
    QTableWidget *g = ui->grListe;
    g->setRowCount(0);
    g->setRowCount(int(liste.Satirlar.size()));
    if (!liste.Donem.isEmpty())
        ui->aDonem->setValue(MetniTamsayiyaCevir(liste.Donem));
    ui->aDigerDefterAdi->setText(liste.DigerDefterAdi);
    for (int r = 0; r < liste.Satirlar.size(); ++r) {
        const TTasdikSatiri &s = liste.Satirlar[r];
        yaz(g, r, sSira, QString::number(r + 1) + u'.', false);
        yaz(g, r, sFirmaKodu, s.FirmaKodu, false);
        yaz(g, r, sUnvan, s.Unvan, false);
        yaz(g, r, sListeNo, s.ListeNo, false);
        yaz(g, r, sTakimNo, s.TakimNo, false);
        yaz(g, r, sFirmaTuru, QString::number(s.FirmaTuru), false);
        for (int b = 0; b < kTasdikDefterSayisi; ++b) {
            const TTasdikDefteri &d = s.Defterler[b];
            yaz(g, r, DefterSutunu(b, 0), d.SayfaAdedi.isValid() ? d.SayfaAdedi.toString() : QString(), true);
            yaz(g, r, DefterSutunu(b, 1), d.BasNo.isValid() ? d.BasNo.toString() : QString(), true);
            yaz(g, r, DefterSutunu(b, 2), d.SayfaTipi, true);
            yaz(g, r, DefterSutunu(b, 3), d.DefterNo, true);
            if (b % 2 == 0)
                for (int a = 0; a < 4; ++a)
                    g->item(r, DefterSutunu(b, a))->setBackground(kAcikKirmizi.lighter(110));
        }
    }
    fDolduruluyor = false;
    Filtrele();
    toplamiGoster();
}

TTasdikListesi TNoterDefterTasdigi::Liste() const
{
    TTasdikListesi l;
    l.Donem = QString::number(ui->aDonem->value());
    l.OnayTuru = ui->aOnayTuru->currentIndex();
    l.DigerDefterAdi = ui->aDigerDefterAdi->text();
    const QTableWidget *g = ui->grListe;
    for (int r = 0; r < g->rowCount(); ++r) {
        TTasdikSatiri s;
        s.FirmaKodu = hucre(g, r, sFirmaKodu);
        s.Unvan = hucre(g, r, sUnvan);
        s.ListeNo = hucre(g, r, sListeNo);
        s.TakimNo = hucre(g, r, sTakimNo);
        s.FirmaTuru = hucre(g, r, sFirmaTuru).toInt();
        for (int b = 0; b < kTasdikDefterSayisi; ++b) {
            TTasdikDefteri &d = s.Defterler[b];
            d.SayfaAdedi = sayiHucresi(g, r, DefterSutunu(b, 0));
            d.BasNo = sayiHucresi(g, r, DefterSutunu(b, 1));
            d.SayfaTipi = hucre(g, r, DefterSutunu(b, 2));
            d.DefterNo = hucre(g, r, DefterSutunu(b, 3));
        }
        l.Satirlar << s;
    }
    return l;
}

void TNoterDefterTasdigi::YeniListe()
{
    const QString baslik = u"YENİ LİSTE HAZIRLA"_s;
    if (MesajKutusuGoster(u"Ekrana girmiş veya kayıt etmiş olduğunuz bilgiler sıfırlanacaktır. Devam etmek "
                          u"istiyor musunuz ?"_s,
                          baslik, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    if (MesajKutusuGoster(u"Yeni liste hazırlamak için, önceden kayıtlı listenin silinmesini istediniz. "
                          u"Onaylıyor musunuz ?"_s,
                          baslik, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return;
    DefterListesiHazirla(true);
}

bool TNoterDefterTasdigi::ListeyiKaydet()
{
    QString hata;
    bool tamam = false;
    {
        TBeklemeMesaji bekle(u"Defter tasdik listesi kayıt ediliyor.."_s);
        tamam = DefterListesiKaydet(Liste(), int(Firma.Yil), hata);
    }
    if (!tamam)
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    return tamam;
}

void TNoterDefterTasdigi::InterneteGonder()
{
    TTasdikListesi l = Liste();
    TTasdikGonderimSonucu s;
    {
        TBeklemeMesaji bekle(u"Defter listesi noterler birliğine gönderiliyor.."_s);
        ui->grListe->setColumnHidden(sListeNo, false);
        s = DefterListesiGonder(l, int(Firma.Yil), [this](int satir) {
            ui->grListe->setCurrentCell(satir, sUnvan);
            ui->grListe->selectRow(satir);
        });
    }
    fDolduruluyor = true;
    for (int r = 0; r < l.Satirlar.size() && r < ui->grListe->rowCount(); ++r)
        ui->grListe->item(r, sListeNo)->setText(l.Satirlar[r].ListeNo);
    fDolduruluyor = false;
    if (!s.Basarili)
        MesajKutusuGoster(s.Mesaj, s.Baslik, mrDikkat1, Dugmeler({dgTamam}));
}

void TNoterDefterTasdigi::Filtrele()
{
    const int f = ui->aFirmaTuru->currentIndex();
    for (int r = 0; r < ui->grListe->rowCount(); ++r) {
        const int tur = hucre(ui->grListe, r, sFirmaTuru).toInt();
        ui->grListe->setRowHidden(r, (f == 1 && tur != 0) || (f == 2 && tur == 0));
    }
}

void TNoterDefterTasdigi::SutunlariDuzenle()
{
    const bool tip = ui->cSayfaTipi->isChecked(), bas = ui->cBaslangicNo->isChecked();
    QTableWidget *g = ui->grListe;
    for (int b = 0; b < kTasdikDefterSayisi; ++b) {
        g->setColumnHidden(DefterSutunu(b, 1), !bas);
        g->setColumnHidden(DefterSutunu(b, 2), !tip);
        g->setColumnWidth(DefterSutunu(b, 0), tip || bas ? 39 : 66);
        g->setColumnWidth(DefterSutunu(b, 2), 39);
    }
}

void TNoterDefterTasdigi::toplamiGoster()
{
    qint64 toplam = 0;
    for (int r = 0; r < ui->grListe->rowCount(); ++r)
        for (int b = 0; b < kTasdikDefterSayisi; ++b)
            toplam += MetniTamsayiyaCevir(hucre(ui->grListe, r, DefterSutunu(b, 0)));
    ui->lblToplam->setText(u"%1 firma, toplam %2 sayfa"_s.arg(ui->grListe->rowCount()).arg(QLocale().toString(toplam)));
}

void NoterEkranlariniKaydet()
{
    FormSinifiKaydet(TNoterDefterTasdigi::staticMetaObject,
                     [](QWidget *sahip) { return new TNoterDefterTasdigi(sahip); });
    NoterlikEkranlariniKaydet();
    NoterBaskiEkranlariniKaydet();
    OnayliKayitEkranlariniKaydet();
}
