#!/bin/sh
# The report's web page as a real browser shows it: headless Chromium prints it to a PDF,
# pdftotext reads the PDF back, and the charts' titles, the axis labels and the table's figures
# must all have come through. The page, and so every SVG in it, must be well-formed XML.
# Usage: ReportPageBrowserTest.sh path/to/elevator-report
set -u
report="$1"
for tool in chromium pdftotext xmllint; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-dependencies"; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

"$report" --cars 1-4 --days 3 --seed 5 --csv --html "$dir/page.html" >"$dir/rows.csv" || exit 1
xmllint --noout "$dir/page.html" || failures=$((failures + 1))

# Chromium refuses to start as root with its sandbox; users who are not root keep it.
sandbox=""
[ "$(id -u)" -eq 0 ] && sandbox="--no-sandbox"
chromium --headless --disable-gpu $sandbox --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$dir/profile" \
    --no-pdf-header-footer --print-to-pdf="$dir/page.pdf" "file://$dir/page.html" 2>/dev/null
pdftotext "$dir/page.pdf" "$dir/page.txt" || exit 1

check() {
    if ! grep -qF -- "$1" "$dir/page.txt"; then
        echo "the printed page lacks: $1"
        failures=$((failures + 1))
    fi
}
for text in "How many cars does the building need?" "400 employees, 3 days per car count" \
    "At a glance" "The calculation beside the simulation" "The morning up-peak" \
    "The whole day" "What the model assumes" "Waiting time by number of cars" "Number of cars" \
    "Wait (seconds, logarithmic scale)" "Average wait through the morning" \
    "Average wait (seconds, logarithmic scale)" "Time of day (window start, hh:mm)" \
    "People waiting on the ground floor" "How long people waited" "Wait (minutes)" \
    "People who waited at most that long (%)" "1 car" "4 cars"; do
    check "$text"
done
# Every row's average wait and rush wait with their spreads, as the CSV of the same run gives
# them.
for name in average_wait rush_average_wait; do
    for figures in $(awk -F, -v name="$name" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == name) f = i }
                                              NR > 1 { print $f "," $(f + 1) }' "$dir/rows.csv"); do
        check "${figures%,*} $(printf '\302\261') ${figures#*,}"
    done
done
exit $failures
