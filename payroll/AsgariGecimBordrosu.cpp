/*
 * Builds the yearly allowance listing of one branch by running the payroll engine for the working
 * year and joining its results with the stored personnel list. The parameter file is checked
 * before the engine reads anything, so a year without rules ends in an exception and not in a
 * listing of zeros. The personnel list gives the order and the branch, while the engine's periods
 * give the amounts, matched by personnel id. The printed parameters are taken separately from
 * January's period and do not depend on whether anyone is listed.
 */
#include "payroll/AsgariGecimBordrosu.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/PersonelBordro.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

// "#": whole, no decimals; "#.#": one decimal at most; an empty text for 0 as the format gives.
QString Bicimle(long double x, int ondalik)
{
    // With one decimal, 30 becomes "30.0" and is cut to "30", while 12.5 keeps its decimal. Only
    // an exact 0 gives an empty text: 0.04 rounds to "0.0" and prints as "0".
    if (x == 0)
        return QString();
    QString s = QLocale::c().toString(double(x), 'f', ondalik);
    if (ondalik > 0 && s.endsWith(u".0"_s))
        s.chop(2);
    // The C locale writes no group separators, so the only point in the text is the decimal one
    // and replacing it cannot touch anything else.
    return s.replace(u'.', BicimAyarlari().OndalikAyraci);
}

} // namespace

bool TAsgariGecimBordrosu::YilindaAgiVar(const TBordroParametreleri &p, int yil)
{
    // The presence of the key within the year decides, not its value; a stored 0 would still count
    // as given.
    return p.YilIcindeDeger(u"YIL_ASGARI_UCRET"_s, QDate(yil, 1, 1)).has_value();
}

TAsgariGecimBordrosu TAsgariGecimBordrosu::Hazirla(const TCalismaBaglami &baglam, const QString &subeKodu,
                                                  const QDate &donem1, const TBordroParametreleri *parametreler)
{
    TAsgariGecimBordrosu sonuc;
    // An empty month returns before the parameter check, so this case yields an empty result and
    // never throws.
    if (!donem1.isValid())
        return sonuc;
    // The engine later keeps a pointer to this object, so a caller's own parameters must stay
    // alive for the whole call.
    const TBordroParametreleri &prm = parametreler ? *parametreler : TBordroParametreleri::Yuklu();
    // The working year of the context is tested, not the year of donem1. The message shows only
    // the file's name, without its folder.
    if (!YilindaAgiVar(prm, baglam.Yil))
        throw TBordroHatasi(u"%1 yılı için asgari geçim indirimi kuralları %2 dosyasında yok; bu yıl için asgari "
                            "geçim indirimi bordrosu hazırlanmaz."_s.arg(baglam.Yil)
                                .arg(QFileInfo(prm.Dosya()).fileName()));

    TPersonelBordro m(baglam);
    m.FirmaKodu = baglam.FirmaKodu;
    m.Yil = baglam.Yil;
    m.SubeKodu = subeKodu;
    m.BelgeMahiyeti = 0;
    m.TumunuOku = false;
    m.Parametreler = &prm;
    m.Oku(-1, false, false, false);

    // If the working month is not among the engine's periods, nobody is listed, yet the parameter
    // texts below are still filled from January.
    if (TDonemBilgisi *donem = m.Donem.FindID(donem1)) {
        donem->Personel.Sirala_Isim();
        // The listing follows the personnel list's own order, not the engine's names.
        const bool merkez = TurkceBuyukHarfeCevir(subeKodu.trimmed()) == u"MERKEZ"_s;
        QList<std::pair<double, QString>> liste;
        {
            // The rows are copied into a list inside this block, so the transaction is closed
            // before the longer work of building the records starts.
            TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
            TSorgu s(baglam.Veritabani, &tr);
            s.SetSQL(u"SELECT PERSONEL_ID, SUBE_KODU FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU=:FIRMA AND "
                     "YIL=:YIL ORDER BY ID"_s);
            s.ParamByName(u"FIRMA"_s).SetValue(baglam.FirmaKodu);
            s.ParamByName(u"YIL"_s).SetValue(baglam.Yil);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                liste.append({s.FieldByName(u"PERSONEL_ID"_s).toDouble(), s.FieldByName(u"SUBE_KODU"_s).toString()});
            s.Close();
            tr.Commit();
        }
        for (const auto &[id, sube] : std::as_const(liste)) {
            // The branch code must match exactly as stored. People with a blank branch are counted
            // to MERKEZ, and appear only when that branch is asked for, in whatever letter case.
            if (!(sube == subeKodu || (sube.trimmed().isEmpty() && merkez)))
                continue;
            const TPersonelBilgisi *ilk = nullptr;
            // The search runs from January and stops at the first month with an allowance. For
            // someone present since January whose allowance starts in March, the rate, base and
            // monthly amount are March's, while January and February are stored as 0.
            for (int ay = 1; ay <= 12 && !ilk; ++ay)
                if (const TDonemBilgisi *d = m.Donem.FindID(QDate(baglam.Yil, ay, 1)))
                    if (const TPersonelBilgisi *p = d->Personel.FindID(id); p && p->Bordro.AsgariGecimIndirimi != 0)
                        ilk = p;
            if (!ilk)
                continue;
            TAgiKaydi k;
            // Numbered from the records already accepted, so people skipped above leave no gaps.
            k.SiraNo = int(sonuc.Kayitlar.size()) + 1;
            k.PersonelID = id;
            k.AdiSoyadi = ilk->AdiSoyadi;
            k.IndirimOrani = double(ilk->Bordro.VergiIndirimOrani);
            k.IndirimeEsasTutar = ilk->Bordro.VergiIndirimineEsasTutar;
            k.IndirimTutari = ilk->Bordro.AylikIndirimTutari;
            // Every month is visited again, also those before the first allowance. A month without
            // a period or without the person stays null, which keeps "not employed" apart from an
            // allowance of 0.
            for (int ay = 1; ay <= 12; ++ay)
                if (const TDonemBilgisi *d = m.Donem.FindID(QDate(baglam.Yil, ay, 1)))
                    if (const TPersonelBilgisi *p = d->Personel.FindID(id))
                        k.Aylar[size_t(ay - 1)] = ReeldenTutar(p->Bordro.AsgariGecimIndirimi);
            sonuc.Kayitlar.append(k);
        }
    }
    // Without January's period no other year's figures are left to print: the six texts stay empty.
    if (const TDonemBilgisi *ocak = m.Donem.FindID(QDate(baglam.Yil, 1, 1))) {
        const TDonemselTanimlar &t = ocak->Tanimlar;
        // The monthly wage is multiplied first and the yearly figure rounded afterwards: 1000 a
        // month prints as "12000".
        sonuc.YillikAsgariUcret = Bicimle(ParaYuvarlaReel(12 * t.AsgariUcret, baglam.Yil), 1);
        sonuc.BirinciDilimOrani = Bicimle(t.GVDilimi_1.Oran, 0);
        const TVergiIndirimiTanimlari &v = m.VergiIndirimiTanimlari();
        sonuc.OranKendisi = Bicimle(v.Kendisi, 0);
        sonuc.OranEsi = Bicimle(v.Esi, 0);
        sonuc.OranIlkIkiCocuk = Bicimle(v.IlkIkiCocuk, 0);
        sonuc.OranDigerCocuklar = Bicimle(v.DigerCocuklar, 0);
    }
    return sonuc;
}

} // namespace Bordro
