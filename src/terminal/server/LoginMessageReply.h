/*
 * Pairs a status with a text that fromJson fills only when the status is True.
 */
#pragma once

#include "terminal/server/ReplyStatus.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The sign-in screen's message strip.
struct LoginMessageReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString loginMessage;

    static std::optional<LoginMessageReply> fromJson(const QJsonObject &object);
};
