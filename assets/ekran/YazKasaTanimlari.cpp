#include "assets/ekran/YazKasaTanimlari.h"

#include "assets/YazarKasa.h"
#include "assets/ekran/YazFisGiris.h"
#include "assets/ekran/YazarKasaEkranlari.h"
#include "assets/ekran/YazarKasaListesi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ui_YazKasaTanimlari.h"
#include "ui_YazKodTanimlari.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// The list's own events: a firm change reaches it as a register change, and a register or year change refills it.
void olaylariBagla(TVelnaForm *f, const std::function<void()> &doldur)
{
    f->OnCreate = doldur;
    f->Olaylar()->OnFirmaDegisti = doldur;
    f->Olaylar()->OnYilDegisti = doldur;
    f->Olaylar()->OnYazarKasaDegisti = doldur;
}

QStandardItem *hucre(const QString &metin, bool sag = false)
{
    auto *i = new QStandardItem(metin);
    i->setEditable(false);
    if (sag)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QString odakliMetin(QTableView *grid, QStandardItemModel *m, int sutun)
{
    const QModelIndex i = grid->currentIndex();
    return i.isValid() ? m->item(i.row(), sutun)->text().trimmed() : QString();
}

// Every row again, the focused row index kept where it still exists.
void doldur(QTableView *grid, QStandardItemModel *m, QLabel *adet, const QList<QList<QStandardItem *>> &satirlar,
            bool odaklan)
{
    const int odak = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    m->removeRows(0, m->rowCount());
    for (const auto &s : satirlar)
        m->appendRow(s);
    if (m->rowCount() > 0)
        grid->setCurrentIndex(m->index(odak < m->rowCount() ? odak : 0, 1));
    adet->setText(u"%1 Adet"_s.arg(m->rowCount()));
    if (odaklan)
        grid->setFocus();
}

void yazdir(QTableView *grid, const QString &dosya, const QString &ad, const QString &raporAdi,
            const QList<QPair<QString, QVariant>> &ek = {})
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = dosya;
    istek.RaporAdi = ad;
    istek.SonRaporuTemizle = true;
    istek.Grid = grid;
    istek.Degiskenler = {{u"RaporAdi"_s, raporAdi}};
    istek.Degiskenler += ek;
    RaporuYazdir(istek);
}

} // namespace

// ---- Registers ----

TYazKasaTanimlari::TYazKasaTanimlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"YazKasaTanimlari"_s, u"YAZAR KASA TANIMLARI"_s, u"Yazar Kasa Tanımları"_s);
    Ui::TYazKasaTanimlari ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    lblAdet = ui.lblAdet;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({u"Y.Kasa Kodu"_s, u"Açıklama"_s, u"Marka"_s, u"Model"_s, u"Sicil No."_s});
    ListeGridiniHazirla(grListe, mdListe, sAciklama);
    TIslemler *is = VelnaForm1->Islemler();
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Aciklama = odakliMetin(grListe, mdListe, sAciklama).left(100);
        k.IslemKod = OdakliKod().left(20);
    };
    is->Sil->OnGerceklestir = [this] { KayitSil(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    connect(grListe, &QAbstractItemView::doubleClicked, this, [this] { Duzenle(); });
    connect(grListe, &QAbstractItemView::activated, this, [this] { Duzenle(); });
    olaylariBagla(VelnaForm1, [this] { Liste(); });
}

QString TYazKasaTanimlari::OdakliKod() const
{
    return odakliMetin(grListe, mdListe, sKod);
}

void TYazKasaTanimlari::Liste()
{
    QList<QList<QStandardItem *>> satirlar;
    if (Firma.Yil > 0 && !Firma.GercekKod.isEmpty()) {
        try {
            for (const TYazarKasaTanimi &t : YazarKasaTanimlari(YazarKasaBaglami()))
                satirlar << QList<QStandardItem *>{hucre(t.Kod), hucre(t.Aciklama), hucre(t.Marka), hucre(t.Model),
                                                   hucre(t.SicilNo)};
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"YAZAR KASA TANIMLARI"_s, e.Mesaj());
        }
    }
    doldur(grListe, mdListe, lblAdet, satirlar, true);
}

bool TYazKasaTanimlari::Ekle()
{
    if (!YazYeniKasaFormu()->Execute(QString()))
        return false;
    Liste();
    return true;
}

bool TYazKasaTanimlari::Duzenle()
{
    const QString kod = OdakliKod();
    if (kod.isEmpty() || !YazYeniKasaFormu()->Execute(kod))
        return false;
    Liste();
    return true;
}

