#include "database/IletiAktarimi.h"

#include "database/FbIc.h"
#include "database/FbVeritabani.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace Firebird;

namespace {

constexpr unsigned kPakettekiSatir = 1000;
// Packets read ahead of the writer at most: the reader waits rather than hold the table.
constexpr size_t kBekleyenPaket = 4;

struct TPaket
{
    std::unique_ptr<char[]> Veri; // new[] aligns it for any value of a message
    unsigned Satir = 0;
};

// The hand-over between the two threads.
struct TKuyruk
{
    std::mutex Kilit;
    std::condition_variable Degisti;
    std::deque<TPaket> Paketler;
    bool Bitti = false; // the reader sends no more
    bool Durdu = false; // the writer failed: the reader stops
    std::exception_ptr YazmaHatasi;
};

void serbest(IStatement *&ifade)
{
    if (!ifade)
        return;
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) { ifade->free(st); });
    } catch (...) {
    }
    ifade = nullptr;
}

} // namespace

std::optional<qint64> SatirlariIletiyleAktar(TTransaction &okuma, const QString &secim, TTransaction &yazma,
                                             const QString &ekleme)
{
    IAttachment *okunan = okuma.Veritabani()->Attachment();
    IAttachment *yazilan = yazma.Veritabani()->Attachment();
    ITransaction *ot = okuma.Handle();
    ITransaction *yt = yazma.Handle();
    IStatement *okuyan = nullptr;
    IStatement *yazan = nullptr;
    IMessageMetadata *ileti = nullptr;
    const auto birak = [&] {
        if (ileti)
            ileti->release();
        ileti = nullptr;
        serbest(okuyan);
        serbest(yazan);
    };
    unsigned adim = 0;
    try {
        const QByteArray s = secim.toUtf8();
        okuyan = fbic::cagir([&](ThrowStatusWrapper *st) {
            return okunan->prepare(st, ot, 0, s.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        });
        fbic::komutSay();
        bool kopyalanir = true;
        fbic::cagir([&](ThrowStatusWrapper *st) {
            ileti = okuyan->getOutputMetadata(st);
            for (unsigned i = 0, n = ileti->getCount(st); i < n; ++i) {
                const unsigned tip = ileti->getType(st, i) & ~1u;
                if (tip == SQL_BLOB || tip == SQL_ARRAY)
                    kopyalanir = false;
            }
            // each row of a packet at a step that keeps the next one aligned too
            adim = (ileti->getMessageLength(st) + 7u) & ~7u;
        });
        if (!kopyalanir) {
            birak();
            return std::nullopt;
        }
        const QByteArray e = ekleme.toUtf8();
        yazan = fbic::cagir([&](ThrowStatusWrapper *st) { return yazilan->prepare(st, yt, 0, e.constData(), 3, 0); });
        fbic::komutSay();
    } catch (...) {
        birak();
        throw;
    }

    TKuyruk k;
    qint64 yazilanSatir = 0;
    std::thread yazici([&] {
        try {
            for (;;) {
                TPaket p;
                {
                    std::unique_lock kilit(k.Kilit);
                    k.Degisti.wait(kilit, [&] { return !k.Paketler.empty() || k.Bitti; });
                    if (k.Paketler.empty())
                        return;
                    p = std::move(k.Paketler.front());
                    k.Paketler.pop_front();
                }
                k.Degisti.notify_all();
                fbic::cagir([&](ThrowStatusWrapper *st) {
                    for (unsigned i = 0; i < p.Satir; ++i) {
                        yazan->execute(st, yt, ileti, p.Veri.get() + size_t(i) * adim, nullptr, nullptr);
                        fbic::komutSay();
                    }
                });
                yazilanSatir += p.Satir;
            }
        } catch (...) {
            std::lock_guard kilit(k.Kilit);
            k.YazmaHatasi = std::current_exception();
            k.Durdu = true;
            k.Paketler.clear();
            k.Degisti.notify_all();
        }
    });

    std::exception_ptr okumaHatasi;
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) {
            IResultSet *imlec = okuyan->openCursor(st, ot, nullptr, nullptr, ileti, 0);
            try {
                TPaket p;
                bool surer = true;
                while (surer) {
                    if (!p.Veri)
                        p.Veri = std::make_unique<char[]>(size_t(adim) * kPakettekiSatir);
                    surer = imlec->fetchNext(st, p.Veri.get() + size_t(p.Satir) * adim) == IStatus::RESULT_OK;
                    if (surer)
                        ++p.Satir;
                    if (p.Satir == kPakettekiSatir || (!surer && p.Satir > 0)) {
                        std::unique_lock kilit(k.Kilit);
                        k.Degisti.wait(kilit, [&] { return k.Paketler.size() < kBekleyenPaket || k.Durdu; });
                        if (k.Durdu)
                            break;
                        k.Paketler.push_back(std::move(p));
                        p = TPaket{};
                        k.Degisti.notify_all();
                    }
                }
                imlec->close(st);
            } catch (...) {
                imlec->release();
                throw;
            }
        });
    } catch (...) {
        okumaHatasi = std::current_exception();
    }
    {
        std::lock_guard kilit(k.Kilit);
        k.Bitti = true;
        if (okumaHatasi)
            k.Paketler.clear();
    }
    k.Degisti.notify_all();
    yazici.join();
    birak();
    if (k.YazmaHatasi)
        std::rethrow_exception(k.YazmaHatasi);
    if (okumaHatasi)
        std::rethrow_exception(okumaHatasi);
    return yazilanSatir;
}
