/*
 * Builds error reports, removes secrets from them and writes them to files only the user can read.
 * A caught exception goes through HataRaporuMetni, which joins the last SQL, the fixed lines and
 * the call stack and masks the whole, and then HataRaporunuKaydet. Sonlandirici takes the same
 * path for an uncaught one. A fatal signal cannot use Qt or the heap, so its handler works from
 * buffers that OlumculHataYakalayicilariniKur must have filled before. Both fatal paths share
 * gRaporYazildi, so the first to set it writes the report.
 */
#include "shell/HataRaporu.h"

#include "common/Cevirmeler_Dosya.h"
#include "database/SorguCalistir.h"
#include "shell/Data.h"
#include "shell/VarsayilanKayitlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

namespace {

// Deeper stacks are cut: the innermost 64 frames are kept.
constexpr int kYiginDerinligi = 64;

QString Ayikla(const char *ad)
{
    int durum = 0;
    // The demangler returns memory from malloc, hence std::free. "St13runtime_error" becomes
    // "std::runtime_error"; a name it cannot read is shown as it is.
    std::unique_ptr<char, decltype(&std::free)> acik(abi::__cxa_demangle(ad, nullptr, nullptr, &durum), &std::free);
    return QString::fromUtf8(durum == 0 && acik ? acik.get() : ad);
}

QStringList CagriYigini()
{
    void *adresler[kYiginDerinligi];
    const int n = backtrace(adresler, kYiginDerinligi);
    // One malloc block holds the array and its strings, so only the array is freed. It is null
    // when memory runs out, and the report then has no stack lines.
    std::unique_ptr<char *, decltype(&std::free)> satirlar(backtrace_symbols(adresler, n), &std::free);
    QStringList sonuc;
    if (!satirlar)
        return sonuc;
    // The first frames are this report's own.
    for (int i = 2; i < n; ++i)
        sonuc << QStringLiteral("  #%1 %2").arg(i - 2, 2).arg(QString::fromLocal8Bit(satirlar.get()[i]));
    return sonuc;
}

QString ProgramAdi()
{
    return QStringLiteral("KORDIVAN® Pelorin %1").arg(QCoreApplication::applicationVersion());
}

// The fixed lines of every report, the same for an exception and for a signal.
QStringList SabitSatirlar()
{
    // Without an application object the line stays in the report with an empty value.
    const QStringList argumanlar = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    return {
        QStringLiteral("Program              : %1").arg(ProgramAdi()),
        QStringLiteral("Komut Satırı         : %1").arg(argumanlar.join(' ')),
        QStringLiteral("Çalışma Klasörü      : %1").arg(QDir::currentPath()),
        QStringLiteral("İşletim Sistemi      : %1 (%2, %3)")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture()),
        QStringLiteral("Bilgisayar           : %1").arg(QSysInfo::machineHostName()),
        QStringLiteral("Süreç                : %1").arg(QCoreApplication::applicationPid()),
    };
}

// ---- Writing a file; plain system calls, so the signal handler shares it ----

