#include "reader/VdbEski.h"

#include "reader/VdbTablo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vdb {

namespace {

constexpr char VvdImzaMetni[] = "VELNA Dosya v4\x1A\x1B";

bool BaytOku(int fd, void *h, size_t n, int64_t konum)
{
    auto *p = static_cast<uint8_t *>(h);
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, n, konum);
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
        konum += r;
    }
    return true;
}

bool Yaz(int fd, const void *k, size_t n, int64_t konum)
{
    auto *p = static_cast<const uint8_t *>(k);
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, n, konum);
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
        konum += r;
    }
    return true;
}

// the fixed width of a type; 0 where the declared length decides
int SabitGenislik(int tur)
{
    switch (tur) {
    case 1: return 11;
    case 2: case 3: case 6: case 12: return 8;
    case 4: case 5: case 9: return 4;
    case 7: case 8: return 1;
    case 10: return 101;
    case 11: return 13;
    default: return 0;
    }
}

std::string KisaMetin(const uint8_t *p, size_t genislik)
{
    if (genislik == 0)
        return {};
    const size_t n = std::min<size_t>(p[0], genislik - 1);
    return std::string(reinterpret_cast<const char *>(p + 1), n);
}

void KisaMetinKoy(uint8_t *p, size_t genislik, const std::string &m)
{
    if (genislik == 0)
        return;
    std::memset(p, 0, genislik);
    const size_t n = std::min(m.size(), std::min<size_t>(genislik - 1, 255));
    p[0] = uint8_t(n);
    std::memcpy(p + 1, m.data(), n);
}

} // namespace

bool VvdBaslikCoz(const uint8_t *veri, size_t boy, TVvdBaslik &b)
{
    TSinirliOkuyucu o(veri, boy);
    const uint8_t imzaBoyu = o.U8("imza");
    const uint8_t *imza = o.Baytlar(16, "imza");
    b.Imza.assign(reinterpret_cast<const char *>(imza), std::min<size_t>(imzaBoyu, 16));
    if (b.Imza.compare(0, 11, "VELNA Dosya") != 0)
        return false;
    o.Git(44, "başlık");
    b.KayitBoyu = o.I32("kayıt uzunluğu");
    o.Git(56, "başlık");
    b.SiraliAlan = o.I32("sıralı alan");
    b.VeriBasi = o.I32("veri başı");
    if (b.KayitBoyu <= 0 || size_t(b.KayitBoyu) > EnUzunKayit)
        throw TBozuk("kayıt uzunluğu");
    o.Git(VvdAlanTablosu, "alan tablosu");
    const int32_t sayi = o.I32("alan sayısı");
    if (sayi < 0 || sayi > VvdEnCokAlan)
        throw TBozuk("alan sayısı");
    if (b.VeriBasi < int32_t(VvdAlanTablosu) + 4 || uint64_t(b.VeriBasi) > boy)
        throw TBozuk("veri başı");
    b.Alanlar.assign(size_t(sayi), {});
    for (int i = 0; i < sayi; ++i) {
        TVvdAlan &a = b.Alanlar[size_t(i)];
        const std::string yer = "alan " + std::to_string(i + 1);
        o.Git(VvdAlanTablosu + 4 + size_t(i) * 26, yer.c_str());
        const uint8_t *ad = o.Baytlar(26, yer.c_str());
        a.Ad = KisaMetin(ad, 26);
        o.Git(VvdAlanTablosu + 6660 + size_t(i), yer.c_str());
        a.Tur = o.U8(yer.c_str());
        o.Git(VvdAlanTablosu + 6916 + size_t(i) * 4, yer.c_str());
        a.Konum = o.I32(yer.c_str());
        o.Git(VvdAlanTablosu + 7940 + size_t(i) * 4, yer.c_str());
        a.Genislik = o.I32(yer.c_str());
        if (a.Tur > 12)
            throw TBozuk("\"" + Win1254denUtf8(a.Ad) + "\" alanının tür kodu " + std::to_string(a.Tur)
                         + " okunamıyor");
        const int sabit = SabitGenislik(a.Tur);
        // the slot must hold what its type reads, and lie inside the record
        if (a.Konum < 0 || a.Genislik < std::max(sabit, 1) || (a.Tur == 0 && a.Genislik > 255)
            || int64_t(a.Konum) + a.Genislik > b.KayitBoyu)
            throw TBozuk("\"" + Win1254denUtf8(a.Ad) + "\" alanının yeri");
    }
    b.KayitAdedi = (boy - size_t(b.VeriBasi)) / size_t(b.KayitBoyu);
    return true;
}

