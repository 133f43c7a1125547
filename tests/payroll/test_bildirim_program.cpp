// The hire and termination notices and the e-notification assistant inside the program as main() starts it: each
// opens from its command, warns by the stored dates, refuses without a person or an exit date, prints its design
// with the person's variables, and walks the stand-in pages of the insured-registration and e-notification
// applications on the embedded browser: the login filled with the sealed credentials, the notice pages filled and
// clicked, nothing submitted, a page of another host given nothing.
#include "authority/WebSiteleri.h"
#include "authority/ekran/WebSayfasi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/Sifreleme.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "payroll/ekran/EBildirge.h"
#include "payroll/ekran/IseGirisBildirimi.h"
#include "payroll/ekran/IstenCikisBildirimi.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/TestSunucu.h"
#include "tests/support/TestYakalayicilari.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The company code that keys the seeded rows. It is also opened with the year 2019 before each
// test, so the seed and the screens meet only while both use this constant.
const QString F = u"PB"_s;
// A quote, a letter outside ASCII and a closing script tag in one password: pasted unescaped into
// a script or a page it would end the string or the script early, and the comparison of the field
// with this constant would fail.
const QString kSistem = u"sis\"ş</script>"_s;
// The ampersand and the blank are characters that HTML and form encoding treat specially, so this
// password too must reach its field letter for letter.
const QString kIsyeri = u"isy&ş 9"_s;
const QString kSubeSistem = u"şube-sis 7"_s;

// The body is taken as UTF-8 bytes, and the charset is named here as well as in the response
// header, so the Turkish letters of the pages are read correctly.
QByteArray sayfa(const QByteArray &govde)
{
    return "<html><head><meta charset='utf-8'></head><body>" + govde + "</body></html>";
}
TTestYaniti html(const QByteArray &govde)
{
    return TTestYaniti::Metin(200, sayfa(govde), "text/html; charset=utf-8");
}

// One login form shared by both applications and by the foreign host. Its action has no route on
// the server: the tests pass the login by loading the start page themselves. The field
// isyeri_guvenlik is the one that must stay empty and receive the focus.
const QByteArray kGiris = "<form method='POST' action='/SigortaliTescil/j_security_check'>"
                          "<input id='j_username' name='j_username'><input id='isyeri_kod' name='isyeri_kod'>"
                          "<input id='j_password' name='j_password' type='password'>"
                          "<input id='isyeri_sifre' name='isyeri_sifre' type='password'>"
                          "<input id='isyeri_guvenlik' name='isyeri_guvenlik'></form>";

// The insured-registration application's pages and the e-notification portal's, on one host: both settings point
// at it. Every request is in Istekler; the forms post to "/kaydet", which a test must never see.
class TSgkSayfalari
{
public:
    // Public because the tests read its addresses, its port and the requests it has received.
    TTestSunucu Sunucu;

