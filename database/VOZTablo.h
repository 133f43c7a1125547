#pragma once

#include "database/FbSorgu.h"
#include "database/GridSatirlari.h"
#include "database/Kriterler.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class VOZVelnaField;

// One join as the caller writes it. TabloAdi may carry " AS alias"; an empty Yontem means LEFT.
struct TJoin
{
    QString TabloAdi;
    QString EslesmeAlani; // the field of the joined table that is matched
    QString AnahtarAlan;  // the field of the main table it is matched with; may be qualified
    QString VeriAlani;    // the field of the joined table that a bound grid shows
    QString OzelKosul;    // extra ON text
    QString Yontem;       // LEFT, INNER ...
};

class TJoinclass : public TJoin
{
public:
    TJoinclass() = default;
    explicit TJoinclass(const TJoin &j) : TJoin(j) {}
    bool Onay = false;
};

// The alias of a joined table: the text after " AS ", or the whole table text.
QString JoinTakmaAdi(const QString &tabloAdi);

// The user code the content-rights join falls back to when nobody is logged in (not the administrator).
extern const QString IcerikYetkisiYedekKullaniciKodu;

// The table data set every screen reads and edits through. Open composes the SELECT from the table, fields,
// criteria, joins, content rights, firm and year, paging and extra lines, opens it through its query runner, and
// tells the data set how to edit the table: the key found in the catalogue (else ID), the generator
// <table>_<key>_AI taken on a new row, modify statements written from the table and key.
class VOZTablo : public QObject, public TVeriKumesi
{
    Q_OBJECT
public:
    // Without a schema component the default one (VarsayilanVeriTasarimi) is used.
    explicit VOZTablo(QObject *owner = nullptr, TVeriTAsarimi *tasarim = nullptr);
    ~VOZTablo() override;

    TVeriTAsarimi *Tasarim() const { return fTasarim; }
    // While the data set is closed its database becomes the component's default database (or the default
    // component's), with that database's default transaction and update transaction.
    void SetTasarim(TVeriTAsarimi *tasarim);
    TBooleanTipi BooleanTipi() const;

    // Composes and opens the statement. yil < 0 means no YIL condition, an empty firmaKodu no FIRMA_KODU
    // condition. True when the data set is open afterwards. Errors never leave: they go to HataMesaji and, unless
    // HataMesajiVerme is set, to the message hook.
    bool Open(const QString &tabloAdi, const QStringList &alanlar = {}, const QList<TTabloKriteri> &kriterler = {},
              const QString &firmaKodu = QString(), int yil = -1, bool silinmeyenKayitlar = false,
              bool sadeceSQLOlustur = false, bool threadKullan = false);
    // Reopens the statement as it stands.
    void Open() { TVeriKumesi::Open(); }
    // Closes the data set and frees the query runner; the next Open makes a new one. Value holders stay and
    // read their memory copies.
    void Close();

    void KriterEkle(const TTabloKriteri &kriter);
    TTabloKritericlass *KriterBul(const QString &alanAdi, const QString &parametreAdi) const;
    void KriterleriTemizle();
    int KriterCount() const { return int(fKriterler.size()); }

    void JoinEkle(const TJoin &join);
    void Join(bool sutunGorunur, const QString &anahtarAlan, const QString &tabloAdi, const QString &eslestirilenAlan,
              const QString &veriAlani, const QString &ozelKosul = QString(), const QString &yontem = QString());
    void JoinleriTemizle();
    int JoinCount() const { return int(fJoinler.size()); }
    const TJoinclass *JoinItem(int i) const { return fJoinler.at(size_t(i)).get(); }

    // A computed field for the runner (nothing before the first Open).
    void OzelAlanEkle(const QString &alanAdi, const QString &asAlanAdi, bool kosul = true);

    // On the data set's update transaction (the default update transaction of the default schema's database
    // when it has none).
    void Commit();
    void CommitRetaining();
    void RollBack();
    void RollBackRetaining();

