#include "ledger/ekran/Muavin.h"

#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/arayuz/GridAktarim.h"
#include "framework/Velna.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/YevmiyeDefteri.h"

#include <QLineEdit>

#include <stdexcept>

TMuhasebe_Muavin::TMuhasebe_Muavin(QWidget *parent)
    : TMuavinEkrani(QStringLiteral("Muhasebe_Muavin"), QStringLiteral("Muavin Defter"), QString(),
                    QStringLiteral("Muavin Defter.fr3"), parent)
{
    mdListe = new TMuavinModeli(this);
    listeyiBagla(grListe, mdListe, sAciklama, sHesapKodu);
    fisleriIzle(edtMuhasebe);
    VelnaForm1->Islemler()->Gonder->OnGerceklestir = [this] { disaAktar(); };
}

void TMuhasebe_Muavin::disaAktar()
{
    // the book is written from the filters page by page, not from the list: a year's ledger stays out of memory
    const auto defter = [this](const QString &dosya) {
        TDefterSecenekleri s;
        s.FirmaKodu = Firma.GercekKod.trimmed();
        s.Yil = qint32(Firma.Yil);
        s.FirmaUnvani = Firma.ListeAdi;
        s.BaslangicTarihi = baslangic();
        s.BitisTarihi = bitis();
        Rapor::TPdfSayfaYazici yazici(dosya);
        QString hata;
        if (!MuavinDefteriYaz(s, aHesapKodu1->text(), aHesapKodu2->text(), yazici, &hata) || !yazici.Bitir(&hata))
            throw std::runtime_error(hata.toStdString());
    };
    try {
        Grid_DisaAktar(grListe, {{QStringLiteral("Muavin Defter (*.pdf)"), QStringLiteral("pdf"), defter}});
    } catch (const std::exception &e) {
        uyar(QStringLiteral("Dosya yazılamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
}

bool TMuhasebe_Muavin::satirlariHazirla(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                                        QString &Hata)
{
    std::vector<TMuavinSatiri> satirlar;
    if (!MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), Kod1, Kod2, Bas, Bit, satirlar, &Hata))
        return false;
    mdListe->SatirlariAta(std::move(satirlar), int(Firma.Yil));
    return true;
}

TMuhasebe_Muavin *MuhasebeMuavinFormu()
{
    return AcikEkran<TMuhasebe_Muavin>(QStringLiteral("Muhasebe_Muavin"), TMuhasebe_Muavin::staticMetaObject);
}

void MuavinMizanEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_Muavin::staticMetaObject, [](QWidget *sahip) { return new TMuhasebe_Muavin(sahip); });
    MizanEkraniniKaydet();
}
