# Shared by ./play, ./check and .ci/run. Source it from the project's root.

# packages_of SET...: the packages that scripts/packages.txt lists under [SET] for each set named.
packages_of() {
    awk -v sets=" $* " '/^\[.*\]$/ { set = substr($0, 2, length($0) - 2); next }
                        /^[^#]/ && index(sets, " " set " ") { print $1 }' scripts/packages.txt
}

# install_packages SET...: installs whatever the sets of scripts/packages.txt list and this machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
