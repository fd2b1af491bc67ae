#include "terminal/SecretStore.h"

#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {
const QString EntryKey = QStringLiteral("loginPassword");
}

// The jobs have no parent on purpose. The platform answers a running job through a callback that holds the job
// itself; a job deleted with its owner while it runs (a sign-in send followed at once by a restart or a quit)
// would be called back after its end. Each job deletes itself once it has finished, and its answer is dropped
// when the store or the caller has gone.

SecretStore::SecretStore(QObject *parent)
    : QObject(parent)
{
}

QString SecretStore::service()
{
    const QString overridden = qEnvironmentVariable("TRELWICK_KEYCHAIN_SERVICE");
    return overridden.isEmpty() ? QStringLiteral("trelwick-terminal") : overridden;
}

void SecretStore::read(QObject *context, std::function<void(std::optional<QString>)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(EntryKey);
    QPointer<QObject> guard(context);
    connect(job, &QKeychain::Job::finished, this, [guard, done = std::move(done)](QKeychain::Job *finished) {
        if (!guard)
            return;
        auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
        if (reader->error() == QKeychain::NoError)
            done(reader->textData());
        else
            done(std::nullopt);
    });
    job->start();
}

void SecretStore::write(const QString &password, QObject *context, std::function<void(bool)> done)
{
    auto *job = new QKeychain::WritePasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(EntryKey);
    job->setTextData(password);
    QPointer<QObject> guard(context);
    const bool wantsAnswer = bool(done);
    connect(job, &QKeychain::Job::finished, this, [guard, wantsAnswer, done = std::move(done)](QKeychain::Job *j) {
        if (wantsAnswer && guard)
            done(j->error() == QKeychain::NoError);
    });
    job->start();
}

void SecretStore::remove(QObject *context, std::function<void()> done)
{
    auto *job = new QKeychain::DeletePasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(EntryKey);
    QPointer<QObject> guard(context);
    const bool wantsAnswer = bool(done);
    connect(job, &QKeychain::Job::finished, this, [guard, wantsAnswer, done = std::move(done)](QKeychain::Job *) {
        if (wantsAnswer && guard)
            done();
    });
    job->start();
}
