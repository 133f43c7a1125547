// The program as main() starts it: its set-up, the main window with its data modules, a first start in a fresh
// data folder and the administrator's login. Every hook the libraries declare must then be bound by the program
// itself; the tests that bind a hook by hand prove the library, these prove the program.
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/HttpIstemcisi.h"
#include "components/rapor/merkez/RaporMerkeziVerileri.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/RaporData.h"
#include "components/ribbon/Backstage.h"
#include "components/ribbon/Ribbon.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/FisIslemleri.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "database/ReferansSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "firms/Ayarlar.h"
#include "firms/firma/Araclar.h"
#include "framework/arayuz/GridAktarim.h"
#include "framework/arayuz/NesneBalonu.h"
#include "rates/DovizKurlari.h"
#include "rates/Doviz_MerkezBankasi.h"
#include "rates/ekran/Form_DovizKurlari.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "records/kayitlar/VergiTakip.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/referans/memData.h"
#include "shell/konsol/VeriYoneticiIslemleri.h"
#include "shell/konsol/VeriYonetici_Sanal.h"
// the update screen of the backstage
#include "firms/FirmaBilgileri.h"
#include "firms/FirmaListesi.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/PelorinForm.h"
#include "framework/TemelFormlar.h"
#include "framework/UsteAcilanForm.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "framework/vxHesapKoduArama.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/HesapDialog.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/ekran/UrunTanimlari.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_DonemSecimi.h"
#include "shell/Form_Giris.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/SurumKontrol.h"
#include "shell/VeriGocleri.h"
#include "shell/Yetkiler.h"
#include "tests/support/TestSunucu.h"
// operating book: chart, account dialogs, vouchers
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IsletmeHesapDialog.h"

#include "shell/TumServisler.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/UyeGezgini.h"

#include <QAction>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

using namespace Qt::StringLiterals;

// A list screen of the standard base: the program has no list screen of its own yet.
class TKancaListesi : public TListeBazForm
{
    Q_OBJECT
public:
    explicit TKancaListesi(QWidget *sahip = nullptr) : TListeBazForm(sahip)
    {
        setRaporAdi(u"Kanca Listesi"_s);
        VelnaForm1->setKayitGunluguIslemCinsi(u"Kanca Listesi"_s);
        TvxGridModeli *model = GridModeli(grListe);
        for (const char *ad : {"KOD", "ACIKLAMA"}) {
            TvxGridSutunu s;
            s.Ad = u"grListe"_s + QString::fromLatin1(ad);
            s.Baslik = QString::fromLatin1(ad);
            model->SutunEkle(s);
        }
        for (int i = 0; i < 80; ++i) {
            const int k = model->KayitEkle();
            model->setDeger(k, 0, u"K%1"_s.arg(i + 1));
            model->setDeger(k, 1, u"Satır %1"_s.arg(i + 1));
        }
    }
};

// A screen of a module to come, registered under the name its menu command links to.
class TIsletme_HesaplananKDVListesi : public TKancaListesi
{
    Q_OBJECT
public:
    using TKancaListesi::TKancaListesi;
};

namespace {

const QString kYonetici = u"yönetici"_s;
const QString kParola = u"Kanca-Parola-1"_s;

struct TProgram
{
    QTemporaryDir ayarlar;
    QTemporaryDir veri;
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar;
    // The answer of a modal form other than the administrator's password question; none: cancelled.
    std::function<int(QDialog &)> modalCevabi;
    // The answer to a message box; none: "Tamam".
    std::function<TMesajDugmesi(const QString &)> mesajCevabi;
};
TProgram *program = nullptr;

class ProgramKancalari : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        program = new TProgram;
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, program->ayarlar.path());
        MesajYanitlayiciAta([](TMesajFormu_Sanal &f) {
            program->mesajlar << f.Metin->text();
            return program->mesajCevabi ? program->mesajCevabi(f.Metin->text()) : dgTamam;
        });
        ModalYanitlayiciAta([](QDialog &d) {
            if (auto *parola = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
                parola->edParola->setText(kParola);
                parola->edParolaTekrar->setText(kParola);
                return int(QDialog::Accepted);
            }
            return program->modalCevabi ? program->modalCevabi(d) : int(QDialog::Rejected);
        });

        // As main() does, then the login as the user does it.
        UygulamayiHazirla();
        program->merkez.reset(ProgramiBaslat());
        TSplash *giris = program->merkez->findChild<TSplash *>();
        ASSERT_NE(giris, nullptr);
        giris->cKonumlar->setCurrentIndex(giris->KonumEkle(u"Kanca"_s, program->veri.path(), 0));
        ASSERT_TRUE(giris->VeritabaniniHazirla());
        giris->Edit1->setText(kYonetici);
        giris->Edit2_NM->setText(kParola);
        giris->btnGirisClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void TearDownTestSuite()
    {
        program->merkez.reset();
        // the screens taken out of the work area (parentless while another one showed) went with the window
        for (QWidget *form : UygulamaFormlari())
            ADD_FAILURE() << "left behind: " << form->objectName().toStdString();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
        delete program;
        program = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(GirisTamamlandi) << program->mesajlar.join(u" | "_s).toStdString();
        ASSERT_TRUE(Data && Data->dbData.Connected());
        program->mesajlar.clear();
        program->modalCevabi = nullptr;
        program->mesajCevabi = nullptr;
    }

    TMerkez &m() { return *program->merkez; }
    QAction *aksiyon(const char *ad)
    {
        QAction *a = m().Aksiyon(QString::fromLatin1(ad));
        if (!a && m().Proje)
            a = m().Proje->MenuAksiyonu(QString::fromLatin1(ad));
        return a;
    }

    static void calistir(const QString &sql) { ProgramdaCalistir(sql); }
    static QList<QVector<QVariant>> satirlar(const QString &sql) { return ProgramdanSatirlar(sql); }
    // The activity-log rows of one record kind: operation and user.
    static QList<QVector<QVariant>> gunlukSatirlari(const QString &islemTuru)
    {
        return satirlar(
            u"SELECT OPERASYON, KULLANICI_KODU FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = '%1' ORDER BY ID"_s.arg(
                islemTuru));
    }
};

// ---- The structs of services ----

