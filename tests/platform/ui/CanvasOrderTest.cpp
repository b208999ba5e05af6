/*
 * Checks the order in which root canvases are listed for drawing: by sortingOrder first, then by
 * place in the hierarchy, with nested, disabled, inactive and destroyed canvases left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

using CanvasOrderTest = UiFixture;

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const Canvas* c : Canvas::RootCanvasesInDrawOrder()) names.push_back(c->GetGameObject().Name());
    return names;
}

TEST_F(CanvasOrderTest, RootCanvasesFollowTheirOrderThenTheHierarchyWhateverTheyWokeIn) {
    GameObject* a = MakeCanvas("A");
    GameObject* b = MakeCanvas("B");
    GameObject* c = MakeCanvas("C");
    MakeCanvas("Nested")->GetTransform().SetParent(&b->GetTransform());
    // Woken again in another order than the hierarchy's.
    for (GameObject* o : {a, b}) o->GetComponent<Canvas>()->SetEnabled(false);
    for (GameObject* o : {b, a}) o->GetComponent<Canvas>()->SetEnabled(true);
    // B was enabled before A, yet A still comes first, so the order of waking has no say. Nested
    // is absent because its parent is B.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B", "C"}));

    c->GetComponent<Canvas>()->sortingOrder = -1;
    a->GetComponent<Canvas>()->sortingOrder = 2;
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"C", "B", "A"}));

    // One kept across loads draws after the loaded scene's at the same order.
    GameObject* kept = MakeCanvas("Kept");
    DontDestroyOnLoad(*kept);
    GameObject* late = MakeCanvas("Late");
    // C has -1 and A has 2; B, Late and Kept share the default between them. Kept was created
    // before Late but comes after it.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"C", "B", "Late", "Kept", "A"}));

    b->SetActive(false);
    late->GetComponent<Canvas>()->SetEnabled(false);
    Destroy(a);
    world->Frame(0.02f);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"C", "Kept"}));
}

}  // namespace
}  // namespace dh::test
