#pragma once

#include <optional>

// How a call to the game server ended. A reply that is not a JSON object, lacks a key its handler needs or holds
// a value of the wrong kind is Unreadable; a time-out is a NetworkError; a refused certificate or TLS handshake
// is a SecurityError.
enum class ReplyOutcome
{
    Reply,
    Unreadable,
    NetworkError,
    SecurityError,
};

template <class R> struct ServerResult
{
    ReplyOutcome outcome = ReplyOutcome::NetworkError;
    std::optional<R> reply; // set exactly when outcome is Reply

    bool isReply() const { return outcome == ReplyOutcome::Reply && reply.has_value(); }
    // The two failure kinds are handled alike everywhere.
    bool isFailure() const { return outcome == ReplyOutcome::NetworkError || outcome == ReplyOutcome::SecurityError; }
};
