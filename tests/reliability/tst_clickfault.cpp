// SPDX-License-Identifier: GPL-3.0-or-later
// An error raised inside a click handler: the program shows the error box, takes no
// other input while it is open, and after OK goes on with the display in step.
//
// The fault goes in through the button's OnClick, set by the fixture around the real
// handler, so it travels the real path: the button's input state machine, its click,
// the application's error box.
#include "BuiltInAssets.h"
#include "CircuitState.h"
#include "ShownWindow.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>
#include <stdexcept>

namespace {

enum class Trigger { Mouse, Enter, Space };

constexpr int kWaitMs = 10000;

// The title of this test executable, as the application derives it from the file name.
constexpr auto kTitle = "tst_clickfault";

TBitBtn *Button(int number) { return ButtonsOf(*Form1).at(static_cast<std::size_t>(number - 1)); }

// Empty when every indicator and button shows the colour rules for the model's switches.
QString DisplayMismatch() {
    const Readout expected = ExpectedDisplayFor(SwitchesInModel());
    const Readout shown = ReadOut(*Form1);
    return shown == expected ? QString()
                             : QStringLiteral("shows %1\nwant  %2").arg(Describe(shown), Describe(expected));
}

QPoint CentreInWindow(const TBitBtn *button) { return button->mapTo(Form1, button->rect().center()); }

void ClickWithMouse(TBitBtn *button) {
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreInWindow(button));
}

// Raises a click on the focused button the way the row asks for.
void Raise(Trigger trigger, TBitBtn *button) {
    switch (trigger) {
    case Trigger::Mouse:
        ClickWithMouse(button);
        break;
    case Trigger::Enter:
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        break;
    case Trigger::Space:
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Space);
        break;
    }
}

// What the error box looked like, and whether the window took input while it was open.
struct ErrorBoxSeen {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
    QMessageBox::StandardButtons standardButtons;
    bool applicationModal = false;
    bool windowIgnoredInput = false;
};

// Runs `action`; when it opens a modal error box, records it, tries to click another
// switch behind it, then presses its OK button as a person would.
ErrorBoxSeen CloseErrorBoxOpenedBy(const std::function<void()> &action, TBitBtn *behindTheBox) {
    ErrorBoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen.shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttonCount = box->buttons().size();
        seen.standardButtons = box->standardButtons();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        const SwitchPositions before = SwitchesInModel();
        ClickWithMouse(behindTheBox);
        qt_handleKeyEvent(Form1->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        qt_handleKeyEvent(Form1->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::processEvents();
        seen.windowIgnoredInput = SwitchesInModel() == before;
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    poll.start();
    action();
    return seen;
}

// For the fixture's life the button's click raises an error: after its real handler
// has run, or before it.
class ThrowingClick {
public:
    ThrowingClick(TBitBtn *button, bool afterHandler, std::function<void()> raise)
        : button_(button), original_(button->OnClick) {
        button_->OnClick = [handler = original_, afterHandler, raise = std::move(raise)](TObject *sender) {
            if (afterHandler)
                handler(sender);
            raise();
        };
    }
    ThrowingClick(const ThrowingClick &) = delete;
    ThrowingClick &operator=(const ThrowingClick &) = delete;
    ~ThrowingClick() { button_->OnClick = original_; }

private:
    TBitBtn *button_;
    TNotifyEvent original_;
};

} // namespace

Q_DECLARE_METATYPE(Trigger)

class TestClickFault : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void errorInHandlerShowsBoxAndGoesOn_data();
    void errorInHandlerShowsBoxAndGoesOn();
};

void TestClickFault::initTestCase() {
    Application->CreateForm(Form1);
    Form1->ShowWithCommand(TApplication::StartupShowCommand);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestClickFault::init() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestClickFault::errorInHandlerShowsBoxAndGoesOn_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("afterHandler"); // the handler had done its work when the error came
    QTest::addColumn<bool>("standardError");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("mouse, message gets a stop")
        << Trigger::Mouse << 1 << true << true << QStringLiteral("Deling door nul")
        << QStringLiteral("Deling door nul.");
    QTest::newRow("Enter, ends in !")
        << Trigger::Enter << 2 << false << true << QStringLiteral("Klaar!") << QStringLiteral("Klaar!");
    QTest::newRow("Space, ends in a stop")
        << Trigger::Space << 3 << true << true << QStringLiteral("Ongeldig.") << QStringLiteral("Ongeldig.");
    QTest::newRow("mouse, ends in )") << Trigger::Mouse << 4 << false << true
                                      << QStringLiteral("Fout (intern)") << QStringLiteral("Fout (intern)");
    QTest::newRow("Enter, ends in / which sorts after .")
        << Trigger::Enter << 5 << true << true << QStringLiteral("pad/") << QStringLiteral("pad/.");
    QTest::newRow("mouse, empty message") << Trigger::Mouse << 2 << true << true << QString() << QString();
    QTest::newRow("Space, not a std::exception")
        << Trigger::Space << 4 << true << false << QString() << QStringLiteral("Unknown exception.");
}

void TestClickFault::errorInHandlerShowsBoxAndGoesOn() {
    QFETCH(Trigger, trigger);
    QFETCH(int, button);
    QFETCH(bool, afterHandler);
    QFETCH(bool, standardError);
    QFETCH(QString, message);
    QFETCH(QString, boxText);

    TBitBtn *target = Button(button);
    target->setFocus(Qt::TabFocusReason);
    const bool switchBefore = SwitchesInModel()[static_cast<std::size_t>(button - 1)];
    ErrorBoxSeen seen;
    {
        const std::string what = message.toStdString();
        const ThrowingClick fault(target, afterHandler, [&] {
            if (standardError)
                throw std::runtime_error(what);
            throw 42;
        });
        seen = CloseErrorBoxOpenedBy([&] { Raise(trigger, target); }, Button(button % 5 + 1));
    }

    QVERIFY2(seen.shown, "the error box was shown");
    QCOMPARE(seen.caption, QString::fromLatin1(kTitle));
    QCOMPARE(seen.text, boxText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttonCount, qsizetype(1));
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.applicationModal);
    QVERIFY2(seen.windowIgnoredInput, "no click reached the window while the box was open");

    // What the handler had done stays done, and the display shows it.
    QCOMPARE(SwitchesInModel()[static_cast<std::size_t>(button - 1)], switchBefore != afterHandler);
    QCOMPARE(DisplayMismatch(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), kWaitMs);
    QVERIFY(target->hasFocus());
    QCOMPARE(target->State(), TButtonState::Focused); // not left pressed by the interrupted click

    // The next click is handled as usual.
    const bool switchAfterBox = SwitchesInModel()[static_cast<std::size_t>(button - 1)];
    ClickWithMouse(target);
    QCOMPARE(SwitchesInModel()[static_cast<std::size_t>(button - 1)], !switchAfterBox);
    QCOMPARE(DisplayMismatch(), QString());
    QVERIFY(!QApplication::activeModalWidget());
}

// The application object is the program's own: it owns the window and shows the box.
int main(int argc, char *argv[]) {
    InitBuiltInAssets();
    TApplication application(argc, argv);
    TestClickFault test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clickfault.moc"
