#pragma once
// The plant bank of the plan benchmarks, written to a file: a broadleaf tree
// 6 m wide and 12 m high (number 1) and a perennial (number 2).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"

inline void ZapisBankuDvouRostlin(const QString& aCesta) {
    QByteArray b(10, '\0');
    b[0] = 'D';
    b[5] = char(6280 & 0xFF);
    b[6] = char(6280 >> 8);
    b[7] = char(305 & 0xFF);
    b[8] = char(305 >> 8);
    tDrevina strom;
    NewDrevina(strom, 0, 0);
    strom.Cislo = 1;
    strom.Cha.Typ = 1;
    strom.Cha.Sirka = 600;
    strom.Cha.Vyska = 1200;
    strom.Cha.Rust.fill(100);
    tDrevina trvalka;
    NewDrevina(trvalka, tDrevina::kTrvalka, 1);
    trvalka.Cislo = 2;
    b += strom.Bajty();
    b += trvalka.Bajty();
    QFile f(aCesta);
    if (f.open(QIODevice::WriteOnly)) f.write(b);
}

/// The plant elements' view of the program: the bank written above, so that
/// plants are drawn.
class tSluzbyDvouRostlin final : public iSluzbyRostlin {
public:
    const tDreviny* Banka() const override { return fBanka.get(); }
    std::unique_ptr<tDreviny> fBanka;
};
