/*
 * Asks the X server which window is active, over the XCB connection Qt already holds. The window
 * manager's _NET_ACTIVE_WINDOW property on the root window is tried first, and the keyboard focus
 * only when that property cannot be read. Each reply is held by a unique_ptr that releases it with
 * free. When there is no X11 connection, the connection has failed, or no root window is found,
 * the result is empty; a readable answer of "no window" comes back as 0.
 */
#include "shell/SystemActiveWindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XCB hands each reply over as malloc'd memory that the caller must free, so replies are held with
// std::free as the deleter.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    // Takes the first screen that the connection setup lists; with no screen there is no root
    // window to ask.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// What a window manager that follows the desktop conventions names as the active window.
std::optional<WId> managersActiveWindow(xcb_connection_t* connection, xcb_window_t root)
{
    static constexpr char name[] = "_NET_ACTIVE_WINDOW";
    // only_if_exists is 1, so an atom the server has never seen comes back as XCB_ATOM_NONE
    // instead of being created; no manager has set the property in that case.
    const auto atom = owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    // Reads one 32-bit item (length 1, offset 0) without deleting the property.
    const auto property = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // Type, format and length are all checked before the value is read, so a malformed or empty
    // property falls back to the keyboard focus.
    if (!property || property->type != XCB_ATOM_WINDOW || property->format != 32
        || xcb_get_property_value_length(property.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return std::nullopt;
    // The manager may store 0 here, and that is passed on as "no active window".
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
}

// Without such a manager the keyboard's focus tells: none, the pointer's window or the root
// window is no window of a program.
std::optional<WId> keyboardFocusWindow(xcb_connection_t* connection, xcb_window_t root)
{
    const auto focus = owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus)
        return std::nullopt;
    // The special focus values and the root window all mean that no program window holds the
    // focus, which is reported as 0.
    if (focus->focus == XCB_INPUT_FOCUS_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == root)
        return WId(0);
    return focus->focus;
}

} // namespace

std::optional<WId> systemActiveWindow()
{
    // Without a QGuiApplication, or on a platform other than X11, there is no connection and the
    // result is empty.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_window_t root = rootWindow(connection);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // An optional holding 0 still tests true, so a manager's "none" answer is returned and the
    // keyboard focus is not consulted.
    if (const std::optional<WId> active = managersActiveWindow(connection, root))
        return active;
    return keyboardFocusWindow(connection, root);
}
