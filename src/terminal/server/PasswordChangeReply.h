/*
 * Pairs a status with a text that fromJson leaves empty under status True.
 */
#pragma once

#include "terminal/server/ReplyStatus.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct PasswordChangeReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString msg; // the refusal text

    static std::optional<PasswordChangeReply> fromJson(const QJsonObject &object);
};
