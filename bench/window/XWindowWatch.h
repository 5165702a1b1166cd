// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the X server for a new top-level window with a given WM_NAME and WM_CLASS and
// tells the moment it becomes viewable (mapped, with every ancestor, the window
// manager's frame included, mapped too) and the moment its first frame is drawn: the
// first drawing into it, reported by the DAMAGE extension, of at least 200x200 pixels
// (so a cleared background or a small early paint does not count). It wakes on every
// structure, property and damage event of the root's children and of the candidate
// windows, and at least every millisecond, so each moment is known to about a
// millisecond.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct WindowIdentity {
    std::string name;        // WM_NAME
    std::string windowClass; // the class part of WM_CLASS
};

class XWindowWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to $DISPLAY and starts watching at once: a window created after this
    // is seen. Throws std::runtime_error without a display.
    XWindowWatch();
    ~XWindowWatch();
    XWindowWatch(const XWindowWatch &) = delete;
    XWindowWatch &operator=(const XWindowWatch &) = delete;

    struct Shown {
        Clock::time_point viewable;
        Clock::time_point firstFrame;
    };

    // The moments a window of `identity` was first seen viewable and drawn; nothing
    // when either has not happened by `deadline`.
    std::optional<Shown> WaitUntilShown(const WindowIdentity &identity, Clock::time_point deadline);

private:
    struct Candidate {
        xcb_window_t window;
        bool identityKnown = false; // name and class read since they last changed
        bool matches = false;
        std::optional<Clock::time_point> firstFrame = std::nullopt; // the first large damage
    };

    void Handle(const xcb_generic_event_t &event);
    void Track(xcb_window_t window);
    void Forget(xcb_window_t window);
    Candidate *Find(xcb_window_t window);
    bool HasIdentity(xcb_window_t window, const WindowIdentity &identity) const;
    bool IsViewable(xcb_window_t window) const;
    std::string Property(xcb_window_t window, xcb_atom_t atom) const;
    void HandleDamage(const xcb_damage_notify_event_t &damage);
    Candidate *Matching(const WindowIdentity &identity);
    bool HandleQueued();
    void WaitForEvents(std::chrono::milliseconds timeout) const;

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0; // the first event code of the DAMAGE extension
    std::vector<Candidate> candidates_;
};
