#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class TGib;

// For one filing period: every declaration the client firms owe, whether it was prepared in the program (the
// register PEL_BYN_BEYANNAMELER) and what the tax office says of what it received (PEL_BYN_GIB_EBEYAN, refreshed
// from the tax office). No widgets: the management screen shows the list and runs the downloads.

// States of a row; bdTumu only in the state filter.
enum TBeyanDurumu : qint32 {
    bdTumu = -3,
    bdHazirlanacak = -2,
    bdGonderilecek = -1,
    bdHatali = 0,
    bdOnayBekliyor = 1,
    bdOnaylandi = 2,
    bdIptal = 3
};
// "Hazırlanacak" ... "İptal", "Tümü" for -3; empty for any other value.
QString BeyanDurumuMetni(qint32 Durum);

// The head office's branch code and name.
inline constexpr const char *kMerkezSubeKodu = "MERKEZ";

struct TBeyan
{
    qint32 EBYNID = 0;  // ID of the PEL_BYN_GIB_EBEYAN row; 0 for an expected row
    qint32 BEYANID = 0; // ID of the matching register row; 0 when none
    QString BeyanKodu;
    QString Unvan;
    QString FirmaKodu;
    QString SubeKodu, SubeAdi;
    quint16 SubeNo = 0; // 65535 compares as 0
    qint32 Dilim = 0;
    QString TCKN;
    QString VKN;
    QString VergiDairesiKodu;
    QString BeyannameTuru;
    QString Donem; // "mm/yyyy-mm/yyyy"
    qint32 Durum = bdHazirlanacak;
    quint16 DonemBaslangicAy = 0, DonemBaslangicYil = 0, DonemBitisAy = 0, DonemBitisYil = 0;
    quint16 BeyanGonderimYili = 0, BeyanGonderimAyi = 0;
    bool Byn = false; // the tax office holds a declaration document
    bool Thk = false; // an accrual document exists
    QString BeyanGUID;
    QString BeyannameOID, TahakkukOID;
    bool IhbarnameKesildi = false, MesajVar = false, Onaylanabilir = false;
    bool BynIndirilmis = false, ThkIndirilmis = false;
    bool Eslesti = false; // carries a tax-office record
};
// moved as bytes when the list grows: tens of thousands of rows
Q_DECLARE_TYPEINFO(TBeyan, Q_RELOCATABLE_TYPE);
using TBeyanListesi = QList<TBeyan>;

struct TDonenDonem
{
    quint16 BaslangicAy = 0, BaslangicYil = 0, BitisAy = 0, BitisYil = 0;
    bool operator==(const TDonenDonem &) const = default;
};
using TDonenDonemListesi = QList<TDonenDonem>;

// One progress step; may be empty.
using TBeyanIlerlemesi = std::function<void()>;

// What the screen reads for a build.
struct TBeyanListesiKriterleri
{
    bool CalisilanFirma = false;      // "Çalışılan Firma": the current firm only; else all firms
    QDate DonemBaslangic, DonemBitis; // the filing period
    QString BeyanKodu;                // empty: every code
    QString PaketGUID;                // 10 characters or more: only the rows of that packet
};

// Empties the list and fills it: the expected rows of the firms' obligations for the month of the period's end,
// merged with the tax office's rows and the register's rows of every period they cover (or, in packet mode, only
// the tax office's rows of the packet), then the stored-document flags. Donemler, when given, receives the
// distinct periods. Database errors reach the caller.
void BeyanListesiHazirla(TBeyanListesi &Liste, const TBeyanListesiKriterleri &Kriterler,
                         const TBeyanIlerlemesi &Ilerleme = {}, TDonenDonemListesi *Donemler = nullptr);

struct TGibGuncellemeSonucu
{
    bool Baglandi = false;  // a search was made
    int Bulunan = 0;        // results of the search
    int Guncellenen = 0;    // stored rows rewritten
    int Eklenen = 0;        // rows added
    QStringList Atlananlar; // one line per row the database refused; the others were written
};

// Searches the tax office for the declarations uploaded in the filing period (code trimmed, empty = all; only the
// current firm's when it is not the accountant firm itself) and writes them into PEL_BYN_GIB_EBEYAN: a stored row
// of the same declaration id is rewritten, the rest added, every text cut to its column. Gib: an open connection,
// or null to log in here as the accountant firm (and log out at the end). Sonrasinda, when given, is called with
// the connection before that logout (also after a failed login), for the screen's refresh and downloads.
TGibGuncellemeSonucu GibBeyanlariniGuncelle(TGib *Gib, const QDate &DonemBaslangic, const QDate &DonemBitis,
                                            const QString &BeyanKodu, const TBeyanIlerlemesi &Ilerleme = {},
                                            const std::function<void(TGib *)> &Sonrasinda = {});

struct TAdetler
{
    qint32 Hazirlanacak = 0, Gonderilecek = 0, OnayBekleyen = 0, Onayli = 0, Hatali = 0, Toplam = 0;
    // "%d Hazırlanacak", "%d Gönderilecek", "%d Onay Bekleyen", "%d Onaylı", "%d Hatalı", "TOPLAM %d".
    QString HazirlanacakMetni() const;
    QString GonderilecekMetni() const;
    QString OnayBekleyenMetni() const;
    QString OnayliMetni() const;
    QString HataliMetni() const;
    QString ToplamMetni() const;
};

// Rows in the state, or with Farkli the distinct keys (trimmed code and VKN, or TCKN without a VKN) of those rows;
// bdTumu takes every row.
qint32 DurumAdedi(const TBeyanListesi &Satirlar, qint32 Durum, bool Farkli);
TAdetler AdetleriHesapla(const TBeyanListesi &Satirlar);
