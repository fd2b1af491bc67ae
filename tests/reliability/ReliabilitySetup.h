#pragma once

#include "support/Card12Fixture.h"

// The terminal of the reliability runs: the server's own draws, a short reply time-out so that a late answer
// fails within a second, started by the test once it has scripted the server, and a window that draws nothing
// (these runs look at the books and the requests, not at pictures).
namespace Reliability {

constexpr int TimeoutMs = 1000;

inline const Card12Fixture::Setup Setup{
    .seed = 0, .requestTimeoutMs = TimeoutMs, .when = TerminalFixture::Start::Later, .painted = false};

} // namespace Reliability
