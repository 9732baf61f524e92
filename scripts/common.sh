# Shared by scripts/run and scripts/test; sourced, not run.
set -euo pipefail

POTMAX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Parallel jobs of the builds and test runs: every core unless POTMAX_JOBS
# says fewer (a machine shared with others).
POTMAX_JOBS=${POTMAX_JOBS:-$(nproc)}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# packages_wanted [program]: the packages of scripts/packages.txt, one a line;
# with "program", only those the program itself needs, without the ones of
# scripts/packages-test.txt.
packages_wanted() {
    local list=$POTMAX_ROOT/scripts/packages.txt
    if [ "${1:-}" = program ]; then
        grep -vxF -f <(grep -v '^ *\(#\|$\)' "$POTMAX_ROOT/scripts/packages-test.txt") "$list" |
            grep -v '^ *\(#\|$\)' || true
    else
        grep -v '^ *\(#\|$\)' "$list" || true
    fi
}

# ensure_packages [program]: installs the wanted packages that are missing.
ensure_packages() {
    install_missing < <(packages_wanted "${1:-}")
}

# ensure_packages_from LIST: the same for the packages of another list.
ensure_packages_from() {
    install_missing < <(grep -v '^ *\(#\|$\)' "$1" || true)
}

# install_missing: installs the packages named on standard input, one a line,
# that are not installed yet.
install_missing() {
    local missing=() pkg
    while read -r pkg; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "potmax: installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The tests read numbers under the Italian C runtime locale.
ensure_italian_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
        echo "potmax: generating the it_IT.UTF-8 locale"
        as_root localedef -i it_IT -f UTF-8 it_IT.UTF-8
    fi
}

# configure_program DIR [cmake options...]: a build tree of the program alone,
# without tests, benchmarks or the fuzzer (scripts/run).
configure_program() {
    local dir=$1
    shift
    cmake -S "$POTMAX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPOTMAX_BUILD_TESTS=OFF -DPOTMAX_BUILD_BENCH=OFF -DPOTMAX_FUZZ=OFF "$@" >/dev/null
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$POTMAX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$POTMAX_JOBS"
}

# run_entry_fuzzer SECONDS: builds every target (the program, the tests, the
# benchmarks) with clang in build/fuzz, as gcc builds them in build/release,
# with the libFuzzer target of the entry check and the number reading among
# them, and fuzzes a copy of its seed corpus for that long (the repository's
# corpus is left as it is).
run_entry_fuzzer() {
    local seconds=$1 dir=$POTMAX_ROOT/build/fuzz rc=0
    cmake -S "$POTMAX_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DPOTMAX_FUZZ=ON >/dev/null
    cmake --build "$dir" --parallel "$POTMAX_JOBS"
    rm -rf "$dir/corpus-run" "$dir/artifacts"
    mkdir -p "$dir/artifacts"
    cp -r "$POTMAX_ROOT/tests/fuzz/corpus" "$dir/corpus-run"
    "$dir/tests/fuzz/fuzz_entry_reading" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/" "$dir/corpus-run" >"$dir/fuzz.log" 2>&1 || rc=$?
    grep '^stat::' "$dir/fuzz.log" || true
    if [ "$rc" -ne 0 ]; then
        tail -n 60 "$dir/fuzz.log"
        echo "potmax: the fuzzer failed (exit $rc); inputs kept in $dir/artifacts" >&2
        return "$rc"
    fi
}

# check_formatting: every C++ source the repository tracks is as clang-format
# (with the repository's .clang-format) would leave it.
check_formatting() {
    local files=()
    mapfile -d '' files < <(git -C "$POTMAX_ROOT" ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
    if [ ${#files[@]} -eq 0 ]; then
        return 0
    fi
    (cd "$POTMAX_ROOT" && clang-format --dry-run -Werror "${files[@]}")
}
