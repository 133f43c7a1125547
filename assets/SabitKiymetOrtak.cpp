#include "assets/SabitKiymetOrtak.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

using namespace Qt::StringLiterals;

TSabAlanlar::TSabAlanlar(const TSorgu &s) : fSorgu(s)
{
    for (int i = 0; i < s.FieldCount(); ++i)
        fIndeks.insert(s.Alan(i).Ad.trimmed().toUpper().toLatin1(), i);
}

QVariant TSabAlanlar::operator()(const char *alan) const
{
    const auto it = fIndeks.constFind(QByteArray(alan));
    if (it == fIndeks.constEnd())
        throw TVeritabaniHatasi(u"%1 isimli alan bulunamadı."_s.arg(QString::fromLatin1(alan)));
    return fSorgu.Value(*it);
}

TVeritabani *SabVeritabani(const TCalismaBaglami &Baglam)
{
    if (!Baglam.Tam())
        throw TVeritabaniHatasi(u"Çalışılan firma, yıl veya veritabanı tanımlı değil."_s);
    return Baglam.Veritabani;
}

int SabitKiymetDefterTuru(const TCalismaBaglami &Baglam)
{
    TVeritabani *vt = SabVeritabani(Baglam);
    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT MODUL_MUHASEBE, MODUL_ISLETME, MODUL_BASIT_USUL, MODUL_SERBEST_MESLEK FROM GNL_FIRMA_LISTESI "
             "WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL ORDER BY ID"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed());
    s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
    int tur = 0;
    s.ExecQuery();
    if (!s.Eof()) {
        if (MantiksalDegerOku(s.Value(1)) || MantiksalDegerOku(s.Value(2)) || MantiksalDegerOku(s.Value(3)))
            tur = 2;
        else if (MantiksalDegerOku(s.Value(0)))
            tur = 1;
    }
    s.Close();
    t.Commit();
    return tur;
}

QString CeyrekMetni(int ceyrek)
{
    switch (ceyrek) {
    case 1:
        return u"1. OCAK - MART"_s;
    case 2:
        return u"2. NİSAN - HAZİRAN"_s;
    case 3:
        return u"3. TEMMUZ - EYLÜL"_s;
    default:
        return u"4. EKİM - ARALIK"_s;
    }
}

QString CeyrekAlani(int ceyrek)
{
    switch (ceyrek) {
    case 1:
        return u"BA_OCAK_MART"_s;
    case 2:
        return u"BA_NISAN_HAZIRAN"_s;
    case 3:
        return u"BA_TEMMUZ_EYLUL"_s;
    default:
        return u"BA_EKIM_ARALIK"_s;
    }
}

QString CeyrekEntegreAlani(int ceyrek)
{
    return u"BA_ENTEGRE_"_s + CeyrekAlani(ceyrek).mid(3);
}

Currency SabOranla(Currency tutar, qint64 pay, qint64 payda, int yil)
{
    if (payda == 0)
        return Currency();
    // the exact quotient to the raw unit of the year's decimals, then half away from zero
    const qint64 birim = ParaOndalikBasamagi(yil) >= 4 ? 1 : [yil] {
        qint64 b = 1;
        for (int i = ParaOndalikBasamagi(yil); i < 4; ++i)
            b *= 10;
        return b;
    }();
    const __int128 pay128 = __int128(tutar.Ham()) * pay;
    const __int128 bolen = __int128(payda) * birim;
    __int128 bolum = pay128 / bolen;
    const __int128 kalan = pay128 % bolen;
    const __int128 mutlakKalan = kalan < 0 ? -kalan : kalan;
    const __int128 mutlakBolen = bolen < 0 ? -bolen : bolen;
    if (mutlakKalan * 2 >= mutlakBolen)
        bolum += ((pay128 < 0) != (bolen < 0)) ? -1 : 1;
    return Currency::HamDegerden(qint64(bolum * birim));
}
