# A screen reader of the test's own on a virtual display's accessibility
# bus, which speaks into a file, and walks through a program with it: keys
# pressed as a user presses them, and the words each must make heard. Sourced
# by the tests after scripts/lib/xsession.sh and check.sh.

SCREEN_READER_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/screen_reader

# Starts a virtual display with its accessibility bus on, and on it the
# screen reader, with $1/home as HOME (its settings go there, and those of
# what the test starts) and its speech in $1/speech.log; waits until it says
# it is on. Sets SCREEN_READER_PID.
start_screen_reader() {
    export HOME=$1/home SPEECH_LOG=$1/speech.log GSETTINGS_BACKEND=memory
    start_virtual_display || return 1
    enable_accessibility || { echo "no accessibility bus" >&2; return 1; }
    : >"$SPEECH_LOG"
    /usr/bin/python3 "$SCREEN_READER_LIB/launch.py" >"$1/screen_reader.out" 2>&1 &
    SCREEN_READER_PID=$!
    heard_in_order 0 20 "Screen reader on." && return 0
    echo "the screen reader did not start (heard: $HEARD):" >&2
    tail -n 20 "$1/screen_reader.out" >&2
    return 1
}

# Its own shutdown can wait long on programs that went before it.
stop_screen_reader() {
    [ -n "${SCREEN_READER_PID:-}" ] || return 0
    kill "$SCREEN_READER_PID" 2>/dev/null
    wait_for_exit "$SCREEN_READER_PID" 3 >/dev/null 2>&1 || kill -KILL "$SCREEN_READER_PID" 2>/dev/null
    wait "$SCREEN_READER_PID" 2>/dev/null
}

# heard_in_order LINE SECONDS PHRASES: whether the speech after line LINE of
# the log holds each of PHRASES (separated by ';') after the one before,
# within SECONDS. Sets HEARD to that speech, its utterances joined by spaces.
heard_in_order() {
    local from=$1 tenths=$(($2 * 10)) phrases rest phrase
    IFS=';' read -r -a phrases <<<"$3"
    while :; do
        HEARD=$(tail -n +$((from + 1)) "$SPEECH_LOG" | tr '\n' ' ')
        rest=$HEARD
        for phrase in "${phrases[@]}"; do
            [[ $rest == *"$phrase"* ]] || break
            rest=${rest#*"$phrase"}
            phrase=
        done
        [ -z "$phrase" ] && return 0
        [ "$tenths" -le 0 ] && return 1
        sleep 0.1
        tenths=$((tenths - 1))
    done
}

# walk STEP...: each step is "what|keys|phrases": xdotool presses the keys
# (none for what the program says by itself), then the phrases must be heard
# in their order.
walk() {
    local step what keys phrases from
    for step in "$@"; do
        IFS='|' read -r what keys phrases <<<"$step"
        from=$(wc -l <"$SPEECH_LOG")
        # shellcheck disable=SC2086 # the keys are words
        [ -z "$keys" ] || xdotool key --delay 200 $keys
        if heard_in_order "$from" 15 "$phrases"; then
            check "$what" true
        else
            check "$what: \"${phrases//;/\" then \"}\" expected, heard: $HEARD" false
        fi
    done
}

# Nothing heard anywhere names a control by what it is made of rather than
# by what it is.
check_nothing_unnamed() {
    local unnamed
    unnamed=$(grep -iE 'unlabel|canvas|graphic|embedded' "$SPEECH_LOG")
    check "nothing heard as unlabelled, canvas, graphic or embedded object (heard: $unnamed)" \
        test -z "$unnamed"
}
