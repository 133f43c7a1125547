#include "declarations/ekran/BeyanGenelSayfasi.h"

#include "database/Firma.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace BeyanGenelSayfasi {

namespace {

const char *const kAylar[] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                              "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
const char *const kAyAdlari[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                 "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

struct TSifat
{
    const char *Baslik;
    const char *Deger;
};
const TSifat kSifatlar[] = {{"Kendisi", "kendisi"},
                            {"Mirascısı", "mirasci"},
                            {"Kanuni Temsilcisi (Veli, Vasi, Kayyum)", "temsilci"},
                            {"Vergi Sorumlusu", "sorumlu"},
                            {"Diğer", "diger"}};

} // namespace

void BolumBasliklariniAta(const QList<QGroupBox *> &bolumler)
{
    for (QGroupBox *b : bolumler) {
        const QString bolum = b->title().trimmed();
        for (QWidget *w : b->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w))
                continue;
            const QString alan = KontrolBasliginiAl(w, QString());
            if (!alan.isEmpty())
                w->setProperty("baslik", bolum + u" / "_s + alan);
        }
    }
}

void ComboDegeriSec(QComboBox *c, const QVariant &deger)
{
    const int i = c->findData(deger);
    if (i >= 0)
        c->setCurrentIndex(i);
}

void SifatlariDoldur(QComboBox *c)
{
    for (const TSifat &s : kSifatlar)
        c->addItem(QString::fromUtf8(s.Baslik), QString::fromLatin1(s.Deger));
}

bool SifatDegeriMi(const QString &deger)
{
    for (const TSifat &s : kSifatlar)
        if (deger == QLatin1String(s.Deger))
            return true;
    return false;
}

void AyAdlariniDoldur(QComboBox *c)
{
    for (int i = 0; i < 12; ++i)
        c->addItem(QString::fromUtf8(kAyAdlari[i]), i + 1);
}

void DonemTipleriniDoldur(const QList<TBeyannameDonemTipiSecenegi> &tipler, QComboBox *donemTipi, QComboBox *tip,
                          QComboBox *dilimTipi, QComboBox *dilim)
{
    QSignalBlocker b1(donemTipi), b2(tip), b3(dilimTipi), b4(dilim);
    donemTipi->clear();
    tip->clear();
    for (int k = 0; k < BeyannameDonemTipiSayisi; ++k) {
        const auto t = TBeyannameDonemTipiSecenegi(k);
        if (!tipler.contains(t))
            continue;
        donemTipi->addItem(DonemTipiBasligi(t), DonemTipiDegerMetni(t));
        tip->addItem(DonemTipiBasligi(t), DonemTipiDegerMetni(t));
    }
    dilimTipi->clear();
    dilim->clear();
    for (int d : {1, 2}) {
        dilimTipi->addItem(u"%1. Dilim"_s.arg(d), d);
        dilim->addItem(u"%1. Dilim"_s.arg(d), d);
    }
    dilimTipi->setCurrentIndex(-1);
}

void DonemleriDoldur(QComboBox *donem, const QString &tip)
{
    if (tip == u"aylik"_s || tip == u"15gunluk"_s) {
        donem->clear();
        for (int i = 0; i < 12; ++i)
            donem->addItem(QString::fromUtf8(kAylar[i]), i + 1);
    } else if (tip == u"3aylik"_s) {
        donem->clear();
        donem->addItem(u"OCAK-MART"_s, 1);
        donem->addItem(u"NİSAN-HAZİRAN"_s, 4);
        donem->addItem(u"TEMMUZ-EYLÜL"_s, 7);
        donem->addItem(u"EKİM-ARALIK"_s, 10);
    }
}

int CalismaAyininDonemi(const QString &tip)
{
    const int ay = qBound(1, Firma.Ay, 12);
    return tip == u"3aylik"_s ? (ay - 1) / 3 * 3 + 1 : ay;
}

void SayfayiGeriGetir(QTabWidget *sekmeler, QWidget *onceki, QWidget *genel)
{
    const int i = onceki ? sekmeler->indexOf(onceki) : -1;
    if (i >= 0 && sekmeler->isTabVisible(i))
        sekmeler->setCurrentIndex(i);
    else
        sekmeler->setCurrentWidget(genel);
}

bool BeyanimYokOnaylandi()
{
    const TMesajDugmesi c = MesajKutusuGoster(
        u"Beyan edilecek bilgim bulunmamaktadır işaretini seçtiğiniz durumda beyannamenin geri kalan alanlarına "
        u"girdiğiniz bilgiler dikkate alınmayacak ve kaydedilmeyecektir. Devam etmek istiyor musunuz ?"_s,
        u"BEYANIM YOK !"_s, mrTehlike, Dugmeler({dgEvet, dgHayir}), dgHayir);
    return c == dgEvet;
}

bool IkisiDeBos(QLineEdit *a, QLineEdit *b)
{
    return a->text().isEmpty() && b->text().isEmpty();
}

void SemaSonucunuBildir(TSemaKontrolDurumu durum, const QString &sonuc)
{
    if (durum == TSemaKontrolDurumu::Gecersiz) {
        const QStringList satirlar = sonuc.split(u"\r\n"_s, Qt::SkipEmptyParts);
        MesajKutusuGoster(u"Oluşturulan XML dosyası şematron kontrolünden geçemedi. Detaylar aşağıdadır."_s, u"HATA"_s,
                          mrProblem, Dugmeler({dgTamam}), dgTamam, &satirlar);
    } else if (durum == TSemaKontrolDurumu::Dogrulanmadi) {
        MesajKutusuGoster(sonuc, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
}

} // namespace BeyanGenelSayfasi
