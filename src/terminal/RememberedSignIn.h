#pragma once

#include <QObject>
#include <QString>

#include <memory>

class LoginScreen;
class SecretStore;

// The remembered sign-in: the user name and the remember flag in the store loginDatas, the password in the
// platform's protected storage. A password that an earlier terminal kept in loginDatas in the clear moves into the
// protected storage the first time it is read, and out of the file.
class RememberedSignIn : public QObject
{
    Q_OBJECT
public:
    explicit RememberedSignIn(QObject *parent = nullptr);
    ~RememberedSignIn() override;

    // Fills the sign-in fields and the remember box; the password follows when the protected storage answers.
    void fill(LoginScreen *screen);
    // At a sign-in send with the box ticked.
    void remember(const QString &userName, const QString &password);
    // At a sign-in send with the box unticked.
    void forget();

private:
    std::unique_ptr<SecretStore> m_secrets;
    int m_signInSends = 0; // a protected storage answer that comes after a send is stale
};
