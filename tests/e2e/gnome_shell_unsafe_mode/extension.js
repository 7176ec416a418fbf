// Turns on GNOME Shell's unsafe mode for the tests' own private sessions.
function init() {}

function enable() {
    global.context.unsafe_mode = true;
}

function disable() {
    global.context.unsafe_mode = false;
}
