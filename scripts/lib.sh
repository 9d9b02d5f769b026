# Shared by the scripts: install what is missing, never what is there.

# Debian packages the build and the tests need.
BUILD_PACKAGES=(g++ cmake ninja-build libgtest-dev libgmock-dev libboost-dev libpng-dev libjpeg62-turbo-dev nlohmann-json3-dev libpugixml-dev)
# The benchmarks need these as well.
BENCH_PACKAGES=(libbenchmark-dev libxml2-dev)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# How many jobs the build and the tests run at once: JOBS when given, else one per core this process may
# use (so `taskset -c 0,1` means two).
jobs() {
    if [ -n "${JOBS:-}" ]; then
        echo "$JOBS"
    else
        nproc 2>/dev/null || echo 2
    fi
}

# The path a session given on the command line is read from, once the script has changed to the clone's
# root: a relative path is the caller's, so it is taken from the caller's folder CALLER; a path inside the
# clone is then told relative to it, as the clone's own sessions are (examples/sample.session).
#
#   session_path CALLER SESSION
session_path() {
    local caller="$1"
    local session="$2"
    case "$session" in
        /*) ;;
        *) session="$caller/$session" ;;
    esac
    realpath -m -s --relative-base="$PWD" "$session"
}
