#pragma once

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

// A fresh database of the small schema tests/database/data/tablo_semasi_ek.xml for each test: made once per test
// binary through CreateDataBase and copied. For the test's lifetime its schema component is the default one, with
// Baglanti() as its database; nobody is logged in.
class YardimciSemaTesti : public VeritabaniTesti
{
protected:
    static QStringList Sema()
    {
        static const QStringList satirlar = [] {
            QFile f(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/tablo_semasi_ek.xml"));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n') : QStringList();
        }();
        return satirlar;
    }

    static QString SemaSablonu()
    {
        static QTemporaryDir klasor;
        static const QString yol = [] {
            const QString y = klasor.path() + QStringLiteral("/EK.FDB");
            TVeriTAsarimi t;
            try {
                t.SetXML(Sema());
                if (CreateDataBase(t.Tablolar, y, false, 1, false, false, false, QStringLiteral("SYSDBA"), QString()))
                    return y;
            } catch (const std::exception &) {
            }
            return QString();
        }();
        return yol;
    }

    QString Sablon() const override { return SemaSablonu(); }

    void SetUp() override
    {
        VeritabaniTesti::SetUp();
        if (HasFatalFailure())
            return;
        fTasarim = std::make_unique<TVeriTAsarimi>();
        fTasarim->SetXML(Sema());
        fTasarim->DefaultDatabase = Baglanti();
        VarsayilanVeriTasarimi = fTasarim.get();
        SQLThreadSayaci = 0;
        AktifKullanici.Temizle();
    }

    void TearDown() override
    {
        if (VarsayilanVeriTasarimi == fTasarim.get())
            VarsayilanVeriTasarimi = nullptr;
        fTasarim.reset();
        AktifKullanici.Temizle();
        VeritabaniTesti::TearDown();
    }

    TVeriTAsarimi &Tasarim() { return *fTasarim; }

    // A statement on the test connection's update transaction, committed.
    void Calistir(const QString &sql)
    {
        TVeritabani *v = Baglanti();
        v->Calistir(sql, v->DefaultUpdateTransaction());
        v->DefaultUpdateTransaction()->CommitRetaining();
    }

    // Every row of a query, through a connection of its own: it sees only what was committed.
    QList<QVector<QVariant>> Satirlar(const QString &sql, bool ayriBaglanti = false)
    {
        std::unique_ptr<TVeritabani> ayri;
        TVeritabani *v = Baglanti();
        if (ayriBaglanti) {
            ayri = YeniBaglanti();
            v = ayri.get();
        }
        QList<QVector<QVariant>> sonuc;
        TSorgu s(v, v->DefaultTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        for (; !s.Eof(); s.Next())
            sonuc << s.Satir();
        return sonuc;
    }

    QVariant Tek(const QString &sql, bool ayriBaglanti = false)
    {
        const auto satirlar = Satirlar(sql, ayriBaglanti);
        return satirlar.isEmpty() ? QVariant() : satirlar.first().value(0);
    }

private:
    std::unique_ptr<TVeriTAsarimi> fTasarim;
};
