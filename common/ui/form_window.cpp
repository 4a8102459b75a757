// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_window.h"

#include "ui/form_setup.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ui/window_keys.h"

#include <QWidget>

#include <optional>

namespace {

// A fixed frame whose title bar holds the close box (and what `extra` adds).
Qt::WindowFlags fixed_frame(Qt::WindowType type, Qt::WindowFlags extra = {}) {
    // CustomizeWindowHint switches off the default title bar hints, so a window gets just the
    // boxes named here and in `extra`.
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint | extra;
}

Qt::WindowFlags frame_of(FormKind kind) {
    switch (kind) {
    case FormKind::Main:
        return fixed_frame(Qt::Window);
    case FormKind::MainMinimisable:
        return fixed_frame(Qt::Window, Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    case FormKind::MainOutOfTaskbar:
        return fixed_frame(Qt::Tool, Qt::WindowSystemMenuHint);
    case FormKind::Tool:
        return fixed_frame(Qt::Tool);
    case FormKind::Dialog:
        return fixed_frame(Qt::Dialog);
    case FormKind::Own:
        break;
    }
    // Reached for Own: with no hints set, the system picks the usual resizable frame and title bar
    // boxes.
    return Qt::Window;
}

} // namespace

void set_up_form_window(QWidget* window, FormKind kind, QSize twips_size, FormPlace place,
                        FormKeys keys) {
    if (kind != FormKind::Own) {
        prepare_form(window);
    }
    // Changing the flags hides a window that is already visible, so this belongs before the first
    // show.
    window->setWindowFlags(frame_of(kind));
    // A parentless tool window would not keep the program running; every window does.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    // These kinds must be created with new, and pointers to them dangle after closing; the main
    // kinds stay owned by their creator.
    if (kind == FormKind::Tool || kind == FormKind::Dialog || kind == FormKind::Own) {
        window->setAttribute(Qt::WA_DeleteOnClose, true);
    }

    const QPoint wanted(twips(place.twips.x()), twips(place.twips.y()));
    // isEmpty holds when either side is zero or less, so QSize(4000, 0) fixes nothing.
    if (!twips_size.isEmpty()) {
        fix_form_size(window, QSize(twips(twips_size.width()), twips(twips_size.height())),
                      place.how == FormPlace::How::At ? std::optional(wanted) : std::nullopt);
    }
    // Follows the sizing because centring depends on the window's final size.
    switch (place.how) {
    case FormPlace::How::At:
        place_on_screen(window, wanted);
        break;
    case FormPlace::How::Centred:
        centre_on_screen(window);
        break;
    case FormPlace::How::System:
        break;
    }

    if (keys.testFlag(FormKey::EnterPressesButton)) {
        enter_presses_focused_button(window);
    }
    if (keys.testFlag(FormKey::EscapeCloses)) {
        escape_closes(window);
    }
}

// Showing comes first: a hidden window cannot be made active.
void bring_to_front(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
