/*
 * Checks what the terminal writes to its ini stores and the keychain, and what it takes from them
 * at the next start. Several tests create the fixture with Start::Later, write a store by hand and
 * only then call start(), because the stores are read during the start. The login screen is then
 * driven and t.restart() shows what lasted. Keychain answers arrive asynchronously, so values that
 * depend on them are polled, while an expected absence is checked after a fixed pause. The
 * password tests also search everything on disk, since a remembered password may be in the
 * keychain only.
 */
#include "support/TerminalFixture.h"

#include "terminal/ExitBoxItem.h"
#include "terminal/LoginScreen.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/TextEntryItem.h"
#include "utils/time/TimeSource.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// The three stores across restarts of the terminal: the settings, the remembered sign-in with its password in
// the keychain, and the device identity.
class LocalStoresTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartWritesDefaultsAndMakesTheIdentityOnce()
    {
        TerminalFixture t;
        const QString toggles = QStringLiteral("toggleBtns");
        // A first start writes its defaults straight away, before the user touches a switch.
        QCOMPARE(t.storeValue(toggles, QStringLiteral("detailSaved")), QStringLiteral("true"));
        QCOMPARE(t.storeValue(toggles, QStringLiteral("autoClaimEnabled")), QStringLiteral("true"));
        QCOMPARE(t.storeValue(toggles, QStringLiteral("autoBetEnabled")), QStringLiteral("false"));
        QCOMPARE(t.storeValue(toggles, QStringLiteral("soundEnabled")), QStringLiteral("false"));

        // A letter, the Unix time in milliseconds, a letter, 0 to 999 without leading zeros.
        const QString identity = t.storeValue(QStringLiteral("storeID"), QStringLiteral("store_id"));
        // For example, "a1700000000000b7" matches, while the same text ending in "b07" does not,
        // as a number above zero must begin with 1 to 9. Thirteen digits fit the time in
        // milliseconds until the year 2286. The first group captures that time.
        const QRegularExpressionMatch parts =
            QRegularExpression(QStringLiteral("^[a-z]([0-9]{13})[a-z](0|[1-9][0-9]{0,2})$")).match(identity);
        QVERIFY2(parts.hasMatch(), qPrintable(identity));
        // The captured time must lie within a minute of now, on either side, which shows that the
        // identity was made by this start.
        QVERIFY(qAbs(parts.captured(1).toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 60000);
        QCOMPARE(t.storeValue(QStringLiteral("storeID"), QStringLiteral("loginStoreID")), QStringLiteral("true"));
        QCOMPARE(t.app().session().store_id(), identity);

        LoginScreen *login = t.login();
        QCOMPARE(login->username_txt->text(), QString());
        QCOMPARE(login->password_txt->text(), QString());
        // Frame 1 is the unticked box; a remembered sign-in brings it up in frame 2.
        QCOMPARE(login->loginRememberBtn->frame(), 1);

        t.restart();
        // The second start must read the stored identity; one made anew would carry a later time.
        QCOMPARE(t.app().session().store_id(), identity);
        QVERIFY(t.signIn());
        // The sign-in reports the same identity to the server, and the check after it shows that
        // signing in does not replace the stored one.
        QCOMPARE(t.server().requestsTo(QStringLiteral("gamelogin")).last().fields.value(QStringLiteral("store_id")),
                 identity);
        QCOMPARE(t.storeValue(QStringLiteral("storeID"), QStringLiteral("store_id")), identity);
    }

    void storedSettingsComeBack_data()
    {
        // An empty value means that the key is left out of the store altogether.
        QTest::addColumn<QString>("detailSaved");
        QTest::addColumn<bool>("storedFlags"); // autoClaim, autoBet and sound all stored as this
        QTest::addColumn<bool>("autoClaim");
        QTest::addColumn<bool>("autoBet");
        QTest::addColumn<bool>("muted");
        QTest::newRow("all stored on") << QStringLiteral("true") << true << true << true << true;
        QTest::newRow("all stored off") << QStringLiteral("true") << false << false << false << false;
        // All three flags are stored as true, yet only autoClaim comes back so, because its
        // default is true. The false results for autoBet and sound show that the stored values
        // were passed over.
        QTest::newRow("keys without detailSaved are replaced by the defaults")
            << QString() << true << true << false << false;
    }
    void storedSettingsComeBack()
    {
        QFETCH(QString, detailSaved);
        QFETCH(bool, storedFlags);
        QFETCH(bool, autoClaim);
        QFETCH(bool, autoBet);
        QFETCH(bool, muted);
        TerminalFixture t(TerminalFixture::Start::Later);
        const QString flag = storedFlags ? QStringLiteral("true") : QStringLiteral("false");
        QList<QPair<QString, QString>> values{{QStringLiteral("autoClaimEnabled"), flag},
                                              {QStringLiteral("autoBetEnabled"), flag},
                                              {QStringLiteral("soundEnabled"), flag}};
        // This key decides whether the three flags beside it count, so the last row must lack it
        // rather than hold some other value.
        if (!detailSaved.isEmpty())
            values.append({QStringLiteral("detailSaved"), detailSaved});
        t.writeStore(QStringLiteral("toggleBtns"), values);
        t.start();
        QCOMPARE(t.app().settings().autoClaim_enabled(), autoClaim);
        QCOMPARE(t.app().settings().autoBet_enabled(), autoBet);
        // The soundEnabled key feeds muteSound() without being inverted: a stored "true" comes
        // back as muted.
        QCOMPARE(t.app().settings().muteSound(), muted);
        // The start also brings the file into line: in the last row the stored "true" for auto bet
        // is overwritten with "false".
        QCOMPARE(t.storeValue(QStringLiteral("toggleBtns"), QStringLiteral("autoBetEnabled")),
                 autoBet ? QStringLiteral("true") : QStringLiteral("false"));
    }

    void theRememberBoxAtTheSend_data()
    {
        QTest::addColumn<bool>("rememberedBefore");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("nameAfterRestart");
        QTest::addColumn<QString>("passwordAfterRestart");
        const QString right = QString::fromLatin1(TerminalFixture::DemoPassword);
        QTest::newRow("ticked and signed in") << false << right << true << QStringLiteral("demo") << right;
        // The state of the box when the form is sent decides, not the server's answer, so even a
        // refused password is there again after the restart.
        QTest::newRow("ticked and refused")
            << false << QStringLiteral("wrong pw") << true << QStringLiteral("demo") << QStringLiteral("wrong pw");
        // Starts from a remembered sign-in, so that sending with the box unticked has a name and a
        // secret to remove.
        QTest::newRow("unticked clears an earlier one") << true << right << false << QString() << QString();
    }
    void theRememberBoxAtTheSend()
    {
        REQUIRE_SECRET_SERVICE();
        QFETCH(bool, rememberedBefore);
        QFETCH(QString, password);
        QFETCH(bool, ticked);
        QFETCH(QString, nameAfterRestart);
        QFETCH(QString, passwordAfterRestart);

        TerminalFixture t(TerminalFixture::Start::Later);
        // The earlier sign-in is put in both places, name and box in the file and password in the
        // keychain, before the terminal starts and reads them.
        if (rememberedBefore) {
            t.writeStore(QStringLiteral("loginDatas"), {{QStringLiteral("remember"), QStringLiteral("true")},
                                                        {QStringLiteral("username"), QStringLiteral("demo")}});
            QVERIFY(t.putSecret(QStringLiteral("earlier")));
        }
        t.start();
        LoginScreen *login = t.login();
        QCOMPARE(login->loginRememberBtn->frame(), rememberedBefore ? 2 : 1);
        t.typeInto(login->username_txt, QStringLiteral("demo"));
        t.typeInto(login->password_txt, password);
        // A click turns the box over, so it is made only when the state differs. In the last row
        // the store has ticked the box and one click clears it.
        if (login->loginRememberBtn->isActive() != ticked)
            t.click(login->loginRememberBtn);
        t.click(login->LoginButton);
        // The attempt is over when the lobby appears or, after a refusal, when the login button
        // can be pressed again.
        QTRY_VERIFY(t.app().currentScreen() == Screen::LOBBY_SCREEN || login->LoginButton->isEnabled());

        // The keychain answers on its own time; the next start must find what the send left.
        if (ticked)
            QTRY_COMPARE(t.storedSecret(), std::optional<QString>(password));
        else
            QTRY_COMPARE(t.storedSecret(), std::optional<QString>());
        QCOMPARE(t.storeValue(QStringLiteral("loginDatas"), QStringLiteral("remember")),
                 ticked ? QStringLiteral("true") : QStringLiteral("false"));
        // A forgotten name is stored as a single space, and the login screen must show it as an
        // empty entry after the restart.
        QCOMPARE(t.storeValue(QStringLiteral("loginDatas"), QStringLiteral("username")),
                 ticked ? QStringLiteral("demo") : QStringLiteral(" "));

        t.restart();
        login = t.login();
        QCOMPARE(login->loginRememberBtn->frame(), ticked ? 2 : 1);
        QCOMPARE(login->username_txt->text(), nameAfterRestart);
        // A password from the keychain appears some time after the start, so it is waited for.
        // Where none is expected, the pause below gives a stray one time to show up.
        if (!passwordAfterRestart.isEmpty())
            QTRY_COMPARE(login->password_txt->text(), passwordAfterRestart);
        QTest::qWait(50);
        QCOMPARE(login->password_txt->text(), passwordAfterRestart);
        // The typed password must not be in any file, whether it was remembered, refused or
        // forgotten.
        QVERIFY(!t.everythingOnDisk().contains(password.toUtf8()));
    }

    void aClearTextPasswordLeavesTheFile_data()
    {
        QTest::addColumn<QString>("inKeychain"); // null: no entry
        QTest::addColumn<QString>("filled");
        const QString clear = QStringLiteral("old & clear");
        // The null string stands for a missing keychain entry; the test asks isNull(), so an empty
        // string would be stored as an entry.
        QTest::newRow("only in the file: moved into the keychain") << QString() << clear;
        QTest::newRow("beside a keychain entry: the entry wins") << QStringLiteral("kept safe") << "kept safe";
    }
    void aClearTextPasswordLeavesTheFile()
    {
        REQUIRE_SECRET_SERVICE();
        QFETCH(QString, inKeychain);
        QFETCH(QString, filled);
        TerminalFixture t(TerminalFixture::Start::Later);
        const QString clear = QStringLiteral("old & clear");
        // The password lies in the file as clear text beside the name, and the start has to deal
        // with it.
        t.writeStore(QStringLiteral("loginDatas"), {{QStringLiteral("remember"), QStringLiteral("true")},
                                                    {QStringLiteral("username"), QStringLiteral("demo")},
                                                    {QStringLiteral("password"), clear}});
        if (!inKeychain.isNull())
            QVERIFY(t.putSecret(inKeychain));
        t.start();
        // Without a keychain entry the file's "old & clear" fills the login screen; with one,
        // "kept safe" does and the file's text is dropped.
        QTRY_COMPARE(t.login()->password_txt->text(), filled);
        QCOMPARE(t.login()->username_txt->text(), QStringLiteral("demo"));
        QCOMPARE(t.login()->loginRememberBtn->frame(), 2);
        // In the first row this is the password moved out of the file, in the second the entry
        // that was there before, not overwritten.
        QTRY_COMPARE(t.storedSecret(), std::optional<QString>(filled));
        // The key stays in the file, but its value becomes a single space once the clear text is
        // gone.
        QTRY_COMPARE(t.storeValue(QStringLiteral("loginDatas"), QStringLiteral("password")), QStringLiteral(" "));
        QVERIFY(!t.everythingOnDisk().contains(clear.toUtf8()));

        // From now on the keychain is the only place it comes from.
        t.restart();
        // The file holds only the blank by now, so a filled entry must have come from the
        // keychain.
        QTRY_COMPARE(t.login()->password_txt->text(), filled);
    }

    void aLateKeychainAnswerMovesNothingAfterASignIn_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("box unticked: the secret stays forgotten") << false;
        QTest::newRow("box ticked: the new password stays") << true;
    }
    void aLateKeychainAnswerMovesNothingAfterASignIn()
    {
        REQUIRE_SECRET_SERVICE();
        QFETCH(bool, ticked);
        TerminalFixture t;
        const QString clear = QStringLiteral("old & clear");
        const QString typed = QString::fromLatin1(TerminalFixture::DemoPassword);
        // The fixture is already running, so this clear-text password is not noticed until the
        // store is read again below.
        t.writeStore(QStringLiteral("loginDatas"), {{QStringLiteral("remember"), QStringLiteral("true")},
                                                    {QStringLiteral("username"), QStringLiteral("demo")},
                                                    {QStringLiteral("password"), clear}});
        LoginScreen *login = t.login();
        // The store is read again and its keychain answer is still out when the user signs in.
        t.app().read_logindetails_fn();
        // The fields are set and the sign-in is called directly, without simulated input, so that
        // the form is sent while the keychain's answer is still pending.
        login->username_txt->setText(QStringLiteral("demo"));
        login->password_txt->setText(typed);
        login->loginRememberBtn->setActive(ticked);
        t.app().call_loginfN();
        QTRY_COMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
        // Leaves the late answer time to arrive and do its work; checking at once would miss an
        // old password moved in afterwards.
        QTest::qWait(300);
        // With the box ticked the keychain must hold the password just typed, not "old & clear";
        // with it unticked there must be no entry at all.
        QCOMPARE(t.storedSecret(), ticked ? std::optional<QString>(typed) : std::optional<QString>());
        QVERIFY(!t.everythingOnDisk().contains(clear.toUtf8()));
    }

    void aRememberedSignInOutlivesAQuitThroughTheExitBox()
    {
        REQUIRE_SECRET_SERVICE();
        TerminalFixture t;
        QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo1234"), true));
        // The spy has to exist before the exit box is answered, as it records only signals emitted
        // after its creation.
        QSignalSpy quit(&t.app(), &TerminalApp::quitRequested);
        t.key(Qt::Key_Escape);
        t.click(t.exitBox()->Btn_Yes);
        // In the lobby the box's Yes asks to quit, unlike in a game, where it leads back to the
        // lobby; the request must come exactly once.
        QCOMPARE(quit.size(), 1);
        // Started again at once, without waiting for the keychain to settle.
        t.restart();
        // Name and box come from the file and are there right after the start, while the password
        // has to be waited for.
        QCOMPARE(t.login()->username_txt->text(), QStringLiteral("demo"));
        QCOMPARE(t.login()->loginRememberBtn->frame(), 2);
        QTRY_COMPARE(t.login()->password_txt->text(), QStringLiteral("demo1234"));
        // Nothing is typed here, so reaching the lobby proves that the remembered name and
        // password are complete.
        t.click(t.login()->LoginButton);
        QTRY_COMPARE(t.app().currentScreen(), Screen::LOBBY_SCREEN);
    }

    void aRememberedPasswordNeverReachesAFile()
    {
        // Runs with or without a keychain: where there is none, the password is simply not remembered.
        TerminalFixture t;
        const QString password = QStringLiteral("s3cret-Pw");
        // An account with a password of its own gives the search through the files a distinctive
        // text to look for.
        t.server().addAccount(QStringLiteral("ann"), password, 100);
        QVERIFY(t.signIn(QStringLiteral("ann"), password, true));
        t.restart();
        // The name is remembered even where no keychain can take the password.
        QCOMPARE(t.login()->username_txt->text(), QStringLiteral("ann"));
        QVERIFY(!t.everythingOnDisk().contains(password.toUtf8()));
        // A sign-in that never had a clear-text password in the file must not create the key, not
        // even with a blank value.
        QVERIFY(!t.storeHas(QStringLiteral("loginDatas"), QStringLiteral("password")));
    }

    void theStoresAreReadableByTheUserAlone()
    {
        TerminalFixture t(TerminalFixture::Start::Later);
        // An earlier terminal left its remembered sign-in readable by everyone.
        t.writeStore(QStringLiteral("loginDatas"), {{QStringLiteral("remember"), QStringLiteral("true")},
                                                    {QStringLiteral("username"), QStringLiteral("demo")}});
        const QString earlier = QDir(t.configDir()).filePath(QStringLiteral("loginDatas.ini"));
        // The read rights for group and others are added to the existing ones, so the terminal
        // itself can still open the file.
        QVERIFY(QFile::setPermissions(earlier, QFile::permissions(earlier) | QFile::ReadGroup | QFile::ReadOther));
        t.start();
        // Signing in with the box ticked makes the terminal write its sign-in store, and the
        // restart takes it through the existing files once more.
        QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo1234"), true));
        t.restart();

        // Holds the six rights of group and others; a single one of them left on a store fails the
        // test.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        for (const QString &store : {QStringLiteral("toggleBtns"), QStringLiteral("loginDatas"),
                                     QStringLiteral("storeID")}) {
            const QString path = QDir(t.configDir()).filePath(store + QStringLiteral(".ini"));
            // The existence check must come first: a missing file reports no permissions at all
            // and would pass the next check.
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY2(!(QFile::permissions(path) & others), qPrintable(store));
            // The owner must keep the right to read, or the terminal could not load its own store
            // at the next start.
            QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
        }
    }
};

// Each of these test classes has a main() of its own, so it is built and run as a separate
// program.
QTEST_MAIN(LocalStoresTest)
#include "LocalStoresTest.moc"
