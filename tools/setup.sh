#!/usr/bin/env bash
# Installs what is missing on a Debian machine, builds Tolvex, then runs it
# ("run", the default) or checks the sources, builds with warnings as errors and runs
# the whole test suite, then builds it once more with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the suite under them, and last runs every fuzz
# target over its corpus and a fixed number of fresh inputs ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in
run | test) ;;
*)
    echo "usage: $0 [run [PROGRAM OPTIONS…] | test]" >&2
    exit 2
    ;;
esac

# One line per step; a step's output goes to its log, which is shown in full when the
# step fails (and kept in $logs).
logs=$(mktemp -d "${TMPDIR:-/tmp}/tolvex-setup.XXXXXX")
step() {
    local name=$1 log
    shift
    log="$logs/$(tr ' /' '--' <<<"$name").log"
    printf '%s … ' "$name"
    local start=$SECONDS status=0
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        echo "done ($((SECONDS - start)) s)"
        rm -f "$log"
    else
        echo "failed (exit $status); its output:"
        cat "$log"
        echo "($log)"
        exit "$status"
    fi
}

packages=(qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libjpeg-dev libgl-dev fonts-liberation2 cmake g++ make poppler-utils)
# The test command also checks formatting, runs the fuzz targets (clang's libFuzzer)
# and builds, unpacks and checks the Debian package.
if [ "$mode" = test ]; then
    packages+=(clang-format clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
install_packages() {
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$@"
}
if [ ${#missing[@]} -gt 0 ]; then
    step "packages (${missing[*]})" install_packages "${missing[@]}"
else
    echo "packages … all present"
fi

build=${BUILD_DIR:-build}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# A new build folder gets Makefiles; an existing one keeps the generator it was made with.
[ -f "$build/CMakeCache.txt" ] || options+=(-G "Unix Makefiles")

case "$mode" in
run)
    step configure cmake -S . -B "$build" "${options[@]}" -DTOLVEX_WERROR=OFF
    step build cmake --build "$build" -j"$(nproc)"
    rm -rf "$logs"
    exec "$build/src/tolvex" "${@:2}"
    ;;
test)
    step "source checks" ./tools/check-sources.sh
    step configure cmake -S . -B "$build" "${options[@]}" -DTOLVEX_WERROR=ON
    step build cmake --build "$build" -j"$(nproc)"
    step tests ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

    # Any sanitizer report (a leak included) stops the test that made it. The package
    # test ran above; the sanitized build leaves it out.
    sanitized=${SANITIZED_BUILD_DIR:-$build-sanitized}
    sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
    sanitizedOptions=(-DCMAKE_BUILD_TYPE=Debug -DTOLVEX_PACKAGE_TEST=OFF)
    [ -f "$sanitized/CMakeCache.txt" ] || sanitizedOptions+=(-G "Unix Makefiles")
    step "configure (sanitizers)" cmake -S . -B "$sanitized" "${sanitizedOptions[@]}" \
        -DTOLVEX_WERROR=OFF -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -O1" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers"
    step "build (sanitizers)" cmake --build "$sanitized" -j"$(nproc)"
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    step "tests (sanitizers)" ctest --test-dir "$sanitized" --output-on-failure -j"$(nproc)"
    unset ASAN_OPTIONS UBSAN_OPTIONS

    step "fuzz regression" env BUILD_DIR="$build-fuzz" ./tools/fuzz.sh --regression
    rm -rf "$logs"
    ;;
esac
