#pragma once

#include "terminal/server/ServerRequest.h"

#include <QString>

// The sign-in form. The password is sent as typed and never logged.
struct GameLoginRequest
{
    QString userName;
    QString password;
    QString storeId; // the device identity

    ServerRequest toRequest() const;
};
