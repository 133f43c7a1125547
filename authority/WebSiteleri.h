#pragma once

#include <QString>

// The hosts of the sites the in-program browser goes to: each a general setting holding a base address, the
// authorities' applications over https. Paths and query keys are the program's; only the hosts change here.

struct TWebSitesiAyari
{
    const char *Ayar;
    const char *Varsayilan;
};

// The internet tax office's web host (its login, start page and queries under "/internetvd/").
inline constexpr TWebSitesiAyari wsInternetVergiDairesi{"ayrInternetVergiDairesiAdresi", "https://ivd.gib.gov.tr"};
// The interactive tax office ("/tvd_server/", "/tvd_side/").
inline constexpr TWebSitesiAyari wsInteraktifVergiDairesi{"ayrInteraktifVergiDairesiAdresi",
                                                          "https://intvd.gib.gov.tr"};
// The social-security applications ("/SigortaliTescil/", "/vizite/", ...).
inline constexpr TWebSitesiAyari wsSgkUygulamalari{"ayrSgkUygulamalariAdresi", "https://uyg.sgk.gov.tr"};
// The e-notification portal ("/WPEB/", "/ebildirgev2").
inline constexpr TWebSitesiAyari wsEBildirge{"ayrEBildirgeAdresi", "https://ebildirge.sgk.gov.tr"};
// The product's web site: its home page, "/sifreeksik.html"; the caption of its link beside it.
inline constexpr TWebSitesiAyari wsUrunSitesi{"ayrUrunSitesiAdresi", "http://www.kordivan.com.tr"};
inline constexpr TWebSitesiAyari wsUrunSitesiBasligi{"ayrUrunSitesiBasligi", "Kordivan"};
// The web search service ("/search?hl=tr&q=").
inline constexpr TWebSitesiAyari wsAramaServisi{"ayrWebAramaAdresi", "https://www.google.com.tr"};
// The query sites.
inline constexpr TWebSitesiAyari wsAdresNoSorgulama{"ayrAdresNoSorguAdresi", "https://adres.nvi.gov.tr"};
inline constexpr TWebSitesiAyari wsTCKimlikSorgulama{"ayrTCKimlikSorguAdresi", "https://tckimlik.nvi.gov.tr"};
// The favourite public sites.
inline constexpr TWebSitesiAyari wsGib{"ayrGibSitesiAdresi", "https://www.gib.gov.tr"};
inline constexpr TWebSitesiAyari wsSgk{"ayrSgkSitesiAdresi", "https://www.sgk.gov.tr"};
inline constexpr TWebSitesiAyari wsCalismaBakanligi{"ayrCalismaBakanligiAdresi", "https://www.csgb.gov.tr"};
inline constexpr TWebSitesiAyari wsIsKur{"ayrIsKurAdresi", "https://www.iskur.gov.tr"};
inline constexpr TWebSitesiAyari wsNoterlerBirligi{"ayrNoterlerBirligiAdresi", "https://www.tnb.org.tr"};
inline constexpr TWebSitesiAyari wsMerkezBankasi{"ayrMerkezBankasiAdresi", "https://www.tcmb.gov.tr"};
inline constexpr TWebSitesiAyari wsResmiGazete{"ayrResmiGazeteAdresi", "https://www.resmigazete.gov.tr"};
inline constexpr TWebSitesiAyari wsTurmob{"ayrTurmobAdresi", "https://www.turmob.org.tr"};
inline constexpr TWebSitesiAyari wsSmmmoIstanbul{"ayrSmmmoIstanbulAdresi", "https://www.ismmmo.org.tr"};
inline constexpr TWebSitesiAyari wsSmmmoAnkara{"ayrSmmmoAnkaraAdresi", "https://www.ankarasmmmo.org.tr"};
inline constexpr TWebSitesiAyari wsSmmmoIzmir{"ayrSmmmoIzmirAdresi", "https://www.izmirsmmmo.org.tr"};
inline constexpr TWebSitesiAyari wsSmmmoAntalya{"ayrSmmmoAntalyaAdresi", "https://www.antalyasmmmo.org.tr/"};

// Every site above, for the checks that hold for all of them (one default per setting, each over https).
inline constexpr const TWebSitesiAyari *kWebSiteleri[] = {&wsInternetVergiDairesi,
                                                          &wsInteraktifVergiDairesi,
                                                          &wsSgkUygulamalari,
                                                          &wsEBildirge,
                                                          &wsUrunSitesi,
                                                          &wsAramaServisi,
                                                          &wsAdresNoSorgulama,
                                                          &wsTCKimlikSorgulama,
                                                          &wsGib,
                                                          &wsSgk,
                                                          &wsCalismaBakanligi,
                                                          &wsIsKur,
                                                          &wsNoterlerBirligi,
                                                          &wsMerkezBankasi,
                                                          &wsResmiGazete,
                                                          &wsTurmob,
                                                          &wsSmmmoIstanbul,
                                                          &wsSmmmoAnkara,
                                                          &wsSmmmoIzmir,
                                                          &wsSmmmoAntalya};

// The site's setting, trimmed, else its default; without the closing "/" unless SonuKalsin (a favourite is
// opened as it is written).
QString WebSitesiAdresi(const TWebSitesiAyari &Site, bool SonuKalsin = false);
// The address of a path on the site: WebSitesiAdresi(Site) + Yol.
QString WebSitesiYolu(const TWebSitesiAyari &Site, const QString &Yol);
