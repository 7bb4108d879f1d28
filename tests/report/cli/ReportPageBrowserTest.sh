#!/bin/bash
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

# Chromium refuses to start as root with its sandbox; users who are not root keep it.
sandbox=""
[ "$(id -u)" -eq 0 ] && sandbox="--no-sandbox"

# Prints page NAME.html to NAME.pdf and reads its text back into NAME.txt, which `check` then
# searches.
print_page() {
    xmllint --noout "$dir/$1.html" || failures=$((failures + 1))
    chromium --headless --disable-gpu $sandbox --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$dir/profile" \
        --no-pdf-header-footer --print-to-pdf="$dir/$1.pdf" "file://$dir/$1.html" 2>/dev/null
    pdftotext "$dir/$1.pdf" "$dir/$1.txt" || exit 1
    printed="$dir/$1.txt"
}

# A text is found on a line of the printed page or across the lines the page wraps it over.
check() {
    if ! grep -qF -- "$1" "$printed" && ! tr '\n' ' ' <"$printed" | grep -qF -- "$1"; then
        echo "the printed page $(basename "$printed" .txt) lacks: $1"
        failures=$((failures + 1))
    fi
}

# The column `name` of the CSV file, one value a line; a quoted field, which may hold commas,
# reads as "quoted".
column() {
    sed -E 's/"([^"]|"")*"/quoted/g' "$1" |
        awk -F, -v name="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == name) f = i }
                             NR > 1 { print $f }'
}

# A difference as the page writes it: "+25.1 ± 4.2", "-11.4 ± 3.6".
change() {
    case "$1" in
        -*) printf '%s \302\261 %s' "$1" "$2" ;;
        *) printf '+%s \302\261 %s' "$1" "$2" ;;
    esac
}

"$report" --cars 1-4 --days 3 --seed 5 --csv --html "$dir/page.html" >"$dir/rows.csv" || exit 1
print_page page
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
# Two scenarios of a building file side by side: the page names them, gives each one's fewest
# cars meeting the criteria as the comparisons' CSV does, and every difference of the second's
# rush wait from the first's with its interval.
cat >"$dir/two.toml" <<'TOML'
cars = "5-9"
[[scenario]]
name = "as built"
[[scenario]]
name = "quick cars"
floor-time = 10
TOML
"$report" --building "$dir/two.toml" --days 3 --seed 5 --csv --comparisons "$dir/two-pairs.csv" \
    --html "$dir/two.html" >"$dir/two.csv" || exit 1
print_page two
for text in "Side by side" "The scenarios" "as built" "quick cars" "Fewest cars meeting the" \
    "The rush's wait of each scenario" "The first scenario in detail" "--building"; do
    check "$text"
done
[ "$(column "$dir/two.csv" scenario | sort -u | tr '\n' ,)" = "as built,quick cars," ] || {
    echo "the CSV does not name both scenarios"
    failures=$((failures + 1))
}
grep '^side_by_side,' "$dir/two-pairs.csv" >"$dir/side.csv"
[ "$(wc -l <"$dir/side.csv")" -eq 5 ] || {
    echo "the comparisons' CSV lacks a car count of the second scenario"
    failures=$((failures + 1))
}
(head -1 "$dir/two-pairs.csv"; cat "$dir/side.csv") >"$dir/side-with-header.csv"
paste -d, <(column "$dir/side-with-header.csv" rush_average_wait_difference) \
    <(column "$dir/side-with-header.csv" rush_average_wait_difference_ci95) >"$dir/side-waits"
while IFS=, read -r mean spread; do
    check "$(change "$mean" "$spread")"
done <"$dir/side-waits"
# Which meets the criteria with fewer cars, as the comparisons' CSV has each one's fewest.
quick=$(column "$dir/side-with-header.csv" fewest_cars | head -1)
built=$(column "$dir/side-with-header.csv" against_fewest_cars | head -1)
if [ -n "$quick" ] && { [ -z "$built" ] || [ "$quick" -lt "$built" ]; }; then
    check "quick cars meets the criteria with the fewest cars, $quick"
elif [ -n "$built" ] && { [ -z "$quick" ] || [ "$built" -lt "$quick" ]; }; then
    check "as built meets the criteria with the fewest cars, $built"
elif [ -n "$built" ]; then
    check "Every scenario meets the criteria with $built cars"
fi

# A building of the planner's own, from the command line and from the example's building file
# alike: the page states its floors, the people on each as words and drawn floor by floor, the
# rated load, and the calculation's stops, reversal floor and round trip as the CSV gives it, at
# the design load beside full cars.
examples="$(dirname "$0")/../../../examples"
"$report" --floors 10 --population 50x8,0 --rated-load 630 --cars 1-12 --days 2 --seed 5 --csv \
    >"$dir/floors-options.csv" || exit 1
"$report" --building "$examples/ten-floors.toml" --days 2 --seed 5 --csv --html "$dir/floors.html" \
    >"$dir/floors.csv" || exit 1
