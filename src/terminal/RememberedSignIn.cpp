#include "terminal/RememberedSignIn.h"

#include "terminal/LocalStore.h"
#include "terminal/LoginScreen.h"
#include "terminal/SecretStore.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"

#include <QPointer>

RememberedSignIn::RememberedSignIn(QObject *parent) : QObject(parent), m_secrets(std::make_unique<SecretStore>()) {}

RememberedSignIn::~RememberedSignIn() = default;

void RememberedSignIn::fill(LoginScreen *screen)
{
    if (!screen)
        return;
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    if (loginDatas.text(QStringLiteral("remember")).value_or(QString()) != QLatin1String("true")) {
        screen->loginRememberBtn->setFrame(1);
        return;
    }
    screen->loginRememberBtn->setFrame(2);
    screen->username_txt->setText(loginDatas.text(QStringLiteral("username")).value_or(QString()));
    const QString clearText = loginDatas.text(QStringLiteral("password")).value_or(QString());
    QPointer<LoginScreen> target(screen);
    const int sends = m_signInSends;
    m_secrets->read(this, [this, target, clearText, sends](std::optional<QString> password) {
        // A sign-in sent since the read has settled the remembered password already (kept or forgotten, as the
        // box said then): an old clear-text copy must not come back over it.
        const bool signInSent = sends != m_signInSends;
        if (!signInSent && !clearText.isEmpty() && clearText != QLatin1String(" ")) {
            // A password an earlier terminal kept in the clear moves into the protected storage, and out of the
            // file; beside an entry of the protected storage the entry is the one in use, and the file copy goes.
            if (!password) {
                password = clearText;
                m_secrets->write(clearText);
            }
            LocalStore loginDatas(QStringLiteral("loginDatas"));
            loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
            loginDatas.flush();
        }
        // Typing may have started while the store answered, the screen may have been left, or a sign-in already
        // went out and emptied the field: what the user did wins.
        if (password && target && target->isVisible() && !signInSent && target->password_txt->text().isEmpty())
            target->password_txt->setText(*password);
    });
}

void RememberedSignIn::remember(const QString &userName, const QString &password)
{
    ++m_signInSends;
    m_secrets->write(password);
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    loginDatas.setText(QStringLiteral("username"), userName);
    loginDatas.setText(QStringLiteral("remember"), QStringLiteral("true"));
    if (loginDatas.contains(QStringLiteral("password")))
        loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
    loginDatas.flush();
}

void RememberedSignIn::forget()
{
    ++m_signInSends;
    m_secrets->remove();
    LocalStore loginDatas(QStringLiteral("loginDatas"));
    loginDatas.setText(QStringLiteral("remember"), QStringLiteral("false"));
    loginDatas.setText(QStringLiteral("username"), QStringLiteral(" "));
    loginDatas.setText(QStringLiteral("password"), QStringLiteral(" "));
}
