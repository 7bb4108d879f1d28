#!/bin/sh
# elevator-report gives the same result, byte for byte, on one thread and on several.
# Usage: ReportJobsTest.sh path/to/elevator-report
report="$1"
one=$("$report" --cars 0-4 --days 3 --seed 11 --csv --jobs 1) || exit 1
several=$("$report" --cars 0-4 --days 3 --seed 11 --csv --jobs 4) || exit 1
if [ "$one" != "$several" ]; then
    echo "--jobs 4 gave another result than --jobs 1"
    exit 1
fi
