#pragma once

#include "database/CalismaBaglami.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

// One row of PEL_OFS_GOREVLER. Ids of the reference lists are 0 for none.
struct TGorev
{
    qint32 ID = 0;
    int IslemTuru = 0;
    QString Konu;
    qint32 GorevTuruID = 0;
    int Oncelik = 2;
    qint32 Durum = 0;
    qint32 Yetkili = 0;
    QString Aciklama; // GOREV
    QString DurumAciklamasi;
    qint32 OlusturmaKullanici = 0;
    QDateTime OlusturmaZaman;
    QDateTime Baslangic, Bitis; // actual; in the quick list Baslangic is the due date
    QDateTime TahminiBaslangic;
    int TahminiSure = 0; // hours; 0 "Belirsiz"
    QString TalepEden;   // the client firm's code
    QUuid Guid;
    // filled by the list
    QString YetkiliAdi, TurAdi, TalepEdenAdi;
};

// Where a task's reminder shows in the agenda.
struct TGorevHatirlatmasi
{
    // empty: "Ajanda'da Görünmesin"; "Kişisel Takvim" or a calendar group's name
    QString Takvim;
    bool Hatirlat = false;
    int Dakika = 0;
};

struct TGorevHareketi
{
    qint32 ID = 0;
    qint32 GorevID = 0;
    qint32 EylemID = 0; // DURUM_ID
    qint32 Yetkili = 0;
    QString Aciklama;
    QDateTime Zaman, OlusturmaZamani;
    QString YazanAdi;
};

extern const QString kAjandadaGorunmesin; // "Ajanda'da Görünmesin"

// A task is finished when its end is set and later than 30.12.1899 (the empty date of older rows).
bool GorevBitti(const QDateTime &bitis);
// The texts of the pick lists: priorities, estimated durations (hours), reminder leads (minutes).
QList<std::pair<int, QString>> GorevOncelikleri();
QList<std::pair<int, QString>> GorevSureleri();
QList<std::pair<int, QString>> HatirlatmaSureleri();
// The subject after a type change: a typed subject stays; a blank one takes the type's default.
QString TurDegisinceKonu(const QString &konu, const QString &turunVarsayilanKonusu);

// The tasks, their movements and their agenda reminders, office-wide (no firm or year). A save writes the task,
// its reminder row and the change counter in one transaction; a delete takes the task's movements, reminder and
// attachments with it. A database failure raises TVeritabaniHatasi and leaves the stored rows as they were.
class TGorevler
{
public:
    explicit TGorevler(TCalismaBaglami baglam);

    std::optional<TGorev> Oku(qint32 id) const;
    // The task's reminder as its agenda row has it (REF_NO = the task's ID); "Ajanda'da Görünmesin" without one.
    TGorevHatirlatmasi Hatirlatmasi(qint32 id) const;
    // Why the task cannot be saved ("Görev Türü" is required); empty when it can.
    static QString Eksik(const TGorev &g);
    // Saves the task (a new one gets the creator, the time and kind 0) and keeps its reminder: with a calendar and
    // a planned start a row of the reminder (lead -1 unless "Hatırlat", end = start + the estimated hours), else no
    // row. Refused with the text of Eksik, writing nothing.
    QString Kaydet(TGorev &g, const TGorevHatirlatmasi &h);
    void Sil(qint32 id);

    // The list: every task with its type, responsible user and requester's list name of the year.
    QList<TGorev> Liste(int yil) const;
    // The distinct subjects of the tasks, then the article titles (only those of the group when one is given).
    QStringList KonuListesi(const QString &makaleGrubu = QString()) const;
    // The type's default article group and subject; nullopt when there is no such type.
    std::optional<std::pair<QString, QString>> TurVarsayilanlari(qint32 turID) const;

    // The users to pick the responsible one from: ID and name.
    QList<std::pair<qint32, QString>> Kullanicilar() const;

    QList<TGorevHareketi> Hareketler(qint32 gorevID) const;
    void HareketKaydet(TGorevHareketi &h);
    void HareketSil(qint32 id);

    // The quick list of a firm: waiting (no end, or 30.12.1899) or finished tasks by ID.
    QList<TGorev> FirmaGorevleri(const QString &firmaKodu, bool bitenler) const;
    qint32 HizliEkle(const QString &firmaKodu, const QString &konu, const QDateTime &vade);
    void BittiYaz(qint32 id, bool bitti);
    void KonuYaz(qint32 id, const QString &konu);
    void VadeYaz(qint32 id, const QDateTime &vade);
    void HizliSil(qint32 id);

    // The reference lists: types, actions and states, ordered by SIRA and name.
    struct TOge
    {
        qint32 ID = 0;
        QString Adi;
        int SimgeNo = -1;
        int Sira = 0;
        QString VarsayilanMakaleGrubu, VarsayilanKonu; // types only
    };
    enum TListe { glTurler, glEylemler, glDurumlar };
    QList<TOge> ReferansListesi(TListe liste) const;
    void ReferansKaydet(TListe liste, TOge &o);
    void ReferansSil(TListe liste, qint32 id);

private:
    void calistir(const QString &sql, const QList<std::pair<QString, QVariant>> &degerler);
    TCalismaBaglami fBaglam;
};
