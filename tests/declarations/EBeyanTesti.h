#pragma once

// A whole database with a user in a group and helpers that write client firms, branches, register rows and tax
// office rows the way the program stores them.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

// The firm data the obligations read; dates not set stay null.
struct TTestFirmasi
{
    TTestFirmasi(const QString &kod, const QString &ad, int yil = 2024) : Kod(kod), Ad(ad), Yil(yil) {}
    QString Kod, Ad;
    int Yil = 2024;
    quint32 Mukellefiyetler = 0;
    int KdvUcAylik = 0;    // KDV_BEYANNAMESI
    int MuhtasarBeyan = 1; // MUHTASAR_BEYANNAME: 1 monthly
    QDate IseBaslama, IsiTerk, MuhsgkBaslangic;
    bool Sirket = false, Muhasebe = true;
    QString VKN, TCKN;
    QString Muhasebeci;
    QString Grup;
};

class EBeyanTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        AktifKullanici.KullaniciKodu = u"ALI"_s;
        Yaz(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES (:G, :K)"_s,
            {{u"G"_s, u"G1"_s}, {u"K"_s, u"ALI"_s}});
        Yaz(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES (:G, :K)"_s,
            {{u"G"_s, u"G2"_s}, {u"K"_s, u"VELI"_s}});
    }

    // A statement with bound values on the test connection, committed.
    void Yaz(const QString &sql, std::initializer_list<std::pair<QString, QVariant>> degerler)
    {
        TVeritabani *v = Baglanti();
        TSorgu q(v, v->DefaultUpdateTransaction());
        q.SetSQL(sql);
        for (const auto &[ad, deger] : degerler)
            q.ParamByName(ad).SetValue(deger);
        q.ExecQuery();
        v->DefaultUpdateTransaction()->CommitRetaining();
    }

    static QVariant tarih(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

    void FirmaEkle(const TTestFirmasi &f)
    {
        Yaz(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, KULLANICI_GRUBU) "
            "VALUES (:YIL, :KOD, :AD, :MUH, :GRUP)"_s,
            {{u"YIL"_s, f.Yil},
             {u"KOD"_s, f.Kod},
             {u"AD"_s, f.Ad},
             {u"MUH"_s, int(f.Muhasebe)},
             {u"GRUP"_s, f.Grup.isEmpty() ? QVariant() : QVariant(f.Grup)}});
        Yaz(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_MUKELLEFIYETLER, "
            "KDV_BEYANNAMESI, MUHTASAR_BEYANNAME, ISE_BASLAMA_TARIHI, ISI_TERK_TARIHI, MUHSGK_BASLANGIC_TARIHI, "
            "SIRKET, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, MUHASEBECI_FIRMA_KODU) VALUES (:YIL, :KOD, :AD, :BYN, "
            ":KDV, :MUH, :BAS, :TERK, :MUHSGK, :SIRKET, :VKN, :TCKN, :MF)"_s,
            {{u"YIL"_s, f.Yil},
             {u"KOD"_s, f.Kod},
             {u"AD"_s, f.Ad},
             {u"BYN"_s, qint64(f.Mukellefiyetler)},
             {u"KDV"_s, f.KdvUcAylik},
             {u"MUH"_s, f.MuhtasarBeyan},
             {u"BAS"_s, tarih(f.IseBaslama)},
             {u"TERK"_s, tarih(f.IsiTerk)},
             {u"MUHSGK"_s, tarih(f.MuhsgkBaslangic)},
             {u"SIRKET"_s, int(f.Sirket)},
             {u"VKN"_s, f.VKN},
             {u"TCKN"_s, f.TCKN},
             {u"MF"_s, f.Muhasebeci}});
    }

    void SubeEkle(const QString &firma, int yil, const QString &kod, int subeNo, quint32 mukellefiyetler,
                  const QDate &acilis = {}, const QDate &kapanis = {}, const QString &vkn = {})
    {
        Yaz(u"INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, SUBE_NO, BEYANNAME_MUKELLEFIYETLER, "
            "MUHTASAR_DONEM, ACILIS_TARIHI, KAPANIS_TARIHI, VERGI_KIMLIK_NO) VALUES (:YIL, :F, :K, :AD, :NO, :BYN, "
            "1, :A, :KP, :VKN)"_s,
            {{u"YIL"_s, yil},
             {u"F"_s, firma},
             {u"K"_s, kod},
             {u"AD"_s, kod + u" Şubesi"_s},
             {u"NO"_s, subeNo},
             {u"BYN"_s, qint64(mukellefiyetler)},
             {u"A"_s, tarih(acilis)},
             {u"KP"_s, tarih(kapanis)},
             {u"VKN"_s, vkn}});
    }
};
