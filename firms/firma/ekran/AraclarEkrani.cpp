#include "firms/firma/ekran/AraclarEkrani.h"

#include "components/kontroller/ResimliKomboKolonu.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

using namespace Qt::StringLiterals;

// ---- Pick lists and rights ----

namespace {

QList<QIcon> dovizResimleri()
{
    const auto &resimler = FirmaServisleri().DovizResimleri;
    return resimler ? resimler() : QList<QIcon>();
}

// The box's signals are held while its items change, so that its listeners see no passing empty value; the
// value it had is chosen again, and the box tells its listeners when that did not survive.
void komboyuDoldur(TvxImageComboBox *liste, const TResimliKomboOgeleri &ogeler, const QList<QIcon> &resimler)
{
    if (!liste)
        return;
    const QVariant deger = liste->EditValue();
    {
        const QSignalBlocker tut(liste);
        liste->clear();
        for (const TResimliKomboOgesi &o : ogeler.Ogeler) {
            liste->OgeEkle(o.Deger, o.Aciklama, o.Resim);
            if (o.Resim >= 0 && o.Resim < resimler.size())
                liste->setItemIcon(liste->count() - 1, resimler.at(o.Resim));
        }
        liste->setCurrentIndex(liste->DegerIndeksi(deger));
    }
    Q_EMIT liste->currentIndexChanged(liste->currentIndex());
}

void kolonuDoldur(TResimliKomboKolonu *kolon, const TResimliKomboOgeleri &ogeler)
{
    if (kolon)
        kolon->OgeleriAta(ogeler.Ogeler, dovizResimleri());
}

} // namespace

void DovizComboDoldur(TvxImageComboBox *liste, bool tanimsizEkle)
{
    komboyuDoldur(liste, DovizOgeleri(tanimsizEkle, false), dovizResimleri());
}

void DovizKoduComboDoldur(TvxImageComboBox *liste, bool tanimsizEkle)
{
    komboyuDoldur(liste, DovizOgeleri(tanimsizEkle, true), dovizResimleri());
}

void DovizKolonuDoldur(TResimliKomboKolonu *kolon, bool tanimsizEkle)
{
    kolonuDoldur(kolon, DovizOgeleri(tanimsizEkle, false));
}

void DovizKoduKolonuDoldur(TResimliKomboKolonu *kolon, bool tanimsizEkle)
{
    kolonuDoldur(kolon, DovizOgeleri(tanimsizEkle, true));
}

void DonemComboDoldur(TvxImageComboBox *liste, bool ucAylik)
{
    komboyuDoldur(liste, DonemOgeleri(ucAylik), {});
}

void DonemTarihleriAl(const QComboBox *donemTuru, const QComboBox *donem, QDate &baslangic, QDate &bitis)
{
    DonemTarihleriAl(donemTuru ? donemTuru->currentIndex() : -1, donem ? donem->currentIndex() : -1, baslangic, bitis);
}

void YetkiKontrol(QLineEdit *parolaEditi, bool yetkili)
{
    if (!yetkili) {
        MesajKutusuGoster(u"Bu işlemi gerçekleştirmek için gerekli yetkiniz yok."_s, u"GÜVENLİK"_s, mrDikkat2,
                          Dugmeler({dgTamam}));
        return;
    }
    if (parolaEditi)
        parolaEditi->setEchoMode(parolaEditi->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                : QLineEdit::Password);
}

bool TarihAlaniKilitliMi(const TvxDateEdit *editor, bool uyar)
{
    return DonemKilidiKontrol(uyar, editor ? editor->Date() : QDate());
}

// ---- Validation messages ----

void HataMesajiVeOdak(QWidget *editor, const QString &mesaj, const QString &baslik, bool goster, bool &calistir)
{
    if (!calistir || !goster)
        return;
    calistir = false;
    MesajKutusuGoster(mesaj, baslik, mrProblem, Dugmeler({dgTamam}));
    if (editor) {
        KontroluGoster(editor);
        KontroleOdaklan(editor);
    }
}

void AlanDegeriKontrol(QWidget *editor, int tur, bool &calistir, bool goster)
{
    const QString baslik = editor ? KontrolBasliginiAl(editor, editor->accessibleName()) : QString();
    if (tur == 0)
        HataMesajiVeOdak(editor, u"Lütfen \"%1\" bölümünü doldurunuz."_s.arg(baslik), u"EKSİK BİLGİ !"_s, goster,
                         calistir);
    else if (tur == 1)
        HataMesajiVeOdak(editor, u"\"%1\" alanı geçersiz değer içermektedir. Lütfen düzeltiniz."_s.arg(baslik),
                         u"GEÇERSİZ DEĞER !"_s, goster, calistir);
}

void ZorunluAlanKontrol(QWidget *editor, bool &calistir, bool goster)
{
    AlanDegeriKontrol(editor, 0, calistir, goster);
}

bool BosAlanUyarisi(const QString &baslik, QWidget *editor, bool &calistir)
{
    if (calistir) {
        calistir = false;
        MesajKutusuGoster(u"Lütfen \"%1\" bölümünü doldurunuz."_s.arg(baslik), u"EKSİK BİLGİ !"_s, mrProblem,
                          Dugmeler({dgTamam}));
        if (editor)
            KontroleOdaklan(editor);
    }
    return true;
}

void KayitYapilamadiUyarisi(bool kosul, const QString &mesaj, QWidget *editor, bool &sonuc)
{
    if (!kosul)
        return;
    sonuc = false;
    MesajKutusuGoster(mesaj, u"KAYIT YAPILAMADI !"_s, mrProblem, Dugmeler({dgTamam}));
    if (editor)
        KontroleOdaklan(editor);
}
