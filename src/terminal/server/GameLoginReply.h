#pragma once

#include "terminal/server/ReplyStatus.h"
#include "utils/money/Money.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The sign-in reply. On true everything the signed-in state takes is needed; on false only the refusal text.
struct GameLoginReply
{
    ReplyStatus status = ReplyStatus::Other;
    QString gameVersion; // as text: the JSON number 1.8 reads "1.8", the text "1.80" stays "1.80"
    qint64 userId = 0;
    Money userCredit;
    QString apiToken;
    QString userName; // the server's name for the user, printed on tickets
    QString welcomeMessage;
    QString message; // the refusal text

    bool versionMatches(const QString &version) const { return gameVersion == version; }
    static std::optional<GameLoginReply> fromJson(const QJsonObject &object);
};
