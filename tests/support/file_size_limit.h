#pragma once
// The largest file the process may write while the guard lives, as a disk
// with that much room left: a write beyond it fails (EFBIG) instead of
// ending the process.
#include <csignal>
#include <sys/resource.h>

class tMistoNaDisku {
public:
    explicit tMistoNaDisku(rlim_t aBajtu) {
        fSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &fPuvodni);
        rlimit r = fPuvodni;
        r.rlim_cur = aBajtu;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~tMistoNaDisku() {
        setrlimit(RLIMIT_FSIZE, &fPuvodni);
        std::signal(SIGXFSZ, fSignal);
    }
    tMistoNaDisku(const tMistoNaDisku&) = delete;
    tMistoNaDisku& operator=(const tMistoNaDisku&) = delete;

private:
    rlimit fPuvodni{};
    void (*fSignal)(int) = nullptr;
};