    // Registers the routes first and starts listening last, so no request can arrive before its
    // page exists. The result is false when the server could not start.
    bool Baslat()
    {
        // Browsers ask for this icon on their own. It gets a plain 404 here, and Yollar() leaves
        // it out.
        Sunucu.Ekle("GET", "/favicon.ico", TTestYaniti::Metin(404, "Not Found"));
        Sunucu.Ekle("GET", "/", html("<p>Kordivan</p>"));
        for (const char *yol :
             {"/SigortaliTescil/ibm_security_logout", "/WPEB/ibm_security_logout", "/EBildirgeV2/logout.jsp"})
            Sunucu.Ekle("GET", yol, html("<p>çıkış</p>"));
        Sunucu.Ekle("GET", "/SigortaliTescil/amp/loginldap", html(kGiris));
        Sunucu.Ekle("GET", "/WPEB/amp/loginldap", html(kGiris));
        // Both links are present, so the page the browser reaches next shows which one the open
        // notice chose: anamenu.jsp for a hire, istenAyrilis.jsp for an exit.
        Sunucu.Ekle("GET", "/SigortaliTescil/amp/baslangic",
                    html("<a href='/SigortaliTescil/jsp/anamenu.jsp'>İşe Giriş</a>"
                         "<a href='/SigortaliTescil/jsp/istenAyrilis.jsp'>İşten Ayrılış</a>"));
        // the identity query, its confirmation and the hire form
        Sunucu.Ekle("GET", "/SigortaliTescil/jsp/anamenu.jsp",
                    html("<select id='cmb_uyruk'><option value='1'>TC</option></select><input id='tckno'>"
                         "<button id='button1' type='button' onclick=\"location.href='/SigortaliTescil/jsp/"
                         "onay?tc='+document.getElementById('tckno').value\">Sorgula</button>"));
        // Reached with the number in the query string, which takes no part in choosing the route.
        // Here button1 has no handler, so the way on to the form is button3.
        Sunucu.Ekle("GET", "/SigortaliTescil/jsp/onay",
                    html("<select id='cmb_uyruk'><option value='1'>TC</option></select><input id='tckno'>"
                         "<button id='button1' type='button'>Sorgula</button><button id='button3' type='button' "
                         "onclick=\"location.href='/SigortaliTescil/jsp/iseGiris'\">Devam</button>"));
        // Both sigtur and cbgorev start at 99, a value the notice is not expected to choose. A
        // select still at 99 was therefore left alone, while 8 or 06 shows that it was set.
        Sunucu.Ekle("GET", "/SigortaliTescil/jsp/iseGiris",
                    html("<form method='POST' action='/kaydet'><input id='tx_TekIsGirTarGG'>"
                         "<input id='tx_TekIsGirTarAA'><input id='tx_TekIsGirTarYY'>"
                         "<select id='sigtur'><option value='0'>0</option><option value='8'>8</option>"
                         "<option value='99' selected>99</option></select>"
                         "<select id='cmb_Ozurkod'><option>H</option><option>E</option></select>"
                         "<select id='cmb_eskiHukumlu'><option>H</option><option>E</option></select>"
                         "<input id='csgbiskolukod'><input id='cbMeslek'>"
                         "<select id='cbgorev'><option value='01'>01</option><option value='06'>06</option>"
                         "<option value='99' selected>99</option></select><input type='submit' id='gonder'>"
                         "</form>"));
        // the exit query and the exit form
        Sunucu.Ekle("GET", "/SigortaliTescil/jsp/istenAyrilis.jsp",
                    html("<input id='tckno'><input id='tx_TekIsCikTarGG'><input id='tx_TekIsCikTarAA'>"
                         "<input id='tx_TekIsCikTarYY'><button id='button1' type='button' "
                         "onclick=\"location.href='/SigortaliTescil/jsp/cikisFormu'\">Sorgula</button>"));
        // The inputs of the exit form are born with the value "eski", which separates three
        // outcomes: a new value was written, the field was emptied, or it was never touched.
        QByteArray cikis = "<form method='POST' action='/kaydet'>";
        for (const char *id : {"txtnedenKodu",   "csgbiskolukod",  "cbMeslek",     "belgetur1",    "gun1",
                               "heu1",           "isegirisgun1",   "isegirisay1",  "istencikgun1", "istencikay1",
                               "eksikgunnedeni", "eksikgunsayisi", "belgetur2",    "gun2",         "heu2",
                               "isegirisgun2",   "isegirisay2",    "istencikgun2", "istencikay2",  "eksikgunnedeni2",
                               "eksikgunsayisi2"})
            cikis += "<input id='" + QByteArray(id) + "' value='eski'>";
        Sunucu.Ekle("GET", "/SigortaliTescil/jsp/cikisFormu", html(cikis + "</form>"));
        // the portal's start page, its first-login page and the past notifications
        Sunucu.Ekle("GET", "/WPEB/amp/baslangic",
                    html("<a href='/WPEB/jsp/anamenu_ap.jsp'>AP</a><a href='/WPEB/jsp/anamenu_ku.jsp'>KU</a>"));
        Sunucu.Ekle("GET", "/WPEB/amp/ilkKontroller",
                    html("<input id='kullaniciIlkKontrollerGiris_username'>"
                         "<input id='kullaniciIlkKontrollerGiris_isyeri_kod'>"
                         "<input id='kullaniciIlkKontrollerGiris_password'>"
                         "<input id='kullaniciIlkKontrollerGiris_isyeri_sifre'>"));
        // The only POST route. The portal's start page has no form for it, so a request here can
        // only come from the assistant.
        Sunucu.Ekle("POST", "/WPEB/amp/gecBildGoruntule", html("<p id='gecmis'>Geçmiş bildirgeler</p>"));
        return Sunucu.Baslat();
    }

    // Method and path of the requests in order of arrival, without the query string. The icon is
    // skipped because the browser decides when to ask for it, which would make comparisons of the
    // whole list unstable.
    QList<QByteArray> Yollar() const
    {
        QList<QByteArray> l;
        for (const TTestIstegi &i : Sunucu.Istekler)
            if (i.Yol != "/favicon.ico")
                l << i.Yontem + ' ' + i.Yol;
        return l;
    }
    // No route is registered for /kaydet, yet an attempt would still show, because the requests
    // are recorded whether or not a page answers them.
    bool Gonderildi() const
    {
        return std::any_of(Sunucu.Istekler.begin(), Sunucu.Istekler.end(),
                           [](const TTestIstegi &i) { return i.Yol == "/kaydet"; });
    }
};

