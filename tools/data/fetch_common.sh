# Sourced by the fetch scripts: pinned packages from the npm registry and Debian, checked against
# their checksums and kept in the fetch cache ($CAELIX_FETCH_CACHE, default
# $HOME/.cache/caelix-fetch), so later builds and other clones take them from there; a cached copy
# is checked like a fresh one. The caller sets `work` (its scratch folder) and `fetcher` (its
# name, for messages).

cache=${CAELIX_FETCH_CACHE:-$HOME/.cache/caelix-fetch}
mkdir -p "$cache"

integrity_of() { echo "sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)"; }
sha256_of() { sha256sum "$1" | cut -d' ' -f1; }

# Puts a checked copy of a package into $work/<work name>, from the cache or fetched; the cache
# gets a fresh copy under a temporary name first, so a concurrent build never reads half of it.
take_package() {   # <cached file> <work name> <checksum command> <expected> <fetch command...>
  local cached=$1 name=$2 sum=$3 expected=$4
  shift 4
  if [ -f "$cached" ] && [ "$($sum "$cached")" = "$expected" ]; then
    cp "$cached" "$work/$name"
  else
    "$@"
  fi
  local actual
  actual=$($sum "$work/$name")
  if [ "$actual" != "$expected" ]; then
    echo "$fetcher: checksum mismatch for $name" >&2
    echo "  expected $expected" >&2
    echo "  got      $actual" >&2
    exit 1
  fi
  if [ ! -f "$cached" ] || [ "$($sum "$cached")" != "$expected" ]; then
    local fresh
    fresh=$(mktemp "$cache/.$name.XXXXXX")
    cp "$work/$name" "$fresh"
    mv -f "$fresh" "$cached"
  fi
}

# The registry's tarball of <package>@<version> into $work/<work name>: the very file npm pack
# writes, taken without node and npm, whose few hundred packages would slow a fresh machine's
# first build by half a minute. $npm_config_registry names another registry, as for npm.
registry_fetch_into() {   # <package> <version> <work name>
  local registry=${npm_config_registry:-https://registry.npmjs.org}
  local url="${registry%/}/$1/-/${1##*/}-$2.tgz"
  python3 - "$url" "$work/$3" <<'PY' || { echo "$fetcher: cannot fetch $url" >&2; exit 1; }
import shutil, sys, urllib.request
try:
    with urllib.request.urlopen(sys.argv[1], timeout=120) as answer, open(sys.argv[2], "wb") as out:
        shutil.copyfileobj(answer, out)
except OSError as error:
    sys.exit(f"{error}")
PY
}

# apt-get download <package>=<version> into $work/<work name>.
apt_download_into() {   # <package> <version> <work name>
  (cd "$work" && apt-get download "$1=$2" >/dev/null 2>&1) ||
    { echo "$fetcher: apt-get download $1=$2 failed" >&2; exit 1; }
  mv "$work/$1_"*.deb "$work/$3"
}

take_npm_package() {   # <package> <version> <sha512 integrity> <work name>
  take_package "$cache/$1-$2.tgz" "$4" integrity_of "$3" registry_fetch_into "$1" "$2" "$4"
}

take_debian_package() {   # <package> <version> <sha256> <work name>
  take_package "$cache/$1_$2_all.deb" "$4" sha256_of "$3" apt_download_into "$1" "$2" "$4"
}

# Unpacks a checked Debian package that several scripts take files from once, into
# <folder>/.debian/<package>-<sha256>, and sets `unpacked_package` to it: unpacking
# stellarium-data alone takes about 17 s of CPU. The first script unpacks it under a lock while
# the others wait; the folder gets its name only when whole. Its files are only read.
unpack_debian_package() {   # <folder> <package> <version> <sha256>
  local shared="$1/.debian/$2-$4"
  mkdir -p "$1/.debian"
  (
    flock 9
    [ -d "$shared" ] && exit 0
    take_debian_package "$2" "$3" "$4" "$2.deb"
    staging=$(mktemp -d "$shared.XXXXXX") || exit 1
    if ! dpkg-deb -x "$work/$2.deb" "$staging"; then rm -rf "$staging"; exit 1; fi
    rm -f "$work/$2.deb"
    mv -T "$staging" "$shared"
  ) 9>"$shared.lock" || { echo "$fetcher: cannot unpack $2 $3" >&2; exit 1; }
  unpacked_package=$shared
}