int RaporDosyasiAc(const char *yol)
{
    // A fresh file of ours: an earlier report of the same second goes, a link or another user's file in its
    // place makes the open fail instead of being written through.
    ::unlink(yol);
    // O_EXCL makes the open fail if the name still exists after the unlink; O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const int fd = ::open(yol, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The umask can take bits away from the mode given to open; fchmod sets exactly read and write
    // for the owner.
    if (fd >= 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    return fd;
}

// write may take less than it was given: of 10000 bytes with 4096 taken, 5904 remain for the next
// round. On false a part may already be in the file.
bool HepsiniYaz(int fd, const char *veri, size_t uzunluk)
{
    while (uzunluk > 0) {
        const ssize_t n = ::write(fd, veri, uzunluk);
        if (n < 0) {
            // A signal arrived before anything was written, so the same piece is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        veri += n;
        uzunluk -= size_t(n);
    }
    return true;
}

void Yaz(int fd, const char *metin)
{
    HepsiniYaz(fd, metin, std::strlen(metin));
}

// ---- Fatal faults ----

// Prepared while the program is sound; the signal handler only reads them.
char gKlasor[4096];
char gSabitMetin[8192];
// Seconds east of UTC, 10800 for UTC+3, fixed at setup; a later change of the offset is not
// followed.
long gSaatFarki = 0;
// Atomic because threads can fail at the same time: exchange gives the report to just one of them.
std::atomic_bool gRaporYazildi = false;
char gAltYigin[64 * 1024];

void Kopyala(char *hedef, size_t boyut, const QByteArray &kaynak)
{
    // One byte is left for the closing zero, so boyut must be at least 1. A text of 9000 bytes put
    // into 8192 keeps 8191.
    const size_t n = std::min(boyut - 1, size_t(kaynak.size()));
    std::memcpy(hedef, kaynak.constData(), n);
    hedef[n] = 0;
}

// Moves p past the two digits and adds no closing zero: 7 gives "07", 123 gives "23". The value
// must not be negative.
void IkiBasamak(char *&p, int deger)
{
    *p++ = char('0' + deger / 10 % 10);
    *p++ = char('0' + deger % 10);
}

// The file name of now in local time, without the C library's time functions (they may take locks).
void SinyalDosyaAdi(char *hedef, size_t boyut)
{
    long long t = (long long)::time(nullptr) + gSaatFarki;
    long long gun = t / 86400;
    long long saniye = t % 86400;
    // Division rounds towards zero, so a time before 1970 leaves a negative rest: -1 becomes
    // second 86399 of day -1.
    if (saniye < 0) {
        saniye += 86400;
        --gun;
    }
    // Days since 1970-01-01 to the civil date.
    gun += 719468;
    // The days now count from 0000-03-01, which puts a leap day at the end of its year. An era is
    // 400 years or 146097 days; the second branch makes negative days round down.
    const long long era = (gun >= 0 ? gun : gun - 146096) / 146097;
    const long long doe = gun - era * 146097;
    // The leap days are taken out before dividing by 365, which gives the year of the era, 0 to
    // 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0; five months in a row from March have 153 days.
    const long long mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March year before, hence the added 1. Day 19782 gives era
    // 5, yoe 23, doy 365 and mp 11, so 29 February 2024.
    const int y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));

    // The rest of the array is zero. The full name takes 28 characters and fits, such as
    // HataRaporu_290224_130509.Txt, the same pattern as in HataRaporuDosyaAdi.
    char ad[32] = "HataRaporu_";
    char *p = ad + std::strlen(ad);
    IkiBasamak(p, d);
    IkiBasamak(p, m);
    IkiBasamak(p, y % 100);
    *p++ = '_';
    IkiBasamak(p, int(saniye / 3600));
    IkiBasamak(p, int(saniye / 60 % 60));
    IkiBasamak(p, int(saniye % 60));
    std::strcpy(p, ".Txt");
    const size_t k = std::strlen(gKlasor);
    // A path that does not fit comes back empty, and SinyalYakalayici then writes no report but
    // still ends the process.
    if (k + std::strlen(ad) + 1 > boyut) {
        hedef[0] = 0;
        return;
    }
    std::memcpy(hedef, gKlasor, k);
    std::strcpy(hedef + k, ad);
}

// Returns literals, so the signal handler needs no memory for them.
const char *SinyalAdi(int sinyal)
{
    switch (sinyal) {
    case SIGSEGV:
        return "SIGSEGV (geçersiz bellek erişimi)";
    case SIGBUS:
        return "SIGBUS (veri yolu hatası)";
    case SIGFPE:
        return "SIGFPE (aritmetik hata)";
    case SIGILL:
        return "SIGILL (geçersiz komut)";
    case SIGABRT:
        return "SIGABRT (program durduruldu)";
    }
    return "bilinmeyen sinyal";
}