class Bildirimler : public TFirmaEkraniTesti
{
protected:
    // Runs once for the whole suite, so the tests share these rows. A test that changes one has to
    // put it back, as the hire page test does with the duty code.
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(F, 2019, u"Pınar Bordro"_s, dMuhasebe))
            return;
        // The two passwords are stored in sealed form, so a test that finds the plain text in a
        // field has also covered the unsealing. The three values go into one arg() call, which
        // replaces them in a single pass: a percent sign inside one value is not taken for the
        // next placeholder.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, FAALIYET_SEKTORU, VERGI_DAIRESI, "
                 "VERGI_KIMLIK_NO, SSK_BOLGE_MUDURLUGU, EBILDIRGE_KULLANICI_ADI, EBILDIRGE_KULLANICI_KODU, "
                 "EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI) VALUES ('%1', 2019, 'Pınar', 'Bordro', 7, "
                 "'Kadıköy', '1234567890', 'İstanbul', 'sgk-pınar', '1234', '%2', '%3')"_s.arg(
                     F, GizliMetinSifrele(kSistem), GizliMetinSifrele(kIsyeri)));
        // The branch has a user name and passwords that differ from the company's, so the login
        // page shows whose credentials were used.
        calistir(u"INSERT INTO PEL_SUBELER (FIRMA_KODU, YIL, SUBE_KODU, SUBE_ADI, EBILDIRGE_KULLANICI_ADI, "
                 "EBILDIRGE_KULLANICI_KODU, EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI) VALUES ('%1', 2019, "
                 "'S1', 'Şube 1', 'sgk-şube', '77', '%2', '%3')"_s.arg(F, GizliMetinSifrele(kSubeSistem),
                                                                       GizliMetinSifrele(u"şube-isy"_s)));
        calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, KESINTI_TUM_UC_GV, "
                 "KESINTI_TUM_UC_DAMGA, SONRAKI_DONEME_DEVIR, ASIL_UCRET, ODEME_TURU) VALUES (1, 'Ücret', 1, 1, 1, 0, "
                 "1, 0)"_s);
        // March is the working month and February the month before it, which the termination
        // notice needs for its first block. April is left out on purpose of the test with an exit
        // in a month that has no payroll.
        for (int ay : {2, 3}) {
            // The date carries its own SQL quotes, for example '2019-02-01' for month 2, so the
            // statements below insert it without adding any.
            const QString d = u"'2019-%1-01'"_s.arg(ay, 2, 10, QChar(u'0'));
            calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (%1)"_s.arg(d));
            // The floor of 3000 and the ceiling of 22500 enclose both monthly wages used here,
            // 4000 and 3000, so neither limit changes the expected earnings of a full month.
            calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                     "ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_TUTAR_2, "
                     "VERGI_ORAN_2, VERGI_DAMGA_VERGISI, IS_KAZALARI_ISCI, HASTALIK_ISCI, HASTALIK_ISVEREN, "
                     "MALULLUK_ISCI, MALULLUK_ISVEREN, ISSIZLIK_ISCI, ISSIZLIK_ISVEREN, SGDP_EMEKLI_ISCI, "
                     "SGDP_EMEKLI_ISVEREN) VALUES (%1, 3000, 22500, 3000, 3000, 20000, 15, 0, 20, 1, 0, 5, 7, 9, 11, "
                     "1, 2, 7, 22)"_s.arg(d));
            calistir(
                u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, SSK_AYLIK_GUN_SAYISI, "
                "MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, F_MESAI_NORMAL_CARPAN, F_MESAI_H_SONU_CARPAN, "
                "F_MESAI_TATIL_CARPAN, ISKOLU_TEHLIKE_SINIFI, HAFTALIK_CALISMA_GUNU_SAY, "
                "IS_KAZALARI_PRIM_ORANI) VALUES (2019, '%1', %2, '', 30, 7.5, 1, 1.5, 1.5, 2, 2, 6, 2)"_s.arg(F, d));
        }
        // 1: hired on 4 March, kind 2, disabled, duty 4, nationality "T.C."; 2: "TÜRK", left on 20 March with
        // reason 4, paid in February too; 3: February only
        kisi(1, u"Ayşe Demir"_s, {3}, u"'2019-03-04'"_s, u"NULL"_s,
             u"PERSONEL_TURU=2, CB_GOREV_KODU=4, CB_MESLEK_KODU='7212.01', ESKI_HUKUMLU_OZURLU=2, "
             "KIMLIK_UYRUGU='T.C.', OGRENIM_DURUMU='Ortaöğretim'"_s);
        kisi(2, u"Can Türk"_s, {2, 3}, u"'2018-05-02'"_s, u"'2019-03-20'"_s,
             u"PERSONEL_TURU=1, KIMLIK_UYRUGU='TÜRK', ISTEN_CIKIS_SEBEBI=4, CB_MESLEK_KODU='9329.05'"_s);
        kisi(3, u"Şubat Kişi"_s, {2}, u"'2018-05-02'"_s, u"NULL"_s, u"PERSONEL_TURU=1"_s);
    }

    // Writes one row in the person list, then for each given month a personnel row and a wage row.
    // The dates come as SQL text, either quoted or the bare word NULL. The extra columns come as
    // NAME=value pairs parted by a comma and a blank, so a value must not contain that pair of
    // characters, and at least one pair is needed.
    static void kisi(int id, const QString &ad, std::initializer_list<int> aylar, const QString &giris,
                     const QString &cikis, const QString &ek)
    {
        // The second placeholder occurs twice and arg() fills both, so person 1 gets the registry
        // number "12.345 1". Its dot and blank are there for the list, which must show digits
        // only.
        calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                 "CINSIYETI) VALUES (2019, '%1', %2, '%3', '12.345 %2', 1)"_s.arg(F)
                     .arg(id)
                     .arg(ad));
        for (int ay : aylar) {
            const QString d = u"'2019-%1-01'"_s.arg(ay, 2, 10, QChar(u'0'));
            QString alanlar = u"YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                              "BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO"_s;
            // The calls depend on their order, since arg() takes the lowest placeholder left: the
            // company first, then the id in both of its places, then period, hire and exit
            // together. Person 2 gets the identity number 10000000002.
            QString degerler =
                u"2019, '%1', %2, %3, '', %4, %5, 0, 0, 12, '1000000000%2'"_s.arg(F).arg(id).arg(d, giris, cikis);
            // Name and value are appended in the same pass, which keeps the column list and the
            // value list in step. The value is everything after the first equals sign.
            for (const QString &e : ek.split(u", "_s)) {
                alanlar += u", "_s + e.section(u'=', 0, 0);
                degerler += u", "_s + e.section(u'=', 1);
            }
            calistir(u"INSERT INTO PEL_PERSONEL (%1) VALUES (%2)"_s.arg(alanlar, degerler));
            // February pays 4000 and March 3000. The different amounts let the exit notice's two
            // months be told apart.
            calistir(
                u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
                "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, '%1', %2, %3, 1, 0, 0, %4, 0)"_s.arg(F, d)
                    .arg(id)
                    .arg(ay == 2 ? 4000 : 3000));
        }
    }

    // Runs before each test with a fixture of its own, so the list of requests starts empty every
    // time.
    void SetUp() override
    {
        FirmaylaBasla(F, 2019);
        // A fatal assertion in the call above leaves only that function, not this one. Without
        // this check the set-up would go on without an open company.
        if (HasFatalFailure())
            return;
        calismaAyi(3);
        // The server must be listening before its address is written to the settings below, since
        // the address includes the port.
        ASSERT_TRUE(Sayfalar.Baslat());
        // The three sites are led to the local server. The statement updates the row if the
        // setting exists and inserts it otherwise, so a later test overwrites the address left by
        // the one before.
        for (const TWebSitesiAyari *site : {&wsEBildirge, &wsSgkUygulamalari, &wsUrunSitesi})
            calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                     "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(site->Ayar), Sayfalar.Sunucu.Adres()));
        Gunluk.Baslat();
    }

    // The checks common to all tests: none of the three plain passwords may appear in a log line,
    // a message or the target and body of a request, and no form may have been submitted. They run
    // before the base class closes its part.
    void TearDown() override
    {
        Gunluk.Bitir();
        for (const QString &gizli : {kSistem, kIsyeri, kSubeSistem}) {
            for (const QString &satir : std::as_const(Gunluk.Metinler))
                EXPECT_FALSE(satir.contains(gizli)) << satir.toStdString();
            for (const QString &mesaj : std::as_const(program->mesajlar))
                EXPECT_FALSE(mesaj.contains(gizli)) << mesaj.toStdString();
            for (const TTestIstegi &i : std::as_const(Sayfalar.Sunucu.Istekler))
                EXPECT_FALSE(QString::fromUtf8(i.Hedef + i.Govde).contains(gizli)) << i.Hedef.toStdString();
        }
        EXPECT_FALSE(Sayfalar.Gonderildi()) << "a form was submitted";
        // The pointer clears itself if closing already destroyed the form. The delete then
        // receives null, which does nothing.
        if (fSayfa) {
            fSayfa->close();
            delete fSayfa.data();
        }
        // The company record is global and outlives the test. The exit page test switches to
        // branch S1 and could stop before switching back, so the head office is restored here.
        Firma.SubeKodu = u"MERKEZ"_s;
        // a print leaves the preview open over the work area
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
        TFirmaEkraniTesti::TearDown();
    }

    // The last day is found by going to the first of the next month and one day back: for month 3,
    // 1 April less a day gives 31 March, whatever the length of the month.
    static void calismaAyi(int ay)
    {
        Firma.Ay = ay;
        Firma.Donem1 = QDate(2019, ay, 1);
        Firma.Donem2 = Firma.Donem1.addMonths(1).addDays(-1);
    }

    // The person the main window would have selected.
    static void personel(int id, const QString &ad, const QDate &giris, const QDate &cikis)
    {
        // Only the global selection changes. A notice that is already open takes it up when
        // PersonelDegisti() or an operation is called. An id of -1 stands for no selection.
        Firma.PersonelID = id;
        Firma.PersonelAdi = ad;
        Firma.PersonelGiris = giris;
        Firma.PersonelCikis = cikis;
    }

    // Reads a variable of the active report. Text variables hold a quoted literal, so the expected
    // values look like 'X' with the quotes included. Without a report the result is an empty
    // QVariant, which makes the comparison fail instead of crashing.
    static QVariant degisken(const char *ad)
    {
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        return r ? r->DegiskenDegeri(QString::fromLatin1(ad)) : QVariant();
    }
    // Counts as printed once the active report holds at least one prepared page.
    static bool basildi()
    {
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        return r && !r->Hazir().Sayfalar.empty();
    }
    // Needed before each new print: pages, variables and messages of the previous one would
    // otherwise remain, and basildi() would answer true for a print that was refused.
    static void temizle()
    {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl()) {
            r->Hazir().Sayfalar.clear();
            r->DegiskenleriSil();
        }
        program->mesajlar.clear();
    }

    // Waits by running the event loop, because page loads finish through it and a plain sleep
    // would stall them. The limit is 60 seconds. The condition is evaluated once more at the end,
    // so one that comes true in the last round still counts.
    static bool olsun(const std::function<bool()> &kosul)
    {
        QDeadlineTimer sinir(60000);
        while (!kosul() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return kosul();
    }

    // The browser, opened before the notice so that its waits never meet the timeout question.
    TWebSayfasi *tarayici()
    {
        // Kept in the fixture so that the helpers below can read the page and TearDown() can
        // destroy the form. It may be null, which the tests check before using it.
        fSayfa = WebSayfasiFormu();
        if (fSayfa) {
            // Ten minutes against the one minute of olsun(): a page that never settles fails the
            // test before the form's own limit is reached.
            fSayfa->ZamanAsimiSuresi = 600000;
            olsun([&] { return !fSayfa->Browser()->Yukleniyor(); });
        }
        return fSayfa;
    }
    // True once the address matches and loading has ended. This does not show that the fields are
    // filled, so the tests follow it with a wait for a particular value. The address alone can
    // also match at once if the browser was already on that page.
    bool sayfada(const QString &yol)
    {
        const QUrl hedef(Sayfalar.Sunucu.Adres(yol));
        const bool geldi = olsun([&] { return fSayfa->Adres() == hedef && !fSayfa->Browser()->Yukleniyor(); });
        EXPECT_TRUE(geldi) << fSayfa->Adres().toString().toStdString() << " instead of " << yol.toStdString();
        return geldi;
    }
    // The value the field holds now in the loaded page, not the one in the HTML that the server
    // sent.
    QString deger(const QString &id) { return fSayfa->Browser()->OgeDegeri(id); }
    // The id of the focused element, or an empty string when nothing is focused or the element has
    // no id.
    QString odaktaki()
    {
        return fSayfa->Browser()
            ->Calistir(u"function(){return document.activeElement?document.activeElement.id:'';}"_s)
            .toString();
    }

    TSgkSayfalari Sayfalar;
    TGunlukYakalayici Gunluk;
    // A guarded pointer, because the form can be destroyed elsewhere while the fixture still
    // refers to it.
    QPointer<TWebSayfasi> fSayfa;
};

} // namespace

