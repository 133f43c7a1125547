#pragma once

#include "database/CalismaBaglami.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TFirmaMukellefiyetBilgisi;

// One job definition of PEL_OFS_ISTAKIP_TANIMLAR.
struct TIsTanimi
{
    qint32 ID = 0;
    int KonuID = 0;
    QString Aciklama;
    bool OzetRapor = false;
};

// A row of the entry grid: a job and, when stored, its state for the firm and month.
struct TIsTakibiSatiri
{
    qint32 TanimID = 0;
    QString Is;
    int KonuID = 0;
    qint32 ID = 0; // the state row; 0 before the first edit
    int Durum = 0;
    QString Aciklama, SubeKodu, SonKayitEden;
};

// States: 0 "Bekliyor", 1 "Devam Ediyor", 2 "Tamamlandı", 3 "Problem"; the matrix's 4 "Yok" is never stored.
constexpr int kIsDurumuProblem = 3;
constexpr int kIsDurumuYok = 4;
QString IsDurumuAdi(int durum);
// The subjects of the shipped list "IsTakibiKonulari.txt", in its order: code and name.
QList<std::pair<int, QString>> IsTakibiKonulari();
QString IsTakibiKonuAdi(int konu);
// Whether the subject's return is due for the firm in its control month; subject 0 and codes outside 1..18 never.
bool KonuVadeli(const TFirmaMukellefiyetBilgisi &firma, int konu);

// The matrix over the firms of a year and month.
struct TIsTakibiMatrisi
{
    struct TBant
    {
        int KonuID = 0;
        QString Baslik;
        QList<TIsTanimi> Isler;
    };
    struct TSatir
    {
        QString FirmaKodu, FirmaAdi;
        // by job ID: the state (4 "Yok" when the band's subject is not due) and the note
        QMap<qint32, int> Durumlar;
        QMap<qint32, QString> Aciklamalar;
    };
    QList<TBant> Bantlar;
    QList<TSatir> Satirlar;
};

// Job tracking, office-wide definitions and per firm, year and month states. A database failure raises
// TVeritabaniHatasi.
class TIsTakibi
{
public:
    explicit TIsTakibi(TCalismaBaglami baglam);

    QList<TIsTanimi> Tanimlar() const;
    // Refused with the message when the text is empty; empty on success.
    QString TanimKaydet(TIsTanimi &t);
    void TanimSil(qint32 id);

    // The entry grid of a firm: every job (of one subject when konuID is 0 or more) with its stored states of the
    // firm, year, month and branch (conditions for the given values only), the jobs of subjects not due that month
    // removed when the firm has an obligation entry. An empty firm code or branch is not a condition.
    QList<TIsTakibiSatiri> Giris(const QString &firmaKodu, int yil, int konuID, const QString &subeKodu,
                                 int donem) const;
    // Stores an edit of the state or the note: the first edit creates the state row, later ones update it (the row's
    // ID is set); a state other than "Problem" clears the note; the writer is the user's full name.
    void Yaz(TIsTakibiSatiri &s, const QString &firmaKodu, int yil, int donem, const QString &subeKodu,
             const QString &kullaniciAdi);

    // The matrix: one band per subject due for some firm (or the one subject given, -1 for all), two columns per
    // job of it (summary jobs only with ozet), a row per firm with a band's subject due, "Yok" where it is not, the
    // stored states (a branch's in its firm's row) over them.
    TIsTakibiMatrisi Matris(int yil, int donem, int konuID, bool ozet) const;

private:
    TCalismaBaglami fBaglam;
};
