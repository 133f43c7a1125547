/*
 * Wraps Firebird's object interface in connections and transactions, and turns the engine's status
 * vectors into TVeritabaniHatasi errors. A process-wide list of connections lets hata() find the
 * one whose attachment died, close it, ask the owner's callback and perhaps reconnect, all before
 * the error reaches the caller. Transactions start lazily on first use and register with their
 * connection, so closing can first end those still open. One attachment can be opened ahead on a
 * worker thread, and Connect takes it over when its parameters match. Process-wide counters record
 * attachments, statements, commits and takeovers.
 */
#include "database/FbVeritabani.h"

#include "database/FbIc.h"
#include "database/Log.h"
#include "database/Servisler.h"
#include "database/VeritabaniOlusturucu.h"
#include "database/ZorunluYazma.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>

using namespace Firebird;

namespace {

// Every connection of the process, so that an error of the lost-connection kind finds the one that broke.
QMutex &kayitKilidi()
{
    // Built on first use, so a connection constructed during static initialization already finds
    // it.
    static QMutex m;
    return m;
}

QList<TVeritabani *> &baglantilar()
{
    static QList<TVeritabani *> l;
    return l;
}

// Plain statistics that order no other memory, hence relaxed access throughout.
std::atomic<qint64> baglantiSayisi{0};
std::atomic<qint64> komutSayisi{0};
std::atomic<qint64> commitSayisi{0};
std::atomic<qint64> devralinanSayisi{0};

// The questions of a lost connection are asked on the user-interface thread only (or where there is none).
bool arayuzIsParcacigi()
{
    const QCoreApplication *uygulama = QCoreApplication::instance();
    return !uygulama || QThread::currentThread() == uygulama->thread();
}

// Errors met while a loss is being handled (the ping, the attempts, statements run from the questions' event
// loops) do not start another handling.
bool kayipIsleniyor = false;

void baglantiKayiplariniIsle(const TVeritabaniHatasi &h)
{
    // The thread test stands first because kayipIsleniyor is a plain bool: a worker thread returns
    // here without reading it.
    if (!arayuzIsParcacigi() || kayipIsleniyor)
        return;
    // Candidates are copied under the lock and handled outside it. A callback may create or
    // destroy connections, which takes the same non-recursive mutex and would deadlock if it were
    // still held.
    QList<TVeritabani *> adaylar;
    {
        QMutexLocker kilit(&kayitKilidi());
        for (TVeritabani *v : std::as_const(baglantilar()))
            if (v->OnLostConnect && v->Connected())
                adaylar << v;
    }
    for (TVeritabani *v : std::as_const(adaylar)) {
        bool kayitli;
        {
            QMutexLocker kilit(&kayitKilidi());
            kayitli = baglantilar().contains(v); // a question's event loop may have destroyed it
        }
        // The error does not say which connection broke, so each candidate checks itself with a
        // ping. With A dead and B alive, A is handled and B returns false unchanged.
        if (kayitli)
            v->BaglantiKaybiniIsle(h);
    }
}

// Restores the former value instead of clearing it, so guards can nest: a Disconnect called from a
// loss callback saves true and puts true back, and the outer handling stays protected.
struct TKayipKorumasi
{
    TKayipKorumasi() : onceki(kayipIsleniyor) { kayipIsleniyor = true; }
    ~TKayipKorumasi() { kayipIsleniyor = onceki; }
    bool onceki;
};

} // namespace

