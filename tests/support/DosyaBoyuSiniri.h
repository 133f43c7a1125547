#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process grows past the given size: a write beyond it fails (EFBIG), as it does on
// a full disk, and the signal that would come with it is ignored. For writers that must report a short write.
class TDosyaBoyuSiniri
{
public:
    explicit TDosyaBoyuSiniri(rlim_t bayt)
    {
        fOncekiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &fOnceki);
        rlimit r = fOnceki;
        r.rlim_cur = bayt;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~TDosyaBoyuSiniri()
    {
        setrlimit(RLIMIT_FSIZE, &fOnceki);
        std::signal(SIGXFSZ, fOncekiSinyal);
    }
    TDosyaBoyuSiniri(const TDosyaBoyuSiniri &) = delete;
    TDosyaBoyuSiniri &operator=(const TDosyaBoyuSiniri &) = delete;

private:
    rlimit fOnceki{};
    void (*fOncekiSinyal)(int) = SIG_DFL;
};
