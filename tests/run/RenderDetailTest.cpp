/*
 * Checks what RenderDetail does to its object under different disabled tags, and that the disabled
 * tag can be cleared. Each table row sets the shared disabled state, wakes a tagged component,
 * steps the world and looks at what is left of the object. The disabled state is set before the
 * component wakes, so the component finds it already in place.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "run/RenderDetail.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

struct DetailCase {
    const char* name;
    const char* disabledTag;  // nullptr: everything disabled
    const char* detailTag;
    bool objectStays;
};

class RenderDetailTest : public RunFixture, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(RenderDetailTest, DetailIsKeptOrDestroyedByTag) {
    const DetailCase& c = GetParam();
    // Only a null pointer selects DisableAll; any other value is passed to Disable as a tag.
    if (c.disabledTag) RenderDetail::Disable(c.disabledTag);
    else RenderDetail::DisableAll();
    GameObject* object = GameObject::Create("Detail");
    Ref<GameObject> detail(object);
    // Inactive while set up, so the component wakes with its tag as scene data gives it.
    object->SetActive(false);
    object->AddComponent<RenderDetail>()->tagRender = c.detailTag;
    object->SetActive(true);
    Step();
    // The Ref reads false once its object is destroyed. ASSERT ends the test on a mismatch, so the
    // dereference below never runs on a dead object.
    ASSERT_EQ(static_cast<bool>(detail), c.objectStays);
    if (c.objectStays) {
        // A kept object still loses its RenderDetail, which is gone once the step has run.
        EXPECT_EQ(detail->GetComponent<RenderDetail>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, RenderDetailTest,
                         ::testing::Values(DetailCase{"OtherTagDisabled", "B", "A", true},
                                           DetailCase{"OwnTagDisabled", "A", "A", false},
                                           DetailCase{"AllDisabled", nullptr, "A", false},
                                           DetailCase{"AllDisabledUntagged", nullptr, "", false},
                                           DetailCase{"NothingDisabled", "", "", true}),
                         [](const ::testing::TestParamInfo<DetailCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(RunFixture, EnableAllClearsTheDisabledTag) {
    RenderDetail::DisableAll();
    EXPECT_EQ(RenderDetail::TagDisabled(), "allDisabled");
    RenderDetail::EnableAll();
    EXPECT_EQ(RenderDetail::TagDisabled(), "");
}

}  // namespace
}  // namespace dh::test
