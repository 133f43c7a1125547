#include "office/vergi/ekran/YeniVergiEkrani.h"
#include "ui_YeniVergi.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxTarih.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace vergitakip;

namespace {

Currency tutarOku(const QLineEdit *e)
{
    return Currency::Ondalikli(MetniReeleCevir(e->text()));
}

QString tutarMetni(Currency c)
{
    return ParaMetni(c, 2005);
}

QDate tarihOku(const TvxDateEdit *e)
{
    const QDate d = e->Date();
    return d == SifirTarih() ? QDate() : d;
}

} // namespace

struct TVerYeniVergi_Sanal::Ui : ::Ui::TVerYeniVergi_Sanal
{
};

TVerYeniVergi_Sanal::TVerYeniVergi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui)
{
    ui->setupUi(this);
    setObjectName(u"VerYeniVergi_Sanal"_s);
    edDonemi = ui->edDonemi;
    cbOdemeYeri = ui->cbOdemeYeri;
    cbOdemeYeri->lineEdit()->setMaxLength(75);
    for (int r = 0; r < kToplamSatiri; ++r) {
        const QString n = QString::number(r + 1);
        TSatir &s = Satirlar[size_t(r)];
        s.Kod = findChild<QLabel *>(u"lblKod"_s + n);
        s.Ad = findChild<QLabel *>(u"lblAd"_s + n);
        s.Tahakkuk = findChild<QLineEdit *>(u"edTahakkuk"_s + n);
        s.Gecikme = findChild<QLineEdit *>(u"edGecikme"_s + n);
        s.Odenen = findChild<QLineEdit *>(u"edOdenen"_s + n);
        s.Bakiye = findChild<QLineEdit *>(u"edBakiye"_s + n);
        s.OdemeTarihi = findChild<TvxDateEdit *>(u"edOdemeTarihi"_s + n);
        // a changed amount recomputes its row and the totals when the field is left
        for (QLineEdit *e : {s.Tahakkuk, s.Gecikme, s.Odenen})
            connect(e, &QLineEdit::editingFinished, this, [this, r] { SatiriHesapla(r); });
    }
    edTopTahakkuk = ui->edTopTahakkuk;
    edTopGecikme = ui->edTopGecikme;
    edTopOdenen = ui->edTopOdenen;
    edTopBakiye = ui->edTopBakiye;
    Durumlar = {ui->chTelefon, ui->chSms, ui->chFaks, ui->chElden, ui->chMusteriAdina, ui->chTahsil};
    btnTamam = ui->btnTamam;
    btnEntegre = ui->btnEntegre;
    btnTamamiOdendi = ui->btnTamamiOdendi;
    btnIptal = ui->btnIptal;
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (Kaydet())
            accept();
    });
    connect(btnEntegre, &QPushButton::clicked, this, [this] {
        if (EntegreEt())
            accept();
    });
    connect(btnTamamiOdendi, &QPushButton::clicked, this, [this] { TamamiOdendi(); });
    connect(btnIptal, &QPushButton::clicked, this, [this] {
        Tamam = false;
        reject();
    });
}

TVerYeniVergi_Sanal::~TVerYeniVergi_Sanal()
{
    delete ui;
}

void TVerYeniVergi_Sanal::kayitGoster(const TVergiKaydi &r)
{
    edDonemi->setDate(r.Donemi);
    for (int k = 0; k < kToplamSatiri; ++k) {
        const TVergiSatiri &l = r.Satirlar[size_t(k)];
        TSatir &s = Satirlar[size_t(k)];
        s.Kod->setText(l.VergiKodu);
        s.Tahakkuk->setText(tutarMetni(l.Tahakkuk));
        s.Gecikme->setText(tutarMetni(l.GecikmeZammi));
        s.Odenen->setText(tutarMetni(l.Odenen));
        s.Bakiye->setText(tutarMetni(l.Bakiye));
        s.OdemeTarihi->setDate(l.OdemeTarihi);
    }
    cbOdemeYeri->setEditText(r.OdemeYeri);
    for (int b = 0; b < 6; ++b)
        Durumlar[size_t(b)]->setChecked(r.Durum & (1 << b));
    ToplamlariHesapla();
}

void TVerYeniVergi_Sanal::Hazirla()
{
    TBeklemeMesaji bekle{QString()};
    Tamam = false;
    btnEntegre->setVisible(Firma.Moduller.Muhasebe);
    const TCalismaBaglami b = GecerliCalismaBaglami();
    const std::optional<TVergiTanimi> t = VergiTanimiOku(b, VergiKodu);
    fKayit = t ? YeniVergiKaydi(*t) : TVergiKaydi();
    fKayit.VergiKodu = VergiKodu.trimmed();
    fGorunur = {};
    for (int k = 0; k < kToplamSatiri; ++k) {
        const QString kod = fKayit.Satirlar[size_t(k)].VergiKodu;
        fGorunur[size_t(k)] = t && !kod.isEmpty();
        TSatir &s = Satirlar[size_t(k)];
        s.Ad->setText(!t ? QString() : k == 0 ? t->VergiAdi : t->Bagli[size_t(k - 1)].VergiAdi);
        for (QWidget *w :
             {static_cast<QWidget *>(s.Kod), static_cast<QWidget *>(s.Ad), static_cast<QWidget *>(s.Tahakkuk),
              static_cast<QWidget *>(s.Gecikme), static_cast<QWidget *>(s.Odenen), static_cast<QWidget *>(s.Bakiye),
              static_cast<QWidget *>(s.OdemeTarihi)})
            w->setVisible(fGorunur[size_t(k)]);
    }
    const QString ad = t ? t->VergiAdi : QString();
    if (EntegreKodu >= Currency()) {
        setWindowTitle(ad);
        if (const std::optional<TVergiKaydi> r = VergiKaydiOku(b, EntegreKodu, Yil))
            fKayit = *r;
    } else {
        setWindowTitle(u"YENİ VERGİ - "_s + ad);
    }
    cbOdemeYeri->clear();
    cbOdemeYeri->addItems({Firma.VergiDairesi.VergiDairesi.trimmed() + u" Vergi Dairesi"_s, u"P.T.T."_s, u"Banka"_s});
    kayitGoster(fKayit);
}