void SinyalYakalayici(int sinyal)
{
    const int hataNo = errno;
    // Another fatal signal during the report finds the flag set and goes straight to the default
    // action.
    if (!gRaporYazildi.exchange(true)) {
        char yol[sizeof gKlasor + 64];
        SinyalDosyaAdi(yol, sizeof yol);
        const int fd = yol[0] ? RaporDosyasiAc(yol) : -1;
        if (fd >= 0) {
            Yaz(fd, "Hata Raporu\n");
            // Already masked at setup, since the masking needs the heap and cannot run here.
            Yaz(fd, gSabitMetin);
            Yaz(fd, "Hata Sınıfı          : Ölümcül sinyal\nHata Mesajı          : ");
            Yaz(fd, SinyalAdi(sinyal));
            Yaz(fd, "\nÇağrı Yığını         :\n");
            // The array is on the stack and the symbols go directly to the descriptor;
            // backtrace_symbols would allocate.
            void *adresler[kYiginDerinligi];
            backtrace_symbols_fd(adresler, backtrace(adresler, kYiginDerinligi), fd);
            ::close(fd);
            Yaz(STDERR_FILENO, "Hata raporu: ");
            Yaz(STDERR_FILENO, yol);
            Yaz(STDERR_FILENO, "\n");
        }
    }
    // The default action ends the process as the signal would have (a core file where that is on).
    std::signal(sinyal, SIG_DFL);
    // The signal is blocked while its handler runs, so the raise below takes effect when the
    // handler returns.
    errno = hataNo;
    ::raise(sinyal);
}

[[noreturn]] void Sonlandirici()
{
    if (!gRaporYazildi.exchange(true)) {
        QString mesaj = QStringLiteral("Yakalanmamış hata");
        QString sinif;
        // terminate can also be called with no exception active; the general message then stays
        // and the class is empty.
        if (std::exception_ptr e = std::current_exception()) {
            try {
                // Throwing it again is how its type and text are reached.
                std::rethrow_exception(e);
            } catch (const std::exception &hata) {
                mesaj = QString::fromUtf8(hata.what());
                sinif = HataSinifi(hata);
            } catch (...) {
                // Something not derived from std::exception was thrown, such as an int.
                sinif = QStringLiteral("bilinmeyen tür");
            }
        }
        const QString dosya = HataRaporuDosyaAdi();
        if (HataRaporunuKaydet(dosya, HataRaporuMetni(mesaj, sinif))) {
            const QByteArray satir = "Hata raporu: " + QFile::encodeName(dosya) + '\n';
            HepsiniYaz(STDERR_FILENO, satir.constData(), size_t(satir.size()));
        }
    }
    // abort raises SIGABRT; its handler sees the report written and only ends the process.
    std::abort();
}

} // namespace

namespace {

// Matches a word anywhere in the name, so KULLANICI_PAROLA counts as well as PAROLA.
bool gizliSutunMu(const QString &ad)
{
    static const QRegularExpression kelime(QStringLiteral("PAROLA|SIFRE|ŞİFRE|SECRET|PASSWORD"),
                                           QRegularExpression::CaseInsensitiveOption);
    return kelime.match(ad).hasMatch();
}

// The items of a parenthesised list from just after its "(", split at the commas of its own level, quotes
// respected; the end is the index of its ")", or -1 when the list does not close.
QList<QPair<qsizetype, qsizetype>> listeOgeleri(const QString &s, qsizetype bas, qsizetype &son)
{
    // Each pair is a start and an end just past the item, blanks included. "A, F(1,2), 'x,y')"
    // gives "A", " F(1,2)" and " 'x,y'".
    QList<QPair<qsizetype, qsizetype>> ogeler;
    int derinlik = 0;
    qsizetype ogeBasi = bas;
    son = -1;
    for (qsizetype i = bas; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            // Jumps over the whole quoted text, so commas and brackets inside it do not split the
            // list.
            const qsizetype kapanis = s.indexOf(c, i + 1);
            if (kapanis < 0)
                return ogeler;
            i = kapanis; // a doubled quote is two strings in a row: the same items
        } else if (c == u'(') {
            ++derinlik;
        } else if (c == u')' && derinlik > 0) {
            --derinlik;
        } else if ((c == u',' || c == u')') && derinlik == 0) {
            ogeler << qMakePair(ogeBasi, i);
            ogeBasi = i + 1;
            if (c == u')') {
                son = i;
                return ogeler;
            }
        }
    }
    return ogeler;
}

