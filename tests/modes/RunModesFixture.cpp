#include "tests/modes/RunModesFixture.h"

#include "modes/ModesTypes.h"
#include "tests/modes/RunDoubles.h"

namespace dh::test {

void RunModesFixture::SetUp() {
    RegisterModesTypes();
    RegisterRunDoubles();
    RunFixture::SetUp();
}

}  // namespace dh::test
