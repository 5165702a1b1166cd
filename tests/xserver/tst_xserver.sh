#!/usr/bin/env bash
# The built program in a real X server under a real window manager, driven only from
# outside: the pointer and keyboard a user has, screenshots, and the window properties
# the desktop reads. Usage: tst_xserver.sh PATH-TO-schakelingen
#
# Prints one line per check and ends with "N passed, N failed"; exits non-zero when a
# check fails. Starts its own Xvfb and openbox, so it needs no display of the caller.
set -uo pipefail

program="$(realpath "${1:?usage: $0 PATH-TO-schakelingen}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/xsession.sh
source "$here/../../scripts/xsession.sh"
# shellcheck source=program_driver.sh
source "$here/program_driver.sh"

# Deterministic keyboard: a held key does not repeat however slowly this machine runs.
XSESSION_XVFB_ARGS="-r"
# Under the sanitizer build: libdbus keeps an allocation past exit that is not ours.
export LSAN_OPTIONS="suppressions=$here/../sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# A desktop session, as a user has it; nothing that would pick another platform.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

readonly CAPTION="Wisselschakeling - Kruisschakeling - Tavrik"
readonly RED=FF0000 SILVER=C0C0C0 WHITE=FFFFFF YELLOW=FFFF00
WAIT=10 # seconds any single expected change may take to show; less once one has failed

# ---------------------------------------------------------------------------------------
# What the window promises. Client coordinates; every button is 20x20.

# name     left top  width height kind  shows rest-colour
INDICATORS=(
    "Shape1  310  145  15  20  wire  S1  $SILVER"
    "Shape2  310  244  15  20  wire  S2  $SILVER"
    "Shape3  247  325  15  20  wire  S3  $SILVER"
    "Shape4  247  374  15  20  wire  S4  $SILVER"
    "Shape5  247  473  15  20  wire  S5  $SILVER"
    "Shape6  428  195  20  20  gate  A1  $RED"
    "Shape7  532  159  20  20  gate  A2  $RED"
    "Shape8  532  230  20  20  gate  A3  $RED"
    "Shape9  638  195  20  20  gate  A4  $WHITE"
    "Shape10 680  190  30  30  lamp  A4  $SILVER"
    "Shape11 627  375  20  20  gate  B5  $RED"
    "Shape12 715  339  20  20  gate  B6  $RED"
    "Shape13 715  410  20  20  gate  B7  $RED"
    "Shape14 800  375  20  20  gate  B8  $WHITE"
    "Shape15 360  424  20  20  gate  B1  $RED"
    "Shape16 450  388  20  20  gate  B2  $RED"
    "Shape17 450  459  20  20  gate  B3  $RED"
    "Shape18 538  424  20  20  gate  B4  $WHITE"
    "Shape19 840  370  30  30  lamp  B8  $SILVER"
)

# Button n shows switch n; its wire indicator starts under it and shows to its right.
BUTTONS=(
    "BitBtn1 294 145"
    "BitBtn2 294 244"
    "BitBtn3 232 325"
    "BitBtn4 232 374"
    "BitBtn5 232 473"
)
readonly BUTTON_SIZE=20

# Pixels of the schematic under the controls: "name x y width height" must all be dark.
PICTURE_MARKS=(
    "junction-dot-of-switch-1 368 156 1 1"
    "left-side-of-A1-box 379 186 1 39"
)

readonly EXTENT_WIDTH=917 EXTENT_HEIGHT=562 # the content: Image1's right and bottom edges

colour_of() { # KIND LEVEL
    case "$1:$2" in
    wire:1 | gate:1) echo "$RED" ;;
    wire:0) echo "$SILVER" ;;
    gate:0) echo "$WHITE" ;;
    lamp:1) echo "$YELLOW" ;;
    lamp:0) echo "$SILVER" ;;
    esac
}

# ---------------------------------------------------------------------------------------
# The circuits as a user expects them, to know what each click must show.

