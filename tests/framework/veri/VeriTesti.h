#pragma once

// A real database of the program's whole schema, with every message box answered OK and written down, and
// every message of the database layer recorded too.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VOZTablo.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/VeriBaglantisi.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>
#include <QStringList>

#include <memory>

struct TGorulenMesaj
{
    QString Metin;
    QString Baslik;
};

class VeriTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        fVtMesajlari = std::make_unique<MesajKaydedici>();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Mesajlar.append({form.Metin ? form.Metin->text() : QString(), form.windowTitle()});
            return dgTamam;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        FrameworkServisleri().FirmaBilgisiAl = nullptr;
        fVtMesajlari.reset();
        TamVeritabaniTesti::TearDown();
    }

    // The texts of the framework's message boxes shown so far.
    QStringList MesajMetinleri() const
    {
        QStringList l;
        for (const TGorulenMesaj &m : Mesajlar)
            l << m.Metin;
        return l;
    }
    QStringList VeritabaniMesajlari() const { return fVtMesajlari ? fVtMesajlari->Metinler() : QStringList(); }

    // A data source over a table of the schema, the key field ID.
    std::unique_ptr<TvxVeriBaglantisi> VeriBaglantisi(const QString &tablo)
    {
        auto v = std::make_unique<TvxVeriBaglantisi>();
        v->setVeriTasarimi(&Tasarim());
        v->TabloAdi = tablo;
        v->AnahtarAlan = QStringLiteral("ID");
        return v;
    }

    // The composed statement without running it.
    static QString SQLMetni(TvxVeriBaglantisi &v)
    {
        v.Open(true);
        return v.DBTablo()->SelectSQL.join(u'\n');
    }

    // Rows as another connection sees them: committed data only.
    int SatirSayisi(const QString &tablo, const QString &kosul = QString())
    {
        return Tek(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + (kosul.isEmpty() ? QString() : " WHERE " + kosul),
                   true)
            .toInt();
    }

    // A statement on the shared update transaction, left uncommitted (as a screen's handler writes).
    void BekleyenYaz(const QString &sql)
    {
        TVeritabani *d = Baglanti();
        TSorgu s(d, d->DefaultUpdateTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
    }
    // Commits whatever the shared update transaction holds.
    void OrtakTransactionuOnayla() { Baglanti()->DefaultUpdateTransaction()->CommitRetaining(); }

    QList<TGorulenMesaj> Mesajlar;

private:
    std::unique_ptr<MesajKaydedici> fVtMesajlari;
};
