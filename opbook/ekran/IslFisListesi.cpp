/*
 * Lists the operating book's vouchers and offers a repair of their withholding amounts. The shared
 * list base gets its query from sorgu, satirOku turns one result row into a list row, and the
 * column definitions display it. Opening a row goes through a hook in IsletmeServisleri, so the
 * list needs no knowledge of the voucher screen. The repair runs in a fixed order of firm check,
 * question, backup and update, and stops at the first step that doesn't succeed.
 */
#include "opbook/ekran/IslFisListesi.h"

#include "ui_IslFisListesi.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaProje.h"
#include "ledger/AracYedegi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisOrtak.h"
#include "ledger/ListeModeli.h"
#include "opbook/IslFisListesiKaynagi.h"
#include "opbook/Servisler.h"
#include "records/kodlar/GenelYordamlar.h"

#include <QAction>

using namespace FisOrtak;

namespace {

// The entries follow the order of the TSutun enum, whose sAciklama is handed to Kur as a column
// index, so a column moved here has to move there too. The total is computed per row instead of
// being read: net 1000, VAT 200 and withholding 150 give 1050.
std::vector<TListeSutunu<TFisListesiSatiri>> listeSutunlari()
{
    using S = TFisListesiSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih, [](const S &s) { return TarihYaz(s.Tarih); }),
        C::Uyesi(QStringLiteral("Fiş Türü"), TSutunTuru::Metin, &S::Tur,
                 [](const S &s) { return IsletmeFisTuruAdi(s.Tur); }),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Sayi, &S::FisNo,
                 [](const S &s) { return NumaraMetni(s.FisNo); }),
        C::Uyesi(QStringLiteral("Sıra No"), TSutunTuru::Sayi, &S::SiraNo),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Net Tutar"), TSutunTuru::Tutar, &S::Tutar),
        C::Uyesi(QStringLiteral("KDV"), TSutunTuru::Tutar, &S::KDV),
        C::Uyesi(QStringLiteral("Stopaj"), TSutunTuru::Tutar, &S::Stopaj),
        C::Uyesi(QStringLiteral("Toplam"), TSutunTuru::Tutar, [](const S &s) { return s.Tutar + s.KDV - s.Stopaj; }),
    };
}

} // namespace

TIslFisListesi::TIslFisListesi(QWidget *sahip)
    : TFisListesiTemeli(edtIsletme, QStringLiteral("IslFisListesi"), QStringLiteral("İşletme Fişi"), listeSutunlari(),
                        sahip),
      ui(std::make_unique<Ui::TIslFisListesi>())
{
    ui->setupUi(this);
    Kur(ui->grListe, sAciklama);
    actKayitlariOnar = new QAction(QStringLiteral("Kayıtları Onar"), this);
    actKayitlariOnar->setObjectName(QStringLiteral("actKayitlariOnar"));
    actKayitlariOnar->setProperty(AksiyonKategorisi, QStringLiteral("Diğer İşlemler"));
    // Besides being the tool tip and the status tip, this text is read back by KayitlariOnar as
    // the start of its confirmation question, so a change here changes the question too.
    const QString ipucu = QStringLiteral(
        "Muhtasar kayıtlarında yer alan stopaj tutarlarını, serbest meslek defterinde eksik olan bölümlere aktararak "
        "onarma işlemi yapar. Program geçişi ile ilgili olarak her yılda bir defa kullanılması yeterlidir. Sonrasında "
        "kullanmayınız.");
    actKayitlariOnar->setToolTip(ipucu);
    actKayitlariOnar->setStatusTip(ipucu);
    connect(actKayitlariOnar, &QAction::triggered, this, [this] { KayitlariOnar(); });
    addAction(actKayitlariOnar);
}

bool TIslFisListesi::KayitlariOnar()
{
    // Firm and year are copied once, so that the backup and the repair work on the same pair.
    const QString firma = Firma.GercekKod.trimmed();
    const int yil = int(Firma.Yil);
    const auto uyar = [](const QString &m) {
        MesajKutusuGoster(m, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (firma.isEmpty())
        return uyar(QStringLiteral("Henüz firma seçilmemiş."));
    if (MesajKutusuGoster(actKayitlariOnar->toolTip() + QStringLiteral("\n\nOnaylıyor musunuz ?"),
                          QStringLiteral("Kayıtları Onar"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    QString hata;
    // The records are touched only after the backup has succeeded; otherwise its error text is
    // shown and the repair ends.
    if (!AracOncesiYedekAl(firma, yil, AracYedekDosyasi(firma, yil, QStringLiteral("STOPAJ")), &hata))
        return uyar(hata);
    int degisen = 0;
    try {
        degisen = IsletmeStopajlariniOnar(GecerliCalismaBaglami().Firmasi(firma, yil));
    } catch (const TVeritabaniHatasi &e) {
        return uyar(QStringLiteral("Kayıtlar onarılamadı.\n") + e.Mesaj());
    }
    // A count of 0 is reported the same way and also returns true.
    MesajKutusuGoster(QStringLiteral("%1 kayıt onarıldı.").arg(degisen), QStringLiteral("İşlem Tamam"), mrTamam1,
                      Dugmeler({dgTamam}));
    return true;
}

// Defined here because deleting the form through unique_ptr needs its complete type, which the
// header only declares.
TIslFisListesi::~TIslFisListesi() = default;

QString TIslFisListesi::sorgu() const
{
    return IsletmeFisListesiSorgusu();
}

void TIslFisListesi::satirOku(const TSorgu &q, TListeSatiri &s)
{
    // Columns are read by position, so these indexes must follow the column order of
    // IsletmeFisListesiSorgusu.
    s.ID = q.Value(0).toInt();
    s.Tarih = q.Value(1).toDate();
    // Any value other than 1 counts as expense.
    s.Tur = q.Value(2).toInt() == 1 ? 1 : 0;
    s.FisNo = DegeriParayaCevir(q.Value(3));
    s.SiraNo = q.Value(4).toInt();
    s.Aciklama = q.Value(5).toString().trimmed();
    s.Tutar = DegeriParayaCevir(q.Value(6));
    s.KDV = DegeriParayaCevir(q.Value(7));
    s.Stopaj = DegeriParayaCevir(q.Value(8));
}

bool TIslFisListesi::fisiAc(const TListeSatiri &satir)
{
    // Without an installed hook there is nothing to open the voucher with, and false tells the
    // caller so.
    if (!IsletmeServisleri().IsletmeFisiAcKancasi)
        return false;
    IsletmeServisleri().IsletmeFisiAcKancasi(satir.FisNo.Ham(), satir.Tur, satir.ID);
    return true;
}

QString TIslFisListesi::fisAdi(const TListeSatiri &satir) const
{
    // The kind goes in front of the base's name, so an expense and an income voucher with the same
    // number can be told apart.
    return IsletmeFisTuruAdi(satir.Tur) + QLatin1Char(' ') + TFisListesiTemeli::fisAdi(satir);
}