TEST_F(Bildirimler, TheHireNoticeWarnsRefusesAndPrints)
{
    personel(1, u"Ayşe Demir"_s, QDate(2019, 3, 4), QDate());
    auto *e = komut<TSgkIseGirisBildirimi>("actPersonel_IseGirisBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İŞE GİRİŞ BİLDİRİMİ"_s);
    auto *ikaz = e->findChild<QWidget *>(u"dxIkaz"_s);
    EXPECT_EQ(e->findChild<QLineEdit *>(u"aAdiSoyadi"_s)->text(), u"Ayşe Demir"_s);
    const QDate bugun = QDate::currentDate();
    // The dates are counted from today because the rule compares with the current day: a hire
    // before today warns, today or later does not, and a missing date does not either.
    const struct
    {
        const char *ad;
        QDate giris;
        bool uyari;
    } tarihler[] = {{"yesterday", bugun.addDays(-1), true},
                    {"today", bugun, false},
                    {"tomorrow", bugun.addDays(1), false},
                    {"none", QDate(), false}};
    for (const auto &t : tarihler) {
        Firma.PersonelGiris = t.giris;
        // Changing the global date alone does not reach the open form. This call makes it evaluate
        // the warning again.
        e->VelnaForm1->PersonelDegisti();
        // isHidden() reports whether the widget itself was hidden. isVisible() would also be false
        // when just a parent is not shown, so it could pass for the wrong reason.
        EXPECT_EQ(!ikaz->isHidden(), t.uyari) << t.ad;
    }

    // printed once, the person's messages not twice
    temizle();
    // The loop above ended with an empty hire date in the selection, and the print is still
    // expected to go through without a message.
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_TRUE(basildi());
    // Person 1 is of kind 2 and is expected with code 8. The termination test expects 0 for person
    // 2, who is of kind 1.
    EXPECT_EQ(degisken("Personel_SigortalilikKodu").toString(), u"'8'"_s);
    EXPECT_EQ(degisken("Personel_Uyrugu_TC").toString(), u"'X'"_s);
    EXPECT_EQ(degisken("Personel_Okul_IlkOgretim").toString(), u"'X'"_s);
    EXPECT_EQ(degisken("Personel_PerTuru_Ozurlu").toString(), u"'X'"_s);
    EXPECT_EQ(degisken("FirmaAdi").toString(), u"'PINAR BORDRO'"_s);
    EXPECT_EQ(degisken("VergiDairesi").toString(), u"'Kadıköy'"_s);
    EXPECT_EQ(degisken("SSKBolgeMudurlugu").toString(), u"'İstanbul'"_s);

    // a person of February only: told once, nothing printed
    temizle();
    // The working month is March and this person has rows for February alone. Comparing the whole
    // list proves that the message came exactly once.
    personel(3, u"Şubat Kişi"_s, QDate(2018, 5, 2), QDate());
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_EQ(program->mesajlar, QStringList{u"Perosonel çalıştığınız dönemde bulunamadı."_s});
    EXPECT_FALSE(basildi());

    // no person, and the picker gives none
    temizle();
    personel(-1, QString(), QDate(), QDate());
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    ASSERT_FALSE(program->mesajlar.isEmpty());
    // Only the last message is compared, so others may come before it.
    EXPECT_EQ(program->mesajlar.last(), u"İşlem yapılacak personeli seçiniz."_s);
    EXPECT_FALSE(basildi());
}

