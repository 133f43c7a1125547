#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Firebird {
class IAttachment;
class ITransaction;
} // namespace Firebird

class TVeritabani;
class TVeritabaniHatasi;

// One Firebird transaction. Its parameters are the words of a transaction parameter block, as the
// connection settings give them ("read", "write", "nowait", "wait", "rec_version", "no_rec_version",
// "read_committed", "concurrency", "consistency"). It starts itself on first use.
// A short write transaction of its own: write, no wait, read committed (record versions).
QStringList KisaYazmaParametreleri();
// A read of its own: read only, read committed (record versions).
QStringList KisaOkumaParametreleri();

class TTransaction
{
public:
    explicit TTransaction(TVeritabani *veritabani, QStringList parametreler = {});
    ~TTransaction();
    TTransaction(const TTransaction &) = delete;
    TTransaction &operator=(const TTransaction &) = delete;

    TVeritabani *Veritabani() const { return fVeritabani; }
    void SetVeritabani(TVeritabani *v);
    const QStringList &Parametreler() const { return fParametreler; }
    void SetParametreler(const QStringList &p) { fParametreler = p; }

    bool Active() const { return fHandle != nullptr; }
    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    // After a failure: rolls back when active; a failing rollback is swallowed, the first failure is what counts.
    void SessizGeriAl() noexcept;

    // Starts the transaction when it is not active.
    Firebird::ITransaction *Handle();

private:
    friend class TVeritabani;
    void Birak() noexcept; // drop the handle without a round trip (the attachment is going away)

    TVeritabani *fVeritabani;
    QStringList fParametreler;
    Firebird::ITransaction *fHandle = nullptr;
};

// One attachment to a database: a plain path opens the file with the embedded engine, "host:/path" or
// "host/port:/path" attaches to a server. The connection character set is UTF8 so that texts round-trip.
class TVeritabani
{
public:
    TVeritabani();
    ~TVeritabani();
    TVeritabani(const TVeritabani &) = delete;
    TVeritabani &operator=(const TVeritabani &) = delete;

    QString DatabaseName;
    QString KullaniciAdi = QStringLiteral("SYSDBA");
    QString Sifre;
    QString Rol;
    int SQLDialect = 3;
    // Attaches without running the database's own triggers (on connect, on transaction, DDL): a file brought from
    // outside runs none of its code by being opened. The engine grants it to the file's owner and SYSDBA only (the
    // embedded engine by the user name); another user's attachment is refused.
    bool TetikleyicilerKapali = false;

    void Connect();
    void Disconnect();
    // What Connect attaches with (file, user, password, role, dialect, triggers), taken from another connection:
    // a second attachment to the same database as that one.
    void BaglantiBilgileriniAl(const TVeritabani &kaynak);
    // The start's attachment opened ahead: a worker attaches with ornek's parameters while the windows are built,
    // and the next Connect of any connection takes it over when its parameters are the same, else closes it unused
    // before attaching its own; so it never stands beside the program's connections. OncedenAcilaniKapat closes
    // one nobody took (and waits for its worker).
    static void OncedenBaglan(const TVeritabani &ornek);
    static void OncedenAcilaniKapat();
    bool Connected() const { return fAttachment != nullptr; }
    // Deletes the attached database, file and all; the connection is closed either way.
    void VeritabaniniKaldir();

    // The read transaction (read, nowait, rec_version, read_committed) and the one write transaction that all
    // writers share (write, nowait, rec_version, read_committed).
    TTransaction *DefaultTransaction() { return fOkuma.get(); }
    TTransaction *DefaultUpdateTransaction() { return fYazma.get(); }

    // Names of the user tables (system tables left out), as the server stores them.
    QStringList TabloAdlari();
    // The SQL dialect of the attached database; 3 when it cannot be read.
    int VeritabaniDialect();

    // Creates a new database file. The password travels in the parameter block only. A file of this machine is
    // readable by its owner only.
    static void VeritabaniOlustur(const QString &yol, const QString &kullanici, const QString &sifre, int sayfaBoyutu,
                                  const QString &karakterSeti, int dialect);

    Firebird::IAttachment *Attachment() const { return fAttachment; }
    // Runs one statement without parameters or results (DDL and the like) on the given transaction.
    void Calistir(const QString &sql, TTransaction *transaction);

    // ---- Lost connection ----
    // When a statement on the user-interface thread meets this connection broken (the error is of the kind
    // TVeritabaniHatasi::BaglantiKoptu and the attachment no longer answers), the handler decides: close the
    // connection, or wait for it to be restored. Restoring attaches the same database again every
    // YenidenBaglanmaAraligi milliseconds; a failed attempt asks OnErrorRestoreConnect whether to go on (without
    // it, no further attempt), a successful one runs OnAfterRestoreConnect. Either way the transactions of the
    // dead attachment are gone with their uncommitted work (they start afresh on next use), statements prepared
    // on it fail on their next use, and the statement that met the loss raises its error marked silent when the
    // error filter says so. Without OnLostConnect nothing of this happens and the error is raised as it came.
    enum TBaglantiKaybiKarari { bkkBaglantiyiKapat, bkkYenidenBaglan };
    std::function<TBaglantiKaybiKarari(TVeritabani &veritabani, const TVeritabaniHatasi &hata)> OnLostConnect;
    std::function<bool(TVeritabani &veritabani, const TVeritabaniHatasi &hata)> OnErrorRestoreConnect;
    std::function<void(TVeritabani &veritabani)> OnAfterRestoreConnect;
    int YenidenBaglanmaAraligi = 1000;

    // The attachment answers the server's ping; false when not connected.
    bool Canli();
    // The lost-connection handling above for this connection, when it is connected and does not answer; true
    // when it ran. The access layer calls it for every error of that kind.
    bool BaglantiKaybiniIsle(const TVeritabaniHatasi &hata);
    // How many times the connection has been attached again after a loss.
    int OnarimSayisi() const { return fOnarimSayisi; }

    // ---- Counts of the process ----
    // Attachments made (a created file counts as one), statements sent and commits (retaining ones too), by every
    // connection of the process; what the start-up and a creation cost is read from these.
    struct TSayaclar
    {
        qint64 Baglanti = 0;
        qint64 Komut = 0;
        qint64 Commit = 0;
        // attachments a Connect took over from OncedenBaglan (counted among Baglanti as well)
        qint64 Devralinan = 0;
    };
    static TSayaclar Sayaclar();
    static void SayaclariSifirla();

private:
    // Drops the dead attachment and the handles of its transactions without a round trip.
    void olduBirak();
    // Rolls back the open transactions and hands the attachment over, leaving the connection closed.
    Firebird::IAttachment *kapanisaHazirla();
    bool yenidenBaglan(const TVeritabaniHatasi &hata);

    friend class TTransaction;
    void transactionKaydet(TTransaction *t);
    void transactionSil(TTransaction *t);

    Firebird::IAttachment *fAttachment = nullptr;
    std::unique_ptr<TTransaction> fOkuma;
    std::unique_ptr<TTransaction> fYazma;
    QList<TTransaction *> fTransactionlar;
    int fOnarimSayisi = 0;
};
