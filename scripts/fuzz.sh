#!/usr/bin/env bash
# Runs each fuzz target in turn, one process at a time at the lowest priority, for the given
# seconds each (default 1800) or until FUZZ_RUNS executions (when set), then prints
# executions, executions per second and features per target. Builds the `fuzz` preset (clang
# with libFuzzer, ASan and UBSan) first, installing clang and its fuzzer library when missing.
#
# Each target's corpus grows in build-fuzz/corpus/<target>/ (seeded with small files made
# from the shipped assets on the first run) with fuzz/regressions/<target>/ read beside it.
# An input that crashes, leaks or runs out of memory (over 2 GB) is copied into
# fuzz/regressions/<target>/, which the ordinary tests replay; commit it with the fix, and
# the run of that target stops there.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   FUZZ_RUNS=2000000 scripts/fuzz.sh 3600 store_reader
#
# Hangs. libFuzzer's limit is wall-clock time, and on a machine busy with other work any input
# can pass a short one. So the limit is far above what the target's largest seed takes (at
# least 30 s; FUZZ_TIMEOUT sets it in seconds), an input taken for a hang or a slow input is
# replayed alone and kept only when its processor time is ten times the largest seed's (and at
# least a second), and a run stopped by an input that is not kept goes on for the time left.
# Never pause a run (SIGSTOP): its clock goes on.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-1800}
shift || true
targets=("$@")
runs=${FUZZ_RUNS:-}
((${#targets[@]})) || targets=(catalog_loader translation_overlay store_reader import_all quantity_scaler timer_finder)

# clang and its libFuzzer library (only this script needs them).
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
cmake --preset fuzz >/dev/null
nice -n 10 cmake --build --preset fuzz -j2 --target "${targets[@]/#/fuzz_}"

work=build-fuzz
# The store targets write their scratch store over and over (with fsync): keep it in memory.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
seed() {  # seed TARGET: the first corpus of a target, from the shipped files
  local target=$1 dir=$work/corpus/$1
  [ -d "$dir" ] && return
  mkdir -p "$dir"
  python3 - "$target" "$dir" <<'PY'
import json, os, struct, sys
target, out = sys.argv[1], sys.argv[2]
assets = "assets/data"
def put(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
recipes = json.load(open(os.path.join(assets, "recipes.json"), encoding="utf-8"))
# The catalogue targets get small catalogues: every category with its first recipe (the
# recipes the translation target lays its input over), and one recipe alone. A whole shipped
# file takes a thousand times longer per input and leaves the fuzzer almost no executions.
def cut(doc, ids):
    doc = dict(doc)
    doc["recipes"] = [r for r in doc["recipes"] if str(r.get("id")) in ids]
    return json.dumps(doc, ensure_ascii=False)
first_of_category = {}
for recipe in recipes["recipes"]:
    first_of_category.setdefault(recipe["category"], str(recipe["id"]))
kept = set(first_of_category.values())
fixtures = "tests/fixtures/catalog/assets/data"
if target == "catalog_loader":
    put("catalogue-per-category.json", cut(recipes, kept))
    put("catalogue-one-recipe.json", cut(recipes, {str(recipes["recipes"][0]["id"])}))
    put("fixture.json", open(os.path.join(fixtures, "recipes.json"), "rb").read())
elif target == "translation_overlay":
    for code in ("de", "es", "fr", "it"):
        translation = json.load(open(os.path.join(assets, "recipes.%s.json" % code), encoding="utf-8"))
        put("recipes.%s.json" % code, cut(translation, kept))
    for code in ("de", "fr"):
        put("fixture.%s.json" % code, open(os.path.join(fixtures, "recipes.%s.json" % code), "rb").read())
elif target in ("store_reader", "import_all"):
    first = recipes["recipes"][0]["id"]
    records = {
        "favorites": json.dumps([str(first), 7]),
        "ratings": json.dumps({str(first): 4, "7": 2.5}),
        "notes": json.dumps({str(first): "Weniger Salz — ½ TL"}, ensure_ascii=False),
        "collections": json.dumps([{"id": "col-1", "name": "Weekdays", "recipeIds": [str(first)]}]),
        "shopping": json.dumps([{"id": "1-0", "text": "2 eggs", "checked": True, "recipeId": None, "recipeName": "Wings"}]),
        "mealPlan": json.dumps([{"id": "mp-1", "recipeId": 12, "date": "2025-03-14", "slot": "lunch", "servings": 3}]),
        "units": json.dumps("metric"), "themeMode": json.dumps("dark"),
        "servingsOverride": json.dumps({"12": 6}), "language": json.dumps(None), "welcomeSeen": "true",
    }
    if target == "store_reader":
        store = {"hlm_" + k: v for k, v in records.items()}
        put("store", b"\x01" + json.dumps(store, ensure_ascii=False).encode())
        for i, (k, v) in enumerate(records.items()):  # records in the store's order
            put("record-" + k, bytes([i << 1]) + v.encode())
    else:
        backup = {"magic": "emberloom-cookery.backup", "schema": 1, "app": "Emberloom",
                  "createdAt": "2025-03-14T09:26:53.589Z", "data": records}
        put("backup.json", json.dumps(backup, indent=2, ensure_ascii=False))
elif target in ("quantity_scaler", "timer_finder"):
    n = 0
    for recipe in recipes["recipes"]:
        lines = recipe.get("ingredients", []) if target == "quantity_scaler" else recipe.get("steps", [])
        for line in lines:
            data = str(line).encode()
            if target == "quantity_scaler":
                data = struct.pack("<d", (1.5, 2.0, 0.5, 3.0)[n % 4]) + data
            put("line-%04d" % n, data)
            n += 1
PY
}

# The longest input each target is given: room above its largest seed, small enough that
# one input stays cheap (a larger seed is read cut to this length).
declare -A maxlen=([catalog_loader]=49152 [translation_overlay]=49152 [store_reader]=131072 [import_all]=131072
                   [quantity_scaler]=4096 [timer_finder]=4096)
declare -A dict=([quantity_scaler]=fuzz/quantity.dict [timer_finder]=fuzz/quantity.dict)

# cpu_ms TARGET FILE [CAP_MS]: the processor time (user and system, in ms) that replaying FILE
# alone through the target takes (at the lowest priority), the best of three. Processor time,
# unlike the clock, does not grow while other work holds the machine. A replay still running
# after CAP_MS of the clock is stopped and counts as CAP_MS.
cpu_ms() {
  python3 - "$work/fuzz/fuzz_$1" "$2" "${3:-600000}" <<'PY'
import resource, subprocess, sys
program, given, cap = sys.argv[1], sys.argv[2], int(sys.argv[3])
best = None
for _ in range(3):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    try:
        subprocess.run(["nice", "-n", "19", program, "-runs=1", given], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=cap / 1000)
    except subprocess.TimeoutExpired:
        print(cap)
        sys.exit()
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    ms = (after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000
    best = ms if best is None else min(best, ms)
print(int(best))
PY
}

summary=()
for target in "${targets[@]}"; do
  seed "$target"
  mkdir -p "$work/artifacts/$target" "$work/logs" "fuzz/regressions/$target"
  # What counts as slow is measured against this target's own largest seed, on this machine:
  # an input is kept for being slow only when its replay alone takes ten times the seed's
  # processor time (and at least a second). The run's own limit (wall-clock) sits far above
  # that, so a busy machine does not stop the run at an input that is merely large.
  largest=$(find "$work/corpus/$target" "fuzz/regressions/$target" -type f -size -$((maxlen[$target] + 1))c -printf '%s %p\n' |
    sort -n | tail -1 | cut -d' ' -f2-)
  seed_ms=$(cpu_ms "$target" "$largest")
  slow_ms=$((seed_ms * 10 > 1000 ? seed_ms * 10 : 1000))
  timeout=${FUZZ_TIMEOUT:-$((seed_ms / 10 > 30 ? seed_ms / 10 : 30))}
  echo "== $target: ${seconds}s${runs:+, at most $runs executions}; largest seed $(basename "$largest") replays in ${seed_ms} ms;" \
       "limit ${timeout}s, slow from ${slow_ms} ms"
  begin=$(date +%s)
  elapsed=0 execs=0 features= status=0 part=0 fault=
  # A run that stops at an input taken for a hang is checked and, when that input is not slow
  # on its own, goes on where it stopped (the corpus keeps what it learnt) for the time left.
  while :; do
    left=$((seconds - ($(date +%s) - begin)))
    ((left > 0)) || break
    more=()
    if [ -n "$runs" ]; then
      ((execs < runs)) || break
      more=(-runs=$((runs - execs)))
    fi
    part=$((part + 1))
    log=$work/logs/$target-$part.log
    status=0
    started=$(date +%s)
    nice -n 19 "$work/fuzz/fuzz_$target" -max_total_time="$left" "${more[@]}" -timeout="$timeout" -rss_limit_mb=2048 \
      -max_len="${maxlen[$target]}" -dict="${dict[$target]:-fuzz/json.dict}" \
      -artifact_prefix="$work/artifacts/$target/" -print_final_stats=1 \
      "$work/corpus/$target" "fuzz/regressions/$target" >"$log" 2>&1 || status=$?
    elapsed=$((elapsed + $(date +%s) - started))
    done_here=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    execs=$((execs + ${done_here:-0}))
    features=$(sed -n 's/.* ft: \([0-9]*\) .*/\1/p' "$log" | tail -1)
    for found in "$work/artifacts/$target"/*; do
      [ -e "$found" ] || continue
      name=$(basename "$found")
      # A hang or a slow input is replayed on its own: one that is not slow then only met a
      # busy machine (or a paused fuzzer) and is no fault, so it is not kept.
      if [[ $name == timeout-* || $name == slow-unit-* ]]; then
        ms=$(cpu_ms "$target" "$found" $((timeout * 1000 * 4)))
        if ((ms < slow_ms)); then
          echo "   $name replays in $ms ms of processor time: slow only while the machine was busy; not kept"
          rm -f "$found"
          continue
        fi
        echo "   $name replays in $ms ms of processor time (the largest seed: $seed_ms ms)"
      fi
      mv "$found" "fuzz/regressions/$target/"
      echo "   found: $name (moved into fuzz/regressions/$target/)"
      fault=$name
    done
    # The run ended by itself (time or executions reached), or found a fault to look at.
    ((status == 0)) && break
    [ -n "$fault" ] && break
    ((part < 100)) || break
    echo "   run $part stopped (exit $status, log: $log); going on"
  done
  rate=$((elapsed > 0 ? execs / elapsed : execs))
  outcome="exit $status"
  [ -n "$fault" ] && outcome="found $fault"
  summary+=("$(printf '%-20s %12s executions %8s exec/s %8s features  %s' "$target" "$execs" "$rate" "${features:-?}" "$outcome")")
done
printf '%s\n' "${summary[@]}"
