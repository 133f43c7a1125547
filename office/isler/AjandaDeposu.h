#pragma once

#include "database/CalismaBaglami.h"
#include "office/isler/Ajanda.h"
#include "records/referans/memData.h"

#include <QMap>
#include <functional>

// One occurrence of an event in a range (a recurring event has many, each with its own start).
struct TAjandaOlayi
{
    const TAjandaEtkinligi *Etkinlik = nullptr;
    QDateTime Baslangic, Bitis;
};

// The agenda's rows as the main window keeps them for every screen: all of GNL_AJANDA read at once, the visible
// ones by the user's calendars. The agenda writer of the tasks brackets its writes with BeginUpdate/EndUpdate, and
// the outermost EndUpdate reloads. A reload while one runs does nothing. A database failure raises
// TVeritabaniHatasi; the rows held stay as they were.
class TAjandaDeposu : public TAjandaDepolamasi
{
public:
    explicit TAjandaDeposu(TCalismaBaglami baglam, QStringList takvimGruplari = {});

    const TCalismaBaglami &Baglam() const { return fBaglam; }
    const QStringList &TakvimGruplari() const { return fTakvimGruplari; }
    void SetTakvimGruplari(const QStringList &g) { fTakvimGruplari = g; }

    void BeginUpdate() override;
    void EndUpdate() override;

    void Yenile();
    // The main window's periodic check: reloads when the agenda change counter moved since it was last seen;
    // true when it reloaded.
    bool SayacDegistiyseYenile();
    bool Yukleniyor() const { return fYukleniyor; }
    // How many times the rows were read.
    int YuklemeSayisi() const { return fYuklemeSayisi; }

    const QList<TAjandaEtkinligi> &Etkinlikler() const { return fEtkinlikler; }
    const TAjandaEtkinligi *Bul(qint32 id) const;

    // The agenda page's calendar choice while it is the active screen; unset or empty: the personal and group rule.
    std::function<QString()> GecerliGrup;
    bool Gorunur(const TAjandaEtkinligi &e) const;
    // The visible occurrences that overlap [bas, bit), by start.
    QList<TAjandaOlayi> Aralik(const QDateTime &bas, const QDateTime &bit) const;

    // Inserts (ID 0) or updates the event, raises the agenda change counter and reloads; the ID is set. An event
    // edited from a task reminder stays as an event of its own (RefNo 0).
    void Kaydet(TAjandaEtkinligi &e);
    void Sil(const QList<qint32> &idler);

    // Called after every reload, on the thread that reloaded.
    int DinleyiciEkle(std::function<void()> f);
    void DinleyiciCikar(int no);

private:
    void bildir();
    TCalismaBaglami fBaglam;
    QStringList fTakvimGruplari;
    QList<TAjandaEtkinligi> fEtkinlikler; // by start
    // the events that recur (their expansion is asked for every range) and the longest of the others, so that a
    // range looks only at the starts that can reach it
    QList<qsizetype> fTekrarlananlar;
    // each row's calendar and user in Turkish capitals, and whether it is personal, read once with the rows
    struct TFiltreBilgisi
    {
        bool Kisisel = true;
        QString Takvim, Kullanici;
        // start and end as milliseconds: a local time's comparison costs a time-zone look-up each
        qint64 Bas = 0, Bit = 0;
    };
    QList<TFiltreBilgisi> fFiltre;
    qint64 fEnUzunSure = 0;
    QMap<int, std::function<void()>> fDinleyiciler;
    int fSonDinleyici = 0;
    int fGuncelleme = 0;
    int fYuklemeSayisi = 0;
    bool fYukleniyor = false;
};

// The storage the main window keeps while a user is logged in; null before.
TAjandaDeposu *AjandaDeposu();
void AjandaDeposuAta(TAjandaDeposu *depo);

// The event as an editor would save it from the controls: the user who saves, the calendar ("Kişisel Takvim"
// stores empty), the reminder date from the lead minutes.
void EditordenKaydedilecek(TAjandaEtkinligi &e, const QString &takvim, const QString &kullaniciKodu);