bool TVerYeniVergi_Sanal::Execute()
{
    Hazirla();
    ModalGoster(this);
    return Tamam;
}

TVergiKaydi TVerYeniVergi_Sanal::Kayit() const
{
    TVergiKaydi r = fKayit;
    r.Donemi = tarihOku(edDonemi);
    for (int k = 0; k < kToplamSatiri; ++k) {
        const TSatir &s = Satirlar[size_t(k)];
        TVergiSatiri &l = r.Satirlar[size_t(k)];
        if (!fGorunur[size_t(k)]) {
            l = TVergiSatiri{l.VergiKodu, {}, {}, {}, {}, {}};
            continue;
        }
        l.Tahakkuk = tutarOku(s.Tahakkuk);
        l.GecikmeZammi = tutarOku(s.Gecikme);
        l.Odenen = tutarOku(s.Odenen);
        l.OdemeTarihi = tarihOku(s.OdemeTarihi);
    }
    r.OdemeYeri = cbOdemeYeri->currentText();
    r.Durum = 0;
    for (int b = 0; b < 6; ++b)
        if (Durumlar[size_t(b)]->isChecked())
            r.Durum |= 1 << b;
    r.Hesapla();
    return r;
}

void TVerYeniVergi_Sanal::SatiriHesapla(int satir)
{
    const TSatir &s = Satirlar[size_t(satir)];
    const Currency bakiye = tutarOku(s.Tahakkuk) + tutarOku(s.Gecikme) - tutarOku(s.Odenen);
    s.Bakiye->setText(tutarMetni(bakiye));
    ToplamlariHesapla();
}

void TVerYeniVergi_Sanal::ToplamlariHesapla()
{
    const TVergiSatiri t = Kayit().Satirlar[kToplamSatiri];
    edTopTahakkuk->setText(tutarMetni(t.Tahakkuk));
    edTopGecikme->setText(tutarMetni(t.GecikmeZammi));
    edTopOdenen->setText(tutarMetni(t.Odenen));
    edTopBakiye->setText(tutarMetni(t.Bakiye));
}

void TVerYeniVergi_Sanal::TamamiOdendi()
{
    TVergiKaydi r = Kayit();
    r.TamamiOdendi();
    for (int k = 0; k < kToplamSatiri; ++k) {
        if (!fGorunur[size_t(k)])
            continue;
        const TSatir &s = Satirlar[size_t(k)];
        const TVergiSatiri &l = r.Satirlar[size_t(k)];
        s.Odenen->setText(tutarMetni(l.Odenen));
        s.Bakiye->setText(tutarMetni(l.Bakiye));
        s.OdemeTarihi->setDate(l.OdemeTarihi);
    }
    ToplamlariHesapla();
}

bool TVerYeniVergi_Sanal::Kaydet()
{
    TVergiKaydi r = Kayit();
    try {
        const TVergiKayitSonucu s = VergiKaydiKaydet(GecerliCalismaBaglami(), r);
        if (!s.Kaydedildi) {
            MesajKutusuGoster(s.Mesaj, s.Baslik, mrDikkat1, Dugmeler({dgTamam}));
            if (!r.Donemi.isValid())
                edDonemi->setFocus();
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    fKayit = r;
    EntegreKodu = r.EntegreKodu;
    Tamam = true;
    return true;
}

bool TVerYeniVergi_Sanal::EntegreEt()
{
    TVergiKaydi r = Kayit();
    try {
        const TVergiKayitSonucu s = VergiKaydiEntegreEt(GecerliCalismaBaglami(), r);
        if (!s.Kaydedildi) {
            // the posting service shows its own list of errors
            if (!s.Baslik.isEmpty() && !s.Mesaj.isEmpty() && s.Baslik != u"ENTEGRASYON YAPILMADI !"_s)
                MesajKutusuGoster(s.Mesaj, s.Baslik, mrDikkat1, Dugmeler({dgTamam}));
            else if (!s.Mesaj.isEmpty() && s.Baslik == u"ENTEGRASYON YAPILMADI !"_s && !s.Mesaj.startsWith(u"->"_s))
                MesajKutusuGoster(s.Mesaj, s.Baslik, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(e.Mesaj(), u"ENTEGRASYON YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return false;
    }
    fKayit = r;
    EntegreKodu = r.EntegreKodu;
    Tamam = true;
    return true;
}

TVerYeniVergi_Sanal *YeniVergiFormunuAl()
{
    static QPointer<TVerYeniVergi_Sanal> form;
    if (!form) {
        QWidget *sahip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("TMerkez"))
                sahip = w;
        form = new TVerYeniVergi_Sanal(sahip);
    }
    return form;
}
