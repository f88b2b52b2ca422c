#pragma once
// The calling thread bound to one of its processors for a scope (the
// threads it starts meanwhile too), as a program that may run on one
// processor only; its processors as before when the scope ends.
#include <sched.h>

class tJedenProcesor {
public:
    tJedenProcesor() {
        CPU_ZERO(&fPuvodni);
        if (sched_getaffinity(0, sizeof(fPuvodni), &fPuvodni) != 0) return;
        int jeden = 0;
        while (jeden < CPU_SETSIZE && !CPU_ISSET(jeden, &fPuvodni)) ++jeden;
        cpu_set_t jen;
        CPU_ZERO(&jen);
        CPU_SET(jeden, &jen);
        fPlati = sched_setaffinity(0, sizeof(jen), &jen) == 0;
    }
    ~tJedenProcesor() {
        if (fPlati) sched_setaffinity(0, sizeof(fPuvodni), &fPuvodni);
    }
    tJedenProcesor(const tJedenProcesor&) = delete;
    tJedenProcesor& operator=(const tJedenProcesor&) = delete;

    /// Whether the thread is bound to one processor now.
    bool Plati() const { return fPlati; }

private:
    cpu_set_t fPuvodni;
    bool fPlati = false;
};