TEST_F(Bildirimler, TheTerminationNoticeWarnsRefusesAndPrintsBothMonths)
{
    personel(2, u"Can Türk"_s, QDate(2018, 5, 2), QDate(2019, 3, 20));
    auto *e = komut<TSgkIstenCikisBildirimi>("actPersonel_IstenAyrilmaBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İŞTEN AYRILMA BİLDİRİMİ"_s);
    auto *ikaz = e->findChild<QWidget *>(u"dxIkaz"_s);
    const QDate bugun = QDate::currentDate();
    // The cases sit on both sides of the limit: an exit 11 days ago warns, one 10 days ago does
    // not.
    for (const auto &[gun, uyari] : {std::pair{11, true}, std::pair{10, false}, std::pair{0, false}}) {
        Firma.PersonelCikis = bugun.addDays(-gun);
        e->VelnaForm1->PersonelDegisti();
        EXPECT_EQ(!ikaz->isHidden(), uyari) << gun;
    }

    temizle();
    // The loop above replaced the exit date with one near today, so the stored one has to be
    // selected again before printing.
    Firma.PersonelCikis = QDate(2019, 3, 20);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_TRUE(basildi());
    EXPECT_EQ(degisken("Personel_OncekiDonemAy").toString(), u"'02'"_s);
    EXPECT_EQ(degisken("Personel_DonemAy").toString(), u"'03'"_s);
    EXPECT_EQ(degisken("Personel_IstenCikisNedeni").toInt(), 4);
    EXPECT_EQ(degisken("Personel_Uyrugu_TC").toString(), u"'X'"_s) << "TÜRK prints as Turkish";
    EXPECT_EQ(degisken("Personel_SigortalilikKodu").toString(), u"'0'"_s);
    // February counts in full with 4000, and March for the days up to the exit on the 20th: 3000 /
    // 30 * 20 = 2000. Together that is 6000.
    EXPECT_NEAR(degisken("Personel_ToplamPrimeEsasKazanc").toDouble(), 6000.0, 0.001)
        << "20 days of March and February";

    // an exit month whose payroll is not carried over yet: told, printed with March as the exit month
    temizle();
    // Payroll rows exist for February and March, none for April. This case is a notice to the user
    // and not a refusal: one message, and the design is still printed.
    Firma.PersonelCikis = QDate(2019, 4, 10);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    // Fatal on a wrong count, because the next checks index the first message.
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(
        program->mesajlar[0].startsWith(u"Personelin çıkış yaptığı döneme ait bordro henüz devir edilmemiş."_s));
    EXPECT_TRUE(program->mesajlar[0].contains(u"Tutarın otomatik gelmesi için devir yapabilirsiniz."_s));
    EXPECT_TRUE(basildi());
    // The personnel row in use stays that of March although the exit date lies in April.
    EXPECT_EQ(e->Per.Donem, QDate(2019, 3, 1));

    temizle();
    // Without an exit date the operation stops before printing, with a single message.
    Firma.PersonelCikis = QDate();
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Çıkış işleminden önce personel bilgilerinden çıkış işlemlerini yapınız."_s});
    EXPECT_FALSE(basildi());
}

