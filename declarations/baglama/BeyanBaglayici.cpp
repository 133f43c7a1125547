#include "declarations/baglama/BeyanBaglayici.h"

#include "declarations/baglama/GorunumListesi.h"
#include "declarations/baglama/IzgaraListesi.h"
#include "declarations/baglama/KontrolDegeri.h"

#include <QCoreApplication>
#include <QTableView>
#include <QWidget>

using namespace Qt::StringLiterals;

TBeyanBaglayici::TBeyanBaglayici(TVelnaXML &belge) : fBelge(&belge)
{
    belge.BaglantiAta(this);
}

TBeyanBaglayici::~TBeyanBaglayici()
{
    if (fBelge && fBelge->Baglanti() == this)
        fBelge->BaglantiAta(nullptr);
}

void TBeyanBaglayici::BelgeKapandi()
{
    fBelge = nullptr;
    fKontroller.clear();
    fListeler.clear();
}

void TBeyanBaglayici::Bagla(TXmlOge *oge, QObject *kontrol)
{
    if (!oge)
        return;
    if (!kontrol) {
        fKontroller.remove(oge);
        return;
    }
    fKontroller.insert(oge, kontrol);
    KontrolDegeriYaz(kontrol, KontroleGidenDeger(*oge));
}

void TBeyanBaglayici::Bagla(const QString &yol, QObject *kontrol)
{
    if (fBelge && fBelge->XmlOgesi())
        Bagla(fBelge->XmlOgesi()->Oge(yol), kontrol);
}

void TBeyanBaglayici::listeBagla(TXmlOgeler *liste, std::unique_ptr<TListeBaglantisi> baglanti)
{
    if (!liste)
        return;
    if (!baglanti->Izgara()) {
        fListeler.remove(liste);
        return;
    }
    baglanti->IzgarayaAktar();
    fListeler.insert(liste, std::move(baglanti));
}

void TBeyanBaglayici::Bagla(TXmlOgeler *liste, QTableView *gorunum)
{
    listeBagla(liste, std::make_unique<TGorunumListesi>(liste, gorunum));
}

void TBeyanBaglayici::Bagla(TXmlOgeler *liste, TVelnaXGrid *izgara)
{
    listeBagla(liste, std::make_unique<TIzgaraListesi>(liste, izgara));
}

QObject *TBeyanBaglayici::Kontrol(const TXmlNesne *nesne) const
{
    if (const auto l = fListeler.value(nesne))
        return l->Izgara();
    return fKontroller.value(nesne).data();
}

bool TBeyanBaglayici::Bagli(const TXmlNesne *nesne) const
{
    return Kontrol(nesne) != nullptr;
}

void TBeyanBaglayici::KontrolleriAyarla()
{
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (it.value())
            KontrolAyarla(it.value(), *static_cast<const TXmlOge *>(it.key()));
    for (const auto &l : std::as_const(fListeler))
        l->KolonlariAyarla();
}

void TBeyanBaglayici::GorunurlukAyarla()
{
    if (!fBelge)
        return;
    const QString &surum = fBelge->XSDSemasi();
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        KontrolGorunurlugu(it.value(), it.key()->BuSemadaKullanildi(surum));
    for (auto it = fListeler.cbegin(); it != fListeler.cend(); ++it) {
        KontrolGorunurlugu(it.value()->Izgara(), it.key()->BuSemadaKullanildi(surum));
        it.value()->KolonlariGoster(surum);
    }
}

void TBeyanBaglayici::AgacaAktar()
{
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (it.value())
            const_cast<TXmlOge *>(static_cast<const TXmlOge *>(it.key()))->SetDeger(KontrolDegeriOku(it.value()));
    for (const auto &l : std::as_const(fListeler))
        l->ListeyeAktar();
}

void TBeyanBaglayici::KontrollereAktar()
{
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (it.value())
            KontrolDegeriYaz(it.value(), KontroleGidenDeger(*static_cast<const TXmlOge *>(it.key())));
    for (const auto &l : std::as_const(fListeler))
        l->IzgarayaAktar();
    GorunurlukAyarla();
}

bool TBeyanBaglayici::denetle(TXmlNesne *nesne, const QString &surum, QString &baslik, QString &mesaj)
{
    if (nesne->ListeMi()) {
        // the rows are checked whatever the list's own versions: the cells' members decide
        const auto l = fListeler.value(nesne);
        return !l || l->Denetle(surum, baslik, mesaj);
    }
    // A block outside the version is not written, so nothing below it is checked, whatever its children's versions.
    if (!nesne->BuSemadaKullanildi(surum))
        return true;
    auto *o = static_cast<TXmlOge *>(nesne);
    // a screen whose optional blocks are attachments: one that holds nothing is not written either
    if (BosBloklariAtla && !o->Ozellikler.Zorunlu() && !o->Uyeler().empty() && o->AltiBos())
        return true;
    if (QObject *k = fKontroller.value(o)) {
        const QString m = TVelnaXML::AlanKurallari(o->Ozellikler, DenetlenecekDeger(*o, KontrolDegeriOku(k)));
        if (!m.isEmpty()) {
            baslik = KontrolBasligi(k, *o);
            mesaj = m;
            if (k->isWidgetType()) {
                static_cast<QWidget *>(k)->setFocus(Qt::OtherFocusReason);
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents();
            }
            return false;
        }
    }
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne && !denetle(u.Nesne.get(), surum, baslik, mesaj))
            return false;
    return true;
}

bool TBeyanBaglayici::BagliAlanlariDenetle(QString &mesaj)
{
    TXmlOge *kok = fBelge ? fBelge->XmlOgesi() : nullptr;
    QString baslik, m;
    // the tree as the controls and grids hold it, so that an empty block is seen as empty
    if (kok && BosBloklariAtla)
        AgacaAktar();
    if (!kok || denetle(kok, fBelge->XSDSemasi(), baslik, m))
        return true;
    mesaj = u"\"%1\" %2"_s.arg(baslik, m);
    return false;
}