namespace fbic {

void komutSay()
{
    komutSayisi.fetch_add(1, std::memory_order_relaxed);
}

IMaster *master()
{
    static IMaster *m = fb_get_master_interface();
    return m;
}

IUtil *util()
{
    return master()->getUtilInterface();
}

IProvider *provider()
{
    static IProvider *p = master()->getDispatcher();
    return p;
}

// Builds the error and also runs its side effects: by the time it returns, a lost connection may
// already have been closed or reopened. It does not throw what the loss handling or the filter
// throws.
TVeritabaniHatasi hata(const IStatus *durum)
{
    const intptr_t *v = const_cast<IStatus *>(durum)->getErrors();
    QList<qint64> kodlar;
    int sistemHatasi = 0;
    QStringList metinler;
    // The vector is a run of tag and value pairs ended by isc_arg_end, except that isc_arg_cstring
    // carries a length and a pointer. For gds, code, cstring, length, pointer, end, the step is
    // one value after the code and two after the cstring tag; a step of one there would read the
    // pointer as a tag.
    for (const intptr_t *p = v; p && *p != isc_arg_end;) {
        const intptr_t tur = *p++;
        if (tur == isc_arg_gds)
            kodlar << qint64(*p);
        // The first system error wins; later ones in the vector are ignored.
        if (tur == isc_arg_unix && !sistemHatasi)
            sistemHatasi = int(*p);
        if (tur == isc_arg_interpreted && *p)
            metinler << QString::fromUtf8(reinterpret_cast<const char *>(*p));
        if (tur == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    // A server sends the system error as its text only (the code means nothing on another system); the
    // server's texts are those of this C library, so the few codes the error kinds look at are found by it.
    for (int kod : {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, EISDIR, ENOSPC, EDQUOT}) {
        // A code found in the vector takes precedence, and the search also ends at the first text
        // that matches.
        if (sistemHatasi)
            break;
        // The whole text has to equal the strerror text; a message that merely contains it does
        // not count.
        if (metinler.contains(QString::fromUtf8(strerror(kod))))
            sistemHatasi = kod;
    }
    char tampon[2048];
    util()->formatStatus(tampon, sizeof(tampon), const_cast<IStatus *>(durum));
    const int sqlCode = v ? int(isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(v))) : 0;
    TVeritabaniHatasi h(QString::fromUtf8(tampon).trimmed(), sqlCode, kodlar);
    h.setSistemHatasi(sistemHatasi);
    // Handling the loss does not rerun the failed statement. Even after a successful reconnect the
    // caller gets this error, and its old transaction is gone.
    if (h.BaglantiKoptu()) {
        try {
            baglantiKayiplariniIsle(h);
        } catch (...) {
            // the error itself still leaves
        }
    }
    // Sees each error built here, after any loss handling, on the thread that met it.
    if (const auto &filtre = VeritabaniServisleri().VeritabaniHataFiltresi) {
        try {
            filtre(h);
        } catch (...) {
        }
    }
    return h;
}

} // namespace fbic

namespace {

const QStringList okumaParametreleri = {"read", "nowait", "rec_version", "read_committed"};
const QStringList yazmaParametreleri = {"write", "nowait", "rec_version", "read_committed"};

// Turns words into a transaction parameter buffer: the version byte first, then one byte per word
// in the given order. Case, outer spaces and an isc_tpb_ prefix do not matter, so " ISC_TPB_Wait "
// gives the same byte as "wait". Blank words are skipped, unknown ones throw, and contradictory
// ones are left for the engine to judge.
QByteArray tpbOlustur(const QStringList &parametreler)
{
    static const QList<QPair<QString, unsigned char>> sozcukler = {
        {"read", isc_tpb_read},
        {"write", isc_tpb_write},
        {"nowait", isc_tpb_nowait},
        {"wait", isc_tpb_wait},
        {"rec_version", isc_tpb_rec_version},
        {"no_rec_version", isc_tpb_no_rec_version},
        {"read_committed", isc_tpb_read_committed},
        {"concurrency", isc_tpb_concurrency},
        {"consistency", isc_tpb_consistency},
    };
    QByteArray tpb(1, char(isc_tpb_version3));
    for (const QString &p : parametreler) {
        const QString s = p.trimmed().toLower();
        if (s.isEmpty())
            continue;
        bool bulundu = false;
        for (const auto &[ad, kod] : sozcukler)
            if (ad == s || ("isc_tpb_" + ad) == s) {
                tpb.append(char(kod));
                bulundu = true;
            }
        if (!bulundu)
            throw TVeritabaniHatasi(QStringLiteral("Bilinmeyen transaction parametresi: %1").arg(p));
    }
    return tpb;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

TTransaction::TTransaction(TVeritabani *veritabani, QStringList parametreler)
    : fVeritabani(nullptr), fParametreler(parametreler.isEmpty() ? okumaParametreleri : std::move(parametreler))
{
    // fVeritabani starts as nullptr, so the setter sees a change and registers the transaction. An
    // empty parameter list has become the read set by now.
    SetVeritabani(veritabani);
}

// Uncommitted work is rolled back. If that fails the interface is only released, since a
// destructor must not throw. Unregistering comes last and keeps a dangling pointer out of the
// connection's list.
TTransaction::~TTransaction()
{
    if (fHandle) {
        try {
            Rollback();
        } catch (const TVeritabaniHatasi &e) {
            qCWarning(lcDatabase) << "transaction kapatılamadı:" << e.Mesaj();
            Birak();
        }
    }
    if (fVeritabani)
        fVeritabani->transactionSil(this);
}

// Moves the registration from the old connection to the new one. An open handle belongs to the
// attachment that started it, so the move is refused until the transaction has ended.
void TTransaction::SetVeritabani(TVeritabani *v)
{
    if (v == fVeritabani)
        return;
    if (fHandle)
        throw TVeritabaniHatasi(QStringLiteral("Açık bir transaction başka bir veritabanına bağlanamaz."));
    if (fVeritabani)
        fVeritabani->transactionSil(this);
    fVeritabani = v;
    if (fVeritabani)
        fVeritabani->transactionKaydet(this);
}

void TTransaction::StartTransaction()
{
    if (fHandle)
        throw TVeritabaniHatasi(QStringLiteral("Transaction zaten başlatılmış."));
    if (!fVeritabani || !fVeritabani->Connected())
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QByteArray tpb = tpbOlustur(fParametreler);
    fHandle = fbic::cagir([&](ThrowStatusWrapper *st) {
        return fVeritabani->Attachment()->startTransaction(st, unsigned(tpb.size()),
                                                           reinterpret_cast<const unsigned char *>(tpb.constData()));
    });
}

// Starts the transaction on demand, so whoever asks for the handle also opens it and somebody has
// to commit or roll back later.
ITransaction *TTransaction::Handle()
{
    if (!fHandle)
        StartTransaction();
    return fHandle;
}

// Does nothing when no transaction is open. If the engine refuses the commit, the exception skips
// the reset of fHandle, so the caller can still roll back.
void TTransaction::Commit()
{
    if (!fHandle)
        return;
    // Counted before the call, so failed attempts count too, as in CommitRetaining.
    commitSayisi.fetch_add(1, std::memory_order_relaxed);
    fbic::cagir([&](ThrowStatusWrapper *st) { fHandle->commit(st); });
    fHandle = nullptr; // a committed transaction releases its interface
}

// Makes the work permanent but keeps the transaction open under the same handle, so it stays
// Active and must still be ended.
void TTransaction::CommitRetaining()
{
    if (!fHandle)
        return;
    commitSayisi.fetch_add(1, std::memory_order_relaxed);
    fbic::cagir([&](ThrowStatusWrapper *st) { fHandle->commitRetaining(st); });
}

void TTransaction::Rollback()
{
    if (!fHandle)
        return;
    fbic::cagir([&](ThrowStatusWrapper *st) { fHandle->rollback(st); });
    fHandle = nullptr;
}

QStringList KisaYazmaParametreleri()
{
    return yazmaParametreleri;
}

QStringList KisaOkumaParametreleri()
{
    // Unlike okumaParametreleri this has no nowait, so Firebird's default of waiting applies.
    return {QStringLiteral("read"), QStringLiteral("rec_version"), QStringLiteral("read_committed")};
}

// For clean-up paths that already have an error to report: a failing rollback is swallowed and
// must not replace it.
void TTransaction::SessizGeriAl() noexcept
{
    try {
        if (Active())
            Rollback();
    } catch (...) {
    }
}

void TTransaction::RollbackRetaining()
{
    if (!fHandle)
        return;
    fbic::cagir([&](ThrowStatusWrapper *st) { fHandle->rollbackRetaining(st); });
}

// Drops the interface without asking the server to commit or roll back; meant for a transaction
// that can no longer be ended properly.
void TTransaction::Birak() noexcept
{
    if (fHandle) {
        fHandle->release();
        fHandle = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------------

TVeritabani::TVeritabani()
{
    // Both register themselves in fTransactionlar through their constructor, so closing treats
    // them like transactions created elsewhere.
    fOkuma = std::make_unique<TTransaction>(this, okumaParametreleri);
    fYazma = std::make_unique<TTransaction>(this, yazmaParametreleri);
    QMutexLocker kilit(&kayitKilidi());
    baglantilar() << this;
}

// Leaves the process-wide list first, so no loss handling can pick a connection that is being torn
// down.
TVeritabani::~TVeritabani()
{
    {
        QMutexLocker kilit(&kayitKilidi());
        baglantilar().removeAll(this);
    }
    try {
        Disconnect();
    } catch (const TVeritabaniHatasi &e) {
        qCWarning(lcDatabase) << "bağlantı kapatılamadı:" << e.Mesaj();
    }
    // Resetting these calls transactionSil on this object and takes them off the list; the loop
    // below then meets only transactions owned elsewhere.
    fOkuma.reset();
    fYazma.reset();
    // These may outlive the connection. With the pointer cleared, their destructor no longer
    // touches it and StartTransaction reports a closed connection.
    for (TTransaction *t : std::as_const(fTransactionlar))
        t->fVeritabani = nullptr;
}

void TVeritabani::transactionKaydet(TTransaction *t)
{
    fTransactionlar << t;
}

void TVeritabani::transactionSil(TTransaction *t)
{
    fTransactionlar.removeAll(t);
}

namespace {

// What an attachment is made with; the one opened ahead is taken over only by a connection asking the same.
struct TBaglantiParametreleri
{
    QString Dosya;
    QString Kullanici;
    QString Sifre;
    QString Rol;
    int Dialect = 3;
    bool TetikleyicilerKapali = false;
    // Compares all fields, so a field added here counts at once; it must also be filled in
    // parametreler and applied in baglan.
    bool operator==(const TBaglantiParametreleri &) const = default;
};

TBaglantiParametreleri parametreler(const TVeritabani &v)
{
    // Positional initialization: the order has to follow the fields of TBaglantiParametreleri,
    // since swapped strings would still compile.
    return {v.DatabaseName, v.KullaniciAdi, v.Sifre, v.Rol, v.SQLDialect, v.TetikleyicilerKapali};
}

// Returns an attachment that the caller owns, or throws. An empty password or role is left out of
// the parameter block instead of being sent as an empty string.
IAttachment *baglan(const TBaglantiParametreleri &p)
{
    return fbic::cagir([&](ThrowStatusWrapper *st) {
        IXpbBuilder *dpb = fbic::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        try {
            dpb->insertString(st, isc_dpb_user_name, p.Kullanici.toUtf8().constData());
            if (!p.Sifre.isEmpty())
                dpb->insertString(st, isc_dpb_password, p.Sifre.toUtf8().constData());
            if (!p.Rol.isEmpty())
                dpb->insertString(st, isc_dpb_sql_role_name, p.Rol.toUtf8().constData());
            dpb->insertString(st, isc_dpb_lc_ctype, "UTF8");
            dpb->insertInt(st, isc_dpb_sql_dialect, p.Dialect);
            if (p.TetikleyicilerKapali)
                dpb->insertInt(st, isc_dpb_no_db_triggers, 1);
            const QByteArray ad = p.Dosya.toUtf8();
            IAttachment *a =
                fbic::provider()->attachDatabase(st, ad.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
            dpb->dispose();
            return a;
        } catch (...) {
            // The builder has to be disposed by hand on both paths, since nothing else frees it.
            dpb->dispose();
            throw;
        }
    });
}

void sessizKapat(IAttachment *a)
{
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) { a->detach(st); });
    } catch (const TVeritabaniHatasi &) {
        // A successful detach releases the interface itself; after a failed one the reference is
        // still held and has to be given back.
        a->release();
    }
}

// The attachment opened ahead and its worker. A failed attach leaves nothing: the connection then attaches itself
// and meets the error as it comes. The destructor waits for the worker, so none runs on at the program's end.
struct TOncedenBaglanti
{
    std::mutex Kilit;
    std::optional<TBaglantiParametreleri> Parametreler;
    std::future<IAttachment *> Sonuc;

    // the attachment if its parameters are p (nullptr otherwise, the unused one closed); none is pending after
    IAttachment *Al(const std::optional<TBaglantiParametreleri> &p)
    {
        std::unique_lock kilit(Kilit);
        // Parametreler doubles as the sign that Sonuc holds a result: the two are set together and
        // used up together, as a future can be read only once.
        if (!Parametreler)
            return nullptr;
        // An attachment opened for dialect 3 does not serve a request for dialect 1: it is closed
        // and nullptr is returned, so the caller attaches itself.
        const bool ayni = p && *Parametreler == *p;
        Parametreler.reset();
        // Waits for a worker still attaching, with the lock held, so a second caller waits as
        // well.
        IAttachment *a = Sonuc.get();
        // Closing talks to the server and needs none of the shared state, so the lock is dropped
        // first.
        kilit.unlock();
        if (a && !ayni) {
            sessizKapat(a);
            a = nullptr;
        }
        return a;
    }
    ~TOncedenBaglanti() { Al(std::nullopt); }
};

TOncedenBaglanti &oncedenBaglanti()
{
    static TOncedenBaglanti o;
    return o;
}

} // namespace

void TVeritabani::OncedenBaglan(const TVeritabani &ornek)
{
    TOncedenBaglanti &o = oncedenBaglanti();
    // Only one attachment can be pending; an earlier one is waited for and closed before the new
    // one starts.
    o.Al(std::nullopt);
    // The worker gets its own copy, so ornek may change or be destroyed while it runs.
    const TBaglantiParametreleri p = parametreler(ornek);
    if (p.Dosya.trimmed().isEmpty())
        return;
    std::lock_guard kilit(o.Kilit);
    o.Parametreler = p;
    // The async policy forces a thread; a deferred call would attach only when Al reads the
    // result, and nothing would be gained.
    o.Sonuc = std::async(std::launch::async, [p]() -> IAttachment * {
        try {
            return baglan(p);
        } catch (...) {
            return nullptr;
        }
    });
}

void TVeritabani::OncedenAcilaniKapat()
{
    oncedenBaglanti().Al(std::nullopt);
}

// Copies what to connect with, not the attachment. A connection already open keeps running with
// its old values until the next Connect.
void TVeritabani::BaglantiBilgileriniAl(const TVeritabani &kaynak)
{
    DatabaseName = kaynak.DatabaseName;
    KullaniciAdi = kaynak.KullaniciAdi;
    Sifre = kaynak.Sifre;
    Rol = kaynak.Rol;
    SQLDialect = kaynak.SQLDialect;
    TetikleyicilerKapali = kaynak.TetikleyicilerKapali;
}

void TVeritabani::Connect()
{
    if (fAttachment)
        return;
    if (DatabaseName.trimmed().isEmpty())
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı dosya adı belirtilmedi."));
    const TBaglantiParametreleri p = parametreler(*this);
    // Empties the slot even when the parameters differ, and may wait for a worker that has not
    // finished.
    IAttachment *a = oncedenBaglanti().Al(p);
    if (a)
        devralinanSayisi.fetch_add(1, std::memory_order_relaxed);
    fAttachment = a ? a : baglan(p);
    // Counts takeovers as well, so devralinanSayisi is a part of this number. An attachment opened
    // ahead but never used is in neither.
    baglantiSayisi.fetch_add(1, std::memory_order_relaxed);
    qCDebug(lcDatabase) << "bağlandı:" << DatabaseName;
}

void TVeritabani::Disconnect()
{
    if (!fAttachment)
        return;
    // closing on purpose: a dead attachment met here asks nobody
    const bool arayuz = arayuzIsParcacigi();
    // Optional because only the user-interface thread may touch the flag; other threads never
    // start loss handling anyway.
    std::optional<TKayipKorumasi> koruma;
    if (arayuz)
        koruma.emplace();
    // fAttachment is already null when detach runs, so the object counts as closed even if that
    // fails and the error is passed on.
    IAttachment *a = kapanisaHazirla();
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) { a->detach(st); });
    } catch (const TVeritabaniHatasi &) {
        a->release();
        throw;
    }
}

