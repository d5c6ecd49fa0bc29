#!/usr/bin/env bash
# Prints the table of a grown city's months, its worker assignment, its save and its load at
# 100, 200, 400 and 800 buildings (bench/month_bench.cpp): instructions counted by callgrind
# inside the function each benchmark is named after, times by Google Benchmark. Run it on two
# commits for a before and an after column. Sizes may be given: bench/month_table.sh 100 400
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
if [ ${#sizes[@]} -eq 0 ]; then
    sizes=(100 200 400 800)
fi
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target month_bench >/dev/null
bin=build/release/bench/month_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One benchmark of one size under callgrind, collecting only inside the named function.
count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/$1-$2.out" --collect-atstart=no \
        --toggle-collect="(anonymous namespace)::$3(*" \
        "$bin" --benchmark_filter="^$1/$2\$" --benchmark_min_time=0.000000001 >/dev/null 2>&1
}

jobs_running=0
for size in "${sizes[@]}"; do
    for job in "BM_OrdinaryMonth playMonth" "BM_TaxMonth playMonth" \
        "BM_DepartureWave playMonth" "BM_LoadCity loadSave" "BM_SaveCity saveCity"; do
        read -r name function <<<"$job"
        count "$name" "$size" "$function" &
        jobs_running=$((jobs_running + 1))
        if [ $jobs_running -ge 4 ]; then
            wait -n
            jobs_running=$((jobs_running - 1))
        fi
    done
done
wait

"$bin" --benchmark_filter="^BM_(AssignWorkers|LoadCity|SaveCity)/($(
    IFS='|'
    echo "${sizes[*]}"
))\$" --benchmark_format=json >"$work/times.json" 2>/dev/null

# The instructions of a profile, and those spent inside the functions a pattern names.
for out in "$work"/*.out; do
    callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null >"${out%.out}.txt"
done

python3 - "$work" "${sizes[@]}" <<'EOF'
import json, re, sys
work, sizes = sys.argv[1], sys.argv[2:]

def number(text):
    return int(text.replace(',', ''))

def total(name, size):
    with open(f'{work}/{name}-{size}.txt') as f:
        for line in f:
            if 'PROGRAM TOTALS' in line:
                return number(line.split()[0])
    raise SystemExit(f'{name}/{size}: no profile')

def inside(name, size, function):
    # The inclusive count of the function's first line in the profile (0 when never called).
    with open(f'{work}/{name}-{size}.txt') as f:
        for line in f:
            if function in line and re.match(r'\s*[\d,]+ ', line):
                return number(line.split()[0])
    return 0

times = {}
for b in json.load(open(f'{work}/times.json'))['benchmarks']:
    times[b['name']] = (b['real_time'], b['time_unit'])

def us(name, size):
    value, unit = times[f'{name}/{size}']
    return value * {'ns': 1e-3, 'us': 1, 'ms': 1e3, 's': 1e6}[unit]

save = 'nc::GlobalScript::save(int)'
check = 'nc::checkSaveData'
mapRead = 'nc::ConstructionScript::enterCity('
M = lambda n: f'{n / 1e6:.2f} M'
rows = []

def row(what, cell, goal):
    rows.append([what] + [cell(s) for s in sizes] + [goal])

def logic(name, s):
    return total(name, s) - inside(name, s, save)

row('ordinary month with its two autosaves, instructions', lambda s: M(total('BM_OrdinaryMonth', s)),
    '<= 2.0 M')
row('  of it the saves', lambda s: f"{100 * inside('BM_OrdinaryMonth', s, save) / total('BM_OrdinaryMonth', s):.0f} %", '')
row('  of it the check pass before writing', lambda s: f"{100 * inside('BM_OrdinaryMonth', s, check) / total('BM_OrdinaryMonth', s):.0f} %", '')
row('ordinary month, month logic alone', lambda s: M(logic('BM_OrdinaryMonth', s)), '')
for name, what in (('BM_TaxMonth', 'yearly tax month'), ('BM_DepartureWave', 'month in which two households in three leave')):
    row(f'{what}, month logic alone (x ordinary)',
        lambda s, n=name: f"{M(logic(n, s))} (x{logic(n, s) / logic('BM_OrdinaryMonth', s):.1f})",
        '<= x2.0 at every size')
row('assignWorkers with the tax pop-ups uncollected', lambda s: f"{us('BM_AssignWorkers', s):.1f} us",
    '< 5 us, linear')
row('loading a save', lambda s: f"{us('BM_LoadCity', s) / 1e3:.2f} ms", '< 0.5 ms')
row('  of it reading the city map again', lambda s: f"{100 * inside('BM_LoadCity', s, mapRead) / total('BM_LoadCity', s):.0f} %", '')
row('saving, instructions', lambda s: M(total('BM_SaveCity', s)), '')
row('saving, time', lambda s: f"{us('BM_SaveCity', s):.0f} us", '')

head = ['what'] + [f'{s} buildings' for s in sizes] + ['goal']
width = [max(len(r[i]) for r in rows + [head]) for i in range(len(head))]
line = lambda r: '| ' + ' | '.join(c.ljust(w) for c, w in zip(r, width)) + ' |'
print(line(head))
print('|' + '|'.join('-' * (w + 2) for w in width) + '|')
for r in rows:
    print(line(r))
EOF
