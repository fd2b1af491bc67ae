#pragma once

#include <QString>

// The device identity the sign-in sends, kept in the store storeID: made once per machine and user, never changed.
namespace DeviceIdentity {

// The stored identity, or a new one, stored before it is returned.
QString load();
// A random letter, the Unix time in milliseconds, another random letter and a random number from 0 to 999.
QString make();

} // namespace DeviceIdentity