// Deletes the database itself, not just the connection. Unlike Disconnect it throws when nothing
// is open, since a silent return would look like a finished drop.
void TVeritabani::VeritabaniniKaldir()
{
    if (!fAttachment)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    IAttachment *a = kapanisaHazirla();
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) { a->dropDatabase(st); });
    } catch (const TVeritabaniHatasi &) {
        a->release();
        throw;
    }
}

// Ends the transactions and hands the attachment over: from here on the caller must detach, drop
// or release it. Transactions go first because Firebird refuses to detach while one is active.
IAttachment *TVeritabani::kapanisaHazirla()
{
    // Open transactions are rolled back first; their work was not committed.
    for (TTransaction *t : std::as_const(fTransactionlar)) {
        if (t->Active()) {
            try {
                t->Rollback();
            } catch (const TVeritabaniHatasi &) {
                // One failed rollback must not keep the others open, so this one is just let go.
                t->Birak();
            }
        }
    }
    IAttachment *a = fAttachment;
    fAttachment = nullptr;
    return a;
}

// Runs a statement without parameters or result rows. It starts the transaction if needed but does
// not commit, which is left to the caller; the transaction has to belong to this connection.
void TVeritabani::Calistir(const QString &sql, TTransaction *transaction)
{
    if (!fAttachment)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QByteArray metin = sql.toUtf8();
    ITransaction *t = transaction->Handle();
    fbic::komutSay();
    fbic::cagir([&](ThrowStatusWrapper *st) {
        // Length 0 tells Firebird that the text ends at its null byte, which QByteArray supplies.
        fAttachment->execute(st, t, 0, metin.constData(), unsigned(SQLDialect), nullptr, nullptr, nullptr, nullptr);
    });
}