declare -A LEVEL
SWITCH=(unused 0 0 0 0 0)
FOCUS=1 # the button that must show the keyboard focus

# Four NAND gates that make FIRST exclusive-or SECOND; prints the four gate outputs.
xor_stage() {
    local a="$1" b="$2" g1 g2 g3
    g1=$((1 - (a & b)))
    g2=$((1 - (a & g1)))
    g3=$((1 - (b & g1)))
    echo "$g1 $g2 $g3 $((1 - (g2 & g3)))"
}

evaluate_circuits() {
    local n
    for n in 1 2 3 4 5; do LEVEL[S$n]=${SWITCH[n]}; done
    read -r 'LEVEL[A1]' 'LEVEL[A2]' 'LEVEL[A3]' 'LEVEL[A4]' < <(xor_stage "${SWITCH[1]}" "${SWITCH[2]}")
    read -r 'LEVEL[B1]' 'LEVEL[B2]' 'LEVEL[B3]' 'LEVEL[B4]' < <(xor_stage "${SWITCH[4]}" "${SWITCH[5]}")
    read -r 'LEVEL[B5]' 'LEVEL[B6]' 'LEVEL[B7]' 'LEVEL[B8]' < <(xor_stage "${SWITCH[3]}" "${LEVEL[B4]}")
}

flip() { SWITCH[$1]=$((1 - SWITCH[$1])); }

# Prints the display expected now, as the tokens read_display prints. LOOK overrides
# the focused button's look (pressed).
expected_display() {
    local look="${1:-focused}" row name left top width height kind shows rest n caption ink
    evaluate_circuits
    for row in "${INDICATORS[@]}"; do
        read -r name left top width height kind shows rest <<<"$row"
        echo "$name=$(colour_of "$kind" "${LEVEL[$shows]}")"
    done
    for n in 1 2 3 4 5; do
        if [ "${SWITCH[n]}" = 1 ]; then caption=1 ink=red; else caption=0 ink=black; fi
        if [ "$n" = "$FOCUS" ]; then echo "BitBtn$n=$caption/$ink/$look"; else echo "BitBtn$n=$caption/$ink/normal"; fi
    done
}

rest_display() {
    local row name left top width height kind shows rest n
    for row in "${INDICATORS[@]}"; do
        read -r name left top width height kind shows rest <<<"$row"
        echo "$name=$rest"
    done
    for n in 1 2 3 4 5; do
        if [ "$n" = 1 ]; then echo "BitBtn$n=0/black/focused"; else echo "BitBtn$n=0/black/normal"; fi
    done
}

# ---------------------------------------------------------------------------------------
# Reading the screen.

SHOT="" # the last screenshot, in the session's directory
SCROLL_X=0 SCROLL_Y=0 # how far the content is scrolled: control at L shows at L - SCROLL_X

# Where to sample an indicator: the centre of its figure, or of the part of a wire
# indicator that its button leaves visible.
sample_point() { # ROW
    local name left top width height kind shows rest button_left from
    read -r name left top width height kind shows rest <<<"$1"
    from=$left
    if [ "$kind" = wire ]; then
        read -r _ button_left _ <<<"${BUTTONS[${shows#S} - 1]}"
        from=$((button_left + BUTTON_SIZE))
    fi
    echo "$(((from + left + width - 1) / 2)) $((top + height / 2))"
}

CLIENT_W=0 CLIENT_H=0
in_view() { # X Y W H: the whole box lies inside the client area, scroll bars aside
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le $((CLIENT_W - 20)) ] && [ $(($2 + $4)) -le $((CLIENT_H - 20)) ]
}

