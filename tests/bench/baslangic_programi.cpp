// The program's side of the start-up benchmark (bench_baslangic): the program's start as its main makes it, linked
// as the program is, ending at the login window; and the two preparations of a data folder the benchmark times
// nothing of. Each mode prints the attachments and statements it made.

#include "database/FbVeritabani.h"
#include "framework/UygulamaOlaylari.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const char *const kProgram = "--program-baslangici";
const char *const kYoneticiParolasi = "--yonetici-parolasi";
const char *const kFirmalar = "--firmalar";

void sayaclariYaz()
{
    const TVeritabani::TSayaclar s = TVeritabani::Sayaclar();
    std::printf("%lld %lld\n", static_cast<long long>(s.Baglanti), static_cast<long long>(s.Komut));
}

// The program's run as main makes it; it ends as soon as the login window is shown with the database prepared.
int programBaslangici(int argc, char **argv)
{
    return ProgramiCalistir(argc, argv, [] {
        auto *bak = new QTimer(qApp);
        QObject::connect(bak, &QTimer::timeout, qApp, [bak] {
            if (Splash && Splash->isVisible() && Splash->isEnabled() && Data && Data->dbData.Connected()) {
                bak->stop();
                sayaclariYaz();
                qApp->quit();
            }
        });
        bak->start(0);
    });
}

// The administrator's password of the prepared database, as the first start's question sets it.
int yoneticiParolasiAta(int argc, char **argv)
{
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    TData data;
    if (!data.VeriTabaninaBaglan(VarsayilanVeriKlasoru()) || !YoneticiParolasiAta(u"olcum"_s))
        return 1;
    sayaclariYaz();
    return 0;
}

// A few firms with a few working years each, in their list and their records, with a small chart each year.
int firmalariEkle(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UygulamaKimliginiAta();
    TVeritabani vt;
    vt.DatabaseName = VarsayilanVeriKlasoru() + u"/DATA.FDB"_s;
    vt.Connect();
    for (int f = 1; f <= 5; ++f)
        for (int yil = 2022; yil <= 2025; ++yil) {
            const QString kod = u"F%1"_s.arg(f);
            vt.Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                        u"VALUES (%1, '%2', 'Firma %2', 1)"_s.arg(yil)
                            .arg(kod),
                        vt.DefaultUpdateTransaction());
            vt.Calistir(
                u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (%1, '%2', 'Firma %2')"_s.arg(yil)
                    .arg(kod),
                vt.DefaultUpdateTransaction());
            for (const char *hesap : {"100", "100.01", "120", "320", "600"})
                vt.Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) "
                            u"VALUES (%1, '%2', '%3', 'Hesap %3')"_s.arg(yil)
                                .arg(kod, QLatin1String(hesap)),
                            vt.DefaultUpdateTransaction());
        }
    vt.DefaultUpdateTransaction()->Commit();
    vt.Disconnect();
    sayaclariYaz();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], kProgram) == 0)
        return programBaslangici(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kFirmalar) == 0)
        return firmalariEkle(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kYoneticiParolasi) == 0)
        return yoneticiParolasiAta(argc, argv);
    std::fprintf(stderr, "kullanım: %s --program-baslangici | --yonetici-parolasi | --firmalar\n", argv[0]);
    return 2;
}
