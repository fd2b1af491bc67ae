#pragma once

// The `status` of a reply. Only the JSON booleans count as True and False: the text "true" is Other. Wait is the
// draw result's text "wait" and is recognised only there.
enum class ReplyStatus
{
    True,
    False,
    Wait,
    Other,
};
