// Copying an element: for every registered element kind, an element whose
// stored fields all hold values away from their defaults, assigned to a new
// element of its kind and told of the change (which recomputes what is
// derived, such as a flower bed's plant count and area, left out of the
// copy on purpose), writes the same record as the element it was copied
// from. A field that the copy forgets, or copies wrongly, shows as a
// difference in the record. An element made for a read (which leaves out
// the defaults its Get writes) reads a record to the same element as a new
// one does, and refuses every cut of it as a new one does; made in a
// project, either takes its layer from the record, not the working layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/stream.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/register_plant_elements.h"
#include "irrigation/register_irrigation_elements.h"
#include "support/all_element_kinds.h"
#include "support/made_up_record.h"
#include "support/record_round_trip.h"
#include "support/test_elements.h"

namespace {

/// Calls aTest for each registered kind of the table, the kind named in
/// its failures; at least the kinds the program has.
void ProKazdyDruh(const std::function<void(uint16_t)>& aTest) {
    const tVsechnyDruhyPrvku druhy;
    int druhu = 0;
    for (uint32_t kod = 1; kod <= 0xFFFF; ++kod) {
        if (!IsElementTypeRegistered(uint16_t(kod)) || !ElementTypeInfo(uint16_t(kod))) continue;
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(kod))).arg(kod).toStdString());
        ++druhu;
        aTest(uint16_t(kod));
    }
    EXPECT_GE(druhu, 17);
}

}  // namespace

TEST(ElementCopy, EveryKindCopiedAndToldOfTheChangeWritesTheSourceRecord) {
    ProKazdyDruh([](uint16_t kod) {
        std::unique_ptr<tObjektQv> zdroj = CreateElementByType(uint16_t(kod), nullptr);
        tVymyslenyZaznam vymysleny;
        zdroj->Get(vymysleny);
        // Joins to other elements (a path's junctions) are left out of a
        // copy on purpose: the source is one just inserted, which has none.
        zdroj->Changed(tTypZmeny::chVlozil, 0, 0);
        zdroj->Changed(tTypZmeny::chVlastnosti, 0, 0);
        const QByteArray vychozi = PutBytes(*CreateElementByType(uint16_t(kod), nullptr));
        const QByteArray zaznam = PutBytes(*zdroj);
        ASSERT_NE(zaznam, vychozi) << "the made-up record left the element at its defaults";

        std::unique_ptr<tObjektQv> kopie = CreateElementByType(uint16_t(kod), nullptr);
        kopie->Assign(zdroj.get());
        kopie->Changed(tTypZmeny::chVlozil, 0, 0);
        kopie->Changed(tTypZmeny::chVlastnosti, 0, 0);
        const QByteArray zkopirovany = PutBytes(*kopie);
        int rozdil = 0;
        while (rozdil < std::min(zaznam.size(), zkopirovany.size()) && zaznam[rozdil] == zkopirovany[rozdil]) ++rozdil;
        EXPECT_EQ(zkopirovany.size(), zaznam.size());
        EXPECT_EQ(rozdil, std::max(zaznam.size(), zkopirovany.size()))
            << "first difference at byte " << rozdil << ": copy " << zkopirovany.mid(rozdil, 16).toHex().toStdString()
            << ", source " << zaznam.mid(rozdil, 16).toHex().toStdString();
    });
}

TEST(ElementCopy, EveryKindReadsAlikeIntoAnElementMadeForTheRead) {
    ProKazdyDruh([](uint16_t kod) {
        std::unique_ptr<tObjektQv> vymysleny = CreateElementByType(uint16_t(kod), nullptr);
        tVymyslenyZaznam z;
        vymysleny->Get(z);
        // the defaults (a default outline among them) and values away from them
        for (const QByteArray& zaznam : {PutBytes(*CreateElementByType(uint16_t(kod), nullptr)), PutBytes(*vymysleny)}) {
            tMemoryStream m(zaznam);
            std::unique_ptr<tObjektQv> e = CreateElementForRead(uint16_t(kod), nullptr);
            e->Get(m);
            EXPECT_EQ(m.BytesLeft(), 0);
            EXPECT_EQ(PutBytes(*e).toHex(), zaznam.toHex());
        }
        const QByteArray zaznam = PutBytes(*vymysleny);
        for (int cut = 0; cut < zaznam.size(); cut += std::max<int>(1, int(zaznam.size()) / 97)) {
            const auto cti = [&](std::unique_ptr<tObjektQv> e) {
                tMemoryStream c(zaznam.left(cut));
                try {
                    e->Get(c);
                } catch (const tStreamError&) {
                    return true;
                }
                return false;
            };
            EXPECT_EQ(cti(CreateElementForRead(uint16_t(kod), nullptr)), cti(CreateElementByType(uint16_t(kod), nullptr)))
                << "cut at " << cut;
        }
    });
}

TEST(ElementCopy, EveryKindReadInAProjectTakesItsLayerFromTheRecord) {
    // A project whose working layer is not the record's: what a new element
    // takes from the project is the record's after the read, made either way.
    tFakeProjekt projekt;
    projekt.fPracovni = 2;
    ProKazdyDruh([&projekt](uint16_t kod) {
        const QByteArray zaznam = PutBytes(*CreateElementByType(uint16_t(kod), nullptr));
        for (const bool keCteni : {true, false}) {
            tMemoryStream m(zaznam);
            std::unique_ptr<tObjektQv> e = keCteni ? CreateElementForRead(uint16_t(kod), &projekt)
                                                   : CreateElementByType(uint16_t(kod), &projekt);
            e->Get(m);
            EXPECT_EQ(e->Vrstva, 0) << (keCteni ? "made for the read" : "made new");
            EXPECT_EQ(PutBytes(*e).toHex(), zaznam.toHex()) << (keCteni ? "made for the read" : "made new");
        }
    });
}