// Falls back to 3 when closed, when the query fails, or when the answer is not the expected item.
int TVeritabani::VeritabaniDialect()
{
    if (!fAttachment)
        return 3;
    try {
        const unsigned char istek[] = {isc_info_db_sql_dialect, isc_info_end};
        unsigned char cevap[32] = {};
        fbic::cagir(
            [&](ThrowStatusWrapper *st) { fAttachment->getInfo(st, sizeof(istek), istek, sizeof(cevap), cevap); });
        // item, two-byte little-endian length, value
        if (cevap[0] == isc_info_db_sql_dialect) {
            // For an answer of item, 1, 0, 3 the length is 1 and the only value byte gives d = 3.
            const int n = cevap[1] | (cevap[2] << 8);
            int d = 0;
            // At most four bytes are taken, which fit an int and stay inside cevap whatever length
            // is reported.
            for (int i = 0; i < n && i < 4; ++i)
                d |= cevap[3 + i] << (8 * i);
            return d > 0 ? d : 3;
        }
    } catch (const TVeritabaniHatasi &) {
    }
    return 3;
}

// Creates the database and detaches again; the caller opens it with a separate Connect.
void TVeritabani::VeritabaniOlustur(const QString &yol, const QString &kullanici, const QString &sifre, int sayfaBoyutu,
                                    const QString &karakterSeti, int dialect)
{
    IAttachment *a = fbic::cagir([&](ThrowStatusWrapper *st) {
        IXpbBuilder *dpb = fbic::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        try {
            dpb->insertString(st, isc_dpb_user_name, kullanici.toUtf8().constData());
            if (!sifre.isEmpty())
                dpb->insertString(st, isc_dpb_password, sifre.toUtf8().constData());
            dpb->insertInt(st, isc_dpb_page_size, sayfaBoyutu);
            dpb->insertInt(st, isc_dpb_sql_dialect, dialect);
            dpb->insertString(st, isc_dpb_set_db_charset, karakterSeti.toUtf8().constData());
            dpb->insertString(st, isc_dpb_lc_ctype, "UTF8");
            const QByteArray ad = yol.toUtf8();
            IAttachment *a =
                fbic::provider()->createDatabase(st, ad.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
            dpb->dispose();
            return a;
        } catch (...) {
            dpb->dispose();
            throw;
        }
    });
    baglantiSayisi.fetch_add(1, std::memory_order_relaxed);
    fbic::cagir([&](ThrowStatusWrapper *st) { a->detach(st); });
    // the engine makes its files readable by its group as well
    if (!UzakVeritabaniMi(yol))
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
}

// The four values are loaded one after another, so under concurrent work they need not belong to
// the same instant.
TVeritabani::TSayaclar TVeritabani::Sayaclar()
{
    return {baglantiSayisi.load(std::memory_order_relaxed), komutSayisi.load(std::memory_order_relaxed),
            commitSayisi.load(std::memory_order_relaxed), devralinanSayisi.load(std::memory_order_relaxed)};
}

void TVeritabani::SayaclariSifirla()
{
    baglantiSayisi.store(0, std::memory_order_relaxed);
    komutSayisi.store(0, std::memory_order_relaxed);
    commitSayisi.store(0, std::memory_order_relaxed);
    devralinanSayisi.store(0, std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------------------------------------------

bool TVeritabani::Canli()
{
    // Asks the server through a ping, so it costs a round trip; a set fAttachment alone does not
    // prove that the other end still answers.
    if (!fAttachment)
        return false;
    try {
        fbic::cagir([&](ThrowStatusWrapper *st) { fAttachment->ping(st); });
        return true;
    } catch (const TVeritabaniHatasi &) {
        return false;
    }
}

// Makes no server call: the transactions are released instead of rolled back, and before the
// attachment they belong to.
void TVeritabani::olduBirak()
{
    for (TTransaction *t : std::as_const(fTransactionlar))
        t->Birak();
    if (!fAttachment)
        return;
    IAttachment *a = fAttachment;
    fAttachment = nullptr;
    a->release();
}

bool TVeritabani::BaglantiKaybiniIsle(const TVeritabaniHatasi &hata)
{
    // Set before the ping below, whose own connection error would otherwise start this handling
    // again.
    TKayipKorumasi koruma;
    // The ping comes last because it is the costly test. False means the loss was not this
    // connection's or nobody wants to decide; true means it was handled, even if it stays closed.
    if (!OnLostConnect || !fAttachment || Canli())
        return false;
    qCWarning(lcDatabase) << "veritabanı bağlantısı koptu:" << DatabaseName;
    // nothing can be done on the dead attachment any more; statements met while the user is asked find the
    // connection closed
    olduBirak();
    // Closing is the default, and a callback that throws ends in the same decision.
    TBaglantiKaybiKarari karar = bkkBaglantiyiKapat;
    try {
        karar = OnLostConnect(*this, hata);
    } catch (...) {
        karar = bkkBaglantiyiKapat;
    }
    if (karar == bkkYenidenBaglan)
        yenidenBaglan(hata);
    return true;
}

// Repeats wait, attempt and question until the connection is open or the callback declines.
// Without OnErrorRestoreConnect there is a single attempt.
bool TVeritabani::yenidenBaglan(const TVeritabaniHatasi &hata)
{
    // Starts with the error that revealed the loss, then holds the latest failed attempt's, so the
    // callback is shown the current reason.
    TVeritabaniHatasi sonHata = hata;
    for (;;) {
        // The pause precedes the first attempt too; zero or less skips it.
        if (YenidenBaglanmaAraligi > 0) {
            if (QCoreApplication::instance()) {
                // the screens are repainted meanwhile, but nobody can type or click
                QEventLoop bekle;
                QTimer::singleShot(YenidenBaglanmaAraligi, &bekle, &QEventLoop::quit);
                bekle.exec(QEventLoop::ExcludeUserInputEvents);
            } else {
                QThread::msleep(unsigned(YenidenBaglanmaAraligi));
            }
        }
        // Code run from the event loop may have called Connect. That repair is neither counted in
        // fOnarimSayisi nor announced through OnAfterRestoreConnect.
        if (fAttachment)
            return true; // someone reopened it meanwhile
        try {
            Connect();
        } catch (const TVeritabaniHatasi &e) {
            sonHata = e;
        }
        if (fAttachment) {
            ++fOnarimSayisi;
            qCInfo(lcDatabase) << "veritabanı bağlantısı onarıldı:" << DatabaseName;
            if (OnAfterRestoreConnect)
                OnAfterRestoreConnect(*this);
            return true;
        }
        bool devam = false;
        try {
            devam = OnErrorRestoreConnect && OnErrorRestoreConnect(*this, sonHata);
        } catch (...) {
            devam = false;
        }
        if (!devam)
            return false;
    }
}

// Firebird stores the forced-write setting in the database when an attachment asks for it, so
// attaching and detaching is all it takes, and later connections find it in effect.
void ZorunluYazmaAyarla(const QString &dosya, const QString &kullanici, const QString &sifre, bool acik)
{
    fbic::cagir([&](ThrowStatusWrapper *st) {
        IXpbBuilder *dpb = fbic::util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        try {
            dpb->insertString(st, isc_dpb_user_name, kullanici.toUtf8().constData());
            if (!sifre.isEmpty())
                dpb->insertString(st, isc_dpb_password, sifre.toUtf8().constData());
            dpb->insertInt(st, isc_dpb_force_write, acik ? 1 : 0);
            const QByteArray ad = dosya.toUtf8();
            IAttachment *a =
                fbic::provider()->attachDatabase(st, ad.constData(), dpb->getBufferLength(st), dpb->getBuffer(st));
            dpb->dispose();
            // Tells the handler below that the builder is gone; a failing detach would otherwise
            // dispose it twice.
            dpb = nullptr;
            a->detach(st);
        } catch (...) {
            if (dpb)
                dpb->dispose();
            throw;
        }
    });
    baglantiSayisi.fetch_add(1, std::memory_order_relaxed);
}
