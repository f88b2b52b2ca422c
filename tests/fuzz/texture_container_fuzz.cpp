// ".qvtx1": the texture containers of the supplier textures.
#include "canvas/image_files.h"
#include "canvas/texture_container.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString file = WriteFuzzFile(QStringLiteral("Textury/t.qvtx1"), data, size);
    RunReader([&] { ReadTextureContainerFile(file); });
    return 0;
}
