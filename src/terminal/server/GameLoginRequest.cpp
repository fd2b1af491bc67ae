/*
 * Builds the sign-in request from the user name, password and store id, plus a dev field fixed at
 * "2".
 */
#include "terminal/server/GameLoginRequest.h"

ServerRequest GameLoginRequest::toRequest() const
{
    ServerRequest request(QStringLiteral("gamelogin"), ServerRequest::Query::Random);
    request.add(QStringLiteral("username"), userName)
        .add(QStringLiteral("password"), password)
        .add(QStringLiteral("store_id"), storeId)
        .add(QStringLiteral("dev"), "2");
    return request;
}
