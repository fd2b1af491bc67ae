#include "games/card16/Card16Tickets.h"
#include "games/singleCh/SingleChTickets.h"
#include "print/SystemPrinter.h"

#include "print/PdfReadBack.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString QueueName = QStringLiteral("TrelwickPDF");

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Where cups-pdf writes a job of this user: `Out` of its configuration, ${HOME} being the user's home.
QString cupsPdfOutputDir()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray &raw : conf.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1String("Out ")))
                out = line.mid(4).trimmed();
        }
    }
    const passwd *user = getpwuid(getuid());
    return out.replace(QLatin1String("${HOME}"), user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath());
}

} // namespace

// The system printer as the terminal uses it: a CUPS scheduler of the test's own (its own configuration and
// socket, so the machine's printers stay out of it) with a cups-pdf queue as the default printer. cups-pdf needs
// root, so the test skips elsewhere. The PDF it writes has been through ghostscript, whose text poppler cannot
// read back; the barcode is what the test reads.
class SystemPrinterCupsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void schedulerWithoutPrintersPrintsNothing();
    void ticketOnTheDefaultPrinter_data();
    void ticketOnTheDefaultPrinter();
    void aQueueThatRefusesJobsGetsNoTimeFix();
    void theTicketGoesOnTheQueuesOwnPaper();

private:
    bool runAdmin(const QStringList &arguments);
    bool run(const QString &program, const QStringList &arguments);
    bool makeDefaultQueue(const QString &name, const QStringList &options = {});
    QString waitForOutput(const QString &ticketId);
    QTemporaryDir m_root{QStringLiteral("/tmp/trelwick-cups-XXXXXX")};
    QString m_socket;
    QProcess m_cupsd;
    QStringList m_outputs;
    bool m_outputDirExisted = true;
};

bool SystemPrinterCupsTest::runAdmin(const QStringList &arguments)
{
    return run(QStringLiteral("/usr/sbin/lpadmin"), arguments);
}

bool SystemPrinterCupsTest::run(const QString &program, const QStringList &arguments)
{
    QProcess admin;
    admin.start(program, QStringList{QStringLiteral("-h"), m_socket} + arguments);
    return admin.waitForFinished(10000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
}

// A cups-pdf queue of this scheduler, made the default printer.
bool SystemPrinterCupsTest::makeDefaultQueue(const QString &name, const QStringList &options)
{
    return runAdmin(QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
                                QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")} +
                    options) &&
           runAdmin({QStringLiteral("-d"), name});
}

// cups-pdf names its file after the job's title, which carries the ticket id.
QString SystemPrinterCupsTest::waitForOutput(const QString &ticketId)
{
    const QDir out(cupsPdfOutputDir());
    QString pdf;
    const bool found = QTest::qWaitFor(
        [&] {
            const QStringList found = out.entryList({QStringLiteral("*%1*.pdf").arg(ticketId)}, QDir::Files);
            if (found.isEmpty())
                return false;
            pdf = out.filePath(found.constFirst());
            return true;
        },
        20000);
    if (found)
        m_outputs.append(pdf);
    return pdf;
}

void SystemPrinterCupsTest::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("a CUPS scheduler with a cups-pdf queue needs root");
    for (const char *path : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"}) {
        if (!QFile::exists(QString::fromLatin1(path)))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (cups, printer-driver-cups-pdf)").arg(path)));
    }
    QVERIFY2(PdfReadBack::toolsInstalled(), "pdftoppm (poppler-utils) is needed");
    QVERIFY(m_root.isValid());
    m_outputDirExisted = QDir(cupsPdfOutputDir()).exists();

    // The filters run as the scheduler's user lp, so the tree must be open to it.
    const QString root = m_root.path();
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char *dir : {"etc", "spool", "spool/tmp", "cache", "state", "log"})
        QVERIFY(QDir(root).mkpath(QString::fromLatin1(dir)));
    m_socket = root + QStringLiteral("/cups.sock");
    // Read by CUPS at its first use, which is still to come: the test's printers are this scheduler's only.
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
    QVERIFY(writeFile(root + QStringLiteral("/etc/cupsd.conf"),
                      "Listen " + m_socket.toUtf8() +
                          "\n"
                          "LogLevel warn\n"
                          "Browsing No\n"
                          "DefaultAuthType None\n"
                          "WebInterface No\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"));
    QVERIFY(writeFile(root + QStringLiteral("/etc/cups-files.conf"), "ServerRoot " + root.toUtf8() +
                                                                         "/etc\n"
                                                                         "RequestRoot " +
                                                                         root.toUtf8() +
                                                                         "/spool\n"
                                                                         "TempDir " +
                                                                         root.toUtf8() +
                                                                         "/spool/tmp\n"
                                                                         "CacheDir " +
                                                                         root.toUtf8() +
                                                                         "/cache\n"
                                                                         "StateDir " +
                                                                         root.toUtf8() +
                                                                         "/state\n"
                                                                         "AccessLog " +
                                                                         root.toUtf8() +
                                                                         "/log/access_log\n"
                                                                         "ErrorLog " +
                                                                         root.toUtf8() +
                                                                         "/log/error_log\n"
                                                                         "PageLog " +
                                                                         root.toUtf8() +
                                                                         "/log/page_log\n"
                                                                         "FatalErrors none\n"));

    // In the foreground, so the test owns the process and stops exactly it.
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/etc/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/etc/cups-files.conf")});
    if (!m_cupsd.waitForStarted(5000))
        QSKIP("cupsd does not start here");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_socket) || m_cupsd.state() == QProcess::NotRunning, 10000);
    if (m_cupsd.state() == QProcess::NotRunning)
        QSKIP(qPrintable(QStringLiteral("cupsd ended at once: %1").arg(QString::fromLocal8Bit(m_cupsd.readAll()))));
}

