// One workstation of the two-station test: posts its number of ledger vouchers of firm F1 in 2020 through the
// posting service, each saved on its own as a voucher screen saves it, and ends with 0 when every one landed.
//
//   pelorin_istasyon_fis_yazari <database as the connection names it> <count> <label>
//
// The SYSDBA password comes in PELORIN_TEST_SUNUCU_PAROLASI, never on the command line, where others may read it.
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "ledger/Entegrasyon.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    bool sayiMi = false;
    const int adet = a.size() == 4 ? a.at(2).toInt(&sayiMi) : 0;
    if (!sayiMi || adet <= 0) {
        std::fprintf(stderr, "kullanım: %s <veritabanı> <adet> <etiket>\n", argv[0]);
        return 2;
    }
    const QString etiket = a.at(3);
    VeritabaniServisleri().VeritabaniMesajKancasi = [](const TVtMesaj &m) {
        std::fprintf(stderr, "%s\n", qPrintable(m.Metin));
        return 0;
    };
    try {
        TVeritabani v;
        v.DatabaseName = a.at(1);
        v.Sifre = qEnvironmentVariable("PELORIN_TEST_SUNUCU_PAROLASI");
        v.Connect();
        QFile sema(QStringLiteral(":/veritasarimi/VeriTasarimi.xml"));
        if (!sema.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "the program's schema document is missing\n");
            return 1;
        }
        TVeriTAsarimi tasarim;
        tasarim.SetXML(QString::fromUtf8(sema.readAll()).split('\n'));
        tasarim.DefaultDatabase = &v;
        VarsayilanVeriTasarimi = &tasarim;
        // The other station holds the counter row for the length of its save: waited for however busy the
        // machine is, since a failure here is what the test looks for.
        NumaraAlmaAzamiBekleme = 600000;

        TCalismaBaglami baglam;
        baglam.FirmaKodu = QStringLiteral("F1");
        baglam.Yil = 2020;
        baglam.Veritabani = &v;
        baglam.VeriTasarimi = &tasarim;
        for (int i = 1; i <= adet; ++i) {
            TEntegrasyon e(baglam);
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            e.Kaynak = ekFisEkrani;
            e.HataUyarisi = false;
            e.FisTarihi = QDate(2020, 3, 5);
            e.FisAciklamasi = QStringLiteral("%1 %2").arg(etiket).arg(i);
            e.FisMaddeleri.SatirEkle(QStringLiteral("100.01"), QString(), Currency::Tamsayi(i), Currency());
            e.FisMaddeleri.SatirEkle(QStringLiteral("600.01"), QString(), Currency(), Currency::Tamsayi(i));
            if (!e.Kaydet()) {
                std::fprintf(stderr, "%s: voucher %d was not saved: %s\n", qPrintable(etiket), i,
                             qPrintable(e.HataMesaji()));
                return 1;
            }
        }
        VarsayilanVeriTasarimi = nullptr;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(etiket), e.what());
        return 1;
    }
    return 0;
}
