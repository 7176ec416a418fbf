# Shell functions for driving the real program on a virtual X display (sourced by the tests
# here and by scripts/run). Needs Xvfb, xdotool, xwd and ImageMagick's convert.

# Starts Xvfb on a free display number and exports DISPLAY; the server dies with the shell.
start_virtual_display() {
    local number
    for number in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
        virtual_display_pid=$!
        trap 'kill "$virtual_display_pid" 2>/dev/null' EXIT
        export DISPLAY=":$number"
        for _ in $(seq 1 100); do
            xdotool getmouselocation >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        kill "$virtual_display_pid" 2>/dev/null
    done
    echo "no virtual display could be started" >&2
    return 1
}

# Prints the id of the first window with exactly this title, waiting up to 20 seconds.
wait_for_window() {
    local title=$1 id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window titled '$title' appeared" >&2
    return 1
}

# Saves the whole screen as a PNG, without ringing the bell.
take_screenshot() {
    xwd -root -silent | convert xwd:- "png:$1"
}

# Prints the colour of one pixel of a PNG as "r,g,b".
pixel_at() {
    convert "$1" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' -crop "1x1+$2+$3" info:-
}
