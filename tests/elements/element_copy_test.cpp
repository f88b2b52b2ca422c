// Copying an element: for every registered element kind, an element whose
// stored fields all hold values away from their defaults, assigned to a new
// element of its kind and told of the change (which recomputes what is
// derived, such as a flower bed's plant count and area, left out of the
// copy on purpose), writes the same record as the element it was copied
// from. A field that the copy forgets, or copies wrongly, shows as a
// difference in the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

TEST(ElementCopy, EveryKindCopiedAndToldOfTheChangeWritesTheSourceRecord) {
    const tVsechnyDruhyPrvku druhy;
    int druhu = 0;
    for (uint32_t kod = 1; kod <= 0xFFFF; ++kod) {
        if (!IsElementTypeRegistered(uint16_t(kod)) || !ElementTypeInfo(uint16_t(kod))) continue;
        SCOPED_TRACE(QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(kod))).arg(kod).toStdString());
        ++druhu;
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
    }
    EXPECT_GE(druhu, 17);
}
