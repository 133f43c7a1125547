#include "firms/firma/FirmaListesiKayitlari.h"

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"

namespace {

void parametreleriAta(TSorgu &s, const TSqlParametreleri &parametreler)
{
    for (const auto &[ad, deger] : parametreler)
        s.ParamByName(ad).SetValue(deger);
}

} // namespace

const TModulAlani FirmaModulAlanlari[] = {
    {"MODUL_MUHASEBE", "Muhasebe (Bilanço Esası)"},
    {"MODUL_ISLETME", "İşletme Hesabı"},
    {"MODUL_SERBEST_MESLEK", "Serbest Meslek"},
    {"MODUL_BASIT_USUL", "Basit Usul"},
    {"MODUL_SABIT_KIYMET", "Sabit Kıymet"},
    {"MODUL_PERSONEL", "Personel"},
    {"MODUL_YAZARKASA", "Yazar Kasa"},
    {"MODUL_VERGITAKIBI", "Vergi Takibi"},
    {"MODUL_BEYANNAMELER", "Beyannameler"},
    {"MODUL_FATURA", "Fatura"},
    {"MODUL_MUSTERI_HESABI", "Müşteri Hesabı"},
    {"MODUL_MIKTAR_TAKIBI", "Miktar Takibi"},
    {"MODUL_DOVIZ_TAKIBI", "Döviz Takibi"},
    {"MODUL_ITHALAT", "İthalat"},
    {"MODUL_IHRACAT", "İhracat"},
};
const int FirmaModulAlaniSayisi = int(std::size(FirmaModulAlanlari));

TFirmaYazmaIslemi::TFirmaYazmaIslemi()
{
    fVeritabani = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!fVeritabani)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");
    fIslem = std::make_unique<TTransaction>(fVeritabani, fVeritabani->DefaultUpdateTransaction()->Parametreler());
}

TFirmaYazmaIslemi::~TFirmaYazmaIslemi()
{
    try {
        if (fIslem && fIslem->Active())
            fIslem->Rollback();
    } catch (...) {
        // the attachment is gone: nothing of the change was committed
    }
}

void TFirmaYazmaIslemi::Calistir(const QString &sql, const TSqlParametreleri &parametreler)
{
    TSorgu s(fVeritabani, fIslem.get());
    s.SetSQL(sql);
    parametreleriAta(s, parametreler);
    s.ExecQuery();
}

QVariant TFirmaYazmaIslemi::Tek(const QString &sql, const TSqlParametreleri &parametreler)
{
    TSorgu s(fVeritabani, fIslem.get());
    s.SetSQL(sql);
    parametreleriAta(s, parametreler);
    s.ExecQuery();
    return s.Eof() ? QVariant() : s.Value(0);
}

void TFirmaYazmaIslemi::Onayla()
{
    fIslem->Commit();
}

bool FirmaListesindeVar(const QString &firmaKodu, int yil)
{
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.Execute();
    TSorgu *q = r.Query();
    return !q->Eof() && q->Value(0).toInt() > 0;
}