    int KayitSayisi() const { return RecordCount(); }
    int KayitNo() const { return RecNo(); }
    void SetKayitNo(int n) { SetRecNo(n); }
    // The number (from 1) of the first fetched row whose field equals the value, without moving; -1 when none.
    int FindRecord(const QString &alanAdi, const QVariant &deger) const;
    // Every row, on the worker thread when Thread is set or the worker counter is up.
    void FetchAll();

    // Value holders (created on first ask, names upper-cased a to z) and the memory copies of every field.
    VOZVelnaField &FieldByName2(const QString &alanAdi);
    void VeriAlanlariniHafizayaAl();

    // A bound grid: from then on Open asks for the key, the fields of the grid's columns and the joins' fields,
    // and fills the grid after every successful open (the row event's errors leave Open).
    void GridBagla(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc = {});
    TGridGorunumu *GridView() const { return fGridView; }
    // The focused grid record again from the current row; the row event's errors are ignored.
    void GridDuzelt(TGridGorunumu *GridView, const TGridSatiriDoldurProc &GridSatirProc = {});

    const QString &TabloAdi() const { return fTabloAdi; }
    TSorguCalistir *SorguCalistir() const { return fSorguCalistir.get(); }
    bool OncekiGrideDevam() const { return fSorguCalistir && fSorguCalistir->OncekiGrideDevam; }
    void SetOncekiGrideDevam(bool d)
    {
        if (fSorguCalistir)
            fSorguCalistir->OncekiGrideDevam = d;
    }
    TSQLSkip &Skip() { return fSkip; }
    // Lines put after the WHERE part (ORDER BY, GROUP BY, HAVING). They are checked before they are sent: no
    // statement separator or comment outside quotes, quotes and brackets balanced; the names of an ORDER BY must
    // be fields of the table (when the schema knows it) or names of the field list, and are written as
    // identifiers (upper case, quoted where Firebird needs it).
    QStringList &IlaveSQL() { return fIlaveSQL; }
    std::function<void(VOZTablo *)> OnInternalOpen;
    quint16 YetkiIcerikTipi = 0;
    bool CiftKayitlariTemizle = false;
    bool SerbestSQL = false;
    bool KayitSayisiCekilsin = false;
    int CekilenKayitSayisi() const { return fKayitSayisi; }
    bool Thread = false;
    TTransactionTipi TransactionTipi = ttVarsayilan;

    bool HataMesajiVerme = false;
    QString HataMesaji;

    // True while the worker thread fills the rows; nothing may read them then.
    bool Mesgul() const { return fMesgul; }

Q_SIGNALS:
    void Acildi();
    void Kapandi();
    void SatirEklendi(int satir); // a new unposted row (Insert, Append)
    void SatirDegisti(int satir); // a value of the edited row, or the row after a refresh
    void Kaydedildi(int satir);   // posted
    void Silindi(int satir);      // deleted, or an unposted new row cancelled
    void SatirlarGeldi(int ilk, int son);

protected:
    void kumeOlayi(TKumeOlayi olay, int satir, int son) override;

private:
    bool ac(const QString &tabloAdi, const QStringList &alanlar, const QList<TTabloKriteri> &kriterler,
            const QString &firmaKodu, int yil, bool silinmeyenKayitlar, bool sadeceSQLOlustur, bool threadKullan);
    void icerikYetkisiEkle(const QString &tablo);
    QStringList ilaveSQLKontrol() const;
    void hataBildir(const QString &mesaj);
    TTransaction *commitTransaction() const;
    TVeriTAsarimi *etkinTasarim() const;
    void mesgulCalistir(const std::function<void()> &f);

    std::unique_ptr<TSorguCalistir> fSorguCalistir;
    QString fTabloAdi;
    QStringList fIlaveSQL;
    std::vector<std::unique_ptr<TTabloKritericlass>> fKriterler;
    std::vector<std::unique_ptr<TJoinclass>> fJoinler;
    QPointer<TGridGorunumu> fGridView;
    TGridSatiriDoldurProc fGridSatiriDoldurProc;
    TSQLSkip fSkip;
    std::vector<std::unique_ptr<VOZVelnaField>> fVelnaFieldList;
    TVeriTAsarimi *fTasarim = nullptr;
    int fKayitSayisi = 0;
    bool fMesgul = false;
    bool fBekleyenAcilis = false;
};