TDeger VvdAlanDegeri(const TVvdAlan &a, const uint8_t *kayit, size_t kayitBoyu)
{
    if (a.Konum < 0 || size_t(a.Konum) + size_t(a.Genislik) > kayitBoyu)
        return {};
    const uint8_t *p = kayit + a.Konum;
    switch (a.Tur) {
    case 0: case 1: case 10: return TDeger::Metin(KisaMetin(p, size_t(a.Genislik)));
    case 2: return TDeger::TarihSaat(F64Al(p));
    case 3: case 12: return TDeger::Para(I64Al(p));
    case 4: case 5: case 9: return TDeger::Tam32(I32Al(p));
    case 6: return TDeger::OndalikSayi(F64Al(p));
    case 7: return TDeger::Mantiksal(p[0] != 0);
    case 8: return TDeger::Tam32(p[0]);
    default: return {};
    }
}

TDosya2Eski::~TDosya2Eski() { Kapat(); }

std::string TDosya2Eski::AgAdi() const
{
    return DosyaAdi.size() >= 3 ? DosyaAdi.substr(0, DosyaAdi.size() - 3) + "Net" : DosyaAdi + ".Net";
}

void TDosya2Eski::AgBekle()
{
    const auto bas = std::chrono::steady_clock::now();
    for (;;) {
        const int fd = ::open(AgAdi().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        uint8_t t[4];
        const bool okundu = BaytOku(fd, t, 4, 0);
        ::close(fd);
        const int32_t no = okundu ? I32Al(t) : -1;
        if (no <= 0 || no == TerminalNo)
            return;
        const auto gecen = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - bas);
        if (gecen.count() >= AgBeklemeSuresiMs)
            throw THata("Dosya " + std::to_string(no) + " numaralı bilgisayar tarafından kullanılıyor.");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void TDosya2Eski::AgBirak()
{
    if (!fAgYazildi)
        return;
    const int fd = ::open(AgAdi().c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        uint8_t t[4];
        I32Koy(t, -1);
        Yaz(fd, t, 4, 0);
        ::close(fd);
    }
    ::unlink(AgAdi().c_str());
    fAgYazildi = false;
}

void TDosya2Eski::Ac2(int terminal, const std::string &ad, int mod)
{
    DosyaAdi = ad;
    DosyaModu = mod;
    Ac(terminal);
}

void TDosya2Eski::Ac(int terminal)
{
    Kapat();
    TerminalNo = terminal;
    if (DosyaAdi.empty()) {
        Hata = -3;
        throw THata("İsimsiz Dosya açılamaz.");
    }
    AgBekle();
    if (!SaltOkunur) {
        const int fd = ::open(AgAdi().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            uint8_t t[4];
            I32Koy(t, TerminalNo);
            Yaz(fd, t, 4, 0);
            ::close(fd);
            fAgYazildi = true;
        }
    }
    fFd = ::open(DosyaAdi.c_str(), (SaltOkunur ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fFd < 0) {
        Hata = 4;
        AgBirak();
        return;
    }
    struct stat st;
    ::fstat(fFd, &st);
    // header and field table are all the parser needs; the records stay in the file
    const size_t bas = std::min<size_t>(size_t(st.st_size), size_t(VvdVeriBasi) + 64);
    std::vector<uint8_t> b(size_t(st.st_size) < bas ? size_t(st.st_size) : bas);
    if (!b.empty() && !BaytOku(fFd, b.data(), b.size(), 0))
        b.clear();
    TVvdBaslik baslik;
    try {
        // the parser sees the real size for the record count
        std::vector<uint8_t> tum;
        const uint8_t *veri = b.data();
        size_t boy = b.size();
        if (size_t(st.st_size) > b.size()) {
            tum.resize(size_t(st.st_size));
            if (BaytOku(fFd, tum.data(), tum.size(), 0)) {
                veri = tum.data();
                boy = tum.size();
            }
        }
        if (!VvdBaslikCoz(veri, boy, baslik))
            throw TBozuk("imza");
    } catch (const TBozuk &e) {
        const std::string yer = e.what();
        Kapat();
        throw THata("\"" + DosyaAdi.substr(DosyaAdi.find_last_of('/') + 1) + "\" tablosu bozuk: " + yer + ".");
    }
    fBaslik = std::move(baslik);
    fTampon.assign(size_t(fBaslik.KayitBoyu), 0);
    fKayitNo = 1;
    Hata = 0;
}

void TDosya2Eski::Kapat()
{
    if (fFd >= 0)
        ::close(fFd);
    fFd = -1;
    fOnOkuma.clear();
    AgBirak();
}

int64_t TDosya2Eski::Boy() const
{
    struct stat st;
    return fFd >= 0 && ::fstat(fFd, &st) == 0 ? int64_t(st.st_size) : 0;
}

int TDosya2Eski::KayitSayisi() const
{
    if (fFd < 0 || fBaslik.KayitBoyu <= 0)
        return 0;
    const int64_t b = Boy() - fBaslik.VeriBasi;
    // whole records only: a cut last record is not read past the end
    return b > 0 ? int(b / fBaslik.KayitBoyu) : 0;
}

void TDosya2Eski::KayitNoKoy(int n)
{
    if (n <= 0) {
        fKayitNo = 1;
        throw THata("Kayıt Numarası 1 den küçük olamaz.");
    }
    fKayitNo = n;
}

void TDosya2Eski::KayitOku(int n, std::vector<uint8_t> &t) const
{
    const size_t boy = size_t(fBaslik.KayitBoyu);
    const int64_t yer = int64_t(fBaslik.VeriBasi) + int64_t(n - 1) * fBaslik.KayitBoyu;
    t.assign(boy, 0);
    // Read only, nothing of ours changes the file: the records come a block at a time, a read each costing more
    // than the record.
    if (SaltOkunur && boy > 0 && yer >= 0) {
        const auto icinde = [&] {
            return yer >= fOnOkumaYeri && yer + int64_t(boy) <= fOnOkumaYeri + int64_t(fOnOkuma.size());
        };
        if (!icinde()) {
            fOnOkuma.resize(std::max<size_t>(1, (size_t(1) << 18) / boy) * boy);
            size_t okunan = 0;
            while (okunan < fOnOkuma.size()) {
                const ssize_t r = ::pread(fFd, fOnOkuma.data() + okunan, fOnOkuma.size() - okunan,
                                          yer + int64_t(okunan));
                if (r <= 0)
                    break;
                okunan += size_t(r);
            }
            fOnOkuma.resize(okunan);
            fOnOkumaYeri = yer;
        }
        if (icinde()) {
            std::memcpy(t.data(), fOnOkuma.data() + (yer - fOnOkumaYeri), boy);
            return;
        }
    }
    BaytOku(fFd, t.data(), t.size(), yer);
}

void TDosya2Eski::Oku()
{
    if (fKayitNo < 1)
        throw THata("Kayıt numarası hatalı (" + std::to_string(fKayitNo) + ")");
    KayitOku(fKayitNo, fTampon);
    fYeniKayit = false;
}

TDeger TDosya2Eski::VeriAl(const std::string &ad, int no) const
{
    if (no <= 0) {
        for (size_t i = 0; i < fBaslik.Alanlar.size(); ++i)
            if (fBaslik.Alanlar[i].Ad == ad)
                no = int(i + 1);
    }
    if (no <= 0 || no > AlanSayisi())
        return {};
    return VvdAlanDegeri(fBaslik.Alanlar[size_t(no - 1)], fTampon.data(), fTampon.size());
}

void TDosya2Eski::VeriKoy(const std::string &ad, int no, const TDeger &d)
{
    if (no <= 0) {
        if (ad.empty())
            throw THata("Alan numarası 1'den küçük olamaz.");
        for (size_t i = 0; i < fBaslik.Alanlar.size(); ++i)
            if (fBaslik.Alanlar[i].Ad == ad)
                no = int(i + 1);
        if (no <= 0)
            throw THata("\"" + Win1254denUtf8(ad) + "\" alanı dosyada mevcut değil.\nDosya = " + DosyaAdi);
    }
    if (no > AlanSayisi())
        return;
    const TVvdAlan &a = fBaslik.Alanlar[size_t(no - 1)];
    uint8_t *p = fTampon.data() + a.Konum;
    switch (a.Tur) {
    case 0: case 1: case 10: KisaMetinKoy(p, size_t(a.Genislik), d.MetinOlarak()); break;
    case 2: case 6: {
        double v = 0;
        d.OndalikOlarak(v);
        F64Koy(p, v);
        break;
    }
    case 3: case 12: {
        int64_t v = 0;
        d.OnBindeOlarak(v);
        I64Koy(p, v);
        break;
    }
    case 4: case 5: case 9: I32Koy(p, int32_t(d.TamOlarak())); break;
    case 7: p[0] = d.TamOlarak() != 0; break;
    case 8: p[0] = uint8_t(d.TamOlarak()); break;
    default: break;
    }
}

void TDosya2Eski::Yeni()
{
    if (fTampon.size() < size_t(fBaslik.KayitBoyu))
        fTampon.resize(size_t(fBaslik.KayitBoyu));
    if (Temizle)
        std::fill(fTampon.begin(), fTampon.end(), 0);
}

int TDosya2Eski::Ekle()
{
    fYeniKayit = true;
    if (fBaslik.SiraliAlan > 0) {
        std::fill(fTampon.begin(), fTampon.end(), 0);
        return 0;
    }
    fKayitNo = KayitSayisi() + 1;
    Yeni();
    return fKayitNo;
}

std::string TDosya2Eski::TurkceSiraAnahtari(const std::string &m)
{
    std::string s;
    for (char ch : m) {
        const uint8_t b = uint8_t(ch);
        const char *taban = nullptr;
        switch (b) {
        case 0xC7: taban = "C"; break;
        case 0xD0: taban = "G"; break;
        case 0xDD: taban = "I"; break;
        case 0xD6: taban = "O"; break;
        case 0xDE: taban = "S"; break;
        case 0xDC: taban = "U"; break;
        case 0xE7: taban = "c"; break;
        case 0xF0: taban = "g"; break;
        case 0xF6: taban = "o"; break;
        case 0xFE: taban = "s"; break;
        case 0xFC: taban = "u"; break;
        default: break;
        }
        if (taban) {
            s += taban;
            s.push_back(char(0xFF));
        } else if (b == 0xFD) {
            s += "i";
            s.push_back(char(0xFE));
        } else {
            s.push_back(ch);
        }
    }
    return s;
}

TDeger TDosya2Eski::SiraDegeri(const uint8_t *kayit) const
{
    const int no = fBaslik.SiraliAlan;
    if (no <= 0 || no > AlanSayisi())
        return {};
    const TVvdAlan &a = fBaslik.Alanlar[size_t(no - 1)];
    TDeger d = VvdAlanDegeri(a, kayit, size_t(fBaslik.KayitBoyu));
    if (a.Tur == 0)
        return TDeger::Metin(TurkceSiraAnahtari(d.Veri));
    if (a.Tur == 1)
        return TDeger::Metin(d.Veri.size() == 10 ? d.Veri.substr(6, 4) + d.Veri.substr(3, 2) + d.Veri.substr(0, 2)
                                                 : std::string());
    return d;
}

void TDosya2Eski::BosKayitAc(int konum, int adet)
{
    // the records from the place on move back by the inserted records, blanks (spaces) between
    const int64_t bas = int64_t(fBaslik.VeriBasi) + int64_t(konum) * fBaslik.KayitBoyu;
    const int64_t boy = Boy();
    std::vector<uint8_t> kuyruk(size_t(std::max<int64_t>(boy - bas, 0)));
    if (!kuyruk.empty() && !BaytOku(fFd, kuyruk.data(), kuyruk.size(), bas))
        throw THata("Kayıt ekleme hatası. (1)");
    std::vector<uint8_t> bos(size_t(adet) * size_t(fBaslik.KayitBoyu), 0x20);
    if (!Yaz(fFd, bos.data(), bos.size(), bas)
        || (!kuyruk.empty() && !Yaz(fFd, kuyruk.data(), kuyruk.size(), bas + int64_t(bos.size()))))
        throw THata("Kayıt ekleme hatası. (2)");
}

void TDosya2Eski::Kaydet()
{
    if (fFd < 0 || SaltOkunur)
        return;
    if (fYeniKayit) {
        const int sayi = KayitSayisi();
        fKayitNo = sayi + 1;
        if (fBaslik.SiraliAlan > 0 && sayi > 0) {
            const TDeger yeni = SiraDegeri(fTampon.data());
            std::vector<uint8_t> t;
            for (int n = 1; n <= sayi; ++n) {
                KayitOku(n, t);
                int r = 0;
                if (!DegerKarsilastir(SiraDegeri(t.data()), yeni, r))
                    continue;
                if (r > 0 || (UsteEkle && r == 0)) {
                    BosKayitAc(n - 1, 1);
                    fKayitNo = n;
                    break;
                }
            }
        }
        fYeniKayit = false;
    }
    if (!Yaz(fFd, fTampon.data(), fTampon.size(),
             int64_t(fBaslik.VeriBasi) + int64_t(fKayitNo - 1) * fBaslik.KayitBoyu))
        throw THata("Kayıt Yapılamadı :" + DosyaAdi);
}

void TDosya2Eski::Sil()
{
    const int sayi = KayitSayisi();
    if (fFd < 0 || SaltOkunur || fKayitNo < 1 || fKayitNo > sayi)
        return;
    const int64_t yer = int64_t(fBaslik.VeriBasi) + int64_t(fKayitNo) * fBaslik.KayitBoyu;
    std::vector<uint8_t> kuyruk(size_t(Boy() - yer));
    if (!kuyruk.empty())
        BaytOku(fFd, kuyruk.data(), kuyruk.size(), yer);
    if (!kuyruk.empty())
        Yaz(fFd, kuyruk.data(), kuyruk.size(), yer - fBaslik.KayitBoyu);
    if (::ftruncate(fFd, int64_t(fBaslik.VeriBasi) + int64_t(sayi - 1) * fBaslik.KayitBoyu) != 0)
        throw THata("Kayıt silinemedi :" + DosyaAdi);
}

void TDosya2Eski::HizliSil()
{
    const int sayi = KayitSayisi();
    if (fFd < 0 || SaltOkunur || fKayitNo < 1 || fKayitNo > sayi)
        return;
    std::vector<uint8_t> son;
    KayitOku(sayi, son);
    Yaz(fFd, son.data(), son.size(), int64_t(fBaslik.VeriBasi) + int64_t(fKayitNo - 1) * fBaslik.KayitBoyu);
    if (::ftruncate(fFd, int64_t(fBaslik.VeriBasi) + int64_t(sayi - 1) * fBaslik.KayitBoyu) != 0)
        throw THata("Kayıt silinemedi :" + DosyaAdi);
}

void TDosya2Eski::Bosalt()
{
    if (fFd >= 0 && !SaltOkunur && ::ftruncate(fFd, fBaslik.VeriBasi) != 0)
        throw THata("Dosya boşaltılamadı :" + DosyaAdi);
    fKayitNo = 1;
}

void TDosya2Eski::Kes(int64_t konum)
{
    if (fFd >= 0 && !SaltOkunur && konum >= fBaslik.VeriBasi && ::ftruncate(fFd, konum) != 0)
        throw THata("Dosya kesilemedi :" + DosyaAdi);
    fKayitNo = 1;
}

void TDosya2Eski::TopluSil()
{
    if (fFd < 0 || SaltOkunur)
        return;
    std::vector<bool> silinecek(size_t(KayitSayisi()) + 1, false);
    for (int n : SilList)
        if (n >= 1 && n < int(silinecek.size()))
            silinecek[size_t(n)] = true;
    std::vector<uint8_t> t;
    int yaz = 1;
    for (int n = 1; n < int(silinecek.size()); ++n) {
        if (silinecek[size_t(n)])
            continue;
        if (yaz != n) {
            KayitOku(n, t);
            Yaz(fFd, t.data(), t.size(), int64_t(fBaslik.VeriBasi) + int64_t(yaz - 1) * fBaslik.KayitBoyu);
        }
        ++yaz;
    }
    if (::ftruncate(fFd, int64_t(fBaslik.VeriBasi) + int64_t(yaz - 1) * fBaslik.KayitBoyu) != 0)
        throw THata("Kayıt silinemedi :" + DosyaAdi);
    SilList.clear();
    fKayitNo = 1;
}

int TDosya2Eski::TopluEkle(const TDeger &siraDegeri, int adet)
{
    if (fFd < 0 || SaltOkunur || adet <= 0)
        return 0;
    const int sayi = KayitSayisi();
    if (fBaslik.SiraliAlan > 0 && fBaslik.SiraliAlan <= AlanSayisi() && sayi > 0) {
        const TVvdAlan &a = fBaslik.Alanlar[size_t(fBaslik.SiraliAlan - 1)];
        TDeger deger = siraDegeri;
        if (a.Tur == 0)
            deger = TDeger::Metin(TurkceSiraAnahtari(siraDegeri.MetinOlarak()));
        else if (a.Tur == 1) {
            const std::string m = siraDegeri.MetinOlarak();
            deger = TDeger::Metin(m.size() == 10 ? m.substr(6, 4) + m.substr(3, 2) + m.substr(0, 2) : std::string());
        } else if (a.Tur == 11)
            deger = TDeger::Metin(std::string(4, char(0xFF)));
        std::vector<uint8_t> t;
        for (int n = 1; n <= sayi; ++n) {
            KayitOku(n, t);
            int r = 0;
            if (DegerKarsilastir(SiraDegeri(t.data()), deger, r) && r > 0) {
                BosKayitAc(n - 1, adet);
                return n;
            }
        }
    }
    const int64_t son = int64_t(fBaslik.VeriBasi) + int64_t(sayi + adet) * fBaslik.KayitBoyu - 1;
    const uint8_t bosluk = ' ';
    if (!Yaz(fFd, &bosluk, 1, son))
        throw THata("Kayıt ekleme hatası. (1)");
    return sayi + 1;
}

int TDosya2Eski::KayitBul(const std::vector<int> &alanlar, const std::vector<TDeger> &degerler)
{
    if (alanlar.size() != degerler.size())
        throw THata("Alan numaraları ile Alan Değerleri aynı sayıda değil.");
    if (fFd < 0)
        throw THata("Dosya kapalıyken kayit bulma işlemi yapılamaz.");
    std::vector<uint8_t> t;
    for (int n = 1; n <= KayitSayisi(); ++n) {
        KayitOku(n, t);
        bool uyar = true;
        for (size_t i = 0; i < alanlar.size() && uyar; ++i) {
            if (alanlar[i] < 1 || alanlar[i] > AlanSayisi())
                return 0;
            int r = 1;
            uyar = DegerKarsilastir(VvdAlanDegeri(fBaslik.Alanlar[size_t(alanlar[i] - 1)], t.data(), t.size()),
                                    degerler[i], r)
                   && r == 0;
        }
        if (uyar)
            return n;
    }
    return 0;
}

void TDosya2Eski::YeniDosya()
{
    if (DosyaAdi.empty())
        throw THata("Yeni Dosya için önce bir isim belirtmelisiniz.");
    fBaslik = {};
    fBaslik.VeriBasi = VvdVeriBasi;
}

void TDosya2Eski::AlanEkle(const std::string &ad, int tur, int uzunluk)
{
    if (AlanSayisi() >= VvdEnCokAlan)
        throw THata("Bir dosyada en çok " + std::to_string(VvdEnCokAlan) + " alan olabilir.");
    TVvdAlan a;
    a.Ad = ad.substr(0, 25);
    a.Tur = tur;
    if (tur == 0)
        uzunluk = std::min(std::max(uzunluk, 0), 254);
    a.Genislik = SabitGenislik(tur) ? SabitGenislik(tur) : uzunluk + 1;
    a.Konum = fBaslik.Alanlar.empty() ? 0 : fBaslik.Alanlar.back().Konum + fBaslik.Alanlar.back().Genislik + 1;
    fBaslik.Alanlar.push_back(a);
    fBaslik.KayitBoyu = a.Konum + a.Genislik;
}

void TDosya2Eski::Yarat(int numara)
{
    if (DosyaAdi.empty())
        throw THata("(İsimsiz Dosya) Dosya Yaratılamadı.");
    Kapat();
    ::unlink(DosyaAdi.c_str());
    std::vector<uint8_t> b(size_t(VvdVeriBasi), 0);
    b[0] = 16;
    std::memcpy(b.data() + 1, VvdImzaMetni, 16);
    const std::string n = std::to_string(numara).substr(0, 6);
    b[19] = uint8_t(n.size());
    std::memcpy(b.data() + 20, n.data(), n.size());
    b[26] = 5;
    std::memcpy(b.data() + 27, "00000", 5);
    b[32] = 1;
    b[33] = '4';
    I32Koy(b.data() + 44, fBaslik.KayitBoyu);
    b[48] = '/';
    b[49] = ' ';
    b[50] = 3;
    std::memcpy(b.data() + 51, "TL.", 3);
    b[54] = ',';
    I32Koy(b.data() + 56, fBaslik.SiraliAlan);
    I32Koy(b.data() + 60, VvdVeriBasi);
    uint8_t *t = b.data() + VvdAlanTablosu;
    I32Koy(t, int32_t(fBaslik.Alanlar.size()));
    std::memset(t + 6660, 13, 256); // empty slots
    for (size_t i = 0; i < fBaslik.Alanlar.size(); ++i) {
        const TVvdAlan &a = fBaslik.Alanlar[i];
        KisaMetinKoy(t + 4 + i * 26, 26, a.Ad);
        t[6660 + i] = uint8_t(a.Tur);
        I32Koy(t + 6916 + i * 4, a.Konum);
        I32Koy(t + 7940 + i * 4, a.Genislik);
    }
    // slots 241..256 of the width table lie under the data offset: the file ends at the data offset
    const int fd = ::open(DosyaAdi.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || !Yaz(fd, b.data(), b.size(), 0)) {
        if (fd >= 0)
            ::close(fd);
        Hata = 4;
        return;
    }
    ::close(fd);
    Ac(TerminalNo);
}

std::string VvdAlanAdiDonustur(const std::string &ad)
{
    std::string s;
    for (char ch : ad) {
        switch (uint8_t(ch)) {
        case ' ': s += '_'; break;
        case 0xC7: s += 'C'; break;
        case 0xD0: s += 'G'; break;
        case 0xDD: s += 'I'; break;
        case 0xD6: s += 'O'; break;
        case 0xDE: s += 'S'; break;
        case 0xDC: s += 'U'; break;
        case 0xE7: s += 'c'; break;
        case 0xF0: s += 'g'; break;
        case 0xFD: s += 'i'; break;
        case 0xF6: s += 'o'; break;
        case 0xFE: s += 's'; break;
        case 0xFC: s += 'u'; break;
        default: s += ch;
        }
    }
    return s;
}

void VvdDonustur(const std::string &vvd, const std::string &vdb, int terminal, int agBeklemeSuresiMs)
{
    TDosya2Eski eski;
    eski.SaltOkunur = true;
    eski.AgBeklemeSuresiMs = agBeklemeSuresiMs;
    eski.Ac2(terminal, vvd, 66);
    if (eski.Hata != 0)
        throw THata("\"" + DosyaAdiKismi(vvd) + "\" dosyası açılamadı.");
    TVdbDataSet t;
    t.TabloAdiKoy(vdb);
    t.OlusturmaArgumani = 1;
    t.KopyaModu = true;
    for (const TVvdAlan &a : eski.Baslik().Alanlar) {
        TVdbAlanTanimi d;
        const std::string taban = VvdAlanAdiDonustur(a.Ad);
        d.Ad = taban;
        for (int ek = 2; ek <= 50 && t.AlanNoBul(d.Ad) != 0; ++ek)
            d.Ad = taban + std::to_string(ek);
        switch (a.Tur) {
        case 0:
            d.Tur = ftString;
            d.Boyut = a.Genislik >= 1 && a.Genislik <= 250 ? a.Genislik - 1 : (a.Genislik <= 255 ? a.Genislik : 0);
            break;
        case 1: d.Tur = ftString; d.Boyut = 10; d.Duyarlik = 10; break;
        case 2: d.Tur = ftDateTime; break;
        case 3: d.Tur = ftCurrency; break;
        case 4: case 5: case 9: d.Tur = ftInteger; break;
        case 6: d.Tur = ftFloat; break;
        case 7: d.Tur = ftBoolean; break;
        case 8: d.Tur = ftSmallint; d.Boyut = 1; break;
        case 10: d.Tur = ftString; d.Boyut = 100; break;
        // memo references: the memo file's layout is not known, the field stays empty
        case 11: d.Tur = ftMemo; d.Boyut = 0; break;
        case 12: d.Tur = ftAutoInc; break;
        default: d.Tur = ftBytes; d.Boyut = 1; break;
        }
        t.AlanTanimlari.push_back(d);
    }
    const int sirali = eski.SiraliAlanlar();
    if (sirali > 0 && sirali <= eski.AlanSayisi()) {
        TVdbIndeksTanimi x;
        x.Ad = "Sirali_Alanlar";
        x.Alanlar = t.AlanTanimlari[size_t(sirali - 1)].Ad;
        x.Secenekler = 1;
        t.IndeksTanimlari.push_back(x);
    }
    t.TabloOlustur(5, 0);
    t.TopluEkleme = true;
    const int sayi = eski.KayitSayisi();
    for (int n = 1; n <= sayi; ++n) {
        eski.KayitNoKoy(n);
        eski.Oku();
        t.SonaEkle();
        for (int i = 1; i <= eski.AlanSayisi(); ++i) {
            if (eski.Baslik().Alanlar[size_t(i - 1)].Tur == 11)
                continue;
            t.Alan(i).DegerKoy(eski.VeriAl({}, i));
        }
        t.Kaydet();
    }
    if (!t.BekleyenleriYaz())
        throw THata("\"" + DosyaAdiKismi(vdb) + "\" tablosuna yazılamadı.");
    t.Kapat();
}

} // namespace vdb
