// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded stream of the input a class of learners gives the window: mouse presses,
// releases, moves and double clicks anywhere, keys held, repeated and combined, window
// switches, resizing and scrolling. The same seed always gives the same stream.
#pragma once

#include <QAbstractSlider>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <random>
#include <vector>

struct SoakEvent {
    enum class Kind {
        MousePress,
        MouseRelease,
        MouseMove,
        DoubleClick,
        KeyPress,
        KeyRepeat, // the automatic repeat of a held key: a repeated release and press
        KeyRelease,
        Deactivate, // another window becomes active
        Reactivate,
        Resize,
        ScrollBar,
        Wheel,
    };
    Kind kind = Kind::MouseMove;
    bool reactivateFirst = false; // a press on the inactive window activates it first
    Qt::MouseButton button = Qt::NoButton;
    QPoint windowPoint{};
    int key = 0;
    Qt::KeyboardModifiers modifiers{};
    QString text{};
    QSize size{};
    Qt::Orientation orientation = Qt::Vertical;
    QAbstractSlider::SliderAction scrollAction = QAbstractSlider::SliderNoAction;
    int wheelDelta = 0;

    QString Describe() const;
};

// Where things are at the moment the next event is made.
struct SoakView {
    QSize window;
    QRect viewport; // in window coordinates
    QPoint scroll;  // content offset shown at the viewport's corner
};

// Targets on the content that the mouse aims at, from the window's layout.
struct SoakTargets {
    std::vector<QRect> buttons, shapes, labels;
    QRect picture;
};

class SoakInput {
public:
    SoakInput(unsigned seed, SoakTargets targets);

    SoakEvent Next(const SoakView &view);

private:
    struct HeldKey {
        int key;
        QString text;
    };

    int Percent() { return Between(0, 99); }
    int Between(int low, int high);
    template <class T> const T &OneOf(const std::vector<T> &items);

    SoakEvent MousePress(const SoakView &view);
    SoakEvent MouseRelease(const SoakView &view);
    SoakEvent MouseMove(const SoakView &view);
    SoakEvent DoubleClick(const SoakView &view);
    SoakEvent KeyPress();
    SoakEvent KeyRepeat();
    SoakEvent KeyRelease();
    SoakEvent Resize();
    SoakEvent ScrollBar();
    SoakEvent Wheel(const SoakView &view);
    void ChooseKey(SoakEvent &event);

    QPoint PressPoint(Qt::MouseButton button, const SoakView &view);
    QPoint AimedPoint(const SoakView &view);     // on a control, the picture, or anywhere
    QPoint PointWhileHeld(const SoakView &view); // also off the pressed control and the window
    QPoint AnywhereInWindow(const SoakView &view);
    QPoint PointIn(const QRect &rect);
    Qt::KeyboardModifiers HeldModifiers() const;

    std::mt19937 random_;
    SoakTargets targets_;
    bool active_ = true;
    Qt::MouseButtons heldButtons_;
    QPoint lastPress_;
    bool pressOnContent_ = false; // the held press went to the content, not a scroll bar
    std::vector<HeldKey> heldKeys_;
};
