// Linked into every test binary that opens windows: before the first test the
// binary starts an X server of its own and points DISPLAY (its own windows and
// every program it starts) at it. Windows of other test binaries running at
// the same time can then never cover its windows, take their keyboard focus
// or move the pointer under them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>

#include "support/x_server.h"

namespace {

struct OwnDisplay : testing::Environment {
    void SetUp() override {
        try {
            // Never destroyed: SFML keeps its X connection for the life of the
            // process, so the server stops only once the process has ended.
            static const XServer* const server = new XServer;
            setenv("DISPLAY", server->display.c_str(), 1);
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }
};

[[maybe_unused]] testing::Environment* const ownDisplay = testing::AddGlobalTestEnvironment(new OwnDisplay);

}  // namespace