// The members of the structs that are left unbound, in the walk's order: "<struct>: member <index> (<name>)".
template <class... TServis> QStringList bagliOlmayanUyeler(const std::tuple<TServis &...> &servisler)
{
    QStringList bos;
    std::apply(
        [&bos](auto &...servis) {
            const auto gez = [&bos](auto &s) {
                using TTur = std::remove_cvref_t<decltype(s)>;
                UyeGezgini::HerUyeIcin(s, [&bos](std::size_t i, std::string_view ad, const auto &uye) {
                    if (!static_cast<bool>(uye))
                        bos << u"%1: member %2 (%3)"_s.arg(QLatin1StringView(UyeGezgini::TurAdi<TTur>()))
                                   .arg(i)
                                   .arg(QLatin1StringView(ad));
                });
            };
            (gez(servis), ...);
        },
        servisler);
    return bos;
}

template <class... TServis> std::size_t uyeSayisi(const std::tuple<TServis &...> &)
{
    return (UyeGezgini::UyeSayisi<TServis> + ...);
}

// Hooks declared the old way, outside a struct of services: a process-wide function object (extern, or a static
// in a header), an extern value of a function-object type, or a setter of a hook kept inside a library. As
// "<file>:<line>: <text>".
QStringList eskiUsulKancalar()
{
    const QDir kok(QStringLiteral(PELORIN_KAYNAK));
    QStringList dosyalar;
    for (QDirIterator it(kok.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString goreli = kok.relativeFilePath(it.next());
        if (!goreli.startsWith(u"build"_s) && !goreli.startsWith(u"tests/"_s) && !goreli.startsWith(u'.'))
            dosyalar << goreli;
    }
    dosyalar.sort();
    const auto oku = [&kok](const QString &goreli) {
        QFile f(kok.filePath(goreli));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // the names of the function-object types the headers declare
    static const QRegularExpression takmaAd(u"\\busing\\s+(\\w+)\\s*=\\s*std::function\\s*<"_s);
    QStringList turler{u"std::function\\s*<"_s};
    for (const QString &goreli : dosyalar)
        if (goreli.endsWith(u".h"_s))
            for (auto e = takmaAd.globalMatch(oku(goreli)); e.hasNext();)
                turler << e.next().captured(1) + u"\\b"_s;
    const QRegularExpression kureselNesne(u"^[ \\t]*extern\\s+(?:const\\s+)?(?:%1)"_s.arg(turler.join(u'|')),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression statikNesne(u"^[ \\t]*(?:static|inline)\\s+(?:inline\\s+)?std::function\\s*<"_s,
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression ayarlayici(u"\\bvoid\\s+\\w+Kancas(?:i|ini)(?:Ata|Ayarla)\\s*\\("_s);
    QStringList bulunanlar;
    for (const QString &goreli : dosyalar) {
        const QString metin = oku(goreli);
        const auto ekle = [&](const QRegularExpression &ifade) {
            for (auto e = ifade.globalMatch(metin); e.hasNext();) {
                const QRegularExpressionMatch m = e.next();
                const qsizetype bas = metin.lastIndexOf(u'\n', m.capturedStart()) + 1;
                const qsizetype son = metin.indexOf(u'\n', m.capturedStart());
                const int satir = int(metin.left(bas).count(u'\n')) + 1;
                bulunanlar << u"%1:%2: %3"_s.arg(goreli).arg(satir).arg(metin.mid(bas, son - bas).trimmed());
            }
        };
        ekle(kureselNesne);
        if (goreli.endsWith(u".h"_s)) {
            ekle(statikNesne);
            ekle(ayarlayici);
        }
    }
    return bulunanlar;
}

// Bindings made for a limited time, each restoring what was bound before it: the login form shows the progress
// notices while it lives and gives the main window's back as it goes.
const QMultiHash<QString, QString> &geciciBaglamalar()
{
    static const QMultiHash<QString, QString> istisnalar{
        {u"shell/Form_Giris.cpp"_s, u"DurumBildirOlayi"_s},
        {u"shell/Form_Giris.cpp"_s, u"GocDurumuBildir"_s},
        {u"shell/Form_Giris.cpp"_s, u"GocMesguliyetiBildir"_s},
    };
    return istisnalar;
}

// Assignments to a member of a struct of services (through its accessor, "XServisleri().Uye = ...", or through a
// reference to it) in the sources under kok outside shell/Kancalar.cpp, build/, tests/ and hidden folders, less
// the listed scoped ones. As "<file>:<line>: <text>".
QStringList servisAtamalari(const QString &kok)
{
    static const QRegularExpression dogrudan(u"\\b\\w*Servis(?:ler|leri)\\(\\)\\s*\\.\\s*(\\w+)\\s*=(?!=)"_s);
    static const QRegularExpression takma(
        u"(?<!const )\\b(?:[\\w:]*Servisleri|auto)\\s*&\\s*(\\w+)\\s*=\\s*[\\w:]*Servis(?:ler|leri)\\(\\)"_s);
    const QDir dizin(kok);
    QStringList bulunanlar;
    for (QDirIterator it(dizin.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString yol = it.next();
        const QString goreli = dizin.relativeFilePath(yol);
        if (goreli.startsWith(u"build"_s) || goreli.startsWith(u"tests/"_s) || goreli.startsWith(u'.') ||
            goreli == u"shell/Kancalar.cpp"_s)
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString metin = QString::fromUtf8(f.readAll());
        const auto ekle = [&](qsizetype konum, const QString &uye) {
            if (geciciBaglamalar().contains(goreli, uye))
                return;
            const qsizetype bas = metin.lastIndexOf(u'\n', konum) + 1;
            const qsizetype son = metin.indexOf(u'\n', konum);
            const int satir = int(metin.left(bas).count(u'\n')) + 1;
            bulunanlar << u"%1:%2: %3"_s.arg(goreli).arg(satir).arg(metin.mid(bas, son - bas).trimmed());
        };
        for (auto e = dogrudan.globalMatch(metin); e.hasNext();) {
            const QRegularExpressionMatch m = e.next();
            ekle(m.capturedStart(), m.captured(1));
        }
        for (auto e = takma.globalMatch(metin); e.hasNext();) {
            const QRegularExpression uyesi(u"\\b%1\\s*\\.\\s*(\\w+)\\s*=(?!=)"_s.arg(e.next().captured(1)));
            for (auto u = uyesi.globalMatch(metin); u.hasNext();) {
                const QRegularExpressionMatch m = u.next();
                ekle(m.capturedStart(), m.captured(1));
            }
        }
    }
    bulunanlar.sort();
    return bulunanlar;
}

// The names of the structs of services in the tuple, without their namespaces.
template <class... TServis> QStringList listelenenYapilar(const std::tuple<TServis &...> &)
{
    QStringList adlar;
    (
        [&adlar] {
            const QString ad = QString::fromLatin1(UyeGezgini::TurAdi<std::remove_cvref_t<TServis>>());
            adlar << ad.mid(ad.lastIndexOf(u':') + 1);
        }(),
        ...);
    return adlar;
}

// The structs of services ("struct T...Servisleri {") declared in the headers under kok (outside build/, tests/ and
// hidden folders) that are not among listelenen, as "<file>: <name>".
QStringList listelenmeyenYapilar(const QString &kok, const QStringList &listelenen)
{
    static const QRegularExpression yapi(u"\\bstruct\\s+(\\w+Servisleri)\\s*(?:final\\s*)?\\{"_s);
    const QDir dizin(kok);
    QStringList eksik;
    for (QDirIterator it(dizin.path(), {u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString yol = it.next();
        const QString goreli = dizin.relativeFilePath(yol);
        if (goreli.startsWith(u"build"_s) || goreli.startsWith(u"tests/"_s) || goreli.startsWith(u'.'))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (auto e = yapi.globalMatch(QString::fromUtf8(f.readAll())); e.hasNext();) {
            const QString ad = e.next().captured(1);
            if (!listelenen.contains(ad))
                eksik << u"%1: %2"_s.arg(goreli, ad);
        }
    }
    eksik.sort();
    return eksik;
}

} // namespace

// Every member of every library's struct of services, and of the main window's, is bound once the program has
// started as main() starts it; the walk finds a member added to a struct without this test naming it.
TEST_F(ProgramKancalari, EveryServiceOfEveryLibraryIsBound)
{
    const auto servisler = ProgramServisleri(m());
    EXPECT_GT(uyeSayisi(servisler), 100u) << "the walk found too few members";
    const QStringList bos = bagliOlmayanUyeler(servisler);
    EXPECT_TRUE(bos.isEmpty()) << "not bound by the program:\n" << bos.join(u'\n').toStdString();
    // The action data module's current-account commands are the window's set-up's too.
    ASSERT_NE(m().Proje, nullptr);
    EXPECT_TRUE(bool(m().Proje->CariHesaplarKancasi));
    EXPECT_TRUE(bool(m().Proje->KayitlardaAraKancasi));
}

// A member left unbound is named with its struct, its place and its name; several are named in the walk's order.
TEST_F(ProgramKancalari, AnUnboundMemberIsNamed)
{
    const auto servisler = ProgramServisleri(m());
    ASSERT_TRUE(bagliOlmayanUyeler(servisler).isEmpty());

    TVeritabaniServisleri &veritabani = VeritabaniServisleri();
    const auto mesaj = veritabani.VeritabaniMesajKancasi;
    veritabani.VeritabaniMesajKancasi = nullptr;
    EXPECT_EQ(bagliOlmayanUyeler(servisler),
              QStringList{u"TVeritabaniServisleri: member 0 (VeritabaniMesajKancasi)"_s});
    veritabani.VeritabaniMesajKancasi = mesaj;

    // An interface pointer, and the window's own struct, nested in its class, with one left after it.
    TAjandaDepolamasi *ajanda = ReferansServisleri().AjandaDepolamasi;
    ReferansServisleri().AjandaDepolamasi = nullptr;
    const auto donem = m().Servisler.PersonelDonemiSecimKancasi;
    m().Servisler.PersonelDonemiSecimKancasi = nullptr;
    const auto versiyon = m().Servisler.VersiyonKontroluKancasi;
    m().Servisler.VersiyonKontroluKancasi = nullptr;
    const QStringList bos = bagliOlmayanUyeler(servisler);
    ReferansServisleri().AjandaDepolamasi = ajanda;
    m().Servisler.PersonelDonemiSecimKancasi = donem;
    m().Servisler.VersiyonKontroluKancasi = versiyon;
    ASSERT_EQ(bos.size(), 3) << bos.join(u" | "_s).toStdString();
    EXPECT_EQ(bos[0], u"TReferansServisleri: member 2 (AjandaDepolamasi)"_s);
    EXPECT_EQ(bos[1], u"TMerkez::TServisler: member 0 (PersonelDonemiSecimKancasi)"_s);
    EXPECT_TRUE(bos[2].startsWith(u"TMerkez::TServisler: member "_s)) << bos[2].toStdString();
    EXPECT_TRUE(bos[2].endsWith(u" (VersiyonKontroluKancasi)"_s)) << bos[2].toStdString();

    EXPECT_TRUE(bagliOlmayanUyeler(servisler).isEmpty());
}

// A hook declared the old way would escape the walk above: every one is a member of its library's struct.
TEST_F(ProgramKancalari, NoLibraryDeclaresAHookOutsideItsStructOfServices)
{
    const QStringList eskiler = eskiUsulKancalar();
    EXPECT_TRUE(eskiler.isEmpty()) << "declare these in the library's struct of services:\n"
                                   << eskiler.join(u'\n').toStdString();
}

// A struct of services that shell/TumServisler.h does not list would escape the walk: every one declared in the
// project is listed. A planted struct is named with its file; a listed one and a mere declaration are not.
TEST_F(ProgramKancalari, EveryStructOfServicesIsListedForTheWalk)
{
    const QStringList listelenen = listelenenYapilar(ProgramServisleri(m()));
    ASSERT_TRUE(listelenen.contains(u"TMuhasebeServisleri"_s)) << listelenen.join(u' ').toStdString();
    ASSERT_TRUE(listelenen.contains(u"TOnizlemeServisleri"_s)) << listelenen.join(u' ').toStdString();
    const QStringList eksik = listelenmeyenYapilar(QStringLiteral(PELORIN_KAYNAK), listelenen);
    EXPECT_TRUE(eksik.isEmpty()) << "list these in shell/TumServisler.h:\n" << eksik.join(u'\n').toStdString();

    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    const auto yaz = [&kok](const QString &goreli, const QByteArray &metin) {
        QDir(kok.path()).mkpath(QFileInfo(goreli).path());
        QFile f(kok.filePath(goreli));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
    };
    yaz(u"yeni/Servisler.h"_s, "#pragma once\nstruct TEkilmisServisleri\n{\n    int Kanca = 0;\n};\n");
    yaz(u"ledger/Servisler.h"_s, "struct TMuhasebeServisleri {\n};\nstruct TIleriServisleri;\n");
    yaz(u"tests/Servisler.h"_s, "struct TTestServisleri {};\n");
    EXPECT_EQ(listelenmeyenYapilar(kok.path(), listelenen), QStringList{u"yeni/Servisler.h: TEkilmisServisleri"_s});
}

// The services are bound in shell/Kancalar.cpp alone: no other source of the program assigns a member of a
// struct of services, but for the listed scoped bindings. Planted: a direct and a reference's assignment are named,
// a comparison, a read through a const reference, the binding file, a test and a listed scoped one are not.
TEST_F(ProgramKancalari, ServicesAreBoundInTheBindingFileAlone)
{
    const QStringList atamalar = servisAtamalari(QStringLiteral(PELORIN_KAYNAK));
    EXPECT_TRUE(atamalar.isEmpty()) << "bind these in shell/Kancalar.cpp:\n" << atamalar.join(u'\n').toStdString();

    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    const auto yaz = [&kok](const QString &goreli, const QByteArray &metin) {
        QDir(kok.path()).mkpath(QFileInfo(goreli).path());
        QFile f(kok.filePath(goreli));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
    };
    yaz(u"ledger/Ekran.cpp"_s, "void a()\n{\n    MuhasebeServisleri().MuhasebeFisiAcKancasi = [] { return true; };\n"
                               "    if (MuhasebeServisleri().UrunKancasi == nullptr)\n        return;\n}\n");
    yaz(u"firms/Takma.cpp"_s, "void b()\n{\n    TFirmaEkranlariServisleri &s = FirmaEkranlariServisleri();\n"
                              "    s.AyarlarKaydedildiKancasi = nullptr;\n"
                              "    const auto &oku = OrtakServisler().CalismaYiliKancasi;\n    oku();\n}\n");
    yaz(u"common/Okuma.cpp"_s, "const auto &kanca = OrtakServisler();\nint c() { return kanca.Yil == 1; }\n");
    yaz(u"shell/Kancalar.cpp"_s, "void d() { OrtakServisler().CalismaYiliKancasi = [] { return 2020; }; }\n");
    yaz(u"tests/test_a.cpp"_s, "void e() { OrtakServisler().CalismaYiliKancasi = nullptr; }\n");
    yaz(u"shell/Form_Giris.cpp"_s, "void f()\n{\n    KabukServisleri().GocDurumuBildir = nullptr;\n"
                                   "    KabukServisleri().AktifKullaniciGruplariniYenile = nullptr;\n}\n");
    EXPECT_EQ(servisAtamalari(kok.path()),
              (QStringList{u"firms/Takma.cpp:4: s.AyarlarKaydedildiKancasi = nullptr;"_s,
                           u"ledger/Ekran.cpp:3: MuhasebeServisleri().MuhasebeFisiAcKancasi = [] { return true; };"_s,
                           u"shell/Form_Giris.cpp:4: KabukServisleri().AktifKullaniciGruplariniYenile = nullptr;"_s}));
}

// The reference module's hooks live with the module that bound them: an older module's end leaves the newer one's,
// the binder's own end takes them away (a look-up then finds nothing rather than reading a freed module).
TEST_F(ProgramKancalari, TheReferenceHooksLeaveWithTheModuleThatBoundThem)
{
    TmemData *program = memData;
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(VeritabaniServisleri().VergiDairesiAdindanBul);
    auto *eski = new TmemData;
    ReferansVerisiKancalariniBagla(*eski);
    auto *yeni = new TmemData;
    ReferansVerisiKancalariniBagla(*yeni);
    delete eski;
    EXPECT_TRUE(VeritabaniServisleri().ReferansTablosu);
    EXPECT_TRUE(FrameworkServisleri().MuhasebeHesapBilgisiOlayi);
    delete yeni;
    EXPECT_FALSE(VeritabaniServisleri().ReferansTablosu);
    EXPECT_FALSE(VeritabaniServisleri().VergiDairesiAdindanBul);
    EXPECT_FALSE(KodlarServisleri().DamgaVergisiKancasi);
    EXPECT_FALSE(FrameworkServisleri().KimlikNoListesiBaglaOlayi);

    memData = program;
    ReferansVerisiKancalariniBagla(*program);
    EXPECT_TRUE(bagliOlmayanUyeler(ProgramServisleri(m())).isEmpty());
}

// A save on the exchange-rate screen, run through the main window's "Kaydet", leaves its activity-log row.
TEST_F(ProgramKancalari, ASaveOnARealScreenWritesItsActivityLogRow)
{
    // The central bank is a local server that has no rates: the screen opens on an empty day.
    TTestSunucu banka;
    ASSERT_TRUE(banka.Baslat());
    {
        TSorguCalistir r(u"YON_AYARLAR"_s, dtQuery);
        r.Insert(QStringList{u"AYAR_TURU"_s, u"AYAR_KODU"_s, u"AYAR_DEGERI"_s});
        r.ParametreEkle(u"AYAR_TURU"_s, ptSmallint, 0);
        r.ParametreEkle(u"AYAR_KODU"_s, ptString, QString::fromLatin1(kMerkezBankasiAdresiAyari));
        r.ParametreEkle(u"AYAR_DEGERI"_s, ptString, banka.Adres());
        r.Execute();
        r.CommitRetaining();
    }
    QAction *doviz = aksiyon("actGenel_Doviz_Kurlari");
    ASSERT_NE(doviz, nullptr);
    m().AksiyonTetiklendi(doviz);
    ASSERT_TRUE(qobject_cast<TDovizKurlari *>(GlobalVelnaProje->AktifForm.data()))
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(gunlukSatirlari(u"Döviz Kurları"_s).isEmpty());

    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    const auto satir = gunlukSatirlari(u"Döviz Kurları"_s);
    ASSERT_EQ(satir.size(), 1) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satir[0][0].toInt(), int(kgiEkleme));
    EXPECT_EQ(satir[0][1].toString(), kYonetici);
}

// "Yazdır" on a list screen prepares the list in the program-wide preview and shows the print tab; the print is
// logged like a save.
TEST_F(ProgramKancalari, PrintOnAListScreenFillsThePreview)
{
    FormSinifiKaydet(TKancaListesi::staticMetaObject,
                     [](QWidget *sahip) -> QWidget * { return new TKancaListesi(sahip); });
    TVelnaFormBaglantisi *b = GlobalVelnaProje->Formlar.Add();
    b->FormAdi = u"KancaListesi"_s;
    b->ModulID = -1;
    ASSERT_TRUE(GlobalVelnaProje->FormAc(u"KancaListesi"_s, nullptr, false, nullptr, false));
    ASSERT_TRUE(qobject_cast<TKancaListesi *>(GlobalVelnaProje->AktifForm.data()));
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_TRUE(Rapor::AktifRaporAl()->Hazir().Sayfalar.empty());

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    EXPECT_GT(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << program->mesajlar.join(u" | "_s).toStdString();
    ASSERT_NE(Rapor::BaskiOnIzleme(), nullptr);
    EXPECT_GT(Rapor::BaskiOnIzleme()->fPreview->SayfaSayisi(), 1);
    EXPECT_TRUE(m().UygulamaMenusuAcik());
    EXPECT_EQ(m().UygulamaMenusu->AktifSayfa(), m().ritabYazdir);
    const auto satir = gunlukSatirlari(u"Kanca Listesi"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toInt(), int(kgiYazdirma));
    Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
}

// A firm change reopens the report data module's "Firma" on the new firm and year.
TEST_F(ProgramKancalari, AFirmChangeRefillsTheReportFirmData)
{
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES ('K1', 2024, 'BİR A.Ş.')"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, UNVANI) VALUES ('K2', 2024, 'İKİ LTD.')"_s);
    Rapor::TListeVeriSeti &firma = Rapor::RaporData().frxFirmaBilgileri();
    struct Durum
    {
        const char *Kod;
        int Yil;
        const char *Unvan; // none: the firm has no row for the year
    };
    const Durum durumlar[] = {{"K1", 2024, "BİR A.Ş."}, {"K2", 2024, "İKİ LTD."}, {"K1", 2023, nullptr}};
    for (const Durum &d : durumlar) {
        m().FirmaSec(QString::fromLatin1(d.Kod), d.Yil);
        EXPECT_EQ(firma.RecordCount(), d.Unvan ? 1 : 0) << d.Kod << "/" << d.Yil;
        if (d.Unvan) {
            EXPECT_EQ(firma.Deger(u"UNVANI"_s).toString(), QString::fromUtf8(d.Unvan)) << d.Kod;
        }
    }
}

// "Çalışma Dönemi" opens the month picker; a chosen month becomes the working month and period, a cancelled
// picker changes nothing, and the choice itself writes no activity-log row.
TEST_F(ProgramKancalari, TheWorkingPeriodCommandOpensTheMonthPicker)
{
    m().FirmaSec(u"K1"_s, 2024);
    QAction *donem = aksiyon("actModul_CalismaDonemi");
    ASSERT_NE(donem, nullptr);
    struct Durum
    {
        int Secilen; // 0: the picker is closed without a choice
        int Ay;
    };
    const Durum durumlar[] = {{5, 5}, {0, 5}, {12, 12}};
    for (const Durum &d : durumlar) {
        int gosterilen = 0;
        program->modalCevabi = [&](QDialog &form) {
            auto *secim = qobject_cast<TDonem_Secimi_Sanal *>(&form);
            if (!secim)
                return int(QDialog::Rejected);
            ++gosterilen;
            EXPECT_EQ(secim->windowTitle(), u"DÖNEM"_s);
            EXPECT_EQ(secim->grListe->model()->rowCount(), 12);
            if (d.Secilen == 0) {
                secim->VelnaForm1->Kapat();
            } else {
                secim->grListe->setCurrentIndex(secim->grListe->model()->index(d.Secilen - 1, 1));
                secim->VelnaForm1->Kayit();
            }
            return secim->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        m().AksiyonTetiklendi(donem);
        EXPECT_EQ(gosterilen, 1) << d.Secilen;
        EXPECT_EQ(Firma.Ay, d.Ay) << d.Secilen;
        EXPECT_EQ(Firma.Donem1, QDate(2024, d.Ay, 1)) << d.Secilen;
        EXPECT_EQ(Firma.Donem2, QDate(2024, d.Ay, 1).addMonths(1).addDays(-1)) << d.Secilen;
        EXPECT_EQ(m().lblDonemAy->text(), AyAdi(d.Ay)) << d.Secilen;
    }
    EXPECT_TRUE(gunlukSatirlari(u"Seçim Formu"_s).isEmpty());
}

// A saved user group with the logged-in user among its members reloads that user's groups.
TEST_F(ProgramKancalari, SavingAGroupOfTheLoggedInUserReloadsTheirGroups)
{
    EXPECT_FALSE(AktifKullanici.UyeOlduguKullaniciGruplari().contains(u"KANCA"_s));
    TKullaniciGruplariDetay_Sanal d;
    ASSERT_TRUE(d.Veri->Yeni());
    d.EkraniHazirla();
    d.findChild<TvxTextEdit *>(u"edGrupAdi"_s)->setText(u"KANCA"_s);
    d.findChild<TvxTextEdit *>(u"edAciklama"_s)->setText(u"Kanca grubu"_s);
    d.UyeEkle(kYonetici);
    ASSERT_TRUE(d.Tamam()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(AktifKullanici.UyeOlduguKullaniciGruplari().contains(u"KANCA"_s));
}

// The employee hooks are the personnel list's: with no person listed nothing is chosen, nothing is walked to and
// nothing is said.
TEST_F(ProgramKancalari, TheEmployeeHooksAreThePersonnelLists)
{
    TMerkez &p = m();
    program->modalCevabi = [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"PERSONEL LİSTESİ"_s);
        return int(QDialog::Rejected);
    };
    int id = 0;
    EXPECT_FALSE(p.Servisler.PersonelSecimKancasi(id));
    EXPECT_FALSE(p.Servisler.PersonelGezKancasi(true));
    TMerkez::TSecilenPersonel secilen;
    EXPECT_FALSE(p.Servisler.SecilenPersonelKancasi(secilen));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    program->modalCevabi = nullptr;
}

// The working period of payroll work opens the period list "DÖNEM"; cancelled, nothing is chosen.
TEST_F(ProgramKancalari, ThePayrollPeriodChoiceOpensThePeriodList)
{
    QStringList acilan;
    program->modalCevabi = [&acilan](QDialog &d) {
        acilan << d.windowTitle();
        return int(QDialog::Rejected);
    };
    QDate a, b;
    EXPECT_FALSE(m().Servisler.PersonelDonemiSecimKancasi(a, b));
    EXPECT_EQ(acilan, QStringList{u"DÖNEM"_s});
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
}

// The database console follows the rights: an administrator may open it, and so may whoever may manage users and
// rights; a rights group without that right may not.
TEST_F(ProgramKancalari, TheConsoleRightFollowsTheUsersAndRightsRight)
{
    ASSERT_TRUE(Yetki::GlobalYetkiler);
    EXPECT_TRUE(VeriYoneticisiAcilabilirMi());
    const TKullaniciBilgisi yonetici = AktifKullanici;
    AktifKullanici.KullaniciKodu = u"veli"_s;
    AktifKullanici.UyeOlduguKullaniciGruplari().clear();
    Yetki::TYetkiOgesi *hak = Yetki::YetkiOgesiBul(u"actAnaSayfa_KullaniciveYetkiYonetimi"_s);
    ASSERT_NE(hak, nullptr);
    const bool atanmisti = hak->DegerAtandi();
    const QVariant onceki = hak->Deger();
    hak->setDeger(u"00000"_s);
    EXPECT_FALSE(VeriYoneticisiAcilabilirMi());
    hak->setDeger(u"11111"_s);
    EXPECT_TRUE(VeriYoneticisiAcilabilirMi());
    if (atanmisti)
        hak->setDeger(onceki);
    else
        hak->DegeriSil();
    AktifKullanici = yonetici;
}

// The exchange-rate screen has its button in the main tab's "Genel" group; "Yazdır" there prepares the day's table
// in the backstage print preview with the report's variables.
TEST_F(ProgramKancalari, TheExchangeRateScreenIsOnTheRibbonAndPrintsIntoThePreview)
{
    TTestSunucu banka;
    ASSERT_TRUE(banka.Baslat());
    calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
             u"MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kMerkezBankasiAdresiAyari), banka.Adres()));
    QAction *doviz = aksiyon("actGenel_Doviz_Kurlari");
    ASSERT_NE(doviz, nullptr);
    TRibbonGrubu *genel = m().dxRibbon1->Grup(u"grpGenel"_s);
    ASSERT_NE(genel, nullptr);
    QToolButton *dugme = nullptr;
    for (QToolButton *d : genel->Dugmeler())
        if (d->defaultAction() == doviz)
            dugme = d;
    ASSERT_NE(dugme, nullptr) << "no ribbon button runs the exchange-rate command";
    EXPECT_TRUE(doviz->isEnabled());

    dugme->click();
    auto *ekran = qobject_cast<TDovizKurlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    QAction *yazdir = aksiyon("actIslemler_Yazdir");
    ASSERT_TRUE(yazdir->isVisible() && yazdir->isEnabled());
    m().AksiyonTetiklendi(yazdir);
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_GE(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << program->mesajlar.join(u" | "_s).toStdString();
    // Text variables are stored quoted.
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"RaporAdi"_s).toString(), u"'TCMB KURLAR TABLOSU'"_s);
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"Tarih"_s).toString(),
              u"'%1'"_s.arg(TarihiKisaMetneCevir(ekran->SeciliTarih())));
    EXPECT_TRUE(m().UygulamaMenusuAcik());
    EXPECT_EQ(m().UygulamaMenusu->AktifSayfa(), m().ritabYazdir);
    Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat();
    const auto satir = gunlukSatirlari(u"Döviz Kurları"_s);
    ASSERT_FALSE(satir.isEmpty());
    EXPECT_EQ(satir.last()[0].toInt(), int(kgiYazdirma));
    // The save test counts this screen's rows from none, the list's print test its pages.
    calistir(u"DELETE FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Döviz Kurları'"_s);
    Rapor::AktifRaporAl()->Clear();
}

// Commands of parts not built yet are disabled with the words that say so, after the administrator's login and
// whatever the rights and the working context enable later; a disabled command is swallowed. A screen registered
// later makes its command ready.
TEST_F(ProgramKancalari, CommandsOfPartsNotBuiltYetAreDisabledWithTheirHint)
{
    const char *const hazirDegil[] = {"actIsletme_HesaplananKDVListesi", "actGenel_Dosyalar_Liste"};
    const char *const hazir[] = {
        "actGenel_Doviz_Kurlari", "actAnaSayfa_KullaniciveYetkiYonetimi", "actAnaSayfa_AnaSayfa",
        // the e-declaration portal assistant and the archive folder of its documents
        "actModul_EBeyanname", "actAnaSayfa_Ebeyanname", "actArsivKlasorunuAc", "actModul_FirmaListesi",
        "actModul_CalismaDonemi", "actBuro_FirmaBilgileri", "actBuro_Subeler", "actBuro_Ortaklar", "actFirmaYedekle",
        "actFirmaGeriYukle", "actAnaSayfa_Ayarlar",
        // the month's payroll, its posting and the bank salary list
        "actPersonel_UcretBordrosu", "actPersonel_BordroEntegrasyonu", "actPersonel_BankaMaasListesi",
        // the ledger's screens
        "actBuro_CariHesaplar", "actMuhasebe_HesapPlani", "actMuhasebe_Fislistesi", "actMuhasebe_FisGirisEkrani",
        // the trial balance and the subsidiary ledger
        "actMuhasebe_Mizan", "actMuhasebe_MuavinDefter",
        // cheque and note tracking
        "actMuhasebe_CekTakibi", "actMuhasebe_CekveSenetTakibi",
        // the Form Ba/Bs worksheet
        "actMuhasebe_FormBABSBildirimi",
        // the statements: balance sheet, income statement and the closing of the income accounts
        "actMuhasebe_Bilanco", "actMuhasebe_GelirTablosu", "actMuhasebe_GelirHesaplarininKapanisi",
        "actMuhasebe_BilancoKapanisi",
        // the financial analysis of the statements (the funds-flow statement is shown in developer mode only)
        "actMaliAnaliz_Bilanco", "actMaliAnaliz_GelirTablosu", "actMaliAnaliz_Oran",
        // the cost of goods sold and the reflection of the cost accounts
        "actMuhasebe_SatilanMalinMaliyeti", "actMuhasebe_Yansitma7A7B",
        // the books
        "actMuhasebe_YevmiyeDefteri", "actMuhasebe_KebirDefteri",
        // the renumbering of the journal and of the operating book's vouchers
        "actMuhasebe_YevmiyeMaddeleriNumaralandir", "actIsletme_FisleriYenidenNumaralandir",
        // the ledger's rest: the document kinds and the inventory book
        "actMuhasebe_BelgeTurleri", "ActMuhasebe_EnvanterDefteri",
        // the account transfer and the account code move of both books
        "actMuhasebe_HesapTransferi", "actMuhasebe_HesapKoduNakli", "actIsletme_HesapTransferi",
        "actIsletme_HesapKoduNakli",
        // the quick-voucher templates
        "actMuhasebe_HizliFisTanimlari",
        // the control report and the duplicate-document report
        "actMuhasebe_KontrolRaporu", "actMuhasebe_MukerrerEvrakRaporu",
        // the bank statement import
        "actMuhasebe_ExcelBankaAktar",
        // the monthly VAT closing, the ledger's calculated, inspection and deductible VAT lists and the operating
        // book's deductible VAT list
        "actMuhasebe_AylikKDVKapanisi", "actMuhasebe_HesapLananKDVListesi", "actMuhasebe_IndirilecekKDVIncListesi",
        "actMuhasebe_IndirilecekKDVListesi", "actIsletme_IndirilecekKDVListesi", "actBeyanname_KDV1",
        // the VAT control report
        "Action1",
        // the records list, the records check and the automatic offsetting
        "actMuhasebe_MuhasebeKayitlari", "actBakim_MuhasebeKayitlariniKontrolEt", "actMuhasebe_OtomatikVirman",
        // the current accounts' trial balance and reconciliation, the comparison of two periods
        "actMuhasebe_CariMizan", "actMuhasebe_HesapPlani_Mutabakat", "actMuhasebe_HesapKarsilastirma",
        // the documents by kind and the invoices per counterparty (the product lists follow the firm's quantity
        // keeping, which K1 has not)
        "actMuhasebe_BelgeListesi", "actMuhasebe_FirmaBazindaFaturaListesi", "actIsletme_FirmaBazindaFaturaListesi",
        // the operating book's subsidiary ledger, analysis, summary, trial balance and book print
        "actIsletme_MuavinDefter", "actIsletme_HesapAnalizi", "actIsletme_IsletmeHesapOzeti", "actIsletme_Mizan",
        "actIsletme_IsletmeDefteri",
        // the operating book's profit analysis and batch summary
        "actIsletme_KarZararAnalizi", "actIsletme_HesapOzetiToplu",
        // the operating book's chart, voucher list and voucher screen
        "actIsletme_HesapPlani", "actIsletme_FisListesi", "actIsletme_FisGirisEkrani",
        // the small tools: the calculator and the printers screen
        "actHesapMakinesi", "actAnaSayfa_Yazicilar",
        // the general settings and the software update
        "actGenelAyarlar", "actGenel_YazilimGuncelleme",
        // the firm code change and the deletion of a firm
        "actBuro_FirmaKoduDegistir", "actBuro_FirmaSil", "actBuro_ElektronikDefterTasdigi", "actBuro_CalisilanNoterler",
        // the notary's cover and document pages and the page numbering
        "actBuro_DefterTasdigi", "actBuro_BelgeTasdigi", "actBuro_SayfaNumaralandirma",
        // the certified documents and books
        "actBuro_OnaylBelgeListesi", "actBuro_OnayliDefterListesi",
        // the firm records list
        "actFirma_BilgileriListesi",
        // the statistics office's annual survey
        "ActBeyanname_TUIK",
        // the declaration screens over the base screen
        "ActBeyanname_GELIR", "ActBeyanname_GMSI", "ActBeyanname_KGECICI", "ActBeyanname_KURUMLAR", "ActBeyanname_OTV1",
        "ActBeyanname_OTV2B", "ActBeyanname_OTV3A", "ActBeyanname_OTV3B", "ActBeyanname_OTV3C", "ActBeyanname_OTV4",
        "ActBeyanname_DAMGA", "ActBeyanname_FORM_BA", "ActBeyanname_FORM_BS", "ActBeyanname_Hazirla",
        "ActBeyanname_Mukellef_Bildirimi", "ActBeyanname_GGECICI", "ActBeyanname_MUHTASAR",
        // the authority's kit taken into the data folder
        "actBeyanname_DosyalariGuncelle",
        // the annual income-tax worksheet
        "actMuhasebe_YillikGelirVergisiBeyannamesi",
        // the withholding worksheet
        "actBuro_MuhtasarBeyanname",
        // the VAT return worksheet
        "actMuhasebe_KDVBeyannamesi",
        // the provisional-tax and corporate-tax worksheets
        "actMuhasebe_GeciciVergiBeyannamesi", "actMuhasebe_KurumlarVergisiBeyannamesi",
        // the check of the book class to be certified
        "actBuro_DefterTasdik_GecisHadleri",
        // the backup and restore of chosen vouchers
        "actFisleriYedekle", "actFisleriGeriYukle",
        // the rescue of a damaged database
        "actGenel_FisKurtar",
        // the import from a commercial program's database
        "actMuhasebe_TicariEntegrasyonu",
        // the e-ledger for the integrator (the ledger-declaration commands follow the firm's module instead)
        "actMuhasebe_EDefterHazirla",
        // the withholding records
        "actBuro_MuhtasarKayitlari", "actBuro_DamgaVergisiTanimlari", "actBuro_MuhtasarBeyannameOzeti",
        "actBuro_KiraTakibi", "actBuro_TopluKiraEntegrasyonu", "actBuro_SerbestMeslekMkzDuzenle"};
    const auto denetle = [&](const char *an) {
        for (const char *ad : hazirDegil) {
            QAction *a = aksiyon(ad);
            ASSERT_NE(a, nullptr) << ad;
            EXPECT_FALSE(a->isEnabled()) << ad << " " << an;
            EXPECT_EQ(a->toolTip(), u"Bu bölüm henüz hazır değil."_s) << ad;
            EXPECT_EQ(a->statusTip(), u"Bu bölüm henüz hazır değil."_s) << ad;
        }
        for (const char *ad : hazir) {
            QAction *a = aksiyon(ad);
            ASSERT_NE(a, nullptr) << ad;
            EXPECT_TRUE(a->isEnabled()) << ad << " " << an;
            EXPECT_NE(a->toolTip(), u"Bu bölüm henüz hazır değil."_s) << ad;
        }
    };
    denetle("after login");

    // The rights applied again, a firm chosen (it enables the archive folder), the visible commands re-enabled.
    Yetki::KullanilabilirModulleriBelirle();
    m().FirmaSec(u"K1"_s, 2024);
    for (const char *ad : hazirDegil)
        aksiyon(ad)->setEnabled(true);
    denetle("after the rights and a firm choice");

    QWidget *onceki = GlobalVelnaProje->AktifForm;
    for (const char *ad : {"actPersonel_UcretBordrosu", "actIsletme_HesaplananKDVListesi"})
        m().AksiyonTetiklendi(aksiyon(ad));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), onceki);

    FormSinifiKaydet(TIsletme_HesaplananKDVListesi::staticMetaObject,
                     [](QWidget *sahip) -> QWidget * { return new TIsletme_HesaplananKDVListesi(sahip); });
    m().HazirOlmayanKomutlariAyarla();
    QAction *analiz = aksiyon("actIsletme_HesaplananKDVListesi");
    EXPECT_TRUE(analiz->isEnabled());
    EXPECT_NE(analiz->toolTip(), u"Bu bölüm henüz hazır değil."_s);
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actIsletme_HesaplananKDVListesi"_s));
    EXPECT_TRUE(m().HazirOlmayanKomutlar().contains(u"actGenel_Dosyalar_Liste"_s));
    // the accountant's contract document: ready, though its command stays hidden
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actBuro_SMMMSozlesmesi"_s));
    // the withholding and premium-service return is ready; the firm's start of that return decides whether it is on
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actBeyanname_MUHSGK"_s));
    // the export and import screens are ready; a firm without the export module keeps them off by its context
    for (const char *ad : {"actIhracatIthalatDosyalar", "actIhracatSatisFaturalari", "actIhracatSatislarIhracKayitli",
                           "actIhracatIndirilecekKDV", "actIhracatYuklenilenKDV", "actIhracatIthalatStokHareketleri",
                           "actIhracatGumrukCikisListesi"})
        EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(QString::fromLatin1(ad))) << ad;
}

