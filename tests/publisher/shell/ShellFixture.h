#pragma once

#include <functional>
#include <vector>

#include "platform/framework/BuiltinResources.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"
#include "publisher/shell/PublisherShellTypes.h"
#include "tests/support/WorldFixture.h"

namespace KorvelGame::test {

// The framework started with the publisher's built-in resources of the repository.
class ShellFixture : public dh::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterPublisherShellTypes();
        dh::Framework::Resource().SetRoot("publisher");
        dh::Framework::Start();
    }

    // Every event of class E delivered from now on.
    template <class E>
    std::vector<E>& Collect() {
        auto seen = std::make_shared<std::vector<E>>();
        collected.push_back(seen);
        dh::Framework::Event().Subscribe<E>([seen](dh::Object*, const E& e) { seen->push_back(e); });
        return *seen;
    }

    std::vector<std::shared_ptr<void>> collected;
};

}  // namespace KorvelGame::test