// INSERT INTO T (..., PAROLA, ...) VALUES (..., 'digest', ...): the values of the secret columns.
QString insertSifreleriniMaskele(QString s)
{
    // The match ends with the opening bracket, so its end is where the column list begins.
    static const QRegularExpression insert(QStringLiteral(R"(\bINSERT\s+INTO\s+[\w$."]+\s*\()"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Tied to the start: VALUES must directly follow the column list, so an INSERT from a SELECT
    // is passed over.
    static const QRegularExpression values(QStringLiteral(R"(^\s*VALUES\s*\()"),
                                           QRegularExpression::CaseInsensitiveOption);
    qsizetype ara = 0;
    for (auto m = insert.match(s, ara); m.hasMatch(); m = insert.match(s, ara)) {
        ara = m.capturedEnd();
        qsizetype sutunSonu = -1;
        const auto sutunlar = listeOgeleri(s, m.capturedEnd(), sutunSonu);
        if (sutunSonu < 0)
            break;
        const auto v = values.match(s.mid(sutunSonu + 1));
        if (!v.hasMatch())
            continue;
        qsizetype degerSonu = -1;
        // The match was made on a copy that starts after the column list; this turns its end back
        // into a position in s.
        const qsizetype degerBasi = sutunSonu + 1 + v.capturedEnd();
        const auto degerler = listeOgeleri(s, degerBasi, degerSonu);
        // From the last item on, so the earlier positions stay valid.
        for (qsizetype i = qMin(sutunlar.size(), degerler.size()) - 1; i >= 0; --i) {
            const QString sutun = s.mid(sutunlar[i].first, sutunlar[i].second - sutunlar[i].first);
            // Columns and values pair by position: (ID, PAROLA) VALUES (7, 'abc') becomes (7,
            // '***').
            if (gizliSutunMu(sutun))
                s.replace(degerler[i].first, degerler[i].second - degerler[i].first, QStringLiteral(" '***'"));
        }
        // The search goes on from the end of the column list, a position the replacements behind
        // it did not move.
        ara = sutunSonu;
    }
    return s;
}

} // namespace