TEST_F(Bildirimler, TheEnotificationListFollowsTheNatureAndThePeriod)
{
    auto *e = komut<TSgkEBildirge>("actPersonel_EBildirgeIslemleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"E-BİLDİRGE"_s);
    auto *g = e->findChild<QTableWidget *>(u"grListe"_s);
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_TRUE(e->Hesaplandi);
    ASSERT_EQ(g->rowCount(), 2) << "the persons of March";
    // The order of the rows is not part of the rule, so the names are sorted for the comparison
    // and the loop below recognises each row by its name.
    QStringList adlar{g->item(0, 1)->text(), g->item(1, 1)->text()};
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{u"Ayşe Demir"_s, u"Can Türk"_s}));
    for (int r = 0; r < 2; ++r) {
        const bool ayse = g->item(r, 1)->text() == u"Ayşe Demir";
        // Day and month as four digits, filled only for an event in the listed month: the hire on
        // 4 March gives 0403. The other person was hired in 2018, so that cell is empty, but the
        // exit on 20 March gives 2003 in the next column.
        EXPECT_EQ(g->item(r, 13)->text(), ayse ? u"0403"_s : QString());
        EXPECT_EQ(g->item(r, 14)->text(), ayse ? QString() : u"2003"_s);
        // The stored number "12.345 1" loses its dot and blank and becomes 123451.
        EXPECT_EQ(g->item(r, 4)->text(), ayse ? u"123451"_s : u"123452"_s) << "registry digits only";
    }
    // Both buttons exist but are disabled, and the tooltip must be there so that the user sees
    // more than a dead button.
    for (const auto &w :
         {e->findChild<QPushButton *>(u"btnInterneteGonder"_s), e->findChild<QPushButton *>(u"btnXmlAc"_s)}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isEnabled());
        EXPECT_FALSE(w->toolTip().isEmpty());
    }
    // a change of the nature empties the list
    e->findChild<QComboBox *>(u"sMahiyeti"_s)->setCurrentIndex(1);
    EXPECT_FALSE(e->Hesaplandi);
    EXPECT_EQ(g->rowCount(), 0);
}