void SystemPrinterCupsTest::cleanupTestCase()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    for (const QString &output : std::as_const(m_outputs))
        QFile::remove(output);
    // cups-pdf makes its output folder on the first job; leave none behind that was not there.
    if (!m_outputDirExisted)
        QDir().rmdir(cupsPdfOutputDir());
}

void SystemPrinterCupsTest::schedulerWithoutPrintersPrintsNothing()
{
    QCOMPARE(SystemPrinter::defaultPrinterName(), QString());
    SystemPrinter printer;
    int timeFixes = 0;
    printer.print(Card16Tickets::claim({QStringLiteral("1"), Money(), {}, {}, {}}), [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 0);
    QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
}

void SystemPrinterCupsTest::ticketOnTheDefaultPrinter_data()
{
    QTest::addColumn<PrintedPage>("page");

    // Ids of this run only, so that the queue's output is told apart from any earlier file.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000000000LL);
    QTest::newRow("sixteen-card claim ticket") << Card16Tickets::claim(
        {QStringLiteral("1") + stamp.rightJustified(11, QLatin1Char('0')), Money::fromPoints(150),
         QStringLiteral("2027-01-01 12:30:00"), QStringLiteral("2027-01-01 12:28:11"), QStringLiteral("demo")});
    QTest::newRow("single chance purchased ticket, all ten digits") << SingleChTickets::purchased(
        {QStringLiteral("2") + stamp.rightJustified(11, QLatin1Char('0')), QList<Money>(10, Money::fromPoints(1)),
         QStringLiteral("D"), QStringLiteral("T"), Money::fromPoints(10), QStringLiteral("demo"), 412});
}

void SystemPrinterCupsTest::ticketOnTheDefaultPrinter()
{
    QFETCH(PrintedPage, page);
    if (SystemPrinter::defaultPrinterName().isEmpty())
        QVERIFY(makeDefaultQueue(QueueName));
    QCOMPARE(SystemPrinter::defaultPrinterName(), QueueName);

    SystemPrinter printer;
    int timeFixes = 0;
    printer.print(page, [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 1);

    const QString pdf = waitForOutput(page.ticketId());
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no file for the job");
    // The file is complete once ghostscript has closed it; a decode of a half-written file would only retry.
    QString decoded;
    QTRY_VERIFY_WITH_TIMEOUT(
        (decoded = PdfReadBack::decodeCode128(PdfReadBack::raster(pdf, 1, 288, 400, 400))) == page.ticketId(), 10000);
}

// A queue that refuses jobs (cupsreject) gets none: Qt would start the job and lose the spooler's refusal at its
// end, so the time fix that a starting job asks for would go out for a ticket never printed.
void SystemPrinterCupsTest::aQueueThatRefusesJobsGetsNoTimeFix()
{
    if (SystemPrinter::defaultPrinterName() != QueueName)
        QVERIFY(makeDefaultQueue(QueueName));
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000000000LL);
    const PrintedPage page = Card16Tickets::claim(
        {QStringLiteral("3") + stamp.rightJustified(11, QLatin1Char('0')), Money(), {}, {}, {}});
    QVERIFY(run(QStringLiteral("/usr/sbin/cupsreject"), {QueueName}));
    SystemPrinter printer;
    int timeFixes = 0;
    printer.print(page, [&] { ++timeFixes; });
    QVERIFY(run(QStringLiteral("/usr/sbin/cupsaccept"), {QueueName}));
    QCOMPARE(timeFixes, 0);
    // Accepting again, the queue prints and the fix goes out.
    printer.print(page, [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 1);
    QVERIFY2(!waitForOutput(page.ticketId()).isEmpty(), "the queue wrote no file for the job");
}

// The job follows the queue's default paper: on paper 216 x 100 pt a claim ticket (about 170 pt tall) comes as
// pages of that paper, the ticket continuing on the next.
void SystemPrinterCupsTest::theTicketGoesOnTheQueuesOwnPaper()
{
    const QString small = QStringLiteral("TrelwickSmallPaper");
    QVERIFY(makeDefaultQueue(small, {QStringLiteral("-o"), QStringLiteral("PageSize=Custom.216x100")}));
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000000000LL);
    const QString id = QStringLiteral("4") + stamp.rightJustified(11, QLatin1Char('0'));
    SystemPrinter printer;
    int timeFixes = 0;
    printer.print(Card16Tickets::claim({id, Money::fromPoints(150), QStringLiteral("2027-01-01 12:30:00"),
                                        QStringLiteral("2027-01-01 12:28:11"), QStringLiteral("demo")}),
                  [&] { ++timeFixes; });
    QCOMPARE(timeFixes, 1);
    const QString pdf = waitForOutput(id);
    QVERIFY(runAdmin({QStringLiteral("-d"), QueueName}));
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no file for the job");
    QString info;
    QTRY_VERIFY_WITH_TIMEOUT((info = QString::fromUtf8(PdfReadBack::run(QStringLiteral("pdfinfo"), {pdf})))
                                 .contains(QLatin1String("Pages:")),
                             10000);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+216 x 100 pts"))), qPrintable(info));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY(pages.hasMatch());
    QVERIFY2(pages.captured(1).toInt() >= 2, qPrintable(info));
}

int main(int argc, char *argv[])
{
    // Before any use of CUPS: the test's own scheduler, and no default printer from the environment.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QGuiApplication app(argc, argv);
    SystemPrinterCupsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "SystemPrinterCupsTest.moc"
