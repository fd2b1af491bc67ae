#pragma once

#include "support/Card12Fixture.h"

// The terminal of the reliability runs: the server's own draws, a short reply time-out so that a late answer
// fails within a second, and started by the test once it has scripted the server.
namespace Reliability {

constexpr int TimeoutMs = 1000;

inline const Card12Fixture::Setup Setup{.seed = 0, .requestTimeoutMs = TimeoutMs, .when = TerminalFixture::Start::Later};

} // namespace Reliability