cmp -s "$dir/floors.csv" "$dir/floors-options.csv" || {
    echo "the building file and the command line give the ten floors different figures"
    failures=$((failures + 1))
}
print_page floors
for text in "The building" "10 floors, the ground floor included" \
    "each of floors 2 to 9, none on floor 10" "a rated load of 630 kg" \
    "People who work there (share of the rush)" "50 (12.5 %)" "the ground floor: everyone comes" \
    "S = 5.25" "H = 7.53" "rated load 630 kg (8 persons)" "--population 50x8,0" \
    "4.60 stops (5.25 with full cars)" "7.35 floors (7.53 with full cars)" \
    "holding for nobody (no dwell time)"; do
    check "$text"
done
[ "$(grep -c '^50 (12.5 %)$' "$printed")" -eq 8 ] || {
    echo "the printed floors do not give each of the eight let floors its people"
    failures=$((failures + 1))
}
[ "$(column "$dir/floors.csv" rtt_s | sort -u)" = "231.2" ] || {
    echo "the ten floors' round trip is not 231.2 s"
    failures=$((failures + 1))
}
check "231.2"

# The periods of the day each judged on its own, on the program's building and on 400 people
# spread over floors 2 to 5: the page draws the day's demand, gives every period's answer and
# the one of them all as the table does, and a panel per period with its figures as the CSV
# gives them.
for building in "" "--population 100x4"; do
    name=periods${building:+-spread}
    # shellcheck disable=SC2086
    "$report" --traffic up-peak,lunch --cars 1-5 --days 3 --seed 5 $building --csv \
        --html "$dir/$name.html" >"$dir/$name.csv" || exit 1
    # shellcheck disable=SC2086
    "$report" --traffic up-peak,lunch --cars 1-5 --days 3 --seed 5 $building >"$dir/$name-table.txt" ||
        exit 1
    print_page "$name"
    for text in "The day's demand" "People per five minutes (in above, out below)" "incoming" \
        "interfloor" "outgoing" "up-peak" "lunch" "Every period judged (up-peak, lunch)" \
        "Lunch" "no closed-form calculation" "wait target 40.0 s" "What the periods assume" \
        "The morning up-peak in detail" "--traffic up-peak,lunch"; do
        check "$text"
    done
    # Each lunch row's wait with its spread, as the CSV gives it.
    grep ',lunch,' "$dir/$name.csv" >"$dir/$name-lunch.csv"
    (head -1 "$dir/$name.csv"; cat "$dir/$name-lunch.csv") >"$dir/$name-lunch-rows.csv"
    paste -d, <(column "$dir/$name-lunch-rows.csv" period_average_wait) \
        <(column "$dir/$name-lunch-rows.csv" period_average_wait_ci95) >"$dir/$name-waits"
    while IFS=, read -r mean spread; do
        check "$mean $(printf '\302\261') $spread"
    done <"$dir/$name-waits"
    [ "$(wc -l <"$dir/$name-waits")" -eq 5 ] || {
        echo "the CSV of $name lacks a car count of lunch"
        failures=$((failures + 1))
    }
    tr '\n' ' ' <"$dir/$name-table.txt" | grep -q "Fewest cars meeting the criteria of every period judged" || {
        echo "the table of $name gives no answer for every period"
        failures=$((failures + 1))
    }
done

# Which input moves the answer most: the page ranks every step as the comparisons' CSV does,
# with its change at the car count it ranks them at, in the tornado chart and its table.
"$report" --sensitivity --cars 9-12 --days 3 --seed 5 --comparisons "$dir/steps.csv" \
    --html "$dir/steps.html" >"$dir/steps.txt" || exit 1
print_page steps
for text in "Which input moves the answer most" "one step down" "one step up" "(base" \
    "Rush average wait at" "The base in detail" "--sensitivity"; do
    check "$text"
done
awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) { if ($i == "rank") r = i; if ($i == "scenario") n = i;
                   if ($i == "rush_average_wait_difference") d = i } }
         NR > 1 && $r != "" { print $r "," $n "," $d "," $(d + 1) }' "$dir/steps.csv" |
    sort -s -t, -n -k1,1 >"$dir/ranked"
[ "$(wc -l <"$dir/ranked")" -ge 9 ] || {
    echo "the comparisons' CSV ranks fewer than the nine steps"
    failures=$((failures + 1))
}
while IFS=, read -r rank name mean spread; do
    check "$name"
    check "$(change "$mean" "$spread")"
done <"$dir/ranked"
# The chart's rows, largest on top, come in the order of the ranks.
order=$(grep -nxF -f <(cut -d, -f2 "$dir/ranked") "$printed" | head -"$(wc -l <"$dir/ranked")" |
    cut -d: -f2 | tr '\n' ,)
[ "$order" = "$(cut -d, -f2 "$dir/ranked" | tr '\n' ,)" ] || {
    echo "the tornado's rows are not in the order of the ranks: $order"
    failures=$((failures + 1))
}
exit $failures
