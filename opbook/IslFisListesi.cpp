/*
 * Supplies the operating book's part of a voucher list whose common behaviour lies in
 * TFisListesiTemeli: the query, the conversion of a record into a grid row, and the opening of a
 * voucher. The TListeSatiri filled by satirOku is what fisiAc and fisAdi later work from.
 */
#include "opbook/IslFisListesi.h"

#include "ui_IslFisListesi.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/FisOrtak.h"
#include "ledger/ListeModeli.h"
#include "opbook/Servisler.h"
#include "records/kodlar/GenelYordamlar.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace FisOrtak;

TIslFisListesi::TIslFisListesi(QWidget *sahip)
    : TFisListesiTemeli(edtIsletme, QStringLiteral("IslFisListesi"), QStringLiteral("İşletme Fişi"), sahip),
      ui(std::make_unique<Ui::TIslFisListesi>())
{
    ui->setupUi(this);
    Kur(ui->grListe, {sFisNo, sSiraNo, sNet, sKDV, sStopaj, sToplam});
    ui->grListe->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
}

TIslFisListesi::~TIslFisListesi() = default;

QString TIslFisListesi::sorgu() const
{
    // The text only names its parameters; their values are not set here, so the names must stay as
    // they are. Both date bounds are included.
    return QStringLiteral("SELECT ID, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, FIS_ACIKLAMASI, TUTAR, KDV, STOPAJ FROM "
                          "PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 "
                          "ORDER BY TARIH, FIS_TURU, SIRALI_FIS_NO, ID");
}

void TIslFisListesi::satirOku(TSorguCalistir &r)
{
    const auto para = [&r](const char *ad) { return DegeriParayaCevir(r.FieldByName(QString::fromLatin1(ad))); };
    const auto tutar = [](Currency c) { return ParaMetni(c, Firma.Yil); };
    TListeSatiri s;
    s.ID = r.FieldByName("ID").toInt();
    s.Tarih = r.FieldByName("TARIH").toDate();
    s.Tur = r.FieldByName("FIS_TURU").toInt() == 1 ? 1 : 0;
    s.FisNo = para("FIS_NO");
    s.Aciklama = r.FieldByName("FIS_ACIKLAMASI").toString().trimmed();
    const Currency net = para("TUTAR"), kdv = para("KDV"), stopaj = para("STOPAJ");
    // The cells must follow the column order of the grid. The total is not read but computed: 200
    // net, 40 VAT and 30 withholding show 210.
    satirEkle(s, {TarihYaz(s.Tarih), IsletmeFisTuruAdi(s.Tur), NumaraMetni(s.FisNo),
                  QString::number(r.FieldByName("SIRALI_FIS_NO").toInt()), s.Aciklama, tutar(net), tutar(kdv),
                  tutar(stopaj), tutar(net + kdv - stopaj)});
}

bool TIslFisListesi::fisiAc(const TListeSatiri &satir)
{
    // Without a registered hook nothing opens and the caller gets false. The number is passed as
    // its raw fixed-point value.
    if (!IsletmeServisleri().IsletmeFisiAcKancasi)
        return false;
    IsletmeServisleri().IsletmeFisiAcKancasi(satir.FisNo.Ham(), satir.Tur, satir.ID);
    return true;
}

QString TIslFisListesi::fisAdi(const TListeSatiri &satir) const
{
    return IsletmeFisTuruAdi(satir.Tur) + QLatin1Char(' ') + TFisListesiTemeli::fisAdi(satir);
}
