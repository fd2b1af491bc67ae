#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <algorithm>

// One scripted answer of the stand-in server for one request of an endpoint, used by tests and demos to play
// the server's failures. Once an endpoint's queue is empty it answers normally again.
struct Scripted
{
    enum class Kind
    {
        Json,  // this JSON object instead of the normal reply (nothing of the request is applied)
        Wait,  // {"status":"wait"} (meant for drawbet)
        Raw,   // this text, which need not be JSON, as the body
        Delay, // the normal reply, sent delayMs of real time later (the request is applied at once)
        Drop,  // the connection is closed without any reply (the request is not applied)
    };

    Kind kind = Kind::Json;
    QJsonObject json;
    QByteArray raw;
    int delayMs = 0;

    static Scripted reply(const QJsonObject &object) { return {Kind::Json, object, {}, 0}; }
    static Scripted wait() { return {Kind::Wait, {}, {}, 0}; }
    static Scripted rawText(const QByteArray &text) { return {Kind::Raw, {}, text, 0}; }
    static Scripted delay(int ms) { return {Kind::Delay, {}, {}, ms}; }
    static Scripted drop() { return {Kind::Drop, {}, {}, 0}; }
    // "wait" n times in a row, then normal answers again.
    static QList<Scripted> waits(int n) { return QList<Scripted>(std::max(0, n), wait()); }
};