QString GizliBilgileriMaskele(const QString &metin, const QStringList &gizliler)
{
    // The Unicode option lets \w and \b treat Turkish letters as parts of a word.
    static const QRegularExpression::PatternOptions ks =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression sqlSifresi(QStringLiteral(R"((\bPASSWORD\s*)('(?:[^']|'')*'|"[^"]*"))"), ks);
    // A column or key whose name holds one of the words, such as KULLANICI_PAROLA = '...'.
    static const QRegularExpression anahtarDeger(
        QStringLiteral(R"((\b\w*(?:password|passwd|pwd|sifre|şifre|parola|secret)\w*\s*[=:]\s*))"
                       R"(('(?:[^']|'')*'|"[^"]*"|[^;&\s'",)]+))"),
        ks);
    static const QRegularExpression adresSifresi(QStringLiteral(R"((\b[a-z][a-z0-9+.-]*://[^/\s:@]*:)[^@\s/]*@)"), ks);
    static const QRegularExpression sifreli(QStringLiteral(R"(\bENC1:[A-Za-z0-9+/=]+)"));

    QString s = metin;
    // Known secrets go first, wherever they stand. An empty one is skipped because replacing it
    // would put *** between all characters.
    for (const QString &g : gizliler)
        if (!g.isEmpty())
            s.replace(g, QStringLiteral("***"));
    // An INSERT keeps the names apart from the values, so the name and value patterns below could
    // not pair them.
    s = insertSifreleriniMaskele(s);
    s.replace(sqlSifresi, QStringLiteral("\\1'***'"));
    // The name stays and the value goes: "sifre=abc;" becomes "sifre=***;".
    s.replace(anahtarDeger, QStringLiteral("\\1***"));
    s.replace(adresSifresi, QStringLiteral("\\1***@"));
    s.replace(sifreli, QStringLiteral("ENC1:***"));
    return s;
}

QStringList BilinenGizliBilgiler()
{
    QStringList sonuc;
    // Data can be null, so it is tested before its password is read.
    if (Data && !Data->dbData.Sifre.isEmpty())
        sonuc << Data->dbData.Sifre;
    for (const QString &kurulum : {VeritabaniYoneticiSifresi(), VarsayilanYoneticiParolasi()})
        if (!kurulum.isEmpty() && !sonuc.contains(kurulum))
            sonuc << kurulum;
    return sonuc;
}

QString HataSinifi(const std::exception &hata)
{
    // typeid on a reference to a polymorphic class gives the type really thrown, not
    // std::exception.
    return Ayikla(typeid(hata).name());
}

QString HataRaporuMetni(const QString &mesaj, const QString &sinif)
{
    // Without an application object the thread counts as the main one, and qApp is not touched.
    const bool anaIs = !QCoreApplication::instance() || QThread::currentThread() == qApp->thread();
    QStringList satirlar;
    satirlar << QStringLiteral("Son SQL Sorgusu : %1").arg(SonSQLMetni) << QString() << QStringLiteral("Hata Raporu")
             << QStringLiteral("Tarih / Saat         : %1")
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    satirlar << SabitSatirlar();
    satirlar << QStringLiteral("İş Parçacığı         : %1")
                    .arg(anaIs ? QStringLiteral("ana")
                               : QStringLiteral("yan (%1)").arg(QThread::currentThread()->objectName()))
             << QStringLiteral("Son SQL İş Parçacığı : %1").arg(SonSQLThreadAdi)
             << QStringLiteral("Hata Sınıfı          : %1").arg(sinif)
             << QStringLiteral("Hata Mesajı          : %1").arg(mesaj) << QStringLiteral("Çağrı Yığını         :");
    satirlar << CagriYigini();
    // Masking the joined text once covers the SQL, the command line, the message and the stack
    // together, so callers pass the message raw.
    return GizliBilgileriMaskele(satirlar.join('\n') + '\n', BilinenGizliBilgiler());
}

QString HataRaporuMetni(const std::exception &hata)
{
    return HataRaporuMetni(QString::fromUtf8(hata.what()), HataSinifi(hata));
}

QString HataRaporuDosyaAdi(const QDateTime &zaman)
{
    // The folder is joined without a separator, so it has to end with one. Names differ by the
    // second; a later report of the same second replaces the earlier.
    return GeciciKlasorYolu() + QStringLiteral("HataRaporu_") + zaman.toString(QStringLiteral("ddMMyy_hhmmss")) +
           QStringLiteral(".Txt");
}

bool HataRaporunuKaydet(const QString &dosya, const QString &metin)
{
    const int fd = RaporDosyasiAc(QFile::encodeName(dosya).constData());
    if (fd < 0)
        return false;
    const QByteArray veri = metin.toUtf8();
    const bool tamam = HepsiniYaz(fd, veri.constData(), size_t(veri.size()));
    // close stands first so that it runs after a failed write too; it can also report a write
    // error of its own.
    return ::close(fd) == 0 && tamam;
}

void OlumculHataYakalayicilariniKur()
{
    // The buffers are filled before the handlers are installed, because a signal may come right
    // after that.
    Kopyala(gKlasor, sizeof gKlasor, QFile::encodeName(GeciciKlasorYolu()));
    const QStringList sabit = SabitSatirlar();
    // A snapshot: a working folder or a secret that changes later is not followed.
    Kopyala(gSabitMetin, sizeof gSabitMetin,
            GizliBilgileriMaskele(sabit.join('\n') + '\n', BilinenGizliBilgiler()).toUtf8());
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    localtime_r(&simdi, &yerel);
    gSaatFarki = yerel.tm_gmtoff;
    gRaporYazildi = false;

    // The first call of backtrace loads the unwinder; inside a signal handler that could allocate.
    void *adres[1];
    backtrace(adres, 1);

    std::set_terminate(Sonlandirici);

    // A stack overflow leaves no stack for the handler: it runs on a stack of its own.
    stack_t yigin{};
    // The stack is a static buffer because it must exist for as long as the handlers do.
    yigin.ss_sp = gAltYigin;
    yigin.ss_size = sizeof gAltYigin;
    sigaltstack(&yigin, nullptr);
    struct sigaction eylem
    {
    };
    eylem.sa_handler = SinyalYakalayici;
    // Without SA_ONSTACK the handler would ignore the stack set above.
    eylem.sa_flags = SA_ONSTACK;
    sigemptyset(&eylem.sa_mask);
    // SIGABRT is in the list so that an abort not coming from Sonlandirici leaves a report too.
    for (int sinyal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sinyal, &eylem, nullptr);
}
