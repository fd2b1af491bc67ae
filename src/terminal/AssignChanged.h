#pragma once

// Writes `value` into `field` and says whether that changed it: a field reports a change only when it has one.
template <class T> bool assignChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
