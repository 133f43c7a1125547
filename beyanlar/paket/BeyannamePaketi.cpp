/*
 * Writes a firm's declaration as an XML file and zips the folder of such files into a packet.
 * BeyannamePaketiHazirla runs all steps for one firm, while BeyannamePaketle does the zipping
 * alone, for a folder filled beforehand. Messages about the writing are collected in the shared
 * BeyannameHataListesi(), whereas a folder that cannot be made or emptied is thrown as
 * TPaketHatasi.
 */
#include "beyanlar/paket/BeyannamePaketi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/Paket.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/portal/EBeyanname.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "vat/KDV1Yazici.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Holds the one clock of the packet names; the returned reference lets PaketSaatiAta replace it in
// place.
TPaketSaati &paketSaati()
{
    static TPaketSaati saat;
    return saat;
}

QDateTime simdi()
{
    return paketSaati() ? paketSaati()() : QDateTime::currentDateTime();
}

void klasorAc(const QString &yol)
{
    // mkpath also succeeds when the folder already exists, so this can be called before each use.
    if (!QDir().mkpath(yol))
        throw TPaketHatasi{u"Klasör oluşturulamadı: %1"_s.arg(QDir::toNativeSeparators(yol)), {}};
}

QString xmlKlasoru()
{
    return XmlBeyanKlasoru(BeyanCalismaKlasoru());
}

QString paketKlasoru()
{
    return QDir(BeyanCalismaKlasoru()).filePath(TBeyanPaketi::PaketKlasoru);
}

} // namespace

void PaketSaatiAta(TPaketSaati Saat)
{
    paketSaati() = std::move(Saat);
}

QString PaketKullaniciKodu()
{
    QString kod = TurkceHarfleriLatineCevir(AktifKullanici.KullaniciKodu.trimmed());
    for (QChar &c : kod) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            c = u'_';
    }
    // The loop replaces characters and removes none: "A.B" becomes "A_B". The stored code is
    // therefore returned only when the text was empty before the loop.
    return kod.isEmpty() ? AktifKullanici.KullaniciKodu : kod;
}

QString PaketKelimesi(int Tur)
{
    switch (Tur) {
    case mbtKDV:
        return u"KDV"_s;
    case mbtMuhtasar:
        return u"Muhtasar"_s;
    case mbtGecici:
        return u"Gecici"_s;
    case mbtGelir:
        return u"YGV"_s;
    case mbtKurumlar:
        return u"Kurumlar"_s;
    case mbtFormBa:
        return u"FormBa"_s;
    case mbtFormBs:
        return u"FormBs"_s;
    default:
        return u"EBeyanname"_s;
    }
}

QString PaketAdiOlustur(int Tur)
{
    // The user code may still hold characters a file name must not carry when it came back as stored.
    const QString ad = u"%1_%2_%3.zip"_s.arg(simdi().toString(u"yyyyMMdd__HHmm___ss"_s),
                                             TBeyanPaketi::AdBileseni(PaketKullaniciKodu()), PaketKelimesi(Tur));
    return QDir(paketKlasoru()).filePath(ad);
}

bool BeyannameXmlOlustur(int Tur, const QString &FirmaKodu, int Ay, int Yil)
{
    klasorAc(paketKlasoru());
    klasorAc(xmlKlasoru());
    // The writers take month and year in different orders, and since both are plain int a swap
    // compiles unnoticed: KDV takes Ay, Yil, the Gecici writer Yil, Ay, and the Gelir and Kurumlar
    // writers no month.
    switch (Tur) {
    case mbtKDV:
        return KDV1XmlOlustur(FirmaKodu, Ay, Yil, nullptr, false);
    case mbtMuhtasar:
        return MuhtasarBeyan::MuhtasarXmlOlustur(FirmaKodu, Ay, Yil, nullptr, false);
    case mbtGecici: {
        GeciciBeyan::TKontrolBilgisi_GeciciVergi kontrol;
        return GeciciBeyan::GeciciXmlOlustur(FirmaKodu, Yil, Ay, false, kontrol, nullptr);
    }
    case mbtGelir:
        return YGVBeyan::GelirXmlOlustur(FirmaKodu, Yil, false, nullptr);
    case mbtKurumlar:
        return KVBeyan::KurumlarXmlOlustur(FirmaKodu, Yil, false, nullptr);
    case mbtFormBa:
        return FormBaXmlOlustur(FirmaKodu, Ay, Yil, nullptr, false);
    case mbtFormBs:
        return FormBsXmlOlustur(FirmaKodu, Ay, Yil, nullptr, false);
    default:
        // No writer runs here, so messages of an earlier call are removed lest they seem to
        // explain this false.
        BeyannameHataListesi().clear();
        return false;
    }
}

QString BeyannamePaketiHazirla(int Tur, int Ay, const QString &FirmaKodu, bool EBeyanname)
{
    // Cleared first, so the text thrown below does not carry messages of an earlier run.
    BeyannameHataListesi().clear();
    if (!XmlBeyanKlasorunuBosalt(BeyanCalismaKlasoru()))
        throw TPaketHatasi{BeyannameHataListesi().join(u'\n'), {}};
    if (!BeyannameXmlOlustur(Tur, FirmaKodu, Ay, int(Firma.Yil)))
        return {};
    return BeyannamePaketle(Tur, EBeyanname);
}

QString BeyannamePaketle(int Tur, bool EBeyanname)
{
    const QString kok = xmlKlasoru();
    klasorAc(kok);
    // the annexes' folder travels as an entry of its own even when empty
    klasorAc(QDir(kok).filePath(TBeyanPaketi::BilgiKlasoru));
    const QString paket = PaketAdiOlustur(Tur);
    TBeyanPaketi::KlasoruPaketle(kok, paket);
    if (EBeyanname) {
        // Without an assistant window the packet is still built and its path returned.
        if (TEBeyanname *portal = EBeyannameFormu())
            portal->Baglan(paket);
    }
    return paket;
}