bool TYazKasaTanimlari::KayitSil()
{
    const QString kod = OdakliKod();
    if (kod.isEmpty())
        return false;
    try {
        const TCalismaBaglami b = YazarKasaBaglami();
        if (YazarKasayaFisIslenmisMi(b, kod)) {
            MesajKutusuGoster(u"\"%1\" kodlu Yazar Kasaya fiş işlenmiş. Silme işlemine devam edemezsiniz."_s.arg(kod),
                              u"SİL"_s, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        if (MesajKutusuGoster(u"\"%1\" kodlu Yazar Kasa silinecektir emin misiniz ?"_s.arg(kod), u"SİL"_s, mrDikkat1,
                              Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
        if (!YazarKasaTanimiSil(b, kod))
            return false;
    } catch (const TVeritabaniHatasi &e) {
        return YazarKasaHatasi(u"SİL"_s, e.Mesaj());
    }
    Liste();
    return true;
}

void TYazKasaTanimlari::ListeYazdir()
{
    yazdir(grListe, u"Yazar Kasa Tanımları.fr3"_s, u"Yazar Kasa Tanımları"_s, u"YAZAR KASA TANIMLARI LİSTESİ"_s);
}

// ---- Slip codes ----

TYazKodTanimlari::TYazKodTanimlari(QWidget *parent) : TPelorinForm(parent)
{
    VelnaForm1 = CalismaEkraniKur(this, u"YazKodTanimlari"_s, u"Y.KASA KOD TANIMLARI"_s, u"Yazar Kasa Kod"_s);
    Ui::TYazKodTanimlari ui;
    ui.setupUi(this);
    grListe = ui.grListe;
    lblAdet = ui.lblAdet;
    mdListe = new QStandardItemModel(0, sSutunSayisi, this);
    mdListe->setHorizontalHeaderLabels({u"Kod"_s, u"Açıklama"_s, u"K.D.V. (%)"_s, u"Satış Hesap Kodu"_s,
                                        u"K.D.V. Hesap Kodu"_s, u"Kasa Hesap Kodu"_s, u"Kredi Hesap Kodu"_s});
    ListeGridiniHazirla(grListe, mdListe, sAciklama);
    TIslemler *is = VelnaForm1->Islemler();
    is->Ekle->OnGerceklestir = [this] { Ekle(); };
    is->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        k.Aciklama = odakliMetin(grListe, mdListe, sAciklama).left(100);
        k.IslemKod = OdakliKod().left(20);
    };
    is->Sil->OnGerceklestir = [this] { KayitSil(); };
    is->Yazdir->OnGerceklestir = [this] { ListeYazdir(); };
    connect(grListe, &QAbstractItemView::doubleClicked, this, [this] { Duzenle(); });
    connect(grListe, &QAbstractItemView::activated, this, [this] { Duzenle(); });
    olaylariBagla(VelnaForm1, [this] { Liste(); });
}

QString TYazKodTanimlari::OdakliKod() const
{
    return odakliMetin(grListe, mdListe, sKod);
}

void TYazKodTanimlari::Liste(bool GizliHazirla)
{
    // an open slip screen takes the codes as they now are
    if (TYazFisGiris *fis = YazarKasaFisFormu(false))
        fis->KodlariYukle();
    QList<QList<QStandardItem *>> satirlar;
    const QString kasa = Firma.YazarKasaKodu.trimmed();
    if (!kasa.isEmpty() && Firma.Yil > 0) {
        try {
            for (const TYazarKasaKodu &k : YazarKasaKodlari(YazarKasaBaglami(), kasa, true))
                satirlar << QList<QStandardItem *>{hucre(k.Kod),
                                                   hucre(k.Aciklama),
                                                   hucre(QString::number(qRound(k.KDVOrani)), true),
                                                   hucre(k.NetEntegreKodu),
                                                   hucre(k.KDVEntegreKodu),
                                                   hucre(k.KasaEntegreKodu),
                                                   hucre(k.KrediEntegreKodu)};
        } catch (const TVeritabaniHatasi &e) {
            YazarKasaHatasi(u"Y.KASA KOD TANIMLARI"_s, e.Mesaj());
        }
    }
    doldur(grListe, mdListe, lblAdet, satirlar, !GizliHazirla);
}

bool TYazKodTanimlari::Ekle()
{
    if (!YazarKasaKontrol())
        return false;
    if (!YazYeniKodFormu()->Execute(QString()))
        return false;
    Liste();
    return true;
}

bool TYazKodTanimlari::Duzenle()
{
    const QString kod = OdakliKod();
    if (kod.isEmpty() || !YazYeniKodFormu()->Execute(kod))
        return false;
    Liste();
    return true;
}

bool TYazKodTanimlari::KayitSil()
{
    if (!YazarKasaKontrol())
        return false;
    const QString kod = OdakliKod();
    if (kod.isEmpty())
        return false;
    try {
        const TCalismaBaglami b = YazarKasaBaglami();
        if (YazarKasaKoduKullanildiMi(b, Firma.YazarKasaKodu, kod)) {
            MesajKutusuGoster(
                u"\"%1\" kodu, yazar kasa fişlerinde kullanılmış. Silme işlemine devam edemezsiniz."_s.arg(kod),
                u"SİL"_s, mrDikkat1, Dugmeler({dgTamam}));
            return false;
        }
        if (MesajKutusuGoster(u"\"%1\" kodlu tanımın silinmesini istiyor musunuz ?"_s.arg(kod), u"SİL"_s, mrSoru,
                              Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
            return false;
        if (!YazarKasaKoduSil(b, Firma.YazarKasaKodu, kod))
            return false;
    } catch (const TVeritabaniHatasi &e) {
        return YazarKasaHatasi(u"SİL"_s, e.Mesaj());
    }
    Liste();
    return true;
}

void TYazKodTanimlari::ListeYazdir()
{
    yazdir(grListe, u"Yazar Kasa Kod Tanımları.fr3"_s, u"Yazar Kasa Kod Tanımları"_s,
           u"YAZAR KASA KOD TANIMLARI LİSTESİ"_s, {{u"YazarKasaKodu"_s, Firma.YazarKasaKodu}});
}
