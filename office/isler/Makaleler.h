#pragma once

#include "database/CalismaBaglami.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// One article of GNL_MAKALE.
struct TMakale
{
    qint32 ID = 0;
    int Tip = 0;
    qint32 UstID = -1; // -1 at the top of the tree
    QString Baslik, Etiketler, GrupAdi;
    QByteArray Rtf;
    QString Metin; // MAKALE_TXT, the plain text kept for searching
    QString OlusturanKod, DegistirenKod;
    QDateTime OlusturmaZaman, DegistirmeZaman;
    QUuid Guid;
};

// Who reads: the user and his groups' IDs; with TumHaklar (the holder of the users-and-rights right) no access
// row is asked for.
struct TMakaleOkuyucusu
{
    qint32 KullaniciID = -1;
    QList<qint32> GrupIDleri;
    bool TumHaklar = false;
};

// The knowledge base. Reads go through the content rights of kind 1: an article shows only to a reader with an
// access row (his own or one of his groups') whose effective access is 0. A database failure raises
// TVeritabaniHatasi.
class TBilgiBankasi
{
public:
    TBilgiBankasi(TCalismaBaglami baglam, TMakaleOkuyucusu okuyucu);

    // The tree's rows (ID, kind, parent, title, tags), by title.
    QList<TMakale> Liste() const;
    // The search: terms as AramaIfadesiniAyir gives them ("+word", "-word", a phrase); a positive term must be in
    // the text, the title or the tags, a negative one in none of them; the group, when given, narrows. Every term is
    // compared on the Turkish upper case of both sides. No term: nothing found.
    QList<TMakale> Ara(const QStringList &terimler, const QString &grup = QString()) const;
    std::optional<TMakale> Oku(qint32 id) const;
    // A new article "Yeni Makale" under the parent (-1 at the top); its ID. Its rights come from its parent.
    qint32 Ekle(qint32 ustID, const QString &baslik = QStringLiteral("Yeni Makale"));
    // Writes the document, its plain text, tags and group with the saving user and time (a new one also with its
    // creator and time).
    void Kaydet(TMakale &m);
    void YenidenAdlandir(qint32 id, const QString &baslik);
    void Tasi(qint32 id, qint32 yeniUstID);
    // The articles with their attachments, in one transaction.
    void Sil(const QList<qint32> &idler);
    QStringList Gruplar() const;

private:
    QString erisimKosulu() const;
    TCalismaBaglami fBaglam;
    TMakaleOkuyucusu fOkuyucu;
};
