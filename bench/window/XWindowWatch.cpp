// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWindowWatch.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Finds a top-level window by title and class and times when it is first seen viewable and when
// the first large drawing reaches it. The constructor subscribes to the root window, so the watch
// must exist before the program creates its window. Handle keeps candidates_ current from the
// events: creation adds an entry, destruction removes it, a new title or class calls for another
// identity check, and damage stamps the first frame. WaitUntilShown drains the events, tests the
// candidates and sleeps only when nothing is queued.
struct FreeDeleter {
    void operator()(void *pointer) const { std::free(pointer); }
};
// The xcb library allocates replies and events with malloc, so they are released with free rather
// than delete.
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Viewability is asked for once per pass of the loop, so this sleep also limits how late it is
// noticed.
constexpr auto kLongestSleep = std::chrono::milliseconds(1);
constexpr uint32_t kCandidateEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
constexpr uint32_t kRootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
// Both sides must reach this: a 300 by 150 drawing is ignored, a 200 by 200 one counts.
constexpr uint16_t kFirstFrameSide = 200;

} // namespace

XWindowWatch::XWindowWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    // A failed xcb_connect still returns a connection object, which has to be disconnected as
    // well.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        throw std::runtime_error("cannot connect to the X display (DISPLAY is not set or not reachable)");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The server assigns extension event codes at run time, so Handle needs this base to recognise
    // damage.
    damageEvent_ = damage->first_event;
    // The extension must be told the version this client speaks before any request.
    Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        connection_,
        xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &kRootEvents);
    // The selection is in force once the server has seen it: wait for a reply.
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

XWindowWatch::~XWindowWatch() {
    if (connection_)
        xcb_disconnect(connection_);
}

std::optional<XWindowWatch::Shown> XWindowWatch::WaitUntilShown(const WindowIdentity &identity,
                                                                Clock::time_point deadline) {
    // Kept from the first sighting on, so waiting for the frame does not move it.
    std::optional<Clock::time_point> viewable;
    while (Clock::now() < deadline) {
        while (auto event = Reply<xcb_generic_event_t>(xcb_poll_for_event(connection_)))
            Handle(*event);
        // The pointer leads into candidates_; it holds through this block because no event is
        // handled here.
        if (const Candidate *window = Matching(identity)) {
            if (!viewable && IsViewable(window->window))
                viewable = Clock::now();
            // The frame may have been stamped before the window was seen viewable, or even before
            // its title matched.
            if (viewable && window->firstFrame)
                return Shown{*viewable, *window->firstFrame};
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("the X connection broke");
        if (!HandleQueued())
            WaitForEvents(kLongestSleep);
    }
    return std::nullopt;
}

void XWindowWatch::Handle(const xcb_generic_event_t &event) {
    // The top bit marks events sent by another client; without it 0x90 becomes 0x10, which is 16,
    // the create event.
    switch (event.response_type & 0x7F) {
    case XCB_CREATE_NOTIFY: {
        const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
        if (created.parent == root_)
            Track(created.window);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // This can arrive twice, through the root's selection and the window's own; the second
        // finds nothing to remove.
        Forget(reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window);
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto &changed = reinterpret_cast<const xcb_property_notify_event_t &>(event);
        // A window may get its title after it is created, so an earlier answer is dropped and
        // Matching reads the properties again.
        if (changed.atom == XCB_ATOM_WM_NAME || changed.atom == XCB_ATOM_WM_CLASS)
            if (Candidate *candidate = Find(changed.window))
                candidate->identityKnown = false;
        break;
    }
    default: // maps, reparents and errors about windows already gone only wake the loop
        if ((event.response_type & 0x7F) == damageEvent_ + XCB_DAMAGE_NOTIFY)
            HandleDamage(reinterpret_cast<const xcb_damage_notify_event_t &>(event));
        break;
    }
}

// Stamped when read, as the other moments are: the event is read within a millisecond.
void XWindowWatch::HandleDamage(const xcb_damage_notify_event_t &damage) {
    Candidate *candidate = Find(damage.drawable);
    // Later drawings must not move the first stamp.
    if (!candidate || candidate->firstFrame)
        return;
    if (damage.area.width >= kFirstFrameSide && damage.area.height >= kFirstFrameSide)
        candidate->firstFrame = Clock::now();
}

void XWindowWatch::Track(xcb_window_t window) {
    if (Find(window))
        return;
    // Requested before Matching reads the properties, so a title set after that read still raises
    // an event.
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &kCandidateEvents);
    // Every drawing into the window is reported, one rectangle at a time. The damage
    // object goes with the window or with this connection.
    xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    candidates_.push_back({window});
}

void XWindowWatch::Forget(xcb_window_t window) {
    std::erase_if(candidates_, [window](const Candidate &c) { return c.window == window; });
}

// The pointer is good only until Track or Forget next changes the list.
XWindowWatch::Candidate *XWindowWatch::Find(xcb_window_t window) {
    const auto found = std::find_if(candidates_.begin(), candidates_.end(),
                                    [window](const Candidate &c) { return c.window == window; });
    return found == candidates_.end() ? nullptr : &*found;
}

XWindowWatch::Candidate *XWindowWatch::Matching(const WindowIdentity &identity) {
    for (Candidate &candidate : candidates_) {
        // The answer is cached to spare two round trips per window on every pass. It holds for the
        // identity it was checked against, so one watch serves one identity.
        if (!candidate.identityKnown) {
            candidate.matches = HasIdentity(candidate.window, identity);
            candidate.identityKnown = true;
        }
        if (candidate.matches)
            return &candidate;
    }
    return nullptr;
}

bool XWindowWatch::HasIdentity(xcb_window_t window, const WindowIdentity &identity) const {
    if (Property(window, XCB_ATOM_WM_NAME) != identity.name)
        return false;
    // WM_CLASS holds the instance name and the class name, each ended by a zero byte.
    const std::string instanceAndClass = Property(window, XCB_ATOM_WM_CLASS);
    // For the bytes "editor", 0, "Editor", 0 the split is at 6, and what follows up to the next
    // zero is the class "Editor".
    const auto split = instanceAndClass.find('\0');
    if (split == std::string::npos)
        return false;
    const std::string windowClass = instanceAndClass.substr(split + 1);
    return windowClass.substr(0, windowClass.find('\0')) == identity.windowClass;
}

bool XWindowWatch::IsViewable(xcb_window_t window) const {
    // Viewable means that the ancestors are mapped too, including a window manager's frame. A
    // window already gone gives no reply and counts as not viewable.
    const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::string XWindowWatch::Property(xcb_window_t window, xcb_atom_t atom) const {
    // The units are 4 bytes each, so a value is read up to 1024 bytes.
    constexpr uint32_t kLongestValueIn32BitUnits = 256;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                kLongestValueIn32BitUnits),
                               nullptr));
    // A window destroyed meanwhile reads as an empty value.
    if (!reply)
        return {};
    const auto *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
    // The length is passed because WM_CLASS has zero bytes inside.
    return std::string(value, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Events that arrived with the replies are already read from the socket: they are
// handled at once, and the caller looks again rather than sleep on an empty socket.
bool XWindowWatch::HandleQueued() {
    bool any = false;
    while (auto event = Reply<xcb_generic_event_t>(xcb_poll_for_queued_event(connection_))) {
        Handle(*event);
        any = true;
    }
    return any;
}

void XWindowWatch::WaitForEvents(std::chrono::milliseconds timeout) const {
    pollfd socket = {xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Only waits and reads nothing; the result is not needed, as the caller polls for events
    // either way.
    poll(&socket, 1, static_cast<int>(timeout.count()));
}
