import QtQuick
import Emberloom

// Answers `Timers.open(minutes, title)` from any screen with a new timer dialog over the
// window. Each dialog is made afresh and destroyed when it closes, so no countdown outlives
// its dialog.
Item {
    id: host

    // The dialog that is open, or null.
    property TimerDialog current: null

    function show(minutes, title) {
        if (host.current)
            host.current.close()
        const dialog = dialogComponent.createObject(host, { minutes: minutes, title: title })
        host.current = dialog
        dialog.open()
    }

    Connections {
        target: Timers
        function onOpenRequested(minutes, title) { host.show(minutes, title) }
    }

    Component {
        id: dialogComponent
        TimerDialog {
            id: dialog
            onClosed: {
                if (host.current === dialog)
                    host.current = null
                dialog.destroy()
            }
        }
    }
}
