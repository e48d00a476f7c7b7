#!/usr/bin/env bash
# scripts/bootstrap with the package and service tools replaced by recorders:
# it stops and disables only the proxy services whose packages it has just
# installed, never a proxy the user already had running.
set -euo pipefail
bootstrap="$(cd "$(dirname "$0")/.." && pwd)/bootstrap"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT PACKAGE: installed when PACKAGE is not in $MISSING.
for p in $MISSING; do [ "$p" = "${!#}" ] && exit 1; done
printf 'install ok installed'
STUB
for tool in apt-get systemctl service; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "$CALLS"\n' "$tool" > "$work/bin/$tool"
done
printf '#!/usr/bin/env bash\nexec "$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*

failures=0
# check NAME MISSING-PACKAGES EXPECTED-SERVICE-CALLS
check() {
  : > "$work/calls"
  MISSING="$2" CALLS="$work/calls" PATH="$work/bin:$PATH" bash "$bootstrap" > /dev/null
  local got
  got=$(grep -E '^(systemctl|service) ' "$work/calls" | sort | tr '\n' ';' || true)
  if [ "$got" != "$3" ]; then
    echo "FAIL $1: service calls '$got', expected '$3'"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

check "nothing missing" "" ""
check "a proxy the user runs is left alone" "xvfb" ""
check "only the proxy just installed is stopped" "xvfb dante-server" "systemctl disable --now danted;"
check "both just installed" "tinyproxy dante-server" "systemctl disable --now danted;systemctl disable --now tinyproxy;"
[ "$failures" -eq 0 ]
