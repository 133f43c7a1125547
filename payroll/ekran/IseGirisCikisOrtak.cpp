/*
 * Common steps of the hire and termination notice screens: setting up the warning caption,
 * checking the selected person, running an engine read and sending the print. The functions keep
 * no state of their own; they take the person, firm and branch from Firma at the time of the call,
 * so the person check belongs before the read.
 */
#include "payroll/ekran/IseGirisCikisOrtak.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "firms/firma/FirmaYukle.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "payroll/ekran/PersonelListesi.h"
#include "framework/vxTarih.h"
#include "records/kodlar/SgkKodlari.h"

#include <QAction>
#include <QFont>
#include <QLoggingCategory>
#include <QPalette>
#include <QPen>

#include <exception>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcBildirim, "pelorin.payroll.ekran")

void BildirimIkaziniKur(TCerceveBaslik *Ikaz, const QString &Metin)
{
    Ikaz->SetCaption(Metin);
    Ikaz->IkazRengi = Qt::red;
    QFont f = Ikaz->font();
    f.setBold(true);
    Ikaz->setFont(f);
    QPalette p = Ikaz->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Ikaz->setPalette(p);
    Ikaz->SetCizgi(QPen(Qt::gray, 1, Qt::DotLine));
    // Only the top and bottom edges are drawn, which leaves the text between two lines.
    Ikaz->SetKenarliklar(ckUst | ckAlt);
    Ikaz->SetAlignment(Qt::AlignHCenter);
}

bool BildirimTarihiDolu(const TvxDateEdit *Editor)
{
    // Both tests are needed: the editor must hold a value, and that value must not be the
    // program's blank date.
    return Editor->EditValue().isValid() && TarihDoluMu(Editor->Date());
}

bool BildirimPersoneliSecili()
{
    if (CalisilacakPersoneliSec())
        return true;
    BildirimUyarisi(u"İşlem yapılacak personeli seçiniz."_s, u"DİKKAT !"_s);
    return false;
}

bool BildirimOkumasiYap(const std::function<void(const Bordro::TBildirimOkumasi &)> &Oku, const QDate &Tarih)
{
    Bordro::TBildirimOkumasi o;
    o.Baglam = GecerliCalismaBaglami();
    o.PersonelID = Firma.PersonelID;
    o.SubeKodu = Firma.SubeKodu;
    o.Tarih = Tarih;
    try {
        // The wait message lives inside the try block, so it is gone before the warning in the
        // catch appears.
        TBeklemeMesaji bekle(u"Personel bilgileri okunuyor..."_s);
        Oku(o);
        return true;
    } catch (const std::exception &hata) {
        BildirimUyarisi(QString::fromUtf8(hata.what()), u"DİKKAT !"_s);
        return false;
    }
}

void BildirimUyarisi(const QString &Mesaj, const QString &Baslik)
{
    MesajKutusuGoster(Mesaj, Baslik, mrDikkat1, Dugmeler({dgTamam}));
}

void BildirimiYazdir(const QString &RaporDosyasi, const QString &RaporAdi, std::function<void()> Doldur)
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = RaporDosyasi;
    istek.RaporAdi = RaporAdi;
    istek.SonRaporuTemizle = true;
    istek.KullaniciKodu = AktifKullanici.KullaniciKodu;
    istek.FirmaKodu = Firma.GercekKod;
    // The filler is kept in the request and called by the print entry, so whatever it captures
    // must still exist then.
    istek.DegiskenDoldur = std::move(Doldur);
    RaporuYazdir(istek);
}

Bordro::TFirmaBildirimBilgisi FirmaBildirimBilgisi()
{
    // The firm row's tax office (18), tax number (20) and regional office (65), whatever the branch.
    const auto alan = [](int no) { return KayitMetni(Firma.FirmaBilgileri[size_t(no)]); };
    // The values are given by position, so their order must match the fields of the struct. The
    // last one starts empty and is filled by the next call through its argument.
    Bordro::TFirmaBildirimBilgisi f{alan(18), alan(20), alan(65), QString()};
    FirmaUnvaniAl(f.KimlikNo);
    return f;
}

QString BildirimMeslekAdi(const Bordro::TPersonelBilgisi &Per)
{
    // An empty code gives an empty name at once, without a lookup.
    QString ad;
    if (Per.CalBakMeslekKodu.trimmed().isEmpty())
        return ad;
    // Without the occupation list the notice still prints, with the code alone.
    try {
        MeslekAdiBul(Per.CalBakMeslekKodu, ad);
    } catch (const std::exception &hata) {
        // The failure goes to the log instead of a message box, and the name is cleared in case
        // the lookup had already written to it.
        qCWarning(lcBildirim).noquote() << "Meslek adı okunamadı:" << QString::fromUtf8(hata.what());
        ad.clear();
    }
    return ad;
}