# Classifies each 20x20 button image of a strip of them: its look (normal, focused,
# pressed, inactive), the caption it reads ("0" has two strokes across its middle row,
# "1" one) and the caption's ink.
# shellcheck disable=SC2016 # awk's own $ fields
BUTTON_CLASSIFIER='
function dark(i) { return r[i] < 110 && g[i] < 110 && b[i] < 110 }
function red(i) { return r[i] >= 180 && g[i] <= 90 && b[i] <= 90 }
function light(i) { return r[i] + g[i] + b[i] }
NR > 1 {
    split($0, f, /[^0-9]+/)
    i = f[1] "," f[2]; r[i] = f[3]; g[i] = f[4]; b[i] = f[5]
    if (f[1] + 1 > width) width = f[1] + 1
}
END {
    for (n = 0; n * 20 < width; n++) {
        o = n * 20
        if (!dark(o ",0")) look = "normal"
        else if (light((o + 1) ",1") < light((o + 3) ",3")) look = "pressed"
        else if (dark((o + 4) ",4")) look = "focused"
        else look = "inactive"
        reds = 0; blacks = 0; top = -1; bottom = -1
        for (y = 5; y <= 14; y++) for (x = 5; x <= 14; x++) {
            i = (o + x) "," y
            ink = red(i) ? "r" : dark(i) ? "k" : ""
            if (ink == "r") reds++
            if (ink == "k") blacks++
            if (ink != "") { if (top < 0) top = y; bottom = y }
        }
        if (reds && !blacks) colour = "red"; else if (blacks && !reds) colour = "black"; else colour = reds ? "mixed" : "none"
        strokes = 0; inside = 0; y = int((top + bottom) / 2)
        for (x = 5; x <= 15; x++) {
            i = (o + x) "," y
            on = x <= 14 && top >= 0 && (red(i) || dark(i))
            if (on && !inside) strokes++
            inside = on
        }
        caption = strokes == 2 ? "0" : strokes == 1 ? "1" : "?"
        print caption "/" colour "/" look
    }
}'

