// What a remembered sign-in leaves behind, and how server texts are shown. The password and the token may live
// only in the platform's secret storage and in the requests themselves: no file in the terminal's folders and
// no log line may hold them. A server text with markup is drawn as the characters it holds.

#include "reliability/ReliabilitySetup.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "terminal/LobbyScreen.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/TextItem.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <functional>

namespace {

// Every message the process logs while a test runs, then handed on to the test's own handler.
QMutex logLock;
QStringList logged;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&logLock);
        logged << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The secret as UTF-8, as UTF-16 and percent-encoded: a store may keep any of them.
QList<QByteArray> formsOf(const QString &secret)
{
    QByteArray utf16(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2);
    return {secret.toUtf8(), utf16, QUrl::toPercentEncoding(secret)};
}

// Markup that a rich-text view would show as "Hi & you".
const QString Markup = QStringLiteral("<span>Hi</span> &amp; <span style='color:red'>you</span>");
const QString AsRichText = QStringLiteral("Hi & you");

QImage rendered(TextItem *item, const QString &text)
{
    const QString kept = item->text();
    item->setText(text);
    QImage image(item->boundingRect().size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-item->boundingRect().topLeft());
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    item->setText(kept);
    return image;
}

TextItem *textOf(QGraphicsItem *item)
{
    if (auto *text = dynamic_cast<TextItem *>(item))
        return text;
    // A rolling strip holds its text inside a clip.
    for (QGraphicsItem *child : item->childItems()) {
        if (TextItem *text = textOf(child))
            return text;
    }
    return nullptr;
}

enum class Place
{
    LoginMessage,
    WelcomeStrip,
    SignInRefusal,
    EntryRefusal,
    PasswordRefusal,
    GameMessage,
    ClaimRefusal,
    ClaimAllRefusal,
};

} // namespace

Q_DECLARE_METATYPE(Place)

class SecretsAndMarkupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rememberedSignInLeavesNoSecret();
    void serverMarkupShownLiterally_data();
    void serverMarkupShownLiterally();

private:
    QTemporaryDir m_xdg;
};

void SecretsAndMarkupTest::initTestCase()
{
    // The terminal's own folders, fresh: whatever lands in them during the test is the terminal's.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString dir = m_xdg.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(dir);
        qputenv(variable, dir.toLocal8Bit());
    }
}

void SecretsAndMarkupTest::rememberedSignInLeavesNoSecret()
{
    // The remembered password needs a Secret Service on the session bus (the test script starts one). The
    // fixture gives the terminal a keychain entry of its own and removes it at the end.
    REQUIRE_SECRET_SERVICE();

    const QString password = QStringLiteral("Qz7-remembered-%1").arg(QRandomGenerator::global()->generate());
    {
        QMutexLocker locker(&logLock);
        logged.clear();
    }
    previousHandler = qInstallMessageHandler(keepMessage);
    QString token;
    {
        Card12Fixture rig(Reliability::Setup);
        rig.server().addAccount(QString::fromLatin1(Card12Fixture::DemoUser), password, Card12Fixture::DemoCreditCents);
        rig.start();
        QVERIFY(rig.signIn(QString::fromLatin1(Card12Fixture::DemoUser), password, true));
        token = rig.server().tokenOf(QString::fromLatin1(Card12Fixture::DemoUser));
        QVERIFY(!token.isEmpty());
        // A game played for a while sends the token with every request.
        rig.alignDraw(100);
        QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
        rig.seconds(20);
        rig.app().Exit_Game();
        QCOMPARE(rig.app().currentScreen(), Screen::LOBBY_SCREEN);
        // The sign-in screen comes back with the remembered password, read from the secret storage.
        rig.app().showScreen(Screen::LOGIN_SCREEN);
        QTRY_COMPARE_WITH_TIMEOUT(rig.app().loginScreen()->password_txt->text(), password, 10000);
        QVERIFY(rig.waitIdle());

        QStringList files = filesUnder(rig.configDir());
        files += filesUnder(m_xdg.path());
        QVERIFY2(!files.isEmpty(), "the terminal wrote no store at all");
        bool nameRemembered = false;
        for (const QString &path : std::as_const(files)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            nameRemembered = nameRemembered || content.contains(Card12Fixture::DemoUser);
            for (const QByteArray &form : formsOf(password))
                QVERIFY2(!content.contains(form), qPrintable(QStringLiteral("%1 holds the password").arg(path)));
            for (const QByteArray &form : formsOf(token))
                QVERIFY2(!content.contains(form), qPrintable(QStringLiteral("%1 holds the token").arg(path)));
        }
        // The remembered user name is there, so the files looked at are the ones the sign-in wrote.
        QVERIFY(nameRemembered);
    }
    qInstallMessageHandler(previousHandler);

    QMutexLocker locker(&logLock);
    for (const QString &line : std::as_const(logged)) {
        QVERIFY2(!line.contains(password), "a log line holds the password");
        QVERIFY2(!line.contains(token), "a log line holds the token");
    }

}