// The software-update page of the backstage shows the update screen embedded, and entering it asks nothing.
TEST_F(ProgramKancalari, TheUpdatePageShowsTheUpdateScreen)
{
    OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
    QWidget *sayfa = m().riTabGuncelle;
    ASSERT_NE(sayfa, nullptr);
    m().UygulamaMenusuAc(sayfa);
    EXPECT_EQ(m().UygulamaMenusu->AktifSayfa(), sayfa);
    auto *ekran = sayfa->findChild<TYazilimGuncelleme_Sanal *>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_TRUE(ekran->isVisibleTo(sayfa));
    EXPECT_EQ(ekran->MenuDugme14->text(), u"&Güncellemeyi Başlat"_s);
    for (QLabel *e : sayfa->findChildren<QLabel *>()) {
        EXPECT_NE(e->text(), u"Bu bölüm henüz hazır değil."_s);
    }
    m().UygulamaMenusu->Kapat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
}

// The database console opens from the backstage maintenance page, for the administrator.
TEST_F(ProgramKancalari, TheMaintenancePageOpensTheConsole)
{
    ASSERT_NE(m().ritabBakim, nullptr);
    auto *dugme = m().ritabBakim->findChild<QPushButton *>(u"btnBakim_VeriYoneticisi"_s);
    ASSERT_NE(dugme, nullptr);
    m().UygulamaMenusuAc(m().ritabBakim);
    dugme->click();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
    auto *konsol = qobject_cast<TVeriYonetici_Sanal *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(konsol, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(konsol->VelnaForm1->FormBasligi(), u"VERİ YÖNETİCİSİ"_s);
    // the page's heading and line above its buttons
    QStringList metinler;
    for (QLabel *e : m().ritabBakim->findChildren<QLabel *>())
        metinler << e->text();
    EXPECT_TRUE(metinler.contains(u"Bakım"_s));
    EXPECT_TRUE(metinler.contains(
        u"Veritabanı bakım işlemlerini bu bölümden gerçekleştirebilirsiniz. (Uzman kullanıcılar içindir)"_s));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
}

// The window's own close button still asks before the logged-in program ends; "no" keeps it open.
TEST_F(ProgramKancalari, TheCloseButtonStillAsks)
{
    // With the backstage open the first request would only close it.
    m().UygulamaMenusu->Kapat();
    program->mesajCevabi = [](const QString &metin) { return metin.contains(u"kayıt edilmemiş"_s) ? dgTumu : dgHayir; };
    EXPECT_FALSE(m().close());
    EXPECT_TRUE(m().isVisible());
    EXPECT_TRUE(program->mesajlar.contains(u"Program sonlandırılacaktır. Onaylıyor musunuz ?"_s))
        << program->mesajlar.join(u" | "_s).toStdString();
}

#include "test_kanca_program.moc"
