import QtQuick
import Emberloom

// Shows the timer dialog that `Timers.open(minutes, title)` asks for, from any screen, over
// the window (the window's dialogs call show()). Each dialog is made afresh and destroyed when it closes, so no countdown outlives
// its dialog. The keyboard returns to where it was when the dialog closes.
Item {
    id: host

    // The dialog that is open, or null.
    property TimerDialog current: null
    // What had the keyboard before the dialog opened.
    property Item focusBefore: null

    function show(minutes, title) {
        // A dialog already open gives way; the keyboard still returns to where it was first.
        const back = host.current ? host.focusBefore : host.Window.activeFocusItem
        if (host.current) {
            const previous = host.current
            host.current = null
            previous.close()
        }
        host.focusBefore = back
        const dialog = dialogComponent.createObject(host, { minutes: minutes, title: title })
        host.current = dialog
        dialog.open()
    }

    Component {
        id: dialogComponent
        TimerDialog {
            id: dialog
            // The keyboard goes back as soon as the dialog starts to close.
            onAboutToHide: {
                if (host.current !== dialog)
                    return
                host.current = null
                if (host.focusBefore)
                    InputMode.focus(host.focusBefore)
                host.focusBefore = null
            }
            onClosed: dialog.destroy()
        }
    }
}
