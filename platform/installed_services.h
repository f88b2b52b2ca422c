#pragma once
// Program-wide services between the layers: each is an interface that a
// higher layer implements and installs once at start-up (the tests install
// their fakes). Every service is listed here as it is defined, so the start
// of the program can check that none was left out; until one is installed,
// the interface's own default answers (a dialog: the notice that the
// function is not there yet).
#include <QStringList>
#include <atomic>

/// One checked service, as the start-up check sees it.
class tKontrolovanaSluzba {
public:
    /// Lists the service among those the start-up check looks at.
    explicit tKontrolovanaSluzba(const char* aNazev);
    virtual ~tKontrolovanaSluzba();
    tKontrolovanaSluzba(const tKontrolovanaSluzba&) = delete;
    tKontrolovanaSluzba& operator=(const tKontrolovanaSluzba&) = delete;

    /// The name the start-up check reports.
    const char* Nazev() const { return fNazev; }
    /// True once the program (or a test) installed an implementation.
    virtual bool Instalovana() const = 0;

private:
    const char* fNazev;
};

/// A service of interface tRozhrani; tVychozi answers while none is
/// installed. Define one object per service at namespace scope in the
/// service's own source file.
template <class tRozhrani, class tVychozi = tRozhrani>
class tSluzba final : public tKontrolovanaSluzba {
public:
    explicit tSluzba(const char* aNazev) : tKontrolovanaSluzba(aNazev) {}
    /// The installed implementation, or the default.
    tRozhrani& operator()() const {
        tRozhrani* s = fInstalovana.load(std::memory_order_acquire);
        return s ? *s : fVychozi;
    }
    /// Installs an implementation (not owned); nullptr puts the default back.
    void Instaluj(tRozhrani* aSluzba) { fInstalovana.store(aSluzba, std::memory_order_release); }
    bool Instalovana() const override { return fInstalovana.load(std::memory_order_acquire) != nullptr; }

private:
    /// A worker reading a project ahead asks the services while the main
    /// thread installs those of the main window.
    std::atomic<tRozhrani*> fInstalovana{nullptr};
    mutable tVychozi fVychozi;
};

/// The names of the services that nothing has installed, in the order they
/// were defined.
QStringList NeinstalovaneSluzby();
