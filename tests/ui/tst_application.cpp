// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the title rule, the error text rule, creating the main
// window, the show command and the end of the message loop.
#include "BuiltInAssets.h"
#include "ShownWindow.h"
#include "TApplication.h"

#include <QTest>
#include <QTimer>

// Qt Test runs the slots in the order they are declared, and the order matters here.
// createFormRunsFormCreateBeforeShowing expects no main form yet and creates Form1; the last two
// slots then show and close that same form, so they fail when run on their own. The other slots do
// not need Form1.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void titleFromExecutablePath_data();
    void titleFromExecutablePath();
    void errorBoxText_data();
    void errorBoxText();
    void titleIsTheApplicationName();
    void createFormRunsFormCreateBeforeShowing();
    void showCommandSetsTheFirstState_data();
    void showCommandSetsTheFirstState();
    void runShowsTheMainFormWithTheStartupCommand();
    void closingTheMainFormEndsTheLoop();
};

// The rows fix the rule: the folder is dropped, the name is cut at its first dot, the first letter
// is kept as it is and the rest become lower case. So "ABC.DEF.EXE" gives "Abc", "nand.exe" keeps
// its small n, and ".hidden" leaves nothing.
void TestApplication::titleFromExecutablePath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("upper case with two dots") << "/opt/x/ABC.DEF.EXE" << "Abc";
    QTest::newRow("plain name") << "nand.exe" << "nand";
    QTest::newRow("no extension") << "/usr/bin/schakelingen" << "schakelingen";
    QTest::newRow("dot in a folder name") << "/home/a.b/Prog" << "Prog";
    QTest::newRow("mixed case") << "/x/TwoWay.bin" << "Twoway";
    QTest::newRow("non-ASCII first letter") << "/x/ÉCOLE.app" << "École";
    QTest::newRow("leading dot") << "/x/.hidden" << "";
    QTest::newRow("bare file name") << "A" << "A";
    // clang-format on
}

void TestApplication::titleFromExecutablePath() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromExecutablePath(path), title);
}

// A full stop is added only when the last character's code is above that of the full stop, 46. The
// colon (58) therefore gets one and the exclamation mark (33) does not. An empty message has no
// last character and stays empty.
void TestApplication::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("letter") << "Access denied" << "Access denied.";
    QTest::newRow("digit") << "Error 5" << "Error 5.";
    QTest::newRow("colon sorts after the full stop") << "Failed:" << "Failed:.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation mark sorts before") << "Stop!" << "Stop!";
    QTest::newRow("closing parenthesis sorts before") << "(none)" << "(none)";
    // Hyphen (45) and slash (47) are the codes on either side of the full stop, so these two rows
    // pin the comparison exactly.
    QTest::newRow("hyphen sorts before") << "a-" << "a-";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestApplication::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ErrorBoxText(message), text);
}

void TestApplication::titleIsTheApplicationName() {
    // The expected title is the name of the test's own executable, so renaming that target breaks
    // this check.
    QCOMPARE(Application->Title(), QStringLiteral("tst_application"));
    QCOMPARE(QCoreApplication::applicationName(), Application->Title());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void TestApplication::createFormRunsFormCreateBeforeShowing() {
    // All five switches start on, so that the checks below can tell whether FormCreate reset them;
    // from a zeroed state they would pass without it.
    State = CircuitState{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QVERIFY(Form1 == nullptr);
    QVERIFY(Application->MainForm() == nullptr);
    Application->CreateForm(Form1);
    QVERIFY(Form1 != nullptr);
    QCOMPARE(Application->MainForm(), Form1);
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form1->testAttribute(Qt::WA_WState_Created)); // a window already, still hidden
    // FormCreate ran: rest colours in place and the switches reset.
    QCOMPARE(Describe(ReadOut(*Form1)), Describe(ExpectedReadout({0, 0, 0, 0, 0})));
    // Compares raw bytes, which relies on the five switches being the first five bytes of State.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&State), 5), QByteArray(5, '\0'));

    // A second form is not the main form.
    TForm1 *second = nullptr;
    Application->CreateForm(second);
    QVERIFY(second != Form1);
    QCOMPARE(Application->MainForm(), Form1);
}

void TestApplication::showCommandSetsTheFirstState_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("3: maximised") << 3 << Qt::WindowMaximized;
    QTest::newRow("7: minimised") << 7 << Qt::WindowMinimized;
    QTest::newRow("10: none given") << 10 << Qt::WindowNoState;
    QTest::newRow("1: normal") << 1 << Qt::WindowNoState;
    QTest::newRow("0: hide is not honoured") << 0 << Qt::WindowNoState;
}

void TestApplication::showCommandSetsTheFirstState() {
    QFETCH(int, command);
    QFETCH(Qt::WindowState, state);
    // Uses a window of its own, so Form1 and its window state are left alone for the later slots.
    auto form = CreateMainWindow();
    form->ShowWithCommand(command);
    QCOMPARE(form->windowState(), Qt::WindowStates(state));
    // This is what tests the row for command 0: the window must be visible although the command
    // asks for hiding.
    if (state != Qt::WindowMinimized)
        QVERIFY(form->isVisible());
}

void TestApplication::runShowsTheMainFormWithTheStartupCommand() {
    QVERIFY(Form1 != nullptr);
    TApplication::StartupShowCommand = 3;
    bool maximisedWhileRunning = false;
    // Run blocks until the loop ends, so the check and the close are queued beforehand. A zero
    // timer fires only once events are processed, which is after Run has been entered.
    QTimer::singleShot(0, [&] {
        maximisedWhileRunning = Form1->isVisible() && Form1->isMaximized();
        Form1->close();
    });
    // If closing the form did not end the loop, the test would hang; after 20 seconds the guard
    // ends it with code 99 instead.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    Application->Run();
    // The command is static, so it is put back to 10, the value for none given, before anything
    // else reads it.
    TApplication::StartupShowCommand = 10;
    QVERIFY(guard.isActive()); // the loop ended through the close, not the guard
    QVERIFY(maximisedWhileRunning);
}

void TestApplication::closingTheMainFormEndsTheLoop() {
    QVERIFY(Form1 != nullptr);
    // The previous slot left the form closed after being maximised, so it has to be shown again
    // before it can be closed.
    Form1->showNormal();
    QTimer::singleShot(0, [] { Form1->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(20000);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // The loop is entered directly, not through Run, so the close alone must end it. Code 0 means
    // it did; 99 would come from the guard.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form1->isVisible());
}

// Resources are registered before the application object is built. That object is a TApplication,
// not a plain QApplication, because the slots test its title, form creation and Run.
int main(int argc, char *argv[]) {
    InitBuiltInAssets();
    TApplication application(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"
