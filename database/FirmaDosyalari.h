#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QtGlobal>

#include <functional>

class QIODevice;

// Firm files: small files of a firm and year, of a user or of the whole data folder kept as named blobs in
// GNL_FIRMA_DOSYALARI, so that every workstation sees the same ones. Names and folders are stored and searched
// lower-cased (letters A to Z only), a folder without its trailing backslash. An empty FirmaKodu means no firm
// condition and a Yil below 0 no year condition; an empty Klasor or KullaniciKodu means any folder or user.
// Errors while opening the table reach the caller; the last step's errors give false.

// Stores the whole content of Akis. Saving an existing name edits its row in place.
bool FirmaDosyasiKaydet(const QString &DosyaAdi, QIODevice *Akis, const QString &Klasor, const QString &Aciklama,
                        qint32 Yil, const QString &FirmaKodu, const QString &KullaniciKodu);
// Replaces the content of Akis (a QBuffer or a file) with the firm file's bytes; true when found and read.
bool FirmaDosyasiOku(const QString &DosyaAdi, QIODevice *Akis, const QString &Klasor, qint32 Yil,
                     const QString &FirmaKodu, const QString &KullaniciKodu);
// The description of the firm file with exactly that folder and user (empty ones match files stored without);
// empty when not found.
QString FirmaDosyasiAciklamasi(const QString &DosyaAdi, const QString &Klasor, qint32 Yil, const QString &FirmaKodu,
                               const QString &KullaniciKodu);

// A grid view's layout as a firm file of no user. The view writes (or reads) its layout through the function
// given; false when none is given or a step fails.
using TGridDuzeniIslevi = std::function<bool(QIODevice &)>;
bool GridAyarlariniKaydet(const TGridDuzeniIslevi &View, const QString &DosyaAdi, const QString &Klasor, qint32 Yil,
                          const QString &FirmaKodu);
bool GridAyarlariniYukle(const TGridDuzeniIslevi &View, const QString &DosyaAdi, const QString &Klasor, qint32 Yil,
                         const QString &FirmaKodu);

// An in-memory INI file: [section] lines and name=value lines, kept in their order.
class TMemIniFile
{
public:
    TMemIniFile() = default;
    virtual ~TMemIniFile() = default;

    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    qint32 ReadInteger(const QString &Section, const QString &Ident, qint32 Default) const;
    bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;
    double ReadFloat(const QString &Section, const QString &Ident, double Default) const;
    QDate ReadDate(const QString &Section, const QString &Ident, const QDate &Default) const;
    QDateTime ReadDateTime(const QString &Section, const QString &Ident, const QDateTime &Default) const;
    QByteArray ReadBinaryStream(const QString &Section, const QString &Ident) const;

    virtual void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    virtual void WriteInteger(const QString &Section, const QString &Ident, qint32 Value);
    virtual void WriteBool(const QString &Section, const QString &Ident, bool Value);
    virtual void WriteBinaryStream(const QString &Section, const QString &Ident, const QByteArray &Value);
    virtual void WriteDate(const QString &Section, const QString &Ident, const QDate &Value);
    virtual void WriteDateTime(const QString &Section, const QString &Ident, const QDateTime &Value);
    virtual void WriteFloat(const QString &Section, const QString &Ident, double Value);
    virtual void WriteTime(const QString &Section, const QString &Ident, const QTime &Value);

    bool SectionExists(const QString &Section) const;
    bool ValueExists(const QString &Section, const QString &Ident) const;
    QStringList Sections() const;
    QStringList Keys(const QString &Section) const;
    void EraseSection(const QString &Section);
    void DeleteKey(const QString &Section, const QString &Ident);

    // The whole file as lines, and loading it from lines (replacing what was there).
    QStringList GetStrings() const;
    void SetStrings(const QStringList &satirlar);

private:
    struct TBolum
    {
        QString Ad;
        QList<std::pair<QString, QString>> Degerler;
    };
    TBolum *bolum(const QString &ad);
    const TBolum *bolum(const QString &ad) const;
    QList<TBolum> fBolumler;
};

// An INI file stored as a firm file of no user: loaded on creation, saved back on destruction when a value was
// written since. Deleting keys or sections alone does not save.
class TFDBIni : public TMemIniFile
{
public:
    TFDBIni(const QString &DosyaAdi, const QString &Klasor, const QString &FirmaKodu, qint32 Yil);
    ~TFDBIni() override;

    void WriteString(const QString &Section, const QString &Ident, const QString &Value) override;
    void WriteInteger(const QString &Section, const QString &Ident, qint32 Value) override;
    void WriteBool(const QString &Section, const QString &Ident, bool Value) override;
    void WriteBinaryStream(const QString &Section, const QString &Ident, const QByteArray &Value) override;
    void WriteDate(const QString &Section, const QString &Ident, const QDate &Value) override;
    void WriteDateTime(const QString &Section, const QString &Ident, const QDateTime &Value) override;
    void WriteFloat(const QString &Section, const QString &Ident, double Value) override;
    void WriteTime(const QString &Section, const QString &Ident, const QTime &Value) override;

    bool KayitEdilecek() const { return fKayitEdilecek; }

private:
    qint32 fYil;
    QString fFirmaKodu;
    QString fKlasor;
    QString fDosyaAdi;
    bool fKayitEdilecek = false;
};

// Reads a document of the document store GNL_DOSYALAR by GUID, kind and type into Akis, and gives its file name
// with the stored extension. False for the empty GUID, no row or no bytes.
bool DosyaGuidIleOku(const QString &DosyaTuru, quint8 Tip, const QUuid &Guid, QString &DosyaAdi, QIODevice *Akis);
