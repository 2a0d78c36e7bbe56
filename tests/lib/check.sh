# The checks of the shell tests: each is counted, a failure says what failed,
# and `report` ends the test with the counts and its verdict as exit code.
# Sourced by the tests.

CHECKS_PASSED=0
CHECKS_FAILED=0

# check DESCRIPTION COMMAND...: passes when COMMAND succeeds.
check() {
    local what=$1
    shift
    if "$@"; then
        CHECKS_PASSED=$((CHECKS_PASSED + 1))
    else
        echo "FAIL: $what"
        CHECKS_FAILED=$((CHECKS_FAILED + 1))
    fi
}

# eventually COMMAND...: runs COMMAND until it succeeds, for up to ten
# seconds; fails if it never does.
eventually() {
    local tries
    for tries in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

report() {
    echo "$CHECKS_PASSED passed, $CHECKS_FAILED failed"
    [ "$CHECKS_FAILED" -eq 0 ]
}
