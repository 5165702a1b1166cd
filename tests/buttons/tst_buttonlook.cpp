// SPDX-License-Identifier: GPL-3.0-or-later
// The switch button's classic drawing against its reference pictures, in each of its
// four states and with either caption, each state reached by real focus, key and mouse
// input.
#include "ButtonHost.h"
#include "ClassicLookCheck.h"
#include "WindowTestMain.h"

#include <QFile>
#include <QTest>

#include <iterator>

using namespace classic_look;

namespace {

// How a row brings the button into its state.
enum class Reach { NoFocus, Focus, MousePress, SpacePress, FocusThenOtherWindow };

struct StateRow {
    const char *name;
    Reach reach;
    TButtonState state;
};

// Both Pressed rows must give the same drawing, so the mouse and the Space key are each held to
// one reference.
constexpr StateRow kStates[] = {
    {"normal", Reach::NoFocus, TButtonState::Normal},
    {"focused", Reach::Focus, TButtonState::Focused},
    {"pressed by the mouse", Reach::MousePress, TButtonState::Pressed},
    {"pressed by Space", Reach::SpacePress, TButtonState::Pressed},
    {"last focused, window inactive", Reach::FocusThenOtherWindow, TButtonState::InactiveFocused},
};

struct CaptionRow {
    const char *text;
    TColor colour;
};

// The two captions a click handler sets: "0" in window text, "1" in red.
constexpr CaptionRow kCaptions[] = {
    {"0", clWindowText},
    {"1", clRed},
};

void SetCaption(TBitBtn &button, const CaptionRow &row) {
    button.SetCaption(QString::fromLatin1(row.text));
    button.Font.SetColor(row.colour);
}

// Returns false only when a window could not be activated; true means the input was sent, not that
// the button reacted, so the caller still compares State(). Activation comes first because Qt
// gives a widget keyboard focus only in the active window.
bool Reached(ButtonHost &host, Reach reach) {
    if (!host.Activate())
        return false;
    switch (reach) {
    case Reach::NoFocus:
        // Parks the focus on the neighbour, so the button cannot hold it whatever the window
        // focused on activation.
        host.Neighbour().setFocus();
        return true;
    case Reach::Focus:
        host.Button().setFocus();
        return true;
    case Reach::MousePress:
        host.Neighbour().setFocus(); // the press itself must bring the focus over
        host.PressMouseOnButton();
        return true;
    case Reach::SpacePress:
        host.Button().setFocus();
        host.PressSpace();
        return true;
    case Reach::FocusThenOtherWindow:
        // The button must take the focus before the other window is activated, or it would not be
        // the one last focused.
        host.Button().setFocus();
        return host.ActivateElsewhere();
    }
    // Every Reach value returns inside the switch, so only a value outside the enum gets here.
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Reach)
Q_DECLARE_METATYPE(TButtonState)

class TestButtonLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawing_data();
    void drawing();
};

void TestButtonLook::initTestCase() {
    // A failure here keeps QTest from running the drawing rows, which would otherwise all be
    // compared in a wrong font.
    QVERIFY2(QFile::exists(QStringLiteral(":/assets/WindowFont.ttf")),
             "the buttons draw in the built-in font");
    const QString scheme = InstallTestScheme();
    QVERIFY2(scheme.isEmpty(), qPrintable(scheme));
}

// Five states times two captions make ten rows; the caption travels as an index into kCaptions.
void TestButtonLook::drawing_data() {
    QTest::addColumn<Reach>("reach");
    QTest::addColumn<TButtonState>("state");
    QTest::addColumn<int>("caption");
    for (const StateRow &state : kStates)
        for (int c = 0; c < int(std::size(kCaptions)); ++c)
            QTest::addRow("%s, \"%s\"", state.name, kCaptions[c].text) << state.reach << state.state << c;
}

void TestButtonLook::drawing() {
    QFETCH(Reach, reach);
    QFETCH(TButtonState, state);
    QFETCH(int, caption);
    const CaptionRow &row = kCaptions[caption];

    // A new host for each row, so no focus or held press carries over.
    ButtonHost host;
    SetCaption(host.Button(), row);
    QVERIFY(Reached(host, reach));
    // Checked before the picture, so input that did not take effect is reported as a wrong state
    // and not as differing pixels.
    QCOMPARE(host.Button().State(), state);

    const QString mismatch =
        LookMismatch(host.Button().grab().toImage(), state, QString::fromLatin1(row.text));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

SCHAKEL_WINDOW_TEST_MAIN(TestButtonLook)
#include "tst_buttonlook.moc"
