#!/bin/sh
# elevator-report's whole result must not be lost as a success: standard output on a full disk,
# closed, or a pipe closed before the result arrives each give one line on standard error and
# status 1. Usage: ReportOutputTest.sh path/to/elevator-report
report="$1"
failures=0

expect_failure() {
    description="$1"
    status="$2"
    message="$3"
    if [ "$status" -ne 1 ]; then
        echo "$description: status $status, wanted 1"
        failures=$((failures + 1))
    fi
    case "$message" in
        "elevator-report: standard output could not be written: "*) ;;
        *)
            echo "$description: message '$message'"
            failures=$((failures + 1))
            ;;
    esac
}

message=$("$report" --cars 1 --days 1 2>&1 >/dev/full)
expect_failure "full disk" $? "$message"

message=$("$report" --cars 1 --days 1 2>&1 >&-)
expect_failure "closed standard output" $? "$message"

pipe_dir=$(mktemp -d)
trap 'rm -rf "$pipe_dir"' EXIT
mkfifo "$pipe_dir/result"
# The reader goes away before the result is written.
(exec 3<"$pipe_dir/result"; exec 3<&-) &
"$report" --cars 1 --days 1 >"$pipe_dir/result" 2>"$pipe_dir/errors"
status=$?
wait
expect_failure "closed pipe" $status "$(cat "$pipe_dir/errors")"

# The files asked for are still written whole when standard output fails.
message=$("$report" --cars 1,2 --days 1 --series "$pipe_dir/failed.csv" 2>&1 >/dev/full)
expect_failure "full disk, with a series" $? "$message"
"$report" --cars 1,2 --days 1 --series "$pipe_dir/written.csv" >/dev/null
if ! cmp -s "$pipe_dir/failed.csv" "$pipe_dir/written.csv"; then
    echo "the series was not written whole when standard output failed"
    failures=$((failures + 1))
fi

"$report" --cars 1 --days 1 >/dev/null || {
    echo "a writable standard output failed"
    failures=$((failures + 1))
}
exit $failures