TEST_F(Bildirimler, TheHirePagesAreFilledAndNothingIsSent)
{
    personel(1, u"Ayşe Demir"_s, QDate(2019, 3, 4), QDate());
    auto *e = komut<TSgkIseGirisBildirimi>("actPersonel_IseGirisBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    TWebSayfasi *s = tarayici();
    ASSERT_NE(s, nullptr);
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    // Focus on the security code is awaited first, as the sign that the login has been handled.
    // The fields are read after it.
    ASSERT_TRUE(olsun([&] { return odaktaki() == u"isyeri_guvenlik"_s; })) << odaktaki().toStdString();
    EXPECT_EQ(deger(u"j_username"_s), u"sgk-pınar"_s);
    EXPECT_EQ(deger(u"isyeri_kod"_s), u"1234"_s);
    EXPECT_EQ(deger(u"j_password"_s), kSistem);
    EXPECT_EQ(deger(u"isyeri_sifre"_s), kIsyeri);
    EXPECT_TRUE(deger(u"isyeri_guvenlik"_s).isEmpty());
    // The whole list in order: the home page when the browser opens, then the logout that ends an
    // earlier session, and only then the login page.
    EXPECT_EQ(Sayfalar.Yollar(), (QList<QByteArray>{"GET /", "GET /SigortaliTescil/ibm_security_logout",
                                                    "GET /SigortaliTescil/amp/loginldap"}));

    // the user logs in: the start page leads to the hire page, the query is made, confirmed, the form filled
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/SigortaliTescil/amp/baslangic"_s)));
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/jsp/iseGiris"_s));
    // Duty 4 is expected as option 06. Waiting for it keeps the checks below from reading a form
    // that is still being filled.
    ASSERT_TRUE(olsun([&] { return deger(u"cbgorev"_s) == u"06"; })) << deger(u"cbgorev"_s).toStdString();
    EXPECT_TRUE(Sayfalar.Yollar().contains("GET /SigortaliTescil/jsp/onay"));
    // The paths in Yollar() lack the query string, so the number is looked for in the full target
    // of the request.
    EXPECT_TRUE(std::any_of(Sayfalar.Sunucu.Istekler.begin(), Sayfalar.Sunucu.Istekler.end(), [](const auto &i) {
        return i.Hedef == "/SigortaliTescil/jsp/onay?tc=10000000001";
    })) << "the identity number typed before the query";
    // The hire date of 4 March 2019 is split over three fields, with day and month padded to two
    // digits.
    EXPECT_EQ(deger(u"tx_TekIsGirTarGG"_s), u"04"_s);
    EXPECT_EQ(deger(u"tx_TekIsGirTarAA"_s), u"03"_s);
    EXPECT_EQ(deger(u"tx_TekIsGirTarYY"_s), u"2019"_s);
    EXPECT_EQ(deger(u"sigtur"_s), u"8"_s);
    EXPECT_EQ(deger(u"cmb_Ozurkod"_s), u"E"_s);
    EXPECT_EQ(deger(u"cmb_eskiHukumlu"_s), u"H"_s);
    EXPECT_EQ(deger(u"csgbiskolukod"_s), u"07"_s);
    // The two blanks at the end are part of the expected value: the seven characters of the code
    // are followed by two more. The exit form expects the same.
    EXPECT_EQ(deger(u"cbMeslek"_s), u"7212.01  "_s);

    // a duty without a code leaves the select as the page had it
    calistir(u"UPDATE PEL_PERSONEL SET CB_GOREV_KODU = 2 WHERE FIRMA_KODU = '%1' AND PERSONEL_ID = 1"_s.arg(F));
    // Starts a new visit after the change in the table. The form is then loaded directly, without
    // passing the query again.
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/SigortaliTescil/jsp/iseGiris"_s)));
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/jsp/iseGiris"_s));
    // The freshly loaded form has an empty day field, so the value 04 proves that the filling has
    // run. Only then does an untouched 99 in the duty select mean anything.
    ASSERT_TRUE(olsun([&] { return deger(u"tx_TekIsGirTarGG"_s) == u"04"; }));
    EXPECT_EQ(deger(u"cbgorev"_s), u"99"_s);
    // The row belongs to the whole suite, so the duty code is put back for the tests that follow.
    calistir(u"UPDATE PEL_PERSONEL SET CB_GOREV_KODU = 4 WHERE FIRMA_KODU = '%1' AND PERSONEL_ID = 1"_s.arg(F));
}

TEST_F(Bildirimler, AForeignNationalityGetsTheNumberWithoutTheQuery)
{
    // This person's nationality is stored as TÜRK, not as T.C. The web page handling distinguishes
    // the two, whereas the printed notice marks both as Turkish.
    personel(2, u"Can Türk"_s, QDate(2018, 5, 2), QDate(2019, 3, 20));
    auto *e = komut<TSgkIseGirisBildirimi>("actPersonel_IseGirisBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    TWebSayfasi *s = tarayici();
    ASSERT_NE(s, nullptr);
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/SigortaliTescil/jsp/anamenu.jsp"_s)));
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/jsp/anamenu.jsp"_s));
    // Shows that the page was handled: the number is in the field. A click on the query would have
    // led to the confirmation page, whose request is looked for below.
    ASSERT_TRUE(olsun([&] { return deger(u"tckno"_s) == u"10000000002"; }));
    // the page settles without the query: a second load of the same page is the marker
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/"_s)));
    olsun([&] { return !s->Browser()->Yukleniyor(); });
    EXPECT_FALSE(Sayfalar.Yollar().contains("GET /SigortaliTescil/jsp/onay")) << "button1 not clicked for TÜRK";
}

TEST_F(Bildirimler, TheExitPagesCarryBothMonthsAndTheBranchsCredentials)
{
    personel(2, u"Can Türk"_s, QDate(2018, 5, 2), QDate(2019, 3, 20));
    auto *e = komut<TSgkIstenCikisBildirimi>("actPersonel_IstenAyrilmaBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    TWebSayfasi *s = tarayici();
    ASSERT_NE(s, nullptr);
    // Selected after the notice was opened, so the visit has to take the credentials of the branch
    // that is current when it starts.
    Firma.SubeKodu = u"S1"_s;
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    ASSERT_TRUE(olsun([&] { return deger(u"j_username"_s) == u"sgk-şube"; })) << deger(u"j_username"_s).toStdString();
    EXPECT_EQ(deger(u"j_password"_s), kSubeSistem);
    Firma.SubeKodu = u"MERKEZ"_s;
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    // The browser may still be on the login page of the first visit, which has the same address.
    // The changed user name is what proves that the second visit filled it.
    ASSERT_TRUE(olsun([&] { return deger(u"j_username"_s) == u"sgk-pınar"; }));

    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/SigortaliTescil/amp/baslangic"_s)));
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/jsp/cikisFormu"_s));
    // The exit form is complete enough to read once the reason code 4 has replaced the old text.
    ASSERT_TRUE(olsun([&] { return deger(u"txtnedenKodu"_s) == u"4"; }));
    EXPECT_TRUE(std::any_of(Sayfalar.Sunucu.Istekler.begin(), Sayfalar.Sunucu.Istekler.end(),
                            [](const auto &i) { return i.Yol == "/SigortaliTescil/jsp/istenAyrilis.jsp"; }));
    // The first block is February, with 30 days and 4000, the second is March, with 2000 for its
    // 20 days. A value of "eski" means left alone: both hire dates, since the hire was in 2018,
    // and the exit day in February, since the exit was in March. An empty value means the field
    // was cleared, as with the two reasons for missing days.
    const struct
    {
        const char *id, *deger;
    } alanlar[] = {{"csgbiskolukod", "07"},  {"cbMeslek", "9329.05  "}, {"belgetur1", "1"},
                   {"gun1", "30"},           {"heu1", "4000,00"},       {"isegirisgun1", "eski"},
                   {"istencikgun1", "eski"}, {"eksikgunnedeni", ""},    {"belgetur2", "1"},
                   {"heu2", "2000,00"},      {"istencikgun2", "20"},    {"istencikay2", "03"},
                   {"isegirisgun2", "eski"}, {"eksikgunnedeni2", ""},   {"eksikgunsayisi2", "eski"}};
    for (const auto &a : alanlar)
        EXPECT_EQ(deger(QString::fromLatin1(a.id)), QString::fromUtf8(a.deger)) << a.id;
}

TEST_F(Bildirimler, APageOfAnotherHostGetsNothing)
{
    TTestSunucu yabanci;
    // The foreign page offers the login fields and several ids of the notice pages together, so a
    // filling that looked at ids alone would be caught whichever step it belonged to.
    QByteArray form = kGiris;
    for (const char *id : {"tckno", "cmb_uyruk", "button1", "tx_TekIsGirTarGG", "cbgorev", "sigtur"})
        form += "<input id='" + QByteArray(id) + "'>";
    yabanci.Ekle("GET", "/giris", html(form));
    ASSERT_TRUE(yabanci.Baslat());
    // The port is what must separate the two servers here. With equal ports the test would prove
    // nothing.
    ASSERT_NE(yabanci.Port(), Sayfalar.Sunucu.Port());
    personel(1, u"Ayşe Demir"_s, QDate(2019, 3, 4), QDate());
    auto *e = komut<TSgkIseGirisBildirimi>("actPersonel_IseGirisBildirimi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    TWebSayfasi *s = tarayici();
    ASSERT_NE(s, nullptr);
    e->InterneteGonderGerceklestir();
    ASSERT_TRUE(sayfada(u"/SigortaliTescil/amp/loginldap"_s));
    // The credentials must have arrived on the right page first. Otherwise empty fields on the
    // foreign page could simply mean that nothing was being filled at all.
    ASSERT_TRUE(olsun([&] { return deger(u"j_username"_s) == u"sgk-pınar"; }));
    // a link followed inside the page to another host with the same ids
    s->Browser()->Yukle(QUrl(yabanci.Adres(u"/giris"_s)));
    // Written out here because sayfada() builds its addresses from the other server.
    ASSERT_TRUE(olsun([&] { return s->Adres() == QUrl(yabanci.Adres(u"/giris"_s)) && !s->Browser()->Yukleniyor(); }));
    for (const char *id :
         {"j_username", "isyeri_kod", "j_password", "isyeri_sifre", "tckno", "tx_TekIsGirTarGG", "cbgorev", "sigtur"})
        EXPECT_TRUE(deger(QString::fromLatin1(id)).isEmpty()) << id;
    EXPECT_TRUE(s->OlaylarinKaynagi().isEmpty());
}

TEST_F(Bildirimler, TheEnotificationVisitLogsInAndAsksForTheMonthOnce)
{
    auto *e = komut<TSgkEBildirge>("actPersonel_EBildirgeIslemleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    TWebSayfasi *s = tarayici();
    ASSERT_NE(s, nullptr);
    // printing prepares first, with the nature chosen after the last prepare
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    // Makes the prepared list invalid. The call to YazdirGerceklestir() below must therefore
    // prepare again, and the nature it uses has to be the new one.
    e->findChild<QComboBox *>(u"sMahiyeti"_s)->setCurrentIndex(1);
    ASSERT_FALSE(e->Hesaplandi);
    e->YazdirGerceklestir();
    EXPECT_TRUE(e->Hesaplandi);
    EXPECT_EQ(e->BelgeMahiyeti, 1);
    ASSERT_TRUE(sayfada(u"/WPEB/amp/loginldap"_s));
    // The sessions of both portal applications are ended before the login page is asked for, and
    // the order is fixed.
    EXPECT_EQ(Sayfalar.Yollar(), (QList<QByteArray>{"GET /", "GET /EBildirgeV2/logout.jsp",
                                                    "GET /WPEB/ibm_security_logout", "GET /WPEB/amp/loginldap"}));
    ASSERT_TRUE(olsun([&] { return odaktaki() == u"isyeri_guvenlik"_s; }));
    EXPECT_EQ(deger(u"j_username"_s), u"sgk-pınar"_s);
    EXPECT_EQ(deger(u"isyeri_sifre"_s), kIsyeri);

    // the start page asks for the month's notifications, once in a visit
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/WPEB/amp/baslangic"_s)));
    // The request is awaited before the page, because loading the start page leads on to the past
    // notifications without staying there.
    ASSERT_TRUE(olsun([&] { return Sayfalar.Yollar().contains("POST /WPEB/amp/gecBildGoruntule"); }));
    ASSERT_TRUE(sayfada(u"/WPEB/amp/gecBildGoruntule"_s));
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/WPEB/amp/baslangic"_s)));
    // The second time the browser has to remain on the start page, as the month has already been
    // asked for in this visit.
    ASSERT_TRUE(sayfada(u"/WPEB/amp/baslangic"_s));
    QList<QByteArray> govdeler;
    for (const TTestIstegi &i : Sayfalar.Sunucu.Istekler)
        if (i.Yol == "/WPEB/amp/gecBildGoruntule")
            govdeler << i.Govde;
    // One entry means one request over the two loads of the start page. The month is sent without
    // a leading zero, 3 and not 03.
    EXPECT_EQ(govdeler, QList<QByteArray>{"donemyil=2019&donemay=3"});

    // the first-login page is filled
    s->Browser()->Yukle(QUrl(Sayfalar.Sunucu.Adres(u"/WPEB/amp/ilkKontroller"_s)));
    ASSERT_TRUE(sayfada(u"/WPEB/amp/ilkKontroller"_s));
    // This page has ids of its own, but the same user name and password are expected in them.
    ASSERT_TRUE(olsun([&] { return deger(u"kullaniciIlkKontrollerGiris_username"_s) == u"sgk-pınar"; }));
    EXPECT_EQ(deger(u"kullaniciIlkKontrollerGiris_password"_s), kSistem);
}
