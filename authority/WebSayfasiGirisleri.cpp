// The in-program browser's logins to the authority sites and their secure exits.
#include "authority/WebSayfasi.h"

void TWebSayfasi::InternetVergiDairesineBaglan()
{
}

void TWebSayfasi::InteraktifVergiDairesineBaglan()
{
}

bool TWebSayfasi::MaliyeOturumAcilmis()
{
    return false;
}

TGuvenliCikisTipi TWebSayfasi::MaliyeGuvenliCikis(bool ScriptKullan)
{
    Q_UNUSED(ScriptKullan);
    return gcPost;
}

bool TWebSayfasi::InteraktifVDGuvenliCikis()
{
    return true;
}

void TWebSayfasi::AcikOturumlariKapat()
{
}

void TWebSayfasi::EBildirgeSitesineBaglan()
{
}

void TWebSayfasi::EBildirgeSGKIseGirisCikis()
{
}

void TWebSayfasi::EBildirgeGirisiniDoldur(const QUrl &URL)
{
    Q_UNUSED(URL);
}

void TWebSayfasi::SgkUygulamaGirisiniDoldur(const QUrl &URL)
{
    Q_UNUSED(URL);
}

void TWebSayfasi::SgkEylemiCalistir(const QString &EylemAdi)
{
    Q_UNUSED(EylemAdi);
}
