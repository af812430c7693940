# A Wine of its own for the scripts that run the Windows builds (sourced):
# start_wine makes a fresh prefix in a temporary folder, quiet, without the
# .NET and browser-engine installers, and waits until it is set up; stop_wine
# ends its server and removes it. `on_windows PROGRAM ARG...` runs a Windows
# program there, ended if it hangs for WINE_TIMEOUT seconds (default 1200).

start_wine() {
  WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/brixtel-wine.XXXXXX")"
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
  # No window is needed to set the prefix up.
  DISPLAY= wineboot --init >/dev/null 2>&1
  wineserver --wait
}

stop_wine() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver --kill >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
  fi
}

on_windows() {
  timeout --kill-after=30 "${WINE_TIMEOUT:-1200}" wine "$@"
}

# windows_path PATH...: the Windows names of host paths in the prefix (Z:\...).
windows_path() { winepath --windows "$@" 2>/dev/null; }