void SecretsAndMarkupTest::serverMarkupShownLiterally_data()
{
    QTest::addColumn<Place>("place");
    QTest::newRow("login message") << Place::LoginMessage;
    QTest::newRow("welcome strip") << Place::WelcomeStrip;
    QTest::newRow("sign-in refusal") << Place::SignInRefusal;
    QTest::newRow("entry refusal") << Place::EntryRefusal;
    QTest::newRow("password change refusal") << Place::PasswordRefusal;
    QTest::newRow("game message") << Place::GameMessage;
    QTest::newRow("claim refusal") << Place::ClaimRefusal;
    QTest::newRow("claim-all refusal") << Place::ClaimAllRefusal;
}

void SecretsAndMarkupTest::serverMarkupShownLiterally()
{
    QFETCH(Place, place);
    Card12Fixture rig(Reliability::Setup);
    GameServer &server = rig.server();
    server.setLoginMessage(Markup);
    server.setWelcomeMessage(Markup);
    server.setGameMessage(Markup);
    const QJsonObject refusal{{QStringLiteral("status"), false},
                              {QStringLiteral("message"), Markup},
                              {QStringLiteral("msg"), Markup}};

    rig.start();
    TerminalApp &app = rig.app();
    QVERIFY(rig.waitForReplies(QStringLiteral("loginmessage"), 1));
    QGraphicsItem *shown = nullptr;
    switch (place) {
    case Place::LoginMessage:
        shown = app.loginScreen()->loginMsgBox;
        break;
    case Place::SignInRefusal:
        server.setNextReplies(QStringLiteral("gamelogin"), {Scripted::reply(refusal)});
        QVERIFY(!rig.signIn());
        shown = app.loginScreen()->error_txt;
        break;
    default:
        QVERIFY(rig.signIn());
        break;
    }
    switch (place) {
    case Place::WelcomeStrip:
        shown = app.lobbyScreen()->welcomeMsgBox;
        break;
    case Place::EntryRefusal:
        server.setNextReplies(QStringLiteral("startgame"), {Scripted::reply(refusal)});
        QVERIFY(!rig.enterGame(Screen::CARD12_SCREEN));
        shown = app.lobbyScreen()->error_txt;
        break;
    case Place::PasswordRefusal: {
        server.setNextReplies(QStringLiteral("passwordchange"), {Scripted::reply(refusal)});
        app.changePwd_function();
        LobbyScreen *lobby = app.lobbyScreen();
        lobby->currentPwd->setText(QString::fromLatin1(Card12Fixture::DemoPassword));
        lobby->newpassword->setText(QStringLiteral("another"));
        lobby->confirmpassword->setText(QStringLiteral("another"));
        app.change_password();
        QVERIFY(rig.waitForReplies(QStringLiteral("passwordchange"), 1));
        shown = lobby->passwordmessage;
        break;
    }
    case Place::GameMessage:
    case Place::ClaimRefusal:
    case Place::ClaimAllRefusal: {
        rig.alignDraw(100);
        QVERIFY(rig.enterGame(Screen::CARD12_SCREEN));
        Card12ScreenItem *view = rig.card12().view();
        if (place == Place::GameMessage) {
            shown = view->card12_MsgBox;
        } else if (place == Place::ClaimRefusal) {
            server.setNextReplies(QStringLiteral("claimbet"), {Scripted::reply(refusal)});
            rig.card12().card12_claim_fn(QStringLiteral("T1"));
            QVERIFY(rig.waitForReplies(QStringLiteral("claimbet"), 1));
            shown = view->vessaInfo_txt;
        } else {
            server.setNextReplies(QStringLiteral("claimallbet"), {Scripted::reply(refusal)});
            rig.card12().card12_claimAll_fn();
            QVERIFY(rig.waitForReplies(QStringLiteral("claimallbet"), 1));
            shown = view->vessaInfo_txt;
        }
        break;
    }
    default:
        break;
    }
    QVERIFY(shown);
    TextItem *text = textOf(shown);
    QVERIFY2(text, "the server text is not shown by a plain text item");
    QCOMPARE(text->text(), Markup);
    // Drawn as characters: the tags take room and change the picture, where rich text would show "Hi & you".
    QVERIFY(rendered(text, Markup) != rendered(text, AsRichText));
}

QTEST_MAIN(SecretsAndMarkupTest)
#include "SecretsAndMarkupTest.moc"
