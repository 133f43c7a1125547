#include "reader/VdbDosya.h"

#include "reader/VdbEski.h"

#include <cstdlib>
#include <filesystem>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vdb {

namespace {

bool Var(const std::string &ad)
{
    struct stat st;
    return ::stat(ad.c_str(), &st) == 0;
}

bool UzantiEsit(const std::string &ad, const char *uzanti)
{
    const std::string u = Uzanti(ad);
    if (u.size() != std::strlen(uzanti))
        return false;
    for (size_t i = 0; i < u.size(); ++i)
        if (std::tolower(uint8_t(u[i])) != uzanti[i])
            return false;
    return true;
}

void KlasoruSil(const std::string &klasor)
{
    if (DIR *d = ::opendir(klasor.c_str())) {
        while (dirent *g = ::readdir(d)) {
            if (std::strcmp(g->d_name, ".") != 0 && std::strcmp(g->d_name, "..") != 0)
                ::unlink((klasor + "/" + g->d_name).c_str());
        }
        ::closedir(d);
    }
    ::rmdir(klasor.c_str());
}

// the first n bytes of the file; false when it is shorter or cannot be read
bool BastakiBaytlar(const std::string &ad, size_t n, std::string &bas)
{
    bas.assign(n, '\0');
    FILE *f = std::fopen(ad.c_str(), "rb");
    if (!f)
        return false;
    const size_t okunan = std::fread(bas.data(), 1, n, f);
    std::fclose(f);
    return okunan == n;
}

bool EskiDosyaImzasi(const std::string &bas)
{
    return bas.size() >= 12 && uint8_t(bas[0]) >= 11 && bas.compare(1, 11, "VELNA Dosya") == 0;
}

} // namespace

TImza TabloImzasi(const std::string &yol)
{
    std::string ad = yol;
    if (!Var(ad))
        ad = UzantiDegistir(ad, ".vdb");
    if (!Var(ad))
        return TImza::DosyaYok;
    std::string bas;
    if (UzantiEsit(ad, ".vvd")) {
        const std::string hedef = UzantiDegistir(ad, ".vdb");
        if (!Var(hedef))
            return BastakiBaytlar(ad, 17, bas) && EskiDosyaImzasi(bas) ? TImza::Var : TImza::Yok;
        ad = hedef;
    }
    ad = VdbDosyaAdlari(ad).Veri;
    if (!Var(ad))
        return TImza::DosyaYok;
    return BastakiBaytlar(ad, ImzaBoyu, bas) && std::memcmp(bas.data(), Imza, ImzaBoyu) == 0 ? TImza::Var
                                                                                             : TImza::Yok;
}

TDosya2Idi::TDosya2Idi() = default;

TDosya2Idi::~TDosya2Idi()
{
    TVdbDataSet::Kapat();
    if (!fGeciciKlasor.empty())
        KlasoruSil(fGeciciKlasor);
}

void TDosya2Idi::Ac2(int terminal, const std::string &ad, int)
{
    TabloAdiKoy(ad);
    Ac(terminal);
}

void TDosya2Idi::Ac(int terminal)
{
    AcmaHatasi.clear();
    std::string bas;
    if (TabloAdi().empty())
        throw THata("İsimsiz Dosya açılamaz.");
    std::string ad = TabloAdi();
    if (UzantiEsit(ad, ".vvd")) {
        const std::string hedef = UzantiDegistir(ad, ".vdb");
        bool eskiDosya = false;
        if (Var(ad) && !Var(hedef)) {
            eskiDosya = BastakiBaytlar(ad, 17, bas) && EskiDosyaImzasi(bas);
        }
        std::string acilacak = hedef;
        if (eskiDosya) {
            if (SaltOkunur) {
                std::error_code hata;
                std::string kalip = (std::filesystem::temp_directory_path(hata) / "vdbokuyucu-XXXXXX").string();
                if (hata || !::mkdtemp(kalip.data()))
                    throw THata("Geçici klasör oluşturulamadı.");
                fGeciciKlasor = kalip;
                acilacak = fGeciciKlasor + "/" + DosyaAdiKismi(hedef);
            }
            // a failure of the conversion reaches the caller
            VvdDonustur(ad, acilacak, terminal, AgBeklemeSuresiMs);
        }
        TabloAdiKoy(acilacak);
    }
    if (!Var(Dosyalar().Veri))
        return;
    ReadOnly = SaltOkunur;
    try {
        TVdbDataSet::Ac();
    } catch (const TImzaHatasi &) {
        // not a table: stays closed without a word (TabloImzasi tells it beforehand)
    } catch (const THata &e) {
        AcmaHatasi = e.what();
    }
}

void TDosya2Idi::Oku()
{
    if (Acik())
        Iptal();
}

bool TDosya2Idi::VeriAl(int no, TDeger &deger)
{
    if (no <= 0) {
        deger = TDeger();
        return true;
    }
    if (no > AlanSayisi() || !Acik())
        return false;
    deger = Alan(no).Deger();
    return true;
}

void TDosya2Idi::VeriKoy(int no, const TDeger &deger)
{
    if (Durum() != dsDuzenleme && Durum() != dsEkleme)
        Duzenle();
    if (no >= 1 && no <= AlanSayisi())
        Alan(no).DegerKoy(deger);
}

int TDosya2Idi::Ekle()
{
    TVdbDataSet::SonaEkle();
    return KayitNo();
}

int TDosya2Idi::Kaydet()
{
    if (!Acik())
        return 0;
    try {
        TVdbDataSet::Kaydet();
    } catch (const THata &) {
        throw THata("Kayıt Yapılamadı :" + Dosyalar().Veri);
    }
    return KayitNo();
}

void TDosya2Idi::Yarat(int arguman)
{
    if (TabloAdi().empty())
        throw THata("(İsimsiz Dosya) Dosya Yaratılamadı.");
    if (UzantiEsit(TabloAdi(), ".vvd"))
        TabloAdiKoy(UzantiDegistir(TabloAdi(), ".vdb"));
    ::unlink(Dosyalar().Veri.c_str());
    OlusturmaArgumani = arguman;
    TabloOlustur(5, 0);
}

int TDosya2Idi::SiraliAlanlar() const
{
    if (IndeksTanimlari.empty())
        return 0;
    const std::vector<std::string> adlar = Bol(IndeksTanimlari.front().Alanlar, ", ", true);
    if (adlar.empty())
        return 0;
    for (size_t i = 0; i < AlanTanimlari.size(); ++i)
        if (AlanTanimlari[i].Ad == adlar.front())
            return int(i + 1);
    return 0;
}

void TDosya2Idi::SiraliAlanlarKoy(int n)
{
    if (n <= 0 || n > int(AlanTanimlari.size()))
        return;
    IndeksTanimlari.clear();
    TVdbIndeksTanimi x;
    x.Ad = "Sirali_Alanlar";
    x.Alanlar = AlanTanimlari[size_t(n - 1)].Ad;
    x.Secenekler = 1;
    IndeksTanimlari.push_back(x);
}

} // namespace vdb
