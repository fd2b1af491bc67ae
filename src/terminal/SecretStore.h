#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The remembered sign-in password, kept in the platform's protected storage for secrets (the desktop's Secret
// Service through QtKeychain), never in a file. The platform answers asynchronously; when it is unavailable the
// password is simply not remembered.
//
// The store never opens a desktop prompt: a locked keyring would ask for its password in a dialog that grabs the
// keyboard (the password typed for the terminal would go into it), and a keyring that does not exist yet would be
// created through one. So before each job the Secret Service is asked, without a prompt, whether its default
// collection exists and is unlocked and no entry of the terminal lies in a locked one; otherwise the job is not
// run and the store counts as absent.
class SecretStore : public QObject
{
    Q_OBJECT
public:
    explicit SecretStore(QObject *parent = nullptr);

    // The service name of the terminal's entry; TRELWICK_KEYCHAIN_SERVICE overrides it for tests.
    static QString service();

    // `done` gets the password, or nothing when there is no entry or the store cannot be reached.
    void read(QObject *context, std::function<void(std::optional<QString>)> done);
    void write(const QString &password, QObject *context = nullptr, std::function<void(bool)> done = {});
    void remove(QObject *context = nullptr, std::function<void()> done = {});
};
