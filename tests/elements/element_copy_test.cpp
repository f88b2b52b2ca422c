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
#include "support/record_round_trip.h"

namespace {

/// A stream that answers every read with made-up bytes: counts and text
/// lengths of 1 to 3, flags and code bytes of 1 or 2, numbers that differ
/// from read to read, digits for text and any longer block. An element read
/// from it has every stored field away from its default, whatever its kind.
/// No byte of a block lies above 0x39, so that a coordinate taken from any
/// eight of them (a polyline reads its vertices as one block) stays small.
class tVymyslenyZaznam final : public tStream {
public:
    int64_t ReadSome(void* buffer, int64_t n) override {
        auto* b = static_cast<uint8_t*>(buffer);
        ++fCteni;
        const int32_t maly = 1 + fCteni % 3;
        switch (n) {
            case 1: b[0] = uint8_t(1 + fCteni % 2); break;
            case 2: {
                const int16_t v = int16_t(maly);
                std::memcpy(b, &v, 2);
                break;
            }
            case 4: std::memcpy(b, &maly, 4); break;
            case 8: {
                const double v = 0.25 + fCteni;
                std::memcpy(b, &v, 8);
                break;
            }
            default:
                for (int64_t i = 0; i < n; ++i) b[i] = (i % 2) ? 0 : uint8_t('1' + (fCteni + i / 2) % 9);
        }
        fPozice += n;
        return n;
    }
    void Write(const void*, int64_t) override { throw tStreamError(QStringLiteral("read only")); }
    int64_t Position() const override { return fPozice; }
    void SetPosition(int64_t p) override { fPozice = p; }
    int64_t Size() const override { return int64_t(1) << 30; }

private:
    int64_t fPozice = 0;
    int32_t fCteni = 0;
};


}  // namespace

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
