// The least a Qt program of this database does at its start, the start-up benchmark's baseline: a QApplication, a
// window shown, the database attached over the bare Firebird interface and one SELECT, with none of the program's
// libraries loaded. bench_baslangic runs it as a process of its own:
//   baslangic_duz_pencere <database> [<file copied to the database first>]
// It prints the attachments and statements it made and the data version it read.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <firebird/Interface.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const QString veri = QString::fromLocal8Bit(argv[1]);
    if (argc == 3) {
        if (!QDir().mkpath(QFileInfo(veri).path()) || !QFile::copy(QString::fromLocal8Bit(argv[2]), veri))
            return 1;
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner);
    }
    QWidget pencere;
    pencere.show();

    using namespace Firebird;
    IMaster *master = fb_get_master_interface();
    IStatus *durum = master->getStatus();
    ThrowStatusWrapper st(durum);
    long long surum = -1;
    try {
        IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        const QByteArray ad = veri.toUtf8();
        IProvider *saglayici = master->getDispatcher();
        IAttachment *a = saglayici->attachDatabase(&st, ad.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        ITransaction *t = a->startTransaction(&st, 0, nullptr);
        IStatement *ifade = a->prepare(&st, t, 0, "SELECT VERSION FROM DBVERSION", 3, 0);
        IMessageMetadata *m = ifade->getOutputMetadata(&st);
        QByteArray tampon(int(m->getMessageLength(&st)), '\0');
        IResultSet *imlec = ifade->openCursor(&st, t, nullptr, nullptr, m, 0);
        if (imlec->fetchNext(&st, tampon.data()) == IStatus::RESULT_OK &&
            !*reinterpret_cast<const short *>(tampon.constData() + m->getNullOffset(&st, 0))) {
            const char *y = tampon.constData() + m->getOffset(&st, 0);
            switch (m->getType(&st, 0) & ~1u) {
            case SQL_SHORT: {
                qint16 x;
                std::memcpy(&x, y, 2);
                surum = x;
                break;
            }
            case SQL_LONG: {
                qint32 x;
                std::memcpy(&x, y, 4);
                surum = x;
                break;
            }
            case SQL_INT64: {
                qint64 x;
                std::memcpy(&x, y, 8);
                surum = x;
                break;
            }
            default:
                break;
            }
        }
        imlec->close(&st);
        m->release();
        ifade->free(&st);
        t->commit(&st);
        a->detach(&st);
        saglayici->release();
    } catch (const FbException &e) {
        char metin[1024];
        master->getUtilInterface()->formatStatus(metin, sizeof(metin), e.getStatus());
        std::fprintf(stderr, "%s\n", metin);
        durum->dispose();
        return 1;
    }
    durum->dispose();
    QCoreApplication::processEvents();
    std::printf("1 1 %lld\n", surum);
    return 0;
}
