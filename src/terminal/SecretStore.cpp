#include "terminal/SecretStore.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

const QString EntryKey = QStringLiteral("loginPassword");

const QString SecretsName = QStringLiteral("org.freedesktop.secrets");
const QString SecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QString ServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString CollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
// The Secret Service answers these questions at once; a service that hangs must not hold the sign-in up for long.
constexpr int AskTimeoutMs = 3000;

using Answer = std::function<void(const QDBusMessage &reply)>;

// One asynchronous question to the Secret Service; `answer` gets the reply, or an error message.
void ask(const QDBusMessage &question, QObject *context, Answer answer)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!context || !bus.isConnected()) {
        answer(QDBusMessage::createError(QDBusError::Disconnected, QString()));
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(question, AskTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher *call) {
                         call->deleteLater();
                         answer(call->reply());
                     });
}

bool isError(const QDBusMessage &reply)
{
    return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
}

// Calls `next` with whether a job can run without a prompt. The questions outlive the store, as the jobs do: a
// password written at a sign-in send followed at once by a quit is still written.
void whenUsable(std::function<void(bool usable)> next)
{
    // 1. The default collection, where the entry is written: "/" when there is none and it would be created.
    QDBusMessage alias = QDBusMessage::createMethodCall(SecretsName, SecretsPath, ServiceInterface,
                                                        QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    ask(alias, qApp, [next](const QDBusMessage &reply) {
        if (isError(reply)) {
            next(false);
            return;
        }
        const QString collection = qdbus_cast<QDBusObjectPath>(reply.arguments().first()).path();
        if (collection.isEmpty() || collection == QLatin1String("/")) {
            next(false);
            return;
        }
        // 2. Whether it is locked.
        QDBusMessage locked = QDBusMessage::createMethodCall(SecretsName, collection,
                                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                                             QStringLiteral("Get"));
        locked << CollectionInterface << QStringLiteral("Locked");
        ask(locked, qApp, [next](const QDBusMessage &reply) {
            if (isError(reply) || qdbus_cast<QDBusVariant>(reply.arguments().first()).variant().toBool()) {
                next(false);
                return;
            }
            // 3. Whether an entry of the terminal lies in another, locked collection: reading it would unlock it.
            QDBusMessage search = QDBusMessage::createMethodCall(SecretsName, SecretsPath, ServiceInterface,
                                                                 QStringLiteral("SearchItems"));
            QMap<QString, QString> attributes{{QStringLiteral("server"), SecretStore::service()},
                                              {QStringLiteral("user"), EntryKey}};
            search << QVariant::fromValue(attributes);
            ask(search, qApp, [next](const QDBusMessage &reply) {
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
                    next(false);
                    return;
                }
                const auto lockedItems = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
                next(lockedItems.isEmpty());
            });
        });
    });
}

} // namespace

// The jobs have no parent on purpose. The platform answers a running job through a callback that holds the job
// itself; a job deleted with its owner while it runs (a sign-in send followed at once by a restart or a quit)
// would be called back after its end. Each job deletes itself once it has finished, and its answer is dropped
// when the caller has gone.

SecretStore::SecretStore(QObject *parent)
    : QObject(parent)
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
}

QString SecretStore::service()
{
    const QString overridden = qEnvironmentVariable("TRELWICK_KEYCHAIN_SERVICE");
    return overridden.isEmpty() ? QStringLiteral("trelwick-terminal") : overridden;
}

void SecretStore::read(QObject *context, std::function<void(std::optional<QString>)> done)
{
    QPointer<QObject> guard(context);
    whenUsable([guard, done = std::move(done)](bool usable) mutable {
        if (!guard)
            return;
        if (!usable) {
            done(std::nullopt);
            return;
        }
        auto *job = new QKeychain::ReadPasswordJob(service());
        job->setAutoDelete(true);
        job->setKey(EntryKey);
        QObject::connect(job, &QKeychain::Job::finished, job, [guard, done = std::move(done)](QKeychain::Job *finished) {
            if (!guard)
                return;
            auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
            if (reader->error() == QKeychain::NoError)
                done(reader->textData());
            else
                done(std::nullopt);
        });
        job->start();
    });
}

void SecretStore::write(const QString &password, QObject *context, std::function<void(bool)> done)
{
    QPointer<QObject> guard(context);
    const bool wantsAnswer = bool(done);
    whenUsable([password, guard, wantsAnswer, done = std::move(done)](bool usable) mutable {
        if (!usable) {
            if (wantsAnswer && guard)
                done(false);
            return;
        }
        auto *job = new QKeychain::WritePasswordJob(service());
        job->setAutoDelete(true);
        job->setKey(EntryKey);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, job,
                [guard, wantsAnswer, done = std::move(done)](QKeychain::Job *j) {
                    if (wantsAnswer && guard)
                        done(j->error() == QKeychain::NoError);
                });
        job->start();
    });
}

void SecretStore::remove(QObject *context, std::function<void()> done)
{
    QPointer<QObject> guard(context);
    const bool wantsAnswer = bool(done);
    whenUsable([guard, wantsAnswer, done = std::move(done)](bool usable) mutable {
        // Without a usable store there is no entry to remove, as far as the terminal can see.
        if (!usable) {
            if (wantsAnswer && guard)
                done();
            return;
        }
        auto *job = new QKeychain::DeletePasswordJob(service());
        job->setAutoDelete(true);
        job->setKey(EntryKey);
        QObject::connect(job, &QKeychain::Job::finished, job, [guard, wantsAnswer, done = std::move(done)](QKeychain::Job *) {
            if (wantsAnswer && guard)
                done();
        });
        job->start();
    });
}