# Takes a screenshot and prints one token per indicator and button: "Shape1=C0C0C0",
# "BitBtn1=0/black/focused", or "Shape14=out-of-view" when scrolled away.
read_display() {
    capture_client "$SHOT" || return 1
    read -r CLIENT_W CLIENT_H < <(window_size "$PROGRAM_WINDOW")
    local row name left top width height format="" names=() x y crops=() buttons=() looks
    for row in "${INDICATORS[@]}"; do
        read -r name left top width height _ <<<"$row"
        read -r x y < <(sample_point "$row")
        x=$((x - SCROLL_X)) y=$((y - SCROLL_Y))
        in_view "$x" "$y" 1 1 || { echo "$name=out-of-view"; continue; }
        names+=("$name")
        format+="%[hex:p{$x,$y}] "
    done
    local values=()
    read -r -a values < <(convert "$SHOT" -format "$format\n" info:)
    local i
    for i in "${!names[@]}"; do echo "${names[i]}=${values[i]:0:6}"; done
    for row in "${BUTTONS[@]}"; do
        read -r name left top <<<"$row"
        x=$((left - SCROLL_X)) y=$((top - SCROLL_Y))
        in_view "$x" "$y" $BUTTON_SIZE $BUTTON_SIZE || { echo "$name=out-of-view"; continue; }
        buttons+=("$name")
        crops+=(\( -clone 0 -crop "${BUTTON_SIZE}x${BUTTON_SIZE}+$x+$y" +repage \))
    done
    [ ${#buttons[@]} -eq 0 ] && return 0
    mapfile -t looks < <(convert "$SHOT" "${crops[@]}" -delete 0 +append -depth 8 txt:- | awk "$BUTTON_CLASSIFIER")
    for i in "${!buttons[@]}"; do echo "${buttons[i]}=${looks[i]}"; done
}

# Prints the tokens of EXPECTED that the screen does not show ("Shape9=FFFFFF (shows
# FF0000)"); prints nothing when all match. Controls out of view are not compared.
display_differences() { # EXPECTED SHOWN
    local token name
    declare -A shown=()
    while IFS='=' read -r name token; do [ -n "$name" ] && shown[$name]="$token"; done <<<"$2"
    while IFS='=' read -r name token; do
        [ -z "$name" ] || [ "${shown[$name]-}" = out-of-view ] && continue
        [ "${shown[$name]-}" = "$token" ] || echo "$name=$token (shows ${shown[$name]-nothing})"
    done <<<"$1"
}

LAST_DIFFERENCES=""
display_matches() { # EXPECTED
    local shown
    shown="$(read_display)" || return 1
    [ -n "$shown" ] || return 1
    LAST_DIFFERENCES="$(display_differences "$1" "$shown")"
    [ -z "$LAST_DIFFERENCES" ]
}

# Waits until the window shows EXPECTED (a click repaints after its handler returns).
wait_for_display() { poll_until "$WAIT" display_matches "$1"; }

# The colour shown at client pixel X, Y of the last screenshot.
shot_pixel() { convert "$SHOT" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# ---------------------------------------------------------------------------------------
# Reporting.

passed=0 failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() {
    echo "FAIL $1${2:+ -- $2}"
    failed=$((failed + 1))
    WAIT=3 # the first failure waited in full; later ones need not each wait as long
}
verdict() { # NAME COMMAND...: passes when COMMAND succeeds; its output explains a failure
    local name="$1" output
    shift
    if output="$("$@" 2>&1)"; then pass "$name"; else fail "$name" "$(tr '\n' ' ' <<<"$output")"; fi
}

verdict_equal() { # NAME ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1" "is '$2'"; fi
}

# Waits for EXPECTED and reports NAME with the differences still left at the deadline.
expect_display() { # NAME EXPECTED
    if wait_for_display "$2"; then pass "$1"; else fail "$1" "$(tr '\n' ';' <<<"$LAST_DIFFERENCES")"; fi
}

# An action that must change nothing could still show late. A Tab after it is handled
# after it, so once the Tab's focus move shows, so would anything the action did.
expect_nothing_after() { # NAME
    xdotool key Tab
    FOCUS=$((FOCUS % 5 + 1))
    expect_display "$1" "$(expected_display)"
}

button_left_top() { read -r _ BTN_LEFT BTN_TOP <<<"${BUTTONS[$1 - 1]}"; }
click_button() { # N: a real mouse click in the middle of button N, where it shows now
    button_left_top "$1"
    click_client $((BTN_LEFT + 10 - SCROLL_X)) $((BTN_TOP + 10 - SCROLL_Y))
}

# ---------------------------------------------------------------------------------------
# The checks.

check_window_properties() {
    local name class icon
    name="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')"
    verdict_equal "caption is \"$CAPTION\"" "$name" "$CAPTION"
    class="$(xprop -id "$PROGRAM_WINDOW" WM_CLASS | sed -n 's/^[^=]*= //p')"
    verdict_equal "WM_CLASS is the program's name ($class)" "$class" '"schakelingen", "schakelingen"'
    icon="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
    verdict "window icon set (_NET_WM_ICON: ${icon:-none})" test -n "$icon"
    # The application icon is 32x32; the window must carry its own.
    verdict "window icon is the window's own 40x35 image" grep -q 'Icon (40 x 35)' <<<"$icon"
}

check_frame_geometry() {
    local frame fx fy fw fh cx cy cw ch extents left right top bottom
    frame="$(frame_window "$PROGRAM_WINDOW")"
    read -r fx fy < <(window_origin "$frame")
    read -r fw fh < <(window_size "$frame")
    verdict_equal "outer frame at 521,288" "$fx,$fy" "521,288"
    verdict_equal "outer size 999x675" "${fw}x$fh" "999x675"
    extents="$(xprop -id "$PROGRAM_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/^[^=]*= //p')"
    IFS=', ' read -r left right top bottom <<<"$extents"
    read -r cx cy < <(window_origin "$PROGRAM_WINDOW")
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    verdict_equal "client ${cw}x$ch at $cx,$cy with frame extents $extents makes the same frame" \
        "$((cx - left)),$((cy - top)),$((cw + left + right))x$((ch + top + bottom))" "521,288,999x675"
    verdict "client area holds the whole layout (${cw}x$ch >= ${EXTENT_WIDTH}x$EXTENT_HEIGHT)" \
        test "$cw" -ge $EXTENT_WIDTH -a "$ch" -ge $EXTENT_HEIGHT
}

check_rest_display() {
    local expected token name
    expected="$(rest_display)"
    wait_for_display "$expected"
    for token in $expected; do
        name="${token%%=*}"
        if grep -q "^$name=" <<<"$LAST_DIFFERENCES"; then
            fail "at start $token" "$(grep "^$name=" <<<"$LAST_DIFFERENCES")"
        else
            pass "at start $token"
        fi
    done
}

BUTTON_FACE="" # the window colour, read where nothing lies over it

check_no_scroll_bars() {
    local cw ch
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    read_display >/dev/null
    BUTTON_FACE="$(shot_pixel 3 3)"
    verdict_equal "no scroll bars at the stored size (window colour $BUTTON_FACE below and on the right)" \
        "$(scroll_bar_pixels "$cw" "$ch")" "$BUTTON_FACE $BUTTON_FACE"
}

all_dark() { # X Y W H in the last screenshot
    convert "$SHOT" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- | awk -v x0="$1" -v y0="$2" '
        NR > 1 { split($0, f, /[^0-9]+/); if (f[3] >= 110 || f[4] >= 110 || f[5] >= 110) if (!light++) first = (x0 + f[1]) "," (y0 + f[2]) }
        END { if (light) { print light " light pixels, the first at " first; exit 1 } }'
}

check_picture() {
    local row name x y w h
    read_display >/dev/null
    for row in "${PICTURE_MARKS[@]}"; do
        read -r name x y w h <<<"$row"
        verdict "picture: $name dark at client $x,$y (${w}x$h)" all_dark "$x" "$y" "$w" "$h"
    done
}

check_mouse_clicks() {
    local n
    for n in 1 2 3 4 5; do
        click_button "$n"
        flip "$n"
        FOCUS=$n
        expect_display "mouse click on BitBtn$n (switches ${SWITCH[*]:1})" "$(expected_display)"
    done
    click_button 2
    flip 2
    FOCUS=2
    expect_display "second click on BitBtn2 restores its display (switches ${SWITCH[*]:1})" "$(expected_display)"
    button_left_top 3
    pointer_to_client $((BTN_LEFT + 10)) $((BTN_TOP + 10))
    xdotool click --repeat 2 --delay 60 1
    FOCUS=3
    expect_display "double click on BitBtn3 flips twice: display as before" "$(expected_display)"
    expect_nothing_after "no late click from the double click"
}

key_moves_focus() { # KEY NEW-FOCUS
    xdotool key "$1"
    FOCUS=$2
    expect_display "key $1 moves the focus to BitBtn$2" "$(expected_display)"
}

check_keyboard() {
    key_moves_focus Tab 5
    key_moves_focus Tab 1
    key_moves_focus shift+Tab 5
    key_moves_focus shift+Tab 4
    key_moves_focus Down 5
    key_moves_focus Right 1
    key_moves_focus Up 5
    key_moves_focus Left 4
    key_moves_focus Up 3
    xdotool keydown Return
    flip 3
    expect_display "Enter clicks BitBtn3 as the key goes down (switches ${SWITCH[*]:1})" "$(expected_display)"
    xdotool keyup Return
    expect_nothing_after "releasing Enter clicks nothing more"
    xdotool keydown space
    expect_display "Space held shows BitBtn$FOCUS pressed, no click yet" "$(expected_display pressed)"
    xdotool keyup space
    flip "$FOCUS"
    expect_display "Space released clicks BitBtn$FOCUS (switches ${SWITCH[*]:1})" "$(expected_display)"
    xdotool key Escape 0 1 a ctrl+Tab
    expect_nothing_after "Escape, 0, 1, a and Ctrl+Tab change nothing"
}

check_press_move_off_release() {
    button_left_top 2
    pointer_to_client $((BTN_LEFT + 10)) $((BTN_TOP + 10))
    xdotool mousedown 1
    FOCUS=2
    expect_display "mouse held on BitBtn2 shows it pressed and focused" "$(expected_display pressed)"
    pointer_to_client 60 60
    expect_display "pointer moved off: BitBtn2 no longer pressed" "$(expected_display)"
    xdotool mouseup 1
    expect_display "released off the button: no click, BitBtn2 keeps the focus" "$(expected_display)"
    expect_nothing_after "no late click from the release off the button"
}

# The top-left corner of the focused button in the last screenshot, as "X Y": the only
# 20x20 square ring of black in the window. Black here: no channel above 60.
find_focused_button() {
    convert "$SHOT" -separate -evaluate-sequence Max -threshold 24% -compress none pbm:- | awk '
        NR == 1 { next }
        NR == 2 { width = $1; next }
        {
            gsub(/[^01]/, "")
            for (k = 1; k <= length($0); k++) {
                if (substr($0, k, 1) == "1") d[(i % width) "," int(i / width)] = 1
                i++
            }
        }
        function dark(x, y) { return (x "," y) in d }
        function ring(x, y,   k) {
            for (k = 0; k < 20; k++)
                if (!dark(x + k, y) || !dark(x + k, y + 19) || !dark(x, y + k) || !dark(x + 19, y + k)) return 0
            return !dark(x + 1, y + 1)
        }
        END { for (p in d) { split(p, c, ","); if (ring(c[1], c[2])) print c[1], c[2] } }'
}

scrolled_off_origin() {
    local shown
    capture_client "$SHOT" && shown="$(find_focused_button)"
    button_left_top "$FOCUS"
    [ -n "$shown" ] && [ "$shown" != "$BTN_LEFT $BTN_TOP" ] && [ "$(wc -l <<<"$shown")" = 1 ]
}

window_has_size() { [ "$(window_size "$PROGRAM_WINDOW")" = "$1 $2" ]; }

# Where the content does not reach at the given size, a scroll bar must show instead of
# the window colour: along the bottom at the left, along the right at the top.
scroll_bar_pixels() { # WIDTH HEIGHT
    read_display >/dev/null
    echo "$(shot_pixel 15 $(($2 - 5))) $(shot_pixel $(($1 - 5)) 15)"
}
scroll_bars_shown() { [[ " $(scroll_bar_pixels "$@") " != *" $BUTTON_FACE "* ]]; }

check_scrolling() {
    local cw=700 ch=450 shown x y
    xdotool windowsize "$PROGRAM_WINDOW" $cw $ch
    verdict "window resized to a client area of ${cw}x$ch" poll_until "$WAIT" window_has_size $cw $ch
    poll_until "$WAIT" scroll_bars_shown $cw $ch
    verdict "scroll bars shown below and on the right (not the window colour: $(scroll_bar_pixels $cw $ch))" \
        scroll_bars_shown $cw $ch
    pointer_to_client 15 15
    xdotool click --repeat 3 --delay 30 5 click --repeat 3 --delay 30 7
    if ! poll_until "$WAIT" scrolled_off_origin; then
        fail "mouse wheel scrolls the content down and right" "focused button not found moved"
        return
    fi
    read -r x y < <(find_focused_button)
    button_left_top "$FOCUS"
    SCROLL_X=$((BTN_LEFT - x)) SCROLL_Y=$((BTN_TOP - y))
    verdict "mouse wheel scrolls the content down and right (by $SCROLL_X,$SCROLL_Y)" \
        test "$SCROLL_X" -gt 0 -a "$SCROLL_Y" -gt 0
    shown="$(read_display | grep -vc out-of-view)"
    expect_display "scrolled: the $shown controls in view show where they belong, buttons on their indicators" \
        "$(expected_display)"
    click_button 4
    flip 4
    FOCUS=4
    expect_display "scrolled: a click on BitBtn4 where it now shows flips switch 4" "$(expected_display)"
    xdotool windowsize "$PROGRAM_WINDOW" 997 650
    poll_until "$WAIT" window_has_size 997 650
    SCROLL_X=0 SCROLL_Y=0
}

is_maximised() {
    local state
    state="$(xprop -id "$PROGRAM_WINDOW" _NET_WM_STATE)"
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] || return 1
    local cw ch
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    [ "$cw" -gt 1500 ] && [ "$ch" -gt 1000 ]
}

check_maximised() {
    local cw ch
    wmctrl -i -r "$PROGRAM_WINDOW" -b add,maximized_vert,maximized_horz
    verdict "window maximised by the window manager" poll_until "$WAIT" is_maximised
    read -r cw ch < <(window_size "$PROGRAM_WINDOW")
    expect_display "maximised (${cw}x$ch): every control where it was" "$(expected_display)"
    verdict_equal "maximised: the extra room shows the window colour, no scroll bars" \
        "$(shot_pixel 1200 700) $(scroll_bar_pixels "$cw" "$ch")" "$BUTTON_FACE $BUTTON_FACE $BUTTON_FACE"
}

check_close() { # NAME COMMAND...
    local name="$1"
    shift
    "$@"
    if program_wait_exit "$WAIT" && [ "$PROGRAM_EXIT" = 0 ]; then
        pass "$name ends the program with exit code 0"
    else
        fail "$name ends the program with exit code 0" "exit: $PROGRAM_EXIT; stderr: $(tail -n 3 "$PROGRAM_ERR" | tr '\n' ' ')"
    fi
}

check_without_display() { # NAME DISPLAY-OR-EMPTY
    local dir rc err
    dir="$(mktemp -d)"
    if [ -n "$2" ]; then
        (cd "$dir" && DISPLAY="$2" timeout "$WAIT" "$program") </dev/null >"$dir/out" 2>"$dir/err"
    else
        (cd "$dir" && env -u DISPLAY timeout "$WAIT" "$program") </dev/null >"$dir/out" 2>"$dir/err"
    fi
    rc=$?
    err="$(grep -i 'display' "$dir/err" | tail -n 1)"
    verdict_equal "$1: exit code 1, no core dump" "$rc $(find "$dir" -name 'core*' | wc -l)" "1 0"
    verdict "$1: says so on stderr ($err)" test -n "$err"
    rm -rf "$dir"
}

dead_display() { # a display number that no server answers
    local n
    for ((n = 200; n < 300; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { echo ":$n"; return; }
    done
}

# ---------------------------------------------------------------------------------------

main() {
    if ! xsession_start; then
        fail "private X server and window manager start"
        echo "0 passed, 1 failed"
        exit 1
    fi
    SHOT="$XSESSION_DIR/shot.png"
    if ! program_start "$program"; then
        fail "window shows, framed and active" "stderr: $(tr '\n' ' ' <"$PROGRAM_ERR")"
    else
        pass "window shows, framed and active"
        check_window_properties
        check_frame_geometry
        check_rest_display
        check_no_scroll_bars
        check_picture
        check_mouse_clicks
        check_keyboard
        check_press_move_off_release
        check_scrolling
        check_maximised
        check_close "Alt+F4 (maximised, switches ${SWITCH[*]:1})" xdotool key alt+F4
    fi

    if program_start "$program"; then
        SWITCH=(unused 0 0 0 0 0) FOCUS=1
        click_button 1
        flip 1
        expect_display "second run: starts afresh, a click on BitBtn1 flips switch 1" "$(expected_display)"
        check_close "the window manager's close command" wmctrl -i -c "$PROGRAM_WINDOW"
    else
        fail "second start"
    fi
    if program_start "$program"; then
        check_close "SIGTERM" kill -TERM "$PROGRAM_PID"
    else
        fail "third start"
    fi
    xsession_stop

    check_without_display "no DISPLAY" ""
    check_without_display "DISPLAY $(dead_display) with no server" "$(dead_display)"

    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

main
