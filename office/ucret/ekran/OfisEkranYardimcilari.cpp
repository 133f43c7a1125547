#include "office/ucret/ekran/OfisEkranYardimcilari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaProje.h"
#include "office/ucret/OfisUcret.h"

#include <QAction>
#include <QComboBox>
#include <QTableWidget>

namespace OfisEkran {

void Uyar(const QString &mesaj)
{
    MesajKutusuGoster(mesaj, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
}

bool Onayla(const QString &mesaj, const QString &baslik)
{
    return MesajKutusuGoster(mesaj, baslik, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

TCalismaBaglami Baglam()
{
    return GecerliCalismaBaglami();
}

QString Muhasebeci()
{
    try {
        return MuhasebeciFirmaKodu(Baglam());
    } catch (const std::exception &) {
        return QString();
    }
}

std::optional<Currency> TutarOku(const QString &metin)
{
    if (metin.trimmed().isEmpty())
        return std::nullopt;
    Currency c;
    if (!YazilanTutarOku(metin.trimmed(), c))
        return std::nullopt;
    return c;
}

QString TutarMetni(Currency tutar)
{
    return ParaMetni(tutar);
}

QString TutarMetni(const std::optional<Currency> &tutar)
{
    return tutar ? ParaMetni(*tutar) : QString();
}

void MusterileriDoldur(QComboBox *kutu, const QString &muhasebeci, bool bosSecenek)
{
    const QString secili = SeciliKod(kutu);
    kutu->clear();
    if (bosSecenek)
        kutu->addItem(QString(), QString());
    try {
        for (const TOfisMusterisi &m : OfisMusterileri(Baglam(), muhasebeci))
            kutu->addItem(m.FirmaKodu + QStringLiteral(" - ") + m.Adi, m.FirmaKodu);
    } catch (const std::exception &) {
        // an empty list: the client cannot be chosen
    }
    KoduSec(kutu, secili);
}

QString SeciliKod(const QComboBox *kutu)
{
    return kutu->currentIndex() < 0 ? QString() : kutu->currentData().toString();
}

void KoduSec(QComboBox *kutu, const QString &kod)
{
    const int i = kutu->findData(kod.trimmed());
    if (i >= 0)
        kutu->setCurrentIndex(i);
    else if (!kod.trimmed().isEmpty()) {
        // a firm outside the list (the current firm itself) is still shown
        kutu->addItem(kod.trimmed(), kod.trimmed());
        kutu->setCurrentIndex(kutu->count() - 1);
    }
}

void HucreYaz(QTableWidget *grid, int satir, int sutun, const QString &metin, bool duzenlenebilir)
{
    auto *h = new QTableWidgetItem(metin);
    if (!duzenlenebilir)
        h->setFlags(h->flags() & ~Qt::ItemIsEditable);
    grid->setItem(satir, sutun, h);
}

TOzelIslem *OzelIslem(QWidget *ekran, const QString &ad, const QString &baslik, const QString &kategori,
                      std::function<void()> f)
{
    auto *islem = new TOzelIslem(ekran);
    islem->setObjectName(QStringLiteral("oi") + ad);
    islem->setAciklama(baslik);
    islem->OnGerceklestir = std::move(f);
    auto *a = new QAction(baslik, ekran);
    a->setObjectName(QStringLiteral("act") + ad);
    a->setProperty(AksiyonKategorisi, kategori);
    QObject::connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
    islem->Aksiyon = a;
    ekran->addAction(a);
    return islem;
}

} // namespace OfisEkran
